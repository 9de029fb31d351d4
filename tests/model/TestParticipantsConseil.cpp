// The class-council participants: the other participants' table (file
// layouts, unique name, civility, check, dump, merge) and the five-genre
// layer over the participants' tables, with the moves of the participants'
// unavailabilities when a council period changes its dates or its hours.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "ConseilsDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/Exceptions.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/councils/WinEleveConseil.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace APC = WinAutreParticipantConseil;
namespace PCS = WinParticipantConseil;

// Fixture shared by the tests below. SetUp gives each test a new base, so the first record created
// in a table by a test can be expected under number 1. TearDown fails a test that leaves a command
// pending, which is why a test that looks at the commands has to take them out itself.
class ParticipantsConseil : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  // Returns the number of the new record, or 0 when the creation is refused, for instance for a
  // name already taken. The new record is also left current, and the setters on the current record
  // that follow a call rely on that.
  static std::uint32_t Autre(const char* nom) {
    return APC::CreerAutreParticipantConseil(nom) ? APC::Unite().NumeroCourant() : 0;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

// ---- The other participants' table

struct DispositionAutre {
  // One file layout. `taille` is the record size and `fonction` the offset of the function text;
  // the name starts at 8 in both. The name thus has 39 - 8 = 31 bytes in the first layout and 25 -
  // 8 = 17 in the second, where the 16 characters of `nomLu` fill it but for one byte.
  const char* nom;
  TypeVersion version;
  std::uint32_t taille, fonction;
  const char* nomLu;
};

TEST_F(ParticipantsConseil, EachLayoutIsReadAtItsOffsetsAndTheCurrentOneWrittenBack) {
  // A file record holds the ident of the civility, while the record in memory holds its number.
  // Both are needed here: the ident goes into the bytes, the number 4 is expected after reading,
  // and writing must turn it back into the ident.
  const std::uint32_t mme = 4, identMme = IdentDans("CIVILITE", mme);
  const DispositionAutre cas[] = {
      {"56 bytes", V(11, 0, 5, 0), 56, 39, "Dr Jeanne-Marie Lefebvre-Dubo"},
      {"44 bytes", V(11, 0, 4, 0), 44, 25, "Jeanne-Marie Lef"},
  };
  for (const DispositionAutre& d : cas) {
    SCOPED_TRACE(d.nom);
    const TDisposition& disposition = APC::Unite().DispositionDe(d.version);
    ASSERT_EQ(disposition.Taille, d.taille);
    OctetsArticle f(d.taille);
    f.Entier(0, 9).Entier(4, identMme).Texte(8, d.nomLu).Texte(d.fonction, "Infirmière");
    TAutreParticipantConseil r{};
    // The position 0x44 is not in the bytes: it is passed in and must come back unchanged in
    // `r.Position`.
    ASSERT_TRUE(APC::Unite().Lire(disposition, f.data(), &r, 0x44, 0));
    EXPECT_EQ(r.Position, 0x44);
    EXPECT_EQ(r.Ident, 9u);
    EXPECT_EQ(r.Civilite, mme);
    EXPECT_EQ(r.Nom.str(), d.nomLu);
    EXPECT_EQ(r.Fonction.str(), "Infirmière");
    // Written in the current layout.
    OctetsArticle attendu(56);
    // The expected bytes are the same whichever layout was read: a function read at 25 in the
    // 44-byte record must come out at 39.
    attendu.Entier(0, 9).Entier(4, identMme).Texte(8, d.nomLu).Texte(39, "Infirmière");
    std::vector<std::uint8_t> ecrit(56, 0);
    // The whole 56 bytes are compared, so a byte that belongs to no field counts too. The buffer
    // starts at zero, so what `Ecrire` leaves alone is read as zero.
    ASSERT_TRUE(APC::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, attendu.Octets());
    // A civility that is no civility: the record is refused.
    f.Entier(4, 777);
    EXPECT_FALSE(APC::Unite().Lire(disposition, f.data(), &r, 0, 0));
  }
}

TEST_F(ParticipantsConseil, ANameIsUniqueWhateverItsCaseAndTheSettersKeepTheirCodes) {
  CommandesDesModifications commandes;
  const std::uint32_t a = Autre("Martin");
  ASSERT_NE(a, 0u);
  EXPECT_EQ(APC::CiviliteAutreParticipantConseilCourant(), WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_FALSE(APC::CreerAutreParticipantConseil("MARTIN"));
  ASSERT_NE(Autre("Bernard"), 0u);
  // Bernard is current here, so the new name clashes with another record, Martin, and not with the
  // record's own name.
  EXPECT_FALSE(APC::ModifierNomAutreParticipantConseilCourant("martin"));
  // A name that is too long is cut, not refused: 40 characters go in and 30 are kept.
  EXPECT_TRUE(APC::ModifierNomAutreParticipantConseilCourant(std::string(40, 'b')));
  EXPECT_EQ(APC::NomAutreParticipantConseilCourant(), std::string(30, 'b'));
  EXPECT_TRUE(APC::ModifierFonctionAutreParticipantConseilCourant("Conseillère d'orientation"));
  // The function is cut in the same way, to 16 characters, with the accented letter counting as
  // one.
  EXPECT_EQ(APC::FonctionAutreParticipantConseilCourant(), "Conseillère d'or");
  APC::ModifierCiviliteAutreParticipantConseilCourant(99);  // no civility: nothing
  EXPECT_EQ(APC::CiviliteAutreParticipantConseilCourant(), WinCivilite::NumeroCiviliteParDefaut());
  APC::ModifierCiviliteAutreParticipantConseilCourant(4);
  EXPECT_EQ(APC::TexteCiviliteAutreParticipantConseilCourant(), "Mme");
  // The search ignores case as the uniqueness does, and it makes the first participant current
  // again; the checks at the end of the test are therefore about Martin.
  EXPECT_TRUE(APC::AllerALAutreParticipantConseilDeNom("MARTIN"));
  EXPECT_EQ(APC::Unite().NumeroCourant(), a);
  // One code for each change that was made, in the order of the calls: two creations, then the
  // name, the function and the civility. The refused creation, the refused name and the civility
  // 99 must leave no code.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80260100, 0x80260100, 0x80260202,
                                                             0x80260204, 0x80260200}));
  EXPECT_FALSE(APC::EstAutreParticipantConseilUtilise());
  EXPECT_FALSE(APC::EstAutreParticipantConseilParDefaut());
}

