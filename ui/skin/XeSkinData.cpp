#include "ui/skin/XeSkinData.h"

#include <array>
#include <memory>

namespace zem {

TColor CouleurDuJeu(const TJeuxCouleurs& jeu, int i) {
  if (i < 0 || i >= static_cast<int>(jeu.Couleurs.size())) return clWhite;
  return jeu.Couleurs[static_cast<std::size_t>(i)];
}

TJeuxCouleurs JeuxCouleursParNom(const std::string& nom) {
  for (int n = 0; n < XeConstantes::NombreJeuxCouleurs; ++n) {
    TJeuxCouleurs j = XeConstantes::JeuCouleurs(n);
    if (j.Nom == nom) return j;
  }
  return XeConstantes::JeuCouleurs(0);
}

TXebsSkinData::TXebsSkinData(const TJeuxCouleurs& jeu) : jeu_(jeu) {}

void TXebsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu) {
  jeu_ = jeu;
  ++version_;
}

QFont TXebsSkinData::Police(bool gras) const {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  f.setBold(gras);
  return f;
}

QFont TXebsSkinData::PoliceTitre() const {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  f.setBold(true);
  return f;
}

namespace {

std::array<std::unique_ptr<TXebsSkinData>, 2>& Habillages() {
  static std::array<std::unique_ptr<TXebsSkinData>, 2> habillages;
  return habillages;
}

}  // namespace

TXebsSkinData* Habillage(int n) {
  if (n < 0 || n > 1) return nullptr;
  auto& h = Habillages()[static_cast<std::size_t>(n)];
  // The plain skin is grey; skin 1 takes a colour until the work groups give theirs.
  if (!h) h = std::make_unique<TXebsSkinData>(XeConstantes::JeuCouleurs(n == 0 ? 0 : 1));
  return h.get();
}

void LibererHabillages() {
  for (auto& h : Habillages()) h.reset();
}

}  // namespace zem
