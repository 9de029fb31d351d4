// The per-record readers of the GEP files, each fed records laid out here,
// and the reading driver over a folder of such files: what each record
// stages, the records left out, and a reading that fails leaving nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FichiersGEPEssai.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/LecteursGEPEleves.h"
#include "exchange/gep/import/LecteursGEPEtablissement.h"
#include "exchange/gep/import/LecteursGEPProfesseurs.h"
#include "exchange/gep/import/LecteursGEPStructure.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/Exceptions.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace G = GEPdeDBF;
namespace E = WinEtablissement;
namespace D = WinDivisionGEP;

// Fixture for the readers. A test lays out a small file, passes it to one reader through Lire,
// then looks at the staging tables. What one call of Lire stages stays for the next calls of the
// same test, so files that others refer to, such as subjects, divisions or groups, are read before
// the files that name them. The inherited operation_, Infos() and reponses_ set the operation, the
// base's settings and the answers to message boxes, and have to be set before the reading they are
// meant for.
class LecteursGEP : public SurBaseGEP {
 protected:
  void SetUp() override {
    SurBaseGEP::SetUp();
    // The main establishment's number is kept because the staging lookups take an establishment
    // number, and because Lire goes back to this establishment before each record.
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    principal_ = E::NumeroEtablissementCourant();
  }
  // The file laid out, then read through the reader, as the driver does.
  void Lire(const std::vector<TColonneGEP>& colonnes, const std::vector<std::vector<std::string>>& lignes,
            TLecteurGEP lecteur) {
    // The counter gives each call a file name of its own, f1.DBF then f2.DBF, so a second reading
    // in the same test does not write over the file of the first.
    const std::string chemin = Chemin("f" + std::to_string(++fichiers_) + ".DBF");
    EcrireFichierGEP(chemin, colonnes, lignes);
    // Each file is a reading of its own.
    LecteursGEPEleves::CommencerLecture();
    // The lambda runs once per record. It returns to the main establishment each time, so a reader
    // that moves the current establishment has no effect on the next record, and it returns false
    // so that the reading goes on.
    DBase::LireDBase(chemin, [&](TFichierDBase& f) {
      E::AllerALEtablissement(principal_);
      lecteur(f);
      return false;
    });
  }
  // Gives the staged subjects as "matricule|code|label", read from the table's buffer while the
  // walk stands on each record. Each row is copied into a string there, since the buffer holds
  // another subject at the next step.
  static std::vector<std::string> Matieres() {
    std::vector<std::string> m;
    WinMatiereGEP::ParcourirMatieresGEP(0, [&] {
      const TMatiereGEP& r = *WinMatiereGEP::Unite().Tampon();
      m.push_back(r.Matricule.str() + "|" + r.Code.str() + "|" + r.Libelle.str());
      return false;
    });
    // Sorted, so the expected lists depend on what is staged and not on the order in which the
    // table is walked.
    std::sort(m.begin(), m.end());
    return m;
  }
  std::uint32_t principal_ = 0;
  int fichiers_ = 0;
};

// Each column is a dBase field given by its name, type and width: 'C' for text, 'N' for a number,
// 'D' for a date written as eight digits, such as 20250901.
const std::vector<TColonneGEP> ColonnesTMT = {
    {"MATICO", 'C', 6}, {"MATIMN", 'C', 6}, {"MATILC", 'C', 25}, {"MATILL", 'C', 40}};

// Records one and three share the code MATHS, so three records stage two subjects and the label
// "Mathématiques" of the third replaces "Maths". In format 7 MATHS is numbered 1 and FRANC 2, and
// the third record uses up no number. In format 3 the matricule follows the file, so 0613 gives
// way to 0999.
TEST_F(LecteursGEP, SubjectsOfOneCodeAreOneWithTheLastLabelsAndMatriculesByFormat) {
  const std::vector<std::vector<std::string>> lignes = {
      {"0613", "MATHS", "Maths", "Mathématiques"},
      {"0201", "FRANC", "Français", "Français"},
      {"0999", "MATHS", "Mathématiques", "Mathématiques, suite"}};
  struct Cas {
    std::uint8_t Format;
    std::vector<std::string> Attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           // Numbered in reading order; the repeated code keeps its first.
           {7, {"1|MATHS|Mathématiques", "2|FRANC|Français"}},
           // Older formats keep "MATICO", the last one read.
           {3, {"0201|FRANC|Français", "0999|MATHS|Mathématiques"}}}) {
    SCOPED_TRACE(int(c.Format));
    // Set before the reading, as the reader chooses between numbering the subjects and taking
    // "MATICO" by this format.
    Infos().FormatGEP = c.Format;
    // The subjects of the previous case are removed, or the second case would find MATHS and FRANC
    // already staged and would test an update in place of a first reading.
    WinMatiereGEP::ParcourirMatieresGEP(0, [] {
      WinMatiereGEP::SupprimerMatiereGEPCourante(true, true);
      return false;
    });
    Lire(ColonnesTMT, lignes, &LecteursGEPEtablissement::LireX_TMT);
    EXPECT_EQ(Matieres(), c.Attendu);
  }
}

// Five records stage four teachers, because the last one repeats number 1. Unlike a subject, a
// teacher already staged keeps its first values: MARTIN and sex 1 stay, not AUTRE and 2. The
// civility must match in full to give a sex: "M." gives 1, while "M" without its full stop gives
// 0.
TEST_F(LecteursGEP, TheCivilityGivesTheSexAndAStagedTeacherKeepsItsValues) {
  Lire({{"NUMIND", 'C', 10}, {"AINOMU", 'C', 30}, {"AICIVI", 'C', 3}},
       {{"1", "MARTIN", "M."}, {"2", "DURAND", "MME"}, {"3", "PETIT", "MLE"}, {"4", "NUL", "M"},
        {"1", "AUTRE", "MME"}},
       &LecteursGEPProfesseurs::LireX_IND);
  EXPECT_EQ(WinProfesseurGEP::NombreDeProfesseursGEP(), 4u);
  const std::vector<std::pair<const char*, std::int32_t>> attendus = {
      {"1", 1}, {"2", 2}, {"3", 3}, {"4", 0}};
  for (const auto& [numero, sexe] : attendus) {
    ASSERT_TRUE(WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(principal_, numero)) << numero;
    EXPECT_EQ(WinProfesseurGEP::Unite().Tampon()->Sexe, sexe) << numero;
  }
  // The loop left the table on teacher 4, so teacher 1 has to be found again before its name is
  // read from the buffer.
  ASSERT_TRUE(WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(principal_, "1"));
  EXPECT_EQ(WinProfesseurGEP::Unite().Tampon()->Nom, "MARTIN");
}

// Under operation 2 the file may update the school only if its number is the school's own. The
// first record has another number and changes nothing. The second differs only in the case of its
// last letter, 0330002b against 0330002B, and is taken as the same school.
TEST_F(LecteursGEP, AnotherSchoolsIdentityIsNotTakenForTheCorrespondence) {
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0330002B"));
  ASSERT_TRUE(E::ModifierNomEtablissementCourant("Le nôtre"));
  const std::vector<TColonneGEP> colonnes = {{"UAARNE", 'C', 8}, {"UAADNC", 'C', 30}, {"UAALDS", 'C', 30}};
  operation_ = 2;
  Lire(colonnes, {{"0750001A", "Un autre", "Paris"}}, &LecteursGEPEtablissement::LireF_UAA);
  EXPECT_EQ(E::NomEtablissement(principal_), "Le nôtre");
  Lire(colonnes, {{"0330002b", "Collège du parc", "Bordeaux"}}, &LecteursGEPEtablissement::LireF_UAA);
  EXPECT_EQ(E::NomEtablissement(principal_), "Collège du parc");
  // A new base takes the folder's RNE.
  operation_ = 4;
  // The very record refused above is accepted under operation 4, where the establishment takes
  // over both the number and the name.
  Lire(colonnes, {{"0750001A", "Un autre", "Paris"}}, &LecteursGEPEtablissement::LireF_UAA);
  EXPECT_EQ(E::NumeroRNEEtablissement(principal_), "0750001A");
  EXPECT_EQ(E::NomEtablissement(principal_), "Un autre");
}

