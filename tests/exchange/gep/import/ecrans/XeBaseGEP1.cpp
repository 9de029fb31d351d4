// The GEP import window driven headless on the generated collège's GEP
// folder: its states over the folder's data sets, its caption and button
// per kind of operation, the choice of the students' data sets, the source
// name it forces and puts back, and an operation run from its button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/import/ecrans/FicBaseGEP1.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "model/relations/WinPreference.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/Registre.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/EcoleDeTest.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/FicSaisieEtablissement.h"

namespace zem::tests {
namespace {

namespace G = GEPdeDBF;
namespace S = GEPStruc;
namespace E = WinEtablissement;
namespace Gen = generateur;

// What the window shows of its state.
struct Etat {
  std::string texte;  // the label shown
  bool partielle;     // the red label is the one shown
  bool actif;         // the action button
  friend bool operator==(const Etat&, const Etat&) = default;
};
std::ostream& operator<<(std::ostream& o, const Etat& e) {
  return o << "\"" << e.texte << "\" partielle " << e.partielle << " actif " << e.actif;
}

class FenetreGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    Gen::NouvelleBase(0);
    G::DefinirEtablissementImport(0);
    FicBaseGEP1::AvecFichiersComplementaires = true;
  }
  void TearDown() override {
    S::OperationGEP = 0;
    S::DispositionGEP = S::DispositionComplete;
    S::RemettreNomSourceGEP();
    G::LibererCatalogueGEP();
    G::DefinirEtablissementImport(0);
    Gen::LibererBase(0);
    NetBase::BaseCourante = 0;
  }

  // The generated collège in the current base and its GEP folder.
  std::string College() {
    Gen::TBaseGeneree base;
    std::string erreur;
    EXPECT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
    EXPECT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
    EXPECT_TRUE(Gen::DonnerIdentiteEtablissement(false));
    const std::string gep = dossier_.fichier("College-GEP");
    EXPECT_TRUE(Gen::EcrireDossierGep(gep, base, nullptr, &erreur)) << erreur;
    return gep;
  }

  // The window opened by `ouvrir`; `dans` acts on it while it is shown, then
  // it is cancelled unless it closed. The window is freed after `apres`.
  void Ouvrir(const std::function<void(TFicheBasesGEP1&)>& ouvrir,
              const std::function<void(TFicheBasesGEP1&)>& dans,
              const std::function<void(TFicheBasesGEP1&)>& apres = {}) {
    auto* fiche = new TFicheBasesGEP1();
    SurFenetreModale([&](QWidget* w) {
      auto* f = qobject_cast<TFicheBasesGEP1*>(w);
      ASSERT_EQ(f, fiche);
      dans(*f);
      if (f->isVisible() && f->ModalResult() == 0) f->BtnAnnuler->click();
    });
    ouvrir(*fiche);
    if (apres) apres(*fiche);
    delete fiche;
  }

  static Etat EtatDe(const TFicheBasesGEP1& f) {
    const bool partielle = !f.LabelBasePartielle->isHidden();
    EXPECT_NE(partielle, !f.LabelBaseTrouvee->isHidden());
    const QLabel* l = partielle ? f.LabelBasePartielle : f.LabelBaseTrouvee;
    return {DepuisQString(l->text()), partielle, f.BoutonCharger->isEnabled()};
  }
  static std::uint32_t Entree(const char* nom) { return G::ChercherEntree(nom); }
  static bool Choisi(const char* nom) {
    const TEntreeCatalogueGEP* e = G::EntreeCatalogue(G::ChercherEntree(nom));
    return e && e->Present;
  }

  DossierTemporaire dossier_;
  ReglagesTemporaires reglages_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
};

TEST_F(FenetreGEP, TheStateFollowsTheFilesFoundAndTheDataSetsChosen) {
  const std::string gep = College();
  // A folder without its teachers' file, and one without any file.
  const std::string sansProfesseurs = dossier_.fichier("SansProfesseurs");
  std::filesystem::create_directories(sansProfesseurs);
  for (const auto& nom : Gen::FichiersGep())
    if (nom != "X_IND.DBF") std::filesystem::copy_file(gep + "/" + nom, sansProfesseurs + "/" + nom);
  const std::string vide = dossier_.fichier("Vide");
  std::filesystem::create_directories(vide);

  struct Cas {
    const char* titre;
    int genre;  // -1: the forecast
    std::string dossier;
    std::vector<const char*> decocher;  // data sets the user unchooses
    Etat attendu;
  };
  const std::vector<Cas> cas = {
      {"no GEP file", 3, vide, {}, {"Aucun fichier trouvé dans ce dossier", true, false}},
      {"nothing chosen", 3, gep, {"Etablissement", "Professeurs"},
       {"Aucune donnée sélectionnée", true, false}},
      {"a strong file missing", 3, sansProfesseurs, {}, {"Certains fichiers sont manquants", true, true}},
      {"a data set unchosen whose file is missing", 3, sansProfesseurs, {"Professeurs"},
       {"Seules les données sélectionnées seront récupérées", false, true}},
      {"every data set and file there", 5, gep, {},
       {"Toutes les données seront récupérées", false, true}},
      {"everything a correspondence reads there", 2, gep, {},
       {"Toutes les données seront récupérées", false, true}},
      {"the students left out", -1, gep, {}, {"Seules les données sélectionnées seront récupérées", false, true}},
      {"one data set unchosen", 5, gep, {"Liens groupe/classe"},
       {"Seules les données sélectionnées seront récupérées", false, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    // The window opens on the folder last chosen.
    Registre::EcrireSession(Registre::SessionBaseGEP, c.dossier);
    Ouvrir([&](TFicheBasesGEP1& f) {
             if (c.genre < 0) {
               f.OuvrirPourPrevisionnel();
             } else {
               f.OuvrirPourOperation(c.genre, S::DispositionComplete);
             }
           },
           [&](TFicheBasesGEP1& f) {
             EXPECT_EQ(f.Dossier(), c.dossier);
             EXPECT_EQ(DepuisQString(f.LabelTitre->text()), c.dossier);
             for (const char* nom : c.decocher) {
               ASSERT_NE(Entree(nom), 0u) << nom;
               f.ListFichiersClic("1", Entree(nom));
             }
             EXPECT_EQ(EtatDe(f), c.attendu);
           });
  }
}

TEST_F(FenetreGEP, EachKindHasItsCaptionButtonAndOperation) {
  struct Cas {
    int genre;
    std::uint8_t disposition;
    std::uint8_t operation;      // 0: the window is not shown
    std::uint8_t dispositionPrise;
    const char* bouton;
    const char* titre;
  };
  const Cas cas[] = {
      {0, 4, 1, 4, "Construire", "Construire une base à partir de GEP"},
      {2, 2, 2, 2, "Mettre en correspondance", "Etablir les correspondances avec GEP"},
      {2, 4, 2, 4, "Mettre en correspondance", "Etablir les correspondances avec GEP"},
      {3, 2, 8, 2, "Mettre à jour", "Mettre à jour les données enseignants depuis GEP"},
      {4, 4, 16, 2, "Importer", "Importer les nouveaux élèves de GEP"},
      {5, 4, 32, 2, "Mettre à jour", "Mettre à jour les données élèves de GEP"},
      {2, 3, 0, 0, "", ""},
      {1, 2, 0, 0, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "kind " << c.genre << " layout " << int(c.disposition));
    S::OperationGEP = 0;
    S::DispositionGEP = 0;
    bool montree = false;
    auto* fiche = new TFicheBasesGEP1();
    if (c.operation != 0) {
      SurFenetreModale([&](QWidget* w) {
        auto* f = qobject_cast<TFicheBasesGEP1*>(w);
        ASSERT_NE(f, nullptr);
        montree = true;
        EXPECT_EQ(f->BoutonCharger->Caption(), c.bouton);
        EXPECT_EQ(f->Caption(), c.titre);
        // The button is as wide as its caption needs.
        EXPECT_GE(f->BoutonCharger->width(),
                  f->BoutonCharger->fontMetrics().horizontalAdvance(f->BoutonCharger->text()));
        f->BtnAnnuler->click();
      });
    }
    fiche->OuvrirPourOperation(c.genre, c.disposition);
    delete fiche;
    EXPECT_EQ(montree, c.operation != 0);
    EXPECT_EQ(S::OperationGEP, c.operation);
    EXPECT_EQ(S::DispositionGEP, c.dispositionPrise);
  }
  // The two other entry points.
  Ouvrir([](TFicheBasesGEP1& f) { f.OuvrirPourPrevisionnel(); },
         [](TFicheBasesGEP1& f) {
           EXPECT_EQ(f.Caption(),
                     "Construire une base avec ses structures et services prévisionnels à partir de GEP");
           EXPECT_EQ(f.BoutonCharger->Caption(), "Construire");
           EXPECT_EQ(S::OperationGEP, S::OperationPrevisionnel);
         });
  // The main establishment has its number: no entry window first.
  ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
  ASSERT_FALSE(E::NumeroRNEEtablissement(E::NumeroEtablissementPrincipal()).empty());
  Ouvrir([](TFicheBasesGEP1& f) { f.OuvrirPourDeuxiemeBase(); },
         [](TFicheBasesGEP1& f) {
           EXPECT_EQ(f.Caption(), "Importer une deuxième base à partir de GEP");
           EXPECT_EQ(f.BoutonCharger->Caption(), "Importer");
           EXPECT_EQ(S::OperationGEP, S::OperationDeuxiemeEtablissement);
         });
}

TEST_F(FenetreGEP, TheStudentsAreAskedForAndCarryTheirGuardiansAndGroups) {
  const std::string gep = College();
  Registre::EcrireSession(Registre::SessionBaseGEP, gep);
  const char* const eleves[] = {"Elèves", "Responsables", "Liens Groupes/Elève"};
  const auto choix = [&] {
    std::vector<bool> v;
    for (const char* n : eleves) v.push_back(Choisi(n));
    return v;
  };
  const std::vector<bool> aucun(3, false), tous(3, true);
  Ouvrir([](TFicheBasesGEP1& f) { f.OuvrirPourPrevisionnel(); },
         [&](TFicheBasesGEP1& f) {
           ASSERT_NE(Entree("Elèves"), 0u);
           EXPECT_EQ(choix(), aucun);
           // The guardians alone are refused.
           reponses_.Repondre(mrOk);
           f.ListFichiersClic("1", Entree("Responsables"));
           EXPECT_EQ(choix(), aucun);
           ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
           EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
                     "Vous devez activer les élèves pour activer les responsables.");
           // The students: asked first; "Non" leaves the three unchosen.
           reponses_.Repondre(mrNo);
           f.ListFichiersClic("1", Entree("Elèves"));
           EXPECT_EQ(choix(), aucun);
           ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
           EXPECT_EQ(reponses_.MessagesAffiches()[1].Genre, gmConfirmation);
           reponses_.Repondre(mrYes);
           f.ListFichiersClic("1", Entree("Elèves"));
           EXPECT_EQ(choix(), tous);
           // Unchosen again without a question, the two others with them.
           f.ListFichiersClic("1", Entree("Elèves"));
           EXPECT_EQ(choix(), aucun);
           EXPECT_EQ(reponses_.MessagesAffiches().size(), 3u);
           // Once the students are chosen, the guardians alone may be left out.
           reponses_.Repondre(mrYes);
           f.ListFichiersClic("1", Entree("Elèves"));
           f.ListFichiersClic("1", Entree("Responsables"));
           EXPECT_EQ(choix(), (std::vector<bool>{true, false, true}));
           // A click on a file column folds or unfolds; it chooses nothing.
           const std::uint32_t classes = Entree("Classes");
           const bool choisi = Choisi("Classes");
           f.ListFichiersClic("3", classes);
           EXPECT_EQ(Choisi("Classes"), choisi);
         });
}

TEST_F(FenetreGEP, TheSourceIsNamedGEPWhileTheWindowIsOpenAndPutBackAfterTheUpdates) {
  struct Cas {
    int genre;
    const char* apres;  // the source's name once the window is gone
  };
  const Cas cas[] = {{3, "SCONET"}, {4, "SCONET"}, {5, "SCONET"}, {2, "GEP"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    ASSERT_TRUE(E::ModifierOrigineConstructionEtablissements(E::OrigineSTS));
    S::DefinirNomSourceGEP();
    ASSERT_EQ(S::NomSourceGEP(), "SCONET");
    Ouvrir([&](TFicheBasesGEP1& f) { f.OuvrirPourOperation(c.genre, S::DispositionComplete); },
           [](TFicheBasesGEP1& f) {
             EXPECT_EQ(S::NomSourceGEP(), "GEP");
             const std::string titre = f.Caption();
             EXPECT_EQ(titre.substr(titre.size() - 4), " GEP");
           },
           [](TFicheBasesGEP1&) { EXPECT_EQ(S::NomSourceGEP(), "GEP"); });
    EXPECT_EQ(S::NomSourceGEP(), c.apres);
  }
}

std::set<std::string> Distincts(const std::string& fichier, const char* colonne) {
  std::set<std::string> v;
  DBase::LireDBase(fichier, [&](TFichierDBase& f) {
    std::string t;
    DBase::LireChaineDBase(f, colonne, t);
    v.insert(t);
    return false;
  });
  return v;
}

TEST_F(FenetreGEP, AnOperationRunFromTheButtonReadsTheFolderIntoTheStagingTables) {
  const std::string gep = College();
  const std::size_t professeurs = Distincts(gep + "/X_IND.DBF", "NUMIND").size();
  const std::size_t matieres = Distincts(gep + "/X_TMT.DBF", "MATIMN").size();
  ASSERT_GT(professeurs, 0u);
  Registre::EcrireSession(Registre::SessionBaseGEP, gep);
  // The files' dates differ by a day: the correspondence asks, and goes on.
  reponses_.ReponseParDefaut(mrYes);
  struct Cas {
    const char* titre;
    int genre;
    bool sansMEF;     // the user unchooses the formations
    bool messageMEF;  // the warning that their conformity cannot be checked
  };
  const Cas cas[] = {
      {"teachers' update", 3, false, false},
      {"correspondence", 2, false, false},
      {"correspondence without the formations", 2, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    G::DefinirEtablissementImport(0);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    int resultat = -1;
    Ouvrir([&](TFicheBasesGEP1& f) { f.OuvrirPourOperation(c.genre, S::DispositionComplete); },
           [&](TFicheBasesGEP1& f) {
             if (c.sansMEF) f.ListFichiersClic("1", Entree("MEF"));
             ASSERT_TRUE(f.BoutonCharger->isEnabled());
             f.BoutonCharger->click();
           },
           [&](TFicheBasesGEP1& f) { resultat = f.ModalResult(); });
    EXPECT_EQ(resultat, mrOk);
    EXPECT_EQ(WinProfesseurGEP::Unite().Nombre(), professeurs);
    if (c.genre == 2) {
      EXPECT_EQ(WinMatiereGEP::Unite().Nombre(), matieres);
    }
    // The folder is remembered, for the establishment too.
    EXPECT_EQ(Registre::LireSession(Registre::SessionBaseGEP), gep);
    std::string memorise;
    EXPECT_TRUE(G::DossierGEPMemorise(E::NumeroEtablissementPrincipal(), memorise));
    EXPECT_EQ(memorise, gep);
    bool messageMEF = false;
    const auto messages = reponses_.MessagesAffiches();
    for (std::size_t k = avant; k < messages.size(); ++k)
      if (messages[k].Texte.rfind("Attention : les MEF", 0) == 0) messageMEF = true;
    EXPECT_EQ(messageMEF, c.messageMEF);
  }
}

TEST_F(FenetreGEP, AnEstablishmentThatCannotBeDeterminedKeepsTheWindowOpen) {
  // A folder with the teachers' file only: no establishment's file, and a
  // base of two establishments whose caller names none.
  const std::string gep = College();
  const std::string seul = dossier_.fichier("SeulementProfesseurs");
  std::filesystem::create_directories(seul);
  std::filesystem::copy_file(gep + "/X_IND.DBF", seul + "/X_IND.DBF");
  ASSERT_NE(EtablissementDeTest(2), 0u);
  ASSERT_GE(E::NombreDEtablissements(), 2u);
  Registre::EcrireSession(Registre::SessionBaseGEP, seul);
  bool ouverte = false;
  Ouvrir([](TFicheBasesGEP1& f) { f.OuvrirPourOperation(3, S::DispositionComplete); },
         [&](TFicheBasesGEP1& f) {
           f.ListFichiersClic("1", Entree("Etablissement"));
           ASSERT_TRUE(f.BoutonCharger->isEnabled());
           f.BoutonCharger->click();
           QApplication::processEvents();
           QApplication::processEvents();
           ouverte = f.isVisible();
           EXPECT_EQ(WinProfesseurGEP::Unite().Nombre(), 0u);
         });
  EXPECT_TRUE(ouverte);
}

TEST_F(FenetreGEP, TheStudentsImportLetsTheBaseManageStudentsAsTheirDataSetIsChosen) {
  const std::string gep = College();
  Registre::EcrireSession(Registre::SessionBaseGEP, gep);
  reponses_.ReponseParDefaut(mrYes);
  struct Cas {
    const char* titre;
    bool sansEleves;  // the user unchooses the students
    bool lus;         // students are staged
    std::uint8_t geres;
  };
  const Cas cas[] = {
      // The students' import switches the students' management on before
      // it reads what was staged, whatever the data sets chosen.
      {"students left out", true, false, 1},
      {"students chosen", false, true, 1},
  };
  // The folder's renamed class has no class of the base: the students'
  // import offers the class correspondence, answered here.
  int correspondances = 0;
  const auto correspondance = ZemDeGEP::Services.OuvrirCorrespondanceClasse;
  ZemDeGEP::Services.OuvrirCorrespondanceClasse = [&] { return ++correspondances, 1; };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    correspondances = 0;
    WinPreference::InfosBaseCourante().GererEleves = 0;
    FicBaseGEP1::ElevesRefuses = false;
    Ouvrir([](TFicheBasesGEP1& f) { f.OuvrirPourOperation(4, S::DispositionComplete); },
           [&](TFicheBasesGEP1& f) {
             ASSERT_TRUE(Choisi("Elèves"));
             if (c.sansEleves) f.ListFichiersClic("1", Entree("Elèves"));
             EXPECT_EQ(Choisi("Responsables"), !c.sansEleves);
             f.BoutonCharger->click();
           });
    EXPECT_EQ(WinEleveGEP::Unite().Nombre() != 0, c.lus);
    EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, c.geres);
    EXPECT_EQ(correspondances, 1);
  }
  ZemDeGEP::Services.OuvrirCorrespondanceClasse = correspondance;
  // Cancelled, the window refuses the students.
  Ouvrir([](TFicheBasesGEP1& f) { f.OuvrirPourOperation(4, S::DispositionComplete); },
         [](TFicheBasesGEP1& f) { f.BtnAnnuler->click(); });
  EXPECT_TRUE(FicBaseGEP1::ElevesRefuses);
}

TEST_F(FenetreGEP, TheColumnsFollowWhetherTheComplementaryFilesAreShown) {
  struct Cas {
    bool complementaires;
    std::vector<int> largeurs;  // columns "1" to "4", 0 when absent
  };
  const Cas cas[] = {{true, {25, 130, 240, 220}}, {false, {40, 180, 400, 0}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.complementaires);
    FicBaseGEP1::AvecFichiersComplementaires = c.complementaires;
    TFicheBasesGEP1 f;
    std::vector<int> largeurs;
    for (const char* nom : {"1", "2", "3", "4"})
      largeurs.push_back(f.ListFichiers->NumeroColonne(nom) > 0 ? f.ListFichiers->LargeurColonneParNom(nom) : 0);
    EXPECT_EQ(largeurs, c.largeurs);
  }
  FicBaseGEP1::AvecFichiersComplementaires = true;
}

// Shown, the window is as tall as its list of data sets needs between its
// title and its buttons (never below its smallest size), the list showing
// every row without scrolling; so it stays when another folder is chosen
// in the tree and when a row is unfolded into its files and folded again.
// Runs under the offscreen platform and under a real X display alike
// (QT_QPA_PLATFORM=xcb).
TEST_F(FenetreGEP, TheWindowIsAsTallAsItsListOfDataSets) {
  const std::string college = College(), vide = dossier_.fichier("Vide");
  std::filesystem::create_directories(vide);
  Registre::EcrireSession(Registre::SessionBaseGEP, vide);
  bool agrandie = false, deplie = false;
  const auto ajustee = [&agrandie](TFicheBasesGEP1& f) {
    // What the window's own events left pending (a real display answers
    // its resizing later).
    QApplication::processEvents();
    const int voulue = f.ListFichiers->HauteurNecessaire() + f.PanelHaut->height() + f.PanelBas->height();
    const int cadre = f.height() - f.Client()->height();
    EXPECT_EQ(f.Client()->height(), std::max(voulue, f.minimumHeight() - cadre));
    EXPECT_GE(f.ListFichiers->height(), f.ListFichiers->HauteurNecessaire());
    const QRect ecran = f.screen()->availableGeometry();
    EXPECT_GE(f.frameGeometry().top(), ecran.top());
    EXPECT_LE(f.frameGeometry().bottom(), ecran.bottom());
    agrandie = agrandie || voulue > f.minimumHeight() - cadre;
  };
  for (const int genre : {3, 2, 5, -1}) {
    SCOPED_TRACE(genre);
    Ouvrir(
        [&](TFicheBasesGEP1& f) {
          if (genre < 0) {
            f.OuvrirPourPrevisionnel();
          } else {
            f.OuvrirPourOperation(genre, S::DispositionComplete);
          }
        },
        [&](TFicheBasesGEP1& f) {
          ajustee(f);
          f.ChoisirDossier(college);
          ASSERT_EQ(f.Dossier(), college);
          ajustee(f);
          // The first data set of several principal files lists them on
          // several lines when unfolded.
          std::uint32_t services = 0;
          for (std::uint32_t n = 1; n <= G::NombreEnsembles() && services == 0; ++n) {
            std::vector<std::uint32_t> fortes, faibles;
            G::ListerDependancesEntree(n, fortes, faibles);
            if (fortes.size() > 1) services = n;
          }
          if (services == 0) return;
          deplie = true;
          const int avant = f.Client()->height();
          for (const bool deploye : {true, false}) {
            SCOPED_TRACE(deploye ? "deploye" : "replie");
            f.ListFichiersClic("3", services);
            ASSERT_EQ(G::EntreeCatalogue(services)->Deploye, deploye);
            ajustee(f);
          }
          EXPECT_EQ(f.Client()->height(), avant);
        });
  }
  EXPECT_TRUE(agrandie) << "no kind lists enough data sets to grow the window";
  EXPECT_TRUE(deplie) << "no data set of several files was unfolded";
}

TEST_F(FenetreGEP, ASecondBaseIntoAMainEstablishmentWithoutNumberAsksForItFirst) {
  ASSERT_TRUE(E::NumeroRNEEtablissement(E::NumeroEtablissementPrincipal()).empty());
  std::vector<std::string> fenetres;
  SurFenetreModale([&](QWidget* w) {
    auto* saisie = qobject_cast<TFicheSaisieEtablissement*>(w);
    ASSERT_NE(saisie, nullptr);
    fenetres.push_back(saisie->Caption());
    saisie->BtnAnnuler->click();
  });
  TFicheBasesGEP1 f;
  f.OuvrirPourDeuxiemeBase();
  // Not validated: the import window is not shown.
  EXPECT_EQ(fenetres, std::vector<std::string>{"Deuxième établissement"});
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ModalResult(), 0);
  // The same window enters the second establishment of a folder that names
  // none; cancelled, nothing is entered.
  fenetres.clear();
  SurFenetreModale([&](QWidget* w) {
    auto* saisie = qobject_cast<TFicheSaisieEtablissement*>(w);
    ASSERT_NE(saisie, nullptr);
    fenetres.push_back(saisie->Caption());
    saisie->BtnAnnuler->click();
  });
  ASSERT_TRUE(static_cast<bool>(G::Services.SaisirDeuxiemeEtablissement));
  G::TEtablissementSaisi saisi;
  EXPECT_FALSE(G::Services.SaisirDeuxiemeEtablissement(saisi));
  EXPECT_EQ(fenetres, std::vector<std::string>{"Deuxième établissement"});
}

}  // namespace
}  // namespace zem::tests
