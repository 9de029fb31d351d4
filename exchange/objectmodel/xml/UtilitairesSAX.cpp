/*
 * Turns XML, from a file or from memory, into SAX events by driving libxml2's push parser. A
 * reader is obtained through the vendor registry, which Initialiser must fill first. Analyser and
 * AnalyserOctets each wrap their input in a callback that supplies chunks and hand it to a fresh
 * TAnalyse. Its static callbacks find that object again through libxml2's user data, convert the
 * text to Windows-1252 and call the reader's current handler. Handler exceptions and fatal errors
 * are stored during the parse and thrown once the parser context is freed.
 */
#include "exchange/objectmodel/xml/UtilitairesSAX.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstdio>
#include <exception>
#include <map>

#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"

namespace zem {

namespace UtilitairesSAX {

namespace {

// The placeholders must agree in order and type with the arguments given to TraduireFormat: for a
// parse error the line, the column, then the message.
const Traduction::TTexte Textes[] = {
    {"UtilitairesSAX_RS_SAXVENDORNONINSTALLE", "%s n'est pas installé"},
    {"UtilitairesSAXErreurAnalyse", "Ligne %d, colonne %d : %s"},
    {"UtilitairesSAXFichierIllisible", "Le fichier %s ne peut pas être lu"},
    {"UtilitairesSAXMalForme", "Le document XML est mal formé"},
};

// The vendors are borrowed pointers, so each must be retired before it is destroyed. std::less<>
// allows a lookup by string_view without building a string.
struct TRegistre {
  std::map<std::string, TVendeurSax*, std::less<>> vendeurs;
  std::string parDefaut;
};

// A function-local static is built on first use, so registering a vendor does not depend on the
// order in which globals are initialised.
TRegistre& Registre() {
  static TRegistre registre;
  return registre;
}

std::unique_ptr<TEnregistrementVendeursMsXml>& Enregistrement() {
  static std::unique_ptr<TEnregistrementVendeursMsXml> instance;
  return instance;
}

}  // namespace

void EnregistrerVendeur(TVendeurSax* vendeur) {
  // A second vendor with the same description replaces the first.
  Registre().vendeurs[vendeur->Description()] = vendeur;
}

void RetirerVendeur(TVendeurSax* vendeur) {
  auto& vendeurs = Registre().vendeurs;
  auto it = vendeurs.find(vendeur->Description());
  // Comparing the pointer keeps a vendor that was replaced under its description from removing its
  // successor.
  if (it != vendeurs.end() && it->second == vendeur) vendeurs.erase(it);
}

TVendeurSax* TrouverVendeur(std::string_view description) {
  auto& vendeurs = Registre().vendeurs;
  auto it = vendeurs.find(description);
  if (it == vendeurs.end())
    throw ESAXException("Vendeur SAX inconnu : " + std::string(description));
  return it->second;
}

const std::string& DescriptionVendeurParDefaut() { return Registre().parDefaut; }

void DefinirDescriptionVendeurParDefaut(std::string_view description) {
  Registre().parDefaut = std::string(description);
}

std::string TexteVendeurNonInstalle(std::string_view vendeur) {
  return Traduction::TraduireFormat("UtilitairesSAX_RS_SAXVENDORNONINSTALLE", std::string(vendeur));
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The new registration is built before the previous one, if any, is destroyed. The old one then
  // finds another vendor under its description and leaves it in place.
  Enregistrement() = std::make_unique<TEnregistrementVendeursMsXml>();
}

void Finaliser() {
  // The reset retires the vendor through the destructor. The default must be cleared as well,
  // because the next registration sets it only when it is empty.
  Enregistrement().reset();
  Registre().parDefaut.clear();
}

}  // namespace UtilitairesSAX

ESAXParseException::ESAXParseException(const std::string& message, long ligne, long colonne)
    : ESAXException(message), ligne_(ligne), colonne_(colonne) {}

// ---------------------------------------------------------------------------

const TAttributsSax::TAttribut& TAttributsSax::Attribut(int indice) const {
  // With two attributes, indexes 0 and 1 pass; with none, every index raises. The check comes
  // before the cast, which would turn a negative index into a huge one.
  if (indice < 0 || indice >= Nombre())
    throw EListError("Indice de liste hors limites (" + std::to_string(indice) + ")");
  return attributs_[static_cast<std::size_t>(indice)];
}

const std::string& TAttributsSax::NomLocal(int indice) const { return Attribut(indice).NomLocal; }
const std::string& TAttributsSax::NomQualifie(int indice) const {
  return Attribut(indice).NomQualifie;
}
const std::string& TAttributsSax::Valeur(int indice) const { return Attribut(indice).Valeur; }

void TTraitementSax::startPrefixMapping(const std::string&, const std::string&) {}
void TTraitementSax::endPrefixMapping(const std::string&) {}
void TTraitementSax::startElement(const std::string&, const std::string&, const std::string&,
                                  const TAttributsSax&) {
  // For a root holding one child the depth goes 1, 2, 1, 0. The count belongs to the handler
  // object, so one installed in the middle of a document starts from its own value, not from the
  // parser's depth.
  ++Profondeur;
}
void TTraitementSax::endElement(const std::string&, const std::string&, const std::string&) {
  --Profondeur;
}
void TTraitementSax::characters(const std::string&) {}
void TTraitementSax::ignorableWhitespace(const std::string&) {}
void TTraitementSax::processingInstruction(const std::string&, const std::string&) {}
void TTraitementSax::skippedEntity(const std::string&) {}

void TGestionnaireErreurSax::warning(const ESAXParseException&) {}
void TGestionnaireErreurSax::error(const ESAXParseException&) {}
void TGestionnaireErreurSax::fatalError(const ESAXParseException& erreur) {
  // A copy is kept, since the reference is only good for the call; a later fatal error replaces
  // it.
  DerniereErreur = std::make_unique<ESAXParseException>(erreur);
}

void TCompteurNoeuds::startElement(const std::string& uri, const std::string& nomLocal,
                                   const std::string& nomQualifie, const TAttributsSax& attributs) {
  TTraitementSax::startElement(uri, nomLocal, nomQualifie, attributs);
  // The 1 is the element itself: a root with two attributes and one bare child gives 3 + 1 = 4.
  // Namespace declarations arrive separately and are not counted. Total is not reset here, so a
  // second pass with the same object adds to the first.
  Total += attributs.Nombre() + 1;
}

// ---------------------------------------------------------------------------
// The libxml2 reader.

namespace {

// libxml2 passes null for an absent prefix or URI, which becomes an empty string.
std::string Ansi(const xmlChar* texte) {
  return texte ? PagesDeCode::Utf8VersAnsi(reinterpret_cast<const char*>(texte)) : std::string();
}

// The length is needed because libxml2 does not end character data with a zero byte.
std::string Ansi(const xmlChar* texte, int longueur) {
  if (!texte || longueur <= 0) return {};
  return PagesDeCode::Utf8VersAnsi(
      std::string_view(reinterpret_cast<const char*>(texte), static_cast<std::size_t>(longueur)));
}

// Prefix "x" and local name "route" give "x:route"; without a prefix the local name stands alone.
std::string NomQualifie(const xmlChar* prefixe, const xmlChar* nomLocal) {
  std::string nom = Ansi(nomLocal);
  if (prefixe && *prefixe) nom = Ansi(prefixe) + ":" + nom;
  return nom;
}

// Without entity substitution, libxml2 hands an attribute holding "&amp;"
// or "&#38;" over as "&#38;" (the one reference it leaves in an attribute's
// value, every other being replaced or refused): the value is read back here.
std::string ValeurAttribut(const xmlChar* debut, const xmlChar* fin) {
  // The value is bounded by two pointers into the parser's buffer, with no zero byte at its end.
  std::string_view brut(reinterpret_cast<const char*>(debut),
                        static_cast<std::size_t>(fin - debut));
  std::string valeur;
  valeur.reserve(brut.size());
  for (std::size_t i = 0; i < brut.size();) {
    // "A&#38;B" becomes "A&B". Skipping all five characters means the result is not read again, so
    // "&#38;#38;" gives "&#38;" and is not reduced a second time.
    if (brut.compare(i, 5, "&#38;") == 0) {
      valeur += '&';
      i += 5;
    } else {
      valeur += brut[i++];
    }
  }
  return PagesDeCode::Utf8VersAnsi(valeur);
}

// The state of one parse, the parser's user data.
class TAnalyse {
 public:
  explicit TAnalyse(TLecteurSax& lecteur) : lecteur_(lecteur) {}

  void Executer(const std::function<bool(std::string&)>& lireMorceau, std::string_view nom);

 private:
  static TAnalyse& De(void* donnee) { return *static_cast<TAnalyse*>(donnee); }

  // Runs an event's work; an exception is kept and stops the parser, since
  // it must not cross libxml2's C frames.
  template <class F>
  void Evenement(F&& travail) {
    // Once an exception is held, later events are dropped: the handler sees nothing more and the
    // first exception is the one kept.
    if (exception_) return;
    try {
      travail();
    } catch (...) {
      exception_ = std::current_exception();
      // The context is null until xmlCreatePushParserCtxt has returned, hence the test.
      if (contexte_) xmlStopParser(contexte_);
    }
  }
  TTraitementSax* Traitement() const { return lecteur_.Traitement(); }

  static void DebutDocument(void* d);
  static void FinDocument(void* d);
  static void DebutElement(void* d, const xmlChar* nomLocal, const xmlChar* prefixe,
                           const xmlChar* uri, int nbEspaces, const xmlChar** espaces,
                           int nbAttributs, int nbDefaut, const xmlChar** attributs);
  static void FinElement(void* d, const xmlChar* nomLocal, const xmlChar* prefixe,
                         const xmlChar* uri);
  static void Caracteres(void* d, const xmlChar* texte, int longueur);
  static void Blancs(void* d, const xmlChar* texte, int longueur);
  static void Instruction(void* d, const xmlChar* cible, const xmlChar* donnees);
  static void Reference(void* d, const xmlChar* nom);
  static xmlEntityPtr Entite(void* d, const xmlChar* nom);
  static xmlEntityPtr EntiteParametre(void* d, const xmlChar* nom);
  static void Erreur(void* d, xmlErrorPtr erreur);

