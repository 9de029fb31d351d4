// The catalogue of what an operation reads from a GEP folder: its data sets,
// files and links by operation and layout, with and without complementary
// files; the availability of what is missing or unchosen; the search of a
// file in the folder and its parents; the check of the files' dates; the
// establishment that receives the data and the folders kept per
// establishment.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FichiersGEPEssai.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinEtablissement.h"

namespace zem::tests {
namespace {

namespace G = GEPdeDBF;
namespace E = WinEtablissement;

const std::vector<TColonneGEP> ColonnesUAA = {{"UAARNE", 'C', 8}, {"UAADNC", 'C', 30}};

class CatalogueGEP : public SurBaseGEP {
 protected:
  std::vector<std::string> Ensembles() {
    std::vector<std::string> e;
    for (std::uint32_t n = 1; n <= 200; ++n)
      if (const TEntreeCatalogueGEP* x = G::EntreeCatalogue(n); x && !x->EstFichier) e.push_back(x->Nom);
    return e;
  }
  std::vector<std::string> Fichiers() {
    std::vector<std::string> f;
    for (std::uint32_t n = 1; n <= 200; ++n)
      if (const TEntreeCatalogueGEP* x = G::EntreeCatalogue(n); x && x->EstFichier) f.push_back(x->Nom);
    return f;
  }
  // "Data set>target S|w" in creation order.
  std::vector<std::string> Liens() {
    std::vector<std::string> l;
    for (const TDependanceGEP& d : G::Dependances())
      l.push_back(G::EntreeCatalogue(d.Ensemble)->Nom + ">" + G::EntreeCatalogue(d.Cible)->Nom +
                  (d.Forte ? " S" : " w"));
    return l;
  }
  bool Indisponible(const char* nom) { return G::EntreeIndisponible(G::ChercherEntree(nom)); }
  std::string Dossier() const { return dossier_.chemin().string() + "/gep"; }
};

struct CasCatalogue {
  std::uint8_t Operation, Disposition;
  bool Complementaires;
  std::size_t Ensembles, Fichiers, Fortes, Faibles;
  std::vector<std::string> PremiersEnsembles;  // in their order
  std::vector<std::string> Liens;              // some links, in their relative order
};

TEST_F(CatalogueGEP, EachOperationAndLayoutGiveTheirDataSetsFilesAndLinks) {
  const std::vector<CasCatalogue> cas = {
      {4, 2, true, 20, 40, 31, 28,
       {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités", "Professeurs"},
       {"Constantes>X_CST.DBF S", "Matières>F_TMT.DBF w", "Professeurs>F_TSA.DBF w",
        "Professeurs>F_AGT.DBF w", "Classes>Professeurs w", "Elèves>F_TCDP.DBF w",
        "Elèves>F_ELE.DBF S", "Libellés disciplines>F_TDI.DBF w", "Etablissement>F_UAA.DBF S",
        "Calendrier>F_CAL.DBF w"}},
      // Without complementary files the weak links are not made, and the
      // data sets that read only complementary files go.
      {4, 2, false, 18, 40, 31, 0, {"Etablissement", "Constantes"}, {"Services>X_MEN.DBF S"}},
      {64, 2, true, 19, 39, 30, 28, {"Etablissement", "Matières"}, {"Matières>X_TMT.DBF S"}},
      {2, 2, true, 15, 16, 26, 0, {"Etablissement", "Constantes", "Matières"},
       {"Etablissement>F_UAA.DBF S", "Services>F_MEN.DBF S", "Services>Groupes S"}},
      {2, 2, false, 15, 16, 26, 0, {}, {}},
      {8, 2, true, 2, 16, 2, 14, {"Etablissement", "Professeurs"},
       {"Etablissement>F_UAA.DBF S", "Professeurs>X_IND.DBF S", "Professeurs>F_TSA.DBF w"}},
      {8, 2, false, 2, 16, 2, 0, {}, {}},
      // The weak second link of "Liens MEF/matière" to its own table is
      // refused by the unique index.
      {16, 2, true, 11, 13, 19, 6, {"Etablissement", "Matières", "Classes"},
       {"Matières>F_TMT.DBF S", "Liens MEF/matière>F_PRG.DBF S", "Elèves>Responsables w"}},
      {32, 2, false, 11, 13, 19, 0, {}, {}},
      {1, 4, true, 7, 7, 13, 0, {"Matières", "Professeurs", "Classes"}, {"Services>Groupes S"}},
      {2, 4, false, 7, 7, 13, 0, {}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << "operation " << int(c.Operation) << " layout " << int(c.Disposition)
                                    << (c.Complementaires ? " with" : " without"));
    operation_ = c.Operation;
    disposition_ = c.Disposition;
    ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), c.Complementaires));
    EXPECT_EQ(Ensembles().size(), c.Ensembles);
    EXPECT_EQ(G::NombreEnsembles(), c.Ensembles);
    EXPECT_EQ(Fichiers().size(), c.Fichiers);
    std::size_t fortes = 0, faibles = 0;
    for (const auto& d : G::Dependances()) ++(d.Forte ? fortes : faibles);
    EXPECT_EQ(fortes, c.Fortes);
    EXPECT_EQ(faibles, c.Faibles);
    const auto e = Ensembles();
    for (std::size_t i = 0; i < c.PremiersEnsembles.size(); ++i) EXPECT_EQ(e.at(i), c.PremiersEnsembles[i]);
    const auto l = Liens();
    std::size_t depuis = 0;
    for (const auto& attendu : c.Liens) {
      const auto p = std::find(l.begin() + static_cast<std::ptrdiff_t>(depuis), l.end(), attendu);
      EXPECT_NE(p, l.end()) << attendu;
      if (p != l.end()) depuis = static_cast<std::size_t>(p - l.begin());
    }
    // The students' data sets are chosen only by the students' operations.
    if (const TEntreeCatalogueGEP* eleves = G::EntreeCatalogue(G::ChercherEntree("Elèves"))) {
      EXPECT_EQ(eleves->Present, c.Operation == 16 || c.Operation == 32);
    }
    // Files of the student operations take the readers of their X_ form.
    if (c.Operation == 16) {
      const TEntreeCatalogueGEP* f = G::EntreeCatalogue(G::ChercherEntree("F_DIV.DBF"));
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->DateControlee);
      EXPECT_NE(f->Lecteur, nullptr);
      EXPECT_EQ(f->Libelle, "(Liste des classes)");
    }
  }
  operation_ = 0;
  EXPECT_FALSE(G::ConstruireCatalogueGEP(Dossier(), true));
}

