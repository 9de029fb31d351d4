#pragma once
// The priorities of a room group (table PRIORITERESSOURCEGROUPEDESALLES):
// each room of several occurrences keeps two ordered lists, the teachers and
// the classes whose courses use it, one record per (group, resource) with
// its place in the list of its genre. The lists are rebuilt from the
// courses when courses or rooms change, keeping the order the user gave and
// appending the newcomers; the user reorders them on the room-group screen.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TPrioriteRessourceGroupeDeSalles {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t GroupeDeSalles;  // a room (SALLE) of several occurrences
  std::uint32_t Ressource;       // in the table of its genre
  std::uint8_t GenreRessource;   // 0 teacher, 2 class
  std::uint32_t Priorite;        // its place in the group's list of its genre
};

namespace WinPrioriteRessourceGroupeDeSalles {

inline constexpr const char* NomTable = "PRIORITERESSOURCEGROUPEDESALLES";
inline constexpr std::uint8_t CodeTable = 0x7D;
inline constexpr std::uint32_t TailleFichier = 20;
// Index 3: (group, genre, resource), unique; 4: (group, genre, priority).
inline constexpr std::uint32_t IndexRessource = 3;
inline constexpr std::uint32_t IndexPriorite = 4;
inline constexpr std::uint8_t ChampPriorite = 0x00;
inline constexpr std::uint8_t GenreProfesseur = 0, GenreClasse = 2;

// The common pattern under the short name Priorite: DeclarerTablePriorite
// (DeclarerTablePriorites), InitialiserPriorite, CreerPrioritesParDefaut
// (creates nothing), InsererPrioriteCourante, SupprimerPrioriteCourante,
// SupprimerPriorites, AppliquerAuxPriorites, ParcourirPriorites,
// VerifierPrioriteCourante, VerifierTablePriorite, DecrirePrioriteCourante,
// FusionnerPriorites...
ZEM_ROUTINES_TABLE(TPrioriteRessourceGroupeDeSalles, Priorite, Priorites, ALaPriorite, DePriorites,
                   Courante, Priorites);
inline void DeclarerTablePriorites() { DeclarerTablePriorite(); }
ZEM_CHAMP_TABLE(GroupeDeSalles, Priorite, Courante);
ZEM_CHAMP_TABLE(Ressource, Priorite, Courante);
ZEM_CHAMP_TABLE(GenreRessource, Priorite, Courante);
ZEM_CHAMP_TABLE(Priorite, Priorite, Courante);
// ModifierPrioriteCourante: refused on a default record.
inline bool ModifierPrioriteCourante(std::uint32_t priorite) {
  return Unite().Modifier(ChampPriorite, priorite);
}

// The record of (group, genre, resource) made current.
bool AllerALaPriorite(std::uint32_t groupe, std::uint8_t genre, std::uint32_t ressource);
// Refused when a non-zero group is no room, a non-zero resource no record of
// its genre's table, or the group already lists the resource.
bool CreerPriorite(std::uint32_t groupe, std::uint32_t ressource, std::uint8_t genre,
                   std::uint32_t priorite);

// Rebuilds the two lists of a group from the courses that use it, keeping
// the order already given; the lists given (teachers, classes; nil for none)
// receive in that order the resources of the courses that count for them
// (in the displayed period, extracted when asked, during W).
void MettreAJourPrioritesDuGroupe(std::uint32_t groupe, TListeNumeros* professeurs,
                                  TListeNumeros* classes, const TypeDomaineHebdomadaire& w,
                                  bool extraitsSeulement);
void MettreAJourPrioritesDuGroupeCourant();
// The course tables call it after a course's resource changes: nothing to do.
void SignalerChangementRessourceCours(std::uint32_t cours, std::uint8_t genre,
                                      std::uint32_t ancienneRessource, std::uint32_t salle);

// ---- Walks (record numbers collected first; each record current)
bool ParcourirPrioritesDuGroupe(std::uint32_t groupe, const std::function<bool(void*)>& action,
                                void* donnees);
bool ParcourirPrioritesDuGroupeCourant(const std::function<bool(void*)>& action, void* donnees);
bool ParcourirPrioritesDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                     const std::function<bool(void*)>& action, void* donnees);
bool ParcourirPrioritesDeLaRessourceCourante(std::uint8_t genre,
                                             const std::function<bool(void*)>& action,
                                             void* donnees);
// The list of a group for a genre, in priority order.
std::vector<std::uint32_t> RessourcesDuGroupe(std::uint32_t groupe, std::uint8_t genre);

// Walk actions.
bool SupprimerPrioriteCouranteAction(void* donnees);  // never stops
bool SupprimerPrioriteCouranteResultat(void* donnees);
// Donnees: a std::vector<std::uint32_t> of rooms; the visited room is added
// when it is a room group.
bool AjouterGroupeDeSallesAction(std::uint8_t genre, std::uint32_t numero, void* donnees);

// ---- Checks (the group, then the resource when the group passed)
bool VerifierGroupePrioriteCourante(bool corriger, bool signaler);
bool VerifierRessourcePrioriteCourante(bool corriger, bool signaler);

// The lists of a group rebuilt over the whole year once its courses or its
// rooms changed (a course deleted, a room become a group); deleted when the
// group becomes a simple room.
void CalculerPrioritesDuGroupe(std::uint32_t groupe);
void SupprimerPrioritesDuGroupe(std::uint32_t groupe);

void Initialiser();
void Finaliser();

}  // namespace WinPrioriteRessourceGroupeDeSalles
}  // namespace zem
