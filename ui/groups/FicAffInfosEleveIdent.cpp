/*
 * Edits a student's identity and schooling in a panel that is built inside its own form and then
 * moved into a host widget. Attacher creates the form, lends the panel and fills it; Detacher
 * takes the panel back and lets the form be freed later. User changes go through WinInfosEleve,
 * and a refresh follows that rereads the selected student and refills the fields from the stored
 * data. The flag remplissage_ marks filling by the program, so that the handlers do not take it
 * for user input. The student shown is kept in eleve_, with 0 for none.
 */
#include "ui/groups/FicAffInfosEleveIdent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/groups/WinInfosEleve.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {

namespace {

using Traduction::Traduire;
using WinInfosEleve::TChampEleve;
namespace I = WinInfosEleve;

const Traduction::TTexte TextesInfosEleveIdent[] = {
    {"FicAffInfosEleveIdentiteEleve", "Identité"},
    {"WinConstNom", "Nom"},
    {"FicAffInfosEleveIdentPrenoms", "Prénoms"},
    {"FicAffInfosEleveIdentDateNaiss", "Date de naissance"},
    {"FicAffInfosEleveIdentLieuNaiss", "Lieu de naissance"},
    {"FicAffInfosEleveIdentBulleDate", "Double-cliquez pour saisir ou choisir la date"},
    {"FicAffInfosEleveIdentSexe", "Sexe"},
    {"FicAffInfosEleveIdentNationalite", "Nationalité"},
    {"FicAffInfosEleveIdentNumNational", "N° national"},
    {"FicAffInfosEleveIdentAnneeEnCours", "Année en cours"},
    {"FicAffInfosEleveIdentFormation", "Formation"},
    {"FicAffInfosEleveIdentRegime", "Régime"},
    {"FicAffInfosEleveIdentRegimeSortie", "Régime de sortie"},
    {"FicAffInfosEleveIdentOptions", "Options"},
    {"FicAffInfosEleveIdentClasse", "Classe"},
    {"WinConstParties", "Parties"},
    {"FicAffInfosEleveIdentMasculin", "Masculin"},
    {"FicAffInfosEleveIdentFeminin", "Féminin"},
    {"FicAffInfosEleveIdentEleveRedoublant", "Redoublant"},
    {"FicAffInfosEleveIdentPortable", "Portable"},
    {"FicAffInfosEleveIdentAdresse", "Adresse"},
    {"FicAffInfosEleveIdentCodePostal", "Code postal"},
    {"FicAffInfosEleveIdentVille", "Ville"},
    {"FicAffInfosEleveIdentSMS", "SMS"},
    {"FicAffInfosEleveIdentEmail", "Courriel"},
    {"FicAffInfosEleveIdentOption", "Option "},
    {"WinConstCode", "Code"},
    {"WinConstLibelle", "Libellé"},
    {"FicAffInfosEleveIdentAucuneOption", "(aucune)"},
};


// The length is a limit in characters, which Qt applies to typed text and also to text set by the
// program. EcrireTexte skips unmodified fields, so a value cut for display is not written back by
// merely leaving the field.
QLineEdit* Edit(QWidget* parent, const char* nom, int longueur) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(VersQString(nom));
  e->setMaxLength(longueur);
  return e;
}

QPushButton* Bouton3Points(QWidget* parent, const char* nom) {
  auto* b = new QPushButton(QStringLiteral("..."), parent);
  b->setObjectName(VersQString(nom));
  b->setFixedWidth(24);
  return b;
}

// True from Attacher to Detacher. It is separate from Fiche, and EstAttache asks for both.
bool sheetAttache = false;

}  // namespace

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageInfosEleveIdent"));
  // Raised during the building, so a signal sent by a half-built widget reaches handlers that
  // return at once.
  remplissage_ = true;
  Construire();
  remplissage_ = false;
}

TFicheAffichageInfosEleveIdent::~TFicheAffichageInfosEleveIdent() {
  // This test matters because Detacher frees the form late: by then Attacher may have stored a new
  // form in Fiche, and that one must stay.
  if (FicAffInfosEleveIdent::Fiche == this) FicAffInfosEleveIdent::Fiche = nullptr;
}

