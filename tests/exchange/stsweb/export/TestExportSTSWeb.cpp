// The export run's checks and preparations on small bases: the data
// checks before anything is prepared, the codes of groups, the default
// file name, the final warnings, the day hours and the alternations with
// their weeks.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "exchange/stsweb/ArticleAlternance.h"
#include "exchange/stsweb/ArticleHoraire.h"
#include "exchange/stsweb/ArticleSemaine.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/text/WinExpor.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Times.h"
#include "generateur/DossierGep.h"
#include "generateur/FichierSTSWeb.h"
#include "generateur/Generateur.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinRelationCours.h"
#include "model/repartition/WinRepar.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace E = WinEtablissement;
namespace X = ExportSTSWeb;

// The fixture of the export tests. Inside this namespace the plain name ExportSTSWeb means this
// class, so the routines under test are reached through the alias X. ie_ is the state of the run
// that most of those routines take by reference, and etablissement_ the establishment it exports.
class ExportSTSWeb : public FichierSTS {
 protected:
  // The base class sets up first, because the establishment's number is then read from the base it
  // prepares. ie_ is replaced by a new run in mode 9, the mode X::Exporter is also given below.
  // The last step makes the establishment current, since the E::Modifier... routines used by the
  // tests take no number and act on the current record.
  void SetUp() override {
    FichierSTS::SetUp();
    ie_ = std::make_unique<TImportExport>();
    ie_->Mode = 9;
    etablissement_ = E::NumeroEtablissementPrincipal();
    ie_->Etablissement = etablissement_;
    E::AllerALEtablissement(etablissement_);
  }

  // The school year is named after the year of its first day; the month and the day are decoded
  // too but dropped.
  static int AnneeBase() {
    int a = 0, m = 0, j = 0;
    DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, a, m, j);
    return a;
  }

  // Creates a group and leaves it current, which callers rely on when they call a ...GroupeCourant
  // routine straight afterwards. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  std::uint32_t Groupe(const std::string& nom) {
    EXPECT_TRUE(WinGroupe::CreerGroupe(nom)) << nom;
    return WinGroupe::Unite().NumeroCourant();
  }

  // The code of a group of that name, the codes given taken by others.
  std::string Code(const std::string& nom, const std::set<std::string>& pris, bool& inchange,
                   PErreurStatut& statut) {
    // Correspondances maps a group's number to its code. The codes in pris are filed under numbers
    // from 100000 up, so that they count as held by other groups than the one asked about.
    // Clearing first drops the code this same group received in an earlier call.
    ie_->Correspondances.clear();
    std::uint32_t autre = 100000;
    for (const std::string& c : pris) ie_->Correspondances[autre++] = c;
    // The group is created on the first request and found again on later ones, so successive calls
    // with one name ask for the code of the same group.
    const std::uint32_t g = WinGroupe::AllerAuGroupeDeNom(nom) ? WinGroupe::Unite().NumeroCourant()
                                                                : Groupe(nom);
    // CodeGroupeSTS receives no group number: it works on the current group, so this move must
    // come just before it.
    WinGroupe::AllerAuGroupe(g);
    std::uint32_t groupeSTS = 99;
    inchange = X::CodeGroupeSTS(*ie_, false, groupeSTS, statut);
    // Should no code have been filed for the group, operator[] gives an empty string, which the
    // caller's comparison then reports.
    return ie_->Correspondances[g];
  }

  std::uint32_t etablissement_ = 0;
};

// VerifierDonneesSTS is run on the same establishment with different numbers and years, and both
// its result and its whole message are compared.
TEST_F(ExportSTSWeb, TheDataChecksCompareTheYearAndTheNumberWithTheImportedData) {
  const int annee = AnneeBase();
  const std::string texteAnnee =
      "L'année scolaire de votre base ZEM (" + std::to_string(annee) +
      ") ne correspond pas à l'année scolaire des données STS importées (" +
      std::to_string(annee - 1) +
      ").\r\nVous devez vérifier l'année scolaire de votre base ZEM dans Paramètres > "
      "Etablissement > Année scolaire.";
  const std::string texteLongueur =
      "Le numero de votre établissement ZEM (0330001) doit comporter 8 caractères.Vous devez "
      "vérifier le numéro de votre établissement dans Paramètres > Etablissement > Identité.";
  const std::string texteAutre =
      "Le numero de votre établissement ZEM (0330001A) ne correspond pas au numéro des données "
      "STS importées (0330002B).\r\nVous devez vérifier le numéro de votre établissement dans "
      "Paramètres > Etablissement > Identité.";
  struct Cas {
    const char* Rne;
    const char* RneSTS;
    int AnneeSTS;  // 0 none imported
    bool Resultat;
    std::string Message;
  };
  // An empty imported number or a year of 0 is not compared. "0330001a" agrees with "0330001A", so
  // case does not count. In the fifth case both numbers are "0330001" and agree, yet 7 characters
  // is still an error; as the year is wrong too, the two texts come together, the year first, with
  // a blank line between them.
  const Cas cas[] = {
      {"0330001A", "", 0, true, ""},
      {"0330001A", "0330001a", annee, true, ""},
      {"0330001A", "", annee - 1, false, texteAnnee},
      {"0330001", "", 0, false, texteLongueur},
      {"0330001", "0330001", annee - 1, false, texteAnnee + "\r\n\r\n" + texteLongueur},
      {"0330001A", "0330002B", 0, false, texteAutre},
  };
  for (const Cas& c : cas) {
    // Each case sets all three fields again, so nothing is carried over from the case before.
    ASSERT_TRUE(E::AllerALEtablissement(etablissement_));
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant(c.Rne));
    ASSERT_TRUE(E::ModifierNumeroRNESTSEtablissementCourant(c.RneSTS));
    ASSERT_TRUE(E::ModifierAnneeScolaireSTSEtablissementCourant(c.AnneeSTS));
    // The string starts with a text so that the cases expecting "" prove that a successful check
    // empties it.
    std::string message = "avant";
    EXPECT_EQ(X::VerifierDonneesSTS(*ie_, message), c.Resultat) << c.Rne << " " << c.AnneeSTS;
    EXPECT_EQ(message, c.Message) << c.Rne << " " << c.AnneeSTS;
  }
}

