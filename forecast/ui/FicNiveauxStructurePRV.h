#pragma once
// The levels of the structure cost: a small window listing every level that
// a formation has, each ticked when its needs are counted; OK (enabled while
// one level at least is ticked) rewrites the chosen levels, any other way
// out changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

class QWidget;

namespace zem {

class TXeSkinListe;

// One level offered.
struct TChoixNiveau {
  std::uint32_t Niveau = 0;
  std::uint32_t Ordre = 0;  // 1 to 7 the standard levels, then the others by label
  std::string Libelle;
  bool Choisi = false;
};

class TFrameNiveauxStructurePRV : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameNiveauxStructurePRV(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFicheNiveauxStructurePRV"; }

  void Initialiser();
  std::size_t NombreChoisis() const;
  // The tick of a row (from 1) inverted; OK follows.
  void BasculerChoix(std::size_t ligne);

  TXeSkinListe* ListeNiveaux = nullptr;
  std::vector<TChoixNiveau> ChoixNiveaux;
};

namespace FicNiveauxStructurePRV {

// The list of a small window of the structures: grid lines, a vertical
// scroll bar, rows of 19 pixels under one title row, as many as given.
void PreparerListe(TXeSkinListe& l, int lignes);
// The levels offered, in their sort order, ticked after the chosen ones.
std::vector<TChoixNiveau> ChoixNiveaux();
// The window beside a control (its right edge); true when validated and the
// chosen levels rewritten.
bool ChoisirNiveaux(QWidget* aCote);

void Initialiser();

}  // namespace FicNiveauxStructurePRV
}  // namespace zem
