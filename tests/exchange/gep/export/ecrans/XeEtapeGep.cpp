// The GEP export wizard driven headless on a base built from the generated
// collège's GEP folder: the steps shown in order, a check that finds
// something staying on its panel with its extraction, which extracts what
// it found, a passing base going on to the folder and the files written
// there, read back with the dBase reader.

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/export/ecrans/FicEtGep.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "exchange/BaseCollegeGEP.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "ui/menu/WinCommandesMenus.h"
#include "store/Xi.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "app/noyau/WinAffichage.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Etape.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace G = GEPdeDBF;
namespace Gen = generateur;
namespace RC = WinRelationCoursRessource;
namespace fs = std::filesystem;

// What the wizard shows once a button was pressed.
struct Vue {
  int etape;
  std::string panneau;
  int niveau;
  int action;
  std::string suivant;
  friend bool operator==(const Vue&, const Vue&) = default;
};
std::ostream& operator<<(std::ostream& o, const Vue& v) {
  return o << "step " << v.etape << " " << v.panneau << " level " << v.niveau << " action " << v.action << " \""
           << v.suivant << "\"";
}

Vue VueDe(const TEtapeGep& f) {
  const QWidget* p = f.PanneauAffiche();
  return {f.EtapeCourante(), p ? DepuisQString(p->objectName()) : std::string(), f.Etape1->Niveau(),
          f.ActionSuivant(), f.BtnSuivant->isHidden() ? std::string() : f.BtnSuivant->Caption()};
}

class AssistantGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    maison_ = dossier_.fichier("maison");
    fs::create_directories(maison_);
    if (const char* h = std::getenv("HOME")) homeAvant_ = h;
    setenv("HOME", maison_.c_str(), 1);
    Gen::NouvelleBase(0);
    G::DefinirEtablissementImport(0);
    // The generated collège, its GEP folder, and a base built from it.
    Gen::TBaseGeneree base;
    std::string erreur;
    ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
    ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
    ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
    const std::string gep = dossier_.fichier("College-GEP");
    ASSERT_TRUE(Gen::EcrireDossierGep(gep, base, nullptr, &erreur)) << erreur;
    Gen::NouvelleBase(0);
    WinPreference::InfosBaseCourante().PlacesParHeure = 1;
    GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
    std::uint32_t etablissement = 0;
    ASSERT_TRUE(G::ConstruireCatalogueGEP(gep, true));
    ASSERT_TRUE(G::EtablissementDeLImport(gep, etablissement, 0));
    ASSERT_TRUE(G::LireFichiersGEP());
    ZemDeGEP::ConstruireBaseDepuisGEP();
    G::LibererCatalogueGEP();
    GEPStruc::OperationGEP = 0;
    reponses_.ReponseParDefaut(mrOk);
    // The export kind the menu's command sets.
    GEPStruc::DispositionGEP = 3;
  }
  void TearDown() override {
    if (!homeAvant_.empty()) setenv("HOME", homeAvant_.c_str(), 1);
    GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
    G::DefinirEtablissementImport(0);
    Gen::LibererBase(0);
    NetBase::BaseCourante = 0;
  }

  // The weeks of the base made GEP's, as the GEP services display does.
  static void SemainesDeGEP() {
    if (auto c = WinConstanteGEP::Unite().Vue().Curseur(0); c.Suivant())
      WinPreference::InfosBaseCourante().DenominateurAlternance = c->NombreSemaines;
  }
  // A teaching course with one teacher (its number), the first one.
  static std::uint32_t CoursDUnProfesseur() {
    for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();)
      if (c->StatutCours == WinCours::Enseignement && c->Parente != WinCours::CoursFils &&
          RC::RelationsDuCours(c.Numero(), RC::Professeur).size() == 1)
        return c.Numero();
    return 0;
  }
  // The courses of the folder's services without teacher given the teacher
  // of a course of one teacher, so that GEP can take every course.
  static void DonnerUnProfesseurAuxCoursSansProfesseur() {
    const std::uint32_t modele = CoursDUnProfesseur();
    ASSERT_NE(modele, 0u);
    const std::uint32_t prof = RC::RessourceRelation(RC::RelationsDuCours(modele, RC::Professeur).front());
    std::vector<std::uint32_t> sans;
    for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();)
      if (c->StatutCours == WinCours::Enseignement && c->Parente != WinCours::CoursFils &&
          RC::RelationsDuCours(c.Numero(), RC::Professeur).empty())
        sans.push_back(c.Numero());
    for (const std::uint32_t c : sans) ASSERT_TRUE(RC::CreerRelation(c, prof, RC::Professeur, WinDomaine::AnneeComplete));
  }
  static bool Extrait(std::uint32_t cours) {
    TCours k{};
    return WinCours::Unite().CopierArticle(cours, &k) && k.EstExtrait;
  }

  // Suivant pressed until the wizard stops on a panel whose Suivant does
  // not just go on (or `etapes` presses); the views seen.
  static std::vector<Vue> Avancer(TEtapeGep& f, int pressions) {
    std::vector<Vue> vues;
    for (int i = 0; i < pressions; ++i) {
      f.BtnSuivant->click();
      vues.push_back(VueDe(f));
      if (f.ActionSuivant() != 0) break;
    }
    return vues;
  }

  DossierTemporaire dossier_;
  ReglagesTemporaires reglages_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  std::string maison_, homeAvant_;
};

// Pressed until the wizard stops on a decision (an action other than going
// on) or reaches the step asked; the last view.
Vue AllerJusquA(TEtapeGep& f, int etapeMax = 13) {
  for (int i = 0; i < 20 && f.ActionSuivant() == 0 && f.EtapeCourante() < etapeMax; ++i) f.BtnSuivant->click();
  return VueDe(f);
}

// The base made as the user makes it between runs, each case on the base
// the cases before left; each run stops where the case's fault is, with the
// extraction of what it found.
// The course list of the main window, counting the times it is told to
// take a change in.
class ListeDesCours : public IAffichageListe {
 public:
  int Actualisations = 0;
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                         std::uint32_t&) override {
    return false;
  }
  void Actualiser(std::uint8_t) override { ++Actualisations; }
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches, std::int32_t& selectionnes) override {
    total = affiches = selectionnes = 0;
  }
  std::int32_t RemplirAvecTout(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}
};

TEST_F(AssistantGEP, EachCheckStopsOnWhatGEPCannotTakeAndExtractsIt) {
  const std::string s = GEPStruc::NomSourceGEP();
  std::uint32_t deuxProfs = 0, sansAlternance = 0, ancien = 0, inconnu = 0, alternance = 0;
  std::vector<std::uint32_t> nonConformes;
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    Vue vue;
    std::function<void(TEtapeGep&)> verifier;
  };
  const Cas cas[] = {
      {"the weeks of the folder against the base's",
       [] {},
       {1, "_1A", 1, 8, "Modifier le nombre de semaines"},
       [&](TEtapeGep& f) {
         EXPECT_EQ(f.Fermer->Caption(), "Interrompre l'export vers " + s);
         // The GEP services display is where the weeks are set: the wizard
         // closes for it.
         f.BtnSuivant->click();
         EXPECT_EQ(f.ModalResult(), mrOk);
       }},
      {"the folder's services without teacher", [] { SemainesDeGEP(); },
       {2, "_2B", 2, 1, "Extraire les cours non transférables"},
       [&](TEtapeGep& f) {
         const std::vector<std::uint32_t> liste = f.CoursACorriger();
         ASSERT_FALSE(liste.empty());
         for (const std::uint32_t c : liste) EXPECT_TRUE(RC::RelationsDuCours(c, RC::Professeur).empty());
         // The course list takes the extraction in, also when it is the
         // display already shown, whose own refresh leaves its rows as they
         // were.
         auto listeCours = std::make_shared<ListeDesCours>();
         TypeInfosListe& infos = WinAffichage::InfosListe(7);
         const std::shared_ptr<IAffichageListe> avant = infos.Liste;
         infos.Liste = listeCours;
         f.BtnSuivant->click();
         infos.Liste = avant;
         EXPECT_EQ(f.ModalResult(), mrOk);
         EXPECT_EQ(listeCours->Actualisations, 1);
         for (const std::uint32_t c : liste) EXPECT_TRUE(Extrait(c)) << c;
         EXPECT_FALSE(Extrait(CoursDUnProfesseur()));
       }},
      {"a course given a second teacher",
       [&] {
         DonnerUnProfesseurAuxCoursSansProfesseur();
         deuxProfs = CoursDUnProfesseur();
         const std::uint32_t prof = RC::RessourceRelation(RC::RelationsDuCours(deuxProfs, RC::Professeur).front());
         for (auto p = WinProfesseur::Unite().Vue().Curseur(0); p.Suivant();)
           if (p.Numero() > 2 && p.Numero() != prof) {
             ASSERT_TRUE(RC::CreerRelation(deuxProfs, p.Numero(), RC::Professeur, WinDomaine::AnneeComplete));
             break;
           }
       },
       {2, "_2B", 2, 1, "Extraire les cours non transférables"},
       [&](TEtapeGep& f) {
         EXPECT_EQ(f.CoursACorriger(), std::vector<std::uint32_t>{deuxProfs});
         EXPECT_EQ(DepuisQString(f.CoursNonTransferables->text()),
                   "Votre base comporte 1 cours non transférables dans " + s);
         f.BtnSuivant->click();
         EXPECT_TRUE(Extrait(deuxProfs));
       }},
      {"a course without alternation",
       [&] {
         const std::vector<std::uint32_t> profs = RC::RelationsDuCours(deuxProfs, RC::Professeur);
         ASSERT_TRUE(RC::Unite().AllerA(profs.back()));
         ASSERT_TRUE(RC::Unite().SupprimerCourant(true));
         sansAlternance = deuxProfs;
         ASSERT_TRUE(WinCours::Unite().AllerA(sansAlternance));
         alternance = WinCours::Unite().Tampon()->Alternance;
         WinCours::Unite().Tampon()->Alternance = WinAlternance::NumeroAlternanceParDefaut();
         WinCours::Unite().Tampon()->IdentifiantCours = 900000;
         ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
       },
       {4, "_2D", 2, 7, "Extraire les cours sans alternance"},
       [&](TEtapeGep& f) {
         EXPECT_EQ(f.CoursACorriger(), std::vector<std::uint32_t>{sansAlternance});
         f.BtnSuivant->click();
         EXPECT_TRUE(Extrait(sansAlternance));
       }},
      {"a teacher GEP does not know",
       [&] {
         ASSERT_TRUE(WinCours::Unite().AllerA(sansAlternance));
         WinCours::Unite().Tampon()->Alternance = alternance;
         ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
         // The course's teacher replaced by one of a name GEP has not.
         const std::vector<std::uint32_t> profs = RC::RelationsDuCours(sansAlternance, RC::Professeur);
         ASSERT_EQ(profs.size(), 1u);
         ancien = RC::RessourceRelation(profs.front());
         ASSERT_TRUE(RC::Unite().AllerA(profs.front()));
         ASSERT_TRUE(RC::Unite().SupprimerCourant(true));
         ASSERT_TRUE(WinProfesseur::CreerProfesseur("ZZINCONNU", "Aline"));
         inconnu = WinProfesseur::Unite().NumeroCourant();
         ASSERT_TRUE(RC::CreerRelation(sansAlternance, inconnu, RC::Professeur, WinDomaine::AnneeComplete));
       },
       {7, "_4B", 4, 2, "Extraire toutes les données non conformes"},
       [&](TEtapeGep& f) {
         EXPECT_EQ(DepuisQString(f.EditProNonConf1->text()), "1");
         EXPECT_EQ(DepuisQString(f.EditMatNonConf1->text()), "0");
         EXPECT_EQ(DepuisQString(f.EditClaNonConf1->text()), "0");
         EXPECT_EQ(DBFDeVIZ::Collecteur().Professeurs, std::vector<std::uint32_t>{inconnu});
         f.BtnSuivant->click();
         EXPECT_TRUE(WinProfesseur::Unite().Vue()[inconnu].EstExtrait);
         EXPECT_FALSE(WinProfesseur::Unite().Vue()[ancien].EstExtrait);
       }},
      {"courses whose subject is not in the MEF of their classes",
       [&] {
         const std::vector<std::uint32_t> profs = RC::RelationsDuCours(sansAlternance, RC::Professeur);
         ASSERT_TRUE(RC::Unite().AllerA(profs.front()));
         ASSERT_TRUE(RC::Unite().SupprimerCourant(true));
         ASSERT_TRUE(RC::CreerRelation(sansAlternance, ancien, RC::Professeur, WinDomaine::AnneeComplete));
         ASSERT_TRUE(WinProfesseur::Unite().Supprimer(inconnu, true));
       },
       {9, "_5A", 5, 1, "Extraire les cours non conformes"},
       [&](TEtapeGep& f) {
         nonConformes = f.CoursACorriger();
         EXPECT_FALSE(f.MefPanel->isHidden());
         f.BtnSuivant->click();
         for (const std::uint32_t c : nonConformes) EXPECT_TRUE(Extrait(c)) << c;
       }},
      {"nothing left: on to where GEP is",
       [&] {
         for (const std::uint32_t c : nonConformes) ASSERT_TRUE(WinCours::Unite().Supprimer(c, true));
       },
       {13, "_7A", 7, 4, "Suivant"}, [](TEtapeGep&) {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.preparer();
    if (HasFatalFailure()) return;
    TEtapeGep f;
    f.DefinirMode(3);
    EXPECT_EQ(VueDe(f), (Vue{0, "_0A", 0, 0, "Suivant"}));
    EXPECT_EQ(AllerJusquA(f), c.vue);
    c.verifier(f);
  }
}

// The date of the GEP files is shown unless they were read today.
TEST_F(AssistantGEP, TheDateOfTheFilesIsShownUnlessTheyWereReadToday) {
  SemainesDeGEP();
  DonnerUnProfesseurAuxCoursSansProfesseur();
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementCourant();
  struct Cas {
    const char* nom;
    TDateTime date;
    int etape;
    std::string panneau;
  };
  const Cas cas[] = {
      {"read on another day", EncodeDate(2026, 6, 3), 6, "_3A"},
      {"read today", Date(), 9, "_5A"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinEtablissement::Unite().AllerA(etablissement));
    ASSERT_TRUE(WinEtablissement::ModifierDateFichiersGEPEtablissementCourant(c.date));
    TEtapeGep f;
    f.BtnSuivant->click();
    EXPECT_EQ(f.EtapeCourante(), c.etape);
    ASSERT_NE(f.PanneauAffiche(), nullptr);
    EXPECT_EQ(DepuisQString(f.PanneauAffiche()->objectName()), c.panneau);
    if (c.etape == 6) {
      EXPECT_EQ(DepuisQString(f.DatedeGep->text()), "03 juin 2026");
    }
  }
}

// The wizard's first correspondence run makes each share of a distributed
// course a child of its own, which its later steps and its export read;
// the wizard's close takes that distribution back: the courses are as
// they were, compaction resumed.
TEST_F(AssistantGEP, TheDistributionOfItsRunsLastsUntilTheWizardCloses) {
  SemainesDeGEP();
  TCoursDistribueDuCollege d;
  std::string erreur;
  ASSERT_TRUE(PreparerCoursDistribueDuCollege(d, erreur)) << erreur;
  const TEtatCoursDuCollege avant = EtatDesCoursDuCollege();
  {
    TEtapeGep f;
    f.DefinirMode(3);
    AllerJusquA(f, 4);
    ASSERT_GE(f.EtapeCourante(), 2);
    EXPECT_EQ(WinRelationCours::CoursFils(d.Cours).size(), 2u);
    f.Fermer->click();
  }
  EXPECT_TRUE(WinRelationCours::CoursFils(d.Cours).empty());
  EXPECT_EQ(EtatDesCoursDuCollege().Cours, avant.Cours);
  EXPECT_EQ(EtatDesCoursDuCollege().Precisions, avant.Precisions);
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, 0);
}

