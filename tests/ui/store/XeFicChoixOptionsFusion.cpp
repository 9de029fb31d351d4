// The options dialog of a merge on screen: which panels show for which
// flags, when Fusionner is allowed, the choice of a period, of sessions and of
// the establishment, and the options written when it closes with OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <string>
#include <utility>
#include <vector>

#include "EcransDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "ui/store/FicChoixOptionsFusion.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace F = WinFusion;

TChoixFusion Choix() {
  TChoixFusion c;
  c.NomSource = "Annexe.zem";
  c.NomCible = "Lycee.zem";
  c.DebutAnnee = EncodeDate(2025, 9, 1);
  c.FinAnnee = EncodeDate(2026, 7, 4);
  TCalendrierFusion trimestres{7, "Trimestres", false, {}};
  trimestres.Periodes = {
      {"Trimestre 1", TypeDomaineHebdomadaire::Intervalle(1, 13), 0x00FF00, true,
       EncodeDate(2025, 9, 1), EncodeDate(2025, 11, 30)},
      {"Trimestre 2", TypeDomaineHebdomadaire::Intervalle(14, 26), 0xFF0000, false,
       EncodeDate(2025, 12, 1), EncodeDate(2026, 2, 28)},
  };
  c.Calendriers = {trimestres, {9, "Semestres", false, {}}};
  c.SessionsConseils = {{41, "Conseils T1", EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 12)},
                        {42, "Conseils T2", EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 13)}};
  c.AbsencesSource = true;
  c.Etablissements = {{"Lycée Ampère - 0690001A", "0690001A", 1}, {"Annexe - 0690002B", "0690002B", 2}};
  return c;
}

TDonneesFusion Options(std::uint8_t drapeaux) {
  TDonneesFusion o;
  o.Options = drapeaux;
  return o;
}

TEST(FicheChoixOptionsFusion, DifferentYearsAskOnlyTheConfirmation) {
  TFicheChoixOptionsFusion f(Choix(), Options(F::AnneesDifferentes));
  f.show();
  EXPECT_EQ(f.Caption(), Traduction::Traduire("FicChoixOptionsFusionFusionDeBase"));
  EXPECT_TRUE(f.PanelDateIncompatibles->isVisible());
  EXPECT_FALSE(f.PanelChoixPeriode->isVisible());
  EXPECT_FALSE(f.PanelEtablissement->isVisible());
  EXPECT_EQ(DepuisQString(f.CBAjouterCours->text()),
            "Ajouter les cours de la base Annexe.zem à la base Lycee.zem, sur l'année du "
            "01/09/2025 au 04/07/2026");
  EXPECT_FALSE(f.BtnFusionner->isEnabled());
  f.CBAjouterCours->click();
  EXPECT_TRUE(f.BtnFusionner->isEnabled());
  f.CBAjouterCours->click();
  EXPECT_FALSE(f.BtnFusionner->isEnabled());
  EXPECT_EQ(DepuisQString(f.CBAbsences->text()),
            Traduction::Traduire("FicChoixOptionsFusionAbsDansLAnnee"));
  EXPECT_TRUE(Capturer(f, "options-fusion-dates"));
}

TEST(FicheChoixOptionsFusion, APeriodIsChosenByAClickUnlessItIsClosed) {
  TFicheChoixOptionsFusion f(Choix(), Options(F::CalendriersGardes));
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.PanelChoixPeriode->isVisible());
  EXPECT_FALSE(f.PanelDateIncompatibles->isVisible());
  EXPECT_TRUE(f.ListePeriodesCalendrier1->isVisible());
  EXPECT_FALSE(f.ListePeriodesCalendrier2->isVisible());  // the second calendar has no period
  EXPECT_FALSE(f.BtnFusionner->isEnabled());
  f.ListePeriodesCalendrierMouseDown(0, 1);  // closed
  EXPECT_EQ(f.CalendrierChoisi, 0u);
  EXPECT_FALSE(f.BtnFusionner->isEnabled());
  // A real click on the second period's row.
  QWidget* vue = f.ListePeriodesCalendrier1->ListeInterne()->viewport();
  const QPoint centre = f.ListePeriodesCalendrier1->ListeInterne()->CellRect(0, 2).center();
  QMouseEvent clic(QEvent::MouseButtonPress, centre, vue->mapToGlobal(centre), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vue, &clic);
  EXPECT_EQ(f.CalendrierChoisi, 7u);
  EXPECT_EQ(f.SemainesChoisies, TypeDomaineHebdomadaire::Intervalle(14, 26));
  EXPECT_TRUE(f.BtnFusionner->isEnabled());
  f.ListePeriodesCalendrierMouseDown(0, 0);  // the whole year
  EXPECT_EQ(f.SemainesChoisies, TypeDomaineHebdomadaire::Intervalle(1, 52));
  EXPECT_EQ(f.BullePeriode(0, 2), "Trimestre 2 (01/12/2025 - 28/02/2026) ");
  EXPECT_EQ(DepuisQString(f.CBAbsences->text()),
            Traduction::Traduire("FicChoixOptionsFusionAbsDansPeriode"));
  EXPECT_TRUE(Capturer(f, "options-fusion-periodes"));
}

