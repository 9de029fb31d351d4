#pragma once
// The violations the placement accepted (table VIOLATION): one record per
// soft threshold passed, keyed by the resource, its day range, the part of
// the day, the constraint code and, for the subject rules of a class or of a
// part of a class, the rule; with the weeks in which the threshold is
// passed and, week by week, what the courses add up to and how many count.
// The courses that contribute are the links of RELATIONVIOLATIONCOURS.
//
// The default violation stands for "violations are kept for this base": the
// base's violation manager creates it when it starts keeping them; the
// table has no default record of its own otherwise.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"

namespace zem {

// The measure of one week as the tables keep it (its reading depends on the
// constraint code).
using TMesureViolationStockee = std::array<std::uint8_t, 21>;

struct TViolation {
  std::int32_t Position;
  std::uint32_t Ident;
  // The key, 20 bytes compared whole: the bytes no field covers stay zero.
  std::uint8_t GenreRessource;  // 0 teacher, 2 class, 3 part of a class, 4 room; 1 default only
  std::uint8_t Bourrage1[3];
  std::uint32_t Ressource;
  std::uint8_t PremierJour;
  std::uint8_t DernierJour;
  std::uint8_t Plage;  // 1 morning, 2 afternoon, 3 either, 4 day, 5 week
  std::uint8_t Bourrage2;
  std::uint8_t TypeContrainte;
  std::uint8_t Bourrage3[3];
  std::uint32_t ContrainteMatiere;  // a subject rule, for the subject codes of a class or part
  TypeDomaineHebdomadaire DomaineViole;
  std::array<TMesureViolationStockee, 52> Mesures;  // weeks 1 to 52
  std::array<std::int32_t, 52> NombresDeCours;
  std::int32_t DebutDP;     // the lunch window the violation depends on; none when not below
  std::int32_t LongueurDP;  // the places per week
};

// The key of a violation, as CreerViolation takes it.
struct TCleViolationTable {
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;
  std::uint8_t PremierJour = 0;
  std::uint8_t DernierJour = 0;
  std::uint8_t Plage = 0;
  std::uint8_t TypeContrainte = 0;
  std::uint32_t ContrainteMatiere = 0;
};

namespace WinViolation {

inline constexpr const char* NomTable = "VIOLATION";
inline constexpr std::uint8_t CodeTable = 0x7A;
inline constexpr std::uint32_t TailleFichier = 1340;
// Index 3: the key, unique; 4: (genre, resource, code); 5: the code.
inline constexpr std::uint32_t IndexCle = 3;
inline constexpr std::uint32_t IndexRessource = 4;
inline constexpr std::uint32_t IndexType = 5;
inline constexpr std::uint32_t TailleCle = 20;
// Setters: the measures, the counts, the whole record.
inline constexpr std::uint8_t ChampMesures = 0x01, ChampNombresDeCours = 0x02,
                              ChampViolation = 0x04;
inline constexpr std::uint8_t GenreProfesseur = 0, GenreDefaut = 1, GenreClasse = 2,
                              GenrePartieDeClasse = 3, GenreSalle = 4;
// The usage bits of a resource that a violation names.
inline constexpr int BitProfesseur = 24, BitClasse = 21, BitPartieDeClasse = 6, BitSalle = 8;

// The subject rules of a class or of a part of a class (codes 14 to 19 and
// 21 to 28) name their rule.
constexpr bool TypeDeContrainteMatiere(std::uint8_t type) {
  return (type >= 14 && type <= 19) || (type >= 21 && type <= 28);
}
constexpr bool NommeContrainteMatiere(std::uint8_t genre, std::uint8_t type) {
  return (genre == GenreClasse || genre == GenrePartieDeClasse) && TypeDeContrainteMatiere(type);
}

struct TServices {
  // A base read from a version whose violations are not kept: the base's
  // manager is to find them all again.
  std::function<void()> DemanderReconstruction;
};
inline TServices Services;

ZEM_ROUTINES_TABLE(TViolation, Violation, Violations, ALaViolation, DeViolations, Courante,
                   Violation);
inline void DefinirIndexViolations() { DefinirIndexViolation(); }
ZEM_CHAMP_TABLE(DomaineViole, Violation, Courante);

// InitialiserViolation: zero-filled, with the key of the default violation.
// CreerViolationParDefaut: under 0x807A0000; nothing when it exists.

// A new violation: false (nothing changed) when the resource is no record
// of its genre's table (genre 1: not 0), or the key is taken.
bool CreerViolation(const TCleViolationTable& cle, const TypeDomaineHebdomadaire& domaineViole,
                    std::int32_t debutDP, std::int32_t longueurDP);
// The violation of a key made current.
bool AllerALaViolationDeCle(const TCleViolationTable& cle);
TCleViolationTable CleViolationCourante();

// The setters; each refuses the default violation.
bool ModifierViolationCourante(const TViolation& violation);
bool ModifierMesuresViolationCourante(const std::array<TMesureViolationStockee, 52>& mesures);
bool ModifierNombresDeCoursViolationCourante(const std::array<std::int32_t, 52>& nombres);
// As a walk action: the current violation deleted, forced (never stops).
bool SupprimerViolationCouranteForcee();
// Every violation, the default one with them, each with its relations,
// under 0x807A0302.
void SupprimerToutesLesViolations();

// ---- Walks (each record current; an action may delete it; position kept)
bool ParcourirViolationsDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                    const std::function<bool()>& action);
bool ParcourirViolationsDeRessourceCourante(std::uint8_t genre,
                                            const std::function<bool()>& action);
bool ParcourirViolationsDeContrainteMatiere(std::uint8_t genre, std::uint32_t contrainte,
                                            const std::function<bool()>& action);
bool ParcourirViolationsDeContrainteMatiereCourante(std::uint8_t genre,
                                                    const std::function<bool()>& action);

// ---- Texts
// "domaine violé " and the weeks.
std::string TexteDomaineViole(const TViolation& violation);
// "[si DP entre d et f]"; empty without a lunch window.
std::string TexteDPViolation(const TViolation& violation);

// ---- Checks of the current record (the default violation passes them)
bool VerifierReferencesViolationCourante();
bool VerifierDomaineViolationCourante();
bool VerifierRelationsViolationCourante();
// The three, the first that fails told (with signaler).
bool VerifierViolation(bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinViolation
}  // namespace zem