TEST_F(ParticipantsConseil, AWrongCivilityIsSetBackToTheDefaultOne) {
  const std::uint32_t a = Autre("Martin");
  // Written straight into the record buffer and stored through `Xi`, because the setter ignores a
  // number that is no civility and could not produce this state.
  APC::Unite().Tampon()->Civilite = 77;
  ASSERT_TRUE(Xi::Modifier(APC::Unite().Handle()));
  // The answer has to be queued before the check runs, since the check shows a message when it
  // meets the wrong civility.
  reponses_.Repondre(mrOk);
  // The check returns false for the fault it found even though it repairs it. The second check
  // below returns true, which shows that the repair was stored.
  EXPECT_FALSE(APC::VerifierTableAutreParticipantConseil(true, true));
  EXPECT_EQ(TextesAffiches(reponses_),
            (std::vector<std::string>{"NumeroCivilite incorrect pour l' autreParticipantConseil "
                                      "AutreParticipantConseil : N°1;"}));
  EXPECT_EQ(APC::CiviliteAutreParticipantConseil(a), WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_TRUE(APC::VerifierTableAutreParticipantConseil(true, true));
}

TEST_F(ParticipantsConseil, TheDumpLeavesABlankForFieldFourAndFollowsTheCivility) {
  ASSERT_NE(Autre("Martin"), 0u);
  ASSERT_TRUE(APC::ModifierFonctionAutreParticipantConseilCourant("CPE"));
  APC::ModifierCiviliteAutreParticipantConseilCourant(2);
  // Field 4 is asked for but has no text, and its separator stays: hence the two spaces before
  // `Nom`. The civility is given here by its ident, not by its number 2.
  EXPECT_EQ(APC::DecrireAutreParticipantConseilCourant({0, 2, 3, 4, 5, 6}, "", 0, true, false),
            "AutreParticipantConseil : N°1; Ident = 1; Civilite = " +
                std::to_string(IdentDans("CIVILITE", 2)) + ";  Nom = 'Martin'; Fonction = 'CPE';");
  // With the last two flags the other way round, the civility is given by its number and followed
  // by a line break.
  const std::string avec = APC::DecrireAutreParticipantConseilCourant({3}, "", 0, false, true);
  EXPECT_NE(avec.find("Civilite = 2;\r\n"), std::string::npos) << avec;
}

TEST_F(ParticipantsConseil, AMergedParticipantOfAKnownNameIsTheTargets) {
  const std::uint32_t martin = Autre("Martin");
  // The records created from here on go into base 1, where "MARTIN" is free although base 0
  // already has "Martin".
  bases_.Nouvelle(1);
  ASSERT_NE(Autre("MARTIN"), 0u);
  ASSERT_NE(Autre("Durand"), 0u);
  APC::ModifierCiviliteAutreParticipantConseilCourant(4);
  // Base 0 must be current again before the merge, as the counts and names checked afterwards are
  // read from the current base.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // Three records make two: "MARTIN" joins the "Martin" of base 0, whose spelling is kept, and
  // Durand is added with the civility set in base 1.
  EXPECT_EQ(APC::NombreDAutresParticipantsConseil(), 2u);
  EXPECT_EQ(APC::NomAutreParticipantConseil(martin), "Martin");
  ASSERT_TRUE(APC::AllerALAutreParticipantConseilDeNom("Durand"));
  EXPECT_EQ(APC::TexteCiviliteAutreParticipantConseilCourant(), "Mme");
  WinTranslation::Liberer();
}

// ---- The five genres

TEST_F(ParticipantsConseil, TheGenresNameTheirTablesAndTexts) {
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
  ASSERT_TRUE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(2));
  const std::uint32_t president = WinPresidentConseil::Unite().NumeroCourant();
  const std::uint32_t autre = Autre("Martin");
  APC::ModifierCiviliteAutreParticipantConseilCourant(4);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Hugo", "Victor"));
  const std::uint32_t hugo = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    std::uint8_t genre;
    const char* nomGenre;
    std::uint32_t numero;
    const char *nom, *civilite;
  };
  const Cas cas[] = {
      {0, "Professeur", hugo, "Hugo", ""},
      {1, "Président", president, "Durand", "M."},
      {4, "Autre participant", autre, "Martin", "Mme"},
      {0x81, "Président", president, "Durand", "M."},  // the low seven bits
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nomGenre);
    std::string texte = "avant";
    PCS::NomGenreParticipantConseil(c.genre, texte);
    EXPECT_EQ(texte, c.nomGenre);
    PCS::NomParticipantConseil(c.genre, c.numero, texte);
    EXPECT_EQ(texte, c.nom);
    // The genre is masked here by the test, 0x81 & 0x7F = 1, whereas the text functions around
    // this call receive it with its high bit and have to drop that bit themselves.
    ASSERT_TRUE(PCS::AllerAuParticipantConseil(c.genre & 0x7F, c.numero));
    PCS::NomParticipantConseilCourant(c.genre, texte);
    EXPECT_EQ(texte, c.nom);
    // `texte` still holds the name at this point, so the empty text expected for the teacher shows
    // that the call clears it and does not merely leave it alone.
    PCS::TexteCiviliteParticipantConseilCourant(c.genre, texte);
    EXPECT_EQ(texte, c.civilite);
  }
  std::string texte = "inchangé";
  PCS::NomGenreParticipantConseil(2, texte);
  EXPECT_EQ(texte, "Elève");
  PCS::NomGenreParticipantConseil(3, texte);
  EXPECT_EQ(texte, "Parent d'élève");
  // Reset so that the three calls with genre 5 can be seen to write nothing. The text functions
  // ignore a genre above 4, unlike the lookups checked next.
  texte = "inchangé";
  PCS::NomGenreParticipantConseil(5, texte);
  PCS::NomParticipantConseil(5, autre, texte);
  PCS::TexteCiviliteParticipantConseilCourant(5, texte);
  EXPECT_EQ(texte, "inchangé");
  // The lookups take genre 5 for the other participants.
  EXPECT_TRUE(PCS::ExisteParticipantConseil(5, autre));
  EXPECT_EQ(PCS::IdentParticipantConseil(5, autre), APC::IdentAutreParticipantConseil(autre));
  EXPECT_EQ(PCS::NumeroParticipantConseilDIdent(4, APC::IdentAutreParticipantConseil(autre)),
            autre);
  EXPECT_TRUE(PCS::ExisteIdentParticipantConseil(0, WinProfesseur::IdentProfesseur(hugo)));
  EXPECT_TRUE(
      PCS::AllerAuParticipantConseilDIdent(1, WinPresidentConseil::IdentPresidentConseil(1)));
  // Genre 9 as well falls to the other participants' table: the lookups have no error value for an
  // unknown genre, so a caller cannot detect one this way.
  EXPECT_EQ(PCS::TableParticipantConseil(9), APC::Unite().Handle());
  EXPECT_FALSE(PCS::ExisteParticipantConseil(4, 99));
  // Dumps: genres 1 to 4; a number that is no record is told as unknown.
  EXPECT_EQ(PCS::DecrireParticipantConseil(4, autre, {0}, "", 0, false, false),
            "AutreParticipantConseil : N°1;");
  // The unknown record still follows the layout arguments: 3 gives the three leading spaces and
  // "fin" closes the line.
  EXPECT_EQ(PCS::DecrireParticipantConseil(1, 9, {0}, "fin", 3, false, false),
            "   ParticipantConseil N°9 du genre 'Président' inconnu fin");
  // The teacher exists, yet the dump is empty: genre 0 is not described by this function.
  EXPECT_EQ(PCS::DecrireParticipantConseil(0, hugo, {0}, "", 0, false, false), "");
  // The dump of the current participant takes no number, so the record must be made current first.
  // Field 5 alone gives the name, without the record number that field 0 gives.
  ASSERT_TRUE(PCS::AllerAuParticipantConseil(4, autre));
  EXPECT_EQ(PCS::DecrireParticipantConseilCourant(4, {5}, "", 0, false, false),
            "AutreParticipantConseil : Nom = 'Martin';");
}

// ---- The participants' section of old-format files

OctetsArticle ParticipantAncien(std::uint32_t taille, std::uint8_t genre, std::uint32_t civilite,
                                const char* nom, const char* fonction) {
  // The fields stand at the same offsets in the 48-byte and the 52-byte records used below: kind
  // at 0, civility at 4, name at 8 and function at 25. The name therefore has 17 bytes. The
  // civility is a place in the old file, not a number of the current table.
  OctetsArticle a(taille);
  a.Octet(0, genre).Entier(4, civilite).Texte(8, nom).Texte(25, fonction);
  return a;
}

TEST_F(ParticipantsConseil, TheOldFormatSectionMakesPresidentsAndOtherParticipants) {
  // Version 7 (48-byte records): a second record of a name already read
  // stands for the first. The civilities' places in the old file: 2 is Mme.
  WinTranslation::CreerSiAbsent();
  // Has to be recorded before the reading, which looks the civilities up here: place 2 of the old
  // file becomes civility 4. Place 9 is given no correspondence, so Bernard must end up with the
  // default civility.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinCivilite::Unite().Handle(), 2, 4));
  // In this section the kind 0 makes a president, while genre 0 of the participants' layer is a
  // teacher; the kinds 3, 4 and 5 make other participants.
  const std::vector<OctetsArticle> anciens = {
      ParticipantAncien(48, 0, 2, "Durand", ""),
      ParticipantAncien(48, 5, 2, "Martin", "Infirmière"),
      ParticipantAncien(48, 3, 9, "Bernard", "CPE"),
      ParticipantAncien(48, 4, 0, "MARTIN", "autre"),
  };
  LireAncienFormat(dossier_.fichier("Participants.dat"), V(7, 0, 0, 0), anciens,
                   [](TFluxFichier& flux, std::uint32_t n, bool stocker) {
                     // One reader handles the whole section and fills both tables, although it
                     // belongs to the presidents.
                     WinPresidentConseil::LecteurParticipantsAncienFormat(flux, n, stocker);
                   });
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseilDeNom("Durand"));
  EXPECT_EQ(WinPresidentConseil::LibelleCivilitePresidentConseilCourant(), "Mme");
  // Martin and Bernard. The fourth record, "MARTIN", adds none, and its function "autre" does not
  // replace "Infirmière".
  EXPECT_EQ(APC::NombreDAutresParticipantsConseil(), 2u);
  ASSERT_TRUE(APC::AllerALAutreParticipantConseilDeNom("Bernard"));
  EXPECT_EQ(APC::CiviliteAutreParticipantConseilCourant(), WinCivilite::NumeroCiviliteParDefaut());
  // The places of the records in the section stand for their copies.
  ASSERT_TRUE(APC::AllerALAutreParticipantConseilDeNom("Martin"));
  const std::uint32_t martin = APC::Unite().NumeroCourant();
  EXPECT_EQ(APC::FonctionAutreParticipantConseilCourant(), "Infirmière");
  // Places are counted from 1 over the whole section, not for each table: Martin is the second
  // record of the file, hence place 2. Place 4, the repeated name, leads to the same participant,
  // so a reference to either one still finds him.
  EXPECT_EQ(UniteTable::CopieDans(APC::NomTable, 2, 0), martin);
  EXPECT_EQ(UniteTable::CopieDans(APC::NomTable, 4, 0), martin);
  EXPECT_EQ(UniteTable::CopieDans("PRESIDENTCONSEIL", 1, 0), 1u);
  WinTranslation::Liberer();
}

