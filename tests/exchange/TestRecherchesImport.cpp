// The lookups of the records an imported row names: found, or created and
// counted, or the caller's default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinImpor.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace {

using namespace WinImpor;

// Each test starts from a new base with every counter at zero, and ends with a check that no table
// was reported incorrect, so a lookup that breaks a table fails its test even when the numbers it
// returned were right.
class RecherchesImport : public SurNouvelleBase {
 protected:
  void SetUp() override {
    // The base is set up first and the counters are cleared after it, so whatever the setup itself
    // counted cannot leak into a test's totals.
    SurNouvelleBase::SetUp();
    Compteurs().fill(0);
  }
  void TearDown() override {
    // This must run before the base is torn down, since it is the state left by the test that is
    // being checked.
    EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
    SurNouvelleBase::TearDown();
  }
  static std::int32_t Compte(TCompteur c) { return Compteurs()[static_cast<std::size_t>(c)]; }
};

TEST_F(RecherchesImport, SubjectsAreFoundByCodeOrLabelAndCreatedWithTheirRuleWithThemselves) {
  // With a code and no label, the code serves as the label too.
  const std::uint32_t maths = MatiereImportee("MATHS", "", 0, false);
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(WinMatiere::CodeMatiere(maths), "MATHS");
  EXPECT_EQ(WinMatiere::LibelleMatiere(maths), "MATHS");
  EXPECT_TRUE(WinMatiere::Unite().Valeur(maths, &TMatiere::EstExtraite));
  // A new subject comes with a constraint against itself, held under class 0.
  EXPECT_TRUE(WinContrainteMatiereClasse::AllerALaPremiereContrainteMatiereClasse(0, maths, maths));
  EXPECT_EQ(MatiereImportee("MATHS", "", 0, false), maths);
  EXPECT_EQ(MatiereImportee("maths", "Autre", 0, false), maths) << "by code, case ignored";

  // With no code, one is made from the label: its first six characters in capitals. The É counts
  // as one character of the six.
  const std::uint32_t lettres = MatiereImportee("", "Mathématiques", 0, true);
  EXPECT_EQ(WinMatiere::CodeMatiere(lettres), "MATHÉM");
  EXPECT_EQ(MatiereImportee("", "Mathématiques", 0, true), lettres);
  // With neither code nor label there is nothing to find or create, so the default comes back as
  // given.
  EXPECT_EQ(MatiereImportee("", "", 77, true), 77u);
  // Only MATHS and the subject made from its label count; the repeated lookups and the default do
  // not.
  EXPECT_EQ(Compte(CompteurMatieres), 2);
}

// A subject's code and label are cut to their widths (6 and 30), then lose
// the blanks at their ends: blanks in front count in the width.
TEST_F(RecherchesImport, ACodeAndALabelAreCutToTheirWidthThenTrimmed) {
  // The first two texts are what the row holds, the last two what the record made from them must
  // hold.
  struct Cas {
    const char *code, *libelle;
    std::string codeFait, libelleFait;
  };
  // Cutting comes before trimming. "  ABCDEF" is cut to "  ABCD", which leaves "ABCD" rather than
  // all six letters; "AB    CD" is cut to "AB" and four blanks. The long label loses two of its
  // thirty places to the blanks in front, and the cut falls just after "la ", whose blank is then
  // dropped.
  const Cas cas[] = {
      {" MATHS ", "", "MATHS", "MATHS"},
      {"  ABCDEF", "Abc", "ABCD", "Abc"},
      {"AB    CD", "  Sciences de la vie et de la Terre", "AB", "Sciences de la vie et de la"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.code);
    const std::uint32_t m = MatiereImportee(k.code, k.libelle, 0, false);
    ASSERT_NE(m, 0u);
    EXPECT_EQ(WinMatiere::CodeMatiere(m), k.codeFait);
    EXPECT_EQ(WinMatiere::LibelleMatiere(m), k.libelleFait);
  }
  // The three codes differ once cut, so each row creates its own subject.
  EXPECT_EQ(Compte(CompteurMatieres), 3);
}

