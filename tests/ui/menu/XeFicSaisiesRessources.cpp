// The three entry dialogs of the selected resources on screen, over a
// generated collège: the information and abbreviation dialog laid out for its
// kind with its edit stopping at 40 or 5 characters, Enter moving to Valider;
// the room dialog showing the first room's value and giving the value typed
// to every selected room; the replacer dialog's box proposing, cycling and
// applying. With ZEM_CAPTURES naming a folder, a picture of each dialog is
// written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinMatiere.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"
#include "ui/grids/contraintes/WinJoursGarantis.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/FicSaisieRenseignement.h"
#include "ui/menu/FicSalle.h"
#include "ui/menu/FicStatutRemplacant.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

void Capturer(QWidget* w, const char* nom) {
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(w->grab().save(QFile::decodeName(dossier) + "/" + QLatin1String(nom) + ".png"));
  }
}

// Keys typed as the user types them.
void Taper(QWidget* w, const QString& texte) {
  for (const QChar c : texte) {
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &appui);
  }
}
void Entree(QWidget* w) {
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
}

class SaisiesRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 10, true, &erreur)) << erreur;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinParametreUtilisateur::Parametres().Confirmer = true;
  }
  void TearDown() override {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::ViderSelectionsListes();
    generateur::LibererCollege();
  }
  void Selectionner(std::uint8_t genreListe, const std::vector<std::uint32_t>& elements) {
    composition_.GenreListe = genreListe;
    WinAffichage::ViderSelectionsListes();
    TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
    infos.ElementVersRessource = nullptr;
    for (const std::uint32_t e : elements) Traces::InsererTrie(e, infos.Selection);
  }
  generateur::TBaseGeneree base_;
  TCompositionAffichage composition_;
};

TEST_F(SaisiesRessources, TheTextDialogIsLaidOutForItsKindAndItsEditStopsAtItsLimit) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    const char* titre;
    int largeur;
    int longueur;
    const char* tape;
    std::string attendu;
  };
  const Cas cas[] = {
      {"information", 0, "Renseignement", 310, 40,
       "Professeur principal des 3e, référent numérique, TZR", "Professeur principal des 3e, référent nu"},
      {"abbreviation", 1, "Nom abrégé", 220, 5, "DUPONT", "DUPON"},
  };
  Selectionner(2, {p[0], p[1]});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrYes);  // two teachers: confirmed
    tests::SurFenetreModale([&](QWidget* w) {
      auto* f = qobject_cast<TFicheSaisieRenseignement*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Caption(), c.titre);
      EXPECT_EQ(f->Client()->width(), c.largeur);
      EXPECT_EQ(f->EditRenseignement->maxLength(), c.longueur);
      EXPECT_EQ(f->BtnValider->Caption(), "Valider");
      EXPECT_EQ(f->BtnAnnuler->Caption(), "Annuler");
      // The layout: the edit under the label, the buttons under the panel,
      // Valider at the right.
      EXPECT_GE(f->EditRenseignement->y(), f->Label1->geometry().bottom() + 12);
      EXPECT_GT(f->BtnValider->x(), f->BtnAnnuler->x());
      EXPECT_GT(f->BtnValider->y(), f->PanelFond->geometry().bottom());
      EXPECT_LE(f->BtnValider->geometry().bottom(), f->Client()->height());
      EXPECT_TRUE(f->EditRenseignement->text().isEmpty());
      Taper(f->EditRenseignement, VersQString(c.tape));
      Capturer(f, c.genre == 0 ? "saisie-renseignement" : "saisie-abreviation");
      // Enter goes to Valider, which then validates.
      Entree(f->EditRenseignement);
      EXPECT_EQ(f->focusWidget(), f->BtnValider);
      f->BtnValider->click();
    });
    FicSaisieRenseignement::Saisir(c.genre);
    for (const std::uint32_t n : {p[0], p[1]})
      EXPECT_EQ(c.genre == 0 ? WinProfesseur::InfosProfesseur(n) : WinProfesseur::AbrevProfesseur(n),
                c.attendu);
  }
  // Annuler changes nothing.
  const std::string avant = WinProfesseur::AbrevProfesseur(p[0]);
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheSaisieRenseignement*>(w);
    ASSERT_NE(f, nullptr);
    Taper(f->EditRenseignement, QStringLiteral("XY"));
    f->BtnAnnuler->click();
  });
  FicSaisieRenseignement::Saisir(1);
  EXPECT_EQ(WinProfesseur::AbrevProfesseur(p[0]), avant);
}

