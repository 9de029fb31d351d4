// Pictures of the skinned lists, multi-lists, transfer panels and grids, for
// a look: each sample is rendered offscreen and, when ZEM_CAPTURES names a
// folder, written there as a PNG.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "XeSkinListeOutils.h"
#include "ui/skin/XeSkinData.h"

namespace zem {
namespace {

using namespace tests;

// Renders the widget and writes it under the name when a folder is asked for.
void CapturerListes(QWidget& w, const char* nom) {
  const QImage image = w.grab().toImage();
  ASSERT_FALSE(image.isNull()) << nom;
  EXPECT_GT(image.width(), 10) << nom;
  const char* dossier = std::getenv("ZEM_CAPTURES");
  if (!dossier || !*dossier) return;
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&tampon, "PNG")) << nom;
  std::filesystem::create_directories(dossier);
  std::ofstream fichier(std::filesystem::path(dossier) / (std::string(nom) + ".png"),
                        std::ios::binary);
  fichier.write(octets.constData(), octets.size());
  EXPECT_TRUE(fichier.good()) << nom;
}

TEST(XeCapturesListes, SkinnedList) {
  TXebsSkinData skin(XeConstantes::JeuCouleurs(1));
  SkinListeAffichee a(40, 340, 220);
  TXeSkinListe& l = *a.Liste;
  l.SetXeSkinData(&skin);
  l.SetFixedRows(2);
  l.SetZemOptions({AvecMultiSelec, AvecCreation});
  l.SetLibelleCreationCourt("Nouveau");
  l.SetNombreTris(2);
  l.SetColonneTri(1, "A");
  l.SetColonneTri(2, "C");
  l.SetLibelleTri(1, "Tri 1");
  l.SetLibelleTri(2, "Tri 2");
  l.SetAvecBoutonCle(true);
  l.SetAvecBoutonDeploiement(true);
  l.SetNombreNiveaux(3);
  l.SetNiveauCourant(2);
  l.GetLibelleExtraction()->SetCaption("40 / 120");
  l.GetLibelleSelection()->SetAutomatique(true);
  l.SelectionnerLigne(3);
  l.SelectionnerLigne(4);
  CapturerListes(l, "liste-skinnee");
}

}  // namespace
}  // namespace zem
