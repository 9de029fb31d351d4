// The dialog that sets the school year from an académie's calendar, on
// screen over a generated collège: the establishment's académie selected,
// the boxes a zone without a calendar for the year cannot keep, Valider
// enabled when something can be set, Annuler and Valider. With ZEM_CAPTURES
// naming a folder, a picture of the dialog is written there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <string>

#include "calendar/ecrans/FicChoixDatesAcademie.h"
#include "calendar/WinAcademie.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

class ChoixDatesAcademie : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.DateDebutAnnee = EncodeDate(2006, 9, 4);
    infos.DateFinAnnee = EncodeDate(2007, 6, 24);
    WinDomaine::CalculerSemainesDeLAnnee();
    ASSERT_TRUE(WinEtablissement::Unite().AllerA(WinEtablissement::NumeroEtablissementPrincipal()));
    ASSERT_TRUE(WinEtablissement::ModifierAcademieEtablissementCourant("LYON"));
    reponses_.ReponseParDefaut(mrYes);
  }
  void TearDown() override { generateur::LibererCollege(); }

  generateur::TBaseGeneree base_;
  tests::ReponsesScriptees reponses_;
};

TEST_F(ChoixDatesAcademie, AZoneWithoutCalendarKeepsNoDateAndValiderSetsTheChosenOnes) {
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheChoixDatesAcademie*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Calendrier de l'académie");
    EXPECT_EQ(f->ComboBoxAcademie->Text(), "Lyon");
    for (TXeSkinCheckBox* b : {f->CheckBoxDebutAnnee, f->CheckBoxFinAnnee,
                               f->CheckBoxFeriesNationaux, f->CheckBoxVacancesZone})
      EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(f->BtnValider->isEnabled());
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(
          f->grab().save(QFile::decodeName(dossier) + QStringLiteral("/calendrier-academie.png")));
    }
    // French Polynesia has no calendar: only the national holidays stay.
    // As the user chooses it.
    const int polynesie = WinAcademie::AcademieDeNom("Polynésie française") - 1;
    f->ComboBoxAcademie->setCurrentIndex(polynesie);
    emit f->ComboBoxAcademie->activated(polynesie);
    EXPECT_FALSE(f->CheckBoxDebutAnnee->Checked());
    EXPECT_FALSE(f->CheckBoxFinAnnee->Checked());
    EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
    EXPECT_TRUE(f->BtnValider->isEnabled());
    f->CheckBoxVacancesZone->SetChecked(true);
    EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              "Les vacances de cette zone ne sont pas disponibles pour cette année scolaire.");
    f->CheckBoxFeriesNationaux->SetChecked(false);
    EXPECT_FALSE(f->BtnValider->isEnabled());
    f->BtnAnnuler->click();
  });
  EXPECT_FALSE(FicChoixDatesAcademie::CalculerCalendrier());
  EXPECT_EQ(WinPreference::InfosBaseCourante().DateDebutAnnee, EncodeDate(2006, 9, 4));

  // Lyon, the dates only: the year ends with the week of 4 July 2007.
  tests::SurFenetreModale([&](QWidget* w) {
    auto* f = qobject_cast<TFicheChoixDatesAcademie*>(w);
    ASSERT_NE(f, nullptr);
    f->CheckBoxFeriesNationaux->SetChecked(false);
    f->CheckBoxVacancesZone->SetChecked(false);
    EXPECT_TRUE(f->BtnValider->isEnabled());
    f->BtnValider->click();
  });
  EXPECT_TRUE(FicChoixDatesAcademie::CalculerCalendrier());
  EXPECT_EQ(WinPreference::InfosBaseCourante().DateFinAnnee, EncodeDate(2007, 7, 8));
  EXPECT_FALSE(WinJourFerie::EstJourFerie(EncodeDate(2006, 10, 30)));
  for (TUniteTable* u : UniteTable::Unites())
    if (!u->Brute() && u->Handle()) {
      EXPECT_TRUE(u->VerifierTable(false, false)) << u->Nom();
    }
}

}  // namespace
}  // namespace zem
