// The GEP subjects: their file layouts and the old ones, their keys within
// an establishment, the check of the establishment, the fall to the main
// establishment, and the merge by code then matricule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace MG = WinMatiereGEP;

// Checks the GEP subject table from the bytes of a record up to the merge of two bases. The
// fixture prepares a main and a second establishment, and Creer fills the table's shared buffer
// and inserts it as a record. Functions that end in Courante act on the record the table stands
// on, so the tests save a number right after an insertion and go back to that record before
// changing it. Old-format reads and merges also fill a translation of references, which the tests
// query in place and release before it can affect later work.
TMatiereGEP ArticleMatiereGEP(std::uint32_t numero) {
  TMatiereGEP m{};
  MG::Unite().AppliquerA(numero, [&] {
    // Copies the shared buffer while the record is loaded, so the caller's value does not change
    // when the table moves on. If the lambda is not run, the zeroed m is returned.
    m = *MG::Unite().Tampon();
    return true;
  });
  return m;
}

class MatieresGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    principal_ = WinEtablissement::NumeroEtablissementPrincipal();
    // Number 0 stands for no establishment; without a main one the expectations below would have
    // nothing to compare with.
    ASSERT_NE(principal_, 0u);
    // A second establishment needs the main one's number to differ.
    ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"));
    ASSERT_TRUE(WinEtablissement::CreerEtablissement(WinEtablissement::RangSupplementaire));
    // Taken right after the creation, while the new establishment is still the current one.
    second_ = WinEtablissement::Unite().NumeroCourant();
  }
  // The current base and the translations are global, so a test that moves to base 1 or reads old
  // records must not pass them on. The last check fails a test that leaves commands pending.
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // Returns the new record's number, or 0 when the table refuses it, which the key tests rely on.
  // The buffer is shared and may hold the previous record, hence the initialisation before the
  // fields are set.
  std::uint32_t Creer(std::uint32_t etablissement, std::string_view code,
                      std::string_view matricule) {
    TMatiereGEP* m = MG::Unite().Tampon();
    MG::InitialiserMatiereGEP(*m);
    m->Etablissement = etablissement;
    m->Code = code;
    m->Matricule = matricule;
    m->Libelle = "Lib " + std::string(code);
    return MG::InsererMatiereGEPCourante() ? MG::Unite().NumeroCourant() : 0;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Members are destroyed in reverse order of declaration, so the folder outlives the replies and
  // the bases.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t principal_ = 0, second_ = 0;
};

TEST_F(MatieresGEP, TheCurrentLayoutsAndTheOneWithoutEstablishment) {
  // The file holds the establishment's ident while the record in memory holds its number, so the
  // bytes and the field are compared with different values.
  const std::uint32_t identSecond = WinEtablissement::IdentEtablissement(second_);
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    std::uint32_t etablissement;
  };
  // The 92-byte layout ends with the establishment's ident at 88. The 88-byte one stops before it,
  // and its records are expected in the main establishment.
  for (const Cas& c : {Cas{V(12, 0, 0, 0), 92, second_}, Cas{V(10, 9, 0, 0), 88, principal_}}) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = MG::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    f.Entier(0, 5)
        .Texte(4, "M00123")
        .Texte(11, "0300")
        .Texte(18, "Français")
        .Texte(44, "Français langue maternelle")
        .Octet(85, 1)
        .Octet(86, 1);
    if (c.taille == 92) f.Entier(88, identSecond);
    TMatiereGEP m{};
    ASSERT_TRUE(MG::Unite().Lire(d, f.data(), &m, 0, 0));
    EXPECT_EQ(m.Ident, 5u);
    EXPECT_EQ(m.Matricule.str(), "M00123");
    EXPECT_EQ(m.Code.str(), "0300");
    EXPECT_EQ(m.Libelle.str(), "Français");
    EXPECT_EQ(m.LibelleLong.str(), "Français langue maternelle");
    EXPECT_TRUE(m.ETP);
    EXPECT_TRUE(m.Traite);
    EXPECT_EQ(m.Etablissement, c.etablissement);
    // Writing uses the 92-byte layout whichever one was read. No field covers byte 87, between the
    // flags at 85 and 86 and the ident at 88, so starting from zeros gives it a known value.
    std::vector<std::uint8_t> ecrit(92, 0);
    ASSERT_TRUE(MG::Unite().Ecrire(&m, ecrit.data(), 0, 1));
    OctetsArticle attendu = f;
    // For the shorter record the expected bytes are the 88 that were read plus four for the main
    // establishment's ident: reading then writing upgrades the layout.
    if (c.taille == 88) {
      std::vector<std::uint8_t> octets = attendu.Octets();
      octets.resize(92, 0);
      OctetsArticle complet(92);
      for (std::size_t i = 0; i < 92; ++i) complet.Octet(i, octets[i]);
      complet.Entier(88, WinEtablissement::IdentEtablissement(principal_));
      attendu = complet;
    }
    EXPECT_EQ(ecrit, attendu.Octets());
  }
  // An establishment that is no record: left out.
  OctetsArticle f(92);
  // Ident 77 belongs to no establishment. The read fails instead of falling back to the main one,
  // unlike a layout that has no such field.
  f.Entier(0, 6).Entier(88, 77);
  TMatiereGEP m{};
  EXPECT_FALSE(MG::Unite().Lire(MG::Unite().DispositionDe(V(12, 0, 0, 0)), f.data(), &m, 0, 0));
}

