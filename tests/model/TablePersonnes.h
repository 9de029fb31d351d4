#pragma once
// Two small tables written on the frame for its tests only.
//
// PERSONNE: persons with a name (unique, case ignored), a civility (always
// one), a godparent (another person, or none), an age, an extraction flag
// and a working value that is never stored. Its one default record is the
// person without a name, which is never extracted and keeps the default
// civility. Deleting a person deletes its links and takes it from its
// godchildren.
//   Current file layout (32 bytes): Ident 0, Nom 4 (1 + 10), Civilite 16,
//   Parrain 20, Age 24, Extrait 28 (a boolean byte), 3 bytes not written.
//   Files before version 11 (24 bytes): Ident 0, Nom 4 (1 + 12: longer than
//   the record's), Civilite 20; no godparent, the age 18, not extracted.
//
// LIEN: links of a resource by genre (0 a person, 1 a civility; another
// genre names nothing and is refused), with an active flag and a duration
// in minutes.
//   Current layout (16 bytes): Ident 0, Ressource 4 (the Ident in the table
//   of the genre, which comes after it), Genre 8, Actif 9, 2 reserved bytes,
//   Duree 12.
//   Files before version 11 (12 bytes): Ident 0, Genre 4, Ressource 8;
//   active, an hour.
//   Old-format files before version 10 (12 bytes, no Ident): Ressource 0 (the
//   place of the record in the old section of its table), Genre 4, the
//   number of links the record stands for 8.

#include <cstdint>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem::tests {

struct TPersonne {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<10> Nom;
  std::uint32_t Civilite;
  std::uint32_t Parrain;
  std::int32_t Age;
  std::uint8_t Extrait;
  std::int32_t Calcul;  // working value
};

struct TLien {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Ressource;
  std::uint8_t Genre;
  bool Actif;
  std::int32_t Duree;
};

namespace Personnes {

inline constexpr std::uint8_t CodeTable = 0x7E;
// Field numbers of the setters (command codes 0x807E02nn).
inline constexpr std::uint8_t ChampNom = 2;
inline constexpr std::uint8_t ChampCivilite = 4;
inline constexpr std::uint8_t ChampParrain = 6;
inline constexpr std::uint8_t ChampAge = 8;
inline constexpr std::uint8_t ChampAgeListe = 9;
// Dump fields.
inline constexpr int DecrireNom = 3, DecrireCivilite = 4, DecrireParrain = 5, DecrireAge = 6,
                     DecrireExtrait = 7;
// Usage bits: godparent of a person, resource of a link.
inline constexpr int BitParrain = 1, BitLien = 2;

ZEM_ROUTINES_TABLE(TPersonne, Personne, Personnes, ALaPersonne, DePersonnes, Courante, Personne);
ZEM_CHAMP_TABLE(Nom, Personne, Courante);
ZEM_CHAMP_TABLE(Age, Personne, Courante);
ZEM_MODIFIER_TABLE(Nom, Personne, Courante, ChampNom);
ZEM_MODIFIER_TABLE(Age, Personne, Courante, ChampAge);
ZEM_MODIFIER_LISTE_TABLE(Age, Personnes, ChampAge);
ZEM_TEXTE_CHAMP_TABLE(Civilite, Personne, Courante, Reference);
ZEM_REFERENCE_TABLE(Civilite, Civilite, Personne, Personnes, Courante);
ZEM_REFERENCE_TABLE(Parrain, Parrain, Personne, Personnes, Courante);

// A person (position: the new record); 0 when refused.
std::uint32_t Creer(const char* nom, std::uint32_t civilite, std::uint32_t parrain = 0,
                    std::int32_t age = 0);
TPersonne Article(std::uint32_t numero);
// Number of times the old layout's per-record step ran.
inline int PassagesAncienneDisposition = 0;

}  // namespace Personnes

namespace Liens {

inline constexpr std::uint8_t CodeTable = 0x7D;
inline constexpr int DecrireRessource = 3, DecrireGenre = 4, DecrireActif = 5, DecrireDuree = 6;

ZEM_ROUTINES_TABLE(TLien, Lien, Liens, AuLien, DeLiens, Courant, Liens);
ZEM_TEXTE_CHAMP_TABLE(Actif, Lien, Courant, Booleen);
ZEM_TEXTE_CHAMP_TABLE(Duree, Lien, Courant, Duree);

// A link (position: the new record); 0 when refused.
std::uint32_t Creer(std::uint8_t genre, std::uint32_t ressource, bool actif = true,
                    std::int32_t duree = 0);
TLien Article(std::uint32_t numero);

}  // namespace Liens

// Declares the two tables in the current base.
void DeclarerTablesDeTest();

}  // namespace zem::tests
