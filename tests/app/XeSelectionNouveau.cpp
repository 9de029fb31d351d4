// "Nouveau" of the selection pop-up, as a caller of a level, a weighting or
// a site choice shows it: the settings window opens on the tab of what is
// chosen, and once it is closed the pop-up is back with as many rows as the
// table then gives it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <cstdint>
#include <string>

#include "CollegeOuvert.h"
#include "calendar/ecrans/FicParametre.h"
#include "model/UniteTable.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

class SelectionNouveau : public tests::CollegeOuvert {};

TEST_F(SelectionNouveau, NouveauOpensTheSettingsOnTheTabOfWhatIsChosen) {
  TFicheSelection* f = &FicSelec::Fiche();
  const struct {
    std::uint8_t objet;
    const char* onglet;
    const char* table;
    int ecart;  // rows = records + ecart
    std::uint8_t genre;  // the kind of the list afterwards
  } cas[] = {
      {5, "NIV", "NIVEAU", 1, WinSelec::Libre},
      {3, "SITE", "SITE", 1, WinSelec::Libre},
      {1, "ALT", "ALTERNANCE", -1, WinSelec::Libre},
      // The weightings' list is made again, from the table.
      {6, "POND", "PONDERATION", 0, WinSelec::Ponderations},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.onglet);
    f->Preparer(WinSelec::Libre, c.objet, false, false, true);
    ASSERT_TRUE(f->BoutonNouveau->isVisibleTo(f));
    std::string onglet;
    bool ouverte = false;
    QTimer::singleShot(0, f, [&, f] {
      tests::SurFenetreModale([&](QWidget* w) {
        auto* p = qobject_cast<TFicheParametresPrincipale*>(w);
        ASSERT_NE(p, nullptr);
        ouverte = FicSelec::Services.ParametresOuverts();
        if (const TOngletParametre* o = p->OngletCourant()) onglet = o->Code;
        p->BtnFermer->click();
      });
      f->BoutonNouveau->click();
      // Back with its list; cancelled so that the test goes on.
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(f->Selection().Genre, c.genre);
      const TUniteTable* t = UniteTable::Trouver(c.table);
      ASSERT_NE(t, nullptr);
      const int lignes = f->ListeSelection->GetRowCount() - f->ListeSelection->GetFixedRows();
      if (c.genre == WinSelec::Libre)
        EXPECT_EQ(lignes, static_cast<int>(t->Nombre()) + c.ecart);
      else
        EXPECT_EQ(lignes, static_cast<int>(f->Selection().NombreLignesAffichees()));
      f->BoutonAnnuler->click();
    });
    EXPECT_EQ(f->Afficher(QRect(100, 100, 40, 20), 0), mrCancel);
    EXPECT_TRUE(ouverte) << "the settings window did not open";
    EXPECT_EQ(onglet, c.onglet);
    EXPECT_FALSE(FicSelec::Services.ParametresOuverts());
  }
}

}  // namespace
}  // namespace zem
