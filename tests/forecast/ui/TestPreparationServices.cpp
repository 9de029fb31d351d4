// The preparation of services by formation: equivalent services of several
// classes on one row in the common block, a service of one formation in
// that formation's block, disabled rows hidden, sort keys, course texts, and
// the changes made through a row (durations asked first when aligned,
// sub-services made and deleted).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRecuperationClassesPrev.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace CP = WinCoursPrevisionnel;
namespace P = WinAffPreparationService;

// Builds a small school in fresh bases for each test, then checks how planned services are
// grouped, sorted and edited as rows. SetUp makes two classes, two subjects and two formations;
// Service() adds planned services to them; a test then hands class numbers to a
// TInfosAffichagePreparationService, reads its rows and acts on them by row index. Row 0 is a
// heading in these layouts, so the first service row is row 1. The model units hold one current
// record and one buffer each, shared by the whole test: a record has to be made current before a
// "Courant" call or a write through Tampon().
class PreparationServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several tests call SetUp again by hand to start a new case, so the bases are torn down and
    // rebuilt here and not just built once. Numbers a test saved before such a call belong to the
    // bases that are gone; the fixture's own numbers are all assigned again below.
    bases_.reset();
    bases_.emplace();
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    // A creation leaves its record current, which is how the number is obtained; it has to be read
    // before the next creation in the same unit.
    a_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::CreerClasse("6B"));
    b_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("6GEN", "", "6 Gén", "SIXIEME GENERALE", true));
    mefA_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("6BIL", "AN", "6 Bil", "SIXIEME BILANGUE", true));
    mefB_ = WinMEF::Unite().NumeroCourant();
    // Each class follows a formation of its own. That is what makes a service that 6A and 6B do
    // not share fall under one formation's heading.
    ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(a_, mefA_));
    ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(b_, mefB_));
  }
  // A father of a class, linked to a relation of the class's formation.
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t minutes,
                        std::uint8_t modalite = 0, bool cours = false) {
    // s is the unit's own buffer, not a copy: it is initialised, filled in, and the insertion then
    // stores what it holds.
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = minutes;
    s.ModaliteDElection = modalite;
    EXPECT_TRUE(SP::InsererServicePrevisionnelCourant());
    // The service's number is kept in n at once, because the links and the course made below all
    // need it.
    const std::uint32_t n = SP::Unite().NumeroCourant();
    // Any class other than a_ gets 6B's formation, so a test adding a third class would have to
    // extend this choice.
    const std::uint32_t mef = classe == a_ ? mefA_ : mefB_;
    EXPECT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, mef, false));
    EXPECT_TRUE(WinRelationServiceMatiereMEF::CreerRelationServiceMatiereMEF(
        n, WinRelationMatiereMEF::Unite().NumeroCourant()));
    // Without this the service has no course from the helper; tests that compare course pieces,
    // align services or look at course texts pass true.
    if (cours) {
      EXPECT_TRUE(CP::CreerCoursPrevisionnelDuService(n, 0));
    }
    return n;
  }
  // The rows as "H:<heading>" or "<subject>/<services>".
  static std::vector<std::string> Rangees(const TInfosAffichagePreparationService& p) {
    // One string per row lets a single comparison check headings, grouping and order: maths of
    // both classes on one row gives "Mathématiques/2", on separate rows "Mathématiques/1" twice.
    std::vector<std::string> v;
    for (std::size_t r = 0; r < p.NombreLignes(); ++r)
      v.push_back(p.Ligne(r).EnTete ? "H:" + p.TexteEnTete(r)
                                    : p.TexteMatiere(r) + "/" + std::to_string(p.Ligne(r).Services.size()));
    return v;
  }
  // Reads a service by number into a separate copy, so a test can check what was stored without
  // relying on the contents of the unit's buffer.
  TServicePrevisionnel Lire(std::uint32_t s) {
    TServicePrevisionnel x{};
    SP::Unite().CopierArticle(s, &x);
    return x;
  }

  // Optional so that SetUp can destroy the bases and build new ones inside a single test.
  std::optional<BaseDesGrilles> bases_;
  std::uint32_t a_ = 0, b_ = 0, maths_ = 0, francais_ = 0, mefA_ = 0, mefB_ = 0;
};

