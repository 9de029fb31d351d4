// What a course block paints, on a canvas that records it: the lines each
// kind of grid writes and their order, the lines left out when the block is
// too short, the parts of a class on an underlined line of their own, the
// subject's colour, the state pictures, a block of several courses, and a
// block painted in the middle of another's paint, a course's weighting.

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

#include "CanevasEnregistreur.h"
#include "EcoleGrilles.h"
#include "framework/Format.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "ui/grids/FicBlocs.h"
#include "model/courses/WinRubri.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/WinChoixAffichagePlanning.h"

namespace zem::tests {
namespace {

// A zoom grid of the school in a window: 5 days of 120 pixels, places of
// `hauteur` pixels.
struct GrilleDeLEcole : EcoleGrilles {
  QWidget Fenetre;
  TGrilleZoom* Grille;
  explicit GrilleDeLEcole(int hauteur = 30) {
    Grille = new TGrilleZoom(&Fenetre);
    Grille->setGeometry(0, 0, 40 + 10 + 5 * 120 + 1, 30 + 10 + 20 * hauteur + 1);
    Fenetre.resize(Grille->width(), Grille->height());
    Fenetre.show();
    QApplication::processEvents();
  }
  // The block of the first day that holds the course, painted.
  CanevasEnregistreur Peindre(std::uint8_t affichage, std::uint32_t ressource, std::uint32_t cours,
                              int jour = 0) {
    Grille->DefinirGenre(affichage);
    Grille->DefinirRessource(ressource);
    CanevasEnregistreur c;
    for (const auto& b : Grille->Ligne(jour).Blocs())
      if (b->PositionCours(cours) > 0) {
        const TRectangle r = b->Bornes();
        FicBlocs::PeindreBloc(c, *b, *Grille, QRect(0, 0, r.Largeur(), r.Hauteur()));
        return c;
      }
    ADD_FAILURE() << "no block of course " << cours;
    return c;
  }
};

TEST(PeintureBlocs, EachKindOfGridWritesItsLinesInTheChoicesOrder) {
  GrilleDeLEcole g;
  EXPECT_EQ(g.Grille->RowHeight(), 30);
  const std::uint32_t x = g.Cours(g.Francais, 3, AB,
                                  {{L::Professeur, g.Martin},
                                   {L::Professeur, g.Dupont},
                                   {L::PartieDeClasse, g.g1},
                                   {L::PartieDeClasse, g.g2},
                                   {L::Groupe, g.groupe},
                                   {L::Salle, g.s101}},
                                  3);
  struct TCas {
    std::uint8_t Affichage;
    std::uint32_t Ressource;
    std::vector<std::string> Lignes;
  };
  for (const TCas& cas : {
           TCas{WinMulti::AffichageProfesseur, g.Dupont, {"Français", "G1", "G2", "S101"}},
           TCas{WinMulti::AffichageClasse,
                g.c6A,
                {"Français", "Dupont", "Martin", "[Latin]", "S101", "G1, G2"}},
           TCas{WinMulti::AffichagePartie,
                g.g1,
                {"Français", "Dupont", "Martin", "[Latin]", "S101"}},
           TCas{WinMulti::AffichageSalle, g.s101, {"Français", "Dupont", "Martin", "G1", "G2"}},
           TCas{WinMulti::AffichageGroupe, g.groupe, {"Français", "Dupont", "Martin", "S101"}},
       }) {
    const CanevasEnregistreur c = g.Peindre(cas.Affichage, cas.Ressource, x);
    EXPECT_EQ(c.TextesEcrits(), cas.Lignes) << "display kind " << int(cas.Affichage);
    // The cell in the subject's colour, the lines in a colour that reads on it.
    ASSERT_FALSE(c.Remplissages.empty());
    EXPECT_EQ(c.Remplissages.front().Couleur, 0x80C0FFu);
    for (const auto& t : c.Textes) EXPECT_EQ(t.Couleur, clBlack);
  }
  // The class's parts: written last on the line above the others, smaller
  // and underlined.
  const CanevasEnregistreur c = g.Peindre(WinMulti::AffichageClasse, g.c6A, x);
  ASSERT_EQ(c.Textes.size(), 6u);
  EXPECT_TRUE(c.Textes.back().Police.underline());
  EXPECT_FALSE(c.Textes.front().Police.underline());
  EXPECT_EQ(c.Textes.back().Police.pointSize(), c.Textes.front().Police.pointSize() - 2);
  EXPECT_LT(c.Textes.back().Rect.top(), c.Textes.front().Rect.top());
  EXPECT_EQ(c.Textes[1].Rect.top(), c.Textes[0].Rect.top() + 12);
}

// Places of 20 pixels: three places of 12 pixels fit in a block of two
// places; the items after them are not written, and nothing tells it.
TEST(PeintureBlocs, ALineThatDoesNotFitIsNotWritten) {
  GrilleDeLEcole g(20);
  const std::uint32_t x = g.Cours(g.Francais, 2, AB,
                                  {{L::Professeur, g.Dupont},
                                   {L::PartieDeClasse, g.g1},
                                   {L::PartieDeClasse, g.g2},
                                   {L::Salle, g.s101}},
                                  3);
  const CanevasEnregistreur c = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, x);
  EXPECT_EQ(c.TextesEcrits(), (std::vector<std::string>{"Français", "G1", "G2"}));
  // Places of 20 pixels at two an hour: 11 pixels, kept at 8 points at least 7.
  ASSERT_FALSE(c.Textes.empty());
  EXPECT_EQ(c.Textes.front().Police.pointSize(), 8);
  EXPECT_TRUE(c.Textes.front().Police.bold());
}

// A course selected keeps its lines: one of one place of 20 pixels its
// only line, centred; one of three places its lines, inside the frame the
// current block draws over it.
TEST(PeintureBlocs, ASmallSelectedCourseKeepsItsLinesOverItsFrame) {
  GrilleDeLEcole g(20);
  const std::uint32_t x = g.Cours(g.Francais, 1, AB, {{L::Professeur, g.Dupont}}, 3);
  const CanevasEnregistreur libre = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, x);
  ASSERT_FALSE(libre.Textes.empty());
  TSelectionCours selection;
  WinRubri::ReinitialiserSelection(selection);
  WinRubri::AjouterCoursASelection(x, false, selection, AnneeEntiere);
  g.Grille->Selection = &selection;
  const CanevasEnregistreur choisi = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, x);
  g.Grille->Selection = nullptr;
  EXPECT_EQ(choisi.TextesEcrits(), libre.TextesEcrits());
  // Three places: every line below the current block's frame.
  const std::uint32_t y =
      g.Cours(g.Maths, 3, AB, {{L::Professeur, g.Dupont}, {L::Salle, g.s101}}, 6);
  const CanevasEnregistreur libreY = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, y);
  WinRubri::AjouterCoursASelection(y, false, selection, AnneeEntiere);
  g.Grille->Selection = &selection;
  const CanevasEnregistreur choisiY = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, y);
  g.Grille->Selection = nullptr;
  EXPECT_EQ(choisiY.TextesEcrits(), libreY.TextesEcrits());
  const int e = Glissement::EpaisseurCadre(*g.Grille);
  for (const auto& t : choisiY.Textes) EXPECT_GE(t.Rect.top(), e / 2 + 1 + e + 1) << t.Texte;
}

