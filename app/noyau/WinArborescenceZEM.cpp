/*
 * Builds the main window's tree of work groups, tabs and displays from three constant tables, and
 * shows one display at a time. Construire joins the tables by their codes; the classes of forms
 * and list windows come from a separate registry keyed by path. AfficherAffichage asks the tree
 * for consent, closes the display shown, then assembles the new one's list, form and mailing
 * actions in a composition that QuitterAffichage takes apart. Forms are kept for reuse under their
 * class name. Initialiser resets the services, so they have to be installed after it and before a
 * tree is built.
 */
#include "app/noyau/WinArborescenceZEM.h"

#include <algorithm>
#include <array>

#include "framework/Crochets.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"

namespace zem {

namespace {

// --- The catalogue ----------------------------------------------------------------

struct TDefGroupe {
  const char* Code;
  // The key under which Titre is registered as a text; the tree keeps the key and shows what
  // Traduire answers for it, not Titre itself.
  const char* Cle;
  const char* Titre;
  const char* Jeu;  // its colour set at start
};

// In the order of the main window.
const TDefGroupe DefGroupes[] = {
    {"ZEM", "WinArborescenceGroupeZEM", "Données", "Ardoise"},
    {"PREP", "WinArborescenceGroupePREP", "Préparation", "Menthe"},
    {"PREV", "WinArborescenceGroupePREV", "Prévisions", "Caramel"},
    {"SERV", "WinArborescenceGroupeSERV", "Services", "Olive"},
    {"GEP", "WinArborescenceGroupeGEP", "GEP / SCONET", "Givré"},
    {"ABS", "WinArborescenceGroupeABS", "Absences", "Tomette"},
    {"CONS", "WinArborescenceGroupeCONS", "Conseils de classe", "Iris"},
    {"RENC", "WinArborescenceGroupeRENC", "Rencontres", "Violette"},
    {"COUR", "WinArborescenceGroupeCOUR", "Courriers", "Amande"},
};

// A row joins its work group by Groupe. The rows of one group are numbered from 0 in table order:
// in ZEM, MAT is 0 and PROF is 1. A row inserted before others of its group therefore shifts their
// NumeroOnglet.
struct TDefOnglet {
  const char* Groupe;
  const char* Code;
  const char* Cle;
  const char* Titre;
  std::uint8_t Genre;       // made current when the tab is activated (255 none)
  std::uint8_t GenreListe;  // the list kind of its displays (0 none)
};

// Tab codes are unique only within a group: PROF stands in six of them. Anything that looks for a
// tab has to compare the group's code as well.
const TDefOnglet DefOnglets[] = {
    {"ZEM", "MAT", "FicOngletDonneeMatiere", "Matières", 255, 1},
    {"ZEM", "PROF", "FicOngletDonneeProfesseur", "Professeurs", 0, 2},
    {"ZEM", "CLA", "FicOngletDonneeClasse", "Classes", 2, 3},
    {"ZEM", "ELEVE", "FicOngletDonneeEleve", "Élèves", 255, 4},
    {"ZEM", "GROUPE", "FicOngletDonneeGroupe", "Groupes", 1, 5},
    {"ZEM", "SALLE", "FicOngletDonneeSalle", "Salles", 4, 6},
    {"ZEM", "COURS", "FicOngletDonneeCours", "Cours", 255, 7},
    {"ZEM", "REPAR", "FicOngletDonneeRepartition", "Répartition", 255, 2},
    {"PREP", "SPC", "FicOngletPreparationServiceParClasse", "Services par classe", 2, 3},
    {"PREP", "ALIGN", "FicOngletPreparationAlignement", "Alignements", 2, 3},
    {"PREV", "MAT", "FicOngletPrevisionMatiere", "Matières", 255, 1},
    {"PREV", "PROF", "FicOngletPrevisionProfesseur", "Professeurs", 0, 2},
    {"PREV", "MEF", "FicOngletPrevisionMEF", "Formations", 255, 8},
    {"PREV", "CLASSEPREV", "FicOngletPrevisionClassePrevision", "Classes prévisionnelles", 255, 15},
    {"PREV", "BPREV", "FicOngletPrevisionStructure", "Structure", 255, 0},
    {"PREV", "TRMD", "FicOngletPrevisionMoyensHoraires", "Moyens horaires", 255, 0},
    {"SERV", "DISCIPLINE", "FicOngletServiceDiscipline", "Disciplines", 255, 9},
    {"SERV", "PROF", "FicOngletServiceProfesseur", "Professeurs", 0, 2},
    {"SERV", "CLA", "FicOngletServiceClasse", "Classes", 2, 3},
    {"GEP", "MAT", "FicOngletGEPMatiere", "Matières", 255, 1},
    {"GEP", "PROF", "FicOngletGEPProfesseur", "Professeurs", 0, 2},
    {"GEP", "CLA", "FicOngletGEPClasse", "Classes", 2, 3},
    {"GEP", "GROUPE", "FicOngletGEPGroupe", "Groupes", 1, 5},
    {"GEP", "SERV", "FicOngletGEPService", "Services", 255, 0},
    {"ABS", "PROF", "FicOngletAbsenceProfesseur", "Professeurs", 0, 2},
    {"ABS", "CLA", "FicOngletAbsenceClasse", "Classes", 2, 3},
    {"ABS", "SERV", "FicOngletAbsenceService", "Cours non assurés", 255, 0},
    {"ABS", "STAT", "FicOngletAbsenceStatistique", "Statistiques", 255, 0},
    {"CONS", "CONS", "FicOngletConseilConseil", "Conseils", 255, 10},
    {"CONS", "PART", "FicOngletConseilParticipant", "Participants", 255, 0},
    {"RENC", "SESS", "FicOngletRencontreSession", "Sessions", 255, 11},
    {"RENC", "PROF", "FicOngletRencontreProfesseur", "Professeurs", 0, 2},
    {"RENC", "PARELE", "FicOngletRencontreParentEleve", "Parents et élèves", 255, 4},
    {"RENC", "ELEVE", "FicOngletRencontreEleve", "Élèves", 255, 4},
    {"RENC", "RENC", "FicOngletRencontreRencontre", "Rencontres", 255, 12},
    {"COUR", "LET", "FicOngletCourrierLettre", "Courriers", 255, 9},
    {"COUR", "SMS", "FicOngletCourrierSMS", "SMS", 255, 9},
    {"COUR", "LETSMSTYPE", "FicOngletCourrierModele", "Modèles", 255, 9},
};

// A row joins its tab by Groupe and Onglet together; one whose pair matches no row of DefOnglets
// is not built, and nothing reports it. Table order gives the place in the tab's collection.
struct TDefAffichage {
  const char* Groupe;
  const char* Onglet;
  const char* Code;
  // Independent of the place in the collection. RENC.PARELE.INDISPO comes first in its tab, so
  // Numero() answers 1 for it, while its NumeroAffichage is 5.
  std::uint8_t Numero;  // in its tab
  // L list, E timetable, P planning, C constraints of a resource, R search
  // of free rooms.
  char Type;
  // -1: the list kind of its tab; 0: no list beside it.
  std::int8_t GenreListe;
  // The value 2 makes the display a candidate for the period bar; UtiliseBarrePeriodes then looks
  // at the numbers of calendars and periods.
  std::uint8_t ModePeriodes;
  const char* Cle;
  const char* Titre;
  // Null when the display has no description. When it is set, Description must be set with it, as
  // TextesCatalogue registers the two as a pair.
  const char* CleDescription = nullptr;
  const char* Description = nullptr;
  // A mask of the Publipostage flags, read when the display is shown to decide which mailing
  // actions are made. A row that sets it must also write the two description fields before it,
  // null if need be, because the rows are filled by position.
  std::uint32_t Publipostage = 0;
  // The program option that shows it (none: always there).
  std::string_view Option{};
};

// Both merges; over the students, both needing them managed.
constexpr std::uint32_t PublipostageTous = PublipostageCourrier | PublipostageSMS;
// The two plain flags stay in the mask beside the student ones: AfficherAffichage tests the plain
// ones when it makes the mailing actions.
constexpr std::uint32_t PublipostageElevesTous =
    PublipostageTous | PublipostageCourrierEleves | PublipostageSMSEleves;

// The four GEP lists share one title key and one description key. Their texts must stay the same
// in each row, since the key is registered once per row but can stand for one wording only.
const TDefAffichage DefAffichages[] = {
    {"ZEM", "MAT", "LISTE", 1, 'L', -1, 0, "WinArborescenceZEMMatiereListe", "Liste"},
    {"ZEM", "MAT", "CONT", 2, 'L', -1, 0, "WinArborescenceZEMMatiereContraintes",
     "Contraintes entre matières"},
    {"ZEM", "MAT", "POIDS", 3, 'L', -1, 0, "WinArborescenceZEMMatierePoids", "Poids pédagogiques"},
    {"ZEM", "PROF", "LISTE", 1, 'L', -1, 0, "WinArborescenceZEMProfesseurListe", "Liste",
     nullptr, nullptr, PublipostageTous},
    {"ZEM", "PROF", "INDISPO", 2, 'C', -1, 0, "WinArborescenceZEMProfesseurIndisponibilite",
     "Indisponibilités"},
    {"ZEM", "PROF", "COURS", 3, 'L', -1, 2, "WinArborescenceZEMProfesseurCours", "Cours"},
    {"ZEM", "PROF", "ZEM", 4, 'E', -1, 2, "WinArborescenceZEMProfesseurEmploiDuTemps",
     "Emploi du temps"},
    {"ZEM", "PROF", "PLANNING", 5, 'P', -1, 2, "WinArborescenceZEMProfesseurPlanning", "Planning"},
    {"ZEM", "PROF", "POLE", 6, 'P', 14, 2, "WinArborescenceZEMProfesseurPole",
     "Pôles disciplinaires", "FicAffDonneeProfesseurHintPoleDisciplinaire",
     "Le planning des professeurs de chaque pôle disciplinaire", 0, Registre::OptionAffichagePoles},
    {"ZEM", "PROF", "ETATDEBUTCOURS", 7, 'L', -1, 0, "WinArborescenceZEMProfesseurEtatDebutCours",
     "Début des cours"},
    {"ZEM", "PROF", "ZEMACTUALISE", 8, 'E', -1, 0,
     "WinArborescenceZEMProfesseurEmploiDuTempsActualise", "Emploi du temps actualisé"},
    {"ZEM", "CLA", "LISTE", 1, 'L', -1, 0, "WinArborescenceZEMClasseListe", "Liste", nullptr,
     nullptr, PublipostageElevesTous},
    {"ZEM", "CLA", "INDISPO", 2, 'C', -1, 0, "WinArborescenceZEMClasseIndisponibilite",
     "Indisponibilités"},
    {"ZEM", "CLA", "COURS", 3, 'L', -1, 2, "WinArborescenceZEMClasseCours", "Cours"},
    {"ZEM", "CLA", "ZEM", 4, 'E', -1, 2, "WinArborescenceZEMClasseEmploiDuTemps",
     "Emploi du temps"},
    {"ZEM", "CLA", "PLANNING", 5, 'P', -1, 2, "WinArborescenceZEMClassePlanning", "Planning"},
    {"ZEM", "CLA", "EQUIPEP", 6, 'L', -1, 0, "WinArborescenceZEMClasseEquipePedagogique",
     "Équipe pédagogique"},
    {"ZEM", "CLA", "CONT", 7, 'L', -1, 0, "WinArborescenceZEMClasseContraintes",
     "Contraintes entre matières"},
    {"ZEM", "CLA", "GROUPE", 8, 'L', -1, 0, "WinArborescenceZEMClasseGroupe", "Groupes"},
    {"ZEM", "CLA", "ELEVE", 9, 'L', -1, 0, "WinArborescenceZEMClasseEleve", "Élèves"},
    {"ZEM", "CLA", "LIENSENTREPARTIES", 10, 'L', -1, 0, "WinArborescenceZEMClasseLiensEntreParties",
     "Liens entre parties"},
    {"ZEM", "CLA", "CLASSESANSCOURS", 11, 'E', -1, 2, "WinArborescenceZEMClasseClassesSansCours",
     "Classes libres"},
    {"ZEM", "CLA", "ZEMACTUALISE", 12, 'E', -1, 0, "WinArborescenceZEMClasseEmploiDuTempsActualise",
     "Emploi du temps actualisé"},
    {"ZEM", "ELEVE", "LISTE", 1, 'L', -1, 0, "WinArborescenceZEMEleveListe", "Liste", nullptr,
     nullptr, PublipostageElevesTous},
    {"ZEM", "ELEVE", "FICHE", 2, 'L', -1, 0, "WinArborescenceZEMEleveFiche", "Fiche"},
    {"ZEM", "ELEVE", "PERMANENCE", 3, 'L', -1, 0, "WinArborescenceZEMElevePermanence",
     "Permanences"},
    {"ZEM", "ELEVE", "ZEM", 4, 'E', -1, 2, "WinArborescenceZEMEleveEmploiDuTemps",
     "Emploi du temps"},
    {"ZEM", "ELEVE", "ZEMACTUALISE", 5, 'E', -1, 0, "WinArborescenceZEMEleveEmploiDuTempsActualise",
     "Emploi du temps actualisé"},
    {"ZEM", "GROUPE", "LISTE", 1, 'L', -1, 0, "WinArborescenceZEMGroupeListe", "Liste", nullptr,
     nullptr, PublipostageElevesTous},
    {"ZEM", "GROUPE", "INDISPO", 2, 'C', -1, 0, "WinArborescenceZEMGroupeIndisponibilite",
     "Indisponibilités"},
    {"ZEM", "GROUPE", "COURS", 3, 'L', -1, 2, "WinArborescenceZEMGroupeCours", "Cours"},
    {"ZEM", "GROUPE", "ZEM", 4, 'E', -1, 2, "WinArborescenceZEMGroupeEmploiDuTemps",
     "Emploi du temps"},
    {"ZEM", "GROUPE", "PARTIE", 5, 'L', -1, 0, "WinArborescenceZEMGroupeComposante", "Composantes"},
    {"ZEM", "GROUPE", "ELEVE", 6, 'L', -1, 0, "WinArborescenceZEMGroupeEleve", "Élèves"},
    {"ZEM", "GROUPE", "ZEMACTUALISE", 7, 'E', -1, 0,
     "WinArborescenceZEMGroupeEmploiDuTempsActualise", "Emploi du temps actualisé"},
    {"ZEM", "SALLE", "LISTE", 1, 'L', -1, 0, "WinArborescenceZEMSalleListe", "Liste"},
    {"ZEM", "SALLE", "INDISPO", 2, 'C', -1, 0, "WinArborescenceZEMSalleIndisponibilite",
     "Indisponibilités"},
    {"ZEM", "SALLE", "ZEM", 3, 'E', -1, 2, "WinArborescenceZEMSalleEmploiDuTemps",
     "Emploi du temps"},
    {"ZEM", "SALLE", "PLANNING", 4, 'P', -1, 2, "WinArborescenceZEMSallePlanning", "Planning"},
    {"ZEM", "SALLE", "GROUPE", 5, 'L', -1, 0, "WinArborescenceZEMSalleGroupe",
     "Gestion des salles du groupe"},
    {"ZEM", "SALLE", "LIBRE", 6, 'R', -1, 2, "WinArborescenceZEMSalleLibre", "Salles libres"},
    {"ZEM", "SALLE", "ZEMACTUALISE", 7, 'E', -1, 0, "WinArborescenceZEMSalleEmploiDuTempsActualise",
     "Emploi du temps actualisé"},
    {"ZEM", "COURS", "LISTE", 1, 'L', -1, 2, "WinArborescenceZEMCoursListe", "Liste"},
    {"ZEM", "COURS", "INDISPO", 2, 'C', -1, 0, "WinArborescenceZEMCoursIndisponibilite",
     "Contraintes"},
    {"ZEM", "COURS", "ZEM", 3, 'E', -1, 2, "WinArborescenceZEMCoursEmploiDuTemps", "Grilles"},
    {"ZEM", "COURS", "PLANNING", 4, 'P', -1, 2, "WinArborescenceZEMCoursPlanning", "Planning"},
    {"ZEM", "COURS", "LIBRE", 5, 'R', -1, 2, "WinArborescenceZEMCoursLibre", "Salles libres"},
    {"ZEM", "REPAR", "PROF", 1, 'L', 2, 0, "WinArborescenceZEMRepartitionProfesseur",
     "Par professeur", "FicAffDonneeRepartitionHintProfAAffecter",
     "Les services à affecter, professeur par professeur"},
    {"ZEM", "REPAR", "DISCIPLINE", 2, 'L', 0, 0, "WinArborescenceZEMRepartitionDiscipline",
     "Par discipline", "FicAffDonneeRepartitionHintConsommation",
     "La consommation des heures, discipline par discipline"},
    {"ZEM", "REPAR", "LIBRE", 3, 'L', 3, 0, "WinArborescenceZEMRepartitionEquipePeda",
     "Équipes pédagogiques", "FicAffDonneeRepartitionHintEquipePedagogique",
     "L'équipe pédagogique de la classe choisie, matière par matière"},
    {"PREP", "SPC", "SERV", 1, 'L', -1, 0, "WinArborescencePreparationServiceParClasseService",
     "Services par classe"},
    {"PREP", "SPC", "RECAP", 2, 'L', 0, 0, "WinArborescencePreparationServiceParClasseRecapitulatif",
     "Récapitulatif"},
    {"PREP", "ALIGN", "SERV", 1, 'L', -1, 0, "WinArborescencePreparationAlignementService",
     "Alignement des services"},
    {"PREP", "ALIGN", "PROF", 2, 'L', 2, 0, "WinArborescencePreparationAlignementProfesseur",
     "Affectation des professeurs"},
    {"PREV", "MAT", "LISTE", 1, 'L', -1, 0, "WinArborescencePrevisionMatiereListe", "Liste"},
    {"PREV", "PROF", "LISTE", 1, 'L', -1, 0, "WinArborescencePrevisionProfesseurListe", "Liste"},
    {"PREV", "MEF", "SERV", 1, 'L', -1, 0, "WinArborescencePrevisionMEFService", "Services"},
    {"PREV", "CLASSEPREV", "SERV", 1, 'L', -1, 0, "WinArborescencePrevisionClassePrevisionService",
     "Services"},
    {"PREV", "CLASSEPREV", "TAB", 2, 'L', -1, 0, "WinArborescencePrevisionClassePrevisionTableau",
     "Répartition"},
    {"PREV", "BPREV", "PREV", 1, 'L', -1, 0, "WinArborescencePrevisionStructureStructure",
     "Structure"},
    {"PREV", "BPREV", "RECAP", 2, 'L', -1, 0, "WinArborescencePrevisionStructureCout", "Coûts"},
    {"PREV", "TRMD", "TRMD", 1, 'L', -1, 0, "WinArborescencePrevisionMoyensHorairesMoyensHoraires",
     "Moyens horaires"},
    {"SERV", "DISCIPLINE", "LISTE", 1, 'L', -1, 0, "WinArborescenceServicesDisciplineListe",
     "Liste"},
    {"SERV", "PROF", "LISTE", 1, 'L', -1, 0, "WinArborescenceServicesProfesseurListe", "Liste"},
    {"SERV", "PROF", "FICHE", 2, 'L', -1, 0, "WinArborescenceServicesProfesseurFiche", "Fiche",
     nullptr, nullptr, PublipostageTous},
    {"SERV", "CLA", "LISTE", 1, 'L', -1, 0, "WinArborescenceServicesClasseListe", "Liste"},
    {"GEP", "MAT", "LISTE", 1, 'L', -1, 0, "WinArborescenceListeGEPSCONET", "Liste %s",
     "WinArborescenceListeDescriptionGEPSCONET", "Les données importées et leurs correspondances"},
    {"GEP", "PROF", "LISTE", 1, 'L', -1, 0, "WinArborescenceListeGEPSCONET", "Liste %s",
     "WinArborescenceListeDescriptionGEPSCONET", "Les données importées et leurs correspondances"},
    {"GEP", "CLA", "LISTE", 1, 'L', -1, 0, "WinArborescenceListeGEPSCONET", "Liste %s",
     "WinArborescenceListeDescriptionGEPSCONET", "Les données importées et leurs correspondances"},
    {"GEP", "GROUPE", "LISTE", 1, 'L', -1, 0, "WinArborescenceListeGEPSCONET", "Liste %s",
     "WinArborescenceListeDescriptionGEPSCONET", "Les données importées et leurs correspondances"},
    {"GEP", "SERV", "LISTE", 1, 'L', 0, 0, "WinArborescenceListe", "Liste",
     "WinArborescenceListeDescription", "La liste des données"},
    {"ABS", "PROF", "GRILLE", 1, 'E', -1, 0, "WinArborescenceAbsencesProfesseurGrille",
     "Grille des absences"},
    {"ABS", "PROF", "LISTE", 2, 'L', -1, 0, "WinArborescenceAbsencesProfesseurListe",
     "Liste des absences"},
    {"ABS", "PROF", "PARAM", 3, 'L', -1, 0, "WinArborescenceAbsencesProfesseurParametre",
     "Paramètres"},
    {"ABS", "PROF", "DEBCOURS", 4, 'L', -1, 0, "WinArborescenceAbsencesProfesseurEtatDebutCours",
     "Début des cours"},
    {"ABS", "PROF", "REMP", 5, 'L', -1, 0, "WinArborescenceAbsencesProfesseurRemplacement",
     "Remplacements", "WinArborescenceAbsencesProfesseurRemplacementDescription",
     "Le récapitulatif des remplacements"},
    {"ABS", "PROF", "CNASS", 6, 'L', -1, 0, "WinArborescenceAbsencesProfesseurCoursNonAssures",
     "Cours non assurés"},
    {"ABS", "PROF", "ZEMACTUALISE", 7, 'E', -1, 0,
     "WinArborescenceAbsencesProfesseurEmploiDuTempsActualise", "Emploi du temps actualisé"},
    {"ABS", "CLA", "PLANNING", 1, 'P', -1, 0, "WinArborescenceAbsencesClassePlanning", "Planning"},
    {"ABS", "CLA", "CNASS", 2, 'L', -1, 0, "WinArborescenceAbsencesClasseCoursNonAssures",
     "Cours non assurés"},
    {"ABS", "CLA", "ZEMACTUALISE", 3, 'E', -1, 0,
     "WinArborescenceAbsencesClasseEmploiDuTempsActualise", "Emploi du temps actualisé"},
    {"ABS", "SERV", "LISTE", 1, 'L', -1, 0, "WinArborescenceAbsencesServiceListe",
     "Cours non assurés"},
    {"ABS", "STAT", "LISTE", 1, 'L', -1, 0, "WinArborescenceAbsencesStatistiqueListe",
     "Statistiques"},
    {"CONS", "CONS", "LISTE", 1, 'L', -1, 0, "WinArborescenceConseilsConseilListe", "Liste",
     nullptr, nullptr, PublipostageTous},
    {"CONS", "CONS", "CNASS", 2, 'L', -1, 0, "WinArborescenceConseilsConseilCoursNonAssures",
     "Cours non assurés"},
    {"CONS", "CONS", "COURSGENANT", 3, 'L', -1, 0, "WinArborescenceConseilsConseilCoursGenants",
     "Cours gênants"},
    {"CONS", "CONS", "INDISPOPROF", 4, 'C', -1, 0,
     "WinArborescenceConseilsConseilIndisponibiliteParticipant", "Participants"},
    {"CONS", "CONS", "PLANNING", 5, 'P', -1, 0, "WinArborescenceConseilsConseilPlanning",
     "Planning"},
    {"CONS", "CONS", "INDISPO", 6, 'C', -1, 0, "WinArborescenceConseilsConseilIndisponibilite",
     "Indisponibilités"},
    {"CONS", "PART", "LISTE", 1, 'L', -1, 0, "WinArborescenceConseilsParticipantListe",
     "Autres participants"},
    {"RENC", "SESS", "LISTE", 1, 'L', -1, 0, "WinArborescenceRencontresSessionListe", "Liste"},
    {"RENC", "PROF", "INDISPO", 1, 'C', -1, 0, "WinArborescenceRencontresProfesseurIndisponibilite",
     "Indisponibilités"},
    {"RENC", "PROF", "DESI", 2, 'L', -1, 0, "WinArborescenceRencontresProfesseurDesiderata",
     "Souhaits"},
    {"RENC", "PROF", "COURS", 3, 'L', -1, 0, "WinArborescenceRencontresProfesseurCours",
     "Rencontres"},
    {"RENC", "PROF", "ZEM", 4, 'E', -1, 0, "WinArborescenceRencontresProfesseurEmploiDuTemps",
     "Grille"},
    // Numbered after the others: the menus and the students list tell the
    // tab's displays by their numbers.
    {"RENC", "PARELE", "INDISPO", 5, 'C', -1, 0,
     "WinArborescenceRencontresParentEleveIndisponibilite", "Indisponibilités"},
    {"RENC", "PARELE", "DESI", 1, 'L', -1, 0, "WinArborescenceRencontresParentEleveDesiderata",
     "Souhaits", nullptr, nullptr, PublipostageElevesTous},
    {"RENC", "PARELE", "COURS", 2, 'L', -1, 0, "WinArborescenceRencontresParentEleveCours",
     "Rencontres", nullptr, nullptr, PublipostageElevesTous},
    {"RENC", "PARELE", "ZEM", 3, 'E', -1, 0, "WinArborescenceRencontresParentEleveEmploiDuTemps",
     "Grille"},
    {"RENC", "PARELE", "FICHE", 4, 'L', -1, 0, "WinArborescenceRencontresParentEleveFiche",
     "Fiche"},
    {"RENC", "ELEVE", "LISTE", 1, 'L', -1, 0, "WinArborescenceRencontresEleveListe", "Liste"},
    {"RENC", "RENC", "LISTE", 1, 'L', -1, 0, "WinArborescenceRencontresRencontreListe", "Liste"},
    {"RENC", "RENC", "PLANNING", 2, 'P', -1, 0, "WinArborescenceRencontresRencontrePlanning",
     "Planning"},
    {"RENC", "RENC", "TABLE", 3, 'L', -1, 0, "WinArborescenceRencontresRencontreTableau",
     "Tableau"},
    {"COUR", "LET", "LISTE", 1, 'L', -1, 0, "WinGroupeDeTravailCourrierEnvoyeListe",
     "Courriers envoyés", "WinGroupeDeTravailCourrierEnvoyeListeDesc",
     "Les courriers envoyés, avec leurs destinataires"},
    {"COUR", "SMS", "LISTE", 1, 'L', -1, 0, "WinArborescenceCourriersSMSListe", "SMS envoyés"},
    {"COUR", "LETSMSTYPE", "LET", 1, 'L', -1, 0, "WinArborescenceCourriersModeleLettre",
     "Modèles de courrier"},
    {"COUR", "LETSMSTYPE", "SMS", 2, 'L', -1, 0, "WinArborescenceCourriersModeleSMS",
     "Modèles de SMS"},
};

// The displays whose forms show tabs (the students' and the teachers'
// sheets): each keeps its own tab shown last.
struct TCheminAffichage {
  std::string_view Groupe, Onglet, Code;
};
// A display listed here is built as a TAffichageZEMTabs instead of a TAffichageZEM, which is what
// TAffichageZEMTabs::Courant looks for. The codes must match a row of DefAffichages exactly,
// otherwise the entry has no effect.
constexpr TCheminAffichage AffichagesAOnglets[] = {
    {"ZEM", "ELEVE", "FICHE"},
    {"SERV", "PROF", "FICHE"},
    {"RENC", "PARELE", "FICHE"},
};

// The string_view side makes these comparisons look at the characters, not at the addresses of the
// literals. All three codes count: SERV.PROF.FICHE has tabs, while SERV.PROF.LISTE does not.
bool AOnglets(const TDefAffichage& da) {
  return std::any_of(std::begin(AffichagesAOnglets), std::end(AffichagesAOnglets),
                     [&](const TCheminAffichage& c) {
                       return c.Groupe == da.Groupe && c.Onglet == da.Onglet && c.Code == da.Code;
                     });
}

// TypeDeLettre picks entries by position, so the order here and the indices there must change
// together. Displays are given the address of an entry, and TypeAffichageParNom answers addresses
// in the same array, so a type can be compared by pointer.
const TTypeAffichage TypesAffichage[] = {
    {"AffichageListe"},          {"AffichageEmploiDuTemps"},
    {"AffichagePlanning"},       {"AffichageContrainteRessource"},
    {"AffichageRechercheSalle"},
};

// 'L' has no case of its own: it takes the default, and so would a letter that is not known. A new
// type needs both an entry in TypesAffichage and a case here.
const TTypeAffichage* TypeDeLettre(char type) {
  switch (type) {
    case 'E':
      return &TypesAffichage[1];
    case 'P':
      return &TypesAffichage[2];
    case 'C':
      return &TypesAffichage[3];
    case 'R':
      return &TypesAffichage[4];
    default:
      return &TypesAffichage[0];
  }
}

// The catalogue's texts, registered once with the unit.
std::vector<Traduction::TTexte> TextesCatalogue() {
  // Gathers keys with their French wording from the three tables, so that the Traduire calls made
  // while the tree is built find the texts registered.
  std::vector<Traduction::TTexte> textes;
  for (const TDefGroupe& g : DefGroupes) textes.push_back({g.Cle, g.Titre});
  for (const TDefOnglet& o : DefOnglets) textes.push_back({o.Cle, o.Titre});
  for (const TDefAffichage& a : DefAffichages) {
    textes.push_back({a.Cle, a.Titre});
    if (a.CleDescription) textes.push_back({a.CleDescription, a.Description});
  }
  return textes;
}

// A title's text; a text waiting for a name takes the work group's.
std::string Titre(const char* cle, const std::string& titreGroupe) {
  // The marker is looked for in the translated text, not in the catalogue's, so a translation
  // without "%s" is used as it stands. With the catalogue's own wording, "Liste %s" in the group
  // "GEP / SCONET" becomes "Liste GEP / SCONET".
  const std::string texte = Traduction::Traduire(cle);
  return texte.find("%s") == std::string::npos ? texte
                                               : Traduction::TraduireFormat(cle, titreGroupe);
}

// --- The classes registered by path ------------------------------------------------------

struct TRegistreClasses {
  // Keys are paths made by CheminAffichage: "ZEM.PROF.COURS" for one display, "ZEM.PROF" for a
  // whole tab. Forms and list windows have separate maps, so a display can have a form of its own
  // and still take its tab's list window.
  std::map<std::string, TClasseFicheAffichage, std::less<>> Fiches;
  std::map<std::string, TClasseFenetreListe, std::less<>> Listes;
};

// The static inside the function is made at the first call, so a registration works whatever the
// order in which units start. Holding the registry by pointer lets Finaliser free it before the
// program's statics go.
std::unique_ptr<TRegistreClasses>& RegistreClasses() {
  static std::unique_ptr<TRegistreClasses> registre;
  return registre;
}

// Makes the registry on demand, also after Finaliser has freed it: a late lookup then finds an
// empty registry instead of a null pointer. The reference must not be kept across Finaliser.
TRegistreClasses& Classes() {
  if (!RegistreClasses()) RegistreClasses() = std::make_unique<TRegistreClasses>();
  return *RegistreClasses();
}

// The class registered for the display's path, else for its tab's.
template <class T>
T ClasseDe(const std::map<std::string, T, std::less<>>& classes, const TAffichage& affichage) {
  // The narrower path is tried first. With classes registered for "ZEM.PROF" and "ZEM.PROF.ZEM",
  // the display ZEM.PROF.ZEM gets its own and ZEM.PROF.COURS gets the tab's.
  for (const std::string& cle : {affichage.Chemin(), affichage.CheminOnglet()})
    if (const auto it = classes.find(cle); it != classes.end()) return it->second;
  // Nothing registered gives an empty class; callers test its Nom or Creer before using it.
  return {};
}

// A display shown while a program option is set: each tree update follows
// the option as the settings hold it.
void MontrerSelonOption(TAffichageZEM& affichage, std::string option) {
  // Set at once, so the display is right before the first tree update. This has to come before the
  // next statement, which moves the option's name into the event.
  affichage.Visible = Registre::OptionProgramme(option);
  affichage.SurEvaluation = [option = std::move(option)](TObjetAffichage& o,
                                                         const TContexteArborescence&) {
    // The old state is kept to answer whether this evaluation changed anything; that answer
    // travels up through MettreAJourArborescence to its caller.
    const bool avant = o.Visible;
    o.Visible = Registre::OptionProgramme(option);
    return avant != o.Visible;
  };
}

// The code chooses the C++ class of the work group. COUR is not tested for, and any code without a
// branch ends there too: a group added to DefGroupes needs its own line here or it becomes a
// TGroupeDeTravailCourrier.
TGroupeDeTravailZEM& AjouterGroupe(TGroupesDeTravail& groupes, const std::string& code) {
  if (code == "ZEM") return groupes.Ajouter<TGroupeDeTravailDonnee>(code);
  if (code == "PREP") return groupes.Ajouter<TGroupeDeTravailPreparation>(code);
  if (code == "PREV") return groupes.Ajouter<TGroupeDeTravailPrevision>(code);
  if (code == "SERV") return groupes.Ajouter<TGroupeDeTravailService>(code);
  if (code == "GEP") return groupes.Ajouter<TGroupeDeTravailGEP>(code);
  if (code == "ABS") return groupes.Ajouter<TGroupeDeTravailAbsence>(code);
  if (code == "CONS") return groupes.Ajouter<TGroupeDeTravailConseil>(code);
  if (code == "RENC") return groupes.Ajouter<TGroupeDeTravailRencontre>(code);
  return groupes.Ajouter<TGroupeDeTravailCourrier>(code);
}

}  // namespace

// --- Displays, tabs, work groups ----------------------------------------------------------

TClasseFicheAffichage TAffichageZEM::ClasseFiche() const {
  // Looked up at each call, not when the tree is built, so a class registered later is still found
  // the next time the display is shown.
  return ClasseDe(Classes().Fiches, *this);
}

TClasseFenetreListe TAffichageZEM::ClasseFenetreListe() const {
  return ClasseDe(Classes().Listes, *this);
}

bool TAffichageZEM::UtiliseBarrePeriodes(std::int32_t calendriers, std::int32_t periodes) const {
  // One calendar with one period leaves nothing to choose, so no bar. With ModePeriodes at 2, (1,
  // 3) and (2, 1) answer true, while (1, 1) and (0, 5) answer false.
  return ModePeriodes == 2 && (calendriers > 1 || (calendriers == 1 && periodes > 1));
}

// Null in two cases that callers cannot tell apart: no display is shown, or the one shown is not
// of the kind with tabs.
TAffichageZEMTabs* TAffichageZEMTabs::Courant() {
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  return c ? dynamic_cast<TAffichageZEMTabs*>(c->Affichage) : nullptr;
}

// Runs last when the whole chain is activated, after the group's and the tab's handlers. It writes
// OngletCourant again because a display may be made current without its parents, and the tab's
// handler does not run then.
void TAffichageZEM::SurActivation() {
  WinAffichage::NumeroAffichageCourant = NumeroAffichage;
  if (const TOnglet* o = Onglet()) {
    // Noted per group and tab, beside the single program-wide number above, so that each tab has
    // its own last display on record.
    WinAffichage::DefinirAffichageCourantOnglet(CodeGroupe(), o->Code(), NumeroAffichage);
    if (const auto* onglet = dynamic_cast<const TOngletZEM*>(o))
      WinAffichage::OngletCourant = onglet->NumeroOnglet;
  }
}

void TOngletZEM::SurActivation() {
  WinAffichage::OngletCourant = NumeroOnglet;
  // A tab without a genre leaves the previous one in force: going from ZEM.PROF (genre 0) to
  // ZEM.MAT (255) keeps 0, and going on to ZEM.CLA sets 2.
  if (Genre != 255) WinAffichage::GenreRessourceAffichee = Genre;
}

// Colour set 0 is a starting value, so that jeu_ holds a usable set until Construire imposes the
// one named in DefGroupes.
TGroupeDeTravailZEM::TGroupeDeTravailZEM(TCollectionAffichage& groupes, std::string code,
                                         std::uint8_t numero)
    : TGroupeDeTravail(groupes, std::move(code)),
      Numero(numero),
      jeu_(XeConstantes::JeuCouleurs(0)) {}

// Null when the collection that holds the group is of another class; the colour methods test for
// that and then work without greys or notices.
TGroupesDeTravailZEM* TGroupeDeTravailZEM::Groupes() const {
  return dynamic_cast<TGroupesDeTravailZEM*>(&Proprietaire());
}

void TGroupeDeTravailZEM::JeuxCouleursPropres(TJeuxCouleurs& jeu) const { jeu = jeu_; }

// While the greys are on the request is dropped, not kept for later: the group comes back from the
// greys with the set it had before.
void TGroupeDeTravailZEM::AppliquerJeuxCouleurs(const TJeuxCouleurs& jeu) {
  const TGroupesDeTravailZEM* g = Groupes();
  if (g && g->NiveauxDeGris()) return;
  DefinirJeu(jeu);
}

// Not stopped by the greys: the set is stored, but JeuxCouleursAffiches goes on answering "Souris"
// until they are turned off.
void TGroupeDeTravailZEM::ImposerJeuxCouleurs(const TJeuxCouleurs& jeu) { DefinirJeu(jeu); }

// The greys replace the set only in the answer; jeu_ is left alone, which is how each group finds
// its own colours again afterwards.
TJeuxCouleurs TGroupeDeTravailZEM::JeuxCouleursAffiches() const {
  const TGroupesDeTravailZEM* g = Groupes();
  return g && g->NiveauxDeGris() ? WinArborescenceZEM::JeuCouleurs("Souris") : jeu_;
}

void TGroupeDeTravailZEM::DefinirJeu(const TJeuxCouleurs& jeu) {
  jeu_ = jeu;
  if (TGroupesDeTravailZEM* g = Groupes()) g->JeuxCouleursChanges(*this);
}

// RendreCourant has already made this group the current one, so the notice passes the test in
// JeuxCouleursChanges. It goes out again at each change of display within the group, because the
// whole chain's handlers run each time.
void TGroupeDeTravailZEM::SurActivation() {
  WinAffichage::GroupeDeTravailCourant = Numero;
  if (TGroupesDeTravailZEM* g = Groupes()) g->JeuxCouleursChanges(*this);
}

TGroupeDeTravailRencontre::TGroupeDeTravailRencontre(TCollectionAffichage& g, std::string code)
    : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Rencontre) {
  SurDemandeActivation = [](TObjetAffichage&, bool) {
    // Bound to the service itself and read at each request, so a function installed after the tree
    // was built is taken into account. Without one the group accepts. A refusal here also bars the
    // tabs and displays below, whose activation with parents asks the group first.
    const auto& possible = WinArborescenceZEM::Services.GestionRencontresPossible;
    return !possible || possible();
  };
}

// --- The work groups -------------------------------------------------------------------

TGroupesDeTravailZEM::TGroupesDeTravailZEM() { Construire(); }

TGroupesDeTravailZEM::~TGroupesDeTravailZEM() {
  // The form and the list must be detached while the tree still stands: the elements are freed
  // only afterwards, by the base class.
  QuitterAffichage();
  // A form being freed forgets itself here: the map is emptied first.
  auto fiches = std::move(fiches_);
  // A map that was moved from is valid but its content is not specified, so it is emptied
  // explicitly. OublierFiche, called by a form while it is being freed, then finds nothing to
  // release and does not touch the map being cleared.
  fiches_.clear();
  fiches.clear();
}

// Each group scans the whole tab table and each tab the whole display table, keeping the rows with
// its codes. It only appends, so it expects an empty collection: a second call would double every
// group.
void TGroupesDeTravailZEM::Construire() {
  for (const TDefGroupe& dg : DefGroupes) {
    TGroupeDeTravailZEM& g = AjouterGroupe(*this, dg.Code);
    g.CleTitre = dg.Cle;
    // Set before the displays are made: a display title holding "%s" is completed with it.
    g.Titre = g.TitreCourt = Traduction::Traduire(dg.Cle);
    g.JeuxCouleursParDefaut = dg.Jeu;
    // No group is current yet, so JeuxCouleursChanges sends no notice for these first colours.
    g.ImposerJeuxCouleurs(WinArborescenceZEM::JeuCouleurs(dg.Jeu));
    std::uint8_t numeroOnglet = 0;
    for (const TDefOnglet& dOng : DefOnglets) {
      if (g.Code() != dOng.Groupe) continue;
      TOngletZEM& o = g.Onglets().Ajouter<TOngletZEM>(dOng.Code);
      o.CleTitre = dOng.Cle;
      o.Titre = o.TitreCourt = Traduction::Traduire(dOng.Cle);
      o.Genre = dOng.Genre;
      // Counts only the rows kept for this group: PREV.MAT gets 0 and PREV.PROF gets 1, although
      // the rows of two other groups come before them in the table.
      o.NumeroOnglet = numeroOnglet++;
      for (const TDefAffichage& da : DefAffichages) {
        // Both codes are needed: with the tab's alone, ABS.PROF would also receive the displays of
        // ZEM.PROF.
        if (g.Code() != da.Groupe || o.Code() != da.Onglet) continue;
        TAffichageZEM& a = AOnglets(da) ? o.Affichages().Ajouter<TAffichageZEMTabs>(da.Code)
                                        : o.Affichages().Ajouter<TAffichageZEM>(da.Code);
        a.CleTitre = da.Cle;
        a.Titre = a.TitreCourt = Titre(da.Cle, g.Titre);
        if (da.CleDescription) {
          a.CleDescription = da.CleDescription;
          a.Description = Traduction::Traduire(da.CleDescription);
        }
        a.Type = TypeDeLettre(da.Type);
        // For ZEM.PROF, whose tab has list kind 2: LISTE holds -1 and takes 2, POLE holds 14 and
        // keeps it. PREP.SPC.RECAP holds 0 and has no list although its tab has kind 3.
        a.GenreListe =
            da.GenreListe < 0 ? dOng.GenreListe : static_cast<std::uint8_t>(da.GenreListe);
        // Worked out from the final kind, not from the row: PREV.BPREV.PREV holds -1, inherits 0
        // from its tab and so has no list either.
        a.AffichageListe = a.GenreListe != 0;
        a.NumeroAffichage = da.Numero;
        a.ModePeriodes = da.ModePeriodes;
        a.Publipostage = da.Publipostage;
        if (!da.Option.empty()) MontrerSelonOption(a, std::string(da.Option));
      }
    }
    // Called once the group has all its catalogue tabs and displays, so the service can add to
    // them. A service installed later does not reach a tree that is already built.
    auto* gep = dynamic_cast<TGroupeDeTravailGEP*>(&g);
    if (gep && WinArborescenceZEM::Services.CompleterGroupeGEP)
      WinArborescenceZEM::Services.CompleterGroupeGEP(*gep);
  }
}