TEST_F(PreparationServices, AlikeServicesShareARowAndADifferentOneGoesToItsFormation) {
  const std::uint32_t mA = Service(a_, maths_, 240, 0, true);
  const std::uint32_t mB = Service(b_, maths_, 240, 0, true);
  Service(b_, francais_, 270, 0, true);
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_, b_});
  // The two 240-minute maths services merge in the common block, while the French, taught in 6B
  // alone, goes under "6 Bil". "6 Gén" keeps its heading although its one service has moved to the
  // common block, and it comes second although its formation was created first.
  EXPECT_EQ(Rangees(p), (std::vector<std::string>{"H:Matières communes à au moins deux classes",
                                                  "Mathématiques/2", "H:6 Bil",
                                                  "Français/1", "H:6 Gén"}));
  EXPECT_TRUE(P::ServicesEquivalents(mA, mB));
  // Another whole-class duration in 6B: two rows, each in its formation.
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(mB));
  // Changes the current service, hence the move to mB just before. 6B now has 180 minutes against
  // 240 in 6A.
  ASSERT_TRUE(WinServicePrev::ModifierDureeClasseServicePrevisionnelCourant(180));
  EXPECT_FALSE(P::ServicesEquivalents(mA, mB));
  // Without an argument the rows are rebuilt for the classes given last, here both. The change was
  // made in the model and not through p, so p has to be told to rebuild.
  p.Reconstruire();
  // With no shared row left, the common heading disappears too.
  EXPECT_EQ(Rangees(p), (std::vector<std::string>{"H:6 Bil", "Français/1", "Mathématiques/1",
                                                  "H:6 Gén", "Mathématiques/1"}));
  // One class selected: the common heading names formations.
  p.Reconstruire({a_});
  EXPECT_EQ(Rangees(p), (std::vector<std::string>{"H:6 Gén", "Mathématiques/1"}));
  EXPECT_EQ(P::TexteMEFsClasse(b_), "6BIL/AN");
}

// Two services share a row only when alike in every way the row shows:
// each case changes one thing of 6B's maths (or puts it in 6A) and the two
// are no longer equivalent; a son of each keeps them equivalent only while
// the sons are alike too.
TEST_F(PreparationServices, EquivalentServicesDifferInNothingTheRowShows) {
  ASSERT_TRUE(WinPonderation::CreerPonderation(150, false));
  const std::uint32_t ponderation = WinPonderation::Unite().NumeroCourant();
  struct Cas {
    const char* nom;
    std::function<void(TServicePrevisionnel&)> changer;
  };
  // Each case alters one field of a pair that is otherwise identical (240 whole-class minutes,
  // nothing reduced or split, mode 0). The last one moves the service to 6A: two identical
  // services of one class are not equivalent, so they are not merged into one row.
  const std::vector<Cas> cas = {
      {"switched off", [](TServicePrevisionnel& s) { s.Desactive = true; }},
      {"subject", [this](TServicePrevisionnel& s) { s.Matiere = francais_; }},
      {"election", [](TServicePrevisionnel& s) { s.ModaliteDElection = 2; }},
      {"class hours", [](TServicePrevisionnel& s) { s.DureeClasse = 180; }},
      {"reduced hours", [](TServicePrevisionnel& s) { s.DureeReduite = 60; }},
      {"split hours", [](TServicePrevisionnel& s) { s.DureeDedoublee = 60; }},
      {"weighting", [ponderation](TServicePrevisionnel& s) { s.Ponderation = ponderation; }},
      {"same class", [this](TServicePrevisionnel& s) { s.Classe = a_; }},
  };
  for (const Cas& c : cas) {
    // Fresh bases for each case, so that differences do not add up from one case to the next.
    SetUp();
    const std::uint32_t mA = Service(a_, maths_, 240, 0, true);
    const std::uint32_t mB = Service(b_, maths_, 240, 0, true);
    // Checked before the change as well, so that the later inequality can come from that change
    // alone.
    ASSERT_TRUE(P::ServicesEquivalents(mA, mB)) << c.nom;
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(mB));
    // The change is made in the buffer of the current service and Xi::Modifier then writes it
    // back; without the move to mB first, another record would be altered.
    c.changer(*SP::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(SP::Unite().Handle())) << c.nom;
    EXPECT_FALSE(P::ServicesEquivalents(mA, mB)) << c.nom;
  }
  // Another split of the course into pieces.
  SetUp();
  const std::uint32_t mA = Service(a_, maths_, 240, 0, true);
  const std::uint32_t mB = Service(b_, maths_, 240, 0, true);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnelDuService(mB));
  TTablePiecesCours pieces = CP::Unite().Tampon()->TableDureeCours;
  // Picks a first piece sure to differ from the present one, whatever split was calculated: 60
  // becomes 120, anything else becomes 60.
  pieces[0] = pieces[0] == 60 ? 120 : 60;
  ASSERT_TRUE(CP::ModifierTableDureeCoursCoursPrevisionnelCourant(pieces));
  EXPECT_FALSE(P::ServicesEquivalents(mA, mB));
  // Sons: alike while their sons are, not once one son differs.
  SetUp();
  const std::uint32_t pA = Service(a_, maths_, 240, 0, true);
  const std::uint32_t pB = Service(b_, maths_, 240, 0, true);
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_, b_});
  ASSERT_EQ(p.Ligne(1).Services.size(), 2u);
  // The row stands for both fathers, so one call gives each of them a son, and the sons are alike.
  ASSERT_TRUE(p.CreerSousService(1));
  EXPECT_TRUE(P::ServicesEquivalents(pA, pB));
  std::uint32_t filsB = 0;
  // The walk makes a son current before calling back, so its number is read from the unit.
  WinRelationServicesPrevisionnels::ParcourirServicesFils(
      pB,
      [&filsB] {
        filsB = SP::Unite().NumeroCourant();
        return true;
      },
      false);
  ASSERT_NE(filsB, 0u);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(filsB));
  // The fathers' own fields are left alone: the comparison must go down to the sons to notice this
  // mode.
  SP::Unite().Tampon()->ModaliteDElection = 3;
  ASSERT_TRUE(Xi::Modifier(SP::Unite().Handle()));
  EXPECT_FALSE(P::ServicesEquivalents(pA, pB));
}

