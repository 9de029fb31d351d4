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
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinTransfert.h"

namespace zem {
namespace {

using namespace tests;

// Renders the widget and writes it under the name when a folder is asked for.
void CapturerListes(QWidget& w, const char* nom) {
  const QImage image = w.grab().toImage();
  // ASSERT_ leaves only this function: the test that called it goes on to its next picture.
  ASSERT_FALSE(image.isNull()) << nom;
  EXPECT_GT(image.width(), 10) << nom;
  const char* dossier = std::getenv("ZEM_CAPTURES");
  // The variable unset or empty: the checks above have still run, so the tests exercise the
  // painting even when no picture is wanted.
  if (!dossier || !*dossier) return;
  // The PNG is encoded in memory first, so a failed encoding returns before any folder or file is
  // created.
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&tampon, "PNG")) << nom;
  std::filesystem::create_directories(dossier);
  std::ofstream fichier(std::filesystem::path(dossier) / (std::string(nom) + ".png"),
                        std::ios::binary);
  fichier.write(octets.constData(), octets.size());
  // Also false when the file could not be opened: the stream is then already failed and the write
  // does nothing.
  EXPECT_TRUE(fichier.good()) << nom;
}

TEST(XeCapturesListes, SkinnedList) {
  // Declared before the list, hence destroyed after it: the list is given its address.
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

TEST(XeCapturesListes, MultiListAndTransferPanel) {
  TXebsSkinData skin(XeConstantes::JeuCouleurs(2));
  QWidget fenetre;
  fenetre.resize(420, 520);
  // The window owns both panels as their Qt parent, so nothing deletes them here.
  auto* m = new TXeMultiListes(&fenetre);
  m->SetXeSkinData(&skin);
  m->SetNombreListes(3);
  const char* categories[] = {"Matières", "Professeurs", "Salles"};
  m->AjouterColonne(
      "1", 120,
      [&](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        l.Canvas().Police.setBold(true);
        // IndiceListe counts from 1 and the array from 0: list 2 gives "Professeurs".
        l.Canvas().EcrireTexteCellule(r, 3, 2, categories[m->IndiceListe(&l) - 1], 0);
      },
      nullptr,
      [&](TZemCustomList& l, int, int row, TListZemDrawState, const QRect& r) {
        // The cut counts bytes, not letters: four of them give "Mati", just before the two-byte
        // "è" of "Matières", which a cut at five would split. The number counts rows from 1 after
        // the fixed ones: with one fixed row, row 3 of the third list reads "Sall 3".
        l.Canvas().EcrireTexte(r.adjusted(3, 0, 0, 0),
                               std::string(categories[m->IndiceListe(&l) - 1]).substr(0, 4) + " " +
                                   std::to_string(row - l.FixedRows() + 1),
                               DT_VCENTER);
      },
      nullptr);
  // No procedure at all: this column shows cells to which the test adds no text.
  m->AjouterColonne("2", 40, nullptr, nullptr, nullptr, nullptr);
  for (int i = 1; i <= 3; ++i) {
    m->Liste(i)->SetDefaultRowHeight(16);
    // Lists of 4, 6 and 8 rows, so that their lengths differ in the picture.
    m->SetNombreLignes(i, 2 + 2 * i);
  }
  m->setGeometry(10, 10, 200, 220);
  m->Liste(2)->SelectionnerLigne(2);
  auto* t = new TXeSkinTransfert(&fenetre);
  t->SetXeSkinData(&skin);
  for (bool destination : {false, true}) {
    TXeSkinListe* l = destination ? t->ListeDestination() : t->ListeOrigine();
    // The procedures run at painting time, after this loop has ended, so they capture the side and
    // the panel by value; a reference to the loop variable would dangle.
    l->AjouterColonne(
        "E", 110,
        [destination](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          liste.Canvas().EcrireTexteCellule(r, 2, 1, destination ? "Affichées" : "Disponibles",
                                            DT_CENTER);
        },
        nullptr,
        [t, destination](TZemCustomList& liste, int, int row, TListZemDrawState, const QRect& r) {
          // The rank in the list, from 1: the first row under the fixed ones asks for element 1 of
          // its side.
          const int ligne = row - liste.FixedRows() + 1;
          liste.Canvas().EcrireTexte(
              r.adjusted(3, 0, 0, 0),
              "Colonne " + std::to_string(destination ? t->ElementDestination(ligne)
                                                      : t->ElementOrigine(ligne)),
              DT_VCENTER);
        },
        nullptr, "");
  }
  // The flag is true for 3, 6 and 9, and false for the six others.
  for (std::uint32_t e = 1; e <= 9; ++e) t->AjouterElement(e, e % 3 == 0);
  t->ListeDestination()->SelectionnerLigne(2);
  t->ActualiserBoutons();
  t->setGeometry(10, 250, 400, 200);
  fenetre.show();
  // Lets the pending show and layout events be handled before the pictures are taken.
  QApplication::processEvents();
  // Each panel is grabbed by itself, so its picture has the panel's size and not the window's.
  CapturerListes(*m, "multi-listes");
  CapturerListes(*t, "transfert");
}

TEST(XeCapturesListes, SkinnedGrid) {
  TXebsSkinData skin(XeConstantes::JeuCouleurs(1));
  QWidget fenetre;
  auto* g = new TXeCustomGrille(&fenetre);
  g->SetXeSkinData(&skin);
  g->SetEpaisseurTitreColonnes(20);
  g->SetEpaisseurTitreLignes(46);
  g->SetColCount(6);
  g->SetRowCount(20);
  g->SetCellulesParLigne(2);
  g->SetCellulesParColonne(2);
  g->SetOrientation(2);
  g->SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"});
  // One entry more than the 20 rows. Only even entries are filled, an hour every two rows: entry 0
  // is "8h00", entry 1 stays empty, entry 20 is "18h00".
  std::vector<std::string> heures(21);
  for (int h = 0; h <= 10; ++h)
    heures[static_cast<std::size_t>(2 * h)] = std::to_string(8 + h) + "h00";
  g->SetTitreLignes(heures);
  g->SetVertCadreAdjust(caBarre);
  g->SetMargeDroite(4);
  g->SetMargeBasse(6);
  g->SetGrilleOption(go_ColSelection);
  g->SelectionnerColonne(3);
  g->OnDrawCell = [](TCustomGrille& s, int c, int r, const QRect& rect) {
    // Colours cells along diagonals, seven rows apart within a column: column 1 at rows 6 and 13,
    // column 2 at rows 5 and 12. The other cells are left as the grid paints them.
    if ((c + r) % 7 == 0) {
      s.Canvas().CouleurPinceau = 0xC0E0FF;
      s.Canvas().RemplirRect(rect);
    }
  };
  g->MontrerZone({1, 4, 1, 7});
  g->setGeometry(0, 0, 460, 300);
  fenetre.resize(460, 300);
  fenetre.show();
  QApplication::processEvents();
  CapturerListes(*g, "grille");
}

}  // namespace
}  // namespace zem