TEST_F(RecherchesImport, TeachersAreFoundByTheirWordsTriedAsNameThenFirstName) {
  // The name itself holds a blank, so splitting the text at its first blank would not find this
  // teacher. The record is made directly and is therefore not part of the import's count.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT Jean", "Pierre"));
  const std::uint32_t jeanPierre = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    const char* Texte;
    bool Creer;
    std::string Nom, Prenom;
  };
  // The rows run in order and share the base: the second MARTIN must find the teacher made by the
  // first. An unknown text without a slash becomes a name as a whole, with no first name; a slash
  // says where the first name begins. Runs of blanks between words do not matter.
  const Cas cas[] = {
      {"DUPONT Jean Pierre", false, "DUPONT Jean", "Pierre"},
      {"  DUPONT   Jean    Pierre ", false, "DUPONT Jean", "Pierre"},
      {"MARTIN Luc Paul", true, "MARTIN Luc Paul", ""},
      {"MARTIN Luc Paul", true, "MARTIN Luc Paul", ""},
      {"LEROY / Anne", true, "LEROY", "Anne"},
  };
  for (const Cas& k : cas) {
    const std::uint32_t n = ProfesseurImporte(k.Texte, 0, k.Creer);
    ASSERT_NE(n, 0u) << k.Texte;
    EXPECT_EQ(WinProfesseur::LibelleProfesseur(n, 0), k.Nom) << k.Texte;
    EXPECT_EQ(WinProfesseur::LibelleProfesseur(n, 1), k.Prenom) << k.Texte;
  }
  EXPECT_EQ(ProfesseurImporte("DUPONT Jean Pierre", 0, false), jeanPierre);
  EXPECT_EQ(ProfesseurImporte("INCONNU", 5, false), 5u);
  // Blanks alone name nobody, so the default is returned even though creation is allowed.
  EXPECT_EQ(ProfesseurImporte("  ", 5, true), 5u);
  // MARTIN, created once for two rows, and LEROY.
  EXPECT_EQ(Compte(CompteurProfesseurs), 2);
}

