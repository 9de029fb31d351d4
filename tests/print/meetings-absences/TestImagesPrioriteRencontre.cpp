// The pictures of a meeting's priority: one a priority, of its colour and
// with its number, and the meetings lists per element drawing them where
// the meetings list's own print writes the number.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "features/meetings/WinAffRencontre.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpListeRencontreParentsProfesseur.h"
#include "print/meetings-absences/ImagesPrioriteRencontre.h"

namespace zem::tests {
namespace {

namespace IP = ImagesPrioriteRencontre;

TEST(ImagesPrioriteRencontre, EachPriorityHasItsColourAndItsNumber) {
  std::set<QRgb> couleurs;
  for (std::uint8_t p = 0; p < 8; ++p) {
    SCOPED_TRACE(static_cast<int>(p));
    const QImage& image = IP::Image(p);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(IP::Taille, IP::Taille));
    // The disc's colour inside its edge, clear corners, a white number.
    EXPECT_EQ(image.pixelColor(IP::Taille / 2, 4).rgb(), IP::Couleur(p).rgb());
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    bool blanc = false;
    for (int x = 0; x < IP::Taille; ++x) blanc = blanc || image.pixelColor(x, IP::Taille / 2) == QColor(Qt::white);
    EXPECT_TRUE(blanc);
    couleurs.insert(IP::Couleur(p).rgb());
    // In black and white, the priorities stay apart.
  }
  EXPECT_EQ(couleurs.size(), 8u);
  EXPECT_EQ(&IP::Image(12), &IP::Image(7));
  std::set<int> gris;
  for (std::uint8_t p = 0; p < 8; ++p) gris.insert(qGray(IP::Couleur(p).rgb()) / 4);
  EXPECT_GE(gris.size(), 6u);
}

class ImagesPrioriteListe : public RencontresImpressionDeTest {};

TEST_F(ImagesPrioriteListe, TheListsPerElementDrawThePriorityPicture) {
  WinAffRencontre::AffichageListeRencontreActif = true;
  TFicheImpListeRencontreParentsProfesseur f(WinAffRencontre::GenreEleves);
  f.Imprimante->CocherExtraction(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  const std::string dessin = report.EnregistrementPage(1);
  // Each meeting draws its two wishes' pictures and its priority's; the
  // priority column writes its heading only, no number.
  std::size_t images = 0;
  for (std::size_t i = dessin.find("\nimage"); i != std::string::npos; i = dessin.find("\nimage", i + 1)) ++images;
  EXPECT_GE(images, 3u);
  std::istringstream lignes(dessin);
  std::string ligne, colonne;
  std::vector<std::string> textes;
  while (std::getline(lignes, ligne))
    if (ligne.rfind("texte ", 0) == 0) textes.push_back(ligne);
  for (const std::string& t : textes)
    if (t.size() > 3 && t.compare(t.size() - 3, 3, " P.") == 0) colonne = t.substr(0, t.find(' ', 6) + 1);
  ASSERT_FALSE(colonne.empty());
  EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [&](const std::string& t) { return t.rfind(colonne, 0) == 0; }),
            1);
  report.LibererBandes();
  WinAffRencontre::AffichageListeRencontreActif = false;
  WinAffRencontre::DetruireListeRencontres();
}

}  // namespace
}  // namespace zem::tests
