// The actualised timetable print window, shown offscreen on a small school:
// its own settings block, stored last in the print section and standing in
// for the timetable print settings only for the time of a run; what each
// kind of list shows, its e-mail rule, the controls it lacks, and its
// opening by the print dispatcher.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/FicPrZEMActualise.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests::actualise {
namespace {

namespace U = WinPrUtl;
namespace A = FicPrZEMActualise;
using F = TFichePrZEMActualise;
using P = TypeParametresImpressionEmploiDuTemps;

// Checks that the actualised timetable window keeps a settings block of its own, Bloc, although
// the print code reads the timetable's shared block, Partage. A run button copies the window's
// block over the shared one, the run happens while the window still exists, and destroying the
// window puts the former shared settings back. Most tests therefore compare the shared block
// before opening and after fiche_.reset(), as bytes made by Octets. Afficher sets up the display
// the window is opened from, and the last tests go through the dispatcher's modal run instead.
P& Partage() { return WinPParm::ParametresImpressionEmploiDuTemps; }
P& Bloc() { return A::ParametresImpressionEmploiDuTempsActualise; }

// A block as the file holds it.
std::string Octets(const P& p) {
  // The writer works on the shared block, so p takes its place while it is written and the former
  // content then returns. This also holds when p is the shared block itself. Comparing the written
  // bytes covers every stored field at once, without a field by field comparison.
  const P avant = Partage();
  Partage() = p;
  std::ostringstream o;
  EXPECT_TRUE(WinPParm::EcrireParametresImpression(&o));
  Partage() = avant;
  return o.str();
}

TypeVersion Version(std::uint32_t v, std::uint32_t release = 2) {
  TypeVersion r{};
  r.Version = v;
  r.SousVersion = 0;
  r.Release = release;
  return r;
}

// The display the window is opened from.
struct Ecran {
  // The defaults describe the teachers' list on the timetable. In the cases used here genreListe
  // is typeListe plus 1, while genre has its own numbering: 0 teachers, 1 groups, 2 classes, 4
  // rooms and 255 for students.
  std::uint8_t groupe = 3, typeListe = 1, genreListe = 2, genre = 0;
  const char* onglet = "PROF";
  std::uint8_t affichage = 4;
};

class Actualise : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    // False fills a block with its defaults, true clears it to zeros; both blocks start from valid
    // settings.
    WinPParm::InitialiserParametresImpression(false);
    A::InitialiserParametresImpression(false);
    servicesAvant_ = U::Services;
    // A fixed list of two teachers, so a print of everything has a known content and order. The
    // lambda holds this, so the service must not outlive the fixture; TearDown puts the saved
    // services back.
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      return std::vector<U::TLigneListeImprimee>{{ecole_.Dupont, U::GenreProfesseur, 0},
                                                 {ecole_.Martin, U::GenreProfesseur, 0}};
    };
  }
  void TearDown() override {
    // Destroying the window may still write the shared settings back, so it comes before the other
    // globals are reset.
    fiche_.reset();
    // The display code holds the address of a member of this fixture, which must be withdrawn
    // before the fixture dies.
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GenreRessourceAffichee = 255;
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffichage::TypeListeAffichee = 0;
    U::Services = servicesAvant_;
    U::ChoixRessourcesImprimees = U::ChoixSelection;
    WinPParm::GenreImpressionCourant = 0;
    FicParamImpZEM::DernierOnglet = 0;
    // A test that stops halfway could leave a restore pending, and the next window would then put
    // back settings that are not its own.
    A::SauvegardeEnAttente = false;
    ZemPrinter().SetOrientation(0);
  }
  void Afficher(const Ecran& e) {
    composition_.GenreListe = e.genreListe;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = e.genre;
    WinAffichage::GroupeDeTravailCourant = e.groupe;
    WinAffichage::TypeListeAffichee = e.typeListe;
    WinAffichage::DefinirAffichageCourantOnglet(e.groupe == 6 ? "ABS" : "ZEM", e.onglet,
                                                e.affichage);
    // Chooses one of the four slots of the settings: genre 0 gives slot 0, 1 gives 1, 4 gives 3,
    // and the others, classes at 2 and students at 255, share slot 2.
    WinPParm::GenreImpressionCourant = e.genre == 4 ? 3 : e.genre == 1 ? 1 : e.genre == 0 ? 0 : 2;
  }
  F& Ouvrir(const Ecran& e = {}) {
    Afficher(e);
    // The old window, if any, is destroyed after the new one is built. As destruction puts
    // settings back, tests that open several windows reset fiche_ first.
    fiche_ = std::make_unique<F>();
    fiche_->show();
    return *fiche_;
  }
  EcoleGrilles ecole_;
  std::unique_ptr<F> fiche_;
  TCompositionAffichage composition_;
  U::TServicesWinPrUtl servicesAvant_;
};

