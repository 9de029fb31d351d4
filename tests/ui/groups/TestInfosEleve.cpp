// The student's sheet without a screen: matching a typed guardian with the
// base's, the guardian made from an entry (created, found with its key,
// refused), each identity field written and read back with its refusals, the
// options, the guardians given and taken away, and the sheet's edits kept
// after a save and a reopening.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/EcoleDeTest.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinInfosEleve.h"
#include "ui/groups/WinSaisieResponsable.h"

namespace zem::tests {
namespace {
namespace infos_eleve {

namespace S = WinSaisieResponsable;
namespace I = WinInfosEleve;
using I::TChampEleve;

// Drives the student's sheet through its free functions, without a screen: the tests write through
// WinInfosEleve (I) or WinSaisieResponsable (S), then read back through those modules or the
// model. Each test starts on the school of SurEcoleDeTest with three guardians added. Refusals are
// checked twice, by the returned value and by Textes(), which accumulates over a test, so its
// expected sizes are running totals.
class FicheEleve : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    // Messages shown by a refusal are answered with mrOk, so no test waits for a user; what they
    // said is read afterwards in Textes().
    reponses_.ReponseParDefaut(mrOk);
    const auto civ = S::CivilitesParNom();
    // Civilities are found by label because their record numbers are not fixed here. 0 means not
    // found, which the two assertions below rely on: a fatal failure in SetUp keeps the test body
    // from running with a wrong civility.
    for (const std::uint32_t c : civ) {
      const std::string l = WinCivilite::LibelleCivilite(c);
      if (l == "M.") m_ = c;
      if (l == "Mme") mme_ = c;
    }
    ASSERT_NE(m_, 0u);
    ASSERT_NE(mme_, 0u);
    // The three are chosen for the matching test: DUPONT and Dupuis share the prefix "du" but
    // differ in letter case and civility, and ELISE has no accent, to be set against a typed
    // "Élise".
    dupont_ = Responsable("DUPONT", "Jean", "1 rue Haute", m_);
    dupuis_ = Responsable("Dupuis", "Marie", "2 rue Basse", mme_);
    elise_ = Responsable("ELISE", "Anne", "3 place", mme_);
  }
  // The new number is read straight after the creation, while that record is still the current
  // one. EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
  // returns a value.
  static std::uint32_t Responsable(const char* nom, const char* prenoms, const char* adresse,
                                   std::uint32_t civilite) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, prenoms, adresse, civilite));
    return WinResponsable::Unite().NumeroCourant();
  }
  // A civility of 0 means none chosen. Fields not given here keep the defaults of
  // TSaisieResponsable; tests set the phone, town or e-mail on the result when they need them.
  static TSaisieResponsable Saisie(std::uint32_t civilite, const char* nom, const char* prenoms,
                                   const char* adresse = "") {
    TSaisieResponsable s;
    s.Civilite = civilite;
    s.Nom = nom;
    s.Prenoms = prenoms;
    s.Adresse1 = adresse;
    return s;
  }
  // The student's guardians as the sheet loads them.
  static I::TResponsablesDeLEleve Charges(std::uint32_t eleve) {
    I::TResponsablesDeLEleve r;
    // The second argument is the selection of students, here this one alone. Selected students are
    // left out of Freres, so with this helper every other student sharing a guardian is listed.
    I::ChargerResponsables(eleve, {eleve}, r);
    return r;
  }
  std::uint32_t m_ = 0, mme_ = 0, dupont_ = 0, dupuis_ = 0, elise_ = 0;
};

