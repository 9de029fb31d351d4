#pragma once
// What the five label nomenclatures of the teachers' details share: support
// natures, service modalities, assignment modalities, grades and staff
// functions. One record (a label, unique whatever its letter case), one file
// layout, the same routines: each table unit gives only its registered name,
// its table code, its words and its default labels.
//
//   File record, every version of the current format (32 bytes): Ident 0,
//   Libelle 4 (length byte and 25 characters), 2 bytes not written.
//   Old-format files before version 10 (26 bytes, no Ident): the label alone;
//   the other tables name a record by its place in the section.
//
// A record is a default record when its label is one of the table's default
// labels: the translations of its keys (exact, letter case significant), or
// its fixed labels byte for byte. A default record is neither relabelled nor
// deleted unless forced. No table has a single default record: the records
// that refer to one fall back to 0.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"

namespace zem {

struct TNomenclatureProf {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Libelle;
};

namespace NomenclatureProf {

inline constexpr std::uint32_t TailleFichier = 32;
inline constexpr std::uint32_t TailleAvantVersion10 = 26;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr int DecrireLibelle = 3;
// The label's setter: command 0x80TT0200.
inline constexpr std::uint8_t ChampLibelle = 0;
// Usage bits: 0 a default record, 1 teachers' details refer to it.
inline constexpr std::uint32_t BitDetailsProfesseur = 1;

using TUnite = TTableDe<TNomenclatureProf>;

// One member of the family.
struct TMembre {
  std::string Nom;        // registered name ("GRADE")
  std::uint8_t Code = 0;  // table code
  std::string Mot;        // word of the dumps ("Grade")
  std::string Libelle;    // the table in messages ("le grade")
  // The reference of the teachers' details to it ("NumeroGrade"), whose
  // records the deletion of one resets to 0.
  std::string ReferenceDetails;
  // Default labels: the translations of these keys (their French texts
  // given), created by the reset in this order; or fixed labels, created by
  // nobody.
  std::vector<Traduction::TTexte> Cles;
  std::vector<std::string> Fixes;
  // The bits EstXUtilise asks.
  std::uint32_t MasqueUtilise = 1;
};

// The description of a member, whose unit `unite` gives.
TDescriptionTable Description(const TMembre& membre, TUnite& (*unite)());

// The routines of the family, on a member's unit.
bool AllerALibelle(TUnite& unite, std::string_view libelle);
// Under 0x80TT0100; false when the label (cut to 25) is taken.
bool Creer(TUnite& unite, std::string_view libelle);
bool EstUtilise(TUnite& unite, const TMembre& membre);
// Module start and end of a member: its texts, its per-base state.
void Demarrer(TUnite& unite, const TMembre& membre);
void Arreter(TUnite& unite);

}  // namespace NomenclatureProf
}  // namespace zem

// The routines of a member unit, in its namespace, after its TMembre named
// Membre: the pattern's, and AllerAu<X>DeLibelle, Creer<X>, Libelle<X>Courant,
// Libelle<X>, ModifierLibelle<X>Courant, Est<X>Utilise.
#define ZEM_NOMENCLATURE_PROF(X, Xs, AuX, DeXs, Courant)                                           \
  ZEM_ROUTINES_TABLE(::zem::TNomenclatureProf, X, Xs, AuX, DeXs, Courant, Xs);                     \
  ZEM_CHAMP_TABLE(Libelle, X, Courant);                                                            \
  ZEM_MODIFIER_TABLE(Libelle, X, Courant, ::zem::NomenclatureProf::ChampLibelle);                  \
  const ::zem::NomenclatureProf::TMembre& Membre();                                                \
  inline bool Aller##AuX##DeLibelle(std::string_view libelle) {                                    \
    return ::zem::NomenclatureProf::AllerALibelle(Unite(), libelle);                               \
  }                                                                                                \
  inline bool Creer##X(std::string_view libelle) {                                                 \
    return ::zem::NomenclatureProf::Creer(Unite(), libelle);                                       \
  }                                                                                                \
  inline bool Est##X##Utilise() { return ::zem::NomenclatureProf::EstUtilise(Unite(), Membre()); } \
  void Initialiser();                                                                              \
  void Finaliser();                                                                                \
  static_assert(true, "")

// The definitions of a member unit, in its source, after its TMembre
// function Membre: its unit and its module start and end.
#define ZEM_DEFINIR_NOMENCLATURE_PROF()                                        \
  ::zem::NomenclatureProf::TUnite& Unite() {                                   \
    static ::zem::NomenclatureProf::TUnite unite(                              \
        ::zem::NomenclatureProf::Description(Membre(), &Unite));               \
    return unite;                                                              \
  }                                                                            \
  void Initialiser() { ::zem::NomenclatureProf::Demarrer(Unite(), Membre()); } \
  void Finaliser() { ::zem::NomenclatureProf::Arreter(Unite()); }              \
  static_assert(true, "")
