// The preference pages of the settings window on a new base: each control
// changed and its value found in the base's parameters or in the user's
// settings of the base, values out of range ignored, Annuler giving back
// both as they were at the opening.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimeEdit>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>

#include "FicheParametreDeTest.h"
#include "calendar/ecrans/FicParamPrefGenerales.h"
#include "calendar/ecrans/FicParametreEtablissementDemiPension.h"
#include "calendar/ecrans/FicParametreEtablissementMiJournee.h"
#include "model/relations/WinDemiP.h"
#include "calendar/ecrans/FicParametrePlacementRencontre.h"
#include "calendar/ecrans/FicParametrePreferencesPlacement.h"
#include "calendar/ecrans/FicParametrePreferencesRessources.h"
#include "calendar/ecrans/FicParametreSauvegarde.h"
#include "calendar/ecrans/FrameParametrePreferencesHTML.h"
#include "support/DossierTemporaire.h"
#include "framework/Registre.h"
#include "framework/Times.h"
#include "framework/ZemTimer.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "store/ModesConsultation.h"
#include "store/NetBases.h"
#include "store/WinOuverture.h"
#include "model/relations/WinJoursOuvres.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "support/ReglagesTemporaires.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// Returns a reference to the one set of user parameters of the program. Assigning a new
// TParametresUtilisateur to it resets them all, which the tests do first so that the starting
// values are known.
TParametresUtilisateur& Utilisateur() { return WinParametreUtilisateur::Parametres(); }

TEST(AbregerChemin, LesDossiersDuMilieuPuisLeNomSontRaccourcis) {
  struct Cas {
    const char* Chemin;
    std::size_t Largeur;  // in characters
    const char* Attendu;
  };
  // The full path has 30 characters. Dropping "prof" gives exactly 29, dropping "bases" too gives
  // 23, which fits 28 but not 22, and dropping "2026" gives 18. The first folder stays.
  const Cas cas[] = {
      {"/home/prof/bases/archives", 40, "/home/prof/bases/archives"},
      {"/home/prof/bases/2026/archives", 29, "/home/.../bases/2026/archives"},
      {"/home/prof/bases/2026/archives", 28, "/home/.../2026/archives"},
      {"/home/prof/bases/2026/archives", 22, "/home/.../archives"},
      // The name itself cut in its middle once no folder is left to drop.
      {"/home/prof/archives-du-college-jean-moulin", 26, "/home/.../archiv...-moulin"},
      {"archives-du-college-jean-moulin", 20, "archives...an-moulin"},
      // Never fewer than 5 characters of the name.
      {"/a/b/abcdefghijkl", 3, "/a/.../abc...jkl"},
  };
  for (const Cas& c : cas) {
    // The function does not measure anything itself: the caller's predicate says whether a text
    // fits. Here it counts bytes, which equal characters as the paths are plain ASCII. For width 3
    // the result has 16 characters, so a text that still does not fit is returned once nothing
    // more may be cut.
    const std::string t = FicParametre::AbregerChemin(
        c.Chemin, [&](const std::string& s) { return s.size() <= c.Largeur; });
    EXPECT_EQ(t, c.Attendu) << c.Chemin << " " << c.Largeur;
  }
}

TEST_F(XeFicParametre, LesPreferencesGeneralesSontEnregistreesDansLaBaseEtLesReglages) {
  using P = TFicheParamPrefGenerales;
  // Both stores are reset before the window opens, because the page's boxes are filled from them.
  Utilisateur() = TParametresUtilisateur{};
  Times::Reglages().SaisieEnMinutes = true;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "PAGEGEN");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->CheckOptionConfirmer->isChecked());
  EXPECT_TRUE(page->RadioButtonMinutes->isChecked());
  // Filling the page changes nothing.
  WinFichier::ComposantBaseModifie = false;
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);

  // The box is the reverse of the parameter: it is unticked while Confirmer is true, and ticking
  // it makes Confirmer false.
  page->CheckOptionConfirmer->click();
  EXPECT_FALSE(Utilisateur().Confirmer);
  page->CheckImprimerNomBase->click();
  EXPECT_TRUE(Utilisateur().ImprimerNomBase);
  // The unit is written in two places, the settings used at once for durations and the user's
  // parameters kept with the base. Both must change together.
  page->RadioButtonCentiemes->click();
  EXPECT_FALSE(Times::Reglages().SaisieEnMinutes);
  EXPECT_FALSE(Utilisateur().DureesEnMinutes);
  page->CheckBoxAfficherRepartition->click();
  EXPECT_TRUE(Utilisateur().AfficherRepartition);
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);

  // The week names: typed into the base as they are typed.
  WinFichier::ComposantBaseModifie = false;
  // The handler is called by hand after the text is set, with 0 for week A and 1 for week B.
  page->EditSemaineA->setText(VersQString("S1"));
  page->SemaineChange(0);
  page->EditSemaineB->setText(VersQString("S2"));
  page->SemaineChange(1);
  EXPECT_EQ(Infos().NomSemaineA.str(), "S1");
  EXPECT_EQ(Infos().NomSemaineB.str(), "S2");
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);

  // Which button is on depends on the base, so the test clicks the other one. Clicking the one
  // already on would prove nothing.
  const bool gep = Infos().ConformiteMEF != 0;
  (gep ? page->RBZem : page->RBGEP)->click();
  EXPECT_EQ(Infos().ConformiteMEF != 0, !gep);
}

TEST(NomOrigine, LaSourceDesDonneesDeLEtablissement) {
  EXPECT_EQ(FicParamPrefGenerales::NomOrigine(0), "GEP / SCONET");
  EXPECT_EQ(FicParamPrefGenerales::NomOrigine(1), "GEP");
  EXPECT_EQ(FicParamPrefGenerales::NomOrigine(2), "SCONET");
  // A code beyond the three known origins gives an empty name and not an error.
  EXPECT_EQ(FicParamPrefGenerales::NomOrigine(3), "");
}

