#pragma once
// The components of groups (table RELATIONGROUPECOMPOSANTE): one record per
// (group, component), a component being a class (genre 2, in CLASSE) or a
// part of a class (genre 3, in PARTIEDECLASSE). The components decide which
// resources a group meets (a group meets each of its components, and the
// parts linked to a part it holds), its classes in the lists, and the groups
// that match a course's classes and parts. The records go with their group
// or their component; a private establishment built from STS-Web brings a
// group's contract in step after each change of its components.
//
// The genre of a record chooses the table of its component in one place
// (GenreComposante: 2 or 3): a record of another genre is refused when read
// or merged, and reported by the check.
//
//   File record (16 bytes): Ident 0, Ident of Groupe 4, Ident of the
//   component in the table of its genre 8, GenreComposante 12.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/resources/WinRessource.h"

namespace zem {

struct TListeNumeros;

struct TRelationGroupeComposante {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Groupe;
  std::uint32_t Composante;
  std::uint8_t GenreComposante;  // 2 class, 3 part of a class
};

namespace WinRelationGroupeComposante {

inline constexpr const char* NomTable = "RELATIONGROUPECOMPOSANTE";
inline constexpr std::uint8_t CodeTable = 0x1C;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint8_t GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3;
// Indexes: 3 (Groupe, GenreComposante, Composante) unique: a group's
// classes, then its parts; 4 (GenreComposante, Composante, Groupe).
inline constexpr std::uint32_t IndexGroupe = 3, IndexComposante = 4;
inline constexpr int DecrireGroupe = 3, DecrireComposante = 4, DecrireGenreComposante = 5;

// The table of a genre, as the reference to the component declares it: 0
// classes, 1 parts, -1 none (any other genre).
int TableDuGenre(std::uint8_t genre);

// The common pattern: DeclarerTableRelationGroupeComposante,
// InsererRelationGroupeComposanteCourante, SupprimerRelationGroupeComposanteCourante
// (force changes nothing), NombreDeRelationsGroupeComposante,
// VerifierRelationGroupeComposanteCourante (the group, then the component),
// VerifierTableRelationGroupeComposante, DecrireRelationGroupeComposanteCourante,
// FusionnerRelationsGroupeComposante...
ZEM_ROUTINES_TABLE(TRelationGroupeComposante, RelationGroupeComposante, RelationsGroupeComposante,
                   ALaRelationGroupeComposante, DeRelationsGroupeComposante, Courante,
                   RelationsGroupeComposante);
ZEM_CHAMP_TABLE(Groupe, RelationGroupeComposante, Courante);
ZEM_CHAMP_TABLE(Composante, RelationGroupeComposante, Courante);
ZEM_CHAMP_TABLE(GenreComposante, RelationGroupeComposante, Courante);
ZEM_REFERENCE_TABLE(Groupe, Groupe, RelationGroupeComposante, RelationsGroupeComposante, Courante);

// A component of a group (current when made): refused, nothing pushed,
// unless the group is a group other than the default one and the component
// a class (genre 2) or a part (genre 3) other than the default one; false
// when the group has it already.
bool CreerRelationGroupeComposante(std::uint32_t groupe, std::uint32_t composante,
                                   std::uint8_t genre);
bool AllerALaRelationGroupeComposante(std::uint32_t groupe, std::uint32_t composante,
                                      std::uint8_t genre);
bool AllerALaRelationDeLaComposante(std::uint32_t composante, std::uint8_t genre,
                                    std::uint32_t groupe);
// Position kept.
bool ExisteComposanteDuGroupe(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante);
bool EstComposanteDUnGroupe(std::uint8_t genre, std::uint32_t composante);
std::uint32_t NombreDeComposantesDuGroupe(std::uint32_t groupe);
std::uint32_t NombreDeComposantesDuGroupeCourant();
std::uint32_t NombreDeClassesDuGroupe(std::uint32_t groupe);
std::uint32_t NombreDeClassesDuGroupeCourant();

// The group shares students with the resource: a class among its
// components; a part among them, or one of the parts linked to it, or its
// class; for a class, also any of its parts so.
bool GroupeContientRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe);
// Every component of the group is among these classes and parts (sorted).
bool ComposantesDuGroupeIncluses(const std::vector<std::uint32_t>& classes,
                                 const std::vector<std::uint32_t>& parties, std::uint32_t groupe);
// The groups whose components are exactly these classes and parts (sorted),
// added to a sorted list.
void ChercherGroupesDeComposantes(const std::vector<std::uint32_t>& classes,
                                  const std::vector<std::uint32_t>& parties, TListeNumeros& liste);
// The groups whose components are exactly the classes and parts of a
// course over the weeks; true when there is one.
bool ChercherGroupesDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            TListeNumeros& liste);
// The current group's components are exactly the classes and parts of the
// course over the whole year.
bool EstGroupeDuCours(std::uint32_t cours);

// Walks (positions of every table touched kept; the action may delete the
// record it visits):
// - the components of a group, classes then parts, each in ascending number,
//   made current in its table and given with its genre;
bool ParcourirComposantesDuGroupe(
    std::uint32_t groupe,
    const std::function<bool(std::uint8_t genre, std::uint32_t numero)>& action);
bool ParcourirComposantesDuGroupeCourant(
    const std::function<bool(std::uint8_t genre, std::uint32_t numero)>& action);
// - the groups of a class (2) or part (3), ascending, each made current;
bool ParcourirGroupesDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                    const std::function<bool()>& action);
bool ParcourirGroupesDeLaComposanteCourante(std::uint8_t genre,
                                            const std::function<bool()>& action);
// - the classes a group reaches (its classes and the classes of its parts),
//   each once, ascending, made current.
bool ParcourirClassesDuGroupe(std::uint32_t groupe, const std::function<bool()>& action);
bool ParcourirClassesDuGroupeCourant(const std::function<bool()>& action);

// Walk actions on a sorted list (they answer false): the current link's
// number; the groups of a component, or their ranks in the groups' name
// order.
bool AjouterRelationCouranteALaListe(TListeNumeros& liste);
bool AjouterGroupesDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                  TListeNumeros& liste);
bool AjouterRangsGroupesDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                       TListeNumeros& liste);

// The calendar of a class, of a part (its class's), of a group (its first
// class's, else its first part's), 0 for none.
std::uint32_t CalendrierDeRessource(std::uint8_t genre, std::uint32_t numero);

// The classes and the parts linked to a course during the weeks (sorted,
// each once); false when the number is no course.
bool ClassesEtPartiesDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             std::vector<std::uint32_t>& classes,
                             std::vector<std::uint32_t>& parties);

// What the resource layer asks by genre: the components of the current
// group with their genre; whether a group has that class or part as a
// component; the groups having the current class or part as a component.
bool ParcourirComposantesDuGroupeCourantParGenre(
    const std::function<bool(TGenreRessource genre)>& action);
bool ExisteComposanteDuGroupe(std::uint32_t groupe, TGenreRessource genre, std::uint32_t numero);
bool ParcourirGroupesDeLaComposanteCourante(TGenreRessource genre,
                                            const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationGroupeComposante
}  // namespace zem
