// The GEP subject of each subject, establishment by establishment: the file
// record, the lookups by establishment, what the deletion of either side
// does, the checks, the merge, and the links that the subjects of older
// bases carried in their own records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/Traces.h"

namespace zem::tests {
namespace {

namespace L = WinRelationMatiereMatiereGEP;

class LiensMatieresGEP : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    principal_ = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
  }
  static std::uint32_t Matiere(const char* code, const char* libelle) {
    return WinMatiere::CreerMatiere(code, libelle) ? WinMatiere::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t MatiereGEP(std::uint32_t etablissement, const char* code,
                                  const char* libelle, bool etp = false) {
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Etablissement = etablissement;
    m.Code = code;
    m.Matricule = code;
    m.Libelle = libelle;
    m.ETP = etp;
    return WinMatiereGEP::InsererMatiereGEPCourante() ? WinMatiereGEP::Unite().NumeroCourant()
                                                      : 0;
  }
  static std::vector<std::uint32_t> MatieresDesLiens() {
    std::vector<std::uint32_t> v;
    L::ParcourirRelationsMatiereMatiereGEP(0, [&] {
      v.push_back(L::Unite().Tampon()->Matiere);
      return false;
    });
    return v;
  }

  std::uint32_t principal_ = 0, maths_ = 0, francais_ = 0;
};

// The file record: Idents of both sides, code and matricule; a side whose
// Ident is 0 or names no record drops the link.
TEST_F(LiensMatieresGEP, TheFileRecordAndTheLinksItDrops) {
  const std::uint32_t gep = MatiereGEP(principal_, "0613", "MATHEMATIQUES");
  ASSERT_NE(gep, 0u);
  const std::uint32_t identMatiere = IdentDans("MATIERE", maths_);
  const std::uint32_t identGEP = IdentDans("MATIEREGEP", gep);
  const TDisposition& d = L::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  ASSERT_EQ(d.Taille, L::TailleFichier);
  struct Cas {
    std::uint32_t matiere, matiereGEP;
    bool lu;
  };
  const Cas cas[] = {{identMatiere, identGEP, true},
                     {0, identGEP, false},
                     {identMatiere, 0, false},
                     {identMatiere, 999, false},
                     {999, identGEP, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.matiere << " " << c.matiereGEP);
    OctetsArticle f(L::TailleFichier);
    f.Entier(0, 5).Entier(4, c.matiere).Entier(8, c.matiereGEP).Texte(12, "0613").Texte(19, "M0613");
    TRelationMatiereMatiereGEP r{};
    ASSERT_EQ(L::Unite().Lire(d, f.data(), &r, 0, 0), c.lu);
    if (!c.lu) continue;
    EXPECT_EQ(r.Matiere, maths_);
    EXPECT_EQ(r.MatiereGEP, gep);
    EXPECT_EQ(r.CodeMatiereGEP.str(), "0613");
    EXPECT_EQ(r.MatriculeMatiereGEP.str(), "M0613");
    std::vector<std::uint8_t> ecrit(L::TailleFichier, 0);
    ASSERT_TRUE(L::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
}

// A subject may have one GEP subject per establishment: the lookups answer
// the one of the establishment asked, none for another.
TEST_F(LiensMatieresGEP, TheGEPSubjectOfASubjectIsTheOneOfTheEstablishmentAsked) {
  const std::uint32_t annexe = EtablissementDeTest(2), autre = EtablissementDeTest(3);
  const std::uint32_t gepPrincipal = MatiereGEP(principal_, "0613", "MATHS");
  const std::uint32_t gepAnnexe = MatiereGEP(annexe, "0613", "MATHEMATIQUES");
  ASSERT_NE(gepPrincipal * gepAnnexe * autre, 0u);
  // The annex's first: the lookup must not answer the first link made.
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(maths_, gepAnnexe, "0613", "MATRICULE"));
  EXPECT_EQ(L::Unite().Tampon()->MatriculeMatiereGEP.str(), "MATRIC");
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(maths_, gepPrincipal, "0613", ""));
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(francais_, gepPrincipal, "0613", ""));
  // Refused: a pair already linked, a side that is no record.
  EXPECT_FALSE(L::CreerRelationMatiereMatiereGEP(maths_, gepPrincipal, "", ""));
  EXPECT_FALSE(L::CreerRelationMatiereMatiereGEP(99, gepPrincipal, "", ""));
  EXPECT_FALSE(L::CreerRelationMatiereMatiereGEP(maths_, 99, "", ""));
  // A link of no subject or of no GEP subject is no link: the checks would
  // delete it and the next reading of the base drop it.
  EXPECT_FALSE(L::CreerRelationMatiereMatiereGEP(0, gepPrincipal, "", ""));
  EXPECT_FALSE(L::CreerRelationMatiereMatiereGEP(maths_, 0, "", ""));
  EXPECT_FALSE(L::CreerRelationMatiereMatiereGEP(0, 0, "", ""));
  EXPECT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 3u);

  EXPECT_EQ(L::MatiereGEPDeMatiere(maths_, principal_), gepPrincipal);
  EXPECT_EQ(L::MatiereGEPDeMatiere(maths_, annexe), gepAnnexe);
  EXPECT_EQ(L::MatiereGEPDeMatiere(maths_, autre), 0u);
  EXPECT_EQ(L::MatiereGEPDeMatiere(francais_, annexe), 0u);
  EXPECT_EQ(L::NombreDeMatieresGEPDeMatiere(maths_), 2u);
  EXPECT_EQ(L::NombreDeMatieresDeMatiereGEP(gepPrincipal), 2u);
  EXPECT_EQ(L::MatiereDeMatiereGEP(gepAnnexe), maths_);
  EXPECT_EQ(L::MatiereDeMatiereGEP(MatiereGEP(principal_, "0100", "FRANCAIS")), 0u);
  ASSERT_TRUE(L::AllerALaRelationDeMatiereEtEtablissement(maths_, annexe));
  EXPECT_EQ(L::Unite().Tampon()->MatiereGEP, gepAnnexe);
  EXPECT_FALSE(L::AllerALaRelationDeMatiereEtEtablissement(francais_, annexe));
  // The GEP subjects of a subject, each current in its table.
  std::vector<std::string> codes;
  L::ParcourirMatieresGEPDeMatiere(maths_, [&] {
    codes.push_back(std::string(WinMatiereGEP::Unite().Tampon()->Libelle.vue()));
    return false;
  });
  EXPECT_EQ(codes, (std::vector<std::string>{"MATHS", "MATHEMATIQUES"}));
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  L::ParcourirRelationsDeMatiere(maths_, [&] { return L::AjouterMatiereGEPCouranteParAction(liste); });
  EXPECT_EQ(liste.Nombre, 2u);
  Traces::LibererListe(liste);
  EXPECT_EQ(L::DecrireRelationMatiereMatiereGEP(1, {3, 4, 5, 6}, "", 0, false, false),
            "RelationMatiereMatiereGEP : Matiere = " + std::to_string(maths_) +
                "; MatiereGEP = " + std::to_string(gepAnnexe) +
                "; CodeMatiereGEP = '0613'; MatriculeMatiereGEP = 'MATRIC';");
}