// A base that passes every check: the names GEP cannot hold shown, the
// folder chosen, the files written there and read back.
TEST_F(AssistantGEP, APassingBaseEndsWithTheFilesInTheFolderChosen) {
  SemainesDeGEP();
  DonnerUnProfesseurAuxCoursSansProfesseur();
  {
    TEtapeGep f;
    f.DefinirMode(3);
    AllerJusquA(f);
    if (f.EtapeCourante() == 9) {
      for (const std::uint32_t c : std::vector<std::uint32_t>(f.CoursACorriger())) {
        ASSERT_TRUE(WinCours::Unite().Supprimer(c, true));
      }
    }
  }
  // Closed, the wizard has resumed the course compaction its correspondence
  // run set aside.
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, 0);
  // One course placed at Monday's first place: its places are sent; it has
  // a room whose name GEP cannot hold whole.
  const std::uint32_t place = CoursDUnProfesseur();
  ASSERT_TRUE(WinCours::Unite().AllerA(place));
  WinCours::Unite().Tampon()->Etat = WinCours::Pose;
  WinCours::Unite().Tampon()->Place = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  ASSERT_TRUE(WinSalle::CreerSalle("Laboratoire"));
  ASSERT_TRUE(RC::CreerRelation(place, WinSalle::Unite().NumeroCourant(), RC::Salle, WinDomaine::AnneeComplete));
  // A group of the course whose name GEP cannot hold, given the name GEP
  // gets when the user asks for it.
  ASSERT_TRUE(WinGroupe::CreerGroupe("Soutien 4ème"));
  const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(RC::CreerRelation(place, groupe, RC::Groupe, WinDomaine::AnneeComplete));
  ASSERT_FALSE(DBFDeVIZ::RenommerRessourcesGEP);
  const std::string sortie = dossier_.fichier("Sortie");
  fs::create_directories(sortie);
  TEtapeGep f;
  f.DefinirMode(3);
  std::vector<Vue> vues;
  // The pairs each grid shows, and whether it offers to rename.
  std::vector<std::tuple<std::string, std::string, bool>> grilles;
  for (int i = 0; i < 20 && f.EtapeCourante() != 13; ++i) {
    f.BtnSuivant->click();
    vues.push_back(VueDe(f));
    if (vues.back().panneau != "_6B") continue;
    f.Button5->click();
    vues.push_back(VueDe(f));
    ASSERT_EQ(f.GridModifie->rowCount(), 1);
    grilles.emplace_back(DepuisQString(f.GridModifie->item(0, 0)->text()),
                         DepuisQString(f.GridModifie->item(0, 1)->text()), !f.BoutonModifieOui->isHidden());
    // The groups are to take the names GEP gets.
    if (!f.BoutonModifieOui->isHidden()) f.BoutonModifieOui->setChecked(true);
  }
  EXPECT_EQ(grilles, (std::vector<std::tuple<std::string, std::string, bool>>{
                         {"Soutien 4ème", "SOUTIEN ", true}, {"Laboratoire", "LABOR", false}}));
  std::vector<std::string> panneaux;
  for (const Vue& v : vues) panneaux.push_back(v.panneau);
  ASSERT_GE(panneaux.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(panneaux.end() - 5, panneaux.end()),
            (std::vector<std::string>{"_6B", "_6C", "_6B", "_6C", "_7A"}));
  ASSERT_EQ(f.EtapeCourante(), 13) << (vues.empty() ? Vue{} : vues.back());
  // The steps go forward, through the levels of the index in order.
  for (std::size_t i = 1; i < vues.size(); ++i) EXPECT_GE(vues[i].niveau, vues[i - 1].niveau) << vues[i];
  f.RadioGepReseau->setChecked(true);
  f.BtnSuivant->click();
  EXPECT_EQ(VueDe(f), (Vue{15, "_8B", 8, 5, "Ecrire les fichiers DBF"}));
  EXPECT_FALSE(f.BtnRetour->isHidden());
  f.OuvrirDossier(2, sortie);
  EXPECT_EQ(DepuisQString(f.Label164->text()), sortie);
  f.BtnSuivant->click();
  EXPECT_EQ(VueDe(f), (Vue{17, "_9A", 9, 5, ""}));
  EXPECT_TRUE(f.FichiersEcrits());
  EXPECT_EQ(DepuisQString(f.ChemRep->text()), sortie);
  EXPECT_EQ(f.Fermer->Caption(), "Terminer");
  EXPECT_TRUE(f.BtnRetour->isHidden());
  // The group took the name written, and the option is back as it was.
  std::string nomGroupe = WinGroupe::Unite().Vue()[groupe].Nom.str();
  while (!nomGroupe.empty() && nomGroupe.back() == ' ') nomGroupe.pop_back();
  EXPECT_EQ(nomGroupe, "SOUTIEN");
  EXPECT_FALSE(DBFDeVIZ::RenommerRessourcesGEP);
  const std::uint8_t niveau = WinPreference::InfosBaseCourante().FormatGEP;
  std::vector<std::pair<std::string, std::vector<DBFDeVIZ::TColonneGEP>>> attendus = {
      {"Y_GRO.DBF", DBFDeVIZ::ColonnesGRO(3, niveau)}, {"Y_GPD.DBF", DBFDeVIZ::ColonnesGPD(3, niveau)},
      {"Y_SAL.DBF", DBFDeVIZ::ColonnesSAL()},          {"Y_ALT.DBF", DBFDeVIZ::ColonnesALT(niveau)},
      {"Y_MEN.DBF", DBFDeVIZ::ColonnesMEN(niveau)},    {"Y_COU.DBF", DBFDeVIZ::ColonnesCOU(niveau)}};
  if (niveau == 7) {
    attendus.emplace_back("Y_PPD.DBF", DBFDeVIZ::ColonnesPPD());
    attendus.emplace_back("Y_VSD.DBF", DBFDeVIZ::ColonnesVSD());
  }
  std::set<std::string> fichiers;
  for (const auto& e : fs::directory_iterator(sortie)) fichiers.insert(e.path().filename().string());
  std::set<std::string> noms;
  for (const auto& [nom, colonnes] : attendus) noms.insert(nom);
  EXPECT_EQ(fichiers, noms);
  for (const auto& [nom, colonnes] : attendus) {
    SCOPED_TRACE(nom);
    TFichierDBase d;
    ASSERT_TRUE(DBase::OuvrirDBase((fs::path(sortie) / nom).string(), d));
    ASSERT_EQ(d.Champs.size(), colonnes.size());
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      EXPECT_EQ(d.Champs[i].Nom(), colonnes[i].Nom);
      EXPECT_EQ(d.Champs[i].Type(), colonnes[i].Type);
      EXPECT_EQ(d.Champs[i].Longueur(), colonnes[i].Longueur);
      EXPECT_EQ(d.Champs[i].Decimales(), colonnes[i].Decimales);
    }
    if (nom == "Y_COU.DBF" || nom == "Y_MEN.DBF") {
      EXPECT_GT(d.EnTete.NombreEnregistrements, 0u);
    }
    DBase::FermerDBase(d);
  }
}

