#pragma once
// The rules between two subjects as the subjects tab edits them: the
// subjects B tied to a subject A for the whole school; a subject B added
// (a same-day rule for the school and every class) or taken away (every
// rule of the pair, in every class and both orders); and, class by class,
// the seven cells of the pair (three incompatibilities, the succession in
// each order, the two maxima), each set or removed, the kinds it rules out
// removed first. After every change the violations of the classes changed
// are worked out again.

#include <cstdint>
#include <functional>
#include <vector>

namespace zem::WinCntMatiere {

// The cells of a class's row, in the order of their columns.
enum TColonne : std::uint8_t {
  ColMemeDemiJournee = 0,
  ColMemeJournee,
  ColDeuxJours,
  ColSuccession12,  // A then B
  ColSuccession21,  // B then A
  ColMaxDemiJournee,
  ColMaxJournee,
  NombreColonnes
};
// The kind of the rule a cell stands for.
std::uint8_t GenreColonne(std::uint8_t colonne);
bool ColonneMaximum(std::uint8_t colonne);

// The subjects tied to A by a whole-school rule (A first), each once, in
// label order.
std::vector<std::uint32_t> MatieresLiees(std::uint32_t a);
// A same-day rule (a daily maximum for A itself when A has one) for the
// school and every class, for each subject chosen.
void AjouterMatieres(std::uint32_t a, const std::vector<std::uint32_t>& matieres);
// Every rule between A and B, everywhere and in both orders.
void SupprimerMatiere(std::uint32_t a, std::uint32_t b);

// The classes of the table (every class but the default one), in name order.
std::vector<std::uint32_t> ClassesDuTableau();
// The record of a cell (0 when the class has no such rule).
std::uint32_t Contrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                         std::uint8_t colonne);
// The maximum of a maximum cell in grid places (0 when none).
std::int32_t Maximum(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne);
// A toggle cell set when absent (the kinds it rules out removed), removed
// when present. False when the table refused the rule.
bool Basculer(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne);
// A maximum cell given a maximum in places: 0 removes its rule.
bool DefinirMaximum(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne,
                    std::int32_t places);
// A cell's rule given to (affecter) or taken from the classes.
void SaisirRapidement(const std::vector<std::uint32_t>& classes, std::uint32_t a, std::uint32_t b,
                      std::uint8_t colonne, bool affecter);
// The quick entry's choice on opening for the classes: 0 assign, 1 remove
// (every class already has the rule; a succession in both orders).
int PreChoixSaisieRapide(const std::vector<std::uint32_t>& classes, std::uint32_t a,
                         std::uint32_t b, std::uint8_t colonne);

// The sort key of a class row for a column (-1: the class column): the
// class's rank in name order; classes with the rule first; for a maximum
// the smaller maxima first, the classes without one last.
std::int64_t CleTri(std::uint32_t classe, std::int32_t rang, std::uint32_t a, std::uint32_t b,
                    int colonne);

// --- The constraints of one class, pair by pair ---------------------------

// The kinds a pair can hold in a class (same half-day to daily maximum).
inline constexpr int NombreGenres = 6;

// A row of a class's constraints: a pair of subjects, Matiere1 the one of
// the smaller rank in label order (both the same for a subject with
// itself); the rule of each kind in the first order (Matiere1 first) and in
// the second (Matiere2 first), 0 when absent.
struct TPaireClasse {
  std::int32_t Rang1 = 0, Rang2 = 0;
  std::uint32_t Matiere1 = 0, Matiere2 = 0;
  std::uint32_t Premier[NombreGenres] = {}, Second[NombreGenres] = {};
  bool UneMatiere() const { return Matiere1 == Matiere2; }
};

// The subjects the teaching courses of the class and of its parts teach
// them over the year.
std::vector<std::uint32_t> MatieresDeLaClasse(std::uint32_t classe);
// Every pair with a rule in the class, in rank order; with the option only
// the pairs of two subjects taught to the class.
std::vector<TPaireClasse> PairesDeClasse(std::uint32_t classe, bool seulementMatieresDeLaClasse);
// The sort key of a pair by column (1, 2 the subjects; 3 to 5 the
// incompatibilities, the pairs holding them first; 6 the succession, the
// pairs holding both orders first, then one; 7, 8 the maxima, the smaller
// first and the pairs without one last, the ranks only between equals).
std::int64_t CleTriPaire(const TPaireClasse& paire, int colonne);
// Whether a click on the succession cell of a pair of two subjects means
// its second order: below the cell's middle, the mouse and the cell taken
// in the same (the list's own) coordinates.
bool OrdreSecondSouris(int ySouris, int hautCellule, int hauteurCellule);
// A toggle (kinds 0 to 3) of one order of a pair: removed when present,
// else set (the kinds it rules out removed). The class's violations follow.
bool BasculerPaire(std::uint32_t classe, const TPaireClasse& paire, std::uint8_t genre,
                   bool secondOrdre);
// A maximum (kind 4 or 5) of a pair in places: 0 removes it.
bool DefinirMaximumPaire(std::uint32_t classe, const TPaireClasse& paire, std::uint8_t genre,
                         std::int32_t places);
// The general entry over pairs: value 0 removes the kind, otherwise kinds 0
// to 3 are set (both orders of a succession between two subjects) and the
// maxima take the value in places.
void SaisirPaires(std::uint32_t classe, const std::vector<TPaireClasse>& paires, std::uint8_t genre,
                  std::int32_t valeur);
// Whether every pair holds the kind already (a succession between two
// subjects in both orders): the quick entry then proposes to remove it.
bool PairesOntLeGenre(const std::vector<TPaireClasse>& paires, std::uint8_t genre);
// A same-day rule for the pair in the first of the classes that takes it:
// that class, or 0 when none did.
std::uint32_t CreerPaire(const std::vector<std::uint32_t>& classes, std::uint32_t m1,
                         std::uint32_t m2);
// Every rule of the pair in the class (the first order's and the second
// order's succession; the table takes each twin with its rule).
void SupprimerPaire(std::uint32_t classe, const TPaireClasse& paire);

struct TServices {
  // The violations of the classes worked out again. Absent: nothing.
  std::function<void(const std::vector<std::uint32_t>& classes)> RecalculerViolations;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinCntMatiere
