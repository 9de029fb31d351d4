/*
 * Reads the divisions, formations and subjects of the GEP staging tables into plain lists for a
 * display. Each walk calls an action that reads the table's current record and returns true to
 * stop or false to go on. The divisions listed by DivisionsGEP are the record numbers the other
 * two functions take. Nothing is kept between calls, and a division of 0 or a table found without
 * a handle gives an empty result.
 */
#include "exchange/gep/screens/WinAffListeClasseGEP.h"

#include <algorithm>

#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::WinAffListeClasseGEP {

std::vector<std::uint32_t> DivisionsGEP(std::uint32_t etablissement) {
  std::vector<std::uint32_t> divisions;
  if (!WinDivisionGEP::Unite().Handle()) return divisions;
  // The establishment's divisions come before its parts: the walk stops at
  // the first part.
  WinDivisionGEP::ParcourirDivisionsGEPDEtablissement(etablissement, [&] {
    if (WinDivisionGEP::Unite().Tampon()->Partie) return true;
    divisions.push_back(WinDivisionGEP::Unite().NumeroCourant());
    return false;
  });
  return divisions;
}

std::string TexteMEFsDeDivision(std::uint32_t division) {
  std::string texte;
  if (division == 0 || !WinRelationDivisionMEFGEP::Unite().Handle()) return texte;
  WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(division, [&] {
    if (!texte.empty()) texte += ", ";
    texte += WinMEFGEP::CodeMEFGEP(WinRelationDivisionMEFGEP::Unite().Tampon()->MEFGEP);
    return false;
  });
  return texte;
}

std::vector<TLigneMatiere> MatieresDeDivision(std::uint32_t division) {
  std::vector<TLigneMatiere> lignes;
  if (division == 0 || !WinRelationDivisionMEFGEP::Unite().Handle() ||
      !WinRelationMatiereMEFGEP::Unite().Handle())
    return lignes;
  // The formations are gathered first, so the subject walks start only once the walk over the
  // division's links is over.
  std::vector<std::uint32_t> mefs;
  WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(division, [&] {
    mefs.push_back(WinRelationDivisionMEFGEP::Unite().Tampon()->MEFGEP);
    return false;
  });
  for (const std::uint32_t mef : mefs)
    WinRelationMatiereMEFGEP::ParcourirMatieresGEPDeMEFGEP(mef, [&] {
      const TRelationMatiereMEFGEP& r = *WinRelationMatiereMEFGEP::Unite().Tampon();
      // Modality 1 gives 2, modality 3 gives 8 and modality 5 gives 32; bit 0 stays unused. A
      // value outside 1 to 5 gives no bit, yet its subject still gets a row.
      const std::uint8_t bit = r.ModaliteDElection >= 1 && r.ModaliteDElection <= 5
                                   ? static_cast<std::uint8_t>(1u << r.ModaliteDElection)
                                   : std::uint8_t{0};
      const auto deja = std::find_if(lignes.begin(), lignes.end(), [&](const TLigneMatiere& l) {
        return l.MatiereGEP == r.MatiereGEP;
      });
      // Two links with modalities 1 and 3 end as one row with 2 | 8 = 10.
      if (deja != lignes.end()) {
        deja->Modalites = static_cast<std::uint8_t>(deja->Modalites | bit);
        return false;
      }
      TLigneMatiere l;
      l.MatiereGEP = r.MatiereGEP;
      l.Code = std::string(WinMatiereGEP::CodeMatiereGEP(r.MatiereGEP));
      l.Modalites = bit;
      lignes.push_back(std::move(l));
      return false;
    });
  // The subject's code is the rows' unique key and gives their order.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLigneMatiere& a, const TLigneMatiere& b) { return a.Code < b.Code; });
  return lignes;
}

}  // namespace zem::WinAffListeClasseGEP
