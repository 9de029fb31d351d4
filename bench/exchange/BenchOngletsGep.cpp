// The tabs of the imported data's work group on the generated lycée with its
// GEP folder read and its correspondences established, every subject,
// teacher, class and group in the extraction, the work group shown in an
// offscreen window: each of the four list tabs (subjects, teachers, classes,
// groups) entered from the tree and its display refreshed, under 150 ms; the
// subjects list sorted again by a GEP column (the sort values recomputed,
// the rows sorted), under 50 ms. A tab that does not show a row per record
// of its extraction, or whose rows change from one pass to the next, is an
// error.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "bench/exchange/LyceeGepBanc.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/ecrans/FicListeGepMatiere.h"
#include "exchange/gep/screens/ecrans/ListeModulesEcrans.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/Modules.h"
#include "framework/noyau/VclDialogue.h"
#include "model/repartition/ListeModules.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/vclliste.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/skin/XeSkinListe.h"

namespace {

using namespace zem;
namespace G = GEPdeDBF;

int Application() {
  if (QApplication::instance()) return 0;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "exchange_gep_onglets_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  vclliste::Initialiser();
  return 0;
}

template <class Unite>
std::vector<std::uint32_t> Numeros(Unite& unite) {
  std::vector<std::uint32_t> n;
  unite.Parcourir(0, [&] {
    n.push_back(unite.NumeroCourant());
    return false;
  });
  return n;
}

struct OngletsLycee {
  int Application_ = Application();
  generateur::TProgrammeDeBase Programme{Modules::Concatener(
      {ModulesServices(), ModulesEchangeGEP(), ModulesApp(), ModulesCorrespondancesGEP(),
       ModulesCorrespondancesGEPEcrans()})};
  generateur::TBaseGeneree Base;
  std::filesystem::path Chemin = std::filesystem::temp_directory_path() /
                                 ("zem-bench-onglets-gep-" + std::to_string(getpid()));
  QWidget Hote;
  TGroupesDeTravailZEM* Groupes = nullptr;
  bool TableCreee = false;

  OngletsLycee() {
    Programme.NouvelleBase(0);
    DBase::Initialiser();
    G::Initialiser();
    // No message stops the run.
    VclDialogue::DefinirProcAfficherMessage(
        [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage,
           QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) { return mrOk; });
    Banc::EcrireLyceeGep(Chemin.string(), Base);
    GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
    if (!G::ConstruireCatalogueGEP(Chemin.string(), true) || !G::LireFichiersGEP())
      throw std::runtime_error("the folder was not read");
    VizDeGEP::EtablirCorrespondances();
    if (!WinColon::Table()) {
      WinColon::CreerTableColonnes(true);
      TableCreee = true;
    }
    WinAffMatiere::DefinirExtractionMatieres(0);
    for (const std::uint32_t m : Numeros(WinMatiere::Unite())) WinAffMatiere::DefinirMatiereExtraiteDe(m, true);
    for (const std::uint32_t p : Numeros(WinProfesseur::Unite()))
      WinAffProfesseur::DefinirExtractionProfesseurDe(p, true);
    for (const std::uint32_t c : Numeros(WinClasse::Unite())) WinAffClasse::DefinirExtractionClasseDe(c, true);
    for (const std::uint32_t g : Numeros(WinGroupe::Unite()))
      WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, true);
    Hote.resize(1200, 800);
    Hote.show();
    Groupes = &TApplicationZem::Instance()->CreerGroupesDeTravail();
    Groupes->Panneau = &Hote;
    Groupes->ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
  }
  ~OngletsLycee() {
    TApplicationZem::Instance()->LibererGroupesDeTravail();
    if (TableCreee) WinColon::LibererTableColonnes();
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }

  // The tab entered from the tree, as a click on it does; false when it
  // does not open.
  bool Entrer(const char* onglet) {
    auto* a = dynamic_cast<TAffichageZEM*>(Groupes->AffichageParChemin("GEP", onglet, "LISTE"));
    if (!a || !Groupes->AfficherAffichage(*a, 0)) return false;
    QApplication::processEvents();
    return Groupes->Composition() && Groupes->Composition()->Liste &&
           Groupes->FicheAffichageCourante();
  }
  // The data rows of the tab's list window.
  int Lignes() const {
    TXeSkinListe* l = Groupes->Composition()->Liste->RecupereListe();
    return l ? l->GetRowCount() - l->GetFixedRows() : -1;
  }
};