TEST_F(FicheEleve, ATypedGuardianMatchesByPrefixCaseCivilityAndAccentsKept) {
  struct Cas {
    const char* nom;
    bool civilite;  // the civility Mme (else none)
    const char* saisieNom;
    const char* saisiePrenoms;
    // One letter for each expected guardian, in any order: "TS" stands for dupont_ and dupuis_,
    // and an empty string means that nobody matches.
    const char* attendus;  // T DUPONT, S Dupuis, E ELISE
  };
  const Cas cas[] = {
      {"two letters, any case, no civility", false, "du", "", "TS"},
      {"a first letter of the first names", false, "DU", "j", "T"},
      {"a civility keeps its guardians", true, "du", "", "S"},
      {"civility and first names, no name", true, "", "ANNE", "E"},
      {"first names without civility match nobody", false, "", "anne", ""},
      {"accented letters are compared as they are", false, "Élise", "", ""},
      {"the same letters without accent match", false, "elise", "", "E"},
      {"an empty entry matches nobody", false, "", "", ""},
      {"a longer name than the guardian's", false, "DUPONTEL", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TSaisieResponsable s = Saisie(c.civilite ? mme_ : 0, c.saisieNom, c.saisiePrenoms);
    std::vector<std::uint32_t> attendus;
    // Turns the letters into record numbers: "TS" gives {dupont_, dupuis_}. Any letter other than
    // T or S falls through to elise_.
    for (const char* l = c.attendus; *l; ++l)
      attendus.push_back(*l == 'T' ? dupont_ : *l == 'S' ? dupuis_ : elise_);
    std::vector<std::uint32_t> trouves = S::ResponsablesCorrespondants(s);
    // Both lists are sorted because the order of the candidates is not part of what is checked.
    std::sort(trouves.begin(), trouves.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(trouves, attendus);
    // The yes or no answer has to agree with the list in every case, including the empty entry.
    EXPECT_EQ(S::ExisteResponsableCorrespondant(s), !attendus.empty());
  }
  // The student's other guardian is left out of the candidates.
  EXPECT_EQ(S::ResponsablesCorrespondants(Saisie(0, "du", ""), dupont_),
            std::vector<std::uint32_t>{dupuis_});
  // "dupo" fits DUPONT alone, so leaving him out empties the result, whereas "du" above still
  // leaves Dupuis.
  EXPECT_FALSE(S::ExisteResponsableCorrespondant(Saisie(0, "dupo", ""), dupont_));
}

TEST_F(FicheEleve, AnEntryGivesTheGuardianIdentifiedCreatedOrFoundWithItsKey) {
  // Identified: returned unchanged.
  TSaisieResponsable s = Saisie(m_, "Autre", "Nom", "9 rue");
  // dupont_ has no phone, so this number would show up on him if an entry for an identified
  // guardian were written to the record.
  s.Telephone = "0102030405";
  S::TIssueCreation issue{};
  EXPECT_EQ(S::ResponsableDeLaSaisie(s, dupont_, &issue), dupont_);
  EXPECT_EQ(issue, S::TIssueCreation::Identifie);
  EXPECT_EQ(WinResponsable::TelephoneResponsable(dupont_), "");

  // Created with everything typed.
  s.Ville = S::VilleDuTexte("Lyon");
  s.AvecSMS = true;
  s.EMail = "a@b.fr";
  // The same entry with 0 as identified guardian now takes the creation path, and the record must
  // carry the phone, e-mail, town and SMS choice typed.
  const std::uint32_t cree = S::ResponsableDeLaSaisie(s, 0, &issue);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(issue, S::TIssueCreation::Cree);
  TResponsable r = Article(WinResponsable::Unite(), cree);
  EXPECT_EQ(r.Telephone, "0102030405");
  EXPECT_EQ(r.EMail, "a@b.fr");
  EXPECT_EQ(r.Ville, s.Ville);
  EXPECT_TRUE(r.AvecSMS);
  // Neither the identified nor the created case tells the user anything; the message counts below
  // start from this zero.
  EXPECT_TRUE(Textes().empty());

  // The key taken (case ignored): that guardian, unchanged, and the user told.
  TSaisieResponsable meme = Saisie(m_, "dupont", "JEAN", "1 rue haute");
  // A phone dupont_ does not have: finding him by his key must not copy the rest of the entry onto
  // him.
  meme.Telephone = "0999999999";
  EXPECT_EQ(S::ResponsableDeLaSaisie(meme, 0, &issue), dupont_);
  EXPECT_EQ(issue, S::TIssueCreation::Existant);
  EXPECT_EQ(WinResponsable::TelephoneResponsable(dupont_), "");
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_NE(Textes()[0].find("existe déjà"), std::string::npos);

  // Refused for another reason (a civility that is no record): 0, and told,
  // rather than whatever guardian happened to be current.
  EXPECT_EQ(S::ResponsableDeLaSaisie(Saisie(9999, "Neuf", "Jean"), 0, &issue), 0u);
  EXPECT_EQ(issue, S::TIssueCreation::Refuse);
  ASSERT_EQ(Textes().size(), 2u);
  EXPECT_NE(Textes()[1].find("pas pu être créé"), std::string::npos);
  // No civility: nothing.
  EXPECT_EQ(S::ResponsableDeLaSaisie(Saisie(0, "Neuf", "Jean"), 0), 0u);
}

TEST_F(FicheEleve, EachIdentityFieldIsWrittenAndReadBack) {
  const std::uint32_t e = EleveDeTest("MARTIN", "Paul", EncodeDate(2010, 5, 4));
  ASSERT_NE(e, 0u);
  // texte is what is typed and relu what is read back; they differ only where the field alters its
  // input, as for the postal code, where "6900012" becomes "69000" and the write still counts as
  // Ecrit.
  struct Cas {
    TChampEleve champ;
    const char* texte;
    const char* relu;
  };
  const Cas textes[] = {
      {TChampEleve::Nom, "MARTINEZ", "MARTINEZ"},
      {TChampEleve::Prenom, "Paul Louis", "Paul Louis"},
      {TChampEleve::Email, "paul@ecole.fr", "paul@ecole.fr"},
      {TChampEleve::NumeroNational, "123456789AB", "123456789AB"},
      {TChampEleve::Adresse1, "12 rue des Lilas", "12 rue des Lilas"},
      {TChampEleve::Adresse2, "Bâtiment B", "Bâtiment B"},
      {TChampEleve::CodePostal, "6900012", "69000"},  // cut to 5
      {TChampEleve::Telephone, "0601020304", "0601020304"},
  };
  for (const Cas& c : textes) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(I::EcrireTexte(e, c.champ, c.texte), I::TEcriture::Ecrit);
    EXPECT_EQ(I::TexteChamp(e, c.champ), c.relu);
  }
  // The address written again unchanged writes nothing.
  EXPECT_EQ(I::EcrireTexte(e, TChampEleve::Adresse1, "12 rue des Lilas"), I::TEcriture::Inchange);

  const auto regimes = I::ChoixDuChamp(TChampEleve::Regime);
  // regimes[1] is used below, so the test stops here if the list is too short to index.
  ASSERT_GE(regimes.size(), 2u);
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("S1", "Sortie libre"));
  const std::uint32_t sortie = WinRegimeSortie::Unite().NumeroCourant();
  struct CasValeur {
    TChampEleve champ;
    std::uint32_t valeur;
  };
  // Sexe appears twice, 1 first and 0 last, to show that 0 is a value that can be written back and
  // not an absent one.
  const CasValeur valeurs[] = {
      {TChampEleve::Sexe, 1},           {TChampEleve::Redoublant, 1},
      {TChampEleve::AvecSMS, 1},        {TChampEleve::Regime, regimes[1]},
      {TChampEleve::RegimeSortie, sortie}, {TChampEleve::Sexe, 0},
  };
  for (const CasValeur& c : valeurs) {
    EXPECT_EQ(I::EcrireValeur(e, c.champ, c.valeur), I::TEcriture::Ecrit);
    EXPECT_EQ(I::ValeurChamp(e, c.champ), c.valeur);
  }
  // The text of a choice joins code and label, "S1" and "Sortie libre" giving "S1 - Sortie libre".
  EXPECT_EQ(I::TexteChoix(TChampEleve::RegimeSortie, sortie), "S1 - Sortie libre");
  // A regime that is no record is refused.
  EXPECT_EQ(I::EcrireValeur(e, TChampEleve::Regime, 9999), I::TEcriture::Refuse);
  // The refused 9999 leaves the regime written in the loop above.
  EXPECT_EQ(I::ValeurChamp(e, TChampEleve::Regime), regimes[1]);

  // The birth date: today's date means none.
  const TDateTime aujourdhui = EncodeDate(2026, 12, 16);
  EXPECT_EQ(I::EcrireDateNaissance(e, EncodeDate(2011, 2, 3), aujourdhui), I::TEcriture::Ecrit);
  EXPECT_EQ(Article(WinEleve::Unite(), e).Date, EncodeDate(2011, 2, 3));
  // Half a day is added to show that only the day counts: noon today is still today, so the stored
  // date becomes 0. The earlier write of 2011 makes this a real change.
  EXPECT_EQ(I::EcrireDateNaissance(e, aujourdhui + 0.5, aujourdhui), I::TEcriture::Ecrit);
  EXPECT_EQ(Article(WinEleve::Unite(), e).Date, 0.0);
  // The refused regime was silent, unlike the duplicates of the next test, which each bring a
  // message.
  EXPECT_TRUE(Textes().empty());
}

