// The relation tables around the teachers: nomenclatures and their levels
// (old files holding a key twice), disciplinary poles and their members
// (the reset, the coordinator in every version and in merges), and the AHE
// hours of the teachers (their unit in every version).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationNomenclatureNiveau.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace N = WinNomenclature;
namespace NN = WinRelationNomenclatureNiveau;
namespace PD = WinPoleDisciplinaire;
namespace RP = WinRelationProfPoleDisciplinaire;
namespace RA = WinRelationProfAHE;

// Gives a test a new base holding two teachers, a temporary folder for old files and scripted
// answers to messages. The tests build records byte by byte, read them through a table's layout or
// its old-format reader, then look at the numbers they became. TearDown undoes what merges and old
// readings leave behind, namely the current base and the translations.
class RelationsProfesseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Lea"));
    martin_ = WinProfesseur::Unite().NumeroCourant();
  }
  // A merge test may stop while base 1 is current, and old readings and merges fill the
  // translations. Both are put back here, so that they do not carry over into the next test, even
  // after a failed assertion.
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  // Reads old-format records through a table's old-format reader.
  void LireAncien(const TLecteurAncien& lire, const TypeVersion& version,
                  const std::vector<OctetsArticle>& articles) {
    // One file name serves for each reading, so a test can read several old files in turn.
    LireAncienFormat(Fichier("ancien.bin"), version, articles, lire);
  }
  // The labels in the order of the label index, which need not be the order of the record numbers.
  std::vector<std::string> Poles() {
    std::vector<std::string> libelles;
    PD::ParcourirPolesDisciplinaires(PD::IndexLibelle, [&] {
      libelles.push_back(PD::LibellePoleDisciplinaireCourant());
      return false;
    });
    return libelles;
  }

  // Declared first and so destroyed last: the folder outlives the bases.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0, martin_ = 0;
};

// ---- Nomenclatures

TEST_F(RelationsProfesseurs, AnOldFileHoldingALabelTwiceMapsTheSecondToTheFirst) {
  // The table is emptied so that the counts and numbers below come from the file's records alone.
  NetBase::Courante()->TableParNom("NOMENCLATURE")->RecreerStock();
  // Before version 10 a record is 22 bytes with the label at 0 and no Ident: what refers to it
  // uses its place in the file, here 1, 2 or 3.
  std::vector<OctetsArticle> avant10(3, OctetsArticle(22));
  avant10[0].Texte(0, "Sciences");
  avant10[1].Texte(0, "SCIENCES");
  avant10[2].Texte(0, "Lettres");
  LireAncien(&N::LireNomenclaturesAncienFormat, Version::Creer("ZEM", 9, 0, 0, 0), avant10);
  // Labels are compared without regard to case, so three records give two nomenclatures. Place 2
  // must still lead somewhere, or links naming it would be lost.
  ASSERT_EQ(N::NombreDeNomenclatures(), 2u);
  for (std::uint32_t rang : {1u, 2u}) {
    std::uint32_t r = rang;
    // The translation replaces its argument by the number in this base, hence the local copy of
    // the place.
    ASSERT_TRUE(WinTranslation::TraduireReference(r, N::Unite().Handle()));
    EXPECT_EQ(N::LibelleNomenclature(r), "Sciences");
  }
  std::uint32_t lettres = 3;
  ASSERT_TRUE(WinTranslation::TraduireReference(lettres, N::Unite().Handle()));
  EXPECT_EQ(N::LibelleNomenclature(lettres), "Lettres");
  // From version 10, with Idents: the second is passed over, the reading
  // goes on.
  NetBase::Courante()->TableParNom("NOMENCLATURE")->RecreerStock();
  // The record now opens with a 4-byte Ident, which moves the label to 4 and the length to 28.
  std::vector<OctetsArticle> depuis10(3, OctetsArticle(28));
  depuis10[0].Entier(0, 1).Texte(4, "Sciences");
  depuis10[1].Entier(0, 2).Texte(4, "sciences");
  depuis10[2].Entier(0, 3).Texte(4, "Lettres");
  LireAncien(&N::LireNomenclaturesAncienFormat, Version::Creer("ZEM", 10, 0, 0, 0), depuis10);
  EXPECT_EQ(N::NombreDeNomenclatures(), 2u);
  // The record passed over takes no number, so Ident 3 is found at number 2.
  EXPECT_EQ(N::NumeroNomenclatureDIdent(3), 2u);
}

TEST_F(RelationsProfesseurs, OldLinksOfALevelTranslateTheirPlacesAndMapTwiceTheSameKey) {
  NetBase::Courante()->TableParNom("NOMENCLATURE")->RecreerStock();
  WinTranslation::CreerSiAbsent();
  TNomenclature* n = N::Unite().Tampon();
  // The insertion takes its values from the table's buffer, so the label is set there first.
  n->Libelle = "Sciences";
  ASSERT_TRUE(N::InsererNomenclatureCourante());
  const std::uint32_t sciences = N::Unite().NumeroCourant();
  WinTranslation::MemoriserCorrespondance(N::Unite().Handle(), 1, sciences);
  // The levels are not built yet: a record of the old level 1.
  const std::uint32_t niveau = InsererArticleDe("NIVEAU", 8);
  ASSERT_NE(niveau, 0u);
  // The level table is reached by its name. Its record is tied to place 1, the level that the
  // three links name.
  WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("NIVEAU")->Handle(), 1, niveau);
  std::vector<OctetsArticle> liens(3, OctetsArticle(12));
  // A link holds the place of the nomenclature at 0, that of the level at 4 and that of the
  // weighting at 8.
  liens[0].Entier(0, 1).Entier(4, 1).Entier(8, 4);  // a weighting without a copy
  liens[1].Entier(0, 1).Entier(4, 1).Entier(8, 1);  // the same link again
  liens[2].Entier(0, 2).Entier(4, 1).Entier(8, 1);  // a nomenclature without a copy
  LireAncien(&NN::LireRelationsNomenclatureNiveauAncienFormat, Version::Creer("ZEM", 9, 0, 0, 0),
             liens);
  // Of three links one remains: the second has the key of the first, and the third names a
  // nomenclature that place 2 does not lead to.
  ASSERT_EQ(NN::NombreDeRelationsNomenclatureNiveau(), 1u);
  ASSERT_TRUE(NN::AllerALaRelationNomenclatureNiveau(sciences, niveau));
  // A weighting that cannot be translated does not cost the link: the default weighting takes its
  // place.
  EXPECT_EQ(NN::PonderationRelationNomenclatureNiveauCourante(),
            UniteTable::NumeroParDefautDe("PONDERATION"));
  // The second record was not inserted, yet its place leads to the link already there. The
  // comparison relies on that link still being current from the search above.
  std::uint32_t deuxieme = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(deuxieme, NN::Unite().Handle()));
  EXPECT_EQ(deuxieme, NN::Unite().NumeroCourant());
  // The nomenclatures of the level.
  std::vector<std::string> vues;
  NN::ParcourirNomenclaturesDeNiveau(niveau, [&] {
    vues.push_back(N::LibelleNomenclatureCourante());
    return false;
  });
  EXPECT_EQ(vues, std::vector<std::string>{"Sciences"});
  // Nomenclature = 1 because the table was emptied before the insertion. The linked nomenclature
  // follows on a line of its own.
  EXPECT_EQ(NN::DecrireRelationNomenclatureNiveauCourante({0, 3}, "", 0, false, true),
            "RelationNomenclatureNiveau : N°1; Nomenclature = 1;\r\n"
            "Nomenclature : Libelle = 'Sciences';");
}

// ---- Poles

TEST_F(RelationsProfesseurs, ANewBaseHoldsFourPolesAndTheResetAddsNoneToAFilledTable) {
  EXPECT_EQ(Poles(), (std::vector<std::string>{"", "Pôle artistique", "Pôle littéraire",
                                               "Pôle scientifique"}));
  EXPECT_EQ(PD::IdentPoleDisciplinaire(4), 4u);
  EXPECT_EQ(PD::NumeroPoleDisciplinaireParDefaut(), 0u);
  // The reset fills an empty table only. With one pole deleted out of four, it must leave three
  // and not bring the missing one back.
  ASSERT_TRUE(PD::SupprimerPoleDisciplinaire(2));
  PD::CreerPolesDisciplinairesParDefaut();
  EXPECT_EQ(PD::NombreDePolesDisciplinaires(), 3u);
  // The label differs from an existing one by case alone, accented letters included, so it counts
  // as a duplicate.
  EXPECT_FALSE(PD::CreerPoleDisciplinaire("PÔLE LITTÉRAIRE"));
  // A pole that does not exist is still described: the indent of 2 gives the two leading blanks
  // and the suffix ends the text.
  EXPECT_EQ(PD::DecrirePoleDisciplinaire(9, {3}, "x", 2, false, false),
            "  PoleDisciplinaire N°9 inconnu x");
}

