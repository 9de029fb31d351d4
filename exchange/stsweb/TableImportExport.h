#pragma once
// The table every record kind of the national staff-and-services file
// derives from: its number in the driver's registry, the base record each
// of its articles was transferred to or matched with, and the transfer of
// its articles into the base.

#include <cstdint>
#include <vector>

#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/Table.h"
#include "store/ErreurStatut.h"

namespace zem {

class TImportExport;

class TTableImportExport : public TTable {
 public:
  // A table of the article class, numbered as the registry numbers it.
  TTableImportExport(const TClasseArticle& classe, TBase* base, std::uint8_t numeroTable);
  const char* NomClasse() const override { return "TTableImportExport"; }

  // Before the transfer, table by table; a status replaces the transfer.
  virtual PErreurStatut PreparerTransfert(TImportExport& importExport);
  // Each article transferred in the order of index 0; warnings not meant
  // for the user become one summary warning, an error stops the table.
  virtual PErreurStatut Transferer(TImportExport& importExport);
  virtual PErreurStatut PreparerExport(TImportExport& importExport);
  virtual PErreurStatut CompleterExport(TImportExport& importExport);
  // The writer's records of this table under a parent record.
  virtual void ListerEnfants(TArticle* articleParent, TListeArticles& liste);

  void AssocierNumero(std::uint32_t numeroArticle, std::uint32_t numero);
  // False when nothing was associated with that article.
  bool NumeroAssocie(std::uint32_t numeroArticle, std::uint32_t& numero) const;

  std::uint8_t NumeroTable;
  // By article number: the base record it went to; 0 for none.
  std::vector<std::uint32_t> Correspondances;
};

// One article of a table after the other through its transfer.
class TTransfertArticle : public TCustomTraiterArticle {
 public:
  explicit TTransfertArticle(TImportExport& importExport) : ImportExport(&importExport) {}
  const char* NomClasse() const override { return "TTransfertArticle"; }
  bool Traiter(TListeArticles& liste) override;

  PErreurStatut Statut;
  bool AvertissementNote = false;
  TImportExport* ImportExport;
};

namespace TableImportExport {

// The gauge's maximum of an export's preparation: the records of the base
// tables it walks (the classes twice), plus 7.
std::int64_t NombreEnregistrementsAExporter();

// Module start: the French texts of the unit.
void Initialiser();

}  // namespace TableImportExport

}  // namespace zem
