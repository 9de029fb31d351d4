#pragma once
// The column editor: the modal window in which the user chooses which
// columns the current resource list shows and in which order, and puts the
// default widths back. It works on the column records of the current work
// group and of the current display's list kind, changes the list on screen
// as the user goes, and on cancel gives the column table back as it was
// when the window opened (a copy taken then).
//
// The transfer panel's origin holds the columns that may be shown but are
// hidden, its destination the columns shown in their order (each element
// the record number of a column record). The mandatory columns of each kind
// never leave the destination. Hiding the column a list is sorted by moves
// that sort to the kind's fallback column.

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinTransfert;
class TXebsSkinButton;
class TXeSkinPanelTitre;

class TFicheEditionDesListes : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheEditionDesListes(QWidget* owner = nullptr);
  ~TFicheEditionDesListes() override;

  TXeSkinTransfert* ZemSelectionColonnes;
  TXeSkinPanelTitre* PanelTitreListe;
  TXebsSkinButton* LargeursParDefaut;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BtnFermer;

  // The kind code of the columns edited (0 when the current list has none).
  std::uint8_t GenreColonnesEdite = 0;
  bool EditionAnnulee = false;

  void BtnFermerClick();
  void BtnAnnulerClick();
  void LargeursParDefautClick();
  void RemplirListes();
  void ReappliquerColonnes();
  // The copy given back (cancelled) or dropped: once, when the window ends.
  void Terminer();

 private:
  void ZemSelectionColonnesListeChange();
  void ZemSelectionColonnesClicUp(std::uint32_t inf, std::uint32_t sup);
  void ZemSelectionColonnesClicDown(std::uint32_t inf, std::uint32_t sup);
  bool ZemSelectionColonnesSurRequetePassage(std::uint32_t element);
  void Modifie();
  void RangsDepuisLaListe();
  bool termine_ = false;
};

namespace Ficcolon {

// The mandatory columns: they stay shown.
bool ColonneObligatoire(const std::string& nom);
// The list kind's column code and the key of its title (0 and empty when
// the kind has no columns to edit).
std::uint8_t GenreColonnesDeListe(std::uint8_t genreListe);
std::string CleTitreDeListe(std::uint8_t genreListe);

// Opens the editor modally on the current list (the previous one, still
// waiting to be freed, is freed first); it is freed at the next turn of the
// event loop.
void OuvrirEditionDesListes();

void Initialiser();
void Finaliser();

}  // namespace Ficcolon
}  // namespace zem