// Where GEP is: each choice opens its tree on the remembered folder, else
// on the establishment folder found under "GEP" in the home folder and its
// subfolder of the school year; Retour goes back to the choice.
TEST_F(AssistantGEP, EachChoiceOpensItsFolder) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, annee, mois, jour);
  std::string yy = std::to_string(annee % 100);
  if (yy.size() < 2) yy.insert(0, "0");
  const std::string etablissement = maison_ + "/GEP/0750001A";
  fs::create_directories(maison_ + "/GEP/12345678");
  fs::create_directories(etablissement + "/AS" + yy);
  fs::create_directories(maison_ + "/GEP/0750002B");
  struct Cas {
    const char* nom;
    QRadioButton* TEtapeGep::*choix;
    int etape, action;
    QLabel* TEtapeGep::*etiquette;
    std::string dossier;
  };
  const Cas cas[] = {
      {"this machine", &TEtapeGep::RadioGepMachine, 14, 5, &TEtapeGep::TDirLabel, etablissement + "/AS" + yy},
      {"another disk", &TEtapeGep::RadioGepAutredisque, 14, 5, &TEtapeGep::TDirLabel, etablissement + "/AS" + yy},
      {"the network", &TEtapeGep::RadioGepReseau, 15, 5, &TEtapeGep::Label164, etablissement + "/AS" + yy},
      {"a removable medium", &TEtapeGep::RadioGepPasAccessible, 16, 6, &TEtapeGep::Label143, maison_},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TEtapeGep f;
    f.AffichePanel(13);
    (f.*c.choix)->setChecked(true);
    f.BtnSuivant->click();
    EXPECT_EQ(f.EtapeCourante(), c.etape);
    EXPECT_EQ(f.ActionSuivant(), c.action);
    EXPECT_EQ(DepuisQString((f.*c.etiquette)->text()), c.dossier);
    EXPECT_EQ(f.DossierChoisi(), c.dossier);
    f.BtnRetour->click();
    EXPECT_EQ(VueDe(f), (Vue{13, "_7A", 7, 4, "Suivant"}));
    EXPECT_TRUE(f.BtnRetour->isHidden());
  }
  // The folder remembered for the establishment comes first.
  const std::string memorise = dossier_.fichier("Memorise");
  fs::create_directories(memorise);
  G::MemoriserDossierGEP(WinEtablissement::NumeroEtablissementCourant(), memorise);
  for (const int choix : {1, 3, 4}) EXPECT_EQ(TEtapeGep::DossierDeDepart(choix), memorise) << choix;
}

// A removable medium's folder must be there and take the files; a failed
// write says so on the last step.
TEST_F(AssistantGEP, AFolderThatCannotTakeTheFilesIsToldAndAFailedWriteSaysSo) {
  SemainesDeGEP();
  DonnerUnProfesseurAuxCoursSansProfesseur();
  TEtapeGep f;
  f.AffichePanel(13);
  f.RadioGepPasAccessible->setChecked(true);
  f.BtnSuivant->click();
  ASSERT_EQ(f.EtapeCourante(), 16);
  f.DirectoryListBoxChange(3, dossier_.fichier("Absent"));
  const std::size_t avant = reponses_.MessagesAffiches().size();
  f.BtnSuivant->click();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Le dossier choisi n'existe pas ou ne peut pas être écrit.");
  EXPECT_EQ(f.EtapeCourante(), 16);
  EXPECT_FALSE(fs::exists(dossier_.fichier("Absent")));
  // A folder where a file cannot be written: the last step says the export
  // failed, and nothing is left there.
  const std::string sortie = dossier_.fichier("Sortie");
  fs::create_directories(fs::path(sortie) / "Y_SAL.NEW" / "plein");
  f.DirectoryListBoxChange(3, sortie);
  f.BtnSuivant->click();
  EXPECT_EQ(f.EtapeCourante(), 17);
  EXPECT_FALSE(f.FichiersEcrits());
  const QLabel* titre = f.Panneau("_9A")->findChild<QLabel*>(QStringLiteral("Label9A01"));
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(DepuisQString(titre->text()).rfind("L'export a échoué", 0), 0u);
  EXPECT_FALSE(fs::exists(fs::path(sortie) / "Y_GRO.DBF"));
}

