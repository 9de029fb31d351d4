// The list of named columns: declaring, showing, hiding, moving and sizing
// columns; their drawing procedures; the hint of a title; the in-place
// creation and modification of rows, cell after cell.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include <stdexcept>
#include <string>
#include <vector>

#include "XeEvenements.h"
#include "XeListeOutils.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclFanto.h"

namespace zem {
namespace {

using namespace tests;

// A list that lets the tests run its editions directly.
class TListeEssai : public TZemStringList {
 public:
  using TZemCustomList::EditerCreation;
  using TZemCustomList::EditerModification;
  using TZemStringList::LargeurChoisie;
  using TZemStringList::TZemStringList;
};

using ListeNommee = ListeAffichee<TListeEssai>;

// What the columns' procedures were asked, as "T:A:0:0" (kind, column name, cell).
struct Journal {
  std::vector<std::string> Appels;
  // The answers of the edit procedures, in turn: the key and whether to go on.
  struct Reponse {
    TypeToucheDeValidation Touche;
    bool Continuer;
  };
  std::vector<Reponse> Reponses;
  std::size_t Prochaine = 0;

  TProcDessinColonne Dessin(const std::string& genre, const std::string& nom) {
    return [this, genre, nom](TZemCustomList&, int c, int r, TListZemDrawState, const QRect&) {
      Appels.push_back(genre + ":" + nom + ":" + std::to_string(c) + ":" + std::to_string(r));
    };
  }
  TProcEditionColonne Edition(const std::string& nom) {
    return [this, nom](TZemCustomList& l, int c, int r, bool& continuer,
                       TypeToucheDeValidation& touche) {
      EXPECT_TRUE(l.EditionEnCours());
      EXPECT_TRUE(vclliste::EditionListeEnCours());
      Appels.push_back("E:" + nom + ":" + std::to_string(c) + ":" + std::to_string(r));
      if (Prochaine < Reponses.size()) {
        touche = Reponses[Prochaine].Touche;
        continuer = Reponses[Prochaine].Continuer;
        ++Prochaine;
      } else {
        continuer = false;
      }
    };
  }
  std::vector<std::string> Editions() const {
    std::vector<std::string> r;
    for (const std::string& a : Appels)
      if (a[0] == 'E') r.push_back(a);
    return r;
  }
};

// Columns A, B, C, D (editable when listed), 50 to 80 pixels wide.
void DeclarerColonnes(TZemStringList& l, Journal& j, const std::string& editables = "ABCD") {
  int largeur = 50;
  for (const char* nom : {"A", "B", "C", "D"}) {
    const bool edite = editables.find(nom) != std::string::npos;
    l.AjouterColonne(nom, largeur, j.Dessin("T", nom), j.Dessin("C", nom), j.Dessin("D", nom),
                     edite ? j.Edition(nom) : nullptr, std::string("Bulle ") + nom);
    largeur += 10;
  }
}

std::vector<std::string> Affichees(const TZemStringList& l) {
  std::vector<std::string> r;
  for (int p = 1; p <= l.ColCount(); ++p) r.push_back(l.NomColonneAffichee(p));
  return r;
}

// A list that fits its columns to what they show: a title or a value cut
// widens its column to what it needs, up to a bound; widths set later from a
// table do not go under it; what the user sized with the mouse stays; a list
// that does not fit keeps the widths it is given.
TEST(ZemStringList, ColumnsWidenToTheTitlesAndValuesTheyCut) {
  const std::string tresLong(120, 'M');
  struct Colonne {
    const char* Nom;
    int Largeur;
    std::string Titre, Valeur;
  } colonnes[] = {
      {"Couleur", 20, "Couleur", ""},
      {"Decoupage", 40, "Déc.", "Trimestres"},
      {"Long", 50, "Long", tresLong},
      {"Court", 80, "C", "ab"},
  };
  for (const bool ajuster : {false, true}) {
    SCOPED_TRACE(ajuster ? "fitted" : "not fitted");
    ListeNommee a(5, 700, 200);
    TListeEssai& l = *a.Liste;
    l.SetFixedRows(1);
    for (const Colonne& c : colonnes) {
      const auto ecrire = [](const std::string& texte) {
        return [texte](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          liste.Canvas().EcrireTexteCellule(r, 2, 2, texte, 0);
        };
      };
      l.AjouterColonne(c.Nom, c.Largeur, ecrire(c.Titre), nullptr, ecrire(c.Valeur), nullptr, "");
    }
    l.AjusterAuContenu = ajuster;
    std::vector<int> dites;
    int ajustements = 0;
    l.SurTailleColonneChangee = [&](TZemCustomList&, int numero) { dites.push_back(numero); };
    l.SurLargeursAjustees = [&](TZemCustomList&) { ++ajustements; };
    a.Image();
    QApplication::processEvents();
    const QFontMetrics m(l.font());
    const auto largeur = [&](const char* nom) { return l.LargeurColonneParNom(nom); };
    if (!ajuster) {
      for (const Colonne& c : colonnes) EXPECT_EQ(largeur(c.Nom), c.Largeur) << c.Nom;
      EXPECT_EQ(ajustements, 0);
      EXPECT_EQ(l.TitresCoupes(), std::vector<std::string>{"Couleur"});
      continue;
    }
    EXPECT_GE(largeur("Couleur"), m.horizontalAdvance(QStringLiteral("Couleur")) + 4);
    EXPECT_GE(largeur("Decoupage"), m.horizontalAdvance(QStringLiteral("Trimestres")) + 4);
    EXPECT_EQ(largeur("Long"), TZemStringList::LargeurMaxAjustee);
    EXPECT_EQ(largeur("Court"), 80);
    EXPECT_EQ(ajustements, 1);
    EXPECT_EQ(dites, (std::vector<int>{l.NumeroColonne("Couleur"), l.NumeroColonne("Decoupage"),
                                       l.NumeroColonne("Long")}));
    a.Image();
    QApplication::processEvents();
    EXPECT_EQ(l.TitresCoupes(), std::vector<std::string>{});
    EXPECT_EQ(ajustements, 1) << "nothing more to widen";
    // A table's width under what the column shows does not cut it again.
    const int couleur = largeur("Couleur");
    l.SetLargeurColonneParNom("Couleur", 10);
    EXPECT_EQ(largeur("Couleur"), couleur);
    l.SetLargeurColonneParNom("Court", 60);
    EXPECT_EQ(largeur("Court"), 60);
    // The user narrows it with the mouse: his width stays, the title cut.
    const int grille = l.PositionAffichage(l.NumeroColonne("Couleur")) - 1;
    l.SetColWidths(grille, 12);
    l.LargeurChoisie(grille);
    a.Image();
    QApplication::processEvents();
    EXPECT_EQ(largeur("Couleur"), 12);
    EXPECT_EQ(l.TitresCoupes(), std::vector<std::string>{"Couleur"});
  }
}

TEST(ZemStringList, ShowingHidingAndMovingColumns) {
  ListeNommee a(10);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  EXPECT_EQ(l.ColCount(), 4);
  EXPECT_EQ(l.RightFixedCols(), 0);
  EXPECT_EQ(l.GetColWidths(2), 70);
  l.AfficherColonneParNom("B", false);
  EXPECT_EQ(l.ColCount(), 3);
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(l.GetColWidths(1), 70);  // grid column 1 shows C
  j.Appels.clear();
  a.Image();
  EXPECT_NE(std::find(j.Appels.begin(), j.Appels.end(), "T:C:1:0"), j.Appels.end());
  l.AfficherColonneParNom("B", true);
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"A", "B", "C", "D"}));
  // A column that may not be shown is hidden and stays so.
  l.SetColonneAffichableParNom("C", false);
  l.AfficherColonneParNom("C", true);
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"A", "B", "D"}));
  l.SetColonneAffichableParNom("C", true);
  l.AfficherColonneParNom("C", true);
  // Moving in the column order moves past shown columns only.
  l.AfficherColonneParNom("B", false);
  l.DeplacerColonneParNom("A", 2);  // past the hidden B
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(l.PositionDansOrdreParNom("A"), 2);
  l.DeplacerColonneParNom("A", 3);  // past C
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"C", "A", "D"}));
  // Position 0: nothing at all, not even a rebuild.
  int largeurs = 0;
  l.OnColWidthsChanged = [&](TZemCustomList&) { ++largeurs; };
  l.DeplacerColonne(l.NumeroColonne("D"), 0);
  EXPECT_EQ(largeurs, 0);
  EXPECT_EQ(l.NumeroColonne("inconnue"), -1);
  EXPECT_EQ(l.PositionDansOrdreParNom("inconnue"), -1);
  EXPECT_EQ(l.NomColonne(9), "");
}

