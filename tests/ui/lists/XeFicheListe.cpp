// The list window's frame: its titles and selection, the writing of the
// columns a list shows into the column table (only the widths given are
// read), a display size applied to its list, the handlers that store what
// the user changes; the display sizes' parts lists and side panels; the
// titles of the course columns and the rows of the period choice.

#include <gtest/gtest.h>

#include <QApplication>

#include <array>
#include <cstring>
#include <vector>

#include "FenetreListeDeTest.h"
#include "framework/ArrayOfCardinal.h"
#include "ui/lists/DessinsListes.h"
#include "ui/lists/FicTaill.h"

namespace zem::tests {
namespace {

namespace K = WinColon;
using TT = K::TTypeListe;
using TLargeurs = TCustomFicheListe::TLargeurs;

// Their order counts: ColSalleInfos is the fifth, which the move from place 5 to place 1 in the
// test of the stored order relies on.
const std::vector<std::string> ColonnesSalles{"ColSalleNom", "ColSalleEff", "ColSalleNb",
                                              "ColSalleOcc", "ColSalleInfos"};

// Kinds 2 and 3 of title take the article ("La liste"), 0 and 1 do not.
TEST(FicheListe, TitlesHostingAndAnEmptySelection) {
  TFenetreListeDeTest f(6, TT::Salles, ColonnesSalles);
  EXPECT_EQ(f.RecupereTitre(2), "La liste");
  EXPECT_EQ(f.RecupereTitre(3), "La liste");
  EXPECT_EQ(f.RecupereTitre(1), "Liste");
  EXPECT_EQ(f.RecupereTitre(0), "Liste");
  EXPECT_EQ(f.RecupereAffichage(), nullptr);
  TArrayOfCardinal t;
  t.Ajouter(7);
  // With nothing selected the array comes out with one element, the count it went in with, and the
  // call returns 1.
  EXPECT_EQ(f.RemplirAvecSelection(t), 1);
  EXPECT_EQ(t.NombreElements(), 1);
  // The four start at 1 so that the zero sum below proves that a call returning false still
  // cleared its outputs.
  std::uint32_t a = 1, b = 1, c = 1, d = 1;
  EXPECT_FALSE(f.RecupereRessource(3, a, b, c, d));
  EXPECT_EQ(a + b + c + d, 0u);
}

// A skinned list showing the named columns, each of its width.
struct ListeNommee {
  QWidget Fenetre;
  // The window is declared before the list because the list is built with its address. Nothing
  // here deletes the list: that is left to its parent.
  TXeSkinListe* Liste = new TXeSkinListe(&Fenetre);
  explicit ListeNommee(const std::vector<std::pair<std::string, int>>& colonnes) {
    for (const auto& [nom, largeur] : colonnes)
      Liste->AjouterColonne(nom, largeur, nullptr, nullptr, nullptr, nullptr, "");
  }
};

// The options 0x07, the short title "Court" and the rank 7 differ from what the tests expect of a
// new or rewritten record, so a value kept can be told from one written.
TColonneListe Enregistrement(std::uint8_t groupe, std::uint8_t genre, const char* nom,
                             std::int32_t largeur) {
  TColonneListe c;
  // The zeroing has to come before the assignments: it gives a known value to the fields not set
  // below, and done later it would wipe those that are.
  std::memset(&c, 0, sizeof c);
  c.GroupeDeTravail = groupe;
  c.Genre = genre;
  c.Nom = nom;
  c.Options = 0x07;
  c.TitreCourt = "Court";
  c.Rang = 7;
  // One width in every slot lets a test read whichever slot it likes.
  std::fill(std::begin(c.Largeurs), std::end(c.Largeurs), largeur);
  return c;
}

// The call makes the records of the kind match the list. A has a record and is shown: it is
// updated. B and C are shown without one: they are added. D has one but is not shown: it is
// removed.
TEST(FicheListe, TheColumnsShownAreWrittenAsTheRecordsOfTheirKind) {
  // A list of a kind without catalogue: A, D in the table; A, B, C shown.
  constexpr std::uint8_t Genre = 26;
  // The call under test is given no work group, so the current one has to be the group the records
  // are inserted and looked up in.
  WinAffichage::GroupeDeTravailCourant = 3;
  ASSERT_NE(K::Table()->Inserer(Enregistrement(3, Genre, "A", 5)), 0u);
  ASSERT_NE(K::Table()->Inserer(Enregistrement(3, Genre, "D", 5)), 0u);
  ListeNommee l({{"A", 10}, {"B", 20}, {"C", 30}});
  TFenetreListeDeTest f(6, TT::Salles, {});
  // Element i holds i + 1 throughout, so the width and the rank of a record are both checked
  // against i + 1. The list's own widths are 10, 20 and 30: reading 1, 2 and 3 shows that the
  // widths given win over those on screen.
  const std::array<TLargeurs, 3> largeurs{TLargeurs{1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                          TLargeurs{2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                                          TLargeurs{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}};
  f.RedefinirTaillesColonnes(*l.Liste, Genre, largeurs);
  // The numbers come back sorted by rank, so the loop checks the order of the columns as well as
  // their content.
  const std::vector<std::uint32_t> n = K::Table()->ParRang(3, Genre);
  ASSERT_EQ(n.size(), 3u);
  const char* noms[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    const TColonneListe& c = *K::Table()->Article(n[i]);
    EXPECT_EQ(c.Nom.str(), noms[i]);
    EXPECT_EQ(c.Rang, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(c.Largeurs[4], static_cast<std::int32_t>(i + 1));
  }
  // A keeps its titles and options; the new ones take the template's.
  EXPECT_EQ(K::ChercherColonne(3, Genre, "A")->TitreCourt.str(), "Court");
  EXPECT_EQ(K::ChercherColonne(3, Genre, "A")->Options, 0x07);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "B")->Options, 0x0F);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "B")->TitreCourt.str(), "Redéfini");
  EXPECT_EQ(K::ChercherColonne(3, Genre, "D"), nullptr);
}

// Each column falls in a different case. A has an element of widths and takes its 1. B has none
// but has a record, and keeps the 6 stored there, not the 20 of the list. C has neither, so its
// new record takes the list's 77. The ranks are written for all three, whether or not a width was
// given.
TEST(FicheListe, OnlyTheWidthsGivenAreReadOthersKeepTheirs) {
  // Another kind than in the test above, as the column table is shared and the records of that
  // test would otherwise mix with these.
  constexpr std::uint8_t Genre = 28;
  WinAffichage::GroupeDeTravailCourant = 3;
  ASSERT_NE(K::Table()->Inserer(Enregistrement(3, Genre, "A", 5)), 0u);
  ASSERT_NE(K::Table()->Inserer(Enregistrement(3, Genre, "B", 6)), 0u);
  ListeNommee l({{"A", 10}, {"B", 20}, {"C", 77}});
  TFenetreListeDeTest f(6, TT::Salles, {});
  // One element of widths for three columns shown.
  const std::vector<TLargeurs> largeurs{TLargeurs{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
  f.RedefinirTaillesColonnes(*l.Liste, Genre, largeurs);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "A")->Largeurs[0], 1);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "B")->Largeurs[0], 6);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "B")->Rang, 2);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "C")->Largeurs[9], 77);
  EXPECT_EQ(K::ChercherColonne(3, Genre, "C")->Rang, 3);
}

