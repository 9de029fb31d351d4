#include "model/relations/ListeModules.h"

#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationNomenclatureNiveau.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinReseau.h"

namespace zem {

std::vector<Modules::TModule> ModulesRelations() {
  return {
      {"WinGenreEtablissement", &WinGenreEtablissement::Initialiser,
       &WinGenreEtablissement::Finaliser},
      {"WinEtablissement", &WinEtablissement::Initialiser, &WinEtablissement::Finaliser},
      {"WinNomenclature", &WinNomenclature::Initialiser, &WinNomenclature::Finaliser},
      {"WinRelationNomenclatureNiveau", &WinRelationNomenclatureNiveau::Initialiser,
       &WinRelationNomenclatureNiveau::Finaliser},
      {"WinRelationProfAHE", &WinRelationProfAHE::Initialiser, &WinRelationProfAHE::Finaliser},
      {"WinPoleDisciplinaire", &WinPoleDisciplinaire::Initialiser,
       &WinPoleDisciplinaire::Finaliser},
      {"WinRelationProfPoleDisciplinaire", &WinRelationProfPoleDisciplinaire::Initialiser,
       &WinRelationProfPoleDisciplinaire::Finaliser},
      {"WinJourFerie", &WinJourFerie::Initialiser, &WinJourFerie::Finaliser},
      {"WinRelationAlternancePeriodeCalendrier",
       &WinRelationAlternancePeriodeCalendrier::Initialiser,
       &WinRelationAlternancePeriodeCalendrier::Finaliser},
      {"WinRelationCours", &WinRelationCours::Initialiser, &WinRelationCours::Finaliser},
      {"WinReseau", &WinReseau::Initialiser, &WinReseau::Finaliser},
  };
}

}  // namespace zem
