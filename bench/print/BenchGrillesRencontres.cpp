// The teachers' meeting grids on the generated lycée (its collège in the
// test build), one session of every class with its meetings to be held,
// each teacher's meetings laid one after the other from the session's start:
// every teacher's grid laid out, then written to a PDF, in grid and in list
// mode; the session's planning, every teacher column of the planning
// display, to PDF.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/print/EcoleGeneree.h"
#include "bench/print/PdfBanc.h"
#include "bench/print/SessionRencontresBanc.h"
#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinClasse.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpGrilleRencontreParentsEleves.h"
#include "print/meetings-absences/FicImpGrilleRencontreProfesseur.h"
#include "print/meetings-absences/FicImpPlanningRencontre.h"
#include "print/meetings-absences/WinImpGrilleRencontreParentsEleves.h"
#include "print/meetings-absences/WinImpGrilleRencontreProfesseur.h"
#include "print/meetings-absences/WinImpPlanningRencontre.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"

namespace {

using namespace zem;
namespace GP = WinImpGrilleRencontreProfesseur;

struct SessionPlacee {
  banc::TEcoleGeneree Ecole;
  std::uint32_t Session = 0;
  std::uint32_t Placees = 0;
  std::vector<std::uint32_t> Professeurs, Eleves;

  SessionPlacee()
      : Ecole({{"VclQrReport", VclQrReport::Initialiser, nullptr},
               {"WinImpRencontreListeProfesseur", WinImpRencontreListeProfesseur::Initialiser, nullptr},
               {"WinImpGrilleRencontreProfesseur", GP::Initialiser, nullptr},
               {"WinImpGrilleRencontreParentsEleves", WinImpGrilleRencontreParentsEleves::Initialiser, nullptr},
               {"WinImpPlanningRencontre", WinImpPlanningRencontre::Initialiser, nullptr}},
              Banc::Taille(generateur::Lycee(), generateur::College())) {
    Session = banc::SessionDeToutesLesClasses("Parents", 16 * 60 + 30, 195);
    // Every class of the session, not the last one generated.
    WinAffRencontre::ClasseRencontreCourante() = 0;
    Professeurs = WinImpRencontreListeProfesseur::ProfesseursAImprimer(false, false, Session);
    std::set<std::uint32_t> eleves;
    WinRencontre::ParcourirRencontresDeLaSession(Session, [&] {
      eleves.insert(WinRencontre::Unite().Tampon()->PointeurEleve);
      return false;
    });
    Eleves.assign(eleves.begin(), eleves.end());
    // Their first parents are sent the meetings' letters.
    for (const std::uint32_t e : Eleves)
      if (WinResponsablesEleve::AllerAuxResponsablesDeLEleve(e) && WinResponsablesEleve::Unite().Tampon()->Responsable1 != 0)
        WinResponsablesEleve::ModifierResponsable1ConvoqueResponsablesEleveCourant(true);
    // Each teacher's meetings one after the other, five minutes each, as
    // many as the session holds: a layout to draw, not a solution.
    for (const std::uint32_t p : Professeurs) {
      std::vector<std::uint32_t> siennes;
      WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(Session, p, [&] {
        siennes.push_back(WinRencontre::Unite().NumeroCourant());
        return false;
      });
      std::int32_t place = 16 * 60 + 30;
      for (const std::uint32_t r : siennes) {
        if (place + 5 > 16 * 60 + 30 + 195) break;
        if (!WinRencontre::Unite().AllerA(r)) continue;
        WinRencontre::ModifierDureeRencontreCourante(5);
        WinRencontre::ModifierPlaceRencontreCourante(place);
        WinRencontre::ModifierEtatRencontreCourante(Pose);
        place += 5;
        ++Placees;
      }
    }
  }
};

SessionPlacee& LaSession() {
  static SessionPlacee s;
  return s;
}

GP::TOptions Options(bool grille) {
  GP::TOptions o = GP::OptionsParDefaut();
  o.Grille = grille;
  o.HeuresParPage = 5;
  return o;
}

void BM_GrillesDesProfesseursConstruites(benchmark::State& state) {
  LaSession();
  int lignes = 0;
  for (auto _ : state) {
    TQRVCLReport report;
    report.Portrait = false;
    lignes = FicImpGrilleRencontreProfesseur::PreparerReport(report, Options(true), LaSession().Professeurs, false);
  }
  state.counters["professeurs"] = static_cast<double>(LaSession().Professeurs.size());
  state.counters["placees"] = LaSession().Placees;
  state.counters["rencontres"] = WinRencontre::NombreDeRencontresDeLaSession(LaSession().Session);
  state.counters["lignes"] = lignes;
  if (lignes <= 0) state.SkipWithError("no line");
}
BENCHMARK(BM_GrillesDesProfesseursConstruites)->Unit(benchmark::kMillisecond);

void PdfDesProfesseurs(benchmark::State& state, bool grille) {
  LaSession();
  const double avant = Banc::MemoireMaximaleMo();
  banc::PagesEnPdf(state, grille ? "zem-grilles" : "zem-grilles-listes", [grille](const std::string& pdf) {
    TQRVCLReport report;
    report.Portrait = false;
    return banc::EcrireLignes(report, pdf, [&](TQRVCLReport& r) {
      return FicImpGrilleRencontreProfesseur::PreparerReport(r, Options(grille), LaSession().Professeurs, false);
    });
  });
  state.counters["Mo_avant"] = avant;
  state.counters["Mo_apres"] = Banc::MemoireMaximaleMo();
}

// Target: the 160 teachers' grids to PDF under 10 s, memory under 300 MB.
void BM_GrillesDesProfesseursEnPdf(benchmark::State& state) { PdfDesProfesseurs(state, true); }
BENCHMARK(BM_GrillesDesProfesseursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ListesDesProfesseursEnPdf(benchmark::State& state) { PdfDesProfesseurs(state, false); }
BENCHMARK(BM_ListesDesProfesseursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sheets of the guardians of every student of the session, in grid
// mode, portrait: laid out (target: under 1 s for the lycée's 2,000
// students), then to PDF (target: under 60 s).
void BM_FeuillesDesFamillesConstruites(benchmark::State& state) {
  LaSession();
  int lignes = 0;
  for (auto _ : state) {
    TQRVCLReport report;
    lignes = FicImpGrilleRencontreParentsEleves::PreparerReport(report, WinImpGrilleRencontreParentsEleves::OptionsParDefaut(),
                                                                LaSession().Eleves, false);
  }
  state.counters["eleves"] = static_cast<double>(LaSession().Eleves.size());
  state.counters["lignes"] = lignes;
  if (lignes <= 0) state.SkipWithError("no line");
}
BENCHMARK(BM_FeuillesDesFamillesConstruites)->Unit(benchmark::kMillisecond);

void BM_FeuillesDesFamillesEnPdf(benchmark::State& state) {
  LaSession();
  const double avant = Banc::MemoireMaximaleMo();
  banc::PagesEnPdf(state, "zem-familles", [](const std::string& pdf) {
    TQRVCLReport report;
    return banc::EcrireLignes(report, pdf, [&](TQRVCLReport& r) {
      return FicImpGrilleRencontreParentsEleves::PreparerReport(r, WinImpGrilleRencontreParentsEleves::OptionsParDefaut(),
                                                                LaSession().Eleves, false);
    });
  });
  state.counters["Mo_avant"] = avant;
  state.counters["Mo_apres"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_FeuillesDesFamillesEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The session's planning: every teacher of the session by his room, six
// to a page and three hours a page (the evening takes two parts), with the
// wishes and their legend.
void BM_PlanningDeLaSessionEnPdf(benchmark::State& state) {
  LaSession();
  const std::vector<WinImpPlanningRencontre::TColonnePlanning> colonnes = FicImpPlanningRencontre::ColonnesAImprimer();
  WinImpPlanningRencontre::TOptions o;
  o.Desiderata = true;
  const double avant = Banc::MemoireMaximaleMo();
  banc::PagesEnPdf(state, "zem-planning-rencontres", [&](const std::string& pdf) {
    TQRVCLReport report;
    return banc::EcrireLignes(report, pdf, [&](TQRVCLReport& r) {
      return FicImpPlanningRencontre::PreparerReport(r, o, colonnes, true, false);
    });
  });
  state.counters["professeurs"] = static_cast<double>(colonnes.size());
  state.counters["Mo_avant"] = avant;
  state.counters["Mo_apres"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_PlanningDeLaSessionEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
