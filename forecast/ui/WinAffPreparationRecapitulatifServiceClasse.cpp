/*
 * Builds the table of father services for one level's classes and switches a cell's service on or
 * off. Reconstruire() walks the classes and sorts the cells through an ordered map before filling
 * the rows, so lignes_, colonnes_ and cellules_ share the same indexes. BasculerCellule() asks
 * through ConfirmerChangementActivation(), writes through ChangerActivationService(), then
 * rebuilds. The walks and changes work on the current record of the forecast service table, which
 * these functions move. Initialiser() registers the texts of the questions and of the level
 * chooser, so it has to run before either is shown.
 */
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

namespace SP = WinServicePrevisionnel;

// The keys are spelled again where the texts are asked for, so a key renamed here has to be
// renamed there too. Each warning exists in the singular and in the plural, and
// ConfirmerChangementActivation() picks the pair.
const Traduction::TTexte TextesRecapitulatifServices[] = {
    {"FicAffPreparationRecapitulatifServiceClasseSansNiveau", "Sans niveau"},
    {"FicServiceClassePRVAttentionServiceDansAlignement", "Service aligné"},
    {"FicServiceClassePRVAttentionServicesDansAlignement", "Services alignés"},
    {"FicServiceClassePRVEnDesactivantCeService",
     "En désactivant ce service, vous le retirez de son alignement avec les autres classes."},
    {"FicServiceClassePRVEnDesactivantCesServices",
     "En désactivant ces services, vous les retirez de leurs alignements avec les autres classes."},
    {"FicServiceClassePRVAttentionServiceAvecProfesseur", "Service avec professeur"},
    {"FicServiceClassePRVAttentionServicesAvecProfesseur", "Services avec professeurs"},
    {"FicServiceClassePRVEnDesactivantCeServiceEnleverProf",
     "En désactivant ce service, vous lui enlevez son ou ses professeurs."},
    {"FicServiceClassePRVEnDesactivantCesServicesEnleverProf",
     "En désactivant ces services, vous leur enlevez leurs professeurs."},
    {"FicServiceClassePRVConfirmezVousDesactivationDuService",
     "Confirmez-vous la désactivation du service ?"},
    {"FicServiceClassePRVConfirmezVousDesactivationDesServices",
     "Confirmez-vous la désactivation des services ?"},
};

