// The GEP folder of the generated collège read into the staging tables for
// each operation: each table the operation reads holds what the folder's
// files name, and the new base read again, the tables emptied first as every
// reading does, gives the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FichiersGEPEssai.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::tests {
namespace {

namespace G = GEPdeDBF;
namespace Gen = generateur;

using TEnregistrementGep = std::map<std::string, std::string>;

// Reads a whole dBase file into memory, one map per record, from column name to its text. The
// callback answers false for each record so that the reading goes on to the next one.
std::vector<TEnregistrementGep> LireTout(const std::string& chemin) {
  std::vector<TEnregistrementGep> lus;
  DBase::LireDBase(chemin, [&](TFichierDBase& f) {
    TEnregistrementGep e;
    // e[c.Nom()] makes the entry before the text is read into it, so a column has its key even
    // when its text is empty. The e.at calls of the tests rely on this.
    for (const TChampDBase& c : f.Champs) DBase::LireChaineDBase(f, c.Nom(), e[c.Nom()]);
    lus.push_back(e);
    return false;
  });
  return lus;
}

// The number of different keys is what a staging table should hold once rows of the same key are
// merged. A column the file lacks makes e.at throw instead of passing for an empty value.
std::set<std::string> Distincts(const std::vector<TEnregistrementGep>& f, const std::vector<std::string>& colonnes) {
  std::set<std::string> v;
  for (const auto& e : f) {
    std::string cle;
    // The bar closes each value, so "AB" then "C" gives "AB|C|" and "A" then "BC" gives "A|BC|".
    // An empty value alone gives "|", which counts as a key like another.
    for (const auto& c : colonnes) cle += e.at(c) + "|";
    v.insert(cle);
  }
  return v;
}

// The staging tables' records, whatever their order.
std::vector<TUniteTable*> TablesGEP() {
  // The order fixes the place of each count in the list Comptes returns. The students, their
  // guardians and their links are not here: Eleves covers them.
  return {&WinMatiereGEP::Unite(),      &WinProfesseurGEP::Unite(),  &WinGroupeGEP::Unite(),
          &WinDivisionGEP::Unite(),     &WinSalleGEP::Unite(),       &WinModaliteGEP::Unite(),
          &WinDisciplineGEP::Unite(),   &WinAlternanceGEP::Unite(),  &WinServiceGEP::Unite(),
          &WinRelationGroupeDivisionGEP::Unite(), &WinConstanteGEP::Unite(),
          &WinMEFStat4GEP::Unite(),     &WinMEFGEP::Unite(),         &WinRelationDivisionMEFGEP::Unite(),
          &WinRelationMatiereMEFGEP::Unite()};
}

// Two results compare place by place, table against table. Only the numbers of records are
// compared, not what the records hold.
std::vector<std::uint32_t> Comptes() {
  std::vector<std::uint32_t> n;
  for (TUniteTable* u : TablesGEP()) n.push_back(u->Nombre());
  return n;
}

// The staged students with what they name, and the counts of their
// guardians and links: what a second reading of the same folder must leave.
std::vector<std::string> Eleves() {
  std::vector<std::string> v;
  WinEleveGEP::ParcourirElevesGEP(0, [&] {
    const TEleveGEP& e = *WinEleveGEP::Unite().Tampon();
    // The class, the formation and the guardians are written as the numbers the record stores, not
    // as names. A second reading must therefore give the referenced records the same numbers, not
    // just the same contents.
    v.push_back(e.NumeroDansEtablissement.str() + "|" + e.Nom.str() + "|" + e.Prenom.str() + "|" +
                e.NumeroNational.str() + "|" + std::to_string(e.Date) + "|" + std::to_string(e.Sexe) + "|" +
                std::to_string(e.Redoublant) + "|" + std::to_string(e.DivisionGEP) + "|" +
                std::to_string(e.MEFGEP) + "|" + std::to_string(e.Regime) + "|" +
                std::to_string(e.ResponsablesEleveGEP) + "|" + std::to_string(e.Lieu));
    return false;
  });
  // One last entry carries the four counts, so a guardian or link that is lost or doubled shows
  // even when each student's own line is unchanged.
  v.push_back(std::to_string(WinResponsableGEP::NombreDeResponsablesGEP()) + " " +
              std::to_string(WinResponsablesEleveGEP::NombreDeResponsablesElevesGEP()) + " " +
              std::to_string(WinRelationGroupeEleveGEP::NombreDeRelationsGroupeEleveGEP()) + " " +
              std::to_string(WinRelationMatiereEleveGEP::NombreDeRelationsMatiereEleveGEP()));
  return v;
}

class DossierGepLu : public SurBaseGEP {};

// The expected numbers are worked out from the files just written, not set down as constants, so
// they follow the generator. One base is read seven times in a row, and the later readings meet
// what the earlier ones left.
TEST_F(DossierGepLu, TheGeneratedCollegeFillsTheStagingTablesWithWhatItsFilesName) {
  Gen::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
  const std::string gep = Chemin("College-GEP");
  ASSERT_TRUE(Gen::EcrireDossierGep(gep, base, nullptr, &erreur)) << erreur;
  // The files are kept by name. Asking f for a name FichiersGep does not list would add an empty
  // list, and the expected number would then be 0.
  std::map<std::string, std::vector<TEnregistrementGep>> f;
  for (const auto& nom : Gen::FichiersGep()) f[nom] = LireTout(gep + "/" + nom);

  // The correspondence is asked about the file dated a day later.
  reponses_.ReponseParDefaut(mrYes);
  // Filled by the first reading, of operation 4, and compared after the last one, of operation 4
  // again.
  std::vector<std::uint32_t> premiere;
  // Each operation, the new base read again last.
  const std::vector<std::uint8_t> operations = {4, 2, 8, 16, 32, 32, 4};
  // The students the folder stages: not left, dated, named.
  std::set<std::string> restes;
  std::size_t options = 0;
  DBase::LireDBase(gep + "/F_ELE.DBF", [&](TFichierDBase& e) {
    if (G::DateColonne(e, "ELEDSE") != 0 || G::DateColonne(e, "ELEDATNAIS") == 0 || G::Texte(e, "ELENOM").empty())
      return false;
    restes.insert(G::Texte(e, "ELENOET"));
    // Options count from ELEOPT1 up to the first empty column, at most twelve: with columns 1, 2
    // and 4 filled, the student adds 2. The total is over the staged students and repeated options
    // are not merged.
    for (int n = 1; n <= 12 && !G::Texte(e, "ELEOPT" + std::to_string(n)).empty(); ++n) ++options;
    return false;
  });
  // Links are limited to the students kept above, and the set counts a student and group pair once
  // however many rows repeat it.
  std::set<std::string> liensGroupes;
  for (const auto& e : f["F_EAG.DBF"])
    if (restes.count(e.at("ELENOET"))) liensGroupes.insert(e.at("ELENOET") + "|" + e.at("GROCOD"));
  // With either set empty, the comparisons made later would hold as 0 against 0 and show nothing.
  ASSERT_FALSE(restes.empty());
  ASSERT_FALSE(liensGroupes.empty());
  std::vector<std::string> elevesLus;
  for (std::size_t lecture = 0; lecture < operations.size(); ++lecture) {
    // Set before the catalogue is built, then the establishment is chosen and the files are read,
    // in that order; each step is asserted because the next needs it.
    operation_ = operations[lecture];
    // The conversion to int makes the trace show a number; a std::uint8_t would be printed as a
    // character.
    SCOPED_TRACE(int(operation_));
    ASSERT_TRUE(G::ConstruireCatalogueGEP(gep, true));
    std::uint32_t etablissement = 0;
    ASSERT_TRUE(G::EtablissementDeLImport(gep, etablissement, 0));
    ASSERT_TRUE(G::LireFichiersGEP()) << (reponses_.Messages().empty() ? "" : reponses_.Messages()[0].Texte);
    // The question about the correspondence is the one text accepted here, and the default answer
    // lets the reading go on. Any other message shown by any of the readings fails.
    for (const auto& m : reponses_.MessagesAffiches())
      EXPECT_EQ(m.Texte, "Souhaitez-vous tout de même poursuivre la mise en correspondance ?");
    // Operation 8 is checked on its teachers alone and leaves the loop turn early. Operations 16
    // and 32 add the checks on students.
    const bool structure = operation_ != 8;
    const bool eleves = operation_ == 16 || operation_ == 32;
    // The student operations read the structure's F_ forms, which hold the
    // same rows.
    EXPECT_EQ(WinProfesseurGEP::NombreDeProfesseursGEP(), Distincts(f["X_IND.DBF"], {"NUMIND"}).size());
    if (!structure) continue;
    EXPECT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), Distincts(f["X_TMT.DBF"], {"MATIMN"}).size());
    EXPECT_EQ(WinMEFGEP::NombreDeMEFGEP(), Distincts(f["X_MEF.DBF"], {"MEFLCF", "MEFLCM"}).size());
    EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(),
              Distincts(f["X_DAF.DBF"], {"DIVCOD", "MEFLCF", "MEFLCM"}).size());
    const std::size_t divisions = Distincts(f["X_DIV.DBF"], {"DIVCOD"}).size();
    // Each distinct pair of class and group stands for the part of the class that is in the group.
    const std::size_t parties = Distincts(f["X_GPD.DBF"], {"DIVCOD", "GROCOD"}).size();
    // The division table holds whole classes and parts alike. With 3 classes and 4 pairs, 7
    // divisions are expected, and 2 x 4 = 8 links between groups and divisions.
    EXPECT_EQ(WinDivisionGEP::NombreDeDivisionsGEP(), divisions + parties);
    EXPECT_EQ(WinGroupeGEP::NombreDeGroupesGEP(), Distincts(f["X_GRO.DBF"], {"GROCOD"}).size());
    EXPECT_EQ(WinRelationGroupeDivisionGEP::NombreDeRelationsGroupeDivisionGEP(), 2 * parties);
    // No exact number is worked out from the files for these links, so the check asks just that
    // there be some.
    EXPECT_GT(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 0u);
    if (eleves) {
      EXPECT_EQ(WinEleveGEP::NombreDElevesGEP(), restes.size());
      EXPECT_EQ(WinResponsablesEleveGEP::NombreDeResponsablesElevesGEP(), Distincts(f["F_ERE.DBF"], {"ERENO"}).size());
      EXPECT_EQ(WinRelationMatiereEleveGEP::NombreDeRelationsMatiereEleveGEP(), options);
      // Operation 32 comes twice in a row in the list. The first pass finds elevesLus empty and
      // fills it; the second compares its students with those of the first.
      if (operation_ == 32) {
        EXPECT_EQ(WinRelationGroupeEleveGEP::NombreDeRelationsGroupeEleveGEP(), liensGroupes.size());
        // Read again, every student is recognised and nothing changes.
        if (!elevesLus.empty()) {
          EXPECT_EQ(Eleves(), elevesLus);
        }
        elevesLus = Eleves();
      }
      continue;
    }
    // Reached by operations 4 and 2 alone, since the others have left the loop turn above.
    EXPECT_EQ(WinSalleGEP::NombreDeSallesGEP(), Distincts(f["X_SAL.DBF"], {"SALCOD"}).size());
    EXPECT_EQ(WinAlternanceGEP::NombreDAlternancesGEP(), Distincts(f["X_ALT.DBF"], {"ALTCOD"}).size());
    EXPECT_EQ(WinConstanteGEP::NombreDeConstantesGEP(), f["X_CST.DBF"].size());
    // Every service of the folder names a staged subject and class or group.
    EXPECT_EQ(WinServiceGEP::NombreDeServicesGEP(), Distincts(f["X_MEN.DBF"], {"MENNUM"}).size());
    // The highest service number of the folder is kept.
    std::uint32_t plusGrand = 0;
    // A number such as "A12" gives 12: the first letter is dropped and the rest converted. Numbers
    // that do not begin with a letter are passed over. The cast to unsigned char is needed because
    // std::isalpha is undefined for a negative char.
    for (const auto& e : f["X_MEN.DBF"])
      if (!e.at("MENNUM").empty() && std::isalpha(static_cast<unsigned char>(e.at("MENNUM")[0])))
        plusGrand = std::max(plusGrand, static_cast<std::uint32_t>(std::stoul(e.at("MENNUM").substr(1))));
    EXPECT_EQ(Infos().DernierNumeroServiceGEP, plusGrand);
    if (premiere.empty()) {
      premiere = Comptes();
    } else if (operation_ == 4) {
      EXPECT_EQ(Comptes(), premiere);
    }
  }
}

