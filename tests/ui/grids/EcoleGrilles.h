#pragma once
// What the tests of the timetable grids share: a new base made by hand (a
// week of 5 days of 20 places, 2 places an hour, weeks A and B alternating)
// with a few subjects, teachers, a class cut in two halves, a group and
// rooms, and courses placed where the test says; a grid model of fixed cells
// (20 x 10 pixels) that needs no screen; and the blocks of a row written out
// so that tests compare them.

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"

namespace zem::tests {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;

inline const TypeDomaineHebdomadaire AnneeEntiere = TypeDomaineHebdomadaire::Intervalle(1, 52);
using W = std::uint8_t;
inline constexpr W A = SemaineA, B = SemaineB, AB = SemaineAB;

// A base in slot 0 for the time of a test, freed at its end.
class BaseDesGrilles {
 public:
  BaseDesGrilles();
  ~BaseDesGrilles();
  BaseDesGrilles(const BaseDesGrilles&) = delete;
  BaseDesGrilles& operator=(const BaseDesGrilles&) = delete;
};

// A small school: two subjects, three teachers, a class 6A cut in two
// halves (G1, G2), a class 5B, a group, two rooms.
struct EcoleGrilles : BaseDesGrilles {
  std::uint32_t Francais = 0, Maths = 0;
  std::uint32_t Dupont = 0, Martin = 0, Bernard = 0;
  std::uint32_t c6A = 0, c5B = 0, g1 = 0, g2 = 0, groupe = 0;
  std::uint32_t s101 = 0, s102 = 0;

  EcoleGrilles();

  static std::uint32_t Professeur(const char* nom);
  // A course of a subject, a duration and a week kind with its links, placed
  // at a place of the week (none: left off the grid) in a state.
  std::uint32_t Cours(std::uint32_t matiere, std::int32_t duree, std::uint8_t semaine,
                      const std::vector<std::pair<std::uint8_t, std::uint32_t>>& liens,
                      std::int32_t place = -1, std::uint8_t etat = C::Pose);
  static void Periode(std::uint32_t cours, std::uint8_t semaine);
  // The course placed there on its week kind (off the grid with place -1).
  static void Placer(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                     std::uint8_t etat = C::Pose);
  // A parent course and its children (their places counted from it).
  static void Filiation(std::uint32_t pere,
                        const std::vector<std::pair<std::uint32_t, std::int32_t>>& fils);
};

// A rule between two subjects of a class (a kind of the subject rules
// table), and, for the time of a test, the base calculating with its
// relaxations (it keeps its violations), the relaxation of the rule's code
// applied to classes with a margin of one, and the two subjects ticked for
// the class; each part asked for or left out. The relaxations and the ticks
// are given back at the end.
class RegleMatieres {
 public:
  struct Options {
    bool BaseAvecAssouplissements = true, Applique = true, Cochees = true;
  };
  RegleMatieres(std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2,
                std::uint8_t genreRegle, std::uint8_t code, Options options);
  ~RegleMatieres();
  RegleMatieres(const RegleMatieres&) = delete;
  RegleMatieres& operator=(const RegleMatieres&) = delete;

 private:
  std::array<std::uint8_t, 196> bloc_{};
  bool avec_ = false;
};

// The base is marked modified: counted for the time of a test.
class CompteurModifications {
 public:
  CompteurModifications() : ancien_(UniteTable::Services.SignalerBaseModifiee) {
    UniteTable::Services.SignalerBaseModifiee = [this] { ++Nombre; };
  }
  ~CompteurModifications() { UniteTable::Services.SignalerBaseModifiee = ancien_; }
  CompteurModifications(const CompteurModifications&) = delete;
  CompteurModifications& operator=(const CompteurModifications&) = delete;
  int Nombre = 0;

 private:
  std::function<void()> ancien_;
};

// A grid model of cells 20 pixels wide and 10 high (by default), the top left
// cell in view, that keeps the cells it was asked to invalidate.
class GrilleDeTest : public TModeleGrilleZoom {
 public:
  explicit GrilleDeTest(int orientation = 2, int largeur = 20, int hauteur = 10);
  int OrientationGrille() const override { return orientation_; }
  int LongueurGrille() const override;
  int LargeurColonne() const override { return largeur_; }
  int HauteurLigne() const override { return hauteur_; }
  TRectangle RectCellules(int c0, int r0, int c1, int r1) const override;
  void InvaliderCellules(int c0, int r0, int c1, int r1) override;
  std::vector<TRectangle> Invalidees;

 private:
  int orientation_, largeur_, hauteur_;
};

// A block as the tests compare it: first place, duration, week kind, courses.
using TBlocEcrit =
    std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::vector<std::uint32_t>>;
// The blocks of a row, sorted.
std::vector<TBlocEcrit> BlocsEcrits(const TZemJourneeRessource& ligne);
TBlocEcrit Bloc(std::uint32_t place, std::uint32_t duree, std::uint8_t semaine,
                std::vector<std::uint32_t> cours);

}  // namespace zem::tests
