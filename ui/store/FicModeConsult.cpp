/*
 * Lets the user set up the consultation modes, each with a password and its confirmation, the
 * features it allows and a number of weeks before and after. The constructor creates the controls,
 * places them, fills them from Etat and only then connects them. From there the handlers share one
 * path: they tell Etat what happened, then call Afficher, which rewrites the controls from the
 * state. The flag enAffichage_ keeps the changes made by Afficher from coming back as user input.
 * Closing goes through done, which reports to Etat and empties the password fields.
 */
#include "ui/store/FicModeConsult.h"

#include <QEvent>

#include <string>

#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace W = WinModeConsult;

// Where the feature boxes go: in the mode's group box, or in one of the two
// group boxes whose check they depend on.
enum TParent { DansMode, DansAbsences, DansServices };

// One feature box, described once for both modes: only the object name differs between them. y
// counts from the top of the parent box, so the values of inner boxes start again near zero.
// colonne is read only for boxes placed directly in the mode's group box.
struct TDescriptionCase {
  const char* nom;  // of mode 1's box
  const char* nomMode2;
  const char* cle;
  TParent parent;
  int colonne;  // in the mode's group box: 0 left, 1 right
  int y;
};

// By tag, at their rows.
const TDescriptionCase Descriptions[W::NombreCases] = {
    {"GroupBoxAbsencePourConsultation", "GroupBox1", "FicModeConsultAutoriserAbsences", DansMode, 0,
     120},
    {"CheckBoxMotifAbsence1", "CheckBoxMotifAbsence2", "FicModeConsultMotifAbsence", DansAbsences,
     0, 22},
    {"CheckBoxAbsencesParProf1", "CheckBoxAbsencesParProf2", "FicModeConsultAbsencesParProf",
     DansAbsences, 0, 44},
    {"GroupBoxServices1", "GroupBoxServices2", "FicModeConsultAutoriserServices", DansMode, 0, 226},
    {"CheckBoxVSProf1", "CheckBoxVSProf2", "FicModeConsultAutoriserVSProf", DansServices, 0, 22},
    {"CheckBoxStructuresetTRMD1", "CheckBoxStructuresetTRMD2",
     "FicModeConsultAutoriserStructuresetTRMD", DansMode, 0, 304},
    {"CheckBoxConseils1", "CheckBoxConseils2", "FicModeConsultAutoriserConseils", DansMode, 0, 326},
    {"CheckBoxModifImpression1", "CheckBoxModifImpression2",
     "FicModeConsultAutoriserModifImpression", DansMode, 1, 348},
    {"CheckBoxRencontres1", "CheckBoxRencontres2", "FicModeConsultAutoriserRencontres", DansMode, 0,
     348},
    {"CheckBoxAutoriserImpression1", "CheckBoxAutoriserImpression2",
     "FicModeConsultAutoriserImpression", DansMode, 1, 304},
    {"CheckBoxDonneesPersoProf1", "CheckBoxDonneesPersoProf2",
     "FicModeConsultAutoriserDonneesPersoProf", DansMode, 0, 394},
    {"CheckBoxDonneesPersoEleve1", "CheckBoxDonneesPersoEleve2",
     "FicModeConsultAutoriserDonneesPersoEleve", DansMode, 1, 394},
    {"CheckBoxAccesCourrierSMS1", "CheckBoxAccesCourrierSMS2", "FicModeConsultAutoriserCourrierSMS",
     DansMode, 1, 326},
};

constexpr int HauteurMode = 424;
constexpr int LargeurCase = 160;

// Names count modes from 1 while the code counts from 0: "GroupBoxMode" with k = 0 gives
// "GroupBoxMode1".
QString NomDuMode(const char* base, int k) { return QLatin1String(base) + QString::number(k + 1); }

// A checkable QGroupBox is not a QAbstractButton, so both kinds are tried. setChecked does not
// emit clicked, the signal the handlers listen to, so showing the state does not report a click to
// Etat.
void CocherCase(QWidget* w, bool coche) {
  if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setChecked(coche);
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setChecked(coche);
}

}  // namespace

TFicheModeConsult::TFicheModeConsult(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheModeConsult"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduction::Traduire("FicModeConsultTitreFenetre"));
  const QWidget* principale = FenetrePrincipaleVisible();
  // Both dimensions must be small: a main window of 1000 by 800 keeps the normal layout, and so
  // does the absence of a main window.
  compacte_ = principale && principale->width() < 1024 && principale->height() < 768;

  for (int k = 0; k < ModesConsultation::NombreModes; ++k) CreerMode(k);
  QWidget* c = Client();
  GroupBoxConsultSansMotDePasse = new QWidget(c);
  GroupBoxConsultSansMotDePasse->setObjectName(QStringLiteral("GroupBoxConsultSansMotDePasse"));
  LabelConsultSansMotDePasse =
      ControlesFiches::Label(GroupBoxConsultSansMotDePasse, "LabelConsultSansMotDePasse",
                             Traduction::Traduire("FicModeConsultCeModeDonneAcces"), {});
  LabelConsultSansMotDePasse->setWordWrap(true);
  CheckModifImpression =
      ControlesFiches::Case(GroupBoxConsultSansMotDePasse, "CheckModifImpression",
                            Traduction::Traduire("FicModeConsultAutoriserLaModification"), 0, {});
  // Stays hidden, yet Afficher keeps its check and its enabling in line with Etat.
  CheckModifImpression->hide();
  BtnFermer = ControlesFiches::Bouton(c, "BtnFermer", Traduction::Traduire("FicModeConsultFermer"),
                                      mrCancel, {});
  Disposer();

  Etat.FormCreate();
  Afficher();

  // Installed after the first Afficher, so the filling of the fields does not pass through
  // SurEvenement. The pointer is kept because the destructor must remove the filter before the
  // fields go.
  filtre_ = new ControlesFiches::TFiltre(
      this, [this](QObject* o, QEvent* e) { return SurEvenement(o, e); });
  for (int k = 0; k < ModesConsultation::NombreModes; ++k) {
    TControlesMode& m = Modes[k];
    for (QWidget* w : {static_cast<QWidget*>(m.EditPassword), static_cast<QWidget*>(m.EditConfirm),
                       static_cast<QWidget*>(m.ButtonMode)})
      w->installEventFilter(filtre_);
    // k is captured by value: the loop variable is gone when the handler runs. textEdited ignores
    // setText, so Afficher can rewrite the field without calling this again.
    connect(m.EditPassword, &QLineEdit::textEdited, this, [this, k](const QString& texte) {
      Etat.EditPasswordChange(k, DepuisQString(texte));
      Afficher();
    });
    connect(m.EditConfirm, &QLineEdit::textEdited, this, [this, k](const QString& texte) {
      Etat.EditConfirmChange(k, DepuisQString(texte));
      Afficher();
    });
    connect(m.ButtonMode, &QAbstractButton::clicked, this, [this, k] {
      Etat.ButtonModeClick(k);
      Afficher();
    });
    for (int t = 0; t < W::NombreCases; ++t) {
      // One number carries both the feature and the mode: feature 2 is tag 2 in the first mode and
      // 2 + DecalageMode2 in the second. Etat receives this number alone, so it must match the tag
      // given in CreerMode.
      const int tag = t + k * W::DecalageMode2;
      const auto clic = [this, tag](bool coche) {
        Etat.CheckBoxFonctionnalitesClick(tag, coche);
        Afficher();
      };
      // QGroupBox and QAbstractButton each declare their own clicked signal, so the connection
      // needs the real type.
      if (auto* g = qobject_cast<QGroupBox*>(m.Cases[t]))
        connect(g, &QGroupBox::clicked, this, clic);
      else
        connect(static_cast<QAbstractButton*>(m.Cases[t]), &QAbstractButton::clicked, this, clic);
    }
    for (QSpinBox* s : {m.PanelSaisieAvant, m.PanelSaisieApres})
      connect(s, &QSpinBox::valueChanged, this, [this, s](int valeur) {
        // Unlike clicked and textEdited, valueChanged is also emitted when setValue changes the
        // number. Without this test Afficher would report its own values to Etat and call itself
        // again.
        if (enAffichage_) return;
        Etat.UpDownClick(ControlesFiches::Tag(s), valeur);
        Afficher();
      });
  }
  connect(CheckModifImpression, &QAbstractButton::clicked, this, [this](bool coche) {
    Etat.CheckModifImpressionClick(coche);
    Afficher();
  });
}

