#include "ui/skin/XeSkinData.h"

#include <memory>

namespace zem {

TColor TJeuxCouleurs::Couleur(int i) const {
  if (i < 0 || i >= static_cast<int>(Couleurs.size())) return clWhite;
  return Couleurs[static_cast<std::size_t>(i)];
}

const std::vector<TJeuxCouleurs>& JeuxCouleursStandard() {
  // $BBGGRR, from the darkest to the lightest.
  static const std::vector<TJeuxCouleurs> jeux = {
      {"Bleu", {0x7A4A1E, 0xA0703C, 0xC08E5A, 0xD8AE80, 0xE8CCA8, 0xF2E2CC, 0xFAF3EA}},
      {"Vert", {0x2E6A1E, 0x4A8C36, 0x6AAA55, 0x90C47C, 0xB6DCA6, 0xD6ECCC, 0xF0F8EC}},
      {"Orange", {0x1E5AA0, 0x3C78C0, 0x5A96D8, 0x80B4E8, 0xA8CEF2, 0xCCE4F8, 0xEAF4FC}},
      {"Violet", {0x7A2E6A, 0x964A86, 0xB06AA0, 0xC890BC, 0xDCB4D4, 0xECD4E8, 0xF8EEF6}},
      {"Rouge", {0x1E1E8C, 0x3C3CAA, 0x5A5AC4, 0x8080D8, 0xA8A8E8, 0xCECEF2, 0xEEEEFA}},
      {"Turquoise", {0x6A6A1E, 0x8C8C36, 0xAAAA55, 0xC4C47C, 0xDCDCA6, 0xECECCC, 0xF8F8EC}},
      {"Souris", {0x505050, 0x707070, 0x909090, 0xB0B0B0, 0xC8C8C8, 0xE0E0E0, 0xF4F4F4}},
  };
  return jeux;
}

const TJeuxCouleurs& JeuxCouleursParNom(const std::string& nom) {
  for (const TJeuxCouleurs& j : JeuxCouleursStandard())
    if (j.Nom == nom) return j;
  return JeuxCouleursStandard().front();
}

TXebsSkinData::TXebsSkinData() : jeu_(JeuxCouleursStandard().front()) {}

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
  if (!h) h = std::make_unique<TXebsSkinData>();
  return h.get();
}

void LibererHabillages() {
  for (auto& h : Habillages()) h.reset();
}

}  // namespace zem
