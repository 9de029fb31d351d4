// What the import keeps of the cells it corrects (and what the check pass
// tells of them), the alternations, principal teachers and subject codes
// a row names, and an import given up, which leaves the base as it was:
// its records, its tables' counters and its modified state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinImpor.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"

namespace zem::tests {
namespace {

using namespace WinImpor;

class ImportFautes : public SurNouvelleBase {
 protected:
  void TearDown() override {
    EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
    SurNouvelleBase::TearDown();
  }
  static std::string Valeur(const std::string& texte, const char* cause) {
    return Format(Traduction::Traduire("WinImportFormatValeurGardee"), "« " + texte + " »") +
           "\r\n" + Traduction::Traduire(cause);
  }
};

// A cell the parser corrects gives the import the value the parser leaves
// (digits of a telephone, a date or a number at the bound it passed), and
// the check pass says that value is kept.
TEST_F(ImportFautes, ACorrectedCellGivesTheValueThePreviewTells) {
  // Name, telephone 1, date of birth, inspection mark, step.
  const std::vector<int> colonnes = {2, 15, 17, 25, 28};
  const std::string fichier = "DUPONT;01 23 45 67 89 poste 12;01/01/2999;150;20\n";
  ASSERT_EQ(Importer(TdProfesseurs, fichier, colonnes, true), 0);
  const std::string aujourdhui = FormatDateTime(Regional().FormatDateCourt, Date());
  EXPECT_EQ(MessageCellule(1, 2), Valeur("012345678912", "WinImportErreurFormatNumTelephone"));
  EXPECT_EQ(MessageCellule(1, 3), Valeur(aujourdhui, "WinImportErreurValeurHorsLimites"));
  EXPECT_EQ(MessageCellule(1, 4), Valeur("99", "WinImportErreurValeurHorsLimites"));
  EXPECT_EQ(MessageCellule(1, 5), Valeur("11", "WinImportErreurValeurHorsLimites"));

  ASSERT_EQ(Importer(TdProfesseurs, fichier, colonnes), 0);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("DUPONT", ""));
  const TProfesseur p = *WinProfesseur::Unite().Tampon();
  EXPECT_EQ(p.DateNaissance, Date());
  EXPECT_EQ(p.NoteInspection, 99);
  ASSERT_TRUE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(
      WinProfesseur::Unite().NumeroCourant()));
  const TInfosProfesseur infos = *WinInfosProfesseur::Unite().Tampon();
  EXPECT_EQ(infos.NumeroTel1.str(), "012345678912");
  EXPECT_EQ(infos.EchelonGrade, 11);
}

// Without a column of codes a subject's code comes from its label; with
// one, an empty cell gives no code.
TEST_F(ImportFautes, ASubjectCodeComesFromTheLabelOnlyWithoutACodeColumn) {
  ASSERT_EQ(Importer(TdMatieres, ";Anglais\n", {1, 2}), 0);
  EXPECT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Anglais", ""));
  ASSERT_EQ(Importer(TdMatieres, "Espagnol\n", {2}), 0);
  EXPECT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Espagnol", "ESPAGN"));
}

// A course row naming a new alternation makes it as the alternation table
// makes one tied to no period: without weeks, its weight within the
// denominator; its table passes its check, and recalculating its weeks
// from its periods changes nothing.
TEST_F(ImportFautes, ANewAlternationHasTheWeeksOfItsPeriods) {
  // Number, duration, frequency, teachers, code, label, classes, (rooms),
  // (discipline), alternation.
  const std::vector<int> colonnes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
  ASSERT_EQ(Importer(TdCours,
                     "1;1;H;DUPONT;MA;Maths;4A;;;A\n2;1;H;DUPONT;FR;Français;4A;;;B(40/50)\n",
                     colonnes),
            0);
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  for (const char* code : {"A", "B"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode(code));
    const TAlternance a = *WinAlternance::Unite().Tampon();
    EXPECT_TRUE(a.DomaineAlternance.Vide());
    EXPECT_LE(a.Numerateur, 36u);
    EXPECT_TRUE(WinAlternance::RecalculerAlternance(WinAlternance::Unite().NumeroCourant()));
    ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode(code));
    EXPECT_TRUE(WinAlternance::Unite().Tampon()->DomaineAlternance.Vide());
  }
  EXPECT_TRUE(WinAlternance::Unite().VerifierTable(false, false));
}

