/*
 * Adapts the generic step-by-step solver to meetings: a placement moves to a meeting's record in
 * the shared RRE::Unite() table, then asks the calculator to evaluate, place or unplace it. The
 * placement methods that move the current record hold a TGardePosition on that table meanwhile. A
 * solution supplies the range of start minutes and remembers those already tried. The resolver
 * gathers the failed meetings of one session and writes a failure, with its reason code, back into
 * the records.
 */
#include "model/meetings/WinResoluteurRencontre.h"

#include <algorithm>

#include "model/meetings/WinRaisonEchecRencontre.h"

namespace zem {

namespace RRE = WinRencontre;

namespace {

// The place of a meeting in the solver's numbers (none for 1440).
std::uint32_t PlaceSolveur(std::int32_t place) {
  // The solver's numbers are unsigned, so a negative place must be caught before the cast: 600
  // stays 600, while -1 and 1440 both become PlaceAucune.
  return place < 0 || place >= WinRencontre::PasDePlace ? PlaceAucune
                                                        : static_cast<std::uint32_t>(place);
}

std::int32_t PlaceRencontre(std::uint32_t place) {
  // Compared as unsigned, so PlaceAucune, the largest value, gives PasDePlace instead of being
  // cast to -1.
  return place >= static_cast<std::uint32_t>(WinRencontre::PasDePlace)
             ? WinRencontre::PasDePlace
             : static_cast<std::int32_t>(place);
}

}  // namespace

void TPlacementRencontre::Memoriser(std::uint32_t objet) {
  Objet = objet;
  TRencontre r{};
  // When the record cannot be copied, Objet is already set but Place, Etat and Duree keep their
  // former values.
  if (!RRE::Unite().CopierArticle(objet, &r)) return;
  Place = PlaceSolveur(r.Place);
  Etat = r.Etat;
  // The solver adds Duree to unsigned places; a negative duration would wrap to a huge number, so
  // it counts as 0.
  Duree = static_cast<std::uint32_t>(std::max(0, r.Duree));
}

bool TPlacementRencontre::Restaurer() {
  TGardePosition garde(RRE::Unite());
  return RRE::AllerALaRencontre(Objet) &&
         Calculateur_.PlacerRencontre(Etat, PlaceRencontre(Place), nullptr, false);
}

void TPlacementRencontre::RetirerObjet(std::uint32_t objet) {
  TGardePosition garde(RRE::Unite());
  // A meeting that is not placed is left alone, so its state is not overwritten with NonPlace.
  if (RRE::AllerALaRencontre(objet) && RRE::EstPlacee(RRE::Unite().Tampon()->Etat))
    Calculateur_.PlacerRencontre(NonPlace, WinRencontre::PasDePlace, nullptr, false);
}

bool TPlacementRencontre::ChercherMeilleurePlace() {
  TGardePosition garde(RRE::Unite());
  if (!RRE::AllerALaRencontre(Objet)) return false;
  Calculateur_.EvaluerRencontre(0, false, 0, false);
  // The evaluation leaves its answer in the current record, so the buffer is read after it and
  // while this meeting is still current. Place is overwritten even when there is no best place.
  Place = PlaceSolveur(RRE::Unite().Tampon()->MeilleurePlace);
  return Place != PlaceAucune;
}

bool TPlacementRencontre::EstPossible(bool sansReevaluation) {
  TGardePosition garde(RRE::Unite());
  if (!RRE::AllerALaRencontre(Objet)) return false;
  // The calculator's values belong to one meeting at a time. The evaluation is skipped only if the
  // caller allows it and those values are still this meeting's; otherwise the answer would concern
  // another meeting.
  if (!sansReevaluation || Calculateur_.Valeurs().Rencontre() != Objet)
    Calculateur_.EvaluerRencontre(0, false, 0, false);
  const TRencontre& r = *RRE::Unite().Tampon();
  const std::int32_t place = PlaceRencontre(Place);
  // The no-place value and the session's bounds, which take the duration into account, are ruled
  // out before the evaluated values are consulted for that minute.
  return place != WinRencontre::PasDePlace &&
         WinCalculRencontres::PlaceDansLaSession(r.PointeurSessionRencontre, place, r.Duree) &&
         Calculateur_.Valeurs().EstPossible(place);
}

bool TPlacementRencontre::Conflits(std::vector<std::uint32_t>& liste) {
  TGardePosition garde(RRE::Unite());
  // Cleared before the tests, so a refusal does not leave the conflicts of an earlier place in the
  // list.
  liste.clear();
  if (!RRE::AllerALaRencontre(Objet) || Place == PlaceAucune) return false;
  return Calculateur_.ChercherConflits(PlaceRencontre(Place), false, liste);
}

namespace {

std::pair<std::uint32_t, std::uint32_t> BornesDeLaSession(std::uint32_t rencontre) {
  TRencontre r{};
  TSessionRencontre s{};
  // A missing meeting, a missing session or an empty one gives the range 1 to 0, whose minimum
  // exceeds its maximum: no place can satisfy it.
  if (!RRE::Unite().CopierArticle(rencontre, &r) ||
      !WinSessionRencontre::Unite().CopierArticle(r.PointeurSessionRencontre, &s) || s.Duree <= 0)
    return {1, 0};
  // Both bounds are included, hence the -1: a session starting at 480 and lasting 120 gives 480 to
  // 599.
  return {static_cast<std::uint32_t>(std::max(0, s.DebutSession)),
          static_cast<std::uint32_t>(std::max(0, s.DebutSession + s.Duree - 1))};
}

}  // namespace

TSolutionRencontre::TSolutionRencontre(std::uint32_t rencontre, int largeur, int profondeur)
    : WinResolution::TSolution(rencontre, BornesDeLaSession(rencontre).first,
                BornesDeLaSession(rencontre).second, largeur, profondeur) {}

// The placement keeps a reference to the calculator, not a copy, so the calculator must outlive
// the solution.
std::unique_ptr<WinResolution::TPlacement> TSolutionRencontre::CreerPlacement() {
  return std::make_unique<TPlacementRencontre>(WinCalculRencontres::CalculateurRencontres());
}

// Only the place identifies a try. Each solution has its own set, emptied when its search starts
// again from the first stage.
bool TSolutionRencontre::DejaEssayee(const WinResolution::TPlacement& placement) {
  return PlacesEssayees_.count(placement.Place) != 0;
}

void TSolutionRencontre::NoterEssai(const WinResolution::TPlacement& placement) {
  PlacesEssayees_.insert(placement.Place);
}

// The session range computed by this constructor is replaced by the parent's when
// CreerSousSolution finishes the sub-solution.
std::unique_ptr<WinResolution::TSolution> TSolutionRencontre::Creer(std::uint32_t objet, int largeur,
                                                     int profondeur) {
  return std::make_unique<TSolutionRencontre>(objet, largeur, profondeur);
}

TResoluteurRencontre::TResoluteurRencontre(std::uint32_t session) : Session_(session) {
  std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs;
  analyseurs.push_back(std::make_unique<TAnalyseurEchecRencontreParSaturation>());
  analyseurs.push_back(std::make_unique<TAnalyseurEchecRencontreParIndispoCroisee>());
  Analyseur = std::make_unique<TAnalyseurEchecComposite>(std::move(analyseurs));
}

void TResoluteurRencontre::NoterEchec(std::uint32_t objet, const TRaisonEchec* raison) {
  TGardePosition garde(RRE::Unite());
  if (!RRE::AllerALaRencontre(objet)) return;
  // The meeting is unplaced and marked failed before its code is written, both on the record made
  // current above.
  WinCalculRencontres::PlacerRencontreCourante(EnEchec, WinRencontre::PasDePlace, false);
  std::uint32_t ressource = 0;
  // Only a saturation names a resource. The cast of a null reason gives null, so a failure without
  // reason is recorded with code 0 and resource 0.
  if (const auto* saturation = dynamic_cast<const TRaisonEchecRencontreParSaturation*>(raison))
    ressource = saturation->Ressource;
  RRE::ModifierCodeEchecRencontreCourante(raison ? raison->Code() : 0, ressource);
}

void TResoluteurRencontre::ParcourirLies(std::uint32_t objet,
                                         const std::function<void(std::uint32_t)>& action) {
  // The meeting itself comes first, then those linked to it.
  action(objet);
  for (const std::uint32_t l : TCalculateurRencontres::RencontresLiees(objet)) action(l);
}

void TResoluteurRencontre::CollecterEchecs(std::vector<std::uint32_t>& liste) {
  // Session 0 is resolved at each collection, not at construction, so it follows the session shown
  // at that moment.
  const std::uint32_t session =
      Session_ != 0 ? Session_ : WinSessionRencontre::SessionRencontreCourante();
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    // Failed meetings that are not extracted are left out. The order does not matter here, as
    // Preparer sorts the list and removes duplicates.
    if (r.EstExtraite && r.Etat == EnEchec) liste.push_back(RRE::Unite().NumeroCourant());
    return false;
  });
}

std::unique_ptr<TRaisonEchec> TResoluteurRencontre::CreerRaisonToutEssaye() {
  return std::make_unique<TRaisonEchecRencontreToutEssaye>();
}

std::unique_ptr<WinResolution::TSolution> TResoluteurRencontre::CreerSolution(std::uint32_t objet, int largeur,
                                                               int profondeur) {
  return std::make_unique<TSolutionRencontre>(objet, largeur, profondeur);
}

}  // namespace zem