TFicheModeConsult::~TFicheModeConsult() {
  // The fields destroyed with the form still send events.
  delete filtre_;
}

// Creates the controls of mode k without placing them; the empty rectangles are replaced by
// Disposer. Modes[k] must be filled completely here, as Disposer, Afficher and the connections use
// its pointers without testing them.
void TFicheModeConsult::CreerMode(int k) {
  using namespace ControlesFiches;
  TControlesMode& m = Modes[k];
  QWidget* c = Client();
  const std::string n = std::to_string(k + 1);
  m.ButtonMode = Bouton(c, ("ButtonMode" + n).c_str(), "", mrNone, {});
  m.GroupBoxMode = new QGroupBox(
      VersQString(Traduction::Traduire(k == 0 ? "FicModeConsultNo1" : "FicModeConsultNo2")), c);
  m.GroupBoxMode->setObjectName(NomDuMode("GroupBoxMode", k));
  QGroupBox* g = m.GroupBoxMode;
  QFont gras = font();
  gras.setBold(true);
  m.LabelControleAcces =
      Label(g, "LabelControleAcces", Traduction::Traduire("FicModeConsultControleAcces"), {});
  m.LabelFonctionnalites =
      Label(g, "LabelFonctionnalites", Traduction::Traduire("FicModeConsultFonctionnalites"), {});
  for (QLabel* l : {m.LabelControleAcces, m.LabelFonctionnalites}) l->setFont(gras);
  m.LabelMotDePasse =
      Label(g, "LabelMotDePasse", Traduction::Traduire("FicModeConsultMotDePasse"), {});
  m.LabelConfirmation =
      Label(g, "LabelConfirmation", Traduction::Traduire("FicModeConsultConfirmation"), {});
  const int longueur = static_cast<int>(ModesConsultation::LongueurMotDePasse);
  m.EditPassword = Saisie(g, ("EditPassword" + n).c_str(), longueur, true, {});
  m.EditConfirm = Saisie(g, ("EditConfirm" + n).c_str(), longueur, true, {});
  for (QLineEdit* e : {m.EditPassword, m.EditConfirm}) e->setProperty(ProprieteTag, k + 1);
  m.LabelAutoriserSupp =
      Label(g, "LabelAutoriserSupp", Traduction::Traduire("FicModeConsultAutoriserSupp"), {});
  m.LabelDonneesPerso = Label(g, "LabelDonneesPerso",
                              Traduction::Traduire("FicModeConsultAutoriserDonneesPerso"), {});

  for (int t = 0; t < W::NombreCases; ++t) {
    const TDescriptionCase& d = Descriptions[t];
    const QString nom = QLatin1String(k == 0 ? d.nom : d.nomMode2);
    // A group box serves as parent to the boxes inside it, so its row in Descriptions must come
    // before theirs; otherwise m.Cases would not hold it yet.
    QWidget* parent = d.parent == DansAbsences   ? m.Cases[W::CaseAbsences]
                      : d.parent == DansServices ? m.Cases[W::CaseServices]
                                                 : g;
    if (t == W::CaseAbsences || t == W::CaseServices) {
      auto* groupe = new QGroupBox(VersQString(Traduction::Traduire(d.cle)), parent);
      groupe->setObjectName(nom);
      // Unchecking a checkable group box disables what it contains, which is how the inner boxes
      // depend on it.
      groupe->setCheckable(true);
      groupe->setProperty(ProprieteTag, t + k * W::DecalageMode2);
      m.Cases[t] = groupe;
    } else {
      m.Cases[t] = Case(parent, "", Traduction::Traduire(d.cle), t + k * W::DecalageMode2, {});
      m.Cases[t]->setObjectName(nom);
    }
  }
  m.GroupBoxAbsences = static_cast<QGroupBox*>(m.Cases[W::CaseAbsences]);
  m.GroupBoxServices = static_cast<QGroupBox*>(m.Cases[W::CaseServices]);
  // Hidden in both modes but still created, so that each tag has its control and the loops need no
  // exception.
  m.Cases[W::CaseModifImpression]->hide();
  m.LabelSemainesAvant = Label(m.GroupBoxAbsences, "LabelSemainesAvant",
                               Traduction::Traduire("FicModeConsultSemainesAvant"), {});
  m.LabelSemainesApres = Label(m.GroupBoxAbsences, "LabelSemainesApres",
                               Traduction::Traduire("FicModeConsultSemainesApres"), {});
  for (QSpinBox** s : {&m.PanelSaisieAvant, &m.PanelSaisieApres}) {
    *s = new QSpinBox(m.GroupBoxAbsences);
    (*s)->setRange(0, W::SemainesMaximum);
  }
  m.PanelSaisieAvant->setObjectName(NomDuMode("PanelSaisieAvant", k));
  m.PanelSaisieApres->setObjectName(NomDuMode("PanelSaisieApres", k));
  // Numbers the four week fields across the modes: before and after are 1 and 2 in the first mode,
  // 3 and 4 in the second. UpDownClick receives this number to know which one changed.
  m.PanelSaisieAvant->setProperty(ProprieteTag, 1 + 2 * k);
  m.PanelSaisieApres->setProperty(ProprieteTag, 2 + 2 * k);
}

