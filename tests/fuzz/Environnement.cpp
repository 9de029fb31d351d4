#include "Environnement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/Registre.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/MultiFichier.h"
#include "store/WinFichier.h"
#include "ui/controls/VclDialogue.h"

#ifdef ZEM_FUITES_SYSTEME
// The leaks of the system's libraries are left out of the leak report (see
// app/main.cpp).
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

namespace zem::fuzz {

namespace {

// Started at the first call, ended by Arreter. Without it (a fuzzer's run)
// the modules stay started until the process ends: they are not ended after
// the statics they use are gone.
struct TEnvironnement {
  TEnvironnement() : Programme(new generateur::TProgrammeDeBase) {
    std::string modele = (std::filesystem::temp_directory_path() / "zem-fuzz-XXXXXX").string();
    if (!mkdtemp(modele.data())) Echouer("a folder of the run", modele);
    Dossier = modele;
    Registre::DefinirFichierReglages(Dossier + "/registre.ini");
    // An opening remembers its base among the recent ones, which needs the
    // program's key path.
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    VclDialogue::DefinirProcAfficherMessage(
        [](bool afficher, const std::string&, const std::string&, std::uint8_t,
           TBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t, std::int32_t,
           bool) { return afficher ? mrCancel : VclDialogue::ReponseSansAffichage(boutons); });
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      if (ProchainNom.empty()) return false;
      nom = Dossier + "/" + ProchainNom;
      ProchainNom.clear();
      return true;
    };
  }
  ~TEnvironnement() {
    std::error_code erreur;
    std::filesystem::remove_all(Dossier, erreur);
  }
  TEnvironnement(const TEnvironnement&) = delete;
  TEnvironnement& operator=(const TEnvironnement&) = delete;

  generateur::TProgrammeDeBase* Programme;
  std::string Dossier;
  std::string ProchainNom;
};

TEnvironnement& Environnement() {
  static TEnvironnement environnement;
  return environnement;
}

}  // namespace

void Demarrer() { Environnement(); }

void Arreter() {
  TEnvironnement& e = Environnement();
  if (!e.Programme) return;
  WinFichier::FermerLaBase();
  MultiFichier::FichiersZEM().Vider();
  WinFichier::Services.ChoisirFichier = nullptr;
  VclDialogue::DefinirProcAfficherMessage(nullptr);
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
  delete e.Programme;
  e.Programme = nullptr;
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
