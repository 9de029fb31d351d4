// The generator's base for the export of the teachers' service breakdown:
// a generated collège with its courses of several teachers (some in a
// distribution mode) and its rooms by term is refused by that export's
// checks, and passes them once the option has made its courses plain; no
// course is lost, and no course is left in a mode it no longer suits.

#include <gtest/gtest.h>

#include <string>

#include "exchange/text/WinExportation.h"
#include "framework/Traduction.h"
#include "generateur/CoursRefusesVS589.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinDomaine.h"
#include "model/repartition/WinRepar.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace cours_refuses_vs589 {
namespace {

// The export's checks over the year, a refusal's message answered when one
// is awaited: whether they pass, and the message of the first that fails.
std::pair<bool, std::string> Verification(bool refusAttendu) {
  ReponsesScriptees reponses;
  if (refusAttendu) reponses.Repondre(mrOk);
  TExportation e(WinExportation::GenreVS589);
  e.Semaines = WinDomaine::AnneeComplete;
  const bool passe = e.VerifierVS589();
  const auto affiches = reponses.MessagesAffiches();
  return {passe, affiches.empty() ? std::string() : affiches.front().Texte};
}

TEST(CoursRefusesVS589, TheCollegeIsRefusedThenPassesWithEveryCourseKept) {
  generateur::TProgrammeDeBase programme;
  programme.NouvelleBase(0);
  generateur::TTaille taille = generateur::College();
  taille.Cours = 80;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(1, taille, base, &erreur)) << erreur;
  ASSERT_TRUE(generateur::CoursAPlusieursProfesseurs(base, 8));

  const auto avant = Verification(true);
  EXPECT_FALSE(avant.first);
  EXPECT_EQ(avant.second, Traduction::Traduire("WinExportationCoursPlus1Professeur"));
  const std::uint32_t nombre = WinCours::NombreDeCours();

  generateur::TCoursRetouches r;
  ASSERT_TRUE(generateur::RetirerCoursRefusesVS589(&r, &erreur)) << erreur;
  EXPECT_GT(r.Professeurs, 0u);
  EXPECT_EQ(r.Supprimes, 0u);
  const auto apres = Verification(false);
  EXPECT_TRUE(apres.first) << apres.second;
  EXPECT_EQ(WinCours::NombreDeCours(), nombre);

  // A course of one teacher left in a mode of several could no longer be
  // changed nor deleted in the course list.
  for (const std::uint32_t n : WinCours::Unite().NumerosDansLOrdre(1)) {
    const TCours c = WinCours::Unite().Vue()[n];
    if (c.Parente == WinCours::CoursFils || c.ModeRepartition == 0) continue;
    ASSERT_TRUE(WinCours::AllerAuCours(n));
    EXPECT_TRUE(WinRepar::ModeCoursCourantPossible()) << "course " << n;
  }
}

}  // namespace
}  // namespace cours_refuses_vs589
}  // namespace zem::tests
