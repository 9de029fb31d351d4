// The XML bases: the whole import (choice, reading, transfer, journal and
// messages), the files by root name, the correspondences, and the
// conversions their articles use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Two students with codes 1 and 2, and only the first has an address, so the expected counts (2
// students, 1 address) tell the nested table from the outer one.
const char* const FichierEleves =
    "<BEE_ELEVES><DONNEES><ELEVES><ELEVE code='1'><NOM>A</NOM>"
    "<ADRESSE><VILLE>Lyon</VILLE></ADRESSE></ELEVE><ELEVE code='2'><NOM>B</NOM></ELEVE>"
    "</ELEVES></DONNEES></BEE_ELEVES>";
// A second root name, handled by TFichierDivisionsXml, with DIVISIONS directly under the root
// instead of inside DONNEES.
const char* const FichierDivisions =
    "<BEE_DIVISIONS><DIVISIONS><DIVISION><CODE>3A</CODE></DIVISION></DIVISIONS></BEE_DIVISIONS>";

// What one import needs, made anew for each case. Members are destroyed in reverse order, so the
// base goes before the folder that holds its files.
struct Import {
  DossierTemporaire dossier;
  TBaseXmlDeTest base;
  ReponsesScriptees reponses;
  bool abandon = false;

  // Evenements() is a list shared by the tests. Without this clearing, the events of an earlier
  // test would still be in it.
  Import() { Evenements().clear(); }
  // The stream is a temporary closed at the end of its statement, so the content is on disk before
  // the path is returned to whoever opens it.
  std::string Ecrire(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier.fichier(nom);
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  void Importer() { base.Importer(abandon); }
  // Tells a missing table (-1) from a table that exists but has no article (0). The cases below
  // rely on that difference.
  int Nombre(const TClasseArticle& classe) {
    TTableDbXML* t = base.TableDeClasseXML(&classe);
    return t ? t->NombreArticles : -1;
  }
};

TEST(BaseDbXML, AnImportReadsTheChosenFilesThenTransfers) {
  Import i;
  // One choice per declared kind, in the order of the declarations: students, then divisions.
  // Selectionne keeps its default, true.
  i.base.Choix = {{i.Ecrire("e.xml", FichierEleves)}, {i.Ecrire("d.xml", FichierDivisions)}};
  i.Importer();
  EXPECT_FALSE(i.abandon);
  EXPECT_EQ(i.Nombre(ClasseTEleveXml), 2);
  EXPECT_EQ(i.Nombre(ClasseTAdresseXml), 1);
  EXPECT_EQ(i.Nombre(ClasseTDivisionXml), 1);
  EXPECT_EQ(i.base.Terminaisons, 1);
  EXPECT_EQ(i.base.Finalisations, 1);
  // The folder is remembered with a closing slash, which the temporary folder's own path lacks
  // here.
  EXPECT_EQ(i.base.DernierDossier, i.dossier.chemin().string() + "/");
  EXPECT_TRUE(i.base.Fichiers.empty());
  EXPECT_EQ(i.base.Etat(), EI_Valide);
  // Reading adds "fin ..." events to the same list. A transfer of the second student as the last
  // event shows that no student or address is finished after the transfers.
  EXPECT_EQ(Evenements().back(), "transfert B");
  std::uint32_t r = 0;
  // Takes an article's number in its table (2 is student B) and gives the number of the record it
  // was transferred to. Since r starts at 0, an answer of true that left r alone would still fail
  // on 102.
  EXPECT_TRUE(i.base.Correspondance(ClasseTEleveXml, 2, r));
  EXPECT_EQ(r, 102u);
  const std::string trace = i.base.Trace();
  EXPECT_NE(trace.find("Importation du fichier " + i.dossier.fichier("d.xml")), std::string::npos);
  EXPECT_NE(trace.find("Le traitement s'est terminé correctement"), std::string::npos) << trace;
  EXPECT_TRUE(i.reponses.MessagesAffiches().empty());
}

TEST(BaseDbXML, AnImportStopsWhereTheUserOrAFileStopsIt) {
  struct Cas {
    const char* nom;
    bool annuler;
    bool premierAbsent;
    bool confirmer;
    bool journal;
    // The flag Importer sets: true when the user stops the import, by cancelling the choice or
    // refusing the transfer, and false when a file is missing, which is a failure and not a
    // choice.
    bool abandon;
    // Calls of the base's Terminer: 1 when the user stops the import, 0 when the first file is
    // missing.
    int terminaisons;
    int eleves;           // students read (-1: no table made)
    const char* message;  // the message box's text, "" for none
  } cas[] = {
      {"choix annulé", true, false, true, false, true, 1, 0, ""},
      {"premier fichier absent", false, true, true, false, false, 0, 0,
       "Le fichier %s n'existe pas !"},
      {"premier fichier absent, avec journal", false, true, true, true, false, 0, 0, ""},
      {"transfert refusé", false, false, false, false, true, 1, 2, ""},
  };
  for (const auto& c : cas) {
    // A new fixture for each row, so the counters of calls and the window's traces start from
    // zero.
    Import i;
    i.base.Annuler = c.annuler;
    i.base.Confirmer = c.confirmer;
    i.base.Journal = c.journal;
    // A path in the temporary folder at which nothing is written, so opening it must fail.
    const std::string absent = i.dossier.fichier("absent.xml");
    i.base.Choix = {{c.premierAbsent ? absent : i.Ecrire("e.xml", FichierEleves)},
                    {i.Ecrire("d.xml", FichierDivisions)}};
    // The reply is queued only for the row that expects a message box.
    if (*c.message) i.reponses.Repondre(mrOk);
    i.Importer();
    EXPECT_EQ(i.abandon, c.abandon) << c.nom;
    EXPECT_EQ(i.base.Terminaisons, c.terminaisons) << c.nom;
    EXPECT_EQ(i.Nombre(ClasseTEleveXml), c.eleves) << c.nom;
    // The second file is never read after a missing first one.
    if (c.premierAbsent) {
      // 0 and not -1: the divisions table was made, but nothing was read into it although d.xml
      // exists.
      EXPECT_EQ(i.Nombre(ClasseTDivisionXml), 0) << c.nom;
    }
    // No row gets as far as finalising, not even the refused transfer, whose students were read.
    EXPECT_EQ(i.base.Finalisations, 0) << c.nom;
    const auto messages = i.reponses.MessagesAffiches();
    if (*c.message) {
      ASSERT_EQ(messages.size(), 1u) << c.nom;
      // The %s of the expected text takes the full path of the missing file.
      EXPECT_EQ(messages[0].Texte, Format(c.message, absent));
      EXPECT_EQ(messages[0].Titre, "Le traitement a échoué");
    } else {
      EXPECT_TRUE(messages.empty()) << c.nom;
    }
    if (c.journal) {
      // With the journal on, the failure is written there and in the wait window, and no message
      // box opens.
      EXPECT_NE(i.base.Trace().find("ERREUR : Le traitement a échoué"), std::string::npos);
      // What is shown reaches the wait window's trace, which then waits for
      // the user to close it.
      const auto& lignes = i.base.Fenetre.Traces;
      EXPECT_NE(std::find(lignes.begin(), lignes.end(), "Le traitement a échoué"), lignes.end())
          << c.nom;
      EXPECT_EQ(i.base.Fenetre.Attentes, 1) << c.nom;
    } else {
      EXPECT_TRUE(i.base.Fenetre.Traces.empty()) << c.nom;
      EXPECT_EQ(i.base.Fenetre.Attentes, 0) << c.nom;
    }
    // Whichever way the import stops, the wait window must end up closed.
    EXPECT_FALSE(i.base.Fenetre.Visible()) << c.nom;
  }
}

TEST(BaseDbXML, ATransferErrorStopsTheTransferAndIsShown) {
  Import i;
  // With the journal off, the error must come through a message box, for which a reply is queued
  // below.
  i.base.Journal = false;
  // The name ERREUR makes the test table's Transferer answer an error. The second choice,
  // unselected and without a path, keeps the divisions' place in the list while leaving no
  // divisions file to read.
  i.base.Choix = {{i.Ecrire("e.xml",
                            "<BEE_ELEVES><ELEVES><ELEVE><NOM>ERREUR</NOM></ELEVE>"
                            "</ELEVES></BEE_ELEVES>")},
                  {"", false}};
  i.reponses.Repondre(mrOk);
  i.Importer();
  ASSERT_EQ(i.reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(i.reponses.MessagesAffiches()[0].Texte, "refus");
  // An error during the transfer must keep FinaliserTransfert from being called.
  EXPECT_EQ(i.base.Finalisations, 0);
}

TEST(BaseDbXML, TheJournalWritesWhatIsToBeReported) {
  TBaseXmlDeTest base;
  struct Cas {
    // Flags combined with |. An error without StatutARapporter writes nothing, and
    // StatutARapporter alone writes the text without a prefix.
    std::uint8_t statut;
    const char* ligne;  // "" when nothing is written
  } cas[] = {
      {TErreurStatut::StatutErreur, ""},
      {TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter, "ERREUR : t1"},
      {TErreurStatut::StatutAvertissement | TErreurStatut::StatutPourUtilisateur, "WARNING : t2"},
      {TErreurStatut::StatutARapporter, "t3"},
  };
  // Numbers the texts t0 to t3 by row, so the row that expects "t1" must be the second one.
  // Inserting a row shifts the expected texts after it.
  int n = 0;
  for (const auto& c : cas) {
    const std::string texte = "t" + std::to_string(n++);
    const std::size_t avant = base.Trace().size();
    TErreurStatut statut(texte, c.statut);
    base.JournaliserStatut(&statut);
    // Compares just what this call added. When nothing was written, avant equals the trace's size
    // and substr gives an empty string. A written line ends with CR LF.
    EXPECT_EQ(base.Trace().substr(avant), *c.ligne ? std::string(c.ligne) + "\r\n" : "") << texte;
  }
  base.Journal = false;
  const std::size_t avant = base.Trace().size();
  // With the journal off the trace must not grow by a single character.
  base.Journaliser(2, "rien", true);
  EXPECT_EQ(base.Trace().size(), avant);
}

TEST(BaseDbXML, FilesAreFoundByTheirRootNameWhateverItsCase) {
  TBaseXmlDeTest base;
  base.Fichiers.push_back(std::make_unique<TFichierElevesXml>());
  // Replaces the root name set by the constructor, to show that the search goes by the field and
  // not by the file's class.
  base.Fichiers.back()->NoeudRacine = "BEE_COMMUN";
  base.Fichiers.push_back(std::make_unique<TFichierDivisionsXml>());
  EXPECT_EQ(base.FichierDeRacine("bee_commun"), base.Fichiers[0].get());
  EXPECT_EQ(base.FichierDeRacine("Bee_Divisions"), base.Fichiers[1].get());
  // "BEE" begins both root names, so a comparison by prefix would wrongly find a file here.
  EXPECT_EQ(base.FichierDeRacine("BEE"), nullptr);
}

TEST(TTableDbXML, ACorrespondenceIsThereOnlyOnceSet) {
  TBaseXmlDeTest base;
  base.CreerTables();
  TTableDbXML* t = base.TableDeClasseXML(&ClasseTEleveXml);
  ASSERT_NE(t, nullptr);
  // A value other than the expected ones, so that a later match on 42 or 9 cannot come from the
  // start value.
  std::uint32_t r = 7;
  EXPECT_FALSE(t->Correspondance(1, r));
  t->SetCorrespondance(5, 42);
  // The list grows by steps of 32. Number 5 fits in 0 to 31, hence 32 entries; number 32 is the
  // first outside, hence 64.
  EXPECT_EQ(t->Correspondances.size(), 32u);
  t->SetCorrespondance(32, 9);
  EXPECT_EQ(t->Correspondances.size(), 64u);
  struct Cas {
    std::uint32_t numero;
    bool trouve;
    // Compared only for found numbers. Number 4 lies inside the list but was never set, 64 is just
    // past its end and 1000000 far past it: all three must answer false.
    std::uint32_t enregistrement;
  } cas[] = {{5, true, 42}, {32, true, 9}, {4, false, 0}, {64, false, 0}, {1000000, false, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(t->Correspondance(c.numero, r), c.trouve) << c.numero;
    if (c.trouve) {
      EXPECT_EQ(r, c.enregistrement);
    }
  }
  // The first article made gets number 1, as the keys' test below shows, so 0 stands for no
  // article.
  EXPECT_EQ(t->Article(0), nullptr);
}

TEST(ConversionBaseDbXML, KeysGiveArticleNumbers) {
  TBaseXmlDeTest base;
  base.CreerTables();
  PErreurStatut statut;
  // An empty key, or a class the base has no table of.
  EXPECT_EQ(
      TConversionBaseDbXML::CleVersNumeroArticle("", ClasseTEleveXml, true, statut, &base, true),
      0u);
  EXPECT_EQ(statut, nullptr);
  // CreerTables is not called on this base. The answer is 0 without any status, even though
  // creation is asked for.
  TBaseXmlDeTest sansTable;
  EXPECT_EQ(TConversionBaseDbXML::CleVersNumeroArticle("A", ClasseTEleveXml, true, statut,
                                                       &sansTable, true),
            0u);
  EXPECT_EQ(statut, nullptr);
  // Made when asked, then found again.
  const std::uint32_t b =
      TConversionBaseDbXML::CleVersNumeroArticle("B", ClasseTEleveXml, true, statut, &base, true);
  const std::uint32_t a =
      TConversionBaseDbXML::CleVersNumeroArticle("A", ClasseTEleveXml, true, statut, &base, true);
  // Numbers follow the order of creation, not of the keys: B was asked for first and gets 1, then
  // A gets 2.
  EXPECT_EQ(b, 1u);
  EXPECT_EQ(a, 2u);
  EXPECT_EQ(statut, nullptr);
  // The same key with the create flag off still gives 1, so the article is found and not made
  // again.
  EXPECT_EQ(
      TConversionBaseDbXML::CleVersNumeroArticle("B", ClasseTEleveXml, false, statut, &base, true),
      1u);
  // A made article has its key in the third column, Code, and nothing else filled in. The two rows
  // also show that the second request for B added none.
  EXPECT_EQ(LignesEleves(base), (std::vector<std::string>{"||B|0", "||A|0"}));
  // Missing without the create flag: an error or a warning, for the user.
  for (bool erreur : {true, false}) {
    // Drops the status of the previous turn, so that the checks below see only the one this call
    // sets.
    statut.reset();
    EXPECT_EQ(TConversionBaseDbXML::CleVersNumeroArticle("C", ClasseTEleveXml, false, statut, &base,
                                                         erreur),
              0u);
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->Message, "L'article de type TEleveXml et de clé primaire C n'existe pas !");
    // The flag changes just the low digit, 4 for an error and 8 for a warning, while 0x80 is set
    // in both.
    EXPECT_EQ(statut->Statut(), erreur ? 0x84 : 0x88);
  }
  // The two failed searches for C added no row.
  EXPECT_EQ(LignesEleves(base).size(), 2u);
}

TEST(ConversionBaseDbXML, TextsGiveDatesAndNumbers) {
  // The day comes first: "1/2/2003" is 1 February. Blanks around the text are accepted, but
  // another separator, a missing or extra part, or a day the month lacks (31/02) gives 0.
  struct CasDate {
    const char* texte;
    int annee, mois, jour;  // 0: no date
  } dates[] = {
      {"31/12/2020", 2020, 12, 31}, {"1/2/2003", 2003, 2, 1},
      {" 05/06/2007 ", 2007, 6, 5}, {"", 0, 0, 0},
      {"2020-12-31", 0, 0, 0},      {"31/02/2020", 0, 0, 0},
      {"31/12", 0, 0, 0},           {"a/b/c", 0, 0, 0},
      {"01/01/2020/1", 0, 0, 0},
  };
  for (const auto& c : dates) {
    // A year of 0 marks the rows without a date. EncodeDate is not called for them, since 0/0/0 is
    // not a date it could encode.
    const TDateTime attendu = c.annee ? EncodeDate(c.annee, c.mois, c.jour) : 0;
    EXPECT_EQ(TConversionBaseDbXML::TexteVersDate(c.texte), attendu) << c.texte;
  }
  // The whole text must be a number written with a point: "1,5" and "1.5x" give 0, not 1 or 1.5.
  // The words "nan" and "inf", which C's strtod would accept, give 0 too.
  struct CasReel {
    const char* texte;
    double valeur;
  } reels[] = {{"1.5", 1.5}, {"-2.25", -2.25}, {"3", 3},   {"", 0},       {"1,5", 0},    {"abc", 0},
               {"1.5x", 0},  {"nan", 0},       {"inf", 0}, {"1e3", 1000}, {" 7.5 ", 7.5}};
  // Exact equality works because values such as 1.5, -2.25 and 7.5 have an exact binary form.
  for (const auto& c : reels)
    EXPECT_EQ(TConversionBaseDbXML::TexteVersReel(c.texte), c.valeur) << c.texte;
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(TArticleDbXML, AnArticleFindsItsBaseTablesAndTellsItsTransferFailed) {
  TBaseXmlDeTest base;
  base.CreerTables();
  // The article is made without a table, so its base is set by hand on the next line, and it must
  // be released by hand at the end.
  auto* article = static_cast<TEleveXml*>(ClasseTEleveXml.ArticleTransitoire(nullptr, AucuneLigne));
  article->Base = &base;
  EXPECT_EQ(article->TableDeClasse(ClasseTDivisionXml), base.TableDeClasseXML(&ClasseTDivisionXml));
  base.TableDeClasseXML(&ClasseTDivisionXml)->SetCorrespondance(3, 30);
  std::uint32_t r = 0;
  EXPECT_TRUE(article->Correspondance(ClasseTDivisionXml, 3, r));
  EXPECT_EQ(r, 30u);
  // Number 4 was never set in the divisions' table, although 3 was.
  EXPECT_FALSE(article->Correspondance(ClasseTDivisionXml, 4, r));
  PErreurStatut statut = article->ErreurTransfert();
  ASSERT_NE(statut, nullptr);
  // rfind with position 0 can match only at the start, so this checks the beginning of the message
  // and leaves the rest free.
  EXPECT_EQ(statut->Message.rfind("TEleveXml - Erreur lors du transfert vers ZEM - ", 0),
            0u)
      << statut->Message;
  EXPECT_EQ(statut->Statut(), 0x48);
  statut = article->Convertir(9, "x");
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->Message, "TEleveXml.Convertir : Champ inconnu !");
  EXPECT_EQ(statut->Statut(), 0x44);
  // Without a base the search for a table must answer null.
  article->Base = nullptr;
  EXPECT_EQ(article->TableDeClasse(ClasseTDivisionXml), nullptr);
  // Comes last, since the article is used up to the line above.
  article->Liberer();
}

}  // namespace
}  // namespace zem::tests
