#pragma once
// The standard grid of the teachers (or of the classes): the
// unavailabilities, optional unavailabilities and wishes of the default
// record of their table, which every new teacher (class) starts with. The
// user paints it with the constraint grid's brushes and strokes; each stroke
// is written into the availability table at once. The whole dialog runs
// under a snapshot of the base: Valider keeps the changes and marks the base
// modified, Annuler (or closing the dialog) gives every table back as it was
// when the dialog opened.

#include <cstdint>

#include "model/courses/Occupation.h"
#include "framework/controles/ListeGeometrie.h"
#include "ui/grids/contraintes/WinTraceDispo.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TXeCustomGrille;
class TXeFlatBoutonImage;
class TXebsSkinButton;

class TFicheStandard : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // For the teachers (genre 0) or the classes (2).
  TFicheStandard(QWidget* owner, std::uint8_t genre);
  ~TFicheStandard() override;

  std::uint8_t GenreStandard() const { return genre_; }
  std::uint32_t NumeroStandard() const { return numero_; }

  // The snapshot taken and the grid filled; false (and a message) when the
  // table has no default record to hold the grid.
  bool Ouvrir();
  // Valider: the changes kept, the base marked modified. Annuler: every table
  // given back.
  void Valider();
  void Annuler();

  void ChoisirPinceau(std::uint32_t pinceau);
  void SourisBas(TListCoord cellule);
  void SourisDeplacee(TListCoord cellule);
  void SourisHaut();
  // The grid filled again from the table.
  void RemplirGrilleStandard();
  const TOccupation& Occupation() const { return occupation_; }

  TXeFlatBoutonImage *BtnIndisponibilites, *BtnOptionnelles, *BtnVoeux;
  QLabel *LabelDisponibilites, *LabelOptionnelles, *LabelVoeux, *LabelCommentaire;
  TXebsSkinButton *BtnFermer, *BtnValider;
  TXeCustomGrille* GrilleStandard;

 private:
  void Construire();
  void DessinerCellule(TCustomGrille& grille, int jour, int place, const QRect& rect);
  std::uint8_t genre_;
  std::uint32_t numero_;
  std::uint32_t pinceauAvantAffichage_;
  bool instantane_ = false;
  bool modifieeALOuverture_ = false;
  std::uint32_t dernierIdent_ = 0;
  TOccupation occupation_;
  WinTraceDispo::TTraceDispo trace_;
};

namespace FicStand {

// Opens the standard grid of the teachers, or of the classes when the list
// last shown is the classes', modally.
void OuvrirGrilleStandard();

void Initialiser();
void Finaliser();

}  // namespace FicStand
}  // namespace zem