const TTypeAffichage* TGroupesDeTravailZEM::TypeAffichageParNom(std::string_view nom) {
  for (const TTypeAffichage& t : TypesAffichage)
    if (t.Nom == nom) return &t;
  return nullptr;
}

// The flag changes before the notice goes out, because JeuxCouleursAffiches reads it. Only the
// current group is announced; the others pick up the new state when they are activated.
void TGroupesDeTravailZEM::SetNiveauxDeGris(bool gris) {
  if (niveauxDeGris_ == gris) return;
  niveauxDeGris_ = gris;
  if (TGroupeDeTravailZEM* g = GroupeCourant()) JeuxCouleursChanges(*g);
}

TGroupeDeTravailZEM* TGroupesDeTravailZEM::GroupeCourant() const {
  return dynamic_cast<TGroupeDeTravailZEM*>(Courant());
}

bool TGroupesDeTravailZEM::EstGroupeCourant(std::string_view code) const {
  const TGroupeDeTravailZEM* g = GroupeCourant();
  return g && g->Code() == code;
}

TAffichageZEM* TGroupesDeTravailZEM::AffichageCourant() const {
  return composition_ ? composition_->Affichage : nullptr;
}

// Also null while a display is shown, when no form class is registered for it or when its form has
// been forgotten.
IFicheAffichage* TGroupesDeTravailZEM::FicheAffichageCourante() const {
  return composition_ ? composition_->Fiche : nullptr;
}

