/*
 * Answers the weight engine's questions about the current base from the class, subject and
 * class-subject link tables, and passes weight changes back to them. Table reads go through a
 * shared current record, so the methods that read the links hold a guard on that table's position.
 * The free functions work on the base's preference record instead: they read its limits, store
 * changed ones, and combine them with the worked half-days into a weekly limit.
 */
#include "solver/base/PoidsDeLaBase.h"

#include <algorithm>
#include <array>

#include "model/UniteTable.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"

namespace zem {

namespace RCM = WinRelationClasseMatiere;

std::vector<std::uint32_t> TBasePoidsDeLaBase::ClassesParNom() const {
  std::vector<std::uint32_t> classes;
  const std::uint32_t parDefaut = WinClasse::NumeroClasseParDefaut();
  WinClasse::Unite().Parcourir(WinClasse::IndexNom, [&] {
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    // The default class is left out, so the list holds the other classes in name order. Returning
    // false lets the walk go on to the next record.
    if (n != parDefaut) classes.push_back(n);
    return false;
  });
  return classes;
}

std::string TBasePoidsDeLaBase::NomClasse(std::uint32_t classe) const {
  return WinClasse::Unite().Valeur(classe, &TClasse::Nom);
}

void TBasePoidsDeLaBase::PoidsHebdomadaire(std::uint32_t classe, std::int32_t& poids,
                                           bool& horsLimite) const {
  WinInfoPoids::TChargeHebdomadaire charge;
  WinInfoPoids::ChargeHebdomadaireClasse(classe, 2, charge);
  // The unsigned charge is capped before it is narrowed, so 3000000000 gives 2147483647 instead of
  // wrapping to a negative weight.
  poids = static_cast<std::int32_t>(std::min<std::uint64_t>(charge.Charge, 2147483647));
  horsLimite = charge.Surcharge;
}

std::vector<std::uint32_t> TBasePoidsDeLaBase::MatieresDeClasse(std::uint32_t classe) const {
  std::vector<std::uint32_t> matieres;
  TGardePosition garde(RCM::Unite());
  RCM::ParcourirMatieresDeLaClasse(classe, [&] {
    matieres.push_back(RCM::Unite().Tampon()->Matiere);
    return false;
  });
  // std::unique drops only neighbouring duplicates, hence the sort first: links to subjects 7, 3,
  // 7 give 3, 7. A class without links gives an empty list.
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  return matieres;
}

bool TBasePoidsDeLaBase::PoidsLien(std::uint32_t classe, std::uint32_t matiere,
                                   std::int32_t& poids) const {
  TGardePosition garde(RCM::Unite());
  // Without a link between the two, poids keeps the caller's value, so it may be read only after a
  // true result.
  if (!RCM::AllerALaRelationClasseMatiere(classe, matiere)) return false;
  poids = static_cast<std::int32_t>(RCM::Unite().Tampon()->Poids);
  return true;
}

void TBasePoidsDeLaBase::ModifierPoids(std::int32_t poids, const std::vector<std::uint32_t>& classes,
                                       const std::vector<std::uint32_t>& matieres) {
  // Weights outside 0 to 10 are dropped silently. The test has to precede the cast to unsigned
  // below, which would turn -1 into 4294967295.
  if (poids < 0 || poids > 10) return;
  const WinInfoPoids::TNumeros c(classes.begin(), classes.end());
  const WinInfoPoids::TNumeros m(matieres.begin(), matieres.end());
  WinInfoPoids::ModifierPoidsDesRelations(static_cast<std::uint32_t>(poids), c, m);
}

void TBasePoidsDeLaBase::DecrireMatiere(std::uint32_t matiere, std::string& code,
                                        std::string& libelle, std::int32_t& couleur,
                                        std::int32_t& rangCode, std::int32_t& rangLibelle) const {
  auto& u = WinMatiere::Unite();
  code = u.Valeur(matiere, &TMatiere::Code);
  libelle = u.Valeur(matiere, &TMatiere::Libelle);
  couleur = u.Valeur(matiere, &TMatiere::CouleurMatiere);
  // The ranks in the orders of the codes and of the labels, from 1.
  auto rang = [&](std::uint32_t index) {
    // The rank is found by counting records along the index up to the subject: with codes ANG,
    // FRA, MAT, the subject FRA gets 2. It stays 0 when the walk never meets the subject.
    std::int32_t r = 0, trouve = 0;
    u.Parcourir(index, [&] {
      ++r;
      if (u.NumeroCourant() != matiere) return false;
      trouve = r;
      return true;
    });
    return trouve;
  };
  rangCode = rang(WinMatiere::IndexCode);
  rangLibelle = rang(WinMatiere::IndexLibelleCode);
}

namespace PoidsDeLaBase {

TLimitesPoidsPedagogiques Limites() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  return {.PoidsMaxDemiJournee = p.PoidsMaxDemiJournee,
          .LimiteMatin = p.LimitePoidsMatin,
          .LimiteJournee = p.LimitePoidsJournee,
          .LimiteApresMidi = p.LimitePoidsApresMidi};
}

bool ModifierLimites(const TLimitesPoidsPedagogiques& l) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  // Equal limits return before anything is written, so saving unchanged settings does not mark the
  // base modified. PoidsMaxDemiJournee is neither compared nor stored here.
  if (p.LimitePoidsMatin == l.LimiteMatin && p.LimitePoidsJournee == l.LimiteJournee &&
      p.LimitePoidsApresMidi == l.LimiteApresMidi)
    return false;
  p.LimitePoidsMatin = l.LimiteMatin;
  p.LimitePoidsJournee = l.LimiteJournee;
  p.LimitePoidsApresMidi = l.LimiteApresMidi;
  WinFichier::SignalerBaseModifiee();
  return true;
}

std::int32_t LimiteSemaine() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  std::array<bool, 7> matins{}, apresMidis{};
  for (std::size_t d = 0; d < 7; ++d) {
    // The record's flags mark half-days that are not worked; they become booleans for all seven
    // days, while the grid's own number of days is passed separately.
    matins[d] = p.MatinsNonTravailles[d] != 0;
    apresMidis[d] = p.ApresMidisNonTravailles[d] != 0;
  }
  const int jours = WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours;
  return WinPoidsMa::CalculerLimiteSemaine(Limites(), jours, matins, apresMidis);
}

}  // namespace PoidsDeLaBase
}  // namespace zem
