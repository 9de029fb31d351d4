/*
 * Runs an exchange XML document through libxslt twice, once per HTML page, and hands the menu page
 * to the desktop. Visualiser starts the chain: Visionner lets the dialog hook fill the viewer's
 * fields, Afficher calls Transformer for each page, then OuvrirNavigateur opens the result. A null
 * status means success at each step, and the first failure ends the chain. Initialiser has to run
 * first, since it registers the texts, the hooks, the document loader and the EXSLT functions the
 * style sheets use. The hooks, and libxslt's loader and generic error handler, are shared by the
 * whole process.
 */
#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libexslt/exslt.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "store/UtilitaireXML.h"

namespace zem {

namespace VisionneurSTSWeb {

// The program's own style sheets, made texts of the library by the build.
extern const char* const FeuilleImportMenu;
extern const char* const FeuilleImportDonnees;
extern const char* const FeuilleExportMenu;
extern const char* const FeuilleExportDonnees;

namespace {

// The %s places are filled in order by TraduireFormat: the transformation text takes the style
// sheet's path first, then the reason.
const Traduction::TTexte Textes[] = {
    {"VisionneurSTSWebDialogueAnnule", "Erreur dans la boite de dialogue visionneur SCONET"},
    {"VisionneurSTSWebErreurChargement", "Erreur lors chargement du document %s"},
    {"VisionneurSTSWebErreurOuverture", "Erreur à l'ouverture du fichier"},
    {"VisionneurSTSWebSansParent", "Le documentXML n'as pas de parent."},
    {"VisionneurSTSWebErreurTransformation",
     "La transformation avec %s a engendrer l'erreur : %s"},
    {"VisionneurSTSWebSansNavigateur", "Il n'y a pas d'explorateur Web Par Défaut"},
    {"VisionneurSTSWebTitre", "Visionneur SCONET"},
};

constexpr std::uint8_t kARapporter = TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter;
constexpr std::uint8_t kPourUtilisateur =
    TErreurStatut::StatutErreur | TErreurStatut::StatutPourUtilisateur;

PErreurStatut Statut(const std::string& message, std::uint8_t drapeaux) {
  return std::make_unique<TErreurStatut>(message, drapeaux);
}

// Texte points at the library's pointer rather than copying it, so filling this table does not
// depend on which unit is initialised first; the text is read only when a file is written.
struct TFeuille {
  const char* Nom;
  const char* const* Texte;
};
const TFeuille Feuilles[] = {
    {"importMenu.xslt", &FeuilleImportMenu},
    {"importDonnees.xslt", &FeuilleImportDonnees},
    {"exportMenu.xslt", &FeuilleExportMenu},
    {"exportDonnees.xslt", &FeuilleExportDonnees},
};

// Written aside then renamed, so that a reader never finds half a file.
void EcrireSiAbsent(const std::string& chemin, const char* texte) {
  // An existing file wins over the built-in text, so a style sheet changed on disk stays in use
  // until it is deleted.
  if (FIO::TrouverEntree(chemin)) return;
  const std::string travail = chemin + ".tmp";
  {
    // The inner block closes the stream before the rename, so the buffered text has left the
    // program by then.
    std::ofstream flux(FIO::VersChemin(travail), std::ios::binary | std::ios::trunc);
    flux << texte;
  }
  std::error_code erreur;
  std::filesystem::rename(FIO::VersChemin(travail), FIO::VersChemin(chemin), erreur);
  // When the rename fails the target is left as it was and only the work file is removed.
  if (erreur) std::filesystem::remove(FIO::VersChemin(travail), erreur);
}

// The messages of the transformation, gathered while it runs.
void Recueillir(void* contexte, const char* message, ...) {
  // The context is the std::string given when the handler was installed, so that string must
  // outlive the installation.
  auto* texte = static_cast<std::string*>(contexte);
  // One call adds at most 1023 characters; vsnprintf cuts a longer message and still ends it with
  // a zero.
  char tampon[1024];
  va_list arguments;
  va_start(arguments, message);
  std::vsnprintf(tampon, sizeof tampon, message, arguments);
  va_end(arguments);
  *texte += tampon;
}

// What the processor reads besides the document and the style sheet (the
// files of document(), the style sheets imported): local files only, read
// without network, without loading a DTD and without substituting entities,
// whatever options the processor asks for.
xmlDocPtr ChargerRestreint(const xmlChar* uri, xmlDictPtr dict, int options, void*,
                           xsltLoadType) {
  if (!uri) return nullptr;
  const char* u = reinterpret_cast<const char*>(uri);
  if (std::strstr(u, "://") && std::strncmp(u, "file://", 7) != 0) return nullptr;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) return nullptr;
  if (dict && !(options & XML_PARSE_NODICT)) {
    // The style sheets imported share the dictionary of the one importing them.
    if (ctxt->dict) xmlDictFree(ctxt->dict);
    // The context releases its dictionary when freed, so the shared one needs a reference of its
    // own; without it the caller's dictionary would be released once too often.
    ctxt->dict = dict;
    xmlDictReference(dict);
  }
  // The flags are removed from what the caller asks for, not just left unset, because libxslt
  // itself asks for NOENT, DTDLOAD and DTDATTR. Others, such as NOCDATA, pass through.
  const int sures = (options & ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR |
                                 XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE | XML_PARSE_HUGE)) |
                    XML_PARSE_NONET;
  xmlDocPtr doc = xmlCtxtReadFile(ctxt, u, nullptr, sures);
  xmlFreeParserCtxt(ctxt);
  return doc;
}

// A file the store's loading accepted, read again for the processor the same
// restricted way (blank texts kept: a style sheet's xsl:text needs them).
xmlDocPtr Lire(const std::string& fichier) {
  // The converted name is a temporary that lives until the end of this full expression, long
  // enough for the load.
  return ChargerRestreint(reinterpret_cast<const xmlChar*>(PagesDeCode::AnsiVersUtf8(fichier).c_str()),
                          nullptr, 0, nullptr, XSLT_LOAD_DOCUMENT);
}

// These deleters let unique_ptr call the matching libxml2 or libxslt release function, so
// Transformer can return early without freeing by hand what they hold.
struct TLibererDoc {
  void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};
struct TLibererFeuille {
  void operator()(xsltStylesheetPtr f) const { xsltFreeStylesheet(f); }
};
struct TLibererContexte {
  void operator()(xsltTransformContextPtr c) const { xsltFreeTransformContext(c); }
};
struct TLibererPreferences {
  void operator()(xsltSecurityPrefsPtr p) const { xsltFreeSecurityPrefs(p); }
};

// Replaces the whole content. The flush comes before the answer so that a write error held back by
// buffering is reported as false.
bool Ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream flux(FIO::VersChemin(chemin), std::ios::binary | std::ios::trunc);
  if (!flux) return false;
  flux << octets;
  return static_cast<bool>(flux.flush());
}

}  // namespace

