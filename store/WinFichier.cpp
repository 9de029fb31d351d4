#include "store/WinFichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/Utilisateur.h"
#include "store/WinBase.h"
#include "store/WinOuverture.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinFichier {

namespace {

const Traduction::TTexte Textes[] = {
    {"Winfichier/AccesImpossible",
     "Le fichier ne peut pas être ouvert : il est utilisé par un autre programme ou vous n'avez "
     "pas le droit de le lire."},
    {"WinConst/FichierInvalide", "Ce fichier n'est pas une base."},
    {"WinConst/CheminInvalide", "Ce fichier n'existe pas."},
    {"WinFichier/LaBase", "La base"},
    {"WinFichier/NExistePas", "n'existe pas."},
    {"WinFichierVousDevezDabordOuvrirEtEnregisterCetteBaseSousZEM10",
     "Cette base est enregistrée dans l'ancien format : vous devez d'abord l'ouvrir et "
     "l'enregistrer au format actuel."},
    {"WinFichier/NomDeLAncienneBase",
     "Ce fichier est la base de l'ancien format que vous avez ouverte : elle est conservée telle "
     "quelle. Choisissez un autre nom."},
    {"WinFichierAncienFormatIllisible",
     "Les bases de l'ancien format ne peuvent pas être lues par cette version du programme."},
    {"WinFichierBaseEnLectureSeule", "Cette base est en lecture seule."},
    {"WinFichiEccesQuEnModeConsultation",
     "Vous n'y aurez accès qu'en mode consultation. Voulez-vous l'ouvrir ?"},
    {"WinFichiConversiondelabase", "Conversion de la base"},
    {"WinFichide", "de la version"},
    {"WinFichiEn", " vers la version "},
    {"WinFichier/PasConsult", "Cette base n'autorise pas la consultation."},
    {"WinFichierMAJZem", "Mise à jour nécessaire"},
    {"WinFichierMAJZemConsult", "Mise à jour nécessaire pour consulter cette base"},
    {"WinFichierVersionUlterieure",
     "Cette base a été enregistrée par une version plus récente du programme : version"},
    {"WinFichierSiteEditeur", "voir le site Internet de l'éditeur"},
    {"WinFichierConsultImpossible", "Consultation impossible"},
    {"WinFichierBaseNonConsult", "Cette base n'autorise pas la consultation."},
    {"WinFichiChargementImpossible", "La base n'a pas pu être chargée."},
    {"WinFichier/EnregistrerModifs", "Voulez-vous enregistrer les modifications de la base ?"},
    {"WinFichierEnregistrementConsultation",
     "La base est ouverte en mode consultation : elle ne peut pas être enregistrée."},
    {"FicConfirmationModeOuvertureTitre", "Ouverture de %s"},
    {"FicConfirmationModeOuvertureMessageBase", "La base %s est déjà ouverte en modification"},
    {"FicConfirmationModeOuvertureMessagePoste", "sur le poste %s"},
    {"FicConfirmationModeOuvertureDate", "Dernier enregistrement : %s à %s"},
    {"FicConfirmationModeOuvertureConfirmation", "Voulez-vous l'ouvrir en mode consultation ?"},
    {"WinFichierRenomme_SS", "La base %s va être enregistrée sous le nom %s."},
    {"WinFichifichierExisteDeja", "Ce fichier existe déjà.%sVoulez-vous le remplacer ?"},
    {"WinFichier/FichierExisteDeja", "Ce fichier existe déjà.%sVoulez-vous le remplacer ?"},
    {"WinFichier/EnregistrerSous", "Enregistrer la base sous"},
    {"WinFichier/EnregistrerNouveauSous", "Enregistrer la nouvelle base sous"},
    {"WinFichierLectureSeule_S", "Le fichier %s est en lecture seule."},
    {"WinFichierVerrouille_S", "Le fichier %s est utilisé par un autre poste."},
    {"WinFichier/EcritureImpossible", "Écriture impossible"},
    {"WinFichierFiltreBases", "Bases (*.ZEM)|*.ZEM"},
    {"WinReseau/EnregistrementEnCours", "Enregistrement de la base en cours..."},
    {"WinReseau/EnregistrementParametresUtil", "Enregistrement des paramètres de l'utilisateur..."},
};

// --- Small helpers ------------------------------------------------------------

std::int32_t Base() { return NetBase::BaseCourante; }

TMultiFichier& Fichiers() { return MultiFichier::FichiersZEM(); }

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

void Informer(const std::string& texte, const std::string& titre = "") {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

std::int32_t Demander(const std::string& texte) {
  return VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
}

std::string SansExtension(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size());
}

bool ExtensionEgale(const std::string& nom, std::string_view extension) {
  return MajusculesAnsi(FIO::Extension(nom)) == MajusculesAnsi(extension);
}

bool MemeRacine(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() &&
         MajusculesAnsi(SansExtension(a)) == MajusculesAnsi(SansExtension(b));
}

// The existing file of that name whatever the case of its letters, else the
// name itself.
std::string Resoudre(const std::string& nom) {
  if (nom.empty() || FluxFichier::Existe(nom)) return nom;
  if (const auto trouve = FIO::TrouverEntree(nom)) return *trouve;
  return nom;
}

// The name with the base's extension (an existing spelling of it kept).
std::string NomAvecExtensionBase(const std::string& nom) {
  return Resoudre(SansExtension(nom) + ExtensionBase);
}

bool EstRepertoire(const std::string& nom) {
  struct stat st;
  return ::stat(PagesDeCode::AnsiVersUtf8(nom).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The users store is put on the connected user.
void PositionnerUtilisateurCourant() {
  if (Utilisateur::Utilisateurs && !Utilisateur::CodeUtilisateurConnecte.vue().empty())
    Utilisateur::AllerAUtilisateurDeCode(Utilisateur::CodeUtilisateurConnecte.vue());
}

// The current slot of the list of files is loaded with that file.
void MarquerCharge(const std::string& nom) {
  TMultiFichier& f = Fichiers();
  const std::int32_t b = Base();
  if (b < 0) return;
  while (f.NombreFichiers() <= b) f.AjouterFichier();
  f.SetNomFichier(b, FIO::NomSeul(nom));
  f.SetRepertoire(b, FIO::Dossier(nom));
  f.SetCharge(b, true);
}

void EntrerEnConsultation() {
  ConsultationALOuverture = true;
  ModePrecedent = ModeAccesBase;
  ModeAccesBase = ModeConsultation;
}

void RestaurerMode() {
  if (!ConsultationALOuverture) return;
  ModeAccesBase = ModePrecedent;
  ConsultationALOuverture = false;
}

class TGardeMinuteries {
 public:
  TGardeMinuteries() {
    if (Services.SuspendreMinuteries) Services.SuspendreMinuteries();
  }
  ~TGardeMinuteries() {
    if (Services.RetablirMinuteries) Services.RetablirMinuteries();
  }
  TGardeMinuteries(const TGardeMinuteries&) = delete;
  TGardeMinuteries& operator=(const TGardeMinuteries&) = delete;
};

// --- The lock -------------------------------------------------------------------

struct TVerrou {
  int Fd = -1;
  std::string Chemin;  // the lock file
};

std::array<TVerrou, NetBase::NombreBases>& Verrous() {
  static std::array<TVerrou, NetBase::NombreBases> verrous;
  return verrous;
}

int& DerniereErreurVerrou() {
  static int erreur = 0;
  return erreur;
}

TVerrou* VerrouCourant() {
  const std::int32_t b = Base();
  if (b < 0 || b >= NetBase::NombreBases) return nullptr;
  return &Verrous()[static_cast<std::size_t>(b)];
}

// How two processes, of one user or of several users sharing a folder, never
// both hold a base's lock.
//
// The lock is a write lock of the system on the whole lock file (fcntl, owned
// by the open file, so that two openings in one process exclude each other as
// two processes do). The system locks files, not names, and a lock on a file
// that no longer bears the name locks nothing: a taker checks, after taking
// its lock, that the name still designates the very file it locked (device
// and inode), and starts again otherwise.
//
// A name is created only where none is (O_EXCL), but it is deleted whatever
// file it designates at that moment. So the lock file is deleted only by a
// process that holds, on the file the name designates, a claim that no other
// process can hold at the same time, and that checked, after taking it, that
// the name designates that file. Whoever changes the name must first hold
// such a claim on the file the name designates; as nobody else can hold one
// on that file while we do, the name cannot change between our check and our
// deletion: the file deleted is the file checked. The claims:
//  - the write lock: the holder releasing its base, a test that created the
//    file;
//  - for a process that may only read the file (a lock file another user
//    created, which this one may not open for writing): a read lock, which
//    the system grants only while nobody holds the write lock and which keeps
//    everybody from taking it, so that the file stays proved abandoned for as
//    long as it is held; together with an exclusive flock, which only such
//    removers take. Read locks are shared: without the flock, two removers
//    could both check the name, the first delete the file, a taker create
//    and lock a new one, and the second delete that one under its holder.
// The write lock excludes read and write locks, the read lock excludes the
// write lock, the flocks exclude each other: no two claims coexist on a file.
//
// A remover that cannot take both locks deletes nothing: held by a workstation,
// the base is in use; being removed by another process, the take starts again;
// a file that cannot even be read, or a file system that refuses either lock,
// proves nothing, and the base is in use. A remover's read lock may make a
// taker of the same file find it in use for that instant; it never makes two
// holders.
//
// The lock file is never opened through a symbolic link: in a shared folder,
// another user could otherwise have the holder truncate and write a file of
// their choosing.

// How often a take starts again when the lock file changes under it.
constexpr int EssaisVerrou = 8;

// A folder in which the lock file cannot be created.
bool ErreurDossierNonInscriptible(int erreur) {
  return erreur == EACCES || erreur == EPERM || erreur == EROFS;
}

// Errors of a file system that has no locks.
bool SansVerrous(int erreur) {
  return erreur == ENOLCK || erreur == EINVAL || erreur == EOPNOTSUPP;
}

// Takes the system's lock of that kind (F_WRLCK, F_RDLCK) on the whole file,
// without waiting: 0, or the error (EAGAIN: another opening holds it).
int PoserVerrou(int fd, short genre) {
  struct flock verrou {};
  verrou.l_type = genre;
  verrou.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &verrou) == 0) return 0;
  return errno == EACCES ? EAGAIN : errno;
}

// Whether the name designates the open file itself (not a link to it).
bool MemeInode(int fd, const std::string& chemin) {
  struct stat a, b;
  return ::fstat(fd, &a) == 0 && ::lstat(PagesDeCode::AnsiVersUtf8(chemin).c_str(), &b) == 0 &&
         a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Deletes the lock file under the claim held on fd: only while its name still
// designates that file. 0, or the error.
int SupprimerSousVerrou(int fd, const std::string& chemin) {
  return MemeInode(fd, chemin) ? FluxFichier::Supprimer(chemin) : ENOENT;
}

// Releases a lock: the lock file is deleted while the lock still holds it (so
// that nobody takes a file about to vanish), then closed. True when deleted.
bool Lacher(TVerrou& v) {
  if (v.Fd < 0) return false;
  const bool supprime = SupprimerSousVerrou(v.Fd, v.Chemin) == 0;
  ::close(v.Fd);
  v = TVerrou{};
  return supprime;
}

// A lock file this process may only read: removed when it is proved
// abandoned. True when the take may start again (removed here, gone
// meanwhile, or being removed by another process); otherwise false with the
// error (EAGAIN: in use or not proved abandoned; EACCES, EPERM, EROFS: the
// folder does not let this user delete it).
bool RetirerVerrouAbandonne(const std::string& chemin, int& erreur) {
  const int fd = ::open(PagesDeCode::AnsiVersUtf8(chemin).c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    erreur = EAGAIN;
    return false;
  }
  bool recommencer = false;
  erreur = EAGAIN;
  if (PoserVerrou(fd, F_RDLCK) == 0) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      const int e = SupprimerSousVerrou(fd, chemin);
      recommencer = e == 0 || e == ENOENT;
      if (!recommencer) erreur = e;
    } else {
      recommencer = errno == EWOULDBLOCK;
    }
  }
  ::close(fd);
  return recommencer;
}