// What the deletion of either side does to the links; the subject knows it
// has some.
TEST_F(LiensMatieresGEP, DeletingEitherSideTakesItsLinksUnlessTheGEPSubjectKeepsThem) {
  struct Cas {
    const char* nom;
    bool supprimerMatiere, garderLiens;
    std::vector<std::uint32_t> restants;  // subjects still linked, by rank: 0 maths, 1 French
  };
  const Cas cas[] = {{"the subject", true, false, {1}},
                     {"the GEP subject", false, false, {}},
                     {"the GEP subject, its links kept", false, true, {0, 1}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    principal_ = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    const std::uint32_t matieres[] = {Matiere("MA", "Mathématiques"), Matiere("FR", "Français")};
    const std::uint32_t gep = MatiereGEP(principal_, "0613", "MATHS");
    for (std::uint32_t m : matieres) ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(m, gep, "", ""));
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(matieres[0]));
    EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(0xFFFFFFFF) & L::UtilisationMatiere,
              L::UtilisationMatiere);
    if (c.supprimerMatiere) {
      ASSERT_TRUE(WinMatiere::SupprimerMatiereCourante(false));
    } else {
      ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEP(gep));
      ASSERT_TRUE(WinMatiereGEP::SupprimerMatiereGEPCourante(false, !c.garderLiens));
    }
    std::vector<std::uint32_t> attendus;
    for (std::uint32_t rang : c.restants) attendus.push_back(matieres[rang]);
    EXPECT_EQ(MatieresDesLiens(), attendus);
    if (c.garderLiens) {
      // Those links name nothing now: the check deletes them.
      EXPECT_FALSE(L::VerifierTableRelationMatiereMatiereGEP(true, false));
      EXPECT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 0u);
    }
  }
}

