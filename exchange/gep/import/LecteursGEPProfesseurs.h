#pragma once
// The readers of the GEP files of the teachers: the teachers themselves into
// the staging table, and their administrative data (grade, step, service
// and assignment modalities, function, support, inspection, AHE hours) into
// ten work stores that live only around a reading, for the conversion into
// the base to fill the teachers' details from. The reference lists met on
// the way (grades, modalities, functions, support natures, AHE hours) are
// added to the base's own tables when absent. One call per live record.
//
// Each work store has one unique index (1) on its key, so that a second
// record of a key is refused.

#include <cstdint>

#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

// Key: ProfesseurGEP. The record numbers are those of the base's tables
// (EchelonGrade the step itself).
struct TDetailsProfesseurGEP {
  std::uint32_t ProfesseurGEP;
  ShortString<30> NomJeuneFille;
  ShortString<60> Adresse;
  ShortString<20> NumeroTel1;
  ShortString<5> CodePostal;
  ShortString<30> Ville;
  std::uint8_t GenreSupport;
  ShortString<8> CodeDiscipline;  // the Nom of a GEP discipline
  std::int32_t Grade;             // the GEP grade code
  std::uint32_t NatureSupport, EchelonGrade, ModaliteAffectation, ModaliteService, FonctionProf;
  std::int32_t QuotiteMinutes;
  TDateTime DateGrade, DateInspection, DateAffectation, DateNaissance;
};
// Key: ProfesseurGEP, AHE (a record of the base's AHE table).
struct THeuresAHEProfesseurGEP {
  std::uint32_t ProfesseurGEP;
  std::uint32_t AHE;
  std::int32_t DureeMinutes;
};
struct TGradeGEP {  // key: Code
  ShortString<25> Libelle;
  std::int32_t Code;
};
struct TModaliteAffectationGEP {  // key: Code
  ShortString<25> Libelle;
  ShortString<6> Code;
};
struct TEchelonGEP {  // key: NumeroAgent
  std::int32_t Echelon;
  std::int32_t NumeroAgent;
  TDateTime DateEchelon;
};
struct TNotationGEP {  // key: NumeroAgent
  TDateTime DateInspection;
  std::int32_t NumeroAgent;
};
struct TSupportGEP {  // key: NumeroSupport
  std::uint8_t GenreSupport;  // 0 principal, 1 secondary, 2 other, 3 nature only
  ShortString<25> Libelle;
  std::int32_t NumeroSupport;
  std::int32_t QuotiteMinutes;
  TDateTime DateSupport;
};
struct TFonctionGEP {  // key: Code
  ShortString<16> Libelle;
  ShortString<4> Code;
};
struct TModaliteServiceGEP {  // key: Code
  ShortString<25> Libelle;
  ShortString<2> Code;
};
struct TModaliteServiceAgentGEP {  // key: NumeroAgent
  ShortString<25> Libelle;
  TDateTime DateModalite;
  std::int32_t NumeroAgent;
};

namespace LecteursGEPProfesseurs {

enum TStockTravail : std::uint8_t {
  StockDetailsProfesseur, StockHeuresAHE, StockGrades, StockModalitesAffectation, StockEchelons,
  StockNotations, StockSupports, StockFonctions, StockModalitesService, StockModalitesServiceAgent,
  NombreStocksTravail
};

// The ten stores created empty (those already there made again), and freed;
// a reader finds a store missing as an empty one that keeps nothing.
void CreerStocksTravail();
void DetruireStocksTravail();
// The store's handle; null when not created.
void* StockTravail(TStockTravail stock);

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