TEST_F(ParticipantsConseil, AnOldFormatDelegateWithoutClassIsLeftOutAndANameTakenTwiceStops) {
  // Version 9 (52-byte records): a delegate whose class the file does not
  // hold is left out, his row keeping its kind; the same name twice is not
  // taken and stops the reading.
  std::vector<std::uint8_t> genres;
  // Each call reads a new section into the same base and the same `genres`. What an earlier call
  // created is therefore still there for the later ones.
  const auto lire = [&](const std::vector<OctetsArticle>& anciens) {
    LireAncienFormat(dossier_.fichier("Participants.dat"), V(9, 0, 0, 0), anciens,
                     [&](TFluxFichier& flux, std::uint32_t n, bool stocker) {
                       PCS::LireParticipantsConseilAncienFormat(flux, n, &genres, stocker);
                     });
  };
  lire({ParticipantAncien(52, 4, 0, "Martin", "")});
  EXPECT_EQ(genres, (std::vector<std::uint8_t>{PCS::GenreAutre}));
  // Emptied so that the next expectation is about the rows of the second section alone.
  genres.clear();
  // The count is taken before the reading and compared afterwards, so the check does not depend on
  // how many delegates the base already holds.
  const std::uint32_t delegues = WinEleveConseil::NombreDElevesConseil();
  EXPECT_NO_THROW(lire({ParticipantAncien(52, 1, 0, "Curie", ""),
                        ParticipantAncien(52, 4, 0, "Durand", "")}));
  EXPECT_EQ(WinEleveConseil::NombreDElevesConseil(), delegues);
  // Two rows although Curie was left out: with her row kept, the position of Durand in `genres`
  // still matches his place in the file.
  EXPECT_EQ(genres, (std::vector<std::uint8_t>{PCS::GenreEleve, PCS::GenreAutre}));
  // The clash is with the "Martin" of the first section read above, in another case. The version 7
  // reading joins such a name to the first record, while this one throws.
  EXPECT_THROW(lire({ParticipantAncien(52, 4, 0, "martin", "")}), EReadZemError);
  WinTranslation::Liberer();
}

