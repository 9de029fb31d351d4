/*
 * Publishes timetables as GIF pictures in one folder per kind of resource, and keeps those folders
 * in step with the base. The file name is the link between disk and data: it is built from the
 * resource's encoded name, the image kind and two dates, and is later parsed back to find the
 * resource, the weeks and the period. Loading a kind scans its folder and fills one in-memory
 * table, ImagesPublication, whose current record also serves as the buffer being filled. The paths
 * are shared globals that InitialiserCheminsPublication computes from the stored root page, so
 * they must be set before a picture is named, written or deleted. Changing the root page copies or
 * moves the published files first and stores the new path only if that succeeded.
 */
#include "publish/web/WinHTML.h"

#include <QImage>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/noyau/WinAffichage.h"
#include "framework/Domaine.h"
#include "framework/EntiteHtml.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "print/framework/VclQrReport.h"
#include "store/Comparai.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Xi.h"

namespace zem::WinHTML {

namespace {

namespace fs = std::filesystem;

// Dictionary keys with their built-in French text, registered by Initialiser. The two texts with
// "%s" receive the new path first, then the path that stays in force, in the order TraduireFormat
// is called with.
const Traduction::TTexte Textes[] = {
    {"WinWebProfesseurs", "Professeurs"},
    {"WinWebProfesseur", "professeur"},
    {"WinWebUnProfesseur", "un professeur"},
    {"WinWebClasses", "Classes"},
    {"WinWebClasse", "classe"},
    {"WinWebUneClasse", "une classe"},
    {"WinWebSalles", "Salles"},
    {"WinWebSalle", "salle"},
    {"WinWebUneSalle", "une salle"},
    {"WinWebElevesSansAccent", "Eleves"},
    {"WinWebElevesAccentues", "Élèves"},
    {"WinWebEleve", "élève"},
    {"WinWebUnEleve", "un élève"},
    {"WinWebSessionsMin", "sessions"},
    {"WinWebSessions", "Sessions"},
    {"WinWebSession", "session"},
    {"WinWebUneSession", "une session"},
    {"WinWebJanvier", "janvier"},
    {"WinWebFevrier", "février"},
    {"WinWebMars", "mars"},
    {"WinWebAvril", "avril"},
    {"WinWebMai", "mai"},
    {"WinWebJuin", "juin"},
    {"WinWebJuillet", "juillet"},
    {"WinWebAout", "août"},
    {"WinWebSeptembre", "septembre"},
    {"WinWebOctobre", "octobre"},
    {"WinWebNovembre", "novembre"},
    {"WinWebDecembre", "décembre"},
    {"WinWebDu", "Du"},
    {"WinWebAu", "Au"},
    {"WinHTMLErreurCreationRepertoire",
     "Le répertoire de publication des pages Web n'a pas pu être créé."},
    {"WinHTMLCopie",
     "Voulez-vous copier les pages Web déjà publiées dans le nouveau répertoire ?"},
    {"WinHTMLEchecCopie",
     "Les pages Web n'ont pas pu être copiées vers %s : le fichier racine reste %s."},
    {"WinHTMLEchecDeplacement",
     "Le fichier racine n'a pas pu être déplacé vers %s : il reste %s."},
    {"WinHTMLEnregistrerRacineHTML", "Fichier racine des pages Web"},
    {"WinHTMLFichiersHTML", "Pages Web (*.htm, *.html)"},
};

using Traduction::Traduire;

// What distinguishes one kind of publication: the key of its folder name with the French name to
// fall back on, two label keys, and the widths of its frames.
struct TGenre {
  const char* CleDossier;
  const char* DossierFrancais;
  const char* CleSingulier;
  const char* CleIndefini;
  const char* Largeurs;
};
// Indexed directly by the publication kind, so the rows must stay in the order of the kinds'
// values. Sessions give the whole width to the first frame.
constexpr TGenre Genres[NombreGenresPublication] = {
    {"WinWebProfesseurs", "Professeurs", "WinWebProfesseur", "WinWebUnProfesseur", "50%,50%"},
    {"WinWebClasses", "Classes", "WinWebClasse", "WinWebUneClasse", "50%,50%"},
    {"WinWebSalles", "Salles", "WinWebSalle", "WinWebUneSalle", "50%,50%"},
    {"WinWebElevesSansAccent", "Eleves", "WinWebEleve", "WinWebUnEleve", "50%,50%"},
    {"WinWebSessionsMin", "sessions", "WinWebSession", "WinWebUneSession", "100%,0%"},
};

// Indexed by month minus one: March, month 3, reads entry 2.
constexpr const char* ClesMois[] = {
    "WinWebJanvier", "WinWebFevrier", "WinWebMars",      "WinWebAvril",
    "WinWebMai",     "WinWebJuin",    "WinWebJuillet",   "WinWebAout",
    "WinWebSeptembre", "WinWebOctobre", "WinWebNovembre", "WinWebDecembre"};

// One millisecond: what "changed later" must exceed.
constexpr double UneMilliseconde = 1.0 / 86400000.0;

// Lowers ASCII letters only and leaves other bytes alone, whatever the locale. That is enough for
// picture names, since EncoderNomFichier writes accented letters as digits.
std::string Minuscules(std::string_view t) {
  std::string r(t);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// Ignores the case of ASCII letters only; accented characters must match byte for byte.
bool EgalSansCasse(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Minuscules(a) == Minuscules(b);
}

// ASCII letters and digits only, so the bytes of an accented letter are refused and end up escaped
// in file names.
bool EstAlphaNum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A folder name taken from the dictionary, or its built-in French name.
std::string DossierSur(const char* cle, const char* francais) {
  // A translation becomes part of a path here, so one that holds a separator, or is empty, gives
  // way to the French name.
  const std::string t = Traduire(cle);
  return EstNomDossierSimple(t) ? t : std::string(francais);
}

// The name cut at each "_" into at most four parts (the last takes the rest).
std::vector<std::string> Parties(std::string_view reste) {
  std::vector<std::string> p;
  std::size_t debut = 0;
  while (p.size() < 3) {
    // Three cuts at most. "3a___zem" gives "3a", "", "" and "zem": the empty parts count, which
    // keeps the image kind in the fourth place.
    const std::size_t i = reste.find('_', debut);
    if (i == std::string_view::npos) break;
    p.emplace_back(reste.substr(debut, i - debut));
    debut = i + 1;
  }
  p.emplace_back(reste.substr(debut));
  // Short names are padded with empty parts, so callers can read p[0] to p[3] without checking the
  // size.
  p.resize(4);
  return p;
}

fs::path Chemin(std::string_view nom) { return FIO::VersChemin(nom); }

// The error-code overload keeps a failed access from throwing; such a path simply counts as
// absent.
bool Existe(const std::string& nom) {
  std::error_code e;
  return fs::exists(Chemin(nom), e);
}

bool EstDossier(const std::string& nom) {
  std::error_code e;
  return fs::is_directory(Chemin(nom), e);
}

// False also when there was nothing to delete, because fs::remove reports whether it removed
// something.
bool Supprimer(const std::string& nom) {
  std::error_code e;
  return fs::remove(Chemin(nom), e) && !e;
}

// Replaces a file already at the destination; the folder must exist beforehand.
bool Copier(const std::string& source, const std::string& destination) {
  std::error_code e;
  fs::copy_file(Chemin(source), Chemin(destination), fs::copy_options::overwrite_existing, e);
  return !e;
}

// The entries of a folder (names only), files or folders.
std::vector<std::string> Entrees(const std::string& dossier, bool dossiers) {
  std::vector<std::string> r;
  std::error_code e;
  // A missing or unreadable folder gives an empty list, not an error. The names are gathered
  // before the caller acts, so callers may delete files while going through the result.
  for (fs::directory_iterator i(Chemin(dossier), e), fin; !e && i != fin; i.increment(e)) {
    std::error_code e2;
    if (i->is_directory(e2) != dossiers) continue;
    r.push_back(FIO::DepuisChemin(i->path().filename()));
  }
  // The file system promises no order; sorting makes the result the same from one run to the next.
  std::sort(r.begin(), r.end());
  return r;
}

std::string SansExtension(const std::string& nom) {
  const std::string e = FIO::Extension(nom);
  return nom.substr(0, nom.size() - e.size());
}

// Shows a message with the single OK button. Buttons are passed as a bit set, hence the shift.
void Message(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation,
                               BoutonsDeValeur(static_cast<std::uint8_t>(1u << mdbOk)));
}

// Looks at the course the current walk stands on. The margin keeps two times that differ only by
// rounding from counting as a change, and no current course counts as unchanged.
bool CoursCourantModifieApres(TDateTime reference) {
  const TCours* c = WinCours::Unite().Tampon();
  return c && c->DerniereModif > reference + UneMilliseconde;
}

// A course of the resource within the weeks changed later (the action may
// also look at the course's absence records).
bool CoursDeRessourceModifies(std::uint8_t genre, std::uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines,
                              const std::function<bool()>& action) {
  return WinRelationCoursRessource::ParcourirCoursDeRessource(
      genre, ressource, 0, [&](void*) { return action(); }, nullptr, false, false, false,
      semaines);
}

// The resources of the kind's record whose courses tell whether its
// pictures changed: a student's classes and parts, else the resource and
// those linked to it.
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesDeLImage(
    const TImagePublication& image) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> r;
  // Returns false on purpose: the walk must go on until it has listed every resource.
  const auto ajouter = [&](TInfosRessourceParcourue& infos) {
    r.emplace_back(static_cast<std::uint8_t>(infos.Genre), infos.Numero);
    return false;
  };
  if (image.GenrePublication == GenreEleves) {
    TGardePosition garde(WinEleve::Unite());
    // A student who is no longer there has no resources, so no course can mark the picture as
    // changed.
    if (!WinEleve::Unite().AllerA(image.Ressource)) return r;
    WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(TGenreRessource::Classe, ajouter,
                                                             nullptr);
    WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(TGenreRessource::PartieDeClasse,
                                                             ajouter, nullptr);
    // And the groups made of those classes and parts.
    WinParcoursRessource::TLiens groupes;
    groupes.Groupes = true;
    // A copy is walked because the callback appends to r, which could reallocate it and invalidate
    // the iterators of the loop.
    const auto siennes = r;
    for (const auto& [genre, numero] : siennes)
      WinParcoursRessource::ParcourirRessourcesLieesDe(
          static_cast<TGenreRessource>(genre), numero,
          [&](TInfosRessourceParcourue& infos) {
            // Two classes or parts can lead to the same group; it is kept once so that its courses
            // are not examined twice.
            const std::pair p{static_cast<std::uint8_t>(infos.Genre), infos.Numero};
            if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
            return false;
          },
          nullptr, groupes);
    return r;
  }
  const auto genre =
      static_cast<TGenreRessource>(GenreRessourceDuGenrePublication(image.GenrePublication));
  // Courses may be attached to a part, to the enclosing resource or to a group, and still show on
  // this resource's picture, so the three kinds of link are followed.
  WinParcoursRessource::TLiens liens;
  liens.Membres = true;
  liens.Englobant = true;
  liens.Groupes = true;
  WinParcoursRessource::ParcourirRessourcesLieesDe(genre, image.Ressource, ajouter, nullptr,
                                                   liens);
  // Makes sure the resource itself is in the list, whether or not the walk of its links reported
  // it.
  if (std::find(r.begin(), r.end(),
                std::pair{static_cast<std::uint8_t>(genre), image.Ressource}) == r.end())
    r.emplace_back(static_cast<std::uint8_t>(genre), image.Ressource);
  return r;
}

}  // namespace

