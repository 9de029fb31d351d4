#pragma once
// The SAX layer the XML readers stand on: a stream of content events read
// from a file without ever building a document.
//
// The parser is libxml2's SAX2 push parser, fed in chunks from the file, so
// that a file of any size is read in bounded memory. It never reaches the
// network, loads no DTD (neither the external subset nor an external
// parameter entity), and substitutes no entity but the five predefined ones
// and character references; libxml2's own limits (depth, text length,
// amplification) stay on. A reference to any other entity is either a
// fatal error (the document declared only an internal subset: the entity is
// then unknown to the parser) or delivered as a skipped entity, never
// expanded.
//
// Readers are made by vendors kept in a registry under their description;
// the one vendor registered is the libxml2 reader, under the generic name
// "MSXML" the XML readers ask for.
//
// Every text handed to the handlers is the program's Windows-1252 (the
// parser's UTF-8 converted, "?" for what has no mapping).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/ObjetInterfacable.h"

namespace zem {

// The registry knows no vendor of that description.
class ESAXException : public EZem {
 public:
  using EZem::EZem;
};

// A fatal error of a parse: the parser's message and where it stood.
class ESAXParseException : public ESAXException {
 public:
  ESAXParseException(const std::string& message, long ligne, long colonne);
  long Ligne() const { return ligne_; }
  long Colonne() const { return colonne_; }

 private:
  long ligne_;
  long colonne_;
};

// The attributes of an element that starts, in the order of the file.
class TAttributsSax {
 public:
  struct TAttribut {
    std::string Uri;
    std::string NomLocal;
    std::string NomQualifie;
    std::string Valeur;
  };

  int Nombre() const { return static_cast<int>(attributs_.size()); }
  // Raise EListError for an index out of range.
  const std::string& NomLocal(int indice) const;
  const std::string& NomQualifie(int indice) const;
  const std::string& Valeur(int indice) const;
  void Ajouter(TAttribut attribut) { attributs_.push_back(std::move(attribut)); }

 private:
  const TAttribut& Attribut(int indice) const;
  std::vector<TAttribut> attributs_;
};

// The base content handler: every event is a virtual operation, empty but
// for the element depth it keeps. Handlers that override startElement or
// endElement call the inherited one.
class TTraitementSax : public TObjetInterfacable {
 public:
  const char* NomClasse() const override { return "TTraitementSax"; }

  virtual void setDocumentLocator() {}
  virtual void startDocument() {}
  virtual void endDocument() {}
  virtual void startPrefixMapping(const std::string& prefixe, const std::string& uri);
  virtual void endPrefixMapping(const std::string& prefixe);
  virtual void startElement(const std::string& uri, const std::string& nomLocal,
                            const std::string& nomQualifie, const TAttributsSax& attributs);
  virtual void endElement(const std::string& uri, const std::string& nomLocal,
                          const std::string& nomQualifie);
  virtual void characters(const std::string& texte);
  virtual void ignorableWhitespace(const std::string& texte);
  virtual void processingInstruction(const std::string& cible, const std::string& donnees);
  virtual void skippedEntity(const std::string& nom);

  // The current element depth, 0 outside the root.
  std::int32_t Profondeur = 0;
};

// The error handler: warnings and recoverable errors are ignored; a fatal
// error is kept, with its position, as the last one.
class TGestionnaireErreurSax : public TObjetInterfacable {
 public:
  const char* NomClasse() const override { return "TGestionnaireErreurSax"; }

  virtual void warning(const ESAXParseException& erreur);
  virtual void error(const ESAXParseException& erreur);
  virtual void fatalError(const ESAXParseException& erreur);

  std::unique_ptr<ESAXParseException> DerniereErreur;
};

// A whole pass leaves in Total the number of elements and attributes of the file.
class TCompteurNoeuds : public TTraitementSax {
 public:
  const char* NomClasse() const override { return "TCompteurNoeuds"; }
  void startElement(const std::string& uri, const std::string& nomLocal,
                    const std::string& nomQualifie, const TAttributsSax& attributs) override;