// Settings of many columns changed under a hold: the grid is rebuilt once,
// when the last hold ends, into what the same changes give one by one.
TEST(ZemStringList, AHeldRebuildIsDoneOnceIntoTheSameGrid) {
  ListeNommee a(10), b(10);
  Journal j;
  TListeEssai& retenue = *a.Liste;
  TListeEssai& directe = *b.Liste;
  DeclarerColonnes(retenue, j);
  DeclarerColonnes(directe, j);
  auto changer = [](TZemStringList& l) {
    l.SetLargeurColonneParNom("A", 90);
    l.DeplacerColonneParNom("A", 4);
    l.AfficherColonneParNom("B", false);
    l.SetLargeurColonneParNom("D", 35);
  };
  changer(directe);
  int reconstructions = 0;
  retenue.OnColWidthsChanged = [&](TZemCustomList&) { ++reconstructions; };
  retenue.RetenirReconstruction();
  retenue.RetenirReconstruction();
  changer(retenue);
  // Nothing rebuilt while held: the grid still has its four columns as
  // they were (the orders already say what it will show).
  EXPECT_EQ(retenue.ColCount(), 4);
  EXPECT_EQ(retenue.GetColWidths(0), 50);
  EXPECT_EQ(reconstructions, 0);
  retenue.RelacherReconstruction();
  EXPECT_EQ(retenue.ColCount(), 4);
  retenue.RelacherReconstruction();
  EXPECT_EQ(Affichees(retenue), Affichees(directe));
  EXPECT_EQ(Affichees(retenue), (std::vector<std::string>{"C", "D", "A"}));
  for (int i = 0; i < directe.ColCount(); ++i)
    EXPECT_EQ(retenue.GetColWidths(i), directe.GetColWidths(i)) << i;
  EXPECT_EQ(retenue.GetColWidths(2), 90);
  EXPECT_GT(reconstructions, 0);
  // A hold without a change rebuilds nothing; a release too many does nothing.
  reconstructions = 0;
  retenue.RetenirReconstruction();
  retenue.RelacherReconstruction();
  retenue.RelacherReconstruction();
  EXPECT_EQ(reconstructions, 0);
  retenue.AfficherColonneParNom("B", true);
  EXPECT_EQ(Affichees(retenue), (std::vector<std::string>{"B", "C", "D", "A"}));
}

TEST(ZemStringList, DeclaringWarnsAboutNames) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk).Repondre(mrOk);
  TZemStringList l;
  Journal j;
  const std::string longNom(40, 'n');
  EXPECT_EQ(
      l.AjouterColonne(longNom, 40, nullptr, nullptr, nullptr, nullptr, std::string(300, 'b')), 1);
  EXPECT_EQ(l.NomColonne(1), std::string(30, 'n'));  // cut to 30
  EXPECT_EQ(l.NumeroColonne(longNom), 1);            // looked up cut too
  EXPECT_EQ(l.AjouterColonne("", 40, nullptr, nullptr, nullptr, nullptr, ""), 2);
  EXPECT_EQ(l.AjouterColonne(longNom, 40, nullptr, nullptr, nullptr, nullptr, ""), 3);
  EXPECT_EQ(l.NumeroColonne(longNom), 1);  // the first of the name
  const auto messages = reponses.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte, "ATTENTION : impossible de gérer une colonne nommée '' ");
  EXPECT_EQ(messages[1].Texte,
            "ATTENTION : la colonne nommée '" + std::string(30, 'n') + "' existe déjà ");
  EXPECT_TRUE(l.ColonneAvecBulle(1));
  std::string bulle;
  l.BulleCellule(0, 0, bulle);
  EXPECT_EQ(bulle.size(), 255u);
}

