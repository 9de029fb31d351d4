#pragma once
// The readers of the GEP files that describe the establishment and its
// reference lists: its identity and kind of school, the constants, the
// subjects, the alternations, the modalities, the rooms, the labels of the
// disciplines and the first day of the school year. One call per live
// record, into the current base and the establishment of the import.

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem::LecteursGEPEtablissement {

void LireF_UAA(TFichierDBase& fichier);
void LireF_UAM(TFichierDBase& fichier);
void LireX_CST(TFichierDBase& fichier);
void LireX_TMT(TFichierDBase& fichier);
void LireF_TMT(TFichierDBase& fichier);
void LireX_ALT(TFichierDBase& fichier);
void LireX_TMC(TFichierDBase& fichier);
void LireX_SAL(TFichierDBase& fichier);
void LireF_TDI(TFichierDBase& fichier);
void LireF_CAL(TFichierDBase& fichier);

}  // namespace zem::LecteursGEPEtablissement
