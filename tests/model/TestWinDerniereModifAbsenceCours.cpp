// The dated changes of the absence state of course occurrences: the purges,
// the walks and filters of the publication, the checks and the dump, the
// file record, and the merge that carries none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace DM = WinDerniereModifAbsenceCours;
namespace P = WinProfesseur;

constexpr TDateTime J = 46000.0;  // a day of the year

// Every test starts in a new base with two teachers, Dupont and Martin, and two courses. The model
// calls work on a current record held in the store, so a test moves to the right course, teacher
// or record before it calls a function that takes no number.
class DernieresModifs : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(P::CreerProfesseur("Dupont", "Jean"));
    // Read at once, because the next creation makes another teacher the current one.
    dupont_ = P::Unite().NumeroCourant();
    ASSERT_TRUE(P::CreerProfesseur("Martin", "Lea"));
    martin_ = P::Unite().NumeroCourant();
    cours_ = NouveauCours();
    autre_ = NouveauCours();
  }
  // A command left pending by a test fails it here, even when its own expectations held.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::uint32_t NouveauCours() {
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, so it does not compile
    // in a function that returns one.
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                     ArticleDe("PONDERATION", 6)));
    return WinCours::Unite().NumeroCourant();
  }
  // (course, teacher, date, change) of every record, in key order.
  struct Note {
    std::uint32_t cours, professeur;
    TDateTime date, modif;
    // Lets EXPECT_EQ compare whole lists. The dates are compared exactly, with no tolerance.
    bool operator==(const Note&) const = default;
  };
  std::vector<Note> Notes() {
    std::vector<Note> notes;
    // Returning false lets the walk go on to the next record. Expected lists must follow the key
    // order, course then teacher then date, and not the order in which the notes were made.
    DM::ParcourirDernieresModifsAbsenceCours(DM::IndexCoursProfesseurDate, [&] {
      const TDerniereModifAbsenceCours& d = *DM::Unite().Tampon();
      notes.push_back({d.Cours, d.Professeur, d.DateCours, d.DateModif});
      return false;
    });
    return notes;
  }
  // Notes an absence of dupont_, whatever the course. The course is not an argument of the call
  // below, so it has to be made current first. The two dates change places: this helper takes the
  // course date first, the call takes the change date first.
  void Noter(std::uint32_t cours, std::int32_t remplacant, TDateTime date, TDateTime modif) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    DM::MemoriserModificationAbsence(dupont_, remplacant, modif, date);
  }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0, martin_ = 0, cours_ = 0, autre_ = 0;
};

TEST_F(DernieresModifs, AReplacementIsNotedBesideTheAbsentTeacher) {
  // With a replacement, one call gives two records of the same dates, one for each teacher. With 0
  // or -1 only the absent teacher is noted. The third call meets the key of the second (same
  // course, teacher and day J + 1), so 12.0 takes the place of 11.0 and three records remain.
  Noter(cours_, static_cast<std::int32_t>(martin_), J, 10.0);
  Noter(cours_, 0, J + 1, 11.0);
  Noter(cours_, -1, J + 1, 12.0);
  EXPECT_EQ(Notes(), (std::vector<Note>{{cours_, dupont_, J, 10.0},
                                        {cours_, dupont_, J + 1, 12.0},
                                        {cours_, martin_, J, 10.0}}));
}

TEST_F(DernieresModifs, PurgesKeepTheirBounds) {
  Noter(cours_, 0, J, 10.0);
  Noter(cours_, 0, J + 1, 20.0);
  Noter(cours_, 0, J + 2, 30.0);
  Noter(autre_, 0, J, 5.0);
  // Changed before the course's own last change: those of that course only;
  // one changed at that very date stays.
  ASSERT_TRUE(WinCours::AllerAuCours(cours_));
  DM::SupprimerDernieresModifsAbsenceDuCoursCourantAvant(20.0);
  EXPECT_EQ(Notes(), (std::vector<Note>{{cours_, dupont_, J + 1, 20.0},
                                        {cours_, dupont_, J + 2, 30.0},
                                        {autre_, dupont_, J, 5.0}}));
  // Outside a school year: its first and last days stay.
  Noter(cours_, 0, J - 1, 40.0);
  // The bounds apply to the day of the course, not to the date of change: J - 1 goes although its
  // change, 40.0, is the latest, and J + 2 goes too.
  DM::SupprimerDernieresModifsAbsenceHorsPeriode(J, J + 1);
  EXPECT_EQ(Notes(),
            (std::vector<Note>{{cours_, dupont_, J + 1, 20.0}, {autre_, dupont_, J, 5.0}}));
  // Everything, under one command.
  CommandesDesModifications commandes;
  DM::SupprimerToutesLesDernieresModifsAbsenceCours();
  EXPECT_TRUE(Notes().empty());
  const std::vector<std::uint32_t> codes = commandes.Prendre();
  // Must stop the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), 0x80920300u);
}

