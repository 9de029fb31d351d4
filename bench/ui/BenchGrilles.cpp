// The timetable grids over the large lycée of the generator, painted
// offscreen: the repaint of a teacher's week and of a class's week (cells,
// hatching, blocks with their information lines), the repaint of a display
// of four grids, the building of a week's rows, and a course moved through
// the redraw protocol while four grids are open, then what it invalidated
// repainted. A repaint must stay well under a frame (16.7 ms). The moves
// report how many of the open grids' rows the course concerned (only those
// rebuild blocks) against all their rows, and check that every row holds
// the blocks a whole rebuild gives (an error otherwise).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "BancListes.h"
#include "framework/Modules.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/ListeModules.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem {
namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;

constexpr std::uint64_t kGraine = 2026;
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// The lycée in base 0 with the grids' modules started; lunch from place 8
// to 10, Wednesday afternoon and Friday morning not worked.
struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;

  Lycee() {
    bancs::Application();
    Modules::Initialiser(Modules::Concatener({ModulesGrilles(), ModulesControles(),
                                              ModulesControlesEcrans(), ModulesHabillageEcrans()}));
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(kGraine, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.DemiPension.DebutDemiPension = 8;
    infos.DemiPension.FinDemiPension = 10;
    infos.ApresMidisNonTravailles[2] = 1;
    infos.MatinsNonTravailles[4] = 1;
    for (const std::uint32_t cours : Base.Cours) {
      TCours c{};
      if (C::Unite().CopierArticle(cours, &c) && C::EstPlace(c.Etat))
        CoursPlaces.push_back(cours);
    }
  }

  // The resource of the list with most courses placed (a full week to paint).
  std::uint32_t LaPlusChargee(std::uint8_t genre, const std::vector<std::uint32_t>& ressources,
                              std::size_t essais = 40) const {
    std::uint32_t meilleure = ressources.front(), plus = 0;
    for (std::size_t i = 0; i < std::min(essais, ressources.size()); ++i) {
      std::uint32_t n = 0;
      for (const std::uint32_t cours : CoursPlaces)
        if (L::RessourceDansCours(genre, ressources[i], cours, Annee, false, true)) ++n;
      if (n > plus) {
        plus = n;
        meilleure = ressources[i];
      }
    }
    return meilleure;
  }

  // The courses placed when generated (filled once the lycée is).
  std::vector<std::uint32_t> CoursPlaces;
};

Lycee& LeLycee() {
  static Lycee l;
  return l;
}

// A window of grids of a week (5 days of 150 pixels, places of 24), side by
// side two by two, each showing a resource, open for the redraw protocol.
struct Grilles {
  QWidget Fenetre;
  std::vector<TGrilleZoom*> Liste;
  static constexpr int Largeur = 40 + 10 + 5 * 150 + 1;

  explicit Grilles(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& vues,
                   int hauteur = 30 + 10 + 20 * 24 + 1) {
    int i = 0;
    for (const auto& [genre, ressource] : vues) {
      auto* g = new TGrilleZoom(&Fenetre);
      g->setGeometry(i % 2 * Largeur, i / 2 * hauteur, Largeur, hauteur);
      g->DefinirGenre(genre);
      g->DefinirRessource(ressource);
      WinGrill::AjouterGrilleOuverte(g);
      Liste.push_back(g);
      ++i;
    }
    Fenetre.resize(std::min(i, 2) * Largeur, (i + 1) / 2 * hauteur);
    Fenetre.show();
    QApplication::processEvents();
  }
  ~Grilles() {
    for (TGrilleZoom* g : Liste) WinGrill::RetirerGrilleOuverte(g);
  }
  int Blocs() const {
    int n = 0;
    for (const TGrilleZoom* g : Liste)
      for (int i = 0; i < g->NombreLignes(); ++i) n += static_cast<int>(g->Ligne(i).Blocs().size());
    return n;
  }
};