OngletsLycee& LeLycee() {
  static OngletsLycee l;
  return l;
}

struct Onglet {
  const char* Chemin;
  // The records of its extraction, which the list shows one a row.
  std::size_t (*Attendues)();
};

template <class Unite, class Champ>
std::size_t Extraits(Unite& unite, Champ champ) {
  std::size_t n = 0;
  for (const std::uint32_t k : Numeros(unite)) n += unite.Valeur(k, champ) ? 1 : 0;
  return n;
}

const Onglet Onglets[] = {
    {"MAT", [] { return Extraits(WinMatiere::Unite(), &TMatiere::EstExtraite); }},
    {"PROF", [] { return Extraits(WinProfesseur::Unite(), &TProfesseur::EstExtrait); }},
    {"CLA", [] { return Extraits(WinClasse::Unite(), &TClasse::EstExtraite); }},
    {"GROUPE", [] { return Extraits(WinGroupe::Unite(), &TGroupe::EstExtrait); }},
};

// Argument: the tab (subjects, teachers, classes, groups). Each pass enters
// it and refreshes its display; leaving it is not timed.
void BM_OngletGepEntreEtActualise(benchmark::State& state) {
  OngletsLycee& l = LeLycee();
  const Onglet& o = Onglets[state.range(0)];
  int lignes = -1;
  for (auto _ : state) {
    if (!l.Entrer(o.Chemin)) {
      state.SkipWithError("the tab does not open");
      break;
    }
    l.Groupes->FicheAffichageCourante()->Actualiser(0);
    QApplication::processEvents();
    state.PauseTiming();
    const int n = l.Lignes();
    if (lignes < 0) lignes = n;
    if (n != lignes) state.SkipWithError("the rows changed from one pass to the next");
    l.Groupes->QuitterAffichage();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  const std::size_t attendues = o.Attendues();
  if (lignes <= 0 || static_cast<std::size_t>(lignes) != attendues)
    state.SkipWithError("the tab does not show a row per record of its extraction");
  state.counters["lignes"] = lignes;
  state.counters["extraits"] = static_cast<double>(attendues);
}
BENCHMARK(BM_OngletGepEntreEtActualise)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Each pass sorts the subjects list by the other GEP column (code, label of
// the GEP subject), as a click on its title does.
void BM_MatieresGepRetrieesParColonneGep(benchmark::State& state) {
  OngletsLycee& l = LeLycee();
  if (!l.Entrer("MAT")) {
    state.SkipWithError("the subjects tab does not open");
    return;
  }
  auto* fiche = dynamic_cast<TFicheListeGepMatiere*>(l.Groupes->Composition()->Liste.get());
  if (!fiche) {
    state.SkipWithError("not the subjects list");
    return;
  }
  const char* colonnes[] = {"ColMatiereLibelleMatiereGEP", "ColMatiereCodeMatiereGEP"};
  const int lignes = l.Lignes();
  // A subject selected, which each sort finds again.
  TXeSkinListe& liste = *fiche->ListeGEPMatiere;
  liste.ViderSelection();
  liste.SelectionnerLigne(lignes / 2);
  const auto selectionnee = [&] {
    return liste.NombreLignesSelectionnees() == 1
               ? WinAffMatiere::SourceMatieres().Numero(
                     static_cast<std::uint32_t>(liste.LigneSelectionnee(1)))
               : 0;
  };
  const std::uint32_t matiere = selectionnee();
  std::size_t i = 0;
  for (auto _ : state) {
    liste.SetColonneTri(1, colonnes[i % 2]);
    fiche->ListeGEPMatiereSurTrierColonnes();
    ++i;
    if (l.Lignes() != lignes) state.SkipWithError("the sort changed the rows");
    if (selectionnee() != matiere) state.SkipWithError("the subject selected was lost");
  }
  if (lignes <= 0 || matiere == 0) state.SkipWithError("the list shows no row");
  state.counters["lignes"] = lignes;
  l.Groupes->QuitterAffichage();
}
BENCHMARK(BM_MatieresGepRetrieesParColonneGep)->Unit(benchmark::kMillisecond);

}  // namespace
