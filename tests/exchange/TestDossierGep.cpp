// The GEP folder of the generated collège, read back through LireDBase:
// every file of an establishment's import and the student imports' forms,
// in the newest layout, each holding the base's data with the differences
// made on purpose.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exchange/objectmodel/dbase/DBase.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

using TEnregistrement = std::map<std::string, std::string>;

// Every record of a file, each field by name as its raw text.
std::vector<TEnregistrement> Lire(const std::string& chemin, std::map<std::string, TChampDBase>* champs = nullptr) {
  // The callback runs once per record and copies it into a map of its own; returning false lets
  // the reading go on to the next record, so the vector keeps the file's order.
  std::vector<TEnregistrement> lus;
  DBase::LireDBase(chemin, [&](TFichierDBase& f) {
    TEnregistrement e;
    for (const TChampDBase& c : f.Champs) {
      std::string t;
      DBase::AccederChampDBase(f, c.Nom(), false, t);
      e[c.Nom()] = t;
      // Field descriptions are taken from inside the record callback, so a file without records
      // leaves this map empty even when its header declares fields.
      if (champs) (*champs)[c.Nom()] = c;
    }
    lus.push_back(e);
    return false;
  });
  return lus;
}

// Gathers the distinct texts of one column. Duplicates collapse, so comparing the set's size with
// the number of records proves a column unique. A column missing from a record makes at() throw,
// which fails the test instead of passing as an empty text.
std::set<std::string> Valeurs(const std::vector<TEnregistrement>& fichier, const std::string& champ) {
  std::set<std::string> v;
  for (const auto& e : fichier) v.insert(e.at(champ));
  return v;
}

