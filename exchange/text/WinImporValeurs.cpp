// The value parsers of the import (WinImpor.h).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/text/WinImpor.h"
#include "framework/Assertion.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/TexteLocale.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/WinOuverture.h"

namespace zem::WinImpor {

namespace {

// Turns the text of import cells into typed values: whole numbers, texts, dates, durations, day
// and time positions, names and keywords. A parser trims its text, interprets it, hands the value
// back through reference parameters and returns a code telling acceptance, cutting, clamping or
// refusal. What depends on the current base (grid size, day names, hours, separators) is gathered
// beforehand in a TReglagesLecture by LireReglagesBaseCourante and passed in, while the date and
// decimal separators come from Regional() at the moment of use. What a blank or refused cell
// leaves in the outputs differs between parsers: some leave them untouched, others first write a
// default.
bool EstBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
// An empty text is refused, and so is a sign, so callers can use this to keep "+5" or "-5" away
// from the number conversion.
bool QueDesChiffres(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), EstChiffre);
}

// The digits of a text as a number, saturated far beyond any bound.
std::int64_t Nombre(std::string_view chiffres) {
  // The characters are not checked here, so callers must pass digits only; an empty text gives 0.
  // The cap is applied at each step, so the next multiplication by ten still fits in 64 bits
  // however long the text is.
  std::int64_t n = 0;
  for (const char c : chiffres) n = std::min<std::int64_t>(n * 10 + (c - '0'), 1'000'000'000'000);
  return n;
}

std::string MajusculesRognees(std::string_view texte) { return MajusculesAnsi(Rogner(texte)); }

// One time of a daily maximum: hours (below 24), an optional ":" or "h"
// and minutes (below 60), "*" passed over. None when malformed.
std::optional<std::pair<std::int32_t, std::int32_t>> TempsPlafond(std::string_view t) {
  // Empty parts count as 0: "2h30" gives 2 and 30, "3" gives 3 and 0, and an empty text gives 0
  // and 0. That lets LirePlafondsHoraires read "-4h" as a daily maximum of 0 followed by 4 hours.
  std::string heures, minutes;
  bool separe = false;
  for (const char c : Rogner(t)) {
    if (c == '*') continue;
    if (EstChiffre(c)) {
      (separe ? minutes : heures).push_back(c);
    } else if ((c == ':' || c == 'h' || c == 'H') && !separe) {
      separe = true;
    } else {
      return std::nullopt;
    }
  }
  // Nombre saturates, so an overlong run of digits ends up above these bounds and is refused
  // instead of wrapping round.
  const std::int64_t h = Nombre(heures), m = Nombre(minutes);
  if (h >= 24 || m >= 60) return std::nullopt;
  return std::pair{static_cast<std::int32_t>(h), static_cast<std::int32_t>(m)};
}

// A text as day names and "Non placé" are compared: without regard to case
// or accents.
std::string Replie(std::string_view texte) {
  // The accented letters of Windows-1252 from 0xC0 on, by their bare letter.
  static constexpr std::string_view Nues =
      "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO/OUUUUYTY";
  // The table has one entry for each code from 0xC0 to 0xFF, both cases included, so the folding
  // does not depend on how MajusculesAnsi treats accented letters. É (0xC9) is entry 9, an E.
  std::string r = MajusculesAnsi(Rogner(texte));
  for (char& c : r) {
    // Where char is signed, an accented letter is negative; without the cast it would fail the
    // test below and keep its accent.
    const auto o = static_cast<unsigned char>(c);
    if (o >= 0xC0) c = Nues[o - 0xC0];
  }
  return r;
}
bool NonPlace(std::string_view texte) { return Replie(texte) == "NON PLACE"; }

// Finds a day by its name, already folded by the caller with Replie, and gives the offset of its
// first place in the week. Days not worked take no room: with 10 places a day and only the third
// day off, the fourth day starts at 20. PlacesParSemaine, one past the last place, stands for "no
// place".
int Jour(std::int32_t& decalage, const TReglagesLecture& r, std::string_view cherche) {
  std::int32_t d = 0;
  for (std::size_t j = 0; j < 7; ++j) {
    // The test on cherche keeps an empty text from matching a day whose name is blank.
    if (Replie(r.NomsJours[j]) == cherche && !cherche.empty()) {
      if (r.JoursOuvres[j]) {
        decalage = d;
        return CodeAccepte;
      }
      // The name is known but the day is not worked, which gets its own code, distinct from an
      // unknown name.
      decalage = r.PlacesParSemaine;
      return CodeParticulier;
    }
    if (r.JoursOuvres[j]) d += r.PlacesParJour;
  }
  decalage = r.PlacesParSemaine;
  return CodeMalForme;
}

}  // namespace

