/*
 * Builds the sheet that shows and edits one teacher's identity and career, and lends its panel to
 * a host widget. Remplir loads the teacher's records into the widgets with remplissage_ raised, so
 * that the signals this sets off write nothing. Entries, combos and the check box save through
 * Changer, which writes, reads the stored values back and refreshes the teachers' list. The
 * buttons and date labels go through pop-ups instead, and the sheet is then refilled. The
 * functions at the end manage the single shared Fiche: it is created on display, must then be
 * given a teacher through ActualiserFicheIdentite, and is given up on hiding.
 */
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinAffVSProfesseur.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/FicAffIdentiteProfesseur.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {

namespace {

using Traduction::Traduire;
using TChamp = WinAffInfosProfesseurIdent::TChamp;
namespace Id = WinAffInfosProfesseurIdent;
namespace F = FicAffInfosProfesseurIdent;

// Registered by Initialiser. The sheet translates its labels once, in its constructor, so the
// registration has to come before the first display.
const Traduction::TTexte TextesFicheIdent[] = {
    {"FicAffInfosProfesseurIdentCiv", "Civilité"},
    {"FicAffInfosProfesseurIdentNom", "Nom"},
    {"FicAffInfosProfesseurIdentNomJeuneFille", "Nom de jeune fille"},
    {"FicAffInfosProfesseurIdentPrenom", "Prénom"},
    {"FicAffInfosProfesseurNumeroINSEE", "N° INSEE"},
    {"FicAffInfosProfesseurIdentAdresse", "Adresse"},
    {"FicAffInfosProfesseurIdentAdresseSuite", "Adresse (suite)"},
    {"FicAffInfosProfesseurIdentCP", "Code postal"},
    {"FicAffInfosProfesseurIdentVille", "Ville"},
    {"FicAffInfosProfesseurIdentEmail", "Courriel"},
    {"FicAffInfosProfesseurIdentGrade", "Grade"},
    {"FicAffInfosProfesseurIdentDateGrade", "Date d'entrée dans le grade"},
    {"FicAffInfosProfesseurIdentEchelon", "Échelon"},
    {"FicAffInfosProfesseurIdentDiscipline", "Discipline de recrutement"},
    {"FicAffInfosProfesseurIdentDateAff", "Date d'affectation"},
    {"FicAffInfosProfesseurIdentModAff", "Modalité d'affectation"},
    {"FicAffInfosProfesseurIdentDateInsp", "Date d'inspection"},
    {"FicAffInfosProfesseurIdentModService", "Modalité de service"},
    {"FicAffInfosProfesseurNoteInspection", "Note d'inspection"},
    {"FicAffInfosProfesseurIdentAucun", "Aucun"},
    {"FicAffInfosProfesseurIdentAucune", "Aucune"},
    {"FicAffInfosProfesseurIdentNaissance", "Date de naissance"},
};

// The widget the panel is lent to. QPointer turns null when that widget is destroyed, and the lent
// panel, its child, goes with it; FicheIdentiteAffichee relies on this to tell a living display
// from a leftover Fiche.
QPointer<QWidget> hoteIdentite;

// One text entry of the sheet. Carriere chooses the panel: false for the civil status, true for
// the recruitment details.
struct TDefinitionChamp {
  TChamp Champ;
  const char* Cle;
  const char* Nom;
  bool Carriere;
};
// The order here is the order of the rows on screen. The constructor also hangs the birth date's
// row on the LieuNaissance line, so moving that line moves both.
const TDefinitionChamp DefinitionsChamps[] = {
    {TChamp::Nom, "FicAffInfosProfesseurIdentNom", "ZemPanelNom", false},
    {TChamp::NomJeuneFille, "FicAffInfosProfesseurIdentNomJeuneFille", "ZemPanelNomJeuneFille",
     false},
    {TChamp::Prenom, "FicAffInfosProfesseurIdentPrenom", "ZemPanelPrenom", false},
    {TChamp::LieuNaissance, "FicAffInfosProfesseurIdentLieuNaissance", "PanelLieuNaissance", false},
    {TChamp::NumeroInsee, "FicAffInfosProfesseurNumeroINSEE", "ZemPanelNumeroINSEE", false},
    {TChamp::Adresse1, "FicAffInfosProfesseurIdentAdresse", "ZemPanelAdresse1", false},
    {TChamp::Adresse2, "FicAffInfosProfesseurIdentAdresseSuite", "ZemPanelAdresse2", false},
    {TChamp::CodePostal, "FicAffInfosProfesseurIdentCP", "ZemPanelCP", false},
    {TChamp::Ville, "FicAffInfosProfesseurIdentVille", "ZemPanelVille", false},
    {TChamp::Tel1, "FicAffInfosProfesseurIdentTel1", "ZemPanelTel1", false},
    {TChamp::Tel2, "FicAffInfosProfesseurIdentTel2", "ZemPanelTel2", false},
    {TChamp::EMail, "FicAffInfosProfesseurIdentEmail", "ZemPanelEMail", false},
    {TChamp::Diplome, "FicAffInfosProfesseurIdentDiplome", "PanelDiplome", true},
};

// The two panels have separate grids; the shared minimum width keeps their label columns aligned
// as long as no label needs more than 150 pixels.
QLabel* Etiquette(QWidget* parent, const char* cle) {
  auto* l = new QLabel(VersQString(Traduire(cle)), parent);
  l->setMinimumWidth(150);
  return l;
}

// The teachers' list shows names, civilities and disciplines: repainted.
void RafraichirListe() {
  // The local shared_ptr keeps the list alive during the call, and the test covers the case where
  // no list is registered.
  if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(2).Liste) l->Actualiser(0);
}

}  // namespace