std::string Texte(const char* cle) { return Traduction::Traduire(cle); }

TEST_F(Actualise, TheBlockGoesToTheFileAndBackAsItsBytes) {
  // Every slot its own values, as the window leaves them.
  for (std::size_t k = 0; k < 4; ++k) {
    // The margins run from 11 to 14 and the titles differ too, so a slot read in the wrong place
    // shows up.
    Bloc().MargeHaut[k] = static_cast<std::int32_t>(11 + k);
    Bloc().NombreX[k] = 2;
    Bloc().TitreDePage[k] = "Semaine " + std::to_string(k);
    Bloc().SansProfSalle[k] = static_cast<std::uint8_t>(k % 2);
  }
  Bloc().Priorite2 = 1;
  // Copied before writing, so the comparison below also shows that writing left the block as it
  // was.
  const P ecrit = Bloc();
  std::ostringstream o;
  ASSERT_TRUE(A::EcrireParametresImpression(&o));
  ASSERT_EQ(o.str().size(), 3580u);
  // The file form is the same as the shared block's, 3580 bytes for the whole of it.
  EXPECT_EQ(o.str(), Octets(ecrit));

  // Every file from 12 on holds the whole block.
  for (const std::uint32_t release : {0u, 1u, 2u}) {
    SCOPED_TRACE(release);
    // Cleared before each reading, so that what is found afterwards came from the stream.
    A::InitialiserParametresImpression(true);
    std::istringstream i(o.str());
    ASSERT_TRUE(A::LireParametresImpression(&i, Version(12, release)));
    EXPECT_EQ(Octets(Bloc()), o.str());
    EXPECT_EQ(Bloc().TitreDePage[3].str(), "Semaine 3");
  }

  // A file older than 12 holds no such block: nothing read, the block kept.
  for (const std::uint32_t release : {0u, 9u}) {
    SCOPED_TRACE(release);
    std::istringstream ancien(o.str());
    // A mark that reading an old file must not overwrite.
    Bloc().MargeHaut[0] = 42;
    EXPECT_TRUE(A::LireParametresImpression(&ancien, Version(11, release)));
    // The position matters as much as the result: consuming bytes from an old file would shift
    // whatever is read after them.
    EXPECT_EQ(ancien.tellg(), 0);
    EXPECT_EQ(Bloc().MargeHaut[0], 42);
  }
  // No stream: nothing read, nothing written.
  EXPECT_TRUE(A::LireParametresImpression(nullptr, Version(12)));
  EXPECT_TRUE(A::EcrireParametresImpression(nullptr));
  EXPECT_EQ(Bloc().MargeHaut[0], 42);
  // A short block fails.
  std::istringstream court(o.str().substr(0, 1000));
  // 1000 bytes of the 3580 needed: the reading reports failure instead of accepting part of a
  // block.
  EXPECT_FALSE(A::LireParametresImpression(&court, Version(12)));
}

TEST_F(Actualise, TheBlockIsTheLastOfThePrintSectionAndTheOtherBlocksStayTheirs) {
  // Different values in the same field, so that swapping the two blocks would be noticed.
  Bloc().MargeGauche[2] = 37;
  Partage().MargeGauche[2] = 21;
  const std::string bloc = Octets(Bloc()), partage = Octets(Partage());
  std::ostringstream o;
  ASSERT_TRUE(WinImpression::EcrireParametresImpression(&o));
  // Checked first because the substr below subtracts 3580 from the size, and an unsigned result
  // would wrap on a shorter output.
  ASSERT_GE(o.str().size(), 2 * 3580u);
  EXPECT_EQ(o.str().substr(o.str().size() - 3580), bloc);
  // The shared block opens the section and this one closes it; the blocks between them are not
  // compared.
  EXPECT_EQ(o.str().substr(0, 3580), partage);

  // Both are cleared, so neither comparison can pass on values left from before writing.
  A::InitialiserParametresImpression(true);
  WinPParm::InitialiserParametresImpression(true);
  std::istringstream i(o.str());
  ASSERT_TRUE(WinImpression::LireParametresImpression(&i, Version(12)));
  EXPECT_EQ(Octets(Bloc()), bloc);
  EXPECT_EQ(Octets(Partage()), partage);
}

TEST_F(Actualise, TheDefaultsAreTheTimetablesWithoutThePeriodInTheTitle) {
  A::InitialiserParametresImpression(true);
  // Taken before the defaults are filled in, to show that filling this block leaves the shared one
  // alone.
  const std::string partage = Octets(Partage());
  A::InitialiserParametresImpression(false);
  P attendu = Partage();
  for (std::size_t k = 0; k < 4; ++k) {
    // Makes sure the timetable's default really is 1; otherwise finding 0 here would prove no
    // difference.
    ASSERT_EQ(attendu.NomPeriodeDansTitre[k], 1);
    EXPECT_EQ(Bloc().NomPeriodeDansTitre[k], 0) << k;
  }
  // The period in the title is the single difference, so with it cleared the two blocks must match
  // byte for byte.
  attendu.NomPeriodeDansTitre.fill(0);
  EXPECT_EQ(Octets(Bloc()), Octets(attendu));
  EXPECT_EQ(Octets(Partage()), partage);
  A::InitialiserParametresImpression(true);
  EXPECT_EQ(Octets(Bloc()), Octets(P{}));
}

TEST_F(Actualise, TheBoundsAreCheckedOnTheWindowsBlockAlone) {
  struct Cas {
    const char* nom;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*casser)(P&);
    bool incorrect;
  };
  const Cas cas[] = {
      {"defaults", [](P&) {}, false},
      {"zeros", [](P& p) { p = P{}; }, true},
      {"last place before the first", [](P& p) { p.HeureDebut[3] = p.HeureFin[3] + 1; }, true},
      {"first day 0", [](P& p) { p.JourDebut[1] = 0; }, true},
      {"wished size below the smallest",
       [](P& p) {
         // Both sizes could pass alone; it is their order, 3 wished under 4 at least, that is
         // refused.
         p.TailleSouhaitee[2] = 3;
         p.TailleMinimale[2] = 4;
       },
       true},
      {"size 21", [](P& p) { p.TailleSouhaitee[0] = 21; }, true},
      {"margin 251 mm", [](P& p) { p.MargeDroite[2] = 251; }, true},
      {"margin 250 mm", [](P& p) { p.MargeDroite[2] = 250; }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case breaks a block fresh from its defaults, so one fault cannot hide behind the
    // previous one.
    A::InitialiserParametresImpression(false);
    c.casser(Bloc());
    // The timetable print settings, broken, are not what is checked.
    Partage() = P{};
    EXPECT_EQ(A::ParametresImpressionIncorrects(), c.incorrect);
    // The shared block must also come out of the check unchanged.
    EXPECT_EQ(Octets(Partage()), Octets(P{}));
  }
}

TEST_F(Actualise, FermerBeforeAnyRunLeavesTheTimetableSettingsAsTheyWereAndKeepsTheLayout) {
  Partage().MargeHaut[0] = 33;
  const std::string avant = Octets(Partage());
  F& f = Ouvrir();
  f.SpeedButton2X2->click();
  // The field is in centimetres, so 2,5 is found below as 25 mm. The change handler is called
  // directly, since setting the text stands in for typing.
  f.MaskEditBas->SetText("2,5");
  f.EditBasChange();
  f.BtnAnnuler->click();
  EXPECT_EQ(f.ModalResult(), mrCancel);
  fiche_.reset();
  // Closing without a run leaves no trace in the shared settings, yet the layout and margin chosen
  // stay in the window's own block.
  EXPECT_EQ(Octets(Partage()), avant);
  EXPECT_EQ(Bloc().NombreX[0], 2);
  EXPECT_EQ(Bloc().NombreY[0], 2);
  EXPECT_EQ(Bloc().MargeBas[0], 25);
  F& g = Ouvrir();
  // A new window shows the kept layout, so the buttons are set from the block on opening.
  EXPECT_TRUE(g.SpeedButton2X2->EstEnfonce());
  EXPECT_FALSE(g.SpeedButton1X1->EstEnfonce());
}

TEST_F(Actualise, EachRunUsesTheWindowsSettingsAndTheTimetableSettingsComeBackOnce) {
  Partage().MargeHaut[0] = 33;
  const std::string avant = Octets(Partage());
  struct Cas {
    const char* nom;
    // A pointer to member lets the same steps run for either button on each new window.
    TXebsSkinButton* F::*bouton;
    std::int32_t resultat;
  };
  const Cas cas[] = {{"Imprimer", &F::BtnImprimer, mrOk}, {"Aperçu", &F::BtnPrevoir, mrYes}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    F& f = Ouvrir();
    f.SpeedButton1X2->click();
    (f.*c.bouton)->click();
    EXPECT_EQ(f.ModalResult(), c.resultat);
    // The run, made now by the opener, reads the window's settings.
    EXPECT_EQ(Octets(Partage()), Octets(Bloc()));
    // The layout buttons are named rows by columns: 1X2 is one row of two, hence NombreX 2.
    EXPECT_EQ(Partage().NombreX[0], 2);
    // Says that the shared settings on hand are borrowed and that a copy waits to go back.
    EXPECT_TRUE(A::SauvegardeEnAttente);
    // The opener prints after the button and before this point, so the restore must wait for the
    // destruction; done at the click, the run would read the timetable's settings.
    fiche_.reset();
    EXPECT_EQ(Octets(Partage()), avant);
    EXPECT_FALSE(A::SauvegardeEnAttente);
  }
}

TEST_F(Actualise, ARefusedMailThenAPrintStillPutsBackTheSettingsOfBeforeTheWindow) {
  WinProfesseur::Unite().AllerA(ecole_.Dupont);
  // The teacher is given an address and saved to the base, so that the refusal below comes from
  // the layout and not from a missing address.
  WinProfesseur::Unite().Tampon()->EMail = "dupont@exemple.test";
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  Partage().MargeHaut[0] = 33;
  const std::string avant = Octets(Partage());
  F& f = Ouvrir();
  // Two rows of one grid make two timetables a page, which the mail does not accept.
  f.SpeedButton2X1->click();
  ReponsesScriptees r;
  // The answer is queued before the click, because the message is modal and would otherwise wait
  // for a user.
  r.Repondre(mrOk);
  ASSERT_TRUE(f.BtnImprimerMailer->isVisibleTo(&f));
  f.BtnImprimerMailer->click();
  ASSERT_EQ(r.MessagesAffiches().size(), 1u);
  EXPECT_EQ(r.MessagesAffiches()[0].Texte, Texte("FicpparmZemParPageSuperieurAUn"));
  // mrNone keeps the window open after the refusal, so the user can correct the layout and run
  // again.
  EXPECT_EQ(f.ModalResult(), mrNone);
  // The window's settings already stand in; a change after the refusal,
  // then a print: the print reads it, and what comes back is what stood
  // before the window, not the window's settings of the refusal.
  f.SpeedButton1X1->click();
  f.BtnImprimer->click();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(Partage().NombreY[0], 1);
  EXPECT_EQ(Octets(Partage()), Octets(Bloc()));
  fiche_.reset();
  // Saving the shared settings again at the second click would have kept the borrowed ones; the
  // margin of 33 coming back shows that the first copy was used.
  EXPECT_EQ(Octets(Partage()), avant);
}

