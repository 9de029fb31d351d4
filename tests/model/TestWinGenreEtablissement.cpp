// The kinds of establishment: the three of every base and their protection,
// labels unique whatever their case, the deletion that gives the
// establishments the default kind, the dump, the merge by label, and the
// files of the old format, where a label given twice is read as the first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests::genres_etablissement {
namespace {

namespace G = WinGenreEtablissement;

// Walks the table and copies the label of the record the walk has made current. The callback
// answers false so that the walk goes on to the next record. The result follows record order, so
// the tests compare it as a whole.
std::vector<std::string> Libelles() {
  std::vector<std::string> libelles;
  G::ParcourirGenresEtablissement(0, [&] {
    libelles.push_back(G::LibelleGenreEtablissementCourant());
    return false;
  });
  return libelles;
}

class GenresEtablissement : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Declared before bases_, so it is destroyed after it: the folder outlives the bases.
  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

TEST_F(GenresEtablissement, ANewBaseHoldsTheDefaultKindAndTheTwoBuiltInOnes) {
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "Collège", "Lycée"}));
  // The default kind is record 1, the one whose label is empty.
  EXPECT_EQ(G::NumeroGenreEtablissementParDefaut(), 1u);
  EXPECT_EQ(G::IdentGenreEtablissement(3), 3u);
  // The last Ident given is 3, so the next kind created takes 4.
  EXPECT_EQ(G::Unite().DernierIdent(), 3u);
  // Made again (a table reset): nothing more.
  CommandesDesModifications commandes;
  // The labels are already there, so the count stays at 3 and no command is recorded.
  G::CreerGenresEtablissementParDefaut();
  EXPECT_EQ(G::NombreDeGenresEtablissement(), 3u);
  EXPECT_TRUE(commandes.Prendre().empty());
  EXPECT_TRUE(G::VerifierTableGenreEtablissement(true, true));
}

TEST_F(GenresEtablissement, ALabelIsUniqueWhateverItsCaseAndCutToTwentyFiveCharacters) {
  // Records the commands run from here on. Prendre hands them over and starts afresh, which is why
  // the later call shows the rename alone.
  CommandesDesModifications commandes;
  // The case folding covers accented letters: "É" meets "é" in "Lycée".
  EXPECT_FALSE(G::CreerGenreEtablissement("LYCÉE"));
  EXPECT_FALSE(G::CreerGenreEtablissement("collège"));
  EXPECT_TRUE(G::CreerGenreEtablissement("Établissement régional d'enseignement adapté"));
  // The cut counts characters, not UTF-8 bytes: 13 for the first word, a space, 8 for "régional",
  // a space and "d'" make 25, while the same text takes 27 bytes.
  EXPECT_EQ(G::LibelleGenreEtablissementCourant(), "Établissement régional d'");
  // One creation command for three attempts: the two refused labels ran none.
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x80070100u});
  // The text sought is cut to 25 characters as well, then compared without regard to case, so a
  // longer text finds record 4.
  EXPECT_TRUE(G::AllerAuGenreEtablissementDeLibelle("ÉTABLISSEMENT RÉGIONAL D'ENSEIGNEMENT"));
  EXPECT_EQ(G::Unite().NumeroCourant(), 4u);
  // The whole label has to match: "Lycée" is not found by a text that merely begins with it.
  EXPECT_FALSE(G::AllerAuGenreEtablissementDeLibelle("Lycée agricole"));
  // Renamed to a taken label: refused, the record as it was.
  ASSERT_TRUE(G::AllerAuGenreEtablissement(4));
  EXPECT_FALSE(G::ModifierLibelleGenreEtablissementCourant("lycée"));
  EXPECT_EQ(G::LibelleGenreEtablissement(4), "Établissement régional d'");
  EXPECT_TRUE(G::ModifierLibelleGenreEtablissementCourant("EREA"));
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x80070200u});
  EXPECT_EQ(G::LibelleGenreEtablissement(4), "EREA");
}

TEST_F(GenresEtablissement, TheThreeFirstKindsAreProtected) {
  ASSERT_TRUE(G::CreerGenreEtablissement("Agricole"));
  // Creation leaves the new record current; its number here is 4.
  const std::uint32_t agricole = G::Unite().NumeroCourant();
  struct Cas {
    std::uint32_t numero;
    bool protege;
  };
  // The unprotected kind comes last. "Autre" is thus still free while the first three are tried,
  // and their refusal comes from the protection, not from a duplicate label.
  for (const Cas& c : {Cas{1, true}, Cas{2, true}, Cas{3, true}, Cas{agricole, false}}) {
    SCOPED_TRACE(c.numero);
    ASSERT_TRUE(G::AllerAuGenreEtablissement(c.numero));
    EXPECT_EQ(G::EstGenreEtablissementParDefautCourant(), c.protege);
    EXPECT_EQ(G::GenreEtablissementNonSupprimable(), c.protege);
    // Read after GenreEtablissementNonSupprimable, whose reason it gives: the protection for the
    // first three, 0 for a kind that nothing holds.
    EXPECT_EQ(G::DerniereUtilisationGenreEtablissement(), c.protege ? G::UtilisationProtege : 0u);
    // A protected kind is not renamed, and no command is run for it.
    EXPECT_EQ(G::ModifierLibelleGenreEtablissementCourant("Autre"), !c.protege);
    // The free kind skips the deletion, so it is still there, renamed "Autre", for the list at the
    // end.
    if (!c.protege) continue;
    EXPECT_FALSE(G::SupprimerGenreEtablissementCourant(false));
    EXPECT_TRUE(G::ExisteGenreEtablissement(c.numero));
  }
  // Forced, a built-in kind goes.
  EXPECT_TRUE(G::Unite().Supprimer(3, true));
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "Collège", "Autre"}));
}

TEST_F(GenresEtablissement, DeletingAKindGivesItsEstablishmentsTheDefaultKind) {
  ASSERT_TRUE(G::CreerGenreEtablissement("Agricole"));
  const std::uint32_t agricole = G::Unite().NumeroCourant();
  // No creation comes first: a new base already has a current establishment. With the two created
  // below, that makes three.
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"));
  ASSERT_TRUE(WinEtablissement::ModifierGenreEtablissementCourant(agricole));
  ASSERT_TRUE(WinEtablissement::CreerEtablissement(1));
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690002B"));
  ASSERT_TRUE(WinEtablissement::ModifierGenreEtablissementCourant(agricole));
  ASSERT_TRUE(WinEtablissement::CreerEtablissement(1));
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690003C"));
  ASSERT_TRUE(WinEtablissement::ModifierGenreEtablissementCourant(2));

  ASSERT_TRUE(G::AllerAuGenreEtablissement(agricole));
  // Being in use makes this true, as protection does, but the outcome differs: the unforced
  // deletion below succeeds, whereas it is refused for a protected kind.
  EXPECT_TRUE(G::GenreEtablissementNonSupprimable());
  EXPECT_EQ(G::DerniereUtilisationGenreEtablissement(), G::UtilisationParEtablissement);
  CommandesDesModifications commandes;
  EXPECT_TRUE(G::SupprimerGenreEtablissementCourant(false));
  EXPECT_FALSE(G::ExisteGenreEtablissement(agricole));
  // Each establishment of the kind through its setter, then the kind.
  EXPECT_EQ(commandes.Prendre(),
            (std::vector<std::uint32_t>{0x807E0203u, 0x807E0203u, 0x80070300u}));
  // The third establishment has kind 2 and must keep it, which shows that the replacement touches
  // the deleted kind's users alone.
  std::vector<std::uint32_t> genres;
  WinEtablissement::ParcourirEtablissements(0, [&] {
    genres.push_back(WinEtablissement::Unite().Tampon()->GenreEtablissement);
    return false;
  });
  EXPECT_EQ(genres, (std::vector<std::uint32_t>{1, 1, 2}));
  EXPECT_TRUE(WinEtablissement::VerifierTableEtablissement(false, false));
}

TEST_F(GenresEtablissement, DumpsOfAKindAndOfNone) {
  // The list picks the fields to print, and the text and the number after it are a suffix and a
  // layout value.
  EXPECT_EQ(G::DecrireGenreEtablissement(2, {0, 1, 2, 3}, "", 0, false, false),
            "GenreEtablissement : N°2; Position =        0; Ident = 2; Libelle = 'Collège';");
  // With no field asked, even the number is left out. The word has 18 letters, so its two leading
  // spaces bring it to 20 columns.
  EXPECT_EQ(G::DecrireGenreEtablissement(3, {}, "vu", 20, false, false), "  GenreEtablissement vu");
  // A number without a record gives a text, not a failure, and the fields asked are ignored.
  EXPECT_EQ(G::DecrireGenreEtablissement(9, {3}, "", 2, false, false),
            "  GenreEtablissement N°9 inconnu");
  EXPECT_EQ(G::DecrireGenreEtablissement(9, {3}, "ici", 0, false, false),
            "GenreEtablissement N°9 inconnu ici");
}

TEST_F(GenresEtablissement, TheFileRecordHoldsTheIdentAndTheLabel) {
  // Built from the offsets: the Ident at 0, the label at 4 (a length byte
  // beyond 25 is cut), 2 bytes of padding.
  OctetsArticle article(G::TailleFichier);
  // Texte writes the true length, 25, and Octet then overwrites it with 30, so the order of these
  // calls matters.
  article.Entier(0, 12).Texte(4, "abcdefghijklmnopqrstuvwxy").Octet(4, 30);
  std::vector<std::uint8_t> f = article.Octets();
  TGenreEtablissement g{};
  ASSERT_TRUE(G::LireGenreEtablissement(f.data(), &g, 0x80, 0));
  EXPECT_EQ(g.Ident, 12u);
  EXPECT_EQ(g.Position, 0x80);
  EXPECT_EQ(g.Libelle.str(), "abcdefghijklmnopqrstuvwxy");
  // Reading a record raises the last Ident from 3 to 12, so that a kind created later does not
  // take an Ident from the file.
  EXPECT_EQ(G::Unite().DernierIdent(), 12u);
  std::vector<std::uint8_t> ecrit(G::TailleFichier, 0);
  ASSERT_TRUE(G::EcrireGenreEtablissement(&g, ecrit.data(), 0x90, 1));
  // The writer puts out the cut length, so the expected bytes differ from the input at this one
  // place.
  f[4] = 25;
  EXPECT_EQ(ecrit, f);
  EXPECT_EQ(g.Position, 0x90);
}

