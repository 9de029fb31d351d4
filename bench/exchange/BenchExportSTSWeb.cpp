// The export of the timetable of the generated lycée (seed 7) back to
// STS-Web, without window: the lycée matched with its own national file
// first (not timed), then the export tables prepared from the base and
// completed (target under 3 s), and the file written from them (target
// under 1 s), with the peak memory of the process (target under 150 MB).
// The lycée is placed as the generator places a school (each course at a
// free place, when it finds one), and each course is given the alternation
// of its weeks, as the course window gives a new course, so that the file
// holds its placed courses: a run that writes none is an error.
//
// The checks of the export wizard's pages on the same lycée, each on the
// wizard's form (offscreen) with its gauges: the courses page (the base's
// preparation, then every course's export state; target under 2 s), the
// conformity page's three walks (target under 0.5 s) and the group-names
// page (target under 0.5 s), each with the count it finds, the same from
// one iteration to the next. Argument 1 shows the form on the page, so that
// its gauges paint as the walk goes; 0 leaves it hidden: the difference is
// what the gauges cost (target under 10 %).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/export/ListeModules.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/XMLWriter.h"
#include "exchange/stsweb/completion/ListeModules.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/stsweb/export/ListeModules.h"
#include "exchange/stsweb/export/ecrans/FicSTSWEBAssistantExport.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/repartition/ListeModules.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/FichierSTSWeb.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/vclliste.h"

namespace {

using namespace zem;

struct TDossierBanc {
  std::filesystem::path Chemin = std::filesystem::temp_directory_path() /
                                 ("zem-banc-export-sts-" + std::to_string(getpid()));
  ~TDossierBanc() {
    std::error_code erreur;
    std::filesystem::remove_all(Chemin, erreur);
  }
};

// The lycée generated and matched with its own file; the export file's name.
const std::string& Lycee() {
  static TDossierBanc banc;
  // Never ended: the modules' own statics may go first at the exit.
  static generateur::TProgrammeDeBase* programme = new generateur::TProgrammeDeBase(Modules::Concatener(
      {ModulesServices(), ModulesModeleObjet(), ModulesDBase(), ModulesSTSWeb(), ModulesEchangeGEP(),
       ModulesCorrespondancesGEP(), ModulesConversionGEP(), ModulesCompletionSTSWeb(),
       ModulesExportGEP(), ModulesExportSTSWeb()}));
  (void)programme;
  static const std::string exportation = [] {
    std::filesystem::create_directories(banc.Chemin);
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(banc.Chemin) + "/");
    Registre::DefinirFichierReglages(FIO::DepuisChemin(banc.Chemin / "registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    const std::string fichier = FIO::DepuisChemin(banc.Chemin / "Lycee-STS.xml");
    generateur::NouvelleBase(0);
    generateur::TBaseGeneree base;
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::LyceeAllege()), base) ||
        !generateur::DonnerIdentiteEtablissement(true) || !generateur::EcrireFichierSTSWeb(fichier, base))
      return std::string();
    WinPreference::InfosBaseCourante().PlacesParHeure =
        WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
    // Each course its alternation, as the course window gives a new course
    // the one of its weeks ("H" for every week): the course rows of the
    // file name it, and the default alternation has no weeks to send.
    WinCours::Unite().Parcourir(0, [] {
      WinCours::AppliquerAlternanceAutomatiqueCoursCourant();
      return false;
    });
    WinFichier::Services.ChoisirFichier = [fichier](const WinFichier::TDialogueFichier&,
                                                    std::string& nom) {
      nom = fichier;
      return true;
    };
    ArticleProgramme::Services.DureeGEPVersDuree = &GEPdeDBF::DureeGEPVersDuree;
    TImportExport correspondances;
    const bool apparie = correspondances.Importer(0, 3);
    WinFichier::Services.ChoisirFichier = nullptr;
    if (!apparie) return std::string();
    return FIO::DepuisChemin(banc.Chemin / "ZEM_vers_STS.xml");
  }();
  return exportation;
}

std::unique_ptr<TImportExport> Run() {
  auto ie = std::make_unique<TImportExport>();
  ie->Mode = 9;
  ie->Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  ie->MultiEtablissement = WinEtablissement::EstMultiEtablissement();
  return ie;
}

