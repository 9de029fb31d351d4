// The zoom grid control: its sizing from the base's day layout, its blocks'
// shapes on the cell panel (and what becomes of a shape whose block goes),
// the colours of its cells (unavailable places, half-days not worked), and
// pictures of generated timetables (written to ZEM_CAPTURES when it names a
// folder).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdlib>

#include "EcoleGrilles.h"
#include "framework/Ressources.h"
#include "generateur/Generateur.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/GrilleZoom.h"

namespace zem::tests {
namespace {

struct Fenetre {
  QWidget F;
  TGrilleZoom* Grille;
  explicit Fenetre(int largeur = 651, int hauteur = 441) {
    Grille = new TGrilleZoom(&F);
    Grille->setGeometry(0, 0, largeur, hauteur);
    F.resize(largeur, hauteur);
    F.show();
    QApplication::processEvents();
  }
  std::vector<TBlocShape*> Formes() const {
    std::vector<TBlocShape*> f;
    for (TBlocShape* s : Grille->PanneauCellules()->findChildren<TBlocShape*>())
      if (s->isVisible()) f.push_back(s);
    return f;
  }
  QColor Couleur(int colonne, int ligne, int dx = 3, int dy = 3) const {
    const QImage image = Grille->PanneauCellules()->grab().toImage();
    const QRect r = Grille->RectCellule({colonne, ligne});
    return image.pixelColor(r.left() + dx, r.top() + dy);
  }
};

TEST(GrilleZoom, TheGridIsSizedFromTheDayLayoutAndTakesOneShareOfTheCursors) {
  BaseDesGrilles base;
  const int parts = Ressources::NombreUtilisateurs();
  {
    Fenetre f;
    TGrilleZoom& g = *f.Grille;
    EXPECT_EQ(g.Orientation(), 2);
    EXPECT_EQ(g.RowCount(), 20);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.CellulesParLigne(), 2);
    EXPECT_EQ(g.NombreLignes(), 5);
    EXPECT_EQ(g.GetTitreColonnes(),
              (std::vector<std::string>{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}));
    EXPECT_EQ(g.VertCadreAdjust(), caBarre);
    EXPECT_EQ(g.GetTitreLignes().size(), 21u);
    EXPECT_EQ(g.TypeSeparateur({0, 1}), 1);
    EXPECT_EQ(g.TypeSeparateur({0, 2}), 0);
    EXPECT_EQ(Ressources::NombreUtilisateurs(), parts + 1);
    WinGrill::DimensionnerGrille(g, 0);
    EXPECT_EQ(Ressources::NombreUtilisateurs(), parts + 1) << "one share a grid";
  }
  EXPECT_EQ(Ressources::NombreUtilisateurs(), parts);
}

TEST(GrilleZoom, ABlocksShapeLiesOverItsCellsAndForgetsItsBlockWhenItGoes) {
  EcoleGrilles e;
  const std::uint32_t x = e.Cours(e.Francais, 2, A, {{L::Professeur, e.Dupont}}, 43);
  Fenetre f;
  TGrilleZoom& g = *f.Grille;
  WinGrill::AjouterGrilleOuverte(&g);
  g.DefinirGenre(WinMulti::AffichageProfesseur);
  g.DefinirRessource(e.Dupont);
  QApplication::processEvents();
  std::vector<TBlocShape*> formes = f.Formes();
  ASSERT_EQ(formes.size(), 1u);
  TBlocShape* forme = formes.front();
  ASSERT_NE(forme->Bloc(), nullptr);
  const QRect cellules = g.RectZone({2, 3, 2, 4});
  // Week A: the left half of day 2's places 3 and 4.
  EXPECT_EQ(forme->geometry().left(), cellules.left() + 1);
  EXPECT_EQ(forme->geometry().top(), cellules.top() + 1);
  EXPECT_LT(forme->geometry().right(), cellules.center().x() + 2);
  // The course taken off the grid through the redraw protocol: the shape
  // forgets its block at once and goes once the event loop is back.
  const QPointer<TBlocShape> garde(forme);
  WinGrill::ActualiserCoursDansGrilles(x, false);
  EcoleGrilles::Placer(x, -1, A);
  WinGrill::ActualiserCoursDansGrilles(x, true);
  ASSERT_FALSE(garde.isNull());
  EXPECT_EQ(garde->Bloc(), nullptr);
  EXPECT_FALSE(garde->isVisible());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(garde.isNull());
  EXPECT_TRUE(f.Formes().empty());
  WinGrill::RetirerGrilleOuverte(&g);
}

TEST(GrilleZoom, CellsShowTheUnavailabilitiesAndHatchTheHalfDaysNotWorked) {
  EcoleGrilles e;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 10;
  infos.ApresMidisNonTravailles[2] = 1;
  ASSERT_TRUE(WinDisponibilite::AjouterDisponibilite(WinDisponibilite::GA_Professeur, e.Dupont,
                                                     WinDisponibilite::GD_IndisponibiliteDure, 0, 1,
                                                     AnneeEntiere));
  Fenetre f;
  f.Grille->DefinirGenre(WinMulti::AffichageProfesseur);
  f.Grille->DefinirRessource(e.Dupont);
  QApplication::processEvents();
  EXPECT_EQ(f.Couleur(0, 0), VersQColor(CouleurIndisponible));
  EXPECT_EQ(f.Couleur(0, 5), VersQColor(clGray)) << "a free place";
  // Wednesday afternoon: hatched, black lines over the grid's colour.
  const QImage image = f.Grille->PanneauCellules()->grab().toImage();
  const QRect r = f.Grille->RectCellule({2, 14});
  int noirs = 0, gris = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      noirs += c == QColor(Qt::black);
      gris += c == VersQColor(clGray);
    }
  EXPECT_GT(noirs, 0);
  EXPECT_GT(gris, noirs);
  // A grid without rows paints without them.
  f.Grille->CreerLignes(0);
  EXPECT_EQ(f.Grille->ModeAbsences(), 0);
  EXPECT_FALSE(f.Grille->PanneauCellules()->grab().isNull());
}

