// The national staff-and-services file of the generated lycée (seed 7, as
// scripts/base-exemple.sh Lycee.ZEM 7 lycee writes it beside the base;
// about 1 MB in ISO-8859-15): loaded, validated against the program's
// schema, and its nodes counted (the gauge's maximum of a reading), as a
// reading does before it walks the document; and the three together, with
// the peak memory of the process. Then the parameters, nomenclatures and
// structures of that file (its classes, groups, memberships, formations and
// programmes) transferred from the file's tables into a new base's
// national tables, and the memberships of a lycée's groups gathered for an
// export. Then the whole file read and transferred, and the base's courses
// generated from its services. The lycée is generated and its file written by a child process,
// so that its base weighs nothing in the memory measured here.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/stsweb/ArticleDisciplineProfesseur.h"
#include "exchange/stsweb/ArticleDivisionAppartenance.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ArticleService.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinProfesseur.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/FIO.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "store/NetBase.h"
#include "store/UtilitaireXML.h"
#include "store/WinOuverture.h"
#include "tests/generateur/FichierSTSWeb.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct TFichierSTS {
  std::string Chemin;
  std::int32_t Noeuds = 0;  // attributes and elements under the root
  std::uintmax_t Octets = 0;
};

// Every element under a node, depth first; the elements for which the
// action answers false are not gone into.
void ParcourirElements(const TNoeudXML& racine, const std::function<bool(const TNoeudXML&)>& action) {
  std::vector<TNoeudXML> pile{racine};
  while (!pile.empty()) {
    const TNoeudXML noeud = pile.back();
    pile.pop_back();
    for (const TNoeudXML& e : noeud.Enfants())
      if (e.EstElement() && action(e)) pile.push_back(e);
  }
}

// The elements and attributes under a node.
std::int32_t ElementsEtAttributs(const TNoeudXML& racine) {
  auto n = static_cast<std::int32_t>(racine.Attributs().size());
  ParcourirElements(racine, [&](const TNoeudXML& e) {
    n += 1 + static_cast<std::int32_t>(e.Attributs().size());
    return true;
  });
  return n;
}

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

// The generated lycée's file, and the same file without its individuals
// and services (so that the structures' transfer is measured alone),
// written by a child process: the
// lycée of its full size, or a lighter one where the build only counts.
struct TFichiersLycee {
  TFichierSTS Complet;
  std::string Structures;
  std::uint32_t Classes = 0, Groupes = 0, Parties = 0;
  // Of the whole file: its individuals and services.
  std::uint32_t Individus = 0, Services = 0;
};

bool EcrireFichiersLycee(const std::string& complet, const std::string& structures) {
  generateur::NouvelleBase(0);
  generateur::TBaseGeneree base;
  if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::LyceeAllege()), base) ||
      !generateur::DonnerIdentiteEtablissement(true) ||
      !generateur::EcrireFichierSTSWeb(complet, base))
    return false;
  PDocumentXML document;
  if (TUtilitaireXML::CreerDocument(document) || TUtilitaireXML::ChargerFichier(complet, document, nullptr))
    return false;
  // The services under the divisions and groups, the individuals under
  // the data.
  bool supprimes = true;
  ParcourirElements(document->ElementDocument(), [&](const TNoeudXML& e) {
    if (e.Nom() != "INDIVIDUS" && e.Nom() != "SERVICES") return true;
    supprimes = supprimes && !TUtilitaireXML::SupprimerElement(e);
    return false;
  });
  if (!supprimes) return false;
  return document->Enregistrer(structures);
}