// Opens the lock file (created when missing) and takes the system's lock on
// it. The descriptor, or -1 with the error code.
int OuvrirVerrou(const std::string& chemin, bool& cree, int& erreur) {
  const std::string systeme = PagesDeCode::AnsiVersUtf8(chemin);
  for (int essai = 0; essai < EssaisVerrou; ++essai) {
    cree = false;
    int fd = ::open(systeme.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      cree = true;
    } else if (errno == EEXIST) {
      fd = ::open(systeme.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0 && errno == ENOENT) continue;  // removed meanwhile
      if (fd < 0 && ErreurDossierNonInscriptible(errno)) {
        if (RetirerVerrouAbandonne(chemin, erreur)) continue;
        return -1;
      }
    }
    if (fd < 0) {
      erreur = errno;
      return -1;
    }
    const int e = PoserVerrou(fd, F_WRLCK);
    // A file system without locks: the base is used without one.
    if (e != 0 && !SansVerrous(e)) {
      ::close(fd);
      // A file just created that someone else has locked: a remover about to
      // delete it, or a taker that opened it meanwhile. Once more shows which.
      if (cree) continue;
      erreur = e;
      return -1;
    }
    if (!MemeInode(fd, chemin)) {
      ::close(fd);
      continue;
    }
    return fd;
  }
  erreur = EAGAIN;
  return -1;
}

