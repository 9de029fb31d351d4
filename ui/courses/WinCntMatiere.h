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

struct TServices {
  // The violations of the classes worked out again. Absent: nothing.
  std::function<void(const std::vector<std::uint32_t>& classes)> RecalculerViolations;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinCntMatiere
