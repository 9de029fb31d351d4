#pragma once
// What the benchmarks of the lists share: the application (offscreen), and
// an owner of sorted names whose eight columns a list, plain or skinned,
// paints from the row its cursor is on.

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Format.h"
#include "ui/controls/vclliste.h"

namespace zem::bancs {

inline void Application() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "ui_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  vclliste::Initialiser();
}

struct ProprietaireNoms {
  std::vector<std::string> Noms;
  int Courant = 0;
  long LignesDemandees = 0;

  explicit ProprietaireNoms(int n) {
    Noms.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) Noms.push_back(Format("Nom%07d", i));
  }

  // The list's walk moves the cursor; eight columns of 90 pixels, the first
  // fixed; with Alterne, every other row on the list's secondary colour
  // (Secondaire gives it from the inner list).
  template <class TListe, class TSecondaire>
  void Brancher(TListe& liste, int lignes, bool Alterne, TSecondaire Secondaire) {
    liste.SurAccederAuPremier = [this](TZemCustomList& l, TListCoord c) {
      Courant = c.Y - l.FixedRows();
      ++LignesDemandees;
      return true;
    };
    liste.SurAvancer = [this](TZemCustomList&, TListCoord) {
      ++Courant;
      ++LignesDemandees;
      return true;
    };
    auto titre = [](TZemCustomList& l, int c, int, TListZemDrawState, const QRect& r) {
      l.Canvas().EcrireTexteCellule(r, 2, 1, Format("Colonne %d", c), DT_CENTER);
    };
    for (int k = 0; k < 8; ++k)
      liste.AjouterColonne(
          Format("C%d", k), 90, titre, nullptr,
          [this, k, Alterne, Secondaire](TZemCustomList& l, int, int, TListZemDrawState etat,
                                         const QRect& r) {
            if (Alterne && !etat.Contient(gdSelected) && Courant % 2) {
              l.Canvas().CouleurPinceau = Secondaire(l);
              l.Canvas().RemplirRect(r);
            }
            const std::string& nom = Noms[static_cast<std::size_t>(Courant)];
            l.Canvas().EcrireTexte(r.adjusted(3, 0, -3, 0), k == 0 ? nom : nom.substr(3 + k % 4),
                                   DT_VCENTER | (k % 2 ? DT_RIGHT : DT_LEFT));
          },
          nullptr, "");
    liste.SetFixedCols(1);
    liste.SetDefaultRowHeight(18);
    liste.InitialiserLignes(lignes, 0, 0);
  }
};

}  // namespace zem::bancs