// Finds forms that have been made already; it does not make one.
IFicheAffichage* TGroupesDeTravailZEM::InstanceDeClasse(std::string_view classe) const {
  const auto it = fiches_.find(classe);
  return it == fiches_.end() ? nullptr : it->second.get();
}

// One form per class name: displays that share a class, as when it is registered for their tab,
// share the same form and its state. A null answer from Creer is not stored, so the next showing
// tries again.
IFicheAffichage* TGroupesDeTravailZEM::Fiche(const TClasseFicheAffichage& classe) {
  if (classe.Nom.empty() || !classe.Creer) return nullptr;
  if (const auto it = fiches_.find(classe.Nom); it != fiches_.end()) return it->second.get();
  std::unique_ptr<IFicheAffichage> fiche(classe.Creer());
  IFicheAffichage* f = fiche.get();
  if (f) fiches_.emplace(classe.Nom, std::move(fiche));
  return f;
}

// For a form destroyed by something other than this tree: afterwards neither the map nor the
// composition points to it.
void TGroupesDeTravailZEM::OublierFiche(IFicheAffichage* fiche) {
  for (auto it = fiches_.begin(); it != fiches_.end(); ++it)
    if (it->second.get() == fiche) {
      // Gives up ownership without deleting: erasing the entry with the pointer still in it would
      // destroy the form a second time.
      it->second.release();  // being destroyed by its owner
      fiches_.erase(it);
      break;
    }
  // Without this, QuitterAffichage would call Detacher on a form that no longer exists.
  if (composition_ && composition_->Fiche == fiche) composition_->Fiche = nullptr;
}