  TLecteurSax& lecteur_;
  xmlParserCtxtPtr contexte_ = nullptr;
  std::exception_ptr exception_;
  // The first fatal error of the parse, thrown by Executer if no handler exception takes
  // precedence.
  std::unique_ptr<ESAXParseException> fatale_;
  // The prefixes each open element declared, to end their mappings with it.
  std::vector<std::vector<std::string>> prefixes_;
};

void TAnalyse::DebutDocument(void* d) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    if (auto* t = a.Traitement()) {
      t->setDocumentLocator();
      t->startDocument();
    }
  });
}

void TAnalyse::FinDocument(void* d) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    if (auto* t = a.Traitement()) t->endDocument();
  });
}

void TAnalyse::DebutElement(void* d, const xmlChar* nomLocal, const xmlChar* prefixe,
                            const xmlChar* uri, int nbEspaces, const xmlChar** espaces,
                            int nbAttributs, int, const xmlChar** attributs) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    std::vector<std::string> declares;
    for (int i = 0; i < nbEspaces; ++i) {
      // Declarations come as pairs of prefix and URI, so declaration 1 is at indexes 2 and 3. A
      // default namespace has a null prefix, reported as an empty string.
      std::string p = Ansi(espaces[2 * i]);
      if (auto* t = a.Traitement()) t->startPrefixMapping(p, Ansi(espaces[2 * i + 1]));
      declares.push_back(std::move(p));
    }
    // Pushed even when empty: there must be one entry per open element for FinElement to pop the
    // right one.
    a.prefixes_.push_back(std::move(declares));
    TAttributsSax attrs;
    for (int i = 0; i < nbAttributs; ++i) {
      // Each attribute takes five pointers: local name, prefix, URI, start and end of the value.
      // Attribute 1 therefore begins at index 5.
      const xmlChar** at = attributs + 5 * i;
      attrs.Ajouter(
          {Ansi(at[2]), Ansi(at[0]), NomQualifie(at[1], at[0]), ValeurAttribut(at[3], at[4])});
    }
    // The handler is fetched again because a prefix event may have changed it.
    if (auto* t = a.Traitement())
      t->startElement(Ansi(uri), Ansi(nomLocal), NomQualifie(prefixe, nomLocal), attrs);
  });
}

