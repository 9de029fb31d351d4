#pragma once
// The members of the disciplinary poles (table RELATIONPROFPOLE): one link per
// teacher and pole; a teacher may belong to several poles. Links go with
// their teacher and with their pole; neither may be a default record.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationProfPole {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  std::uint32_t Pole;
};

namespace WinRelationProfPoleDisciplinaire {

inline constexpr std::uint8_t CodeTable = 0x81;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: (Pole, Professeur), unique; index 4: (Professeur, Pole).
inline constexpr std::uint32_t IndexPoleProfesseur = 3, IndexProfesseurPole = 4;
inline constexpr int DecrireProfesseur = 3, DecrirePole = 4;

// The common pattern: DeclarerTableRelationProfPole,
// InsererRelationProfPoleCourante, SupprimerRelationProfPoleCourante (force
// changes nothing), VerifierRelationProfPoleCourante (the teacher, then the
// pole; nothing can be repaired), VerifierTableRelationProfPole,
// DecrireRelationProfPoleCourante, FusionnerRelationsProfPole...
ZEM_ROUTINES_TABLE(TRelationProfPole, RelationProfPole, RelationsProfPole, ALaRelationProfPole,
                   DeRelationsProfPole, Courante, RelationsProfPole);
ZEM_CHAMP_TABLE(Professeur, RelationProfPole, Courante);
ZEM_CHAMP_TABLE(Pole, RelationProfPole, Courante);
ZEM_REFERENCE_TABLE(Prof, Professeur, RelationProfPole, RelationsProfPole, Courante);
ZEM_REFERENCE_TABLE(Pole, Pole, RelationProfPole, RelationsProfPole, Courante);

// The link of a teacher to a pole made current; the same, position kept:
// whether the teacher is a member of the pole.
bool AllerALaRelationProfPole(std::uint32_t pole, std::uint32_t professeur);
bool ExisteRelationProfPole(std::uint32_t pole, std::uint32_t professeur);
// A teacher (not the default one) made a member of a pole; false when either
// is missing or the teacher is a member already.
bool CreerRelationProfPole(std::uint32_t professeur, std::uint32_t pole);
// Walk action: the current link deleted (it answers false).
bool SupprimerRelationProfPoleParcourue();
// The member links of the current pole, of a pole (the pole's position kept).
bool SupprimerRelationsDuPoleCourant();
void SupprimerRelationsDuPole(std::uint32_t pole);
// The teachers of a pole in teacher order, each made current (its link too);
// the poles of a teacher in pole order likewise. Positions kept.
bool ParcourirProfesseursDuPole(std::uint32_t pole, const std::function<bool()>& action);
bool ParcourirProfesseursDuPoleCourant(const std::function<bool()>& action);
bool ParcourirPolesDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirPolesDuProfesseurCourant(const std::function<bool()>& action);
std::uint32_t NombreDeProfesseursDuPole(std::uint32_t pole);
// Walk action: the current link is the given teacher's.
bool RelationDuProfesseur(std::uint32_t professeur);

void Initialiser();
void Finaliser();

}  // namespace WinRelationProfPoleDisciplinaire
}  // namespace zem