TEST(FicheListe, ADisplaySizeGivesWidthsFontRowHeightAndTheEdgeNeeded) {
  ListeCouranteDeTest l(6, TT::Salles, ColonnesSalles);
  TXeSkinListe& liste = l.Liste();
  // The widths expected below are those of this size, so the test stops here if another one is
  // chosen.
  TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(1000, 600);
  ASSERT_EQ(taille.IndiceTaille, 3);
  // A column without record keeps its width.
  liste.AjouterColonne("ColSansEnregistrement", 44, nullptr, nullptr, nullptr, nullptr, "");
  TRectAffichage large{10, 0, 2000, 500};
  // The rectangle is both input and output: its right edge goes in as the limit and comes back as
  // the left edge plus the width the columns need.
  l.Fenetre->Redimensionner(taille, large);
  EXPECT_EQ(liste.LargeurColonneParNom("ColSalleNom"), 120);
  EXPECT_EQ(liste.LargeurColonneParNom("ColSalleNb"), 40);
  EXPECT_EQ(liste.LargeurColonneParNom("ColSansEnregistrement"), 44);
  EXPECT_EQ(liste.GetDefaultRowHeight(), taille.HauteurLigne);
  EXPECT_EQ(liste.GetCanvas().Police.pointSize(), taille.TaillePolice);
  // To be read after the resize, which has just changed the column widths it adds up. It also
  // serves as the unwidened reference further down.
  const int besoin = liste.LargeurNecessaire();
  EXPECT_EQ(large.Right, 10 + besoin);
  // Narrower than the columns: the edge given (the list is cut).
  TRectAffichage etroit{10, 0, 200, 500};
  // Three of the columns already take 120 + 40 + 44 = 204, more than the 190 between the edges 10
  // and 200, so the limit stays as it was.
  l.Fenetre->Redimensionner(taille, etroit);
  EXPECT_EQ(etroit.Right, 200);
  // With a widening table: at most the edge given.
  TTableElargissementsColonnes e;
  e.AjouterColonne("ColSalleNom", 1, 0);
  e.AjouterColonne("ColSalleInfos", 1, 150);
  l.Fenetre->Elargissements = &e;
  TRectAffichage elargi{10, 0, 2000, 500};
  l.Fenetre->Redimensionner(taille, elargi);
  EXPECT_LE(elargi.Right, 2000);
  // The room left over goes to the columns of the table, so the edge passes the one found without
  // widening.
  EXPECT_GT(elargi.Right, 10 + besoin);
  EXPECT_LE(liste.LargeurColonneParNom("ColSalleInfos"), 150);
  // The widening table is a local declared after the window's holder and so is destroyed before
  // it; the pointer must not outlive it.
  l.Fenetre->Elargissements = nullptr;
}

TEST(FicheListe, TheUsersWidthsAndOrderAreStored) {
  ListeCouranteDeTest l(6, TT::Salles, ColonnesSalles);
  TXeSkinListe& liste = l.Liste();
  // The user's width goes into the slot of the current size alone: slot 4 takes 123 while slot 3
  // keeps its 38.
  WinAffichage::IndiceTailleCourante = 4;
  const int numero = liste.NumeroColonne("ColSalleOcc");
  liste.SetLargeurColonne(numero, 123);
  // Setting the width changes the list only; this handler, called by hand here, is what copies it
  // to the record.
  liste.SurTailleColonneChangee(*liste.ListeInterne(), numero);
  EXPECT_EQ(K::ChercherColonne(3, 14, "ColSalleOcc")->Largeurs[4], 123);
  EXPECT_EQ(K::ChercherColonne(3, 14, "ColSalleOcc")->Largeurs[3], 38);
  liste.DeplacerColonne("ColSalleInfos", 1);
  // The move is made first and reported after, as the handler stores the order then in force.
  // Infos goes from 5 to 1 and pushes Nom from 1 to 2.
  liste.OnColumnMoved(*liste.ListeInterne(), 5, 1);
  EXPECT_EQ(K::ChercherColonne(3, 14, "ColSalleInfos")->Rang, 1);
  EXPECT_EQ(K::ChercherColonne(3, 14, "ColSalleNom")->Rang, 2);
  // Restored from the table, the list takes that order back.
  l.Fenetre->DefinirColonnes();
  EXPECT_EQ(liste.PositionDansOrdreParNom("ColSalleInfos"), 1);
  // The current size is still 4, so the restored width is the 123 stored in that slot.
  EXPECT_EQ(liste.LargeurColonneParNom("ColSalleOcc"), 123);
}

// ---- Display sizes

