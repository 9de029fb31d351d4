#pragma once
// The national staff-and-services file (STS-Web) of a generated school, as
// the national application would hand it to the school: written from the
// current base with libxml2's writer, in ISO-8859-15, never by the program's
// own export, so that what reads these files reads input the program did
// not make. Its establishment, year, nomenclatures, teachers (with their
// disciplines and the classes they are principal teacher of), classes and
// groups (with the classes a group draws on and their formations),
// formations and programmes, and the services of the courses with their
// teachers, all from the base: the same keys as the GEP folder of the same
// school (teachers' NUMIND, subjects' and formations' codes).

#include <cstdint>
#include <string>

#include "Generateur.h"

namespace zem::generateur {

// What the file holds beside the school's own file: the school itself; a
// second establishment with another RNE, its own divisions, groups and
// teachers (none of the school's codes nor identifiers), the same
// nomenclatures, formations and services; the school's teachers again as
// a later export gives them, two birth dates, one grade and one
// discipline changed, for the update of the teachers' data.
enum class TFichierSTSWeb { Etablissement, DeuxiemeEtablissement, MiseAJourEnseignants };

// Writes the file from the current base, made by Generer and given its
// identity (DonnerIdentiteEtablissement); false and the reason in `erreur`
// when it cannot be written.
bool EcrireFichierSTSWeb(const std::string& fichier, const TBaseGeneree& base,
                         std::string* erreur = nullptr,
                         TFichierSTSWeb genre = TFichierSTSWeb::Etablissement);

// The name of the second establishment's file or of the update file beside
// the school's: "College-STS.xml" gives "College-STS-2.xml" and
// "College-STS-MAJ.xml".
std::string NomFichierSTSWeb(const std::string& fichier, TFichierSTSWeb genre);

// What a timetabler adds to the school after its national file was
// exported, which that file cannot carry and the export back to STS-Web
// refuses or reports, each on a page of its own: a course of two teachers
// and two rooms; a subject of its own ("DP3") with a course, for which
// STS-Web has no national subject; a teacher given -1 h of tutoring (the
// file's AHE "TUT"); the group "Grp d'anglais" of 120 students drawing on
// four classes, with a course, whose name STS-Web refuses; a class with
// two principal teachers. The records made, for those who look for them.
struct TAnomaliesSTSWeb {
  std::uint32_t CoursDeuxSalles = 0;
  std::uint32_t MatiereSansNationale = 0, CoursDeLaMatiere = 0;
  std::uint32_t ProfesseurAHENegatif = 0, AHE = 0;
  std::uint32_t Groupe = 0, CoursDuGroupe = 0;
  std::uint32_t ClasseDeuxPrincipaux = 0;
};
// Adds them to the current base made by Generer (a collège or a lycée);
// false and the reason in `erreur` when a record is refused or the base
// is too small (seven classes, five teachers and two rooms at least).
bool AjouterAnomaliesSTSWeb(const TBaseGeneree& base, TAnomaliesSTSWeb* anomalies = nullptr,
                            std::string* erreur = nullptr);

}  // namespace zem::generateur
