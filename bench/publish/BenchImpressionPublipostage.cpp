// Cost of a letters' merge to the guardians of every student of the large
// lycée of the generator (its collège in the build for the counts), from the
// classes list, all classes, with a ten-field guardians' template and its
// address block: every letter composed, printed by the program's printer to
// a PDF file and archived with its record, as "Imprimer" does (goal: under
// 90 s for the 2,500 letters); the archiving alone in a sent-letters folder
// that already holds 5,000 letters, whose next number is not looked for by
// listing the folder for every letter (goal: 2,500 letters well under the
// print's cost); and the preview moving to the next recipient (goal: under
// 100 ms).

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/publish/FusionDuLycee.h"
#include "bench/support/TailleBanc.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "print/framework/ListeModules.h"
#include "print/framework/vclprint.h"
#include "publish/letters/ListeModules.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/letters/ecrans/XeEditeurCourrier.h"
#include "publish/mail/FicApercuCourrier.h"
#include "publish/mail/FicPublipostage.h"
#include "publish/mail/ListeModulesEcrans.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace {

using namespace zem;
namespace fs = std::filesystem;

// The merge: the lycée, its guardians all convoked, the program's folder
// and printer in a folder of the run's, the guardians' template written.
struct Fusion {
  generateur::TProgrammeDeBase Programme{Modules::Concatener(
      {ModulesHabillageEcrans(), ModulesLettres(), ModulesImpression(), ModulesMailEcrans()})};
  generateur::TBaseGeneree Base;
  fs::path Dossier;
  TInfosPublipostageFromAffichageListe Infos;
  int Nombre = 0;

  Fusion() {
    Dossier = fs::temp_directory_path() / ("zem-banc-fusion-" + std::to_string(::getpid()));
    fs::create_directories(Dossier / "programme");
    fs::create_directories(Dossier / "pdf");
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(Dossier / "programme") + "/");
    // Every print job of the program's PDF entry is a file of that folder.
    setenv("ZEM_DOSSIER_PDF", (Dossier / "pdf").c_str(), 1);
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!BancPublipostage::PreparerEcole(
            Banc::Taille(generateur::Lycee(), generateur::College()), Base, erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinCourrierStructure::CreerRepertoires();
    const auto& noms = ZemPrinter().GetPrinters();
    for (std::size_t i = 0; i < noms.size(); ++i)
      if (noms[i] == vclprint::NomImprimantePdf) ZemPrinter().SetPrinterIndex(static_cast<int>(i));
    const std::uint32_t modele = EcrireModele();
    Infos.Initialiser();
    Infos.ViderLettresTypes();
    Infos.ChoisirLettreType(GenreResponsable, static_cast<std::int32_t>(modele));
    Nombre = std::min(Infos.Construire(0, 2), Banc::Taille(2500, 30));
  }
  ~Fusion() {
    unsetenv("ZEM_DOSSIER_PDF");
    FIO::DefinirDossierProgramme("");
    std::error_code e;
    fs::remove_all(Dossier, e);
  }

  // A council convocation of ten fields and the address block.
  static std::uint32_t EcrireModele() {
    static const char* const champs[] = {
        "BaliseDate",    "BaliseEtab",     "BaliseAnnee",       "BaliseCivNomPrenomResp",
        "BaliseNomResp", "BaliseAdresse1Resp", "BaliseCPResp",  "BaliseNomPrenomEle",
        "BaliseClasseEle", "BaliseDateNaisEle"};
    std::string texte = "Madame, Monsieur,\n";
    for (const char* c : champs)
      texte += "Le " +
               TRubriques::Balise(Traduction::Traduire(std::string("RubriqueCourrierZEM") + c)) +
               " le conseil de classe se réunira.\n";
    TWinCourrier lettre;
    lettre.Editeur()->setPlainText(QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(texte)));
    TEnteteCourrier& e = lettre.Entete();
    e.Libelle = "Convocation au conseil";
    e.TypeDestinataire = GenreResponsable;
    e.Categorie = 2;
    e.DateCreation = 46001.5;
    e.Modifiable = true;
    e.AvecEntete = e.AvecCadreAdresse = true;
    TRubriquesCourrierZEM rubriques;
    rubriques.Configurer(GenreResponsable, 2, 0);
    lettre.InsererBlocAdresse(rubriques.GroupeDuDestinataire(GenreResponsable)->BalisesAdresse());
    std::string nom = "Convocation au conseil.COU";
    if (!lettre.Enregistrer(nom, 255) ||
        !WinLettreType::CreerLettreType("Convocation au conseil", 2, GenreResponsable, nom, 46001.5,
                                        true, true, true))
      throw std::runtime_error("the guardians' template was not written");
    return WinLettreType::Unite().NumeroCourant();
  }
  void ViderDossiers() {
    for (const fs::path& d : {Dossier / "pdf", fs::path(FIO::VersChemin(
                                                   WinCourrierStructure::DossierCourriersEnvoyes()))})
      for (const auto& f : fs::directory_iterator(d)) fs::remove(f.path());
  }
};

// Made at the first use, freed by main before the program's exit (the
// program's modules it started are finalised with it).
std::unique_ptr<Fusion> FusionDuBanc;
Fusion& LaFusion() {
  if (!FusionDuBanc) FusionDuBanc = std::make_unique<Fusion>();
  return *FusionDuBanc;
}

std::size_t NombreFichiers(const fs::path& dossier) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& f : fs::directory_iterator(dossier)) ++n;
  return n;
}

void BM_ImprimerEtArchiverLaFusion(benchmark::State& state) {
  Fusion& f = LaFusion();
  const std::uint32_t envoyesAvant = WinCourrierEnvoye::Unite().Vue().Nombre();
  int imprimees = 0, illisibles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.ViderDossiers();
    state.ResumeTiming();
    TWinCourrier lettre(nullptr, true);
    TRubriquesCourrierZEM rubriques;
    imprimees = illisibles = 0;
    for (int i = 0; i < f.Nombre; ++i) {
      TDestinataire& d = *f.Infos.Destinataire(i);
      if (!FicPublipostage::ComposerPourDestinataire(lettre, rubriques, d)) {
        ++illisibles;
        continue;
      }
      if (!lettre.ImprimerSurImprimante()) continue;
      std::string nom;
      if (lettre.EnregistrerCourrierEnvoye(d.Genre(), nom) &&
          WinCourrierEnvoye::CreerCourrierEnvoye(d.Genre(), f.Infos.Categorie, d.Ressource, Now(),
                                                 "", nom.substr(0, 12),
                                                 static_cast<std::uint32_t>(d.LettreType)))
        ++imprimees;
    }
  }
  const std::size_t pdf = NombreFichiers(f.Dossier / "pdf");
  const std::size_t archives =
      NombreFichiers(FIO::VersChemin(WinCourrierStructure::DossierCourriersEnvoyes()));
  if (f.Nombre == 0 || illisibles != 0 || imprimees != f.Nombre ||
      pdf != static_cast<std::size_t>(f.Nombre) || archives != static_cast<std::size_t>(f.Nombre))
    state.SkipWithError("not every letter was printed and archived once");
  state.counters["lettres"] = f.Nombre;
  state.counters["pdf"] = static_cast<double>(pdf);
  state.counters["enregistrements"] =
      static_cast<double>(WinCourrierEnvoye::Unite().Vue().Nombre() - envoyesAvant);
}
BENCHMARK(BM_ImprimerEtArchiverLaFusion)->Unit(benchmark::kMillisecond)->Iterations(1);

// The archiving alone: 2,500 guardians' letters (".ACR") added to a folder
// of 5,000.
void BM_ArchiverDansUnDossierPlein(benchmark::State& state) {
  Fusion& f = LaFusion();
  const int deja = Banc::Taille(5000, 200), nouvelles = Banc::Taille(2500, 50);
  TWinCourrier lettre;
  lettre.Editeur()->setPlainText(QStringLiteral("Madame, Monsieur, le conseil de classe se réunira."));
  std::string dernier;
  for (auto _ : state) {
    state.PauseTiming();
    f.ViderDossiers();
    const fs::path envoyes = FIO::VersChemin(WinCourrierStructure::DossierCourriersEnvoyes());
    for (int i = 1; i <= deja; ++i) {
      char nom[16];
      std::snprintf(nom, sizeof nom, "%08d.ACR", i);
      std::ofstream(envoyes / nom) << "x";
    }
    state.ResumeTiming();
    for (int i = 0; i < nouvelles; ++i)
      if (!lettre.EnregistrerCourrierEnvoye(GenreResponsable, dernier))
        state.SkipWithError("a letter was not archived");
  }
  char attendu[16];
  std::snprintf(attendu, sizeof attendu, "%08d.ACR", deja + nouvelles);
  if (dernier != attendu) state.SkipWithError("the archive numbers do not follow the folder's");
  state.counters["deja"] = deja;
  state.counters["archivees"] = nouvelles;
}
BENCHMARK(BM_ArchiverDansUnDossierPlein)->Unit(benchmark::kMillisecond)->Iterations(1);

// The preview's "next" on the merge's recipients, the page laid out.
void BM_ApercuDestinataireSuivant(benchmark::State& state) {
  Fusion& f = LaFusion();
  TFicheApercuCourrier apercu;
  apercu.Initialiser(&f.Infos);
  int composes = 0, vus = 0;
  for (auto _ : state) {
    if (apercu.Position() >= f.Nombre - 1) {
      state.PauseTiming();
      apercu.Initialiser(&f.Infos);
      state.ResumeTiming();
    }
    apercu.BtnSuivantClick();
    benchmark::DoNotOptimize(apercu.WPPreview1->document()->documentLayout()->documentSize());
    composes += apercu.Compose() ? 1 : 0;
    ++vus;
  }
  if (f.Nombre < 2 || composes != vus) state.SkipWithError("a recipient's letter was not composed");
  state.counters["destinataires"] = f.Nombre;
}
BENCHMARK(BM_ApercuDestinataireSuivant)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  FusionDuBanc.reset();
  benchmark::Shutdown();
  return 0;
}