void TAnalyse::FinElement(void* d, const xmlChar* nomLocal, const xmlChar* prefixe,
                          const xmlChar* uri) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    // The handler may give the parser to another one and free itself.
    if (auto* t = a.Traitement())
      t->endElement(Ansi(uri), Ansi(nomLocal), NomQualifie(prefixe, nomLocal));
    if (!a.prefixes_.empty()) {
      // Taken off the stack before the calls, so the mappings end after their element has ended,
      // in the order they were declared.
      std::vector<std::string> declares = std::move(a.prefixes_.back());
      a.prefixes_.pop_back();
      for (const auto& p : declares)
        if (auto* t = a.Traitement()) t->endPrefixMapping(p);
    }
  });
}

// Also receives CDATA sections. One run of text may arrive in several calls, so a handler has to
// join the pieces itself.
void TAnalyse::Caracteres(void* d, const xmlChar* texte, int longueur) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    if (auto* t = a.Traitement()) t->characters(Ansi(texte, longueur));
  });
}

void TAnalyse::Blancs(void* d, const xmlChar* texte, int longueur) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    if (auto* t = a.Traitement()) t->ignorableWhitespace(Ansi(texte, longueur));
  });
}

void TAnalyse::Instruction(void* d, const xmlChar* cible, const xmlChar* donnees) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    if (auto* t = a.Traitement()) t->processingInstruction(Ansi(cible), Ansi(donnees));
  });
}

void TAnalyse::Reference(void* d, const xmlChar* nom) {
  TAnalyse& a = De(d);
  a.Evenement([&] {
    if (auto* t = a.Traitement()) t->skippedEntity(Ansi(nom));
  });
}

// Only the predefined entities are known: whatever a document declares is
// never substituted, so that no declaration can make the parser read a file,
// reach the network or expand text.
xmlEntityPtr TAnalyse::Entite(void*, const xmlChar* nom) { return xmlGetPredefinedEntity(nom); }
// Answering null leaves every parameter entity unknown, so a reference to one inside a DTD brings
// in no text.
xmlEntityPtr TAnalyse::EntiteParametre(void*, const xmlChar*) { return nullptr; }

void TAnalyse::Erreur(void* d, xmlErrorPtr erreur) {
  TAnalyse& a = De(d);
  if (!erreur) return;
  std::string message = erreur->message ? PagesDeCode::Utf8VersAnsi(erreur->message) : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  // For parser errors libxml2 keeps the column in int2.
  ESAXParseException e(Traduction::TraduireFormat("UtilitairesSAXErreurAnalyse", erreur->line,
                                                  erreur->int2, message),
                       erreur->line, erreur->int2);
  a.Evenement([&] {
    TGestionnaireErreurSax* g = a.lecteur_.GestionnaireErreur();
    if (erreur->level == XML_ERR_FATAL) {
      // Only the first is kept for the throw, as later ones are often its consequences. The error
      // handler is told of each one delivered, so its DerniereErreur may be a later error than the
      // one thrown.
      if (!a.fatale_) a.fatale_ = std::make_unique<ESAXParseException>(e);
      if (g) g->fatalError(e);
    } else if (erreur->level == XML_ERR_ERROR) {
      if (g) g->error(e);
    } else if (g) {
      g->warning(e);
    }
  });
}

