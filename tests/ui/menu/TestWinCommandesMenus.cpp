// The menu commands that forward: each handler's operation and argument by
// the item's Tag and the current display, a command whose operation is not
// installed left unbuilt, the timers given back when a long command fails;
// the confirmation of a change of courses by periods; and the
// personalisation of a course kept only when its window is validated.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinConformiteBase.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "support/ReponsesScriptees.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinCommandesServices.h"
#include "ui/menu/WinMenus.h"
#include "store/WinFichier.h"
#include "store/ModesConsultation.h"
#include "framework/Garde.h"

namespace zem {
namespace {

namespace W = WinCommandesMenus;

// The command table, the current composition and the work group are global to the program, so this
// fixture keeps the names it installs and gives that state back after each test. The recorded
// calls stay in the fixture, where a test clears them between two commands.
class CommandesMenus : public ::testing::Test {
 protected:
  // The address of the member is published, not a copy, so a test changes the current display just
  // by writing composition_.GenreListe.
  void SetUp() override { WinAffichage::DefinirCompositionCourante(&composition_); }
  void TearDown() override {
    // The pointer is cleared before composition_ is destroyed; left in place, it would dangle for
    // the next test.
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
    // Only the names in installees_ are removed. A test that calls DefinirOperation itself must
    // insert the name there too, or its lambda outlives the locals it captured.
    for (const std::string& o : installees_) W::DefinirOperation(o, nullptr);
  }
  // Every operation of the table recorded with its argument.
  void InstallerTout() {
    // A command names up to three operations, null where it has none. A name already defined is
    // skipped: one shared by several commands is installed once, and one installed beforehand is
    // neither replaced nor removed at the end.
    for (const W::TCommande& c : W::Commandes())
      for (const char* o : {c.Operation, c.OperationSinon, c.OperationListePropre})
        if (o && !W::OperationDefinie(o)) {
          installees_.insert(o);
          // The name is copied into the lambda as a string, and the call is logged as text:
          // operation "FicSalle.Saisir" with argument 1 gives "FicSalle.Saisir(1)", the form the
          // expected values use.
          W::DefinirOperation(o, [this, nom = std::string(o)](std::int32_t argument) {
            appels_.push_back(nom + "(" + std::to_string(argument) + ")");
          });
        }
  }
  TCompositionAffichage composition_;
  std::set<std::string> installees_;
  std::vector<std::string> appels_;
};

// The order matters: the table is first checked with nothing installed, then everything is
// installed and each case is run, and one operation is taken away at the end.
TEST_F(CommandesMenus, EachHandlerCallsItsOperationWithItsArgument) {
  std::set<std::string> gestionnaires;
  for (const W::TCommande& c : W::Commandes()) {
    // insert gives false in second when the name is already there, so two entries of the table for
    // the same handler fail here.
    EXPECT_TRUE(gestionnaires.insert(c.Gestionnaire).second) << c.Gestionnaire;
    // This holds only if no earlier test of the program left an operation installed, hence the
    // clean-up in TearDown.
    EXPECT_FALSE(W::Construite(c.Gestionnaire)) << c.Gestionnaire;
  }
  // A command that is not built is refused by a false return, not by an exception.
  EXPECT_FALSE(W::Executer("CmdModifierDureeClick", 0));
  InstallerTout();
  // The Tag, the work group and the kind of list are the inputs; appel is the one call expected,
  // with its argument.
  struct Cas {
    const char* gestionnaire;
    std::int32_t tag;
    std::uint8_t groupe;
    std::uint8_t liste;
    const char* appel;
  };
  // Rows that repeat a handler show what decides. CmdModifierDureeClick goes to the courses with
  // group 3 and list 7, but to the councils with 7 and 10. The argument is either the Tag, as 3
  // for cmdEnleverLesRessourcesDesCoursSelectionnes, or a fixed value:
  // CmdRepartirParProfesseurClick gets Tag 5 and passes 1.
  const Cas cas[] = {
      {"CmdModifierDureeClick", 0, 3, 7, "WinAffCours.ModifierDuree(0)"},
      {"CmdModifierDureeClick", 0, 7, 10, "WinAffConseilDeClasse.ModifierDureeConseils(0)"},
      {"CmdSuprimerCoursClick", 0, 7, 10, "WinAffConseilDeClasse.SupprimerConseils(0)"},
      {"CmdModifierSalleClick", 1, 3, 6, "FicSalle.Saisir(1)"},
      {"CmdModifierSalleClick", 0, 3, 6, "FicSalle.Saisir(0)"},
      {"CmdAffecterRenseignementClick", 0, 3, 2, "FicSaisieRenseignement.Saisir(0)"},
      {"CmdAffecterAbreviationClick", 0, 3, 2, "FicSaisieRenseignement.Saisir(1)"},
      {"cmdEnleverLesRessourcesDesCoursSelectionnes", 3, 3, 7,
       "WinEdite.EnleverRessourcesDesCours(3)"},
      {"CmdRepartirParProfesseurClick", 5, 3, 7, "FicRepa2.RepartirParProfesseur(1)"},
      {"CmdDepersonnaliserLeCoursClick", 0, 3, 7, "WinRepar.SupprimerModeRepartition(0)"},
      {"CmdAffecterHSMaxClick", 0, 4, 2, "WinEdite.AffecterHSMax(0)"},
      {"CmdAffecterHSMaxClick", 0, 4, 9, "TFicheRepartitionParProfesseur.AffecterHSMax(0)"},
      {"CmdModifierCouleurClick", 0, 3, 1, "WinAffMatiere.ModifierCouleur(0)"},
      {"CmdModifierCouleurClick", 0, 7, 10, "ICommandesListeConseils.ModifierCouleur(0)"},
      // The session commands: the councils' editor in their work group.
      {"CmdModifierDebutSessionClick", 0, 8, 11, "FicCreationSessionRencontre.ModifierSession(1)"},
      {"CmdModifierDebutSessionClick", 0, 7, 10, "FicListeSessionEtConseil.ModifierSession(1)"},
      {"CmdModifierDureeSessionClick", 0, 7, 10, "FicListeSessionEtConseil.ModifierSession(2)"},
      {"CmdModifierNbMaxConseilsClick", 0, 7, 10, "FicListeSessionEtConseil.ModifierSession(3)"},
      {"CmdAjouterConseilClick", 0, 7, 10, "FicListeSessionEtConseil.AjouterConseils(0)"},
      {"CmdDupliquerSessionClick", 0, 7, 10, "FicListeSessionEtConseil.DupliquerSession(0)"},
      {"CmdAffecterNiveauClick", 0, 2, 8, "WinAffMEF.AffecterNiveau(0)"},
      // The planned classes' list acts on its own rows.
      {"CmdAffecterNiveauClick", 0, 2, 15, "TInfosAffichageClassePrev.AffecterNiveau(0)"},
      {"CmdAffecterEffectifClick", 0, 2, 15, "TInfosAffichageClassePrev.ModifierSelection(0)"},
      {"CmdAffecterMEFClick", 0, 2, 15, "TInfosAffichageClassePrev.ModifierSelection(0)"},
      {"CmdAffecterMEFClick", 0, 3, 3, "WinAffClasse.AffecterMEF(0)"},
      {"CmdModifierEtatRencontre", 32, 8, 12, "WinAffRencontre.ModifierEtat(32)"},
      {"CmdExporterVersTAMRELClick", -1, 3, 0, "WinExportation.ExporterTamrel(-1)"},
      {"CmdImpressionSpecialeClick", 999, 4, 2, "WinImpression.ImprimerSpecial(999)"},
      {"CmdPublierPagesHTMLClick", 0, 3, 2, "WinImpression.PublierPagesHTML(0)"},
      {"CmdGererPagesHTMLClick", 0, 3, 2, "FicHTML.AfficherPagesHTML(0)"},
      {"STSWEBEtablirCorrespondancesClick", 0, 3, 0, "FrameChoixImportSTSWEB.Importer(3)"},
      {"CmdAffecterMaxHeuresClick", 0, 3, 2, "FicMaxHeures.AffecterMaxHeures(0)"},
      {"CmdDemiJourneeClick", 0, 3, 3, "FicJoursGarantis.GarantirJoursLibres(0)"},
      {"CmdUneLangueClick", 2057, 3, 0, "WinCommandesServices.ChangerLangue(2057)"},
      {"LettrestypespardefautmodifiablesClick", 0, 3, 0,
       "WinCommandesServices.InverserLettresTypesParDefaut(0)"},
      {"CmdVerificateurDeBaseActifClick", 0, 3, 0,
       "WinCommandesServices.InverserVerificateurDeBase(0)"},
      {"CmdImporterElevesSTSWEBClick", 1, 3, 0, "TBaseDbXMLSconetZEM.Importer(1)"},
      {"CmdImporterElevesSTSWEBClick", 2, 3, 0, "TBaseDbXMLSconetZEM.Importer(2)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.gestionnaire) + " " + std::to_string(c.tag));
    // The group and the list must be set before Executer, which picks the operation from the
    // display current at that moment.
    WinAffichage::GroupeDeTravailCourant = c.groupe;
    composition_.GenreListe = c.liste;
    appels_.clear();
    EXPECT_TRUE(W::Construite(c.gestionnaire));
    EXPECT_TRUE(W::Executer(c.gestionnaire, c.tag));
    // Comparing with a vector of one element also proves that the other operation of a choice did
    // not run.
    EXPECT_EQ(appels_, std::vector<std::string>{c.appel});
  }
  // Still refused although the operations named by the table are now installed.
  EXPECT_FALSE(W::Executer("CmdQuitterClick", 0));
  // A choice is built only when both its operations are.
  W::DefinirOperation("WinAffConseilDeClasse.ModifierDureeConseils", nullptr);
  // The last case left group 3 and list 0 current, not the councils' 7 and 10, so the missing
  // operation makes the command unbuilt even where the display does not call for it.
  EXPECT_FALSE(W::Construite("CmdModifierDureeClick"));
}

// An operation of a fixed value still reads the item chosen: the
// correspondences' item of an establishment gives mode 3, its Tag the
// establishment, which is forgotten once the command ends.
TEST_F(CommandesMenus, AnOperationOfAFixedValueReadsTheTagOfTheItemChosen) {
  std::vector<std::pair<std::int32_t, std::int32_t>> appels;
  W::DefinirOperation("FrameChoixImportSTSWEB.Importer", [&](std::int32_t argument) {
    // The Tag is read inside the operation because it is set only while the command runs; Tag 7
    // gives the pair 3 and 7.
    appels.emplace_back(argument, W::TagEnCours());
  });
  // The operation was installed without InstallerTout, so it is entered by hand for TearDown to
  // remove.
  installees_.insert("FrameChoixImportSTSWEB.Importer");
  for (const std::int32_t tag : {0, 2, 7}) {
    SCOPED_TRACE(tag);
    appels.clear();
    EXPECT_TRUE(W::Executer("STSWEBEtablirCorrespondancesClick", tag));
    EXPECT_EQ(appels, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, tag}}));
    EXPECT_EQ(W::TagEnCours(), 0);
  }
}

// The two switches come back after two clicks; the language items switch
// to the running language only until the language modules are installed,
// and tell the user when the switch fails.
TEST(CommandesServices, TheSwitchesComeBackAfterTwoClicksAndAFailedLanguageIsReported) {
  namespace S = WinCommandesServices;
  // Each inversion returns the new value, so starting from false the two calls give true, then
  // false, and the switch ends as it began.
  EXPECT_FALSE(S::LettresTypesParDefautModifiables);
  EXPECT_TRUE(S::InverserLettresTypesParDefaut());
  EXPECT_FALSE(S::InverserLettresTypesParDefaut());
  EXPECT_FALSE(S::LettresTypesParDefautModifiables);
  // This switch starts on, the reverse of the other one. An assertion stops the test here, since
  // the two inversions below restore the right state only from true.
  ASSERT_TRUE(WinConformiteBase::VerificateurDeBaseActif);
  EXPECT_FALSE(S::InverserVerificateurDeBase());
  EXPECT_FALSE(WinConformiteBase::VerificateurDeBaseActif);
  EXPECT_TRUE(S::InverserVerificateurDeBase());
  // An empty Service stands for language modules not installed; Change is both the result expected
  // and the absence of a message.
  struct Cas {
    const char* Nom;
    std::function<bool(std::int32_t)> Service;
    std::int32_t Langue;
    bool Change;
  };
  // Language 1036 is accepted without modules but refused in the last row: once a service is
  // installed its answer decides, even for the running language.
  const Cas cas[] = {
      {"the running language", nullptr, 1036, true},
      {"another language without the modules", nullptr, 1040, false},
      {"a language the modules give", [](std::int32_t l) { return l == 1040; }, 1040, true},
      {"a language the modules refuse", [](std::int32_t) { return false; }, 1036, false},
  };
  for (const Cas& c : cas) {
    tests::ReponsesScriptees reponses;
    // An answer is queued only where the failure message is expected.
    if (!c.Change) reponses.Repondre(mrOk);
    S::Services.ChangerLangue = c.Service;
    EXPECT_EQ(S::ChangerLangue(c.Langue), c.Change) << c.Nom;
    // The count is asserted, not just expected, because the text of message 0 is read next.
    ASSERT_EQ(reponses.MessagesAffiches().size(), c.Change ? 0u : 1u) << c.Nom;
    if (!c.Change) {
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Le changement de langue a échoué.") << c.Nom;
    }
  }
  // The service is global, so it is emptied for the tests that follow.
  S::Services.ChangerLangue = nullptr;
}

