// The precisions of the courses: the file record and the old layouts, the
// refusals of creation, the walks, the deletions by course and resource, the
// nine checks as broken records with their messages and corrections, the
// cascades of the tables they name with their usage bits, and the merge.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CoursDeTest.h"
#include "model/WinTranslation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"

namespace zem::tests::precisions {
namespace {

namespace P = WinPrecision;
namespace L = WinRelationCoursRessource;
using Liste = std::vector<std::vector<std::uint32_t>>;

// Fixture for every test below. The inherited school supplies four precisions: pEuro_, p5B_ and
// pAnglais_ on ld1_, Dupont's link in course c1_, and pS1_ on lm1_, Martin's link in the same
// course. Most calls act on a current record that each lookup or walk moves, so a test positions
// itself before it changes or checks something. Precisions() gives the rows as link, resource,
// genre.
class TablePrecisions : public EcoleAvecCours {
 protected:
  // The current precision changed in the store as a damaged base holds it.
  static void Abimer(std::uint32_t numero, const std::function<void(TPrecision&)>& abimer) {
    // An ASSERT in a helper leaves the helper alone, not the calling test, so the test goes on
    // after a failure here.
    ASSERT_TRUE(P::AllerALaPrecision(numero));
    abimer(*P::Unite().Tampon());
    // Writing the buffer straight to the store goes round the setters, which would refuse values
    // such as link 999.
    ASSERT_TRUE(Xi::Modifier(P::Unite().Handle()));
  }
  // The result is a copy by value, so it stays as it was when a later lookup or walk refills the
  // shared buffer.
  static TPrecision Copie(std::uint32_t numero) { return CopieArticle(P::Unite(), numero); }
};

// ---------------------------------------------------------------------------
// File records

TEST_F(TablePrecisions, TheFileRecordIsReadFromItsOffsetsAndWrittenBackTheSame) {
  // The four references are file identifiers, not store numbers; reading has to turn them into
  // numbers, as the comparisons with ld1_, c1_ and dupont_ show.
  struct Cas {
    const char* Nom;
    std::uint32_t Lien, Cours, Professeur, Ressource;
    std::uint8_t Genre;
    bool Lu;
  };
  const std::uint32_t lien = L::IdentRelation(ld1_), cours = WinCours::IdentCours(c1_),
                      prof = WinProfesseur::IdentProfesseur(dupont_);
  // The first four rows cover genres 1 to 4, each with a resource of the matching table. The
  // refused rows each spoil one thing, so the refusal can be put down to that value. The genre 0
  // row gives a teacher that does exist: it is the genre that is refused.
  const Cas cas[] = {
      {"a group", lien, cours, prof, IdentDans("GROUPE", e_.euro), 1, true},
      {"a class", lien, cours, prof, IdentDans("CLASSE", e_.c5B), 2, true},
      {"a part", lien, cours, prof, IdentDans("PARTIEDECLASSE", e_.anglais), 3, true},
      {"a room", lien, cours, prof, IdentDans("SALLE", s2_), 4, true},
      {"a teacher is no genre of a precision", lien, cours, prof, prof, 0, false},
      {"genre 5", lien, cours, prof, 1, 5, false},
      {"unknown link", 999, cours, prof, IdentDans("SALLE", s2_), 4, false},
      {"unknown course", lien, 999, prof, IdentDans("SALLE", s2_), 4, false},
      {"unknown teacher", lien, cours, 999, IdentDans("SALLE", s2_), 4, false},
      {"unknown resource", lien, cours, prof, 999, 4, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    OctetsArticle o(P::TailleFichier);
    // Layout of the record: six 32-bit fields at offsets 0 to 20, then the genre in one byte at
    // 24. The count is written as the unsigned form of -3, 0xFFFFFFFD, and must come back as -3,
    // so the field is signed.
    o.Entier(0, 77)
        .Entier(4, k.Lien)
        .Entier(8, k.Cours)
        .Entier(12, k.Professeur)
        .Entier(16, k.Ressource)
        .Entier(20, static_cast<std::uint32_t>(-3))
        .Octet(24, k.Genre);
    TPrecision p{};
    ASSERT_EQ(P::Unite().LireCourante(o.data(), &p, 56, 0), k.Lu);
    // A refused record promises nothing about the contents of p, so the comparisons below are kept
    // for the rows that are read.
    if (!k.Lu) continue;
    EXPECT_EQ(p.Position, 56);
    EXPECT_EQ(p.Ident, 77u);
    EXPECT_EQ(p.RelationCoursRessource, ld1_);
    EXPECT_EQ(p.Cours, c1_);
    EXPECT_EQ(p.Professeur, dupont_);
    EXPECT_EQ(p.NbRessources, -3);
    EXPECT_EQ(p.GenreRessource, k.Genre);
    // The buffer is filled with 0xEE beforehand, so a byte that Ecrire leaves untouched shows up
    // in the comparison wherever the record read holds another value.
    std::vector<std::uint8_t> ecrit(P::TailleFichier, 0xEE);
    ASSERT_TRUE(P::Unite().Ecrire(&p, ecrit.data(), 84, 1));
    EXPECT_EQ(ecrit, o.Octets());
  }
  // The last Ident follows the records read.
  std::uint32_t dernier = 0;
  // Every row uses identifier 77, the refused ones too, so this proves that reading moves the last
  // identifier, not which of the rows moved it.
  ASSERT_TRUE(P::DernierIdentPrecision(dernier));
  EXPECT_EQ(dernier, 77u);
}

TEST_F(TablePrecisions, OldLayoutsTranslateTheirPlacesAndFindTheTeachersLink) {
  // The places of the old sections: course 1, teachers 1 (Dupont) and 2 (the
  // default teacher), room 1 (S1), link 1 (Martin's).
  WinTranslation::Creer();
  // Each call ties a place in an old section to a number in today's store, table by table. A place
  // without an entry, such as room 5 or link 3 below, cannot be translated and its record is
  // dropped.
  WinTranslation::MemoriserCorrespondance(WinCours::Unite().Handle(), 1, c1_);
  WinTranslation::MemoriserCorrespondance(WinProfesseur::Unite().Handle(), 1, dupont_);
  WinTranslation::MemoriserCorrespondance(WinProfesseur::Unite().Handle(), 2,
                                          WinProfesseur::NumeroProfesseurParDefaut());
  // Old room place 1 leads to s2_, which is the Ressource expected of each record that is read.
  WinTranslation::MemoriserCorrespondance(WinSalle::Unite().Handle(), 1, s2_);
  WinTranslation::MemoriserCorrespondance(L::Unite().Handle(), 1, lm1_);
  struct Cas {
    const char* Nom;
    TypeVersion Version;
    OctetsArticle Octets;
    // Doubles as the expected outcome: 0 means that the table stays empty, another value is the
    // link of the single precision read.
    std::uint32_t Lien;  // 0: not read
  };
  // In 6.x the 20 bytes hold course, teacher, room and count at 0, 4, 8 and 12, and the genre at
  // 16. There is no link, so it is looked up from teacher and course: teacher 1 in course 1 gives
  // ld1_. In 9.x the 24 bytes start with the link, which moves the count to 16 and the genre to
  // 20. A stored link is kept as it is: link 1 gives lm1_ although the teacher is Dupont.
  const Cas cas[] = {
      {"6.x: the first link of Dupont in the course", Version::Creer("ZEM", 6, 0, 0, 0),
       OctetsArticle(20).Entier(0, 1).Entier(4, 1).Entier(8, 1).Entier(12, 2).Octet(16, 4), ld1_},
      {"6.x: the default teacher", Version::Creer("ZEM", 6, 0, 0, 0),
       OctetsArticle(20).Entier(0, 1).Entier(4, 2).Entier(8, 1).Entier(12, 2).Octet(16, 4), 0},
      {"6.x: an unknown room", Version::Creer("ZEM", 6, 0, 0, 0),
       OctetsArticle(20).Entier(0, 1).Entier(4, 1).Entier(8, 5).Entier(12, 2).Octet(16, 4), 0},
      {"9.x: its own link", Version::Creer("ZEM", 9, 0, 0, 0),
       OctetsArticle(24).Entier(0, 1).Entier(4, 1).Entier(8, 1).Entier(12, 1).Entier(16, 2).Octet(
           20, 4),
       lm1_},
      {"9.x: an unknown link", Version::Creer("ZEM", 9, 0, 0, 0),
       OctetsArticle(24).Entier(0, 3).Entier(4, 1).Entier(8, 1).Entier(12, 1).Entier(16, 2).Octet(
           20, 4),
       0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // Emptying the table first makes the count after reading speak for this row alone, 1 or 0,
    // without the fixture's four precisions or the previous row's.
    NetBase::Courante()->TableParNom(P::NomTable)->RecreerStock();
    LireAncien(&P::LirePrecisionsAncienFormat, {k.Octets}, k.Version);
    ASSERT_EQ(P::NombreDePrecisions(), k.Lien ? 1u : 0u);
    if (!k.Lien) continue;
    P::ParcourirPrecisions(0, [&] {
      const TPrecision& p = *P::Unite().Tampon();
      EXPECT_EQ(p.RelationCoursRessource, k.Lien);
      EXPECT_EQ(p.Cours, c1_);
      EXPECT_EQ(p.Professeur, dupont_);
      EXPECT_EQ(p.Ressource, s2_);
      EXPECT_EQ(p.NbRessources, 2);
      EXPECT_EQ(p.GenreRessource, 4u);
      // Answering false lets the walk go on; here there is one record to visit.
      return false;
    });
  }
}

// ---------------------------------------------------------------------------
// Creation, lookups, walks

TEST_F(TablePrecisions, CreationIsRefusedForWhatNamesNoRecordAndForASecondOfTheSameLink) {
  struct Cas {
    const char* Nom;
    std::uint32_t Lien, Cours, Professeur, Ressource;
    std::uint8_t Genre;
  };
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  // Apart from the last row, each one names a genre, teacher or record that cannot be used. The
  // last names existing records, but p5B_ already holds the same link, genre and resource, and
  // those three together must be unique.
  const Cas cas[] = {
      {"genre 0", ld1_, c1_, dupont_, martin_, 0},
      {"genre 5", ld1_, c1_, dupont_, 1, 5},
      {"the default teacher", ld1_, c1_, defaut, s2_, 4},
      {"no link", 999, c1_, dupont_, s2_, 4},
      {"no course", ld1_, 999, dupont_, s2_, 4},
      {"no teacher", ld1_, c1_, 999, s2_, 4},
      {"no room", ld1_, c1_, dupont_, 999, 4},
      {"a second precision of the link for the resource", ld1_, c1_, dupont_, e_.c5B, 2},
  };
  // Taken before the refusals, to show that a refused creation leaves no partial record behind.
  const Liste avant = Precisions();
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_FALSE(P::CreerPrecision(k.Lien, k.Cours, k.Professeur, k.Ressource, k.Genre));
  }
  EXPECT_EQ(Precisions(), avant);
  // The same resource through another link is another precision.
  EXPECT_TRUE(P::CreerPrecision(lm1_, c1_, martin_, e_.c5B, 2));
  // A successful creation leaves the new precision current, and its count starts at 0.
  EXPECT_EQ(P::NbRessourcesPrecisionCourante(), 0);
  // The lookup by link, genre and resource also moves the current record: it lands on p5B_, not on
  // the precision just created for the same class through lm1_.
  ASSERT_TRUE(P::ExistePrecision(ld1_, 2, e_.c5B));
  EXPECT_EQ(P::Unite().NumeroCourant(), p5B_);
  // S1 has a precision, but through lm1_; the link is part of the key, so the lookup through ld1_
  // finds nothing.
  EXPECT_FALSE(P::ExistePrecision(ld1_, 4, s1_));
}

TEST_F(TablePrecisions, SettersRefuseMissingRecordsTheDefaultTeacherAndADuplicateOfTheLink) {
  ASSERT_TRUE(P::AllerALaPrecision(pS1_));
  EXPECT_FALSE(P::ModifierRelationPrecisionCourante(999));
  EXPECT_FALSE(P::ModifierCoursPrecisionCourante(999));
  EXPECT_FALSE(P::ModifierProfesseurPrecisionCourante(WinProfesseur::NumeroProfesseurParDefaut()));
  EXPECT_FALSE(P::ModifierProfesseurPrecisionCourante(999));
  // This also shows that the four refusals left pS1_ current, since the count of 4 is found again
  // on pS1_ at the end.
  EXPECT_TRUE(P::ModifierNbRessourcesPrecisionCourante(4));
  // Dupont's link names S1 too: Martin's precision cannot take his link.
  Preciser(ld1_, c1_, dupont_, s1_, GSalle);
  // Creating the other precision moved the current record, so the test returns to pS1_ before
  // trying the setter.
  ASSERT_TRUE(P::AllerALaPrecision(pS1_));
  // With ld1_, pS1_ would have the same link, genre and resource as the precision just created, so
  // the uniqueness rule refuses it.
  EXPECT_FALSE(P::ModifierRelationPrecisionCourante(ld1_));
  EXPECT_EQ(Copie(pS1_).RelationCoursRessource, lm1_);
  ASSERT_TRUE(P::AllerALaPrecision(pS1_));
  // The setter takes an existing teacher even when he is not the one of the link: Dupont ends up
  // on lm1_, Martin's link. Agreement between the two is a matter for the checks, not for this
  // setter.
  EXPECT_TRUE(P::ModifierProfesseurPrecisionCourante(dupont_));
  const TPrecision p = Copie(pS1_);
  EXPECT_EQ(p.NbRessources, 4);
  EXPECT_EQ(p.Professeur, dupont_);
  EXPECT_EQ(p.RelationCoursRessource, lm1_);
}

TEST_F(TablePrecisions, WalksVisitTheirKeyAndAnActionMayDeleteWhatItVisits) {
  // Turns a walk into the list of numbers it visits, in order. The action reads the current
  // record, which the walk sets before each call, and answers false so that the walk reaches its
  // end.
  const auto visites = [](const std::function<bool(const P::TActionPrecision&)>& parcourir) {
    std::vector<std::uint32_t> v;
    parcourir([&](void*) {
      v.push_back(P::Unite().NumeroCourant());
      return false;
    });
    return v;
  };
  using N = std::vector<std::uint32_t>;
  EXPECT_EQ(visites([&](auto a) { return P::ParcourirPrecisionsDeRelation(ld1_, a, nullptr); }),
            (N{pEuro_, p5B_, pAnglais_}));
  EXPECT_EQ(visites([&](auto a) { return P::ParcourirPrecisionsDuCours(c1_, a, nullptr); }),
            (N{pEuro_, p5B_, pAnglais_, pS1_}));
  // A resource is given by its genre and number together, because the genre decides which table
  // the number belongs to.
  EXPECT_EQ(visites([&](auto a) { return P::ParcourirPrecisionsDeRessource(4, s1_, a, nullptr); }),
            (N{pS1_}));
  EXPECT_EQ(
      visites([&](auto a) { return P::ParcourirPrecisionsDuProfesseur(dupont_, a, nullptr); }),
      (N{pEuro_, p5B_, pAnglais_}));
  // Both counts below take no course argument: they depend on the current one, which must be set
  // first.
  ASSERT_TRUE(WinCours::AllerAuCours(c1_));
  EXPECT_EQ(P::NombreDePrecisionsDuCoursCourant(), 4u);
  // The four precisions of the course less the one for room S1.
  EXPECT_EQ(P::NombrePrecisionsHorsSallesDuCoursCourant(), 3u);
  // An action that answers true stops the walk and is its answer.
  int vues = 0;
  // The first call makes vues 1 and answers false, the second makes it 2 and answers true, so two
  // of the four precisions are visited.
  EXPECT_TRUE(P::ParcourirPrecisionsDuCours(
      c1_, [&](void*) { return ++vues == 2; }, nullptr));
  EXPECT_EQ(vues, 2);
  // Deleting each visited one leaves none behind.
  EXPECT_FALSE(P::ParcourirPrecisionsDeRelation(
      ld1_, [](void*) { return !P::SupprimerPrecisionCourante(false); }, nullptr));
  // The action answers true when a deletion fails, so the false answer above means that all three
  // deletions on ld1_ succeeded. Only Martin's precision of S1 is left.
  EXPECT_EQ(Precisions(), (Liste{{lm1_, s1_, 4}}));
}

TEST_F(TablePrecisions, DeletingARoomsPrecisionsOfTheCourseLeavesTheOthers) {
  ASSERT_TRUE(WinCours::AllerAuCours(c1_));
  // Genre 4 is the rooms: pS1_ goes, so the total falls to 3 while the count without rooms stays
  // at 3.
  P::SupprimerPrecisionsDeGenreDuCoursCourant(4);
  EXPECT_EQ(P::NombreDePrecisionsDuCoursCourant(), 3u);
  EXPECT_EQ(P::NombrePrecisionsHorsSallesDuCoursCourant(), 3u);
  // By resource in a course: a teacher's go whatever their link.
  P::SupprimerPrecisionsRessourceCours(2, e_.c5B, c1_);
  EXPECT_EQ(Precisions(), (Liste{{ld1_, e_.euro, 1}, {ld1_, e_.anglais, 3}}));
  // Genre 0 stands for a teacher, who is never the Ressource of a precision. The match is
  // therefore on its Professeur, and Euro and Anglais, both Dupont's, go together.
  P::SupprimerPrecisionsRessourceCours(0, dupont_, c1_);
  EXPECT_TRUE(Precisions().empty());
  // A list: from the last to the first, those deleted leave it.
  TListeNumeros liste;
  // An empty list is a success, not a failure.
  EXPECT_TRUE(P::SupprimerPrecisions(liste));
}

// ---------------------------------------------------------------------------
// Checks

TEST_F(TablePrecisions, TheNineChecksTellMendOrDeleteEachBrokenPrecision) {
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  // Durand exists but has no link in c1_, which is what the fourth case needs: a valid teacher who
  // is not in the course.
  const std::uint32_t durand = Professeur("Durand");
  struct Cas {
    const char* Nom;
    std::function<void(TPrecision&)> Abimer;
    std::string Message;  // its start
    // When true, the three expected values below are not read and stay at 0.
    bool Supprimee;
    std::uint32_t Lien, Cours, Professeur;  // after the correction
  };
  // Each case starts from the same sound precision, Martin's link lm1_, c1_, martin_ and S1, and
  // spoils it. A wrong course, teacher or link can be found again from the fields that remain, as
  // when Durand gives way to the link's teacher Martin. A wrong resource cannot be deduced from
  // them, so cases 5 and 6 delete.
  const std::vector<Cas> cas = {
      {"1 no course", [](TPrecision& p) { p.Cours = 999; },
       "NumeroCours incorrect pour la precision Precision : N°", false, lm1_, c1_, martin_},
      {"2 the default teacher", [&](TPrecision& p) { p.Professeur = defaut; },
       "NumeroProfesseur incorrect pour la precision Precision : N°", false, lm1_, c1_, martin_},
      {"3 no link", [](TPrecision& p) { p.RelationCoursRessource = 999; },
       "NumeroRelationCours incorrect pour la precision Precision : N°", false, lm1_, c1_, martin_},
      {"4 the teacher is not in the course", [&](TPrecision& p) { p.Professeur = durand; },
       "NumeroProfesseur pas dans le cours de la precision : Precision : N°", false, lm1_, c1_,
       martin_},
      {"5 no resource", [](TPrecision& p) { p.Ressource = 999; },
       "NumeroRessource incorrect pour la precision Precision : N°", true, 0, 0, 0},
      {"6 the resource is not in the course", [&](TPrecision& p) { p.Ressource = s2_; },
       "NumeroRessource pas dans le cours de la precision : Precision : N°", true, 0, 0, 0},
      {"7 the link of another course",
       [&](TPrecision& p) {
         // The teacher changes along with the link, so that the two agree and the course is what
         // is wrong. The correction keeps Dupont and goes from ld2_ to ld1_, his link in c1_.
         p.RelationCoursRessource = ld2_;
         p.Professeur = dupont_;
       },
       "Cours de RelationCours incorrect pour la precision Precision : N°", false, ld1_, c1_,
       dupont_},
      {"8 a room's link", [&](TPrecision& p) { p.RelationCoursRessource = lS1_; },
       "Genre de RelationCours incorrect pour la precision Precision : N°", false, lm1_, c1_,
       martin_},
      {"9 another teacher's link", [&](TPrecision& p) { p.RelationCoursRessource = ld1_; },
       "NumeroRessource de RelationCours incorrect pour la precision Precision : N°", false, lm1_,
       c1_, martin_},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // A table holding one precision keeps relinking from clashing with the fixture's rows.
    NetBase::Courante()->TableParNom(P::NomTable)->RecreerStock();
    const std::uint32_t n = Preciser(lm1_, c1_, martin_, s1_, GSalle);
    Abimer(n, k.Abimer);
    // Reading the messages also empties them, so this call drops what came before and the next one
    // returns only what the check says.
    Messages();
    // Told, without a change.
    ASSERT_TRUE(P::AllerALaPrecision(n));
    const TPrecision abimee = *P::Unite().Tampon();
    // The first argument asks for correction, the second for messages. Here the check reports and
    // must leave the record alone.
    EXPECT_FALSE(P::VerifierPrecisionCourante(false, true));
    const std::vector<std::string> dits = Messages();
    ASSERT_EQ(dits.size(), 1u);
    // Searching backwards from position 0 can match only there, so this tests that the message
    // starts with the expected text; the rest holds numbers.
    EXPECT_EQ(dits[0].rfind(k.Message, 0), 0u) << dits[0];
    const TPrecision inchangee = Copie(n);
    // Comparing the raw bytes covers every field at once, including those the cases do not list.
    EXPECT_EQ(std::memcmp(&inchangee, &abimee, sizeof abimee), 0);
    // Mended or deleted.
    ASSERT_TRUE(P::AllerALaPrecision(n));
    // The answer tells the state found, not the state left: it is false even when the correction
    // succeeds.
    EXPECT_FALSE(P::VerifierPrecisionCourante(true, false));
    EXPECT_EQ(P::ExistePrecision(n), !k.Supprimee);
    if (!k.Supprimee) {
      const TPrecision p = Copie(n);
      EXPECT_EQ(p.RelationCoursRessource, k.Lien);
      EXPECT_EQ(p.Cours, k.Cours);
      EXPECT_EQ(p.Professeur, k.Professeur);
      ASSERT_TRUE(P::AllerALaPrecision(n));
      // A second check must find nothing wrong, which proves that one correction is enough and
      // does not break another rule.
      EXPECT_TRUE(P::VerifierPrecisionCourante(false, true));
    }
    // Empty because the correcting check was told to be silent and the last one had nothing to
    // report.
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(TablePrecisions, ACheckThatCannotMendSaysSoAndTheTableCheckAnswersTheAnd) {
  EXPECT_TRUE(P::VerifierTablePrecision(false, true));
  // Dupont in c2 has no link in c1: the precision cannot be relinked.
  Abimer(pEuro_, [&](TPrecision& p) {
    // Link and course move together, so they agree with each other and with Dupont. What fails is
    // the resource: Euro is not in c2_.
    p.RelationCoursRessource = ld2_;
    p.Cours = c2_;
  });
  Messages();
  // With both arguments true the check reports, tries to mend and says when it cannot. One bad
  // precision makes the whole answer false, though the others pass.
  EXPECT_FALSE(P::VerifierTablePrecision(true, true));
  const std::string n = std::to_string(pEuro_);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "NumeroRessource pas dans le cours de la precision : Precision : N°" +
                                n + "; Cours = " + std::to_string(c2_) + "; Ressource = " +
                                std::to_string(e_.euro) + "; GenreRessource = Groupe;",
                            "Correction impossible pour la precision Precision : N°" + n + ";"}));
  // A precision that cannot be mended is deleted, which is why the next check of the table answers
  // true.
  EXPECT_FALSE(P::ExistePrecision(pEuro_));
  EXPECT_TRUE(P::VerifierTablePrecision(false, true));
  // The description shows the identifiers of the records named, whereas the check's message above
  // shows the store number of the course. The precision itself appears by its number in both.
  EXPECT_EQ(P::DecrirePrecision(pS1_, {0, 3, 4, 5, 6, 7, 8}, "", 0, true, false),
            "Precision : N°" + std::to_string(pS1_) +
                "; RelationCoursRessource = " + std::to_string(L::IdentRelation(lm1_)) +
                "; Cours = " + std::to_string(WinCours::IdentCours(c1_)) +
                "; Professeur = " + std::to_string(WinProfesseur::IdentProfesseur(martin_)) +
                "; Ressource = " + std::to_string(WinSalle::IdentSalle(s1_)) +
                "; NbRessources = 0; GenreRessource = Salle;");
}

// ---------------------------------------------------------------------------
// Cascades, usage bits, merge

TEST_F(TablePrecisions, DeletingWhatAPrecisionNamesTakesItAndItsUseIsKnown) {
  struct Cas {
    const char* Nom;
    const char* Table;
    std::uint32_t Numero;
    // The bit is a position, not a mask: 8 for a teacher gives 1 << 8, or 256. With -1 the usage
    // test is skipped.
    int Bit;  // its usage bit in the table; -1 none
    std::function<bool()> Supprimer;
    Liste Restent;
  };
  // Numero and Restent are copied when this list is built, while the deletions read the fixture's
  // members when they run. The rows therefore rely on SetUp giving the same numbers each time.
  const std::vector<Cas> cas = {
      {"the teacher",
       "PROFESSEUR",
       dupont_,
       8,
       [&] { return WinProfesseur::SupprimerProfesseur(dupont_, false); },
       {{lm1_, s1_, 4}}},
      {"the group",
       "GROUPE",
       e_.euro,
       1,
       [&] { return WinGroupe::SupprimerGroupe(e_.euro, false); },
       {{ld1_, e_.c5B, 2}, {ld1_, e_.anglais, 3}, {lm1_, s1_, 4}}},
      {"the class",
       "CLASSE",
       e_.c5B,
       6,
       [&] { return WinClasse::SupprimerClasse(e_.c5B, false); },
       {{ld1_, e_.euro, 1}, {ld1_, e_.anglais, 3}, {lm1_, s1_, 4}}},
      {"the part",
       "PARTIEDECLASSE",
       e_.anglais,
       1,
       [&] { return WinPartieDeClasse::SupprimerPartieDeClasse(e_.anglais, false); },
       {{ld1_, e_.euro, 1}, {ld1_, e_.c5B, 2}, {lm1_, s1_, 4}}},
      {"the room",
       "SALLE",
       s1_,
       2,
       [&] { return WinSalle::SupprimerSalle(s1_, false); },
       {{ld1_, e_.euro, 1}, {ld1_, e_.c5B, 2}, {ld1_, e_.anglais, 3}}},
      {"the course", "COURS", c1_, -1, [&] { return WinCours::SupprimerCours(c1_, false); }, {}},
      {"a teacher link",
       "RELATIONCOURSRESSOURCE",
       lm1_,
       -1,
       [&] { return L::SupprimerRelation(lm1_); },
       {{ld1_, e_.euro, 1}, {ld1_, e_.c5B, 2}, {ld1_, e_.anglais, 3}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The deletion of the previous row has damaged the school, so it is built again. The first row
    // is recognised by its address and uses the school the test framework has already set up.
    if (&k != &cas.front()) SetUp();
    TUniteTable* u = UniteTable::Trouver(k.Table);
    ASSERT_TRUE(u && u->AllerA(k.Numero));
    if (k.Bit >= 0) {
      // Asked before the deletion, while the precision still exists: the table must report that
      // the record is used.
      EXPECT_TRUE(u->Utilisations(1u << k.Bit) & (1u << k.Bit));
    }
    ASSERT_TRUE(k.Supprimer());
    EXPECT_EQ(Precisions(), k.Restent);
    // Checks the other tables too: the cascade must not leave a reference to a deleted record
    // anywhere that this check looks.
    EXPECT_TRUE(TablesIncorrectes().empty());
  }
}

TEST_F(TablePrecisions, AMergeCopiesThePrecisionsWithTheirReferencesTranslated) {
  // The source base: the school of the fixture; the target: a new base.
  bases_.Nouvelle(1);
  // The unqualified calls that follow work on the current base, so from here they count and walk
  // the target, not the source.
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 3, nullptr));
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  EXPECT_EQ(L::NombreDeRelations(), 8u);
  ASSERT_EQ(P::NombreDePrecisions(), 4u);
  // Run without correction, so a reference left untranslated makes the test fail instead of being
  // repaired.
  EXPECT_TRUE(P::VerifierTablePrecision(false, false));
  // Names are compared instead of numbers, since a record may have another number in the target
  // base.
  std::vector<std::string> noms;
  P::ParcourirPrecisions(0, [&] {
    const TPrecision& p = *P::Unite().Tampon();
    noms.push_back(WinProfesseur::NomProfesseur(p.Professeur) + ">" +
                   L::UniteDuGenre(p.GenreRessource)->Libelle(p.Ressource));
    // Link and teacher are translated separately; this makes sure that they still designate the
    // same person in the target.
    EXPECT_EQ(L::RessourceRelation(p.RelationCoursRessource), p.Professeur);
    return false;
  });
  EXPECT_EQ(noms,
            (std::vector<std::string>{"Dupont>Euro", "Dupont>5B", "Dupont>Anglais", "Martin>S1"}));
  // The current base is shared state outside the fixture's own members, so it is put back to the
  // source base before the test ends.
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests::precisions
