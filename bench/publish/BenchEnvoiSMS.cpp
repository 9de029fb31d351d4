// Cost of an SMS sending to 10,000 guardians of the large lycée of the
// generator (its collège and fewer messages in the build for the counts),
// through the tests' stand-in gateway on loopback: each text personalised
// with the guardian's name and recorded in the base (goal: under 2 s), the
// batch sent in lots of 100 (goal: the 100 requests under 15 s), then the
// states of the 10,000 pending messages refreshed in lots of 50 (goal: the
// 200 requests under 15 s); and the SMS templates' display rebuilt over
// 60 templates (goal: under 20 ms).

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/publish/FusionDuLycee.h"
#include "bench/support/TailleBanc.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/sms/GestionSMS.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/WinAffSMSType.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace fs = std::filesystem;

// The tests' stand-in gateway (a Python script) on loopback: it writes
// its port first and serves until its standard input closes.
class TPasserelleDuBanc {
 public:
  TPasserelleDuBanc(const fs::path& dossier, const ParametresInternet::TReglagesPasserelle& r) {
    const fs::path port = dossier / "port.txt";
    const std::string commande = "exec python3 '" + std::string(ZEM_PASSERELLE_SMS) + "' '" +
                                 (dossier / "requetes").string() + "' " + std::to_string(r.Graine) +
                                 " " + std::to_string(r.ConstanteA) + " " +
                                 std::to_string(r.ConstanteB) + " normal > '" + port.string() + "'";
    fs::create_directories(dossier / "requetes");
    entree_ = popen(commande.c_str(), "w");
    for (int i = 0; entree_ && Port.empty() && i < 500; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream(port) >> Port;
    }
  }
  ~TPasserelleDuBanc() {
    if (entree_) pclose(entree_);
  }
  TPasserelleDuBanc(const TPasserelleDuBanc&) = delete;
  TPasserelleDuBanc& operator=(const TPasserelleDuBanc&) = delete;
  std::string Port;

 private:
  FILE* entree_ = nullptr;
};

// The lycée's guardians as recipients, the stand-in gateway made the
// program's.
struct Envoi {
  generateur::TProgrammeDeBase Programme{ModulesSMS()};
  generateur::TBaseGeneree Base;
  fs::path Dossier;
  TInfosPublipostageFromAffichageListe Infos;
  int Responsables = 0;
  const int Nombre = Banc::Taille(10000, 150);
  std::unique_ptr<TPasserelleDuBanc> Passerelle;
  std::unique_ptr<TWinEnvoiSMS> Lot;

