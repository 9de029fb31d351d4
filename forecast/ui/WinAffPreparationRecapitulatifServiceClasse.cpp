#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "forecast/model/WinRelationServicesPrevisionnels.h"
#include "forecast/model/WinServicePrevisionnel.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "ui/controls/noyau/VclDialogue.h"

namespace zem {

namespace {

namespace SP = WinServicePrevisionnel;

const Traduction::TTexte TextesRecapitulatifServices[] = {
    {"FicAffPreparationRecapitulatifServiceClasseSansNiveau", "Sans niveau"},
    {"WinAffPreparationServiceClasseConfirmerBasculement",
     "Ce service est aligné ou a un professeur : le désactiver le retire de son alignement. "
     "Confirmez-vous ?"},
};

// The classes of the level (0: without level), the default class aside, in
// name order.
std::vector<std::uint32_t> ClassesRecapitulees(std::uint32_t niveau) {
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  WinClasse::Unite().Parcourir(0, [&] {
    const TClasse& c = *WinClasse::Unite().Tampon();
    if (!WinClasse::EstClasseParDefaut() && c.Niveau == niveau)
      classes.emplace_back(std::string(c.Nom.vue()), WinClasse::Unite().NumeroCourant());
    return false;
  });
  std::sort(classes.begin(), classes.end());
  std::vector<std::uint32_t> v;
  for (const auto& c : classes) v.push_back(c.second);
  return v;
}

}  // namespace

TInfosAffichagePreparationRecapitulatifServiceClasse::
    TInfosAffichagePreparationRecapitulatifServiceClasse(std::uint32_t niveau)
    : filtre_(niveau) {
  Reconstruire();
}

void TInfosAffichagePreparationRecapitulatifServiceClasse::ChangerFiltre(std::uint32_t niveau) {
  filtre_ = niveau;
  Reconstruire();
}

void TInfosAffichagePreparationRecapitulatifServiceClasse::Reconstruire() {
  lignes_.clear();
  colonnes_.clear();
  cellules_.clear();
  using Cle = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t>;
  std::map<Cle, std::vector<std::pair<std::size_t, TCelluleRecapitulatif>>> parLigne;
  for (const std::uint32_t classe : ClassesRecapitulees(filtre_)) {
    TColonneRecapitulatif colonne{classe, 0};
    const std::size_t k = colonnes_.size();
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> vus;
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classe,
        [&] {
          const TServicePrevisionnel& s = *SP::Unite().Tampon();
          if (!s.EstPere) return false;
          const std::uint32_t occurrence = ++vus[{s.ModaliteDElection, s.Matiere}];
          TCelluleRecapitulatif c{SP::Unite().NumeroCourant(), s.DureeClasse, s.DureeDedoublee,
                                  s.DureeReduite, !s.Desactive};
          if (c.DureeClasse != 0) colonne.Drapeaux |= RecapClasse;
          if (c.DureeDedoublee != 0) colonne.Drapeaux |= RecapDedoublee;
          if (c.DureeReduite != 0) colonne.Drapeaux |= RecapReduite;
          parLigne[{s.ModaliteDElection, WinMatiere::RangMatiere(s.Matiere), s.Matiere, occurrence}]
              .emplace_back(k, c);
          return false;
        },
        false);
    colonnes_.push_back(colonne);
  }
  for (const auto& [cle, cellules] : parLigne) {
    lignes_.push_back({std::get<0>(cle), std::get<2>(cle), std::get<1>(cle), std::get<3>(cle)});
    std::vector<TCelluleRecapitulatif> ligne(colonnes_.size());
    for (const auto& [k, c] : cellules) ligne[k] = c;
    cellules_.push_back(std::move(ligne));
  }
}

const TCelluleRecapitulatif* TInfosAffichagePreparationRecapitulatifServiceClasse::Cellule(
    std::size_t ligne, std::size_t colonne) const {
  if (ligne >= cellules_.size() || colonne >= colonnes_.size()) return nullptr;
  const TCelluleRecapitulatif& c = cellules_[ligne][colonne];
  return c.Service != 0 ? &c : nullptr;
}

bool TInfosAffichagePreparationRecapitulatifServiceClasse::BasculerCellule(std::size_t ligne,
                                                                           std::size_t colonne) {
  const TCelluleRecapitulatif* c = Cellule(ligne, colonne);
  if (!c) return false;
  const std::uint32_t service = c->Service;
  const bool actif = c->Actif;
  if (actif && !WinAffPreparationRecapitulatifServiceClasse::ConfirmerBasculement(service))
    return false;
  bool fait = SP::AllerAuServicePrevisionnel(service) &&
              SP::ModifierDesactiveServicePrevisionnelCourant(actif);
  Reconstruire();
  return fait;
}

namespace WinAffPreparationRecapitulatifServiceClasse {

std::vector<std::pair<std::uint32_t, std::string>> EntreesNiveaux() {
  std::vector<std::pair<std::uint32_t, std::string>> entrees;
  // One class without level is enough to be shown: with a single one it
  // used to sit in no table.
  if (!ClassesRecapitulees(0).empty())
    entrees.emplace_back(0, Traduction::Traduire("FicAffPreparationRecapitulatifServiceClasseSansNiveau"));
  std::vector<std::pair<std::string, std::uint32_t>> niveaux;
  WinNiveau::Unite().Parcourir(0, [&] {
    const std::uint32_t n = WinNiveau::Unite().NumeroCourant();
    if (n != 0 && !ClassesRecapitulees(n).empty())
      niveaux.emplace_back(std::string(WinNiveau::Unite().Tampon()->Libelle.vue()), n);
    return false;
  });
  std::sort(niveaux.begin(), niveaux.end());
  for (const auto& [libelle, n] : niveaux) entrees.emplace_back(n, libelle);
  return entrees;
}

bool ConfirmerBasculement(std::uint32_t service) {
  bool aDemander = false;
  const auto regarder = [&](std::uint32_t n) {
    TServicePrevisionnel s{};
    if (SP::Unite().CopierArticle(n, &s) && (s.AlignementMatierePrevisionnel != 0 || s.Professeur != 0))
      aDemander = true;
  };
  regarder(service);
  WinRelationServicesPrevisionnels::ParcourirServicesFils(service, [&] {
    regarder(SP::Unite().NumeroCourant());
    return false;
  }, false);
  if (!aDemander) return true;
  return VclDialogue::AfficherMessage(
             true, Traduction::Traduire("WinAffPreparationServiceClasseConfirmerBasculement"), "",
             gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

std::string TexteModalite(std::uint8_t modalite) {
  static const char* const textes[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
  return modalite >= 1 && modalite <= 5 ? textes[modalite - 1] : "";
}

void Initialiser() { Traduction::AjouterTextes(TextesRecapitulatifServices); }

}  // namespace WinAffPreparationRecapitulatifServiceClasse
}  // namespace zem
