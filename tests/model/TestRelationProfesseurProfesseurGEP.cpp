// The GEP teacher of each teacher, establishment by establishment: the file
// record, the lookups by establishment, the individual number held by
// another teacher, the single use of a GEP teacher and its correction, what
// the deletion of either side does, the merge, and a whole base holding
// links in one and in two establishments.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"

namespace zem::tests::liensprofesseursgep {
namespace {

namespace L = WinRelationProfesseurProfesseurGEP;
namespace PG = WinProfesseurGEP;

class LiensProfesseursGEP : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    principal_ = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    martin_ = Professeur("Martin");
    durand_ = Professeur("Durand");
  }
  void TearDown() override {
    WinTranslation::Liberer();
    NetBase::BaseCourante = 0;
    SurEcoleDeTest::TearDown();
  }
  static std::uint32_t Professeur(const char* nom) {
    return WinProfesseur::CreerProfesseur(nom, "Jean") ? WinProfesseur::Unite().NumeroCourant() : 0;
  }
  // A GEP teacher inserted as the readings do; its number, 0 when refused.
  static std::uint32_t ProfesseurGEP(std::uint32_t etablissement, std::string_view numero,
                                     std::string_view nom) {
    TProfesseurGEP* p = PG::Unite().Tampon();
    PG::InitialiserProfesseurGEP(*p);
    p->Etablissement = etablissement;
    p->NumeroIndividu = numero;
    p->Nom = nom;
    return PG::InsererProfesseurGEPCourant() ? PG::Unite().NumeroCourant() : 0;
  }
  // The teachers of the links, in record order.
  static std::vector<std::uint32_t> ProfesseursDesLiens() {
    std::vector<std::uint32_t> v;
    L::ParcourirRelationsProfesseurProfesseurGEP(0, [&] {
      v.push_back(L::Unite().Tampon()->Professeur);
      return false;
    });
    return v;
  }

  std::uint32_t principal_ = 0, martin_ = 0, durand_ = 0;
};

