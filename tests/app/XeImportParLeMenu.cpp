// A small school brought into a new base from six text files through the
// File menu's "Importer en ASCII", as a user would: each time with the list
// of that data on display, the wizard opens on its kind, imports the file
// and tells what it created. With ZEM_CAPTURES set to a folder,
// the wizard's picture is saved there.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "ProgrammeDeTest.h"
#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "exchange/text/FicImpor.h"
#include "exchange/text/WinImportExport.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/FicMenus.h"
#include "generateur/Generateur.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/windows/FicCalcu.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrillCoursGenants.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

// The wizard's positions of the kinds.
enum : int { PMatieres = 0, PProfesseurs, PGroupes, PClasses, PSalles, PCours, PMefs, PEleves };

class ImportParLeMenu : public tests::ProgrammeDeTest {
 protected:
  QAction* Item(const char* nom) const {
    QAction* a = FicMenus::FicheMenus()->Element(nom);
    EXPECT_NE(a, nullptr) << nom;
    return a;
  }
  void ImporterPetiteEcole();
  // "Lancer un calcul" from the Placement menu, its launch button clicked.
  void PlacerParLeMenu();
  void Ecrire(const std::string& nom, const std::string& octets) const {
    std::ofstream f(dossier_.fichier(nom), std::ios::binary);
    f << octets;
  }
};

// A new base, and the six files imported through the menu, each from the
// list of its data.
void ImportParLeMenu::ImporterPetiteEcole() {
  choix_ = {"College.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(Item("CmdImporterASCII")->isEnabled());
  reponses_->ReponseParDefaut(mrOk);
  WinImportExport::ParametresImportExport().SeparateurChamps = ';';
  WinImportExport::ParametresImportExport().PremiereLigneNomsDeChamps = 0;
  struct Etape {
    int position;
    const char* onglet;  // the tab of the data's list
    const char* nom;
    std::string octets;
    std::vector<int> colonnes;  // the import index of each column of the file
    std::string message;
  };
  const Etape etapes[] = {
      {PMatieres, "MAT", "matieres.txt", "MA;Maths\nFR;Français\nHG;Histoire\n", {1, 2},
       "3 matière(s) importée(s)."},
      {PProfesseurs, "PROF", "profs.txt", "DUPONT;Jean\nMARTIN;Anne\n", {2, 3},
       "2 professeur(s) importé(s)."},
      {PClasses, "CLA", "classes.txt", "4A\n4B\n", {2}, "2 classe(s) importée(s)."},
      {PSalles, "SALLE", "salles.txt", "S1\nS2\n", {1}, "2 salle(s) importée(s)."},
      {PEleves, "ELEVE", "eleves.txt", "CURIE;Marie;4A\nPASCAL;Blaise;4B\n", {1, 2, 4},
       "2 élève(s) importé(s)."},
      {PCours, "COURS", "cours.txt",
       "1;1;;DUPONT Jean;MA;Maths;4A;S1\n2;1;;MARTIN Anne;FR;Français;4B;S2\n",
       {1, 2, 3, 4, 5, 6, 7, 8}, "2 cours importé(s)."},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.nom);
    Ecrire(e.nom, e.octets);
    const std::uint8_t genre = WinImportExport::GenreDeLIndex(e.position);
    const std::span<std::int16_t> ordre = WinImportExport::ColonnesDuGenre(genre);
    std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
    for (std::size_t c = 0; c < e.colonnes.size(); ++c)
      ordre[static_cast<std::size_t>(e.colonnes[c] - 1)] = static_cast<std::int16_t>(c + 1);
    ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("ZEM", e.onglet, 0, "LISTE"));
    int offerte = -1;
    std::string fin;
    choix_ = {e.nom};
    SurFiche<TFicheImport>([&](TFicheImport* f) {
      offerte = f->CBChoixDonnees->currentIndex();
      EXPECT_EQ(DepuisQString(f->LabelNomFichier->text()), dossier_.fichier(e.nom));
      EXPECT_TRUE(f->BtnImporter->isEnabled()) << DepuisQString(f->LabelMessageErreur->text());
      const char* dossier = std::getenv("ZEM_CAPTURES");
      if (e.position == PCours && dossier && *dossier)
        f->grab().save(VersQString(std::string(dossier) + "/import-menu-cours.png"));
      f->BtnImporter->click();
      fin = f->MessageFin();
      f->BtnFermer->click();
    });
    Item("CmdImporterASCII")->trigger();
    EXPECT_TRUE(choix_.empty()) << "the file chosen as the wizard opened";
    EXPECT_EQ(offerte, e.position) << "the data of the list on display";
    EXPECT_EQ(fin, e.message);
    ASSERT_FALSE(reponses_->MessagesAffiches().empty());
    EXPECT_EQ(reponses_->MessagesAffiches().back().Texte, e.message);
  }
}

