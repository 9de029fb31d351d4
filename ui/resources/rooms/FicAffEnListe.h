#pragma once
// The display of a tab that shows its list alone: it shows nothing of its
// own (its panel stays hidden, the tab's list window takes the room) and
// keeps the course sheet in step with the courses list: entering or
// refreshing it over the courses list shows the sheet for the selected
// courses, leaving it hides the sheet.

#include "app/FicAffichageZEM.h"

class QWidget;

namespace zem {

class TFicheAffichageEnListe : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichageEnListe(QWidget* parent = nullptr);
  ~TFicheAffichageEnListe() override;

  const char* ClasseFiche() const override { return "TFicheAffichageEnListe"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  bool EstVisible() override { return false; }
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }

  QWidget* PanelEnListe;
};

namespace FicAffEnListe {

// The display is current (from Entrer to Sortir).
inline bool Actif = false;

void Initialiser();
void Finaliser();

}  // namespace FicAffEnListe
}  // namespace zem
