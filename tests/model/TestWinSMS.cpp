// The SMS templates and the SMS sent: their file records, the names of a
// kind's templates unique whatever their case, what the deletion of a
// recipient or a template leaves, the messages the gateway has not answered
// for yet, the check, the dump and the merge that carries none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "model/WinTraitement.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace SM = WinSMS;
namespace ST = WinSMSType;
namespace P = WinProfesseur;

// A fixture that gives each test a new base holding a teacher, a student, two guardians and one
// guardian template, then exercises the message and template tables. The tests go through raw file
// records, the creation and modification calls, deletions, the check, the dump and the merge. Most
// calls work on the current record of a table, and a creation leaves its new record current, so
// numbers are kept as soon as a record is made and a test moves back to a record before changing
// it.
class SMSDeLaBase : public ::testing::Test {
 protected:
  // The base comes first, since the records go into it. Each number is read right after its
  // creation: the second guardian becomes current in turn, and reading later would give its number
  // for both.
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(P::CreerProfesseur("Dupont", "Jean"));
    dupont_ = P::Unite().NumeroCourant();
    eleve_ = EleveDeTest("Curie", "Eve");
    ASSERT_NE(eleve_, 0u);
    ASSERT_TRUE(WinResponsable::CreerResponsable("Curie", "Pierre", "",
                                                 WinCivilite::NumeroCiviliteParDefaut()));
    parent_ = WinResponsable::Unite().NumeroCourant();
    ASSERT_TRUE(WinResponsable::CreerResponsable("Martin", "Anne", "",
                                                 WinCivilite::NumeroCiviliteParDefaut()));
    autreParent_ = WinResponsable::Unite().NumeroCourant();
    ASSERT_TRUE(ST::CreerSMSType(ST::GenreResponsable, ST::CategorieDivers, "Absence"));
    modele_ = ST::Unite().NumeroCourant();
  }
  // Runs after each test of the fixture, so a command still in the list fails the test that left
  // it there.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Gives the number of the new message, or 0 when the creation is refused. The counter moves on
  // even for a refusal, so no two calls share an identifier. It restarts with each test, whose
  // first message is therefore ID1.
  std::uint32_t Sms(std::uint8_t genre, std::uint32_t destinataire, std::uint32_t modele = 0) {
    const std::string id = "ID" + std::to_string(++compteur_);
    return SM::CreerSMS(id, genre, destinataire, 46000.5, modele, "0612345678", "Bonjour")
               ? SM::Unite().NumeroCourant()
               : 0;
  }

  // Declared before the bases, so built before them and destroyed after them: the scripted answers
  // are still there while the bases go away.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0, eleve_ = 0, parent_ = 0, autreParent_ = 0, modele_ = 0;
  int compteur_ = 0;
};

