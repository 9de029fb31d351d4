#pragma once
// The columns of the list export: the fields the user chose, in his order,
// turned into the columns of the export component, each with the writer
// that gives its cell from the current records of the base. The export
// dialog walks the records (first, next) and makes each one current; a
// writer reads only the current records.
//
// A kind's columns are a table (field code, header key, width, writer,
// right alignment in fixed width) read by one routine: a kind states only
// its table.

#include <cstdint>
#include <span>
#include <string>

#include "model/resources/WinRessource.h"

namespace zem {

class TFichierExport;

namespace WinExpor {

// The kinds of list, as the dialog numbers them.
inline constexpr int GenreMatieres = 0;
inline constexpr int GenreProfesseurs = 1;
inline constexpr int GenreGroupes = 2;
inline constexpr int GenreClasses = 3;
inline constexpr int GenreSalles = 4;
inline constexpr int GenreCours = 5;
inline constexpr int GenreServicesProfesseurs = 6;
inline constexpr int GenreServicesClasses = 7;
inline constexpr int GenreEleves = 8;

// The running row number (the dialog sets it to 0 before each run; the
// numbering writers raise it), and the sub-rows of the lists that have them.
extern std::int32_t NumeroLigneExport;
extern std::int32_t IndiceSousLigne;
extern std::int32_t NombreSousLignes;

// The kind of the current row of the groups list (a group, or a class or
// part of class shown under it) and of the classes list (a class, or a part
// under it), set by the walk from the list's rows; whether the groups list
// shows the components as rows of their own.
inline constexpr std::uint8_t LigneGroupe = 0, LigneClasse = 1, LignePartie = 2;
extern std::uint8_t GenreLigneGroupes;
extern std::uint8_t GenreLigneClasses;  // 0 a class, 1 a part of class
extern bool ComposantesEnLignes;
// What AjouterNomRessourceCourante writes: a group followed by its
// components, a part of class by its full label, a teacher's first name.
extern bool AvecComposantes;
extern bool NomCompletPartie;
extern bool AvecPrenom;

// One line of a kind's table. The writer gives the cell of the current
// record; with fixed-width text, a line with an alignment gives it
// right-aligned on that many characters.
struct TChampExport {
  std::int16_t Code;
  const char* Cle;  // the header's key
  std::int32_t Largeur;
  std::string (*Ecrire)();
  std::int32_t Alignement = 0;  // 0: as it stands
};

// Empties the component and declares a column for each of the first
// `nombreChamps` codes of `ordre` (up to its first 0) that the table holds,
// in that order; a code the table does not hold declares nothing.
void DeclarerColonnes(TFichierExport& composant, std::span<const TChampExport> table,
                      std::span<const std::int16_t> ordre, int nombreChamps);

// The column routines of the kinds, over the user's choices kept with the
// base: the first `nombreChamps` codes of the kind's chosen fields.
void DefinirColonnesMatieres(TFichierExport& composant, int nombreChamps);
void DefinirColonnesProfesseurs(TFichierExport& composant, int nombreChamps);
void DefinirColonnesGroupes(TFichierExport& composant, int nombreChamps);
void DefinirColonnesClasses(TFichierExport& composant, int nombreChamps);
void DefinirColonnesSalles(TFichierExport& composant, int nombreChamps);
void DefinirColonnesEleves(TFichierExport& composant, int nombreChamps);
// The columns of a kind (GenreMatieres...) over all its chosen fields; a
// kind whose writers are not there declares none.
void DefinitionsColonnes(TFichierExport& composant, int genre);

// Appends the current resource's name of that genre to the text, after
// the separator of several resources when the text is not empty.
void AjouterNomRessourceCourante(TGenreRessource genre, std::string& texte);

// The plain row number: the next one; the sub-numbered rows of the groups
// and classes lists (1, 1.01, 1.02, 2...); their names.
std::string EcrireNumero();
std::string EcrireNumeroGroupe();
std::string EcrireNumeroClasse();
std::string EcrireNomGroupe();
std::string EcrireNomClasse();
// A text right-aligned on `largeur` characters, blank-padded on the left
// (a longer text stays whole).
std::string AlignerADroite(std::string texte, std::int32_t largeur);

void Initialiser();
void Finaliser();

}  // namespace WinExpor
}  // namespace zem
