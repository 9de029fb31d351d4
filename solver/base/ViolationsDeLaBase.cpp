/*
 * Carries violations between the engine's manager and the two tables of the base. Reading fills a
 * manager built on the model; writing empties the tables and fills them again under one journal.
 * Changes go through both: read, let an action alter the manager, write back, so what the action
 * leaves there replaces the tables' content. One static flag holds a rebuild request until a read
 * or an activation takes it. Installer plugs the functions into the services of the tables and
 * courses, and Retirer unplugs them.
 */
#include "solver/base/ViolationsDeLaBase.h"

#include <memory>
#include <optional>
#include <vector>

#include "calendar/SemainesEvaluees.h"

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinRelationViolationCours.h"
#include "model/relations/WinViolation.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/HoteProgramme.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"
#include "framework/Traduction.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::ViolationsDeLaBase {

namespace {

// A base read from an older form asked for its violations to be found
// again; the next manager read from it takes the request.
constexpr const char* EtapeAssouplissements = "ViolationsDeLaBase";
constexpr std::int32_t RangAssouplissements = 10;

// The pending request, set through the service that Installer registers. LireViolations clears it
// when handing it to a manager, Activer(true) clears it before its own rebuild, and Retirer drops
// it.
bool& ReconstructionEnAttente() {
  static bool enAttente = false;
  return enAttente;
}

// The values are given by position, so their order must follow the fields of TCleViolationTable.
// The days are narrowed to one byte here; CleModele makes the way back from a record.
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

// Has no journal of its own: a false may leave the tables half filled, and EcrireViolations takes
// the changes back. The caller's guards also cover the moves made here in both tables.
bool Ecrire(const TGestionViolationsBase& g) {
  // Tables already empty are left untouched.
  if (WinViolation::Unite().Nombre() != 0 || WinRelationViolationCours::Unite().Nombre() != 0)
    WinViolation::SupprimerToutesLesViolations();
  // A manager that is off stops here, with the tables empty and no default violation, which is how
  // BaseAvecViolations recognises a base that keeps none.
  if (!g.EstActive()) return true;
  // Created even when no violation follows: a base that works with its violations but currently
  // has none would otherwise be taken for one that is off.
  WinViolation::CreerViolationParDefaut();
  if (WinViolation::NumeroViolationParDefaut() == 0) return false;
  for (const std::uint32_t numero : g.Violees()) {
    const TViolationModele& v = *g.Violation(numero);
    const std::uint8_t type = v.Cle.TypeContrainte;
    if (!WinViolation::CreerViolation(CleTable(v.Cle), Hebdo::EnDomaine(v.DomaineViole), v.DebutDP,
                                      v.LongueurDP))
      return false;
    // Taken while the violation just created is still the current record; the relations written
    // below refer to it by this number.
    const std::uint32_t enregistrement = WinViolation::Unite().NumeroCourant();
    std::array<TMesureViolationStockee, 52> mesures{};
    std::array<std::int32_t, 52> nombres{};
    // The model counts weeks from 1 and the stored arrays from 0: week 1 goes to slot 0, week 52
    // to slot 51. The measure is turned into bytes according to the constraint type, and
    // LireViolations has to decode it with the same type.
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

// Gives the parent's number, or the course's own when it has none: a child 15 of course 12 gives
// 12, and so does course 12 itself.
std::uint32_t PereDuCours(std::uint32_t cours) {
  const std::uint32_t pere = WinCours::Unite().Valeur(cours, &TCours::CoursPere);
  return pere != 0 ? pere : cours;
}

}  // namespace

// Rewrites the relations of the old course in the name of the new one, whether it stood there as
// contributor or as slave of a pair. Null or equal numbers, or an empty relation table, leave
// everything as it is.
void TransfererViolations(std::uint32_t depuis, std::uint32_t vers) {
  namespace RVC = WinRelationViolationCours;
  if (depuis == 0 || vers == 0 || depuis == vers || RVC::Unite().Nombre() == 0) return;
  TGardePosition gardeRelations(RVC::Unite());
  // The numbers are gathered before anything is modified, since the rewriting below changes the
  // course by which this walk selects its relations.
  std::vector<std::uint32_t> relations;
  RVC::ParcourirRelationsDeCours(depuis, [&] {
    relations.push_back(RVC::Unite().NumeroCourant());
    return false;
  });
  std::vector<std::uint32_t> aSupprimer;
  for (const std::uint32_t n : relations) {
    if (!RVC::AllerALaRelationViolationCours(n)) continue;
    // A copy, because the search below moves through the same table and its buffer.
    const TRelationViolationCours r = *RVC::Unite().Tampon();
    // The place the old course holds in the relation: the contributor, or
    // the slave of the pair.
    const bool esclave = r.NumeroCours != depuis;
    // Looks in the same violation for a relation that the new course already holds in the same
    // place with the same partner. With 7 merged into 9, the relation (7, slave 3) matches (9,
    // slave 3) but not (9, slave 4).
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
      // The twin is now the current record, so the final modification lands on it, and the
      // relation of the old course is set aside for deletion.
      gardee = *RVC::Unite().Tampon();
      // Contribution weeks are united: weeks 1-2 and 2-3 give 1-3.
      gardee.DomaineContribution = Hebdo::EnDomaine(Hebdo::DepuisDomaine(gardee.DomaineContribution) |
                                                    Hebdo::DepuisDomaine(r.DomaineContribution));
      // Here the weeks are intersected instead: a week stays in DomaineSiAbsent when both
      // relations had it, so weeks 2-3 and 3-4 leave week 3. The measure kept is the twin's.
      gardee.DomaineSiAbsent = Hebdo::EnDomaine(Hebdo::DepuisDomaine(gardee.DomaineSiAbsent) &
                                                Hebdo::DepuisDomaine(r.DomaineSiAbsent));
      aSupprimer.push_back(n);
    }
    if (esclave) {
      gardee.NumeroCompliceEsclave = vers;
      // The parent is stored beside the course in both places, so it has to change with it.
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

bool MatiereAssouplie(std::uint8_t type, std::uint32_t classe, std::uint32_t matiere) {
  namespace RA = WinRelationAssouplissementMatiereRessource;
  // The ticks are kept for classes (genre 2 of the relaxations).
  constexpr std::uint8_t GenreClasseAssouplie = 2;
  return RA::Unite().Handle() && RA::EstMatiereAssouplie(type, GenreClasseAssouplie, classe, matiere);
}

// The journal is declared after the guards and therefore destroyed before them. On failure it is
// cancelled explicitly, which undoes the emptying of the tables as well as the records created
// since.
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
  // Switched off and emptied first, so that the early return below leaves a manager that is off
  // and holds nothing from an earlier reading.
  g.Rouvrir(false);
  g.Vider();
  // Handled before the test on the default violation: a base that asks for a rebuild may not hold
  // that record yet, and the request would be lost behind the return. Clearing the flag gives the
  // request to one manager.
  if (ReconstructionEnAttente()) {
    ReconstructionEnAttente() = false;
    g.DemanderReconstruction();
  }
  if (!BaseAvecViolations()) return;
  const TModelePlacement& m = g.Modele();
  const std::uint32_t defaut = WinViolation::NumeroViolationParDefaut();
  // Numbers are gathered first and the records visited afterwards. The default violation is left
  // out, as it serves as a marker and not as something to show the engine.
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
      // Both courses of a pair must exist in the model. A slave number of 0 means there is no
      // partner and does not exclude the relation.
      if (!m.EstCours(r.NumeroCours) ||
          (r.NumeroCompliceEsclave != 0 && !m.EstCours(r.NumeroCompliceEsclave)))
        return false;
      TContributionViolation x;
      x.NumeroCompliceEsclave = r.NumeroCompliceEsclave;
      x.NumeroPereCompliceEsclave = r.NumeroPereCompliceEsclave;
      x.Semaines = Hebdo::DepuisDomaine(r.DomaineContribution);
      // The bytes have a meaning only together with the constraint type, which is held by the
      // violation and not by the relation.
      x.Mesure = TMesureViolation::DepuisOctets(v.TypeContrainte, r.Mesure);
      g.EnregistrerContribution(cle, v.DebutDP, v.LongueurDP, r.NumeroCours, r.NumeroCoursPere, x);
      return false;
    });
  }
  // Switched on once the contributions are in; reaching this line means the base holds its default
  // violation.
  g.Rouvrir(true);
}

