// The blocks of the timetable pages of the generated lycée's classes: for
// each class and each day, its courses gathered and grouped, the lanes of
// each group's blocks given, the contents of each block built and its texts
// measured in its rectangle with the PDF printer's metrics, as the page
// does before writing them, shrinking the font until they fit (under 400 ms
// for the 90 classes, nothing drawn); a group of 20 overlapping courses laid
// out (under 1 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include <QString>

#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "print/EmploisDuTempsDeTest.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;

struct Lycee : banc::TEcoleGeneree {
  std::int32_t Places = 0;

  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages()}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    WinEffectif::CalculerEffectifs();
    Places = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour;
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The grid of a class page in the classes' print settings, on the PDF
// printer: the first class's frame laid out (on no sheet) gives every
// block's rectangle, the same for every class of the page's layout.
bool PreparerGrille(std::uint32_t Classe) {
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  WinPParm::InitialiserParametresImpression(false);
  WinPParm::ParametresImpressionEmploiDuTemps.ZoneUtile[2] = 0;
  U::TypeImpression = 0;
  U::GenreImprime = U::GenreClasse;
  WinPParm::GenreImpressionCourant = 2;
  if (!WinPrZem::ChargerParametres()) return false;
  U::PreparerCanevas();
  ZemPrinter().GetCanvas().Font.setFamily(QStringLiteral("Liberation Sans"));
  U::DebuterImpression();
  std::int32_t page = 0;
  tests::emplois::PageDeLAnnee(U::GenreClasse, Classe);
  U::EcrireEntetePage(page);
  return WinPrZem::DebuterEmploiDuTemps(0, 0);
}

// The current block's texts measured in its rectangle as the page measures
// them before writing: the font shrunk until they fit; the size kept.
std::int32_t MesurerBloc() {
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  if (!U::CoordonneesBloc(x1, x2, y1, y2) || Xi::NombreArticles(U::TableContenusBlocs) == 0)
    return 0;
  const std::int32_t depart = U::HauteurTexte;
  const std::int32_t marge = WinPrZem::MargeInterieure(x2 - x1, y2 - y1);
  bool tient = false;
  std::int32_t decalage = 0;
  for (;;) {
    bool reduire = false;
    U::DefinirHauteurPolice(U::HauteurTexte);
    U::MesurerTexteBloc(x1 + marge, x2 - marge, y1 + marge, y2 - marge, reduire, tient, decalage);
    if (!reduire || U::HauteurTexte <= U::HauteurTexteMin) break;
    U::HauteurTexte = U::HauteurSuivante(U::HauteurTexte, U::HauteurTexteMin, false);
  }
  const std::int32_t taille = U::HauteurTexte;
  U::HauteurTexte = depart;
  return taille;
}

// Every day of every class: courses, groups, lanes, contents and their
// texts measured.
void BM_BlocsDesClasses(benchmark::State& state) {
  Lycee& l = LeLycee();
  if (!PreparerGrille(l.Base.Classes.front())) {
    state.SkipWithError("the class page has no grid");
    return;
  }
  const std::int32_t premierJour = U::PremierJour, dernierJour = U::DernierJour,
                     premierePlace = U::PremierePlace, finPlaces = U::FinPlaces,
                     nombrePlaces = U::NombrePlaces;
  std::int64_t contenus = 0, mesures = 0;
  for (auto _ : state) {
    contenus = mesures = 0;
    for (std::uint32_t classe : l.Base.Classes) {
      tests::emplois::PageDeLAnnee(U::GenreClasse, classe);
      U::PremierJour = premierJour;
      U::DernierJour = dernierJour;
      U::PremierePlace = premierePlace;
      U::FinPlaces = finPlaces;
      U::NombrePlaces = nombrePlaces;
      for (std::int32_t jour = premierJour - 1; jour < dernierJour; ++jour) {
        if (!U::CollecterCoursDuJour(jour)) continue;
        for (std::uint32_t g = 1; g <= Xi::NombreArticles(U::TableGroupesCours); ++g) {
          Xi::AllerAuRang(U::TableGroupesCours, 0, g);
          U::CreerBlocsJour();
          U::ConstruireBlocsDuGroupe();
          for (std::uint32_t b = 1; b <= Xi::NombreArticles(U::TableBlocsJour); ++b) {
            Xi::AllerAuRang(U::TableBlocsJour, 1, b);
            U::CreerContenusBlocs();
            U::ConstruireContenuBloc(U::TableBlocsJour->Cours);
            U::GenreImprime = U::GenreClasse;
            U::RessourceImprimee = static_cast<std::int32_t>(classe);
            contenus += Xi::NombreArticles(U::TableContenusBlocs);
            if (MesurerBloc() > 0) ++mesures;
          }
        }
      }
    }
  }
  if (contenus == 0 || mesures == 0) state.SkipWithError("no block was built and measured");
  state.counters["classes"] = static_cast<double>(l.Base.Classes.size());
  state.counters["contenus"] = static_cast<double>(contenus);
  state.counters["blocs_mesures"] = static_cast<double>(mesures);
  state.counters["jours"] = dernierJour - premierJour + 1;
  U::LibererContenusBlocs();
  U::LibererBlocsJour();
  U::LibererGroupesCours();
  U::LibererCoursDuJour();
  U::LibererPeriodesImprimees();
  U::TerminerImpression(false, false);
  U::RessourceImprimee = 0;
  WinPParm::InitialiserParametresImpression(true);
}
BENCHMARK(BM_BlocsDesClasses)->Unit(benchmark::kMillisecond);

// Twenty courses from the day's first place, two to four places long:
// their lanes, widening and time marks.
void BM_GroupeDeVingtCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  U::PremierJour = 1;
  U::DernierJour = 7;
  U::PremierePlace = 0;
  U::FinPlaces = U::NombrePlaces = l.Places;
  std::uint32_t colonnes = 0;
  for (auto _ : state) {
    U::CreerBlocsJour();
    for (std::uint32_t i = 0; i < 20; ++i) {
      U::TBlocJour b{};
      b.Cours = i + 1;
      b.Debut = 0;
      b.Longueur = static_cast<std::int32_t>(2 + i % 3);
      b.Alternance = static_cast<std::uint8_t>(i % 3);
      b.Colonnes = 20;
      b.Colonne = i;
      b.Largeur = 1;
      *U::TableBlocsJour = b;
      Xi::Inserer(U::TableBlocsJour);
    }
    U::AttribuerColonnes();
    U::MarquerHoraires();
    Xi::AllerAuRang(U::TableBlocsJour, 1, 1);
    colonnes = U::TableBlocsJour->Colonnes;
  }
  if (colonnes != 20) state.SkipWithError("the twenty courses do not take twenty lanes");
  U::LibererBlocsJour();
}
BENCHMARK(BM_GroupeDeVingtCours)->Unit(benchmark::kMicrosecond);

}  // namespace
