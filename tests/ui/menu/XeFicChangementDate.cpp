// The dialog that chooses a new first or last day of the school year, on
// screen: its caption and bounds, a date beyond them brought back, Valider
// and Annuler. With ZEM_CAPTURES naming a folder, a picture of the dialog is
// written there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "calendar/ecrans/FicChangementDate.h"
#include "framework/DateHeure.h"
#include "support/ApplicationEcrans.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {
namespace {

namespace A = WinParametreEtablissementAnneeScolaire;

A::TypeChangementDate Parametres() {
  A::TypeChangementDate p;
  p.Titre = "Premier jour de l'année scolaire";
  p.DateInitiale = p.DateChoisie = EncodeDate(2025, 9, 1);
  p.DateMax = EncodeDate(2026, 6, 15);
  p.MoisAvant = 12;
  p.MoisApres = 12;
  p.PremierJourSemaine = 2;  // Monday
  return p;
}

TEST(FicheChangementDate, TheDateChosenStaysWithinTheMonthsAroundItAndItsBounds) {
  tests::ApplicationEcrans();
  struct Cas {
    const char* nom;
    TDateTime essai;  // the date clicked, 0 for none
    bool valider;
    int resultat;
    TDateTime choisie;
  };
  const Cas cas[] = {
      {"kept", 0, true, mrOk, EncodeDate(2025, 9, 1)},
      {"past the bound of its own", EncodeDate(2026, 8, 1), true, mrOk, EncodeDate(2026, 6, 15)},
      {"before the months around it", EncodeDate(2024, 1, 1), true, mrOk, EncodeDate(2024, 9, 1)},
      {"another day", EncodeDate(2025, 9, 15), true, mrOk, EncodeDate(2025, 9, 15)},
      {"cancelled", EncodeDate(2025, 9, 15), false, mrCancel, EncodeDate(2025, 9, 15)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    A::TypeChangementDate p = Parametres();
    tests::SurFenetreModale([&](QWidget* w) {
      auto* f = qobject_cast<TFicheChangementDate*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Caption(), "Premier jour de l'année scolaire");
      EXPECT_EQ(f->Calendrier->minimumDate(), QDate(2024, 9, 1));
      EXPECT_EQ(f->Calendrier->maximumDate(), QDate(2026, 6, 15));
      EXPECT_EQ(f->Calendrier->firstDayOfWeek(), Qt::Monday);
      EXPECT_EQ(f->BtnValider->Caption(), "Valider");
      EXPECT_EQ(f->BtnAnnuler->Caption(), "Annuler");
      if (c.essai != 0) f->Calendrier->setSelectedDate(XebsSkinDateEdit::VersQDate(c.essai));
      if (const char* dossier = std::getenv("ZEM_CAPTURES"); dossier && c.essai == 0) {
        QDir().mkpath(QFile::decodeName(dossier));
        EXPECT_TRUE(
            f->grab().save(QFile::decodeName(dossier) + QStringLiteral("/changement-date.png")));
      }
      (c.valider ? f->BtnValider : f->BtnAnnuler)->click();
    });
    EXPECT_EQ(FicChangementDate::ChoisirDate(QRect(100, 100, 10, 10), p), c.resultat);
    EXPECT_EQ(p.DateChoisie, c.choisie);
  }
}

}  // namespace
}  // namespace zem
