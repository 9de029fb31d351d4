/*
 * Times of day are kept as short texts, and all arithmetic on them goes text to minutes to text:
 * DecomposerHeure splits, Scinder wraps within the day, FormaterHeure writes back, and Decale
 * chains the three. RecalculerHoraires is the centre; it asks JourCourant for the two tables of
 * the current base and either stores one time, shifts the later ones or rebuilds the day. The
 * current base and the hour separator of the settings are shared state, so the right base must be
 * current before a call. DepuisAncienFormat alone works on the tables it is given. Initialiser
 * hooks the default day into the making of a new base.
 */
#include "model/relations/Horaires.h"

#include <algorithm>

#include "framework/Format.h"
#include "framework/Times.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::Horaires {

namespace {

// Cuts blanks only, not tabs, and returns a narrower view of the same characters, so the caller's
// text must outlive the result.
std::string_view Rogner(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// Euclidean division of minutes into hours and minutes, so that a shift of
// any length gives a valid time.
void Scinder(std::int64_t total, int& heures, int& minutes) {
  // C++ division rounds toward zero, so a negative total leaves a negative remainder to put right:
  // -10 gives h 0 and m -10, then m 50 and h -1, which ends as 23:50.
  std::int64_t h = total / 60, m = total % 60;
  if (m < 0) {
    m += 60;
    --h;
  }
  // The inner remainder may be negative, hence the added 24 and the second remainder: -1 gives 23,
  // and 25 gives 1.
  heures = static_cast<int>(((h % 24) + 24) % 24);
  minutes = static_cast<int>(m);
}

// The separator is corrected first because a stored time may carry another one than the current
// setting. With ":" as separator, "08:00" moved by 90 gives "09:30" with the pad "0" and " 9:30"
// with a blank. A text that can't be read counts as 8:00 and is shifted from there.
std::string Decale(std::string_view texte, std::int64_t minutes, char remplissage) {
  int h = 0, m = 0;
  DecomposerHeure(CorrigerSeparateurHeure(texte), h, m);
  Scinder(std::int64_t{h} * 60 + m + minutes, h, m);
  return FormaterHeure(h, m, remplissage);
}

// The entered text decides the style of every time rewritten with it: "08:00" pads with zeros,
// while " 8:00" and "10:00" pad with blanks.
char Remplissage(std::string_view texte) { return !texte.empty() && texte[0] == '0' ? '0' : ' '; }

// The references point straight into the current base's tables, so a value of this type is for use
// within one call, while neither table is resized.
struct TJour {
  std::vector<THorairePlace>& Debuts;
  std::vector<THorairePlace>& Fins;
  // An inclusive bound, valid in both tables at once; -1 when either table is empty.
  int Places;  // the last record index worked on (places per day, or less)
  int PlacesParHeure;
};

// Gathers the limits of the current base so that callers can index both tables without further
// checks up to Places.
TJour JourCourant() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const int taille = static_cast<int>(std::min(d.Horaires1.size(), d.Horaires2.size()));
  // Whole division, with 1 as the fallback when there are no hours or fewer places than hours: 20
  // places over 10 hours give 2. The result is at least 1, which the remainders and the division
  // of 60 in RecalculerHoraires rely on.
  const int pph = p.HeuresParJour > 0 && p.PlacesParJour / p.HeuresParJour > 0
                      ? p.PlacesParJour / p.HeuresParJour
                      : 1;
  // PlacesParJour itself is a usable index when the tables are long enough: 20 places with tables
  // of 21 records give indexes 0 to 20, with tables of 20 records 0 to 19.
  return {d.Horaires1, d.Horaires2, std::min(p.PlacesParJour, taille - 1), pph};
}

// An empty text means that the place has no time; midnight is a text like any other.
bool AUneHeure(const THorairePlace& h) { return h.Heure.size() > 0; }

}  // namespace

std::string CorrigerSeparateurHeure(std::string_view texte) {
  std::string t(texte);
  // Whatever stands in third place is replaced, so "08h30" becomes "08:30" when the separator is
  // ":".
  if (t.size() >= 3) t[2] = Times::Reglages().SeparateurHeure;
  return t;
}

// Both results are set together, either to the two parts read or to the 8:00 fallback, never one
// of each. No range is checked: "25:70" gives 25 and 70, and it is for the caller to bring them
// within a day, as Decale does through Scinder.
void DecomposerHeure(std::string_view texte, int& heures, int& minutes) {
  texte = texte.substr(0, std::min<std::size_t>(texte.size(), 6));
  const std::size_t sep = texte.find(Times::Reglages().SeparateurHeure);
  // Without a separator the whole text is the hours and the minutes stay "0": "9" is 9:00.
  std::string_view h = texte, m = "0";
  if (sep != std::string_view::npos) {
    h = texte.substr(0, sep);
    m = texte.substr(sep + 1);
  }
  h = Rogner(h);
  m = Rogner(m);
  // Lets an hour followed by a bare separator, such as "08:", be read as a full hour;
  // HorairesParDefaut passes just such a text.
  if (m.empty()) m = "0";
  int hh = 0, mm = 0;
  if (!TryStrToInt(h, hh) || !TryStrToInt(m, mm)) {
    heures = 8;
    minutes = 0;
    return;
  }
  heures = hh;
  minutes = mm;
}

