#pragma once
// The students database's exports of a generated school, as the national
// application hands them to the school: the seven kinds of files
// (geography, establishments, common data, nomenclatures, structures,
// students, guardians), written from the current base with libxml2's
// writer, never by the program, in ISO-8859-15 (the geography in UTF-8), the
// students file also as a zip archive of one item. Lists come before the
// records that name them and addresses after the students and persons they
// belong to, as the reader needs. The same RNE, keys and names as the GEP
// folder and the STS-Web file of the same school: the divisions' GEP codes
// (one class renamed), the students' ELENOET, the formations' and subjects'
// national codes.
//
// A few differences from the base on purpose, as a real export has them
// (`TEcartsSconet`): students who left, two new students, guardians with
// the legal links 1, 2 and 0, a division of another school. A second export
// a month later moves some students and guardians, for the update.

#include <cstdint>
#include <string>
#include <vector>

#include "Generateur.h"

namespace zem::generateur {

// What the files hold apart from the base, and what they count.
struct TEcartsSconet {
  std::string UAJ;
  std::string ClasseRenommee, NomDansSconet;
  std::string DivisionAutreRNE, AutreRNE;
  std::vector<std::string> ElevesPartis;   // ELENOET of the students who left
  std::vector<std::string> ElevesAjoutes;  // ELENOET of the new students
  std::vector<std::string> AdressesChangees;  // ELENOET of the students moved a month later
  std::size_t Eleves = 0, Personnes = 0, Liens = 0, Divisions = 0, Groupes = 0;
  std::size_t LiensLegaux[3] = {0, 0, 0};  // links of RESP_LEGAL 0, 1 and 2
};

// The files of one export, in the reading order, and the archive of the
// students file.
std::vector<std::string> FichiersSconet();
inline constexpr const char* ArchiveElevesSconet = "BEE_Eleve.zip";
// The folder of the second export, inside the first's.
inline constexpr const char* DossierMiseAJourSconet = "MiseAJour";

// Writes one export into `dossier` (created when missing) from the current
// base, made by Generer and given its identity (DonnerIdentiteEtablissement);
// `miseAJour` writes the export a month later, with its moved addresses.
// False and the reason in `erreur` when a file cannot be written.
bool EcrireExportSconet(const std::string& dossier, const TBaseGeneree& base, bool miseAJour,
                        TEcartsSconet* ecarts = nullptr, std::string* erreur = nullptr);

// Both exports: the first in `dossier`, the second in its "MiseAJour".
bool EcrireFichiersSconet(const std::string& dossier, const TBaseGeneree& base,
                          TEcartsSconet* ecarts = nullptr, std::string* erreur = nullptr);

}  // namespace zem::generateur
