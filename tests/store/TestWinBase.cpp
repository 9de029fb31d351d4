// The program's hooks on a base, the registry of per-base steps, and the
// per-base working data allocated and freed with the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TablesDeTest.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using WinBase::TMomentBase;

// Hooks, steps and bases live in globals that outlast a test, so this fixture installs them before
// each test and takes them out after. Steps registered through Noter leave their trace in
// journal_, whose order the tests then compare.
class HooksDeBase : public ::testing::Test {
 protected:
  // Grid parameters are given as days, hours per day, places per day. The two bases differ on
  // purpose: base 0 gets 5 x 16 = 80 places a week, base 1 gets 6 x 44 = 264, so a value taken
  // from the wrong base shows up.
  void SetUp() override {
    LibererBasesTest();
    WinBase::Services.DeclarerTables = [this] {
      ++declarations_;
      DeclarerTablesTest(*NetBase::Courante());
    };
    WinOuverture::Services.ParametresGrille = [](std::int32_t base) {
      return base == 0 ? WinOuverture::TParametresGrille{5, 8, 16}
                       : WinOuverture::TParametresGrille{6, 11, 44};
    };
  }
  // Steps and hooks capture this, so none may stay registered once the fixture is gone. Steps go
  // first because destroying the tables runs steps too. DetruireTablesBase works on the current
  // base, hence the switch of BaseCourante before each call.
  void TearDown() override {
    // A name may be listed twice, or already withdrawn by the test itself; RetirerEtape then just
    // returns false, which is ignored here.
    for (const auto& [moment, nom] : enregistrees_) WinBase::RetirerEtape(moment, nom);
    WinBase::Services.DeclarerTables = nullptr;
    WinBase::Services.ModeModification = nullptr;
    WinBase::Services.EcrireInfosBase = nullptr;
    WinOuverture::Services.ParametresGrille = nullptr;
    Version::Services.FournisseurVersion = nullptr;
    for (std::int32_t b : {0, 1}) {
      NetBase::BaseCourante = b;
      WinBase::DetruireTablesBase();
    }
    LibererBasesTest();
  }

  // A step that notes its passage (and the option it was given).
  void Noter(TMomentBase moment, std::int32_t rang, const std::string& nom, bool reponse = true) {
    enregistrees_.emplace_back(moment, nom);
    // nom and reponse are captured by value because the step runs long after Noter has returned.
    // With option true, a step "cinq" on base 0 writes "cinq@0+"; with false, "cinq@0".
    WinBase::AjouterEtape(moment, rang, nom, [this, nom, reponse](std::int32_t base, bool option) {
      journal_.push_back(nom + "@" + std::to_string(base) + (option ? "+" : ""));
      return reponse;
    });
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  std::vector<std::pair<TMomentBase, std::string>> enregistrees_;
  std::vector<std::string> journal_;
  // Counts the calls to the DeclarerTables hook, so that a test can tell whether a load declared
  // the tables again.
  int declarations_ = 0;
};

// The return value tells whether a base was created: true the first time, false when one already
// exists. The second call still brings the parameter writer into line with ModeModification, which
// is why EcrivainDonnees becomes empty on the same object.
TEST_F(HooksDeBase, TheBaseIsCreatedOnceWithTheProgramsHooks) {
  EXPECT_TRUE(WinBase::CreerNetBase());
  TNetBase* base = NetBase::Courante();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->ExtensionParDefaut(), ".zem");
  EXPECT_TRUE(base->EcrivainDonnees);
  // Again, in consultation mode: the same base, without a parameter writer.
  WinBase::Services.ModeModification = [] { return false; };
  EXPECT_FALSE(WinBase::CreerNetBase());
  EXPECT_EQ(NetBase::Courante(), base);
  EXPECT_FALSE(base->EcrivainDonnees);
}

