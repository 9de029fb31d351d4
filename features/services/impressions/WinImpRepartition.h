#pragma once
// The lines of the prints of the distribution: by discipline (the lines of
// its display with the totals of the base) and by teacher (the services
// grid under a heading per group). Page breaks are made by blank lines and
// a group or discipline that goes on over a page repeats its heading or its
// name at the top of the next one.

#include <cstdint>
#include <string>

#include "model/repartition/WinAffRepartition.h"
#include "model/repartition/WinAffRepartitionParDiscipline.h"
#include "print/framework/LignesImpression.h"

namespace zem::WinImpRepartition {

inline constexpr std::int32_t NumeroImpressionParDiscipline = 3080200;
inline constexpr std::int32_t NumeroImpressionParProfesseur = 3080100;

// ---- By discipline

// Kinds: 0 discipline line, 1 teacher or unassigned line, 2 total of the
// unassigned time, 3 totals, 4 blank.
struct TLigneConsommation {
  std::uint8_t Genre = 4;
  std::string Discipline, Enseignant;  // 50 characters at most
  // 10 characters at most each.
  std::string Apport, HeuresDiscipline, HorsDiscipline, Inutilise, HeuresSup, Ecart;
  bool SansProfesseur = false;
};
using TLignesConsommation = TLignesImpression<TLigneConsommation>;

// False, nothing built, when a page holds no line.
bool ConstruireLignesParDiscipline(const WinAffRepartitionParDiscipline::TLignesDisciplines& d,
                                   TLignesConsommation& lignes);

// ---- By teacher

// Kinds: 0 group heading, 1 service line, 2 closing line, 3 blank.
struct TLigneRepartition {
  std::uint8_t Genre = 3;
  std::string Discipline;  // 15
  std::string Matieres;    // 30
  std::string Classes;     // 16
  std::string ProfesseurSouhaite, ProfesseurPropose;  // 50
  std::string Besoins;     // 10
  std::string SousTitre;   // 50
  std::string Titre;       // 100
  bool SansProfDeLaDiscipline = false;
  std::uint8_t Etat = 0;
};
using TLignesRepartition = TLignesImpression<TLigneRepartition>;

// Every line of the grid, the lines folded away included, each in its
// group: the order of the grid as if every group were unfolded. False,
// nothing built, when a page holds no line.
bool ConstruireLignesParProfesseur(const WinAffRepartition::TGrille& grille,
                                   TLignesRepartition& lignes);

// The label of a cumulative line: the text of the grid's sort column.
std::string LibelleLigneCumul(const WinAffRepartition::TLigne& ligne);

void Initialiser();

}  // namespace zem::WinImpRepartition
