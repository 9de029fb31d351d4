#pragma once
// The settings of the absence planning print: the choices of the planning
// settings for one kind of planning (the classes losing courses on a day),
// single values, without the days and without the choices of periods and
// data. Kept for the whole run of the program (not per base) and saved raw
// (908 bytes, no length) in the print section of the base's settings file,
// after the pole planning's; the absence planning drawing reads it.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "framework/ShortString.h"
#include "framework/Version.h"
#include "print/framework/ParametresPlannings.h"

namespace zem {

struct TypeParametresPlanningAbsences {
  std::uint8_t ImprimerProfesseurs = 0, ImprimerClasses = 0, ImprimerSalles = 0;
  std::uint8_t SansProfClasse = 0, SansProfSalle = 0, SansProfMatiere = 0, SansProfPond = 0;
  std::uint8_t SansClasseProf = 0, SansClassePond = 0, SansClasseGroupeOuPartie = 0,
               SansClasseSalle = 0, SansClasseMatiere = 0;
  std::uint8_t SansSalleProf = 0, SansSallePond = 0, SansSalleClasse = 0, SansSalleMatiere = 0;
  std::uint8_t Vitesse = 0;
  std::uint8_t FondGris = 0, FondCouleur = 0, TexteCouleur = 0, SansCouleur = 0;
  std::uint8_t Indispo = 0, DateEtHoraire = 0, NumeroDePage = 0, HoraireSurGrille = 0;
  std::uint8_t Portrait = 0, HeureAxeHorizontal = 0, TousLesJoursSurUnePage = 0,
               GrilleUnique = 0, HoraireDansCours = 0;
  std::uint8_t ImprimerContenu = 0, Reserve31 = 0;
  std::int32_t NombreX = 0, NombreY = 0, GrillesParPage = 0;
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
  std::int32_t Reserve60 = 0;
  std::int32_t JourDebut = 0, JourFin = 0, HeureDebut = 0, HeureFin = 0;
  // The seven sizes the drawing reads as one list, in this order.
  std::int32_t TailleSouhaitee = 0, LargeurTitresLignes = 0, ReserveTaille = 0,
               TailleMinimale = 0, TailleSouhaiteeRessources = 0, TailleMinimaleRessources = 0,
               DiviseurCellule = 0;
  std::int32_t RessourcesParGrille = 0;
  std::int32_t Reserve112 = 0, Reserve116 = 0, Reserve120 = 0;
  ShortString<255> TitreDePage, PiedDePage, NomPolice;
  std::uint8_t Reserve892 = 0;
  std::uint8_t SansProfAlt = 0, SansClasseAlt = 0, SansSalleAlt = 0;
  std::uint8_t Reserve896 = 0;
  std::uint8_t SansProfSite = 0, SansClasseSite = 0, SansSalleSite = 0;
  std::uint8_t SansProfLibelleCours = 0, SansClasseLibelleCours = 0, SansSalleLibelleCours = 0;
  std::uint8_t ClasseProfAbreviation = 0, SalleProfAbreviation = 0;
  std::array<std::uint8_t, 3> Reserve905{};
};

namespace ParametresPlanningAbsences {

inline constexpr std::uint32_t TailleBloc = 908;

inline TypeParametresPlanningAbsences Parametres{};

// Unless asked for zeros only (then nothing at all), the fields that have
// a default get it (the last day and place from the base's week); the
// others keep what they held.
void ParametresParDefaut(bool ZeroSeulement);
// The 908 bytes from a file of 11 or later; before 11, nothing read and
// true (the block kept). True when all were read; the block is changed only
// then. No stream: nothing read, true.
bool LireParametres(std::istream* Flux, const TypeVersion& VersionFichier);
// The 908 bytes; no stream: nothing written, true.
bool EcrireParametres(std::ostream* Flux);
std::vector<std::uint8_t> Octets();

// The block's choices in slot k of the planning settings, field by field
// (the classes' contents in the classes' ones), and back; the slot's other
// fields are left as they are.
void VersPlanning(const TypeParametresPlanningAbsences& a, TypeParametresPlannings& p, std::size_t k);
void DepuisPlanning(const TypeParametresPlannings& p, std::size_t k, TypeParametresPlanningAbsences& a);

void Initialiser();

}  // namespace ParametresPlanningAbsences
}  // namespace zem
