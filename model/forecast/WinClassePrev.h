#pragma once
// Next year's planned classes (table CLASSEPREV): a name, a level, and
// through RELATIONCLASSEPREVMEF the formations (MEF) their students will
// follow with the number of students in each. A planned class's head count
// is not stored: it is the sum of those of its formation links. The
// planned class of empty name is the default one: it keeps its name, is
// deleted only when forced and follows no formation.
//
//   File record (28 bytes): Ident 0, Nom 4 (1 + 16), 3 bytes of padding,
//   Ident of the level 24 (0 for none).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TClassePrev {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<16> Nom;
  std::uint32_t Niveau;
};

namespace WinClassePrev {

inline constexpr const char* NomTable = "CLASSEPREV";
inline constexpr std::uint8_t CodeTable = 0x86;
inline constexpr std::uint32_t TailleFichier = 28;
inline constexpr std::uint32_t IndexNom = 3;
inline constexpr std::uint8_t ChampNom = 0x00, ChampNiveau = 0x02;
inline constexpr int DecrireNom = 3, DecrireNiveau = 4;

ZEM_ROUTINES_TABLE(TClassePrev, ClassePrev, ClassesPrev, ALaClassePrev, DeClassesPrev, Courante,
                   ClassesPrev);
ZEM_CHAMP_TABLE(Niveau, ClassePrev, Courante);

// A new planned class of that name (cut to 16), then current: refused when
// the name is taken.
bool CreerClassePrev(std::string_view nom);
// Refused for the default planned class and for a name taken.
bool ModifierNomClassePrevCourante(std::string_view nom);
// 0 or a level; the structures of the class's services follow a change.
bool ModifierNiveauClassePrevCourante(std::uint32_t niveau);
bool ModifierNiveauClassePrev(std::uint32_t classe, std::uint32_t niveau);
// The level emptied; answers false (a walk's action, the levels' deletion).
bool EffacerNiveauClassePrevAction();
// With its formation links (each taking its formation out of the class's
// services) and its remaining services; the default one only when forced.
bool SupprimerClassePrev(std::uint32_t classe);

bool EstClassePrevCouranteParDefaut();
bool AllerALaClassePrevDeNom(std::string_view nom);
std::string NomClassePrevCourante();
std::string NomClassePrev(std::uint32_t classe);
std::string TexteNiveauClassePrevCourante();
std::string TexteNiveauClassePrev(std::uint32_t classe);
// The sum of the head counts of its formation links (0 without any).
std::int32_t EffectifClassePrev(std::uint32_t classe);
std::int32_t EffectifClassePrevCourante();
bool AjouterEffectifClassePrevAction(std::int32_t& total);
// The head count in decimal; empty for a number that is no planned class.
std::string TexteEffectifClassePrevCourante();
std::string TexteEffectifClassePrev(std::uint32_t classe);
// The codes of its formations in the order of the formations' codes,
// separated by ", "; empty without formation.
std::string TexteMEFClassePrevCourante();
std::string TexteMEFClassePrev(std::uint32_t classe);
// Its rank in the order of the names (index 3); 0 for no planned class.
std::uint32_t RangClassePrev(std::uint32_t classe);

bool ParcourirClassesPrevDuNiveau(std::uint32_t niveau, const std::function<bool()>& action);
std::uint32_t NombreDeClassesPrevDuNiveau(std::uint32_t niveau);
bool AjouterClassePrevAction(TListeNumeros& liste);

void Initialiser();
void Finaliser();

}  // namespace WinClassePrev
}  // namespace zem
