/*
 * Gives the start and stop steps of the object model's modules as one ordered table. The field
 * classes come first, with their own registration and cleanup functions, while the other entries
 * point straight to the functions of the classes or namespaces they stand for. A null pointer
 * marks a step that the module does not have.
 */
#include "exchange/objectmodel/ListeModules.h"

#include "exchange/objectmodel/ChampBooleen.h"
#include "exchange/objectmodel/ChampCardinal.h"
#include "exchange/objectmodel/ChampDouble.h"
#include "exchange/objectmodel/ChampIdent.h"
#include "exchange/objectmodel/ChampInteger.h"
#include "exchange/objectmodel/ChampInterface.h"
#include "exchange/objectmodel/ChampObject.h"
#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/ChampString.h"
#include "exchange/objectmodel/ChampTDateTime.h"
#include "exchange/objectmodel/ChampWideString.h"
#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/TablesTransitoires.h"

namespace zem {

namespace {

// The column classes register the type names they store.
void InitialiserChamps() {
  // The list holds addresses of the class descriptions, not copies. A new column class has to be
  // added here to be registered at start; FinaliserChamps names no class and needs no matching
  // change.
  for (const TClasseChamp* c : std::initializer_list<const TClasseChamp*>{
           &ClasseTChampInteger, &ClasseTChampCardinal, &ClasseTChampIdent, &ClasseTChampBooleen,
           &ClasseTChampDouble, &ClasseTChampTDateTime, &ClasseTChampString,
           &ClasseTChampWideString, &ClasseTChampInterface, &ClasseTChampObject})
    TCustomChamp::EnregistrerClasseChamp(*c);
}

void FinaliserChamps() { TCustomChamp::OublierClassesChamps(); }

}  // namespace

std::vector<Modules::TModule> ModulesModeleObjet() {
  return {
      {"Champs", &InitialiserChamps, &FinaliserChamps},
      {"Referentiel", nullptr, &TReferentiel::Finaliser},
      {"TablesTransitoires", nullptr, &TGestionnaireTablesTransitoires::Finaliser},
      {"ConversionImportExport", &ConversionImportExport::Initialiser, nullptr},
  };
}

}  // namespace zem
