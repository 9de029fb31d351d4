#pragma once
// The alternations (table ALTERNANCE): the week patterns a course or a
// teacher's link to a course follows. Each has a code (empty for the default
// alternation, which a course holds when none is chosen), a weight in weeks
// (Numerateur, against the base's alternation denominator D), a fortnight
// choice (ChoixFrequence: a set of 0 every week, 1 week A, 2 week B) and the
// weeks of the periods it is linked to (DomaineAlternance).
//
// A base holds the default alternation and the standard ones H (every week),
// Q (one week in two), Q1 and Q2 (the first and the second week of the
// fortnight); the codes of the quarters (T1 ... T23) are standard while a
// quarterly calendar exists, those of the half-years (S1, S2) while a
// half-yearly one does. A standard alternation keeps its code, and neither
// it nor the default alternation is deleted unless the deletion is forced
// (the deletion of the default alternation would hand its courses the very
// alternation being deleted).

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TAlternance {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<3> Code;
  std::uint32_t Numerateur;
  std::uint8_t ChoixFrequence;  // 1 {0}, 2 {1}, 4 {2}, 6 {1, 2}
  TypeDomaineHebdomadaire DomaineAlternance;
};

namespace WinAlternance {

inline constexpr const char* NomTable = "ALTERNANCE";
inline constexpr std::uint8_t CodeTable = 0x5E;
inline constexpr std::uint32_t TailleFichier = 20;
// Index 3: Code (unique); 4: (Numerateur, Code) (unique); 5: (DomaineAlternance, Code).
inline constexpr std::uint32_t IndexCode = 3;
inline constexpr std::uint32_t IndexNumerateur = 4;
inline constexpr std::uint32_t IndexDomaine = 5;
// Setter fields (0x805E02nn) and dump fields.
inline constexpr std::uint8_t ChampCode = 0x00;
inline constexpr std::uint8_t ChampNumerateur = 0x02;
inline constexpr std::uint8_t ChampChoixFrequence = 0x04;
inline constexpr std::uint8_t ChampDomaine = 0x06;
inline constexpr int DecrireCode = 3, DecrireNumerateur = 4, DecrireChoixFrequence = 5,
                     DecrireDomaine = 6;
// The values of ChoixFrequence.
inline constexpr std::uint8_t ToutesLesSemaines = 1;
inline constexpr std::uint8_t PremiereSemaine = 2;
inline constexpr std::uint8_t SecondeSemaine = 4;
inline constexpr std::uint8_t UneSemaineSurDeux = 6;

// The common pattern: DeclarerTableAlternance, AllerALAlternanceDIdent,
// NombreDAlternances, InsererAlternanceCourante, CreerAlternancesParDefaut,
// SupprimerAlternanceCourante, SupprimerAlternances, VerifierTableAlternance,
// VerifierAlternanceCourante, DecrireAlternance, LireAlternancesAncienFormat...
ZEM_ROUTINES_TABLE(TAlternance, Alternance, Alternances, ALAlternance, DAlternances, Courante,
                   Alternances);
inline bool ExisteAlternanceDIdent(std::uint32_t ident) { return ExisteIdentAlternance(ident); }
// CodeAlternanceCourante, CodeAlternance, NumerateurAlternanceCourante,
// NumerateurAlternance, ChoixFrequenceAlternanceCourante, ChoixFrequenceAlternance.
ZEM_CHAMP_TABLE(Code, Alternance, Courante);
ZEM_CHAMP_TABLE(Numerateur, Alternance, Courante);
ZEM_CHAMP_TABLE(ChoixFrequence, Alternance, Courante);
// ModifierCodeAlternanceCourante (refused for a standard code and for the
// default alternation; cut to 3; refused for a code taken),
// ModifierNumerateurAlternanceCourante (H, Q, Q1 and Q2 keep the weight the
// denominator gives them, another alternation takes at most the
// denominator), ModifierChoixFrequenceAlternanceCourante and
// ModifierDomaineAlternance(Courante) (only the choice and the weeks its
// links give, see RecalculerAlternance: the weeks of an alternation are
// those of its periods).
ZEM_MODIFIER_TABLE(Code, Alternance, Courante, ChampCode);
ZEM_MODIFIER_TABLE(Numerateur, Alternance, Courante, ChampNumerateur);
ZEM_MODIFIER_TABLE(ChoixFrequence, Alternance, Courante, ChampChoixFrequence);
inline bool ModifierDomaineAlternanceCourante(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomaine, semaines);
}
inline bool ModifierDomaineAlternance(std::uint32_t numero,
                                      const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(numero, ChampDomaine, semaines);
}
// The weeks, the fortnight choice and the weight written under the same
// commands as the period routines, the merge and the school-year changes
// decide them, before or whatever the links say.
bool FixerDomaineAlternance(std::uint32_t numero, const TypeDomaineHebdomadaire& semaines);
bool FixerChoixFrequenceAlternance(std::uint32_t numero, std::uint8_t choix);
bool FixerNumerateurAlternanceCourante(std::uint32_t numerateur);

