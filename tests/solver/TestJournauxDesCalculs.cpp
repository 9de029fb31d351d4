// Every write of a calculation to the current base is one change: a run
// whose writes were refused on the way leaves the base as it was in memory
// and on disk. A periodic save inside a run writes the file as the run's
// last safe point left the tables; when the run is taken back after it, the
// tables are as before the run and the base is marked modified, so that the
// user's next save writes the base as it was. A series of the
// multi-calculation takes each run back the same way, and leaves alone the
// snapshot a window holds on the base.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/OptimisationDeLaBase.h"
#include "solver/base/WinBoucl.h"
#include "solver/control/WinOptim.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem {
namespace {

using Octets = std::vector<std::uint8_t>;

Octets LireOctets(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A host that asks the periodic save at the first safe point that asks
// it, and, when told, the user's stop a few safe points after.
struct HoteSauvegarde : THoteMoteur {
  bool SauvegardeDemandee() override { return ++Questions == 1; }
  bool InterruptionDemandee() override { return ArreterApres && Questions > 3; }
  int Confirmer(const char*) override { return ReponseOui; }
  int Questions = 0;
  bool ArreterApres = false;
};

// The generated collège saved to its file, as an opened base is.
class JournalCalculTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two courses can go nowhere: the resolution of the failures has work,
    // a safe point after the first where it asks for the save, and after
    // it the second's failure genre to write.
    tests::PreparerCollegeAPlacer(base_, 40, 2);
    SemainesEvaluees::Calculer();
    parametres_ = SemainesEvaluees::DeLaBase();
    fichierAvant_ = NetBases::FichierCourant;
    fichier_ = dossier_.fichier("College.ZEM");
    TMultiFichier& fichiers = MultiFichier::FichiersZEM();
    sansEntree_ = fichiers.NombreFichiers() == 0;
    if (sansEntree_) fichiers.AjouterFichier();
    fichiers.SetCharge(NetBase::BaseCourante, true);
  }
  void TearDown() override {
    Xi::DefinirInjecteur({});
    FluxFichier::DefinirInjecteur(nullptr);
    TMultiFichier& fichiers = MultiFichier::FichiersZEM();
    fichiers.SetCharge(NetBase::BaseCourante, false);
    fichiers.SetModifie(NetBase::BaseCourante, false);
    if (sansEntree_) fichiers.Vider();
    NetBases::FichierCourant = fichierAvant_;
    generateur::LibererCollege();
  }
  // The base saved to its file by the program's save command.
  void Enregistrer() {
    NetBases::FichierCourant = fichier_;
    WinFichier::SignalerBaseModifiee();
    ASSERT_TRUE(WinFichier::EnregistrerBase());
    ASSERT_FALSE(Modifiee());
  }
  static bool Modifiee() {
    return MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante);
  }
  // The base in memory, as a save elsewhere writes it (its file and its
  // modified state left as they are).
  Octets EnMemoire(const char* nom) {
    const bool modifiee = Modifiee();
    EXPECT_TRUE(generateur::EnregistrerBase(dossier_.fichier(nom)));
    NetBases::FichierCourant = fichier_;
    MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, modifiee);
    return LireOctets(dossier_.fichier(nom));
  }
  // The course table refuses every update from the start of the run, or
  // once the base's file was written.
  void RefuserEcritures(bool apresEnregistrement) {
    sauve_ = false;
    FluxFichier::DefinirInjecteur([this](FluxFichier::TOperation, const std::string& nom) {
      if (nom.find("College") != std::string::npos) sauve_ = true;
      return 0;
    });
    const void* table = WinCours::Unite().Handle();
    Xi::DefinirInjecteur([this, table, apresEnregistrement](char operation, const void* handle) {
      return operation == 'M' && handle == table && (!apresEnregistrement || sauve_);
    });
  }
  void Liberer() {
    Xi::DefinirInjecteur({});
    FluxFichier::DefinirInjecteur(nullptr);
  }

  generateur::TBaseGeneree base_;
  TParametresEvaluation parametres_;
  tests::DossierTemporaire dossier_;
  std::string fichier_;
  std::string fichierAvant_;
  bool sansEntree_ = false;
  bool sauve_ = false;
};

// A resolution of the failures (as the search window runs it) and an
// optimisation, each with its writes refused from the start (the periodic
// save then writes nothing) or once the periodic save wrote the file.
TEST_F(JournalCalculTest, ARunTakenBackAfterAPeriodicSaveLeavesTheBaseModifiedAsItWas) {
  // The optimisation works on placed courses; the resolution, on courses
  // in failure whose genre is not known yet.
  tests::PlacerCollege();
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(WinCours::AllerAuCours(base_.Cours[i]));
    ASSERT_EQ(WinCours::Unite().Tampon()->Etat, EnEchec);
    WinCours::Unite().Tampon()->RaisonEchec = 0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  struct Cas {
    const char* nom;
    bool optimisation;
    bool apresEnregistrement;
  };
  for (const Cas& c : {Cas{"a resolution refused from the start", false, false},
                       Cas{"a resolution refused after its save", false, true},
                       Cas{"an optimisation refused from the start", true, false},
                       Cas{"an optimisation refused after its save", true, true}}) {
    SCOPED_TRACE(c.nom);
    ASSERT_NO_FATAL_FAILURE(Enregistrer());
    const Octets disque = LireOctets(fichier_);
    const Octets memoire = EnMemoire("avant.zem");
    ASSERT_FALSE(disque.empty());
    HoteSauvegarde hote;
    bool ecrit = true;
    RefuserEcritures(c.apresEnregistrement);
    if (c.optimisation) {
      hote.ArreterApres = true;
      TOptimisationDeLaBase optimisation(parametres_, hote);
      TNiveauDeResolutionOptimisation niveaux;
      optimisation.Lancer(TReglesAmelioration{}, false, niveaux);
      ecrit = optimisation.Ecrit();
    } else {
      TCalculDeLaBase calcul(parametres_, hote);
      calcul.Resolution().InitialiserResolution(false);
      ASSERT_EQ(calcul.Resolution().NombreEchecsAResoudre, 2);
      calcul.Resoudre(Hebdo::Annee);
      ecrit = calcul.Ecrit();
    }
    Liberer();
    ASSERT_GT(hote.Questions, 0) << "the save was never asked: the case is not shown";
    EXPECT_FALSE(ecrit);
    // A save whose write of the placements was refused saves nothing (an
    // optimisation that moved nothing yet has nothing to write, and saves).
    if (c.apresEnregistrement) {
      ASSERT_TRUE(sauve_);
    } else if (!c.optimisation) {
      EXPECT_FALSE(sauve_);
    }
    // In memory, the base as before the run.
    EXPECT_EQ(EnMemoire("apres.zem"), memoire);
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
    if (!sauve_) {
      // Nothing saved: the file and the modified state as they were.
      EXPECT_EQ(LireOctets(fichier_), disque);
      EXPECT_FALSE(Modifiee());
      continue;
    }
    // The file holds the safe point; the base, modified, is saved again as
    // it was.
    EXPECT_TRUE(Modifiee());
    ASSERT_TRUE(WinFichier::EnregistrerBase());
    EXPECT_EQ(LireOctets(fichier_), disque);
  }
}

// A series whose runs have a write refused on the way: the base as the
// series found it, its modified state too, and the snapshot that a window
// open beside it (the settings) holds still there to give its base back.
TEST_F(JournalCalculTest, ASeriesWithWritesRefusedLeavesTheBaseAndAWindowsSnapshotAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(Enregistrer());
  const Octets memoire = EnMemoire("avant.zem");
  TNetBase& base = *NetBase::Courante();
  base.PrendreInstantane();
  // Three runs.
  TCriteresMultiCalcul criteres = WinBoucl::CriteresInitiaux(WinBoucl::PoidsStandard);
  criteres[0].Fin = criteres[0].Debut + 2 * criteres[0].Pas;
  for (std::size_t c = 1; c < criteres.size(); ++c) criteres[c].Fin = criteres[c].Debut;
  // Every 7th update of a course refused: each run's write-back is cut.
  int vus = 0;
  const void* table = WinCours::Unite().Handle();
  Xi::DefinirInjecteur([&vus, table](char operation, const void* handle) {
    return operation == 'M' && handle == table && ++vus % 7 == 0;
  });
  tests::ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  THoteMultiCalcul hote;
  TMultiCalcul serie(criteres, hote);
  EXPECT_EQ(serie.Lancer(dossier_.fichier("serie.RES")), TFinMultiCalcul::Termine)
      << serie.Message;
  Xi::DefinirInjecteur({});
  EXPECT_GE(vus, 7) << "no write was refused: the case is not shown";
  EXPECT_EQ(serie.NombreFinal, 3);
  EXPECT_EQ(EnMemoire("apres.zem"), memoire);
  EXPECT_FALSE(Modifiee());
  EXPECT_TRUE(base.AInstantane());
  base.AbandonnerInstantane();
}

}  // namespace
}  // namespace zem
