#include "framework/Registre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "framework/Assertion.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"

namespace zem {

namespace {

// The registry's read buffer holds 16,383 bytes with the final NUL.
constexpr std::size_t kLongueurMaximaleValeur = 16382;

struct TValeurReglage {
  std::string Nom;
  std::string Valeur;
};

// A name as the lookups compare it: whatever its letter case.
std::string CleDe(std::string_view nom) { return MajusculesAnsi(nom); }

struct TSectionReglages {
  std::string Chemin;
  std::vector<TValeurReglage> Valeurs;
  // The place of each value in Valeurs, by its name's key: a file of many
  // values is read in one pass rather than each line compared with all
  // those before it.
  std::map<std::string, std::size_t, std::less<>> Places;
};

// The settings file in memory, in the order of the file.
struct TContenuReglages {
  std::vector<TSectionReglages> Sections;
  std::map<std::string, std::size_t, std::less<>> Places;

  const TSectionReglages* Section(std::string_view chemin) const;
  TSectionReglages& SectionCreee(std::string_view chemin);
};

const TSectionReglages* TContenuReglages::Section(std::string_view chemin) const {
  const auto it = Places.find(CleDe(chemin));
  return it == Places.end() ? nullptr : &Sections[it->second];
}

TSectionReglages& TContenuReglages::SectionCreee(std::string_view chemin) {
  const auto [it, nouvelle] = Places.try_emplace(CleDe(chemin), Sections.size());
  if (nouvelle) Sections.push_back(TSectionReglages{std::string(chemin), {}, {}});
  return Sections[it->second];
}

const TValeurReglage* Chercher(const TSectionReglages& s, std::string_view nom) {
  const auto it = s.Places.find(CleDe(nom));
  return it == s.Places.end() ? nullptr : &s.Valeurs[it->second];
}

void Fixer(TSectionReglages& s, std::string_view nom, std::string_view valeur) {
  const auto [it, nouvelle] = s.Places.try_emplace(CleDe(nom), s.Valeurs.size());
  if (nouvelle)
    s.Valeurs.push_back(TValeurReglage{std::string(nom), std::string(valeur)});
  else
    s.Valeurs[it->second].Valeur = valeur;
}

// Escapes: a backslash, the line ends and NUL in names and values; in names
// also "=" and a first character that would read as a section or a comment.
std::string Echapper(std::string_view texte, bool nom) {
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    switch (c) {
      case '\\':
        r += "\\\\";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        r += "\\r";
        break;
      case '\0':
        r += "\\0";
        break;
      default:
        if (nom && (c == '=' || (i == 0 && (c == '[' || c == ';' || c == '#')))) r += '\\';
        r += c;
    }
  }
  return r;
}

// Reads an escaped text up to the end, or up to the first unescaped "="
// when `fin` is given (which then receives the position after it).
std::string Desechapper(std::string_view ligne, std::size_t* fin) {
  std::string r;
  std::size_t i = 0;
  for (; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (c == '\\' && i + 1 < ligne.size()) {
      const char d = ligne[++i];
      r += d == 'n' ? '\n' : d == 'r' ? '\r' : d == '0' ? '\0' : d;
    } else if (fin && c == '=') {
      *fin = i + 1;
      return r;
    } else {
      r += c;
    }
  }
  if (fin) *fin = std::string_view::npos;
  return r;
}

enum class TLecture { Absent, Lu, Illisible };

// The bytes of the file.
TLecture LireOctets(const std::string& fichier, std::string& octets) {
  octets.clear();
  const int fd = open(PagesDeCode::AnsiVersUtf8(fichier).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? TLecture::Absent : TLecture::Illisible;
  bool ok = true;
  std::size_t lus = 0;
  octets.resize(4096);
  for (;;) {
    if (lus == octets.size()) octets.resize(2 * octets.size());
    const ssize_t n = read(fd, octets.data() + lus, octets.size() - lus);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    lus += static_cast<std::size_t>(n);
  }
  close(fd);
  octets.resize(lus);
  return ok ? TLecture::Lu : TLecture::Illisible;
}

void Analyser(std::string_view texte, TContenuReglages& contenu) {
  contenu = TContenuReglages();
  if (texte.rfind("\xEF\xBB\xBF", 0) == 0)
    texte.remove_prefix(3);  // a byte-order mark left by an editor

  TSectionReglages* courante = nullptr;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    std::string_view utf8 = texte.substr(0, fin);
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
    if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);
    const std::string ligne = PagesDeCode::Utf8VersAnsi(utf8);
    if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#') continue;
    if (ligne[0] == '[') {
      const auto fermante = ligne.rfind(']');
      courante = fermante == std::string::npos || fermante == 0
                     ? nullptr
                     : &contenu.SectionCreee(ligne.substr(1, fermante - 1));
      continue;
    }
    if (!courante) continue;
    std::size_t apres = 0;
    std::string nom = Desechapper(ligne, &apres);
    if (apres == std::string_view::npos) continue;  // not a "name=value" line
    Fixer(*courante, nom, Desechapper(std::string_view(ligne).substr(apres), nullptr));
  }
}

