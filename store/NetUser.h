#pragma once
// Which user is connected, once the connection has identified one, and the
// re-creation of the users and groups stores.

#include <functional>
#include <string_view>

namespace zem::NetUser {

// Whether a user is connected: answered by the connection dialog, which
// installs it (none: nobody is connected).
inline std::function<bool()> ConnexionEtablie;

// When a user is connected, the current user of the users store becomes the
// connected user (his code and supervisor byte); otherwise both are emptied.
void NoterUtilisateurConnecte();
// Sets the built-in users' default password, then re-creates the groups and
// users stores empty.
void RecreerTablesUtilisateurs(std::string_view motDePasseParDefaut);

}  // namespace zem::NetUser
