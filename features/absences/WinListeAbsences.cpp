/*
 * Builds the absence rows of a list of teachers in memory, counts the course places they cover and
 * serves them in sorted order. CalculerAbsencesProfesseurs reads a teacher's absences, TCalcul
 * splits them into runs of one outcome and joins touching runs under group rows, then
 * CompterHeuresProfesseur fills in the hours and the totals. Rows refer to each other by index in
 * one shared vector, so they are only appended until Vider empties it. Trier writes sort keys into
 * the rows and Ordre compares them, so a sort must come before an order is asked for.
 */
#include "features/absences/WinListeAbsences.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinDispo.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinProfesseur.h"
#include "store/ModesConsultation.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem::WinListeAbsences {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;

const Traduction::TTexte Textes[] = {
    {"FicLsAbsPermanence", "Permanence"},
    {"FicLsAbsMaintenu", "Maintenu"},
};

// A row's index is its identity: LigneGroupe and TCalcul::R hold indexes, so erasing or reordering
// here would break the links. Sorting works on a separate list of indexes.
std::vector<TLigneListeAbsences> Rangees;
std::int32_t TotalR = 0, TotalP = 0, TotalA = 0;
std::string Colonne = "1";

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
double PremierJour() { return std::floor(Infos().DateDebutAnnee); }

bool JourOuvre(TDateTime date) { return W::JourOuvreDIndice(W::IndiceJourDeDate(date)); }

// The first place of the first worked day from the period's start, and the
// last place of the last worked day up to its end.
std::int32_t PremierePlacePeriode() {
  // Moves forward over unworked days, at most seven, so that a week without any worked day still
  // ends the loop. With 10 places a day and a period starting on day 5 (counted from 0), days 5
  // and 6 unworked, d reaches day 7 and the result is 70.
  TDateTime d = std::floor(W::DateDebutAbsences);
  for (int i = 0; i < 7 && !JourOuvre(d); ++i) d += 1;
  return static_cast<std::int32_t>(d - PremierJour()) * W::PlacesParJour();
}
std::int32_t DernierePlacePeriode() {
  // The same search backwards. The + 1 and - 1 give the day's last place: with 10 places a day,
  // day 4 yields (4 + 1) * 10 - 1 = 49.
  TDateTime d = std::floor(W::DateFinAbsences);
  for (int i = 0; i < 7 && !JourOuvre(d); ++i) d -= 1;
  return static_cast<std::int32_t>(d - PremierJour() + 1) * W::PlacesParJour() - 1;
}

// True when both ends fall on the same side of the period. An absence that straddles a bound is
// kept, and AjouterLigne cuts its rows later.
bool HorsPeriode(const TAbsence& a) {
  const TDateTime debut = W::DateDePlaceAbsence(a.PlaceDebut);
  const TDateTime fin = W::DateDePlaceAbsence(a.PlaceFin);
  const TDateTime d = std::floor(W::DateDebutAbsences), f = std::floor(W::DateFinAbsences);
  return (debut < d && fin < d) || (debut > f && fin > f);
}

// Changes the stored coding of a decision into the row's: stored -1 becomes 0 and stored 0 (no
// decision) becomes RienDecide. The v passed around in TCalcul is still in the stored coding, so
// -1 there corresponds to 0 on a row.
std::int32_t Recoder(std::int32_t v) {
  if (v == -1) return 0;
  if (v == 0) return RienDecide;
  return v;
}

// A copy of the fields needed from an absence record, which stays valid when the absence table
// moves.
struct TAbsenceLue {
  std::uint32_t Professeur, Motif;
  std::int32_t PlaceDebut, PlaceFin, Remplacant;
};

// Turns absences into rows. Only the last row that may still grow is remembered, in R, so an
// absence can continue the one before it. R must be SIZE_MAX when Rangees has just been emptied,
// hence a new object for a new calculation.
class TCalcul {
 public:
  // The number of the row handled last, across absences and teachers.
  std::size_t R = SIZE_MAX;