void BM_ExportSTSWebPreparation(benchmark::State& state) {
  if (Lycee().empty()) {
    state.SkipWithError("the lycée is not matched with its file");
    return;
  }
  std::int64_t lignes = 0, services = 0, individus = 0, coursEcrits = 0;
  for (auto _ : state) {
    auto ie = Run();
    ie->OuvrirTables();
    PErreurStatut s = ExportSTSWeb::PreparerTables(*ie);
    if (!s) s = ExportSTSWeb::CompleterTables(*ie);
    state.PauseTiming();
    if (s) {
      state.SkipWithError(s->Message.c_str());
      break;
    }
    lignes = 0;
    for (const auto& t : ie->Tables) lignes += t->NombreArticles;
    services = ie->Table(17)->NombreArticles;
    individus = ie->Table(13)->NombreArticles;
    coursEcrits = ie->Table(29)->NombreArticles;
    ie.reset();
    // A lycée matched with its own file exports services and teachers, and
    // the placed courses of its teachers.
    if (services == 0 || individus == 0) {
      state.SkipWithError("the export has no services or no individuals");
      break;
    }
    if (coursEcrits == 0) {
      state.SkipWithError("the export has no course rows: the lycée is not placed");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["Lignes"] = static_cast<double>(lignes);
  state.counters["Services"] = static_cast<double>(services);
  state.counters["Individus"] = static_cast<double>(individus);
  state.counters["CoursEcrits"] = static_cast<double>(coursEcrits);
  state.counters["Cours"] = WinCours::Unite().Nombre();
  std::int64_t places = 0;
  WinCours::Unite().Parcourir(0, [&] {
    places += WinCours::EstPlace(WinCours::Unite().Tampon()->Etat) ? 1 : 0;
    return false;
  });
  state.counters["CoursPlaces"] = static_cast<double>(places);
  state.counters["PicMo"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_ExportSTSWebPreparation)->Unit(benchmark::kMillisecond)->Iterations(Banc::Taille(3, 1));

void BM_ExportSTSWebEcriture(benchmark::State& state) {
  const std::string& fichier = Lycee();
  if (fichier.empty()) {
    state.SkipWithError("the lycée is not matched with its file");
    return;
  }
  auto ie = Run();
  ie->OuvrirTables();
  if (ExportSTSWeb::PreparerTables(*ie) || ExportSTSWeb::CompleterTables(*ie)) {
    state.SkipWithError("the tables are not prepared");
    return;
  }
  for (auto _ : state) {
    TXMLWriter ecrivain(*ie, nullptr, "ZEM_STS");
    if (PErreurStatut s = ecrivain.Ecrire(fichier)) {
      state.SkipWithError(s->Message.c_str());
      break;
    }
  }
  state.counters["Octets"] = static_cast<double>(std::filesystem::file_size(fichier));
  state.counters["PicMo"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_ExportSTSWebEcriture)->Unit(benchmark::kMillisecond)->Iterations(Banc::Taille(5, 1));

// The wizard's form for a run of the lycée's export, offscreen.
std::unique_ptr<TFicheSTSWEBAssistantExport> Assistant(TImportExport& ie) {
  if (!QApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "exchange_stsweb_export_bench";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
    vclliste::Initialiser();
  }
  auto f = std::make_unique<TFicheSTSWEBAssistantExport>();
  f->ImportExport = &ie;
  f->Etablissement = ie.Etablissement;
  return f;
}

// One page's check timed per iteration, its count the same each time.
void BancPage(benchmark::State& state, const char* compteur, QWidget* TFicheSTSWEBAssistantExport::*feuille,
              const std::function<bool(TFicheSTSWEBAssistantExport&)>& controle,
              const std::function<std::size_t(const TFicheSTSWEBAssistantExport&)>& compte) {
  if (Lycee().empty()) {
    state.SkipWithError("the lycée is not matched with its file");
    return;
  }
  std::int64_t trouve = -1;
  for (auto _ : state) {
    state.PauseTiming();
    auto ie = Run();
    ie->Mode = 8;
    auto f = Assistant(*ie);
    if (state.range(0) != 0) {
      f->show();
      for (std::size_t k = 0; k < f->Pages.size(); ++k)
        if (f->Pages[k].Feuille == (*f).*feuille) {
          f->PageCourante = static_cast<int>(k);
          f->AfficherPage(f->PageCourante);
        }
      QApplication::processEvents();
    }
    state.ResumeTiming();
    controle(*f);
    state.PauseTiming();
    const auto n = static_cast<std::int64_t>(compte(*f));
    if (trouve >= 0 && n != trouve) {
      state.SkipWithError("the check found another count on the same base");
      break;
    }
    trouve = n;
    f.reset();
    ie.reset();
    state.ResumeTiming();
  }
  state.counters[compteur] = static_cast<double>(trouve);
  state.counters["Cours"] = WinCours::Unite().Nombre();
}

void BM_AssistantSTSWebCours(benchmark::State& state) {
  BancPage(
      state, "NonTransferables", &TFicheSTSWEBAssistantExport::PA_CtrlCours, [](TFicheSTSWEBAssistantExport& f) { return f.ControleCours(); },
      [](const TFicheSTSWEBAssistantExport& f) { return f.CoursNonConformes.size(); });
}
BENCHMARK(BM_AssistantSTSWebCours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(Banc::Taille(3, 1));

void BM_AssistantSTSWebConformite(benchmark::State& state) {
  BancPage(
      state, "NonConformes", &TFicheSTSWEBAssistantExport::PA_CtrlConformite, [](TFicheSTSWEBAssistantExport& f) { return f.ControleConformite(); },
      [](const TFicheSTSWEBAssistantExport& f) {
        return f.MatieresNonConformes.size() + f.ProfesseursNonConformes.size() + f.ClassesNonConformes.size();
      });
}
BENCHMARK(BM_AssistantSTSWebConformite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(Banc::Taille(5, 1));

void BM_AssistantSTSWebGroupes(benchmark::State& state) {
  BancPage(
      state, "Codes", &TFicheSTSWEBAssistantExport::PA_CtrlGroupe, [](TFicheSTSWEBAssistantExport& f) { return f.ControleGroupe(); },
      [](const TFicheSTSWEBAssistantExport& f) { return f.ImportExport->Correspondances.size(); });
}
BENCHMARK(BM_AssistantSTSWebGroupes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(Banc::Taille(5, 1));

}  // namespace
