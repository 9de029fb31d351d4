// The print dispatcher: its keys whatever their letters' case, the opening
// of a form entry (shown, or its error text shown in its place, and freed in
// every case), the consultation's print right, the print-window loop with a
// scripted window and run, and the timetable prints' kind and tags.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/ParametresPlanningsPole.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"
#include "store/ModesConsultation.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// What the scripted forms and windows did.
struct Journal {
  // A test compares Liberees with Crees to prove that no form or window is leaked. SurImprimante
  // counts the runs that drew on the printer, so it can be lower than Executions, which also
  // counts the runs drawn into the preview.
  int Crees = 0, Montrees = 0, Liberees = 0, Executions = 0, SurImprimante = 0;
  // The run built by Boucle::Fenetre reads this to recognise an mrOk, so a window must store its
  // answer here before it returns it.
  std::int32_t Derniere = 0;  // the window's last answer
  std::vector<std::int32_t> Tags;
};

// A form whose whole life is written to the journal. It holds the journal by reference, so the
// journal must outlive both the form and the definition whose factory makes it.
class FicheScriptee final : public TFicheImpressionOuverte {
 public:
  FicheScriptee(Journal& j, std::string erreur, bool lever)
      : j_(j), erreur_(std::move(erreur)), lever_(lever) {
    ++j_.Crees;
  }
  ~FicheScriptee() override { ++j_.Liberees; }
  std::string TexteErreur() const override { return erreur_; }
  // The showing is counted before the throw, so a raising dialogue still leaves Montrees at 1. The
  // destructor then tells whether the unwinding freed the form.
  void MontrerModal() override {
    ++j_.Montrees;
    if (lever_) throw std::runtime_error("fin du dialogue");
  }

 private:
  Journal& j_;
  std::string erreur_;
  bool lever_;
};

// The returned factory keeps the journal by reference but copies the error text and the flag,
// because it runs later, when the entry is opened and the arguments of this call are gone. It
// ignores the information object it is handed.
TClasseFiche Classe(Journal& j, std::string erreur = {}, bool lever = false) {
  return {"TFicheScriptee", [&j, erreur, lever](const std::any&) {
            return std::make_unique<FicheScriptee>(j, erreur, lever);
          }};
}

// The procedure entries' calls, by tag.
std::vector<std::int32_t> appels;
// Procedure entries are registered by function address, which leaves no room for a captured
// journal. The calls therefore go to a list at namespace scope, and a test has to empty it before
// it counts.
void Procedure(std::int32_t tag) { appels.push_back(tag); }

TEST(DefinitionImpression, AKeyIsFoundWhateverTheCaseOfItsLettersAndAnUnknownKeyIsNot) {
  Journal j;
  TDefinitionImpression d;
  d.EnregistrerFormulaire(Classe(j), nullptr, "SERV", "CLA", "LISTE");
  d.EnregistrerProcedure(&Procedure, 11, "ZEM", "PROF", "ZEM");
  struct Cas {
    const char* Cle;
    bool Trouvee;
  };
  // The unknown keys cover three ways to miss: a last part that is not registered, a registered
  // key without its last part, and the empty string. A match on the beginning of a key would
  // wrongly accept SERV.CLA.
  for (const Cas& c : {Cas{"SERV.CLA.LISTE", true}, Cas{"serv.cla.liste", true},
                       Cas{"Serv.Cla.Liste", true}, Cas{"zem.prof.zem", true},
                       Cas{"ZEM.PROF.LISTE", false}, Cas{"SERV.CLA", false}, Cas{"", false}})
    EXPECT_EQ(d.Entree(c.Cle) != nullptr, c.Trouvee) << c.Cle;
  EXPECT_EQ(d.Cles(), (std::vector<std::string>{"SERV.CLA.LISTE", "ZEM.PROF.ZEM"}));
  appels.clear();
  EXPECT_TRUE(d.Imprimer("zem", "prof", "zem"));
  EXPECT_EQ(appels, std::vector<std::int32_t>{11});
  // False here means that no entry has this key. The list is not checked again, since no procedure
  // could have been reached.
  EXPECT_FALSE(d.Imprimer("ZEM", "PROF", "PLANNING"));
}

TEST(DefinitionImpression, AFormIsShownThenFreedAndItsVariableNamesItOnlyWhileOpen) {
  Journal j;
  TFicheImpressionOuverte* ouverte = nullptr;
  TFicheImpressionOuverte* vueOuverte = nullptr;
  TDefinitionImpression d;
  d.EnregistrerFormulaire({"TFiche",
                           [&](const std::any&) {
                             auto f = std::make_unique<FicheScriptee>(j, "", false);
                             return f;
                           }},
                          &ouverte, "ZEM", "SALLE", "LISTE");
  // The variable seen from inside the form's modal loop.
  const TDefFormImpression* e = d.Entree("ZEM.SALLE.LISTE");
  ASSERT_NE(e, nullptr);
  // A second definition registers the same key with the same variable, but its form looks at that
  // variable from inside its own modal loop. The form of the first definition could not do so, as
  // it only writes to the journal.
  TDefinitionImpression d2;
  d2.EnregistrerFormulaire({"TFiche",
                            [&](const std::any&) {
                              struct Espion final : TFicheImpressionOuverte {
                                TFicheImpressionOuverte** v;
                                TFicheImpressionOuverte** vu;
                                std::string TexteErreur() const override { return {}; }
                                // The value is copied while the loop runs, because the variable is
                                // expected to be null again once the opening returns. Afterwards
                                // the copy is only compared with null and must not be followed.
                                void MontrerModal() override { *vu = *v; }
                              };
                              auto f = std::make_unique<Espion>();
                              f->v = &ouverte;
                              f->vu = &vueOuverte;
                              return f;
                            }},
                           &ouverte, "ZEM", "SALLE", "LISTE");
  d2.OuvrirImpression("ZEM.SALLE.LISTE");
  EXPECT_NE(vueOuverte, nullptr);
  EXPECT_EQ(ouverte, nullptr);

  // The spying form never touched the journal, so the counts of 1 below belong to this opening
  // alone.
  d.OuvrirImpression("zem.salle.liste");
  EXPECT_EQ(j.Crees, 1);
  EXPECT_EQ(j.Montrees, 1);
  EXPECT_EQ(j.Liberees, 1);
  EXPECT_EQ(ouverte, nullptr);
}

TEST(DefinitionImpression, AFormWithAnErrorTextShowsItInsteadAndIsFreed) {
  Journal j;
  TDefinitionImpression d;
  d.EnregistrerFormulaire(Classe(j, "Il n'y a aucune donnée à imprimer."), nullptr, "ABS", "SERV",
                          "LISTE");
  ReponsesScriptees reponses;
  // The answer must be queued before the entry is opened, since the message box appears inside
  // Imprimer and takes its answer from there.
  reponses.Repondre(mrOk);
  // Imprimer answers true although the form was never shown: the result says that the entry was
  // found and allowed, not that something was printed.
  EXPECT_TRUE(d.Imprimer("ABS", "SERV", "LISTE"));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Il n'y a aucune donnée à imprimer.");
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre,
            Traduction::Traduire("WinImpressionImpressionImpossible"));
  EXPECT_EQ(j.Montrees, 0);
  EXPECT_EQ(j.Liberees, 1);
}

TEST(DefinitionImpression, AFormWhoseModalLoopRaisesIsStillFreedAndItsVariableCleared) {
  Journal j;
  TFicheImpressionOuverte* ouverte = nullptr;
  TDefinitionImpression d;
  d.EnregistrerFormulaire(Classe(j, "", true), &ouverte, "ZEM", "CLA", "LISTE");
  // The exception has to reach the caller unchanged. Only the cleanup on its way out is asked of
  // the dispatcher: the form freed and the variable set back to null.
  EXPECT_THROW(d.OuvrirImpression("ZEM.CLA.LISTE"), std::runtime_error);
  EXPECT_EQ(j.Liberees, 1);
  EXPECT_EQ(ouverte, nullptr);
}

TEST(DefinitionImpression, TheStudyHallFormIsMadeFromTheInformationObjectGiven) {
  TDefinitionImpression d;
  int recu = 0;
  Journal j;
  d.EnregistrerFormulaire({"TFiche",
                           [&](const std::any& infos) -> std::unique_ptr<TFicheImpressionOuverte> {
                             // std::any_cast matches the exact stored type, here const int*, which
                             // is the type of &creneau. The cast returns a pointer to that stored
                             // pointer, hence the two dereferences. An int* put in the object
                             // would not match, and recu would stay at 0.
                             if (const auto* p = std::any_cast<const int*>(&infos)) recu = **p;
                             // A factory may return no form at all. Imprimer still answers true,
                             // and there is nothing to show or free.
                             return nullptr;
                           }},
                          nullptr, "IMPSP", "ELEVE", "PERMANENCE");
  const int creneau = 42;
  EXPECT_TRUE(d.Imprimer("IMPSP", "ELEVE", "PERMANENCE", &creneau));
  EXPECT_EQ(recu, 42);
}

TEST(DefinitionImpression, ConsultationPrintsOnlyWithTheModesPrintRight) {
  Journal j;
  TDefinitionImpression d;
  d.EnregistrerFormulaire(Classe(j), nullptr, "SERV", "CLA", "LISTE");
  TGarde<std::uint8_t> mode(WinFichier::ModeAccesBase, WinFichier::ModeAccesBase);
  // The session's rights are saved by hand and put back on the last line of the test. The checks
  // in the loop are EXPECT, which carry on after a failure, so that line is still reached when a
  // case is wrong.
  const TypeFonctionnalitesConsultation avant = ModesConsultation::FonctionnalitesSession;
  struct Cas {
    std::uint8_t Mode;
    std::uint8_t Droit;
    bool Permis;
  };
  // The right only counts in consultation: with a right of 0, modification mode still prints,
  // while consultation mode refuses and Imprimer answers false.
  for (const Cas& c : {Cas{WinFichier::ModeModification, 0, true},
                       Cas{WinFichier::ModeConsultation, 1, true},
                       Cas{WinFichier::ModeConsultation, 0, false}}) {
    WinFichier::ModeAccesBase = c.Mode;
    ModesConsultation::FonctionnalitesSession.Impression = c.Droit;
    EXPECT_EQ(TDefinitionImpression::ImpressionAutorisee(), c.Permis);
    // The journal runs on over the cases, so each one is judged by the difference: one more form
    // shown when allowed, none when refused.
    const int avantMontrees = j.Montrees;
    EXPECT_EQ(d.Imprimer("SERV", "CLA", "LISTE"), c.Permis);
    EXPECT_EQ(j.Montrees - avantMontrees, c.Permis ? 1 : 0);
  }
  ModesConsultation::FonctionnalitesSession = avant;
}

