#pragma once
// The rows of the selection list (FicLstSelection): the teachers of the
// services' choice, the students offered with their options, class by
// class, or the students of one class. The rows are made again by each
// filling and kept in the list's display order: the shown rows first, then
// by group key (the class's rank in the classes' name order times 1000,
// plus, among the councils, 1 for a student who is a council delegate
// already and 2 for the others), by the two sort keys, class rows before
// their students, then by number. A class row stands for its class:
// choosing it shows or hides its students.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::LignesLstSelection {

inline constexpr std::uint8_t GenreProfesseur = 0, GenreEleve = 1, GenreClasse = 2;

// The columns of the student lists (their names in the list).
inline constexpr const char* ColNom = "Nom";
inline constexpr const char* ColPrenom = "Prenom";
inline constexpr const char* ColOption1 = "Opt1";
inline constexpr const char* ColOption2 = "Opt2";
inline constexpr const char* ColOption3 = "Opt3";
inline constexpr const char* ColAutreOption = "Autre Option";

struct TLigne {
  std::uint32_t Numero = 0;  // the teacher, the student or the class
  std::uint8_t Genre = GenreEleve;
  bool Visible = true;
  std::uint32_t CleGroupe = 0;
  std::string Cle1, Cle2;
  // A student who is a council delegate already (drawn in bold).
  bool Participant = false;
  // A teacher's row: his label, the colour of his name (0 black, 255 red),
  // his balance in minutes (service quota less AHE and discharge, what he
  // holds or is wished for, overtime at most) and the causes of a refusal
  // (bit n for cause n; 0: he may take them).
  std::string Nom;
  std::uint32_t Couleur = 0;
  std::int32_t Apport = 0, Utilise = 0, HSMax = 0;
  std::uint16_t Causes = 0;
};

// What the list keeps while the program runs: the two sort columns (empty
// at first: the first two columns), and whether classes have rows.
struct TReglages {
  std::string ColonnesTri[2];
  bool AvecClasses = true;
  // The students without class offered as well (in the data work group).
  bool ElevesSansClasse = true;
};
// Where the chosen students go: a class (genre 2) or a part of class
// (genre 3), or nowhere in particular (genre 0: the councils' participants).
// `SansClasse`: the students without class have shown rows first.
struct TDestinationEleves {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  bool SansClasse = false;
};
TReglages& Reglages();

// The students with their options (`RemplirElevesEtOptions`): every class
// but the default class and `exclue` that has students gets a row, its
// students hidden under it. Among the councils (`conseils`), the students
// who are delegates come first in their class; without class rows they are
// left out. Students going to a part of class: with class rows, only the
// part's class, its students shown but those in the part already; without,
// of every class only the students who have no part in the part's
// partition. The students without class come first when asked.
void RemplirElevesEtOptions(bool conseils, std::uint32_t exclue = 0,
                            const TDestinationEleves& destination = {});
// Every student of a class, shown.
void RemplirElevesDeLaClasse(std::uint32_t classe);

// The sort key of a student for a column: the name, the first name, the
// option of rank 1 to 3, or the options from rank 4 on; "zzzz" when empty,
// so that empty values come last.
std::string CleDeTriEleve(std::uint32_t eleve, const std::string& colonne);
// The text of a student's cell (the class's name in the first column of a
// class row).
std::string TexteCellule(const TLigne& ligne, const std::string& colonne);

// Both keys of every student row computed again by the sort columns of the
// settings, and the rows put back in order.
void Trier();

// The rows in display order, the shown ones first.
const std::vector<TLigne>& Lignes();
std::size_t NombreLignesAffichees();
// The students of the class row at that rank (from 0) shown or hidden; the
// rows sorted again. False when the rank holds no class row.
bool BasculerClasse(std::size_t rang);
// The students at those ranks (class rows left out), in the order given.
std::vector<std::uint32_t> ElevesAuxRangs(const std::vector<std::size_t>& rangs);

// A row added by a filling of another kind than the students' (the
// teachers of the services' choice): its keys are its own, kept by the sorts.
void Ajouter(TLigne ligne);

void Vider();

}  // namespace zem::LignesLstSelection
