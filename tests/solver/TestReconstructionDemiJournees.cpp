// A full rebuild of the violations finds a teacher's worked half-days
// passed whatever order its courses come in: a day worked only over lunch
// counts against the mornings and afternoons together, and only the course
// of that day notes the limit at its place, so a rebuild that takes the
// other courses after it must not lose the violation when it takes them
// out and back one by one.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem::tests {
namespace {

TEST(ReconstructionDemiJournees, ALunchOnlyDayKeepsTheTeachersViolationInEitherOrder) {
  // Mornings are places 0 to 3 of a day, the lunch range 4 and 5. The
  // teacher works one morning (day 1) and one afternoon (day 2), its limits,
  // and day 0 over lunch only: three half-days for two allowed, which a
  // relaxation of one morning accepts.
  const std::int32_t midi = 4, matin = 10, apresMidi = 27;
  const struct {
    const char* nom;
    std::vector<std::int32_t> places;  // in the order of the course numbers
  } cas[] = {
      {"lunch-only course first", {midi, matin, apresMidi}},
      {"lunch-only course last", {matin, apresMidi, midi}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    BancRegles b;
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.DefinirLimitesProfesseur(1, {.MaxMatinsTravailles = 1, .MaxApresMidisTravailles = 1});
    std::vector<std::uint32_t> cours;
    for (const std::int32_t place : k.places) {
      cours.push_back(b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})}));
      b.m.AjouterLien(cours.back(), GenreProfesseur, 1, Hebdo::Annee);
    }
    b.Preparer();
    auto jeu = WinDefViolations::CreerAssouplissements();
    jeu->AvecAssouplissement = true;
    auto* djt = dynamic_cast<TAssouplissementDJT*>(jeu->Trouver(13, GenreProfesseur, Hebdo::Annee));
    ASSERT_NE(djt, nullptr);
    djt->Appliquer(true);
    djt->SeuilMatins = 1;
    djt->SeuilApresMidis = 0;
    TGestionViolationsBase gestion(b.m, *jeu);
    TValeursPlacesAssouplies valeurs(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
    gestion.Rouvrir(true);
    gestion.Reconstruire([&](std::uint32_t c) -> const TListeViolationsPotentielles& {
      b.jeu->EvaluerCours(c, b.index.Semaines(), ModeNormal, valeurs, 0, nullptr);
      return valeurs.ViolationsPotentielles(b.m.Place[c]);
    });

    const std::vector<std::uint32_t> violees = gestion.Violees();
    ASSERT_EQ(violees.size(), 1u);
    const TViolationModele& v = *gestion.Violation(violees[0]);
    EXPECT_EQ(v.Cle.TypeContrainte, 13);
    EXPECT_EQ(v.Cle.GenreRessource, GenreProfesseur);
    EXPECT_EQ(v.Cle.Ressource, 1u);
    EXPECT_EQ(v.DomaineViole, S({1, 2}));
    // Each of the three courses takes part, and none can go without
    // the violation going too.
    ASSERT_EQ(v.Relations.size(), 3u);
    for (const std::uint32_t r : v.Relations) {
      EXPECT_EQ(gestion.Relation(r)->DomaineContribution, S({1, 2}));
      EXPECT_EQ(gestion.Relation(r)->DomaineSiAbsent, TSemaines{0});
    }
  }
}

}  // namespace
}  // namespace zem::tests