// The file record: Idents of both sides and the individual number; a side
// whose Ident is 0 or names no record drops the link.
TEST_F(LiensProfesseursGEP, TheFileRecordAndTheLinksItDrops) {
  const std::uint32_t gep = ProfesseurGEP(principal_, "0123456789", "MARTIN");
  ASSERT_NE(gep, 0u);
  const std::uint32_t identProf = IdentDans("PROFESSEUR", martin_);
  const std::uint32_t identGEP = IdentDans("PROFESSEURGEP", gep);
  const TDisposition& d = L::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  ASSERT_EQ(d.Taille, L::TailleFichier);
  struct Cas {
    std::uint32_t professeur, professeurGEP;
    bool lu;
  };
  const Cas cas[] = {{identProf, identGEP, true},
                     {0, identGEP, false},
                     {identProf, 0, false},
                     {identProf, 999, false},
                     {999, identGEP, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.professeur << " " << c.professeurGEP);
    OctetsArticle f(L::TailleFichier);
    f.Entier(0, 5).Entier(4, c.professeur).Entier(8, c.professeurGEP).Texte(12, "0123456789");
    TRelationProfesseurProfesseurGEP r{};
    ASSERT_EQ(L::Unite().Lire(d, f.data(), &r, 0, 0), c.lu);
    if (!c.lu) continue;
    EXPECT_EQ(r.Ident, 5u);
    EXPECT_EQ(r.Professeur, martin_);
    EXPECT_EQ(r.ProfesseurGEP, gep);
    EXPECT_EQ(r.NumeroIndividuGEP.str(), "0123456789");
    std::vector<std::uint8_t> ecrit(L::TailleFichier, 0);
    ASSERT_TRUE(L::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
}

// The commands of the links are named as the GEP tables' are.
TEST_F(LiensProfesseursGEP, TheCommandsOfTheLinksAreNamedAfterTheTable) {
  EXPECT_EQ(WinTraitement::NomCommande(0x80840100), "CM_CREER_RELATIONPROFESSEURPROFESSEURGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x80840300), "CM_SUPPRIMER_RELATIONPROFESSEURPROFESSEURGEP");
  EXPECT_EQ(WinTraitement::NomCommande(0x80840000),
            "CM_CREER_RELATIONPROFESSEURPROFESSEURSGEP_PAR_DEFAUT");
}

// A teacher may have one GEP teacher per establishment: the lookups answer
// the one of the establishment asked, none for another; a GEP teacher
// without link answers the default teacher.
TEST_F(LiensProfesseursGEP, TheGEPTeacherOfATeacherIsTheOneOfTheEstablishmentAsked) {
  const std::uint32_t annexe = EtablissementDeTest(2), autre = EtablissementDeTest(3);
  const std::uint32_t gepPrincipal = ProfesseurGEP(principal_, "100", "MARTIN");
  const std::uint32_t gepAnnexe = ProfesseurGEP(annexe, "200", "MARTIN");
  const std::uint32_t seul = ProfesseurGEP(principal_, "300", "SEUL");
  ASSERT_NE(gepPrincipal * gepAnnexe * seul * autre, 0u);
  // The annex's first: the lookup must not answer the first link made.
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(martin_, gepAnnexe, "200"));
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(martin_, gepPrincipal, "100123456789"));
  EXPECT_EQ(L::Unite().Tampon()->NumeroIndividuGEP.str(), "1001234567");
  // Refused: a pair already linked, a side that is no record or none.
  EXPECT_FALSE(L::CreerRelationProfesseurProfesseurGEP(martin_, gepPrincipal, "100"));
  EXPECT_FALSE(L::CreerRelationProfesseurProfesseurGEP(99, gepPrincipal, "100"));
  EXPECT_FALSE(L::CreerRelationProfesseurProfesseurGEP(martin_, 99, "100"));
  EXPECT_FALSE(L::CreerRelationProfesseurProfesseurGEP(0, gepPrincipal, "100"));
  EXPECT_FALSE(L::CreerRelationProfesseurProfesseurGEP(martin_, 0, "100"));
  EXPECT_EQ(L::NombreDeRelationsProfesseurProfesseurGEP(), 2u);

  EXPECT_EQ(L::ProfesseurGEPDeProfesseur(martin_, principal_), gepPrincipal);
  EXPECT_EQ(L::ProfesseurGEPDeProfesseur(martin_, annexe), gepAnnexe);
  EXPECT_EQ(L::ProfesseurGEPDeProfesseur(martin_, autre), 0u);
  EXPECT_EQ(L::ProfesseurGEPDeProfesseur(durand_, principal_), 0u);
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(martin_));
  EXPECT_EQ(L::ProfesseurGEPDuProfesseurCourant(annexe), gepAnnexe);
  ASSERT_TRUE(L::AllerALaRelationDeProfesseurEtEtablissement(martin_, annexe));
  EXPECT_EQ(L::NumeroIndividuGEPRelationCourante(), "200");
  EXPECT_FALSE(L::AllerALaRelationDeProfesseurEtEtablissement(durand_, annexe));

  EXPECT_EQ(L::ProfesseurDeProfesseurGEP(gepAnnexe), martin_);
  ASSERT_TRUE(L::AllerALaRelationDeProfesseurGEP(gepAnnexe));
  const std::uint32_t courante = L::Unite().NumeroCourant();
  EXPECT_EQ(L::ProfesseurDeProfesseurGEP(seul), WinProfesseur::NumeroProfesseurParDefaut());
  EXPECT_EQ(L::Unite().NumeroCourant(), courante);
  EXPECT_EQ(L::NombreDeProfesseursDeProfesseurGEP(gepPrincipal), 1u);
  EXPECT_EQ(L::NombreDeProfesseursDeProfesseurGEP(seul), 0u);
  // The GEP teachers of a teacher, each current in its table.
  std::vector<std::string> numeros;
  L::ParcourirProfesseursGEPDeProfesseur(martin_, [&] {
    numeros.push_back(PG::Unite().Tampon()->NumeroIndividu.str());
    return false;
  });
  EXPECT_EQ(numeros, (std::vector<std::string>{"100", "200"}));
}