TEST(ZemStringList, WidthsByNumberAndByName) {
  TZemStringList l;
  Journal j;
  DeclarerColonnes(l, j);
  l.SetLargeurColonneParNom("B", 99);
  EXPECT_EQ(l.GetColWidths(1), 99);
  EXPECT_EQ(l.LargeurColonneParNom("B"), 99);
  EXPECT_EQ(l.LargeurColonneParNom("inconnue"), l.GetColWidths(0));
  l.SetLargeurColonneParNom("inconnue", 10);  // nothing
  EXPECT_EQ(l.GetColWidths(0), 50);
  // Beyond the declared columns: the grid's own.
  l.SupprimerColonnes();
  EXPECT_EQ(l.NombreColonnes(), 0);
  EXPECT_EQ(l.ColCount(), 4);  // left as they are until the next declaration
  l.SetLargeurColonne(3, 33);
  EXPECT_EQ(l.GetLargeurColonne(3), 33);
}

TEST(ZemStringList, ColumnUnderXAndXOfAColumn) {
  TZemStringList l;  // a single border
  Journal j;
  DeclarerColonnes(l, j);  // 50, 60, 70, 80 and lines of 1
  struct Cas {
    int x;
    const char* nom;
  } cas[] = {{-1, ""},   {0, "A"},   {1, "A"},   {53, "A"}, {54, "B"},
             {114, "B"}, {115, "C"}, {257, "D"}, {900, "D"}};
  for (const Cas& c : cas) EXPECT_EQ(l.NomColonneEnX(c.x), c.nom) << c.x;
  EXPECT_EQ(l.XColonne("A"), 3);
  EXPECT_EQ(l.XColonne("C"), 3 + 51 + 61);
  l.AfficherColonneParNom("B", false);
  EXPECT_EQ(l.XColonne("B"), 3 + 51 + 71 + 81);  // not shown: past every column
}

TEST(ZemStringList, DrawingProceduresByRow) {
  ListeNommee a(10);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  l.SetZemOptions({AvecMultiSelec, AvecCreation});
  l.SetFixedRows(2);
  std::vector<QRect> creations;
  l.OnDrawCell = [&](TZemCustomList&, int c, int r, QRect& rect, TListZemDrawState) {
    if (r == 1 && c == 0) creations.push_back(rect);
  };
  // The creation cell of column 0 makes room for the indicator.
  QRect donne;
  l.AjouterColonne(
      "E", 40, nullptr,
      [&](TZemCustomList&, int, int, TListZemDrawState, const QRect& r) { donne = r; }, nullptr,
      nullptr, "");
  l.DeplacerColonneParNom("E", 1);
  j.Appels.clear();
  a.Image();
  auto appele = [&](const std::string& s) {
    return std::find(j.Appels.begin(), j.Appels.end(), s) != j.Appels.end();
  };
  EXPECT_TRUE(appele("T:A:1:0"));  // titles
  EXPECT_TRUE(appele("C:A:1:1"));  // the creation row
  EXPECT_TRUE(appele("D:A:1:2"));  // data
  EXPECT_FALSE(appele("D:A:1:1"));
  ASSERT_FALSE(creations.empty());
  const QRect cellule = l.CellRect(0, 1);
  EXPECT_GT(donne.left(), cellule.left() + 2);         // narrowed for the picture
  EXPECT_EQ(creations.back().left(), cellule.left());  // OnDrawCell gets the whole cell
}