  // Cuts one absence where the co-teaching flag or the decision changes. The loop goes one place
  // past the end so that the last run is closed by the same code: for places 10 to 15, undecided
  // up to 12 and given to substitute 7 from 13, Run gets 10..12 at x = 13 and 13..15 at x = 16.
  void AjouterAbsence(const TAbsenceLue& a) {
    std::int32_t s = a.PlaceDebut;
    bool cPrec = false;
    std::int32_t vPrec = 0;
    for (std::int32_t x = a.PlaceDebut; x <= a.PlaceFin + 1; ++x) {
      bool c = false;
      std::int32_t v = 0;
      if (x <= a.PlaceFin) Valeur(a, x, c, v);
      if (x == a.PlaceDebut) {
        cPrec = c;
        vPrec = v;
        continue;
      }
      if (x <= a.PlaceFin && c == cPrec && v == vPrec) continue;
      Run(a, s, x - 1, cPrec, vPrec);
      s = x;
      cPrec = c;
      vPrec = v;
    }
  }

 private:
  // c must come in as false, because it is written only for a valid place. On a co-taught course
  // the decision is the one the course's state gives for this teacher at this place; elsewhere it
  // is the absence's own.
  void Valeur(const TAbsenceLue& a, std::int32_t x, bool& c, std::int32_t& v) {
    int w = 0;
    bool valide = false;
    const std::int32_t g = W::PlaceGrilleDePlaceAbsence(x, w, valide);
    std::uint32_t cours = 0;
    if (valide) {
      TGardePosition garde(WinProfesseur::Unite());
      WinProfesseur::Unite().AllerA(a.Professeur);
      c = W::CoursCoEnseignementProfesseurAPlace(w, W::PlaceSemaineDePlaceGrille(g), cours);
    }
    if (c) {
      const TEtatAbsenceCoursCoEnseignementPlace etat(cours, x);
      v = etat.RemplacementProfesseur(a.Professeur);
    } else {
      v = a.Remplacant;
    }
  }

  // A row for a run, cut to the period's worked days; none when nothing of
  // the run lies within them.
  bool AjouterLigne(const TAbsenceLue& a, bool visible, std::int32_t s, std::int32_t e, bool c,
                    std::int32_t v, std::size_t& numero) {
    // numero is written only on success, so a caller must not use it after false.
    TLigneListeAbsences l;
    l.LibelleProfesseur = WinProfesseur::LibelleProfesseur(a.Professeur, 3).substr(0, 46);
    l.Professeur = a.Professeur;
    l.Motif = a.Motif;
    l.Visible = visible;
    // The run may reach beyond the period on either side. If the cut leaves nothing, for example a
    // run 50..59 when the period starts at place 70, the row is dropped before it is stored.
    l.PlaceDebut = std::max(s, PremierePlacePeriode());
    l.PlaceFin = std::min(e, DernierePlacePeriode());
    if (l.PlaceDebut > l.PlaceFin) return false;
    l.Remplacement = Recoder(v);
    l.AvecCoEnseignement = c;
    numero = Rangees.size();
    // A row is its own group until Run puts it under another one; the sort relies on this.
    l.LigneGroupe = numero;
    Rangees.push_back(std::move(l));
    return true;
  }

  // The run starts right after row r (the days the week leaves unworked
  // skipped), for the same teacher and reason.
  bool Prolonge(std::size_t r, const TAbsenceLue& a, std::int32_t s) const {
    // f is the row's end moved over the unworked days that follow. With 10 places a day, a row
    // ending at 49, the last place of day 4, gives f = 69 when days 5 and 6 are unworked, so a run
    // starting at 70 continues it. A row ending in mid-day is continued only by the very next
    // place.
    const TLigneListeAbsences& l = Rangees[r];
    const std::int32_t ppj = W::PlacesParJour();
    std::int32_t f = l.PlaceFin;
    if (f % ppj == ppj - 1) {
      TDateTime d = W::DateDePlaceAbsence(f) + 1;
      for (int i = 0; i < 7 && !JourOuvre(d); ++i, d += 1) f += ppj;
    }
    return l.Professeur == a.Professeur && s == f + 1 && l.Motif == a.Motif;
  }