// Whether another teacher holds an individual number: in a base of one
// establishment the first link holding it tells; in a base of several only
// the links of the establishment asked (or of a GEP teacher gone) count.
TEST_F(LiensProfesseursGEP, AnIndividualNumberHeldByAnotherTeacher) {
  const std::uint32_t tiers = Professeur("Tiers");
  const std::uint32_t a = ProfesseurGEP(principal_, "100", "A");
  const std::uint32_t b = ProfesseurGEP(principal_, "101", "B");
  // Martin's own link first, then another teacher's of the same number.
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(martin_, a, "N1"));
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(durand_, b, "n1"));
  EXPECT_FALSE(L::NumeroIndividuGEPDUnAutreProfesseur("N1", principal_, martin_));
  EXPECT_TRUE(L::NumeroIndividuGEPDUnAutreProfesseur("n1", principal_, tiers));
  EXPECT_FALSE(L::NumeroIndividuGEPDUnAutreProfesseur("N2", principal_, tiers));

  // Two establishments: Durand's link of the annex counts only for it.
  const std::uint32_t annexe = EtablissementDeTest(2);
  const std::uint32_t c = ProfesseurGEP(annexe, "200", "C");
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(durand_, c, "N3"));
  struct Cas {
    const char* nom;
    const char* numero;
    std::uint32_t etablissement, professeur;
    bool autre;
  };
  const Cas cas[] = {
      {"a later link of another teacher counts", "N1", principal_, martin_, true},
      {"the teacher's own link does not", "N3", annexe, durand_, false},
      {"a link of another establishment does not", "N3", principal_, martin_, false},
      {"a link of the establishment asked does", "N3", annexe, martin_, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(L::NumeroIndividuGEPDUnAutreProfesseur(k.numero, k.etablissement, k.professeur),
              k.autre);
  }
  // A link whose GEP teacher is gone counts in every establishment.
  ASSERT_TRUE(PG::AllerAuProfesseurGEP(c));
  ASSERT_TRUE(PG::SupprimerProfesseurGEPCourant(false, false));
  EXPECT_TRUE(L::NumeroIndividuGEPDUnAutreProfesseur("N3", principal_, martin_));
}

// A GEP teacher stands for one teacher: of two links, the one made with its
// own individual number stays; two of its number cannot be told apart, and
// the one checked goes.
TEST_F(LiensProfesseursGEP, AGEPTeacherLinkedTwiceKeepsTheLinkOfItsOwnNumber) {
  struct Cas {
    const char* nom;
    const char *numeroMartin, *numeroDurand;
    std::vector<std::string> messages;
    std::vector<std::uint32_t> restants;  // by rank: 0 Martin, 1 Durand
  };
  const std::string plusieurs =
      "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP ";
  const std::string impossible = "Correction impossible pour la relationProfesseurProfesseurGEP ";
  const Cas cas[] = {
      {"Durand's of its number", "999", "abc100", {plusieurs + "%1"}, {1}},
      {"Martin's of its number", "ABC100", "999", {plusieurs + "%1"}, {0}},
      {"both of its number", "ABC100", "abc100", {plusieurs + "%1", impossible + "%1"}, {1}},
      {"neither", "1", "2", {plusieurs + "%1"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    principal_ = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    const std::uint32_t profs[] = {Professeur("Martin"), Professeur("Durand")};
    const std::uint32_t gep = ProfesseurGEP(principal_, "ABC100", "MARTIN");
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(profs[0], gep, c.numeroMartin));
    const std::uint32_t premier = L::Unite().NumeroCourant();
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(profs[1], gep, c.numeroDurand));
    // Told without correction, nothing deleted.
    EXPECT_FALSE(L::VerifierTableRelationProfesseurProfesseurGEP(false, false));
    EXPECT_EQ(L::NombreDeRelationsProfesseurProfesseurGEP(), 2u);
    const std::size_t avant = Textes().size();
    for (std::size_t i = 0; i < c.messages.size(); ++i) reponses_.Repondre(mrOk);
    EXPECT_FALSE(L::VerifierTableRelationProfesseurProfesseurGEP(true, true));
    std::vector<std::string> attendus;
    const std::string dump = "RelationProfesseurProfesseurGEP : N°" + std::to_string(premier) + ";";
    for (std::string m : c.messages) attendus.push_back(m.replace(m.find("%1"), 2, dump));
    const std::vector<std::string> textes = Textes();
    EXPECT_EQ(std::vector<std::string>(textes.begin() + static_cast<std::ptrdiff_t>(avant),
                                       textes.end()),
              attendus);
    std::vector<std::uint32_t> restants;
    for (const std::uint32_t r : c.restants) restants.push_back(profs[r]);
    EXPECT_EQ(ProfesseursDesLiens(), restants);
    EXPECT_TRUE(L::VerifierTableRelationProfesseurProfesseurGEP(true, true));
  }
}

