#pragma once
// The times a class council cannot be held (table INDISPONIBILITECONSEIL):
// per council (CONSEILDECLASSE), closed ranges [PlaceDebut, PlaceFin] of the
// places of its council session, counted from the session's first day
// (day rank x places per day + place in the day). The edit operations keep a
// council's ranges disjoint and not adjacent; the council grids read them as
// a per-place mask. A council's ranges go with it. The table has no default
// record.
//
//   File record (16 bytes): Ident 0, the council's Ident 4, PlaceDebut 8,
//   PlaceFin 12. Old-format files before version 10: 12 bytes, the
//   council's place in the old file 0, PlaceDebut 4, PlaceFin 8.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TIndisponibiliteConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ConseilDeClasse;
  std::uint32_t PlaceDebut;
  std::uint32_t PlaceFin;
};

namespace WinIndisponibiliteConseil {

inline constexpr const char* NomTable = "INDISPONIBILITECONSEIL";
inline constexpr std::uint8_t CodeTable = 0x22;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (ConseilDeClasse, PlaceFin).
inline constexpr std::uint32_t IndexConseil = 3;
inline constexpr std::uint8_t ChampPlaces = 0x02;
inline constexpr int DecrireConseil = 3, DecrirePlaceDebut = 4, DecrirePlaceFin = 5;

// The common pattern: DeclarerTableIndisponibiliteConseil,
// DefinirIndexIndisponibilitesConseil, CreerIndisponibilitesConseilParDefaut
// (its command code only), AllerAIndisponibiliteConseil,
// InsererIndisponibiliteConseilCourante, SupprimerIndisponibiliteConseilCourante
// (never refused), SupprimerIndisponibilitesConseil (0x80220301),
// AppliquerAuxIndisponibilitesConseil, VerifierTableIndisponibiliteConseil,
// DecrireIndisponibiliteConseilCourante, FusionnerIndisponibilitesConseil...
ZEM_ROUTINES_TABLE(TIndisponibiliteConseil, IndisponibiliteConseil, IndisponibilitesConseil,
                   AIndisponibiliteConseil, DIndisponibilitesConseil, Courante,
                   IndisponibilitesConseil);
ZEM_CHAMP_TABLE(ConseilDeClasse, IndisponibiliteConseil, Courante);
ZEM_CHAMP_TABLE(PlaceDebut, IndisponibiliteConseil, Courante);
ZEM_CHAMP_TABLE(PlaceFin, IndisponibiliteConseil, Courante);

// Under 0x80220100: one new range, not joined to the others; false when the
// council is no record.
bool CreerIndisponibiliteConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin);
// A range added to the council's ranges, joined to those it overlaps or
// touches.
void AjouterIndisponibiliteConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin);
// A range taken out of the council's ranges, which are cut or split.
void RetirerIndisponibiliteConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin);

// A selection of a grid of days by places of the day: days Gauche to Droite,
// places Haut to Bas of each day.
struct TRectangleSession {
  std::uint32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
};
// With P places per day: the whole days as one range, otherwise one range
// per day.
void AjouterIndisponibilitesConseilRectangle(std::uint32_t conseil,
                                             const TRectangleSession& rectangle,
                                             std::uint32_t placesParJour);
void RetirerIndisponibilitesConseilRectangle(std::uint32_t conseil,
                                             const TRectangleSession& rectangle,
                                             std::uint32_t placesParJour);
// For the current council, the parts of its session's days that fall in the
// half-days the base does not work (the days the base does not work do not
// count in the rank of a day).
void CreerIndisponibilitesConseilCourantSelonDemiJournees();

// Under 0x80220202: both places of the current range, of a range (position
// kept).
bool ModifierPlacesIndisponibiliteConseilCourante(std::uint32_t debut, std::uint32_t fin);
bool ModifierPlacesIndisponibiliteConseil(std::uint32_t numero, std::uint32_t debut,
                                          std::uint32_t fin);

// The ranges of a council, of the current council, each made current in
// increasing number order until an action answers true (the result);
// position kept; the action may delete the range it is given.
bool ParcourirIndisponibilitesDuConseil(std::uint32_t conseil, const std::function<bool()>& action);
bool ParcourirIndisponibilitesDuConseilCourant(const std::function<bool()>& action);
// Walk actions over the ranges of a session whose first day moves by n days
// (the ranges moved n days back), whose places per day become `nouvelle`
// with its first place moved by `decalage` (each place p becomes
// p mod D + (p div D) x nouvelle - decalage): D the current session's places
// per day. They answer false.
bool DecalerIndisponibiliteConseilCourante(std::int32_t jours);
bool ChangerDureeJourIndisponibiliteConseilCourante(std::int32_t decalage, std::int32_t nouvelle);

// The council's ranges as a mask of its session's places: for each place,
// bit 26 cleared where the council is available; where it is not and the
// word has neither bit 30 nor bit 26, bit 30 set, and bit 26 too with the
// flag. The flag is kept as the last one asked.
void MarquerIndisponibilitesConseil(std::uint32_t conseil, bool drapeau,
                                    std::span<std::uint32_t> mots);
bool DernierDrapeauMarquage();

// The checks of the current range: its council, its overlaps with the
// council's other ranges (joined when correcting), its places within its
// session (clipped when correcting). Each true only when it held at once;
// VerifierIndisponibiliteConseilCourante runs the three.
bool VerifierConseilIndisponibiliteConseilCourante(bool corriger, bool signaler);
bool VerifierDoublonsIndisponibiliteConseilCourante(bool corriger, bool signaler);
bool VerifierSessionIndisponibiliteConseilCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinIndisponibiliteConseil
}  // namespace zem