// Once the students of an old file are read, a delegate's student, read as
// the student's place in the file, becomes the student of that place, or
// none when the file gave no student there; the delegates are then found by
// their student.
TEST_F(ParticipantsConseil, TheOldFormatDelegatesStudentsAreTranslatedOnceTheStudentsAreRead) {
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t martin = EleveDeTest("MARTIN", "Léa");
  const std::uint32_t durand = EleveDeTest("DURAND", "Paul");
  ASSERT_NE(martin, 0u);
  ASSERT_NE(durand, 0u);
  WinTranslation::CreerSiAbsent();
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinClasse::Unite().Handle(), 7, classe));
  // Places of the old file and numbers of the table are different things: Léa was created first
  // but sits at place 3, and Paul at place 1. A place left untranslated would therefore not pass
  // for the expected student.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinEleve::Unite().Handle(), 3, martin));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinEleve::Unite().Handle(), 1, durand));
  struct Cas {
    const char* Nom;
    std::uint32_t Ancien;  // the student's place in the old file
    std::uint32_t Attendu;
  };
  const Cas cas[] = {
      {"Léa", 3, martin},
      {"Paul", 1, durand},
      {"a place that held no student", 5, 0},
      {"no student", 0, 0},
  };
  std::vector<std::uint32_t> delegues;
  for (const Cas& c : cas) {
    // 7 is the class's place in the old file. The student is stored as given, as a place, until
    // the correction below.
    delegues.push_back(WinEleveConseil::CreerEleveConseilAncien(c.Nom, 7, c.Ancien, false));
    ASSERT_NE(delegues.back(), 0u) << c.Nom;
  }
  // Must come after the correspondences are recorded and the delegates created. Place 3 becomes
  // Léa and 1 becomes Paul; place 5 has no correspondence and becomes 0.
  WinEleveConseil::CorrigerElevesConseilAncienFormat();
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].Nom);
    EXPECT_EQ(WinEleveConseil::Unite().Vue()[delegues[i]].Eleve, cas[i].Attendu);
    EXPECT_EQ(WinEleveConseil::Unite().Vue()[delegues[i]].Classe, classe);
  }
  // Stops at 2 because the last two cases have no student left to search by.
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(WinEleveConseil::ChercherEleveConseilDEleve(cas[i].Attendu));
    EXPECT_EQ(WinEleveConseil::Unite().NumeroCourant(), delegues[i]);
  }
  WinTranslation::Liberer();
}

