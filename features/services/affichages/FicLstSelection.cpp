/*
 * Runs a pop-up list from which one row is picked, and uses it to give a teacher to a set of
 * services. ChoisirProfesseurPourServices prepares a filling and a closing callback and passes
 * them to AfficherListeSelection, which builds the window, waits in its own event loop for a modal
 * result, then calls the closing callback. Actualiser rebuilds everything from the filling: rows,
 * columns, filter boxes and layout. The filter boxes write flags kept in WinAffRepartition,
 * outside the window, and then call Actualiser, so a filter's state outlives the list in which it
 * was set. Row ranks count from 1 and hold only once the rows are sorted with the visible ones
 * first.
 */
#include "features/services/affichages/FicLstSelection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>
#include <tuple>

#include "app/noyau/WinApplicationZem.h"
#include "features/services/WinAffRepartition.h"
#include "features/services/WinAffVSProfesseur.h"
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

namespace AR = WinAffRepartition;
using FicLstSelection::TLigne;
using Traduction::Traduire;

// The keys must match the strings given to Traduire below letter for letter; both the FicLst and
// the Ficlst spellings occur.
const Traduction::TTexte TextesFicLstSelection[] = {
    {"FicLstSelectionSelectionnez", "Sélectionnez un professeur"},
    {"FicLstSelectionAucun", "Aucun"},
    {"FiclstSelectionProfesseur", "Professeur"},
    {"FiclstSelectionI", "i"},
    {"FiclstSelectionUtilise", "Utilisé"},
    {"FiclstSelectionReste", "Reste"},
    {"FiclstSelectionHSMax", "HS max"},
    {"FicLstSelectionProfesseurDeLaDiscipline", "Professeurs de la discipline"},
    {"FicLstSelectionProfesseurDeLaMatiere", "Professeurs enseignant la matière"},
    {"FicLstSelectionProfesseurDesMatieres", "Professeurs enseignant les matières"},
    {"FicLstSelectionProfesseurLibres", "Professeurs ayant encore des heures disponibles"},
    {"FicLstSelection_", "Confirmez-vous l'attribution des services sélectionnés à ce professeur ?"},
};

constexpr int HauteurLigne = 16;
constexpr int HauteurBoutons = 37;
constexpr int HauteurFiltre = 20;
// Marker stored in TLigne::Couleur for a refused teacher. The name column compares against it and
// then paints with clRed.
constexpr std::uint32_t Rouge = 255;

// The window shown.
TFicheListeSelection*& InstanceVar() {
  // A plain pointer that owns nothing: AfficherListeSelection sets it and clears it, and the
  // destructor clears it if it still names the window being destroyed.
  static TFicheListeSelection* f = nullptr;
  return f;
}

// The font is copied, changed and put back whole. Cells share one canvas, so each painter sets the
// weight it needs instead of relying on what the previous cell left.
void PoliceDuChoixGrasse(TZemCustomList& l, bool gras) {
  QFont f = l.Canvas().Police;
  f.setBold(gras);
  l.Canvas().Police = f;
}

std::string Duree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

}  // namespace

TFicheListeSelection::TFicheListeSelection(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheListeSelection"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  MemoCommentaire = new TXeSkinMemo(c);
  MemoCommentaire->setObjectName(QStringLiteral("MemoCommentaire"));
  MemoCommentaire->SetReadOnly(true);
  MemoCommentaire->setFrameShape(QFrame::NoFrame);
  MemoCommentaire->hide();
  PanelFiltre = ControlesFiches::Panneau(c, "PanelFiltre");
  PanelFiltre->hide();
  ListeSelection = new TXeSkinListe(c);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  XeSkinListeSimple::Preparer(*ListeSelection, HauteurLigne, 1, false);
  {
    // A row is chosen by a click.
    TZemOptions options = ListeSelection->GetZemOptions();
    options.Exclure(SansSelection);
    ListeSelection->SetZemOptions(options);
  }
  PanelBouton = ControlesFiches::Panneau(c, "PanelBouton");
  // Fills BtnValider and BtnAnnuler, so it has to come before any use of them.
  ControlesFiches::BoutonsValiderAnnuler(PanelBouton, 220, 6, BtnValider, BtnAnnuler);
  BtnValider->setEnabled(false);
  ListeSelection->SurSelection = [this](TZemCustomList&) { SurSelection(); };
  ListeSelection->OnKeyDown = [this](TZemCustomList&, int& touche, TShiftState) { Touche(touche); };
}

TFicheListeSelection::~TFicheListeSelection() {
  if (InstanceVar() == this) InstanceVar() = nullptr;
}

TXeSkinCheckBox* TFicheListeSelection::AjouterFiltre(const std::string& texte, bool etat,
                                                     std::function<void(bool)> surClic, int colonne,
                                                     bool actif) {
  auto* b = new TXeSkinCheckBox(PanelFiltre);
  b->SetCaption(texte);
  b->SetCheckedSansNotification(etat);
  b->setEnabled(actif);
  // Each side counts its own boxes, and Disposer reads the two properties back to place them.
  // Three boxes added with colonne 0 get ranks 0, 1 and 2, hence tops at 2, 22 and 42.
  int& rang = colonne == 0 ? filtresGauche_ : filtresDroite_;
  b->setProperty("colonne", colonne);
  b->setProperty("rang", rang);
  ++rang;
  b->OnClick = [f = std::move(surClic)](TXeCustomCBRB& sender) {
    if (f) f(sender.Checked());
  };
  Filtres.push_back(b);
  return b;
}

// Rebuilds the whole content, at opening and again after each filter click. The order matters: the
// filling supplies rows and columns, the sort makes ranks usable, the grid then gets its row
// count, and the layout comes after the columns because it asks the list for its needed width. The
// last call puts the validate button back in step with the emptied selection.
void TFicheListeSelection::Actualiser() {
  // The choice depends on the rows: the selection goes.
  ListeSelection->ViderSelection();
  lignes_.clear();
  for (TXeSkinCheckBox* b : Filtres) {
    b->hide();
    // Deletion is deferred because this often runs inside the OnClick of one of these very boxes;
    // deleting it at once would destroy the sender and its running callback. Hiding it keeps it
    // off the screen meanwhile.
    b->deleteLater();
  }
  Filtres.clear();
  filtresGauche_ = filtresDroite_ = 0;
  ListeSelection->SupprimerColonnes();
  if (Remplissage) Remplissage(*this);
  Trier();
  ListeSelection->InitialiserLignes(NombreLignesAffichees());
  Disposer();
  SurSelection();
}

void TFicheListeSelection::AfficherProfesseursDesDisciplines(bool etat) {
  // The flag is written before the refresh, since the filling reads it to set the state of the new
  // box.
  AR::FiltreDiscipline = etat;
  Actualiser();
}
void TFicheListeSelection::AfficherProfesseursDesMatieres(bool etat) {
  AR::FiltreMatieres = etat;
  Actualiser();
}
void TFicheListeSelection::AfficherProfesseursLibres(bool etat) {
  AR::FiltreLibres = etat;
  Actualiser();
}

// Gives the Numero of each selected row, in the list's selection order. Ranks that match no
// displayed row are skipped, so the result may be empty.
std::vector<std::uint32_t> TFicheListeSelection::RecupererSelection() const {
  std::vector<std::uint32_t> r;
  for (int i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
    if (const TLigne* l = LigneDe(ListeSelection->LigneSelectionnee(i))) r.push_back(l->Numero);
  return r;
}

int TFicheListeSelection::NombreLignesAffichees() const {
  return static_cast<int>(std::count_if(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.Visible; }));
}

