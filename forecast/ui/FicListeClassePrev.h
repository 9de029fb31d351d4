#pragma once
// The list of next year's planned classes (Prévisions › Classes
// prévisionnelles): a row per planned class with its name, formations, head
// count and level, typed over in place (a class made on the creation row,
// Enter going on to its formations), sorted by a column; under it, the
// head counts of the selected classes in each of their formations, the
// formation in red when the classes' head counts do not make its planned
// one. Its selection is what the services display shows and what the
// commands of the Editer menu act on.

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/lists/WinCustomFicheListe.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TMefsClassesPrev;

// What every list of planned classes shares: the selection, kept in the
// planned classes' rows object, read from and given to the list.
class TCustomFicheListeClassesPrevisionnelles : public TCustomFicheListe {
  Q_OBJECT

 public:
  using TCustomFicheListe::TCustomFicheListe;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;
};

class TFicheListeClassePrev : public TCustomFicheListeClassesPrevisionnelles {
  Q_OBJECT

 public:
  explicit TFicheListeClassePrev(QWidget* parent = nullptr);
  ~TFicheListeClassePrev() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeClassePrev; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreClassePrev;
  QWidget* PanelListeClassePrev;
  TXeSkinPanelTitre* PanelTitreListeClassePrev;
  TXeSkinListe* ListeClassePrev;
  QLabel* XehtmlLiteInfos;
  QWidget* PanelListeEffectif;
  TXeSkinPanelTitre* PanelTitreListeEffectif;
  TXeSkinListe* ListeEffectif;

  // The distribution of the selected classes' head counts (null before the
  // first selection).
  const TMefsClassesPrev* Repartition() const { return repartition_.get(); }
  // The selection read from the list, the distribution built again, the
  // displays refreshed.
  void ListeClassePrevSurSelection();
  // The rows sorted by the column under the sort cursor, the selection kept.
  void Trier();
  // The planned class made last on the creation row (0: none).
  std::uint32_t DerniereCreee = 0;

 private:
  void ConstruireRepartition();
  void DefinirColonnesRepartition();
  void PanelFenetreClassePrevPreResize();
  void PlacerInfos();
  std::unique_ptr<TMefsClassesPrev> repartition_;
};

namespace FicListeClassePrev {

// The window shown (null when none).
TFicheListeClassePrev* FenetreCourante();
// The sort column remembered between displays.
std::string& ColonneTri();
// The level chosen for the selected classes; true when it was.
bool AffecterNiveau();
// The formations and head counts of the selected classes in their dialog;
// true when validated.
bool AffecterMef();

void Initialiser();
void Finaliser();

}  // namespace FicListeClassePrev
}  // namespace zem
