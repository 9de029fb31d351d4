#include "exchange/objectmodel/Champ.h"

#include "exchange/objectmodel/Table.h"

namespace zem::Champ {

TCustomChamp* ChampDeTable(TCustomTable* table, int numero) {
  return table ? table->Champ(numero) : nullptr;
}

}  // namespace zem::Champ
