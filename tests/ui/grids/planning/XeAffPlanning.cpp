// The planning display: by resource a column per teacher of the list on
// display over the places of the chosen day, by course a row per resource of
// the planning's list over the configured days; a column clicked while a
// block handles the mouse waits for the event loop before the display is
// refreshed; the removal button follows the row selected. Pictures go to
// ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <sstream>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/EcranPri.h"
#include "framework/Version.h"
#include "app/FicAffGrilleZoom.h"
#include "store/NetBases.h"
#include "framework/noyau/Patience.h"
#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "ui/grids/AffichageGrilleZoom.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/XeCBRB.h"
#include "model/resources/WinAffPlanning.h"
#include "store/Comparai.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "model/courses/WinRubri.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "ui/grids/planning/FicCfgPl.h"
#include "ui/grids/planning/FicChoixAffichagePlanning.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

void Capturer(QWidget& w, const char* nom) {
  const char* dossier = std::getenv("ZEM_CAPTURES");
  if (!dossier || !*dossier) return;
  QDir().mkpath(QFile::decodeName(dossier));
  EXPECT_TRUE(
      w.grab().save(QFile::decodeName(dossier) + QStringLiteral("/") + QFile::decodeName(nom)));
}

namespace AP = WinAffPlanning;

// A row of the teachers' list as its display keeps it.
struct TLigneDeTest {
  std::uint32_t Element;
  std::uint32_t Ressource;
};

// The school with a few courses, the teachers' list on display holding the
// three teachers, the planning's own list empty.
class AffPlanning : public ::testing::Test {
 protected:
  AffPlanning() {
    ecole_.Cours(ecole_.Francais, 2, AB, {{L::Classe, ecole_.c6A}, {L::Professeur, ecole_.Dupont}},
                 8);
    ecole_.Cours(ecole_.Maths, 3, A, {{L::Classe, ecole_.c5B}, {L::Professeur, ecole_.Martin}}, 2);
    ecole_.Cours(ecole_.Maths, 2, AB, {{L::Groupe, ecole_.groupe}, {L::Professeur, ecole_.Bernard}},
                 24);
    Xi::Creer(lignes_, 0, sizeof(TLigneDeTest), 1);
    Xi::DefinirIndex(lignes_, 1, 1, false);
    Xi::DefinirSegment(lignes_, 1, 1, &lignes_->Element, 4, Comparai::ComparaisonCardinaux);
    std::uint32_t element = 0;
    for (std::uint32_t p : {ecole_.Dupont, ecole_.Martin, ecole_.Bernard}) {
      *lignes_ = {++element, p};
      EXPECT_TRUE(Xi::Inserer(lignes_));
    }
    AP::Services.GenreListeCourante = [this] { return static_cast<int>(composition_.GenreListe); };
    AP::Services.ListeCourante = [this] {
      AP::TListeAffichee liste;
      liste.Lignes = lignes_;
      liste.IndexTri = 1;
      liste.Lire = [](const void* l) {
        const auto& ligne = *static_cast<const TLigneDeTest*>(l);
        return AP::TLigneListe{ligne.Element, ligne.Ressource, TGenreRessource::Professeur};
      };
      return liste;
    };
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    AP::CreerRessourcesPlanning();
    AP::InitialiserJoursPlanning();
  }
  ~AffPlanning() override {
    WinAffichage::DefinirCompositionCourante(nullptr);
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    Traces::ViderListe(WinAffichage::InfosListe(2).Extraction);
    AP::LibererCopieListe();
    AP::Services = {};
    FicAffPlanning::Services = {};
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    Xi::Detruire(lignes_);
    WinGrill::SourisSurBloc = 0;
  }
  void Montrer(TFicheAffPlanning& f) {
    f.resize(900, 560);
    f.show();
    f.Entrer();
    QApplication::processEvents();
  }

  EcoleGrilles ecole_;
  TLigneDeTest* lignes_ = nullptr;
  TCompositionAffichage composition_;
};

