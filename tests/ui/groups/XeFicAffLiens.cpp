// The links display beside the classes list, on the offscreen platform:
// the message until one part of a class with other parts is selected, a
// row per other part of its class in name order, and a click on the link
// cell that makes or removes a link the user may change, keeps a
// compulsory one, refuses one that a group forbids (telling why) and
// changes nothing in consultation mode.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicAffLiens.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace L = WinRelationPartiesDeClasse;

struct AffichageLiens : ::testing::Test, EcoleGrilles {
  TFicheAffLiens* Fiche = new TFicheAffLiens;
  std::uint32_t anglais = 0;
  AffichageLiens() {
    // 6A also cut by language: Anglais, linked (not compulsorily) to G1
    // and G2 when it is made.
    EXPECT_TRUE(WinPartition::CreerPartition("Langues", c6A, false));
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse(
        "Anglais", c6A, WinPartition::Unite().NumeroCourant(), false));
    anglais = WinPartieDeClasse::Unite().NumeroCourant();
    L::LierPartieCreee();
    WinAffichage::ViderSelectionsListes();
    // The list's items: a part above 65535, a class below.
    WinAffichage::InfosListe(3).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e & 0xFFFF;
      g = e > 0xFFFF ? 3 : 2;
      return true;
    };
    Fiche->resize(500, 400);
    Fiche->show();
    Fiche->Entrer();
  }
  ~AffichageLiens() override {
    Fiche->Sortir();
    delete Fiche;
    WinAffichage::InfosListe(3).ElementVersRessource = nullptr;
    WinAffichage::ViderSelectionsListes();
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  void Choisir(std::vector<std::uint32_t> parties) {
    WinAffichage::ViderSelectionsListes();
    for (const std::uint32_t p : parties)
      Traces::InsererTrie(p | 0x10000, WinAffichage::InfosListe(3).Selection);
    Fiche->Actualiser(0);
    QApplication::processEvents();
  }
  static bool Lien(std::uint32_t a, std::uint32_t b) {
    return L::ExisteRelationPartiesDeClasse(a, b) && L::ExisteRelationPartiesDeClasse(b, a);
  }
  static bool Obligatoire(std::uint32_t a, std::uint32_t b) {
    return L::AllerALaRelationPartiesDeClasse(a, b) && L::Unite().Tampon()->Obligatoire;
  }
  // A left click on the link cell of a row (from 1), as the user does.
  void CliquerLien(int rang) {
    TXeSkinListe& l = *Fiche->ListeLiens;
    QWidget* w = l.ListeInterne()->viewport();
    const QRect r = l.ListeInterne()->CellRect(1, l.GetFixedRows() + rang - 1);
    const QPointF p = r.center();
    QMouseEvent e(QEvent::MouseButtonPress, p, QPointF(w->mapToGlobal(p.toPoint())), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QMouseEvent u(QEvent::MouseButtonRelease, p, QPointF(w->mapToGlobal(p.toPoint())),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &u);
    QApplication::processEvents();
  }
};

TEST_F(AffichageLiens, TheListShowsOnlyForOnePartOfAClassWithOtherParts) {
  EXPECT_TRUE(Fiche->PanelMessageLiens->isVisible());
  Choisir({g1, g2});  // two parts
  EXPECT_TRUE(Fiche->PanelMessageLiens->isVisible());
  EXPECT_EQ(Fiche->PartieA(), 0u);
  // A class of a single part.
  ASSERT_TRUE(WinPartition::CreerPartition("Seule", c5B, false));
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Unique", c5B,
                                                     WinPartition::Unite().NumeroCourant(), false));
  Choisir({WinPartieDeClasse::Unite().NumeroCourant()});
  EXPECT_TRUE(Fiche->PanelMessageLiens->isVisible());
  EXPECT_FALSE(Fiche->PanelFenetreLiens->isVisible());
  // A class is no part.
  WinAffichage::ViderSelectionsListes();
  Traces::InsererTrie(c6A, WinAffichage::InfosListe(3).Selection);
  Fiche->Actualiser(0);
  EXPECT_TRUE(Fiche->PanelMessageLiens->isVisible());
  Choisir({g2});
  EXPECT_FALSE(Fiche->PanelMessageLiens->isVisible());
  EXPECT_TRUE(Fiche->PanelFenetreLiens->isVisible());
  EXPECT_EQ(Fiche->PartieA(), g2);
  // The other parts in name order.
  EXPECT_EQ(Fiche->Parties(), (std::vector<std::uint32_t>{anglais, g1}));
  EXPECT_EQ(Fiche->ListeLiens->GetRowCount(), Fiche->ListeLiens->GetFixedRows() + 2);
}

TEST_F(AffichageLiens, AClickTogglesALinkTheUserMayChange) {
  Choisir({g1});
  ASSERT_EQ(Fiche->Parties(), (std::vector<std::uint32_t>{anglais, g2}));
  ASSERT_TRUE(Lien(g1, anglais));
  CliquerLien(1);
  EXPECT_FALSE(Lien(g1, anglais));
  EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(anglais, g1));
  CliquerLien(1);
  EXPECT_TRUE(Lien(g1, anglais));
  EXPECT_FALSE(Obligatoire(g1, anglais));
  // Two halves of one partition may be linked too.
  CliquerLien(2);
  EXPECT_TRUE(Lien(g1, g2));
}

TEST_F(AffichageLiens, ACompulsoryLinkStays) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Durand";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c6A, eleve, 2));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(g1, eleve, 3));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(anglais, eleve, 3));
  ASSERT_TRUE(L::ModifierObligatoireRelationsPartiesDeClasse(g1, anglais, true));
  Choisir({anglais});
  ASSERT_EQ(Fiche->Parties(), (std::vector<std::uint32_t>{g1, g2}));
  ReponsesScriptees reponses;
  CliquerLien(1);
  EXPECT_TRUE(Lien(g1, anglais));
  EXPECT_TRUE(Obligatoire(anglais, g1));
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

TEST_F(AffichageLiens, ALinkAGroupForbidsIsRefusedAndTold) {
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, g1, 3));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, g2, 3));
  Choisir({g1});
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  CliquerLien(2);
  EXPECT_FALSE(Lien(g1, g2));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
}

TEST_F(AffichageLiens, NothingChangesInConsultation) {
  Choisir({g1});
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  CliquerLien(1);
  CliquerLien(2);
  EXPECT_TRUE(Lien(g1, anglais));
  EXPECT_FALSE(Lien(g1, g2));
}

}  // namespace
}  // namespace zem::tests
