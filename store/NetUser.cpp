/*
 * Copies the identity of the users store's current user into the connected-user variables, and
 * rebuilds the groups store, then the users store.
 */
#include "store/NetUser.h"

#include "store/GroupeUtilisateurs.h"
#include "store/Utilisateur.h"

namespace zem::NetUser {

void NoterUtilisateurConnecte() {
  // A raised flag without a current user counts as nobody connected, so no earlier supervisor byte
  // stays in force.
  if (ConnexionEtablie && Utilisateur::Utilisateurs) {
    Utilisateur::CodeUtilisateurConnecte = Utilisateur::Utilisateurs->Code;
    Utilisateur::SuperviseurConnecte = Utilisateur::Utilisateurs->Superviseur;
  } else {
    Utilisateur::CodeUtilisateurConnecte = "";
    Utilisateur::SuperviseurConnecte = 0;
  }
}

void RecreerTablesUtilisateurs(std::string_view motDePasseParDefaut) {
  Utilisateur::MotDePasseParDefaut = std::string(motDePasseParDefaut);
  GroupeUtilisateurs::CreerTableGroupes();
  Utilisateur::CreerTableUtilisateurs();
}

void Initialiser() { ConnexionEtablie = false; }

}  // namespace zem::NetUser