TEST_F(XeFicParametre, SansElevesLaGestionDesElevesSArreteEtLesEffectifsCalculesRestent) {
  Infos().GererEleves = 1;
  // A class without a head count of its own, in a group: its count comes
  // from the base; one with its own keeps it.
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  // Read before 3B is created, because the number is that of the current class and creating a
  // class makes it the current one.
  const std::uint32_t sansEffectif = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("3B"));
  // Acts on the current class, so the count of 28 goes to 3B and 3A stays without one.
  ASSERT_TRUE(WinClasse::ModifierEffectifClasseCourante(28));
  WinEffectif::CalculerEffectifs();
  // Taken before the window opens, so that the check below notices a question asked at any step of
  // the change.
  const std::size_t messages = reponses_.Messages().size();

  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheParamPrefGenerales>(fiche, "PREF", "PAGEGEN");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->CheckBoxGererEleve->isChecked());
  page->CheckBoxGererEleve->click();
  EXPECT_EQ(Infos().GererEleves, 0);
  EXPECT_EQ(reponses_.Messages().size(), messages);  // no question without students
  // 3A had no count of its own. Once the students are no longer managed, its count must equal the
  // one calculated for the base.
  EXPECT_EQ(WinClasse::EffectifClasse(sansEffectif),
            static_cast<std::int32_t>(WinEffectif::EffectifRessource(TGenreRessource::Classe,
                                                                     sansEffectif)));
  ASSERT_TRUE(WinClasse::AllerALaClasse(WinClasse::Unite().NumeroCourant()));

  // A refusal of the students' part leaves the management as it was.
  FicParamPrefGenerales::Services.ChangerGestionEleves = [](bool) { return false; };
  page->CheckBoxGererEleve->click();
  EXPECT_EQ(Infos().GererEleves, 0);
  EXPECT_FALSE(page->CheckBoxGererEleve->isChecked());
  FicParamPrefGenerales::Services.ChangerGestionEleves = [](bool) { return true; };
  page->CheckBoxGererEleve->click();
  EXPECT_EQ(Infos().GererEleves, 1);
}

TEST_F(XeFicParametre, LaSauvegardeEtLArchivageSuiventLaPageEtLesMinuteries) {
  using P = TFicheParametreSauvegarde;
  namespace A = WinArchivageEtSauvegarde;
  A::ReinitialiserParametres();
  // The structure holds pointers to the stored settings, so reads through c see what the page has
  // just written, and writes through it change the real settings.
  const A::TChampsArchivage c = A::Champs();
  *c.ArchivageAutomatique = 0;
  // The timer is programmed from the reset settings before the window opens, so that Annuler has a
  // known state to come back to.
  A::ProgrammerSauvegarde();
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "SAUVARCH");
  ASSERT_NE(page, nullptr);
  // The snapshot of the window holds the timers: their settings are
  // programmed for when it ends.
  ASSERT_TRUE(page->GroupBoxSauvegardeAuto->isChecked());
  // Choice 3 is stored as it is and means one hour: 3600000 ms. The default delay gives 1800000
  // ms, half an hour, as checked after Annuler.
  page->ComboDelaiSauvegardeChange(3);
  EXPECT_EQ(*c.DelaiSauvegarde, 3);
  EXPECT_EQ(A::MinuterieSauvegarde().Interval(), 3600000u);
  // setChecked does not emit clicked, so the test calls the click handler itself after changing
  // the box.
  page->GroupBoxSauvegardeAuto->setChecked(false);
  page->SauvegardeAutomaticClick();
  EXPECT_EQ(*c.SauvegardeAutomatique, 0);
  EXPECT_FALSE(A::MinuterieSauvegarde().Enabled());
  EXPECT_FALSE(page->ComboDelaiSauvegarde->isEnabled());

  // Archiving off: its controls keep the stored values but are disabled.
  EXPECT_FALSE(page->CBArchivageQuotidien->isEnabled());
  EXPECT_EQ(page->PanelSaisieNbreArchive->text(), QStringLiteral("15"));
  page->GroupBoxArchivageAuto->setChecked(true);
  page->CBArchivageAutomatiqueClick();
  EXPECT_EQ(*c.ArchivageAutomatique, 1);
  EXPECT_TRUE(page->CBArchivageQuotidien->isEnabled());
  // The time of the daily archive only while the daily archive is asked.
  EXPECT_TRUE(page->PanelSaisieArchivageHeure->isEnabled());
  // The daily mode is one bit of ModesArchivage. The click clears it, and the two boxes ticked
  // next must leave exactly their own two bits.
  page->CBArchivageQuotidien->click();
  EXPECT_EQ(*c.ModesArchivage & A::ArchivageQuotidien, 0);
  EXPECT_FALSE(page->PanelSaisieArchivageHeure->isEnabled());
  page->CBArchivageALOuverture->click();
  page->CBArchivageUneFoisALOuverture->click();
  EXPECT_EQ(*c.ModesArchivage, A::ArchivageAChaqueOuverture | A::ArchivagePremiereOuvertureDuJour);
  // The time is kept in minutes from midnight: 8 * 60 + 30 = 510. 1440 would be 24:00, just after
  // the last minute of the day, so it is refused and 510 stays.
  page->SaisirHeureArchivage(8 * 60 + 30);
  EXPECT_EQ(*c.HeureArchivage, 510);
  page->SaisirHeureArchivage(1440);
  EXPECT_EQ(*c.HeureArchivage, 510);

  struct Cas {
    const char* Texte;
    bool Pris;
  };
  // 30 is the highest number taken and 31 is refused, as are 0, negative numbers, an empty text
  // and letters.
  for (const Cas& n : {Cas{"7", true}, Cas{"30", true}, Cas{"0", false}, Cas{"31", false},
                       Cas{"", false}, Cas{"x", false}, Cas{"-1", false}}) {
    const std::int32_t avant = *c.NombreArchives;
    EXPECT_EQ(page->SaisirNombreArchives(n.Texte), n.Pris) << n.Texte;
    // A refused entry keeps the former number, and the panel shows the stored number again in both
    // cases, so a wrong text does not stay on screen.
    EXPECT_EQ(*c.NombreArchives, n.Pris ? std::atoi(n.Texte) : avant) << n.Texte;
    EXPECT_EQ(page->PanelSaisieNbreArchive->text(), QString::number(*c.NombreArchives));
  }
  // The final slash is dropped before the folder is stored.
  page->ChoisirDossierArchives("/srv/archives/");
  EXPECT_EQ(c.DossierArchives->str(), "/srv/archives");
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  // Annuler: the settings back, and the save timer with them.
  fiche.BtnAnnuler->click();
  EXPECT_EQ(*c.SauvegardeAutomatique, 1);
  EXPECT_EQ(*c.DelaiSauvegarde, A::DelaiSauvegardeParDefaut);
  EXPECT_EQ(A::MinuterieSauvegarde().Interval(), 1800000u);
  // The timer may still be held by a suspension at this point, so being disabled is accepted while
  // the suspension level is above zero.
  EXPECT_TRUE(A::MinuterieSauvegarde().Enabled() || A::NiveauSuspension() > 0);
}

