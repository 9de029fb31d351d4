// The teachers' rooms in meeting sessions: the room of a teacher (the
// default room without a link), giving rooms to one or several teachers,
// what the deletion of a teacher or a room leaves, the file record, the
// checks and the dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "SallesDeTest.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/WinTraitement.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RSP = WinRelationSessionRencontreProfSalle;
namespace P = WinProfesseur;

// Checks the links that give a teacher a room for one meeting session; each test starts with three
// teachers, two rooms, two sessions and no link. Assigning a room creates the link or changes the
// one already there, and the lookup falls back to the default room when there is none. Deletions
// of rooms and teachers go through WinSalle and WinProfesseur, and the tests count the links left
// behind. The rest covers the walks, the file record, and a table check that deletes broken links.
class SallesDeRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    for (const char* nom : {"Curie", "Langevin", "Perrin"}) {
      ASSERT_TRUE(P::CreerProfesseur(nom, ""));
      profs_.push_back(P::Unite().NumeroCourant());
    }
    s101_ = NouvelleSalle("101");
    s102_ = NouvelleSalle("102");
    // Both sessions pass through the same assignment: soiree_ is still 0 the first time and takes
    // the number, then it is set and autreSoiree_ takes the second. This needs both fields to
    // start at 0.
    for (const char* nom : {"Soirée 6e", "Soirée 5e"}) {
      ASSERT_TRUE(WinSessionRencontre::CreerSessionRencontre(
          nom, 17 * 60, 120, 46000, 5, WinPeriode::NumeroPeriodeAnneeComplete()));
      (soiree_ ? autreSoiree_ : soiree_) = WinSessionRencontre::Unite().NumeroCourant();
    }
    // The product is 0 as soon as one of the numbers is, so one check covers both sessions.
    ASSERT_NE(soiree_ * autreSoiree_, 0u);
    defaut_ = WinSalle::NumeroSalleParDefaut();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  static std::string NomSalle(std::uint32_t prof, std::uint32_t session) {
    // The text is filled beforehand, so a call that left it untouched would show in the result.
    std::string texte = "avant";
    RSP::NomSalleDuProfesseurDansSession(prof, session, texte);
    return texte;
  }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> profs_;
  std::uint32_t s101_ = 0, s102_ = 0, soiree_ = 0, autreSoiree_ = 0, defaut_ = 0;
};

TEST_F(SallesDeRencontre, ATeacherIsInTheDefaultRoomUntilGivenOneWhichThenChanges) {
  const std::uint32_t curie = profs_[0];
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(curie, soiree_), defaut_);
  EXPECT_EQ(NomSalle(curie, soiree_), "");
  CommandesDesModifications commandes;
  ASSERT_TRUE(RSP::AffecterSalleAuProfesseur(curie, soiree_, s101_));
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(curie, soiree_), s101_);
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(curie, autreSoiree_), defaut_);
  ASSERT_TRUE(RSP::AffecterSalleAuProfesseur(curie, soiree_, s102_));
  // The second assignment changed the link made by the first, so there is still only one. The two
  // commands, creation then change, say the same.
  EXPECT_EQ(RSP::NombreDeRelationsSessionRencontreProfSalle(), 1u);
  EXPECT_EQ(NomSalle(curie, soiree_), "102");
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80790100, 0x80790200}));
  // Refused: the default teacher, a room or session that is no record, a
  // triple already linked; nothing pushed.
  EXPECT_FALSE(RSP::AffecterSalleAuProfesseur(P::NumeroProfesseurParDefaut(), soiree_, s101_));
  EXPECT_FALSE(RSP::AffecterSalleAuProfesseur(curie, soiree_, 999));
  EXPECT_FALSE(RSP::AffecterSalleAuProfesseur(curie, 999, s101_));
  EXPECT_FALSE(RSP::CreerRelationSessionRencontreProfSalle(curie, s102_, soiree_));
  EXPECT_FALSE(RSP::ModifierSalleRelationSessionRencontreProfSalleCourante(999));
  EXPECT_TRUE(commandes.Prendre().empty());
  // With two links in a session, the lowest room is the teacher's.
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(curie, s101_, soiree_));
  // Unlike AffecterSalleAuProfesseur, the creation adds a second link beside the first, so the
  // lookup has to choose. It goes by room number, not by which link is older.
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(curie, soiree_), std::min(s101_, s102_));
  EXPECT_EQ(WinTraitement::NomCommande(0x80790400),
            "CM_AFFECTER_SALLE_PROF_RELATIONSESSIONRENCONTREPROFSALLE");
  EXPECT_EQ(WinTraitement::NomCommande(0x80790401),
            "CM_AFFECTER_SALLE_TABLEAUPROF_RELATIONSSESSIONRENCONTREPROFSALLE");
  EXPECT_EQ(WinTraitement::NomCommande(0x80790200),
            "CM_MODIFIER_SALLE_RELATIONSESSIONRENCONTREPROFSALLE");
}