TEST(FicheChoixOptionsFusion, TheSessionsAreChosenOneByOneOrAllAtOnce) {
  TFicheChoixOptionsFusion f(Choix(), Options(F::CalendriersGardes));
  f.show();
  EXPECT_TRUE(f.PanelListeConseils->isVisible());
  EXPECT_FALSE(f.PanelListeRencontres->isVisible());
  EXPECT_EQ(f.TexteSession(true, 1), "Conseils T1 (du 01/12/2025 au 12/12/2025)");
  f.ListeSessionsMouseDown(true, 2);
  EXPECT_EQ(f.ConseilsChoisis, (std::vector<std::size_t>{1}));
  EXPECT_TRUE(f.CBConseils->isChecked());
  f.ListeSessionsMouseDown(true, 0);  // not all chosen: all
  EXPECT_EQ(f.ConseilsChoisis, (std::vector<std::size_t>{0, 1}));
  f.ListeSessionsMouseDown(true, 0);  // all chosen: none
  EXPECT_TRUE(f.ConseilsChoisis.empty());
  EXPECT_FALSE(f.CBConseils->isChecked());
  f.CBConseils->click();  // ticked with nothing chosen: all
  EXPECT_EQ(f.ConseilsChoisis, (std::vector<std::size_t>{0, 1}));
  f.CBConseils->click();
  EXPECT_TRUE(f.ConseilsChoisis.empty());
}

TEST(FicheChoixOptionsFusion, TheChoicesBecomeTheOptionsOnOk) {
  const TChoixFusion choix = Choix();
  TDonneesFusion options = Options(F::CalendriersGardes | F::EtablissementAChoisir);
  SurFenetreModale([](QWidget* w) {
    auto& f = *static_cast<TFicheChoixOptionsFusion*>(w);
    EXPECT_TRUE(f.PanelEtablissement->isVisible());
    EXPECT_EQ(DepuisQString(f.LabelNomEtablissement->text()), "Lycée Ampère - 0690001A");
    EXPECT_EQ(f.NumeroRNE, "0690001A");
    f.ChoisirEtablissement(1);
    f.ListePeriodesCalendrierMouseDown(0, 2);
    f.ListeSessionsMouseDown(true, 1);
    f.CBAbsences->click();
    f.BtnFusionner->click();
  });
  ASSERT_TRUE(F::Dialogues.ChoisirOptions);
  ASSERT_TRUE(F::Dialogues.ChoisirOptions(choix, options));
  EXPECT_EQ(options.CalendrierCible, 7u);
  EXPECT_EQ(options.Semaines, TypeDomaineHebdomadaire::Intervalle(14, 26));
  EXPECT_EQ(options.FusionAbsences, 1);
  EXPECT_EQ(options.SessionsConseils, (std::vector<std::uint32_t>{41}));
  EXPECT_TRUE(options.SessionsRencontres.empty());
  EXPECT_EQ(options.NumeroRNE.str(), "0690002B");
  // Cancelled: nothing written, the merge stops.
  TDonneesFusion annulees = Options(F::AnneesDifferentes);
  SurFenetreModale(
      [](QWidget* w) { static_cast<TFicheChoixOptionsFusion*>(w)->BtnAnnuler->click(); });
  EXPECT_FALSE(F::Dialogues.ChoisirOptions(choix, annulees));
  EXPECT_EQ(annulees.CalendrierCible, 0u);
}

// The "..." button opens the establishment chooser on the establishment the
// code names; the one chosen becomes the code and the label.
TEST(FicheChoixOptionsFusion, TheEstablishmentButtonOpensTheChooserOnTheOneNamed) {
  std::vector<std::pair<std::uint32_t, std::string>> ouvertures;
  std::uint32_t reponse = 2;
  bool valide = true;
  TGarde<decltype(F::Dialogues.ChoisirEtablissement)> chooser(
      F::Dialogues.ChoisirEtablissement,
      [&](std::uint32_t& etablissement, const std::string& titre) {
        ouvertures.emplace_back(etablissement, titre);
        if (valide) etablissement = reponse;
        return valide;
      });
  TFicheChoixOptionsFusion f(Choix(), Options(F::EtablissementAChoisir));
  f.show();
  ASSERT_EQ(f.NumeroRNE, "0690001A");
  f.BtnChoixEtablissement->click();
  ASSERT_EQ(ouvertures.size(), 1u);
  EXPECT_EQ(ouvertures[0].first, 1u);
  EXPECT_EQ(ouvertures[0].second, Traduction::Traduire("WinAffClasseChoixEtablissement"));
  EXPECT_EQ(f.NumeroRNE, "0690002B");
  EXPECT_EQ(DepuisQString(f.LabelNomEtablissement->text()), "Annexe - 0690002B");
  // Cancelled: the choice stays.
  valide = false;
  f.BtnChoixEtablissement->click();
  ASSERT_EQ(ouvertures.size(), 2u);
  EXPECT_EQ(ouvertures[1].first, 2u);
  EXPECT_EQ(f.NumeroRNE, "0690002B");
  // A code naming none of the establishments opens nothing.
  f.NumeroRNE = "9999999Z";
  f.BtnChoixEtablissement->click();
  EXPECT_EQ(ouvertures.size(), 2u);
}

}  // namespace
}  // namespace zem::tests