// Deleting a teacher deletes its links; deleting a GEP teacher deletes its
// links unless the deletion keeps them (the check then deletes them).
TEST_F(LiensProfesseursGEP, DeletingEitherSideTakesItsLinksUnlessTheGEPTeacherKeepsThem) {
  struct Cas {
    const char* nom;
    bool supprimerProfesseur, garderLiens;
    std::vector<std::uint32_t> restants;  // by rank: 0 Martin, 1 Durand
  };
  const Cas cas[] = {{"the teacher", true, false, {1}},
                     {"the GEP teacher", false, false, {1}},
                     {"the GEP teacher, its links kept", false, true, {0, 1}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    principal_ = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    const std::uint32_t profs[] = {Professeur("Martin"), Professeur("Durand")};
    const std::uint32_t gep = ProfesseurGEP(principal_, "100", "MARTIN");
    const std::uint32_t gepDurand = ProfesseurGEP(principal_, "200", "DURAND");
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(profs[0], gep, "100"));
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(profs[1], gepDurand, "200"));
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(profs[0]));
    EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(0xFFFFFFFF) & L::UtilisationProfesseur,
              L::UtilisationProfesseur);
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(profs[1]));
    if (c.supprimerProfesseur) {
      ASSERT_TRUE(WinProfesseur::Unite().AllerA(profs[0]));
      ASSERT_TRUE(WinProfesseur::SupprimerProfesseurCourant(false));
    } else {
      ASSERT_TRUE(PG::AllerAuProfesseurGEP(gep));
      ASSERT_TRUE(PG::SupprimerProfesseurGEPCourant(false, !c.garderLiens));
    }
    std::vector<std::uint32_t> attendus;
    for (const std::uint32_t r : c.restants) attendus.push_back(profs[r]);
    EXPECT_EQ(ProfesseursDesLiens(), attendus);
    if (c.garderLiens) {
      EXPECT_FALSE(L::VerifierTableRelationProfesseurProfesseurGEP(true, false));
      EXPECT_EQ(ProfesseursDesLiens(), std::vector<std::uint32_t>{profs[1]});
    }
  }
}

