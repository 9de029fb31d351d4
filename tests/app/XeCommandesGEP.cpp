// The File menu's GEP commands in the running program: enabled as the
// menus' rules say on an open collège, each opening the GEP import window
// for its operation; and the welcome screen's GEP build, which runs the same
// command as the menu once the current base is closed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <string>
#include <vector>

#include "CollegeOuvert.h"
#include "support/ApplicationEcrans.h"
#include "app/ApplicationQt.h"
#include "app/Ficlogo.h"
#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/ecrans/FicBaseGEP1.h"
#include "model/relations/WinEtablissement.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

class CommandesGEP : public tests::CollegeOuvert {};

// The caption of the GEP window the action opens (empty when none opens),
// the window cancelled at once.
std::string FenetreOuverte(const std::function<void()>& action) {
  std::string titre;
  // Looked for as long as the command runs: closing a base pumps the
  // events many times before the window shows.
  QTimer veille;
  veille.setInterval(20);
  QObject::connect(&veille, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* f = qobject_cast<TFicheBasesGEP1*>(w)) {
      titre = f->Caption();
      f->BtnAnnuler->click();
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
      d->reject();
    }
  });
  veille.start();
  action();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  veille.stop();
  return titre;
}

TEST_F(CommandesGEP, TheGEPItemsAreEnabledAsTheRulesSayAndOpenTheImportWindow) {
  TApplicationQt::TourInactif();
  bool termine = false;
  FicMenus::FicheMenus()->SurInactivite(termine);
  // The collège has no GEP teachers: the teachers' update is not offered.
  QAction* enseignants = FicMenus::FicheMenus()->Element("MettrejourlesdonnesenseignantsVS1");
  ASSERT_NE(enseignants, nullptr);
  EXPECT_FALSE(enseignants->isVisible());
  struct Cas {
    const char* element;
    std::size_t messages;  // the information shown before the window
    const char* titre;
  };
  const Cas cas[] = {
      {"CmdImporterDonneesGEP", 0, "Etablir les correspondances avec GEP"},
      {"CmdImporterNouveauxElevesGEP", 1, "Importer les nouveaux élèves de GEP"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.element);
    QAction* a = FicMenus::FicheMenus()->Element(c.element);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    ASSERT_TRUE(a->isEnabled());
    const std::size_t avant = reponses_->MessagesAffiches().size();
    for (std::size_t k = 0; k < c.messages; ++k) reponses_->Repondre(mrOk);
    EXPECT_EQ(FenetreOuverte([a] { a->trigger(); }), c.titre);
    const auto messages = reponses_->MessagesAffiches();
    ASSERT_EQ(messages.size(), avant + c.messages);
    if (c.messages != 0) {
      EXPECT_EQ(messages.back().Titre, "Spécificités de STS-Web");
    }
  }
  // The window put the source's name back as the base has it.
  EXPECT_EQ(GEPStruc::NomSourceGEP(), "GEP");
}

TEST_F(CommandesGEP, TheWelcomeScreensGEPBuildClosesTheBaseThenOpensTheWindow) {
  ASSERT_TRUE(static_cast<bool>(Ficlogo::Commandes.Previsionnel));
  // The base is closed first: its close is answered "Non" (nothing to save).
  reponses_->ReponseParDefaut(mrNo);
  const std::string titre = FenetreOuverte([] {
    Ficlogo::Commandes.Previsionnel();
    FicMenus::RejouerCommandeDifferee();
  });
  EXPECT_EQ(titre, "Construire une base avec ses structures et services prévisionnels à partir de GEP");
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
}

// The establishment of an exchange command: the main one in a base of one
// establishment whatever the item's Tag, else the Tag's; the Tag of the
// treatment of two establishments with a merge gives none while the base
// has no establishment of rank 1 to merge.
TEST_F(CommandesGEP, TheCommandsEstablishmentComesFromItsTagOnceThereAreTwo) {
  namespace E = WinEtablissement;
  const std::uint32_t principal = E::NumeroEtablissementPrincipal();
  ASSERT_NE(principal, 0u);
  struct Cas {
    std::int32_t tag;
    bool attendu;
    std::uint32_t etablissement;  // 0: the second one
  };
  const auto verifier = [](const std::vector<Cas>& cas, std::uint32_t second) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.tag);
      std::uint32_t etablissement = 99;
      EXPECT_EQ(FicMenus::EtablissementDeLaCommande(c.tag, etablissement), c.attendu);
      if (c.attendu) {
        EXPECT_EQ(etablissement, c.etablissement != 0 ? c.etablissement : second);
      }
    }
  };
  verifier({{2, true, principal}, {0, true, principal}, {2147483647, true, principal}}, 0);
  ASSERT_TRUE(E::Unite().Creer([](void* a) {
    TEtablissement& e = *static_cast<TEtablissement*>(a);
    e.RangEtablissement = 2;
    e.NumeroRNE = "0750002B";
  }));
  const std::uint32_t second = E::Unite().NumeroCourant();
  ASSERT_GE(E::NombreDEtablissements(), 2u);
  verifier({{static_cast<std::int32_t>(second), true, 0},
            {static_cast<std::int32_t>(principal), true, principal},
            {2147483647, false, 0}},
           second);
}

// The treatment of two establishments with a merge: the user chooses the
// one kept and confirms, the other's data go into it, the subjects are
// shown and the command goes on with the one kept; declining either stops
// it with both establishments still there.
TEST_F(CommandesGEP, TheMergeItemKeepsTheEstablishmentChosenAndTransfersTheOther) {
  namespace E = WinEtablissement;
  const std::uint32_t principal = E::NumeroEtablissementPrincipal();
  ASSERT_TRUE(E::Unite().Creer([](void* a) {
    TEtablissement& e = *static_cast<TEtablissement*>(a);
    e.RangEtablissement = E::RangSupplementaire;
    e.NumeroRNE = "0750002B";
  }));
  ASSERT_EQ(E::NombreDEtablissements(), 2u);
  TApplicationZem* application = TApplicationZem::Instance();
  ASSERT_NE(application, nullptr);
  struct Cas {
    const char* quoi;
    std::vector<std::string> clics;  // in the choice
    int bouton;
    int confirmation;  // 0: none asked
    bool attendu;
  } const cas[] = {
      {"the choice cancelled", {}, XeBCancel, 0, false},
      {"the second kept, not confirmed", {"1"}, XeBOK, mrNo, false},
      {"the main one kept and confirmed", {}, XeBOK, mrYes, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    application->AfficherAffichage("ZEM", "COURS", 0, "LISTE");
    const std::size_t messages = reponses_->MessagesAffiches().size();
    if (c.confirmation != 0) reponses_->Repondre(c.confirmation);
    bool choix = false;
    tests::SurFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
      ASSERT_NE(d, nullptr);
      choix = true;
      for (const std::string& n : c.clics) d->Element(n)->click();
      d->Bouton(c.bouton)->click();
    });
    std::uint32_t etablissement = 99;
    EXPECT_EQ(FicMenus::EtablissementDeLaCommande(2147483647, etablissement), c.attendu);
    EXPECT_TRUE(choix);
    EXPECT_EQ(reponses_->MessagesAffiches().size(), messages + (c.confirmation != 0 ? 1 : 0));
    if (!c.attendu) {
      EXPECT_EQ(E::NombreDEtablissements(), 2u);
      EXPECT_TRUE(application->AffichageCourantEst("ZEM", "COURS"));
      continue;
    }
    EXPECT_EQ(etablissement, principal);
    EXPECT_EQ(E::NombreDEtablissements(), 1u);
    EXPECT_EQ(E::NumeroEtablissementPrincipal(), principal);
    EXPECT_TRUE(application->AffichageCourantEst("ZEM", "MAT"));
  }
}

}  // namespace
}  // namespace zem