// Places the controls for the layout chosen in the constructor. It reads only compacte_ and
// constants, apart from the height of the title panel in the compact case.
void TFicheModeConsult::Disposer() {
  // The compact layout: narrower mode boxes and inner boxes, panels higher.
  const int largeurMode = compacte_ ? 339 : 360;
  const int largeurInterieure = compacte_ ? 300 : 320;
  const int largeur = compacte_ ? 730 - 2 * Bordure : 2 * largeurMode + 36;
  const int haut = compacte_ ? 34 : 40;
  for (int k = 0; k < ModesConsultation::NombreModes; ++k) {
    TControlesMode& m = Modes[k];
    // The second mode is set against the right edge. In the normal layout the width is 2 * 360 +
    // 36 = 756, so it starts at 756 - 10 - 360 = 386, 16 pixels after the first one ends at 370.
    const int x = k == 0 ? 10 : largeur - 10 - largeurMode;
    m.ButtonMode->setGeometry(x, haut - 32, 170, 25);
    m.GroupBoxMode->setGeometry(x, haut, largeurMode, HauteurMode);
    m.LabelControleAcces->setGeometry(10, 20, largeurMode - 20, 18);
    m.LabelMotDePasse->setGeometry(20, 44, 100, 18);
    m.EditPassword->setGeometry(125, 41, 140, 22);
    m.LabelConfirmation->setGeometry(20, 70, 100, 18);
    m.EditConfirm->setGeometry(125, 67, 140, 22);
    m.LabelFonctionnalites->setGeometry(10, 100, largeurMode - 20, 18);
    m.LabelAutoriserSupp->setGeometry(10, 284, largeurMode - 20, 18);
    m.LabelDonneesPerso->setGeometry(10, 374, largeurMode - 20, 18);
    for (int t = 0; t < W::NombreCases; ++t) {
      const TDescriptionCase& d = Descriptions[t];
      // The right column starts at 320 / 2 + 20 = 180 in the normal layout, just where a left box
      // of 160 pixels placed at 20 ends. In the compact one it starts at 170.
      const int gauche = d.parent != DansMode ? 12
                         : d.colonne == 0     ? 20
                                              : largeurInterieure / 2 + 20;
      // A box alone on its row may take the whole width.
      const bool seule = t == W::CaseRencontres;
      // The two group boxes also get this 20-pixel height for a moment; their real geometry is set
      // after the loop and must stay after it.
      m.Cases[t]->setGeometry(gauche, d.y, seule ? largeurInterieure : LargeurCase, 20);
    }
    m.GroupBoxAbsences->setGeometry(20, 120, largeurInterieure, 100);
    m.GroupBoxServices->setGeometry(20, 226, largeurInterieure, 50);
    // These boxes have their row to themselves inside a group box: 320 - 24 = 296 leaves 12 pixels
    // on each side.
    for (int t : {W::CaseMotifs, W::CaseAbsencesParProf, W::CaseVSProf})
      m.Cases[t]->resize(largeurInterieure - 24, 20);
    m.LabelSemainesAvant->setGeometry(12, 72, 94, 18);
    m.PanelSaisieAvant->setGeometry(106, 70, 46, 22);
    m.LabelSemainesApres->setGeometry(largeurInterieure / 2 + 6, 72, 94, 18);
    m.PanelSaisieApres->setGeometry(largeurInterieure / 2 + 100, 70, 46, 22);
  }
  const int bas = haut + HauteurMode + 8;
  GroupBoxConsultSansMotDePasse->setGeometry(10, bas, largeur - 20, 40);
  LabelConsultSansMotDePasse->setGeometry(4, 2, largeur - 28, 36);
  CheckModifImpression->setGeometry(4, 20, largeur - 28, 20);
  BtnFermer->setGeometry(largeur - 85, bas + 46, 75, 25);
  // The compact window is 580 pixels high in all, so the title and the two borders are taken off
  // to get the client height. The normal height follows the content: bas is 40 + 424 + 8 = 472,
  // which gives 553.
  const int hauteur = compacte_ ? 580 - PanelTitre()->height() - 2 * Bordure : bas + 46 + 25 + 10;
  SetClientSize(largeur, hauteur);
}

