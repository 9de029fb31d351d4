// The free-classes display on the offscreen platform: the blocks of the
// week with their counts and head counts, the options that recompute them,
// a public holiday's column, the colour of a block whose classes are all
// selected in the classes list, a click opening the pop-up of its classes,
// the week of the first showing and the pop-up's place beside the column.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>

#include "EcoleClasses.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "ui/skin/XeCustomGrille.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/resources/classes/FicAffClasseLibre.h"

namespace zem::tests {
namespace {

namespace W = WinPermanenceClasse;
using F = TFicheAffClasseLibre;

struct EcranClassesLibres : EcoleClasses {
  TCompositionAffichage Composition;
  std::unique_ptr<F> Fiche;
  std::int32_t ppj = 0;
  EcranClassesLibres() {
    auto& infos = WinPreference::InfosBaseCourante();
    infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire{};
    for (int s = 1; s <= 52; ++s) (s % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(s);
    infos.DemiPension.DebutDemiPension = infos.DemiPension.FinDemiPension = 0;
    ppj = W::PlacesParJour();
    // 6A at the first two places of the first day; 5B at the third.
    Cours(Francais, 2, AB, {{L::Classe, c6A}}, 0);
    Cours(Maths, 1, AB, {{L::Classe, c5B}}, 2);
    Composition.GenreListe = 3;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fiche = std::make_unique<F>();
    Fiche->resize(900, 600);
    Fiche->PanelClasseLibre->resize(900, 600);
  }
  ~EcranClassesLibres() {
    Fiche.reset();
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
  }
  void Montrer(int semaine, std::uint8_t motifs, std::uint8_t plages) {
    Fiche->SetSemaine(semaine);
    Fiche->SetMotifs(motifs);
    Fiche->SetPlagesHoraires(plages);
    Fiche->Actualiser(0);
  }
  std::string Bloc(std::int32_t place) const {
    const TPlagePermanenceClasse* g = Fiche->Permanence().PlagePermanence(place);
    return g ? std::to_string(g->NombreRessources()) + " (" + g->TexteEffectif() + ")" : "-";
  }
};

void Cours(EcranClassesLibres& e, std::int32_t place) {
  e.Cours(e.Francais, 1, AB, {{L::Classe, e.c6A}}, place);
}

// The classes list as the display reads it: an item is the class of its number.
class ListeDeClasses : public IAffichageListe {
 public:
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override {
    numero = numeroElement = element;
    genre = genreElement = 2;
    return true;
  }
  void Actualiser(std::uint8_t) override {}
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t&, std::int32_t&, std::int32_t&) override {}
  std::int32_t RemplirAvecTout(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}
};

TEST(ClassesLibresEcran, TheBlocksOfTheWeekFollowTheOptionsTicked) {
  EcranClassesLibres e;
  e.Fiche->Entrer();
  EXPECT_EQ(e.Fiche->Motifs(), 7);
  EXPECT_EQ(e.Fiche->PlagesHoraires(), 7);
  e.Montrer(1, 4, 1);
  EXPECT_EQ(e.Fiche->Semaine(), 1);
  // 4C and 3D are free everywhere; 5B beside them at the first two places,
  // 6A at the third.
  EXPECT_EQ(e.Bloc(0), "3 (" + std::to_string(24 + 0 + 30) + ")");
  EXPECT_EQ(e.Fiche->Permanence().PlagePermanence(1), e.Fiche->Permanence().PlagePermanence(0))
      << "one block over two rows";
  EXPECT_EQ(e.Bloc(2), "3 (" + std::to_string(28 + 30) + ")");
  EXPECT_EQ(e.Bloc(3), "4 (" + std::to_string(28 + 24 + 30) + ")");
  // Within the days of courses: 4C and 3D, without any, are never listed.
  Cours(e, 5);
  e.Montrer(1, 4, 0);
  EXPECT_EQ(e.Bloc(0), "-");
  EXPECT_EQ(e.Bloc(2), "1 (28)") << "6A's day now runs to place 5";
  EXPECT_EQ(e.Bloc(4), "1 (28)");
  EXPECT_EQ(e.Bloc(5), "-");
  e.Montrer(1, 0, 7);
  EXPECT_TRUE(e.Fiche->Permanence().Plages().empty()) << "no motif";
  EXPECT_EQ(e.Fiche->GetTailleNecessaire(TypeTailleAffichage{3, 1}), 650);
}

TEST(ClassesLibresEcran, AHolidayColumnIsTitledAndHasNoBlock) {
  EcranClassesLibres e;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(W::DateDeLaPlace(1, 0), W::DateDeLaPlace(1, 0)));
  e.Montrer(1, 7, 7);
  const std::vector<std::string> titres = e.Fiche->TitresColonnes();
  ASSERT_GE(titres.size(), 2u);
  EXPECT_EQ(titres[0], Traduction::Traduire("FicAffClasseLibreFerie"));
  EXPECT_NE(titres[1], titres[0]);
  for (std::int32_t i = 0; i < e.ppj; ++i) EXPECT_EQ(e.Bloc(i), "-") << i;
  EXPECT_NE(e.Bloc(e.ppj), "-");
  e.Fiche->grab();  // drawn hatched without failing
}

// Closing the settings window leaves the current display and enters it
// again: the grid takes the day's new shape, the week and options kept.
TEST(ClassesLibresEcran, EnteredAgainItsGridTakesTheDaysNewShape) {
  EcranClassesLibres e;
  e.Fiche->Entrer();
  e.Montrer(3, 4, 1);
  ASSERT_EQ(e.Fiche->GrillePlagesPermanence->RowCount(), e.ppj);
  ASSERT_GT(e.ppj, 4);
  auto& infos = WinPreference::InfosBaseCourante();
  const std::int32_t avant = infos.PlacesParJour;
  infos.PlacesParJour = e.ppj - 2;
  e.Fiche->Sortir();
  e.Fiche->Entrer();
  EXPECT_EQ(e.Fiche->GrillePlagesPermanence->RowCount(), e.ppj - 2);
  EXPECT_EQ(e.Fiche->GrillePlagesPermanence->ColCount(), W::NombreJours());
  EXPECT_EQ(e.Fiche->Semaine(), 3);
  EXPECT_EQ(e.Fiche->Motifs(), 4);
  EXPECT_EQ(e.Fiche->PlagesHoraires(), 1);
  infos.PlacesParJour = avant;
}

TEST(ClassesLibresEcran, ABlockIsLightYellowWhenEverySelectedItemIsInIt) {
  EcranClassesLibres e;
  e.Montrer(1, 4, 1);
  const TPlagePermanenceClasse* g = e.Fiche->Permanence().PlagePermanence(3);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(F::CouleurPlage(*g), clWhite) << "nothing selected";
  auto liste = std::make_shared<ListeDeClasses>();
  const auto avant = WinAffichage::InfosListe(3).Liste;
  WinAffichage::InfosListe(3).Liste = liste;
  TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  Traces::InsererTrie(e.c6A, s);
  Traces::InsererTrie(e.c5B, s);
  EXPECT_EQ(F::CouleurPlage(*g), TColor{0x80FFFF});
  const TPlagePermanenceClasse* debut = e.Fiche->Permanence().PlagePermanence(0);
  ASSERT_NE(debut, nullptr);
  EXPECT_EQ(F::CouleurPlage(*debut), clWhite) << "6A is not free there";
  WinAffichage::InfosListe(3).Liste = avant;
}

TEST(ClassesLibresEcran, AClickOnABlockShowsItsClassesAndTotals) {
  EcranClassesLibres e;
  e.Fiche->show();
  e.Montrer(1, 4, 1);
  e.Fiche->GrillePlagesPermanenceSurGrilleMouseDown(0, 3);
  const TPlagePermanenceClasse* g = e.Fiche->PlageSelectionnee();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g, e.Fiche->Permanence().PlagePermanence(3));
  TFicheVoirClasses& v = *e.Fiche->VoirClasses;
  ASSERT_EQ(v.ListeSelection->topLevelItemCount(), 4);
  EXPECT_EQ(v.ListeSelection->topLevelItem(0)->text(1), QStringLiteral("28"));
  EXPECT_EQ(v.Nbre->text(), VersQString(Traduction::Traduire("FicAffClasseLibreTotalClasse") + " 4"));
  EXPECT_EQ(v.Effectif->text(), VersQString(Traduction::Traduire("FicAffClasseLibreTotalEffectif") +
                                            " " + std::to_string(28 + 24 + 30)));
  EXPECT_FALSE(v.LabelInterrogation->isVisibleTo(&v));
  // A click outside any block changes nothing.
  e.Montrer(1, 4, 0);
  e.Fiche->GrillePlagesPermanenceSurGrilleMouseDown(0, 0);
  EXPECT_EQ(e.Fiche->PlageSelectionnee(), nullptr);
  e.Fiche->CBAvecNomClasse->setChecked(true);
  e.Fiche->grab();
}

