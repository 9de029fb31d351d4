// The teaching team of a class over a set of weeks: who teaches it, who is
// left out (a teacher standing for several people, a course outside the
// weeks).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/meetings/WinEquipePedagogique.h"
#include "model/CalendrierDeTest.h"
#include "model/CoursDeLEcoleDeTest.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace RCR = WinRelationCoursRessource;

// Checks the teachers found for class 6A over a range of weeks, from courses linked to the class
// and to teachers for some or all of the weeks. The helper has the list returned by reference from
// WinEquipePedagogique filled, then copies it, counting from 1 to Nombre, so that two calls can be
// compared independently of that shared list.
class EquipePedagogique : public CoursDeLEcoleDeTest {
 protected:
  std::vector<std::uint32_t> Equipe(const TypeDomaineHebdomadaire& semaines) {
    TListeNumeros& liste = WinEquipePedagogique::EquipePedagogique();
    WinEquipePedagogique::ProfesseursDeLEquipePedagogique(RCR::Classe, e_.c6A, liste, semaines);
    std::vector<std::uint32_t> v;
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
    return v;
  }
};

TEST_F(EquipePedagogique, TheTeamHoldsTheRealTeachersOfTheWeeks) {
  const std::uint32_t maths = NouveauCours();
  Lier(maths, e_.c6A, RCR::Classe);
  Lier(maths, dupont_, RCR::Professeur);
  const std::uint32_t francais = NouveauCours(fr_);
  Lier(francais, e_.c6A, RCR::Classe, Semaines(1, 10));
  Lier(francais, martin_, RCR::Professeur, Semaines(1, 10));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Vacataires", ""));
  const std::uint32_t plusieurs = WinProfesseur::Unite().NumeroCourant();
  // With NombreDOccurences at 3 this teacher stands for several people, so the anglais course adds
  // nobody to either result.
  WinProfesseur::Unite().Tampon()->NombreDOccurences = 3;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  const std::uint32_t anglais = NouveauCours(an_);
  Lier(anglais, e_.c6A, RCR::Classe);
  Lier(anglais, plusieurs, RCR::Professeur);

  std::vector<std::uint32_t> tous{dupont_, martin_};
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(Equipe(Semaines(1, 52)), tous);
  // The francais links cover weeks 1 to 10, so weeks 20 to 52 drop martin_ and keep dupont_.
  EXPECT_EQ(Equipe(Semaines(20, 52)), std::vector<std::uint32_t>{dupont_});
}

}  // namespace
}  // namespace zem::tests
