/*
 * Turns a brush stroke over a teacher's week grid into stored weekly ranges, and stored ranges
 * into cell flags and colours. Cells live in two parallel arrays, A and B, one per fortnight. No
 * state is kept between calls: the occupation, the week sets and the substitute flag are passed
 * from step to step. A stroke needs its weeks first, then the choice between painting and erasing,
 * then repaints from the initial copy, and last the write, which reads the course values of that
 * same occupation.
 */
#include "ui/resources/replacements/WinPlagesRemplacement.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "ui/grids/WinGrill.h"
#include "ui/resources/replacements/WinAffRemplacement.h"

namespace zem::WinPlagesRemplacement {

namespace {

namespace D = WinDisponibilite;
using TDomaine = TypeDomaineHebdomadaire;

TDomaine Annee() { return TDomaine::Intervalle(1, 52); }

std::uint32_t BitPriorite(std::uint8_t priorite) { return priorite == Priorite1 ? BitP1 : BitP2; }

std::uint8_t GenrePriorite(std::uint8_t priorite) {
  return priorite == Priorite1 ? D::GD_PlageRemplacementPriorite1 : D::GD_PlageRemplacementPriorite2;
}

// The priority flags of one fortnight's half over its weeks W: each place
// marked with the kinds met in W, whole when one kind alone holds in every
// week of W.
void MarquerPriorites(std::uint32_t professeur, const TDomaine& w, std::vector<std::uint32_t>& moitie) {
  // With an empty W the test at the end would find p1 equal to w and p2 empty, and so mark every
  // place as full.
  if (w.Vide()) return;
  // Weeks are gathered per place and priority before any flag is set, because several records can
  // share the work: weeks 1 to 10 in one and 11 to 20 in another fill a W of 1 to 20.
  std::vector<std::array<TDomaine, 2>> semaines(moitie.size());
  for (std::uint8_t genre : {D::GD_PlageRemplacementPriorite1, D::GD_PlageRemplacementPriorite2}) {
    const int k = genre == D::GD_PlageRemplacementPriorite1 ? 0 : 1;
    D::ParcourirDisponibilitesArticleDuGenre(
        D::GA_Professeur, professeur, genre,
        [&](void*) {
          const TDisponibilite& r = *D::Unite().Tampon();
          const TDomaine s = r.DomaineDisponibilite * w;
          // PlaceFin is inclusive; the second test keeps a record that runs past the grid from
          // writing outside the vector.
          for (std::uint32_t p = r.PlaceDebut; p <= r.PlaceFin && p < moitie.size(); ++p)
            semaines[p][k] += s;
          return false;
        },
        nullptr, false, w);
  }
  for (std::size_t p = 0; p < moitie.size(); ++p) {
    const TDomaine& p1 = semaines[p][0];
    const TDomaine& p2 = semaines[p][1];
    std::uint32_t& c = moitie[p];
    if (!p1.Vide()) c |= BitP1;
    if (!p2.Vide()) c |= BitP2;
    // Full needs one priority alone over all of W. With W = {1, 3, 5}, priority 1 in all three
    // weeks and priority 2 in week 3, both kind bits are set but not BitPlein.
    if ((p1 == w && p2.Vide()) || (p2 == w && p1.Vide())) c |= BitPlein;
  }
}

}  // namespace

TSemainesPlages CalculerSemaines(const TDomaine& courantes, std::uint8_t quinzaines) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TSemainesPlages s;
  // If the A weeks were the odd ones, shown weeks 1 to 4 with Hebdomadaire would give {1, 3}, {2,
  // 4} and their union 1 to 4; with Quinzaine1 alone, Plages would be {1, 3}.
  if (quinzaines & Quinzaine1) s.Quinzaine1 = courantes * infos.SemainesQ1 * Annee();
  if (quinzaines & Quinzaine2) s.Quinzaine2 = courantes * infos.SemainesQ2 * Annee();
  s.Plages = s.Quinzaine1 + s.Quinzaine2;
  return s;
}

bool AvecChoixQuinzaine(const TDomaine& courantes) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  return !(courantes * infos.SemainesQ1 * Annee()).Vide() &&
         !(courantes * infos.SemainesQ2 * Annee()).Vide();
}

