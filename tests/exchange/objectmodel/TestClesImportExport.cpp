// The primary keys of the exchanges' articles turned into article numbers
// and back, through an engine whose table of kind 3 holds pupils keyed by
// their name.

#include <gtest/gtest.h>

#include <string>

#include "ClassesDeTest.h"
#include "exchange/objectmodel/ConversionImportExport.h"

namespace zem::tests {
namespace {

using C = TConversionImportExport;
constexpr std::uint8_t Genre = 3;  // "AR_ACADEMIE"

// Engine the two tests hand to the conversions. A key is written to and read from the same field
// 0, so a key put in by PreparerRechercheParCode comes back unchanged through GetCode.
class TMoteurEssai : public IMoteurImportExport {
 public:
  // Any kind other than 3 gives a null table. The row for kind 4 below, and the one for kind 1 in
  // the next test, rely on it.
  TTable* TableDeGenre(std::uint8_t genre) const override {
    return genre == Genre ? eleves.table : nullptr;
  }
  void PreparerRechercheParCode(TArticle& article, const std::string& cle,
                                int& numeroIndex) const override {
    // The field filled here has to be the one that the index named below sorts on, or the search
    // would compare the wrong value.
    article.EcrireChaine(0, cle);
    numeroIndex = 1;  // "ParNom"
  }
  void GetCode(TArticle& article, std::string& cle) const override { cle = article.LireChaine(0); }
  mutable Eleves eleves;
};

// The cases share one table and run in order. "Ali" has to be refused twice before it is created
// as row 3, and the last case finds that same row.
TEST(ClesImportExport, AKeyGivesItsArticleOrANewOneOrItsStatus) {
  TMoteurEssai moteur;
  moteur.eleves.Ajouter("Bob", 12);
  moteur.eleves.Ajouter("Lea", 13);
  struct Cas {
    const char* quoi;
    std::string cle;
    std::uint8_t genre;
    // creer lets a missing key add an article; erreur picks the flags of a refusal, 0x84 when true
    // and 0x88 when false.
    bool creer, erreur;
    std::uint32_t numero;
    std::string statut;
    std::uint8_t drapeaux;
  };
  const std::string absent = "L'article de type TEleveTest et de clé primaire Ali n'existe pas !";
  const Cas cas[] = {
      {"found", "Lea", Genre, false, true, 2, "", 0},
      {"an empty key", "", Genre, true, true, AucuneLigne, "", 0},
      {"a kind without table", "Lea", 4, true, true, AucuneLigne, "", 0},
      {"missing, as an error", "Ali", Genre, false, true, AucuneLigne, absent, 0x84},
      {"missing, as a warning", "Ali", Genre, false, false, AucuneLigne, absent, 0x88},
      {"missing, created", "Ali", Genre, true, true, 3, "", 0},
      {"created before, found", "Ali", Genre, false, true, 3, "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // A fresh status for each case, so that one left by an earlier refusal can't be taken for this
    // one's.
    PErreurStatut statut;
    EXPECT_EQ(C::CleVersNumeroArticle(c.cle, c.genre, c.creer, c.erreur, &moteur, statut),
              c.numero);
    EXPECT_EQ(statut ? statut->Message : std::string(), c.statut);
    EXPECT_EQ(statut ? statut->Statut() : 0, c.drapeaux);
  }
  // The new article holds its key alone, not the values of the row its
  // search ended on.
  EXPECT_EQ(moteur.eleves.Nom(3), "Ali");
  // "Ali" was searched among Bob, aged 12, and Lea, aged 13, so an age left over from a
  // neighbouring row would show here instead of 0.
  EXPECT_EQ(static_cast<TEleveTest*>(moteur.eleves.table->Article(3))->Age(), 0);
  // Row 3 comes first by name, which shows that the creation also updated the index.
  EXPECT_EQ(moteur.eleves.Ordre(1), (std::vector<std::string>{"Ali", "Bob", "Lea"}));
}

TEST(ClesImportExport, ANumberGivesItsKeyOrItsStatus) {
  TMoteurEssai moteur;
  moteur.eleves.Ajouter("Bob", 12);
  struct Cas {
    std::uint32_t numero;
    std::uint8_t genre;
    std::string cle;
    std::string statut;
    std::uint8_t drapeaux;
  };
  // Row numbers start at 1. 0 and AucuneLigne are refused as invalid with 0x48, while 7 is a
  // possible number that has no row and gives 0x44, as does a kind without a table.
  const Cas cas[] = {
      {1, Genre, "Bob", "", 0},
      {0, Genre, "", "Le numero 0 d'article de type AR_ACADEMIE est invalide", 0x48},
      {AucuneLigne, Genre, "", "Le numero 2147483647 d'article de type AR_ACADEMIE est invalide",
       0x48},
      {1, 1, "", "La Table de type AR_UAJ n'est pas trouvée", 0x44},
      {7, Genre, "", "L'article numero 7 de type AR_ACADEMIE n'existe pas", 0x44},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.numero);
    // Filled beforehand, so the failing cases prove that the key is emptied and not just left
    // alone.
    std::string cle = "ancienne";
    PErreurStatut statut;
    C::NumeroArticleVersCle(c.numero, c.genre, cle, statut, &moteur);
    EXPECT_EQ(cle, c.cle);
    EXPECT_EQ(statut ? statut->Message : std::string(), c.statut);
    EXPECT_EQ(statut ? statut->Statut() : 0, c.drapeaux);
  }
}

}  // namespace
}  // namespace zem::tests