const TFichiersLycee& FichiersLycee() {
  static const TFichiersLycee f = [] {
    TFichiersLycee r;
    const std::filesystem::path& dossier = Dossier();
    const std::string complet = FIO::DepuisChemin(dossier / "Lycee-STS.xml");
    const std::string structures = FIO::DepuisChemin(dossier / "Lycee-STS-Structures.xml");
    const pid_t fils = fork();
    if (fils == 0) _exit(EcrireFichiersLycee(complet, structures) ? 0 : 1);
    int etat = 0;
    if (fils < 0 || waitpid(fils, &etat, 0) != fils || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
      return r;
    r.Complet.Chemin = complet;
    r.Structures = structures;
    r.Complet.Octets = std::filesystem::file_size(complet);
    {
      PDocumentXML document;
      if (TUtilitaireXML::CreerDocument(document) || TUtilitaireXML::ChargerFichier(complet, document, nullptr))
        return r;
      r.Complet.Noeuds = ElementsEtAttributs(document->ElementDocument());
      ParcourirElements(document->ElementDocument(), [&](const TNoeudXML& e) {
        r.Individus += e.Nom() == "INDIVIDU";
        r.Services += e.Nom() == "SERVICE";
        return true;
      });
    }
    // What the transfer must give: each division and group of the file,
    // and a part for each membership.
    PDocumentXML document;
    if (TUtilitaireXML::CreerDocument(document) || TUtilitaireXML::ChargerFichier(structures, document, nullptr))
      return r;
    ParcourirElements(document->ElementDocument(), [&](const TNoeudXML& e) {
      const std::string nom = e.Nom();
      r.Classes += nom == "DIVISION";
      r.Groupes += nom == "GROUPE";
      r.Parties += nom == "DIVISION_APPARTENANCE";
      return true;
    });
    return r;
  }();
  return f;
}

const TFichierSTS& Fichier() { return FichiersLycee().Complet; }

PDocumentXML Charger(benchmark::State& state) {
  PDocumentXML document;
  if (Fichier().Chemin.empty() || TUtilitaireXML::CreerDocument(document) ||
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
  // Text nodes between elements are counted too: never fewer than the
  // file's elements and attributes.
  if (Fichier().Noeuds <= 0 || nombre < Fichier().Noeuds) state.SkipWithError("nodes counted are missing");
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
// The transfer alone of a correspondence run into a new base, the file
// read beforehand; its target is under half a second. Each part is linked
// to its division and its group in the national layer.
void BM_TransfertStructuresSTS(benchmark::State& state) {
  const TFichiersLycee& lycee = FichiersLycee();
  const std::string& fichier = lycee.Structures;
  if (fichier.empty()) {
    state.SkipWithError("the lycée's file is not written");
    return;
  }
  const char* echec = nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    // The base of the same establishment, which a correspondence run needs.
    generateur::NouvelleBase(0);
    generateur::DonnerIdentiteEtablissement(true);
    TImportExport ie;
    ie.Mode = 3;
    ie.OuvrirTables();
    TXMLReader lecteur(ie, nullptr, 0, nullptr);
    if (lecteur.Lire(fichier)) echec = "the file is not read";
    state.ResumeTiming();
    if (!echec && ie.TransfererTables()) echec = "the transfer fails";
    state.PauseTiming();
    if (!echec && (WinDivisionGEP::NombreDeDivisionsGEP() != lycee.Classes + lycee.Parties ||
                   WinGroupeGEP::NombreDeGroupesGEP() != lycee.Groupes ||
                   WinRelationGroupeDivisionGEP::Unite().Nombre() != 2 * lycee.Parties))
      echec = "the national tables do not hold the file";
    generateur::LibererBase(0);
    state.ResumeTiming();
    if (echec) break;
  }
  if (echec) state.SkipWithError(echec);
  state.counters["Divisions"] = lycee.Classes;
  state.counters["Groupes"] = lycee.Groupes;
  state.counters["Appartenances"] = lycee.Parties;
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

// The whole file read and transferred into a new base of the same
// establishment, as a build does before its completion; its target is
// under 2 s. Every individual of the generated file teaches.
void BM_LectureTransfertCompletSTS(benchmark::State& state) {
  const TFichiersLycee& lycee = FichiersLycee();
  if (lycee.Complet.Chemin.empty()) {
    state.SkipWithError("the lycée's file is not written");
    return;
  }
  const char* echec = nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    generateur::NouvelleBase(0);
    generateur::DonnerIdentiteEtablissement(true);
    state.ResumeTiming();
    {
      TImportExport ie;
      ie.Mode = 1;
      ie.OuvrirTables();
      TXMLReader lecteur(ie, nullptr, 0, nullptr);
      if (lecteur.Lire(lycee.Complet.Chemin)) echec = "the file is not read";
      if (!echec && ie.TransfererTables()) echec = "the transfer fails";
      state.PauseTiming();
      if (!echec && (WinProfesseurGEP::Unite().Nombre() != lycee.Individus ||
                     ie.NombreArticles("TTableImportExportService") !=
                         static_cast<std::int32_t>(lycee.Services) ||
                     WinServiceGEP::Unite().Nombre() < lycee.Services))
        echec = "the national tables do not hold the file";
    }
    generateur::LibererBase(0);
    state.ResumeTiming();
    if (echec) break;
  }
  if (echec) state.SkipWithError(echec);
  state.counters["Individus"] = lycee.Individus;
  state.counters["Services"] = lycee.Services;
}
BENCHMARK(BM_LectureTransfertCompletSTS)->Unit(benchmark::kMillisecond);

// The base's subjects, modes, classes and teachers made from the national
// records a run's tables went to, and linked to them, as the conversion
// into the base does.
bool LierALaBase(TImportExport& ie) {
  const auto walk = [&](int table, const std::function<bool(std::uint32_t n, std::uint32_t gep)>& f) {
    TTableImportExport* t = ie.Table(table);
    if (!t) return false;
    for (std::int32_t n = 1; n <= t->NombreArticles; ++n) {
      std::uint32_t gep = 0;
      if (ie.NumeroAssocie(table, static_cast<std::uint32_t>(n), gep) &&
          !f(static_cast<std::uint32_t>(n), gep))
        return false;
    }
    return true;
  };
  return walk(10,
              [&](std::uint32_t n, std::uint32_t gep) {
                const std::string code = ie.Table(10)->Article(n)->LireChaine(1);
                if (!WinMatiere::CreerMatiere(code, code) && !WinMatiere::AllerALaMatiereDeCode(code))
                  return false;
                WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
                    WinMatiere::Unite().NumeroCourant(), gep, code, "");
                return true;
              }) &&
         walk(8,
              [&](std::uint32_t n, std::uint32_t gep) {
                const std::string code = ie.Table(8)->Article(n)->LireChaine(0);
                return WinModalite::AllerALaModaliteDeCode(code)
                           ? WinModalite::ModifierModaliteGEPModaliteCourante(gep)
                           : WinModalite::CreerModalite(gep, code, code);
              }) &&
         walk(15,
              [&](std::uint32_t n, std::uint32_t gep) {
                return WinClasse::CreerClasse(ie.Table(15)->Article(n)->LireChaine(0)) &&
                       WinClasse::ModifierDivisionGEPClasseCourante(gep);
              }) &&
         walk(13, [&](std::uint32_t, std::uint32_t gep) {
           const TProfesseurGEP p = WinProfesseurGEP::Unite().Vue()[gep];
           if (!WinProfesseur::CreerProfesseur(p.Nom.str(), p.Prenom.str() + p.NumeroIndividu.str()))
             return false;
           const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
           return WinInfosProfesseur::CreerInfosProfesseur(professeur) &&
                  WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
                      professeur, gep, p.NumeroIndividu.str());
         });
}