namespace {

const Traduction::TTexte TextesViolationsDeLaBase[] = {
    {"WinGestionViolationReconstructionDesAssouplissements",
     "Reconstruction des assouplissements en cours..."},
    {"WinGestionViolationMajAssouplissement", "Mise à jour des assouplissements en cours..."},
};

// The base's violations read on its model, changed by the action and
// written back (nothing for a base that keeps none, unless asked).
template <class Action>
bool ModifierViolationsDeLaBase(Action&& action, bool memeSansViolations = false) {
  // Nothing to do counts as success. Activer(true) passes memeSansViolations because the default
  // violation does not exist yet at that point, and the function would return here without
  // switching anything on.
  if (!memeSansViolations && !BaseAvecViolations()) return true;
  // Declared before the manager built on it, so that it is destroyed after it.
  const TModelePlacement m = ModeleDeLaBase::ModelePartage();
  TGestionViolationsBase g(m, AssouplissementsDeLaBase::AssouplissementsCourants(),
                           &MatiereAssouplie);
  LireViolations(g);
  action(g, m);
  // The result is that of the writing; what the action returns is not looked at.
  return EcrireViolations(g);
}

// The same with the relaxed evaluation of a run (a course at its own place
// over its own evaluated weeks).
template <class Action>
bool MettreAJourViolationsDeLaBase(Action&& action, bool memeSansViolations = false) {
  return ModifierViolationsDeLaBase([&](TGestionViolationsBase& g, const TModelePlacement& m) {
    // The objects built here serve for all the courses the action evaluates. The evaluator
    // captures them by reference, so it must not be kept once the action has returned.
    const TIndexSemaines index = SemainesEvaluees::DeLaBase().IndexSemainesEvaluees();
    TReserveVI reserve;
    TValeursPlacesAssouplies valeurs(m.Geometrie, index, reserve, g.Jeu(), g);
    const std::unique_ptr<TJeuDeContraintesCours> jeu =
        WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
    const TGestionViolationsBase::TEvaluateur evaluer =
        [&](std::uint32_t cours) -> const TListeViolationsPotentielles& {
      // The course's weeks are cut down to the evaluated ones: a course of weeks 1-10 with weeks
      // 5-20 evaluated is examined on 5-10. The violations are then read at the place it holds in
      // the model.
      jeu->EvaluerCours(cours, m.DomaineCours[cours] & index.Semaines(), ModeNormal, valeurs, 0,
                        nullptr);
      return valeurs.ViolationsPotentielles(m.Place[cours]);
    };
    action(g, evaluer);
  }, memeSansViolations);
}

// A placed course split: its copy takes part, in the weeks it holds, in
// what the course took part in, with the same measure.
void DupliquerViolations(std::uint32_t source, std::uint32_t copie,
                         const TypeDomaineHebdomadaire&) {
  if (source == 0 || copie == 0 || source == copie) return;
  ModifierViolationsDeLaBase([&](TGestionViolationsBase& g, const TModelePlacement& m) {
    // A copy unknown to the model has no weeks or parent to read; the violations are then written
    // back as they were read.
    if (!m.EstCours(copie)) return;
    const TSemaines semaines = m.DomaineCours[copie];
    const std::uint32_t pereCopie = m.Parente[copie] == CoursFils ? m.CoursPere[copie] : copie;
    // Relations are copied out first, because the second loop adds new ones to the manager that
    // this loop walks through.
    std::vector<TRelationViolationModele> relations;
    for (const std::uint32_t r : g.Relations()) {
      const TRelationViolationModele& x = *g.Relation(r);
      if (x.Cours == source || x.CompliceEsclave == source) relations.push_back(x);
    }
    for (const TRelationViolationModele& x : relations) {
      const TViolationModele* v = g.Violation(x.Violation);
      TContributionViolation c;
      // If the source contributes in weeks 1-10 and the copy holds 6-10, the copy receives 6-10.
      // With no week in common, nothing is recorded for it.
      c.Semaines = x.DomaineContribution & semaines;
      if (v == nullptr || c.Semaines == 0) continue;
      c.Mesure = x.Mesure;
      // The copy takes the place the source had in the relation. When the source was the slave,
      // the contributor stays and the copy becomes its slave; otherwise the copy contributes and
      // the slave is kept.
      const bool esclave = x.Cours != source;
      c.NumeroCompliceEsclave = esclave ? copie : x.CompliceEsclave;
      c.NumeroPereCompliceEsclave = esclave ? pereCopie : x.PereCompliceEsclave;
      g.EnregistrerContribution(v->Cle, v->DebutDP, v->LongueurDP, esclave ? x.Cours : copie,
                                esclave ? x.CoursPere : pereCopie, c);
    }
  });
}

// A placed course lost some weeks: what it brought in them goes.
void RetirerViolationsSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                               std::int32_t) {
  ModifierViolationsDeLaBase([&](TGestionViolationsBase& g, const TModelePlacement&) {
    g.RetirerCours(cours, Hebdo::DepuisDomaine(semaines));
  });
}

}  // namespace

bool ActualiserRessources(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
  if (ressources.empty()) return true;
  using TEvaluateur = TGestionViolationsBase::TEvaluateur;
  // The resources' courses are evaluated over the whole year, while the evaluator itself keeps to
  // the evaluated weeks. The wait host is local and ends with the update.
  return MettreAJourViolationsDeLaBase([&](TGestionViolationsBase& g, const TEvaluateur& e) {
    std::vector<TGestionViolationsBase::TRessourceModifiee> liste;
    for (const auto& [genre, numero] : ressources) liste.push_back({genre, numero});
    THoteProgramme attente;
    g.ActualiserCoursDesRessources(liste, Hebdo::Annee, e, &attente);
  });
}

bool Reconstruire() {
  // The lunch services' counts depend on the same settings.
  ModeleDeLaBase::RecompterServicesDemiPension();
  // The base's violations are tested inside this call, so the recount above takes place even for a
  // base that keeps none.
  return MettreAJourViolationsDeLaBase(
      [](TGestionViolationsBase& g, const TGestionViolationsBase::TEvaluateur& e) {
        THoteProgramme attente;
        g.Reconstruire(e, &attente);
      });
}

bool Activer(bool active) {
  const bool avant = BaseAvecViolations();
  // Asking for the present state does nothing, with one exception: active on a base already active
  // still goes on when a rebuild is pending.
  if (active == avant && !(active && ReconstructionEnAttente())) return true;
  bool ecrit;
  if (active) {
    // Cleared before the call, because LireViolations would otherwise ask the manager for a second
    // rebuild on top of the one made here.
    ReconstructionEnAttente() = false;
    ecrit = MettreAJourViolationsDeLaBase(
        [](TGestionViolationsBase& g, const TGestionViolationsBase::TEvaluateur& e) {
          THoteProgramme attente;
          g.Reconstruire(e, &attente);
        },
        true);
  } else {
    // Switching the manager off is enough: Ecrire then empties both tables and does not create the
    // default violation again.
    ecrit = ModifierViolationsDeLaBase(
        [](TGestionViolationsBase& g, const TModelePlacement&) { g.Desactiver(); });
  }
  if (ecrit) UniteTable::SignalerBaseModifiee();
  return ecrit;
}

