#pragma once
// What a teacher teaches over the year, as his teaching sheet and his printed
// service statement show it: one row per subject, audience and weighting of
// his teaching courses (parent courses left out), with the audience's head
// count, the weekly hours prorated over the year's weeks and the extra time
// the weighting gives; the totals; his personal complementary activities;
// and the overtime texts. Nothing here draws or writes the base.
//
// The audience of a course is the groups, classes and parts that go with the
// teacher in it; a group of the course whose every component is there stands
// for them. Two courses share a row when their subject, their whole audience
// (every resource of it, however many) and their weighting are the same.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffInfosProfesseurEnseignement {

struct TLigneDetailHeures {
  std::uint32_t Matiere = 0;
  std::uint32_t Professeur = 0;
  std::int32_t Effectif = 0;
  std::int32_t Ponderation = 1000;  // thousandths
  std::string Cle;                  // "G12, C3, P40": the whole audience
  std::string Libelle;              // the names, parts as the user shows them (150 at most)
  std::string LibelleDetaille;      // parts in their long form (150 at most)
  std::int32_t Heures = 0;             // seconds a week
  std::int32_t HeuresPonderation = 0;  // seconds the weighting adds
};

struct TEnseignement {
  std::uint32_t Professeur = 0;
  // In display order: subject, then audience label, then weighting.
  std::vector<TLigneDetailHeures> Lignes;
  std::int32_t TotalHeures = 0;       // seconds
  std::int32_t TotalPonderation = 0;  // seconds
  // The teacher's AHE links (RELATIONPROFAHE numbers) in (teacher, AHE) order.
  std::vector<std::uint32_t> ACP;
};

// The services lists' option: courses of zero weighting are counted (true)
// or left out (false, the default).
bool AfficherPonderationNulle();
void DefinirAfficherPonderationNulle(bool afficher);

// The teaching of a teacher (nothing for the default teacher or a number
// that is no teacher). Table positions kept.
TEnseignement CalculerEnseignement(std::uint32_t professeur);

// Seconds as minutes rounded to the nearest, the sign kept.
std::int32_t SecondesEnMinutes(std::int32_t secondes);
// Minutes as the user's preferred form of durations (hours and minutes, or
// decimal hours).
std::string TexteDuree(std::int32_t minutes);
std::string TexteDureeSecondes(std::int32_t secondes);

// The row's cells as the sheet and the statement write them: the weighting
// rate and its extra time are empty at the neutral rate 1000.
std::string TexteTaux(const TLigneDetailHeures& ligne);
std::string TexteHeuresPonderation(const TLigneDetailHeures& ligne);

// The overtime of a teacher in minutes (weighted occupation + AHE +
// discharge - service), and its texts: "Heures supplémentaires annuelles :
// service complet", "... service incomplet (-1h30)", or the duration; the
// line that explains it ("Soit (teaching + weighting + AHE and discharge) -
// service").
std::int32_t HeuresSupplementaires(std::uint32_t professeur);
std::string TexteHSA(std::int32_t minutes);
std::string TexteDefinitionHSASuite(const TEnseignement& e);
// AHE + discharge of the teacher, minutes.
std::int32_t AHEEtDecharge(std::uint32_t professeur);
// An ACP row: the AHE's label followed by " (A)" or " (E)", and its minutes.
std::string LibelleACP(std::uint32_t lien);
std::int32_t DureeACP(std::uint32_t lien);

// The sheet's entries of the teacher's service, from 0 to 99 hours (5940
// minutes): a value out of that range is refused with its message, nothing
// changed. The establishment of the complement of service: none (0) also
// sets its duration to 0. True when written or unchanged.
inline constexpr std::int32_t DureeMaximale = 5940;
bool ModifierQuotiteService(std::uint32_t professeur, std::int32_t minutes);
bool ModifierDureeComplementaire(std::uint32_t professeur, std::int32_t minutes);
bool ModifierEtablissementVS(std::uint32_t professeur, std::uint32_t etablissement);
bool ModifierCommentaire(std::uint32_t professeur, const std::string& commentaire);

// The establishment of the complement of service chosen in the program's
// selection pop-up: "Aucun" first, then the establishments by name;
// "Nouveau" opens their reference list and the establishment made there is
// a row at once. "Aucun" is written as the sheet's combo writes it (the
// duration set to 0 too). False when cancelled or refused.
bool ChoisirEtablissementVS(std::uint32_t professeur);

void Initialiser();

}  // namespace zem::WinAffInfosProfesseurEnseignement
