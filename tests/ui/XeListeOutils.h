#pragma once
// A list on screen (offscreen) fed by an owner that records how the list
// walks its rows, for the tests of the list control.

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/controls/vclliste.h"

namespace zem::tests {

// The owner of a list: a cursor over its records and the record of every call.
struct ProprietaireListe {
  int Courant = 0;                         // the data row the cursor is on
  std::vector<std::vector<int>> Parcours;  // the rows visited, walk by walk
  int Sauvegardes = 0, Restaurations = 0;

  void Brancher(TZemCustomList& l) {
    l.SurSauverPointeurs = [this](TZemCustomList&) {
      ++Sauvegardes;
      Parcours.emplace_back();
    };
    l.SurAccederAuPremier = [this](TZemCustomList& liste, TListCoord c) {
      Courant = c.Y - liste.FixedRows() + 1;
      Parcours.back().push_back(Courant);
      return true;
    };
    l.SurAvancer = [this](TZemCustomList&, TListCoord) {
      ++Courant;
      Parcours.back().push_back(Courant);
      return true;
    };
    l.SurRestaurerPointeurs = [this](TZemCustomList&) { ++Restaurations; };
  }
  void Oublier() {
    Parcours.clear();
    Sauvegardes = Restaurations = 0;
  }
};

// A window holding a list of `lignes` data rows, four columns of 60 pixels
// (one fixed) and rows of 18, shown offscreen.
template <class TListe = TZemDrawList>
struct ListeAffichee {
  QWidget Fenetre;
  TListe* Liste;
  ProprietaireListe Proprietaire;

  explicit ListeAffichee(int lignes = 200, int largeur = 300, int hauteur = 200) {
    Liste = new TListe(&Fenetre);
    Liste->SetColCount(4);
    Liste->SetDefaultColWidth(60);
    Liste->SetDefaultRowHeight(18);
    Liste->InitialiserLignes(lignes, 0, 0);
    Proprietaire.Brancher(*Liste);
    Liste->setGeometry(0, 0, largeur, hauteur);
    Fenetre.resize(largeur, hauteur);
    Fenetre.show();
    QApplication::processEvents();
  }
  QWidget* Vue() const { return Liste->viewport(); }
  // The middle of a cell, in the client area.
  QPoint Centre(int col, int row) const { return Liste->CellRect(col, row).center(); }
  // The client area painted now.
  QImage Image() const { return Liste->viewport()->grab().toImage(); }
  std::vector<int> Selection() const {
    std::vector<int> r;
    for (int i = 1; i <= Liste->NombreLignesSelectionnees(); ++i)
      r.push_back(Liste->LigneSelectionnee(i));
    return r;
  }
};

}  // namespace zem::tests
