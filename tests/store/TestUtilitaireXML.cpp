// Status objects and XML documents: loading, validation against a schema,
// building, counting, and the refusal of anything external.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Traceur.h"
#include "store/ErreurStatut.h"
#include "store/UtilitaireXML.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using tests::DossierTemporaire;

// ---------------------------------------------------------------- statuses

TEST(ErreurStatut, FlagsAsTheConsumersReadThem) {
  // The six booleans are the answers expected from the six static predicates, in the order in
  // which the loop below checks them.
  struct Cas {
    std::uint8_t statut;
    bool erreur, avertissement, abandon, bloquant, aRapporter, pourUtilisateur;
  };
  // The rows show how the bits are read: 0x04 is error, 0x08 warning, 0x10 abandon, 0x20 blocking,
  // 0x40 to report and 0x80 for the user. A status for the user also counts as to report, even
  // with 0x40 clear. So 0xA8, which is 0x80 + 0x20 + 0x08, gives warning, blocking, to report and
  // for the user, but not error or abandon.
  const std::vector<Cas> cas = {
      {0x04, true, false, false, false, false, false},
      {0x08, false, true, false, false, false, false},
      {0x10, false, false, true, false, false, false},
      {0x44, true, false, false, false, true, false},
      {0x48, false, true, false, false, true, false},
      {0x84, true, false, false, false, true, true},
      {0x88, false, true, false, false, true, true},
      {0xA8, false, true, false, true, true, true},
  };
  for (const Cas& c : cas) {
    const TErreurStatut s("x", c.statut);
    // The cast makes the trace print a number, since a std::uint8_t would be streamed as a
    // character.
    SCOPED_TRACE(static_cast<int>(c.statut));
    EXPECT_EQ(s.Statut(), c.statut);
    EXPECT_EQ(TErreurStatut::EstErreur(&s), c.erreur);
    EXPECT_EQ(TErreurStatut::EstAvertissement(&s), c.avertissement);
    EXPECT_EQ(TErreurStatut::EstAbandon(&s), c.abandon);
    EXPECT_EQ(TErreurStatut::EstBloquant(&s), c.bloquant);
    EXPECT_EQ(TErreurStatut::EstARapporter(&s), c.aRapporter);
    EXPECT_EQ(TErreurStatut::EstPourUtilisateur(&s), c.pourUtilisateur);
  }
  // The predicates are static and take a pointer, so a caller can pass on the null status that
  // stands for success and get false.
  EXPECT_FALSE(TErreurStatut::EstErreur(nullptr));
  EXPECT_FALSE(TErreurStatut::EstARapporter(nullptr));
  // An empty message is replaced by a default text.
  EXPECT_EQ(TErreurStatut("", 0x04).Message, "Erreur globale");
}

// An error that reports its own destruction. It holds a reference to the caller's flag, so the
// flag has to outlive the error, which is why the test declares the flag before the tree.
class TErreurComptee : public TErreur {
 public:
  explicit TErreurComptee(bool& libere) : TErreur("détail du système"), libere_(libere) {}
  ~TErreurComptee() override { libere_ = true; }

 private:
  bool& libere_;
};

TEST(ErreurStatut, FromAnErrorTree) {
  // No exception gives no status, so the result can be returned as it is by a function for which
  // null means success.
  EXPECT_EQ(TErreurStatut::CreerDepuisException(nullptr, 0x04), nullptr);
  bool libere = false;
  auto arbre = std::make_unique<TErreur>("racine");
  arbre->Ajouter(std::make_unique<TErreurComptee>(libere));
  // The whole tree is handed over here. The flag raised by the child's destructor shows that the
  // tree is already destroyed when the call returns, and the zero Count further down that its
  // child was not moved under the status.
  const PErreurStatut s = TErreurStatut::CreerDepuisException(std::move(arbre), 0x04);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(libere);
  EXPECT_EQ(s->Message, ErreurStatut::TexteErreurDepuisSystemeBaseDeDonnees());
  EXPECT_EQ(s->Statut(), 0x04);
  EXPECT_EQ(s->Count(), 0);
  // A root made for a status is a status of the same flags.
  std::unique_ptr<TErreur> racine;
  TErreur::CreerDans(std::make_unique<TErreurStatut>("avertissement", 0x48), racine);
  // The cast gives null if the root were a plain TErreur, and the assertion then ends the test
  // before the pointer is used.
  auto* statut = dynamic_cast<TErreurStatut*>(racine.get());
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->Statut(), 0x48);
}

