/*
 * Shows the timetables of the selected disciplinary pole's teachers, one grid row each, with a
 * button to choose the teachers and a dialog to choose the days. Everything is drawn by
 * Actualiser, which reads the selected pole and the day range afresh from module variables shared
 * with other code, then sizes and fills the grid. The teacher button writes the pole's members and
 * asks for a general refresh, whereas the days dialog changes only the range and redraws this
 * form. Initialiser registers the texts and the factory through which the form is created.
 */
#include "ui/resources/replacements/ecrans/FicAffPlanningPoleDisciplinaire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinMulti.h"
#include "ui/menu/FicSelec.h"
#include "ui/resources/replacements/ecrans/FicListePoleDisciplinaire.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace AP = WinAffPoleDisciplinaire;
namespace PD = WinPoleDisciplinaire;
using Traduction::Traduire;

const Traduction::TTexte TextesPlanningPole[] = {
    {"FicAffPlanningPoleDisciplinaireTitre", "Planning des professeurs du pôle disciplinaire"},
    {"FicAffPlanningPoleDisciplinaireAjoutProf", "+/-"},
    {"FicAffPlanningPoleDisciplinaireProfesseurs", "Professeurs du pôle"},
    {"FicAffPlanningPoleDisciplinaireAnnuler", "Annuler"},
    {"FicAffPlanningPoleDisciplinaireNom", "Professeur"},
    {"FicAffPlanningPoleDisciplinaireAucun", "Aucun"},
    {"FicAffPlanningPoleDisciplinaireConfigurer", "Les jours du planning"},
    {"FicCfgPlanningPoleFermer", "Fermer"},
};

// The floor of 1 in these three helpers keeps the grid's group sizes above zero and the last day
// index, n - 1, from going negative.
int PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, 1);
}
int PlacesParHeure() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure, 1);
}
int JoursOuvres() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreJours, 1);
}

// The range of days brought within the base's worked days.
void BornerJours() {
  AP::TJoursPole& j = AP::JoursPole;
  const int n = JoursOuvres();
  // One bad bound resets all three values instead of being clamped: with 5 worked days, {2, 6, 3}
  // becomes {0, 4, 5}, the whole week.
  if (j.Premier < 0 || j.Premier >= n || j.Dernier < j.Premier || j.Dernier >= n || j.Nombre < 1)
    j = {0, n - 1, n};
}

}  // namespace

namespace FicAffPlanningPoleDisciplinaire {

void Initialiser() {
  Traduction::AjouterTextes(TextesPlanningPole);
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "PROF", "POLE",
      {"TFicheAffPlanningPoleDisciplinaire", [] { return new TFicheAffPlanningPoleDisciplinaire; }});
}

void Finaliser() {
  // The destructor already clears Instance when it points to the form being deleted; deleting null
  // does nothing, so this can run without any form open.
  delete Instance;
  Instance = nullptr;
}

}  // namespace FicAffPlanningPoleDisciplinaire

TFicheAffPlanningPoleDisciplinaire::TFicheAffPlanningPoleDisciplinaire(QWidget* parent)
    : TFormAffichageZEM(parent) {
  RemplacerInstance(FicAffPlanningPoleDisciplinaire::Instance);
  setObjectName(QStringLiteral("FicheAffPlanningPoleDisciplinaire"));
  // The widgets are owned through their Qt parents, which is why the destructor deletes none of
  // them and the click callbacks can capture this.
  PanelPlanning = new QWidget(this);
  PanelPlanning->setObjectName(QStringLiteral("PanelPlanning"));
  DefinirPanneauPrincipal(PanelPlanning);
  TitrePlanning = new TXeSkinPanelTitre(PanelPlanning);
  TitrePlanning->setObjectName(QStringLiteral("TitrePlanning"));
  TitrePlanning->SetTypeTitre(TT_Principal);
  TitrePlanning->SetCaption(Traduire("FicAffPlanningPoleDisciplinaireTitre"));
  TitrePlanning->SetBoutonConfiguration(true);
  TitrePlanning->SetBoutonConfigurationEnabled(true);
  TitrePlanning->SetBulleConfiguration(Traduire("FicAffPlanningPoleDisciplinaireConfigurer"));
  TitrePlanning->OnConfigurationClick = [this] { BtnConfigurerClick(); };
  BtnProfesseur = new QPushButton(PanelPlanning);
  BtnProfesseur->setObjectName(QStringLiteral("BtnProfesseur"));
  BtnProfesseur->setText(VersQString(Traduire("FicAffPlanningPoleDisciplinaireAjoutProf")));
  connect(BtnProfesseur, &QPushButton::clicked, this, [this] { BtnProfesseurClick(); });
  Grille = new TGrilleZoom(PanelPlanning);
  Grille->setObjectName(QStringLiteral("GrillePoleDisciplinaire"));
  // Stays hidden until Actualiser has found a pole with at least one teacher.
  Grille->hide();
  Grille->ForceLinesColor = true;
  Grille->LinesColor = clBlack;
  Grille->UneSeuleInfo = true;
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(100);
  Grille->SetGrilleOption(go_RowSelection);
  Grille->SetHorzCadreAdjust(caBarre);
  Grille->SetVertCadreAdjust(caCenter);
  Grille->PrioriteAffichage = paLignes;
  Grille->SetTitreLignesTransparent(false);
  Grille->SetTitreColonnesTransparent(true);
}

