// The dialog of the change of school year on a small school: the panels
// shown for what the base holds, the boxes that depend on a choice, the
// dates kept on whole weeks, the weeks of the period chosen; then the
// school-year page's button carrying the base into the next year, and
// Annuler leaving it as it was. The dialog is written to ZEM_CAPTURES when
// it names a folder.

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include <gtest/gtest.h>

#include "calendar/CalendrierDeBase.h"
#include "calendar/ecrans/FicAnneeScolaire.h"
#include "calendar/ecrans/FicChangementAnneeScolaire.h"
#include "calendar/ecrans/FicParametre.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

using D = TypeDomaineHebdomadaire;

TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

class XeChangementAnnee : public SurBaseCalendrier {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    SurBaseCalendrier::SetUp();
  }
  // A calendar of a Rang with two periods (weeks 1-14 and 15-44) and a
  // course in each.
  void CalendrierAvecPeriodes(std::uint32_t rang, const std::string& nom) {
    const std::uint32_t k = Calendrier(rang, nom);
    Periode(k, nom + " 1", Suites({{1, 14}}));
    Periode(k, nom + " 2", Suites({{15, 44}}));
    Cours(k, Suites({{1, 14}}));
    Cours(k, Suites({{15, 44}}));
  }
};

TEST_F(XeChangementAnnee, ThePanelsFollowWhatTheBaseHoldsAndTheBoxesTheirChoice) {
  {
    // A new base: nothing to keep, only the dates.
    TFicheChangementAnneeScolaire fiche;
    EXPECT_TRUE(fiche.GBDonneesConservees->isHidden());
    EXPECT_TRUE(fiche.Parametres().ConserverPeriodes);
  }
  CalendrierAvecPeriodes(1, "Semestre");
  TFicheChangementAnneeScolaire fiche;
  EXPECT_FALSE(fiche.GBDonneesConservees->isHidden());
  EXPECT_FALSE(fiche.PanneauCours->isHidden());
  EXPECT_TRUE(fiche.PanneauConseils->isHidden());  // no council in the base
  EXPECT_FALSE(fiche.PanneauPeriodes->isHidden());
  EXPECT_TRUE(fiche.ComboPeriodeCalendrier2->isHidden());  // one calendar
  // The periods of the calendar, the full year left out.
  ASSERT_EQ(fiche.ComboPeriodeCalendrier1->count(), 2);
  EXPECT_EQ(fiche.ComboPeriodeCalendrier1->Element(1), "Semestre 2");
  EXPECT_FALSE(fiche.ComboPeriodeCalendrier1->isEnabled());

  // Deleting the courses disables what applies to kept courses only.
  fiche.CBDepositionnerCours->click();
  EXPECT_TRUE(fiche.Parametres().DepositionnerCours);
  fiche.RBSupprimerCours->click();
  EXPECT_FALSE(fiche.RBConserverCours->isChecked());
  EXPECT_FALSE(fiche.CBDepositionnerCours->isEnabled());
  EXPECT_FALSE(fiche.Parametres().ConserverCours);
  EXPECT_FALSE(fiche.Parametres().DepositionnerCours);
  fiche.RBConserverCours->click();
  EXPECT_TRUE(fiche.CBDepositionnerCours->isEnabled());
  EXPECT_TRUE(fiche.Parametres().DepositionnerCours);

  // The periods not kept: the weeks of the period chosen.
  fiche.RBSupprimerPeriodes->click();
  EXPECT_TRUE(fiche.ComboPeriodeCalendrier1->isEnabled());
  fiche.ComboPeriodeCalendrier1->setCurrentIndex(1);
  fiche.LireChoix();
  EXPECT_FALSE(fiche.Parametres().ConserverPeriodes);
  EXPECT_EQ(fiche.Parametres().SemainesCalendrier1, Suites({{15, 44}}));
  EXPECT_EQ(fiche.Parametres().SemainesCalendrier2, D{});

  // A last day typed before the first: the first a year before it.
  const TDateTime avant = Infos().DateDebutAnnee - 10;
  fiche.DateFinPicker->setDate(XebsSkinDateEdit::VersQDate(avant));
  fiche.ValiderDateFin();
  const TDateTime dimanche = WinPreference::FinDeSemaine(avant);
  EXPECT_EQ(fiche.Parametres().DernierJour, dimanche);
  EXPECT_EQ(fiche.Parametres().PremierJour, dimanche - 363);
  EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(fiche.DateDebutPicker->date()), dimanche - 363);
}