// ---- Kinds

bool EstNomDossierSimple(std::string_view nom) {
  // Refuses what could make a joined path leave the publication folder: "..", separators, and the
  // colon of a drive.
  if (nom.empty() || nom == "." || nom == "..") return false;
  for (const char c : nom)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

// An unknown kind gives an empty name, so the table is never read past its end.
std::string RepertoireGenre(std::uint8_t genre) {
  if (genre >= NombreGenresPublication) return {};
  return DossierSur(Genres[genre].CleDossier, Genres[genre].DossierFrancais);
}

std::string LibelleGenre(std::uint8_t genre) { return RepertoireGenre(genre); }

std::string LibelleSingulier(std::uint8_t genre) {
  return genre < NombreGenresPublication ? Traduire(Genres[genre].CleSingulier) : std::string();
}

std::string LibelleIndefini(std::uint8_t genre) {
  return genre < NombreGenresPublication ? Traduire(Genres[genre].CleIndefini) : std::string();
}

std::string LargeursCadres(std::uint8_t genre) {
  return genre < NombreGenresPublication ? Genres[genre].Largeurs : "";
}

// Gives the resource kind used by the course walks. Students and sessions also fall to 0, the
// value for teachers, so callers must deal with those two before relying on the result.
std::uint8_t GenreRessourceDuGenrePublication(std::uint8_t genre) {
  if (genre == GenreClasses) return 2;
  if (genre == GenreSalles) return 4;
  return 0;
}

std::uint8_t GenrePublicationDeListe(std::uint8_t genreListe, std::uint8_t genreRessource) {
  // The high bit of the list kind is dropped before the choice: 0x83 is treated as 3.
  switch (genreListe & 0x7F) {
    case 3: return GenreClasses;
    case 4: return GenreEleves;
    case 6: return GenreSalles;
    case 10: return GenreSessions;
    // This list kind serves several resources, so the resource on display decides, with teachers
    // as the fallback.
    case 7:
      if (genreRessource == 2) return GenreClasses;
      if (genreRessource == 4) return GenreSalles;
      return GenreProfesseurs;
    default: return GenreProfesseurs;
  }
}

std::uint8_t GenrePublicationCourant() {
  return GenrePublicationDeListe(WinAffichage::GenreListeCourante(),
                                 WinAffichage::GenreRessourceAffichee);
}

// The order of the tests decides: the council planning wins over the grid, and an updated grid
// counts as a week only when it is not zoomed.
std::uint8_t GenreImageCourant() {
  const WinAffichage::TEtatAffichages& e = WinAffichage::EtatAffichages;
  if (e.PlanningConseils) return ImageConseil;
  if (e.GrilleActualisee && !e.GrilleZoom) return ImageSemaine;
  return ImagePeriode;
}

// The inverse of GenreImageDeSuffixe; a new image kind needs its suffix in both, or its files will
// be written but not recognised again.
std::string SuffixeGenreImage(std::uint8_t genre) {
  switch (genre) {
    case ImagePeriode: return "zem";
    case ImageSemaine: return "sem";
    case ImageConseil: return "cons";
    default: return {};
  }
}

std::uint8_t GenreImageDeSuffixe(std::string_view suffixe) {
  const std::string s = Minuscules(suffixe);
  // A name without a suffix counts as a period picture. An unknown suffix gives 0, which the name
  // parsers take as "not a picture of the publication".
  if (s.empty() || s == "zem") return ImagePeriode;
  if (s == "sem") return ImageSemaine;
  if (s == "cons") return ImageConseil;
  return 0;
}

// ---- Names

std::string EncoderNomFichier(std::string_view texte) {
  // Each other byte becomes its decimal code between two "@": "3 A" gives "3@32@A". The "_" is
  // escaped as "@95@", so an underscore in a finished name can only be a separator, and "@" itself
  // becomes "@64@", which keeps the decoding unambiguous.
  std::string r;
  r.reserve(texte.size());
  for (const char c : texte) {
    if (EstAlphaNum(c)) {
      r += c;
    } else {
      r += '@';
      r += std::to_string(static_cast<unsigned char>(c));
      r += '@';
    }
  }
  return r;
}

std::string DecoderNomFichier(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '@') {
      const std::size_t fin = texte.find('@', i + 1);
      // Accepts one to three digits between the signs: for "@195@" the closing sign is 4 places
      // after the opening one.
      if (fin != std::string_view::npos && fin > i + 1 && fin - i <= 4) {
        int code = 0;
        bool chiffres = true;
        for (std::size_t j = i + 1; j < fin; ++j) {
          if (texte[j] < '0' || texte[j] > '9') chiffres = false;
          code = code * 10 + (texte[j] - '0');
        }
        // A code that is not a number or does not fit a byte is no escape: the "@" is kept as it
        // is and reading resumes at the next character.
        if (chiffres && code < 256) {
          r += static_cast<char>(code);
          // Stands on the closing "@", which the loop's increment then skips, so it is not taken
          // for the start of another escape.
          i = fin;
          continue;
        }
      }
    }
    r += texte[i];
  }
  return r;
}

