/*
 * Walks each teacher's absences, lays them over the weekly course placements, and adds up the
 * places hit per date inside the statistics period. CalculerStatistiques does all the counting and
 * leaves its result in two unit-level variables, the rows and the totals. The Texte functions only
 * format those figures, so they show the last calculation until the next one or until Vider. The
 * period itself lives in WinAbsen and is moved by AjusterDates, FixerDateDebut and FixerDateFin,
 * none of which recalculates. Places are numbered continuously from the school year's first date,
 * which lets absences, courses and period be compared as plain integers.
 */
#include "features/absences/WinStatAbsences.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinStatAbsences {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicStAbsJours", "jours"},
    {"FicStAbsJoursSansAbsence", "Jours sans absence"},
};

// Lignes() hands out a reference to this vector, so pointers to its rows do not survive a new
// calculation or Vider.
std::vector<TLigneStatAbsence> LignesStat;
TTotaux TotauxStat;

// Asked for at each use instead of being kept, so the year's first date and the places per hour
// are those of the current base.
const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// The planned teacher-places of a date (week and day counted from the
// year's first date); 0 outside the table.
std::uint32_t PrevuDuJour(const W::TPlacesPrevues& table, TDateTime date) {
  // Ten days after the first date gives jours = 10, hence w = 1 and k = 3, and the table entry
  // read is 10.
  const auto jours = static_cast<std::int64_t>(std::floor(date) - std::floor(Infos().DateDebutAnnee));
  // Must come before the division: -3 / 7 is 0 in C++, so a date before the year would pass for
  // week 0 with a negative day.
  if (jours < 0) return 0;
  const std::int64_t w = jours / 7, k = jours % 7;
  if (w >= 52 || !W::JourOuvreDIndice(static_cast<int>(k))) return 0;
  // A negative entry would become a huge count once unsigned, so it is read as 0.
  const std::int32_t v = table[static_cast<std::size_t>(w * 7 + k)][0];
  return v > 0 ? static_cast<std::uint32_t>(v) : 0;
}

// Status 0 is the administrative one; a reason that cannot be copied counts as not administrative.
bool Administratif(std::uint32_t motif) {
  TMotifAbsence m{};
  return WinMotifAbsence::Unite().CopierArticle(motif, &m) && m.StatutMotif == 0;
}

// Copy of what the count needs from an absence, so that the courses are walked once the absence
// walk has ended. Debut and Fin are both included.
struct TAbsenceLue {
  std::int32_t Debut = 0, Fin = 0, Remplacant = 0;
  std::uint32_t Motif = 0;
};

// PlaceSemaine is already converted from the display grid to a place within the week; Domaine
// holds the weeks in which the course runs.
struct TCoursLu {
  std::uint32_t Numero = 0;
  std::int32_t PlaceSemaine = 0, Duree = 0;
  TypeDomaineHebdomadaire Domaine{};
  bool CoEnseignement = false;
};

std::string Tiret(std::uint32_t places) { return places == 0 ? std::string("-") : Duree(places); }

}  // namespace