// Indexes lignes_ directly, which is right only after Trier has put the hidden rows last. Returns
// null outside 1 to the visible count, and the pointer is good only until the next Actualiser.
const TLigne* TFicheListeSelection::LigneDe(int rang) const {
  if (rang < 1 || rang > NombreLignesAffichees()) return nullptr;
  return &lignes_[static_cast<std::size_t>(rang - 1)];
}

void TFicheListeSelection::Trier() {
  // Stable: the filling's own order stays among rows of equal keys (the
  // teachers come in the order of their names).
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    // The negation puts visible rows first, as false sorts before true. LigneDe and
    // NombreLignesAffichees depend on this to treat the visible rows as the head of the vector.
    return std::forward_as_tuple(!a.Visible, a.CleGroupe, a.CleTri1, a.CleTri2, a.Genre) <
           std::forward_as_tuple(!b.Visible, b.CleGroupe, b.CleTri1, b.CleTri2, b.Genre);
  });
}

// Stacks the comment, the list, the filters and the buttons from the top down, y holding the next
// free top. With no comment, one fixed row, three visible rows, a row height of 16 and three
// filters: the list counts 5 rows and takes 6 * 17 + 4 = 106, the filters 3 * 20 + 5 = 65, and 171
// + 37 = 208 is raised to 300, so the button panel starts at 263.
void TFicheListeSelection::Disposer() {
  const int n = std::clamp(NombreLignesAffichees(), 5, 10);
  const int fixes = ListeSelection->GetFixedRows();
  int y = 0;
  const int largeur = std::max(160, ListeSelection->LargeurNecessaire() + 4);
  const std::string commentaire = MemoCommentaire->Text();
  if (!commentaire.empty()) {
    const QFontMetrics m(MemoCommentaire->font());
    const int h = (m.height() + 1) * MemoCommentaire->NombreLignes() + 5;
    MemoCommentaire->setGeometry(4, 4, largeur - 8, h);
    MemoCommentaire->show();
    y = h + 8;
  } else {
    MemoCommentaire->hide();
  }
  const int hauteurListe = (fixes + n) * (ListeSelection->GetDefaultRowHeight() + 1) + 4;
  ListeSelection->setGeometry(0, y, largeur, hauteurListe);
  y += hauteurListe;
  if (!Filtres.empty()) {
    // The taller of the two sides sets the height, as boxes of equal rank share a line.
    const int hauteur = std::max(filtresGauche_, filtresDroite_) * HauteurFiltre + 5;
    PanelFiltre->setGeometry(0, y, largeur, hauteur);
    for (TXeSkinCheckBox* b : Filtres) {
      const int rang = b->property("rang").toInt();
      if (b->property("colonne").toInt() == 0)
        b->setGeometry(10, 2 + rang * HauteurFiltre, largeur - 20, HauteurFiltre);
      else
        b->setGeometry(largeur / 2, 2 + rang * HauteurFiltre, largeur / 2 - 10, HauteurFiltre);
      b->show();
    }
    PanelFiltre->show();
    y += hauteur;
  } else {
    PanelFiltre->hide();
  }
  const int hauteur = std::max(300, y + HauteurBoutons);
  PanelBouton->setGeometry(0, hauteur - HauteurBoutons, largeur, HauteurBoutons);
  BtnValider->move(largeur - 2 * 95 - 17, 6);
  BtnAnnuler->move(largeur - 95 - 12, 6);
  SetClientSize(largeur, hauteur);
  // Applied at each refresh, so a filter click also brings a moved window back to Position.
  move(Position);
}

void TFicheListeSelection::SurSelection() {
  BtnValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
}