TEST_F(ExportSTSWeb, NationalSubjectsAreValidWhenEveryCodeHasSixCharacters) {
  // Fills the table's buffer in place and inserts it. Initialising first matters because the
  // buffer is shared and may still hold the previous record. The lambda returns nothing, which is
  // what allows an ASSERT inside it; a failure there leaves the lambda, not the test.
  const auto matiere = [&](const std::string& code, const std::string& gestion) {
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Matricule = code;
    m.Code = gestion;
    m.Etablissement = etablissement_;
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  };
  // A base without national subjects is valid. "030201" has six characters and keeps it so; "0302"
  // has four, and this one record makes the whole answer false although the first is still
  // correct.
  EXPECT_TRUE(X::MatieresSTSValides(*ie_));
  matiere("030201", "FRANC");
  EXPECT_TRUE(X::MatieresSTSValides(*ie_));
  matiere("0302", "MATHS");
  EXPECT_FALSE(X::MatieresSTSValides(*ie_));
}

// Follows the order in which codes are tried as more and more of them are taken. pris grows
// throughout the test, so each expectation depends on the steps before it.
TEST_F(ExportSTSWeb, GroupCodesAreMadeUniqueWithSuffixes) {
  std::set<std::string> pris;
  struct Etape {
    const char* Prend;  // taken before the next code is asked for
    const char* Attendu;
  };
  // "SportGroupe2" in capitals is cut to its first 8 characters, SPORTGRO. Once that is taken the
  // last character gives way to a letter: SPORTGRA, then SPORTGRB.
  const Etape etapes[] = {{"", "SPORTGRO"}, {"SPORTGRO", "SPORTGRA"}, {"SPORTGRA", "SPORTGRB"}};
  for (const Etape& e : etapes) {
    // An empty string takes nothing, so the first step asks with no code in use.
    if (*e.Prend) pris.insert(e.Prend);
    bool inchange = true;
    PErreurStatut s;
    EXPECT_EQ(Code("SportGroupe2", pris, inchange, s), e.Attendu);
    // Cutting the name already counts as a change, so even the first code, which nobody contests,
    // is reported as changed.
    EXPECT_FALSE(inchange);
    EXPECT_EQ(s, nullptr);
  }
  // With A to Z all used in the eighth place, two characters are given up instead of one. SPORTG
  // plus a letter comes first, then SPORTG plus two letters of which the first moves faster:
  // SPORTGA, SPORTGAA, SPORTGBA.
  for (char c = 'A'; c <= 'Z'; ++c) pris.insert(std::string("SPORTGR") + c);
  bool inchange = true;
  PErreurStatut s;
  EXPECT_EQ(Code("SportGroupe2", pris, inchange, s), "SPORTGA");
  pris.insert("SPORTGA");
  EXPECT_EQ(Code("SportGroupe2", pris, inchange, s), "SPORTGAA");
  pris.insert("SPORTGAA");
  EXPECT_EQ(Code("SportGroupe2", pris, inchange, s), "SPORTGBA");
  // Mark 2 in Controles records that a group's name was changed. It stays set from one call to the
  // next, so it has to be cleared before the unchanged name is tried.
  EXPECT_TRUE(ie_->ControleMarque(2));
  // A name STS-Web takes as it is stays, and marks nothing.
  ie_->Controles = 0;
  EXPECT_EQ(Code("LATIN", {}, inchange, s), "LATIN");
  EXPECT_TRUE(inchange);
  EXPECT_FALSE(ie_->ControleMarque(2));
}

// When each candidate is taken, the routine hands back an error through its last parameter instead
// of a code, and the error names the group so that the user can find it.
TEST_F(ExportSTSWeb, AGroupWithNoCodeLeftStopsTheExportNamingIt) {
  std::set<std::string> pris = {"SPORTGRO"};
  const std::string lettres = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (const char i : lettres) pris.insert(std::string("SPORTGR") + i);
  // This fills the 26 codes of SPORTG plus one letter and the 676 of SPORTG plus two. SPORTGRO and
  // the SPORTGR codes added above are among the latter, and the set keeps them once, which makes
  // 702 codes. One left out could be given to the group, and no error would come.
  for (const char j : lettres) {
    pris.insert(std::string("SPORTG") + j);
    for (const char i : lettres) pris.insert(std::string("SPORTG") + i + j);
  }
  bool inchange = true;
  PErreurStatut s;
  Code("SportGroupe2", pris, inchange, s);
  EXPECT_FALSE(inchange);
  // This one is an ASSERT because the lines below dereference the pointer.
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
  EXPECT_NE(s->Message.find("SportGroupe2"), std::string::npos) << s->Message;
}

TEST_F(ExportSTSWeb, GroupCodesDropWhatSTSWebRefusesAndGiveWayToNationalNames) {
  struct Cas {
    const char* Nom;
    const char* Attendu;
  };
  // Outer spaces go and inner runs shrink to one; accents are removed while the letter stays; the
  // dot, the ampersand and the brackets vanish without leaving a space, so "a&b" becomes "AB"; "-"
  // and "_" are kept.
  const Cas cas[] = {
      {"  Ét.  Latin  ", "ET LATIN"}, {"a&b-c_d", "AB-C_D"}, {"Grec (2)", "GREC 2"}};
  for (const Cas& c : cas) EXPECT_EQ(X::BaseCodeGroupeSTS(c.Nom), c.Attendu) << c.Nom;

  // A national group or division of the same name that is not the group's
  // own (another group is linked to it) puts "_" or "-" in front; a name of
  // 8 characters would grow beyond 8 and takes a suffix instead.
  for (const char* nom : {"LATIN", "ALLEMAND"}) {
    // Makes a national group and ties it to another group, "LATIN lié" for instance. Groupe leaves
    // the new group current, so the link is set on that one, and the national group then belongs
    // to someone else when "Latin" is asked for.
    ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, nom));
    const std::uint32_t gep = WinGroupeGEP::Unite().NumeroCourant();
    Groupe(std::string(nom) + " lié");
    ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(gep));
  }
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = "GREC";
  d.Etablissement = etablissement_;
  ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
  bool inchange = true;
  PErreurStatut s;
  // No code is taken in Correspondances here, so any change comes from the national names alone.
  // "_LATIN" has 6 characters and fits; "_ALLEMAND" would have 9, so the last letter is replaced
  // and gives ALLEMANA. GREC meets a division rather than a group and takes "-".
  EXPECT_EQ(Code("Latin", {}, inchange, s), "_LATIN");
  EXPECT_FALSE(inchange);
  EXPECT_EQ(Code("Allemand", {}, inchange, s), "ALLEMANA");
  EXPECT_EQ(Code("Grec", {}, inchange, s), "-GREC");
  EXPECT_EQ(Code("Italien", {}, inchange, s), "ITALIEN");
  EXPECT_TRUE(inchange);
  // A national group nobody is linked to and that fits the group is its own.
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "ARABE"));
  EXPECT_EQ(Code("Arabe", {}, inchange, s), "ARABE");

  // A group linked to a national group keeps that group's name.
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "LV2 RUS"));
  const std::uint32_t gep = WinGroupeGEP::Unite().NumeroCourant();
  const std::uint32_t g = Groupe("Russe débutants");
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(g));
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(gep));
  std::uint32_t groupeSTS = 0;
  ie_->Correspondances.clear();
  // The group's own name shares nothing with the expected code: the link decides. The national
  // group's number comes back in groupeSTS, and taking its name counts as unchanged although it
  // differs from "Russe débutants".
  EXPECT_TRUE(X::CodeGroupeSTS(*ie_, false, groupeSTS, s));
  EXPECT_EQ(groupeSTS, gep);
  EXPECT_EQ(ie_->Correspondances[g], "LV2 RUS");
}

// The national group a candidate code meets decides, through its own links,
// whether it is the group's own: never the record that happens to be
// current in the national tables when the code is asked for. Whatever the
// current records are, the codes are the same, and the current records of
// the national tables and of the groups stay as they were.
TEST_F(ExportSTSWeb, GroupCodesDoNotDependOnTheNationalTablesCurrentRecords) {
  // LATIN is another group's (one is linked to it), ARABE nobody's and it
  // fits a group without components; GREC is a division.
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "LATIN"));
  const std::uint32_t latin = WinGroupeGEP::Unite().NumeroCourant();
  Groupe("Latin lié");
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(latin));
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "ARABE"));
  const std::uint32_t arabe = WinGroupeGEP::Unite().NumeroCourant();
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = "GREC";
  d.Etablissement = etablissement_;
  ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
  const std::uint32_t grec = WinDivisionGEP::Unite().NumeroCourant();
  // The four groups exist before the loop, which just finds them. Basque is the plain case: no
  // national record bears that name, so its code must stay as it is in each state.
  for (const char* nom : {"Latin", "Arabe", "Grec", "Basque"}) Groupe(nom);

  struct Cas {
    const char* Nom;
    const char* Attendu;
    bool Inchange;
  };
  const Cas codes[] = {
      {"Latin", "_LATIN", false}, {"Arabe", "ARABE", true}, {"Grec", "-GREC", false},
      {"Basque", "BASQUE", true}};
  // A position of the two national tables, where 0 stands for no current record.
  struct Courants {
    const char* Quoi;
    std::uint32_t GroupeGEP, DivisionGEP;
  };
  // Each position is crossed with each name. A routine that looked at the current record would go
  // wrong here: with ARABE current, which nobody is linked to, it would take LATIN for free and
  // give "LATIN" instead of "_LATIN".
  const Courants courants[] = {{"none", 0, 0},
                               {"the linked national group", latin, grec},
                               {"the national group nobody is linked to", arabe, 0}};
  for (const Courants& c : courants) {
    for (const Cas& k : codes) {
      // The group is made current first, as CodeGroupeSTS works on it; the national tables are
      // placed afterwards, so that finding the group cannot move them.
      const std::uint32_t g =
          WinGroupe::AllerAuGroupeDeNom(k.Nom) ? WinGroupe::Unite().NumeroCourant() : 0;
      ASSERT_NE(g, 0u) << k.Nom;
      WinGroupeGEP::Unite().AllerA(c.GroupeGEP);
      WinDivisionGEP::Unite().AllerA(c.DivisionGEP);
      // Verifies that the wanted position was really reached. Without this the codes could be
      // right while the state under test had never existed.
      ASSERT_EQ(WinGroupeGEP::Unite().NumeroCourant(), c.GroupeGEP);
      ASSERT_EQ(WinDivisionGEP::Unite().NumeroCourant(), c.DivisionGEP);
      // The same groups come back for each position, so the codes filed by the previous pass must
      // go, or an old answer could hide a missing one.
      ie_->Correspondances.clear();
      std::uint32_t groupeSTS = 99;
      PErreurStatut s;
      const bool inchange = X::CodeGroupeSTS(*ie_, false, groupeSTS, s);
      EXPECT_EQ(ie_->Correspondances[g], k.Attendu) << k.Nom << ", current: " << c.Quoi;
      EXPECT_EQ(inchange, k.Inchange) << k.Nom << ", current: " << c.Quoi;
      EXPECT_EQ(s, nullptr);
      // The three tables must still stand where they were before the call, so a caller going
      // through the groups does not lose its place.
      EXPECT_EQ(WinGroupeGEP::Unite().NumeroCourant(), c.GroupeGEP) << k.Nom << ", " << c.Quoi;
      EXPECT_EQ(WinDivisionGEP::Unite().NumeroCourant(), c.DivisionGEP) << k.Nom << ", " << c.Quoi;
      EXPECT_EQ(WinGroupe::Unite().NumeroCourant(), g) << k.Nom << ", " << c.Quoi;
    }
  }
}