TEST_F(AffPlanning, ByResourceEachTeacherIsAColumnOverThePlacesOfTheChosenDay) {
  TFicheAffPlanning f;
  Montrer(f);
  TGrillePlanning& g = *f.GrillePlanning;
  ASSERT_FALSE(f.ModeCours());
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.VisibleCol(), 6);
  EXPECT_EQ(g.RowCount(), 20);
  EXPECT_EQ(g.Orientation(), 2);
  EXPECT_TRUE(f.ListeJoursPlanning->isVisible());
  EXPECT_FALSE(f.PanelBoutons->isVisible());
  ASSERT_EQ(g.NombreLignes(), 3);
  const std::uint32_t profs[] = {ecole_.Dupont, ecole_.Martin, ecole_.Bernard};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.RessourceLigne(i), profs[i]) << i;
    EXPECT_EQ(g.PremierePlaceLigne(i), 0) << i;
  }
  // Monday: Dupont's course at 8 and Martin's at 2; Bernard's is on Tuesday.
  EXPECT_EQ(BlocsEcrits(g.Ligne(0)).size(), 1u);
  EXPECT_EQ(BlocsEcrits(g.Ligne(1)).size(), 1u);
  EXPECT_TRUE(BlocsEcrits(g.Ligne(2)).empty());
  Capturer(f, "planning-par-ressource.png");
  // Tuesday: only the first place of each row moves.
  f.ChoisirJour(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.PremierePlaceLigne(i), 20) << i;
  EXPECT_TRUE(BlocsEcrits(g.Ligne(0)).empty());
  EXPECT_EQ(BlocsEcrits(g.Ligne(2)).size(), 1u);
  EXPECT_EQ(FicAffPlanning::JourPlanning, 1);
  f.ChoisirJour(0);
  f.Sortir();
}

// The course sheet shows a summary while the planning lays out one day by
// resource only when one of its courses lies on that day (or is not placed)
// and one of its teachers has a column there; by course, or with the
// planning not shown, always.
TEST_F(AffPlanning, TheSheetShowsBesideTheDaysPlanningOnlyASummaryItHolds) {
  TFicheAffPlanning f;
  FicAffPlanning::FicheAffPlanning = &f;
  const auto montree = [](std::vector<std::uint32_t> cours) {
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    for (const std::uint32_t c : cours) WinRubri::AjouterCoursASelection(c, false, s, AnneeEntiere);
    return FicAffPlanning::SelectionDansPlanning(s);
  };
  // Dupont on Monday and on Tuesday; a room's course on Monday, no teacher;
  // Dupont's course not placed.
  const std::uint32_t lundi =
      ecole_.Cours(ecole_.Francais, 2, AB, {{L::Professeur, ecole_.Dupont}}, 12);
  const std::uint32_t mardi =
      ecole_.Cours(ecole_.Francais, 2, AB, {{L::Professeur, ecole_.Dupont}}, 30);
  const std::uint32_t salle = ecole_.Cours(ecole_.Maths, 2, AB, {{L::Salle, ecole_.s101}}, 14);
  const std::uint32_t nonPlace = ecole_.Cours(ecole_.Maths, 2, AB, {{L::Professeur, ecole_.Dupont}});
  // Not shown: always.
  EXPECT_TRUE(montree({mardi}));
  Montrer(f);
  ASSERT_FALSE(f.ModeCours());
  EXPECT_TRUE(montree({lundi}));
  EXPECT_FALSE(montree({mardi})) << "Tuesday while Monday is shown";
  EXPECT_FALSE(montree({salle})) << "no teacher of the planning";
  EXPECT_TRUE(montree({nonPlace}));
  EXPECT_TRUE(montree({mardi, lundi}));
  f.ChoisirJour(1);
  EXPECT_TRUE(montree({mardi}));
  EXPECT_FALSE(montree({lundi}));
  f.ChoisirJour(0);
  f.Sortir();
  EXPECT_TRUE(montree({mardi}));
  FicAffPlanning::FicheAffPlanning = nullptr;
}

