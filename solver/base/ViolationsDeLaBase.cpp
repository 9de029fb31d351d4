#include "solver/base/ViolationsDeLaBase.h"

#include <vector>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinCompactageCours.h"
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

std::uint32_t PereDuCours(std::uint32_t cours) {
  const std::uint32_t pere = WinCours::Unite().Valeur(cours, &TCours::CoursPere);
  return pere != 0 ? pere : cours;
}

}  // namespace

void TransfererViolations(std::uint32_t depuis, std::uint32_t vers) {
  namespace RVC = WinRelationViolationCours;
  if (depuis == 0 || vers == 0 || depuis == vers || RVC::Unite().Nombre() == 0) return;
  TGardePosition gardeRelations(RVC::Unite());
  std::vector<std::uint32_t> relations;
  RVC::ParcourirRelationsDeCours(depuis, [&] {
    relations.push_back(RVC::Unite().NumeroCourant());
    return false;
  });
  std::vector<std::uint32_t> aSupprimer;
  for (const std::uint32_t n : relations) {
    if (!RVC::AllerALaRelationViolationCours(n)) continue;
    const TRelationViolationCours r = *RVC::Unite().Tampon();
    // The place the old course holds in the relation: the contributor, or
    // the slave of the pair.
    const bool esclave = r.NumeroCours != depuis;
    std::uint32_t trouvee = 0;
    RVC::ParcourirRelationsDeViolation(r.NumeroViolation, [&] {
      const TRelationViolationCours& x = *RVC::Unite().Tampon();
      const bool meme = esclave ? x.NumeroCours == r.NumeroCours && x.NumeroCompliceEsclave == vers
                                : x.NumeroCours == vers &&
                                      x.NumeroCompliceEsclave == r.NumeroCompliceEsclave;
      if (meme) trouvee = RVC::Unite().NumeroCourant();
      return meme;
    });
    TRelationViolationCours gardee = r;
    if (trouvee != 0) {
      // The course absorbing the old one already contributes: one relation
      // with the weeks of both.
      if (!RVC::AllerALaRelationViolationCours(trouvee)) continue;
      gardee = *RVC::Unite().Tampon();
      gardee.DomaineContribution = Hebdo::EnDomaine(Hebdo::DepuisDomaine(gardee.DomaineContribution) |
                                                    Hebdo::DepuisDomaine(r.DomaineContribution));
      gardee.DomaineSiAbsent = Hebdo::EnDomaine(Hebdo::DepuisDomaine(gardee.DomaineSiAbsent) &
                                                Hebdo::DepuisDomaine(r.DomaineSiAbsent));
      aSupprimer.push_back(n);
    }
    if (esclave) {
      gardee.NumeroCompliceEsclave = vers;
      gardee.NumeroPereCompliceEsclave = PereDuCours(vers);
    } else {
      gardee.NumeroCours = vers;
      gardee.NumeroCoursPere = PereDuCours(vers);
    }
    RVC::ModifierRelationViolationCoursCourante(gardee);
  }
  for (const std::uint32_t n : aSupprimer) RVC::SupprimerRelationViolationCours(n, true);
}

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
  WinCompactageCours::Services.TransfererViolations = &TransfererViolations;
}

void Retirer() {
  WinViolation::Services.DemanderReconstruction = nullptr;
  WinCompactageCours::Services.TransfererViolations = nullptr;
  ReconstructionEnAttente() = false;
}

}  // namespace zem::ViolationsDeLaBase
