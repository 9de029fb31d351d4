#include "Environnement.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "framework/noyau/VclDialogue.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "store/Xi.h"

#ifdef ZEM_FUITES_SYSTEME
// The leaks of the system's libraries are left out of the leak report (see
// app/main.cpp).
extern "C" const char* __lsan_default_suppressions() { return ZEM_FUITES_SYSTEME; }
#endif

namespace zem::fuzz {

namespace {

// A variable of the program that a reading sets, put back to the value it
// had after the start.
class TVariable {
 public:
  template <class T>
  explicit TVariable(T& variable)
      : remettre_([&variable, valeur = variable] { variable = valeur; }) {}
  void Remettre() const { remettre_(); }

 private:
  std::function<void()> remettre_;
};

// What the check after each input compares, each part named: the current
// slot, the files open, the bases registered and the stores of every table
// of every slot.
using TEmpreinte = std::map<std::string, std::string>;

TEmpreinte Empreinte() {
  TEmpreinte e;
  e["base courante"] = std::to_string(NetBase::BaseCourante);
  e["fichiers ouverts"] = std::to_string(MultiFichier::FichiersZEM().NombreFichiers());
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b)
    if (const TNetBase* base = NetBase::Bases[static_cast<std::size_t>(b)].get())
      e["base " + std::to_string(b)] = std::to_string(base->NombreTables()) + " tables";
  for (const TUniteTable* u : UniteTable::Unites())
    for (std::int32_t b = 0; b < static_cast<std::int32_t>(UniteTable::NombreBases); ++b)
      if (const void* stock = u->HandleDe(b))
        e[u->Nom() + " de la base " + std::to_string(b)] =
            std::to_string(Xi::NombreArticles(stock)) + " articles";
  // The user's settings of a base, as the program would write them: a value
  // one input read must not reach the next.
  std::ostringstream parametres;
  WinParametreUtilisateur::EcrireParametresUtilisateur(parametres);
  const std::string texte = parametres.str();
  e["paramètres de l'utilisateur"] =
      std::to_string(texte.size()) + " octets, empreinte " +
      std::to_string(std::hash<std::string>{}(texte));
  return e;
}

// Where the run's folder goes: in memory where the system has such a
// folder, since every input writes files there (the input itself, the
// settings file that each start of the settings writes and flushes to disk,
// a base saved and read again) and removes them, and a disk's flushes and
// journal took most of a fast reader's time; otherwise (or when the run is
// given a temporary folder) the temporary folder.
std::filesystem::path DossierTemporaire() {
  if (const char* choisi = std::getenv("TMPDIR"); choisi && *choisi)
    return std::filesystem::temp_directory_path();
  std::error_code erreur;
  const std::filesystem::path memoire = "/dev/shm";
  if (std::filesystem::is_directory(memoire, erreur) && access(memoire.c_str(), W_OK | X_OK) == 0)
    return memoire;
  return std::filesystem::temp_directory_path();
}

// A run stopped by a crash or a broken property leaves its folder (the
// clean-up at the exit does not run, and a folder in memory holds memory):
// the folders of the runs no longer alive are removed at the start of the
// next. A folder's name holds the number of the process of its run.
void RetirerDossiersAbandonnes(const std::filesystem::path& dossier) {
  constexpr std::string_view prefixe = "zem-fuzz-";
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator(dossier, erreur)) {
    const std::string nom = entree.path().filename().string();
    if (nom.rfind(prefixe, 0) != 0) continue;
    const char* debut = nom.data() + prefixe.size();
    const char* fin = nom.data() + nom.size();
    pid_t processus = 0;
    const auto [apres, code] = std::from_chars(debut, fin, processus);
    if (code != std::errc() || apres == debut || apres == fin || *apres != '-' || processus <= 0)
      continue;
    if (kill(processus, 0) == 0 || errno != ESRCH) continue;
    std::filesystem::remove_all(entree.path(), erreur);
  }
}

// The new base of slot 0 as generateur::NouvelleBase made it, kept for the
// whole run by the targets that read into a new base: making and freeing a
// base's tables for each input (their blocks zero-filled then freed under
// the sanitizers) took most of such a target's time. After each input only
// what the input changed is put back: a table whose store the input changed
// (its records, its current record or its buffer) gets a copy of the store
// as made; the others keep theirs. The base's parameters, the tables'
// counters of the slot and the slot's working data (freed and made again as
// a destruction and a making of its tables do) go back as made too. The
// first input already finds the base so put back, so that an input finds
// the same base run alone or in a run. An input that read or saved a file
// into the slot, or replaced its base, leaves nothing to put back: the base
// is freed and made again at the next input.
struct TBaseNeuve {
  struct TTable {
    TNetXi* Table = nullptr;
    void* Copie = nullptr;  // the store as made, never a table's
    void* Handle = nullptr;  // the table's store after the last putting back
    std::uint64_t Modification = 0;
    std::uint32_t Numero = 0;
    std::vector<std::uint8_t> Tampon;
  };
  struct TCompteurs {
    TUniteTable* Unite = nullptr;
    std::uint32_t DernierIdent = 0;
    std::vector<std::uint32_t> Autres;
  };
  TNetBase* Base = nullptr;
  std::vector<TTable> Tables;
  std::vector<TCompteurs> Compteurs;
  TypeInfosBase Infos{};
  std::string FichierHTML;

  ~TBaseNeuve() {
    for (TTable& t : Tables) Xi::Detruire(t.Copie);
  }

  // The store's state that a putting back restores: its records (by its
  // change counter), its current record and its buffer.
  static void Noter(TTable& t) {
    t.Handle = t.Table->Handle();
    t.Modification = Xi::Modification(t.Handle);
    t.Numero = t.Handle ? Xi::NumeroCourant(t.Handle) : 0;
    const auto* tampon = static_cast<const std::uint8_t*>(t.Handle);
    t.Tampon.assign(tampon, tampon ? tampon + Xi::Entete(t.Handle)->TailleArticle : tampon);
  }
  static bool Inchangee(const TTable& t) {
    void* h = t.Table->Handle();
    if (!t.Copie) return !h;
    if (!h || h != t.Handle || Xi::Modification(h) != t.Modification ||
        Xi::NumeroCourant(h) != t.Numero)
      return false;
    const auto* tampon = static_cast<const std::uint8_t*>(h);
    return std::equal(t.Tampon.begin(), t.Tampon.end(), tampon);
  }

  // The base of slot 0, just made, taken as the one to put back.
  explicit TBaseNeuve(TNetBase& base) : Base(&base) {
    for (std::int32_t i = 1; i <= base.NombreTables(); ++i) {
      TTable t;
      t.Table = base.Table(i);
      Xi::Copier(t.Table->Handle(), t.Copie);
      Noter(t);
      Tables.push_back(std::move(t));
    }
    for (TUniteTable* u : UniteTable::Unites()) {
      TCompteurs c;
      c.Unite = u;
      c.DernierIdent = u->DernierIdent();
      for (std::size_t n = 1; n <= u->Description().CompteursSupplementaires; ++n)
        c.Autres.push_back(u->Compteur(n));
      Compteurs.push_back(std::move(c));
    }
    Infos = WinPreference::InfosBase(0);
    FichierHTML = WinPreference::FichierHTML(0);
  }

  // Whether the base of slot 0 is still this one, with the same tables and
  // no file read or saved into it.
  bool Intacte() const {
    TNetBase* base = NetBase::Bases[0].get();
    if (base != Base || base->NombreTables() != static_cast<std::int32_t>(Tables.size()) ||
        !base->NomFichier().empty() || base->AInstantane() || !base->PertesLecture().empty())
      return false;
    for (std::size_t i = 0; i < Tables.size(); ++i)
      if (base->Table(static_cast<std::int32_t>(i + 1)) != Tables[i].Table) return false;
    return true;
  }

  // The base put back as made (slot 0 current).
  void Remettre() {
    NetBase::BaseCourante = 0;
    TNetBase& base = *Base;
    if (base.AvantDestructionTables) base.AvantDestructionTables(base);
    WinPreference::InfosBase(0) = Infos;
    WinPreference::FichierHTML(0) = FichierHTML;
    for (TTable& t : Tables) {
      if (Inchangee(t)) continue;
      t.Table->DetruireStock();
      if (t.Copie) {
        void* copie = nullptr;
        Xi::Copier(t.Copie, copie);
        if (!copie) Echouer("the tables of the new base are put back", t.Table->Nom());
        t.Table->DefinirHandle(copie);
      }
      Noter(t);
    }
    for (const TCompteurs& c : Compteurs) {
      c.Unite->FixerDernierIdent(c.DernierIdent);
      for (std::size_t n = 1; n <= c.Autres.size(); ++n) c.Unite->FixerCompteur(n, c.Autres[n - 1]);
    }
    if (base.ApresRecreationTables) base.ApresRecreationTables(base);
  }
};

// The run's folder (made at the first input, removed when the run ends),
// which also holds the user's settings and data folders of the run; the
// program's modules; the variables put back after each input; the state
// the start left.
struct TEnvironnement {
  TEnvironnement() {
    const std::filesystem::path temporaire = DossierTemporaire();
    RetirerDossiersAbandonnes(temporaire);
    std::string modele =
        (temporaire / ("zem-fuzz-" + std::to_string(getpid()) + "-XXXXXX")).string();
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
  std::vector<TVariable> Variables;
  TEmpreinte Depart;
  // The state the start left, before any new base was kept.
  TEmpreinte DepartSansBase;
  std::string Dossier;
  std::string ProchainNom;
  // The settings file as the first start of the settings wrote it, put back
  // after each input: each start finds it so and writes nothing (a write
  // locks, reads, writes, flushes and renames the file).
  std::optional<std::string> ReglagesDepart;
  // The new base of slot 0, for the targets that ask for one.
  std::unique_ptr<TBaseNeuve> BaseNeuve;
};

TEnvironnement& TEnvironnement::Environnement() {
  static TEnvironnement* environnement = new TEnvironnement;
  return *environnement;
}

TEnvironnement& Environnement() { return TEnvironnement::Environnement(); }

std::string FichierReglages() { return Environnement().Dossier + "/registre.ini"; }

// The new base given up (its slot freed): the check expects again the state
// the start left.
void OublierBaseNeuve() {
  TEnvironnement& e = Environnement();
  generateur::LibererBase(0);
  e.BaseNeuve.reset();
  e.Depart = e.DepartSansBase;
}

// What the readers touch, put back: every base closed and every slot's
// tables freed, the slots' parameters and the user's settings of a base,
// the flags of a reading, the language, the program's settings and the
// answers, the run's folder emptied but for the settings file as the first
// start wrote it.
void Remettre() {
  TEnvironnement& e = Environnement();
  WinFichier::FermerLaBase();
  MultiFichier::FichiersZEM().Vider();
  if (e.BaseNeuve && !e.BaseNeuve->Intacte()) OublierBaseNeuve();
  for (std::int32_t b = e.BaseNeuve ? 1 : 0; b < NetBase::NombreBases; ++b)
    generateur::LibererBase(b);
  NetBase::BaseCourante = 0;
  WinPreference::InitialiserToutesInfosBase();
  // The user's settings of a base go back to their defaults with the new
  // base in place, as they do at the first input that asks for it.
  if (e.BaseNeuve) e.BaseNeuve->Remettre();
  WinParametreUtilisateur::LireParametresUtilisateur(nullptr);
  for (const TVariable& v : e.Variables) v.Remettre();
  Traduction::RevenirAuFrancais();
  WinFichier::Services.ChoisirFichier = nullptr;
  VclDialogue::DefinirProcAfficherMessage(nullptr);
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
  e.ProchainNom.clear();
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator(e.Dossier, erreur))
    std::filesystem::remove_all(entree.path(), erreur);
  if (e.ReglagesDepart)
    std::ofstream(FichierReglages(), std::ios::binary | std::ios::trunc) << *e.ReglagesDepart;
}