TEST_F(XeChangementAnnee, TwoCalendarsOfferAPeriodEach) {
  CalendrierAvecPeriodes(1, "Semestre");
  CalendrierAvecPeriodes(2, "Trimestre");
  TFicheChangementAnneeScolaire fiche;
  EXPECT_FALSE(fiche.ComboPeriodeCalendrier2->isHidden());
  EXPECT_EQ(DepuisQString(fiche.RBConserverPeriodes->text()),
            "Conserver les calendriers et leurs périodes");
  fiche.RBSupprimerPeriodes->click();
  fiche.ComboPeriodeCalendrier2->setCurrentIndex(1);
  fiche.LireChoix();
  EXPECT_EQ(fiche.Parametres().SemainesCalendrier1, Suites({{1, 14}}));
  EXPECT_EQ(fiche.Parametres().SemainesCalendrier2, Suites({{15, 44}}));
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    fiche.show();
    EXPECT_TRUE(
        fiche.grab().save(QFile::decodeName(dossier) + QStringLiteral("/changement-annee.png")));
  }
}

TEST_F(XeChangementAnnee, ThePageButtonCarriesTheBaseIntoTheNextYearOrLeavesItOnAnnuler) {
  CalendrierAvecPeriodes(1, "Semestre");
  const TDateTime d = Infos().DateDebutAnnee, f = Infos().DateFinAnnee;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(d + 2, d + 3));
  TFicheParametresPrincipale fenetre;
  fenetre.Initialiser(FicParametre::Groupes());
  ASSERT_TRUE(fenetre.ActiverOnglet("ETAB", "ANNEESCO"));
  auto* page = dynamic_cast<TFicheAnneeScolaire*>(fenetre.Page());
  ASSERT_NE(page, nullptr);

  // Annuler: nothing changes.
  SurFenetreModale([](QWidget* w) {
    auto* fiche = qobject_cast<TFicheChangementAnneeScolaire*>(w);
    ASSERT_NE(fiche, nullptr);
    fiche->BtnAnnuler->click();
  });
  page->BtnChangerAnnee->click();
  EXPECT_EQ(Infos().DateDebutAnnee, d);
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 1u);

  // A year later, the courses deleted: the base keeps its periods only.
  SurFenetreModale([&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheChangementAnneeScolaire*>(w);
    ASSERT_NE(fiche, nullptr);
    fiche->DateDebutPicker->setDate(XebsSkinDateEdit::VersQDate(d + 364));
    fiche->ValiderDateDebut();
    // A year of 52 weeks from there, then brought back to the same length.
    EXPECT_EQ(fiche->Parametres().DernierJour, d + 364 + 363);
    fiche->DateFinPicker->setDate(XebsSkinDateEdit::VersQDate(f + 364));
    fiche->ValiderDateFin();
    fiche->RBSupprimerCours->click();
    fiche->BtnValider->click();
  });
  page->BtnChangerAnnee->click();
  EXPECT_EQ(Infos().DateDebutAnnee, d + 364);
  EXPECT_EQ(Infos().DateFinAnnee, f + 364);
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 0u);
  EXPECT_EQ(WinCours::NombreCoursDeStatut(WinCours::Enseignement), 0u);
  EXPECT_EQ(WinCalendrier::NombreDeCalendriers(), 1u);
  // The page shows the new dates.
  EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(page->EditDebutAnnee->date()), d + 364);
}

}  // namespace
}  // namespace zem::tests
