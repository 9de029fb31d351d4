/*
 * Declares the tables of the base in one fixed order and drives the saving of that base. A
 * constant list pairs each table's name and record size with the routine that declares it; a line
 * without a routine is served by a generic unit made from the line itself and kept in a static
 * array at the same index. A save raises the reading flag, stamps the program's version, declares
 * the tables again, then asks the current base to write itself. EnregistrerOuCompresser wraps that
 * path in a waiting message. Initialiser publishes the declaration and two ways of saving through
 * the services of WinBase and WinFichier, and Finaliser withdraws them.
 */
#include "model/relations/WinReseau.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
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
#include "model/services/WinRelationServicesRepartition.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patience.h"

namespace zem::WinReseau {

namespace {

// The keys must match, letter for letter, those given to Traduction::Traduire in
// EnregistrerOuCompresser. Initialiser registers the array, so it has to run before the first save
// that shows a message.
const Traduction::TTexte Textes[] = {
    {"WinReseau/CompressionEnCours", "Compression de la base en cours..."},
    {"WinReseau/EnregistrementEnCours", "Enregistrement de la base en cours..."},
    {"WinReseau/EnregistrementParametresUtil", "Enregistrement des paramètres de l'utilisateur..."},
};

// Each table with the unit that declares it (in the comment while the unit
// is not written). A later table unit replaces its nil by its declaration.
constexpr TDeclarationTable Declarations[] = {
    {"GENREETABLISSEMENT", 32, &WinGenreEtablissement::DeclarerTableGenreEtablissement},
    {"ETABLISSEMENT", 1000, &WinEtablissement::DeclarerTableEtablissement},
    {"AHE", 64, &WinAHE::DeclarerTableAHE},
    {"CONTRAT", 64, &WinContrat::DeclarerTableContrat},
    {"JOURFERIE", 24, &WinJourFerie::DeclarerTableJourFerie},          // WinJourFerie
    {"CIVILITE", 12, &WinCivilite::DeclarerTableCivilite},             // WinCivilite
    {"ALTERNANCEGEP", 68, &WinAlternanceGEP::DeclarerTableAlternanceGEP},
    {"CONSTANTEGEP", 216, &WinConstanteGEP::DeclarerTableConstanteGEP},
    {"MODALITEGEP", 12, &WinModaliteGEP::DeclarerTableModaliteGEP},
    {"MODALITE", 28, &WinModalite::DeclarerTableModalite},
    {"MEFSTAT4GEP", 12, &WinMEFStat4GEP::DeclarerTableMEFStat4GEP},
    {"DISCIPLINEGEP", 24, &WinDisciplineGEP::DeclarerTableDisciplineGEP},
    {"PROFESSEURGEP", 140, &WinProfesseurGEP::DeclarerTableProfesseurGEP},
    {"DISCIPLINE", 56, &WinDiscipline::DeclarerTableDiscipline},
    {"DIVISIONGEP", 52, &WinDivisionGEP::DeclarerTableDivisionGEP},
    {"MEFGEP", 92, &WinMEFGEP::DeclarerTableMEFGEP},
    {"GROUPEGEP", 48, &WinGroupeGEP::DeclarerTableGroupeGEP},
    {"PAYS", 72, &WinPays::DeclarerTablePays},
    {"LIEU", 40, &WinLieu::DeclarerTableLieu},
    {"MATIEREGEP", 92, &WinMatiereGEP::DeclarerTableMatiereGEP},
    {"RESPONSABLEGEP", 284, &WinResponsableGEP::DeclarerTableResponsableGEP},
    {"RESPONSABLESELEVEGEP", 16, &WinResponsablesEleveGEP::DeclarerTableResponsablesEleveGEP},
    {"REGIME", 60, &WinRegime::DeclarerTableRegime},
    {"REGIMESORTIE", 264, &WinRegimeSortie::DeclarerTableRegimeSortie},
    {"VILLE", 36, &WinVille::DeclarerTableVille},
    {"ELEVEGEP", 336, &WinEleveGEP::DeclarerTableEleveGEP},
    {"RELATIONGROUPEELEVEGEP", 12,
     &WinRelationGroupeEleveGEP::DeclarerTableRelationGroupeEleveGEP},
    {"SERVICEGEP", 68, &WinServiceGEP::DeclarerTableServiceGEP},
    {"RELATIONDIVISIONMEFGEP", 12, &WinRelationDivisionMEFGEP::DeclarerTableRelationDivisionMEFGEP},
    {"FONCTIONPROF", 32, &WinFonctionProf::DeclarerTableFonctionProf},
    {"GRADE", 32, &WinGrade::DeclarerTableGrade},
    {"NATURESUPPORT", 32, &WinNatureSupport::DeclarerTableNatureSupport},
    {"MOTIFABSENCE", 36, &WinMotifAbsence::DeclarerTableMotifAbsence},
    {"MODALITEAFFECTATION", 32, &WinModaliteAffectation::DeclarerTableModaliteAffectation},
    {"MODALITESERVICE", 32, &WinModaliteService::DeclarerTableModaliteService},
    {"NIVEAU", 16, &WinNiveau::DeclarerTableNiveau},
    {"LIBELLECOURS", 28, &WinLibelleCours::DeclarerTableLibelleCours},
    {"SITE", 40, &WinSite::DeclarerTableSite},
    {"TRAJETSITE", 16, &WinTrajetSite::DeclarerTableTrajetSite},
    {"CALENDRIER", 36, &WinCalendrier::DeclarerTableCalendrier},  // WinCalendrier
    {"STATUT", 60, &WinStatut::DeclarerTableStatut},
    {"ETABLISSEMENTVS", 108, &WinEtablissementVS::DeclarerTableEtablissementVS},
    {"NOMENCLATURE", 28, &WinNomenclature::DeclarerTableNomenclature},
    {"MATIERE", 68, &WinMatiere::DeclarerTableMatiere},
    {"PROFESSEUR", 648, &WinProfesseur::DeclarerTableProfesseur},
    {"RELATIONPROFESSEURPROFESSEURGEP", 24,
     &WinRelationProfesseurProfesseurGEP::DeclarerTableRelationProfesseurProfesseurGEP},
    {"GROUPE", 64, &WinGroupe::DeclarerTableGroupe},
    {"CLASSE", 136, &WinClasse::DeclarerTableClasse},
    {"PARTITION", 32, &WinPartition::DeclarerTablePartition},
    {"PARTIEDECLASSE", 64, &WinPartieDeClasse::DeclarerTablePartieDeClasse},
    {"SALLEGEP", 24, &WinSalleGEP::DeclarerTableSalleGEP},
    {"SALLE", 80, &WinSalle::DeclarerTableSalle},
    {"RELATIONGROUPECOMPOSANTE", 16,
     &WinRelationGroupeComposante::DeclarerTableRelationGroupeComposante},
    {"RELATIONPARTIESDECLASSE", 16,
     &WinRelationPartiesDeClasse::DeclarerTableRelationPartiesDeClasse},
    {"RELATIONSALLES", 16, &WinRelationSalles::DeclarerTableRelationSalles},
    {"PONDERATION", 12, &WinPonderation::DeclarerTablePonderation},
    {"RELATIONNOMENCLATURENIVEAU", 16,
     &WinRelationNomenclatureNiveau::DeclarerTableRelationNomenclatureNiveau},
    {"ABSENCE", 32, &WinAbsence::DeclarerTableAbsence},
    {"RELATIONMATIEREMATIEREGEP", 28,
     &WinRelationMatiereMatiereGEP::DeclarerTableRelationMatiereMatiereGEP},
    {"RELATIONPROFMATIERE", 20, &WinRelationProfMatiere::DeclarerTableRelationProfMatiere},
    {"RELATIONCLASSEMATIERE", 16, &WinRelationClasseMatiere::DeclarerTableRelationClasseMatiere},
    {"RELATIONGROUPEMATIERE", 12, &WinRelationGroupeMatiere::DeclarerTableRelationGroupeMatiere},
    {"RELATIONPROFAHE", 16, &WinRelationProfAHE::DeclarerTableRelationProfAHE},
    {"CONTRAINTEMATIERECLASSE", 24,
     &WinContrainteMatiereClasse::DeclarerTableContrainteMatiereClasse},
    {"STRUCTUREPRV", 44, &WinStructurePRV::DeclarerTableStructurePRV, {{{AvantVersion(12), 44}}}},
    {"RELATIONDISCIPLINESTRUCTUREPRV", 24,
     &WinRelationDisciplineStructurePRV::DeclarerTableRelationDisciplineStructurePRV},
    {"MEF", 100, &WinMEF::DeclarerTableMEF},
    {"ELEVE", 352, &WinEleve::DeclarerTableEleve},
    {"RELATIONCLASSEMEF", 12, &WinRelationClasseMEF::DeclarerTableRelationClasseMEF},
    {"RELATIONMATIEREMEF", 60, &WinRelationMatiereMEF::DeclarerTableRelationMatiereMEF,
     {{{AvantVersion(12), 56}}}},
    {"RELATIONSTRUCTUREMATIEREMEF", 12,
     &WinRelationStructureMatiereMEF::DeclarerTableRelationStructureMatiereMEF},
    {"RELATIONRELATIONSMATIEREMEF", 12,
     &WinRelationRelationsMatiereMEF::DeclarerTableRelationRelationsMatiereMEF},
    {"FAMILLE", 16, &WinFamille::DeclarerTableFamille},
    {"SOUSFAMILLE", 20, &WinSousFamille::DeclarerTableSousFamille},
    {"RELATIONFAMILLE", 16, &WinRelationFamille::DeclarerTableRelationFamille},
    {"ALTERNANCE", 20, &WinAlternance::DeclarerTableAlternance},  // WinAlternance
    {"PERIODE", 76, &WinPeriode::DeclarerTablePeriode},           // WinPeriode
    {"RELATIONALTERNANCEPERIODECALENDRIER", 16,
     &WinRelationAlternancePeriodeCalendrier::
         DeclarerTableRelation},             // WinRelationAlternancePeriodeCalendrier
    {"PERIODESESSIONCONSEIL", 28, &WinPeriodeSessionConseil::DeclarerTablePeriodeSessionConseil},
    {"SESSIONCONSEIL", 88, &WinSessionConseil::DeclarerTableSessionConseil},
    {"HORAIRESESSION", 20, &WinHoraireSession::DeclarerTableHoraireSession},
    {"PRESIDENTCONSEIL", 40, &WinPresidentConseil::DeclarerTablePresidentConseil},
    {"ELEVECONSEIL", 44, &WinEleveConseil::DeclarerTableEleveConseil},
    {"RESPONSABLE", 264, &WinResponsable::DeclarerTableResponsable},
    {"PARENTDELEVECONSEIL", 44, &WinParentDEleveConseil::DeclarerTableParentDEleveConseil},
    {"AUTREPARTICIPANTCONSEIL", 56,
     &WinAutreParticipantConseil::DeclarerTableAutreParticipantConseil},
    {"INDISPONIBILITEPARTICIPANTCONSEIL", 24,
     &WinIndisponibiliteParticipantConseil::DeclarerTableIndisponibiliteParticipant},
    {"COURS", 104, &WinCours::DeclarerTableCours},       // WinCours
    {"RELATIONCOURS", 12, &WinRelationCours::DeclarerTableRelationCours},  // WinRelationCours
    {"DISPONIBILITE", 28, &WinDisponibilite::DeclarerTableDisponibilite},
    {"CONSEILDECLASSE", 40, &WinConseilDeClasse::DeclarerTableConseil},
    {"INDISPONIBILITECONSEIL", 16, &WinIndisponibiliteConseil::DeclarerTableIndisponibiliteConseil},
    {"CONVOCATIONCONSEIL", 16, &WinConvocationConseil::DeclarerTableConvocationConseil},
    {"COURSGENANTSESSION", 16, &WinCoursGenantSession::DeclarerTableCoursGenant},
    {"RELATIONCOURSRESSOURCE", 56,
     &WinRelationCoursRessource::DeclarerTableRelationCoursRessource},  // WinRelationCoursRessource
    {"PRECISION", 28, &WinPrecision::DeclarerTablePrecision},
    {"SESSIONRENCONTRE", 64, &WinSessionRencontre::DeclarerTableSessionRencontre},
    {"RENCONTRE", 52, &WinRencontre::DeclarerTableRencontre},
    {"RELATIONCLASSESESSIONRENCONTRE", 12,
     &WinRelationClasseSessionRencontre::DeclarerTableRelationClasseSessionRencontre},
    {"RESPONSABLESELEVE", 44, &WinResponsablesEleve::DeclarerTableResponsablesEleve},
    {"RELATIONRENCONTRERESPONSABLE", 12,
     &WinRelationRencontreResponsable::DeclarerTableRelationRencontreResponsable},
    {"RELATIONSESSIONRENCONTREPROFSALLE", 16,
     &WinRelationSessionRencontreProfSalle::DeclarerTableRelationSessionRencontreProfSalle},
    {"DISPONIBILITERENCONTRE", 196, &WinDisponibiliteRencontre::DeclarerTableDisponibiliteRencontre},
    {"RELATIONPROFSINCOMPATIBLES", 12,
     &WinRelationProfsIncompatibles::DeclarerTableRelationProfsIncompatibles},
    {"RELATIONPROFNIVEAU", 20, &WinRelationProfNiveau::DeclarerTableRelationProfNiveau},
    {"RELATIONREMPLACANTMATIERE", 12,
     &WinRelationRemplacantMatiere::DeclarerTableRelationRemplacantMatiere},
    {"INFOSPROFESSEUR", 240, &WinInfosProfesseur::DeclarerTableInfosProfesseur},
    {"RELATIONCOURSSERVICEGEP", 12,
     &WinRelationCoursServiceGEP::DeclarerTableRelationCoursServiceGEP},
    {"RELATIONMATIEREELEVEGEP", 16,
     &WinRelationMatiereEleveGEP::DeclarerTableRelationMatiereEleveGEP},
    {"RELATIONMATIEREMEFGEP", 32, &WinRelationMatiereMEFGEP::DeclarerTableRelationMatiereMEFGEP},
    {"RELATIONGROUPEDIVISIONGEP", 16,
     &WinRelationGroupeDivisionGEP::DeclarerTableRelationGroupeDivisionGEP},
    {"RELATIONRESSOURCEELEVE", 16, &WinRelationRessourceEleve::DeclarerTableRelationRessourceEleve},
    {"RELATIONMATIEREELEVE", 16, &WinRelationMatiereEleve::DeclarerTableRelationMatiereEleve},
    {"ALIGNEMENTPREVISIONNEL", 12, &WinAlignementPrevisionnel::DeclarerTableAlignementPrevisionnel},
    {"ALIGNEMENTMATIEREPREVISIONNEL", 12,
     &WinAlignementMatierePrevisionnel::DeclarerTableAlignementMatierePrevisionnel},
    {"RELATIONALIGNEMENTMATIERE", 12,
     &WinRelationAlignementMatiere::DeclarerTableRelationAlignementMatiere},
    {"SERVICEPREVISIONNEL", 64, &WinServicePrevisionnel::DeclarerTableServicePrevisionnel},
    {"RELATIONSERVICESPREVISIONNELS", 12,
     &WinRelationServicesPrevisionnels::DeclarerTableRelationServicesPrevisionnels},
    {"RELATIONCOURSSERVICEPREVISIONNEL", 16,
     &WinRelationCoursServicePrevisionnel::DeclarerTableRelationCoursServicePrevisionnel},
    {"COURSPREVISIONNEL", 208, &WinCoursPrevisionnel::DeclarerTableCoursPrevisionnel},
    {"RELATIONSERVICEMATIEREMEF", 12,
     &WinRelationServiceMatiereMEF::DeclarerTableRelationServiceMatiereMEF},
    {"SERVICEREPARTITION", 40, &WinServiceRepartition::DeclarerTableServiceRepartition},
    {"RELATIONSERVICESREPARTITION", 12,
     &WinRelationServicesRepartition::DeclarerTableRelationServicesRepartition},
    {"RELATIONSERVICEREPARTCLASSE", 12,
     &WinRelationServiceRepartClasse::DeclarerTableRelationServiceRepartClasse},
    {"RELATIONSERVICEREPARTCOURS", 32,
     &WinRelationServiceRepartCours::DeclarerTableRelationServiceRepartCours,
     {{{AvantVersion(12), 24}}}},
    {"VIOLATION", 1340, &WinViolation::DeclarerTableViolation},
    {"RELATIONVIOLATIONCOURS", 52,
     &WinRelationViolationCours::DeclarerTableRelationViolationCours},
    {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", 16,
     &WinRelationAssouplissementMatiereRessource::DeclarerTableRelationAssouplissement},
    {"PRIORITERESSOURCEGROUPEDESALLES", 20,
     &WinPrioriteRessourceGroupeDeSalles::DeclarerTablePriorites},
    {"POLEDISCIPLINAIRE", 40, &WinPoleDisciplinaire::DeclarerTablePoleDisciplinaire},
    {"RELATIONPROFPOLE", 12, &WinRelationProfPoleDisciplinaire::DeclarerTableRelationProfPole},
    {"CLASSEPREV", 28, &WinClassePrev::DeclarerTableClassePrev},
    {"RELATIONCLASSEPREVMEF", 16, &WinRelationClassePrevMef::DeclarerTableRelationClassePrevMef},
    {"SERVICECLASSEPREV", 56, &WinServiceClassePrev::DeclarerTableServiceClassePrev},
    {"RELATIONSERVICESCLASSEPREV", 12,
     &WinRelationServicesClassePrev::DeclarerTableRelationServicesClassePrev},
    {"RELATIONSERVICECLASSEPREVMATIEREMEF", 12,
     &WinRelationServiceClassePrevMatiereMef::DeclarerTableRelationServiceClassePrevMatiereMef},
    {"STRUCTURECLASSEPREV", 20, &WinStructureClassePrev::DeclarerTableStructureClassePrev},
    {"RELATIONSTRUCTURESERVICECLASSEPREV", 12,
     &WinRelationStructureServiceClassePrev::DeclarerTableRelationStructureServiceClassePrev},
    {"LettreType", 320, &WinLettreType::DeclarerTableLettreType,
     {{{AvantVersion(12, 0, 8, 0), 96}}}},
    {"CourrierEnvoye", 96, &WinCourrierEnvoye::DeclarerTableCourrierEnvoye},
    {"SMSTYPE", 192, &WinSMSType::DeclarerTableSMSType},
    {"SMS", 352, &WinSMS::DeclarerTableSMS},
    {"DerniereModifAbsenceCours", 32,
     &WinDerniereModifAbsenceCours::DeclarerTableDerniereModifAbsenceCours},
};

// Taken from the list, so that a new line also resizes UnitesBrutes and the loops below. A line's
// position serves twice: it is the table's turn in DeclarerTables and the index of its raw unit. A
// line may also end with former record sizes, each under a version limit: RELATIONMATIEREMEF is 60
// bytes and gives 56 under AvantVersion(12), LettreType is 320 and gives 96 under AvantVersion(12,
// 0, 8, 0). A record whose size changes therefore needs both its new size and an entry for the old
// one.
constexpr std::size_t NombreTables = std::size(Declarations);
// Stops the compilation when a line is added or lost without this number being changed on purpose.
// It checks the count alone: two lines exchanged, or a wrong record size, still compile.
static_assert(NombreTables == 143);

// The units of the tables kept as bytes, made at their first declaration.
std::array<std::unique_ptr<TUniteTable>, NombreTables>& UnitesBrutes() {
  // Built at the first call, so a caller does not depend on the order in which static objects of
  // other units are initialised. The slots start out null, and a null slot means that the raw unit
  // of that line has not been asked for yet; code that walks the array must test for it.
  static std::array<std::unique_ptr<TUniteTable>, NombreTables> unites;
  return unites;
}

// The index is that of the line in Declarations and must be below NombreTables, as neither array
// checks it. The call never gives a null unit, because an empty slot is filled on the way.
TUniteTable& UniteBruteDe(std::size_t i) {
  std::unique_ptr<TUniteTable>& u = UnitesBrutes()[i];
  // Made once, then reused: the tables are declared again at each save, and a new object each time
  // would leave the pointers handed out by UniteBrute dangling. Nothing in this unit empties a
  // slot afterwards.
  if (!u) {
    const TDeclarationTable& d = Declarations[i];
    // The name, the size and the former sizes of the line are all that a raw unit is built from,
    // so a mistake in the line goes straight into the table's description.
    u = std::make_unique<TUniteTable>(DescriptionBrute(d.Nom, d.Taille, d.Anterieures));
  }
  return *u;
}

// The program's version record, stamped into the base being saved and into
// its parameters.
void EstampillerVersion() {
  // The version built into the program is the default. The provider is optional, hence the test
  // before the call, and it is given v before anything is stamped.
  TypeVersion v = Version::VersionProgramme;
  if (Version::Services.FournisseurVersion) Version::Services.FournisseurVersion(v);
  // One value goes to both places, so that the base and its parameters agree on the version that
  // saved them. Calling the provider once for each could let them differ.
  Version::VersionBase = v;
  WinPreference::InfosBaseCourante().Version = v;
}

// The common path of both kinds of save; the mode is passed on to the base, which does the
// writing. The result goes through a pointer that may be null when the caller does not want it.
void EnregistrerEnMode(bool copie, bool* succes) {
  // The flag is true during the whole save, so code called from here that tests it behaves as
  // during a reading. The guard, rather than a plain assignment at the end, gives back the value
  // found on entry on every way out, including when the save is itself started during a reading.
  TGarde<bool> lecture(NetBases::LectureEnCours, true);
  // Comes before the writing so that the saved base carries the new version. The stamp is not
  // taken back here when the writing fails: the version in memory is then already the program's.
  EstampillerVersion();
  // Must come before the current base is looked up, since it creates one when there is none.
  // Looking first could find null and end the save without writing.
  DeclarerTables();
  // Stays false when there is still no current base, so that case is reported in the same way as a
  // failed writing. Both modes pass the same NetBases::FichierCourant; the copy flag alone tells
  // them apart.
  bool ok = false;
  if (TNetBase* base = NetBase::Courante()) ok = base->Enregistrer(NetBases::FichierCourant, copie);
  if (succes) *succes = ok;
}

}  // namespace

// A read-only view of the static list, not a copy: it stays valid for the whole run and gives the
// tables in the order of their declaration.
std::span<const TDeclarationTable> Tables() { return Declarations; }

// Runs at each save as well as through the service of WinBase, so a routine in the list has to
// bear being called again on a base where its table is already declared.
void DeclarerTables() {
  // The routines below declare into the current base, so one has to exist before the loop. An
  // existing base is kept, and its tables are declared again in it.
  if (!NetBase::Courante()) WinBase::CreerNetBase();
  for (std::size_t i = 0; i < NombreTables; ++i) {
    // The line's own routine wins: for COURS the call goes to WinCours and no raw unit is made.
    // Without a routine, the raw unit at the same index declares the table, which also creates
    // that unit the first time.
    if (Declarations[i].Declarer)
      Declarations[i].Declarer();
    else
      UniteBruteDe(i).Declarer();
  }
}

// Answers only for tables kept as bytes. A table with its own routine gives null just as an
// unknown name does: asking for "COURS" yields null although the table exists, so null does not
// prove that a table is missing. The comparison is exact, case included, and the list mixes
// styles: "LettreType" and "SMSTYPE" are both written as they stand there.
TUniteTable* UniteBrute(std::string_view nom) {
  // A match creates the unit if need be, so a caller may get it before DeclarerTables has run. The
  // unit then exists, but this call has not declared its table. The address stays the same for
  // later calls with the same name.
  for (std::size_t i = 0; i < NombreTables; ++i)
    if (!Declarations[i].Declarer && nom == Declarations[i].Nom) return &UniteBruteDe(i);
  return nullptr;
}

// Saves in copy mode and without a waiting message. The result comes back as a return value
// because the function is installed directly as the EcrireBase service.
bool EnregistrerCopie() {
  bool succes = false;
  EnregistrerEnMode(true, &succes);
  return succes;
}

// The argument is written on failure too, so its value before the call is lost and need not be
// set.
void Enregistrer(bool& succes) { EnregistrerEnMode(false, &succes); }

// The argument is only read here, although it is taken by reference. It chooses the message and
// decides whether the configuration is written afterwards; the save in between is the same call
// for both values.
bool EnregistrerOuCompresser(bool& compresser) {
  // Shared with the action below through its address. It starts at false so that an action that
  // does not get as far as the save counts as a failure.
  bool succes = false;
  const std::string message = Traduction::Traduire(compresser ? "WinReseau/CompressionEnCours"
                                                              : "WinReseau/EnregistrementEnCours");
  // The lambda captures nothing and receives its data as an untyped pointer, so the cast inside
  // must name the very type whose address is passed, a bool. That address is on this function's
  // stack and is read right after the call: the action must have ended when the call returns, and
  // must not be turned into one that runs on in the background.
  Patienc2::ExecuterAvecPatienceDonnee(
      message, [](void* donnee) { Enregistrer(*static_cast<bool*>(donnee)); }, &succes);
  // The configuration follows a normal save that succeeded. After a failure it is left unwritten,
  // so it does not get ahead of the saved base, and a compression does not touch it. Its writing
  // has no effect on the result: true says that the base was saved, not that the configuration
  // was.
  if (!compresser && succes)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinReseau/EnregistrementParametresUtil"),
                                   [] { NetConne::EcrireConfigurationBase(); });
  return succes;
}