  Envoi() {
    Dossier = fs::temp_directory_path() / ("zem-banc-sms-" + std::to_string(::getpid()));
    fs::create_directories(Dossier);
    Registre::DefinirFichierReglages((Dossier / "reglages.ini").string());
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!BancPublipostage::PreparerEcole(
            Banc::Taille(generateur::Lycee(), generateur::College()), Base, erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // Every guardian a mobile number that takes SMS.
    std::uint32_t rang = 0;
    WinResponsable::Unite().Parcourir(0, [&rang] {
      TResponsable& r = *WinResponsable::Unite().Tampon();
      r.TelephonePortable = "06" + std::to_string(10000000 + rang++);
      r.AvecSMS = true;
      Xi::Modifier(WinResponsable::Unite().Handle());
      return false;
    });
    Infos.Initialiser();
    Infos.ViderLettresTypes();
    Infos.ChoisirLettreType(GenreResponsable, 0);
    Responsables = Infos.Construire(0, 2);
    // The messages take no template.
    for (int i = 0; i < Responsables; ++i) Infos.Destinataire(i)->LettreType = 0;
    ParametresInternet::TReglagesPasserelle r{"", 0x1234, 0x0101, 3};
    Passerelle = std::make_unique<TPasserelleDuBanc>(Dossier, r);
    if (Passerelle->Port.empty()) throw std::runtime_error("the stand-in gateway did not start");
    r.Hote = "127.0.0.1:" + Passerelle->Port;
    ParametresInternet::EcrireReglagesPasserelle(r);
  }
  ~Envoi() {
    Passerelle.reset();
    Registre::DefinirFichierReglages("");
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  static std::string Texte() {
    return "Bonjour " +
           TRubriques::Balise(Traduction::Traduire("RubriqueCourrierZEMBaliseNomResp")) +
           ", le conseil de classe se réunira jeudi à 17 h.";
  }
  int Requetes() const {
    int n = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(Dossier / "requetes")) ++n;
    return n;
  }
  void ViderRequetes() {
    for (const auto& f : fs::directory_iterator(Dossier / "requetes")) fs::remove(f.path());
  }
};

// Made at the first use, freed by main before the program's exit (the
// program's modules it started are finalised with it).
std::unique_ptr<Envoi> EnvoiDuBanc;
Envoi& LEnvoi() {
  if (!EnvoiDuBanc) EnvoiDuBanc = std::make_unique<Envoi>();
  return *EnvoiDuBanc;
}

// Personalised and recorded, the guardians taken in turn up to 10,000.
void BM_PersonnaliserEtEnregistrer(benchmark::State& state) {
  Envoi& e = LEnvoi();
  std::size_t retenus = 0;
  for (auto _ : state) {
    e.Lot = std::make_unique<TWinEnvoiSMS>(Envoi::Texte());
    for (int i = 0; i < e.Nombre; ++i)
      e.Lot->AjouterDestinataire(*e.Infos.Destinataire(i % e.Responsables));
    retenus = e.Lot->Nombre();
  }
  if (e.Responsables == 0 || retenus != static_cast<std::size_t>(e.Nombre))
    state.SkipWithError("not every message was recorded");
  state.counters["responsables"] = e.Responsables;
  state.counters["messages"] = static_cast<double>(retenus);
}
BENCHMARK(BM_PersonnaliserEtEnregistrer)->Unit(benchmark::kMillisecond)->Iterations(1);

// The batch recorded above sent in lots of 100.
void BM_EnvoyerParLots(benchmark::State& state) {
  Envoi& e = LEnvoi();
  if (!e.Lot) {
    state.SkipWithError("nothing recorded to send");
    return;
  }
  e.ViderRequetes();
  bool accepte = false;
  for (auto _ : state) accepte = e.Lot->Envoyer();
  const int attendues = (e.Nombre + 99) / 100;
  if (!accepte || e.Lot->NombreEnvoyes() != e.Nombre || e.Requetes() != attendues)
    state.SkipWithError("the batch was not sent in its lots");
  state.counters["requetes"] = e.Requetes();
  state.counters["envoyes"] = e.Lot->NombreEnvoyes();
}
BENCHMARK(BM_EnvoyerParLots)->Unit(benchmark::kMillisecond)->Iterations(1);

// The states of the messages sent above, all pending, refreshed.
void BM_MettreAJourLesEnAttente(benchmark::State& state) {
  Envoi& e = LEnvoi();
  const std::size_t enAttente = WinSMS::NombreDeSMSs();
  e.ViderRequetes();
  bool repondu = false;
  for (auto _ : state) repondu = TWinEnvoiSMS::MettreAJour(false);
  const int attendues = (e.Nombre + 49) / 50;
  if (!repondu || e.Requetes() != attendues) state.SkipWithError("the refresh did not ask in lots");
  state.counters["requetes"] = e.Requetes();
  state.counters["messages"] = static_cast<double>(enAttente);
}
BENCHMARK(BM_MettreAJourLesEnAttente)->Unit(benchmark::kMillisecond)->Iterations(1);

// The templates' display: 60 templates over the three kinds, rebuilt.
void BM_ReconstruireLesModelesSMS(benchmark::State& state) {
  LEnvoi();
  static const bool crees = [] {
    bool ok = true;
    for (int i = 0; i < 60; ++i)
      ok = WinSMSType::CreerSMSType(static_cast<std::uint8_t>(i % 3), 2,
                                    "Modèle " + std::to_string(i)) &&
           ok;
    return ok;
  }();
  TTableAffSMSType table;
  for (auto _ : state) {
    table.Remplir();
    table.AppliquerFiltre();
    benchmark::DoNotOptimize(table.NombreLignesAffichees());
  }
  if (!crees || table.NombreSMSTypeAffiches() < 60) state.SkipWithError("the templates are not shown");
  state.counters["modeles"] = table.NombreSMSTypeAffiches();
}
BENCHMARK(BM_ReconstruireLesModelesSMS)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  EnvoiDuBanc.reset();
  benchmark::Shutdown();
  return 0;
}