TFicheAffPlanningPoleDisciplinaire::~TFicheAffPlanningPoleDisciplinaire() {
  // Only the registered form clears the pointer; destroying an older form must not unregister one
  // that has taken its place.
  if (FicAffPlanningPoleDisciplinaire::Instance == this)
    FicAffPlanningPoleDisciplinaire::Instance = nullptr;
}

std::string TFicheAffPlanningPoleDisciplinaire::TitreAffichage() const {
  return Traduire("FicAffPlanningPoleDisciplinaireTitre");
}

void TFicheAffPlanningPoleDisciplinaire::Entrer() {
  // Actualiser returns before renewing the list when no pole is selected, so without this the row
  // count used in resizing would still be that of the former pole.
  professeurs_.clear();
  Actualiser(0);
}

void TFicheAffPlanningPoleDisciplinaire::Sortir() { professeurs_.clear(); }

void TFicheAffPlanningPoleDisciplinaire::Actualiser(std::int32_t) {
  // No selected week means the whole year, weeks 1 to 52, not an empty grid.
  Grille->DefinirSemaines(WinDomaine::SemainesSelectionnees.Vide()
                              ? TypeDomaineHebdomadaire::Intervalle(1, 52)
                              : WinDomaine::SemainesSelectionnees);
  const std::uint32_t pole = PD::PoleDisciplinaireSelectionne;
  // The number is shared state and can name a pole that has been deleted, hence the test of
  // existence beside the test for 0.
  const bool avecPole = pole != 0 && PD::ExistePoleDisciplinaire(pole);
  for (QWidget* w : {static_cast<QWidget*>(TitrePlanning), static_cast<QWidget*>(BtnProfesseur)})
    w->setVisible(avecPole);
  if (!avecPole) {
    Grille->hide();
    return;
  }
  std::string titre = AP::LibellePole(pole);
  titre += " - ";
  titre += Traduire("FicAffPlanningPoleDisciplinaireTitre");
  TitrePlanning->SetCaption(titre);
  BtnProfesseur->setEnabled(true);
  professeurs_ = AP::ProfesseursDuPole(pole);
  // The range is corrected before the layout, the column titles and the first place are worked out
  // from it.
  BornerJours();
  // Must follow the reading of the teachers, whose number sets the visible rows, and precede
  // DispositionPlanning, which needs the grid's final height.
  PanelPlanningPreResize();
  const int ppj = PlacesParJour();
  TGrilleZoom& g = *Grille;
  g.hide();
  g.CacherBlocCourant();
  // The places run along the rows: the grid turns only while its two group
  // sizes are equal.
  g.SetCellulesParColonne(g.CellulesParLigne());
  g.SetOrientation(1);
  // Once the grid is turned, the two sizes can differ again: one cell on one side, the places of
  // an hour on the other.
  g.SetCellulesParLigne(1);
  g.SetCellulesParColonne(PlacesParHeure());
  const AP::TDispositionPlanning d = AP::DispositionPlanning(
      AP::JoursPole, ppj, static_cast<int>(professeurs_.size()), g.height());
  // The grid keeps at least one column and one row even when the layout gives none; CreerLignes
  // below still receives the true number of rows.
  g.SetColCount(std::max(d.Colonnes, 1));
  g.SetVisibleCol(std::max(d.ColonnesVisibles, 1));
  g.SetRowCount(std::max(d.Lignes, 1));
  g.SetVisibleRow(d.LignesVisibles);
  g.CreerLignes(d.Lignes);
  std::vector<std::string> titresColonnes;
  for (int c = 0; c < d.Colonnes; ++c)
    titresColonnes.push_back(AP::TitreColonne(c, AP::JoursPole.Premier, ppj));
  g.SetTitreColonnes(titresColonnes);
  std::vector<std::string> noms;
  // Every row starts at the first place of the first day shown: with 48 places a day, day 2 starts
  // at place 96. The cast comes before the product, which is thus done in 64 bits.
  const std::int64_t premiere = static_cast<std::int64_t>(AP::JoursPole.Premier) * ppj;
  for (std::size_t i = 0; i < professeurs_.size(); ++i) {
    // Row k stands for professeurs_[k], and its name is added in the same pass, so titles and
    // timetables stay in step.
    const int k = static_cast<int>(i);
    noms.push_back(WinProfesseur::NomProfesseur(professeurs_[i]));
    g.DefinirGenreLigne(k, WinMulti::AffichageDuGenre(0));
    g.DefinirRessourceLigne(k, professeurs_[i]);
    g.DefinirPremierePlaceLigne(k, premiere);
  }
  g.SetTitreLignes(noms);
  g.ActualiserLignes();
  // A pole without teachers keeps its title and button, so that teachers can be added, but shows
  // no grid.
  g.setVisible(!professeurs_.empty());
  g.Rafraichir();
}

