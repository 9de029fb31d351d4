/*
 * Builds the ordered table of the modules of this part of the model: establishments, families,
 * councils, meetings, forecast services, GEP exchange tables and others. It runs no module itself;
 * it hands out names with the addresses of start and end routines, and whoever receives the list
 * makes the calls. The order of the entries is part of the contract, as some modules install
 * things into others that must have been started before them. The includes are grouped differently
 * and their order says nothing about the start order.
 */
#include "model/relations/ListeModules.h"

#include "model/meetings/WinCalculRencontres.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinAffIndispoProf.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinDupliquerSession.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinEquipePedagogique.h"
#include "model/meetings/WinRaisonEchecRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinPlanningRencontres.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinConformiteBase.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "model/relations/WinCrsCo.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinTransfertEtablissement.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelat.h"
#include "model/relations/WinRelationsAnciennes.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinRelationViolationCours.h"
#include "model/relations/WinViolation.h"
#include "model/relations/WinRelationNomenclatureNiveau.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRecuperationClassesPrev.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinReseau.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinResso.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/relations/WinTrajetSite.h"
#include "model/relations/WinVille.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinTauxOccupation.h"

namespace zem {

// Each call builds a new list, returned by value, so a caller may change its copy without touching
// another's. Adding a module takes the include of its header and an entry here; with the include
// alone it is compiled against but not in the list. The compiler checks the two routine addresses,
// but not that the name in quotes matches the namespace beside it, so a copied entry needs its
// text changed by hand. WinFusion shows that header and namespace may differ: its header is
// WinFusionBases.h.
std::vector<Modules::TModule> ModulesRelations() {
  // An entry holds the name, the start routine and the end routine. A null end routine marks a
  // module with nothing to undo here, such as WinConformiteBase or WinPlCns, and WinAlignementPrev
  // has neither routine, so both pointers must be tested before a call. Place a new entry by what
  // its start needs: below the modules whose tables or hooks it uses, and above those that work on
  // what it sets up. A module whose table is to receive the marks of WinTauxOccupation, for
  // example, belongs above that entry.
  return {
      {"WinGenreEtablissement", &WinGenreEtablissement::Initialiser,
       &WinGenreEtablissement::Finaliser},
      {"WinEtablissement", &WinEtablissement::Initialiser, &WinEtablissement::Finaliser},
      {"WinSite", &WinSite::Initialiser, &WinSite::Finaliser},
      {"WinTrajetSite", &WinTrajetSite::Initialiser, &WinTrajetSite::Finaliser},
      {"WinParametreEtablissementSites", &WinParametreEtablissementSites::Initialiser,
       &WinParametreEtablissementSites::Finaliser},
      {"WinNomenclature", &WinNomenclature::Initialiser, &WinNomenclature::Finaliser},
      {"WinPartition", &WinPartition::Initialiser, &WinPartition::Finaliser},
      {"WinRelationGroupeComposante", &WinRelationGroupeComposante::Initialiser,
       &WinRelationGroupeComposante::Finaliser},
      {"WinRelationPartiesDeClasse", &WinRelationPartiesDeClasse::Initialiser,
       &WinRelationPartiesDeClasse::Finaliser},
      {"WinRelationGroupeMatiere", &WinRelationGroupeMatiere::Initialiser,
       &WinRelationGroupeMatiere::Finaliser},
      {"WinRelationNomenclatureNiveau", &WinRelationNomenclatureNiveau::Initialiser,
       &WinRelationNomenclatureNiveau::Finaliser},
      {"WinRelationProfAHE", &WinRelationProfAHE::Initialiser, &WinRelationProfAHE::Finaliser},
      {"WinPoleDisciplinaire", &WinPoleDisciplinaire::Initialiser,
       &WinPoleDisciplinaire::Finaliser},
      {"WinRelationProfPoleDisciplinaire", &WinRelationProfPoleDisciplinaire::Initialiser,
       &WinRelationProfPoleDisciplinaire::Finaliser},
      {"WinRelationRemplacantMatiere", &WinRelationRemplacantMatiere::Initialiser,
       &WinRelationRemplacantMatiere::Finaliser},
      {"WinJourFerie", &WinJourFerie::Initialiser, &WinJourFerie::Finaliser},
      {"WinRelationAlternancePeriodeCalendrier",
       &WinRelationAlternancePeriodeCalendrier::Initialiser,
       &WinRelationAlternancePeriodeCalendrier::Finaliser},
      {"WinRelationCours", &WinRelationCours::Initialiser, &WinRelationCours::Finaliser},
      {"WinPrecision", &WinPrecision::Initialiser, &WinPrecision::Finaliser},
      {"WinRelationClasseMatiere", &WinRelationClasseMatiere::Initialiser,
       &WinRelationClasseMatiere::Finaliser},
      {"WinInfoPoids", &WinInfoPoids::Initialiser, &WinInfoPoids::Finaliser},
      {"WinCompactageCours", &WinCompactageCours::Initialiser, &WinCompactageCours::Finaliser},
      {"WinAffDomaine", &WinAffDomaine::Initialiser, &WinAffDomaine::Finaliser},
      {"WinRessourceLibre", &WinRessourceLibre::Initialiser, &WinRessourceLibre::Finaliser},
      {"WinCrsCo", &WinCrsCo::Initialiser, &WinCrsCo::Finaliser},
      {"WinPays", &WinPays::Initialiser, &WinPays::Finaliser},
      {"WinRegime", &WinRegime::Initialiser, &WinRegime::Finaliser},
      {"WinRegimeSortie", &WinRegimeSortie::Initialiser, &WinRegimeSortie::Finaliser},
      {"WinVille", &WinVille::Initialiser, &WinVille::Finaliser},
      {"WinFamille", &WinFamille::Initialiser, &WinFamille::Finaliser},
      {"WinSousFamille", &WinSousFamille::Initialiser, &WinSousFamille::Finaliser},
      {"WinRelationFamille", &WinRelationFamille::Initialiser, &WinRelationFamille::Finaliser},
      {"WinResponsable", &WinResponsable::Initialiser, &WinResponsable::Finaliser},
      {"WinResponsablesEleve", &WinResponsablesEleve::Initialiser,
       &WinResponsablesEleve::Finaliser},
      {"WinRelationClasseMEF", &WinRelationClasseMEF::Initialiser,
       &WinRelationClasseMEF::Finaliser},
      {"WinRelationMatiereMEF", &WinRelationMatiereMEF::Initialiser,
       &WinRelationMatiereMEF::Finaliser},
      {"WinRelationRelationsMatiereMEF", &WinRelationRelationsMatiereMEF::Initialiser,
       &WinRelationRelationsMatiereMEF::Finaliser},
      {"WinRelationMatiereEleve", &WinRelationMatiereEleve::Initialiser,
       &WinRelationMatiereEleve::Finaliser},
      {"WinViolation", &WinViolation::Initialiser, &WinViolation::Finaliser},
      {"WinRelationViolationCours", &WinRelationViolationCours::Initialiser,
       &WinRelationViolationCours::Finaliser},
      {"WinRelationAssouplissementMatiereRessource",
       &WinRelationAssouplissementMatiereRessource::Initialiser,
       &WinRelationAssouplissementMatiereRessource::Finaliser},
      {"WinAlternanceGEP", &WinAlternanceGEP::Initialiser, &WinAlternanceGEP::Finaliser},
      {"WinConstanteGEP", &WinConstanteGEP::Initialiser, &WinConstanteGEP::Finaliser},
      {"WinDisciplineGEP", &WinDisciplineGEP::Initialiser, &WinDisciplineGEP::Finaliser},
      {"WinProfesseurGEP", &WinProfesseurGEP::Initialiser, &WinProfesseurGEP::Finaliser},
      {"WinMEFStat4GEP", &WinMEFStat4GEP::Initialiser, &WinMEFStat4GEP::Finaliser},
      {"WinMEFGEP", &WinMEFGEP::Initialiser, &WinMEFGEP::Finaliser},
      {"WinRelationMatiereMEFGEP", &WinRelationMatiereMEFGEP::Initialiser,
       &WinRelationMatiereMEFGEP::Finaliser},
      {"WinGroupeGEP", &WinGroupeGEP::Initialiser, &WinGroupeGEP::Finaliser},
      {"WinRelationDivisionMEFGEP", &WinRelationDivisionMEFGEP::Initialiser,
       &WinRelationDivisionMEFGEP::Finaliser},
      {"WinRelationMatiereMatiereGEP", &WinRelationMatiereMatiereGEP::Initialiser,
       &WinRelationMatiereMatiereGEP::Finaliser},
      {"WinRelationProfesseurProfesseurGEP", &WinRelationProfesseurProfesseurGEP::Initialiser,
       &WinRelationProfesseurProfesseurGEP::Finaliser},
      {"WinModaliteGEP", &WinModaliteGEP::Initialiser, &WinModaliteGEP::Finaliser},
      {"WinRelationCoursServiceGEP", &WinRelationCoursServiceGEP::Initialiser,
       &WinRelationCoursServiceGEP::Finaliser},
      {"WinRelationGroupeDivisionGEP", &WinRelationGroupeDivisionGEP::Initialiser,
       &WinRelationGroupeDivisionGEP::Finaliser},
      {"WinSalleGEP", &WinSalleGEP::Initialiser, &WinSalleGEP::Finaliser},
      {"WinResponsableGEP", &WinResponsableGEP::Initialiser, &WinResponsableGEP::Finaliser},
      {"WinResponsablesEleveGEP", &WinResponsablesEleveGEP::Initialiser,
       &WinResponsablesEleveGEP::Finaliser},
      {"WinEleveGEP", &WinEleveGEP::Initialiser, &WinEleveGEP::Finaliser},
      {"WinRelationGroupeEleveGEP", &WinRelationGroupeEleveGEP::Initialiser,
       &WinRelationGroupeEleveGEP::Finaliser},
      {"WinRelationMatiereEleveGEP", &WinRelationMatiereEleveGEP::Initialiser,
       &WinRelationMatiereEleveGEP::Finaliser},
      {"WinMotifAbsence", &WinMotifAbsence::Initialiser, &WinMotifAbsence::Finaliser},
      {"WinLibelleCours", &WinLibelleCours::Initialiser, &WinLibelleCours::Finaliser},
      {"WinStatut", &WinStatut::Initialiser, &WinStatut::Finaliser},
      {"WinEtablissementVS", &WinEtablissementVS::Initialiser, &WinEtablissementVS::Finaliser},
      {"WinPresidentConseil", &WinPresidentConseil::Initialiser, &WinPresidentConseil::Finaliser},
      {"WinServiceRepartition", &WinServiceRepartition::Initialiser,
       &WinServiceRepartition::Finaliser},
      {"WinRelationServicesRepartition", &WinRelationServicesRepartition::Initialiser, &WinRelationServicesRepartition::Finaliser},
      {"WinRelationServiceRepartClasse", &WinRelationServiceRepartClasse::Initialiser, &WinRelationServiceRepartClasse::Finaliser},
      {"WinRelationServiceRepartCours", &WinRelationServiceRepartCours::Initialiser, &WinRelationServiceRepartCours::Finaliser},
      {"WinRelationProfMatiere", &WinRelationProfMatiere::Initialiser, &WinRelationProfMatiere::Finaliser},
      {"WinRelationProfNiveau", &WinRelationProfNiveau::Initialiser, &WinRelationProfNiveau::Finaliser},
      {"WinRelationProfsIncompatibles", &WinRelationProfsIncompatibles::Initialiser, &WinRelationProfsIncompatibles::Finaliser},
      {"WinRelationSalles", &WinRelationSalles::Initialiser, &WinRelationSalles::Finaliser},
      {"WinResso", &WinResso::Initialiser, &WinResso::Finaliser},
      {"WinRelat", &WinRelat::Initialiser, &WinRelat::Finaliser},
      {"WinEffectif", &WinEffectif::Initialiser, &WinEffectif::Finaliser},
      {"WinConformiteBase", &WinConformiteBase::Initialiser, nullptr},
      {"WinPrioriteRessourceGroupeDeSalles", &WinPrioriteRessourceGroupeDeSalles::Initialiser,
       &WinPrioriteRessourceGroupeDeSalles::Finaliser},
      {"WinStructureClassePrev", &WinStructureClassePrev::Initialiser,
       &WinStructureClassePrev::Finaliser},
      {"WinRelationStructureServiceClassePrev", &WinRelationStructureServiceClassePrev::Initialiser,
       &WinRelationStructureServiceClassePrev::Finaliser},
      {"WinHoraireSession", &WinHoraireSession::Initialiser, &WinHoraireSession::Finaliser},
      {"WinIndisponibiliteConseil", &WinIndisponibiliteConseil::Initialiser,
       &WinIndisponibiliteConseil::Finaliser},
      {"WinPeriodeSessionConseil", &WinPeriodeSessionConseil::Initialiser,
       &WinPeriodeSessionConseil::Finaliser},
      {"WinSessionConseil", &WinSessionConseil::Initialiser, &WinSessionConseil::Finaliser},
      {"WinConseilDeClasse", &WinConseilDeClasse::Initialiser, &WinConseilDeClasse::Finaliser},
      {"WinEleveConseil", &WinEleveConseil::Initialiser, &WinEleveConseil::Finaliser},
      {"WinParentDEleveConseil", &WinParentDEleveConseil::Initialiser,
       &WinParentDEleveConseil::Finaliser},
      {"WinConvocationConseil", &WinConvocationConseil::Initialiser,
       &WinConvocationConseil::Finaliser},
      {"WinCoursGenantSession", &WinCoursGenantSession::Initialiser,
       &WinCoursGenantSession::Finaliser},
      {"WinIndisponibiliteParticipantConseil", &WinIndisponibiliteParticipantConseil::Initialiser,
       &WinIndisponibiliteParticipantConseil::Finaliser},
      {"WinAffSessionConseil", &WinAffSessionConseil::Initialiser, nullptr},
      {"WinAffConseilDeClasse", &WinAffConseilDeClasse::Initialiser, nullptr},
      {"WinRbCns", &WinRbCns::Initialiser, &WinRbCns::Finaliser},
      {"WinPlCns", &WinPlCns::Initialiser, nullptr},
      {"WinAffParticipantConseil", &WinAffParticipantConseil::Initialiser,
       &WinAffParticipantConseil::Finaliser},
      {"WinAffIndispoProf", &WinAffIndispoProf::Initialiser, nullptr},
      {"WinEdCns", &WinEdCns::Initialiser, nullptr},
      {"WinDupliquerSession", &WinDupliquerSession::Initialiser, nullptr},
      {"WinRelationSessionRencontreProfSalle", &WinRelationSessionRencontreProfSalle::Initialiser,
       &WinRelationSessionRencontreProfSalle::Finaliser},
      {"WinSessionRencontre", &WinSessionRencontre::Initialiser, &WinSessionRencontre::Finaliser},
      {"WinRelationClasseSessionRencontre", &WinRelationClasseSessionRencontre::Initialiser,
       &WinRelationClasseSessionRencontre::Finaliser},
      {"WinRencontre", &WinRencontre::Initialiser, &WinRencontre::Finaliser},
      {"WinRelationRencontreResponsable", &WinRelationRencontreResponsable::Initialiser,
       &WinRelationRencontreResponsable::Finaliser},
      {"WinDisponibiliteRencontre", &WinDisponibiliteRencontre::Initialiser,
       &WinDisponibiliteRencontre::Finaliser},
      {"WinCalculRencontres", &WinCalculRencontres::Initialiser, &WinCalculRencontres::Finaliser},
      {"WinRaisonEchecRencontre", &WinRaisonEchecRencontre::Initialiser, nullptr},
      {"WinEquipePedagogique", &WinEquipePedagogique::Initialiser, &WinEquipePedagogique::Finaliser},
      {"WinAlignementPrevisionnel", &WinAlignementPrevisionnel::Initialiser, &WinAlignementPrevisionnel::Finaliser},
      {"WinAlignementMatierePrevisionnel", &WinAlignementMatierePrevisionnel::Initialiser, &WinAlignementMatierePrevisionnel::Finaliser},
      {"WinRelationAlignementMatiere", &WinRelationAlignementMatiere::Initialiser, &WinRelationAlignementMatiere::Finaliser},
      // The alignments' module of their own, which holds no routine: only
      // its start and its end are traced.
      {"WinAlignementPrev", nullptr, nullptr},
      {"WinServicePrevisionnel", &WinServicePrevisionnel::Initialiser, &WinServicePrevisionnel::Finaliser},
      {"WinServicePrev", &WinServicePrev::Initialiser, &WinServicePrev::Finaliser},
      // After the forecast, whose imported services it installs.
      {"WinServiceGEP", &WinServiceGEP::Initialiser, &WinServiceGEP::Finaliser},
      {"WinRelationServicesPrevisionnels", &WinRelationServicesPrevisionnels::Initialiser, &WinRelationServicesPrevisionnels::Finaliser},
      {"WinRelationCoursServicePrevisionnel", &WinRelationCoursServicePrevisionnel::Initialiser, &WinRelationCoursServicePrevisionnel::Finaliser},
      {"WinCoursPrevisionnel", &WinCoursPrevisionnel::Initialiser, &WinCoursPrevisionnel::Finaliser},
      {"WinRelationServiceMatiereMEF", &WinRelationServiceMatiereMEF::Initialiser, &WinRelationServiceMatiereMEF::Finaliser},
      {"WinStructurePRV", &WinStructurePRV::Initialiser, &WinStructurePRV::Finaliser},
      {"WinRelationStructureMatiereMEF", &WinRelationStructureMatiereMEF::Initialiser, &WinRelationStructureMatiereMEF::Finaliser},
      {"WinRelationDisciplineStructurePRV", &WinRelationDisciplineStructurePRV::Initialiser, &WinRelationDisciplineStructurePRV::Finaliser},
      {"WinClassePrev", &WinClassePrev::Initialiser, &WinClassePrev::Finaliser},
      {"WinRecuperationClassesPrev", &WinRecuperationClassesPrev::Initialiser, nullptr},
      {"WinAffStructurePrev", &WinAffStructurePrev::Initialiser, &WinAffStructurePrev::Finaliser},
      {"WinRelationClassePrevMef", &WinRelationClassePrevMef::Initialiser,
       &WinRelationClassePrevMef::Finaliser},
      {"WinServiceClassePrev", &WinServiceClassePrev::Initialiser, &WinServiceClassePrev::Finaliser},
      {"WinRelationServicesClassePrev", &WinRelationServicesClassePrev::Initialiser,
       &WinRelationServicesClassePrev::Finaliser},
      {"WinRelationServiceClassePrevMatiereMef", &WinRelationServiceClassePrevMatiereMef::Initialiser,
       &WinRelationServiceClassePrevMatiereMef::Finaliser},
      {"WinLettreType", &WinLettreType::Initialiser, &WinLettreType::Finaliser},
      {"WinCourrierEnvoye", &WinCourrierEnvoye::Initialiser, &WinCourrierEnvoye::Finaliser},
      {"WinSMSType", &WinSMSType::Initialiser, &WinSMSType::Finaliser},
      {"WinSMS", &WinSMS::Initialiser, &WinSMS::Finaliser},
      {"WinDerniereModifAbsenceCours", &WinDerniereModifAbsenceCours::Initialiser,
       &WinDerniereModifAbsenceCours::Finaliser},
      {"WinRelationRessourceEleve", &WinRelationRessourceEleve::Initialiser,
       &WinRelationRessourceEleve::Finaliser},
      {"WinAffRelationRessourceEleve", &WinAffRelationRessourceEleve::Initialiser,
       &WinAffRelationRessourceEleve::Finaliser},
      {"WinReseau", &WinReseau::Initialiser, &WinReseau::Finaliser},
      {"WinParametreUtilisateur", &WinParametreUtilisateur::Initialiser,
       &WinParametreUtilisateur::Finaliser},
      {"WinPlanningRencontres", &WinPlanningRencontres::Initialiser, nullptr},
      {"WinOldSections", &WinOldSections::Initialiser, &WinOldSections::Finaliser},
      {"WinRelationsAnciennes", &WinRelationsAnciennes::Initialiser, nullptr},
      {"WinFusion", &WinFusion::Initialiser, &WinFusion::Finaliser},
      {"WinTransfertEtablissement", &WinTransfertEtablissement::Initialiser,
       &WinTransfertEtablissement::Finaliser},
      // Last: installs the marks into the tables started above.
      {"WinTauxOccupation", &WinTauxOccupation::Initialiser, &WinTauxOccupation::Finaliser},
      {"WinMAJRessource", &WinMAJRessource::Initialiser, &WinMAJRessource::Finaliser},
  };
}

}  // namespace zem
