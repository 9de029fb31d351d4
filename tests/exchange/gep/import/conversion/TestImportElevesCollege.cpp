// The students' imports run end to end on the generated collège, as the
// menu commands run them: the students database's exports transferred into
// the staging tables and taken in by the students' update, for a base of one
// establishment and for one given a second establishment from GEP; and GEP's
// own new students' import and students' update over the generated folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "framework/noyau/Patience.h"
#include "generateur/DossierGep.h"
#include "generateur/FichiersSconet.h"
#include "generateur/Generateur.h"
#include "model/BaseDeTest.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;
namespace CC = WinCorrespondanceClasse;

// The SCONET import of the menu command with its choice of files answered:
// every kind of the export, each from its file of the folder.
class TImportSconetDeTest : public TBaseDbXMLSconetZEM {
 public:
  explicit TImportSconetDeTest(std::string dossier) : dossier_(std::move(dossier)) {}
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
    const std::vector<std::string> noms = Gen::FichiersSconet();
    for (std::size_t i = 0; i < fichiers.size() && i < noms.size(); ++i) {
      fichiers[i]->Chemin = dossier_ + "/" + noms[i];
      fichiers[i]->Selectionne = true;
    }
    Journal = false;
    return true;
  }
  TFenetrePatience* FenetreAttente() override { return &fenetre_; }

 private:
  std::string dossier_;
  Patience::TFenetrePatienceSansEcran fenetre_;
};