// Six digits, zero-padded, with the century dropped: 5 March 2031 gives "050331". DateDeJJMMAA has
// to guess the century back.
std::string DateEnJJMMAA(TDateTime date) {
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  char t[8];
  const auto deux = [](char* p, int v) {
    p[0] = static_cast<char>('0' + v / 10 % 10);
    p[1] = static_cast<char>('0' + v % 10);
  };
  deux(t, j);
  deux(t + 2, m);
  deux(t + 4, a % 100);
  return std::string(t, 6);
}

// Leaves false for a wrong length, a non-digit or a day that does not exist, the last being judged
// by TryEncodeDate.
bool DateDeJJMMAA(std::string_view texte, TDateTime& date) {
  if (texte.size() != 6) return false;
  int v[3] = {};
  for (int k = 0; k < 3; ++k) {
    const char a = texte[static_cast<std::size_t>(2 * k)];
    const char b = texte[static_cast<std::size_t>(2 * k + 1)];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    v[k] = (a - '0') * 10 + (b - '0');
  }
  int cette = 0, m = 0, j = 0;
  DecodeDate(Date(), cette, m, j);
  // The year of the window [this year - 50, this year + 49] ending in yy.
  int annee = (cette - 50) - (cette - 50) % 100 + v[2];
  if (annee < cette - 50) annee += 100;
  return TryEncodeDate(annee, v[1], v[0], date);
}

std::string DatesEntre(TDateTime debut, TDateTime fin) {
  return DateEnJJMMAA(debut) + "_" + DateEnJJMMAA(fin);
}

std::string DatesDePeriode(std::uint32_t periode) {
  TypeDomaineHebdomadaire s{};
  if (const TPeriode* p = WinPeriode::Unite().Vue().Si(periode)) s = p->DomainePeriode;
  // An unknown period, or one without weeks, is treated as the whole year, so that a picture
  // always gets two dates.
  if (s.Vide()) s = TypeDomaineHebdomadaire::Plein();
  // A period is published within the school year: the whole-year period
  // (every week of the calendar) would otherwise end after the year and its
  // picture be left out of the pages.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime premier = infos.DateDebutAnnee;
  const int a = TMethodesDomaine::PremiereSemaine(s);
  int b = a;
  // Looks for the last week from the end; gaps inside the period do not show in its dates.
  for (int n = 52; n >= 1; --n)
    if (s.Contient(n)) {
      b = n;
      break;
    }
  // Weeks count from 1 and last seven days. For weeks 3 to 5, the start is day 14 after the first
  // day of the year and the end is 7 * 4 + 6, day 34.
  const TDateTime fin = premier + 7.0 * (b - 1) + 6;
  // The end is capped only if the year's last day is after its first, so an unset end of year does
  // not produce an end before the start.
  return DatesEntre(premier + 7.0 * (a - 1),
                    infos.DateFinAnnee > premier ? std::min(fin, infos.DateFinAnnee) : fin);
}

namespace {
std::string TexteDateWeb(TDateTime d) {
  int a = 0, m = 0, j = 0;
  DecodeDate(d, a, m, j);
  // Day without a leading zero, month name, two-digit year with one, as in "5 mars 07". The month
  // goes through the US-ASCII code page (20127) since the text is meant for HTML.
  const int aa = a % 100;
  return std::to_string(j) + " " + Traduction::TraduireEnHtml(ClesMois[m - 1], 20127) + " " +
         (aa < 10 ? "0" : "") + std::to_string(aa);
}
}  // namespace

std::string LibellePeriodeDates(std::string_view dates) {
  TDateTime d1 = 0, d2 = 0;
  // Expects exactly six digits, "_" and six digits, 13 characters. Anything else, or an impossible
  // date, gives an empty label.
  if (dates.size() != 13 || dates[6] != '_' || !DateDeJJMMAA(dates.substr(0, 6), d1) ||
      !DateDeJJMMAA(dates.substr(7, 6), d2))
    return {};
  return Traduire("WinWebDu") + " " + TexteDateWeb(d1) + " " + Traduire("WinWebAu") + " " +
         TexteDateWeb(d2);
}

// Week 3 starts 14 days after the first day of the school year and ends on day 20. Unlike
// DatesDePeriode, the end is not capped to the school year.
std::string LibelleSemaine(int semaine) {
  const TDateTime lundi =
      WinPreference::InfosBaseCourante().DateDebutAnnee + 7.0 * (semaine - 1);
  return LibellePeriodeDates(DatesEntre(lundi, lundi + 6));
}

// The part of a picture's name that identifies the resource. It has two "_" even where parts are
// empty, so the image kind stays the fourth part: class "3A" gives "3A__". A resource that is not
// found gives "__", which the parsers refuse for its empty first part.
std::string NomBaseImage(std::uint8_t genrePublication, std::uint32_t ressource) {
  std::string a, b, c;
  switch (genrePublication) {
    case GenreProfesseurs:
      if (const TProfesseur* p = WinProfesseur::Unite().Vue().Si(ressource)) {
        a = p->Nom.str();
        b = p->Prenom.str();
        // The default civility has an empty label: nothing is written then.
        c = WinProfesseur::CiviliteProfesseur(ressource);
      }
      break;
    case GenreEleves:
      if (const TEleve* e = WinEleve::Unite().Vue().Si(ressource)) {
        a = e->Nom.str();
        b = e->Prenom.str();
      }
      break;
    case GenreClasses:
      if (const TClasse* k = WinClasse::Unite().Vue().Si(ressource)) a = k->Nom.str();
      break;
    case GenreSalles:
      if (const TSalle* s = WinSalle::Unite().Vue().Si(ressource)) a = s->Nom.str();
      break;
    case GenreSessions:
      if (const TSessionConseil* s = WinSessionConseil::Unite().Vue().Si(ressource))
        a = s->Libelle.str();
      break;
    default: break;
  }
  return EncoderNomFichier(a) + "_" + EncoderNomFichier(b) + "_" + EncoderNomFichier(c);
}

// Reads a name without its extension. The dates are taken from the end, where their places are
// fixed: in "3a___zem_010930_070930" the last 13 characters are the dates, and what precedes the
// "_" before them is cut into parts.
bool AnalyserNomImage(std::string_view nom, TNomImage& resultat) {
  resultat = TNomImage{};
  const std::size_t n = nom.size();
  // The 15 characters are one for the resource, two separators and two dates of six digits.
  if (n < 15 || nom[n - 7] != '_' || nom[n - 14] != '_') return false;
  resultat.DateFin = std::string(nom.substr(n - 6));
  resultat.DateDebut = std::string(nom.substr(n - 13, 6));
  const std::vector<std::string> p = Parties(nom.substr(0, n - 14));
  resultat.Premier = DecoderNomFichier(p[0]);
  resultat.Second = DecoderNomFichier(p[1]);
  resultat.Troisieme = DecoderNomFichier(p[2]);
  resultat.Suffixe = p[3];
  resultat.Genre = GenreImageDeSuffixe(p[3]);
  // The dates are only cut out here, not checked; ChargerImagesGenre passes them through
  // DateDeJJMMAA.
  return !p[0].empty() && resultat.Genre != 0;
}

// Accepts the name with or without ".gif". The base stays encoded and in lower case, so it can be
// compared with NomBaseImage in lower case without decoding.
bool AnalyserNomBaseImage(std::string_view nom, std::string& base, std::uint8_t& genre) {
  base.clear();
  genre = 0;
  if (nom.size() >= 4 && EgalSansCasse(nom.substr(nom.size() - 4), ".gif"))
    nom.remove_suffix(4);
  // The separators of the dates where a picture's name has them: what is
  // deleted by its base name is a picture of the publication.
  const std::size_t n = nom.size();
  if (n < 15 || nom[n - 7] != '_' || nom[n - 14] != '_') return false;
  const std::vector<std::string> p = Parties(nom.substr(0, n - 14));
  genre = GenreImageDeSuffixe(p[3]);
  if (p[0].empty() || genre == 0) return false;
  // Rebuilt with both separators, so a short name such as "3a_010930_070930" has the same base,
  // "3a__", as one written in full.
  base = Minuscules(p[0] + "_" + p[1] + "_" + p[2]);
  return true;
}

// The name as shown to the user, unlike NomBaseImage, which serves file names.
std::string NomRessourcePublication(std::uint32_t ressource, std::uint8_t genrePublication) {
  switch (genrePublication) {
    case GenreProfesseurs: return WinProfesseur::LibelleProfesseur(ressource, 10);
    case GenreClasses: return WinClasse::NomClasse(ressource);
    case GenreSalles: return WinSalle::NomSalle(ressource);
    case GenreEleves: return WinEleve::NomPrenomEleve(ressource);
    case GenreSessions: return WinSessionConseil::LibelleSessionConseil(ressource);
    default: return {};
  }
}

std::uint32_t ChercherRessourcePublication(std::string_view premier, std::string_view second,
                                           std::string_view, std::uint8_t genrePublication) {
  // Goes from the decoded name back to a record number, 0 when there is none. The names are cut to
  // a fixed length before the search. The third part of the name plays no role in it.
  switch (genrePublication) {
    case GenreSessions: {
      // Case ignored, as for the other kinds: the file's name is in lower
      // case, and a session's name seldom is.
      ShortString<20> nom;
      nom = std::string(premier.substr(0, 20));
      const auto vue = WinSessionConseil::Unite().Vue();
      for (auto c = vue.Curseur(0); c.Suivant();)
        if (Comparai::ComparaisonString(&c->Libelle, &nom, 21) == 0) return c.Numero();
      return 0;
    }
    case GenreEleves: {
      const std::string nom(premier.substr(0, 25)), prenom(second.substr(0, 25));
      TEleve cle{};
      cle.Nom = nom;
      cle.Prenom = prenom;
      // The index's exact search: name and first name equal, case ignored.
      const std::vector<std::uint32_t> n = WinEleve::Unite().NumerosDeLaCle(
          WinEleve::IndexNomPrenomDate,
          [&](TEleve& e) {
            e.Nom = cle.Nom;
            e.Prenom = cle.Prenom;
          },
          [&](const TEleve& e) {
            return Comparai::ComparaisonString(&e.Nom, &cle.Nom, 26) == 0 &&
                   Comparai::ComparaisonString(&e.Prenom, &cle.Prenom, 26) == 0;
          });
      // Several students may share a name and first name; the first one of the index is taken.
      return n.empty() ? 0 : n.front();
    }
    case GenreProfesseurs: {
      // The search answers by moving the table's current record, whose number is then read; the
      // guard brackets that move for the caller's sake. Classes and rooms work alike.
      TGardePosition garde(WinProfesseur::Unite());
      return WinProfesseur::AllerAuProfesseurDeNom(premier, second)
                 ? WinProfesseur::Unite().NumeroCourant()
                 : 0;
    }
    case GenreClasses: {
      TGardePosition garde(WinClasse::Unite());
      return WinClasse::AllerALaClasseDeNom(premier.substr(0, 16))
                 ? WinClasse::Unite().NumeroCourant()
                 : 0;
    }
    case GenreSalles: {
      TGardePosition garde(WinSalle::Unite());
      return WinSalle::AllerALaSalleDeNom(premier.substr(0, 15))
                 ? WinSalle::Unite().NumeroCourant()
                 : 0;
    }
    default: return 0;
  }
}

std::uint32_t PeriodeDesSemaines(const TypeDomaineHebdomadaire& semaines, std::uint8_t genre) {
  const auto vue = WinPeriode::Unite().Vue();
  // A week's rank comes after those of the periods: with 8 periods, week 3 gives 11, so one number
  // tells both apart.
  if (genre == ImageSemaine)
    return vue.Nombre() + static_cast<std::uint32_t>(TMethodesDomaine::PremiereSemaine(semaines));
  if (genre != ImagePeriode) return 0;
  // A file name keeps only the two end dates, so a period with gaps comes back as a continuous
  // range. Hence a period also matches when just its first and last weeks agree.
  const auto correspond = [&](const TypeDomaineHebdomadaire& p) {
    if (p == semaines) return true;
    const int a = TMethodesDomaine::PremiereSemaine(p), b = TMethodesDomaine::PremiereSemaine(
                                                            semaines);
    int fp = 0, fs = 0;
    for (int n = 52; n >= 1 && (fp == 0 || fs == 0); --n) {
      if (fp == 0 && p.Contient(n)) fp = n;
      if (fs == 0 && semaines.Contient(n)) fs = n;
    }
    return a == b && fp == fs;
  };
  std::uint32_t rang = 0;
  for (auto c = vue.Curseur(WinPeriode::IndexDomaine); c.Suivant();) {
    ++rang;
    // Walks the periods in week order and stops at the first that does not sort before the weeks
    // sought; only this one and the next are candidates.
    if (Comparai::ComparaisonDomaines(&c->DomainePeriode, &semaines, 7) < 0) continue;
    if (!correspond(c->DomainePeriode)) return 0;
    // The rank was fixed before this step, so moving the cursor to look at the next period does
    // not shift the result.
    if (c.Suivant() && correspond(c->DomainePeriode)) return 0;  // ambiguous
    return rang;
  }
  return 0;
}

// Compares the date of the picture's file with the last changes of what it shows. The record must
// already have its resource, weeks, dates and file date.
bool ImageModifiee(const TImagePublication& image) {
  const TDateTime d = image.DateFichier;
  // A session has no courses of its own: they are reached through its class councils, and this
  // must come before the general path, where a session would be taken for a teacher.
  if (image.GenrePublication == GenreSessions) {
    const auto vue = WinConseilDeClasse::Unite().Vue();
    for (auto c = vue.Curseur(0); c.Suivant();) {
      if (c->Session != image.Ressource) continue;
      if (const TCours* k = WinCours::Unite().Vue().Si(c->Cours))
        if (k->DerniereModif > d + UneMilliseconde) return true;
    }
    return false;
  }
  const auto ressources = RessourcesDeLImage(image);
  TGardePosition garde(WinCours::Unite());
  for (const auto& [genre, numero] : ressources)
    if (CoursDeRessourceModifies(genre, numero, image.Semaines,
                                 [&] { return CoursCourantModifieApres(d); }))
      return true;
  // A period picture is settled by the courses alone; the absence records are searched only for a
  // week, and only if no course had changed.
  if (image.Genre != ImageSemaine) return false;
  // A week's picture also shows the absences and replacements of its week.
  if (image.GenrePublication == GenreProfesseurs)
    return WinDerniereModifAbsenceCours::ParcourirDernieresModifsAbsenceDuProfesseur(
        image.Ressource, [&] {
          return WinDerniereModifAbsenceCours::EstModificationRecenteCourante(
              image.DateDebut, image.DateFin, d);
        });
  const bool eleve = image.GenrePublication == GenreEleves;
  // For a class or room only the resource itself is examined, not its linked ones. A student is
  // examined through the classes, parts and groups found above, as absences are asked for by
  // resource.
  for (const auto& [genre, numero] : ressources) {
    if (!eleve && (genre != GenreRessourceDuGenrePublication(image.GenrePublication) ||
                   numero != image.Ressource))
      continue;
    // The pair is copied into g and r because a lambda cannot capture structured bindings before
    // C++20.
    if (CoursDeRessourceModifies(genre, numero, image.Semaines, [&, g = genre, r = numero] {
          return WinDerniereModifAbsenceCours::ParcourirDernieresModifsAbsenceDuCoursCourant([&] {
            return WinDerniereModifAbsenceCours::EstModificationRecenteDeRessourceCourante(
                g, r, image.DateDebut, image.DateFin, d);
          });
        }))
      return true;
  }
  return false;
}

// ---- Paths

std::string RepertoirePublicationParDefaut() {
  // The folder sits beside the base and takes its name less the last four characters: "base.xyz"
  // gives "base_Html". A name shorter than four characters is kept whole.
  const std::string& base = NetBases::FichierCourant;
  const std::string nom = FIO::NomSeul(base);
  const std::string sansExtension = nom.size() >= 4 ? nom.substr(0, nom.size() - 4) : nom;
  return FIO::JoindreChemin(FIO::Dossier(base), sansExtension + "_Html");
}

std::string FichierIndexParDefaut() {
  return FIO::JoindreChemin(RepertoirePublicationParDefaut(), "index.html");
}

// Recomputes the four shared paths from the base's stored root page, an empty value meaning the
// default. It overwrites a root that a caller has set for itself, so code that must respect such a
// root does not call it.
void InitialiserCheminsPublication() {
  const std::string& stocke = WinPreference::FichierHTML(NetBase::BaseCourante);
  FichierIndexPublication = stocke.empty() ? FichierIndexParDefaut() : stocke;
  RepertoirePublication = FIO::Dossier(FichierIndexPublication);
  // Trailing slashes go so that folder comparisons hold; a lone "/" stays, or the path would
  // become empty.
  while (RepertoirePublication.size() > 1 && RepertoirePublication.back() == '/')
    RepertoirePublication.pop_back();
  FichierIndexZem = FIO::JoindreChemin(RepertoirePublication, "indexzems.html");
  FichierIndexConseils = FIO::JoindreChemin(RepertoirePublication, "indexconseils.html");
}

std::string CheminGenre(std::uint8_t genre) {
  return FIO::JoindreChemin(RepertoirePublication, RepertoireGenre(genre));
}

bool PreparerRepertoirePublication() {
  InitialiserCheminsPublication();
  // Only one level is created: if the parent folder is missing too, the user gets the message
  // instead of a whole new tree.
  if (EstDossier(RepertoirePublication)) return true;
  std::error_code e;
  if (fs::create_directory(Chemin(RepertoirePublication), e) && !e) return true;
  Message(Traduire("WinHTMLErreurCreationRepertoire"));
  return false;
}

// Creates the root first, which also refreshes the paths that CheminGenre relies on.
bool PreparerRepertoireGenre(std::uint8_t genre) {
  if (!PreparerRepertoirePublication()) return false;
  if (EstDossier(CheminGenre(genre)) || FIO::CreerRepertoires(CheminGenre(genre))) return true;
  Message(Traduire("WinHTMLErreurCreationRepertoire"));
  return false;
}

// ---- Pictures

std::string CheminImage(std::uint8_t genrePublication, std::uint32_t ressource,
                        TDateTime debut, TDateTime fin, std::uint32_t periode,
                        std::uint8_t genre) {
  // The period is used as soon as either date is missing. Only the file name is put in lower case,
  // not the folder: class "3A" gives "3a___zem_010930_070930.gif".
  const std::string dates =
      debut != 0 && fin != 0 ? DatesEntre(debut, fin) : DatesDePeriode(periode);
  const std::string nom = Minuscules(NomBaseImage(genrePublication, ressource) + "_" +
                                     SuffixeGenreImage(genre) + "_" + dates + ".gif");
  return FIO::JoindreChemin(CheminGenre(genrePublication), nom);
}

