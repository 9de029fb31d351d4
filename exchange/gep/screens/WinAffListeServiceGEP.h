#pragma once
// The rows of the display of the imported services: the services of an
// establishment grouped by discipline and teacher, a total row for each
// discipline and for each teacher of a discipline summing their durations
// (a service without teacher counts under a teacher total of its own, after
// the others). What is shown follows a level (0: the disciplines' totals;
// 1: the teachers' totals too; 2: every row) and the clicks on the totals,
// which fold and unfold what lies under them. And the number of weeks of
// the imported year, which the user may set.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffListeServiceGEP {

// The teacher of a service without one: after every teacher.
inline constexpr std::uint32_t SansProfesseur = 0xFFFFFFFFu;

// A row: ranks of the imported records in their indexes (from 1; 0: none).
struct TLigneServiceGEP {
  bool Visible = false;
  std::uint32_t GroupeGEP = 0;
  std::uint32_t Service = 0;  // the record; 0 on a total
  std::uint32_t ModaliteGEP = 0;
  std::uint32_t Professeur = 0;  // 0 on a discipline's total
  std::uint32_t Discipline = 0;
  std::uint32_t Matiere = 0;
  std::int32_t DureeCoursPlaces = 0, DureeEnseignee = 0, DureePonderee = 0,
               DureeEnseignementGroupe = 0;

  bool EstTotalDiscipline() const { return Service == 0 && Professeur == 0; }
  bool EstTotalProfesseur() const { return Service == 0 && Professeur != 0; }
};

class TLignesServicesGEP {
 public:
  // The rows of the establishment's services, shown as the level says.
  void Construire(std::uint32_t etablissement, std::uint8_t niveau);
  // Every row shown for level 2, the totals for 1, the disciplines' totals
  // for 0.
  void ChangerNiveau(std::uint8_t niveau);
  // A click on a row shown (from 0): a discipline's total folds its rows
  // when its first teacher's total is shown, else shows its teachers'
  // totals; a teacher's total turns its services the other way than the
  // first one's; a service changes nothing. True when something changed.
  bool Cliquer(std::size_t visible);

  // Every row in the order of discipline, teacher and service.
  const std::vector<TLigneServiceGEP>& Lignes() const { return lignes_; }
  // The rows shown, in that order.
  std::vector<const TLigneServiceGEP*> Visibles() const;
  std::size_t NombreVisibles() const;

 private:
  std::vector<TLigneServiceGEP> lignes_;
};

// The text of a column ("1" to "7" as 1 to 7) of a row.
std::string TexteCellule(const TLigneServiceGEP& ligne, int colonne);

// ---- The number of weeks of the imported year

// Whether the base holds the imported constants.
bool AvecConstantesGEP();
// The imported year's weeks (those of the first constants' record; 0
// without).
std::int32_t NombreSemainesGEP();
// The weeks of the base's alternations.
std::int32_t NombreSemainesBase();
// The weeks entered, brought into 1 to 53, written into the first
// constants' record and into the alternation of code "H" when there is one;
// the current records of both tables kept. The number written.
std::int32_t ModifierNombreSemainesGEP(std::int32_t semaines);

void Initialiser();

}  // namespace zem::WinAffListeServiceGEP
