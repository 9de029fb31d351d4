/*
 * Prepares the teachers' list for printing: who is printed, which columns may be shown, and the
 * texts of each line. Professeurs gives the sorted teacher numbers, and ConstruireLignes turns
 * them into lines in that same order. GroupeDe and FinTitreCommun work out the titles shared by
 * neighbouring columns.
 */
#include "features/services/impressions/WinImpVSProfesseurListe.h"

#include <algorithm>

#include "framework/Format.h"

namespace zem::WinImpVSProfesseurListe {

namespace AP = WinAffProfesseur;

TGroupe GroupeDe(std::uint8_t indice) {
  // The test is a range, so the grade columns must keep consecutive numbers in the catalogue; a
  // column numbered between them would join the group.
  if (indice >= AP::ColProfCodeGrade && indice <= AP::ColProfDateEchelon) return TGroupe::Grade;
  if (indice == AP::ColProfModAffectatuin || indice == AP::ColProfDateAffectation)
    return TGroupe::Affectation;
  return TGroupe::Aucun;
}

bool EstImprimable(std::uint8_t indice) {
  switch (indice) {
    case AP::ColProfCiv: case AP::ColProfNom: case AP::ColProfPrenom: case AP::ColProfApp:
    case AP::ColProfAHE: case AP::ColProfDecharge: case AP::ColProfDisci: case AP::ColProfSta:
    case AP::ColProfCodeGrade: case AP::ColProfDateGrade: case AP::ColProfEchelonGrade:
    case AP::ColProfDateEchelon: case AP::ColProfModAffectatuin: case AP::ColProfDateAffectation:
    case AP::ColProfModService: case AP::ColProfDateInspection: case AP::ColProfFonction:
    case AP::ColProfNatureSupport: case AP::ColProfSupport: case AP::ColProfCDS:
      return true;
    default:
      return false;
  }
}

bool EstObligatoire(std::uint8_t indice) {
  return indice == AP::ColProfNom || indice == AP::ColProfPrenom;
}

// With the columns name, grade code, grade date, assignment date, index 1 gives 2, index 2 gives
// -1 because the title already covers it, and index 3 gives 3. The index must be within the list.
int FinTitreCommun(const std::vector<TColonneImprimee>& colonnes, std::size_t i) {
  const TGroupe g = GroupeDe(colonnes[i].Indice);
  if (g == TGroupe::Aucun || (i > 0 && GroupeDe(colonnes[i - 1].Indice) == g)) return -1;
  std::size_t fin = i;
  while (fin + 1 < colonnes.size() && GroupeDe(colonnes[fin + 1].Indice) == g) ++fin;
  return static_cast<int>(fin);
}

std::vector<std::uint32_t> Professeurs(std::uint8_t choix,
                                       std::function<std::vector<std::uint32_t>()> selection) {
  // Any choice other than 1 or 2 means all the teachers.
  AP::TSourceProfesseurs s(ColonneTri,
                           choix == 2   ? AP::OptionSelection
                           : choix == 1 ? AP::OptionExtraits
                                        : AP::OptionTous,
                           std::move(selection));
  s.Actualiser();
  std::vector<std::uint32_t> v;
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Professeur);
  return v;
}

void ConstruireLignes(const std::vector<std::uint32_t>& professeurs, TLignesVSProfesseur& lignes) {
  std::int32_t ordre = 0;
  for (const std::uint32_t p : professeurs) {
    TLigneVSProfesseur& l = lignes.Ajouter();
    l.Ordre = ++ordre;
    // Texts are indexed by catalogue number, so slot 0 and the columns without a printed form stay
    // empty.
    for (std::uint8_t c = 1; c < AP::NombreColonnes; ++c)
      if (EstImprimable(c)) l.Textes[c] = AP::TexteColonneProfesseur(c, p);
  }
}


void Initialiser() {}

}  // namespace zem::WinImpVSProfesseurListe
