// The divisions, groups, memberships and formations of the national file:
// the imported divisions, parts, groups and formations the transfer makes,
// and the rows an export of memberships gathers.

#include <gtest/gtest.h>

#include <tuple>

#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/stsweb/ArticleDivisionAppartenance.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/FichierSTS.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::tests {
namespace {

namespace D = WinDivisionGEP;
namespace G = WinGroupeGEP;

// The content goes in unchanged, so a caller passes complete child elements such as EFFECTIF_PREVU
// or MEFS_APPARTENANCE.
std::string Division(const std::string& code, const std::string& contenu = "") {
  return "<DIVISION CODE=\"" + code + "\">" + contenu + "</DIVISION>";
}

// Each import test writes a small file, imports it and compares these summaries of the tables; the
// export tests fill the driver's own tables instead.
class Structures : public FichierSTS {
 protected:
  // "name|head count|part|contract code" of each imported division.
  static std::vector<std::string> Divisions() {
    std::vector<std::string> r;
    // Divisions and their parts are in the same table and are told apart by the Partie flag, shown
    // as P or D.
    D::ParcourirDivisionsGEPDEtablissement(WinEtablissement::NumeroEtablissementPrincipal(), [&] {
      const TDivisionGEP& d = *D::Unite().Tampon();
      r.push_back(d.Nom.str() + "|" + std::to_string(d.Effectif) + "|" + (d.Partie ? "P" : "D") +
                  "|" + WinContrat::CodeContrat(d.Contrat));
      return false;
    });
    // A space sorts before "|", so a part such as "3A 3A-LV2|" comes before its division "3A|" in
    // the expected lists.
    std::sort(r.begin(), r.end());
    return r;
  }
  // The national layer's links between groups, divisions and parts, in
  // the order they were made.
  static std::vector<std::tuple<bool, std::uint32_t, std::uint32_t>> Liens() {
    // The flag tells what the first number is: a group when true, a division when false. The
    // second number is the part in both cases. Nothing is sorted, since the order of the links is
    // itself checked.
    std::vector<std::tuple<bool, std::uint32_t, std::uint32_t>> r;
    WinRelationGroupeDivisionGEP::Unite().Parcourir(0, [&] {
      const auto& l = *WinRelationGroupeDivisionGEP::Unite().Tampon();
      r.emplace_back(l.EstGroupe, l.GroupeGEP, l.DivisionGEP);
      return false;
    });
    return r;
  }
};

// A calculated count above zero wins over the planned one, so 6B has 25 and not 28. A calculated 0
// falls back on the plan, giving 28 for 6A, whose code also loses its trailing spaces. For 6C
// "abc" counts as 0, and LATIN keeps its calculated 12 despite a planned -3.
TEST_F(Structures, HeadCountsAndContractsOfDivisionsAndGroups) {
  // Contract 3 is put in the base before the import and is also declared in the file. Contract 9,
  // named by 6C, is in neither.
  WinContrat::CreerContrat("3");
  const std::string contrats = "<CONTRATS><CONTRAT CODE=\"3\"/></CONTRATS>";
  const std::string divisions =
      "<DIVISIONS>" +
      Division("6A  ",
               "<EFFECTIF_PREVU>28</EFFECTIF_PREVU><EFFECTIF_CALCULE>0</EFFECTIF_CALCULE>"
               "<CODE_CONTRAT>3</CODE_CONTRAT>") +
      Division("6B", "<EFFECTIF_PREVU>28</EFFECTIF_PREVU><EFFECTIF_CALCULE>25</EFFECTIF_CALCULE>") +
      Division("6C", "<EFFECTIF_PREVU>abc</EFFECTIF_PREVU><CODE_CONTRAT>9</CODE_CONTRAT>") +
      "</DIVISIONS><GROUPES><GROUPE CODE=\"LATIN\"><EFFECTIF_PREVU>-3</EFFECTIF_PREVU>"
      "<EFFECTIF_CALCULE>12</EFFECTIF_CALCULE><CODE_CONTRAT>3</CODE_CONTRAT></GROUPE></GROUPES>";
  // Bad counts and an unknown contract do not make the import fail: it returns no status and the
  // rows are still made.
  ASSERT_EQ(Importer(3, Ecrire("", contrats, divisions)), nullptr);
  EXPECT_EQ(Divisions(), (std::vector<std::string>{"6A|28|D|3", "6B|25|D|", "6C|0|D|"}));
  ASSERT_TRUE(G::AllerAuGroupeGEP(WinEtablissement::NumeroEtablissementPrincipal(), "LATIN"));
  EXPECT_EQ(G::Unite().Tampon()->Effectif, 12);
  EXPECT_EQ(WinContrat::CodeContrat(G::Unite().Tampon()->Contrat), "3");
  // A count that is none and a contract the file lacks are said at the end.
  const std::vector<std::string>& messages = ie_->MessagesPourUtilisateur;
  // Messages follow the transfer, with the count and then the contract of 6C, and only afterwards
  // the group's count.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0],
            "L'effectif « abc » (EffectifPrevu de 6C) n'est pas un nombre : il est "
            "compté pour 0");
  EXPECT_EQ(messages[1], "L'article de type TArticleContrat et de clé primaire 9 n'existe pas !");
  EXPECT_EQ(messages[2],
            "L'effectif « -3 » (EffectifPrevu de LATIN) n'est pas un nombre : il est "
            "compté pour 0");
  // The tables' own checks must still pass once the bad values have been replaced.
  EXPECT_TRUE(D::VerifierTableDivisionGEP(false, false));
  EXPECT_TRUE(G::VerifierTableGroupeGEP(false, false));
}

