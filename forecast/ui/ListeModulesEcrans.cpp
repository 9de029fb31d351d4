#include "forecast/ui/ListeModulesEcrans.h"

#include "forecast/ui/FicAffInfosMEFStructurePRV.h"
#include "forecast/ui/FicAffRepartitionClassePrev.h"
#include "forecast/ui/FicAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/FicAffPreparationAlignement.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "forecast/ui/FicListeRepartitionClasse.h"
#include "forecast/ui/FicAffectationProfesseur.h"
#include "forecast/ui/FicAlignement.h"
#include "forecast/ui/FicConfiPartition.h"
#include "forecast/ui/FicAffServiceClassePrev.h"
#include "forecast/ui/FicAffichagePrevisionTRMD.h"
#include "forecast/ui/FicCalculNombreStructures.h"
#include "forecast/ui/FicCommandesMEF.h"
#include "forecast/ui/FicCoutStructurePRV.h"
#include "forecast/ui/FicDetailBesoin.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/FicDisciplinesStructurePRV.h"
#include "forecast/ui/FicEffectifStructureClassePrev.h"
#include "forecast/ui/FicListeClassePrev.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "forecast/ui/FicPreparationListeClasse.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "forecast/ui/FicStructurePRV.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/WinAffPreparationAlignement.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "forecast/ui/WinAffServiceClassePrev.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "forecast/ui/WinDetailBesoin.h"
#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "forecast/ui/WinPreparationListeClasse.h"
#include "forecast/ui/WinPrevisionnel.h"

namespace zem {

std::vector<Modules::TModule> ModulesPrevisionEcrans() {
  return {
      {"WinPrevisionnel", WinPrevisionnel::Initialiser, WinPrevisionnel::Finaliser},
      {"WinDetailMEF", WinDetailMEF::Initialiser, WinDetailMEF::Finaliser},
      {"WinPreparationListeClasse", WinPreparationListeClasse::Initialiser,
       WinPreparationListeClasse::Finaliser},
      {"WinAffClassePrev", WinAffClassePrev::Initialiser, WinAffClassePrev::Finaliser},
      {"WinAffServiceClassePrev", WinAffServiceClassePrev::Initialiser, nullptr},
      {"WinAffPreparationRecapitulatifServiceClasse",
       WinAffPreparationRecapitulatifServiceClasse::Initialiser, nullptr},
      {"WinAffPreparationService", WinAffPreparationService::Initialiser, nullptr},
      {"WinAffPreparationAlignement", WinAffPreparationAlignement::Initialiser, nullptr},
      {"FicListeMEF", FicListeMEF::Initialiser, FicListeMEF::Finaliser},
      {"FicCommandesMEF", FicCommandesMEF::Initialiser, FicCommandesMEF::Finaliser},
      {"FicDetailMEF", FicDetailMEF::Initialiser, nullptr},
      {"FicSelectionMefClassePrev", FicSelectionMefClassePrev::Initialiser, nullptr},
      {"FicListeClassePrev", FicListeClassePrev::Initialiser, FicListeClassePrev::Finaliser},
      {"FicAffRepartitionClassePrev", FicAffRepartitionClassePrev::Initialiser, nullptr},
      {"FicAffServiceClassePrev", FicAffServiceClassePrev::Initialiser, FicAffServiceClassePrev::Finaliser},
      {"FicEffectifStructureClassePrev", FicEffectifStructureClassePrev::Initialiser, nullptr},
      {"FicStructurePRV", FicStructurePRV::Initialiser, nullptr},
      {"WinCoutStructurePRV", WinCoutStructurePRV::Initialiser, WinCoutStructurePRV::Finaliser},
      {"WinPrevisionTRMD", WinPrevisionTRMD::Initialiser, nullptr},
      {"FicNiveauxStructurePRV", FicNiveauxStructurePRV::Initialiser, nullptr},
      {"FicCoutStructurePRV", FicCoutStructurePRV::Initialiser, nullptr},
      {"FicAffichagePrevisionTRMD", FicAffichagePrevisionTRMD::Initialiser, nullptr},
      {"FicAffPreparationService", FicAffPreparationService::Initialiser, nullptr},
      {"FicAffectationProfesseur", FicAffectationProfesseur::Initialiser, nullptr},
      {"FicAlignement", FicAlignement::Initialiser, nullptr},
      {"FicConfiPartition", FicConfiPartition::Initialiser, nullptr},
      {"FicAffPreparationAlignement", FicAffPreparationAlignement::Initialiser, nullptr},
      {"FicAffRepartitionEquipePedagogique", FicAffRepartitionEquipePedagogique::Initialiser, nullptr},
      {"FicListeRepartitionClasse", FicListeRepartitionClasse::Initialiser, nullptr},
      {"FicPreparationListeClasse", FicPreparationListeClasse::Initialiser, nullptr},
      {"FicAffPreparationRecapitulatifServiceClasse",
       FicAffPreparationRecapitulatifServiceClasse::Initialiser, nullptr},
      {"WinDetailBesoin", WinDetailBesoin::Initialiser, nullptr},
      {"FicDetailBesoin", FicDetailBesoin::Initialiser, nullptr},
      {"FicCalculNombreStructures", FicCalculNombreStructures::Initialiser, nullptr},
      {"FicAffInfosMEFStructurePRV", FicAffInfosMEFStructurePRV::Initialiser, nullptr},
      {"FicDisciplinesStructurePRV", FicDisciplinesStructurePRV::Initialiser, nullptr},
  };
}

}  // namespace zem