TEST_F(MatieresGEP, OldFormatRecordsOfEachVersionGoToTheMainEstablishment) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille, libelle, libelleLong;
    int etp;  // -1: none
    std::uint32_t traite;
    std::string libelleLu;
  };
  const std::string long25 = "Sciences de la vie et ter";  // 25 characters
  for (const Cas& c : {Cas{V(6, 5, 0, 0), 69, 14, 27, -1, 68, "Sciences de"},
                       Cas{V(8, 0, 2, 9), 70, 14, 27, 68, 69, "Sciences de"},
                       Cas{V(8, 2, 0, 0), 78, 14, 35, 76, 77, "Sciences de la vie e"},
                       Cas{V(9, 0, 0, 0), 83, 14, 40, 81, 82, long25}}) {
    SCOPED_TRACE(c.taille);
    // Empties the table between layouts, so the count of one below covers just the records of this
    // pass.
    NetBase::Courante()->TableParNom("MATIEREGEP")->RecreerStock();
    std::vector<OctetsArticle> articles(2, OctetsArticle(c.taille));
    for (std::size_t i = 0; i < 2; ++i) {
      // Both records carry matricule M1 under different codes, so the second collides by matricule
      // alone.
      articles[i].Texte(0, "M1").Texte(7, i == 0 ? "C1" : "C2").Texte(c.libelleLong, "Long");
      if (c.etp >= 0) articles[i].Octet(static_cast<std::size_t>(c.etp), 1);
      articles[i].Octet(c.traite, 1);
    }
    // The label as long as the layout holds it.
    const std::size_t capacite = c.libelleLong - c.libelle - 1;
    const std::string libelle = long25.substr(0, capacite);
    articles[0].Texte(c.libelle, libelle);
    // The second matricule is taken: a second record of a known key stands
    // for the first.
    LireAncienFormat(Fichier("ancien.bin"), c.version, articles, &MG::LireMatieresGEPAncienFormat);
    ASSERT_EQ(MG::NombreDeMatieresGEP(), 1u);
    // These start as the records' ranks in the old file and are replaced in place by table
    // numbers. Both end on the same number, so references to the dropped record still lead to a
    // subject.
    std::uint32_t premier = 1, second = 2;
    ASSERT_TRUE(WinTranslation::TraduireReference(premier, MG::Unite().Handle()));
    ASSERT_TRUE(WinTranslation::TraduireReference(second, MG::Unite().Handle()));
    EXPECT_EQ(second, premier);
    const TMatiereGEP m = ArticleMatiereGEP(premier);
    EXPECT_EQ(m.Code.str(), "C1");
    EXPECT_EQ(m.Libelle.str(), libelle);
    EXPECT_EQ(m.LibelleLong.str(), "Long");
    EXPECT_EQ(m.ETP, c.etp >= 0);
    EXPECT_TRUE(m.Traite);
    EXPECT_EQ(m.Etablissement, principal_);
    // The next layout uses ranks 1 and 2 again, which must not meet the translations of this one.
    WinTranslation::Liberer();
  }
}

