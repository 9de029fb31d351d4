/*
 * Edits how changes of site are allowed in the current base (not at all, at any moment, or at up
 * to three pauses), their maximum per day, the list of sites and the journeys between them.
 * Handlers write into the shared TParametresSites or through WinTrajetSite, signal the
 * modification, then have Actualiser bring the dependent settings into line and rebuild the
 * widgets. FicParametre::InitialisationEnCours marks that rebuild, and the handlers of the options
 * and of cell changes return at once while it is set. The journey rows come from a temporary list,
 * built, copied and destroyed at each refresh.
 */
#include "calendar/ecrans/FicParametreEtablissementSites.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>
#include <string>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/Traduction.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// The last text takes two numbers: the minutes of a place, then those of the whole day.
// SaisirDureeTrajet passes them in that order.
const Traduction::TTexte TextesFicParametreEtablissementSites[] = {
    {"WinEtatSites", "Sites"},
    {"FicEtatActiverGestionSites", "Activer la gestion des sites"},
    {"FicEtatPermettreChangement", "Permettre les changements de site :"},
    {"FicEtatAToutMoment", "à tout moment"},
    {"FicEtatSurPausesDefinies", "sur les pauses définies"},
    {"FicetatMaximumDeChangements", "Nombre maximum de changements de site par jour"},
    {"FicetatMaximumPourProfs", "pour un professeur :"},
    {"FicetatMaximumPourClasses", "pour une classe :"},
    {"FicEtatPause1", "Pause 1"},
    {"FicEtatPause2", "Pause 2"},
    {"FicEtatPause3", "Pause 3"},
    {"FicEtatSites", "Sites de l'établissement"},
    {"FicEtatTitre1ListeTrajet", "De"},
    {"FicEtatTitre3ListeTrajet", "à"},
    {"FicEtatTitre4ListeTrajet", "Durée (min)"},
    {"FicParametreEtablissementSitesDureeTrajet",
     "La durée d'un trajet est un nombre de minutes qui compte un nombre entier de places de la "
     "journée (%d minutes chacune), au plus une journée (%d minutes)."},
};

using Traduction::Traduire;
using TPageSites = TFicheParametreEtablissementSites;

// Returns the settings by reference, so an assignment through Sites() is the storing itself.
TParametresSites& Sites() { return WinPreference::InfosBaseCourante().ParametresSites; }

int PlacesParJourSites() { return WinPreference::InfosBaseCourante().PlacesParJour; }

// The minutes of a place of the day.
int MinutesParPlace() {
  // With 20 places and 10 hours a day, an hour holds 2 places and a place lasts 30 minutes. Both
  // max calls prevent a division by zero: no hours counts as one, and a day with fewer places than
  // hours counts one place per hour, so 60 minutes.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const int parHeure = std::max(1, infos.PlacesParJour / std::max(1, infos.HeuresParJour));
  return 60 / parHeure;
}

// Falls back to the bare number when no start time is stored for the place, so place 25 of a table
// of 20 reads "25". The bounds check must come before the access, as the table's size is not tied
// to PlacesParJour here.
std::string LibellePlace(int place) {
  const auto& debuts =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  return static_cast<std::size_t>(place) < debuts.size()
             ? Horaires::CorrigerSeparateurHeure(debuts[static_cast<std::size_t>(place)].Heure.str())
             : std::to_string(place);
}

// The rows of the journey list, in the list's order.
std::vector<TLigneTrajet> LignesTrajets() {
  // The rows are copied by value because the list they are read from is destroyed before the
  // return. Building and destroying stay paired here, so callers have nothing to release.
  std::vector<TLigneTrajet> lignes;
  WinParametreEtablissementSites::ConstruireListeTrajets();
  TLigneTrajet* liste = WinParametreEtablissementSites::ListeTrajets();
  for (bool ok = Xi::Premier(liste, WinParametreEtablissementSites::IndexNoms); ok;
       ok = Xi::Suivant(liste, WinParametreEtablissementSites::IndexNoms))
    lignes.push_back(*liste);
  WinParametreEtablissementSites::DetruireListeTrajets();
  return lignes;
}

}  // namespace

TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* owner)
    : TXeSkinFrame(owner) {
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheParametreEtablissementSites"));
  ActiveSite = ControlesFiches::Case(this, "ActiveSite", Traduire("FicEtatActiverGestionSites"), 0,
                                     QRect(10, 6, 300, 22));
  Label(this, "LabelPermettreOptions", Traduire("FicEtatPermettreChangement"),
        QRect(10, 34, 240, 22));
  RBToutMoment = new QRadioButton(VersQString(Traduire("FicEtatAToutMoment")), this);
  RBToutMoment->setObjectName(QStringLiteral("RBToutMoment"));
  RBToutMoment->setGeometry(250, 34, 140, 22);
  RBSurPauses = new QRadioButton(VersQString(Traduire("FicEtatSurPausesDefinies")), this);
  RBSurPauses->setObjectName(QStringLiteral("RBSurPauses"));
  RBSurPauses->setGeometry(390, 34, 200, 22);
  const char* clesPauses[] = {"FicEtatPause1", "FicEtatPause2", "FicEtatPause3"};
  // Indices run from 0 to 2 here while the object names and labels run from 1 to 3. The lambdas
  // capture i by value, since they run long after the loop has ended.
  for (int i = 0; i < 3; ++i) {
    QCheckBox* c = ControlesFiches::Case(this, "PanelPause", Traduire(clesPauses[i]), i,
                                         QRect(30 + i * 180, 62, 80, 22));
    c->setObjectName(QStringLiteral("PanelPause%1").arg(i + 1));
    PanelPauses[static_cast<std::size_t>(i)] = c;
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("ComboBoxPause%1").arg(i + 1));
    combo->setGeometry(110 + i * 180, 62, 80, 22);
    ComboBoxPauses[static_cast<std::size_t>(i)] = combo;
    connect(combo, &QComboBox::activated, this, [this, i] { ComboBoxPauseChange(i); });
    if (i > 0) connect(c, &QCheckBox::clicked, this, [this, i] { PanelPauseClick(i); });
  }
  // Pause 1 has no click handler and stays disabled: Actualiser turns it on with the pauses mode
  // and never enables its box. The user picks its place only.
  PanelPauses[0]->setEnabled(false);
  Label(this, "LabelNombre", Traduire("FicetatMaximumDeChangements"), QRect(10, 92, 400, 22));
  Label(this, "LabelProfesseur", Traduire("FicetatMaximumPourProfs"), QRect(30, 118, 160, 22));
  ComboMaxProfs = new QComboBox(this);
  ComboMaxProfs->setObjectName(QStringLiteral("ComboMaxProfs"));
  ComboMaxProfs->setGeometry(190, 118, 60, 22);
  Label(this, "LabelClasse", Traduire("FicetatMaximumPourClasses"), QRect(280, 118, 140, 22));
  ComboMaxEleves = new QComboBox(this);
  ComboMaxEleves->setObjectName(QStringLiteral("ComboMaxEleves"));
  ComboMaxEleves->setGeometry(420, 118, 60, 22);

  ListeSites = new TFicheSaisieParametresEnListe(this, WinPrApp::GenreSites);
  ListeSites->setObjectName(QStringLiteral("ListeSites"));
  ListeSites->setGeometry(0, 146, 320, 270);
  ListeSites->TitreListePreferences->setText(VersQString(Traduire("FicEtatSites")));
  ListeTrajetSite = new QTableWidget(this);
  ListeTrajetSite->setObjectName(QStringLiteral("ListeTrajetSite"));
  ListeTrajetSite->setGeometry(320, 178, 420, 234);
  ListeTrajetSite->setColumnCount(NombreColonnesTrajet);
  ListeTrajetSite->setHorizontalHeaderLabels(
      {VersQString(Traduire("FicEtatTitre1ListeTrajet")), QString(),
       VersQString(Traduire("FicEtatTitre3ListeTrajet")),
       VersQString(Traduire("FicEtatTitre4ListeTrajet"))});
  ListeTrajetSite->verticalHeader()->setVisible(false);
  const int largeurs[] = {130, 36, 130, 100};
  for (int i = 0; i < NombreColonnesTrajet; ++i) ListeTrajetSite->setColumnWidth(i, largeurs[i]);

  connect(ActiveSite, &QCheckBox::clicked, this, &TPageSites::ActiveSiteClick);
  // Both radio buttons share one handler, which reads their states instead of relying on which one
  // was clicked.
  connect(RBToutMoment, &QRadioButton::clicked, this, &TPageSites::RBToutMomentMouseUp);
  connect(RBSurPauses, &QRadioButton::clicked, this, &TPageSites::RBToutMomentMouseUp);
  connect(ComboMaxProfs, &QComboBox::activated, this, [this] { ComboMaxChange(1); });
  connect(ComboMaxEleves, &QComboBox::activated, this, [this] { ComboMaxChange(2); });
  // A site made, renamed or deleted: its journeys and the management of
  // the changes follow.
  connect(ListeSites, &TFicheSaisieParametresEnListe::Modifiee, this, [this] {
    FicParametre::SignalerModification();
    Actualiser();
  });
  // Unlike clicked or activated, cellChanged is also emitted when the program fills a cell.
  // Actualiser therefore blocks the table's signals, and CelluleModifiee checks the flag as well.
  connect(ListeTrajetSite, &QTableWidget::cellChanged, this, &TPageSites::CelluleModifiee);
  connect(ListeTrajetSite, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
    // Only the middle column switches a journey. Its cells are not editable, so the double click
    // opens no editor there.
    if (colonne == ColSens) BasculerTrajet(ligne);
  });
  // Needs every widget above to exist, as it fills or sets them without checking the pointers.
  Actualiser();
}

// Settles the pauses in the settings, then shows the settings. It can be called at any time from
// the page's own handlers, except from within a change of a table cell, where it has to be queued
// because it replaces the table's items.
void TFicheParametreEtablissementSites::Actualiser() {
  FicParametre::InitialisationEnCours = true;
  TParametresSites& s = Sites();
  const int n = PlacesParJourSites();
  const bool active = s.ModeChangementSite != 0;
  ActiveSite->setChecked(active);
  RBToutMoment->setChecked(s.ModeChangementSite == 1);
  RBSurPauses->setChecked(s.ModeChangementSite == 2);
  RBToutMoment->setEnabled(active);
  RBSurPauses->setEnabled(active);
  for (auto [combo, valeur] : {std::pair{ComboMaxProfs, s.MaxChangementsProfesseurs},
                               std::pair{ComboMaxEleves, s.MaxChangementsClasses}}) {
    const QSignalBlocker b(combo);
    combo->clear();
    // The entries start at 0 and go up by one, so an entry's index is also its value;
    // ComboMaxChange relies on this. A day of 3 places offers 0 to 2, a day of 4 places or more 0
    // to 3.
    for (int i = 0; i <= std::min(3, n - 1); ++i) combo->addItem(QString::number(i));
    combo->setCurrentIndex(valeur);
    combo->setEnabled(active);
  }
  // The pauses: pause 1 whenever changes happen at pauses, each following
  // one only after the one before it; each between its neighbours.
  const bool pauses = s.ModeChangementSite == 2;
  // The order carries a switch-off down the chain: turning off pause 2 turns off pause 3 on the
  // next line. Outside the pauses mode the flags of an unbroken chain are kept, so the same pauses
  // come back when the mode is chosen again, though their boxes show unchecked meanwhile.
  if (pauses) s.Pauses[0].Active = 1;
  if (!s.Pauses[0].Active) s.Pauses[1].Active = 0;
  if (!s.Pauses[1].Active) s.Pauses[2].Active = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const bool ouverte = pauses && s.Pauses[i].Active;
    PanelPauses[i]->setChecked(ouverte);
    if (i > 0)
      PanelPauses[i]->setEnabled(pauses && s.Pauses[i - 1].Active &&
                                 s.Pauses[i - 1].Place < n - 1);
    QComboBox* combo = ComboBoxPauses[i];
    const QSignalBlocker b(combo);
    combo->clear();
    combo->setVisible(ouverte);
    if (!ouverte) continue;
    // With 20 places, pause 1 at 4 and pause 3 active at 12, pause 2 is offered 5 to 11; with
    // pause 3 off, 5 to 19. Pause 1 starts at place 1, since a change before the first place would
    // separate nothing.
    const int premiere = i == 0 ? 1 : s.Pauses[i - 1].Place + 1;
    const int derniere = i < 2 && s.Pauses[i + 1].Active ? s.Pauses[i + 1].Place - 1 : n - 1;
    for (int p = premiere; p <= derniere; ++p) combo->addItem(VersQString(LibellePlace(p)), p);
    // The entry is found by its data, the place, because the first entry is seldom place 0.
    combo->setCurrentIndex(combo->findData(s.Pauses[i].Place));
  }

  ListeSites->Actualiser();
  // Holds back cellChanged until the end of the method; without it, each setItem below would
  // announce a change.
  const QSignalBlocker b(ListeTrajetSite);
  const std::vector<TLigneTrajet> lignes = LignesTrajets();
  ListeTrajetSite->setRowCount(static_cast<int>(lignes.size()));
  for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
    const TLigneTrajet& l = lignes[static_cast<std::size_t>(r)];
    const auto cellule = [&](int colonne, const QString& texte, bool modifiable) {
      auto* item = new QTableWidgetItem(texte);
      item->setFlags(modifiable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
      // Every cell of the row carries the journey's number, with 0 for no journey. BasculerTrajet
      // reads it from the first column and SaisirDureeTrajet from the duration column.
      item->setData(Qt::UserRole, static_cast<qulonglong>(l.TrajetExiste ? l.Trajet : 0));
      ListeTrajetSite->setItem(r, colonne, item);
    };
    cellule(ColSiteA, VersQString(l.NomDepart.str()), false);
    cellule(ColSens, l.TrajetExiste ? QStringLiteral("->") : QStringLiteral("X"), false);
    cellule(ColSiteB, VersQString(l.NomArrivee.str()), false);
    // A duration can be typed only where a journey exists; the other rows stay empty and locked.
    cellule(ColDuree, l.TrajetExiste ? QString::number(l.DureeTrajet) : QString(),
            l.TrajetExiste != 0);
  }
  FicParametre::InitialisationEnCours = false;
}