// A link of no subject is told and, corrected, deleted; a sound one passes.
TEST_F(LiensMatieresGEP, TheChecksTellAndDeleteALinkOfNoSubject) {
  const std::uint32_t gep = MatiereGEP(principal_, "0613", "MATHS");
  // The creator refuses such a link: only a record inserted as it stands
  // (as an old file's reader does) can be one.
  TRelationMatiereMatiereGEP* r = L::Unite().Tampon();
  L::InitialiserRelationMatiereMatiereGEP(*r);
  r->MatiereGEP = gep;
  ASSERT_TRUE(L::InsererRelationMatiereMatiereGEPCourante());
  const std::uint32_t sans = L::Unite().NumeroCourant();
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(maths_, gep, "", ""));
  EXPECT_TRUE(L::VerifierRelationMatiereMatiereGEPCourante(true, true));
  EXPECT_FALSE(L::VerifierTableRelationMatiereMatiereGEP(false, false));
  EXPECT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 2u);
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(L::VerifierTableRelationMatiereMatiereGEP(true, true));
  const std::string dump = "RelationMatiereMatiereGEP : N°" + std::to_string(sans) + ";";
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{
                "NumeroMatiere incorrect pour la relationMatiereMatiereGEP " + dump,
                "Correction impossible pour la relationMatiereMatiereGEP " + dump}));
  EXPECT_EQ(MatieresDesLiens(), std::vector<std::uint32_t>{maths_});
  EXPECT_TRUE(L::VerifierTableRelationMatiereMatiereGEP(true, true));
}

// A merged link whose pair the target holds stands for the target's; the
// others are copied.
TEST_F(LiensMatieresGEP, AMergedLinkWhosePairIsThereIsNotCopiedTwice) {
  bases_.Nouvelle(1);
  const std::uint32_t a1 = Matiere("MA", "Mathématiques"), b1 = Matiere("FR", "Français");
  const std::uint32_t g1 = MatiereGEP(UniteTable::NumeroParDefautDe("ETABLISSEMENT"), "0613", "MATHS");
  for (std::uint32_t m : {a1, b1}) ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(m, g1, "0613", "M1"));
  NetBase::BaseCourante = 0;
  const std::uint32_t gep = MatiereGEP(principal_, "0613", "MATHS");
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(maths_, gep, "0613", "M0"));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  WinTranslation::Liberer();
  EXPECT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 1u);
  EXPECT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 2u);
  EXPECT_EQ(L::MatiereGEPDeMatiere(francais_, principal_), gep);
  ASSERT_TRUE(L::AllerALaRelationMatiereMatiereGEP(maths_, gep));
  EXPECT_EQ(L::Unite().Tampon()->MatriculeMatiereGEP.str(), "M0");
}