// The result counts half places, two for each whole place, so every value expected here is even.
// At one place an hour, 2.5 and 2.75 hours both hold two whole places and give 4. The count is not
// a plain truncation of hours times places: 2.48 × 4 is 9.92 but counts as ten places, hence 20,
// and 4.72 × 4 is 18.88 but counts as nineteen, hence 38.
TEST_F(LecteursGEP, DurationsCountHalfPlacesRoundedDownToWholePlaces) {
  struct Cas {
    std::int32_t PlacesParHeure;
    double Duree;
    std::int32_t Attendu;
  };
  // 2.48 hours are ten places of a quarter of an hour; the fraction of 4.72
  // holds 71.99... hundredths in binary, which rounded give nineteen places
  // and truncated eighteen.
  for (const Cas& c : std::vector<Cas>{{1, 2.5, 4}, {1, 2.75, 4}, {2, 1.5, 6}, {2, 1.25, 4},
                                       {2, 0.1, 0}, {4, 2.48, 20}, {4, 4.72, 38}, {4, 1.0, 8},
                                       {2, 0, 0}}) {
    // The conversion takes no grid as an argument; it reads the number of places per hour from the
    // current base, which therefore has to be set before each call.
    WinPreference::InfosBaseCourante().PlacesParHeure = c.PlacesParHeure;
    EXPECT_EQ(G::DureeGEPVersDuree(c.Duree), c.Attendu) << c.PlacesParHeure << " " << c.Duree;
  }
}

// A division's record has two head counts. The tests fill one and leave the other at 0, and the
// staged count is the filled one: "0" and "25" give 25.
const std::vector<TColonneGEP> ColonnesDIV = {{"DIVCOD", 'C', 8}, {"DIVEFCO", 'N', 4}, {"DIVEFPR", 'N', 4}};
const std::vector<TColonneGEP> ColonnesGRO = {{"GROCOD", 'C', 8}, {"GROEFCO", 'N', 4}};
const std::vector<TColonneGEP> ColonnesGPD = {{"GROCOD", 'C', 8}, {"DIVCOD", 'C', 8}, {"GPDEFCO", 'N', 4}};

// The links file names divisions and groups by code, so both are read before it. Each link to a
// staged division makes a part, which is a division record of its own, and ties it once to the
// whole division and once to the group.
TEST_F(LecteursGEP, GroupsOfADivisionMakeItsPartsLinkedToTheDivisionAndTheGroup) {
  Lire(ColonnesDIV, {{"6A", "0", "25"}}, &LecteursGEPStructure::LireX_DIV);
  Lire(ColonnesGRO, {{"LV2ALL", "12"}, {"LV2ESP", "13"}}, &LecteursGEPStructure::LireX_GRO);
  Lire(ColonnesGPD, {{"LV2ALL", "6A", "12"}, {"LV2ESP", "6A", "13"}, {"LV2ESP", "5Z", "4"}, {"LATIN", "5Z", "3"}},
       &LecteursGEPStructure::LireX_GPD);
  ASSERT_TRUE(D::AllerALaDivisionGEP(principal_, false, "6A"));
  EXPECT_EQ(D::Unite().Tampon()->Effectif, 25);
  // The number is kept now because the lookups of the parts below move the same table to other
  // records.
  const std::uint32_t sixA = D::Unite().NumeroCourant();
  for (const auto& [groupe, effectif] : std::vector<std::pair<std::string, int>>{{"LV2ALL", 12}, {"LV2ESP", 13}}) {
    // The flag true looks for a part instead of a whole division. A part is named by the
    // division's code, a blank and the group's code, as in "6A LV2ALL".
    ASSERT_TRUE(D::AllerALaDivisionGEP(principal_, true, "6A " + groupe)) << groupe;
    const std::uint32_t partie = D::Unite().NumeroCourant();
    EXPECT_EQ(D::Unite().Tampon()->Effectif, effectif);
    ASSERT_TRUE(WinGroupeGEP::AllerAuGroupeGEP(principal_, groupe));
    // LV2ESP appears in two records, but the one for 5Z makes no part, so each group counts a
    // single one.
    EXPECT_EQ(WinGroupeGEP::Unite().Tampon()->NbSousGroupe, 1);
    // The first argument tells which kind of link is looked for: false for division to part, true
    // for group to part. The second number is then read in the matching table.
    EXPECT_TRUE(WinRelationGroupeDivisionGEP::AllerALaRelationGroupeDivisionGEP(false, sixA, partie));
    EXPECT_TRUE(WinRelationGroupeDivisionGEP::AllerALaRelationGroupeDivisionGEP(
        true, WinGroupeGEP::Unite().NumeroCourant(), partie));
  }
  // The records of a division not staged give no part, no link, no group.
  EXPECT_EQ(D::NombreDeDivisionsGEP(), 3u);
  // Two parts with two links each make four. The three division records counted above are 6A and
  // its two parts.
  EXPECT_EQ(WinRelationGroupeDivisionGEP::NombreDeRelationsGroupeDivisionGEP(), 4u);
  EXPECT_FALSE(WinGroupeGEP::AllerAuGroupeGEP(principal_, "LATIN"));
}

// In an ordinary reading the code " 6B" is staged with its blank. The blank is dropped only when
// two things hold together: the establishment was built from STS-Web and the operation is one for
// students, here 16.
TEST_F(LecteursGEP, LeadingBlanksOfADivisionCodeGoOnlyForStudentsIntoABaseFromSTSWeb) {
  Lire(ColonnesDIV, {{" 6B", "20", "0"}}, &LecteursGEPStructure::LireX_DIV);
  EXPECT_TRUE(D::AllerALaDivisionGEP(principal_, false, " 6B"));
  // Files that name it without its blank still find it.
  ASSERT_TRUE(G::ChercherDivisionGEP("6B"));
  EXPECT_EQ(D::Unite().Tampon()->Nom, " 6B");
  EXPECT_FALSE(G::ChercherDivisionGEP("6C"));
  // The origin is changed on the current establishment, so the main one is made current first.
  ASSERT_TRUE(E::AllerALEtablissement(principal_));
  ASSERT_TRUE(E::ModifierOrigineConstructionEtablissementCourant(E::OrigineSTS));
  operation_ = 16;
  Lire(ColonnesDIV, {{" 5C", "20", "0"}}, &LecteursGEPStructure::LireX_DIV);
  EXPECT_TRUE(D::AllerALaDivisionGEP(principal_, false, "5C"));
  // This flag belongs to DBase and not to one reading. It has to be true again after the divisions
  // are read, or the files that follow would be read with another rule for blanks.
  EXPECT_TRUE(DBase::SupprimerBlancs);
}

