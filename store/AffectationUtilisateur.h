#pragma once
// The assignments of users to groups within a profile (at most one group per
// user and profile): a store that exists and is searched, and that nothing
// fills; and the questions about a user's group that go through it.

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

// Makes current the group of the current user in the profile: the
// administration group for the supervisor, whatever the profile.
bool AllerAuGroupeDeLUtilisateurCourant(std::uint32_t profil);
// The same for the user of that Ident (the users store's position kept);
// false when that user does not exist.
bool AllerAuGroupeDeLUtilisateur(std::uint32_t identUtilisateur, std::uint32_t profil);

void Initialiser();
void Finaliser();

}  // namespace AffectationUtilisateur

}  // namespace zem