TEST(ZemStringList, TitleHint) {
  ListeNommee a(10);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  l.ShowZemHint = true;
  auto bulle = [] { return VclFanto::Fantome() && VclFanto::Fantome()->isVisible(); };
  Presser(a.Vue(), a.Centre(1, 0), Qt::NoModifier, Qt::RightButton);
  ASSERT_TRUE(bulle());
  EXPECT_EQ(VclFanto::Fantome()->Caption(), "Bulle B");
  EXPECT_TRUE(l.BulleTitreAffichee());
  Relacher(a.Vue(), a.Centre(1, 0), Qt::NoModifier, Qt::RightButton);
  EXPECT_FALSE(bulle());
  // The owner's hint comes first; data rows have none.
  l.OnZemHint = [](TZemCustomList&, int c, int) { return "Colonne " + std::to_string(c); };
  Presser(a.Vue(), a.Centre(2, 0), Qt::NoModifier, Qt::RightButton);
  ASSERT_TRUE(bulle());
  EXPECT_EQ(VclFanto::Fantome()->Caption(), "Colonne 2");
  Relacher(a.Vue(), a.Centre(2, 0), Qt::NoModifier, Qt::RightButton);
  Presser(a.Vue(), a.Centre(2, 3), Qt::NoModifier, Qt::RightButton);
  EXPECT_FALSE(bulle());
  Relacher(a.Vue(), a.Centre(2, 3), Qt::NoModifier, Qt::RightButton);
  VclFanto::DetruireFantome();
}

TEST(ZemStringList, SizingATitleEdgeToldByColumnNumber) {
  ListeNommee a(10);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  l.SetFixedCols(0);
  l.AfficherColonneParNom("A", false);  // grid column 0 shows B (number 2)
  l.SetOptions(l.Options() + TListOptions{goColSizing});
  std::vector<int> numeros;
  l.SurTailleColonneChangee = [&](TZemCustomList&, int n) { numeros.push_back(n); };
  const QRect titre = l.CellRect(0, 0);
  const QPoint bord(titre.x() + 60, titre.center().y());
  Presser(a.Vue(), bord);
  Deplacer(a.Vue(), bord - QPoint(20, 0));
  Relacher(a.Vue(), bord - QPoint(20, 0));
  EXPECT_EQ(numeros, (std::vector<int>{2}));
  EXPECT_EQ(l.LargeurColonneParNom("B"), 40);
}

TEST(ZemStringList, DraggingAColumnTitleMovesTheColumn) {
  ListeNommee a(10);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  l.SetFixedCols(0);
  l.SetOptions(l.Options() + TListOptions{goColMoving});
  Presser(a.Vue(), a.Centre(0, 0));
  Deplacer(a.Vue(), a.Centre(2, 0));
  Relacher(a.Vue(), a.Centre(2, 0));
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"B", "C", "A", "D"}));
  EXPECT_EQ(l.GetColWidths(2), 50);  // A's width went with it
  EXPECT_EQ(l.NumeroColonneDansOrdre(3), l.NumeroColonne("A"));
}

