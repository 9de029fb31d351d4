// Cost of the print of the SMS sent on the generator's collège: 5,000
// messages of a month shown in the flat list (500 in the build for the
// counts), their lines built and written to a PDF (goal: under 10 s).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/noyau/WinApplicationZem.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "framework/Format.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "print/framework/ListeModules.h"
#include "print/framework/VclQrReport.h"
#include "publish/letters/ListeModules.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "publish/sms/ecrans/FicImpSMSEnvoyes.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

const int NombreSMS = Banc::Taille(5'000, 500);

// Members are initialised in declaration order, so Application comes first: its comma expression
// runs Demarrer and then yields 0, which puts the QApplication in place before Programme and the
// constructor body run.
struct CollegeAvecSMS {
  int Application = (Demarrer(), 0);
  generateur::TProgrammeDeBase Programme{Modules::Concatener(
      {ModulesImpression(), ModulesLettres(), ModulesSMS(),
       {{"FicImpSMSEnvoyes", &FicImpSMSEnvoyes::Initialiser, nullptr}}})};
  generateur::TBaseGeneree Base;
  TDateTime Debut = 0;

  // A widgets application and the program's application object, whose
  // colours the print takes.
  static void Demarrer() {
    // A QApplication that already exists is kept, and everything below is then skipped, since Qt
    // allows one per process.
    if (QApplication::instance()) return;
    TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
    TApplicationCorvane::Instance();
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that; a value already in the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they are static to outlive this function.
    static int argc = 1;
    static char nom[] = "sms_imprimes_bench";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }

  CollegeAvecSMS() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::College(), Base, &erreur))
      throw std::runtime_error("the collège was not generated: " + erreur);
    // The loop below takes an index modulo this size, so it must not be zero.
    if (Base.Eleves.empty()) throw std::runtime_error("the collège has no student");
    // A month of the year: its first 28 days.
    Debut = WinPreference::InfosBaseCourante().DateDebutAnnee + 35;
    // The factor 28.0 keeps the division in floating point. With 5,000 messages, i = 2500 falls at
    // Debut + 14 and the last, i = 4999, at about Debut + 27.99, so none reaches Debut + 28.
    for (int i = 0; i < NombreSMS; ++i) {
      const std::uint32_t e = Base.Eleves[static_cast<std::size_t>(i) % Base.Eleves.size()];
      // The status change has no identifier and applies to the current SMS, so it must directly
      // follow the creation; || skips it when the creation fails.
      if (!WinSMS::CreerSMS(Format("P%09d", i), WinSMS::GenreEleve, e, Debut + 28.0 * i / NombreSMS,
                            0, "0612345678", "Votre enfant était absent ce matin.") ||
          !WinSMS::ModifierStatutSMSCourant(0, "", 0.07))
        throw std::runtime_error("an SMS was not created");
    }
  }
};

CollegeAvecSMS& LeCollege() {
  static CollegeAvecSMS c;
  return c;
}

void BM_SMSEnvoyesEnPdf(benchmark::State& state) {
  CollegeAvecSMS& c = LeCollege();
  TInfosAffichageSMSEnvoyes infos;
  // The last message falls during day Debut + 27, so that day closes the period.
  infos.Remplir(c.Debut, c.Debut + 27);
  infos.SetNiveau(0);
  // At level 0 the list must show one line per message, otherwise the cost would be measured on a
  // smaller print.
  if (infos.NombreLignesVisibles() != NombreSMS) state.SkipWithError("messages missing from the list");
  banc::PagesEnPdf(
      state, "zem-sms-envoyes",
      [&infos](const std::string& pdf) {
        // A new report for each call keeps the lines of one print out of the next, while the list
        // filled above is reused.
        TQRVCLReport report;
        return banc::EcrireLignes(report, pdf, [&infos](TQRVCLReport& r) {
          return FicImpSMSEnvoyes::PreparerLignes(r, infos, "Période : un mois");
        });
      },
      "the sent SMS print was not written");
  state.counters["lignes"] = infos.NombreLignesVisibles();
}
BENCHMARK(BM_SMSEnvoyesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