// The formation's own file gives no head count; the count comes from the file that links it to
// divisions. 25 for 6A and 24 for 6B add up to 49, each taken from whichever of the two columns is
// filled. The 9 of 6Z is not added, since that division is not staged.
TEST_F(LecteursGEP, HeadCountsOfAFormationsDivisionsAreAdded) {
  Lire(ColonnesDIV, {{"6A", "25", "0"}, {"6B", "24", "0"}}, &LecteursGEPStructure::LireX_DIV);
  Lire({{"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"MEFLLF", 'C', 40}}, {{"6EME", "X", "Sixième"}},
       &LecteursGEPStructure::LireX_MEF);
  const std::vector<TColonneGEP> colonnes = {
      {"DIVCOD", 'C', 8}, {"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"DAFEFPR", 'N', 4}, {"DAFEFCO", 'N', 4}};
  Lire(colonnes, {{"6A", "6EME", "X", "0", "25"}, {"6B", "6EME", "X", "24", "0"}, {"6Z", "6EME", "X", "9", "0"}},
       &LecteursGEPStructure::LireX_DAF);
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("6EME", "X"));
  EXPECT_EQ(WinMEFGEP::Unite().Tampon()->Effectif, 49);
}

// "ELSTTY" tells how to read the code in "ELSTCO": "D" for a division, "G" for a group. "MENHAG"
// holds the hours and "MOCOCO" the modality, which may be blank.
const std::vector<TColonneGEP> ColonnesMEN = {
    {"MENNUM", 'C', 5}, {"MATIMN", 'C', 6}, {"NUMIND", 'C', 10}, {"ELSTTY", 'C', 1},
    {"ELSTCO", 'C', 8}, {"MENHAG", 'N', 6}, {"MOCOCO", 'C', 2}};

// Of four records only A12 is staged. A40 names a group that is not staged, A13 a subject that is
// not staged, and B7 says neither division nor group. The duration of A12 follows the grid set
// here: 2.5 hours at two places an hour are five places, so 10 half places.
TEST_F(LecteursGEP, AServiceOnWhatIsNotStagedIsLeftOutAndItsNumberIsNoted) {
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  Lire(ColonnesTMT, {{"", "MATHS", "Maths", ""}}, &LecteursGEPEtablissement::LireX_TMT);
  Lire(ColonnesDIV, {{"6A", "25", "0"}}, &LecteursGEPStructure::LireX_DIV);
  Lire(ColonnesMEN,
       {{"A12", "MATHS", "", "D", "6A", "2.5", "CG"},
        {"A40", "MATHS", "", "G", "INCONNU", "1", "CG"},
        {"A13", "FRANC", "", "D", "6A", "1", ""},
        {"B7", "MATHS", "", " ", "6A", "1", ""}},
       &LecteursGEPStructure::LireX_MEN);
  EXPECT_EQ(WinServiceGEP::NombreDeServicesGEP(), 1u);
  ASSERT_TRUE(WinServiceGEP::AllerAuServiceGEPDeMatricule(principal_, "A12"));
  EXPECT_EQ(WinServiceGEP::Unite().Tampon()->DureeEnseignee, 10);
  EXPECT_FALSE(WinServiceGEP::Unite().Tampon()->TypeGroupe);
  // Numbers of services left out count too, but not those of an unstaged
  // subject.
  EXPECT_EQ(Infos().DernierNumeroServiceGEP, 99u);
  // Put back to 0, the last number shows the effect of a service that is left out: the A40 refused
  // above still raises it to 40.
  Infos().DernierNumeroServiceGEP = 0;
  Lire(ColonnesMEN, {{"A40", "MATHS", "", "G", "INCONNU", "1", ""}}, &LecteursGEPStructure::LireX_MEN);
  EXPECT_EQ(Infos().DernierNumeroServiceGEP, 40u);
  // The part after the first letter must be an integer: A40 gives 40, but AB1 leaves "B1". A
  // message is shown before the exception, so its answer has to be queued beforehand.
  reponses_.Repondre(mrOk);
  EXPECT_THROW(Lire(ColonnesMEN, {{"AB1", "MATHS", "", "D", "6A", "1", ""}}, &LecteursGEPStructure::LireX_MEN),
               EConvertError);
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
}

// The two services differ in their modality, blank for A12 and "CG" for A13. A blank is staged as
// modality 0, and this test makes sure that neither saving nor reading back treats that 0 as a
// broken link and drops the service.
TEST_F(LecteursGEP, AServiceWithoutModalityOutlivesTheBasesSaving) {
  Lire(ColonnesTMT, {{"", "MATHS", "Maths", ""}}, &LecteursGEPEtablissement::LireX_TMT);
  Lire(ColonnesDIV, {{"6A", "25", "0"}}, &LecteursGEPStructure::LireX_DIV);
  Lire(ColonnesMEN, {{"A12", "MATHS", "", "D", "6A", "2.5", ""}, {"A13", "MATHS", "", "D", "6A", "1", "CG"}},
       &LecteursGEPStructure::LireX_MEN);
  ASSERT_EQ(WinServiceGEP::NombreDeServicesGEP(), 2u);
  // Saved and read back, the service without modality is still there,
  // still without one; its check finds nothing to correct.
  ASSERT_TRUE(generateur::RelireBase(Chemin("relue.ZEM")));
  // Checked before the count, so that a service lost on the way shows up as a recorded loss and
  // not only as a smaller number.
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(WinServiceGEP::NombreDeServicesGEP(), 2u);
  ASSERT_TRUE(WinServiceGEP::AllerAuServiceGEPDeMatricule(principal_, "A12"));
  EXPECT_EQ(WinServiceGEP::Unite().Tampon()->ModaliteGEP, 0u);
  EXPECT_TRUE(WinServiceGEP::Unite().VerifierTable(false, false));
}

// The blank first record is passed over, the second sets the year and the third comes too late, as
// the year is then set. The end is the start plus 363 days, which makes 364 days with both ends
// counted, or 52 full weeks.
TEST_F(LecteursGEP, TheCalendarSetsOnlyAYearNeverSet) {
  const std::vector<TColonneGEP> colonnes = {{"SEMDEB", 'D', 8}};
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Puts the year in the state that the reader takes as never set; without this the reading below
  // would leave the dates alone.
  WinPreference::CommencerAnneeAujourdhui();
  Lire(colonnes, {{""}, {"20250901"}, {"20260907"}}, &LecteursGEPEtablissement::LireF_CAL);
  EXPECT_EQ(infos.DateDebutAnnee, EncodeDate(2025, 9, 1));
  EXPECT_EQ(infos.DateFinAnnee, EncodeDate(2025, 9, 1) + 363);
  EXPECT_TRUE(G::CalendrierLu());
  // A year edited by hand stays.
  infos.DateDebutAnnee = EncodeDate(2025, 9, 2);
  infos.DateFinAnnee = infos.DateDebutAnnee + 300;
  Lire(colonnes, {{"20260907"}}, &LecteursGEPEtablissement::LireF_CAL);
  EXPECT_EQ(infos.DateDebutAnnee, EncodeDate(2025, 9, 2));
}

// ---- Places, countries and regimes

TEST_F(LecteursGEP, PlacesAreNamedByTheirDepartmentAndAbroadMakesTheCountry) {
  // The first column tells what a record describes. "C" gives a town, named with its department
  // without the leading zero, so 033 becomes "(33)". "P" gives a country and also a place of the
  // same name. "D" gives a department, which becomes a place for 974 but not for 033, so "Gironde"
  // is not found.
  Lire({{"CDPNAT", 'C', 1}, {"CDPCOP", 'C', 3}, {"CDPDPT", 'C', 3}, {"CDPLIB", 'C', 30}},
       {{"C", "", "033", "Bordeaux"}, {"D", "", "974", "La Réunion"}, {"D", "", "033", "Gironde"},
        {"P", "216", "999", "Allemagne"}, {"C", "", "033", "Bordeaux"}},
       &LecteursGEPEleves::LireF_TCDP);
  EXPECT_TRUE(WinLieu::AllerAuLieuDeLibelle("Bordeaux (33)"));
  EXPECT_TRUE(WinLieu::AllerAuLieuDeLibelle("La Réunion"));
  EXPECT_FALSE(WinLieu::AllerAuLieuDeLibelle("Gironde"));
  EXPECT_TRUE(WinLieu::AllerAuLieuDeLibelle("Allemagne"));
  EXPECT_TRUE(WinPays::AllerAuPaysDeNom("Allemagne"));
  // Counted after the file and before the birth places, so the check at the end measures only what
  // LieuDeNaissance adds.
  const std::uint32_t lieux = WinLieu::NombreDeLieux();
  struct Cas {
    const char *Ville, *Departement, *Pays, *Lieu;
  };
  // None of these places was in the file, so each is created. Department 999 stands for abroad:
  // since country 127 was not read from the file, the town's name serves for both the place and
  // the country.
  for (const Cas& c : std::vector<Cas>{{"Paris", "075", "", "Paris (75)"},
                                       {"Saint-Denis", "974", "", "Saint-Denis (974)"},
                                       {"Rome", "999", "127", "Rome"}}) {
    const std::uint32_t l = LecteursGEPEleves::LieuDeNaissance(c.Ville, c.Departement, c.Pays);
    ASSERT_NE(l, 0u) << c.Ville;
    EXPECT_EQ(WinLieu::Unite().Vue()[l].Libelle, c.Lieu);
  }
  EXPECT_TRUE(WinPays::AllerAuPaysDeNom("Rome"));
  // Another department code names only a place already there.
  EXPECT_EQ(LecteursGEPEleves::LieuDeNaissance("Ailleurs", "500", ""), 0u);
  // Three more places, Paris, Saint-Denis and Rome. "Ailleurs" returned 0 and created nothing.
  EXPECT_EQ(WinLieu::NombreDeLieux(), lieux + 3);
}

// Only records marked "RG" describe regimes, so "Interne libre" under "XX" is ignored. A regime is
// recognised by its long label. "Externe" is already in the base and only receives the code EX,
// while its short label stays what it was instead of becoming "EXT".
TEST_F(LecteursGEP, ARegimeTakesItsCodeFromItsLongLabel) {
  const std::vector<TColonneGEP> colonnes = {
      {"TABNAT", 'C', 2}, {"TABCOD", 'C', 2}, {"TABLIC", 'C', 10}, {"TABLIL", 'C', 40}};
  // The base comes with regimes of its own, so the test compares with this count and not with a
  // fixed number.
  const std::uint32_t avant = WinRegime::NombreDeRegimes();
  Lire(colonnes, {{"RG", "D4", "DP 4J", "Demi-pension 4 jours"}, {"RG", "EX", "EXT", "Externe"},
                  {"XX", "IN", "INT", "Interne libre"}},
       &LecteursGEPEleves::LireF_TABN);
  // A new label makes a regime; a label the base has takes the code only.
  EXPECT_EQ(WinRegime::NombreDeRegimes(), avant + 1);
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeCodeGEP("D4"));
  EXPECT_EQ(WinRegime::Unite().Tampon()->LibelleLong, "Demi-pension 4 jours");
  EXPECT_EQ(WinRegime::Unite().Tampon()->LibelleCourt, "DP 4J");
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeCodeGEP("EX"));
  EXPECT_EQ(WinRegime::Unite().Tampon()->LibelleLong, "Externe");
  EXPECT_NE(WinRegime::Unite().Tampon()->LibelleCourt, "EXT");
  EXPECT_FALSE(WinRegime::AllerAuRegimeDeLibelleLong("Interne libre"));
  // The code moves to the regime that now has the label.
  Lire(colonnes, {{"RG", "D4", "DP4", "Demi-pension"}}, &LecteursGEPEleves::LireF_TABN);
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeCodeGEP("D4"));
  EXPECT_EQ(WinRegime::Unite().Tampon()->LibelleLong, "Demi-pension");
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeLibelleLong("Demi-pension 4 jours"));
  // A code belongs to one regime at a time. When D4 goes to "Demi-pension", the regime that had it
  // stays in the base with a blank code.
  EXPECT_EQ(WinRegime::Unite().Tampon()->CodeGEP, "");
}

