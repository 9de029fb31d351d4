// The students of the classes and parts of classes on the small school: a
// student has one class and parts of that class only; leaving a part has
// the links between parts reviewed; the groups, head counts and students of
// a part read from the memberships; the file layouts; and what the
// deletion of a class, a part or a student takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {

namespace R = WinRelationRessourceEleve;
namespace A = WinAffRelationRessourceEleve;
using Numeros = std::vector<std::uint32_t>;
// Exercises the links between students and the classes or parts they belong to, against a small
// school rebuilt by the base fixture. Assignments go in through A::AffecterEleveALaRessource,
// which applies the rules, and come back out through the readers of R, mostly as the list LiensDe
// builds. Most tests run a table of cases over shared data, so a row inherits what the rows before
// it left. Questions to the user are answered by reponses_, from queued answers or a default, and
// must be set up before the call that asks. TablesIncorrectes serves as a final check that the
// tables still agree.
constexpr std::uint8_t GClasse = R::GenreClasse, GPartie = R::GenrePartie;

class ElevesDesRessources : public SurEcoleDeTest {
 protected:
  // The school must exist before the students are inserted into it, so the base SetUp runs first.
  // Number 0 means the insertion failed, and a failed assertion here keeps the test body from
  // running. Both students start without a link.
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    ada_ = EleveDeTest("Lovelace", "Ada");
    eve_ = EleveDeTest("Curie", "Ève");
    ASSERT_NE(ada_, 0u);
    ASSERT_NE(eve_, 0u);
  }
  // The student's links as (genre, resource), in the student's index order.
  static std::vector<Numeros> LiensDe(std::uint32_t eleve) {
    std::vector<Numeros> v;
    // Returning false lets the walk go on to the next link; the lists of several links expected
    // below depend on it.
    R::ParcourirRessourcesDeLEleve(eleve, [&](std::uint8_t genre, std::uint32_t ressource) {
      v.push_back({genre, ressource});
      return false;
    });
    return v;
  }
  std::uint32_t ada_ = 0, eve_ = 0;
};

// The rows are one continuous history of Ada's links and cannot be reordered. Anglais is accepted
// while she is in 6A or has no class, yet refused in the last row because the row before moved her
// to 5B. A refusal must also leave her links as they were, which is why the list is compared in
// failing rows too.
TEST_F(ElevesDesRessources, AStudentHasOneClassAndPartsOfThatClassOnly) {
  struct Cas {
    const char* nom;
    std::uint32_t ressource;
    std::uint8_t genre;
    bool reussi;
    std::vector<Numeros> liens;  // Ada's links after it
  };
  const std::uint32_t c6A = e_.c6A, c5B = e_.c5B, anglais = e_.anglais, g1 = e_.g1;
  // Each case starts where the previous one ended.
  const Cas cas[] = {
      {"the default class", WinClasse::NumeroClasseParDefaut(), GClasse, false, {}},
      {"a part as a class", anglais, GClasse, false, {}},
      {"a part before any class puts her in its class first",
       anglais,
       GPartie,
       true,
       {{GClasse, c6A}, {GPartie, anglais}}},
      {"the same class again", c6A, GClasse, true, {{GClasse, c6A}, {GPartie, anglais}}},
      {"a part of the class again", anglais, GPartie, true, {{GClasse, c6A}, {GPartie, anglais}}},
      {"a part of another partition",
       g1,
       GPartie,
       true,
       {{GClasse, c6A}, {GPartie, anglais}, {GPartie, g1}}},
      {"another class takes the former one and its parts", c5B, GClasse, true, {{GClasse, c5B}}},
      {"a part of the former class", anglais, GPartie, false, {{GClasse, c5B}}},
  };
  // A question raised by one of the moves gets No, so no row waits for an answer.
  reponses_.ReponseParDefaut(mrNo);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(A::AffecterEleveALaRessource(c.ressource, ada_, c.genre, false), c.reussi);
    EXPECT_EQ(LiensDe(ada_), c.liens);
  }
  EXPECT_EQ(R::ClasseDeLEleve(ada_), c5B);
  EXPECT_EQ(R::NomClasseDeLEleve(ada_), "5B");
  // Eve was never assigned, and 0 is how a student without a class is reported.
  EXPECT_EQ(R::ClasseDeLEleve(eve_), 0u);
  // Ada is already linked to 5B, so creating the same link directly is refused. The assignment
  // function differs: it accepted 6A a second time above.
  EXPECT_FALSE(R::CreerRelationRessourceEleve(c5B, ada_, GClasse));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The school links each part of Langues with each part of Demi; only the
