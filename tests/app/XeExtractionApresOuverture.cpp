// A base written to its file and opened again in the program: the courses'
// working flags, which the file does not hold, are worked out again for the
// period displayed, whatever period was displayed before (none at start-up,
// one the base does not have); then the courses not placed, extracted through
// the Extract menu's dialog, are those the calculation window counts.

#include <gtest/gtest.h>

#include <QAction>

#include <string>

#include "ProgrammeDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "solver/placement/windows/FicCalcu.h"
#include "store/MultiFichier.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/extraction/FicExtCours.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "app/noyau/WinApplicationZem.h"

namespace zem {
namespace {

class ExtractionApresOuverture : public tests::ProgrammeDeTest {
 protected:
  void SetUp() override {
    tests::ProgrammeDeTest::SetUp();
    if (HasFatalFailure()) return;
    // A small collège, some of its courses placed, written to a file as the
    // program writes a base, then let go.
    generateur::NouvelleBase(0);
    generateur::TTaille t = generateur::College();
    t.Eleves = 0;
    t.Cours = 60;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(7, t, base_, &erreur)) << erreur;
    ASSERT_GT(base_.Places, 0u);
    ASSERT_LT(base_.Places, base_.Cours.size());
    fichier_ = dossier_.fichier("College.ZEM");
    ASSERT_TRUE(generateur::EnregistrerBase(fichier_));
    generateur::LibererBase(0);
  }
  QAction* Item(const char* nom) const {
    QAction* a = FicMenus::FicheMenus()->Element(nom);
    EXPECT_NE(a, nullptr) << nom;
    return a;
  }
  // The simple and parent teaching courses meeting a test.
  template <class F>
  static std::uint32_t Compter(F test) {
    std::uint32_t n = 0;
    WinCours::Unite().Parcourir(0, [&] {
      const TCours& c = *WinCours::Unite().Tampon();
      if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils && test(c))
        ++n;
      return false;
    });
    return n;
  }

  generateur::TBaseGeneree base_;
  std::string fichier_;
};

TEST_F(ExtractionApresOuverture, EveryCourseShowsInThePeriodDisplayedOnceTheBaseIsOpened) {
  const struct {
    const char* nom;
    std::uint32_t periode;  // displayed before the opening
  } cas[] = {{"au démarrage", 0}, {"d'une autre base", 999}, {"l'année complète", 1}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    WinDomaine::PeriodeSelectionnee = k.periode;
    ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
    EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
    EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinDomaine::AnneeComplete);
    const std::uint32_t tous = Compter([](const TCours&) { return true; });
    EXPECT_GT(tous, 0u);
    EXPECT_EQ(Compter([](const TCours& c) { return c.DansDomaine; }), tous);
    EXPECT_EQ(WinCours::NombreCoursExtraitsDansDomaine(false), tous);
    // Working flags worked out again are no change of the base.
    EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
    WinFichier::FermerLaBase();
  }
}

// A selection names records by their numbers in the base it was made in:
// the next base opened starts with none, neither the course selection the
// course sheet shows and acts on, nor the lists' selections.
TEST_F(ExtractionApresOuverture, TheNextBaseOpenedStartsWithNoSelection) {
  ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
  ASSERT_FALSE(base_.Cours.empty());
  ASSERT_FALSE(base_.Professeurs.empty());
  Traces::InsererTrie(base_.Cours.front(), WinRubri::SelectionCourante().Cours);
  constexpr std::uint32_t ListeProfesseurs = 2;
  Traces::InsererTrie(base_.Professeurs.front(), WinAffichage::InfosListe(ListeProfesseurs).Selection);
  ASSERT_EQ(WinRubri::SelectionCourante().Cours.Nombre, 1u);
  // Opened again: the former base closed first, then the file read anew.
  ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
  EXPECT_EQ(WinRubri::SelectionCourante().Cours.Nombre, 0u);
  EXPECT_EQ(WinAffichage::InfosListe(ListeProfesseurs).Selection.Nombre, 0u);
  WinFichier::FermerLaBase();
}

TEST_F(ExtractionApresOuverture, TheCoursesNotPlacedExtractedAreThoseTheCalculationCounts) {
  ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
  const std::uint32_t nonPlaces = Compter([](const TCours& c) {
    return c.Etat == WinCours::NonPlace || c.Etat == WinCours::EnEchec;
  });
  ASSERT_GT(nonPlaces, 0u);
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("ZEM", "COURS", 0, "LISTE"));
  bool extrait = false;
  SurFiche<TFicheExtractionCours>([&](TFicheExtractionCours* f) {
    extrait = true;
    f->CheckBoxNonPlaces->click();
    EXPECT_TRUE(f->CheckBoxEchec->Checked());
    f->BtnExtraire->click();
  });
  Item("CmdDefinirExtraction")->trigger();
  ASSERT_TRUE(extrait) << "the course extraction opened from the Extract menu";
  EXPECT_EQ(Compter([](const TCours& c) { return c.EstExtrait && c.DansDomaine; }), nonPlaces);

  std::string reste, echecs, places;
  SurFiche<TFicheCalcul>([&](TFicheCalcul* f) {
    reste = DepuisQString(f->LabResteExt->text());
    echecs = DepuisQString(f->LabEchecsExt->text());
    places = DepuisQString(f->LabPosesExt->text());
    f->BoutonAnnuler->click();
  });
  Item("Lanceruncalcul1")->trigger();
  EXPECT_EQ(std::stoul(reste) + std::stoul(echecs), nonPlaces) << reste << " + " << echecs;
  EXPECT_EQ(places, "0");
}

}  // namespace
}  // namespace zem