void TFicheAffPlanningPoleDisciplinaire::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // Called again after the base class because the number of visible rows depends on the new
  // height.
  PanelPlanningPreResize();
}

void TFicheAffPlanningPoleDisciplinaire::PanelPlanningPreResize() {
  const int largeur = PanelPlanning->width(), hauteur = PanelPlanning->height();
  constexpr int b = 1;
  TitrePlanning->setGeometry(b, b, std::max(largeur - 2 * b, 0), 20);
  // Stacked from the top: title at 1, button at 24, grid at 49. A panel 600 high leaves the grid
  // 600 - 20 - 24 - 22 - 9 = 525; the max calls stop a tiny panel from giving negative sizes.
  const int hautBouton = b + 20 + 3;
  BtnProfesseur->setGeometry(b, hautBouton, 40, 22);
  const int hautGrille = hautBouton + 22 + 3;
  Grille->setGeometry(1, hautGrille, std::max(largeur - 3, 0),
                      std::max(hauteur - 20 - hautBouton - 22 - 9, 0));
  // The minimum cells by the places of an hour.
  struct TMinimum {
    int pph, largeur, hauteur;
  };
  // A number of places per hour that is not in this table leaves the grid's current minimum sizes
  // unchanged.
  static constexpr TMinimum minimums[] = {{1, 30, 10}, {2, 5, 5}, {4, 8, 5}, {6, 5, 5}};
  for (const TMinimum& m : minimums)
    if (m.pph == PlacesParHeure()) {
      Grille->SetMinColWidth(m.largeur);
      Grille->SetMinRowHeight(m.hauteur);
    }
  Grille->SetVisibleRow(AP::LignesVisibles(static_cast<int>(professeurs_.size()), Grille->height()));
}

void TFicheAffPlanningPoleDisciplinaire::BtnProfesseurClick() {
  const std::uint32_t pole = PD::PoleDisciplinaireSelectionne;
  if (pole == 0 || !PD::ExistePoleDisciplinaire(pole)) return;
  TFicheSelection& f = FicSelec::Fiche();
  {
    // Preparer is called while the unit stands on this pole. The block ends the guard before the
    // pop-up opens, so it does not last through the user's choice.
    TGardePosition garde(PD::Unite());
    PD::Unite().AllerA(pole);
    f.Preparer(WinSelec::MembresPole, 0, true, false, false);
  }
  f.SetCaption(Traduire("FicAffPlanningPoleDisciplinaireProfesseurs"));
  if (f.BoutonAnnuler) f.BoutonAnnuler->SetCaption(Traduire("FicAffPlanningPoleDisciplinaireAnnuler"));
  FicListePoleDisciplinaire::ColonneProfesseurs(
      f, Traduire("FicAffPlanningPoleDisciplinaireNom"),
      Traduire("FicAffPlanningPoleDisciplinaireAucun"));
  std::vector<std::uint32_t> choisis;
  // Cancelling leaves the pole as it was. An accepted choice with nobody ticked goes on with an
  // empty list.
  if (!FicListePoleDisciplinaire::ChoisirProfesseurs(f, false, choisis)) return;
  // The result is handed to the general refresh as its first argument, where the other refreshes
  // of the pole screens pass false.
  const bool coordinateur = AP::DefinirProfesseursDuPole(pole, choisis);
  WinAffichage::ActualiserAffichage(coordinateur, 0, 0, 0);
}

