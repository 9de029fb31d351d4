// The program's work groups: the catalogue (numbers, order, tabs, displays
// and their numbers, list kinds, titles), the showing of a display by the
// framework (the calls made on its form and its list window, in their order,
// and the state they leave), refusals, the fallback on the subject list, the
// forms made once per class, the colour sets, and the tree update.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AffichagesDeTest.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "support/ReglagesTemporaires.h"

namespace zem::tests {
namespace {

// Gives a display by its three codes as a reference into g's tree, to be used only while g lives.
// A wrong path throws, so the test that asked fails with the path in the message instead of going
// on with a null pointer.
TAffichageZEM& Affichage(TGroupesDeTravailZEM& g, const char* groupe, const char* onglet,
                         const char* affichage) {
  // The cast yields null both when the path leads nowhere and when the object found is of another
  // class, so the one test below covers the two cases.
  auto* a = dynamic_cast<TAffichageZEM*>(g.AffichageParChemin(groupe, onglet, affichage));
  if (!a)
    throw std::logic_error(std::string("affichage absent : ") + groupe + "." + onglet + "." +
                           affichage);
  return *a;
}

TEST(CatalogueAffichages, WorkGroupsTheirNumbersAndOrder) {
  TGroupesDeTravailZEM g;
  // The position in this list is the order in the catalogue and the number beside the code is the
  // group's Numero. The two are independent: ZEM stands first with number 3, PREP second with 2.
  const std::vector<std::pair<std::string, int>> attendus = {{"ZEM", 3},  {"PREP", 2}, {"PREV", 1},
                                                             {"SERV", 4}, {"GEP", 5},  {"ABS", 6},
                                                             {"CONS", 7}, {"RENC", 8}, {"COUR", 9}};
  // Stops the test on a mismatch, because the loop indexes attendus by the catalogue's count and a
  // longer catalogue would read past its end.
  ASSERT_EQ(g.Nombre(), static_cast<int>(attendus.size()));
  for (int i = 0; i < g.Nombre(); ++i) {
    auto* groupe = dynamic_cast<TGroupeDeTravailZEM*>(g.Element(i));
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->Code(), attendus[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(groupe->Numero, attendus[static_cast<std::size_t>(i)].second) << groupe->Code();
    EXPECT_FALSE(groupe->Titre.empty()) << groupe->Code();
  }
  // Each cast fails on a missing group as well as on one of another class, so these lines check
  // the lookup by name and the concrete class together.
  EXPECT_NE(dynamic_cast<TGroupeDeTravailGEP*>(g.GroupeDeTravailParNom("GEP")), nullptr);
  EXPECT_NE(dynamic_cast<TGroupeDeTravailRencontre*>(g.GroupeDeTravailParNom("RENC")), nullptr);
  EXPECT_NE(dynamic_cast<TGroupeDeTravailDonnee*>(g.GroupeDeTravailParNom("ZEM")), nullptr);
  EXPECT_EQ(g.GroupeDeTravailParNom("XYZ"), nullptr);
}

TEST(CatalogueAffichages, DisplayNumbersTheMenusAndPrintsTellApart) {
  TGroupesDeTravailZEM g;
  // A display's number belongs to its tab and does not follow from its code: the code ZEM has
  // number 4 under PROF, CLA and ELEVE of the ZEM group, but 3 under SALLE and COURS.
  struct Cas {
    const char *Groupe, *Onglet, *Affichage;
    int Numero;
  } cas[] = {
      {"ZEM", "MAT", "CONT", 2},
      {"ZEM", "MAT", "POIDS", 3},
      {"ZEM", "PROF", "ZEM", 4},
      {"ZEM", "PROF", "POLE", 6},
      {"ZEM", "PROF", "ETATDEBUTCOURS", 7},
      {"ZEM", "CLA", "ZEM", 4},
      {"ZEM", "ELEVE", "FICHE", 2},
      {"ZEM", "ELEVE", "ZEM", 4},
      {"ZEM", "GROUPE", "ELEVE", 6},
      {"ZEM", "SALLE", "INDISPO", 2},
      {"ZEM", "SALLE", "ZEM", 3},
      {"ZEM", "COURS", "ZEM", 3},
      {"ZEM", "COURS", "PLANNING", 4},
      {"ABS", "PROF", "DEBCOURS", 4},
      {"ABS", "CLA", "ZEMACTUALISE", 3},
      {"CONS", "CONS", "PLANNING", 5},
      {"CONS", "CONS", "COURSGENANT", 3},
      {"CONS", "CONS", "INDISPOPROF", 4},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Affichage(g, c.Groupe, c.Onglet, c.Affichage).NumeroAffichage, c.Numero)
        << c.Groupe << "." << c.Onglet << "." << c.Affichage;
  // The absences' teachers tab is their tab 0, the classes tab 1.
  auto* abs = g.GroupeDeTravailParNom("ABS");
  EXPECT_EQ(dynamic_cast<TOngletZEM*>(abs->Onglets().OngletParCode("PROF"))->NumeroOnglet, 0);
  EXPECT_EQ(dynamic_cast<TOngletZEM*>(abs->Onglets().OngletParCode("CLA"))->NumeroOnglet, 1);
}

TEST(CatalogueAffichages, EveryDisplayHasOneNumberInItsTabAKindAndATitle) {
  TGroupesDeTravailZEM g;
  // Paths are gathered over the whole catalogue, while numeros starts empty for each tab. Number 4
  // may thus serve both ZEM.PROF.ZEM and ZEM.CLA.ZEM, but not two displays of ZEM.PROF.
  std::set<std::string> chemins;
  for (int i = 0; i < g.Nombre(); ++i) {
    auto* groupe = static_cast<TGroupeDeTravail*>(g.Element(i));
    for (int j = 0; j < groupe->Onglets().Nombre(); ++j) {
      auto* onglet = static_cast<TOnglet*>(groupe->Onglets().Element(j));
      std::set<int> numeros;
      for (int k = 0; k < onglet->Affichages().Nombre(); ++k) {
        auto* a = dynamic_cast<TAffichageZEM*>(onglet->Affichages().Element(k));
        ASSERT_NE(a, nullptr);
        // insert gives false in second when the value was already in the set, which is how a
        // duplicate path, or a duplicate number on the next line, is caught.
        EXPECT_TRUE(chemins.insert(a->Chemin()).second) << a->Chemin();
        EXPECT_TRUE(numeros.insert(a->NumeroAffichage).second) << a->Chemin();
        EXPECT_GT(a->NumeroAffichage, 0) << a->Chemin();
        EXPECT_NE(a->Type, nullptr) << a->Chemin();
        EXPECT_FALSE(a->Titre.empty()) << a->Chemin();
        // A percent sign left in a title would mean a format placeholder that was never filled in.
        EXPECT_EQ(a->Titre.find('%'), std::string::npos) << a->Chemin();
        // The flag and the kind must agree: list kind 0 means that the display has no list, and
        // another kind means that it has one.
        EXPECT_EQ(a->AffichageListe, a->GenreListe != 0) << a->Chemin();
        EXPECT_LT(a->GenreListe, NombreGenresListes) << a->Chemin();
      }
    }
  }
  // Keeps the loops from passing without checking anything: an empty or truncated catalogue would
  // satisfy every check above, but at least 91 paths are needed here.
  EXPECT_GT(chemins.size(), 90u);
}

TEST(CatalogueAffichages, TheGEPWorkGroupTabs) {
  TGroupesDeTravailZEM g;
  // The rows stand in the order of the tabs, since the loop walks the table and the tabs side by
  // side. Genre is checked on the tab and GenreListe on its LISTE display.
  struct Cas {
    const char* Onglet;
    const char* Cle;
    int Genre;
    int GenreListe;
  } cas[] = {
      {"MAT", "FicOngletGEPMatiere", 255, 1},  {"PROF", "FicOngletGEPProfesseur", 0, 2},
      {"CLA", "FicOngletGEPClasse", 2, 3},     {"GROUPE", "FicOngletGEPGroupe", 1, 5},
      {"SERV", "FicOngletGEPService", 255, 0},
  };
  auto* gep = g.GroupeDeTravailParNom("GEP");
  // The exact count keeps Element(i++) within range and ensures that no tab goes without a row in
  // the table.
  ASSERT_EQ(gep->Onglets().Nombre(), 5);
  int i = 0;
  for (const Cas& c : cas) {
    auto* o = dynamic_cast<TOngletZEM*>(gep->Onglets().Element(i++));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Code(), c.Onglet);
    EXPECT_EQ(o->CleTitre, c.Cle);
    EXPECT_EQ(o->Genre, c.Genre) << c.Onglet;
    TAffichageZEM& a = Affichage(g, "GEP", c.Onglet, "LISTE");
    // The code LISTE does not imply a list kind: the SERV tab's display has that code with kind 0.
    EXPECT_EQ(a.GenreListe, c.GenreListe) << c.Onglet;
    // Types are compared by address, so the lookup by name must return the very object that the
    // display points to.
    EXPECT_EQ(a.Type, TGroupesDeTravailZEM::TypeAffichageParNom("AffichageListe"));
  }
  // The imported lists are titled after the source.
  EXPECT_EQ(Affichage(g, "GEP", "MAT", "LISTE").CleTitre, "WinArborescenceListeGEPSCONET");
  EXPECT_NE(Affichage(g, "GEP", "MAT", "LISTE").Titre.find("GEP / SCONET"), std::string::npos);
  EXPECT_EQ(Affichage(g, "GEP", "SERV", "LISTE").CleTitre, "WinArborescenceListe");
  EXPECT_EQ(dynamic_cast<TGroupeDeTravailGEP*>(gep)->EtablissementGEP, 1u);
}

TEST(CatalogueAffichages, TitlesAndDescriptionsNamedForTheirDisplays) {
  TGroupesDeTravailZEM g;
  TAffichageZEM& repartition = Affichage(g, "ZEM", "REPAR", "PROF");
  EXPECT_EQ(repartition.CleTitre, "WinArborescenceZEMRepartitionProfesseur");
  EXPECT_EQ(repartition.CleDescription, "FicAffDonneeRepartitionHintProfAAffecter");
  EXPECT_EQ(repartition.GenreListe, 2);
  EXPECT_EQ(Affichage(g, "ZEM", "REPAR", "DISCIPLINE").CleDescription,
            "FicAffDonneeRepartitionHintConsommation");
  EXPECT_EQ(Affichage(g, "ZEM", "PROF", "POLE").CleTitre, "WinArborescenceZEMProfesseurPole");
  EXPECT_EQ(Affichage(g, "ABS", "PROF", "REMP").CleDescription,
            "WinArborescenceAbsencesProfesseurRemplacementDescription");
  EXPECT_EQ(Affichage(g, "COUR", "LET", "LISTE").CleTitre, "WinGroupeDeTravailCourrierEnvoyeListe");
  EXPECT_EQ(
      dynamic_cast<TOngletZEM*>(g.GroupeDeTravailParNom("ZEM")->Onglets().OngletParCode("REPAR"))
          ->CleTitre,
      "FicOngletDonneeRepartition");
  // The lists of teachers, classes, students, groups and councils, and the
  // meetings' parents-and-students lists, offer their letters and SMS; those
  // over the students need them managed.
  const struct {
    // The whole value is compared, not single bits: 15 contains both bits of 3, so a test of those
    // bits alone would not tell a teachers' list from a students' list.
    const char *groupe, *onglet, *affichage;
    std::uint32_t publipostage;
  } publipostages[] = {
      {"ZEM", "PROF", "LISTE", 3},     {"ZEM", "CLA", "LISTE", 15},   {"ZEM", "ELEVE", "LISTE", 15},
      {"ZEM", "GROUPE", "LISTE", 15},  {"ZEM", "SALLE", "LISTE", 0},  {"CONS", "CONS", "LISTE", 3},
      {"SERV", "PROF", "FICHE", 3},    {"RENC", "PARELE", "DESI", 15}, {"RENC", "PARELE", "COURS", 15},
  };
  for (const auto& p : publipostages)
    EXPECT_EQ(Affichage(g, p.groupe, p.onglet, p.affichage).Publipostage, p.publipostage)
        << p.groupe << " " << p.onglet << " " << p.affichage;
  EXPECT_EQ(Affichage(g, "RENC", "PARELE", "COURS").GenreListe, 4);
}

// --- Showing displays --------------------------------------------------------------------

class Affichages : public ::testing::Test {
 protected:
  // The panel is the address of a plain int, there only to be non-null, so nothing run by these
  // tests may dereference it. The fixed area of 1000 by 600 is what the layout figures and size
  // indices below are worked out from.
  void SetUp() override {
    g_.Panneau = reinterpret_cast<QWidget*>(&panneau_);
    g_.ZoneAffichage = [] { return TRectAffichage{0, 0, 1000, 600}; };
  }
  int panneau_ = 0;
  // Declared before the tree because members are destroyed in reverse order: the forms and list
  // windows that go with g_ can still write in the journal.
  Journal j_;
  TGroupesDeTravailZEM g_;
};

// Follows one showing from end to end. The list window is given its composition, shown and
// refreshed before the form is attached and entered, and the layout comes last, once both are
// there.
TEST_F(Affichages, ShowingADisplayMakesItsListWindowAndEntersItsForm) {
  int creations = 0;
  // The 300 is the width the form keeps in the layout: 1000 - 300 leaves the 700 offered to the
  // list.
  EnregistrerAffichageDeTest(j_, "ZEM", "PROF", "ZEM", "GrilleProf", "ListeProf", &creations, 300);
  TAffichageZEM& grille = Affichage(g_, "ZEM", "PROF", "ZEM");
  ASSERT_TRUE(g_.AfficherAffichage(grille, 6));
  // Prendre hands over the entries and empties the journal, so each comparison covers just the
  // calls made since the previous one. Comparing whole vectors also catches an extra call or a
  // changed order.
  EXPECT_EQ(j_.Prendre(), (std::vector<std::string>{
                              "ListeProf.SetComposition",
                              "ListeProf.Afficher 6",
                              "ListeProf.Actualiser 0 garde 0",
                              "GrilleProf.Attacher",
                              "GrilleProf.Entrer",
                              // Laid out: the list gets what the form leaves and
                              // takes 200, the form the rest.
                              "ListeProf.Redimensionner 0,0,700,600",
                              "GrilleProf.DefinirEmplacement 200,0,1000,600",
                          }));
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(g_.AffichageCourant(), &grille);
  EXPECT_EQ(g_.Composition()->Options, 6);
  // WinAffichage keeps the shown display as static state, next to what the tree itself holds. The
  // two must agree after a showing, which is what this group of checks compares.
  EXPECT_EQ(WinAffichage::CompositionCourante(), g_.Composition());
  // List kinds and resource kinds are separate scales: the teachers' tab has list kind 2 here and
  // resource kind 0 below, as the rooms' tab has 6 and 4 in the next test.
  EXPECT_EQ(WinAffichage::GenreListeCourante(), 2);
  EXPECT_EQ(WinAffichage::InfosListe(2).Liste, g_.Composition()->Liste);
  EXPECT_EQ(WinAffichage::GroupeDeTravailCourant, NumeroGroupe::Donnee);
  EXPECT_EQ(WinAffichage::GenreRessourceAffichee, 0);
  // The display remembered for a tab is its NumeroAffichage, 4 for ZEM.PROF.ZEM as in the
  // catalogue.
  EXPECT_EQ(WinAffichage::AffichageCourantOnglet("ZEM", "PROF"), 4);
  EXPECT_TRUE(grille.EstCourant());
  EXPECT_TRUE(g_.EstGroupeCourant("ZEM"));
  // The display size of the area: 1000 x 600 gives width size 4, height size 5.
  EXPECT_EQ(WinAffichage::TailleCourante.IndiceLargeur, 4);
  EXPECT_EQ(WinAffichage::TailleCourante.IndiceHauteur, 5);
  EXPECT_EQ(g_.InstanceDeClasse("GrilleProf"), g_.FicheAffichageCourante());
}

TEST_F(Affichages, ShowingAnotherDisplayLeavesTheCurrentOneFirst) {
  EnregistrerAffichageDeTest(j_, "ZEM", "PROF", "ZEM", "GrilleProf", "ListeProf");
  EnregistrerAffichageDeTest(j_, "ZEM", "SALLE", "LISTE", "EnListe", "ListeSalles");
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "ZEM", "PROF", "ZEM"), 0));
  // Takes a share of the window's ownership, so that it outlives the change of display and its use
  // count can be read afterwards.
  const auto liste = WinAffichage::InfosListe(2).Liste;
  j_.Prendre();
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "ZEM", "SALLE", "LISTE"), 0));
  const std::vector<std::string> l = j_.Prendre();
  // Guards the range below, which needs four entries to exist.
  ASSERT_GE(l.size(), 4u);
  // Only the first four entries are compared: they are the whole leaving of the old display, form
  // first and list second. What comes after belongs to the new display and is covered by the test
  // above.
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 4),
            (std::vector<std::string>{"GrilleProf.Detacher", "GrilleProf.Sortir",
                                      "ListeProf.Masquer", "ListeProf.SetComposition nulle"}));
  // The teachers' kind has its default provider back; the window lives on in
  // this test's hands only.
  EXPECT_EQ(WinAffichage::InfosListe(2).Liste, WinAffichage::InfosListe(2).ListeParDefaut);
  EXPECT_EQ(liste.use_count(), 1);
  EXPECT_EQ(WinAffichage::GenreListeCourante(), 6);
  EXPECT_EQ(WinAffichage::GenreRessourceAffichee, 4);
  EXPECT_EQ(WinAffichage::AffichageCourantOnglet("ZEM", "SALLE"), 1);
  EXPECT_EQ(WinAffichage::AffichageCourantOnglet("ZEM", "PROF"), 4);  // kept
}

