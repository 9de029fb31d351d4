// The settings window and its pages on a new base: each field changed and
// found in the base, a value out of range refused and not stored, Annuler
// giving the base back as it was.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>

#include "framework/Garde.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinReseau.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "calendar/ecrans/FicAnneeScolaire.h"
#include "FicheParametreDeTest.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/WinAffFrequence.h"
#include "calendar/ecrans/FicParametreEtablissementIdentite.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinTransfertEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/store/FicSaisieEtablissement.h"
#include "model/relations/WinDemiP.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "calendar/ecrans/FicParametreEtablissementRecreations.h"
#include "calendar/ecrans/FicParametreEtablissementSites.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "calendar/ecrans/FicPeriodes.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinLibelleCours.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinMotifAbsence.h"
#include "framework/Traduction.h"
#include "model/resources/WinPonderation.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "store/WinOuverture.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {


// Tab and group codes are matched whatever their case: "etab" and "anneesco" open the page whose
// own code reads "ANNEESCO". OuvrirPage initialises the window, activates the tab and casts the
// page, so a null page means that the tab was refused or that its page is of another class.
TEST_F(XeFicParametre, LaFenetreSOuvreSurLeGroupeEtLOngletDemandes) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "etab", "anneesco");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(fiche.OngletCourant()->Code, "ANNEESCO");
  // A tab that does not exist leaves the page shown.
  EXPECT_FALSE(fiche.ActiverOnglet("GEN", "ANNEESCO"));
  EXPECT_EQ(fiche.OngletCourant()->Code, "ANNEESCO");
  // The tab's code alone is enough to find its group, so a caller that knows only the page can
  // still open it.
  EXPECT_EQ(FicParametre::CodeGroupeDeLOnglet("anneesco"), "ETAB");
  fiche.SetModeEtablissement(true);
  // isHidden() tells what the window decided for the control. isVisible() would be false here in
  // any case, since the window itself is not shown. The tests below use isHidden() for the same
  // reason.
  EXPECT_TRUE(fiche.ControleCategoriePreference->isHidden());
  // With the window limited to the establishment, the GEN group is refused by code too, not only
  // hidden from the bar.
  EXPECT_FALSE(fiche.ActiverOnglet("GEN", ""));
}

// The cases share one page and run in order: the two refusals first, while the base still holds
// its new year, then the year accepted. The holidays and the week clicked further down count their
// weeks from that accepted year.
TEST_F(XeFicParametre, LAnneeScolaireEstSaisieSurLaPageEtRefuseLesDatesHorsLimites) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
  ASSERT_NE(page, nullptr);
  const TDateTime debut = EncodeDate(2026, 8, 31);  // a Monday
  struct Cas {
    TDateTime Debut, Fin;
    bool Accepte;
  };
  // The bounds in days from the first Monday: 52 weeks are 364 days, so 400 is too far. 7 * 44 - 3
  // = 305 is 43 weeks and 4 days, the Friday of week 44; its week ends on day 307, the Sunday that
  // the base is expected to store.
  const Cas cas[] = {
      {debut, debut - 1, false},         // the last day before the first
      {debut, debut + 400, false},       // longer than 52 weeks
      {debut, debut + 7 * 44 - 3, true}  // 44 weeks, ending on a Friday
  };
  for (const Cas& c : cas) {
    // Read again for each case: a refusal must leave what the base held just before it, whatever
    // the earlier cases did.
    const TDateTime avant = Infos().DateDebutAnnee;
    // The scripted answers keep the messages of the whole test, so a case compares the count
    // before and after rather than expecting a fixed number.
    const std::size_t messages = reponses_.Messages().size();
    page->EditDebutAnnee->setDate(XebsSkinDateEdit::VersQDate(c.Debut));
    page->EditFinAnnee->setDate(XebsSkinDateEdit::VersQDate(c.Fin));
    // The two fields are filled first and taken together by the button. The pair is judged as a
    // whole: the first case fails only because its end comes before its start.
    page->BtnModifierDates->click();
    if (c.Accepte) {
      EXPECT_EQ(Infos().DateDebutAnnee, debut);
      EXPECT_EQ(Infos().DateFinAnnee, debut + 7 * 44 - 1);  // the week ends on its last day
      EXPECT_EQ(reponses_.Messages().size(), messages);
    } else {
      EXPECT_EQ(Infos().DateDebutAnnee, avant) << c.Fin;
      EXPECT_EQ(reponses_.Messages().size(), messages + 1) << c.Fin;
    }
  }
  // Weeks are numbered from 1 at the first day of the year, so 44 weeks are exactly 1 to 44. The
  // set is worked out from the dates and must follow them without another call.
  EXPECT_TRUE(WinDomaine::SemainesAnneeScolaire() == TypeDomaineHebdomadaire::Intervalle(1, 44));

  // The holidays: a range within the year is kept, one outside refused.
  page->EditDebutFerie->setDate(XebsSkinDateEdit::VersQDate(debut + 7 * 7));
  // Week n starts at debut + 7 * (n - 1). Days 49 to 62 are therefore 14 days that fill weeks 8
  // and 9 exactly, the two weeks checked below.
  page->EditFinFerie->setDate(XebsSkinDateEdit::VersQDate(debut + 7 * 7 + 13));
  page->BtnAjouterFerie->click();
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 1u);
  EXPECT_TRUE(Infos().SemainesFeriees.Contient(8));
  EXPECT_TRUE(Infos().SemainesFeriees.Contient(9));
  page->EditDebutFerie->setDate(XebsSkinDateEdit::VersQDate(debut - 20));
  // Only the start was moved, to 20 days before the year; the end is still inside it. The range is
  // refused whole rather than cut to the year: the count stays at 1.
  page->BtnAjouterFerie->click();
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 1u);
  page->ListeFeries->setCurrentRow(0);
  // The deletion acts on the list's current row, which has to be set first. The range of 14 days
  // was stored as one entry, so one deletion brings the count to 0.
  page->BtnSupprimerFerie->click();
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 0u);

  // A week clicked changes its kind, and only its own.
  const bool aAvant = Infos().SemainesQ1.Contient(5);
  // The buttons are indexed from 0 and the weeks numbered from 1: index 4 is week 5.
  page->BtnSemaines[4]->click();
  EXPECT_NE(Infos().SemainesQ1.Contient(5), aAvant);
  // A week belongs to Q1 or to Q2, never both here: it was in Q2 exactly when it was not in Q1.
  // After the click the two answers are exchanged, so Q2 must hold the week if Q1 held it before.
  EXPECT_NE(Infos().SemainesQ2.Contient(5), !aAvant);
  // The button's text follows the new kind: A for a week of Q1, B for one of Q2. A week that was
  // in Q1 therefore ends with "B" after the click.
  EXPECT_TRUE(page->BtnSemaines[4]->text().endsWith(VersQString(aAvant ? "B" : "A")));
}

// A placed course holds its weeks in its own record (DomaineCours). Changing the kind of a week
// therefore has to rewrite the courses placed on that fortnight as well as the base's Q1 set, or
// the two would disagree.
TEST_F(XeFicParametre, UneSemaineChangeeEmporteLesCoursPlacesDeSaQuinzaine) {
  // The default weeks Q1 and Q2, and a class's course placed in the weeks
  // Q1 over the whole year.
  ASSERT_TRUE(WinAffFrequence::ReinitialiserQuinzaines(false));
  // Each creation leaves its record current, so the number is read from the unit straight after
  // it, before another call can move to a different record.
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere,
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, classe, 2, WinPeriode::AnneeComplete));
  // Tampon() is the buffer of the current record. The course is made current first, its fields are
  // changed in the buffer, and Xi::Modifier writes them to the base; skipping the first step could
  // change another record, skipping the last would lose the change.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  WinCours::Unite().Tampon()->DomainePotentiel = WinPeriode::AnneeComplete;
  WinCours::Unite().Tampon()->Duree = 2;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // The course is placed for the whole year but only in the weeks of kind A, which is why its
  // stored weeks must follow Q1 later on.
  WinCours::PlacerCoursCourant(WinCours::Pose, false, WinPeriode::AnneeComplete,
                               WinFrequence::SemaineA, 28);
  // The first week of Q1 is looked for rather than assumed. The loop stops at 52 even when nothing
  // is found, so the assertion after it is what tells a week found from an empty set.
  int q1 = 1;
  while (q1 < 52 && !Infos().SemainesQ1.Contient(q1)) ++q1;
  ASSERT_TRUE(Infos().SemainesQ1.Contient(q1));
  // The placing is read back from the base. If the course did not hold week q1 now, its absence
  // after the click would prove nothing.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinCours::Unite().Tampon()->DomaineCours.Contient(q1));

  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
  ASSERT_NE(page, nullptr);
  // The button of week q1 is at index q1 - 1. The course is not touched directly: what happens to
  // it comes from this click alone.
  page->BtnSemaines[static_cast<std::size_t>(q1 - 1)]->click();
  EXPECT_FALSE(Infos().SemainesQ1.Contient(q1));
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  // The course must keep its place on the timetable: losing a week does not take it off.
  EXPECT_TRUE(WinCours::EstPlace(WinCours::Unite().Tampon()->Etat));
  // The whole set is compared, not just week q1, so that a week lost or left behind by the rewrite
  // would show as well.
  EXPECT_TRUE(WinCours::Unite().Tampon()->DomaineCours == Infos().SemainesQ1);
}