// Creation passes: the columns visited, cell after cell, pass after pass.
TEST(ZemStringListEdition, CreationPasses) {
  using R = Journal::Reponse;
  struct Cas {
    const char* nom;
    std::string cachees, editables;
    std::vector<R> reponses;
    int terminerApres;  // SurTerminerCreation answers false after that many passes (0: none)
    std::vector<std::string> editions;
  } cas[] = {
      {"Enter goes along; passes repeat until stopped",
       "B",
       "ABCD",
       {{tvRetour, true}, {tvRetour, true}, {tvRetour, true}, {tvRetour, false}},
       0,
       {"E:A:0:0", "E:C:1:0", "E:D:2:0", "E:A:0:0"}},
      {"the owner ends the creation after a pass",
       "",
       "ABCD",
       {{tvRetour, true}, {tvRetour, true}, {tvRetour, true}, {tvRetour, true}},
       1,
       {"E:A:0:0", "E:B:1:0", "E:C:2:0", "E:D:3:0"}},
      {"columns without an edit procedure are skipped",
       "",
       "BD",
       {{tvRetour, true}, {tvRetour, false}},
       0,
       {"E:B:1:0", "E:D:3:0"}},
      {"no key: the same cell again",
       "",
       "ABCD",
       {{tvAucune, true}, {tvRetour, true}, {tvRetour, false}},
       0,
       {"E:A:0:0", "E:A:0:0", "E:B:1:0"}},
      {"nothing editable: the edition stops", "", "", {}, 0, {}},
  };
  for (const Cas& c : cas) {
    ListeNommee a(10);
    Journal j;
    TListeEssai& l = *a.Liste;
    DeclarerColonnes(l, j, c.editables);
    l.SetFixedCols(0);
    for (char nom : c.cachees) l.AfficherColonneParNom(std::string(1, nom), false);
    l.SetZemOptions({AvecMultiSelec, AvecCreation});
    l.SelectionnerLigne(3);
    j.Reponses = c.reponses;
    int passes = 0, fins = 0, notifications = 0;
    if (c.terminerApres > 0)
      l.SurTerminerCreation = [&](TZemCustomList&) { return ++passes < c.terminerApres; };
    l.SurTerminerEdition = [&](TZemCustomList&) { ++fins; };
    l.SurSelection = [&](TZemCustomList&) { ++notifications; };
    Presser(a.Vue(), a.Centre(0, 0));
    Relacher(a.Vue(), a.Centre(0, 0));
    EXPECT_EQ(j.Editions(), c.editions) << c.nom;
    EXPECT_EQ(fins, 1) << c.nom;
    EXPECT_GE(notifications, 1) << c.nom;
    EXPECT_EQ(l.NombreLignesSelectionnees(), 0) << c.nom;
    EXPECT_EQ(l.EtatEdition(), eeAucune) << c.nom;
    EXPECT_FALSE(l.Options().Contient(goEditing)) << c.nom;
    EXPECT_FALSE(vclliste::EditionListeEnCours()) << c.nom;
  }
}

TEST(ZemStringListEdition, EntryOrderSkipsHiddenColumns) {
  ListeNommee a(10);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  l.SetFixedCols(0);
  l.SetZemOptions({AvecCreation});
  l.SetOrdreSaisie(l.NumeroColonne("C"), 1);
  l.SetOrdreSaisie(l.NumeroColonne("A"), 2);
  l.AfficherColonneParNom("C", false);
  j.Reponses = {{tvRetour, false}};
  l.EditerCreation({0, 0});
  EXPECT_EQ(j.Editions(), (std::vector<std::string>{"E:A:0:0"}));
}

TEST(ZemStringListEdition, AListWithoutColumnsLeavesTheCreationToItsOwner) {
  ListeAffichee<> a(10);
  TZemDrawList& l = *a.Liste;
  l.SetZemOptions({AvecMultiSelec, AvecCreation});
  l.SelectionnerLigne(2);
  Cliquer(a.Vue(), a.Centre(1, 0));
  EXPECT_EQ(l.EtatEdition(), eeCreation);
  EXPECT_TRUE(l.Options().Contient(goEditing));
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  EXPECT_EQ(l.CelluleCourante(), (TListCoord{1, 0}));
  // Until the next press on a data cell.
  Cliquer(a.Vue(), a.Centre(1, 3));
  EXPECT_EQ(l.EtatEdition(), eeAucune);
}

