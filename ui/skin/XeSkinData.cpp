#include "ui/skin/XeSkinData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "ui/controls/Patienc2Fenetre.h"

// The program's pictures, compiled in (outside any namespace, as the
// resource compiler names its routines).
static void EnregistrerImagesProgramme() { Q_INIT_RESOURCE(images); }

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

const TJeuxCouleurs& JeuReferenceImages() {
  static const TJeuxCouleurs gris = XeConstantes::JeuCouleurs(0);
  return gris;
}

TXebsSkinData::TXebsSkinData(const TJeuxCouleurs& jeu) : jeu_(jeu) {}

void TXebsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu) {
  jeu_ = jeu;
  ++version_;
  images_.clear();  // recoloured again when next asked for
}

const QPixmap* TXebsSkinData::Image(const std::string& nom) const {
  if (auto it = images_.find(nom); it != images_.end()) return &it->second;
  if (!Patienc2::ExisteGraphiqueRessource(nom)) return nullptr;
  QImage image = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom)
                     .convertToFormat(QImage::Format_ARGB32);
  RecolorerImages({&image}, JeuReferenceImages(), jeu_);
  return &images_.emplace(nom, QPixmap::fromImage(image)).first->second;
}

void TXebsSkinData::RecolorerImages(const std::vector<QImage*>& Images, const TJeuxCouleurs& De,
                                    const TJeuxCouleurs& Vers) {
  // Within this distance on each channel a pixel is taken for a colour of
  // the set; it moves by that colour's shift.
  constexpr int Tolerance = 12;
  const auto canal = [](TCouleur c, int decalage) {
    return static_cast<int>((c >> decalage) & 0xFF);
  };
  for (QImage* image : Images) {
    if (!image || image->isNull()) continue;
    const bool alpha = image->hasAlphaChannel();
    *image = image->convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image->height(); ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(image->scanLine(y));
      for (int x = 0; x < image->width(); ++x) {
        const QRgb p = ligne[x];
        if (qAlpha(p) == 0) continue;
        int meilleure = -1, distance = Tolerance + 1;
        for (std::size_t i = 0; i < De.Couleurs.size(); ++i) {
          const TCouleur c = CouleurVersRGB(De.Couleurs[i]);
          const int d =
              std::max({std::abs(qRed(p) - canal(c, 0)), std::abs(qGreen(p) - canal(c, 8)),
                        std::abs(qBlue(p) - canal(c, 16))});
          if (d < distance) {
            distance = d;
            meilleure = static_cast<int>(i);
          }
        }
        if (meilleure < 0) continue;
        const TCouleur de = CouleurVersRGB(De.Couleurs[static_cast<std::size_t>(meilleure)]);
        const TCouleur vers = CouleurVersRGB(Vers.Couleurs[static_cast<std::size_t>(meilleure)]);
        const auto deplacer = [&](int v, int d) {
          return std::clamp(v + canal(vers, d) - canal(de, d), 0, 255);
        };
        ligne[x] =
            qRgba(deplacer(qRed(p), 0), deplacer(qGreen(p), 8), deplacer(qBlue(p), 16), qAlpha(p));
      }
    }
  }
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

// Never destroyed: the skins are made on first use, often after the object
// whose end finalises the modules was made, so a destroyed array would be
// freed twice when a static object ends the modules at exit.
std::array<std::unique_ptr<TXebsSkinData>, 2>& Habillages() {
  static auto* habillages = new std::array<std::unique_ptr<TXebsSkinData>, 2>();
  return *habillages;
}

}  // namespace

TXebsSkinData* Habillage(int n) {
  if (n < 0 || n > 1) return nullptr;
  auto& h = Habillages()[static_cast<std::size_t>(n)];
  // The plain skin is grey; skin 1 takes a colour until the work groups give theirs.
  if (!h) h = std::make_unique<TXebsSkinData>(XeConstantes::JeuCouleurs(n == 0 ? 0 : 1));
  return h.get();
}

const QPixmap* ImageHabillage(const std::string& nom, int n) {
  const TXebsSkinData* skin = Habillage(n);
  return skin ? skin->Image(nom) : nullptr;
}

void LibererHabillages() {
  for (auto& h : Habillages()) h.reset();
}

namespace XeSkinData {

void Initialiser() { EnregistrerImagesProgramme(); }

}  // namespace XeSkinData
}  // namespace zem