// A merged link of a GEP teacher the target links already is passed over;
// the others are copied.
TEST_F(LiensProfesseursGEP, AMergedLinkOfAGEPTeacherLinkedInTheTargetIsPassedOver) {
  bases_.Nouvelle(1);
  const std::uint32_t principalSource = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  const std::uint32_t martin1 = Professeur("Martin"), durand1 = Professeur("Durand");
  const std::uint32_t g100 = ProfesseurGEP(principalSource, "100", "MARTIN");
  const std::uint32_t g200 = ProfesseurGEP(principalSource, "200", "DURAND");
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(durand1, g100, "source"));
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(martin1, g200, "200"));
  NetBase::BaseCourante = 0;
  const std::uint32_t gep = ProfesseurGEP(principal_, "100", "MARTIN");
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(martin_, gep, "100"));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  WinTranslation::Liberer();
  EXPECT_EQ(PG::NombreDeProfesseursGEP(), 2u);
  EXPECT_EQ(L::NombreDeRelationsProfesseurProfesseurGEP(), 2u);
  // The GEP teacher 100 keeps the target's link only.
  EXPECT_EQ(L::NombreDeProfesseursDeProfesseurGEP(gep), 1u);
  EXPECT_EQ(L::ProfesseurDeProfesseurGEP(gep), martin_);
  ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(principal_, "200"));
  EXPECT_EQ(L::ProfesseurDeProfesseurGEP(PG::Unite().NumeroCourant()), martin_);
  EXPECT_TRUE(L::VerifierTableRelationProfesseurProfesseurGEP(false, false));
}

// A base holding links of one and of two establishments is written, read
// and written again byte for byte.
TEST_F(LiensProfesseursGEP, ABaseWithTeacherLinksIsWrittenReadAndWrittenTheSame) {
  for (const bool deux : {false, true}) {
    SCOPED_TRACE(deux);
    bases_.Nouvelle();
    principal_ = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    const std::uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
    const std::uint32_t annexe = deux ? EtablissementDeTest(2) : principal_;
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(
        martin, ProfesseurGEP(principal_, "100", "MARTIN"), "100"));
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(
        martin, ProfesseurGEP(annexe, "110", "MARTIN"), "110"));
    ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(
        durand, ProfesseurGEP(annexe, "200", "DURAND"), "200"));
    ASSERT_TRUE(bases_.Enregistrer(Fichier("Liens.ZEM")));
    ASSERT_TRUE(bases_.Charger(Fichier("Liens.ZEM")));
    EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
    EXPECT_EQ(L::NombreDeRelationsProfesseurProfesseurGEP(), 3u);
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("Durand", "Jean"));
    const std::uint32_t lu = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(deux ? 2 : principal_, "200"));
    EXPECT_EQ(L::ProfesseurGEPDeProfesseur(lu, deux ? 2 : principal_), PG::Unite().NumeroCourant());
    EXPECT_TRUE(L::VerifierTableRelationProfesseurProfesseurGEP(false, false));
    ASSERT_TRUE(bases_.Enregistrer(Fichier("Liens2.ZEM")));
    EXPECT_TRUE(LireOctets(Fichier("Liens.ZEM")) == LireOctets(Fichier("Liens2.ZEM")));
  }
}

// Bases before version 11 named the GEP teacher in the teacher's record: a
// link is made, with the teacher's individual number, when the GEP teacher
// of that Ident exists.
TEST_F(LiensProfesseursGEP, ATeacherOfABaseBeforeVersion11GivesItsLink) {
  const TypeVersion v10 = Version::Creer("ZEM", 10, 0, 5, 0);
  const auto professeur = [](std::uint32_t ident, const char* nom, std::uint32_t gep,
                             const char* numero) {
    return OctetsArticle(232)
        .Entier(0, ident)
        .Texte(4, nom)
        .Texte(35, "Jean")
        .Entier(160, 1)
        .Entier(164, 1)
        .Entier(168, 1)
        .Entier(172, gep)
        .Texte(176, numero)
        .Octets();
  };
  TTableDeFichier civilites, disciplines, geps, professeurs;
  civilites.Articles.push_back(OctetsArticle(12).Entier(0, 1).Texte(4, "M.").Octets());
  disciplines.Articles.push_back(OctetsArticle(56).Entier(0, 1).Octets());
  geps.Articles.push_back(
      OctetsArticle(84).Entier(0, 7).Texte(4, "G100").Texte(20, "MARTIN").Octets());
  professeurs.Articles = {professeur(1, "", 0, ""), professeur(2, "Martin", 7, "A100"),
                          professeur(3, "Durand", 0, "B200"), professeur(4, "Petit", 8, "C300")};
  const std::string nom = Fichier("Dix.ZEM");
  EcrireOctets(nom, FichierFaitMain(v10, BlocDeParametres(WinPreference::InfosBaseCourante(), v10),
                                    {{"CIVILITE", civilites},
                                     {"DISCIPLINE", disciplines},
                                     {"PROFESSEURGEP", geps},
                                     {"PROFESSEUR", professeurs}},
                                    true));
  ASSERT_TRUE(bases_.Charger(nom, 1)) << NetBase::Courante()->MessageEchecLecture();
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("Martin", "Jean"));
  const std::uint32_t martin = WinProfesseur::Unite().NumeroCourant();
  // Petit's GEP teacher is not in the file: no link of none.
  ASSERT_EQ(L::NombreDeRelationsProfesseurProfesseurGEP(), 1u);
  const std::uint32_t gep = PG::NumeroProfesseurGEPDIdent(7);
  ASSERT_TRUE(L::AllerALaRelationProfesseurProfesseurGEP(martin, gep));
  EXPECT_EQ(L::NumeroIndividuGEPRelationCourante(), "A100");
}

