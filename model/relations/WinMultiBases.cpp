/*
 * Keeps a stack of saved base numbers and converts grid places, durations and dated positions from
 * one base to another. The helpers Travaille, Avancer and CompterSurB set the global
 * NetBase::BaseCourante and leave it changed, so the session conversions hold a TVisiteBase that
 * restores it on every return. ConvertirPlace goes through minutes and days of the week; the
 * session conversions go through calendar dates, because the two bases may work different days.
 */
#include "model/relations/WinMultiBases.h"

#include <algorithm>
#include <memory>

#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/Stockage.h"

namespace zem::WinMultiBases {

namespace {

// Returned by reference so that Initialiser and Finaliser can replace the stack. It is null before
// the one and after the other; SauverBaseCourante then creates it on demand.
std::unique_ptr<TPile>& Pile() {
  static std::unique_ptr<TPile> pile;
  return pile;
}

// The minutes of a place of a base; 0 when its grid has none.
std::int32_t MinutesParPlace(std::int32_t base) {
  // Integer division: 4 places an hour give 15 minutes; more than 60 would give 0, which the
  // callers treat as no grid.
  const std::int32_t pph = WinPreference::DimensionsGrille(base).PlacesParHeure;
  return pph > 0 ? 60 / pph : 0;
}

// Whether base B (made current) works the day of a date.
bool Travaille(std::int32_t base, TDateTime date) {
  NetBase::BaseCourante = base;
  return WinJoursOuvres::EstJourCocheALaDate(WinPreference::InfosBase(base).JoursOuvres, date);
}

TDateTime Avancer(std::int32_t base, int n, TDateTime date) {
  NetBase::BaseCourante = base;
  return WinJoursOuvres::AvancerDeJoursOuvres(n, WinPreference::InfosBase(base).JoursOuvres, date);
}

// The number of days B works from the later of the origin and B's first day
// of the year to the date, brought into B's year and onto a day B works.
std::int64_t CompterSurB(std::int32_t base, TDateTime origine, TDateTime date) {
  const TypeInfosBase& b = WinPreference::InfosBase(base);
  // std::clamp requires a lower bound no greater than the upper one; the std::max ensures it even
  // if the year's end precedes its start.
  date = std::clamp(date, b.DateDebutAnnee, std::max(b.DateDebutAnnee, b.DateFinAnnee));
  int essais = 0;
  while (!Travaille(base, date)) {
    if (++essais > 7) return 0;  // B works no day of the week
    date += 1;
  }
  NetBase::BaseCourante = base;
  return WinJoursOuvres::NombreDeJoursOuvresEntre(b.JoursOuvres,
                                                  std::max(origine, b.DateDebutAnnee), date);
}

}  // namespace

void SauverBaseCourante() {
  if (!Pile()) Pile() = std::make_unique<TPile>();
  Pile()->Ajouter(static_cast<std::uint32_t>(NetBase::BaseCourante));
}

void RestaurerBaseCourante() {
  if (Pile() && Pile()->NonVide())
    NetBase::BaseCourante = static_cast<std::int32_t>(Pile()->Retirer());
}

std::size_t NombreBasesSauvees() { return Pile() ? Pile()->Nombre() : 0; }

TVisiteBase::TVisiteBase() { SauverBaseCourante(); }

TVisiteBase::TVisiteBase(std::int32_t base) {
  // Saved before the switch: the other way round, the visited base would be restored instead of
  // the caller's.
  SauverBaseCourante();
  NetBase::BaseCourante = base;
}

TVisiteBase::~TVisiteBase() { RestaurerBaseCourante(); }

bool ArrondirDureeAuxPlaces(std::int32_t& duree, std::int32_t base, bool auMoinsUnePlace) {
  const std::int32_t m = MinutesParPlace(base);
  if (m == 0 || duree % m == 0) return false;
  // With 15-minute places, 50 becomes 45, and 10 becomes 0, or 15 with auMoinsUnePlace. A duration
  // of 0 is already whole and has left with false above, so it is not raised to one place.
  duree -= duree % m;
  if (auMoinsUnePlace && duree == 0) duree = m;
  return true;
}

std::uint32_t ConvertirNombreDePlaces(std::uint32_t n, std::int32_t baseA, std::int32_t baseB) {
  const std::int32_t mA = MinutesParPlace(baseA);
  const std::int32_t mB = MinutesParPlace(baseB);
  if (mA == 0 || mB == 0) return 0;
  // Multiplying first keeps the fractions of a place: 3 places of 20 minutes are 60 minutes, so 4
  // places of 15, where dividing first would give 3.
  return n * static_cast<std::uint32_t>(mA) / static_cast<std::uint32_t>(mB);
}

std::int32_t ConvertirPlace(std::int32_t place, std::int32_t baseA, std::int32_t baseB,
                            std::int32_t decalageHeures) {
  const TypeGeometrieGrille& gA = WinPreference::DimensionsGrille(baseA);
  const TypeGeometrieGrille& gB = WinPreference::DimensionsGrille(baseB);
  const std::int32_t mA = MinutesParPlace(baseA);
  const std::int32_t mB = MinutesParPlace(baseB);
  if (gA.PlacesParJour <= 0 || gB.PlacesParJour <= 0 || mA == 0 || mB == 0 || place < 0)
    return gB.PlacesParSemaine;
  // Week places run over worked days only, so this quotient is a rank among A's worked days, not
  // yet a day of the week.
  const std::int32_t rangA = place / gA.PlacesParJour;
  if (rangA >= WinJoursOuvres::RangDuJourOuvre(baseA, 7)) return gB.PlacesParSemaine;
  const int indiceA = WinJoursOuvres::IndiceDuJourOuvre(baseA, rangA);
  const std::int64_t minutes = static_cast<std::int64_t>(place % gA.PlacesParJour) * mA;
  const int premierA = WinJoursOuvres::JourDeLaSemaineDeLIndice(baseA, 0);
  const int premierB = WinJoursOuvres::JourDeLaSemaineDeLIndice(baseB, 0);
  // Both grids may start their week on different days. The sum premierA + indiceA names the day,
  // and premierB is taken off to index it in B; the 7 keeps the dividend from going negative. With
  // premierA 1, indiceA 0 and premierB 6, the result is 2.
  const int indiceB = (premierA + indiceA + 7 - premierB) % 7;
  // At 15 minutes a place in A and 30 in B, place 6 of the day is 90 minutes, so place 3; a shift
  // of one hour adds B's 2 places and gives 5.
  const std::int64_t placeB =
      minutes / mB + static_cast<std::int64_t>(decalageHeures) * gB.PlacesParHeure;
  if (WinPreference::InfosBase(baseB).JoursOuvres[indiceB] == 0 || placeB < 0 ||
      placeB >= gB.PlacesParJour)
    return gB.PlacesParSemaine;
  return WinJoursOuvres::RangDuJourOuvre(baseB, indiceB) * gB.PlacesParJour +
         static_cast<std::int32_t>(placeB);
}

std::int32_t ConvertirPositionDeSession(std::int32_t baseA, std::int32_t baseB, std::int32_t c,
                                        TDateTime origine, std::int32_t position) {
  if (c <= 0 || position < 0) return PositionInvalide;
  TVisiteBase visite;
  const TypeInfosBase& b = WinPreference::InfosBase(baseB);
  const TDateTime jour = Avancer(baseA, position / c, origine);
  if (!Travaille(baseB, jour) || jour < b.DateDebutAnnee || jour > b.DateFinAnnee)
    return PositionInvalide;
  // Only multiples of c are added or removed below, so the place within the day, position % c, is
  // kept.
  std::int64_t resultat = position;
  // The places of the days A works before B's year are not B's: the
  // position was counted over A's worked days only.
  if (JourEntier(origine) < JourEntier(b.DateDebutAnnee)) {
    // Travaille left B current; this count is over A's days.
    NetBase::BaseCourante = baseA;
    resultat -= static_cast<std::int64_t>(c) *
                WinJoursOuvres::NombreDeJoursOuvresEntre(
                    WinPreference::InfosBase(baseA).JoursOuvres, origine, b.DateDebutAnnee - 1);
  }
  // The day itself is left out, only the days before it shift the position. With c = 10, position
  // 23 is place 3 of the third day; if B does not work one of the two days before, it becomes 13.
  for (TDateTime x = std::max(origine, b.DateDebutAnnee); JourEntier(x) < JourEntier(jour);
       x += 1) {
    const bool parA = Travaille(baseA, x);
    const bool parB = Travaille(baseB, x);
    if (parA && !parB) resultat -= c;
    if (parB && !parA) resultat += c;
  }
  return static_cast<std::int32_t>(resultat);
}

bool ConvertirPlacesDeSession(std::int32_t baseA, std::int32_t baseB, std::int32_t c,
                              TDateTime origine, std::int32_t& premiere, std::int32_t& derniere) {
  if (c <= 0 || premiere < 0 || derniere < 0) return false;
  TVisiteBase visite;
  const TypeInfosBase& b = WinPreference::InfosBase(baseB);

  const TDateTime jour1 = Avancer(baseA, premiere / c, origine);
  std::int32_t reste1 = premiere % c;
  // A first day B does not work, or one before its year, is moved forward by CompterSurB, so the
  // range then starts at the first place of the day reached.
  if (!Travaille(baseB, jour1) || jour1 < b.DateDebutAnnee) reste1 = 0;
  const std::int64_t n = CompterSurB(baseB, origine, jour1);
  std::int64_t f = n > 0 ? reste1 + c * (n - 1) : PositionInvalide;

  const TDateTime jour2 = Avancer(baseA, derniere / c, origine);
  std::int32_t reste2 = derniere % c;
  // CompterSurB moves an unworked last day forward too; -1 brings the end back to the last place
  // of the worked day before it. With c = 10 and m = 3, l is -1 + 20 = 19.
  if (!Travaille(baseB, jour2)) reste2 = -1;
  const std::int64_t m = CompterSurB(baseB, origine, jour2);
  std::int64_t l = derniere;
  // With m = 1 and an unworked last day, there is no earlier day of B to end on, so the range is
  // refused.
  if (m > 1 || (m == 1 && reste2 >= 0))
    l = reste2 + c * (m - 1);
  else
    f = PositionInvalide;

  premiere = static_cast<std::int32_t>(f);
  derniere = static_cast<std::int32_t>(l);
  // The ends are written even when the answer is false. If both fall in the same gap of unworked
  // days, with c = 10 and n = m = 3, f is 20 and l is 19: the range is empty.
  return f <= l && f != PositionInvalide && l != PositionInvalide;
}

void Initialiser() {
  // A new stack drops the numbers still saved, so no bracket may be open across this call.
  Pile() = std::make_unique<TPile>();
  NetBase::BaseCourante = 0;
}

void Finaliser() { Pile().reset(); }

}  // namespace zem::WinMultiBases
