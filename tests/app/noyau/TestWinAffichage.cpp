// The lists and state of the displays: the refresh of the current display
// (main base only, its list or its form, the keep-the-selection flag), the
// display sizes and the layout of a composition, the per-kind selections and
// their conversions, the default providers, the cached course durations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AffichagesDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Garde.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

// A composition of a form and, when asked, a list of kind 3, made current.
class Composition : public ::testing::Test {
 protected:
  // The list goes both into the composition and into the record of kind 3, because some functions
  // reach it through the current composition and others through its kind. Nothing is journalled
  // here, so a test can compare the journal straight after its own call.
  void Composer(bool avecListe, bool avecFiche = true) {
    c_.GenreListe = avecListe ? 3 : 0;
    if (avecListe) {
      liste_ = std::make_shared<ListeDeTest>(j_, "Liste");
      c_.Liste = liste_;
      WinAffichage::InfosListe(3).Liste = liste_;
    }
    // Only the address is given: the form is a member of the fixture and stays alive from one
    // composition to the next.
    if (avecFiche) c_.Fiche = &fiche_;
    WinAffichage::DefinirCompositionCourante(&c_);
  }
  // Back to no composition, the kind's default provider, the journal emptied.
  void Decomposer() {
    // The order matters. The composition stops being current before its parts are taken away, and
    // the journal is emptied last because releasing the list writes "Liste détruite".
    WinAffichage::DefinirCompositionCourante(nullptr);
    TypeInfosListe& i = WinAffichage::InfosListe(3);
    // The records of the kinds outlive the test. Left in place, the test's list would be kept
    // alive there with a reference to a journal that is gone.
    i.Liste = i.ListeParDefaut;
    c_.Liste.reset();
    c_.Fiche = nullptr;
    liste_.reset();
    j_.Prendre();
  }
  void TearDown() override { Decomposer(); }
  // Declared before the form and the list, so destroyed after them: their destructors still write
  // to it.
  Journal j_;
  FicheDeTest fiche_{j_, "Fiche", 250};
  std::shared_ptr<ListeDeTest> liste_;
  TCompositionAffichage c_;
};

// The list is refreshed when it is both asked for and shown; in the other cases on the main base
// the form is. Asking for a list that is not shown therefore still refreshes something.
TEST_F(Composition, TheRefreshOfTheCurrentDisplayGoesToItsListOrItsForm) {
  struct Cas {
    std::int32_t Base;
    bool AvecListe;  // asked
    bool ListeAffichee;
    std::vector<std::string> Appels;
  } cas[] = {
      {0, true, true, {"Liste.Actualiser 4 garde 7"}},
      {0, false, true, {"Fiche.Actualiser 9"}},
      {0, true, false, {"Fiche.Actualiser 9"}},
      {0, false, false, {"Fiche.Actualiser 9"}},
      {1, true, true, {}},  // another base than the main one: nothing
      {1, false, false, {}},
  };
  for (const Cas& c : cas) {
    Composer(c.ListeAffichee);
    TGarde<std::int32_t> base(NetBase::BaseCourante, c.Base);
    // A value other than the 7 passed below, so that the check after the call can tell a restored
    // mode from one left behind.
    WinAffichage::ModeListe = 2;
    // 7 is the mode in force during the call, 4 is what the list receives and 9 what the form
    // receives; hence "Liste.Actualiser 4 garde 7" or "Fiche.Actualiser 9".
    WinAffichage::ActualiserAffichage(c.AvecListe, 7, 4, 9);
    EXPECT_EQ(j_.Prendre(), c.Appels) << c.Base << c.AvecListe << c.ListeAffichee;
    EXPECT_EQ(WinAffichage::ModeListe, 2);  // given back
    Decomposer();
  }
}