// Pictures of generated timetables: a teacher's and a class's week of the
// collège, those with most courses of weeks A and B, Wednesday afternoon and
// Friday morning not worked (the courses the generator placed there taken
// off the grid, as a timetable of that school would have them).
TEST(GrilleZoom, PicturesOfAGeneratedCollege) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 10;
  infos.ApresMidisNonTravailles[2] = 1;
  infos.MatinsNonTravailles[4] = 1;
  for (const std::uint32_t cours : g.Cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(cours, &k) || !C::EstPlace(k.Etat)) continue;
    for (std::int32_t p = k.Place; p < k.Place + k.Duree; ++p)
      if (WinGrill::DemiJourneeNonOuvree(p, 0)) {
        EcoleGrilles::Placer(cours, -1, k.Periode);
        break;
      }
  }
  // The resource of a genre with most courses of a fortnight placed.
  const auto plusDeQuinzaines = [&g](std::uint8_t genre, const std::vector<std::uint32_t>& liste,
                                     std::uint32_t& nombre) {
    std::uint32_t meilleure = liste.front();
    nombre = 0;
    for (const std::uint32_t r : liste) {
      std::uint32_t n = 0;
      for (const std::uint32_t cours : g.Cours) {
        TCours k{};
        if (C::Unite().CopierArticle(cours, &k) && C::EstPlace(k.Etat) && k.Periode != AB &&
            L::RessourceDansCours(genre, r, cours, AnneeEntiere, false, true))
          ++n;
      }
      if (n > nombre) {
        nombre = n;
        meilleure = r;
      }
    }
    return meilleure;
  };
  std::uint32_t quinzainesClasse = 0, quinzainesProfesseur = 0;
  const std::uint32_t classe = plusDeQuinzaines(L::Classe, g.Classes, quinzainesClasse);
  const std::uint32_t professeur =
      plusDeQuinzaines(L::Professeur, g.Professeurs, quinzainesProfesseur);
  EXPECT_GT(quinzainesClasse, 0u) << "a class with courses of week A or B";
  EXPECT_GT(quinzainesProfesseur, 0u) << "a teacher with courses of week A or B";
  struct TVue {
    const char* Nom;
    std::uint8_t Affichage;
    std::uint32_t Ressource;
  };
  for (const TVue& v : {TVue{"semaine-professeur", WinMulti::AffichageProfesseur, professeur},
                        TVue{"semaine-classe", WinMulti::AffichageClasse, classe}}) {
    Fenetre f(40 + 10 + 5 * 150 + 1, 30 + 10 + 20 * 24 + 1);
    f.Grille->DefinirGenre(v.Affichage);
    f.Grille->DefinirRessource(v.Ressource);
    QApplication::processEvents();
    int blocs = 0;
    for (int i = 0; i < f.Grille->NombreLignes(); ++i)
      blocs += static_cast<int>(f.Grille->Ligne(i).Blocs().size());
    EXPECT_GT(blocs, 5) << v.Nom;
    const QPixmap image = f.Grille->grab();
    EXPECT_FALSE(image.isNull());
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(image.save(QFile::decodeName(dossier) + QStringLiteral("/%1.png").arg(v.Nom)));
    }
  }
}

}  // namespace
}  // namespace zem::tests