// Each input finds the settings of a program run for the first time (the
// file its start writes, kept from the first input on), and its messages
// and dialogs answered.
void Preparer() {
  TEnvironnement& e = Environnement();
  Registre::DefinirFichierReglages(FichierReglages());
  // An opening remembers its base among the recent ones, which needs the
  // program's key path.
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  VclDialogue::DefinirProcAfficherMessage(
      [](bool afficher, const std::string&, const std::string&, std::uint8_t,
         TBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t, std::int32_t,
         bool) { return afficher ? mrCancel : VclDialogue::ReponseSansAffichage(boutons); });
  WinFichier::Services.ChoisirFichier = [](const WinFichier::TDialogueFichier&, std::string& nom) {
    TEnvironnement& env = Environnement();
    if (env.ProchainNom.empty()) return false;
    nom = env.Dossier + "/" + env.ProchainNom;
    env.ProchainNom.clear();
    return true;
  };
  if (!e.ReglagesDepart) {
    std::ifstream fichier(FichierReglages(), std::ios::binary);
    e.ReglagesDepart.emplace(std::istreambuf_iterator<char>(fichier),
                             std::istreambuf_iterator<char>());
  }
}

// The start, at the first input: the modules, then the variables to put
// back and the state to find again after each input.
void Demarrer(std::vector<Modules::TModule> autres) {
  TEnvironnement& e = Environnement();
  e.Programme = std::make_unique<generateur::TProgrammeDeBase>(std::move(autres));
  e.Variables = {TVariable(NetBases::FichierCourant),
                 TVariable(NetBases::LectureEnCours),
                 TVariable(NetBases::CreationNouvelleBase),
                 TVariable(NetBases::BaseAncienne),
                 TVariable(NetBases::LectureAncienFormat),
                 TVariable(NetBases::FermetureEnCours),
                 TVariable(NetBases::LectureEnReparation),
                 TVariable(NetBase::SansConfiguration),
                 TVariable(NetBase::EchecLecture),
                 TVariable(NetBase::CodeEchecDonnees),
                 TVariable(NetBase::DetailEchecDonnees),
                 TVariable(WinOldFichier::EchecLecture),
                 TVariable(WinOldFichier::SectionsEnCours),
                 TVariable(WinOldFichier::LectureTolerante),
                 TVariable(WinOldFichier::EnregistrerSousNouveauNom),
                 // A reading of a base's settings keeps these periods (they
                 // are the user's, not the base's): one input's would reach
                 // the next.
                 TVariable(WinParametreUtilisateur::Parametres().PeriodesStatistiquesAbsences)};
  Remettre();
  e.Depart = e.DepartSansBase = Empreinte();
}

}  // namespace

TEntree::TEntree(std::vector<Modules::TModule> autres) {
  if (!Environnement().Programme) Demarrer(std::move(autres));
  Preparer();
}

TEntree::~TEntree() {
  Remettre();
  const TEmpreinte& depart = Environnement().Depart;
  const TEmpreinte apres = Empreinte();
  if (apres == depart) return;
  for (const auto& [partie, valeur] : apres)
    if (const auto it = depart.find(partie); it == depart.end() || it->second != valeur)
      Echouer("an input leaves the rest of the program as the start left it",
              partie + ": " + valeur);
  for (const auto& [partie, valeur] : depart)
    if (!apres.count(partie))
      Echouer("an input leaves the rest of the program as the start left it", partie + " gone");
}

void Arreter() {
  TEnvironnement& e = Environnement();
  if (!e.Programme) return;
  if (e.BaseNeuve) OublierBaseNeuve();
  Remettre();
  e.Variables.clear();
  e.Programme.reset();
}

void NouvelleBase() {
  TEnvironnement& e = Environnement();
  if (!e.BaseNeuve) {
    generateur::NouvelleBase(0);
    e.BaseNeuve = std::make_unique<TBaseNeuve>(*NetBase::Bases[0]);
    // The first input finds what the others will: everything put back with
    // the new base in place.
    Remettre();
    e.Depart = Empreinte();
    Preparer();
  }
  NetBase::BaseCourante = 0;
  NetBases::LectureEnCours = false;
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