// The names of the national groups and divisions a code must avoid are
// those of the tables as they are when the code is asked for: a record
// added, renamed or deleted since the last code, or another establishment,
// is seen at once.
TEST_F(ExportSTSWeb, GroupCodesSeeTheNationalRecordsAsTheyAreNow) {
  bool inchange = true;
  PErreurStatut s;
  // The codes before any national record exists, to compare with those given after each change
  // below. The same two groups are asked about again and again; what varies is the national
  // tables.
  EXPECT_EQ(Code("Espagnol", {}, inchange, s), "ESPAGNOL");
  EXPECT_EQ(Code("Russe", {}, inchange, s), "RUSSE");

  TTableDe<TDivisionGEP>& divisions = WinDivisionGEP::Unite();
  // Returns the new division's number, needed later to rename it. As the lambda returns a value,
  // its check is an EXPECT.
  const auto division = [&](const char* nom, std::uint32_t etablissement) {
    TDivisionGEP& d = *divisions.Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(d);
    d.Nom = nom;
    d.Etablissement = etablissement;
    EXPECT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante()) << nom;
    return divisions.NumeroCourant();
  };
  // A division of that name: the code of 8 characters cannot take a "-"
  // in front and takes a suffix.
  const std::uint32_t espagnol = division("ESPAGNOL", etablissement_);
  EXPECT_EQ(Code("Espagnol", {}, inchange, s), "ESPAGNOA");
  EXPECT_FALSE(inchange);
  // Renaming the division frees the name ESPAGNOL, and the very next request must give the group
  // its plain code again. Names remembered from the previous call would still give ESPAGNOA.
  ASSERT_TRUE(WinDivisionGEP::ModifierNomDivisionGEP(espagnol, "LV2 ESP"));
  EXPECT_EQ(Code("Espagnol", {}, inchange, s), "ESPAGNOL");
  EXPECT_TRUE(inchange);

  // A national group of another group's.
  ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement_, "RUSSE"));
  const std::uint32_t russe = WinGroupeGEP::Unite().NumeroCourant();
  Groupe("Russe lié");
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(russe));
  // The national RUSSE is linked to "Russe lié", so the group "Russe" gets "_RUSSE"; once the
  // national group is deleted the prefix goes too.
  EXPECT_EQ(Code("Russe", {}, inchange, s), "_RUSSE");
  ASSERT_TRUE(WinGroupeGEP::Unite().Supprimer(russe, true));
  EXPECT_EQ(Code("Russe", {}, inchange, s), "RUSSE");

  // A division of another establishment counts for that establishment's
  // export only.
  // Two establishments are told apart by their numbers.
  ASSERT_TRUE(E::AllerALEtablissement(etablissement_));
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690001A"));
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  const std::uint32_t autre = E::Unite().NumeroCourant();
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690002B"));
  // This division belongs to the second establishment. The three requests below differ in
  // ie_->Etablissement alone, so it is the run's establishment that selects the names to avoid:
  // ITALIEN, then -ITALIEN, then ITALIEN again.
  division("ITALIEN", autre);
  EXPECT_EQ(Code("Italien", {}, inchange, s), "ITALIEN");
  ie_->Etablissement = autre;
  EXPECT_EQ(Code("Italien", {}, inchange, s), "-ITALIEN");
  ie_->Etablissement = etablissement_;
  EXPECT_EQ(Code("Italien", {}, inchange, s), "ITALIEN");
}

TEST_F(ExportSTSWeb, AGroupTakesTheContractOfItsClassesDivisionsWhenItCan) {
  ASSERT_TRUE(WinContrat::CreerContrat("3"));
  const std::uint32_t contrat = WinContrat::Unite().NumeroCourant();
  // Creates a class and, on request, a national division of the same name holding the contract.
  const auto classe = [&](const std::string& nom, bool avecDivision) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    if (avecDivision) {
      TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
      WinDivisionGEP::InitialiserDivisionGEP(d);
      d.Nom = nom;
      d.Etablissement = etablissement_;
      d.Contrat = contrat;
      EXPECT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
      const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
      // The link to the division is set on the current class, so the class is made current again
      // by the number kept above before it is changed.
      EXPECT_TRUE(WinClasse::AllerALaClasse(c));
      EXPECT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
    }
    return c;
  };
  struct Cas {
    const char* Groupe;
    bool AvecDivision;    // its class has a national division of contract 3
    bool ContratDonne;    // the group holds contract 3 already
    bool NonConforme;
    bool ContratApres;    // the group holds contract 3 afterwards
  };
  // G1 already holds the contract of its class's division and stays as it is. G2 has none, takes
  // contract 3 from the division of class CG2 and then counts as conforming. G3's class has no
  // division, so there is no contract to take: the group is reported and left without one.
  const Cas cas[] = {
      {"G1", true, true, false, true},     // agreeing
      {"G2", true, false, false, true},    // corrected
      {"G3", false, false, true, false},   // not correctable
  };
  for (const Cas& c : cas) {
    const std::uint32_t k = classe(std::string("C") + c.Groupe, c.AvecDivision);
    const std::uint32_t g = Groupe(c.Groupe);
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(g, k, 2));
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(g));
    if (c.ContratDonne) {
      ASSERT_TRUE(WinGroupe::ModifierContratGroupeCourant(contrat));
    }
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(g));
    // Looks at the contract before the call. For G2 this shows that adding the class to the group
    // did not already give it, so the value found afterwards is the routine's work.
    EXPECT_EQ(WinGroupe::Unite().Vue()[g].Contrat == contrat, c.ContratDonne) << c.Groupe;
    // The routine is more than a question: when it can, it writes the contract into the current
    // group before it answers. The group must therefore be current, and the order of these three
    // checks matters.
    EXPECT_EQ(X::ContratGroupeNonConforme(*ie_, false), c.NonConforme) << c.Groupe;
    EXPECT_EQ(WinGroupe::Unite().Vue()[g].Contrat == contrat, c.ContratApres) << c.Groupe;
  }
}

TEST_F(ExportSTSWeb, TheDefaultFileNameIsInTheFolderOfTheLastExportWhenItExists) {
  ReglagesTemporaires reglages;
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0330001A"));
  const std::string annee = std::to_string(AnneeBase());
  const std::string nom = "ZEM_vers_STS_0330001A_" + annee + ".xml";
  const std::string base = MultiFichier::FichiersZEM().RepertoireBase(0);
  // The folder of the last export is kept under a key that ends with the establishment's number.
  // "parti" is not created, so the name falls back to the base's folder, for example
  // ZEM_vers_STS_0330001A_2026.xml for a base whose year starts in 2026.
  Registre::EcrireSession("Export STSWEB 0330001A", dossier_.fichier("parti"));
  EXPECT_EQ(X::NomFichierParDefaut(*ie_), FIO::JoindreChemin(base, nom));
  // The folder is created before it is recorded, and the same file name is then expected inside
  // it. The existence of the folder is what separates this half of the test from the first.
  std::filesystem::create_directories(dossier_.fichier("envois"));
  Registre::EcrireSession("Export STSWEB 0330001A", dossier_.fichier("envois"));
  EXPECT_EQ(X::NomFichierParDefaut(*ie_), FIO::JoindreChemin(dossier_.fichier("envois"), nom));
}

