#pragma once
// What the lists need of the families: the kind of family of each list kind
// and back, the family each work group's lists show in their family column
// (chosen from the families menu over that column, the first family of the
// kind with a sub-family when a base is opened), the sub-family an element
// has in it, and the family chooser's ticks over the selected elements.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffFamille {

// The kind of family of a list kind (1 subjects, 2 teachers, 3 classes, 4
// students, 5 groups, 6 rooms, 7 courses), and back; the resource genre of
// a family kind (teachers 0, groups 1, classes 2, rooms 4, others 0). The
// top bit of a list kind or a family kind is not read.
std::uint8_t GenreFamilleDuGenreAffichage(std::uint8_t genreListe);
std::uint8_t GenreAffichageDuGenreFamille(std::uint8_t genreFamille);
std::uint8_t GenreRessourceDuGenreFamille(std::uint8_t genreFamille);
// The n-th family (0 and 1 the first) of a list kind's family kind made current.
bool AllerALaFamilleDuGenreAffichage(std::uint32_t n, std::uint8_t genreListe);

// The kind of family the parameter lists work on: teachers for list kind 2,
// students for 4, subjects otherwise.
inline std::uint8_t GenreFamilleCourant = 0;
void FixerGenreFamilleCourant();

// The family shown by the lists of each work group (0 to 9) and list kind
// (0 to 15); 0 for none.
using TFamillesAffichees = std::array<std::array<std::uint32_t, 16>, 10>;
TFamillesAffichees& FamillesAffichees();
// The family shown for the current work group and list kind (0: none).
std::uint32_t FamilleAffichee();
std::uint32_t FamilleAffichee(std::uint8_t groupe, std::uint8_t genreListe);
// The title of the family column: the shown family's name (empty when it is
// no longer a family), or the text of "WinAffFamilleFamille" when none.
std::string NomFamilleAffichee();
// When a base is opened: every entry 0, then for each list kind whose
// first family has a sub-family, that family in every work group.
void InitialiserFamillesAffichees();
// A family deleted: wherever a work group's list showed it, the list
// shows the first family left of its kind in name order, or none (its
// number may be given to the next family made).
void OublierFamille(std::uint32_t famille, std::uint8_t genreFamille);
// The families menu chose its n-th item: the n-th family of the current
// list kind (none for 0) becomes the one shown for the current work group
// and list kind; a subjects list sorted by its family column is sorted again.
void ChoisirFamilleAffichee(std::uint32_t n);
// The names of the families of the current list kind, in name order (the
// items 1, 2... of the families menu).
std::vector<std::string> NomsFamillesDuGenreCourant();

// The sub-family of an element in a family (0 when none); its name.
std::uint32_t SousFamilleDeLElement(std::uint32_t famille, std::uint32_t element);
std::string NomSousFamilleDeLElement(std::uint32_t famille, std::uint32_t element);

// The ticks of the family chooser over the selected elements of a family
// kind: one row per family of the kind in name order, one cell per
// sub-family rank (from 1) up to the most sub-families of one family.
enum class TEtatSousFamille : std::uint8_t { Aucun = 0, Certains = 1, Tous = 2 };
class TChoixFamilles {
 public:
  // The states read from the links: a sub-family every selected element of
  // the family lies in is ticked; when the elements are spread over several
  // sub-families, or some have none, its ticks are grey (some).
  void Calculer(std::uint8_t genreFamille, const std::vector<std::uint32_t>& elements);
  std::uint32_t NombreFamilles() const { return static_cast<std::uint32_t>(familles_.size()); }
  std::uint32_t NombreRangs() const { return rangs_; }
  std::uint32_t Famille(std::uint32_t colonne) const;  // from 0
  std::uint32_t NombreSousFamilles(std::uint32_t colonne) const;
  TEtatSousFamille Etat(std::uint32_t colonne, std::uint32_t rang) const;  // rang from 1
  // A click on a cell: a tick (green or grey) goes; an empty cell of a
  // sub-family takes the one tick of its family.
  void Cliquer(std::uint32_t colonne, std::uint32_t rang);
  // The links brought in line with the ticks: an element leaves a family
  // none of whose cells is ticked, goes into the ticked sub-family; a
  // family with grey ticks keeps its links.
  void Appliquer() const;

 private:
  std::uint8_t genre_ = 0;
  std::vector<std::uint32_t> elements_, familles_, nombres_;
  std::vector<std::vector<TEtatSousFamille>> etats_;
  std::uint32_t rangs_ = 0;
};

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffFamille
