#pragma once
// The GEP folder of a generated school: the dBase tables the national
// management software exports (the newest layout, "X_TIH.DBF" present),
// written from the current base with the program's own dBase writer, so that
// what reads GEP folders reads realistic input. Every file an import of a
// whole establishment reads, and the "F_" forms the student imports read,
// each with the columns its reader takes.
//
// A few differences from the base on purpose, as a real folder has them
// (`TEcartsGep`): a teacher the base lacks, a teacher of the base left out,
// a class renamed, two new students, a student who left, and one file
// dated a day later than the others.

#include <cstdint>
#include <string>
#include <vector>

#include "Generateur.h"

namespace zem::generateur {

// The main establishment's identity: an 8-character RNE, a name and an
// address (a collège, or a lycée). False when a setter refused.
bool DonnerIdentiteEtablissement(bool lycee);

// What the folder holds apart from the base.
struct TEcartsGep {
  std::string ProfesseurAjoute;   // NUMIND of the teacher the base lacks
  std::uint32_t ProfesseurOmis = 0;  // the base's teacher left out
  std::string ClasseRenommee, NomDansGep;  // a class's name and its GEP name
  std::vector<std::string> ElevesAjoutes;  // ELENOET of the new students
  std::string EleveParti;                  // ELENOET of the student who left
  std::string FichierPosterieur;           // the file dated a day later
};

// What a folder holds: the school's own data, or those of a neighbour
// school (another RNE, its divisions and groups suffixed "-2", other teachers
// and students), for the import of a second establishment.
enum class TDossierGep { Etablissement, DeuxiemeEtablissement };

// Writes the folder (created when missing) from the current base, made by
// Generer; false and the reason in `erreur` when a file cannot be written.
bool EcrireDossierGep(const std::string& dossier, const TBaseGeneree& base, TEcartsGep* ecarts = nullptr,
                      std::string* erreur = nullptr, TDossierGep contenu = TDossierGep::Etablissement);

// Where the second establishment's folder goes beside the school's: the
// folder's name followed by "-2".
std::string DossierGepDeuxiemeEtablissement(const std::string& dossier);

// The files written, in the order they are written.
std::vector<std::string> FichiersGep();

}  // namespace zem::generateur
