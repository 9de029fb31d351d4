// The distribution by teacher on the offscreen platform: the grouping
// buttons follow the selection, and grouping then taking out of the group
// change the grid's lines.

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <vector>

#include "features/services/WinAffRepartition.h"
#include "features/services/WinRelationServiceRepartCours.h"
#include "features/services/WinServiceRepartitionConstruction.h"
#include "features/services/affichages/FicAffCoursServiceRepart.h"
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
#include "model/relations/WinServiceRepartition.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AR = WinAffRepartition;

TEST(EcransRepartition, GroupingAndTakingOutFollowTheSelectionAndChangeTheGrid) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  ecole.Cours(ecole.Francais, 2, AB, {{0, ecole.Martin}, {2, ecole.c6A}});
  QWidget hote;
  hote.resize(1100, 700);
  TFicheRepartitionParProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  TXeSkinListe& l = *f.ListeRegroupement;
  // The rows (from 1) of the head lines that are not cumulative.
  auto tetes = [&] {
    std::vector<int> v;
    const auto& lignes = f.Grille().Lignes();
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i].EstPere && !lignes[i].EstCumul()) v.push_back(static_cast<int>(i) + 1);
    return v;
  };
  auto choisir = [&](const std::vector<int>& rangs) {
    l.ViderSelection();
    for (int r : rangs) l.SelectionnerLigne(r);
    l.SurSelection(*l.ListeInterne());
  };
  const std::vector<int> avant = tetes();
  ASSERT_EQ(avant.size(), 2u);
  EXPECT_FALSE(f.BtnRegrouperPour1Prof->isEnabled());
  choisir(avant);
  EXPECT_TRUE(f.BtnRegrouperPour1Prof->isEnabled());
  EXPECT_FALSE(f.BtnEnleverduregroupement->isEnabled());
  f.BtnRegrouperPour1Prof->click();
  // One head line, its two children under it, selected still.
  const std::vector<int> apres = tetes();
  ASSERT_EQ(apres.size(), 1u);
  const auto& lignes = f.Grille().Lignes();
  const std::uint32_t tete = lignes[static_cast<std::size_t>(apres[0] - 1)].Service;
  std::vector<int> fils;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (!lignes[i].EstPere && lignes[i].NumeroServicePere == tete) fils.push_back(static_cast<int>(i) + 1);
  ASSERT_EQ(fils.size(), 2u);
  choisir({fils[0]});
  EXPECT_TRUE(f.BtnEnleverduregroupement->isEnabled());
  f.BtnEnleverduregroupement->click();
  // The last child came out with it: no group of one is left.
  EXPECT_EQ(tetes().size(), 2u);
  EXPECT_FALSE(WinServiceRepartition::ExisteServiceRepartition(tete));
  f.Sortir();
}

// The list of a service's courses: a row per course link, the tick column
// only when choosing, clicks ticking and unticking in the order made, and
// the texts of a row (classes once each, the teacher, the time carried).
TEST(EcransRepartition, TheCoursesOfAServiceAreListedAndTicked) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EcoleGrilles ecole;
  // Two courses of Dupont in 6A: one service of two courses.
  const std::uint32_t c1 = ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  const std::uint32_t c2 = ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  WinServiceRepartition::MettreAJourRepartition();
  std::uint32_t service = 0;
  WinRelationServiceRepartCours::ParcourirServicesDuCours(c1, [&] {
    service = WinServiceRepartition::Unite().NumeroCourant();
    return true;
  });
  ASSERT_NE(service, 0u);
  const std::vector<std::uint32_t> liens = AR::LiensCoursDuService(service);
  ASSERT_EQ(liens.size(), 2u);
  for (bool avecSelection : {false, true}) {
    SCOPED_TRACE(avecSelection);
    TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, "",
                             TXeSkinBoiteDeDialogue::FabriqueDe<TCadreListeCoursServicerepart>(), Habillage(0));
    auto* cadre = dynamic_cast<TCadreListeCoursServicerepart*>(d.Cadre());
    ASSERT_NE(cadre, nullptr);
    cadre->Remplir(service, avecSelection);
    EXPECT_EQ(cadre->Relations, liens);
    TXeSkinListe& l = *cadre->FListeCours;
    EXPECT_EQ(l.GetRowCount(), 3);
    EXPECT_EQ(l.ColonneAfficheeParNom("ColSelection"), avecSelection);
    EXPECT_FALSE(l.ColonneAfficheeParNom("ColPonderation")) << "no course has a weighting of its own";
    EXPECT_GE(d.ClientWidth(), l.LargeurNecessaire());
    cadre->Basculer(2);
    cadre->Basculer(1);
    cadre->Basculer(2);
    cadre->Basculer(3);  // no such row
    std::vector<std::uint32_t> choisis{99};
    cadre->RecupererSelection(choisis);
    EXPECT_EQ(choisis, std::vector<std::uint32_t>{liens[0]});
    l.grab();  // every cell painted without a fault
  }
  EXPECT_EQ(AR::TexteClassesDuCours(c2), "6A");
  EXPECT_EQ(AR::BesoinsDuLien(liens[0]) + AR::BesoinsDuLien(liens[1]),
            WinServiceRepartition::Unite().Valeur(service, &TServiceRepartition::DureeService));
  EXPECT_NE(AR::TexteProfesseurDuLien(liens[0]).find("Dupont"), std::string::npos);
  EXPECT_EQ(AR::BesoinsDuLien(0), -1);
}

}  // namespace
}  // namespace zem::tests
