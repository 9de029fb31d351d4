/*
 * Keeps the settings that say which column of a text file holds which field, together with the
 * catalogue that names those fields. The catalogue links a field identifier to its genre, its
 * import index and its two caption keys, while the settings record gives, for an import index, a
 * column number; a lookup thus goes from column to index to identifier to caption. The record is
 * shared by the whole unit and is loaded from a sized block, from a bare block of an old base, or
 * from defaults, then saved in the current layout alone. Older blocks go through a layout table
 * first and, for some, a renumbering. Initialiser must run before the captions or settings are
 * used, and InitialiserLibellesExport before the export captions are.
 */
#include "exchange/text/WinImportExport.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "store/WinOldVe.h"
#include "store/Xi.h"

namespace zem::WinImportExport {

namespace {

// The genre of the fields of the services' export (never imported).
constexpr std::uint8_t GenreServicesDiscipline = 8, GenreServicesDiplome = 9;

// One row of the field catalogue. Rows are found in two ways: directly by identifier through
// ChampCatalogue, and by a search on genre and import index in IdChamp.
struct TChampCatalogue {
  // Identifiers start at 1 and must equal the row's position plus one, because ChampCatalogue
  // reads row id - 1 without comparing this member. A row inserted in the middle therefore shifts
  // the identifiers of the rows after it.
  int Id;
  // One of the Td genres, or one of the two services' genres above. The lookups compare it with a
  // genre whose top bit was removed, so the value stored here must stay below 128.
  std::uint8_t Genre;
  // Translation keys, not captions: Initialiser translates both into the caption table. Some rows
  // use the same key for the long and the short form, identifier 22 for instance.
  const char* Long;
  const char* Court;
  // Within a genre the non-zero indexes are unique and run from 1 without a gap, but they need not
  // follow the identifiers: among the pupils, identifier 109 has index 49 and identifier 110 has
  // index 48. A new imported field needs an unused index, since IdChamp stops at the first match.
  int Index;  // import index; 0 when the field is not imported
};

// Every field, in the order of the identifiers.
constexpr TChampCatalogue Catalogue[] = {
    {1, TdMatieres, "WinImportExportNumMatière", "WinImportExportNumMatièreC", 0},
    {2, TdMatieres, "WinConstCode", "WinConstCodeC", 1},
    {3, TdMatieres, "WinConstLibelle", "WinConstLibelleC", 2},
    {4, TdProfesseurs, "WinImportExportNumEnseignant", "WinImportExportNumEnseignantC", 0},
    {5, TdProfesseurs, "WinConstCivilite", "WinConstCiviliteC", 1},
    {6, TdProfesseurs, "WinImportExportNomProf", "WinImportExportNomProfC", 2},
    {7, TdProfesseurs, "WinConstPrenom", "WinConstPrenomC", 3},
    {8, TdProfesseurs, "WinConstApport", "WinConstApportC", 4},
    {9, TdProfesseurs, "WinConstOccupation", "WinConstOccupationC", 0},
    {10, TdProfesseurs, "WinImportExportOccupPondere", "WinImportExportOccupPondereC", 0},
    {11, TdProfesseurs, "WinImportExportAHEAEnseignant", "WinImportExportAHEEnseignantC", 0},
    {12, TdProfesseurs, "WinImportExportAHEEnseignant", "WinImportExportAHEAEnseignant", 0},
    {13, TdProfesseurs, "WinImportExportHSAEnseignant", "WinImportExportHSAEnseignantC", 0},
    {14, TdProfesseurs, "WinImportExportDiscipline", "WinImportExportDisciplineC", 5},
    {15, TdProfesseurs, "WinImportExportMhJournalier", "WinImportExportMhJournalierC", 6},
    {16, TdProfesseurs, "WinImportExportStatut", "WinImportExportStatutC", 7},
    {17, TdProfesseurs, "WinImportExportAbsences", "WinImportExportAbsencesC", 0},
    {18, TdProfesseurs, "WinImportExportAbreviation", "WinImportExportAbreviationC", 8},
    {19, TdProfesseurs, "WinImportExportEMail", "WinImportExportEMailC", 9},
    {20, TdProfesseurs, "WinImportExportAccepteSMSC", "WinImportExportAccepteSMSC", 10},
    {21, TdProfesseurs, "WinImportExportNomJeuneFille", "WinImportExportNomJeuneFilleC", 11},
    {22, TdProfesseurs, "WinImportExportAdresseC", "WinImportExportAdresseC", 12},
    {23, TdProfesseurs, "WinImportExportCodePostalC", "WinImportExportCodePostalC", 13},
    {24, TdProfesseurs, "WinImportExportVille", "WinImportExportVille", 14},
    {25, TdProfesseurs, "WinImportExportTel1", "WinImportExportTel1C", 15},
    {26, TdProfesseurs, "WinImportExportTel2", "WinImportExportTel2C", 16},
    {27, TdProfesseurs, "WinImportExportDateNaisEleve", "WinImportExportDateNaisEleveC", 17},
    {28, TdProfesseurs, "WinImportExportLieuNaisEleve", "WinImportExportLieuNaisEleveC", 18},
    {29, TdProfesseurs, "WinImportExportNumeroINSEE", "WinImportExportNumeroINSEE", 19},
    {30, TdProfesseurs, "WinImportExportDisciplineRecrut", "WinImportExportDisciplineRecrutC", 20},
    {31, TdProfesseurs, "WinImportExportDateAffectation", "WinImportExportDateAffectationC", 21},
    {32, TdProfesseurs, "WinImportExportModaliteAffectation",
     "WinImportExportModaliteAffectationC", 22},
    {33, TdProfesseurs, "WinImportExportModaliteService", "WinImportExportModaliteServiceC", 23},
    {34, TdProfesseurs, "WinImportExportDateInspection", "WinImportExportDateInspectionC", 24},
    {35, TdProfesseurs, "WinImportExportNoteInspection", "WinImportExportNoteInspectionC", 25},
    {36, TdProfesseurs, "WinImportExportGradeC", "WinImportExportGradeC", 26},
    {37, TdProfesseurs, "WinImportExportDateGradeC", "WinImportExportDateGradeC", 27},
    {38, TdProfesseurs, "WinImportExportEchelonGrade", "WinImportExportEchelonGrade", 28},
    {39, TdProfesseurs, "WinImportExportDateEntreeEchelonC", "WinImportExportDateEntreeEchelonC",
     29},
    {40, TdProfesseurs, "WinImportExportProfesseurDiplomeC", "WinImportExportProfesseurDiplomeC",
     30},
    {41, TdProfesseurs, "WinImportExportProfesseurFonction", "WinImportExportProfesseurFonctionC",
     31},
    {42, TdProfesseurs, "WinImportExportProfesseurSupport", "WinImportExportProfesseurSupportC", 32},
    {43, TdProfesseurs, "WinImportExportProfesseurNatureSupport",
     "WinImportExportProfesseurNatureSupportC", 33},
    {44, TdGroupes, "WinImportExportNumGroupe", "WinImportExportNumGroupeC", 1},
    {45, TdGroupes, "WinImportExportNomGroupe", "WinImportExportNomGroupeC", 2},
    {46, TdGroupes, "WinConstEffectif", "WinConstEffectifC", 3},
    {47, TdGroupes, "WinImportExportNiveau", "WinImportExportNiveauC", 4},
    {48, TdGroupes, "WinConstOccupation", "WinConstOccupationC", 0},
    {49, TdClasses, "WinImportExportNumDiplome", "WinImportExportNumDiplomeC", 1},
    {50, TdClasses, "WinImportExportNomClasse", "WinImportExportNomClasseC", 2},
    {51, TdClasses, "WinConstEffectif", "WinConstEffectifC", 3},
    {52, TdClasses, "WinImportExportNiveau", "WinImportExportNiveauC", 4},
    {53, TdClasses, "WinImportExportMhJournalier", "WinImportExportMhJournalierC", 5},
    {54, TdClasses, "WinConstOccupation", "WinConstOccupationC", 0},
    {55, TdClasses, "WinImportExportProfPrincipal", "WinImportExportProfPrincipalC", 6},
    {56, TdSalles, "WinImportExportNumSalle", "WinImportExportNumSalleC", 0},
    {57, TdSalles, "WinImportExportNomSalle", "WinImportExportNomSalleC", 1},
    {58, TdSalles, "WinImportExportCapacite", "WinImportExportCapaciteC", 2},
    {59, TdSalles, "WinConstNombre", "WinConstNombreC", 3},
    {60, TdSalles, "WinConstOccupation", "WinConstOccupationC", 0},
    {61, TdSalles, "WinConstInfos", "WinConstInfos", 4},
    {62, TdEleves, "WinImportExportNomEleve", "WinImportExportNomEleveC", 1},
    {63, TdEleves, "WinConstPrenom", "WinConstPrenomC", 2},
    {64, TdEleves, "WinImportExportDateNaisEleve", "WinImportExportDateNaisEleveC", 3},
    {65, TdEleves, "WinImportExportDiplome", "WinImportExportDiplomeC", 4},
    {66, TdEleves, "WinImportExportSexeEleve", "WinImportExportSexeEleveC", 5},
    {67, TdEleves, "WinImportExportLieuNaisEleve", "WinImportExportLieuNaisEleveC", 6},
    {68, TdEleves, "WinImportExportNationaliteEleve", "WinImportExportNationaliteEleveC", 7},
    {69, TdEleves, "WinImportExportNumNationalEleve", "WinImportExportNumNationalEleveC", 8},
    {70, TdEleves, "WinImportExportEmailEleve", "WinImportExportEmailEleveC", 9},
    {71, TdEleves, "WinImportExportFormationEleve", "WinImportExportFormationEleveC", 10},
    {72, TdEleves, "WinImportExportRedoublantEleve", "WinImportExportRedoublantEleveC", 11},
    {73, TdEleves, "WinImportExportRegime", "WinImportExportRegime", 12},
    {74, TdEleves, "WinImportExportOption1Eleve", "WinImportExportOption1EleveC", 19},
    {75, TdEleves, "WinImportExportOption2Eleve", "WinImportExportOption2EleveC", 20},
    {76, TdEleves, "WinImportExportOption3Eleve", "WinImportExportOption3EleveC", 21},
    {77, TdEleves, "WinImportExportOption4Eleve", "WinImportExportOption4EleveC", 22},
    {78, TdEleves, "WinImportExportOption5Eleve", "WinImportExportOption5EleveC", 23},
    {79, TdEleves, "WinImportExportOption6Eleve", "WinImportExportOption6EleveC", 24},
    {80, TdEleves, "WinImportSMSEleve", "WinImportSMSEleve", 13},
    {81, TdEleves, "WinImportTelephoneEleve", "WinImportTelephoneEleveC", 14},
    {82, TdEleves, "WinImportEleveAdresse1", "WinImportEleveAdresse1C", 15},
    {83, TdEleves, "WinImportEleveAdresse2", "WinImportEleveAdresse2C", 16},
    {84, TdEleves, "WinImportEleveCodePostal", "WinImportEleveCodePostalC", 17},
    {85, TdEleves, "WinImportEleveVille", "WinImportEleveVilleC", 18},
    {86, TdEleves, "WinImportExportResp1Civilite", "WinImportExportResp1CiviliteC", 25},
    {87, TdEleves, "WinImportExportResp1Nom", "WinImportExportResp1NomC", 26},
    {88, TdEleves, "WinImportExportResp1Prenoms", "WinImportExportResp1PrenomsC", 27},
    {89, TdEleves, "WinImportExportResp1Adresse1", "WinImportExportResp1Adresse1C", 28},
    {90, TdEleves, "WinImportExportResp1Adresse2", "WinImportExportResp1Adresse2C", 29},
    {91, TdEleves, "WinImportExportResp1CodePostal", "WinImportExportResp1CodePostalC", 30},
    {92, TdEleves, "WinImportExportResp1Ville", "WinImportExportResp1VilleC", 31},
    {93, TdEleves, "WinImportExportResp1Email", "WinImportExportResp1EmailC", 32},
    {94, TdEleves, "WinImportExportResp1Telephone", "WinImportExportResp1TelephoneC", 33},
    {95, TdEleves, "WinImportExportResp1TelPortable", "WinImportExportResp1TelPortableC", 34},
    {96, TdEleves, "WinImportExportResp1TelAutre", "WinImportExportResp1TelAutreC", 35},
    {97, TdEleves, "WinImportExportResp1DestConvocations",
     "WinImportExportResp1DestConvocationsC", 36},
    {98, TdEleves, "WinImportExportResp1AccepteSMS", "WinImportExportResp1AccepteSMSC", 37},
    {99, TdEleves, "WinImportExportResp2Civilite", "WinImportExportResp2CiviliteC", 38},
    {100, TdEleves, "WinImportExportResp2Nom", "WinImportExportResp2NomC", 39},
    {101, TdEleves, "WinImportExportResp2Prenoms", "WinImportExportResp2PrenomsC", 40},
    {102, TdEleves, "WinImportExportResp2Adresse1", "WinImportExportResp2Adresse1C", 41},
    {103, TdEleves, "WinImportExportResp2Adresse2", "WinImportExportResp2Adresse2C", 42},
    {104, TdEleves, "WinImportExportResp2CodePostal", "WinImportExportResp2CodePostalC", 43},
    {105, TdEleves, "WinImportExportResp2Ville", "WinImportExportResp2VilleC", 44},
    {106, TdEleves, "WinImportExportResp2Email", "WinImportExportResp2EmailC", 45},
    {107, TdEleves, "WinImportExportResp2Telephone", "WinImportExportResp2TelephoneC", 46},
    {108, TdEleves, "WinImportExportResp2TelPortable", "WinImportExportResp2TelPortableC", 47},
    {109, TdEleves, "WinImportExportResp2DestConvocations",
     "WinImportExportResp2DestConvocationsC", 49},
    {110, TdEleves, "WinImportExportResp2TelAutre", "WinImportExportResp2TelAutreC", 48},
    {111, TdEleves, "WinImportExportResp2AccepteSMS", "WinImportExportResp2AccepteSMSC", 50},
    {112, TdCours, "WinImportExportNumCours", "WinImportExportNumCoursC", 1},
    {113, TdCours, "WinImportExportDuree", "WinImportExportDureeC", 2},
    {114, TdCours, "WinImportExportFrequence", "WinImportExportFrequenceC", 3},
    {115, TdCours, "WinConstEnseignant", "WinConstEnseignantC", 4},
    {116, TdCours, "WinImportExportCodeMatiere", "WinImportExportCodeMatiereC", 5},
    {117, TdCours, "WinImportExportLibelleMatiere", "WinImportExportLibelleMatiereC", 6},
    {118, TdCours, "WinConstDiplome", "WinConstDiplomeC", 7},
    {119, TdCours, "WinConstSalle", "WinConstSalleC", 8},
    {120, TdCours, "WinImportExportDiscipline", "WinImportExportDisciplineC", 9},
    {121, TdCours, "WinImportExportAlternance", "WinImportExportAlternanceC", 10},
    {122, TdCours, "WinImportExportModalite", "WinImportExportModaliteC", 11},
    {123, TdCours, "WinImportExportCoEnseignement", "WinImportExportCoEnseignementC", 12},
    {124, TdCours, "WinConstPonderation", "WinConstPonderationC", 13},
    {125, TdCours, "WinImportExportRepartition", "WinImportExportRepartitionC", 14},
    {126, TdCours, "WinImportExportJour", "WinImportExportJourC", 15},
    {127, TdCours, "WinImportExportHeureDebut", "WinImportExportHeureDebutC", 16},
    {128, TdMefs, "WinImportExportCode1", "WinImportExportCode1C", 1},
    {129, TdMefs, "WinImportExportCode2", "WinImportExportCode2C", 2},
    {130, TdMefs, "WinConstLibelle", "WinConstLibelleC", 3},
    {131, TdMefs, "WinImportExportLibelleLong", "WinImportExportLibelleLongC", 4},
    {132, TdMefs, "WinImportExportNiveau", "WinImportExportNiveauC", 5},
    {133, TdMefs, "WinConstEffectif", "WinConstEffectifC", 6},
    {134, TdMefs, "WinImportExportEffectifParClasse", "WinImportExportEffectifParClasseC", 7},
    {135, TdMefs, "WinImportExportCodeMatiere", "WinImportExportCodeMatiereC", 8},
    {136, TdMefs, "WinImportExportLibelleMatiere", "WinImportExportLibelleMatiereC", 9},
    {137, TdMefs, "WinConstPonderation", "WinConstPonderationC", 10},
    {138, TdMefs, "WinImportExportDiscipline", "WinImportExportDisciplineC", 11},
    {139, TdMefs, "WinImportExportEffectifMatiere", "WinImportExportEffectifMatiereC", 12},
    {140, TdMefs, "WinImportExportEffectifParGroupe", "WinImportExportEffectifParGroupeC", 13},
    {141, TdMefs, "WinImportExportDureeClasse", "WinImportExportDureeClasseC", 14},
    {142, TdMefs, "WinImportExportDureeDedoublee", "WinImportExportDureeDedoubleeC", 15},
    {143, TdMefs, "WinImportExportModaliteDElection", "WinImportExportModaliteDElectionC", 16},
    {144, GenreServicesDiscipline, "WinImportExportNumServiceDiscipline",
     "WinImportExportNumServiceDisciplineC", 0},
    {145, GenreServicesDiscipline, "WinImportExportDiscipline", "WinImportExportDisciplineC", 0},
    {146, GenreServicesDiscipline, "WinConstEnseignant", "WinConstEnseignantC", 0},
    {147, GenreServicesDiscipline, "WinImportExportMatiere", "WinImportExportMatiereC", 0},
    {148, GenreServicesDiscipline, "WinImportExportDiplome", "WinImportExportDiplomeC", 0},
    {149, GenreServicesDiscipline, "WinImportExportModalite", "WinImportExportModaliteC", 0},
    {150, GenreServicesDiscipline, "WinImportExportCoEnseignement",
     "WinImportExportCoEnseignementC", 0},
    {151, GenreServicesDiscipline, "WinImportExportAlternance", "WinImportExportAlternanceC", 0},
    {152, GenreServicesDiscipline, "WinConstApport", "WinConstApportC", 0},
    {153, GenreServicesDiscipline, "WinConstOccupation", "WinConstOccupationC", 0},
    {154, GenreServicesDiscipline, "WinConstPonderation", "WinConstPonderationC", 0},
    {155, GenreServicesDiscipline, "WinImportExportHeuresEffectuees",
     "WinImportExportHeuresEffectueesC", 0},
    {156, GenreServicesDiscipline, "WinImportExportAHE", "WinImportExportAHEC", 0},
    {157, GenreServicesDiscipline, "WinImportExportHSA", "WinImportExportHSAC", 0},
    {158, GenreServicesDiplome, "WinImportExportNumServiceDiplome",
     "WinImportExportNumServiceDiplomeC", 0},
    {159, GenreServicesDiplome, "WinImportExportDiplome", "WinImportExportDiplomeC", 0},
    {160, GenreServicesDiplome, "WinImportExportParties", "WinImportExportPartiesC", 0},
    {161, GenreServicesDiplome, "WinImportExportMatiere", "WinImportExportMatiereC", 0},
    {162, GenreServicesDiplome, "WinConstEnseignant", "WinConstEnseignantC", 0},
    {163, GenreServicesDiplome, "WinImportExportModalite", "WinImportExportModaliteC", 0},
    {164, GenreServicesDiplome, "WinImportExportCoEnseignement", "WinImportExportCoEnseignementC",
     0},
    {165, GenreServicesDiplome, "WinImportExportCoursAvec", "WinImportExportCoursAvecC", 0},
    {166, GenreServicesDiplome, "WinImportExportAlternance", "WinImportExportAlternanceC", 0},
    {167, GenreServicesDiplome, "WinConstOccupation", "WinConstOccupationC", 0},
    {168, GenreServicesDiplome, "WinImportExportHeuresEffectuees",
     "WinImportExportHeuresEffectueesC", 0},
};
// The catalogue has no row for identifier 0, hence the minus one: 168 rows go with a
// NombreIdentifiants of 169. Only the count is checked here, so two rows swapped by mistake would
// still compile and give the wrong field.
static_assert(std::size(Catalogue) == NombreIdentifiants - 1);

// The French captions of the catalogue.
const Traduction::TTexte TextesCatalogue[] = {
    {"WinImportExportNumMatière", "Numéro de la matière"},
    {"WinImportExportNumMatièreC", "N°"},
    {"WinConstCode", "Code"},
    {"WinConstCodeC", "Code"},
    {"WinConstLibelle", "Libellé"},
    {"WinConstLibelleC", "Libellé"},
    {"WinImportExportNumEnseignant", "Numéro de l'enseignant"},
    {"WinImportExportNumEnseignantC", "N°"},
    {"WinConstCivilite", "Civilité"},
    {"WinConstCiviliteC", "Civ."},
    {"WinImportExportNomProf", "Nom de l'enseignant"},
    {"WinImportExportNomProfC", "Nom"},
    {"WinConstPrenom", "Prénom"},
    {"WinConstPrenomC", "Prénom"},
    {"WinConstApport", "Apport horaire"},
    {"WinConstApportC", "Apport"},
    {"WinConstOccupation", "Occupation"},
    {"WinConstOccupationC", "Occ."},
    {"WinImportExportOccupPondere", "Occupation pondérée"},
    {"WinImportExportOccupPondereC", "Occ. pond."},
    {"WinImportExportAHEAEnseignant", "Autres heures d'enseignement annuelles"},
    {"WinImportExportAHEEnseignantC", "AHE"},
    {"WinImportExportAHEEnseignant", "Autres heures d'enseignement"},
    {"WinImportExportHSAEnseignant", "Heures supplémentaires année"},
    {"WinImportExportHSAEnseignantC", "HSA"},
    {"WinImportExportDiscipline", "Discipline"},
    {"WinImportExportDisciplineC", "Disc."},
    {"WinImportExportMhJournalier", "Maximum d'heures par jour"},
    {"WinImportExportMhJournalierC", "Max/jour"},
    {"WinImportExportStatut", "Statut"},
    {"WinImportExportStatutC", "Statut"},
    {"WinImportExportAbsences", "Absences"},
    {"WinImportExportAbsencesC", "Abs."},
    {"WinImportExportAbreviation", "Abréviation"},
    {"WinImportExportAbreviationC", "Abrév."},
    {"WinImportExportEMail", "Adresse électronique"},
    {"WinImportExportEMailC", "E-mail"},
    {"WinImportExportAccepteSMSC", "Accepte les SMS"},
    {"WinImportExportNomJeuneFille", "Nom de naissance"},
    {"WinImportExportNomJeuneFilleC", "Nom naiss."},
    {"WinImportExportAdresseC", "Adresse"},
    {"WinImportExportCodePostalC", "Code postal"},
    {"WinImportExportVille", "Ville"},
    {"WinImportExportTel1", "Téléphone 1"},
    {"WinImportExportTel1C", "Tél. 1"},
    {"WinImportExportTel2", "Téléphone 2"},
    {"WinImportExportTel2C", "Tél. 2"},
    {"WinImportExportDateNaisEleve", "Date de naissance"},
    {"WinImportExportDateNaisEleveC", "Né(e) le"},
    {"WinImportExportLieuNaisEleve", "Lieu de naissance"},
    {"WinImportExportLieuNaisEleveC", "Né(e) à"},
    {"WinImportExportNumeroINSEE", "Numéro INSEE"},
    {"WinImportExportDisciplineRecrut", "Discipline de recrutement"},
    {"WinImportExportDisciplineRecrutC", "Disc. recr."},
    {"WinImportExportDateAffectation", "Date d'affectation"},
    {"WinImportExportDateAffectationC", "Affectation"},
    {"WinImportExportModaliteAffectation", "Modalité d'affectation"},
    {"WinImportExportModaliteAffectationC", "Mod. affect."},
    {"WinImportExportModaliteService", "Modalité de service"},
    {"WinImportExportModaliteServiceC", "Mod. serv."},
    {"WinImportExportDateInspection", "Date d'inspection"},
    {"WinImportExportDateInspectionC", "Inspection"},
    {"WinImportExportNoteInspection", "Note d'inspection"},
    {"WinImportExportNoteInspectionC", "Note insp."},
    {"WinImportExportGradeC", "Grade"},
    {"WinImportExportDateGradeC", "Date du grade"},
    {"WinImportExportEchelonGrade", "Échelon"},
    {"WinImportExportDateEntreeEchelonC", "Entrée dans l'échelon"},
    {"WinImportExportProfesseurDiplomeC", "Diplôme"},
    {"WinImportExportProfesseurFonction", "Fonction"},
    {"WinImportExportProfesseurFonctionC", "Fonction"},
    {"WinImportExportProfesseurSupport", "Support"},
    {"WinImportExportProfesseurSupportC", "Support"},
    {"WinImportExportProfesseurNatureSupport", "Nature du support"},
    {"WinImportExportProfesseurNatureSupportC", "Nat. support"},
    {"WinImportExportNumGroupe", "Numéro du groupe"},
    {"WinImportExportNumGroupeC", "N°"},
    {"WinImportExportNomGroupe", "Nom du groupe"},
    {"WinImportExportNomGroupeC", "Nom"},
    {"WinConstEffectif", "Effectif"},
    {"WinConstEffectifC", "Eff."},
    {"WinImportExportNiveau", "Niveau"},
    {"WinImportExportNiveauC", "Niv."},
    {"WinImportExportNumDiplome", "Numéro de la classe"},
    {"WinImportExportNumDiplomeC", "N°"},
    {"WinImportExportNomClasse", "Nom de la classe"},
    {"WinImportExportNomClasseC", "Nom"},
    {"WinImportExportProfPrincipal", "Professeurs principaux"},
    {"WinImportExportProfPrincipalC", "Prof. princ."},
    {"WinImportExportNumSalle", "Numéro de la salle"},
    {"WinImportExportNumSalleC", "N°"},
    {"WinImportExportNomSalle", "Nom de la salle"},
    {"WinImportExportNomSalleC", "Nom"},
    {"WinImportExportCapacite", "Capacité"},
    {"WinImportExportCapaciteC", "Cap."},
    {"WinConstNombre", "Nombre"},
    {"WinConstNombreC", "Nb"},
    {"WinConstInfos", "Informations"},
    {"WinImportExportNomEleve", "Nom de l'élève"},
    {"WinImportExportNomEleveC", "Nom"},
    {"WinImportExportDiplome", "Classe"},
    {"WinImportExportDiplomeC", "Classe"},
    {"WinImportExportSexeEleve", "Sexe"},
    {"WinImportExportSexeEleveC", "Sexe"},
    {"WinImportExportNationaliteEleve", "Nationalité"},
    {"WinImportExportNationaliteEleveC", "Nation."},
    {"WinImportExportNumNationalEleve", "Identifiant national"},
    {"WinImportExportNumNationalEleveC", "INE"},
    {"WinImportExportEmailEleve", "Adresse électronique de l'élève"},
    {"WinImportExportEmailEleveC", "E-mail"},
    {"WinImportExportFormationEleve", "Formation"},
    {"WinImportExportFormationEleveC", "Form."},
    {"WinImportExportRedoublantEleve", "Redoublant"},
    {"WinImportExportRedoublantEleveC", "Red."},
    {"WinImportExportRegime", "Régime"},
    {"WinImportExportOption1Eleve", "Option 1"},
    {"WinImportExportOption1EleveC", "Opt. 1"},
    {"WinImportExportOption2Eleve", "Option 2"},
    {"WinImportExportOption2EleveC", "Opt. 2"},
    {"WinImportExportOption3Eleve", "Option 3"},
    {"WinImportExportOption3EleveC", "Opt. 3"},
    {"WinImportExportOption4Eleve", "Option 4"},
    {"WinImportExportOption4EleveC", "Opt. 4"},
    {"WinImportExportOption5Eleve", "Option 5"},
    {"WinImportExportOption5EleveC", "Opt. 5"},
    {"WinImportExportOption6Eleve", "Option 6"},
    {"WinImportExportOption6EleveC", "Opt. 6"},
    {"WinImportSMSEleve", "Accepte les SMS"},
    {"WinImportTelephoneEleve", "Téléphone de l'élève"},
    {"WinImportTelephoneEleveC", "Tél."},
    {"WinImportEleveAdresse1", "Adresse (ligne 1)"},
    {"WinImportEleveAdresse1C", "Adresse 1"},
    {"WinImportEleveAdresse2", "Adresse (ligne 2)"},
    {"WinImportEleveAdresse2C", "Adresse 2"},
    {"WinImportEleveCodePostal", "Code postal"},
    {"WinImportEleveCodePostalC", "CP"},
    {"WinImportEleveVille", "Ville"},
    {"WinImportEleveVilleC", "Ville"},
    {"WinImportExportResp1Civilite", "Civilité du responsable 1"},
    {"WinImportExportResp1CiviliteC", "Civ. R1"},
    {"WinImportExportResp1Nom", "Nom du responsable 1"},
    {"WinImportExportResp1NomC", "Nom R1"},
    {"WinImportExportResp1Prenoms", "Prénoms du responsable 1"},
    {"WinImportExportResp1PrenomsC", "Prénoms R1"},
    {"WinImportExportResp1Adresse1", "Adresse du responsable 1 (ligne 1)"},
    {"WinImportExportResp1Adresse1C", "Adr. 1 R1"},
    {"WinImportExportResp1Adresse2", "Adresse du responsable 1 (ligne 2)"},
    {"WinImportExportResp1Adresse2C", "Adr. 2 R1"},
    {"WinImportExportResp1CodePostal", "Code postal du responsable 1"},
    {"WinImportExportResp1CodePostalC", "CP R1"},
    {"WinImportExportResp1Ville", "Ville du responsable 1"},
    {"WinImportExportResp1VilleC", "Ville R1"},
    {"WinImportExportResp1Email", "Adresse électronique du responsable 1"},
    {"WinImportExportResp1EmailC", "E-mail R1"},
    {"WinImportExportResp1Telephone", "Téléphone du responsable 1"},
    {"WinImportExportResp1TelephoneC", "Tél. R1"},
    {"WinImportExportResp1TelPortable", "Portable du responsable 1"},
    {"WinImportExportResp1TelPortableC", "Port. R1"},
    {"WinImportExportResp1TelAutre", "Autre téléphone du responsable 1"},
    {"WinImportExportResp1TelAutreC", "Autre tél. R1"},
    {"WinImportExportResp1DestConvocations", "Le responsable 1 reçoit les convocations"},
    {"WinImportExportResp1DestConvocationsC", "Convoc. R1"},
    {"WinImportExportResp1AccepteSMS", "Le responsable 1 accepte les SMS"},
    {"WinImportExportResp1AccepteSMSC", "SMS R1"},
    {"WinImportExportResp2Civilite", "Civilité du responsable 2"},
    {"WinImportExportResp2CiviliteC", "Civ. R2"},
    {"WinImportExportResp2Nom", "Nom du responsable 2"},
    {"WinImportExportResp2NomC", "Nom R2"},
    {"WinImportExportResp2Prenoms", "Prénoms du responsable 2"},
    {"WinImportExportResp2PrenomsC", "Prénoms R2"},
    {"WinImportExportResp2Adresse1", "Adresse du responsable 2 (ligne 1)"},
    {"WinImportExportResp2Adresse1C", "Adr. 1 R2"},
    {"WinImportExportResp2Adresse2", "Adresse du responsable 2 (ligne 2)"},
    {"WinImportExportResp2Adresse2C", "Adr. 2 R2"},
    {"WinImportExportResp2CodePostal", "Code postal du responsable 2"},
    {"WinImportExportResp2CodePostalC", "CP R2"},
    {"WinImportExportResp2Ville", "Ville du responsable 2"},
    {"WinImportExportResp2VilleC", "Ville R2"},
    {"WinImportExportResp2Email", "Adresse électronique du responsable 2"},
    {"WinImportExportResp2EmailC", "E-mail R2"},
    {"WinImportExportResp2Telephone", "Téléphone du responsable 2"},
    {"WinImportExportResp2TelephoneC", "Tél. R2"},
    {"WinImportExportResp2TelPortable", "Portable du responsable 2"},
    {"WinImportExportResp2TelPortableC", "Port. R2"},
    {"WinImportExportResp2TelAutre", "Autre téléphone du responsable 2"},
    {"WinImportExportResp2TelAutreC", "Autre tél. R2"},
    {"WinImportExportResp2DestConvocations", "Le responsable 2 reçoit les convocations"},
    {"WinImportExportResp2DestConvocationsC", "Convoc. R2"},
    {"WinImportExportResp2AccepteSMS", "Le responsable 2 accepte les SMS"},
    {"WinImportExportResp2AccepteSMSC", "SMS R2"},
    {"WinImportExportNumCours", "Numéro du cours"},
    {"WinImportExportNumCoursC", "N°"},
    {"WinImportExportDuree", "Durée"},
    {"WinImportExportDureeC", "Durée"},
    {"WinImportExportFrequence", "Fréquence"},
    {"WinImportExportFrequenceC", "Fréq."},
    {"WinConstEnseignant", "Enseignant"},
    {"WinConstEnseignantC", "Ens."},
    {"WinImportExportCodeMatiere", "Code de la matière"},
    {"WinImportExportCodeMatiereC", "Code mat."},
    {"WinImportExportLibelleMatiere", "Libellé de la matière"},
    {"WinImportExportLibelleMatiereC", "Matière"},
    {"WinConstDiplome", "Classe"},
    {"WinConstDiplomeC", "Classe"},
    {"WinConstSalle", "Salle"},
    {"WinConstSalleC", "Salle"},
    {"WinImportExportAlternance", "Alternance"},
    {"WinImportExportAlternanceC", "Alt."},
    {"WinImportExportModalite", "Modalité"},
    {"WinImportExportModaliteC", "Mod."},
    {"WinImportExportCoEnseignement", "Co-enseignement"},
    {"WinImportExportCoEnseignementC", "Co-ens."},
    {"WinConstPonderation", "Pondération"},
    {"WinConstPonderationC", "Pond."},
    {"WinImportExportRepartition", "Répartition"},
    {"WinImportExportRepartitionC", "Répart."},
    {"WinImportExportJour", "Jour"},
    {"WinImportExportJourC", "Jour"},
    {"WinImportExportHeureDebut", "Heure de début"},
    {"WinImportExportHeureDebutC", "Début"},
    {"WinImportExportCode1", "Code de la formation"},
    {"WinImportExportCode1C", "Code 1"},
    {"WinImportExportCode2", "Code complémentaire de la formation"},
    {"WinImportExportCode2C", "Code 2"},
    {"WinImportExportLibelleLong", "Libellé long"},
    {"WinImportExportLibelleLongC", "Lib. long"},
    {"WinImportExportEffectifParClasse", "Effectif par classe"},
    {"WinImportExportEffectifParClasseC", "Eff./classe"},
    {"WinImportExportEffectifMatiere", "Effectif de la matière"},
    {"WinImportExportEffectifMatiereC", "Eff. mat."},
    {"WinImportExportEffectifParGroupe", "Effectif par groupe"},
    {"WinImportExportEffectifParGroupeC", "Eff./groupe"},
    {"WinImportExportDureeClasse", "Durée en classe entière"},
    {"WinImportExportDureeClasseC", "Durée classe"},
    {"WinImportExportDureeDedoublee", "Durée en groupes"},
    {"WinImportExportDureeDedoubleeC", "Durée groupes"},
    {"WinImportExportModaliteDElection", "Modalité d'élection"},
    {"WinImportExportModaliteDElectionC", "Élection"},
    {"WinImportExportNumServiceDiscipline", "Numéro du service"},
    {"WinImportExportNumServiceDisciplineC", "N°"},
    {"WinImportExportMatiere", "Matière"},
    {"WinImportExportMatiereC", "Mat."},
    {"WinImportExportHeuresEffectuees", "Heures effectuées"},
    {"WinImportExportHeuresEffectueesC", "H. eff."},
    {"WinImportExportAHE", "Autres heures d'enseignement"},
    {"WinImportExportAHEC", "AHE"},
    {"WinImportExportHSA", "Heures supplémentaires année"},
    {"WinImportExportHSAC", "HSA"},
    {"WinImportExportNumServiceDiplome", "Numéro du service"},
    {"WinImportExportNumServiceDiplomeC", "N°"},
    {"WinImportExportParties", "Parties de classe"},
    {"WinImportExportPartiesC", "Parties"},
    {"WinImportExportCoursAvec", "Cours avec"},
    {"WinImportExportCoursAvecC", "Avec"},
};

// The column captions of the list export, kind by kind.
const std::vector<std::vector<const char*>> ClesExport = {
    {"WinExportNoMatiere", "WinExporCODE1", "WinExporLibelle", "WinExporMh"},
    {"WinExportNoProfesseur",
     "WinExportCiv",
     "WinExporNom",
     "WinExportPrenom",
     "WinExportApp",
     "WinExportOcc",
     "WinExportOccPond",
     "WinExporAHE",
     "WinExporAHEA",
     "WinExporHSA",
     "WinExporDiscipline",
     "WinExporMh",
     "WinExportStatut",
     "WinExportAbsences",
     "WinExportAbreviation",
     "WinExportEmail",
     "WinExportAccepteSMS",
     "WinExportNomJeuneFille",
     "WinExportAdresse",
     "WinExportCodePostal",
     "WinExportVille",
     "WinExportTel1",
     "WinExportTel2",
     "WinExportDateNaissance",
     "WinExportLieuNaissance",
     "WinExportNumeroInsee",
     "WinExportDisciplineRecrutement",
     "WinExportDateAffectation",
     "WinExportModaliteAffectation",
     "WinExportModaliteService",
     "WinExportDateInspection",
     "WinExportNoteInspection",
     "WinExportGrade",
     "WinExportDateGrade",
     "WinExportEchelonGrade",
     "WinExportDateEntreeEchelon",
     "WinExportDiplome",
     "WinExportFonction",
     "WinExportSupport",
     "WinExportNatureSupport"},
    {"WinExportNoGroupe", "WinExporNom", "WinExportEff", "WinExportNiv", "WinExportOcc"},
    {"WinExportNoClasse", "WinExporNom", "WinExportEff", "WinExportNiv", "WinExporMh",
     "WinExportOcc", "WinExporProfPrincipal"},
    {"WinExportNoSalle", "WinExporNom", "WinExporCapacite", "WinExporNombre", "WinExportOcc",
     "WinExportInfos"},
    {"WinExportNoCours", "WinExportDuree", "WinExportPeriode", "WinExporProfesseur",
     "WinExportCodeMatiere", "WinExportLibelleMatiere", "WinExporClasse", "WinExporSalle",
     "WinExporDiscipline", "WinExportAlternance", "WinExportModalite", "WinExportCoEnseignement",
     "WinExportPonderation", "WinExportRepartition", "WinExportJour", "WinExportHeure"},
    {"WinExportNomEleve",
     "WinExportPrenomEleve",
     "WinExportDateNaissanceEleve",
     "WinExportClasseEleve",
     "WinExportSexeEleve",
     "WinExportLieuNaissanceEleve",
     "WinExportNationaliteEleve",
     "WinExportNumeroNationalEleve",
     "WinExportEmailEleve",
     "WinExportFormationEleve",
     "WinExportRedoublantEleve",
     "WinExportRegime",
     "WinExportOption1Eleve",
     "WinExportOption2Eleve",
     "WinExportOption3Eleve",
     "WinExportOption4Eleve",
     "WinExportOption5Eleve",
     "WinExportOption6Eleve",
     "WinExportAccepteSMSEleve",
     "WinExportTelephoneEleve",
     "WinExportAdresse1Eleve",
     "WinExportAdresse2Eleve",
     "WinExportCodePostalEleve",
     "WinExportVilleEleve",
     "WinExportResp1Civilite",
     "WinExportResp1Nom",
     "WinExportResp1Prenoms",
     "WinExportResp1Adresse1",
     "WinExportResp1Adresse2",
     "WinExportResp1CodePostal",
     "WinExportResp1Ville",
     "WinExportResp1Email",
     "WinExportResp1Telephone",
     "WinExportResp1TelPortable",
     "WinExportResp1TelAutre",
     "WinExportResp1DestinataireConvocations",
     "WinExportResp1AccepteSMS",
     "WinExportResp2Civilite",
     "WinExportResp2Nom",
     "WinExportResp2Prenoms",
     "WinExportResp2Adresse1",
     "WinExportResp2Adresse2",
     "WinExportResp2CodePostal",
     "WinExportResp2Ville",
     "WinExportResp2Email",
     "WinExportResp2Telephone",
     "WinExportResp2TelPortable",
     "WinExportResp2TelAutre",
     "WinExportResp2DestinataireConvocations",
     "WinExportResp2AccepteSMS"},
    {"WinExportNoProfesseur", "WinExporDiscipline", "WinExporProfesseur", "WinExporMatiere",
     "WinExporClasse", "WinExporModalites", "WinExportCoEnseignement", "WinExporAlternance",
     "WinExportApport", "WinExportOcc", "WinExporPonderation1", "WinExportHeuresEffec",
     "WinExporAHE", "WinExporHSA"},
    {"WinExportNoClasse", "WinExporClasse", "WinExporParties", "WinExporMatiere",
     "WinExporProfesseur", "WinExporModalites", "WinExportCoEnseignement", "WinExporCoursAvec",
     "WinExporAlternance", "WinExportOcc", "WinExportHeuresEffec"},
};

// A key used by several lists has one entry here: "WinExporNom" heads a column of the teachers,
// the groups, the classes and the rooms, so changing its text changes the four lists together.
const Traduction::TTexte TextesExport[] = {
    {"WinExportNoMatiere", "N°"},
    {"WinExporCODE1", "Code"},
    {"WinExporLibelle", "Libellé"},
    {"WinExporMh", "Maximum horaire"},
    {"WinExportNoProfesseur", "N°"},
    {"WinExportCiv", "Civilité"},
    {"WinExporNom", "Nom"},
    {"WinExportPrenom", "Prénom"},
    {"WinExportApp", "Apport"},
    {"WinExportOcc", "Occupation"},
    {"WinExportOccPond", "Occupation pondérée"},
    {"WinExporAHE", "AHE"},
    {"WinExporAHEA", "AHE annuelles"},
    {"WinExporHSA", "HSA"},
    {"WinExporDiscipline", "Discipline"},
    {"WinExportStatut", "Statut"},
    {"WinExportAbsences", "Absences"},
    {"WinExportAbreviation", "Abréviation"},
    {"WinExportEmail", "Adresse électronique"},
    {"WinExportAccepteSMS", "Accepte les SMS"},
    {"WinExportNomJeuneFille", "Nom de naissance"},
    {"WinExportAdresse", "Adresse"},
    {"WinExportCodePostal", "Code postal"},
    {"WinExportVille", "Ville"},
    {"WinExportTel1", "Téléphone 1"},
    {"WinExportTel2", "Téléphone 2"},
    {"WinExportDateNaissance", "Date de naissance"},
    {"WinExportLieuNaissance", "Lieu de naissance"},
    {"WinExportNumeroInsee", "Numéro INSEE"},
    {"WinExportDisciplineRecrutement", "Discipline de recrutement"},
    {"WinExportDateAffectation", "Date d'affectation"},
    {"WinExportModaliteAffectation", "Modalité d'affectation"},
    {"WinExportModaliteService", "Modalité de service"},
    {"WinExportDateInspection", "Date d'inspection"},
    {"WinExportNoteInspection", "Note d'inspection"},
    {"WinExportGrade", "Grade"},
    {"WinExportDateGrade", "Date du grade"},
    {"WinExportEchelonGrade", "Échelon"},
    {"WinExportDateEntreeEchelon", "Entrée dans l'échelon"},
    {"WinExportDiplome", "Diplôme"},
    {"WinExportFonction", "Fonction"},
    {"WinExportSupport", "Support"},
    {"WinExportNatureSupport", "Nature du support"},
    {"WinExportNoGroupe", "N°"},
    {"WinExportEff", "Effectif"},
    {"WinExportNiv", "Niveau"},
    {"WinExportNoClasse", "N°"},
    {"WinExporProfPrincipal", "Professeurs principaux"},
    {"WinExportNoSalle", "N°"},
    {"WinExporCapacite", "Capacité"},
    {"WinExporNombre", "Nombre"},
    {"WinExportInfos", "Informations"},
    {"WinExportNoCours", "N°"},
    {"WinExportDuree", "Durée"},
    {"WinExportPeriode", "Fréquence"},
    {"WinExporProfesseur", "Enseignant"},
    {"WinExportCodeMatiere", "Code matière"},
    {"WinExportLibelleMatiere", "Matière"},
    {"WinExporClasse", "Classe"},
    {"WinExporSalle", "Salle"},
    {"WinExportAlternance", "Alternance"},
    {"WinExportModalite", "Modalité"},
    {"WinExportCoEnseignement", "Co-enseignement"},
    {"WinExportPonderation", "Pondération"},
    {"WinExportRepartition", "Répartition"},
    {"WinExportJour", "Jour"},
    {"WinExportHeure", "Heure"},
    {"WinExportNomEleve", "Nom"},
    {"WinExportPrenomEleve", "Prénom"},
    {"WinExportDateNaissanceEleve", "Date de naissance"},
    {"WinExportClasseEleve", "Classe"},
    {"WinExportSexeEleve", "Sexe"},
    {"WinExportLieuNaissanceEleve", "Lieu de naissance"},
    {"WinExportNationaliteEleve", "Nationalité"},
    {"WinExportNumeroNationalEleve", "Identifiant national"},
    {"WinExportEmailEleve", "Adresse électronique"},
    {"WinExportFormationEleve", "Formation"},
    {"WinExportRedoublantEleve", "Redoublant"},
    {"WinExportRegime", "Régime"},
    {"WinExportOption1Eleve", "Option 1"},
    {"WinExportOption2Eleve", "Option 2"},
    {"WinExportOption3Eleve", "Option 3"},
    {"WinExportOption4Eleve", "Option 4"},
    {"WinExportOption5Eleve", "Option 5"},
    {"WinExportOption6Eleve", "Option 6"},
    {"WinExportAccepteSMSEleve", "Accepte les SMS"},
    {"WinExportTelephoneEleve", "Téléphone"},
    {"WinExportAdresse1Eleve", "Adresse 1"},
    {"WinExportAdresse2Eleve", "Adresse 2"},
    {"WinExportCodePostalEleve", "Code postal"},
    {"WinExportVilleEleve", "Ville"},
    {"WinExportResp1Civilite", "Civilité R1"},
    {"WinExportResp1Nom", "Nom R1"},
    {"WinExportResp1Prenoms", "Prénoms R1"},
    {"WinExportResp1Adresse1", "Adresse 1 R1"},
    {"WinExportResp1Adresse2", "Adresse 2 R1"},
    {"WinExportResp1CodePostal", "Code postal R1"},
    {"WinExportResp1Ville", "Ville R1"},
    {"WinExportResp1Email", "Adresse électronique R1"},
    {"WinExportResp1Telephone", "Téléphone R1"},
    {"WinExportResp1TelPortable", "Portable R1"},
    {"WinExportResp1TelAutre", "Autre téléphone R1"},
    {"WinExportResp1DestinataireConvocations", "Convocations R1"},
    {"WinExportResp1AccepteSMS", "SMS R1"},
    {"WinExportResp2Civilite", "Civilité R2"},
    {"WinExportResp2Nom", "Nom R2"},
    {"WinExportResp2Prenoms", "Prénoms R2"},
    {"WinExportResp2Adresse1", "Adresse 1 R2"},
    {"WinExportResp2Adresse2", "Adresse 2 R2"},
    {"WinExportResp2CodePostal", "Code postal R2"},
    {"WinExportResp2Ville", "Ville R2"},
    {"WinExportResp2Email", "Adresse électronique R2"},
    {"WinExportResp2Telephone", "Téléphone R2"},
    {"WinExportResp2TelPortable", "Portable R2"},
    {"WinExportResp2TelAutre", "Autre téléphone R2"},
    {"WinExportResp2DestinataireConvocations", "Convocations R2"},
    {"WinExportResp2AccepteSMS", "SMS R2"},
    {"WinExporMatiere", "Matière"},
    {"WinExporModalites", "Modalités"},
    {"WinExporAlternance", "Alternance"},
    {"WinExportApport", "Apport"},
    {"WinExporPonderation1", "Pondération"},
    {"WinExportHeuresEffec", "Heures effectuées"},
    {"WinExporParties", "Parties"},
    {"WinExporCoursAvec", "Cours avec"},
};

// Captions translated when the unit starts.
std::array<std::array<std::string, 2>, NombreIdentifiants> libelles;
// Filled by InitialiserLibellesExport and not by Initialiser, which leaves the lists empty. The
// position is the row of ClesExport, which has no row for the Mefs: the services by discipline are
// row 7 here but value 8 in TTableau, so the two numberings must not be mixed.
std::array<std::vector<std::string>, NombreGenresExport> libellesExport;
// The one live copy of the settings. ParametresImportExport and ColonnesDuGenre hand out direct
// access to it, so a change made through them takes effect at once and is what EcrireParametres
// will save.
TParametresImportExport parametres{};
// Handle of the preview store, null when there is none. This unit owns it, and
// DetruireTableApercuExport is where it is released.
void* apercu = nullptr;

// Direct access by identifier: 1 gives the first row, 168 the last. Identifier 0, a negative one
// or one past the end gives null, which callers have to test before using the row.
const TChampCatalogue* ChampCatalogue(int id) {
  if (id < 1 || id >= NombreIdentifiants) return nullptr;
  return &Catalogue[id - 1];
}

// ---- Layouts of the block

// The ten arrays of the record, in the order of the block.
enum TTableau : int {
  // Values run from 0 to 9 without a gap because ParametresParDefaut loops over them from the
  // first to the last. A new array has to go in before ServicesDiplome, or that loop's bound has
  // to change, and Tableau needs a case for it as well.
  Matieres,
  Professeurs,
  Groupes,
  Classes,
  Salles,
  Cours,
  Eleves,
  Mefs,
  ServicesDiscipline,
  ServicesDiplome,
  Saute = -1,  // an element of an old layout that is read and left
};

// The span points into the record passed in, so writing through it changes that record, and it
// must not outlive it. An unknown number, Saute included, gives an empty span; Decoder relies on
// this to pass over elements without storing them.
std::span<std::int16_t> Tableau(TParametresImportExport& p, int t) {
  switch (t) {
    case Matieres: return p.OrdreMatieres;
    case Professeurs: return p.OrdreProfesseurs;
    case Groupes: return p.OrdreGroupes;
    case Classes: return p.OrdreClasses;
    case Salles: return p.OrdreSalles;
    case Cours: return p.OrdreCours;
    case Eleves: return p.OrdreEleves;
    case Mefs: return p.OrdreMefs;
    case ServicesDiscipline: return p.OrdreServicesDiscipline;
    case ServicesDiplome: return p.OrdreServicesDiplome;
    default: return {};
  }
}

// What follows the arrays: the four option bytes, the folder, the field
// separator and the separator of resources; or, in the oldest layout of the
// old format, three option bytes (no full names), the folder and the field
// separator.
enum class TQueue { Complete, Ancienne };

// A run of consecutive 16-bit elements in a block: the array they belong to, as a TTableau value,
// and how many of them this layout holds, which may be fewer than the record's array has.
struct TTranche {
  int Tableau;
  int Nombre;
};

// Describes one stored form of the block. Taille must agree with the rest: two bytes per element,
// plus 264 bytes for a complete tail (4 + 256 + 1 + 3) or 260 for the old one (3 + 256 + 1).
// Decoder trusts the runs and does not check them against Taille, so a wrong count shifts
// everything that follows and can read past the buffer.
struct TDisposition {
  std::uint32_t Taille;
  std::vector<TTranche> Tranches;
  TQueue Queue = TQueue::Complete;
};

// The layout that is written, and the first one tried on reading. Its runs add up to 168 elements,
// so 336 bytes, and with the 264 of the tail that makes 600. Changing a count changes the size,
// and files already saved then need a layout of their own under the old size in order to stay
// readable.
const TDisposition Courante{600,
                            {{Matieres, 3},
                             {Professeurs, 40},
                             {Groupes, 5},
                             {Classes, 7},
                             {Salles, 6},
                             {Cours, 16},
                             {Eleves, 50},
                             {Mefs, 16},
                             {ServicesDiscipline, 14},
                             {ServicesDiplome, 11}}};

// The layouts of the ".CFG" files of earlier versions, by their size.
const TDisposition Avant11{518,
                           {{Matieres, 3},
                            {Professeurs, 14},
                            {Groupes, 5},
                            {Classes, 7},
                            {Salles, 5},
                            {Cours, 15},
                            {Eleves, 39},
                            {Mefs, 16},
                            {ServicesDiscipline, 13},
                            {ServicesDiplome, 10}}};
// Two teacher elements more than the layout before it, hence four bytes more: 129 elements give
// 258 + 264 = 522. The courses and both services' lists are one element short of the current ones,
// the place that Convertir opens up.
const TDisposition Avant12{522,
                           {{Matieres, 3},
                            {Professeurs, 16},
                            {Groupes, 5},
                            {Classes, 7},
                            {Salles, 5},
                            {Cours, 15},
                            {Eleves, 39},
                            {Mefs, 16},
                            {ServicesDiscipline, 13},
                            {ServicesDiplome, 10}}};
// 140 elements give 280 + 264 = 544. The pupils have 45 elements here against 50 now, and their
// values are renumbered by Convertir after decoding.
const TDisposition Avant1202{544,
                             {{Matieres, 3},
                              {Professeurs, 17},
                              {Groupes, 5},
                              {Classes, 7},
                              {Salles, 6},
                              {Cours, 16},
                              {Eleves, 45},
                              {Mefs, 16},
                              {ServicesDiscipline, 14},
                              {ServicesDiplome, 11}}};
// Differs from the current layout in the teachers alone, 17 elements instead of 40: 23 fewer
// elements are 46 bytes fewer, and 600 - 46 = 554. The numbering is already the current one, so
// Convertir leaves it alone.
const TDisposition Avant1208{554,
                             {{Matieres, 3},
                              {Professeurs, 17},
                              {Groupes, 5},
                              {Classes, 7},
                              {Salles, 6},
                              {Cours, 16},
                              {Eleves, 50},
                              {Mefs, 16},
                              {ServicesDiscipline, 14},
                              {ServicesDiplome, 11}}};

// The layouts of the bases of the old format.
const TDisposition Ancien402{402,
                             {{Matieres, 3},
                              {Saute, 1},
                              {Professeurs, 12},
                              {Groupes, 5},
                              {Classes, 7},
                              {Salles, 5},
                              {Cours, 15},
                              {ServicesDiscipline, 13},
                              {ServicesDiplome, 10}},
                             TQueue::Ancienne};
// Six bytes more than the layout of 402: one more teacher element (2), the full names option (1)
// and the separator of resources (3). From here on the old bases have the complete tail.
const TDisposition Ancien408{408,
                             {{Matieres, 3},
                              {Saute, 1},
                              {Professeurs, 13},
                              {Groupes, 5},
                              {Classes, 7},
                              {Salles, 5},
                              {Cours, 15},
                              {ServicesDiscipline, 13},
                              {ServicesDiplome, 10}}};
// One more teacher element than the layout of 408, hence the two extra bytes.
const TDisposition Ancien410{410,
                             {{Matieres, 3},
                              {Saute, 1},
                              {Professeurs, 14},
                              {Groupes, 5},
                              {Classes, 7},
                              {Salles, 5},
                              {Cours, 15},
                              {ServicesDiscipline, 13},
                              {ServicesDiplome, 10}}};
// The first of the old layouts here to hold pupils: 17 elements, so 34 bytes more than 410. None
// of the old ones has a run for the Mefs, whose array therefore keeps what the record held before.
const TDisposition Ancien444{444,
                             {{Matieres, 3},
                              {Saute, 1},
                              {Professeurs, 14},
                              {Groupes, 5},
                              {Classes, 7},
                              {Salles, 5},
                              {Cours, 15},
                              {Eleves, 17},
                              {ServicesDiscipline, 13},
                              {ServicesDiplome, 10}}};
// Bases from 8.0.0.0 to before 8.0.1.0 hold a block of this size whose
// layout is not known: it is read and left, the defaults staying.
constexpr std::uint32_t TailleAncienneInconnue = 406;

// The block decoded into the record (whose elements beyond a layout's are
// left as they are).
void Decoder(const TDisposition& d, const std::uint8_t* b, TParametresImportExport& p) {
  // Byte offset into the block. It moves on by the sizes of the layout and not by those of the
  // record, which keeps the reading in step when the two differ.
  std::uint32_t o = 0;
  for (const TTranche& t : d.Tranches) {
    // For a Saute run this span is empty: the elements below are counted and passed over, none is
    // stored.
    std::span<std::int16_t> tableau = Tableau(p, t.Tableau);
    // The offset advances for an element that is not stored too. The bound test inside protects
    // the record if a layout had more elements than the array, while array elements past the run
    // keep their values.
    for (int i = 0; i < t.Nombre; ++i, o += 2)
      if (static_cast<std::size_t>(i) < tableau.size())
        tableau[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(OctetsFichier::Lire16(b + o));
  }
  // The oldest tail has no byte for full names, so the file type comes third instead of fourth.
  // NomsComplets is not touched and keeps the value the record had on entry.
  if (d.Queue == TQueue::Ancienne) {
    p.PremiereLigneNomsDeChamps = b[o];
    p.CoursDeployes = b[o + 1];
    p.TypeFichier = b[o + 2];
    o += 3;
  } else {
    p.PremiereLigneNomsDeChamps = b[o];
    p.CoursDeployes = b[o + 1];
    p.NomsComplets = b[o + 2];
    p.TypeFichier = b[o + 3];
    o += 4;
  }
  // The folder takes a fixed 256 bytes, a length byte and room for 255 characters, so the offset
  // moves on by 256 whatever the length of the text.
  p.DossierImport = OctetsFichier::LireTexte<255>(b + o);
  o += 256;
  p.SeparateurChamps = b[o];
  o += 1;
  // Last element of the complete tail, three bytes with its length. The old tail ends before it,
  // and the record's separator of resources then stays as it was.
  if (d.Queue == TQueue::Complete) p.SeparateurRessources = OctetsFichier::LireTexte<2>(b + o);
}

// Elements of an array from position `de` (1-based) moved one place on,
// the element at `de` emptied.
template <std::size_t N>
void Inserer(std::array<std::int16_t, N>& t, std::size_t de, std::size_t jusqua) {
  // Goes from the end down so that an element is copied before it is overwritten; going up would
  // spread one value over the whole range. With de = 7 and jusqua = 11, old elements 7 to 10 move
  // to 8 to 11, and element 7 becomes 0. Element 11 is lost, so the caller passes a range whose
  // last place was not filled by the layout. It needs de of at least 1 and jusqua of at most N.
  for (std::size_t i = jusqua; i > de; --i) t[i - 1] = t[i - 2];
  t[de - 1] = 0;
}

// The conversions of the ".CFG" layouts of earlier versions to the current
// numbering of the fields.
void Convertir(const TDisposition& d, TParametresImportExport& p) {
  // The layout is recognised by its address and not by its contents, so the caller must pass the
  // very constant that DispositionDeTaille returned; a copy would match no branch and nothing
  // would be converted. Call it once, just after Decoder: a second call would shift the values
  // again.
  if (&d == &Avant11) {
    // Here the values move, not the elements: 8 stays 8, 9 becomes 10, 14 becomes 15. A value of 0
    // stays 0.
    for (std::int16_t& v : p.OrdreProfesseurs)
      if (v >= 9) ++v;
  } else if (&d == &Avant12) {
    // A field was added at index 12 of the courses and at 7 of both
    // services' lists.
    Inserer(p.OrdreCours, 12, 16);
    // The old layout read 13 elements, so place 14 is free to receive the last one: old 7 to 13
    // become 8 to 14.
    Inserer(p.OrdreServicesDiscipline, 7, 14);
    // Same move with 10 elements read: old 7 to 10 become 8 to 11.
    Inserer(p.OrdreServicesDiplome, 7, 11);
  } else if (&d == &Avant1202) {
    // The higher range is tested first and one branch at most is applied, so a value moves once:
    // 11 stays 11, 12 becomes 13, 19 becomes 20, 20 becomes 25. With two separate tests, starting
    // with the lower one, 19 would become 20 and then 25. No two old values end up on the same new
    // one.
    for (std::int16_t& v : p.OrdreEleves)
      if (v >= 20)
        v = static_cast<std::int16_t>(v + 5);
      else if (v >= 12)
        v = static_cast<std::int16_t>(v + 1);
  }
}

// The layouts of the old bases are deliberately out of this search: those are chosen from the
// version of the base. The parameter is a signed 64-bit integer so that the -1 of an unread length
// compares as a negative number and matches no size.
const TDisposition* DispositionDeTaille(std::int64_t taille) {
  // The list holds pointers to the constants themselves, which is what lets Convertir compare
  // addresses. The sizes are all different, so the order of the list does not change the result; a
  // new layout must keep to that, as the size is its only mark.
  for (const TDisposition* d : {&Courante, &Avant11, &Avant12, &Avant1202, &Avant1208})
    if (d->Taille == taille) return d;
  // An unknown size is not an error in itself: LireParametres takes it to mean that the block is
  // not its own.
  return nullptr;
}

}  // namespace

// ---- The catalogue

std::uint8_t GenreDeLIndex(int position) {
  // The first six positions equal the genre values, so the number is passed through; this holds
  // only as long as those genre constants keep their values.
  if (position >= 0 && position <= 5) return static_cast<std::uint8_t>(position);
  if (position == 6) return TdMefs;
  if (position == 7) return TdEleves;
  return 0;
}

// Import index to identifier, the inverse of IndexChamp, by a walk through the catalogue.
// IdChamp(TdMatieres, 1) passes over identifier 1, whose index is 0, and returns 2. A result of 0
// means no such field.
int IdChamp(std::uint8_t genre, int index) {
  // Drops the top bit, so 0x83 and 0x03 name the same genre. The other lookups by genre do the
  // same.
  genre &= 0x7F;
  // Index 0 has to be refused here: it marks fields that are not imported, and the search would
  // otherwise return the first of them, identifier 1 for the subjects. The services' genres have
  // no import index either.
  if (index <= 0 || genre > TdMefs) return 0;
  for (const TChampCatalogue& c : Catalogue)
    if (c.Genre == genre && c.Index == index) return c.Id;
  return 0;
}

// Identifier to import index. The genre must be that of the field, which guards against using an
// identifier of one kind on the columns of another. For instance, identifier 109 gives 49 with
// TdEleves and 0 with TdCours. 0 also comes back for an unknown identifier and for a field that is
// not imported.
int IndexChamp(std::uint8_t genre, int id) {
  genre &= 0x7F;
  const TChampCatalogue* c = ChampCatalogue(id);
  return c && c->Genre == genre ? c->Index : 0;
}

// Element index - 1 of the array holds the column of the field with that import index. With
// columns {2, 0, 1}, index 1 gives 2 and index 3 gives 1. An index out of range gives 0, the same
// answer as for an element that holds 0.
int ColonneDuChamp(std::span<const std::int16_t> colonnes, int index) {
  if (index < 1 || static_cast<std::size_t>(index) > colonnes.size()) return 0;
  return colonnes[static_cast<std::size_t>(index - 1)];
}

// The way back, by search: with columns {2, 0, 1}, column 1 gives index 3. If two fields hold the
// same column the first one wins. Pass a column of 1 or more, since asking for 0 returns the first
// field whose element is 0, here index 2. The result is an import index, to be turned into an
// identifier by IdChamp.
int ChampDeLaColonne(std::span<const std::int16_t> colonnes, int colonne) {
  for (std::size_t i = 0; i < colonnes.size(); ++i)
    if (colonnes[i] == colonne) return static_cast<int>(i + 1);
  return 0;
}

// Reads the table that Initialiser filled, so the caption is in the language in force at that
// moment and is an empty string before it. An identifier out of range gives an empty string too.
std::string LibelleChamp(int id, bool court) {
  if (id < 1 || id >= NombreIdentifiants) return std::string();
  return libelles[static_cast<std::size_t>(id)][court ? 1 : 0];
}

// Gives the key and not the translated text, straight from the catalogue, so it works before
// Initialiser. An unknown identifier gives an empty string and not null, and a caller can use the
// result without a test.
const char* CleLibelleChamp(int id, bool court) {
  const TChampCatalogue* c = ChampCatalogue(id);
  if (!c) return "";
  return court ? c->Court : c->Long;
}

const std::vector<std::string>& LibellesExport(int genreExport) {
  // The function returns a reference, so an out-of-range kind needs an object that outlives the
  // call.
  static const std::vector<std::string> vide;
  if (genreExport < 0 || genreExport >= NombreGenresExport) return vide;
  // This refers to the stored list itself: InitialiserLibellesExport rebuilds it and Finaliser
  // empties it, so references to its strings must not be kept across those calls. The list is
  // empty until the first of them has run.
  return libellesExport[static_cast<std::size_t>(genreExport)];
}

// Separate from Initialiser, and to be called after it, since that is where the captions of these
// keys are registered. It can be called again to translate anew.
void InitialiserLibellesExport() {
  // The bound is the number of rows of ClesExport, so NombreGenresExport must be at least that
  // many: the row number is used as an index without a check.
  for (std::size_t g = 0; g < ClesExport.size(); ++g) {
    // Emptied first, otherwise a second call would append the captions after the previous ones and
    // double the columns.
    libellesExport[g].clear();
    for (const char* cle : ClesExport[g]) libellesExport[g].push_back(Traduction::Traduire(cle));
  }
}

// ---- The choices

TParametresImportExport& ParametresImportExport() { return parametres; }

// Columns of the live record for a genre. The span can be given to ColonneDuChamp or
// ChampDeLaColonne, and writing to it changes the settings. The services' lists cannot be reached
// this way: their genres fall in the default case and give an empty span, on which both lookups
// return 0.
std::span<std::int16_t> ColonnesDuGenre(std::uint8_t genre) {
  switch (genre & 0x7F) {
    case TdMatieres: return parametres.OrdreMatieres;
    case TdProfesseurs: return parametres.OrdreProfesseurs;
    case TdGroupes: return parametres.OrdreGroupes;
    case TdClasses: return parametres.OrdreClasses;
    case TdSalles: return parametres.OrdreSalles;
    case TdCours: return parametres.OrdreCours;
    case TdEleves: return parametres.OrdreEleves;
    case TdMefs: return parametres.OrdreMefs;
    default: return {};
  }
}

// Also the callback registered for resetting this section, and the fallback of LireParametres when
// no known block is found.
void ParametresParDefaut() {
  // Starting from a fresh record gives the options not named below the record's own initial
  // values, whatever the user had chosen before.
  parametres = TParametresImportExport{};
  for (int t = Matieres; t <= ServicesDiplome; ++t) {
    std::span<std::int16_t> tableau = Tableau(parametres, t);
    // Each field goes in the column of its own index: element 0 holds 1, element 1 holds 2, and
    // the teachers run from 1 to 40. The services' arrays are filled in the same way.
    for (std::size_t i = 0; i < tableau.size(); ++i) tableau[i] = static_cast<std::int16_t>(i + 1);
  }
  parametres.TypeFichier = 2;
  parametres.DossierImport = "";
  parametres.SeparateurChamps = 9;
  // The separator the user always saw offered (the windows used to put it
  // back at every opening).
  parametres.SeparateurRessources = "+";
}

// Writes the record in the current layout, the mirror of Decoder with a complete tail. The offsets
// come out as 336 for the options, 340 for the folder, 596 for the field separator and 597 for the
// separator of resources, ending at 600. An element added to one of the two functions has to be
// added at the same place in the other.
std::array<std::uint8_t, TailleParametres> OctetsParametres(const TParametresImportExport& p) {
  // Zeroed from the start, so that bytes left unwritten after a short text have a fixed value
  // instead of stray memory.
  std::array<std::uint8_t, TailleParametres> b{};
  // Tableau takes a record it may modify, and p is constant; the copy lets the same function serve
  // here.
  TParametresImportExport copie = p;
  std::uint32_t o = 0;
  // The inner loop runs over the whole array and does not look at the run's count. The arrays of
  // the record must therefore have exactly the lengths given in Courante, or the tail would land
  // at another offset than the one Decoder reads.
  for (const TTranche& t : Courante.Tranches)
    for (const std::int16_t v : Tableau(copie, t.Tableau)) {
      // The cast keeps the bits, and Decoder casts back, so a negative value survives the round
      // trip: -1 is stored as 65535 and read again as -1.
      OctetsFichier::Ecrire16(b.data() + o, static_cast<std::uint16_t>(v));
      o += 2;
    }
  b[o] = p.PremiereLigneNomsDeChamps;
  b[o + 1] = p.CoursDeployes;
  b[o + 2] = p.NomsComplets;
  b[o + 3] = p.TypeFichier;
  o += 4;
  OctetsFichier::EcrireTexte(b.data() + o, p.DossierImport);
  o += 256;
  b[o] = p.SeparateurChamps;
  o += 1;
  OctetsFichier::EcrireTexte(b.data() + o, p.SeparateurRessources);
  return b;
}

// Saves the live record, always in the current layout whatever layout it was read from, so older
// settings are upgraded at their first saving. False means that the block was not written.
bool EcrireParametres(std::ostream& flux) {
  const auto b = OctetsParametres(parametres);
  return FIO::Services.ProcEcrireBloc(flux, b.data(), static_cast<std::int32_t>(b.size()));
}

// Replaces the live record with the block found at the current position. A block of unknown size
// counts as absent settings: defaults are set, the stream stays in front of that block, and the
// call succeeds if the stream is still good.
bool LireParametres(std::istream& flux) {
  // The record is cleared before decoding because an older block does not cover all of it: with
  // the layout of 554, teacher elements 18 to 40 keep these initial values and not those of the
  // settings in use before.
  parametres = TParametresImportExport{};
  // The block's size tells its layout: its length is looked at first, the
  // stream left where it was.
  std::int64_t longueur = -1;
  // Remembered for going back after the length is read. When no position can be had, nothing is
  // consumed, the length stays at -1 and the defaults apply.
  const auto debut = flux.tellg();
  if (debut != std::istream::pos_type(-1)) {
    std::uint8_t l[4] = {};
    // Fewer than four bytes left means there is no block here, and the length keeps its -1.
    if (OctetsFichier::LireOctets(flux, l, 4) == 4)
      longueur = static_cast<std::int32_t>(OctetsFichier::Lire32(l));
    // A short read at the end of the file leaves the stream in a failed state, in which seekg
    // would do nothing; the state has to be cleared before going back.
    flux.clear();
    flux.seekg(debut);
  }
  // The sizes are 600, 518, 522, 544 and 554; the length just read must be one of them exactly.
  const TDisposition* d = DispositionDeTaille(longueur);
  if (!d) {
    // No block of these settings here (a file written without them): the
    // defaults, and the block that stands here left to the next setting.
    ParametresParDefaut();
    // Reported as a success, so that a file without these settings does not stop the reading of
    // the sections that follow.
    return static_cast<bool>(flux);
  }
  // Sized for the current layout, the largest of the list, so that the older blocks fit as well.
  std::array<std::uint8_t, TailleParametres> b{};
  // The size passed is that of the layout found, not that of the buffer. On failure nothing is
  // decoded, and the record stays as it was cleared above.
  if (!FIO::Services.ProcLireBloc(flux, b.data(), static_cast<std::int32_t>(d->Taille))) return false;
  Decoder(*d, b.data(), parametres);
  // Comes after decoding because it works on the values in the record, and needs the same layout
  // object to know which renumbering applies.
  Convertir(*d, parametres);
  return true;
}

// Old bases give no length to look at here: the version of the base alone decides how many bytes
// are taken. A wrong choice would leave the stream out of step for whatever is read next. The
// record is not cleared first, so arrays the layout lacks, and elements beyond its runs, keep
// their present values.
void LireParametresAncienFormat(TFluxFichier& flux, const TypeVersion& v) {
  const TDisposition* d = nullptr;
  std::uint32_t taille = 0;
  // The tests go from the oldest version up, so each branch can assume that the earlier limits
  // have been passed.
  if (Version::EstAnterieure(v, {8, 0, 0, 0})) {
    d = &Ancien402;
  } else if (Version::EstAnterieure(v, {8, 0, 1, 0})) {
    // Only the size is set and the layout stays null, which makes the code below take the bytes
    // from the stream without decoding them.
    taille = TailleAncienneInconnue;
  } else if ((Version::EstAnterieure(v, {8, 0, 8, 5})) ||
             (!Version::EstAnterieure(v, {8, 5, 0, 0}) &&
              Version::EstAnterieure(v, {8, 5, 4, 1}))) {
    d = &Ancien408;
  } else if (Version::EstAnterieure(v, {9, 0, 0, 0})) {
    d = &Ancien410;
  } else if (Version::EstAnterieure(v, {10, 0, 0, 0})) {
    d = &Ancien444;
  }
  if (d) taille = d->Taille;
  if (taille == 0) return;
  std::vector<std::uint8_t> b(taille);
  // Done even when the layout is unknown, since the bytes must leave the stream for the next
  // reading to start at the right place.
  WinOldVe::LireExactement(flux, b.data(), b.size());
  if (d) Decoder(*d, b.data(), parametres);
  // These layouts have a fourth element after the three of the subjects, which is skipped, so a
  // value of 4 has nothing left to refer to and is set to 0. After a block that was not decoded,
  // the loop changes nothing if the defaults 1, 2, 3 were in place.
  for (std::int16_t& e : parametres.OrdreMatieres)
    if (e == 4) e = 0;
}

// ---- The preview store of the export

void CreerTableApercuExport() {
  // Releases the previous store, so at most one exists and its handle is null when the new one is
  // created. Pointers taken from TableApercuExport before this call are no longer valid.
  DetruireTableApercuExport();
  Xi::Creer(apercu, 0, TailleLigneApercu, 0);
}

void DetruireTableApercuExport() {
  // Makes the call harmless when there is no store: CreerTableApercuExport and Finaliser call it
  // without testing.
  if (!apercu) return;
  Xi::Detruire(apercu);
  // Without this reset a later call would destroy the same store twice.
  apercu = nullptr;
}

// Lends the handle and keeps ownership: the caller must not destroy it, and should ask again after
// a creation or a destruction. Null when no store exists.
void* TableApercuExport() { return apercu; }

// To be run once before the rest of the unit is used and before a preview store exists, as the
// handle is simply set to null. Finaliser is its counterpart.
void Initialiser() {
  // Both sets of texts are registered before the first translation below, which looks its keys up
  // among them.
  Traduction::AjouterTextes(TextesCatalogue);
  Traduction::AjouterTextes(TextesExport);
  for (const TChampCatalogue& c : Catalogue) {
    // The identifier is the position in the table, so position 0 is never filled; LibelleChamp
    // refuses identifier 0 accordingly.
    auto& l = libelles[static_cast<std::size_t>(c.Id)];
    l[0] = Traduction::Traduire(c.Long);
    l[1] = Traduction::Traduire(c.Court);
  }
  // Left empty on purpose until InitialiserLibellesExport is called.
  for (auto& l : libellesExport) l.clear();
  // Gives the record usable values even if no settings are ever read.
  ParametresParDefaut();
  apercu = nullptr;
  // Hands the user settings the three functions for this section, in the order read, write,
  // defaults. It comes last, when the record already holds its defaults.
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::ImportExport,
      {&LireParametres, &EcrireParametres, &ParametresParDefaut});
}

void Finaliser() {
  // An empty set of functions takes the place of this unit's, so the user settings no longer hold
  // pointers to them. Done first, before the data are released.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ImportExport, {});
  DetruireTableApercuExport();
  // The lists stay in place but empty, so LibellesExport still returns a valid reference. The
  // field captions and the settings record are not cleared here.
  for (auto& l : libellesExport) l.clear();
}

}  // namespace zem::WinImportExport