TEST(ClassesLibresEcran, TheWeekOfTheFirstShowing) {
  EcranClassesLibres e;
  const auto& infos = WinPreference::InfosBaseCourante();
  EXPECT_EQ(FicAffClasseLibre::SemaineInitiale(infos.DateDebutAnnee - 10), 1);
  EXPECT_EQ(FicAffClasseLibre::SemaineInitiale(infos.DateDebutAnnee + 15), 3);
  const int derniere = FicAffClasseLibre::SemaineInitiale(infos.DateFinAnnee);
  EXPECT_EQ(FicAffClasseLibre::SemaineInitiale(infos.DateFinAnnee + 40), derniere);
  EXPECT_GT(derniere, 30);
}

TEST(ClassesLibresEcran, ThePopupMovesBesideTheColumnItWouldCover) {
  // The column from x 300 to 400, rows from y 100 to 160.
  const QPoint a(300, 100), b(400, 160);
  struct Cas {
    const char* nom;
    QRect fenetre;
    int gauche;
  };
  const Cas cas[] = {
      {"over the column: to its left", QRect(350, 50, 200, 300), 300 - 200 - 20},
      {"spanning it: to its left", QRect(250, 80, 200, 300), 300 - 200 - 20},
      {"no room on its left: to its right", QRect(250, 50, 400, 300), 400 + 20},
      {"beside it: unchanged", QRect(420, 50, 200, 300), 420},
      {"below it: unchanged", QRect(350, 170, 200, 300), 350},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FicAffClasseLibre::GaucheFenetre(c.fenetre, a, b), c.gauche);
  }
}

}  // namespace
}  // namespace zem::tests