// The suspension level is sampled inside the operation and again after the command, whether it
// returned or threw.
TEST_F(CommandesMenus, TheTimersComeBackWhenALongCommandFails) {
  struct Cas {
    const char* gestionnaire;
    bool suspend;
    bool echoue;
  };
  // The last row is a command that does not suspend the timers: its level stays 0 while it runs,
  // and its exception still reaches the caller.
  const Cas cas[] = {
      {"CmdExporterVersTAMRELClick", true, true},
      {"CmdImporterDonneesGEPClick", true, false},
      {"STSWEBConstruireClick", true, true},
      {"ExporteraveclassistantSTSWEBClick", false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.gestionnaire);
    const W::TCommande* commande = W::Commande(c.gestionnaire);
    ASSERT_NE(commande, nullptr);
    // Minus one cannot be mistaken for a level, so an operation that never ran fails the
    // comparison with 0 as well as with 1.
    std::int32_t niveau = -1;
    // The lambda refers to locals of this turn of the loop; the next turn replaces it when it
    // names the same operation, and TearDown removes the rest.
    W::DefinirOperation(commande->Operation, [&](std::int32_t) {
      niveau = WinArchivageEtSauvegarde::NiveauSuspension();
      if (c.echoue) throw std::runtime_error("échec");
    });
    installees_.insert(commande->Operation);
    if (c.echoue)
      EXPECT_THROW(W::Executer(c.gestionnaire, 0), std::runtime_error);
    else
      EXPECT_TRUE(W::Executer(c.gestionnaire, 0));
    EXPECT_EQ(niveau, c.suspend ? 1 : 0);
    // Back to 0 even after the exception, so the level is released on both ways out; otherwise the
    // timers would stay suspended after a failed command.
    EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
  }
}

