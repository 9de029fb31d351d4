#pragma once
// The web pages window: for each kind published, the pictures whose
// timetable changed since they were written and the others, in two lists
// sorted by two columns each; the changed ones drawn again, pictures
// deleted with the pages they leave without a picture, the kind's pages
// opened in the desktop's browser, the publication's folder chosen in the
// settings. Closing it writes again the pages of every kind that lost
// pictures.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "publish/web/WinAffHTML.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinButton;
class TXebsSkinPageControl;
class TXeSkinListe;

class TFicheHTML : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheHTML(QWidget* owner = nullptr);
  ~TFicheHTML() override;

  TXebsSkinPageControl* PageControl;
  QWidget* PanelRessource;
  QLabel *TitreModifies, *TitreNonModifies;
  TXeSkinListe *ListeModifies, *ListeNonModifies;
  TXebsSkinButton *BtnGenererSelection, *BtnFermer, *BtnSupprimerSelection, *BtnVisualiser,
      *BtnRepertoire;

  // The kind of the tab shown; the kinds that lost pictures since their
  // pages were written.
  std::uint8_t GenreFenetre = WinHTML::GenreProfesseurs;
  std::set<std::uint8_t> GenresAModifier;

  void FormCreate();
  void FormShow();
  void FormClose();
  void PageControlChange();
  void Actualiser();
  void DefinirColonnes();
  void ListeSurTrierColonnes(TXeSkinListe& liste);
  void ListeSurSelection();
  void BtnVisualiserClick();
  void BtnSupprimerSelectionClick();
  void BtnGenererSelectionClick();
  void BtnRepertoireClick();

  // The records of the rows selected in a list.
  std::vector<std::uint32_t> ImagesSelectionnees(const TXeSkinListe& liste) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool Modifie(const TXeSkinListe& liste) const;
  bool montree_ = false, fermee_ = false;
};

namespace FicHTML {

// The tab of each kind, and back.
int OngletDuGenre(std::uint8_t genre);
std::uint8_t GenreDeLOnglet(int onglet);

// The pictures the window asked to draw again, read by the regeneration
// print in their order (empty outside it).
inline std::vector<TFichierARegenerer> FichiersARegenerer;

struct TServices {
  // Opens a page in the desktop's browser (the desktop's URL opener).
  std::function<void(const std::string& page)> OuvrirPage;
  // The settings on the publication's page.
  std::function<void()> ParametresPublication;
};
inline TServices Services;

// The window shown modally, its root folder made ready first; nothing when
// it cannot be.
void AfficherPagesHTML();

void Initialiser();

}  // namespace FicHTML

}  // namespace zem