// The rows' order by each column's key: the subject's order breaks ties,
// switched-off rows go after the active ones by activation, the modes by
// their letter.
TEST_F(PreparationServices, EachColumnSortsByItsOwnKey) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("AL", "Allemand"));
  const std::uint32_t allemand = WinMatiere::Unite().NumeroCourant();
  // Here classe, reduite and dedoublee are minutes, not class numbers; the services all go to 6A.
  // Service() sets just the whole-class minutes and the mode, so the reduced and split minutes are
  // written in a second step.
  const auto service = [this](std::uint32_t matiere, std::uint32_t classe, std::uint32_t reduite,
                              std::uint32_t dedoublee, std::uint8_t modalite) {
    const std::uint32_t n = Service(a_, matiere, classe, modalite);
    EXPECT_TRUE(SP::AllerAuServicePrevisionnel(n));
    SP::Unite().Tampon()->DureeReduite = reduite;
    SP::Unite().Tampon()->DureeDedoublee = dedoublee;
    EXPECT_TRUE(Xi::Modifier(SP::Unite().Handle()));
    return n;
  };
  // The values are chosen so that the keys give different orders. Split minutes are 120 for A, 0
  // for F and 60 for M, hence "FMA"; whole-class minutes are 60, 180 and 120, hence "AMF".
  service(allemand, 60, 0, 120, 1);                               // S
  const std::uint32_t f = service(francais_, 180, 60, 0, 0);     // blank
  service(maths_, 120, 90, 60, 5);                                // X
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(f));
  // Makes the French the one inactive row. Under Activation it goes last, while A and M tie and
  // fall back on the subject's order: "AMF".
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  using K = TColonnePreparation;
  struct Cas {
    K colonne;
    const char* ordre;  // initials of the subjects, in the rows' order
  };
  for (const Cas c : {Cas{K::Activation, "AMF"}, Cas{K::Matiere, "AFM"}, Cas{K::Modalite, "FAM"},
                      Cas{K::DureeClasse, "AMF"}, Cas{K::DureeReduite, "AFM"},
                      Cas{K::DureeDedoublee, "FMA"}}) {
    p.ChangerColonneTri(c.colonne);
    std::string ordre;
    for (std::size_t r = 0; r < p.NombreLignes(); ++r)
      if (!p.Ligne(r).EnTete) ordre += p.TexteMatiere(r).substr(0, 1);
    EXPECT_EQ(ordre, c.ordre) << static_cast<int>(c.colonne);
  }
}

TEST_F(PreparationServices, DisabledRowsHideAndComeBack) {
  Service(a_, maths_, 240);
  const std::uint32_t f = Service(a_, francais_, 270);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(f));
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  // One heading and two services: a disabled service is listed until the filter is switched off.
  EXPECT_EQ(p.NombreLignes(), 3u);
  p.ChangerAfficherDesactives(false);
  EXPECT_EQ(Rangees(p), (std::vector<std::string>{"H:6 Gén", "Mathématiques/1"}));
  p.ChangerAfficherDesactives(true);
  EXPECT_EQ(p.NombreLignes(), 3u);
  // Switched back on from its row, without a question.
  const int r = p.RangDuService(f);
  // The rank is signed and a negative one means no row was found, so it is checked before the cast
  // to size_t.
  ASSERT_GE(r, 0);
  EXPECT_FALSE(p.Ligne(static_cast<std::size_t>(r)).Actif);
  EXPECT_TRUE(p.Basculer(static_cast<std::size_t>(r)));
  EXPECT_FALSE(Lire(f).Desactive);
}

TEST_F(PreparationServices, SortingByModePutsBlankFirstThenFNOSX) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("AL", "Allemand"));
  const std::uint32_t allemand = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("ES", "Espagnol"));
  const std::uint32_t espagnol = WinMatiere::Unite().NumeroCourant();
  Service(a_, maths_, 60, 5);      // X
  Service(a_, francais_, 60, 1);   // S
  Service(a_, allemand, 60, 0);    // blank
  Service(a_, espagnol, 60, 3);    // F
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  p.ChangerColonneTri(TColonnePreparation::Modalite);
  std::string modes;
  // Starts at 1 to skip the heading, and writes a blank mode as "-" so that its position shows in
  // the string.
  for (std::size_t r = 1; r < p.NombreLignes(); ++r) modes += p.TexteModalite(r).empty() ? "-" : p.TexteModalite(r);
  // The order follows the letters and not the stored values: by value, S (1) would come before F
  // (3) and give "-SFX".
  EXPECT_EQ(modes, "-FSX");
  p.ChangerColonneTri(TColonnePreparation::Matiere);
  EXPECT_EQ(p.TexteMatiere(1), "Allemand");
}

TEST_F(PreparationServices, CourseTexts) {
  struct Cas {
    std::vector<std::uint32_t> minutes;
    std::vector<std::uint8_t> quinzaines;
    const char* texte;
  };
  // The two lists run in parallel, and a 1 in the second adds "(Q)" to the piece of the same
  // index: 120 and 60 minutes with 0 and 1 read "2h, 1h(Q)".
  const Cas cas[] = {{{120}, {0}, "2h"},
                     {{90}, {1}, "1h30(Q)"},
                     {{120, 60}, {0, 1}, "2h, 1h(Q)"},
                     {{}, {}, ""}};
  for (const Cas& c : cas) EXPECT_EQ(P::TexteDureesCours(c.minutes, c.quinzaines), c.texte) << c.texte;
  Service(a_, maths_, 240, 0, true);
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  EXPECT_NE(p.Ligne(1).NombreCours, 0u);
  EXPECT_NE(p.TexteDureesCours(1), "-");
  EXPECT_TRUE(p.PeutTransformer(1));
  // Row 0 is the formation's heading, which has no service to transform.
  EXPECT_FALSE(p.PeutTransformer(0));
}

TEST_F(PreparationServices, AWholeClassDurationOfAnAlignedServiceAsksAndNoChangesNothing) {
  const std::uint32_t mA = Service(a_, maths_, 240, 0, true);
  const std::uint32_t mB = Service(b_, maths_, 240, 0, true);
  ASSERT_TRUE(WinServicePrev::AlignerServicesPrevisionnels({mA, mB}, 0));
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_, b_});
  ASSERT_EQ(p.Ligne(1).Services.size(), 2u);
  EXPECT_TRUE(p.Ligne(1).Aligne);
  {
    // Each script of answers lives in its own block, so the No is gone before the Yes is set up.
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(p.ModifierDuree(1, 0, 180));
  }
  EXPECT_EQ(Lire(mA).DureeClasse, 240u);
  EXPECT_EQ(Lire(mB).DureeClasse, 240u);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    // One Yes is enough for the row: both services go from 240 to 180 minutes.
    EXPECT_TRUE(p.ModifierDuree(1, 0, 180));
  }
  EXPECT_EQ(Lire(mA).DureeClasse, 180u);
  EXPECT_EQ(Lire(mB).DureeClasse, 180u);
}

// An aligned service whose duration is changed on Yes stays in its
// alignment, whose course is made again from the new minutes: the question
// says the alignment's course changes (the alignment was dissolved). The
// whole-class minutes of aligned fathers ask once for the row; the split
// minutes of aligned sons ask for each service.
TEST_F(PreparationServices, AnAlignedServiceChangedOnYesKeepsItsAlignmentWhoseCourseFollows) {
  struct Cas {
    const char* nom;
    int genre;                  // 0 whole class, 1 split
    // The minutes before the change, then the new value for the kind being edited. A dedoublee of
    // 0 also tells the code below that the aligned services are the fathers themselves.
    std::uint32_t classe, dedoublee, nouvelle;
    std::size_t questions;
  };
  for (const Cas& c : {Cas{"whole class of fathers", 0, 240, 0, 180, 1},
                       Cas{"split of sons", 1, 180, 60, 90, 2}}) {
    SCOPED_TRACE(c.nom);
    SetUp();
    std::vector<std::uint32_t> alignes;
    for (const std::uint32_t classe : {a_, b_}) {
      const std::uint32_t pere = Service(classe, maths_, c.classe, 0, true);
      if (c.dedoublee == 0) {
        alignes.push_back(pere);
        continue;
      }
      ASSERT_TRUE(SP::Unite().AllerA(pere));
      SP::Unite().Tampon()->DureeDedoublee = c.dedoublee;
      ASSERT_TRUE(Xi::Modifier(SP::Unite().Handle()));
      // Acts on the current service, the father just modified, and leaves the new son current;
      // that is why the next line reads the son's number from the unit.
      ASSERT_TRUE(WinRecuperationClassesPrev::DetacherFilsDuService(1));
      alignes.push_back(SP::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinServicePrev::AlignerServicesPrevisionnels(alignes, 0));
    // Remembered so that the check after the change can tell the same alignment from one dissolved
    // and made again under another number.
    const std::uint32_t sujet = Lire(alignes[0]).AlignementMatierePrevisionnel;
    ASSERT_NE(sujet, 0u);
    TInfosAffichagePreparationService p;
    p.Reconstruire({a_, b_});
    // The row count serves as "not found", which the assertion after the loop rejects. EstPere
    // separates the row of fathers from the row of their sons, as both can cover two services.
    std::size_t rang = p.NombreLignes();
    for (std::size_t r = 0; r < p.NombreLignes(); ++r)
      if (!p.Ligne(r).EnTete && p.Ligne(r).Aligne && p.Ligne(r).Services.size() == 2 &&
          p.Ligne(r).EstPere == (c.dedoublee == 0))
        rang = r;
    ASSERT_LT(rang, p.NombreLignes());
    {
      ReponsesScriptees reponses;
      for (std::size_t q = 0; q < c.questions; ++q) reponses.Repondre(mrYes);
      EXPECT_TRUE(p.ModifierDuree(rang, c.genre, c.nouvelle));
      // Counts the questions really shown, since spare scripted answers alone would not reveal a
      // missing one.
      EXPECT_EQ(reponses.MessagesAffiches().size(), c.questions);
    }
    // The expected course is calculated from the new minutes alone: 180 whole-class minutes for
    // the fathers, 90 split minutes for the sons, the other durations being 0.
    TCoursPrevisionnel attendu{};
    CP::CalculerTablesCoursPrevisionnel(c.genre == 0 ? c.nouvelle : 0, 0,
                                        c.genre == 1 ? c.nouvelle : 0, attendu);
    for (const std::uint32_t s : alignes) {
      const TServicePrevisionnel x = Lire(s);
      EXPECT_EQ(c.genre == 0 ? x.DureeClasse : x.DureeDedoublee, c.nouvelle) << s;
      EXPECT_EQ(x.AlignementMatierePrevisionnel, sujet) << s;
      ASSERT_TRUE(CP::AllerAuCoursPrevisionnelDuService(s));
      // The course carries its own link to an alignment, separate from the service's, and both
      // must survive the change.
      EXPECT_NE(CP::Unite().Tampon()->AlignementPrevisionnel, 0u);
      EXPECT_EQ(CP::Unite().Tampon()->TableDureeCours, attendu.TableDureeCours) << s;
      EXPECT_EQ(CP::Unite().Tampon()->TableNombreCours, attendu.TableNombreCours) << s;
      EXPECT_EQ(CP::Unite().Tampon()->TableGenreDureeCours, attendu.TableGenreDureeCours) << s;
    }
    p.Reconstruire({a_, b_});
    bool aligne = false;
    for (std::size_t r = 0; r < p.NombreLignes(); ++r)
      aligne = aligne || (!p.Ligne(r).EnTete && p.Ligne(r).Aligne);
    EXPECT_TRUE(aligne);
  }
}

// A row of two classes' aligned services switched off asks once for both
// (it asked once per service); No leaves both on, Yes switches both off.
TEST_F(PreparationServices, ARowOfAlignedServicesSwitchedOffAsksOnceForAll) {
  const std::uint32_t mA = Service(a_, maths_, 240, 0, true);
  const std::uint32_t mB = Service(b_, maths_, 240, 0, true);
  ASSERT_TRUE(WinServicePrev::AlignerServicesPrevisionnels({mA, mB}, 0));
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_, b_});
  ASSERT_EQ(p.Ligne(1).Services.size(), 2u);
  // No comes first: it leaves both services on, so the Yes that follows starts from the same
  // state. Basculer's result tells whether the row was switched.
  for (const std::int32_t reponse : {mrNo, mrYes}) {
    ReponsesScriptees reponses;
    reponses.Repondre(reponse);
    EXPECT_EQ(p.Basculer(1), reponse == mrYes);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "Services alignés");
    for (const std::uint32_t s : {mA, mB}) EXPECT_EQ(Lire(s).Desactive, reponse == mrYes) << s;
  }
}

TEST_F(PreparationServices, ASubServiceIsMadeAndDeleted) {
  const std::uint32_t m = Service(a_, maths_, 240, 0, true);
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  ASSERT_TRUE(p.PeutCreerSousService(1));
  EXPECT_FALSE(p.PeutSupprimerSousService(1));
  EXPECT_TRUE(p.CreerSousService(1));
  // Heading, father, son: the new row comes directly below its father.
  ASSERT_EQ(p.NombreLignes(), 3u);
  EXPECT_FALSE(p.Ligne(2).EstPere);
  // The two leading spaces are part of the text and set a son apart from its father.
  EXPECT_EQ(p.TexteMatiere(2), "  Mathématiques");
  EXPECT_EQ(p.TexteDureeEleve(2), "");
  // The father is taught through its son now.
  EXPECT_FALSE(CP::AllerAuCoursPrevisionnelDuService(m));
  // Refused without any scripted answer, as the father's minutes are not edited while it has a
  // son.
  EXPECT_FALSE(p.ModifierDuree(1, 0, 60));  // a father with sons
  // Both a father and its son selected: not kept; two sons alone would be.
  EXPECT_FALSE(p.SelectionAdmise({1, 2}));
  // Row 2 is the son by itself; row 0, refused next, is a heading.
  EXPECT_TRUE(p.SelectionAdmise({2}));
  EXPECT_FALSE(p.SelectionAdmise({0}));
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(p.SupprimerSousService(2));
  }
  EXPECT_EQ(p.NombreLignes(), 3u);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(p.SupprimerSousService(2));
  }
  EXPECT_EQ(p.NombreLignes(), 2u);
  EXPECT_EQ(WinRelationServicesPrevisionnels::NombreDeServicesFils(m), 0u);
  // Deleting its last son gives the father its course back, undoing the loss checked above.
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(m));
}

// A subject one of whose GEP subjects (of any establishment) counts in
// full-time equivalents is marked so on its rows.
TEST_F(PreparationServices, ASubjectOfAnETPGEPSubjectIsMarked) {
  // Creates a GEP subject whose code doubles as its matricule and returns its number, ready to be
  // passed to a link.
  const auto gep = [](const char* code, bool etp) {
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Code = code;
    m.Matricule = code;
    m.ETP = etp;
    EXPECT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    return WinMatiereGEP::Unite().NumeroCourant();
  };
  namespace L = WinRelationMatiereMatiereGEP;
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(maths_, gep("0613", false), "", ""));
  // Maths is linked to an unmarked GEP subject first and a marked one second, so looking at the
  // first link alone would miss it. French has a link too, but an unmarked one, and its row must
  // stay plain.
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(maths_, gep("0614", true), "", ""));
  ASSERT_TRUE(L::CreerRelationMatiereMatiereGEP(francais_, gep("0100", false), "", ""));
  Service(a_, maths_, 240);
  Service(a_, francais_, 270);
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  EXPECT_EQ(Rangees(p), (std::vector<std::string>{"H:6 Gén", "Français/1",
                                                  "Mathématiques (ETP)/1"}));
}

}  // namespace
}  // namespace zem::tests
