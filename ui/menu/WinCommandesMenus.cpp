/*
 * Links the menu handlers to operations that other modules install by name. A command goes from
 * its handler's name to a row of the table, then to one of the row's operations according to the
 * current list or work group, then to the function registered under that name, called with an
 * argument drawn from the item's tag. The registry and the tag of the running command are the
 * shared state. The code also words the confirmations that depend on periods, and personalises a
 * course under a journal that can undo it. Initialiser registers the texts and declares the hooks
 * that the rest uses.
 */
#include "ui/menu/WinCommandesMenus.h"

#include <algorithm>
#include <map>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinGrill.h"

namespace zem::WinCommandesMenus {

namespace {

// Pairs of key and French text, registered by Initialiser and read by QuestionParPeriodes. The
// keys are matched as they are spelled, including the accent in "Modifiés" and the small p of
// "SurperiodesNonCloturees": a key changed here must be changed in the same way where it is passed
// to Traduire.
const Traduction::TTexte TextesWinCommandesMenus[] = {
    {"WinAffCoursPeriodeActive", "Période active :"},
    {"WinAffCoursAttentionCoursFixe", "Attention : ce cours est fixe."},
    {"WinAffCoursAttentionCoursFixes", "Attention : certains de ces cours sont fixes."},
    {"WinAffCoursLeCoursEstModifieSurPeriodeActive",
     "Le cours sera modifié sur la période active uniquement."},
    {"WinAffCoursLesCoursSontModifiésSurPeriodeActive",
     "Les cours seront modifiés sur la période active uniquement."},
    {"WinAffCoursPeriodeCloturee", "Période clôturée :"},
    {"WinAffCoursPeriodesCloturees", "Périodes clôturées :"},
    {"WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees",
     "Le cours sera modifié sur les périodes non clôturées uniquement."},
    {"WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees",
     "Les cours seront modifiés sur les périodes non clôturées uniquement."},
    {"WinAffCoursConfirmezModification", "Confirmez-vous la modification ?"},
    {"WinAffCoursConfirmezModificationTouteLaSelection",
     "Confirmez-vous la modification de toute la sélection ?"},
    {"WinAffCoursConfirmezModificationCoursExtraits",
     "Confirmez-vous la modification de tous les cours extraits ?"},
    {"FicMenusLaSuppressionDuModeDeRepartitionSupprimeToutesLesPersonnalisations",
     "La suppression du mode de répartition supprime toutes les personnalisations des séances."},
    {"FicMenusConfirmezCetteSuppression", "Confirmez-vous cette suppression ?"},
    {"FicMenusConfirmezCetteSuppressionSurTouteLaSelection",
     "Confirmez-vous cette suppression sur toute la sélection ?"},
    {"FicMenusConfirmezCetteSuppressionSurTousLesCoursExtraits",
     "Confirmez-vous cette suppression sur tous les cours extraits ?"},
};

using Traduction::Traduire;
using A = TArgument;
using C = TCondition;

// The list kind of the planned classes' list.
constexpr std::int32_t GenreClassesPrev = 15;

// The handlers that forward, with what they call. The items of one handler
// tell their variant by their Tag.
const TCommande TableCommandes[] = {
    // Courses.
    {"CmdNouveauCoursClick", "FicCreat.NouveauCours"},
    {"CmdDupliquerCoursClick", "WinAffCours.DupliquerSelection"},
    {"CmdFusionnerSelectionClick", "FicCreat.FusionnerSelection"},
    {"CmdModifierDureeClick", "WinAffCours.ModifierDuree", A::Aucun, 0, C::GroupeDeTravail, 7,
     "WinAffConseilDeClasse.ModifierDureeConseils"},
    {"CmdModifierPeriodeClick", "WinAffCours.ModifierPeriode"},
    {"CmdModifierAlternanceClick", "WinAffCours.ModifierAlternance"},
    {"CmdModifierDisciplineClick", "WinAffCours.ModifierDiscipline"},
    {"CmdModifierSiteClick", "WinAffCours.ModifierSite"},
    {"CmdModifierPonderationClick", "WinAffCours.ModifierPonderation"},
    {"CmdModifierModaliteClick", "WinAffCours.ModifierModalite"},
    {"CmdRetablirGroupeClick", "WinAffichage.RemplacerSallesParLeurGroupe"},
    {"CmdNommerRegroupementClick", "WinGroup.NommerGroupe"},
    {"CmdModifierNomGroupeClick", "WinGroup.ModifierNomGroupe"},
    {"CmdSupprimerNomGroupeClick", "WinAffGroupe.SupprimerNomGroupe"},
    {"CmdGenererGroupeTamrelClick", "WinRepar.GenererGroupesTamrel"},
    {"CmdTransformerCoursClick", "WinTrans.TransformerCours"},
    {"CmdPermuterGroupesClick", "FicCalculRencontres.DupliquerEtPermuterGroupes"},
    {"CmdMettreLesProfesseursDesCoursDansSouhaitesClick",
     "FicAffRepartitionParProfesseur.ReporterProfesseursDesCours"},
    {"CmdEnleverLesProfesseursSouhaitesClick",
     "FicAffRepartitionParProfesseur.SupprimerProfesseursSouhaites"},
    {"CmdRegrouperPourUnProfClick", "FicAffRepartitionParProfesseur.RegrouperPourUnProfesseur"},
    {"CmdRepartirSurPlusieursProfsClick",
     "FicAffRepartitionParProfesseur.RepartirSurPlusieursProfesseurs"},
    {"CmdEnleverDuRegroupementClick", "FicAffRepartitionParProfesseur.EnleverDuRegroupement"},
    {"CmdLancerSimulationRepartitionClick", "FicAffRepartitionParProfesseur.LancerSimulation"},
    {"CmdAffecterProfsProposesAuxCoursClick",
     "FicAffRepartitionParProfesseur.AffecterProfesseursProposes"},
    {"CmdRepartirParProfesseurClick", "FicRepa2.RepartirParProfesseur", A::TagNonNul},
    {"CmdGenererLesGroupesClick", "FicRepa2.GenererLesGroupes", A::TagNonNul},
    {"CmdpreciserParProfesseurClick", "FicPrecisions.PreciserSelection"},
    {"CmdDepersonnaliserLeCoursClick", "WinRepar.SupprimerModeRepartition", A::Tag},
    {"CmdPersonnaliserLeCoursClick", "FicCoursComplexe.Personnaliser"},
    {"CmdPersonnalisationDesListesClick", "Ficcolon.OuvrirEditionDesListes"},
    {"CmdSuprimerCoursClick", "WinAffCours.SupprimerSelection", A::Aucun, 0, C::GroupeDeTravail,
     7, "WinAffConseilDeClasse.SupprimerConseils"},
    {"cmdEnleverLesRessourcesDesCoursSelectionnes", "WinEdite.EnleverRessourcesDesCours", A::Tag},
    {"CmdModifierLibelleCoursClick", "WinAffCours.ModifierLibelleSelection"},
    {"CmdModifierDomainesSiPossibleClick", "WinAffCours.ModifierDomainesSelection"},
    {"CmdModifierStatusExportationTamrelClick", "WinAffCours.ModifierStatutExportTamrel",
     A::Constante, 0},
    {"CmdExtraireCoursCoEnseignementClick", "WinExtra.ExtraireCoursCoEnseignement"},
    {"CmdExtraireCoursComplexesClick", "WinExtra.ExtraireCoursComplexes"},
    {"CmdExtraireCoursAsynchronesClick", "WinExtra.ExtraireCoursAsynchrones"},
    {"CmdExtraireCoursNonConstantsSurAnneeClick", "WinExtra.ExtraireCoursNonConstantsSurAnnee"},
    {"CmdCrsProblemeSiteClick", "WinExtra.ExtraireCoursProblemeSite"},
    {"CmdExtraireCoursAvecProblemeSalleClick", "WinExtra.ExtraireCoursProblemeSalle"},
    {"ExtraireLesCoursSoumisAUneRecreation1Click", "WinExtra.ExtraireCoursChevauchantRecreation"},
    {"CmdPlacerAmenagerClick", "WinGrill.PlacerEtAmenager"},
    {"CmdPlacementManuelClick", "WinAffCours.PlacementManuel"},
    {"CmdMontrerCoursGenantsClick", "TFicheAffGrilleZoom.BtnCoursGenantsClick"},
    {"CmdModifierEtatCours", "WinAffCours.ModifierEtatCours", A::Tag},
    // Resources.
    {"CmdModifierCouleurClick", "WinAffMatiere.ModifierCouleur", A::Aucun, 0, C::GenreListe, 10,
     "ICommandesListeConseils.ModifierCouleur"},
    {"CmdAffecterCiviliteClick", "WinEdite.AffecterCivilite"},
    {"CmdAffecterPoidsPedagogiqueClick", "FicPoidsMa.AfficherChoix"},
    {"CmdAffecterFamilleClick", "FicChoixFamille.AffecterFamille"},
    {"CmdModifierNombreElevesParGroupe", "WinAffMatiere.ModifierEffectifParGroupeSelection"},
    {"CmdModifierNombreElevesParClasse", "WinAffMEF.ModifierEffectifParClasse"},
    {"CmdAffecterMaxHeuresClick", "FicMaxHeures.AffecterMaxHeures"},
    {"CmdGarantirJoursLibresClick", "FicJoursGarantis.GarantirJoursLibres"},
    {"CmdDemiJourneeClick", "FicJoursGarantis.GarantirJoursLibres"},
    {"CmdAffecterUneDisciplineClick", "WinEdite.AffecterDiscipline"},
    {"CmdModifierSiteSalleClick", "WinEdite.ModifierSiteSalles"},
    {"CmdModifierSalleClick", "FicSalle.Saisir", A::TagNonNul},
    {"CmdLibererSelectionSalleClick", "WinEdite.LibererSalles"},
    {"CmdAffecterRenseignementClick", "FicSaisieRenseignement.Saisir", A::Constante, 0},
    {"CmdAffecterAbreviationClick", "FicSaisieRenseignement.Saisir", A::Constante, 1},
    {"CmdAffecterHSMaxClick", "WinEdite.AffecterHSMax", A::Aucun, 0, C::ListeNonRessource, 0,
     "TFicheRepartitionParProfesseur.AffecterHSMax"},
    {"CmdAffecterApportPRVClick", "WinAffProfesseur.AffecterApport"},
    {"CmdAffecterNiveauClick", "WinEdite.AffecterNiveau", A::Aucun, 0, C::GenreListe, 8,
     "WinAffMEF.AffecterNiveau", false, GenreClassesPrev, "TInfosAffichageClassePrev.AffecterNiveau"},
    {"CmdAffecterEffectifClick", "WinEdite.AffecterEffectif", A::Aucun, 0, C::GenreListe, 8,
     "WinAffMEF.AffecterEffectif", false, GenreClassesPrev,
     "TInfosAffichageClassePrev.ModifierSelection"},
    {"CmdAffecterMEFClick", "WinAffClasse.AffecterMEF", A::Aucun, 0, C::Jamais, 0, nullptr, false,
     GenreClassesPrev, "TInfosAffichageClassePrev.ModifierSelection"},
    {"CmdRetablirLiensParDefautClick", "WinAffPartieDeClasse.RetablirLiensEntreParties"},
    {"CmdSupprimerElevesDesPartiesClick",
     "WinAffPartieDeClasse.RetirerElevesDesPartiesSelectionnees"},
    {"CmdModifierStatutRemplacantClick", "FicStatutRemplacant.Ouvrir"},
    {"CmdModifierStatutClick", "WinAffProfesseur.ModifierStatut"},
    {"CmdModifierCodeGradeClick", "WinAffVSProfesseur.ModifierCodeGrade"},
    {"CmdModifierDateGradeClick", "WinAffVSProfesseur.ModifierDateGrade"},
    {"CmdModifierEchelonGradeClick", "WinAffVSProfesseur.ModifierEchelonGrade"},
    {"CmdModifierDateEchelonClick", "WinAffVSProfesseur.ModifierDateEchelon"},
    {"CmdModifierModaliteAffectationClick", "WinAffVSProfesseur.ModifierModaliteAffectation"},
    {"CmdModifierDateAffectationClick", "WinAffVSProfesseur.ModifierDateAffectation"},
    {"CmdModifierModaliteServiceClick", "WinAffVSProfesseur.ModifierModaliteService"},
    {"CmdModifierDateInspectionClick", "WinAffVSProfesseur.ModifierDateInspection"},
    {"CmdModifierFonctionClick", "WinAffVSProfesseur.ModifierFonction"},
    {"CmdModifierNatureSupportClick", "WinAffVSProfesseur.ModifierNatureSupport"},
    {"CmdModifierSupportClick", "WinAffVSProfesseur.ModifierSupport"},
    {"CmdAffecterProfPrincipalClick", "WinAffClasse.AffecterProfPrincipal"},
    {"CmdModifierClasseClick", "WinAffEleve.ModifierClasse"},
    {"CmdModifierRegimeClick", "WinAffEleve.ModifierRegime"},
    {"CmdModifierRegimeSortieClick", "WinAffEleve.ModifierRegimeSortie"},
    {"CmdModifiercalendrierClassesClick", "WinAffClasse.ModifierCalendrier"},
    {"CmdModifierMatierePrefClick", "WinAffProfesseur.ModifierMatierePreferentielle"},
    {"CmdAffecterEtablissementClick", "WinAffClasse.AffecterEtablissement"},
    {"CmdSupprimerAbsenceProfesseurClick", "FicLsAbs.SupprimerAbsencesProfesseurs"},
    {"CmdAffecterAHEClick", "FicLstEdition.EditerAHE", A::Constante, 1},
    {"CmdAffecterHDClick", "FicLstEdition.EditerHD", A::Constante, 1},
    // Meetings and councils.
    {"CmdModifierSalleProfRencontreClick", "WinAffProfesseur.ModifierSalleRencontre"},
    {"CmdMAJRencontreSessionClick", "WinAffRencontre.MettreAJourRencontresSession"},
    {"CmdCreerNouvelleRencontreClick", "WinAffRencontre.CreerRencontre"},
    {"CmdExtraireRencontresDeSelectionClick", "WinAffRencontre.ExtraireRencontresDeSelection",
     A::Tag},
    {"CmdModifierEtatRencontre", "WinAffRencontre.ModifierEtat", A::Tag},
    {"CmdModifierMatiereRencontreClick", "WinAffRencontre.ModifierMatiere"},
    {"CmdModifierDureeRencontreClick", "WinAffRencontre.ModifierDuree"},
    {"CmdModifierPrioriteRencontreClick", "WinAffRencontre.ModifierPriorite"},
    {"CmdSelectionnerRencontresClick", "WinAffRencontre.ToutSelectionner"},
    {"CmdAjoutClasseRencontreClick", "FicAffListeClasseSessionRencontre.AjouterClasses"},
    {"CmdModifierDebutSessionClick", "FicCreationSessionRencontre.ModifierSession", A::Constante,
     1, C::GroupeDeTravail, 7, "FicListeSessionEtConseil.ModifierSession"},
    {"CmdModifierDureeSessionClick", "FicCreationSessionRencontre.ModifierSession", A::Constante,
     2, C::GroupeDeTravail, 7, "FicListeSessionEtConseil.ModifierSession"},
    {"CmdModifierNbMaxConseilsClick", "FicListeSessionEtConseil.ModifierSession", A::Constante, 3},
    {"CmdAjouterConseilClick", "FicListeSessionEtConseil.AjouterConseils"},
    {"CmdDupliquerSessionClick", "FicListeSessionEtConseil.DupliquerSession"},
    {"CmdModifierDureeRencontresClick", "FicCreationSessionRencontre.ModifierSession",
     A::Constante, 3},
    {"CmdModifierPeriodeSessionClick", "FicListeSessionRencontre.ModifierPeriode", A::Aucun, 0,
     C::GroupeDeTravail, 7, "FicPerCns.ChoisirPeriodeSessionCourante"},
    {"CmdSupprimerSelectionPourRencontreClick", "FicListeSessionRencontre.SupprimerSession"},
    {"ExtraireLesConseilsDuProfesseurClick", "WinExtra.ExtraireConseilsDUnProfesseur"},
    {"ExtraireTousLesConseilsClick", "WinExtra.ExtraireTousLesConseils"},
    {"CmdModifierDateClotureClick", "WinAffConseilDeClasse.ModifierDatesCloture"},
    {"ChangerPrioriteSelectionCoursClick", "FicAffCoursGenantSession.ChangerPrioriteSelection", A::Tag},
    {"ChangerPrioriteCoursSessionClick", "FicAffCoursGenantSession.ChangerPrioriteSession", A::Tag},
    {"CmdRessourcesConvoqueesClick", "WinAffParticipantConseil.NettoyerRessourcesConvoquees"},
    {"CmdSupprimerSelectionParticipantConseilClick",
     "WinAffParticipantConseil.SupprimerParticipants"},
    // Teaching services and class alignment.
    {"CmdModifierProfesseurSouhaiteClick",
     "TFicheRepartitionParProfesseur.ModifierProfesseurSouhaite"},
    {"CmdModifierProfesseurProposeClick",
     "TFicheRepartitionParProfesseur.ModifierProfesseurPropose"},
    {"CmdVerouillerProfsClick", "TFicheRepartitionParProfesseur.VerrouillerProfesseurs"},
    {"CmdAffecterDisciplineRepartClick", "TFicheRepartitionParProfesseur.AffecterDiscipline"},
    {"CmdAlignerServiceClick", "TFicheAlignementClasse.AlignerService", A::Constante, 1},
    {"CmdAlignementAffecterProfesseurClick", "TFicheAlignementClasse.AffecterProfesseurs"},
    {"CmdAlignementSupprimerSelectionnesClick", "TFicheAlignementClasse.DefaireAlignement"},
    {"CmdAlignementSupprimerProfesseurSelClick",
     "TFicheAlignementClasse.EnleverProfesseursSelection"},
    {"CmdAlignementSupprimerProfesseurNiveauClick",
     "TFicheAlignementClasse.EnleverProfesseursNiveau"},
    {"CmdSupprimerAlignementNiveauClick", "WinAffPreparationAlignement.SupprimerAlignement",
     A::Constante, 0},
    {"CmdSupprimerAlignementToutNiveauClick", "WinAffPreparationAlignement.SupprimerAlignement",
     A::Constante, 1},
    {"CmdAlignementCreerCoursNiveauClick", "WinAffPreparationAlignement.CreerCours", A::Constante,
     0},
    {"CmdAlignementCreerCoursTousNiveauxClick", "WinAffPreparationAlignement.CreerCours",
     A::Constante, 1},
    {"CmdAlignementTrierMatiereClick", "TFicheAlignementClasse.TrierParFamille", A::Tag},
    // Exchanges and services.
    {"CmdExporterVersTAMRELClick", "WinExportation.ExporterTamrel", A::Tag, 0, C::Jamais, 0,
     nullptr, true},
    {"CmdExporterVersCharlemagneClick", "WinExportation.ExporterCharlemagne", A::Aucun, 0, C::Jamais, 0,
     nullptr, true},
    {"CmdExporterClick", "WinExportation.Exporter", A::Tag, 0, C::Jamais, 0, nullptr, true},
    {"CmdExporterGEPClick", "WinExportation.ExporterGEP", A::Tag, 0, C::Jamais, 0, nullptr, true},
    {"CmdConstruirePrevisionnelClick", "FicBasesGEP1.OuvrirPourPrevisionnel", A::Aucun, 0,
     C::Jamais, 0, nullptr, true},
    {"CmdImporter2BaseGEPClick", "FicBasesGEP1.OuvrirPourDeuxiemeBase", A::Aucun, 0, C::Jamais, 0,
     nullptr, true},
    {"CmdImporterDonneesGEPClick", "FicBasesGEP1.OuvrirPourOperation", A::Tag, 0, C::Jamais, 0,
     nullptr, true},
    {"MettrejourlesdonnesenseignantsVS1Click", "FicBasesGEP1.MettreAJourEnseignants", A::Tag, 0,
     C::Jamais, 0, nullptr, true},
    {"CmdImporterNouveauxElevesGEPClick", "FicBasesGEP1.ImporterNouveauxEleves", A::Tag, 0,
     C::Jamais, 0, nullptr, true},
    {"CmdMAJElevesGEPClick", "FicBasesGEP1.MettreAJourEleves", A::Tag, 0, C::Jamais, 0, nullptr,
     true},
    {"CmdChargerDepuisClick", "FicBasesGEP1.ChargerDepuis", A::Tag, 0, C::Jamais, 0, nullptr, true},
    {"STSWEBConstruireClick", "FrameChoixImportSTSWEB.Importer", A::Constante, 1, C::Jamais, 0,
     nullptr, true},
    {"STSWEBImporter2BaseClick", "FrameChoixImportSTSWEB.Importer", A::Constante, 2, C::Jamais, 0,
     nullptr, true},
    {"STSWEBEtablirCorrespondancesClick", "FrameChoixImportSTSWEB.Importer", A::Constante, 3,
     C::Jamais, 0, nullptr, true},
    {"CmdImportSTSVSProfClick", "FrameChoixImportSTSWEB.MettreAJourVS", A::Constante, 4, C::Jamais, 0,
     nullptr, true},
    // The wizard installs its own entry, which runs the export in its mode 8;
    // until then the item stays disabled rather than running nothing.
    {"ExporteraveclassistantSTSWEBClick", "TFicheSTSWEBAssistantExport.Executer", A::Constante, 8},
    {"ExportersanslassistantSTSWEBClick", "FrameChoixImportSTSWEB.Exporter", A::Constante, 9},
    {"CmdModeConsultClick", "FicModeConsult.EditerModesConsultation"},
    {"EnvoiBaseAssistance1Click", "FicAffEnvoiBaseAssistance.EnvoyerBase"},
    {"CmdExporterVersAvecAssistantClick", "TEtapeGep.ExporterAvecAssistant", A::Tag},
    {"STSWEBVisualiserClick", "TVisionneurSTSWeb.Visualiser"},
    {"CmdImporterElevesSTSWEBClick", "TBaseDbXMLSconetZEM.Importer", A::Tag, 0, C::Jamais, 0,
     nullptr, true},
    {"CmdConfigExportAutoTamrelClick", "TFicheExportationAutoTamrel.Editer"},
    {"CmdMajSMSClick", "TFicheMajSMS.MettreAJourStatuts"},
    {"LancerFtp", "WinMajFtp.LancerMiseAJour"},
    {"CmdParametresConnexionClick", "XeParametresInternet.EditerParametres"},
    {"cmdCreationLettreTypeDefautManquanteClick",
     "TFicheLettreType.CreerLettresTypesParDefautManquantes"},
    // Options and services.
    {"LettrestypespardefautmodifiablesClick", "WinCommandesServices.InverserLettresTypesParDefaut"},
    {"CmdVerificateurDeBaseActifClick", "WinCommandesServices.InverserVerificateurDeBase"},
    {"CmdUneLangueClick", "WinCommandesServices.ChangerLangue", A::Tag},
    // The print of the current display.
    {"CmdImpressionContexteClick", "WinImpression.ImprimerAffichage"},
    // The special prints of the File menu, by the item's tag.
    {"CmdImpressionSpecialeClick", "WinImpression.ImprimerSpecial", A::Tag},
    // The web publication of what is shown.
    {"CmdPublierPagesHTMLClick", "WinImpression.PublierPagesHTML"},
    // The web pages window.
    {"CmdGererPagesHTMLClick", "FicHTML.AfficherPagesHTML"},
    // Tests of the displays.
    {"CmdTestAffichagesClick", "TFicheTestsAffichage.Lancer"},
    {"cmdTestAffichageStopperClick", "TFicheTestsAffichage.Arreter"},
};

// The registry of installed operations, created at the first call so that it exists whenever a
// module first installs something. std::less<> allows find and count to take a string_view without
// building a string. An entry does not hold an empty function, because DefinirOperation removes
// the name instead; being present therefore means being callable.
std::map<std::string, TOperation, std::less<>>& Operations() {
  static std::map<std::string, TOperation, std::less<>> operations;
  return operations;
}

// Tells whether the row's alternative operation applies now. It reads the current display at the
// moment of the call, so the answer changes with the list or the work group.
bool ConditionVraie(const TCommande& c) {
  switch (c.Condition) {
    // Rows with this condition have no alternative of this kind. They may still have an operation
    // for a list of their own, which OperationChoisie tests separately, as CmdAffecterMEFClick
    // does for list kind 15.
    case C::Jamais:
      return false;
    case C::GroupeDeTravail:
      // For CmdModifierDureeClick the number is 7: in group 7 the duration of the councils is
      // changed, in the other groups that of the courses.
      return WinAffichage::GroupeDeTravailCourant == c.NumeroCondition;
    case C::GenreListe:
      return WinAffichage::GenreListeCourante() == c.NumeroCondition;
    // The row's number is not used here; the four resource list kinds are fixed below.
    // CmdAffecterHSMaxClick thus runs WinEdite.AffecterHSMax on list kind 3, and
    // TFicheRepartitionParProfesseur.AffecterHSMax on kind 4.
    case C::ListeNonRessource: {
      const std::uint8_t g = WinAffichage::GenreListeCourante();
      return g != 2 && g != 3 && g != 5 && g != 6;
    }
  }
  return false;
}

}  // namespace

// The view points at the constant table itself, so it stays valid as long as the program runs.
std::span<const TCommande> Commandes() { return TableCommandes; }

// Searches the table from the top for an exact name and returns a pointer into it, which the
// caller must not free. The first match wins, so a handler entered twice would keep only its upper
// row. Some handlers have no "Click" at the end, such as LancerFtp or CmdModifierEtatCours, and
// must be asked for as written.
const TCommande* Commande(std::string_view gestionnaire) {
  for (const TCommande& c : TableCommandes)
    if (gestionnaire == c.Gestionnaire) return &c;
  return nullptr;
}

// Installs an operation, replacing the one already under that name. An empty function uninstalls
// it, and does nothing if the name is not there. A module whose operation depends on an object can
// withdraw it in this way before the object goes.
void DefinirOperation(std::string_view nom, TOperation operation) {
  if (operation)
    Operations()[std::string(nom)] = std::move(operation);
  else if (const auto it = Operations().find(nom); it != Operations().end())
    Operations().erase(it);
}

bool OperationDefinie(std::string_view nom) { return Operations().count(nom) != 0; }

// True when the command can run in both of its ordinary variants: the main operation is installed,
// and so is the alternative if the row has one. The current display plays no part, so the answer
// changes only with the installations. CmdSuprimerCoursClick needs both
// WinAffCours.SupprimerSelection and WinAffConseilDeClasse.SupprimerConseils. The operation for a
// list of its own is not part of this test.
bool Construite(std::string_view gestionnaire) {
  const TCommande* c = Commande(gestionnaire);
  return c && OperationDefinie(c->Operation) &&
         (!c->OperationSinon || OperationDefinie(c->OperationSinon));
}

// The narrower question: is the operation chosen for the present display installed? One installed
// variant is enough if it is the one chosen, so this can be true while Construite is false. It
// uses the same choice as Executer.
bool ConstruiteMaintenant(std::string_view gestionnaire) {
  const TCommande* c = Commande(gestionnaire);
  return c && OperationDefinie(OperationChoisie(*c));
}

// Picks one of up to three operations: that of the row's own list kind, then the alternative if
// its condition holds, then the main one. For CmdAffecterNiveauClick, list kind 15 gives
// TInfosAffichageClassePrev.AffecterNiveau, kind 8 gives WinAffMEF.AffecterNiveau, and any other
// kind gives WinEdite.AffecterNiveau.
const char* OperationChoisie(const TCommande& commande) {
  // The pointer is tested before the list kind, so that a row without an operation of this sort is
  // not affected by whatever its kind field holds.
  if (commande.OperationListePropre &&
      WinAffichage::GenreListeCourante() == commande.GenreListePropre)
    return commande.OperationListePropre;
  return commande.OperationSinon && ConditionVraie(commande) ? commande.OperationSinon
                                                             : commande.Operation;
}

// Turns the item's tag into what the operation receives. The result does not depend on which
// operation is chosen: CmdModifierDebutSessionClick passes 1 both to the meeting sessions and to
// the council sessions.
std::int32_t Argument(const TCommande& commande, std::int32_t tag) {
  switch (commande.Argument) {
    case A::Aucun:
      return 0;
    case A::Constante:
      return commande.Valeur;
    case A::Tag:
      return tag;
    case A::TagNonNul:
      // Reduces the tag to a yes or no: 0 gives 0, while 5 or -1 gives 1.
      return tag != 0 ? 1 : 0;
  }
  // Reached only if the field holds a value outside the enumeration; the operation then gets 0, as
  // with Aucun.
  return 0;
}

namespace {
// The tag of the command in progress, 0 when none runs. Executer sets it and puts it back.
std::int32_t TagExecute = 0;
}  // namespace

// Gives an operation the item's tag as it was, even when its argument was derived from it. With a
// tag of 5, CmdModifierSalleClick passes 1 to FicSalle.Saisir, but 5 can still be read here.
// Outside Executer the value is 0, so an operation started directly by its name must not count on
// it.
std::int32_t TagEnCours() { return TagExecute; }

// Runs the command of a handler. False means that nothing was run, because the handler is not in
// the table or the operation chosen is not installed. True means that the operation was called and
// returned; it does not tell whether the user gave up in a dialog it opened.
bool Executer(std::string_view gestionnaire, std::int32_t tag) {
  const TCommande* c = Commande(gestionnaire);
  if (!c) return false;
  // Checked before the tag is set and a suspension created, so that a command with nothing to run
  // has no side effect.
  if (!OperationDefinie(OperationChoisie(*c))) return false;
  // Put back when the command ends, even by an exception.
  struct TTag {
    // The tag of the enclosing command, kept because an operation may itself run another command.
    // If a command with tag 3 starts one with tag 7, the inner one saves 3 and restores it, then
    // the outer one restores 0.
    std::int32_t avant;
    explicit TTag(std::int32_t t) : avant(TagExecute) { TagExecute = t; }
    ~TTag() { TagExecute = avant; }
  } tagExecute(tag);
  // The imports and most of the exports ask for this in their row.
  if (c->SuspendMinuteries) {
    // The object must have a name: a temporary would be destroyed at the end of its own line,
    // before the operation starts. Named, it lasts until the operation has returned or thrown.
    const WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
    return ExecuterOperation(OperationChoisie(*c), Argument(*c, tag));
  }
  return ExecuterOperation(OperationChoisie(*c), Argument(*c, tag));
}

// Runs an installed operation by its name alone, without the table. The caller supplies the final
// argument; neither the tag in progress nor the suspension of the timers is handled here, both
// being the work of Executer. An unknown name gives false and no message.
bool ExecuterOperation(std::string_view nom, std::int32_t argument) {
  const auto it = Operations().find(nom);
  if (it == Operations().end()) return false;
  // A copy: the operation may install or remove operations while it runs.
  const TOperation operation = it->second;
  // An exception from the operation passes through to the caller. The restoration of the tag in
  // Executer still takes place.
  operation(argument);
  return true;
}


// --- The confirmation by periods

TQuestion QuestionParPeriodes(TCommandePeriodes commande, const TFaitsPeriodes& f) {
  // The wording depends on three things: the command, whether there is exactly one course, and the
  // periods concerned. Everything comes from the facts received, without reading the current
  // display, and no dialog is shown; Confirmer does that.
  const bool preciser = commande == TCommandePeriodes::Preciser;
  // A count of 0 takes the plural wordings, like a count of 2 or more.
  const bool un = f.Nombre == 1;
  constexpr const char* Ligne = "\r\n";
  // The key after a period text, and the plain confirmation.
  std::string apresPeriode = Traduire("WinAffCoursConfirmezModification");
  // For several courses the closing sentence says how far the change reaches: the whole selection
  // or all the extracted courses. Preciser keeps the short sentence, as does a single course.
  if (!un && !preciser)
    apresPeriode = Traduire(commande == TCommandePeriodes::DepersonnaliserSelection
                                ? "WinAffCoursConfirmezModificationTouteLaSelection"
                                : "WinAffCoursConfirmezModificationCoursExtraits");
  // The question for when no period needs a mention. It can remain empty, and that emptiness has a
  // meaning: see the last step, where it decides whether anything is asked.
  std::string simple;
  if (preciser) {
    // Specifying one course with no remark on periods leaves the text empty, so it goes ahead
    // without a question. With 3 courses the whole selection is to be confirmed.
    if (!un) simple = Traduire("WinAffCoursConfirmezModificationTouteLaSelection");
  } else {
    // Removing the distribution mode loses the personalisations of the sessions, so this question
    // is filled in even for a single course.
    simple = Traduire("FicMenusLaSuppressionDuModeDeRepartitionSupprimeToutesLesPersonnalisations") +
             Ligne +
             Traduire(un ? "FicMenusConfirmezCetteSuppression"
                      : commande == TCommandePeriodes::DepersonnaliserSelection
                          ? "FicMenusConfirmezCetteSuppressionSurTouteLaSelection"
                          : "FicMenusConfirmezCetteSuppressionSurTousLesCoursExtraits");
  }
  // The warning about fixed courses begins with its own line break because it is added to the end
  // of a title. It is empty when no course is fixed. The two period cases call it; the plain
  // question has no title to add it to.
  const auto fixes = [&] {
    if (f.Fixes == 0) return std::string();
    return std::string(Ligne) +
           Traduire(un ? "WinAffCoursAttentionCoursFixe" : "WinAffCoursAttentionCoursFixes");
  };
  TQuestion q;
  // An active period excludes the remark on closed ones. If the courses lie within the active
  // period, both tests fail, even with closed periods among the facts, and the plain question is
  // used.
  if (f.PeriodeActive && !f.DansPeriodeActive) {
    q.Titre = Traduire("WinAffCoursPeriodeActive") + " " + f.NomPeriode + fixes();
    q.Texte = Traduire(un ? "WinAffCoursLeCoursEstModifieSurPeriodeActive"
                          : "WinAffCoursLesCoursSontModifiésSurPeriodeActive") +
              Ligne + apresPeriode;
  } else if (!f.PeriodeActive && f.SurPeriodesCloturees) {
    // UnePeriode sets the singular or plural of the label before the period names; it is
    // independent of the number of courses, which sets the wording of the text.
    q.Titre = Traduire(f.UnePeriode ? "WinAffCoursPeriodeCloturee" : "WinAffCoursPeriodesCloturees") +
              " " + f.NomsPeriodes + fixes();
    // This case ends with the short confirmation for every command and every number of courses,
    // instead of the closing sentence prepared above for the active period.
    q.Texte = Traduire(un ? "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees"
                          : "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees") +
              Ligne + Traduire("WinAffCoursConfirmezModification");
  } else {
    q.Texte = simple;
  }
  // Derived from the text so that the two cannot disagree: an empty question is not shown.
  q.Poser = !q.Texte.empty();
  return q;
}

// True means that the caller may go on, either because there was nothing to ask or because the
// answer was yes.
bool Confirmer(const TQuestion& question) {
  if (!question.Poser) return true;
  // The buttons are passed as a set of bits, one per button number, here Yes and No. Any result
  // other than mrYes counts as a refusal. The user's Confirmer setting goes to the dialog
  // function, which receives it with the question.
  return VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                      question.Texte, question.Titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// --- Personalisation

namespace {

// Called in pairs around a change to the course: with false while the old state still holds, with
// true once the new one is in place. An undo is a change too and needs the same pair.
void Redessiner(std::uint32_t cours, bool apres) { WinGrill::ActualiserCoursDansGrilles(cours, apres); }

}  // namespace

// Makes the course current, prepares it if need be, then opens the window of complex courses. The
// result is true only if that window was validated; in the other cases reached after the journal
// is opened, what was written is undone. A course that cannot be reached gives false before
// anything is noted or redrawn.
bool PersonnaliserCours(std::uint32_t cours) {
  if (!WinCours::AllerAuCours(cours)) return false;
  // Everything the personalisation writes is noted, so that a window left
  // with Annuler, or a failure, gives the course back as it was.
  Xi::TJournal journal;
  // Stays false until the window answers mrOk, so that every other way out leads to the undo.
  bool garde = false;
  try {
    // A course that has a parent skips the preparation and goes directly to the window. The calls
    // that follow work on the current course, which is why it had to be reached first.
    if (WinCours::ParenteCoursCourant() == 0) {
      // Mode 0 becomes 1; a mode already set is kept, and the grids are then not redrawn at this
      // point.
      if (WinCours::Unite().ValeurCourante(&TCours::ModeRepartition) == 0) {
        Redessiner(cours, false);
        WinCours::ModifierModeRepartitionCoursCourant(1);
        Redessiner(cours, true);
      }
      // The hook may be empty if no module has filled it, and the distribution is then skipped. It
      // runs after the mode is set, since it works on a course that must already have one.
      if (Services.LancerRepartition) Services.LancerRepartition(4, true, false);
    }
    // Without the window's hook the result is false, and the preparation above is undone: a course
    // is not left half personalised when nobody could edit it.
    garde = Services.OuvrirCoursComplexe && Services.OuvrirCoursComplexe() == mrOk;
  } catch (...) {
    // Same undo as for a cancelled window, done here because the exception is then passed on and
    // the code after the block is not reached. The journal must be undone between the two redraws,
    // so that the grids first treat the state being left and then the one restored.
    Redessiner(cours, false);
    journal.Annuler();
    Redessiner(cours, true);
    throw;
  }
  // Covers the window left without mrOk and the window that could not be opened. The two undo
  // passages cannot both run for one call, as the first one ends by throwing.
  if (!garde) {
    Redessiner(cours, false);
    journal.Annuler();
    Redessiner(cours, true);
  }
  return garde;
}

// Must run before the first question is worded, for Traduire to know the keys above. It also
// declares the two hooks of Services, each with a module name beside it. Declaring does not fill
// them, which is why PersonnaliserCours tests each one before calling it.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinCommandesMenus);
  Crochets::Declarer("WinCommandesMenus::Services", "zem_ui_menu", Services,
                     {ZEM_CROCHET(TServices, OuvrirCoursComplexe, "FicCrsCo"),
                      ZEM_CROCHET(TServices, LancerRepartition, "FicCommandesRepartition")});
}

}  // namespace zem::WinCommandesMenus