// Each membership's head count is 10 plus the length of the division's code: "3A" gives 12 and
// "TERMINALE-S1" gives 22. An expected part can thus be matched with the division it came from.
std::string Groupe(const std::string& code, const std::vector<std::string>& divisions) {
  std::string r = "<GROUPE CODE=\"" + code + "\"><DIVISIONS_APPARTENANCE>";
  for (const std::string& d : divisions)
    r += "<DIVISION_APPARTENANCE CODE=\"" + d + "\"><EFFECTIF_PREVU>" +
         std::to_string(10 + d.size()) + "</EFFECTIF_PREVU></DIVISION_APPARTENANCE>";
  return r + "</DIVISIONS_APPARTENANCE></GROUPE>";
}

// A part is named after its division, a space and the group, and takes the membership's head
// count. The divisions themselves were given no count and stay at 0.
TEST_F(Structures, AGroupMakesThePartOfEachDivisionItDrawsOn) {
  const std::string structure = "<DIVISIONS>" + Division("3A") + Division("3B") +
                                "</DIVISIONS><GROUPES>" + Groupe("3A-LV2", {"3A", "3B"}) +
                                "</GROUPES>";
  ASSERT_EQ(Importer(3, Ecrire("", "", structure)), nullptr);
  EXPECT_EQ(Divisions(),
            (std::vector<std::string>{"3A 3A-LV2|12|P|", "3A|0|D|", "3B 3A-LV2|12|P|", "3B|0|D|"}));
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_TRUE(G::AllerAuGroupeGEP(etablissement, "3A-LV2"));
  const std::uint32_t groupe = G::Unite().NumeroCourant();
  // NbSousGroupe counts the group's parts, one for each of its two divisions.
  EXPECT_EQ(G::Unite().Tampon()->NbSousGroupe, 2);
  // The last argument chooses between a whole division (false) and a part (true).
  const std::uint32_t a = D::NumeroDivisionGEPDeNom("3A", false);
  const std::uint32_t pa = D::NumeroDivisionGEPDeNom("3A 3A-LV2", true);
  const std::uint32_t b = D::NumeroDivisionGEPDeNom("3B", false);
  const std::uint32_t pb = D::NumeroDivisionGEPDeNom("3B 3A-LV2", true);
  using L = std::tuple<bool, std::uint32_t, std::uint32_t>;
  // Each part is linked to its division and then to its group, before the next part is made.
  EXPECT_EQ(Liens(), (std::vector<L>{
                        {false, a, pa}, {true, groupe, pa}, {false, b, pb}, {true, groupe, pb}}));
}

