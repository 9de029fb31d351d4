#pragma once
// A tab that folds under a list and docks a window of what is still to
// place there (courses, meetings): its caption counts them, it is disabled
// when there are none, and whether it is unfolded is remembered by its
// owner across showings.
//
// The courses not placed of a list's selected resource, docked under the
// list in a tab that folds: its caption counts them ("Cours non placés 4";
// "Aucun cours non placé", disabled, when there are none), and whether it is
// unfolded is remembered for each list kind. The teachers, classes and
// rooms lists hold one each; the courses' window itself is docked in the
// tab while the display shown asks for it.

#include <QWidget>

#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zem {

class TAffichageZEM;
class TFicheCrsNonPlaces;
class TXebsSkinPageControlPopup;
class TXebsSkinTabSheet;

class TPanneauOngletNonPlaces : public QWidget {
 public:
  // deplie: where the unfolding is remembered. The caption is the text of
  // cleNombre, the separator and the count, or the text of cleAucun.
  TPanneauOngletNonPlaces(QWidget* parent, bool* deplie, std::string cleNombre,
                          std::string separateur, std::string cleAucun);

  TXebsSkinPageControlPopup* Page;
  TXebsSkinTabSheet* Onglet;
  // Asked by the owner when the tab folds or unfolds: lay the list out again.
  std::function<void()> SurDisposition;

  // The list and the tab laid out in the zone: the list alone when the tab
  // is not present, else the tab under it (unfolded as remembered when it
  // holds something).
  void DisposerDans(QWidget& liste, const QRect& zone, bool present, std::int32_t nombre);
  void MettreAJourOnglet(std::int32_t nombre);

 private:
  void Bascule();

  bool* deplie_;
  std::string cleNombre_, separateur_, cleAucun_;
};

class TPanneauCoursNonPlaces : public TPanneauOngletNonPlaces {
 public:
  // The panel of the list of a list kind (2 teachers, 3 classes, 6 rooms).
  TPanneauCoursNonPlaces(QWidget* parent, std::uint8_t genreListe);
  ~TPanneauCoursNonPlaces() override;

  TXebsSkinPageControlPopup* PageCoursNonPlaces;
  TXebsSkinTabSheet* TabCoursNonPlaces;

  // The display shown asks for the courses or not: they are docked the
  // first time it does, and the tab keeps its folding of last time.
  void Demander(bool demande);
  // The courses' window given back (the list is hidden).
  void Retirer();
  bool Demande() const { return demande_; }
  // The courses' window docked here (null when none, or when another list
  // has docked it since).
  TFicheCrsNonPlaces* CoursNonPlaces() const;
  // The list and the panel laid out in a space of that size: the list alone
  // when no courses are asked, else the tab under it.
  void Disposer(QWidget& liste, int largeur, int hauteur);
  // The courses of a resource (its genre, TGenreRessource; 0 for none)
  // shown, with the multi-selection title while several rows are selected.
  void Suivre(std::uint8_t genre, std::uint32_t ressource, bool plusieurs);

 private:
  std::uint8_t genreListe_;
  bool demande_ = false;
  TFicheCrsNonPlaces* cours_ = nullptr;
};

namespace PanneauCoursNonPlaces {

// Whether the tab of each list kind is unfolded.
inline std::array<bool, 16> PagesDepliees{};

// Whether a display asks for the courses not placed under its list: its
// option bit 8, or a timetable display, where courses are placed by hand.
bool Demande(const TAffichageZEM* affichage, std::uint16_t options);

void Initialiser();

}  // namespace PanneauCoursNonPlaces
}  // namespace zem