namespace FicAffInfosProfesseurIdent {

// Each item carries its record number as value, which is what SelectionnerCombo and the change
// handlers work with, never the position. With cleAucun, an item of value 0 comes first. An
// unknown table leaves the combo with that item at most.
void RemplirCombo(TXebsSkinComboBox& combo, const char* table, std::uint32_t index,
                  const char* cleAucun, bool sansPremier,
                  const std::function<std::string(std::uint32_t)>& libelle) {
  combo.Vider();
  if (cleAucun) combo.AjouterElement(Traduire(cleAucun), 0);
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u) return;
  // The loop below moves the table's current record, so the position is guarded until the function
  // returns.
  TGardePosition garde(*u);
  // Ranks start at 1 and the loop ends at the first rank that cannot be reached. With four records
  // and sansPremier, ranks 2, 3 and 4 are read and three items are added.
  for (std::uint32_t rang = sansPremier ? 2 : 1; Xi::AllerAuRang(u->Handle(), index, rang); ++rang) {
    const std::uint32_t n = u->NumeroCourant();
    combo.AjouterElement(libelle ? libelle(n) : u->Libelle(n), static_cast<std::intptr_t>(n));
  }
}

// Selects by value, the first match winning. A number without an item clears the selection rather
// than leaving that of the previous teacher.
void SelectionnerCombo(TXebsSkinComboBox& combo, std::uint32_t numero) {
  for (int i = 0; i < combo.count(); ++i)
    if (combo.Valeur(i) == static_cast<std::intptr_t>(numero)) {
      combo.SetItemIndex(i);
      return;
    }
  combo.SetItemIndex(-1);
}

