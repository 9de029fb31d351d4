// The parents and the parents of each student: their file layouts from bytes
// built at their offsets, the key of a parent, what the deletion of a parent
// or a student leaves, the checks, the walks from a student to its parents
// and back, and the merge.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace WR = WinResponsable;
namespace WRE = WinResponsablesEleve;

// Every test here starts from the base that SetUp creates anew. The helpers below return record
// numbers, with 0 for a creation that failed, so a test can assert on the number alone.
class Responsables : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  // Runs after each test body: a command still on the list at that point fails the test, even when
  // its own expectations held.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  static std::uint32_t Eleve(const char* nom, const char* prenom) {
    return EleveDeTest(nom, prenom);
  }
  // Gives the parent the default civility, which is part of its key. A second call with the same
  // name, first names and address is therefore refused and returns 0.
  static std::uint32_t Parent(const char* nom, const char* prenoms, const char* adresse = "") {
    // A successful creation leaves the new parent current, which is how its number is found. Tests
    // rely on this too when they call a setter of the current parent straight after Parent.
    return WR::CreerResponsable(nom, prenoms, adresse, WinCivilite::NumeroCiviliteParDefaut())
               ? WR::Unite().NumeroCourant()
               : 0;
  }
  // The parents record of a student, with its two parents.
  static std::uint32_t Parents(std::uint32_t eleve, std::uint32_t premier, std::uint32_t second) {
    // The record is created without parents and its slots are filled afterwards, first then
    // second. A slot refused after the creation also gives 0, but the record just created then
    // stays in the table.
    if (!WRE::CreerResponsablesEleve(eleve)) return 0;
    const std::uint32_t n = WRE::Unite().NumeroCourant();
    if (!WRE::ModifierResponsable1ResponsablesEleveCourant(premier) ||
        !WRE::ModifierResponsable2ResponsablesEleveCourant(second))
      return 0;
    return n;
  }
  std::vector<std::string> Textes() const { return TextesAffiches(reponses_); }

  // Declared before bases_, so it is constructed first and destroyed last: the scripted answers
  // exist for as long as the bases do.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

// ---- Layouts

struct DispositionResponsable {
  const char* nom;
  TypeVersion version;
  // Offsets in the file, except taille, which is the length of the record. An offset of 0 means
  // that the layout has no such field; this is unambiguous because offset 0 holds the ident.
  std::uint32_t taille, autreTelephone, civilite, situation, categorie, sms;
};

// clang-format off
const DispositionResponsable DispositionsResponsable[] = {
    {"12: 264 bytes", Version::Creer("ZEM", 12, 0, 0, 0), 264, 227, 248, 252, 256, 260},
    {"11: 240 bytes", Version::Creer("ZEM", 11, 0, 9, 0), 240, 0, 228, 232, 236, 0},
};
// clang-format on

OctetsArticle FichierResponsable(const DispositionResponsable& d, std::uint32_t ville,
                                 std::uint32_t civilite) {
  // The fields before offset 227 lie at the same place in both layouts. A telephone takes 21 bytes
  // (185 to 206), so in the 264-byte layout the other telephone fills 227 to 247 and the civility
  // follows at 248. Without that telephone the civility is at 228.
  OctetsArticle f(d.taille);
  f.Entier(0, 7)
      .Texte(4, "Curie")
      .Texte(25, "Pierre Paul")
      .Texte(51, "1 rue Pierre")
      .Texte(77, "Bâtiment B")
      .Texte(103, "75005")
      .Entier(112, ville)
      .Texte(116, "pierre@curie.fr")
      .Octet(167, 1)
      .Octet(168, 1)
      .Texte(185, "0102030405")
      .Texte(206, "0601020304")
      .Entier(d.civilite, civilite)
      .Entier(d.situation, 5)
      .Entier(d.categorie, 0xFFFFFFFE);
  // A coded password: 16 characters, zeros among them, no length byte.
  for (std::uint8_t i = 0; i < 16; ++i) f.Octet(169u + i, static_cast<std::uint8_t>(i % 3 ? i : 0));
  // Fields that the older layout lacks are not written: with their offset at 0 they would
  // overwrite the ident.
  if (d.autreTelephone) f.Texte(d.autreTelephone, "0701020304");
  if (d.sms) f.Octet(d.sms, 1);
  return f;
}

TEST_F(Responsables, EachLayoutOfAParentIsReadAtItsOffsetsAndTheCurrentOneWrittenBack) {
  ASSERT_TRUE(WinVille::CreerVille("Paris"));
  const std::uint32_t paris = WinVille::Unite().NumeroCourant();
  const std::uint32_t mme = 3;
  // The file names a town or a civility by its ident, not by its record number. Lire translates
  // one into the other, which is why the bytes are built from villeIdent while r.Ville is compared
  // with paris.
  const std::uint32_t villeIdent = IdentDans("VILLE", paris),
                      civiliteIdent = IdentDans("CIVILITE", mme);
  for (const DispositionResponsable& d : DispositionsResponsable) {
    SCOPED_TRACE(d.nom);
    const TDisposition& disposition = WR::Unite().DispositionDe(d.version);
    ASSERT_EQ(disposition.Taille, d.taille);
    const OctetsArticle f = FichierResponsable(d, villeIdent, civiliteIdent);
    TResponsable r{};
    // The position passed here, 0x80, is stored in the record and not read from the bytes. Ecrire
    // replaces it in the same way with 0x100, checked at the end of the loop.
    ASSERT_TRUE(WR::Unite().Lire(disposition, f.data(), &r, 0x80, 0));
    EXPECT_EQ(r.Position, 0x80);
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.Nom.str(), "Curie");
    EXPECT_EQ(r.Prenoms.str(), "Pierre Paul");
    EXPECT_EQ(r.Adresse2.str(), "Bâtiment B");
    EXPECT_EQ(r.CodePostal.str(), "75005");
    EXPECT_EQ(r.Ville, paris);
    EXPECT_EQ(r.EMail.str(), "pierre@curie.fr");
    EXPECT_TRUE(r.SeulResponsable);
    EXPECT_TRUE(r.DestinataireBulletin);
    EXPECT_EQ(r.MotDePasse.size(), 16u);
    // The password begins with a zero byte, so it must be handled by its fixed length of 16.
    // Treated as a C string it would come back empty.
    EXPECT_EQ(r.MotDePasse.vue()[0], '\0');
    EXPECT_EQ(r.MotDePasse.vue()[1], '\x01');
    EXPECT_EQ(r.TelephonePortable.str(), "0601020304");
    // Fields missing from the older layout take neutral values: an empty telephone, and no SMS.
    EXPECT_EQ(r.AutreTelephone.str(), d.autreTelephone ? "0701020304" : "");
    EXPECT_EQ(r.Civilite, mme);
    EXPECT_EQ(r.NumeroSituation, 5);
    // Stored as 0xFFFFFFFE, which is -2 as a signed 32-bit integer; an unsigned reading would give
    // 4294967294.
    EXPECT_EQ(r.NumeroCategorieSociale, -2);
    EXPECT_EQ(r.AvecSMS, d.sms != 0);
    std::vector<std::uint8_t> ecrit(WR::TailleFichier, 0);
    ASSERT_TRUE(WR::Unite().Ecrire(&r, ecrit.data(), 0x100, 1));
    // Ecrire produces the current layout whatever layout was read, so only the 264-byte record can
    // be compared with its source. The buffer starts at zero and is compared whole, which also
    // covers the bytes between fields.
    if (d.taille == WR::TailleFichier) {
      EXPECT_EQ(ecrit, f.Octets());
    }
    EXPECT_EQ(r.Position, 0x100);
  }
  // A parent without town is kept; one whose town or civility is gone is not.
  const DispositionResponsable& courante = DispositionsResponsable[0];
  const TDisposition& disposition = WR::Unite().DispositionDe(courante.version);
  TResponsable r{};
  EXPECT_TRUE(WR::Unite().Lire(disposition, FichierResponsable(courante, 0, civiliteIdent).data(),
                               &r, 0, 0));
  EXPECT_EQ(r.Ville, 0u);
  // Ident 99 belongs to no town, and Lire answers false for it. A zero ident means no town at all
  // and is accepted above.
  EXPECT_FALSE(WR::Unite().Lire(disposition, FichierResponsable(courante, 99, civiliteIdent).data(),
                                &r, 0, 0));
  EXPECT_FALSE(
      WR::Unite().Lire(disposition, FichierResponsable(courante, villeIdent, 99).data(), &r, 0, 0));
}