TEST_F(XeFicParametre, UneDateDeLAnneeLaisseeSansLeBoutonEstEcriteEnQuittantLaPage) {
  // A date typed or picked in the year's fields, the page then left without
  // "Modifier les dates": Fermer and the close box write it, another tab
  // too; a date refused keeps the window on the page with its reason;
  // Annuler gives it up.
  const TDateTime debut = Infos().DateDebutAnnee, fin = Infos().DateFinAnnee;
  // The base stores the end of the week that holds the date typed, so the expected value goes
  // through FinDeSemaine instead of being the typed date itself.
  const TDateTime plusTot = WinPreference::FinDeSemaine(fin - 7 * 3);
  // The ways out of the page, named so that one table can drive the same steps and checks for all
  // of them.
  enum Sortie { Fermer, CaseDeFermeture, AutreOnglet, Annuler };
  struct Cas {
    const char* Nom;
    Sortie Par;
    TDateTime Fin;       // typed in the last day's field
    TDateTime Attendue;  // the base's last day after
    bool Refusee;        // the window stays, with a message
  };
  // The first four rows type the same date, three weeks earlier, and differ only by the way out:
  // three write it and Annuler does not. The last types a day before the year's first one, which
  // cannot be kept, so the base's date is expected unchanged.
  const Cas cas[] = {
      {"Fermer", Fermer, fin - 7 * 3, plusTot, false},
      {"case de fermeture", CaseDeFermeture, fin - 7 * 3, plusTot, false},
      {"autre onglet", AutreOnglet, fin - 7 * 3, plusTot, false},
      {"Annuler", Annuler, fin - 7 * 3, fin, false},
      {"avant le premier jour", Fermer, debut - 3, fin, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The base lives for the whole test and the earlier cases shortened its year, so each case
    // puts the last day back. The field is written directly, which leaves the weeks derived from
    // it out of date until they are calculated again.
    Infos().DateFinAnnee = fin;
    WinDomaine::CalculerSemainesDeLAnnee();
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
    ASSERT_NE(page, nullptr);
    const std::size_t messages = reponses_.Messages().size();
    reponses_.ReponseParDefaut(mrYes);  // a shorter year may ask first
    page->EditFinAnnee->setDate(XebsSkinDateEdit::VersQDate(c.Fin));
    switch (c.Par) {
      case Fermer: fiche.BtnFermer->click(); break;
      // Qt's close box ends in reject(). It is virtual, so calling it through QDialog still
      // reaches the window's own handling when it has one.
      case CaseDeFermeture: static_cast<QDialog&>(fiche).reject(); break;
      // ActiverOnglet must succeed here: the page accepts being left once its pending date is
      // written. A refused date would keep the window on the page.
      case AutreOnglet: ASSERT_TRUE(fiche.ActiverOnglet("ETAB", "HORAIRES")); break;
      case Annuler: fiche.BtnAnnuler->click(); break;
    }
    EXPECT_EQ(Infos().DateFinAnnee, c.Attendue);
    // Only the last day was typed. Writing the pending pair must not move the first day.
    EXPECT_EQ(Infos().DateDebutAnnee, debut);
    if (c.Refusee) {
      // A modal result of 0 means that the dialog has not been closed: the click on Fermer was
      // held back by the refused date.
      EXPECT_EQ(fiche.ModalResult(), 0);
      ASSERT_EQ(fiche.OngletCourant()->Code, "ANNEESCO");
      EXPECT_EQ(reponses_.Messages().size(), messages + 1);
      // The page shows the base's date again: a second Fermer closes.
      EXPECT_EQ(page->EditFinAnnee->date(), XebsSkinDateEdit::VersQDate(fin));
      // The field went back to the stored date, so nothing is pending any more. Without that the
      // same refusal would come at every click and the window could not be closed with Fermer.
      fiche.BtnFermer->click();
      EXPECT_EQ(fiche.ModalResult(), mrOk);
    }
  }
}

TEST_F(XeFicParametre, LaFermetureActualiseLesGrillesDeLaSelectionPuisLesAffichages) {
  // Both services write into the same list, so one comparison checks that each was called, that
  // each was called once, and that the grids came before the displays.
  std::vector<std::string> appels;
  TGarde<std::function<void()>> grilles(FicParametre::Services.ActualiserGrillesSelection,
                                        [&] { appels.push_back("grilles"); });
  TGarde<std::function<void()>> affichages(FicParametre::Services.ActualiserAffichages,
                                           [&] { appels.push_back("affichages"); });
  // Declared after the list and the two services, the window is destroyed before them. A call made
  // while it closes therefore still finds the list that the lambdas refer to.
  TFicheParametresPrincipale fiche;
  ASSERT_NE(OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO"), nullptr);
  fiche.BtnFermer->click();
  EXPECT_EQ(appels, (std::vector<std::string>{"grilles", "affichages"}));
}

TEST_F(XeFicParametre, AnnulerRendLaBaseCommeALOuverture) {
  // A copy, on purpose: Infos() returns a reference to the live record, which the pages change in
  // place, and a reference would compare the record with itself at the end.
  const TypeInfosBase avant = Infos();
  {
    // The window has a block of its own, so the checks that follow read the base once the window
    // is gone.
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
    ASSERT_NE(page, nullptr);
    page->BtnCalculerFeries->click();
    page->BtnSemaines[2]->click();
    // 7 * 30 - 1 = 209 days after the first day is the last day of week 30, already the end of a
    // week, so the date is shortened without being rounded.
    page->EditFinAnnee->setDate(
        XebsSkinDateEdit::VersQDate(Infos().DateDebutAnnee + 7 * 30 - 1));
    // A shorter year cuts what lies beyond it: the change asks first.
    reponses_.Repondre(mrYes);
    page->BtnModifierDates->click();
    // These two assertions make sure that the changes did reach the base. If they had not, finding
    // the old values after Annuler would prove nothing.
    ASSERT_GT(WinJourFerie::NombreDeJoursFeries(), 0u);
    ASSERT_NE(Infos().DateFinAnnee, avant.DateFinAnnee);
    // Another page of the same window: its changes go back too.
    ASSERT_TRUE(fiche.ActiverOnglet("ETAB", "HORAIRES"));
    // The window's page has changed with the tab, so it is asked for again and cast to the new
    // class.
    auto* horaires = dynamic_cast<TFicheParametreEtablissementHoraires*>(fiche.Page());
    ASSERT_NE(horaires, nullptr);
    ASSERT_TRUE(horaires->SaisirHoraire(0, Horaires::TableDebuts, "07:30"));
    // Typed with a colon, the time is stored with an "h": "07:30" becomes "07h30".
    ASSERT_EQ(WinOuverture::DonneesBases[0].Horaires1[0].Heure.str(), "07h30");
    fiche.BtnAnnuler->click();
    EXPECT_EQ(fiche.ModalResult(), mrCancel);
  }
  // The holidays are records of their own, not fields of the settings record. Annuler has to
  // remove the ones calculated in the window as well as give the record back.
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 0u);
  EXPECT_EQ(Infos().DateFinAnnee, avant.DateFinAnnee);
  EXPECT_TRUE(Infos().SemainesQ1 == avant.SemainesQ1);
  EXPECT_TRUE(Infos().SemainesFeriees == avant.SemainesFeriees);
  // The weeks of the year are kept apart from the dates they come from. Giving back the dates
  // alone would leave the weeks of the 30-week year in use, so both are compared.
  EXPECT_TRUE(WinDomaine::SemainesDeLAnnee == WinDomaine::SemainesAnneeScolaire());
  // The timetable is held in another table than the settings record and was changed from another
  // page. It has to return to the new base's first start, 08h00.
  EXPECT_EQ(WinOuverture::DonneesBases[0].Horaires1[0].Heure.str(), "08h00");

  // Fermer keeps what the pages wrote.
  {
    // The same week is clicked again, from the base just given back, and this time the window is
    // closed with Fermer: one differing week is enough to make the sets unequal.
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
    page->BtnSemaines[2]->click();
    fiche.BtnFermer->click();
    EXPECT_EQ(fiche.ModalResult(), mrOk);
  }
  EXPECT_FALSE(Infos().SemainesQ1 == avant.SemainesQ1);
}

TEST(HoraireValide, UneHeureDuJourOuUnBlanc) {
  struct Cas {
    const char* Texte;
    bool Valide;
  };
  // The form is five characters with a colon in the middle. A space may stand for a digit, so " 8:
  // 5" is a time and a wholly blank one is accepted. The hour stops at 23 and the minute at 59.
  // "12500" has the right length but no colon; "12:0" has the colon but is too short.
  const Cas cas[] = {{"08:00", true}, {"23:59", true}, {" 8: 5", true}, {"  :  ", true},
                     {"24:00", false}, {"12:60", false}, {"1200", false}, {"12:0", false},
                     {"ab:cd", false}, {"12500", false}, {"", false}};
  for (const Cas& c : cas)
    EXPECT_EQ(FicParametreEtablissementHoraires::HoraireValide(c.Texte), c.Valide) << c.Texte;
}

TEST_F(XeFicParametre, LesHorairesSaisisSontEnregistresEtLesHeuresHorsLimitesRefusees) {
  using P = TFicheParametreEtablissementHoraires;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "HORAIRES");
  ASSERT_NE(page, nullptr);
  // A reference to the live table, not a copy: the checks below see what the page writes without
  // reading it again.
  auto& d = WinOuverture::DonneesBases[0];
  const auto texte = [&](int place) { return d.Horaires1[static_cast<std::size_t>(place)].Heure.str(); };
  // The test uses places 1 and 2 of the day, the second to see a later start move with the first,
  // so the day must have enough rows.
  ASSERT_GE(Infos().PlacesParJour, 4);
  ASSERT_EQ(page->GrilleSaisieHoraire->rowCount(), Infos().PlacesParJour);

  // Out of range: refused with a message, nothing stored.
  const std::string avant = texte(1);
  // An hour over 23, a minute over 59 and a text that is not in the hh:mm form.
  for (const char* refuse : {"25:00", "09:75", "9h"}) {
    const std::size_t messages = reponses_.Messages().size();
    // Changing the item's text is what an edit in the cell ends with, so the page reacts as it
    // does to typing. The events are run next, so that work the page puts off is done before the
    // checks.
    page->GrilleSaisieHoraire->item(1, P::ColDebut)->setText(VersQString(refuse));
    QCoreApplication::processEvents();
    EXPECT_EQ(texte(1), avant) << refuse;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << refuse;
    // The refused text does not stay in the cell: it shows the stored time again, in the grid's
    // form, hence the separator corrected on the base's text.
    EXPECT_EQ(DepuisQString(page->GrilleSaisieHoraire->item(1, P::ColDebut)->text()),
              Horaires::CorrigerSeparateurHeure(avant));
  }
  // A time taken moves the later ones by as much when asked.
  int h = 0, m = 0, h2 = 0, m2 = 0;
  // The two starts are taken apart before the change, because the move is expected to rewrite both
  // in the base.
  Horaires::DecomposerHeure(texte(2), h2, m2);
  Horaires::DecomposerHeure(avant, h, m);
  // Ticked before the time is typed, since the shift happens as part of that entry. With the box
  // on, a start moved by 10 minutes takes the later starts with it by the same 10 minutes.
  page->CheckRepartir->setChecked(true);
  page->GrilleSaisieHoraire->item(1, P::ColDebut)
      ->setText(VersQString(Horaires::FormaterHeure(h, m + 10, '0')));
  QCoreApplication::processEvents();
  EXPECT_EQ(texte(1), Horaires::FormaterHeure(h, m + 10, '0'));
  // The gap between the two starts is unchanged: place 2 has moved by exactly as much as place 1.
  EXPECT_EQ(texte(2), Horaires::FormaterHeure(h2, m2 + 10, '0'));

  // Whether a start is shown, for the mode chosen.
  const std::uint8_t ecran = d.Horaires1[2].AfficheEcran;
  page->GrilleSaisieHoraire->item(2, P::ColAfficheDebut)
      ->setCheckState(ecran ? Qt::Unchecked : Qt::Checked);
  // Whatever the state was at the opening, the tick was set to its opposite, so the stored flag
  // must differ from the value copied before.
  EXPECT_NE(d.Horaires1[2].AfficheEcran, ecran);

  // The label of an hour: three characters at most.
  const int parHeure = Infos().PlacesParJour / Infos().HeuresParJour;
  // The label of an hour sits on the row of its last place. With 2 places an hour, row 1 holds the
  // label of the first hour, stored at index 0.
  page->GrilleSaisieHoraire->item(parHeure - 1, P::ColSequence)->setText(QStringLiteral("M1"));
  QCoreApplication::processEvents();
  EXPECT_EQ(WinPreference::SequencesHoraires(0)[0].Libelle.str(), "M1");
  page->GrilleSaisieHoraire->item(parHeure - 1, P::ColSequence)->setText(QStringLiteral("M1234"));
  QCoreApplication::processEvents();
  // Five characters are refused, not cut: a cut label would read "M12", while the base still holds
  // "M1".
  EXPECT_EQ(WinPreference::SequencesHoraires(0)[0].Libelle.str(), "M1");

  // The day rebuilt from its first start.
  page->ReinitialiserHoraires->click();
  // The rebuild gives the hours their numbers back as labels, so the "M1" typed above is lost with
  // the times.
  EXPECT_EQ(WinPreference::SequencesHoraires(0)[0].Libelle.str(), "1");
}