void TFicheAffPlanningPoleDisciplinaire::BtnConfigurerClick() {
  // The combo boxes have one entry per worked day, so the range must fit those days before it is
  // turned into indices.
  BornerJours();
  TFicheConfigPlanningPole dialogue(this);
  dialogue.PremierJour->setCurrentIndex(AP::JoursPole.Premier);
  dialogue.DernierJour->setCurrentIndex(AP::JoursPole.Dernier);
  dialogue.NombreJours->setCurrentIndex(AP::JoursPole.Nombre - 1);
  dialogue.exec();
  // The result of exec is not read: the choices count however the dialog is closed. The number of
  // days is its index plus one, so index 4 means 5 days.
  const AP::TJoursPole choix{dialogue.PremierJour->currentIndex(),
                             dialogue.DernierJour->currentIndex(),
                             dialogue.NombreJours->currentIndex() + 1};
  // An unchanged choice spares the rebuilding of the whole grid.
  if (choix.Premier == AP::JoursPole.Premier && choix.Dernier == AP::JoursPole.Dernier &&
      choix.Nombre == AP::JoursPole.Nombre)
    return;
  AP::JoursPole = choix;
  Actualiser(0);
}

TFicheConfigPlanningPole::TFicheConfigPlanningPole(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheConfigPlanningPole"));
  setWindowTitle(VersQString(Traduire("FicCfGplTitreFiche")));
  setFixedWidth(245);
  auto* colonne = new QVBoxLayout(this);
  auto* groupeNombre = new QGroupBox(VersQString(Traduire("FicCfGplNbreJours")), this);
  auto* ligneNombre = new QHBoxLayout(groupeNombre);
  NombreJours = new QComboBox(groupeNombre);
  NombreJours->setObjectName(QStringLiteral("NombreJours"));
  ligneNombre->addWidget(NombreJours);
  colonne->addWidget(groupeNombre);
  auto* groupeJours = new QGroupBox(VersQString(Traduire("FicCfGplJourAAFFicher")), this);
  auto* ligneJours = new QGridLayout(groupeJours);
  PremierJour = new QComboBox(groupeJours);
  PremierJour->setObjectName(QStringLiteral("PremierJour"));
  DernierJour = new QComboBox(groupeJours);
  DernierJour->setObjectName(QStringLiteral("DernierJour"));
  ligneJours->addWidget(new QLabel(VersQString(Traduire("FicCfGplLabel22")), groupeJours), 0, 0);
  ligneJours->addWidget(PremierJour, 0, 1);
  ligneJours->addWidget(new QLabel(VersQString(Traduire("FicCfGplLabel21")), groupeJours), 1, 0);
  ligneJours->addWidget(DernierJour, 1, 1);
  colonne->addWidget(groupeJours);
  BoutonFermer = new QPushButton(VersQString(Traduire("FicCfgPlanningPoleFermer")), this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  colonne->addWidget(BoutonFermer);
  connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::accept);
  // Entry j of both day lists is worked day j, so an index can be used directly as a day; entry j
  // of the number list reads j + 1.
  const int n = JoursOuvres();
  for (int j = 0; j < n; ++j) {
    std::string nom;
    WinJoursOuvres::NomDuJourOuvre(j, nom);
    PremierJour->addItem(VersQString(nom));
    DernierJour->addItem(VersQString(nom));
    NombreJours->addItem(VersQString(std::to_string(j + 1)));
  }
  PremierJour->setCurrentIndex(0);
  DernierJour->setCurrentIndex(n - 1);
  NombreJours->setCurrentIndex(n - 1);
  // `activated` is sent for the user's choices only, so setting the other list from here does not
  // call its handler in return. The 1 merely fills the number of days, which is not read back.
  connect(PremierJour, &QComboBox::activated, this, [this](int i) {
    AP::TJoursPole j{i, DernierJour->currentIndex(), 1};
    AP::ChangerPremierJour(j, i);
    DernierJour->setCurrentIndex(j.Dernier);
  });
  // Mirror of the handler above: the last day is the one chosen, and the first day is what may
  // have to follow.
  connect(DernierJour, &QComboBox::activated, this, [this](int i) {
    AP::TJoursPole j{PremierJour->currentIndex(), i, 1};
    AP::ChangerDernierJour(j, i);
    PremierJour->setCurrentIndex(j.Premier);
  });
}

}  // namespace zem