// Part names are cut at 16 characters: "TERMINALE-S1 ANGLAIS-A" and "TERMINALE-S1 ANGLAIS-B" both
// become "TERMINALE-S1 ANG". The first group gets the part and the second is refused it, as the
// name alone no longer tells them apart.
TEST_F(Structures, APartWhoseCutNameIsAnotherGroupsIsRefusedAndNamed) {
  const std::string structure = "<DIVISIONS>" + Division("TERMINALE-S1") + "</DIVISIONS><GROUPES>" +
                                Groupe("ANGLAIS-A", {"TERMINALE-S1"}) +
                                Groupe("ANGLAIS-B", {"TERMINALE-S1"}) + "</GROUPES>";
  ASSERT_EQ(Importer(3, Ecrire("", "", structure)), nullptr);
  // One part, linked to the first group alone.
  EXPECT_EQ(Divisions(), (std::vector<std::string>{"TERMINALE-S1 ANG|22|P|", "TERMINALE-S1|0|D|"}));
  // These are the link from the division to the part and the one from ANGLAIS-A to the part.
  EXPECT_EQ(Liens().size(), 2u);
  ASSERT_TRUE(G::AllerAuGroupeGEP(WinEtablissement::NumeroEtablissementPrincipal(), "ANGLAIS-B"));
  // ANGLAIS-B is still imported, but without any part.
  EXPECT_EQ(G::Unite().Tampon()->NbSousGroupe, 0);
  // Comparing the whole list also proves that nothing else was reported.
  EXPECT_EQ(ie_->MessagesPourUtilisateur,
            std::vector<std::string>{"TArticleDivisionAppartenance - La partie TERMINALE-S1 ANG du "
                                     "groupe ANGLAIS-B porte le nom de celle du groupe ANGLAIS-A : "
                                     "elle n'est pas créée"});
}

// The second mention finds a part with the same name, but one that belongs to the same group, so
// it is reused without a message. Its count stays 12 instead of being added up to 24, and no link
// is doubled.
TEST_F(Structures, AGroupNamingOneDivisionTwiceKeepsOnePartLinkedOnce) {
  const std::string structure = "<DIVISIONS>" + Division("3A") + "</DIVISIONS><GROUPES>" +
                                Groupe("LATIN", {"3A", "3A"}) + "</GROUPES>";
  ASSERT_EQ(Importer(3, Ecrire("", "", structure)), nullptr);
  EXPECT_EQ(Divisions(), (std::vector<std::string>{"3A LATIN|12|P|", "3A|0|D|"}));
  ASSERT_TRUE(G::AllerAuGroupeGEP(WinEtablissement::NumeroEtablissementPrincipal(), "LATIN"));
  const std::uint32_t groupe = G::Unite().NumeroCourant();
  EXPECT_EQ(G::Unite().Tampon()->NbSousGroupe, 1);
  const std::uint32_t partie = D::NumeroDivisionGEPDeNom("3A LATIN", true);
  using L = std::tuple<bool, std::uint32_t, std::uint32_t>;
  EXPECT_EQ(Liens(), (std::vector<L>{{false, D::NumeroDivisionGEPDeNom("3A", false), partie},
                                     {true, groupe, partie}}));
  EXPECT_TRUE(ie_->MessagesPourUtilisateur.empty());
}