// Showing the display that is already current neither detaches nor enters anything: the list and
// then the form are refreshed, and the composition stays in use with its options changed from 0 to
// 1.
TEST_F(Affichages, ShowingTheCurrentDisplayAgainRefreshesIt) {
  EnregistrerAffichageDeTest(j_, "ZEM", "CLA", "ZEM", "GrilleClasse", "ListeClasses");
  TAffichageZEM& a = Affichage(g_, "ZEM", "CLA", "ZEM");
  ASSERT_TRUE(g_.AfficherAffichage(a, 0));
  j_.Prendre();
  ASSERT_TRUE(g_.AfficherAffichage(a, 1));
  EXPECT_EQ(j_.Prendre(), (std::vector<std::string>{"ListeClasses.Actualiser 0 garde 0",
                                                    "GrilleClasse.Actualiser 0"}));
  EXPECT_EQ(g_.Composition()->Options, 1);
}

TEST_F(Affichages, FormsAreMadeOncePerClassAndKept) {
  int creations = 0;
  // Two displays are registered with the same form class, Grille, and a third with another. The
  // empty list name registers no list window, and the three factories share one counter.
  EnregistrerAffichageDeTest(j_, "ZEM", "PROF", "ZEM", "Grille", "", &creations);
  EnregistrerAffichageDeTest(j_, "ZEM", "CLA", "ZEM", "Grille", "", &creations);
  EnregistrerAffichageDeTest(j_, "ZEM", "SALLE", "ZEM", "AutreGrille", "", &creations);
  // PROF comes back at the end, so that returning to a display already left is tried too. Four
  // showings must make two forms, one for Grille and one for AutreGrille.
  for (const char* onglet : {"PROF", "CLA", "SALLE", "PROF"})
    ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "ZEM", onglet, "ZEM"), 0));
  EXPECT_EQ(creations, 2);
  EXPECT_NE(g_.InstanceDeClasse("AutreGrille"), nullptr);
  EXPECT_EQ(g_.InstanceDeClasse("Absente"), nullptr);
}

