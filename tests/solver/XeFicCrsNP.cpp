// The window of a resource's courses not placed, over a generated collège
// whose first courses can go nowhere: the courses a teacher and a class list
// before and after a run, the run of exactly those courses and the
// extraction given back after it, the dialog closing once every course is
// placed, the buttons in consultation, and the failure reasons. With
// ZEM_CAPTURES naming a folder, a picture of the window is written there.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/WinGrill.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

constexpr std::size_t ImpossiblesCrsNP = 2;

class FicheCrsNonPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40, ImpossiblesCrsNP);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    fiche_ = std::make_unique<TFicheCrsNonPlaces>();
    fiche_->ModeModal = true;
  }
  void TearDown() override {
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    fiche_.reset();
    generateur::LibererCollege();
  }
  // The first resource of a genre that a course is linked to.
  static std::uint32_t RessourceDuCours(std::uint32_t cours, std::uint8_t genre) {
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    for (std::uint32_t k = 1; k <= m.NombreCours(); ++k)
      if (m.EstCours(k) && m.CoursPere[k] == cours)
        for (const std::uint32_t l : m.LiensDuCours(k))
          if (m.LienGenre[l] == genre) return m.LienRessource[l];
    return 0;
  }
  static bool Extrait(std::uint32_t cours) {
    return WinCours::Unite().Valeur(cours, &TCours::EstExtrait);
  }
  static void Extraire(std::uint32_t cours, bool extrait) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->EstExtrait = extrait;
    Xi::Modifier(WinCours::Unite().Handle());
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<TFicheCrsNonPlaces> fiche_;
  tests::ReponsesScriptees reponses_;
};

TEST_F(FicheCrsNonPlaces, ATeachersCoursesArePlacedAndThoseThatCannotStayListed) {
  TFicheCrsNonPlaces& f = *fiche_;
  const std::uint32_t impossible = base_.Cours[0];
  const std::uint32_t prof = RessourceDuCours(impossible, GenreProfesseur);
  ASSERT_NE(prof, 0u);
  // A course of another teacher, extracted before; every other course not.
  std::uint32_t autre = 0;
  for (const std::uint32_t c : base_.Cours) {
    Extraire(c, false);
    if (autre == 0 && RessourceDuCours(c, GenreProfesseur) != prof) autre = c;
  }
  Extraire(autre, true);

  f.Definir(GenreProfesseur, prof);
  EXPECT_EQ(f.Caption().rfind("Cours non placés ", 0), 0u);
  EXPECT_NE(f.Caption(), "Cours non placés ??");
  // Every course of the teacher waits to be placed.
  const std::vector<std::uint32_t> avant = f.CoursListes;
  ASSERT_FALSE(avant.empty());
  EXPECT_TRUE(std::is_sorted(avant.begin(), avant.end()));
  EXPECT_TRUE(std::binary_search(avant.begin(), avant.end(), impossible));
  EXPECT_FALSE(std::binary_search(avant.begin(), avant.end(), autre));
  EXPECT_EQ(f.ListeCrsNP->GetRowCount(), 1 + static_cast<int>(avant.size()));
  EXPECT_TRUE(f.BtnCalculer->isEnabled());
  EXPECT_FALSE(f.BtnArreter->isEnabled());
  EXPECT_FALSE(f.BtnManuel->isEnabled());
  f.show();
  tests::CapturerFenetre(&f, "cours-non-places.png");
  tests::TrierListeCoursSurEtat();

  f.BtnCalculerClick();
  // What could be placed was, the others stay listed in failure, and the
  // dialog stays open.
  ASSERT_EQ(f.CoursListes, (std::vector<std::uint32_t>{impossible}));
  EXPECT_EQ(WinCours::Unite().Valeur(impossible, &TCours::Etat), EnEchec);
  for (const std::uint32_t c : avant) {
    if (c == impossible) continue;
    EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Etat), Pose) << c;
  }
  EXPECT_EQ(f.ModalResult(), 0);
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
  // The course of the other teacher stayed where it was, and extracted; the
  // listed courses are extracted now.
  EXPECT_EQ(WinCours::Unite().Valeur(autre, &TCours::Etat), NonPlace);
  EXPECT_TRUE(Extrait(autre));
  for (const std::uint32_t c : avant) EXPECT_TRUE(Extrait(c)) << c;
  EXPECT_TRUE(f.BtnCalculer->isEnabled());
  // The course list ordered by the state follows the run.
  EXPECT_EQ(tests::ClesTriNonSuivies(), "");
  tests::CapturerFenetre(&f, "cours-non-places-apres.png");

  // In consultation nothing is placed nor placed by hand.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  f.Remplir();
  f.ListeCrsNP->SelectionnerLigne(1);
  f.ListeCrsNP->ListeInterne()->NotifierSelection();
  EXPECT_FALSE(f.BtnCalculer->isEnabled());
  EXPECT_FALSE(f.BtnManuel->isEnabled());
}

