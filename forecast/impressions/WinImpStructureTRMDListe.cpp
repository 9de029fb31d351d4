/*
 * Lays out the TRMD table for printing: a line per discipline, the totals, then the allocation and
 * the gaps, each of these two after a blank line. Texts come from the table's own display
 * functions, while the last two lines are computed here in minutes and then formatted.
 */
#include "forecast/impressions/WinImpStructureTRMDListe.h"

#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Times.h"

namespace zem::WinImpStructureTRMDListe {

namespace {

using LignesImpression::Coupe;

// Zero is not a shortfall and stays black.
TCouleur Signe(std::int64_t v) { return v < 0 ? Rouge : Noir; }

}  // namespace

void ConstruireLignes(const TPrevisionTRMD& p, std::int32_t dotation, std::int32_t hs, TLignesTRMD& lignes) {
  for (std::size_t r = 1; r <= p.Lignes().size(); ++r) {
    TLigneTRMDImp l;
    l.Genre = 1;
    // The display's widest form of the discipline: its name and label.
    l.Discipline = Coupe(p.TexteColonne(1, r, 4), 30);
    // Column c is stored at c - 2, so column 2 is Textes[0] and column 12 is Textes[10].
    for (int c = 2; c <= 12; ++c) l.Textes[static_cast<std::size_t>(c - 2)] = Coupe(p.TexteColonne(c, r, 4), 15);
    lignes.Ajouter(std::move(l));
  }
  TLigneTRMDImp totaux;
  totaux.Genre = 2;
  for (int c = 2; c <= 12; ++c) totaux.Textes[static_cast<std::size_t>(c - 2)] = Coupe(p.TexteTotal(c), 15);
  lignes.Ajouter(std::move(totaux));
  // The allocation and the gaps, as the display's panels give them.
  const TTotauxTRMD& t = p.Totaux();
  const auto duree = [](std::int64_t m) { return Coupe(WinPrevisionTRMD::TexteDureeTRMD(m), 15); };
  lignes.Ajouter();
  TLigneTRMDImp dotationLigne;
  dotationLigne.Genre = 3;
  // Indexes 2, 6 and 10 are columns 4, 8 and 12, the ones the gaps below use too.
  dotationLigne.Textes[2] = duree(dotation);
  // The supplementary hours in hours and minutes, whatever the durations' form.
  dotationLigne.Textes[6] = Coupe(TCustomTime::MinutesEnChaine(hs), 15);
  // Widened to 64 bits before subtracting, so extreme values cannot overflow.
  dotationLigne.Textes[10] = duree(std::int64_t{dotation} - hs);
  dotationLigne.CouleurEcart12 = Signe(std::int64_t{dotation} - hs);
  lignes.Ajouter(std::move(dotationLigne));
  lignes.Ajouter();
  TLigneTRMDImp ecarts;
  ecarts.Genre = 4;
  // An allocation of 6000 minutes against needs of 6300 gives -300, printed in red.
  const std::int64_t e4 = dotation - t.Besoins, e8 = hs - t.HSA, e12 = t.Besoins - t.HSA;
  ecarts.Textes[2] = duree(e4);
  ecarts.Textes[6] = duree(e8);
  ecarts.Textes[10] = duree(e12);
  ecarts.CouleurEcart4 = Signe(e4);
  ecarts.CouleurEcart8 = Signe(e8);
  ecarts.CouleurEcart12 = Signe(e12);
  lignes.Ajouter(std::move(ecarts));
}

void Initialiser() {}

}  // namespace zem::WinImpStructureTRMDListe