// What the grids show for the hours is the base's choice: with the
// sequences the times' boxes close and the labels open on the screen's
// page; the printed page opens the labels either way.
TEST_F(XeFicParametre, LesGrillesMontrentLesHorairesOuLesSequencesSelonLaBase) {
  using P = TFicheParametreEtablissementHoraires;
  // Both choices are set before the window opens, because the first step checks the page just as
  // it opened. HorairesImprimees lives outside the window and may hold what an earlier use left.
  Infos().OptionAffichageGrille = 0;
  FicParametreEtablissementHoraires::HorairesImprimees = false;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "HORAIRES");
  ASSERT_NE(page, nullptr);
  const int parHeure = Infos().PlacesParJour / Infos().HeuresParJour;
  // A cell is open when its item carries the enabled flag. The grid as a whole stays enabled, so
  // the flag has to be read cell by cell.
  const auto ouverte = [&](int ligne, int colonne) {
    return (page->GrilleSaisieHoraire->item(ligne, colonne)->flags() & Qt::ItemIsEnabled) != 0;
  };
  struct Etape {
    const char* Nom;
    // The button clicked to reach the step; null for the state in which the page opens.
    QAbstractButton* Clic;
    std::uint8_t Option;
    bool Boites, Sequences;
  };
  // The steps build on one another, each starting from the state left by the one before. The last
  // changes only the page shown: the option stays 0, yet the labels open, and the times' boxes
  // stay open too.
  const Etape etapes[] = {
      {"les horaires", nullptr, 0, true, false},
      {"les séquences", page->RadioAfficherSequences, 1, false, true},
      {"les horaires de nouveau", page->RadioAfficherHoraires, 0, true, false},
      {"les horaires imprimés", page->CmdHorairesImprimees, 0, true, true},
  };
  for (const Etape& e : etapes) {
    if (e.Clic) e.Clic->click();
    EXPECT_EQ(Infos().OptionAffichageGrille, e.Option) << e.Nom;
    EXPECT_EQ(page->RadioAfficherSequences->isChecked(), e.Option != 0) << e.Nom;
    EXPECT_EQ(ouverte(1, P::ColAfficheDebut), e.Boites) << e.Nom;
    // The labels sit on the last row of an hour, so the cell tested is parHeure - 1 and not row 1,
    // which may lie in the middle of an hour.
    EXPECT_EQ(ouverte(parHeure - 1, P::ColSequence), e.Sequences) << e.Nom;
  }
  // This choice outlives the window; left on, it would make a later test open on the printed page.
  FicParametreEtablissementHoraires::HorairesImprimees = false;
}

TEST(ValiderPositionRecreation, LaRecreationDuMatinResteAvantCelleDeLApresMidi) {
  struct Cas {
    // Recreation says which of the two breaks was just set, 1 for the morning and 2 for the
    // afternoon. When they collide, that one gives way. Positions run from 0 to PlacesParJour
    // included, so 10 is the end of a day of 10 places.
    int Recreation, Matin, ApresMidi, MatinAttendu, ApresMidiAttendu;
  };
  // A day of 10 places, the midday range from place 4 to place 6.
  const Cas cas[] = {
      {1, 2, 7, 2, 7},   // in order: kept
      {1, 8, 7, 6, 7},   // the morning break moved before the afternoon one
      {1, 3, 0, 0, 1},   // the afternoon break at the start of the day
      {2, 5, 3, 5, 6},   // the afternoon break moved after the morning one
      {2, 10, 4, 9, 10}, // the morning break at the end of the day
      {1, 11, 7, 2, 7},  // out of the day: its default
      {2, 2, 12, 2, 8},
  };
  // The cases traced: 8 before 7 becomes 7 - 1 = 6. With the afternoon at 0 nothing fits before
  // it, so the morning takes 0 and pushes it to 1. With the morning at 10 nothing fits after it,
  // so it falls back to 9. A position past 10 takes the middle of its half-day: 4 / 2 = 2, or 6 +
  // (10 - 6) / 2 = 8.
  for (const Cas& c : cas) {
    // The function works on the record it is given, so a zeroed one with the day's shape filled in
    // is enough: no window and no base are needed.
    TypeInfosBase infos{};
    infos.PlacesParJour = 10;
    infos.DemiPension.DebutDemiPension = 4;
    infos.DemiPension.FinDemiPension = 6;
    infos.PositionRecreation[0] = static_cast<std::uint8_t>(c.Matin);
    infos.PositionRecreation[1] = static_cast<std::uint8_t>(c.ApresMidi);
    FicParametreEtablissementRecreations::ValiderPositionRecreation(infos, c.Recreation);
    EXPECT_EQ(infos.PositionRecreation[0], c.MatinAttendu) << c.Recreation << " " << c.Matin;
    EXPECT_EQ(infos.PositionRecreation[1], c.ApresMidiAttendu) << c.Recreation << " " << c.Matin;
  }
}

TEST_F(XeFicParametre, LesRecreationsSontActiveesEtPlaceesSurLaJournee) {
  using P = TFicheParametreEtablissementRecreations;
  // The midday range is set before InitialiserRecreations, which places the breaks around it. In
  // the other order they would follow the new base's own range and not the values expected below.
  Infos().DemiPension.DebutDemiPension = 4;
  Infos().DemiPension.FinDemiPension = 6;
  WinDemiP::InitialiserRecreations();
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "RECRE");
  ASSERT_NE(page, nullptr);
  // With 9 places the afternoon break falls on 6 + (9 - 6) / 2 = 7, well inside the day. A shorter
  // day would leave little or no afternoon to place it in.
  ASSERT_GE(Infos().PlacesParJour, 9);
  // The button is a switch: this click turns the morning break on and shows its list, the one at
  // the end of the test turns it off and hides the list again.
  page->BtnInterclasseMatin->click();
  EXPECT_EQ(Infos().RecreationActive[0], 1);
  EXPECT_FALSE(page->ComboBoxInterclasseMatin->isHidden());
  page->BtnInterclasseApresMidi->click();
  EXPECT_EQ(Infos().RecreationActive[1], 1);
  // The morning list stops before the afternoon break.
  QComboBox* matin = page->ComboBoxInterclasseMatin;
  // Each entry carries its position as data. The last one offered is the place just before the
  // afternoon break, so the list itself cannot give the breaks in the wrong order.
  EXPECT_EQ(matin->itemData(matin->count() - 1).toInt(), Infos().PositionRecreation[1] - 1);
  EXPECT_EQ(Infos().PositionRecreation[0], 2);  // the middle of the morning
  EXPECT_EQ(Infos().PositionRecreation[1], 6 + (Infos().PlacesParJour - 6) / 2);
  matin->setCurrentIndex(3);
  // In Qt, setCurrentIndex does not emit activated, which stands for the user's own choice. The
  // signal is emitted by hand so that the page stores the position. The entries start at position
  // 0, so index 3 is position 3.
  matin->activated(3);
  EXPECT_EQ(Infos().PositionRecreation[0], 3);
  page->BtnInterclasseMatin->click();
  EXPECT_EQ(Infos().RecreationActive[0], 0);
  EXPECT_TRUE(page->ComboBoxInterclasseMatin->isHidden());
}