int QuinzaineDeMoitie(const TDomaine& courantes, bool droite) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const bool a = !(courantes * infos.SemainesQ1 * Annee()).Vide();
  const bool b = !(courantes * infos.SemainesQ2 * Annee()).Vide();
  // With only A weeks shown both halves give 0, with only B weeks both give 1. With neither, each
  // half keeps its own side.
  if (droite) return b || !a ? 1 : 0;
  return a || !b ? 0 : 1;
}

void RemplirOccupation(std::uint32_t professeur, const TDomaine& courantes, TOccupation& occupation) {
  bool comptage = false;
  // This comes first: MarquerPriorites takes its number of places from the filled vectors and only
  // adds bits to them.
  WinTraceDispo::RemplirOccupationSemaines({{std::uint8_t{0}, professeur}}, courantes, occupation,
                                           comptage);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  MarquerPriorites(professeur, courantes * infos.SemainesQ1 * Annee(), occupation.A);
  MarquerPriorites(professeur, courantes * infos.SemainesQ2 * Annee(), occupation.B);
}

bool ModeEffacement(const TOccupation& occupation, std::size_t place, std::uint8_t priorite,
                    const TSemainesPlages& semaines, std::uint8_t quinzaines, bool estRemplacant) {
  if (!estRemplacant || place >= occupation.Places()) return false;
  const std::uint32_t bit = BitPriorite(priorite);
  // Starts true, so a chosen fortnight without weeks has no say. With both fortnights chosen, a
  // place marked in A alone gives false, and the stroke then paints both.
  bool effacement = true;
  if ((quinzaines & Quinzaine1) && !semaines.Quinzaine1.Vide())
    effacement = effacement && (occupation.A[place] & bit) != 0;
  if ((quinzaines & Quinzaine2) && !semaines.Quinzaine2.Vide())
    effacement = effacement && (occupation.B[place] & bit) != 0;
  return effacement;
}

void PeindreCellule(TOccupation& occupation, std::size_t place, std::uint8_t priorite,
                    std::uint8_t quinzaines, bool effacement) {
  if (place >= occupation.Places()) return;
  const std::uint32_t propre = BitPriorite(priorite);
  const std::uint32_t autre = propre == BitP1 ? BitP2 : BitP1;
  const auto peindre = [&](std::uint32_t& c) {
    // Erasing leaves BitPlein set; CouleursDemiCellule reads that bit only beside a priority bit.
    // Painting replaces the other priority: 0x02000000 under the priority-1 brush becomes
    // 0x05000000.
    if (effacement)
      c &= ~propre;
    else
      c = (c | propre | BitPlein) & ~autre;
  };
  if (quinzaines & Quinzaine1) peindre(occupation.A[place]);
  if (quinzaines & Quinzaine2) peindre(occupation.B[place]);
}

void PeindreZone(const TOccupation& initiale, TOccupation& occupation, const TZoneTrace& zone,
                 int placesParJour, std::uint8_t priorite, std::uint8_t quinzaines,
                 bool effacement) {
  // Each call restarts from the copy, so places the rectangle no longer covers get their first
  // flags back when the stroke shrinks.
  occupation = initiale;
  if (zone.EstVide()) return;
  for (int x = zone.Left; x <= zone.Right; ++x)
    for (int y = zone.Top; y <= zone.Bottom; ++y)
      PeindreCellule(occupation, static_cast<std::size_t>(x * placesParJour + y), priorite,
                     quinzaines, effacement);
}

