/*
 * Loads, builds, edits, validates and saves XML documents with libxml2, converting between the
 * program's ANSI texts and the library's UTF-8. A TDocumentXML owns one library tree; a TNoeudXML
 * is a light handle that keeps its document alive and remembers the generation of the tree it came
 * from, so it turns empty once that tree is replaced. Most work goes through TUtilitaireXML, whose
 * status results are null on success, while InitialiserDocument throws instead. A load parses into
 * a new tree and hands it to the document only when it succeeded. UtilitaireXML::Initialiser must
 * run first, since it installs the entity loader that limits what a parse can fetch.
 */
#include "store/UtilitaireXML.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <unistd.h>

#include "framework/Traduction.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traceur.h"

namespace zem {

namespace {

// With the next constant, this names the standard attribute by which a document without a
// namespace points to its schema. AjouterSchema writes it and ReferenceSchema reads it.
constexpr const char* kEspaceXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kAttributSchema = "noNamespaceSchemaLocation";
constexpr const char* kInitialisationDocument = "L'initialisation du document a échoué";
constexpr const char* kInitialisationValidation = "L'initialisation de la validation a échoué";
constexpr const char* kSchemaNonAjoute = "Le schéma n'a pas pu étre ajouté";
// The class of error that the document layer raises, named in the status of AjouterSchema.
constexpr const char* kClasseErreurDocument = "EXMLDocError";

// The first set of flags marks failed operations to be reported, the second a failure shown to the
// user, such as a file that is absent or malformed.
constexpr std::uint8_t kErreurARapporter =
    TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter;
constexpr std::uint8_t kErreurUtilisateur =
    TErreurStatut::StatutErreur | TErreurStatut::StatutPourUtilisateur;

std::string Utf8(std::string_view ansi) { return PagesDeCode::AnsiVersUtf8(ansi); }

// libxml2 uses null for an absent text, which becomes an empty string here.
std::string Ansi(const xmlChar* texte) {
  return texte ? PagesDeCode::Utf8VersAnsi(reinterpret_cast<const char*>(texte)) : std::string();
}

// The pointer is valid only as long as the string. A temporary, as in X(Utf8(nom)), lasts until
// the end of the full expression: enough for one call, not for keeping the pointer.
const xmlChar* X(const std::string& texte) {
  return reinterpret_cast<const xmlChar*>(texte.c_str());
}

PErreurStatut Statut(const std::string& message, std::uint8_t drapeaux) {
  return std::make_unique<TErreurStatut>(message, drapeaux);
}

// A text that libxml2 allocated, freed with it.
struct TTexteXml {
  // Holds what xmlNodeGetContent or xmlGetNsProp returns, which the caller must free. The
  // destructor does so even if the conversion to ANSI throws. It must not be copied, or the text
  // would be freed twice.
  xmlChar* Texte = nullptr;
  ~TTexteXml() {
    if (Texte) xmlFree(Texte);
  }
};

// ---------------------------------------------------------------- loading

// While a document is parsed nothing else may be loaded: no DTD, no entity.
thread_local bool documentEnCours = false;
xmlExternalEntityLoader chargeurPrecedent = nullptr;  // restored when the unit ends

xmlParserInputPtr ChargeurRestreint(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
  if (documentEnCours) return nullptr;
  // Schemas and their includes come from local files; never from the network.
  if (url && std::strstr(url, "://") && std::strncmp(url, "file://", 7) != 0) return nullptr;
  return xmlNoNetExternalEntityLoader(url, id, ctxt);
}

// Lowers the flag even when an exception leaves the scope. The flag is a boolean and not a count,
// so two guards must not be nested: the end of the inner one would lift the ban for the outer.
class TDocumentEnCours {
 public:
  TDocumentEnCours() { documentEnCours = true; }
  ~TDocumentEnCours() { documentEnCours = false; }
};

// What the parse of a document noticed: an external DTD or entity it
// refused, or the first error of the parser.
struct TAnalyse {
  bool Refuse = false;  // something external was declared
  // Empty means that no error has been noted yet, which is how SaxErreur keeps only the first.
  std::string Raison;
  long Ligne = 0;
  int Code = 0;
};

// A refusal replaces an ordinary error noted earlier, because it is the reason to give. Code is 0
// since the reason comes from the program and not from a libxml2 error.
void Refuser(void* contexte, std::string raison) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(contexte);
  auto* analyse = static_cast<TAnalyse*>(ctxt->_private);
  if (analyse && !analyse->Refuse) {
    analyse->Refuse = true;
    analyse->Raison = std::move(raison);
    analyse->Ligne = xmlSAX2GetLineNumber(contexte);
    analyse->Code = 0;
  }
  // Refuse is already set at this point, so SaxErreur ignores whatever the stopped parser may
  // still report.
  xmlStopParser(ctxt);
}

void SaxSousEnsembleInterne(void* contexte, const xmlChar* nom, const xmlChar* idExterne,
                            const xmlChar* idSysteme) {
  // A DOCTYPE with only an internal subset goes on to the library's own handler; one with a SYSTEM
  // or PUBLIC identifier ends the parse.
  if (idExterne || idSysteme) {
    Refuser(contexte, "le document fait appel à une DTD externe, qui n'est jamais chargée");
    return;
  }
  xmlSAX2InternalSubset(contexte, nom, idExterne, idSysteme);
}

void SaxDeclarationEntite(void* contexte, const xmlChar* nom, int genre, const xmlChar* idPublic,
                          const xmlChar* idSysteme, xmlChar* contenu) {
  // Entities whose text is in the document itself are declared as usual by the library's handler.
  if (idPublic || idSysteme) {
    Refuser(contexte,
            Format("le document déclare une entité externe « %s », qui n'est jamais chargée",
                   Ansi(nom)));
    return;
  }
  xmlSAX2EntityDecl(contexte, nom, genre, idPublic, idSysteme, contenu);
}

// The reason of a parse error in the program's words where it has them.
std::string RaisonAnalyse(const xmlError* e) {
  // A parse can fail without leaving an error object, so a general reason is given.
  if (!e) return "le document XML n'est pas bien formé";
  switch (e->code) {
    case XML_ERR_DOCUMENT_EMPTY:
      return "le document est vide";
    case XML_ERR_DOCUMENT_START:
    case XML_ERR_LT_REQUIRED:
      return "le document ne commence pas par un élément";
    case XML_ERR_DOCUMENT_END:
      return "du contenu suit la fin du document";
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
      return "caractère non permis ou non conforme au codage du document";
    case XML_ERR_UNSUPPORTED_ENCODING:
      return "codage de caractères inconnu";
    case XML_ERR_UNDECLARED_ENTITY:
      return "référence à une entité non déclarée";
    case XML_ERR_LT_IN_ATTRIBUTE:
      return "caractère « < » dans la valeur d'un attribut";
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
      return "attribut sans valeur entre guillemets";
    case XML_ERR_ATTRIBUTE_REDEFINED:
      return "attribut donné deux fois";
    case XML_ERR_NAME_REQUIRED:
      return "nom attendu";
    case XML_ERR_GT_REQUIRED:
      return "caractère « > » attendu";
    case XML_ERR_EQUAL_REQUIRED:
      return "caractère « = » attendu";
    case XML_ERR_TAG_NAME_MISMATCH:
      return "la balise fermante ne correspond pas à la balise ouvrante";
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_TAG_NOT_FINISHED:
      return "un élément n'est pas fermé";
    case XML_ERR_NOT_WELL_BALANCED:
      return "éléments mal imbriqués";
    default:
      break;
  }
  // Codes without a wording of their own use the library's message. It ends with a newline,
  // removed because the text is placed in the middle of a sentence, before the line number.
  std::string message = e->message ? e->message : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return PagesDeCode::Utf8VersAnsi(message);
}

// The parser's errors: the first one is kept (the later ones follow from it).
void SaxErreur(void* donnees, xmlErrorPtr e) {
  // The data received is the parser context, since ChargerFichier sets no other user data; the
  // TAnalyse is reached through its _private field.
  auto* ctxt = static_cast<xmlParserCtxtPtr>(donnees);
  auto* analyse = ctxt ? static_cast<TAnalyse*>(ctxt->_private) : nullptr;
  if (!analyse || !e || e->level < XML_ERR_ERROR || analyse->Refuse || !analyse->Raison.empty())
    return;
  // An error met at the very end of the text means the document stops too early.
  const bool finAtteinte = ctxt->input && ctxt->input->cur && ctxt->input->end &&
                           ctxt->input->cur >= ctxt->input->end &&
                           e->code != XML_ERR_DOCUMENT_EMPTY;
  // A truncated text can raise various codes depending on where it was cut, and the read position
  // tells them from real mistakes. An empty document is also at its end, but keeps its own
  // wording.
  analyse->Raison =
      finAtteinte ? std::string("le document s'arrête avant sa fin") : RaisonAnalyse(e);
  analyse->Ligne = e->line;
  analyse->Code = e->code;
}

// The name of the node an error of validation is about.
std::string NomNoeudErreur(const xmlError* e) {
  auto* n = static_cast<xmlNodePtr>(e->node);
  // Without a name RaisonValidation cannot use its own sentences, which all quote one, and falls
  // back on RaisonAnalyse.
  if (!n || !n->name) return std::string();
  return Ansi(n->name);
}

std::string RaisonValidation(const xmlError* e) {
  const std::string nom = NomNoeudErreur(e);
  if (!nom.empty()) {
    switch (e->code) {
      case XML_SCHEMAV_ELEMENT_CONTENT:
      case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
        return Format("l'élément « %s » n'est pas attendu à cet endroit", nom);
      case XML_SCHEMAV_CVC_ELT_1:
        return Format("l'élément « %s » n'est pas déclaré par le schéma", nom);
      case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
        return Format("un attribut obligatoire manque à l'élément « %s »", nom);
      case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
        return Format("l'attribut « %s » n'est pas permis", nom);
      // Broken length, pattern and enumeration rules share one sentence with a wrong type: it
      // names the node whose value is refused, not the rule.
      case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
      case XML_SCHEMAV_CVC_LENGTH_VALID:
      case XML_SCHEMAV_CVC_MINLENGTH_VALID:
      case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
      case XML_SCHEMAV_CVC_PATTERN_VALID:
      case XML_SCHEMAV_CVC_ENUMERATION_VALID:
        return Format("la valeur de « %s » n'est pas permise", nom);
      default:
        break;
    }
  }
  return RaisonAnalyse(e);
}

// The first error that libxml2 reports through a structured handler.
struct TPremiereErreur {
  // Kept apart from Raison so that an error counts even when its text is empty.
  bool Presente = false;
  int Code = 0;
  long Ligne = 0;
  std::string Raison;
  // Chooses the wording, so it must be set before the handler is attached: false while the schema
  // is parsed, true while the document is validated.
  bool Validation = false;
};

// Warnings are passed over. The fields are copied at once because libxml2 may reuse its error
// structure for the next error, so e cannot be kept.
void RetenirErreur(void* donnees, xmlErrorPtr e) {
  auto* p = static_cast<TPremiereErreur*>(donnees);
  if (p->Presente || !e || e->level < XML_ERR_ERROR) return;
  p->Presente = true;
  p->Code = e->code;
  p->Ligne = e->line;
  p->Raison = p->Validation ? RaisonValidation(e) : RaisonAnalyse(e);
}

// Reads in binary, so that the parser receives the bytes as they are and applies the encoding that
// the document declares. On failure contenu is left unchanged.
bool LireFichier(const std::string& nomFichier, std::string& contenu) {
  std::ifstream flux(FIO::VersChemin(nomFichier), std::ios::binary);
  if (!flux.is_open()) return false;
  std::ostringstream tout;
  // For an empty file this marks tout as failed but leaves flux without a bad state, so the read
  // succeeds with empty content.
  tout << flux.rdbuf();
  if (flux.bad()) return false;
  contenu = tout.str();
  return true;
}

bool NomValide(std::string_view nom) {
  const std::string u = Utf8(nom);
  // xmlValidateQName answers 0 for a valid name, and its 0 argument forbids surrounding spaces.
  // "a:b" passes, "1a" and "a b" do not.
  return !u.empty() && xmlValidateQName(X(u), 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------- nodes

TNoeudXML::TNoeudXML(PDocumentXML document, _xmlNode* noeud)
    : document_(std::move(document)),
      noeud_(noeud),
      generation_(document_ ? document_->generation_ : 0) {}

// The methods reach the library's node through this test. A handle made at generation 1 gives null
// once Remplacer has raised the document to 2, where the raw pointer would lead to freed memory.
// Removing a node does not change the generation, so SupprimerElement must keep the node
// allocated.
_xmlNode* TNoeudXML::Noeud() const {
  if (!document_ || !noeud_ || generation_ != document_->generation_) return nullptr;
  return noeud_;
}

bool TNoeudXML::EstElement() const {
  const xmlNode* n = Noeud();
  return n && n->type == XML_ELEMENT_NODE;
}

bool TNoeudXML::EstTexte() const {
  const xmlNode* n = Noeud();
  return n && n->type == XML_TEXT_NODE;
}

std::string TNoeudXML::Nom() const {
  const xmlNode* n = Noeud();
  if (!n) return std::string();
  // These kinds take their DOM names, since the library stores its own, such as "text", in the
  // name field.
  switch (n->type) {
    case XML_TEXT_NODE:
      return "#text";
    case XML_CDATA_SECTION_NODE:
      return "#cdata-section";
    case XML_COMMENT_NODE:
      return "#comment";
    default:
      break;
  }
  // An attribute shares the first fields of a node, its namespace among them.
  std::string nom = Ansi(n->name);
  // The prefix is stored apart from the local name, and LireAttribut compares with the joined
  // form, as in "xsi:noNamespaceSchemaLocation".
  if (n->ns && n->ns->prefix) nom = Ansi(n->ns->prefix) + ":" + nom;
  return nom;
}

std::string TNoeudXML::Texte() const {
  xmlNode* n = Noeud();
  if (!n) return std::string();
  // Gathers the text of all the descendants, not only that of the direct children.
  TTexteXml t{xmlNodeGetContent(n)};
  return Ansi(t.Texte);
}

long TNoeudXML::Ligne() const {
  xmlNode* n = Noeud();
  if (!n) return 0;
  if (n->type == XML_ATTRIBUTE_NODE) n = n->parent;  // an attribute has no line of its own
  return n ? xmlGetLineNo(n) : 0;
}

TNoeudXML TNoeudXML::Parent() const {
  xmlNode* n = Noeud();
  // The root's parent is the document node. An empty handle is returned there, so a climb through
  // the parents ends at the root.
  if (!n || !n->parent || n->parent->type == XML_DOCUMENT_NODE) return TNoeudXML();
  return TNoeudXML(document_, n->parent);
}

std::vector<TNoeudXML> TNoeudXML::Enfants() const {
  std::vector<TNoeudXML> r;
  xmlNode* n = Noeud();
  // The library stores an attribute's value as child nodes of the attribute; they are not offered
  // as children here.
  if (!n || n->type == XML_ATTRIBUTE_NODE) return r;
  // Lists children of every kind, comments and texts included, in document order. The result is a
  // snapshot, so removing a child while going through it does not disturb the walk.
  for (xmlNode* e = n->children; e; e = e->next) r.push_back(TNoeudXML(document_, e));
  return r;
}

std::vector<TNoeudXML> TNoeudXML::Attributs() const {
  std::vector<TNoeudXML> r;
  xmlNode* n = Noeud();
  if (!n || n->type != XML_ELEMENT_NODE) return r;
  // The cast works because xmlAttr begins with the same fields as xmlNode. Namespace declarations
  // are kept elsewhere by the library, so xmlns does not appear in this list.
  for (xmlAttr* a = n->properties; a; a = a->next)
    r.push_back(TNoeudXML(document_, reinterpret_cast<xmlNode*>(a)));
  return r;
}

// An absent attribute and an empty one give the same empty string.
std::string TNoeudXML::Attribut(std::string_view nom) const {
  std::string valeur;
  TUtilitaireXML::LireAttribut(*this, nom, valeur);
  return valeur;
}

// ---------------------------------------------------------------- documents

TDocumentXML::~TDocumentXML() { Remplacer(nullptr); }

// Takes ownership of doc; null leaves the document empty, which is how the destructor frees
// everything.
void TDocumentXML::Remplacer(_xmlDoc* doc) {
  // Removed nodes still refer to their document: they go first.
  for (xmlNode* n : retires_) xmlFreeNode(n);
  retires_.clear();
  if (doc_) xmlFreeDoc(doc_);
  doc_ = doc;
  // Makes every handle given out for the former tree answer as empty.
  ++generation_;
}

TNoeudXML TDocumentXML::ElementDocument() {
  if (!doc_) return TNoeudXML();
  xmlNode* racine = xmlDocGetRootElement(doc_);
  // shared_from_this needs a document held by a shared_ptr, as CreerDocument makes it. The handle
  // shares that ownership and so keeps the tree alive.
  return racine ? TNoeudXML(shared_from_this(), racine) : TNoeudXML();
}

std::string TDocumentXML::Version() const { return doc_ ? Ansi(doc_->version) : std::string(); }

std::string TDocumentXML::Encodage() const { return doc_ ? Ansi(doc_->encoding) : std::string(); }

std::string TDocumentXML::ReferenceSchema() {
  if (!doc_) return std::string();
  xmlNode* racine = xmlDocGetRootElement(doc_);
  if (!racine) return std::string();
  TTexteXml t{xmlGetNsProp(racine, BAD_CAST kAttributSchema, BAD_CAST kEspaceXsi)};
  return Ansi(t.Texte);
}

std::string TDocumentXML::EnTexte() const {
  if (!doc_) return std::string();
  xmlChar* tampon = nullptr;
  int taille = 0;
  // The result is in the document's own encoding, not converted to ANSI; UTF-8 is used when none
  // is set. The last argument asks for indentation.
  xmlDocDumpFormatMemoryEnc(
      doc_, &tampon, &taille,
      doc_->encoding ? reinterpret_cast<const char*>(doc_->encoding) : "UTF-8", 1);
  std::string r =
      tampon ? std::string(reinterpret_cast<const char*>(tampon), static_cast<std::size_t>(taille))
             : std::string();
  if (tampon) xmlFree(tampon);
  return r;
}

bool TDocumentXML::Enregistrer(std::string_view nomFichier) const {
  if (!doc_) return false;
  // Written beside, then renamed: a failed write never leaves half a file.
  const std::string cible = Utf8(nomFichier);
  // Placed in the same folder as the target, because rename() cannot move a file from one file
  // system to another.
  const std::string temporaire = cible + ".tmp";
  const char* codage = doc_->encoding ? reinterpret_cast<const char*>(doc_->encoding) : "UTF-8";
  // The file is opened here rather than by the library, which leaks the
  // encoder of a file it cannot create.
  std::FILE* f = std::fopen(temporaire.c_str(), "wb");
  if (!f) return false;
  xmlCharEncodingHandlerPtr encodeur = xmlFindCharEncodingHandler(codage);
  xmlOutputBufferPtr sortie = encodeur ? xmlOutputBufferCreateFile(f, encodeur) : nullptr;
  // Once created, the output buffer owns the encoder; when the creation fails it is still ours to
  // close.
  if (!sortie && encodeur) xmlCharEncCloseFunc(encodeur);
  // The buffer, closed by the save, closes the encoder but not the file.
  const bool ecrit = sortie && xmlSaveFormatFileTo(sortie, doc_, codage, 1) >= 0;
  // Closing flushes the last bytes, so a full disk may show only here. The result must be known
  // before the rename.
  const bool ferme = std::fclose(f) == 0;
  // The rename is tried only after a complete write and close. On a failure the temporary file is
  // removed and an earlier target stays as it was.
  if (!ecrit || !ferme || std::rename(temporaire.c_str(), cible.c_str()) != 0) {
    unlink(temporaire.c_str());
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- operations

PErreurStatut TUtilitaireXML::CreerDocument(PDocumentXML& document, std::string_view fournisseurDOM,
                                            bool /*restreindre*/) {
  // The former document is let go first, so the caller holds null when the creation fails. The new
  // one has no tree until it is loaded or initialised.
  document.reset();
  try {
    auto d = std::make_shared<TDocumentXML>();
    d->fournisseurDOM_ = fournisseurDOM;
    document = std::move(d);
  } catch (const std::exception&) {
  }
  if (document) return nullptr;
  return Statut("Impossible de créer un objet IXMLDocument", kErreurARapporter);
}

// The error_code form does not throw for a path that cannot be examined; such a path, or a folder,
// is reported as not found.
PErreurStatut TUtilitaireXML::VerifierFichier(std::string_view nomFichier) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(FIO::VersChemin(nomFichier), ec)) return nullptr;
  return Statut(UtilitaireXML::TexteFichierIntrouvable(nomFichier), kErreurUtilisateur);
}

void TUtilitaireXML::Tracer(std::string_view texte, TCustomTraceur* traceur) {
  if (traceur) traceur->Ecrire(texte);
}

PErreurStatut TUtilitaireXML::SansValidation(const PDocumentXML& document) {
  if (!document) return Statut(kInitialisationDocument, kErreurARapporter);
  document->validerAuChargement_ = false;
  return nullptr;
}

PErreurStatut TUtilitaireXML::AvecValidation(const PDocumentXML& document) {
  if (!document) return Statut(kInitialisationValidation, kErreurARapporter);
  document->validerAuChargement_ = true;
  return nullptr;
}

// On failure the document keeps its former tree, since Remplacer is reached only after a
// successful parse.
PErreurStatut TUtilitaireXML::ChargerFichier(std::string_view nomFichier,
                                             const PDocumentXML& document,
                                             TCustomTraceur* traceur) {
  if (PErreurStatut s = VerifierFichier(nomFichier)) {
    Tracer(UtilitaireXML::TexteFichierIntrouvable(nomFichier), traceur);
    Tracer(kInitialisationDocument, traceur);
    return s;
  }
  // This is also the test for a null document, which Remplacer needs further down.
  if (PErreurStatut s = SansValidation(document)) {
    Tracer(kInitialisationDocument, traceur);
    return s;
  }
  std::string contenu;
  const bool lu = LireFichier(std::string(nomFichier), contenu);
  // The parser takes the size as an int, so a content above 2,147,483,647 bytes could not be
  // passed on correctly.
  if (!lu || contenu.size() > static_cast<std::size_t>(INT32_MAX)) {
    const std::string message = UtilitaireXML::TexteErreurChargement(
        lu ? "le fichier est trop volumineux" : "le fichier ne peut pas être lu", 0);
    Tracer(message, traceur);
    return Statut(message, kErreurUtilisateur);
  }

  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    const std::string message = UtilitaireXML::TexteErreurChargement("mémoire insuffisante", 0);
    Tracer(message, traceur);
    return Statut(message, kErreurUtilisateur);
  }
  TAnalyse analyse;
  // The handlers set below find the TAnalyse through this pointer. They belong to this context
  // only, so other parses keep the library's handlers.
  ctxt->_private = &analyse;
  ctxt->sax->internalSubset = &SaxSousEnsembleInterne;
  ctxt->sax->externalSubset = nullptr;  // never read
  ctxt->sax->entityDecl = &SaxDeclarationEntite;
  ctxt->sax->serror = &SaxErreur;
  // No network, no entity expanded, no DTD loaded; blank text between
  // elements dropped; line numbers kept beyond 65535.
  const int options =
      XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_BIG_LINES | XML_PARSE_NOWARNING;
  xmlDocPtr doc = nullptr;
  {
    // The braces end the ban as soon as the parse is over, so that schemas can be loaded again on
    // this thread.
    TDocumentEnCours enCours;
    doc = xmlCtxtReadMemory(ctxt, contenu.data(), static_cast<int>(contenu.size()),
                            Utf8(nomFichier).c_str(), nullptr, options);
  }
  std::string raison;
  long ligne = 0;
  int code = 0;
  // A refusal counts even if the stopped parser still returned a tree. Another error counts only
  // without a tree: some, such as an undeclared namespace prefix, still leave a usable document.
  if (analyse.Refuse || (!doc && !analyse.Raison.empty())) {
    raison = analyse.Raison;
    ligne = analyse.Ligne;
    code = analyse.Code;
  } else if (!doc) {
    // The error belongs to the context, so what is needed from it is copied before the context is
    // freed.
    const xmlError* e = xmlCtxtGetLastError(ctxt);
    raison = RaisonAnalyse(e);
    ligne = e ? e->line : 0;
    code = e ? e->code : 0;
  }
  xmlFreeParserCtxt(ctxt);
  if (!raison.empty()) {
    // A refused document may have left a partial tree, which nobody else would free.
    if (doc) xmlFreeDoc(doc);
    Tracer(Format("ErreurStatut ligne %d", static_cast<int>(ligne)), traceur);
    Tracer(Format("Raison %s", raison), traceur);
    Tracer(Format("Code %d ", code), traceur);
    return Statut(UtilitaireXML::TexteErreurChargement(raison, ligne), kErreurUtilisateur);
  }
  document->Remplacer(doc);
  return nullptr;
}

PErreurStatut TUtilitaireXML::AjouterSchema(const PDocumentXML& document,
                                            std::string_view fichierSchema) {
  const auto echec = [] {
    return Statut(std::string("Statut dans l'ajout du schema : ") + kClasseErreurDocument,
                  kErreurARapporter);
  };
  if (!document || !document->doc_) return echec();
  xmlNode* racine = xmlDocGetRootElement(document->doc_);
  if (!racine) return echec();
  const std::string schema = Utf8(fichierSchema);
  TTexteXml reference{xmlGetNsProp(racine, BAD_CAST kAttributSchema, BAD_CAST kEspaceXsi)};
  // A root that already names this schema is left as it is.
  if (reference.Texte && schema == reinterpret_cast<const char*>(reference.Texte)) return nullptr;
  // A prefix already bound to this namespace is reused, whatever its name. Otherwise xsi is
  // declared on the root, which fails when the root already binds xsi to something else.
  xmlNs* espace = xmlSearchNsByHref(document->doc_, racine, BAD_CAST kEspaceXsi);
  if (!espace) espace = xmlNewNs(racine, BAD_CAST kEspaceXsi, BAD_CAST "xsi");
  // Replaces an earlier reference instead of adding a second attribute.
  if (!espace || !xmlSetNsProp(racine, espace, BAD_CAST kAttributSchema, X(schema))) return echec();
  return nullptr;
}

// The schema is read from fichierSchema, not through the reference in the document. That reference
// is written on the root before the validation and stays there when the validation fails.
PErreurStatut TUtilitaireXML::ValiderParSchema(const PDocumentXML& document,
                                               std::string_view fichierSchema,
                                               TCustomTraceur* traceur) {
  if (PErreurStatut s = VerifierFichier(fichierSchema)) {
    Tracer(UtilitaireXML::TexteFichierIntrouvable(fichierSchema), traceur);
    return s;
  }
  // AjouterSchema also refuses a null document or one without a tree or root, so doc_ can be used
  // below.
  if (PErreurStatut s = AjouterSchema(document, fichierSchema)) {
    Tracer(kSchemaNonAjoute, traceur);
    return s;
  }
  if (PErreurStatut s = AvecValidation(document)) {
    Tracer(kInitialisationValidation, traceur);
    return s;
  }

  // The schema itself: one that cannot be read is the program's failure, not the document's.
  TPremiereErreur erreurSchema;
  xmlSchemaPtr schema = nullptr;
  if (xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(Utf8(fichierSchema).c_str())) {
    // Attached before the parse, so that the first fault in the schema can be given as the reason.
    xmlSchemaSetParserStructuredErrors(pc, &RetenirErreur, &erreurSchema);
    schema = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
  }
  if (!schema) {
    const std::string message = UtilitaireXML::TexteErreurChargement(
        erreurSchema.Presente ? erreurSchema.Raison : "le schéma ne peut pas être lu", 0);
    Tracer(message, traceur);
    return Statut(message, kErreurARapporter);
  }

  TPremiereErreur erreur;
  erreur.Validation = true;
  // Stays at -1 when no validation context can be created, which leads to the branch for a
  // validation that could not be done.
  int resultat = -1;
  if (xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema)) {
    xmlSchemaSetValidStructuredErrors(vc, &RetenirErreur, &erreur);
    // Answers 0 for a valid document, a positive number for an invalid one and a negative one for
    // an internal failure.
    resultat = xmlSchemaValidateDoc(vc, document->doc_);
    xmlSchemaFreeValidCtxt(vc);
  }
  xmlSchemaFree(schema);

  // An error noted by the handler is considered before a negative result, so a fault in the
  // document goes to the user and only a validation that could not run is one to report.
  if (resultat > 0 || erreur.Presente) {
    if (!erreur.Presente) erreur.Raison = "le document n'est pas conforme au schéma";
    Tracer(Format("Erreur ligne %d", static_cast<int>(erreur.Ligne)), traceur);
    Tracer(Format("Raison %s", erreur.Raison), traceur);
    Tracer(Format("Code %d ", erreur.Code), traceur);
    return Statut(UtilitaireXML::TexteErreurValidation(erreur.Raison, erreur.Ligne),
                  kErreurUtilisateur);
  }
  if (resultat < 0) {
    const std::string message =
        UtilitaireXML::TexteErreurChargement("la validation n'a pas pu être faite", 0);
    Tracer(message, traceur);
    return Statut(message, kErreurARapporter);
  }
  Tracer("Validé par le schéma : " + document->ReferenceSchema(), traceur);
  return nullptr;
}

void TUtilitaireXML::InitialiserDocument(const PDocumentXML& document, std::string_view nomElement,
                                         std::string_view version, std::string_view encodage,
                                         TNoeudXML& element) {
  // Emptied before the checks, so that the caller does not keep an old handle when one of them
  // throws.
  element = TNoeudXML();
  if (!document) throw EZem("Document XML absent");
  if (!NomValide(nomElement)) throw EZem(Format("Nom d'élément XML non valide : %s", nomElement));
  const std::string codage = Utf8(encodage);
  if (!codage.empty()) {
    // Asks only whether the library knows the encoding; the handler is closed at once, and saving
    // finds one again by name.
    xmlCharEncodingHandlerPtr gestionnaire = xmlFindCharEncodingHandler(codage.c_str());
    if (!gestionnaire) throw EZem(Format("Codage de caractères inconnu : %s", encodage));
    xmlCharEncCloseFunc(gestionnaire);
  }
  xmlDocPtr doc = xmlNewDoc(X(Utf8(version.empty() ? "1.0" : version)));
  if (!doc) throw EZem("Mémoire insuffisante");
  // xmlFreeDoc will free this text, so it must be a copy made by the library. With no encoding
  // given it stays null and the output is in UTF-8.
  if (!codage.empty()) doc->encoding = xmlStrdup(X(codage));
  xmlNode* racine = xmlNewDocNode(doc, nullptr, X(Utf8(nomElement)), nullptr);
  xmlDocSetRootElement(doc, racine);
  // The name and the encoding were checked earlier, so a refusal leaves the former tree in place.
  document->Remplacer(doc);
  // Made after Remplacer so that it takes the new generation; made before, it would already be out
  // of date.
  element = TNoeudXML(document, racine);
}

PErreurStatut TUtilitaireXML::AjouterNoeud(const TNoeudXML& noeud, std::string_view nom,
                                           TNoeudXML& nouveau) {
  nouveau = TNoeudXML();
  xmlNode* n = noeud.Noeud();
  if (n && n->type == XML_ELEMENT_NODE && NomValide(nom)) {
    // With no namespace given, the library lets the child inherit that of its parent. The new
    // element goes after the existing children.
    if (xmlNode* e = xmlNewChild(n, nullptr, X(Utf8(nom)), nullptr)) {
      nouveau = TNoeudXML(noeud.document_, e);
      return nullptr;
    }
  }
  return Statut(Format("L'ajout du noeud %s à échoué", nom), kErreurARapporter);
}

PErreurStatut TUtilitaireXML::AjouterElement(const TNoeudXML& noeud, std::string_view nom,
                                             std::string_view valeur) {
  // Adds another child even when one of that name exists.
  xmlNode* n = noeud.Noeud();
  // The value is text: "&" or "<" in it are written escaped.
  if (n && n->type == XML_ELEMENT_NODE && NomValide(nom) &&
      xmlNewTextChild(n, nullptr, X(Utf8(nom)), X(Utf8(valeur))))
    return nullptr;
  return Statut(Format("L'ajout de l'element %s à échoué", nom), kErreurARapporter);
}

PErreurStatut TUtilitaireXML::AjouterAttribut(const TNoeudXML& noeud, std::string_view nom,
                                              std::string_view valeur) {
  // Unlike an added element, an attribute that already exists has its value replaced, since
  // xmlSetProp keeps one attribute per name.
  xmlNode* n = noeud.Noeud();
  if (n && n->type == XML_ELEMENT_NODE && NomValide(nom) &&
      xmlSetProp(n, X(Utf8(nom)), X(Utf8(valeur))))
    return nullptr;
  return Statut(Format("L'ajout de l'attribut %s à échoué", nom), kErreurARapporter);
}

void TUtilitaireXML::LireAttribut(const TNoeudXML& noeud, std::string_view nom,
                                  std::string& valeur) {
  valeur.clear();
  // Names are compared with their prefix and with case: asking for "noNamespaceSchemaLocation"
  // does not find "xsi:noNamespaceSchemaLocation".
  for (const TNoeudXML& a : noeud.Attributs())
    if (a.Nom() == nom) {
      valeur = a.Texte();
      return;
    }
}

PErreurStatut TUtilitaireXML::SupprimerElement(const TNoeudXML& noeud) {
  xmlNode* n = noeud.Noeud();
  // A node already removed has no parent, so a second removal fails here. Otherwise it would enter
  // retires_ twice and be freed twice.
  if (!n || !n->parent || n->type == XML_DOCUMENT_NODE)
    return Statut(Format("La suppression de l'element %s à échoué", noeud.Nom()),
                  kErreurARapporter);
  xmlUnlinkNode(n);
  // Not freed yet, because other handles may still point into this subtree and their generation is
  // unchanged. Remplacer frees it together with the tree.
  noeud.document_->retires_.push_back(n);
  return nullptr;
}

// Adds to compteur without resetting it, and leaves out the node itself. An element with one
// attribute and two children, one holding only text and one empty, adds 1 + 2 = 3.
void TUtilitaireXML::CompterNoeuds(const TNoeudXML& noeud, std::int32_t& compteur) {
  xmlNode* n = noeud.Noeud();
  if (!n) return;
  if (n->type == XML_ELEMENT_NODE)
    for (xmlAttr* a = n->properties; a; a = a->next) ++compteur;
  if (n->type == XML_ATTRIBUTE_NODE) return;
  xmlNode* premier = n->children;
  // A text that is the only child is taken as the element's value and not counted; beside other
  // children it counts as one.
  if (premier && !premier->next && premier->type == XML_TEXT_NODE) return;
  for (xmlNode* e = premier; e; e = e->next) ++compteur;
  for (xmlNode* e = premier; e; e = e->next) {
    std::int32_t sous = 0;
    CompterNoeuds(TNoeudXML(noeud.document_, e), sous);
    compteur += sous;
  }
}

namespace UtilitaireXML {

namespace {

// The order of %s and %d must match the arguments given by the functions below, in translations
// too.
const Traduction::TTexte TextesUtilitaireXML[] = {
    {"UtilitaireXMLFichierIntrouvable", "Le fichier %s est introuvable."},
    {"UtilitaireXMLErreurChargement", "Le document XML ne peut pas être lu : %s (ligne %d)."},
    {"UtilitaireXMLErreurValidation",
     "Le document XML n'est pas conforme à son schéma : %s (ligne %d)."},
};

}  // namespace

std::string TexteFichierIntrouvable(std::string_view nomFichier) {
  return Traduction::TraduireFormat("UtilitaireXMLFichierIntrouvable", nomFichier);
}

// Callers pass 0 when the failure has no line in the document, and the message then shows 0.
std::string TexteErreurChargement(std::string_view raison, long ligne) {
  return Traduction::TraduireFormat("UtilitaireXMLErreurChargement", raison,
                                    static_cast<int>(ligne));
}

std::string TexteErreurValidation(std::string_view raison, long ligne) {
  return Traduction::TraduireFormat("UtilitaireXMLErreurValidation", raison,
                                    static_cast<int>(ligne));
}

void Initialiser() {
  Traduction::AjouterTextes(TextesUtilitaireXML);
  xmlInitParser();
  // Remembered before the replacement, or Finaliser would put back the restricted loader. For the
  // same reason each call needs its Finaliser before the next one.
  chargeurPrecedent = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(&ChargeurRestreint);
}

void Finaliser() {
  // The pointer is cleared afterwards, so a second call changes nothing.
  if (chargeurPrecedent) xmlSetExternalEntityLoader(chargeurPrecedent);
  chargeurPrecedent = nullptr;
}

}  // namespace UtilitaireXML

}  // namespace zem