// The last file read, its bytes and what they gave. Every read of a value
// reads the file again, since another process of the program or an editor
// may have replaced it; only when its bytes differ from the last ones is
// it analysed again. The bytes decide, not the file's times: a file
// rewritten within the time step of the file system keeps its times.
// Guarded by VerrouProcessus.
struct TDerniereLecture {
  std::string Fichier;
  std::string Octets;
  TContenuReglages Contenu;
  bool Valide = false;
};

TDerniereLecture& DerniereLecture() {
  static TDerniereLecture d;
  return d;
}

// The content of the file (nil unless it was read), valid until the next
// call; the caller holds VerrouProcessus.
TLecture Charger(const std::string& fichier, const TContenuReglages*& contenu) {
  contenu = nullptr;
  TDerniereLecture& d = DerniereLecture();
  std::string octets;
  const TLecture lecture = LireOctets(fichier, octets);
  if (lecture != TLecture::Lu) return lecture;
  if (!d.Valide || d.Fichier != fichier || d.Octets != octets) {
    d.Valide = false;
    Analyser(octets, d.Contenu);
    d.Fichier = fichier;
    d.Octets = std::move(octets);
    d.Valide = true;
  }
  contenu = &d.Contenu;
  return TLecture::Lu;
}

std::string EnTexte(const TContenuReglages& contenu) {
  std::string r;
  for (const TSectionReglages& s : contenu.Sections) {
    if (!r.empty()) r += '\n';
    r += "[" + s.Chemin + "]\n";
    for (const TValeurReglage& v : s.Valeurs)
      r += Echapper(v.Nom, true) + "=" + Echapper(v.Valeur, false) + "\n";
  }
  return PagesDeCode::AnsiVersUtf8(r);
}

bool EcrireTout(int fd, const std::string& texte) {
  std::size_t ecrit = 0;
  while (ecrit < texte.size()) {
    const ssize_t n = write(fd, texte.data() + ecrit, texte.size() - ecrit);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    ecrit += static_cast<std::size_t>(n);
  }
  return true;
}

// Replaces the file at once: the new text goes to a temporary file beside it,
// is flushed to disk, then renamed over the file (and the folder flushed so
// that the rename itself survives a crash).
bool Enregistrer(const std::string& fichier, const TContenuReglages& contenu) {
  const std::string systeme = PagesDeCode::AnsiVersUtf8(fichier);
  const std::string temporaire = systeme + ".tmp";
  const int fd = open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool ok = EcrireTout(fd, EnTexte(contenu)) && fsync(fd) == 0;
  if (close(fd) != 0 || !ok || rename(temporaire.c_str(), systeme.c_str()) != 0) {
    unlink(temporaire.c_str());
    return false;
  }
  const std::string dossier = PagesDeCode::AnsiVersUtf8(FIO::Dossier(fichier));
  const int d = open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    fsync(d);
    close(d);
  }
  return true;
}