// The menu's command: a base of three places an hour or more, or one whose
// GEP data were not read, is refused with its message; otherwise the wizard
// opens.
TEST_F(AssistantGEP, TheMenusCommandRefusesWhatGEPCannotTake) {
  const std::string s = GEPStruc::NomSourceGEP();
  const std::string nonImportees = "Les données de " + s + " ne sont pas importées ou ne sont pas conformes.\r\n"
                                   "Vous devez établir les correspondances avec " + s + " avant de procéder à l'export.";
  struct Cas {
    const char* nom;
    std::int32_t placesParHeure;
    std::uint8_t niveau;
    std::string message;  // empty: the wizard opens
  };
  const std::uint8_t niveau = WinPreference::InfosBaseCourante().FormatGEP;
  const Cas cas[] = {
      {"three places an hour", 3, niveau,
       "Votre base n'est pas transférable : GEP n'accepte pas plus de deux places par heure."},
      {"a base never read from GEP", 1, 0, nonImportees},
      {"a base read from GEP", 1, niveau, ""},
  };
  ASSERT_TRUE(niveau == 5 || niveau == 7) << static_cast<int>(niveau);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinPreference::InfosBaseCourante().PlacesParHeure = c.placesParHeure;
    WinPreference::InfosBaseCourante().FormatGEP = c.niveau;
    GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
    bool ouvert = false;
    if (c.message.empty())
      SurFenetreModale([&](QWidget* w) {
        auto* f = qobject_cast<TEtapeGep*>(w);
        ASSERT_NE(f, nullptr);
        ouvert = true;
        EXPECT_EQ(VueDe(*f), (Vue{0, "_0A", 0, 0, "Suivant"}));
        f->Fermer->click();
      });
    const std::size_t avant = reponses_.MessagesAffiches().size();
    ASSERT_TRUE(WinCommandesMenus::Executer("CmdExporterVersAvecAssistantClick", 0));
    EXPECT_EQ(GEPStruc::DispositionGEP, 3);
    if (c.message.empty()) {
      EXPECT_TRUE(ouvert);
      EXPECT_EQ(reponses_.MessagesAffiches().size(), avant);
    } else {
      ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, c.message);
    }
    // Closed, the wizard leaves no collecting nor wizard flag behind.
    EXPECT_FALSE(DBFDeVIZ::Collecte);
    EXPECT_FALSE(DBFDeVIZ::DepuisAssistant);
  }
}

}  // namespace
}  // namespace zem::tests