// The path is answered even if the folder could not be made; no style sheet is written then, and
// loading one reports the problem.
std::string DossierFeuilles() {
  const std::string dossier = FIO::JoindreChemin(FIO::DossierProgramme(), "xslt");
  if (FIO::CreerRepertoires(dossier))
    for (const TFeuille& f : Feuilles) EcrireSiAbsent(FIO::JoindreChemin(dossier, f.Nom), *f.Texte);
  return dossier;
}

std::string DossierPages() {
  const std::string cache = FIO::DossierXdg("XDG_CACHE_HOME", ".cache");
  const std::string dossier = FIO::JoindreChemin(FIO::JoindreChemin(cache, "corvane"), "visionneur");
  FIO::CreerRepertoires(dossier);
  return dossier;
}

std::string UrlFichier(const std::string& chemin) {
  const std::string utf8 = PagesDeCode::AnsiVersUtf8(chemin);
  xmlChar* echappe = xmlURIEscapeStr(reinterpret_cast<const xmlChar*>(utf8.c_str()),
                                     reinterpret_cast<const xmlChar*>("/"));
  std::string url = "file://";
  if (echappe) {
    url += reinterpret_cast<const char*>(echappe);
    xmlFree(echappe);
  }
  return url;
}

std::string TexteDialogueAnnule() { return Traduction::Traduire("VisionneurSTSWebDialogueAnnule"); }

// The cancelled dialog is recognised by its message, not by a code. Both sides come from
// TexteDialogueAnnule, so the comparison holds whatever the translation.
void Visualiser() {
  TVisionneurSTSWeb visionneur;
  PErreurStatut statut = visionneur.Visionner();
  // A cancelled dialog is the user's own choice; every other failure is said.
  if (statut && statut->Message != TexteDialogueAnnule())
    VclDialogue::AfficherMessage(true, statut->Message,
                                 Traduction::Traduire("VisionneurSTSWebTitre"), gmInformation,
                                 {mdbOk});
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("VisionneurSTSWeb::Services", "zem_exchange_objectmodel_xml", Services,
                     {ZEM_CROCHET(TServices, ChoisirDocuments, "FicVisionneurSTSWeb"),
                      ZEM_CROCHET(TServices, OuvrirURL, "FicVisionneurSTSWeb")});
  // Starts from empty hooks, so the screens must set theirs after this call; one set earlier would
  // be lost.
  Services = TServices();
  // The loader is process-wide and serves every libxslt transformation in the program, not just
  // the viewer's. Finaliser passes null, which puts back libxslt's default.
  xsltSetLoaderFunc(&ChargerRestreint);
  // The style sheets' lists of distinct names (exsl:node-set, set:distinct);
  // nothing that evaluates a text as an expression.
  exsltCommonRegister();
  exsltSetsRegister();
}