TEST_F(AffPlanning, AColumnChosenUnderABlocksHandlerWaitsForTheEventLoop) {
  TFicheAffPlanning f;
  Montrer(f);
  TypeInfosListe& profs = WinAffichage::InfosListe(2);
  Traces::AjouterEnFin(ecole_.Dupont, profs.Selection);
  // Martin's column while a block handles the mouse: nothing is rebuilt yet.
  WinGrill::SourisSurBloc = 1;
  f.ChangerColonne(1);
  EXPECT_TRUE(f.ActualisationDifferee());
  EXPECT_EQ(profs.Extraction.Nombre, 0u);
  WinGrill::SourisSurBloc = 0;
  QApplication::processEvents();
  EXPECT_FALSE(f.ActualisationDifferee());
  ASSERT_EQ(profs.Extraction.Nombre, 1u);
  EXPECT_EQ(profs.Extraction.Valeur(1), ecole_.Martin);
  // A column of a teacher already selected changes nothing.
  Traces::ViderListe(profs.Extraction);
  f.ChangerColonne(0);
  EXPECT_EQ(profs.Extraction.Nombre, 0u);
  f.Sortir();
}

TEST_F(AffPlanning, ByCourseEachResourceOfThePlanningIsARowOverTheConfiguredDays) {
  for (auto [genre, numero] : {std::pair{TGenreRessource::Professeur, ecole_.Dupont},
                               std::pair{TGenreRessource::Classe, ecole_.c6A},
                               std::pair{TGenreRessource::Classe, ecole_.c5B},
                               std::pair{TGenreRessource::Salle, ecole_.s101}})
    ASSERT_TRUE(AP::AjouterRessourcePlanning(genre, numero));
  EXPECT_FALSE(AP::AjouterRessourcePlanning(TGenreRessource::Classe, ecole_.c6A));
  composition_.GenreListe = 7;
  TFicheAffPlanning f;
  Montrer(f);
  TGrillePlanning& g = *f.GrillePlanning;
  ASSERT_TRUE(f.ModeCours());
  EXPECT_EQ(g.RowCount(), 4);
  EXPECT_EQ(g.VisibleRow(), 12);
  EXPECT_EQ(g.ColCount(), 100);
  EXPECT_EQ(g.Orientation(), 1);
  EXPECT_FALSE(f.ListeJoursPlanning->isVisible());
  EXPECT_TRUE(f.PanelBoutons->isVisible());
  EXPECT_FALSE(f.BtnEnleverSelection->isEnabled());
  ASSERT_EQ(g.NombreLignes(), 4);
  // Dupont's row holds his course; the classes' rows theirs.
  EXPECT_EQ(f.Ressources().front(), (WinPlanning::TRessource{0, ecole_.Dupont}));
  EXPECT_EQ(BlocsEcrits(g.Ligne(0)).size(), 1u);
  Capturer(f, "planning-par-cours.png");
  // A row selected enables the removal, which takes its resource away.
  f.ChangerLigne(0);
  g.SelectionnerLigne(1);
  EXPECT_TRUE(f.BtnEnleverSelection->isEnabled());
  f.BtnEnleverSelectionClick();
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(WinPlanning::RessourcesCours().size(), 3u);
  // Days 2 to 4, two on screen.
  AP::JoursPlanning = {2, 4, 2};
  f.Actualiser(0);
  EXPECT_EQ(g.ColCount(), 60);
  EXPECT_EQ(g.VisibleCol(), 40);
  EXPECT_EQ(g.PremierePlaceLigne(0), 40);
  f.BtnViderClick();
  EXPECT_TRUE(WinPlanning::RessourcesCours().empty());
  EXPECT_FALSE(g.isVisible());
  f.Sortir();
}

