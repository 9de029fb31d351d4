#pragma once
// The parents of each student (table RESPONSABLESELEVE): one record per
// student naming a first and a second parent (records of RESPONSABLE, shared
// by brothers and sisters), whether each receives the letters about
// meetings, whether the two meet the teachers separately, three counts of
// children and the number of the responsible in GEP (both received, never
// set here but the GEP number). A record always names a live student and,
// once its first parent is set, at least one parent: the deletion of a
// parent takes it from every record, a record left without parent goes.
//
//   File record (44 bytes): Ident 0, NumeroEREGEP 4, NbEnfantsACharge 8,
//   NbEnfantsSecondDegre 12, NbEnfantsEtablissement 16, Ident of
//   Responsable1 20, Responsable1Convoque 24, Ident of Responsable2 28,
//   Responsable2Convoque 32, Ident of Eleve 36, RencontresSeparees 40.
//
// The parents table sits beside this one and is reached by name: this unit
// walks from a student to its parents and from a parent to its children.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TResponsablesEleve {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t NumeroEREGEP;
  std::int32_t NbEnfantsACharge;
  std::int32_t NbEnfantsSecondDegre;
  std::int32_t NbEnfantsEtablissement;
  std::uint32_t Responsable1;
  bool Responsable1Convoque;
  std::uint32_t Responsable2;
  bool Responsable2Convoque;
  std::uint32_t Eleve;
  bool RencontresSeparees;
};

namespace WinResponsablesEleve {

inline constexpr std::uint8_t CodeTable = 0x43;
inline constexpr std::uint32_t TailleFichier = 44;
inline constexpr std::uint32_t IndexEleve = 3, IndexResponsable1 = 4, IndexResponsable2 = 5;
inline constexpr std::uint8_t ChampResponsable1 = 0x06, ChampResponsable2 = 0x08,
                              ChampRencontresSeparees = 0x0C, ChampResponsable1Convoque = 0x0E,
                              ChampResponsable2Convoque = 0x10, ChampNumeroEREGEP = 0x12;
inline constexpr int DecrireNumeroEREGEP = 3, DecrireResponsable1 = 7, DecrireResponsable2 = 8,
                     DecrireEleve = 9, DecrireRencontresSeparees = 10;
// The kinds of parents a walk visits: the first, the second, both.
inline constexpr int GenrePremier = 1, GenreSecond = 2, GenreLesDeux = 3;

ZEM_ROUTINES_TABLE(TResponsablesEleve, ResponsablesEleve, ResponsablesEleves, AuxResponsablesEleve,
                   DeResponsablesEleves, Courant, ResponsablesEleve);
ZEM_CHAMP_TABLE(Responsable1, ResponsablesEleve, Courant);
ZEM_CHAMP_TABLE(Responsable2, ResponsablesEleve, Courant);
ZEM_CHAMP_TABLE(Eleve, ResponsablesEleve, Courant);
ZEM_CHAMP_TABLE(NumeroEREGEP, ResponsablesEleve, Courant);

// The setters: a parent 0 or a live record (the code pushed all the same).
ZEM_MODIFIER_TABLE(Responsable1, ResponsablesEleve, Courant, ChampResponsable1);
ZEM_MODIFIER_TABLE(Responsable2, ResponsablesEleve, Courant, ChampResponsable2);
ZEM_MODIFIER_TABLE(RencontresSeparees, ResponsablesEleve, Courant, ChampRencontresSeparees);
ZEM_MODIFIER_TABLE(Responsable1Convoque, ResponsablesEleve, Courant, ChampResponsable1Convoque);
ZEM_MODIFIER_TABLE(Responsable2Convoque, ResponsablesEleve, Courant, ChampResponsable2Convoque);
ZEM_MODIFIER_TABLE(NumeroEREGEP, ResponsablesEleve, Courant, ChampNumeroEREGEP);

// The checks, in their order: each parent 0 or live (emptied when not), at
// least one parent, a live student (neither mended: the record goes).
bool VerifierResponsable1ResponsablesEleveCourant(bool corriger, bool signaler);
bool VerifierResponsable2ResponsablesEleveCourant(bool corriger, bool signaler);
bool VerifierPresenceResponsablesEleveCourant(bool corriger, bool signaler);
bool VerifierEleveResponsablesEleveCourant(bool corriger, bool signaler);

// ---- The record of a student
bool AllerAuxResponsablesDeLEleveCourant();
// The student table's position kept; the record found stays current.
bool AllerAuxResponsablesDeLEleve(std::uint32_t eleve);
// The flags of a student's record (false when it has none), position kept.
bool Responsable1ConvoqueEleve(std::uint32_t eleve);
bool Responsable2ConvoqueEleve(std::uint32_t eleve);
bool RencontresSepareesEleve(std::uint32_t eleve);
// 1 when the current parent is the current record's first parent, 2 its
// second, else 0; the same for a parent and a student, positions kept.
int RangDuResponsableCourant();
int RangDuResponsable(std::uint32_t responsable, std::uint32_t eleve);
// The meetings a teacher holds with the student's parents: 0 without
// parent, 1 for one, or two meeting together, 2 for two meeting apart.
int NombreDeRencontresParentsEleveCourant();
int NombreDeRencontresParentsEleve(std::uint32_t eleve);

// ---- Changes
// False, nothing pushed, for a student that is no record; false when the
// student has a record already. The new record has no parent yet.
bool CreerResponsablesEleve(std::uint32_t eleve);
// Takes the current parent from the current record (both slots that name
// it); a record left with no parent is deleted.
void RetirerResponsableCourant();

// ---- Walks (positions kept; the first action answering true ends them)
// The records naming the parent as first, then as second parent.
bool ParcourirResponsablesElevesDuResponsable(std::uint32_t responsable,
                                              const std::function<bool()>& action);
bool ParcourirResponsablesElevesDuResponsableCourant(const std::function<bool()>& action);
bool ParcourirResponsablesElevesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action);
bool ParcourirResponsablesElevesDeLEleveCourant(const std::function<bool()>& action);
// The same records, their student made current.
bool ParcourirEnfantsDuResponsable(std::uint32_t responsable, const std::function<bool()>& action);
bool ParcourirEnfantsDuResponsableCourant(const std::function<bool()>& action);
// The student's parents of the kind (first, then second), each made the
// current parent; the convened ones only.
bool ParcourirResponsablesDeLEleve(int genre, std::uint32_t eleve,
                                   const std::function<bool()>& action);
bool ParcourirResponsablesDeLEleveCourant(int genre, const std::function<bool()>& action);
bool ParcourirResponsablesConvoquesDeLEleve(int genre, std::uint32_t eleve,
                                            const std::function<bool()>& action);
std::uint32_t NombreDeResponsablesDeLEleve(int genre, std::uint32_t eleve);
// The parents visited added to a sorted list, without duplicates.
void ListeDesResponsablesDeLEleveCourant(int genre, TListeNumeros& liste);
void ListeDesResponsablesDeLEleve(int genre, std::uint32_t eleve, TListeNumeros& liste);
void ListeDesResponsablesConvoquesDeLEleve(int genre, std::uint32_t eleve, TListeNumeros& liste);
// Filter: the current record's first parent is that one.
bool EstResponsable1ResponsablesEleveCourant(const std::uint32_t* responsable);

void Initialiser();
void Finaliser();

}  // namespace WinResponsablesEleve
}  // namespace zem