TEST_F(ImportParLeMenu, ASmallSchoolComesInFromSixFiles) {
  ImporterPetiteEcole();
  EXPECT_EQ(WinMatiere::NombreDeMatieres(), 4u);  // the default subject and three
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4A"));
  EXPECT_EQ(WinRelationRessourceEleve::ElevesDeLaRessource(WinRelationRessourceEleve::GenreClasse,
                                                           WinClasse::Unite().NumeroCourant())
                .size(),
            1u);
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
}

// The road of a user: the school imported, the calculation run from the
// Placement menu, then one course moved and the two exchanged; every
// table's check holds after each step.
void ImportParLeMenu::PlacerParLeMenu() {
  bool lance = false;
  SurFiche<TFicheCalcul>([&](TFicheCalcul* f) {
    lance = true;
    f->BoutonLancerCalcul->click();
    f->BoutonAnnuler->click();
  });
  Item("Lanceruncalcul1")->trigger();
  ASSERT_TRUE(lance) << "the calculation window opened from the menu";
}

TEST_F(ImportParLeMenu, TheImportedSchoolIsPlacedFromTheMenuThenACourseMovesAndTwoAreExchanged) {
  ImporterPetiteEcole();
  if (HasFatalFailure()) return;
  reponses_->ReponseParDefaut(mrYes);
  const std::vector<std::uint32_t> cours = {1, 2};
  const auto place = [](std::uint32_t c) {
    TCours k{};
    EXPECT_TRUE(WinCours::Unite().CopierArticle(c, &k));
    return WinCours::EstPlace(k.Etat) ? k.Place : -1;
  };
  PlacerParLeMenu();
  if (HasFatalFailure()) return;
  for (const std::uint32_t c : cours) EXPECT_GE(place(c), 0) << c;
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // The first course moved to the first other place its evaluation finds
  // free of every reason.
  const std::int32_t avant = place(1);
  std::int32_t ailleurs = -1;
  {
    TPlacementManuel p;
    TCours k{};
    ASSERT_TRUE(WinCours::Unite().CopierArticle(1, &k));
    const TSemaines semaines = Hebdo::DepuisDomaine(k.DomaineCours);
    ASSERT_TRUE(p.Evaluer(1, semaines));
    for (std::int32_t q = 0; q < p.PlacesParSemaine() && ailleurs < 0; ++q)
      if (q != avant && p.Raisons(semaines, q) == 0) ailleurs = q;
    ASSERT_GE(ailleurs, 0);
    ASSERT_TRUE(p.Placer(1, k.Etat, ailleurs, k.Periode, semaines, true));
    ASSERT_TRUE(p.Ecrire());
  }
  EXPECT_EQ(place(1), ailleurs);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // The two exchanged.
  const std::int32_t a = place(1), b = place(2);
  EXPECT_TRUE(WinGrill::PermuterCours(1, 2));
  EXPECT_EQ(place(1), b);
  EXPECT_EQ(place(2), a);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// "Placement manuel" from the teachers' list: the teacher's timetable comes
// up with the selected course's block current, ready to be dragged (the
// display, lent to the main window, is found on screen); the menu's command
// of the courses in the way then marks them and takes the marks off through
// the display's button, whose caption the menu's item reads; a course taken
// off the grid takes the blocks off.
TEST_F(ImportParLeMenu, ManualPlacementBringsTheSelectedCourseUpOnItsTeachersGrid) {
  ImporterPetiteEcole();
  if (HasFatalFailure()) return;
  reponses_->ReponseParDefaut(mrYes);
  PlacerParLeMenu();
  if (HasFatalFailure()) return;
  const std::vector<std::uint32_t> profs = WinRelationCoursRessource::RelationsDuCours(1, 0);
  ASSERT_FALSE(profs.empty());
  TApplicationZem* a = TApplicationZem::Instance();
  ASSERT_TRUE(a->AfficherAffichage("ZEM", "PROF", 0, "LISTE"));
  WinAffichage::GenreRessourceCourante = WinRelationCoursRessource::Professeur;
  WinAffichage::NumeroRessourceCourante = WinRelationCoursRessource::RessourceRelation(profs[0]);
  // The teachers' list window last shown, as it will say once it is built:
  // the grids keep the course of their teacher selected.
  const int listeAffichee = WinGrill::Affichages.GenreListeAffichee;
  WinGrill::Affichages.GenreListeAffichee = 1;
  struct Remettre {
    int Valeur;
    ~Remettre() { WinGrill::Affichages.GenreListeAffichee = Valeur; }
  } remettre{listeAffichee};
  TSelectionCours& selection = WinRubri::SelectionCourante();
  WinRubri::ReinitialiserSelection(selection);
  WinRubri::AjouterCoursASelection(1, false, selection, WinPeriode::AnneeComplete);

  ASSERT_TRUE(WinCommandesMenus::Executer("CmdPlacementManuelClick", 2));
  TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(a->FicheAffichageCourante(), zoom) << "the teachers' timetable display";
  TGrilleZoom& grille = *zoom->Grilles[0]->Grille();
  ASSERT_TRUE(grille.BlocCourant()->EstVisible());
  EXPECT_EQ(grille.BlocCourant()->Cours(1), 1u);
  EXPECT_EQ(WinGrill::CoursEvalue(), 1u) << "its places evaluated";

  // The courses in the way, from the menu: none at the course's own place.
  ASSERT_TRUE(WinCommandesMenus::Executer("CmdMontrerCoursGenantsClick", 0));
  EXPECT_TRUE(WinGrill::CoursGenantsCalcules());
  EXPECT_EQ(WinGrill::CoursGenants(), std::vector<std::uint32_t>{});
  EXPECT_EQ(zoom->BtnCoursGenants->Caption(), WinGrill::LegendeCoursGenants(true));
  EXPECT_EQ(WinAffichage::EtatAffichages.LegendeCoursGenants, WinGrill::LegendeCoursGenants(true))
      << "the caption the menu's item shows";
  ASSERT_TRUE(WinCommandesMenus::Executer("CmdMontrerCoursGenantsClick", 0));
  EXPECT_FALSE(WinGrill::CoursGenantsCalcules());

  // The course taken off the grid: the command takes the blocks off.
  {
    TPlacementManuel p;
    TCours k{};
    ASSERT_TRUE(WinCours::Unite().CopierArticle(1, &k));
    ASSERT_TRUE(p.Placer(1, WinCours::NonPlace, p.PlacesParSemaine(), k.Periode,
                         Hebdo::DepuisDomaine(k.DomaineCours), false));
    ASSERT_TRUE(p.Ecrire());
  }
  ASSERT_TRUE(WinCommandesMenus::Executer("CmdPlacementManuelClick", 2));
  EXPECT_FALSE(grille.BlocCourant()->EstVisible());
  EXPECT_EQ(WinGrill::CoursEvalue(), 0u);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem
