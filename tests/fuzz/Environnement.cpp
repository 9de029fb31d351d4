#include "Environnement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/Registre.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/MultiFichier.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

#ifdef ZEM_FUITES_SYSTEME
// The leaks of the system's libraries are left out of the leak report (see
// app/main.cpp).
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

namespace zem::fuzz {

namespace {

// The run's folder (made at the first input, removed when the run ends),
// which also holds the user's settings and data folders of the run; the
// program's modules of the input being run.
struct TEnvironnement {
  TEnvironnement() {
    std::string modele = (std::filesystem::temp_directory_path() / "zem-fuzz-XXXXXX").string();
    if (!mkdtemp(modele.data())) Echouer("a folder of the run", modele);
    Dossier = modele;
    setenv("XDG_CONFIG_HOME", (Dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (Dossier + "/donnees").c_str(), 1);
    std::atexit([] {
      std::error_code erreur;
      std::filesystem::remove_all(Environnement().Dossier, erreur);
    });
  }
  TEnvironnement(const TEnvironnement&) = delete;
  TEnvironnement& operator=(const TEnvironnement&) = delete;

  static TEnvironnement& Environnement();

  std::unique_ptr<generateur::TProgrammeDeBase> Programme;
  std::string Dossier;
  std::string ProchainNom;
};

TEnvironnement& TEnvironnement::Environnement() {
  static TEnvironnement* environnement = new TEnvironnement;
  return *environnement;
}

TEnvironnement& Environnement() { return TEnvironnement::Environnement(); }

}  // namespace

void Demarrer(std::vector<Modules::TModule> autres) {
  TEnvironnement& e = Environnement();
  if (e.Programme) Arreter();
  e.Programme = std::make_unique<generateur::TProgrammeDeBase>(std::move(autres));
  // Each input finds the settings of a program run for the first time.
  const std::string reglages = e.Dossier + "/registre.ini";
  std::error_code erreur;
  std::filesystem::remove(reglages, erreur);
  Registre::DefinirFichierReglages(reglages);
  // An opening remembers its base among the recent ones, which needs the
  // program's key path.
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  VclDialogue::DefinirProcAfficherMessage(
      [](bool afficher, const std::string&, const std::string&, std::uint8_t,
         TBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t, std::int32_t,
         bool) { return afficher ? mrCancel : VclDialogue::ReponseSansAffichage(boutons); });
  e.ProchainNom.clear();
  WinFichier::Services.ChoisirFichier = [](const WinFichier::TDialogueFichier&,
                                           std::string& nom) {
    TEnvironnement& env = Environnement();
    if (env.ProchainNom.empty()) return false;
    nom = env.Dossier + "/" + env.ProchainNom;
    env.ProchainNom.clear();
    return true;
  };
}

void Arreter() {
  TEnvironnement& e = Environnement();
  if (!e.Programme) return;
  WinFichier::FermerLaBase();
  MultiFichier::FichiersZEM().Vider();
  WinFichier::Services.ChoisirFichier = nullptr;
  VclDialogue::DefinirProcAfficherMessage(nullptr);
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
  e.Programme.reset();
}

std::string Chemin(std::string_view nom) {
  return Environnement().Dossier + "/" + std::string(nom);
}

std::string EcrireFichier(std::string_view nom, const std::uint8_t* donnees, std::size_t taille) {
  const std::string chemin = Chemin(nom);
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  return chemin;
}

void NommerProchainEnregistrement(std::string_view nom) {
  Environnement().ProchainNom = std::string(nom);
}

void Echouer(std::string_view propriete, std::string_view detail) {
  std::fprintf(stderr, "Property of the readers broken: %.*s %.*s\n",
               static_cast<int>(propriete.size()), propriete.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace zem::fuzz