TEST(DefinitionImpression, WithoutActiveDisplayNothingPrints) {
  TDefinitionImpression d;
  Journal j;
  d.EnregistrerFormulaire(Classe(j), nullptr, "SERV", "CLA", "LISTE");
  // The current composition is global and shared with other tests, so it is kept here and set
  // again at the end.
  TCompositionAffichage* avant = WinAffichage::CompositionCourante();
  WinAffichage::DefinirCompositionCourante(nullptr);
  EXPECT_FALSE(d.ImprimerAffichageActif(true));
  EXPECT_FALSE(d.ImprimerAffichageActif(false));
  EXPECT_EQ(j.Crees, 0);
  WinAffichage::DefinirCompositionCourante(avant);
}

// ---------------------------------------------------------------------------
// The loop

// A window answering its script in turn, and a run that notes where it drew.
struct FenetreScriptee final : TFenetreImpression {
  Journal& j;
  // The loop makes a new window for each pass, so the answers still to give live outside the
  // window. Each showing takes the first one off the shared list, and the next window goes on from
  // there.
  std::vector<std::int32_t>& script;
  std::string erreur;
  FenetreScriptee(Journal& jj, std::vector<std::int32_t>& s, std::string e)
      : j(jj), script(s), erreur(std::move(e)) {
    ++j.Crees;
  }
  ~FenetreScriptee() override { ++j.Liberees; }
  void DefinirTag(std::int32_t tag) override { j.Tags.push_back(tag); }
  std::int32_t MontrerModal() override {
    ++j.Montrees;
    // An exhausted script answers mrCancel, so a loop that asks for more windows than expected
    // ends instead of running for ever. The extra showing is still counted in Montrees, where the
    // test sees it.
    if (script.empty()) return j.Derniere = mrCancel;
    const std::int32_t r = script.front();
    script.erase(script.begin());
    j.Derniere = r;
    return r;
  }
  std::string TexteErreur() const override { return erreur; }
};

// Shared ground of the loop tests: the preview and printer services are replaced by ones that only
// set flags, so that no preview opens and no printer is addressed. The flags say where a run would
// have drawn.
struct Boucle : ::testing::Test {
  Journal j;
  std::vector<std::int32_t> script;
  // The preview's print button pressed during the n-th preview (0: never).
  int imprimerAuApercu = 0;
  int apercus = 0;
  bool surImprimante = false;
  std::string erreur;
  // Member initialisers run before the constructor's body, so this copy holds the services as they
  // were before the body replaces them. The destructor puts them back.
  WinImpression::TServices avant = WinImpression::Services;

  Boucle() {
    // Opening a preview points the drawing away from the printer, and DirigerVersImprimante below
    // points it back. A service that left surImprimante alone would let a preview after a print
    // count as printed.
    WinImpression::Services.OuvrirApercu = [this] {
      ++apercus;
      surImprimante = false;
    };
    WinImpression::Services.FermerApercu = [] {};
    WinImpression::Services.DirigerVersImprimante = [this] { surImprimante = true; };
    WinPrUtl::LancerImpressionDemandee = false;
  }
  ~Boucle() override {
    WinImpression::Services = avant;
    WinPrUtl::LancerImpressionDemandee = false;
    WinPrUtl::ContinuerApercu = false;
  }
  // Both functions capture this fixture and read erreur and script when they are called, so a test
  // may set these after taking the pair. A pair handed to WinImpression must be withdrawn before
  // the fixture is destroyed.
  TFenetreEtExecution Fenetre() {
    return {[this] { return std::make_unique<FenetreScriptee>(j, script, erreur); },
            [this] {
              // Traced for printing from the preview with imprimerAuApercu at 1: the first run
              // finds apercus at 1 and surImprimante false, so it raises the request. The second
              // run finds surImprimante true, counts as printed and raises nothing. Without the
              // test on surImprimante, the second run would ask for a print again.
              ++j.Executions;
              // "Imprimer" points the destination at the printer itself.
              if (surImprimante || j.Derniere == mrOk) ++j.SurImprimante;
              // The preview's print button, pressed while the pages are shown.
              if (apercus != 0 && apercus == imprimerAuApercu && !surImprimante)
                WinPrUtl::LancerImpressionDemandee = true;
            }};
  }
};

TEST_F(Boucle, EachAnswerOfTheWindowRunsWhatItAsks) {
  struct Cas {
    const char* Nom;
    std::vector<std::int32_t> Script;
    int ImprimerAuApercu;
    int Montrees, Executions, Imprimees;
  };
  const Cas cas[] = {
      // Aperçu, then closed: shown twice, drawn into the preview, nothing printed.
      {"apercu puis fermer", {mrYes, mrCancel}, 0, 2, 1, 0},
      // Aperçu, then print from the preview: printed once, no window again.
      {"apercu puis imprimer de l'apercu", {mrYes}, 1, 1, 2, 1},
      {"imprimer", {mrOk}, 0, 1, 1, 1},
      {"fermer", {mrCancel}, 0, 1, 0, 0},
      {"deux apercus puis imprimer", {mrYes, mrYes, mrOk}, 0, 3, 3, 1},
  };
  for (const Cas& c : cas) {
    // Assigning to the journal empties it in place, so the references held by the factories stay
    // valid.
    j = {};
    script = c.Script;
    imprimerAuApercu = c.ImprimerAuApercu;
    // The preview count starts again with each case, because imprimerAuApercu is a rank within the
    // case and not over the whole test.
    apercus = 0;
    surImprimante = false;
    // A value other than the expected 1, so that the check after the loop proves the number of
    // copies was reset and not merely left alone.
    WinImpression::NombreExemplaires = 7;
    WinImpression::TBoucle b;
    b.Fenetre = Fenetre();
    int passes = 0;
    b.ApresPassage = [&] { ++passes; };
    WinImpression::ExecuterBoucle(b, 14);
    EXPECT_EQ(j.Montrees, c.Montrees) << c.Nom;
    EXPECT_EQ(j.Executions, c.Executions) << c.Nom;
    EXPECT_EQ(j.SurImprimante, c.Imprimees) << c.Nom;
    EXPECT_EQ(j.Liberees, j.Crees) << c.Nom;
    // A pass is one window, whatever the number of runs it leads to. Printing from the preview
    // makes two runs within a single pass, and a window closed at once still counts as a pass.
    EXPECT_EQ(passes, c.Montrees) << c.Nom;
    EXPECT_EQ(j.Tags, std::vector<std::int32_t>(static_cast<std::size_t>(c.Montrees), 14))
        << c.Nom;
    EXPECT_EQ(WinImpression::NombreExemplaires, 1) << c.Nom;
  }
}

TEST_F(Boucle, SettingsOutOfBoundsAreGivenTheirDefaultsBeforeTheWindowOpens) {
  for (bool incorrects : {false, true}) {
    std::vector<bool> reinitialisations;
    WinImpression::TBoucle b;
    b.Fenetre = Fenetre();
    b.ParametresIncorrects = [&] { return incorrects; };
    // The argument is recorded as well as the call. Damaged settings must give exactly one call
    // with false, and sound ones no call at all, which an empty list shows.
    b.Reinitialiser = [&](bool zeros) { reinitialisations.push_back(zeros); };
    script = {mrCancel};
    WinImpression::ExecuterBoucle(b, 11);
    EXPECT_EQ(reinitialisations, incorrects ? std::vector<bool>{false} : std::vector<bool>{});
  }
}

TEST_F(Boucle, AWindowWithAnErrorTextShowsItAndEndsItsPassAsNo) {
  erreur = "Aucune classe n'est libre.";
  WinImpression::TBoucle b;
  b.Fenetre = Fenetre();
  // With this set, the loop asks the window for its error text before showing it, and shows the
  // text in a message if there is one.
  b.TexteErreurAvant = true;
  // The mrOk stays in the script unused. Had the window been shown, it would have caused a run and
  // the zero executions below would fail.
  script = {mrOk};
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  WinImpression::ExecuterBoucle(b, 1);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre,
            Traduction::Traduire("WinImpressionImpressionImpossible"));
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, erreur);
  EXPECT_EQ(j.Montrees, 0);
  EXPECT_EQ(j.Executions, 0);
  // One window made and freed also proves that the loop stopped there: a second pass would have
  // made another.
  EXPECT_EQ(j.Liberees, 1);
}

// ---------------------------------------------------------------------------
// The timetable prints

struct EmploisDuTemps : Boucle {
  // These guards start from each variable's own value, so building them changes nothing and the
  // tests may then assign the globals freely. Only the HTML mode is given a value of its own,
  // false.
  TGarde<std::uint8_t> genre{WinAffichage::GenreRessourceAffichee,
                             WinAffichage::GenreRessourceAffichee};
  TGarde<std::uint8_t> groupe{WinAffichage::GroupeDeTravailCourant,
                              WinAffichage::GroupeDeTravailCourant};
  TGarde<std::uint8_t> onglet{WinAffichage::OngletCourant, WinAffichage::OngletCourant};
  TGarde<bool> html{WinPrUtl::ModeHTML, false};
  EmploisDuTemps() {
    WinImpression::DefinirFenetreEmploisDuTemps(Fenetre(), Fenetre());
  }
  // The registered pairs point to this fixture. They are withdrawn here, while the journal and the
  // script of the base class still exist, since a derived destructor runs before its base's.
  ~EmploisDuTemps() override { WinImpression::DefinirFenetreEmploisDuTemps({}, {}); }
};

TEST_F(EmploisDuTemps, ThePrintKindFollowsTheResourcesOfTheCurrentTab) {
  struct Cas {
    std::uint8_t Genre;
    std::uint8_t Avant;
    std::uint8_t Attendu;
  };
  // Teacher, group, class, room; a part of class keeps the kind set before.
  for (const Cas& c : {Cas{0, 3, 0}, Cas{1, 0, 1}, Cas{2, 0, 2}, Cas{4, 0, 3}, Cas{3, 1, 1},
                       Cas{3, 3, 3}}) {
    WinAffichage::GenreRessourceAffichee = c.Genre;
    WinAffichage::GroupeDeTravailCourant = 3;
    // The kind set beforehand differs from the expected one where a change is wanted, so a
    // leftover cannot pass. The part of class, kind 3, is tried from 1 and from 3, and each must
    // stay.
    WinPParm::GenreImpressionCourant = c.Avant;
    // Cancelling is enough: the print kind is settled even when nothing is printed.
    script = {mrCancel};
    WinImpression::ImprimerEmploisDuTemps(11);
    EXPECT_EQ(WinPParm::GenreImpressionCourant, c.Attendu) << int(c.Genre);
  }
  // The students' list prints with the classes' settings, whatever tab was
  // shown before it.
  TCompositionAffichage* avantEleves = WinAffichage::CompositionCourante();
  // A local composition made current by address, so the former one must be set back before this
  // function ends.
  TCompositionAffichage eleves;
  eleves.GenreListe = 4;
  WinAffichage::DefinirCompositionCourante(&eleves);
  // On their own, the tab kinds 0 and 4 give the print kinds 0 and 3, as the table above shows.
  // Getting 2 from both proves that the list's kind wins over the tab's.
  for (const std::uint8_t precedent : {std::uint8_t{0}, std::uint8_t{4}}) {
    WinAffichage::GenreRessourceAffichee = precedent;
    script = {mrCancel};
    WinImpression::ImprimerEmploisDuTemps(13);
    EXPECT_EQ(WinPParm::GenreImpressionCourant, 2) << int(precedent);
  }
  WinAffichage::DefinirCompositionCourante(avantEleves);
}

TEST_F(EmploisDuTemps, ThePrintFlagsAreClearedAndTheWindowTakesTheRegisteredTag) {
  // Both flags start raised, so finding them lowered afterwards shows that the procedure did it.
  WinPrUtl::RegenerationWeb = true;
  WinPrUtl::SemaineActualisee = true;
  WinAffichage::GenreRessourceAffichee = 4;
  script = {mrOk};
  WinImpression::ImprimerEmploisDuTemps(14);
  EXPECT_FALSE(WinPrUtl::RegenerationWeb);
  EXPECT_FALSE(WinPrUtl::SemaineActualisee);
  EXPECT_EQ(j.Tags, std::vector<std::int32_t>{14});
  EXPECT_EQ(j.Executions, 1);
}

TEST_F(EmploisDuTemps, APublicationTakesTheTagOfTheCurrentResourceKindForATagOf0) {
  struct Cas {
    std::uint8_t Genre;
    std::int32_t Tag;
    std::int32_t Attendu;
  };
  // A tag of 0 is looked up from the kind: 0 gives 11, 2 gives 13, 4 gives 14, and the group kind
  // 1 stays at 0. A tag other than 0 is kept as it is: 12 stays 12 although kind 0 alone would
  // give 11.
  for (const Cas& c : {Cas{0, 0, 11}, Cas{2, 0, 13}, Cas{4, 0, 14}, Cas{1, 0, 0}, Cas{0, 12, 12}}) {
    WinAffichage::GenreRessourceAffichee = c.Genre;
    EXPECT_EQ(WinImpression::TagPublication(c.Tag), c.Attendu);
    j.Tags.clear();
    script = {mrCancel};
    WinPrUtl::ModeHTML = true;
    WinImpression::ImprimerEmploisDuTemps(c.Tag);
    EXPECT_EQ(j.Tags, std::vector<std::int32_t>{c.Attendu});
  }
}

TEST_F(EmploisDuTemps, TheRowsAreRegisteredOnceTheWindowIsGiven) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  struct Cas {
    const char* Cle;
    std::int32_t Tag;
  };
  // Several keys may share one tag, as the students and the classes do with 13. The HTML
  // publication is registered with 0, which leaves TagPublication to choose by the current
  // resource kind.
  for (const Cas& c : {Cas{"ZEM.PROF.ZEM", 11}, Cas{"ZEM.ELEVE.ZEM", 13}, Cas{"ZEM.CLA.ZEM", 13},
                       Cas{"ZEM.GROUPE.ZEM", 12}, Cas{"ZEM.SALLE.INDISPO", 14},
                       Cas{"ZEM.SALLE.ZEM", 14}, Cas{"ZEM.COURS.ZEM", 23},
                       Cas{"IMPSPZEM.MENU.PUBLIHTML", 0}}) {
    const TDefFormImpression* e = d->Entree(c.Cle);
    ASSERT_NE(e, nullptr) << c.Cle;
    EXPECT_EQ(e->ProcedureImpression, &WinImpression::ImprimerEmploisDuTemps) << c.Cle;
    EXPECT_EQ(e->TagImpression, c.Tag) << c.Cle;
  }
  // Given again, the rows are not registered twice.
  const std::size_t n = d->Cles().size();
  WinImpression::DefinirFenetreEmploisDuTemps(Fenetre(), Fenetre());
  EXPECT_EQ(d->Cles().size(), n);
  // The procedures whose windows are not in the program stay unregistered.
  for (const char* cle : {"ZEM.PROF.PLANNING", "ZEM.PROF.POLE", "ZEM.CLA.CLASSESANSCOURS",
                          "CONS.CONS.PLANNING", "IMPSP.GESTION.PUBLIHTML"})
    EXPECT_EQ(d->Entree(cle), nullptr) << cle;
}

// A window of the screens as its library gives it: a class of its own.
struct FenetreDeLaBibliotheque {
  // Starts at -1, a value no entry uses here, so a window shown without receiving its tag would be
  // noticed.
  std::int32_t Tag = -1;
  // The factory creates the window itself and the test never holds the object, so the tags are
  // kept in a static list. The list outlives the windows and has to be emptied before use.
  static inline std::vector<std::int32_t> tags;
  std::int32_t exec() {
    tags.push_back(Tag);
    return mrOk;
  }
};