// Takes the lock of a base file into v: true when taken.
bool Verrouiller(const std::string& fichier, bool testSeulement, TVerrou& v) {
  const std::string chemin = NomVerrou(fichier);
  bool cree = false;
  int erreur = 0;
  const int fd = OuvrirVerrou(chemin, cree, erreur);
  if (fd < 0) {
    DerniereErreurVerrou() = erreur;
    return false;
  }
  if (testSeulement) {
    if (cree) SupprimerSousVerrou(fd, chemin);
    ::close(fd);
    return true;
  }
  // The workstation's name: a length byte and 15 bytes. The lock is what
  // keeps the others out; a name that cannot be written only stays unknown.
  std::uint8_t octets[1 + LongueurNomPoste] = {};
  const std::string poste = NomDuPoste();
  if (::ftruncate(fd, 0) == 0 && !poste.empty()) {
    octets[0] = static_cast<std::uint8_t>(poste.size());
    std::memcpy(octets + 1, poste.data(), poste.size());
    if (::pwrite(fd, octets, sizeof octets, 0) != static_cast<ssize_t>(sizeof octets)) {
      [[maybe_unused]] const int ignore = ::ftruncate(fd, 0);
    }
  }
  v.Fd = fd;
  v.Chemin = chemin;
  return true;
}

// Whether the lock of that file is the one the current base holds.
bool VerrouPropre(const std::string& fichier) {
  const TVerrou* v = VerrouCourant();
  return v && v->Fd >= 0 && MemeInode(v->Fd, NomVerrou(fichier));
}

// --- Messages -----------------------------------------------------------------

// The reason the last read gave, kept for its message.
std::string& RaisonEchec() {
  static std::string raison;
  return raison;
}

// The confirmation of opening a base in use; 6 to open it in consultation.
std::int32_t ConfirmerModeOuverture(const std::string& fichier, const std::string& poste) {
  const std::string titre =
      Traduction::TraduireFormat("FicConfirmationModeOuvertureTitre", FIO::NomSeul(fichier));
  const std::string chemin =
      Services.CheminConfirmationModeOuverture
          ? Services.CheminConfirmationModeOuverture(
                fichier, Traduction::TexteFrancais("FicConfirmationModeOuvertureMessageBase"))
          : fichier;
  std::string message =
      "   " + Traduction::TraduireFormat("FicConfirmationModeOuvertureMessageBase", chemin);
  if (!poste.empty())
    message +=
        "\r\n   " + Traduction::TraduireFormat("FicConfirmationModeOuvertureMessagePoste", poste);
  const TDateTime date = FIO::DateFichier(fichier);
  message += "\r\n   " + Traduction::TraduireFormat("FicConfirmationModeOuvertureDate",
                                                    FormatDateTime("dddd dd mmmm yyyy", date),
                                                    FormatDateTime("hh:nn:ss", date));
  const std::string question = T("FicConfirmationModeOuvertureConfirmation");
  if (Services.ConfirmerModeOuverture)
    return Services.ConfirmerModeOuverture(titre, message, question);
  return VclDialogue::AfficherMessage(true, message + "\r\n\r\n" + question, titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
}

void AfficherLogo() {
  if (Services.AfficherLogoAccueil) Services.AfficherLogoAccueil();
}

void ActualiserMenus() {
  if (Services.ActualiserMenusReouverture) Services.ActualiserMenusReouverture();
}

void ExporterApresEnregistrement() {
  if (Services.ExporterSurEnregistrement) Services.ExporterSurEnregistrement();
}

bool RefuserEnConsultation() {
  if (!EnConsultation()) return false;
  Informer(T("WinFichierEnregistrementConsultation"));
  return true;
}

// --- Saving -----------------------------------------------------------------------

// A save writes the program's version: the tables are declared for it.
void EstampillerVersion() { Version::VersionBase = VersionDuProgramme(); }

bool EnregistrerAvecPatienceParDefaut() {
  bool ok = false;
  Patience::ExecuterEnPatientant(T("WinReseau/EnregistrementEnCours"), [&ok] {
    TGarde<bool> lecture(NetBases::LectureEnCours, true);
    if (!NetBase::Courante()) return;
    EstampillerVersion();
    if (WinBase::Services.DeclarerTables) WinBase::Services.DeclarerTables();
    if (TNetBase* base = NetBase::Courante())
      ok = base->Enregistrer(NetBases::FichierCourant, false);
  });
  if (ok)
    Patience::ExecuterEnPatientant(T("WinReseau/EnregistrementParametresUtil"),
                                   &NetConne::EcrireConfigurationBase);
  return ok;
}

bool EcrireBaseParDefaut() {
  TGarde<bool> lecture(NetBases::LectureEnCours, true);
  if (!NetBase::Courante()) return false;
  EstampillerVersion();
  if (WinBase::Services.DeclarerTables) WinBase::Services.DeclarerTables();
  TNetBase* base = NetBase::Courante();
  return base && base->Enregistrer(NetBases::FichierCourant, true);
}

// The base's file becomes the other name: nothing is read or written, the
// base is only attached to its new file.
void DeplacerBase(const std::string& nom) {
  PositionnerUtilisateurCourant();
  {
    TGarde<bool> lecture(NetBases::LectureEnCours, false);
    NetConne::DeconnecterEtFermer({});
  }
  {
    TGarde<bool> lecture(NetBases::LectureEnCours, true);
    NetBases::DefinirNomFichier(nom);
  }
  NetConne::ConnecterEtCharger({});
}

// Moves the base to the name and saves it there. The name's lock is taken
// before anything is written there (unless it is the lock the base holds
// already: the same path under another extension); the old one is held until
// the base is written under the new name. False, the base back on its old
// name, when the lock is refused (verrouRefuse) or the save fails.
bool EnregistrerSousLeNom(const std::string& nom, bool& verrouRefuse) {
  const std::string ancien = NetBases::FichierCourant;
  const bool memeVerrou = VerrouPropre(nom);
  TVerrou nouveau;
  verrouRefuse = !memeVerrou && !Verrouiller(nom, false, nouveau);
  if (verrouRefuse) return false;
  DeplacerBase(nom);
  if (!EnregistrerBase()) {
    DeplacerBase(ancien);
    Lacher(nouveau);
    return false;
  }
  if (!memeVerrou) {
    if (TVerrou* courant = VerrouCourant()) {
      Lacher(*courant);
      *courant = nouveau;
    } else {
      Lacher(nouveau);
    }
  }
  Registre::MemoriserBaseRecente(NetBases::FichierCourant);
  ActualiserMenus();
  MarquerCharge(NetBases::FichierCourant);
  return true;
}

// After a new base replaced an older one of its name, the older one's other
// files are deleted (its ".CFG" file is already the new base's).
void SupprimerFichiersRemplaces(const std::string& nom) {
  const std::string racine = SansExtension(nom);
  for (const char* extension : NetBases::Extensions) {
    if (MajusculesAnsi(extension) == MajusculesAnsi(ExtensionBase)) continue;
    if (const auto trouve = FIO::TrouverEntree(racine + extension)) FluxFichier::Supprimer(*trouve);
  }
  NetBases::SupprimerCompagnons(nom, false);
}

}  // namespace