TEST_F(AffPlanning, ByCourseTheButtonsAddTheCoursesResourcesOrThoseChosenEachOnce) {
  using R = WinPlanning::TRessource;
  composition_.GenreListe = 7;
  TFicheAffPlanning f;
  Montrer(f);
  ASSERT_TRUE(f.ModeCours());
  EXPECT_FALSE(f.GrillePlanning->isVisible());
  // The course sheet holds a course of Dupont, 6A and room 101.
  const std::uint32_t k = ecole_.Cours(
      ecole_.Francais, 1, AB,
      {{L::Professeur, ecole_.Dupont}, {L::Classe, ecole_.c6A}, {L::Salle, ecole_.s101}}, 30);
  WinRubri::AjouterCoursASelection(k, false, WinRubri::SelectionCourante(), AnneeEntiere);
  f.BtnCours->click();
  EXPECT_EQ(f.Ressources(), (std::vector<R>{{0, ecole_.Dupont}, {2, ecole_.c6A}, {4, ecole_.s101}}));
  EXPECT_TRUE(f.GrillePlanning->isVisible());
  // The classes chosen: 6A is there already; a part of 6A comes after it.
  std::vector<std::vector<R>> choix{{{2, ecole_.c6A}, {2, ecole_.c5B}, {3, ecole_.g1}}};
  std::vector<std::uint8_t> genres;
  FicAffPlanning::Services.ChoisirRessources = [&](std::uint8_t genre, std::vector<R>& choisies) {
    genres.push_back(genre);
    if (choix.empty()) return false;
    choisies = choix.back();
    choix.pop_back();
    return true;
  };
  f.BtnAjouterRessource(2);
  EXPECT_EQ(f.Ressources(), (std::vector<R>{{0, ecole_.Dupont},
                                            {2, ecole_.c5B},
                                            {2, ecole_.c6A},
                                            {3, ecole_.g1},
                                            {4, ecole_.s101}}));
  // A choice cancelled adds nothing.
  f.BtnAjouterRessource(0);
  EXPECT_EQ(f.Ressources().size(), 5u);
  EXPECT_EQ(genres, (std::vector<std::uint8_t>{2, 0}));
  Capturer(f, "planning-par-cours-boutons.png");
  f.Sortir();
}

TEST_F(AffPlanning, TheUnplacedCoursesButtonFollowsTheResourceChosen) {
  // Martin has a failed course off the grid.
  const std::uint32_t echec = ecole_.Cours(ecole_.Maths, 1, AB, {{L::Professeur, ecole_.Martin}});
  ASSERT_TRUE(C::AllerAuCours(echec));
  C::Unite().Tampon()->Etat = C::EnEchec;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ouverts;
  FicAffPlanning::Services.AfficherCoursNonPlaces = [&](std::uint8_t g, std::uint32_t n) {
    ouverts.emplace_back(g, n);
  };
  TypeInfosListe& profs = WinAffichage::InfosListe(2);
  struct Cas {
    const char* Nom;
    std::vector<std::uint32_t> Selection;
    bool Actif;
  };
  for (const Cas& c : {Cas{"nothing chosen", {}, false}, Cas{"Dupont", {ecole_.Dupont}, false},
                       Cas{"Martin", {ecole_.Martin}, true}}) {
    Traces::ViderListe(profs.Selection);
    for (std::uint32_t p : c.Selection) Traces::AjouterEnFin(p, profs.Selection);
    TFicheAffPlanning f;
    Montrer(f);
    EXPECT_EQ(f.BtnCoursNonPlaces->isEnabled(), c.Actif) << c.Nom;
    f.BtnCoursNonPlacesClick();
    f.Sortir();
  }
  EXPECT_EQ(ouverts, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{
                         {0, ecole_.Dupont}, {0, ecole_.Martin}}));
  // By course, the row selected.
  ASSERT_TRUE(AP::AjouterRessourcePlanning(TGenreRessource::Professeur, ecole_.Martin));
  composition_.GenreListe = 7;
  TFicheAffPlanning f;
  Montrer(f);
  EXPECT_FALSE(f.BtnCoursNonPlaces->isEnabled());
  f.GrillePlanning->SelectionnerLigne(1);
  f.ChangerLigne(0);
  EXPECT_TRUE(f.BtnCoursNonPlaces->isEnabled());
  f.Sortir();
}

