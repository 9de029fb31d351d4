// The reader of the national file over files the tests write from the
// element table: what each kind of element does, the root and the schema,
// and the text's code page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "exchange/stsweb/KindsEssai.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "store/UtilitaireXML.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// A wait window that only counts.
class TPatienceEssai : public TFenetrePatience {
 public:
  void Afficher() override {}
  void Masquer() override {}
  void SetCaption(const std::string&) override {}
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeurMin(std::int32_t v) override { min_ = v; }
  void SetValeurMax(std::int32_t v) override { Max = v; }
  // The value is held between min_ and Max, so steps past the end stop at Max, and until a maximum
  // is given every value comes out as 0. std::clamp needs min_ to be no greater than Max.
  void SetValeur(std::int32_t v) override { valeur_ = std::clamp(v, min_, Max); }
  std::int32_t Valeur() const override { return valeur_; }
  // Pas counts the calls, not the distance: it goes up by one whatever pas is, and still does so
  // when the clamp keeps valeur_ from moving.
  void Avancer(std::int32_t pas) override {
    ++Pas;
    SetValeur(valeur_ + pas);
  }
  bool EstInterrompu() const override { return false; }
  std::int32_t Max = 0;
  int Pas = 0;

 private:
  std::int32_t min_ = 0;
  std::int32_t valeur_ = 0;
};

// Each test gets its own temporary folder and its own ie_. The program's folder is a subfolder of
// the temporary one, so the schema the reader puts or finds there belongs to the test alone.
class Lecteur : public ::testing::Test {
 protected:
  void SetUp() override {
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    std::filesystem::create_directories(dossier_.chemin() / "programme");
    ie_.Mode = 1;
    ie_.AvecTrace = true;
    ie_.OuvrirTables();
  }
  // The program's folder is a setting of FIO that outlives the fixture, so it is cleared here;
  // otherwise the next test would start with the path of this one.
  void TearDown() override { FIO::DefinirDossierProgramme(""); }