void TAnalyse::Executer(const std::function<bool(std::string&)>& lireMorceau,
                        std::string_view nom) {
  xmlSAXHandler sax{};
  // Without this mark libxml2 ignores the namespace-aware element callbacks and the structured
  // error callback set below.
  sax.initialized = XML_SAX2_MAGIC;
  sax.startDocument = &DebutDocument;
  sax.endDocument = &FinDocument;
  sax.startElementNs = &DebutElement;
  sax.endElementNs = &FinElement;
  sax.characters = &Caracteres;
  sax.cdataBlock = &Caracteres;
  sax.ignorableWhitespace = &Blancs;
  sax.processingInstruction = &Instruction;
  sax.reference = &Reference;
  sax.getEntity = &Entite;
  sax.getParameterEntity = &EntiteParametre;
  sax.serror = &Erreur;
  // No externalSubset, resolveEntity or entityDecl: nothing declared is loaded.

  std::string morceau;
  // lireMorceau fills the chunk and returns whether more may follow, so the last chunk can hold
  // data and still return false.
  bool fin = !lireMorceau(morceau);
  std::string nomUtf8 = PagesDeCode::AnsiVersUtf8(nom);
  // The first chunk goes in here, where its opening bytes let libxml2 detect the encoding; it must
  // not be fed again in the loop.
  contexte_ = xmlCreatePushParserCtxt(&sax, this, morceau.data(), static_cast<int>(morceau.size()),
                                      nomUtf8.c_str());
  if (!contexte_) throw ESAXException("xmlCreatePushParserCtxt");
  // Every other option stays off: XML_PARSE_NOENT would substitute entities and XML_PARSE_HUGE
  // would lift the built-in limits.
  xmlCtxtUseOptions(contexte_, XML_PARSE_NONET);
  while (!exception_) {
    if (fin) {
      // The closing call tells libxml2 that the input is over; without it a truncated document
      // would go unnoticed and endDocument would not be delivered.
      xmlParseChunk(contexte_, nullptr, 0, 1);
      break;
    }
    fin = !lireMorceau(morceau);
    // The return code alone does not end the loop, since it is also non-zero after a recoverable
    // error; the parser must really have stopped.
    if (xmlParseChunk(contexte_, morceau.data(), static_cast<int>(morceau.size()), 0) != 0 &&
        (contexte_->disableSAX || contexte_->instate == XML_PARSER_EOF))
      break;
  }
  // Read before the context is freed.
  bool bienForme = contexte_->wellFormed != 0;
  // In SAX mode libxml2 keeps the declared entities in a document of its own.
  if (contexte_->myDoc) xmlFreeDoc(contexte_->myDoc);
  // xmlFreeParserCtxt does not free this document, which is why it is released separately just
  // before.
  contexte_->myDoc = nullptr;
  xmlFreeParserCtxt(contexte_);
  contexte_ = nullptr;
  // A handler's exception comes first: stopping the parser for it can also leave the document
  // marked as not well formed, which would hide the real cause.
  if (exception_) std::rethrow_exception(exception_);
  if (fatale_) throw *fatale_;
  if (!bienForme) {
    // A parse that failed without saying why still fails as a fatal error.
    const ESAXParseException e(Traduction::Traduire("UtilitairesSAXMalForme"), 0, 0);
    if (TGestionnaireErreurSax* g = lecteur_.GestionnaireErreur()) g->fatalError(e);
    throw e;
  }
}

class TLecteurSaxLibxml2 : public TLecteurSax {
 public:
  void Analyser(std::string_view nomFichier) override;
  void AnalyserOctets(std::string_view octets) override;

 private:
  // Does not return: Analyser relies on this to go no further with a null file. If the error
  // handler itself throws, that exception passes on instead.
  void Fatale(const ESAXParseException& e) {
    if (gestionnaire_) gestionnaire_->fatalError(e);
    throw e;
  }
};

// Must stay within the range of int, the type in which libxml2 takes a chunk's size.
constexpr std::size_t TailleMorceau = 64 * 1024;