TEST_F(SallesDeRencontre, AListOfTeachersKeepsThoseThatGotNoRoom) {
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  for (const std::uint32_t p : {profs_[0], P::NumeroProfesseurParDefaut(), profs_[2]})
    Traces::InsererTrie(p, liste);
  // True because some teachers got the room, even though the list is not emptied. Those served are
  // taken out; the default teacher, who cannot be given a room, stays. Asked again with that one
  // alone, the call returns false.
  EXPECT_TRUE(RSP::AffecterSalleAuxProfesseurs(liste, soiree_, s101_));
  ASSERT_EQ(liste.Nombre, 1u);
  EXPECT_EQ(liste.Valeur(1), P::NumeroProfesseurParDefaut());
  EXPECT_EQ(RSP::NombreDeRelationsDeLaSalle(s101_), 2u);
  EXPECT_FALSE(RSP::AffecterSalleAuxProfesseurs(liste, soiree_, s101_));
  Traces::LibererListe(liste);
  TListeNumeros vide;
  Traces::InitialiserListe(vide);
  // An empty list succeeds even with a session and a room that do not exist, for there is nothing
  // to do.
  EXPECT_TRUE(RSP::AffecterSalleAuxProfesseurs(vide, 999, 999));
  Traces::LibererListe(vide);
}

TEST_F(SallesDeRencontre, ADeletedRoomsLinksMoveToTheDefaultRoomAndATeachersGoWithIt) {
  const std::uint32_t curie = profs_[0], langevin = profs_[1];
  ASSERT_TRUE(RSP::AffecterSalleAuProfesseur(curie, soiree_, s101_));
  ASSERT_TRUE(RSP::AffecterSalleAuProfesseur(curie, autreSoiree_, s101_));
  ASSERT_TRUE(RSP::AffecterSalleAuProfesseur(langevin, soiree_, s101_));
  // Langevin also has the default room that evening: that link of 101 cannot move.
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(langevin, defaut_, soiree_));
  ASSERT_TRUE(WinSalle::AllerALaSalle(s101_));
  // The mask names the uses to look for, and the result has the bits of those found. The question
  // is about the current room, hence the move to 101 just before.
  EXPECT_EQ(WinSalle::UtilisationsSalleCourante(1u << RSP::BitSalle), 1u << RSP::BitSalle);
  // Sessions are counted here, not links: 101 has three links spread over two evenings.
  EXPECT_EQ(WinSalle::NombreDeSessionsDeRencontreDeLaSalle(s101_), 2u);
  ASSERT_TRUE(WinSalle::SupprimerSalle(s101_, false));
  // There were four links. Curie's two move to the default room, while Langevin's link to 101
  // would repeat a triple that exists and is deleted: 4 - 1 = 3. Deleting Curie then takes two
  // more and leaves 1.
  EXPECT_EQ(RSP::NombreDeRelationsSessionRencontreProfSalle(), 3u);
  EXPECT_EQ(RSP::NombreDeRelationsDeLaSalle(defaut_), 3u);
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(curie, autreSoiree_), defaut_);
  ASSERT_TRUE(P::AllerAuProfesseur(curie));
  EXPECT_EQ(P::UtilisationsProfesseurCourant(1u << RSP::BitProfesseur), 1u << RSP::BitProfesseur);
  ASSERT_TRUE(P::SupprimerProfesseur(curie, false));
  EXPECT_EQ(RSP::NombreDeRelationsSessionRencontreProfSalle(), 1u);
  EXPECT_TRUE(RSP::AllerALaRelationSessionRencontreProfSalle(langevin, defaut_, soiree_));
}

TEST_F(SallesDeRencontre, TheWalksFollowTheirIndexes) {
  // The links get numbers 1 to 4 in this order, which follows neither teachers nor rooms, so a
  // walk in order of creation would fail the first two lists below.
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(profs_[1], s102_, autreSoiree_));
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(profs_[0], s102_, soiree_));
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(profs_[1], s101_, soiree_));
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(profs_[0], s101_, autreSoiree_));
  const auto visites = [](auto parcourir) {
    std::vector<std::uint32_t> n;
    parcourir([&] {
      n.push_back(RSP::Unite().NumeroCourant());
      return false;
    });
    return n;
  };
  EXPECT_EQ(visites([&](auto a) { return RSP::ParcourirRelationsDuProfesseur(profs_[1], a); }),
            (std::vector<std::uint32_t>{3, 1}));
  EXPECT_EQ(visites([&](auto a) { return RSP::ParcourirRelationsDeLaSalle(s102_, a); }),
            (std::vector<std::uint32_t>{2, 1}));
  // Link 2 has the first teacher in 102 and link 3 the second teacher in 101, so the order within
  // a session agrees with the teachers and not with the rooms.
  EXPECT_EQ(visites([&](auto a) { return RSP::ParcourirRelationsDeLaSession(soiree_, a); }),
            (std::vector<std::uint32_t>{2, 3}));
  // The action may delete the link it is given.
  RSP::ParcourirRelationsDeLaSession(autreSoiree_, [] {
    // The deletion runs first, then && false makes the action return false whatever it gave, so
    // the walk goes on. Links 1 and 4 go, 2 and 3 stay.
    return RSP::SupprimerRelationSessionRencontreProfSalleCourante(false) && false;
  });
  EXPECT_EQ(RSP::NombreDeRelationsSessionRencontreProfSalle(), 2u);
}

