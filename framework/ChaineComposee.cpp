#include "framework/ChaineComposee.h"

namespace zem::ChaineComposee {

namespace {

// Cuts the template around the markers in order: pieces[0] before the first,
// pieces[k] between markers k and k+1, the last piece after the last marker.
// A marker that is missing (or out of order) leaves the rest of the template
// in the piece where the search stopped; false then.
bool Couper(std::string_view modele, std::string* pieces, int nombreMarqueurs) {
  const char* marqueurs[3] = {"$1", "$2", "$3"};
  for (int k = 0; k <= nombreMarqueurs; ++k) pieces[k].clear();
  for (int k = 0; k < nombreMarqueurs; ++k) {
    const auto p = modele.find(marqueurs[k]);
    if (p == std::string_view::npos) {
      pieces[k] = modele;
      return false;
    }
    pieces[k] = modele.substr(0, p);
    modele = modele.substr(p + 2);
  }
  pieces[nombreMarqueurs] = modele;
  return true;
}

}  // namespace

bool Initialiser(std::string_view modele1, std::string_view modele2, std::string_view modele3,
                 TypeChaineComposee& chaine) {
  chaine.Nombre = 0;
  for (auto& p : chaine.Parties) p.clear();
  const bool ok1 = Couper(modele1, chaine.Modele1, 1);
  const bool ok2 = Couper(modele2, chaine.Modele2, 2);
  const bool ok3 = Couper(modele3, chaine.Modele3, 3);
  return ok1 && ok2 && ok3;
}

void Ajouter(std::string_view texte, TypeChaineComposee& chaine) {
  ++chaine.Nombre;
  if (chaine.Nombre <= 3) {
    chaine.Parties[chaine.Nombre - 1] = texte;
    return;
  }
  chaine.Parties[0] += chaine.Modele3[1];
  chaine.Parties[0] += chaine.Parties[1];
  chaine.Parties[1] = std::move(chaine.Parties[2]);
  chaine.Parties[2] = texte;
}

std::string Texte(const TypeChaineComposee& chaine) {
  const auto& p = chaine.Parties;
  switch (chaine.Nombre) {
    case 1:
      return chaine.Modele1[0] + p[0] + chaine.Modele1[1];
    case 2:
      return chaine.Modele2[0] + p[0] + chaine.Modele2[1] + p[1] + chaine.Modele2[2];
    default:
      return chaine.Modele3[0] + p[0] + chaine.Modele3[1] + p[1] + chaine.Modele3[2] + p[2] +
             chaine.Modele3[3];
  }
}

std::string TexteDesRaisons(std::string_view modele1, std::string_view modele2,
                            std::string_view modele3, std::uint32_t bits,
                            const std::function<std::string(int bit)>& nom) {
  TypeChaineComposee c;
  Initialiser(modele1, modele2, modele3, c);
  for (int b = 0; b < 32; ++b)
    if ((bits & (1u << b)) != 0)
      if (const std::string n = nom(b); !n.empty()) Ajouter(n, c);
  return Texte(c);
}

}  // namespace zem::ChaineComposee
