// The prints of the absences work group on the generated lycée (160
// teachers, 2,500 courses, a year of absences, a third of them decided,
// replacements made): the absence list of every teacher with its dated
// sub-rows, built (under 300 ms) and to PDF (under 10 s); the courses not
// held of every class in detail, built (under 300 ms) and to PDF (under
// 15 s); the replacement summary one teacher a page for the 160 teachers,
// built (under 500 ms); the statistics print, built and to PDF (under
// 100 ms). Each row store's size is counted ("octets", under 64 MB).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/noyau/WinApplicationZem.h"
#include "bench/print/EcoleGeneree.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "features/absences/ListeModules.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAssure.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinStatAbsences.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ListeModules.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpAbsenceStatistique.h"
#include "print/meetings-absences/FicImpAbsencesClassesCoursNonAssures.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursListe.h"
#include "print/meetings-absences/WinImpAbsenceStatistique.h"
#include "print/meetings-absences/WinImpAbsencesClassesCoursNonAssures.h"
#include "print/meetings-absences/WinImpAbsencesProfesseursListe.h"
#include "print/meetings-absences/WinImpRecapitulatifRemplacement.h"
#include "tests/generateur/Generateur.h"
#include "ui/lists/ListeModules.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"
#include "ui/resources/teachers/ListeModules.h"

namespace {

using namespace zem;
namespace L = WinListeAbsences;
namespace X = WinAssure;
namespace IL = WinImpAbsencesProfesseursListe;
namespace IC = WinImpAbsencesClassesCoursNonAssures;
namespace IR = WinImpRecapitulatifRemplacement;
namespace IS = WinImpAbsenceStatistique;
namespace R = WinAffRecapitulatifRemplacement;

// A widgets application (the print forms' panel), the program's application
// object made first: its end steps must outlive the lycée.
void Demarrer() {
  if (QApplication::instance()) return;
  TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
  TApplicationCorvane::Instance();
  banc::DemarrerApplication<QApplication>();
}

struct Lycee : banc::TEcoleGeneree {
  Lycee()
      : banc::TEcoleGeneree(
            Modules::Concatener({ModulesImpression(), ModulesListes(), ModulesProfesseurs(), ModulesAbsences(),
                                 {{"WinAffRecapitulatifRemplacement", &R::Initialiser, &R::Finaliser},
                                  {"WinImpAbsencesProfesseursListe", &IL::Initialiser, nullptr},
                                  {"WinImpAbsencesClassesCoursNonAssures", &IC::Initialiser, nullptr},
                                  {"WinImpRecapitulatifRemplacement", &IR::Initialiser, nullptr},
                                  {"WinImpAbsenceStatistique", &IS::Initialiser, nullptr}}}),
            Banc::Taille(generateur::Lycee(), generateur::College()), &Demarrer) {
    if (!generateur::RemplacementsEtJourFerie(Base, 40)) throw std::runtime_error("the replacements were refused");
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WinAbsen::DateDebutAbsences = WinAbsen::DateDebutStatistiques = infos.DateDebutAnnee;
    WinAbsen::DateFinAbsences = WinAbsen::DateFinStatistiques = infos.DateFinAnnee;
    Professeurs = X::TousLesProfesseurs();
  }
  std::vector<std::uint32_t> Professeurs;
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The bytes a row store holds: its rows and the texts that left them.
template <class TLigne>
double Octets(const TLignesImpression<TLigne>& lignes, std::size_t (*textes)(const TLigne&)) {
  std::size_t n = lignes.Lignes().capacity() * sizeof(TLigne);
  for (const TLigne& l : lignes.Lignes()) n += textes(l);
  return static_cast<double>(n);
}

template <class TChaines>
std::size_t Tas(const TChaines& chaines) {
  std::size_t n = 0;
  for (const std::string& s : chaines)
    if (s.capacity() > 15) n += s.capacity() + 1;
  return n;
}

void Compter(benchmark::State& state, std::uint32_t lignes, double octets) {
  state.counters["lignes"] = lignes;
  state.counters["octets"] = octets;
  if (lignes == 0) state.SkipWithError("no row");
  if (octets > 64.0 * 1024 * 1024) state.SkipWithError("the row store passes 64 MB");
}

// Every teacher's absences, with their dated sub-rows.
void BM_AbsencesDeChaqueProfesseurLignes(benchmark::State& state) {
  Lycee& l = LeLycee();
  IL::TOptions options;
  options.AvecDetailDates = true;
  options.IdentiqueAffichage = false;
  TLignesImpAbsencesProfesseurs lignes(60);
  for (auto _ : state) {
    lignes = TLignesImpAbsencesProfesseurs(60);
    L::CalculerAbsencesProfesseurs(l.Professeurs);
    IL::RemplirDepuisListe(lignes, options);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  Compter(state, lignes.Nombre(), Octets<TLigneImpAbsencesProfesseurs>(lignes, [](const TLigneImpAbsencesProfesseurs& r) {
            return Tas(std::initializer_list<std::string>{r.Professeur, r.Remplacement, r.Periode, r.Motif, r.Matiere,
                                                          r.Statut, r.HeuresAbsence, r.HeuresStatut1,
                                                          r.HeuresRemplacees});
          }));
}
BENCHMARK(BM_AbsencesDeChaqueProfesseurLignes)->Unit(benchmark::kMillisecond);

void BM_AbsencesDeChaqueProfesseurEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  banc::PagesEnPdf(
      state, "zem-absences-professeurs",
      [&l](const std::string& pdf) -> std::uint32_t {
        L::CalculerAbsencesProfesseurs(l.Professeurs);
        TFicheImpAbsencesProfesseursListe f;
        if (!f.AvecDetailDates()) f.CheckBoxAvecDetailDates->click();
        f.Imprimante->CocherTout(true);
        TQRVCLReport report;
        return f.PreparerReport(report) ? banc::Ecrire(report, pdf) : 0;
      },
      "the absences were not written");
}
BENCHMARK(BM_AbsencesDeChaqueProfesseurEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The courses not held of every class, course by course.
void BM_CoursNonAssuresDeChaqueClasseLignes(benchmark::State& state) {
  LeLycee();
  IC::TOptions options;
  options.Niveau = 2;
  TLignesImpCoursNonAssuresClasses lignes(60);
  for (auto _ : state) {
    lignes = TLignesImpCoursNonAssuresClasses(60);
    X::CalculerServicesAbsentsClasses(X::ToutesLesClasses());
    IC::Remplir(lignes, options);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  Compter(state, lignes.Nombre(),
          Octets<TLigneImpCoursNonAssuresClasse>(lignes, [](const TLigneImpCoursNonAssuresClasse& r) {
            return Tas(std::initializer_list<std::string>{r.Classe, r.Matiere, r.Professeur, r.Remplacement, r.Salle,
                                                          r.Duree, r.Date, r.Motif, r.Statut});
          }));
}
BENCHMARK(BM_CoursNonAssuresDeChaqueClasseLignes)->Unit(benchmark::kMillisecond);

void BM_CoursNonAssuresDeChaqueClasseEnPdf(benchmark::State& state) {
  LeLycee();
  X::FixerNiveauClasses(2);
  banc::PagesEnPdf(
      state, "zem-cours-non-assures",
      [](const std::string& pdf) -> std::uint32_t {
        TFicheImpAbsencesClassesCoursNonAssures f;
        f.Imprimante->CocherTout(true);
        TQRVCLReport report;
        return f.PreparerReport(report) ? banc::Ecrire(report, pdf) : 0;
      },
      "the courses not held were not written");
}
BENCHMARK(BM_CoursNonAssuresDeChaqueClasseEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// One teacher a page with the signatures, the kinds and the room.
void BM_RecapitulatifParProfesseurLignes(benchmark::State& state) {
  Lycee& l = LeLycee();
  IR::TOptions options;
  options.UnProfesseurParPage = options.AvecSignature = options.AvecTypeRemplacement = options.AvecSalle = true;
  TLignesImpRecapitulatifRemplacement lignes(40);
  for (auto _ : state) {
    lignes = TLignesImpRecapitulatifRemplacement(40);
    IR::Remplir(lignes, l.Professeurs, options, 2, false);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  state.counters["professeurs"] = static_cast<double>(l.Professeurs.size());
  Compter(state, lignes.Nombre(),
          Octets<TLigneImpRecapitulatifRemplacement>(
              lignes, [](const TLigneImpRecapitulatifRemplacement& r) { return Tas(r.Textes); }));
}
BENCHMARK(BM_RecapitulatifParProfesseurLignes)->Unit(benchmark::kMillisecond);

// The statistics of the year, computed once as the display does; the print
// only reads them.
void BM_StatistiquesEnPdf(benchmark::State& state) {
  LeLycee();
  WinStatAbsences::CalculerStatistiques();
  std::uint32_t lignes = 0;
  banc::PagesEnPdf(
      state, "zem-statistiques-absences",
      [&lignes](const std::string& pdf) -> std::uint32_t {
        TFicheImpAbsenceStatistique f;
        TQRVCLReport report;
        if (!f.PreparerReport(report)) return 0;
        lignes = report.NombreLignes;
        return banc::Ecrire(report, pdf);
      },
      "the statistics were not written");
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_StatistiquesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
