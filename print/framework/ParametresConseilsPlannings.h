#pragma once
// The settings of the print of the councils' planning of a session: the
// days and the places of the session's day printed, orientation and axis,
// margins, the row legends' width, days a page, fonts and sizes, header and
// footer, colours, times and speed. One set, edited by the council planning
// print window and read by the drawing; it is read with the base's
// settings file, given its defaults when that file cannot be read, checked
// before each print and given the session's dates and hours at each print
// request.
//
// The record is saved as one block of 864 bytes, preceded by its length,
// in the print section of the base's settings file; its layout is a file
// format, coded field by field, and its reserved bytes are written back as
// read.

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

struct TypeParametresConseilsPlannings {
  std::uint8_t AvecJoursSansConseil = 0;  // the days without a council printed
  std::uint8_t PrioriteVitesse = 0;       // 1 speed, 0 quality
  // The councils' colours: exactly one of the four is 1.
  std::uint8_t FondGris = 0, FondCouleur = 0, TexteCouleur = 0, SansFond = 0;
  std::uint8_t DateEtHeure = 0, NumeroPage = 0;  // in the page header
  // Times on the grid, or inside the councils, never both; neither: the
  // places' sequence numbers.
  std::uint8_t HoraireSurGrille = 0;
  std::uint8_t Portrait = 0;          // 1 portrait, 0 landscape
  std::uint8_t HeuresEnAbscisse = 0;  // 1 the places across, 0 the days across
  std::uint8_t HoraireDansConseil = 0;
  std::int32_t Reserve12 = 0;
  std::int32_t Reserve16 = 0;                                                  // always 1
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;  // millimetres
  std::int32_t PremierePlace = 0, DernierePlace = 0;  // places of the session's day, both printed
  std::int32_t TailleTexte = 0;                       // wished size of the councils' texts, 1 to 20
  std::int32_t TailleLegendes = 0;  // the row legends' width, millimetres, at most 50
  std::int32_t TailleTexteMin = 0;
  std::int32_t TailleNoms = 0, TailleNomsMin = 0;  // the resources' names, 1 to 20
  std::int32_t Reserve64 = 0;                      // a size, 1 to 199
  std::int32_t JoursParPage = 0;
  std::int32_t Reserve72 = 0;
  ShortString<255> Commentaire;  // joined to the page title
  ShortString<255> PiedDePage;
  ShortString<255> Police;
  std::int32_t Reserve844 = 0;
  TDateTime DateDebut = 0, DateFin = 0;  // the days printed
};

namespace ParametresConseilsPlannings {

inline constexpr std::uint32_t TailleBloc = 864;

// The working instance, which the window edits and the drawing reads.
inline TypeParametresConseilsPlannings Parametres{};

// Zero-fills the instance; unless asked for zeros only, then gives it its
// defaults and the current council session's dates and hours.
void InitialiserParametresConseilsPlannings(bool ZeroSeulement);
// The dates and the places of the day of that session (nothing when it is
// no record): every place of its day, its first and last dates.
void ReprendreSession(std::uint32_t Session);
// True when a value is out of its bounds: the sizes 1 to 20 with the
// wished ones not below the smallest, the reserved integer 1, days a page,
// the legends' width and the reserved size 1 to 199, margins below 256 mm,
// the places and the dates in order. The caller then gives the record its
// defaults.
bool ParametresConseilsPlanningsIncorrects();
// The block: its length, then its bytes. A stored length other than the
// block's is skipped, and false. No stream: nothing done, true.
bool LireParametresConseilsPlannings(std::istream* Flux);
bool EcrireParametresConseilsPlannings(std::ostream* Flux);
// The block's bytes as they are written.
std::vector<std::uint8_t> Octets();
// The instance from the block's 864 bytes.
void DepuisOctets(const std::uint8_t* Octets);

// The instance zero-filled at the program's start, as no base is open yet.
void Initialiser();

}  // namespace ParametresConseilsPlannings
}  // namespace zem
