// The relation records of old bases: their three layouts, extraction flags
// and links made in the current tables, links whose references have no
// translation left out; and the test of a resource belonging to another.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/EcoleRessources.h"
#include "model/relations/WinRelationsAnciennes.h"
#include "model/BaseDeTest.h"
#include "model/WinTranslation.h"
#include "model/WinTraitement.h"
#include "model/relations/WinRelat.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace {

namespace R = WinRelationsAnciennes;
using G = TGenreRessource;

// Stores v with its lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03
// 02 01. The records built below are read back on that basis.
void Ecrire32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// Old texts are a length byte followed by the characters, with no terminator: "6A" gives 2, '6',
// 'A'. Nothing is bounded here, so the caller must leave room for size + 1 bytes and keep the text
// under 256 characters.
void EcrireTexte(std::uint8_t* p, const std::string& s) {
  p[0] = static_cast<std::uint8_t>(s.size());
  std::memcpy(p + 1, s.data(), s.size());
}

class RelationsAnciennes : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ecole_ = std::make_unique<EcoleRessources>();
    WinTranslation::Creer();
    WinRelat::CreerStockRelations();
  }
  // The stores are dropped in the reverse order of their creation, while the school's tables still
  // exist. The last check makes a test fail if it leaves a command behind, even when its own
  // expectations pass.
  void TearDown() override {
    WinRelat::DetruireStockRelations();
    WinTranslation::Liberer();
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // The old resource `ancien` of a genre was copied as `nom`.
  void Copie(const std::string& nom, std::uint32_t ancien) {
    // The correspondence is stored under the handle of the genre's table, so an old number has
    // meaning only together with its genre.
    TUniteTable* u = WinRessource::UniteRessource(ecole_->Genre(nom));
    ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(u->Handle(), ancien, (*ecole_)[nom]));
  }
  // `valeur` goes into Drapeau, not into the record's Valeur. Names, Partition and the remaining
  // fields stay zero.
  TRelationAncienne Relation(std::uint8_t g1, std::uint32_t r1, std::uint8_t g2, std::uint32_t r2,
                             std::uint8_t valeur = 0) {
    TRelationAncienne r{};
    std::memset(&r, 0, sizeof r);
    r.Genre1 = g1;
    r.Ressource1 = r1;
    r.Genre2 = g2;
    r.Ressource2 = r2;
    r.Drapeau = valeur;
    return r;
  }
  // Counts by walking the whole store, which moves its current record; go to a record again before
  // reading one after this call.
  std::uint32_t Relations() {
    std::uint32_t n = 0;
    for (bool ok = Xi::Premier(WinRelat::StockRelations(), 1); ok;
         ok = Xi::Suivant(WinRelat::StockRelations(), 1))
      ++n;
    return n;
  }

  // Declared before ecole_ so that it is destroyed after it: the school goes first, while its
  // bases are still there.
  BasesDeTest bases_{false};
  std::unique_ptr<EcoleRessources> ecole_;
};

