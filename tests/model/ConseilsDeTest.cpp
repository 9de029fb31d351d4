#include "ConseilsDeTest.h"

#include "OutilsTables.h"

namespace zem::tests {

std::uint32_t SessionDeTest::Creer() const {
  OctetsArticle f(88);
  f.Entier(0, Ident)
      .Texte(4, "Trimestre")
      .Reel(32, Debut)
      .Reel(40, Debut + Jours - 1)
      .Entier(48, static_cast<std::uint32_t>(PlaceRelativeAZem))
      .Entier(52, static_cast<std::uint32_t>(PlacesParHeure))
      .Entier(56, static_cast<std::uint32_t>(PlacesParJour))
      .Entier(60, static_cast<std::uint32_t>(Jours))
      .Entier(64, static_cast<std::uint32_t>(Jours * PlacesParJour));
  return InsererArticleBrut("SESSIONCONSEIL", f.Octets());
}

std::uint32_t ConseilDeTest(std::uint32_t ident, std::uint32_t session) {
  OctetsArticle f(40);
  f.Entier(0, ident).Entier(4, IdentDans("SESSIONCONSEIL", session)).Octet(32, 1);
  return InsererArticleBrut("CONSEILDECLASSE", f.Octets());
}

}  // namespace zem::tests
