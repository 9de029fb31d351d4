// The optional (soft) unavailabilities of a resource close its places to
// the coherence checker and to the calculation assistant alike: a teacher
// whose service fits the week only through a day he would rather keep free
// fails both, as he fails both with that day made unavailable for good.

#include <gtest/gtest.h>

#include <cstdint>

#include "BaseVerificationDeTest.h"
#include "ModeleDeTest.h"
#include "solver/coherence/WinVerificateur.h"
#include "solver/control/WinDiagnoBase.h"

namespace zem {
namespace {

TEST(IndisponibilitesSouples, TheCheckerAndTheAssistantCloseThePlacesAlike) {
  for (const std::uint8_t genre : {IndisponibiliteDure, IndisponibiliteSouple}) {
    SCOPED_TRACE(genre == IndisponibiliteDure ? "unavailable" : "optionally unavailable");
    // Five days of ten places; Monday closed; 41 places of courses.
    auto b = tests::BaseVerif(5, 10);
    TRessourceVerif& p = tests::AjouterRessource(*b, GenreProfesseur, 1, "P");
    p.Indisponibilites.push_back({0, 9, Hebdo::Annee, genre == IndisponibiliteDure});
    for (const std::int32_t duree : {10, 10, 10, 10, 1})
      tests::AjouterCoursVerif(*b, duree, {{GenreProfesseur, 1}});
    TVerificateurAcces verificateur(b);
    EXPECT_FALSE(verificateur.VerifierOccupation(GenreProfesseur, 1)) << "the checker";

    TModelePlacement m = tests::ModeleDeTest();
    for (const std::int32_t duree : {10, 10, 10, 10, 1}) {
      TCoursModele c;
      c.Duree = duree;
      c.Etat = NonPlace;
      c.Place = 50;
      m.AjouterLien(m.AjouterCours(c), GenreProfesseur, 1, Hebdo::Annee);
    }
    m.AjouterDisponibilite({ArticleProfesseur, 1, genre, 0, 9, Hebdo::Annee});
    m.Indexer();
    TAssistantCalcul assistant(m, Hebdo::Annee);
    const std::uint32_t profs[] = {1};
    EXPECT_TRUE(assistant.ControlerOccupation(GenreProfesseur, profs)) << "the assistant";
  }
}

}  // namespace
}  // namespace zem