// Puts the field and a new button side by side in a box that takes the field's place in the grid.
// The button is handed back through the reference. changer tells whether something was changed,
// and apres runs only if so.
QWidget* ChampAvecBouton(QWidget* champ, TXeFlatBoutonImage*& bouton, const char* nom,
                         const std::function<bool()>& changer, const std::function<void()>& apres) {
  // The box takes the field's present parent, so this must precede the setParent below. The row's
  // label is then created in the panel too, since it uses the box's parent.
  auto* boite = new QWidget(champ->parentWidget());
  auto* h = new QHBoxLayout(boite);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  champ->setParent(boite);
  h->addWidget(champ, 1);
  bouton = new TXeFlatBoutonImage(boite);
  bouton->setObjectName(VersQString(nom));
  bouton->ChargerGlyphe("Btn3Points");
  h->addWidget(bouton);
  // Dropping the focus makes a modified entry emit editingFinished, so its text is stored before
  // changer opens anything. With the box as context, the connection ends when the box is
  // destroyed.
  QObject::connect(bouton, &QAbstractButton::clicked, boite, [changer, apres, boite] {
    // The entry in progress is validated first.
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    // A window opened meanwhile ("Nouveau" of the pop-up, the settings) may
    // have made the display build its sheets again: the sheet that asked is
    // refilled only when it is still there.
    const QPointer<QWidget> garde(boite);
    // The order matters: garde is tested after changer has returned, because the box may disappear
    // during that call.
    if (changer() && garde) apres();
  });
  return boite;
}

}  // namespace FicAffInfosProfesseurIdent

