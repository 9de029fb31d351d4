#pragma once
// Phrases built from templates holding "$1", "$2", "$3": one text fills
// template 1, two texts template 2, three or more template 3, the earlier
// texts folding into the first part ("A, B, C et D").

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zem {

struct TypeChaineComposee {
  std::int32_t Nombre = 0;  // texts added
  std::string Parties[3];
  std::string Modele1[2];  // template 1 around "$1"
  std::string Modele2[3];  // template 2 around "$1" and "$2"
  std::string Modele3[4];  // template 3 around "$1", "$2" and "$3"
};

namespace ChaineComposee {

// Count 0, parts empty, templates cut. True only when template 1 holds "$1",
// template 2 "$1" before "$2" and template 3 "$1" before "$2" before "$3"
// (checked in that order, stopping at the first failure).
bool Initialiser(std::string_view modele1, std::string_view modele2, std::string_view modele3,
                 TypeChaineComposee& chaine);
void Ajouter(std::string_view texte, TypeChaineComposee& chaine);
std::string Texte(const TypeChaineComposee& chaine);
// The refusal of a deletion naming its reasons: the templates for one, two
// and three reasons or more, filled with the name of each bit set (bits 0
// to 31, ascending; a bit whose name is empty is left out).
std::string TexteDesRaisons(std::string_view modele1, std::string_view modele2,
                            std::string_view modele3, std::uint32_t bits,
                            const std::function<std::string(int bit)>& nom);

}  // namespace ChaineComposee

}  // namespace zem
