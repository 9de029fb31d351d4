// The timetable print window on the generated lycée: the window opened over
// the teachers' timetable display, every teacher in its choice (its
// loading, counts, fonts, hour lists and layout pictures; under 300 ms
// optimised), and the preview's page drawn again when its zoom changes
// (under 300 ms a redraw).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "framework/Modules.h"
#include "framework/controles/ListeModules.h"
#include "model/relations/WinEffectif.h"
#include "print/framework/FicParamImpZEM.h"
#include "print/framework/ListeModules.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/grids/ListeModules.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;
namespace Z = WinPrZem;

struct Lycee : banc::TEcoleGeneree {
  QTemporaryDir DossierPdf;
  TCompositionAffichage Composition;

  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesGrilles(), ModulesControles(), ModulesApp(),
                                           ModulesControlesEcrans(), ModulesHabillageEcrans(),
                                           ModulesImpression()}),
                      Banc::Taille(generateur::Lycee(), generateur::College()),
                      &banc::DemarrerApplication<QApplication>) {
    // The PDF entry, this machine's only printer, writes its files here.
    setenv("ZEM_DOSSIER_PDF", QFile::encodeName(DossierPdf.path()).constData(), 1);
    WinEffectif::CalculerEffectifs();
    // The teachers' timetable display of the data, every teacher chosen.
    Composition.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&Composition);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 1;
    WinAffichage::DefinirAffichageCourantOnglet("ZEM", "PROF", 4);
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : Base.Professeurs) l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
    WinPParm::InitialiserParametresImpression(false);
    WinPParm::GenreImpressionCourant = 0;
  }
  ~Lycee() { unsetenv("ZEM_DOSSIER_PDF"); }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_FenetreEmploisDuTempsOuverte(benchmark::State& state) {
  Lycee& l = LeLycee();
  U::ChoixRessourcesImprimees = U::ChoixTout;
  std::int64_t ouvertes = 0;
  for (auto _ : state) {
    auto fiche = std::make_unique<TFicheParamImpZEM>();
    fiche->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(fiche.get());
    if (fiche->isVisible()) ++ouvertes;
  }
  if (ouvertes != static_cast<std::int64_t>(state.iterations()))
    state.SkipWithError("the window was not shown");
  state.counters["professeurs"] = static_cast<double>(l.Base.Professeurs.size());
}
BENCHMARK(BM_FenetreEmploisDuTempsOuverte)->Unit(benchmark::kMillisecond);

// The preview of the run: after each page it shows, the user changes the
// zoom (100 % and 80 % in turn) until the redraws asked for are done, then
// goes on; the run draws the same page again at each change.
class TApercuZoome final : public U::TApercuPage {
 public:
  explicit TApercuZoome(int& Restants) : restants_(Restants) {}
  QImage& Image() override { return image_; }
  bool Boite(std::int32_t& Largeur, std::int32_t& Hauteur) const override {
    Largeur = 1240;
    Hauteur = 900;
    return true;
  }
  void Afficher(const U::TEtatApercu&) override {
    if (restants_ <= 0) return;
    --restants_;
    U::ZoomApercu = U::ZoomApercu == 100 ? 80 : 100;
    U::ApercuARedessiner = true;
  }

 private:
  int& restants_;
  QImage image_{1, 1, QImage::Format_RGB32};
};

// One teacher's page previewed with the redraws asked for; its duration.
double Apercu(std::uint32_t Professeur, int Redessins, int& Faits) {
  int restants = Redessins;
  U::Services.CreerApercu = [&restants] { return std::make_unique<TApercuZoome>(restants); };
  const auto tous = U::Services.InitialiserListeProfesseurs;
  U::Services.InitialiserListeProfesseurs = [Professeur](std::uint16_t) {
    return std::vector<U::TLigneListeImprimee>{{Professeur, U::GenreProfesseur, 0}};
  };
  U::ChoixRessourcesImprimees = U::ChoixTout;
  U::ZoomApercu = 100;
  TZemCanvasDestination& d = ZemCanvasDestination();
  d.SetSurEmail(false);
  d.SetSurImprimante(false);
  d.SetAvecZoom(true);
  const auto debut = std::chrono::steady_clock::now();
  U::ContinuerApercu = true;
  Z::ImprimerEmploisDuTemps();
  const auto fin = std::chrono::steady_clock::now();
  U::Services.CreerApercu = nullptr;
  U::Services.InitialiserListeProfesseurs = tous;
  Faits = Redessins - restants;
  return std::chrono::duration<double, std::milli>(fin - debut).count();
}

void BM_ApercuRedessineAuNouveauZoom(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::uint32_t professeur = l.Base.Professeurs.front();
  constexpr int Redessins = 10;
  double parRedessin = 0;
  int faits = 0;
  for (auto _ : state) {
    int aucun = 0;
    const double seul = Apercu(professeur, 0, aucun);
    const double avec = Apercu(professeur, Redessins, faits);
    parRedessin = (avec - seul) / Redessins;
    state.SetIterationTime(parRedessin / 1000.0);
  }
  if (faits != Redessins) state.SkipWithError("the zoom changes were not all drawn");
  state.counters["redessin_ms"] = parRedessin;
}
BENCHMARK(BM_ApercuRedessineAuNouveauZoom)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