namespace {

// A click on a label runs an action, unless the label is disabled.
class TClicDate : public QObject {
 public:
  // The label is passed as parent, so the filter is freed along with the label it watches.
  TClicDate(QObject* parent, std::function<void()> action)
      : QObject(parent), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    // A filter sees the clicks of a disabled label too (in consultation).
    const auto* w = qobject_cast<QWidget*>(objet);
    if (e->type() != QEvent::MouseButtonRelease || !w || !w->isEnabled())
      return QObject::eventFilter(objet, e);
    // The event is consumed afterwards, so the label itself does not handle the release.
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// Creates the widgets, then fills the combos, and only then sets their OnChange, so that filling
// them cannot write to a record. No teacher is loaded here; the values come with Remplir.
TFicheAffichageInfosProfesseurIdent::TFicheAffichageInfosProfesseurIdent(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageInfosProfesseurIdent"));
  PanelInfosProfesseurIdent = new QWidget(this);
  PanelInfosProfesseurIdent->setObjectName(QStringLiteral("PanelInfosProfesseurIdent"));
  auto* v = new QVBoxLayout(PanelInfosProfesseurIdent);
  v->setContentsMargins(0, 0, 0, 0);
  auto* defilement = new QScrollArea(PanelInfosProfesseurIdent);
  defilement->setObjectName(QStringLiteral("ScrollBoxIdent"));
  defilement->setWidgetResizable(true);
  defilement->setFrameShape(QFrame::NoFrame);
  v->addWidget(defilement);
  // Created without a parent because setWidget hands its ownership to the scroll area.
  ZemPanelIdentite = new QWidget;
  ZemPanelIdentite->setObjectName(QStringLiteral("ZemPanelIdentite"));
  defilement->setWidget(ZemPanelIdentite);
  auto* vi = new QVBoxLayout(ZemPanelIdentite);
  PanelEtatCivil = new QWidget(ZemPanelIdentite);
  PanelEtatCivil->setObjectName(QStringLiteral("PanelEtatCivil"));
  PanelInfosRecrutement = new QWidget(ZemPanelIdentite);
  PanelInfosRecrutement->setObjectName(QStringLiteral("PanelInfosRecrutement"));
  vi->addWidget(PanelEtatCivil);
  vi->addWidget(PanelInfosRecrutement);
  vi->addStretch(1);
  auto* g1 = new QGridLayout(PanelEtatCivil);
  auto* g2 = new QGridLayout(PanelInfosRecrutement);
  int r1 = 0, r2 = 0;
  // Adds a label and its widget on the next free row of the chosen grid. The widget must already
  // have its parent, as the label is created in the same one.
  const auto ligne = [&](bool carriere, const char* cle, QWidget* w) {
    QGridLayout* g = carriere ? g2 : g1;
    int& r = carriere ? r2 : r1;
    g->addWidget(Etiquette(w->parentWidget(), cle), r, 0);
    g->addWidget(w, r++, 1);
  };
  const auto combo = [&](bool carriere, const char* nom) {
    auto* c = new TXebsSkinComboBox(carriere ? PanelInfosRecrutement : PanelEtatCivil);
    c->setObjectName(VersQString(nom));
    return c;
  };
  const auto date = [&](bool carriere, const char* nom) {
    auto* l = new QLabel(carriere ? PanelInfosRecrutement : PanelEtatCivil);
    l->setObjectName(VersQString(nom));
    return l;
  };
  CBCivilite = combo(false, "CBCivilite");
  ligne(false, "FicAffInfosProfesseurIdentCiv", CBCivilite);
  PanelDateNaissance = date(false, "PanelDateNaissance");
  // With the civility on row 0, the first three entries take rows 1 to 3, the birth date row 4 and
  // the birth place row 5. The single career entry, the diploma, opens the other grid at row 0.
  for (const TDefinitionChamp& d : DefinitionsChamps) {
    auto* e = new TXebsSkinEdit(d.Carriere ? PanelInfosRecrutement : PanelEtatCivil);
    e->setObjectName(VersQString(d.Nom));
    e->setMaxLength(Id::LongueurMax(d.Champ));
    Champs[d.Champ] = e;
    if (d.Champ == TChamp::LieuNaissance)
      ligne(false, "FicAffInfosProfesseurIdentDateNaissance", PanelDateNaissance);
    ligne(d.Carriere, d.Cle, e);
    const TChamp champ = d.Champ;
    connect(e, &QLineEdit::editingFinished, this, [this, e, champ] {
      // editingFinished also comes when nothing was typed, and Return followed by the loss of
      // focus can raise it twice. The modified flag, cleared before the write, lets each edit be
      // stored once.
      if (remplissage_ || !e->isModified()) return;
      e->setModified(false);
      const std::string t = DepuisQString(e->text());
      Changer([this, champ, t] { return Id::Modifier(professeur_, champ, t); });
    });
    // Return moves on to the next widget, as Tab would; the entry then loses the focus.
    connect(e, &QLineEdit::returnPressed, this, [e] { if (QWidget* w = e->nextInFocusChain()) w->setFocus(Qt::TabFocusReason); });
  }
  CheckBoxSMS = new QCheckBox(VersQString(Traduire("FicAffInfosProfesseurSMS")), PanelEtatCivil);
  CheckBoxSMS->setObjectName(QStringLiteral("CheckBoxSMS"));
  g1->addWidget(CheckBoxSMS, r1++, 1);
  connect(CheckBoxSMS, &QCheckBox::toggled, this, [this](bool oui) {
    // Remplir calls setChecked, which emits toggled when the state differs; without this test,
    // showing another teacher would write to his record.
    if (remplissage_) return;
    Changer([this, oui] {
      return WinProfesseur::AllerAuProfesseur(professeur_) &&
             WinProfesseur::ModifierAccepteSMSProfesseurCourant(oui);
    });
  });
  // The career.
  const auto remplir = [this] { Remplir(professeur_); };
  CBGrades = combo(true, "CBGrades");
  // The button's routine receives no teacher from the sheet, whereas a change in the combo itself
  // is written for professeur_. The refill then shows whatever the routine left stored for the
  // teacher displayed.
  ligne(true, "FicAffInfosProfesseurIdentGrade",
        F::ChampAvecBouton(CBGrades, BtnGrade, "BtnGrade", &WinAffVSProfesseur::ModifierCodeGrade,
                           remplir));
  PanelDateGrade = date(true, "PanelDateGrade");
  ligne(true, "FicAffInfosProfesseurIdentDateGrade", PanelDateGrade);
  CBEchelons = combo(true, "CBEchelons");
  ligne(true, "FicAffInfosProfesseurIdentEchelon", CBEchelons);
  PanelDateEchelon = date(true, "PanelDateEchelon");
  ligne(true, "FicAffInfosProfesseurDateEntreeEchelon", PanelDateEchelon);
  CBDiscipline = combo(true, "CBDiscipline");
  // Unlike the neighbouring buttons, this one writes for the teacher shown, through
  // ChoisirDiscipline.
  ligne(true, "FicAffInfosProfesseurIdentDiscipline",
        F::ChampAvecBouton(CBDiscipline, BtnDiscipline, "BtnDiscipline",
                           [this] { return ChoisirDiscipline(); }, remplir));
  PanelDateAffectation = date(true, "PanelDateAffectation");
  ligne(true, "FicAffInfosProfesseurIdentDateAff", PanelDateAffectation);
  CBModaliteAffectation = combo(true, "CBModaliteAffectation");
  ligne(true, "FicAffInfosProfesseurIdentModAff",
        F::ChampAvecBouton(CBModaliteAffectation, BtnModaliteAffectation, "BtnModaliteAffectation",
                           &WinAffVSProfesseur::ModifierModaliteAffectation, remplir));
  PanelDateInspection = date(true, "PanelDateInspection");
  ligne(true, "FicAffInfosProfesseurIdentDateInsp", PanelDateInspection);
  CBModaliteService = combo(true, "CBModaliteService");
  ligne(true, "FicAffInfosProfesseurIdentModService",
        F::ChampAvecBouton(CBModaliteService, BtnModaliteService, "BtnModaliteService",
                           &WinAffVSProfesseur::ModifierModaliteService, remplir));
  ZemPanelNoteInspection = new TXebsSkinEdit(PanelInfosRecrutement);
  ZemPanelNoteInspection->setObjectName(QStringLiteral("ZemPanelNoteInspection"));
  ZemPanelNoteInspection->setMaxLength(2);
  // With a validator, Qt emits editingFinished only for acceptable text. An emptied field
  // therefore writes nothing, and the conversion below receives a number from 0 to 99.
  ZemPanelNoteInspection->setValidator(new QIntValidator(0, 99, ZemPanelNoteInspection));
  ligne(true, "FicAffInfosProfesseurNoteInspection", ZemPanelNoteInspection);
  connect(ZemPanelNoteInspection, &QLineEdit::editingFinished, this, [this] {
    if (remplissage_ || !ZemPanelNoteInspection->isModified()) return;
    ZemPanelNoteInspection->setModified(false);
    const int note = ZemPanelNoteInspection->text().toInt();
    Changer([this, note] { return Id::ModifierNoteInspection(professeur_, note); });
  });

  // A click on a career date opens the date pop-up of the service sheets,
  // which changes the teachers selected in the list beside the sheet.
  for (const auto& [l, modifier] :
       {std::pair<QLabel*, bool (*)()>{PanelDateGrade, &WinAffVSProfesseur::ModifierDateGrade},
        {PanelDateEchelon, &WinAffVSProfesseur::ModifierDateEchelon},
        {PanelDateAffectation, &WinAffVSProfesseur::ModifierDateAffectation},
        {PanelDateInspection, &WinAffVSProfesseur::ModifierDateInspection}}) {
    l->setCursor(Qt::PointingHandCursor);
    // The init-capture copies the function pointer, since the structured binding is gone once the
    // loop ends. Without a teacher, the click opens nothing.
    l->installEventFilter(new TClicDate(l, [this, routine = modifier] {
      if (remplissage_ || professeur_ == 0) return;
      if (routine()) Remplir(professeur_);
    }));
  }

  // The birth date, in the same date pop-up, for the teacher shown; the
  // birth place's entry follows.
  PanelDateNaissance->setCursor(Qt::PointingHandCursor);
  // SaisirDateNaissance already writes and refills through Changer, so only the focus is left to
  // move, and it stays put when the pop-up is cancelled.
  PanelDateNaissance->installEventFilter(new TClicDate(PanelDateNaissance, [this] {
    if (remplissage_ || professeur_ == 0) return;
    if (SaisirDateNaissance())
      if (TXebsSkinEdit* lieu = Champs[TChamp::LieuNaissance]) lieu->setFocus(Qt::TabFocusReason);
  }));

  // The combos' items and what their change writes.
  F::RemplirCombo(*CBCivilite, "CIVILITE", 3, nullptr, true, {});
  F::RemplirCombo(*CBGrades, "GRADE", 3, "FicAffInfosProfesseurIdentAucun", false, {});
  // The echelons come from no table: the value is the echelon itself, 1 to 11, and 0 is the blank
  // item.
  CBEchelons->AjouterElement(" ", 0);
  for (int e = 1; e <= 11; ++e) CBEchelons->AjouterElement(std::to_string(e), e);
  // The first record in index order is left out and "Aucune" carries 0. That 0 is never stored as
  // such: the change handler replaces it by the table's default number, and Remplir does the
  // reverse.
  F::RemplirCombo(*CBDiscipline, "DISCIPLINE", 3, "FicAffInfosProfesseurIdentAucune", true,
                  [](std::uint32_t n) { return WinDiscipline::NomEtLibelleDiscipline(n, "   "); });
  F::RemplirCombo(*CBModaliteAffectation, "MODALITEAFFECTATION", 3,
                  "FicAffInfosProfesseurIdentAucune", false, {});
  F::RemplirCombo(*CBModaliteService, "MODALITESERVICE", 3, "FicAffInfosProfesseurIdentAucune",
                  false, {});
  // ecrire acts on the current record, hence the move to the teacher before it. It is captured by
  // value because the handler outlives this constructor. A combo without a selection writes
  // nothing.
  const auto surChangement = [this](TXebsSkinComboBox* c,
                                    std::function<bool(std::uint32_t)> ecrire) {
    c->OnChange = [this, ecrire](TXebsSkinComboBox& s) {
      if (remplissage_ || s.ItemIndex() < 0) return;
      const auto n = static_cast<std::uint32_t>(s.Valeur(s.ItemIndex()));
      Changer([this, ecrire, n] {
        return WinProfesseur::AllerAuProfesseur(professeur_) && ecrire(n);
      });
    };
  };
  namespace I = WinInfosProfesseur;
  // The civility belongs to the teacher's own record. The other combos write to his details, which
  // they must first reach through AccederInfosProfesseurCourant.
  surChangement(CBCivilite, [](std::uint32_t n) {
    return WinProfesseur::ModifierCiviliteProfesseurCourant(n);
  });
  surChangement(CBGrades, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() && I::ModifierGradeInfosProfesseurCourant(n);
  });
  surChangement(CBEchelons, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() &&
           I::ModifierEchelonGradeInfosProfesseurCourant(static_cast<std::int32_t>(n));
  });
  // Choosing "Aucune" gives n = 0, so the default discipline's number is stored; Remplir
  // recognises that number and selects the item of value 0 again.
  surChangement(CBDiscipline, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() &&
           I::ModifierDisciplineInfosProfesseurCourant(
               n != 0 ? n : UniteTable::NumeroParDefautDe("DISCIPLINE"));
  });
  surChangement(CBModaliteAffectation, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() && I::ModifierModaliteAffectationInfosProfesseurCourant(n);
  });
  surChangement(CBModaliteService, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() && I::ModifierModaliteServiceInfosProfesseurCourant(n);
  });
  // Disabling the two panels disables their fields, buttons and date labels together, while the
  // scroll area around them stays usable. The mode is read only here, when the sheet is built.
  if (WinFichier::EnConsultation()) {
    PanelEtatCivil->setEnabled(false);
    PanelInfosRecrutement->setEnabled(false);
  }
}

// Returns false when there is no teacher, no pop-up service or no valid choice. True means a
// choice was made, even if the write was refused, so the caller refills in both cases.
bool TFicheAffichageInfosProfesseurIdent::ChoisirDiscipline() {
  namespace AR = WinAffRessource;
  // Copied before the pop-up opens: afterwards the sheet, and professeur_ with it, may no longer
  // exist.
  const std::uint32_t professeur = professeur_;
  if (professeur == 0 || !AR::ServicesModification.Choisir) return false;
  AR::TChoixParametre choix = AR::ChoixDisciplines(Traduire("FicRessoDisciplines"));
  choix.TexteAnnuler = Traduire("FicRessoBoutonFermer");
  // The sheet may be built again while the pop-up is open (its "Nouveau"
  // opens the settings): only the teacher chosen for is written then.
  const QPointer<TFicheAffichageInfosProfesseurIdent> garde(this);
  const std::uint32_t r = AR::ServicesModification.Choisir(choix);
  // Lines count from 1 and 0 means no choice. With 12 lines, 1 to 12 are accepted and 13 is
  // rejected.
  if (r == 0 || r > AR::NombreDeLignes(choix)) return false;
  const std::uint32_t discipline = AR::DisciplineDuChoix(r);
  // Captures copies and not the sheet, so that it can also run once the sheet is gone.
  const auto ecrire = [professeur, discipline] {
    return WinProfesseur::AllerAuProfesseur(professeur) && WinInfosProfesseur::AccederInfosProfesseurCourant() &&
           WinInfosProfesseur::ModifierDisciplineInfosProfesseurCourant(discipline);
  };
  if (garde) {
    Changer(ecrire);
  } else {
    // The same guards as in Changer, which cannot be called here as it would use the destroyed
    // sheet.
    TGardePosition gp(WinProfesseur::Unite());
    TGardePosition gi(WinInfosProfesseur::Unite());
    ecrire();
  }
  return true;
}

// The date goes into the pop-up as a proposal and comes back as the one chosen. False means that
// nothing was entered; true does not tell whether the write was accepted.
bool TFicheAffichageInfosProfesseurIdent::SaisirDateNaissance() {
  const auto& saisir = WinAffVSProfesseur::Services.SaisirDate;
  const std::uint32_t professeur = professeur_;
  if (professeur == 0 || !saisir) return false;
  TDateTime date = Id::DateNaissanceProposee(professeur);
  if (!saisir(Traduire("FicAffInfosProfesseurIdentNaissance"), 40, date)) return false;
  Changer([professeur, date] { return Id::ModifierDateNaissance(professeur, date); });
  return true;
}

// Common path of the sheet's own writes. The result of ecrire is not used, as reading the record
// again shows the outcome either way. The inner block releases the position guards before the
// refill, which takes its own.
void TFicheAffichageInfosProfesseurIdent::Changer(const std::function<bool()>& ecrire) {
  {
    TGardePosition gp(WinProfesseur::Unite());
    TGardePosition gi(WinInfosProfesseur::Unite());
    ecrire();
  }
  // The refusals show the stored value again.
  Remplir(professeur_);
  RafraichirListe();
}

void TFicheAffichageInfosProfesseurIdent::Remplir(std::uint32_t professeur) {
  professeur_ = professeur;
  // Raised until the last line, because the setters below can trigger the change handlers. An
  // early return added in between would leave the sheet ignoring the user's entries.
  remplissage_ = true;
  for (const auto& [champ, e] : Champs) {
    e->setText(VersQString(Id::Valeur(professeur, champ)));
    e->setModified(false);
  }
  TProfesseur p{};
  TInfosProfesseur i{};
  // Held to the end of the function, since reading the teacher moves the current record of both
  // tables, on which the caller may depend.
  TGardePosition gp(WinProfesseur::Unite());
  TGardePosition gi(WinInfosProfesseur::Unite());
  if (professeur != 0 && WinProfesseur::AllerAuProfesseur(professeur)) {
    // Copied, so that the fields set at the end no longer depend on the current record. If the
    // teacher cannot be reached, p keeps its initial values.
    p = *WinProfesseur::Unite().Tampon();
    PanelDateNaissance->setText(VersQString(WinProfesseur::TexteDateNaissanceProfesseurCourant()));
    PanelDateEchelon->setText(VersQString(WinProfesseur::TexteDateEntreeEchelonProfesseurCourant()));
    // Read only: the details are made only when a field of theirs is written.
    if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur)) {
      i = *WinInfosProfesseur::Unite().Tampon();
      PanelDateGrade->setText(VersQString(WinInfosProfesseur::TexteDateGradeInfosProfesseurCourant()));
      PanelDateAffectation->setText(
          VersQString(WinInfosProfesseur::TexteDateAffectationInfosProfesseurCourant()));
      PanelDateInspection->setText(
          VersQString(WinInfosProfesseur::TexteDateInspectionInfosProfesseurCourant()));
    } else {
      // A teacher without details must not keep the dates of the one shown before. The echelon's
      // date is not in this list because it comes from the teacher's record.
      for (QLabel* l : {PanelDateGrade, PanelDateAffectation, PanelDateInspection}) l->clear();
    }
  }
  F::SelectionnerCombo(*CBCivilite, p.Civilite);
  F::SelectionnerCombo(*CBGrades, i.Grade);
  // An echelon of 7 selects the item of value 7; 12 has no item, so the combo is left without a
  // selection.
  F::SelectionnerCombo(*CBEchelons, static_cast<std::uint32_t>(i.EchelonGrade));
  F::SelectionnerCombo(*CBDiscipline,
                       i.Discipline == UniteTable::NumeroParDefautDe("DISCIPLINE") ? 0 : i.Discipline);
  F::SelectionnerCombo(*CBModaliteAffectation, i.ModaliteAffectation);
  F::SelectionnerCombo(*CBModaliteService, i.ModaliteService);
  CheckBoxSMS->setChecked(p.AccepteSMS);
  ZemPanelNoteInspection->setText(QString::number(p.NoteInspection));
  ZemPanelNoteInspection->setModified(false);
  remplissage_ = false;
}