// Modifications after a double click: the cells visited.
TEST(ZemStringListEdition, ModificationWalks) {
  using R = Journal::Reponse;
  struct Cas {
    const char* nom;
    std::string editables;
    int colonne, ligne;
    std::vector<R> reponses;
    std::vector<std::string> editions;
    std::vector<int> selection;
    int fins;
  } cas[] = {
      {"Enter: the same column of the next row",
       "ABCD",
       1,
       3,
       {{tvRetour, true}, {tvRetour, false}},
       {"E:B:1:3", "E:B:1:4"},
       {4},
       1},
      {"Enter on the last row stops", "ABCD", 2, 10, {{tvRetour, true}}, {"E:C:2:10"}, {10}, 1},
      {"Tab: the next editable column",
       "ABD",
       0,
       2,
       {{tvTabulationAvant, true}, {tvTabulationAvant, true}, {tvTabulationAvant, true}},
       {"E:A:0:2", "E:B:1:2", "E:D:3:2"},
       {2},
       1},
      {"Shift+Tab from the first column stops",
       "ABCD",
       0,
       2,
       {{tvTabulationArriere, true}},
       {"E:A:0:2"},
       {2},
       1},
      {"no key: the same cell again",
       "ABCD",
       1,
       2,
       {{tvAucune, true}, {tvRetour, false}},
       {"E:B:1:2", "E:B:1:2"},
       {2},
       1},
      {"Up from the first row stops", "ABCD", 1, 1, {{tvFlecheHaut, true}}, {"E:B:1:1"}, {1}, 1},
      {"a column without edition: nothing", "AC", 1, 2, {}, {}, {2}, 0},
  };
  for (const Cas& c : cas) {
    ListeNommee a(10);
    Journal j;
    TListeEssai& l = *a.Liste;
    DeclarerColonnes(l, j, c.editables);
    l.SetFixedCols(0);
    l.SetZemOptions({AvecMultiSelec, AvecModification});
    j.Reponses = c.reponses;
    int fins = 0, modifications = 0;
    l.SurTerminerEdition = [&](TZemCustomList&) { ++fins; };
    l.SurModification = [&](TZemCustomList&) { ++modifications; };
    if (c.ligne > l.VisibleRowCount()) l.SetTopRow(c.ligne);
    DoubleCliquer(a.Vue(), a.Centre(c.colonne, c.ligne));
    EXPECT_EQ(j.Editions(), c.editions) << c.nom;
    EXPECT_EQ(a.Selection(), c.selection) << c.nom;
    EXPECT_EQ(fins, c.fins) << c.nom;
    EXPECT_EQ(modifications, 1) << c.nom;
    EXPECT_EQ(l.EtatEdition(), eeAucune) << c.nom;
  }
}

TEST(ZemStringListEdition, TheCellEditedIsBroughtIntoView) {
  // Columns of 50 to 80 in a list 200 wide: D lies beyond the right edge.
  ListeNommee a(10, 200);
  Journal j;
  TListeEssai& l = *a.Liste;
  DeclarerColonnes(l, j);
  l.SetFixedCols(0);
  l.SetZemOptions({AvecModification});
  ASSERT_TRUE(l.CellRect(3, 2).isEmpty() || l.CellRect(3, 2).right() >= a.Vue()->width());
  QRect vue;
  l.SetColonneEditableParNom("D", false);
  l.AjouterColonne(
      "E", 40, nullptr, nullptr, nullptr,
      [&](TZemCustomList& liste, int c, int r, bool& continuer, TypeToucheDeValidation&) {
        vue = liste.RectangleCellule(c, r);
        continuer = false;
      },
      "");
  j.Reponses = {{tvTabulationAvant, true}};
  DoubleCliquer(a.Vue(), a.Centre(2, 2));  // C, then Tab past D to E
  EXPECT_EQ(j.Editions(), (std::vector<std::string>{"E:C:2:2"}));
  ASSERT_FALSE(vue.isEmpty());
  EXPECT_LE(vue.x() + vue.width() - 1, a.Vue()->width());
}