// An owner that deletes a form must call OublierFiche first: it clears the current form and the
// instance kept for the class, so that neither is left pointing to freed memory.
TEST_F(Affichages, AFormFreedByItsOwnerIsForgotten) {
  EnregistrerAffichageDeTest(j_, "ZEM", "PROF", "ZEM", "Grille", "ListeProf");
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "ZEM", "PROF", "ZEM"), 0));
  IFicheAffichage* f = g_.FicheAffichageCourante();
  g_.OublierFiche(f);
  delete f;
  EXPECT_EQ(g_.FicheAffichageCourante(), nullptr);
  EXPECT_EQ(g_.InstanceDeClasse("Grille"), nullptr);
  j_.Prendre();
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);  // nothing to refresh, no crash
  // With the form forgotten, leaving has just the list window to deal with: it is hidden, loses
  // its composition and is then destroyed, as the tree held the last reference to it.
  g_.QuitterAffichage();
  EXPECT_EQ(j_.Prendre(),
            (std::vector<std::string>{"ListeProf.Masquer", "ListeProf.SetComposition nulle",
                                      "ListeProf détruite"}));
}

TEST_F(Affichages, ADisplayWithoutRegisteredFormShowsItsListAlone) {
  // The empty display code registers the window for the whole MAT tab, which is why showing POIDS
  // finds it. The window is made by the factory when a display needs it, not at registration.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "MAT", "",
      {"ListeMatieres", [this] { return std::make_shared<ListeDeTest>(j_, "ListeMatieres"); }});
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "ZEM", "MAT", "POIDS"), 0));
  EXPECT_EQ(g_.FicheAffichageCourante(), nullptr);
  // With no form to share the area with, the list is given all of it, 1000 by 600.
  EXPECT_EQ(j_.Prendre(),
            (std::vector<std::string>{"ListeMatieres.SetComposition", "ListeMatieres.Afficher 0",
                                      "ListeMatieres.Actualiser 0 garde 0",
                                      "ListeMatieres.Redimensionner 0,0,1000,600"}));
}

