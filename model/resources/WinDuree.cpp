/*
 * Writes durations and times of day as short texts. Both duration functions end in Duree, which
 * takes the digits after the hour from constant tables, and both time functions end in
 * HeuresMinutes. The separators and the unit are read from Times::Reglages() at the time of the
 * call, so a change there shows in the next text. Initialiser adds the texts before it translates
 * them.
 */
#include "model/resources/WinDuree.h"

#include "framework/Times.h"
#include "framework/Traduction.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::WinDuree {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinConstAbreviationHeure", "h"},
    {"WinConstAbreviationMinute", "mn"},
};

// The two digits after the hour of each remainder of half places: the
// minutes (cut) and the hundredths of an hour (rounded half up).
struct TSuffixes {
  std::int32_t PlacesParHeure;
  const char* const* Minutes;
  const char* const* Centiemes;
};

// Indexed by the half places left after the whole hours: 6 places per hour make 12 half places of
// 5 minutes.
constexpr const char* Minutes6[] = {"00", "05", "10", "15", "20", "25",
                                    "30", "35", "40", "45", "50", "55"};
constexpr const char* Centiemes6[] = {"00", "08", "17", "25", "33", "42",
                                      "50", "58", "67", "75", "83", "92"};
// Half a place is 7.5 minutes here, hence 07 cut and 13 rounded from 12.5 hundredths.
constexpr const char* Minutes4[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
constexpr const char* Centiemes4[] = {"00", "13", "25", "38", "50", "63", "75", "88"};
constexpr const char* Minutes2[] = {"00", "15", "30", "45"};
constexpr const char* Centiemes2[] = {"00", "25", "50", "75"};
constexpr const char* Minutes1[] = {"00", "30"};
constexpr const char* Centiemes1[] = {"00", "50"};

constexpr TSuffixes Suffixes[] = {
    {6, Minutes6, Centiemes6},
    {4, Minutes4, Centiemes4},
    {2, Minutes2, Centiemes2},
    {1, Minutes1, Centiemes1},
};

// With 4 places per hour, 19 half places give n = 8, 2 hours and a remainder of 3: "2h22" in
// minutes, or 2 and 38 hundredths.
std::string Duree(std::uint32_t demiPlaces, std::int32_t placesParHeure, bool blanc) {
  for (const TSuffixes& s : Suffixes) {
    if (s.PlacesParHeure != placesParHeure) continue;
    const auto n = static_cast<std::uint32_t>(2 * placesParHeure);
    const Times::TReglages& r = Times::Reglages();
    std::string texte = std::to_string(demiPlaces / n);
    if (r.SaisieEnMinutes) {
      texte += r.SeparateurHeure;
      texte += s.Minutes[demiPlaces % n];
    } else {
      texte += r.SeparateurDecimal;
      texte += s.Centiemes[demiPlaces % n];
    }
    // The hour character in second place shows a one-digit hour: "2h30" gets the blank, "12h30"
    // does not.
    if (blanc && texte.size() > 1 && texte[1] == r.SeparateurHeure)
      texte.insert(texte.begin(), ' ');
    return texte;
  }
  // No row has this number of places per hour.
  return std::string();
}

// 485 minutes give 8 hours and 5, written with a zero as "8h05".
std::string HeuresMinutes(std::uint32_t minutes) {
  const std::uint32_t m = minutes % 60;
  return std::to_string(minutes / 60) + Times::Reglages().SeparateurHeure + (m <= 9 ? "0" : "") +
         std::to_string(m);
}

}  // namespace

std::string DureeEnTexte(std::uint32_t demiPlaces, bool blanc) {
  const TypeGeometrieGrille& g = WinOuverture::Geometrie(NetBase::BaseCourante);
  return Duree(demiPlaces, g.PlacesParHeure, blanc);
}

std::string DureeEnTexteAvecPlacesParHeure(std::uint32_t demiPlaces, std::int32_t placesParHeure) {
  return Duree(demiPlaces, placesParHeure, true);
}

std::string HoraireEnTexte(std::uint32_t minutes, std::string_view prefixe) {
  // 599 minutes (9 hours 59) take the prefix, 600 do not.
  std::string texte = minutes / 60 <= 9 ? std::string(prefixe) : std::string();
  return texte + HeuresMinutes(minutes) + Times::Reglages().UniteMinutes;
}

std::string HeureEnTexte(std::uint32_t minutes) { return HeuresMinutes(minutes); }

void InitialiserAbreviations() {
  const std::string heure = Traduction::Traduire("WinConstAbreviationHeure");
  // Only the first character counts; an empty translation keeps the present one.
  if (!heure.empty()) Times::Reglages().SeparateurHeure = heure[0];
  Times::Reglages().UniteMinutes = Traduction::Traduire("WinConstAbreviationMinute");
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  InitialiserAbreviations();
}

}  // namespace zem::WinDuree
