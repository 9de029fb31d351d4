// The national staff-and-services file of a lycée of the generated size
// (about 2,500 teacher rows and 2,000 services, 1 to 2 MB in ISO-8859-15):
// loaded, validated against the program's schema, and its nodes counted
// (the gauge's maximum of a reading), as a reading does before it walks the
// document; and the three together, with the peak memory of the process.
// The count of nodes is checked against the count the file was written
// with. Then the parameters, nomenclatures and structures of a lycée (90
// divisions, 150 groups over two divisions each, their formations)
// transferred from the file's tables into a new base's national tables,
// and the memberships of its groups gathered for an export.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/stsweb/ArticleDivisionAppartenance.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/FIO.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "store/UtilitaireXML.h"
#include "tests/generateur/ProgrammeDeBase.h"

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

// The tables' modules and the exchange's, started once; the benchmark's
// folder is the program's.
const std::filesystem::path& Dossier() {
  static TDossierBanc banc;
  // Never ended: the modules' own statics may go first at the exit.
  static generateur::TProgrammeDeBase* programme = new generateur::TProgrammeDeBase(
      Modules::Concatener({ModulesModeleObjet(), ModulesSTSWeb()}));
  (void)programme;
  static const bool pret = [] {
    std::filesystem::create_directories(banc.Chemin);
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(banc.Chemin) + "/");
    return true;
  }();
  (void)pret;
  return banc.Chemin;
}