  // Adds a run as a new row or as a continuation of row R. A continuation that is undecided or
  // cancelled only lengthens the row; one with a substitute, supervised study or maintained also
  // gets a detail. Undecided 10..14 followed by substitute 7 on 15..19 gives one group 10..19 with
  // the single detail 15..19.
  void Run(const TAbsenceLue& a, std::int32_t s, std::int32_t e, bool c, std::int32_t v) {
    std::size_t n = 0;
    if (R != SIZE_MAX && Prolonge(R, a, s)) {
      std::size_t g = R;
      // A row that carries a decision cannot stand for a mixed stretch, so it goes under a new
      // group. Group rows hold RienDecide, so a stretch that already has its group skips this
      // step.
      if (Rangees[R].Remplacement != RienDecide) {
        // The row becomes the first detail of a new group.
        TLigneListeAbsences groupe = Rangees[R];
        groupe.EstGroupe = true;
        groupe.EstDetail = false;
        groupe.Visible = true;
        groupe.AvecCoEnseignement = false;
        groupe.Remplacement = RienDecide;
        // The push may move the rows in memory, so they are reached by index afterwards and the
        // group is built in a local copy.
        g = Rangees.size();
        groupe.LigneGroupe = g;
        Rangees.push_back(std::move(groupe));
        Rangees[R].EstDetail = true;
        Rangees[R].Visible = false;
        Rangees[R].LigneGroupe = g;
      }
      Rangees[g].PlaceFin = std::min(e, DernierePlacePeriode());
      // R goes to the group and not to the detail, so the next run is compared with the end of the
      // whole stretch.
      R = g;
      if (v > 0 || v == -1 || v == -4) {
        Rangees[g].EstGroupe = true;
        Rangees[g].AvecCoEnseignement = false;
        if (AjouterLigne(a, false, s, e, c, v, n)) {
          Rangees[n].EstDetail = true;
          Rangees[n].LigneGroupe = g;
        }
      }
      return;
    }
    // When the run lies outside the period, R stays on the earlier row.
    if (AjouterLigne(a, true, s, e, c, v, n)) R = n;
  }
};

// The teacher's courses, week by week and grid place (rows 1 to 52).
class TGrilleProfesseur {
 public:
  explicit TGrilleProfesseur(std::uint32_t professeur) {
    grille_.AjouterRessource(0, professeur, false, TypeDomaineHebdomadaire::Intervalle(1, 52), 0,
                             false);
  }
  bool Enseigne(int semaine, std::int32_t g) const {
    return grille_.ValeurCellule(static_cast<std::uint32_t>(semaine), static_cast<std::uint32_t>(g)) !=
           0;
  }

 private:
  TZemAnnuelRessource grille_;
};

// A reason that is not found gives status 0, and its hours then fall into the administrative
// column.
std::uint8_t StatutMotif(std::uint32_t motif) {
  TGardePosition garde(WinMotifAbsence::Unite());
  return WinMotifAbsence::Unite().AllerA(motif) ? WinMotifAbsence::Unite().Tampon()->StatutMotif
                                                : 0;
}

// Works in places. It runs once per teacher, after his rows are complete: the row hours are
// assigned, but the totals accumulate and would grow again on a second run.
void CompterHeuresProfesseur(std::uint32_t professeur) {
  const TGrilleProfesseur grille(professeur);
  std::vector<std::size_t> rangs;
  for (std::size_t i = 0; i < Rangees.size(); ++i)
    if (Rangees[i].Professeur == professeur) rangs.push_back(i);
  // Details before their groups.
  std::stable_sort(rangs.begin(), rangs.end(), [](std::size_t a, std::size_t b) {
    // false sorts before true, so the decided hours of the details are known when their group is
    // reached.
    return std::tie(Rangees[a].EstGroupe, Rangees[a].PlaceDebut) <
           std::tie(Rangees[b].EstGroupe, Rangees[b].PlaceDebut);
  });
  for (std::size_t i : rangs) {
    TLigneListeAbsences& l = Rangees[i];
    std::int32_t n = 0;
    // A place counts only if it is on the grid, not a holiday, and the teacher has a course there
    // that week. An absence over free places therefore has zero hours.
    for (std::int32_t x = l.PlaceDebut; x <= l.PlaceFin; ++x) {
      int w = 0;
      bool valide = false;
      const std::int32_t g = W::PlaceGrilleDePlaceAbsence(x, w, valide);
      if (valide && !W::EstPlaceFeriee(g, w) && grille.Enseigne(w, g)) ++n;
    }
    // n covers the whole stretch, undecided places included, so a group takes its decided hours
    // from its details instead. With 7 course places in the stretch and 4 of them in details, the
    // group shows 7 absent and 4 decided.
    if (l.EstGroupe) {
      l.PlacesRemplacees = 0;
      for (const TLigneListeAbsences& d : Rangees)
        if (d.EstDetail && d.LigneGroupe == i) l.PlacesRemplacees += d.PlacesRemplacees;
    } else if (l.Remplacement != RienDecide) {
      l.PlacesRemplacees = n;
    }
    if (StatutMotif(l.Motif) == 1)
      l.PlacesMotifPersonnel = n;
    else
      l.PlacesMotifAdministratif = n;
    // Details lie inside their group; adding them too would count the same places twice.
    if (!l.EstDetail) {
      TotalP += l.PlacesMotifPersonnel;
      TotalA += l.PlacesMotifAdministratif;
      TotalR += l.PlacesRemplacees;
    }
  }
}

// The position of a record in an index lets the sort compare integers instead of texts. A number
// without a record gets 0.
std::int32_t Rang(TUniteTable& u, std::uint32_t numero, std::uint32_t index) {
  if (!u.Existe(numero)) return 0;
  return static_cast<std::int32_t>(Xi::RangDe(u.Handle(), numero, index));
}

// An unknown column gives 0 for all rows, which leaves the order to the row numbers.
std::int32_t CleTri(const TLigneListeAbsences& l, const std::string& colonne) {
  if (colonne == "1") return Rang(WinProfesseur::Unite(), l.Professeur, WinProfesseur::IndexNoms);
  if (colonne == "2") return l.PlaceDebut;
  if (colonne == "3") return Rang(WinMotifAbsence::Unite(), l.Motif, WinMotifAbsence::IndexLibelle);
  if (colonne == "4") return StatutMotif(l.Motif) == 1 ? 1 : 0;
  if (colonne == "5") return l.PlacesMotifAdministratif;
  if (colonne == "6") return l.PlacesMotifPersonnel;
  if (colonne == "7") return l.PlacesRemplacees;
  return 0;
}

// LigneGroupe keeps a group and its details together even when another group has the same Cle1.
// The group's Cle2 of -1 puts it ahead of details whose own key is 0 or more. The row index closes
// the comparison, so two different rows never compare equal and the order is repeatable.
bool AvantDansOrdre(std::size_t ia, std::size_t ib) {
  const TLigneListeAbsences& a = Rangees[ia];
  const TLigneListeAbsences& b = Rangees[ib];
  if (std::tie(a.Cle1, a.LigneGroupe, a.Cle2) != std::tie(b.Cle1, b.LigneGroupe, b.Cle2))
    return std::tie(a.Cle1, a.LigneGroupe, a.Cle2) < std::tie(b.Cle1, b.LigneGroupe, b.Cle2);
  if (const int c = ComparerTexteLocale(a.LibelleProfesseur, b.LibelleProfesseur, true)) return c < 0;
  return std::tie(a.PlaceDebut, a.Remplacement, ia) < std::tie(b.PlaceDebut, b.Remplacement, ib);
}

}  // namespace

void CalculerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs,
                                 const std::string& colonne) {
  // The sort column survives this call, so the reference returned by ColonneTri can be passed as
  // `colonne`.
  Vider();
  TCalcul calcul;
  for (std::uint32_t p : professeurs) {
    std::vector<TAbsenceLue> absences;
    {
      // The walk is finished before any row is made, so the lookups of TCalcul cannot disturb it.
      // Answering false keeps it going.
      TGardePosition garde(A::Unite());
      A::ParcourirAbsencesDuProfesseur(p, [&] {
        const TAbsence& a = *A::Unite().Tampon();
        if (!HorsPeriode(a))
          absences.push_back({a.Professeur, a.Motif, a.PlaceDebut, a.PlaceFin,
                              A::RemplacantAbsenceCourante()});
        return false;
      });
    }
    for (const TAbsenceLue& a : absences) calcul.AjouterAbsence(a);
    CompterHeuresProfesseur(p);
  }
  // New rows have no keys yet and column "8" sets none, so the teacher column takes its place.
  if (!Trier(colonne)) Trier("1");
}

const std::vector<TLigneListeAbsences>& Lignes() { return Rangees; }

// Gives indexes into Rangees. Hidden rows are left out rather than sorted last: visibility plays
// no part in the comparison.
std::vector<std::size_t> Ordre(bool toutes) {
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < Rangees.size(); ++i)
    if (toutes || Rangees[i].Visible) ordre.push_back(i);
  std::sort(ordre.begin(), ordre.end(), AvantDansOrdre);
  return ordre;
}

std::size_t NombreLignesVisibles() {
  return static_cast<std::size_t>(std::count_if(Rangees.begin(), Rangees.end(),
                                                [](const TLigneListeAbsences& l) { return l.Visible; }));
}

// A detail takes its group's value as first key, so a group and its details move as one block. The
// rows themselves stay where they are; the new order shows at the next call of Ordre.
bool Trier(const std::string& colonne) {
  if (colonne == "8") return false;
  for (TLigneListeAbsences& l : Rangees) {
    if (l.EstDetail) {
      l.Cle1 = CleTri(Rangees[l.LigneGroupe], colonne);
      l.Cle2 = CleTri(l, colonne);
    } else {
      l.Cle1 = CleTri(l, colonne);
      l.Cle2 = -1;
    }
  }
  Colonne = colonne;
  return true;
}

const std::string& ColonneTri() { return Colonne; }

// `position` counts visible rows, so it holds only until the next sort or toggle. The first detail
// found decides for all of them: hidden means open, visible means close.
bool BasculerGroupe(std::size_t position) {
  const std::vector<std::size_t> ordre = Ordre();
  if (position >= ordre.size()) return false;
  const std::size_t g = ordre[position];
  TLigneListeAbsences& groupe = Rangees[g];
  if (!groupe.EstGroupe || groupe.EstDetail) return false;
  bool ouvrir = true;
  for (const TLigneListeAbsences& d : Rangees)
    if (d.EstDetail && d.LigneGroupe == g) {
      ouvrir = !d.Visible;
      break;
    }
  for (TLigneListeAbsences& d : Rangees)
    if (d.EstDetail && d.LigneGroupe == g) d.Visible = ouvrir;
  groupe.Deploye = ouvrir;
  return true;
}

std::int32_t TotalRemplacement() { return TotalR; }
std::int32_t TotalMotifPersonnel() { return TotalP; }
std::int32_t TotalMotifAdministratif() { return TotalA; }