struct TFermerFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void TLecteurSaxLibxml2::Analyser(std::string_view nomFichier) {
  std::unique_ptr<std::FILE, TFermerFichier> fichier;
  // An empty name is not opened and is reported as an unreadable file.
  if (!nomFichier.empty())
    fichier.reset(std::fopen(PagesDeCode::AnsiVersUtf8(nomFichier).c_str(), "rb"));
  if (!fichier)
    Fatale(ESAXParseException(
        Traduction::TraduireFormat("UtilitairesSAXFichierIllisible", std::string(nomFichier)), 0,
        0));
  bool illisible = false;
  // The state belongs to one call, so the same reader can parse several files in turn.
  TAnalyse analyse(*this);
  analyse.Executer(
      [&](std::string& morceau) {
        morceau.resize(TailleMorceau);
        std::size_t lus = std::fread(morceau.data(), 1, TailleMorceau, fichier.get());
        morceau.resize(lus);
        if (lus < TailleMorceau && std::ferror(fichier.get())) illisible = true;
        // A short read ends the supply: 150 KB comes as 64, 64 and 22, the last returning false.
        // Exactly 128 KB takes a third, empty read to find the end.
        return lus == TailleMorceau;
      },
      nomFichier);
  if (illisible)
    Fatale(ESAXParseException(
        Traduction::TraduireFormat("UtilitairesSAXFichierIllisible", std::string(nomFichier)), 0,
        0));
}

void TLecteurSaxLibxml2::AnalyserOctets(std::string_view octets) {
  std::size_t position = 0;
  TAnalyse analyse(*this);
  analyse.Executer(
      [&](std::string& morceau) {
        std::size_t n = std::min(TailleMorceau, octets.size() - position);
        morceau.assign(octets.substr(position, n));
        position += n;
        // The size is known here, so the last chunk itself returns false: 128 KB takes two calls.
        // Empty input gives one empty chunk and false.
        return position < octets.size();
      },
      "");
}

}  // namespace

// Each call makes a new reader with no handlers; until a content handler is set, its events are
// dropped.
PLecteurSax TVendeurSaxLibxml2::LecteurSAX() { return std::make_shared<TLecteurSaxLibxml2>(); }

// The generic vendor borrows the libxml2 one, which must therefore be declared first in the class,
// so that it is built before it and destroyed after it.
TEnregistrementVendeursMsXml::TEnregistrementVendeursMsXml()
    : libxml2_(std::make_unique<TVendeurSaxLibxml2>()),
      generique_(std::make_unique<TVendeurMSXMLGenerique>(libxml2_.get())) {
  UtilitairesSAX::EnregistrerVendeur(generique_.get());
  // A default chosen earlier is kept. Otherwise it becomes "libxml2", the reader behind the
  // generic vendor, while the registry key is "MSXML".
  if (UtilitairesSAX::DescriptionVendeurParDefaut().empty())
    UtilitairesSAX::DefinirDescriptionVendeurParDefaut(DescriptionParDefaut());
}

TEnregistrementVendeursMsXml::~TEnregistrementVendeursMsXml() {
  // The destructor's body runs before the members are destroyed, so the vendor can still give the
  // description under which it is looked up.
  UtilitairesSAX::RetirerVendeur(generique_.get());
}

std::string TEnregistrementVendeursMsXml::DescriptionParDefaut() const {
  return generique_ ? generique_->DescriptionVendeur() : std::string();
}

void TUtilitairesSAX::CreerLecteur(std::string_view vendeur, std::string& erreur,
                                   PLecteurSax& lecteur) {
  // Cleared first, so that no reader from an earlier call remains after a failure.
  lecteur.reset();
  try {
    lecteur = UtilitairesSAX::TrouverVendeur(vendeur)->LecteurSAX();
  } catch (const ESAXParseException&) {
    // A parse error is also an ESAXException; caught first, it passes on and is not reported as a
    // vendor that is not installed.
    throw;
  } catch (const ESAXException&) {
    lecteur.reset();
    // Written only on this path: after a success erreur keeps what the caller had in it, so the
    // test for failure is the null reader.
    erreur = UtilitairesSAX::TexteVendeurNonInstalle(vendeur);
  }
}

}  // namespace zem
