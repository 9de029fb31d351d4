// The rows of students and guardians: what a file makes of students, their
// class, options and formation, and their guardians; what a row gives an
// existing student; and what the check pass tells of their cells.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinImpor.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"

namespace zem::tests {
namespace {

using namespace WinImpor;

// The import indexes of the student fields used here.
namespace eleve {
// Plain ints, so the names go straight into the vector of columns given to Importer. The position
// in that vector is the cell's place in the row: with {Nom, Prenom, R1Civilite, Formation}, the
// fourth cell is read as field 10.
enum : int {
  Nom = 1, Prenom = 2, Date = 3, Classe = 4, Sexe = 5, NumeroNational = 8, Formation = 10,
  Option1 = 19, Option2 = 20,
  R1Civilite = 25, R1Nom = 26, R1Prenoms = 27, R1Adresse1 = 28, R1Telephone = 33,
  R1Convoque = 36, R2Nom = 39, R2Prenoms = 40, R2Adresse1 = 41,
};
}  // namespace eleve

class ImportEleves : public SurNouvelleBase {
 protected:
  // Runs after each test and also between the cases of the first one, so the tables are checked
  // after every case there. The check comes before the base class's TearDown, and EXPECT lets that
  // still run when the check fails.
  void TearDown() override {
    EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
    SurNouvelleBase::TearDown();
  }
  // A guardian: its name, first names and telephone.
  static std::string Responsable(std::uint32_t r) {
    // Record number 0 stands for no guardian, so it is answered before the table is indexed.
    if (r == 0) return "-";
    const TResponsable g = WinResponsable::Unite().Vue()[r];
    return g.Nom.str() + " " + g.Prenoms.str() + (g.Telephone.vue().empty() ? "" : " " + g.Telephone.str());
  }
  // Each student in record order: name, first name, date, class, sex, the
  // options in order, and the two guardians with their convocation.
  static std::vector<std::string> Eleves() {
    std::vector<std::string> v;
    WinEleve::ParcourirEleves(0, [&] {
      // The record is copied and its number taken before the calls below, so the rest of the text
      // does not depend on where they leave the buffer.
      const TEleve e = *WinEleve::Unite().Tampon();
      const std::uint32_t n = WinEleve::Unite().NumeroCourant();
      // A missing date prints "-", while a missing class prints nothing and leaves two spaces, as
      // in "DUPONT Jean -  F [ ]". Any sex of 0 prints M, so a student whose sex was not mapped
      // also reads M.
      std::string s = e.Nom.str() + " " + e.Prenom.str() + " " +
                      (e.Date != 0 ? FormatDateTime("dd/mm/yyyy", e.Date) : std::string("-")) +
                      " " + WinRelationRessourceEleve::NomClasseDeLEleve(n) + " " +
                      (e.Sexe != 0 ? "F" : "M") + " [";
      // Each option brings its own leading space, giving "[ Latin Grec ]" for two and "[ ]" for
      // none. Returning false carries the walk on to the next one.
      WinRelationMatiereEleve::ParcourirMatieresDEleve(n, [&] {
        s += " " + WinMatiere::Unite().Tampon()->Libelle.str();
        return false;
      });
      s += " ]";
      // Without a guardians record nothing is added, not even the bars. A record with only the
      // first guardian would end in " | -", so the two situations read differently.
      if (WinResponsablesEleve::AllerAuxResponsablesDeLEleve(n)) {
        const TResponsablesEleve r = *WinResponsablesEleve::Unite().Tampon();
        s += " | " + Responsable(r.Responsable1) + (r.Responsable1Convoque ? " (c)" : "") +
             " | " + Responsable(r.Responsable2) + (r.Responsable2Convoque ? " (c)" : "");
      }
      v.push_back(s);
      return false;
    });
    return v;
  }
};

TEST_F(ImportEleves, RowsMakeStudentsWithTheirClassOptionsAndGuardians) {
  using namespace eleve;
  struct Cas {
    const char* nom;
    std::string fichier;
    std::vector<int> colonnes;
    std::vector<std::string> eleves;
  };
  // In the fourth case N in R1Convoque leaves Paul without "(c)", while Anne, whose convocation
  // has no column, is expected with it. In the fifth the empty address cell drops the guardian, so
  // the expected text has no bar at all.
  const Cas cas[] = {
      {"a student, his class and his options in order",
       "DUPONT;Jean;12/03/2010;4A;M;Latin;Grec\n",
       {Nom, Prenom, Date, Classe, Sexe, Option1, Option2},
       {"DUPONT Jean 12/03/2010 4A M [ Latin Grec ]"}},
      {"options without a class are not given",
       "DUPONT;Jean;;F;Latin\n",
       {Nom, Prenom, Classe, Sexe, Option1},
       {"DUPONT Jean -  F [ ]"}},
      {"a row without a name makes nothing", ";Jean;4A\n", {Nom, Prenom, Classe}, {}},
      {"two guardians, the telephone whole, the convocation as the row says",
       "MARTIN;Léa;5B;M.;MARTIN;Paul;1 rue Haute;01234567890123456789;N;MARTIN;Anne;1 rue Haute\n",
       {Nom, Prenom, Classe, R1Civilite, R1Nom, R1Prenoms, R1Adresse1, R1Telephone, R1Convoque,
        R2Nom, R2Prenoms, R2Adresse1},
       {"MARTIN Léa - 5B M [ ] | MARTIN Paul 01234567890123456789 | MARTIN Anne (c)"}},
      {"a guardian without a first address line is not made",
       "MARTIN;Léa;5B;MARTIN;Paul;\n",
       {Nom, Prenom, Classe, R1Nom, R1Prenoms, R1Adresse1},
       {"MARTIN Léa - 5B M [ ]"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(Importer(TdEleves, c.fichier, c.colonnes), 0);
    EXPECT_EQ(Eleves(), c.eleves);
    // Expected even for the row without a name: a completed import sets this flag whether or not
    // it made a student.
    EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, 1);
    // Gives the next case a new base, so that its list holds its own students only. SetUp must
    // follow even after the last case, because the framework calls TearDown once more when the
    // test ends.
    TearDown();
    SetUp();
  }
}

TEST_F(ImportEleves, AnExistingStudentTakesWhatHeLacksAndHisNewClass) {
  using namespace eleve;
  // The starting student has sex F, which differs from the value 0 that also prints as M, so a sex
  // lost by a later import would show.
  ASSERT_EQ(Importer(TdEleves, "DUPONT;Jean;12/03/2010;4A;F;Latin\n",
                     {Nom, Prenom, Date, Classe, Sexe, Option1}),
            0);
  struct Cas {
    const char* nom;
    std::string fichier;
    std::vector<int> colonnes;
    std::string eleve;
    // Held apart from the expected text because Eleves() does not print the national number.
    std::string numero;
  };
  // Each case starts where the one before ended.
  const Cas cas[] = {
      {"the same name, first name and date: the national number is added, sex kept unmapped",
       "DUPONT;Jean;12/03/2010;N123\n",
       {Nom, Prenom, Date, NumeroNational},
       "DUPONT Jean 12/03/2010 4A F [ Latin ]",
       "N123"},
      {"a mapped sex changes, a new class takes the student, new options replace the old",
       "DUPONT;Jean;12/03/2010;5B;M;Grec\n",
       {Nom, Prenom, Date, Classe, Sexe, Option1},
       "DUPONT Jean 12/03/2010 5B M [ Grec ]",
       "N123"},
      {"without a date the student is found by name and first name",
       "DUPONT;Jean;N456\n",
       {Nom, Prenom, NumeroNational},
       "DUPONT Jean 12/03/2010 5B M [ Grec ]",
       "N456"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(Importer(TdEleves, c.fichier, c.colonnes), 0);
    // Zero shows that the row was matched to the student already there. The one created by the
    // import before the loop is not counted, as the counters concern the last import alone.
    EXPECT_EQ(Compteurs()[static_cast<std::size_t>(CompteurEleves)], 0);
    EXPECT_EQ(Eleves(), std::vector<std::string>{c.eleve});
    std::string numero;
    // Returning true stops at the first student, which is enough since the list above is expected
    // to hold just one.
    WinEleve::ParcourirEleves(0, [&] {
      numero = WinEleve::Unite().Tampon()->NumeroNational.str();
      return true;
    });
    EXPECT_EQ(numero, c.numero);
  }
}

TEST_F(ImportEleves, GuardiansThatNoStudentNamesAreDeletedAtTheEnd) {
  using namespace eleve;
  // This guardian is created directly and tied to no student, so the import that follows has one
  // to delete.
  ASSERT_TRUE(WinResponsable::CreerResponsable("SEUL", "Jean", "2 rue Basse",
                                               WinCivilite::NumeroCiviliteParDefaut()));
  ASSERT_EQ(Importer(TdEleves, "DURAND;Eva;MARTIN;Paul;1 rue Haute\n",
                     {Nom, Prenom, R1Nom, R1Prenoms, R1Adresse1}),
            0);
  EXPECT_EQ(WinResponsable::NombreDeResponsables(), 1u);
  // No civility column is mapped, so the imported guardian is looked up under the default
  // civility, which is part of the key.
  EXPECT_TRUE(WinResponsable::AllerAuResponsableDeCle("MARTIN", "Paul", "1 rue Haute",
                                                      WinCivilite::NumeroCiviliteParDefaut()));
  // The text counts what the import created: one student and the guardian MARTIN. The deletion of
  // SEUL is not mentioned in it.
  const TMessageFinImport m = ConstruireMessageFinImport(genre_->MessageFin(), {});
  EXPECT_EQ(m.Texte, "1 élève(s) importé(s).\r\nOnt aussi été créés :\r\n1 responsable(s).");
}

TEST_F(ImportEleves, TheCheckPassFlagsTheCellsAndChangesNothing) {
  using namespace eleve;
  // The last argument asks for the check pass. The first row stops after two cells and has an
  // empty name; the second has a name, an empty civility and a formation that is not known.
  ASSERT_EQ(Importer(TdEleves, ";Jean\nDUPONT;Jean;;MEF inconnue\n",
                     {Nom, Prenom, R1Civilite, Formation}, true),
            0);
  const auto message = &MessageCellule;
  const auto deux = &DeuxLignes;
  // Rows and columns count from 1. An empty name costs the whole line, whereas the unknown
  // formation in row 2, column 4 costs only that field.
  EXPECT_EQ(message(1, 1), deux("WinImportErreurLigneIgnoree", "FicImportNomEleveVide"));
  EXPECT_EQ(message(2, 4), deux("WinImportErreurChampIgnore", "WinImportErreurChampMalForme"));
  // Row 2 would still be importable without its formation, so a count of zero shows that the pass
  // writes no student even for a usable row.
  EXPECT_EQ(WinEleve::NombreDEleves(), 0u);
  EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, 0);
}

}  // namespace
}  // namespace zem::tests
