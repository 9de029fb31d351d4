#pragma once
// XML documents for the exchanges, the parameter file and the summaries of a
// base, over libxml2: create a document, load a file, validate it against an
// XML schema named by xsi:noNamespaceSchemaLocation, build it node by node,
// read attributes, remove elements, count nodes. The operations that can
// fail return a TErreurStatut (none on success); loading and validating also
// write what went wrong, line by line, into a trace sink when one is given.
//
// Parsing never reaches the network and never loads anything but the file
// given: no DTD is loaded, no external entity expanded; a document that
// declares an external DTD or entity is refused with a clear error. Schemas
// are read from local files only.
//
// Texts in and out are the program's Windows-1252; the documents hold UTF-8
// and are written in the encoding they declare.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/ErreurStatut.h"

struct _xmlDoc;
struct _xmlNode;

namespace zem {

class TCustomTraceur;
class TDocumentXML;
using PDocumentXML = std::shared_ptr<TDocumentXML>;

// A node of a document. It keeps its document alive; a handle on a node of a
// document that was loaded or initialised again since reads as no node.
class TNoeudXML {
 public:
  TNoeudXML() = default;

  explicit operator bool() const { return Noeud() != nullptr; }
  bool EstElement() const;
  bool EstTexte() const;
  // The qualified name ("xsi:noNamespaceSchemaLocation"); "#text" for a text.
  std::string Nom() const;
  // The text of the node and of everything under it.
  std::string Texte() const;
  // The line of the document where the node was read (0 for a built node).
  long Ligne() const;
  TNoeudXML Parent() const;
  std::vector<TNoeudXML> Enfants() const;
  std::vector<TNoeudXML> Attributs() const;
  // The value of an attribute given by its qualified name; empty when absent.
  std::string Attribut(std::string_view nom) const;
  const PDocumentXML& Document() const { return document_; }

  friend bool operator==(const TNoeudXML& a, const TNoeudXML& b) { return a.Noeud() == b.Noeud(); }

 private:
  friend class TDocumentXML;
  friend struct TUtilitaireXML;
  TNoeudXML(PDocumentXML document, _xmlNode* noeud);
  _xmlNode* Noeud() const;

  PDocumentXML document_;
  _xmlNode* noeud_ = nullptr;
  std::uint64_t generation_ = 0;
};

// A document, shared by the handles on it and on its nodes.
class TDocumentXML : public std::enable_shared_from_this<TDocumentXML> {
 public:
  TDocumentXML() = default;
  ~TDocumentXML();
  TDocumentXML(const TDocumentXML&) = delete;
  TDocumentXML& operator=(const TDocumentXML&) = delete;

  // Whether the document holds a tree (loaded or initialised).
  bool Actif() const { return doc_ != nullptr; }
  TNoeudXML ElementDocument();
  std::string Version() const;
  std::string Encodage() const;
  // The schema named by the document element's xsi:noNamespaceSchemaLocation.
  std::string ReferenceSchema();
  // The whole document as text, in its encoding.
  std::string EnTexte() const;
  // Writes the document to a file (in its encoding, indented); false on failure.
  bool Enregistrer(std::string_view nomFichier) const;

  const std::string& FournisseurDOM() const { return fournisseurDOM_; }
  // The parse options: validation asked for or not. Externals are never resolved.
  bool ValiderAuChargement() const { return validerAuChargement_; }

 private:
  friend class TNoeudXML;
  friend struct TUtilitaireXML;
  // Takes the tree (freeing the previous one and every removed node).
  void Remplacer(_xmlDoc* doc);

  _xmlDoc* doc_ = nullptr;
  std::vector<_xmlNode*> retires_;  // removed nodes, kept while handles may point at them
  std::uint64_t generation_ = 1;
  std::string fournisseurDOM_;
  bool validerAuChargement_ = false;
};

struct TUtilitaireXML {
  TUtilitaireXML() = delete;

  // A new empty document (the DOM vendor is recorded; every document is
  // parsed by libxml2, which validates against XML schemas, so the
  // restriction to particular parser versions has nothing left to choose).
  static PErreurStatut CreerDocument(PDocumentXML& document,
                                     std::string_view fournisseurDOM = "libxml2",
                                     bool restreindre = false);
  static PErreurStatut ChargerFichier(std::string_view nomFichier, const PDocumentXML& document,
                                      TCustomTraceur* traceur);
  static PErreurStatut ValiderParSchema(const PDocumentXML& document,
                                        std::string_view fichierSchema, TCustomTraceur* traceur);
  // A new tree with a document element of that name; raises EZem for a
  // missing document or an invalid name.
  static void InitialiserDocument(const PDocumentXML& document, std::string_view nomElement,
                                  std::string_view version, std::string_view encodage,
                                  TNoeudXML& element);
  static PErreurStatut AjouterNoeud(const TNoeudXML& noeud, std::string_view nom,
                                    TNoeudXML& nouveau);
  static PErreurStatut AjouterElement(const TNoeudXML& noeud, std::string_view nom,
                                      std::string_view valeur);
  static PErreurStatut AjouterAttribut(const TNoeudXML& noeud, std::string_view nom,
                                       std::string_view valeur);
  static void LireAttribut(const TNoeudXML& noeud, std::string_view nom, std::string& valeur);
  static PErreurStatut SupprimerElement(const TNoeudXML& noeud);
  // Adds the attributes and the descendants of the node (not the node itself)
  // to the counter; an element holding only a text counts its attributes only.
  static void CompterNoeuds(const TNoeudXML& noeud, std::int32_t& compteur);
  static PErreurStatut VerifierFichier(std::string_view nomFichier);
  static void Tracer(std::string_view texte, TCustomTraceur* traceur);
  static PErreurStatut AjouterSchema(const PDocumentXML& document, std::string_view fichierSchema);
  static PErreurStatut SansValidation(const PDocumentXML& document);
  static PErreurStatut AvecValidation(const PDocumentXML& document);
};

namespace UtilitaireXML {

// Texts of the unit's translation keys.
std::string TexteFichierIntrouvable(
    std::string_view nomFichier);  // "UtilitaireXMLFichierIntrouvable"
std::string TexteErreurChargement(std::string_view raison,
                                  long ligne);  // "UtilitaireXMLErreurChargement"
std::string TexteErreurValidation(std::string_view raison,
                                  long ligne);  // "UtilitaireXMLErreurValidation"

// Start and end of the unit: the loader of external resources that refuses
// the network and, while a document is parsed, everything.
void Initialiser();
void Finaliser();

}  // namespace UtilitaireXML

}  // namespace zem