// A refusal has to be settled before the current display is left. The empty journal shows that
// neither its form nor its list received a call while two other displays were refused.
TEST_F(Affichages, ARefusedOrUnreachableDisplayLeavesTheCurrentOne) {
  EnregistrerAffichageDeTest(j_, "ZEM", "PROF", "LISTE", "EnListe", "ListeProf");
  EnregistrerAffichageDeTest(j_, "RENC", "PROF", "ZEM", "GrilleRencontres", "");
  TAffichageZEM& liste = Affichage(g_, "ZEM", "PROF", "LISTE");
  ASSERT_TRUE(g_.AfficherAffichage(liste, 0));
  j_.Prendre();
  // Counts how often the service is asked: one attempt must put the question once, as a real
  // service might show something to the user each time.
  int questions = 0;
  WinArborescenceZEM::Services.GestionRencontresPossible = [&] {
    ++questions;
    return false;
  };
  EXPECT_FALSE(g_.AfficherAffichage(Affichage(g_, "RENC", "PROF", "ZEM"), 0));
  EXPECT_EQ(questions, 1);
  // The second way to be refused: a display that is not visible cannot be shown, whatever the
  // services answer.
  Affichage(g_, "ZEM", "CLA", "ZEM").Visible = false;
  EXPECT_FALSE(g_.AfficherAffichage(Affichage(g_, "ZEM", "CLA", "ZEM"), 0));
  EXPECT_TRUE(j_.Prendre().empty());
  EXPECT_EQ(g_.AffichageCourant(), &liste);
  EXPECT_EQ(WinAffichage::GroupeDeTravailCourant, NumeroGroupe::Donnee);
  // Asks for the same display with the opposite answer, which proves that the service alone caused
  // the first refusal and that the refusal was not remembered.
  WinArborescenceZEM::Services.GestionRencontresPossible = [] { return true; };
  EXPECT_TRUE(g_.AfficherAffichage(Affichage(g_, "RENC", "PROF", "ZEM"), 0));
  EXPECT_EQ(WinAffichage::GroupeDeTravailCourant, NumeroGroupe::Rencontre);
}

