// The print of the students of classes or groups as tables: one table per
// class, part or group, on pages of its own or following one another two
// blank lines apart where its titles and a student fit; a table over a page
// repeating its titles marked as continued; one table for all titled after
// its single entry or by its count; a student of two components of a group
// listed once; each column titled after what it prints; a page too short
// refused; the options kept; the display paths; a table read back from a
// PDF.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinArborescence.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpEleves.h"
#include "print/plannings/WinImpression.h"
#include "support/DossierTemporaire.h"

#include <QCheckBox>

namespace zem::tests {
namespace ImpressionElevesTableaux {
namespace {

namespace F = FicImpEleves;
using TLignes = TLignesImpression<TLigneImpEleves>;
using V = std::vector<std::string>;

class ImpressionElevesParTableau : public ::testing::Test {
 protected:
  void SetUp() override {
    F::Initialiser();
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    gerer_ = WinPreference::InfosBaseCourante().GererEleves;
    WinPreference::InfosBaseCourante().GererEleves = 1;
    // Albert, Caron and Durand in 5B; Martin in 6A and its half G1, Bernard
    // in 6A; the group Latin made of 6A and G1.
    Eleve("Durand", "Zoé", e_.c5B);
    Eleve("Albert", "Paul", e_.c5B);
    Eleve("Caron", "Léa", e_.c5B);
    const std::uint32_t martin = Eleve("Martin", "Anne", e_.c6A);
    ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(e_.g1, martin, 3));
    Eleve("Bernard", "Luc", e_.c6A);
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e_.groupe, e_.c6A, 2));
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e_.groupe, e_.g1, 3));
  }
  void TearDown() override {
    WinPreference::InfosBaseCourante().GererEleves = gerer_;
    if (table_) WinImpression::DetruireTableParametres();
  }
  static std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = prenom;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, n, 2));
    return n;
  }
  // The lines: "T text" a table's title, "C" the column titles, "E name"
  // a student, "." a blank line.
  static V Ecrire(const TLignes& l) {
    V v;
    for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
      const TLigneImpEleves& x = l[i];
      if (x.GenreLigne == "TitreClasse") v.push_back("T " + x.Textes[0]);
      else if (x.GenreLigne == "TitreColonne") v.push_back("C");
      else if (x.GenreLigne == "ListeEleve") v.push_back("E " + x.Textes[0].substr(0, x.Textes[0].find(' ')));
      else v.push_back(".");
    }
    return v;
  }

  EcoleListes e_;
  std::uint8_t gerer_ = 0;
  bool table_ = false;
};

