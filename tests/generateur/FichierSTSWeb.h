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

}  // namespace zem::generateur
