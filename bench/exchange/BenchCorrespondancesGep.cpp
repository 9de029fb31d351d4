// The GEP correspondence rules on the generated lycée (2,500 courses) with
// its GEP folder read: the conformity of every course to the formations of
// its classes, from the base's own formations and from the imported ones
// (its classes and subjects linked to the divisions and GEP subjects of
// their names; the formations themselves at the counts' size only), under
// 0.5 s; the automatic correspondence of its groups with
// the GEP groups of their names, under 1 s; the whole correspondence run,
// with the services summed and matched under 5 s, without under 1 s. The
// counts of non-conform courses, of groups linked and of the services
// matched must not change from one run to the next.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "features/services/WinServi.h"
#include "exchange/gep/screens/ecrans/WinSelecRessourceGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace G = GEPdeDBF;

struct Lycee {
  // With the correspondence rules' modules, whose hooks the course
  // services' matching calls.
  generateur::TProgrammeDeBase Programme{ModulesCorrespondancesGEP()};
  generateur::TBaseGeneree Base;
  std::filesystem::path Chemin = std::filesystem::temp_directory_path() /
                                 ("zem-bench-correspondances-gep-" + std::to_string(getpid()));
  std::uint32_t Etablissement = 0;

  Lycee() {
    Programme.NouvelleBase(0);
    DBase::Initialiser();
    G::Initialiser();
    // No message stops a run: the counts tell.
    VclDialogue::DefinirProcAfficherMessage(
        [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage,
           QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) { return mrOk; });
    std::string erreur;
    // The generator's formations are those of a collège: at the counts'
    // size only, as the reading's benchmark has them.
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::College()), Base, &erreur) ||
        (Banc::PourLesComptes && !generateur::AjouterFormations(Base, &erreur)))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::DonnerIdentiteEtablissement(true)) throw std::runtime_error("no identity");
    if (!generateur::EcrireDossierGep(Chemin.string(), Base, nullptr, &erreur))
      throw std::runtime_error("the folder was not written: " + erreur);
    GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
    if (!G::ConstruireCatalogueGEP(Chemin.string(), true) || !G::LireFichiersGEP())
      throw std::runtime_error("the folder was not read");
    Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
    // The classes and subjects linked to the imported records of their
    // names, as the correspondence run links them.
    std::vector<std::uint32_t> classes;
    WinClasse::Unite().Parcourir(0, [&] {
      classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : classes) {
      if (!WinClasse::AllerALaClasse(c) || WinClasse::EstClasseParDefaut()) continue;
      const std::string nom = WinClasse::Unite().Tampon()->Nom.str();
      if (WinDivisionGEP::AllerALaDivisionGEP(Etablissement, false, nom)) WinGEP::MettreEnCorrespondanceClasse();
    }
    std::vector<std::uint32_t> matieres;
    WinMatiere::Unite().Parcourir(0, [&] {
      matieres.push_back(WinMatiere::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t m : matieres) {
      if (!WinMatiere::AllerALaMatiere(m) || WinMatiere::EstMatiereParDefaut()) continue;
      const std::string code = WinMatiere::Unite().Tampon()->Code.str();
      if (WinMatiereGEP::AllerALaMatiereGEPDeCode(Etablissement, code))
        WinGEP::MettreEnCorrespondanceMatiere(Etablissement, WinMatiereGEP::Unite().NumeroCourant());
    }
  }
  ~Lycee() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};

Lycee& LeLycee() {
  static Lycee l;
  return l;
}

void BM_ConformiteMEFDesCoursDuLycee(benchmark::State& state) {
  Lycee& l = LeLycee();
  const bool depuisGEP = state.range(0) != 0;
  std::vector<std::uint32_t> cours;
  WinCours::Unite().Parcourir(0, [&] {
    cours.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  std::int64_t premier = -1;
  for (auto _ : state) {
    std::int64_t nonConformes = 0;
    for (const std::uint32_t c : cours)
      if (WinCours::AllerAuCours(c) && WinGEP::CoursCourantNonConformeAuxMEFS(depuisGEP)) ++nonConformes;
    if (premier < 0) premier = nonConformes;
    if (nonConformes != premier) state.SkipWithError("the conformity changed from one run to the next");
  }
  state.counters["cours"] = static_cast<double>(cours.size());
  state.counters["nonConformes"] = static_cast<double>(premier);
  if (cours.empty()) state.SkipWithError("no course");
  (void)l;
}
BENCHMARK(BM_ConformiteMEFDesCoursDuLycee)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CorrespondanceAutomatiqueDesGroupesDuLycee(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::vector<std::uint32_t> groupes;
  WinGroupe::Unite().Parcourir(0, [&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  WinGEP::OptionAffecterEleves = false;
  std::int64_t premier = -1;
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::uint32_t g : groupes)
      if (WinGroupe::AllerAuGroupe(g)) WinGEP::SupprimerCorrespondanceGroupe(false);
    state.ResumeTiming();
    WinGEP::EtablirCorrespondancesAutomatiquesGroupes(l.Etablissement);
    state.PauseTiming();
    std::int64_t liees = 0;
    for (const std::uint32_t g : groupes) liees += WinGroupe::Unite().Valeur(g, &TGroupe::GroupeGEP) != 0;
    if (premier < 0) premier = liees;
    if (liees != premier) state.SkipWithError("the groups linked changed from one run to the next");
    state.ResumeTiming();
  }
  state.counters["groupes"] = static_cast<double>(groupes.size());
  state.counters["liees"] = static_cast<double>(premier);
  state.counters["groupesGEP"] = static_cast<double>(WinGroupeGEP::Unite().Nombre());
}
BENCHMARK(BM_CorrespondanceAutomatiqueDesGroupesDuLycee)->Unit(benchmark::kMillisecond);

// The run after a reading (0) and before an export (1, with the services).
// A first run outside the timing brings the base to what every later run
// finds: the records it makes are made once.
void BM_EtablirCorrespondancesDuLycee(benchmark::State& state) {
  LeLycee();
  VizDeGEP::AvecServices = state.range(0) != 0;
  // With services the run is the export's (kind 5), which counts the
  // weekly courses too.
  const std::uint8_t operation = GEPStruc::OperationGEP;
  if (VizDeGEP::AvecServices) GEPStruc::OperationGEP = 5;
  VizDeGEP::EtablirCorrespondances();
  auto servicesTraites = [] {
    std::int64_t n = 0;
    for (auto c = WinServiceGEP::Unite().Vue().Curseur(0); c.Suivant();) n += c->Traite ? 1 : 0;
    return n;
  };
  std::int64_t premier = -1;
  for (auto _ : state) {
    VizDeGEP::EtablirCorrespondances();
    state.PauseTiming();
    const std::int64_t traites = servicesTraites();
    if (premier < 0) premier = traites;
    if (traites != premier) state.SkipWithError("the services matched changed from one run to the next");
    state.ResumeTiming();
  }
  state.counters["servicesGEP"] = static_cast<double>(WinServiceGEP::Unite().Nombre());
  state.counters["traites"] = static_cast<double>(premier);
  state.counters["enregistrements"] = static_cast<double>(WinServi::NombreServicesGEP());
  state.counters["cours"] = static_cast<double>(WinCours::Unite().Nombre());
  VizDeGEP::AvecServices = false;
  GEPStruc::OperationGEP = operation;
}
BENCHMARK(BM_EtablirCorrespondancesDuLycee)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The choice list of the GEP groups compatible with one group, built as the
// correspondence button opens it (none row, filter off): the group of the
// lycée with the most rows, chosen once before the runs, under 50 ms. The
// row count must not change from one run to the next.
void BM_ChoixGroupesGEPCompatiblesDuLycee(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::vector<std::uint32_t> groupes;
  WinGroupe::Unite().Parcourir(0, [&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  std::uint32_t groupe = 0;
  int plus = -1;
  for (const std::uint32_t g : groupes) {
    TSelecGroupeGEPCompatible s(l.Etablissement, true, g);
    std::vector<std::int32_t> choix;
    s.Reconstruire(choix, false);
    if (s.NombreLignes() > plus) {
      plus = s.NombreLignes();
      groupe = g;
    }
  }
  for (auto _ : state) {
    TSelecGroupeGEPCompatible s(l.Etablissement, true, groupe);
    std::vector<std::int32_t> choix = {0};
    s.Reconstruire(choix, false);
    if (s.NombreLignes() != plus) state.SkipWithError("the rows changed from one run to the next");
    benchmark::DoNotOptimize(s.Lignes.data());
  }
  state.counters["lignes"] = static_cast<double>(plus);
  state.counters["groupesGEP"] = static_cast<double>(WinGroupeGEP::Unite().Nombre());
  if (plus <= 1) state.SkipWithError("no compatible GEP group");
}
BENCHMARK(BM_ChoixGroupesGEPCompatiblesDuLycee)->Unit(benchmark::kMillisecond);

}  // namespace
