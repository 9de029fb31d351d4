// The seed corpus of the fuzz targets (tests/fuzz/corpus/<target>): the
// smallest files that showed the faults of each reader, and a sound file of
// each kind, made by the builders of the tests. Not run with the others:
// run it when a layout changes, into the corpus folder named by ZEM_CORPUS
// (tests/fuzz/corpus), with --gtest_also_run_disabled_tests
// --gtest_filter='CorpusDesCibles.*'.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "FichiersMinimaux.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "support/Octets.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

class CorpusDesCibles : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dossier = std::getenv("ZEM_CORPUS");
    if (!dossier) GTEST_SKIP() << "ZEM_CORPUS names the corpus folder";
    dossier_ = dossier;
    reponses_.ReponseParDefaut(mrOk);
  }
  void Ecrire(const std::string& cible, const std::string& nom,
              const std::vector<std::uint8_t>& octets) {
    ASSERT_FALSE(octets.empty()) << nom;
    std::filesystem::create_directories(dossier_ / cible);
    EcrireOctets((dossier_ / cible / nom).string(), octets);
  }

  std::filesystem::path dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(CorpusDesCibles, DISABLED_LesGrainesDesTroisCibles) {
  const TypeVersion v = Version::Creer("ZEM", 12, 0, 9, 2);
  bases_.Nouvelle();
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const TDateTime premier = p.DateDebutAnnee;

  // ---- Bases of the current format: a sound one (its parameters alone),
  // public holidays whose dates are no dates, public holidays over
  // thousands of years; then a base of 8 hours a day followed by an old one
  // of 10 (the runner opens them in the order of their names).
  const auto feries = [&](std::initializer_list<std::pair<double, double>> plages) {
    TTableDeFichier t;
    std::uint32_t ident = 0;
    for (const auto& [debut, fin] : plages)
      t.Articles.push_back(OctetsArticle(WinJourFerie::TailleFichier)
                               .Entier(0, ++ident)
                               .Reel(8, debut)
                               .Reel(16, fin)
                               .Octets());
    return FichierFaitMain(v, BlocDeParametres(p, v), {{WinJourFerie::NomTable, t}}, true);
  };
  Ecrire("base", "saine.zem", FichierFaitMain(v, BlocDeParametres(p, v), {}, true));
  Ecrire("base", "jours-feries-sans-date.zem",
         feries({{std::numeric_limits<double>::quiet_NaN(), premier + 20},
                 {premier + 14, premier + 18}}));
  Ecrire("base", "jours-feries-millenaires.zem",
         feries({{EncodeDate(1, 1, 1), premier + 16},
                 {premier + 17, EncodeDate(9999, 12, 31)},
                 {EncodeDate(2, 1, 1), EncodeDate(9999, 12, 30)}}));
  TypeInfosBase huit = p;
  huit.HeuresParJour = 8;
  huit.PlacesParJour = 16;
  Ecrire("base", "suite-1-courante-de-8-heures.zem",
         FichierFaitMain(v, BlocDeParametres(huit, v), {}, true));
  Ecrire("base", "suite-2-ancienne-de-10-heures.zem",
         BaseAncienneAvec(Version::Creer("ZEM", 10, 0, 0, 0)));

  // ---- Old-format bases: the oldest layouts read (8.5, empty); version 9
  // with a teacher's durations and subjects naming their disciplines by
  // place; version 12 with an establishment kind that is not a default one,
  // with a council president of a civility the file does not hold, with a
  // record of the greatest Ident whose bytes all are 0xFF, with a family of
  // students read before them. Then the files made of those of version 9
  // and 12 that showed faults of the conversion (FichiersMinimaux.h): a GEP
  // subject the file lacks, two subjects of the same key (refused: the next
  // file read takes nothing of it), a class without principal teacher,
  // services of a parent the file lacks, links without alternation, links
  // of the fortnight alternations naming the default records.
  Ecrire("ancienne", "v8-5-vide.zem", BaseAncienneAvec(Version::Creer("ZEM", 8, 5, 0, 0)));
  const std::vector<std::uint8_t> v9 = BaseAncienneDeVersion9();
  Ecrire("ancienne", "v9-ressources-matieres.zem", v9);
  Ecrire("ancienne", "v9-lien-gep-absent.zem", AvecLienGEPAbsent(v9));
  Ecrire("ancienne", "v9-matieres-en-double.zem", AvecMatieresEnDouble(v9));
  Ecrire("ancienne", "v9-classe-sans-professeur-principal.zem", AvecClasse(v9, 0));
  Ecrire("ancienne", "v9-services-sans-parent.zem", AvecServicesSansParent(v9));
  Ecrire("ancienne", "v9-liens-sans-alternance.zem", AvecLiensSansAlternance(v9, false));
  Ecrire("ancienne", "v9-liens-sans-alternance-en-double.zem", AvecLiensSansAlternance(v9, true));
  OctetsArticle genre(32);
  genre.Entier(0, 7).Texte(4, "Agricole");
  const std::vector<std::uint8_t> v12 = BaseAncienneAvec(
      Version::Creer("ZEM", 12, 0, 9, 1), {{"GENREETABLISSEMENT", genre.Octets(), 1}});
  Ecrire("ancienne", "v12-genre-etablissement.zem", v12);
  Ecrire("ancienne", "v12-liens-des-quinzaines.zem", AvecLiensDesQuinzaines(v12));
  EcritureOctets president;
  president.u8(0).zeros(3).u32(9).texte("Martin", 16).texte("Principal", 16).zeros(2).u32(0).u32(0);
  Ecrire(
      "ancienne", "v12-president-de-conseil.zem",
      BaseAncienneAvec(Version::Creer("ZEM", 12, 0, 9, 1), {{"PRESIDENTCONSEIL", president.o, 1}}));
  Ecrire("ancienne", "v12-alignement-octets-ff.zem",
         BaseAncienneAvec(Version::Creer("ZEM", 12, 0, 9, 1),
                          {{"ALIGNEMENTPREVISIONNEL", std::vector<std::uint8_t>(12, 0xFF), 1}}));
  ASSERT_TRUE(FamilleDeDeuxEleves());
  std::vector<SectionDonnee> familles;
  for (const char* table : {"FAMILLE", "SOUSFAMILLE", "RELATIONFAMILLE", "ELEVE"}) {
    std::uint32_t n = 0;
    std::vector<std::uint8_t> octets = Enregistrements(table, n);
    familles.push_back({table, std::move(octets), n});
  }
  Ecrire("ancienne", "v12-famille-d-eleves.zem",
         BaseAncienneAvec(Version::Creer("ZEM", 12, 0, 9, 1), familles));

  // ---- Settings files: every field given a value other than its default;
  // a checker window of negative width in a file that ends within its row;
  // flags and choices no writer writes.
  namespace W = WinParametreUtilisateur;
  TParametresUtilisateur u;
  u.EtatPoseManuelle = 1;
  u.Confirmer = false;
  u.NommagePartie = 1;
  u.HauteurCoherence = 600;
  u.LargeurCoherence = 800;
  u.EtapesCoherence = 15;
  u.OptionsCalcul = {2, 0, 0, 0};
  u.PeriodesStatistiquesAbsences = {46000.0, 46100.0, 46200.5, 46300.0};
  const auto ecrire = [](const TParametresUtilisateur& reglages) {
    W::Parametres() = reglages;
    std::ostringstream s;
    EXPECT_TRUE(W::EcrireParametresUtilisateur(s));
    const std::string t = std::move(s).str();
    return std::vector<std::uint8_t>(t.begin(), t.end());
  };
  const std::vector<std::uint8_t> sain = ecrire(u);
  Ecrire("cfg", "sain.cfg", sain);
  TParametresUtilisateur negatif = u;
  negatif.LargeurCoherence = -5;
  std::vector<std::uint8_t> coupe = ecrire(negatif);
  coupe.resize(coupe.size() - 18);
  Ecrire("cfg", "fenetre-negative-coupee.cfg", coupe);
  // The four course options (rows 4 to 7) after the signature, the version
  // and the grid: a flag of 2, a state of 7.
  std::vector<std::uint8_t> hors = sain;
  const std::size_t options = 2 + (4 + 272) + (4 + 64);
  hors[options + 4] = 2;
  hors[options + 5 + 4] = 7;
  Ecrire("cfg", "valeurs-hors-regles.cfg", hors);
}

}  // namespace
}  // namespace zem::tests