TEST_F(ExportSTSWeb, TheWarningsComeInTheirOrderWithTheZoneTexts) {
  // Runs once for each zone, because the last two warnings are worded according to it. The list of
  // received messages is made anew each time, so the counts do not add up.
  for (const int sensible : {0, 1}) {
    ASSERT_TRUE(E::AllerALEtablissement(etablissement_));
    ASSERT_TRUE(E::ModifierSensibleEtablissementCourant(static_cast<std::uint8_t>(sensible)));
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(1);
    // 0xFF sets the eight lowest marks at once, and eight messages are expected. The number of
    // ignored courses, 3, appears in the fourth of them.
    ie_->Controles = 0xFF;
    ie_->IgnorerCoursNonConformes = true;
    ie_->NombreCoursIgnores = 3;
    // With true as second argument the routine shows nothing even though the marks are set. This
    // is tried first, while the list of messages is still empty.
    X::AfficherAvertissementsControles(*ie_, true);
    EXPECT_TRUE(reponses.Messages().empty());
    X::AfficherAvertissementsControles(*ie_, false);
    std::vector<std::string> debuts;
    // The beginnings are enough to check the order. The last one reads the same in both zones,
    // since the difference comes later in its text; that is why message 7 is compared in full
    // below.
    for (const MessageRecu& m : reponses.Messages()) debuts.push_back(m.Texte.substr(0, 40));
    const std::vector<std::string> attendus = {
        std::string("ATTENTION, des noms de groupe ont été mo"),
        std::string("ATTENTION, certains cours ont des matièr"),
        std::string("ATTENTION, certains cours ont des taux d"),
        std::string("ATTENTION, 3 cours ont un taux de pondér"),
        std::string("Certaines ARES n'ont pas été exportées c"),
        std::string("ATTENTION, certaines ARES n'ont pas été "),
        sensible ? std::string("Une classe d'un établissement en zone se")
                 : std::string("Une classe d'un établissement en zone no"),
        sensible ? std::string("Un professeur d'un établissement en zone")
                 : std::string("Un professeur d'un établissement en zone")};
    EXPECT_EQ(debuts, attendus);
    // The size is asserted because messages 0 and 7 are read by index next.
    ASSERT_EQ(reponses.Messages().size(), 8u);
    EXPECT_EQ(reponses.Messages()[0].Texte,
              "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers "
              "SCONET");
    EXPECT_EQ(reponses.Messages()[7].Texte,
              sensible ? "Un professeur d'un établissement en zone sensible peut être professeur "
                         "principal de 2 classes au plus."
                       : "Un professeur d'un établissement en zone non sensible peut être "
                         "professeur principal d'1 seule classe.");
  }
}

TEST_F(ExportSTSWeb, TimeLabelsBecomeFourDigits) {
  struct Cas {
    const char* Libelle;
    const char* Attendu;
  };
  // "h", ":" and "." all separate hours from minutes. A single hour digit gets a leading zero, and
  // missing minutes become 00, so "9h" gives "0900". Four digits pass as they are. An empty label,
  // the hour 24 and a label without an hour all give an empty text, not an error.
  const Cas cas[] = {{"8h00", "0800"}, {"08h30", "0830"}, {"08:00", "0800"}, {"13.05", "1305"},
                     {"9h", "0900"},   {"0745", "0745"},  {"", ""},          {"24h00", ""},
                     {"h30", ""}};
  for (const Cas& c : cas) EXPECT_EQ(ArticleHoraire::TexteHHMM(c.Libelle), c.Attendu) << c.Libelle;
}

// Adds to the export's fixture a day grid whose labels the test chooses, and a reader of the day
// hours that the export prepares from it.
class HorairesExport : public ExportSTSWeb {
 protected:
  // A grid of 20 places of 30 minutes; the labels of the places given
  // (start of place p, end of place p), every other one left empty.
  void Grille(const std::vector<std::tuple<int, std::string, std::string>>& libelles) {
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.PlacesParJour = 20;
    infos.PlacesParHeure = 2;
    // The midday break begins and ends at place 10, so it takes no place: places 0 to 9 are the
    // morning and 10 to 19 the afternoon.
    infos.DemiPension.DebutDemiPension = 10;
    infos.DemiPension.FinDemiPension = 10;
    // Days 0 to 4 are worked in full and the last two are closed. Tests then switch off single
    // half days, so they must do so after calling Grille.
    for (int d = 0; d < 7; ++d) {
      infos.JoursOuvres[d] = d < 5;
      infos.MatinsNonTravailles[d] = 0;
      infos.ApresMidisNonTravailles[d] = 0;
    }
    auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    // Both lists have one entry more than the day has places. Assigning them anew wipes the labels
    // the base came with, which would otherwise mix with those of the test.
    donnees.Horaires1.assign(21, THorairePlace{});
    donnees.Horaires2.assign(21, THorairePlace{});
    for (const auto& [place, debut, fin] : libelles) {
      donnees.Horaires1[static_cast<std::size_t>(place)].Heure = debut;
      donnees.Horaires2[static_cast<std::size_t>(place)].Heure = fin;
    }
  }

  // "day:start-end" of each row.
  std::vector<std::string> Horaires() {
    // Opens the tables, prepares table 26 alone and reads it back. Articles are numbered from 1 to
    // NombreArticles, both included.
    ie_->OuvrirTables();
    TTableImportExport* t = ie_->Table(26);
    EXPECT_EQ(t->PreparerExport(*ie_), nullptr);
    std::vector<std::string> r;
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t->NombreArticles); ++n) {
      TArticle* a = t->Article(n);
      r.push_back(std::to_string(a->LireCardinal(TArticleHoraire::ChampJour)) + ":" +
                  a->LireChaine(TArticleHoraire::ChampDebutCours) + "-" +
                  a->LireChaine(TArticleHoraire::ChampFinCours));
    }
    // The rows are copied into strings before this point because they belong to the open tables.
    ie_->FermerTables();
    return r;
  }
};

TEST_F(HorairesExport, DayHoursFollowTheWorkedHalfDays) {
  // Only the four ends of the half days are labelled. The labels win over the length of the
  // places: 20 places of 30 minutes from 8:00 would end at 18:00, but the label of place 19 says
  // 17:30.
  Grille({{0, "8h00", ""}, {9, "", "12h00"}, {10, "13h00", ""}, {19, "", "17h30"}});
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.ApresMidisNonTravailles[2] = 1;  // Wednesday afternoon free
  infos.MatinsNonTravailles[4] = 1;      // Friday morning free
  infos.MatinsNonTravailles[3] = 1;      // Thursday not worked at all
  infos.ApresMidisNonTravailles[3] = 1;
  // The day in a row is the index plus one, so Wednesday, index 2, is row 3. Its morning runs from
  // the start of place 0 to the end of place 9, 0800-1200. Friday keeps places 10 to 19,
  // 1300-1730. Thursday, with neither half worked, gets no row.
  EXPECT_EQ(Horaires(), (std::vector<std::string>{"1:0800-1730", "2:0800-1730", "3:0800-1200",
                                                  "5:1300-1730"}));
}

TEST_F(HorairesExport, DaysWithoutLabelsCountTheirPlacesFromTheirFirstOne) {
  Grille({});
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.MatinsNonTravailles[1] = 1;  // Tuesday: the afternoon alone, from 12:00
  infos.ApresMidisNonTravailles[2] = 1;
  for (int d = 3; d < 5; ++d) infos.JoursOuvres[d] = 0;
  // Monday has 20 places of 30 minutes from 8:00, which end at 18:00. Tuesday starts at place 10
  // but counts from 12:00, not from the 13:00 that ten places after 8:00 would give, and its 10
  // places lead to 17:00. Wednesday's 10 places from 8:00 end at 13:00. The closed days have no
  // row.
  EXPECT_EQ(Horaires(), (std::vector<std::string>{"1:0800-1800", "2:1200-1700", "3:0800-1300"}));
}