bool CopierImagesEtPages(const std::string& source, const std::string& destination) {
  // Goes on after a failed file, so as much as possible is copied, but the result then stays false
  // and callers can keep the source.
  if (!EstDossier(destination) && !FIO::CreerRepertoires(destination)) return false;
  bool tout = true;
  for (const std::string& f : Entrees(source, false)) {
    const std::string e = Minuscules(FIO::Extension(f));
    // The prefix test takes both ".htm" and ".html"; other files and subfolders are left out.
    if (e != ".gif" && e.rfind(".htm", 0) != 0) continue;
    if (!Copier(FIO::JoindreChemin(source, f), FIO::JoindreChemin(destination, f))) tout = false;
  }
  return tout;
}

namespace {

// The folders of older names of the students' and sessions' kinds moved
// into the current ones. The old folder goes only once every file reached
// the new one: a failed copy keeps the published pictures where they were.
void MigrerAncienDossier(std::uint8_t genre) {
  const char* cle = genre == GenreEleves ? "WinWebElevesAccentues" : "WinWebSessions";
  const std::string ancien = Traduire(cle);
  const std::string actuel = RepertoireGenre(genre);
  // Without the equality test the current folder would be copied onto itself and then removed.
  if (!EstNomDossierSimple(ancien) || ancien == actuel) return;
  const std::string r = RepertoirePublication;
  const std::string dossierAncien = FIO::JoindreChemin(r, ancien);
  // Where the file system ignores case, "Sessions" and "sessions" are one folder. Copying a file
  // onto itself is an error, so as long as it holds a picture or page the removal below is not
  // reached.
  if (EstDossier(dossierAncien) &&
      CopierImagesEtPages(dossierAncien, FIO::JoindreChemin(r, actuel))) {
    std::error_code e;
    fs::remove_all(Chemin(dossierAncien), e);
  }
  std::error_code e;
  const std::string pageAncienne = FIO::JoindreChemin(r, ancien + ExtensionPages);
  if (Existe(pageAncienne))
    fs::rename(Chemin(pageAncienne), Chemin(FIO::JoindreChemin(r, actuel + ExtensionPages)), e);
  // The old list page is looked for in the current folder, where the copy above has just put it,
  // so this must come after the copy.
  const std::string listeAncienne =
      FIO::JoindreChemin(FIO::JoindreChemin(r, actuel), "_" + ancien + ExtensionPages);
  if (Existe(listeAncienne))
    fs::rename(Chemin(listeAncienne),
               Chemin(FIO::JoindreChemin(FIO::JoindreChemin(r, actuel),
                                         "_" + actuel + ExtensionPages)),
               e);
}

// Removes every occurrence of a text, case ignored.
std::string SansTexte(const std::string& t, std::string_view motif) {
  // The search runs on a lower-case copy while the result is taken from the original text. The
  // text to remove must not be empty, or the index would never advance.
  const std::string bas = Minuscules(t), m = Minuscules(motif);
  std::string r;
  std::size_t i = 0;
  while (i < t.size()) {
    if (bas.compare(i, m.size(), m) == 0) {
      i += m.size();
      continue;
    }
    r += t[i++];
  }
  return r;
}

}  // namespace

void EnregistrerImagePublication(const QImage& image, std::uint8_t, std::uint32_t ressource,
                                 std::int32_t page, TDateTime debut, TDateTime fin,
                                 std::uint32_t periode, std::uint8_t genre,
                                 std::uint8_t genrePublication) {
  // The paths as the caller set them: a run that mails its timetables
  // points the root at a private folder for the time of its pictures.
  const std::string chemin =
      CheminImage(genrePublication, ressource, debut, fin, periode, genre);
  // Earlier pictures go before the new one is written, since the new one has the same base and
  // kind and would be deleted with them.
  if (RemplacerImages && (!RemplacerParPeriode || periode == 2))
    SupprimerImagesRessource(Minuscules(NomBaseImage(genrePublication, ressource)),
                             genrePublication, genre);
  const std::string dossier = CheminGenre(genrePublication);
  if (!EstDossier(dossier)) FIO::CreerRepertoires(dossier);
  if (genrePublication == GenreEleves || genrePublication == GenreSessions)
    MigrerAncienDossier(genrePublication);
  if (genre == ImagePeriode) {
    // The names of earlier schemes, with fewer separators before "zem".
    const std::string nom = FIO::NomSeul(chemin);
    for (const char* t : {"_zem", "__zem", "___zem"}) {
      // From "3a___zem_010930_070930.gif" the three texts give "3a___010930...", "3a__010930..."
      // and "3a_010930...".
      const std::string ancien = SansTexte(nom, t);
      // A text that was not found leaves the current name, and deleting that would remove the
      // picture about to be rewritten.
      if (ancien == nom) continue;
      if (auto trouve = FIO::TrouverEntree(FIO::JoindreChemin(dossier, ancien)))
        Supprimer(*trouve);
    }
  }
  // Must be read before the write, after which the file exists in any case. Later pages added to
  // the same file are thus not counted as further pictures.
  const bool nouveau = page <= 1 || !Existe(chemin);
  if (!VclQrReport::ImageEnGif(image, chemin, page) || !nouveau) return;
  ++NombreImagesEcrites;
  ListeImagesEcrites.push_back(chemin);
}

void CreerImagesPublication() {
  // Starts from an empty table each time; records from an earlier load are dropped.
  DetruireImagesPublication();
  void* h = nullptr;
  Xi::Creer(h, 0, sizeof(TImagePublication), 5);
  if (!h) return;
  ImagesPublication = static_cast<TImagePublication*>(h);
  TImagePublication* a = ImagesPublication;
  // Segments are declared by the address of a field in the table's record, so each size and
  // comparison must agree with the type of that field, and the count given to DefinirIndex with
  // the segments that follow.
  const auto segment = [&](std::uint32_t index, std::uint32_t rang, const void* champ,
                           std::uint32_t taille, TComparateur comparateur) {
    Xi::DefinirSegment(h, index, rang, champ, taille, comparateur);
  };
  using namespace Comparai;
  Xi::DefinirIndex(h, IndexNom, 4, false);
  segment(IndexNom, 1, &a->GenrePublication, 1, ComparaisonCaracteres);
  segment(IndexNom, 2, &a->Nom, 51, ComparaisonString);
  segment(IndexNom, 3, &a->DateDebut, 8, ComparaisonDates);
  segment(IndexNom, 4, &a->DateFin, 8, ComparaisonDates);
  // Kind and changed state come first, so each of the two lists is one unbroken run. The two sort
  // keys are 8-byte values compared as dates, and the name settles ties.
  Xi::DefinirIndex(h, IndexListes, 5, false);
  segment(IndexListes, 1, &a->GenrePublication, 1, ComparaisonCaracteres);
  segment(IndexListes, 2, &a->Modifie, 1, ComparaisonBooleens);
  segment(IndexListes, 3, &a->CleTri1, 8, ComparaisonDates);
  segment(IndexListes, 4, &a->CleTri2, 8, ComparaisonDates);
  segment(IndexListes, 5, &a->Nom, 51, ComparaisonString);
  // Dates are compared here as text, which groups pictures of equal dates but is not
  // chronological: "010231" comes before "020930".
  Xi::DefinirIndex(h, IndexDates, 3, false);
  segment(IndexDates, 1, &a->GenrePublication, 1, ComparaisonCaracteres);
  segment(IndexDates, 2, &a->Dates, 51, ComparaisonString);
  segment(IndexDates, 3, &a->Nom, 51, ComparaisonString);
  Xi::DefinirIndex(h, IndexRessource, 2, false);
  segment(IndexRessource, 1, &a->GenrePublication, 1, ComparaisonCaracteres);
  segment(IndexRessource, 2, &a->Ressource, 4, ComparaisonCardinaux);
  // The order of IndexNom, with the changed pictures separated from the others.
  Xi::DefinirIndex(h, IndexModifie, 5, false);
  segment(IndexModifie, 1, &a->GenrePublication, 1, ComparaisonCaracteres);
  segment(IndexModifie, 2, &a->Modifie, 1, ComparaisonBooleens);
  segment(IndexModifie, 3, &a->Nom, 51, ComparaisonString);
  segment(IndexModifie, 4, &a->DateDebut, 8, ComparaisonDates);
  segment(IndexModifie, 5, &a->DateFin, 8, ComparaisonDates);
}

void DetruireImagesPublication() {
  if (!ImagesPublication) return;
  void* h = ImagesPublication;
  Xi::Detruire(h);
  // Cleared so that a second call does nothing and the readers see that there is no table.
  ImagesPublication = nullptr;
}

// Fills the table for one kind from the files in its folder and returns how many records went in.
// Files that do not qualify are passed over silently and stay on disk.
std::uint32_t ChargerImagesGenre(std::uint8_t genre) {
  CreerImagesPublication();
  if (!ImagesPublication) return 0;
  InitialiserCheminsPublication();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  const std::string dossier = CheminGenre(genre);
  std::uint32_t nombre = 0;
  for (const std::string& f : Entrees(dossier, false)) {
    if (f.size() < 4 || !EgalSansCasse(f.substr(f.size() - 4), ".gif")) continue;
    const std::string nom = f.substr(0, f.size() - 4);
    // Only names the publication writes: a file name goes into the pages'
    // attributes and scripts as it stands.
    if (!std::all_of(nom.begin(), nom.end(),
                     [](char c) { return EstAlphaNum(c) || c == '@' || c == '_'; }))
      continue;
    TNomImage n;
    if (!AnalyserNomImage(nom, n)) continue;
    TDateTime d1 = 0, d2 = 0;
    if (!DateDeJJMMAA(n.DateDebut, d1) || !DateDeJJMMAA(n.DateFin, d2)) continue;
    // Pictures from another school year are ignored: their dates would not convert into weeks of
    // this one.
    if (d1 < infos.DateDebutAnnee || d2 > infos.DateFinAnnee) continue;
    TImagePublication& a = *ImagesPublication;
    // The record is reused for each file; without this reset, values of the previous picture would
    // remain in it.
    a = TImagePublication{};
    a.Genre = n.Genre;
    a.GenrePublication = genre;
    a.NomFichier = nom;
    a.Dates = n.DateDebut + "_" + n.DateFin;
    a.LibellePeriode = LibellePeriodeDates(a.Dates.str());
    a.DateDebut = d1;
    a.DateFin = d2;
    a.DateFichier = FIO::DateFichier(FIO::JoindreChemin(dossier, f));
    a.Ressource = ChercherRessourcePublication(n.Premier, n.Second, n.Troisieme, genre);
    if (a.Ressource == 0) continue;  // a resource that no longer exists
    a.Nom = NomRessourcePublication(a.Ressource, genre);
    a.NomHtml = TexteVersHtmlAscii(a.Nom.str());
    TMethodesDomaine::DomaineEntreDates(a.Semaines, d1, d2, infos.DateDebutAnnee);
    // The counterpart of the cap in DatesDePeriode: a picture of the whole-year period comes back
    // with the weeks of the school year only, and must be widened to every week to match that
    // period again.
    if (a.Semaines == annee) a.Semaines = TypeDomaineHebdomadaire::Plein();
    a.Periode = PeriodeDesSemaines(a.Semaines, a.Genre);
    const TImagePublication copie = a;
    // Comes last because it reads the resource, weeks, dates and file date set above. It works on
    // a copy, not on the table's own record.
    a.Modifie = ImageModifiee(copie);
    *ImagesPublication = a;
    Xi::Inserer(ImagesPublication);
    if (Xi::Statut > 0) ++nombre;
  }
  return nombre;
}

// Returns copies, so the caller may change or destroy the table while using them.
std::vector<TImagePublication> ImagesDansLOrdre(std::uint32_t index) {
  std::vector<TImagePublication> r;
  if (!ImagesPublication) return r;
  for (Xi::TCurseurXi c(ImagesPublication, index); c.Suivant();)
    r.push_back(*static_cast<const TImagePublication*>(c.Article()));
  return r;
}

std::vector<TImagePublication> ImagesDeLaRessource(std::uint8_t genrePublication,
                                                   std::uint32_t ressource) {
  std::vector<TImagePublication> r;
  if (!ImagesPublication) return r;
  // Only the two fields that make up IndexRessource need a value.
  TImagePublication cle{};
  cle.GenrePublication = genrePublication;
  cle.Ressource = ressource;
  Xi::TCurseurXi c(ImagesPublication, IndexRessource);
  for (bool sur = c.Chercher(&cle); sur; sur = c.Suivant()) {
    const auto& i = *static_cast<const TImagePublication*>(c.Article());
    // The index keeps a resource's pictures together, so the first record of another one ends the
    // list.
    if (i.GenrePublication != genrePublication || i.Ressource != ressource) break;
    r.push_back(i);
  }
  return r;
}

bool SupprimerImagesRessource(std::string_view base, std::uint8_t genrePublication,
                              std::uint8_t genre) {
  // Works on the files and leaves the in-memory table alone. Pictures of the resource go whatever
  // their dates, but those of another image kind stay: replacing period pictures does not touch
  // week pictures.
  const std::string dossier = CheminGenre(genrePublication);
  const std::string cherche = Minuscules(base);
  bool reussi = true;
  for (const std::string& f : Entrees(dossier, false)) {
    if (f.size() < 4 || !EgalSansCasse(f.substr(f.size() - 4), ".gif")) continue;
    std::string b;
    std::uint8_t g = 0;
    if (!AnalyserNomBaseImage(f, b, g) || b != cherche || g != genre) continue;
    reussi = Supprimer(FIO::JoindreChemin(dossier, f));
  }
  return reussi;
}

