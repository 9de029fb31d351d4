// A school of fortnight courses that works every half-day, generated with
// every kind of rule (each subject once a day in a class, as the import sets
// it), brought in through the school bench and placed as the calculation
// window places it: the independent checker finds no hard rule broken, and
// no course left in failure where it finds a place that breaks none (in the
// week A or the week B of a fortnight course). A bench that closed the
// afternoons a new base closes left such courses out of places the school
// works.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VerificateurReglesBase.h"
#include "generateur/BancEcole.h"
#include "generateur/DossierEcole.h"
#include "generateur/EcolesPlacables.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

class EchecsQuiTiennent : public ::testing::Test {
 protected:
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  generateur::TTablesDeclarees tables_;
  tests::DossierTemporaire dossier_;
};

TEST_F(EchecsQuiTiennent, NoCourseOfAFortnightSchoolFailsWhereAPlaceIsFree) {
  // Four classes of 34 hours out of 40, half their hours in fortnight
  // courses.
  const generateur::TTailleEcolePlacable taille{.Professeurs = 10,
                                                .Classes = 4,
                                                .Salles = 6,
                                                .HeuresParClasse = 34,
                                                .UnSurQuinzaine = 2,
                                                .ToutesLesRegles = true};
  const generateur::TEcolePlacable ecole = generateur::EcolePlacable(taille, 6);
  ASSERT_TRUE(generateur::EcrireDossierEcole(ecole, dossier_.chemin().string()));
  const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), {});
  ASSERT_TRUE(r.Execute);
  EXPECT_EQ(tests::VerifierReglesDeLaBase(), std::vector<std::string>{});
  std::vector<std::uint32_t> echecs;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == 0 && c.Parente == WinCours::CoursSimple &&
        (c.Etat == WinCours::EnEchec || c.Etat == WinCours::NonPlace))
      echecs.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(echecs.size(), r.Echecs + r.NonPlaces);
  for (const std::uint32_t n : echecs) {
    const std::vector<std::string> places = tests::OuLeCoursTient(n);
    EXPECT_EQ(places, std::vector<std::string>{})
        << "course " << n << " of week kind " << int{WinCours::Unite().Vue()[n].Periode}
        << " fails though it fits";
  }
}

}  // namespace
}  // namespace zem