TEST_F(RecherchesImport, ClassesPartitionsPartsGroupsAndRooms) {
  // The calendar has to exist before the class is created, because the new class is expected to
  // take it.
  const std::uint32_t trimestres = WinCalendrier::CreerCalendrier("Trimestres", 2, 1)
                                       ? WinCalendrier::Unite().NumeroCourant()
                                       : 0;
  ASSERT_NE(trimestres, 0u);
  // Creation is refused here, so the default 0 comes back and the class counter stays still.
  EXPECT_EQ(ClasseImportee("4A", 0, false), 0u);
  const std::uint32_t c4A = ClasseImportee(" 4A ", 0, true);
  ASSERT_NE(c4A, 0u);
  EXPECT_EQ(WinClasse::CalendrierClasse(c4A), trimestres);
  EXPECT_EQ(ClasseImportee("4a", 0, true), c4A);

  const std::uint32_t langues = PartitionImportee("Langues", c4A, 0);
  ASSERT_NE(langues, 0u);
  EXPECT_EQ(PartitionImportee("Langues", c4A, 0), langues);
  // A partition belongs to a class: without one nothing is created and the default is returned.
  EXPECT_EQ(PartitionImportee("Langues", 0, 9), 9u);
  const std::uint32_t anglais = PartieImportee("Anglais", c4A, langues, 0);
  ASSERT_NE(anglais, 0u);
  EXPECT_EQ(PartieImportee("Anglais", c4A, langues, 0), anglais);
  EXPECT_EQ(WinPartieDeClasse::Unite().Valeur(anglais, &TPartieDeClasse::Partition), langues);

  bool cree = false;
  const std::uint32_t latin = GroupeImporte("Latin", 0, cree);
  EXPECT_TRUE(cree);
  // The flag is written on every call shown, not just on creation: the true left by the first call
  // must be turned back to false when the group is found.
  EXPECT_EQ(GroupeImporte("LATIN", 0, cree), latin);
  EXPECT_FALSE(cree);
  const std::uint32_t s101 = SalleImportee("S101", 0);
  EXPECT_EQ(SalleImportee("s101", 0), s101);
  EXPECT_EQ(SalleImportee("", 4), 4u);

  // Each counter stands at one although each kind was looked up at least twice: finds and returned
  // defaults are not counted. Comparing the five together shows them all when one is wrong.
  EXPECT_EQ((std::vector<std::int32_t>{Compte(CompteurClasses), Compte(CompteurPartitions),
                                       Compte(CompteurParties), Compte(CompteurGroupes),
                                       Compte(CompteurSalles)}),
            (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
}

// A name is found and made as the table holds it: without the blanks at its
// ends, cut to its width, then without the blanks the cut leaves at its end;
// a name of blanks alone is none.
TEST_F(RecherchesImport, ANameIsTrimmedThenCutToItsWidthThenTrimmedAgain) {
  struct Cas {
    const char* lu;
    const char* classe;  // the class made or found; "" for none
  };
  // Here trimming comes first, unlike a subject's code: "  ABCDEFGHIJKLMNOPQRS" keeps sixteen
  // letters, A to P. In the third row the sixteenth character is a blank, so fifteen letters
  // remain, and the fourth row finds that same class. Five rows thus create three classes.
  const Cas cas[] = {
      {"  4B\t", "4B"},
      {"  ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},
      {"ABCDEFGHIJKLMNO QRS", "ABCDEFGHIJKLMNO"},
      {" ABCDEFGHIJKLMNO  ", "ABCDEFGHIJKLMNO"},
      {" \t ", ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lu);
    const std::uint32_t c = ClasseImportee(k.lu, 0, true);
    EXPECT_EQ(c == 0 ? std::string() : WinClasse::Unite().Valeur(c, &TClasse::Nom), k.classe);
  }
  EXPECT_EQ(Compte(CompteurClasses), 3);
  const std::uint32_t s = SalleImportee(" SALLE-DES-SCIENCES ", 0);
  ASSERT_NE(s, 0u);
  // A room's name is held to 15 characters, against 16 for a class.
  EXPECT_EQ(WinSalle::Unite().Valeur(s, &TSalle::Nom), "SALLE-DES-SCIEN");
  // Two longer names that agree on their first 15 characters lead to the same room.
  EXPECT_EQ(SalleImportee("SALLE-DES-SCIENCES-2", 0), s);
}

TEST_F(RecherchesImport, ReferenceListsAreFoundOrCreatedByTheirNames) {
  struct Cas {
    const char* Quoi;
    std::uint32_t (*Importer)(std::string_view, std::uint32_t);
    // Null where the test has no table to read the name back from; only the number and the count
    // are checked then.
    TUniteTable* Table;
    TCompteur Compteur;
  };
  const Cas cas[] = {
      {"statuses", &StatutImporte, &WinStatut::Unite(), CompteurStatuts},
      {"grades", &GradeImporte, &WinGrade::Unite(), CompteurGrades},
      {"functions", &FonctionImportee, nullptr, CompteurFonctions},
      {"support natures", &NatureSupportImportee, nullptr, CompteurNaturesSupport},
      {"assignment modalities", &ModaliteAffectationImportee, nullptr,
       CompteurModalitesAffectation},
      {"service modalities", &ModaliteServiceImportee, nullptr, CompteurModalitesService},
      {"regimes", &RegimeImporte, &WinRegime::Unite(), CompteurRegimes},
      {"towns", &VilleImportee, &WinVille::Unite(), CompteurVilles},
      {"places", &LieuImporte, &WinLieu::Unite(), CompteurLieux},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    const std::uint32_t n = k.Importer("Nouveau nom", 0);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(k.Importer("Nouveau nom", 0), n);
    // One creation for two calls: the second call found the record.
    EXPECT_EQ(Compte(k.Compteur), 1);
    if (k.Table) {
      EXPECT_EQ(k.Table->Libelle(n), "Nouveau nom");
    }
  }
  EXPECT_EQ(StatutImporte("", 3), 3u);
  // The status found here is the one the table above had created by import, and such a status is
  // marked provisional.
  EXPECT_TRUE(WinStatut::EstStatutProvisoire(StatutImporte("Nouveau nom", 0)));
}

TEST_F(RecherchesImport, DisciplinesCivilitiesPlacesAndCountries) {
  const std::uint32_t angla = DisciplineImportee("ANGLA", "Anglais", 0);
  ASSERT_NE(angla, 0u);
  EXPECT_EQ(WinDiscipline::NomEtLibelleDiscipline(angla, " "), "ANGLA Anglais");
  // The code alone decides: a different label does not prevent the find.
  EXPECT_EQ(DisciplineImportee("ANGLA", "Autre", 0), angla);
  // A label without a code finds nothing, even though a discipline with that label exists, and
  // creates nothing.
  EXPECT_EQ(DisciplineImportee("", "Anglais", 6), 6u);

  // With a default of 0, an empty or unknown civility falls back on this record.
  const std::uint32_t defaut = WinCivilite::NumeroCiviliteParDefaut();
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("Mme"));
  const std::uint32_t mme = WinCivilite::Unite().NumeroCourant();
  EXPECT_EQ(CiviliteImportee("Mme", 0), mme);
  EXPECT_EQ(CiviliteImportee("", 0), defaut);
  EXPECT_EQ(CiviliteImportee("Dr", 0), defaut) << "never created";
  EXPECT_EQ(CiviliteImportee("Dr", 999), 0u) << "a default that is no record";

  ASSERT_TRUE(WinLieu::CreerLieu("SAINT-ETIENNE"));
  const std::uint32_t stEtienne = WinLieu::Unite().NumeroCourant();
  EXPECT_EQ(LieuImporte("SAINT", 0), stEtienne) << "the next name, which begins with it";
  // The match by beginning works one way: SAINT-ETIENNE does not begin with SAINTES, so that name
  // gets its own record.
  EXPECT_NE(LieuImporte("SAINTES", 0), stEtienne);

  ASSERT_TRUE(WinPays::CreerPays("FRANCE", "FRANCAISE", "100"));
  const std::uint32_t france = WinPays::Unite().NumeroCourant();
  // A country is found by either of the first two texts it was created with.
  EXPECT_EQ(PaysImporte("FRANCAISE", 0), france);
  EXPECT_EQ(PaysImporte("FRANCE", 0), france);
  const std::uint32_t italien = PaysImporte("ITALIENNE", 0);
  EXPECT_NE(italien, france);
  EXPECT_EQ(PaysImporte("ITALIENNE", 0), italien);
  // Only ITALIENNE was created by the import; FRANCE was made directly and is not counted.
  EXPECT_EQ(Compte(CompteurPays), 1);
  EXPECT_EQ(Compte(CompteurDisciplines), 1);
}

TEST_F(RecherchesImport, AlternationsAndFormations) {
  const std::uint32_t q3 = AlternanceImportee("Q3x", 12, 0);
  ASSERT_NE(q3, 0u);
  EXPECT_EQ(WinAlternance::Unite().Valeur(q3, &TAlternance::Code), "Q3x");
  // "Q3xyz" becomes "Q3x" before the search, and the different second argument does not stand in
  // the way of the find.
  EXPECT_EQ(AlternanceImportee("Q3xyz", 5, 0), q3) << "the name cut to 3";

  bool cree = false;
  const std::uint32_t mef = MefImportee("10010", "012", "", cree, 0, "SECONDE GENERALE");
  EXPECT_TRUE(cree);
  ASSERT_NE(mef, 0u);
  // The two codes are enough to find the formation; the label may be missing.
  EXPECT_EQ(MefImportee("10010", "012", "", cree, 0, ""), mef);
  EXPECT_FALSE(cree);
  EXPECT_EQ(MefDeFormation("SECONDE GENERALE", 0), mef);
  EXPECT_EQ(MefDeFormation("10010012", 0), mef) << "code 1 then code 2";
  EXPECT_EQ(MefDeFormation("AUTRE", 3), 3u);
  EXPECT_EQ(NiveauImporte("6EME", 4), 4u) << "no level is found by its name yet";
}

}  // namespace
}  // namespace zem::tests
