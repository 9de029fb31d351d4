// The meetings' displays painted on the generator's large lycée (its
// collège beside the tests), offscreen: one evening session of four hours
// with every class, all its meetings to be held and extracted, each
// teacher's first meetings placed one after the other from the start, and a
// pause of ten minutes painted. A 60 Hz frame is 16.7 ms.
//
// - the meetings list of the session (Rencontres, tab Rencontres, Liste): a
//   screen of 40 rows painted, at the top or scrolled a page first;
// - the pauses display beside the sessions list (tab Sessions): painted,
//   and a pause painted with the mouse then the display painted;
// - the planning of every teacher (tab Rencontres, Planning) grouped by
//   room: built (its columns, masks and blocks), then a screen painted, at
//   its corner or scrolled by a screen of columns and of minutes first;
// - the locks and unplacings of a thousand selected meetings through the
//   menu's command (given back between rounds).
//
// A display that does not show what it should (too few rows or columns, no
// block, a pause not painted) is an error.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "features/meetings/FicAffGrilleIndisponibiliteRencontre.h"
#include "features/meetings/FicAffPlanningRencontre.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/FicListeRencontre.h"
#include "features/meetings/ListeModulesEcrans.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "features/meetings/WinTableRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Modules.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/UniteTable.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/controls/vclgrill.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {
namespace {

namespace ARe = WinAffRencontre;
namespace RRE = WinRencontre;
namespace RSR = WinSessionRencontre;

void ApplicationRencontres() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "ui_rencontres_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  vclliste::Initialiser();
}

constexpr std::int32_t Debut = 16 * 60, Duree = 240;

// Each teacher's meetings placed one after the other from the session's
// start, as long as they fit; the number placed.
std::size_t PlacerLesPremieresRencontres(std::uint32_t session) {
  std::size_t placees = 0;
  for (const TColonneProfesseurRencontre& c : WinTableRencontre::ColonnesProfesseurs(session, 0, false)) {
    std::vector<std::uint32_t> siennes;
    RRE::ParcourirRencontresDuProfesseurDansLaSession(session, c.Professeur, [&] {
      siennes.push_back(RRE::Unite().NumeroCourant());
      return false;
    });
    std::int32_t m = Debut;
    for (const std::uint32_t r : siennes) {
      const std::int32_t d = RRE::DureeRencontre(r);
      if (m + d > Debut + Duree) break;
      if (RRE::AllerALaRencontre(r) && WinCalculRencontres::PlacerRencontreCourante(Pose, m, true)) {
        m += d;
        ++placees;
      }
    }
  }
  return placees;
}

struct SoireeDuLycee {
  int Application = (ApplicationRencontres(), 0);
  generateur::TProgrammeDeBase Programme{Modules::Concatener(
      {ModulesGrilles(), ModulesControles(), ModulesApp(), ModulesListes(), ModulesControlesEcrans(),
       ModulesHabillageEcrans(), ModulesListesEcrans(), ModulesRencontresEcrans()})};
  generateur::TBaseGeneree Base;
  std::uint32_t Session = 0;
  std::size_t Placees = 0;
  TCompositionAffichage Composition;

  SoireeDuLycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    WinParametreUtilisateur::Parametres().Confirmer = false;
    if (!RSR::CreerSessionRencontre("Ecrans", Debut, Duree, EncodeDate(2025, 11, 20), 5,
                                    WinPeriode::NumeroPeriodeAnneeComplete()))
      throw std::runtime_error("no session");
    Session = RSR::Unite().NumeroCourant();
    std::vector<std::uint32_t> classes;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : classes) {
      WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(c, Session);
      WinGenerationRencontre::GenererRencontresDeLaClasse(c, Session);
    }
    RRE::ExtraireRencontres();
    RSR::SessionRencontreCourante() = Session;
    ARe::ClasseRencontreCourante() = 0;
    Placees = PlacerLesPremieresRencontres(Session);
    WinAffichage::GroupeDeTravailCourant = 8;
    WinAffichage::DefinirCompositionCourante(&Composition);
  }

  void Liste(std::uint8_t genre) { Composition.GenreListe = genre; }
};

// Made once, on first use; its modules end with it at the program's end.
SoireeDuLycee& LaSoiree() {
  static SoireeDuLycee s;
  return s;
}

// The meetings list hosted in a window 40 rows high.
struct ListeDesRencontres {
  // The evening (and the application) before any window.
  int Soiree = (LaSoiree(), 0);
  QWidget Hote;
  TFicheListeRencontre Fiche;
  ListeDesRencontres() {
    LaSoiree().Liste(ARe::GenreRencontres);
    Fiche.Afficher(&Hote, 0);
    TZemCustomList& g = Grille();
    const int hauteur = g.DefaultRowHeight() * 42 + 160;
    Hote.resize(1200, hauteur);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(1200, hauteur);
    TRectAffichage rect{0, 0, 1200, hauteur};
    Fiche.Redimensionner(taille, rect);
    Hote.show();
    Fiche.Actualiser(0);
    QApplication::processEvents();
  }
  ~ListeDesRencontres() { Fiche.Masquer(); }
  TZemCustomList& Grille() { return *Fiche.ListeRencontres->ListeInterne(); }
};