// The running program's version, as its provider gives it.
TypeVersion VersionDuProgramme() {
  TypeVersion v = Version::VersionProgramme;
  if (Version::Services.FournisseurVersion) Version::Services.FournisseurVersion(v);
  return v;
}

std::string TexteVersion(const TypeVersion& v, int composantes) {
  const std::uint32_t n[] = {v.Version, v.SousVersion, v.Release, v.SousRelease};
  std::string texte;
  for (int i = 0; i < composantes && i < 4; ++i) {
    if (i) texte += '.';
    texte += IntToStr(static_cast<std::int64_t>(n[i]));
  }
  return texte;
}

bool EnConsultation() { return ModeAccesBase == ModeConsultation; }

// ---------------------------------------------------------------------------
// Kinds of file, lock

int TypeFichierBase(const std::string& fichier, TypeVersion* version) {
  if (version) *version = TypeVersion{};
  const std::string nom = Resoudre(fichier);
  if (nom.empty() || !FluxFichier::Existe(nom) || EstRepertoire(nom)) return FichierAbsent;
  TFluxFichier flux;
  if (!flux.Ouvrir(nom, TModeFlux::Lecture)) {
    Informer(T("Winfichier/AccesImpossible"));
    return FichierInaccessible;
  }
  std::uint8_t octets[2];
  if (!flux.Lire(octets, sizeof octets)) return FichierInvalide;
  const auto mot = static_cast<std::uint16_t>(octets[0] | (octets[1] << 8));
  if (mot == NetBase::Marque) {
    if (version && !TNetBase::LireEnteteFichier(nom, *version, &flux)) *version = TypeVersion{};
    return FichierBase;
  }
  return mot == MarqueAncienFormat ? FichierAncienFormat : FichierInvalide;
}

std::string NomVerrou(const std::string& fichier) {
  return Resoudre(SansExtension(fichier) + ExtensionVerrou);
}

bool PrendreVerrou(const std::string& fichier, bool testSeulement) {
  DerniereErreurVerrou() = 0;
  TVerrou* courant = VerrouCourant();
  if (!courant) return false;
  TVerrou nouveau;
  if (!Verrouiller(fichier, testSeulement, nouveau)) return false;
  if (!testSeulement) {
    // A base holds one lock: the lock of another file that it held is released.
    Lacher(*courant);
    *courant = nouveau;
  }
  return true;
}

int ErreurVerrou() { return DerniereErreurVerrou(); }

