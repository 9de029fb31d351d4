// The column-list prints on the generated lycée: the rows of the teachers'
// list, its 31 columns and the statistics read from the base's statistics
// (under 150 ms); the rows of the rooms' list, the groups followed by their
// rooms (under 20 ms); a page band's columns (under 1 ms); the teachers'
// list in landscape, every column printed, written to a PDF (under 2 s).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "bench/print/LyceeListes.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "tests/generateur/Generateur.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceProfesseurListe.h"
#include "print/lists/WinImpRessourceSalleListe.h"
#include "solver/base/StatistiquesDeLaBase.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/rooms/ListeModules.h"
#include "ui/resources/teachers/ListeModules.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace {

using namespace zem;
namespace LC = WinImpListeColonneImpression;
namespace RPL = WinImpRessourceProfesseurListe;
namespace RSL = WinImpRessourceSalleListe;
namespace AP = WinAffProfesseur;

struct Lycee {
  banc::TLyceeListes Ecole{Modules::Concatener({ModulesListes(), ModulesSalles(), ModulesProfesseurs()}),
                           Banc::Taille(generateur::Lycee(), generateur::College()), RPL::GroupeDonnees};

  Lycee() {
    // The statistics as the program reads them for the teachers' lists.
    AP::Services.Statistique = [](std::uint32_t professeur, int champ) -> std::int32_t {
      const TStatistiqueRessource* s = StatistiquesDeLaBase::Statistique(0, professeur);
      if (!s) return 0;
      if (champ == 6) return s->CoursIsoles;
      if (champ == 7) return s->DemiJourneesLibres;
      return champ >= 0 && champ < 6 ? s->Compteur(champ) : 0;
    };
    // The statistics counted once, as the teachers list has done before a
    // print: the prints read them from the store.
    RPL::TLignesImpProfesseur chauffe;
    RPL::ConstruireLignes(0, chauffe);
    // Every teacher column offered and printed, at its default width.
    for (const std::uint32_t n : LC::RecordsParRang(RPL::GroupeDonnees, RPL::GenreImpression))
      WinColon::Table()->Article(n)->Options |= LC::BitOffert | LC::BitImprime;
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

LC::TPage Paysage() {
  LC::TPage p;
  p.Largeur = 297, p.Longueur = 210;
  p.MargeGauche = p.MargeDroite = p.MargeHaut = p.MargeBas = 6.3;
  return p;
}

void BM_LignesListeProfesseurs(benchmark::State& state) {
  LeLycee();
  std::uint32_t n = 0;
  for (auto _ : state) {
    RPL::TLignesImpProfesseur lignes;
    n = RPL::ConstruireLignes(0, lignes);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  if (n == 0) state.SkipWithError("no teacher printed");
  state.counters["professeurs"] = n;
}
BENCHMARK(BM_LignesListeProfesseurs)->Unit(benchmark::kMillisecond);

void BM_LignesListeSalles(benchmark::State& state) {
  LeLycee();
  std::uint32_t n = 0;
  for (auto _ : state) {
    RSL::TLignesImpSalle lignes;
    n = RSL::ConstruireLignes(0, lignes);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  if (n == 0) state.SkipWithError("no room printed");
  state.counters["salles"] = n;
}
BENCHMARK(BM_LignesListeSalles)->Unit(benchmark::kMillisecond);

void BM_ColonnesBande(benchmark::State& state) {
  LeLycee();
  const LC::TPage page = Paysage();
  LC::CalculerLargeursImprimables(page, false);
  std::size_t n = 0;
  for (auto _ : state) {
    n = LC::ColonnesBande(RPL::GroupeDonnees, RPL::GenreImpression, page, false,
                          [](std::string_view nom) { return RPL::IndiceDessine(nom) != 0; })
            .size();
    benchmark::DoNotOptimize(n);
  }
  if (n == 0) state.SkipWithError("no column placed");
  state.counters["colonnes"] = static_cast<double>(n);
}
BENCHMARK(BM_ColonnesBande)->Unit(benchmark::kMicrosecond);

// The report of the print, its cells the rows' texts, written to a PDF.
void BM_ListeProfesseursEnPdf(benchmark::State& state) {
  LeLycee();
  banc::PagesEnPdf(state, "zem-liste-professeurs", [](const std::string& pdf) -> std::uint32_t {
    TQRVCLReport report;
    report.Portrait = false;
    report.MargeGauche = report.MargeDroite = report.MargeHaut = report.MargeBas = 6.3;
    report.CoeffHauteurLigne = 1.2;
    report.TitrePage = "Liste des professeurs";
    report.CalculerLignesParPage();
    auto lignes = std::make_shared<TImpressionLignes<RPL::TLigneImpProfesseur>>();
    RPL::ConstruireLignes(0, lignes->Lignes);
    report.OnLire = [lignes](TQRVCLReport&, std::uint32_t l) { lignes->Lire(static_cast<int>(l)); };
    const LC::TPage page = LC::PageDuReport(report);
    LC::CalculerLargeursImprimables(page, false);
    report.OnDefinirColonne = [lignes, page](TQRVCLReport& r, TQRVCLBande& bande) {
      bande.ViderColonnes();
      if (r.PageEnCreation == 0) return;
      for (const LC::TColonneBande& c :
           LC::ColonnesBande(RPL::GroupeDonnees, RPL::GenreImpression, page, false,
                             [](std::string_view nom) { return RPL::IndiceDessine(nom) != 0; }))
        bande.AjouterColonneMethode(
            0, 255, c.Largeur,
            [lignes](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rc,
                     std::intptr_t indice) {
              if (etat.EstLigneFixe || !lignes->Courante) return;
              b.DessinerCellule(rc, Qt::white, Qt::black, false, false,
                                Qt::AlignLeft | Qt::AlignVCenter,
                                lignes->Courante->Texte(static_cast<std::uint8_t>(indice)));
            },
            RPL::IndiceDessine(c.Nom));
    };
    return report.Preparer(lignes->Lignes.Nombre()) ? banc::Ecrire(report, pdf) : 0;
  }, "the list was not written");
}
BENCHMARK(BM_ListeProfesseursEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
