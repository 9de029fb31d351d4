// The reader of an XML file into an XML base's tables: each node kind, the
// fields by attributes and by child elements, text gathered whole, unknown
// elements, nested articles, and the files it cannot read.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "exchange/objectmodel/xml/UtilitairesSAX.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// Drives the reader alone: the tables are made without an import, so there is no choice of files
// and no transfer.
struct Lecture {
  TBaseXmlDeTest base;
  DossierTemporaire dossier;
  PErreurStatut statut;

  Lecture() {
    base.CreerTables();
    Evenements().clear();
  }
  // Reads the document as a students file.
  void Lire(const std::string& xml, const std::string& nom = "eleves.xml") {
    const std::string chemin = dossier.fichier(nom);
    std::ofstream(chemin, std::ios::binary) << xml;
    LireFichier(chemin);
  }
  void LireFichier(const std::string& chemin) {
    // A new reader for each file, which learns the nodes of a students file before it reads.
    TDbXMLReader lecteur(&base, nullptr, nullptr, nullptr);
    TFichierElevesXml().DeclarerNoeuds(lecteur);
    statut = lecteur.LireFichier(chemin, "");
    // Checked after each reading through this helper, failed ones included: no nested reader may
    // be left open.
    EXPECT_TRUE(lecteur.Enfants.empty());
  }
  // The CR LF ties the end of the text to the end of a line, while its start may follow other text
  // on that line.
  bool Trace(const std::string& ligne) const {
    return base.Trace().find(ligne + "\r\n") != std::string::npos;
  }
};

// Wraps students in the three levels above them, which also add three elements to the node counts.
std::string Eleves(const std::string& contenu) {
  return "<BEE_ELEVES><DONNEES><ELEVES>" + contenu + "</ELEVES></DONNEES></BEE_ELEVES>";
}

TEST(DbXMLReader, FieldsComeFromAttributesAtTheStartAndChildElementsAtTheEnd) {
  struct Cas {
    const char* nom;
    std::string xml;
    // Rows as Nom|Prenom|Code|Naissance. A TDateTime counts days from 30/12/1899, so 02/01/1900
    // gives 3, and 0 means no date. Blanks around other characters are kept (" x "), while a text
    // made of blanks alone leaves the field empty.
    std::vector<std::string> lignes;
  } cas[] = {
      {"attribut et éléments",
       Eleves("<ELEVE code='E1'><NOM>DUPONT</NOM><PRENOM>Jean</PRENOM>"
              "<DATE_NAISS>02/01/1900</DATE_NAISS></ELEVE>"),
       {"DUPONT|Jean|E1|3"}},
      // An element's text is judged whole: the blank a character reference
      // delivers alone stays, and only a text all of blanks is dropped.
      {"blancs",
       Eleves("<ELEVE><NOM>JEAN&#32;PIERRE</NOM><PRENOM>  \n </PRENOM></ELEVE>"),
       {"JEAN PIERRE|||0"}},
      {"références",
       Eleves("<ELEVE><NOM>A &amp; B</NOM><PRENOM> x </PRENOM></ELEVE>"),
       {"A & B| x ||0"}},
      {"plusieurs",
       Eleves("<ELEVE code='1'/><ELEVE code='2'><NOM>B</NOM></ELEVE>"),
       {"||1|0", "B||2|0"}},
      {"élément inconnu autour d'un champ",
       Eleves("<ELEVE><AUTRE x='1'><NOM>DANS</NOM></AUTRE></ELEVE>"),
       {"DANS|||0"}},
      {"champ hors d'un article", "<BEE_ELEVES><NOM>X</NOM></BEE_ELEVES>", {}},
      // The attribute is read at the start, the element of the same field at the end.
      {"attribut puis élément", Eleves("<ELEVE code='A'><code>B</code></ELEVE>"), {"||B|0"}},
  };
  for (const auto& c : cas) {
    Lecture l;
    l.Lire(c.xml);
    // GoogleTest evaluates the streamed text only when the check fails, so the null statut of a
    // successful reading is not dereferenced.
    EXPECT_EQ(l.statut, nullptr) << c.nom << " " << l.statut->Message;
    EXPECT_EQ(LignesEleves(l.base), c.lignes) << c.nom;
  }
}

