#include "solver/base/ReevaluationDeLaBase.h"

#include <map>
#include <set>
#include <vector>

#include "framework/Crochets.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinParcoursRessource.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/modele/Semaines.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::ReevaluationDeLaBase {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;

// By base number: several bases may be open, and a mark of one must not
// send a course number of another to the engine.
std::map<std::int32_t, std::set<std::uint32_t>>& Marques() {
  static std::map<std::int32_t, std::set<std::uint32_t>> marques;
  return marques;
}
std::set<std::uint32_t>& MarquesCourantes() { return Marques()[NetBase::BaseCourante]; }

// The course the engine evaluates for this one: a child's father.
std::uint32_t CoursEvaluable(std::uint32_t cours) {
  TCours k{};
  if (cours == 0 || !C::Unite().CopierArticle(cours, &k)) return 0;
  if (k.StatutCours != C::Enseignement) return 0;
  return k.Parente == C::CoursFils ? k.CoursPere : cours;
}

// The evaluator kept while it stands for the base, so that courses
// evaluated one after another share one reading of the model.
std::unique_ptr<TPlacementManuel>& Moteur() {
  static std::unique_ptr<TPlacementManuel> moteur;
  return moteur;
}

// The counts found, by course; written once every course is evaluated, as
// each write of the course table makes the evaluator stale.
using TComptes = std::vector<std::pair<std::uint32_t, std::int32_t>>;

bool Evaluer(TPlacementManuel& e, std::uint32_t cours, TComptes& comptes) {
  TGardePosition garde(C::Unite());
  if (!C::AllerAuCours(cours)) return false;
  const TypeDomaineHebdomadaire ws =
      C::SemainesPeriodesCoursCourant(WinDomaine::SemainesSelectionnees, false, true);
  if (ws.Vide() || !e.Evaluer(cours, Hebdo::DepuisDomaine(ws))) return false;
  comptes.emplace_back(cours, e.NombrePlacesPossibles());
  return true;
}

// Working fields of the engine's evaluation, which no check of the table
// reads and no change to record: the base is not marked modified.
void Ecrire(const TComptes& comptes) {
  TGardePosition garde(C::Unite());
  for (const auto& [cours, n] : comptes) {
    if (!C::AllerAuCours(cours)) continue;
    TCours& k = *C::Unite().Tampon();
    if (k.NbPlacesPossibles == n) continue;
    k.NbPlacesPossibles = n;
    Xi::Modifier(C::Unite().Handle());
  }
}

void EvaluerTous(std::vector<std::uint32_t> cours) {
  if (!Moteur() || !Moteur()->AJour()) Moteur() = std::make_unique<TPlacementManuel>();
  TComptes comptes;
  for (const std::uint32_t c : cours) Evaluer(*Moteur(), c, comptes);
  Ecrire(comptes);
}

}  // namespace

void AjouterCours(std::uint32_t cours) {
  if (const std::uint32_t c = CoursEvaluable(cours); c != 0) MarquesCourantes().insert(c);
}

void AjouterCoursCourant() { AjouterCours(C::Unite().NumeroCourant()); }

void AjouterCoursDesRessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines) {
  if (ressource == 0 || semaines.Vide()) return;
  TGardePosition garde(C::Unite());
  WinParcoursRessource::TLiens liens;
  liens.Englobant = true;
  liens.Membres = static_cast<TGenreRessource>(genre) != TGenreRessource::Salle;
  std::vector<std::uint32_t> cours;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      static_cast<TGenreRessource>(genre), ressource,
      [&](TInfosRessourceParcourue& infos) {
        RCR::ParcourirCoursDeRessource(
            static_cast<std::uint8_t>(infos.Genre), infos.Numero, C::Enseignement,
            [&](void*) {
              cours.push_back(C::Unite().NumeroCourant());
              return false;
            },
            nullptr, false, false, false, semaines);
        return false;
      },
      nullptr, liens);
  for (const std::uint32_t c : cours) AjouterCours(c);
}

void MarquerTousCours() {
  TGardePosition garde(C::Unite());
  std::set<std::uint32_t>& marques = MarquesCourantes();
  C::ParcourirCours(0, [&] {
    const TCours& k = *C::Unite().Tampon();
    if (k.StatutCours == C::Enseignement && k.Parente != C::CoursFils)
      marques.insert(C::Unite().NumeroCourant());
    return false;
  });
}

// After the courses were adapted to new weeks: every resource shown again
// and, when every course may have changed, every course counted again. The
// engine's occupations are those of its model, which its next reading
// takes from the courses as they now stand.
void ApresAdaptation(bool toutMarquer) {
  if (!toutMarquer) return;
  WinMAJRessource::MarquerToutesRessources();
  MarquerTousCours();
}

bool EstMarque(std::uint32_t cours) {
  const auto b = Marques().find(NetBase::BaseCourante);
  return b != Marques().end() && b->second.count(cours) != 0;
}

void Vider() {
  Marques().erase(NetBase::BaseCourante);
  Moteur().reset();
}

bool EvaluerCours(std::uint32_t cours) {
  const std::uint32_t c = CoursEvaluable(cours);
  if (c == 0) return false;
  MarquesCourantes().erase(c);
  if (!Moteur() || !Moteur()->AJour()) Moteur() = std::make_unique<TPlacementManuel>();
  TComptes comptes;
  const bool evalue = Evaluer(*Moteur(), c, comptes);
  Ecrire(comptes);
  return evalue;
}

void ReevaluerCoursSiMarque(std::uint32_t cours) {
  const std::uint32_t c = CoursEvaluable(cours);
  if (c == 0 || !EstMarque(c) || Patience::TraitementEnCours()) return;
  std::set<std::uint32_t> marques = std::move(MarquesCourantes());
  MarquesCourantes().clear();
  EvaluerTous({marques.begin(), marques.end()});
}

void Initialiser() {
  Marques().clear();
  C::ServicesFormes.AjouterCoursAReclasser = &AjouterCoursCourant;
  C::ServicesFormes.AjouterCoursDesRessourcesLieesAReclasser = &AjouterCoursDesRessourcesLiees;
  C::ServicesFormes.ApresAdaptation = &ApresAdaptation;
}

void Finaliser() {
  Marques().clear();
  Moteur().reset();
}

}  // namespace zem::ReevaluationDeLaBase