// Showing the display already shown only stores the new options and refreshes its list, then its
// form; the activation events are not asked. False means that the new display was not reachable or
// was refused, and the previous one is still in place.
bool TGroupesDeTravailZEM::AfficherAffichage(TAffichageZEM& affichage, std::uint16_t option) {
  if (composition_ && composition_->Affichage == &affichage) {
    composition_->Options = option;
    // The local copy keeps the list alive during its refresh, even if the composition lets go of
    // it meanwhile.
    if (const std::shared_ptr<IAffichageListe> liste = composition_->Liste) liste->Actualiser(0);
    // Tested again because refreshing the list may have closed the display.
    if (composition_ && composition_->Fiche) composition_->Fiche->Actualiser(0);
    return true;
  }
  // Consent comes before anything is closed, so a refusal costs the user nothing. Calling the two
  // halves of Activer separately leaves room to close the old display between them, and each
  // element is asked once.
  if (!affichage.EstAccessible() || !affichage.AutoriserActivation(true)) return false;
  // Closed while its own group, tab and display are still the current ones, as RendreCourant comes
  // after.
  QuitterAffichage();
  affichage.RendreCourant(true);

  composition_ = std::make_unique<TCompositionAffichage>();
  TCompositionAffichage& c = *composition_;
  c.Affichage = &affichage;
  c.Options = option;
  c.Panneau = Panneau;
  c.GenreListe = affichage.AffichageListe ? affichage.GenreListe : 0;
  // Current before its windows are made: they may ask for it.
  WinAffichage::DefinirCompositionCourante(&c);
  // Made or found now but attached only after the list has been shown and filled. The rest of the
  // method copes with a null form.
  c.Fiche = Fiche(affichage.ClasseFiche());
  if (affichage.AffichageListe) {
    const TClasseFenetreListe classe = affichage.ClasseFenetreListe();
    if (classe.Creer) c.Liste = classe.Creer();
    if (const std::shared_ptr<IAffichageListe> liste = c.Liste) {
      // Told before it is shown, so the list knows its composition during Afficher and its first
      // refresh.
      if (auto* cl = dynamic_cast<ICompositionListe*>(liste.get())) cl->SetComposition(&c);
      // Makes this list the one on record for its kind; QuitterAffichage puts the kind's default
      // back.
      WinAffichage::InfosListe(c.GenreListe).Liste = liste;
      liste->Afficher(Panneau, option);
      if (AjusterListe) AjusterListe(*liste);
      liste->Actualiser(0);
    }
  }
  // The second argument tells the two actions apart: false for the letters, true for the SMS.
  // ZEM.PROF.LISTE gets both, ZEM.PROF.COURS neither, and without the service no display gets any.
  if (const auto& creer = WinArborescenceZEM::Services.CreerActionPublipostage) {
    if (affichage.Publipostage & PublipostageCourrier) c.Courrier = creer(affichage, false);
    if (affichage.Publipostage & PublipostageSMS) c.SMS = creer(affichage, true);
  }
  if (c.Fiche) {
    // Marked under the class name before it is attached; QuitterAffichage removes the mark after
    // detaching it.
    WinAffichage::MarquerAffichage(affichage.ClasseFiche().Nom, true);
    c.Fiche->Attacher(Panneau);
  }
  DisposerCompositionCourante();
  // The period bar belongs to the displays that work on periods: each
  // display shown, however reached, shows or hides it.
  if (WinAffichage::Services.ActualiserBarrePeriodes)
    WinAffichage::Services.ActualiserBarrePeriodes();
  return true;
}

// Undoes AfficherAffichage; it may be called when nothing is shown. The form is detached, not
// freed, and stays in fiches_ for the next display of its class. The tree's current elements do
// not change.
void TGroupesDeTravailZEM::QuitterAffichage() {
  if (!composition_) return;
  TCompositionAffichage& c = *composition_;
  // The form first (it may still read its list), then the list window, while
  // the composition is still the current one.
  if (c.Fiche) {
    c.Fiche->Detacher();
    if (c.Affichage) WinAffichage::MarquerAffichage(c.Affichage->ClasseFiche().Nom, false);
  }
  if (const std::shared_ptr<IAffichageListe> liste = c.Liste) {
    liste->Masquer();
    TypeInfosListe& i = WinAffichage::InfosListe(c.GenreListe);
    // Only when the slot still holds this list: another list put there meanwhile must stay.
    if (i.Liste == liste) i.Liste = i.ListeParDefaut;
    // The list is shared and may outlive the composition, so its pointer back is cleared before
    // the composition is freed.
    if (auto* cl = dynamic_cast<ICompositionListe*>(liste.get())) cl->SetComposition(nullptr);
  }
  // Withdrawn before the reset, so that no one can obtain the address of a freed composition.
  WinAffichage::DefinirCompositionCourante(nullptr);
  composition_.reset();
}