TEST(PeintureBlocs, AnImposedCourseCarriesItsPictureAndABlockOfTwoShowsOne) {
  GrilleDeLEcole g;
  const std::uint32_t x =
      g.Cours(g.Francais, 2, AB, {{L::Professeur, g.Dupont}, {L::Salle, g.s101}}, 3, C::Impose);
  const std::uint32_t y =
      g.Cours(g.Maths, 2, AB, {{L::Professeur, g.Dupont}, {L::Salle, g.s102}}, 4);
  const CanevasEnregistreur c = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, x);
  // Two courses in one block: the hatched background and the strip of two
  // buttons, the first course's cell alone, its lock at the top right.
  EXPECT_GT(c.Hachures, 0);
  EXPECT_EQ(c.TextesEcrits(), (std::vector<std::string>{"1", "2", "Français", "S101"}));
  EXPECT_EQ(c.Images.size(), 1u);
  const TBloc& bloc = *g.Grille->Ligne(0).Blocs().front();
  EXPECT_EQ(bloc.ListeCours(), (std::vector<std::uint32_t>{x, y}));
  EXPECT_GT(c.Images.front().x(), bloc.Bornes().Largeur() / 2);
}

// One information per course, in a cell too narrow: nothing is written.
TEST(PeintureBlocs, ANarrowCellOfOneInformationWritesNothing) {
  GrilleDeLEcole g;
  g.Grille->UneSeuleInfo = true;
  const std::uint32_t x = g.Cours(g.Francais, 2, AB, {{L::Professeur, g.Dupont}}, 3);
  g.Grille->DefinirGenre(WinMulti::AffichageProfesseur);
  g.Grille->DefinirRessource(g.Dupont);
  TBloc& b = *g.Grille->Ligne(0).Blocs().front();
  ASSERT_TRUE(b.Forme.UneSeuleInfo);
  CanevasEnregistreur etroit;
  FicBlocs::PeindreBloc(etroit, b, *g.Grille, QRect(0, 0, 20, 60));
  EXPECT_TRUE(etroit.Textes.empty());
  CanevasEnregistreur large;
  FicBlocs::PeindreBloc(large, b, *g.Grille, QRect(0, 0, 60, 60));
  EXPECT_EQ(large.TextesEcrits(), std::vector<std::string>{"Français"});
  EXPECT_EQ(b.ListeCours(), std::vector<std::uint32_t>{x});
}

// A canvas that paints another block, on a canvas of its own, when the
// first line of its block is written: a paint in the middle of another.
class CanevasQuiRepeint : public CanevasEnregistreur {
 public:
  std::function<void()> AuPremierTexte;
  void EcrireTexte(const QRect& Rect, const std::string& Texte, std::uint32_t Format) override {
    CanevasEnregistreur::EcrireTexte(Rect, Texte, Format);
    if (!AuPremierTexte) return;
    const std::function<void()> action = std::move(AuPremierTexte);
    AuPremierTexte = nullptr;
    action();
  }
};

