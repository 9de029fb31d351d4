#include "framework/Calendrier.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/Format.h"
#include "framework/Regional.h"

namespace zem {

namespace {

std::int64_t DivisionPlancher(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t ModuloPositif(std::int64_t a, std::int64_t b) {
  return a - DivisionPlancher(a, b) * b;
}

int Borner(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// 1 = Monday ... 7 = Sunday.
int JourIso(std::int64_t jour) {
  const int d = DayOfWeek(static_cast<TDateTime>(jour));
  return d == 1 ? 7 : d - 1;
}

}  // namespace

int TMethodesCalendrier::NombreJoursDuMois(int annee, int mois) {
  return JoursDansMois(annee, mois);
}

int TMethodesCalendrier::NumeroSemaine(bool civil, TDateTime date, TDateTime premierJour) {
  const std::int64_t jour = JourEntier(date);
  if (civil) {
    // Week 1 holds the year's first Thursday: the week of a date is the week
    // of its Thursday, counted in the Thursday's year.
    const std::int64_t jeudi = jour - JourIso(jour) + 4;
    int annee, mois, j;
    DecodeDate(static_cast<TDateTime>(jeudi), annee, mois, j);
    TDateTime premierJanvier = 0;
    if (!TryEncodeDate(annee, 1, 1, premierJanvier)) return 0;
    return Borner((jeudi - JourEntier(premierJanvier)) / 7 + 1);
  }
  return Borner(DivisionPlancher(jour - JourEntier(premierJour), 7) + 1);
}

void TMethodesCalendrier::NumeroSemaineEnChaine(int semaine, bool civil, TDateTime premierJour,
                                                std::string& texte) {
  if (civil) {
    const TDateTime debut = static_cast<TDateTime>(JourEntier(premierJour) +
                                                   7 * (static_cast<std::int64_t>(semaine) - 1));
    texte = IntToStr(NumeroSemaine(true, debut, premierJour));
  } else {
    texte = IntToStr(semaine);
  }
}

void TMethodesCalendrier::DebutSemaineEnChaine(int indice, std::string& texte,
                                               TDateTime premierJour) {
  const TDateTime debut =
      static_cast<TDateTime>(JourEntier(premierJour) + 7 * static_cast<std::int64_t>(indice));
  texte = FormatDateTime(Regional().FormatDateCourt, debut);
}

TDateTime TMethodesCalendrier::DebutDeSemaine(int jour, TDateTime date) {
  const std::int64_t j = JourEntier(date);
  return static_cast<TDateTime>(
      j + ModuloPositif(static_cast<std::int64_t>(jour) - DayOfWeek(date) + 10, 7) - 3);
}

TDateTime TMethodesCalendrier::FinDeSemaine(int jour, TDateTime date) {
  const std::int64_t j = JourEntier(date);
  return static_cast<TDateTime>(
      j + ModuloPositif(static_cast<std::int64_t>(jour) - DayOfWeek(date) + 9, 7) - 3);
}

TDateTime TMethodesCalendrier::DateDuJour(int semaine, int jour, TDateTime date) {
  const std::int64_t j = JourEntier(date);
  return static_cast<TDateTime>(j - JourIso(j) + jour +
                                7 * (static_cast<std::int64_t>(semaine) - 1));
}

int TMethodesCalendrier::NumeroMois(int rang, TDateTime premierJour) {
  int annee, mois, jour;
  DecodeDate(premierJour, annee, mois, jour);
  // Plain month arithmetic: ranks 1 to 12 give the months of the school year,
  // and any other rank still names a month rather than a 13th or 25th one.
  return static_cast<int>(ModuloPositif(mois - 1 + static_cast<std::int64_t>(rang) - 1, 12)) + 1;
}

TDateTime TMethodesCalendrier::DebutMois(int rang, bool lundi, TDateTime premierJour) {
  int annee, mois, jour;
  DecodeDate(premierJour, annee, mois, jour);
  const std::int64_t total = mois - 1 + static_cast<std::int64_t>(rang) - 1;
  const std::int64_t an = annee + DivisionPlancher(total, 12);
  const int m = static_cast<int>(ModuloPositif(total, 12)) + 1;
  const TDateTime debut = EncodeDate(Borner(an), m, 1);
  if (!lundi) return debut;
  // Monday is day 2: step back to it.
  return debut - static_cast<double>((DayOfWeek(debut) + 5) % 7);
}

void TMethodesCalendrier::NomDuMois(int mois, bool longue, std::string& texte, bool capitale) {
  texte.clear();
  if (mois < 1 || mois > 12) return;
  const TParametresRegionaux& reg = Regional();
  const auto i = static_cast<std::size_t>(mois - 1);
  texte = longue ? reg.NomsMoisLongs[i] : reg.NomsMoisCourts[i];
  if (capitale && !texte.empty() && texte[0] >= 'a' && texte[0] <= 'z')
    texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
}

void TMethodesCalendrier::MoisEnNom(std::string& texte, bool longue, bool capitale) {
  std::string t = texte;
  if (!t.empty() && t[0] == '0') t.erase(0, 1);
  const std::size_t blanc = t.find(' ');
  if (blanc == std::string::npos) return;
  int mois = 0;
  if (!TryStrToInt(t.substr(blanc + 1, 2), mois) || mois < 1 || mois > 12) return;
  std::string nom;
  NomDuMois(mois, longue, nom, capitale);
  t.replace(blanc + 1, std::min<std::size_t>(2, t.size() - blanc - 1), nom);
  texte = t;
}

}  // namespace zem
