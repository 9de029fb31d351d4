#pragma once
// Walks of a resource and, as switches ask, of the resources linked to it: a
// course given to a class also occupies its parts, a course given to a group
// the classes and parts it is made of, a room may lie in a room group. Each
// resource visited is the current record of its table during its visit, and
// the visit action receives its visit record (TInfosRessourceParcourue, the
// whole year); the first action answering true stops the walk and is its
// answer. A part of class is visited once whatever the ways that lead to it.

#include <cstdint>

#include "model/resources/WinRessource.h"

namespace zem {

struct TListeNumeros;

namespace WinParcoursRessource {

// What the walk adds to the resource itself:
//   Membres: a group's components, a class's parts, the parts linked to a
//            part, the rooms and groups inside a room group;
//   Englobant: a part's class, a room's enclosing group;
//   Groupes: the groups having a class or a part as a component;
//   ArbreDeSalles: the whole tree of a room's outermost group.
struct TLiens {
  bool Membres = false;
  bool Englobant = false;
  bool Groupes = false;
  bool ArbreDeSalles = false;
};

// The current record of the genre's table and its linked resources.
bool ParcourirRessourcesLiees(TGenreRessource genre, const TActionVisite& action, void* donnees,
                              TLiens liens);
// The same from a record (false when it is not one), the table's position kept.
bool ParcourirRessourcesLieesDe(TGenreRessource genre, std::uint32_t numero,
                                const TActionVisite& action, void* donnees, TLiens liens);
// The classes (genre Classe) or parts (PartieDeClasse) of the current
// student, in record order, each visited without the parts' deduplication.
bool ParcourirRessourcesDeLEleveCourant(TGenreRessource genre, const TActionVisite& action,
                                        void* donnees);

// Visit actions (none stops the walk). Donnees: a week set, united with the
// visit's weeks; a 32-bit counter, counted; a sorted TListeNumeros, into
// which the visited number goes.
bool UnirSemainesVisite(TInfosRessourceParcourue& infos);
bool CompterVisite(TInfosRessourceParcourue& infos);
bool AjouterNumeroVisiteALaListe(TInfosRessourceParcourue& infos);

}  // namespace WinParcoursRessource
}  // namespace zem
