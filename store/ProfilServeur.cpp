/*
 * Builds and destroys the store behind the shared pointer Profils: creation destroys the former
 * store before making a new one, so Initialiser may be called again, and Finaliser leaves the
 * pointer null.
 */
#include "store/ProfilServeur.h"

#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::ProfilServeur {

void CreerTableProfils() {
  DetruireTableProfils();
  Xi::Creer(Profils, 0, sizeof(TypeProfilServeur), 4);
  // Without a store there is no record whose field addresses the segment calls below could be
  // given.
  if (!Profils) return;
  TypeProfilServeur* p = Profils;
  Xi::DefinirIndex(p, 1, 1, true);
  Xi::DefinirSegment(p, 1, 1, &p->Nom, 33, Comparai::ComparaisonString);
  Xi::DefinirIndex(p, 2, 1, true);
  Xi::DefinirSegment(p, 2, 1, &p->Ident, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(p, 3, 1, true);
  Xi::DefinirSegment(p, 3, 1, &p->NomCourt, 31, Comparai::ComparaisonString);
  Xi::DefinirIndex(p, 4, 2, false);
  Xi::DefinirSegment(p, 4, 1, &p->Indicateur2, 1, Comparai::ComparaisonBooleensInverses);
  Xi::DefinirSegment(p, 4, 2, &p->Indicateur1, 1, Comparai::ComparaisonBooleensInverses);
}

void DetruireTableProfils() {
  Xi::Detruire(Profils);
  Profils = nullptr;
}

void Initialiser() {
  ProfilCourant = 0;
  CreerTableProfils();
}

void Finaliser() { DetruireTableProfils(); }

}  // namespace zem::ProfilServeur
