/*
 * Fixture that fills the base with a small forecast and reads the resulting grid rows back as
 * text. SetUp creates the records in dependency order and keeps the numbers of the level,
 * discipline and statuses in members; a test then adds teachers with Professeur and compares rows
 * of a TPrevisionTRMD through Ligne. Creation calls leave the new record current, so its number or
 * buffer is taken straight afterwards, before another call moves the position.
 */
#pragma once
// A small forecast for the hours per discipline and its details: one level of
// two planned classes (maths 3 h in class and 1 h split: 10 h in all), the
// maths structures in the discipline ALGEBRE, a provisional and a definitive
// status, and teachers made on demand.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {

namespace Str = WinStructureClassePrev;
namespace RM = WinRelationMatiereMEF;

// One level of two planned classes (maths 3 h in class and 1 h split: 10 h
// in all), the maths structures in the discipline MATHS.
struct PrevisionTRMD : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("10010", "001", "1ERE", "1ERE", false));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    // Returning true ends the walk, so niveau_ takes the first level met; it stays 0 if there is
    // none.
    WinNiveau::Unite().Parcourir(0, [this] {
      niveau_ = WinNiveau::Unite().NumeroCourant();
      return true;
    });
    ASSERT_TRUE(WinMEF::ModifierNiveauMEF(mef, niveau_));
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, maths, mef, false));
    // Minutes: each class needs 180 in class plus 60 split, which counts twice, so 3 + 2 x 1 = 5
    // h, and 10 h for the two classes.
    RM::Unite().Tampon()->DureeClasseEtablissement = 180;
    RM::Unite().Tampon()->DureeDedoubleeEtablissement = 60;
    ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
    for (const char* nom : {"1A", "1B"}) {
      ASSERT_TRUE(WinClassePrev::CreerClassePrev(nom));
      const std::uint32_t c = WinClassePrev::Unite().NumeroCourant();
      ASSERT_TRUE(WinClassePrev::ModifierNiveauClassePrev(c, niveau_));
      ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(c, mef, 24));
    }
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("ALGEBRE"));
    maths_ = WinDiscipline::Unite().NumeroCourant();
    // No structure is created explicitly here: they exist once the classes are linked to the MEF.
    // Their numbers are collected first because the loop below moves the current record, which the
    // walk itself relies on.
    std::vector<std::uint32_t> structures;
    Str::Unite().Parcourir(0, [&] {
      structures.push_back(Str::Unite().NumeroCourant());
      return false;
    });
    ASSERT_FALSE(structures.empty());
    for (const std::uint32_t s : structures) {
      ASSERT_TRUE(Str::AllerALaStructureClassePrev(s));
      ASSERT_TRUE(Str::ModifierDisciplineStructureClassePrevCourante(maths_));
    }
    ASSERT_TRUE(WinStatut::CreerStatut("Essai provisoire", WinStatut::StatutProvisoire, false));
    provisoire_ = WinStatut::Unite().NumeroCourant();
    ASSERT_TRUE(WinStatut::CreerStatut("Essai définitif", WinStatut::StatutDefinitif, false));
    definitif_ = WinStatut::Unite().NumeroCourant();
    // The computed hours stay as the test writes them.
    ancien_ = WinProfesseur::Services.MettreAJourValeursCalculees;
    // This hook is shared by the whole program, so TearDown has to put the saved one back for
    // later tests.
    WinProfesseur::Services.MettreAJourValeursCalculees = nullptr;
  }
  void TearDown() override { WinProfesseur::Services.MettreAJourValeursCalculees = ancien_; }

  // Sets the fields in the current record's buffer, and Xi::Modifier then writes them to the base.
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void Professeur(const char* nom, std::uint32_t statut, std::int32_t quotite, std::int32_t decharge,
                  std::int32_t ahe, std::int32_t occurences = 1) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    TProfesseur& p = *WinProfesseur::Unite().Tampon();
    p.Discipline = maths_;
    p.Statut = statut;
    p.QuotiteService = quotite;
    p.Decharge = decharge;
    p.AHE = ahe;
    p.NombreDOccurences = occurences;
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  }

  struct Vu {
    std::string Ponderees, AHE, Besoins, PostesD, D, EcartD, HSA, PostesP, P, T, EcartP;
    bool operator==(const Vu&) const = default;
  };
  // The values fill Vu by position and are all strings, so a swapped pair would still compile:
  // keep this order identical to the declaration.
  static Vu Ligne(const TPrevisionTRMD& t, std::size_t l) {
    return {t.TexteTRMDPonderees(l), t.TexteTRMDAHE(l),           t.TexteTRMDBesoins(l),
            t.TexteTRMDPostesDefinitifs(l), t.TexteTRMDHeuresDefinitives(l), t.TexteTRMDEcartD(l),
            t.TexteTRMDHSA(l),      t.TexteTRMDPostesProvisoires(l), t.TexteTRMDHeuresProvisoires(l),
            t.TexteTRMDTotalMoyens(l), t.TexteTRMDEcartP(l)};
  }

  std::uint32_t niveau_ = 0, maths_ = 0, provisoire_ = 0, definitif_ = 0;
  std::function<void()> ancien_;
};

}  // namespace zem::tests