void TFicheListeSelection::Touche(int& touche) {
  TXeSkinListe& l = *ListeSelection;
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    // Return only moves the focus to the button; a second key press is needed to validate.
    if (l.NombreLignesSelectionnees() > 0) BtnValider->setFocus();
  } else if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
    const int n = NombreLignesAffichees();
    if (n == 0) return;
    const int actuelle = l.NombreLignesSelectionnees() > 0 ? l.LigneSelectionnee(1) : 0;
    // Either arrow picks row 1 when nothing is selected; otherwise the move stops at both ends.
    // With 3 rows, Down on row 3 stays on 3.
    const int suivante = actuelle == 0 ? 1 : std::clamp(actuelle + (touche == Qt::Key_Down ? 1 : -1), 1, n);
    l.ViderSelection();
    l.SelectionnerLigne(suivante);
    SurSelection();
    touche = 0;
  }
}

// Closes the list when the user turns to another window of the program. Nothing happens before the
// list has been active once, nor when no window of the program is active, as when the user
// switches to another application.
void TFicheListeSelection::changeEvent(QEvent* e) {
  TXeSkinFormArrondie::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isVisible()) return;
  if (isActiveWindow()) {
    aEteActive_ = true;
    return;
  }
  // Another window of the program took the activation (a dialog over the
  // list, such as the confirmation, does not): the choice is given up.
  QWidget* active = QApplication::activeWindow();
  if (!aEteActive_ || !active || active == this) return;
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) return;
  if (ModalResult() == 0) SetModalResult(mrCancel);
  hide();
}

void TFicheListeSelection::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  aEteActive_ = false;
  // However the window gets hidden, the result becomes non-zero, without which the loop in
  // AfficherListeSelection would go on waiting. A result already set is kept.
  if (ModalResult() == 0) SetModalResult(mrCancel);
}

namespace FicLstSelection {

TFicheListeSelection* Instance() { return InstanceVar(); }

// Blocks until the list is closed and returns its modal result. If the filling gives no visible
// row and toujours is false, the window is never shown: actionParDefaut runs if given, fermeture
// does not, and the result is mrCancel.
int AfficherListeSelection(TXeSkinListe* listeAppelante, QPoint point, const std::string& legende,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TActionFermeture& fermeture, const TRemplissage& remplissage,
                           const std::string& commentaire) {
  QWidget* proprietaire = listeAppelante ? listeAppelante->window() : nullptr;
  auto* f = new TFicheListeSelection(proprietaire);
  InstanceVar() = f;
  f->SetCaption(legende);
  f->Remplissage = remplissage;
  f->Position = point;
  f->MemoCommentaire->SetText(commentaire);
  // Fills the window before it is shown, because the visible row count decides whether to show it
  // at all.
  f->Actualiser();
  int resultat = mrCancel;
  if (f->NombreLignesAffichees() > 0 || toujours) {
    // Reset before showing, as the loop below runs only while the result is 0.
    f->SetModalResult(0);
    f->show();
    f->activateWindow();
    f->ListeSelection->setFocus();
    // WaitForMoreEvents sleeps until an event arrives. The 50 ms timer wakes it regularly, so the
    // end of the application is noticed even when the user does nothing.
    QTimer reveil;
    reveil.start(50);
    TApplicationZem* application = TApplicationZem::Instance();
    while (f->ModalResult() == 0) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if ((application && application->Termine()) || QCoreApplication::closingDown())
        f->SetModalResult(mrCancel);
    }
    f->hide();
    resultat = f->ModalResult();
    // Called on cancel as well, so the callback must test ModalResult itself. The window is hidden
    // but still alive, and its rows and selection can be read.
    if (fermeture) fermeture(*f);
  } else if (actionParDefaut) {
    actionParDefaut();
  }
  // Compared first, because a list opened from within the loop may have replaced the pointer.
  if (InstanceVar() == f) InstanceVar() = nullptr;
  f->deleteLater();
  return resultat;
}

