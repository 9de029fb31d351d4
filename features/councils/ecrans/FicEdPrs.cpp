/*
 * Lets the user choose, and for participants also create, rename and delete, the people or rooms
 * to be put in councils. Every row of the list stands for the record at the same rank in lignes_,
 * and Remplir rebuilds both together after each change, which also puts back the stored text when
 * an entry is refused. Edits reach the tables from the keyboard, a double click or the creation
 * row, through methods that refuse them in consultation. Teachers and rooms follow a separate
 * path, since they are resources and cannot be edited here. ChoisirParticipantsConseil runs this
 * dialog, while ChoisirEleves uses the shared selection list instead.
 */
#include "features/councils/ecrans/FicEdPrs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "features/services/selection/FicLstSelection.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace EC = WinEdCns;

const Traduction::TTexte TextesEditionPresidents[] = {
    {"FicEdPrsCaption", "Edition des présidents"},
    {"FicEdPrsRubPresidentConseil", "Présidents"},
    {"FicEdPrsRubEleveConseil", "Délégués des élèves"},
    {"FicEdPrsRubParentDEleveConseil", "Délégués des parents d'élèves"},
    {"FicEdPrsRubAutreConseil", "Autres participants"},
    {"FicEdPrsRubProfesseurs", "Professeurs"},
    {"FicEdPrsRubSalles", "Salles"},
    {"FicEdPrsBtnFermer", "Fermer"},
    {"FicEdPrsBtnValider", "Valider"},
    {"FicEdPrsNouveau", "Nouveau"},
    {"FicEdPrsNomDansLste", "Ce nom est déjà dans la liste."},
    {"FicEdPrsCivilite", "Civilité"},
    {"FicEdPrsBoutonAnnuler", "Annuler"},
    {"FicEdPrsTitreCivilite", "Civ."},
    {"FicEdPrsTitreNom", "Nom"},
    {"FicEdPrsTitreFonction", "Fonction"},
    {"WinAffElevePasEleve", "La base ne contient aucun élève."},
};

// Any section not named here gets the title of the rooms, so a new section needs its own case.
const char* CleTitre(std::uint8_t section) {
  switch (section) {
    case EC::SectionPresident: return "FicEdPrsRubPresidentConseil";
    case EC::SectionEleves: return "FicEdPrsRubEleveConseil";
    case EC::SectionParents: return "FicEdPrsRubParentDEleveConseil";
    case EC::SectionAutres: return "FicEdPrsRubAutreConseil";
    case EC::SectionProfesseurs: return "FicEdPrsRubProfesseurs";
    default: return "FicEdPrsRubSalles";
  }
}

// Parts the two kinds of section: resources, which are only chosen, and participants, which can
// also be made, edited and deleted. The methods below test it before they ask for a participant
// genre.
bool EstSectionRessource(std::uint8_t section) {
  return section == EC::SectionProfesseurs || section == EC::SectionSalles;
}

// The table a section lists.
TUniteTable* UniteDeSection(std::uint8_t section) {
  if (section == EC::SectionProfesseurs) return UniteTable::Trouver("PROFESSEUR");
  if (section == EC::SectionSalles) return UniteTable::Trouver("SALLE");
  return WinParticipantConseil::UniteParticipantConseil(EC::GenreParticipantDeSection(section));
}

// Gives the name as the list shows it. Renommer compares the typed text with this same result to
// tell whether anything changed.
std::string NomDeLigne(std::uint8_t section, std::uint32_t n) {
  if (section == EC::SectionProfesseurs) return WinAffRessource::NomRessource(0, n, 2, 0);
  if (section == EC::SectionSalles) return WinAffRessource::NomRessource(4, n, 0, 0);
  std::string nom;
  WinParticipantConseil::NomParticipantConseil(EC::GenreParticipantDeSection(section), n, nom);
  return nom;
}