// The courses of the whole file made from its services, in a base whose
// subjects, modes, classes and teachers were linked to the national ones;
// its target is under 4 s. Every course is linked to its service.
void BM_GenerationCoursSTS(benchmark::State& state) {
  const TFichiersLycee& lycee = FichiersLycee();
  if (lycee.Complet.Chemin.empty()) {
    state.SkipWithError("the lycée's file is not written");
    return;
  }
  ArticleProgramme::Services.DureeGEPVersDuree = [](double heures) {
    const std::int32_t p = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
    return static_cast<std::int32_t>(std::lround(heures * 2 * p));
  };
  const char* echec = nullptr;
  std::uint32_t cours = 0, liens = 0;
  for (auto _ : state) {
    state.PauseTiming();
    generateur::NouvelleBase(0);
    generateur::DonnerIdentiteEtablissement(true);
    {
      TImportExport ie;
      ie.Mode = 1;
      ie.OuvrirTables();
      TXMLReader lecteur(ie, nullptr, 0, nullptr);
      if (lecteur.Lire(lycee.Complet.Chemin) || ie.TransfererTables() || !LierALaBase(ie))
        echec = "the file is not read into the base";
      auto* services = dynamic_cast<TTableImportExportService*>(ie.Table(17));
      if (!services) echec = "the services' table is not open";
      state.ResumeTiming();
      if (!echec && services->GenererCours(ie)) echec = "the generation fails";
      state.PauseTiming();
      cours = WinCours::Unite().Nombre();
      liens = WinRelationCoursServiceGEP::Unite().Nombre();
      if (!echec && (cours == 0 || liens < cours)) echec = "courses are missing";
    }
    generateur::LibererBase(0);
    state.ResumeTiming();
    if (echec) break;
  }
  ArticleProgramme::Services.DureeGEPVersDuree = nullptr;
  if (echec) state.SkipWithError(echec);
  state.counters["Services"] = lycee.Services;
  state.counters["Cours"] = cours;
}
BENCHMARK(BM_GenerationCoursSTS)->Unit(benchmark::kMillisecond);