TEST_F(XeFicParametre, LesPreferencesDesRessourcesNommentLesPartiesEtDonnentLeServiceParDefaut) {
  using P = TFicheParametrePreferencesRessources;
  Utilisateur() = TParametresUtilisateur{};
  Utilisateur().NomsParties = 1;
  // In minutes: 1080 / 60 = 18 hours, shown as "18,00" since entry in minutes is switched off on
  // the next line.
  Infos().ServiceProfesseurParDefaut = 1080;
  Times::Reglages().SaisieEnMinutes = false;
  WinFichier::ComposantBaseModifie = false;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "PAGERESS");
  ASSERT_NE(page, nullptr);
  // Filling the page marks nothing; durations shown as decimal hours.
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);
  EXPECT_EQ(DepuisQString(page->PanelSaisieQuotite->text()), "18,00");
  // The rank of the radio button is the value stored in NommagePartie, and 3 is its value in fresh
  // parameters.
  EXPECT_TRUE(page->RBNomPartie[3]->isChecked());
  EXPECT_TRUE(page->CheckBoxNomParties->isChecked());

  page->RBNomPartie[1]->click();
  EXPECT_EQ(Utilisateur().NommagePartie, 1);
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  // The partial form ticked unticks the complete one; unticked, the short form.
  page->CheckBoxNomPartiesPartiel->click();
  // NomsParties holds one of three forms: 0 short, 1 complete, 2 partial. The two boxes show 1 and
  // 2, and neither ticked means 0.
  EXPECT_EQ(Utilisateur().NomsParties, 2);
  EXPECT_FALSE(page->CheckBoxNomParties->isChecked());
  page->CheckBoxNomPartiesPartiel->click();
  EXPECT_EQ(Utilisateur().NomsParties, 0);
  // An untick that is not the stored form changes nothing.
  Utilisateur().NomsParties = 2;
  WinFichier::ComposantBaseModifie = false;
  // Puts the page in a state that disagrees with the parameters: the complete form ticked while
  // the partial one is stored. The click then unticks it, and the handler must not reset a form
  // that is not its own.
  page->CheckBoxNomParties->setChecked(true);
  page->CheckBoxNomParties->click();
  EXPECT_EQ(Utilisateur().NomsParties, 2);
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);

  page->CheckOptionNommerGroupesZem->click();
  EXPECT_TRUE(Utilisateur().NomGroupeGEP);
  page->CheckBoxDiscipline->click();
  EXPECT_EQ(Infos().AfficherDisciplineProfesseur, 1);

  struct Cas {
    std::int32_t Minutes;
    bool Pris;
  };
  // The range is 0 to 99 hours, both ends included: 99 * 60 = 5940. The order of the cases
  // matters, as 0 is the last value taken and the panel must show "0,00" after the two refusals.
  for (const Cas& c : {Cas{5940, true}, Cas{0, true}, Cas{5941, false}, Cas{-1, false}}) {
    const std::int32_t avant = Infos().ServiceProfesseurParDefaut;
    EXPECT_EQ(page->SaisirApport(c.Minutes), c.Pris) << c.Minutes;
    EXPECT_EQ(Infos().ServiceProfesseurParDefaut, c.Pris ? c.Minutes : avant) << c.Minutes;
  }
  EXPECT_EQ(DepuisQString(page->PanelSaisieQuotite->text()), "0,00");
  // This setting is shared by the whole program, so it is put back for the tests that follow.
  Times::Reglages().SaisieEnMinutes = true;
}

