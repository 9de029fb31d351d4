#pragma once
// The settings of the web publication: a block of the very layout of the
// timetable print settings (3,580 bytes, four slots: 0 teachers, 1 groups, 2
// classes and students, 3 rooms), kept apart so that printing and
// publishing keep their own choices. It is held as the bytes the settings
// file stores; while a publication or its preview draws, the print block is
// kept aside and this one decoded in its place, then the print block put
// back.
//
// Offsets of a slot k: a one-byte choice at o is byte o + k, a number at o
// the little-endian 32-bit value at o + 4k, a text at o the counted string
// of 256 bytes at o + 256k.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "framework/Version.h"

namespace zem::ParametresHTML {

inline constexpr std::uint32_t TailleBloc = 3580;
using TBloc = std::array<std::uint8_t, TailleBloc>;

// The publication's block, and the print block kept aside.
inline TBloc Parametres{};
inline TBloc SauvegardeImpression{};

// Offsets of the fields the rules and the dialog read.
inline constexpr std::uint32_t OffsetPortrait = 128, OffsetMargeGauche = 164,
                               OffsetMargeHaut = 180, OffsetMargeDroite = 196,
                               OffsetMargeBas = 212, OffsetJourDebut = 244, OffsetJourFin = 260,
                               OffsetHeureDebut = 276, OffsetHeureFin = 292,
                               OffsetTailleSouhaitee = 308, OffsetTailleMinimale = 324,
                               OffsetNombreX = 356, OffsetNombreY = 372, OffsetTitre = 404,
                               OffsetPiedDePage = 1428, OffsetPolice = 2452;

std::uint8_t Octet(const TBloc& b, std::uint32_t offset, int sousBloc);
void FixerOctet(TBloc& b, std::uint32_t offset, int sousBloc, std::uint8_t valeur);
std::int32_t Entier(const TBloc& b, std::uint32_t offset, int sousBloc);
void FixerEntier(TBloc& b, std::uint32_t offset, int sousBloc, std::int32_t valeur);
std::string Texte(const TBloc& b, std::uint32_t offset, int sousBloc);
void FixerTexte(TBloc& b, std::uint32_t offset, int sousBloc, const std::string& texte);

// Zeros; unless asked for zeros only, the defaults in the four slots (the
// last day and place from the current base's grid).
void InitialiserParametresHTML(bool ZerosSeulement);
// True when a slot breaks a rule: places and days inside the base's grid
// and in order, sizes 1 to 20 with the wanted one not below the smallest,
// margins at most 250, one timetable across and down a page.
bool ParametresHTMLInvalides();

// The block from the settings file of that version: older files hold fewer
// bytes, those not read keeping their values. False when the stream ends
// first. No stream: nothing read, true.
bool LireParametresHTML(std::istream* Flux, const TypeVersion& VersionFichier);
bool EcrireParametresHTML(std::ostream* Flux);
// The block as an old-format base holds it.
bool LireParametresHTMLAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier);

// The print block kept aside, the publication's decoded in its place; the
// print block put back, once for each time it was kept aside (a run after
// a preview's finds the print block already put back by the preview's).
inline bool SauvegardeEnAttente = false;
void SauverParametresImpression();
void CopierParametresHTMLVersImpression();
void RestaurerParametresImpression();

// The dialog's margin rule: a margin (tenths of a centimetre) lowered so
// that it and the opposite one stay within two thirds of the page's side
// (its height for top and bottom, its width for left and right).
std::int32_t MargeAdmise(std::int32_t marge, std::int32_t opposee, std::int32_t cote);
// The page's width and height in tenths of a centimetre (A4) for an
// orientation.
std::int32_t LargeurPage(bool portrait);
std::int32_t HauteurPage(bool portrait);
// Portrait or landscape chosen for a slot: left and top, right and bottom
// margins swapped, each pair checked again (the larger first), the
// orientation stored.
void ChoisirOrientation(int sousBloc, bool portrait);

// The dialog's ranges of a slot: the first or last day (1-based), time
// slot (0-based) or font size chosen; a first value after the last moves
// the last to it, a last value before the first moves the first (the
// smallest size is the first of its pair, the wanted one the last).
void ChoisirJour(int sousBloc, bool premier, std::int32_t jour);
void ChoisirHeure(int sousBloc, bool premiere, std::int32_t place);
void ChoisirTaille(int sousBloc, bool minimale, std::int32_t taille);
// The periods' choice: one grid per period or every course on one grid
// (the year option cleared either way).
void ChoisirGrilleParPeriode(int sousBloc, bool parPeriode);

void Initialiser();

}  // namespace zem::ParametresHTML