TEST_F(Structures, MEFSTAT4AndFormations) {
  // The reference is to the table's current record buffer: it is initialised, filled and then
  // inserted from there.
  TMEFGEP& m = *WinMEFGEP::Unite().Tampon();
  WinMEFGEP::InitialiserMEFGEP(m);
  m.Matricule = "10010012110";
  m.Code = "1001";
  m.Code2 = "00A";
  ASSERT_TRUE(WinMEFGEP::InsererMEFGEPCourant());
  // The number is kept now, because the import works on the same table and may move its current
  // record.
  const std::uint32_t existant = WinMEFGEP::Unite().NumeroCourant();
  // The first formation has the codes of the record inserted above, the second is new to the base,
  // so one import covers both the reuse and the creation.
  const auto nomenclatures = [](const char* indemnite) {
    return std::string("<MEFSTATS4><MEFSTAT4 CODE=\"2111\"><INDEMNITE_PP_AUTORISEE>") + indemnite +
           "</INDEMNITE_PP_AUTORISEE></MEFSTAT4></MEFSTATS4><MEFS>"
           "<MEF CODE=\"10010012110\"><FORMATION>1001</FORMATION><SPECIALITE>00A</SPECIALITE></MEF>"
           "<MEF CODE=\"10110001110\"><FORMATION>1011</FORMATION><SPECIALITE>001</SPECIALITE>"
           "<LIBELLE_EDITION>5EME</LIBELLE_EDITION><LIBELLE_LONG>CINQUIEME</LIBELLE_LONG>"
           "<MEFSTAT4>2111</MEFSTAT4></MEF></MEFS>";
  };
  // The same formation is given to a division with 24 pupils and to a group with 7, to show which
  // of the two counts.
  const std::string structure =
      "<DIVISIONS>" +
      Division("5A",
               "<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE=\"10110001110\">"
               "<EFFECTIF_PREVU>24</EFFECTIF_PREVU></MEF_APPARTENANCE></MEFS_APPARTENANCE>") +
      "</DIVISIONS><GROUPES><GROUPE CODE=\"G5\"><MEFS_APPARTENANCE>"
      "<MEF_APPARTENANCE CODE=\"10110001110\"><EFFECTIF_PREVU>7</EFFECTIF_PREVU>"
      "</MEF_APPARTENANCE></MEFS_APPARTENANCE></GROUPE></GROUPES>";
  ASSERT_EQ(Importer(3, Ecrire("", nomenclatures("1"), structure)), nullptr);
  std::uint32_t numero = 0;
  // Row 1 of the formations must lead to the record that was already there, not to a second one
  // with the same codes.
  ASSERT_TRUE(ie_->NumeroAssocie(11, 1, numero));
  EXPECT_EQ(numero, existant);
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("1011", "001"));
  // Being the buffer itself, this shows the new formation only as long as that record stays
  // current. Its head count is the division's 24, not 31 with the group's 7.
  const TMEFGEP& nouveau = *WinMEFGEP::Unite().Tampon();
  EXPECT_EQ(nouveau.Libelle.str() + "|" + nouveau.LibelleLong.str() + "|" +
                nouveau.CodeMEFStat4.str() + "|" + std::to_string(nouveau.Effectif),
            "5EME|CINQUIEME|2111|24");
  // The division's formation is linked; the group's is passed over.
  EXPECT_TRUE(WinRelationDivisionMEFGEP::AllerALaRelationDivisionMEFGEP(
      D::NumeroDivisionGEPDeNom("5A", false), WinMEFGEP::Unite().NumeroCourant()));
  // A single link in all means that neither the group nor the formation that was already there
  // added one.
  EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(), 1u);
  ASSERT_TRUE(WinMEFStat4GEP::AllerAuMEFStat4GEPDeCode("2111"));
  EXPECT_TRUE(WinMEFStat4GEP::Unite().Tampon()->IndemnitePP);

  // The same code again: one record, the last allowance flag.
  ASSERT_EQ(Importer(3, Ecrire("",
                               "<MEFSTATS4><MEFSTAT4 CODE=\"2111\"><INDEMNITE_PP_AUTORISEE>"
                               "0</INDEMNITE_PP_AUTORISEE></MEFSTAT4></MEFSTATS4>")),
            nullptr);
  // Importing a known code updates its record, so the count stays at 1 while the flag goes from
  // true to false.
  EXPECT_EQ(WinMEFStat4GEP::NombreDeMEFStat4GEP(), 1u);
  ASSERT_TRUE(WinMEFStat4GEP::AllerAuMEFStat4GEPDeCode("2111"));
  EXPECT_FALSE(WinMEFStat4GEP::Unite().Tampon()->IndemnitePP);
  EXPECT_TRUE(WinMEFGEP::VerifierTableMEFGEP(false, false));
}

TEST_F(Structures, AProgrammeGivesTheFormationsSubjectItsDuration) {
  // The conversion is a hook of the program's articles, which the test has to supply. The cast
  // drops any fraction, but 3.5 * 4 is exactly 14.
  ArticleProgramme::Services.DureeGEPVersDuree = [](double heures) {
    return static_cast<std::int32_t>(heures * 4);
  };
  const std::string nomenclatures =
      "<MATIERES><MATIERE CODE=\"030201\"><CODE_GESTION>AGL1</CODE_GESTION></MATIERE></MATIERES>"
      "<MEFS><MEF CODE=\"10110001110\"><FORMATION>1011</FORMATION><SPECIALITE>001</SPECIALITE>"
      "</MEF></MEFS><PROGRAMMES><PROGRAMME><CODE_MEF>10110001110</CODE_MEF>"
      "<CODE_MATIERE>030201</CODE_MATIERE><HORAIRE>3.5</HORAIRE></PROGRAMME></PROGRAMMES>";
  // The second pass imports the same file into a base that already has the link: it must be found
  // and updated, not added again.
  for (int fois = 0; fois < 2; ++fois) {
    ASSERT_EQ(Importer(3, Ecrire("", nomenclatures)), nullptr);
    EXPECT_EQ(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 1u);
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("1011", "001"));
    // The formation's number is kept before the subject is sought, as the link is looked up by
    // both.
    const std::uint32_t mef = WinMEFGEP::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEPDeCode(
        WinEtablissement::NumeroEtablissementPrincipal(), "AGL1"));
    ASSERT_TRUE(WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(
        WinMatiereGEP::Unite().NumeroCourant(), mef, 0));
    EXPECT_EQ(WinRelationMatiereMEFGEP::Unite().Tampon()->DureeService, 14);
  }
  // The hook is shared by the whole process, so it is cleared to keep this conversion out of later
  // tests.
  ArticleProgramme::Services = {};
}

