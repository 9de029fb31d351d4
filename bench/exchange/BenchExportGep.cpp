// The timetable of the generated lycée written back to GEP: its GEP folder
// made into a base once, then the whole export (the correspondence with
// services and the files) into a folder, under 8 s; the wizard's checks,
// under 2 s; and the codes of 300
// groups and 80 rooms whose names collide, under 50 ms. An export that
// writes other counts of services than the first, or codes that are not all
// given, is an error.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/exchange/LyceeGepBanc.h"
#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/export/ListeModules.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "features/services/WinServi.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace G = GEPdeDBF;
namespace fs = std::filesystem;

std::vector<Modules::TModule> ModulesDuBanc() {
  return Modules::Concatener({ModulesCorrespondancesGEP(), ModulesConversionGEP(), ModulesExportGEP()});
}

std::string DernierMessage;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesDuBanc()};
  generateur::TBaseGeneree Base;
  fs::path Chemin = fs::temp_directory_path() / ("zem-bench-export-gep-" + std::to_string(getpid()));
  fs::path Sortie = Chemin.string() + "-Y";

  Lycee() {
    Programme.NouvelleBase(0);
    DBase::Initialiser();
    G::Initialiser();
    DBFDeVIZ::Initialiser();
    VclDialogue::DefinirProcAfficherMessage([](bool, const std::string& texte, const std::string&, std::uint8_t,
                                               TBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                                               bool) {
      DernierMessage = texte;
      return mrOk;
    });
    Banc::EcrireLyceeGep(Chemin.string(), Base);
    Programme.NouvelleBase(0);
    WinPreference::InfosBaseCourante().PlacesParHeure = 1;
    GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
    std::uint32_t etablissement = 0;
    if (!G::ConstruireCatalogueGEP(Chemin.string(), true) || !G::EtablissementDeLImport(Chemin.string(), etablissement, 0) ||
        !G::LireFichiersGEP())
      throw std::runtime_error("the folder was not read");
    ZemDeGEP::ConstruireBaseDepuisGEP();
    G::LibererCatalogueGEP();
    GEPStruc::OperationGEP = 0;
    // The base's weeks made GEP's, as the user does before an export.
    if (auto c = WinConstanteGEP::Unite().Vue().Curseur(0); c.Suivant())
      WinPreference::InfosBaseCourante().DenominateurAlternance = c->NombreSemaines;
    fs::create_directories(Sortie);
  }
  ~Lycee() {
    std::error_code e;
    fs::remove_all(Chemin, e);
    fs::remove_all(Sortie, e);
  }
};

Lycee& LeLycee() {
  static Lycee l;
  return l;
}

void BM_EcrireFichiersGEPDuLycee(benchmark::State& state) {
  Lycee& l = LeLycee();
  GEPStruc::DispositionGEP = 3;
  double premiers = -1;
  for (auto _ : state) {
    if (!DBFDeVIZ::EcrireFichiersGEP(l.Sortie.string(), 0)) {
      state.SkipWithError(("the export stopped: " + DernierMessage).c_str());
      break;
    }
    state.PauseTiming();
    const double services = WinServi::NombreServicesGEP();
    if (premiers < 0) premiers = services;
    if (services != premiers || services == 0) state.SkipWithError("the exports count other services");
    state.ResumeTiming();
  }
  GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
  state.counters["cours"] = WinCours::NombreDeCours();
  state.counters["services"] = premiers;
}
BENCHMARK(BM_EcrireFichiersGEPDuLycee)->Unit(benchmark::kMillisecond);

