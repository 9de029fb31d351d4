#pragma once
// The assignments of users to groups within a profile (at most one group per
// user and profile): a store that exists and is searched, and that nothing
// fills. The questions about the current user's group, which need the users
// store too, are the users unit's.

#include <cstdint>

namespace zem {

struct TypeAffectationUtilisateur {
  std::uint32_t Ident;
  std::uint32_t Profil;       // Ident of a profile
  std::uint32_t Groupe;       // Ident of a group
  std::uint32_t Utilisateur;  // Ident of a user
};

namespace AffectationUtilisateur {

inline TypeAffectationUtilisateur* Affectations = nullptr;

// Indexes: 1 Ident (unique), 2 (Profil, Utilisateur) unique, 3 Groupe, 4 Utilisateur.
void CreerTableAffectations();
void DetruireTableAffectations();

// Makes current the group assigned to the user of that Ident in the profile
// (the assignments' position kept); false when he has none.
bool AllerAuGroupeDe(std::uint32_t identUtilisateur, std::uint32_t profil);

void Initialiser();
void Finaliser();

}  // namespace AffectationUtilisateur

}  // namespace zem
