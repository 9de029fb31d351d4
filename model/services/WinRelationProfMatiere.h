#pragma once
// The subjects of the teachers (table RELATIONPROFMATIERE), with a working
// total (DureeTmp: course places, or hours of the national staff data) that
// chooses each teacher's main subjects. A teacher is linked at most once to
// a subject; never the default teacher nor the default subject.
//
//   File record (20 bytes): Ident 0, Idents of the teacher 4 and the
//   subject 8, DureeTmp 12, MatierePrincipale 16 (one byte), three reserved
//   bytes. Old-format files before version 10: 16 bytes, the teacher's place
//   in the old resource table 0, the subject's place 4, DureeTmp 8,
//   MatierePrincipale 12.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TRelationProfMatiere {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  std::uint32_t Matiere;
  std::uint32_t DureeTmp;
  bool MatierePrincipale;
};

namespace WinRelationProfMatiere {

inline constexpr const char* NomTable = "RELATIONPROFMATIERE";
inline constexpr std::uint8_t CodeTable = 0x5B;
inline constexpr std::uint32_t TailleFichier = 20;
// Index 3 (teacher, main first, subject); 4 (subject, teacher) unique;
// 5 (teacher, DureeTmp descending).
inline constexpr std::uint32_t IndexProfesseurPrincipale = 3, IndexMatiereProfesseur = 4,
                               IndexProfesseurDuree = 5;
inline constexpr std::uint8_t ChampDureeTmp = 0x04, ChampMatierePrincipale = 0x06;

ZEM_ROUTINES_TABLE(TRelationProfMatiere, RelationProfMatiere, RelationsProfMatiere,
                   ALaRelationProfMatiere, DeRelationsProfMatiere, Courante,
                   RelationsProfMatiere);

bool CreerRelation(std::uint32_t professeur, std::uint32_t matiere);
bool AllerALaRelation(std::uint32_t matiere, std::uint32_t professeur);
bool ModifierDureeTmpRelationCourante(std::uint32_t valeur);
bool ModifierMatierePrincipaleRelationCourante(bool valeur);
// A teacher's subjects, main ones first, each group in subject order (link
// and subject made current); a subject's teachers (link and teacher made
// current). Positions kept; the action may delete the link.
bool ParcourirMatieresDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirProfesseursDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action);

// Every teacher's subjects computed from his teaching courses (the places
// of each subject), the main ones being those of the greatest total. A
// teacher's totals and main flags start again from zero, so that a second
// computation gives the same result.
void CalculerMatieresDesProfesseurs();

struct TServices {
  // The subjects of the national staff data's services of the teacher, as
  // (subject of the base, hours x 100) pairs: for a teacher whose courses
  // give no subject.
  std::function<std::vector<std::pair<std::uint32_t, std::uint32_t>>(std::uint32_t professeur)>
      MatieresGEPDuProfesseur;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRelationProfMatiere
}  // namespace zem
