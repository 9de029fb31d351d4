#include "features/councils/ecrans/FicEdPrs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "features/councils/WinAffParticipantConseil.h"
#include "features/councils/WinEdCns.h"
#include "features/councils/WinEleveConseil.h"
#include "features/councils/WinParentDEleveConseil.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/noyau/VclDialogue.h"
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
};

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

bool EstSectionRessource(std::uint8_t section) {
  return section == EC::SectionProfesseurs || section == EC::SectionSalles;
}

// The table a section lists.
TUniteTable* UniteDeSection(std::uint8_t section) {
  if (section == EC::SectionProfesseurs) return UniteTable::Trouver("PROFESSEUR");
  if (section == EC::SectionSalles) return UniteTable::Trouver("SALLE");
  return WinParticipantConseil::UniteParticipantConseil(EC::GenreParticipantDeSection(section));
}

std::string NomDeLigne(std::uint8_t section, std::uint32_t n) {
  if (section == EC::SectionProfesseurs) return WinAffRessource::NomRessource(0, n, 2, 0);
  if (section == EC::SectionSalles) return WinAffRessource::NomRessource(4, n, 0, 0);
  std::string nom;
  WinParticipantConseil::NomParticipantConseil(EC::GenreParticipantDeSection(section), n, nom);
  return nom;
}

// Free at the time of every selected council.
bool Libre(std::uint8_t section, std::uint32_t n, const std::vector<std::uint32_t>& conseils) {
  if (!EstSectionRessource(section)) return EC::LibrePourLesConseils(section, n, conseils);
  const std::uint8_t genre = EC::GenreRessourceDeSection(section);
  for (const std::uint32_t c : conseils)
    if (EC::RessourceOccupee(genre, n, c)) return false;
  return true;
}

}  // namespace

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
  ListeParticipants = new QListWidget(this);
  ListeParticipants->setObjectName(QStringLiteral("ListeParticipants"));
  // One president, one room, one replacement; several otherwise.
  const bool plusieurs = ajout && section != EC::SectionPresident && section != EC::SectionSalles;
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
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  boutons->addWidget(BtnFermer);
  boutons->addWidget(BtnValider);
  colonne->addLayout(boutons);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
  connect(ListeParticipants, &QListWidget::itemSelectionChanged, this,
          [this] { MettreAJourValider(); });
  connect(ListeParticipants, &QListWidget::itemDoubleClicked, this, [this] {
    if (BtnValider->isEnabled()) accept();
  });
  connect(LigneNouveau, &QLineEdit::returnPressed, this, [this] { CreerDepuisLaLigneNouvelle(); });
  if (!EstSectionRessource(section)) {
    ListeParticipants->setEditTriggers(QAbstractItemView::EditKeyPressed);
    ListeParticipants->installEventFilter(this);
    connect(ListeParticipants, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      if (!remplissage_) Renommer(ListeParticipants->row(item), DepuisQString(item->text().trimmed()));
    });
  }
  Remplir(0);
  resize(320, 380);
}

void TFicheEditionPresidents::Remplir(std::uint32_t choisi) {
  remplissage_ = true;
  ListeParticipants->clear();
  lignes_.clear();
  TUniteTable* u = UniteDeSection(section_);
  if (!u || !u->Handle()) return;
  u->Parcourir(3, [&] {
    if (u->EstParDefaut()) return false;
    const std::uint32_t n = u->NumeroCourant();
    // Student delegates: those of the class of the councils.
    if (section_ == EC::SectionEleves && WinEleveConseil::ClasseEleveConseil(n) != classe_)
      return false;
    lignes_.push_back(n);
    return false;
  });
  for (const std::uint32_t n : lignes_) {
    auto* item = new QListWidgetItem(VersQString(NomDeLigne(section_, n)), ListeParticipants);
    item->setForeground(Libre(section_, n, conseils_) ? QColor(0, 140, 0) : QColor(200, 0, 0));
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
  Remplir(0);
  return true;
}

bool TFicheEditionPresidents::Renommer(int rang, const std::string& nom) {
  if (rang < 0 || rang >= static_cast<int>(lignes_.size()) || WinFichier::EnConsultation()) return false;
  const std::uint32_t n = lignes_[static_cast<std::size_t>(rang)];
  const WinAffParticipantConseil::TParticipant p{EC::GenreParticipantDeSection(section_), n};
  if (nom.empty() || nom == NomDeLigne(section_, n) || !WinAffParticipantConseil::ModifierNom(p, nom)) {
    if (!nom.empty() && nom != NomDeLigne(section_, n)) QApplication::beep();
    Remplir(n);
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  Remplir(n);
  return true;
}

bool TFicheEditionPresidents::eventFilter(QObject* o, QEvent* e) {
  if (o == ListeParticipants && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    // An entry in progress has the keys: the list has them only outside it.
    SupprimerChoisis();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

std::vector<std::uint32_t> TFicheEditionPresidents::Choisis() const {
  std::vector<std::uint32_t> choisis;
  for (int i = 0; i < ListeParticipants->count(); ++i)
    if (ListeParticipants->item(i)->isSelected())
      choisis.push_back(lignes_[static_cast<std::size_t>(i)]);
  return choisis;
}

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
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  LigneNouveau->clear();
  Remplir(UniteDeSection(section_)->NumeroCourant());
  return true;
}

namespace FicEdPrs {

bool ChoisirParticipantsConseil(std::uint8_t section, bool ajout,
                                const std::vector<std::uint32_t>& conseils, std::uint32_t classe,
                                std::vector<std::uint32_t>& choisis) {
  TFicheEditionPresidents fiche(section, ajout, conseils, classe, QApplication::activeWindow());
  choisis.clear();
  if (fiche.exec() != QDialog::Accepted) return false;
  choisis = fiche.Choisis();
  // A president: the first chosen only.
  if (section == EC::SectionPresident && choisis.size() > 1)
    choisis.erase(choisis.begin() + 1, choisis.end());
  return !choisis.empty();
}

void Initialiser() { Traduction::AjouterTextes(TextesEditionPresidents); }

}  // namespace FicEdPrs
}  // namespace zem