// Width and height each have their own thresholds, and a threshold belongs to the larger size: 579
// gives width index 1 and 580 gives 2, 384 gives height index 1 and 385 gives 2. Indices stay
// within 1 to 7, even for a zero or negative area or a very large one. IndiceTaille is the width
// index counted from 0.
TEST(TaillesAffichage, ASizeIsChosenFromEachDimensionOfTheArea) {
  struct Cas {
    std::int32_t Largeur, Hauteur;
    std::int32_t IndiceLargeur, IndiceHauteur, HauteurLigne;
  } cas[] = {
      {579, 384, 1, 1, 16},  {580, 385, 2, 2, 17},   {699, 449, 2, 2, 17},
      {700, 450, 3, 3, 18},  {1060, 572, 5, 5, 19},  {1379, 695, 6, 6, 19},
      {1380, 696, 7, 7, 20}, {5000, 5000, 7, 7, 20}, {0, -10, 1, 1, 16},
  };
  for (const Cas& c : cas) {
    const TypeTailleAffichage t = WinAffichage::ChoisirTailleAffichage(c.Largeur, c.Hauteur);
    EXPECT_EQ(t.IndiceLargeur, c.IndiceLargeur) << c.Largeur;
    EXPECT_EQ(t.IndiceTaille, c.IndiceLargeur - 1) << c.Largeur;
    EXPECT_EQ(t.IndiceHauteur, c.IndiceHauteur) << c.Hauteur;
    EXPECT_EQ(t.HauteurLigne, c.HauteurLigne) << c.Hauteur;
  }
}

TEST(TaillesAffichage, TheListFontFollowsTheWidthAndTheLargeFontsFlag) {
  const std::int32_t largeurs[] = {1, 580, 700, 900, 1060, 1220, 1380};
  const std::int32_t normales[] = {6, 7, 7, 7, 7, 7, 8};
  const std::int32_t larges[] = {8, 8, 8, 9, 9, 9, 10};
  // The height stays at 500, so only the width and the flag can change the font. A width of 900
  // gives 7 normally and 9 with large fonts.
  for (int i = 0; i < 7; ++i) {
    WinAffichage::PolicesLarges = false;
    EXPECT_EQ(WinAffichage::ChoisirTailleAffichage(largeurs[i], 500).TaillePolice, normales[i]);
    WinAffichage::PolicesLarges = true;
    EXPECT_EQ(WinAffichage::ChoisirTailleAffichage(largeurs[i], 500).TaillePolice, larges[i]);
  }
}

TEST_F(Composition, TheLayoutGivesTheFormWhatItNeedsAndTheListTheRest) {
  struct Cas {
    bool AvecListe, AvecFiche;
    TRectAffichage Zone;
    std::vector<std::string> Appels;
  } cas[] = {
      // The form needs 250: the list is offered the rest and takes 200.
      {true,
       true,
       {10, 20, 910, 620},
       {"Liste.Redimensionner 10,20,660,620", "Fiche.DefinirEmplacement 210,20,910,620"}},
      // A zone narrower than the form's need leaves the list nothing.
      {true,
       true,
       {0, 0, 100, 50},
       {"Liste.Redimensionner 0,0,0,50", "Fiche.DefinirEmplacement 0,0,100,50"}},
      {false, true, {0, 0, 800, 500}, {"Fiche.DefinirEmplacement 0,0,800,500"}},
      {true, false, {0, 0, 800, 500}, {"Liste.Redimensionner 0,0,800,500"}},
  };
  for (const Cas& c : cas) {
    Composer(c.AvecListe, c.AvecFiche);
    // The list is laid out first because the form starts where the list ends. In the first case
    // 910 - 250 = 660 is offered, the list comes back to 210 and the form gets 210 to 910. In the
    // second 100 - 250 is negative, so the list's right edge is held at its left, 0, and the form
    // gets the whole zone.
    WinAffichage::DisposerComposition(c_, c.Zone);
    EXPECT_EQ(j_.Prendre(), c.Appels) << TexteRect(c.Zone);
    EXPECT_EQ(WinAffichage::ZoneAffichageLargeur, c.Zone.Largeur());
    // The size index is kept in two places, which must agree after a layout.
    EXPECT_EQ(WinAffichage::IndiceTailleCourante, WinAffichage::TailleCourante.IndiceTaille);
    Decomposer();
  }
}

// Replaces the content and keeps the order given, unsorted: {12, 5} leaves 12 first, which the
// tests on the first selected item count on.
void Remplir(TListeNumeros& l, std::initializer_list<std::uint32_t> v) {
  Traces::ViderListe(l);
  for (std::uint32_t x : v) Traces::AjouterEnFin(x, l);
}

// Copies the numbers in list order, so that a comparison also checks the order.
std::vector<std::uint32_t> Valeurs(const TListeNumeros& l) {
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(l.Valeur(i));
  return v;
}

TEST_F(Composition, EmptyingASelectionEmptiesBothListsAndTheListControl) {
  Composer(true);
  TypeInfosListe& i = WinAffichage::InfosListe(3);
  Remplir(i.Selection, {4, 8});
  Remplir(i.Extraction, {4, 8, 9});
  liste_->Selection = {4, 8};
  // 0x83 & 0x7F is 3, the kind composed above. The list control is told as well, by applying a
  // selection of 0 numbers; otherwise it would go on showing 4 and 8 as selected.
  WinAffichage::ViderSelectionListe(0x83);  // read on its low 7 bits
  EXPECT_EQ(i.NombreSelectionnes(), 0u);
  EXPECT_EQ(i.Extraction.Nombre, 0u);
  EXPECT_TRUE(liste_->Selection.empty());
  EXPECT_EQ(j_.Prendre(), (std::vector<std::string>{"Liste.AppliquerSelection 0"}));
  // Every kind at once; a kind beyond 15 is kind 0's record.
  Remplir(WinAffichage::InfosListe(7).Selection, {1});
  Remplir(WinAffichage::InfosListe(15).Extraction, {2});
  WinAffichage::ReinitialiserAffichages();
  EXPECT_EQ(WinAffichage::InfosListe(7).Selection.Nombre, 0u);
  EXPECT_EQ(WinAffichage::InfosListe(15).Extraction.Nombre, 0u);
  EXPECT_EQ(&WinAffichage::InfosListe(16), &WinAffichage::InfosListe(0));
}

TEST(SelectionsListes, TheSelectionIsConvertedIntoSortedResources) {
  TypeInfosListe& i = WinAffichage::InfosListe(5);
  TListeNumeros ressources;
  // The list is initialised before its first use and released at the end of the test.
  Traces::InitialiserListe(ressources);
  // Without a conversion nothing converts.
  Remplir(i.Selection, {3});
  EXPECT_FALSE(WinAffichage::RessourcesDeLaSelection(5, ressources));
  EXPECT_EQ(ressources.Nombre, 0u);
  // A group's item holds the group in its low 16 bits; 0 converts to nothing.
  i.ElementVersRessource = [](std::uint32_t e, std::uint32_t& numero, std::uint32_t& genre) {
    numero = e & 0xFFFF;
    genre = 1;
    return numero != 0;
  };
  // Given as 9, 3 and 7 once the low 16 bits are taken; the result comes out as 3, 7, 9.
  Remplir(i.Selection, {0x20009, 0x10003, 0x7});
  EXPECT_TRUE(WinAffichage::RessourcesDeLaSelection(5, ressources));
  EXPECT_EQ(Valeurs(ressources), (std::vector<std::uint32_t>{3, 7, 9}));
  Remplir(i.Selection, {0x20009, 0x30000});
  // 0x30000 has zero low bits and cannot be converted. The call returns false for it but still
  // delivers the 9, and the earlier 3, 7, 9 are replaced, not added to. A caller must not read
  // false as an empty result.
  EXPECT_FALSE(WinAffichage::ElementsSelectionnes(5, ressources));
  EXPECT_EQ(Valeurs(ressources), (std::vector<std::uint32_t>{9}));
  Traces::LibererListe(ressources);
}

