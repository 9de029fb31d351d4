#pragma once
// The readers of the GEP files of the establishment's structure: divisions,
// groups and the parts of divisions they are made of, the formations with
// their divisions, subjects and durations, and the teaching services with
// their disciplines. One call per live record.

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem::LecteursGEPStructure {

void LireX_DIV(TFichierDBase& fichier);
void LireX_GRO(TFichierDBase& fichier);
void LireX_GPD(TFichierDBase& fichier);
void LireX_TIH(TFichierDBase& fichier);
void LireX_MEF(TFichierDBase& fichier);
void LireX_DAF(TFichierDBase& fichier);
void LireX_PRG(TFichierDBase& fichier);
void LireF_PRG(TFichierDBase& fichier);
void LireX_MEN(TFichierDBase& fichier);
void LireF_MEN(TFichierDBase& fichier);

}  // namespace zem::LecteursGEPStructure
