#pragma once
// The articles of an XML base: each class declares the elements it reads
// (its own, its nested tables and nested single articles) and the element or
// attribute name of each of its fields; each article turns the text of a
// field into its value, links itself to the article of the enclosing
// element, and transfers itself into the timetable base.

#include <cstdint>
#include <string>

#include "exchange/objectmodel/Article.h"
#include "store/ErreurStatut.h"

namespace zem {

class TBaseDbXML;
class TDbXMLReader;
class TTableDbXML;

// The class operations of an XML article class, called by the reader.
class TClasseArticleDbXML : public TClasseArticle {
 public:
  using TClasseArticle::TClasseArticle;
  // The XML class a descriptor stands for; none for any other class.
  static const TClasseArticleDbXML* De(const TClasseArticle* classe) {
    return dynamic_cast<const TClasseArticleDbXML*>(classe);
  }
  // The class's own element (kind 3), its nested tables (kind 2) and nested
  // single articles (kind 7).
  virtual void DeclarerNoeuds(TDbXMLReader& /*lecteur*/) const {}
  // DefinirNombreChamps, then the element or attribute name of each field.
  virtual void DeclarerChamps(TDbXMLReader& /*lecteur*/) const {}
};

class TArticleDbXML : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;

  // Stores the converted text in the field of that number. The frame knows
  // no field: every number answers the class's "Champ inconnu" status.
  virtual PErreurStatut Convertir(int champ, const std::string& texte);
  virtual PErreurStatut Valider() { return nullptr; }
  // The text of the key field.
  virtual std::string LireCle() const { return {}; }
  // Stores the key text; the number of the index to search it by.
  virtual std::uint32_t EcrireCle(const std::string& /*cle*/) { return 0; }
  virtual PErreurStatut Transferer() { return nullptr; }
  // Link fields set from ArticleParent; a status keeps the article out of its table.
  virtual PErreurStatut LierAuParent() { return nullptr; }
  // Work to do when the article's element ends.
  virtual PErreurStatut Terminer() { return nullptr; }
  // Receives the name of the file's root element.
  virtual void DefinirRacine(const std::string& /*racine*/) {}

  // The status "<class>.Convertir : Champ inconnu !" (error, to report).
  PErreurStatut ErreurChampInconnu() const;
  // The base's table of that class.
  TTableDbXML* TableDeClasse(const TClasseArticle& classe) const;
  // The record made in the timetable base from article numero of the
  // class's table; true when there is one.
  bool Correspondance(const TClasseArticle& classe, std::uint32_t numero,
                      std::uint32_t& enregistrement) const;
  // "%s - Erreur lors du transfert vers ZEM - %s" (warning, to report).
  PErreurStatut ErreurTransfert();

  TArticleDbXML* ArticleParent = nullptr;  // while reading; not owned
  TBaseDbXML* Base = nullptr;
};

extern const TClasseArticleDe<TArticleDbXML, TClasseArticleDbXML> ClasseTArticleDbXML;

namespace ArticleDbXML {
void Initialiser();
}  // namespace ArticleDbXML

}  // namespace zem
