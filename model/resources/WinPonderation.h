#pragma once
// The weightings (table PONDERATION): a factor in thousandths (1000 is x1,
// 1250 x1.25) that multiplies the weekly duration of a course or a service
// when service hours are counted, one record per value, and whether an
// STS-Web import brought it in. A new base holds the weightings 1000, 1250,
// 750, 1500, 1750, 2000 and 500, in that order; the first (1000) is the
// default weighting: new courses take it, the records of a deleted
// weighting take it, and its value is neither changed nor deleted unless
// forced.
//
//   File record, 12 bytes from version 11.0.2.0 on: Ident 0, Valeur 4,
//   DepuisSTSWEB 8, 3 bytes of padding; 8 bytes before (no DepuisSTSWEB,
//   read as false).
//   Old-format files before version 10 (no Ident): 4 bytes, the value.
//
// Usage bits, set by the tables that refer to weightings: 1 courses,
// 2 nomenclature links, 3 course links, 4 subject-formation relations,
// 5 forecast services, 6 forecast structures, 7 services of planned classes.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TPonderation {
  std::int32_t Position;
  std::uint32_t Ident;
  std::int32_t Valeur;  // thousandths
  bool DepuisSTSWEB;
};

namespace WinPonderation {

inline constexpr std::uint8_t CodeTable = 0x6D;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvant11_0_2 = 8;
inline constexpr std::uint32_t IndexValeur = 3;
inline constexpr std::uint8_t ChampValeur = 0x00, ChampDepuisSTSWEB = 0x02;
inline constexpr int DecrireValeur = 3, DecrireDepuisSTSWEB = 4;
inline constexpr int BitCours = 1, BitNomenclatures = 2, BitRelationsCours = 3,
                     BitRelationsMatiereMEF = 4, BitServicesPrevisionnels = 5, BitStructures = 6,
                     BitServicesClassePrev = 7;
// The neutral factor, the default weighting's value.
inline constexpr std::int32_t ValeurNeutre = 1000;

// The pattern's routines, the default weighting's among them
// (AllerALaPonderationParDefaut, NumeroPonderationParDefaut...).
ZEM_ROUTINES_TABLE(TPonderation, Ponderation, Ponderations, ALaPonderation, DePonderations,
                   Courante, Ponderations);
// ModifierValeurPonderationCourante (refused on the default weighting and
// for a value another holds), ModifierDepuisSTSWEBPonderationCourante.
ZEM_MODIFIER_TABLE(Valeur, Ponderation, Courante, ChampValeur);
ZEM_MODIFIER_TABLE(DepuisSTSWEB, Ponderation, Courante, ChampDepuisSTSWEB);

inline bool EstPonderationCouranteParDefaut() { return EstPonderationParDefaut(); }
// Under 0x806D0100; false when the value is held.
bool CreerPonderation(std::int32_t valeur, bool depuisSTSWEB);
bool AllerALaPonderationDeValeur(std::int32_t valeur);
// Position kept; 0 for a number that is no weighting.
std::int32_t ValeurPonderation(std::uint32_t numero);
// n weighted by v thousandths: n x v / 1000 rounded to the nearest, halves
// away from zero, computed on 64 bits; -1 when the result does not fit.
std::int32_t AppliquerPonderation(std::int32_t n, std::int32_t v);
// n weighted by the weighting of the current course (`duCours`), or else by
// the one in force for the current course-resource link (the link's own for
// a teacher, else its course's); that weighting is left current. n as it is
// when there is none.
std::int32_t AppliquerPonderationDuCours(bool duCours, std::int32_t n);
// The value (taken unsigned) as a factor with 3 decimals ("1,250").
std::string TexteValeurPonderation(std::int32_t valeur);
// The text of the current weighting's value, of a weighting's (empty for a
// number that is no weighting); of its STS-Web flag.
std::string TextePonderationCourante();
std::string TextePonderation(std::uint32_t numero);
std::string TexteDepuisSTSWEBPonderationCourante();
// For a weighting: true when `parDefautCompte` and it is the default one,
// else its STS-Web flag; `zero` tells whether its value is 0. False for a
// number that is no weighting. Position kept.
bool PonderationDepuisSTSWEB(std::uint32_t numero, bool parDefautCompte, bool& zero);
// The value in thousandths of a rate (1.15 gives 1150): rounded to the
// nearest thousandth, since a rate read as a binary number is seldom
// exact (1.15 x 1000 is 1149.999...); bounded to the 32-bit integers.
std::int32_t ValeurDeTaux(double taux);
// The STS-Web flag of the weighting of the value of rate x; false when
// none. Position kept.
bool ValeurDepuisSTSWEB(double x);

void Initialiser();
void Finaliser();

}  // namespace WinPonderation
}  // namespace zem
