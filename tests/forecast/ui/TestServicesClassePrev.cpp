// The rows of a planned class's services: each father followed by its sons
// whatever the sort, the sons' subjects indented, a father with sons showing
// only its subject; the sort keys (ties by subject); detailing a father;
// deleting the selected sons only; the colours and the cells that may be
// typed over; a head count above the class's in red.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "forecast/ui/WinAffServiceClassePrev.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SCP = WinServiceClassePrev;
namespace RM = WinRelationMatiereMEF;
using TS = TInfosAffichageServiceClassePrev;

// Each test starts from one formation with three subjects and one planned class of 30 students
// linked to it. SetUp creates no service itself: the three rows it asserts come from linking the
// class to the formation, so the subject relations have to be in place before that link.
struct ServicesClassePrev : ::testing::Test, EcoleGrilles {
  void SetUp() override {
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "", "Seconde", "Seconde", true));
    // NumeroCourant gives the record the unit stands on, so it is read straight after the
    // creation, before another call can move it.
    mef_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
    anglais_ = WinMatiere::Unite().NumeroCourant();
    Relation(Maths, 240);
    Relation(Francais, 180);
    Relation(anglais_, 120);
    ASSERT_TRUE(WinClassePrev::CreerClassePrev("2A"));
    classe_ = WinClassePrev::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(classe_, mef_, 30));
    infos_.ChargerClasse(classe_);
    ASSERT_EQ(infos_.NombreLignes(), 3u);
  }
  // Creates the link, then fills the current record's buffer and writes it back with Modifier;
  // without that last call the minutes and group size would stay in the buffer. A failing ASSERT
  // here leaves only this helper, not SetUp.
  void Relation(std::uint32_t matiere, std::int32_t minutes) {
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef_, false));
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = minutes;
    r.EffectifParGroupe = 15;
    ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  }
  // Returns the service's number rather than its row, because rows move with each sort or
  // detailing while the number stays valid. Rows count from 1; 0 means the subject has no father
  // row.
  std::uint32_t Pere(std::uint32_t matiere) const {
    for (std::size_t r = 1; r <= infos_.NombreLignes(); ++r) {
      const TLigneServiceClassePrev* l = infos_.Ligne(r);
      if (l->EstPere() && SCP::Unite().Valeur(l->Service, &TServiceClassePrev::Matiere) == matiere)
        return l->Service;
    }
    return 0;
  }
  // The subject cells from top to bottom. A son's text keeps its two leading spaces, so comparing
  // this list checks the order and the nesting at once.
  std::vector<std::string> Matieres() const {
    std::vector<std::string> v;
    for (std::size_t r = 1; r <= infos_.NombreLignes(); ++r)
      v.push_back(TS::Texte(*infos_.Ligne(r), TS::TriMatiere));
    return v;
  }
  TS infos_;
  std::uint32_t mef_ = 0, anglais_ = 0, classe_ = 0;
};

TEST_F(ServicesClassePrev, DetailingGivesSonsThatStayUnderTheirFatherWhateverTheSort) {
  const std::uint32_t maths = Pere(Maths);
  ASSERT_NE(maths, 0u);
  EXPECT_TRUE(infos_.Detailler(maths));  // no son yet: two
  EXPECT_EQ(WinRelationServicesClassePrev::NombreDeServicesFils(maths), 2u);
  EXPECT_TRUE(infos_.Detailler(maths));  // one more
  EXPECT_EQ(WinRelationServicesClassePrev::NombreDeServicesFils(maths), 3u);
  // Three fathers plus the three sons of maths.
  ASSERT_EQ(infos_.NombreLignes(), 6u);
  // A son gets no son.
  EXPECT_FALSE(infos_.Detailler(infos_.Ligne(infos_.RangDuService(maths) + 1)->Service));
  const std::string ma = WinMatiere::LibelleMatiere(Maths), fr = WinMatiere::LibelleMatiere(Francais);
  // French and English both get 12 while maths keeps 30, which makes the tie that the subject's
  // name has to settle.
  ASSERT_TRUE(SCP::ModifierEffectifServiceClassePrev(Pere(Francais), 12));
  ASSERT_TRUE(SCP::ModifierEffectifServiceClassePrev(Pere(anglais_), 12));
  const struct {
    const char* colonne;
    std::vector<std::string> lignes;
  } cas[] = {
      // By subject alone (the subjects' order: Anglais, Français, Mathématiques).
      {"ColMatiere", {"Anglais", fr, ma, "  " + ma, "  " + ma, "  " + ma}},
      // By the father's head count (12, 12, 30), ties by subject.
      {"ColEffectif", {"Anglais", fr, ma, "  " + ma, "  " + ma, "  " + ma}},
      // By the father's whole-class duration (120, 180, 240).
      {"ColDureeClasse", {"Anglais", fr, ma, "  " + ma, "  " + ma, "  " + ma}},
  };
  for (const auto& k : cas) {
    infos_.ChangerTri(TS::TriDeColonne(k.colonne));
    EXPECT_EQ(Matieres(), k.lignes) << k.colonne;
  }
  // A father with sons shows only its subject.
  const TLigneServiceClassePrev& pere = *infos_.Ligne(infos_.RangDuService(maths));
  EXPECT_TRUE(pere.AvecFils);
  // The father's own 240 minutes are hidden once its sons carry the duration.
  EXPECT_EQ(TS::Texte(pere, TS::TriDureeClasse), "");
  EXPECT_EQ(TS::Texte(pere, TS::TriEffectif), "");
  EXPECT_FALSE(TS::Modifiable(pere, TS::TriEffectif));
  EXPECT_TRUE(TS::Modifiable(pere, TS::TriActive));
  EXPECT_FALSE(TS::Modifiable(pere, TS::TriMatiere));
  const TLigneServiceClassePrev& fils = *infos_.Ligne(infos_.RangDuService(maths) + 1);
  // The son took over its father's 240 minutes, shown as 4h00.
  EXPECT_EQ(TS::Texte(fils, TS::TriDureeClasse), "4h00");
  // Rights are split between the two levels: the subject is changed on the son, the switch on the
  // father.
  EXPECT_TRUE(TS::Modifiable(fils, TS::TriMatiere));
  EXPECT_FALSE(TS::Modifiable(fils, TS::TriActive));
}

TEST_F(ServicesClassePrev, OnlyTheSelectedSonsAreDeleted) {
  const std::uint32_t maths = Pere(Maths);
  ASSERT_TRUE(infos_.Detailler(maths));
  // Sons follow their father directly, so the next row is the first son.
  const std::uint32_t fils = infos_.Ligne(infos_.RangDuService(maths) + 1)->Service;
  ReponsesScriptees reponses;
  // Answers are used in the order queued: the first deletion is refused, the second confirmed.
  reponses.Repondre(mrNo).Repondre(mrYes);
  // The father is selected too, to show that deletion passes over it. The refused call leaves the
  // selection as it is, so the second call needs no new one.
  infos_.Selection = {maths, fils};
  EXPECT_FALSE(infos_.SupprimerServicesSelectionnes());  // No
  EXPECT_TRUE(infos_.SupprimerServicesSelectionnes());
  EXPECT_TRUE(SCP::Unite().Existe(maths));
  EXPECT_FALSE(SCP::Unite().Existe(fils));
  // Detailing had made two sons and one was deleted.
  EXPECT_EQ(WinRelationServicesClassePrev::NombreDeServicesFils(maths), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Confirmez-vous la suppression des sous-services sélectionnés ?");
}

TEST_F(ServicesClassePrev, TheColoursTheRedHeadCountAndASwitchedOffFather) {
  const std::uint32_t maths = Pere(Maths), francais = Pere(Francais);
  ASSERT_TRUE(infos_.Detailler(maths));
  using C = TS::TCouleur;
  // Rows are copied, not referenced, so the same three values can be asked again after the
  // services change further down.
  const TLigneServiceClassePrev pere = *infos_.Ligne(infos_.RangDuService(maths));
  const TLigneServiceClassePrev fils = *infos_.Ligne(infos_.RangDuService(maths) + 1);
  const TLigneServiceClassePrev seul = *infos_.Ligne(infos_.RangDuService(francais));
  // Title colour covers the whole row of a father with sons, but only the subject cell of a father
  // without any.
  const struct {
    const TLigneServiceClassePrev* ligne;
    std::uint8_t colonne;
    C couleur;
  } cas[] = {
      {&pere, TS::TriEffectif, C::Titre},       {&seul, TS::TriMatiere, C::Titre},
      {&seul, TS::TriEffectif, C::Normale},     {&fils, TS::TriMatiere, C::Normale},
      {&fils, TS::TriActive, C::Secondaire},    {&seul, TS::TriDureeEleve, C::Secondaire},
      {&seul, TS::TriEffectifReduit, C::Secondaire},
  };
  // The column is a std::uint8_t, which a stream would print as a character; the cast makes the
  // failure message show its number.
  for (const auto& k : cas) EXPECT_EQ(TS::Couleur(*k.ligne, k.colonne), k.couleur) << int(k.colonne);
  // The group size that Relation stored on the subject's link.
  EXPECT_EQ(TS::Texte(seul, TS::TriEffectifReduit), "15");
  EXPECT_EQ(TS::TexteMEFsDuService(francais), "20010");
  // The class's head count (30): equal is not red, above is.
  EXPECT_FALSE(TS::EffectifExcessif(seul));
  ASSERT_TRUE(SCP::ModifierEffectifServiceClassePrev(francais, 31));
  // The copied row has not changed since the check at 30, so the new answer comes from the stored
  // service.
  EXPECT_TRUE(TS::EffectifExcessif(seul));
  // Switched off: every cell secondary, nothing but the switch typed over.
  ASSERT_TRUE(SCP::AllerAuServiceClassePrev(maths));
  // Acts on the current service, hence the move to maths just before.
  ASSERT_TRUE(SCP::ModifierDesactiveServiceClassePrevCourant(true));
  // Only the father was switched off, yet its son's subject cell goes from normal to secondary.
  EXPECT_EQ(TS::Couleur(fils, TS::TriMatiere), C::Secondaire);
  EXPECT_FALSE(TS::Modifiable(fils, TS::TriMatiere));
  EXPECT_FALSE(TS::Modifiable(fils, TS::TriDureeClasse));
  // The switch stays open so that the father can be turned on again.
  EXPECT_TRUE(TS::Modifiable(pere, TS::TriActive));
  // A father that is switched off gets no further son, though the same call worked at the start of
  // the test.
  EXPECT_FALSE(infos_.Detailler(maths));
}

}  // namespace
}  // namespace zem::tests
