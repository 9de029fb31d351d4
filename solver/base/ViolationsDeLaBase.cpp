#include "solver/base/ViolationsDeLaBase.h"

#include <vector>

#include "model/UniteTable.h"
#include "model/relations/WinRelationViolationCours.h"
#include "model/relations/WinViolation.h"
#include "solver/modele/Semaines.h"
#include "store/Xi.h"

namespace zem::ViolationsDeLaBase {

namespace {

// A base read from an older form asked for its violations to be found
// again; the next manager read from it takes the request.
bool& ReconstructionEnAttente() {
  static bool enAttente = false;
  return enAttente;
}

TCleViolationTable CleTable(const TCleViolation& c) {
  return {c.GenreRessource,
          c.Ressource,
          static_cast<std::uint8_t>(c.PremierJour),
          static_cast<std::uint8_t>(c.DernierJour),
          c.Plage,
          c.TypeContrainte,
          c.ContrainteMatiere};
}

TCleViolation CleModele(const TViolation& v) {
  TCleViolation c;
  c.GenreRessource = v.GenreRessource;
  c.Ressource = v.Ressource;
  c.PremierJour = v.PremierJour;
  c.DernierJour = v.DernierJour;
  c.Plage = v.Plage;
  c.TypeContrainte = v.TypeContrainte;
  c.ContrainteMatiere = v.ContrainteMatiere;
  return c;
}

bool Ecrire(const TGestionViolationsBase& g) {
  // Tables already empty are left untouched.
  if (WinViolation::Unite().Nombre() != 0 || WinRelationViolationCours::Unite().Nombre() != 0)
    WinViolation::SupprimerToutesLesViolations();
  if (!g.EstActive()) return true;
  WinViolation::CreerViolationParDefaut();
  if (WinViolation::NumeroViolationParDefaut() == 0) return false;
  for (const std::uint32_t numero : g.Violees()) {
    const TViolationModele& v = *g.Violation(numero);
    const std::uint8_t type = v.Cle.TypeContrainte;
    if (!WinViolation::CreerViolation(CleTable(v.Cle), Hebdo::EnDomaine(v.DomaineViole), v.DebutDP,
                                      v.LongueurDP))
      return false;
    const std::uint32_t enregistrement = WinViolation::Unite().NumeroCourant();
    std::array<TMesureViolationStockee, 52> mesures{};
    std::array<std::int32_t, 52> nombres{};
    for (std::size_t w = 1; w <= 52; ++w) {
      mesures[w - 1] = v.Mesures[w].EnOctets(type);
      nombres[w - 1] = v.NombresDeCours[w];
    }
    if (!WinViolation::ModifierMesuresViolationCourante(mesures) ||
        !WinViolation::ModifierNombresDeCoursViolationCourante(nombres))
      return false;
    for (const std::uint32_t r : v.Relations) {
      const TRelationViolationModele& rel = *g.Relation(r);
      TBlocContribution bloc;
      bloc.NumeroCompliceEsclave = rel.CompliceEsclave;
      bloc.NumeroPereCompliceEsclave = rel.PereCompliceEsclave;
      bloc.DomaineContribution = Hebdo::EnDomaine(rel.DomaineContribution);
      bloc.Mesure = rel.Mesure.EnOctets(type);
      if (!WinRelationViolationCours::CreerRelationViolationCours(
              rel.Cours, enregistrement, Hebdo::EnDomaine(rel.DomaineSiAbsent), bloc))
        return false;
    }
  }
  return true;
}

}  // namespace

bool BaseAvecViolations() { return WinViolation::NumeroViolationParDefaut() != 0; }

bool EcrireViolations(const TGestionViolationsBase& g) {
  TGardePosition gardeViolations(WinViolation::Unite());
  TGardePosition gardeRelations(WinRelationViolationCours::Unite());
  Xi::TJournal journal;
  if (Ecrire(g)) return true;
  journal.Annuler();
  return false;
}

void LireViolations(TGestionViolationsBase& g) {
  TGardePosition gardeViolations(WinViolation::Unite());
  TGardePosition gardeRelations(WinRelationViolationCours::Unite());
  g.Rouvrir(false);
  g.Vider();
  if (ReconstructionEnAttente()) {
    ReconstructionEnAttente() = false;
    g.DemanderReconstruction();
  }
  if (!BaseAvecViolations()) return;
  const TModelePlacement& m = g.Modele();
  const std::uint32_t defaut = WinViolation::NumeroViolationParDefaut();
  std::vector<std::uint32_t> violations;
  WinViolation::ParcourirViolations(WinViolation::IndexCle, [&] {
    const std::uint32_t n = WinViolation::Unite().NumeroCourant();
    if (n != defaut) violations.push_back(n);
    return false;
  });
  for (const std::uint32_t numero : violations) {
    if (!WinViolation::AllerALaViolation(numero)) continue;
    const TViolation v = *WinViolation::Unite().Tampon();
    const TCleViolation cle = CleModele(v);
    WinRelationViolationCours::ParcourirRelationsDeViolation(numero, [&] {
      const TRelationViolationCours& r = *WinRelationViolationCours::Unite().Tampon();
      if (!m.EstCours(r.NumeroCours) ||
          (r.NumeroCompliceEsclave != 0 && !m.EstCours(r.NumeroCompliceEsclave)))
        return false;
      TContributionViolation x;
      x.NumeroCompliceEsclave = r.NumeroCompliceEsclave;
      x.NumeroPereCompliceEsclave = r.NumeroPereCompliceEsclave;
      x.Semaines = Hebdo::DepuisDomaine(r.DomaineContribution);
      x.Mesure = TMesureViolation::DepuisOctets(v.TypeContrainte, r.Mesure);
      g.EnregistrerContribution(cle, v.DebutDP, v.LongueurDP, r.NumeroCours, r.NumeroCoursPere, x);
      return false;
    });
  }
  g.Rouvrir(true);
}

void Installer() {
  WinViolation::Services.DemanderReconstruction = [] { ReconstructionEnAttente() = true; };
}

void Retirer() {
  WinViolation::Services.DemanderReconstruction = nullptr;
  ReconstructionEnAttente() = false;
}

}  // namespace zem::ViolationsDeLaBase