TEST_F(Affichages, TheTreeUpdateLeavesADisplayNoLongerReachable) {
  EnregistrerAffichageDeTest(j_, "GEP", "CLA", "LISTE", "ListeGEP", "ListeClassesGEP");
  TGroupeDeTravail& gep = *g_.GroupeDeTravailParNom("GEP");
  // The callback returns whether it changed Actif, and the update builds its own result on that.
  // With the base loaded the flag goes from true to true and nothing is reported; once unloaded it
  // goes from true to false.
  gep.SurEvaluation = [](TObjetAffichage& o, const TContexteArborescence& c) {
    const bool avant = o.Actif;
    o.Actif = c.BaseChargee;
    return avant != o.Actif;
  };
  bool chargee = true;
  // The context captures chargee by reference, so changing the variable is enough for the next
  // update to see the base as unloaded. Nothing happens until that update is called.
  g_.Contexte = [&] { return TContexteArborescence{chargee, false}; };
  // Starts at true so that the false found after the first update can only have been written by
  // the update itself.
  bool change = true;
  EXPECT_FALSE(g_.MettreAJourArborescence(change));
  EXPECT_FALSE(change);
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "GEP", "CLA", "LISTE"), 0));
  j_.Prendre();
  chargee = false;
  EXPECT_TRUE(g_.MettreAJourArborescence(change));
  EXPECT_EQ(g_.AffichageCourant(), nullptr);
  EXPECT_EQ(WinAffichage::CompositionCourante(), nullptr);
  // The display is left by the ordinary way, beginning with the form's Detacher, and not merely
  // dropped from the tree.
  EXPECT_EQ(j_.Prendre()[0], "ListeGEP.Detacher");
}