// Goes teacher by teacher, absence by absence, then over every week of each course met. An
// occurrence with two absent teachers therefore counts twice, once for each.
void CalculerStatistiques() {
  LignesStat.clear();
  TotauxStat = {};
  const std::int32_t ppj = W::PlacesParJour();
  const std::int32_t pps = W::PlacesParSemaine();
  // Leaves empty rows and zero totals, and keeps the division of places by ppj further down from
  // dividing by zero.
  if (ppj <= 0) return;
  W::TPlacesPrevues table;
  W::CalculerPlacesPrevues(table);
  const double f = std::floor(Infos().DateDebutAnnee);
  const double s1 = std::floor(W::DateDebutStatistiques), s2 = std::floor(W::DateFinStatistiques);
  const auto b = static_cast<std::int32_t>(s1 - f) * ppj;
  // Last place of the last day, included. With 48 places per day and a period made of the eighth
  // day alone, b = 336 and d = 383.
  const auto d = static_cast<std::int32_t>(s2 + 1 - f) * ppj - 1;
  for (double r = s1; r <= s2; r += 1) TotauxStat.Prevu += PrevuDuJour(table, r);

  // One row per day whichever teacher is absent, sorted by date. A double is usable as key because
  // each date here is a whole number of days.
  std::map<double, TLigneStatAbsence> jours;
  std::vector<std::uint32_t> professeurs;
  {
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::ParcourirProfesseurs(0, [&] {
      professeurs.push_back(WinProfesseur::Unite().NumeroCourant());
      return false;
    });
  }
  for (std::uint32_t prof : professeurs) {
    std::vector<TAbsenceLue> absences;
    {
      TGardePosition garde(A::Unite());
      A::ParcourirAbsencesDuProfesseur(prof, [&] {
        const TAbsence& a = *A::Unite().Tampon();
        // Both ends are included, so an absence merely touching the period is kept; it is trimmed
        // later, occurrence by occurrence.
        if (a.PlaceFin >= b && a.PlaceDebut <= d)
          absences.push_back({a.PlaceDebut, a.PlaceFin, A::RemplacantAbsenceCourante(), a.Motif});
        return false;
      });
    }
    for (const TAbsenceLue& a : absences) {
      // Weeks are held within 1 to 52; an absence lying wholly outside gives premiere > derniere
      // and is skipped.
      const int premiere = std::max(W::SemaineDePlaceAbsence(a.Debut), 1);
      const int derniere = std::min(W::SemaineDePlaceAbsence(a.Fin), 52);
      if (premiere > derniere) continue;
      const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
      std::vector<TCoursLu> cours;
      {
        TGardePosition garde(WinCours::Unite());
        WinRelationCoursRessource::ParcourirCoursDeRessource(
            0, prof, 0,
            [&](void*) {
              const TCours& c = *WinCours::Unite().Tampon();
              if (!WinCours::EstPlace(c.Etat) || c.Parente == 1 || c.StatutCours != 0) return false;
              const std::int32_t place = WinCours::PlaceCoursCourant();
              if (place < 0 || place >= W::PlacesGrilleParSemaine()) return false;
              const std::uint32_t n = WinCours::Unite().NumeroCourant();
              // A course met again in the walk is taken once per absence, otherwise its places
              // would be added twice.
              for (const TCoursLu& x : cours)
                if (x.Numero == n) return false;
              cours.push_back({n, W::PlaceSemaineDePlaceGrille(place), c.Duree, c.DomaineCours,
                               WinCours::EstCoEnseignementCoursCourant()});
              return false;
            },
            nullptr, false, false, false, semaines);
      }
      const bool administratif = Administratif(a.Motif);
      for (const TCoursLu& c : cours) {
        for (int w = premiere; w <= derniere; ++w) {
          if (!c.Domaine.Contient(w)) continue;
          // With 48 places per day and 336 per week, place 50 of week 3 gives e = 50 + 672 = 722,
          // which falls 15 days after the first date.
          const std::int32_t e = c.PlaceSemaine + (w - 1) * pps;
          const std::int32_t fin = e + c.Duree - 1;
          if (e > d || fin < b || e > a.Fin || fin < a.Debut) continue;
          const TDateTime date = f + e / ppj;
          if (WinJourFerie::EstJourFerie(date)) continue;
          // Only the part common to the occurrence, the absence and the period counts: places 722
          // to 725 with an absence starting at 724 give n = 2.
          const std::int32_t de = std::max({e, a.Debut, b}), a2 = std::min({d, a.Fin, fin});
          // A course of zero duration has fin = e - 1 and stops here, before a row is created for
          // its day.
          if (de > a2) continue;
          const auto n = static_cast<std::uint32_t>(a2 - de + 1);
          auto [it, nouvelle] = jours.try_emplace(date);
          TLigneStatAbsence& l = it->second;
          if (nouvelle) {
            l.Date = date;
            l.Prevu = PrevuDuJour(table, date);
          }
          std::uint32_t remplace = 0;
          // A co-taught course is checked place by place, as it may be maintained for part of the
          // time only; the absence's replacement is not looked at. Otherwise a replacement covers
          // all n places.
          if (c.CoEnseignement) {
            for (std::int32_t p = de; p <= a2; ++p)
              if (W::CoursMaintenuAPlace(c.Numero, p)) ++remplace;
          } else if (a.Remplacant > 0) {
            remplace = n;
          }
          l.Remplace += remplace;
          TotauxStat.Remplace += remplace;
          // Replaced places are counted here too, so Remplace is a share of NonAssure and not a
          // separate amount.
          l.NonAssure += n;
          TotauxStat.NonAssure += n;
          if (administratif) {
            l.Administratif += n;
            TotauxStat.Administratif += n;
          }
        }
      }
    }
  }
  // The worked days without absence, gathered on one row.
  TLigneStatAbsence sans;
  sans.SansAbsence = true;
  for (double r = s1; r <= s2; r += 1) {
    if (WinJourFerie::EstJourFerie(r) || jours.count(r) != 0) continue;
    if (!W::JourOuvreDIndice(W::IndiceJourDeDate(r))) continue;
    // The first day's date is kept in case it stays the only one; with several days it is put back
    // to 0, which TexteJour and TexteDate read as a group.
    if (sans.NombreJours++ == 0) sans.Date = r;
    sans.Prevu += PrevuDuJour(table, r);
  }
  if (sans.NombreJours > 0) {
    if (sans.NombreJours > 1) sans.Date = 0;
    LignesStat.push_back(sans);
  }
  for (const auto& [date, l] : jours) LignesStat.push_back(l);
}

const std::vector<TLigneStatAbsence>& Lignes() { return LignesStat; }
const TTotaux& Totaux() { return TotauxStat; }

void Vider() {
  LignesStat.clear();
  TotauxStat = {};
}

void AjusterDates() {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  // Compared as whole days, so an hour within the last day does not put it outside.
  const double s1 = std::floor(W::DateDebutStatistiques), s2 = std::floor(W::DateFinStatistiques);
  if (s1 < premiere || s1 > derniere) W::DateDebutStatistiques = premiere;
  if (s2 < premiere || s2 > derniere) W::DateFinStatistiques = derniere;
}

