/*
 * Gives the current base slot its TNetBase, hooks it to the program and runs the steps that other
 * subsystems register. Most base hooks end in ExecuterEtapes, which goes through one process-wide
 * registry sorted by rank and fits a moment's own part between the negative ranks and the others.
 * Creating the tables again thus leads through InitialiserDonnees to the allocation of the working
 * data, and destroying them leads through PreparerLecture to its release. The optional services
 * are looked up when a hook runs, not when the base is created, so one installed later still takes
 * effect.
 */
#include "store/WinBase.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Version.h"
#include "store/OctetsFichier.h"
#include "store/Stockage.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinBase {

namespace {

// A step is identified by its moment and name together; the rank only orders it.
struct TEtapeEnregistree {
  TMomentBase Moment;
  std::int32_t Rang;
  std::string Nom;
  TEtapeBase Etape;
};

// A local static, so a step can be registered during static initialisation, whatever the order in
// which units are initialised.
std::vector<TEtapeEnregistree>& Etapes() {
  static std::vector<TEtapeEnregistree> etapes;
  return etapes;
}

// The statuses saved with the positions of the tables.
std::unique_ptr<TPile>& PileStatuts() {
  // One stack serves all base slots, so saves and restores must nest, the last saved being the
  // first restored.
  static std::unique_ptr<TPile> pile;
  return pile;
}

}  // namespace

void EcrireVersionEntete(std::span<std::uint8_t, NetBase::TailleEntete> entete,
                         const TypeVersion& v) {
  // The name starts at byte 0 and must end before byte 256, where four 32-bit numbers follow, up
  // to byte 271.
  OctetsFichier::EcrireTexte(entete.data(), v.Nom);
  OctetsFichier::Ecrire32(entete.data() + 256, v.Version);
  OctetsFichier::Ecrire32(entete.data() + 260, v.SousVersion);
  OctetsFichier::Ecrire32(entete.data() + 264, v.Release);
  OctetsFichier::Ecrire32(entete.data() + 268, v.SousRelease);
}

namespace {

// The program's version record, stamped into the header of a new file.
void RemplirEnteteParDefaut(std::span<std::uint8_t, NetBase::TailleEntete> entete) {
  // A copy, so the provider can change the record without touching the program's own.
  TypeVersion v = Version::VersionProgramme;
  if (Version::Services.FournisseurVersion) Version::Services.FournisseurVersion(v);
  EcrireVersionEntete(entete, v);
}

bool EnModification() { return !Services.ModeModification || Services.ModeModification(); }

void InstallerEcrivain(TNetBase& base) {
  // In consultation the writer is cleared, which also removes one set earlier in modification
  // mode. With no service installed, the writer reports success and writes nothing.
  if (EnModification())
    base.EcrivainDonnees = [](TFluxFichier& flux, std::int32_t limite) {
      return !Services.EcrireInfosBase || Services.EcrireInfosBase(flux, limite);
    };
  else
    base.EcrivainDonnees = nullptr;
}

}  // namespace

void AjouterEtape(TMomentBase moment, std::int32_t rang, const std::string& nom, TEtapeBase etape) {
  // Keeps the pair of moment and name unique. A step registered again loses its old place and goes
  // behind those of equal rank.
  RetirerEtape(moment, nom);
  auto& etapes = Etapes();
  // Kept in rank order, a new step after those of the same rank.
  const auto position =
      std::upper_bound(etapes.begin(), etapes.end(), rang,
                       [](std::int32_t r, const TEtapeEnregistree& e) { return r < e.Rang; });
  // Moments are mixed in the list: with ranks -1, 0, 0, 5, a new rank 0 goes in just before the 5.
  // ExecuterEtapes relies on this order.
  etapes.insert(position, {moment, rang, nom, std::move(etape)});
}

bool RetirerEtape(TMomentBase moment, const std::string& nom) {
  auto& etapes = Etapes();
  const auto it = std::find_if(etapes.begin(), etapes.end(), [&](const TEtapeEnregistree& e) {
    return e.Moment == moment && e.Nom == nom;
  });
  if (it == etapes.end()) return false;
  etapes.erase(it);
  return true;
}

bool ExecuterEtapes(TMomentBase moment, bool option, const std::function<void()>& partPropre) {
  // A copy: a step may register or remove steps.
  const std::vector<TEtapeEnregistree> etapes = Etapes();
  // Read once, so every step gets the same number even if one of them changes the current base.
  const std::int32_t base = NetBase::BaseCourante;
  bool resultat = true;
  bool partFaite = false;
  for (const TEtapeEnregistree& e : etapes) {
    if (e.Moment != moment) continue;
    // The first step of rank 0 or more triggers the own part: ranks -5, 0, 3 run as -5, own part,
    // 0, 3.
    if (!partFaite && e.Rang >= 0) {
      partFaite = true;
      if (partPropre) partPropre();
    }
    // A refusal is remembered but does not stop the later steps; an empty function counts as
    // success.
    if (e.Etape && !e.Etape(base, option)) resultat = false;
  }
  // Reached when the moment has no step at all, or only negative ranks.
  if (!partFaite && partPropre) partPropre();
  return resultat;
}

bool CreerNetBase() {
  const std::int32_t numero = NetBase::BaseCourante;
  if (numero < 0 || numero >= NetBase::NombreBases) return false;
  // The access mode may have changed since the base was created, so its writer is chosen again;
  // the other hooks stay.
  if (TNetBase* existante = NetBase::Courante()) {
    InstallerEcrivain(*existante);
    return false;
  }
  auto base = std::make_unique<TNetBase>(".ZEM");
  base->SurRemplirEntete = [](std::span<std::uint8_t, NetBase::TailleEntete> entete) {
    if (Services.RemplirEntete)
      Services.RemplirEntete(entete);
    else
      RemplirEnteteParDefaut(entete);
  };
  base->LecteurDonnees = [](TFluxFichier& flux, std::uint32_t taille) {
    if (Services.LireInfosBase) return Services.LireInfosBase(flux, taille);
    // Without a parameter reader the tables must still be declared here, since declaring them is
    // otherwise the reader's task.
    if (Services.DeclarerTables) Services.DeclarerTables();
    return true;
  };
  InstallerEcrivain(*base);
  base->AvantSauvegardePositions = &EmpilerStatut;
  base->ApresRestaurationPositions = &DepilerStatut;
  base->ApresRecreationTables = &ApresCreationTables;
  base->AvantDestructionTables = &AvantDestructionTables;
  base->ApresLecture = &ApresLectureTables;
  base->AvantInstantane = &AvantInstantane;
  base->ApresInstantane = &ApresInstantane;
  base->AvantRestaurationInstantane = &AvantRestauration;
  base->ApresRestaurationInstantane = &ApresRestauration;
  base->ApresAbandonInstantane = &ApresAbandonInstantane;
  base->AvantPhaseFusion = [](TNetBase& s, TNetBase& c, TContexteFusion& x) {
    return !Services.AvantPhaseFusion || Services.AvantPhaseFusion(s, c, x);
  };
  base->ApresPhaseFusion = [](TNetBase& s, TNetBase& c, TContexteFusion& x) {
    return !Services.ApresPhaseFusion || Services.ApresPhaseFusion(s, c, x);
  };
  // The slot owns the base from here on.
  NetBase::Bases[static_cast<std::size_t>(numero)] = std::move(base);
  return true;
}

void PreparerTables() {
  // The old tables go first, through the destruction hook that frees the working data.
  // CreerNetBase then answers false for an existing base, which is normal here, so its result is
  // ignored.
  DetruireTablesBase();
  CreerNetBase();
  if (Services.DeclarerTables) Services.DeclarerTables();
  if (TNetBase* base = NetBase::Courante()) base->RecreerTables();
}