// The repaint of one grid: a teacher's week (0) or a class's week (1).
void BM_RepeindreSemaine(benchmark::State& state) {
  Lycee& l = LeLycee();
  const bool classe = state.range(0) == 1;
  const std::uint32_t ressource = classe ? l.LaPlusChargee(L::Classe, l.Base.Classes)
                                         : l.LaPlusChargee(L::Professeur, l.Base.Professeurs);
  Grilles g({{classe ? WinMulti::AffichageClasse : WinMulti::AffichageProfesseur, ressource}});
  QImage image(g.Fenetre.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    g.Fenetre.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["blocks"] = g.Blocs();
}
BENCHMARK(BM_RepeindreSemaine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The repaint of a display of four grids: two teachers, a class, a room.
void BM_RepeindreQuatreGrilles(benchmark::State& state) {
  Lycee& l = LeLycee();
  Grilles g({{WinMulti::AffichageProfesseur, l.LaPlusChargee(L::Professeur, l.Base.Professeurs)},
             {WinMulti::AffichageProfesseur, l.Base.Professeurs[1]},
             {WinMulti::AffichageClasse, l.LaPlusChargee(L::Classe, l.Base.Classes)},
             {WinMulti::AffichageSalle, l.Base.Salles[0]}});
  QImage image(g.Fenetre.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    g.Fenetre.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["blocks"] = g.Blocs();
}
BENCHMARK(BM_RepeindreQuatreGrilles)->Unit(benchmark::kMicrosecond);

// A grid shown a new resource: its rows collect the week's courses and
// build their blocks and shapes (teachers in turn).
void BM_ChangerDeRessource(benchmark::State& state) {
  Lycee& l = LeLycee();
  Grilles g({{WinMulti::AffichageProfesseur, l.Base.Professeurs[0]}});
  std::size_t i = 0;
  for (auto _ : state) {
    g.Liste.front()->DefinirRessource(l.Base.Professeurs[++i % l.Base.Professeurs.size()]);
    benchmark::DoNotOptimize(g.Liste.front()->Ligne(0).Blocs().size());
  }
}
BENCHMARK(BM_ChangerDeRessource)->Unit(benchmark::kMicrosecond);

using TBlocEcrit =
    std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::vector<std::uint32_t>>;

std::vector<TBlocEcrit> BlocsEcrits(const TZemJourneeRessource& ligne) {
  std::vector<TBlocEcrit> blocs;
  for (const auto& b : ligne.Blocs())
    blocs.emplace_back(b->Place, b->Duree, b->Semaine, b->ListeCours());
  std::sort(blocs.begin(), blocs.end());
  return blocs;
}

// Every row of the grids as a whole rebuild makes it.
bool CommeUneReconstruction(const Grilles& g,
                            const std::vector<std::pair<std::uint8_t, std::uint32_t>>& vues) {
  for (std::size_t v = 0; v < vues.size(); ++v) {
    TGrilleZoom reconstruite;
    reconstruite.resize(g.Liste[v]->size());
    reconstruite.DefinirGenre(vues[v].first);
    reconstruite.DefinirRessource(vues[v].second);
    for (int i = 0; i < g.Liste[v]->NombreLignes(); ++i)
      if (BlocsEcrits(g.Liste[v]->Ligne(i)) != BlocsEcrits(reconstruite.Ligne(i))) return false;
  }
  return true;
}

// A course moved through the redraw protocol: another place of its week,
// another week of a fortnight, off the grid one time in five.
void Deplacer(std::uint32_t c, generateur::TAleatoire& hasard) {
  const TypeGeometrieGrille d = WinPreference::DimensionsGrille(0);
  C::AllerAuCours(c);
  const TCours avant = *C::Unite().Tampon();
  WinGrill::ActualiserCoursDansGrilles(c, false);
  const std::uint8_t semaine =
      avant.Periode == SemaineAB ? SemaineAB : static_cast<std::uint8_t>(hasard.Moins(2));
  const auto place =
      static_cast<std::int32_t>(hasard.Moins(static_cast<std::uint32_t>(d.PlacesParSemaine)));
  C::AllerAuCours(c);
  if (hasard.UnSur(5) || place % d.PlacesParJour + avant.Duree > d.PlacesParJour)
    C::PlacerCoursCourant(C::NonPlace, avant.EstExtrait, Annee, semaine, C::PlaceNonPlace());
  else
    C::PlacerCoursCourant(C::Pose, avant.EstExtrait, Annee, semaine, place);
  WinGrill::ActualiserCoursDansGrilles(c, true);
}

// A course of the shown teacher or class moved through the redraw protocol
// with four grids open, then the cells and shapes it invalidated repainted
// (the window's events processed). Before the timing, 100 moves each
// followed by a whole rebuild of every row, which must give the same blocks
// (an error otherwise): so every run, however short, checks the redraw
// protocol on the lycée.
void BM_DeplacerUnCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::uint32_t professeur = l.LaPlusChargee(L::Professeur, l.Base.Professeurs);
  const std::uint32_t classe = l.LaPlusChargee(L::Classe, l.Base.Classes);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> vues = {
      {WinMulti::AffichageProfesseur, professeur},
      {WinMulti::AffichageClasse, classe},
      {WinMulti::AffichageSalle, l.Base.Salles[0]},
      {WinMulti::AffichagePartie, l.Base.Parties[0]}};
  Grilles g(vues);
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t c : l.Base.Cours)
    if (L::RessourceDansCours(L::Professeur, professeur, c, Annee, false, true) ||
        L::RessourceDansCours(L::Classe, classe, c, Annee, false, true))
      cours.push_back(c);
  generateur::TAleatoire hasard(5);
  for (int i = 0; i < 100; ++i) {
    Deplacer(i % 4 == 0 ? hasard.Parmi(l.Base.Cours) : hasard.Parmi(cours), hasard);
    if (!CommeUneReconstruction(g, vues)) {
      state.SkipWithError("a row moved into differs from its whole rebuild");
      return;
    }
  }
  QApplication::processEvents();
  long concernees = 0, lignes = 0;
  for (auto _ : state) {
    const std::uint32_t c = hasard.Parmi(cours);
    for (const TGrilleZoom* grille : g.Liste)
      for (int i = 0; i < grille->NombreLignes(); ++i, ++lignes)
        concernees += grille->RessourceConcernee(grille->Ligne(i), c, true);
    Deplacer(c, hasard);
    QApplication::processEvents();
  }
  state.counters["rows_concerned"] =
      benchmark::Counter(static_cast<double>(concernees), benchmark::Counter::kAvgIterations);
  state.counters["rows"] =
      benchmark::Counter(static_cast<double>(lignes), benchmark::Counter::kAvgIterations);
  if (!CommeUneReconstruction(g, vues))
    state.SkipWithError("a row moved into differs from its whole rebuild");
}
BENCHMARK(BM_DeplacerUnCours)->Unit(benchmark::kMicrosecond);

// The block of a course in a grid (nil when it shows none).
TBloc* BlocDuCours(TGrilleZoom& g, std::uint32_t cours) {
  for (int i = 0; i < g.NombreLignes(); ++i)
    for (const std::size_t b : WinMulti::BlocsContenantCours(cours, g.Ligne(i).Blocs()))
      return g.Ligne(i).Blocs()[b - 1].get();
  return nullptr;
}

// A click on a course of the most loaded teacher's week, selected by a
// first click left out of the timing: the engine evaluates the course over
// the year and the grid is painted with the reasons of its places, as the
// user sees it. With argument 1, a course of the lycée is moved through the
// course table before each click (out of the timing), so that the engine's
// view of the base has to follow it. Reports the share of clicks that found
// the course evaluated (an error when none did).
void BM_CliquerPourEvaluer(benchmark::State& state) {
  Lycee& l = LeLycee();
  const bool deplacer = state.range(0) == 1;
  const std::uint32_t professeur = l.LaPlusChargee(L::Professeur, l.Base.Professeurs);
  Grilles g({{WinMulti::AffichageProfesseur, professeur}});
  TGrilleZoom& grille = *g.Liste.front();
  TSelectionCours selection;
  WinRubri::ReinitialiserSelection(selection);
  grille.Selection = &selection;
  grille.DefinirSemaines(Annee);
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t c : l.CoursPlaces)
    if (L::RessourceDansCours(L::Professeur, professeur, c, Annee, false, true) &&
        BlocDuCours(grille, c) != nullptr)
      cours.push_back(c);
  if (cours.empty()) {
    state.SkipWithError("the teacher's week shows no course");
    return;
  }
  QImage image(g.Fenetre.size(), QImage::Format_RGB32);
  generateur::TAleatoire hasard(11);
  std::size_t i = 0;
  long evalues = 0, clics = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::uint32_t c = cours[i++ % cours.size()];
    if (deplacer) {
      std::uint32_t autre = hasard.Parmi(l.Base.Cours);
      while (std::find(cours.begin(), cours.end(), autre) != cours.end())
        autre = hasard.Parmi(l.Base.Cours);
      Deplacer(autre, hasard);
    }
    if (TBloc* b = BlocDuCours(grille, c)) grille.SelectionnerCours(b, c, 0);
    TBloc* bloc = BlocDuCours(grille, c);
    state.ResumeTiming();
    if (bloc) grille.SelectionnerCours(bloc, c, 0);
    g.Fenetre.render(&image);
    benchmark::DoNotOptimize(image.bits());
    ++clics;
    if (WinGrill::CoursEvalue() == c) ++evalues;
  }
  WinGrill::OublierEvaluation();
  grille.Selection = nullptr;
  state.counters["evaluated"] =
      benchmark::Counter(static_cast<double>(evalues) / static_cast<double>(std::max(clics, 1L)));
  if (clics > 0 && evalues == 0) state.SkipWithError("no click evaluated its course");
}
BENCHMARK(BM_CliquerPourEvaluer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zem