TEST_F(MatieresGEP, ACodeOrAMatriculeNamesOneSubjectPerEstablishment) {
  const std::uint32_t a = Creer(principal_, "0300", "M1");
  ASSERT_NE(a, 0u);
  EXPECT_NE(Creer(second_, "0300", "M1"), 0u);
  // Code and matricule are separate keys: this call repeats just the code and the next just the
  // matricule, and either is enough for a refusal.
  EXPECT_EQ(Creer(principal_, "0300", "M2"), 0u);
  EXPECT_EQ(Creer(principal_, "0400", "M1"), 0u);
  // Uses the code and the matricule of the two refused insertions, which shows that neither left a
  // key behind.
  const std::uint32_t b = Creer(principal_, "0400", "M2");
  ASSERT_NE(b, 0u);
  ASSERT_TRUE(MG::AllerALaMatiereGEP(b));
  EXPECT_FALSE(MG::ModifierCodeMatiereGEPCourante("0300"));
  EXPECT_TRUE(MG::ModifierCodeMatiereGEPCourante("0500000"));  // cut to 6
  ASSERT_TRUE(MG::AllerALaMatiereGEPDeCode(principal_, "050000"));
  EXPECT_EQ(MG::Unite().NumeroCourant(), b);
  // M1 exists in both establishments, so the search has to take the establishment into account.
  ASSERT_TRUE(MG::AllerALaMatiereGEPDeMatricule(second_, "M1"));
  EXPECT_TRUE(MG::EstMatiereGEPDEtablissement(MG::Unite().NumeroCourant(), second_));
  EXPECT_FALSE(MG::EstMatiereGEPDEtablissement(a, second_));
  EXPECT_FALSE(MG::ModifierEtablissementMatiereGEP(a, 99));
  std::vector<std::string> codes;
  // Returning false lets the walk go on, as both codes are collected. The second establishment's
  // 0300 is not among them.
  MG::ParcourirMatieresGEPDEtablissement(principal_, [&] {
    codes.push_back(MG::CodeMatiereGEPCourante());
    return false;
  });
  EXPECT_EQ(codes, (std::vector<std::string>{"0300", "050000"}));
}

TEST_F(MatieresGEP, AWrongEstablishmentIsToldThenSetToTheMainOne) {
  const std::uint32_t n = Creer(second_, "0300", "M1");
  ASSERT_TRUE(MG::AllerALaMatiereGEP(n));
  // Writes the wrong number straight through the store, since the table's own functions refuse an
  // unknown establishment.
  MG::Unite().Tampon()->Etablissement = 77;
  ASSERT_TRUE(Xi::Modifier(MG::Unite().Handle()));
  // The reply is queued before the check, which shows a message while it runs.
  reponses_.Repondre(mrOk);
  // False reports that a fault was found, even though it is repaired in the same pass; the second
  // check then returns true.
  EXPECT_FALSE(MG::VerifierTableMatiereGEP(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroEtablissement incorrect pour la Matiere GEP MatiereGEP : N°" +
                std::to_string(n) + ";");
  EXPECT_EQ(ArticleMatiereGEP(n).Etablissement, principal_);
  EXPECT_TRUE(MG::VerifierTableMatiereGEP(true, true));
  // Deleting an establishment gives its GEP subjects to the main one.
  const std::uint32_t m = Creer(second_, "0400", "M2");
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(second_));
  ASSERT_TRUE(WinEtablissement::SupprimerEtablissementCourant(false));
  EXPECT_EQ(ArticleMatiereGEP(m).Etablissement, principal_);
  // The list picks the fields to describe: here 4, 7 and 9 give the code, the ETP flag and the
  // establishment.
  EXPECT_EQ(MG::DecrireMatiereGEP(m, {4, 7, 9}, "", 0, false, false),
            "MatiereGEP : Code = '0400'; ETP = Faux; Etablissement = " +
                WinEtablissement::NomEtablissement(principal_) + ";");
  EXPECT_EQ(MG::DecrireMatiereGEP(99, {4}, "x", 2, false, false), "  MatiereGEP N°99 inconnu x");
}

TEST_F(MatieresGEP, AMergeFindsTheTargetsSubjectByCodeThenByMatricule) {
  Creer(principal_, "0300", "M1");
  Creer(principal_, "0400", "M2");
  // From here the creations go to base 1, until base 0 is made current again as the target of the
  // merge.
  bases_.Nouvelle(1);
  // The same school: its main establishment is the target's.
  ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"));
  const std::uint32_t principalSource = WinEtablissement::NumeroEtablissementPrincipal();
  // The first source subject shares its code with the target, the second its matricule, and the
  // third neither. Two matches and one addition to the target's two subjects give three.
  const std::uint32_t parCode = Creer(principalSource, "0300", "X9");
  const std::uint32_t parMatricule = Creer(principalSource, "0999", "M2");
  const std::uint32_t nouvelle = Creer(principalSource, "0500", "M5");
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(MG::NombreDeMatieresGEP(), 3u);
  struct Cas {
    std::uint32_t source;
    std::string code;
  };
  for (const Cas& c : {Cas{parCode, "0300"}, Cas{parMatricule, "0400"}, Cas{nouvelle, "0500"}}) {
    // A source number is translated in place to the target's. The subject coded 0999 leads to
    // 0400, so a match by matricule keeps the target's code.
    std::uint32_t r = c.source;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, MG::Unite().Handle())) << c.code;
    EXPECT_EQ(MG::CodeMatiereGEP(r), c.code);
  }
}

}  // namespace
}  // namespace zem::tests
