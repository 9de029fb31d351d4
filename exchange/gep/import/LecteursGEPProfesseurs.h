#pragma once
// The readers of the GEP files of the teachers. One call per live record.

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem::LecteursGEPProfesseurs {

void LireX_IND(TFichierDBase& fichier);

}  // namespace zem::LecteursGEPProfesseurs
