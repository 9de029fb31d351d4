// The rows of formations: a formation made by the first row that names it,
// with that row's level and head counts; each row's subject tied to it with
// the row's figures, through the forecast's relation of subject and formation.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinImpor.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

using namespace WinImpor;

struct TRelationVue {
  std::string Mef, Matiere;
  std::int32_t Ponderation, Effectif, DureeClasse;
  std::uint8_t Election;
  bool operator==(const TRelationVue&) const = default;
};

class ImportMefs : public SurNouvelleBase {
 protected:
  void TearDown() override {
    EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
    SurNouvelleBase::TearDown();
  }
  // The relations of the formations, formation by formation, each by
  // subject.
  static std::vector<TRelationVue> Relations() {
    std::vector<TRelationVue> v;
    WinMEF::ParcourirMEFs(0, [&] {
      const std::string mef = WinMEF::Unite().Tampon()->Code.str();
      WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDuMEFCourant([&] {
        const TRelationMatiereMEF r = *WinRelationMatiereMEF::Unite().Tampon();
        v.push_back({mef, WinMatiere::Unite().Valeur(r.Matiere, &TMatiere::Libelle),
                     WinPonderation::ValeurPonderation(r.Ponderation),
                     static_cast<std::int32_t>(r.Effectif),
                     static_cast<std::int32_t>(r.DureeClasseEtablissement), r.ModaliteDElection});
        return false;
      });
      return false;
    });
    return v;
  }
};

// Columns: code 1; code 2; long label; level; head count; subject code;
// subject label; weighting; subject head count; class hours; election.
const std::vector<int> ColonnesMefs = {1, 2, 4, 5, 6, 8, 9, 10, 12, 14, 16};

TEST_F(ImportMefs, AFormationIsMadeByItsFirstRowAndEachRowTiesASubjectToIt) {
  const std::int32_t parHeure = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  if (!WinNiveau::AllerAuNiveauDeLibelle("4EME")) {
    ASSERT_TRUE(WinNiveau::CreerNiveau("4EME"));
  }
  ASSERT_TRUE(WinNiveau::AllerAuNiveauDeLibelle("4EME"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  const std::int32_t ponderations = WinPonderation::AllerALaPonderationDeValeur(2000) ? 0 : 1;
  const std::string fichier =
      "10110;001;4EME GENERALE;4EME;120;MA;Maths;2;30;2:00;O\n"
      "10110;001;AUTRE;;90;FR;Français;;;3:30;F\n"
      ";002;SANS CODE;;;HG;Histoire;;;;\n"
      "10110;001;;;;MA;Maths;3;;1:00;\n";
  ASSERT_EQ(Importer(TdMefs, fichier, ColonnesMefs), 0);
  ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("10110", "001"));
  const TMEF m = *WinMEF::Unite().Tampon();
  EXPECT_EQ(m.LibelleLong.str(), "4EME GENERALE");
  EXPECT_EQ(m.EffectifMEF, 120);
  EXPECT_EQ(m.Niveau, niveau);
  EXPECT_EQ(WinMEF::NombreDeMEF(), 1u);
  // Class hours 2:00 are 2 hours of places, multiplied by the places per hour.
  // Without a head count of its own a relation keeps the formation's.
  EXPECT_EQ(Relations(), (std::vector<TRelationVue>{
                             {"10110", "Maths", 2000, 30, 2 * parHeure * parHeure, 2},
                             {"10110", "Français", 1000, 120, 7 * parHeure * parHeure / 2, 3}}));
  EXPECT_EQ(genre_->MessageFin(), (std::vector<std::pair<std::int32_t, int>>{
                                      {1, 24}, {2, 14}, {2, 25}, {0, 26}, {ponderations, 15}, {0, 3}}));
}

TEST_F(ImportMefs, ASubjectIsTiedOnceToEachFormationThatNamesIt) {
  struct Cas {
    const char* nom;
    std::string fichier;
    std::vector<TRelationVue> attendu;
    std::int32_t relations;  // counted in the end message
    char prefixe;            // of the case's formation codes
  };
  const std::vector<Cas> cas = {
      {"one subject in two formations",
       "10110;001;4G;;100;MA;Maths;;;;\n10210;001;3G;;80;MA;Maths;;;;\n",
       {{"10110", "Maths", 1000, 100, 0, 0}, {"10210", "Maths", 1000, 80, 0, 0}}, 2, '1'},
      {"the same pair twice: the first row's figures",
       "20110;001;4G;;100;MA;Maths;;25;;\n20110;001;4G;;100;MA;Maths;;12;;F\n",
       {{"20110", "Maths", 1000, 25, 0, 0}}, 1, '2'},
  };
  // Each case its own formations in the same base.
  const auto DuCas = [](char prefixe) {
    std::vector<TRelationVue> v = Relations();
    std::erase_if(v, [&](const TRelationVue& r) { return r.Mef.front() != prefixe; });
    return v;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(Importer(TdMefs, c.fichier, ColonnesMefs), 0);
    EXPECT_EQ(DuCas(c.prefixe), c.attendu);
    EXPECT_EQ(genre_->MessageFin()[2], (std::pair<std::int32_t, int>{c.relations, 25}));
    // Imported again, the rows tie nothing more.
    ASSERT_EQ(Importer(TdMefs, c.fichier, ColonnesMefs), 0);
    EXPECT_EQ(DuCas(c.prefixe), c.attendu);
    EXPECT_EQ(genre_->MessageFin()[2], (std::pair<std::int32_t, int>{0, 25}));
  }
}

TEST_F(ImportMefs, ARowWithoutCode1IsIgnoredWithItsReason) {
  ASSERT_EQ(Importer(TdMefs, ";002;SANS CODE;;;HG;Histoire;;;;\n", ColonnesMefs, true), 0);
  EXPECT_EQ(MessageCellule(1, 1),
            DeuxLignes("WinImportErreurLigneIgnoree", "FicImportErreurLigneIgnoreeCode1MefVide"));
  const auto c = CelluleImport(1, 1);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->LigneIgnoree);
}

}  // namespace
}  // namespace zem::tests