TEST(DbXMLReader, WhatItDoesNotKnowIsWarnedAndReadingGoesOn) {
  Lecture l;
  l.base.Journal = true;
  // Four things the reader cannot use: a field outside an article, the attribute rang, the element
  // AUTRE, and EXTRA, which is declared but refused by Convertir.
  l.Lire(
      "<BEE_ELEVES><NOM>X</NOM><DONNEES><ELEVES>"
      "<ELEVE code='1' rang='2'><AUTRE/><EXTRA>e</EXTRA><NOM>N</NOM></ELEVE>"
      "</ELEVES></DONNEES></BEE_ELEVES>");
  // Unknown nodes and a refused field go to the journal and do not make the reading fail.
  ASSERT_EQ(l.statut, nullptr);
  EXPECT_TRUE(l.Trace("WARNING : Noeud NOM non connu")) << l.base.Trace();
  EXPECT_TRUE(l.Trace("WARNING : Attribut non géré rang"));
  EXPECT_TRUE(l.Trace("WARNING : Table TEleveXml = Noeud AUTRE non connu"));
  EXPECT_TRUE(l.Trace("ERREUR : TEleveXml.Convertir : Champ inconnu !"));
  EXPECT_TRUE(l.Trace("Lecture des données ELEVES."));
  // NOM follows the refused EXTRA and is still stored, so the refusal costs that one field and not
  // the article.
  EXPECT_EQ(LignesEleves(l.base), (std::vector<std::string>{"N||1|0"}));
}

TEST(DbXMLReader, ANestedArticleIsFinishedWithItsElementBeforeItsParent) {
  Lecture l;
  // The first student has a field after the address, the second has its name after it, so both
  // need the reader to come back to the enclosing article.
  l.Lire(
      Eleves("<ELEVE code='1'><NOM>A</NOM><ADRESSE><VILLE>Lyon</VILLE></ADRESSE>"
             "<PRENOM>P</PRENOM></ELEVE>"
             "<ELEVE code='2'><ADRESSE><VILLE>Metz</VILLE></ADRESSE><NOM>B</NOM></ELEVE>"));
  ASSERT_EQ(l.statut, nullptr);
  // An address tells its student's number (1, then 2) before that student is finished, so the link
  // to the parent is made while the parent is still being read.
  EXPECT_EQ(Evenements(),
            (std::vector<std::string>{"fin ADRESSE Lyon de 1", "fin ELEVE A BEE_ELEVES",
                                      "fin ADRESSE Metz de 2", "fin ELEVE B BEE_ELEVES"}));
  // The fields after the nested element still reach the enclosing article.
  EXPECT_EQ(LignesEleves(l.base), (std::vector<std::string>{"A|P|1|0", "B||2|0"}));
  TTableDbXML* adresses = l.base.TableDeClasseXML(&ClasseTAdresseXml);
  ASSERT_NE(adresses, nullptr);
  // The addresses are rows of their own table; the students' table keeps two rows.
  EXPECT_EQ(adresses->NombreArticles, 2);
}

TEST(DbXMLReader, ATableTheBaseLacksIsReportedAndItsContentSkipped) {
  Lecture l;
  l.base.AvecDivisions = false;
  TBaseXmlDeTest sansDivisions;
  // Set before CreerTables, so that the tables are made without the divisions one.
  sansDivisions.AvecDivisions = false;
  sansDivisions.CreerTables();
  // Built by hand because the fixture's LireFichier reads into its own base. Here l only lends its
  // folder.
  TDbXMLReader lecteur(&sansDivisions, nullptr, nullptr, nullptr);
  TFichierElevesXml().DeclarerNoeuds(lecteur);
  const std::string chemin = l.dossier.fichier("d.xml");
  std::ofstream(chemin) << "<BEE_ELEVES><DIVISIONS><DIVISION><CODE>3A</CODE></DIVISION>"
                           "</DIVISIONS><ELEVES><ELEVE code='1'/></ELEVES></BEE_ELEVES>";
  // A missing table is an error in the journal but not a failure of the file, so the status stays
  // null.
  EXPECT_EQ(lecteur.LireFichier(chemin, ""), nullptr);
  EXPECT_NE(sansDivisions.Trace().find("ERREUR : La Table DIVISIONS n'est pas ouverte"),
            std::string::npos)
      << sansDivisions.Trace();
  // The student comes after the skipped divisions, which shows that skipping ends with the
  // DIVISIONS element.
  EXPECT_EQ(LignesEleves(sansDivisions), (std::vector<std::string>{"||1|0"}));
}