TEST(DossierGep, TheGeneratedCollegeIsReadBackWithItsDataAndItsDifferences) {
  // The steps build on each other: the base is generated, formations are added to it and the
  // establishment gets its identity, all before the folder is written. ASSERT stops the test at
  // the first failure, since nothing later would have data to check.
  Gen::NouvelleBase(0);
  Gen::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
  DossierTemporaire dossier;
  const std::string gep = dossier.fichier("College-GEP");
  Gen::TEcartsGep ecarts;
  ASSERT_TRUE(Gen::EcrireDossierGep(gep, base, &ecarts, &erreur)) << erreur;
  // Written twice, the folder holds no backup or work file.
  ASSERT_TRUE(Gen::EcrireDossierGep(gep, base, &ecarts, &erreur)) << erreur;
  ReponsesScriptees reponses;  // no message expected

  std::set<std::string> presents;
  // Comparing whole sets catches both a missing file and an unexpected one, such as a leftover
  // from the second writing.
  for (const auto& f : std::filesystem::directory_iterator(gep)) presents.insert(f.path().filename().string());
  const auto attendus = Gen::FichiersGep();
  EXPECT_EQ(presents, std::set<std::string>(attendus.begin(), attendus.end()));
  // These names are spelled out because the comparison above would still hold if a form were
  // absent from both the list and the folder.
  for (const char* forme : {"F_TMT.DBF", "F_DIV.DBF", "F_MEF.DBF", "F_DAF.DBF", "F_PRG.DBF", "F_GRO.DBF", "F_GPD.DBF"})
    EXPECT_TRUE(presents.count(forme)) << forme;

  std::map<std::string, std::vector<TEnregistrement>> f;
  std::map<std::string, std::map<std::string, TChampDBase>> champs;
  for (const auto& nom : attendus) f[nom] = Lire(gep + "/" + nom, &champs[nom]);

  // The newest layout: "X_TIH.DBF", a 3-character "ALTCOD", "PRGELE".
  EXPECT_FALSE(f["X_TIH.DBF"].empty());
  EXPECT_EQ(champs["X_ALT.DBF"]["ALTCOD"].Longueur(), 3);
  EXPECT_TRUE(champs["X_PRG.DBF"].count("PRGELE"));
  EXPECT_EQ(Valeurs(f["X_ALT.DBF"], "ALTCOD"), (std::set<std::string>{"H", "Q", "Q1", "Q2"}));
  // ASSERT rather than EXPECT, because indexing record 0 of an empty vector would be undefined
  // behaviour.
  ASSERT_EQ(f["X_CST.DBF"].size(), 1u);
  EXPECT_EQ(f["X_CST.DBF"][0]["CSTSEM"], "37");

  // The establishment.
  ASSERT_EQ(f["F_UAA.DBF"].size(), 1u);
  ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
  EXPECT_EQ(f["F_UAA.DBF"][0]["UAARNE"], WinEtablissement::Unite().Tampon()->NumeroRNE.str());
  EXPECT_EQ(f["F_UAA.DBF"][0]["UAARNE"].size(), 8u);
  EXPECT_FALSE(f["F_UAA.DBF"][0]["UAADNC"].empty());

  // Subjects: the base's short names.
  std::set<std::string> codes;
  for (const auto m : base.Matieres) codes.insert(WinMatiere::Unite().Vue()[m].Code.str());
  EXPECT_EQ(Valeurs(f["X_TMT.DBF"], "MATIMN"), codes);

  // Teachers: one of the base left out, one added, each with its files.
  EXPECT_EQ(f["X_IND.DBF"].size(), base.Professeurs.size());
  // This set is the reference for teacher numbers: the other teacher files must match it, and the
  // services further down may name no number outside it.
  const auto numind = Valeurs(f["X_IND.DBF"], "NUMIND");
  EXPECT_EQ(numind.size(), f["X_IND.DBF"].size());
  EXPECT_TRUE(numind.count(ecarts.ProfesseurAjoute));
  // The omitted teacher is known by record number in the base, so the surname is looked up there;
  // the check relies on no other written teacher sharing it.
  EXPECT_FALSE(Valeurs(f["X_IND.DBF"], "AINOMU").count(WinProfesseur::Unite().Vue()[ecarts.ProfesseurOmis].Nom.str()));
  EXPECT_EQ(Valeurs(f["F_WIND.DBF"], "NUMIND"), numind);
  EXPECT_EQ(Valeurs(f["F_AFF.DBF"], "NUMIND"), numind);

  // Divisions: twelve, one renamed; groups and their divisions.
  const auto divisions = Valeurs(f["X_DIV.DBF"], "DIVCOD");
  EXPECT_EQ(divisions.size(), 12u);
  EXPECT_TRUE(divisions.count(ecarts.NomDansGep));
  EXPECT_FALSE(divisions.count(ecarts.ClasseRenommee));
  const auto groupes = Valeurs(f["X_GRO.DBF"], "GROCOD");
  for (const auto& e : f["X_GPD.DBF"]) {
    EXPECT_TRUE(groupes.count(e.at("GROCOD"))) << e.at("GROCOD");
    EXPECT_TRUE(divisions.count(e.at("DIVCOD"))) << e.at("DIVCOD");
  }
  // The student imports' forms hold the same rows.
  EXPECT_EQ(f["F_DIV.DBF"], f["X_DIV.DBF"]);
  EXPECT_EQ(f["F_GPD.DBF"], f["X_GPD.DBF"]);
  EXPECT_EQ(f["F_MEF.DBF"], f["X_MEF.DBF"]);

  // Formations, their divisions and subjects.
  EXPECT_FALSE(f["X_MEF.DBF"].empty());
  const auto mefs = Valeurs(f["X_MEF.DBF"], "MEFLCF");
  for (const auto& e : f["X_DAF.DBF"]) {
    EXPECT_TRUE(divisions.count(e.at("DIVCOD")));
    EXPECT_TRUE(mefs.count(e.at("MEFLCF")));
  }
  EXPECT_FALSE(f["X_PRG.DBF"].empty());
  for (const auto& e : f["X_PRG.DBF"]) EXPECT_TRUE(codes.count(e.at("MATIMN"))) << e.at("MATIMN");
  EXPECT_EQ(f["F_PRG.DBF"].size(), f["X_PRG.DBF"].size());

  // Students: the base's, two new ones, one who left; their guardians and groups.
  ASSERT_EQ(f["F_ELE.DBF"].size(), base.Eleves.size() + 2);
  const auto eleves = Valeurs(f["F_ELE.DBF"], "ELENOET");
  EXPECT_EQ(eleves.size(), f["F_ELE.DBF"].size());
  for (const auto& n : ecarts.ElevesAjoutes) EXPECT_TRUE(eleves.count(n));
  int partis = 0;
  const auto paires = Valeurs(f["F_ERE.DBF"], "ERENO");
  for (const auto& e : f["F_ELE.DBF"]) {
    if (!e.at("ELEDSE").empty()) {
      ++partis;
      EXPECT_EQ(e.at("ELENOET"), ecarts.EleveParti);
    }
    EXPECT_TRUE(e.at("ERENO").empty() || paires.count(e.at("ERENO"))) << e.at("ERENO");
    EXPECT_FALSE(e.at("ELEDATNAIS").empty());
  }
  // The loop only checks who a departed student is, and would also pass with none; this count
  // requires exactly one.
  EXPECT_EQ(partis, 1);
  EXPECT_FALSE(f["F_ERE.DBF"].empty());
  EXPECT_FALSE(f["F_EAG.DBF"].empty());
  for (const auto& e : f["F_EAG.DBF"]) {
    EXPECT_TRUE(eleves.count(e.at("ELENOET")));
    EXPECT_TRUE(groupes.count(e.at("GROCOD")));
  }

  // Services: every teaching course's teacher and subject has one, each of
  // a staged teacher (or none), subject and class or group.
  std::set<std::pair<std::string, std::string>> services;
  for (const auto& e : f["X_MEN.DBF"]) {
    services.insert({e.at("NUMIND"), e.at("MATIMN")});
    EXPECT_TRUE(e.at("NUMIND").empty() || numind.count(e.at("NUMIND")));
    EXPECT_TRUE(codes.count(e.at("MATIMN")));
    // ELSTCO is looked up among the groups when ELSTTY is "G", and among the divisions for any
    // other value.
    EXPECT_TRUE(e.at("ELSTTY") == "G" ? groupes.count(e.at("ELSTCO")) : divisions.count(e.at("ELSTCO")))
        << e.at("ELSTTY") << " " << e.at("ELSTCO");
    EXPECT_GT(std::stod(e.at("MENHEN")), 0);
  }
  // The base knows teachers by record number and the files by NUMIND, so surname and first name
  // together bridge the two.
  std::map<std::pair<std::string, std::string>, std::string> numindDuNom;
  for (const auto& e : f["X_IND.DBF"]) numindDuNom[{e.at("AINOMU"), e.at("AIPREN")}] = e.at("NUMIND");
  // Teachers are grouped by course in one pass over the relations, so the walk over courses below
  // can look them up directly.
  std::map<std::uint32_t, std::vector<std::uint32_t>> professeursDuCours;
  WinRelationCoursRessource::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationCoursRessource::Unite().Tampon();
    if (r.GenreRessource == static_cast<std::uint8_t>(TGenreRessource::Professeur))
      professeursDuCours[r.Cours].push_back(r.Ressource);
    return false;
  });
  int cours = 0;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    // Returning false skips this course and continues the walk: only teaching courses that are not
    // a CoursFils and have a subject must have a service.
    if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils || !c.Matiere) return false;
    ++cours;
    const std::string code = WinMatiere::Unite().Vue()[c.Matiere].Code.str();
    for (const auto p : professeursDuCours[WinCours::Unite().NumeroCourant()]) {
      const TProfesseur& prof = WinProfesseur::Unite().Vue()[p];
      const auto n = numindDuNom.find({prof.Nom.str(), prof.Prenom.str()});
      // Only the teacher deliberately left out may be missing from X_IND; any other missing name
      // is a failure.
      if (n == numindDuNom.end()) {
        EXPECT_EQ(p, ecarts.ProfesseurOmis);
        continue;
      }
      EXPECT_TRUE(services.count({n->second, code})) << n->second << " " << code;
    }
    return false;
  });
  // A course without teachers is counted but checks nothing, and an empty walk would pass
  // silently; this floor ensures that the loop really met courses.
  EXPECT_GE(cours, 100);
  EXPECT_EQ(Valeurs(f["X_MEN.DBF"], "MENNUM").size(), f["X_MEN.DBF"].size());
  for (const auto& e : f["F_MEN.DBF"]) EXPECT_TRUE(Valeurs(f["X_MEN.DBF"], "MENNUM").count(e.at("MENNUM")));
  EXPECT_EQ(f["F_CAL.DBF"].size(), 37u);

  // Every file dated alike but one, a day later.
  std::map<std::string, long> dates;
  for (const auto& nom : attendus) {
    struct stat s{};
    ASSERT_EQ(stat((gep + "/" + nom).c_str(), &s), 0);
    dates[nom] = s.st_mtim.tv_sec;
  }
  // Dates are compared in whole seconds against F_UAA.DBF: 86400 is 24 x 60 x 60, one day,
  // expected for the later file and 0 for the rest. The reference itself must therefore not be the
  // later file.
  for (const auto& [nom, date] : dates)
    EXPECT_EQ(date - dates["F_UAA.DBF"], nom == ecarts.FichierPosterieur ? 86400 : 0) << nom;
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

}  // namespace
}  // namespace zem::tests