TEST_F(EmploisDuTemps, AWindowClassOfTheScreensPlugsInThroughItsTagAndModalLoop) {
  int executions = 0;
  FenetreDeLaBibliotheque::tags.clear();
  WinImpression::DefinirFenetreEmploisDuTemps(
      {FabriqueFenetre<FenetreDeLaBibliotheque>(
           [](FenetreDeLaBibliotheque& f, std::int32_t tag) { f.Tag = tag; },
           [](FenetreDeLaBibliotheque& f) { return f.exec(); }),
       [&] { ++executions; }});
  WinAffichage::GenreRessourceAffichee = 0;
  // The tag must come from the entry, 23 for the courses. The current resource kind is 0, whose
  // own tag would be 11, so a tag taken from the kind would be caught.
  EXPECT_TRUE(WinImpression::Imprimer("ZEM", "COURS", "ZEM"));
  EXPECT_EQ(FenetreDeLaBibliotheque::tags, std::vector<std::int32_t>{23});
  EXPECT_EQ(executions, 1);
}

TEST_F(EmploisDuTemps, TheActualisedTimetablesPrintInActualisedModeOnlyWhileTheirWindowIsOpen) {
  bool actualiseVu = false;
  TFenetreEtExecution f = Fenetre();
  // The original run is copied out before it is replaced, and the new one captures that copy by
  // value. Calling f.Executer from inside the new run through the reference to f would make it
  // call itself without end.
  const auto executer = f.Executer;
  f.Executer = [&, executer] {
    // The flag is sampled during the run because it must be lowered again by the time the print
    // returns. Looking at it only afterwards could not tell whether it was ever raised.
    actualiseVu = WinPrUtl::SemaineActualisee;
    executer();
  };
  WinImpression::DefinirFenetre(&WinImpression::ImprimerEmploisDuTempsActualises, f, Fenetre());
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  for (const char* cle : {"ZEM.PROF.ZEMACTUALISE", "ZEM.SALLE.ZEMACTUALISE", "ABS.CLA.ZEMACTUALISE",
                          "IMPSPZEMACT.MENU.PUBLIHTML"}) {
    const TDefFormImpression* e = d->Entree(cle);
    ASSERT_NE(e, nullptr) << cle;
    EXPECT_EQ(e->ProcedureImpression, &WinImpression::ImprimerEmploisDuTempsActualises) << cle;
  }
  WinPrUtl::SemaineActualisee = false;
  WinPrUtl::RegenerationWeb = true;
  WinAffichage::GenreRessourceAffichee = 1;
  script = {mrOk};
  EXPECT_TRUE(d->Imprimer("ZEM", "GROUPE", "ZEMACTUALISE"));
  EXPECT_TRUE(actualiseVu);
  EXPECT_FALSE(WinPrUtl::SemaineActualisee);
  EXPECT_FALSE(WinPrUtl::RegenerationWeb);
  EXPECT_EQ(WinPParm::GenreImpressionCourant, 1);
  EXPECT_EQ(j.Tags, std::vector<std::int32_t>{12});
  // The fixture's destructor withdraws only the ordinary timetable windows. This pair also refers
  // to local variables of the test, so it has to be withdrawn here.
  WinImpression::DefinirFenetre(&WinImpression::ImprimerEmploisDuTempsActualises, {}, {});
}

TEST_F(EmploisDuTemps, TheAbsencePlanningsStartFromSettingsInsideTheirBounds) {
  WinImpression::DefinirFenetre(&WinImpression::ImprimerPlanningsAbsences, Fenetre());
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  const TDefFormImpression* e = d->Entree("ABS.CLA.PLANNING");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->TagImpression, 57);
  // A preview and then a close: two windows, both given tag 57, and a single run.
  script = {mrYes, mrCancel};
  d->OuvrirImpression("abs.cla.planning");
  EXPECT_EQ(j.Montrees, 2);
  EXPECT_EQ(j.Executions, 1);
  EXPECT_EQ(j.Tags, (std::vector<std::int32_t>{57, 57}));
  WinImpression::DefinirFenetre(&WinImpression::ImprimerPlanningsAbsences, {});
}

// ---------------------------------------------------------------------------
// The plannings

struct ImpressionPlannings : Boucle {
  // These three copies are made before the constructor's body changes the grid, and the destructor
  // writes them back. DimensionsGrille gives access to the stored geometry itself, so without the
  // copy the five days of ten places would remain for later tests.
  ParametresPlannings::TServices services = ParametresPlannings::Services;
  TypeInfosBase infos = WinPreference::InfosBaseCourante();
  TypeGeometrieGrille geometrie = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  ImpressionPlannings() {
    TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
    g.NombreJours = 5;
    g.PlacesParJour = 10;
    WinImpression::DefinirFenetre(&WinImpression::ImprimerPlannings, Fenetre());
  }
  ~ImpressionPlannings() override {
    WinPreference::DimensionsGrille(NetBase::BaseCourante, 0) = geometrie;
    WinImpression::DefinirFenetre(&WinImpression::ImprimerPlannings, {});
    ParametresPlannings::Services = services;
    WinPreference::InfosBaseCourante() = infos;
    // The settings are reset last, once the geometry, the services and the base information are
    // back.
    ParametresPlannings::InitialiserParametresPlannings(true);
  }
};