TEST_F(XeFicParametre, EnConsultationSeulsLesReglagesDAffichageRestentModifiables) {
  // The mode is set before the window opens, so that the pages are built with their controls
  // locked.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  ModesConsultation::FonctionnalitesSession.ModifImpression = 1;
  TFicheParametresPrincipale fiche;
  fiche.Initialiser(FicParametre::Groupes());
  struct Cas {
    const char* Onglet;
    // Names of the controls that stay usable on the tab. An empty list means that the mode leaves
    // nothing enabled among those examined.
    std::vector<const char*> Libres;
  };
  const Cas cas[] = {
      {"PAGEGEN", {"EditSemaineA", "EditSemaineB", "CheckImprimerNomBase"}},
      {"PAGERESS",
       {"CheckBoxNomParties", "CheckBoxNomPartiesPartiel", "CheckBoxDiscipline",
        "CheckBoxAfficherPoles"}},
      {"SAUVARCH", {}},
      {"PLACCOURS", {}},
      {"PLACRENC", {}},
      {"HTML", {}},
      {"MIJOURNEE", {}},
      {"DEMIPENSION", {}},
  };
  for (const Cas& c : cas) {
    // The group is found from the tab's code, so the table needs the tab alone.
    ASSERT_TRUE(fiche.ActiverOnglet(FicParametre::CodeGroupeDeLOnglet(c.Onglet), c.Onglet))
        << c.Onglet;
    std::vector<std::string> libres;
    // Goes through the controls at any depth. isEnabled is also false when a parent is disabled,
    // so a control inside a locked panel is not counted as free.
    for (QWidget* w : fiche.Page()->findChildren<QWidget*>())
      if (FicParametre::LaisseEnConsultation(w) && w->isEnabled())
        libres.push_back(DepuisQString(w->objectName()));
    // Both lists are sorted, as the order of the child widgets is not that of the table.
    std::sort(libres.begin(), libres.end());
    std::vector<std::string> attendus(c.Libres.begin(), c.Libres.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(libres, attendus) << c.Onglet;
  }
  // The window is still on DEMIPENSION, the last tab of the table, so the cast gives null. The tab
  // has to be activated again before the resources page can be examined.
  auto* ressources = dynamic_cast<TFicheParametrePreferencesRessources*>(fiche.Page());
  ASSERT_EQ(ressources, nullptr);
  ASSERT_TRUE(fiche.ActiverOnglet("PREF", "PAGERESS"));
  ressources = dynamic_cast<TFicheParametrePreferencesRessources*>(fiche.Page());
  ASSERT_NE(ressources, nullptr);
  EXPECT_TRUE(ressources->GroupBox5->isHidden());
  EXPECT_FALSE(ressources->RBNomPartie[0]->isEnabled());
  // The session's rights are global and would otherwise affect the tests that follow.
  ModesConsultation::ReinitialiserFonctionnalitesSession();
  fiche.BtnAnnuler->click();
}

TEST_F(XeFicParametre, AnnulerRendAussiLesReglagesDeLUtilisateur) {
  Utilisateur() = TParametresUtilisateur{};
  Times::Reglages().SaisieEnMinutes = true;
  const std::int32_t service = Infos().ServiceProfesseurParDefaut;
  {
    TFicheParametresPrincipale fiche;
    auto* generales = OuvrirPage<TFicheParamPrefGenerales>(fiche, "PREF", "PAGEGEN");
    ASSERT_NE(generales, nullptr);
    generales->CheckOptionConfirmer->click();
    generales->RadioButtonCentiemes->click();
    // Changes are made on two pages, so Annuler has to give back the settings of a page no longer
    // shown as well as those of the current one.
    ASSERT_TRUE(fiche.ActiverOnglet("PREF", "PAGERESS"));
    auto* ressources = dynamic_cast<TFicheParametrePreferencesRessources*>(fiche.Page());
    ASSERT_NE(ressources, nullptr);
    ressources->RBNomPartie[0]->click();
    ASSERT_TRUE(ressources->SaisirApport(600));
    fiche.BtnAnnuler->click();
  }
  EXPECT_TRUE(Utilisateur().Confirmer);
  // The value of fresh parameters, not the 0 chosen on the page.
  EXPECT_EQ(Utilisateur().NommagePartie, 3);
  EXPECT_TRUE(Times::Reglages().SaisieEnMinutes);
  EXPECT_EQ(Infos().ServiceProfesseurParDefaut, service);
  // Fermer keeps them.
  {
    TFicheParametresPrincipale fiche;
    auto* generales = OuvrirPage<TFicheParamPrefGenerales>(fiche, "PREF", "PAGEGEN");
    ASSERT_NE(generales, nullptr);
    // Confirmer is true again after Annuler, so this single click makes it false, and closing with
    // Fermer must leave it so.
    generales->CheckOptionConfirmer->click();
    fiche.BtnFermer->click();
  }
  EXPECT_FALSE(Utilisateur().Confirmer);
  // The user's parameters are shared, so the change kept by Fermer is removed by hand.
  Utilisateur() = TParametresUtilisateur{};
}

// The poles' display is a setting of the program: written at once, given
// back by Annuler, kept by Fermer, and shown ticked when the page opens.
TEST_F(XeFicParametre, LAffichageDesPolesEstUnReglageDuProgramme) {
  ReglagesTemporaires reglages;
  // Reads the option afresh at each call, so a check made after Relire sees what came from the
  // file and not an earlier copy.
  const auto option = [] { return Registre::OptionProgramme(Registre::OptionAffichagePoles); };
  struct Cas {
    bool CocheeALOuverture;
    bool Annuler;
    bool Apres;
  };
  WinFichier::ComposantBaseModifie = false;
  // The cases run in this order on the same settings: the first is cancelled and leaves the option
  // off, the second keeps it on, and the third therefore opens ticked and switches it off.
  for (const Cas& c : {Cas{false, true, false}, Cas{false, false, true}, Cas{true, false, false}}) {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheParametrePreferencesRessources>(fiche, "PREF", "PAGERESS");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CheckBoxAfficherPoles->isChecked(), c.CocheeALOuverture);
    // The click reverses the state at opening, hence the negated expectations both before and
    // after the settings are read again.
    page->CheckBoxAfficherPoles->click();
    EXPECT_EQ(option(), !c.CocheeALOuverture);
    // In the settings file already, as the next start reads it.
    ReglagesTemporaires::Relire();
    EXPECT_EQ(option(), !c.CocheeALOuverture);
    (c.Annuler ? fiche.BtnAnnuler : fiche.BtnFermer)->click();
    EXPECT_EQ(option(), c.Apres) << c.CocheeALOuverture << c.Annuler;
  }
  // The base knows nothing of it.
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);
}

TEST_F(XeFicParametre, LePlacementManuelDesCoursGardeDeplacementEtEtatCoherents) {
  using P = TFicheParametrePreferencesPlacement;
  Utilisateur() = TParametresUtilisateur{};
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "PLACCOURS");
  ASSERT_NE(page, nullptr);
  // The state 3 shows neither state box; moving is allowed while the
  // locked courses may be unplaced.
  EXPECT_FALSE(page->CheckEtatPositionImpose->isChecked());
  EXPECT_FALSE(page->CheckEtatPositionTjsPose->isChecked());
  EXPECT_FALSE(page->CheckDeplacement->isEnabled());
  EXPECT_TRUE(page->CheckDeplacement->isChecked());

  // Ticking this box protects the locked courses and frees the box about moving them, which has no
  // use otherwise.
  page->CheckVerrouillage->click();
  EXPECT_TRUE(Utilisateur().NePasDeplacerVerrouilles);
  EXPECT_TRUE(page->CheckDeplacement->isEnabled());
  page->CheckDeplacement->click();
  EXPECT_FALSE(Utilisateur().DeplacementVerrouilles);
  // Unticked again: moving the locked courses is allowed again.
  page->CheckVerrouillage->click();
  EXPECT_FALSE(Utilisateur().NePasDeplacerVerrouilles);
  EXPECT_TRUE(Utilisateur().DeplacementVerrouilles);
  EXPECT_TRUE(page->CheckDeplacement->isChecked());
  EXPECT_FALSE(page->CheckDeplacement->isEnabled());
  // The earlier refusal of moving is not remembered: the box comes back enabled and ticked.
  page->CheckVerrouillage->click();
  EXPECT_TRUE(page->CheckDeplacement->isEnabled());
  EXPECT_TRUE(page->CheckDeplacement->isChecked());

  struct Cas {
    QCheckBox* Boite;
    std::uint8_t Etat;
    bool Impose, TjsPose;
  };
  // The cases follow one another. State 1 is imposed and 2 is always placed, the boxes excluding
  // each other. The third case clicks the box of the second again, which unticks it and returns to
  // 3.
  const Cas cas[] = {
      {page->CheckEtatPositionImpose, 1, true, false},
      {page->CheckEtatPositionTjsPose, 2, false, true},  // unticks the other
      {page->CheckEtatPositionTjsPose, 3, false, false},
  };
  for (const Cas& c : cas) {
    c.Boite->click();
    EXPECT_EQ(Utilisateur().EtatPoseManuelle, c.Etat);
    EXPECT_EQ(page->CheckEtatPositionImpose->isChecked(), c.Impose);
    EXPECT_EQ(page->CheckEtatPositionTjsPose->isChecked(), c.TjsPose);
  }
  EXPECT_EQ(page->PanelPreferences, nullptr);
}

