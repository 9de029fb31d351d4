#include "Environnement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "framework/Registre.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/VclDialogue.h"

#ifdef ZEM_FUITES_SYSTEME
// The leaks of the system's libraries are left out of the leak report (see
// app/main.cpp).
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

namespace zem::fuzz {

namespace {

// Started at the first call, ended when the process ends (the base closed,
// the folder removed, then the modules ended).
struct TEnvironnement {
  TEnvironnement() {
    std::string modele = (std::filesystem::temp_directory_path() / "zem-fuzz-XXXXXX").string();
    if (!mkdtemp(modele.data())) Echouer("a folder of the run", modele);
    Dossier = modele;
    Registre::DefinirFichierReglages(Dossier + "/registre.ini");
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
    WinFichier::FermerLaBase();
    MultiFichier::FichiersZEM().Vider();
    WinFichier::Services.ChoisirFichier = nullptr;
    VclDialogue::DefinirProcAfficherMessage(nullptr);
    Registre::DefinirFichierReglages("");
    std::error_code erreur;
    std::filesystem::remove_all(Dossier, erreur);
  }
  TEnvironnement(const TEnvironnement&) = delete;
  TEnvironnement& operator=(const TEnvironnement&) = delete;

  generateur::TProgrammeDeBase Programme;
  std::string Dossier;
  std::string ProchainNom;
};

TEnvironnement& Environnement() {
  static TEnvironnement environnement;
  return environnement;
}

}  // namespace

void Demarrer() { Environnement(); }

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

std::map<std::string, std::uint32_t> Comptes() {
  std::map<std::string, std::uint32_t> comptes;
  TNetBase* base = NetBase::Courante();
  for (std::int32_t i = 1; base && i <= base->NombreTables(); ++i)
    comptes[base->Table(i)->Nom()] = base->Table(i)->NombreArticles();
  return comptes;
}

std::string Ecarts(const std::map<std::string, std::uint32_t>& avant,
                   const std::map<std::string, std::uint32_t>& apres) {
  std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> tous;
  for (const auto& [table, n] : avant) tous[table].first = n;
  for (const auto& [table, n] : apres) tous[table].second = n;
  std::string ecarts;
  for (const auto& [table, n] : tous)
    if (n.first != n.second)
      ecarts += table + " " + std::to_string(n.first) + " -> " + std::to_string(n.second) + "; ";
  return ecarts;
}

void Echouer(std::string_view propriete, std::string_view detail) {
  std::fprintf(stderr, "Property of the readers broken: %.*s %.*s\n",
               static_cast<int>(propriete.size()), propriete.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace zem::fuzz