// Switching on starts with changes at any moment (mode 1). With fewer than two sites the mode
// stays 0, and Actualiser then unchecks the box the user has just checked.
void TFicheParametreEtablissementSites::ActiveSiteClick() {
  if (FicParametre::InitialisationEnCours) return;
  // Site changes are managed only between two sites at least.
  Sites().ModeChangementSite =
      ActiveSite->isChecked() && WinSite::NombreDeSites() > 1 ? 1 : 0;
  FicParametre::SignalerModification();
  Actualiser();
}

void TFicheParametreEtablissementSites::RBToutMomentMouseUp() {
  if (FicParametre::InitialisationEnCours) return;
  Sites().ModeChangementSite = RBToutMoment->isChecked() ? 1 : RBSurPauses->isChecked() ? 2 : 0;
  FicParametre::SignalerModification();
  Actualiser();
}

// Connected for indices 1 and 2 only: index 0 would read the pause before the first.
void TFicheParametreEtablissementSites::PanelPauseClick(int pause) {
  if (FicParametre::InitialisationEnCours) return;
  TPauseSite& p = Sites().Pauses[static_cast<std::size_t>(pause)];
  p.Active = PanelPauses[static_cast<std::size_t>(pause)]->isChecked() ? 1 : 0;
  const int precedente = Sites().Pauses[static_cast<std::size_t>(pause - 1)].Place;
  // A pause switched on keeps its former place if it lies after the previous pause, else it takes
  // the next place: stored at 3 with the previous at 6, it moves to 7. That place is within the
  // day, since Actualiser enables the box only when the previous pause is before the last place.
  if (p.Active && p.Place <= precedente) p.Place = precedente + 1;
  FicParametre::SignalerModification();
  Actualiser();
}

// The list offered already stops before an active next pause, so the push below serves the pauses
// that are off and keeps their stored places in order.
void TFicheParametreEtablissementSites::ComboBoxPauseChange(int pause) {
  if (FicParametre::InitialisationEnCours) return;
  QComboBox* combo = ComboBoxPauses[static_cast<std::size_t>(pause)];
  if (combo->currentIndex() < 0) return;
  auto& pauses = Sites().Pauses;
  pauses[static_cast<std::size_t>(pause)].Place = combo->currentData().toInt();
  // The later pauses keep after it.
  for (std::size_t i = static_cast<std::size_t>(pause) + 1; i < 3; ++i)
    if (pauses[i].Place <= pauses[i - 1].Place) pauses[i].Place = pauses[i - 1].Place + 1;
  FicParametre::SignalerModification();
  Actualiser();
}