TEST_F(AffPlanning, ACourseChangedElsewhereIsRedrawnInThePlanningAndItsButtonFollows) {
  TypeInfosListe& profs = WinAffichage::InfosListe(2);
  Traces::AjouterEnFin(ecole_.Martin, profs.Selection);
  TFicheAffPlanning f;
  Montrer(f);
  // Every course of Martin placed: nothing to show.
  EXPECT_FALSE(f.BtnCoursNonPlaces->isEnabled());
  const auto& ouvertes = WinGrill::GrillesOuvertes();
  ASSERT_NE(std::find(ouvertes.begin(), ouvertes.end(), f.GrillePlanning), ouvertes.end());
  // Another screen fails one of his courses, through the grids' redraw.
  std::uint32_t cours = 0;
  C::Unite().Parcourir(0, [&] {
    if (C::Unite().Tampon()->Matiere != ecole_.Maths) return false;
    cours = C::Unite().NumeroCourant();
    return true;
  });
  ASSERT_NE(cours, 0u);
  WinGrill::ActualiserCoursDansGrilles(cours, false);
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::Unite().Tampon()->Etat = C::EnEchec;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  WinGrill::ActualiserCoursDansGrilles(cours, true);
  EXPECT_TRUE(f.BtnCoursNonPlaces->isEnabled());
  // The day the planning shows is the one its grid's blocks take.
  f.ChoisirJour(2);
  EXPECT_EQ(WinGrill::Services.JourPlanning(*f.GrillePlanning), 2);
  // Left, the planning is no longer redrawn.
  f.Sortir();
  EXPECT_EQ(std::find(ouvertes.begin(), ouvertes.end(), f.GrillePlanning), ouvertes.end());
}

TEST_F(AffPlanning, TheDisciplineBoxNamesTheTeachersDisciplineInTheZoomGridsTitles) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseur(ecole_.Dupont, discipline));
  WinPreference::InfosBaseCourante().AfficherDisciplineProfesseur = 0;
  namespace Z = AffichageGrilleZoom;
  const Z::TGrillesSauvees sauvees = Z::Sauvees;
  Z::Sauvees.Genres = {WinMulti::AffichageProfesseur, WinMulti::AffichageProfesseur, 0, 0};
  Z::Sauvees.Ressources = {ecole_.Dupont, ecole_.Martin, 0, 0};
  Z::IndiceZoom = 1;
  {
    TFicheAffGrilleZoom zoom;
    zoom.resize(900, 560);
    zoom.Entrer();
    ASSERT_NE(zoom.Grilles[0], nullptr);
    const std::string dupont = zoom.Grilles[0]->Titre();
    const std::string martin = zoom.Grilles[1]->Titre();
    EXPECT_EQ(dupont.find("LETTRES"), std::string::npos);
    // Ticked: the teacher with a discipline shows it, the other as he was.
    TFicheChoixAffichagePlanning choix;
    ASSERT_TRUE(choix.CheckBoxDiscipline->isVisibleTo(&choix));
    choix.CheckBoxDiscipline->SetChecked(true);
    EXPECT_EQ(WinPreference::InfosBaseCourante().AfficherDisciplineProfesseur, 1);
    EXPECT_NE(zoom.Grilles[0]->Titre().find(" (LETTRES)"), std::string::npos)
        << zoom.Grilles[0]->Titre();
    EXPECT_EQ(zoom.Grilles[1]->Titre(), martin);
    choix.CheckBoxDiscipline->SetChecked(false);
    EXPECT_EQ(zoom.Grilles[0]->Titre(), dupont);
    zoom.Sortir();
  }
  Z::Sauvees = sauvees;
  Z::IndiceZoom = 0;
}