// LireMotCle compares these words with text already in capitals, so an entry in lower case would
// not match. The lists go in pairs: "F" is true in SexeOui but false in ConvocationNon.
const std::array<const char*, 3> OuiNonOui{"O", "OUI", "1"};
const std::array<const char*, 3> OuiNonNon{"N", "NON", "0"};
const std::array<const char*, 1> SexeOui{"F"};
const std::array<const char*, 3> SexeNon{"M", "G", "H"};
const std::array<const char*, 7> ConvocationOui{"O", "OUI", "1", "VRAI", "V", "TRUE", "T"};
const std::array<const char*, 6> ConvocationNon{"N", "NON", "0", "FAUX", "F", "FALSE"};

// Returns a view into the caller's text, which must outlive it; Rogner makes the independent copy.
// Blanks are all codes up to the space, so tabs and line ends go too, but not the no-break space
// 0xA0.
std::string_view SansBlancsAuxBouts(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

std::string Rogner(std::string_view texte) { return std::string(SansBlancsAuxBouts(texte)); }

// True for an empty text as well.
bool RienQueDesBlancs(std::string_view texte) {
  return std::all_of(texte.begin(), texte.end(), EstBlanc);
}

TReglagesLecture ReglagesBaseCourante() {
  TReglagesLecture r;
  LireReglagesBaseCourante(r);
  return r;
}

// Refills an existing object, so one set of settings can be reloaded without being rebuilt.
// ReglagesBaseCourante does the same on a fresh object.
void LireReglagesBaseCourante(TReglagesLecture& r) {
  // Every field written, as a new value would have it: the texts and the
  // list of hours keep the room they had.
  r.PonderationsEnSoixantiemes = TReglagesLecture{}.PonderationsEnSoixantiemes;
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  r.PlacesParHeure = g.PlacesParHeure;
  r.PlacesParJour = g.PlacesParJour;
  r.PlacesParSemaine = g.PlacesParSemaine;
  for (std::size_t j = 0; j < 7; ++j) {
    r.JoursOuvres[j] = p.JoursOuvres[j] != 0;
    WinJoursOuvres::NomDuJour(static_cast<int>(j), true, r.NomsJours[j]);
  }
  // The morning ends where the midday break begins, and the afternoon begins where it ends;
  // LirePlafondsHoraires takes the middle of the two as noon.
  r.FinMatin = p.DemiPension.DebutDemiPension;
  r.DebutApresMidi = p.DemiPension.FinDemiPension;
  // Keeps the denominator positive, since LireAlternance uses it as the numerator of a full share.
  r.DenominateurAlternance = p.DenominateurAlternance > 0 ? p.DenominateurAlternance : 36;
  // A negative base number becomes a huge one in this conversion, so the size test below rejects
  // it and the list of hours ends up empty.
  const auto base = static_cast<std::size_t>(NetBase::BaseCourante);
  std::size_t heures = 0;
  if (base < WinOuverture::DonneesBases.size())
    for (const THorairePlace& h : WinOuverture::DonneesBases[base].Horaires1) {
      if (heures < r.HeuresDebut.size())
        r.HeuresDebut[heures].assign(h.Heure.vue());
      else
        r.HeuresDebut.emplace_back(h.Heure.vue());
      ++heures;
    }
  // Drops what remains of a longer list from an earlier reading.
  r.HeuresDebut.resize(heures);
  // At most one hour per place of the day is kept. The lower bound of 0 matters because a negative
  // count would turn into an enormous size.
  if (static_cast<std::int32_t>(r.HeuresDebut.size()) > r.PlacesParJour)
    r.HeuresDebut.resize(static_cast<std::size_t>(std::max(r.PlacesParJour, 0)));
  for (std::size_t i = 0; i < r.NomsPeriodes.size(); ++i)
    r.NomsPeriodes[i] = WinFrequence::LibellesSemaine[i];
  r.SeparateurListe.assign(WinImportExport::ParametresImportExport().SeparateurRessources.vue());
}

// With ZEM_INVARIANTS defined, reads the settings again and asserts that they equal those in use:
// the rows are parsed with one reading, which would be stale if importing a row changed the base's
// settings. Otherwise it does nothing.
void VerifierReglagesDuParcours([[maybe_unused]] const TReglagesLecture& reglages) {
#ifdef ZEM_INVARIANTS
  ZEM_ASSERT_MSG(ReglagesBaseCourante() == reglages, "réglages de l'import changés par une ligne");
#endif
}

std::string SeparateurListeBaseCourante() {
  return std::string(WinImportExport::ParametresImportExport().SeparateurRessources.vue());
}

// A value out of range is replaced by the nearest bound and reported: "150" with bounds 1 and 100
// gives 100 and CodeTropGrand. A blank or malformed text leaves valeur as it was, so the caller's
// default stands.
int LireEntier(std::string_view texte, bool blancPermis, std::int32_t plusPetit,
               std::int32_t& valeur, std::int32_t plusGrand) {
  const std::string t = Rogner(texte);
  if (t.empty()) return blancPermis ? CodeAccepte : CodeMalForme;
  int v = 0;
  if (!TryStrToInt(t, v)) return CodeMalForme;
  if (v < plusPetit) {
    valeur = plusPetit;
    return CodeTropPetit;
  }
  if (v > plusGrand) {
    valeur = plusGrand;
    return CodeTropGrand;
  }
  valeur = v;
  return CodeAccepte;
}

// mode is read and written: 0 accepts only a plain number, 1 only a dotted one, 2 either, and is
// then settled to 0 or 1 by the form found. With mode 2, "12.3" gives numero 12, sousNumero 3,
// pointe true and mode 1. The outputs are written only after the checks have passed, so a refusal
// changes nothing.
int LireNumero(std::string_view texte, std::uint8_t& mode, std::int32_t& numero, bool& pointe,
               std::int32_t& sousNumero) {
  const std::string t = Rogner(texte);
  if (t.empty()) return CodeMalForme;
  const std::size_t point = t.find('.');
  int n = 0, s = 0;
  if (point != std::string::npos) {
    if (mode == 0) return CodeMalForme;
    // Splitting at the first point and requiring digits on both sides refuses "12.", ".3" and
    // "1.2.3".
    if (!QueDesChiffres(std::string_view(t).substr(0, point)) ||
        !QueDesChiffres(std::string_view(t).substr(point + 1)) ||
        !TryStrToInt(t.substr(0, point), n) || !TryStrToInt(t.substr(point + 1), s))
      return CodeMalForme;
    if (mode == 2) mode = 1;
    pointe = true;
  } else {
    if (mode == 1) return CodeMalForme;
    if (!QueDesChiffres(t) || !TryStrToInt(t, n)) return CodeMalForme;
    if (mode == 2) mode = 0;
    pointe = false;
  }
  numero = n;
  sousNumero = s;
  return CodeAccepte;
}

// Being cut takes precedence over being trimmed in the returned code. A text too short leaves
// valeur untouched, whereas a cut one is stored.
int LireTexte(std::string_view texte, bool rogner, std::size_t plusCourt, std::string& valeur,
              std::size_t plusLong) {
  int code = CodeAccepte;
  std::string v(texte);
  if (rogner) {
    v = Rogner(texte);
    if (v.size() != texte.size()) code = CodeRogne;
  }
  if (v.size() > plusLong) {
    // Cutting can leave a blank at the end, so the piece is trimmed again, even when rogner is
    // false.
    v = Rogner(texte.substr(0, plusLong));
    code = CodeTropGrand;
  }
  if (v.size() < plusCourt) return CodeTropPetit;
  valeur = std::move(v);
  return code;
}

// Reads a signed duration into minutes (unite 0), hundredths of an hour (1) or grid places (other
// values). A comma or point introduces decimals, and another non-digit introduces minutes: "1,5"
// and "1h30" are both 90 minutes, hence 150 hundredths, or 3 places at 2 places an hour. A blank
// or malformed text leaves valeur unchanged.
int LireDuree(std::string_view texte, int unite, std::int32_t plusPetit, std::int32_t& valeur,
              std::int32_t plusGrand, const TReglagesLecture& reglages) {
  std::string t = Rogner(texte);
  if (t.empty()) return CodeAccepte;
  std::int64_t signe = 1;
  if (t.front() == '+' || t.front() == '-') {
    signe = t.front() == '-' ? -1 : 1;
    t.erase(0, 1);
    if (t.empty()) return CodeMalForme;
  }
  enum { Aucun, Decimal, Minutes } separateur = Aucun;
  std::int64_t heures = 0, fraction = 0, poids = 100, chiffresFraction = 0;
  // The minutes one place lasts, for instance 30 at 2 places an hour.
  const std::int64_t pas = reglages.PlacesParHeure > 0 ? 60 / reglages.PlacesParHeure : 60;
  std::int64_t v = 0;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    const bool derniere = k + 1 == t.size();
    if (EstChiffre(c)) {
      if (separateur == Aucun) {
        // The cap keeps the later products by 60 and 100 within 64 bits.
        heures = std::min<std::int64_t>(heures * 10 + (c - '0'), 1'000'000'000);
      } else {
        fraction = std::min<std::int64_t>(fraction * 10 + (c - '0'), 1'000'000'000);
        ++chiffresFraction;
        // The weight of the last decimal read: "1,5" has fraction 5 and weight 10, so 50
        // hundredths or 30 minutes; "1,25" has 25 and weight 1, so 15 minutes.
        if (separateur == Decimal) poids /= 10;
      }
    } else if (separateur == Aucun) {
      separateur = (c == ',' || c == '.') ? Decimal : Minutes;
    } else {
      return CodeMalForme;
    }
    std::int64_t minutes = 0;
    if (separateur == Decimal) {
      if (fraction > 99) return CodeMalForme;
      minutes = heures * 60 + fraction * poids * 60 / 100;
    } else {
      if (fraction > 59) return CodeMalForme;
      minutes = heures * 60 + fraction;
    }
    int code = CodeAccepte;
    if (unite == 0) {
      v = minutes;
    } else if (unite == 1) {
      v = minutes * 100 / 60;
    } else {
      v = minutes / pas;
      // A duration between two places is rounded towards zero and reported, but judged only at the
      // last character: at 2 places an hour, "1h20" gives 2 places and CodeParticulier.
      if (derniere && minutes % pas != 0) code = CodeParticulier;
    }
    v *= signe;
    // The value is recomputed after each character. A positive one only grows, so exceeding the
    // upper bound is final at once, while the lower bound has to wait for the last character. For
    // a negative value the roles are swapped.
    if ((signe > 0 || derniere) && v > plusGrand) {
      valeur = plusGrand;
      return CodeTropGrand;
    }
    if ((signe < 0 || derniere) && v < plusPetit) {
      valeur = plusPetit;
      return CodeTropPetit;
    }
    if (code != CodeAccepte) {
      valeur = static_cast<std::int32_t>(v);
      return code;
    }
  }
  valeur = static_cast<std::int32_t>(v);
  return CodeAccepte;
}

// A blank leaves date untouched, a malformed text sets it to 0, and a date outside the bounds is
// moved to the nearer one and reported.
int LireDate(std::string_view texte, TDateTime& date, TDateTime plusPetite,
             TDateTime plusGrande) {
  const std::string t = Rogner(texte);
  if (t.empty()) return CodeAccepte;
  // Day, month and year as the regional short format orders them, with its
  // separator.
  const char s = Regional().SeparateurDate;
  std::string parties[3];
  int n = 0;
  for (const char c : t) {
    if (c == s) {
      // n counts separators and is also the index into parties, so the loop must stop before a
      // third one would index past the array. A count of 3 then marks the text as refused.
      if (++n > 2) break;
    } else if (EstChiffre(c) && parties[n].size() < 4) {
      parties[n].push_back(c);
    } else {
      n = 3;
      break;
    }
  }
  int jour = 0, mois = 0, annee = 0;
  TDateTime d = 0;
  const bool lu = n == 2 && !parties[0].empty() && parties[0].size() <= 2 &&
                  !parties[1].empty() && parties[1].size() <= 2 &&
                  (parties[2].size() == 2 || parties[2].size() == 4) &&
                  TryStrToInt(parties[0], jour) && TryStrToInt(parties[1], mois) &&
                  TryStrToInt(parties[2], annee);
  if (lu && parties[2].size() == 2) {
    // Two digits: the year of the century window of the last 50 years.
    int a = 0, m = 0, j = 0;
    DecodeDate(Date(), a, m, j);
    // The window starts 50 years before the current year. In 2024 it starts at 1974: "80" becomes
    // 1980, while "30" becomes 1930, falls before the start and moves to 2030.
    const int siecle = a - 50;
    annee += siecle - siecle % 100;
    if (annee < siecle) annee += 100;
  }
  // The digits may be well formed and still name no real day, such as 31 February; the encoding
  // catches that.
  if (!lu || !TryEncodeDate(annee, mois, jour, d)) {
    date = 0;
    return CodeMalForme;
  }
  int code = CodeAccepte;
  if (d < plusPetite) {
    d = plusPetite;
    code = CodeTropPetit;
  }
  if (d > plusGrande) {
    d = plusGrande;
    code = CodeTropGrand;
  }
  date = d;
  return code;
}

// The whole trimmed text must equal a word, without regard to case. oui is searched first, so it
// wins if a word stands in both lists. A blank or unknown text leaves drapeau as it was.
int LireMotCle(std::string_view texte, std::span<const char* const> oui,
               std::span<const char* const> non, bool& drapeau) {
  const std::string t = MajusculesRognees(texte);
  if (t.empty()) return CodeAccepte;
  for (const char* m : oui)
    if (t == m) {
      drapeau = true;
      return CodeAccepte;
    }
  for (const char* m : non)
    if (t == m) {
      drapeau = false;
      return CodeAccepte;
    }
  return CodeMalForme;
}

int LireEMail(std::string_view texte, std::size_t plusCourt, std::size_t plusLong,
              std::string& valeur) {
  int code = CodeAccepte;
  std::string v(texte);
  if (!texte.empty() && (EstBlanc(texte.front()) || EstBlanc(texte.back()))) {
    code = CodeRogne;
    v = Rogner(texte);
  }
  if (v.size() > plusLong) {
    v = Rogner(texte.substr(0, plusLong));
    code = CodeTropGrand;
  }
  if (v.size() < plusCourt) code = CodeTropPetit;
  // An empty text goes out here, before the test of the form: it is stored and accepted when
  // plusCourt is 0.
  if (code != CodeAccepte || v.empty()) {
    valeur = std::move(v);
    return code;
  }
  const std::size_t arobase = v.find('@');
  // Asks only for an "@" and a point somewhere after it; valeur stays unchanged when they are not
  // found.
  if (arobase == std::string::npos || v.find('.', arobase) == std::string::npos)
    return CodeMalForme;
  valeur = std::move(v);
  return CodeAccepte;
}

// Keeps only the digits. The characters of Permis are dropped silently, others are dropped too but
// make the code CodeMalForme; valeur receives the digits even then. "+33 1" thus stores "331" as
// malformed.
int LireTelephone(std::string_view texte, std::size_t plusCourt, std::size_t plusLong,
                  std::string& valeur) {
  static constexpr std::string_view Permis = " %*-./:_";
  int code = CodeAccepte;
  std::string v;
  for (const char c : texte) {
    if (EstChiffre(c))
      v.push_back(c);
    else if (Permis.find(c) == std::string_view::npos)
      code = CodeMalForme;
  }
  if (v.size() > plusLong) {
    v.resize(plusLong);
    // A foreign character outranks a wrong length, so CodeMalForme is not overwritten here or
    // below.
    if (code != CodeMalForme) code = CodeTropGrand;
  }
  if (v.size() < plusCourt && code == CodeAccepte) code = CodeTropPetit;
  valeur = std::move(v);
  return code;
}

// Splits a resource name by its notation, which genre permits or not. A text that fits no special
// notation is kept whole as a simple name, so the result is CodeAccepte in every case.
int LireNomRessource(std::string_view texte, int genre, std::string& nom, int& forme,
                     std::string& classe, std::string& partition) {
  const std::string t = Rogner(texte);
  nom = t;
  forme = FormeSimple;
  classe.clear();
  partition.clear();
  const std::size_t accolade = t.find('{');
  if (genre == 2 && accolade != std::string::npos && !t.empty() && t.back() == '}') {
    nom = Rogner(std::string_view(t).substr(0, accolade));
    forme = FormeAccolades;
  }
  if ((genre == 2 || genre == 3) && !t.empty() && t.front() == '<') {
    const std::size_t milieu = t.find("> <");
    // A missing first delimiter carries npos over to fin, which skips the block below. For "<6A>
    // <ANGL> G1", milieu is 3 and fin is 10, giving classe "6A", partition "ANGL" and nom "G1".
    const std::size_t fin = milieu == std::string::npos ? milieu : t.find("> ", milieu + 3);
    if (fin != std::string::npos) {
      classe = Rogner(std::string_view(t).substr(1, milieu - 1));
      partition = Rogner(std::string_view(t).substr(milieu + 3, fin - milieu - 3));
      nom = Rogner(std::string_view(t).substr(fin + 2));
      forme = FormeClassePartitionPartie;
    }
  }
  return CodeAccepte;
}

// Reads up to three times separated by "-", for the day, the morning and the afternoon, and turns
// them into places: at 2 places an hour, "6h-3h30-3h" gives 12, 7 and 6 when the grid is large
// enough. Times left out become 0. A blank cell changes nothing, but a malformed one sets all
// three to 0.
int LirePlafondsHoraires(std::string_view texte, std::int32_t& jour, std::int32_t& matin,
                         std::int32_t& apresMidi, const TReglagesLecture& r) {
  const std::string t = Rogner(texte);
  if (t.empty()) return CodeAccepte;
  std::vector<std::string_view> temps;
  std::size_t debut = 0;
  for (std::size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == '-') {
      // These views point into t, which must stay alive and unchanged until they are parsed. The
      // extra turn at i == t.size() closes the last piece.
      temps.push_back(std::string_view(t).substr(debut, i - debut));
      debut = i + 1;
    }
  std::array<std::int32_t, 3> places{};
  int code = CodeAccepte;
  const auto malForme = [&] {
    jour = matin = apresMidi = 0;
    return CodeMalForme;
  };
  if (temps.size() > 3) return malForme();
  for (std::size_t i = 0; i < temps.size(); ++i) {
    const auto hm = TempsPlafond(temps[i]);
    if (!hm) return malForme();
    places[i] = (hm->first * 60 + hm->second) * r.PlacesParHeure / 60;
    // Whole hours fill whole places, so only the minutes can leave a remainder; the count is
    // rounded down and reported.
    if (hm->second * r.PlacesParHeure % 60 != 0) code = CodeParticulier;
  }
  // A value equal to its bound is a value the grid holds.
  if (places[0] > r.PlacesParJour) {
    places[0] = r.PlacesParJour;
    code = CodeTropGrand;
  }
  const std::int32_t midi = (r.FinMatin + r.DebutApresMidi) / 2;
  const std::int32_t plafond = places[0] != 0 ? 1000 : r.PlacesParJour;
  // Each half-day is bounded by its own side of noon: with 20 places a day and noon at 12, 12 for
  // the morning and 8 for the afternoon.
  const std::int32_t bornes[2] = {std::min(plafond, midi), std::min(plafond, r.PlacesParJour - midi)};
  for (std::size_t i = 1; i < 3; ++i)
    if (places[i] > bornes[i - 1]) {
      places[i] = bornes[i - 1];
      code = CodeTropGrand;
    }
  jour = places[0];
  matin = places[1];
  apresMidi = places[2];
  return code;
}

int LireModaliteElection(std::string_view texte, std::uint8_t& mode) {
  static constexpr std::string_view Modes = "SOFNX";
  const std::string t = MajusculesRognees(texte);
  if (t.empty()) {
    mode = 0;
    return CodeAccepte;
  }
  const std::size_t i = t.size() == 1 ? Modes.find(t[0]) : std::string_view::npos;
  if (i == std::string_view::npos) return CodeMalForme;
  // The letter's rank in Modes plus one, since 0 is kept for a blank cell: S gives 1 and X gives
  // 5. Reordering Modes would change the stored values.
  mode = static_cast<std::uint8_t>(i + 1);
  return CodeAccepte;
}

// Extra names are reported with CodeTropGrand, yet the first two are still delivered.
int LireProfsPrincipaux(std::string_view texte, std::string& premier, std::string& second,
                        const TReglagesLecture& r) {
  // The names around the separator, each trimmed, the empty ones dropped.
  std::vector<std::string> noms;
  const std::string& sep = r.SeparateurListe;
  std::size_t debut = 0;
  while (true) {
    // An empty separator would be found at once at every position and the loop would not advance,
    // so the whole text is then taken as one name.
    const std::size_t fin = sep.empty() ? std::string_view::npos : texte.find(sep, debut);
    std::string n = Rogner(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    if (!n.empty()) noms.push_back(std::move(n));
    if (fin == std::string_view::npos) break;
    debut = fin + sep.size();
  }
  int code = noms.size() > 2 ? CodeTropGrand : CodeAccepte;
  premier = noms.size() > 0 ? noms[0] : std::string();
  second = noms.size() > 1 ? noms[1] : std::string();
  for (const std::string* n : {&premier, &second}) {
    // A name longer than a teacher's name, a blank and first name together
    // names nobody: the cell is refused.
    if (n->size() >= 48) {
      premier.clear();
      second.clear();
      return CodeParticulier;
    }
    // Only names of 31 to 47 characters reach ProfesseurImporte; a non-zero answer changes the
    // code but keeps the name.
    if (!n->empty() && n->size() > 30 && ProfesseurImporte(*n, 0, false) != 0)
      code = CodeTropGrand;
  }
  return code;
}

int LirePeriode(std::string_view texte, std::uint8_t& periode, const TReglagesLecture& r) {
  // The value for a blank cell, which also remains when the name is unknown; otherwise periode is
  // the index in NomsPeriodes.
  periode = 2;
  const std::string t = MajusculesRognees(texte);
  if (t.empty()) return CodeAccepte;
  for (std::size_t i = 0; i < r.NomsPeriodes.size(); ++i)
    if (MajusculesAnsi(r.NomsPeriodes[i]) == t) {
      periode = static_cast<std::uint8_t>(i);
      return CodeAccepte;
    }
  return CodeMalForme;
}

// Reads a name with an optional share, as in "Q1(18/36)": nom "Q1", numerateur 18 when the base's
// denominator is 36. A blank cell means "H" with the full share.
int LireAlternance(std::string_view texte, std::string& nom, std::int32_t& numerateur,
                   const TReglagesLecture& r) {
  const std::int32_t denominateur = r.DenominateurAlternance;
  nom = "H";
  numerateur = denominateur;
  const std::string t = Rogner(texte);
  if (t.empty()) return CodeAccepte;
  int code = CodeAccepte;
  const std::size_t ouvrante = t.find('(');
  if (ouvrante == std::string::npos) {
    nom = t;
    int n = 0;
    // Without a bracket the text is the name, and a number from 1 to the denominator is the share
    // as well: "12" gives both. Other texts get the full share.
    if (!TryStrToInt(t, n) || n <= 0 || n > denominateur) n = denominateur;
    numerateur = n;
  } else {
    nom = Rogner(std::string_view(t).substr(0, ouvrante));
    const std::string_view reste = std::string_view(t).substr(ouvrante + 1);
    const std::size_t barre = reste.find('/');
    const std::size_t fermante = reste.find(')');
    if (barre == std::string_view::npos || fermante == std::string_view::npos ||
        fermante < barre) {
      code = CodeMalForme;
    } else {
      int n = 0, d = 0;
      const bool lu = TryStrToInt(reste.substr(0, barre), n) &&
                      TryStrToInt(reste.substr(barre + 1, fermante - barre - 1), d);
      if (!lu) {
        code = CodeMalForme;
      } else {
        // Written before the checks, so the numerator read is delivered even with a denominator
        // other than the base's, or when refused below.
        numerateur = n;
        if (d != denominateur)
          code = CodeParticulier;
        else if (n <= 0 || n > d || fermante + 1 != reste.size())
          code = CodeMalForme;
      }
    }
  }
  // The length of the name is reported only if nothing else was, and the name is not cut.
  if (code == CodeAccepte && nom.size() > 3) code = CodeTropGrand;
  return code;
}

int LireRepartition(std::string_view texte, std::uint8_t& mode) {
  const std::string t = MajusculesRognees(texte);
  static constexpr std::pair<std::string_view, std::uint8_t> Modes[] = {
      {"", 0}, {"S", 1}, {"A", 2}, {"SQ", 3}, {"AQ", 4}, {"Z", 5}, {"P", 5}};
  // The empty entry makes a blank cell write mode 0, unlike the parsers that leave their output
  // alone. "Z" and "P" share the value 5.
  for (const auto& [m, v] : Modes)
    if (t == m) {
      mode = v;
      return CodeAccepte;
    }
  return CodeMalForme;
}

int LireJour(std::string_view texte, std::int32_t& decalage, const TReglagesLecture& r) {
  // Set first, so that a blank cell and "Non placé" are accepted as having no day.
  decalage = r.PlacesParSemaine;
  const std::string t = Rogner(texte);
  if (t.empty() || NonPlace(t)) return CodeAccepte;
  return Jour(decalage, r, Replie(t));
}

// Gives minutes since midnight: "8" is 480 and "8h5" is 485. Unlike in TempsPlafond, the hours are
// required, a point may separate, and "*" is refused.
std::optional<std::int32_t> LireHeureDuJour(std::string_view texte) {
  const std::string t = Rogner(texte);
  std::string heures, minutes;
  bool separe = false;
  for (const char c : t) {
    if (EstChiffre(c)) {
      (separe ? minutes : heures).push_back(c);
    } else if ((c == ':' || c == 'h' || c == 'H' || c == '.') && !separe) {
      separe = true;
    } else {
      return std::nullopt;
    }
  }
  if (heures.empty() || heures.size() > 2 || minutes.size() > 2) return std::nullopt;
  const std::int64_t h = Nombre(heures), m = Nombre(minutes);
  if (h > 23 || m > 59) return std::nullopt;
  return static_cast<std::int32_t>(h * 60 + m);
}

int LireHeure(std::string_view texte, std::int32_t& place, const TReglagesLecture& r) {
  place = r.PlacesParSemaine;
  const std::string t = Rogner(texte);
  if (t.empty() || NonPlace(t)) return CodeAccepte;
  const std::optional<std::int32_t> minutes = LireHeureDuJour(t);
  if (!minutes) return CodeMalForme;
  // Half a place in minutes: 15 at 2 places an hour. The first place within reach wins, so with
  // starts at 8h00 and 8h30, "8h15" goes to 8h00.
  const std::int32_t tolerance = r.PlacesParHeure > 0 ? 30 / r.PlacesParHeure : 30;
  for (std::int32_t p = 0; p < r.PlacesParJour; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (i >= r.HeuresDebut.size() || Rogner(r.HeuresDebut[i]).empty()) continue;
    const std::optional<std::int32_t> debut = LireHeureDuJour(r.HeuresDebut[i]);
    // An unreadable start gets 31, just above the largest tolerance of 30, so it cannot match.
    const std::int32_t ecart = debut ? std::abs(*debut - *minutes) : 31;
    if (ecart <= tolerance) {
      place = p;
      return CodeAccepte;
    }
  }
  // A valid time that no place starts near; place still holds PlacesParSemaine.
  return CodeParticulier;
}

// Gives a weighting as a whole number of thousandths or sixtieths, according to the settings:
// "1,5" becomes 1500 or 90, and "66/60" becomes 1100 or 66. A blank cell means a weighting of 1,
// which is also what ponderation holds after a malformed text.
int LirePonderation(std::string_view texte, std::int32_t& ponderation,
                    const TReglagesLecture& r) {
  const std::int64_t unite = r.PonderationsEnSoixantiemes ? 60 : 1000;
  ponderation = static_cast<std::int32_t>(unite);
  const std::string t = Rogner(texte);
  if (t.empty()) return CodeAccepte;
  std::int64_t v = 0;
  const std::size_t soixantiemes = t.find("/60");
  if (soixantiemes != std::string::npos) {
    const std::string_view compte = std::string_view(t).substr(0, soixantiemes);
    if (soixantiemes + 3 != t.size() || !QueDesChiffres(compte)) return CodeMalForme;
    v = Nombre(compte);
    if (unite == 1000) v = v * 1000 / 60;
  } else {
    std::size_t separateurs = 0;
    for (const char c : t) {
      if (c == ',' || c == '.' || c == Regional().SeparateurDecimal)
        ++separateurs;
      else if (!EstChiffre(c))
        return CodeMalForme;
    }
    double d = 0;
    if (separateurs > 1 || !TryStrToFloat(t, d)) return CodeMalForme;
    // Capping before the multiplication keeps the result within what llround can return.
    v = std::llround(std::min(d, 1e12) * static_cast<double>(unite));
  }
  if (v >= 10 * unite) {
    // The result stays below ten units: 9999 in thousandths, 599 in sixtieths.
    ponderation = static_cast<std::int32_t>(10 * unite - 1);
    return CodeTropGrand;
  }
  ponderation = static_cast<std::int32_t>(v);
  return CodeAccepte;
}

// Splits at the first separator into a code of at most 8 characters and a label of at most 15,
// cutting and reporting longer ones. Without a separator the text is the code and the label is
// emptied; a blank cell leaves both as they were.
int LireDiscipline(std::string_view texte, char separateur, std::string& code,
                   std::string& libelle) {
  const std::string t = Rogner(texte);
  if (t.empty()) return CodeAccepte;
  const std::size_t s = t.find(separateur);
  std::string c = Rogner(std::string_view(t).substr(0, s));
  std::string l = s == std::string::npos ? std::string() : Rogner(std::string_view(t).substr(s + 1));
  int resultat = CodeAccepte;
  if (c.size() > 8 || l.size() > 15) resultat = CodeTropGrand;
  c.resize(std::min<std::size_t>(c.size(), 8));
  l.resize(std::min<std::size_t>(l.size(), 15));
  // Trimmed a second time because the cut may have ended on a blank.
  code = Rogner(c);
  libelle = Rogner(l);
  return resultat;
}

}  // namespace zem::WinImpor