TEST_F(SMSDeLaBase, ATemplatesFileRecordIsReadAtItsOffsetsAndWrittenBackTheSame) {
  const TDisposition& d = ST::Unite().DispositionDe(V(12, 0, 9, 2));
  ASSERT_EQ(d.Taille, 192u);
  OctetsArticle f(192);
  // Each text has one byte more than its longest content: the label runs from 6 to 26, 21 bytes
  // for 20 characters, and the text from 27 to 187, 161 bytes for 160.
  f.Entier(0, 9)
      .Octet(4, 1)
      .Octet(5, 2)
      .Texte(6, "Retard")
      .Texte(27, "<Nom> est en retard")
      .Octet(188, 1);
  TSMSType r{};
  ASSERT_TRUE(ST::Unite().Lire(d, f.data(), &r, 0x40, 0));
  EXPECT_EQ(r.Position, 0x40);
  EXPECT_EQ(r.Ident, 9u);
  EXPECT_EQ(r.GenreDestinataire, 1u);
  EXPECT_EQ(r.Categorie, 2u);
  EXPECT_EQ(r.Libelle.str(), "Retard");
  EXPECT_EQ(r.Texte.str(), "<Nom> est en retard");
  EXPECT_TRUE(r.EstDefaut);
  // The whole 192 bytes are compared, including 189 to 191 which no field here fills, so the
  // buffer starts at zero.
  std::vector<std::uint8_t> ecrit(192, 0);
  ASSERT_TRUE(ST::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
}

TEST_F(SMSDeLaBase, ATemplatesNameIsUniqueForItsKindWhateverItsCase) {
  CommandesDesModifications commandes;
  // Differs only by its case from the template made in SetUp for the same kind and category. The
  // next line takes the very same name for teachers, which is allowed.
  EXPECT_FALSE(ST::CreerSMSType(ST::GenreResponsable, ST::CategorieDivers, "absence"));
  EXPECT_TRUE(ST::CreerSMSType(ST::GenreProfesseur, ST::CategorieDivers, "Absence"));
  // One code for two attempts: the refused creation records nothing. Taking the codes also empties
  // the list, so the next call gives only what came since.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80900100u}));
  // A name too long is cut, not refused: 25 letters become 20. The text below is cut the same way,
  // from 170 to 160.
  EXPECT_TRUE(ST::CreerSMSType(ST::GenreResponsable, ST::CategorieDivers, std::string(25, 'n')));
  EXPECT_EQ(ST::LibelleSMSTypeCourant(), std::string(20, 'n'));
  // A rename onto a name of the kind is refused, the old name kept.
  EXPECT_FALSE(ST::ModifierLibelleSMSTypeCourant("ABSENCE"));
  EXPECT_EQ(ST::LibelleSMSTypeCourant(), std::string(20, 'n'));
  EXPECT_TRUE(ST::ModifierTexteSMSTypeCourant(std::string(170, 't')));
  EXPECT_EQ(ST::TexteSMSTypeCourant(), std::string(160, 't'));
  // The creation of the long name and the change of text; the refused rename between them adds no
  // code.
  EXPECT_EQ(commandes.Prendre(),
            (std::vector<std::uint32_t>{0x80900100u, 0x80900206u}));
  EXPECT_EQ(ST::NombreSMSTypeDuGenre(ST::GenreResponsable, ST::CategorieDivers), 2u);
  EXPECT_EQ(ST::NombreSMSTypeDuGenre(ST::GenreProfesseur, ST::CategorieDivers), 1u);
  // One default a kind, by convention: the flag taken off the others first.
  ASSERT_TRUE(ST::ModifierEstDefautSMSType(modele_, true));
  ASSERT_TRUE(ST::RetirerEstDefautSMSTypeDuGenre(ST::GenreResponsable, ST::CategorieDivers));
  EXPECT_FALSE(ST::EstDefautSMSType(modele_));
  EXPECT_EQ(ST::Unite().NumeroParDefaut(), 0u) << "no default record";
}

TEST_F(SMSDeLaBase, AMessagesFileRecordTurnsIdentsIntoRecordsAndDropsWhatIsGone) {
  const TDisposition& d = SM::Unite().DispositionDe(V(12, 0, 9, 2));
  ASSERT_EQ(d.Taille, 352u);
  // Only the kind, the recipient and the template vary, so a record refused further down is
  // refused for one of these three.
  const auto fichier = [](std::uint8_t genre, std::uint32_t destinataire, std::uint32_t modele) {
    OctetsArticle f(352);
    f.Entier(0, 5)
        .Texte(4, "A1B2C3")
        .Reel(24, 46001.25)
        .Octet(32, genre)
        .Entier(36, destinataire)
        .Entier(40, modele)
        .Texte(44, "0601020304")
        .Entier(68, 100)
        .Texte(72, "")
        .Reel(176, 0.07)
        .Texte(184, "Réunion lundi");
    return f;
  };
  // The file holds the template's ident while the record in memory holds its number. Reading turns
  // one into the other, and writing must turn it back for the bytes to match.
  const std::uint32_t identModele = ST::IdentSMSType(modele_);
  const OctetsArticle f =
      fichier(SM::GenreResponsable, WinResponsable::IdentResponsable(parent_), identModele);
  TSMS r{};
  ASSERT_TRUE(SM::Unite().Lire(d, f.data(), &r, 0x80, 0));
  EXPECT_EQ(r.Ident, 5u);
  EXPECT_EQ(r.PNSMID.str(), "A1B2C3");
  EXPECT_EQ(r.DateEnvoi, 46001.25);
  EXPECT_EQ(r.Destinataire, parent_);
  EXPECT_EQ(r.SMSType, modele_);
  EXPECT_EQ(r.Telephone.str(), "0601020304");
  EXPECT_EQ(r.CodeStatut, 100);
  EXPECT_EQ(r.Cout, 0.07);
  EXPECT_EQ(r.Texte.str(), "Réunion lundi");
  std::vector<std::uint8_t> ecrit(352, 0);
  ASSERT_TRUE(SM::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // A student message without recipient is read; an unknown teacher, an
  // unknown template or a kind naming no table leave the message out.
  EXPECT_TRUE(SM::Unite().Lire(d, fichier(SM::GenreEleve, 0, 0).data(), &r, 0, 0));
  // The same record is read into again: it held the guardian before, so 0 shows that the recipient
  // was overwritten.
  EXPECT_EQ(r.Destinataire, 0u);
  EXPECT_FALSE(SM::Unite().Lire(d, fichier(SM::GenreProfesseur, 999, 0).data(), &r, 0, 0));
  EXPECT_FALSE(SM::Unite().Lire(d, fichier(SM::GenreEleve, 0, 777).data(), &r, 0, 0));
  EXPECT_FALSE(SM::Unite().Lire(d, fichier(5, 0, 0).data(), &r, 0, 0));
}

TEST_F(SMSDeLaBase, ACreationRefusesWhatNamesNothing) {
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t destinataire, modele;
    bool cree;
  };
  // A recipient of 0 passes for a student alone. 999 and 555 are numbers no record of this small
  // base has.
  const Cas cas[] = {
      {"teacher", SM::GenreProfesseur, dupont_, 0, true},
      {"guardian and template", SM::GenreResponsable, parent_, modele_, true},
      {"student without recipient", SM::GenreEleve, 0, 0, true},
      {"teacher without recipient", SM::GenreProfesseur, 0, 0, false},
      {"guardian without recipient", SM::GenreResponsable, 0, 0, false},
      {"unknown teacher", SM::GenreProfesseur, 999, 0, false},
      {"unknown template", SM::GenreEleve, eleve_, 555, false},
      {"kind naming no table", 3, eleve_, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Read again at each turn because the accepted messages stay. A refused one must leave the
    // count as it was, with no half-made record behind.
    const std::uint32_t avant = SM::NombreDeSMSs();
    EXPECT_EQ(Sms(c.genre, c.destinataire, c.modele) != 0, c.cree);
    EXPECT_EQ(SM::NombreDeSMSs(), avant + (c.cree ? 1 : 0));
  }
  // The identifier is the gateway's: one message each, whatever its case.
  CommandesDesModifications commandes;
  ASSERT_TRUE(SM::CreerSMS("abc", SM::GenreEleve, eleve_, 1.0, 0, std::string(30, '6'),
                           std::string(200, 'x')));
  EXPECT_EQ(SM::CodeStatutSMSCourant(), SM::StatutEnAttente);
  EXPECT_EQ(SM::TelephoneSMSCourant(), std::string(20, '6'));
  EXPECT_EQ(SM::TexteSMSCourant(), std::string(160, 'x'));
  // Same identifier as "abc" but for its case, so refused although the phone and text differ.
  EXPECT_FALSE(SM::CreerSMS("ABC", SM::GenreEleve, eleve_, 1.0, 0, "", ""));
  EXPECT_TRUE(SM::ChercherPNSMID("Abc"));
  EXPECT_TRUE(SM::ModifierStatutSMSCourant(100, std::string(120, 'e'), 0.08));
  EXPECT_EQ(SM::ErreurSMSCourant(), std::string(100, 'e'));
  EXPECT_EQ(SM::CoutSMSCourant(), 0.08);
  // The collector was made after the table of cases, so it sees only the creation of "abc" and its
  // status change. The refused "ABC" leaves no code.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80910100u, 0x80910208u}));
}

TEST_F(SMSDeLaBase, ARecipientTakesItsOwnMessagesAlongAndATemplateLeavesItsOwn) {
  const std::uint32_t aParent = Sms(SM::GenreResponsable, parent_, modele_);
  const std::uint32_t aParent2 = Sms(SM::GenreResponsable, parent_, modele_);
  const std::uint32_t aAutre = Sms(SM::GenreResponsable, autreParent_, modele_);
  const std::uint32_t aProf = Sms(SM::GenreProfesseur, dupont_);
  const std::uint32_t aEleve = Sms(SM::GenreEleve, eleve_);
  // One test for five creations: a refused one gives 0, which makes the whole product 0.
  ASSERT_NE(aParent * aParent2 * aAutre * aProf * aEleve, 0u);
  // The usage bits: the teacher's 29, the guardian's 5.
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  EXPECT_EQ(P::UtilisationsProfesseurCourant(1u << SM::BitProfesseur), 1u << SM::BitProfesseur);
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(parent_));
  EXPECT_EQ(WinResponsable::UtilisationsResponsableCourant(1u << SM::BitResponsable),
            1u << SM::BitResponsable);
  std::vector<std::uint32_t> vus;
  // Returning false lets the walk go on: both messages of the guardian are seen, and the other
  // guardian's is not.
  SM::ParcourirSMSDuDestinataireCourant(SM::GenreResponsable, [&] {
    vus.push_back(SM::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{aParent, aParent2}));

  // The template deleted: its three messages stay, without a template.
  ASSERT_TRUE(ST::SupprimerSMSType(modele_));
  for (const std::uint32_t n : {aParent, aParent2, aAutre}) {
    ASSERT_TRUE(SM::ExisteSMS(n));
    EXPECT_EQ(SM::SMSTypeSMS(n), 0u);
  }
  // The deletion takes the current guardian, so the right one is made current first.
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(parent_));
  ASSERT_TRUE(WinResponsable::SupprimerResponsableCourant(false));
  EXPECT_FALSE(SM::ExisteSMS(aParent));
  EXPECT_FALSE(SM::ExisteSMS(aParent2));
  EXPECT_TRUE(SM::ExisteSMS(aAutre));
  ASSERT_TRUE(P::SupprimerProfesseur(dupont_, false));
  EXPECT_FALSE(SM::ExisteSMS(aProf));
  ASSERT_TRUE(WinEleve::AllerAuEleve(eleve_));
  ASSERT_TRUE(WinEleve::SupprimerEleveCourant(false, false));
  EXPECT_FALSE(SM::ExisteSMS(aEleve));
  // Of five messages, two went with the guardian, one with the teacher and one with the student;
  // the other guardian's remains.
  EXPECT_EQ(SM::NombreDeSMSs(), 1u);
}

TEST_F(SMSDeLaBase, TheMessagesWaitingForTheGatewayAreThoseOfStatusMinusOne) {
  // The declarations run from left to right, so a, b and c carry ID1, ID2 and ID3.
  const std::uint32_t a = Sms(SM::GenreEleve, eleve_), b = Sms(SM::GenreEleve, 0),
                      c = Sms(SM::GenreProfesseur, dupont_);
  ASSERT_NE(a * b * c, 0u);
  ASSERT_TRUE(SM::AllerAuSMS(b));
  ASSERT_TRUE(SM::ModifierStatutSMSCourant(100, "", 0.07));
  // The list gives the gateway's identifiers, not record numbers. ID2 is out because its status
  // went from -1 to 100.
  EXPECT_EQ(SM::ListerSMSEnAttente(), (std::vector<std::string>{"ID1", "ID3"}));
}

TEST_F(SMSDeLaBase, TheCheckTakesAWrongTemplateAwayAndDeletesAMessageWithoutItsRecipient) {
  const std::uint32_t n = Sms(SM::GenreResponsable, parent_, modele_);
  ASSERT_TRUE(SM::AllerAuSMS(n));
  // Written straight into the record buffer, since the creation would refuse a template that does
  // not exist.
  SM::Unite().Tampon()->SMSType = 99;
  ASSERT_TRUE(Xi::Modifier(SM::Unite().Handle()));
  reponses_.Repondre(mrOk);
  // False means that something was wrong, even though it is repaired in the same pass. The second
  // check below finds nothing left and returns true.
  EXPECT_FALSE(SM::VerifierTableSMS(true, true));
  EXPECT_EQ(TextesAffiches(reponses_),
            (std::vector<std::string>{"NumeroSMSType incorrect pour le SMS SMS : N°1;"}));
  EXPECT_EQ(SM::SMSTypeSMS(n), 0u);
  EXPECT_TRUE(SM::VerifierTableSMS(true, true));
  // A recipient that is gone has nothing to stand in for it: the message goes.
  ASSERT_TRUE(SM::AllerAuSMS(n));
  SM::Unite().Tampon()->Destinataire = 555;
  ASSERT_TRUE(Xi::Modifier(SM::Unite().Handle()));
  reponses_.Repondre(mrOk);
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(SM::VerifierTableSMS(true, true));
  EXPECT_FALSE(SM::ExisteSMS(n));
}

TEST_F(SMSDeLaBase, TheDumpsNameTheirFields) {
  // The text given as second argument closes the description; the message's dump below passes an
  // empty one and ends after its last field.
  EXPECT_EQ(ST::DecrireSMSTypeCourant({0, 3, 4, 5, 7}, "fin", 0, true, false),
            "SMSType : N°1; GenreDestinataire = 'Responsable'; Categorie = 'Divers'; Libelle = "
            "'Absence'; EstDefaut = 'faux'; fin");
  ASSERT_NE(Sms(SM::GenreProfesseur, dupont_), 0u);
  EXPECT_EQ(SM::DecrireSMSCourant({0, 3, 8, 9, 12}, "", 2, false, false),
            "SMS : N°1; PNSMID = 'ID1'; Telephone = '0612345678'; CodeStatut = -1; Texte = "
            "'Bonjour';");
  EXPECT_EQ(SM::GenreDestinataireSMSCourantEnTexte(), "Professeur");
  // A waiting status has no wording of its own: the number itself is shown.
  EXPECT_EQ(SM::CodeStatutSMSCourantEnTexte(), "-1");
}

TEST_F(SMSDeLaBase, AMergeBringsNeitherTemplatesNorMessages) {
  ASSERT_NE(Sms(SM::GenreEleve, eleve_, 0), 0u);
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, &donnees));
  // The counts are those of the current base, so the receiving one must be current here. The
  // source base still holds a template and a message, which makes the two zeros meaningful.
  NetBase::BaseCourante = 1;
  EXPECT_EQ(SM::NombreDeSMSs(), 0u);
  EXPECT_EQ(ST::NombreDeSMSTypes(), 0u);
  // The current base is shared by the whole program, not owned by the fixture, so it is put back
  // to 0 before the test ends.
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests
