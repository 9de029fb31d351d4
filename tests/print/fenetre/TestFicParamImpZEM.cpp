// The timetable print window, shown offscreen on a small school: what each
// kind of timetable shows, the loading that leaves the slot as it was (but
// for the rooms' occupation), the choice of resources with its counts, the
// margins limited by the sheet, the orientation turning them, the layout
// buttons, the coupled font sizes, a font the printer lacks, the periods'
// boxes, the refusals of "Imprimer / Mailer" and the send choice.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "print/ImprimantesDeTest.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "print/framework/FicParamImpZEM.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
using F = TFicheParamImpZEM;
using P = TypeParametresImpressionEmploiDuTemps;

// Gives the one shared settings record by reference. Its fields are arrays indexed by slot: 0
// teachers, 1 groups, 2 classes, 3 rooms. Tests write a slot before opening the window to choose
// what is loaded, then read it back to see what the window stored.
P& S() { return WinPParm::ParametresImpressionEmploiDuTemps; }

// The display the window is opened from: the work group, the list kind
// and its resources' genre, the display shown in the tab, the rows of the
// genre's list window and those selected.
struct Ecran {
  // The defaults describe the teachers' display with nothing selected, so `Ouvrir({})` works on
  // slot 0. Changing them moves the tests that open the window this way and read index 0.
  std::uint8_t groupe = 3, typeListe = 1, genreListe = 2, genre = 0;
  const char* onglet = "PROF";
  std::uint8_t affichage = 4;
  std::uint32_t selectionnes = 0;
};

// Opens the window on global display state that the tests set by hand. SetUp and TearDown bracket
// that state, so a setting added to Ouvrir or to a test needs its way back in TearDown too.
class Fenetre : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    WinPParm::InitialiserParametresImpression(false);
    // Kept because Professeurs replaces a function in this global table; TearDown puts the whole
    // table back.
    servicesAvant_ = U::Services;
  }
  void TearDown() override {
    // The window goes first, while the composition, the selection and the services it was opened
    // on still stand.
    fiche_.reset();
    // genreListe_ is the list of the last window opened, so this empties that one alone. That is
    // enough as long as a test selects rows in a single list.
    Traces::ViderListe(WinAffichage::InfosListe(genreListe_).Selection);
    // The global pointer leads to a member of this fixture and must be dropped before the fixture
    // dies.
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GenreRessourceAffichee = 255;
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffichage::TypeListeAffichee = 0;
    U::Services = servicesAvant_;
    U::ChoixRessourcesImprimees = U::ChoixSelection;
    WinPParm::GenreImpressionCourant = 0;
    WinPrZem::ServicesImpression = {};
    FicParamImpZEM::Services.ChoisirEnvoi = nullptr;
    FicParamImpZEM::DernierOnglet = 0;
    ZemPrinter().SetOrientation(0);
  }
  // The window opened and shown on that display, its slot the genre's.
  F& Ouvrir(const Ecran& e) {
    // The display state, the selection and the slot are set before the window is built, since its
    // loading depends on them.
    composition_.GenreListe = e.genreListe;
    genreListe_ = e.genreListe;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = e.genre;
    WinAffichage::GroupeDeTravailCourant = e.groupe;
    WinAffichage::TypeListeAffichee = e.typeListe;
    WinAffichage::DefinirAffichageCourantOnglet("ZEM", e.onglet, e.affichage);
    TListeNumeros& s = WinAffichage::InfosListe(e.genreListe).Selection;
    // Emptied before filling: a test opens several windows in turn, and the rows chosen for the
    // previous one would otherwise remain.
    Traces::ViderListe(s);
    // The numbers run from 1 and are not checked against the school: 2 selected gives rows 1 and
    // 2, and 0 leaves the list empty.
    for (std::uint32_t i = 1; i <= e.selectionnes; ++i) Traces::AjouterEnFin(i, s);
    // Picks the slot from the genre: 4 (rooms) gives 3, 1 (groups) gives 1, 0 (teachers) gives 0.
    // Anything else gives 2, so classes share their slot with the students and the courses grid,
    // both opened with genre 255.
    WinPParm::GenreImpressionCourant = e.genre == 4 ? 3 : e.genre == 1 ? 1 : e.genre == 0 ? 0 : 2;
    // The assignment builds the new window before it destroys the old one. Tests that open several
    // therefore reset fiche_ first, so that two windows never share the settings. A reference
    // returned earlier is dangling after that reset.
    fiche_ = std::make_unique<F>();
    fiche_->show();
    return *fiche_;
  }
  // The teachers' list window gives these teachers.
  void Professeurs(const std::vector<std::uint32_t>& profs) {
    // The list is captured by value because the function stays in the global table after this
    // call, while the callers pass temporary lists.
    U::Services.InitialiserListeProfesseurs = [profs](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : profs) l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
  }
  EcoleGrilles ecole_;
  std::unique_ptr<F> fiche_;
  // Declared after fiche_, hence destroyed before it; the explicit reset in TearDown keeps the
  // window from outliving the composition it was opened on.
  TCompositionAffichage composition_;
  std::uint8_t genreListe_ = 2;
  U::TServicesWinPrUtl servicesAvant_;
};

// Expected wordings are looked up by key, so the comparisons follow the translations instead of a
// fixed text.
std::string Texte(const char* cle) { return Traduction::Traduire(cle); }
std::string Caption(const TXeCustomCBRB* c) { return DepuisQString(c->text()); }

TEST_F(Fenetre, EachKindOfTimetableShowsItsContentItsTitleAndItsMailButton) {
  Professeurs({ecole_.Dupont, ecole_.Martin});
  struct Cas {
    const char* nom;
    Ecran ecran;
    const char* contenu;  // the content group shown (none: "")
    const char* titre;
    bool mailer;
  };
  // Some rows differ in a single respect: teachers lose the mail button when the work group goes
  // from 3 to 2, rooms lose their content group when the display goes from 3 to 2, and classes
  // change title in group 6.
  const Cas cas[] = {
      {"teachers", {3, 1, 2, 0, "PROF", 4}, "ContenuProfesseurs", "FicPParmZemProf", true},
      {"teachers outside the data group",
       {2, 1, 2, 0, "PROF", 4},
       "ContenuProfesseurs",
       "FicPParmZemProf",
       false},
      {"classes", {3, 2, 3, 2, "CLA", 4}, "ContenuClasses", "FicPParmZemClasse", false},
      {"groups", {3, 4, 5, 1, "GROUPE", 4}, "ContenuClasses", "FicPParmZemGroupe", false},
      {"rooms", {3, 5, 6, 4, "SALLE", 3}, "ContenuSalles", "FicPParmZemSalle", false},
      {"rooms' occupation", {3, 5, 6, 4, "SALLE", 2}, "", "FicPParmZemOccupationSalle", false},
      {"students", {3, 3, 4, 255, "ELEVE", 4}, "ContenuClasses", "FicPParmZemEleve", true},
      {"absences group, classes",
       {6, 2, 3, 2, "CLA", 4},
       "ContenuClasses",
       "FicPParmZemClasseCours",
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    F& f = Ouvrir(c.ecran);
    // The three groups are checked for each row, so a group wrongly left visible fails just as a
    // missing one does.
    for (TXeSkinGroupBox* g : {f.ContenuProfesseurs, f.ContenuClasses, f.ContenuSalles})
      EXPECT_EQ(g->isVisibleTo(&f), g->objectName() == VersQString(c.contenu))
          << DepuisQString(g->objectName());
    EXPECT_EQ(f.Caption(), Texte(c.titre));
    EXPECT_EQ(f.BtnImprimerMailer->isVisibleTo(&f), c.mailer);
    fiche_.reset();
  }
}

TEST_F(Fenetre, TheCoursesGridTakesTheKindOfItsZoomGridsResource) {
  struct Cas {
    std::uint8_t genre;
    const char* contenu;
    const char* titre;
    bool mailer, parties;
  };
  const Cas cas[] = {{0, "ContenuProfesseurs", "FicPParmZemProf", true, false},
                     {1, "ContenuClasses", "FicPParmZemGroupe", false, false},
                     {2, "ContenuClasses", "FicPParmZemClasse", false, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    // Installed before the opening, because the window asks for the kind while loading. The genre
    // is copied into the function, which stays in the global table until it is replaced or
    // TearDown empties it.
    WinPrZem::ServicesImpression.GenreRessourceGrilleZoom = [g = c.genre] { return g; };
    WinPrZem::ServicesImpression.NomRessourceGrilleZoom = [] { return std::string("DUPONT"); };
    // The display is the same for the three cases, genre 255 and thus slot 2; the differences
    // expected below come from the zoom grid's resource alone.
    F& f = Ouvrir({3, 6, 7, 255, "COURS", 3});
    EXPECT_FALSE(f.GroupBoxChoix->isVisibleTo(&f));
    for (TXeSkinGroupBox* g : {f.ContenuProfesseurs, f.ContenuClasses, f.ContenuSalles})
      EXPECT_EQ(g->isVisibleTo(&f), g->objectName() == VersQString(c.contenu));
    EXPECT_EQ(f.Caption(), Texte(c.titre) + " - DUPONT");
    EXPECT_EQ(f.BtnImprimerMailer->isVisibleTo(&f), c.mailer);
    // With a teacher the classes' content is hidden, and nothing is expected of this button. A
    // group (1) disables it, a class (2) enables it.
    if (c.genre != 0) {
      EXPECT_EQ(f.ContenirClasseGroupeOuPartie->isEnabled(), c.parties);
    }
    fiche_.reset();
  }
}

TEST_F(Fenetre, LoadingLeavesTheSlotAsItWas) {
  Professeurs({ecole_.Dupont});
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(int(slot));
    S().GroupePrecise[slot] = 1;  // a classes' slot without precision gains one
    S().MargeHaut[slot] = 12;
    // The name has to be one the test printers offer: a font they lack is replaced in the slot by
    // the first of the list, which would break the comparison.
    S().NomPolice[slot] = "Liberation Sans";
    // "All" is stored because these displays have no selected rows, and a stored selection would
    // then turn into the extraction.
    S().DonneesAImprimer[slot] = U::ChoixTout;
    const P avant = S();
    // Indexed by slot, so the order must agree with the slot Ouvrir computes: teachers, groups,
    // classes, rooms.
    static const Ecran ecrans[] = {{3, 1, 2, 0, "PROF", 4},
                                   {3, 4, 5, 1, "GROUPE", 4},
                                   {3, 2, 3, 2, "CLA", 4},
                                   {3, 5, 6, 4, "SALLE", 3}};
    Ouvrir(ecrans[slot]);
    // The whole record is compared, so a write into a slot other than the one shown fails too.
    EXPECT_EQ(std::memcmp(&avant, &S(), sizeof(P)), 0);

    fiche_.reset();
  }
}

TEST_F(Fenetre, TheRoomsOccupationOpensTimesInTheCourseOnTheGrid) {
  struct Cas {
    const char* bouton;
    std::uint8_t dansCours, surGrille;
  };
  const Cas cas[] = {{"Fermer", 1, 0}, {"Imprimer", 0, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bouton);
    // The slot starts with the opposite of what the opening sets, so that both writes can be seen.
    // It is set again for each case, since "Imprimer" leaves the changed values behind.
    S().HoraireDansCours[3] = 1;
    S().HoraireSurGrille[3] = 0;
    F& f = Ouvrir({3, 5, 6, 4, "SALLE", 2});
    EXPECT_TRUE(f.HoraireDetaille1->Checked());
    // The slot is already changed at the opening, before any button: the pair in course and on
    // grid goes from 1, 0 to 0, 1.
    EXPECT_EQ(S().HoraireSurGrille[3], 1);
    EXPECT_EQ(S().HoraireDansCours[3], 0);
    (std::string(c.bouton) == "Fermer" ? f.BtnAnnuler : f.BtnImprimer)->click();
    // Closing brings back the 1, 0 stored before the opening; printing keeps the 0, 1 the window
    // set.
    EXPECT_EQ(S().HoraireDansCours[3], c.dansCours);
    EXPECT_EQ(S().HoraireSurGrille[3], c.surGrille);
    fiche_.reset();
  }
}

TEST_F(Fenetre, TheChoiceOfResourcesWithItsCounts) {
  Professeurs({ecole_.Dupont, ecole_.Martin, ecole_.Bernard});
  // Martin alone extracted.
  void* profs = WinProfesseur::Unite().Handle();
  // Ranks count from 1. Each teacher is made current before the flag is written, because Modifier
  // saves the current record; the flag is cleared on the others as well as set on Martin.
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(profs); ++r) {
    const std::uint32_t n = Xi::NumeroAuRang(profs, r, 0);
    ASSERT_TRUE(Xi::AllerA(profs, n));
    static_cast<TProfesseur*>(profs)->EstExtrait = n == ecole_.Martin;
    ASSERT_TRUE(Xi::Modifier(profs));
  }
  ASSERT_EQ(U::NombreRessourcesDuGenre(U::ChoixExtraction, U::GenreProfesseur), 1);
  struct Cas {
    const char* nom;
    std::uint32_t selectionnes;
    std::uint8_t stocke, attendu;
  };
  const Cas cas[] = {{"a stored selection with nothing selected: the extraction", 0, 0, 1},
                     {"a selection", 2, 0, 0},
                     {"all", 2, 2, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    S().DonneesAImprimer[0] = c.stocke;
    Ecran e;
    e.selectionnes = c.selectionnes;
    F& f = Ouvrir(e);
    // The choice made at the opening must reach both the slot and the global that the print reads:
    // 0 stored with no row selected becomes 1, while 0 with two rows stays 0.
    EXPECT_EQ(S().DonneesAImprimer[0], c.attendu);
    EXPECT_EQ(U::ChoixRessourcesImprimees, c.attendu);
    // The comparison is exact, spacing included: two spaces before the count here, one in the
    // caption for "all".
    EXPECT_EQ(Caption(f.RadioBtnSelection),
              Texte("FicpparmSelection") + "  (" +
                  std::to_string(U::NombreRessourcesAImprimer(U::ChoixSelection)) + ")");
    EXPECT_EQ(Caption(f.RadioBtnTotalite),
              Texte("FicpparmTout") + " (" +
                  std::to_string(U::NombreRessourcesAImprimer(U::ChoixTout)) + ")");
    EXPECT_EQ(f.RadioBtnSelection->isEnabled(), c.selectionnes != 0);
    fiche_.reset();
  }
}

TEST_F(Fenetre, TheMarginsAreLimitedByTheSheet) {
  // Landscape, a new window whose miniature still has its 15 mm: top 99
  // stays (99 + 15 <= 140), bottom becomes 140 - 99.
  S().Portrait[0] = 0;
  S().MargeHaut[0] = 99;
  S().MargeBas[0] = 99;
  F& f = Ouvrir({});
  EXPECT_EQ(S().MargeHaut[0], 99);
  EXPECT_EQ(S().MargeBas[0], 41);
  // The slot holds millimetres and the boxes show centimetres with a comma: 99 reads "9,9" and 41
  // reads "4,1".
  EXPECT_EQ(f.MaskEditHaut->Text(), "9,9");
  EXPECT_EQ(f.MaskEditBas->Text(), "4,1");
  fiche_.reset();
  // Portrait: a left margin of 9,9 cm beside a right one of 4,0 or 5,0.
  struct Cas {
    const char* droite;
    std::int32_t gauche;
  };
  // The two margins may take 140 mm together. Beside 40, a left margin of 99 makes 139 and stays;
  // beside 50 it would make 149, so it is cut to 140 - 50 = 90.
  for (const Cas& c : {Cas{"4,0", 99}, Cas{"5,0", 90}}) {
    SCOPED_TRACE(c.droite);
    S().Portrait[0] = 1;
    // Set back for each case: the first one leaves 99 in the slot, which would weigh on the right
    // margin entered next.
    S().MargeGauche[0] = 10;
    F& g = Ouvrir({});
    g.MaskEditDroite->SetText(c.droite);
    // The right margin is entered first, because the left one is then limited against it. The
    // change handlers are called by the test itself after each text.
    g.EditDroiteChange();
    g.MaskEditGauche->SetText("9,9");
    g.EditGaucheChange();
    EXPECT_EQ(S().MargeGauche[0], c.gauche);
    fiche_.reset();
  }
}

TEST_F(Fenetre, TheOrientationTurnsTheMargins) {
  // Four different values show where each margin goes: left and top change places, and so do right
  // and bottom. 10, 20, 30, 40 in the order left, top, right, bottom becomes 20, 10, 40, 30.
  S().Portrait[0] = 0;
  S().MargeGauche[0] = 10;
  S().MargeHaut[0] = 20;
  S().MargeDroite[0] = 30;
  S().MargeBas[0] = 40;
  F& f = Ouvrir({});
  f.RadioButtonPortrait->SetChecked(true);
  EXPECT_EQ(S().Portrait[0], 1);
  EXPECT_EQ(S().MargeGauche[0], 20);
  EXPECT_EQ(S().MargeHaut[0], 10);
  EXPECT_EQ(S().MargeDroite[0], 40);
  EXPECT_EQ(S().MargeBas[0], 30);
  // The printer and the slot count in opposite ways: portrait is 0 for the printer and 1 in
  // Portrait.
  EXPECT_EQ(ZemPrinter().GetOrientation(), 0);
  // The orientation already shown changes only the printer and the slot.
  f.RadioButtonPortraitClick();
  // A handler that swapped on each call would have brought back 10 and 20 here.
  EXPECT_EQ(S().MargeGauche[0], 20);
  EXPECT_EQ(S().MargeHaut[0], 10);
}

TEST_F(Fenetre, TheLayoutButtonsAndTheSameGridOnThePage) {
  F& f = Ouvrir({});
  f.SpeedButton2X3->click();
  // The button's name gives the rows first: 2X3 means three grids across and two down.
  EXPECT_EQ(S().NombreX[0], 3);
  EXPECT_EQ(S().NombreY[0], 2);
  EXPECT_TRUE(f.CheckBoxMemeGrilleSurPage->isEnabled());
  f.SpeedButton1X1->click();
  EXPECT_EQ(S().NombreX[0], 1);
  EXPECT_EQ(S().NombreY[0], 1);
  EXPECT_FALSE(f.CheckBoxMemeGrilleSurPage->isEnabled());
  // The pictures are the program's own.
  EXPECT_FALSE(f.SpeedButton2X3->icon().isNull());
}

TEST_F(Fenetre, TheFontSizesAreCoupled) {
  F& f = Ouvrir({});
  struct Cas {
    bool standard;
    int indice;
    std::int32_t souhaitee, minimale;
  };
  S().TailleSouhaitee[0] = 10;
  S().TailleMinimale[0] = 8;
  // An index stands for the size one above it, 9 for 10 and 7 for 8. The lists are set to match
  // the sizes written into the slot after the window had loaded.
  f.TailleStandard->SetItemIndex(9);
  f.TailleMinimale->SetItemIndex(7);
  const Cas cas[] = {{true, 5, 6, 6}, {false, 11, 12, 12}};
  for (const Cas& c : cas) {
    (c.standard ? f.TailleStandard : f.TailleMinimale)->SetItemIndex(c.indice);
    if (c.standard)
      f.TailleStandard1Change();
    else
      f.TailleMinimale1Change();
    // The cases run on from each other. A wanted size of 6 pulls the minimum of 8 down to 6; a
    // minimum of 12 then pushes the wanted 6 up to 12.
    EXPECT_EQ(S().TailleSouhaitee[0], c.souhaitee);
    EXPECT_EQ(S().TailleMinimale[0], c.minimale);
  }
}

TEST_F(Fenetre, AFontThePrinterLacksOpensOnTheFirstFont) {
  S().NomPolice[0] = "Police inexistante";
  F& f = Ouvrir({});
  ASSERT_GT(f.NomDuFont->count(), 0);
  EXPECT_EQ(f.NomDuFont->ItemIndex(), 0);
  // The replacement is stored as well as shown: the loading overwrites the unknown name in the
  // slot.
  EXPECT_EQ(S().NomPolice[0].str(), f.NomDuFont->Element(0));
}

TEST_F(Fenetre, OneGridAPeriodEnablesTheMarksAndPriorities) {
  F& f = Ouvrir({});
  f.BtnAnneeCompleteAvecSeparement->SetChecked(true);
  EXPECT_EQ(S().UneGrilleParPeriode[0], 1);
  // The casts give the braced list a single element type, which the differing control classes
  // would not.
  for (QWidget* w : {static_cast<QWidget*>(f.Indispo), static_cast<QWidget*>(f.Voeux),
                     static_cast<QWidget*>(f.IndispoS), static_cast<QWidget*>(f.CheckBoxPriorite1),
                     static_cast<QWidget*>(f.CheckBoxPriorite2)})
    EXPECT_TRUE(w->isEnabled()) << DepuisQString(w->objectName());
  // Checking this button is enough to clear the one-grid-per-period choice, and the five controls
  // follow it back to disabled.
  f.BtnQueAnneeComplete->SetChecked(true);
  EXPECT_EQ(S().QueAnneeComplete[0], 1);
  EXPECT_EQ(S().UneGrilleParPeriode[0], 0);
  for (QWidget* w : {static_cast<QWidget*>(f.Indispo), static_cast<QWidget*>(f.Voeux),
                     static_cast<QWidget*>(f.IndispoS), static_cast<QWidget*>(f.CheckBoxPriorite1),
                     static_cast<QWidget*>(f.CheckBoxPriorite2)})
    EXPECT_FALSE(w->isEnabled()) << DepuisQString(w->objectName());
}

TEST_F(Fenetre, GroupPrecision) {
  // A teachers' slot keeps its 0; a classes' slot with neither choice opens
  // on "Groupes ou parties" and stores it.
  S().GroupePrecise[0] = 0;
  F& f = Ouvrir({});
  EXPECT_FALSE(f.ContenirProfesseurGroupe->Checked());
  EXPECT_EQ(S().GroupePrecise[0], 0);
  fiche_.reset();
  S().GroupePrecise[2] = 0;
  S().UniquementParties[2] = 0;
  F& g = Ouvrir({3, 2, 3, 2, "CLA", 4});
  EXPECT_TRUE(g.ContenirClasseGroupe->Checked());
  // Here the loading does write into the slot, which is why the test of an unchanged slot starts
  // from a precision of 1.
  EXPECT_EQ(S().GroupePrecise[2], 1);
  // Unchecking the teachers' "Classes" disables its dependants, their
  // fields unchanged.
  fiche_.reset();
  F& h = Ouvrir({});
  // Read after the opening, so that the comparison bears on the unchecking alone and not on the
  // loading.
  const std::uint8_t complet = S().SansNomCompletParties[0];
  h.ContenirProfClasse->SetChecked(false);
  EXPECT_FALSE(h.ContenirProfClasseComplet->isEnabled());
  EXPECT_FALSE(h.ContenirProfesseurGroupe->isEnabled());
  EXPECT_EQ(S().SansNomCompletParties[0], complet);
}

TEST_F(Fenetre, PrintAndMailIsRefusedWithItsMessagesAndTheWindowStaysOpen) {
  Professeurs({ecole_.Dupont, ecole_.Martin});
  struct Cas {
    const char* nom;
    std::int32_t x, y;
    bool adresse;
    const char* texte;
    const char* titre;  // a key, or the very text "Erreur"
  };
  const Cas cas[] = {
      {"2 x 1", 1, 2, true, "FicpparmZemParPageSuperieurAUn", nullptr},
      {"nobody with an address", 1, 1, false, "FicpparmAucunEmailProfSaisi",
       "FicpparmEnvoiImpossible"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case leaves one reason to refuse: two grids down with an address present, then a single
    // grid with Dupont's address emptied.
    S().NombreX[0] = c.x;
    S().NombreY[0] = c.y;
    WinProfesseur::Unite().AllerA(ecole_.Dupont);
    WinProfesseur::Unite().Tampon()->EMail = c.adresse ? "dupont@exemple.test" : "";
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
    // Made anew for each case, so the messages count from zero, and in place before the click,
    // whose message box takes the scripted answer.
    ReponsesScriptees r;
    r.Repondre(mrOk);
    F& f = Ouvrir({});
    ASSERT_TRUE(f.BtnImprimerMailer->isVisibleTo(&f));
    f.BtnImprimerMailer->click();
    // An ASSERT, because the next lines read the first message and would go out of bounds without
    // one.
    ASSERT_EQ(r.MessagesAffiches().size(), 1u);
    EXPECT_EQ(r.MessagesAffiches()[0].Texte, Texte(c.texte));
    EXPECT_EQ(r.MessagesAffiches()[0].Titre, c.titre ? Texte(c.titre) : std::string("Erreur"));
    // No modal result means the window has not closed; the output must not have been turned to
    // e-mail either.
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_FALSE(ZemCanvasDestination().SurEmail());
    fiche_.reset();
  }
}

TEST_F(Fenetre, TheSendChoiceSetsBothFlags) {
  Professeurs({ecole_.Dupont, ecole_.Martin});
  WinProfesseur::Unite().AllerA(ecole_.Dupont);
  WinProfesseur::Unite().Tampon()->EMail = "dupont@exemple.test";
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  // More than one grid on the page would be refused before the send choice is reached.
  S().NombreX[0] = S().NombreY[0] = 1;
  for (const bool premier : {true, false}) {
    SCOPED_TRACE(premier);
    TFicheDialoguePublipostage d;
    // Starts opposite to the choice under test, so that reading the dialogue has to change it.
    // With premier true the dialogue opens with the first choice unchecked.
    VclPrevi::ImprimerTout = !premier;
    Ouvrir({});
    FicParamImpZEM::PreparerDialogueEnvoi(d);
    EXPECT_EQ(d.Caption(), Texte("FicpparmTitre"));
    EXPECT_EQ(DepuisQString(d.ChoixDouble->text()), Texte("FicpparmRadioImprimerProf"));
    // Martin has no address: the second choice prints the others.
    EXPECT_EQ(DepuisQString(d.ChoixMail->text()), Texte("FicpparmRadioEmailImprimerProf"));
    EXPECT_EQ(d.ChoixDouble->Checked(), !premier);
    (premier ? static_cast<TXeCustomCBRB*>(d.ChoixDouble) : d.ChoixMail)->SetChecked(true);
    FicParamImpZEM::LireChoixEnvoi(d);
    // The two flags move together: the first choice sets both to true, the second sets both to
    // false.
    EXPECT_EQ(VclPrevi::ImprimerTout, premier);
    EXPECT_EQ(VclPrevi::DoublerParMail, premier);
    // Confirmed, the window closes on a print by e-mail.
    FicParamImpZEM::Services.ChoisirEnvoi = [] { return true; };
    fiche_->BtnImprimerMailer->click();
    EXPECT_EQ(fiche_->ModalResult(), mrOk);
    EXPECT_TRUE(ZemCanvasDestination().SurEmail());
    EXPECT_FALSE(ZemCanvasDestination().SurImprimante());
    fiche_.reset();
  }
  // These flags are global and TearDown does not touch them, so the test sets both back to true
  // itself.
  VclPrevi::ImprimerTout = VclPrevi::DoublerParMail = true;
}

TEST_F(Fenetre, ThePreviewReopensOnItsTabAndTheOthersOnTheFirst) {
  F& f = Ouvrir({});
  f.XebsSkinPageControl1->SetTabIndex(2);
  f.BtnPrevoir->click();
  // A preview closes with mrYes, a print with mrOk. Closing this way keeps the tab number for the
  // next window.
  EXPECT_EQ(f.ModalResult(), mrYes);
  EXPECT_TRUE(ZemCanvasDestination().AvecZoom());
  fiche_.reset();
  F& g = Ouvrir({});
  EXPECT_EQ(g.XebsSkinPageControl1->TabIndex(), 2);
  g.BtnAnnuler->click();
  // Cancelling forgets the tab: the 2 kept by the preview goes back to 0.
  EXPECT_EQ(FicParamImpZEM::DernierOnglet, 0);
}

// The window given to the print dispatcher registers the timetable
// displays' rows; the actualised ones wait for their own window.
TEST_F(Fenetre, TheTimetableDisplaysPrintThroughTheWindow) {
  // No window is opened: the rows must already be registered when the test runs.
  for (const char* onglet : {"PROF", "CLA", "ELEVE", "GROUPE", "SALLE", "COURS"})
    EXPECT_TRUE(WinImpression::Enregistre("ZEM", onglet, "ZEM")) << onglet;
  // The rooms' tab has a second row, under another display name, beside the "ZEM" one checked in
  // the loop.
  EXPECT_TRUE(WinImpression::Enregistre("ZEM", "SALLE", "INDISPO"));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST_F(Fenetre, ARunButtonEndsAJobAFailureLeftOpenInsteadOfWaitingForIt) {
  F& f = Ouvrir({});
  TZemPrinter& p = ZemPrinter();
  // Begun by hand to stand for a job that a failure left open. The click has to end it and still
  // close the window as a normal print; if it waited for the job instead, the test would not get
  // past that line.
  p.BeginDoc();
  ASSERT_TRUE(p.Printing);
  f.BtnImprimer->click();
  EXPECT_FALSE(p.Printing);
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_TRUE(ZemCanvasDestination().SurImprimante());
}

}  // namespace
}  // namespace zem::tests