// The second establishment's folder is a neighbour school: another RNE, none
// of the school's teachers, students, divisions or groups, the same national
// subjects and formations; read for the import of a second establishment,
// it stages its own records in a second establishment.
TEST_F(DossierGepLu, TheSecondEstablishmentsFolderIsAnotherSchoolWithTheSameNationalCodes) {
  Gen::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
  const std::string gep = Chemin("College-GEP");
  // The closing slash of the path given is dropped before the suffix is added: "College-GEP/"
  // gives "College-GEP-2".
  const std::string autre = Gen::DossierGepDeuxiemeEtablissement(gep + "/");
  EXPECT_EQ(autre, gep + "-2");
  ASSERT_TRUE(Gen::EcrireDossierGep(gep, base, nullptr, &erreur)) << erreur;
  // Both folders come from the same base, so the differences checked below come from the way the
  // second one is written. The lists of ecarts must stay empty: this variant has no renamed class,
  // added student or later file to report.
  Gen::TEcartsGep ecarts;
  ASSERT_TRUE(Gen::EcrireDossierGep(autre, base, &ecarts, &erreur, Gen::TDossierGep::DeuxiemeEtablissement)) << erreur;
  EXPECT_TRUE(ecarts.ClasseRenommee.empty());
  EXPECT_TRUE(ecarts.ElevesAjoutes.empty());
  EXPECT_TRUE(ecarts.FichierPosterieur.empty());
  const auto lire = [](const std::string& dossier, const char* fichier, std::vector<std::string> colonnes) {
    return Distincts(LireTout(dossier + "/" + fichier), colonnes);
  };
  // The bar at the end is the one Distincts adds. Comparing whole sets also proves that the file
  // names a single establishment.
  EXPECT_EQ(lire(autre, "F_UAA.DBF", {"UAARNE"}), std::set<std::string>{"0750043L|"});
  EXPECT_NE(lire(gep, "F_UAA.DBF", {"UAARNE"}), lire(autre, "F_UAA.DBF", {"UAARNE"}));
  // Columns whose values must belong to one school: the two folders may share none of them.
  const std::pair<const char*, const char*> propres[] = {
      {"X_IND.DBF", "NUMIND"}, {"F_ELE.DBF", "ELENOET"}, {"F_ERE.DBF", "ERENO"},
      {"X_DIV.DBF", "DIVCOD"}, {"X_GRO.DBF", "GROCOD"}, {"X_MEN.DBF", "ELSTCO"}};
  for (const auto& [fichier, colonne] : propres) {
    SCOPED_TRACE(fichier);
    const auto a = lire(gep, fichier, {colonne});
    const auto b = lire(autre, fichier, {colonne});
    // An empty set would share nothing with the first folder and pass without proving anything.
    ASSERT_FALSE(b.empty());
    std::vector<std::string> communs;
    // std::set_intersection needs both ranges sorted, which the sets give.
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(communs));
    // The key "|" is that of an empty value, which both folders may contain. The text after the
    // check is evaluated on failure alone, when communs has at least one entry.
    EXPECT_TRUE(communs.empty() || (communs.size() == 1 && communs[0] == "|")) << communs.front();
  }
  // Each class code must end in "-2". A code of fewer than two characters would make substr throw.
  for (const auto& e : LireTout(autre + "/X_DIV.DBF")) EXPECT_EQ(e.at("DIVCOD").substr(e.at("DIVCOD").size() - 2), "-2");
  // Other people: no teacher keeps both his name and first name.
  EXPECT_TRUE([&] {
    const auto a = lire(gep, "X_IND.DBF", {"AINOMU", "AIPREN"});
    const auto b = lire(autre, "X_IND.DBF", {"AINOMU", "AIPREN"});
    std::vector<std::string> communs;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(communs));
    // The bound is a quarter of the first folder's distinct name pairs, in whole numbers: with 40
    // pairs, up to 9 shared ones pass. With fewer than 4 pairs the bound is 0 and the check cannot
    // hold.
    return communs.size() < a.size() / 4;
  }());
  // Subjects and formations are compared as whole sets: a code found in one folder alone fails,
  // while the order and repetition of rows do not matter.
  EXPECT_EQ(lire(gep, "X_TMT.DBF", {"MATIMN"}), lire(autre, "X_TMT.DBF", {"MATIMN"}));
  EXPECT_EQ(lire(gep, "X_MEF.DBF", {"MEFLCF", "MEFLCM"}), lire(autre, "X_MEF.DBF", {"MEFLCF", "MEFLCM"}));
}

}  // namespace
}  // namespace zem::tests