TEST_F(Actualise, ChangingAnOptionHereNeverChangesTheTimetableSettingsAndTheReverse) {
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    // One display for each slot, in slot order: teachers, groups, classes, rooms. The slot is
    // worked out by Afficher from the fourth value.
    static const Ecran ecrans[] = {{3, 1, 2, 0, "PROF", 4},
                                   {3, 4, 5, 1, "GROUPE", 4},
                                   {3, 2, 3, 2, "CLA", 4},
                                   {3, 5, 6, 4, "SALLE", 4}};
    // Taken anew on each round, because the ordinary window at the end of the loop changes the
    // shared settings.
    const std::string partage = Octets(Partage());
    const P bloc0 = Bloc();
    F& f = Ouvrir(ecrans[slot]);
    // The grid option is a toggle, so the check is against its former state and not against a
    // fixed value.
    const std::uint8_t quadrillage = Bloc().Quadrillage[slot];
    f.GrilleDZem->click();
    f.RadioButtonPaysage->click();
    f.SpeedButton1X3->click();
    // Index 11 is size 12, the list starting at 1.
    f.TailleStandard->SetItemIndex(11);
    f.TailleStandard1Change();
    f.HoraireDetaille3->click();
    f.BtnAnnuler->click();
    fiche_.reset();
    EXPECT_EQ(Octets(Partage()), partage);
    EXPECT_EQ(Bloc().NombreX[slot], 3);
    EXPECT_EQ(Bloc().Portrait[slot], 0);
    EXPECT_NE(Bloc().Quadrillage[slot], quadrillage);
    EXPECT_EQ(Bloc().TailleSouhaitee[slot], 12);
    EXPECT_EQ(Bloc().HoraireSurGrille[slot], 0);
    // The third time choice clears both flags, on the grid and in the lessons.
    EXPECT_EQ(Bloc().HoraireDansCours[slot], 0);
    // The other kinds' slots are left as they were.
    for (int k = 0; k < 4; ++k) {
      if (k == slot) continue;
      EXPECT_EQ(Bloc().NombreX[k], bloc0.NombreX[k]) << k;
      EXPECT_EQ(Bloc().Portrait[k], bloc0.Portrait[k]) << k;
      EXPECT_EQ(Bloc().Quadrillage[k], bloc0.Quadrillage[k]) << k;
      EXPECT_EQ(Bloc().TailleSouhaitee[k], bloc0.TailleSouhaitee[k]) << k;
      EXPECT_EQ(Bloc().HoraireSurGrille[k], bloc0.HoraireSurGrille[k]) << k;
    }
    // The timetable print's own window over the shared settings leaves
    // this block alone.
    const std::string bloc = Octets(Bloc());
    {
      // The inner block destroys this window before the comparison, so anything it writes on
      // closing is counted too.
      TFicheParamImpZEM ordinaire;
      ordinaire.show();
      ordinaire.SpeedButton2X2->click();
      ordinaire.GrilleDZem->click();
    }
    EXPECT_EQ(Octets(Bloc()), bloc);
    // Shows that the ordinary window did change something, in the same slot; without it the
    // comparison above would prove little.
    EXPECT_EQ(Partage().NombreX[slot], 2);
  }
}