TEST_F(ImpressionPlannings, EachPlanningDisplayOpensThePlanningWindowWithItsKind) {
  struct Cas {
    const char* Cle;
    std::int32_t Tag;
    // The plannings number their kinds differently from the timetable prints: here a class is 1
    // and a room 2, where WinPParm::GenreImpressionCourant has 2 and 3.
    std::uint8_t Genre;
  };
  const Cas cas[] = {{"zem.prof.planning", 11, 0},
                     {"ZEM.CLA.PLANNING", 13, 1},
                     {"zem.salle.planning", 14, 2},
                     {"ZEM.COURS.PLANNING", 23, 3}};
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  for (const Cas& c : cas) {
    const TDefFormImpression* e = d->Entree(c.Cle);
    ASSERT_NE(e, nullptr) << c.Cle;
    EXPECT_EQ(e->TagImpression, c.Tag);
    // Tags and counts add up over the cases, so the journal is emptied before each opening.
    j = {};
    script = {mrYes, mrOk};
    d->OuvrirImpression(c.Cle);
    EXPECT_EQ(ParametresPlannings::GenrePlanning, c.Genre) << c.Cle;
    EXPECT_EQ(j.Tags, (std::vector<std::int32_t>{c.Tag, c.Tag})) << c.Cle;
    EXPECT_EQ(j.Executions, 2) << c.Cle;
  }
}

TEST_F(ImpressionPlannings, DamagedSettingsAreResetAndADayIsCheckedBeforeTheWindowOpens) {
  namespace P = ParametresPlannings;
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.PremierJourDeLaSemaine = 2;
  const std::uint8_t ouvres[7] = {1, 1, 1, 1, 1, 0, 0};
  std::copy(std::begin(ouvres), std::end(ouvres), b.JoursOuvres);
  // The displayed day is an index from 0, while the settings' days are numbered from 1. Index 2
  // therefore ticks day 3, which is what the second half of the test expects.
  P::Services.IndexJourAffiche = [] { return 2; };
  // The general planning's grids across a sheet, damaged: everything back
  // to the defaults, day position 1 of every kind.
  P::InitialiserParametresPlannings(false);
  // The damage is in slot 3, yet the window is opened with tag 11, that is for kind 0. Losing the
  // comment of slot 0 shows that one bad slot resets them all.
  P::Parametres.NombreX[3] = 0;
  P::Parametres.Commentaire[0].Assigner("Perdu");
  script = {mrCancel};
  WinImpression::ImprimerPlannings(11);
  EXPECT_EQ(P::Parametres.NombreX[3], 1);
  EXPECT_EQ(P::Parametres.Commentaire[0].vue(), "");
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(P::Parametres.Jour(1, k), 1);
  // Sound settings kept; a kind whose days were all unchecked gets the
  // display's day, the others keep theirs.
  P::Parametres.Commentaire[0].Assigner("Gardé");
  // Every day of kind 1 is cleared and the window is opened with tag 13, the tag of that same
  // kind. Kind 0 keeps the day 1 it received from the reset above.
  for (int d = 1; d <= 7; ++d) P::Parametres.Jour(d, 1) = 0;
  script = {mrCancel};
  WinImpression::ImprimerPlannings(13);
  EXPECT_EQ(P::Parametres.Commentaire[0].vue(), "Gardé");
  for (int d = 1; d <= 7; ++d) {
    EXPECT_EQ(P::Parametres.Jour(d, 1), d == 3 ? 1 : 0) << d;
    EXPECT_EQ(P::Parametres.Jour(d, 0), d == 1 ? 1 : 0) << d;
  }
  EXPECT_EQ(j.Montrees, 2);
  EXPECT_EQ(j.Executions, 0);
}

// ---------------------------------------------------------------------------
// The pole plannings

// The pole's print window: what it saw when shown and what the runs saw,
// an edit made as the user would, and its scripted answers.
struct Vu {
  std::int32_t Ressources = 0;  // the teachers' resources a grid
  bool PlanningPole = false;
  // 255 is none of the four kinds, 0 to 3, so an entry left unset cannot pass for a real one.
  std::uint8_t Genre = 255;
};
struct FenetrePole final : TFenetreImpression {
  std::vector<std::int32_t>& script;
  std::vector<Vu>& montrees;
  explicit FenetrePole(std::vector<std::int32_t>& s, std::vector<Vu>& m) : script(s), montrees(m) {}
  void DefinirTag(std::int32_t) override {}
  std::int32_t MontrerModal() override {
    namespace PP = ParametresPlannings;
    // The window reads the shared planning settings and not the pole's own, because a pole pass is
    // expected to put the pole settings in their place while it lasts. The values are noted before
    // the edit below.
    montrees.push_back({PP::Parametres.RessourcesParGrille[0], WinPrPla::PlanningPole, PP::GenrePlanning});
    // The edit goes into the shared settings, where a real window would make it. The pass must
    // carry it back to the pole settings before it restores the planning ones.
    PP::Parametres.Commentaire[0].Assigner("Langues vivantes");
    if (script.empty()) return mrCancel;
    const std::int32_t r = script.front();
    script.erase(script.begin());
    return r;
  }
};