TEST(DbXMLReader, AFileItCannotReadIsCorrupted) {
  struct Cas {
    const char* nom;
    std::string contenu;  // none: the file is not written
    // Tells an empty file from a missing one, as both have an empty contenu.
    bool ecrire;
  } cas[] = {
      {"mal formé", Eleves("<ELEVE code='1'><NOM>A</ELEVE>"), true},
      {"coupé", "<BEE_ELEVES><DONNEES><ELEVES><ELEVE code='1'><NOM>A</NOM></ELEVE>", true},
      {"vide", "", true},
      {"absent", "", false},
  };
  for (const auto& c : cas) {
    Lecture l;
    const std::string chemin = l.dossier.fichier("eleves.xml");
    if (c.ecrire) std::ofstream(chemin, std::ios::binary) << c.contenu;
    l.LireFichier(chemin);
    ASSERT_NE(l.statut, nullptr) << c.nom;
    // The message has the file's name without its folder, whatever the cause.
    EXPECT_EQ(l.statut->Message, "eleves.xml est corrompu.") << c.nom;
    EXPECT_TRUE(TErreurStatut::EstErreur(l.statut.get()));
    // The count pass fails before any article is read.
    EXPECT_TRUE(LignesEleves(l.base).empty()) << c.nom;
  }
  // A file the parser reads whole but whose reading raises, deep in a
  // nested article: the readers it left open go with the reading.
  Lecture l;
  // This XML is well formed, so the count pass succeeds. Convertir raises later, with the student
  // and the address both open, and LireFichier checks that no nested reader remains.
  l.Lire(Eleves("<ELEVE code='1'><ADRESSE><VILLE>EXCEPTION</VILLE></ADRESSE></ELEVE>"));
  ASSERT_NE(l.statut, nullptr);
  EXPECT_EQ(l.statut->Message, "eleves.xml est corrompu.");
  l.statut.reset();
  l.LireFichier("");
  ASSERT_NE(l.statut, nullptr);
  // An empty path leaves an empty name, hence the message that starts with a blank.
  EXPECT_EQ(l.statut->Message, " est corrompu.");
}

TEST(DbXMLReader, TheGaugeCountsElementsAndAttributes) {
  Lecture l;
  const std::string xml = Eleves("<ELEVE code='1'><NOM>A</NOM></ELEVE>");
  const std::string chemin = l.dossier.fichier("eleves.xml");
  std::ofstream(chemin) << xml;
  TDbXMLReader lecteur(&l.base, nullptr, nullptr, nullptr);
  // BEE_ELEVES, DONNEES, ELEVES, ELEVE, its attribute code, and NOM: five elements and one
  // attribute make 6.
  EXPECT_EQ(lecteur.CompterNoeuds(chemin), 6);
  l.LireFichier(chemin);
  EXPECT_EQ(l.base.Fenetre.ValeurMax(), 6);
  // The position ends exactly at the maximum, so the reading must advance by the same rule as the
  // count.
  EXPECT_EQ(l.base.Fenetre.Valeur(), 6);
  EXPECT_GT(l.base.DateFichier, 40000.0);
}

TEST(DbXMLReader, WithoutAReaderInstalledNothingIsRead) {
  Lecture l;
  // Removes the reader for the whole process, not just for this fixture.
  UtilitairesSAX::Finaliser();
  l.Lire(Eleves("<ELEVE code='1'/>"));
  // Put back before the first ASSERT: a failing ASSERT leaves the test at once and would leave the
  // following tests without a reader.
  UtilitairesSAX::Initialiser();
  ASSERT_NE(l.statut, nullptr);
  EXPECT_EQ(l.statut->Message, "MSXML n'est pas installé");
  // Exactly StatutErreur, with no other flag combined into it.
  EXPECT_EQ(l.statut->Statut(), TErreurStatut::StatutErreur);
  EXPECT_TRUE(LignesEleves(l.base).empty());
}

}  // namespace
}  // namespace zem::tests
