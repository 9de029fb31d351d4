#pragma once
// The settings of the print of the free classes' timetables (the classes
// without a lesson, for the study halls' supervision): the days and places
// printed, orientation and axis, margins, font and sizes, header and
// footer, colours and times. One set, edited by the free-classes print
// window and read by the drawing; it is read with the base's settings file,
// given its defaults when that file cannot be read, and checked before each
// print.
//
// The record is saved as one block of 876 bytes, preceded by its length,
// in the print section of the base's settings file; its layout is a file
// format, coded field by field, and its reserved bytes are written back as
// read.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <vector>

#include "framework/ShortString.h"

namespace zem {

struct TypeParametresClassesLibres {
  std::array<std::uint8_t, 18> Reserve0{};
  // 1: the framework's texts shrink fast (half-way to the smallest size),
  // 0: by steps of 2.
  std::uint8_t Vitesse = 0;
  std::uint8_t Reserve19 = 0;
  std::uint8_t FondGris = 0;  // the courses on a monochrome background
  std::uint8_t Reserve21 = 0;
  std::uint8_t SansFond = 0;  // no background
  std::array<std::uint8_t, 2> Reserve23{};
  std::uint8_t DateEtHeure = 0, NumeroPage = 0;  // in the page header
  std::uint8_t Reserve27 = 0;
  // Times on the grid (1), or the places' sequence numbers (0); never
  // inside the courses, which both choices write 0.
  std::uint8_t HoraireSurGrille = 0;
  std::array<std::uint8_t, 3> Reserve29{};
  std::uint8_t Portrait = 0;          // 1 portrait, 0 landscape
  std::uint8_t HeuresEnAbscisse = 0;  // 1 the places across, 0 the days across
  std::uint8_t HoraireDansCours = 0;
  std::array<std::uint8_t, 5> Reserve35{};
  std::int32_t Reserve40 = 0;
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;  // millimetres
  std::int32_t Reserve60 = 0;
  std::int32_t PremierJour = 0, DernierJour = 0;      // ranks among the worked days, from 1
  std::int32_t PremierePlace = 0, DernierePlace = 0;  // places of the day, from 0, both printed
  std::int32_t TailleTexte = 0, TailleTexteMin = 0;   // wished and smallest, 1 to 20
  std::int32_t Reserve88 = 0;
  std::int32_t NombreX = 0, NombreY = 0;  // timetables across and down a sheet
  std::int32_t Reserve100 = 0;
  ShortString<255> Commentaire;  // joined to the page title
  ShortString<255> PiedDePage;
  ShortString<255> Police;
  std::int32_t Reserve872 = 0;
};

namespace ParametresClassesLibres {

inline constexpr std::uint32_t TailleBloc = 876;

// The working instance, which the window edits and the drawing reads.
inline TypeParametresClassesLibres Parametres{};

// Zero-fills the instance; unless asked for zeros only, then gives it its
// defaults (the last day and place from the current base's week).
void InitialiserParametresClassesLibres(bool ZeroSeulement);
// True when a value is out of its bounds: the places and days printed
// inside the base's week and in order, the sizes 1 to 20 with the wished
// one not below the smallest, margins at most 250 mm, timetables across and
// down a sheet 1 to 7. The caller then gives the record its defaults.
bool ParametresClassesLibresIncorrects();
// The same check on a record given.
bool ParametresClassesLibresIncorrects(const TypeParametresClassesLibres& p);
// The record that a block's bytes hold; false, and the record left, when
// they are fewer than the block's.
bool Decoder(std::span<const std::uint8_t> octets, TypeParametresClassesLibres& p);
// The instance's bytes as the block writes them.
std::vector<std::uint8_t> Octets();
// The block: its length, then its bytes. A stored length other than the
// block's is skipped, and false. No stream: nothing done, true.
bool LireParametresClassesLibres(std::istream* Flux);
bool EcrireParametresClassesLibres(std::ostream* Flux);

// The instance zero-filled at the program's start, as no base is open yet.
void Initialiser();

}  // namespace ParametresClassesLibres
}  // namespace zem