TEST_F(DernieresModifs, RecordsGoWithTheirTeacherAndTheirCourse) {
  Noter(cours_, static_cast<std::int32_t>(martin_), J, 10.0);
  Noter(autre_, 0, J, 10.0);
  ASSERT_TRUE(P::AllerAuProfesseur(martin_));
  int vus = 0;
  // Dupont has a record in each course, but the walk keeps to the current teacher, Martin, hence
  // one.
  DM::ParcourirDernieresModifsAbsenceDuProfesseurCourant([&] {
    ++vus;
    return false;
  });
  EXPECT_EQ(vus, 1);
  ASSERT_TRUE(P::SupprimerProfesseur(martin_, false));
  // Only the replacement's record goes with him; the absent teacher's record of the same course
  // and day stays.
  EXPECT_EQ(Notes(), (std::vector<Note>{{cours_, dupont_, J, 10.0}, {autre_, dupont_, J, 10.0}}));
  ASSERT_TRUE(WinCours::SupprimerCours(autre_, false));
  EXPECT_EQ(Notes(), (std::vector<Note>{{cours_, dupont_, J, 10.0}}));
}

TEST_F(DernieresModifs, FiltersOfThePublication) {
  Noter(cours_, static_cast<std::int32_t>(martin_), J, 10.0);
  ASSERT_TRUE(DM::AllerADerniereModifAbsenceCours(cours_, dupont_, J));
  struct Cas {
    TDateTime d1, d2, d3;
    bool attendu;
  };
  // The day must lie in d1..d2, both included, and the change must be strictly later than d3. For
  // the record (J, 10.0), a d3 of 9.99 passes and 10.0 does not; a range that misses J fails even
  // with d3 at 0.0.
  for (const Cas& c : {Cas{J, J, 9.0, true}, Cas{J - 5, J + 5, 9.99, true}, Cas{J, J, 10.0, false},
                       Cas{J + 1, J + 2, 0.0, false}, Cas{J - 2, J - 1, 0.0, false}}) {
    EXPECT_EQ(DM::EstModificationRecenteCourante(c.d1, c.d2, c.d3), c.attendu)
        << c.d1 << " " << c.d3;
    EXPECT_EQ(DM::EstModificationRecenteDeRessourceCourante(0, dupont_, c.d1, c.d2, c.d3),
              c.attendu);
  }
  // Martin has a record for that day too, but the filter judges the current one, which is
  // Dupont's.
  EXPECT_FALSE(DM::EstModificationRecenteDeRessourceCourante(0, martin_, J, J, 0.0));
  // Another genre: the teachers that accompany the resource in the course.
  EXPECT_FALSE(DM::EstModificationRecenteDeRessourceCourante(2, 5, J, J, 0.0));
  // Genre 0 compares the number with the record's teacher directly. Genre 2 asks this service for
  // teachers: class 5 gives Dupont and matches, class 6 gives nobody and does not.
  DM::Services.RessourcesAssociees = [&](std::uint8_t, std::uint32_t classe,
                                         const TypeDomaineHebdomadaire&) {
    return classe == 5 ? std::vector<std::uint32_t>{dupont_} : std::vector<std::uint32_t>{};
  };
  EXPECT_TRUE(DM::EstModificationRecenteDeRessourceCourante(2, 5, J, J, 0.0));
  EXPECT_FALSE(DM::EstModificationRecenteDeRessourceCourante(2, 6, J, J, 0.0));
}

TEST_F(DernieresModifs, ARecordOfAMissingCourseOrTeacherIsDroppedOnReadingAndByTheCheck) {
  const TDisposition& d = DM::Unite().DispositionDe(V(12, 0, 9, 0));
  ASSERT_EQ(d.Taille, 32u);
  OctetsArticle f(32);
  // The file holds the identifiers of the course and teacher, which reading turns into record
  // numbers.
  f.Entier(0, 9)
      .Entier(4, IdentDans("COURS", cours_))
      .Entier(8, P::IdentProfesseur(dupont_))
      .Reel(16, J)
      .Reel(24, 12.5);
  TDerniereModifAbsenceCours r{};
  ASSERT_TRUE(DM::Unite().Lire(d, f.data(), &r, 0x40, 0));
  EXPECT_EQ(r.Cours, cours_);
  EXPECT_EQ(r.Professeur, dupont_);
  EXPECT_EQ(r.DateCours, J);
  EXPECT_EQ(r.DateModif, 12.5);
  // Filled with 0xAA so that a byte the writing skips shows up in the comparison.
  std::vector<std::uint8_t> ecrit(32, 0xAA);
  ASSERT_TRUE(DM::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  for (const std::size_t position : {std::size_t{4}, std::size_t{8}}) {
    // A fresh copy each time, so just one of the two references is wrong.
    OctetsArticle faux = f;
    faux.Entier(position, 99);
    EXPECT_FALSE(DM::Unite().Lire(d, faux.data(), &r, 0, 0)) << position;
  }
  // A record whose teacher is gone: told, then deleted.
  Noter(cours_, 0, J, 10.0);
  ASSERT_TRUE(DM::AllerADerniereModifAbsenceCours(cours_, dupont_, J));
  // Written straight into the buffer and stored, which leaves a record naming a teacher that does
  // not exist.
  DM::Unite().Tampon()->Professeur = 99;
  ASSERT_TRUE(Xi::Modifier(DM::Unite().Handle()));
  // Nothing to fall back on: the correction fails at once.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  // The result is false even though the faulty record is deleted, as the final count shows.
  EXPECT_FALSE(DM::VerifierTableDerniereModifAbsenceCours(true, true));
  const std::vector<MessageRecu> messages = reponses_.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte,
            "NumeroProfesseur incorrect pour le DerniereModifAbsenceCours "
            "DerniereModifAbsenceCours : N°1;");
  EXPECT_EQ(messages[1].Texte,
            "Correction impossible pour le DerniereModifAbsenceCours "
            "DerniereModifAbsenceCours : N°1;");
  EXPECT_EQ(DM::NombreDeDernieresModifsAbsenceCours(), 0u);
}

TEST_F(DernieresModifs, TheDumpShowsDatesAndTheRecordsReferredTo) {
  Noter(cours_, 0, EncodeDate(2025, 9, 8), EncodeDate(2025, 9, 1));
  ASSERT_TRUE(DM::AllerADerniereModifAbsenceCours(cours_, dupont_, EncodeDate(2025, 9, 8)));
  EXPECT_EQ(DM::DecrireDerniereModifAbsenceCoursCourante({0, 3, 4, 5, 6}, "", 0, false, false),
            "DerniereModifAbsenceCours : N°1; Cours = " + std::to_string(cours_) +
                "; Professeur = " + std::to_string(dupont_) +
                "; DateCours = '08/09/2025'; DateModif = '01/09/2025';");
  const std::string avecReferences =
      DM::DecrireDerniereModifAbsenceCoursCourante({4}, "", 0, false, true);
  // The last argument, true, adds the teacher's own description on a new line.
  EXPECT_NE(avecReferences.find("\r\nProfesseur : Nom = 'Dupont';"), std::string::npos)
      << avecReferences;
}

TEST_F(DernieresModifs, AMergeCarriesNone) {
  Noter(cours_, 0, J, 10.0);
  bases_.Nouvelle(1);
  // The model functions read the base selected here, so it is base 1, the target, when the counts
  // are taken.
  NetBase::BaseCourante = 1;
  TDonneesFusion donnees;
  donnees.FusionAbsences = 1;
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, &donnees));
  NetBase::BaseCourante = 1;
  EXPECT_EQ(DM::NombreDeDernieresModifsAbsenceCours(), 0u);
  // Without this, a target left empty would also satisfy the count of zero.
  EXPECT_GT(WinCours::NombreDeCours(), 0u);
  // This selection is global and outlives the test, so it is put back to base 0.
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests
