// The multi-calculation: its criteria and count of runs, the results file
// read back whatever its state (damaged files give a message), and series
// run on a generated school: every run recorded with its values, the base
// after the series byte for byte the base before it, also when a run is
// stopped or the results file cannot be written.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/WinBoucl.h"
#include "solver/base/WinResul.h"
#include "solver/placement/WinCalcu.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem {
namespace {

using namespace tests;
using Octets = std::vector<std::uint8_t>;

// A file that is absent or can't be opened reads as an empty vector, not as an error, so
// comparisons against it fail on content alone.
Octets LireOctets(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Truncation matters because tests write shorter contents over longer ones under one name; the
// stream closes on return, so the bytes can be read back at once.
void EcrireOctets(const std::string& nom, const Octets& o) {
  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

// The limits differ from one criterion to the next (index 2 gets 20, 200, 5), so a header that
// mixes up criteria or fields can't compare equal. The accented path also makes non-ASCII text go
// through the coding.
TEnteteResultats EnteteExemple() {
  TEnteteResultats e;
  e.PlacesParJour = 18;
  e.JoursParSemaine = 5;
  e.HeuresParJour = 9;
  e.CheminBase = "/écoles/Lycée Test.ZEM";
  for (std::size_t c = 0; c < e.Bornes.size(); ++c)
    e.Bornes[c] = {static_cast<std::int32_t>(10 * c), static_cast<std::int32_t>(100 * c), 5};
  return e;
}

// Each value tells its record and its index: record 2 holds 2004 at index 4 and -2003 at index 3.
// A shifted field, a swapped record or a lost sign therefore shows up.
std::vector<TResultatCalcul> ResultatsExemple(int n) {
  std::vector<TResultatCalcul> r(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    for (int v = 0; v < NombreValeursResultat; ++v)
      r[static_cast<std::size_t>(i)].Valeurs[static_cast<std::size_t>(v)] =
          (v % 3 == 0 ? -1 : 1) * (1000 * i + v);
  return r;
}

// The bytes of a whole file: its header then its records.
Octets FichierExemple(const TEnteteResultats& e, const std::vector<TResultatCalcul>& r,
                      std::uint32_t nombre) {
  // The count is written as the caller gives it, not taken from the size of r.
  const auto entete = WinResul::CoderEntete(e, nombre, true);
  Octets o(entete.begin(), entete.end());
  for (const TResultatCalcul& x : r) {
    const auto b = WinResul::CoderResultat(x);
    o.insert(o.end(), b.begin(), b.end());
  }
  return o;
}

TEST(CriteresMultiCalcul, TheStandardCriteriaMakeSeventyTwoRunsAndGiveTheirWeightsTheirSigns) {
  const auto k = WinBoucl::CriteresInitiaux(WinBoucl::PoidsStandard);
  EXPECT_TRUE(WinBoucl::CriteresStandard(k));
  EXPECT_EQ(WinBoucl::NombreCalculs(k), 72);
  EXPECT_EQ(k[0].Debut, 30);
  // Poids turns a magnitude into the signed weight of its criterion: the first keeps 80 as it is,
  // the second makes 560 into -560.
  EXPECT_EQ(k[0].Poids(80), 80);
  EXPECT_EQ(k[1].Debut, 10);
  EXPECT_EQ(k[1].Poids(560), -560);
  EXPECT_EQ(k[3].Debut, 200);  // the base's own setting of half-hour gaps
  // A copy, so the shared standard weights stay as they are. Weight index 4 feeds the start of the
  // criterion at index 3, and changing it still leaves the criteria standard.
  std::array<std::int32_t, 11> permis = WinBoucl::PoidsStandard;
  permis[4] = 0;
  EXPECT_EQ(WinBoucl::CriteresInitiaux(permis)[3].Debut, 0);
  EXPECT_TRUE(WinBoucl::CriteresStandard(WinBoucl::CriteresInitiaux(permis)));

  struct Cas {
    const char* nom;
    int critere;
    std::int32_t debut, fin, pas;
    std::int64_t calculs;
    bool standard;
  };
  // The count is the product of the values each criterion takes. Criterion 4 over 0, 200, 400
  // triples 72 into 216; criterion 1 over 30, 80, 130 takes three values where the standard has
  // six, hence 36. A start past its end gives 0, a step that isn't positive gives -1. In the last
  // case the values are 2147483600 and 2147483640: one more step would overflow 32 bits, so
  // counting by stepping an int32 past the end would go wrong.
  const Cas cas[] = {
      {"an unchanged criterion 4", 4, 0, 400, 200, 216, true},
      {"criterion 1 narrowed", 1, 30, 130, 50, 36, false},
      {"a range of no value", 5, 60, 50, 1, 0, false},
      {"a step of zero", 2, 10, 600, 0, -1, false},
      {"a negative step", 3, 10, 20, -1, -1, false},
      {"a range ending at the largest value", 6, 2147483600, 2147483647, 40, 144, false},
  };
  for (const Cas& c : cas) {
    // Every case starts again from the standard criteria, so only the one criterion named differs.
    auto criteres = k;
    auto& x = criteres[static_cast<std::size_t>(c.critere - 1)];
    x.Debut = c.debut;
    x.Fin = c.fin;
    x.Pas = c.pas;
    EXPECT_EQ(WinBoucl::NombreCalculs(criteres), c.calculs) << c.nom;
    EXPECT_EQ(WinBoucl::CriteresStandard(criteres), c.standard) << c.nom;
  }
}

TEST(CriteresMultiCalcul, TheTimeLeftIsHoursAndTwoDigitMinutes) {
  struct Cas {
    std::int64_t ecoule;
    std::int32_t prevu, calcules;
    const char* texte;
  };
  // Elapsed time counts 360000 to the hour and 6000 to the minute. The estimate is the mean time
  // per finished run times the runs left: three hours for 3 runs of 5 leave 2 runs of one hour,
  // "2h00mn". Hours are dropped when zero. No run left, or none finished to take a mean from,
  // gives an empty text.
  const Cas cas[] = {
      {360000 + 25 * 6000, 2, 1, "1h25mn"},
      {6000 * 5, 2, 1, "05mn"},
      {3 * 360000, 5, 3, "2h00mn"},
      {100, 2, 1, ""},  // under a minute: the text is kept
      {360000, 4, 4, ""},
      {360000, 4, 0, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinBoucl::TexteTempsRestant(c.ecoule, c.prevu, c.calcules), c.texte)
        << c.ecoule << " " << c.prevu << " " << c.calcules;
}

// GoogleTest builds a new fixture for each test, so each one works in its own temporary folder
// object.
class FichierResultats : public ::testing::Test {
 protected:
  std::string Nom(const char* n) { return dossier_.fichier(n); }
  DossierTemporaire dossier_;
};

TEST_F(FichierResultats, AWrittenFileReadsBackWithEveryValueAndKeepsThePreviousOne) {
  const std::string nom = Nom("essai.RES");
  const TEnteteResultats e = EnteteExemple();
  const auto r = ResultatsExemple(4);
  ASSERT_EQ(WinResul::EcrireFichierResultats(nom, e, r), "");
  const Octets premier = LireOctets(nom);
  // The exact size shows that nothing but the header and the four records is written.
  ASSERT_EQ(premier.size(), WinResul::TailleEntete + 4 * WinResul::TailleResultat);
  WinResul::TLecture lu = WinResul::LireFichierResultats(nom);
  ASSERT_TRUE(lu.Lu) << lu.Message;
  EXPECT_EQ(lu.Entete, e);
  EXPECT_EQ(lu.Resultats, r);

  // The second write has fewer records than the first, so reading back one record also shows that
  // nothing of the longer file remains under this name.
  ASSERT_EQ(WinResul::EcrireFichierResultats(
                nom, e, std::vector<TResultatCalcul>(r.begin(), r.begin() + 1)),
            "");
  EXPECT_EQ(LireOctets(Nom("essai.OLD")), premier);
  EXPECT_EQ(WinResul::LireFichierResultats(nom).Resultats.size(), 1u);
}

TEST_F(FichierResultats, AWriteRefusedSaysSoAndLeavesThePreviousFileWhole) {
  ReponsesScriptees reponses;
  const std::string nom = Nom("essai.RES");
  const TEnteteResultats e = EnteteExemple();
  ASSERT_EQ(WinResul::EcrireFichierResultats(nom, e, ResultatsExemple(2)), "");
  const Octets avant = LireOctets(nom);
  // The injector is asked about each file operation and returns an errno value to make it fail, or
  // 0 to let it go on. Only writes fail here, so the renaming that puts the previous file aside
  // still succeeds.
  FluxFichier::DefinirInjecteur([](FluxFichier::TOperation op, const std::string&) {
    return op == FluxFichier::TOperation::Ecriture ? ENOSPC : 0;
  });
  const std::string message = WinResul::EcrireFichierResultats(nom, e, ResultatsExemple(3));
  // The injector is shared by all of FluxFichier, not tied to one stream: left in place, it would
  // also refuse the writes of whatever runs next.
  FluxFichier::DefinirInjecteur(nullptr);
  EXPECT_EQ(message, "Écriture du fichier de résultats impossible.");
  // After a refused write the previous contents are found under the .OLD name, since the file was
  // set aside before the new one was written.
  EXPECT_EQ(LireOctets(Nom("essai.OLD")), avant);
}

TEST_F(FichierResultats, ADamagedFileGivesAMessageNeverACrash) {
  const TEnteteResultats e = EnteteExemple();
  const auto r = ResultatsExemple(3);
  const Octets bon = FichierExemple(e, r, 3);
  // Returns an altered copy, so each damage is applied alone to the whole file.
  auto avec = [&](std::function<void(Octets&)> f) {
    Octets o = bon;
    f(o);
    return o;
  };
  // The fixed seed gives the same bytes on every run, so a failure can be reproduced.
  std::mt19937 alea(70);
  Octets hasard(5000);
  for (auto& b : hasard) b = static_cast<std::uint8_t>(alea());
  Octets hasardMagique = hasard;
  // With the magic and version in place, these bytes get past the first checks and the refusal has
  // to come from what follows them.
  OctetsFichier::Ecrire32(hasardMagique.data(), 0xFFFD);
  OctetsFichier::Ecrire16(hasardMagique.data() + 4, 12);

  struct Cas {
    const char* nom;
    Octets octets;
    bool lu;
    std::size_t resultats;
  };
  // The 32-bit count at offset 16 decides how many records are read. Over three records, a count
  // of 4 refuses the whole file, while 2 reads two and ignores the third; trailing bytes are
  // ignored likewise. For the largest count, a size computed in 32 bits would wrap round and could
  // pass the length check.
  const Cas cas[] = {
      {"a whole file", bon, true, 3},
      {"an empty file", {}, false, 0},
      {"a few bytes", {0xFD, 0xFF, 0}, false, 0},
      {"a header cut short", Octets(bon.begin(), bon.begin() + 431), false, 0},
      {"a header alone counting none", FichierExemple(e, {}, 0), true, 0},
      {"another magic", avec([](Octets& o) { o[0] = 0xFE; }), false, 0},
      {"version 5", avec([](Octets& o) { OctetsFichier::Ecrire16(o.data() + 4, 5); }), false, 0},
      {"version 6", avec([](Octets& o) { OctetsFichier::Ecrire16(o.data() + 4, 6); }), true, 3},
      {"a record cut short", Octets(bon.begin(), bon.end() - 1), false, 0},
      {"a count beyond the records",
       avec([](Octets& o) { OctetsFichier::Ecrire32(o.data() + 16, 4); }), false, 0},
      // A reader of 16 bits would take 3 records here.
      {"a count of 32 bits beyond the records",
       avec([](Octets& o) { OctetsFichier::Ecrire32(o.data() + 16, 0x10003); }), false, 0},
      {"the largest count",
       avec([](Octets& o) { OctetsFichier::Ecrire32(o.data() + 16, 0xFFFFFFFF); }), false, 0},
      {"a count below the records (a run not yet counted)",
       avec([](Octets& o) { OctetsFichier::Ecrire32(o.data() + 16, 2); }), true, 2},
      {"bytes after the last record", avec([](Octets& o) { o.resize(o.size() + 40, 7); }), true, 3},
      {"random bytes", hasard, false, 0},
      {"random bytes behind the magic and version", hasardMagique, false, 0},
  };
  // Every kind of damage gives this one message; only a file that can't be opened gets another,
  // which names it.
  const std::string illisible =
      "Ce fichier n'est pas un fichier de résultats lisible (version trop ancienne ou fichier "
      "endommagé) : lecture impossible.";
  const std::string nom = Nom("abime.RES");
  for (const Cas& c : cas) {
    EcrireOctets(nom, c.octets);
    const WinResul::TLecture lu = WinResul::LireFichierResultats(nom);
    EXPECT_EQ(lu.Lu, c.lu) << c.nom;
    EXPECT_EQ(lu.Resultats.size(), c.resultats) << c.nom;
    EXPECT_EQ(lu.Message, c.lu ? "" : illisible) << c.nom;
    if (c.lu && c.resultats > 0) {
      EXPECT_EQ(lu.Resultats[0], r[0]) << c.nom;
    }
  }
  const WinResul::TLecture absent = WinResul::LireFichierResultats(Nom("absent.RES"));
  EXPECT_FALSE(absent.Lu);
  EXPECT_EQ(absent.Message, "Ouverture du fichier " + Nom("absent.RES") + " impossible.");
}

// A host that stops the series at a given run, answering Oui to the
// confirmation.
class HoteArret : public THoteMultiCalcul {
 public:
  // A stop at 0 means none, but only because the series announces a run before it asks about an
  // interruption: courant_ starts at 0 too, so an earlier question would be answered yes.
  explicit HoteArret(int arret) : arret_(arret) {}
  // Called as each run starts, with runs numbered from 1. It sets the number that
  // InterruptionDemandee compares, so that answer stays true until another run is announced.
  void AfficherAvancement(std::int32_t n, const TCriteresMultiCalcul& criteres) override {
    courant_ = n;
    valeurs_.push_back(criteres[0].ValeurCourante);
  }
  bool InterruptionDemandee() override { return courant_ == arret_; }
  int Confirmer(const char*) override { return ReponseOui; }
  // The value of criterion 1 of each run.
  std::vector<std::int32_t> valeurs_;

 private:
  int arret_;
  int courant_ = 0;
};

class MultiCalculTest : public BaseGeneree {
 protected:
  void SetUp() override {
    BaseGeneree::SetUp();
    // Every course taken off its place, so that each run has work to do.
    TModelePlacement m = ModeleDeLaBase::LireModele();
    TParametresEvaluation parametres;
    parametres.CalculerSemainesEvaluees(m.SemainesFrequences, {});
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    // Course numbers start at 1 and include the count itself. Child courses are passed over; only
    // parents and simple courses are taken off their places.
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      if (m.EstCours(c) && m.Parente[c] != CoursFils)
        calcul.Placement().PlacerCours(c, NonPlace, m.Geometrie.PlacesParSemaine, m.Periode[c],
                                       Hebdo::Annee);
    // The model is a working copy, so the removals reach the base only through this write. A fatal
    // failure here keeps GoogleTest from running the test body.
    ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(m));
    // Three runs: criterion 1 at 30, 80 and 130.
    criteres_ = WinBoucl::CriteresInitiaux(WinBoucl::PoidsStandard);
    criteres_[0].Fin = 130;
    // Each other criterion keeps its start as its only value, so the product of the counts is the
    // three values of criterion 1.
    for (std::size_t c = 1; c < criteres_.size(); ++c) criteres_[c].Fin = criteres_[c].Debut;
    reponses_.ReponseParDefaut(mrOk);
  }
  void TearDown() override {
    // A test that ends early on a failed assertion may leave its injector set; it is cleared
    // before the base class's teardown does its own work.
    FluxFichier::DefinirInjecteur(nullptr);
    BaseGeneree::TearDown();
  }
  Octets Base(const char* nom) { return OctetsBase(nom); }
  // Takes a copy of the current parameters as raw bytes, so a change to any field is caught
  // without naming the fields, and the copy doesn't follow later changes.
  Octets Parametres() {
    const TypeInfosBase& p = WinPreference::InfosBaseCourante();
    const auto* o = reinterpret_cast<const std::uint8_t*>(&p);
    return {o, o + sizeof p};
  }

  ReponsesScriptees reponses_;
  TCriteresMultiCalcul criteres_;
};

TEST_F(MultiCalculTest, ASeriesRecordsEveryRunAndLeavesTheBaseAsItFoundIt) {
  const std::string res = dossier_.fichier("serie.RES");
  // What stands under the results name beforehand needn't be a results file: these three bytes
  // must end up unchanged under .OLD.
  EcrireOctets(res, {1, 2, 3});
  const Octets avant = Base("avant.zem");
  const Octets parametres = Parametres();
  HoteArret hote(0);
  TMultiCalcul serie(criteres_, hote);
  ASSERT_EQ(serie.Lancer(res), TFinMultiCalcul::Termine) << serie.Message;
  EXPECT_FALSE(WinBoucl::MultiCalculEnCours);
  EXPECT_EQ(Base("apres.zem"), avant);
  EXPECT_EQ(Parametres(), parametres);
  EXPECT_EQ(LireOctets(dossier_.fichier("serie.OLD")), (Octets{1, 2, 3}));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Le multi-calcul est terminé.");
  EXPECT_EQ(hote.valeurs_, (std::vector<std::int32_t>{30, 80, 130}));

  const WinResul::TLecture lu = WinResul::LireFichierResultats(res);
  ASSERT_TRUE(lu.Lu) << lu.Message;
  // These parameters were just shown equal to those before the series, so they can stand as the
  // reference for the header.
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  EXPECT_EQ(lu.Entete.PlacesParJour, p.PlacesParJour);
  EXPECT_EQ(lu.Entete.JoursParSemaine, p.JoursParSemaine);
  EXPECT_EQ(lu.Entete.HeuresParJour, p.HeuresParJour);
  EXPECT_EQ(lu.Entete.Bornes[0], (TBornesCritere{30, 130, 50}));
  EXPECT_EQ(lu.Entete.Bornes[1], (TBornesCritere{10, 10, 50}));
  ASSERT_EQ(lu.Resultats.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& v = lu.Resultats[i].Valeurs;
    // Records follow the order of the runs: 30, 80, then 130 for i = 2.
    EXPECT_EQ(v[ResultatPremierCritere], 30 + 50 * static_cast<std::int32_t>(i)) << i;
    for (std::size_t c = 1; c < 9; ++c)
      EXPECT_EQ(v[ResultatPremierCritere + c], criteres_[c].Debut) << i << " " << c;
    EXPECT_EQ(v[ResultatEchecs], v[ResultatEchecsSimples] + v[ResultatEchecsComplexes]) << i;
    EXPECT_GE(v[ResultatEchecsSimples], 0);
    EXPECT_GE(v[ResultatEchecsComplexes], 0);
    // The timetable's statistics: the teachers' holes are the short, middle
    // and long ones, and a school's teachers have free half-days.
    EXPECT_EQ(v[3], v[8] + v[9] + v[10]) << i;
    EXPECT_GT(v[7], 0) << i;
    EXPECT_GE(v[7], 2 * v[11] + 4 * v[12]) << i;
  }
}

TEST_F(MultiCalculTest, AStoppedRunIsNotRecordedAndTheRunsBeforeItAre) {
  const std::string res = dossier_.fichier("arret.RES");
  const Octets avant = Base("avant.zem");
  // The same base and results file serve all three stops, so each series also starts from what the
  // one before gave back.
  for (const int arret : {1, 2, 3}) {
    HoteArret hote(arret);
    TMultiCalcul serie(criteres_, hote);
    ASSERT_EQ(serie.Lancer(res), TFinMultiCalcul::Interrompu) << arret;
    EXPECT_EQ(serie.NombreFinal, arret - 1);
    // The stopped run was announced but not recorded: a stop at 2 announces 30 and 80 and keeps
    // only the record of 30.
    EXPECT_EQ(hote.valeurs_.size(), static_cast<std::size_t>(arret)) << "nothing ran after it";
    const WinResul::TLecture lu = WinResul::LireFichierResultats(res);
    ASSERT_TRUE(lu.Lu) << lu.Message;
    EXPECT_EQ(lu.Resultats.size(), static_cast<std::size_t>(arret - 1));
    // The length is exact, so no part of the stopped run's record trails the file; a stop at the
    // first run leaves the header alone.
    EXPECT_EQ(LireOctets(res).size(),
              WinResul::TailleEntete + (arret - 1) * WinResul::TailleResultat);
    EXPECT_EQ(Base("apres.zem"), avant) << arret;
  }
  EXPECT_TRUE(reponses_.MessagesAffiches().empty()) << "no end message after a stop";
}

TEST_F(MultiCalculTest, AResultsFileThatCannotBeWrittenEndsTheSeriesWithTheBaseGivenBack) {
  const std::string res = dossier_.fichier("plein.RES");
  const Octets avant = Base("avant.zem");
  const Octets parametres = Parametres();
  // The k-th write of the results file is refused, for every k the series
  // reaches.
  int k = 1;
  // Each turn refuses a later operation than the last, until the series finishes without reaching
  // the k-th.
  for (;; ++k) {
    int vus = 0;
    FluxFichier::DefinirInjecteur([&](FluxFichier::TOperation op, const std::string& nom) {
      // Other files and renames go through uncounted, so the failure falls on the results file
      // alone and never on the base.
      if (nom != res || op == FluxFichier::TOperation::Renommage) return 0;
      return ++vus == k ? ENOSPC : 0;
    });
    HoteArret hote(0);
    TMultiCalcul serie(criteres_, hote);
    const TFinMultiCalcul fin = serie.Lancer(res);
    FluxFichier::DefinirInjecteur(nullptr);
    // Fewer than k operations means that nothing was refused, so the series must have finished
    // normally. This is the loop's only way out.
    if (vus < k) {
      EXPECT_EQ(fin, TFinMultiCalcul::Termine);
      break;
    }
    EXPECT_EQ(fin, TFinMultiCalcul::ErreurFichier) << k;
    EXPECT_EQ(serie.Message, "Écriture du fichier de résultats impossible.") << k;
    EXPECT_FALSE(WinBoucl::MultiCalculEnCours);
    EXPECT_EQ(Parametres(), parametres) << k;
    EXPECT_EQ(Base("apres.zem"), avant) << k;
  }
  // The header, and each run's record and count put on disk.
  EXPECT_GT(k, 1 + 3 * 2);
}

TEST_F(MultiCalculTest, TooManyRunsAreRefusedBeforeAnythingIsTouched) {
  const std::string res = dossier_.fichier("trop.RES");
  // Criterion 2 goes from 10 to 10010 by 50, which is 201 values, and with the three of criterion
  // 1 makes 603 runs.
  criteres_[1].Fin = 10 + 50 * 200;  // 3 x 201 runs
  HoteArret hote(0);
  TMultiCalcul serie(criteres_, hote);
  EXPECT_EQ(serie.Lancer(res), TFinMultiCalcul::TropDeCalculs);
  // The refusal comes before the results file is created and before a first run is announced.
  EXPECT_FALSE(FluxFichier::Existe(res));
  EXPECT_TRUE(hote.valeurs_.empty());
}

}  // namespace
}  // namespace zem