TEST_F(XeFicParametre, LesPeriodesSontDecoupeesRenommeesCloseesEtLeursLimitesDeplacees) {
  using P = TFichePeriodes;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "PERIODES");
  ASSERT_NE(page, nullptr);
  // Calendar number 0 means none: a new base starts without one, and the page offers the button
  // that makes the first.
  ASSERT_EQ(P::Calendrier(1), 0u);
  EXPECT_FALSE(page->BtnPremierCalendrier->isHidden());
  page->BtnPremierCalendrier->click();
  // The panels are indexed from 0 while Calendrier() counts from 1: this is the panel of calendar
  // 1.
  auto& c = page->Calendriers[0];
  ASSERT_FALSE(c.Panneau->isHidden());

  // The quarterly type: three periods.
  const int trimestriel = c.ComboCalendrier->findData(WinCalendrier::ModeleTrimestriel);
  // findData returns -1 when no entry carries the model. Without this check the list would be left
  // with no choice and the failure would appear further on.
  ASSERT_GE(trimestriel, 0);
  c.ComboCalendrier->setCurrentIndex(trimestriel);
  // Emitted by hand, as changing the index in code does not tell the page that a choice was made.
  c.ComboCalendrier->activated(trimestriel);
  const std::uint32_t calendrier = P::Calendrier(1);
  ASSERT_NE(calendrier, 0u);
  ASSERT_EQ(c.ListePeriodesCalendrier->rowCount(), 3);

  // A week of the strip splits its period.
  const int semaine = 3;
  c.DomaineDesPeriodes[semaine - 1]->click();
  // The split adds one period to the three, and the week clicked becomes the first week of the new
  // one.
  ASSERT_EQ(c.ListePeriodesCalendrier->rowCount(), 4);
  EXPECT_TRUE(WinPeriode::AllerALaPeriodeCommencantSemaine(calendrier, semaine));

  // Renamed in the list, then closed.
  const auto periode = [&](int ligne) {
    // The row's name cell carries the period's number as data. It is the safe way to the record,
    // as the name is about to change and the rows move when periods are split.
    return static_cast<std::uint32_t>(
        c.ListePeriodesCalendrier->item(ligne, P::ColNom)->data(Qt::UserRole).toULongLong());
  };
  // Kept as a number for the rest of the test: the row is rewritten by the changes that follow,
  // while the record stays the same.
  const std::uint32_t premiere = periode(0);
  c.ListePeriodesCalendrier->item(0, P::ColNom)->setText(QStringLiteral("Rentrée"));
  QCoreApplication::processEvents();
  EXPECT_EQ(WinPeriode::Unite().Libelle(premiere), "Rentrée");

  // A boundary moved; a move onto another boundary is refused with a message.
  const std::size_t messages = reponses_.Messages().size();
  // A boundary is named by the week in which its period starts. Moving 3 to 4 makes the second
  // period start at week 4, and no message is expected.
  c.EditLimite->setValue(semaine);
  c.EditNouvelleLimite->setValue(semaine + 1);
  c.BtnDeplacerLimite->click();
  EXPECT_TRUE(WinPeriode::AllerALaPeriodeCommencantSemaine(calendrier, semaine + 1));
  EXPECT_EQ(reponses_.Messages().size(), messages);
  c.EditLimite->setValue(semaine + 1);
  c.EditNouvelleLimite->setValue(52);
  c.BtnDeplacerLimite->click();
  // The refusal comes with one message and leaves the boundary at week 4, as the next check shows.
  EXPECT_EQ(reponses_.Messages().size(), messages + 1);
  EXPECT_TRUE(WinPeriode::AllerALaPeriodeCommencantSemaine(calendrier, semaine + 1));

  // The boundary removed: the period before it takes the run after it.
  ASSERT_TRUE(c.BtnSupprimerLimite->isEnabled());
  // The answer to the question is queued before the click, since the question is asked and
  // answered inside it. The list is back to three periods afterwards: the four of the split less
  // the one absorbed.
  c.EditLimite->setValue(semaine + 1);
  reponses_.Repondre(mrYes);
  c.BtnSupprimerLimite->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(WinPeriode::AllerALaPeriodeCommencantSemaine(calendrier, semaine + 1));
  EXPECT_EQ(c.ListePeriodesCalendrier->rowCount(), 3);

  c.ListePeriodesCalendrier->item(0, P::ColCloture)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();
  // The number read at the start still names the first row's period: neither the split nor the
  // removal replaced that record.
  EXPECT_TRUE(WinPeriode::EstPeriodeCloturee(premiere));

  // Annuler: no calendar any more.
  fiche.BtnAnnuler->click();
  // The calendar was made through this window, so cancelling takes it away with its periods and
  // the number returns to 0.
  EXPECT_EQ(P::Calendrier(1), 0u);
}

TEST_F(XeFicParametre, LIdentiteDeLEtablissementEstEnregistreeChampParChamp) {
  using F = TFicheParametreEtablissementIdentite;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFrameParametreContainerEtablissementIdentite>(fiche, "ETAB", "IDENT");
  ASSERT_NE(page, nullptr);
  // The page holds one form per establishment, and a new base has a single one.
  ASSERT_EQ(page->Fiches.size(), 1u);
  F* f = page->Fiches.front();
  const std::uint32_t e = f->Etablissement();
  namespace E = WinEtablissement;
  // Both texts are copied before anything is typed; they are what Annuler is expected to give
  // back.
  const std::string nom = E::NomEtablissement(e), academie = E::AcademieEtablissement(e);
  struct Cas {
    int Tag;
    const char* Texte;
    // A function and not a value, so that the base is read after the field has been entered.
    std::function<std::string()> Lu;
  };
  const Cas cas[] = {
      {F::TagNom, "Collège Jean Moulin", [&] { return E::NomEtablissement(e); }},
      {F::TagNumero, "0750001A", [&] { return E::NumeroRNEEtablissement(e); }},
      {F::TagAdresse2, "BP 12", [&] { return E::AdresseEtablissement(e).substr(40); }},
      {F::TagAdresse1, "3 rue des Écoles", [&] { return E::AdresseEtablissement(e).substr(0, 16); }},
      {F::TagVille, "Paris", [&] { return E::VilleEtablissement(e); }},
      {F::TagTelSecretariat, "01 02 03 04 05", [&] { return E::TelSecretariatEtablissement(e); }},
      {F::TagTelScolarite, "01 02 03 04 06", [&] { return E::TelScolariteEtablissement(e); }},
      {F::TagFax, "01 02 03 04 07", [&] { return E::FaxEtablissement(e); }},
  };
  for (const Cas& c : cas) {
    QLineEdit* edit = f->Edits[static_cast<std::size_t>(c.Tag)];
    edit->setFocus();
    edit->setText(VersQString(c.Texte));
    // QLineEdit::setText clears the modified mark and does not emit editingFinished. Both are done
    // by hand to look like typing followed by leaving the field.
    edit->setModified(true);
    edit->editingFinished();
    EXPECT_EQ(c.Lu(), c.Texte) << c.Tag;
  }
  // Both address lines kept: each line its own.
  EXPECT_EQ(E::AdresseEtablissement(e).substr(40), "BP 12");
  // A postal code gives the département, the académie and its zone.
  f->SaisirChamp(F::TagCodePostal, "75005");
  EXPECT_EQ(E::CPEtablissement(e), "75005");
  // The département comes from the first two digits of the code: 75005 gives "75", which leads to
  // the académie and from there to the zone.
  EXPECT_EQ(E::DepartementEtablissement(e), "75");
  EXPECT_EQ(E::AcademieEtablissement(e), "Paris");
  EXPECT_EQ(DepuisQString(f->Edits[F::TagZone]->text()), "C");
  f->ComboBoxAcademie->setCurrentIndex(0);
  // An académie chosen by hand replaces the one found from the postal code, and the zone shown
  // follows: the first entry, Aix-Marseille, turns C into B.
  f->ComboBoxAcademie->activated(0);
  EXPECT_EQ(E::AcademieEtablissement(e), "Aix-Marseille");
  EXPECT_EQ(DepuisQString(f->Edits[F::TagZone]->text()), "B");

  // Annuler gives the establishment back as it was.
  fiche.BtnAnnuler->click();
  EXPECT_EQ(E::NomEtablissement(e), nom);
  EXPECT_EQ(E::AcademieEtablissement(e), academie);
}