TEST_F(Composition, TheFirstSelectedItemMadeCurrentAndEveryRowSelected) {
  Composer(true);
  TypeInfosListe& i = WinAffichage::InfosListe(3);
  // The list is not even asked in this case: the journal read below holds a single line, from the
  // second call.
  EXPECT_FALSE(WinAffichage::ActiverPremierSelectionne(3));  // nothing selected
  Remplir(i.Selection, {12, 5});
  EXPECT_TRUE(WinAffichage::ActiverPremierSelectionne(3));
  // "First" means first in the kept order, 12, and not the smallest number, 5.
  EXPECT_EQ(j_.Prendre(), (std::vector<std::string>{"Liste.RecupereRessource 12"}));
  struct Cas {
    std::int32_t Affiches;
    std::vector<std::uint32_t> Selection;
    bool Tout;
  } cas[] = {{3, {1, 2, 3}, true}, {3, {1, 2}, false}, {0, {}, false}};
  for (const Cas& c : cas) {
    liste_->Affiches = c.Affiches;
    liste_->Selection = c.Selection;
    // The answer compares the rows shown with those selected in the list itself. With no row shown
    // it is false, although 0 equals 0.
    EXPECT_EQ(WinAffichage::ToutEstSelectionne(), c.Tout) << c.Affiches;
  }
  WinAffichage::DefinirCompositionCourante(nullptr);
  EXPECT_FALSE(WinAffichage::ToutEstSelectionne());
  EXPECT_EQ(WinAffichage::GenreListeCourante(), 0);
}

TEST(SelectionsListes, TheDefaultProviderAnswersFromTheKeptSelection) {
  TypeInfosListe& i = WinAffichage::InfosListe(2);
  ASSERT_NE(i.ListeParDefaut, nullptr);
  EXPECT_EQ(i.Liste, i.ListeParDefaut);
  Remplir(i.Selection, {6, 2});
  TArrayOfCardinal t;
  // An element already there shows that the selection is appended and that the count returned is
  // the array's total: 99, 6 and 2 make 3.
  t.Ajouter(99);
  EXPECT_EQ(i.Liste->RemplirAvecSelection(t), 3);
  TListeNumeros copie;
  Traces::InitialiserListe(copie);
  i.Liste->RecupereSelection(copie);
  EXPECT_EQ(Valeurs(copie), (std::vector<std::uint32_t>{6, 2}));
  Traces::LibererListe(copie);
  // Set to 1 beforehand, so that the zero sum proves the outputs were cleared even though the item
  // was refused.
  std::uint32_t n = 1, g = 1, e = 1, ge = 1;
  EXPECT_FALSE(i.Liste->RecupereRessource(6, n, g, e, ge));
  EXPECT_EQ(n + g + e + ge, 0u);
  // The refresh of the current list with no display does nothing.
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// One request computes both totals, the extracted one and the whole one. After Invalider a single
// request takes the count from 2 to 4; computing just the total asked for would have given 3.
TEST(DureesCours, TotalsComputedOnceUntilInvalidated) {
  int calculs = 0;
  WinAffichage::TCalculDureesCours::DefinirCalcul([&](bool extraits) {
    ++calculs;
    return extraits ? std::int64_t{120} : std::int64_t{900};
  });
  EXPECT_EQ(WinAffichage::TCalculDureesCours::DureeCoursExtraits(), 120);
  EXPECT_EQ(WinAffichage::TCalculDureesCours::DureeCoursDansDomaine(), 900);
  EXPECT_EQ(WinAffichage::TCalculDureesCours::DureeCoursExtraits(), 120);
  EXPECT_EQ(calculs, 2);
  WinAffichage::TCalculDureesCours::Invalider();
  EXPECT_EQ(WinAffichage::TCalculDureesCours::DureeCoursDansDomaine(), 900);
  EXPECT_EQ(calculs, 4);
}

// The number is kept per group and tab together: PROF under ZEM holds 4 while PROF under RENC
// holds 2. A tab for which nothing was set answers 0.
TEST(EtatAffichages, TheDisplayNumberOfEachTabIsKept) {
  EXPECT_EQ(WinAffichage::AffichageCourantOnglet("ZEM", "PROF"), 0);
  WinAffichage::DefinirAffichageCourantOnglet("ZEM", "PROF", 4);
  WinAffichage::DefinirAffichageCourantOnglet("RENC", "PROF", 2);
  EXPECT_EQ(WinAffichage::AffichageCourantOnglet("ZEM", "PROF"), 4);
  EXPECT_EQ(WinAffichage::AffichageCourantOnglet("RENC", "PROF"), 2);
}

}  // namespace
}  // namespace zem::tests
