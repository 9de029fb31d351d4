#pragma once
// One element name an XML reader knows: its kind and the article class of
// the table it concerns.

#include <cstdint>
#include <string>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TClasseArticleDbXML;

class TAssociationCleBaseDbXML : public TObject {
 public:
  TAssociationCleBaseDbXML(std::string nom, std::uint8_t genre,
                           const TClasseArticleDbXML* classeArticle)
      : Nom(std::move(nom)), Genre(genre), ClasseArticle(classeArticle) {}
  const char* NomClasse() const override { return "TAssociationCleBaseDbXML"; }

  std::string Nom;  // compared exactly, case included
  std::uint8_t Genre;
  const TClasseArticleDbXML* ClasseArticle;  // none for the file's upper levels
};

}  // namespace zem
