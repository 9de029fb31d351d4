#pragma once
// The display of the students of the selected class, part of class or
// group (a group's students are those of its classes and parts, each once),
// beside the classes and groups lists: their usual names, birth dates,
// classes and options, in name order.

#include <QWidget>

#include <cstdint>

#include "app/FicAffichageZEM.h"

class QLabel;
class QTreeWidget;

namespace zem {

class TFicheAffEleves : public TFormAffichageZEM {
  Q_OBJECT

 public:
  // genreListe: 3 the classes list, 5 the groups list.
  explicit TFicheAffEleves(std::uint8_t genreListe, QWidget* parent = nullptr);

  // The classes' and the groups' displays are forms of their own (one
  // instance per class name).
  const char* ClasseFiche() const override {
    return genreListe_ == 5 ? "TFicheAffEleves.Groupes" : "TFicheAffEleves";
  }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelEleves;
  QLabel* PanelTitre;
  QTreeWidget* ListeEleve;

 private:
  void Disposer();
  std::uint8_t genreListe_;
};

namespace FicAffEleves {
void Initialiser();
}  // namespace FicAffEleves

}  // namespace zem