  // The text is written in binary, so its bytes and line ends reach the reader unchanged. The
  // stream is a temporary, closed at the end of its statement, so the file is complete when the
  // path is returned. A second call with the same name replaces the first file, which is why tests
  // that need two files at once name one of them.
  std::string Fichier(const std::string& contenu, const std::string& nom = "sts.xml") {
    const std::string chemin = dossier_.fichier(nom);
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  // The body inside the root, in ISO-8859-15.
  std::string Document(const std::string& corps, const std::string& racine = "STS_ZEM") {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<" + racine + ">\n" + corps + "\n</" +
           racine + ">\n";
  }
  // A new reader serves each call, while the rows, the journal and the date stay in ie_, where the
  // tests look for them. The root is judged by ie_ during the reading, so a test sets ie_.Mode
  // before calling. A null result means the reading went well.
  PErreurStatut Lire(const std::string& chemin) {
    TXMLReader lecteur(ie_, nullptr, 0, nullptr);
    lecteur.VerifierRacine = [this](const std::string& r) { return ie_.RefusRacine(r); };
    return lecteur.Lire(chemin);
  }
  PErreurStatut LireCorps(const std::string& corps) { return Lire(Fichier(Document(corps))); }
  // Takes the table out of the run's list, which is how a case gets a table that is not open. A
  // number that is not in the list removes nothing.
  void Fermer(int numero) {
    std::erase_if(ie_.Tables, [&](const auto& t) { return t->NumeroTable == numero; });
  }
  std::string CheminSchema() const {
    return FIO::DepuisChemin(dossier_.chemin() / "programme" / "schema" / "sts_zem.xsd");
  }
  // Looks at the tables still in ie_.Tables only, and would also be true if none were open.
  bool AucuneLigne() {
    for (const auto& t : ie_.Tables)
      if (t->NombreArticles) return false;
    return true;
  }

  // Members are destroyed in reverse order, so ie_ goes first, while kinds_ and the folder still
  // exist.
  DossierTemporaire dossier_;
  TKindsEssai kinds_;
  TImportExport ie_;
};

struct TCas {
  const char* Nom;
  std::string Corps;
  // Rows by table number. A row reads as field 0, field 1, the parent's row (0 for none), then
  // each conversion in order as field=value. So "B||0|0=A;0=B;" is a record without a label or
  // parent whose field 0 was converted from A, then from B, and kept B. A table left out here must
  // be empty, just as one given an empty list.
  std::map<int, std::vector<std::string>> Attendu;
  std::string Statut;  // empty: none
  std::vector<std::string> Exclues = {};
  // The number of a table closed before the reading, 0 for none. Such a table is no longer in
  // ie_.Tables, so its rows are not compared.
  int Fermee = 0;
};

// These two strings are built at start-up in the order they are defined, so they must stay above
// Cas, whose entries join them.
const std::string Divisions = "<DONNEES><STRUCTURE><DIVISIONS>";
const std::string FinDivisions = "</DIVISIONS></STRUCTURE></DONNEES>";

const TCas Cas[] = {
    {"a list of records read from attributes",
     Divisions + R"(<DIVISION CODE="6A" LIBELLE_LONG="Sixieme A"/><DIVISION CODE="6B"/>)" +
         FinDivisions,
     {{15, {"6A|Sixieme A|0|0=6A;1=Sixieme A;", "6B||0|0=6B;"}}},
     ""},
    {"fields as child elements",
     Divisions + "<DIVISION><CODE>6A</CODE><LIBELLE_LONG>Sixieme A</LIBELLE_LONG></DIVISION>" +
         FinDivisions,
     {{15, {"6A|Sixieme A|0|0=6A;1=Sixieme A;"}}},
     ""},
    {"a field given twice is converted twice, the element last",
     Divisions + R"(<DIVISION CODE="A"><CODE>B</CODE></DIVISION>)" + FinDivisions,
     {{15, {"B||0|0=A;0=B;"}}},
     ""},
    {"single-record tables, one nested in the other",
     R"(<PARAMETRES><UAJ CODE="0750001A"><ACADEMIE CODE="01" LIBELLE="PARIS"/></UAJ>)"
     R"(<ANNEE_SCOLAIRE ANNEE="2026"/></PARAMETRES>)",
     {{1, {"0750001A||0|0=0750001A;"}},
      {3, {"01|PARIS|1|0=01;1=PARIS;"}},
      {2, {"2026||0|0=2026;"}}},
     ""},
    {"an unknown element is skipped and the next one read",
     R"(<DONNEES><INCONNU><DIVISIONS><DIVISION CODE="X"/></DIVISIONS></INCONNU>)"
     R"(<STRUCTURE><DIVISIONS><DIVISION CODE="6A"/></DIVISIONS></STRUCTURE></DONNEES>)",
     {{15, {"6A||0|0=6A;"}}},
     ""},
    {"an empty list", Divisions + FinDivisions, {{15, {}}}, ""},
    {"an excluded table reads nothing, its nested records included",
     Divisions +
         R"(<DIVISION CODE="6A"><SERVICES><SERVICE CODE_MATIERE="M"/></SERVICES></DIVISION>)" +
         R"(</DIVISIONS><GROUPES><GROUPE CODE="G"/></GROUPES></STRUCTURE></DONNEES>)",
     {{15, {}}, {17, {}}, {16, {"G||0|0=G;"}}},
     "",
     {"TTableEssai15"}},
    {"a record that fails is skipped and the next one read",
     Divisions +
         R"(<DIVISION CODE="ERREUR"/><DIVISION CODE="6B"/><DIVISION CODE="REFUS"/>)"
         R"(<DIVISION><CODE>6C</CODE><CODE>ERREUR</CODE></DIVISION><DIVISION CODE="6D"/>)" +
         FinDivisions,
     {{15, {"6B||0|0=6B;", "6D||0|0=6D;"}}},
     ""},
    {"a field's warning is passed over",
     Divisions +
         R"(<DIVISION><CODE>6A</CODE><LIBELLE_LONG>AVERTIR</LIBELLE_LONG></DIVISION>)"
         R"(<DIVISION CODE="6B" LIBELLE_LONG="AVERTIR"/>)" +
         FinDivisions,
     {{15, {"6A||0|0=6A;", "6B||0|0=6B;"}}},
     ""},
    {"a list of a table not open stops the reading",
     R"(<DONNEES><STRUCTURE><GROUPES><GROUPE CODE="G1"/></GROUPES>)"
     R"(<DIVISIONS><DIVISION CODE="6A"/></DIVISIONS><GROUPES><GROUPE CODE="G2"/></GROUPES>)"
     R"(</STRUCTURE></DONNEES>)",
     {{16, {"G1||0|0=G1;"}}},
     "La Table DIVISIONS n'est pas ouverte",
     {},
     15},
    {"a nested list of a table not open leaves its record and the next one",
     Divisions +
         R"(<DIVISION CODE="6A"><SERVICES><SERVICE CODE_MATIERE="M"/></SERVICES></DIVISION>)"
         R"(<DIVISION CODE="6B"/>)" +
         FinDivisions,
     {{15, {"6A||0|0=6A;", "6B||0|0=6B;"}}},
     "",
     {},
     17},
    {"child records are read after their parent is stored, linked to its row",
     Divisions +
         R"(<DIVISION CODE="6A"><SERVICES><SERVICE CODE_MATIERE="MATH"><ENSEIGNANTS>)"
         R"(<ENSEIGNANT ID="P1"/></ENSEIGNANTS></SERVICE></SERVICES></DIVISION>)"
         R"(<DIVISION><SERVICES><SERVICE CODE_MATIERE="FRAN"/></SERVICES><CODE>6B</CODE></DIVISION>)"
         R"(</DIVISIONS><GROUPES><GROUPE CODE="G1"><SERVICES><SERVICE CODE_MATIERE="ANGL"/>)"
         R"(</SERVICES></GROUPE></GROUPES></STRUCTURE></DONNEES>)",
     {{15, {"6A||0|0=6A;", "6B||0|0=6B;"}},
      {16, {"G1||0|0=G1;"}},
      {17, {"MATH||1|0=MATH;", "FRAN||2|0=FRAN;", "ANGL||1|0=ANGL;"}},
      {22, {"||1|2=P1;"}}},
     ""},
};

TEST_F(Lecteur, TableOfCases) {
  for (const TCas& cas : Cas) {
    SCOPED_TRACE(cas.Nom);
    // Closing and opening again gives each case empty tables, and brings back the one an earlier
    // case took out with Fermer.
    ie_.FermerTables();
    ie_.OuvrirTables();
    // Assigned for every case, the empty list included, so an exclusion does not carry over to the
    // next one.
    ie_.TablesExclues = cas.Exclues;
    if (cas.Fermee) Fermer(cas.Fermee);
    PErreurStatut s = LireCorps(cas.Corps);
    EXPECT_EQ(s ? s->Message : std::string(), cas.Statut);
    for (const auto& t : ie_.Tables) {
      // The loop goes over the open tables rather than over Attendu, so a row stored in a table
      // the case does not mention fails too.
      const auto attendu = cas.Attendu.find(t->NumeroTable);
      EXPECT_EQ(Lignes(ie_, t->NumeroTable),
                attendu == cas.Attendu.end() ? std::vector<std::string>{} : attendu->second)
          << "table " << int(t->NumeroTable);
    }
  }
}

TEST_F(Lecteur, AnExceptionWhileReadingFailsTheWholeReading) {
  PErreurStatut s =
      LireCorps(Divisions +
                R"(<DIVISION CODE="6A"/><DIVISION CODE="EXCEPTION"/>)"
                R"(<DIVISION CODE="6B"/>)" +
                FinDivisions + R"(<DONNEES><GROUPES><GROUPE CODE="G"/></GROUPES></DONNEES>)");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
  EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
  EXPECT_NE(s->Message.find("conversion impossible"), std::string::npos) << s->Message;
  // What was stored before the exception stays: 6A is kept, 6B after it is never read, and neither
  // is the group. This differs from the ERREUR code in the table of cases, which costs only its
  // own record.
  EXPECT_EQ(Lignes(ie_, 15), std::vector<std::string>{"6A||0|0=6A;"});
  EXPECT_TRUE(Lignes(ie_, 16).empty());
}

TEST_F(Lecteur, TheDocumentReaderJournalsEachListAndTheGaugeEndsFull) {
  auto patience = std::make_unique<TPatienceEssai>();
  // Kept before the move, because ie_ owns the window afterwards. The pointer is good as long as
  // ie_.Patience holds the same window.
  TPatienceEssai* p = patience.get();
  ie_.Patience = std::move(patience);
  ASSERT_EQ(LireCorps(Divisions + R"(<DIVISION CODE="6A"/><DIVISION CODE="6B"/>)" + FinDivisions),
            nullptr);
  const std::vector<std::string>& j = ie_.Journal;
  EXPECT_NE(std::find(j.begin(), j.end(), "Les données sont valides."), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "Lecture des données DIVISIONS."), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "-> 2 informations de type DIVISIONS lues."), j.end());
  // One step for each element and attribute read: DONNEES, STRUCTURE,
  // DIVISIONS, two divisions and their codes; the gauge then ends full.
  EXPECT_EQ(p->Pas, 7);
  EXPECT_GE(p->Max, p->Pas);
  // The maximum may be greater than the 7 steps made, so steps alone need not fill the gauge; its
  // final value must equal Max all the same.
  EXPECT_EQ(p->Valeur(), p->Max);
  EXPECT_GT(ie_.DateFichier, 0.0);
}

