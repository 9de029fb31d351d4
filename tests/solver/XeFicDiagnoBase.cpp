// The calculation assistant on screen over a generated collège: a base
// without problems walks the seven checks to the end; teachers left no place
// by their unavailabilities stop the walk at the teachers' check with the
// texts of their problem, and the extraction marks them alone; an
// interruption confirmed closes the window and changes no extraction. With
// ZEM_CAPTURES naming a folder, pictures of the window are written there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinDomaine.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/control/windows/FicDiagnoBase.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {
namespace {

// The two overloads exist because QLabel and QAbstractButton share no base class with a text()
// method. Both give std::string, so the tests compare with plain literals.
std::string TexteLabel(const QLabel* l) { return DepuisQString(l->text()); }
std::string TexteLabel(const QAbstractButton* b) { return DepuisQString(b->text()); }
// Empty parts are kept by split, so blank lines count and an empty memo gives one empty string,
// not an empty vector.
std::vector<std::string> Lignes(const QPlainTextEdit* m) {
  std::vector<std::string> l;
  for (const QString& s : m->toPlainText().split(QLatin1Char('\n'))) l.push_back(DepuisQString(s));
  return l;
}

// Moves the table's current record to p before reading its buffer, so the caller's current teacher
// changes. A teacher that can't be reached also gives false.
bool ProfesseurExtrait(std::uint32_t p) {
  return WinProfesseur::Unite().AllerA(p) && WinProfesseur::Unite().Tampon()->EstExtrait;
}

class AssistantCalcul : public ::testing::Test {
 protected:
  // The Qt application has to exist before a test builds a widget. The two static settings are
  // written for each test because they outlive the fixture: the interruption test leaves
  // RespecterCoursPlaces false.
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    FicDiagnoBase::RespecterCoursPlaces = true;
  }
  void TearDown() override {
    // The hooks capture locals of the test body by reference, and those are gone by now, so the
    // hook is removed before anything else can run it. The window then goes while the collège is
    // still loaded.
    Noyau::DefinirAvantTraiterMessages(nullptr);
    fiche_.reset();
    generateur::LibererCollege();
  }
  // The teachers of the first courses, each once, in course order.
  std::vector<std::uint32_t> ProfesseursDesCours(std::size_t nombre) const {
    // Teachers are taken from courses so that blocking one leaves real courses without a place.
    // With links to teachers 7, 9, 7, 4 and nombre 2 the result is 7, 9. It can be shorter than
    // nombre, so callers check the size or use at().
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    std::vector<std::uint32_t> p;
    for (const std::uint32_t c : base_.Cours)
      for (const std::uint32_t l : m.LiensDuCours(c))
        if (m.LienGenre[l] == GenreProfesseur && p.size() < nombre &&
            std::find(p.begin(), p.end(), m.LienRessource[l]) == p.end())
          p.push_back(m.LienRessource[l]);
    return p;
  }
  // The whole week unavailable to the teacher, every week.
  static void SansPlace(std::uint32_t professeur) {
    // Places are numbered through the week from 0 and the last one is included: 5 days of 10
    // places would give 0 to 49.
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
        WinDisponibilite::GA_Professeur, professeur, WinDisponibilite::GD_IndisponibiliteDure, 0,
        static_cast<std::uint32_t>(infos.PlacesParJour * infos.JoursParSemaine - 1),
        TypeDomaineHebdomadaire::Intervalle(1, 52)));
  }
  TDiagnoBase& Ouvrir() {
    // The new window is built before the old one is destroyed. A test that needs the old one gone
    // first resets fiche_ itself, and references returned earlier die here.
    fiche_ = std::make_unique<TDiagnoBase>();
    // Shown for real, because isVisible() is false for every child of a hidden window.
    fiche_->show();
    return *fiche_;
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<TDiagnoBase> fiche_;
  tests::ReponsesScriptees reponses_;
};