// Guardians are matched by name and first name, not by their place in the record. Both are called
// DUPONT here, so the first name alone tells them apart. Going by place would give Jean's row the
// address of Marie at the second reading. The record numbered "x" makes no pair, since its number
// is not an integer.
TEST_F(LecteursGEP, GuardiansGivenInTheOtherOrderKeepEachItsOwnAddress) {
  const std::vector<TColonneGEP> colonnes = {
      {"ERENO", 'C', 6},    {"ERENOM", 'C', 20},  {"EREPRE", 'C', 25}, {"EREADR", 'C', 25},
      {"EREANOM", 'C', 20}, {"EREAPRE", 'C', 25}, {"EREAADR", 'C', 25}, {"ERENP1", 'C', 40},
      {"EREPP1", 'C', 20}};
  Lire(colonnes,
       {{"7", "DUPONT", "Jean", "1 rue A", "DUPONT", "Marie", "2 rue B", "DUPONT Jean", "0102030405"},
        {"x", "DURAND", "Luc", "", "", "", "", "", ""}},
       &LecteursGEPEleves::LireF_ERE);
  const std::uint32_t responsables = WinResponsableGEP::NombreDeResponsablesGEP();
  // Read again, the guardians swapped and the father moved.
  Lire(colonnes, {{"7", "DUPONT", "Marie", "2 rue B", "DUPONT", "Jean", "9 rue C", "", ""}},
       &LecteursGEPEleves::LireF_ERE);
  // The same number of guardians shows that the swap was recognised and that the new address
  // updated Jean instead of adding a second one.
  EXPECT_EQ(WinResponsableGEP::NombreDeResponsablesGEP(), responsables);
  EXPECT_EQ(WinResponsablesEleveGEP::NombreDeResponsablesElevesGEP(), 1u);
  ASSERT_TRUE(WinResponsablesEleveGEP::AllerAuResponsablesEleveGEPDeNumeroEREGEP(7));
  // A copy, not a reference: the table's buffer changes with the next lookup or reading, while the
  // numbers in this pair are needed further down.
  const TResponsablesEleveGEP paire = *WinResponsablesEleveGEP::Unite().Tampon();
  const auto& r = WinResponsableGEP::Unite().Vue();
  EXPECT_EQ(r[paire.ResponsableGEP1].Prenoms, "Marie");
  EXPECT_EQ(r[paire.ResponsableGEP1].Adresse1, "2 rue B");
  EXPECT_EQ(r[paire.ResponsableGEP2].Prenoms, "Jean");
  EXPECT_EQ(r[paire.ResponsableGEP2].Adresse1, "9 rue C");
  // A guardian the pair no longer names keeps its own address (a brother's
  // pair may still name it).
  const std::uint32_t marie = paire.ResponsableGEP1;
  // Jean moves from second to first place and Sophie is new. The reader has to settle both
  // guardians before writing the pair, as Jean's old place is the one Sophie takes.
  Lire(colonnes, {{"7", "DUPONT", "Jean", "9 rue C", "MARTIN", "Sophie", "5 rue D", "", ""}},
       &LecteursGEPEleves::LireF_ERE);
  ASSERT_TRUE(WinResponsablesEleveGEP::AllerAuResponsablesEleveGEPDeNumeroEREGEP(7));
  const TResponsablesEleveGEP apres = *WinResponsablesEleveGEP::Unite().Tampon();
  const auto& r2 = WinResponsableGEP::Unite().Vue();
  // The new second guardian is in the pair, though the father, now first,
  // was its second.
  ASSERT_TRUE(WinResponsableGEP::ExisteResponsableGEP(apres.ResponsableGEP2));
  EXPECT_EQ(r2[apres.ResponsableGEP1].Prenoms, "Jean");
  EXPECT_EQ(r2[apres.ResponsableGEP2].Prenoms, "Sophie");
  // Marie has left the pair but her row is still there with its address; Sophie was given a row of
  // her own and did not take over Marie's.
  EXPECT_EQ(r2[marie].Adresse1, "2 rue B");
}

// ---- The teachers' administrative data

class DonneesProfesseurs : public LecteursGEP {
 protected:
  void SetUp() override {
    LecteursGEP::SetUp();
    // The readers of administrative data write to these work stocks and not to the base's tables,
    // so the stocks must exist before any of them runs. P1 and P2 are staged next, as those
    // readers keep only data of known teachers.
    GEPStruc::CreerStocksTravailGEP();
    Lire({{"NUMIND", 'C', 10}, {"AINOMU", 'C', 30}}, {{"P1", "MARTIN"}, {"P2", "DURAND"}},
         &LecteursGEPProfesseurs::LireX_IND);
  }
  void TearDown() override {
    // The stocks are released first and the base afterwards, in the reverse order of SetUp.
    GEPStruc::DetruireStocksTravailGEP();
    LecteursGEP::TearDown();
  }
  // Gives the first record of a work stock, or null if it is empty, and its number of records on
  // request. The handle is also the address of the current record, so it can be cast once
  // Xi::Premier has loaded that record. The cast is not checked: R must be the record type of that
  // stock. The pointer shows another record as soon as the stock moves.
  template <class R>
  static const R* Premier(GEPStruc::TStockGEP s, std::uint32_t* nombre = nullptr) {
    void* h = GEPStruc::StockGEP(s);
    if (nombre) *nombre = Xi::NombreArticles(h);
    return Xi::Premier(h, 1) ? static_cast<const R*>(h) : nullptr;
  }
  // "SAFNUM" ties a teacher to a support read by LireF_OCC, which is why the tests read the
  // supports before the teachers.
  static std::vector<TColonneGEP> ColonnesWIND() {
    return {{"NUMIND", 'C', 10}, {"NUMAGT", 'C', 8}, {"SAFNUM", 'C', 6}, {"DISCCO", 'C', 8},
            {"AIADCP", 'C', 5}, {"AINADD", 'D', 8}};
  }
};