bool ActiveSelonBase() { return BaseAvecViolations() || ReconstructionEnAttente(); }

void Installer() {
  Traduction::AjouterTextes(TextesViolationsDeLaBase);
  // The request is merely noted, since it arrives while a base is being read; the evaluation waits
  // for a manager or an activation.
  WinViolation::Services.DemanderReconstruction = [] { ReconstructionEnAttente() = true; };
  // The relaxation settings of a base read say whether it works with its
  // violations (the settings' block does not keep it).
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresLectureTables, RangAssouplissements,
                        EtapeAssouplissements, [](std::int32_t, bool) {
                          AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement =
                              ActiveSelonBase();
                          return true;
                        });
  WinCompactageCours::Services.TransfererViolations = &TransfererViolations;
  WinAffDomaine::Services.DupliquerViolations = &DupliquerViolations;
  WinAffDomaine::Services.RetirerViolationsSemaines = &RetirerViolationsSemaines;
}

// Takes back the services and the reading step. The pending request goes too, so a later Installer
// does not inherit one from a base read earlier.
void Retirer() {
  WinViolation::Services.DemanderReconstruction = nullptr;
  WinBase::RetirerEtape(WinBase::TMomentBase::ApresLectureTables, EtapeAssouplissements);
  WinCompactageCours::Services.TransfererViolations = nullptr;
  WinAffDomaine::Services.DupliquerViolations = nullptr;
  WinAffDomaine::Services.RetirerViolationsSemaines = nullptr;
  ReconstructionEnAttente() = false;
}

}  // namespace zem::ViolationsDeLaBase
