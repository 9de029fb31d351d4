#pragma once
// What the exchange readers know of an XML element name: the name, the kind
// of node it is, and the type of article it carries (AR_ codes).

#include <cstdint>
#include <string>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TAssociationCleBase : public TObject {
 public:
  TAssociationCleBase(std::string cle, std::uint8_t typeNoeud, std::uint8_t typeArticle)
      : Cle(std::move(cle)), TypeNoeud(typeNoeud), TypeArticle(typeArticle) {}
  const char* NomClasse() const override { return "TAssociationCleBase"; }

  // The name of an article type ("AR_UAJ"...); a code outside 0..29 leaves
  // the text as it was.
  static void NomTypeArticle(int type, std::string& texte);

  std::string Cle;
  std::uint8_t TypeNoeud;
  std::uint8_t TypeArticle;
};

}  // namespace zem
