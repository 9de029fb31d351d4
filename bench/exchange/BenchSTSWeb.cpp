// The national staff-and-services file of a lycée of the generated size
// (about 2,500 teacher rows and 2,000 services, 1 to 2 MB in ISO-8859-15):
// loaded, validated against the program's schema, and its nodes counted
// (the gauge's maximum of a reading), as a reading does before it walks the
// document; and the three together, with the peak memory of the process.
// The count of nodes is checked against the count the file was written
// with.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/FIO.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "store/ListeModules.h"
#include "store/UtilitaireXML.h"

namespace {

using namespace zem;

constexpr int kProfesseurs = Banc::Taille(2500, 100);
constexpr int kDivisions = Banc::Taille(70, 4);
constexpr int kServicesParDivision = Banc::Taille(29, 5);

struct TFichierSTS {
  std::string Chemin;
  std::int32_t Noeuds = 0;  // attributes and elements under the root
  std::uintmax_t Octets = 0;
};

// An element with its attributes, counted as the gauge counts them.
class TEcrivain {
 public:
  explicit TEcrivain(std::ofstream& flux) : flux_(flux) {}
  void Ouvrir(const char* nom, std::initializer_list<std::pair<const char*, std::string>> a = {}) {
    Ecrire(nom, a, false);
  }
  void Vide(const char* nom, std::initializer_list<std::pair<const char*, std::string>> a) {
    Ecrire(nom, a, true);
  }
  void Fermer(const char* nom) { flux_ << "</" << nom << ">\n"; }
  std::int32_t Noeuds = 0;

 private:
  void Ecrire(const char* nom, std::initializer_list<std::pair<const char*, std::string>> a,
              bool vide) {
    ++Noeuds;
    flux_ << '<' << nom;
    for (const auto& [n, v] : a) {
      ++Noeuds;
      flux_ << ' ' << n << "=\"" << v << '"';
    }
    flux_ << (vide ? "/>\n" : ">\n");
  }
  std::ofstream& flux_;
};

// The benchmark's folder, removed at the end of the run.
struct TDossierBanc {
  std::filesystem::path Chemin =
      std::filesystem::temp_directory_path() / ("zem-banc-sts-" + std::to_string(getpid()));
  ~TDossierBanc() {
    std::error_code erreur;
    std::filesystem::remove_all(Chemin, erreur);
  }
};

const TFichierSTS& Fichier() {
  static TDossierBanc banc;
  static TFichierSTS f = [] {
    Modules::Initialiser(
        Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesSTSWeb()}));
    const std::filesystem::path& dossier = banc.Chemin;
    std::filesystem::create_directories(dossier);
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier) + "/");
    TFichierSTS r;
    r.Chemin = FIO::DepuisChemin(dossier / "Lycee-STS.xml");
    std::ofstream flux(r.Chemin, std::ios::binary);
    flux << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<STS_ZEM>\n";
    TEcrivain e(flux);
    e.Ouvrir("PARAMETRES");
    e.Ouvrir("UAJ", {{"CODE", "0750001A"},
                     {"DENOM_PRINC",
                      "LYC\xC9"
                      "E G\xC9N\xC9RAL"}});
    e.Vide("ACADEMIE", {{"CODE", "01"}, {"LIBELLE", "PARIS"}});
    e.Fermer("UAJ");
    e.Vide("ANNEE_SCOLAIRE", {{"ANNEE", "2026"}});
    e.Fermer("PARAMETRES");
    e.Ouvrir("NOMENCLATURES");
    e.Ouvrir("MATIERES");
    for (int m = 0; m < 40; ++m)
      e.Vide("MATIERE", {{"CODE", std::to_string(30000 + m)}, {"LIBELLE_COURT", "MATI\xC8RE"}});
    e.Fermer("MATIERES");
    e.Fermer("NOMENCLATURES");
    e.Ouvrir("DONNEES");
    e.Ouvrir("INDIVIDUS");
    for (int p = 0; p < kProfesseurs; ++p) {
      e.Ouvrir("INDIVIDU", {{"TYPE", "epp"},
                            {"ID", std::to_string(p + 1)},
                            {"SEXE", "2"},
                            {"NOM_USAGE", "L\xC9GER" + std::to_string(p)},
                            {"PRENOM", "Zo\xBD"}});
      e.Ouvrir("DISCIPLINES");
      e.Vide("DISCIPLINE", {{"CODE", "L0422"}, {"NB_HEURES", "18"}});
      e.Fermer("DISCIPLINES");
      e.Fermer("INDIVIDU");
    }
    e.Fermer("INDIVIDUS");
    e.Ouvrir("STRUCTURE");
    e.Ouvrir("DIVISIONS");
    for (int d = 0; d < kDivisions; ++d) {
      e.Ouvrir("DIVISION", {{"CODE", "D" + std::to_string(d)}, {"EFFECTIF_PREVU", "35"}});
      e.Ouvrir("SERVICES");
      for (int s = 0; s < kServicesParDivision; ++s) {
        e.Ouvrir("SERVICE", {{"CODE_MATIERE", std::to_string(30000 + s % 40)},
                             {"CODE_MOD_COURS", "CG"},
                             {"HEURES_STRUCTURE", "3"}});
        e.Ouvrir("ENSEIGNANTS");
        e.Vide("ENSEIGNANT",
               {{"TYPE", "epp"},
                {"ID", std::to_string((d * kServicesParDivision + s) % kProfesseurs + 1)},
                {"HEURES_AGENT", "3"}});
        e.Fermer("ENSEIGNANTS");
        e.Fermer("SERVICE");
      }
      e.Fermer("SERVICES");
      e.Fermer("DIVISION");
    }
    e.Fermer("DIVISIONS");
    e.Fermer("STRUCTURE");
    e.Fermer("DONNEES");
    flux << "</STS_ZEM>\n";
    flux.close();
    r.Noeuds = e.Noeuds;
    r.Octets = std::filesystem::file_size(r.Chemin);
    return r;
  }();
  return f;
}

PDocumentXML Charger(benchmark::State& state) {
  PDocumentXML document;
  if (TUtilitaireXML::CreerDocument(document) ||
      TUtilitaireXML::ChargerFichier(Fichier().Chemin, document, nullptr))
    state.SkipWithError("the file is not loaded");
  return document;
}

void Valider(benchmark::State& state, const PDocumentXML& document) {
  if (TUtilitaireXML::ValiderParSchema(document, XMLReader::CheminSchema(), nullptr))
    state.SkipWithError("the file does not validate");
}

void Compter(benchmark::State& state, const PDocumentXML& document) {
  std::int32_t nombre = 0;
  TUtilitaireXML::CompterNoeuds(document->ElementDocument(), nombre);
  // Text nodes between elements are counted too: never fewer than written.
  if (nombre < Fichier().Noeuds) state.SkipWithError("nodes counted are missing");
}

void BM_ChargementSTS(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Charger(state));
  state.counters["Ko"] = static_cast<double>(Fichier().Octets) / 1024;
}
BENCHMARK(BM_ChargementSTS)->Unit(benchmark::kMillisecond);

void BM_ValidationSTS(benchmark::State& state) {
  const PDocumentXML document = Charger(state);
  for (auto _ : state) Valider(state, document);
}
BENCHMARK(BM_ValidationSTS)->Unit(benchmark::kMillisecond);

void BM_ComptageNoeudsSTS(benchmark::State& state) {
  const PDocumentXML document = Charger(state);
  for (auto _ : state) Compter(state, document);
  state.counters["Noeuds"] = Fichier().Noeuds;
}
BENCHMARK(BM_ComptageNoeudsSTS)->Unit(benchmark::kMillisecond);

// What a reading does before it walks the document; its target is under a
// second and 100 MB of peak memory.
void BM_ChargementValidationComptageSTS(benchmark::State& state) {
  for (auto _ : state) {
    const PDocumentXML document = Charger(state);
    Valider(state, document);
    Compter(state, document);
  }
  state.counters["MoPic"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_ChargementValidationComptageSTS)->Unit(benchmark::kMillisecond);

}  // namespace