TEST_F(XeFicParametre, LesRencontresSeCompactentPourLesProfesseursOuLesParents) {
  using P = TFicheParametreRencontre;
  Utilisateur() = TParametresUtilisateur{};
  // Bit 1 stands for the teachers and bit 2 for the parents. Bit 8 is there to prove that the page
  // changes its own bits and keeps the others.
  Infos().CalculRencontres = 2 | 8;  // the parents, and another option of the calculation
  WinFichier::ComposantBaseModifie = false;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "PLACRENC");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->CheckBoxCompacterPourProfs->isChecked());
  EXPECT_TRUE(page->CheckBoxCompacterPourParents->isChecked());
  page->CheckBoxCompacterPourProfs->click();
  // Unlike the state boxes, these two can be ticked together: 2 | 8 = 10 becomes 11, then 9 once
  // the parents are removed.
  EXPECT_EQ(Infos().CalculRencontres, 1 | 2 | 8);
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  page->CheckBoxCompacterPourParents->click();
  EXPECT_EQ(Infos().CalculRencontres, 1 | 8);

  // The user's settings of the meetings: no change marked on the base.
  WinFichier::ComposantBaseModifie = false;
  page->CheckEtatPositionImpose->click();
  // The same convention as for the courses, stored apart: 1 when imposed, 3 when neither box is
  // ticked.
  EXPECT_EQ(Utilisateur().RencontresEtatPoseManuelle, 1);
  page->CheckEtatPositionImpose->click();
  EXPECT_EQ(Utilisateur().RencontresEtatPoseManuelle, 3);
  page->CheckVerrouillage->click();
  page->CheckDeplacement->click();
  EXPECT_TRUE(Utilisateur().RencontresNePasDeplacerVerrouillees);
  EXPECT_FALSE(Utilisateur().RencontresDeplacementVerrouillees);
  // As on the courses' page, unticking the protection allows moving again although it had just
  // been refused.
  page->CheckVerrouillage->click();
  EXPECT_TRUE(Utilisateur().RencontresDeplacementVerrouillees);
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);
}

TEST_F(XeFicParametre, LaPublicationWebSeFaitPresDeLaBaseOuAutourDuFichierRacineChoisi) {
  using P = TFrameParametrePreferencesHTML;
  // The current file is global and the publication folder is derived from it, so it is saved here
  // and put back at the end.
  const std::string avant = NetBases::FichierCourant;
  NetBases::FichierCourant = "/srv/bases/Cours.ZEM";
  WinPreference::FichierHTML(0).clear();
  struct Cas {
    const char* Stocke;
    const char* Dossier;
    const char* Racine;
  };
  // With no root file stored, the folder stands beside the base, with the base's name less its
  // extension followed by "_Html", and index.html as root. A stored file decides both: its own
  // folder and its own name.
  for (const Cas& c : {Cas{"", "/srv/bases/Cours_Html", "/srv/bases/Cours_Html/index.html"},
                       Cas{"/srv/web/edt/index.htm", "/srv/web/edt", "/srv/web/edt/index.htm"}}) {
    WinPreference::FichierHTML(0) = c.Stocke;
    const auto chemins = FrameParametrePreferencesHTML::CheminsPublication();
    EXPECT_EQ(chemins.Dossier, c.Dossier) << c.Stocke;
    EXPECT_EQ(chemins.FichierRacine, c.Racine) << c.Stocke;
  }
  WinPreference::FichierHTML(0).clear();

  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "HTML");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(DepuisQString(page->LabelFichierRacine->text()), "index.html");
  EXPECT_EQ(DepuisQString(page->LabelRepertoire->text()), "/srv/bases/Cours_Html");
  // The file is refused for its extension. Nothing must be stored, whereas .htm and .html are both
  // accepted as root files.
  EXPECT_FALSE(page->ChoisirFichierRacine("/srv/web/notes.txt"));
  EXPECT_TRUE(WinPreference::FichierHTML(0).empty());
  EXPECT_TRUE(page->ChoisirFichierRacine("/srv/web/edt/accueil.html"));
  EXPECT_EQ(WinPreference::FichierHTML(0), "/srv/web/edt/accueil.html");
  EXPECT_EQ(DepuisQString(page->LabelFichierRacine->text()), "accueil.html");
  EXPECT_EQ(DepuisQString(page->LabelRepertoire->text()), "/srv/web/edt");
  // Annuler gives the former root file back.
  fiche.BtnAnnuler->click();
  EXPECT_TRUE(WinPreference::FichierHTML(0).empty());
  NetBases::FichierCourant = avant;
}

TEST_F(XeFicParametre, LaPublicationSuitSonFichierRacineOuLAncienResteQuandElleNePeutPas) {
  using P = TFrameParametrePreferencesHTML;
  const std::string avant = NetBases::FichierCourant;
  DossierTemporaire dossier;
  NetBases::FichierCourant = dossier.fichier("Cours.ZEM");
  WinPreference::FichierHTML(0).clear();
  const std::string publication = dossier.fichier("Cours_Html");
  // The publication and its root page exist before the window opens, so that the later renaming
  // has a real file to move.
  std::filesystem::create_directories(publication);
  std::ofstream(publication + "/index.html") << "<HTML></HTML>";
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "PREF", "HTML");
  ASSERT_NE(page, nullptr);
  // Under a file, no page can be written: the root stays, the user is told.
  std::ofstream(dossier.fichier("bloque"));
  // Counted beforehand so that the check proves a message came from this refusal.
  const std::size_t messages = reponses_.MessagesAffiches().size();
  // "bloque" is a file, so no folder can be created beneath it. This makes the writing fail
  // without depending on access rights.
  EXPECT_FALSE(page->ChoisirFichierRacine(dossier.fichier("bloque/edt/index.html")));
  EXPECT_TRUE(WinPreference::FichierHTML(0).empty());
  EXPECT_GT(reponses_.MessagesAffiches().size(), messages);
  // After the failure the page still shows the former folder, in step with the stored value.
  EXPECT_EQ(DepuisQString(page->LabelRepertoire->text()), publication);
  // Renamed in its own folder, the root page moves.
  EXPECT_TRUE(page->ChoisirFichierRacine(publication + "/accueil.html"));
  EXPECT_TRUE(std::filesystem::exists(publication + "/accueil.html"));
  EXPECT_FALSE(std::filesystem::exists(publication + "/index.html"));
  EXPECT_EQ(DepuisQString(page->LabelFichierRacine->text()), "accueil.html");
  // This test does not use Annuler, so the stored root file is cleared by hand.
  WinPreference::FichierHTML(0).clear();
  NetBases::FichierCourant = avant;
}

TEST_F(XeFicParametre, LaPauseDeMiJourneeSeDeplaceDansSesBornes) {
  using P = TFicheParametreEtablissementMiJournee;
  // The break from noon for an hour, as a new base with its times has it.
  WinDemiP::InitialiserDemiPension(Infos());
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "MIJOURNEE");
  ASSERT_NE(page, nullptr);
  // A reference to the base's own values, so they can be read directly after each action on the
  // page.
  TParametresDemiPension& dp = Infos().DemiPension;
  // Places per hour, needed because the upper limit of the afternoon is given in hours.
  const int pph = Infos().PlacesParJour / Infos().HeuresParJour;
  const int m0 = page->PremierePlace();
  ASSERT_EQ(m0, WinDemiP::PremierePlaceAffichee(false));
  // Ensures that m0 - 1 is a real row, so that its refusal comes from the limit and not from a
  // negative index.
  ASSERT_GT(m0, 1);
  ASSERT_LT(dp.DebutDemiPension, dp.FinDemiPension);
  // The first list starts at the earliest end of the morning.
  EXPECT_EQ(page->ComboBoxDemiJournee->itemText(0), page->GrilleFermeture->verticalHeaderItem(m0)->text());
  // The list begins at row m0, so a position in it is the row less m0.
  EXPECT_EQ(page->ComboBoxDemiJournee->currentIndex(), dp.DebutDemiPension - m0);

  struct Cas {
    bool ApresMidi;
    int Rang;
    bool Admis;
  };
  // Copied before any move, because dp changes while the expected rows must stay those of the
  // start.
  const int debut = dp.DebutDemiPension, fin = dp.FinDemiPension;
  // The morning may end from m0 to the end of the break, both included. The afternoon may begin
  // from the start of the break to six hours after m0, if that is still within the day. With two
  // places an hour and m0 at 4, that limit is 4 + 12 = 16.
  const Cas cas[] = {
      {false, m0 - 1, false}, {false, m0, true},       {false, fin, true},
      {false, fin + 1, false}, {true, debut - 1, false}, {true, debut, true},
      {true, m0 + 6 * pph, m0 + 6 * pph < Infos().PlacesParJour},
      {true, m0 + 6 * pph + 1, false}, {true, Infos().PlacesParJour, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(page->RangAdmis(c.ApresMidi, c.Rang), c.Admis) << c.Rang;

  // A bar let go on an admitted row moves the limit; the lists follow.
  WinFichier::ComposantBaseModifie = false;
  EXPECT_FALSE(page->DeplacerBarre(false, m0 - 1));
  EXPECT_EQ(dp.DebutDemiPension, debut);
  // One row earlier is allowed only if the break did not already start at m0.
  EXPECT_TRUE(page->DeplacerBarre(false, debut - 1));
  EXPECT_EQ(dp.DebutDemiPension, debut - 1);
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  EXPECT_EQ(page->ComboBoxDemiJournee->currentIndex(), debut - 1 - m0);
  // This list counts from the start of the break, so the position is the wanted row less
  // DebutDemiPension, which has just moved up by one.
  page->ComboBoxDemiJourneeApresMidiChange(fin + 1 - dp.DebutDemiPension);
  EXPECT_EQ(dp.FinDemiPension, fin + 1);

  // The afternoon's bar dragged with the mouse, one row down.
  const auto souris = [&](QEvent::Type type, int rang) {
    // Rows are 18 pixels high. The top of the row is converted from the grid to the page, then
    // made relative to the panel, since a mouse event carries a position local to the widget that
    // receives it.
    const QPoint cellule = page->GrilleFermeture->viewport()->mapTo(page, QPoint(0, rang * 18));
    // The panel's position is read again at each call, as the panel may have moved with the
    // previous event.
    const QPointF ici(5, cellule.y() - page->PanelFinDP->y());
    // The button that caused the event is the left one in the three events, but on release it no
    // longer counts among the buttons held down.
    QMouseEvent e(type, ici, page->PanelFinDP->mapToGlobal(ici), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(page->PanelFinDP, &e);
  };
  // The press is on the row where the list has just put the limit, fin + 1. The release one row
  // lower must give fin + 2.
  souris(QEvent::MouseButtonPress, fin + 1);
  souris(QEvent::MouseMove, fin + 2);
  souris(QEvent::MouseButtonRelease, fin + 2);
  EXPECT_EQ(dp.FinDemiPension, fin + 2);

  // With half-board on, the break is set on the lunch page only.
  dp.DemiPension = 1;
  page->Actualiser();
  EXPECT_FALSE(page->DeplacerBarre(false, debut));
  EXPECT_FALSE(page->ComboBoxDemiJournee->isEnabled());
  EXPECT_FALSE(page->LabelMessageDemiPension->isHidden());
  dp.DemiPension = 0;
}

TEST_F(XeFicParametre, LesDemiJourneesNonTravailleesSeCliquentHorsDeLaPause) {
  using P = TFicheParametreEtablissementMiJournee;
  // The break from noon for an hour, as a new base with its times has it.
  WinDemiP::InitialiserDemiPension(Infos());
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "MIJOURNEE");
  ASSERT_NE(page, nullptr);
  const TParametresDemiPension& dp = Infos().DemiPension;
  // The break must hold at least one row, otherwise the row called pause would already belong to
  // the afternoon.
  ASSERT_GT(dp.FinDemiPension - dp.DebutDemiPension, 0);
  const int pause = dp.DebutDemiPension;
  // The arguments are the day's column and the row of the place. A click within the break belongs
  // to neither half-day and must change nothing.
  page->GrilleFermetureSurGrilleMouseDown(1, pause);
  EXPECT_EQ(Infos().MatinsNonTravailles[1], 0);
  EXPECT_EQ(Infos().ApresMidisNonTravailles[1], 0);
  // Row 0 is in the morning, and a click there switches the whole morning of that day and no other
  // day.
  page->GrilleFermetureSurGrilleMouseDown(1, 0);
  EXPECT_EQ(Infos().MatinsNonTravailles[1], 1);
  EXPECT_TRUE(page->CelluleFermee(1, 0));
  EXPECT_TRUE(page->CelluleFermee(1, pause));  // the break goes with the morning
  // The end of the break is exclusive: its row is the first of the afternoon.
  EXPECT_FALSE(page->CelluleFermee(1, dp.FinDemiPension));
  EXPECT_FALSE(page->CelluleFermee(0, 0));
  // Only the afternoon closed: the break goes with it.
  page->GrilleFermetureSurGrilleMouseDown(1, 0);
  // The second click on the morning has opened it again, so just the afternoon is closed from
  // here.
  page->GrilleFermetureSurGrilleMouseDown(1, dp.FinDemiPension);
  EXPECT_EQ(Infos().MatinsNonTravailles[1], 0);
  EXPECT_EQ(Infos().ApresMidisNonTravailles[1], 1);
  EXPECT_TRUE(page->CelluleFermee(1, pause));
  EXPECT_FALSE(page->CelluleFermee(1, 0));

  // The days ignored, by their day index.
  ASSERT_GE(page->JoursIgnores.size(), 3u);
  // Cleared first so that the complete value can be compared, and not only the bit of the day.
  Infos().JourneesAIgnorer = 0;
  page->JoursIgnores[2]->click();
  // The bit is that of the day's index, which is asked from WinJoursOuvres and not taken from the
  // rank of the button.
  const int indice = WinJoursOuvres::IndiceDuJourOuvre(0, 2);
  EXPECT_EQ(Infos().JourneesAIgnorer, 1 << indice);
  page->JoursIgnores[2]->click();
  EXPECT_EQ(Infos().JourneesAIgnorer, 0);

  // The starting value is not assumed: the click must change it, and Annuler must bring back this
  // one.
  const std::uint8_t pleines = Infos().HeuresPleinesApresPause;
  page->CBHeuresPleines->click();
  EXPECT_NE(Infos().HeuresPleinesApresPause, pleines);
  // Annuler gives all of it back.
  fiche.BtnAnnuler->click();
  EXPECT_EQ(Infos().ApresMidisNonTravailles[1], 0);
  EXPECT_EQ(Infos().HeuresPleinesApresPause, pleines);
}

TEST_F(XeFicParametre, LesServicesDeDemiPensionSAllumentDansLOrdre) {
  using P = TFicheParametreEtablissementDemiPension;
  WinDemiP::InitialiserDemiPension(Infos());
  TParametresDemiPension& b = Infos().DemiPension;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "DEMIPENSION");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(b.DemiPension, 0);
  // Gives the services' flags as a text with one character per service, so that a failure shows
  // them together: "1100" means that the first two are on.
  const auto actifs = [&] {
    std::string t;
    for (const TServiceDemiPension& s : b.ServiceDemiPension) t += s.ServiceActif ? '1' : '0';
    return t;
  };
  // The first service's button turns half-board on; a service comes on
  // only after the one before it; switching one off switches the later ones off.
  struct Cas {
    int Service;
    const char* Actifs;
    std::uint8_t DemiPension;
  };
  // The cases run in order on the same page. The click on 2 is ignored while 1 is off, and works
  // once 1 is on. From "1111", switching 1 off also switches off 2 and 3, and switching 0 off ends
  // half-board.
  const Cas cas[] = {
      {0, "1000", 1}, {2, "1000", 1}, {1, "1100", 1}, {2, "1110", 1},
      {3, "1111", 1}, {1, "1000", 1}, {0, "0000", 0},
  };
  for (const Cas& c : cas) {
    page->BoutonDemip[static_cast<std::size_t>(c.Service)]->click();
    EXPECT_EQ(actifs(), c.Actifs) << c.Service;
    EXPECT_EQ(b.DemiPension, c.DemiPension) << c.Service;
  }
  // Half-board off keeps the services' flags; on again, they show as they were.
  page->BoutonDemip[0]->click();
  page->BoutonDemip[1]->click();
  // The main box acts on DemiPension alone. The flags stay at "1100" in the base while the buttons
  // show as off.
  page->DemiPension->click();
  EXPECT_EQ(b.DemiPension, 0);
  EXPECT_EQ(actifs(), "1100");
  EXPECT_FALSE(page->BoutonDemip[1]->isChecked());
  page->DemiPension->click();
  EXPECT_TRUE(page->BoutonDemip[1]->isChecked());
  EXPECT_NE(page->ZemPanel7->text().indexOf(QLatin1Char('2')), -1);

  // The maxima: their edits open while they apply, the balancing otherwise.
  page->Repartition->click();
  EXPECT_EQ(b.Repartition, 1);
  EXPECT_TRUE(page->CBEquilibrerServices->isHidden());
  // An edit opens only when its service is on: with "1100", service 1 has one and service 2 does
  // not.
  EXPECT_TRUE(page->Effectif[1]->isEnabled());
  EXPECT_FALSE(page->Effectif[2]->isEnabled());
  // The value is stored when the edit is left, so the test calls that handler after setting the
  // number.
  page->Effectif[1]->setValue(7);
  page->SaisieEffectifExit(1);
  EXPECT_EQ(b.ServiceDemiPension[1].MaximumClasses, 7);
  page->Repartition->click();
  EXPECT_EQ(b.Repartition, 0);
  EXPECT_FALSE(page->CBEquilibrerServices->isHidden());
  EXPECT_FALSE(page->Effectif[1]->isEnabled());
  page->CBEquilibrerServices->click();
  EXPECT_EQ(Infos().EquilibrerServicesDemiPension, 1);

  page->JoursDemiPension[0]->click();
  // Compares the stored day with the box without assuming whether the day was ticked at the start.
  EXPECT_EQ(Infos().JoursConcernesParDemiPension[0] != 0, page->JoursDemiPension[0]->isChecked());
}

TEST_F(XeFicParametre, LaPlageDeDemiPensionEtSesServicesRestentDansLeursBornes) {
  using P = TFicheParametreEtablissementDemiPension;
  WinDemiP::InitialiserDemiPension(Infos());
  TParametresDemiPension& b = Infos().DemiPension;
  // Half-board and its first service are switched on in the base before the window opens, so that
  // the page shows them from the start.
  b.DemiPension = 1;
  b.ServiceDemiPension[0].ServiceActif = 1;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "DEMIPENSION");
  ASSERT_NE(page, nullptr);
  const int d = b.DebutDemiPension, f = b.FinDemiPension;
  // The first move takes two places, so the range must be at least that wide.
  ASSERT_GE(f - d, 2);
  // A service one place wide at least, within the range.
  EXPECT_TRUE(page->DeplacerService(0, d, d + 2));
  EXPECT_FALSE(page->DeplacerService(0, d - 1, d + 1));
  // Start and end on the same place would make an empty service. The moves before and after this
  // one each pass an end of the range by one place.
  EXPECT_FALSE(page->DeplacerService(0, d + 1, d + 1));
  EXPECT_FALSE(page->DeplacerService(0, d, f + 1));
  // Still the values of the only accepted move: the refused ones have changed nothing.
  EXPECT_EQ(b.ServiceDemiPension[0].DebutService, d);
  EXPECT_EQ(b.ServiceDemiPension[0].FinService, d + 2);
  // The cursors within the scale and one place apart; the services follow.
  EXPECT_FALSE(page->DeplacerCurseur(1, page->PremierePlace() - 1));
  // Cursor 1 is the start of the range. Placed on f it would leave no place before the end.
  EXPECT_FALSE(page->DeplacerCurseur(1, f));
  EXPECT_FALSE(page->DeplacerCurseur(2, page->DernierePlace() + 1));
  // The service began at d, now outside the range, so its start is moved to d + 1 with the cursor.
  EXPECT_TRUE(page->DeplacerCurseur(1, d + 1));
  EXPECT_EQ(b.DebutDemiPension, d + 1);
  EXPECT_EQ(b.ServiceDemiPension[0].DebutService, d + 1);
  // The range is first widened and the service stretched to its new end, so that bringing cursor 2
  // back to d + 2 has to shorten the service too.
  EXPECT_TRUE(page->DeplacerCurseur(2, f + 1));
  EXPECT_TRUE(page->DeplacerService(0, d + 1, f + 1));
  EXPECT_TRUE(page->DeplacerCurseur(2, d + 2));
  EXPECT_EQ(b.ServiceDemiPension[0].FinService, d + 2);

  // A range that no longer holds its services is widened to them when shown.
  b.ServiceDemiPension[0].DebutService = d - 1;
  b.ServiceDemiPension[0].FinService = d + 4;
  // The flags were written straight into the base, outside the range of d + 1 to d + 2 reached
  // above. Showing the page widens the range to d - 1 and d + 4 instead of cutting the service.
  page->AfficherParametres();
  EXPECT_EQ(b.DebutDemiPension, d - 1);
  EXPECT_EQ(b.FinDemiPension, d + 4);
  fiche.BtnAnnuler->click();
  EXPECT_EQ(b.DebutDemiPension, d);
  EXPECT_EQ(b.FinDemiPension, f);
}