// The poles' display stands in the tree while the program's option is set,
// as the settings hold it at the start and at each tree update; shown when
// the option goes, it is left.
TEST_F(Affichages, ThePolesDisplayFollowsTheProgramsOption) {
  ReglagesTemporaires reglages;
  EnregistrerAffichageDeTest(j_, "ZEM", "PROF", "POLE", "PlanningPole", "ListePoles");
  bool change = true;
  {
    // This tree is built while the option is off. The display still exists in it and is found by
    // its path, but it is invisible and refused, and an update has nothing to report.
    TGroupesDeTravailZEM sansOption;
    TAffichageZEM& pole = Affichage(sansOption, "ZEM", "PROF", "POLE");
    EXPECT_FALSE(pole.Visible);
    EXPECT_FALSE(sansOption.AfficherAffichage(pole, 0));
    EXPECT_FALSE(sansOption.MettreAJourArborescence(change));
    // The other displays of the tab stay whatever the option.
    EXPECT_TRUE(Affichage(sansOption, "ZEM", "PROF", "PLANNING").EstAccessible());
  }
  Registre::FixerOptionProgramme(Registre::OptionAffichagePoles, true);
  {
    // A tree built after the option was set has the display at once, with no update, so the option
    // is read at construction as well.
    TGroupesDeTravailZEM avecOption;
    EXPECT_TRUE(Affichage(avecOption, "ZEM", "PROF", "POLE").EstAccessible());
  }
  // The tree made before the option was set follows it at its next update.
  TAffichageZEM& pole = Affichage(g_, "ZEM", "PROF", "POLE");
  // Setting the option does not reach a tree that already exists: the display stays out of reach
  // until MettreAJourArborescence runs.
  EXPECT_FALSE(pole.EstAccessible());
  EXPECT_TRUE(g_.MettreAJourArborescence(change));
  EXPECT_TRUE(change);
  ASSERT_TRUE(g_.AfficherAffichage(pole, 0));
  // An update with the option unchanged reports nothing and must leave the shown display in place,
  // so that the departure checked below comes from the option alone.
  EXPECT_FALSE(g_.MettreAJourArborescence(change));
  j_.Prendre();
  Registre::FixerOptionProgramme(Registre::OptionAffichagePoles, false);
  EXPECT_TRUE(g_.MettreAJourArborescence(change));
  EXPECT_EQ(g_.AffichageCourant(), nullptr);
  EXPECT_EQ(j_.Prendre()[0], "PlanningPole.Detacher");
}

TEST_F(Affichages, MergeActionsAreMadeForTheDisplaysThatOfferThem) {
  // Letters answer available and SMS not, so that the composition's two answers would come out
  // wrong if it mixed up the two actions.
  struct Action : IActionPublipostage {
    bool sms;
    explicit Action(bool s) : sms(s) {}
    bool Disponible() override { return !sms; }
    void Lancer() override {}
  };
  std::vector<std::string> faites;
  // Notes each request made to the factory. A display that offers both is asked for twice, the
  // letter first and then the SMS.
  WinArborescenceZEM::Services.CreerActionPublipostage = [&](TAffichageZEM& a, bool sms) {
    faites.push_back(a.Chemin() + (sms ? " SMS" : " courrier"));
    return std::make_unique<Action>(sms);
  };
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "RENC", "PARELE", "DESI"), 0));
  EXPECT_EQ(faites,
            (std::vector<std::string>{"RENC.PARELE.DESI courrier", "RENC.PARELE.DESI SMS"}));
  EXPECT_TRUE(g_.Composition()->CourrierDisponible());
  EXPECT_FALSE(g_.Composition()->SMSDisponible());
  // This display offers no merge, so the factory is not called again, the count stays at 2, and
  // the composition must not keep the action of the previous display.
  ASSERT_TRUE(g_.AfficherAffichage(Affichage(g_, "RENC", "PARELE", "ZEM"), 0));
  EXPECT_FALSE(g_.Composition()->CourrierDisponible());
  EXPECT_EQ(faites.size(), 2u);
}

// Each group has its own colour set, and grey mode covers it without replacing it. The test
// changes sets in and out of grey and watches both the set shown and the group's own.
TEST(JeuxCouleursGroupes, OwnSetsTheGreyModeAndTheSetShown) {
  TGroupesDeTravailZEM g;
  std::vector<std::string> montres;
  // Records the sets in the order they are shown, so the last entry is the one now on screen.
  g.SurJeuxCouleurs = [&](const TJeuxCouleurs& j) { montres.push_back(j.Nom); };
  auto& zem = dynamic_cast<TGroupeDeTravailZEM&>(*g.GroupeDeTravailParNom("ZEM"));
  auto& abs = dynamic_cast<TGroupeDeTravailZEM&>(*g.GroupeDeTravailParNom("ABS"));
  EXPECT_EQ(zem.JeuxCouleursParDefaut, "Ardoise");
  EXPECT_EQ(zem.JeuxCouleursAffiches().Nom, "Ardoise");
  // Activating a group makes it the current one and shows its set, which gives the first entry in
  // montres.
  ASSERT_TRUE(zem.Activer());
  EXPECT_EQ(montres, (std::vector<std::string>{"Ardoise"}));
  // Only the current group's changes are shown.
  abs.ImposerJeuxCouleurs(WinArborescenceZEM::JeuCouleurs("Olive"));
  EXPECT_EQ(montres.size(), 1u);
  // Grey mode shows Souris for the current group, while its own set stays Ardoise underneath.
  g.SetNiveauxDeGris(true);
  EXPECT_EQ(montres.back(), "Souris");
  zem.AppliquerJeuxCouleurs(WinArborescenceZEM::JeuCouleurs("Menthe"));  // refused in grey
  TJeuxCouleurs propre;
  zem.JeuxCouleursPropres(propre);
  EXPECT_EQ(propre.Nom, "Ardoise");
  // Imposing differs from applying in that it changes the own set even in grey, but the display
  // stays on Souris until grey mode ends and Iris appears.
  zem.ImposerJeuxCouleurs(WinArborescenceZEM::JeuCouleurs("Iris"));  // always taken
  zem.JeuxCouleursPropres(propre);
  EXPECT_EQ(propre.Nom, "Iris");
  EXPECT_EQ(zem.JeuxCouleursAffiches().Nom, "Souris");
  g.SetNiveauxDeGris(false);
  EXPECT_EQ(montres.back(), "Iris");
  // The set imposed on ABS while it was not current was kept, and it is shown now that the group
  // becomes current.
  ASSERT_TRUE(abs.Activer());
  EXPECT_EQ(montres.back(), "Olive");
  EXPECT_EQ(WinAffichage::GroupeDeTravailCourant, NumeroGroupe::Absence);
}