  std::int32_t Total = 0;
};

// A SAX reader. The content handler may be changed by a handler while the
// parse runs: each event goes to the handler set when it is delivered.
// Neither handler is owned.
class TLecteurSax {
 public:
  virtual ~TLecteurSax() = default;

  void DefinirTraitement(TTraitementSax* traitement) { traitement_ = traitement; }
  TTraitementSax* Traitement() const { return traitement_; }
  void DefinirGestionnaireErreur(TGestionnaireErreurSax* gestionnaire) {
    gestionnaire_ = gestionnaire;
  }
  TGestionnaireErreurSax* GestionnaireErreur() const { return gestionnaire_; }

  // Reads a whole file (its name in Windows-1252), every event delivered
  // before it returns. A fatal error (a malformed document, a file that
  // cannot be read) goes to the error handler and is then raised as
  // ESAXParseException; an exception of a handler stops the parse and passes on.
  virtual void Analyser(std::string_view nomFichier) = 0;
  // The same over bytes held in memory.
  virtual void AnalyserOctets(std::string_view octets) = 0;

 protected:
  TTraitementSax* traitement_ = nullptr;
  TGestionnaireErreurSax* gestionnaire_ = nullptr;
};

using PLecteurSax = std::shared_ptr<TLecteurSax>;

// A maker of readers, registered under its description.
class TVendeurSax {
 public:
  virtual ~TVendeurSax() = default;
  virtual std::string Description() const = 0;
  virtual PLecteurSax LecteurSAX() = 0;
};

// The reader over libxml2's push parser.
class TVendeurSaxLibxml2 : public TVendeurSax {
 public:
  std::string Description() const override { return "libxml2"; }
  PLecteurSax LecteurSAX() override;
};

// The generic vendor "MSXML" the readers ask for, around the reader installed.
class TVendeurMSXMLGenerique : public TVendeurSax {
 public:
  explicit TVendeurMSXMLGenerique(TVendeurSax* vendeur) : vendeur_(vendeur) {}
  std::string Description() const override { return "MSXML"; }
  PLecteurSax LecteurSAX() override { return vendeur_->LecteurSAX(); }
  std::string DescriptionVendeur() const { return vendeur_->Description(); }

 private:
  TVendeurSax* vendeur_;  // not owned
};

// The vendors the program registers: the libxml2 reader behind the generic
// vendor (there are no installed versions to choose between). One instance
// lives from the unit's start to its end.
class TEnregistrementVendeursMsXml {
 public:
  TEnregistrementVendeursMsXml();
  ~TEnregistrementVendeursMsXml();
  TEnregistrementVendeursMsXml(const TEnregistrementVendeursMsXml&) = delete;
  TEnregistrementVendeursMsXml& operator=(const TEnregistrementVendeursMsXml&) = delete;

  // The description of the reader behind the generic vendor; empty without one.
  std::string DescriptionParDefaut() const;

 private:
  std::unique_ptr<TVendeurSaxLibxml2> libxml2_;
  std::unique_ptr<TVendeurMSXMLGenerique> generique_;
};

struct TUtilitairesSAX {
  TUtilitairesSAX() = delete;
  // The reader of the vendor registered under that description; none, with
  // the text "%s n'est pas installé", when the registry knows no such vendor.
  static void CreerLecteur(std::string_view vendeur, std::string& erreur, PLecteurSax& lecteur);
};

namespace UtilitairesSAX {

// The registry of vendors (none owned).
void EnregistrerVendeur(TVendeurSax* vendeur);
void RetirerVendeur(TVendeurSax* vendeur);
// Raises ESAXException for a description no vendor has.
TVendeurSax* TrouverVendeur(std::string_view description);
const std::string& DescriptionVendeurParDefaut();
void DefinirDescriptionVendeurParDefaut(std::string_view description);

// Texts of the unit's translation keys.
std::string TexteVendeurNonInstalle(
    std::string_view vendeur);  // "UtilitairesSAX_RS_SAXVENDORNONINSTALLE"

// Start and end of the unit: the texts, and the vendors registered then
// retired. Finaliser then Initialiser again gives a registry as at start.
void Initialiser();
void Finaliser();

}  // namespace UtilitairesSAX

}  // namespace zem