TEST_F(ExportSTSWeb, AlternationsOfOneFrequencyChoiceAreExportedWithTheirWeeks) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // 31 August 2026 is a Monday. Week 1 starts on it and week n starts 7 × (n - 1) days later,
  // which the dates at the end of the test rest on.
  infos.DateDebutAnnee = EncodeDate(2026, 8, 31);
  infos.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  infos.SemainesQ1 = TypeDomaineHebdomadaire{};
  // The first fortnight week is given the odd weeks, 1 to 51.
  for (int n = 1; n <= 52; n += 2) infos.SemainesQ1.Inclure(n);
  struct Cas {
    const char* Code;
    std::uint8_t Choix;
    std::vector<int> Semaines;
  };
  // For X'Y, choice 2 crosses its weeks 1 to 4 with the odd weeks and leaves 1 and 3. Its
  // apostrophe is dropped on export, so it is looked up as XY below. T1 has week 5 and keeps it.
  const Cas cas[] = {
      {"X'Y", 2, {1, 2, 3, 4}},  // odd weeks of the fortnight: 1 and 3
      {"DEU", 6, {1, 2}},        // two choices: not exported
      {"VID", 1, {}},            // no week: not exported
      {"T1", 1, {5}},
  };
  for (const Cas& c : cas) {
    TAlternance& a = *WinAlternance::Unite().Tampon();
    WinAlternance::InitialiserAlternance(a);
    a.Code = c.Code;
    a.ChoixFrequence = c.Choix;
    a.DomaineAlternance = TypeDomaineHebdomadaire{};
    for (const int n : c.Semaines) a.DomaineAlternance.Inclure(n);
    ASSERT_TRUE(WinAlternance::InsererAlternanceCourante()) << c.Code;
  }
  ie_->OuvrirTables();
  // The tables are opened, prepared and then completed, in that order; each step returns null when
  // it succeeds, and a failure stops the test before the tables are read.
  ASSERT_EQ(X::PreparerTables(*ie_), nullptr);
  ASSERT_EQ(X::CompleterTables(*ie_), nullptr);
  TTableImportExport* alternances = ie_->Table(27);
  std::vector<std::string> codes;
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(alternances->NombreArticles); ++n) {
    TArticle* a = alternances->Article(n);
    const std::string code = a->LireChaine(TArticleAlternance::ChampCode);
    // The base may hold alternations of its own, so the ones made here are picked out by their
    // code.
    if (code == "XY" || code == "T1") codes.push_back(code + "|" + a->LireChaine(1) + "|" + a->LireChaine(2));
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"XY|XY|", "T1|T1|"}));
  // The filter above would silently skip DEU and VID if they had been exported, so their absence
  // needs this separate pass over all the rows.
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(alternances->NombreArticles); ++n) {
    const std::string code = alternances->Article(n)->LireChaine(TArticleAlternance::ChampCode);
    EXPECT_NE(code, "DEU");
    EXPECT_NE(code, "VID");
  }
  // The weeks' first days, from the year's first date.
  TTableImportExport* semaines = ie_->Table(28);
  std::vector<std::string> dates;
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(semaines->NombreArticles); ++n) {
    TArticle* s = semaines->Article(n);
    // A week does not carry the code of its alternation but its article number in table 27,
    // counted from 1, so both tables must still be open here.
    const std::string code =
        alternances->Article(s->LireCardinal(TArticleSemaine::ChampNumeroAlternance))
            ->LireChaine(TArticleAlternance::ChampCode);
    std::string texte;
    if (code != "XY" && code != "T1") continue;
    EXPECT_EQ(static_cast<TArticleImportExport*>(s)->GetValeurAttribut(1, texte), nullptr);
    dates.push_back(code + " " + texte);
  }
  // Weeks 1 and 3 start 0 and 14 days after 31 August, on the 31st and on 14 September; week 5
  // starts 28 days after it, on 28 September.
  EXPECT_EQ(dates, (std::vector<std::string>{"XY 2026-08-31", "XY 2026-09-14", "T1 2026-09-28"}));
  ie_->FermerTables();
}

TEST_F(ExportSTSWeb, TheCoursesToExportLeaveOutChildrenAndCouncils) {
  // Counts what the base already exports, so that the test can ask for exactly one course more
  // whatever the base contains.
  WinExpor::ListerCoursExport(false, false);
  const std::size_t avant = WinExpor::ListeCoursExport().size();
  const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
  const std::uint32_t ponderation = WinPonderation::NumeroPonderationParDefaut();
  ASSERT_TRUE(WinCours::CreerCours(0, matiere, ponderation));
  const std::uint32_t simple = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::CreerCours(WinCours::ConseilDeClasse, matiere, ponderation));
  // The list is not updated when courses are added, so it is built again. Of the two new courses
  // the plain one enters it and the class council does not, hence avant + 1.
  WinExpor::ListerCoursExport(false, false);
  // This is a reference to the shared list, not a copy, so it has to be examined before the list
  // is freed below.
  const std::vector<std::uint32_t>& liste = WinExpor::ListeCoursExport();
  EXPECT_EQ(liste.size(), avant + 1);
  EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
  EXPECT_NE(std::find(liste.begin(), liste.end(), simple), liste.end());
  WinExpor::LibererListeCoursExport();
  EXPECT_TRUE(WinExpor::ListeCoursExport().empty());
}