bool FixerDateDebut(TDateTime date) {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  date = std::floor(date);
  // A refused date returns before anything is written, leaving both ends as they were.
  if (date < premiere || date > derniere) return false;
  W::DateDebutStatistiques = date;
  if (W::DateFinStatistiques < date) W::DateFinStatistiques = date;
  return true;
}

bool FixerDateFin(TDateTime date) {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  date = std::floor(date);
  if (date < premiere || date > derniere) return false;
  W::DateFinStatistiques = date;
  if (W::DateDebutStatistiques > date) W::DateDebutStatistiques = date;
  return true;
}

std::string Taux(std::uint32_t x, std::uint32_t y) {
  if (x == 0 || y == 0) return "0,00%";
  // On 64 bits: x x 10000 passes 32 bits in a large school's year.
  const std::uint64_t q = static_cast<std::uint64_t>(x) * 10000u / y;
  // 1 out of 3 gives q = 3333, so 33 and then the decimals 33; 1 out of 8 gives 1250, shown with
  // the single decimal 5.
  std::string t = std::to_string(q / 100);
  const std::uint64_t c = q % 100;
  if (c != 0) {
    t += Regional().SeparateurDecimal;
    t += static_cast<char>('0' + c / 10);
    if (c % 10 != 0) t += static_cast<char>('0' + c % 10);
  }
  t += '%';
  return t;
}

std::string Duree(std::uint32_t places) {
  // Multiplied before dividing to keep the minutes: 6 places at 4 per hour give 360 / 4 = 90
  // minutes. The minimum of 1 avoids a division by zero.
  const std::int32_t pph = std::max<std::int32_t>(Infos().PlacesParHeure, 1);
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(places * 60u / static_cast<std::uint32_t>(pph)),
                                    false, false);
}

std::string TexteJour(const TLigneStatAbsence& l) {
  if (l.SansAbsence && l.Date == 0) return {};
  const int j = DayOfWeek(l.Date);
  return j >= 1 && j <= 7 ? Regional().NomsJoursCourts[static_cast<std::size_t>(j - 1)] : std::string();
}
std::string TexteDate(const TLigneStatAbsence& l) {
  if (l.SansAbsence && l.Date == 0) {
    std::string t = std::to_string(l.NombreJours);
    t += ' ';
    t += Traduire("FicStAbsJours");
    return t;
  }
  return FormatDateTime("dd/mm/yyyy", l.Date);
}
std::string TextePrevu(const TLigneStatAbsence& l) { return Duree(l.Prevu); }
std::string TexteNonAssure(const TLigneStatAbsence& l) {
  return l.SansAbsence ? std::string() : Tiret(l.NonAssure);
}
std::string TexteTauxAbsence(const TLigneStatAbsence& l) {
  // The row without absence has no rate to show, so its label takes this column.
  return l.SansAbsence ? Traduire("FicStAbsJoursSansAbsence") : Taux(l.NonAssure, l.Prevu);
}
std::string TexteRemplace(const TLigneStatAbsence& l) { return Tiret(l.Remplace); }
std::string TexteTauxRemplace(const TLigneStatAbsence& l) { return Taux(l.Remplace, l.NonAssure); }
std::string TexteTauxPercu(const TLigneStatAbsence& l) {
  // The test protects an unsigned subtraction. With 100 places planned, 10 hit and 4 replaced, the
  // rate is 6%.
  return l.Remplace < l.NonAssure ? Taux(l.NonAssure - l.Remplace, l.Prevu) : "0,00%";
}
std::string TexteAdministratif(const TLigneStatAbsence& l) { return Tiret(l.Administratif); }
std::string TexteTauxReel(const TLigneStatAbsence& l) {
  return l.Administratif < l.NonAssure ? Taux(l.NonAssure - l.Administratif, l.Prevu) : "0,00%";
}

std::string TexteTotalPrevu() { return Duree(TotauxStat.Prevu); }
std::string TexteTotalNonAssure() { return Duree(TotauxStat.NonAssure); }
std::string TexteTotalTauxAbsence() { return Taux(TotauxStat.NonAssure, TotauxStat.Prevu); }
std::string TexteTotalRemplace() { return Duree(TotauxStat.Remplace); }
std::string TexteTotalTauxRemplace() { return Taux(TotauxStat.Remplace, TotauxStat.NonAssure); }
std::string TexteTotalTauxPercu() {
  return TotauxStat.Remplace < TotauxStat.NonAssure
             ? Taux(TotauxStat.NonAssure - TotauxStat.Remplace, TotauxStat.Prevu)
             : "0,00%";
}
std::string TexteTotalAdministratif() {
  // The total is left blank at zero, where the day rows show a dash.
  return TotauxStat.Administratif == 0 ? std::string() : Duree(TotauxStat.Administratif);
}
std::string TexteTotalTauxReel() {
  return TotauxStat.Administratif < TotauxStat.NonAssure
             ? Taux(TotauxStat.NonAssure - TotauxStat.Administratif, TotauxStat.Prevu)
             : "0,00%";
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Vider();
}

}  // namespace zem::WinStatAbsences
