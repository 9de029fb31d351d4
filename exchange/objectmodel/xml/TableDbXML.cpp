/*
 * Adds to TTable an array from article number to record number, in which 0 means that no record is
 * known.
 */
#include "exchange/objectmodel/xml/TableDbXML.h"

#include "exchange/objectmodel/xml/BaseDbXML.h"

namespace zem {

TTableDbXML::TTableDbXML(const TClasseArticle& classe, TBaseDbXML* base)
    : TTable(classe, base, true, 1024) {}

TArticle* TTableDbXML::Article(std::uint32_t numero, std::uint8_t genre) {
  return numero == 0 ? nullptr : TTable::Article(numero, genre);
}

void TTableDbXML::SetCorrespondance(std::uint32_t numero, std::uint32_t enregistrement) {
  // Grows to whole pages: number 40 gives (40 / 32 + 1) * 32 = 64 cells, the new ones 0.
  if (numero >= Correspondances.size()) Correspondances.resize((numero / 32 + 1) * 32, 0);
  Correspondances[numero] = enregistrement;
}

bool TTableDbXML::Correspondance(std::uint32_t numero, std::uint32_t& enregistrement) const {
  enregistrement = 0;
  if (numero >= Correspondances.size()) return false;
  enregistrement = Correspondances[numero];
  return enregistrement != 0;
}

}  // namespace zem