// Builds two columns, identity and current year, then connects the fields to their write methods.
// Nothing is filled here; the inner panel stays hidden until Actualiser finds a student.
void TFicheAffichageInfosEleveIdent::Construire() {
  PanelInfosEleveIdent = new QWidget(this);
  PanelInfosEleveIdent->setObjectName(QStringLiteral("PanelInfosEleveIdent"));
  auto* racine = new QVBoxLayout(PanelInfosEleveIdent);
  racine->setContentsMargins(5, 5, 5, 5);
  PanelEleveIdent = new QWidget(PanelInfosEleveIdent);
  PanelEleveIdent->setObjectName(QStringLiteral("PanelEleveIdent"));
  racine->addWidget(PanelEleveIdent);
  auto* colonnes = new QHBoxLayout(PanelEleveIdent);
  colonnes->setContentsMargins(0, 0, 0, 0);

  // ---- Identity
  GroupBoxIdentite = new QGroupBox(VersQString(Traduire("FicAffInfosEleveIdentiteEleve")),
                                   PanelEleveIdent);
  GroupBoxIdentite->setObjectName(QStringLiteral("GroupBoxIdentite"));
  colonnes->addWidget(GroupBoxIdentite, 1);
  auto* g = new QGridLayout(GroupBoxIdentite);
  int ligne = 0;
  const auto etiquette = [&](const char* cle) {
    g->addWidget(new QLabel(VersQString(Traduire(cle)), GroupBoxIdentite), ligne, 0);
  };
  // Adds one labelled row and moves the counter on. The field covers columns 1 and 2, or column 1
  // alone when a button takes column 2.
  const auto rangee = [&](const char* cle, QWidget* w, QWidget* bouton = nullptr) {
    etiquette(cle);
    g->addWidget(w, ligne, 1, 1, bouton ? 1 : 2);
    if (bouton) g->addWidget(bouton, ligne, 2);
    ++ligne;
  };
  ZemPanelNom = Edit(GroupBoxIdentite, "ZemPanelNom", 26);
  rangee("WinConstNom", ZemPanelNom);
  ZemPanelPrenoms = Edit(GroupBoxIdentite, "ZemPanelPrenoms", 26);
  rangee("FicAffInfosEleveIdentPrenoms", ZemPanelPrenoms);
  ZemPanelDateNaissance = Edit(GroupBoxIdentite, "ZemPanelDateNaissance", 10);
  // Typed or picked in the program's date entry, never as free text.
  ZemPanelDateNaissance->setReadOnly(true);
  ZemPanelDateNaissance->setCursor(Qt::PointingHandCursor);
  ZemPanelDateNaissance->setToolTip(VersQString(Traduire("FicAffInfosEleveIdentBulleDate")));
  // A read-only edit has no double-click signal, so the form watches its events in eventFilter.
  ZemPanelDateNaissance->installEventFilter(this);
  rangee("FicAffInfosEleveIdentDateNaiss", ZemPanelDateNaissance);
  CBLieuNaissance = new QComboBox(GroupBoxIdentite);
  CBLieuNaissance->setObjectName(QStringLiteral("CBLieuNaissance"));
  BtnLieuNaissance = Bouton3Points(GroupBoxIdentite, "BtnLieuNaissance");
  rangee("FicAffInfosEleveIdentLieuNaiss", CBLieuNaissance, BtnLieuNaissance);
  auto* panneauSexe = new QWidget(GroupBoxIdentite);
  auto* hs = new QHBoxLayout(panneauSexe);
  hs->setContentsMargins(0, 0, 0, 0);
  RBMasculin = new QRadioButton(VersQString(Traduire("FicAffInfosEleveIdentMasculin")), panneauSexe);
  RBMasculin->setObjectName(QStringLiteral("RBMasculin"));
  RBFeminin = new QRadioButton(VersQString(Traduire("FicAffInfosEleveIdentFeminin")), panneauSexe);
  RBFeminin->setObjectName(QStringLiteral("RBFeminin"));
  hs->addWidget(RBMasculin);
  hs->addWidget(RBFeminin);
  rangee("FicAffInfosEleveIdentSexe", panneauSexe);
  CBNationalite = new QComboBox(GroupBoxIdentite);
  CBNationalite->setObjectName(QStringLiteral("CBNationalite"));
  BtnNationalite = Bouton3Points(GroupBoxIdentite, "BtnNationalite");
  rangee("FicAffInfosEleveIdentNationalite", CBNationalite, BtnNationalite);
  ZemPanelNumeroNational = Edit(GroupBoxIdentite, "ZemPanelNumeroNational", 13);
  rangee("FicAffInfosEleveIdentNumNational", ZemPanelNumeroNational);
  ZemPanelEmail = Edit(GroupBoxIdentite, "ZemPanelEmail", 61);
  rangee("FicAffInfosEleveIdentEmail", ZemPanelEmail);
  MaskPortable = Edit(GroupBoxIdentite, "MaskPortable", 20);
  CheckBoxSMS = new QCheckBox(VersQString(Traduire("FicAffInfosEleveIdentSMS")), GroupBoxIdentite);
  CheckBoxSMS->setObjectName(QStringLiteral("CheckBoxSMS"));
  // The SMS box takes the place of the button, which puts it on the same row as the phone number.
  rangee("FicAffInfosEleveIdentPortable", MaskPortable, CheckBoxSMS);
  ZemPanelAdresse1 = Edit(GroupBoxIdentite, "ZemPanelAdresse1", 25);
  rangee("FicAffInfosEleveIdentAdresse", ZemPanelAdresse1);
  ZemPanelAdresse2 = Edit(GroupBoxIdentite, "ZemPanelAdresse2", 25);
  // The second address line has no label of its own, so it bypasses rangee and has to advance the
  // counter itself.
  g->addWidget(ZemPanelAdresse2, ligne++, 1, 1, 2);
  ZemPanelCP = Edit(GroupBoxIdentite, "ZemPanelCP", 5);
  rangee("FicAffInfosEleveIdentCodePostal", ZemPanelCP);
  ComboBoxVille = new QComboBox(GroupBoxIdentite);
  ComboBoxVille->setObjectName(QStringLiteral("ComboBoxVille"));
  ComboBoxVille->setEditable(true);
  // A typed town is not added to the list by the combo itself; ComboBoxVilleExit stores it and the
  // refresh fills the list again.
  ComboBoxVille->setInsertPolicy(QComboBox::NoInsert);
  rangee("FicAffInfosEleveIdentVille", ComboBoxVille);
  // The counter now stands on the row after the last field; stretching that empty row keeps the
  // fields together at the top.
  g->setRowStretch(ligne, 1);

  // ---- The current year
  GroupBoxAnneeEnCours = new QGroupBox(VersQString(Traduire("FicAffInfosEleveIdentAnneeEnCours")),
                                       PanelEleveIdent);
  GroupBoxAnneeEnCours->setObjectName(QStringLiteral("GroupBoxAnneeEnCours"));
  colonnes->addWidget(GroupBoxAnneeEnCours, 1);
  auto* a = new QGridLayout(GroupBoxAnneeEnCours);
  int la = 0;
  const auto rangeeA = [&](const char* cle, QWidget* w, QWidget* bouton = nullptr) {
    a->addWidget(new QLabel(VersQString(Traduire(cle)), GroupBoxAnneeEnCours), la, 0);
    a->addWidget(w, la, 1, 1, bouton ? 1 : 2);
    if (bouton) a->addWidget(bouton, la, 2);
    ++la;
  };
  ZemPanelClasse = Edit(GroupBoxAnneeEnCours, "ZemPanelClasse", 30);
  ZemPanelClasse->setReadOnly(true);
  rangeeA("FicAffInfosEleveIdentClasse", ZemPanelClasse);
  CBFormationAC = new QComboBox(GroupBoxAnneeEnCours);
  CBFormationAC->setObjectName(QStringLiteral("CBFormationAC"));
  BtnFormationAC = Bouton3Points(GroupBoxAnneeEnCours, "BtnFormationAC");
  rangeeA("FicAffInfosEleveIdentFormation", CBFormationAC, BtnFormationAC);
  CBEleveRedoublant =
      new QCheckBox(VersQString(Traduire("FicAffInfosEleveIdentEleveRedoublant")), GroupBoxAnneeEnCours);
  CBEleveRedoublant->setObjectName(QStringLiteral("CBEleveRedoublant"));
  a->addWidget(CBEleveRedoublant, la++, 1, 1, 2);
  CBRegime = new QComboBox(GroupBoxAnneeEnCours);
  CBRegime->setObjectName(QStringLiteral("CBRegime"));
  BtnRegime = Bouton3Points(GroupBoxAnneeEnCours, "BtnRegime");
  rangeeA("FicAffInfosEleveIdentRegime", CBRegime, BtnRegime);
  CBRegimeSortie = new QComboBox(GroupBoxAnneeEnCours);
  CBRegimeSortie->setObjectName(QStringLiteral("CBRegimeSortie"));
  BtnRegimeSortie = Bouton3Points(GroupBoxAnneeEnCours, "BtnRegimeSortie");
  rangeeA("FicAffInfosEleveIdentRegimeSortie", CBRegimeSortie, BtnRegimeSortie);
  // The counter moves on with the label, so the list beside it goes in row la - 1. Here the label
  // is in row 5, la becomes 6 and the list lands in row 5 too.
  a->addWidget(new QLabel(VersQString(Traduire("WinConstParties")), GroupBoxAnneeEnCours), la++, 0);
  ListeParties = new QListWidget(GroupBoxAnneeEnCours);
  ListeParties->setObjectName(QStringLiteral("ListeParties"));
  ListeParties->setMaximumHeight(90);
  a->addWidget(ListeParties, la - 1, 1, 1, 2);
  a->addWidget(new QLabel(VersQString(Traduire("FicAffInfosEleveIdentOptions")), GroupBoxAnneeEnCours),
               la++, 0);
  ListeOptions = new QTableWidget(0, 3, GroupBoxAnneeEnCours);
  ListeOptions->setObjectName(QStringLiteral("ListeOptions"));
  ListeOptions->setHorizontalHeaderLabels({QString(), VersQString(Traduire("WinConstCode")),
                                           VersQString(Traduire("WinConstLibelle"))});
  ListeOptions->verticalHeader()->hide();
  ListeOptions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeOptions->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeOptions->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeOptions->setColumnWidth(0, 90);
  ListeOptions->setColumnWidth(1, 48);
  ListeOptions->setColumnWidth(2, 80);
  ListeOptions->horizontalHeader()->setStretchLastSection(true);
  // The table goes below its label, in row 7, across all three columns. The counter is then 8, so
  // the stretch on la - 1 goes to the table's own row.
  a->addWidget(ListeOptions, la++, 0, 1, 3);
  a->setRowStretch(la - 1, 1);

  // ---- The writes
  using C = TChampEleve;
  // Qt sends editingFinished both on Enter and on loss of focus, so one edit can signal twice.
  // EcrireTexte tells them apart by the field's modified mark.
  const auto texte = [this](QLineEdit* e, C champ) {
    connect(e, &QLineEdit::editingFinished, this, [this, e, champ] { EcrireTexte(e, champ); });
  };
  texte(ZemPanelNom, C::Nom);
  texte(ZemPanelPrenoms, C::Prenom);
  texte(ZemPanelEmail, C::Email);
  texte(ZemPanelNumeroNational, C::NumeroNational);
  texte(ZemPanelAdresse1, C::Adresse1);
  texte(ZemPanelAdresse2, C::Adresse2);
  texte(ZemPanelCP, C::CodePostal);
  texte(MaskPortable, C::Telephone);
  // Enter goes on to the next field, as the office types a sheet in one go.
  connect(ZemPanelNom, &QLineEdit::returnPressed, ZemPanelPrenoms, qOverload<>(&QWidget::setFocus));
  // The timer is bound to this form, so the call is dropped if the form is destroyed before it
  // runs.
  connect(ZemPanelPrenoms, &QLineEdit::returnPressed, this, [this] {
    // Once the first names are written, after this key's own handling.
    QTimer::singleShot(0, this, [this] { SaisirDateNaissance(); });
  });
  connect(ZemPanelAdresse1, &QLineEdit::returnPressed, ZemPanelAdresse2,
          qOverload<>(&QWidget::setFocus));
  connect(ZemPanelAdresse2, &QLineEdit::returnPressed, ZemPanelCP, qOverload<>(&QWidget::setFocus));
  connect(MaskPortable, &QLineEdit::returnPressed, CheckBoxSMS, qOverload<>(&QWidget::setFocus));
  // Uses the clicked signal, which comes from the user and not from setChecked. The stored values
  // are 0 for masculine and 1 for feminine, as RafraichirContenu reads them back.
  const auto sexe = [this](int valeur) {
    if (remplissage_ || eleve_ == 0) return;
    ApresEcriture(I::EcrireValeur(eleve_, C::Sexe, static_cast<std::uint32_t>(valeur)) ==
                  I::TEcriture::Ecrit);
  };
  connect(RBFeminin, &QRadioButton::clicked, this, [sexe] { sexe(1); });
  connect(RBMasculin, &QRadioButton::clicked, this, [sexe] { sexe(0); });
  // Stores a check box as 1 or 0 in the given field. The box has already changed when clicked
  // arrives, so isChecked gives the new state.
  const auto drapeau = [this](QCheckBox* c, C champ) {
    connect(c, &QCheckBox::clicked, this, [this, c, champ] {
      if (remplissage_ || eleve_ == 0) return;
      ApresEcriture(I::EcrireValeur(eleve_, champ, c->isChecked() ? 1 : 0) == I::TEcriture::Ecrit);
    });
  };
  drapeau(CBEleveRedoublant, C::Redoublant);
  drapeau(CheckBoxSMS, C::AvecSMS);
  // Pairs a reference combo with the button that opens its list. The activated signal is sent for
  // a user's choice only, so selecting an item from code writes nothing.
  const auto choix = [this](QComboBox* combo, C champ, bool vide, QPushButton* bouton, int liste) {
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, combo, champ, vide] { ChoixChange(combo, champ, vide); });
    connect(bouton, &QPushButton::clicked, this,
            [this, combo, champ, vide, liste] { EditerReference(combo, champ, vide, liste); });
  };
  // Place, nationality and course accept a blank choice; the two boarding fields below do not, so
  // the user cannot empty them from their combos.
  choix(CBLieuNaissance, C::Lieu, true, BtnLieuNaissance, WinLstEdition::gleLieux);
  choix(CBNationalite, C::Pays, true, BtnNationalite, WinLstEdition::gleNationalites);
  choix(CBFormationAC, C::MEF, true, BtnFormationAC, WinLstEdition::gleFormations);
  choix(CBRegime, C::Regime, false, BtnRegime, WinLstEdition::gleRegimes);
  choix(CBRegimeSortie, C::RegimeSortie, false, BtnRegimeSortie, WinLstEdition::gleRegimesSortie);
  // Typing and picking both end in the same method. When both signals come for one change, the
  // second finds the text equal to the stored town and stops.
  connect(ComboBoxVille->lineEdit(), &QLineEdit::editingFinished, this, [this] { ComboBoxVilleExit(); });
  connect(ComboBoxVille, qOverload<int>(&QComboBox::activated), this, [this] { ComboBoxVilleExit(); });
  connect(ListeOptions, &QTableWidget::cellDoubleClicked, this,
          [this](int rang, int) { ChoisirOption(rang); });
  // Hidden until Actualiser has a student to show.
  PanelEleveIdent->hide();
}

// Each item carries its record number as data, and the optional blank first item carries 0. The
// write methods rely on that number, not on the item's position.
void TFicheAffichageInfosEleveIdent::RemplirChoix(QComboBox* combo, TChampEleve champ,
                                                  bool videEnTete) {
  combo->clear();
  if (videEnTete) combo->addItem(QString(), 0u);
  for (const std::uint32_t n : I::ChoixDuChamp(champ))
    combo->addItem(VersQString(I::TexteChoix(champ, n)), n);
}

// Selects the item whose data equals the stored value. If there is none, the blank item is chosen
// when the combo has one, otherwise nothing: a stored 7 missing from the list gives index 0 with a
// blank and -1 without. With no student the index is -1 in both cases.
void TFicheAffichageInfosEleveIdent::SelectionnerChoix(QComboBox* combo, TChampEleve champ,
                                                       bool videEnTete) {
  const std::uint32_t valeur = eleve_ != 0 ? I::ValeurChamp(eleve_, champ) : 0;
  int item = videEnTete && eleve_ != 0 ? 0 : -1;
  for (int i = 0; i < combo->count(); ++i)
    if (valeur != 0 && combo->itemData(i).toUInt() == valeur) item = i;
  combo->setCurrentIndex(item);
}

// Rereads the selection, sets what may be edited and refills everything. After this call eleve_
// can be another student than before, which is why methods that wait for the user keep their own
// copy.
void TFicheAffichageInfosEleveIdent::Actualiser() {
  eleve_ = FicAffInfosEleveIdent::EleveSelectionne();
  const bool actif = eleve_ != 0;
  PanelEleveIdent->setVisible(actif);
  PanelEleveIdent->setEnabled(actif);
  // In consultation mode the fields remain visible but disabled, and the buttons that open the
  // reference lists disappear.
  const bool modifiable = !WinFichier::EnConsultation();
  for (QWidget* w : std::initializer_list<QWidget*>{
           RBFeminin, RBMasculin, CBEleveRedoublant, ZemPanelNom, ZemPanelPrenoms,
           ZemPanelDateNaissance, ZemPanelEmail, CBLieuNaissance, CBNationalite,
           ZemPanelNumeroNational, CBFormationAC, CBRegime, CBRegimeSortie, CheckBoxSMS,
           MaskPortable, ZemPanelAdresse1, ZemPanelAdresse2, ZemPanelCP, ComboBoxVille,
           ListeOptions})
    w->setEnabled(modifiable);
  for (QWidget* w : std::initializer_list<QWidget*>{BtnLieuNaissance, BtnNationalite, BtnFormationAC,
                                                    BtnRegime, BtnRegimeSortie})
    w->setVisible(modifiable);
  RafraichirContenu();
}

// Reloads the lists first and then the values, since a selection can only be made among items
// already present. The flag stays up from the first line to the last, so an early return added in
// between would leave all the write handlers blocked.
void TFicheAffichageInfosEleveIdent::RafraichirContenu() {
  remplissage_ = true;
  using C = TChampEleve;
  RemplirChoix(CBLieuNaissance, C::Lieu, true);
  RemplirChoix(CBNationalite, C::Pays, true);
  RemplirChoix(CBFormationAC, C::MEF, true);
  RemplirChoix(CBRegime, C::Regime, false);
  RemplirChoix(CBRegimeSortie, C::RegimeSortie, false);
  ComboBoxVille->clear();
  for (const std::uint32_t v : I::ChoixDuChamp(C::Ville))
    ComboBoxVille->addItem(VersQString(I::TexteChoix(C::Ville, v)), v);
  const auto montrer = [this](QLineEdit* e, C champ, bool blanc) {
    const std::string t = eleve_ != 0 ? I::TexteChamp(eleve_, champ) : std::string();
    e->setText(VersQString(blanc && !t.empty() ? " " + t : t));
    // Marks the text as coming from the program, so leaving the field without typing writes
    // nothing.
    e->setModified(false);
  };
  montrer(ZemPanelNom, C::Nom, false);
  montrer(ZemPanelPrenoms, C::Prenom, false);
  montrer(ZemPanelEmail, C::Email, false);
  montrer(ZemPanelNumeroNational, C::NumeroNational, false);
  montrer(ZemPanelAdresse1, C::Adresse1, false);
  montrer(ZemPanelAdresse2, C::Adresse2, false);
  montrer(ZemPanelCP, C::CodePostal, false);
  montrer(MaskPortable, C::Telephone, false);
  std::string date;
  // The order of the tests counts: AllerAuEleve must succeed before the buffer is read, or the
  // date could be that of another record. A date of 0 leaves the field empty.
  if (eleve_ != 0 && WinEleve::AllerAuEleve(eleve_) && WinEleve::Unite().Tampon()->Date > 0)
    date = WinEleve::TexteDateEleveCourant();
  ZemPanelDateNaissance->setText(VersQString(date));
  ZemPanelDateNaissance->setModified(false);
  // With no student the value is 2, which matches neither button.
  const std::uint32_t sexe = eleve_ != 0 ? I::ValeurChamp(eleve_, C::Sexe) : 2;
  // Qt does not let the checked button of an exclusive pair be unchecked from code. Exclusivity is
  // lifted for the moment so that both can be cleared, then restored for the user's clicks.
  RBMasculin->setAutoExclusive(false);
  RBFeminin->setAutoExclusive(false);
  RBMasculin->setChecked(eleve_ != 0 && sexe == 0);
  RBFeminin->setChecked(eleve_ != 0 && sexe == 1);
  RBMasculin->setAutoExclusive(true);
  RBFeminin->setAutoExclusive(true);
  CBEleveRedoublant->setChecked(eleve_ != 0 && I::ValeurChamp(eleve_, C::Redoublant) != 0);
  CheckBoxSMS->setChecked(eleve_ != 0 && I::ValeurChamp(eleve_, C::AvecSMS) != 0);
  SelectionnerChoix(CBLieuNaissance, C::Lieu, true);
  SelectionnerChoix(CBNationalite, C::Pays, true);
  SelectionnerChoix(CBFormationAC, C::MEF, true);
  SelectionnerChoix(CBRegime, C::Regime, false);
  SelectionnerChoix(CBRegimeSortie, C::RegimeSortie, false);
  SelectionnerChoix(ComboBoxVille, C::Ville, false);
  // With no matching item the edit line is emptied, so the town of the student shown before does
  // not remain.
  if (ComboBoxVille->currentIndex() < 0) ComboBoxVille->setEditText(QString());

  // Options: twelve rows for a student, none otherwise.
  ListeOptions->setRowCount(eleve_ != 0 ? static_cast<int>(I::NombreOptions) : 0);
  QFont gras = ListeOptions->font();
  gras.setBold(true);
  for (int r = 0; r < ListeOptions->rowCount(); ++r) {
    // Options are numbered from 1 and rows from 0: row 0 shows option 1. A subject number of 0
    // leaves the code and label cells blank but keeps the row, so it can still be double-clicked
    // to set an option.
    const std::uint32_t m = I::MatiereOption(eleve_, static_cast<std::uint32_t>(r + 1));
    auto* titre = new QTableWidgetItem(
        VersQString(Traduire("FicAffInfosEleveIdentOption") + std::to_string(r + 1)));
    titre->setFont(gras);
    // The table owns its items and deletes the one it replaces, so refilling the same rows does
    // not pile them up.
    ListeOptions->setItem(r, 0, titre);
    ListeOptions->setItem(r, 1, new QTableWidgetItem(
                                    m ? VersQString(WinMatiere::CodeMatiere(m)) : QString()));
    ListeOptions->setItem(r, 2, new QTableWidgetItem(
                                    m ? VersQString(WinMatiere::LibelleMatiere(m)) : QString()));
    ListeOptions->setRowHeight(r, 18);
  }
  if (ListeOptions->rowCount() > 0) ListeOptions->scrollToTop();

  // The class is display only; 0 means the student has none and leaves the field empty.
  const std::uint32_t classe = eleve_ != 0 ? I::ClasseDeLEleve(eleve_) : 0;
  ZemPanelClasse->setText(classe != 0 ? VersQString(" " + WinAffRessource::LibelleRessource(
                                                              2, classe, 0, false))
                                      : QString());
  ListeParties->clear();
  if (eleve_ != 0)
    for (const auto& [genre, partie] : I::PartiesDeLEleve(eleve_))
      ListeParties->addItem(VersQString(WinAffRessource::LibelleRessource(genre, partie, 0, false)));
  // The parts list as wide as its column, and the scroll bar's room from six rows.
  ListeParties->setFixedWidth(188 + (ListeParties->count() >= 6 ? 21 : 5));
  remplissage_ = false;
}