TEST_F(Responsables, AStudentsParentsRecordIsReadAtItsOffsetsAndWrittenBack) {
  const std::uint32_t eleve = Eleve("Curie", "Ève");
  const std::uint32_t pere = Parent("Curie", "Pierre"), mere = Parent("Curie", "Marie");
  const auto fichier = [&](std::uint32_t premier, std::uint32_t second, std::uint32_t lui) {
    OctetsArticle f(WRE::TailleFichier);
    // The three counts are 3, 2 and 1, and the flags 1, 0 and 1, so that two neighbouring fields
    // read in each other's place would show. Each flag is one byte, and the integer after it
    // starts four bytes further on, as with 24 and 28.
    f.Entier(0, 4).Entier(4, 123456).Entier(8, 3).Entier(12, 2).Entier(16, 1);
    f.Entier(20, premier).Octet(24, 1).Entier(28, second).Octet(32, 0).Entier(36, lui).Octet(40, 1);
    return f;
  };
  const std::uint32_t p = WR::IdentResponsable(pere), m = WR::IdentResponsable(mere),
                      e = WinEleve::IdentEleve(eleve);
  const TDisposition& d = WRE::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  TResponsablesEleve r{};
  const OctetsArticle f = fichier(p, m, e);
  ASSERT_TRUE(WRE::Unite().Lire(d, f.data(), &r, 0x20, 0));
  EXPECT_EQ(r.NumeroEREGEP, 123456u);
  EXPECT_EQ(r.NbEnfantsACharge, 3);
  EXPECT_EQ(r.NbEnfantsSecondDegre, 2);
  EXPECT_EQ(r.NbEnfantsEtablissement, 1);
  EXPECT_EQ(r.Responsable1, pere);
  EXPECT_TRUE(r.Responsable1Convoque);
  EXPECT_EQ(r.Responsable2, mere);
  EXPECT_FALSE(r.Responsable2Convoque);
  EXPECT_EQ(r.Eleve, eleve);
  EXPECT_TRUE(r.RencontresSeparees);
  std::vector<std::uint8_t> ecrit(WRE::TailleFichier, 0);
  ASSERT_TRUE(WRE::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // No second parent is kept; an unknown parent, or no student, is not.
  struct Cas {
    std::uint32_t premier, second, eleve;
    bool garde;
  };
  // Zero is an empty slot, while 77 is an ident that no record has. One unknown parent rejects the
  // whole record even if the other is good, and the student is required in every case.
  for (const Cas c : {Cas{p, 0, e, true}, Cas{0, m, e, true}, Cas{77, m, e, false},
                      Cas{p, 77, e, false}, Cas{p, m, 0, false}, Cas{p, m, 77, false}}) {
    SCOPED_TRACE(testing::Message() << c.premier << " " << c.second << " " << c.eleve);
    EXPECT_EQ(WRE::Unite().Lire(d, fichier(c.premier, c.second, c.eleve).data(), &r, 0, 0),
              c.garde);
  }
}

// ---- The key of a parent and its setters

TEST_F(Responsables, TwoParentsMayNotShareNameFirstNamesAddressAndCivility) {
  const std::uint32_t curie = Parent("Curie", "Pierre", "1 rue Pierre");
  ASSERT_NE(curie, 0u);
  // The key ignores case, so this is the first Pierre again and the creation is refused.
  EXPECT_EQ(Parent("CURIE", "pierre", "1 RUE PIERRE"), 0u);
  // Refused for its civility, since 99 is no record; the name itself is new.
  EXPECT_FALSE(WR::CreerResponsable("Autre", "Jean", "", 99));
  // Another civility is another key.
  EXPECT_TRUE(WR::CreerResponsable("Curie", "Pierre", "1 rue Pierre", 2));
  const std::uint32_t autre = Parent("Curie", "Paul", "1 rue Pierre");
  ASSERT_NE(autre, 0u);
  // A setter of a key field checks the key that would result. With the address still "1 rue
  // Pierre", this change would make Paul a second Pierre Curie. Once the address is "2 rue
  // Pierre", the same first name is accepted.
  EXPECT_FALSE(WR::ModifierPrenomsResponsable(autre, "PIERRE"));
  EXPECT_EQ(WR::PrenomsResponsable(autre), "Paul");
  EXPECT_TRUE(WR::ModifierAdresse1Responsable(autre, "2 rue Pierre"));
  EXPECT_TRUE(WR::ModifierPrenomsResponsable(autre, "Pierre"));
  EXPECT_FALSE(WR::ModifierVilleResponsable(autre, 5));
  // A civility cannot be emptied, unlike a town, for which 0 is a normal value.
  EXPECT_FALSE(WR::ModifierCiviliteResponsable(autre, 0));
  EXPECT_TRUE(WR::AllerAuResponsableDeCle("curie", "PIERRE", "2 rue pierre",
                                          WinCivilite::NumeroCiviliteParDefaut()));
  EXPECT_EQ(WR::Unite().NumeroCourant(), autre);
  // A new parent writes its password as 16 zero bytes.
  TResponsable r = CopieArticle(WR::Unite(), autre);
  std::vector<std::uint8_t> ecrit(WR::TailleFichier, 0);
  ASSERT_TRUE(WR::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  // The password occupies bytes 169 to 184; 185 is already the first byte of the next telephone.
  EXPECT_EQ(std::vector<std::uint8_t>(ecrit.begin() + 169, ecrit.begin() + 185),
            std::vector<std::uint8_t>(16, 0));
}

TEST_F(Responsables, TextsOfAParent) {
  ASSERT_TRUE(WinVille::CreerVille("Orsay"));
  const std::uint32_t orsay = WinVille::Unite().NumeroCourant();
  ASSERT_TRUE(WR::CreerResponsable("Curie", "Marie", "", 4));
  const std::uint32_t marie = WR::Unite().NumeroCourant();
  ASSERT_TRUE(WR::ModifierVilleResponsableCourant(orsay));
  ASSERT_TRUE(WR::ModifierAvecSMSResponsableCourant(true));
  EXPECT_EQ(WR::VilleResponsable(marie), "Orsay");
  EXPECT_EQ(WR::CiviliteResponsable(marie), "Mme");
  EXPECT_EQ(WR::AvecSMSResponsable(marie), "OUI");
  EXPECT_EQ(WR::CiviliteEtNomResponsable(marie), "Mme Curie");
  EXPECT_EQ(WR::NomCompletResponsable(marie), "Mme Marie Curie");
  EXPECT_EQ(WR::NomCompletResponsable(99), "");
  EXPECT_EQ(WR::VilleResponsable(99), "");
  // The default civility has an empty label: the blank stays.
  const std::uint32_t sans = Parent("Sklodowska", "Bronia");
  // Built as label, blank, name. Callers that join several names meet the same leading blank, as
  // the last expectations of the walks test show.
  EXPECT_EQ(WR::CiviliteEtNomResponsable(sans), " Sklodowska");
  // Blanks and hyphens are dropped and the digits kept in order. The result stops at 20
  // characters: the next input holds 22 digits, so its final "11" is lost.
  EXPECT_EQ(WR::NormaliserTelephone(" 01 02-03 04 05 06 07 08 09").str(), "010203040506070809");
  EXPECT_EQ(WR::NormaliserTelephone("01 02 03 04 05 06 07 08 09 10 11").str(),
            "01020304050607080910");
  // The description gives the town as its record number, 1, and not as "Orsay", the text that
  // VilleResponsable returns.
  EXPECT_EQ(WR::DecrireResponsable(marie, {0, 3, 8, 19}, "", 0, false, false),
            "Responsable : N°1; Nom = 'Curie'; Ville = 1; AvecSMS = OUI;");
}


// The names of the commands the table pushes; the two telephone setters have
// none of their own.
TEST_F(Responsables, TheCommandsOfAParentHaveTheirNames) {
  // The answer for a code taken to have no name. Comparing with it avoids writing the wording of
  // that answer into the test.
  const std::string inconnu = WinTraitement::NomCommande(0x80FF0299u);
  for (auto [code, nom] :
       {std::pair{0x80340000u, "CM_CREER_RESPONSABLES_PAR_DEFAUT"},
        std::pair{0x80340100u, "CM_CREER_RESPONSABLE"},
        std::pair{0x80340200u, "CM_MODIFIER_NOM_RESPONSABLE"},
        std::pair{0x80340202u, "CM_MODIFIER_PRENOMS_RESPONSABLE"},
        std::pair{0x80340204u, "CM_MODIFIER_ADRESSE1_RESPONSABLE"},
        std::pair{0x80340206u, "CM_MODIFIER_ADRESSE2_RESPONSABLE"},
        std::pair{0x80340208u, "CM_MODIFIER_CODEPOSTAL_RESPONSABLE"},
        std::pair{0x80340210u, "CM_MODIFIER_VILLE_RESPONSABLE"},
        std::pair{0x80340212u, "CM_MODIFIER_EMAIL_RESPONSABLE"},
        std::pair{0x80340214u, "CM_MODIFIER_CIVILITE_RESPONSABLE"},
        std::pair{0x80340222u, "CM_MODIFIER_AUTRETELEPHONE_RESPONSABLE"},
        std::pair{0x80340224u, "CM_MODIFIER_AVECSMS_RESPONSABLE"},
        std::pair{0x80340300u, "CM_SUPPRIMER_RESPONSABLE"},
        std::pair{0x80340301u, "CM_SUPPRIMER_RESPONSABLES_DU_TABLEAU"}})
    EXPECT_EQ(WinTraitement::NomCommande(code), nom);
  EXPECT_EQ(WinTraitement::NomCommande(0x80340218u), inconnu);
  EXPECT_EQ(WinTraitement::NomCommande(0x80340220u), inconnu);
}
// ---- Deletions

// What the deletion of a parent or a student leaves: the records that named
// it lose it, a parents record without parent goes, a parent of no other
// student goes with its student; every table then passes its check.
TEST_F(Responsables, DeletingAParentOrAStudentLeavesEveryTableCorrect) {
  enum class Supprime { PereCommun, MereDeLaSoeur, ParentDesDeuxCotes, Sylvie, Jean };
  struct Cas {
    const char* nom;
    Supprime supprime;
    // Counted from four parents and three parents records, the state built at the start of each
    // case.
    std::uint32_t parents, fiches;  // what remains
  };
  const Cas cas[] = {
      // Pierre is the first parent of both: Sylvie keeps only her mother,
      // Jean's record (Pierre alone) goes.
      {"the shared first parent", Supprime::PereCommun, 3, 2},
      {"a second parent", Supprime::MereDeLaSoeur, 3, 3},
      // Named in both slots of Paul's record: the record goes.
      {"a parent in both slots", Supprime::ParentDesDeuxCotes, 3, 2},
      // Sylvie's mother is hers alone and goes with her; Pierre stays.
      {"a student with a parent of her own", Supprime::Sylvie, 3, 2},
      // Jean's only parent is shared: it stays, Jean's record goes.
      {"a student with a shared parent", Supprime::Jean, 4, 2},
  };
  // Each case has bases of its own, so a deletion in one does not disturb the counts of the next.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    BasesDeTest bases(false);
    bases.Nouvelle();
    const std::uint32_t sylvie = Eleve("Dupont", "Sylvie"), jean = Eleve("Dupont", "Jean"),
                        paul = Eleve("Martin", "Paul");
    const std::uint32_t pierre = Parent("Dupont", "Pierre"), anne = Parent("Dupont", "Anne"),
                        luc = Parent("Martin", "Luc"), lea = Parent("Martin", "Léa");
    ASSERT_NE(Parents(sylvie, pierre, anne), 0u);
    ASSERT_NE(Parents(jean, pierre, 0), 0u);
    ASSERT_NE(Parents(paul, luc, luc), 0u);
    // No student names Léa. She remains in all five cases, which shows that deleting a student
    // takes that student's own parents and not every parent without a child.
    ASSERT_NE(lea, 0u);
    switch (c.supprime) {
      case Supprime::PereCommun:
        ASSERT_TRUE(WR::SupprimerResponsable(pierre, false));
        // The slots do not move up: with Pierre gone the first is empty and Anne stays in the
        // second. Code that reads a student's parents must accept a record with only a second
        // parent.
        EXPECT_EQ(WR::NumeroResponsable1DeLEleve(sylvie), 0u);
        EXPECT_EQ(WR::NumeroResponsable2DeLEleve(sylvie), anne);
        EXPECT_FALSE(WRE::AllerAuxResponsablesDeLEleve(jean));
        break;
      case Supprime::MereDeLaSoeur:
        ASSERT_TRUE(WR::SupprimerResponsable(anne, false));
        EXPECT_EQ(WR::NumeroResponsable1DeLEleve(sylvie), pierre);
        EXPECT_EQ(WR::NumeroResponsable2DeLEleve(sylvie), 0u);
        break;
      case Supprime::ParentDesDeuxCotes:
        ASSERT_TRUE(WR::SupprimerResponsable(luc, false));
        EXPECT_FALSE(WRE::AllerAuxResponsablesDeLEleve(paul));
        break;
      case Supprime::Sylvie:
        ASSERT_TRUE(WinEleve::SupprimerEleve(sylvie, false));
        EXPECT_FALSE(WR::ExisteResponsable(anne));
        EXPECT_EQ(WR::NumeroResponsable1DeLEleve(jean), pierre);
        break;
      case Supprime::Jean:
        ASSERT_TRUE(WinEleve::SupprimerEleve(jean, false));
        EXPECT_TRUE(WR::ExisteResponsable(pierre));
        EXPECT_EQ(WR::NumeroResponsable1DeLEleve(sylvie), pierre);
        break;
    }
    EXPECT_EQ(WR::NombreDeResponsables(), c.parents);
    EXPECT_EQ(WRE::NombreDeResponsablesEleves(), c.fiches);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(Responsables, AParentWhomNoStudentNamesIsDeletedWithTheOthersSoAlone) {
  const std::uint32_t eleve = Eleve("Dupont", "Sylvie");
  const std::uint32_t pierre = Parent("Dupont", "Pierre"), seul = Parent("Seul", "Jean");
  ASSERT_NE(Parents(eleve, 0, pierre), 0u);
  ASSERT_TRUE(WR::AllerAuResponsable(pierre));
  // Bit 0x08 stands for being named by a student's parents record; here Pierre is only in the
  // second slot, which is enough to set it.
  EXPECT_EQ(WR::UtilisationsResponsableCourant(0xFF), 0x08u);
  ASSERT_TRUE(WR::AllerAuResponsable(seul));
  EXPECT_EQ(WR::UtilisationsResponsableCourant(0xFF), 0u);
  WR::SupprimerResponsablesSansEleve();
  EXPECT_TRUE(WR::ExisteResponsable(pierre));
  EXPECT_FALSE(WR::ExisteResponsable(seul));
}

// A student's parents record always names a parent: its setters never take
// the last one away (the record goes with its last parent instead).
TEST_F(Responsables, TheSettersNeverLeaveARecordWithoutParent) {
  const std::uint32_t eleve = Eleve("Dupont", "Sylvie");
  const std::uint32_t pierre = Parent("Dupont", "Pierre"), marie = Parent("Dupont", "Marie");
  const std::uint32_t n = Parents(eleve, pierre, 0);
  ASSERT_NE(n, 0u);
  ASSERT_TRUE(WRE::Unite().AllerA(n));
  // The second slot is empty, so clearing the first would leave no parent. The setter refuses and
  // the buffer still holds Pierre.
  EXPECT_FALSE(WRE::ModifierResponsable1ResponsablesEleveCourant(0));
  EXPECT_EQ(WRE::Unite().Tampon()->Responsable1, pierre);
  // What is refused is taking away the last parent, not writing 0. Parents depends on this when it
  // puts 0 in the first slot of a record that has no parent yet.
  EXPECT_TRUE(WRE::ModifierResponsable2ResponsablesEleveCourant(0));  // empty already
  ASSERT_TRUE(WRE::ModifierResponsable2ResponsablesEleveCourant(marie));
  // Accepted now that Marie is in the second slot. She then becomes the last parent, so the next
  // call is refused in her slot.
  EXPECT_TRUE(WRE::ModifierResponsable1ResponsablesEleveCourant(0));
  EXPECT_FALSE(WRE::ModifierResponsable2ResponsablesEleveCourant(0));
  EXPECT_EQ(WRE::Unite().Tampon()->Responsable2, marie);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // Its last parent deleted, the record goes.
  ASSERT_TRUE(WR::SupprimerResponsable(marie, false));
  EXPECT_FALSE(WRE::Unite().Existe(n));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Responsables, ADeletedTownIsTakenFromItsParents) {
  ASSERT_TRUE(WinVille::CreerVille("Orsay"));
  const std::uint32_t orsay = WinVille::Unite().NumeroCourant();
  const std::uint32_t pierre = Parent("Dupont", "Pierre");
  ASSERT_TRUE(WR::ModifierVilleResponsable(pierre, orsay));
  std::vector<std::uint32_t> vus;
  // During the callback the visited parent is the current record, so its number is read from the
  // unit and is not passed as an argument.
  WR::ParcourirResponsablesDeLaVille(orsay, [&] {
    vus.push_back(WR::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(vus, std::vector<std::uint32_t>{pierre});
  ASSERT_TRUE(WinVille::SupprimerVille(orsay, false));
  // The parent survives the deletion of its town and only the reference is reset to 0.
  EXPECT_EQ(CopieArticle(WR::Unite(), pierre).Ville, 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// ---- Checks

TEST_F(Responsables, ARecordWithoutParentOrWithAParentGoneIsMendedOrDeleted) {
  reponses_.ReponseParDefaut(1);
  const std::uint32_t eleve = Eleve("Dupont", "Sylvie"), autre = Eleve("Dupont", "Jean");
  const std::uint32_t pierre = Parent("Dupont", "Pierre");
  // Left without parents on purpose: it is the first of the two damages that the check must find.
  // The two refusals after it show one record per student, and none for a student that does not
  // exist.
  ASSERT_TRUE(WRE::CreerResponsablesEleve(eleve));  // no parent yet
  EXPECT_FALSE(WRE::CreerResponsablesEleve(eleve));
  EXPECT_FALSE(WRE::CreerResponsablesEleve(99));
  const std::uint32_t seconde = Parents(autre, pierre, 0);
  // As a damaged base may hold it: a second parent that is no record.
  ASSERT_TRUE(WRE::AllerAuxResponsablesEleve(seconde));
  // Written straight into the buffer of the current record and stored with Xi::Modifier, without
  // going through the setter of the second parent.
  WRE::Unite().Tampon()->Responsable2 = 42;
  ASSERT_TRUE(Xi::Modifier(WRE::Unite().Handle()));
  // With false as first argument the check reports both damages but changes nothing, so the next
  // call still finds them.
  EXPECT_FALSE(WRE::VerifierTableResponsablesEleve(false, true));
  EXPECT_EQ(Textes().size(), 2u);
  ASSERT_FALSE(Textes().empty());
  // rfind with position 0 tests whether the text starts with this prefix; the rest of the message
  // is not compared.
  EXPECT_EQ(Textes()[0].rfind("NumeroResponsable1 et NumeroResponsable2 nuls pour le "
                              "ResponsablesEleve ",
                              0),
            0u);
  EXPECT_EQ(Textes()[1].rfind("NumeroResponsable2 incorrect pour le responsablesEleve ", 0), 0u);
  // With true as first argument the damages are mended, yet the result is still false because it
  // tells what was found. The record without parent is deleted, the other keeps Pierre and loses
  // 42, and only the following check returns true.
  EXPECT_FALSE(WRE::VerifierTableResponsablesEleve(true, false));
  EXPECT_EQ(WRE::NombreDeResponsablesEleves(), 1u);
  EXPECT_EQ(CopieArticle(WRE::Unite(), seconde).Responsable2, 0u);
  EXPECT_TRUE(WRE::VerifierTableResponsablesEleve(false, false));
}

TEST_F(Responsables, AParentWhoseTownIsGoneLosesIt) {
  reponses_.ReponseParDefaut(1);
  const std::uint32_t pierre = Parent("Dupont", "Pierre");
  ASSERT_TRUE(WR::AllerAuResponsable(pierre));
  WR::Unite().Tampon()->Ville = 42;
  ASSERT_TRUE(Xi::Modifier(WR::Unite().Handle()));
  // Mends and reports in the same call: the text is shown, the town is reset to 0, and the parent
  // itself is kept.
  EXPECT_FALSE(WR::VerifierTableResponsable(true, true));
  ASSERT_FALSE(Textes().empty());
  EXPECT_EQ(Textes()[0].rfind("NumeroVille incorrect pour le responsable ", 0), 0u);
  EXPECT_EQ(CopieArticle(WR::Unite(), pierre).Ville, 0u);
  EXPECT_TRUE(WR::VerifierTableResponsable(false, false));
}

// ---- Walks

TEST_F(Responsables, FromAStudentToItsParentsAndFromAParentToItsChildren) {
  const std::uint32_t sylvie = Eleve("Dupont", "Sylvie"), jean = Eleve("Dupont", "Jean"),
                      paul = Eleve("Martin", "Paul");
  const std::uint32_t pierre = Parent("Dupont", "Pierre"), anne = Parent("Dupont", "Anne"),
                      luc = Parent("Martin", "Luc");
  const std::uint32_t fiche = Parents(sylvie, pierre, anne);
  ASSERT_NE(Parents(jean, 0, anne), 0u);
  ASSERT_NE(Parents(paul, luc, luc), 0u);
  // The genre selects the slots: 1 the first parent, 2 the second, 3 both, in that order. An empty
  // slot is skipped, and returning false lets the walk go on.
  const auto parents = [](int genre, std::uint32_t eleve) {
    std::vector<std::uint32_t> vus;
    WRE::ParcourirResponsablesDeLEleve(genre, eleve, [&] {
      vus.push_back(WR::Unite().NumeroCourant());
      return false;
    });
    return vus;
  };
  using N = std::vector<std::uint32_t>;
  EXPECT_EQ(parents(3, sylvie), (N{pierre, anne}));
  EXPECT_EQ(parents(2, sylvie), (N{anne}));
  EXPECT_EQ(parents(1, jean), N{});
  EXPECT_EQ(WRE::NombreDeResponsablesDeLEleve(3, jean), 1u);
  const auto enfants = [](std::uint32_t parent) {
    std::vector<std::uint32_t> vus;
    WRE::ParcourirEnfantsDuResponsable(parent, [&] {
      vus.push_back(WinEleve::Unite().NumeroCourant());
      return false;
    });
    return vus;
  };
  EXPECT_EQ(enfants(anne), (N{sylvie, jean}));
  // The walk goes by slot and not by student: Luc fills both slots of Paul's record, so Paul is
  // visited twice. Code that needs distinct children must remove the repeats itself.
  EXPECT_EQ(enfants(luc), (N{paul, paul}));
  // Convened parents only.
  ASSERT_TRUE(WRE::AllerAuxResponsablesEleve(fiche));
  // Pierre, in the first slot, is not convened by default, so asking for both slots lists Anne
  // alone.
  ASSERT_TRUE(WRE::ModifierResponsable2ConvoqueResponsablesEleveCourant(true));
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  WRE::ListeDesResponsablesConvoquesDeLEleve(3, sylvie, liste);
  ASSERT_EQ(liste.Nombre, 1u);
  // The values of the list are numbered from 1, so its single element is Valeur(1).
  EXPECT_EQ(liste.Valeur(1), anne);
  Traces::LibererListe(liste);
  // The rank is the number of the slot, 2 for Anne, and 0 for someone who is not a parent of that
  // student.
  EXPECT_EQ(WRE::RangDuResponsable(anne, sylvie), 2);
  EXPECT_EQ(WRE::RangDuResponsable(luc, sylvie), 0);
  // The meetings a teacher holds with the parents.
  EXPECT_EQ(WRE::NombreDeRencontresParentsEleve(sylvie), 1);
  ASSERT_TRUE(WRE::AllerAuxResponsablesEleve(fiche));
  // Two parents share one meeting until this flag separates them, which makes two. Jean has a
  // single parent and counts one; a student without a parents record counts none.
  ASSERT_TRUE(WRE::ModifierRencontresSepareesResponsablesEleveCourant(true));
  EXPECT_EQ(WRE::NombreDeRencontresParentsEleve(sylvie), 2);
  EXPECT_EQ(WRE::NombreDeRencontresParentsEleve(jean), 1);
  EXPECT_EQ(WRE::NombreDeRencontresParentsEleve(Eleve("Seul", "Yves")), 0);
  // Names of the parents, with only a second parent: no joining word.
  EXPECT_EQ(WR::NomsDesResponsablesDeLEleve(sylvie, 3, true), " Dupont et de  Dupont");
  EXPECT_EQ(WR::NomsDesResponsablesDeLEleve(jean, 3, false), " Dupont");
  EXPECT_EQ(WR::NomsDesResponsablesDeLEleve(jean, 1, false), "");
}

// ---- Merge

TEST_F(Responsables, AMergedParentOfAKnownKeyIsTheTargetsAndOneWithoutItsTownIsLeftOut) {
  const std::uint32_t pierreCible = Parent("Dupont", "Pierre");
  ASSERT_TRUE(WR::ModifierEMailResponsableCourant("cible@ecole.fr"));
  const std::uint32_t eleveCible = Eleve("Dupont", "Sylvie");
  const std::uint32_t ficheCible = Parents(eleveCible, pierreCible, 0);
  bases_.Nouvelle(1);
  // Anne is created before Pierre, so the record numbers of the source differ from those of the
  // target, where Pierre comes first. A parent number copied without translation would then name
  // the wrong person.
  const std::uint32_t anne = Parent("Dupont", "Anne");
  const std::uint32_t pierre = Parent("DUPONT", "pierre");
  ASSERT_TRUE(WR::ModifierEMailResponsableCourant("source@ecole.fr"));
  ASSERT_TRUE(WinVille::CreerVille("Orsay"));
  const std::uint32_t orsay = WinVille::Unite().NumeroCourant();
  ASSERT_NE(Parent("Perdu", "Jean"), 0u);
  ASSERT_TRUE(WR::ModifierVilleResponsableCourant(orsay));
  // As a damaged base may hold it: a town that is no record.
  WR::Unite().Tampon()->Ville = 77;
  ASSERT_TRUE(Xi::Modifier(WR::Unite().Handle()));
  const std::uint32_t sylvie = Eleve("Dupont", "Sylvie"), jean = Eleve("Dupont", "Jean");
  ASSERT_NE(Parents(sylvie, anne, pierre), 0u);
  ASSERT_NE(Parents(jean, pierre, anne), 0u);
  // The creations above went to base 1; the target must be current again before the merge and the
  // expectations that read it.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // Pierre, matched by his key despite the different case, and Anne. Jean Perdu is left out
  // because his town 77 cannot be resolved.
  EXPECT_EQ(WR::NombreDeResponsables(), 2u);
  EXPECT_EQ(WR::EMailResponsable(pierreCible), "cible@ecole.fr");
  // Sylvie's record in the target stands for hers; Jean's comes.
  EXPECT_EQ(WRE::NombreDeResponsablesEleves(), 2u);
  const TResponsablesEleve fiche = CopieArticle(WRE::Unite(), ficheCible);
  EXPECT_EQ(fiche.Responsable1, pierreCible);
  // The target's record is not completed from the source: Sylvie has Anne and Pierre there, but
  // still only Pierre here.
  EXPECT_EQ(fiche.Responsable2, 0u);
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Dupont", "Jean", 0));
  // Jean's record comes from the source, and its first parent now points to the Pierre already in
  // the target.
  EXPECT_EQ(WR::NumeroResponsable1DeLEleveCourant(), pierreCible);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