namespace FicAffInfosProfesseurIdent {

bool FicheIdentiteAffichee() { return Fiche != nullptr && hoteIdentite; }

// Does nothing while a sheet is displayed, even for another host or another value of carriere:
// MasquerFicheIdentite must be called first to change either.
void AfficherFicheIdentite(QWidget* panneau, bool carriere) {
  if (FicheIdentiteAffichee()) return;
  // A Fiche may remain here when its host was destroyed without MasquerFicheIdentite; it is
  // discarded before a new one is built.
  delete Fiche;
  Fiche = new TFicheAffichageInfosProfesseurIdent;
  hoteIdentite = panneau;
  QWidget* p = Fiche->PanelInfosProfesseurIdent;
  p->hide();
  p->setParent(panneau);
  // The host's layout is made once and used again by later displays.
  if (!panneau->layout()) {
    auto* l = new QVBoxLayout(panneau);
    l->setContentsMargins(5, 5, 5, 5);
  }
  panneau->layout()->addWidget(p);
  // The career fields are only hidden: they exist and Remplir fills them all the same.
  Fiche->PanelInfosRecrutement->setVisible(carriere);
  // Needed because setParent leaves a widget hidden. The sheet itself is never shown, only this
  // panel.
  p->show();
}

void MasquerFicheIdentite() {
  if (!Fiche) return;
  // The shared pointers are cleared first, so that from here on the sheet counts as not displayed,
  // although the object lives a little longer.
  TFicheAffichageInfosProfesseurIdent* f = Fiche;
  Fiche = nullptr;
  hoteIdentite = nullptr;
  f->PanelInfosProfesseurIdent->hide();
  // The panel returns to its sheet so that both are freed together; left in the host, it would
  // outlive the sheet its handlers refer to.
  f->PanelInfosProfesseurIdent->setParent(f);
  // Freed at the next turn of the loop: a handler of its own may be running.
  f->deleteLater();
}

// Without a sheet the call is ignored, and the teacher is not kept for a later display.
void ActualiserFicheIdentite(std::uint32_t professeur) {
  if (Fiche) Fiche->Remplir(professeur);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicheIdent);
  // The identity display of the data work group shows this sheet without
  // its career.
  auto& s = FicAffIdentiteProfesseur::Services;
  // These hooks let the identity display use the sheet without calling this namespace directly.
  // Whether the career appears is decided by the argument it passes.
  s.Attacher = [](QWidget* h, bool carriere) { AfficherFicheIdentite(h, carriere); };
  s.Actualiser = [](std::uint32_t professeur) { ActualiserFicheIdentite(professeur); };
  s.Detacher = [] { MasquerFicheIdentite(); };
}

// Deletes at once, unlike MasquerFicheIdentite, so it must not be called from one of the sheet's
// own handlers.
void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  hoteIdentite = nullptr;
}

}  // namespace FicAffInfosProfesseurIdent
}  // namespace zem