// The result is a fraction of a day: 18:00 is 1080 minutes out of 1440, so 0.75. An empty text and
// midnight both give 0, so a caller that must tell them apart has to look at the text.
TDateTime HeureEnDateTime(std::string_view texte) {
  if (texte.empty()) return 0;
  int h = 0, m = 0;
  DecomposerHeure(texte, h, m);
  return (h * 60.0 + m) / 1440.0;
}

// Meant for values at most one step out of range: 8 hours 75 minutes gives 9:15, and 0 hours -5
// minutes gives 23:55. Larger shifts go through Scinder first, which hands over values already in
// range.
std::string FormaterHeure(int heures, int minutes, char remplissage) {
  if (minutes < 0) {
    minutes += 60;
    --heures;
  } else if (minutes > 59) {
    minutes -= 60;
    ++heures;
  }
  // One day is added once, before the remainder, since the remainder of a negative number would
  // stay negative in C++.
  if (heures < 0) heures += 24;
  heures %= 24;
  std::string h = std::to_string(heures);
  while (h.size() < 2) h.insert(h.begin(), remplissage);
  std::string m = std::to_string(minutes);
  // The minutes take a "0" whatever the pad character, which is for the hours alone.
  if (minutes < 10) m.insert(m.begin(), '0');
  return h + Times::Reglages().SeparateurHeure + m;
}

// When depuisSaisie is false, propager and table have no effect on the rebuilt times, since both
// tables are written. The text is read again in every round of that rebuild, after records have
// been written, so it must not be a view into the tables themselves.
void RecalculerHoraires(int place, int table, bool propager, bool depuisSaisie,
                        std::string_view texte) {
  TJour j = JourCourant();
  // A place outside the day is ignored without a sign to the caller; with an empty table Places is
  // -1 and every place is refused.
  if (place < 0 || place > j.Places) return;
  std::vector<THorairePlace>& cible = table == TableDebuts ? j.Debuts : j.Fins;
  THorairePlace& enregistrement = cible[static_cast<std::size_t>(place)];
  // Without an old time there is no difference to pass on, so the text is stored alone. It is kept
  // just as entered, neither checked nor padded.
  if (depuisSaisie && (texte.empty() || !AUneHeure(enregistrement) || !propager)) {
    enregistrement.Heure = texte;
    return;
  }
  const char remplissage = Remplissage(texte);
  if (depuisSaisie) {
    // Every later time moves by the change.
    int h = 0, m = 0, h0 = 0, m0 = 0;
    DecomposerHeure(texte, h, m);
    DecomposerHeure(CorrigerSeparateurHeure(enregistrement.Heure.vue()), h0, m0);
    // A signed difference in minutes: 08:00 changed to 08:10 gives 10, and 08:00 changed to 07:45
    // gives -15.
    const std::int64_t d = (std::int64_t{h} * 60 + m) - (std::int64_t{h0} * 60 + m0);
    // The changed record is not set from the text but moved like the others, since its old time
    // plus the difference is the new one; this also writes it in the common format.
    for (int i = place; i <= j.Places; ++i) {
      THorairePlace& debut = j.Debuts[static_cast<std::size_t>(i)];
      THorairePlace& fin = j.Fins[static_cast<std::size_t>(i)];
      // When an end was changed, the start of the same place stays where it is, and only the
      // starts of later places move. Places without a time stay empty.
      if (AUneHeure(debut) && (i > place || table == TableDebuts))
        debut.Heure = Decale(debut.Heure.vue(), d, remplissage);
      // The end of the changed place moves in both cases, so a start that is moved keeps the
      // length of its place.
      if (AUneHeure(fin)) fin.Heure = Decale(fin.Heure.vue(), d, remplissage);
    }
    return;
  }
  // The day rebuilt from the place on.
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const int pph = j.PlacesParHeure;
  // Two places per hour give 30 minutes each, four give 15.
  const int minutesParPlace = 60 / pph;
  const int reprise = p.DemiPension.FinDemiPension;
  // Realigning is needed only when the afternoon starts inside an hour of the grid. With 2 places
  // per hour, a start at place 9 leaves a remainder of 1 and qualifies; a start at place 8 falls
  // on a full hour already.
  const bool pleines = p.HeuresPleinesApresPause != 0 && reprise >= 0 && reprise % pph != 0;
  for (int n = 0, i = place; i <= j.Places; ++n, ++i) {
    THorairePlace& debut = j.Debuts[static_cast<std::size_t>(i)];
    THorairePlace& fin = j.Fins[static_cast<std::size_t>(i)];
    // Each time is counted from the given text rather than from the record before, so the end of
    // one place equals the start of the next: from 08:00 with 30 minutes, place 0 runs to 08:30
    // and place 1 from 08:30 to 09:00. Places that had no time receive one too.
    debut.Heure = Decale(texte, std::int64_t{n} * minutesParPlace, remplissage);
    fin.Heure = Decale(texte, std::int64_t{n + 1} * minutesParPlace, remplissage);
    // The hours are counted from place 0 of the day, not from the place where the rebuild begins.
    // With 2 places per hour, even places show their start and odd places their end.
    bool montreDebut = i % pph == 0, montreFin = (i + 1) % pph == 0;
    if (pleines && i >= reprise) {
      // From the afternoon on, the count takes the remainder of its first place. With 2 places per
      // hour and a start at place 9, place 9 shows its start and place 10 its end.
      montreDebut = i % pph == reprise % pph;
      montreFin = (i + 1) % pph == reprise % pph;
    }
    debut.AfficheEcran = debut.AfficheImpression = montreDebut ? 1 : 0;
    fin.AfficheEcran = fin.AfficheImpression = montreFin ? 1 : 0;
    // The hours start again at the afternoon's start: the morning's last
    // end is printed.
    if (pleines && i == reprise && i > 0)
      j.Fins[static_cast<std::size_t>(i - 1)].AfficheImpression = 1;
  }
}