std::string TexteDates(const TLigneListeAbsences& l) {
  return WinAffAbsence::TexteDatesAbsence(l.PlaceDebut, l.PlaceFin);
}

// Negative counts become 0 before the cast, which would turn them into huge unsigned numbers.
std::string TexteTotal(std::int32_t places) {
  return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(places, 0)) * 2, true);
}

std::string TexteHeures(std::int32_t places) { return places == 0 ? "-" : TexteTotal(places); }

// Expects the row's coding, where 0 is supervised study. The special codes are answered before the
// last line, which takes what is left as a teacher's number.
std::string TexteRemplacement(const TLigneListeAbsences& l) {
  if (l.EstGroupe || l.Remplacement == RienDecide || l.Remplacement == -2 ||
      l.Remplacement == -3)
    return "";
  if (l.Remplacement == 0) return Traduction::Traduire("FicLsAbsPermanence");
  if (l.Remplacement == -4) return Traduction::Traduire("FicLsAbsMaintenu");
  return WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(l.Remplacement), 3);
}

// With a year from day 100 to day 400, today 117, one week before and two after, fmod(17, 7) = 3
// gives s = 114 and the range 107 to 134. The + 6 reaches the last day of the final week.
void BornesConsultation(TDateTime premiere, TDateTime derniere, TDateTime aujourdhui,
                        std::int32_t avant, std::int32_t apres, TDateTime& debut,
                        TDateTime& fin) {
  premiere = std::floor(premiere);
  derniere = std::floor(derniere);
  const TDateTime t = std::floor(aujourdhui);
  // A stored count is trusted no further than a year's weeks.
  const double b = 7.0 * std::clamp<std::int32_t>(avant, 0, 52);
  const double a = 7.0 * std::clamp<std::int32_t>(apres, 0, 52);
  if (t < premiere) {
    debut = premiere;
    fin = premiere + a + 6;
  } else if (t > derniere) {
    // Counted back from the last day and not from a week's start: with `avant` at 0 the range is
    // the last seven days.
    debut = derniere - b - 6;
    fin = derniere;
  } else {
    // The start of the school week holding today: the last day not after it
    // whose weekday is the year's first date's.
    const TDateTime s = t - std::fmod(t - premiere, 7.0);
    debut = s - b;
    fin = s + a + 6;
  }
  // Never outside the year: no absence place lies there.
  debut = std::max(debut, premiere);
  fin = std::min(fin, derniere);
}

void BornesPeriodeAbsences(TDateTime& premiere, TDateTime& derniere) {
  premiere = std::floor(Infos().DateDebutAnnee);
  derniere = std::floor(Infos().DateFinAnnee);
  if (WinFichier::EnConsultation()) {
    const TypeFonctionnalitesConsultation& f = ModesConsultation::FonctionnalitesSession;
    // The same variables give the year's dates and receive the result. This works because
    // BornesConsultation takes the dates by value and clips against its own copies.
    BornesConsultation(premiere, derniere, Date(), f.SemainesAvant, f.SemainesApres, premiere,
                       derniere);
  }
}

// Dates already within the bounds are left as they are, time of day included.
void AjusterDates(TDateTime& debut, TDateTime& fin) {
  TDateTime premiere = 0, derniere = 0;
  BornesPeriodeAbsences(premiere, derniere);
  // A period may start on the year's last day: only a start past it, or
  // before the first day, is brought back to the first day.
  if (std::floor(debut) < premiere || std::floor(debut) > derniere) debut = premiere;
  if (std::floor(fin) < premiere || std::floor(fin) > derniere) fin = derniere;
}

// The totals go with the rows, since CompterHeuresProfesseur adds to them.
void Vider() {
  Rangees.clear();
  TotalR = TotalP = TotalA = 0;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Vider();
  Colonne.assign(1, '1');  // not from a literal: GCC 12 sees an overlapping copy
}

}  // namespace zem::WinListeAbsences
