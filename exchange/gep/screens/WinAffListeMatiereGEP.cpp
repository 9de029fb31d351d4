/*
 * Lists the GEP subjects of an establishment and, for one of them, the formations that teach it,
 * with labels and election modalities as text. MEFsDeMatiereGEP packs the modalities of a
 * formation's links into one byte and TexteModalites turns such a byte back into letters, so both
 * must agree on bit n for modality n. The lists are filled from the tables' current records during
 * a walk, and nothing is kept between calls.
 */
#include "exchange/gep/screens/WinAffListeMatiereGEP.h"

#include <algorithm>
#include <tuple>

#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::WinAffListeMatiereGEP {

std::vector<std::uint32_t> MatieresGEP(std::uint32_t etablissement) {
  std::vector<std::uint32_t> matieres;
  if (!WinMatiereGEP::Unite().Handle()) return matieres;
  WinMatiereGEP::ParcourirMatieresGEPDEtablissement(etablissement, [&] {
    matieres.push_back(WinMatiereGEP::Unite().NumeroCourant());
    return false;
  });
  return matieres;
}

std::string LibelleMatiereGEP(std::uint32_t matiereGEP) {
  std::string libelle(WinMatiereGEP::LibelleMatiereGEP(matiereGEP));
  return libelle.empty() ? std::string(WinMatiereGEP::LibelleLongMatiereGEP(matiereGEP)) : libelle;
}

std::vector<TLigneMEF> MEFsDeMatiereGEP(std::uint32_t matiereGEP) {
  std::vector<TLigneMEF> lignes;
  if (matiereGEP == 0 || !WinRelationMatiereMEFGEP::Unite().Handle()) return lignes;
  WinRelationMatiereMEFGEP::ParcourirMEFGEPDeMatiereGEP(matiereGEP, [&] {
    const TRelationMatiereMEFGEP& r = *WinRelationMatiereMEFGEP::Unite().Tampon();
    // Modality 2 gives 4. A link whose modality lies outside 1 to 5 adds no bit, but its formation
    // keeps its row.
    const std::uint8_t bit = r.ModaliteDElection >= 1 && r.ModaliteDElection <= 5
                                 ? static_cast<std::uint8_t>(1u << r.ModaliteDElection)
                                 : std::uint8_t{0};
    const auto deja = std::find_if(lignes.begin(), lignes.end(),
                                   [&](const TLigneMEF& l) { return l.MEFGEP == r.MEFGEP; });
    if (deja != lignes.end()) {
      deja->Modalites = static_cast<std::uint8_t>(deja->Modalites | bit);
      return false;
    }
    TLigneMEF l;
    l.MEFGEP = r.MEFGEP;
    l.Code = WinMEFGEP::CodeMEFGEP(r.MEFGEP);
    l.Code2 = WinMEFGEP::Code2MEFGEP(r.MEFGEP);
    l.Libelle = WinMEFGEP::LibelleMEFGEP(r.MEFGEP);
    l.Modalites = bit;
    lignes.push_back(std::move(l));
    return false;
  });
  // The formations' codes are their unique key: they give the rows' order.
  std::sort(lignes.begin(), lignes.end(), [](const TLigneMEF& a, const TLigneMEF& b) {
    // Code2 decides only between rows with the same Code.
    return std::tie(a.Code, a.Code2) < std::tie(b.Code, b.Code2);
  });
  return lignes;
}

std::string TexteModalites(std::uint8_t modalites) {
  static const char* const lettres[] = {"S", "O", "F", "N", "X"};
  std::string texte;
  // A value of 10 has bits 1 and 3 set and gives "S, F"; 0 gives an empty text. Bits 0, 6 and 7
  // are never looked at.
  for (int m = 1; m <= 5; ++m)
    if (modalites & (1u << m)) texte += (texte.empty() ? "" : ", ") + std::string(lettres[m - 1]);
  return texte;
}

}  // namespace zem::WinAffListeMatiereGEP