void SupprimerPagesRessource(std::string_view fichier, std::uint8_t genrePublication) {
  // To be called once the pictures are deleted: while one is left for the resource, of whatever
  // kind or dates, its pages are kept.
  std::string base;
  std::uint8_t genre = 0;
  if (!AnalyserNomBaseImage(FIO::NomSeul(fichier), base, genre)) return;
  const std::string dossier = CheminGenre(genrePublication);
  for (const std::string& f : Entrees(dossier, false)) {
    if (f.size() < 4 || !EgalSansCasse(f.substr(f.size() - 4), ".gif")) continue;
    std::string b;
    std::uint8_t g = 0;
    if (AnalyserNomBaseImage(f, b, g) && b == base) return;  // a picture is left
  }
  // For base "3a__" the pages sought are "3a__", "3a___zem", "3a___sem" and "3a___cons", each with
  // the page extension; those that do not exist are passed over.
  std::vector<std::string> souches{base};
  for (const std::uint8_t g : {ImagePeriode, ImageSemaine, ImageConseil})
    souches.push_back(base + "_" + SuffixeGenreImage(g));
  for (const std::string& s : souches)
    if (auto trouve = FIO::TrouverEntree(FIO::JoindreChemin(dossier, s + ExtensionPages)))
      Supprimer(*trouve);
}

bool CopierPublication(const std::string& ancienne, const std::string& nouvelle) {
  // The root page takes its new name here, so it is copied apart from the others. The source files
  // stay where they are.
  bool tout = Copier(ancienne, nouvelle);
  std::string source = FIO::Dossier(ancienne), destination = FIO::Dossier(nouvelle);
  std::vector<std::string> dossiersGenres;
  for (std::uint8_t g = 0; g < NombreGenresPublication; ++g)
    dossiersGenres.push_back(RepertoireGenre(g));
  const auto estGenre = [&](const std::string& nom) {
    return std::any_of(dossiersGenres.begin(), dossiersGenres.end(),
                       [&](const std::string& d) { return EgalSansCasse(d, nom); });
  };
  for (const std::string& d : Entrees(source, true))
    if (estGenre(d) &&
        !CopierImagesEtPages(FIO::JoindreChemin(source, d), FIO::JoindreChemin(destination, d)))
      tout = false;
  // Only pages the publication knows by name are copied, since the folder may hold files of the
  // user that have nothing to do with it.
  static constexpr const char* Souches[] = {"_bandeau", "_bandeaugeneral", "_bandeauconseils",
                                            "_blank",   "indexzems",       "indexconseils"};
  for (const std::string& f : Entrees(source, false)) {
    const std::string souche = SansExtension(f);
    const bool copier =
        EgalSansCasse(f, "_fonctions.js") || estGenre(souche) ||
        std::any_of(std::begin(Souches), std::end(Souches),
                    [&](const char* s) { return EgalSansCasse(souche, s); });
    if (copier && !Copier(FIO::JoindreChemin(source, f), FIO::JoindreChemin(destination, f)))
      tout = false;
  }
  return tout;
}

bool AppliquerFichierIndex(const std::string& page) {
  InitialiserCheminsPublication();
  std::string& stocke = WinPreference::FichierHTML(NetBase::BaseCourante);
  const std::string actuelle = FichierIndexPublication;
  // The default is stored as an empty text, so it keeps following the base's own path. Nothing is
  // copied or moved in this case.
  if (EgalSansCasse(page, FichierIndexParDefaut())) {
    stocke.clear();
  } else {
    if (Existe(actuelle) && !EgalSansCasse(page, actuelle)) {
      const std::string dossier = FIO::Dossier(page);
      const bool autreDossier = !EgalSansCasse(dossier, FIO::Dossier(actuelle));
      bool bandeau = false;
      // A banner page shows that the new folder already holds a publication; copying over it is
      // then not offered.
      for (const std::string& f : Entrees(dossier, false))
        if (EgalSansCasse(SansExtension(f), "_bandeau")) bandeau = true;
      // The tests run from left to right, so the user is asked only when the folder changes and
      // holds no publication.
      const bool copier =
          autreDossier && !bandeau &&
          VclDialogue::AfficherMessage(
              true, Traduire("WinHTMLCopie"), "", gmConfirmation,
              BoutonsDeValeur(static_cast<std::uint8_t>((1u << mdbYes) | (1u << mdbNo)))) ==
              mrYes;
      if (copier) {
        if (!CopierPublication(actuelle, page)) {
          Message(Traduction::TraduireFormat("WinHTMLEchecCopie", page, actuelle));
          // Leaves before the new path is stored, so the old root page remains in force; the same
          // goes for a failed move below.
          return false;
        }
      } else {
        std::error_code e;
        // Moves only the root page. A rename cannot cross from one file system to another, which
        // ends in the message.
        fs::rename(Chemin(actuelle), Chemin(page), e);
        if (e) {
          Message(Traduction::TraduireFormat("WinHTMLEchecDeplacement", page, actuelle));
          return false;
        }
      }
    }
    stocke = page;
  }
  // The shared paths still describe the old root until they are recomputed from the value just
  // stored.
  InitialiserCheminsPublication();
  UniteTable::SignalerBaseModifiee();
  return true;
}

bool ChoisirFichierIndex(const TChoixFichier& dialogue) {
  InitialiserCheminsPublication();
  const std::string defaut = RepertoirePublicationParDefaut();
  bool cree = false;
  // The dialogue opens in the publication folder, so the default one is created first if needed.
  // The flag records that this call made it and may remove it.
  if (EgalSansCasse(RepertoirePublication, defaut) && !EstDossier(defaut))
    cree = FIO::CreerRepertoires(defaut);
  TDialogueFichierIndex d;
  d.Titre = Traduire("WinHTMLEnregistrerRacineHTML");
  d.Filtre = Traduire("WinHTMLFichiersHTML") + "|*.htm;*.html";
  d.ExtensionParDefaut = ".html";
  d.Dossier = RepertoirePublication;
  d.NomFichier = FIO::NomSeul(FichierIndexPublication);
  // Without a dialogue, or if the user cancels, the page is empty and nothing changes.
  const std::string page = dialogue ? dialogue(d) : std::string();
  const bool change = !page.empty() && AppliquerFichierIndex(page);
  if (cree) {
    InitialiserCheminsPublication();
    // The folder made for the dialogue goes unless it was the one chosen. fs::remove deletes a
    // folder only if it is empty, so files saved there meanwhile are not lost.
    if (!(change && EgalSansCasse(RepertoirePublication, defaut))) {
      std::error_code e;
      fs::remove(Chemin(defaut), e);
    }
  }
  return change;
}

// Puts a space for each forbidden character, in place, so the length of the text does not change.
void RemplacerCaracteresInterdits(std::string& texte) {
  for (char& c : texte)
    if (std::string_view("?\":*/\\<>|()").find(c) != std::string_view::npos) c = ' ';
}

void Initialiser() {
  // The texts must be registered before the folder names and labels of this unit are asked for.
  Traduction::AjouterTextes(Textes);
  ListeImagesEcrites.clear();
  NombreImagesEcrites = 0;
  RemplacerImages = false;
  RemplacerParPeriode = false;
}

void Finaliser() {
  // Frees the table and empties the paths; InitialiserCheminsPublication must run again before
  // they are used.
  DetruireImagesPublication();
  ListeImagesEcrites.clear();
  NombreImagesEcrites = 0;
  FichierIndexPublication.clear();
  RepertoirePublication.clear();
  FichierIndexZem.clear();
  FichierIndexConseils.clear();
}

}  // namespace zem::WinHTML
