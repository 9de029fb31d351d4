/*
 * Resolves Windows-1252 paths against a UTF-8 file system and reads or writes length-prefixed data
 * in streams. Lookups go through TrouverEntree, which ignores letter case and gives back the
 * spelling on disk; CreerRepertoires relies on it to reuse existing folders. Texts and blocks
 * share the same four-byte length, and their readers ask OctetsRestants whether the stream can
 * hold what the length announces. The program folder is the state guarded by a mutex; Services
 * holds the replaceable block routines.
 */
#include "framework/FIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <istream>
#include <mutex>
#include <ostream>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"

namespace zem::FIO {

namespace {

std::string Systeme(std::string_view nom) { return PagesDeCode::AnsiVersUtf8(nom); }

// The path without its trailing separators (the root stays "/").
std::string_view SansSeparateurFinal(std::string_view chemin) {
  while (chemin.size() > 1 && chemin.back() == Separateur) chemin.remove_suffix(1);
  return chemin;
}

std::string SansBlancsFinaux(std::string_view texte) {
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  return std::string(texte);
}

// An empty Dossier means that no folder was imposed, and DossierProgramme then computes the
// default. Both fields are used together: Dossier is read or written only under Verrou.
struct TEtatDossierProgramme {
  std::mutex Verrou;
  std::string Dossier;
};

TEtatDossierProgramme& EtatDossierProgramme() {
  static TEtatDossierProgramme e;
  return e;
}

// Shifts fix the byte order whatever the machine: 258 is written as 02 01 00 00. Going through an
// unsigned value keeps the shifts well defined for negative numbers.
void EcrireEntier32(std::ostream& flux, std::int32_t valeur) {
  const auto v = static_cast<std::uint32_t>(valeur);
  const char octets[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                          static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  flux.write(octets, 4);
}

bool LireEntier32(std::istream& flux, std::int32_t& valeur) {
  unsigned char octets[4];
  flux.read(reinterpret_cast<char*>(octets), 4);
  // On a short read valeur keeps its former content, so callers must test the result before using
  // it.
  if (flux.gcount() != 4) return false;
  const std::uint32_t v =
      static_cast<std::uint32_t>(octets[0]) | (static_cast<std::uint32_t>(octets[1]) << 8) |
      (static_cast<std::uint32_t>(octets[2]) << 16) | (static_cast<std::uint32_t>(octets[3]) << 24);
  valeur = static_cast<std::int32_t>(v);
  return true;
}

// Moves past n bytes the stream is known to hold.
bool Sauter(std::istream& flux, std::int32_t n) {
  flux.seekg(n, std::ios::cur);
  if (flux) return true;
  // A stream that cannot seek is left in a failed state, in which ignore would extract nothing;
  // the state is cleared first, then the bytes are read and dropped.
  flux.clear();
  flux.ignore(n);
  return flux.gcount() == n;
}

}  // namespace

std::filesystem::path VersChemin(std::string_view nom) {
  return std::filesystem::path(Systeme(nom));
}

std::string DepuisChemin(const std::filesystem::path& chemin) {
  return PagesDeCode::Utf8VersAnsi(chemin.string());
}

std::string Dossier(std::string_view chemin) {
  const auto p = chemin.rfind(Separateur);
  return p == std::string_view::npos ? std::string() : std::string(chemin.substr(0, p + 1));
}

std::string NomSeul(std::string_view chemin) {
  const auto p = chemin.rfind(Separateur);
  return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

std::string Extension(std::string_view chemin) {
  // Searching the last component alone keeps a dot in a folder name out of the result: "/a.b/c"
  // has no extension, while ".profile" is its own extension.
  const std::string nom = NomSeul(chemin);
  const auto p = nom.rfind('.');
  return p == std::string::npos ? std::string() : nom.substr(p);
}

std::string JoindreChemin(std::string_view dossier, std::string_view nom) {
  if (dossier.empty()) return std::string(nom);
  // For the root "/", this leaves an empty folder, and the separator added below gives "/nom"
  // rather than "//nom".
  if (dossier.back() == Separateur) dossier.remove_suffix(1);
  std::string r(dossier);
  r += Separateur;
  r += nom;
  return r;
}

std::optional<std::string> TrouverEntree(std::string_view chemin) {
  // Without this, "/a/b/" would have an empty last component and count as present like the root;
  // here "b" is sought in "/a/".
  const std::string_view c = SansSeparateurFinal(chemin);
  const auto p = c.rfind(Separateur);
  const std::string_view nom = p == std::string_view::npos ? c : c.substr(p + 1);
  if (nom.empty()) return std::string(chemin);
  const std::string dossier =
      p == std::string_view::npos ? std::string() : std::string(c.substr(0, p + 1));

  const std::string recherche = MajusculesAnsi(SansBlancsFinaux(nom));
  DIR* d = opendir(dossier.empty() ? "." : Systeme(dossier).c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> trouve;
  const std::string exact = Systeme(nom);
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (exact == e->d_name) {
      trouve = dossier + std::string(nom);
      break;
    }
    // The first entry equal but for letter case is kept, yet the loop goes on, because an exact
    // match may come later and must win.
    if (!trouve) {
      const std::string ansi = PagesDeCode::Utf8VersAnsi(e->d_name);
      if (MajusculesAnsi(SansBlancsFinaux(ansi)) == recherche) trouve = dossier + ansi;
    }
  }
  closedir(d);
  return trouve;
}

bool EntreeExiste(std::string_view chemin) { return TrouverEntree(chemin).has_value(); }

// Works in two passes. With only "/a" on disk, "/a/b/c" becomes "/a/b/c/"; the first pass tries
// "/a/b/c", "/a/b", then "/a" and stops with fin at 2; the second starts at 3 and creates "b",
// then "c". A relative path none of whose levels exists gives false.
bool CreerRepertoires(std::string_view chemin) {
  std::string c(chemin);
  if (c.empty() || c.back() != Separateur) c += Separateur;
  // From the end backwards, the deepest level that exists.
  std::size_t fin = c.size() - 1;
  std::optional<std::string> existant;
  for (;;) {
    if (fin == 0) {
      existant = std::string(1, Separateur);  // the root
      break;
    }
    existant = TrouverEntree(c.substr(0, fin));
    if (existant) break;
    const auto p = c.rfind(Separateur, fin - 1);
    if (p == std::string::npos) return false;
    fin = p;
  }
  // From there forwards, each following level, spelt after the level found on
  // disk so that a folder met in another letter case is used, not duplicated.
  std::string base = *existant;
  bool ok = true;
  std::size_t debut = fin + 1;
  while (debut < c.size()) {
    const auto p = c.find(Separateur, debut);
    const std::string niveau = c.substr(debut, p - debut);
    debut = p + 1;
    // Doubled separators give empty levels, which name no folder.
    if (niveau.empty()) continue;
    const std::string suivant = JoindreChemin(base, niveau);
    if (const auto existe = TrouverEntree(suivant)) {
      base = *existe;
      continue;
    }
    base = suivant;
    // EEXIST is no failure: the folder may have appeared since the lookup. After another error the
    // loop still tries the deeper levels, but the result stays false.
    if (mkdir(Systeme(base).c_str(), 0777) != 0 && errno != EEXIST) ok = false;
  }
  return ok;
}

bool CopierPermissions(std::string_view modele, std::string_view fichier) {
  struct stat st;
  // The mask keeps the permission bits, with set-user, set-group and sticky, and drops the file
  // type that st_mode also carries.
  return ::stat(Systeme(modele).c_str(), &st) == 0 &&
         ::chmod(Systeme(fichier).c_str(), st.st_mode & 07777) == 0;
}

bool SupprimerRepertoire(std::string_view dossier) {
  const std::string d = Systeme(SansSeparateurFinal(dossier));
  DIR* h = opendir(d.c_str());
  if (!h) return false;
  // Names are gathered before the first deletion, since changing a folder while readdir walks it
  // may or may not affect the entries returned.
  std::vector<std::string> noms;
  while (dirent* e = readdir(h)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    noms.emplace_back(e->d_name);
  }
  closedir(h);
  for (const std::string& nom : noms)
    if (unlink((d + "/" + nom).c_str()) != 0) return false;
  return rmdir(d.c_str()) == 0;
}

std::string CheminComplet(std::string_view nomFichier) {
  if (nomFichier.find(Separateur) != std::string_view::npos) return std::string(nomFichier);
  std::error_code ec;
  const std::filesystem::path courant = std::filesystem::current_path(ec);
  if (ec) return std::string(nomFichier);
  return JoindreChemin(DepuisChemin(courant), nomFichier);
}

TDateTime DateFichier(std::string_view nomFichier) {
  // Opening, rather than asking for the status by name, is what makes an unreadable file give 0;
  // fstat then describes the very file opened. A folder is turned away by S_ISREG.
  const int fd = open(Systeme(nomFichier).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  close(fd);
  if (!ok) return 0;
  return DateLocale(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

TDateTime DateLocale(std::int64_t secondes, std::int64_t nanosecondes) {
  std::tm t{};
  const auto s = static_cast<time_t>(secondes);
  if (!localtime_r(&s, &t)) return 0;
  TDateTime jour = 0;
  TDateTime heure = 0;
  if (!TryEncodeDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, jour)) return 0;
  const int milli = static_cast<int>(nanosecondes / 1000000);
  // A leap second, reported as 60, is brought back to 59 to stay within an ordinary minute.
  if (!TryEncodeTime(t.tm_hour, t.tm_min, t.tm_sec > 59 ? 59 : t.tm_sec, milli, heure)) return 0;
  // The time moves the value away from zero on both sides: day -2 with time 0.25 gives -2.25, not
  // -1.75.
  return jour >= 0 ? jour + heure : jour - heure;
}

std::string DossierProgramme() {
  TEtatDossierProgramme& e = EtatDossierProgramme();
  {
    // The lock covers only the copy of the imposed folder; the default is worked out from the
    // environment after its release.
    std::lock_guard<std::mutex> verrou(e.Verrou);
    if (!e.Dossier.empty()) return e.Dossier;
  }
  return JoindreChemin(DossierXdg("XDG_DATA_HOME", ".local/share"), "corvane") + Separateur;
}

std::string DossierPersonnel() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return PagesDeCode::Utf8VersAnsi(home);
  // A session without HOME (a service, "env -i"): the password database knows the home.
  long taille = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> tampon(static_cast<std::size_t>(taille > 0 ? taille : 16384));
  struct passwd entree {};
  struct passwd* trouvee = nullptr;
  // ERANGE means that the buffer was too small: it doubles until the entry fits or it reaches 1
  // MiB. The strings of entree live in tampon, so pw_dir must be converted before the buffer goes.
  while (getpwuid_r(getuid(), &entree, tampon.data(), tampon.size(), &trouvee) == ERANGE &&
         tampon.size() < (1u << 20))
    tampon.resize(tampon.size() * 2);
  if (trouvee && trouvee->pw_dir && trouvee->pw_dir[0] == '/')
    return PagesDeCode::Utf8VersAnsi(trouvee->pw_dir);
  return std::string();
}

std::string DossierXdg(const char* variable, std::string_view defautSousPersonnel) {
  // A relative value of the variable is ignored, as if it were unset.
  if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/')
    return PagesDeCode::Utf8VersAnsi(xdg);
  const std::string personnel = DossierPersonnel();
  return personnel.empty() ? std::string() : JoindreChemin(personnel, defautSousPersonnel);
}

void DefinirDossierProgramme(std::string_view dossier) {
  TEtatDossierProgramme& e = EtatDossierProgramme();
  std::lock_guard<std::mutex> verrou(e.Verrou);
  e.Dossier = dossier;
  if (!e.Dossier.empty() && e.Dossier.back() != Separateur) e.Dossier += Separateur;
}

// Measures by going to the end and back, so the read position is the same afterwards when a size
// is returned.
std::optional<std::uint64_t> OctetsRestants(std::istream& flux) {
  if (!flux) return std::nullopt;
  const std::streampos position = flux.tellg();
  if (position == std::streampos(-1)) {
    flux.clear();
    return std::nullopt;
  }
  flux.seekg(0, std::ios::end);
  const std::streampos fin = flux.tellg();
  // seekg does nothing on a failed stream, so the state is cleared before returning to the saved
  // position.
  flux.clear();
  flux.seekg(position);
  if (fin == std::streampos(-1) || !flux) {
    flux.clear();
    flux.seekg(position);
    return std::nullopt;
  }
  return fin > position ? static_cast<std::uint64_t>(fin - position) : 0;
}

void EcrireChaine(std::ostream& flux, std::string_view texte) {
  // Checked before the first byte, so a text too long for the signed length leaves the stream
  // untouched.
  if (texte.size() > static_cast<std::size_t>(INT32_MAX)) throw EWriteError();
  EcrireEntier32(flux, static_cast<std::int32_t>(texte.size()));
  if (!texte.empty()) flux.write(texte.data(), static_cast<std::streamsize>(texte.size()));
  if (!flux) throw EWriteError();
}

std::string LireChaine(std::istream& flux) {
  std::int32_t longueur = 0;
  if (!LireEntier32(flux, longueur)) throw EReadError();
  if (longueur <= 0) return std::string();
  const auto restant = OctetsRestants(flux);
  if (restant && *restant < static_cast<std::uint64_t>(longueur)) throw EReadError();
  // Read by pieces when the stream cannot tell its size, so that a corrupt
  // length never allocates more than the stream actually gives.
  std::string texte;
  const std::size_t voulu = static_cast<std::size_t>(longueur);
  constexpr std::size_t kMorceau = 1 << 16;
  while (texte.size() < voulu) {
    // With a known size one read takes everything. Otherwise a length of 100000 is read as 65536
    // bytes, then 34464, and a stream that ends early raises at the piece it cannot fill.
    const std::size_t n = restant ? voulu : std::min(kMorceau, voulu - texte.size());
    const std::size_t avant = texte.size();
    texte.resize(avant + n);
    flux.read(texte.data() + avant, static_cast<std::streamsize>(n));
    if (static_cast<std::size_t>(flux.gcount()) != n) throw EReadError();
  }
  // The cut comes after the full read, so the stream stands after the whole text: four bytes "AB",
  // zero, "C" are all consumed and give "AB".
  const auto zero = texte.find('\0');
  if (zero != std::string::npos) texte.resize(zero);
  return texte;
}

bool EcrireBloc(std::ostream& flux, const void* tampon, std::int32_t taille) {
  if (taille < 0) return false;
  try {
    EcrireEntier32(flux, taille);
    if (!flux) return false;
    if (taille > 0) flux.write(static_cast<const char*>(tampon), taille);
    return static_cast<bool>(flux);
  } catch (const std::exception&) {
    return false;
  }
}

bool LireBloc(std::istream& flux, void* tampon, std::int32_t tailleAttendue) {
  try {
    std::int32_t longueur = 0;
    if (!LireEntier32(flux, longueur)) return false;
    if (longueur < 0) return false;
    const auto restant = OctetsRestants(flux);
    if (restant && *restant < static_cast<std::uint64_t>(longueur)) return false;
    // Skipping keeps the stream aligned on the next block: when 8 bytes are expected and 12
    // announced, those 12 are passed over and tampon stays unwritten.
    if (longueur != tailleAttendue) {
      Sauter(flux, longueur);
      return false;
    }
    if (longueur == 0) return true;
    // The size check above has shown that the bytes are there, so they can go straight into the
    // caller's buffer.
    if (restant) {
      flux.read(static_cast<char*>(tampon), longueur);
      return flux.gcount() == longueur;
    }
    // A stream that cannot tell its size: read aside, then copy when whole.
    std::vector<char> lu(static_cast<std::size_t>(longueur));
    flux.read(lu.data(), longueur);
    if (flux.gcount() != longueur) return false;
    std::memcpy(tampon, lu.data(), lu.size());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Initialiser() {
  Crochets::Declarer("FIO::Services", "zem_framework", Services,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ProcEcrireBloc),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ProcLireBloc),
                     });
  // Puts EcrireBloc and LireBloc back in place, so a replacement made before this call is lost.
  Services = TServices{};
}

}  // namespace zem::FIO