TEST_F(Actualise, TheMailButtonByWorkGroupAndListKind) {
  struct Cas {
    const char* nom;
    Ecran ecran;
    bool mailer;
  };
  const Cas cas[] = {
      {"data, teachers", {3, 1, 2, 0, "PROF", 4}, true},
      {"data, teachers, another display", {3, 1, 2, 0, "PROF", 1}, true},
      {"data, students", {3, 3, 4, 255, "ELEVE", 1}, true},
      {"data, classes", {3, 2, 3, 2, "CLA", 4}, false},
      {"data, rooms", {3, 5, 6, 4, "SALLE", 4}, false},
      {"absences, teachers", {6, 1, 2, 0, "PROF", 3}, true},
      {"absences, classes", {6, 2, 3, 2, "CLA", 3}, false},
      {"another group, teachers", {2, 1, 2, 0, "PROF", 4}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    F& f = Ouvrir(c.ecran);
    // The button is offered for teachers and students in work groups 3 and 6, whatever the
    // display. Classes and rooms never have it in these cases, nor do teachers in group 2.
    EXPECT_EQ(f.BtnImprimerMailer->isVisibleTo(&f), c.mailer);
    // The buttons end at the page control's right edge.
    const int droite = f.XebsSkinPageControl1->geometry().right() + 1;
    // When the mail button is absent the print button takes its place at the end, leaving no gap.
    EXPECT_EQ((c.mailer ? f.BtnImprimerMailer : f.BtnImprimer)->geometry().right() + 1, droite);
    fiche_.reset();
  }
}

TEST_F(Actualise, TheListKindAloneChoosesTheContentAndTheCaption) {
  struct Cas {
    const char* nom;
    Ecran ecran;
    const char* contenu;
    const char* titre;
  };
  const Cas cas[] = {
      {"teachers", {3, 1, 2, 0, "PROF", 4}, "ContenuProfesseurs", "FicPParmZemProf"},
      {"classes", {3, 2, 3, 2, "CLA", 4}, "ContenuClasses", "FicPParmZemClasse"},
      {"classes of the absences", {6, 2, 3, 2, "CLA", 3}, "ContenuClasses", "FicPParmZemClasse"},
      {"students", {3, 3, 4, 255, "ELEVE", 4}, "ContenuClasses", "FicPParmZemEleve"},
      {"groups", {3, 4, 5, 1, "GROUPE", 4}, "ContenuClasses", "FicPParmZemGroupe"},
      {"rooms", {3, 5, 6, 4, "SALLE", 4}, "ContenuSalles", "FicPParmZemSalle"},
      {"rooms on the occupation display",
       {3, 5, 6, 4, "SALLE", 2},
       "ContenuSalles",
       "FicPParmZemSalle"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    F& f = Ouvrir(c.ecran);
    for (TXeSkinGroupBox* g : {f.ContenuProfesseurs, f.ContenuClasses, f.ContenuSalles})
      EXPECT_EQ(g->isVisibleTo(&f), g->objectName() == VersQString(c.contenu))
          << DepuisQString(g->objectName());
    EXPECT_EQ(f.Caption(), Texte(c.titre));
    EXPECT_TRUE(f.GroupBoxChoix->isVisibleTo(&f));
    // isHidden reads the box's own flag, which still answers when the box is on a page that is not
    // in front.
    EXPECT_FALSE(f.GroupBoxCouleur->isHidden());
    EXPECT_FALSE(f.GroupBoxCoursAImprimer->isVisibleTo(&f));
    // The replacement options belong to the teachers' list, in either work group.
    EXPECT_EQ(f.GroupBoxRemplacement->isVisibleTo(&f), c.ecran.typeListe == 1);
    const bool groupes = c.ecran.typeListe == 4;
    if (std::string(c.contenu) == "ContenuClasses") {
      EXPECT_EQ(f.ContenirClasseGroupeOuPartie->isVisibleTo(&f), !groupes);
      EXPECT_EQ(f.ContenirClasseLibellePartieComplet->isVisibleTo(&f), !groupes);
      // Also an equality of booleans: the room box stands at 254 for groups, and must stand
      // elsewhere for the other lists.
      EXPECT_EQ(f.ContenirClasseSalle->x() == 254, groupes);
    }
    // The content and the header follow one another at the top of the tab.
    QWidget* contenu = f.findChild<QWidget*>(VersQString(c.contenu));
    // bottom() is the last pixel inside the box, so 1 reaches the edge and 3 is the gap between
    // boxes.
    EXPECT_EQ(contenu->y(), f.GroupBoxPlageImpression->geometry().bottom() + 1 + 3);
    // For teachers the replacement box comes between the content and the header, so the header is
    // placed from it.
    const QWidget* avant = c.ecran.typeListe == 1 ? f.GroupBoxRemplacement : contenu;
    EXPECT_EQ(f.XeSkinGroupBoxEnteteEtPiedDePage->y(), avant->geometry().bottom() + 1 + 3);
    fiche_.reset();
  }
}

TEST_F(Actualise, TheReplacementBoxesAreOfferedWhateverThePeriodsAndTheMissingControlsAreAbsent) {
  // Both priorities are off, so the legend starts with nothing to explain.
  Bloc().Priorite1 = 0;
  Bloc().Priorite2 = 0;
  F& f = Ouvrir();
  for (const char* nom :
       {"NomPeriodeDansTitre", "Indispo", "Voeux", "IndispoS", "CheckBoxMemeGrilleSurPage"})
    EXPECT_EQ(f.findChild<QWidget*>(VersQString(nom)), nullptr) << nom;
  // The missing controls are null pointers in the class as well, so code shared with the timetable
  // window must test them before use.
  EXPECT_EQ(f.Indispo, nullptr);
  EXPECT_EQ(f.CheckBoxMemeGrilleSurPage, nullptr);
  EXPECT_TRUE(f.CheckBoxPriorite1->isEnabled());
  EXPECT_TRUE(f.CheckBoxPriorite2->isEnabled());
  // The legend depends on the priorities: it is grey while both are off and opens as soon as the
  // second is ticked.
  EXPECT_FALSE(f.CheckBoxLegendeRemplacement->isEnabled());
  f.CheckBoxPriorite2->click();
  EXPECT_EQ(Bloc().Priorite2, 1);
  EXPECT_EQ(Partage().Priorite2, 0);
  EXPECT_TRUE(f.CheckBoxLegendeRemplacement->isEnabled());
  // Every layout is offered, with no same grid on the page.
  f.SpeedButton3X2->click();
  // Three rows of two, so 2 across and 3 down.
  EXPECT_EQ(Bloc().NombreX[0], 2);
  EXPECT_EQ(Bloc().NombreY[0], 3);
}

// Ctrl+I on an actualised display: the dispatcher gives the window the
// actualised mode, the slot of the kind, a block with its defaults, and
// puts the timetable settings back at the end.
TEST_F(Actualise, TheDispatcherOpensTheWindowInActualisedMode) {
  // Every actualised timetable display is printable once the window is in.
  for (const auto& [groupe, onglet] : {std::pair{"ZEM", "PROF"},
                                       {"ZEM", "ELEVE"},
                                       {"ZEM", "CLA"},
                                       {"ZEM", "GROUPE"},
                                       {"ZEM", "SALLE"},
                                       {"ABS", "PROF"},
                                       {"ABS", "CLA"}})
    EXPECT_TRUE(WinImpression::Enregistre(groupe, onglet, "ZEMACTUALISE")) << groupe << onglet;
  struct Cas {
    const char* nom;
    Ecran ecran;
    std::int32_t tag;
    std::uint8_t slot;
  };
  const Cas cas[] = {{"teachers of the absences", {6, 1, 2, 0, "PROF", 3}, 11, 0},
                     {"students", {3, 3, 4, 255, "ELEVE", 4}, 13, 2},
                     {"rooms", {3, 5, 6, 4, "SALLE", 4}, 14, 3}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Afficher(c.ecran);
    // Slot 1 is none of the slots expected, so the dispatcher has to choose the slot itself for
    // the check to pass.
    WinPParm::GenreImpressionCourant = 1;
    Bloc() = P{};  // never filled
    const std::string avant = Octets(Partage());
    bool ouverte = false, actualisee = false;
    // The initial values 255 and -1 cannot be taken for a result if the window never opens.
    std::uint8_t slot = 255;
    std::int32_t margeBloc = -1;
    // The dispatcher's call below blocks in the window's modal loop. A timer at 0 runs once that
    // loop turns, which is the moment when the window can be looked at and closed.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<F*>(w); f && f->isVisible()) {
          ouverte = true;
          // Read while the window is open, since the dispatcher clears the flag before returning.
          actualisee = U::SemaineActualisee;
          slot = WinPParm::GenreImpressionCourant;
          // The remainder keeps the index inside the four slots even if the slot is wrong, so the
          // failure is reported by the check below.
          margeBloc = Bloc().MargeHaut[slot % 4];
          // Ends the modal loop; without this click the call would not return.
          f->BtnAnnuler->click();
        }
    });
    WinImpression::ImprimerEmploisDuTempsActualises(c.tag);
    // Checked first, because the values below mean nothing if no window was found.
    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(actualisee);
    EXPECT_EQ(slot, c.slot);
    // The block was all zeros before the call, so a margin of 10 shows that the dispatcher filled
    // in the defaults before opening.
    EXPECT_EQ(margeBloc, 10);
    EXPECT_FALSE(A::ParametresImpressionIncorrects());
    EXPECT_FALSE(U::SemaineActualisee);
    EXPECT_EQ(Octets(Partage()), avant);
  }
}

