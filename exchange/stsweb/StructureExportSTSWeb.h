#pragma once
// The shape of the export file sent back to STS-Web: the fields each
// element writes, and the tree of element writers, built from a fixed list
// of (element, parent) pairs read in order. Writers are found by element
// name, so the one writer of "SERVICES" serves both "DIVISION" and
// "GROUPE".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zem {

class TImportExport;
class TXMLWriter;

// One field a writer asks of each record: the element or attribute name,
// the kind's export field number, attribute or child element, and whether
// it is written even when the record holds its default value.
struct TAssociationIDChampNomBalise {
  std::string NomBalise;
  std::int32_t NumeroChamp = 0;
  bool Attribut = false;
  bool Obligatoire = true;
};

class TStructureExportSTSWeb {
 public:
  explicit TStructureExportSTSWeb(TImportExport& importExport);
  ~TStructureExportSTSWeb();
  TStructureExportSTSWeb(const TStructureExportSTSWeb&) = delete;
  TStructureExportSTSWeb& operator=(const TStructureExportSTSWeb&) = delete;

  // The tree under the root writer; the writers made are owned here.
  void Construire(TXMLWriter& racine);

  // The writer of an element name among those made so far (the root
  // first); none when not made.
  TXMLWriter* Trouver(const std::string& balise) const;

 private:
  TXMLWriter* TrouverOuCreer(const std::string& balise);

  TImportExport* importExport_;
  TXMLWriter* racine_ = nullptr;
  std::vector<std::unique_ptr<TXMLWriter>> ecrivains_;
};

namespace StructureExportSTSWeb {

struct TPaire {
  const char* Balise;
  const char* Parent;  // none for the root
};
// The pairs of the tree, in their order.
const std::vector<TPaire>& Paires();

}  // namespace StructureExportSTSWeb

}  // namespace zem