void BM_EcranDeLaListeDesRencontres(benchmark::State& state) {
  ListeDesRencontres l;
  TZemCustomList& g = l.Grille();
  QImage image(g.viewport()->size(), QImage::Format_RGB32);
  const int lignes = g.RowCount();
  const bool defiler = state.range(0) != 0;
  int haut = g.FixedRows();
  for (auto _ : state) {
    if (defiler) {
      haut = haut + 40 >= lignes - 40 ? g.FixedRows() : haut + 40;
      g.SetTopRow(haut);
    }
    g.viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["lignes"] = static_cast<double>(lignes - g.FixedRows());
  state.counters["visibles"] = static_cast<double>(g.VisibleRowCount());
  if (lignes - g.FixedRows() < static_cast<int>(Banc::Taille(20000u, 1000u)) || g.VisibleRowCount() < 35)
    state.SkipWithError("the list does not show the session's meetings");
}
BENCHMARK(BM_EcranDeLaListeDesRencontres)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pauses display beside the sessions list.
struct PausesDeLaSession {
  // The evening (and the application) before any window.
  int Soiree = (LaSoiree(), 0);
  QWidget Hote;
  TFicheAffIndisponibiliteRencontre Fiche;
  PausesDeLaSession() {
    LaSoiree().Liste(ARe::GenreSessions);
    Hote.resize(800, 600);
    Fiche.PanneauPrincipal()->setParent(&Hote);
    Fiche.PanneauPrincipal()->setGeometry(0, 0, 800, 600);
    Hote.show();
    Fiche.Entrer();
    QApplication::processEvents();
  }
  ~PausesDeLaSession() { Fiche.Sortir(); }
};

bool MinuteEnPause(std::uint32_t session, std::int32_t minute) {
  TGardePosition garde(WinDisponibiliteRencontre::Unite());
  return WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, GenreSession, session) &&
         WinDisponibiliteRencontre::MinuteIndisponible(
             WinDisponibiliteRencontre::Unite().Tampon()->MinutesIndisponibles, minute);
}