// Has to run before WinBase or WinFichier uses the services set here, and can run again after
// Finaliser, which puts them back to null.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Calls go both ways between the two units: WinBase gets here through this pointer, while
  // DeclarerTables calls WinBase::CreerNetBase directly.
  WinBase::Services.DeclarerTables = &DeclarerTables;
  // The service takes no argument, whereas EnregistrerOuCompresser wants a variable it can refer
  // to, hence the local one. Its value false selects the saving message and, after a success, the
  // writing of the configuration.
  WinFichier::Services.EnregistrerAvecPatience = [] {
    bool compresser = false;
    return EnregistrerOuCompresser(compresser);
  };
  // Unlike the service above, this one saves in copy mode, shows no message and leaves the
  // configuration alone. Exchanging the two would change the mode handed to the base, not just
  // what the user sees.
  WinFichier::Services.EcrireBase = &EnregistrerCopie;
  // The raw units outlive Finaliser in their static array, so a new start may find some left from
  // before and resets them. Empty slots are passed over: a unit made later starts from its
  // description anyway.
  for (std::size_t i = 0; i < NombreTables; ++i)
    if (UnitesBrutes()[i]) UnitesBrutes()[i]->Reinitialiser();
}

// The services go first, so that a save can no longer be started through them once the stocks are
// being released. From here on, a caller of one of these pointers meets null and has to test it.
void Finaliser() {
  WinBase::Services.DeclarerTables = nullptr;
  WinFichier::Services.EnregistrerAvecPatience = nullptr;
  WinFichier::Services.EcrireBase = nullptr;
  // Releases what the units hold but keeps the objects, so the addresses given by UniteBrute still
  // point to a unit and the next Initialiser can reset it. The tables with their own routine are
  // not handled here.
  for (auto& u : UnitesBrutes())
    if (u) u->LibererStocks();
}

}  // namespace zem::WinReseau