// The dump shows the individual number as it is (no quotes), then the
// records of both sides.
TEST_F(LiensProfesseursGEP, ADumpShowsTheNumberAsItIsThenBothSides) {
  const std::uint32_t gep = ProfesseurGEP(principal_, "100", "MARTIN");
  ASSERT_TRUE(L::CreerRelationProfesseurProfesseurGEP(martin_, gep, "A100"));
  const std::uint32_t n = L::Unite().NumeroCourant();
  const std::string dump = L::DecrireRelationProfesseurProfesseurGEP(n, {3, 4, 5}, "", 0, false, true);
  EXPECT_EQ(dump.substr(0, dump.find("\r\n")),
            "RelationProfesseurProfesseurGEP : Professeur = " + std::to_string(martin_) +
                "; ProfesseurGEP = " + std::to_string(gep) + "; NumeroIndividuGEP = A100;");
  EXPECT_NE(dump.find("\r\nProfesseur :"), std::string::npos);
  EXPECT_NE(dump.find("\r\nProfesseurGEP :"), std::string::npos);
  EXPECT_EQ(L::DecrireRelationProfesseurProfesseurGEP(n + 1, {0}, "", 2, false, false),
            "  RelationProfesseurProfesseurGEP N°" + std::to_string(n + 1) + " inconnu");
}

// An old-format file names a link's GEP teacher by its place in the file:
// once the GEP teachers are read, the link takes the GEP teacher that place
// became; a place the file holds none at leaves a link of none, which goes.
TEST_F(LiensProfesseursGEP, AnOldFormatLinkIsTranslatedOnceTheGEPTeachersAreRead) {
  for (const auto& [professeur, place] : {std::pair{martin_, 2u}, std::pair{durand_, 5u}}) {
    TRelationProfesseurProfesseurGEP* r = L::Unite().Tampon();
    L::InitialiserRelationProfesseurProfesseurGEP(*r);
    r->Professeur = professeur;
    r->ProfesseurGEP = place;
    r->NumeroIndividuGEP = "100";
    ASSERT_TRUE(L::InsererRelationProfesseurProfesseurGEPCourante());
  }
  const std::uint32_t gep = ProfesseurGEP(principal_, "100", "MARTIN");
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(PG::Unite().Handle(), 2, gep);
  L::TraduireProfesseursGEPRelationsProfesseurProfesseurGEP();
  EXPECT_EQ(ProfesseursDesLiens(), std::vector<std::uint32_t>{martin_});
  EXPECT_EQ(L::ProfesseurGEPDeProfesseur(martin_, principal_), gep);
  EXPECT_TRUE(L::VerifierTableRelationProfesseurProfesseurGEP(false, false));
}

}  // namespace
}  // namespace zem::tests::liensprofesseursgep