TEST_F(RelationsAnciennes, EachVersionsLayoutGivesTheSameRecord) {
  struct Cas {
    std::uint32_t version, taille;
    std::size_t genre2, ref2, nom2, partition, drapeau;  // offsets; 0: absent
    std::uint8_t drapeauAttendu;
  };
  // Between 6 and 8 the first name's space grows from 17 bytes (12 to 29) to 31 (12 to 43), which
  // shifts all that follows. Version 12 keeps the offsets of 8 and adds four bytes at the end,
  // where the extra flag lies.
  for (const Cas& k : {Cas{6, 60, 29, 32, 36, 56, 0, 0}, Cas{8, 84, 43, 44, 48, 80, 0, 0},
                       Cas{12, 88, 43, 44, 48, 80, 84, 1}}) {
    SCOPED_TRACE(k.version);
    EXPECT_EQ(R::TailleRelation(k.version), k.taille);
    std::vector<std::uint8_t> o(k.taille, 0);
    Ecrire32(o.data(), 0x01020304);
    o[4] = 1;
    o[5] = 2;
    Ecrire32(o.data() + 8, 12);
    EcrireTexte(o.data() + 12, "6A");
    o[k.genre2] = 3;
    Ecrire32(o.data() + k.ref2, 40);
    EcrireTexte(o.data() + k.nom2, "6A-G1");
    Ecrire32(o.data() + k.partition, 7);
    // Without this test, offset 0 would be written for versions 6 and 8, turning the low byte of
    // Valeur from 4 to 1.
    if (k.drapeau) o[k.drapeau] = 1;
    const TRelationAncienne r = R::DecoderRelation(o.data(), k.version);
    EXPECT_EQ(r.Valeur, 0x01020304);
    EXPECT_EQ(r.Drapeau, 1);
    EXPECT_EQ(r.Genre1, 2);
    EXPECT_EQ(r.Ressource1, 12u);
    EXPECT_EQ(r.Nom1.str(), "6A");
    EXPECT_EQ(r.Genre2, 3);
    EXPECT_EQ(r.Ressource2, 40u);
    EXPECT_EQ(r.Nom2.str(), "6A-G1");
    EXPECT_EQ(r.Partition, 7u);
    // The trailing flag arrives in Valeur2, while Drapeau comes from byte 4. Layouts without the
    // flag must give 0.
    EXPECT_EQ(r.Valeur2, k.drapeauAttendu);
  }
}

TEST_F(RelationsAnciennes, AnExtractionRecordSetsTheCopysFlagAndIsKeptAsRead) {
  Copie("Dupont", 12);
  R::TBilanLecture bilan;
  const std::uint32_t dupont = (*ecole_)["Dupont"];
  WinProfesseur::AllerAuProfesseur(dupont);
  // Saved as false first, so that the true found later can come only from AppliquerRelation.
  WinProfesseur::Unite().Tampon()->EstExtrait = false;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  // An extraction record names the same resource on both sides, here teacher 12 twice, and carries
  // the flag in Drapeau.
  R::AppliquerRelation(Relation(0, 12, 0, 12, 1), bilan);
  // Goes to the teacher again so that the flag is checked in the table, not in a buffer left from
  // the change above.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont));
  EXPECT_TRUE(WinProfesseur::Unite().Tampon()->EstExtrait);
  ASSERT_TRUE(Xi::Premier(WinRelat::StockRelations(), 1));
  EXPECT_EQ(WinRelat::StockRelations()->Ressource1, 12u) << "kept with the old reference";
  EXPECT_EQ(bilan.Lus, 1u);
  EXPECT_EQ(bilan.LiensCrees, 0u);
}