// Painted (0), or a pause of ten minutes painted with the mouse and taken
// back, the display painted after each (1).
void BM_PausesDeLaSession(benchmark::State& state) {
  PausesDeLaSession p;
  const std::uint32_t session = LaSoiree().Session;
  QWidget& panneau = *p.Fiche.PanneauPrincipal();
  QImage image(panneau.size(), QImage::Format_RGB32);
  const bool peindre = state.range(0) != 0;
  bool enPause = false;
  for (auto _ : state) {
    if (peindre) {
      p.Fiche.Peindre(90, 95);
      enPause = !enPause;
    }
    panneau.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  if (p.Fiche.GenreIndisponibilite() != GenreSession || !p.Fiche.GrilleDisponibilite->isVisible())
    state.SkipWithError("the display does not show the session's pauses");
  if (peindre && MinuteEnPause(session, Debut + 90) != enPause)
    state.SkipWithError("the pause painted is not the session's");
  if (enPause) p.Fiche.Peindre(90, 95);
}
BENCHMARK(BM_PausesDeLaSession)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The planning of every teacher, grouped by room, in a window of the main
// window's size.
struct PlanningDeLaSoiree {
  // The evening (and the application) before any window.
  int Soiree = (LaSoiree(), 0);
  QWidget Hote;
  TFichePlanningRencontre Fiche;
  PlanningDeLaSoiree() {
    LaSoiree().Liste(ARe::GenreRencontres);
    FicAffPlanningRencontre::RegrouperParSalle = true;
    Hote.resize(1200, 900);
    Fiche.PanneauPrincipal()->setParent(&Hote);
    Fiche.PanneauPrincipal()->setGeometry(0, 0, 1200, 900);
    Hote.show();
    Fiche.Entrer();
    QApplication::processEvents();
  }
  ~PlanningDeLaSoiree() { Fiche.Sortir(); }
};

void VerifierLePlanning(benchmark::State& state, TFichePlanningRencontre& f) {
  TGrilleRencontre* g = f.Grille();
  const int colonnes = g ? g->ColCount() : 0;
  state.counters["colonnes"] = colonnes;
  state.counters["minutes"] = g ? g->RowCount() : 0;
  state.counters["blocs"] = g ? static_cast<double>(g->Formes().size()) : 0.0;
  state.counters["placees"] = static_cast<double>(LaSoiree().Placees);
  if (!g || colonnes < static_cast<int>(Banc::Taille(150u, 20u)) || g->RowCount() != Duree ||
      g->Formes().empty())
    state.SkipWithError("the planning does not show every teacher's meetings");
}

void BM_PlanningConstruit(benchmark::State& state) {
  PlanningDeLaSoiree p;
  for (auto _ : state) p.Fiche.Actualiser(0);
  VerifierLePlanning(state, p.Fiche);
}
BENCHMARK(BM_PlanningConstruit)->Unit(benchmark::kMillisecond);

// A screen of the planning painted (0), or scrolled first by a screen of
// columns and of minutes (1), back to the corner past the end.
void BM_EcranDuPlanning(benchmark::State& state) {
  PlanningDeLaSoiree p;
  TGrilleRencontre* g = p.Fiche.Grille();
  if (!g) {
    VerifierLePlanning(state, p.Fiche);
    return;
  }
  QWidget& panneau = *p.Fiche.PanneauPrincipal();
  QImage image(panneau.size(), QImage::Format_RGB32);
  const bool defiler = state.range(0) != 0;
  TListCoord coin{0, 0};
  for (auto _ : state) {
    if (defiler) {
      coin.X = coin.X + 2 * g->VisibleCol() > g->ColCount() ? 0 : coin.X + g->VisibleCol();
      if (coin.X == 0) coin.Y = coin.Y + 2 * g->VisibleRow() > g->RowCount() ? 0 : coin.Y + g->VisibleRow();
      g->SetCoinHautGauche(coin);
    }
    panneau.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["colonnes_visibles"] = g->VisibleCol();
  state.counters["minutes_visibles"] = g->VisibleRow();
  VerifierLePlanning(state, p.Fiche);
}
BENCHMARK(BM_EcranDuPlanning)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A thousand placed meetings of the session selected (the summary of the
// selection, as the lists leave it) and locked, or unplaced, through the
// menu's command, confirmations off; given back between rounds (unlocked
// through the same command, or placed again where they were).
std::vector<std::uint32_t> RencontresPlacees(std::size_t n) {
  std::vector<std::uint32_t> v;
  RRE::ParcourirRencontresDeLaSession(LaSoiree().Session, [&] {
    if (RRE::Unite().Tampon()->Etat == Pose) v.push_back(RRE::Unite().NumeroCourant());
    return v.size() == n;
  });
  return v;
}

void Selectionner(const std::vector<std::uint32_t>& v) {
  TResumeSelectionRencontres& r = WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(r, LaSoiree().Session);
  for (const std::uint32_t n : v) WinRbRct::AjouterRencontreAuResume(n, r);
}

std::size_t NombreDansLEtat(const std::vector<std::uint32_t>& v, std::uint8_t etat) {
  std::size_t k = 0;
  for (const std::uint32_t n : v) k += RRE::Unite().Vue()[n].Etat == etat ? 1 : 0;
  return k;
}

constexpr std::size_t MilleRencontres = Banc::Taille<std::size_t>(1000, 200);

void BM_VerrouillerMilleRencontres(benchmark::State& state) {
  LaSoiree();
  const std::vector<std::uint32_t> v = RencontresPlacees(MilleRencontres);
  std::size_t verrouillees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Selectionner(v);
    state.ResumeTiming();
    ARe::ModifierEtatRencontres(1, 1);
    state.PauseTiming();
    verrouillees = NombreDansLEtat(v, Impose);
    Selectionner(v);
    ARe::ModifierEtatRencontres(1, 2);
    state.ResumeTiming();
  }
  WinRbRct::ReinitialiserResume(WinRbRct::ResumeSelectionRencontres(), LaSoiree().Session);
  state.counters["rencontres"] = static_cast<double>(v.size());
  state.counters["verrouillees"] = static_cast<double>(verrouillees);
  if (v.size() != MilleRencontres || verrouillees != v.size() || NombreDansLEtat(v, Pose) != v.size())
    state.SkipWithError("the selected meetings were not all locked, then unlocked");
}
BENCHMARK(BM_VerrouillerMilleRencontres)->Unit(benchmark::kMillisecond);

void BM_DepositionnerMilleRencontres(benchmark::State& state) {
  LaSoiree();
  const std::vector<std::uint32_t> v = RencontresPlacees(MilleRencontres);
  std::vector<std::int32_t> places;
  for (const std::uint32_t n : v) places.push_back(RRE::PlaceRencontre(n));
  std::size_t deposees = 0, replacees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Selectionner(v);
    state.ResumeTiming();
    ARe::ModifierEtatRencontres(1, 3);
    state.PauseTiming();
    deposees = NombreDansLEtat(v, NonPlace);
    for (std::size_t i = 0; i < v.size(); ++i)
      if (RRE::AllerALaRencontre(v[i])) WinCalculRencontres::PlacerRencontreCourante(Pose, places[i], true);
    replacees = NombreDansLEtat(v, Pose);
    state.ResumeTiming();
  }
  WinRbRct::ReinitialiserResume(WinRbRct::ResumeSelectionRencontres(), LaSoiree().Session);
  state.counters["rencontres"] = static_cast<double>(v.size());
  state.counters["deposees"] = static_cast<double>(deposees);
  if (v.size() != MilleRencontres || deposees != v.size() || replacees != v.size())
    state.SkipWithError("the selected meetings were not all unplaced, then placed again");
}
BENCHMARK(BM_DepositionnerMilleRencontres)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zem
