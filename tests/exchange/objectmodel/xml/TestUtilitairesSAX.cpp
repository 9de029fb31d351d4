// The SAX layer: events as the handlers receive them, the node count, the
// fatal error kept, the registry of readers, and documents that try to make
// the parser read a file or expand text.

#include <gtest/gtest.h>
#include <libxml/parserInternals.h>

#include <fstream>
#include <string>
#include <vector>

#include "exchange/objectmodel/xml/UtilitairesSAX.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

// Writes every event it receives as a line.
class TEnregistreur : public TTraitementSax {
 public:
  // Records the mapping as its own line, so that its place shows: before the start of the element
  // that declares it, and its end after that element's end.
  void startPrefixMapping(const std::string& p, const std::string& uri) override {
    Lignes.push_back("prefixe " + p + "=" + uri);
  }
  void endPrefixMapping(const std::string& p) override { Lignes.push_back("fin prefixe " + p); }
  void startElement(const std::string& uri, const std::string& nom, const std::string& qnom,
                    const TAttributsSax& a) override {
    // The base class keeps Profondeur, so it is called first and the line shows the depth with
    // this element counted: 1 for the root.
    TTraitementSax::startElement(uri, nom, qnom, a);
    // The namespace and local name are added only for an element that has a namespace, which keeps
    // the plain cases short.
    std::string l = "<" + qnom + (uri.empty() ? "" : " {" + uri + "}" + nom);
    for (int i = 0; i < a.Nombre(); ++i) l += " " + a.NomLocal(i) + "=[" + a.Valeur(i) + "]";
    Lignes.push_back(l + "> " + std::to_string(Profondeur));
  }
  void endElement(const std::string& uri, const std::string& nom,
                  const std::string& qnom) override {
    // Called before the line is written, so the depth no longer counts the closed element: the
    // root's end shows 0.
    TTraitementSax::endElement(uri, nom, qnom);
    Lignes.push_back("</" + qnom + "> " + std::to_string(Profondeur));
  }
  // One line per call and no joining, so the expected texts also fix how a text is cut into
  // pieces.
  void characters(const std::string& t) override { Lignes.push_back("[" + t + "]"); }
  void processingInstruction(const std::string& c, const std::string& d) override {
    Lignes.push_back("?" + c + " " + d);
  }
  void skippedEntity(const std::string& nom) override { Lignes.push_back("&" + nom); }

  std::string Texte() const {
    std::string t;
    for (const auto& l : Lignes) t += l + "\n";
    return t;
  }
  std::vector<std::string> Lignes;
};

// Asks for the reader by the vendor name the program uses. A failure shows the message
// CreerLecteur gave.
PLecteurSax Lecteur() {
  std::string erreur;
  PLecteurSax lecteur;
  TUtilitairesSAX::CreerLecteur("MSXML", erreur, lecteur);
  EXPECT_TRUE(lecteur) << erreur;
  return lecteur;
}

// The temporary stream closes at the end of the statement, so the parser finds the file complete.
void Ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

struct TResultat {
  std::string Evenements;
  bool Fatale = false;  // raised ESAXParseException
  std::string Message;  // the error handler's last fatal error
};

// Parses the bytes with both handlers set. The handlers are passed by address, so they must live
// until the parse is over.
TResultat Lire(const std::string& octets) {
  PLecteurSax lecteur = Lecteur();
  TEnregistreur enregistreur;
  TGestionnaireErreurSax erreurs;
  lecteur->DefinirTraitement(&enregistreur);
  lecteur->DefinirGestionnaireErreur(&erreurs);
  TResultat r;
  try {
    lecteur->AnalyserOctets(octets);
  } catch (const ESAXParseException&) {
    r.Fatale = true;
  }
  // Taken after a failure too, so the tests can look at what was delivered before the error.
  r.Evenements = enregistreur.Texte();
  if (erreurs.DerniereErreur) r.Message = erreurs.DerniereErreur->what();
  // Both signs of a fatal error must agree: the exception is raised exactly when the handler has
  // kept an error.
  EXPECT_EQ(r.Fatale, erreurs.DerniereErreur != nullptr) << octets;
  return r;
}

TEST(UtilitairesSAX, EventsReachTheHandlerAsTheFileGivesThem) {
  struct Cas {
    const char* xml;
    // Texts arrive in Windows-1252 whatever the file's encoding: the euro sign is E2 82 AC in
    // UTF-8 and A4 in ISO-8859-15, and 80 in both results. CDATA comes as plain text with its
    // markup characters. A namespaced element shows its URI and local name, and its attribute
    // appears under its local name.
    const char* evenements;
  } cas[] = {
      {"<a x='1' y=\"deux\"/>", "<a x=[1] y=[deux]> 1\n</a> 0\n"},
      {"<a><b>t</b><b/></a>", "<a> 1\n<b> 2\n[t]\n</b> 1\n<b> 2\n</b> 1\n</a> 0\n"},
      // References of attributes are read back, those of text come as chunks.
      {"<a v='x &amp; y &#38; &lt;z&gt;'>A &amp; B</a>",
       "<a v=[x & y & <z>]> 1\n[A ]\n[&]\n[ B]\n</a> 0\n"},
      {"<a><![CDATA[<b>]]></a>", "<a> 1\n[<b>]\n</a> 0\n"},
      {"<?xml version='1.0' encoding='UTF-8'?><a>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC</a>",
       "<a> 1\n[\xE9t\xE9 \x80]\n</a> 0\n"},
      {"<?xml version='1.0' encoding='ISO-8859-15'?><a>\xA4</a>", "<a> 1\n[\x80]\n</a> 0\n"},
      {"<p:a xmlns:p='urn:z' p:v='1'><?pi donnees?></p:a>",
       "prefixe p=urn:z\n<p:a {urn:z}a v=[1]> 1\n?pi donnees\n</p:a> 0\nfin prefixe p\n"},
  };
  for (const auto& c : cas) {
    TResultat r = Lire(c.xml);
    EXPECT_FALSE(r.Fatale) << c.xml << " " << r.Message;
    EXPECT_EQ(r.Evenements, c.evenements) << c.xml;
  }
}

TEST(UtilitairesSAX, TheCounterAddsOnePerElementAndOnePerAttribute) {
  struct Cas {
    std::string xml;
    // For the first row, one element and two attributes make 3; for the second, a, b, c and z make
    // 4, and the text adds nothing.
    int total;
  } cas[] = {
      {"<a x='1' y='2'/>", 3},
      {"<a><b/><c z='1'>t</c></a>", 4},
  };
  for (const auto& c : cas) {
    PLecteurSax lecteur = Lecteur();
    TCompteurNoeuds compteur;
    lecteur->DefinirTraitement(&compteur);
    lecteur->AnalyserOctets(c.xml);
    EXPECT_EQ(compteur.Total, c.total) << c.xml;
    // Back to 0 once the root is closed, so starts and ends balance.
    EXPECT_EQ(compteur.Profondeur, 0);
  }
}

TEST(UtilitairesSAX, AFileIsReadInChunksWhateverItsSize) {
  // Far beyond one chunk, with an element whose text crosses chunk boundaries.
  tests::DossierTemporaire dossier;
  std::string xml = "<racine>";
  for (int i = 0; i < 20000; ++i) xml += "<e n='" + std::to_string(i) + "'/>";
  // One text of 200000 characters, which may reach the handler in many pieces.
  std::string long_(200000, 'x');
  xml += "<t>" + long_ + "</t></racine>";
  Ecrire(dossier.fichier("gros.xml"), xml);
  PLecteurSax lecteur = Lecteur();
  TCompteurNoeuds compteur;
  lecteur->DefinirTraitement(&compteur);
  lecteur->Analyser(dossier.fichier("gros.xml"));
  // One for racine, two for each of the 20000 elements with their attribute, one for t: 40002.
  EXPECT_EQ(compteur.Total, 1 + 2 * 20000 + 1);

  struct TTexte : TTraitementSax {
    // Must append: one element's text can come in several calls, and an assignment would keep only
    // the last piece.
    void characters(const std::string& t) override { Texte += t; }
    std::string Texte;
  } texte;
  // The same reader is given another handler and parses the file again, so a finished parse must
  // leave nothing behind that disturbs the next.
  lecteur->DefinirTraitement(&texte);
  lecteur->Analyser(dossier.fichier("gros.xml"));
  EXPECT_EQ(texte.Texte, long_);
}

