/*
 * Converts between day-of-week numbers, day indexes and worked-day ranks by scanning the seven
 * flags of a base's parameters, and builds the date walks and grid-place lookups on those
 * conversions. A date goes through DayOfWeek to an index counted from the first day of the week,
 * and that index selects a flag; a grid place is divided by the places per day into a rank, then
 * scanned back to an index. Nothing is cached here, so a change to the parameters shows at the
 * next call. Flag arrays passed in must be laid out from the current base's first day of the week.
 */
#include "model/relations/WinJoursOuvres.h"

#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"

namespace zem::WinJoursOuvres {

namespace {

// The first day of the week of a base (a value out of 1..7 counts as Monday,
// as the reading of the parameters makes it).
int PremierJour(std::int32_t base) {
  const int p = WinPreference::InfosBase(base).PremierJourDeLaSemaine;
  return p >= 1 && p <= 7 ? p : 2;
}

// Adding 7 wraps the days that come before the first day: in a week starting Monday (2), Sunday
// (1) gives 1 - 2 + 7 = 6.
int Indice(int premier, int jour) {
  if (premier == 1) return jour - 1;
  return jour < premier ? jour - premier + 7 : jour - premier;
}

// The inverse of Indice for indexes 0 to 6: with a Monday start, index 6 gives 8, brought back to
// 1, Sunday.
int Jour(int premier, int indice) {
  if (premier == 1) return indice + 1;
  const int j = indice + premier;
  return j >= 8 ? j - 7 : j;
}

bool AuMoinsUnJourCoche(const TJoursCoches& jours) {
  for (std::uint8_t j : jours)
    if (j != 0) return true;
  return false;
}

// Each non-zero byte counts once whatever its value, unlike NombreDeJoursCoches, which adds the
// bytes up.
int NombreDeJoursNonNuls(const TJoursCoches& jours) {
  int n = 0;
  for (std::uint8_t j : jours)
    if (j != 0) ++n;
  return n;
}

}  // namespace

int JourDeLIndice(int premierJour, int indice) {
  return Jour(premierJour >= 1 && premierJour <= 7 ? premierJour : 2, indice);
}

int JourDeLaSemaineDeLIndice(std::int32_t base, int indice) {
  return Jour(PremierJour(base), indice);
}

int IndiceDuJourDeLaSemaine(std::int32_t base, int jour) { return Indice(PremierJour(base), jour); }

int IndiceDuJourOuvre(std::int32_t base, int rang) {
  const TypeInfosBase& infos = WinPreference::InfosBase(base);
  int n = 0;
  for (int i = 0; i < 7; ++i) {
    if (infos.JoursOuvres[i] == 0) continue;
    if (n == rang) return i;
    ++n;
  }
  return WinPreference::DimensionsGrille(base).NombreJours;
}

int JourDeLaSemaineDuJourOuvre(std::int32_t base, int rang) {
  return JourDeLaSemaineDeLIndice(base, IndiceDuJourOuvre(base, rang));
}

// For a worked day this reverses IndiceDuJourOuvre; a day not worked gets the rank of the next
// worked day. With only index 2 not worked, indexes 2 and 3 both give 2.
int RangDuJourOuvre(std::int32_t base, int indice) {
  const TypeInfosBase& infos = WinPreference::InfosBase(base);
  int n = 0;
  for (int i = 0; i < indice && i < 7; ++i)
    if (infos.JoursOuvres[i] != 0) ++n;
  return n;
}

int IndiceDuJourDeLaDate(TDateTime date) {
  return IndiceDuJourDeLaSemaine(NetBase::BaseCourante, DayOfWeek(date));
}

void NomDuJour(int indice, bool nomLong, std::string& texte) {
  texte.clear();
  if (indice < 0 || indice > 6) return;
  const int jour = JourDeLaSemaineDeLIndice(NetBase::BaseCourante, indice);
  texte = nomLong ? WinParametre::NomJourLong(jour) : WinParametre::NomJourCourt(jour);
}

void NomDuJourOuvre(int rang, std::string& texte) {
  texte.clear();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  int n = 0;
  for (int i = 0; i < 7; ++i) {
    if (infos.JoursOuvres[i] != 1) continue;
    if (n == rang) {
      NomDuJour(i, true, texte);
      return;
    }
    ++n;
  }
}

void NomDuJourDeLaPlace(std::int32_t place, int grille, std::string& texte) {
  texte.clear();
  const std::int32_t base = NetBase::BaseCourante;
  // The mask drops the high bit, so 0x80 selects record 0 and 0x81 record 1.
  const TypeGeometrieGrille& g =
      WinPreference::DimensionsGrille(base, (grille & 0x7F) == 0 ? 0 : 1);
  if (g.PlacesParJour <= 0 || place < 0) return;
  const int rang = place / g.PlacesParJour;
  // Without this test, IndiceDuJourOuvre would return NombreJours for a rank too high, and a value
  // under 7 would be named as if it were a day index.
  if (rang >= NombreDeJoursNonNuls(WinPreference::InfosBase(base).JoursOuvres)) return;
  NomDuJour(IndiceDuJourOuvre(base, rang), true, texte);
}

bool EstJourCocheALaDate(const TJoursCoches& jours, TDateTime date) {
  const int i = IndiceDuJourDeLaDate(date);
  return i >= 0 && i < 7 && jours[i] != 0;
}

int IndiceDuJourDeLaPlace(std::int32_t place) {
  const std::int32_t base = NetBase::BaseCourante;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(base);
  if (g.PlacesParJour <= 0 || place < 0) return g.NombreJours;
  return IndiceDuJourOuvre(base, place / g.PlacesParJour);
}

TDateTime AvancerDeJoursOuvres(int n, const TJoursCoches& jours, TDateTime date) {
  // With no flag set, the inner loop below would never end.
  if (!AuMoinsUnJourCoche(jours)) return date;
  for (int k = 0; k < n; ++k) {
    // The step comes before the test, so the starting date need not be flagged and is not counted:
    // with Monday to Friday flagged, one step from a Friday passes Saturday and Sunday and stops
    // on Monday.
    date += 1;
    while (!EstJourCocheALaDate(jours, date)) date += 1;
  }
  return date;
}

TDateTime ReculerDeJoursOuvres(int n, const TJoursCoches& jours, TDateTime date) {
  if (!AuMoinsUnJourCoche(jours)) return date;
  for (int k = 0; k < n; ++k) {
    date -= 1;
    while (!EstJourCocheALaDate(jours, date)) date -= 1;
  }
  return date;
}

std::int64_t NombreDeJoursOuvresEntre(const TJoursCoches& jours, TDateTime premiere,
                                      TDateTime derniere) {
  const std::int64_t debut = JourEntier(premiere);
  const std::int64_t fin = JourEntier(derniere);
  if (debut > fin) return 0;
  const std::int64_t semaines = (fin - debut) / 7;
  // Any seven consecutive days hold each day index once, so whole weeks need no walk. The loop
  // then tests the 1 to 7 days left, the last included: from day 0 to day 13 with five flags, one
  // week gives 5 and days 7 to 13 give 5 more, 10 in all.
  std::int64_t n = semaines * NombreDeJoursNonNuls(jours);
  for (std::int64_t d = debut + 7 * semaines; d <= fin; ++d)
    if (EstJourCocheALaDate(jours, static_cast<TDateTime>(d))) ++n;
  return n;
}

int NombreDeJoursNonOuvresJusquA(int jour) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const int fin = IndiceDuJourDeLaSemaine(NetBase::BaseCourante, jour);
  int n = 0;
  for (int i = 0; i <= fin && i < 7; ++i)
    if (infos.JoursOuvres[i] == 0) ++n;
  return n;
}

int NombreDeJoursCoches(const TJoursCoches& jours) {
  int n = 0;
  for (std::uint8_t j : jours) n += j;
  return n;
}

int IndiceDuNiemeJourCoche(int n, const TJoursCoches& jours) {
  int k = 0;
  for (int i = 0; i < 7; ++i) {
    if (jours[i] == 0) continue;
    if (k == n) return i;
    ++k;
  }
  return 7;
}

void JoursOuvresParDefaut(TJoursCoches& jours) {
  JoursOuvresParDefaut(jours, PremierJour(NetBase::BaseCourante));
}

void JoursOuvresParDefaut(TJoursCoches& jours, int premierJour) {
  WinPreference::JoursOuvresParDefaut(jours, premierJour);
}

void AjusterJoursOuvres() { WinPreference::AjusterJoursOuvres(NetBase::BaseCourante); }

TEnsembleJours EnsembleDesJoursOuvres() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TEnsembleJours e;
  for (int i = 0; i < 7; ++i)
    if (infos.JoursOuvres[i] != 0) e.Inclure(i);
  return e;
}

}  // namespace zem::WinJoursOuvres