TEST_F(SaisiesRessources, TheRoomDialogShowsTheFirstRoomAndGivesTheValueToAll) {
  const std::vector<std::uint32_t>& s = base_.Salles;
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(s[0], 28));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(s[1], 16));
  Selectionner(6, {s[0], s[1]});
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheSaisieSalle*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Modifier la sélection");
    EXPECT_EQ(DepuisQString(f->LabelSaisie->text()), "Capacité :");
    EXPECT_EQ(f->Saisie->value(), 28);
    f->Saisie->setValue(32);
    Capturer(f, "saisie-salle");
    f->BtnValider->click();
  });
  // Through the menu's table, as the capacity item (Tag 1) calls it.
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdModifierSalleClick", 1));
  EXPECT_EQ(WinSalle::CapaciteSalle(s[0]), 32);
  EXPECT_EQ(WinSalle::CapaciteSalle(s[1]), 32);
  // The number of rooms: its own caption and value; Annuler keeps it.
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheSaisieSalle*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(DepuisQString(f->LabelSaisie->text()), "Nombre de salles :");
    EXPECT_EQ(f->Saisie->value(), WinSalle::NombreDOccurencesSalle(s[0]));
    f->Saisie->setValue(3);
    f->BtnAnnuler->click();
  });
  const std::int32_t nombre = WinSalle::NombreDOccurencesSalle(s[1]);
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdModifierSalleClick", 0));
  EXPECT_EQ(WinSalle::NombreDOccurencesSalle(s[1]), nombre);
}

TEST_F(SaisiesRessources, TheReplacerDialogProposesCyclesAndApplies) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  for (const std::uint32_t n : {p[0], p[1]})
    ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseur(n, false));
  Selectionner(2, {p[0], p[1]});
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheStatutRemplacant*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Statut de remplaçant");
    EXPECT_EQ(f->CheckBoxRemplacant->Caption(), "Remplaçants");
    // None is a replacer: the box proposes them all, with their subjects.
    EXPECT_EQ(f->CheckBoxRemplacant->State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(f->RdBtnAffecter->Checked());
    EXPECT_TRUE(f->GroupBoxMatiere->isEnabled());
    Capturer(f, "statut-remplacant");
    // The cycle: none (the subjects greyed), as they are, all again.
    f->CheckBoxRemplacant->click();
    EXPECT_EQ(f->CheckBoxRemplacant->State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(f->GroupBoxMatiere->isEnabled());
    f->CheckBoxRemplacant->click();
    EXPECT_EQ(f->CheckBoxRemplacant->State(), TCheckBoxState::cbGrayed);
    EXPECT_TRUE(f->GroupBoxMatiere->isEnabled());
    Capturer(f, "statut-remplacant-mixte");
    f->CheckBoxRemplacant->click();
    EXPECT_EQ(f->CheckBoxRemplacant->State(), TCheckBoxState::cbChecked);
    f->BtnValider->click();
  });
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdModifierStatutRemplacantClick", 0));
  for (const std::uint32_t n : {p[0], p[1]})
    EXPECT_TRUE(WinProfesseur::Unite().Valeur(n, &TProfesseur::RemplacantPotentiel));
}

// The maximum hours of the teachers selected, through the menu's command:
// with two teachers whose day maxima differ the day list keeps each one's,
// Valider asks first (a refusal leaves the window open) and writes the
// maximum chosen into both; with one teacher the window names him and
// Annuler writes nothing.
TEST_F(SaisiesRessources, TheMaximumHoursWindowWritesOnlyWhenValidated) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  const auto maxJour = [](std::uint32_t n) {
    return WinJoursGarantis::LireValeurs({0, n}).MaxJour;
  };
  WinJoursGarantis::EnregistrerMaxHoraires({{0, p[0]}}, 6, 0, 0);
  WinJoursGarantis::EnregistrerMaxHoraires({{0, p[1]}}, 7, 0, 0);
  ASSERT_EQ(maxJour(p[0]), 6);
  ASSERT_EQ(maxJour(p[1]), 7);
  Selectionner(2, {p[0], p[1]});
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrNo).Repondre(mrYes);
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheMaxHeures*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(DepuisQString(f->windowTitle()), "Maximum horaire");
    EXPECT_FALSE(f->LabelNomRessource->isVisible());
    // The "as is" item: their maxima differ.
    EXPECT_EQ(f->PanelMaximumHoraire->ComboBoxMaxJournee->ItemIndex(), 0);
    // Item 5 stands for 4 places; nothing is written before Valider.
    f->PanelMaximumHoraire->ComboBoxMaxJournee->SetItemIndex(5);
    EXPECT_EQ(maxJour(p[0]), 6);
    Capturer(f, "max-heures-deux");
    f->BtnValider->click();
    EXPECT_TRUE(f->isVisible());  // the confirmation was refused
    f->BtnValider->click();
  });
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdAffecterMaxHeuresClick", 0));
  EXPECT_EQ(maxJour(p[0]), 4);
  EXPECT_EQ(maxJour(p[1]), 4);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 2u);

  Selectionner(2, {p[2]});
  const std::int32_t avant = maxJour(p[2]);
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheMaxHeures*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->LabelNomRessource->isHidden());
    EXPECT_FALSE(f->LabelNomRessource->text().isEmpty());
    f->PanelMaximumHoraire->ComboBoxMaxJournee->SetItemIndex(avant == 3 ? 2 : 3);
    Capturer(f, "max-heures-un");
    f->BtnAnnuler->click();
  });
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdAffecterMaxHeuresClick", 0));
  EXPECT_EQ(maxJour(p[2]), avant);
}

// The guaranteed free periods through the menu's command: the window of the
// constraint grid's panel, on the teachers selected.
TEST_F(SaisiesRessources, TheFreePeriodsCommandOpensItsWindowOnTheSelection) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  Selectionner(2, {p[0]});
  for (const char* gestionnaire : {"CmdGarantirJoursLibresClick", "CmdDemiJourneeClick"}) {
    bool ouverte = false;
    tests::SurFenetreModale([&](QWidget* w) {
      auto* f = qobject_cast<TFicheJoursGarantis*>(w);
      ASSERT_NE(f, nullptr);
      ouverte = true;
      if (std::string(gestionnaire) == "CmdGarantirJoursLibresClick")
        Capturer(f, "jours-garantis");
      f->BtnAnnuler->click();
    });
    EXPECT_TRUE(WinCommandesMenus::Executer(gestionnaire, 0)) << gestionnaire;
    EXPECT_TRUE(ouverte) << gestionnaire;
  }
}

// The colour command on the subjects list opens the colour dialog on the
// first subject's colour and gives the colour chosen to the subject; left
// with Annuler it changes nothing. On the councils list it does nothing.
TEST_F(SaisiesRessources, TheColourCommandOpensTheColourDialogOnTheSubjectsList) {
  const std::vector<std::uint32_t>& m = base_.Matieres;
  ASSERT_TRUE(WinMatiere::ModifierCouleurMatiereMatiere(m[0], 0x0080FF));  // orange, as blue-green-red
  Selectionner(1, {m[0]});
  for (const bool valider : {false, true}) {
    bool ouverte = false;
    tests::SurFenetreModale([&](QWidget* w) {
      auto* d = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(d, nullptr);
      ouverte = true;
      EXPECT_EQ(d->currentColor(), QColor(0xFF, 0x80, 0x00));
      d->setCurrentColor(QColor(0x10, 0x20, 0x30));
      if (valider)
        d->accept();
      else
        d->reject();
    });
    EXPECT_TRUE(WinCommandesMenus::Executer("CmdModifierCouleurClick", 0));
    EXPECT_TRUE(ouverte);
    if (!valider) {
      EXPECT_EQ(WinMatiere::CouleurMatiereMatiere(m[0]), 0x0080FF);
    }
  }
  EXPECT_EQ(WinMatiere::CouleurMatiereMatiere(m[0]), 0x302010);
  // The councils list: nothing opens.
  WinAffichage::GroupeDeTravailCourant = 7;
  Selectionner(10, {1});
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdModifierCouleurClick", 0));
  WinAffichage::GroupeDeTravailCourant = 0;
}

