#pragma once
// Turning a co-taught course into one course per teacher, the groups turned
// among the teachers: a course whose teachers each take some groups,
// classes or parts of classes (their links' precisions) is copied once per
// teacher but one, and each copy gives every teacher the groups, classes or
// parts and the group name that the previous teacher had in the course
// before it (the first teacher those of the last), so that over the course
// and its copies every teacher has every group once. The links that name no
// group and are not exactly one group are first named after the course's
// first class and subject, numbered.
//
// The teacher links are taken in an explicit order, by teacher then by link
// number, in the course and in each copy, so that the rotation does not
// depend on how the copy lays its links out. Every write is checked: when
// the store refuses one, the whole command is undone (copies deleted, names
// given back) and the reason told.

#include <cstdint>
#include <string>
#include <vector>

#include "model/relations/WinPrecision.h"

namespace zem::WinPermutationGroupes {

// Why a course cannot be permuted; 0 when it can.
enum TCodePermutation : int {
  PermutationPossible = 0,
  CoursNonSimple = 1,         // a parent or child course
  MoinsDeDeuxProfesseurs = 2,  // fewer than two teacher links in the weeks shown
  RepartitionNonSimple = 3,   // not in the simple distribution mode
  HorsPeriode = 4,            // its weeks are not exactly those shown
  SemainesCloturees = 5,      // its weeks meet closed weeks of its calendar
  ProfesseurSansPrecision = 6,  // a teacher link gives no class nor part
};

// The course table's position kept.
int VerifierPermutationGroupes(std::uint32_t cours);
// The translation key of the message of a code other than 0.
const char* CleMessage(int code);

// The prefix of the course's group names: the first letter of its first
// class's name (nothing without a class, or for a class with an empty
// name), then its subject's code.
std::string PrefixeNomsGroupes(std::uint32_t cours);
// The prefix, then "G" below 10, then n.
std::string NomGroupeNumerote(const std::string& prefixe, std::uint32_t n);

// What a teacher link's precisions give: its groups, and its classes and
// parts (those of its precisions and the components of its groups).
struct TRessourcesLien {
  std::vector<std::uint32_t> Groupes, Classes, Parties;
  std::string NomGroupe;
};
TRessourcesLien RessourcesDuLien(std::uint32_t relation);
// The link names a group, or is exactly one group.
bool EstGroupeUnique(std::uint32_t relation);
// A teacher link of the course gives no class nor part.
bool ExisteProfesseurSansPrecision(std::uint32_t cours);
// The teacher links of the course over the whole year, by teacher then by
// link number.
std::vector<std::uint32_t> LiensProfesseurs(std::uint32_t cours);

// The outcome of the work: false with the text of the refusal when the
// store refused a write (nothing is left changed).
struct TResultatPermutation {
  bool Fait = false;
  std::string Refus;
};
// False, nothing done, when the check does not answer 0. Otherwise the
// course and its copies are added to `liste` (sorted, each once); with
// `repartir`, the distribution by mode then generates each one's groups
// under it (a run of kind 3 over the list).
TResultatPermutation DupliquerEtPermuterGroupes(std::uint32_t cours, std::vector<std::uint32_t>& liste,
                                                bool repartir);

// The menu command on the current course: the check's message, or the
// question, then the work; the courses made are selected. False when
// nothing was done.
bool CommandePermuterGroupes(std::uint32_t cours, std::vector<std::uint32_t>& liste);

void Initialiser();

}  // namespace zem::WinPermutationGroupes