TEST_F(Lecteur, TheRootIsCheckedBeforeTheSchema) {
  // A file with another root would break the schema as well, so the message received tells which
  // check came first. ZEM_STS has a message of its own in modes 1 to 3 and the general one in mode
  // 4; AUTRE gets the general one in all four.
  const std::string exportation = Fichier(Document(Divisions + FinDivisions, "ZEM_STS"));
  const std::string autre = Fichier(Document("", "AUTRE"), "autre.xml");
  for (int mode : {1, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    ie_.Mode = static_cast<std::uint8_t>(mode);
    PErreurStatut s = Lire(exportation);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
    EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
    EXPECT_EQ(s->Message,
              Traduction::Traduire(mode == 4 ? "XMLReaderMauvaisFichier"
                                             : "ImportExportErreurChoixFichierExportation"));
    EXPECT_EQ(Lire(autre)->Message, Traduction::Traduire("XMLReaderMauvaisFichier"));
  }
}

TEST_F(Lecteur, AFileBreakingTheSchemaGivesItsLineAndReadsNothing) {
  PErreurStatut s =
      LireCorps(Divisions + "<DIVISION CODE=\"6A\"/>\n<GROUPE CODE=\"G\"/>" + FinDivisions);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
  const std::string debut = UtilitaireXML::TexteErreurValidation("", 0).substr(0, 40);
  EXPECT_TRUE(s->Message.starts_with(debut)) << s->Message;
  EXPECT_TRUE(s->Message.ends_with("(ligne 4).")) << s->Message;
  // The division before the faulty element is valid, yet it is not stored either: the whole
  // document is validated before any record is read.
  EXPECT_TRUE(AucuneLigne());
  const std::vector<std::string>& j = ie_.Journal;
  EXPECT_NE(std::find(j.begin(), j.end(), "ERREUR : Les données ne sont pas valides."), j.end());
}

TEST_F(Lecteur, TheSchemaIsPutBesideTheProgramWhenMissing) {
  ASSERT_EQ(LireCorps(Divisions + FinDivisions), nullptr);
  // SetUp makes only the program's folder, so both the schema's folder and the file come from the
  // reading above. Binary mode keeps the comparison exact to the byte.
  std::ifstream flux(FIO::VersChemin(CheminSchema()), std::ios::binary);
  std::stringstream lu;
  lu << flux.rdbuf();
  EXPECT_EQ(lu.str(), XMLReader::SchemaIntegre());
}

TEST_F(Lecteur, TheProgramsSchemaIsUsedNeverTheOneTheDocumentNames) {
  // This schema accepts any content under STS_ZEM. Were the document's own hint followed, the
  // GROUPE placed among the divisions would pass and no error would come back.
  const std::string permissif = Fichier(
      R"(<?xml version="1.0"?><xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">)"
      R"(<xs:element name="STS_ZEM"><xs:complexType><xs:sequence><xs:any processContents="skip")"
      R"( minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>)"
      R"(</xs:schema>)",
      "permissif.xsd");
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
      "<STS_ZEM xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:noNamespaceSchemaLocation=\"" +
      permissif + "\">\n" + Divisions + "<GROUPE CODE=\"G\"/>" + FinDivisions + "</STS_ZEM>\n";
  // This reading must come first for a second reason: it puts the schema's folder in place, and
  // the output stream below creates no folder.
  PErreurStatut s = Lire(Fichier(document));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Message.starts_with(UtilitaireXML::TexteErreurValidation("", 0).substr(0, 40)));

  // A schema already in the program's folder is the one used.
  std::ofstream(FIO::VersChemin(CheminSchema()), std::ios::binary | std::ios::trunc)
      << R"(<?xml version="1.0"?><xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">)"
         R"(<xs:element name="AUTRE"/></xs:schema>)";
  // The same document is accepted under the built-in schema. It is refused now because the schema
  // in the folder declares only AUTRE, which shows that an existing file is used and not replaced.
  s = LireCorps(Divisions + FinDivisions);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Message.starts_with(UtilitaireXML::TexteErreurValidation("", 0).substr(0, 40)));
}

