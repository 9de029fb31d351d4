// Cost of a mail merge on the large lycée of the generator (its collège in
// the build for the counts), every guardian receiving the correspondence:
// the recipients of a merge from the classes list, all classes, a guardian's
// template (goal: under 200 ms for its 2,000 students), then a ten-field
// letter with its address block composed for 2,000 of these guardians, the
// field set configured once (goal: under 3 s); and the check of 50
// templates against their files (goal: under 500 ms).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/publish/FusionDuLycee.h"
#include "bench/support/TailleBanc.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/ListeModules.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

struct Lycee {
  generateur::TProgrammeDeBase Programme{ModulesLettres()};
  generateur::TBaseGeneree Base;

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!BancPublipostage::PreparerEcole(
            Banc::Taille(generateur::Lycee(), generateur::College()), Base, erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
};

Lycee& LeLycee() {
  static Lycee l;
  return l;
}

void BM_DestinatairesDesClasses(benchmark::State& state) {
  LeLycee();
  TInfosPublipostageFromAffichageListe infos;
  if (infos.Initialiser() != 1) state.SkipWithError("the classes list gives no source");
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreResponsable, 1);
  int destinataires = 0;
  for (auto _ : state) destinataires = infos.Construire(0, 2);
  if (destinataires == 0) state.SkipWithError("no guardian for the classes");
  state.counters["eleves"] = static_cast<double>(LeLycee().Base.Eleves.size());
  state.counters["destinataires"] = destinataires;
}
BENCHMARK(BM_DestinatairesDesClasses)->Unit(benchmark::kMillisecond);

// A council convocation: ten fields of the guardians' letter.
QString Modele() {
  static const char* const champs[] = {
      "BaliseDate",          "BaliseEtab",       "BaliseAnnee",  "BaliseCivNomPrenomResp",
      "BaliseNomResp",       "BaliseAdresse1Resp", "BaliseCPResp", "BaliseNomPrenomEle",
      "BaliseClasseEle",     "BaliseDateNaisEle"};
  std::string texte = "Madame, Monsieur,\n";
  for (const char* c : champs)
    texte += "Le " + TRubriques::Balise(Traduction::Traduire(std::string("RubriqueCourrierZEM") + c)) +
             " le conseil de classe se réunira.\n";
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(texte));
}

void BM_CompositionPourLesResponsables(benchmark::State& state) {
  LeLycee();
  TInfosPublipostageFromAffichageListe infos;
  infos.Initialiser();
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreResponsable, 1);
  const int n = std::min(infos.Construire(0, 2), Banc::Taille(2000, 40));
  QTextDocument modele;
  modele.setPlainText(Modele());
  std::size_t caracteres = 0;
  for (auto _ : state) {
    TRubriquesCourrierZEM rubriques;
    rubriques.Configurer(GenreResponsable, 1, 0);
    const TBalisesAdresse balises = rubriques.GroupeDuDestinataire(GenreResponsable)->BalisesAdresse();
    caracteres = 0;
    for (int i = 0; i < n; ++i) {
      std::unique_ptr<QTextDocument> document(modele.clone());
      TWinCourrier lettre(document.get());
      lettre.InsererBlocAdresse(balises);
      if (!rubriques.Appliquer(lettre, *infos.Destinataire(i))) state.SkipWithError("a guardian is missing");
      caracteres += static_cast<std::size_t>(document->characterCount());
    }
  }
  if (n == 0) state.SkipWithError("no guardian to write to");
  state.counters["lettres"] = n;
  state.counters["caracteres"] = static_cast<double>(caracteres);
}
BENCHMARK(BM_CompositionPourLesResponsables)->Unit(benchmark::kMillisecond);

// The check that keeps 50 templates in step with their files (goal: under
// 500 ms): 40 files in the templates folder, ten templates whose file is
// gone, checked again at each pass.
// The templates and their files, made once in a folder of the program's own
// (the benchmark's function runs several times).
struct CinquanteModeles {
  std::filesystem::path Dossier;
  std::vector<std::uint32_t> Modeles;
  bool Ecrits = true;

  CinquanteModeles() {
    namespace fs = std::filesystem;
    LeLycee();
    Dossier = fs::temp_directory_path() / ("zem-banc-lettres-" + std::to_string(::getpid()));
    fs::create_directories(Dossier / "programme");
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(Dossier / "programme") + "/");
    WinCourrierStructure::CreerRepertoires();
    for (int i = 0; i < 50; ++i) {
      const std::string nom = "Modele" + std::to_string(i) + ".COU";
      TWinCourrier l;
      l.Entete().Libelle = "Modele " + std::to_string(i);
      l.Entete().TypeDestinataire = static_cast<std::uint8_t>(i % 3);
      l.Entete().Categorie = 2;
      l.Entete().DateCreation = 46001.5 + i;
      l.Editeur()->setPlainText(Modele());
      std::string n = nom;
      Ecrits = l.Enregistrer(n, 255) && Ecrits;
      if (WinLettreType::CreerLettreType("Modele " + std::to_string(i), 2,
                                         static_cast<std::uint8_t>(i % 3), nom, 46001.5 + i, true,
                                         true, false))
        Modeles.push_back(WinLettreType::Unite().NumeroCourant());
    }
    // Ten files gone since their templates were made.
    for (int i = 40; i < 50; ++i)
      fs::remove(FIO::VersChemin(WinCourrierStructure::DossierCourrier()) /
                 ("Modele" + std::to_string(i) + ".COU"));
  }
  ~CinquanteModeles() {
    FIO::DefinirDossierProgramme("");
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
};

// The check that keeps 50 templates in step with their files (goal: under
// 500 ms): 40 files in the templates folder, ten templates whose file is
// gone, checked again at each pass.
void BM_VerificationCinquanteLettresTypes(benchmark::State& state) {
  static CinquanteModeles m;
  for (auto _ : state) {
    WinCourrier::RearmerVerificationFichiersLettresType();
    WinCourrier::VerifierFichiersLettresType();
  }
  int presents = 0;
  for (std::uint32_t n : m.Modeles) presents += WinLettreType::FichierPresentLettreType(n) ? 1 : 0;
  if (!m.Ecrits || m.Modeles.size() != 50 || presents != 40)
    state.SkipWithError("the templates' files are not those written");
  state.counters["modeles"] = static_cast<double>(m.Modeles.size());
  state.counters["fichiers"] = presents;
}
BENCHMARK(BM_VerificationCinquanteLettresTypes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
