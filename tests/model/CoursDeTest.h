#pragma once
// A small school with courses, for the tests of the course links, the
// precisions and the selection summary:
//   the school of EcoleDeTest (6A with its parts Anglais, Allemand, G1, G2;
//   5B; group Euro of 5B and Anglais; group Soutien of G1), teachers Dupont
//   and Martin, rooms S1 and S2, and two teaching courses over the year:
//   - c1: Dupont and Martin, the group Euro with its components 5B and
//     Anglais, the room S1; Dupont takes Euro, 5B and Anglais, Martin S1;
//   - c2: Dupont and the class 6A.
// Every table's check passes on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPrecision.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"

namespace zem::tests {

class EcoleAvecCours : public BaseCalendrier {
 protected:
  using Genre = std::uint8_t;
  static constexpr Genre GProf = 0, GGroupe = 1, GClasse = 2, GPartie = 3, GSalle = 4;
  static TypeDomaineHebdomadaire Annee() { return Semaines(1, 52); }

  void SetUp() override {
    BaseCalendrier::SetUp();
    ASSERT_TRUE(e_.Construire());
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
    dupont_ = Professeur("Dupont");
    martin_ = Professeur("Martin");
    s1_ = Salle("S1");
    s2_ = Salle("S2");
    c1_ = Cours(WinCours::Enseignement);
    ld1_ = Lier(c1_, dupont_, GProf);
    lm1_ = Lier(c1_, martin_, GProf);
    lEuro_ = Lier(c1_, e_.euro, GGroupe);
    l5B_ = Lier(c1_, e_.c5B, GClasse);
    lAnglais_ = Lier(c1_, e_.anglais, GPartie);
    lS1_ = Lier(c1_, s1_, GSalle);
    c2_ = Cours(WinCours::Enseignement);
    ld2_ = Lier(c2_, dupont_, GProf);
    l6A_ = Lier(c2_, e_.c6A, GClasse);
    pEuro_ = Preciser(ld1_, c1_, dupont_, e_.euro, GGroupe);
    p5B_ = Preciser(ld1_, c1_, dupont_, e_.c5B, GClasse);
    pAnglais_ = Preciser(ld1_, c1_, dupont_, e_.anglais, GPartie);
    pS1_ = Preciser(lm1_, c1_, martin_, s1_, GSalle);
  }

  static std::uint32_t Professeur(const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    return WinProfesseur::Unite().NumeroCourant();
  }
  static std::uint32_t Salle(const char* nom) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    return WinSalle::Unite().NumeroCourant();
  }
  // A course of the subject over the year, of the default weighting.
  std::uint32_t Cours(std::uint8_t statut) {
    EXPECT_TRUE(WinCours::CreerCours(statut, maths_, ponderation_));
    // A sound unplaced course, which the course checks pass.
    EXPECT_TRUE(CoursSainCourant());
    return WinCours::Unite().NumeroCourant();
  }
  static std::uint32_t Lier(std::uint32_t cours, std::uint32_t ressource, Genre genre,
                            const TypeDomaineHebdomadaire& semaines = Annee()) {
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(cours, ressource, genre, semaines));
    return WinRelationCoursRessource::Unite().NumeroCourant();
  }
  static std::uint32_t Preciser(std::uint32_t lien, std::uint32_t cours, std::uint32_t prof,
                                std::uint32_t ressource, Genre genre) {
    EXPECT_TRUE(WinPrecision::CreerPrecision(lien, cours, prof, ressource, genre));
    return WinPrecision::Unite().NumeroCourant();
  }
  // The precisions of the base as (link, resource, genre), in record order.
  static std::vector<std::vector<std::uint32_t>> Precisions() {
    std::vector<std::vector<std::uint32_t>> v;
    WinPrecision::ParcourirPrecisions(0, [&] {
      const TPrecision& p = *WinPrecision::Unite().Tampon();
      v.push_back({p.RelationCoursRessource, p.Ressource, p.GenreRessource});
      return false;
    });
    return v;
  }

  EcoleDeTest e_;
  std::uint32_t maths_ = 0, ponderation_ = 0, dupont_ = 0, martin_ = 0, s1_ = 0, s2_ = 0;
  std::uint32_t c1_ = 0, c2_ = 0;
  std::uint32_t ld1_ = 0, lm1_ = 0, lEuro_ = 0, l5B_ = 0, lAnglais_ = 0, lS1_ = 0, ld2_ = 0,
                l6A_ = 0;
  std::uint32_t pEuro_ = 0, p5B_ = 0, pAnglais_ = 0, pS1_ = 0;
};

}  // namespace zem::tests