TEST_F(AssistantCalcul, ABaseWithoutProblemsRunsEveryCheckToTheEnd) {
  TDiagnoBase& f = Ouvrir();
  EXPECT_EQ(DepuisQString(f.windowTitle()), "Assistant de calcul");
  EXPECT_EQ(f.EtatAssistant, TDiagnoBase::NonDemarre);
  EXPECT_EQ(f.PanelEtape->currentWidget(), f.Page0A);
  EXPECT_EQ(TexteLabel(f.BtnPrincipal), "Démarrer");
  EXPECT_EQ(TexteLabel(f.BtnSecondaire), "Quitter");
  EXPECT_TRUE(f.CheckBoxNonPriseEnCompteCoursPlaces->isVisible());
  EXPECT_FALSE(f.BtnTerciaire->isVisible());
  EXPECT_EQ(Lignes(f.Memo0A3).size(), 5u);
  tests::CapturerFenetre(&f, "assistant-debut.png");

  // The checks seen on the way, from the window's own steps.
  std::vector<int> controles;
  // The click below runs the whole walk before it returns, so the checks can be observed only from
  // this hook. A number is stored when it changes: turns seen as 1, 1, 2, 2, 3 give 1, 2, 3.
  Noyau::DefinirAvantTraiterMessages([&] {
    if (controles.empty() || controles.back() != f.ControleCourant)
      controles.push_back(f.ControleCourant);
  });
  f.BtnPrincipalClick();
  EXPECT_EQ(controles, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(f.EtatAssistant, TDiagnoBase::Termine);
  EXPECT_EQ(f.ControleCourant, 0);
  EXPECT_EQ(f.PanelEtape->currentWidget(), f.Page0A);
  EXPECT_EQ(TexteLabel(f.Label0A1), "Les contrôles sont terminés.");
  EXPECT_EQ(Lignes(f.Memo0A2), (std::vector<std::string>{
                                   "L'assistant n'a trouvé aucun problème dans la base. Vous "
                                   "pouvez lancer le calcul."}));
  EXPECT_EQ(TexteLabel(f.BtnPrincipal), "Terminer");
  EXPECT_FALSE(f.BtnSecondaire->isVisible());
  EXPECT_FALSE(f.CheckBoxNonPriseEnCompteCoursPlaces->isVisible());
  tests::CapturerFenetre(&f, "assistant-fin.png");
  // The same button that started the walk now closes the window, since its action follows
  // EtatAssistant.
  f.BtnPrincipalClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(AssistantCalcul, TeachersLeftNoPlaceAreShownWithTheirTextsAndExtracted) {
  const std::vector<std::uint32_t> p = ProfesseursDesCours(3);
  ASSERT_EQ(p.size(), 3u);
  SansPlace(p[0]);
  SansPlace(p[1]);
  // An extraction made before is replaced.
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p[2]));
  // Written to the current record, hence the move to p[2] just before. This teacher has courses
  // but no unavailability added, so the mark can disappear only if the extraction clears it.
  WinProfesseur::Unite().Tampon()->EstExtrait = true;

  TDiagnoBase& f = Ouvrir();
  f.BtnPrincipalClick();
  // Fatal, because in another state the second click on the main button would not be an
  // extraction.
  ASSERT_EQ(f.EtatAssistant, TDiagnoBase::ProblemeAffiche);
  EXPECT_EQ(f.ControleCourant, 2);
  EXPECT_EQ(f.PanelEtape->currentWidget(), f.Page1A);
  EXPECT_EQ(f.Jauge->Value(), 100);
  EXPECT_EQ(TexteLabel(f.LabelTitreEtapeEnCours), "Contrôle de l'occupation des ressources");
  EXPECT_EQ(TexteLabel(f.LabelSousTitreEtape), "Les professeurs");
  // Both teachers under one key: the title and the button in the plural,
  // the statement with the singular genitive.
  EXPECT_EQ(TexteLabel(f.LabelTitreProbleme), "Problème constaté pour 2 professeurs");
  EXPECT_EQ(TexteLabel(f.LabelProbleme),
            "Les indisponibilités du professeur ne laissent pas assez de places pour tous ses "
            "cours.");
  EXPECT_EQ(TexteLabel(f.LabelTitreSolution), "Contraintes des professeurs à modifier");
  EXPECT_EQ(Lignes(f.MemoSolutions), (std::vector<std::string>{"- Lever des indisponibilités."}));
  EXPECT_EQ(TexteLabel(f.BtnPrincipal), "Extraire les professeurs concernés");
  EXPECT_EQ(TexteLabel(f.BtnSecondaire), "Poursuivre");
  EXPECT_TRUE(f.BtnTerciaire->isVisible());
  tests::CapturerFenetre(&f, "assistant-probleme.png");

  f.BtnPrincipalClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_TRUE(ProfesseurExtrait(p[0]));
  EXPECT_TRUE(ProfesseurExtrait(p[1]));
  EXPECT_FALSE(ProfesseurExtrait(p[2]));
}

TEST_F(AssistantCalcul, GoingOnPastTheProblemsEndsWithThemStillToMend) {
  // at(0) throws when no teacher was found, which fails the test instead of reading past the end.
  SansPlace(ProfesseursDesCours(1).at(0));
  TDiagnoBase& f = Ouvrir();
  f.BtnPrincipalClick();
  ASSERT_EQ(f.EtatAssistant, TDiagnoBase::ProblemeAffiche);
  EXPECT_EQ(TexteLabel(f.BtnPrincipal), "Extraire le professeur concerné");
  int problemes = 1;
  // One blocked teacher may raise several problems, and each click goes on to the next or to the
  // end. The limit of 50 keeps a walk that never ends from hanging the test: the state check after
  // the loop then fails.
  while (f.EtatAssistant == TDiagnoBase::ProblemeAffiche && problemes < 50) {
    f.BtnSecondaireClick();
    ++problemes;
  }
  EXPECT_EQ(f.EtatAssistant, TDiagnoBase::Termine);
  EXPECT_EQ(Lignes(f.Memo0A2),
            (std::vector<std::string>{"Des problèmes ont été trouvés et restent à corriger. "
                                      "Tous les cours ne pourront pas être placés."}));
}

