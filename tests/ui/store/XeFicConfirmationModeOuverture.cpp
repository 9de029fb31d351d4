// The confirmation of opening a base in use, skinned: what it shows, its two
// answers and its close box, the path fitted to its line, and its place in
// the opening of bases once the module has started.

#include <gtest/gtest.h>

#include "ui/store/FicConfirmationModeOuverture.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeEcrireTexte.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinData.h"

namespace zem::tests {
namespace {

using FicConfirmationModeOuverture::Confirmer;

TEST(FicConfirmationModeOuverture, InstalledInTheOpeningOfBases) {
  EXPECT_TRUE(WinFichier::Services.ConfirmerModeOuverture);
  EXPECT_TRUE(WinFichier::Services.CheminConfirmationModeOuverture);
}

TEST(FicConfirmationModeOuverture, ShowsItsTextsAndAnswersYesOrNo) {
  const std::string message =
      "   La base /bases/Lycee.ZEM est déjà ouverte en modification\r\n   sur le poste P-12";
  struct Cas {
    const char* nom;
    std::function<void(TXeCustomNCheckBox*)> action;
    std::int32_t resultat;
  } cas[] = {
      {"yes", [](TXeCustomNCheckBox* d) { d->Bouton(XeBYes)->click(); }, mrYes},
      {"no", [](TXeCustomNCheckBox* d) { d->Bouton(XeBNo)->click(); }, mrNo},
      {"closed", [](TXeCustomNCheckBox* d) { d->PanelTitre()->BoutonFermer->click(); }, mrNo},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> vus;
    SurFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
      ASSERT_NE(d, nullptr);
      vus = {d->Caption(), DepuisQString(d->LabelMessage->text()),
             DepuisQString(d->LabelTitreQuestion->text())};
      EXPECT_TRUE(d->LabelTitreQuestion->font().bold());
      EXPECT_EQ(d->LabelMessage->width(), FicConfirmationModeOuverture::LargeurLigne);
      c.action(d);
    });
    EXPECT_EQ(Confirmer("Ouverture de Lycee.ZEM", message, "Voulez-vous l'ouvrir ?"), c.resultat);
    EXPECT_EQ(vus, (std::vector<std::string>{"Ouverture de Lycee.ZEM",
                                             "   La base /bases/Lycee.ZEM est déjà ouverte en "
                                             "modification\n   sur le poste P-12",
                                             "Voulez-vous l'ouvrir ?"}));
  }
}

TEST(FicConfirmationModeOuverture, PathFittedToItsLine) {
  const std::string motif = "La base %s est déjà ouverte en modification";
  const QFont police = Habillage(1)->Police();
  const int place = FicConfirmationModeOuverture::LargeurLigne -
                    TXeRetaillageObjet::LargeurTexte(police, "   " + motif);
  const std::string court = "/bases/Lycee.ZEM";
  EXPECT_EQ(FicConfirmationModeOuverture::CheminAffiche(court, motif), court);
  std::string long_ = "/home";
  for (int i = 0; i < 12; ++i) long_ += "/dossier" + std::to_string(i);
  long_ += "/Lycee.ZEM";
  const std::string affiche = FicConfirmationModeOuverture::CheminAffiche(long_, motif);
  EXPECT_NE(affiche, long_);
  EXPECT_LT(TXeRetaillageObjet::LargeurTexte(police, affiche), place);
  EXPECT_EQ(affiche.substr(0, 5), "/.../");
  EXPECT_EQ(affiche.substr(affiche.size() - 10), "/Lycee.ZEM");
}

}  // namespace
}  // namespace zem::tests