TEST_F(CatalogueGEP, WhatIsMissingOrUnchosenMakesWhatNeedsItUnavailable) {
  for (const char* f : {"X_TMT.DBF", "X_IND.DBF", "X_DIV.DBF", "X_MEN.DBF", "F_MEN.DBF", "X_GPD.DBF"})
    Ecrire("gep/" + std::string(f), {{"X"}}, {});
  operation_ = 2;
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  EXPECT_EQ(G::NombreFichiersTrouves(), 6u);
  EXPECT_TRUE(Indisponible("X_GRO.DBF"));
  EXPECT_TRUE(Indisponible("Groupes"));
  EXPECT_TRUE(Indisponible("Liens groupe/classe"));  // through "Groupes"
  EXPECT_TRUE(Indisponible("Services"));
  EXPECT_FALSE(Indisponible("Classes"));
  EXPECT_FALSE(Indisponible("Professeurs"));
  G::EntreeCatalogue(G::ChercherEntree("Professeurs"))->Present = false;
  EXPECT_TRUE(Indisponible("Professeurs"));
  EXPECT_FALSE(Indisponible("Classes"));
  EXPECT_TRUE(G::AUneDependanceForte(G::ChercherEntree("X_GRO.DBF")));
  // Row heights of the window: folded, then unfolded (six strong links).
  const std::uint32_t services = G::ChercherEntree("Services");
  EXPECT_EQ(G::HauteurLigneEnsemble(services), 20);
  G::EntreeCatalogue(services)->Deploye = true;
  EXPECT_EQ(G::HauteurLigneEnsemble(services), 120);
  // The walk in name order.
  std::vector<std::string> noms;
  G::ParcourirCatalogue([&](std::uint32_t n) {
    noms.push_back(G::EntreeCatalogue(n)->Nom);
    return false;
  });
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
  EXPECT_EQ(noms.size(), 31u);
}