// Rewrites the controls from Etat, then serves the focus it asks for. Handlers call it after each
// change of state, so it must not alter the state itself, apart from consuming the focus request.
void TFicheModeConsult::Afficher() {
  // Disabling a focused field or setting a week count sends events; while the flag is set,
  // SurEvenement and the week handlers ignore them.
  enAffichage_ = true;
  for (int k = 0; k < ModesConsultation::NombreModes; ++k) {
    const W::TEtatMode& e = Etat.Modes[k];
    TControlesMode& m = Modes[k];
    m.ButtonMode->SetCaption(e.TexteBouton);
    m.ButtonMode->setEnabled(e.BoutonActif);
    m.ButtonMode->setVisible(e.BoutonVisible);
    m.GroupBoxMode->setEnabled(e.GroupeActif);
    m.EditPassword->setEnabled(e.GroupeActif);
    // Left alone when equal, so that the cursor does not jump while the user types in the middle
    // of the password.
    if (DepuisQString(m.EditPassword->text()) != e.TextePassword.Texte())
      m.EditPassword->setText(VersQString(e.TextePassword.Texte()));
    m.LabelConfirmation->setEnabled(e.ConfirmationActive);
    m.EditConfirm->setEnabled(e.ConfirmationActive);
    if (DepuisQString(m.EditConfirm->text()) != e.TexteConfirmation.Texte())
      m.EditConfirm->setText(VersQString(e.TexteConfirmation.Texte()));
    // The group boxes first: their check enables their inner boxes.
    for (int t : {W::CaseAbsences, W::CaseServices}) {
      CocherCase(m.Cases[t], e.Cases[t].Coche);
      m.Cases[t]->setEnabled(e.Cases[t].Actif);
    }
    for (int t = 0; t < W::NombreCases; ++t) {
      // Already done above; what remains here are the boxes that are not groups.
      if (t == W::CaseAbsences || t == W::CaseServices) continue;
      CocherCase(m.Cases[t], e.Cases[t].Coche);
      m.Cases[t]->setEnabled(e.Cases[t].Actif);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(m.LabelSemainesAvant), static_cast<QWidget*>(m.LabelSemainesApres),
          static_cast<QWidget*>(m.PanelSaisieAvant), static_cast<QWidget*>(m.PanelSaisieApres)})
      w->setEnabled(e.SemainesActives);
    m.PanelSaisieAvant->setValue(e.SemainesAvant);
    m.PanelSaisieApres->setValue(e.SemainesApres);
  }
  BtnFermer->SetDefault(Etat.FermerParDefaut);
  CheckModifImpression->setChecked(Etat.ModifImpression.Coche);
  CheckModifImpression->setEnabled(Etat.ModifImpression.Actif);
  // Lowered before the focus moves, so that the FocusIn caused by setFocus reaches SurEvenement
  // and Etat learns which mode was entered.
  enAffichage_ = false;

  const W::TFocus focus = Etat.Focus;
  // Must be cleared before setFocus: that call can come back into Afficher through SurEvenement,
  // and the nested call would find the same request still standing.
  Etat.Focus = W::TFocus::Aucun;
  const TControlesMode& m = Modes[Etat.ModeFocus];
  if (focus == W::TFocus::Password) m.EditPassword->setFocus();
  if (focus == W::TFocus::Confirmation) m.EditConfirm->setFocus();
  if (focus == W::TFocus::Fermer) BtnFermer->setFocus();
}

// Watches the two password fields and the button of each mode. Entering any of them tells Etat
// which mode is active, leaving the confirmation reports its exit, and Return moves the entry on.
// Leaving the password field or the button is ignored.
bool TFicheModeConsult::SurEvenement(QObject* objet, QEvent* e) {
  if (enAffichage_) return false;
  for (int k = 0; k < ModesConsultation::NombreModes; ++k) {
    const TControlesMode& m = Modes[k];
    const bool password = objet == m.EditPassword, confirmation = objet == m.EditConfirm;
    if (!password && !confirmation && objet != m.ButtonMode) continue;
    if (e->type() == QEvent::FocusIn) {
      Etat.EntrerMode(k);
    } else if (e->type() == QEvent::FocusOut && confirmation) {
      Etat.EditConfirmExit(k);
    } else if (ControlesFiches::EstEntree(e) && (password || confirmation)) {
      // Return presses the close button while it is the default one.
      if (Etat.FermerParDefaut) return false;
      if (password)
        Etat.EditPasswordKeyPress(k);
      else
        Etat.EditConfirmKeyPress(k);
      Afficher();
      // Return has been handled, so it is kept from the field and the dialog.
      return true;
    } else {
      return false;
    }
    // Reached after a focus event: the state is shown, and false lets the control receive the
    // event as usual.
    Afficher();
    return false;
  }
  return false;
}

void TFicheModeConsult::done(int resultat) {
  // FormClose is called only while the dialog is on screen, so a done on a hidden dialog does not
  // report a second closing.
  if (isVisible()) Etat.FormClose();
  // clear does not emit textEdited, so emptying the fields does not pass for a password erased by
  // the user.
  for (TControlesMode& m : Modes) {
    m.EditPassword->clear();
    m.EditConfirm->clear();
  }
  TXeSkinFormArrondie::done(resultat);
}

namespace FicModeConsult {

void AfficherModesConsultation() {
  // Lives on the stack for one showing: Etat goes with it, and the next call builds it afresh
  // through FormCreate.
  TFicheModeConsult fiche(FenetreDeRattachement());
  fiche.ShowModal();
}

// Resets the consultation modes themselves; no dialog needs to exist for it.
void Initialiser() { ModesConsultation::ReinitialiserModesConsultation(); }

}  // namespace FicModeConsult
}  // namespace zem