// link between Anglais and G1 is kept here.
TEST_F(ElevesDesRessources, APartLeftWithoutAStudentInCommonHasItsLinksReviewed) {
  namespace L = WinRelationPartiesDeClasse;
  // Three of the four pairs are unlinked: Anglais with G2, and Allemand with G1 and with G2. A
  // departure from Anglais then has a single link to ask about, which makes the exact message
  // count below meaningful.
  for (const std::uint32_t a : {e_.anglais, e_.allemand})
    for (const std::uint32_t b : {e_.g1, e_.g2})
      if (a != e_.anglais || b != e_.g1) L::SupprimerRelationsPartiesDeClasse(a, b);
  struct Cas {
    const char* nom;
    bool eveDansG1;        // both students in G1, else Ada alone
    std::uint32_t sortant;  // the student leaving Anglais
    std::int32_t reponse;  // 0: no question expected
    bool lien, obligatoire;
  };
  // In the first row both students are in Anglais and G1; Eve leaves Anglais and Ada is still in
  // both, so nothing is asked. In the other two Eve is in Anglais alone, so once Ada leaves it the
  // parts share nobody and the question comes. Yes keeps the link but makes it optional; No
  // deletes it.
  const Cas cas[] = {
      {"a student in common is left", true, eve_, 0, true, true},
      {"the user keeps the link", false, ada_, mrYes, true, false},
      {"the user drops the link", false, ada_, mrNo, false, false},
  };
  reponses_.ReponseParDefaut(mrNo);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The link and its flag are set again for each row, because the second row ends with the link
    // optional. Without this the third row would not start from an obligatory link.
    L::CreerRelationsPartiesDeClasse(e_.anglais, e_.g1, true);
    L::ModifierObligatoireRelationsPartiesDeClasse(e_.anglais, e_.g1, true);
    for (const std::uint32_t e : {ada_, eve_}) {
      ASSERT_TRUE(A::AffecterEleveALaRessource(e_.c6A, e, GClasse, false));
      ASSERT_TRUE(A::AffecterEleveALaRessource(e_.anglais, e, GPartie, false));
    }
    ASSERT_TRUE(A::AffecterEleveALaRessource(e_.g1, ada_, GPartie, false));
    if (c.eveDansG1) {
      ASSERT_TRUE(A::AffecterEleveALaRessource(e_.g1, eve_, GPartie, false));
    }
    // The count is taken after the assignments, so a message they might show is not mistaken for
    // one from the departure.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    // A queued answer is used for the coming question. In the first row nothing is queued, and an
    // unexpected question would show up as an extra message.
    if (c.reponse != 0) reponses_.Repondre(c.reponse);
    ASSERT_TRUE(R::SupprimerRelationRessourceEleve(GPartie, e_.anglais, c.sortant, true));
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + (c.reponse != 0 ? 1u : 0u));
    if (c.reponse != 0) {
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
                "Les parties Anglais et G1 n'ont plus d'élève en commun. Faut-il conserver le "
                "lien entre elles ?");
    }
    EXPECT_EQ(L::ExisteRelationPartiesDeClasse(e_.anglais, e_.g1), c.lien);
    // The link has no direction: asking with the parts swapped must give the same answer.
    EXPECT_EQ(L::ExisteRelationPartiesDeClasse(e_.g1, e_.anglais), c.lien);
    if (c.lien) {
      // The flag is read from the buffer, which holds the link only after moving to it. In the row
      // where the link is dropped there is no record to move to.
      ASSERT_TRUE(L::AllerALaRelationPartiesDeClasse(e_.anglais, e_.g1));
      EXPECT_EQ(L::Unite().Tampon()->Obligatoire, c.obligatoire);
    }
    // Out of the class, out of its parts.
    for (const std::uint32_t e : {ada_, eve_}) R::SupprimerClasseDeLEleve(e, true);
    // Taking the class link away took the part links as well, so the next row starts with no
    // membership at all.
    EXPECT_EQ(R::NombreDeRelationsRessourceEleve(), 0u);
  }
  // A leftover answer would mean that an expected question was never asked.
  EXPECT_EQ(reponses_.ReponsesRestantes(), 0);
}

TEST_F(ElevesDesRessources, GroupsHeadCountsAndThePartsStudentsComeFromTheMemberships) {
  for (const std::uint32_t e : {ada_, eve_})
    ASSERT_TRUE(A::AffecterEleveALaRessource(e_.c6A, e, GClasse, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.anglais, ada_, GPartie, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.g1, ada_, GPartie, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.g1, eve_, GPartie, false));
  // Euro is 5B and Anglais; Soutien is G1.
  EXPECT_EQ(R::GroupesDeLEleve(ada_), (Numeros{e_.euro, e_.soutien}));
  // One component is enough to be in a group. Ada is in Euro through Anglais although her class is
  // not 5B, while Eve, in G1 but not in Anglais, has Soutien alone. The maximum of two groups per
  // student is therefore Ada's.
  EXPECT_EQ(R::GroupesDeLEleve(eve_), (Numeros{e_.soutien}));
  EXPECT_EQ(R::NombreMaximumDeGroupesParEleve(), 2u);
  EXPECT_EQ(R::ElevesDeLaRessource(GPartie, e_.g1), (Numeros{ada_, eve_}));
  EXPECT_EQ(WinRelationPartiesDeClasse::Services.ElevesDeLaPartie(e_.anglais), Numeros{ada_});
  // The services used here take no record number: they work on the current class or student, so
  // the move has to come first.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  EXPECT_EQ(WinEffectif::Services.NombreDElevesRessourceCourante(TGenreRessource::Classe), 2u);
  ASSERT_TRUE(WinEleve::AllerAuEleve(ada_));
  EXPECT_EQ(WinRessource::Services.RessourcesDeLEleveCourant(TGenreRessource::PartieDeClasse),
            (Numeros{std::min(e_.anglais, e_.g1), std::max(e_.anglais, e_.g1)}));
  Numeros eleves;
  // The callback receives no student number. The walk makes each student of the group the current
  // one, and the number is read from there.
  R::ParcourirElevesDuGroupe(e_.soutien, [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(eleves, (Numeros{ada_, eve_}));
}

TEST_F(ElevesDesRessources, ALinkIsReadAtItsOffsetsAndOldFilesGiveTheirPlaces) {
  // A file record holds the genre in one byte at 4, the resource at 8 and the student at 12.
  const auto fichier = [](std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) {
    OctetsArticle f(R::TailleFichier);
    f.Entier(0, 7).Octet(4, genre).Entier(8, ressource).Entier(12, eleve);
    return f;
  };
  // Files name records by their Ident, memory by their number. The record is built with Idents,
  // and the numbers expected after Lire show that reading converts them.
  const std::uint32_t anglais = IdentDans("PARTIEDECLASSE", e_.anglais),
                      eleve = WinEleve::IdentEleve(ada_);
  const TDisposition& d = R::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  TRelationRessourceEleve r{};
  const OctetsArticle f = fichier(GPartie, anglais, eleve);
  ASSERT_TRUE(R::Unite().Lire(d, f.data(), &r, 0x10, 0));
  EXPECT_EQ(r.GenreRessource, GPartie);
  EXPECT_EQ(r.NumeroRessource, e_.anglais);
  EXPECT_EQ(r.NumeroEleve, ada_);
  std::vector<std::uint8_t> ecrit(R::TailleFichier, 0);
  ASSERT_TRUE(R::Unite().Ecrire(&r, ecrit.data(), 0, 7));
  EXPECT_EQ(ecrit, f.Octets());
  // A part that is no record.
  EXPECT_FALSE(R::Unite().Lire(d, fichier(GPartie, 999, eleve).data(), &r, 0, 0));
  // Before version 10: the places in the old resource table and the
  // students' section; a link of another genre is left out.
  WinTranslation::CreerSiAbsent();
  // The old reading finds records by their place in the old file, so place 3 must lead to Eve and
  // place 2 to 5B before it starts. The second record names the same two places and differs in its
  // genre alone.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinEleve::Unite().Handle(), 3, eve_));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinClasse::Unite().Handle(), 2, e_.c5B));
  OctetsArticle a(12), groupe(12);
  a.Entier(0, GClasse).Entier(4, 2).Entier(8, 3);
  groupe.Entier(0, 1).Entier(4, 2).Entier(8, 3);
  LireAncienFormat(Fichier("Eleves.old"), Version::Creer("ZEM", 9, 0, 0, 0), {a, groupe},
                   &R::LireRelationsRessourceEleveAncienFormat);
  EXPECT_EQ(LiensDe(eve_), (std::vector<Numeros>{{GClasse, e_.c5B}}));
  EXPECT_EQ(R::NombreDeRelationsRessourceEleve(), 1u);
  WinTranslation::Liberer();
}

TEST_F(ElevesDesRessources, DeletingAClassAPartOrAStudentTakesItsMemberships) {
  reponses_.ReponseParDefaut(mrYes);
  struct Cas {
    const char* nom;
    std::function<bool()> supprimer;
    std::vector<Numeros> ada, eve;
  };
  const std::uint32_t anglais = e_.anglais, g1 = e_.g1, c6A = e_.c6A, c5B = e_.c5B;
  // Deletions accumulate from row to row. Removing G1 leaves Ada her class and Anglais; removing
  // Eve touches nothing of Ada's; removing 6A then takes both the class link and Anglais, which is
  // a part of it.
  const Cas cas[] = {
      {"a part",
       [&] { return WinPartieDeClasse::SupprimerPartieDeClasse(g1, false); },
       {{GClasse, c6A}, {GPartie, anglais}},
       {{GClasse, c5B}}},
      {"a student",
       [&] { return WinEleve::SupprimerEleve(eve_, false); },
       {{GClasse, c6A}, {GPartie, anglais}},
       {}},
      {"a class", [&] { return WinClasse::SupprimerClasse(c6A, false); }, {}, {}},
  };
  ASSERT_TRUE(A::AffecterEleveALaRessource(c6A, ada_, GClasse, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(anglais, ada_, GPartie, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(g1, ada_, GPartie, false));
  // Eve is put in 5B so that she has a membership of her own to lose, apart from those Ada has in
  // 6A.
  ASSERT_TRUE(A::AffecterEleveALaRessource(c5B, eve_, GClasse, false));
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A));
  // The mask asks about memberships alone, and getting the same bit back says that 6A is used by
  // at least one.
  EXPECT_EQ(WinClasse::UtilisationsClasseCourante(1u << R::BitClasses), 1u << R::BitClasses);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.supprimer());
    EXPECT_EQ(LiensDe(ada_), c.ada);
    EXPECT_EQ(LiensDe(eve_), c.eve);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zem::tests