TEST_F(CatalogueGEP, AFileIsSoughtInTheFolderThenItsParentsWhateverTheCaseOfItsName) {
  Ecrire("a/x_tmt.dbf", {{"X"}}, {});        // in a parent, in small letters
  Ecrire("a/b/c/sous/X_IND.DBF", {{"X"}}, {});  // in a subfolder: not found
  Ecrire("a/b/c/X_DIV.DBF", {{"X"}}, {});
  const std::string c = Chemin("a/b/c");
  EXPECT_EQ(G::ChercherFichierGEP(c, "X_TMT.DBF"), Chemin("a/x_tmt.dbf"));
  EXPECT_EQ(G::ChercherFichierGEP(c + "/", "X_DIV.DBF"), Chemin("a/b/c/X_DIV.DBF"));
  EXPECT_EQ(G::ChercherFichierGEP(c, "X_IND.DBF"), "");
  EXPECT_EQ(G::ChercherFichierGEP(c, "X_ZZZ.DBF"), "");
}

// Two controlled files of the catalogue dated that many minutes apart.
class DatesFichiers : public CatalogueGEP {
 protected:
  void Preparer(std::uint8_t operation, int minutes) {
    operation_ = operation;
    Ecrire("gep/X_TMT.DBF", {{"X"}}, {});
    Ecrire("gep/X_DIV.DBF", {{"X"}}, {});
    Ecrire("gep/F_TMT.DBF", {{"X"}}, {});  // not controlled
    debut_ = EncodeDate(2025, 6, 30) + EncodeTime(10, 0, 0, 0);
    DaterFichier(Chemin("gep/X_TMT.DBF"), debut_);
    DaterFichier(Chemin("gep/X_DIV.DBF"), debut_ + EncodeTime(0, minutes, 30, 0));
    DaterFichier(Chemin("gep/F_TMT.DBF"), debut_ + 3);
    ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    G::DefinirEtablissementImport(E::NumeroEtablissementCourant());
  }
  TDateTime DateGEP() { return E::Unite().Tampon()->DateFichiersGEP; }
  TDateTime debut_ = 0;
};

TEST_F(DatesFichiers, FifteenMinutesApartPassAndTheLatestDateIsKept) {
  Preparer(2, 15);
  EXPECT_TRUE(G::ControlerDatesFichiers());
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  EXPECT_NEAR(DateGEP(), debut_ + EncodeTime(0, 15, 30, 0), 1.0 / 86400);
}

TEST_F(DatesFichiers, SixteenMinutesAskOnlyForTheCorrespondence) {
  Preparer(2, 16);
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(G::ControlerDatesFichiers());
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Titre,
            "Tous les fichiers GEP n'ont pas la même date ou la même heure !");
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Souhaitez-vous tout de même poursuivre la mise en correspondance ?");
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(G::ControlerDatesFichiers());
  // A new base is built from them without a question.
  operation_ = 4;
  EXPECT_TRUE(G::ControlerDatesFichiers());
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 2u);
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  EXPECT_NEAR(DateGEP(), debut_ + EncodeTime(0, 16, 30, 0), 1.0 / 86400);
}

TEST_F(DatesFichiers, AFileOnlyAnUnchosenDataSetReadsIsLeftOutOfTheCheck) {
  Preparer(2, 40);
  G::EntreeCatalogue(G::ChercherEntree("Classes"))->Present = false;
  EXPECT_TRUE(G::ControlerDatesFichiers());
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
}

TEST_F(CatalogueGEP, TheRNEIsReadFromTheFolderOwnFileBeforeItsParents) {
  Ecrire("parent/F_UAA.DBF", ColonnesUAA, {{"0750001A", "Autre"}});
  EXPECT_EQ(G::LireRNEFichierGEP(Chemin("parent/gep")), "0750001A");
  Ecrire("parent/gep/f_uaa.dbf", ColonnesUAA, {{"0330002B", "Le nôtre"}});
  EXPECT_EQ(G::LireRNEFichierGEP(Chemin("parent/gep")), "0330002B");
  EXPECT_EQ(G::LireRNEFichierGEP(Chemin("ailleurs")), "");
}

