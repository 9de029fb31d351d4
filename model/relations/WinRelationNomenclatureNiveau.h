#pragma once
// The levels of the nomenclatures (table RELATIONNOMENCLATURENIVEAU): one link
// per nomenclature and level (table NIVEAU), with a weighting (table
// PONDERATION). A link goes with its level; the deletion of its weighting
// gives it the default weighting (the one of value 1000).

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationNomenclatureNiveau {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Nomenclature;
  std::uint32_t Niveau;
  std::uint32_t Ponderation;
};

namespace WinRelationNomenclatureNiveau {

inline constexpr std::uint8_t CodeTable = 0x5C;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (Nomenclature, Niveau), unique; index 4: (Niveau, Nomenclature).
inline constexpr std::uint32_t IndexNomenclatureNiveau = 3;
inline constexpr std::uint32_t IndexNiveauNomenclature = 4;
inline constexpr std::uint8_t ChampPonderation = 0x04;
inline constexpr int DecrireNomenclature = 3, DecrireNiveau = 4, DecrirePonderation = 5;

// The common pattern: DeclarerTableRelationNomenclatureNiveau,
// InsererRelationNomenclatureNiveauCourante,
// SupprimerRelationNomenclatureNiveauCourante (force changes nothing: no
// default record), VerifierRelationNomenclatureNiveauCourante (the
// nomenclature, the level, then the weighting, which alone can be repaired),
// DecrireRelationNomenclatureNiveauCourante...
ZEM_ROUTINES_TABLE(TRelationNomenclatureNiveau, RelationNomenclatureNiveau,
                   RelationsNomenclatureNiveau, ALaRelationNomenclatureNiveau,
                   DeRelationsNomenclatureNiveau, Courante, RelationsNomenclatureNiveau);
ZEM_CHAMP_TABLE(Nomenclature, RelationNomenclatureNiveau, Courante);
ZEM_CHAMP_TABLE(Niveau, RelationNomenclatureNiveau, Courante);
ZEM_CHAMP_TABLE(Ponderation, RelationNomenclatureNiveau, Courante);
// ModifierPonderationRelationNomenclatureNiveauCourante: an existing weighting.
ZEM_MODIFIER_TABLE(Ponderation, RelationNomenclatureNiveau, Courante, ChampPonderation);
ZEM_REFERENCE_TABLE(Nomenclature, Nomenclature, RelationNomenclatureNiveau,
                    RelationsNomenclatureNiveau, Courante);
ZEM_REFERENCE_TABLE(Niveau, Niveau, RelationNomenclatureNiveau, RelationsNomenclatureNiveau,
                    Courante);
ZEM_REFERENCE_TABLE(Ponderation, Ponderation, RelationNomenclatureNiveau,
                    RelationsNomenclatureNiveau, Courante);

// The link of a nomenclature to a level made current.
bool AllerALaRelationNomenclatureNiveau(std::uint32_t nomenclature, std::uint32_t niveau);
// Walk actions (they answer false, so that a walk goes on): the current
// link given the default weighting; the current link deleted.
bool RetablirPonderationParDefaut();
bool SupprimerRelationNomenclatureNiveauParcourue();
// The nomenclatures of a level, in nomenclature order, each made current
// (its link current too) for the action, until one answers true (the
// result); the positions of both tables kept.
bool ParcourirNomenclaturesDeNiveau(std::uint32_t niveau, const std::function<bool()>& action);
bool ParcourirNomenclaturesDuNiveauCourant(const std::function<bool()>& action);
// The links of a weighting in record order, each made current.
bool ParcourirRelationsDePonderation(std::uint32_t ponderation,
                                     const std::function<bool()>& action);
bool ParcourirRelationsDeLaPonderationCourante(const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationNomenclatureNiveau
}  // namespace zem
