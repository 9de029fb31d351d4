// The group-name entry and the replacement confirmation on the offscreen
// platform: an empty name on cancel whatever the default, 16 characters at
// most; the swap button pressed an odd or even number of times, answered
// Yes or No.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <string>

#include "model/resources/WinGroupe.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/FicCnfrm.h"
#include "ui/lists/FicSsGrp.h"

namespace zem::tests {
namespace {
namespace saisie_groupe {

// The entry window, once shown, given to `agir`.
void QuandLaSaisieSOuvre(std::function<void(TFicheSaisieGroupe&)> agir) {
  QTimer::singleShot(0, [agir = std::move(agir)] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSaisieGroupe*>(w); f && f->isVisible()) {
        agir(*f);
        return;
      }
    ADD_FAILURE() << "window not shown";
  });
}

struct SaisieGroupe : ::testing::Test, EcoleGrilles {};

TEST_F(SaisieGroupe, TheNameIsEmptyOnCancelAndAtMost16Characters) {
  std::string nom = "ancien";
  QuandLaSaisieSOuvre([](TFicheSaisieGroupe& f) {
    EXPECT_EQ(DepuisQString(f.SaisieNomGroupe->text()), "Défaut");
    f.CancelBtn->click();
  });
  FicSsGrp::SaisirNomGroupe("Défaut", nom);
  EXPECT_EQ(nom, "");
  QuandLaSaisieSOuvre([](TFicheSaisieGroupe& f) {
    f.SaisieNomGroupe->clear();
    f.SaisieNomGroupe->insert(VersQString("Sciences physiques 3e"));
    f.OKBtn->click();
  });
  FicSsGrp::SaisirNomGroupe("", nom);
  EXPECT_EQ(nom, "Sciences physiqu");
}

TEST_F(SaisieGroupe, TheSwapButtonSwapsWhateverTheAnswer) {
  EXPECT_TRUE(WinGroupe::CreerGroupe("Chorale"));
  const std::uint32_t chorale = WinGroupe::Unite().NumeroCourant();
  EXPECT_EQ(FicCnfrm::TexteRemplacement(1, groupe, chorale),
            "\r\n\r\nLe groupe 'Latin' remplacera le groupe 'Chorale' ?");
  struct Cas {
    int pressions;
    std::int32_t reponse;
    bool oui, inverses;
  };
  const Cas cas[] = {
      {0, mrYes, true, false},
      {2, mrYes, true, false},  // twice: unchanged
      {1, mrNo, false, true},   // No still gives them back swapped
      {1, mrYes, true, true},
  };
  for (const Cas& c : cas) {
    std::string question;
    const auto avant = VclDialogue::DefinirProcAfficherMessage(
        [&](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage,
            QWidget* controle, std::int32_t, std::int32_t, std::int32_t, bool) {
          auto* bouton = controle ? controle->findChild<TBoutonInverser*>() : nullptr;
          EXPECT_NE(bouton, nullptr);
          for (int i = 0; bouton && i < c.pressions; ++i) bouton->click();
          if (auto* l = controle ? controle->findChild<QLabel*>() : nullptr)
            question = DepuisQString(l->text());
          return c.reponse;
        });
    std::uint32_t a = groupe, b = chorale;
    EXPECT_EQ(FicCnfrm::ConfirmerRemplacement(1, a, b), c.oui);
    EXPECT_EQ(a, c.inverses ? chorale : groupe);
    EXPECT_EQ(b, c.inverses ? groupe : chorale);
    // The question follows the swaps.
    EXPECT_EQ(question, FicCnfrm::TexteRemplacement(1, a, b));
    VclDialogue::DefinirProcAfficherMessage(avant);
  }
}

}  // namespace saisie_groupe
}  // namespace
}  // namespace zem::tests