void RemplirChoixProfesseur(TFicheListeSelection& fiche) {
  TXeSkinListe& l = *fiche.ListeSelection;
  const AR::TContexteChoix contexte = AR::ContexteChoix(fiche.Services);
  const std::vector<AR::TLigneChoix> choix = AR::RemplirChoixProfesseur(fiche.Services);
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  for (const AR::TLigneChoix& c : choix) {
    TLigne x;
    x.Numero = c.Professeur;
    // The default teacher stands for no teacher: it is shown under the "Aucun" text with blank
    // durations, yet keeps its number and is assigned like the others when picked.
    x.Nom = c.Professeur == defaut ? Traduire("FicLstSelectionAucun") : c.Nom;
    // A refusal only turns the name red and, through Causes, shows the mark; the row stays in the
    // list.
    x.Couleur = c.Refuse ? Rouge : 0;
    x.Causes = c.Causes;
    x.Apport = c.Apport;
    x.Utilise = c.Utilise;
    x.HSMax = c.HSMax;
    fiche.Lignes().push_back(std::move(x));
  }
  struct TColonne {
    const char* nom;
    int largeur;
    const char* titre;
  };
  static constexpr TColonne colonnes[] = {
      {"Nom", 150, "FiclstSelectionProfesseur"}, {"CauseEchec", 20, "FiclstSelectionI"},
      {"Apport", 60, "FiclstSelectionApport"},   {"HUtilise", 60, "FiclstSelectionUtilise"},
      {"Reste", 60, "FiclstSelectionReste"},     {"HSMax", 60, "FiclstSelectionHSMax"}};
  TFicheListeSelection* f = &fiche;
  for (int k = 0; k < 6; ++k) {
    const char* cle = colonnes[k].titre;
    l.AjouterColonne(
        colonnes[k].nom, colonnes[k].largeur,
        [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne != 0) return;
          PoliceDuChoixGrasse(liste, true);
          liste.Canvas().CouleurPolice = clBlack;
          liste.Canvas().EcrireTexteCellule(r, 2, 1, Traduire(cle), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
        },
        nullptr,
        [f, k, defaut](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
          // Grid rows include the titles, ranks do not: with one fixed row, grid row 1 gives rank
          // 1. Rows beyond the data give null and are left unpainted.
          const TLigne* x = f->LigneDe(ligne - liste.FixedRows() + 1);
          if (!x) return;
          PoliceDuChoixGrasse(liste, false);
          const bool choisie = etat.Contient(gdSelected);
          const bool aucun = x->Numero == defaut;
          std::string texte;
          int marge = 3, haut = 1;
          std::uint32_t alignement = DT_RIGHT;
          switch (k) {
            case 0:
              // A selected cell keeps the text colour already on the canvas instead of the row's
              // own.
              if (!choisie) liste.Canvas().CouleurPolice = x->Couleur == Rouge ? clRed : clBlack;
              texte = x->Nom;
              alignement = DT_LEFT | DT_VCENTER;
              break;
            case 1:
              // The mark of a teacher refused: the causes under the pointer.
              if (x->Causes != 0) {
                PoliceDuChoixGrasse(liste, true);
                if (!choisie) liste.Canvas().CouleurPolice = TColor(0x008000);
                texte = "i";
              }
              marge = 2;
              alignement = DT_CENTER | DT_VCENTER;
              break;
            case 2: texte = aucun ? "" : Duree(x->Apport); break;
            case 3: texte = aucun ? "" : Duree(x->Utilise); break;
            // What remains is computed while painting, not stored: 1080 minutes brought and 900
            // used show 180 minutes.
            case 4: texte = aucun ? "" : Duree(x->Apport - x->Utilise); break;
            default: texte = aucun ? "" : Duree(x->HSMax); break;
          }
          if (k >= 2) haut = 2;
          liste.Canvas().EcrireTexteCellule(r, marge, haut, texte, alignement);
        },
        nullptr, "");
  }
  // Builds the hint from the bits of Causes, bit n standing for cause n from 1 to 9. A value of 10
  // (2 + 8) lists causes 1 and 3, separated by " ; ".
  l.ListeInterne()->SurAccederInfoFantome = [f](TZemCustomList& liste, int, int ligne) {
    const TLigne* x = f->LigneDe(ligne - liste.FixedRows() + 1);
    std::string t;
    if (x)
      for (std::uint8_t cause = 1; cause <= 9; ++cause)
        if (x->Causes & (1u << cause)) {
          if (!t.empty()) t += " ; ";
          t += AR::TexteCauseEchec(cause);
        }
    return t;
  };
  // The filters: the discipline's only while no discipline is asked (it is
  // on then, for good), the subjects', the free teachers'.
  f->AjouterFiltre(Traduire("FicLstSelectionProfesseurDeLaDiscipline"), AR::FiltreDiscipline,
                   [f](bool etat) { f->AfficherProfesseursDesDisciplines(etat); }, 0,
                   contexte.ContrainteDiscipline() == 0);
  f->AjouterFiltre(Traduire(contexte.Matieres.size() == 1 ? "FicLstSelectionProfesseurDeLaMatiere"
                                                          : "FicLstSelectionProfesseurDesMatieres"),
                   AR::FiltreMatieres, [f](bool etat) { f->AfficherProfesseursDesMatieres(etat); }, 0, true);
  f->AjouterFiltre(Traduire("FicLstSelectionProfesseurLibres"), AR::FiltreLibres,
                   [f](bool etat) { f->AfficherProfesseursLibres(etat); }, 0, true);
}

