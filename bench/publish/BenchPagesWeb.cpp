// The web publication of the generated lycée: four period pictures for each
// teacher, class, room and student (about 9,000 files), the students' 8,000
// pictures scanned with the test of what changed since each was written
// (under 2 s optimised), every page of every kind written (under 3 s
// optimised), and the web pages window's lists of the students' 8,000
// pictures sorted (under 100 ms optimised). The pictures are empty files of the publication's names: the
// scan and the pages read only the names and the dates of the files.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "framework/FIO.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinEleve.h"
#include "publish/web/ListeModules.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/WinAffHTML.h"
#include "publish/web/WinHTML.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace fs = std::filesystem;

struct Publication {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  fs::path Dossier;
  std::uint32_t ImagesEleves = 0;

  Publication() : Programme(ModulesWeb()) {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()),
                             Base, &erreur))
      throw std::runtime_error("the school was not generated: " + erreur);
    // The generator draws names from a short list: each student made one of
    // a kind, so that every student has pictures of its own.
    for (std::size_t i = 0; i < Base.Eleves.size(); ++i) {
      if (!WinEleve::Unite().AllerA(Base.Eleves[i])) continue;
      TEleve& e = *WinEleve::Unite().Tampon();
      e.Prenom = e.Prenom.str() + " " + std::to_string(i);
      Xi::Modifier(WinEleve::Unite().Handle());
    }
    Dossier = fs::temp_directory_path() / ("zem-banc-web-" + std::to_string(getpid()));
    fs::create_directories(Dossier);
    NetBases::FichierCourant = FIO::DepuisChemin(Dossier / "Lycee.zem");
    WinPreference::FichierHTML(NetBase::BaseCourante).clear();
    WinHTML::InitialiserCheminsPublication();
    // Four periods of the school year, a picture of each for every resource.
    const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
    const TDateTime periodes[4][2] = {{debut, debut + 7 * 10 + 4},
                                      {debut + 7 * 10, debut + 7 * 20 + 4},
                                      {debut + 7 * 20, debut + 7 * 30 + 4},
                                      {debut + 7 * 30, debut + 7 * 40 + 4}};
    const auto publier = [&](std::uint8_t genre, const std::vector<std::uint32_t>& ressources) {
      WinHTML::PreparerRepertoireGenre(genre);
      std::uint32_t n = 0;
      for (const std::uint32_t r : ressources)
        for (const auto& p : periodes) {
          std::ofstream(FIO::VersChemin(
              WinHTML::CheminImage(genre, r, p[0], p[1], 0, WinHTML::ImagePeriode)));
          ++n;
        }
      return n;
    };
    publier(WinHTML::GenreProfesseurs, Base.Professeurs);
    publier(WinHTML::GenreClasses, Base.Classes);
    publier(WinHTML::GenreSalles, Base.Salles);
    ImagesEleves = publier(WinHTML::GenreEleves, Base.Eleves);
  }
  ~Publication() {
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
};

Publication& LaPublication() {
  static Publication p;
  return p;
}

void BM_ImagesDesElevesLues(benchmark::State& state) {
  Publication& p = LaPublication();
  std::uint32_t n = 0;
  for (auto _ : state) n = WinHTML::ChargerImagesGenre(WinHTML::GenreEleves);
  if (n != p.ImagesEleves) state.SkipWithError("not every student's picture was read");
  state.counters["images"] = n;
}
BENCHMARK(BM_ImagesDesElevesLues)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ListesDesElevesTriees(benchmark::State& state) {
  Publication& p = LaPublication();
  const std::uint32_t images = WinHTML::ChargerImagesGenre(WinHTML::GenreEleves);
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    lignes = WinAffHTML::Trier(WinHTML::GenreEleves, true, WinAffHTML::ColonneInfos,
                               WinAffHTML::ColonneNom) +
             WinAffHTML::Trier(WinHTML::GenreEleves, false, WinAffHTML::ColonneInfos,
                               WinAffHTML::ColonneNom);
  }
  if (images != p.ImagesEleves || lignes != images)
    state.SkipWithError("not every student's picture is in the lists");
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ListesDesElevesTriees)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PagesDeTousLesGenres(benchmark::State& state) {
  Publication& p = LaPublication();
  std::uint32_t pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (const std::uint8_t g : {WinHTML::GenreProfesseurs, WinHTML::GenreClasses,
                                 WinHTML::GenreSalles, WinHTML::GenreEleves}) {
      PagesHTML::GenererPublication(g);
      PagesHTML::GenererPagesGenre(g);
      for (const auto& f : fs::directory_iterator(FIO::VersChemin(WinHTML::CheminGenre(g))))
        pages += f.path().extension() == ".html" ? 1 : 0;
    }
  }
  const std::uint32_t ressources = static_cast<std::uint32_t>(
      p.Base.Professeurs.size() + p.Base.Classes.size() + p.Base.Salles.size());
  if (pages < ressources) state.SkipWithError("a resource has no periods page");
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PagesDeTousLesGenres)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
