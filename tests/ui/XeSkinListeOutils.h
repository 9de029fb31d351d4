#pragma once
// A skinned list on screen (offscreen), with named columns whose cells write
// the owner's current row, for the tests of the skinned lists and of the
// controls made of them.

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "XeListeOutils.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {

// Declares the columns named by `noms`, each `largeur` wide, whose cells
// write "<name><data row>" from the owner's cursor and whose titles write the name.
inline void DeclarerColonnes(TXeSkinListe& l, const ProprietaireListe& p,
                             const std::vector<std::string>& noms, int largeur = 60) {
  for (const std::string& nom : noms)
    l.AjouterColonne(
        nom, largeur,
        [nom](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          liste.Canvas().EcrireTexteCellule(r, 2, 1, nom, DT_CENTER);
        },
        nullptr,
        [nom, &p](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          liste.Canvas().EcrireTexte(r.adjusted(2, 0, -2, 0), nom + std::to_string(p.Courant),
                                     DT_VCENTER);
        },
        nullptr, "");
}

// A window holding a skinned list of `lignes` data rows and four columns
// "A" to "D" of 60 pixels, rows of 18, shown offscreen.
struct SkinListeAffichee {
  QWidget Fenetre;
  TXeSkinListe* Liste;
  ProprietaireListe Proprietaire;

  explicit SkinListeAffichee(int lignes = 50, int largeur = 320, int hauteur = 200) {
    Liste = new TXeSkinListe(&Fenetre);
    Proprietaire.Brancher(*Liste->ListeInterne());
    DeclarerColonnes(*Liste, Proprietaire, {"A", "B", "C", "D"});
    Liste->SetFixedCols(0);
    Liste->SetDefaultRowHeight(18);
    Liste->InitialiserLignes(lignes, 0, 0);
    Liste->setGeometry(0, 0, largeur, hauteur);
    Fenetre.resize(largeur + 20, hauteur + 20);
    Fenetre.show();
    QApplication::processEvents();
  }
  TZemStringList& Interne() const { return *Liste->ListeInterne(); }
  QWidget* Vue() const { return Liste->ListeInterne()->viewport(); }
  QImage Image() const { return Liste->grab().toImage(); }
};

}  // namespace zem::tests
