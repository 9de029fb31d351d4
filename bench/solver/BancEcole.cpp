// The school bench: a folder of import files placed headless, as a user
// would from the calculation window, its figures printed as one line of
// JSON and its timetable written to SOLUTION.tsv for an outside checker.
// The line splits the wall time ("split"): the modules started, the base
// made, the files brought in, the engine's model read, the calculation, its
// placements written into the tables, the timetable written out.
// "evaluation_us" gives the median and the 90th and 99th percentiles of the
// time of one evaluation of a course, one evaluation in eight timed;
// "evaluations_kept" how many of the evaluations gave back what an earlier
// one found instead of running the rules ("results": nothing the course
// reads moved since, the results worked out ahead of the re-sorts on
// several cores among them; "values": its neighbours stand as at an
// earlier evaluation of the failures' resolution).
//
//   zem-banc-ecole DOSSIER [--jours N] [--places-par-jour N]
//                  [--places-par-heure N] [--debut 08h00] [--sans-semaines-ab]
//                  [--matins-fermes J,J...] [--apres-midis-fermes J,J...]
//                  [--base FICHIER.ZEM] [--budget EVALUATIONS] [--evaluateurs N]
//
// --budget gives the run's budget of work in evaluations (0: none); by
// default the calculation window's. --evaluateurs gives how many cores
// evaluate the re-sorts' courses (1: the run alone; by default the
// calculation's own count); the timetable is the same whatever it is.
// The school works every half-day of its grid unless told otherwise: the
// days of --matins-fermes and --apres-midis-fermes (1 for Monday) have their
// morning or afternoon closed.
//
//   zem-banc-ecole --generer college|lycee|petite DOSSIER
//
// The messages of the import and of the model go to the error output, one a
// line; the exit status is 0 once the run went through, 1 when it could not
// start, 2 for a command line it does not understand.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "calendar/ListeModules.h"
#include "exchange/text/ListeModules.h"
#include "framework/PagesDeCode.h"
#include "framework/PagesLarges.h"
#include "tests/generateur/BancEcole.h"
#include "tests/generateur/DossierEcole.h"
#include "tests/generateur/EcolesPlacables.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

int Usage() {
  std::cerr << "usage : zem-banc-ecole DOSSIER [--jours N] [--places-par-jour N] "
               "[--places-par-heure N] [--debut 08h00] [--sans-semaines-ab]\n"
               "                      [--matins-fermes J,J...] [--apres-midis-fermes J,J...] "
               "[--base FICHIER.ZEM] [--budget EVALUATIONS] [--evaluateurs N]\n"
               "        zem-banc-ecole --generer college|lycee|petite DOSSIER\n";
  return 2;
}

bool Nombre(const char* texte, std::int32_t& valeur) {
  char* fin = nullptr;
  const long v = std::strtol(texte, &fin, 10);
  if (fin == texte || *fin != '\0' || v < 0 || v > 1000) return false;
  valeur = static_cast<std::int32_t>(v);
  return true;
}

// A count of evaluations, up to a thousand million.
bool Evaluations(const char* texte, std::uint64_t& valeur) {
  char* fin = nullptr;
  const long long v = std::strtoll(texte, &fin, 10);
  if (fin == texte || *fin != '\0' || v < 0 || v > 1000000000LL) return false;
  valeur = static_cast<std::uint64_t>(v);
  return true;
}

// Days separated by commas ("3,6").
bool Jours(const char* texte, std::vector<std::int32_t>& jours) {
  const std::string liste = texte;
  jours.clear();
  for (std::size_t debut = 0;;) {
    const std::size_t virgule = liste.find(',', debut);
    std::int32_t jour = 0;
    if (!Nombre(liste.substr(debut, virgule - debut).c_str(), jour)) return false;
    jours.push_back(jour);
    if (virgule == std::string::npos) return true;
    debut = virgule + 1;
  }
}

double Secondes(std::chrono::steady_clock::time_point depuis) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - depuis).count();
}

}  // namespace