// The question is built from plain facts, with no base or window, so the wording is checked apart
// from the asking, which comes at the end.
TEST(QuestionParPeriodes, TheKeysFollowThePeriodTheClosedPeriodsTheFixedCoursesAndTheCount) {
  using C = W::TCommandePeriodes;
  struct Cas {
    const char* nom;
    C commande;
    W::TFaitsPeriodes faits;
    bool poser;
    std::string titre;
    std::string texte;
  };
  W::TFaitsPeriodes un;
  un.Nombre = 1;
  W::TFaitsPeriodes deux;
  deux.Nombre = 2;
  // Copied from two courses, with DansPeriodeActive left unset: the active period then gives the
  // first line of the title and the fixed course the second.
  W::TFaitsPeriodes horsPeriode = deux;
  horsPeriode.PeriodeActive = true;
  horsPeriode.NomPeriode = "Trimestre 1";
  horsPeriode.Fixes = 1;
  W::TFaitsPeriodes dansPeriode = un;
  dansPeriode.PeriodeActive = true;
  dansPeriode.DansPeriodeActive = true;
  // One course and one period, to get the singular forms "Le cours" and "Période clôturée".
  W::TFaitsPeriodes clos = un;
  clos.SurPeriodesCloturees = true;
  clos.UnePeriode = true;
  clos.NomsPeriodes = "Semestre 1";
  const std::string crlf = "\r\n";
  // One course alone asks nothing, two ask about the whole selection, and removing the mode is
  // asked even for one. In the row of the extracted courses, the limit to the active period takes
  // the place of the warning about lost personalisations.
  const Cas cas[] = {
      {"one course precised asks nothing", C::Preciser, un, false, "", ""},
      {"one course within the active period asks nothing", C::Preciser, dansPeriode, false, "",
       ""},
      {"two courses precised", C::Preciser, deux, true, "",
       "Confirmez-vous la modification de toute la sélection ?"},
      {"outside the active period with a fixed course", C::Preciser, horsPeriode, true,
       "Période active : Trimestre 1" + crlf + "Attention : certains de ces cours sont fixes.",
       "Les cours seront modifiés sur la période active uniquement." + crlf +
           "Confirmez-vous la modification ?"},
      {"removing the mode of the extracted courses outside the period",
       C::DepersonnaliserExtraction, horsPeriode, true,
       "Période active : Trimestre 1" + crlf + "Attention : certains de ces cours sont fixes.",
       "Les cours seront modifiés sur la période active uniquement." + crlf +
           "Confirmez-vous la modification de tous les cours extraits ?"},
      {"on a closed period", C::Preciser, clos, true, "Période clôturée : Semestre 1",
       "Le cours sera modifié sur les périodes non clôturées uniquement." + crlf +
           "Confirmez-vous la modification ?"},
      {"removing the mode of one course is always asked", C::DepersonnaliserSelection, un, true,
       "",
       "La suppression du mode de répartition supprime toutes les personnalisations des séances." +
           crlf + "Confirmez-vous cette suppression ?"},
      {"removing the mode of the selection", C::DepersonnaliserSelection, deux, true, "",
       "La suppression du mode de répartition supprime toutes les personnalisations des séances." +
           crlf + "Confirmez-vous cette suppression sur toute la sélection ?"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const W::TQuestion q = W::QuestionParPeriodes(c.commande, c.faits);
    EXPECT_EQ(q.Poser, c.poser);
    // Where nothing is asked, the title and the text must be empty too.
    EXPECT_EQ(q.Titre, c.titre);
    EXPECT_EQ(q.Texte, c.texte);
  }
  // The preference off: nothing shown, answered Oui.
  WinParametreUtilisateur::Parametres().Confirmer = false;
  {
    // No answer is queued, as no message should appear.
    tests::ReponsesScriptees reponses;
    EXPECT_TRUE(W::Confirmer(W::QuestionParPeriodes(C::Preciser, deux)));
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  // The preference is global: it is put back on, which also lets the refusal below reach the
  // user's answer.
  WinParametreUtilisateur::Parametres().Confirmer = true;
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrNo);
  EXPECT_FALSE(W::Confirmer(W::QuestionParPeriodes(C::Preciser, deux)));
}

TEST(PersonnaliserCours, TheModeAndTheDistributionAreKeptOnlyWhenTheWindowIsValidated) {
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::College(base, 10, true, &erreur)) << erreur;
  std::uint32_t cours = 0;
  // The search does not stop at the first match, so it keeps the last course that has no parent
  // and whose mode is 0, the value the cancelled cases must come back to.
  for (const std::uint32_t c : base.Cours)
    if (WinCours::ParenteCours(c) == 0 &&
        WinCours::Unite().Valeur(c, &TCours::ModeRepartition) == 0)
      cours = c;
  ASSERT_NE(cours, 0u);
  // Read again from the table at each call, so it shows what is stored at that moment.
  const auto mode = [&] { return WinCours::Unite().Valeur(cours, &TCours::ModeRepartition); };
  enum class Fin { Ok, Annuler, Echec };
  struct Cas {
    const char* nom;
    Fin fin;
  };
  // OK comes last because it leaves the course at mode 2, while the two other cases need to start
  // from 0 and must return to it.
  const Cas cas[] = {
      {"Annuler keeps neither the mode nor the distribution", Fin::Annuler},
      {"a failing window keeps nothing", Fin::Echec},
      {"OK keeps both", Fin::Ok},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A value outside the modes used here, so a window that never opened is noticed.
    std::uint8_t modeVu = 0xFF;
    std::vector<std::uint8_t> repartitions;
    W::Services.LancerRepartition = [&](std::uint8_t m, bool, bool) {
      repartitions.push_back(m);
      // What the distribution writes: here, the course's mode again.
      WinCours::ModifierModeRepartitionCours(cours, 2);
    };
    // The window samples the mode while it is open, then ends by OK, by Annuler or by an
    // exception.
    W::Services.OuvrirCoursComplexe = [&] {
      modeVu = mode();
      if (c.fin == Fin::Echec) throw std::runtime_error("échec");
      return c.fin == Fin::Ok ? mrOk : mrCancel;
    };
    if (c.fin == Fin::Echec)
      EXPECT_THROW(W::PersonnaliserCours(cours), std::runtime_error);
    else
      EXPECT_EQ(W::PersonnaliserCours(cours), c.fin == Fin::Ok);
    // The window saw the personalised course.
    EXPECT_EQ(modeVu, 2);
    // One launch with mode 4 is expected even when the window throws, so the distribution has to
    // run before the window opens.
    EXPECT_EQ(repartitions, std::vector<std::uint8_t>{4});
    EXPECT_EQ(mode(), c.fin == Fin::Ok ? 2 : 0);
  }
  // The services hold lambdas that refer to locals of this test, so they are emptied before it
  // ends.
  W::Services = {};
  generateur::LibererCollege();
}

// The File menu's course-start print follows the base's print right, as the
// print command does: in a consultation mode without it, greyed.
TEST(ContexteMenus, TheCourseStartPrintFollowsTheBasesPrintRight) {
  // The guard covers the access mode, which the loop overwrites; the consultation rights are saved
  // and restored by hand.
  TGarde<std::uint8_t> mode(WinFichier::ModeAccesBase, WinFichier::ModeAccesBase);
  const TypeFonctionnalitesConsultation avant = ModesConsultation::FonctionnalitesSession;
  struct Cas {
    std::uint8_t Mode, Droit;
    bool Permis;
  };
  // In modification mode the right is not what decides: 0 still permits printing. In consultation
  // 1 permits it and 0 refuses it.
  for (const Cas& c : {Cas{WinFichier::ModeModification, 0, true},
                       Cas{WinFichier::ModeConsultation, 1, true},
                       Cas{WinFichier::ModeConsultation, 0, false}}) {
    WinFichier::ModeAccesBase = c.Mode;
    ModesConsultation::FonctionnalitesSession.Impression = c.Droit;
    // The context is built anew at each call from the two globals just set, so they must be
    // written first.
    EXPECT_EQ(WinMenus::ContexteCourant(false).Affichages.ImpressionAutorisee, c.Permis)
        << int(c.Mode) << int(c.Droit);
  }
  // Reached even when a case fails, since the loop uses expectations that do not leave the test.
  ModesConsultation::FonctionnalitesSession = avant;
}

}  // namespace
}  // namespace zem
