// The web pages window on the offscreen platform over pictures the tests
// write: the changed and unchanged timetables of a kind, the pages opened
// through the desktop's URL opener (replaced here), deletions with their
// confirmation and the pages they leave, the pages written again on closing,
// and when regeneration is offered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "publish/web/PublicationDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinMatiere.h"
#include "publish/web/FicHTML.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/WinHTML.h"
#include "store/Xi.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
using namespace WinHTML;

// Builds a small published folder of classes and drives the web pages window over it. SetUp stores
// three classes, one course for 6A and a picture for each class, then dates the course after 6A's
// picture, so that 6A counts as changed and the two others as unchanged. The tests select rows and
// call the window's handlers themselves, so ListeSurSelection has to run after a selection and
// before the buttons' states are read. Answers to questions are queued in reponses_ ahead of the
// handler that asks, and the paths given to the opener collect in ouvertes_.
class FicheHTML : public SurPublication {
 protected:
  void SetUp() override {
    SurPublication::SetUp();
    // Kept for TearDown to put back: the replacement captures this fixture and must not outlive
    // it.
    ouvrirAvant_ = FicHTML::Services.OuvrirPage;
    FicHTML::Services.OuvrirPage = [this](const std::string& p) { ouvertes_.push_back(p); };
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
    c6A_ = ClasseDeTest("6A");
    ASSERT_TRUE(c6A_ && ClasseDeTest("5B") && ClasseDeTest("4C"));
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths, ArticleDe("PONDERATION", 6)));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    // Only 6A is tied to the course, so changing the course's date touches neither 5B nor 4C.
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        cours, c6A_, 2, TypeDomaineHebdomadaire::Intervalle(1, 52)));
    // The part before "_zem_" is also the name of the class's own page: 6a__ gives 6a__.html,
    // which the deletion test looks for.
    for (const char* f : {"6a___zem_010925_191225", "5b___zem_010925_191225",
                          "4c___zem_010925_191225"})
      ASSERT_TRUE(Toucher(Classes() + "/" + f + ".gif"));
    // 6A's course changed after its picture was written.
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    // Dates count in days, so this is one full day after the picture and the comparison does not
    // hang on the seconds the set-up takes. The date goes into the current record's buffer, hence
    // AllerA before it and Modifier after it to store it.
    WinCours::Unite().Tampon()->DerniereModif =
        FIO::DateFichier(Classes() + "/6a___zem_010925_191225.gif") + 1.0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    // The pages exist before a test begins; a test that wants to see one written removes it first.
    PagesHTML::GenererPublication(GenreClasses);
    PagesHTML::GenererPagesGenre(GenreClasses);
    WinAffichage::GenreRessourceAffichee = 2;
  }
  void TearDown() override {
    FicHTML::Services.OuvrirPage = ouvrirAvant_;
    SurPublication::TearDown();
  }
  std::string Classes() const { return Racine() + "/" + RepertoireGenre(GenreClasses); }
  // The window on the classes' tab.
  std::unique_ptr<TFicheHTML> Fenetre() {
    auto f = std::make_unique<TFicheHTML>();
    // The tab is set, then its change handler is called by hand; the tests keep the two together
    // and in this order.
    f->PageControl->SetTabIndex(FicHTML::OngletDuGenre(GenreClasses));
    f->PageControlChange();
    return f;
  }

  std::uint32_t c6A_ = 0;
  std::vector<std::string> ouvertes_;
  std::function<void(const std::string&)> ouvrirAvant_;
};

TEST_F(FicheHTML, TheTabsShowTheKindsAndTheChangedTimetablesApartFromTheOthers) {
  EXPECT_EQ(FicHTML::GenreDeLOnglet(0), GenreProfesseurs);
  EXPECT_EQ(FicHTML::GenreDeLOnglet(1), GenreClasses);
  EXPECT_EQ(FicHTML::GenreDeLOnglet(2), GenreEleves);
  EXPECT_EQ(FicHTML::GenreDeLOnglet(3), GenreSalles);
  EXPECT_EQ(FicHTML::GenreDeLOnglet(4), GenreSessions);
  auto f = Fenetre();
  EXPECT_EQ(f->GenreFenetre, GenreClasses);
  // One panel serves several tabs by changing parent: it sits on page 1 for the classes and on
  // page 3 for the rooms.
  EXPECT_EQ(f->PanelRessource->parent(), f->PageControl->Page(1));
  // The fixed rows are taken off, so the figures count timetables: 6A here, then 5B and 4C.
  EXPECT_EQ(f->ListeModifies->GetRowCount() - f->ListeModifies->GetFixedRows(), 1);
  EXPECT_EQ(f->ListeNonModifies->GetRowCount() - f->ListeNonModifies->GetFixedRows(), 2);
  // Viewing needs published pages but no selection, while deleting and regenerating need selected
  // rows.
  EXPECT_TRUE(f->BtnVisualiser->isEnabled());
  EXPECT_FALSE(f->BtnSupprimerSelection->isEnabled());
  EXPECT_FALSE(f->BtnGenererSelection->isEnabled());
  // The rooms' tab: nothing published there.
  f->PageControl->SetTabIndex(FicHTML::OngletDuGenre(GenreSalles));
  f->PageControlChange();
  EXPECT_EQ(f->PanelRessource->parent(), f->PageControl->Page(3));
  EXPECT_EQ(f->ListeNonModifies->GetRowCount() - f->ListeNonModifies->GetFixedRows(), 0);
  EXPECT_FALSE(f->BtnVisualiser->isEnabled());
}

TEST_F(FicheHTML, ViewingWritesTheKindsPagesAndOpensItsFramesetPage) {
  auto f = Fenetre();
  // With the page gone and the kind marked as altered, finding the file after the click proves
  // that viewing wrote it.
  fs::remove(FIO::VersChemin(Classes() + "/_Classes.html"));
  f->GenresAModifier.insert(GenreClasses);
  f->BtnVisualiserClick();
  EXPECT_EQ(ouvertes_, std::vector<std::string>{Racine() + "/Classes.html"});
  EXPECT_TRUE(fs::exists(FIO::VersChemin(Classes() + "/_Classes.html")));
  // Viewing has done the pending work, so the kind is no longer marked.
  EXPECT_TRUE(f->GenresAModifier.empty());
}

TEST_F(FicheHTML, DeletingAsksOnceInTheRightNumberAndNoKeepsEveryFile) {
  struct Cas {
    int lignes;
    const char* cle;
  };
  // One selected row must give the singular question and two rows the plural one.
  for (const Cas& c : {Cas{1, "FicWebSupprimerFichier"}, Cas{2, "FicWebSupprimerFichiers"}}) {
    SCOPED_TRACE(c.lignes);
    auto f = Fenetre();
    for (int i = 1; i <= c.lignes; ++i) f->ListeNonModifies->SelectionnerLigne(i);
    f->ListeSurSelection();
    EXPECT_TRUE(f->BtnSupprimerSelection->isEnabled());
    // 7 answers No; the deletions below answer 6 for Yes. The answer is queued before the click
    // because the question is asked inside the handler.
    reponses_.Repondre(7);
    // reponses_ lasts for both turns of the loop and keeps the first turn's message, so the count
    // is taken relative to this point.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    f->BtnSupprimerSelectionClick();
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, Traduction::Traduire(c.cle));
    EXPECT_EQ(Fichiers(Classes()).size(), 3u + 4u + 3u) << "three pictures, four pages, "
                                                           "a periods page each";
    EXPECT_TRUE(f->GenresAModifier.empty());
  }
}

// Two windows in turn: the first deletes 6A and one unchanged class, and its destruction at the
// end of the inner block is the closing under test; the second deletes the one picture left.
TEST_F(FicheHTML, DeletingEveryPictureTakesTheKindOutOfTheSiteAndClosingWritesThePagesAgain) {
  {
    auto f = Fenetre();
    f->ListeModifies->SelectionnerLigne(1);
    f->ListeNonModifies->SelectionnerLigne(1);
    f->ListeSurSelection();
    reponses_.Repondre(6);
    f->BtnSupprimerSelectionClick();
    // The deletion marks the kind; the list page is not written again until the window goes.
    EXPECT_EQ(f->GenresAModifier, std::set<std::uint8_t>{GenreClasses});
    EXPECT_EQ(f->ListeModifies->GetRowCount() - f->ListeModifies->GetFixedRows(), 0);
    EXPECT_EQ(f->ListeNonModifies->GetRowCount() - f->ListeNonModifies->GetFixedRows(), 1);
    EXPECT_FALSE(fs::exists(FIO::VersChemin(Classes() + "/6a___zem_010925_191225.gif")));
    EXPECT_FALSE(fs::exists(FIO::VersChemin(Classes() + "/6a__.html")));
    // The list page still names 6A until the window closes.
    fs::remove(FIO::VersChemin(Classes() + "/_Classes.html"));
  }
  // The page was removed while the window was still open, so its return can only come from the
  // closing.
  EXPECT_TRUE(fs::exists(FIO::VersChemin(Classes() + "/_Classes.html")))
      << "closing writes the kind's pages again";
  EXPECT_EQ(ImagesPublication, nullptr) << "the table goes with the window";
  auto f = Fenetre();
  f->ListeNonModifies->SelectionnerLigne(1);
  f->ListeSurSelection();
  reponses_.Repondre(6);
  f->BtnSupprimerSelectionClick();
  // This window is still alive, so the pages of the emptied kind go with the deletion itself and
  // do not wait for the closing.
  EXPECT_FALSE(fs::exists(FIO::VersChemin(Classes() + "/_Classes.html")));
  EXPECT_FALSE(fs::exists(FIO::VersChemin(Racine() + "/Classes.html")));
  EXPECT_FALSE(f->BtnVisualiser->isEnabled());
}

TEST_F(FicheHTML, RegenerationIsOfferedForChangedTimetablesAndOneSessionAtATime) {
  auto f = Fenetre();
  f->ListeNonModifies->SelectionnerLigne(1);
  f->ListeSurSelection();
  EXPECT_FALSE(f->BtnGenererSelection->isEnabled()) << "nothing changed is selected";
  f->ListeModifies->SelectionnerLigne(1);
  f->ListeSurSelection();
  EXPECT_TRUE(f->BtnGenererSelection->isEnabled());
  // On the sessions' tab, exactly one changed row.
  f->GenreFenetre = GenreSessions;
  f->ListeSurSelection();
  EXPECT_TRUE(f->BtnGenererSelection->isEnabled());
}

}  // namespace
}  // namespace zem::tests