TEST_F(AffPlanning, TheGridIsBuiltUnderAWaitWindowOnlyWhenTheMainWindowIsActiveAndNoBaseCloses) {
  std::vector<std::string> messages;
  const Patience::TProcPatience avant =
      Patience::DefinirProcPatience([&](const std::string& m, const Patience::TProcedure& travail) {
        messages.push_back(m);
        travail();
      });
  TEcranPrincipal ecran;
  EcranPri::DefinirEcranPrincipal(&ecran);
  struct Cas {
    const char* Nom;
    bool Active;
    bool Fermeture;
    bool Attente;
  };
  for (const Cas& c : {Cas{"main window active", true, false, true},
                       Cas{"main window not active", false, false, false},
                       Cas{"a base closing", true, true, false}}) {
    messages.clear();
    if (c.Active) {
      ecran.show();
      QApplication::setActiveWindow(&ecran);
    } else {
      ecran.hide();
      QApplication::setActiveWindow(nullptr);
    }
    ASSERT_EQ(ecran.EstFicheActive(), c.Active) << c.Nom;
    NetBases::FermetureEnCours = c.Fermeture;
    TFicheAffPlanning f;
    f.resize(900, 560);
    f.Entrer();
    // The grid is built in either case.
    EXPECT_EQ(f.GrillePlanning->ColCount(), 3) << c.Nom;
    EXPECT_EQ(messages, c.Attente ? std::vector<std::string>{"Préparation du planning en cours..."}
                                  : std::vector<std::string>{})
        << c.Nom;
    f.Sortir();
  }
  NetBases::FermetureEnCours = false;
  EcranPri::DefinirEcranPrincipal(nullptr);
  Patience::DefinirProcPatience(avant);
}

TEST_F(AffPlanning, TheDaysDialogKeepsTheFirstDayBeforeTheLastAndRebuildsOnlyOnAChange) {
  TFicheConfigurerPlanning d;
  d.DefinirJours(AP::JoursPlanning);
  EXPECT_EQ(d.PremierJour->count(), 5);
  EXPECT_EQ(d.NombreJours->Element(4), "5");
  struct Cas {
    const char* Nom;
    TXebsSkinComboBox* Combo;
    int Item;
    int Premier, Dernier;
  };
  const Cas cas[] = {
      {"a first day after the last moves the last to it", d.PremierJour, 3, 3, 4},
      {"a last day before the first moves the first back to it", d.DernierJour, 1, 1, 1},
      {"a last day after the first stays", d.DernierJour, 2, 1, 2},
  };
  for (const Cas& c : cas) {
    c.Combo->setCurrentIndex(c.Item);
    emit c.Combo->activated(c.Item);
    EXPECT_EQ(d.PremierJour->ItemIndex(), c.Premier) << c.Nom;
    EXPECT_EQ(d.DernierJour->ItemIndex(), c.Dernier) << c.Nom;
  }
  d.NombreJours->SetItemIndex(1);
  EXPECT_TRUE(FicCfgPl::Appliquer(d));
  EXPECT_EQ(AP::JoursPlanning.PremierJour, 1);
  EXPECT_EQ(AP::JoursPlanning.DernierJour, 2);
  EXPECT_EQ(AP::JoursPlanning.NombreJours, 2);
  // The same days again: nothing to apply.
  EXPECT_FALSE(FicCfgPl::Appliquer(d));
  Capturer(d, "planning-jours.png");
}

// The days applied in the dialog are kept in the base's settings file: read
// back with it after another base's days were set; a file without them gives
// the base's own week.
TEST_F(AffPlanning, TheDaysChosenInTheDialogAreKeptInTheBasesSettings) {
  {
    TFicheConfigurerPlanning d;
    d.DefinirJours({1, 3, 2});
    ASSERT_TRUE(FicCfgPl::Appliquer(d));
  }
  // A file of this version of the program.
  const TypeVersion programme = Version::VersionProgramme;
  Version::VersionProgramme = Version::Creer("ZEM", 12, 0, 9, 2);
  std::ostringstream fichier;
  const bool ecrit = WinParametreUtilisateur::EcrireParametresUtilisateur(fichier);
  Version::VersionProgramme = programme;
  ASSERT_TRUE(ecrit);
  AP::InitialiserJoursPlanning();
  ASSERT_EQ(AP::JoursPlanning.PremierJour, 0);
  std::istringstream relu(fichier.str());
  Version::VersionProgramme = Version::Creer("ZEM", 12, 0, 9, 2);
  EXPECT_TRUE(WinParametreUtilisateur::LireParametresUtilisateur(&relu));
  Version::VersionProgramme = programme;
  EXPECT_EQ(AP::JoursPlanning.PremierJour, 1);
  EXPECT_EQ(AP::JoursPlanning.DernierJour, 3);
  EXPECT_EQ(AP::JoursPlanning.NombreJours, 2);
  // No settings file: the base's own week.
  WinParametreUtilisateur::LireParametresUtilisateur(nullptr);
  EXPECT_EQ(AP::JoursPlanning.PremierJour, 0);
  EXPECT_EQ(AP::JoursPlanning.NombreJours,
            WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreJours);
}

TEST_F(AffPlanning, TheBestPlaceLabelFollowsTheGhostBlock) {
  TFicheAffPlanning f;
  Montrer(f);
  EXPECT_FALSE(f.LblMeilleurePlace->isVisible());
  TBloc* fantome = f.GrillePlanning->BlocFantome();
  ASSERT_NE(fantome, nullptr);
  // The ghost shown on Wednesday's third place.
  fantome->Place = 43;
  fantome->Duree = 1;
  fantome->Semaine = SemaineAB;
  fantome->DefinirVisible(true);
  ASSERT_TRUE(fantome->EstVisible());
  f.ActualiserMeilleurePlace();
  EXPECT_TRUE(f.LblMeilleurePlace->isVisible());
  EXPECT_EQ(DepuisQString(f.LblMeilleurePlace->text()), "Meilleure place le Mercredi");
  fantome->DefinirVisible(false);
  f.ActualiserMeilleurePlace();
  EXPECT_FALSE(f.LblMeilleurePlace->isVisible());
  f.Sortir();
}

TEST_F(AffPlanning, TheDisplayChoicesPassOverTheSiteLineOfABaseWithoutSites) {
  namespace CAP = WinChoixAffichagePlanning;
  namespace F = FicChoixAffichagePlanning;
  CAP::ChoixParDefaut();
  using Codes = std::vector<std::uint8_t>;
  const auto codes = [](std::uint8_t genre) {
    Codes c;
    for (const TChoixAffichage& l : F::LignesChoix(genre)) c.push_back(l.Information);
    return c;
  };
  EXPECT_EQ(codes(0), (Codes{0, 2, 4, 6, 7, 8}));
  // The fourth line is the weighting, after the hidden site.
  ASSERT_TRUE(F::BasculerChoix(0, 3));
  EXPECT_FALSE(CAP::InformationAffichee(0, CAP::InfoPonderation));
  EXPECT_TRUE(CAP::InformationAffichee(0, CAP::InfoSite));
  // The room line moved down changes places with the weighting beyond the site.
  ASSERT_TRUE(F::DeplacerChoix(0, 2, false));
  EXPECT_EQ(codes(0), (Codes{0, 2, 6, 4, 7, 8}));
  EXPECT_EQ(CAP::InformationsAffichees(0), (Codes{0, 2, 5, 4, 7, 8}));
  struct Bout {
    int Rang;
    bool Monter;
  };
  for (const Bout& b : {Bout{0, true}, Bout{5, false}, Bout{6, false}})
    EXPECT_FALSE(F::DeplacerChoix(0, b.Rang, b.Monter)) << b.Rang;
  EXPECT_EQ(codes(0), (Codes{0, 2, 6, 4, 7, 8}));

  // The dialog over the rooms: no colour choice; the list follows the kind.
  WinGrill::Affichages.PlanningAffiche = true;
  TFicheChoixAffichagePlanning d;
  EXPECT_FALSE(d.PanelTitre->isVisibleTo(&d));
  d.ComboChoixRessource->SetItemIndex(3);
  d.ComboChoixRessourceChange();
  EXPECT_FALSE(d.PanelChoixCouleurs->isEnabled());
  EXPECT_EQ(d.ListGenres->count(), 6);
  // The first line moved down from the dialog.
  d.ListGenres->setCurrentRow(0);
  EXPECT_FALSE(d.BtnUp->isEnabled());
  d.BtnDownClick();
  EXPECT_EQ(d.ListGenres->currentRow(), 1);
  EXPECT_EQ(codes(4).front(), CAP::InfoProfesseur);
  Capturer(d, "planning-choix-affichage.png");
  WinGrill::Affichages.PlanningAffiche = false;
  CAP::ChoixParDefaut();
}

}  // namespace
}  // namespace zem::tests