// ---- Unavailabilities moved with their council period

// The participants' unavailabilities of one period, by (genre, participant).
class IndisponibilitesEnMemoire {
 public:
  using Intervalles = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Plugs this object into the functions through which the participants' layer reaches the
  // unavailabilities. They capture `this`, so an adjustment may run only while the object lives,
  // and a newer object takes the place of an older one. The period number is ignored, as a single
  // period is held.
  IndisponibilitesEnMemoire() {
    PCS::Indisponibilites.Participants = [this](std::uint32_t, std::uint8_t genre) {
      std::vector<std::uint32_t> p;
      // A participant whose intervals are all gone is not listed. The map is sorted, so the
      // numbers come out in ascending order within a genre.
      for (const auto& [cle, intervalles] : parCle_)
        if (cle.first == genre && !intervalles.empty()) p.push_back(cle.second);
      return p;
    };
    PCS::Indisponibilites.Retirer = [this](std::uint32_t, std::uint8_t genre, std::uint32_t n,
                                           std::int32_t a, std::int32_t c) {
      // Noted before anything is cut, so a removal that touches no interval still counts as a
      // visit.
      journal_.push_back({genre, n});
      Intervalles reste;
      for (const auto& [d, f] : parCle_[{genre, n}]) {
        // Both bounds are included in the interval and in the range removed, so a range that
        // merely adjoins an interval leaves it whole.
        if (c < d || a > f) {
          reste.push_back({d, f});
          continue;
        }
        // Both remains can exist at once, and then the interval is split: removing 3 to 4 from {0,
        // 7} leaves {0, 2} and {5, 7}. No other function here can split an interval.
        if (d < a) reste.push_back({d, a - 1});
        if (c < f) reste.push_back({c + 1, f});
      }
      // Stored after the loop, which is still walking the old list until then.
      parCle_[{genre, n}] = reste;
    };
    PCS::Indisponibilites.Modifier =
        [this](std::uint32_t, std::uint8_t genre, std::uint32_t n,
               const std::function<void(std::int32_t&, std::int32_t&)>& changer) {
          // Both ends are changed in place, and nothing is dropped, split or merged. Places that
          // have to disappear must go through `Retirer`.
          for (auto& [d, f] : parCle_[{genre, n}]) changer(d, f);
        };
  }
  Intervalles& De(std::uint8_t genre, std::uint32_t participant) {
    // Creates an empty list for an unknown key, so a participant without unavailabilities compares
    // equal to `{}`.
    return parCle_[{genre, participant}];
  }
  // The genre of each participant met by a removal, in order, once each.
  std::vector<std::uint8_t> GenresVisites() const {
    std::vector<std::uint8_t> g;
    // Uniqueness is by genre and number together: two teachers give genre 0 twice.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> vus;
    for (const auto& v : journal_)
      if (std::find(vus.begin(), vus.end(), v) == vus.end()) {
        vus.push_back(v);
        g.push_back(v.first);
      }
    return g;
  }

