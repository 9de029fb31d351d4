#pragma once
// The teaching-team display of the classes tab: the teachers who teach the
// first selected class (or part, or other resource), with their weekly
// hours, and the class's principal teachers above the list. For a class, a
// click in a teacher's "PP" cell names or removes that teacher as principal
// teacher.

#include <QWidget>

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zem {

class TFicheAffEquipe : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffEquipe(QWidget* parent = nullptr);
  ~TFicheAffEquipe() override;

  const char* ClasseFiche() const override { return "TFicheAffEquipe"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  // The team shown (null when nothing is selected).
  const TInfosAffichageListeEquipePedagogique* Equipe() const { return equipe_.get(); }
  // The "PP" cell of a row (from 1) clicked.
  void BasculerPrincipal(std::uint32_t rang);

  QWidget* PanelEquipePedagogique;
  QLabel* LabelMessage;
  QWidget* PanelFenetreEquipe;
  QLabel* TitreListeEquipe;
  QWidget* PanelProfPrincipal;
  QLabel* LabelTitreProfesseurPrincipal;
  QLabel* LabelProfesseurPrincipal;
  QLabel* LabelProfesseurPrincipal2;
  QTreeWidget* ListeEquipePedagos;

 private:
  void RemplirListe();
  void ActualiserPanelProfPrincipal();
  void Disposer();
  std::unique_ptr<TInfosAffichageListeEquipePedagogique> equipe_;
};

namespace FicAffEquipePedagogique {
// True while the display is the current one.
inline bool Affichee = false;
void Initialiser();
}  // namespace FicAffEquipePedagogique

}  // namespace zem
