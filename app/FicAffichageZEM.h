#pragma once
// The base form of every display of the main window's work groups. A
// display is a form whose main control (the one it stores, else its first
// child) is lent to the main window while the display is current: attached,
// it is hidden, moved into the host, the display entered and the control
// shown again when the display says it is visible; detached, it is hidden,
// given back to the form and the display left. The display says the width
// it needs at a display size and whether it may show the period bar; its
// title is formed from the resource it shows.
//
// A form registers itself in its program-wide variable (RemplacerInstance),
// which frees the form that variable held; a form being freed is forgotten by
// the work groups, so that they never drive a freed display.

#include <QWidget>

#include <cstdint>
#include <string>

#include "app/noyau/WinAffichage.h"

namespace zem {

class TFormAffichageZEM : public QWidget, public IFicheAffichage {
  Q_OBJECT

 public:
  // Displays are made without an owner: the work groups keep them.
  explicit TFormAffichageZEM(QWidget* parent = nullptr);
  ~TFormAffichageZEM() override;

  const char* ClasseFiche() const override { return "TFormAffichageZEM"; }

  // The display's own operations; the base does nothing, needs no width,
  // is visible and may show the period bar.
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  void Entrer() override {}
  void Sortir() override {}
  void Actualiser(std::int32_t /*mode*/) override {}
  bool EstVisible() override { return true; }
  void Attacher(QWidget* hote) override;
  void Detacher() override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& /*taille*/) override { return 0; }
  bool AvecBarrePeriodes() override { return true; }

  // The control lent to the host: the one stored, else the first child.
  QWidget* PanneauPrincipal() const;
  void DefinirPanneauPrincipal(QWidget* panneau) { panneau_ = panneau; }
  bool EstAttache() const { return attache_; }
  // The size it was last placed at.
  const TypeTailleAffichage& Taille() const { return taille_; }

  // The display's bare title (the form's caption by default).
  virtual std::string TitreAffichage() const;
  // "%s - %s" (the name, the title) for one resource, "%d %s - %s" (the
  // count, the plural word, the title) for several, the bare title without
  // a name; without a title, the name or "%d %s" alone.
  std::string TitreAvecRessource(const std::string& nom, std::int32_t nombre,
                                 const std::string& motPluriel) const;

  // Frees the form the variable holds (another one) and stores this one.
  template <class F>
  void RemplacerInstance(F*& reference) {
    F* moi = static_cast<F*>(this);
    if (reference && reference != moi) delete reference;
    reference = moi;
  }

 private:
  QWidget* panneau_ = nullptr;
  bool attache_ = false;
  TypeTailleAffichage taille_;
};

namespace FicAffichageZEM {
void Initialiser();
}  // namespace FicAffichageZEM

}  // namespace zem