 private:
  // The intervals are place numbers counted from 0 at the start of the period, running on from one
  // day to the next.
  std::map<std::pair<std::uint8_t, std::uint32_t>, Intervalles> parCle_;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> journal_;
};

// A council period kept as bytes, made current: from `debut` for `jours`
// days of `places` places.
void PeriodeCourante(TDateTime debut, std::int32_t jours, std::int32_t places) {
  const std::uint32_t n =
      SessionDeTest{.Debut = debut, .Jours = jours, .PlacesParJour = places}.Creer();
  // A failed assertion in this helper leaves the helper, not the test that called it.
  ASSERT_NE(n, 0u);
  // The adjustments take the places per day from the current period and do nothing when there is
  // none.
  ASSERT_TRUE(UniteTable::Trouver("SESSIONCONSEIL")->AllerA(n));
}

TEST_F(ParticipantsConseil, APeriodThatMovesLosesThePlacesItLeavesAndMovesTheOthers) {
  constexpr TDateTime J = 46000;
  using I = IndisponibilitesEnMemoire::Intervalles;
  struct Cas {
    const char* nom;
    // In the cases below: the new first day, the new last day, then the number of days by which
    // the start and the end moved.
    PCS::TChangementDatesConseil changement;
    I avant, apres;
  };
  // Four days of eight places (0 to 31).
  const Cas cas[] = {
      {"one day later", {J + 1, J + 3, 1, 0}, {{2, 5}, {7, 12}, {20, 21}}, {{0, 4}, {12, 13}}},
      {"two days earlier at the end",
       {J, J + 1, 0, -2},
       {{2, 5}, {14, 20}, {30, 31}},
       {{2, 5}, {14, 15}}},
      {"after its old end", {J + 5, J + 8, 5, 5}, {{2, 5}, {30, 31}}, {}},
      {"before its old start", {J - 6, J - 3, -6, -6}, {{2, 5}, {30, 31}}, {}},
      {"one day earlier", {J - 1, J + 3, -1, 0}, {{2, 5}}, {{10, 13}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    PeriodeCourante(J, 4, 8);
    IndisponibilitesEnMemoire memoire;
    // No participant number 3 is created: the functions above work on the genre and the number
    // alone.
    memoire.De(PCS::GenreAutre, 3) = c.avant;
    // For "one day later", places 0 to 7 go with the first day and the rest step back by 8: {2, 5}
    // disappears, {7, 12} keeps 8 to 12 and becomes {0, 4}, and {20, 21} becomes {12, 13}. A start
    // one day earlier adds 8 instead, so {2, 5} becomes {10, 13}.
    PCS::AjusterIndisponibilitesAuxDatesDuConseil(c.changement);
    EXPECT_EQ(memoire.De(PCS::GenreAutre, 3), c.apres);
  }
}

TEST_F(ParticipantsConseil, NewHoursOfTheDayRescaleEveryUnavailability) {
  using I = IndisponibilitesEnMemoire::Intervalles;
  struct Cas {
    const char* nom;
    // The places by which the start and the end of the day moved, then the new number of places a
    // day. A place kept becomes day * new places + place in the day - move of the start. With {2,
    // 0, 6}, place 14 is day 1, place 6, and becomes 1 * 6 + 6 - 2 = 10.
    PCS::TChangementHorairesConseil changement;
    I avant, apres;
  };
  // Three days of eight places.
  const Cas cas[] = {
      // The day starts two places later: the first two places of each old
      // day freed, six places a day left.
      {"starts later", {2, 0, 6}, {{0, 3}, {8, 9}, {14, 17}}, {{0, 1}, {10, 11}}},
      // The day ends two places earlier.
      {"ends earlier", {0, -2, 6}, {{4, 7}, {16, 23}}, {{4, 5}, {12, 17}}},
      // The day starts one place earlier: the new first place of each day
      // is no unavailability.
      {"starts earlier", {-1, 0, 9}, {{0, 7}, {16, 17}}, {{1, 8}, {19, 20}}},
      // The day ends two places later: the new places free.
      {"ends later", {0, 2, 10}, {{6, 9}}, {{6, 7}, {10, 11}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    PeriodeCourante(46000, 3, 8);
    IndisponibilitesEnMemoire memoire;
    memoire.De(PCS::GenreProfesseur, 5) = c.avant;
    PCS::AjusterIndisponibilitesAuxHorairesDuConseil(c.changement);
    // An interval that runs over midnight may have to split: with two places more at the end, {6,
    // 9} stretches to 6 to 11, and the new places 8 and 9 are then taken out, leaving {6, 7} and
    // {10, 11}.
    EXPECT_EQ(memoire.De(PCS::GenreProfesseur, 5), c.apres);
  }
}

TEST_F(ParticipantsConseil, TheAdjustmentsVisitTheGenresInTheirOrderEachParticipantOnce) {
  PeriodeCourante(46000, 4, 8);
  IndisponibilitesEnMemoire memoire;
  // Filled from 4 down to 0, but the map sorts its keys, so the order found below comes from the
  // adjustment and not from the filling.
  for (const std::uint8_t genre : std::vector<std::uint8_t>{4, 3, 2, 1, 0})
    memoire.De(genre, 7) = {{0, 1}, {9, 10}};
  // A second teacher, so that one genre has two participants to visit.
  memoire.De(PCS::GenreProfesseur, 2) = {{3, 3}};
  PCS::AjusterIndisponibilitesAuxDatesDuConseil({46001, 46004, 1, 1});
  // The presidents come before the teachers, then the genres follow their numbers; the two zeros
  // are teachers 2 and 7.
  EXPECT_EQ(memoire.GenresVisites(), (std::vector<std::uint8_t>{1, 0, 0, 2, 3, 4}));
  // {0, 1} was in the day that is lost, and {9, 10} steps back by 8.
  EXPECT_EQ(memoire.De(PCS::GenreEleve, 7), (IndisponibilitesEnMemoire::Intervalles{{1, 2}}));
  // Without a current period, nothing moves.
  bases_.Nouvelle();
  IndisponibilitesEnMemoire vide;
  // With a current period, this interval would vanish under the same change, since it lies within
  // the first eight places; finding it intact shows that nothing ran.
  vide.De(PCS::GenreAutre, 1) = {{0, 5}};
  PCS::AjusterIndisponibilitesAuxDatesDuConseil({46001, 46004, 1, 1});
  EXPECT_EQ(vide.De(PCS::GenreAutre, 1), (IndisponibilitesEnMemoire::Intervalles{{0, 5}}));
}

}  // namespace
}  // namespace zem::tests
