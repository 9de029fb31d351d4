#pragma once
// The teaching disciplines (table DISCIPLINE): a short name (unique, letter
// case ignored), a label, the GEP discipline it stands for (table
// DISCIPLINEGEP, 0 for none) and the counters of the service and forecast
// screens: HSA hours and returned means (minutes), forecast post hours, post
// hours (the sum of its teachers' services, in minutes) and number of posts.
// Every base holds the default discipline, of empty name, which the records
// that lose their discipline fall back to.
//
//   File record (56 bytes): Ident 0, Nom 4 (1 + 8), 3 bytes not written,
//   HSADiscipline 16, HeuresPostePRV 20, HeuresPoste 24, RestitutionMoyens 28,
//   NombrePoste 32, the Ident of the GEP discipline 36, Libelle 40 (1 + 15).
//   Files before version 11 hold the returned means in hundredths of an hour.
//   Old-format files before version 10 (no Ident; the returned means in
//   hundredths of an hour; the GEP discipline by its place in its section):
//     version 9 (52 bytes): Nom 0, HSADiscipline 12, HeuresPostePRV 16,
//       HeuresPoste 20, RestitutionMoyens 24, NombrePoste 28, GEP 32, Libelle 36;
//     versions 7 and 8 (48 bytes): Nom 0, HSADiscipline 12, HeuresPostePRV 16,
//       HeuresPoste 20, NombrePoste 24, GEP 28, Libelle 32;
//     earlier (40 bytes): Nom 0, HeuresPoste 12, NombrePoste 16, GEP 20, Libelle 24.
//   The blanks and tabs an old name begins with become "_"; an old record
//   whose name another one already holds stands for it.
//
// Usage bits of a discipline, each set by the table whose records name it:
//   0x1 the default discipline; 0x2 subject-formation relations; 0x4
//   forecast services; 0x8 distribution services; 0x10 discipline links of
//   forecast structures; 0x20 forecast structures; 0x40 teaching courses;
//   0x80 subjects; 0x100 teachers; 0x200 teachers' details; 0x400 services
//   of planned classes; 0x800 structures of planned classes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TDiscipline {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<8> Nom;
  std::int32_t HSADiscipline;
  std::int32_t HeuresPostePRV;
  std::int32_t HeuresPoste;
  std::int32_t RestitutionMoyens;
  std::int32_t NombrePoste;
  std::uint32_t DisciplineGEP;
  ShortString<15> Libelle;
};

namespace WinDiscipline {

inline constexpr std::uint8_t CodeTable = 0x59;
inline constexpr std::uint32_t TailleFichier = 56;
inline constexpr std::uint32_t IndexNom = 3, IndexDisciplineGEP = 4, IndexLibelle = 5,
                               IndexLibelleNom = 6;
// Setters' field numbers (commands 0x805902nn).
inline constexpr std::uint8_t ChampNom = 0x00, ChampHSADiscipline = 0x02, ChampHeuresPoste = 0x06,
                              ChampRestitutionMoyens = 0x08, ChampDisciplineGEP = 0x0C,
                              ChampLibelle = 0x0E;
inline constexpr int DecrireNom = 3, DecrireHSADiscipline = 4, DecrireHeuresPostePRV = 5,
                     DecrireHeuresPoste = 6, DecrireRestitutionMoyens = 7, DecrireNombrePoste = 8,
                     DecrireDisciplineGEP = 9, DecrireLibelle = 10;
// The uses that keep a discipline: the default one, teaching courses,
// subjects, teachers, teachers' details.
inline constexpr std::uint32_t MasqueUtilisee = 961;

ZEM_ROUTINES_TABLE(TDiscipline, Discipline, Disciplines, ALaDiscipline, DeDisciplines, Courante,
                   Discipline);
ZEM_CHAMP_TABLE(Nom, Discipline, Courante);
ZEM_CHAMP_TABLE(Libelle, Discipline, Courante);
ZEM_CHAMP_TABLE(RestitutionMoyens, Discipline, Courante);
ZEM_CHAMP_TABLE(DisciplineGEP, Discipline, Courante);
ZEM_MODIFIER_TABLE(Nom, Discipline, Courante, ChampNom);
ZEM_MODIFIER_TABLE(HeuresPoste, Discipline, Courante, ChampHeuresPoste);
ZEM_MODIFIER_TABLE(RestitutionMoyens, Discipline, Courante, ChampRestitutionMoyens);
ZEM_MODIFIER_TABLE(DisciplineGEP, Discipline, Courante, ChampDisciplineGEP);
ZEM_MODIFIER_TABLE(Libelle, Discipline, Courante, ChampLibelle);
ZEM_REFERENCE_TABLE(DisciplineGEP, DisciplineGEP, Discipline, Disciplines, Courante);

inline bool ModifierHSADisciplineCourante(std::int32_t minutes) {
  return Unite().Modifier(ChampHSADiscipline, minutes);
}

bool AllerALaDisciplineDeNom(std::string_view nom);
// The first discipline linked to that GEP discipline.
bool AllerALaDisciplineDeDisciplineGEP(std::uint32_t disciplineGEP);
// It, else the default discipline; position kept.
std::uint32_t NumeroDisciplineDeDisciplineGEP(std::uint32_t disciplineGEP);
// A new discipline of that name (cut to 8) under 0x80590100.
bool CreerDiscipline(std::string_view nom);
// A new discipline for a GEP discipline, named by its label; false, the one
// linked already left current, when there is one. The GEP discipline is
// marked processed whatever the insertion gives.
bool CreerDisciplineDeDisciplineGEP(std::uint32_t disciplineGEP);

// Nom, the separator and Libelle; of a discipline (empty for no record).
std::string NomEtLibelleDisciplineCourante(std::string_view separateur);
std::string NomEtLibelleDiscipline(std::uint32_t numero, std::string_view separateur);
std::string TexteHSADisciplineCourante();
std::string TexteHeuresPostePRVDisciplineCourante();
std::string TexteHeuresPosteDisciplineCourante();
std::string TexteRestitutionMoyensDisciplineCourante();
std::string TexteNombrePosteDisciplineCourante();

// A default discipline, or one of the uses of MasqueUtilisee.
bool EstDisciplineUtilisee();
// False only for a discipline that EstDisciplineUtilisee says unused.
bool DisciplineUtilisee(std::uint32_t numero);
void SupprimerDisciplinesInutilisees();
// Each discipline's post hours: the sum of the services of its teachers.
void CalculerHeuresPosteDisciplines();
// After a GEP import: the unused disciplines deleted when every teacher but
// the default one has a discipline; then the post hours computed.
void NettoyerDisciplines();
// After every table of an old-format file before version 10 is read: each
// GEP discipline's place in its section becomes the record standing for it
// (0 when none).
void CorrigerReferencesDisciplines();

void Initialiser();
void Finaliser();

}  // namespace WinDiscipline
}  // namespace zem
