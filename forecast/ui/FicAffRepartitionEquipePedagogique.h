#pragma once
// Données › Répartition › "Équipes pédagogiques": the teaching team of the
// class selected in the classes list beside (subjects, election modes,
// teachers, disciplines, hours; a total per subject of several services)
// and the class's total hours under the list.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"
#include "forecast/ui/WinAffRepartitionEquipePedagogique.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;

class TFicheRepartitionEquipePedagogique : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheRepartitionEquipePedagogique(QWidget* parent = nullptr);
  ~TFicheRepartitionEquipePedagogique() override;

  const char* ClasseFiche() const override { return "TFicheRepartitionEquipePedagogique"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelRepartitionEquipePedagogique;
  TXeSkinPanelTitre* PanelTitreListeEquipePedagogique;
  QWidget* PanelListeInfosClasse;
  TXeSkinListe* ListeInfosClasse;
  QLabel* PanelTotal;

  const WinAffRepartitionEquipePedagogique::TEquipe& Equipe() const { return equipe_; }
  void ActualiserEquipe(bool complet);
  // The column its teams are sorted by (1 subject ... 5 hours).
  int ColonneTri() const { return colonneTri_; }

 private:
  void DefinirColonnesEquipe();
  void Disposer();
  WinAffRepartitionEquipePedagogique::TEquipe equipe_;
  int colonneTri_ = 1;
};

namespace FicAffRepartitionEquipePedagogique {
void Initialiser();
// The display shown, if any (its print follows its sort).
const TFicheRepartitionEquipePedagogique* Fiche();
}  // namespace FicAffRepartitionEquipePedagogique

}  // namespace zem