// The same two steps of agent 501 are read in both orders. The date decides and not the position
// in the file: step 5 of September 2023 wins over step 4 of September 2020 either way, and a
// single record is kept for the agent.
TEST_F(DonneesProfesseurs, TheLatestStepOfAnAgentIsKeptWhateverTheOrder) {
  const std::vector<TColonneGEP> colonnes = {{"NUMAGT", 'C', 8}, {"ECHENR", 'C', 2}, {"ECAIDD", 'D', 8}};
  for (const auto& lignes : std::vector<std::vector<std::vector<std::string>>>{
           {{"501", "4", "20200901"}, {"501", "5", "20230901"}},
           {{"501", "5", "20230901"}, {"501", "4", "20200901"}}}) {
    // New stocks for each order; otherwise step 5 would still be there from the first order and
    // the second would prove nothing.
    GEPStruc::CreerStocksTravailGEP();
    Lire(colonnes, lignes, &LecteursGEPProfesseurs::LireF_ECH);
    std::uint32_t n = 0;
    const GEPStruc::TEchelonGEP* e = Premier<GEPStruc::TEchelonGEP>(GEPStruc::TStockGEP::Echelons, &n);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(e->Echelon, 5);
    EXPECT_EQ(e->DateEchelon, EncodeDate(2023, 9, 1));
  }
}

TEST_F(DonneesProfesseurs, ATeacherNotStagedGetsNoDetailsAndASupportWithoutNatureStillGivesItsQuotity) {
  Lire({{"SAFNUM", 'C', 6}, {"OCCTYP", 'C', 10}, {"OCCQS", 'N', 6}, {"OCCDF", 'D', 8}},
       {{"77", "Principal", "18.5", "20240901"}}, &LecteursGEPProfesseurs::LireF_OCC);
  Lire(ColonnesWIND(), {{"P9", "", "", "", "", ""}, {"P1", "", "77", "L1300", "33000", "19800115"}},
       &LecteursGEPProfesseurs::LireF_WIND);
  std::uint32_t n = 0;
  const GEPStruc::TDetailsProfesseurGEP* d = Premier<GEPStruc::TDetailsProfesseurGEP>(GEPStruc::TStockGEP::DetailsProfesseur, &n);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(n, 1u);
  // The details refer to a teacher by its number in the staging table, not by "NUMIND", so P1 is
  // looked up to get the number to compare with.
  ASSERT_TRUE(WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(principal_, "P1"));
  EXPECT_EQ(d->ProfesseurGEP, WinProfesseurGEP::Unite().NumeroCourant());
  EXPECT_EQ(d->QuotiteMinutes, 1110);
  EXPECT_EQ(d->GenreSupport, 0);
  EXPECT_EQ(d->NatureSupport, 0u);
  EXPECT_EQ(d->CodeDiscipline, "L1300");
  EXPECT_EQ(d->CodePostal, "33000");
  EXPECT_EQ(d->DateNaissance, EncodeDate(1980, 1, 15));
  EXPECT_TRUE(WinDisciplineGEP::AllerALaDisciplineGEPDeNom("L1300"));
}

// A support the supports' file does not give: the teacher's quotity is the
// base's weekly service of a teacher; no support number: none.
TEST_F(DonneesProfesseurs, ATeacherOfAnUnknownSupportTakesTheBasesWeeklyService) {
  struct Cas {
    const char* support;
    std::int32_t serviceDeLaBase;
    std::int32_t quotite;
  };
  // The file knows support 77 only. For 78 the quotity follows the base, 1080 and then 1260
  // minutes, and never the 1110 of support 77. A blank support gives 0 even though the base says
  // 1260.
  for (const Cas& c : {Cas{"78", 1080, 1080}, Cas{"78", 1260, 1260}, Cas{"", 1260, 0}}) {
    GEPStruc::CreerStocksTravailGEP();
    Infos().ServiceProfesseurParDefaut = c.serviceDeLaBase;
    Lire({{"SAFNUM", 'C', 6}, {"OCCTYP", 'C', 10}, {"OCCQS", 'N', 6}, {"OCCDF", 'D', 8}},
         {{"77", "Principal", "18.5", "20240901"}}, &LecteursGEPProfesseurs::LireF_OCC);
    Lire(ColonnesWIND(), {{"P1", "", c.support, "L1300", "", ""}}, &LecteursGEPProfesseurs::LireF_WIND);
    const GEPStruc::TDetailsProfesseurGEP* d =
        Premier<GEPStruc::TDetailsProfesseurGEP>(GEPStruc::TStockGEP::DetailsProfesseur);
    ASSERT_NE(d, nullptr) << c.serviceDeLaBase;
    EXPECT_EQ(d->QuotiteMinutes, c.quotite) << c.support << " " << c.serviceDeLaBase;
  }
}

// Labels are stored in capitals without accents, so the lookup has to use "AIDE ELEVE" for the
// "Aide élève" of the file.
TEST_F(DonneesProfesseurs, AHEHoursOfATeacherGoToTheAHEOfTheirCode) {
  Lire({{"VSERCO", 'C', 4}, {"VSERLC", 'C', 10}, {"VSERLL", 'C', 40}, {"VSETYP", 'C', 1}},
       {{"AE01", "Aide élève", "Aide aux élèves", ""}}, &LecteursGEPProfesseurs::LireF_TSA);
  ASSERT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("AE01", "AIDE ELEVE"));
  EXPECT_EQ(WinAHE::Unite().Tampon()->LibelleLong, "AIDE AUX ELEVES");
  EXPECT_EQ(WinAHE::Unite().Tampon()->Genre, 1);
  EXPECT_TRUE(WinAHE::Unite().Tampon()->DepuisGEP);
  const std::uint32_t ahe = WinAHE::Unite().NumeroCourant();
  // One record out of four is kept: 1.5 hours, or 90 minutes, for P1. The others name an unknown
  // code, AE0, a teacher that is not staged, P9, or no hours at all.
  Lire({{"NUMIND", 'C', 10}, {"VSERCO", 'C', 4}, {"VSDNBU", 'N', 6}},
       {{"P1", "AE01", "1.5"}, {"P2", "AE0", "2"}, {"P9", "AE01", "2"}, {"P2", "AE01", "0"}},
       &LecteursGEPProfesseurs::LireF_WVSD);
  std::uint32_t n = 0;
  const GEPStruc::THeuresAHEProfesseurGEP* h = Premier<GEPStruc::THeuresAHEProfesseurGEP>(GEPStruc::TStockGEP::HeuresAHEProfesseur, &n);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(h->AHE, ahe);
  EXPECT_EQ(h->DureeMinutes, 90);
}

TEST_F(DonneesProfesseurs, AGradeOrAnAgentThatIsNoIntegerStopsTheReading) {
  // A default answer, because each of the two failing readings shows its own message.
  reponses_.ReponseParDefaut(mrOk);
  EXPECT_THROW(Lire({{"GRADLC", 'C', 25}, {"GRADCO", 'C', 4}}, {{"Certifié", "12a"}}, &LecteursGEPProfesseurs::LireF_TGR),
               EConvertError);
  EXPECT_THROW(Lire({{"NUMAGT", 'C', 8}, {"ECHENR", 'C', 2}, {"ECAIDD", 'D', 8}}, {{"x1", "4", "20200901"}},
                    &LecteursGEPProfesseurs::LireF_ECH),
               EConvertError);
  // A blank grade is left out; a grade read is created in the base once.
  Lire({{"GRADLC", 'C', 25}, {"GRADCO", 'C', 4}}, {{"Agrégé", ""}, {"Hors classe", "0040"}, {"Hors classe", "41"}},
       &LecteursGEPProfesseurs::LireF_TGR);
  std::uint32_t n = 0;
  Premier<GEPStruc::TGradeGEP>(GEPStruc::TStockGEP::Grades, &n);
  // 0040 and 41 are two grade codes, so two records, though both have the label "Hors classe". The
  // refused 12a left nothing behind and the blank code was skipped.
  EXPECT_EQ(n, 2u);
  EXPECT_TRUE(WinGrade::AllerAuGradeDeLibelle("Hors classe"));
  EXPECT_FALSE(WinGrade::AllerAuGradeDeLibelle("Agrégé"));
}