TEST_F(HooksDeBase, NewFilesCarryTheProgramsVersionAndParameterBlock) {
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  // The limit received is the largest 32-bit signed integer. The four bytes written here come back
  // below as TailleDonnees in the file's prefix.
  WinBase::Services.EcrireInfosBase = [](TFluxFichier& flux, std::int32_t limite) {
    EXPECT_EQ(limite, 2147483647);
    flux.Ecrire("INFO", 4);
    return true;
  };
  WinBase::PreparerTables();
  // The name is given without an extension; the header is then read from the name with one, so
  // saving must have added it.
  ASSERT_TRUE(NetBase::Courante()->Enregistrer(Fichier("Lycee"), false));
  TypeVersion v{};
  ASSERT_TRUE(TNetBase::LireEnteteFichier(Fichier("Lycee.ZEM"), v));
  EXPECT_EQ(v.Nom.str(), "ZEM");
  EXPECT_EQ(v.Version, 12u);
  EXPECT_EQ(v.Release, 9u);
  EXPECT_EQ(v.SousRelease, 2u);
  EXPECT_EQ(NetBase::Courante()->Prefixe().TailleDonnees, 4u);
  // Read back: with no parameter reader installed, the tables are declared
  // again for the file's version.
  declarations_ = 0;
  // One declaration comes from this call and the second from Charger, hence the count of 2.
  WinBase::PreparerTables();
  ASSERT_TRUE(NetBase::Courante()->Charger(Fichier("Lycee.ZEM")));
  EXPECT_EQ(declarations_, 2);
}

// Steps with a negative rank run before the moment's own part, those of rank 0 or more after it.
// Equal ranks keep their order of registration, as "zero" and "zero bis" show, and a step of
// another moment does not run.
TEST_F(HooksDeBase, StepsRunInRankOrderAroundTheMomentsOwnPart) {
  Noter(TMomentBase::InitialiserDonnees, 5, "cinq");
  Noter(TMomentBase::InitialiserDonnees, -1, "moins un");
  Noter(TMomentBase::InitialiserDonnees, 0, "zero");
  Noter(TMomentBase::InitialiserDonnees, -10, "moins dix");
  Noter(TMomentBase::InitialiserDonnees, 0, "zero bis");
  Noter(TMomentBase::PreparerLecture, 0, "autre moment");
  EXPECT_TRUE(WinBase::ExecuterEtapes(TMomentBase::InitialiserDonnees, true,
                                      [this] { journal_.push_back("part propre"); }));
  EXPECT_EQ(journal_, (std::vector<std::string>{"moins dix@0+", "moins un@0+", "part propre",
                                                "zero@0+", "zero bis@0+", "cinq@0+"}));
  // Registered again under the same name: replaced, at its new rank.
  journal_.clear();
  // Rank -20 now puts "cinq" ahead of "moins dix". It answers false, which makes the whole result
  // false, yet the four other steps still run: the journal holds 5 entries, not 1 or 6.
  Noter(TMomentBase::InitialiserDonnees, -20, "cinq", false);
  EXPECT_FALSE(WinBase::ExecuterEtapes(TMomentBase::InitialiserDonnees, false));
  EXPECT_EQ(journal_.front(), "cinq@0");
  EXPECT_EQ(journal_.size(), 5u);
  EXPECT_TRUE(WinBase::RetirerEtape(TMomentBase::InitialiserDonnees, "cinq"));
  EXPECT_FALSE(WinBase::RetirerEtape(TMomentBase::InitialiserDonnees, "cinq"));
}

// The journal shows how the moments nest. Initialising and allocating run inside the own part of
// ApresCreationTables, so they fall between its step of rank -1 and its step of rank 1.
TEST_F(HooksDeBase, WorkingDataLivesWithTheTables) {
  Noter(TMomentBase::ApresCreationTables, -1, "tables temporaires");
  Noter(TMomentBase::ApresCreationTables, 1, "durées");
  Noter(TMomentBase::InitialiserDonnees, -1, "contraintes");
  Noter(TMomentBase::AllouerDonneesCalcul, 0, "trajets");
  Noter(TMomentBase::LibererDonneesCalcul, 0, "trajets libérés");
  Noter(TMomentBase::AvantDestructionTables, -1, "tables vidées");
  Noter(TMomentBase::PreparerLecture, 0, "caches");
  WinBase::PreparerTables();
  // Held by reference, so the checks made after the destruction see the current state of base 0.
  const WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[0];
  EXPECT_TRUE(d.Allouees);
  EXPECT_TRUE(WinOuverture::DonneesCalculAllouees);
  EXPECT_EQ(d.Horaires1.size(), 17u);
  EXPECT_EQ(d.Horaires2.size(), 17u);
  EXPECT_EQ(WinOuverture::Geometrie(0).PlacesParSemaine, 80);
  EXPECT_EQ(WinOuverture::PlacesSemaine, 80);
  // A calendar week counts 7 days whatever the grid: 7 x 16 = 112, against 5 x 16 = 80 for the
  // grid's own week.
  EXPECT_EQ(WinOuverture::PlacesSemaineCalendaire, 112);
  EXPECT_EQ(journal_, (std::vector<std::string>{"tables temporaires@0", "contraintes@0",
                                                "trajets@0", "durées@0"}));
  journal_.clear();
  // Base 1 has its own data; the main base's counters are left alone.
  NetBase::BaseCourante = 1;
  WinBase::PreparerTables();
  EXPECT_EQ(WinOuverture::Geometrie(1).PlacesParJour, 44);
  EXPECT_EQ(WinOuverture::PlacesSemaine, 80);
  // Unlike PlacesSemaine, this value follows the base just prepared: 44 places over 11 hours give
  // 4, where base 0 has 2.
  EXPECT_EQ(WinOuverture::PlacesParHeure, 4);
  NetBase::BaseCourante = 0;
  journal_.clear();
  // Only the current base is destroyed, so base 1 stays allocated. The journal gives the order:
  // tables emptied, working data freed, then the PreparerLecture step.
  WinBase::DetruireTablesBase();
  EXPECT_FALSE(d.Allouees);
  EXPECT_FALSE(WinOuverture::DonneesCalculAllouees);
  EXPECT_TRUE(d.Horaires1.empty());
  EXPECT_TRUE(WinOuverture::DonneesBases[1].Allouees);
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"tables vidées@0", "trajets libérés@0", "caches@0"}));
  // Freed twice: nothing more happens.
  journal_.clear();
  WinOuverture::LibererDonneesCalcul();
  EXPECT_TRUE(journal_.empty());
}