// "Imprimer" from the dispatcher: the run draws the actualised week of
// every teacher with the window's settings (its title comment), then the
// timetable settings are what they were.
TEST_F(Actualise, ImprimerRunsTheActualisedWeekWithTheWindowsSettings) {
  const PatieImp::TServicesPatieImp patience = PatieImp::Services;
  // Without the waiting service no wait interrupts the run.
  PatieImp::Services.PatienterImpression = nullptr;
  std::vector<WinPrZem::TRessourceDessinee> dessins;
  // The drawing code writes through this pointer into a local vector, so it must be null again
  // before the vector goes.
  WinPrZem::RessourcesDessinees = &dessins;
  std::vector<std::pair<std::string, bool>> titres;
  const auto complement = U::Services.ComplementTitre;
  // The wrapper calls the saved function, and calling an empty std::function would throw.
  ASSERT_TRUE(complement);
  // Wraps the real service and notes each title with the state of the week at that moment, which
  // could not be seen once the run is over.
  U::Services.ComplementTitre = [&] {
    titres.emplace_back(complement(), U::SemaineActualisee);
    return titres.back().first;
  };
  Afficher({3, 1, 2, 0, "PROF", 4});
  U::ChoixRessourcesImprimees = U::ChoixTout;
  Bloc().TitreDePage[0] = "Semaine actualisee";
  Bloc().DonneesAImprimer[0] = U::ChoixTout;
  // A different title in the shared block, so a run that read the wrong settings would be
  // recognised by its title.
  Partage().TitreDePage[0] = "Ordinaire";
  const std::string avant = Octets(Partage());
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<F*>(w); f && f->isVisible()) f->BtnImprimer->click();
  });
  WinImpression::ImprimerEmploisDuTempsActualises(11);
  // These are put back by hand as soon as the run returns, before the checks, so that a failing
  // one cannot leave them in place.
  WinPrZem::RessourcesDessinees = nullptr;
  U::Services.ComplementTitre = complement;
  PatieImp::Services = patience;
  ZemCanvasDestination().SetSurImprimante(false);
  ZemCanvasDestination().SetAvecZoom(true);
  std::vector<std::uint32_t> imprimes;
  for (const WinPrZem::TRessourceDessinee& d : dessins)
    if (d.Imprimante) imprimes.push_back(d.Ressource);
  EXPECT_EQ(imprimes, (std::vector<std::uint32_t>{ecole_.Dupont, ecole_.Martin}));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(titres.empty());
  for (const auto& [titre, actualisee] : titres) {
    EXPECT_EQ(titre, "Semaine actualisee");
    EXPECT_TRUE(actualisee);
  }
  EXPECT_EQ(Octets(Partage()), avant);
}

