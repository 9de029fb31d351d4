// The frame of the list windows on the large lycée of the generator (2,500
// courses, 2,000 students): the keys of each course column computed and the
// courses' order rebuilt, the rows of the 100 courses a calculation moved
// brought up to date, every course's keys written by the sort, the keys of
// the 2,000 students, the column section of the settings file written and
// read, and a list's columns declared, restored and laid out.

#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>
#include <streambuf>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "bench/ui/BancListes.h"
#include "bench/ui/LyceeDesListes.h"
#include "framework/Modules.h"
#include "model/courses/WinCours.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/grids/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/TableTri.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/skin/XeSkinListe.h"

namespace {

using namespace zem;

bancs::TLyceeDesListes& LeLycee() { return bancs::LyceeDesListes(); }

// ---- Courses

// Every course's row built again with the keys of one column and the order
// rebuilt (the list sorted by another column).
void BM_ClesEtOrdreDesCoursParColonne(benchmark::State& state) {
  LeLycee();
  const auto colonne = static_cast<std::uint8_t>(state.range(0));
  TSourceCours source(colonne, 0);
  for (auto _ : state) {
    source.DefinirColonnes(colonne, 0);
    source.Actualiser();
    benchmark::DoNotOptimize(source.Ordre().data());
  }
  state.counters["cours"] = source.Nombre();
  state.SetLabel(WinColon::Catalogue(WinColon::TTypeListe::Cours)[colonne]);
}
BENCHMARK(BM_ClesEtOrdreDesCoursParColonne)->DenseRange(0, 25)->Unit(benchmark::kMillisecond);

// After a calculation that moved 100 courses: their rows alone.
void BM_CentCoursDeplaces(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  TSourceCours source(11, 1);
  source.Actualiser();
  std::vector<std::uint32_t> deplaces(l.Base.Cours.begin(), l.Base.Cours.begin() + 100);
  const std::uint64_t construites = source.LignesConstruites();
  std::int64_t tours = 0;
  for (auto _ : state) {
    // The calculation's writes (the places of 100 courses).
    state.PauseTiming();
    const std::uint64_t avant = NetBase::Modification(0);
    for (const std::uint32_t c : deplaces) {
      WinCours::Unite().AllerA(c);
      WinCours::Unite().Tampon()->NonUrgence += 1;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    source.Signaler(deplaces, avant, NetBase::Modification(0));
    state.ResumeTiming();
    source.Actualiser();
    ++tours;
  }
  state.counters["lignes/tour"] =
      tours ? static_cast<double>(source.LignesConstruites() - construites) /
                  static_cast<double>(tours)
            : 0.0;
}
BENCHMARK(BM_CentCoursDeplaces)->Unit(benchmark::kMillisecond);

// The sort as the course operations run it: every course's two keys
// computed and written into the courses.
void BM_TrierCoursDeuxColonnes(benchmark::State& state) {
  LeLycee();
  std::uint8_t premiere = 7;
  for (auto _ : state) {
    std::uint8_t afaire = 6;
    WinTri::TrierCours(afaire, premiere, 11, false, false, false);
    premiere = premiere == 7 ? 1 : 7;
  }
}
BENCHMARK(BM_TrierCoursDeuxColonnes)->Unit(benchmark::kMillisecond);

// ---- Students

void BM_ClesDesEleves(benchmark::State& state) {
  bancs::TLyceeDesListes& l = LeLycee();
  TLigneTri* table = nullptr;
  TableTri::CreerTableTri(table);
  for (const std::uint32_t e : l.Base.Eleves) {
    std::memset(table, 0, sizeof *table);
    table->Ressource = e;
    Xi::Inserer(table);
  }
  WinTri::TableTriEleves = table;
  std::uint8_t seconde = 3;
  for (auto _ : state) {
    std::uint8_t afaire = 6;
    WinTri::TrierEleves(afaire, 1, seconde);
    seconde = seconde == 3 ? 2 : 3;
  }
  state.counters["eleves"] = static_cast<double>(Xi::NombreArticles(table));
  WinTri::TableTriEleves = nullptr;
  TableTri::LibererTableTri(table);
}
BENCHMARK(BM_ClesDesEleves)->Unit(benchmark::kMillisecond);

// ---- The column section

// A stream into a buffer kept from one write to the next: the section's
// own work is measured, not the first touch of a new buffer's memory.
class TFluxReutilise : public std::streambuf {
 public:
  std::string Octets;
  void Vider() { Octets.clear(); }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) Octets.push_back(static_cast<char>(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* p, std::streamsize n) override {
    Octets.append(p, static_cast<std::size_t>(n));
    return n;
  }
};

void BM_SectionColonnesEcrite(benchmark::State& state) {
  LeLycee();
  TFluxReutilise tampon;
  std::ostream o(&tampon);
  for (auto _ : state) {
    tampon.Vider();
    WinColon::EcrireTableColonnes(&o);
  }
  state.counters["octets"] = static_cast<double>(tampon.Octets.size());
}
BENCHMARK(BM_SectionColonnesEcrite)->Unit(benchmark::kMillisecond);

void BM_SectionColonnesLue(benchmark::State& state) {
  LeLycee();
  std::ostringstream o;
  WinColon::EcrireTableColonnes(&o);
  const std::string section = std::move(o).str();
  for (auto _ : state) {
    std::istringstream i(section);
    if (!WinColon::LireTableColonnes(&i)) state.SkipWithError("the section was not read");
  }
  state.counters["colonnes"] = WinColon::Table()->Nombre();
}
BENCHMARK(BM_SectionColonnesLue)->Unit(benchmark::kMillisecond);

// ---- Subjects

// The subjects sorted by a criterion (1 colour ... 6 family) and their rows
// ordered again, as the subjects list shows them.
void BM_MatieresTrieesParCritere(benchmark::State& state) {
  LeLycee();
  const auto critere = static_cast<std::uint8_t>(state.range(0));
  WinAffMatiere::DefinirExtractionMatieres(0);
  const auto autre = static_cast<std::uint8_t>(critere % 6 + 1);
  for (auto _ : state) {
    // From the order of another criterion, so that every value changes.
    state.PauseTiming();
    WinTri::Etat().Reglages.Matieres[0] = autre;
    WinTri::DemanderTriMatieres(0, false, false);
    WinAffMatiere::ActualiserSourceMatieres();
    state.ResumeTiming();
    WinTri::Etat().Reglages.Matieres[0] = critere;
    WinTri::DemanderTriMatieres(0, false, false);
    WinAffMatiere::ActualiserSourceMatieres();
    benchmark::DoNotOptimize(WinAffMatiere::SourceMatieres().Ordre().data());
  }
  state.counters["matieres"] = WinAffMatiere::SourceMatieres().Nombre();
  WinTri::Etat().Reglages.Matieres[0] = 3;
}
BENCHMARK(BM_MatieresTrieesParCritere)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// A subject made from the creation row, with its rule with itself for the
// school and every class, then deleted (outside the measure).
void BM_MatiereCreeAvecSesRegles(benchmark::State& state) {
  LeLycee();
  std::uint32_t n = 0;
  for (auto _ : state) {
    std::string code = std::to_string(n++ % 100000);
    code.insert(code.begin(), 'B');
    WinAffMatiere::CommencerCreationMatiere("Banc " + code);
    if (!WinAffMatiere::TerminerCreationMatiere(code)) state.SkipWithError("not created");
    state.PauseTiming();
    WinMatiere::SupprimerMatiereCourante(false);
    state.ResumeTiming();
  }
  state.counters["classes"] = static_cast<double>(WinClasse::NombreDeClasses());
}
BENCHMARK(BM_MatiereCreeAvecSesRegles)->Unit(benchmark::kMillisecond);

// ---- A list's columns

class TListeProfesseurs : public TCustomFicheListe {
 public:
  TListeProfesseurs() {
    liste_ = new TXeSkinListe(this);
    resize(1200, 600);
  }
  TXeSkinListe* RecupereListe() override { return liste_; }
  void DefinirColonnes() override {
    liste_->SupprimerColonnes();
    for (const char* nom : WinColon::Catalogue(WinColon::TTypeListe::Professeurs).subspan(1))
      liste_->AjouterColonne(nom, 50, nullptr, nullptr, nullptr, nullptr, "");
    BrancherListe(*liste_, WinColon::GenreProfesseurs);
    RestaurerColonnesDuGenre(*liste_, WinColon::GenreProfesseurs, "ColProfBidon", "ColProfNom");
  }
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override {
    AppliquerTaillesColonnes(*liste_, WinColon::GenreProfesseurs, nullptr, taille, rect);
  }

 private:
  TXeSkinListe* liste_;
};

void BM_ColonnesDUneListe(benchmark::State& state) {
  LeLycee();
  TListeProfesseurs fenetre;
  TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(1200, 700);
  for (auto _ : state) {
    fenetre.DefinirColonnes();
    TRectAffichage rect{0, 0, 1200, 700};
    fenetre.Redimensionner(taille, rect);
    benchmark::DoNotOptimize(rect);
  }
  state.counters["colonnes"] = fenetre.RecupereListe()->NombreColonnes();
}
BENCHMARK(BM_ColonnesDUneListe)->Unit(benchmark::kMillisecond);

}  // namespace