// The alternation of that code (cut to 3) made current.
bool AllerALAlternanceDeCode(std::string_view code);
// The record number of the alternation whose code is the translation of a
// key (0 when none); position kept.
std::uint32_t NumeroAlternanceDeCle(const char* cle);
// The current code is a standard one (see the file's comment).
bool EstAlternanceStandardCourante();
// The texts of the current alternation's fields.
std::string NumerateurAlternanceCouranteEnTexte();
std::string ChoixFrequenceAlternanceCouranteEnTexte();
std::string DomaineAlternanceCouranteEnTexte();
// The union of the weeks of the periods of every link of the alternation,
// in every calendar (empty when no alternation).
TypeDomaineHebdomadaire SemainesDesPeriodesDeLAlternanceCourante();
TypeDomaineHebdomadaire SemainesDesPeriodesDeLAlternance(std::uint32_t numero);

// The weeks the current alternation must have: those of its periods, none
// for the default alternation; and the alternation given them when it has
// others (a setter's refusal answered false).
TypeDomaineHebdomadaire DomaineCalculeAlternanceCourante();
bool RecalculerDomaineAlternanceCourante();
// An alternation's weeks and fortnight choice made those its links give (the
// union of the weeks of its periods; for Q, Q1 and Q2 their own choice while
// linked to the full-year period in no calendar, every week otherwise), as
// the checks ask; false when a setter refused.
bool RecalculerAlternance(std::uint32_t numero);

// A new alternation (then current); false on a code taken, or a
// (Numerateur, Code) pair taken.
bool CreerAlternance(std::string_view code, std::uint32_t numerateur, std::uint8_t choixFrequence,
                     const TypeDomaineHebdomadaire& semaines);
// An alternation of code "H", "Q", "Q1" or "Q2" left without weeks gets the
// whole year again, its fortnight choice, and its links to the full-year
// period in no calendar and in every calendar; position kept.
void RetablirAlternanceStandard(std::uint32_t numero);
// The links of the full-year period in a calendar (0: none): with the
// default alternation, then with H, Q, Q1 and Q2 when the weeks of their
// periods are none or the whole year. False when one of those alternations
// is missing or a link cannot be made.
bool LierAlternancesParDefautAuCalendrier(std::uint32_t calendrier);

// The current alternation's weeks moved to a school year that starts
// decalage weeks later (WinDomaine::DecalerSemaines), unless they are the
// whole year or none; stored when some are left (true then).
bool DecalerAlternanceCourante(int decalage, int nouvelle, int ancienne);

// The checks of the current alternation: its weight at most the
// denominator, its weeks those of its periods (none for the default
// alternation), its fortnight choice that of its code.
bool VerifierNumerateurAlternanceCourante(bool corriger, bool signaler);
bool VerifierDomaineAlternanceCourante(bool corriger, bool signaler);
bool VerifierChoixFrequenceAlternanceCourante(bool corriger, bool signaler);
// The standard alternation of the code of a key ("WinAlternanceH"...) must
// exist with its weight.
bool VerifierAlternanceParDefaut(const char* cle, bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinAlternance
}  // namespace zem
