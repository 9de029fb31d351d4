// The viewer's transformation of a lycée's students file (2,000 students,
// each with its identity, schooling and last year's schooling): both pages
// written by the program's style sheets for another document, the menu page
// given to a recorder in place of the desktop's URL opener.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"
#include "framework/FIO.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "store/ListeModules.h"

namespace {

using namespace zem;

// The head count of the file, which is also the multiplier of the items processed below, so that
// the reported throughput is in students per second.
constexpr int kEleves = Banc::Taille(2000, 100);

// The process number in the name keeps two runs started at the same time apart. The path is worked
// out again at each call, and every user of the folder goes through here so that writing, checking
// and removal agree on it.
std::filesystem::path Dossier() {
  return std::filesystem::temp_directory_path() /
         ("zem-bench-visionneur-" + std::to_string(::getpid()));
}

// The students file, the program's and the cache's folders in a folder of
// the run, written once.
struct TFichier {
  std::string chemin;
  TFichier() {
    std::filesystem::create_directories(Dossier());
    FIO::DefinirDossierProgramme((Dossier() / "programme").string() + "/");
    // The last argument replaces a value already set, so the pages go under the run's folder and
    // not into the user's own cache. The data page checked at the end of the benchmark is looked
    // for under this same folder.
    setenv("XDG_CACHE_HOME", (Dossier() / "cache").c_str(), 1);
    chemin = (Dossier() / "ElevesSansAdresses.xml").string();
    // The stream is local to the constructor: its closing at the end writes out what is still
    // buffered, before the viewer opens the file.
    std::ofstream f(chemin, std::ios::binary);
    f << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
         "<BEE_ELEVES VERSION=\"3.1\"><PARAMETRES><UAJ>0750001A</UAJ>"
         "<ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE></PARAMETRES><DONNEES><ELEVES>\n";
    for (int e = 0; e < kEleves; ++e) {
      const std::string n = std::to_string(e);
      // The additions and remainders bind tighter than the stream operator, so each is worked out
      // before it is written. For e = 7: ELEVE_ID 100007, ELENOET 5007, ID_NATIONAL 0710000007K,
      // CODE_SEXE 2 and CODE_MEF 2111000710. The byte E9 in the first name is an accented e in the
      // encoding declared on the first line; written as UTF-8 it would be two bytes and read as
      // two other characters.
      f << "<ELEVE ELEVE_ID=\"" << 100000 + e << "\" ELENOET=\"" << 5000 + e << "\">"
        << "<ID_NATIONAL>07" << 10000000 + e << "K</ID_NATIONAL><ELENOET>" << 5000 + e
        << "</ELENOET><NOM_DE_FAMILLE>NOM" << n << "</NOM_DE_FAMILLE><NOM_USAGE>NOM" << n
        << "</NOM_USAGE><PRENOM>Pr\xE9nom " << n << "</PRENOM><PRENOM2>Second</PRENOM2>"
        << "<DATE_NAISS>12/03/2010</DATE_NAISS><CODE_SEXE>" << 1 + e % 2 << "</CODE_SEXE>"
        << "<CODE_PAYS>100</CODE_PAYS><CODE_DEPARTEMENT_NAISS>075</CODE_DEPARTEMENT_NAISS>"
        << "<CODE_COMMUNE_INSEE_NAISS>75056</CODE_COMMUNE_INSEE_NAISS>"
        << "<VILLE_NAISS>PARIS</VILLE_NAISS><CODE_REGIME>2</CODE_REGIME>"
        << "<DATE_ENTREE>01/09/2024</DATE_ENTREE><CODE_MEF>2111000" << e % 10
        << "10</CODE_MEF><CODE_STATUT>ST</CODE_STATUT><ADHESION_TRANSPORT>0</ADHESION_TRANSPORT>"
        << "<CODE_PROVENANCE>1</CODE_PROVENANCE><DOUBLEMENT>0</DOUBLEMENT>"
        << "<SCOLARITE_AN_DERNIER><CODE_MEF_SCOLARITE>10010012110</CODE_MEF_SCOLARITE>"
        << "<CODE_RNE>0750002B</CODE_RNE><SIGLE>CLG</SIGLE><DENOM_PRINC>COLLEGE</DENOM_PRINC>"
        << "</SCOLARITE_AN_DERNIER></ELEVE>\n";
    }
    f << "</ELEVES></DONNEES></BEE_ELEVES>\n";
  }
  // The object is a static of the benchmark function, so the folder goes at the end of the
  // program, after the last call has read its pages.
  ~TFichier() { std::filesystem::remove_all(Dossier()); }
};

// The library may call a benchmark function several times while it looks for the number of
// iterations; the flag keeps the modules from being initialised again at each call.
void Demarrer() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  Modules::Initialiser(Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(),
                                            ModulesModeleObjet(), ModulesModeleObjetXML()}));
}

void BM_VisionnerFichierEleves(benchmark::State& state) {
  Demarrer();
  static TFichier fichier;
  int ouvertures = 0;
  // The opener is shared by the whole program while the counter belongs to this call, so it is put
  // in place at each call, before the first display. Returning true reports the page as opened.
  VisionneurSTSWeb::Services.OuvrirURL = [&ouvertures](const std::string&) {
    ++ouvertures;
    return true;
  };
  for (auto _ : state) {
    TVisionneurSTSWeb visionneur;
    // A status that is not null is a failure, and its message becomes the benchmark's error.
    if (PErreurStatut s = visionneur.Afficher(fichier.chemin)) state.SkipWithError(s->Message.c_str());
  }
  // Checked after the loop, so that the file access is not timed. The page found is the one left
  // by the last pass.
  const std::string donnees = (Dossier() / "cache/corvane/visionneur/donnees.html").string();
  std::error_code erreur;
  const auto taille = std::filesystem::file_size(donnees, erreur);
  if (erreur || taille == 0) state.SkipWithError("no data page");
  // One opening is due for each pass: 40 iterations must give 40, and a display that opens
  // nothing, or opens twice, shows here.
  if (ouvertures != static_cast<int>(state.iterations())) state.SkipWithError("menu page not opened");
  state.SetItemsProcessed(state.iterations() * kEleves);
  state.counters["page_Mo"] = static_cast<double>(taille) / 1e6;
}
BENCHMARK(BM_VisionnerFichierEleves)->Unit(benchmark::kMillisecond);

}  // namespace