void Finaliser() {
  xsltSetLoaderFunc(nullptr);
  Services = TServices();
}

}  // namespace VisionneurSTSWeb

// --- The viewer ------------------------------------------------------------------------

PErreurStatut TVisionneurSTSWeb::Visionner() {
  if (!ChoisirDocuments())
    return VisionneurSTSWeb::Statut(VisionneurSTSWeb::TexteDialogueAnnule(),
                                    VisionneurSTSWeb::kARapporter);
  // Agreeing to the dialog without a document is no error: nothing is shown and no page is
  // written.
  if (Document.empty()) return nullptr;
  return Afficher(Document);
}

bool TVisionneurSTSWeb::ChoisirDocuments() {
  const auto& choisir = VisionneurSTSWeb::Services.ChoisirDocuments;
  // The hook is tested first because calling an empty std::function throws.
  return choisir && choisir(*this);
}

bool TVisionneurSTSWeb::EstFichierImport(const std::string& fichier, PErreurStatut& statut) {
  // An empty name answers false without a status. The status is written only when loading fails,
  // so a caller should pass in an empty one.
  if (fichier.empty()) return false;
  PDocumentXML document;
  TUtilitaireXML::CreerDocument(document);
  if (TUtilitaireXML::ChargerFichier(fichier, document, nullptr)) {
    statut = VisionneurSTSWeb::Statut(
        Traduction::TraduireFormat("VisionneurSTSWebErreurChargement", fichier),
        VisionneurSTSWeb::kPourUtilisateur);
    return false;
  }
  return document->ElementDocument().Nom() == "STS_ZEM";
}

PErreurStatut TVisionneurSTSWeb::Afficher(const std::string& document) {
  using namespace VisionneurSTSWeb;
  const std::string feuilles = DossierFeuilles();
  const std::string pages = DossierPages();
  const std::string prefixe = EstImport ? "import" : "export";
  // The menu comes last, so it is opened only once both pages are written. With EstImport true,
  // importDonnees.xslt makes donnees.html and importMenu.xslt makes menu.html.
  const struct {
    const char* Page;
    std::string Feuille;
  } etapes[] = {
      {"donnees.html", FIO::JoindreChemin(feuilles, prefixe + "Donnees.xslt")},
      {"menu.html", FIO::JoindreChemin(feuilles, prefixe + "Menu.xslt")},
  };
  for (const auto& e : etapes) {
    const std::string page = FIO::JoindreChemin(pages, e.Page);
    // Emptying the page first shows that it can be written before the longer work starts, and
    // keeps an earlier document's page from remaining if this transformation fails.
    if (!Ecrire(page, std::string()))
      return Statut(Traduction::Traduire("VisionneurSTSWebErreurOuverture"), kPourUtilisateur);
    std::string html;
    PErreurStatut statut;
    Transformer(document, e.Feuille, html, statut);
    // The page holds what was produced, even when the transformation failed.
    const bool ecrit = Ecrire(page, html);
    // The transformation's own error takes precedence over a failed write, as it tells the user
    // more.
    if (statut) return statut;
    if (!ecrit)
      return Statut(Traduction::Traduire("VisionneurSTSWebErreurOuverture"), kPourUtilisateur);
  }
  return OuvrirNavigateur(FIO::JoindreChemin(pages, "menu.html"));
}