TEST(TaillesAffichage, SidePanelsAndPartsListsFollowTheSize) {
  // The zone and the current size are set from the same 1000 by 600, since the positions expected
  // below are worked out from these numbers.
  WinAffichage::ZoneAffichageLargeur = 1000;
  WinAffichage::ZoneAffichageHauteur = 600;
  WinAffichage::TailleCourante = WinAffichage::ChoisirTailleAffichage(1000, 600);
  ASSERT_EQ(WinAffichage::TailleCourante.IndiceLargeur, 4);
  QWidget equipe, cours;
  FicTaill::EnregistrerPanneau("TFicheAffEquipe", &equipe);
  FicTaill::EnregistrerPanneau("TFicheAffCoursRessource", &cours);
  WinAffichage::TypeListeAffichee = 1;
  FicTaill::DisposerPanneauxAffichages();
  // The panels are set against the right edge: 460 wide starts at 540, 650 wide at 350. Their
  // heights differ by one, 573 and 574.
  EXPECT_EQ(equipe.geometry(), QRect(1000 - 460, 26, 460, 600 - 27));
  EXPECT_EQ(cours.geometry(), QRect(1000 - 650, 26, 650, 600 - 26));
  WinAffichage::TypeListeAffichee = 2;
  FicTaill::DisposerPanneauxAffichages();
  EXPECT_EQ(cours.geometry().width(), 570);
  // The panels are registered by address and are locals of this test, so they are withdrawn before
  // they are destroyed.
  FicTaill::RetirerPanneau("TFicheAffEquipe");
  FicTaill::RetirerPanneau("TFicheAffCoursRessource");
  // The parts display's list of parts.
  QWidget fenetre;
  auto* parties = new TXeSkinListe(&fenetre);
  for (const char* nom : {"1", "2", "3"})
    parties->AjouterColonne(nom, 10, nullptr, nullptr, nullptr, nullptr, "");
  // The list is reached through a global pointer, set for this one call and cleared at once
  // because the list goes away with its window.
  FicTaill::ListePartiesDivision = parties;
  FicTaill::AppliquerTailleListeParties();
  FicTaill::ListePartiesDivision = nullptr;
  EXPECT_EQ(parties->GetLargeurColonne(1), 130 - 20);
  EXPECT_EQ(parties->GetLargeurColonne(2), 55);
  EXPECT_EQ(parties->GetLargeurColonne(3), 55);
  EXPECT_EQ(parties->GetDefaultRowHeight(), WinAffichage::TailleCourante.HauteurLigne);
}

// ---- Drawing procedures

TEST(DessinsListes, ACourseColumnsTitleIsLongWhenItFits) {
  WinAffichage::GroupeDeTravailCourant = 3;
  TCanevasPeintre mesure;
  const TColonneListe& c = *K::ChercherColonne(3, 0, "ColCoursProf");
  // Measured on the canvas that is then passed on, so this is the exact limit: at that width the
  // long title still fits, and one pixel less gives the short one.
  const int large = mesure.LargeurTexte(c.TitreLong.str());
  EXPECT_EQ(WinAffMatiere::TitreColonneCours("ColCoursProf", mesure, large), c.TitreLong.str());
  EXPECT_EQ(WinAffMatiere::TitreColonneCours("ColCoursProf", mesure, large - 1),
            c.TitreCourt.str());
  EXPECT_EQ(WinAffMatiere::TitreColonneCours("ColInconnue", mesure, 500), "");
}

// Each rank takes a creation row followed by its entries. With two entries, then one, rows 0 to 2
// belong to rank 1 and rows 3 and 4 to rank 2; row 5 is past the end and has an empty text.
TEST(DessinsListes, ThePeriodRowsFollowBothRanks) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  WinAffMatiere::TRangPeriodes rangs[2];
  rangs[0].Utilise = rangs[1].Utilise = true;
  rangs[0].A = annee;
  rangs[0].Entrees = {{0, "T1", "1", "2", 0xFF, false, TypeDomaineHebdomadaire::Intervalle(1, 12)},
                      {0, "T2", "3", "4", 0xFF00, true, TypeDomaineHebdomadaire::Intervalle(13, 26)}};
  rangs[1].K = annee;
  rangs[1].B = TypeDomaineHebdomadaire::Intervalle(20, 30);
  rangs[1].Entrees = {{0, "S1", "5", "6", 0, false, TypeDomaineHebdomadaire::Intervalle(1, 26)}};
  const auto l = [&](int r) { return WinAffMatiere::LignePeriode(rangs, r); };
  EXPECT_TRUE(l(0).Creation);
  EXPECT_EQ(l(0).Marqueur, 1);
  EXPECT_FALSE(l(0).Grise);
  // The space at the end is part of the text.
  EXPECT_EQ(l(1).Texte, "T1 (1 - 2) ");
  EXPECT_EQ(l(1).Marqueur, 1);
  // T2 differs from T1 by its flag set to true, and its row is both greyed and hatched.
  EXPECT_TRUE(l(2).Grise && l(2).Hachure);
  EXPECT_TRUE(l(3).Creation);
  EXPECT_TRUE(l(3).Grise);  // every week of rank 2 closed
  EXPECT_EQ(l(4).Texte, "S1 (5 - 6) ");
  // The marker is the number of the rank, counted from 1, not that of the row.
  EXPECT_EQ(l(4).Marqueur, 2);
  EXPECT_EQ(l(5).Texte, "");
}

}  // namespace
}  // namespace zem::tests