// Bases before version 11 named the GEP subject in the subject's record: a
// link is made when the GEP subject of that Ident exists; saved and read
// again, the link stays.
TEST_F(LiensMatieresGEP, ASubjectOfABaseBeforeVersion11GivesItsLink) {
  const TypeVersion v10 = Version::Creer("ZEM", 10, 0, 5, 0);
  const auto matiere = [](std::uint32_t ident, const char* code, std::uint32_t gep) {
    return OctetsArticle(84)
        .Entier(0, ident)
        .Texte(4, code)
        .Texte(11, code)
        .Entier(44, 0xC0C0C0)
        .Entier(52, 1)
        .Entier(60, gep)
        .Texte(68, "0613")
        .Texte(75, "M0613")
        .Entier(64, 25)
        .Octets();
  };
  TTableDeFichier geps;
  geps.Articles.push_back(OctetsArticle(88).Entier(0, 7).Texte(4, "M0613").Texte(11, "0613")
                              .Texte(18, "MATHS").Octets());
  // The default discipline, which the subjects name.
  TTableDeFichier disciplines;
  disciplines.Articles.push_back(OctetsArticle(56).Entier(0, 1).Octets());
  TTableDeFichier matieres;
  matieres.Articles = {matiere(1, "", 0), matiere(2, "MA", 7), matiere(3, "FR", 0),
                       matiere(4, "AN", 8)};
  const std::string nom = Fichier("Dix.ZEM");
  EcrireOctets(nom, FichierFaitMain(v10, BlocDeParametres(WinPreference::InfosBaseCourante(), v10),
                                    {{"DISCIPLINE", disciplines}, {"MATIEREGEP", geps}, {"MATIERE", matieres}},
                                    true));
  ASSERT_TRUE(bases_.Charger(nom, 1)) << NetBase::Courante()->MessageEchecLecture();
  ASSERT_EQ(WinMatiere::NombreDeMatieres(), 4u);
  ASSERT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 1u);
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("MA", "MA"));
  const std::uint32_t ma = WinMatiere::Unite().NumeroCourant();
  const std::uint32_t gep = WinMatiereGEP::NumeroMatiereGEPDIdent(7);
  EXPECT_EQ(L::MatiereGEPDeMatiere(ma, principal_), gep);
  ASSERT_TRUE(L::AllerALaRelationMatiereMatiereGEP(ma, gep));
  EXPECT_EQ(L::Unite().Tampon()->CodeMatiereGEP.str(), "0613");
  EXPECT_EQ(L::Unite().Tampon()->MatriculeMatiereGEP.str(), "M0613");
  // A link made afterwards takes an Ident of its own: both come back.
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("FR", "FR"));
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(WinMatiere::Unite().NumeroCourant(), gep, "", ""));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Onze.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Onze.ZEM"), 2));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 2u);
}

// Old-format subjects name their GEP subject by its place in the file: the
// link keeps it until the GEP subjects are read, then takes the one that
// place became (a place without one stays as it was).
TEST_F(LiensMatieresGEP, AnOldFormatSubjectsLinkIsTranslatedOnceTheGEPSubjectsAreRead) {
  OctetsArticle ancien(84);
  ancien.Texte(0, "MA").Texte(7, "Maths").Entier(52, 2).Texte(56, "M0613").Texte(76, "0613");
  OctetsArticle sansGEP(84);
  sansGEP.Texte(0, "FR").Texte(7, "Lettres");
  LireAncienFormat(Fichier("Ancien.ZEM"), Version::Creer("ZEM", 9, 0, 0, 0), {ancien, sansGEP},
                   [](TFluxFichier& flux, std::uint32_t n, bool stocker) {
                     WinMatiere::LireMatieresAncienFormat(flux, n, stocker);
                   });
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Maths", "MA"));
  const std::uint32_t ma = WinMatiere::Unite().NumeroCourant();
  EXPECT_EQ(MatieresDesLiens(), std::vector<std::uint32_t>{ma});
  ASSERT_TRUE(L::AllerALaRelationMatiereMatiereGEP(ma, 2));
  EXPECT_EQ(L::Unite().Tampon()->CodeMatiereGEP.str(), "0613");
  EXPECT_EQ(L::Unite().Tampon()->MatriculeMatiereGEP.str(), "M0613");
  // A subject made afterwards makes no link of the old file's.
  ASSERT_NE(Matiere("AN", "Anglais"), 0u);
  EXPECT_EQ(L::NombreDeRelationsMatiereMatiereGEP(), 1u);
  const std::uint32_t gep = MatiereGEP(principal_, "0613", "MATHS");
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(WinMatiereGEP::Unite().Handle(), 2, gep);
  L::TraduireMatieresGEPRelationsMatiereMatiereGEP();
  EXPECT_EQ(L::MatiereGEPDeMatiere(ma, principal_), gep);
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