// Before the services are counted, a course that a mode distributes has
// a child course per teacher (one teacher each, so that each share goes
// to its teacher), the children's classes and every other teaching
// course's classes are gathered into their students' group, and the end
// of the run takes the distribution back: the course is simple again.
TEST_F(ExportSTSWeb, ThePreparationDistributesTheServicesAndGathersTheClassesIntoGroups) {
  namespace RCR = WinRelationCoursRessource;
  // Collects the numbers of the classes, teachers and subject made here, in the form the
  // generator's routines expect.
  generateur::TBaseGeneree base;
  for (const char* nom : {"6A", "6B"}) {
    ASSERT_TRUE(WinClasse::CreerClasse(nom));
    base.Classes.push_back(WinClasse::Unite().NumeroCourant());
  }
  for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "Anne"));
    base.Professeurs.push_back(WinProfesseur::Unite().NumeroCourant());
  }
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATHS", "Mathématiques"));
  base.Matieres.push_back(WinMatiere::Unite().NumeroCourant());
  // Two teachers in the simple mode, one class.
  ASSERT_TRUE(generateur::CoursAPlusieursProfesseurs(base, 1));
  const std::uint32_t distribue = WinCours::Unite().NumeroCourant();
  // One teacher for both classes, no group yet.
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, base.Matieres[0],
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t deuxClasses = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(generateur::CompleterNouveauCours(2));
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The course is given its possible weeks and saved before any resource is linked to it, with the
  // same weeks 1 to 52 that the relations use.
  WinCours::Unite().Tampon()->DomainePotentiel = semaines;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  for (const std::uint32_t c : base.Classes)
    ASSERT_TRUE(RCR::CreerRelation(deuxClasses, c, RCR::Classe, semaines));
  // The third teacher is used here, so that the first two can come from the distributed course
  // alone.
  ASSERT_TRUE(RCR::CreerRelation(deuxClasses, base.Professeurs[2], RCR::Professeur, semaines));
  // Makes sure no group exists yet, so that the one found later comes from the preparation.
  ASSERT_TRUE(RCR::RelationsDuCours(deuxClasses, RCR::Groupe).empty());

  // Does both things the test looks at: it splits the course of two teachers into children and
  // gathers the two classes into a group.
  X::PreparerExportBase(*ie_);
  ASSERT_TRUE(WinCours::AllerAuCours(distribue));
  EXPECT_EQ(WinCours::Unite().Tampon()->Parente, WinCours::CoursPereDeFils);
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(distribue);
  ASSERT_EQ(fils.size(), 2u);
  std::set<std::uint32_t> professeurs;
  for (const std::uint32_t f : fils) {
    const std::vector<std::uint32_t> liens = RCR::RelationsDuCours(f, RCR::Professeur);
    ASSERT_EQ(liens.size(), 1u) << f;
    // RelationsDuCours returns numbers of relations, not of teachers; the teacher is read from the
    // relation's Ressource.
    professeurs.insert(RCR::Unite().Vue()[liens[0]].Ressource);
    ASSERT_TRUE(WinCours::AllerAuCours(f));
    EXPECT_EQ(X::EtatExportCours(*ie_, true), 0) << "a child is not a course of several teachers";
  }
  // Comparing sets rules out two children given to the same teacher, which the count of one
  // teacher per child would let through.
  EXPECT_EQ(professeurs, (std::set<std::uint32_t>{base.Professeurs[0], base.Professeurs[1]}));
  const std::vector<std::uint32_t> groupes = RCR::RelationsDuCours(deuxClasses, RCR::Groupe);
  ASSERT_EQ(groupes.size(), 1u);
  // One group is expected for both classes, not one each, and the loop checks that 6A and 6B are
  // both components of it.
  const std::uint32_t groupe = RCR::Unite().Vue()[groupes[0]].Ressource;
  for (const std::uint32_t c : base.Classes)
    EXPECT_TRUE(WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, RCR::Classe, c));

  WinRepar::TerminerPreparationServices();
  ASSERT_TRUE(WinCours::AllerAuCours(distribue));
  EXPECT_EQ(WinCours::Unite().Tampon()->Parente, WinCours::CoursSimple);
  EXPECT_TRUE(WinRelationCours::CoursFils(distribue).empty());
  // The children are deleted, not merely detached from their parent.
  for (const std::uint32_t f : fils) EXPECT_FALSE(WinCours::ExisteCours(f));
  // A second end finds nothing left to take back.
  WinRepar::TerminerPreparationServices();
  EXPECT_TRUE(WinCours::ExisteCours(distribue));

  // The run itself: its window sees the children, its end takes them back.
  ASSERT_TRUE(E::AllerALEtablissement(etablissement_));
  // A number of 8 characters is needed for the data checks to pass, so that the run gets as far as
  // choosing the file.
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0330001A"));
  std::size_t filsDansLaFenetre = 0;
  // Stands in for the file window. It is called in the middle of the run, counts the children that
  // exist at that moment and returns false, as if the user had cancelled, so the run must clean up
  // without having written a file.
  X::Services.ChoisirFichier = [&](TImportExport&, std::string&) {
    filsDansLaFenetre = WinRelationCours::CoursFils(distribue).size();
    return false;
  };
  X::Exporter(*ie_, 0, 9, etablissement_);
  // Services is shared beyond this test and the lambda holds references to local variables, so it
  // has to be removed before they disappear.
  X::Services.ChoisirFichier = nullptr;
  // The counter starts at 0, so 2 proves both that the window was reached and that the courses
  // were distributed by then.
  EXPECT_EQ(filsDansLaFenetre, 2u);
  EXPECT_TRUE(WinRelationCours::CoursFils(distribue).empty());
  ASSERT_TRUE(WinCours::AllerAuCours(distribue));
  EXPECT_EQ(WinCours::Unite().Tampon()->Parente, WinCours::CoursSimple);
  WinExpor::LibererListeCoursExport();
}