// The base method is named in full because this one hides it. Without a Contexte function, the
// events see no base loaded and no consultation. The answer and the parameter carry the same
// value.
bool TGroupesDeTravailZEM::MettreAJourArborescence(bool& change) {
  const TContexteArborescence contexte = Contexte ? Contexte() : TContexteArborescence{};
  change = TCollectionAffichage::MettreAJourArborescence(contexte);
  // The update may have hidden the display on screen, as when the option of ZEM.PROF.POLE is
  // turned off. It is then closed and nothing takes its place here; change is set so that the
  // caller knows it has to act.
  if (composition_ && composition_->Affichage && !composition_->Affichage->EstAccessible()) {
    QuitterAffichage();
    change = true;
  }
  return change;
}

// Does nothing when no display is shown or when no function gives the display area, so it can be
// called at any time, for example after a resize.
void TGroupesDeTravailZEM::DisposerCompositionCourante() {
  if (composition_ && ZoneAffichage)
    WinAffichage::DisposerComposition(*composition_, ZoneAffichage());
}

void TGroupesDeTravailZEM::JeuxCouleursChanges(const TGroupeDeTravailZEM& groupe) {
  // Colours changed on a group in the background are only stored; they are announced when that
  // group is activated. What goes out is the displayed set, greys included.
  if (&groupe == GroupeCourant() && SurJeuxCouleurs) SurJeuxCouleurs(groupe.JeuxCouleursAffiches());
}

// --- The unit ----------------------------------------------------------------------------

namespace WinArborescenceZEM {

// An empty affichage registers the class for the whole tab, as CheminAffichage leaves empty codes
// out. A second registration under the same path replaces the first. A class without a name is
// ignored, because forms are kept under that name.
void EnregistrerFiche(std::string_view groupe, std::string_view onglet, std::string_view affichage,
                      TClasseFicheAffichage classe) {
  if (classe.Nom.empty()) return;
  Classes().Fiches[TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage)] =
      std::move(classe);
}

// Same path rules as for the forms, in the other map: the last registration wins and an empty
// affichage covers the tab.
void EnregistrerFenetreListe(std::string_view groupe, std::string_view onglet,
                             std::string_view affichage, TClasseFenetreListe classe) {
  if (classe.Nom.empty()) return;
  Classes().Listes[TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage)] =
      std::move(classe);
}

// An installed service decides alone, also for names it may not know. Without it, the built-in
// sets are searched for the exact name, and an unknown name gives set 0, so callers receive a set
// in that case too.
TJeuxCouleurs JeuCouleurs(const std::string& nom) {
  if (Services.JeuxCouleursParNom) return Services.JeuxCouleursParNom(nom);
  for (int n = 0; n < XeConstantes::NombreJeuxCouleurs; ++n) {
    TJeuxCouleurs j = XeConstantes::JeuCouleurs(n);
    if (j.Nom == nom) return j;
  }
  return XeConstantes::JeuCouleurs(0);
}

void Initialiser() {
  // Static, so the list is put together once even if Initialiser runs again.
  static const std::vector<Traduction::TTexte> textes = TextesCatalogue();
  Traduction::AjouterTextes(textes);
  Crochets::Declarer("WinArborescenceZEM::Services", "zem_app", Services,
                     {
                         ZEM_CROCHET(TServices, CreerActionPublipostage, "XeActionPublipostageSMS"),
                         ZEM_CROCHET(TServices, GestionRencontresPossible, "FicListeRencontre"),
                         ZEM_CROCHET_TARDIF(TServices, JeuxCouleursParNom, "XeHabillageZEM"),
                         ZEM_CROCHET(TServices, CompleterGroupeGEP, "WinGroupeDeTravailGEP"),
                     });
  // Resets what was installed before this call; the units that provide these functions must
  // install them afterwards.
  Services = TServices{};
}

// Frees the registered classes and lets go of the installed functions with what they captured. A
// display shown after this would find neither a form class nor a list class.
void Finaliser() {
  RegistreClasses().reset();
  Services = TServices{};
}

}  // namespace WinArborescenceZEM
}  // namespace zem