// Free at the time of every selected council.
bool Libre(std::uint8_t section, std::uint32_t n, const std::vector<std::uint32_t>& conseils) {
  // Participants are asked about in one call for the whole list, resources council by council.
  if (!EstSectionRessource(section)) return EC::LibrePourLesConseils(section, n, conseils);
  const std::uint8_t genre = EC::GenreRessourceDeSection(section);
  // One clash is enough: with councils 5 and 9, a teacher occupied only at 9 is not free. With no
  // council selected the loop does not run and the resource counts as free.
  for (const std::uint32_t c : conseils)
    if (EC::RessourceOccupee(genre, n, c)) return false;
  return true;
}

}  // namespace

// The list of councils is moved into conseils_, so the body and the later methods must read the
// member and not the parameter, which no longer holds it.
TFicheEditionPresidents::TFicheEditionPresidents(std::uint8_t section, bool ajout,
                                                 std::vector<std::uint32_t> conseils,
                                                 std::uint32_t classe, QWidget* parent)
    : QDialog(parent), section_(section), ajout_(ajout), conseils_(std::move(conseils)),
      classe_(classe) {
  setObjectName(QStringLiteral("FicheEditionPresidents"));
  setWindowTitle(VersQString(Traduire(CleTitre(section))));
  auto* colonne = new QVBoxLayout(this);
  LigneNouveau = new QLineEdit(this);
  LigneNouveau->setObjectName(QStringLiteral("LigneNouveau"));
  LigneNouveau->setPlaceholderText(VersQString(Traduire("FicEdPrsNouveau")));
  LigneNouveau->setMaxLength(30);
  // Teachers and rooms are made in their own lists.
  LigneNouveau->setVisible(!EstSectionRessource(section));
  colonne->addWidget(LigneNouveau);
  ListeParticipants = new QTreeWidget(this);
  ListeParticipants->setObjectName(QStringLiteral("ListeParticipants"));
  ListeParticipants->setRootIsDecorated(false);
  ListeParticipants->setAllColumnsShowFocus(true);
  // Presidents, parent delegates and other participants have a civility;
  // other participants a function.
  const bool civilite = section == EC::SectionPresident || section == EC::SectionParents ||
                        section == EC::SectionAutres;
  QStringList titres;
  std::vector<int> largeurs;
  if (civilite) {
    colonneCivilite_ = 0;
    titres << VersQString(Traduire("FicEdPrsTitreCivilite"));
    largeurs.push_back(40);
  }
  // A column's index is the number of titles already added. Other participants get 0, 1 and 2 for
  // civility, name and function; presidents get 0 and 1; students, teachers and rooms have the
  // name at 0. An absent column keeps -1, which matches no real column in the later comparisons.
  colonneNom_ = static_cast<int>(titres.size());
  titres << VersQString(Traduire("FicEdPrsTitreNom"));
  largeurs.push_back(section == EC::SectionAutres ? 100 : section == EC::SectionEleves ? 240 : 200);
  if (section == EC::SectionAutres) {
    colonneFonction_ = static_cast<int>(titres.size());
    titres << VersQString(Traduire("FicEdPrsTitreFonction"));
    largeurs.push_back(100);
  }
  ListeParticipants->setColumnCount(static_cast<int>(titres.size()));
  ListeParticipants->setHeaderLabels(titres);
  for (std::size_t i = 0; i < largeurs.size(); ++i)
    ListeParticipants->setColumnWidth(static_cast<int>(i), largeurs[i]);
  // One president, one room, one replacement; several otherwise.
  const bool plusieurs = ajout && section != EC::SectionPresident && section != EC::SectionSalles;
  // The mode is fixed here for the life of the dialog; Choisis reads whatever selection it allows.
  ListeParticipants->setSelectionMode(plusieurs ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
  colonne->addWidget(ListeParticipants);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  BtnFermer = new QPushButton(VersQString(Traduire("FicEdPrsBtnFermer")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnValider = new QPushButton(VersQString(Traduire("FicEdPrsBtnValider")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  // Return on the creation row makes the participant: no button of the
  // window takes it.
  for (QPushButton* b : {BtnFermer, BtnValider}) {
    // Buttons in a dialog are auto-default unless told otherwise, so both settings have to be
    // turned off.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  boutons->addWidget(BtnFermer);
  boutons->addWidget(BtnValider);
  colonne->addLayout(boutons);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
  connect(ListeParticipants, &QTreeWidget::itemSelectionChanged, this,
          [this] { MettreAJourValider(); });
  // A double click validates, but in the civility's column, where it offers
  // the civilities.
  connect(ListeParticipants, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int c) {
    if (c == colonneCivilite_)
      ChoisirCivilite(ListeParticipants->indexOfTopLevelItem(item));
    else if (BtnValider->isEnabled())
      accept();
  });
  connect(LigneNouveau, &QLineEdit::returnPressed, this, [this] { CreerDepuisLaLigneNouvelle(); });
  if (!EstSectionRessource(section)) {
    // Only the edit key opens a cell. The double click is left out because it already validates or
    // offers the civilities.
    ListeParticipants->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // The filter is set for participants only, so Delete and F2 in the lists of teachers and rooms
    // never reach the code that edits.
    ListeParticipants->installEventFilter(this);
    connect(ListeParticipants, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int c) { CelluleModifiee(item, c); });
  }
  // Called after the columns and signals are in place, since it writes into those columns and sets
  // the state of Valider.
  Remplir(0);
  int largeur = 40;
  for (const int l : largeurs) largeur += l;
  // The margin of 40 is added to the column widths. Other participants need 40 + 40 + 100 + 100 =
  // 280, so the minimum of 320 applies.
  resize(std::max(320, largeur), 380);
}

// Reads the section's table again and rebuilds the rows. The record given in choisi is selected
// again if it is still listed, which keeps the user's place after an edit; 0 is passed when there
// is none to keep.
void TFicheEditionPresidents::Remplir(std::uint32_t choisi) {
  // Writing a text, a colour or a flag makes the tree send itemChanged. While this is set,
  // CelluleModifiee ignores the signal and does not take the filling for an entry by the user.
  remplissage_ = true;
  ListeParticipants->clear();
  lignes_.clear();
  TUniteTable* u = UniteDeSection(section_);
  if (!u || !u->Handle()) return;
  // The walk only gathers the numbers, leaving out the default record; names and civilities are
  // read afterwards, when the table is no longer being walked.
  u->Parcourir(3, [&] {
    if (u->EstParDefaut()) return false;
    const std::uint32_t n = u->NumeroCourant();
    // Student delegates: those of the class of the councils.
    if (section_ == EC::SectionEleves && WinEleveConseil::ClasseEleveConseil(n) != classe_)
      return false;
    lignes_.push_back(n);
    return false;
  });
  // lignes_ must be complete before the first row is made: selecting a row can call
  // MettreAJourValider at once, and Choisis then looks up lignes_ by row.
  for (const std::uint32_t n : lignes_) {
    auto* item = new QTreeWidgetItem(ListeParticipants);
    item->setText(colonneNom_, VersQString(NomDeLigne(section_, n)));
    TRessourceConvoquee r;
    // Resources have no participant line to read. For the others, a civility of 0 leaves its cell
    // blank.
    if (!EstSectionRessource(section_) &&
        WinAffParticipantConseil::LireLigneParticipant({EC::GenreParticipantDeSection(section_), n}, r)) {
      if (colonneCivilite_ >= 0 && r.Civilite != 0 && WinCivilite::Unite().Handle())
        item->setText(colonneCivilite_, VersQString(WinCivilite::LibelleCivilite(r.Civilite)));
      if (colonneFonction_ >= 0) item->setText(colonneFonction_, VersQString(r.Fonction));
    }
    // The colour is worked out when the list is filled and stays until the next filling.
    const QColor couleur = Libre(section_, n, conseils_) ? QColor(0, 140, 0) : QColor(200, 0, 0);
    for (int c = 0; c < ListeParticipants->columnCount(); ++c) item->setForeground(c, couleur);
    // Tree items are not editable by default. The flag covers the whole row, including the
    // civility, which is why eventFilter takes F2 in that column.
    if (!EstSectionRessource(section_) && !WinFichier::EnConsultation())
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (n == choisi) item->setSelected(true);
  }
  remplissage_ = false;
  MettreAJourValider();
}

bool TFicheEditionPresidents::SupprimerChoisis() {
  if (EstSectionRessource(section_) || WinFichier::EnConsultation()) return false;
  if (!EC::SupprimerChoisis(section_, Choisis())) return false;
  // The numbers held in lignes_ may now name deleted records, so the list is read again before
  // anything else uses them.
  Remplir(0);
  return true;
}

// Changes the name through the participant's model, then fills the list again whatever the
// outcome: the cell already holds the typed text, and only a new filling shows what the table
// really has.
bool TFicheEditionPresidents::Renommer(int rang, const std::string& nom) {
  if (rang < 0 || rang >= static_cast<int>(lignes_.size()) || WinFichier::EnConsultation()) return false;
  const std::uint32_t n = lignes_[static_cast<std::size_t>(rang)];
  const WinAffParticipantConseil::TParticipant p{EC::GenreParticipantDeSection(section_), n};
  if (nom.empty() || nom == NomDeLigne(section_, n) || !WinAffParticipantConseil::ModifierNom(p, nom)) {
    // The beep is for a real refusal. An empty entry, or the same name typed again, just puts the
    // row back silently.
    if (!nom.empty() && nom != NomDeLigne(section_, n)) QApplication::beep();
    Remplir(n);
    return false;
  }
  // The base is marked as modified only once the change has been made; the refusals above leave
  // before this.
  UniteTable::SignalerBaseModifiee();
  Remplir(n);
  return true;
}

void TFicheEditionPresidents::CelluleModifiee(QTreeWidgetItem* item, int colonne) {
  if (remplissage_) return;
  const int rang = ListeParticipants->indexOfTopLevelItem(item);
  const std::string texte = DepuisQString(item->text(colonne).trimmed());
  // The function column is -1 where it does not exist, so only other participants can reach
  // DonnerFonction from here.
  if (colonne == colonneNom_)
    Renommer(rang, texte);
  else if (colonne == colonneFonction_)
    DonnerFonction(rang, texte);
  else if (rang >= 0)
    Remplir(lignes_[static_cast<std::size_t>(rang)]);  // the civility is chosen, never typed
}

bool TFicheEditionPresidents::DonnerCivilite(int rang, std::uint32_t civilite) {
  // The column test also stands for the section: only presidents, parent delegates and other
  // participants have a civility column.
  if (colonneCivilite_ < 0 || rang < 0 || rang >= static_cast<int>(lignes_.size()) ||
      WinFichier::EnConsultation())
    return false;
  const std::uint32_t n = lignes_[static_cast<std::size_t>(rang)];
  const bool fait =
      WinAffParticipantConseil::ModifierCivilite({EC::GenreParticipantDeSection(section_), n}, civilite);
  if (fait) UniteTable::SignalerBaseModifiee();
  Remplir(n);
  return fait;
}

bool TFicheEditionPresidents::DonnerFonction(int rang, const std::string& fonction) {
  if (colonneFonction_ < 0 || rang < 0 || rang >= static_cast<int>(lignes_.size()) ||
      WinFichier::EnConsultation())
    return false;
  const std::uint32_t n = lignes_[static_cast<std::size_t>(rang)];
  TRessourceConvoquee r;
  const WinAffParticipantConseil::TParticipant p{EC::GenreParticipantDeSection(section_), n};
  // Compared on the first 16 characters, the length a function can have. If 20 characters are
  // typed and the first 16 equal the stored function, nothing has changed: the row is put back and
  // neither the table nor the user is disturbed.
  if (WinAffParticipantConseil::LireLigneParticipant(p, r) && r.Fonction == fonction.substr(0, 16)) {
    Remplir(n);
    return false;
  }
  // The full text is passed on here, not the shortened one used for the comparison.
  const bool fait = WinAffParticipantConseil::ModifierFonction(p, fonction);
  if (fait) {
    UniteTable::SignalerBaseModifiee();
  } else {
    QApplication::beep();
    VclDialogue::AfficherMessage(true, Traduire("FicEdPrsNomDansLste"), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  }
  Remplir(n);
  return fait;
}

void TFicheEditionPresidents::ChoisirCivilite(int rang) {
  if (colonneCivilite_ < 0 || rang < 0 || rang >= static_cast<int>(lignes_.size()) ||
      WinFichier::EnConsultation())
    return;
  // This list must stay as it is while the menu is open, since the actions hold positions in it
  // and not record numbers.
  const std::vector<std::uint32_t> civilites = WinAffParticipantConseil::CivilitesParLibelle();
  QMenu menu(ListeParticipants);
  menu.setObjectName(QStringLiteral("MenuCivilitesChoix"));
  menu.addSection(VersQString(Traduire("FicEdPrsCivilite")));
  for (std::size_t i = 0; i < civilites.size(); ++i)
    menu.addAction(VersQString(WinCivilite::LibelleCivilite(civilites[i])))->setData(static_cast<int>(i));
  menu.addSeparator();
  // Marked -1, the value also used when the menu is closed without a choice, so both end with
  // nothing changed.
  menu.addAction(VersQString(Traduire("FicEdPrsBoutonAnnuler")))->setData(-1);
  QTreeWidgetItem* item = ListeParticipants->topLevelItem(rang);
  const QRect cellule = ListeParticipants->visualItemRect(item);
  // The menu opens under the row. The rectangle is in the viewport's coordinates, so the viewport,
  // not the tree, converts it to the screen's.
  QAction* choix = menu.exec(ListeParticipants->viewport()->mapToGlobal(cellule.bottomLeft()));
  const int i = choix ? choix->data().toInt() : -1;
  // With the civilities 4 and 7 offered, choosing the second gives i = 1 and the row receives 7.
  if (i >= 0) DonnerCivilite(rang, civilites[static_cast<std::size_t>(i)]);
}

bool TFicheEditionPresidents::eventFilter(QObject* o, QEvent* e) {
  if (o == ListeParticipants && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    // An entry in progress has the keys: the list has them only outside it.
    SupprimerChoisis();
    // The key is consumed even when nothing was deleted, so the tree does not handle it as well.
    return true;
  }
  // F2 in the civility's column offers the civilities: none is typed.
  if (o == ListeParticipants && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 && colonneCivilite_ >= 0 &&
      ListeParticipants->currentColumn() == colonneCivilite_) {
    ChoisirCivilite(ListeParticipants->indexOfTopLevelItem(ListeParticipants->currentItem()));
    // Consumed so that the tree does not open a text editor on the civility. In the other columns
    // F2 passes through and starts the ordinary edit.
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Goes through the rows from top to bottom, so the order of the clicks is lost: with the records
// 12, 15 and 20 listed, choosing 20 and then 12 gives 12, 20.
std::vector<std::uint32_t> TFicheEditionPresidents::Choisis() const {
  std::vector<std::uint32_t> choisis;
  for (int i = 0; i < ListeParticipants->topLevelItemCount(); ++i)
    if (ListeParticipants->topLevelItem(i)->isSelected())
      choisis.push_back(lignes_[static_cast<std::size_t>(i)]);
  return choisis;
}

// Runs at each selection change and after each filling. A teacher or room needs only to be chosen,
// outside consultation; its occupation shows in its colour but does not block the button. For
// participants the decision is left to ValiderPermis, which receives the chosen records and the
// councils.
void TFicheEditionPresidents::MettreAJourValider() {
  const std::vector<std::uint32_t> choisis = Choisis();
  const bool consultation = WinFichier::EnConsultation();
  if (EstSectionRessource(section_))
    BtnValider->setEnabled(!choisis.empty() && !consultation);
  else
    BtnValider->setEnabled(EC::ValiderPermis(section_, choisis, conseils_, consultation));
}

bool TFicheEditionPresidents::CreerDepuisLaLigneNouvelle() {
  const std::string nom = DepuisQString(LigneNouveau->text().trimmed());
  if (nom.empty() || WinFichier::EnConsultation()) return false;
  bool cree = false;
  switch (section_) {
    case EC::SectionPresident: cree = WinPresidentConseil::CreerPresidentConseil(nom); break;
    // A student delegate is made in the class of the councils; with another class, Remplir would
    // filter the new record out.
    case EC::SectionEleves: cree = WinEleveConseil::CreerEleveConseil(nom, classe_); break;
    case EC::SectionParents: cree = WinParentDEleveConseil::CreerParentDEleveConseil(nom); break;
    case EC::SectionAutres:
      cree = WinAutreParticipantConseil::CreerAutreParticipantConseil(nom);
      break;
    default: return false;
  }
  if (!cree) {
    QApplication::beep();
    VclDialogue::AfficherMessage(true, Traduire("FicEdPrsNomDansLste"), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    // The typed name stays in the field so that it can be corrected; it is cleared only after a
    // success.
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  LigneNouveau->clear();
  // Counts on the creation leaving the table on its new record, whose number is used to select the
  // row. Nothing that moves the table's current record may be put between the two.
  Remplir(UniteDeSection(section_)->NumeroCourant());
  return true;
}

namespace FicEdPrs {

bool ChoisirParticipantsConseil(std::uint8_t section, bool ajout,
                                const std::vector<std::uint32_t>& conseils, std::uint32_t classe,
                                std::vector<std::uint32_t>& choisis) {
  TFicheEditionPresidents fiche(section, ajout, conseils, classe, QApplication::activeWindow());
  // Emptied before the dialog runs, so a cancelled choice leaves the caller with an empty list,
  // unlike ChoisirEleves, which leaves its list alone.
  choisis.clear();
  if (fiche.exec() != QDialog::Accepted) return false;
  choisis = fiche.Choisis();
  // A president: the first chosen only.
  if (section == EC::SectionPresident && choisis.size() > 1)
    choisis.erase(choisis.begin() + 1, choisis.end());
  // Accepting with nothing chosen counts as no choice.
  return !choisis.empty();
}

// Tells the user and stops before any window opens when there is nobody to offer. Otherwise it
// fills one of two selection lists, depending on whether a class is given.
bool ChoisirEleves(std::uint32_t classe, std::vector<std::uint32_t>& eleves) {
  const auto informer = [](const char* cle) {
    VclDialogue::AfficherMessage(true, Traduire(cle), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  };
  const bool aucun = !WinEleve::Unite().Handle() || WinEleve::Unite().Nombre() == 0;
  int resultat = mrCancel;
  if (classe != 0) {
    // The councils window: the students of the council's class.
    if (aucun) {
      informer("WinAffElevePasEleve");
      return false;
    }
    // These settings are shared variables of the selection list, not arguments, so they must be
    // set before it is opened.
    FicLstSelection::ClasseConcernee = classe;
    FicLstSelection::GenreRessourceEleves = 2;
    resultat = FicLstSelection::AfficherListeSelection(
        QPoint(300, 200), Traduire("FicLstSelectionSelectionnez"), nullptr, false,
        FicLstSelection::RemplirChoixElevesDeLaClasse);
  } else {
    // The participants list: every class's students with their options.
    if (aucun) {
      informer("WinAffParticipantConseilPasEleve");
      return false;
    }
    // Having students is not enough for this list: they must also be attached to classes or
    // groups, so an empty relation table gets its own message.
    if (!WinRelationRessourceEleve::Unite().Handle() ||
        WinRelationRessourceEleve::Unite().Nombre() == 0) {
      informer("WinAffParticipantConseilElevesSansClasse");
      return false;
    }
    FicLstSelection::GenreRessourceEleves = 0;
    resultat = FicLstSelection::AfficherListeSelection(
        QPoint(300, 200), Traduire("WinAffParticipantConseilSelectionnez"), nullptr, false,
        FicLstSelection::RemplirChoixElevesOptions);
  }
  // Both a cancelled window and an empty selection leave here, before eleves is touched.
  if (resultat != mrOk || FicLstSelection::RecupererSelection().empty()) return false;
  eleves = FicLstSelection::RecupererSelection();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesEditionPresidents); }

}  // namespace FicEdPrs
}  // namespace zem