TEST_F(Lecteur, AMissingSchemaIsSaid) {
  // A file where the schema's folder should be: the schema cannot be put there.
  std::ofstream(dossier_.chemin() / "programme" / "schema") << "x";
  PErreurStatut s = LireCorps(Divisions + FinDivisions);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, UtilitaireXML::TexteFichierIntrouvable(CheminSchema()));
}

TEST_F(Lecteur, DeclarationsOfExternalsAreRefusedAndNothingFetched) {
  // The file exists and its path is used in the entity, so the refusal cannot come from a missing
  // target.
  const std::string secret = Fichier("SECRET", "secret.txt");
  const std::string avecEntite =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
      "<!DOCTYPE STS_ZEM [<!ENTITY s SYSTEM \"file://" +
      secret +
      "\">]>\n"
      "<STS_ZEM>" +
      Divisions + "<DIVISION CODE=\"&s;\"/>" + FinDivisions + "</STS_ZEM>\n";
  // Apart from its DOCTYPE, this document holds only what the other tests read without error, so
  // the external DTD alone accounts for the refusal.
  const std::string avecDtd =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
      "<!DOCTYPE STS_ZEM SYSTEM \"file://" +
      Fichier("<!ELEMENT STS_ZEM ANY>", "sts.dtd") + "\">\n<STS_ZEM>" + Divisions +
      "<DIVISION CODE=\"6A\"/>" + FinDivisions + "</STS_ZEM>\n";
  for (const std::string& contenu : {avecEntite, avecDtd}) {
    PErreurStatut s = Lire(Fichier(contenu));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
    EXPECT_TRUE(AucuneLigne());
  }
}

TEST_F(Lecteur, TextsReachTheArticlesInTheProgramsCodePage) {
  // é œ Œ € Ÿ in ISO-8859-15, then a character Windows-1252 does not have.
  ASSERT_EQ(
      LireCorps(Divisions + "<DIVISION CODE=\"\xE9\xBD\xBC\xA4\xBE\" LIBELLE_LONG=\"a&#x101;b\"/>" +
                FinDivisions),
      nullptr);
  // Rows are numbered from 1, which leaves 0 free to mean no parent in the expected rows.
  TArticle* a = ie_.Table(15)->Article(1);
  ASSERT_NE(a, nullptr);
  // Only é keeps its byte. The others move: œ from BD to 9C, Œ from BC to 8C, € from A4 to 80 and
  // Ÿ from BE to 9F, so bytes copied without conversion would fail here.
  EXPECT_EQ(a->LireChaine(0), "\xE9\x9C\x8C\x80\x9F");
  // The character reference has no byte in Windows-1252 and becomes a question mark, while the
  // letters around it are kept.
  EXPECT_EQ(a->LireChaine(1), "a?b");
}

}  // namespace
}  // namespace zem::tests