struct ImpressionPoles : ImpressionPlannings {
  std::vector<Vu> montrees, executions;
  ImpressionPoles() {
    namespace PP = ParametresPlannings;
    WinImpression::DefinirFenetre(
        &WinImpression::ImprimerPlanningsPoles,
        {[this] { return std::make_unique<FenetrePole>(script, montrees); },
         [this] {
           executions.push_back(
               {PP::Parametres.RessourcesParGrille[0], WinPrPla::PlanningPole, PP::GenrePlanning});
         }});
    PP::InitialiserParametresPlannings(false);
    // The shared settings hold 12 resources and the pole's hold 9, so the number seen tells which
    // set was in use. The kind is likewise set to 2 for a pole pass to change it to 0.
    PP::Parametres.RessourcesParGrille[0] = 12;
    PP::Parametres.Commentaire[2].Assigner("Salles");
    PP::GenrePlanning = 2;
    ParametresPlanningsPole::ParametresParDefaut(false);
    ParametresPlanningsPole::Parametres.RessourcesParGrille[0] = 9;
  }
  ~ImpressionPoles() override {
    WinImpression::DefinirFenetre(&WinImpression::ImprimerPlanningsPoles, {});
    ParametresPlanningsPole::ParametresParDefaut(true);
  }
  // Encodes the whole planning settings into a block of bytes, so one comparison covers everything
  // the block holds and no field needs naming.
  static std::vector<std::uint8_t> Partages() {
    std::vector<std::uint8_t> o(ParametresPlannings::TailleBloc);
    ParametresPlannings::EncoderBloc(ParametresPlannings::Parametres, o.data());
    return o;
  }
};

TEST_F(ImpressionPoles, EachPassOfThePoleWindowWorksOnThePoleSettingsAndLeavesThePlanningOnes) {
  struct Cas {
    const char* Nom;
    std::vector<std::int32_t> Script;
    std::size_t Montrees, Executions;
  };
  const Cas cas[] = {{"fermer", {mrCancel}, 1, 0},
                     {"apercu puis imprimer", {mrYes, mrOk}, 2, 2},
                     {"imprimer", {mrOk}, 1, 1}};
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  const TDefFormImpression* e = d->Entree("zem.prof.pole");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->TagImpression, 11);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::vector<std::uint8_t> partages = Partages();
    // Emptied before each case, so the comment found afterwards must come from this case's window
    // and not from the previous one.
    ParametresPlanningsPole::Parametres.Commentaire[0].Assigner("");
    montrees.clear();
    executions.clear();
    script = c.Script;
    d->OuvrirImpression("ZEM.PROF.POLE");
    ASSERT_EQ(montrees.size(), c.Montrees);
    ASSERT_EQ(executions.size(), c.Executions);
    for (const std::vector<Vu>* vus : {&montrees, &executions})
      for (const Vu& v : *vus) {
        EXPECT_EQ(v.Ressources, 9);
        EXPECT_TRUE(v.PlanningPole);
        EXPECT_EQ(v.Genre, 0);
      }
    // The planning settings byte for byte as they were; the pole settings
    // keep the window's edit.
    EXPECT_EQ(Partages(), partages);
    // This holds for the closed window too: cancelling gives up the print but not the edit.
    EXPECT_EQ(ParametresPlanningsPole::Parametres.Commentaire[0].vue(), "Langues vivantes");
    EXPECT_FALSE(WinPrPla::PlanningPole);
  }
}

TEST_F(ImpressionPoles, DamagedPoleSettingsAreResetAndASlotWithoutDaysGetsTheWorkedDays) {
  namespace PO = ParametresPlanningsPole;
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // The third day is left out on purpose: with this gap, the expected days cannot be mistaken for
  // a plain run from the first day to the fifth.
  const std::uint8_t ouvres[7] = {1, 1, 0, 1, 1, 0, 0};
  std::copy(std::begin(ouvres), std::end(ouvres), b.JoursOuvres);
  // Out of bounds in the courses' slot only: kept.
  PO::Parametres.TailleTexte[3] = 40;
  for (int d = 1; d <= 7; ++d) PO::Parametres.Jour(d, 1) = 0;
  // The teachers' slot keeps one day ticked, so it must be left alone, while slot 1 without days
  // is filled from the worked days.
  for (int d = 1; d <= 7; ++d) PO::Parametres.Jour(d, 0) = d == 2;
  script = {mrCancel};
  WinImpression::ImprimerPlanningsPoles(11);
  EXPECT_EQ(PO::Parametres.TailleTexte[3], 40);
  EXPECT_EQ(PO::Parametres.RessourcesParGrille[0], 9);
  for (int d = 1; d <= 7; ++d) {
    EXPECT_EQ(PO::Parametres.Jour(d, 1), ouvres[d - 1]) << d;
    EXPECT_EQ(PO::Parametres.Jour(d, 0), d == 2 ? 1 : 0) << d;
  }
  // The teachers' last place before the first: every slot back to the
  // defaults, every day ticked.
  PO::Parametres.PremierePlace[0] = 6;
  // A first place of 6 with a last place of 5 is an empty range in the teachers' slot. This damage
  // triggers the full reset, which the size of 40 in slot 3 did not.
  PO::Parametres.DernierePlace[0] = 5;
  script = {mrCancel};
  WinImpression::ImprimerPlanningsPoles(11);
  EXPECT_EQ(PO::Parametres.TailleTexte[3], 6);
  EXPECT_EQ(PO::Parametres.RessourcesParGrille[0], 6);
  // The fixture gives ten places a day, numbered from 0, so the default last place is 9.
  EXPECT_EQ(PO::Parametres.DernierePlace[0], 9);
  // A reset ticks all seven days, unlike the repair of a slot without days, which follows the
  // worked ones. Slot 1 held 1, 1, 0, 1, 1, 0, 0 just before, so days 3, 6 and 7 must have
  // changed.
  for (int d = 1; d <= 7; ++d) EXPECT_EQ(PO::Parametres.Jour(d, 1), 1) << d;
}

}  // namespace
}  // namespace zem::tests
