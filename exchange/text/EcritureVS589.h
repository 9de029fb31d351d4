#pragma once
// The six files of fixed records that the application of the teachers'
// service breakdown reads: the disciplines, classes, parts of classes,
// groups, rooms and each teacher's week hour by hour. The writers only read
// the base; the export driver has checked it, prepared its courses and made
// the courses of the chosen period visible.
//
// A file is a sequence of records of one size, no header. A text field of n
// characters takes n + 1 bytes: its length (always n) then the text padded
// with blanks or cut; bytes no step writes stay 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem::FicExportation {

inline constexpr std::size_t TailleDISCI = 107, TailleCLASSE = 12, TaillePCLASSE = 20,
                             TailleGROUPE = 88, TailleSALLE = 8, TaillePERS = 2777;
// The hour slots of a line of a teacher's record, the half-hour entries of
// the working table.
inline constexpr int CreneauxParLigne = 60;
inline constexpr int DemiHeuresTable = 2 * CreneauxParLigne;

// The outcome of a run: the file that failed and the platform's reason
// (both empty on success); the files written before it stay.
struct TResultatVS589 {
  bool Reussi = true;
  std::string Fichier;
  std::string Raison;
};

// The six files written into the folder (an absolute path), in the order
// DISCI, CLASSE, PCLASSE, GROUPE, SALLE, PERS; each previous ".TEV" kept as
// ".BAK". The first failure stops the run.
TResultatVS589 EcrireFichiersVS589(std::string_view dossier);

// One writer per file, the records they write into the file of the folder.
TResultatVS589 EcrireDisciplines(std::string_view dossier);
TResultatVS589 EcrireClasses(std::string_view dossier);
TResultatVS589 EcrirePartiesDeClasse(std::string_view dossier);
TResultatVS589 EcrireGroupes(std::string_view dossier);
TResultatVS589 EcrireSalles(std::string_view dossier);
TResultatVS589 EcrirePersonnels(std::string_view dossier);

// A fixed text field of n characters at the offset: the length n, then the
// text padded with blanks or cut.
void EcrireTexteFixe(std::vector<std::uint8_t>& enregistrement, std::size_t decalage, std::size_t n,
                     std::string_view texte);

// The teacher's record (2777 bytes): his name, the courses he teaches that
// are visible, placed and neither parent nor council courses, at their place
// in the week; free slots blank. Hours past the 60th of the week are left
// out.
std::vector<std::uint8_t> ConstruireEnregistrementPERS(std::uint32_t professeur);
// One course found at half-hour h put into the record: the first line whose
// first slot is free takes it all.
void PlacerCours(std::vector<std::uint8_t>& enregistrement, std::uint32_t cours, int demiHeure);
// Slot j (1 to 60) of a line (0 or 1) filled for the course with that code.
void RemplirCreneau(std::vector<std::uint8_t>& enregistrement, int ligne, int creneau,
                    std::uint32_t cours, char code);
// Every slot of both lines without a code gets blank fields.
void CompleterCreneauxVides(std::vector<std::uint8_t>& enregistrement);

}  // namespace zem::FicExportation