int main(int argc, char** argv) {
  const auto debut = std::chrono::steady_clock::now();
  if (argc == 4 && std::string(argv[1]) == "--generer") {
    const std::string taille = argv[2];
    generateur::TTailleEcolePlacable t =
        taille == "college" ? generateur::CollegePlacable()
        : taille == "lycee" ? generateur::LyceePlacable()
        : taille == "petite" ? generateur::PetiteEcolePlacable()
                             : generateur::TTailleEcolePlacable{};
    if (t.Classes == 0) return Usage();
    // Brought in through the import, which makes each subject once a day a
    // rule of every class.
    t.UneMatiereParJour = true;
    return generateur::EcrireDossierEcole(generateur::EcolePlacable(t, 7), argv[3]) ? 0 : 1;
  }
  if (argc < 2 || argv[1][0] == '-') return Usage();
  PagesLarges::PreparerTas();
  const std::string dossier = argv[1];
  BancEcole::TOptions options;
  std::int32_t evaluateurs = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool suivant = i + 1 < argc;
    if (a == "--jours" && suivant && Nombre(argv[i + 1], options.Jours)) ++i;
    else if (a == "--places-par-jour" && suivant && Nombre(argv[i + 1], options.PlacesParJour)) ++i;
    else if (a == "--places-par-heure" && suivant && Nombre(argv[i + 1], options.PlacesParHeure)) ++i;
    else if (a == "--debut" && suivant) options.Debut = argv[++i];
    else if (a == "--sans-semaines-ab") options.SemainesAB = false;
    else if (a == "--matins-fermes" && suivant && Jours(argv[i + 1], options.MatinsFermes)) ++i;
    else if (a == "--apres-midis-fermes" && suivant && Jours(argv[i + 1], options.ApresMidisFermes))
      ++i;
    else if (a == "--base" && suivant) options.FichierBase = argv[++i];
    else if (a == "--budget" && suivant && Evaluations(argv[i + 1], options.BudgetEvaluations)) ++i;
    else if (a == "--evaluateurs" && suivant && Nombre(argv[i + 1], evaluateurs) && evaluateurs > 0) {
      options.Evaluateurs = static_cast<std::size_t>(evaluateurs);
      ++i;
    }
    else return Usage();
  }
  // The run ends the process once its files and figures are written:
  // nothing of the base, the calculation or the program is freed, which
  // would only give the system back memory it takes back at once. The
  // sanitizers' builds free everything, so that they see what leaks, and
  // the build writing a profile ends through its exit handlers, which write
  // it.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && !defined(ZEM_PROFIL_GENERER)
  constexpr bool SansLiberer = true;
#else
  constexpr bool SansLiberer = false;
#endif
  options.GarderCalcul = SansLiberer;
  const generateur::TProgrammeDeBase programme(
      Modules::Concatener({ModulesCalendrier(), ModulesEchangeTexte()}));
  const auto terminer = [](int code) {
    if (!SansLiberer) return code;
    // The error stream writes as it goes; the figures and C's streams are
    // flushed by hand, no exit handler running.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
  };
  const double demarrage = Secondes(debut);
  BancEcole::TResultat r = BancEcole::Executer(dossier, options);
  for (const std::string& m : r.Messages) std::cerr << PagesDeCode::AnsiVersUtf8(m) << '\n';
  if (!r.Execute) return terminer(1);
  const auto ecriture = std::chrono::steady_clock::now();
  const bool ecrite = BancEcole::EcrireSolution(dossier, r);
  r.Durees.Solution += Secondes(ecriture);
  r.Durees.Demarrage = demarrage;
  r.Durees.Total = Secondes(debut);
  std::cout << BancEcole::Json(r) << std::endl;
  if (!ecrite) {
    std::cerr << PagesDeCode::AnsiVersUtf8("SOLUTION.tsv n'a pas pu être écrit dans ") << dossier
              << '\n';
    return terminer(1);
  }
  return terminer(0);
}