void TVisionneurSTSWeb::Transformer(const std::string& document, const std::string& feuille,
                                    std::string& html, PErreurStatut& statut) {
  using namespace VisionneurSTSWeb;
  html.clear();
  statut.reset();
  // Both files go through the store's loading first: a file it refuses (an
  // external DTD or entity declared, a malformed file) is reported as such.
  for (const std::string* fichier : {&document, &feuille}) {
    // This loaded copy only serves as a check and is dropped at once; libxslt needs its own tree,
    // which Lire builds below.
    PDocumentXML verifie;
    TUtilitaireXML::CreerDocument(verifie);
    if (PErreurStatut s = TUtilitaireXML::ChargerFichier(*fichier, verifie, nullptr)) {
      statut = std::move(s);
      return;
    }
  }
  // The processor's messages are UTF-8, the program's own reasons its text.
  std::string messages;
  // What libxslt reported is preferred to the fixed reason, which serves only when no message was
  // gathered. Trailing line ends are cut because the text goes inside a sentence.
  const auto echec = [&](const std::string& raison) {
    std::string texte = messages.empty() ? raison : PagesDeCode::Utf8VersAnsi(messages);
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r')) texte.pop_back();
    statut = Statut(Traduction::TraduireFormat("VisionneurSTSWebErreurTransformation", feuille,
                                               texte),
                    kPourUtilisateur);
  };
  std::unique_ptr<xmlDoc, TLibererDoc> doc(Lire(document));
  // Kept as a raw pointer because ownership passes to the style sheet once parsing succeeds; until
  // then each early return must free it.
  xmlDocPtr docFeuille = Lire(feuille);
  if (!doc || !docFeuille) {
    if (docFeuille) xmlFreeDoc(docFeuille);
    echec("lecture impossible");
    return;
  }
  xmlNodePtr racine = xmlDocGetRootElement(doc.get());
  if (!racine || !racine->parent) {
    xmlFreeDoc(docFeuille);
    statut = Statut(Traduction::Traduire("VisionneurSTSWebSansParent"), kARapporter);
    return;
  }
  // This handler is global and points at the local messages string, so every return from here on
  // must reset it first. Two transformations running at once would mix their messages.
  xsltSetGenericErrorFunc(&messages, &Recueillir);
  // The style sheet document belongs to the parsed style sheet from here on.
  std::unique_ptr<xsltStylesheet, TLibererFeuille> style(xsltParseStylesheetDoc(docFeuille));
  if (!style) {
    xsltSetGenericErrorFunc(nullptr, nullptr);
    // A failed parse leaves the document with the caller, so it is freed here.
    xmlFreeDoc(docFeuille);
    echec("feuille de style invalide");
    return;
  }
  // Declared after the style sheet and the document it refers to, so it is destroyed before them.
  std::unique_ptr<xsltTransformContext, TLibererContexte> contexte(
      xsltNewTransformContext(style.get(), doc.get()));
  std::unique_ptr<xsltSecurityPrefs, TLibererPreferences> preferences(xsltNewSecurityPrefs());
  if (!contexte || !preferences) {
    xsltSetGenericErrorFunc(nullptr, nullptr);
    echec("mémoire insuffisante");
    return;
  }
  // Local files may be read (the associated file); nothing else is reached
  // or written.
  xsltSetSecurityPrefs(preferences.get(), XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
  xsltSetSecurityPrefs(preferences.get(), XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
  xsltSetSecurityPrefs(preferences.get(), XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
  xsltSetSecurityPrefs(preferences.get(), XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
  // The context only keeps a pointer to the preferences, so they must stay alive until the
  // transformation ends, and be attached before it starts.
  xsltSetCtxtSecurityPrefs(preferences.get(), contexte.get());
  xsltSetTransformErrorFunc(contexte.get(), &messages, &Recueillir);
  if (!FichierAssocie.empty()) {
    // A string, whatever quotes or brackets the name holds.
    const std::string valeur = PagesDeCode::AnsiVersUtf8(FichierAssocie);
    xsltQuoteOneUserParam(contexte.get(), reinterpret_cast<const xmlChar*>("nomDocumentImportAssocie"),
                          reinterpret_cast<const xmlChar*>(valeur.c_str()));
  }
  std::unique_ptr<xmlDoc, TLibererDoc> resultat(
      xsltApplyStylesheetUser(style.get(), doc.get(), nullptr, nullptr, nullptr, contexte.get()));
  xsltSetGenericErrorFunc(nullptr, nullptr);
  // A result alone does not prove success: xsl:message with terminate="yes" stops the run but can
  // leave a partial tree, so the state is checked too. html stays empty on this path.
  if (!resultat || contexte->state == XSLT_STATE_ERROR || contexte->state == XSLT_STATE_STOPPED) {
    echec("transformation interrompue");
    return;
  }
  xmlChar* octets = nullptr;
  int taille = 0;
  // Serialises by the style sheet's xsl:output settings, which decide the method and the encoding.
  if (xsltSaveResultToString(&octets, &taille, resultat.get(), style.get()) != 0) {
    echec("résultat illisible");
    return;
  }
  if (octets) {
    // The length is passed explicitly because an encoding such as UTF-16 puts zero bytes inside
    // the text. An empty result gives no buffer, and html then stays empty without an error.
    html.assign(reinterpret_cast<const char*>(octets), static_cast<std::size_t>(taille));
    xmlFree(octets);
  }
}

PErreurStatut TVisionneurSTSWeb::OuvrirNavigateur(const std::string& fichierHTML) {
  using namespace VisionneurSTSWeb;
  const auto& ouvrir = Services.OuvrirURL;
  // A missing hook and a hook answering false give the same status.
  if (ouvrir && ouvrir(UrlFichier(fichierHTML))) return nullptr;
  return Statut(Traduction::Traduire("VisionneurSTSWebSansNavigateur"), kPourUtilisateur);
}

}  // namespace zem
