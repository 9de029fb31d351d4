// The preview window driven headless over a five-page test print: next,
// zoom out and in, a zoom chosen in the list, closing (the other pages drawn
// and not shown, the zoom kept for the next preview), asking for the print
// (the flags the dispatcher reads), the last page's disabled "next".

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "print/ImprimantesDeTest.h"
#include "print/framework/FicPrPan.h"
#include "print/framework/FicPrPre.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

struct Vu {
  int page;
  bool suivant, zoomVisible, diminuer, grandir;
  std::string pourcentage, lancer;
  int largeurImage;
};

using TAction = std::function<void(TFichePrevoir&)>;

// Prints five pages in preview; each window shown is noted, then answered
// by the next action. A page whose window asked for a redraw is drawn again.
struct Apercu {
  explicit Apercu(std::deque<TAction> a) : actions(std::move(a)) {}
  void Suivante(QWidget* precedente) {
    if (actions.empty()) return;
    SurFenetreModale(
        [this](QWidget* w) {
          auto* f = qobject_cast<TFichePrevoir*>(w);
          ASSERT_NE(f, nullptr);
          vus.push_back({page, f->BtnSuivant->isEnabled(), !f->BtnGrandir->isHidden(),
                         f->BtnDiminuer->isEnabled(), f->BtnGrandir->isEnabled(),
                         DepuisQString(f->BtnPercentage->currentText()),
                         DepuisQString(f->BtnLancerImpression->text()),
                         f->ImagePrevoir->pixmap().width()});
          TAction a = actions.front();
          actions.pop_front();
          Suivante(w);
          a(*f);
        },
        precedente);
  }
  void Imprimer() {
    Suivante(nullptr);
    U::DebuterImpression();
    for (page = 1; page <= 5;) {
      dessinees.push_back(page);
      U::EcrireTexte(100, 100, "Page de test " + std::to_string(page));
      std::int32_t n = page;
      U::PageSuivante(n, page == 5);
      if (U::ApercuARedessiner) {
        U::ApercuARedessiner = false;
        continue;
      }
      ++page;
    }
    U::TerminerImpression(false, false);
  }
  std::deque<TAction> actions;
  std::vector<Vu> vus;
  std::vector<int> dessinees;
  int page = 0;
};

struct Preparation {
  Preparation() {
    ApplicationEcrans();
    InstallerImprimantesDeTest();
    U::Initialiser();
    FicPrPre::Initialiser();
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetSurEmail(false);
    ZemCanvasDestination().SetAvecZoom(true);
  }
  ~Preparation() {
    ZemCanvasDestination().SetImage(nullptr);
    ZemCanvasDestination().SetAvecZoom(false);
    U::Services = servicesAvant;
  }
  // The hooks the modules installed, given back at the end.
  U::TServicesWinPrUtl servicesAvant = U::Services;
};

const TAction Suivant = [](TFichePrevoir& f) { f.BtnSuivant->click(); };
const TAction Fermer = [](TFichePrevoir& f) { f.BtnTerminer->click(); };
const TAction Diminuer = [](TFichePrevoir& f) { f.BtnDiminuer->click(); };
const TAction Grandir = [](TFichePrevoir& f) { f.BtnGrandir->click(); };
const TAction Lancer = [](TFichePrevoir& f) { f.BtnLancerImpression->click(); };

