/*
 * Builds a row of brush buttons with captions from a list of descriptions, wiring the button's
 * click signal and an event filter on the caption to the same callback.
 */
#include "ui/grids/BoutonsPinceaux.h"

#include <QEvent>
#include <QLabel>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeFlatBoutonImage.h"

namespace zem::BoutonsPinceaux {
namespace {

// A caption released under the mouse chooses its brush.
class TClicLibelle : public QObject {
 public:
  TClicLibelle(QObject* parent, std::function<void()> choisir)
      : QObject(parent), choisir_(std::move(choisir)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease && choisir_) choisir_();
    // False lets the label still handle the release itself.
    return false;
  }

 private:
  std::function<void()> choisir_;
};

}  // namespace

// The panel owns the widgets, so the returned pointers are only borrowed; an empty list leaves x
// unchanged.
std::vector<TBoutonPinceau> Creer(QWidget* panneau, int groupe,
                                  const std::vector<TPinceau>& pinceaux, int& x, int y,
                                  int apresBouton, int apresLibelle) {
  std::vector<TBoutonPinceau> boutons;
  for (const TPinceau& p : pinceaux) {
    TBoutonPinceau b;
    b.Bouton = new TXeFlatBoutonImage(panneau);
    b.Bouton->setObjectName(VersQString(p.NomBouton));
    b.Bouton->SetGroupIndex(groupe);
    b.Bouton->ChargerGlyphe(p.Image);
    b.Bouton->setGeometry(x, y, 24, 24);
    QObject::connect(b.Bouton, &QAbstractButton::clicked, b.Bouton, p.Choisir);
    b.Libelle = new QLabel(VersQString(Traduction::Traduire(p.CleLibelle)), panneau);
    b.Libelle->setObjectName(VersQString(p.NomLibelle));
    b.Libelle->adjustSize();
    // Parented to the caption, the filter is destroyed with it.
    b.Libelle->installEventFilter(new TClicLibelle(b.Libelle, p.Choisir));
    // right() is the last pixel inside: with x = 10 the button ends at 33, so apresBouton = 4 puts
    // the caption at 37.
    b.Libelle->move(b.Bouton->geometry().right() + apresBouton, y + 4);
    x = b.Libelle->geometry().right() + apresLibelle;
    boutons.push_back(b);
  }
  return boutons;
}

}  // namespace zem::BoutonsPinceaux