TEST_F(RelationsAnciennes, LinksAreMadeOnlyBetweenTranslatedResourcesThatFit) {
  // Old numbers far from the base's own, so that an old number taken as it
  // is would name a record of the base.
  Copie("Latin", 101);
  Copie("6B", 102);
  Copie("Martin", 103);
  Copie("6A-G1", 104);
  Copie("6A-G2", 105);
  Copie("S101", 106);
  Copie("Sciences", 107);
  Copie("Sport", 108);
  namespace GC = WinRelationGroupeComposante;
  const std::uint32_t latin = (*ecole_)["Latin"], c6B = (*ecole_)["6B"];
  const std::uint32_t g1 = (*ecole_)["6A-G1"], g2 = (*ecole_)["6A-G2"];
  const std::uint32_t s101 = (*ecole_)["S101"], sciences = (*ecole_)["Sciences"];
  // The link must be absent beforehand, or finding it at the end would prove nothing.
  ASSERT_FALSE(GC::ExisteComposanteDuGroupe(latin, GC::GenreClasse, c6B));
  struct Cas {
    const char* nom;
    TRelationAncienne relation;
    std::uint32_t crees, sansTraduction;
  };
  // Pairs that don't fit count neither as links nor as untranslated: a teacher in a group, a part
  // with itself, a single room in the group's place, unknown genres. In the "never copied" rows
  // one side is a current number that was never recorded as an old one, so just that reference
  // fails.
  const Cas cas[] = {
      {"a group and a class", Relation(1, 101, 2, 102), 1, 0},
      {"a group and a teacher", Relation(1, 101, 0, 103), 0, 0},
      {"a group and an old class never copied", Relation(1, 108, 2, c6B), 0, 1},
      {"two parts", Relation(3, 104, 3, 105), 1, 0},
      {"the same part twice", Relation(3, 104, 3, 104), 0, 0},
      {"a part and a part never copied", Relation(3, 105, 3, g1), 0, 1},
      {"a room group and a room", Relation(4, 107, 4, 106), 1, 0},
      {"a single room as group", Relation(4, 106, 4, 107), 0, 0},
      {"an unknown genre", Relation(9, 1, 9, 2), 0, 0},
  };
  std::uint32_t lus = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    R::TBilanLecture bilan;
    R::AppliquerRelation(k.relation, bilan);
    EXPECT_EQ(bilan.LiensCrees, k.crees);
    EXPECT_EQ(bilan.LiensSansTraduction, k.sansTraduction);
    // The balance is new for each row but the store isn't emptied, so the expected count rises by
    // one per row, refused links included.
    EXPECT_EQ(Relations(), ++lus) << "every record is kept";
  }
  EXPECT_TRUE(GC::ExisteComposanteDuGroupe(latin, GC::GenreClasse, c6B));
  EXPECT_TRUE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(g1, g2));
  EXPECT_TRUE(WinRelationSalles::AllerALaRelationSalles(sciences, s101));
  // The untranslated old numbers joined nothing, although the base has
  // records of those numbers.
  EXPECT_FALSE(GC::ExisteComposanteDuGroupe((*ecole_)["Sport"], GC::GenreClasse, c6B));
  // Parts 104 and 105 were linked as g1 then g2, and the lookup respects that order. The reverse
  // pair could come only from the row (105, g1), had g1 been taken untranslated.
  EXPECT_FALSE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(g2, g1));
}

TEST_F(RelationsAnciennes, ResourcesBelongToOthersByTheirGenres) {
  // No correspondence is recorded in this test: the numbers passed are the base's current ones,
  // and the genre must be given beside each.
  const auto n = [&](const char* nom) { return (*ecole_)[nom]; };
  struct Cas {
    std::uint8_t g1;
    const char* r1;
    std::uint8_t g2;
    const char* r2;
    bool liee;
  };
  // The genre decides which link is sought: Latin holds 6A as a class (2), but the same number
  // taken as a part (3) gives false. Holding the part 6B-G1 doesn't make the class 6B belong to
  // Latin, and a resource doesn't belong to itself.
  for (const Cas& k : {
           Cas{1, "Latin", 2, "6A", true},
           Cas{1, "Latin", 3, "6B-G1", true},
           Cas{1, "Latin", 2, "6B", false},
           Cas{1, "Latin", 3, "6A", false},
           Cas{2, "6A", 3, "6A-G1", true},
           Cas{2, "6B", 3, "6A-G1", false},
           Cas{2, "6A", 2, "6A", false},
           Cas{3, "6A-LV1", 3, "6A-G1", true},
           Cas{3, "6A-G1", 3, "6A-G2", false},
           Cas{4, "Sciences", 4, "Labo1", true},
           Cas{4, "Batiment", 4, "Labo1", true},
           Cas{4, "Batiment", 4, "S101", false},
           Cas{4, "Sciences", 3, "6A-G1", false},
           Cas{0, "Dupont", 0, "Dupont", false},
       }) {
    // The trace shows names without genres, so the first and fourth rows both read "Latin / 6A";
    // the expected value tells them apart.
    SCOPED_TRACE(std::string(k.r1) + " / " + k.r2);
    EXPECT_EQ(R::EstRessourceLiee(k.g1, n(k.r1), k.g2, n(k.r2)), k.liee);
  }
}

}  // namespace
}  // namespace zem::tests