TEST(FicPrPre, NextZoomAndClose) {
  Preparation p;
  Apercu a({Suivant, Diminuer, Grandir,
            [](TFichePrevoir& f) { f.BtnPercentage->setCurrentIndex(4); }, Fermer});
  a.Imprimer();
  ASSERT_EQ(a.vus.size(), 5u);
  const std::vector<int> montrees = {a.vus[0].page, a.vus[1].page, a.vus[2].page, a.vus[3].page,
                                     a.vus[4].page};
  EXPECT_EQ(montrees, (std::vector<int>{1, 2, 2, 2, 2}));
  // Closed on page 2: the others drawn, not shown.
  EXPECT_EQ(a.dessinees, (std::vector<int>{1, 2, 2, 2, 2, 3, 4, 5}));
  EXPECT_EQ(a.vus[0].pourcentage, "100%");
  EXPECT_EQ(a.vus[2].pourcentage, "90%");
  EXPECT_EQ(a.vus[3].pourcentage, "100%");
  EXPECT_EQ(a.vus[4].pourcentage, "50%");
  EXPECT_TRUE(a.vus[0].suivant);
  EXPECT_TRUE(a.vus[0].zoomVisible);
  // The picture follows the zoom.
  EXPECT_LT(a.vus[2].largeurImage, a.vus[1].largeurImage);
  EXPECT_EQ(a.vus[3].largeurImage, a.vus[1].largeurImage);
  EXPECT_NEAR(a.vus[4].largeurImage * 2, a.vus[1].largeurImage, 4);
  EXPECT_EQ(U::ZoomApercu, 50);
  EXPECT_FALSE(U::ContinuerApercu);
  EXPECT_FALSE(U::LancerImpressionDemandee);
  EXPECT_EQ(ZemCanvasDestination().Image(), nullptr);
  // The next preview starts at the zoom kept.
  U::ContinuerApercu = true;
  Apercu b({Fermer});
  b.Imprimer();
  ASSERT_EQ(b.vus.size(), 1u);
  EXPECT_EQ(b.vus[0].pourcentage, "50%");
  EXPECT_EQ(b.vus[0].largeurImage, a.vus[4].largeurImage);
}

TEST(FicPrPre, TheLastPageAndTheRequestToPrint) {
  struct Cas {
    const char* nom;
    bool html;
    std::string lancer;
  };
  const Cas cas[] = {{"print", false, "&Lancer l'impression"},
                     {"web pages", true, "&Générer les pages HTML"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Preparation p;
    U::ModeHTML = c.html;
    Apercu a({Suivant, Suivant, Suivant, Suivant, Lancer});
    a.Imprimer();
    ASSERT_EQ(a.vus.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(a.vus[static_cast<std::size_t>(i)].page, i + 1);
      EXPECT_EQ(a.vus[static_cast<std::size_t>(i)].suivant, i < 4) << i;
      EXPECT_EQ(a.vus[static_cast<std::size_t>(i)].lancer, c.lancer);
    }
    EXPECT_TRUE(U::LancerImpressionDemandee);
    EXPECT_FALSE(U::ContinuerApercu);
    EXPECT_EQ(U::GenerationHTML, c.html);
  }
}

TEST(FicPrPre, TheZoomStopsAtItsEndsAndHidesForANumberedReference) {
  Preparation p;
  ZemCanvasDestination().SetZoom(200);
  U::ZoomApercu = 200;
  FicPrPre::IndiceZoom = 19;
  // The button is disabled at 200; its handler run all the same changes
  // nothing but draws the page again.
  Apercu a({[](TFichePrevoir& f) { f.BtnGrandirClick(); }, Fermer});
  a.Imprimer();
  ASSERT_EQ(a.vus.size(), 2u);
  EXPECT_FALSE(a.vus[0].grandir);
  EXPECT_TRUE(a.vus[0].diminuer);
  EXPECT_EQ(a.vus[1].page, 1);
  EXPECT_EQ(a.vus[1].pourcentage, "200%");
  EXPECT_EQ(U::ZoomApercu, 200);

  U::Initialiser();
  FicPrPre::Initialiser();
  U::NombreX = U::NombreY = 1;
  U::NumeroRenvoi = 2;
  U::AvecListeRenvois = true;
  Apercu b({Fermer});
  b.Imprimer();
  ASSERT_EQ(b.vus.size(), 1u);
  EXPECT_FALSE(b.vus[0].zoomVisible);
}

TEST(FicPrPre, TheBackdropCoversTheMonitorDisabled) {
  ApplicationEcrans();
  TFichePrevoirPanel f;
  f.show();
  EXPECT_FALSE(f.isEnabled());
  EXPECT_EQ(f.size(), FicPrPre::EcranPrincipal().size());
  EXPECT_EQ(DepuisQString(f.windowTitle()), "Aperçu");
}

}  // namespace
}  // namespace zem::tests
