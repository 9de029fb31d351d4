#pragma once
// The display of the students of the selected class, part of class or
// group (a group's students are those of its classes and parts, each once),
// beside the classes and groups lists: their usual names, birth dates,
// classes and options, in name order.

#include <QWidget>

#include <cstdint>

#include "app/FicAffichageZEM.h"

class QLabel;
class QPushButton;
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
  QPushButton* LigneCreation;

  // Inside another display: the students of that class (2), part (3) or
  // group (1) rather than of the list's first selected item (0: the list's
  // again).
  void FixerRessource(std::uint8_t genre, std::uint32_t numero);
  // The title and the list laid out in the panel.
  void Disposer();

  // The creation row (the class and parts display only, outside
  // consultation): the students chosen in the selection list join the
  // shown class or part. Whether it is shown now.
  bool AvecCreation() const;
  void AjouterEleves();
  // The selected student taken out of the shown class or part (the class
  // and parts display only); true when he left it.
  bool RetirerEleveSelectionne();
  // The resource shown (genre 0: none).
  std::uint8_t GenreAffiche() const { return genreAffiche_; }
  std::uint32_t NumeroAffiche() const { return numeroAffiche_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  std::uint8_t genreListe_;
  std::uint8_t genreFixe_ = 0;
  std::uint32_t numeroFixe_ = 0;
  std::uint8_t genreAffiche_ = 0;
  std::uint32_t numeroAffiche_ = 0;
};

namespace FicAffEleves {
void Initialiser();
// The students window lent to another display's panel: made at the first
// use, showing the students of that resource.
void MontrerDans(TFicheAffEleves*& fenetre, std::uint8_t genreListe, QWidget* panneau,
                 std::uint8_t genre, std::uint32_t numero);
// Its panel given back and the window released (none: nothing).
void Fermer(TFicheAffEleves*& fenetre);
}  // namespace FicAffEleves

}  // namespace zem