TEST(GeometrieGrille, TenValuesFromTheParameters) {
  struct Cas {
    WinOuverture::TParametresGrille Parametres;
    TypeGeometrieGrille Attendu;
  };
  // Expected values follow the order of the vectors compared below. For {5, 11, 44}: 44 / 11 = 4
  // places per hour, 5 x 44 = 220 per week, last place 219, last word 220 / 32 = 6, so 7 words.
  // The division takes the total, not the last place: 10080 / 32 gives 315, where 10079 / 32 would
  // give 314. Excess values are capped at 7 days, 24 hours and 1440 places, negative ones raised
  // to 0, and one word always remains.
  const Cas cas[] = {
      {{5, 8, 16}, {5, 4, 8, 2, 16, 15, 80, 79, 2, 3}},
      {{5, 11, 44}, {5, 4, 11, 4, 44, 43, 220, 219, 6, 7}},
      {{6, 10, 60}, {6, 5, 10, 6, 60, 59, 360, 359, 11, 12}},
      {{7, 24, 144}, {7, 6, 24, 6, 144, 143, 1008, 1007, 31, 32}},
      {{0, 0, 0}, {0, -1, 0, 0, 0, -1, 0, -1, 0, 1}},
      {{5, 0, 10}, {5, 4, 0, 0, 10, 9, 50, 49, 1, 2}},  // no hours: no places per hour
      {{9, 30, 5000},
       {7, 6, 24, 60, 1440, 1439, 10080, 10079, 315, 316}},  // brought back to a week
      {{-3, -1, -7}, {0, -1, 0, 0, 0, -1, 0, -1, 0, 1}},
  };
  for (const Cas& c : cas) {
    const TypeGeometrieGrille g = WinOuverture::CalculerGeometrie(c.Parametres);
    const auto& a = c.Attendu;
    // Comparing all ten values as one vector shows the whole geometry when a case fails, and the
    // parameters printed after it tell which case it was.
    EXPECT_EQ(std::vector<std::int32_t>({g.NombreJours, g.DernierJour, g.NombreHeures,
                                         g.PlacesParHeure, g.PlacesParJour, g.DernierePlaceDuJour,
                                         g.PlacesParSemaine, g.DernierePlaceDeLaSemaine,
                                         g.DernierMotDesPlaces, g.NombreDeMotsDesPlaces}),
              std::vector<std::int32_t>({a.NombreJours, a.DernierJour, a.NombreHeures,
                                         a.PlacesParHeure, a.PlacesParJour, a.DernierePlaceDuJour,
                                         a.PlacesParSemaine, a.DernierePlaceDeLaSemaine,
                                         a.DernierMotDesPlaces, a.NombreDeMotsDesPlaces}))
        << c.Parametres.Jours << " " << c.Parametres.HeuresParJour << " "
        << c.Parametres.PlacesParJour;
  }
}

// Saving keeps both the current record and Xi::Statut, since moving through a table changes the
// status that a caller's loop may still be testing.
TEST_F(HooksDeBase, TheStatusSurvivesSavedPositions) {
  WinBase::PreparerTables();
  AjouterClasse("6A");
  AjouterClasse("5B");
  ASSERT_TRUE(Xi::AllerA(Classes[0], 2));
  Xi::Statut = 2;  // a caller's loop status
  WinBase::SauverPositionsBase();
  Xi::Premier(Classes[0], 0);
  // Only two classes exist, so this move finds no record 99; both the position and the status have
  // to come back from the save.
  Xi::AllerA(Classes[0], 99);
  WinBase::RestaurerPositionsBase();
  EXPECT_EQ(Xi::Statut, 2);
  EXPECT_EQ(Xi::NumeroCourant(Classes[0]), 2u);
  // Nested pairs.
  Xi::Statut = 1;
  // Saves stack up: the inner restore gives back 0, the outer one 1.
  WinBase::SauverPositionsBase();
  Xi::Statut = 0;
  WinBase::SauverPositionsBase();
  WinBase::RestaurerPositionsBase();
  EXPECT_EQ(Xi::Statut, 0);
  WinBase::RestaurerPositionsBase();
  EXPECT_EQ(Xi::Statut, 1);
}

// The first step succeeds and the second answers false, which is enough for Charger to return
// false. The failure displays one message, for which the mrOk answer is queued beforehand.
TEST_F(HooksDeBase, AStepAfterReadingCanFailTheRead) {
  WinBase::PreparerTables();
  ASSERT_TRUE(NetBase::Courante()->Enregistrer(Fichier("Lycee.ZEM"), false));
  Noter(TMomentBase::ApresLectureTables, 0, "conversions");
  Noter(TMomentBase::ApresLectureTables, 1, "cours", false);
  WinBase::PreparerTables();
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(NetBase::Courante()->Charger(Fichier("Lycee.ZEM")));
  EXPECT_EQ(journal_, (std::vector<std::string>{"conversions@0", "cours@0"}));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
}

// The flag passed to RestaurerInstantane reaches the steps before and after the restore as their
// option, hence the "+" on the first pair only. Taking a snapshot passes false.
TEST_F(HooksDeBase, SnapshotStepsAreGivenTheKeepFlag) {
  Noter(TMomentBase::AvantInstantane, 0, "garder parametres");
  Noter(TMomentBase::ApresInstantane, 0, "desactiver");
  Noter(TMomentBase::AvantRestauration, 0, "remettre parametres");
  Noter(TMomentBase::ApresRestauration, 0, "marquer");
  WinBase::PreparerTables();
  TNetBase& base = *NetBase::Courante();
  base.PrendreInstantane();
  base.RestaurerInstantane(true);
  base.RestaurerInstantane(false);
  EXPECT_EQ(journal_, (std::vector<std::string>{"garder parametres@0", "desactiver@0",
                                                "remettre parametres@0+", "marquer@0+",
                                                "remettre parametres@0", "marquer@0"}));
}

TEST_F(HooksDeBase, CheckingAfterARead) {
  Noter(TMomentBase::MarquerPourRecalcul, 0, "recalcul");
  Noter(TMomentBase::ControlerBase, 0, "conversions");
  WinBase::PreparerTables();  // the tables empty, no default records yet
  // Set after PreparerTables, because the table has to be declared before it can be looked up by
  // name. The journal then places the creation of defaults after the recalculation mark and before
  // the ControlerBase step.
  NetBase::Courante()->TableParNom("CLASSE")->SurCreerParDefaut = [this](TNetXi&) {
    journal_.push_back("defauts");
  };
  WinOuverture::ControlerBase();
  EXPECT_EQ(patiences_.Messages(), (std::vector<std::string>{"Contrôle de la base"}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"recalcul@0", "defauts", "conversions@0"}));
}

// Allocation gives 81 counters set to zero and freeing leaves the vector empty. The last call has
// no expectation: index 40 must simply return without touching anything.
TEST(CompteursAnciens, EightyOneCountsPerBase) {
  WinOuverture::AllouerCompteurs(3);
  EXPECT_EQ(WinOuverture::DonneesBases[3].Compteurs, std::vector<std::uint32_t>(81, 0));
  WinOuverture::LibererCompteurs(3);
  EXPECT_TRUE(WinOuverture::DonneesBases[3].Compteurs.empty());
  WinOuverture::AllouerCompteurs(40);  // out of range: nothing
}

}  // namespace
}  // namespace zem::tests