// Rows of one course over two teachers, with their own alternations,
// weightings, distribution and co-teaching, and a fortnight course placed:
// every table passes its check after the import.
TEST_F(ImportFautes, CoursesOfEveryColumnLeaveTablesThatHoldTogether) {
  std::vector<int> colonnes;
  for (int i = 1; i <= 16; ++i) colonnes.push_back(i);
  ASSERT_EQ(Importer(TdCours,
                     "1;1;H;DUPONT Marie;MA;Mathématiques;4A;S1;MATH+Maths;A;CG;O;1,5;S;Lundi;"
                     "08h00\n"
                     "1;1;H;MARTIN LUC Paul;MA;Mathématiques;LV2{4A+<4B> <LV> ESP};S2;;Q1(18/36);;;"
                     "90/60;;;\n"
                     "2;1:30;Q1;DURAND;FR;Français;4B;;;;;;;;Mardi;10h00\n",
                     colonnes),
            0);
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  for (TUniteTable* u : UniteTable::Unites())
    if (!u->Brute() && u->Handle() && !u->VerifierTable(false, false)) {
      u->VerifierTable(false, true);
      for (const auto& m : reponses_.MessagesAffiches()) ADD_FAILURE() << u->Nom() << ": " << m.Texte;
    }
}

// The principal teachers' cell: a name longer than any teacher's (a cell
// of many words, which cost the square of its words) is refused with the
// cell's message.
TEST_F(ImportFautes, ALongPrincipalTeacherCellIsRefusedAtTheCostOfItsLength) {
  std::string mots;
  for (int i = 0; i < 2000; ++i) mots += "MOT ";
  const std::string fichier = "1;4A;" + mots + "\n2;4B;DUPONT Jean\n";
  // Number, name, principal teachers.
  const std::vector<int> colonnes = {1, 2, 6};
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes, true), 0);
  EXPECT_EQ(MessageCellule(1, 3), DeuxLignes("WinImportErreurChampIgnore",
                                             "WinImportErreurNomProfesseurTropLong"));
  const std::uint32_t professeurs = WinProfesseur::NombreDeProfesseurs();
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes), 0);
  EXPECT_EQ(WinProfesseur::NombreDeProfesseurs(), professeurs + 1) << "DUPONT Jean alone";
  // 4A keeps the principal teacher a class is made with.
  ASSERT_TRUE(WinClasse::CreerClasse("4Z"));
  const std::uint32_t sans = WinClasse::Unite().Tampon()->ProfPrincipal;
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4A"));
  EXPECT_EQ(WinClasse::Unite().Tampon()->ProfPrincipal, sans);
  // A name of words is tried from one word of name on: the whole text as
  // name is the last try, the one a creation takes.
  EXPECT_NE(ProfesseurImporte("DUPONT Jean", 0, false), 0u);
  EXPECT_EQ(ProfesseurImporte("DUPONT  Jean ", 0, false), ProfesseurImporte("DUPONT Jean/", 0, false));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean Pierre"));
  EXPECT_EQ(ProfesseurImporte("DUPONT Jean Pierre", 0, false), WinProfesseur::Unite().NumeroCourant());
  EXPECT_EQ(ProfesseurImporte(mots, 0, false), 0u);
}

// An import given up part way (interrupted, or failing) gives back the
// records, each table's counters and the base's modified state.
TEST_F(ImportFautes, AnImportGivenUpLeavesTheCountersAndTheModifiedStateAsTheyWere) {
  const BaseDansLaListe liste;
  const std::vector<std::uint32_t> avant = CompteursDesTables();
  const std::vector<int> colonnes = {1, 2, 3, 4, 5, 6, 7};
  const std::string fichier =
      "1;1;;DUPONT;MA;Maths;4A\n2;1;;MARTIN;FR;Français;4B\n3;1;;DURAND;HG;Histoire;4C\n";
  EXPECT_EQ(Importer(TdCours, fichier, colonnes, false, [] { return Etat().Ligne == 3; }), 3);
  EXPECT_EQ(CompteursDesTables(), avant);
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);
  EXPECT_EQ(WinCours::NombreDeCours(), 0u);

  ASSERT_EQ(Importer(TdCours, fichier, colonnes), 0);
  EXPECT_NE(CompteursDesTables(), avant);
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
}

}  // namespace
}  // namespace zem::tests
