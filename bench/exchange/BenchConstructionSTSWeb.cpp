// "Construire une base" from the national staff-and-services file of the
// generated lycée (seed 7, as scripts/base-exemple.sh Lycee.ZEM 7 lycee
// writes it), end to end: the current base closed, the file chosen, the
// grid of the new base given, the file read, transferred, the base built
// from the national tables with its courses and principal teachers, and
// saved; the dialogs answered, the report not shown. Its target is under
// 20 s. Every division of the file becomes a class and every course is
// linked to its service.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/completion/ListeModules.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametresGrille.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/UtilitaireXML.h"
#include "store/WinFichier.h"
#include "tests/generateur/DossierGep.h"
#include "tests/generateur/FichierSTSWeb.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct TDossierBanc {
  std::filesystem::path Chemin = std::filesystem::temp_directory_path() /
                                 ("zem-banc-construction-sts-" + std::to_string(getpid()));
  ~TDossierBanc() {
    std::error_code erreur;
    std::filesystem::remove_all(Chemin, erreur);
  }
};

// The lycée's file, its grid and what its file holds.
struct TLycee {
  std::string Fichier;
  WinParametresGrille::TChoixGrille Grille;
  std::uint32_t Divisions = 0, Services = 0;
};

const TLycee& Lycee() {
  static TDossierBanc banc;
  // Never ended: the modules' own statics may go first at the exit.
  static generateur::TProgrammeDeBase* programme = new generateur::TProgrammeDeBase(Modules::Concatener(
      {ModulesServices(), ModulesModeleObjet(), ModulesSTSWeb(), ModulesEchangeGEP(),
       ModulesCorrespondancesGEP(), ModulesConversionGEP(), ModulesCompletionSTSWeb()}));
  (void)programme;
  static const TLycee lycee = [] {
    TLycee r;
    std::filesystem::create_directories(banc.Chemin);
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(banc.Chemin) + "/");
    // The run keeps the file chosen in the program's settings.
    Registre::DefinirFichierReglages(FIO::DepuisChemin(banc.Chemin / "registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    const std::string fichier = FIO::DepuisChemin(banc.Chemin / "Lycee-STS.xml");
    generateur::NouvelleBase(0);
    generateur::TBaseGeneree base;
    if (!generateur::Generer(7, Banc::Taille(generateur::Lycee(), generateur::LyceeAllege()), base) ||
        !generateur::DonnerIdentiteEtablissement(true) || !generateur::EcrireFichierSTSWeb(fichier, base))
      return r;
    r.Grille = WinParametresGrille::ChoixBaseCourante();
    PDocumentXML document;
    if (TUtilitaireXML::CreerDocument(document) || TUtilitaireXML::ChargerFichier(fichier, document, nullptr))
      return r;
    std::vector<TNoeudXML> pile{document->ElementDocument()};
    while (!pile.empty()) {
      const TNoeudXML n = pile.back();
      pile.pop_back();
      for (const TNoeudXML& e : n.Enfants())
        if (e.EstElement()) {
          r.Divisions += e.Nom() == "DIVISION";
          r.Services += e.Nom() == "SERVICE";
          pile.push_back(e);
        }
    }
    r.Fichier = fichier;
    return r;
  }();
  return lycee;
}

void BM_ConstruireBaseSTS(benchmark::State& state) {
  const TLycee& lycee = Lycee();
  if (lycee.Fichier.empty()) {
    state.SkipWithError("the lycée's file is not written");
    return;
  }
  const std::string nouvelle = FIO::Dossier(lycee.Fichier) + "Nouvelle.ZEM";
  WinFichier::Services.ChoisirFichier = [&](const WinFichier::TDialogueFichier&, std::string& nom) {
    nom = lycee.Fichier;
    return true;
  };
  // The grid window of the new base: the lycée's grid, under the name chosen.
  ImportExport::Services.InitialiserNouvelleBase = [&] {
    generateur::LibererBase(0);
    generateur::NouvelleBase(0);
    NetBases::FichierCourant = nouvelle;
    return WinParametresGrille::AppliquerChoix(lycee.Grille, true);
  };
  ArticleProgramme::Services.DureeGEPVersDuree = &GEPdeDBF::DureeGEPVersDuree;
  const char* echec = nullptr;
  std::uint32_t classes = 0, professeurs = 0, cours = 0;
  for (auto _ : state) {
    TImportExport ie;
    if (!ie.Importer(0, 1)) echec = "the build fails";
    state.PauseTiming();
    classes = WinClasse::Unite().Nombre();
    professeurs = WinProfesseur::Unite().Nombre();
    cours = 0;
    std::uint32_t sansService = 0;
    for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) {
      if (c->StatutCours != WinCours::Enseignement) continue;
      ++cours;
      bool lie = false;
      WinRelationCoursServiceGEP::ParcourirServicesGEPDeCours(c.Numero(), [&] {
        lie = true;
        return true;
      });
      sansService += !lie;
    }
    if (!echec && (classes < lycee.Divisions || cours == 0 || sansService != 0))
      echec = "the base lacks classes or courses";
    if (!echec && !FluxFichier::Existe(nouvelle)) echec = "the new base is not saved";
    state.ResumeTiming();
    if (echec) break;
  }
  WinFichier::Services.ChoisirFichier = nullptr;
  ImportExport::Services.InitialiserNouvelleBase = nullptr;
  ArticleProgramme::Services.DureeGEPVersDuree = nullptr;
  if (echec) state.SkipWithError(echec);
  state.counters["Divisions"] = lycee.Divisions;
  state.counters["Services"] = lycee.Services;
  state.counters["Classes"] = classes;
  state.counters["Professeurs"] = professeurs;
  state.counters["Cours"] = cours;
}
BENCHMARK(BM_ConstruireBaseSTS)->Unit(benchmark::kMillisecond)->Iterations(Banc::Taille(3, 1));

}  // namespace