// The generated collège, saved and opened again as the program opens it,
// with its GEP folder, the neighbour school's GEP folder and the students
// database's exports written beside it.
class ImportElevesCollege : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    std::string erreur;
    Gen::TBaseGeneree base;
    ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
    ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
    ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
    gep_ = dossier_.fichier("College-GEP");
    gep2_ = Gen::DossierGepDeuxiemeEtablissement(gep_);
    sconet_ = dossier_.fichier("College-SCONET");
    ASSERT_TRUE(Gen::EcrireDossierGep(gep_, base, &ecartsGep_, &erreur)) << erreur;
    ASSERT_TRUE(Gen::EcrireDossierGep(gep2_, base, nullptr, &erreur, Gen::TDossierGep::DeuxiemeEtablissement))
        << erreur;
    ASSERT_TRUE(Gen::EcrireFichiersSconet(sconet_, base, &ecarts_, &erreur)) << erreur;
    const std::string fichier = dossier_.fichier("College.ZEM");
    ASSERT_TRUE(bases_.Enregistrer(fichier));
    ASSERT_TRUE(bases_.Charger(fichier));
    reponses_.ReponseParDefaut(mrOk);
    // The class correspondence window: its rows noted as filled, the choices
    // scripted for the case applied as closing the window applies them.
    ZemDeGEP::Services.OuvrirCorrespondanceClasse = [this] {
      CC::TLignesCorrespondanceClasse lignes;
      CC::RemplirLignes(lignes);
      for (std::uint32_t rang = 1; rang <= lignes.Nombre(); ++rang) {
        const TLigneCorrespondanceClasse l = *lignes.Ligne(rang);
        Lignes[l.NomGEP.str()] = l.EffectifGEP;
        const auto choix = Choix.find(l.NomGEP.str());
        if (choix != Choix.end() && WinClasse::AllerALaClasseDeNom(choix->second))
          CC::AssocierClasse(lignes, rang, WinClasse::Unite().NumeroCourant(), false);
      }
      CC::Appliquer(lignes);
      return mrOk;
    };
  }
  void TearDown() override {
    ZemDeGEP::Services.OuvrirCorrespondanceClasse = nullptr;
    GEPStruc::OperationGEP = 0;
    Lignes.clear();
    Choix.clear();
  }

  // Fichier › GEP › Importer une deuxième base GEP with the neighbour
  // school's folder, as the import window runs it.
  void ImporterDeuxiemeBase() {
    GEPStruc::OperationGEP = GEPStruc::OperationDeuxiemeEtablissement;
    GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
    ASSERT_TRUE(GEPdeDBF::ConstruireCatalogueGEP(gep2_, true));
    std::uint32_t etablissement = 0;
    ASSERT_TRUE(GEPdeDBF::EtablissementDeLImport(gep2_, etablissement, 0));
    const std::uint32_t position = WinEtablissement::NumeroEtablissementCourant();
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement));
    GEPStruc::CreerStocksTravailGEP();
    ASSERT_TRUE(GEPdeDBF::LireFichiersGEP());
    ZemDeGEP::ConstruireBaseDepuisGEP();
    GEPStruc::DetruireStocksTravailGEP();
    GEPdeDBF::LibererCatalogueGEP();
    WinEtablissement::AllerALEtablissement(position);
    ASSERT_TRUE(WinEtablissement::EstMultiEtablissement());
    deuxieme_ = etablissement;
  }
  // Fichier › SCONET / STS › Importer les nouveaux élèves (mode 0) or
  // Mettre à jour les données élèves (mode 1).
  void ImporterSconet(std::uint8_t mode, const std::string& dossier) {
    TImportSconetDeTest import(dossier);
    import.DefinirMode(mode);
    bool abandon = false;
    import.Importer(abandon);
  }
  // Fichier › GEP › Importer les nouveaux élèves (genre 4) or Mettre à jour
  // les données élèves (genre 5) over the school's folder, as the import
  // window runs them for the main establishment.
  void ImporterGEP(std::uint8_t operation) {
    GEPStruc::OperationGEP = operation;
    GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
    ASSERT_TRUE(GEPdeDBF::ConstruireCatalogueGEP(gep_, true));
    std::uint32_t etablissement = 0;
    ASSERT_TRUE(GEPdeDBF::EtablissementDeLImport(gep_, etablissement, WinEtablissement::NumeroEtablissementPrincipal()));
    const std::uint32_t position = WinEtablissement::NumeroEtablissementCourant();
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement));
    ASSERT_TRUE(GEPdeDBF::LireFichiersGEP());
    ZemDeGEP::MettreAJourElevesDepuisGEP();
    GEPdeDBF::LibererCatalogueGEP();
    WinEtablissement::AllerALEtablissement(position);
  }

  // The student of that name, or 0.
  static std::uint32_t EleveDeNom(const std::string& nom) {
    for (auto c = WinEleve::Unite().Vue().Curseur(0); c.Suivant();)
      if (c->Nom.vue() == nom) return c.Numero();
    return 0;
  }
  static std::string ClasseDe(std::uint32_t eleve) {
    const std::uint32_t c = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
    return c == 0 ? std::string() : WinClasse::NomClasse(c);
  }
  // Every staged student of the school (the main establishment) checked to
  // be a student of the class of his division; how many there are.
  static std::size_t ElevesDansLaClasseDeLeurDivision() {
    std::size_t eleves = 0;
    for (auto g = WinEleveGEP::Unite().Vue().Curseur(0); g.Suivant();) {
      const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(g->DivisionGEP);
      if (g->Nom.size() == 0 || !d || d->Etablissement != WinEtablissement::NumeroEtablissementPrincipal()) continue;
      SCOPED_TRACE(g->Nom.str() + " " + g->Prenom.str());
      ++eleves;
      const std::string division(d->Nom.vue());
      EXPECT_TRUE(WinEleve::AllerAuEleveDEleveGEP(g.Numero()));
      EXPECT_EQ(ClasseDe(WinEleve::Unite().NumeroCourant()), division);
    }
    return eleves;
  }
  // The number an update's message tells ("12 élèves mis à jour"), 0 for
  // any other last message.
  int ElevesMisAJour() const {
    if (reponses_.MessagesAffiches().empty()) return 0;
    const std::string t = reponses_.MessagesAffiches().back().Texte;
    return t.find("mis à jour") == std::string::npos ? 0 : std::atoi(t.c_str());
  }
  std::string DernierMessage() const {
    return reponses_.MessagesAffiches().empty() ? "" : reponses_.MessagesAffiches().back().Texte;
  }
  // The students of the base without a class.
  static std::size_t ElevesSansClasse() {
    std::size_t n = 0;
    for (auto c = WinEleve::Unite().Vue().Curseur(0); c.Suivant();)
      if (c.Numero() != WinEleve::Unite().NumeroParDefaut() && c->Nom.size() != 0 &&
          WinRelationRessourceEleve::ClasseDeLEleve(c.Numero()) == 0)
        ++n;
    return n;
  }

  ReglagesTemporaires reglages_;
  BasesDeTest bases_{false};
  ReponsesScriptees reponses_;
  DossierTemporaire dossier_;
  std::string gep_, gep2_, sconet_;
  Gen::TEcartsSconet ecarts_;
  Gen::TEcartsGep ecartsGep_;
  std::uint32_t deuxieme_ = 0;
  std::map<std::string, std::int32_t> Lignes;      // the window's rows: GEP head count by division
  std::map<std::string, std::string> Choix;        // division → class chosen in the window
};

