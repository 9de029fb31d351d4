/*
 * Forwards the column template's table lookups to TCustomTable; a null table gives a null column.
 */
#include "exchange/objectmodel/Champ.h"

#include "exchange/objectmodel/Table.h"

namespace zem::Champ {

TCustomChamp* ChampDeTable(TCustomTable* table, int numero) {
  return table ? table->Champ(numero) : nullptr;
}

bool TableExiste(const TCustomTable* table) { return TCustomTable::Existe(table); }

}  // namespace zem::Champ