const TFichierSTS& Fichier() {
  static TFichierSTS f = [] {
    const std::filesystem::path& dossier = Dossier();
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

constexpr int kDivisionsLycee = Banc::Taille(90, 6);
constexpr int kGroupesLycee = Banc::Taille(150, 10);
constexpr int kMEFs = Banc::Taille(30, 3);

// The lycée's parameters, nomenclatures and structure: each group draws on
// two divisions, each division has a formation.
const std::string& FichierStructures() {
  static const std::string chemin = [] {
    const std::string c = FIO::DepuisChemin(Dossier() / "Lycee-Structures.xml");
    std::ofstream flux(c, std::ios::binary);
    flux << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<STS_ZEM>\n";
    TEcrivain e(flux);
    e.Ouvrir("PARAMETRES");
    e.Vide("UAJ", {{"CODE", ""},
                   {"DENOM_PRINC",
                    "LYC\xC9"
                    "E"}});
    e.Vide("ANNEE_SCOLAIRE", {{"ANNEE", "2026"}, {"DATE_DEBUT", "2026-09-01"}});
    e.Fermer("PARAMETRES");
    e.Ouvrir("NOMENCLATURES");
    e.Ouvrir("CONTRATS");
    e.Vide("CONTRAT", {{"CODE", "3"}, {"LIBELLE_COURT", "SOUS CONTRAT"}});
    e.Fermer("CONTRATS");
    e.Ouvrir("TYPES_AHE");
    for (int a = 0; a < 20; ++a)
      e.Vide("TYPE_AHE", {{"CODE", "A" + std::to_string(a)}, {"LIBELLE_COURT", "AHE"}});
    e.Fermer("TYPES_AHE");
    e.Ouvrir("TAUX_PONDS");
    for (const char* t : {"1.1", "1.15", "1.25", "1.5"}) e.Vide("TAUX_POND", {{"TAUX", t}});
    e.Fermer("TAUX_PONDS");
    e.Ouvrir("MATIERES");
    for (int m = 0; m < 60; ++m)
      e.Vide("MATIERE", {{"CODE", std::to_string(30000 + m)},
                         {"CODE_GESTION", "M" + std::to_string(m)},
                         {"LIBELLE_COURT", "MATI\xC8RE"}});
    e.Fermer("MATIERES");
    e.Ouvrir("MEFSTATS4");
    for (int m = 0; m < kMEFs; ++m) e.Vide("MEFSTAT4", {{"CODE", std::to_string(2000 + m)}});
    e.Fermer("MEFSTATS4");
    e.Ouvrir("MEFS");
    for (int m = 0; m < kMEFs; ++m)
      e.Vide("MEF", {{"CODE", std::to_string(10000000000LL + m)},
                     {"FORMATION", std::to_string(100000 + m)},
                     {"SPECIALITE", "001"},
                     {"MEFSTAT4", std::to_string(2000 + m)}});
    e.Fermer("MEFS");
    e.Fermer("NOMENCLATURES");
    e.Ouvrir("DONNEES");
    e.Ouvrir("STRUCTURE");
    e.Ouvrir("DIVISIONS");
    for (int d = 0; d < kDivisionsLycee; ++d) {
      e.Ouvrir(
          "DIVISION",
          {{"CODE", "D" + std::to_string(d)}, {"EFFECTIF_PREVU", "35"}, {"CODE_CONTRAT", "3"}});
      e.Ouvrir("MEFS_APPARTENANCE");
      e.Vide("MEF_APPARTENANCE",
             {{"CODE", std::to_string(10000000000LL + d % kMEFs)}, {"EFFECTIF_PREVU", "35"}});
      e.Fermer("MEFS_APPARTENANCE");
      e.Fermer("DIVISION");
    }
    e.Fermer("DIVISIONS");
    e.Ouvrir("GROUPES");
    for (int g = 0; g < kGroupesLycee; ++g) {
      e.Ouvrir("GROUPE", {{"CODE", "G" + std::to_string(g)}, {"EFFECTIF_PREVU", "24"}});
      e.Ouvrir("DIVISIONS_APPARTENANCE");
      for (int k = 0; k < 2; ++k)
        e.Vide("DIVISION_APPARTENANCE", {{"CODE", "D" + std::to_string((g + k) % kDivisionsLycee)},
                                         {"EFFECTIF_PREVU", "12"}});
      e.Fermer("DIVISIONS_APPARTENANCE");
      e.Fermer("GROUPE");
    }
    e.Fermer("GROUPES");
    e.Fermer("STRUCTURE");
    e.Fermer("DONNEES");
    flux << "</STS_ZEM>\n";
    return c;
  }();
  return chemin;
}

// The transfer alone of a correspondence run into a new base, the file
// read beforehand; its target is under half a second. Each part is linked
// to its division and its group in the national layer.
void BM_TransfertStructuresSTS(benchmark::State& state) {
  const std::string& fichier = FichierStructures();
  for (auto _ : state) {
    state.PauseTiming();
    generateur::NouvelleBase(0);
    TImportExport ie;
    ie.Mode = 3;
    ie.OuvrirTables();
    TXMLReader lecteur(ie, nullptr, 0, nullptr);
    if (lecteur.Lire(fichier)) state.SkipWithError("the file is not read");
    state.ResumeTiming();
    if (ie.TransfererTables()) state.SkipWithError("the transfer fails");
    state.PauseTiming();
    if (WinDivisionGEP::NombreDeDivisionsGEP() !=
            static_cast<std::uint32_t>(kDivisionsLycee + 2 * kGroupesLycee) ||
        WinGroupeGEP::NombreDeGroupesGEP() != static_cast<std::uint32_t>(kGroupesLycee) ||
        WinRelationGroupeDivisionGEP::Unite().Nombre() != static_cast<std::uint32_t>(4 * kGroupesLycee))
      state.SkipWithError("the national tables do not hold the file");
    generateur::LibererBase(0);
    state.ResumeTiming();
  }
  state.counters["Divisions"] = kDivisionsLycee;
  state.counters["Groupes"] = kGroupesLycee;
}
BENCHMARK(BM_TransfertStructuresSTS)->Unit(benchmark::kMillisecond);

// The memberships of an export: each group's parts gathered by division,
// then listed under each group, as the writer asks; part of the target of
// 0.3 s of the divisions', groups' and memberships' preparation.
void BM_PreparationAppartenancesSTS(benchmark::State& state) {
  Dossier();
  for (auto _ : state) {
    TImportExport ie;
    ie.Mode = 9;
    ie.OuvrirTables();
    auto* table = dynamic_cast<TTableImportExportDivisionAppartenance*>(ie.Table(19));
    TTableImportExport* groupes = ie.Table(16);
    if (!table || !groupes) {
      state.SkipWithError("the tables are not open");
      break;
    }
    for (int g = 1; g <= kGroupesLycee; ++g) {
      TArticle* a = groupes->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
      a->EcrireChaine(0, "G" + std::to_string(g));
      if (a->Creer(groupes)) state.SkipWithError("a group row is refused");
      a->Liberer();
      // Two parts of one class and a whole other class.
      const auto division = static_cast<std::uint32_t>(g % kDivisionsLycee + 1);
      table->AjouterAppartenance(static_cast<std::uint32_t>(g), division, 12);
      table->AjouterAppartenance(static_cast<std::uint32_t>(g), division, 12);
      table->AjouterAppartenance(static_cast<std::uint32_t>(g), division % kDivisionsLycee + 1, 30);
    }
    std::int64_t listees = 0;
    for (int g = 1; g <= kGroupesLycee; ++g) {
      TListeArticles liste;
      table->ListerEnfants(groupes->Article(static_cast<std::uint32_t>(g)), liste);
      listees += liste.NombreElements();
    }
    if (listees != 2 * kGroupesLycee) state.SkipWithError("memberships are missing");
  }
}
BENCHMARK(BM_PreparationAppartenancesSTS)->Unit(benchmark::kMillisecond);

}  // namespace
