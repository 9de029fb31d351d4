/*
 * Keeps the user-to-group assignments in an Xi store, made by Initialiser and dropped by
 * Finaliser, and finds a user's group within a profile. Affectations is both the current record
 * and the place where a search key is written, so a lookup saves and restores the position around
 * its work.
 */
#include "store/AffectationUtilisateur.h"

#include "store/Comparai.h"
#include "store/GroupeUtilisateurs.h"
#include "store/Xi.h"

namespace zem::AffectationUtilisateur {

bool AllerAuGroupeDe(std::uint32_t identUtilisateur, std::uint32_t profil) {
  if (!Affectations) return false;
  Xi::SauverPosition(Affectations);
  // The two fields of index 2 are filled in as the key to look for.
  Affectations->Profil = profil;
  Affectations->Utilisateur = identUtilisateur;
  Xi::Chercher(Affectations, 2);
  const bool trouve = Xi::Statut == Xi::StatutTrouve;
  // Copied while the found record is current, before the earlier one is brought back.
  const std::uint32_t groupe = trouve ? Affectations->Groupe : 0;
  Xi::RestaurerPosition(Affectations);
  return trouve && GroupeUtilisateurs::AllerAuGroupeDIdent(groupe);
}

void CreerTableAffectations() {
  // Dropping the old store first lets this be called again, leaving an empty one.
  DetruireTableAffectations();
  Xi::Creer(Affectations, 0, sizeof(TypeAffectationUtilisateur), 4);
  if (!Affectations) return;
  TypeAffectationUtilisateur* a = Affectations;
  Xi::DefinirIndex(a, 1, 1, true);
  Xi::DefinirSegment(a, 1, 1, &a->Ident, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(a, 2, 2, true);
  Xi::DefinirSegment(a, 2, 1, &a->Profil, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(a, 2, 2, &a->Utilisateur, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(a, 3, 1, false);
  Xi::DefinirSegment(a, 3, 1, &a->Groupe, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(a, 4, 1, false);
  Xi::DefinirSegment(a, 4, 1, &a->Utilisateur, 4, Comparai::ComparaisonCardinaux);
}

void DetruireTableAffectations() {
  Xi::Detruire(Affectations);
  Affectations = nullptr;
}

void Initialiser() { CreerTableAffectations(); }

void Finaliser() { DetruireTableAffectations(); }

}  // namespace zem::AffectationUtilisateur