TEST_F(GenresEtablissement, AMergeMatchesTheKindsByTheirLabels) {
  // Base 1 becomes the current one and receives the next two kinds.
  bases_.Nouvelle(1);
  ASSERT_TRUE(G::CreerGenreEtablissement("Agricole"));  // 4
  ASSERT_TRUE(G::CreerGenreEtablissement("Maritime"));  // 5
  NetBase::BaseCourante = 0;
  // "Maritime" is 5 in the source and 4 here, so the numbers of the two bases cross and a match by
  // number would fail.
  ASSERT_TRUE(G::CreerGenreEtablissement("MARITIME"));  // 4
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // A matched kind keeps the target's spelling; "Agricole", unknown to the target, is added as
  // record 5.
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "Collège", "Lycée", "MARITIME", "Agricole"}));
  EXPECT_EQ(G::IdentGenreEtablissement(5), 5u);
  // Pairs of source number and target number: 4 ("Agricole") becomes 5 and 5 ("Maritime") becomes
  // 4.
  for (const auto& [source, cible] : {std::pair{1u, 1u}, {2u, 2u}, {3u, 3u}, {4u, 5u}, {5u, 4u}}) {
    // TraduireReference rewrites its argument in place, hence the copy.
    std::uint32_t r = source;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, G::Unite().Handle())) << source;
    EXPECT_EQ(r, cible) << source;
  }
  // The merge leaves its correspondences in place, which the loop above relies on; they are
  // released here so that they do not outlast the test.
  WinTranslation::Liberer();
}

// The correspondences must exist before the reading, which notes in them what each old record
// became, and they are released after every test.
class GenresAncienFormat : public GenresEtablissement {
 protected:
  void SetUp() override {
    GenresEtablissement::SetUp();
    WinTranslation::Creer();
  }
  void TearDown() override { WinTranslation::Liberer(); }

  void Lire(const TypeVersion& version, const std::vector<OctetsArticle>& articles) {
    LireAncienFormat(Fichier("ancien.bin"), version, articles,
                     &G::LireGenresEtablissementAncienFormat);
  }
};

TEST_F(GenresAncienFormat, BeforeVersionTenALabelGivenTwiceStandsForTheFirst) {
  // The kinds of a new base are there; the old file's labels follow, one
  // of 26 bytes each, the fourth repeating the second, the first a
  // built-in one and the last the default one, in other letter cases.
  std::vector<OctetsArticle> articles;
  for (const char* libelle : {"COLLÈGE", "Technique", "Agricole", "TECHNIQUE", ""})
    articles.push_back(OctetsArticle(G::TailleAvantVersion10).Texte(0, libelle));
  Lire(Version::Creer("ZEM", 9, 5, 0, 0), articles);
  EXPECT_EQ(Libelles(),
            (std::vector<std::string>{"", "Collège", "Lycée", "Technique", "Agricole"}));
  // Indexed by old rank less one: "COLLÈGE" meets built-in kind 2, "Technique" and "Agricole"
  // become 4 and 5, "TECHNIQUE" goes back to 4, and the empty label to 1.
  const std::uint32_t attendus[] = {2, 4, 5, 4, 1};
  for (std::uint32_t rang = 1; rang <= 5; ++rang) {
    std::uint32_t r = rang;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, G::Unite().Handle())) << rang;
    EXPECT_EQ(r, attendus[rang - 1]) << rang;
  }
  // Five records were read but two were created, so the last Ident goes from 3 to 5.
  EXPECT_EQ(G::Unite().DernierIdent(), 5u);
}

TEST_F(GenresAncienFormat, FromVersionTenTheRecordsKeepTheirIdents) {
  // Empties the table before the reading, otherwise the built-in kinds would stay in front of
  // those of the file.
  NetBase::Courante()->TableParNom("GENREETABLISSEMENT")->RecreerStock();
  // The Idents decrease, 7 then 3, so neither the record number nor the last Ident read can pass
  // for the right answer below.
  Lire(Version::Creer("ZEM", 10, 0, 0, 0),
       {OctetsArticle(G::TailleFichier).Entier(0, 7).Texte(4, ""),
        OctetsArticle(G::TailleFichier).Entier(0, 3).Texte(4, "Technique")});
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "Technique"}));
  EXPECT_EQ(G::NumeroGenreEtablissementDIdent(7), 1u);
  // The highest Ident read is kept, not that of the last record.
  EXPECT_EQ(G::Unite().DernierIdent(), 7u);
}

}  // namespace
}  // namespace zem::tests::genres_etablissement
