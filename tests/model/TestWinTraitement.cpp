// The names of the modification commands for the traces: built from the
// words of a table, a code's own name winning, the text of an unknown code;
// the words the frame states for a table written on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TablePersonnes.h"
#include "model/WinTraitement.h"

namespace zem::tests {
namespace {

// The tests name table codes that no table of the program takes (0xF5 to
// 0xF8), with the words of tables the program has.
using WinTraitement::NomCommande;
using WinTraitement::TGenreMot;

struct CasNom {
  std::uint32_t Code;
  const char* Nom;
};

TEST(NomsDesCommandes, ATableWordsNameEachKindOfCommand) {
  WinTraitement::NommerCommandesTable(
      0xF5, {"CLASSE",
             "CLASSES",
             TGenreMot::Feminin,
             {{0x00, "NOM", false}, {0x02, "INFOS", true}, {0x06, "TRV_DEMI_JOUR", false}}});
  const CasNom cas[] = {
      {0x80F50000, "CM_CREER_CLASSES_PAR_DEFAUT"},
      {0x80F50100, "CM_CREER_CLASSE"},
      {0x80F50200, "CM_MODIFIER_NOM_CLASSE"},
      {0x80F50202, "CM_MODIFIER_INFOS_CLASSE"},
      {0x80F50203, "CM_MODIFIER_INFOS_TABLEAU_CLASSES"},
      {0x80F50206, "CM_MODIFIER_TRV_DEMI_JOUR_CLASSE"},
      {0x80F50300, "CM_SUPPRIMER_CLASSE"},
      {0x80F50301, "CM_SUPPRIMER_CLASSES_DU_TABLEAU"},
      {0x80F50302, "CM_SUPPRIMER_TOUTES_LES_CLASSES"},
      // No list form for the name, no field 4, no such action or variant.
      {0x80F50201, "Traitement inconnu"},
      {0x80F50204, "Traitement inconnu"},
      {0x80F50303, "Traitement inconnu"},
      {0x80F50400, "Traitement inconnu"},
      {0x80F50001, "Traitement inconnu"},
      // A table that stated no words, a value that is no command code.
      {0x80F80100, "Traitement inconnu"},
      {0x00F50100, "Traitement inconnu"},
  };
  for (const CasNom& c : cas) EXPECT_EQ(NomCommande(c.Code), c.Nom) << std::hex << c.Code;
}

TEST(NomsDesCommandes, TheGenderNamesTheDeletionOfEveryRecordOnlyWhenKnown) {
  WinTraitement::NommerCommandesTable(0xF6, {"SALLEGEP", "SALLESGEP", TGenreMot::Masculin, {}});
  EXPECT_EQ(NomCommande(0x80F60302), "CM_SUPPRIMER_TOUS_LES_SALLESGEP");
  WinTraitement::NommerCommandesTable(0xF6, {"SALLEGEP", "SALLESGEP", TGenreMot::Inconnu, {}});
  EXPECT_EQ(NomCommande(0x80F60302), "Traitement inconnu");
  EXPECT_EQ(NomCommande(0x80F60301), "CM_SUPPRIMER_SALLESGEP_DU_TABLEAU");
}

TEST(NomsDesCommandes, ACodeOwnNameWinsOverTheBuiltOne) {
  WinTraitement::NommerCommandesTable(0xF7, {"GROUPEGEP", "GROUPESGEP", TGenreMot::Masculin, {}});
  WinTraitement::NommerCommande(0x80F70100, "CM_CREER_UN_GROUPEGEP");
  EXPECT_EQ(NomCommande(0x80F70100), "CM_CREER_UN_GROUPEGEP");
  EXPECT_EQ(NomCommande(0x80F70300), "CM_SUPPRIMER_GROUPEGEP");
}

TEST(NomsDesCommandes, TheFrameStatesTheWordsOfATableWrittenOnIt) {
  Personnes::Unite();  // made on first use
  const std::uint32_t t = 0x80000000u | (std::uint32_t{Personnes::CodeTable} << 16);
  // The registered name is the word; the setters without a word have no name.
  EXPECT_EQ(NomCommande(t | 0x0100), "CM_CREER_PERSONNE");
  EXPECT_EQ(NomCommande(t | 0x0000), "CM_CREER_PERSONNES_PAR_DEFAUT");
  EXPECT_EQ(NomCommande(t | 0x0200 | Personnes::ChampAge), "CM_MODIFIER_AGE_PERSONNE");
  EXPECT_EQ(NomCommande(t | 0x0200 | (Personnes::ChampAge + 1)),
            "CM_MODIFIER_AGE_TABLEAU_PERSONNES");
  EXPECT_EQ(NomCommande(t | 0x0200 | Personnes::ChampNom), "Traitement inconnu");
  EXPECT_EQ(NomCommande(t | 0x0302), "CM_SUPPRIMER_TOUTES_LES_PERSONNES");
}

TEST(NomsDesCommandes, TheCurrentCommandIsNamedWhileItRuns) {
  WinTraitement::NommerCommandesTable(0xF5, {"CLASSE", "CLASSES", TGenreMot::Feminin, {}});
  EXPECT_EQ(WinTraitement::NomCommandeCourante(), "");
  {
    WinTraitement::TCommandeEnCours c(0x80F50100);
    EXPECT_EQ(WinTraitement::NomCommandeCourante(), "CM_CREER_CLASSE");
  }
  EXPECT_EQ(WinTraitement::NomCommandeCourante(), "");
}

}  // namespace
}  // namespace zem::tests