TEST_F(AssistantCalcul, AnInterruptionConfirmedClosesTheWindowAndExtractsNothing) {
  const std::uint32_t p = ProfesseursDesCours(1).at(0);
  SansPlace(p);
  // The check box: the courses placed count as not placed, kept for the
  // next opening.
  TDiagnoBase& f = Ouvrir();
  // The box and the setting are opposites: checked means RespecterCoursPlaces is false.
  f.CheckBoxNonPriseEnCompteCoursPlaces->SetChecked(true);
  EXPECT_FALSE(FicDiagnoBase::RespecterCoursPlaces);
  // Asked to stop during the first check: answered no, the check goes on;
  // asked again at the next turn and answered yes.
  int tours = 0;
  // The button is clicked from inside the walk, while the outer click is still running; in state
  // EnCours it asks to interrupt. Turn 1 passes untouched, turn 2 gets the no and leaves
  // Interruption false, turn 3 gets the yes and sets it.
  Noyau::DefinirAvantTraiterMessages([&] {
    ++tours;
    if (tours != 2 && tours != 3) return;
    EXPECT_EQ(f.EtatAssistant, TDiagnoBase::EnCours);
    EXPECT_EQ(f.ControleCourant, 1);
    EXPECT_EQ(TexteLabel(f.BtnPrincipal), "Interrompre");
    EXPECT_EQ(TexteLabel(f.LabelTitreProbleme), "Contrôle en cours...");
    if (tours == 2) tests::CapturerFenetre(&f, "assistant-en-cours.png");
    f.BtnPrincipalClick();
    EXPECT_EQ(f.Interruption, tours == 3);
  });
  // Queued before the walk starts, in the order the questions will come.
  reponses_.Repondre(mrNo).Repondre(mrYes);
  f.BtnPrincipalClick();
  // The check stopped at the resource where the answer was given.
  EXPECT_EQ(tours, 3);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre l'assistant de calcul ?");
  EXPECT_EQ(f.ModalResult(), mrCancel);
  // The blocked teacher would be reported by check 2, but the walk ended in check 1.
  EXPECT_FALSE(ProfesseurExtrait(p));
  // Destroyed first, so the box read next belongs to a new window and its state can come only from
  // the static setting.
  fiche_.reset();
  EXPECT_TRUE(Ouvrir().CheckBoxNonPriseEnCompteCoursPlaces->Checked());
}

TEST_F(AssistantCalcul, TheWordsOfEachCheck) {
  struct TCas {
    int Controle;
    bool Pluriel;
    FicDiagnoBase::TMots Mots;
    std::uint8_t Genre;
  };
  // Checks 1 and 5 share the words for classes, 2 and 4 those for teachers. The suffix makes the
  // adjective agree: "concerné" takes nothing for one teacher and "s" for several, "es" for rooms.
  const TCas cas[] = {
      {1, false, {"classe", "la", "de la", "e"}, GenreClasse},
      {5, true, {"classes", "les", "des", "es"}, GenreClasse},
      {2, false, {"professeur", "le", "du", ""}, GenreProfesseur},
      {4, true, {"professeurs", "les", "des", "s"}, GenreProfesseur},
      {3, true, {"salles", "les", "des", "es"}, GenreSalle},
      {6, true, {"cours", "les", "des", "s"}, GenreProfesseur},
      {7, false, {"service", "le", "du", ""}, GenreClasse},
      {0, false, {"", "", "", ""}, GenreProfesseur},
  };
  for (const TCas& c : cas) {
    const FicDiagnoBase::TMots m = FicDiagnoBase::Mots(c.Controle, c.Pluriel);
    EXPECT_EQ(m.Nom, c.Mots.Nom) << c.Controle;
    EXPECT_EQ(m.Article, c.Mots.Article) << c.Controle;
    EXPECT_EQ(m.ArticleGenitif, c.Mots.ArticleGenitif) << c.Controle;
    EXPECT_EQ(m.Suffixe, c.Mots.Suffixe) << c.Controle;
    // Check 0 means no check is running; the genre in its row is only filler and is not compared.
    if (c.Controle != 0) {
      EXPECT_EQ(FicDiagnoBase::GenreControle(c.Controle), c.Genre) << c.Controle;
    }
  }
}

}  // namespace
}  // namespace zem