TEST_F(SallesDeRencontre, TheRoomOfTheCurrentMeetingsTeacher) {
  ASSERT_TRUE(RSP::AffecterSalleAuProfesseur(profs_[2], autreSoiree_, s102_));
  ASSERT_TRUE(
      WinRencontre::CreerRencontre(autreSoiree_, EleveDeTest("Curie", "Eve"), profs_[2]));
  // The lookup takes both the teacher and the session from the meeting just created. This teacher
  // has a room only in autreSoiree_, so taking the other session would give the default room.
  EXPECT_EQ(RSP::SalleDuProfesseurDeLaRencontreCourante(), s102_);
}

TEST_F(SallesDeRencontre, TheFileRecordAndTheChecks) {
  const TDisposition& d = RSP::Unite().DispositionDe(V(12, 0, 9, 2));
  ASSERT_EQ(d.Taille, 16u);
  OctetsArticle f(16);
  f.Entier(0, 5)
      .Entier(4, P::IdentProfesseur(profs_[1]))
      .Entier(8, WinSalle::IdentSalle(s102_))
      .Entier(12, WinSessionRencontre::IdentSessionRencontre(autreSoiree_));
  TRelationSessionRencontreProfSalle r{};
  ASSERT_TRUE(RSP::Unite().Lire(d, f.data(), &r, 0x10, 0));
  EXPECT_EQ(r.Professeur, profs_[1]);
  EXPECT_EQ(r.Salle, s102_);
  EXPECT_EQ(r.SessionRencontre, autreSoiree_);
  std::vector<std::uint8_t> ecrit(16, 0);
  // Lire turned the idents into record numbers; Ecrire must turn them back and give the same 16
  // bytes, the ident 5 at offset 0 included.
  ASSERT_TRUE(RSP::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  for (const std::size_t position : {4u, 8u, 12u}) {
    // Each pass spoils a fresh copy, so a single wrong reference, to the teacher, the room or the
    // session, is enough to make the reading fail.
    OctetsArticle faux = f;
    faux.Entier(position, 999);
    EXPECT_FALSE(RSP::Unite().Lire(d, faux.data(), &r, 0, 0)) << position;
  }

  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(profs_[0], s101_, soiree_));
  // The number is 1 because Lire filled r without adding a record, but the ident is 6 because the
  // 5 read above counts as used. With these arguments the references show as idents.
  EXPECT_EQ(
      RSP::DecrireRelationSessionRencontreProfSalleCourante({0, 2, 3, 4, 5}, "", 0, true, false),
      "RelationSessionRencontreProfSalle : N°1; Ident = 6; Professeur = " +
          std::to_string(P::IdentProfesseur(profs_[0])) +
          "; Salle = " + std::to_string(WinSalle::IdentSalle(s101_)) + "; SessionRencontre = " +
          std::to_string(WinSessionRencontre::IdentSessionRencontre(soiree_)) + ";");
  ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(profs_[1], s101_, soiree_));
  // The first link's teacher becomes the default one, the second's session
  // disappears.
  ASSERT_TRUE(RSP::AllerALaRelationSessionRencontreProfSalle(1));
  // Written to the buffer and stored directly, since AffecterSalleAuProfesseur refuses the default
  // teacher.
  RSP::Unite().Tampon()->Professeur = P::NumeroProfesseurParDefaut();
  ASSERT_TRUE(Xi::Modifier(RSP::Unite().Handle()));
  ASSERT_TRUE(WinSessionRencontre::AllerALaSessionRencontre(soiree_));
  // Removes the record of the session alone; both links still refer to it.
  ASSERT_TRUE(Xi::Supprimer(WinSessionRencontre::Unite().Handle()));
  reponses_.ReponseParDefaut(mrOk);
  EXPECT_FALSE(RSP::VerifierTableRelationSessionRencontreProfSalle(true, true));
  const char* libelle = "la relationSessionRencontreProfSalle RelationSessionRencontreProfSalle";
  // Link 1 has lost its session too, but only its teacher is reported: the check of a link ends at
  // its first fault. Neither fault can be corrected, so both links are deleted.
  EXPECT_EQ(TextesAffiches(reponses_),
            (std::vector<std::string>{
                std::string("NumeroProfesseur incorrect pour ") + libelle + " : N°1;",
                std::string("Correction impossible pour ") + libelle + " : N°1;",
                std::string("NumeroSessionRencontre incorrect pour ") + libelle + " : N°2;",
                std::string("Correction impossible pour ") + libelle + " : N°2;"}));
  EXPECT_EQ(RSP::NombreDeRelationsSessionRencontreProfSalle(), 0u);
}

}  // namespace
}  // namespace zem::tests
