#pragma once
// The volatile children of a parent course: rather than fixed offsets and
// week kinds, the children are arranged among themselves for every place of
// the parent, the best arrangement of each place kept with its values.
//
// An arrangement is written as one letter per child, in the order of the
// parent's children: 'A' + 2 x offset, plus 1 for a child of the weeks B.
// Children that share a resource may not overlap in the same weeks; the
// walk over the arrangements skips past such a child at once. The course
// windows refuse the option when there would be more than 120 arrangements.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TPlacement;
class TValeursPlaces;

namespace WinCoursVolatils {

inline constexpr std::int32_t LimiteCombinaisons = 120;

// The two children share a resource.
bool RessourceCommune(const TModelePlacement& modele, std::uint32_t a, std::uint32_t b);
// The letter of a child at an offset in a week kind.
char LettreArrangement(std::int32_t decalage, std::uint8_t periode);
// The estimated number of arrangements of the parent's children; the count
// stops once it passes the limit. 1 for a course without children.
std::int32_t NombreDeCombinaisons(const TModelePlacement& modele, std::uint32_t parent);
// For the parent of the course (the course itself when it is not a child):
// more arrangements than the limit.
bool TropDeCombinaisons(const TModelePlacement& modele, std::uint32_t cours);
// A parent whose children are arranged anew for each place.
bool EstParentVolatil(const TModelePlacement& modele, std::uint32_t cours);
// The arrangement of the parent's children as they are now; empty for a
// course that is not a parent.
std::string CodeArrangementCourant(const TModelePlacement& modele, std::uint32_t parent);

// Calls action(code, is the current arrangement) for every arrangement of
// the parent's children, each child's offset and week kind set in the model
// while it is called; stops at the first true answer, which it returns. The
// children get back their offsets and week kinds. With a placement, a
// placed parent is taken off its place for the walk and put back after in
// the weeks it held (without marking the courses of its resources); a
// course that is not a parent is left alone (false).
bool ParcourirArrangements(TModelePlacement& modele, std::uint32_t parent,
                           const std::function<bool(std::string_view code, bool courant)>& action,
                           TPlacement* placement = nullptr);
// Gives each child the offset and week kind of its letter, not placed (the
// parent's placement then places them there): the week kind of the letter
// for a non-weekly child of a weekly parent, else the child's own.
void AppliquerArrangement(TPlacement& placement, std::uint32_t parent, std::string_view code);

}  // namespace WinCoursVolatils

// The arrangements kept by the last evaluation of a parent: for the weeks A
// (or every week) and for the weeks B, the code of the best arrangement of
// each place.
class TArrangementsVolatils {
 public:
  // Every place starts with the current arrangement of the parent.
  void Commencer(const TModelePlacement& modele, std::uint32_t parent);
  // For the week kind of an arrangement evaluated into the temporary values
  // (A, B or every week), each place whose values the arrangement betters
  // over the weeks of that kind takes its values and its code.
  void Retenir(const TModelePlacement& modele, std::uint8_t periode, TSemaines semaines,
               const TValeursPlaces& temporaires, std::string_view code, TValeursPlaces& valeurs);
  std::uint32_t CoursEvalue() const { return Cours_; }
  // The code kept for a place (index 1 the weeks B, else the weeks A or
  // every week); empty when none.
  std::string_view Code(int indice, std::int32_t place) const;

 private:
  std::uint32_t Cours_ = 0;
  std::size_t Longueur_ = 0;
  std::array<std::string, 2> Codes_;
};

}  // namespace zem
