// The running program's print registry against the dispatcher's table of
// displays: every key registered is a key of the table, with the form or the
// procedure and tag the table gives it, and every print form built today is
// registered under each of its keys.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "print/plannings/WinImpression.h"

namespace zem::tests {
namespace {

// Checks the print registry of the running program against a hand-written table of expected
// displays. The test first indexes the rows by key, then walks the keys the registry reports and
// compares each entry with its row, following a procedure branch or a form branch according to
// what the entry holds. That walk starts from the registry, so a row whose key is not registered
// does not fail there. The closing list covers the other direction, by requiring an entry for each
// key it names.
struct Ligne {
  // Unique across the table, unlike the form: TFicheImpEleves, for instance, stands under both
  // ZEM.CLA.ELEVE and ZEM.GROUPE.ELEVE.
  const char* Cle;
  // Nothing in the row says which of the two kinds it holds; the registry entry decides how the
  // text is read. A procedure's name must be spelled exactly as in the test's map of procedures,
  // or the lookup fails.
  const char* Forme;   // the form class, or the procedure
  // Compared only for procedure entries. Form rows carry 0 as a filler, but 0 does not mark a
  // form: the four PUBLIHTML rows are procedures whose expected tag is 0.
  std::int32_t Tag;    // a procedure's tag
};

// The dispatcher's table, group after group.
const Ligne Table[] = {
    {"PREV.MAT.LISTE", "TFicheImpStructureMatiereListe", 0},
    {"PREV.PROF.LISTE", "TFicheImpStructureProfesseurListe", 0},
    {"PREV.MEF.SERV", "TFicheImpStructureMEFServices", 0},
    {"PREV.CLASSEPREV.SERV", "TFicheImpStructureClassesPRVServices", 0},
    {"PREV.CLASSEPREV.TAB", "TFicheImpRepartitionClassePrev", 0},
    {"PREV.BPREV.PREV", "TFicheImpStructurePRV", 0},
    {"PREV.BPREV.RECAP", "TFicheImpCoutStructurePRV", 0},
    {"PREV.TRMD.TRMD", "TFicheImpStructureTRMDListe", 0},
    {"PREP.SPC.SERV", "TFicheImpPreparationServiceClasse", 0},
    {"ZEM.MAT.LISTE", "TFicheImpStructureMatiereListe", 0},
    {"ZEM.MAT.CONT", "TFicheImpRessourceMatiereContraintes", 0},
    {"ZEM.MAT.POIDS", "TFicheImpRessourceMatierePoids", 0},
    {"ZEM.PROF.LISTE", "TFicheImpRessourceProfesseurListe", 0},
    {"ZEM.PROF.COURS", "TFicheImpRessourceProfesseurCours", 0},
    {"ZEM.PROF.ETATDEBUTCOURS", "TFicheImpEtatDebutCours", 0},
    {"ZEM.CLA.LISTE", "TFicheImpRessourceClasseListe", 0},
    {"ZEM.CLA.COURS", "TFicheImpRessourceClasseCours", 0},
    {"ZEM.CLA.CONT", "TFicheImpRessourceClasseContraintes", 0},
    {"ZEM.CLA.EQUIPEP", "TFicheImpZEMClassesEquipePedagogique", 0},
    {"ZEM.CLA.GROUPE", "TFicheImpGroupeEtComposante", 0},
    {"ZEM.CLA.LIENSENTREPARTIES", "TFicheImpRessourceClasseLien", 0},
    {"ZEM.CLA.ELEVE", "TFicheImpEleves", 0},
    {"ZEM.ELEVE.LISTE", "TFicheImpRessourceEleveListe", 0},
    {"ZEM.ELEVE.FICHE", "TFicheImpInfosEleveIdent", 0},
    {"ZEM.GROUPE.LISTE", "TFicheImpRessourceGroupeListe", 0},
    {"ZEM.GROUPE.COURS", "TFicheImpRessourceGroupeCours", 0},
    {"ZEM.GROUPE.PARTIE", "TFicheImpRessourceGroupeComposante", 0},
    {"ZEM.GROUPE.ELEVE", "TFicheImpEleves", 0},
    {"ZEM.SALLE.LISTE", "TFicheImpRessourceSalleListe", 0},
    {"ZEM.COURS.LISTE", "TFicheImpRessourceCoursListe", 0},
    {"ZEM.REPAR.PROF", "TFicheImpRepartitionParProfesseur", 0},
    {"ZEM.REPAR.DISCIPLINE", "TFicheImpRepartitionConsommationDiscipline", 0},
    {"ZEM.REPAR.LIBRE", "TFicheImpRepartitionEquipePedagogique", 0},
    {"SERV.DISCIPLINE.LISTE", "TFicheImpServiceProfesseur", 0},
    {"SERV.PROF.LISTE", "TFicheImpVSProfesseurListe", 0},
    {"SERV.PROF.FICHE", "TFicheimpVSProfesseurFicheIdent", 0},
    {"SERV.CLA.LISTE", "TFicheImpServiceClasse", 0},
    {"ABS.PROF.GRILLE", "TFicheImpAbsencesProfesseursListe", 0},
    {"ABS.PROF.LISTE", "TFicheImpAbsencesProfesseursListe", 0},
    {"ABS.PROF.REMP", "TFicheImpRecapitulatifRemplacement", 0},
    {"ABS.PROF.CNASS", "TFicheImpAbsencesProfesseursCoursNonAssures", 0},
    {"ABS.PROF.DEBCOURS", "TFicheImpEtatDebutCours", 0},
    {"ABS.CLA.CNASS", "TFicheImpAbsencesClassesCoursNonAssures", 0},
    {"ABS.SERV.LISTE", "TFicheImpAbsencesCoursNonAssures", 0},
    {"ABS.STAT.LISTE", "TFicheImpAbsenceStatistique", 0},
    {"CONS.CONS.LISTE", "TFicheImpConseilsListeSessionEtConseil", 0},
    {"CONS.CONS.CNASS", "TFicheImpConseilCoursNonAssures", 0},
    {"CONS.PART.LISTE", "TFicheImpConseilAutreParticipant", 0},
    {"RENC.PROF.INDISPO", "TFicheImpRencontreListeProfesseur", 0},
    {"RENC.PROF.DESI", "TFicheImpDesiderataProfesseur", 0},
    {"RENC.PROF.COURS", "TFicheImpListeRencontreParentsProfesseur", 0},
    {"RENC.PROF.ZEM", "TFicheImpGrilleRencontreProfesseur", 0},
    {"RENC.PARELE.DESI", "TFicheImpDesiderataParentsEleves", 0},
    {"RENC.PARELE.COURS", "TFicheImpListeRencontreParentsProfesseur", 0},
    {"RENC.PARELE.ZEM", "TFicheImpGrilleRencontreParentsEleves", 0},
    {"RENC.PARELE.FICHE", "TFicheImpInfosEleveIdent", 0},
    {"RENC.RENC.LISTE", "TFicheImpListeRencontre", 0},
    {"RENC.RENC.PLANNING", "TFicheImpPlanningRencontre", 0},
    {"COUR.LET.LISTE", "TFicheImpArchiveCourrier", 0},
    {"COUR.SMS.LISTE", "TFicheImpSMSEnvoyes", 0},
    {"IMPSP.PROF.ETATDEBUTCOURS", "TFicheImpEtatDebutCours", 0},
    {"IMPSP.MENU.CALENDRIER", "TFicheImpCalendrier", 0},
    {"IMPSP.ELEVE.PERMANENCE", "TFicheImpPermanenceEleve", 0},
    {"ZEM.PROF.ZEM", "ImprimerEmploisDuTemps", 11},
    {"ZEM.PROF.PLANNING", "ImprimerPlannings", 11},
    {"ZEM.PROF.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 11},
    {"ZEM.PROF.POLE", "ImprimerPlanningsPoles", 11},
    {"ZEM.ELEVE.ZEM", "ImprimerEmploisDuTemps", 13},
    {"ZEM.ELEVE.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 13},
    {"ZEM.CLA.ZEM", "ImprimerEmploisDuTemps", 13},
    {"ZEM.CLA.PLANNING", "ImprimerPlannings", 13},
    {"ZEM.CLA.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 13},
    {"ZEM.CLA.CLASSESANSCOURS", "ImprimerClassesSansCours", 1},
    {"ZEM.GROUPE.ZEM", "ImprimerEmploisDuTemps", 12},
    {"ZEM.GROUPE.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 12},
    {"ZEM.SALLE.INDISPO", "ImprimerEmploisDuTemps", 14},
    {"ZEM.SALLE.ZEM", "ImprimerEmploisDuTemps", 14},
    {"ZEM.SALLE.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 14},
    {"ZEM.SALLE.PLANNING", "ImprimerPlannings", 14},
    {"ZEM.COURS.ZEM", "ImprimerEmploisDuTemps", 23},
    {"ZEM.COURS.PLANNING", "ImprimerPlannings", 23},
    {"ABS.PROF.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 11},
    {"ABS.CLA.PLANNING", "ImprimerPlanningsAbsences", 57},
    {"ABS.CLA.ZEMACTUALISE", "ImprimerEmploisDuTempsActualises", 13},
    {"CONS.CONS.PLANNING", "ImprimerPlanningsConseils", 102},
    {"IMPSPZEM.MENU.PUBLIHTML", "ImprimerEmploisDuTemps", 0},
    {"IMPSPZEMACT.MENU.PUBLIHTML", "ImprimerEmploisDuTempsActualises", 0},
    {"IMPSPPLANNCONSEIL.MENU.PUBLIHTML", "ImprimerPlanningsConseils", 0},
    {"IMPSP.GESTION.PUBLIHTML", "RegenererPage", 0},
};

// Fatal checks guard whatever is dereferenced next, so a failing one ends the test at once; the
// others report and let the remaining keys be compared. The key is streamed into the messages
// because many entries pass through the same lines.
TEST(RegistreImpression, EveryKeyRegisteredIsTheTablesWithItsFormOrProcedure) {
  // Adding or removing a row means changing this count too: 63 form rows and 26 procedure rows
  // make 89.
  ASSERT_EQ(std::size(Table), 89u);
  std::map<std::string, const Ligne*> table;
  // emplace keeps the first row and returns false in second when the key is already there, so a
  // duplicate key is reported instead of silently hiding a row. The stored pointers stay valid
  // because Table is a static array.
  for (const Ligne& l : Table) EXPECT_TRUE(table.emplace(l.Cle, &l).second) << l.Cle;
  const TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  const std::vector<std::string> cles = d->Cles();
  for (const std::string& cle : cles) {
    const auto it = table.find(cle);
    // A key registered without a row in the table stops the test here, before it->second is read.
    ASSERT_NE(it, table.end()) << cle;
    const TDefFormImpression* e = d->Entree(cle);
    ASSERT_NE(e, nullptr) << cle;
    // A non-null procedure pointer makes this a procedure entry; otherwise the entry is checked as
    // a form.
    if (e->ProcedureImpression) {
      // The table holds procedure names as text while the entry holds a pointer, so this map turns
      // one into the other. A new procedure in the table needs a line here as well.
      const std::map<std::string, TProcedureImpression> procedures = {
          {"ImprimerEmploisDuTemps", &WinImpression::ImprimerEmploisDuTemps},
          {"ImprimerEmploisDuTempsActualises", &WinImpression::ImprimerEmploisDuTempsActualises},
          {"ImprimerPlanningsAbsences", &WinImpression::ImprimerPlanningsAbsences},
          {"ImprimerPlannings", &WinImpression::ImprimerPlannings},
          {"ImprimerPlanningsPoles", &WinImpression::ImprimerPlanningsPoles},
          {"ImprimerClassesSansCours", &WinImpression::ImprimerClassesSansCours},
          {"ImprimerPlanningsConseils", &WinImpression::ImprimerPlanningsConseils},
          {"RegenererPage", &WinImpression::RegenererPage}};
      const auto p = procedures.find(it->second->Forme);
      // Also catches a key registered with a procedure where the table gives a form, since a form
      // class name is not in the map.
      ASSERT_NE(p, procedures.end()) << cle;
      EXPECT_EQ(e->ProcedureImpression, p->second) << cle;
      // The procedure alone does not tell displays apart: ZEM.PROF.ZEM and ZEM.SALLE.ZEM both use
      // ImprimerEmploisDuTemps, with tags 11 and 14.
      EXPECT_EQ(e->TagImpression, it->second->Tag) << cle;
    } else {
      // A key the table gives to a procedure but registered as a form fails here, as the row then
      // holds a procedure name.
      EXPECT_EQ(e->ClasseFiche.Nom, it->second->Forme) << cle;
      // The right class name is not enough: the entry must also have Creer set.
      EXPECT_TRUE(e->ClasseFiche.Creer) << cle;
    }
  }
  // The print forms built today, under each of their keys.
  for (const char* cle :
       {"PREV.MAT.LISTE", "PREV.PROF.LISTE", "PREV.BPREV.PREV", "ZEM.MAT.LISTE", "ZEM.PROF.LISTE",
        "ZEM.ELEVE.FICHE", "ZEM.SALLE.LISTE", "ZEM.REPAR.PROF", "ZEM.REPAR.DISCIPLINE",
        "ZEM.REPAR.LIBRE", "SERV.DISCIPLINE.LISTE", "SERV.PROF.LISTE", "SERV.PROF.FICHE",
        "SERV.CLA.LISTE", "ABS.SERV.LISTE", "RENC.PARELE.FICHE", "IMPSP.ELEVE.PERMANENCE"})
    EXPECT_NE(d->Entree(cle), nullptr) << cle;
}

}  // namespace
}  // namespace zem::tests