TEST_F(FicheEleve, ADuplicateStudentAndATakenNationalNumberAreRefusedWithTheirMessages) {
  const TDateTime date = EncodeDate(2010, 1, 1);
  // Same name and same birth date, so only the first names keep the two students apart. Renaming
  // Annie to "anne" then collides with Anne, letter case being ignored.
  const std::uint32_t a = EleveDeTest("LEROY", "Anne", date);
  const std::uint32_t b = EleveDeTest("LEROY", "Annie", date);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(I::EcrireTexte(b, TChampEleve::Prenom, "anne"), I::TEcriture::Refuse);
  EXPECT_EQ(I::TexteChamp(b, TChampEleve::Prenom), "Annie");
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0], Traduction::Traduire("FicAffInfosEleveIdentEleveExisteDeja"));

  EXPECT_EQ(I::EcrireTexte(a, TChampEleve::NumeroNational, "N1"), I::TEcriture::Ecrit);
  // A taken number has its own result, distinct from Refuse, and b's number stays empty.
  EXPECT_EQ(I::EcrireTexte(b, TChampEleve::NumeroNational, "N1"), I::TEcriture::NumeroNationalPris);
  EXPECT_EQ(I::TexteChamp(b, TChampEleve::NumeroNational), "");
  ASSERT_EQ(Textes().size(), 2u);
  EXPECT_EQ(Textes()[1],
            Traduction::Traduire("FicAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
  // The student's own number again, and an empty number twice, are accepted.
  EXPECT_EQ(I::EcrireTexte(a, TChampEleve::NumeroNational, "N1"), I::TEcriture::Ecrit);
  // Uniqueness applies to filled numbers only: once a is emptied, both students hold an empty
  // number without a refusal.
  EXPECT_EQ(I::EcrireTexte(a, TChampEleve::NumeroNational, ""), I::TEcriture::Ecrit);
  EXPECT_EQ(I::EcrireTexte(b, TChampEleve::NumeroNational, ""), I::TEcriture::Ecrit);
  EXPECT_EQ(Textes().size(), 2u);
}

TEST_F(FicheEleve, ATownTypedIsTakenMadeOrLeftEmpty) {
  const std::uint32_t e = EleveDeTest("BLANC", "Luc");
  // The count is taken first, so the checks hold whatever towns the school already has: Lyon adds
  // one, and "LYON" adds none.
  const std::uint32_t villes = WinVille::NombreDeVilles();
  EXPECT_EQ(I::EcrireVille(e, "Lyon"), I::TEcriture::Ecrit);
  const std::uint32_t lyon = I::ValeurChamp(e, TChampEleve::Ville);
  ASSERT_NE(lyon, 0u);
  EXPECT_EQ(WinVille::NombreDeVilles(), villes + 1);
  const std::uint32_t f = EleveDeTest("NOIR", "Léa");
  EXPECT_EQ(I::EcrireVille(f, "LYON"), I::TEcriture::Ecrit);  // the same town
  EXPECT_EQ(I::ValeurChamp(f, TChampEleve::Ville), lyon);
  EXPECT_EQ(WinVille::NombreDeVilles(), villes + 1);
  // An empty text detaches the town, leaving 0. It also takes away one of Lyon's two students; the
  // other leaves for Paris below, which makes Lyon unused before the cleanup.
  EXPECT_EQ(I::EcrireVille(f, ""), I::TEcriture::Ecrit);
  EXPECT_EQ(I::ValeurChamp(f, TChampEleve::Ville), 0u);
  // A town no one uses any more goes when the guardians sheet is left.
  EXPECT_EQ(I::EcrireVille(e, "Paris"), I::TEcriture::Ecrit);
  I::SupprimerVillesInutilisees();
  EXPECT_FALSE(WinVille::AllerALaVilleDeLibelle("Lyon"));
  EXPECT_TRUE(WinVille::AllerALaVilleDeLibelle("Paris"));
}

TEST_F(FicheEleve, OptionsAreGivenReplacedAndTakenAway) {
  const std::uint32_t e = EleveDeTest("VERT", "Noé");
  ASSERT_TRUE(WinMatiere::CreerMatiere("ANG", "Anglais"));
  const std::uint32_t ang = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("ESP", "Espagnol"));
  const std::uint32_t esp = WinMatiere::Unite().NumeroCourant();
  // The default subject stands for no option: passing it removes the option, and MatiereOption
  // then gives 0, not this number.
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  // The result tells whether something changed, so taking away an option that was never given
  // returns false.
  EXPECT_FALSE(I::ModifierOption(e, 3, defaut));  // nothing to take away
  EXPECT_TRUE(I::ModifierOption(e, 3, ang));
  EXPECT_EQ(I::MatiereOption(e, 3), ang);
  EXPECT_TRUE(I::ModifierOption(e, 3, esp));
  EXPECT_EQ(I::MatiereOption(e, 3), esp);
  // Giving Espagnol at rank 3 replaced Anglais: a single relation remains, where an addition would
  // leave two.
  EXPECT_EQ(WinRelationMatiereEleve::NombreDeRelationsMatiereEleve(), 1u);
  EXPECT_TRUE(I::ModifierOption(e, 3, defaut));
  EXPECT_EQ(I::MatiereOption(e, 3), 0u);
  // Rank 13 is refused even with a valid subject.
  EXPECT_FALSE(I::ModifierOption(e, 13, ang));
}

