#pragma once
// The readers of the GEP files of the teachers: the teachers themselves into
// the staging table, and their administrative data (grade, step, service
// and assignment modalities, function, support, inspection, AHE hours) into
// the work stores of GEPStruc that live only around a reading, for the
// conversion into the base to fill the teachers' details from; a store not
// created keeps nothing. The reference lists met on the way (grades,
// modalities, functions, support natures, AHE hours) are added to the base's
// own tables when absent. One call per live record.

#include <cstdint>

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem {

namespace LecteursGEPProfesseurs {

void LireX_IND(TFichierDBase& fichier);
void LireF_TSA(TFichierDBase& fichier);
void LireF_TGR(TFichierDBase& fichier);
void LireF_TMO(TFichierDBase& fichier);
void LireF_TMA(TFichierDBase& fichier);
void LireF_TFC(TFichierDBase& fichier);
void LireF_SAF(TFichierDBase& fichier);
void LireF_OCC(TFichierDBase& fichier);
void LireF_ECH(TFichierDBase& fichier);
void LireF_NTE(TFichierDBase& fichier);
void LireF_MSE(TFichierDBase& fichier);
void LireF_WIND(TFichierDBase& fichier);
void LireF_WVSD(TFichierDBase& fichier);
void LireF_AFF(TFichierDBase& fichier);
void LireF_AGT(TFichierDBase& fichier);

}  // namespace LecteursGEPProfesseurs
}  // namespace zem
