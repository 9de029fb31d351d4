#include "framework/Crochets.h"

#include <algorithm>

#include "framework/Modules.h"

namespace zem::Crochets {

namespace {

std::vector<TCrochet>& Registre() {
  static std::vector<TCrochet> crochets;
  return crochets;
}

}  // namespace

void Enregistrer(std::vector<TCrochet> crochets) {
  auto& registre = Registre();
  for (TCrochet& c : crochets) {
    const auto it = std::find_if(registre.begin(), registre.end(),
                                 [&](const TCrochet& d) { return d.Nom == c.Nom; });
    if (it != registre.end())
      *it = std::move(c);
    else
      registre.push_back(std::move(c));
  }
}

const std::vector<TCrochet>& Declares() { return Registre(); }

std::vector<std::string> NonInstalles() {
  std::vector<std::string> resultat;
  for (const TCrochet& c : Registre()) {
    if (c.Installation != TInstallation::Module) continue;
    const bool attendu = std::any_of(c.Installateurs.begin(), c.Installateurs.end(),
                                     [](const std::string& m) { return Modules::Demarre(m); });
    if (!attendu || !c.AuDefaut()) continue;
    std::string texte = c.Nom + " (" + c.Bibliotheque + "), installed by ";
    for (std::size_t i = 0; i < c.Installateurs.size(); ++i)
      texte += (i ? ", " : "") + c.Installateurs[i];
    resultat.push_back(std::move(texte));
  }
  return resultat;
}

bool RemettreAuDefaut(std::string_view nom) {
  for (const TCrochet& c : Registre())
    if (c.Nom == nom) {
      c.RemettreAuDefaut();
      return true;
    }
  return false;
}

}  // namespace zem::Crochets
