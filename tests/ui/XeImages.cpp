// The program's pictures: every name the code loads a picture by exists
// (the code names its pictures by literal names, which this test collects
// from the sources), every picture of the program can be read, names are
// found whatever their case, and the skin's pictures take the skin's colours.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XeSkinData.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// Every literal name given to a routine that loads a picture of the program.
std::set<std::string> NomsCharges() {
  const char* racine = std::getenv("ZEM_SOURCE_DIR");
  EXPECT_NE(racine, nullptr);
  std::set<std::string> noms;
  if (!racine) return noms;
  const std::regex appel(
      R"re((ChargerGraphiqueRessource|ChargerGlyphe|ImageHabillage)\s*\(([^;(]*?)"([^"]+)")re");
  for (const char* dossier : {"framework", "store", "model", "ui", "app", "calendar", "solver",
                              "features", "forecast", "print", "publish", "exchange"}) {
    const fs::path d = fs::path(racine) / dossier;
    if (!fs::exists(d)) continue;
    for (const auto& f : fs::recursive_directory_iterator(d)) {
      const std::string ext = f.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream flux(f.path());
      std::stringstream texte;
      texte << flux.rdbuf();
      const std::string s = texte.str();
      for (auto it = std::sregex_iterator(s.begin(), s.end(), appel); it != std::sregex_iterator();
           ++it)
        noms.insert((*it)[3]);
    }
  }
  return noms;
}

TEST(Images, EveryNameTheCodeLoadsExists) {
  const std::set<std::string> noms = NomsCharges();
  EXPECT_TRUE(noms.count("AfficherCoursTous"));  // the collection sees the code
  for (const std::string& nom : noms)
    EXPECT_TRUE(Patienc2::ExisteGraphiqueRessource(nom)) << "no picture named " << nom;
}

TEST(Images, EveryPictureOfTheProgramReadsWhateverTheCaseOfItsName) {
  int lues = 0;
  QDirIterator it(QStringLiteral(":/images"), QDir::Files);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    if (f.suffix() == QLatin1String("qrc")) continue;
    const std::string nom = DepuisQString(f.completeBaseName());
    const QImage image = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom);
    EXPECT_GT(image.width() * image.height(), 4) << nom;
    const QImage majuscules = Patienc2::ChargerGraphiqueRessource(
        Patienc2::TClasseGraphique::Bitmap, DepuisQString(f.completeBaseName().toUpper()));
    EXPECT_EQ(majuscules.size(), image.size()) << nom;
    ++lues;
  }
  EXPECT_GT(lues, 0);
  // Asked as another class, a picture is found under its own extension.
  EXPECT_GT(Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Jpeg, "AproposZEM2006")
                .width(),
            2);
  EXPECT_FALSE(Patienc2::ExisteGraphiqueRessource("PasDeTelleImage"));
}

TEST(Images, SkinPicturesTakeTheSkinsColours) {
  const TJeuxCouleurs& gris = JeuReferenceImages();
  const QImage source =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "TriCurseur");
  const QPixmap* image = ImageHabillage("TriCurseur", 1);
  ASSERT_NE(image, nullptr);
  const QImage recoloree = image->toImage().convertToFormat(QImage::Format_ARGB32);
  const QPoint centre(4, 4);  // inside the arrow, drawn in grey colour 5
  ASSERT_EQ(DepuisQColor(source.pixelColor(centre)), CouleurVersRGB(gris.Couleurs[5]));
  EXPECT_EQ(DepuisQColor(recoloree.pixelColor(centre)),
            CouleurVersRGB(Habillage(1)->SkinJeuxCouleurs().Couleurs[5]));
  EXPECT_EQ(recoloree.pixelColor(0, 0).alpha(), 0);   // transparency kept
  EXPECT_EQ(ImageHabillage("TriCurseur", 1), image);  // kept once recoloured
  EXPECT_EQ(ImageHabillage("PasDeTelleImage", 1), nullptr);
  EXPECT_EQ(ImageHabillage("TriCurseur", 2), nullptr);  // no such skin
  // A new colour set recolours the pictures.
  Habillage(1)->SetSkinJeuxCouleurs(XeConstantes::JeuCouleurs(16));
  const QImage apres = ImageHabillage("TriCurseur", 1)->toImage();
  EXPECT_EQ(DepuisQColor(apres.pixelColor(centre)),
            CouleurVersRGB(XeConstantes::JeuCouleurs(16).Couleurs[5]));
}

TEST(Images, RecolouringMovesTheSetsColoursOnly) {
  const TJeuxCouleurs de = XeConstantes::JeuCouleurs(0), vers = XeConstantes::JeuCouleurs(2);
  const auto rgb = [](TCouleur c) { return VersQColor(c); };
  struct Cas {
    const char* nom;
    QColor avant, apres;
  } cas[] = {
      {"a colour of the set", rgb(de.Couleurs[3]), rgb(vers.Couleurs[3])},
      {"close to one (an edge)", QColor(0x75, 0x75, 0x75),
       QColor(rgb(vers.Couleurs[5]).red() + 2, rgb(vers.Couleurs[5]).green() + 2,
              rgb(vers.Couleurs[5]).blue() + 2)},
      {"another colour", QColor(200, 30, 30), QColor(200, 30, 30)},
  };
  for (const Cas& c : cas) {
    QImage image(2, 1, QImage::Format_ARGB32);
    QColor demi = c.avant;
    demi.setAlpha(128);
    image.setPixelColor(0, 0, c.avant);
    image.setPixelColor(1, 0, demi);
    TXebsSkinData::RecolorerImages({&image}, de, vers);
    EXPECT_EQ(image.pixelColor(0, 0), c.apres) << c.nom;
    EXPECT_EQ(image.pixelColor(1, 0).alpha(), 128) << c.nom;
    EXPECT_EQ(image.pixelColor(1, 0).rgb(), c.apres.rgb()) << c.nom;
  }
}

}  // namespace
}  // namespace zem