TEST_F(RelationsProfesseurs, MembersComeInOrderAndGoWithTheirPole) {
  // Three refusals: the default teacher is no member of a pole, and neither pole 9 nor teacher 77
  // exists.
  EXPECT_FALSE(RP::CreerRelationProfPole(WinProfesseur::NumeroProfesseurParDefaut(), 1));
  EXPECT_FALSE(RP::CreerRelationProfPole(dupont_, 9));
  EXPECT_FALSE(RP::CreerRelationProfPole(77, 1));
  // Martin is added before Dupont, and pole 2 before pole 1, so that the walks below show the
  // order of the numbers and not that of insertion.
  ASSERT_TRUE(RP::CreerRelationProfPole(martin_, 2));
  ASSERT_TRUE(RP::CreerRelationProfPole(dupont_, 2));
  ASSERT_TRUE(RP::CreerRelationProfPole(dupont_, 1));
  // The same pair again is refused.
  EXPECT_FALSE(RP::CreerRelationProfPole(dupont_, 2));
  // A member is not named coordinator.
  EXPECT_EQ(PD::CoordinateurPoleDisciplinaire(2), 0u);
  std::vector<std::uint32_t> membres;
  RP::ParcourirProfesseursDuPole(2, [&] {
    membres.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(membres, (std::vector<std::uint32_t>{dupont_, martin_}));
  std::vector<std::uint32_t> poles;
  RP::ParcourirPolesDuProfesseur(dupont_, [&] {
    poles.push_back(PD::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(poles, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(RP::NombreDeProfesseursDuPole(2), 2u);
  // A member found by its teacher.
  EXPECT_TRUE(RP::ParcourirProfesseursDuPole(2, [&] { return RP::RelationDuProfesseur(martin_); }));
  EXPECT_FALSE(
      RP::ParcourirProfesseursDuPole(1, [&] { return RP::RelationDuProfesseur(martin_); }));
  ASSERT_TRUE(PD::SupprimerPoleDisciplinaire(2));
  // Three memberships less the two of pole 2 leave one. The teachers themselves stay: Dupont,
  // Martin and two others.
  EXPECT_EQ(RP::NombreDeRelationsProfPole(), 1u);
  EXPECT_TRUE(RP::ExisteRelationProfPole(1, dupont_));
  EXPECT_EQ(WinProfesseur::NombreDeProfesseurs(), 4u);
}

TEST_F(RelationsProfesseurs, TheCoordinatorIsANumberBeforeElevenZeroThreeAndAnIdentAfter) {
  OctetsArticle f(PD::TailleFichier);
  // The coordinator is the 4-byte value at 36, after the Ident at 0 and the label at 4. The same
  // bytes are read under both versions.
  f.Entier(0, 5).Texte(4, "Arts").Entier(36, 7);
  struct Cas {
    TypeVersion version;
    bool lu;
    std::uint32_t coordinateur;
  };
  // Whether some teacher has the Ident 7 depends on the base, so the expected result is taken from
  // the base itself.
  const std::uint32_t sept = WinProfesseur::NumeroProfesseurDIdent(7);
  const Cas cas[] = {
      {Version::Creer("ZEM", 11, 0, 2, 9), true, 7},
      {Version::Creer("ZEM", 11, 0, 3, 0), sept != 0, sept},
  };
  for (const Cas& c : cas) {
    TPoleDisciplinaire p{};
    EXPECT_EQ(PD::Unite().Lire(PD::Unite().DispositionDe(c.version), f.data(), &p, 0, 0), c.lu);
    if (c.lu) {
      EXPECT_EQ(p.Libelle.str(), "Arts");
      EXPECT_EQ(p.Coordinateur, c.coordinateur);
    }
  }
  // An Ident of a teacher: its number.
  f.Entier(36, WinProfesseur::IdentProfesseur(dupont_));
  TPoleDisciplinaire p{};
  ASSERT_TRUE(PD::Unite().Lire(PD::Unite().Description().Dispositions[0], f.data(), &p, 0, 0));
  EXPECT_EQ(p.Coordinateur, dupont_);
}

TEST_F(RelationsProfesseurs, AMergedPoleGetsTheCopyOfItsCoordinator) {
  // The second base becomes the current one: what is created from here to the merge belongs to the
  // source.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Lea"));  // Martin again
  // Martin's number in the source may differ from martin_, his number in the target. The merge has
  // to translate one into the other.
  const std::uint32_t martinSource = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Roux", ""));
  const std::uint32_t roux = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS("Lycée Hugo"));  // (a blank name is refused)
  // The change below applies to the current teacher, so Roux is positioned first.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(roux));
  ASSERT_TRUE(WinProfesseur::ModifierEtablissementVSProfesseurCourant(
      WinEtablissementVS::Unite().NumeroCourant()));  // Roux has no copy
  // The establishments take no part in this merge: none gets a copy.
  for (std::int32_t b : {0, 1}) NetBase::Base(b)->TableParNom("ETABLISSEMENTVS")->ModesDeFusion = {};
  ASSERT_TRUE(PD::CreerPoleDisciplinaire("Langues"));
  // The pole just created is the current one, so the coordinator goes to it.
  ASSERT_TRUE(PD::ModifierCoordinateurPoleDisciplinaireCourant(martinSource));
  ASSERT_TRUE(PD::CreerPoleDisciplinaire("Sport"));
  ASSERT_TRUE(PD::ModifierCoordinateurPoleDisciplinaireCourant(roux));
  // A pole of the target's label, in another case, keeps its coordinator.
  ASSERT_TRUE(PD::AllerAuPoleDisciplinaireDeLibelle("Pôle artistique"));
  // The source names Martin as coordinator here, while the target's pole of that label has none.
  ASSERT_TRUE(PD::ModifierCoordinateurPoleDisciplinaireCourant(martinSource));
  ASSERT_TRUE(RP::CreerRelationProfPole(martinSource, PD::Unite().NumeroCourant()));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(PD::AllerAuPoleDisciplinaireDeLibelle("Langues"));
  // The coordinator came over as the target's number for Martin, not as the source's.
  EXPECT_EQ(PD::CoordinateurPoleDisciplinaireCourant(), martin_);
  ASSERT_TRUE(PD::AllerAuPoleDisciplinaireDeLibelle("Sport"));
  // Roux was not copied, so the pole gets the default teacher instead of a number that would mean
  // someone else in the target.
  EXPECT_EQ(PD::CoordinateurPoleDisciplinaireCourant(), WinProfesseur::NumeroProfesseurParDefaut());
  ASSERT_TRUE(PD::AllerAuPoleDisciplinaireDeLibelle("pôle ARTISTIQUE"));
  // The matching pole keeps the target's value, 0, although the source named Martin. His
  // membership is still added to it, as the next check shows.
  EXPECT_EQ(PD::CoordinateurPoleDisciplinaireCourant(), 0u);
  EXPECT_TRUE(RP::ExisteRelationProfPole(PD::Unite().NumeroCourant(), martin_));
  // The four poles of the target plus Langues and Sport; the source's other poles match by label
  // and add nothing.
  EXPECT_EQ(PD::NombreDePolesDisciplinaires(), 6u);
}

// ---- AHE hours

TEST_F(RelationsProfesseurs, DurationsBeforeVersionElevenAreHundredthsOfAnHour) {
  const std::uint32_t ahe = InsererArticleDe("AHE", 4);
  ASSERT_NE(ahe, 0u);
  struct Cas {
    TypeVersion version;
    std::int32_t stocke, minutes;
  };
  // Hundredths of an hour become minutes by 60 / 100: 150 gives 90, and -150 gives -90. 33 gives
  // 19.8, expected as 20, so the result is rounded and not cut. From version 11 the stored value
  // is in minutes already and stays 150.
  const Cas cas[] = {{Version::Creer("ZEM", 10, 0, 0, 0), 150, 90},
                     {Version::Creer("ZEM", 10, 5, 0, 0), 33, 20},
                     {Version::Creer("ZEM", 10, 0, 0, 0), -150, -90},
                     {Version::Creer("ZEM", 11, 0, 0, 0), 150, 150}};
  for (const Cas& c : cas) {
    OctetsArticle f(RA::TailleFichier);
    f.Entier(0, 2)
        .Entier(4, UniteTable::Trouver("AHE")->Ident(ahe))
        .Entier(8, WinProfesseur::IdentProfesseur(dupont_));
    // The duration is signed but the record is filled with unsigned values: the cast keeps the
    // bits, and reading gives the negative number back.
    f.Entier(12, static_cast<std::uint32_t>(c.stocke));
    TRelationProfAHE r{};
    ASSERT_TRUE(RA::Unite().Lire(RA::Unite().DispositionDe(c.version), f.data(), &r, 0, 0));
    EXPECT_EQ(r.DureeAHE, c.minutes) << c.stocke;
    // The unit changes with the version, the references do not: both Idents become numbers in each
    // case.
    EXPECT_EQ(r.AHE, ahe);
    EXPECT_EQ(r.Professeur, dupont_);
  }
}

TEST_F(RelationsProfesseurs, OldFilesOfVersionTenCountHundredthsOfAnHourToo) {
  const std::uint32_t ahe = InsererArticleDe("AHE", 4);
  ASSERT_NE(ahe, 0u);
  const std::uint32_t identAHE = UniteTable::Trouver("AHE")->Ident(ahe);
  const std::uint32_t ident = WinProfesseur::IdentProfesseur(dupont_);
  for (const auto& [version, minutes] : {std::pair{Version::Creer("ZEM", 10, 2, 0, 0), 90},
                                         std::pair{Version::Creer("ZEM", 11, 0, 0, 0), 150},
                                         std::pair{Version::Creer("ZEM", 12, 0, 0, 0), 150}}) {
    // The three files hold the same teacher and AHE. Without an empty table the second reading
    // would meet an existing link, and number 1 would be the first file's record.
    NetBase::Courante()->TableParNom("RELATIONPROFAHE")->RecreerStock();
    OctetsArticle f(RA::TailleFichier);
    f.Entier(0, 2).Entier(4, identAHE).Entier(8, ident).Entier(12, 150);
    LireAncien(&RA::LireRelationsProfAHEAncienFormat, version, {f});
    ASSERT_EQ(RA::NombreDeRelationsProfAHE(), 1u);
    EXPECT_EQ(RA::DureeAHERelationProfAHE(1), minutes) << version.Version;
  }
  // Before version 10 the teacher is a record of the old resource table:
  // without it, the link is passed over.
  NetBase::Courante()->TableParNom("RELATIONPROFAHE")->RecreerStock();
  // This older record is 12 bytes long, without an Ident of its own, and its duration is at 8
  // instead of 12.
  OctetsArticle f(12);
  f.Entier(0, 1).Entier(4, 1).Entier(8, 150);
  LireAncien(&RA::LireRelationsProfAHEAncienFormat, Version::Creer("ZEM", 9, 0, 0, 0), {f});
  EXPECT_EQ(RA::NombreDeRelationsProfAHE(), 0u);
}

TEST_F(RelationsProfesseurs, AHELinksAreRefusedForTheDefaultTeacherAndTwice) {
  const std::uint32_t ahe = InsererArticleDe("AHE", 4);
  EXPECT_FALSE(RA::CreerRelationProfAHE(WinProfesseur::NumeroProfesseurParDefaut(), ahe, 60));
  // Dupont exists but AHE 9 does not, so both references have to be checked. No command may stay
  // open after these refusals.
  EXPECT_FALSE(RA::CreerRelationProfAHE(dupont_, 9, 60));
  EXPECT_TRUE(WinTraitement::Commandes().empty());
  ASSERT_TRUE(RA::CreerRelationProfAHE(dupont_, ahe, 60));
  // The pair is the key: another duration does not make it a new link.
  EXPECT_FALSE(RA::CreerRelationProfAHE(dupont_, ahe, 30));
  // The count and the search that follow take their teacher from the current record.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  EXPECT_EQ(RA::NombreDAHEDuProfesseurCourant(), 1u);
  ASSERT_TRUE(RA::AllerALaRelationProfAHEDuProfesseurCourant(ahe));
  EXPECT_TRUE(RA::ModifierDureeAHERelationProfAHECourante(45));
  // A link of the default teacher, read from a file, is told by the check.
  ASSERT_TRUE(RA::Unite().AppliquerA(1, [] {
    // Written straight into the buffer and stored through Xi, since CreerRelationProfAHE refuses
    // the default teacher. This stands in for a link that came from a file.
    RA::Unite().Tampon()->Professeur = WinProfesseur::NumeroProfesseurParDefaut();
    return Xi::Modifier(RA::Unite().Handle());
  }));
  // One answer is queued for the one message the check is expected to show.
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(RA::VerifierTableRelationProfAHE(false, true));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroProf incorrect pour la relationProfAHE RelationProfAHE : N°1;");
  // The check was asked to report without correcting, so the faulty link is still there.
  EXPECT_EQ(RA::NombreDeRelationsProfAHE(), 1u);
}

}  // namespace
}  // namespace zem::tests