// ---- Exports

TEST_F(Structures, AGroupOverTwoPartsOfOneClassGivesOneMembership) {
  // A fresh driver replaces the fixture's one, with its mode set before its tables are opened.
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 9;
  ie_->OuvrirTables();
  auto* appartenances = dynamic_cast<TTableImportExportDivisionAppartenance*>(ie_->Table(19));
  ASSERT_NE(appartenances, nullptr);
  // Group row 1 over division rows 2 (two parts) and 1; group row 2 over 1.
  EXPECT_EQ(appartenances->AjouterAppartenance(1, 2, 12), nullptr);
  EXPECT_EQ(appartenances->AjouterAppartenance(1, 2, 13), nullptr);
  EXPECT_EQ(appartenances->AjouterAppartenance(1, 1, 4), nullptr);
  EXPECT_EQ(appartenances->AjouterAppartenance(2, 1, 130), nullptr);
  // Four calls leave three rows, because the second was merged into the first.
  EXPECT_EQ(appartenances->NombreArticles, 3);

  TTableImportExport* groupes = ie_->Table(16);
  PErreurStatut s;
  for (int i = 0; i < 2; ++i) {
    // The transient article only carries the values: Creer adds the row to the table, and the
    // article is then released by its user. The row is still there afterwards, as the reads
    // through Article show.
    TArticle* g = ClasseTArticleGroupe.ArticleTransitoire(nullptr, AucuneLigne);
    g->EcrireChaine(TArticleGroupe::ChampCode, "G" + std::to_string(i));
    ASSERT_EQ(g->Creer(groupes), nullptr);
    g->Liberer();
  }
  TListeArticles liste;
  // Only the memberships of group row 1 are listed, so the 130 of group 2 is absent. They come by
  // division row, 1 before 2, although row 2 was added first.
  appartenances->ListerEnfants(groupes->Article(1), liste);
  std::vector<std::string> lignes;
  for (int i = 0; i < liste.NombreElements(); ++i) {
    TArticle* a = liste.Article(i);
    lignes.push_back(std::to_string(a->LireCardinal(0)) + ":" + std::to_string(a->LireCardinal(2)));
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"1:4", "2:25"}));

  // A group's export texts: head counts at most 99, no contract code for none.
  auto* g = static_cast<TArticleGroupe*>(groupes->Article(2));
  g->EcrireCardinal(TArticleGroupe::ChampEffectifPrevu, 130);
  std::string texte;
  // A count of 130 is written as "99", which keeps the text to two digits.
  EXPECT_EQ(g->GetValeurAttribut(TArticleGroupe::ChampEffectifPrevu, texte), nullptr);
  EXPECT_EQ(texte, "99");
  // A contract number that was never set counts as the default value, whereas the head count just
  // written does not.
  EXPECT_TRUE(g->EstValeurParDefautParNumeroChamp(TArticleGroupe::ChampNumeroContrat));
  EXPECT_FALSE(g->EstValeurParDefautParNumeroChamp(TArticleGroupe::ChampEffectifPrevu));
}

// For an export the rows are made from the base: PreparerExport gives one row for each record
// there, with no file read.
TEST_F(Structures, EveryMEFSTAT4GivesAnExportRow) {
  for (const char* code : {"2111", "2112"}) ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP(code));
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 9;
  ie_->OuvrirTables();
  TTableImportExport* t = ie_->Table(6);
  EXPECT_EQ(t->PreparerExport(*ie_), nullptr);
  ASSERT_EQ(t->NombreArticles, 2);
  EXPECT_EQ(t->Article(2)->LireChaine(0), "2112");
  // Field 3 is true for a record created from its code alone.
  EXPECT_TRUE(t->Article(2)->LireBooleen(3));
  std::uint32_t ligne = 0;
  // In an export the correspondence runs the other way: given the number of the base's record, it
  // returns the row, here the second.
  EXPECT_TRUE(ie_->NumeroAssocie(6, WinMEFStat4GEP::NumeroMEFStat4GEPDeCode("2112"), ligne));
  EXPECT_EQ(ligne, 2u);
}

}  // namespace
}  // namespace zem::tests