std::string LirePosteVerrou(const std::string& fichier) {
  const std::string chemin = NomVerrou(fichier);
  // Read without any lock: the holder keeps the file open all along.
  const int fd = ::open(PagesDeCode::AnsiVersUtf8(chemin).c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::string();
  std::uint8_t octets[1 + LongueurNomPoste];
  const ssize_t lus = ::pread(fd, octets, sizeof octets, 0);
  ::close(fd);
  if (lus != static_cast<ssize_t>(sizeof octets)) return std::string();
  const std::size_t n = std::min<std::size_t>(octets[0], LongueurNomPoste);
  return std::string(reinterpret_cast<const char*>(octets + 1), n);
}

bool LibererVerrou(const std::string& /*fichier*/) {
  // Only the lock this base holds is released: a lock file held by another
  // workstation (a base opened in consultation) is never touched.
  TVerrou* v = VerrouCourant();
  return v && Lacher(*v);
}

bool VerrouDetenu() {
  const TVerrou* v = VerrouCourant();
  return v && v->Fd >= 0;
}

std::string FichierVerrouDetenu() {
  const TVerrou* v = VerrouCourant();
  return v ? v->Chemin : std::string();
}

std::string NomDuPoste() {
  char nom[256] = {};
  if (::gethostname(nom, sizeof nom - 1) != 0) return std::string();
  std::string poste = PagesDeCode::Utf8VersAnsi(nom);
  if (poste.size() > LongueurNomPoste) poste.resize(LongueurNomPoste);
  return poste;
}

bool EstEnLectureSeule(const std::string& fichier) {
  const std::string systeme = PagesDeCode::AnsiVersUtf8(fichier);
  struct stat st;
  if (::stat(systeme.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(systeme.c_str(), W_OK) != 0 && ErreurDossierNonInscriptible(errno);
}

// ---------------------------------------------------------------------------
// Opening

namespace {

// A file that is no base to open: says why (a file that is not a base, a path
// that leads nowhere) and answers false.
bool RefuserFichier(int genre) {
  if (genre == FichierInvalide) Informer(T("WinConst/FichierInvalide"));
  if (genre == FichierAbsent) Informer(T("WinConst/CheminInvalide"));
  return false;
}

}  // namespace

bool OuvrirBase(const std::string& fichier, std::uint8_t) {
  const std::string nom = Resoudre(fichier.empty() ? fichier : FIO::CheminComplet(fichier));
  TypeVersion version{};
  const auto genre = TypeFichierBase(nom, &version);
  switch (genre) {
    case FichierAncienFormat:
      if (Base() == 1) {
        TGarde<std::int32_t> principale(NetBase::BaseCourante, 0);
        Informer(T("WinFichierVousDevezDabordOuvrirEtEnregisterCetteBaseSousZEM10"));
        return false;
      }
      return OuvrirBaseAncienFormat(nom);
    case FichierBase: {
      if (!LireLaBase(nom, &version)) return false;
      // A base of a version before 12 is kept under a new name, the old file
      // staying as it was for the older program.
      if (Base() != 1 && version.Version < 12 && !EnConsultation() && !EnregistrerSous()) {
        FermerBaseCourante();
        return false;
      }
      return true;
    }
    default:
      return RefuserFichier(genre);
  }
}

bool LireLaBase(const std::string& fichierDonne, const TypeVersion* version) {
  const std::string fichier = Resoudre(fichierDonne);
  if (!FluxFichier::Existe(fichier)) {
    Informer(T("WinFichier/LaBase") + " " + fichier + " " + T("WinFichier/NExistePas"));
    return false;
  }
  if (!FermerBaseCourante()) return false;
  NetBases::DefinirNomFichier(fichier);
  PositionnerUtilisateurCourant();

  // The lock, and the consultation offered for a base in use or read-only.
  bool consultationIci = false;
  if (!EnConsultation()) {
    bool dossierNonInscriptible = false;
    if (Base() == 0 && !PrendreVerrou(fichier, false)) {
      if (ErreurDossierNonInscriptible(ErreurVerrou())) {
        // No lock file can be made there: the base cannot be saved there
        // either, which is what the read-only question says.
        dossierNonInscriptible = true;
      } else {
        if (ConfirmerModeOuverture(fichier, LirePosteVerrou(fichier)) != mrYes) {
          AfficherLogo();
          return false;
        }
        EntrerEnConsultation();
        consultationIci = true;
      }
    }
    if (!EnConsultation() && (dossierNonInscriptible || EstEnLectureSeule(fichier))) {
      LibererVerrou(fichier);
      if (Demander(T("WinFichierBaseEnLectureSeule") + "\r\n" +
                   T("WinFichiEccesQuEnModeConsultation")) != mrYes) {
        AfficherLogo();
        return false;
      }
      if (Base() == 0) {
        EntrerEnConsultation();
        consultationIci = true;
      }
    }
  }

  ModeEnseignant = false;
  WinOuverture::AvantOuverture();
  if (Services.ReinitialiserArchivage) Services.ReinitialiserArchivage();
  ShiftALOuverture = Services.ShiftEnfonce && Services.ShiftEnfonce();

  std::string texte;
  if (version) {
    const TypeVersion& v = *version;
    const bool ancienne =
        v.Version < 12 || (v.Version == 12 && static_cast<std::int32_t>(v.SousVersion) < 0) ||
        (v.Version == 12 && v.SousVersion == 0 && static_cast<std::int32_t>(v.Release) < 9);
    if (ancienne)
      texte = T("WinFichiConversiondelabase") + " " + T("WinFichide") + " " + TexteVersion(v, 4) +
              T("WinFichiEn") + TexteVersion(VersionDuProgramme(), 4);
  }
  RaisonEchec().clear();
  bool charge = false;
  {
    TGarde<bool> lecture(NetBases::LectureEnCours, true);
    charge = NetConne::ConnecterEtCharger(&WinBase::PreparerTables, texte);
  }

  bool resultat = false;
  std::int32_t code = NetBase::CodeEchecDonnees;
  // A base that forbids consultation cannot be read in the consultation that
  // this opening entered.
  if (charge && consultationIci && Services.ConsultationAutorisee &&
      !Services.ConsultationAutorisee()) {
    charge = false;
    code = EchecConsultationInterdite;
  }
  if (charge) {
    bool acces = true;
    if (EnConsultation()) {
      const bool autorisee = !Services.ConsultationAutorisee || Services.ConsultationAutorisee();
      if (autorisee || (consultationIci && ModePrecedent == ModeModification)) {
        if (ModesConsultation::ExisteModeDefini()) acces = DemanderMotDePasseConsultation();
      } else {
        Informer(T("WinFichier/PasConsult"));
        acces = false;
      }
    }
    if (acces) {
      WinOuverture::ControlerBase();
      MarquerCharge(fichier);
      if ((Services.FusionEnCours && Services.FusionEnCours()) || Base() == 0)
        if (Services.ApresLectureBase) Services.ApresLectureBase();
      resultat = true;
    } else {
      DeconnecterBase();
    }
    // Only a main base the user got into is remembered: not a base refused
    // (its password), nor the other base of a merge.
    if (resultat && Base() == 0) Registre::MemoriserBaseRecente(fichier);
    ActualiserMenus();
    // A refused base is closed again: the flag stays as with no base.
    if (resultat) NetBases::LectureEnCours = false;
  } else {
    if (code == EchecConsultationInterdite) {
      DeconnecterBase();
    } else {
      if (const TNetBase* base = NetBase::Courante()) RaisonEchec() = base->MessageEchecLecture();
      LibererVerrou(fichier);
      NetConne::DeconnecterEtFermer(&WinBase::DetruireTablesBase);
    }
    Fichiers().SetCharge(Base(), false);
    TGarde<std::int32_t> principale(NetBase::BaseCourante, 0);
    SignalerEchecLecture(code);
  }
  // An opening that fails gives back the mode it changed.
  if (!resultat && consultationIci) RestaurerMode();
  return resultat;
}

bool OuvrirBaseAncienFormat(const std::string& fichier) {
  if (!FermerBaseCourante()) return false;
  // The old file is never written: the base is saved under another name.
  TGarde<std::string> fichierAncien(FichierAncienFormatOuvert,
                                    Resoudre(FIO::CheminComplet(fichier)));
  bool lu = false;
  {
    TGarde<bool> lecture(NetBases::LectureEnCours, false);
    TGarde<bool> ancien(NetBases::LectureAncienFormat, true);
    if (Services.LireBaseAncienFormat) {
      lu = Services.LireBaseAncienFormat(fichier);
    } else {
      Informer(T("WinFichierAncienFormatIllisible"));
    }
  }
  // The old file is only read: its lock goes as soon as the read is over.
  if (TVerrou* v = VerrouCourant()) Lacher(*v);
  if (!lu || (!EnConsultation() && !EnregistrerSous())) FermerBase();
  return false;
}

bool LireEnteteBase(const std::string& fichier) {
  const auto genre = TypeFichierBase(fichier);
  switch (genre) {
    case FichierBase: {
      WinBase::CreerNetBase();
      TNetBase* base = NetBase::Courante();
      return base && base->LireEntete(Resoudre(fichier));
    }
    case FichierAncienFormat:
      return !Services.LireEnteteAncienFormat || Services.LireEnteteAncienFormat(Resoudre(fichier));
    default:
      return RefuserFichier(genre);
  }
}

bool DemanderMotDePasse(std::int32_t mode) {
  return Services.DemanderMotDePasse && Services.DemanderMotDePasse(mode);
}

bool DemanderMotDePasseConsultation() { return DemanderMotDePasse(5); }

void SignalerEchecLecture(std::int32_t code) {
  if (code == EchecVersionUlterieure) {
    std::string texte =
        T("WinFichierVersionUlterieure") + " " + TexteVersion(Version::VersionBase, 1);
    const std::string menu =
        Services.CheminMenuMiseAJour ? Services.CheminMenuMiseAJour() : std::string();
    texte += " (" + (menu.empty() ? T("WinFichierSiteEditeur") : menu) + ")";
    Informer(texte, T(EnConsultation() ? "WinFichierMAJZemConsult" : "WinFichierMAJZem"));
  } else if (code == EchecConsultationInterdite) {
    Informer(T("WinFichierBaseNonConsult"), T("WinFichierConsultImpossible"));
  } else {
    std::string texte = T("WinFichiChargementImpossible");
    if (!RaisonEchec().empty()) texte += "\r\n" + RaisonEchec();
    Informer(texte);
  }
  RaisonEchec().clear();
}

bool EstBaseAnnexe() { return Base() == 1; }

// ---------------------------------------------------------------------------
// Closing

bool FermerBaseCourante() {
  if (!ProposerEnregistrement()) return false;
  FermerApresProposition();
  return true;
}

void FermerApresProposition() {
  if (Services.ExporterSurFermeture) Services.ExporterSurFermeture();
  if (Services.RechargerEnteteCourrier) Services.RechargerEnteteCourrier();
  FermerLaBase();
}

bool ProposerEnregistrement() {
  if (!Fichiers().BaseModifiee(Base()) || EnConsultation()) return true;
  const std::int32_t reponse = VclDialogue::AfficherMessage(
      true, T("WinFichier/EnregistrerModifs"), "", gmConfirmation,
      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel)));
  if (reponse == mrNo) return true;
  if (reponse != mrYes) return false;
  if (ExtensionEgale(NetBases::FichierCourant, ExtensionArchive)) return EnregistrerSous();
  return Services.CommandeEnregistrer ? Services.CommandeEnregistrer() : EnregistrerBase();
}

void FermerLaBase() {
  TGarde<bool> fermeture(NetBases::FermetureEnCours, true);
  const std::int32_t b = Base();
  if (Fichiers().BaseChargee(b)) {
    Fichiers().SetCharge(b, false);
    DeconnecterBase();
    Fichiers().SetNomFichier(b, "");
    Fichiers().SupprimerFichier(b);
  }
  if (b == 0) {
    RestaurerMode();
    // One base's consultation mode never carries over to the next.
    ModesConsultation::ReinitialiserFonctionnalitesSession();
    // Nor its print settings.
    if (Services.ReinitialiserImpressions) Services.ReinitialiserImpressions();
  }
}

void DeconnecterBase() {
  const std::int32_t b = Base();
  std::string fichier = Fichiers().RepertoireBase(b) + Fichiers().NomFichierBase(b);
  if (fichier.empty()) fichier = NetBases::FichierCourant;
  LibererVerrou(fichier);
  PositionnerUtilisateurCourant();
  const bool ancien = NetBases::LectureEnCours;
  NetBases::LectureEnCours = !EnConsultation();
  NetConne::DeconnecterEtFermer(&WinBase::DetruireTablesBase);
  // With the main base closed, no base is loaded.
  NetBases::LectureEnCours = b == 0 ? true : ancien;
}

void FermerBase() {
  const std::int32_t b = Base();
  Fichiers().SetModifie(b, false);
  Fichiers().SetCharge(b, false);
  WinBase::DetruireTablesBase();
  Fichiers().SupprimerFichier(b);
  if (b == 0) ModesConsultation::ReinitialiserFonctionnalitesSession();
}

// ---------------------------------------------------------------------------
// Saving and creating

bool EnregistrerBase() {
  if (EnseignantConnecte != 0) return false;
  if (RefuserEnConsultation()) return false;
  const std::string courant = NetBases::FichierCourant;
  if (ExtensionEgale(courant, ExtensionBase)) {
    const bool ok = Services.EnregistrerAvecPatience ? Services.EnregistrerAvecPatience()
                                                     : EnregistrerAvecPatienceParDefaut();
    if (ok) {
      ExporterApresEnregistrement();
      MarquerBaseEnregistree();
    }
    return ok;
  }
  // A base read under another extension (an archive) is saved as a base of
  // its name, under that name's lock as any save under another name.
  const std::string nouveau = NomAvecExtensionBase(courant);
  Informer(Traduction::TraduireFormat("WinFichierRenomme_SS", FIO::NomSeul(courant),
                                      FIO::NomSeul(nouveau)));
  if (FluxFichier::Existe(nouveau) &&
      Demander(Traduction::TraduireFormat("WinFichifichierExisteDeja", "\r\n")) != mrYes)
    return false;
  bool verrouRefuse = false;
  if (EnregistrerSousLeNom(nouveau, verrouRefuse)) return true;
  if (verrouRefuse)
    Informer(Traduction::TraduireFormat("WinFichierVerrouille_S", nouveau),
             T("WinFichier/EcritureImpossible"));
  return false;
}

bool EnregistrerSous() {
  if (EnseignantConnecte != 0) return false;
  if (RefuserEnConsultation()) return false;
  if (AProposSurEnregistrerSous && Services.AfficherAPropos) Services.AfficherAPropos();
  std::string nom = NetBases::FichierCourant;
  if (!ChoisirNomEnregistrement(nom)) return false;
  bool verrouRefuse = false;
  return EnregistrerSousLeNom(nom, verrouRefuse);
}

bool ChoisirNomEnregistrement(std::string& nom) {
  const std::int32_t b = Base();
  std::string precedent;
  const std::string nomSlot = Fichiers().NomFichierBase(b);
  if (!nomSlot.empty() && MajusculesAnsi(SansExtension(nomSlot)) != MajusculesAnsi(NomSansNom))
    precedent = Fichiers().RepertoireBase(b) + nomSlot;
  const std::string titre = T("WinFichier/EnregistrerSous");
  const std::string proposition =
      SansExtension(FIO::NomSeul(precedent.empty() ? nom : precedent)) + ExtensionBase;
  std::string dossier = Fichiers().RepertoireBase(b);
  if (dossier.empty()) dossier = FIO::Dossier(nom);

  for (;;) {
    const bool donne = UtiliserNomDonne;
    UtiliserNomDonne = false;
    std::string choisi = donne ? nom : proposition;
    if (!donne && !(Services.ChoisirFichier &&
                    Services.ChoisirFichier({titre, dossier, T("WinFichierFiltreBases")}, choisi)))
      return false;
    if (FIO::Extension(FIO::NomSeul(choisi)).empty()) choisi += ExtensionBase;
    choisi = Resoudre(FIO::CheminComplet(choisi));

    bool accepte = false;
    bool verrouPropre = false;
    if (!FichierAncienFormatOuvert.empty() &&
        MajusculesAnsi(choisi) == MajusculesAnsi(FichierAncienFormatOuvert)) {
      Informer(T("WinFichier/NomDeLAncienneBase"), T("WinFichier/EcritureImpossible"));
      continue;
    }
    if (FluxFichier::Existe(choisi)) {
      if (EstEnLectureSeule(choisi)) {
        Informer(Traduction::TraduireFormat("WinFichierLectureSeule_S", choisi),
                 T("WinFichier/EcritureImpossible"));
      } else {
        accepte = donne || Demander(Traduction::TraduireFormat("WinFichier/FichierExisteDeja",
                                                               "\r\n")) == mrYes;
      }
      // The base written over itself under another extension: its own lock.
      verrouPropre = accepte && MemeRacine(choisi, precedent) && VerrouPropre(choisi);
    } else if (ExtensionEgale(precedent, ExtensionArchive)) {
      accepte = !Services.ConfirmerEnregistrementDansArchives ||
                Services.ConfirmerEnregistrementDansArchives(choisi);
      verrouPropre = accepte && MemeRacine(choisi, precedent) && VerrouPropre(choisi);
    } else {
      accepte = true;
    }
    if (accepte && !verrouPropre && !PrendreVerrou(choisi, true)) {
      Informer(Traduction::TraduireFormat("WinFichierVerrouille_S", choisi),
               T("WinFichier/EcritureImpossible"));
      accepte = false;
    }
    if (accepte) {
      nom = choisi;
      return true;
    }
  }
}

bool EcrireCopieBase(const std::string& cible, bool demanderAvantRemplacement) {
  // In consultation the parameter block is not written: nothing is.
  if (EnConsultation()) return false;
  const bool existe = FluxFichier::Existe(cible);
  if (existe && demanderAvantRemplacement &&
      Demander(Traduction::TraduireFormat("WinFichier/FichierExisteDeja", "\r\n")) != mrYes)
    return false;
  // An existing target keeps its content until the whole copy replaces it.
  const std::string ecriture = existe ? cible + ".~" : cible;
  if (existe) FluxFichier::Supprimer(ecriture);
  bool ok = false;
  {
    TGarde<std::string> nomFichier(NetBases::FichierCourant);
    const std::string base = NetBases::FichierCourant;
    {
      TGarde<bool> lecture(NetBases::LectureEnCours, true);
      NetBases::DefinirNomFichier(ecriture);
    }
    ok = Services.EcrireBase ? Services.EcrireBase() : EcrireBaseParDefaut();
    // The copy, made readable by its user alone, may be read by whoever may
    // read the base, and by nobody else, before it takes the target's name.
    if (ok) FIO::CopierPermissions(base, ecriture);
  }
  if (existe) {
    if (ok) {
      if (const int code = FluxFichier::Remplacer(ecriture, cible, "")) {
        ok = false;
        Informer(FluxFichier::TexteErreur(code), T("NetBaseEnregistrementFailed"));
      }
    }
    if (!ok) FluxFichier::Supprimer(ecriture);
  }
  return ok;
}

bool NouvelleBase(const TProcedure& preparation, const TProcedure& parametrage) {
  if (RefuserEnConsultation()) return false;
  std::string nom = NomSansNom;
  const std::string dossier = FIO::Dossier(Registre::FichierParDefaut("Smp", ""));
  if (!Services.ChoisirFichier ||
      !Services.ChoisirFichier(
          {T("WinFichier/EnregistrerNouveauSous"), dossier, T("WinFichierFiltreBases")}, nom))
    return false;
  if (FIO::Extension(FIO::NomSeul(nom)).empty()) nom += ExtensionBase;
  nom = Resoudre(FIO::CheminComplet(nom));
  const std::string titre = T("WinFichier/EcritureImpossible");
  const bool existe = FluxFichier::Existe(nom);
  // The name's lock is taken first: a name another workstation holds is
  // refused, whether its base exists or not. The open base's own file keeps
  // the lock the open base holds.
  const bool memeVerrou = VerrouPropre(nom);
  TVerrou nouveau;
  if (!memeVerrou && !Verrouiller(nom, false, nouveau)) {
    Informer(Traduction::TraduireFormat("WinFichierVerrouille_S", nom), titre);
    return false;
  }
  if (existe) {
    if (EstEnLectureSeule(nom)) {
      Informer(Traduction::TraduireFormat("WinFichierLectureSeule_S", nom), titre);
      Lacher(nouveau);
      return false;
    }
    if (Demander(Traduction::TraduireFormat("WinFichier/FichierExisteDeja", "\r\n")) != mrYes) {
      Lacher(nouveau);
      return false;
    }
  }

  // Until here the open base stays open (its save was offered before the
  // new base's dialogs): it is closed now, the name's lock becoming its slot's.
  if (TVerrou* courant = VerrouCourant()) {
    if (memeVerrou) nouveau = std::exchange(*courant, TVerrou{});
    if (Fichiers().BaseChargee(Base())) FermerApresProposition();
    Lacher(*courant);
    *courant = nouveau;
  }
  // A new base starts from the print settings' defaults, whether a base
  // was open or not.
  if (Base() == 0 && Services.ReinitialiserImpressions) Services.ReinitialiserImpressions();
  if (parametrage) parametrage();

  bool cree = false;
  NetBases::LectureEnCours = true;
  {
    TGardeMinuteries minuteries;
    {
      TGarde<bool> creation(NetBases::CreationNouvelleBase, true);
      cree = CreerNouvelleBase(nom, preparation);
    }
    if (cree) {
      // The base replaced is gone only once the new one is written.
      if (existe) SupprimerFichiersRemplaces(nom);
      Registre::MemoriserBaseRecente(NetBases::FichierCourant);
      ActualiserMenus();
      // The new base is open as a base read is: its changes mark it modified.
      NetBases::LectureEnCours = false;
    }
    if (Services.ReinitialiserArchivage) Services.ReinitialiserArchivage();
  }
  if (!cree) LibererVerrou(nom);
  return cree;
}

bool CreerNouvelleBase(const std::string& fichier, const TProcedure& preparation) {
  if (EnConsultation()) return false;
  NetBases::DefinirNomFichier(fichier);
  PositionnerUtilisateurCourant();
  if (Services.CopierEnteteDansParametres) Services.CopierEnteteDansParametres();
  // A new base is of the program's version: its tables are declared in the
  // layout of that version, not in that of the last base read (or of none,
  // at start-up), which the file written would then contradict.
  EstampillerVersion();

  // The empty base is made beside the name, never over a base that may be
  // there: the name receives the new base only when it is saved. (Its other
  // name also gives it no ".CFG" file to read: the settings of a new base
  // are the defaults.)
  const std::string travail = NetBases::FichierCourant + ".~";
  FluxFichier::Supprimer(travail);
  bool cree = false;
  {
    TGarde<bool> creation(NetBases::CreationNouvelleBase, true);
    NetBases::DefinirNomFichier(travail);
    cree = NetConne::ConnecterEtCharger(preparation, Traduction::Traduire("netconneLec") + " " +
                                                         SansExtension(FIO::NomSeul(fichier)));
    FluxFichier::Supprimer(travail);
    NetBases::DefinirNomFichier(fichier);
  }
  if (!cree) {
    NetConne::DeconnecterEtFermer(&WinBase::DetruireTablesBase);
    Fichiers().SetCharge(Base(), false);
    return false;
  }
  {
    TGarde<bool> lecture(NetBases::LectureEnCours, true);
    if (preparation) WinBase::TablesParDefaut();
    MarquerCharge(NetBases::FichierCourant);
    WinBase::ExecuterEtapes(WinBase::TMomentBase::NouvelleBase, false);
  }
  Fichiers().SetModifie(Base(), true);
  return EnregistrerBase();
}

bool CopierBaseEtConfiguration(const std::string& source, const std::string& cible,
                               bool remplacer) {
  if (!NetBases::CopierFichier(source, cible, remplacer)) return false;
  const std::string configuration = NetConne::NomConfiguration(source);
  if (FluxFichier::Existe(configuration))
    NetBases::CopierFichier(configuration, NetConne::NomConfiguration(cible), true);
  return true;
}

// ---------------------------------------------------------------------------
// The current slot

void SignalerBaseModifiee() {
  if (EnConsultation() || NetBases::LectureEnCours) return;
  Fichiers().SetModifie(Base(), true);
  if (Base() == 0) ComposantBaseModifie = true;
}

void MarquerBaseEnregistree() {
  Fichiers().SetModifie(Base(), false);
  if (Base() == 0) ComposantBaseModifie = false;
}

void Initialiser() {
  Crochets::Declarer(
      "WinFichier::Services", "zem_store", Services,
      {
          ZEM_CROCHET_TARDIF(TServicesFichier, ChoisirFichier, "FicDialoguesFichier"),
          ZEM_CROCHET(TServicesFichier, ConfirmerModeOuverture, "FicConfirmationModeOuverture"),
          ZEM_CROCHET(TServicesFichier, CheminConfirmationModeOuverture,
                      "FicConfirmationModeOuverture"),
          ZEM_CROCHET(TServicesFichier, DemanderMotDePasse, "FicMotDePasse"),
          ZEM_CROCHET_TARDIF(TServicesFichier, AfficherAPropos, "Zem32Principal"),
          ZEM_CROCHET_TARDIF(TServicesFichier, AfficherLogoAccueil, "EcranPri"),
          ZEM_CROCHET_TARDIF(TServicesFichier, ActualiserMenusReouverture, "FicMenus"),
          ZEM_CROCHET(TServicesFichier, ExporterSurEnregistrement, "FicExportation"),
          ZEM_CROCHET(TServicesFichier, ExporterSurFermeture, "FicExportation"),
          ZEM_CROCHET_PROVISOIRE(TServicesFichier, RechargerEnteteCourrier),
          ZEM_CROCHET_TARDIF(TServicesFichier, CommandeEnregistrer, "FicMenus"),
          ZEM_CROCHET_PROVISOIRE(TServicesFichier, CheminMenuMiseAJour),
          ZEM_CROCHET(TServicesFichier, ReinitialiserArchivage, "WinArchivageEtSauvegarde"),
          ZEM_CROCHET(TServicesFichier, SuspendreMinuteries, "WinArchivageEtSauvegarde"),
          ZEM_CROCHET(TServicesFichier, RetablirMinuteries, "WinArchivageEtSauvegarde"),
          ZEM_CROCHET(TServicesFichier, ConfirmerEnregistrementDansArchives,
                      "WinArchivageEtSauvegarde"),
          ZEM_CROCHET(TServicesFichier, LireBaseAncienFormat, "WinOldFichier"),
          ZEM_CROCHET(TServicesFichier, LireEnteteAncienFormat, "WinOldFichier"),
          ZEM_CROCHET_PROVISOIRE(TServicesFichier, ApresLectureBase),
          ZEM_CROCHET(TServicesFichier, FusionEnCours, "WinFusion"),
          ZEM_CROCHET(TServicesFichier, ConsultationAutorisee, "WinPreference"),
          ZEM_CROCHET(TServicesFichier, CopierEnteteDansParametres, "WinPreference"),
          ZEM_CROCHET(TServicesFichier, EnregistrerAvecPatience, "WinReseau"),
          ZEM_CROCHET(TServicesFichier, EcrireBase, "WinReseau"),
          ZEM_CROCHET_PROVISOIRE(TServicesFichier, ShiftEnfonce),
          ZEM_CROCHET(TServicesFichier, ReinitialiserImpressions, "WinImpression"),
      });
  Traduction::AjouterTextes(Textes);
  ModeAccesBase = ModeModification;
  ConsultationALOuverture = false;
  ModePrecedent = ModeModification;
  ShiftALOuverture = false;
  FichierAncienFormatOuvert.clear();
  UtiliserNomDonne = false;
  EnseignantConnecte = 0;
  ModeEnseignant = false;
  AProposSurEnregistrerSous = false;
  ComposantBaseModifie = false;
  WinBase::Services.ModeModification = [] { return !EnConsultation(); };
}

void Finaliser() {
  for (TVerrou& v : Verrous()) Lacher(v);
  Services = TServicesFichier{};
  WinBase::Services.ModeModification = nullptr;
  RaisonEchec().clear();
}

}  // namespace zem::WinFichier
