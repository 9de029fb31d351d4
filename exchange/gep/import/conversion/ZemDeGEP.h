#pragma once
// The GEP staging tables of the current base turned into the base's own
// records: subjects, alternations, modalities, disciplines, teachers with
// their details and allowances, classes, formations and their links, rooms,
// students, guardians and their links, and one course per piece of each
// GEP service. Every step walks one staging table and marks each staging
// record it converted processed, which tells the correspondence screens
// what was taken in.
//
// The import window runs the whole conversion after reading a folder; the
// STS-Web import runs it without the courses; the teachers' and students'
// updates and the SCONET import use the narrower entry points.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem::ZemDeGEP {

// What the conversion needs from the screens above it (installed from
// there; until then nothing is shown and nothing asked).
struct TServices {
  // The class correspondence window, opened by a students' import when GEP
  // divisions are left without a class; its result is not used.
  std::function<int()> OuvrirCorrespondanceClasse;
};
inline TServices Services;

// The full conversion. The courses are made from the services unless
// `avecCours` points to a zero byte (the STS-Web import makes its own).
// Returns 0.
int ConstruireBaseDepuisGEP(const std::uint8_t* avecCours = nullptr);

// The teachers' update (operation 8): the teachers' details and allowances
// brought up to date, the base marked modified and the teachers' totals
// marked stale.
void MettreAJourProfesseursDepuisGEP();
void MettreAJourProfesseurs();

// The students' import (operation 16) or update (operation 32).
void MettreAJourElevesDepuisGEP();
// The students' update after a SCONET transfer, limited to the
// establishments given; `refuse` tells whether the user refused to let the
// base manage its students.
void MettreAJourElevesSCONET(const std::vector<std::uint32_t>& etablissements, bool& refuse);
// Whether the update last run was refused before it started.
bool ElevesRefuses();

// Every unplaced top-level course queued for evaluation again.
void ReclasserCours();
// An establishment taken by the conversion: `voulu` or, at -1, the current
// one; during a SCONET update, one of its establishments (or the only one).
bool EtablissementRetenu(std::uint32_t etablissement, std::int64_t voulu = -1);
// The GEP constants' number of weeks given to the base (37 stored as 36).
void ImporterNombreDeSemainesGEP();
// The GEP discipline of the first GEP service of a GEP subject, or 0.
std::uint32_t DisciplineGEPDeMatiereGEP(std::uint32_t matiereGEP);

// ---- The steps of the conversion, in the order the full conversion runs
// them (each walks one staging table; exposed for the updates and tests).
void ImporterMatieres();
void ImporterAlternances();
void ImporterModalites();
void ImporterDisciplines();
void ImporterProfesseurs();
void ImporterDivisions();
void ImporterMEF();
void ImporterLiensMatiereMEF();
void ImporterLiensDivisionMEF();
// The class and split durations of the formations' subjects brought to the
// duration of their GEP services in the formations' classes.
void AjusterDureesMatiereMEF();
void ImporterSalles();
void AffecterDisciplinesMatieres();
void ImporterEleves();
void ImporterResponsables();
void ImporterLiensElevesResponsables();
void TransfererEmailsElevesAuxResponsables();
// The guardian of the base a GEP guardian is: same name, first names, first
// address line and civility, or the same with any civility, or, named
// alike once trimmed, in plain ASCII and upper case, a guardian of one of
// its students already; 0 for none.
std::uint32_t ChercherResponsableExistant(std::uint32_t responsableGEP);
void CreerCoursDesServices();

// The teacher of the teachers' buffer inserted under a name no other
// teacher holds: taken as the teacher of that name and first name when he
// has the same individual number or none, else numbered ("MARTIN1"...; a
// number that does not fit is written over the end of the name). False
// when the teacher could not be inserted (more than 999 homonyms
// included); on success the teacher is current.
bool InsererProfesseurNomUnique();

// What the last run left out for want of a free name: the GEP teachers'
// and rooms' names, told to the user at the end of their step.
const std::vector<std::string>& ProfesseursNonImportes();
const std::vector<std::string>& SallesNonImportees();

void Initialiser();
void Finaliser();

}  // namespace zem::ZemDeGEP