// Only the hour and the separator are given, the missing minutes being read as 0. The leading "0"
// also matters: it makes Remplissage pad the whole day with zeros.
void HorairesParDefaut() {
  RecalculerHoraires(0, TableDebuts, false, false,
                     std::string("08") + Times::Reglages().SeparateurHeure);
}

// The number of places per hour is a parameter because nothing here looks at the current base.
// What the two result vectors held before is dropped.
void DepuisAncienFormat(std::span<const std::uint8_t> debuts, std::span<const std::uint8_t> fins,
                        std::int32_t placesParHeure, std::vector<THorairePlace>& horairesDebut,
                        std::vector<THorairePlace>& horairesFin) {
  const std::int32_t pph = placesParHeure > 0 ? placesParHeure : 1;
  // The old text starts with its length byte. The length is capped at 5, the room left before byte
  // 6, so a damaged length can't draw the flag byte into the time.
  const auto texte = [](const std::uint8_t* o) {
    return std::string_view(reinterpret_cast<const char*>(o + 1), std::min<std::size_t>(o[0], 5));
  };
  // The shorter table decides, and an incomplete last record is left out: 20 bytes hold 2 records.
  const std::size_t n = std::min(debuts.size(), fins.size()) / TailleAncienneHoraire;
  horairesDebut.assign(n, THorairePlace{});
  horairesFin.assign(n, THorairePlace{});
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* d = debuts.data() + i * TailleAncienneHoraire;
    const std::uint8_t* f = fins.data() + i * TailleAncienneHoraire;
    const auto place = static_cast<std::int32_t>(i);
    horairesDebut[i].Heure = texte(d);
    // The screen flag of a start is carried over as stored, whereas the print flags are worked out
    // from the grid, since the old record gives none. With 2 places per hour, starts print at
    // places 0, 2, 4 and ends at places 1, 3, 5.
    horairesDebut[i].AfficheEcran = d[7];
    horairesDebut[i].AfficheImpression = place % pph == 0 ? 1 : 0;
    horairesFin[i].Heure = texte(f);
    horairesFin[i].AfficheEcran = 0;
    horairesFin[i].AfficheImpression = (place + 1) % pph == 0 ? 1 : 0;
  }
}

// Goes through every record of both tables, not just those within the day's grid: " 8:30" becomes
// "08:30", and empty times are passed over.
void CompleterZerosHoraires() {
  WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  for (std::vector<THorairePlace>* table : {&d.Horaires1, &d.Horaires2})
    for (THorairePlace& h : *table)
      if (h.Heure.size() > 0 && h.Heure.vue()[0] == ' ') {
        // The change is made on a copy and assigned back, so that the record's text is written by
        // its own assignment.
        std::string t = h.Heure.str();
        t[0] = '0';
        h.Heure = t;
      }
}

// The step acts on the current base, so the new base must already be current, with its tables
// sized, when it runs; on empty tables it would write nothing.
void Initialiser() {
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangLibellesPlaces,
                        "Horaires", [](std::int32_t, bool) {
                          HorairesParDefaut();
                          return true;
                        });
}

// The moment and the name must stay the same as in Initialiser, since they are what identifies the
// step to remove.
void Finaliser() { WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "Horaires"); }

}  // namespace zem::Horaires