// After a successful write the students list is refreshed as well, since it may show the changed
// value. After a refused one only the sheet is, which puts the stored value back in place of what
// was entered.
void TFicheAffichageInfosEleveIdent::ApresEcriture(bool reussi) {
  if (reussi) FicAffInfosEleveIdent::ActualiserAvecListe();
  else
    FicAffInfosEleveIdent::Actualiser();
}

// Writes a text field if the user really changed it. The modified mark is cleared before the
// write, so a second editingFinished, for instance when the refresh moves the focus, does not
// write again.
void TFicheAffichageInfosEleveIdent::EcrireTexte(QLineEdit* edit, TChampEleve champ) {
  if (remplissage_ || eleve_ == 0 || !edit->isModified()) return;
  edit->setModified(false);
  // Leading blanks are removed from these four fields only: two blanks before AB become AB in the
  // name, while an address keeps its blanks.
  std::string t = DepuisQString(edit->text());
  // Names, e-mail and national number are shown after one blank.
  while (!t.empty() && t.front() == ' ' &&
         (champ == TChampEleve::Nom || champ == TChampEleve::Prenom ||
          champ == TChampEleve::Email || champ == TChampEleve::NumeroNational))
    t.erase(t.begin());
  const I::TEcriture r = I::EcrireTexte(eleve_, champ, t);
  ApresEcriture(r == I::TEcriture::Ecrit);
}