TEST_F(FicheCrsNonPlaces, TheDialogClosesOnceEveryListedCourseIsPlaced) {
  TFicheCrsNonPlaces& f = *fiche_;
  // A class none of whose courses is impossible.
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  std::vector<std::uint32_t> interdites;
  for (std::size_t i = 0; i < ImpossiblesCrsNP; ++i)
    interdites.push_back(RessourceDuCours(base_.Cours[i], GenreClasse));
  std::uint32_t classe = 0;
  for (const std::uint32_t c : base_.Classes)
    if (std::find(interdites.begin(), interdites.end(), c) == interdites.end()) {
      classe = c;
      break;
    }
  ASSERT_NE(classe, 0u);
  f.Definir(GenreClasse, classe);
  ASSERT_FALSE(f.CoursListes.empty());
  f.BtnCalculerClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
  for (const std::uint32_t c : f.CoursListes)
    EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Etat), Pose) << c;
  // No resource: nothing listed.
  f.Definir(GenreClasse, 0);
  EXPECT_EQ(f.Caption(), "Cours non placés ??");
  EXPECT_TRUE(f.CoursListes.empty());
  EXPECT_FALSE(f.BtnCalculer->isEnabled());
}

TEST_F(FicheCrsNonPlaces, AFailureTellsItsReasonOverItsColumnFour) {
  struct Cas {
    std::uint8_t raison;
    const char* texte;
  };
  const Cas cas[] = {
      {0, ""},
      {1, "Le cours n'a aucune semaine où il puisse avoir lieu."},
      {7, "Les plages libres de ses ressources sont moins nombreuses que le nombre de séances "
          "du cours."},
      {9, "Aucune place de l'emploi du temps ne convient au cours parmi les places explorées."},
      {10, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(FicCrsNP::TexteRaisonEchec(c.raison), c.texte) << +c.raison;

  TFicheCrsNonPlaces& f = *fiche_;
  const std::uint32_t cours = base_.Cours[0];
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  WinCours::Unite().Tampon()->Etat = EnEchec;
  WinCours::Unite().Tampon()->RaisonEchec = 7;
  Xi::Modifier(WinCours::Unite().Handle());
  f.Definir(GenreProfesseur, RessourceDuCours(cours, GenreProfesseur));
  const auto ligne = std::find(f.CoursListes.begin(), f.CoursListes.end(), cours);
  ASSERT_NE(ligne, f.CoursListes.end());
  const int rang = static_cast<int>(ligne - f.CoursListes.begin()) + 1;
  const int colonne4 = f.ListeCrsNP->PositionDansOrdreParNom("4") - 1;
  EXPECT_EQ(f.InfoFantome(colonne4, rang), FicCrsNP::TexteRaisonEchec(7));
  EXPECT_EQ(f.InfoFantome(colonne4 - 1, rang), "");
}

// The course columns are drawn by the course list's rules, each by its own
// column of the course list (column "4" the number of places the course can
// take), for the course of its row; the titles of the resource columns are
// the course list's, those of the first columns the window's own.
TEST_F(FicheCrsNonPlaces, ItsColumnsAreDrawnByTheCourseListsOwnColumns) {
  std::set<std::pair<std::string, std::uint32_t>> cellules;
  std::set<std::string> titres;
  struct TCrochets {
    FicCrsNP::TServices Avant = FicCrsNP::Services;
    ~TCrochets() { FicCrsNP::Services = Avant; }
  } crochets;
  FicCrsNP::Services.DessinerCelluleCours = [&](TZemCustomList&, const char* colonne,
                                                std::uint32_t cours, TListZemDrawState,
                                                const QRect&) {
    cellules.emplace(colonne, cours);
  };
  FicCrsNP::Services.DessinerTitreCours = [&](TZemCustomList&, const char* colonne, int,
                                              const QRect&) { titres.insert(colonne); };
  TFicheCrsNonPlaces& f = *fiche_;
  f.Definir(GenreProfesseur, RessourceDuCours(base_.Cours[0], GenreProfesseur));
  ASSERT_FALSE(f.CoursListes.empty());
  f.show();
  f.ListeCrsNP->grab();
  std::vector<std::string> colonnes = {"ColCoursDuree",  "ColCoursFrequence",
                                       "ColCoursNbPlacesPossibles", "ColCoursProf",
                                       "ColCoursMatiere", "ColCoursClasse",
                                       "ColCoursSalle"};
  // The periods are shown where the base has calendars.
  const bool calendriers = WinCalendrier::NombreDeCalendriers() > 0;
  EXPECT_EQ(f.ListeCrsNP->ColonneAfficheeParNom("2"), calendriers);
  if (calendriers) colonnes.push_back("ColCoursPeriodes");
  // The rows painted (the list may scroll past some): each a listed
  // course, the first among them, every column drawn for each.
  std::set<std::uint32_t> vus;
  for (const auto& [colonne, cours] : cellules) vus.insert(cours);
  EXPECT_TRUE(vus.count(f.CoursListes.front()));
  std::set<std::pair<std::string, std::uint32_t>> attendues;
  for (const std::uint32_t c : vus) {
    EXPECT_TRUE(std::binary_search(f.CoursListes.begin(), f.CoursListes.end(), c)) << c;
    for (const std::string& colonne : colonnes) attendues.emplace(colonne, c);
  }
  EXPECT_EQ(cellules, attendues);
  EXPECT_EQ(titres, (std::set<std::string>{"ColCoursProf", "ColCoursMatiere", "ColCoursClasse",
                                           "ColCoursSalle"}));
}

// "Placement manuel du cours sélectionné": the dialog closes on the course
// chosen, which the course list then selects alone.
TEST_F(FicheCrsNonPlaces, APlacementByHandSelectsTheCourseInTheCourseList) {
  std::vector<std::vector<std::uint32_t>> selections;
  struct TListeDesCours {
    decltype(WinGrill::Services.SelectionnerCoursDansListe) Avant =
        WinGrill::Services.SelectionnerCoursDansListe;
    ~TListeDesCours() { WinGrill::Services.SelectionnerCoursDansListe = Avant; }
  } listeDesCours;
  WinGrill::Services.SelectionnerCoursDansListe = [&](const std::vector<std::uint32_t>& c) {
    selections.push_back(c);
  };
  TFicheCrsNonPlaces& f = *fiche_;
  const std::uint32_t prof = RessourceDuCours(base_.Cours[0], GenreProfesseur);
  f.Definir(GenreProfesseur, prof);
  ASSERT_GE(f.CoursListes.size(), 2u);
  f.ListeCrsNP->SelectionnerLigne(2);
  f.ListeCrsNP->ListeInterne()->NotifierSelection();
  ASSERT_TRUE(f.BtnManuel->isEnabled());
  f.BtnManuelClick();
  EXPECT_EQ(f.CoursAPlacer, f.CoursListes[1]);
  EXPECT_EQ(f.ModalResult(), mrCancel);
  EXPECT_TRUE(selections.empty());
  FicCrsNP::PlacerALaMain(GenreProfesseur, prof, f.CoursAPlacer);
  EXPECT_EQ(selections, (std::vector<std::vector<std::uint32_t>>{{f.CoursListes[1]}}));
}

// Docked under a list, a row chosen is placed by hand at once: the course
// list selects its course; in consultation nothing is.
TEST_F(FicheCrsNonPlaces, DockedARowChosenIsPlacedByHandAtOnce) {
  std::vector<std::vector<std::uint32_t>> selections;
  struct TListeDesCours {
    decltype(WinGrill::Services.SelectionnerCoursDansListe) Avant =
        WinGrill::Services.SelectionnerCoursDansListe;
    ~TListeDesCours() { WinGrill::Services.SelectionnerCoursDansListe = Avant; }
  } listeDesCours;
  WinGrill::Services.SelectionnerCoursDansListe = [&](const std::vector<std::uint32_t>& c) {
    selections.push_back(c);
  };
  QWidget feuille;
  TFicheCrsNonPlaces* f = FicCrsNP::Incorporer(&feuille);
  f->Definir(GenreProfesseur, RessourceDuCours(base_.Cours[0], GenreProfesseur));
  ASSERT_GE(f->CoursListes.size(), 2u);
  f->ListeCrsNP->SelectionnerLigne(2);
  f->ListeCrsNP->ListeInterne()->NotifierSelection();
  // Once the list is done with the click.
  EXPECT_TRUE(selections.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(selections, (std::vector<std::vector<std::uint32_t>>{{f->CoursListes[1]}}));
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  f->Remplir();
  f->ListeCrsNP->SelectionnerLigne(1);
  f->ListeCrsNP->ListeInterne()->NotifierSelection();
  QCoreApplication::processEvents();
  EXPECT_EQ(selections.size(), 1u);
  FicCrsNP::Retirer();
}

TEST_F(FicheCrsNonPlaces, SetIntoATabSheetItFollowsItsResourceWithoutItsDialogButtons) {
  QWidget feuille;
  TFicheCrsNonPlaces* f = FicCrsNP::Incorporer(&feuille);
  ASSERT_EQ(FicCrsNP::Fiche(), f);
  EXPECT_EQ(f->PanelPere->parentWidget(), &feuille);
  EXPECT_TRUE(f->BtnFermer->isHidden());
  EXPECT_TRUE(f->BtnManuel->isHidden());
  f->Definir(GenreProfesseur, RessourceDuCours(base_.Cours[0], GenreProfesseur));
  EXPECT_FALSE(f->CoursListes.empty());
  // It fills its sheet, whatever its width: every column within the list,
  // the run's button against the right edge.
  feuille.show();
  for (const int largeur : {420, 500, 760}) {
    SCOPED_TRACE(largeur);
    feuille.resize(largeur, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->PanelPere->geometry(), QRect(0, 0, largeur, 300));
    EXPECT_EQ(f->ListeCrsNP->width(), largeur);
    EXPECT_LE(f->ListeCrsNP->LargeurNecessaire(), largeur);
    EXPECT_GE(f->ListeCrsNP->LargeurNecessaire(), largeur - 4);
    EXPECT_EQ(f->BtnCalculer->geometry().right(), largeur - 1);
    EXPECT_LE(f->BtnCalculer->geometry().bottom(), 299);
    EXPECT_TRUE(f->BtnCalculer->isVisibleTo(&feuille));
    EXPECT_LT(f->BtnArreter->geometry().right(), f->BtnCalculer->geometry().left());
  }
  FicCrsNP::Retirer();
  EXPECT_EQ(FicCrsNP::Fiche(), nullptr);
  EXPECT_TRUE(feuille.findChildren<QWidget*>(QStringLiteral("PanelPere")).isEmpty());
}

}  // namespace
}  // namespace zem