TEST_F(ImportElevesCollege, SconetNewStudentsJoinTheirClassesForOneOrTwoEstablishments) {
  struct TCas {
    const char* nom;
    bool deuxiemeBase;
  };
  for (const TCas& c : {TCas{"un etablissement", false}, TCas{"deux etablissements", true}}) {
    SCOPED_TRACE(c.nom);
    if (c.deuxiemeBase) {
      // The school made again, then given its neighbour.
      TearDown();
      SetUp();
      ImporterDeuxiemeBase();
    }
    const std::size_t sansClasseAvant = ElevesSansClasse();
    // The renamed class is chosen for the division of its new name.
    Choix[ecarts_.NomDansSconet] = ecarts_.ClasseRenommee;
    ImporterSconet(0, sconet_);
    // The window listed the renamed class with the students SCONET puts in it.
    EXPECT_EQ(Lignes.count(ecarts_.NomDansSconet), 1u);
    EXPECT_GT(Lignes[ecarts_.NomDansSconet], 0);
    // The export's two new students.
    for (const char* nom : {"NOUVEAU", "NOUVELLE"}) {
      SCOPED_TRACE(nom);
      const std::uint32_t e = EleveDeNom(nom);
      ASSERT_NE(e, 0u);
      EXPECT_EQ(ClasseDe(e), ecarts_.NomDansSconet);
      EXPECT_TRUE(WinEleve::Unite().Vue()[e].EstExtrait);
    }
    EXPECT_GT(ElevesDansLaClasseDeLeurDivision(), ecarts_.Eleves / 2);
    EXPECT_EQ(ElevesSansClasse(), sansClasseAvant);
    // The export a month later: its moved addresses update students, who
    // stay in their classes.
    ImporterSconet(1, sconet_ + "/" + Gen::DossierMiseAJourSconet);
    EXPECT_GT(ElevesMisAJour(), 0) << DernierMessage();
    EXPECT_GT(ElevesDansLaClasseDeLeurDivision(), ecarts_.Eleves / 2);
    EXPECT_EQ(ElevesSansClasse(), sansClasseAvant);
  }
}

// Fichier › GEP › Importer les nouveaux élèves, then Mettre à jour les
// données élèves twice, over the school's GEP folder.
TEST_F(ImportElevesCollege, GEPNewStudentsJoinTheirClassesAndAnUpdateFindsNothingTheSecondTime) {
  const std::size_t sansClasseAvant = ElevesSansClasse();
  Choix[ecartsGep_.NomDansGep] = ecartsGep_.ClasseRenommee;
  ImporterGEP(GEPStruc::OperationNouveauxEleves);
  ASSERT_EQ(Lignes.count(ecartsGep_.NomDansGep), 1u);
  EXPECT_GT(Lignes[ecartsGep_.NomDansGep], 0);
  for (const char* nom : {"NOUVEAU", "NOUVELLE"}) {
    SCOPED_TRACE(nom);
    const std::uint32_t e = EleveDeNom(nom);
    ASSERT_NE(e, 0u);
    EXPECT_EQ(ClasseDe(e), ecartsGep_.NomDansGep);
    EXPECT_TRUE(WinEleve::Unite().Vue()[e].EstExtrait);
  }
  const std::size_t eleves = ElevesDansLaClasseDeLeurDivision();
  EXPECT_GT(eleves, WinEleveGEP::NombreDElevesGEP() / 2);
  EXPECT_EQ(ElevesSansClasse(), sansClasseAvant);

  // The update takes what the new students' import left of the students
  // found; done again, nothing differs. No division is left without class.
  Lignes.clear();
  ImporterGEP(GEPStruc::OperationEleves);
  EXPECT_GT(ElevesMisAJour(), 0) << DernierMessage();
  EXPECT_TRUE(Lignes.empty());
  ImporterGEP(GEPStruc::OperationEleves);
  EXPECT_EQ(DernierMessage(), "Aucun élève n'a été mis à jour.");
  EXPECT_EQ(ElevesDansLaClasseDeLeurDivision(), eleves);
  EXPECT_EQ(ElevesSansClasse(), sansClasseAvant);
}

}  // namespace
}  // namespace zem::tests