// The generated collège matched with its own file, with the anomalies the
// generator adds once that file is written: each one fails the check that
// looks for it, so that each page of the export's wizard has something to
// show, while the school's own records pass.
TEST_F(ExportSTSWeb, TheGeneratedAnomaliesFailTheirChecksOnTheMatchedCollege) {
  // The generator, the import and the export may ask questions; they are answered OK by default,
  // so the test does not wait for a user.
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(generateur::AjouterFormations(base, &erreur)) << erreur;
  ASSERT_TRUE(generateur::DonnerIdentiteEtablissement(false));
  const std::string fichier = dossier_.fichier("College-STS.xml");
  // The order is what creates the anomalies. The file is written first, the anomalies are then
  // added to the base, and the import matches the base with a file that knows nothing of them.
  ASSERT_TRUE(generateur::EcrireFichierSTSWeb(fichier, base, &erreur)) << erreur;
  generateur::TAnomaliesSTSWeb a;
  ASSERT_TRUE(generateur::AjouterAnomaliesSTSWeb(base, &a, &erreur)) << erreur;
  ASSERT_EQ(Importer(3, fichier), nullptr);
  ie_->FermerTables();

  // The import above used ie_, so the export gets a run of its own, with empty Correspondances and
  // Controles.
  auto ie = std::make_unique<TImportExport>();
  ie->Mode = 9;
  ie->Etablissement = etablissement_;
  E::AllerALEtablissement(etablissement_);
  // As the export's run starts.
  X::PreparerExportBase(*ie);
  // The courses: two rooms make the course of two teachers not transferable.
  ASSERT_TRUE(WinCours::AllerAuCours(a.CoursDeuxSalles));
  // State 1 marks a course that cannot be transferred; the children of a distributed course in the
  // test above give 0.
  EXPECT_EQ(X::EtatExportCours(*ie, true), 1);
  // The subjects: the school's have their national subject, its own not.
  EXPECT_NE(WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(base.Matieres[0], etablissement_), 0u);
  EXPECT_EQ(WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(a.MatiereSansNationale, etablissement_), 0u);
  // The groups: the name STS-Web refuses is changed, a generated one kept.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(a.Groupe));
  std::uint32_t groupeSTS = 0;
  PErreurStatut statut;
  EXPECT_FALSE(X::CodeGroupeSTS(*ie, false, groupeSTS, statut));
  EXPECT_EQ(statut, nullptr);
  // The refused name is reduced to a code of 8 characters. This is a correction and not an error:
  // the status stays null, and mark 2 records the change.
  EXPECT_EQ(ie->Correspondances[a.Groupe], "GRP DANG");
  EXPECT_TRUE(ie->ControleMarque(2));
  // The AHE and the principal teachers: the export's rows leave them out.
  ie->Controles = 0;
  ie->OuvrirTables();
  PErreurStatut preparation = X::PreparerTables(*ie);
  // Completing works on prepared tables, so it is skipped when preparation failed. The first error
  // is then the one the ASSERT prints.
  if (!preparation) preparation = X::CompleterTables(*ie);
  ASSERT_EQ(preparation, nullptr) << preparation->Message;
  EXPECT_TRUE(ie->ControleMarque(3)) << "the negative AHE";
  EXPECT_TRUE(ie->ControleMarque(6)) << "the class of two principal teachers";
  ie->FermerTables();
  // Takes back the distribution of services made by PreparerExportBase, then the list of courses
  // is freed, so that this state does not outlive the test.
  WinRepar::TerminerPreparationServices();
  WinExpor::LibererListeCoursExport();
}

// A subject, a teacher or a class conforms when it has its national record
// for the establishment, or when the export does not take it: a subject or
// a class without teaching course; a teacher of a base of one
// establishment is always taken.
TEST_F(ExportSTSWeb, TheConformityOfASubjectATeacherAndAClassFollowsTheirNationalRecords) {
  namespace RCR = WinRelationCoursRessource;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(WinMatiere::CreerMatiere("FRANC", "Français"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "Anne"));
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  // The three national records carry the same code or name as the school's records but are not
  // linked to them. The second case below shows that such a likeness is not enough to conform.
  TMatiereGEP& mg = *WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(mg);
  mg.Matricule = "030201";
  mg.Code = "FRANC";
  mg.Etablissement = etablissement_;
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  const std::uint32_t matiereGEP = WinMatiereGEP::Unite().NumeroCourant();
  TProfesseurGEP& pg = *WinProfesseurGEP::Unite().Tampon();
  WinProfesseurGEP::InitialiserProfesseurGEP(pg);
  pg.NumeroIndividu = "4521";
  pg.Nom = "DURAND";
  pg.Etablissement = etablissement_;
  ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
  const std::uint32_t professeurGEP = WinProfesseurGEP::Unite().NumeroCourant();
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = "6A";
  d.Etablissement = etablissement_;
  ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();

  // What the three checks answer at one moment, with the national numbers they give back. The
  // defaulted comparison covers all the members, so a case fails on any difference.
  struct Etat {
    bool matiere, professeur, professeurSansFiltre, classe;
    std::uint32_t matiereSTS, professeurSTS, divisionSTS;
    bool operator==(const Etat&) const = default;
  };
  // Asks the three checks in turn, each after making its own record current, since they receive no
  // record number.
  const auto etat = [&] {
    Etat e{};
    EXPECT_TRUE(WinMatiere::Unite().AllerA(matiere));
    e.matiere = X::MatiereConforme(*ie_, e.matiereSTS);
    EXPECT_TRUE(WinProfesseur::Unite().AllerA(professeur));
    std::uint32_t sansFiltre = 0;
    // The teacher is checked twice, with the second argument false and then true, and both calls
    // must give the same national number.
    e.professeurSansFiltre = X::ProfesseurConforme(*ie_, false, sansFiltre);
    e.professeur = X::ProfesseurConforme(*ie_, true, e.professeurSTS);
    EXPECT_EQ(sansFiltre, e.professeurSTS);
    EXPECT_TRUE(WinClasse::Unite().AllerA(classe));
    e.classe = X::ClasseConforme(*ie_, true, e.divisionSTS);
    // The routines leave their record current.
    EXPECT_EQ(WinMatiere::Unite().NumeroCourant(), matiere);
    EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), professeur);
    EXPECT_EQ(WinClasse::Unite().NumeroCourant(), classe);
    return e;
  };
  // A step of the test: changer alters the base, then the whole state is compared with attendu.
  struct Cas {
    const char* nom;
    std::function<void()> changer;
    Etat attendu;
  };
  // The cases build on one another and must run in this order. Without a course, the subject and
  // the class pass because they are not exported, while the teacher already fails. The course
  // makes all three fail, with numbers at 0. The links then make all three pass and give back the
  // numbers of the national records.
  const Cas cas[] = {
      // Without a course the subject and the class are not exported.
      {"no course", [] {}, {true, false, false, true, 0, 0, 0}},
      {"a course of the three",
       [&] {
         ASSERT_TRUE(WinCours::CreerCours(0, matiere, WinPonderation::NumeroPonderationParDefaut()));
         const std::uint32_t cours = WinCours::Unite().NumeroCourant();
         ASSERT_TRUE(RCR::CreerRelation(cours, professeur, RCR::Professeur, annee));
         ASSERT_TRUE(RCR::CreerRelation(cours, classe, RCR::Classe, annee));
       },
       {false, false, false, false, 0, 0, 0}},
      {"their national records",
       [&] {
         ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(matiere, matiereGEP, "FRANC",
                                                                                  "030201"));
         ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(professeur,
                                                                                              professeurGEP, "4521"));
         // The division is set on the current class, so the class is selected first.
         ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
         ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
       },
       {true, true, true, true, matiereGEP, professeurGEP, division}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.changer();
    // A failed ASSERT inside changer leaves only that lambda, so the test has to stop here itself
    // rather than compare a half-made state.
    if (HasFatalFailure()) return;
    EXPECT_EQ(etat(), c.attendu);
  }
}

}  // namespace
}  // namespace zem::tests