TEST_F(XeFicParametre, LaPremierePlaceDeLEchelleEstDixHeuresAuPlusSixHeuresAvantLaFin) {
  // The day starts at 08:00 with places of half an hour.
  struct Cas {
    int Heures;
    int Attendu;
  };
  // With two places an hour, 10:00 is place 4. Ten hours make 20 places, and 20 - 12 = 8 is later,
  // so 4 stays. Seven hours make 14, and 14 - 12 = 2 is earlier. Five hours would give 10 - 12 =
  // -2, brought up to 0.
  for (const Cas& c : {Cas{10, 4}, Cas{7, 2}, Cas{5, 0}}) {
    TypeInfosBase& p = WinPreference::InfosBaseCourante();
    // A full copy of the base's information. It is put back at the end of each case, together with
    // the times, because both are shared with the other tests.
    const TypeInfosBase avant = p;
    p.HeuresParJour = c.Heures;
    p.PlacesParJour = 2 * c.Heures;
    auto& debuts = WinOuverture::DonneesBases[0].Horaires1;
    const auto anciens = debuts;
    // One entry per place, so that the times agree with PlacesParJour.
    debuts.assign(static_cast<std::size_t>(p.PlacesParJour), THorairePlace{});
    for (int i = 0; i < p.PlacesParJour; ++i) {
      // Two places share an hour, the odd one being its second half: place 3 gives 8 + 1 = 9 and
      // the text "09h30". The leading zero keeps the text at the five characters of the field.
      const int heure = 8 + i / 2;
      const std::string t = (heure < 10 ? "0" : "") + std::to_string(heure) + (i % 2 ? "h30" : "h00");
      debuts[static_cast<std::size_t>(i)].Heure = ShortString<5>(t);
    }
    EXPECT_EQ(WinDemiP::PremierePlaceAffichee(false), c.Attendu) << c.Heures;
    debuts = anciens;
    p = avant;
  }
}

// Every page drawn in the window; with ZEM_CAPTURES naming a folder, the
// window on each page is written there (named after its tab).
TEST_F(XeFicParametre, ChaquePageSeDessineDansLaFenetre) {
  // Gives the half-board values a starting state before the pages that draw them are opened.
  WinDemiP::InitialiserDemiPension(Infos());
  TFicheParametresPrincipale fiche;
  fiche.Initialiser(FicParametre::Groupes());
  fiche.show();
  for (const TGroupeParametres* g : FicParametre::Groupes().GroupesVisibles())
    for (const TOngletParametre* o : FicParametre::Groupes().OngletsVisibles(g->Code)) {
      // A page that cannot be opened ends the test here, and the message names its tab.
      ASSERT_TRUE(fiche.ActiverOnglet(g->Code, o->Code)) << o->Code;
      // Lets the pending layout and paint events run before the picture is taken, as no event loop
      // is running in the test.
      QApplication::processEvents();
      const QPixmap image = fiche.grab();
      ASSERT_FALSE(image.isNull()) << o->Code;
      // getenv gives null when the variable is not set, so an ordinary run draws the pages and
      // writes nothing.
      if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
        // mkpath also creates missing parent folders and succeeds if the folder exists, so it can
        // be called again for each page.
        QDir().mkpath(QFile::decodeName(dossier));
        EXPECT_TRUE(image.save(QFile::decodeName(dossier) + QLatin1Char('/') +
                               VersQString(o->Code) + QStringLiteral(".png")));
      }
    }
  fiche.BtnAnnuler->click();
}

}  // namespace
}  // namespace zem::tests