// Opens the date entry over the field. Returns false when it cannot open or is given up, and true
// once a date is confirmed, even if the write is then refused.
bool TFicheAffichageInfosEleveIdent::SaisirDateNaissance() {
  if (remplissage_ || eleve_ == 0 || WinFichier::EnConsultation() ||
      !ZemPanelDateNaissance->isVisible())
    return false;
  // Read once, so the starting date and the reference day passed to EcrireDateNaissance agree even
  // around midnight. It is the proposed date when the student has none.
  const TDateTime aujourdhui = zem::Date();
  TDateTime date = aujourdhui;
  if (WinEleve::AllerAuEleve(eleve_) && WinEleve::Unite().Tampon()->Date > 0)
    date = WinEleve::Unite().Tampon()->Date;
  // Copied before the entry opens, so the date goes to the student it was opened for even if a
  // refresh changes eleve_ meanwhile.
  const std::uint32_t eleve = eleve_;
  // The field's geometry is in its parent's coordinates, so the parent is the widget that has to
  // be passed with it.
  if (!XebsSkinDateEdit::SaisirDate(ZemPanelDateNaissance->parentWidget(),
                                    ZemPanelDateNaissance->geometry(), date, 0, 0))
    return false;
  ApresEcriture(I::EcrireDateNaissance(eleve, date, aujourdhui) == I::TEcriture::Ecrit);
  return true;
}