// The type of the establishment chosen through the button beside its combo:
// the selection pop-up lists every type by label, the default one (no
// label) shown as "(aucun)", its "Nouveau" opening the types' list; the row
// chosen is the establishment's type, shown in the combo; a closed pop-up
// changes nothing.
TEST_F(XeFicParametre, LeTypeDEtablissementSeChoisitDansLaFenetreDeSelection) {
  using F = TFicheParametreEtablissementIdentite;
  namespace AR = WinAffRessource;
  // A fourth type beside those of the new base, with a label of its own, so that the last row of
  // the list is known.
  ASSERT_TRUE(WinGenreEtablissement::CreerGenreEtablissement("Lycée agricole"));
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFrameParametreContainerEtablissementIdentite>(fiche, "ETAB", "IDENT");
  ASSERT_NE(page, nullptr);
  F* f = page->Fiches.front();
  const std::uint32_t e = f->Etablissement();
  // The requests for the pop-up are recorded here and answered with the variable that follows. The
  // lambda holds both by reference, so each case only has to set the answer before its click.
  std::vector<AR::TChoixParametre> choix;
  std::uint32_t reponse = 0;
  AR::ServicesModification.Choisir = [&](const AR::TChoixParametre& c) {
    choix.push_back(c);
    return reponse;
  };
  // An ASSERT that fails returns from the test at once, so the service is cleared by a destructor.
  // Left set, it would keep references to variables of a finished test.
  struct Garde {
    ~Garde() { AR::ServicesModification.Choisir = nullptr; }
  } garde;
  // From a rank in label order, counted from 1, to the record's number: the order in which the
  // pop-up lists the types.
  const auto genreAuRang = [](std::uint32_t rang) {
    return Xi::NumeroAuRang(WinGenreEtablissement::Unite().Handle(), rang, WinGenreEtablissement::IndexLibelle);
  };
  const std::uint32_t nombre = WinGenreEtablissement::Unite().Nombre();
  ASSERT_EQ(nombre, 4u);
  struct Cas {
    const char* quoi;
    // Rows are answered from 1, which leaves 0 free to mean that nothing was chosen.
    std::uint32_t reponse;  // the row answered (0: closed)
    std::uint32_t attendu;
  };
  // The order matters: "closed" follows a real choice and expects that choice still in place. Row
  // 1 is the default type, shown as "(aucun)", and the last row is the type created above.
  const Cas cas[] = {
      {"the last by label", nombre, genreAuRang(nombre)},
      {"closed", 0, genreAuRang(nombre)},
      {"(aucun)", 1, WinGenreEtablissement::NumeroGenreEtablissementParDefaut()},
      {"the second", 2, genreAuRang(2)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    choix.clear();
    reponse = k.reponse;
    f->BtnTypeEtablissement->click();
    // One click opens one pop-up. The list is emptied before each click, so its first element is
    // the request just made.
    ASSERT_EQ(choix.size(), 1u);
    EXPECT_EQ(WinEtablissement::Unite().Valeur(e, &TEtablissement::GenreEtablissement), k.attendu);
    // A type without a label is shown by the translated word for none, so the expected text
    // depends on the label found.
    const std::string libelle = WinGenreEtablissement::Unite().Valeur(k.attendu, &TGenreEtablissement::Libelle);
    EXPECT_EQ(DepuisQString(f->CBTypeEtablissement->currentText()),
              libelle.empty() ? Traduction::Traduire("FicEtatAucun") : libelle);
  }
  // The identity entered after a new base chooses its type the same way.
  {
    TFicheSaisieEtablissement saisie;
    saisie.Etablissement = e;
    // FormShow is called by hand because the dialog is not shown, and after the establishment's
    // number has been given, since it is the one the dialog works on.
    saisie.FormShow();
    choix.clear();
    reponse = 2;
    saisie.BtnTypeEtablissement->click();
    ASSERT_EQ(choix.size(), 1u);
    // Here the choice is checked in the dialog's own member, where the page of the settings window
    // wrote it to the establishment.
    EXPECT_EQ(saisie.GenreEtablissement, genreAuRang(2));
    EXPECT_EQ(DepuisQString(saisie.CBTypeEtablissement->currentText()),
              std::string(WinGenreEtablissement::Unite().Valeur(genreAuRang(2), &TGenreEtablissement::Libelle)));
    choix.clear();
    reponse = 0;
    saisie.BtnTypeEtablissement->click();
    // A pop-up closed without a choice leaves the second type chosen just before.
    EXPECT_EQ(saisie.GenreEtablissement, genreAuRang(2));
  }
  // The last request recorded, that of the closed pop-up: its content does not depend on the
  // answer given.
  const AR::TChoixParametre& c = choix.front();
  EXPECT_EQ(c.Titre, Traduction::Traduire("FicParametreEtablissementIdentiteTypesEtablissement"));
  EXPECT_EQ(c.ObjetNouveau, 15);
  ASSERT_EQ(c.NombreLignes, nombre);
  // The texts are asked for with rows from 0, whereas answers count from 1: the row nombre - 1 = 3
  // read below is the one answered as 4.
  EXPECT_EQ(c.Texte(0, 0), "(aucun)");
  EXPECT_EQ(c.Texte(nombre - 1, 0), "Lycée agricole");
  fiche.BtnFermer->click();
}

TEST_F(XeFicParametre, LesSitesLeursTrajetsEtLeursChangementsSontReglesSurLaPage) {
  using P = TFicheParametreEtablissementSites;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "ETAB", "SITE");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(fiche.OngletCourant()->GenreListe, 8);
  // A reference into the base's record, so each check below reads the value as the last click left
  // it.
  const TParametresSites& s = Infos().ParametresSites;
  // One site only: the management stays off.
  page->ActiveSite->click();
  // The click is undone by the page: changes between sites have no meaning with a single one.
  EXPECT_EQ(s.ModeChangementSite, 0);

  // A second site: its journeys to and from the first, and the changes
  // between them managed.
  // Typed on the list's creation row.
  TaperDansLesChamps({"Annexe"});
  // The text was queued on the line above, because this click opens the field and its loop keeps
  // control until the entry ends. Queued afterwards, it would come too late.
  CliquerLigneCreation(*page->ListeSites);
  ASSERT_EQ(WinSite::NombreDeSites(), 2u);
  // Two sites give two journeys, one each way. The management is switched on by itself with the
  // second site, without a click on the box.
  ASSERT_EQ(page->ListeTrajetSite->rowCount(), 2);
  EXPECT_EQ(s.ModeChangementSite, 1);
  EXPECT_TRUE(page->ActiveSite->isChecked());
  TaperDansLesChamps({"Annexe"});
  CliquerLigneCreation(*page->ListeSites);
  // The name is already taken, so the second "Annexe" is typed but makes no site.
  EXPECT_EQ(WinSite::NombreDeSites(), 2u);

  page->ActiveSite->click();
  EXPECT_EQ(s.ModeChangementSite, 0);
  page->ActiveSite->click();
  EXPECT_EQ(s.ModeChangementSite, 1);
  page->RBSurPauses->click();
  // The mode takes three values here: 0 when off, 1 when simply on, 2 when changes are tied to the
  // breaks. Choosing the breaks also makes the first one active.
  EXPECT_EQ(s.ModeChangementSite, 2);
  EXPECT_EQ(s.Pauses[0].Active, 1);
  QComboBox* pause1 = page->ComboBoxPauses[0];
  ASSERT_FALSE(pause1->isHidden());
  // The place is found by the entry's data, not its position in the list, and activated is then
  // emitted by hand for the page to store it.
  pause1->setCurrentIndex(pause1->findData(4));
  pause1->activated(pause1->currentIndex());
  EXPECT_EQ(s.Pauses[0].Place, 4);
  page->PanelPauses[1]->click();
  EXPECT_EQ(s.Pauses[1].Active, 1);
  // The second break gets a place by itself when switched on, and it has to come after the first,
  // set at 4.
  EXPECT_GT(s.Pauses[1].Place, 4);
  page->ComboMaxProfs->setCurrentIndex(1);
  page->ComboMaxProfs->activated(1);
  EXPECT_EQ(s.MaxChangementsProfesseurs, 1);
  EXPECT_EQ(page->ComboMaxEleves->count(), 4);  // 0 to 3

  // A journey's duration: whole places within the day, else refused.
  const int parPlace = 60 / (Infos().PlacesParJour / Infos().HeuresParJour);
  // The duration is read through the journey's number, carried by the cell as data, so the base is
  // checked and not the text displayed.
  const auto duree = [&] {
    const auto t = static_cast<std::uint32_t>(
        page->ListeTrajetSite->item(0, P::ColDuree)->data(Qt::UserRole).toULongLong());
    return WinTrajetSite::Unite().Valeur(t, &TTrajetSite::DureeTrajet);
  };
  // The duration is typed in minutes and must be a whole number of places: with 2 places an hour,
  // a place is 60 / 2 = 30 minutes and 30 is accepted.
  ASSERT_TRUE(page->SaisirDureeTrajet(0, std::to_string(parPlace)));
  EXPECT_EQ(duree(), static_cast<std::uint32_t>(parPlace));
  // In the same example, 31 is not a whole number of places; the others are negative, not a
  // number, and longer than any day. Each gives one message and leaves the duration stored before.
  for (const std::string& refusee : {std::to_string(parPlace + 1), std::string("-30"),
                                    std::string("abc"), std::string("99999")}) {
    const std::size_t messages = reponses_.Messages().size();
    EXPECT_FALSE(page->SaisirDureeTrajet(0, refusee)) << refusee;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << refusee;
    EXPECT_EQ(duree(), static_cast<std::uint32_t>(parPlace)) << refusee;
  }
  // A journey forbidden, then allowed again.
  const std::uint32_t trajets = WinTrajetSite::NombreDeTrajetsSites();
  // Forbidding a journey deletes its record and allowing it makes one again, which is why the
  // count of records is what tells the two states apart.
  page->BasculerTrajet(0);
  EXPECT_EQ(WinTrajetSite::NombreDeTrajetsSites(), trajets - 1);
  page->BasculerTrajet(0);
  EXPECT_EQ(WinTrajetSite::NombreDeTrajetsSites(), trajets);

  fiche.BtnAnnuler->click();
  // The site was created from the page, so it goes with the journeys and the mode: the base is
  // back to one site with the management off.
  EXPECT_EQ(WinSite::NombreDeSites(), 1u);
  EXPECT_EQ(Infos().ParametresSites.ModeChangementSite, 0);
}

TEST(LirePonderation, UnNombrePositifAvecAuPlusTroisDecimales) {
  struct Cas {
    const char* Texte;
    std::int32_t Milliemes;  // 0: refused
  };
  // The result is in thousandths: 1,5 gives 1500 and 0,001 gives 1, the smallest allowed. Comma
  // and dot both separate decimals, and the whole part may be left out. A fourth decimal is
  // refused, not rounded. 99999999 would give 99,999,999,000, more than the 32-bit result can
  // hold.
  const Cas cas[] = {{"1,5", 1500}, {"2", 2000}, {"0.25", 250}, {",5", 500}, {"0,001", 1},
                     {"0", 0},      {"-1", 0},   {"1,2345", 0}, {"abc", 0}, {"", 0},
                     {"1,5x", 0},   {"99999999", 0}};
  for (const Cas& c : cas) {
    std::int32_t v = 0;
    // The return value alone says whether the text is a weighting; the result is looked at only
    // when it was accepted.
    EXPECT_EQ(FicSaisieParametresEnListe::LirePonderation(c.Texte, v), c.Milliemes != 0)
        << c.Texte;
    if (c.Milliemes != 0) {
      EXPECT_EQ(v, c.Milliemes) << c.Texte;
    }
  }
  EXPECT_EQ(FicSaisieParametresEnListe::TextePonderation(1500), "1,5");
  EXPECT_EQ(FicSaisieParametresEnListe::TextePonderation(2000), "2");
  // Trailing zeros are dropped, as in 1500 giving "1,5", but those inside are kept: 1025 is
  // "1,025" and not "1,25".
  EXPECT_EQ(FicSaisieParametresEnListe::TextePonderation(1025), "1,025");
}

TEST_F(XeFicParametre, LesListesDeParametresCreentRenommentRefusentEtSuppriment) {
  using P = TFicheSaisieParametresEnListe;
  struct Cas {
    const char* Groupe;
    const char* Onglet;
    const char* Nouveau;
    const char* Renomme;
    std::function<std::uint32_t()> Nombre;
  };
  // Several lists share one page class, so the same steps serve them all. The weightings are
  // written as the list displays them, with a comma and no trailing zero, because the new row is
  // found by comparing texts.
  const Cas cas[] = {
      {"GEN", "NIV", "6EME", "5EME", [] { return WinNiveau::NombreDeNiveaux(); }},
      {"GEN", "LIBCOURS", "TP", "TD", [] { return WinLibelleCours::NombreLibellesCours(); }},
      {"GEN", "POND", "1,375", "1,625", [] { return WinPonderation::NombreDePonderations(); }},
      {"FAM", "FAMPROF", "Sciences", "Lettres",
       [] { return WinFamille::NombreDeFamillesDuGenre(WinFamille::FamProfesseur); }},
  };
  for (const Cas& c : cas) {
    // A new window for each list, so that its Annuler gives back only what that list changed.
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<P>(fiche, c.Groupe, c.Onglet);
    ASSERT_NE(page, nullptr) << c.Onglet;
    const std::uint32_t avant = c.Nombre();
    ASSERT_TRUE(page->Creer(c.Nouveau)) << c.Onglet;
    EXPECT_EQ(c.Nombre(), avant + 1) << c.Onglet;
    // The same again: refused with a message.
    std::size_t messages = reponses_.Messages().size();
    EXPECT_FALSE(page->Creer(c.Nouveau)) << c.Onglet;
    EXPECT_EQ(c.Nombre(), avant + 1) << c.Onglet;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << c.Onglet;
    int ligne = -1;
    // The list chooses where a new record goes, so its row is looked for by text.
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Texte(r, 0) == c.Nouveau) ligne = r;
    ASSERT_GE(ligne, 0) << c.Onglet;
    // From here the record is followed by its number: a renaming may move it to another row.
    const std::uint32_t numero = page->Numero(ligne);
    EXPECT_TRUE(page->SaisirCellule(ligne, 0, c.Renomme)) << c.Onglet;
    page->Actualiser();
    // Searches again at each call, since the rows may have changed; an empty result means that the
    // record is no longer listed.
    const auto texte = [&] {
      for (int r = 0; r < page->NombreLignes(); ++r)
        if (page->Numero(r) == numero)
          return page->Texte(r, 0);
      return std::string();
    };
    EXPECT_EQ(texte(), c.Renomme) << c.Onglet;
    // An empty text is refused, the record keeps its value.
    messages = reponses_.Messages().size();
    EXPECT_FALSE(page->SaisirCellule(ligne, 0, "")) << c.Onglet;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << c.Onglet;
    EXPECT_EQ(texte(), c.Renomme) << c.Onglet;
    // Deleted once the question is answered Yes, then Annuler gives it back.
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Numero(r) == numero) page->SelectionnerLigne(r);
    reponses_.Repondre(mrNo);
    // The handler is called directly, as the list does when the user asks to delete. It works on
    // the selected row and asks first: the No queued above leaves the count as it was.
    page->ListePreferencesSurSuppression();
    EXPECT_EQ(c.Nombre(), avant + 1) << c.Onglet;
    EXPECT_EQ(reponses_.Messages().back().Genre, gmConfirmation) << c.Onglet;
    // The row is looked for and selected again, as the refused deletion may have refreshed the
    // list.
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Numero(r) == numero) page->SelectionnerLigne(r);
    reponses_.Repondre(mrYes);
    page->ListePreferencesSurSuppression();
    EXPECT_EQ(c.Nombre(), avant) << c.Onglet;
    fiche.BtnAnnuler->click();
    EXPECT_EQ(c.Nombre(), avant) << c.Onglet;
  }
  // A weighting out of its range is refused and not stored.
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "GEN", "POND");
  const std::uint32_t ponderations = WinPonderation::NombreDePonderations();
  // Zero, a negative number, a fourth decimal and a text that is no number: each is refused with
  // its own message, and the count is checked once after them all.
  for (const char* refusee : {"0", "-2", "1,2345", "x"}) {
    const std::size_t messages = reponses_.Messages().size();
    EXPECT_FALSE(page->Creer(refusee)) << refusee;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << refusee;
  }
  EXPECT_EQ(WinPonderation::NombreDePonderations(), ponderations);
  // The students' families only where students are managed.
  Infos().GererEleves = 0;
  // The setting is read when the tab is asked for: the same window refuses the tab, then opens it
  // once the setting is changed, without being initialised again.
  EXPECT_FALSE(fiche.ActiverOnglet("FAM", "FAMELEVE"));
  Infos().GererEleves = 1;
  EXPECT_TRUE(fiche.ActiverOnglet("FAM", "FAMELEVE"));
  // Another tab means another page; the earlier pointer is replaced before anything is created.
  page = dynamic_cast<P*>(fiche.Page());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Genre(), 17);
  EXPECT_TRUE(page->Creer("Internes"));
  EXPECT_EQ(WinFamille::NombreDeFamillesDuGenre(WinFamille::FamEleve), 1u);
  // Annuler after a page was made and created a record: none left.
  fiche.BtnAnnuler->click();
  EXPECT_EQ(WinFamille::NombreDeFamillesDuGenre(WinFamille::FamEleve), 0u);
}

TEST(NumerateurPourCycle, LesCodesStandardPrennentLeurPartDuCycle) {
  struct Cas {
    const char* Code;
    // The numerator held so far, the length of the new cycle in weeks, and the numerator expected
    // for that cycle.
    std::uint32_t Ancien, Cycle, Attendu;
  };
  // With 36 weeks the shares are exact. With 35, S1 takes 18 and S2 the 17 left, while Q1 and Q2
  // both round up to 18. The thirds are 12, 12 and 11, so T12 is 24 but T13 and T23 are 12 + 11 =
  // 23. An unknown code keeps its numerator, cut to the cycle: 30 in 20 weeks becomes 20.
  const Cas cas[] = {
      {"H", 36, 36, 36},  {"Q", 18, 36, 18},  {"T1", 12, 36, 12},  {"T2", 12, 36, 12},
      {"T3", 12, 36, 12}, {"T12", 24, 36, 24}, {"T13", 24, 36, 24}, {"T23", 24, 36, 24},
      {"S2", 18, 36, 18}, {"Q", 18, 35, 18},  {"Q1", 18, 35, 18},  {"Q2", 18, 35, 18},
      {"S1", 18, 35, 18}, {"S2", 18, 35, 17}, {"T1", 12, 35, 12},  {"T2", 12, 35, 12},
      {"T3", 12, 35, 11}, {"T12", 24, 35, 24}, {"T13", 24, 35, 23}, {"T23", 24, 35, 23},
      {"X", 30, 20, 20},  {"X", 20, 36, 20},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FicSaisieParametresEnListe::NumerateurPourCycle(c.Code, c.Ancien, c.Cycle),
              c.Attendu)
        << c.Code << " " << c.Cycle;
}

TEST_F(XeFicParametre, LeCycleDesAlternancesRefuseLesValeursHorsDeUnACinquanteDeux) {
  using P = TFicheSaisieParametresEnListe;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "GEN", "ALT");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->EditNombreSemaine->isHidden());
  const std::int32_t avant = Infos().DenominateurAlternance;
  // The values just outside 1 to 52, one far above, and a text that is no number.
  for (const char* refuse : {"0", "53", "99", "x"}) {
    const std::size_t messages = reponses_.Messages().size();
    EXPECT_FALSE(page->SaisirNombreSemaines(refuse)) << refuse;
    EXPECT_EQ(Infos().DenominateurAlternance, avant) << refuse;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << refuse;
  }
  // A cycle of 20 weeks: H takes all of it, Q half.
  ASSERT_TRUE(page->SaisirNombreSemaines("20"));
  EXPECT_EQ(Infos().DenominateurAlternance, 20);
  std::uint32_t h = 0, q = 0;
  // Returning false lets the walk go on to the end, as both codes have to be met. A walk that
  // returns true stops at the current record.
  WinAlternance::Unite().Parcourir(WinAlternance::IndexCode, [&] {
    const std::string code = WinAlternance::CodeAlternanceCourante();
    if (code == "H") h = WinAlternance::NumerateurAlternanceCourante();
    if (code == "Q") q = WinAlternance::NumerateurAlternanceCourante();
    return false;
  });
  // The change of cycle rewrote the stored alternations, not only the cycle's length: H holds 20
  // of the 20 weeks and Q holds 10.
  EXPECT_EQ(h, 20u);
  EXPECT_EQ(q, 10u);
  EXPECT_EQ(DepuisQString(page->EditNombreSemaine->text()), "20");
  fiche.BtnAnnuler->click();
  EXPECT_EQ(Infos().DenominateurAlternance, avant);
}

// The row of a record in a page's list (-1: none).
int LigneDe(const TFicheSaisieParametresEnListe& page, std::uint32_t numero) {
  // Rows count from 0, so callers write "at least 0" for listed and "below 0" for not listed.
  // Looking by number still works when a label changes or the list is sorted again.
  for (int r = 0; r < page.NombreLignes(); ++r)
    if (page.Numero(r) == numero) return r;
  return -1;
}

TEST_F(XeFicParametre, UneAlternanceEstCreeeParSonPoidsPuisSonCodeEtMontreSesPeriodes) {
  using P = TFicheSaisieParametresEnListe;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "GEN", "ALT");
  ASSERT_NE(page, nullptr);
  // The standard alternations are listed, the default one (no code) is not.
  ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode("H"));
  EXPECT_GE(LigneDe(*page, WinAlternance::Unite().NumeroCourant()), 0);
  ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode(""));
  // The record exists, as the line above proves, so its absence from the list comes from the page
  // leaving it out.
  EXPECT_LT(LigneDe(*page, WinAlternance::Unite().NumeroCourant()), 0);
  // On the creation row the weight is typed first, then the code.
  EXPECT_TRUE(page->CreationOuverte());
  const std::uint32_t avant = WinAlternance::NombreDAlternances();
  // The window is shown because this test types in real fields opened over the cells, not through
  // the page's methods.
  fiche.show();
  const std::shared_ptr<int> tapes = TaperDansLesChamps({"12", "X"});
  CliquerLigneCreation(*page);
  // Two fields were typed in, the weight and then the code: the second opened by itself once the
  // first was accepted. The click returned only when both were done.
  EXPECT_EQ(*tapes, 2);
  ASSERT_EQ(WinAlternance::NombreDAlternances(), avant + 1);
  // The values typed on the creation row wait here until the last one is known. Once the record is
  // made they must be gone, or the next creation would start with them.
  EXPECT_TRUE(page->TamponCreation.empty());
  ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode("X"));
  const std::uint32_t x = WinAlternance::Unite().NumeroCourant();
  // Every week, and no week until a period takes it: the base's checks
  // find nothing to mend.
  EXPECT_EQ(WinAlternance::NumerateurAlternanceCourante(), 12u);
  EXPECT_EQ(WinAlternance::ChoixFrequenceAlternanceCourante(), WinAlternance::ToutesLesSemaines);
  EXPECT_TRUE(WinAlternance::VerifierDomaineAlternanceCourante(false, false));
  EXPECT_TRUE(WinAlternance::VerifierChoixFrequenceAlternanceCourante(false, false));

  // Refused with a message, nothing stored: a weight of 0 or above the
  // cycle, not a number, a code taken.
  struct Cas {
    const char* Poids;
    const char* Code;
  };
  // A new base's cycle is under 37 weeks, so 37 is too much. The last two rows use a valid weight,
  // 6, and fail by their code alone: H is a standard one and X was created just above.
  for (const Cas& c : {Cas{"0", "Y"}, Cas{"37", "Y"}, Cas{"a", "Y"}, Cas{"6", "H"}, Cas{"6", "X"}}) {
    const std::size_t messages = reponses_.Messages().size();
    // Creer takes the values in the order of the creation row, weight first. Nothing is made when
    // one of them is refused: the count stays at the one creation that succeeded.
    EXPECT_FALSE(page->Creer(std::vector<std::string>{c.Poids, c.Code})) << c.Poids << c.Code;
    EXPECT_EQ(reponses_.Messages().size(), messages + 1) << c.Poids << c.Code;
    EXPECT_EQ(WinAlternance::NombreDAlternances(), avant + 1) << c.Poids << c.Code;
  }

  // The periods it goes with are shown in its row, and cannot be typed.
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Stages", WinCalendrier::ModelePersonnalise, 1));
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  // Weeks 10 to 14 are added one by one to an empty set, giving a period of five weeks.
  TypeDomaineHebdomadaire semaines{};
  for (int s = 10; s <= 14; ++s) semaines.Inclure(s);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Stage", semaines, calendrier));
  // The link is held by the period, which names the alternation, so the list has to be refreshed
  // to show it in the alternation's row.
  ASSERT_TRUE(WinPeriode::ModifierAlternancePeriode(WinPeriode::Unite().NumeroCourant(), x));
  page->Actualiser();
  int ligne = -1;
  for (int r = 0; r < page->NombreLignes(); ++r)
    if (page->Numero(r) == x) ligne = r;
  ASSERT_GE(ligne, 0);
  EXPECT_EQ(page->Texte(ligne, 2), "Stage");
  EXPECT_FALSE(page->ListePreferences->ColonneEditableParNom("3"));
  // The column is closed both ways: it is not offered for editing, and a value passed directly to
  // the page is refused too.
  EXPECT_FALSE(page->SaisirCellule(ligne, 2, "Autre"));

  fiche.BtnAnnuler->click();
  EXPECT_EQ(WinAlternance::NombreDAlternances(), avant);
  EXPECT_FALSE(WinAlternance::AllerALAlternanceDeCode("X"));
}