// The classes of the level (0: without level), the default class aside, in
// name order.
std::vector<std::uint32_t> ClassesRecapitulees(std::uint32_t niveau) {
  // Name and number are paired so that the sort goes by name, then by number between two classes
  // of the same name; the order of the columns is therefore the same at each rebuild.
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  // Returning false lets the walk go on to the next class; EstClasseParDefaut() takes no argument
  // and is asked about the class the walk stands on.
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
  // The key's order is the order of the rows: election mode, subject rank, subject number,
  // occurrence. The subject number keeps two subjects of equal rank on separate rows.
  std::map<Cle, std::vector<std::pair<std::size_t, TCelluleRecapitulatif>>> parLigne;
  for (const std::uint32_t classe : ClassesRecapitulees(filtre_)) {
    TColonneRecapitulatif colonne{classe, 0};
    // The column's index is taken before the column is added at the end of the loop; the cells
    // gathered meanwhile refer to it.
    const std::size_t k = colonnes_.size();
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> vus;
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classe,
        [&] {
          const TServicePrevisionnel& s = *SP::Unite().Tampon();
          if (!s.EstPere) return false;
          // Counts from 1 within one class. If class A has two fathers in the same subject and
          // mode and class B has one, the row of occurrence 1 has a cell in both columns, that of
          // occurrence 2 only in A's.
          const std::uint32_t occurrence = ++vus[{s.ModaliteDElection, s.Matiere}];
          TCelluleRecapitulatif c{SP::Unite().NumeroCourant(), s.DureeClasse, s.DureeDedoublee,
                                  s.DureeReduite, !s.Desactive};
          // Flags add up over all the fathers of the class, switched off ones included: whole
          // class minutes in one service and reduced minutes in another give 1 | 4 = 5.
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
  // Runs once all the columns are known, since each row is sized to their number. Cells not filled
  // keep Service 0, which Cellule() reports as null.
  for (const auto& [cle, cellules] : parLigne) {
    // The fields are filled by position, and the struct has the subject before its rank while the
    // key has the rank first, hence elements 2 then 1.
    lignes_.push_back({std::get<0>(cle), std::get<2>(cle), std::get<1>(cle), std::get<3>(cle)});
    std::vector<TCelluleRecapitulatif> ligne(colonnes_.size());
    for (const auto& [k, c] : cellules) ligne[k] = c;
    cellules_.push_back(std::move(ligne));
  }
}

// The pointer goes into cellules_ and is dead after the next Reconstruire(). An index past the end
// gives null, like an empty cell.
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
  // Service and state are copied out of the cell now, because the rebuild below destroys it.
  const std::uint32_t service = c->Service;
  const bool desactive = !c->Actif;
  if (!WinAffPreparationServiceClasse::ConfirmerChangementActivation({service}, desactive))
    return false;
  const bool fait = WinAffPreparationServiceClasse::ChangerActivationService(service, desactive);
  Reconstruire();
  return fait;
}

namespace WinAffPreparationRecapitulatifServiceClasse {

// The entry of level 0 is added before the sorted levels and stays out of the sort, so it comes
// first whatever the labels. Each level costs a full walk of the classes.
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

// Modes outside 1 to 5 give an empty text, so 0 never reaches index -1.
std::string TexteModalite(std::uint8_t modalite) {
  static const char* const textes[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
  return modalite >= 1 && modalite <= 5 ? textes[modalite - 1] : "";
}

// Returns a reference to the one stored value: assigning to the call changes the level for every
// caller.
std::uint32_t& NiveauCourant() {
  static std::uint32_t niveau = 0;
  return niveau;
}

// An empty list, several formations or a formation that is not found leave the level as it is.
void SuivreFormationsAffichees(const std::vector<std::uint32_t>& mefs) {
  if (mefs.size() != 1) return;
  if (const TMEF* m = WinMEF::Unite().Vue().Si(mefs.front())) NiveauCourant() = m->Niveau;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesRecapitulatifServices);
  NiveauCourant() = 0;
}

}  // namespace WinAffPreparationRecapitulatifServiceClasse

namespace WinAffPreparationServiceClasse {

// `etat` is the flag the services have now, not the one wanted: false means they are about to be
// switched off. Services that can't be reached, are sons or are in the other state don't count.
bool ConfirmerChangementActivation(const std::vector<std::uint32_t>& services, bool etat) {
  bool concerne = false;
  // Services sharing their alignment with others, services alone in theirs
  // (whose teachers go with it).
  std::size_t partages = 0, seuls = 0;
  for (const std::uint32_t n : services) {
    if (!SP::AllerAuServicePrevisionnel(n)) continue;
    const TServicePrevisionnel& s = *SP::Unite().Tampon();
    if (!s.EstPere || s.Desactive != etat) continue;
    concerne = true;
    if (etat) continue;  // switched on again: nothing is lost
    bool seul = false;
    if (!SP::EstAligneServicePrevisionnelCourant(seul)) continue;
    // `seul` is set by the call above for the service just reached: alone in its alignment or
    // sharing it.
    ++(seul ? seuls : partages);
  }
  if (!concerne) return false;
  if (partages == 0 && seuls == 0) return true;
  // The wording follows the length of the list received, not the number of services counted.
  const bool un = services.size() == 1;
  const char* titre;
  const char* texte;
  // One shared alignment is enough for the alignment warning: with 1 shared and 2 alone, the
  // teachers' warning is not shown.
  if (partages != 0) {
    titre = un ? "FicServiceClassePRVAttentionServiceDansAlignement"
               : "FicServiceClassePRVAttentionServicesDansAlignement";
    texte = un ? "FicServiceClassePRVEnDesactivantCeService"
               : "FicServiceClassePRVEnDesactivantCesServices";
  } else {
    titre = un ? "FicServiceClassePRVAttentionServiceAvecProfesseur"
               : "FicServiceClassePRVAttentionServicesAvecProfesseur";
    texte = un ? "FicServiceClassePRVEnDesactivantCeServiceEnleverProf"
               : "FicServiceClassePRVEnDesactivantCesServicesEnleverProf";
  }
  const std::string question =
      Traduction::Traduire(texte) + "\r\n" +
      Traduction::Traduire(un ? "FicServiceClassePRVConfirmezVousDesactivationDuService"
                              : "FicServiceClassePRVConfirmezVousDesactivationDesServices");
  return VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer, question,
                                      Traduction::Traduire(titre), gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

bool ChangerActivationService(std::uint32_t service, bool etat) {
  // The current service is noted before the move and taken back at the end; 0 means there was none
  // to return to.
  const std::uint32_t courant = SP::Unite().Handle() ? SP::Unite().NumeroCourant() : 0;
  bool fait = false;
  if (SP::AllerAuServicePrevisionnel(service)) {
    const TServicePrevisionnel& s = *SP::Unite().Tampon();
    // The state is checked again on the record itself, so a service already switched makes no
    // second change and gives false.
    if (s.EstPere && s.Desactive == etat)
      fait = SP::ModifierDesactiveServicePrevisionnelCourant(!etat);
  }
  if (courant != 0) SP::Unite().AllerA(courant);
  return fait;
}

}  // namespace WinAffPreparationServiceClasse
}  // namespace zem