// The Extract menu's course tests through the menu's table: each extracts
// the courses its test names, and only them.
TEST_F(SaisiesRessources, TheCourseTestsOfTheExtractMenuExtractTheCoursesTheyName) {
  const std::vector<std::uint32_t>& c = base_.Cours;
  ASSERT_GE(c.size(), 3u);
  const auto courant = [] { return WinCours::Unite().NumeroCourant(); };
  const auto extrait = [](std::uint32_t cours) {
    return WinCours::Unite().Valeur(cours, &TCours::EstExtrait);
  };
  auto& s = WinExtra::Services;
  const auto avant = s;
  s.EstCoursComplexe = [&](const TypeDomaineHebdomadaire&) { return courant() == c[0]; };
  s.EstCoursAsynchrone = [&](const TypeDomaineHebdomadaire&) { return courant() == c[1]; };
  s.EstCoursNonConstant = [&](std::uint32_t periode) {
    EXPECT_EQ(periode, 0u);
    return courant() == c[2];
  };
  struct Cas {
    const char* Gestionnaire;
    std::uint32_t Cours;
  };
  const Cas cas[] = {
      {"CmdExtraireCoursComplexesClick", c[0]},
      {"CmdExtraireCoursAsynchronesClick", c[1]},
      {"CmdExtraireCoursNonConstantsSurAnneeClick", c[2]},
  };
  for (const Cas& k : cas) {
    EXPECT_TRUE(WinCommandesMenus::Executer(k.Gestionnaire, 0)) << k.Gestionnaire;
    for (const std::uint32_t n : {c[0], c[1], c[2]})
      EXPECT_EQ(extrait(n), n == k.Cours) << k.Gestionnaire << " " << n;
  }
  s = avant;
}

// The items of the three dialogs and of the consultation modes are built, so
// that the menus' rules enable them; the commands whose window is not built
// are not.
TEST(MenusSaisiesRessources, TheDialogsCommandsAreBuiltAndTheOthersNot) {
  tests::ApplicationEcrans();
  struct Cas {
    const char* gestionnaire;
    bool construit;
  };
  const Cas cas[] = {
      {"CmdAffecterRenseignementClick", true}, {"CmdAffecterAbreviationClick", true},
      {"CmdModifierSalleClick", true},         {"CmdModifierStatutRemplacantClick", true},
      {"CmdModifierDureeClick", true},         {"CmdPersonnaliserLeCoursClick", true},
      {"CmdAffecterFamilleClick", true},       {"CmdModeConsultClick", true},
      {"CmdAffecterMaxHeuresClick", true},     {"CmdGarantirJoursLibresClick", true},
      {"CmdDemiJourneeClick", true},           {"CmdExtraireCoursCoEnseignementClick", true},
      {"CmdCrsProblemeSiteClick", true},       {"CmdExtraireCoursAvecProblemeSalleClick", true},
      {"ExtraireLesCoursSoumisAUneRecreation1Click", true},
      {"ExtraireTousLesConseilsClick", true}, {"LancerFtp", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TFicheMenus::GestionnaireConstruit(c.gestionnaire), c.construit) << c.gestionnaire;
}

}  // namespace
}  // namespace zem
