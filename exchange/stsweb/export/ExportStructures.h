#pragma once
// The records STS-Web needs to place the services, rebuilt from the base
// for an export: the divisions of the classes that have a national
// division, the groups under the codes STS-Web takes with the divisions
// they draw from, and the individuals of the teachers with their national
// correspondent and their AHE hours.

#include <cstdint>

#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TTableExportDivision : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

class TTableExportGroupe : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
  // The divisions the current group draws from, with their head counts,
  // under the group's row.
  void ExporterAppartenances(TImportExport& importExport, std::uint32_t ligneGroupe);
};

class TTableExportIndividu : public TTableImportExportIndividu {
 public:
  using TTableImportExportIndividu::TTableImportExportIndividu;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

namespace ExportStructures {
// The long label of a group whose code is not its name: its name without
// apostrophes, in US-ASCII, with only letters, digits, blanks, "-" and "_".
std::string LibelleLongGroupe(const std::string& nom);
// Module start: these tables are the export runs'.
void Initialiser();
}  // namespace ExportStructures

}  // namespace zem