// What a paint keeps while it writes a block's lines (the items left to
// write, the parts of the first line) is its own: a block painted in the
// middle of another's paint leaves the other's lines whole, and each writes
// what it writes alone.
TEST(PeintureBlocs, ABlockPaintedWithinAnotherPaintLeavesItsLinesWhole) {
  GrilleDeLEcole g;
  const std::uint32_t x = g.Cours(
      g.Francais, 2, AB, {{L::Professeur, g.Dupont}, {L::Classe, g.c6A}, {L::Salle, g.s101}}, 3);
  const std::uint32_t y = g.Cours(
      g.Maths, 2, AB, {{L::Professeur, g.Dupont}, {L::Classe, g.c5B}, {L::Salle, g.s102}}, 23);
  g.Grille->DefinirGenre(WinMulti::AffichageProfesseur);
  g.Grille->DefinirRessource(g.Dupont);
  TBloc& bx = *g.Grille->Ligne(0).Blocs().front();
  TBloc& by = *g.Grille->Ligne(1).Blocs().front();
  ASSERT_EQ(bx.ListeCours(), std::vector<std::uint32_t>{x});
  ASSERT_EQ(by.ListeCours(), std::vector<std::uint32_t>{y});
  const auto client = [](const TBloc& b) {
    return QRect(0, 0, b.Bornes().Largeur(), b.Bornes().Hauteur());
  };
  CanevasEnregistreur seulX, seulY;
  FicBlocs::PeindreBloc(seulX, bx, *g.Grille, client(bx));
  FicBlocs::PeindreBloc(seulY, by, *g.Grille, client(by));
  ASSERT_EQ(seulX.TextesEcrits().size(), 3u);
  CanevasQuiRepeint dehors;
  CanevasEnregistreur dedans;
  dehors.AuPremierTexte = [&] { FicBlocs::PeindreBloc(dedans, by, *g.Grille, client(by)); };
  ASSERT_TRUE(C::AllerAuCours(x));
  FicBlocs::PeindreBloc(dehors, bx, *g.Grille, client(bx));
  EXPECT_EQ(dehors.TextesEcrits(), seulX.TextesEcrits());
  EXPECT_EQ(dedans.TextesEcrits(), seulY.TextesEcrits());
  EXPECT_EQ(C::Unite().NumeroCourant(), x) << "the current course kept";
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The line of an alternation, "code (n/d)", is explained by a hint: the
// weeks of the course out of those of its cycle; the other lines say
// themselves and have none.
TEST(PeintureBlocs, TheAlternationsLineHasAHintThatSaysWhatItsFiguresAre) {
  GrilleDeLEcole g;
  ASSERT_TRUE(WinAlternance::CreerAlternance("T2", 12, 0, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const std::uint32_t t2 = WinAlternance::Unite().NumeroCourant();
  const std::int64_t cycle = WinPreference::InfosBaseCourante().DenominateurAlternance;
  InfosBlocs::TElement alternance;
  alternance.Genre = WinChoixAffichagePlanning::InfoAlternance;
  alternance.Objet = t2;
  EXPECT_EQ(InfosBlocs::BulleElement(alternance),
            Format("« T2 (12/%d) » : l'alternance du cours, qui a lieu 12 semaine(s) sur chaque "
                   "cycle de %d semaines",
                   cycle, cycle));
  InfosBlocs::TElement matiere;
  matiere.Genre = WinChoixAffichagePlanning::InfoMatiere;
  matiere.Objet = g.Francais;
  EXPECT_EQ(InfosBlocs::BulleElement(matiere), "");
}

// A course's weighting is written as its factor ("1,250") among its lines;
// the neutral weighting (1000) never is.
TEST(PeintureBlocs, AWeightingIsWrittenAsItsFactorAndTheNeutralOneIsNot) {
  GrilleDeLEcole g;
  struct TCas {
    std::int32_t Valeur;
    std::vector<std::string> Lignes;
  };
  for (const TCas& cas : {TCas{1250, {"Français", "S101", "1,250"}},
                          TCas{1000, {"Français", "S101"}}}) {
    SCOPED_TRACE(cas.Valeur);
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(cas.Valeur));
    const std::uint32_t ponderation = WinPonderation::Unite().NumeroCourant();
    const std::uint32_t x =
        g.Cours(g.Francais, 2, AB, {{L::Professeur, g.Dupont}, {L::Salle, g.s101}},
                cas.Valeur == 1000 ? 3 : 9);
    ASSERT_TRUE(C::AllerAuCours(x));
    C::Unite().Tampon()->Ponderation = ponderation;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    const CanevasEnregistreur c = g.Peindre(WinMulti::AffichageProfesseur, g.Dupont, x);
    EXPECT_EQ(c.TextesEcrits(), cas.Lignes);
  }
}

}  // namespace
}  // namespace zem::tests
