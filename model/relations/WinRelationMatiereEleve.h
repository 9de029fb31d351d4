#pragma once
// The subjects of each student (table RELATIONMATIEREELEVE): the options of
// the student's schooling, an ordered list from order 1 to at most 12, one
// record per (student, subject) with its order. A subject stands once in a
// student's list; the default subject never does. The links go with their
// student or their subject.
//
//   File record (16 bytes; old-format files from version 10 too): Ident 0,
//   Ident of Matiere 4, Ident of Eleve 8, Ordre 12.
//   Old-format files before version 10 (12 bytes, no Ident): the subject's
//   and the student's places in the old file 0 and 4, Ordre 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationMatiereEleve {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Matiere;
  std::uint32_t Eleve;
  std::uint32_t Ordre;
};

namespace WinRelationMatiereEleve {

inline constexpr std::uint8_t CodeTable = 0x61;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t IndexEleveMatiere = 3, IndexEleveOrdre = 4, IndexMatiereEleve = 5;
inline constexpr std::uint8_t ChampMatiere = 0x00;
inline constexpr int DecrireMatiere = 3, DecrireEleve = 4, DecrireOrdre = 5;
// The last order of a student's list.
inline constexpr std::uint32_t OrdreMaximal = 12;
// The bit of a subject's usage that its links to students set.
inline constexpr int BitMatieres = 8;

ZEM_ROUTINES_TABLE(TRelationMatiereEleve, RelationMatiereEleve, RelationsMatiereEleve,
                   ALaRelationMatiereEleve, DeRelationsMatiereEleve, Courante,
                   RelationsMatiereEleve);
ZEM_CHAMP_TABLE(Matiere, RelationMatiereEleve, Courante);
ZEM_CHAMP_TABLE(Eleve, RelationMatiereEleve, Courante);
ZEM_CHAMP_TABLE(Ordre, RelationMatiereEleve, Courante);

// The checks of the current link: a live subject other than the default
// one, then a live student; nothing to mend, a wrong link is deleted.
bool VerifierMatiereRelationMatiereEleveCourante(bool corriger, bool signaler);
bool VerifierEleveRelationMatiereEleveCourante(bool corriger, bool signaler);

// The link of a student and a subject; the student's link at an order.
bool AllerALaRelationMatiereEleve(std::uint32_t eleve, std::uint32_t matiere);
bool AllerALaRelationMatiereEleveDOrdre(std::uint32_t eleve, std::uint32_t ordre);

// False, nothing pushed, for a subject that is no record or the default
// one, or a student that is no record; false when the student has the
// subject already.
bool CreerRelationMatiereEleve(std::uint32_t matiere, std::uint32_t eleve, std::uint32_t ordre);
// Puts the subject at that order of the student's list, the subjects of the
// taken orders from there each moved one order on, up to the first free
// order. Refused, with a message and the list unchanged, when no order is
// free from there to the last: a list never holds more than 12 subjects.
bool InsererMatiereEleveALOrdre(std::uint32_t matiere, std::uint32_t eleve, std::uint32_t ordre);
// A live subject other than the default one, not in the student's list at
// another order.
bool ModifierMatiereRelationMatiereEleveCourante(std::uint32_t matiere);
// Deletes the link when there is one; position kept.
void SupprimerRelationMatiereEleve(std::uint32_t matiere, std::uint32_t eleve);

// ---- Walks (positions kept; the first action answering true ends them)
// The student's links in order, the link and its subject current.
bool ParcourirMatieresDEleve(std::uint32_t eleve, const std::function<bool()>& action);
bool ParcourirMatieresDeLEleveCourant(const std::function<bool()>& action);
std::uint32_t NombreDeMatieresDeLEleveCourant();
// The subject's links by student, the link and its student current.
bool ParcourirElevesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirElevesDeLaMatiereCourante(const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationMatiereEleve
}  // namespace zem