// Returns true when the list was closed with mrOk. The assignment itself is made in the closing
// callback, before this function returns.
bool ChoisirProfesseurPourServices(const std::vector<std::uint32_t>& services, std::uint8_t mode) {
  const AR::TContexteChoix contexte = AR::ContexteChoix(services);
  // Done before the list opens, since the first filling reads the flag for a box it then disables.
  // The flag stays on after the list is closed.
  if (contexte.ContrainteDiscipline() != 0) AR::FiltreDiscipline = true;
  const std::string commentaire = AR::CommentaireChoix(contexte);
  const auto fermeture = [](TFicheListeSelection& f) {
    if (f.ModalResult() != mrOk) return;
    const std::vector<std::uint32_t> choisi = f.RecupererSelection();
    if (choisi.empty()) return;
    const auto& confirmer = WinAffVSProfesseur::Services.AfficherConfirmations;
    // The question is asked when no confirmation setting is installed or when it answers true; if
    // it answers false, the assignment goes ahead without asking.
    if ((!confirmer || confirmer()) &&
        VclDialogue::AfficherMessage(true, Traduire("FicLstSelection_"), "", gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
      return;
    // Only the first selected row counts, and the services are those the filling stored in the
    // window.
    AR::AffecterProfesseurAuxServices(f.Services, choisi.front(), f.Mode == 1);
    // The pointer is null when that window does not exist; the assignment is then made without any
    // rebuild.
    if (TFicheRepartitionParProfesseur* r = FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur)
      r->Reconstruire(true);
  };
  // The services are kept by the window: the filling reads them there.
  const auto remplissage = [services, mode](TFicheListeSelection& f) {
    f.Services = services;
    f.Mode = mode;
    RemplirChoixProfesseur(f);
  };
  TXeSkinListe* appelante = FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur
                                ? FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur->ListeRegroupement
                                : nullptr;
  // With toujours true the list opens even when the filters leave no teacher, so the user can
  // still untick them; the default action is therefore left empty.
  return AfficherListeSelection(appelante, QPoint(300, 200), Traduire("FicLstSelectionSelectionnez"), {}, true,
                                fermeture, remplissage, commentaire) == mrOk;
}

// Registers the texts, and has to run before the list is opened for its captions to be found.
void Initialiser() { Traduction::AjouterTextes(TextesFicLstSelection); }

}  // namespace FicLstSelection
}  // namespace zem
