#pragma once
// The subjects relaxed per resource and constraint code (table
// RELATIONASSOUPLISSEMENTMATIERERESSOURCE): the subject rules of a class are
// relaxed only for the subjects the user ticked for that class and code,
// one record per tick.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationAssouplissementMatiereRessource {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint8_t TypeContrainte;
  std::uint8_t GenreRessource;
  std::uint32_t Ressource;  // in the table of its genre
  std::uint32_t Matiere;
};

namespace WinRelationAssouplissementMatiereRessource {

inline constexpr const char* NomTable = "RELATIONASSOUPLISSEMENTMATIERERESSOURCE";
inline constexpr std::uint8_t CodeTable = 0x7C;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (code, genre, resource, subject), unique.
inline constexpr std::uint32_t IndexCle = 3;
// The usage bits of a class and of a subject that a tick names.
inline constexpr int BitClasse = 7, BitMatiere = 11;

ZEM_ROUTINES_TABLE(TRelationAssouplissementMatiereRessource, RelationAssouplissement,
                   RelationsAssouplissement, ALaRelationAssouplissement, DeRelationsAssouplissement,
                   Courante, RelationAssouplissement);

// The tick of (code, genre, resource, subject) made current.
bool AllerALaRelationAssouplissement(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t matiere);
// The same question, the table's current record moved.
bool EstMatiereAssouplie(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                         std::uint32_t matiere);
// Some tick of the code; position kept.
bool ExisteAssouplissementPourType(std::uint8_t type);
// Refused when a non-zero resource is no record of its genre's table, the
// subject no subject, or the tick is there.
bool CreerRelationAssouplissement(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                                  std::uint32_t matiere);
// The table made to agree with the wanted state (the tick made or deleted,
// not forced); position kept.
void ModifierAssouplissementMatiere(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                                    std::uint32_t matiere, bool assouplie);

// ---- Walks (each record current; the first action that answers true stops)
bool ParcourirRelationsAssouplissementDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                                  const std::function<bool()>& action);
bool ParcourirRelationsAssouplissementDeMatiere(std::uint32_t matiere,
                                                const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationAssouplissementMatiereRessource
}  // namespace zem