// The checks the wizard runs before the files: the courses GEP cannot take
// (not of one teacher), the courses without alternation once their twins
// are counted, the subjects, teachers and classes without GEP counterpart
// (collected), and the courses not conform to the MEF of their classes;
// under 2 s. Counts that differ between runs are an error.
void BM_ControlesDeLAssistantDuLycee(benchmark::State& state) {
  Lycee& l = LeLycee();
  (void)l;
  GEPStruc::DispositionGEP = 3;
  namespace RC = WinRelationCoursRessource;
  double premiers = -1, compte = 0;
  for (auto _ : state) {
    std::vector<std::uint32_t> aCorriger;
    auto& u = WinCours::Unite();
    std::vector<std::uint32_t> cours;
    for (auto c = u.Vue().Curseur(0); c.Suivant();) cours.push_back(c.Numero());
    for (const std::uint32_t c : cours) {
      if (!u.AllerA(c)) continue;
      const TCours& k = *u.Tampon();
      if (k.StatutCours == WinCours::ConseilDeClasse || k.Parente == WinCours::CoursFils) continue;
      if (RC::RelationsDuCours(c, RC::Professeur).size() != 1) aCorriger.push_back(c);
    }
    DBFDeVIZ::ListerCoursSansAlternance(aCorriger);
    DBFDeVIZ::Collecte = true;
    DBFDeVIZ::Collecteur() = {};
    DBFDeVIZ::ControlerMatieresGEP(false);
    DBFDeVIZ::ControlerProfesseursGEP(false);
    DBFDeVIZ::ControlerClassesGEP(false);
    DBFDeVIZ::Collecte = false;
    std::size_t nonConformes = 0;
    for (const std::uint32_t c : cours)
      if (u.AllerA(c) && u.Tampon()->StatutCours == WinCours::Enseignement &&
          u.Tampon()->Parente != WinCours::CoursFils && WinGEP::CoursCourantNonConformeAuxMEFS())
        ++nonConformes;
    compte = static_cast<double>(aCorriger.size() + DBFDeVIZ::Collecteur().Matieres.size() +
                                 DBFDeVIZ::Collecteur().Professeurs.size() + DBFDeVIZ::Collecteur().Classes.size() +
                                 nonConformes);
    if (premiers < 0) premiers = compte;
    if (compte != premiers) state.SkipWithError("the checks found other counts");
  }
  DBFDeVIZ::Collecteur() = {};
  GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
  state.counters["cours"] = WinCours::NombreDeCours();
  state.counters["trouves"] = premiers;
}
BENCHMARK(BM_ControlesDeLAssistantDuLycee)->Unit(benchmark::kMillisecond);

// 300 groups of 30 names cut to the same 8 characters, 80 rooms of 8 names
// cut to the same 5, some GEP groups in the way.
void BM_CodesDe300GroupesEt80Salles(benchmark::State& state) {
  std::vector<std::string> groupes, salles;
  for (int i = 0; i < 300; ++i) groupes.push_back("GROUPE " + std::to_string(i % 10) + "-" + std::to_string(i));
  for (int i = 0; i < 80; ++i) salles.push_back("SALLE " + std::to_string(i % 10) + std::to_string(i));
  const auto gepDeNom = [](std::string_view nom) -> std::uint32_t { return nom == "GROUPE 1" ? 7u : 0u; };
  const auto compatible = [](std::uint32_t, std::uint32_t) { return false; };
  std::size_t donnes = 0;
  for (auto _ : state) {
    DBFDeVIZ::TCodesGroupes codesGroupes;
    DBFDeVIZ::TCodesSalles codesSalles;
    bool modifie = false;
    for (std::uint32_t g = 0; g < groupes.size(); ++g)
      if (codesGroupes.Attribuer(g + 1, groupes[g], gepDeNom, compatible, modifie)) ++donnes;
    for (std::uint32_t s = 0; s < salles.size(); ++s)
      if (codesSalles.Attribuer(s + 1, salles[s], modifie)) ++donnes;
    benchmark::DoNotOptimize(modifie);
  }
  if (donnes != static_cast<std::size_t>(state.iterations()) * 380) state.SkipWithError("a code was not given");
  state.counters["codes"] = static_cast<double>(donnes) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_CodesDe300GroupesEt80Salles)->Unit(benchmark::kMillisecond);

}  // namespace