// The controls of a page a user could change a value with, enabled.

TEST_F(XeFicParametre, EnConsultationAucunePageNeLaisseModifier) {
  // Students are managed for this test so that the tabs which depend on them are visited as well.
  Infos().GererEleves = 1;
  struct Cas {
    std::uint8_t Mode;
    bool Modifiable;
  };
  // The editable mode comes first and matters as much as the other: it shows that ControlesActifs
  // does find controls on every page, without which an empty list in consultation would mean
  // nothing.
  for (const Cas& c : {Cas{WinFichier::ModeModification, true},
                       Cas{WinFichier::ModeConsultation, false}}) {
    // Set before the window is made, so that the pages are built in that mode. TearDown puts the
    // base back in modification.
    WinFichier::ModeAccesBase = c.Mode;
    TFicheParametresPrincipale fiche;
    fiche.Initialiser(FicParametre::Groupes());
    int pages = 0;
    for (const TGroupeParametres* g : FicParametre::Groupes().GroupesVisibles())
      for (const TOngletParametre* o : FicParametre::Groupes().OngletsVisibles(g->Code)) {
        ASSERT_TRUE(fiche.ActiverOnglet(g->Code, o->Code)) << o->Code;
        // A tab may have no page of its own; it is passed over and not counted.
        if (!fiche.Page()) continue;
        ++pages;
        // In modification each page must offer at least one enabled control, in consultation none,
        // apart from those that LaisseEnConsultation lets through.
        EXPECT_EQ(ControlesActifs(fiche.Page()).empty(), !c.Modifiable) << o->Code;
      }
    // Guards the loops themselves: with no visible group or tab, the checks above would never run
    // and the test would pass without looking at a page.
    EXPECT_GT(pages, 10);
    // The window itself still closes either way.
    EXPECT_TRUE(fiche.BtnFermer->isEnabled());
    EXPECT_TRUE(fiche.BtnAnnuler->isEnabled());
    fiche.BtnAnnuler->click();
  }
}

TEST_F(XeFicParametre, UnMotifOuUnLibelleParDefautEstRefuseALaSuppression) {
  using P = TFicheSaisieParametresEnListe;
  struct Cas {
    const char* Onglet;
    // Finds the default record when called, because the base is filled by SetUp and its numbers
    // are not known in advance.
    std::function<std::uint32_t()> ParDefaut;
    const char* CleRefus;
  };
  const Cas cas[] = {
      {"MOTABS",
       [] {
         std::uint32_t n = 0;
         WinMotifAbsence::ParcourirMotifsAbsence(0, [&] {
           if (WinMotifAbsence::UtilisationsMotifAbsenceCourant(1)) n = WinMotifAbsence::Unite().NumeroCourant();
           // True stops the walk, so the first record that qualifies is kept; 0 after the walk
           // means that there is none, which the test refuses below.
           return n != 0;
         });
         return n;
       },
       "WinAbsenceSuppressionImpossibleParDefaut"},
      {"LIBCOURS",
       [] {
         std::uint32_t n = 0;
         WinLibelleCours::ParcourirLibellesCours(0, [&] {
           if (WinLibelleCours::EstLibelleCoursParDefautCourant())
             n = WinLibelleCours::Unite().NumeroCourant();
           // Same rule as above: the walk ends as soon as a number is found.
           return n != 0;
         });
         return n;
       },
       "WinLibelleCoursSuppressionImpossibleParDefaut"},
  };
  for (const Cas& c : cas) {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<P>(fiche, "GEN", c.Onglet);
    ASSERT_NE(page, nullptr) << c.Onglet;
    const std::uint32_t numero = c.ParDefaut();
    ASSERT_NE(numero, 0u) << c.Onglet;
    const int ligne = LigneDe(*page, numero);
    ASSERT_GE(ligne, 0) << c.Onglet;
    page->SelectionnerLigne(ligne);
    const std::size_t messages = reponses_.Messages().size();
    page->ListePreferencesSurSuppression();
    // One message and no question: the refusal comes before any confirmation. Its text is compared
    // next, since a question would also count as one message.
    ASSERT_EQ(reponses_.Messages().size(), messages + 1) << c.Onglet;
    EXPECT_EQ(reponses_.Messages().back().Texte, Traduction::Traduire(c.CleRefus)) << c.Onglet;
    // Genre 5 is the list of absence reasons here; the other case is that of the course labels.
    // Each is looked for in its own table.
    EXPECT_TRUE(page->Genre() == 5 ? WinMotifAbsence::ExisteMotifAbsence(numero)
                                   : WinLibelleCours::ExisteLibelleCours(numero))
        << c.Onglet;
  }
}

TEST_F(XeFicParametre, LesDisciplinesInutiliseesSontMontreesEnRougeEtSupprimeesEnsemble) {
  using P = TFicheSaisieParametresEnListe;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("HIST"));
  const std::uint32_t histoire = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("MATHS"));
  const std::uint32_t maths = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean"));
  // One of the two disciplines is given to a teacher, which is what makes it used; the other is
  // left without any.
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(maths));
  const std::uint32_t inutilisees = FicSaisieParametresEnListe::NombreDisciplinesInutilisees();
  // At least one, not exactly one: the new base may bring unused disciplines of its own, and they
  // count as well.
  ASSERT_GE(inutilisees, 1u);

  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "GEN", "DISC");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->BtnSupprimer->isHidden());
  EXPECT_TRUE(page->BtnSupprimer->isEnabled());
  // The button says how many records it would delete, so the number is looked for in its text.
  EXPECT_TRUE(page->BtnSupprimer->text().contains(QString::number(inutilisees)));
  // The row is looked for at each call, as the deletion changes the list.
  const auto rouge = [&](std::uint32_t n) {
    return page->EnRouge(LigneDe(*page, n));
  };
  EXPECT_TRUE(rouge(histoire));
  EXPECT_FALSE(rouge(maths));

  // Answered No: nothing goes.
  reponses_.Repondre(mrNo);
  page->BtnSupprimer->click();
  EXPECT_TRUE(WinDiscipline::ExisteDiscipline(histoire));
  // Answered Yes: the unused ones go, the teacher's stays.
  reponses_.Repondre(mrYes);
  page->BtnSupprimer->click();
  EXPECT_FALSE(WinDiscipline::ExisteDiscipline(histoire));
  EXPECT_TRUE(WinDiscipline::ExisteDiscipline(maths));
  // All the unused disciplines go in one click, those of the new base included, and the button
  // closes as nothing is left for it.
  EXPECT_EQ(FicSaisieParametresEnListe::NombreDisciplinesInutilisees(), 0u);
  EXPECT_FALSE(page->BtnSupprimer->isEnabled());
  EXPECT_GE(LigneDe(*page, maths), 0);
  EXPECT_LT(LigneDe(*page, histoire), 0);
  fiche.BtnAnnuler->click();
  // Annuler brings the record back under its former number, so whatever referred to it would still
  // be right.
  EXPECT_TRUE(WinDiscipline::ExisteDiscipline(histoire));
}