TEST_F(ImpressionElevesParTableau, TablesByClassByPageAndForAll) {
  const std::vector<F::TEntree> classes{{2, e_.c5B}, {2, e_.c4C}, {2, e_.c6A}};
  struct Cas {
    const char* nom;
    std::vector<F::TEntree> entrees;
    F::TOptions options;
    int parPage;
    V lignes;
  };
  const V cinqB{"T Élèves de la classe 5B (3) ", ".", "C", "E ALBERT", "E CARON", "E DURAND"};
  const std::vector<Cas> cas{
      // 4C has no student: no table.
      {"a page a table", classes, {true, true}, 8,
       {"T Élèves de la classe 5B (3) ", ".", "C", "E ALBERT", "E CARON", "E DURAND", ".", ".",
        "T Élèves de la classe 6A (2) ", ".", "C", "E BERNARD", "E MARTIN", ".", ".", "."}},
      // A table ending at the foot of its page: the next one on the next page, no blank page.
      {"a table filling its page", {{2, e_.c5B}, {2, e_.c6A}}, {true, true}, 6,
       {"T Élèves de la classe 5B (3) ", ".", "C", "E ALBERT", "E CARON", "E DURAND",
        "T Élèves de la classe 6A (2) ", ".", "C", "E BERNARD", "E MARTIN", "."}},
      // Five lines left: the next table starts there, and goes on over the page.
      {"tables in a row", classes, {true, false}, 12,
       {"T Élèves de la classe 5B (3) ", ".", "C", "E ALBERT", "E CARON", "E DURAND", ".", ".",
        "T Élèves de la classe 6A (2) ", ".", "C", "E BERNARD", "T Élèves de la classe 6A - suite", ".", "C",
        "E MARTIN", ".", "."}},
      // Three lines left: the next table starts on the next page.
      {"tables in a row, three lines left", classes, {true, false}, 11,
       {"T Élèves de la classe 5B (3) ", ".", "C", "E ALBERT", "E CARON", "E DURAND", ".", ".", ".", ".", ".",
        "T Élèves de la classe 6A (2) ", ".", "C", "E BERNARD", "E MARTIN", ".", "."}},
      // Over a page: the titles again, the table marked as continued.
      {"a table over a page", {{2, e_.c5B}}, {true, true}, 5,
       {"T Élèves de la classe 5B (3) ", ".", "C", "E ALBERT", "E CARON", "T Élèves de la classe 5B - suite", ".",
        "C", "E DURAND", "."}},
      {"one table for one class", {{2, e_.c5B}}, {false, true}, 20, cinqB},
      {"one table for all, over a page", classes, {false, false}, 6,
       {"T Nombre d'élèves : 5", ".", "C", "E ALBERT", "E BERNARD", "E CARON", ".", "C", "E DURAND", "E MARTIN"}},
      // Martin is in 6A and in G1: once.
      {"a group's table", {{1, e_.groupe}}, {true, true}, 8,
       {"T Élèves du groupe Latin (2) ", ".", "C", "E BERNARD", "E MARTIN", ".", ".", "."}},
      {"a part's table", {{3, e_.g1}}, {true, false}, 8, {"T Élèves de la partie <6A> G1 (1) ", ".", "C", "E MARTIN", ".", "."}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLignes l(c.parPage);
    ASSERT_TRUE(F::ConstruireLignes(c.entrees, c.options, l));
    EXPECT_EQ(Ecrire(l), c.lignes);
  }
  // A page must hold a title, its blank line, the column titles and a student.
  TLignes court(3);
  EXPECT_FALSE(F::ConstruireLignes(classes, {true, true}, court));
  EXPECT_TRUE(court.Vide());
}

TEST_F(ImpressionElevesParTableau, EachColumnIsTitledAfterWhatItPrints) {
  EXPECT_EQ(F::TitresColonnes(), (std::array<std::string, 6>{"Élève", "Né(e) le", "Classe", "Option 1",
                                                             "Option 2", "Option 3"}));
  const std::array<double, 6> w = F::Largeurs(1000);
  EXPECT_EQ(w, (std::array<double, 6>{200, 100, 100, 200, 200, 200}));
}

TEST_F(ImpressionElevesParTableau, TheOptionsAreKeptAndTheTwoDisplayPathsOpenThePrint) {
  {
    TFicheImpEleves f;
    EXPECT_FALSE(f.UnTableauParClasse->isChecked());
    EXPECT_FALSE(f.UnTableauParPage->isEnabled());
    f.UnTableauParClasse->setChecked(true);
    f.UnTableauParClasseClick();
    EXPECT_TRUE(f.UnTableauParPage->isEnabled());
    f.UnTableauParPage->setChecked(true);
    f.UnTableauParPageClick();
  }
  TFicheImpEleves g;
  EXPECT_TRUE(g.Options().UnTableauParClasse);
  EXPECT_TRUE(g.Options().UnTableauParPage);
  EXPECT_EQ(F::OptionsDOctets({1}).UnTableauParClasse, false);
  WinImpression::Initialiser();
  F::Initialiser();
  for (const char* onglet : {"CLA", "GROUPE"}) {
    const TDefFormImpression* e =
        WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", onglet, "ELEVE"));
    ASSERT_NE(e, nullptr) << onglet;
    EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpEleves");
  }
  WinImpression::Finaliser();
}

TEST_F(ImpressionElevesParTableau, TheTableOfEveryClassReadBackFromAPdf) {
  TFicheImpEleves f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport r2;
  ASSERT_TRUE(f.PreparerReport(r2));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("eleves.pdf");
  ASSERT_TRUE(r2.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  for (const char* texte : {"Nombre d", "Classe", "Option 1", "Option 3", "ALBERT Paul", "5B", "BERNARD Luc",
                            "6A", "CARON", "DURAND", "MARTIN Anne"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  r2.LibererBandes();
}

}  // namespace
}  // namespace ImpressionElevesTableaux
}  // namespace zem::tests
