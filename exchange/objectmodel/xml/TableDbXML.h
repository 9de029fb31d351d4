#pragma once
// A table of an XML base: the articles read for one article class, and for
// each article transferred the record made from it in the timetable base.

#include <cstdint>
#include <vector>

#include "exchange/objectmodel/Table.h"
#include "store/ErreurStatut.h"

namespace zem {

class TBaseDbXML;

class TTableDbXML : public TTable {
 public:
  // A capacity of 1024 and the class's default indexes.
  TTableDbXML(const TClasseArticle& classe, TBaseDbXML* base);
  const char* NomClasse() const override { return "TTableDbXML"; }

  // Number 0 gives none; any other, the table's article of that number.
  TArticle* Article(std::uint32_t numero, std::uint8_t genre = 0);

  virtual PErreurStatut AvantTransfert() { return nullptr; }
  // Transfers the table's articles into the timetable base.
  virtual PErreurStatut Transferer() = 0;
  virtual PErreurStatut ApresTransfert() { return nullptr; }

  void SetCorrespondance(std::uint32_t numero, std::uint32_t enregistrement);
  // True when the number is inside the array and its cell is not 0.
  bool Correspondance(std::uint32_t numero, std::uint32_t& enregistrement) const;

  // By article number; grown by pages of 32 cells as numbers are set.
  std::vector<std::uint32_t> Correspondances;
};

// A table class as the XML bases declare it: what makes a table of it.
using TClasseTableDbXML = TTableDbXML* (*)(const TClasseArticle& classe, TBaseDbXML* base);

template <class T>
TTableDbXML* CreerTableDbXML(const TClasseArticle& classe, TBaseDbXML* base) {
  return new T(classe, base);
}

}  // namespace zem