// The lock that makes each read-modify-write of the file whole, between
// threads and between processes (a lock file beside it, since the file itself
// is replaced).
class TVerrouReglages {
 public:
  explicit TVerrouReglages(const std::string& fichier) {
    fd_ = open((PagesDeCode::AnsiVersUtf8(fichier) + ".verrou").c_str(),
               O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~TVerrouReglages() {
    if (fd_ >= 0) close(fd_);  // releases the lock
  }
  TVerrouReglages(const TVerrouReglages&) = delete;
  TVerrouReglages& operator=(const TVerrouReglages&) = delete;
  bool Tenu() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::mutex& VerrouProcessus() {
  static std::mutex m;
  return m;
}

struct TEtatRegistre {
  std::mutex Verrou;
  std::string Fichier;  // empty: the default
  std::unique_ptr<TRegistre> Objet;
  std::string CheminCle;
  int NombreBases = 5;
  // The option flags read so far.
  std::map<std::string, bool, std::less<>> Options;
};

TEtatRegistre& Etat() {
  static TEtatRegistre e;
  return e;
}

TRegistre& Reg() {
  TEtatRegistre& e = Etat();
  if (!e.Objet) e.Objet = std::make_unique<TRegistre>();
  return *e.Objet;
}

std::string Guillemets(std::string_view texte) { return "\"" + std::string(texte) + "\""; }

}  // namespace

void TRegistre::EcrireValeurs(std::string_view cheminCle,
                              const std::vector<std::pair<std::string, std::string>>& valeurs) {
  Erreur = true;
  TexteErreur = "CreateKey failed for path " + Guillemets(cheminCle);
  if (cheminCle.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return;
  const std::string fichier = Registre::FichierReglages();
  if (fichier.empty()) return;  // no home folder: no place for the settings
  std::lock_guard<std::mutex> verrouProcessus(VerrouProcessus());
  if (!FIO::CreerRepertoires(FIO::Dossier(fichier))) return;
  TVerrouReglages verrou(fichier);
  if (!verrou.Tenu()) return;
  const TContenuReglages* lu = nullptr;
  if (Charger(fichier, lu) == TLecture::Illisible) return;
  TContenuReglages contenu = lu ? *lu : TContenuReglages();
  TSectionReglages& section = contenu.SectionCreee(cheminCle);
  for (const auto& [nom, valeur] : valeurs) Fixer(section, nom, valeur);
  if (!Enregistrer(fichier, contenu)) {
    TexteErreur = "RegSetValueEx failed for path " + Guillemets(cheminCle) + " key " +
                  Guillemets(valeurs.empty() ? std::string() : valeurs.front().first);
    return;
  }
  Erreur = false;
  TexteErreur.clear();
}

void TRegistre::EcrireValeur(std::string_view cheminCle, std::string_view nomValeur,
                             std::string_view valeur) {
  EcrireValeurs(cheminCle, {{std::string(nomValeur), std::string(valeur)}});
}

void TRegistre::LireValeur(std::string_view cheminCle, std::string_view nomValeur,
                           std::string& valeur) {
  valeur.clear();
  Erreur = true;
  const std::string fichier = Registre::FichierReglages();
  std::lock_guard<std::mutex> verrouProcessus(VerrouProcessus());
  const TContenuReglages* contenu = nullptr;
  const TSectionReglages* section = nullptr;
  if (Charger(fichier, contenu) == TLecture::Lu) section = contenu->Section(cheminCle);
  if (!section) {
    TexteErreur = "OpenKey failed for path " + Guillemets(cheminCle);
    return;
  }
  const TValeurReglage* v = Chercher(*section, nomValeur);
  if (!v || v->Valeur.size() > kLongueurMaximaleValeur) {
    TexteErreur = "Key " + Guillemets(nomValeur) + " not found in path " + Guillemets(cheminCle);
    return;
  }
  valeur = v->Valeur;
  Erreur = false;
  TexteErreur.clear();
}

namespace Registre {

std::string FichierReglages() {
  TEtatRegistre& e = Etat();
  {
    std::lock_guard<std::mutex> verrou(e.Verrou);
    if (!e.Fichier.empty()) return e.Fichier;
  }
  // Without a home folder there is no place for the settings: nothing is
  // written (the writes fail), rather than a file in whatever the current
  // folder happens to be.
  const std::string base = FIO::DossierXdg("XDG_CONFIG_HOME", ".config");
  if (base.empty()) return std::string();
  return FIO::JoindreChemin(FIO::JoindreChemin(base, "corvane"), "registre.ini");
}

void DefinirFichierReglages(std::string_view chemin) {
  TEtatRegistre& e = Etat();
  std::lock_guard<std::mutex> verrou(e.Verrou);
  e.Fichier = chemin;
  e.Options.clear();
}

void Initialiser(Version::TFournisseurVersion fournisseur) {
  TEtatRegistre& e = Etat();
  e.Objet = std::make_unique<TRegistre>();
  TypeVersion v{};
  if (fournisseur) fournisseur(v);
  e.CheminCle = "Software\\Corvane\\" + v.Nom.str() + "\\" + std::to_string(v.Version) + "." +
                std::to_string(v.SousVersion) + "\\";
  {
    std::lock_guard<std::mutex> verrou(e.Verrou);
    e.Options.clear();
  }
  LireNombreBases();
}

void Terminer() { Etat().Objet.reset(); }

void Finaliser() {
  Terminer();
  Etat().CheminCle.clear();
  std::lock_guard<std::mutex> verrou(Etat().Verrou);
  Etat().Options.clear();
}

TRegistre* Objet() { return Etat().Objet.get(); }

const std::string& CheminCle() { return Etat().CheminCle; }

namespace {

std::string Cle(std::string_view sousCle) { return CheminCle() + std::string(sousCle); }

// Whether the program's key path is built (by Initialiser): a write before it
// would go to a section without the program's key, which no read finds. Such
// a write is a fault of its caller: refused, and stopped in the test build.
bool EcritureAdmise() {
  ZEM_ASSERT_MSG(!CheminCle().empty(), "a setting written before Registre::Initialiser");
  return !CheminCle().empty();
}

std::string NomBase(int n) { return "Base " + std::to_string(n); }

// A value of the key; false when it cannot be read.
bool Lire(std::string_view sousCle, std::string_view nom, std::string& valeur) {
  TRegistre& r = Reg();
  r.LireValeur(Cle(sousCle), nom, valeur);
  return !r.Erreur;
}

}  // namespace

void EcrireSession(std::string_view nom, std::string_view valeur) {
  if (!EcritureAdmise()) return;
  Reg().EcrireValeur(Cle("Session"), nom, valeur);
}

std::string LireSession(std::string_view nom) {
  std::string valeur;
  Lire("Session", nom, valeur);
  return valeur;
}

std::string LireBaseRecente(int n) { return LireSession(NomBase(n)); }

void MemoriserBaseRecente(std::string_view fichier) {
  if (!EcritureAdmise()) return;
  // The shift reads the entries from the top, each moving down by one, and
  // stops at the first missing or empty entry or at the file's own; all the
  // changes then go to the settings in one replacement.
  const std::string cle = MinusculesAnsi(fichier);
  std::vector<std::pair<std::string, std::string>> ecritures;
  std::string precedent;
  for (int i = 1; i <= MaximumBasesRecentes; ++i) {
    std::string courant;
    const bool lu = Lire("Session", NomBase(i), courant);
    const bool arret = !lu || courant.empty() || MinusculesAnsi(courant) == cle;
    if (i > 1) ecritures.emplace_back(NomBase(i), precedent);
    if (arret) break;
    precedent = std::move(courant);
  }
  ecritures.emplace_back(NomBase(1), std::string(fichier));
  Reg().EcrireValeurs(Cle("Session"), ecritures);
}

void RemplacerBasesRecentes(const std::vector<std::string>& fichiers) {
  if (!EcritureAdmise()) return;
  std::vector<std::pair<std::string, std::string>> ecritures;
  for (int n = 1; n <= MaximumBasesRecentes; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (i < fichiers.size()) {
      ecritures.emplace_back(NomBase(n), fichiers[i]);
      continue;
    }
    std::string ancien;
    if (!Lire("Session", NomBase(n), ancien) || ancien.empty()) break;
    ecritures.emplace_back(NomBase(n), std::string());
  }
  if (!ecritures.empty()) Reg().EcrireValeurs(Cle("Session"), ecritures);
}

namespace {

std::string NomDossierArchivage(int n) { return "Dossier archivage " + std::to_string(n); }

}  // namespace

std::vector<std::string> DossiersArchivage() {
  int n = 0;
  if (!TryStrToInt(LireSession("NombreDossiersArchivage"), n)) return {};
  std::vector<std::string> dossiers;
  for (int i = 1; i <= std::min(n, MaximumDossiersArchivage); ++i)
    dossiers.push_back(LireSession(NomDossierArchivage(i)));
  return dossiers;
}

void AjouterDossierArchivage(std::string_view dossier) {
  if (!EcritureAdmise()) return;
  const std::vector<std::string> dossiers = DossiersArchivage();
  if (dossiers.size() >= static_cast<std::size_t>(MaximumDossiersArchivage)) return;
  const std::string cle = MinusculesAnsi(dossier);
  for (const std::string& d : dossiers)
    if (MinusculesAnsi(d) == cle) return;
  const int n = static_cast<int>(dossiers.size()) + 1;
  Reg().EcrireValeurs(Cle("Session"), {{NomDossierArchivage(n), std::string(dossier)},
                                       {"NombreDossiersArchivage", std::to_string(n)}});
}

std::string FichierParDefaut(std::string_view extension, std::string_view dossier) {
  std::string ext(extension);
  if (ext.empty() || ext[0] != '.') ext.insert(0, ".");
  std::string nom;
  if (!Lire("Session", NomBase(1), nom)) {
    nom = FIO::DossierProgramme() + std::string(dossier) + "*" + ext;
  } else if (ComparerTexteLocale(FIO::Extension(nom), ext, true) != 0 && !FIO::EntreeExiste(nom)) {
    nom = FIO::Dossier(nom) + "*" + ext;
  }
  const std::string dossierNom = FIO::Dossier(nom);
  std::error_code ec;
  if (dossierNom.empty() || !std::filesystem::is_directory(FIO::VersChemin(dossierNom), ec))
    nom = "*" + ext;
  return nom;
}

int NombreBases() { return Etat().NombreBases; }

void FixerNombreBases(int nombre) { Etat().NombreBases = nombre; }

void LireNombreBases() {
  const std::string texte = LireSession("NombreBasesMemorisees");
  int n = 0;
  if (texte.empty()) {
    Etat().NombreBases = 5;
    EcrireSession("NombreBasesMemorisees", "5");
  } else if (TryStrToInt(texte, n) && n >= 0 && n <= MaximumBasesRecentes) {
    Etat().NombreBases = n;
  } else {
    Etat().NombreBases = 5;  // a damaged setting must not stop the program
  }
}

void EcrireNombreBases() { EcrireSession("NombreBasesMemorisees", std::to_string(NombreBases())); }

bool OptionProgramme(std::string_view nom) { return OptionProgramme(nom, false); }

bool OptionProgramme(std::string_view nom, bool parDefaut) {
  // Before the program's key path is built there are no settings to read.
  if (CheminCle().empty()) return parDefaut;
  TEtatRegistre& e = Etat();
  {
    std::lock_guard<std::mutex> verrou(e.Verrou);
    if (const auto it = e.Options.find(nom); it != e.Options.end()) return it->second;
  }
  std::string texte;
  const bool active = Lire("Options", nom, texte) ? texte == "1" : parDefaut;
  std::lock_guard<std::mutex> verrou(e.Verrou);
  e.Options.insert_or_assign(std::string(nom), active);
  return active;
}

void FixerOptionProgramme(std::string_view nom, bool valeur) {
  if (!EcritureAdmise()) return;
  TEtatRegistre& e = Etat();
  {
    std::lock_guard<std::mutex> verrou(e.Verrou);
    e.Options.insert_or_assign(std::string(nom), valeur);
  }
  Reg().EcrireValeur(Cle("Options"), nom, valeur ? "1" : "0");
}

void RestaurerFenetre(IFenetrePlacement& fenetre) {
  int bornes[4] = {fenetre.Left(), fenetre.Top(), fenetre.Width(), fenetre.Height()};
  const char* noms[4] = {"Left", "Top", "Width", "Height"};
  for (int i = 0; i < 4; ++i) {
    std::string texte;
    int v = 0;
    if (Lire("Main Window", noms[i], texte) && TryStrToInt(texte, v)) bornes[i] = v;
  }
  std::string pleinEcran;
  const bool lu = Lire("Main Window", "FullSize", pleinEcran);
  fenetre.Placer(bornes[0], bornes[1], bornes[2], bornes[3]);
  if (!(lu && pleinEcran == "0")) fenetre.Maximiser();
}

void SauverFenetre(const IFenetrePlacement& fenetre) {
  if (!EcritureAdmise()) return;
  const bool maximisee = fenetre.EstMaximisee();
  std::vector<std::pair<std::string, std::string>> valeurs = {{"FullSize", maximisee ? "1" : "0"}};
  if (!maximisee)
    valeurs.insert(valeurs.end(), {{"Top", std::to_string(fenetre.Top())},
                                   {"Left", std::to_string(fenetre.Left())},
                                   {"Height", std::to_string(fenetre.Height())},
                                   {"Width", std::to_string(fenetre.Width())}});
  Reg().EcrireValeurs(Cle("Main Window"), valeurs);
}

}  // namespace Registre

}  // namespace zem