// The teachers' update (mode 4) of a base built from the file: the file
// read again with the individuals' tables alone, every teacher found by its
// link and its birth date, grade, function and discipline compared; its
// target is under 1 s.
void BM_MiseAJourEnseignantsSTS(benchmark::State& state) {
  const TFichiersLycee& lycee = FichiersLycee();
  if (lycee.Complet.Chemin.empty()) {
    state.SkipWithError("the lycée's file is not written");
    return;
  }
  generateur::NouvelleBase(0);
  generateur::DonnerIdentiteEtablissement(true);
  const char* echec = nullptr;
  {
    TImportExport ie;
    ie.Mode = 1;
    ie.OuvrirTables();
    TXMLReader lecteur(ie, nullptr, 0, nullptr);
    if (lecteur.Lire(lycee.Complet.Chemin) || ie.TransfererTables() || !LierALaBase(ie))
      echec = "the file is not read into the base";
  }
  std::size_t modifies = 0;
  for (auto _ : state) {
    if (echec) break;
    TImportExport ie;
    ie.Mode = 4;
    ie.TablesSeules = std::vector<std::string>{"TTableImportExportIndividu",
                                               "TTableImportExportDisciplineProfesseur",
                                               "TTableImportExportCivilite"};
    ie.Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
    ie.OuvrirTables();
    TXMLReader lecteur(ie, nullptr, 0, nullptr);
    if (lecteur.Lire(lycee.Complet.Chemin)) echec = "the file is not read";
    auto* individus = dynamic_cast<TTableImportExportIndividu*>(ie.Table(13));
    auto* disciplines = dynamic_cast<TTableImportExportDisciplineProfesseur*>(ie.Table(25));
    if (!echec && (!individus || !disciplines)) echec = "the tables are not open";
    if (!echec && (individus->MettreAJourVS(ie) || disciplines->PreparerTransfert(ie) ||
                   disciplines->MettreAJourVS(ie)))
      echec = "the update fails";
    // The first update changes them; the next ones find nothing to change.
    modifies = std::max(modifies, ie.ProfesseursModifies.size());
  }
  generateur::LibererBase(0);
  if (echec) state.SkipWithError(echec);
  state.counters["Individus"] = lycee.Individus;
  state.counters["Modifies"] = static_cast<double>(modifies);
}
BENCHMARK(BM_MiseAJourEnseignantsSTS)->Unit(benchmark::kMillisecond);

}  // namespace