bool TFicheAffichageInfosEleveIdent::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ZemPanelDateNaissance && e->type() == QEvent::MouseButtonDblClick) {
    SaisirDateNaissance();
    // Consumes the double-click, so the edit does not also select text with it.
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheAffichageInfosEleveIdent::ChoixChange(QComboBox* combo, TChampEleve champ,
                                                 bool videEnTete) {
  if (remplissage_ || eleve_ == 0 || combo->currentIndex() < 0) return;
  (void)videEnTete;
  // The blank item holds 0, so choosing it writes 0 to the field.
  const std::uint32_t n = combo->currentData().toUInt();
  ApresEcriture(I::EcrireValeur(eleve_, champ, n) == I::TEcriture::Ecrit);
}

// Opens the full list behind a combo and gives the student the record chosen there. Whether or not
// the list was confirmed, the combo is refilled and the displays refreshed, since records can be
// added, renamed or removed in it.
void TFicheAffichageInfosEleveIdent::EditerReference(QComboBox* combo, TChampEleve champ,
                                                     bool videEnTete, int genreListe) {
  if (eleve_ == 0 || WinFichier::EnConsultation()) return;
  // Kept for the write below, as eleve_ may change while the list is open.
  const std::uint32_t eleve = eleve_;
  if (FicLstEdition::Editer(static_cast<WinLstEdition::GenreListeEdition>(genreListe))) {
    // The record chosen in the list is its table's current record.
    std::uint32_t choisi = 0;
    // Each field reads the current record of its own table. A field added to the combos needs a
    // case here too, otherwise choisi stays 0 and the choice is not written.
    switch (champ) {
      case TChampEleve::Lieu: choisi = WinLieu::Unite().NumeroCourant(); break;
      case TChampEleve::Pays: choisi = WinPays::Unite().NumeroCourant(); break;
      case TChampEleve::MEF: choisi = WinMEF::Unite().NumeroCourant(); break;
      case TChampEleve::Regime: choisi = WinRegime::Unite().NumeroCourant(); break;
      case TChampEleve::RegimeSortie: choisi = WinRegimeSortie::Unite().NumeroCourant(); break;
      default: break;
    }
    // The result is not tested because the refresh at the end shows the stored value in either
    // case.
    if (choisi != 0) I::EcrireValeur(eleve, champ, choisi);
  }
  // The list may have changed: the combo filled again.
  remplissage_ = true;
  // The flag is raised around the refill for the same reason as in RafraichirContenu.
  RemplirChoix(combo, champ, videEnTete);
  SelectionnerChoix(combo, champ, videEnTete);
  remplissage_ = false;
  FicAffInfosEleveIdent::ActualiserAvecListe();
}

// Trims the typed town and writes it only when it differs from the stored text. An emptied field
// counts as a change if a town was stored.
void TFicheAffichageInfosEleveIdent::ComboBoxVilleExit() {
  if (remplissage_ || eleve_ == 0) return;
  const std::string texte = DepuisQString(ComboBoxVille->currentText().trimmed());
  const std::string actuel = I::TexteChamp(eleve_, TChampEleve::Ville);
  if (texte == actuel) return;
  ApresEcriture(I::EcrireVille(eleve_, texte) == I::TEcriture::Ecrit);
}

// Lets the user pick the subject of one option row; the row is counted from 0 and the option from
// 1, so row 2 changes option 3. Does nothing in consultation mode or when no chooser has been
// supplied.
void TFicheAffichageInfosEleveIdent::ChoisirOption(int ligne) {
  if (eleve_ == 0 || WinFichier::EnConsultation() || !FicAffInfosEleveIdent::Services.ChoisirMatiere)
    return;
  // The subjects' chooser, low on the left third of the screen.
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  // Without a screen a 1024 by 768 one is assumed, which puts the chooser at 341, 512 with a size
  // of 110 by 300.
  const QRect e = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
  const QRect ici(e.left() + e.width() / 3, e.top() + 2 * (e.height() / 3), 110, 300);
  std::uint32_t matiere = 0;
  // False means the chooser was given up and the option stays as it is; true with subject 0 is a
  // choice, the one that removes the option.
  if (!FicAffInfosEleveIdent::Services.ChoisirMatiere(ici, matiere)) return;
  // No subject takes the row's option away.
  ModifierOption(ligne + 1, matiere != 0 ? matiere : WinMatiere::NumeroMatiereParDefaut());
}

// Takes the option number counted from 1. The refresh follows whatever the outcome, so the table
// shows what is stored.
void TFicheAffichageInfosEleveIdent::ModifierOption(int ordre, std::uint32_t matiere) {
  if (eleve_ == 0) return;
  I::ModifierOption(eleve_, static_cast<std::uint32_t>(ordre), matiere);
  FicAffInfosEleveIdent::ActualiserAvecListe();
}

namespace FicAffInfosEleveIdent {

// Moves a panel into a host. It leaves its old layout before changing parent, and stays hidden so
// the caller can fill it before showing it.
void PreterPanneau(QWidget* panneau, QWidget* hote) {
  panneau->hide();
  if (panneau->parentWidget() && panneau->parentWidget()->layout())
    panneau->parentWidget()->layout()->removeWidget(panneau);
  panneau->setParent(hote);
  // The first loan to a host creates its layout; later ones find it and reuse it.
  auto* l = qobject_cast<QVBoxLayout*>(hote->layout());
  if (!l) {
    l = new QVBoxLayout(hote);
    l->setContentsMargins(0, 0, 0, 0);
  }
  l->addWidget(panneau, 1);
}

// Makes the form the panel's parent again, so the panel is destroyed with the form and does not
// stay behind in the host.
void RendrePanneau(QWidget* panneau, QWidget* forme) {
  panneau->hide();
  if (panneau->parentWidget() && panneau->parentWidget()->layout())
    panneau->parentWidget()->layout()->removeWidget(panneau);
  panneau->setParent(forme);
}

std::uint32_t EleveSelectionne() {
  TGardePosition garde(WinEleve::Unite());
  // Going to the first selected student makes it the table's current record. Its number is read
  // while garde is still alive, as the returned value is computed before local objects are
  // destroyed.
  return WinAffEleve::AllerAuNiemeEleveSelectionne(1) ? WinEleve::Unite().NumeroCourant() : 0;
}

// Creates a new form for each loan. A call while one is attached is ignored, even for another
// host, so Detacher has to come first.
void Attacher(QWidget* hote) {
  if (sheetAttache) return;
  if (Fiche) {
    delete Fiche;
    Fiche = nullptr;
  }
  // Set before the refresh below, which goes through EstAttache and would otherwise leave the new
  // panel unfilled.
  sheetAttache = true;
  Fiche = new TFicheAffichageInfosEleveIdent;
  PreterPanneau(Fiche->PanelInfosEleveIdent, hote);
  ActualiserAvecListe();
  // Shown last, once the fields hold the student's values.
  Fiche->PanelInfosEleveIdent->show();
}

// Can be called at any time: with nothing attached it only resets the flag. Otherwise the panel
// returns to its form, which is then released.
void Detacher() {
  if (!sheetAttache || !Fiche) {
    sheetAttache = false;
    return;
  }
  RendrePanneau(Fiche->PanelInfosEleveIdent, Fiche);
  // Freed at the next turn of the loop: the click that left may still be
  // running in it.
  Fiche->deleteLater();
  // Cleared at once although the form still exists, so refreshes in the meantime skip it and
  // Attacher can create another.
  Fiche = nullptr;
  sheetAttache = false;
}

bool EstAttache() { return sheetAttache && Fiche; }

// Does nothing without an attached sheet, so callers need not check first.
void Actualiser() {
  if (EstAttache()) Fiche->Actualiser();
}

// The list comes first because its refresh may change the selection, which the sheet then reads.
// The list's callback is optional.
void ActualiserAvecListe() {
  if (WinAffEleve::Services.ActualiserListe) WinAffEleve::Services.ActualiserListe(false);
  Actualiser();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesInfosEleveIdent);
  Crochets::Declarer("FicAffInfosEleveIdent::Services", "zem_ui_groups_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirMatiere, "FicMatie")});
}

// Deletes the form immediately, unlike Detacher, which waits for the event loop.
void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  sheetAttache = false;
}

}  // namespace FicAffInfosEleveIdent
}  // namespace zem