TEST(ZemStringListEdition, AnEditProcedureThatFailsLeavesTheFlags) {
  ListeNommee a(10);
  TListeEssai& l = *a.Liste;
  l.AjouterColonne(
      "A", 50, nullptr, nullptr, nullptr,
      [](TZemCustomList&, int, int, bool&, TypeToucheDeValidation&) {
        throw std::runtime_error("échec");
      },
      "");
  l.SetFixedCols(0);
  l.SetZemOptions({AvecModification});
  EXPECT_THROW(l.EditerModification({0, 2}), std::runtime_error);
  EXPECT_FALSE(l.EditionEnCours());
  EXPECT_FALSE(vclliste::EditionListeEnCours());
  EXPECT_FALSE(l.CelluleEnEdition(0, 2));
  // The edition's state stays until the next press on a data cell.
  EXPECT_EQ(l.EtatEdition(), eeModification);
  EXPECT_TRUE(l.Options().Contient(goEditing));
  Cliquer(a.Vue(), a.Centre(0, 3));
  EXPECT_EQ(l.EtatEdition(), eeAucune);
}

// The whole way: a double click, a text typed in the cell, Enter, the next
// row, Esc.
TEST(ZemStringListEdition, TypingInACell) {
  ListeNommee a(10);
  TListeEssai& l = *a.Liste;
  std::vector<std::string> valeurs(11, "?");
  std::vector<std::pair<int, TypeToucheDeValidation>> fins;
  l.AjouterColonne(
      "Nom", 120, nullptr, nullptr, nullptr,
      [&](TZemCustomList& liste, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
        EXPECT_TRUE(liste.CelluleEnEdition(c, r));
        std::string texte = valeurs[static_cast<std::size_t>(r)];
        continuer = Saisies::SaisirTexteCelluleListe(liste, Saisies::stChaine, c, r, 20, true,
                                                     false, nullptr, touche, texte);
        if (continuer) valeurs[static_cast<std::size_t>(r)] = texte;
        fins.push_back({r, touche});
      },
      "");
  l.SetFixedCols(0);
  l.SetZemOptions({AvecModification});
  // The field open over a row.
  auto ouverteSur = [&](int ligne) {
    return [&l, ligne] {
      const TChampsSaisieSimple* c = Saisies::ChampSimpleOuvert();
      return c && c->isVisible() &&
             c->geometry().topLeft() == l.RectangleCellule(0, ligne).topLeft();
    };
  };
  // Row 2: "  Jean " then Enter; row 3: "Luc" then Esc.
  PendantSaisie(
      [&] {
        TChampsSaisieSimple* champ = Saisies::ChampSimpleOuvert();
        EXPECT_EQ(champ->selectedText(), "?");  // the whole text selected
        TaperTexte(champ, "  Jean ");
        Taper(champ, Qt::Key_Return, Qt::NoModifier, "\r");
        PendantSaisie(
            [] {
              TChampsSaisieSimple* suivant = Saisies::ChampSimpleOuvert();
              TaperTexte(suivant, "Luc");
              Taper(suivant, Qt::Key_Escape);
            },
            ouverteSur(3));
      },
      ouverteSur(2));
  DoubleCliquer(a.Vue(), a.Centre(0, 2));
  EXPECT_EQ(valeurs[2], "Jean");
  EXPECT_EQ(valeurs[3], "?");
  ASSERT_EQ(fins.size(), 2u);
  EXPECT_EQ(fins[0], (std::pair<int, TypeToucheDeValidation>{2, tvRetour}));
  EXPECT_EQ(fins[1].first, 3);
  EXPECT_EQ(Saisies::ChampSimpleOuvert(), nullptr);
  EXPECT_EQ(l.EtatEdition(), eeAucune);
}

}  // namespace
}  // namespace zem
