#pragma once
// Which user is connected, once the connection has identified one, and the
// re-creation of the users and groups stores.

#include <string_view>

namespace zem::NetUser {

// Whether a user is connected: set by the connection (WinConnexion); false
// until a user has been identified.
inline bool ConnexionEtablie = false;

// When a user is connected, the current user of the users store becomes the
// connected user (his code and supervisor byte); otherwise both are emptied.
void NoterUtilisateurConnecte();
// Sets the built-in users' default password, then re-creates the groups and
// users stores empty.
void RecreerTablesUtilisateurs(std::string_view motDePasseParDefaut);

void Initialiser();

}  // namespace zem::NetUser