TEST_F(FicheEleve, GuardiansAreGivenOnceAndTakenAwaySharedOrNot) {
  // The two students are linked as siblings by sharing a guardian, which happens further down when
  // dupont_ is given to both.
  const std::uint32_t e = EleveDeTest("ROUX", "Tom");
  const std::uint32_t soeur = EleveDeTest("ROUX", "Zoé");
  // A student without guardians: both empty, the first becomes a recipient.
  I::TResponsablesDeLEleve r = Charges(e);
  EXPECT_FALSE(r.AvecFiche);
  EXPECT_EQ(r.Responsables[0].Responsable, 0u);
  EXPECT_FALSE(r.RencontresModifiables);
  // Proposed as recipient while the student has none; once dupont_ is given as recipient, the
  // second guardian is no longer proposed.
  EXPECT_TRUE(I::DestinataireParDefaut(e, 1));
  ASSERT_TRUE(I::DonnerResponsable(e, 1, dupont_, true, false));
  EXPECT_FALSE(I::DestinataireParDefaut(e, 2));
  // The same guardian as second guardian is refused, and said.
  EXPECT_FALSE(I::DonnerResponsable(e, 2, dupont_, false, false));
  // The refusal leaves the second place empty, so dupuis_ can take it just after.
  EXPECT_EQ(WinResponsable::NumeroResponsable2DeLEleve(e), 0u);
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0], Traduction::Traduire("FicAffInfosEleveRespMemeResponsable"));
  ASSERT_TRUE(I::DonnerResponsable(e, 2, dupuis_, false, false));
  ASSERT_TRUE(I::DonnerResponsable(soeur, 1, dupont_, true, false));

  r = Charges(e);
  EXPECT_TRUE(r.AvecFiche);
  // False without guardians, true now that both places are filled.
  EXPECT_TRUE(r.RencontresModifiables);
  EXPECT_EQ(r.Responsables[0].Responsable, dupont_);
  EXPECT_EQ(r.Responsables[0].Nom, "DUPONT");
  EXPECT_TRUE(r.Responsables[0].Destinataire);
  EXPECT_FALSE(r.Responsables[1].Destinataire);
  // Siblings are listed per guardian: the sister shares dupont_ but not dupuis_, whose list stays
  // empty.
  EXPECT_EQ(r.Responsables[0].Freres, std::vector<std::uint32_t>{soeur});
  EXPECT_TRUE(r.Responsables[1].Freres.empty());
  // Both selected: the sister is no other student.
  I::ChargerResponsables(e, {e, soeur}, r);
  EXPECT_TRUE(r.Responsables[0].Freres.empty());

  // Met apart: both receive the letters.
  I::ModifierRencontresSeparees(e, true);
  r = Charges(e);
  EXPECT_TRUE(r.RencontresSeparees);
  EXPECT_TRUE(r.Responsables[1].Destinataire);

  // A shared guardian taken away stays for the sister; one of this student
  // alone is deleted.
  I::RetirerResponsable(e, 1);
  EXPECT_TRUE(WinResponsable::Unite().Existe(dupont_));
  EXPECT_EQ(WinResponsable::NumeroResponsable1DeLEleve(soeur), dupont_);
  EXPECT_NE(WinResponsable::NumeroResponsable1DeLEleve(e), dupont_);
  // Once the first guardian is gone, dupuis_ may stand at either place, so his place is looked up
  // before he is taken away.
  I::RetirerResponsable(e, WinResponsable::NumeroResponsable1DeLEleve(e) == dupuis_ ? 1 : 2);
  EXPECT_FALSE(WinResponsable::Unite().Existe(dupuis_));
}

// Checks the guardian's own fields, written directly on his record. The last check chains three
// writes with &&, the third of which would complete ELISE's address, name and first names on
// Dupuis; it passes as soon as one of them is refused, and the writes after that one are then not
// attempted.
TEST_F(FicheEleve, AGuardiansNamesAreCompulsoryAndHisPhonesKeepTheirDigits) {
  namespace R = WinResponsable;
  // A refused empty name or empty first names leaves the record as it was, which the name read
  // back confirms.
  EXPECT_FALSE(I::EcrireTexteResponsable(dupont_, I::TChampResponsable::Nom, ""));
  EXPECT_FALSE(I::EcrireTexteResponsable(dupont_, I::TChampResponsable::Prenoms, ""));
  EXPECT_EQ(R::NomResponsable(dupont_), "DUPONT");
  EXPECT_TRUE(I::EcrireTexteResponsable(dupont_, I::TChampResponsable::Nom, "DUPONTEL"));
  EXPECT_EQ(R::NomResponsable(dupont_), "DUPONTEL");
  EXPECT_TRUE(I::EcrireTexteResponsable(dupont_, I::TChampResponsable::TelephonePortable,
                                        "06 12-34 56 78"));
  // Spaces and dashes are dropped before storing: "06 12-34 56 78" becomes "0612345678".
  EXPECT_EQ(R::TelephonePortableResponsable(dupont_), "0612345678");
  // Another guardian's key is refused.
  EXPECT_FALSE(I::EcrireTexteResponsable(dupuis_, I::TChampResponsable::Adresse1, "3 place") &&
               I::EcrireTexteResponsable(dupuis_, I::TChampResponsable::Nom, "ELISE") &&
               I::EcrireTexteResponsable(dupuis_, I::TChampResponsable::Prenoms, "Anne"));
}