// A preview no one sees: its first sheet asks for the print.
class ApercuQuiImprime final : public U::TApercuPage {
 public:
  ApercuQuiImprime() : image_(200, 280, QImage::Format_RGB32) { image_.fill(Qt::white); }
  QImage& Image() override { return image_; }
  // False reports that there is no box to give, and the two sizes are left untouched.
  bool Boite(std::int32_t&, std::int32_t&) const override { return false; }
  void Afficher(const U::TEtatApercu&) override {
    // Two flags carry the request: this one asks for a run to the printer, the next ends the
    // preview.
    U::LancerImpressionDemandee = true;
    U::ContinuerApercu = false;
  }

 private:
  QImage image_;
};

// "Aperçu", then the print asked from the preview: two runs, both with the
// window's settings (nothing put back between them), then the timetable
// settings of before.
TEST_F(Actualise, APrintAskedFromThePreviewRunsAgainWithTheWindowsSettings) {
  const PatieImp::TServicesPatieImp patience = PatieImp::Services;
  PatieImp::Services.PatienterImpression = nullptr;
  std::vector<WinPrZem::TRessourceDessinee> dessins;
  WinPrZem::RessourcesDessinees = &dessins;
  std::vector<std::string> titres;
  const auto complement = U::Services.ComplementTitre;
  U::Services.ComplementTitre = [&] {
    titres.push_back(complement());
    return titres.back();
  };
  // TearDown restores the services as a whole, so this replacement does not need to be undone
  // here.
  U::Services.CreerApercu = [] { return std::make_unique<ApercuQuiImprime>(); };
  Afficher({3, 1, 2, 0, "PROF", 4});
  U::ChoixRessourcesImprimees = U::ChoixTout;
  Bloc().TitreDePage[0] = "Semaine actualisee";
  Bloc().DonneesAImprimer[0] = U::ChoixTout;
  Partage().TitreDePage[0] = "Ordinaire";
  const std::string avant = Octets(Partage());
  int fenetres = 0;
  // Fires once, in the modal loop opened by the call below, and presses the preview button. The
  // second run has to come from the preview's request, not from another click.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<F*>(w); f && f->isVisible()) {
        ++fenetres;
        f->BtnPrevoir->click();
      }
  });
  WinImpression::ImprimerEmploisDuTempsActualises(11);
  WinPrZem::RessourcesDessinees = nullptr;
  U::Services.ComplementTitre = complement;
  PatieImp::Services = patience;
  ZemCanvasDestination().SetSurImprimante(false);
  ZemCanvasDestination().SetAvecZoom(true);
  EXPECT_EQ(fenetres, 1);
  bool surImprimante = false, apercu = false;
  for (const WinPrZem::TRessourceDessinee& d : dessins)
    (d.Imprimante ? surImprimante : apercu) = true;
  EXPECT_TRUE(apercu);
  EXPECT_TRUE(surImprimante);
  ASSERT_FALSE(titres.empty());
  // The titles of both runs are in this list. If the shared settings were put back between the
  // preview and the print, the second run would give "Ordinaire".
  for (const std::string& t : titres) EXPECT_EQ(t, "Semaine actualisee");
  // The restore comes after the second run, and gives back the settings from before the window,
  // not a copy taken between the runs.
  EXPECT_EQ(Octets(Partage()), avant);
}

}  // namespace
}  // namespace zem::tests::actualise