// --- Through the application ---------------------------------------------------------

class ApplicationAffichages : public ::testing::Test {
 protected:
  // The forms write into the journal: they go before it.
  void TearDown() override { TApplicationZem::Instance()->LibererGroupesDeTravail(); }
  Journal j;
};

TEST_F(ApplicationAffichages, DisplaysShownByTheirCodesAndAsked) {
  TApplicationZem* app = TApplicationZem::Instance();
  // The application starts without a tree, and asking for a display then returns false. TearDown
  // releases the tree after each test, so this holds whichever test ran before.
  EXPECT_FALSE(app->AfficherAffichage("ZEM", "PROF", 0, "LISTE"));  // no work groups yet
  TGroupesDeTravailZEM& g = app->CreerGroupesDeTravail();
  EnregistrerAffichageDeTest(j, "ZEM", "PROF", "ZEM", "GrilleProf", "ListeProf");
  EnregistrerAffichageDeTest(j, "ZEM", "MAT", "LISTE", "EnListe", "ListeMatieres");
  ASSERT_TRUE(app->AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
  EXPECT_TRUE(app->AffichageCourantEst("ZEM", "PROF", "ZEM"));
  EXPECT_TRUE(app->AffichageCourantEst("ZEM", "PROF"));
  EXPECT_TRUE(app->AffichageActif("ZEM", "PROF"));
  EXPECT_FALSE(app->AffichageCourantEst("ZEM", "PROF", "LISTE"));
  EXPECT_FALSE(app->AffichageCourantEst("ZEM", "CLA"));
  EXPECT_TRUE(app->AffichageCourantEstDeClasse("GrilleProf"));
  EXPECT_FALSE(app->AffichageCourantEstDeClasse("EnListe"));
  j.Prendre();
  // The argument reaches the form unchanged. Unlike showing the display again, this refresh does
  // not touch the list window.
  app->ActualiserAffichageCourant(3);
  EXPECT_EQ(j.Prendre(), (std::vector<std::string>{"GrilleProf.Actualiser 3"}));

  // A path; an empty display code takes the tab's current display.
  ASSERT_TRUE(app->AfficherChemin("ZEM.PROF.LISTE", 0));
  EXPECT_EQ(app->AffichageCourant()->Chemin(), "ZEM.PROF.LISTE");
  ASSERT_TRUE(app->AfficherChemin("ZEM.PROF", 0));
  EXPECT_EQ(app->AffichageCourant()->Chemin(), "ZEM.PROF.LISTE");
  // A tab never shown: its first reachable display.
  ASSERT_TRUE(app->AfficherAffichage("ZEM", "SALLE", 0, ""));
  EXPECT_EQ(app->AffichageCourant()->Chemin(), "ZEM.SALLE.LISTE");

  // What cannot be shown gives the subject list.
  for (const char* chemin : {"ZEM.PROF.INCONNU", "XYZ.PROF.LISTE", "ZEM.NULLE.LISTE"}) {
    // Each turn starts from a display other than the default one, so finding the default
    // afterwards proves that the failed call put it there. The three paths have an unknown
    // display, an unknown group and an unknown tab.
    ASSERT_TRUE(app->AfficherChemin("ZEM.SALLE.ZEM", 0));
    // The call returns false although a display is now shown: the result tells whether the
    // requested path was reached, not whether the screen changed.
    EXPECT_FALSE(app->AfficherChemin(chemin, 0)) << chemin;
    EXPECT_EQ(app->AffichageCourant()->Chemin(), TApplicationZem::CheminAffichageParDefaut())
        << chemin;
  }
  // Looks up a tab by the kind of resource it deals with, 4 for rooms and 2 for classes. A group
  // without such a tab and an unknown group both give an empty code.
  EXPECT_EQ(app->CodeOngletDeGenre("ZEM", 4), "SALLE");
  EXPECT_EQ(app->OngletDuGenre("ABS", 2), "CLA");
  EXPECT_EQ(app->CodeOngletDeGenre("PREV", 4), "");
  EXPECT_EQ(app->CodeOngletDeGenre("XYZ", 0), "");
  EXPECT_EQ(&g, app->GroupesDeTravail());
}

}  // namespace
}  // namespace zem::tests