TEST_F(XeFicParametre, UneSaisieEnCoursRetientLaPageEtLaFenetre) {
  using P = TFicheSaisieParametresEnListe;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "GEN", "NIV");
  ASSERT_NE(page, nullptr);
  // Shown, because the entry is made by mouse and keyboard in a real field over the cell.
  fiche.show();
  ASSERT_TRUE(page->Creer("6EME"));
  ASSERT_TRUE(WinNiveau::AllerAuNiveauDeLibelle("6EME"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  // A label typed over the level's cell, and what the user does while the
  // field is still open.
  const auto saisir = [&](const char* texte, const std::function<void()>& pendant) {
    // The level's row is looked for at each entry, since an earlier one may have changed its label
    // and its place.
    const int ligne = LigneDe(*page, niveau);
    ASSERT_GE(ligne, 0);
    // The checks made during the entry run only if a field opens. This flag makes the test fail
    // when none did, instead of passing without them.
    bool vu = false;
    // Queued before the double click that opens the field. The variables are held by reference,
    // which holds good because the double click returns only after the entry has ended.
    PendantSaisie([&, texte](QLineEdit& champ) {
      vu = true;
      EXPECT_EQ(FicParametre::SaisieEnPlace(page), &champ);
      champ.setText(VersQString(texte));
      pendant();
    });
    DoubleCliquerCellule(*page, ligne, 0);
    EXPECT_TRUE(vu);
  };

  // Another tab or group: the entry is given up and the page stays.
  for (QTabBar* barre : {fiche.ControleOnglets, fiche.ControleCategoriePreference}) {
    saisir("5EME", [&] {
      // Any other position will do: the second one from the first, the first one from anywhere
      // else.
      barre->setCurrentIndex(barre->currentIndex() == 0 ? 1 : 0);
      EXPECT_EQ(fiche.Page(), page);
      EXPECT_EQ(fiche.OngletCourant()->Code, "NIV");
      // The bar itself must be back on the page's tab, or it would show one tab as chosen above
      // the content of another.
      EXPECT_EQ(DepuisQString(fiche.ControleOnglets->tabData(fiche.ControleOnglets->currentIndex())
                                  .toString()),
                "NIV");
      EXPECT_EQ(FicParametre::SaisieEnPlace(page), nullptr);
    });
    // The label typed was "5EME", yet the level keeps "6EME": changing tab drops the text without
    // storing it.
    EXPECT_EQ(WinNiveau::LibelleNiveau(niveau), "6EME");
  }

  // Neither button closes the window meanwhile; the entry ended with its
  // value kept, the window closes.
  saisir("5EME", [&] {
    // Annuler is held back like Fermer. The field is still running its own loop, and closing the
    // window would take it away from under that loop.
    for (TXebsSkinButton* bouton : {fiche.BtnFermer, fiche.BtnAnnuler}) {
      bouton->click();
      EXPECT_EQ(fiche.ModalResult(), 0);
      EXPECT_EQ(fiche.Page(), page);
    }
    // With false the entry ends and its text is stored, as the label read below shows.
    EXPECT_TRUE(FicParametre::TerminerSaisieEnPlace(page, false));
  });
  EXPECT_EQ(WinNiveau::LibelleNiveau(niveau), "5EME");
  fiche.BtnAnnuler->click();
  EXPECT_EQ(fiche.ModalResult(), mrCancel);
  // The level was created in this window, so Annuler removes it altogether, not just its new
  // label.
  EXPECT_FALSE(WinNiveau::ExisteNiveau(niveau));
}

TEST_F(XeFicParametre, LesSousFamillesDeLaFamilleChoisieSontCreeesRenommeesEtSupprimees) {
  using P = TFicheSaisieParametresEnListe;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<P>(fiche, "FAM", "FAMPROF");
  ASSERT_NE(page, nullptr);
  // A page of families carries a second page of the same class for the sub-families; both answer
  // to the same methods, each on its own list.
  ASSERT_NE(page->SousFamilles, nullptr);
  const std::uint32_t familles = WinFamille::NombreDeFamillesDuGenre(WinFamille::FamProfesseur);
  ASSERT_TRUE(page->Creer("Sciences"));
  ASSERT_TRUE(page->Creer("Lettres"));
  ASSERT_TRUE(WinFamille::AllerALaFamilleDeNom(WinFamille::FamProfesseur, "Sciences"));
  const std::uint32_t sciences = WinFamille::Unite().NumeroCourant();
  P& sous = *page->SousFamilles;
  // No family chosen: no creation row, and nothing made.
  page->SelectionnerLigne(-1);
  // A sub-family belongs to a family, so nothing can be created while none is selected, neither by
  // the row nor by a direct call.
  EXPECT_FALSE(sous.CreationOuverte());
  EXPECT_FALSE(sous.Creer("Physique"));
  page->SelectionnerLigne(LigneDe(*page, sciences));
  // Selecting the family in the first list is enough to open and fill the second; no refresh is
  // called.
  EXPECT_TRUE(sous.CreationOuverte());
  EXPECT_EQ(sous.NombreLignes(), 0);
  ASSERT_TRUE(sous.Creer("Physique"));
  ASSERT_EQ(WinSousFamille::NombreDeSousFamillesDeFamille(sciences), 1u);
  ASSERT_EQ(sous.NombreLignes(), 1);
  const std::uint32_t physique = sous.Numero(0);
  // A name its family has already: refused with a message.
  std::size_t messages = reponses_.Messages().size();
  // Names are compared whatever their case: "PHYSIQUE" is the "Physique" already there.
  EXPECT_FALSE(sous.Creer("PHYSIQUE"));
  EXPECT_EQ(reponses_.Messages().size(), messages + 1);
  EXPECT_TRUE(sous.SaisirCellule(0, 0, "Chimie"));
  EXPECT_EQ(WinSousFamille::NomSousFamille(physique), "Chimie");
  // Another family shows its own (none).
  page->SelectionnerLigne(LigneDe(*page, sciences) == 0 ? 1 : 0);
  // Two families were created, so rows 0 and 1 both exist and one of them is not "Sciences". Its
  // list is empty although a sub-family exists in the base.
  EXPECT_EQ(sous.NombreLignes(), 0);
  page->SelectionnerLigne(LigneDe(*page, sciences));
  ASSERT_EQ(sous.NombreLignes(), 1);
  // Deleted at the user's word, the question its own.
  sous.SelectionnerLigne(0);
  reponses_.Repondre(mrNo);
  // The deletion is asked of the second list and must act on its row, not on the family selected
  // in the first. The question's text, checked below, tells them apart.
  sous.ListePreferencesSurSuppression();
  EXPECT_TRUE(WinSousFamille::ExisteSousFamille(physique));
  EXPECT_EQ(reponses_.Messages().back().Texte,
            Traduction::Traduire("FicParametreGenerauxSuppressionSousFamille"));
  // Selected again, since the refused deletion may have refreshed the list.
  sous.SelectionnerLigne(0);
  reponses_.Repondre(mrYes);
  sous.ListePreferencesSurSuppression();
  EXPECT_FALSE(WinSousFamille::ExisteSousFamille(physique));
  EXPECT_EQ(sous.NombreLignes(), 0);
  fiche.BtnAnnuler->click();
  // The two families created in the window are gone as well: the count is the one read at the
  // opening.
  EXPECT_EQ(WinFamille::NombreDeFamillesDuGenre(WinFamille::FamProfesseur), familles);
}

// The identity page's transfer: its button only in a base of two
// establishments; declined, nothing moves; confirmed, the establishment
// shown goes into the other, the page is made again for the one left and
// the subjects are shown.
TEST_F(XeFicParametre, LeBoutonDeTransfertVerseLEtablissementAfficheDansLAutre) {
  using F = TFicheParametreEtablissementIdentite;
  namespace E = WinEtablissement;
  const std::uint32_t principal = E::NumeroEtablissementPrincipal();
  {
    // This window is closed before the second establishment is made, so the next one builds its
    // forms from the new content of the base.
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFrameParametreContainerEtablissementIdentite>(fiche, "ETAB", "IDENT");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Fiches.size(), 1u);
    EXPECT_TRUE(page->Fiches.front()->BtnTransfert->isHidden());
  }
  // The function receives the raw record before it is stored, and fills the fields that set the
  // second establishment apart, its rank among them.
  ASSERT_TRUE(E::Unite().Creer([](void* a) {
    TEtablissement& e = *static_cast<TEtablissement*>(a);
    e.RangEtablissement = E::RangSupplementaire;
    e.NumeroRNE = "0750002B";
    e.Nom = "Second";
  }));
  const std::uint32_t second = E::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  // A class is attached to the second establishment so that the transfer has something to carry
  // over.
  ASSERT_TRUE(WinClasse::ModifierEtablissementClasseCourante(second));
  int matieres = 0;
  WinTransfertEtablissement::Services.AfficherMatieres = [&] { ++matieres; };
  // Clears the service however the test ends, as the lambda refers to a local counter.
  struct Garde {
    ~Garde() { WinTransfertEtablissement::Services.AfficherMatieres = nullptr; }
  } garde;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFrameParametreContainerEtablissementIdentite>(fiche, "ETAB", "IDENT");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Fiches.size(), 2u);
  for (F* f : page->Fiches) EXPECT_FALSE(f->BtnTransfert->isHidden());
  // Both establishments and their buttons lie in the page's scrolling zone,
  // so that each can be scrolled into view however small the page.
  ASSERT_NE(page->Defilement, nullptr);
  EXPECT_EQ(page->Defilement->widget(), page->Zone);
  for (F* f : page->Fiches) {
    // The button's rectangle is brought into the zone's coordinates first: its own position is
    // relative to its direct parent. It must lie wholly inside, since what goes past the zone
    // cannot be reached by scrolling.
    const QRect bouton(f->BtnTransfert->mapTo(page->Zone, QPoint(0, 0)), f->BtnTransfert->size());
    EXPECT_TRUE(page->Zone->rect().contains(bouton)) << bouton.right() << " " << bouton.bottom();
  }
  F* deuxieme = page->Fiches.back();
  // The forms follow the order of the establishments, so the last is the second one, and its
  // button transfers that one into the other.
  ASSERT_EQ(deuxieme->Etablissement(), second);
  // Declined.
  reponses_.Repondre(mrNo);
  deuxieme->BtnTransfert->click();
  // The page may be made again after the click has returned. The events are run so that the check
  // sees the final state, here the same page.
  QApplication::processEvents();
  EXPECT_EQ(fiche.Page(), page);
  EXPECT_EQ(E::NombreDEtablissements(), 2u);
  EXPECT_EQ(matieres, 0);
  // Confirmed.
  reponses_.Repondre(mrYes);
  deuxieme->BtnTransfert->click();
  QApplication::processEvents();
  EXPECT_EQ(E::NombreDEtablissements(), 1u);
  EXPECT_EQ(E::NumeroEtablissementPrincipal(), principal);
  // The class has followed the transfer: it still exists under its number and now belongs to the
  // principal establishment.
  EXPECT_EQ(WinClasse::Unite().Vue()[classe].Etablissement, principal);
  EXPECT_EQ(matieres, 1);
  // The page has been made again, so it is taken from the window. The earlier pointers, the form's
  // included, belong to the former page and are not used any more.
  auto* refaite = dynamic_cast<TFrameParametreContainerEtablissementIdentite*>(fiche.Page());
  ASSERT_NE(refaite, nullptr);
  ASSERT_EQ(refaite->Fiches.size(), 1u);
  EXPECT_TRUE(refaite->Fiches.front()->BtnTransfert->isHidden());
}

}  // namespace
}  // namespace zem::tests