TEST(UtilitairesSAX, AFatalErrorIsKeptWithItsPlaceAndRaised) {
  struct Cas {
    const char* xml;
    // In the first row the wrong closing tag is on the second line, hence "Ligne 2". The empty
    // document only has to mention a line, without a fixed number.
    const char* extrait;  // part of the kept message
  } cas[] = {
      {"<a>\n<b></a>", "Ligne 2"},     {"", "Ligne"},        {"<a>", "Ligne 1"},
      {"<a x='1' x='2'/>", "Ligne 1"}, {"texte", "Ligne 1"},
  };
  for (const auto& c : cas) {
    TResultat r = Lire(c.xml);
    EXPECT_TRUE(r.Fatale) << c.xml;
    EXPECT_NE(r.Message.find(c.extrait), std::string::npos) << c.xml << ": " << r.Message;
  }

  // A file that does not exist, or no name at all.
  for (const std::string& nom : {std::string("/nulle/part/absent.xml"), std::string()}) {
    PLecteurSax lecteur = Lecteur();
    TGestionnaireErreurSax erreurs;
    lecteur->DefinirGestionnaireErreur(&erreurs);
    EXPECT_THROW(lecteur->Analyser(nom), ESAXParseException);
    ASSERT_TRUE(erreurs.DerniereErreur);
    EXPECT_EQ(std::string(erreurs.DerniereErreur->what()),
              "Le fichier " + nom + " ne peut pas être lu");
  }
}

TEST(UtilitairesSAX, AnExceptionOfAHandlerStopsTheParseAndPassesOn) {
  struct TLeve : TTraitementSax {
    void startElement(const std::string& u, const std::string& n, const std::string& q,
                      const TAttributsSax& a) override {
      TTraitementSax::startElement(u, n, q, a);
      ++Vus;
      // Raised after the count, so the element that raises is included in Vus.
      if (n == "b") throw EConvertError("arrêt");
    }
    int Vus = 0;
  } leve;
  PLecteurSax lecteur = Lecteur();
  lecteur->DefinirTraitement(&leve);
  // The handler's own type must come out, not an ESAXParseException.
  EXPECT_THROW(lecteur->AnalyserOctets("<a><b/><c/><d/></a>"), EConvertError);
  // The elements a and b were seen; c and d, which follow the exception, were not.
  EXPECT_EQ(leve.Vus, 2);
}

TEST(UtilitairesSAX, WithoutAReaderRegisteredTheReaderIsNotInstalled) {
  std::string erreur;
  PLecteurSax lecteur;
  TUtilitairesSAX::CreerLecteur("MSXML", erreur, lecteur);
  EXPECT_TRUE(lecteur);
  EXPECT_EQ(UtilitairesSAX::DescriptionVendeurParDefaut(), "libxml2");

  TUtilitairesSAX::CreerLecteur("MSXML60", erreur, lecteur);
  // lecteur still held the reader of the first call, so a failed request must also empty it.
  EXPECT_FALSE(lecteur);
  EXPECT_EQ(erreur, "MSXML60 n'est pas installé");

  // Empties the registry for the whole process. The checks up to Initialiser are EXPECTs, which go
  // on after a failure, so the registry is filled again in any case.
  UtilitairesSAX::Finaliser();
  // Cleared so that the message checked below can only come from the next call.
  erreur.clear();
  TUtilitairesSAX::CreerLecteur("MSXML", erreur, lecteur);
  EXPECT_FALSE(lecteur);
  EXPECT_EQ(erreur, "MSXML n'est pas installé");
  UtilitairesSAX::Initialiser();
  TUtilitairesSAX::CreerLecteur("MSXML", erreur, lecteur);
  EXPECT_TRUE(lecteur);
}

// Documents that would have the parser read a file of the machine or
// expand text without bound: nothing named is read, nothing declared is
// substituted, and what cannot be read without it is reported corrupted.
std::vector<std::string> Demandes;

// Stands in for libxml2's loader: notes the address asked for and returns null, so that nothing is
// loaded even if the parser asks. A null address is noted as an empty string.
xmlParserInputPtr Enregistrer(const char* url, const char*, xmlParserCtxtPtr) {
  Demandes.push_back(url ? url : "");
  return nullptr;
}

TEST(UtilitairesSAX, DeclarationsNeverMakeTheParserReadOrExpand) {
  // Whatever libxml2 would load goes through its loader of external resources.
  xmlExternalEntityLoader ancien = xmlGetExternalEntityLoader();
  // The loader is global to libxml2. The old one is kept to be put back at the end, and the checks
  // in between are EXPECTs, so that line is reached.
  xmlSetExternalEntityLoader(&Enregistrer);
  Demandes.clear();
  tests::DossierTemporaire dossier;
  const std::string secret = dossier.fichier("secret.txt");
  const std::string dtd = dossier.fichier("externe.dtd");
  Ecrire(secret, "FUITE");
  // Declares the entity s used by the documents below: if this file were read, &s; would become
  // FUITE in the events.
  Ecrire(dtd, "<!ENTITY s 'FUITE'><!ENTITY % p SYSTEM 'file://" + secret + "'>");
  std::string rire = "<!ENTITY l0 'ha'>";
  for (int i = 1; i <= 9; ++i) {
    rire += "<!ENTITY l" + std::to_string(i) + " '";
    // Ten references to the level below, so each level is ten times longer. Fully expanded, l9
    // would be "ha" repeated 10^9 times, about two billion characters from a short document.
    for (int j = 0; j < 10; ++j) rire += "&l" + std::to_string(i - 1) + ";";
    rire += "'>";
  }
  struct Cas {
    std::string nom;
    std::string xml;
    // False for a reference that only an unread external DTD could declare: the parse goes on and
    // reports the entity as skipped. True for the rows that use an entity declared inside the
    // document, or pull in an external parameter entity.
    bool fatale;
  } cas[] = {
      {"DTD externe", "<!DOCTYPE r SYSTEM 'file://" + dtd + "'><r>a&s;b</r>", false},
      {"DTD sur le réseau", "<!DOCTYPE r SYSTEM 'http://127.0.0.1:9/x.dtd'><r>a&s;b</r>", false},
      {"entité file://", "<!DOCTYPE r [<!ENTITY x SYSTEM 'file://" + secret + "'>]><r>a&x;b</r>",
       true},
      {"entité paramètre externe",
       "<!DOCTYPE r [<!ENTITY % e SYSTEM 'file://" + dtd + "'> %e;]><r>a&s;b</r>", true},
      {"entité dans un attribut",
       "<!DOCTYPE r [<!ENTITY x SYSTEM 'file://" + secret + "'>]><r v='&x;'/>", true},
      {"milliard de rires", "<!DOCTYPE r [" + rire + "]><r>&l9;</r>", true},
      {"entité interne", "<!DOCTYPE r [<!ENTITY i 'FUITE'>]><r>a&i;b</r>", true},
  };
  for (const auto& c : cas) {
    TResultat r = Lire(c.xml);
    EXPECT_EQ(r.Evenements.find("FUITE"), std::string::npos) << c.nom << "\n" << r.Evenements;
    // Two "ha" in a row could only come from expanding at least one level above l0.
    EXPECT_EQ(r.Evenements.find("haha"), std::string::npos) << c.nom;
    // A bound on the events as a whole, which also catches growth in a form the searches above do
    // not look for.
    EXPECT_LT(r.Evenements.size(), 200u) << c.nom;
    EXPECT_EQ(r.Fatale, c.fatale) << c.nom << " " << r.Message;
    if (!c.fatale) {
      // The skipped entity is reported by name at its place, between the text before it and the
      // text after it.
      EXPECT_NE(r.Evenements.find("[a]\n&s\n[b]"), std::string::npos) << c.nom << "\n"
                                                                      << r.Evenements;
    }
  }
  // Done before the last check, so the other tests get the usual loader back.
  xmlSetExternalEntityLoader(ancien);
  // The streamed front() is evaluated only when the check fails, that is when the list has an
  // element.
  EXPECT_TRUE(Demandes.empty()) << Demandes.front();
}

}  // namespace
}  // namespace zem