// ---------------------------------------------------------------- documents

std::vector<std::string> Lignes(const TCustomTraceur& t) {
  // Splits the trace kept in memory into lines without their terminators, so that tests can
  // compare whole lists. "a\r\nb\r\n" gives {"a", "b"}: the last terminator adds no empty line,
  // and an empty trace gives an empty list.
  std::vector<std::string> r;
  std::istringstream s(t.TexteMemoire());
  std::string l;
  while (std::getline(s, l)) {
    // The trace ends its lines with CR LF and getline removes just the LF. The test for an empty
    // line has to come first, because back() on an empty string is undefined.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

// One or more SERVICE elements, each with a required CODE and holding LIBELLE then HEURES in that
// order. SchemaFailures edits this text by searching for "xs:decimal" and for the opening tag of
// SERVICES, so both must stay spelled as they are.
constexpr const char* kSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="SERVICES">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="SERVICE" maxOccurs="unbounded">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="LIBELLE" type="xs:string"/>
              <xs:element name="HEURES" type="xs:decimal"/>
            </xs:sequence>
            <xs:attribute name="CODE" type="xs:string" use="required"/>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// Written in ISO-8859-15: "é" is the byte E9 and "€" the byte A4.
const std::string kValide =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
    "<SERVICES>\n"
    "  <SERVICE CODE=\"MATH\">\n"
    "    <LIBELLE>Math\xE9matiques \xA4</LIBELLE>\n"
    "    <HEURES>4.5</HEURES>\n"
    "  </SERVICE>\n"
    "</SERVICES>\n";

// Gives each test its own folder and tracer. The tracer is shared by all the loads of one test, so
// a test that compares the full trace depends on the earlier loads having written nothing to it.
class DocumentsXML : public testing::Test {
 protected:
  std::string Fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier_.fichier(nom);
    // Binary mode keeps the bytes and line ends exactly as given, which the encoding and line
    // number checks need. The unnamed stream is destroyed at the end of the statement, so the file
    // is flushed and closed before its path is returned.
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  // Loads a document that is expected to be well formed. It uses EXPECT because the ASSERT macros
  // need a function returning void, so after a failure the caller still receives the document and
  // goes on.
  PDocumentXML Charger(const std::string& chemin) {
    PDocumentXML d;
    EXPECT_EQ(TUtilitaireXML::CreerDocument(d), nullptr);
    PErreurStatut s = TUtilitaireXML::ChargerFichier(chemin, d, &traceur_);
    EXPECT_EQ(s, nullptr) << (s ? s->Message : "");
    return d;
  }

  DossierTemporaire dossier_;
  TCustomTraceur traceur_;
};

TEST_F(DocumentsXML, LoadsAValidDocument) {
  const PDocumentXML d = Charger(Fichier("services.xml", kValide));
  ASSERT_TRUE(d->Actif());
  EXPECT_EQ(d->Version(), "1.0");
  EXPECT_EQ(d->Encodage(), "ISO-8859-15");
  const TNoeudXML racine = d->ElementDocument();
  EXPECT_EQ(racine.Nom(), "SERVICES");
  const std::vector<TNoeudXML> services = racine.Enfants();
  ASSERT_EQ(services.size(), 1u);  // the blanks between elements are not nodes
  EXPECT_EQ(services[0].Attribut("CODE"), "MATH");
  // The euro sign is the byte A4 in the file and 80 here, so a reader that passed the bytes
  // through unchanged would fail on it, although "é" is E9 in both encodings.
  EXPECT_EQ(services[0].Enfants()[0].Texte(), "Mathématiques \x80");  // back in Windows-1252
  // Lines count from 1, the XML declaration being the first: SERVICES is on 2, SERVICE on 3,
  // LIBELLE on 4 and HEURES on 5.
  EXPECT_EQ(services[0].Enfants()[1].Ligne(), 5);
  // Two handles reached by different ways compare equal when they stand for the same node.
  EXPECT_EQ(services[0].Parent(), racine);
  EXPECT_TRUE(Lignes(traceur_).empty());
}

TEST_F(DocumentsXML, MissingFile) {
  PDocumentXML d;
  TUtilitaireXML::CreerDocument(d);
  const std::string absent = dossier_.fichier("absent.xml");
  const PErreurStatut s = TUtilitaireXML::ChargerFichier(absent, d, &traceur_);
  ASSERT_NE(s, nullptr);
  // 0x84 is an error meant for the user, who can name another file.
  EXPECT_EQ(s->Statut(), 0x84);
  EXPECT_EQ(s->Message, UtilitaireXML::TexteFichierIntrouvable(absent));
  // The trace gets two lines, the cause and then the failed initialisation, while the status
  // carries the cause alone.
  EXPECT_EQ(Lignes(traceur_),
            (std::vector<std::string>{UtilitaireXML::TexteFichierIntrouvable(absent),
                                      "L'initialisation du document a échoué"}));
  // Without a document, the parse options cannot be set.
  const PErreurStatut t =
      TUtilitaireXML::ChargerFichier(Fichier("a.xml", "<a/>"), nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  // 0x44 is an error to report but not one for the user, since here it is the calling code that
  // gave no document. The null tracer is accepted along the way.
  EXPECT_EQ(t->Statut(), 0x44);
  EXPECT_EQ(t->Message, "L'initialisation du document a échoué");
}

TEST_F(DocumentsXML, BadFilesGiveTheReasonAndTheLine) {
  struct Cas {
    const char* nom;
    std::string contenu;
    const char* raison;
    int ligne;
  };
  const std::vector<Cas> cas = {
      {"truncated in a tag", kValide.substr(0, kValide.find("<HEURES>") + 4),
       "le document s'arrête avant sa fin", 5},
      {"truncated in a text", kValide.substr(0, kValide.find("4.5") + 1),
       "le document s'arrête avant sa fin", 5},
      {"truncated between lines", kValide.substr(0, kValide.find("  </SERVICE>")),
       "le document s'arrête avant sa fin", 6},
      {"mismatched tags", "<a>\n<b>\n</a>\n",
       "la balise fermante ne correspond pas à la balise ouvrante", 3},
      {"empty", "", "le document est vide", 1},
      {"two roots", "<a/>\n<b/>\n", "du contenu suit la fin du document", 2},
      {"bytes outside UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xE9t\xE9</a>",
       "caractère non permis ou non conforme au codage du document", 2},
      {"control character", "<a>\x01</a>",
       "caractère non permis ou non conforme au codage du document", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new tracer for each case, because the exact number of lines is checked below.
    TCustomTraceur traceur;
    PDocumentXML d;
    TUtilitaireXML::CreerDocument(d);
    // The same file name serves for all the cases: opening the stream truncates the file, so
    // nothing remains of the previous, perhaps longer, content.
    const PErreurStatut s =
        TUtilitaireXML::ChargerFichier(Fichier("mauvais.xml", c.contenu), d, &traceur);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Statut(), 0x84);
    EXPECT_EQ(s->Message, UtilitaireXML::TexteErreurChargement(c.raison, c.ligne));
    const std::vector<std::string> lignes = Lignes(traceur);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "ErreurStatut ligne " + std::to_string(c.ligne));
    EXPECT_EQ(lignes[1], std::string("Raison ") + c.raison);
    // rfind with position 0 can match at the start only, so this tests a prefix. The code that
    // follows it is left unchecked.
    EXPECT_EQ(lignes[2].rfind("Code ", 0), 0u);
    // A failed load leaves the document inactive, so nothing of the part read before the error can
    // be used.
    EXPECT_FALSE(d->Actif());
  }
}

TEST_F(DocumentsXML, NothingExternalIsEverLoaded) {
  // The file really exists, next to the documents that name it, so a parser that resolved the
  // relative paths would find it and its text would show up in the checks below.
  const std::string secret = Fichier("secret.txt", "MOT DE PASSE");
  struct Cas {
    const char* nom;
    std::string contenu;
    int ligne;
  };
  const std::vector<Cas> cas = {
      {"external entity",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n<!ENTITY s SYSTEM \"file://" + secret +
           "\">\n]>\n<a>&s;</a>\n",
       3},
      {"external entity by relative path",
       "<!DOCTYPE a [<!ENTITY s SYSTEM \"secret.txt\">]><a>&s;</a>", 1},
      {"external parameter entity",
       "<!DOCTYPE a [\n<!ENTITY % p SYSTEM \"http://10.255.255.1/p.dtd\">\n%p;\n]>\n<a/>", 2},
      {"external DTD on the network",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"http://10.255.255.1/a.dtd\">\n<a/>", 2},
      {"external DTD on disk", "<!DOCTYPE a PUBLIC \"-//X//DTD X//FR\" \"secret.txt\"><a/>", 1},
      {"entity in an attribute", "<!DOCTYPE a [<!ENTITY s SYSTEM \"secret.txt\">]><a b=\"&s;\"/>",
       1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCustomTraceur traceur;
    PDocumentXML d;
    TUtilitaireXML::CreerDocument(d);
    // The steady clock is not affected by changes to the system time, so the measured duration can
    // be relied on.
    const auto debut = std::chrono::steady_clock::now();
    const PErreurStatut s =
        TUtilitaireXML::ChargerFichier(Fichier("externe.xml", c.contenu), d, &traceur);
    // An address that answers nothing would hold a parser that tried for a long while.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Statut(), 0x84);
    EXPECT_NE(s->Message.find("qui n'est jamais chargée"), std::string::npos)
        << s->Message << " | " << traceur.TexteMemoire();
    // The closing parenthesis makes the number exact: "(ligne 1" alone would also be found in
    // "(ligne 12)".
    EXPECT_NE(s->Message.find("(ligne " + std::to_string(c.ligne) + ")"), std::string::npos)
        << s->Message;
    // The text of the file must appear neither in the message nor in the trace, as an error report
    // could quote what was read.
    EXPECT_EQ(s->Message.find("MOT DE PASSE"), std::string::npos);
    EXPECT_EQ(traceur.TexteMemoire().find("MOT DE PASSE"), std::string::npos);
    EXPECT_FALSE(d->Actif());
  }
  // Entities declared inside the document are ordinary text.
  const PDocumentXML d = Charger(Fichier("interne.xml",
                                         "<!DOCTYPE a [<!ENTITY e \"\xC3\xA9"
                                         "cole\">]><a>&e; &amp; &#233;</a>"));
  // The three ways of writing a character are resolved. The document declares no encoding and is
  // therefore UTF-8, where C3 A9 is "é", and 233 is the code of the same letter. The literal is
  // cut after \xA9 because the "c" of "cole" would otherwise be taken as another hexadecimal
  // digit.
  EXPECT_EQ(d->ElementDocument().Texte(), "école & é") << traceur_.TexteMemoire();
}

TEST_F(DocumentsXML, ValidationAgainstASchema) {
  const std::string schema = Fichier("services.xsd", kSchema);
  const PDocumentXML d = Charger(Fichier("services.xml", kValide));
  EXPECT_EQ(TUtilitaireXML::ValiderParSchema(d, schema, &traceur_), nullptr);
  // The whole trace is this one line, so the load before it wrote nothing.
  EXPECT_EQ(Lignes(traceur_), (std::vector<std::string>{"Validé par le schéma : " + schema}));
  // A successful validation also records the schema in the document as its reference.
  EXPECT_EQ(d->ReferenceSchema(), schema);
  // Version and encoding are those the document was read with.
  EXPECT_EQ(d->Version(), "1.0");
  EXPECT_EQ(d->Encodage(), "ISO-8859-15");

  struct Cas {
    const char* nom;
    std::string avant, apres;
    const char* raison;
    int ligne;
  };
  // Each case turns kValide into a document that is still well formed but breaks one rule of the
  // schema. The line is that of the element at fault: 3 for the SERVICE without its CODE, 2 for
  // the root.
  const std::vector<Cas> cas = {
      {"unexpected element", "<HEURES>", "<INTRUS/><HEURES>",
       "l'élément « INTRUS » n'est pas attendu à cet endroit", 5},
      {"value of the wrong type", "4.5", "quatre", "la valeur de « HEURES » n'est pas permise", 5},
      {"required attribute missing", " CODE=\"MATH\"", "",
       "un attribut obligatoire manque à l'élément « SERVICE »", 3},
      {"undeclared root", "SERVICES>", "SERVICE_S>",
       "l'élément « SERVICE_S » n'est pas déclaré par le schéma", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string contenu = kValide;
    std::size_t p;
    // Only the root's name is replaced everywhere, since its opening and closing tags must keep
    // matching for the document to load. That loop ends because "SERVICE_S>" no longer contains
    // "SERVICES>". The other cases must stop after one replacement: "<INTRUS/><HEURES>" still
    // contains "<HEURES>", so the search would find it for ever.
    while ((p = contenu.find(c.avant)) != std::string::npos) {
      contenu.replace(p, c.avant.size(), c.apres);
      if (c.avant != "SERVICES>") break;
    }
    TCustomTraceur traceur;
    // Loading checks the form and not the schema, so these documents are expected to load without
    // error.
    const PDocumentXML e = Charger(Fichier("invalide.xml", contenu));
    const PErreurStatut s = TUtilitaireXML::ValiderParSchema(e, schema, &traceur);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Statut(), 0x84);
    EXPECT_EQ(s->Message, UtilitaireXML::TexteErreurValidation(c.raison, c.ligne));
    const std::vector<std::string> lignes = Lignes(traceur);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "Erreur ligne " + std::to_string(c.ligne));
    EXPECT_EQ(lignes[1], std::string("Raison ") + c.raison);
  }
}

TEST_F(DocumentsXML, SchemaFailures) {
  const PDocumentXML d = Charger(Fichier("services.xml", kValide));
  // Missing schema: one line traced.
  const std::string absent = dossier_.fichier("absent.xsd");
  PErreurStatut s = TUtilitaireXML::ValiderParSchema(d, absent, &traceur_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Statut(), 0x84);
  // One line here, where ChargerFichier traces two for a missing file.
  EXPECT_EQ(Lignes(traceur_),
            (std::vector<std::string>{UtilitaireXML::TexteFichierIntrouvable(absent)}));
  // A schema that is not one: the program's failure, to report.
  s = TUtilitaireXML::ValiderParSchema(
      d,
      Fichier("casse.xsd",
              "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>"),
      nullptr);
  ASSERT_NE(s, nullptr);
  // The schema is found but cannot be used, as its element has neither a name nor a reference.
  // This is 0x44, to report, whereas the missing schema above is 0x84, for the user.
  EXPECT_EQ(s->Statut(), 0x44);
  // A schema that imports from the network is not fetched.
  const std::string distant =
      Fichier("distant.xsd",
              "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
              "<xs:include schemaLocation=\"http://10.255.255.1/autre.xsd\"/>"
              "<xs:element name=\"SERVICES\"/></xs:schema>");
  const auto debut = std::chrono::steady_clock::now();
  s = TUtilitaireXML::ValiderParSchema(d, distant, nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
  // A schema split over local files is read whole.
  Fichier("types.xsd",
          "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
          "<xs:simpleType name=\"Heures\"><xs:restriction "
          "base=\"xs:decimal\"/></xs:simpleType></xs:schema>");
  std::string compose = kSchema;
  // The 10 is the length of "xs:decimal". The type named instead is declared in types.xsd alone,
  // so the validation can succeed only if that file is really read.
  compose.replace(compose.find("xs:decimal"), 10, "Heures");
  // A replacement of zero characters is an insertion. The include goes before the first element
  // because XML Schema wants includes ahead of the declarations, and its relative path is resolved
  // next to compose.xsd, in the same folder.
  compose.replace(compose.find("<xs:element name=\"SERVICES\">"), 0,
                  "<xs:include schemaLocation=\"types.xsd\"/>\n  ");
  EXPECT_EQ(TUtilitaireXML::ValiderParSchema(d, Fichier("compose.xsd", compose), nullptr), nullptr);
}

TEST_F(DocumentsXML, SchemaReference) {
  // Counts the occurrences of a pattern. The search starts again one character after each match,
  // so overlapping ones would count too.
  const auto nombre = [](const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
      ++n;
    return n;
  };
  const PDocumentXML d = Charger(Fichier("a.xml", "<a/>"));
  EXPECT_EQ(TUtilitaireXML::AjouterSchema(d, "un.xsd"), nullptr);
  EXPECT_EQ(d->ReferenceSchema(), "un.xsd");
  // Adding the same schema twice must not repeat the attribute, which would make the document
  // malformed.
  EXPECT_EQ(TUtilitaireXML::AjouterSchema(d, "un.xsd"), nullptr);
  EXPECT_EQ(nombre(d->EnTexte(), "noNamespaceSchemaLocation"), 1u);
  // Another schema replaces the reference and leaves a single one, with the namespace still
  // declared once.
  EXPECT_EQ(TUtilitaireXML::AjouterSchema(d, "deux.xsd"), nullptr);
  EXPECT_EQ(d->ReferenceSchema(), "deux.xsd");
  EXPECT_EQ(nombre(d->EnTexte(), "noNamespaceSchemaLocation"), 1u);
  EXPECT_EQ(nombre(d->EnTexte(), "xmlns:xsi"), 1u);
  // A document that already declares the namespace under its own prefix keeps it.
  const PDocumentXML e =
      Charger(Fichier("b.xml", "<b xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"/>"));
  EXPECT_EQ(TUtilitaireXML::AjouterSchema(e, "un.xsd"), nullptr);
  // The attribute takes the prefix "i" already bound to the namespace, instead of declaring "xsi"
  // beside it.
  EXPECT_NE(e->EnTexte().find("i:noNamespaceSchemaLocation=\"un.xsd\""), std::string::npos)
      << e->EnTexte();
  // No document element.
  PDocumentXML vide;
  TUtilitaireXML::CreerDocument(vide);
  // There is no root to carry the reference, and this comes back as a status to report, not as an
  // exception.
  const PErreurStatut s = TUtilitaireXML::AjouterSchema(vide, "un.xsd");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "Statut dans l'ajout du schema : EXMLDocError");
  EXPECT_EQ(s->Statut(), 0x44);
}

TEST_F(DocumentsXML, BuildSaveAndReadBack) {
  PDocumentXML d;
  ASSERT_EQ(TUtilitaireXML::CreerDocument(d), nullptr);
  TNoeudXML racine;
  // This call returns no status: it hands the root back through its last argument and signals a
  // bad name or encoding by throwing, as the end of this test shows. The calls that add nodes
  // return a status instead.
  TUtilitaireXML::InitialiserDocument(d, "SERVICES", "1.0", "ISO-8859-15", racine);
  TNoeudXML service;
  ASSERT_EQ(TUtilitaireXML::AjouterNoeud(racine, "SERVICE", service), nullptr);
  EXPECT_EQ(TUtilitaireXML::AjouterAttribut(service, "CODE", "FR\"1"), nullptr);
  // The value holds the characters that XML must escape and the Windows-1252 euro sign, whose byte
  // changes in ISO-8859-15. Reading it back equal proves that both conversions undo each other
  // through the file.
  EXPECT_EQ(TUtilitaireXML::AjouterElement(service, "LIBELLE", "Élève & <Cie> \x80"), nullptr);
  EXPECT_EQ(TUtilitaireXML::AjouterElement(service, "HEURES", "3"), nullptr);
  const std::string chemin = dossier_.fichier("construit.xml");
  ASSERT_TRUE(d->Enregistrer(chemin));
  EXPECT_NE(d->EnTexte().find("encoding=\"ISO-8859-15\""), std::string::npos);

  const PDocumentXML lu = Charger(chemin);
  EXPECT_EQ(lu->Encodage(), "ISO-8859-15");
  const TNoeudXML s = lu->ElementDocument().Enfants().at(0);
  EXPECT_EQ(s.Attribut("CODE"), "FR\"1");
  EXPECT_EQ(s.Enfants().at(0).Texte(), "Élève & <Cie> \x80");
  // The built document satisfies the schema because CODE was set and LIBELLE was added before
  // HEURES; the other order would be refused.
  EXPECT_EQ(TUtilitaireXML::ValiderParSchema(lu, Fichier("services.xsd", kSchema), nullptr),
            nullptr);

  // Names that are not XML names, or no node to add to.
  TNoeudXML rien;
  // The lambda is called at once, so that the list can be filled step by step and still be const.
  const std::vector<std::pair<PErreurStatut, std::string>> echecs = [&] {
    std::vector<std::pair<PErreurStatut, std::string>> r;
    TNoeudXML n;
    r.emplace_back(TUtilitaireXML::AjouterNoeud(racine, "deux mots", n),
                   "L'ajout du noeud deux mots à échoué");
    r.emplace_back(TUtilitaireXML::AjouterNoeud(rien, "A", n), "L'ajout du noeud A à échoué");
    r.emplace_back(TUtilitaireXML::AjouterElement(racine, "1A", "v"),
                   "L'ajout de l'element 1A à échoué");
    r.emplace_back(TUtilitaireXML::AjouterAttribut(racine, "a b", "v"),
                   "L'ajout de l'attribut a b à échoué");
    // An empty handle has an empty name, hence the two spaces in a row in the message.
    r.emplace_back(TUtilitaireXML::SupprimerElement(rien), "La suppression de l'element  à échoué");
    return r;
  }();
  for (const auto& [statut, message] : echecs) {
    ASSERT_NE(statut, nullptr) << message;
    EXPECT_EQ(statut->Message, message);
    EXPECT_EQ(statut->Statut(), 0x44);
  }
  EXPECT_THROW(TUtilitaireXML::InitialiserDocument(d, "a b", "1.0", "UTF-8", racine), EZem);
  EXPECT_THROW(TUtilitaireXML::InitialiserDocument(d, "a", "1.0", "PAS-UN-CODAGE", racine), EZem);
}

TEST_F(DocumentsXML, CountAttributesAndReadThem) {
  const PDocumentXML d = Charger(Fichier("a.xml", "<A x=\"1\">\n  <B>texte</B>\n  <C/>\n</A>"));
  std::int32_t compteur = 0;
  TUtilitaireXML::CompterNoeuds(d->ElementDocument(), compteur);
  // A counts its attribute x and its children B and C, which makes 3. The root itself is not
  // counted, nor are the text that is all B holds and the blanks between the elements.
  EXPECT_EQ(compteur, 3);
  // Starting from 10 shows that the count is added to the variable and does not reset it, so a
  // caller must set it to zero for a plain total.
  compteur = 10;
  const PDocumentXML e =
      Charger(Fichier("b.xml", "<A><B y=\"2\" z=\"3\"><C>t</C><D><E/>u</D></B><!-- note --></A>"));
  TUtilitaireXML::CompterNoeuds(e->ElementDocument(), compteur);
  // A: B and the comment (2); B: 2 attributes, C and D (4); C: text only (0); D: E and a text (2).
  EXPECT_EQ(compteur, 10 + 2 + 4 + 2);

  // The starting value shows that a missing attribute empties the variable and does not leave the
  // old content in place.
  std::string valeur = "avant";
  TUtilitaireXML::LireAttribut(d->ElementDocument(), "absent", valeur);
  EXPECT_EQ(valeur, "");
  TUtilitaireXML::LireAttribut(d->ElementDocument(), "x", valeur);
  EXPECT_EQ(valeur, "1");
}

TEST_F(DocumentsXML, RemovedAndStaleNodes) {
  const PDocumentXML d = Charger(Fichier("a.xml", "<A><B><C/></B><D/></A>"));
  // Both handles are taken before the removal, to follow a removed node and one of its
  // descendants.
  const TNoeudXML b = d->ElementDocument().Enfants().at(0);
  const TNoeudXML c = b.Enfants().at(0);
  EXPECT_EQ(TUtilitaireXML::SupprimerElement(b), nullptr);
  EXPECT_EQ(d->ElementDocument().Enfants().size(), 1u);
  // The removed nodes can still be read by whoever holds them.
  EXPECT_EQ(b.Nom(), "B");
  // The removal detaches B with all that is below it, so C keeps its parent.
  EXPECT_EQ(c.Parent(), b);
  EXPECT_NE(TUtilitaireXML::SupprimerElement(b), nullptr);  // it has no parent any more
  // Loading the document again leaves old handles on nothing.
  ASSERT_EQ(TUtilitaireXML::ChargerFichier(Fichier("e.xml", "<E/>"), d, nullptr), nullptr);
  // A stale handle tests false and its name reads as empty, so a holder can check it before use
  // and reading the name does not fail.
  EXPECT_FALSE(c);
  EXPECT_EQ(c.Nom(), "");
  EXPECT_EQ(d->ElementDocument().Nom(), "E");
}

TEST(UtilitaireXML, TraceAndFileCheck) {
  // Tracing without a tracer does nothing, which lets the other methods pass on the pointer they
  // received without testing it.
  TUtilitaireXML::Tracer("rien", nullptr);
  TCustomTraceur t;
  TUtilitaireXML::Tracer("une ligne", &t);
  // The line end added is CR LF, the one that Lignes takes off again.
  EXPECT_EQ(t.TexteMemoire(), "une ligne\r\n");
  DossierTemporaire d;
  EXPECT_NE(TUtilitaireXML::VerifierFichier(FIO::DepuisChemin(d.chemin())),
            nullptr);  // a folder is no file
  // A path at which no file was created is refused as well, null being the answer for a usable
  // file.
  EXPECT_NE(TUtilitaireXML::VerifierFichier(d.fichier("x")), nullptr);
}

}  // namespace
}  // namespace zem
