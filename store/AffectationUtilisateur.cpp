#include "store/AffectationUtilisateur.h"

#include "store/Comparai.h"
#include "store/GroupeUtilisateurs.h"
#include "store/Utilisateur.h"
#include "store/Xi.h"

namespace zem::AffectationUtilisateur {

namespace {

// The group of a user (by Ident) in a profile, the assignments' position kept.
bool AllerAuGroupeDe(std::uint32_t identUtilisateur, std::uint32_t profil) {
  if (!Affectations) return false;
  Xi::SauverPosition(Affectations);
  Affectations->Profil = profil;
  Affectations->Utilisateur = identUtilisateur;
  Xi::Chercher(Affectations, 2);
  const bool trouve = Xi::Statut == Xi::StatutTrouve;
  const std::uint32_t groupe = trouve ? Affectations->Groupe : 0;
  Xi::RestaurerPosition(Affectations);
  return trouve && GroupeUtilisateurs::AllerAuGroupeDIdent(groupe);
}

}  // namespace

void CreerTableAffectations() {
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

bool AllerAuGroupeDeLUtilisateurCourant(std::uint32_t profil) {
  if (Utilisateur::EstSuperviseurCourant())
    return GroupeUtilisateurs::AllerAuGroupeDeNom(GroupeUtilisateurs::NomGroupeAdministration);
  if (!Utilisateur::Utilisateurs) return false;
  return AllerAuGroupeDe(Utilisateur::Utilisateurs->Ident, profil);
}

bool AllerAuGroupeDeLUtilisateur(std::uint32_t identUtilisateur, std::uint32_t profil) {
  TypeUtilisateur* u = Utilisateur::Utilisateurs;
  if (!u) return false;
  Xi::SauverPosition(u);
  bool resultat = false;
  if (Utilisateur::AllerAUtilisateurDIdent(identUtilisateur))
    resultat = AllerAuGroupeDeLUtilisateurCourant(profil);
  Xi::RestaurerPosition(u);
  return resultat;
}

void Initialiser() { CreerTableAffectations(); }

void Finaliser() { DetruireTableAffectations(); }

}  // namespace zem::AffectationUtilisateur