TEST_F(CatalogueGEP, EachOperationGivesTheEstablishmentOfItsKind) {
  Ecrire("gep/F_UAA.DBF", ColonnesUAA, {{"0330002B", "Collège"}});
  const std::uint32_t principal = E::NumeroEtablissementPrincipal();
  // Two establishments never share a number, the empty one included.
  ASSERT_TRUE(E::AllerALEtablissement(principal));
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0130009Z"));
  std::uint32_t e = 0;
  // A new base: the main establishment, whatever the folder's RNE.
  operation_ = 4;
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  ASSERT_TRUE(G::EtablissementDeLImport(Dossier(), e, 0));
  EXPECT_EQ(e, principal);
  EXPECT_EQ(G::EtablissementImport(), principal);
  EXPECT_EQ(E::OrigineConstructionEtablissementPrincipal(), E::OrigineGEP);
  // A second establishment from its folder: a new one of that RNE; read
  // again, the same one.
  operation_ = 64;
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  ASSERT_TRUE(G::EtablissementDeLImport(Dossier(), e, 0));
  EXPECT_NE(e, principal);
  EXPECT_EQ(E::NumeroRNEEtablissement(e), "0330002B");
  std::uint32_t encore = 0;
  ASSERT_TRUE(G::EtablissementDeLImport(Dossier(), encore, 0));
  EXPECT_EQ(encore, e);
  EXPECT_EQ(E::NombreDEtablissements(), 2u);
  // Two establishments and no RNE: the caller's.
  std::filesystem::remove(Chemin("gep/F_UAA.DBF"));
  operation_ = 8;
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  ASSERT_TRUE(G::EtablissementDeLImport(Dossier(), encore, principal));
  EXPECT_EQ(encore, principal);
}

TEST_F(CatalogueGEP, ASecondEstablishmentWithoutRNEIsEnteredOrTheImportGivenUp) {
  operation_ = 64;
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0130009Z"));
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  std::uint32_t e = 0;
  G::Services.SaisirDeuxiemeEtablissement = [](G::TEtablissementSaisi&) { return false; };
  EXPECT_FALSE(G::EtablissementDeLImport(Dossier(), e, 0));
  EXPECT_EQ(E::NombreDEtablissements(), 1u);
  G::Services.SaisirDeuxiemeEtablissement = [](G::TEtablissementSaisi& s) {
    s.NumeroRNE = "0440003C";
    s.Nom = "Lycée du port";
    return true;
  };
  ASSERT_TRUE(G::EtablissementDeLImport(Dossier(), e, 0));
  EXPECT_EQ(E::NomEtablissement(e), "Lycée du port");
  EXPECT_EQ(E::NumeroRNEEtablissement(e), "0440003C");
  // Any other operation in a one-establishment base takes the main one.
  operation_ = 8;
  ASSERT_TRUE(G::ConstruireCatalogueGEP(Dossier(), true));
  std::uint32_t autre = 0;
  ASSERT_TRUE(G::EtablissementDeLImport(Dossier(), autre, e));
  EXPECT_EQ(autre, e);  // two establishments now: the caller's
}

TEST_F(CatalogueGEP, TheFolderIsKeptPerEstablishmentAndTheLastChosenServesTheOthers) {
  Registre::DefinirFichierReglages(Chemin("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  Registre::EcrireSession(Registre::SessionBaseGEP, "/dernier");
  const std::uint32_t principal = E::NumeroEtablissementPrincipal();
  std::string d;
  // Without RNE, nothing is kept and the last folder chosen is given.
  G::MemoriserDossierGEP(principal, "/ecole");
  EXPECT_TRUE(G::DossierGEPMemorise(principal, d));
  EXPECT_EQ(d, "/dernier");
  ASSERT_TRUE(E::AllerALEtablissement(principal));
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0330002B"));
  EXPECT_TRUE(G::DossierGEPMemorise(principal, d));
  EXPECT_EQ(d, "/dernier");
  G::MemoriserDossierGEP(principal, "/ecole");
  EXPECT_EQ(Registre::LireSession("ExportBaseGEP 0330002B"), "/ecole");
  EXPECT_TRUE(G::DossierGEPMemorise(principal, d));
  EXPECT_EQ(d, "/ecole");
  Registre::Terminer();
  Registre::DefinirFichierReglages("");
}

}  // namespace
}  // namespace zem::tests
