#pragma once
// The reader of one XML file into the tables of an XML base, in a single SAX
// pass. How elements map to tables, articles and fields is declared: the
// file kind declares the file's upper levels, each article class its own
// element names and the element or attribute name of each of its fields.
// The nesting of the file is mirrored by a tree of readers: each element
// that opens a table, or stands for a single article nested in another, gets
// a child reader bound to that table, which takes the parser's events until
// that element closes, then hands them back and frees itself.
//
// Node kinds: 0 unknown, 1 the file's root element, 2 an element holding the
// articles of one table, 3 the element of one article of the reader's own
// table, 4 a grouping element without data, 5 a field, 7 an element that is
// itself one article of another table, nested in the current article.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/xml/AssociationCleBaseDbXML.h"
#include "exchange/objectmodel/xml/UtilitairesSAX.h"
#include "store/ErreurStatut.h"

namespace zem {

class TArticleDbXML;
class TBaseDbXML;
class TClasseArticleDbXML;
class TTableDbXML;

// The element or attribute as the reader dispatches it (the store's
// documents have a node class of that name: this one is the reader's own).
namespace DbXMLReader {

struct TNoeudXML {
  std::string Nom;     // local name
  std::string Valeur;  // empty for an element that starts
  // An element that starts carries its attributes (name and value of each).
  std::vector<TNoeudXML> Fils;
};

// The kinds of node.
inline constexpr std::uint8_t GenreInconnu = 0;
inline constexpr std::uint8_t GenreRacine = 1;
inline constexpr std::uint8_t GenreTable = 2;
inline constexpr std::uint8_t GenreArticle = 3;
inline constexpr std::uint8_t GenreGroupe = 4;
inline constexpr std::uint8_t GenreChamp = 5;
inline constexpr std::uint8_t GenreArticleImbrique = 7;

// Texts of the unit's translation keys.
std::string TexteCorrompu(std::string_view fichier);  // "DbXMLReaderCorrompu"

void Initialiser();

}  // namespace DbXMLReader

class TDbXMLReader : public TTraitementSax {
 public:
  using TNoeudXML = DbXMLReader::TNoeudXML;

  // A child shares its parent's parser, starts with Niveau 1, joins the
  // parent's children and takes its Racine; with an article class, the
  // class declares its nodes and fields in the new reader.
  TDbXMLReader(TBaseDbXML* base, TDbXMLReader* parent, const TClasseArticleDbXML* classeArticle,
               TTableDbXML* table);
  ~TDbXMLReader() override;
  const char* NomClasse() const override { return "TDbXMLReader"; }

  // Reads a whole file with this reader as root; none when it was read.
  // The schema is received but not used: the pass does not validate.
  PErreurStatut LireFichier(const std::string& nomFichier, const std::string& schema);
  // The number of elements and attributes of the file.
  std::int32_t CompterNoeuds(const std::string& nomFichier);

  // --- Declarations -------------------------------------------------------------
  // A kind-1 name also becomes Racine.
  void DeclarerNoeud(const std::string& nom, std::uint8_t genre,
                     const TClasseArticleDbXML* classeArticle = nullptr);
  void DefinirNombreChamps(int nombre);
  void DeclarerChamp(int indice, const std::string& nom);
  void ViderDeclarations();

  // --- Look-ups -------------------------------------------------------------------
  const TAssociationCleBaseDbXML* ChercherAssociation(const std::string& nom) const;
  // The first field index of exactly that name; -1.
  int IndiceChamp(const std::string& nom) const;
  std::uint8_t GenreNoeud(const TNoeudXML& noeud, const TAssociationCleBaseDbXML*& association);

  // --- Content events -------------------------------------------------------------
  void startElement(const std::string& uri, const std::string& nomLocal,
                    const std::string& nomQualifie, const TAttributsSax& attributs) override;
  void endElement(const std::string& uri, const std::string& nomLocal,
                  const std::string& nomQualifie) override;
  void characters(const std::string& texte) override;

  TBaseDbXML* Base;
  TTableDbXML* Table;
  std::string Racine;
  std::string Texte;
  std::int32_t Niveau = 0;
  PLecteurSax LecteurSAX;
  TDbXMLReader* Parent;
  std::vector<TDbXMLReader*> Enfants;
  TArticleDbXML* ArticleCourant = nullptr;
  std::vector<std::unique_ptr<TAssociationCleBaseDbXML>> Noeuds;
  std::vector<std::string> NomsChamps;
  const TClasseArticleDbXML* ClasseArticle;

 private:
  enum class TPhase { Debut, Fin };
  void Traiter(const TNoeudXML& noeud, TPhase phase);
  PErreurStatut OuvrirTable(const TNoeudXML& noeud, const TClasseArticleDbXML* classe);
  PErreurStatut OuvrirArticle(const TNoeudXML& noeud, const TClasseArticleDbXML* classe);
  PErreurStatut CommencerArticle(const TNoeudXML& noeud);
  PErreurStatut AffecterChamp(const TNoeudXML& noeud);
  // The article's Terminer journalled, then the article given back.
  void FinirArticle(TArticleDbXML*& article);
  // A child reader for the class's table made the parser's handler; none
  // (and the status) when the base has no such table.
  TDbXMLReader* OuvrirEnfant(const TNoeudXML& noeud, const TClasseArticleDbXML* classe,
                             PErreurStatut& statut);
  void Journaliser(PErreurStatut statut);
  void Avancer();
};

}  // namespace zem