void DetruireTablesBase() {
  if (TNetBase* base = NetBase::Courante()) base->DetruireTables();
}

void TablesParDefaut() {
  if (TNetBase* base = NetBase::Courante()) base->ReinitialiserTables();
}

void SauverPositionsBase() {
  if (TNetBase* base = NetBase::Courante()) base->SauverPositions();
}

void RestaurerPositionsBase() {
  if (TNetBase* base = NetBase::Courante()) base->RestaurerPositions();
}

bool EmpilerStatut(TNetBase&) {
  if (!PileStatuts()) PileStatuts() = std::make_unique<TPile>();
  // The cast to unsigned is undone in DepilerStatut, so a negative status survives: -1 is stored
  // as 4294967295 and comes back as -1.
  PileStatuts()->Ajouter(static_cast<std::uint32_t>(Xi::Statut));
  return true;
}

bool DepilerStatut(TNetBase&) {
  // With nothing saved, the status stays as it is.
  if (PileStatuts() && PileStatuts()->NonVide())
    Xi::Statut = static_cast<std::int32_t>(PileStatuts()->Retirer());
  return true;
}

bool ApresCreationTables(TNetBase&) {
  // The answers of the steps are dropped: at this moment and before destruction, a step cannot
  // make the operation fail.
  ExecuterEtapes(TMomentBase::ApresCreationTables, false, &InitialiserDonnees);
  return true;
}

bool AvantDestructionTables(TNetBase&) {
  ExecuterEtapes(TMomentBase::AvantDestructionTables, false, &PreparerLecture);
  return true;
}

void PreparerLecture() {
  // The working data of the current slot (grid geometry, times of the
  // places, counters) is freed before a read.
  ExecuterEtapes(TMomentBase::PreparerLecture, false, &WinOuverture::LibererDonneesCalcul);
}

void InitialiserDonnees() {
  ExecuterEtapes(TMomentBase::InitialiserDonnees, false, &WinOuverture::AllouerDonneesCalcul);
}

bool ApresLectureTables(TNetBase&) {
  // Here the combined answer is returned, so one refusing step is enough to report failure.
  return ExecuterEtapes(TMomentBase::ApresLectureTables, false);
}

bool AvantInstantane(TNetBase&) { return ExecuterEtapes(TMomentBase::AvantInstantane, false); }

bool ApresInstantane(TNetBase&) { return ExecuterEtapes(TMomentBase::ApresInstantane, false); }

bool AvantRestauration(TNetBase&, bool garder) {
  return ExecuterEtapes(TMomentBase::AvantRestauration, garder);
}

bool ApresRestauration(TNetBase&, bool garder) {
  return ExecuterEtapes(TMomentBase::ApresRestauration, garder);
}

bool ApresAbandonInstantane(TNetBase&) {
  return ExecuterEtapes(TMomentBase::AbandonInstantane, false);
}

void Initialiser() {
  Crochets::Declarer("WinBase::Services", "zem_store", Services,
                     {
                         ZEM_CROCHET_TARDIF(TServices, RemplirEntete, "FicGlobale"),
                         ZEM_CROCHET(TServices, LireInfosBase, "WinPreference"),
                         ZEM_CROCHET(TServices, EcrireInfosBase, "WinPreference"),
                         ZEM_CROCHET(TServices, DeclarerTables, "WinReseau"),
                         ZEM_CROCHET(TServices, ModeModification, "WinFichier"),
                         ZEM_CROCHET(TServices, AvantPhaseFusion, "WinTranslation", "WinFusion"),
                         ZEM_CROCHET(TServices, ApresPhaseFusion, "WinFusion"),
                     });
  // Starts with an empty stack, dropping any statuses left in a previous one.
  PileStatuts() = std::make_unique<TPile>();
}

void Finaliser() { PileStatuts().reset(); }

}  // namespace zem::WinBase