// ---- Students and their groups

const std::vector<TColonneGEP> ColonnesELE = {
    {"ELENOET", 'C', 11}, {"ELENOM", 'C', 25},    {"ELEPRE", 'C', 25}, {"ELENONAT", 'C', 11},
    {"ELEDATNAIS", 'D', 8}, {"ELEDSE", 'D', 8}};

// The staged students, "number|name|first names", sorted.
std::vector<std::string> ElevesStages() {
  std::vector<std::string> v;
  WinEleveGEP::ParcourirElevesGEP(0, [&] {
    const TEleveGEP& e = *WinEleveGEP::Unite().Tampon();
    v.push_back(e.NumeroDansEtablissement.str() + "|" + e.Nom.str() + "|" + e.Prenom.str());
    return false;
  });
  std::sort(v.begin(), v.end());
  return v;
}

// A student is looked for among those already staged, and how loosely depends on whether they come
// from the same file. Jean Marc and Jean Paul PETIT share name, birth date and first first name:
// within one file they stay two, but read in the next file without national numbers the second is
// taken for the first and replaces its values. Different national numbers keep them apart in both
// situations.
TEST_F(LecteursGEP, AStudentIsRecognisedOnceAndTwinsStayTwo) {
  using TLignes = std::vector<std::vector<std::string>>;
  struct Cas {
    const char* Quoi;
    std::vector<TLignes> Lectures;  // one file each
    std::vector<std::string> Stages;
  };
  const std::vector<Cas> cas = {
      {"read with and without its national number",
       {{{"101", "MARTIN", "Léa", "1234567890A", "20120304", ""}, {"101", "MARTIN", "Léa", "", "20120304", ""}}},
       {"101|MARTIN|Léa"}},
      {"its number in the establishment, two of name, first name and date",
       {{{"101", "MARTIN", "Léa", "", "20120304", ""}}, {{"101", "MARTIN", "Lea", "", "20120305", ""}}},
       {"101|MARTIN|Lea"}},
      {"its first first name alone, in capitals",
       {{{"102", "DURAND", "Jean Marc", "", "20110101", ""}}, {{"202", "DURAND", "JEAN", "", "20110101", ""}}},
       {"202|DURAND|JEAN"}},
      {"twins in one file, each with its national number",
       {{{"103", "PETIT", "Jean Marc", "111111111AA", "20100505", ""},
         {"104", "PETIT", "Jean Paul", "222222222BB", "20100505", ""}}},
       {"103|PETIT|Jean Marc", "104|PETIT|Jean Paul"}},
      {"twins in one file, without national numbers",
       {{{"103", "PETIT", "Jean Marc", "", "20100505", ""}, {"104", "PETIT", "Jean Paul", "", "20100505", ""}}},
       {"103|PETIT|Jean Marc", "104|PETIT|Jean Paul"}},
      {"a twin staged before, the other read with another national number",
       {{{"103", "PETIT", "Jean Marc", "111111111AA", "20100505", ""}},
        {{"104", "PETIT", "Jean Paul", "222222222BB", "20100505", ""}}},
       {"103|PETIT|Jean Marc", "104|PETIT|Jean Paul"}},
      {"a twin staged before, the other read in the next file without number",
       {{{"103", "PETIT", "Jean Marc", "", "20100505", ""}}, {{"104", "PETIT", "Jean Paul", "", "20100505", ""}}},
       {"104|PETIT|Jean Paul"}},
      {"left, without birth date, without name",
       {{{"105", "PARTI", "Paul", "", "20100101", "20240901"}, {"106", "SANSDATE", "Luc", "", "", ""},
         {"107", "", "Zoé", "", "20100101", ""}, {"", "SANSNUMERO", "Zoé", "", "20100101", ""}}},
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // Each case starts with no staged student, as several of them use the same numbers and names.
    WinEleveGEP::SupprimerTousLesElevesGEP();
    // One call of Lire per file, since each call begins a new reading. Joining the files of a case
    // into one would change the outcome for the twins.
    for (const TLignes& l : c.Lectures) Lire(ColonnesELE, l, &LecteursGEPEleves::LireF_ELE);
    EXPECT_EQ(ElevesStages(), c.Stages);
  }
}

// Everything a student's record can name is staged first: subjects, divisions, formation, regime,
// country and guardians. Of the three students read next, 101 names mostly staged things, 102
// mostly unknown ones, and 103 gives its division in lower case.
TEST_F(LecteursGEP, AStudentTakesWhatItsRecordNamesAndItsOptionsInRank) {
  Lire(ColonnesTMT, {{"", "MATHS", "Maths", ""}, {"", "LATIN", "Latin", ""}}, &LecteursGEPEtablissement::LireX_TMT);
  // Both " 6B" and "6B" are staged on purpose, so the checks can tell an exact match from one that
  // ignores the blank.
  Lire(ColonnesDIV, {{" 6B", "20", "0"}, {"6B", "20", "0"}, {"5C", "20", "0"}}, &LecteursGEPStructure::LireX_DIV);
  Lire({{"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}}, {{"6EME", "X"}}, &LecteursGEPStructure::LireX_MEF);
  Lire({{"TABNAT", 'C', 2}, {"TABCOD", 'C', 2}, {"TABLIC", 'C', 10}, {"TABLIL", 'C', 40}},
       {{"RG", "D4", "DP 4J", "Demi-pension 4 jours"}}, &LecteursGEPEleves::LireF_TABN);
  Lire({{"CDPNAT", 'C', 1}, {"CDPCOP", 'C', 3}, {"CDPDPT", 'C', 3}, {"CDPLIB", 'C', 30}},
       {{"P", "100", "", "France"}}, &LecteursGEPEleves::LireF_TCDP);
  Lire({{"ERENO", 'C', 6}, {"ERENOM", 'C', 20}, {"EREPRE", 'C', 25}, {"EREANOM", 'C', 20}, {"EREAPRE", 'C', 25}},
       {{"7", "MOREAU", "Paul", "MOREAU", "Anne"}}, &LecteursGEPEleves::LireF_ERE);
  ASSERT_TRUE(WinResponsablesEleveGEP::AllerAuResponsablesEleveGEPDeNumeroEREGEP(7));
  const TResponsablesEleveGEP paire = *WinResponsablesEleveGEP::Unite().Tampon();
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("Mme"));
  const std::uint32_t madame = WinCivilite::Unite().NumeroCourant();

  const std::vector<TColonneGEP> colonnes = {
      {"ELENOET", 'C', 11}, {"ELENOM", 'C', 25},  {"ELEPRE", 'C', 25},   {"ELEDATNAIS", 'D', 8},
      {"ELESEXE", 'C', 1},  {"ELELNAIS", 'C', 30}, {"ELEDEPNAIS", 'C', 3}, {"ELECNAIS", 'C', 3},
      {"ELENAT", 'C', 3},   {"ELEDOUBL", 'C', 1},  {"DIVCOD", 'C', 8},     {"MEFLCF", 'C', 6},
      {"MEFLCM", 'C', 5},   {"ELEREG", 'C', 2},    {"ERENO", 'C', 6},      {"ELELI", 'C', 1},
      {"ELEALI", 'C', 1},   {"ELEOPT1", 'C', 6},   {"ELEOPT2", 'C', 6},    {"ELEOPT3", 'C', 6},
      {"ELEOPT4", 'C', 6}};
  Lire(colonnes,
       {{"101", "MOREAU", "Léa", "20120304", "F", "Paris", "075", "", "100", "O", " 6B", "6EME", "X", "D4", "7", "9",
         "2", "LATIN", "ZZZ", "MATHS", ""},
        {"102", "ROUX", "Tom", "20120405", "M", "", "", "", "999", "N", "INCONNUE", "6EME", "Y", "ZZ", "8", "", "",
         "", "MATHS", "", ""},
        {"103", "BLANC", "Ana", "20120506", "F", "", "", "", "", "N", "5c", "", "", "", "", "", "", "", "", "", ""}},
       &LecteursGEPEleves::LireF_ELE);
  // The view is held by reference and indexed by a student's number, so after a later reading
  // v[lea] shows the updated record, while e below is a copy of the first state.
  const auto& v = WinEleveGEP::Unite().Vue();
  ASSERT_TRUE(WinEleveGEP::AllerAuEleveGEPDeNumeroDansEtablissement("101"));
  const std::uint32_t lea = WinEleveGEP::Unite().NumeroCourant();
  const TEleveGEP e = v[lea];
  EXPECT_TRUE(e.Sexe);
  EXPECT_TRUE(e.Redoublant);
  EXPECT_EQ(WinLieu::Unite().Vue()[e.Lieu].Libelle, "Paris (75)");
  ASSERT_TRUE(WinPays::AllerAuPaysDeNom("France"));
  EXPECT_EQ(e.Nationalite, WinPays::Unite().NumeroCourant());
  // Its leading blank kept, the code names the division that has it.
  EXPECT_EQ(D::Unite().Vue()[e.DivisionGEP].Nom, " 6B");
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("6EME", "X"));
  EXPECT_EQ(e.MEFGEP, WinMEFGEP::Unite().NumeroCourant());
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeCodeGEP("D4"));
  EXPECT_EQ(e.Regime, WinRegime::Unite().NumeroCourant());
  EXPECT_EQ(e.ResponsablesEleveGEP, WinResponsablesEleveGEP::Unite().NumeroCourant());
  // "9" is no civility the column names: the default one; "2" is "Mme".
  EXPECT_EQ(WinResponsableGEP::Unite().Vue()[paire.ResponsableGEP1].Civilite, WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_EQ(WinResponsableGEP::Unite().Vue()[paire.ResponsableGEP2].Civilite, madame);
  // Lists a student's options as rank and code. The walk moves the subjects' table along with the
  // links, so its buffer holds the subject of the current link.
  const auto options = [](std::uint32_t eleve) {
    std::vector<std::string> o;
    WinRelationMatiereEleveGEP::ParcourirMatieresGEPDEleveGEP(eleve, [&] {
      o.push_back(std::to_string(WinRelationMatiereEleveGEP::Unite().Tampon()->Rang) + " " +
                  WinMatiereGEP::Unite().Tampon()->Code.str());
      return false;
    });
    return o;
  };
  // A subject not staged loses only its rank.
  EXPECT_EQ(options(lea), (std::vector<std::string>{"1 LATIN", "3 MATHS"}));
  // What is not staged is none, the regime the default one; the options stop
  // at the first blank.
  ASSERT_TRUE(WinEleveGEP::AllerAuEleveGEPDeNumeroDansEtablissement("102"));
  const TEleveGEP tom = *WinEleveGEP::Unite().Tampon();
  EXPECT_EQ(tom.DivisionGEP, 0u);
  EXPECT_EQ(tom.MEFGEP, 0u);
  EXPECT_EQ(tom.Nationalite, 0u);
  EXPECT_EQ(tom.Lieu, 0u);
  EXPECT_EQ(tom.ResponsablesEleveGEP, 0u);
  EXPECT_EQ(tom.Regime, WinRegime::NumeroRegimeParDefaut());
  // The first option of 102 is blank, so MATHS in the second column is not reached, although that
  // subject is staged.
  EXPECT_TRUE(options(WinEleveGEP::Unite().NumeroCourant()).empty());
  // A division named in other case.
  ASSERT_TRUE(WinEleveGEP::AllerAuEleveGEPDeNumeroDansEtablissement("103"));
  EXPECT_EQ(D::Unite().Vue()[WinEleveGEP::Unite().Tampon()->DivisionGEP].Nom, "5C");

  // Read again: the student updated, its options those of the new record.
  Lire(colonnes,
       {{"101", "MOREAU", "Léa", "20120304", "F", "", "", "", "", "N", "6B", "", "", "", "", "", "", "MATHS", "", "",
         ""}},
       &LecteursGEPEleves::LireF_ELE);
  EXPECT_EQ(WinEleveGEP::NombreDElevesGEP(), 3u);
  // The options are replaced and not added to: LATIN is gone, and MATHS goes from rank 3 to rank
  // 1.
  EXPECT_EQ(options(lea), (std::vector<std::string>{"1 MATHS"}));
  EXPECT_EQ(D::Unite().Vue()[v[lea].DivisionGEP].Nom, "6B");
  EXPECT_FALSE(v[lea].Redoublant);
  // Blank columns clear the earlier links to guardians and formation; they do not mean
  // "unchanged".
  EXPECT_EQ(v[lea].ResponsablesEleveGEP, 0u);
  EXPECT_EQ(v[lea].MEFGEP, 0u);
  // Into a base built from STS-Web the students' codes lose their leading
  // blanks.
  ASSERT_TRUE(E::AllerALEtablissement(principal_));
  ASSERT_TRUE(E::ModifierOrigineConstructionEtablissementCourant(E::OrigineSTS));
  // The STS-Web origin alone is not enough. With the same record, operation 4 keeps the blank and
  // finds " 6B", while operation 32 drops it and finds "6B".
  for (const std::uint8_t operation : {std::uint8_t(4), std::uint8_t(32)}) {
    operation_ = operation;
    Lire(colonnes,
         {{"101", "MOREAU", "Léa", "20120304", "F", "", "", "", "", "N", " 6B", "", "", "", "", "", "", "", "", "",
           ""}},
         &LecteursGEPEleves::LireF_ELE);
    EXPECT_EQ(D::Unite().Vue()[v[lea].DivisionGEP].Nom, operation == 32 ? "6B" : " 6B");
  }
  // A civility that is no integer stops the reading.
  reponses_.Repondre(mrOk);
  EXPECT_THROW(Lire(colonnes,
                    {{"101", "MOREAU", "Léa", "20120304", "F", "", "", "", "", "N", "", "", "", "", "7", "x", "",
                      "", "", "", ""}},
                    &LecteursGEPEleves::LireF_ELE),
               EConvertError);
}

// Seven records give two links. The repeated one counts once; student 999 and group AUTRE are not
// staged; a blank or zero student number is passed over.
TEST_F(LecteursGEP, AGroupLinkNeedsItsStagedStudentAndGroup) {
  Lire(ColonnesGRO, {{"LV2", "12"}, {"LATIN", "5"}}, &LecteursGEPStructure::LireX_GRO);
  Lire(ColonnesELE, {{"101", "MARTIN", "Léa", "", "20120304", ""}, {"102", "ROUX", "Tom", "", "20120405", ""}},
       &LecteursGEPEleves::LireF_ELE);
  const std::vector<TColonneGEP> colonnes = {{"ELENOET", 'C', 11}, {"GROCOD", 'C', 16}};
  Lire(colonnes, {{"101", "LV2"}, {"101", "LV2"}, {"999", "LV2"}, {"101", "AUTRE"}, {"", "LV2"}, {"0", "LV2"},
                  {"102", "LATIN"}},
       &LecteursGEPEleves::LireF_EAG);
  const auto liens = [] {
    std::vector<std::string> l;
    WinRelationGroupeEleveGEP::ParcourirRelationsGroupeEleveGEP(0, [&] {
      const TRelationGroupeEleveGEP& r = *WinRelationGroupeEleveGEP::Unite().Tampon();
      l.push_back(WinEleveGEP::Unite().Vue()[r.EleveGEP].NumeroDansEtablissement.str() + " " +
                  WinGroupeGEP::Unite().Vue()[r.GroupeGEP].Nom.str());
      return false;
    });
    std::sort(l.begin(), l.end());
    return l;
  };
  EXPECT_EQ(liens(), (std::vector<std::string>{"101 LV2", "102 LATIN"}));
  // New students: one the base already has keeps its own groups.
  std::vector<std::uint32_t> numeros;
  // The numbers are gathered first and the links removed afterwards, so the table does not change
  // during the walk.
  WinRelationGroupeEleveGEP::ParcourirRelationsGroupeEleveGEP(0, [&] {
    numeros.push_back(WinRelationGroupeEleveGEP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : numeros) ASSERT_TRUE(WinRelationGroupeEleveGEP::SupprimerRelationGroupeEleveGEP(n, false));
  // A reference to the students' own buffer: the fields are filled in place and
  // InsererEleveCourant then inserts what the buffer holds. This student goes into the base and
  // not into the staging table.
  TEleve& el = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(el);
  el.Nom = "ROUX";
  el.Prenom = "Tom";
  el.Date = EncodeDate(2012, 4, 5);
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  // Under operation 16, staged student 102 is recognised as the ROUX Tom just inserted, by name,
  // first name and birth date, so his link to LATIN is not made. MARTIN is not in the base and
  // gets hers.
  operation_ = 16;
  Lire(colonnes, {{"101", "LV2"}, {"102", "LATIN"}}, &LecteursGEPEleves::LireF_EAG);
  EXPECT_EQ(liens(), (std::vector<std::string>{"101 LV2"}));
  // The student number below contains the letter O, so it is not an integer and stops the reading,
  // whereas the unknown but valid 999 was only skipped.
  reponses_.Repondre(mrOk);
  EXPECT_THROW(Lire(colonnes, {{"1O1", "LV2"}}, &LecteursGEPEleves::LireF_EAG), EConvertError);
}

// ---- The driver over a folder

class LectureGEP : public LecteursGEP {
 protected:
  // The folder handed to the catalogue. Files written under "gep/" land in it, and a name without
  // that prefix lands in its parent.
  std::string Dossier() const { return dossier_.chemin().string() + "/gep"; }
};

TEST_F(LectureGEP, AReadingThatFailsGivesTheBaseBackAsItWasBeforeTheEmptying) {
  Ecrire("gep/F_UAA.DBF", {{"UAARNE", 'C', 8}, {"UAADNC", 'C', 30}}, {{"0330002B", "Collège lu"}});
  Ecrire("gep/X_TMT.DBF", ColonnesTMT, {{"", "MATHS", "Maths", ""}});
  Ecrire("gep/X_DIV.DBF", ColonnesDIV, {{"6A", "25", "0"}});
  Ecrire("gep/X_IND.DBF", {{"NUMIND", 'C', 10}}, {{"7"}});
  Ecrire("gep/X_GRO.DBF", ColonnesGRO, {{"LV2", "12"}});
  // The second service fails on its number, "X" not being an integer. The failure comes late,
  // after other files and the good service A1 have been read, so there is something to undo.
  Ecrire("gep/X_MEN.DBF", ColonnesMEN, {{"A1", "MATHS", "", "D", "6A", "1", ""}, {"AX", "MATHS", "", "D", "6A", "1", ""}});
  // With one establishment the new base empties every staging table first;
  // with two it empties none, and only what the readers did is undone.
  for (const bool deux : {false, true}) {
    SCOPED_TRACE(deux ? "two establishments" : "one establishment");
    // Called by hand to give each case a new base. The pairs stay balanced, because gtest calls
    // SetUp before the body and TearDown after it. The files were written before the loop and
    // serve both cases.
    TearDown();
    SetUp();
    // A subject staged before the reading serves as witness: it must come back after the new base
    // has emptied the tables.
    Lire(ColonnesTMT, {{"", "ANCIEN", "Ancien", ""}}, &LecteursGEPEtablissement::LireX_TMT);
    if (deux) {
      ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0750001A"));
      ASSERT_TRUE(E::CreerEtablissement(1));
      ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0750002B"));
      // Creating the second establishment may leave it current, so the main one is chosen again
      // before its name is changed.
      ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    }
    ASSERT_TRUE(E::ModifierNomEtablissementCourant("Avant"));
    // A format chosen to differ from the one the reading finds, so that giving it back can be
    // seen.
    Infos().FormatGEP = 3;
    const std::vector<std::string> avant = Matieres();
    ASSERT_EQ(avant.size(), 1u);
    ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
    reponses_.Repondre(mrOk);
    // The conversion error does not leave the driver: it shows a message, returns false and
    // records that the reading was abandoned.
    EXPECT_FALSE(G::LireFichiersGEP());
    EXPECT_TRUE(G::AbandonLectureGEP());
    EXPECT_EQ(Matieres(), avant);
    EXPECT_EQ(D::NombreDeDivisionsGEP(), 0u);
    EXPECT_EQ(WinGroupeGEP::NombreDeGroupesGEP(), 0u);
    EXPECT_EQ(WinServiceGEP::NombreDeServicesGEP(), 0u);
    EXPECT_EQ(WinProfesseurGEP::NombreDeProfesseursGEP(), 0u);
    EXPECT_EQ(E::NomEtablissement(principal_), "Avant");
    EXPECT_EQ(Infos().FormatGEP, 3);
    EXPECT_EQ(Infos().DernierNumeroServiceGEP, 99u);
    const auto messages = reponses_.MessagesAffiches();
    // Two establishments bring one message more. The last message is the one about the failure in
    // both cases, which is why only that one is searched for the file's name.
    ASSERT_EQ(messages.size(), deux ? 2u : 1u);
    EXPECT_NE(messages.back().Texte.find("X_MEN.DBF"), std::string::npos);
    // The snapshot used to restore the base must be gone, or the base would stay in the middle of
    // an undoable operation.
    EXPECT_FALSE(NetBase::Courante()->AInstantane());
  }
}

// Two runs over one folder, first as a teachers' update and then as a new base. The first must
// leave the subject "ANCIEN" alone; the second must follow the links between files without reading
// any of them twice.
TEST_F(LectureGEP, EachFileIsReadOnceAndAnUnchosenDataSetNotAtAll) {
  Ecrire("gep/X_DIV.DBF", ColonnesDIV, {{"6A", "25", "0"}});
  Ecrire("gep/X_MEF.DBF", {{"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}}, {{"6EME", "X"}});
  Ecrire("gep/X_DAF.DBF", {{"DIVCOD", 'C', 8}, {"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"DAFEFPR", 'N', 4}},
         {{"6A", "6EME", "X", "25"}});
  Ecrire("X_SAL.DBF", {{"SALCOD", 'C', 15}}, {{"S101"}});  // in the parent folder
  Ecrire("gep/X_GRO.DBF", ColonnesGRO, {{"LV2", "12"}});
  operation_ = 8;
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  Lire(ColonnesTMT, {{"", "ANCIEN", "Ancien", ""}}, &LecteursGEPEtablissement::LireX_TMT);
  EXPECT_TRUE(G::LireFichiersGEP());
  EXPECT_EQ(Matieres().size(), 1u);  // the teachers' update empties nothing
  // The format of the folder chosen, where no "X_TIH.DBF" is.
  EXPECT_EQ(Infos().FormatGEP, 2);
  operation_ = 4;
  // The catalogue is built again because operation_ has changed, and before the choice below,
  // which is made on the new entries.
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  // Unticks the groups by hand. X_GRO.DBF is in the folder all the same, so if it is not read,
  // that comes from this choice.
  G::EntreeCatalogue(G::ChercherEntree("Groupes"))->Present = false;
  ASSERT_TRUE(G::LireFichiersGEP());
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("6EME", "X"));
  // Head counts of linked divisions are added up, so 25 also tells that the single record of X_DAF
  // was counted once.
  EXPECT_EQ(WinMEFGEP::Unite().Tampon()->Effectif, 25);
  EXPECT_TRUE(G::MEFLus());
  EXPECT_TRUE(WinSalleGEP::AllerALaSalleGEPDeNom("S101"));
  EXPECT_EQ(WinGroupeGEP::NombreDeGroupesGEP(), 0u);
  const auto& lues = G::EntreesLues();
  // A set drops duplicates, so equal sizes mean that no entry was read twice. The two counts after
  // it name the cases that matter: the divisions, on which X_DAF also depends, and the groups left
  // unchosen.
  EXPECT_EQ(std::set<std::uint32_t>(lues.begin(), lues.end()).size(), lues.size());
  EXPECT_EQ(std::count(lues.begin(), lues.end(), G::ChercherEntree("X_DIV.DBF")), 1);
  EXPECT_EQ(std::count(lues.begin(), lues.end(), G::ChercherEntree("X_GRO.DBF")), 0);
}

}  // namespace
}  // namespace zem::tests