bool EnregistrerPlages(std::uint32_t professeur, const TZoneTrace& zone, int placesParJour,
                       std::uint8_t priorite, bool effacement, const TOccupation& occupation,
                       const TSemainesPlages& semaines, bool& estRemplacant) {
  // A stroke over weeks of neither fortnight writes nothing.
  if (zone.EstVide() || semaines.Plages.Vide() || placesParJour <= 0) return true;
  const std::uint8_t genre = GenrePriorite(priorite);
  bool ok = true;
  for (int x = zone.Left; x <= zone.Right; ++x) {
    // Places are numbered day after day: with 48 places a day, column 2 and row 5 give 2 * 48 + 5
    // = 101.
    const auto premiere = static_cast<std::uint32_t>(x * placesParJour + zone.Top);
    const auto derniere = static_cast<std::uint32_t>(x * placesParJour + zone.Bottom);
    if (effacement) {
      // The call stands before `&& ok`, so one refused write does not stop the following ones, yet
      // the result stays false.
      ok = D::RetirerDisponibilite(D::GA_Professeur, professeur, genre, premiere, derniere,
                                   semaines.Plages) && ok;
      continue;
    }
    // The whole column is written first, then trimmed place by place below, so the order of the
    // two steps matters.
    ok = D::AjouterDisponibilite(D::GA_Professeur, professeur, genre, premiere, derniere,
                                 semaines.Plages) && ok;
    for (std::uint32_t q = premiere; q <= derniere; ++q) {
      if (WinGrill::DemiJourneeNonOuvree(q, NetBase::BaseCourante)) {
        ok = D::RetirerDisponibilite(D::GA_Professeur, professeur, genre, q, q, semaines.Plages) && ok;
        continue;
      }
      // A course counts only in a fortnight that has weeks to write; a place beyond the occupation
      // counts as free.
      const bool coursA = q < occupation.Places() && Cellule::Valeur(occupation.A[q]) != 0 &&
                          !semaines.Quinzaine1.Vide();
      const bool coursB = q < occupation.Places() && Cellule::Valeur(occupation.B[q]) != 0 &&
                          !semaines.Quinzaine2.Vide();
      // No range stays where the teacher teaches in the fortnight chosen.
      if (coursA)
        ok = D::RetirerDisponibilite(D::GA_Professeur, professeur, genre, q, q, semaines.Quinzaine1) && ok;
      if (coursB)
        ok = D::RetirerDisponibilite(D::GA_Professeur, professeur, genre, q, q, semaines.Quinzaine2) && ok;
      // The first worked place without a course in the weeks written makes the teacher a potential
      // substitute; the flag then prevents a second call.
      if (!coursA && !coursB && !estRemplacant) {
        WinProfesseur::ModifierRemplacantPotentielProfesseur(professeur, true);
        estRemplacant = true;
      }
    }
  }
  return ok;
}

TCouleursDemiCellule CouleursDemiCellule(std::uint32_t cellule, bool masque, bool priorites,
                                         std::uint32_t fond) {
  TCouleursDemiCellule c;
  const bool p1 = (cellule & BitP1) != 0, p2 = (cellule & BitP2) != 0;
  // Once a priority is present bit 24 alone decides; bit 27 counts only without one. A partial
  // priority over a wish held every week is therefore not full.
  c.Plein = ((p1 || p2) && (cellule & BitPlein)) || (!p1 && !p2 && (cellule & Cellule::Bit27));
  c.P1 = c.P2 = fond;
  // The wishes and unavailabilities as the availability grids paint them:
  // filled in a full half, else hatched unless they hold in every week.
  const std::uint32_t dispo = cellule & (Cellule::Bit28 | Cellule::Bit29 | Cellule::Bit30);
  // These all-background colours remain in one case: a partial priority over a cell with bit 27,
  // where the wishes are not drawn.
  WinTraceDispo::TCouleursDispo d{fond, false, fond, fond, fond};
  if (c.Plein)
    d = WinTraceDispo::CouleursDispo(dispo | Cellule::Bit27, fond);
  else if (!(cellule & Cellule::Bit27))
    d = WinTraceDispo::CouleursDispo(dispo, fond);
  c.Fond = d.Fond;
  c.Souple = d.Souple;
  c.Voeu = d.Voeu;
  c.Dure = d.Dure;
  if (c.Plein) {
    // A full half has a single fill, so priority 1 wins over 2. Under `masque` the availability
    // colour stays, and P1 and P2 remain at the background.
    if (p1 && !masque && priorites)
      c.Fond = WinAffRemplacement::CouleurPriorite1;
    else if (p2 && !masque && priorites)
      c.Fond = WinAffRemplacement::CouleurPriorite2;
    return c;
  }
  if (p1 && priorites) c.P1 = WinAffRemplacement::CouleurPriorite1;
  if (p2 && priorites) c.P2 = WinAffRemplacement::CouleurPriorite2;
  return c;
}

}  // namespace zem::WinPlagesRemplacement