TEST_F(FicheEleve, TheSheetsEditsSurviveASaveAndAReopening) {
  const std::uint32_t e = EleveDeTest("GRIS", "Max", EncodeDate(2009, 9, 9));
  ASSERT_EQ(I::EcrireTexte(e, TChampEleve::Email, "max@ecole.fr"), I::TEcriture::Ecrit);
  ASSERT_EQ(I::EcrireVille(e, "Nantes"), I::TEcriture::Ecrit);
  ASSERT_EQ(I::EcrireValeur(e, TChampEleve::Sexe, 1), I::TEcriture::Ecrit);
  // Given at the second place with the first left empty, to check that the place itself survives
  // the file: after reloading, Dupuis is still second and the first is 0.
  ASSERT_TRUE(I::DonnerResponsable(e, 2, dupuis_, true, false));
  const std::string f = Fichier("fiche.zem");
  ASSERT_TRUE(bases_.Enregistrer(f));
  // Loads the file back into the same bases. Everything below depends on it, hence ASSERT.
  ASSERT_TRUE(bases_.Charger(f));
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("GRIS", "Max", EncodeDate(2009, 9, 9)));
  // The student is found again by name, first names and birth date, and his number taken from
  // there; the number e from before the save is not reused.
  const std::uint32_t relu = WinEleve::Unite().NumeroCourant();
  EXPECT_EQ(I::TexteChamp(relu, TChampEleve::Email), "max@ecole.fr");
  EXPECT_EQ(I::TexteChamp(relu, TChampEleve::Ville), "Nantes");
  EXPECT_EQ(I::ValeurChamp(relu, TChampEleve::Sexe), 1u);
  const I::TResponsablesDeLEleve r = Charges(relu);
  EXPECT_EQ(r.Responsables[1].Nom, "Dupuis");
  EXPECT_TRUE(r.Responsables[1].Destinataire);
  EXPECT_EQ(r.Responsables[0].Responsable, 0u);
}

}  // namespace infos_eleve
}  // namespace
}  // namespace zem::tests