// Tag 1 stands for the teachers' maximum, any other value for the classes'. The index is stored
// directly, as entry i reads i.
void TFicheParametreEtablissementSites::ComboMaxChange(int tag) {
  if (FicParametre::InitialisationEnCours) return;
  QComboBox* combo = tag == 1 ? ComboMaxProfs : ComboMaxEleves;
  (tag == 1 ? Sites().MaxChangementsProfesseurs : Sites().MaxChangementsClasses) =
      combo->currentIndex();
  FicParametre::SignalerModification();
  Actualiser();
}

// Deletes the journey of the row if it has one, else creates it from the first site to the second
// with a duration of 0. The two directions between a pair of sites are separate journeys, so only
// the direction of the row is affected.
void TFicheParametreEtablissementSites::BasculerTrajet(int ligne) {
  const QTableWidgetItem* a = ListeTrajetSite->item(ligne, ColSiteA);
  const QTableWidgetItem* b = ListeTrajetSite->item(ligne, ColSiteB);
  if (!a || !b) return;
  const auto trajet = static_cast<std::uint32_t>(a->data(Qt::UserRole).toULongLong());
  bool fait = false;
  if (trajet != 0) {
    fait = WinTrajetSite::Unite().Supprimer(trajet, false);
  } else if (WinSite::AllerAuSiteDeNom(DepuisQString(a->text()))) {
    // Must be read before the second search: each search changes the current site, and
    // NumeroCourant would then give the arrival for both ends.
    const std::uint32_t siteA = WinSite::Unite().NumeroCourant();
    if (WinSite::AllerAuSiteDeNom(DepuisQString(b->text())))
      fait = WinTrajetSite::CreerTrajetSite(siteA, WinSite::Unite().NumeroCourant(), 0);
  }
  if (fait) FicParametre::SignalerModification();
  // Runs even when nothing was done, so the table shows what is stored. The pointers a and b are
  // not to be used after it, since it replaces the items.
  Actualiser();
}

// Returns true only when the duration was stored. With places of 30 minutes and 20 places a day,
// 0, 90 and 600 are accepted, while 45 (not a whole number of places) and 630 (more than a day)
// are refused with a message. A row without a journey returns false silently.
bool TFicheParametreEtablissementSites::SaisirDureeTrajet(int ligne, std::string_view texte) {
  const QTableWidgetItem* item = ListeTrajetSite->item(ligne, ColDuree);
  const auto trajet =
      item ? static_cast<std::uint32_t>(item->data(Qt::UserRole).toULongLong()) : 0u;
  if (trajet == 0) return false;
  const int parPlace = MinutesParPlace();
  const int journee = parPlace * PlacesParJourSites();
  int minutes = -1;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), minutes);
  // The whole text must be a number: from_chars stops at the first foreign character, so "30 min"
  // leaves fin before the end and is refused. Empty or overflowing input comes back through
  // erreur.
  if (erreur != std::errc{} || fin != texte.data() + texte.size() || minutes < 0 ||
      minutes > journee || minutes % parPlace != 0) {
    FicParametre::Refuser(
        Traduction::TraduireFormat("FicParametreEtablissementSitesDureeTrajet", parPlace, journee));
    return false;
  }
  const bool fait =
      WinTrajetSite::ModifierDureeTrajetSite(trajet, static_cast<std::uint32_t>(minutes));
  if (fait) FicParametre::SignalerModification();
  return fait;
}

void TFicheParametreEtablissementSites::CelluleModifiee(int ligne, int colonne) {
  if (FicParametre::InitialisationEnCours || colonne != ColDuree) return;
  const QTableWidgetItem* item = ListeTrajetSite->item(ligne, colonne);
  // The result can be ignored: the refresh below rewrites the cell from the stored duration, so a
  // refused text gives way to the former value.
  if (item) SaisirDureeTrajet(ligne, DepuisQString(item->text()));
  // Queued, not called directly: the table is still signalling the change of this item, and
  // Actualiser replaces the items, this one included. It runs once control is back in the event
  // loop.
  QMetaObject::invokeMethod(this, &TPageSites::Actualiser, Qt::QueuedConnection);
}

namespace FicParametreEtablissementSites {

// The page is made by the function registered here, when it is called with an owner; nothing is
// built or read from the base at this point.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametreEtablissementSites);
  FicParametre::EnregistrerOnglet(
      {"ETAB", "SITE", "WinEtatSites", 8,
       [](QWidget* owner) { return new TFicheParametreEtablissementSites(owner); }, 8, {}});
}

}  // namespace FicParametreEtablissementSites
}  // namespace zem
