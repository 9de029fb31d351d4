/*
 * Flattens the GEP groups of an establishment and their divisions into one list of rows, then
 * gives each row its text and counts the group rows. Rows hold record numbers only, so TexteLigne
 * reads names and head counts from the tables again at each call. A division linked to two groups
 * has a row under each.
 */
#include "exchange/gep/screens/WinAffListeGroupeGEP.h"

#include <algorithm>
#include <tuple>

#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "framework/Traduction.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinDivisionGEP.h"

namespace zem::WinAffListeGroupeGEP {

std::vector<TLigneGroupeGEP> LignesGroupesGEP(std::uint32_t etablissement) {
  std::vector<TLigneGroupeGEP> lignes;
  if (!WinGroupeGEP::Unite().Handle()) return lignes;
  std::vector<std::uint32_t> groupes;
  WinGroupeGEP::ParcourirGroupesGEPDeLEtablissement(etablissement, [&] {
    groupes.push_back(WinGroupeGEP::Unite().NumeroCourant());
    return false;
  });
  const bool relations = WinRelationGroupeDivisionGEP::Unite().Handle() != nullptr;
  for (const std::uint32_t g : groupes) {
    lignes.push_back({g, 0, false});
    // Without the relation table the groups are still listed, each with no division rows.
    if (!relations) continue;
    // Partie comes first in the tuple and false sorts before true; the record number, last,
    // settles equal names.
    std::vector<std::tuple<bool, std::string, std::uint32_t>> divisions;
    WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(g, [&] {
      const TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
      divisions.emplace_back(d.Partie, d.Nom.str(), WinDivisionGEP::Unite().NumeroCourant());
      return false;
    });
    // The order of the divisions' index: whole divisions, then parts, by name.
    std::sort(divisions.begin(), divisions.end());
    for (const auto& d : divisions) lignes.push_back({g, std::get<2>(d), true});
  }
  return lignes;
}

std::string TexteLigne(const TLigneGroupeGEP& ligne) {
  if (!ligne.EstDivision) {
    const TGroupeGEP* g = WinGroupeGEP::Unite().Vue().Si(ligne.GroupeGEP);
    return g ? g->Nom.str() : std::string();
  }
  const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(ligne.DivisionGEP);
  if (!d) return std::string();
  if (!d->Partie) return d->Nom.str();
  // A part of 12 pupils from division 3A reads: six blanks, "12 ", the translated words, then "
  // 3A". A head count of 0 is left out, and with no parent division found the text ends after the
  // words.
  std::string texte = "      ";
  if (d->Effectif != 0) texte += std::to_string(d->Effectif) + " ";
  texte += Traduction::Traduire("FicGepelevesDe");
  const std::uint32_t mere =
      WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(ligne.DivisionGEP);
  if (const TDivisionGEP* m = mere ? WinDivisionGEP::Unite().Vue().Si(mere) : nullptr)
    texte += " " + m->Nom.str();
  return texte;
}

std::uint32_t NombreGroupes(const std::vector<TLigneGroupeGEP>& lignes) {
  return static_cast<std::uint32_t>(std::count_if(
      lignes.begin(), lignes.end(), [](const TLigneGroupeGEP& l) { return !l.EstDivision; }));
}

}  // namespace zem::WinAffListeGroupeGEP
