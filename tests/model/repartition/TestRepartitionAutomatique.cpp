// The automatic distribution of the teaching services: the causes of
// refusal, the score and key, ties, the totals, the chains of the repair
// pass, the relief of overloaded teachers, the limit of extra hours, an
// interruption, the free-time test, and the same teachers in two processes.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/repartition/ListeModules.h"
#include "model/repartition/WinAffRepartition.h"
#include "model/repartition/WinCalRepartition.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/CoursDeTest.h"
#include "model/UniteTable.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/AutreProcessus.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace zem::tests {
namespace {

namespace SR = WinServiceRepartition;
namespace RC = WinRelationServiceRepartClasse;
namespace RK = WinRelationServiceRepartCours;
namespace PM = WinRelationProfMatiere;
namespace PN = WinRelationProfNiveau;
namespace PI = WinRelationProfsIncompatibles;
namespace CR = WinCalRepartition;

class RepartitionAutomatique : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    sixieme_ = Niveau("Sixième");
    cinquieme_ = Niveau("Cinquième");
    Classer(e_.c6A, sixieme_);
    Classer(e_.c5B, cinquieme_);
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    CR::ProfondeurMaxChaine = 48;
  }

  static std::uint32_t Niveau(const char* nom) {
    EXPECT_TRUE(WinNiveau::CreerNiveau(nom));
    return WinNiveau::Unite().NumeroCourant();
  }
  static void Classer(std::uint32_t classe, std::uint32_t niveau) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(classe));
    WinClasse::Unite().Tampon()->Niveau = niveau;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  static std::uint32_t NouvelleClasse(const char* nom, std::uint32_t niveau) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    Classer(c, niveau);
    return c;
  }
  static std::uint32_t Discipline(const char* nom) {
    EXPECT_TRUE(WinDiscipline::CreerDiscipline(nom));
    return WinDiscipline::Unite().NumeroCourant();
  }
  // A teacher with his service quota and maximum of extra hours (minutes).
  static std::uint32_t Enseignant(const char* nom, std::int32_t quotite, std::int32_t maxHS = 600,
                                  std::uint32_t discipline = 0) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    TProfesseur& p = *WinProfesseur::Unite().Tampon();
    p.QuotiteService = quotite;
    p.MaxHeuresServices = maxHS;
    p.NombreDOccurences = 1;
    if (discipline != 0) p.Discipline = discipline;
    EXPECT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
    return WinProfesseur::Unite().NumeroCourant();
  }
  // He teaches the subject, at the levels given (order 1, no class limit).
  static void Enseigne(std::uint32_t prof, std::uint32_t matiere,
                       const std::vector<std::uint32_t>& niveaux) {
    if (!PM::AllerALaRelation(matiere, prof)) {
      ASSERT_TRUE(PM::CreerRelation(prof, matiere));
    }
    for (std::uint32_t n : niveaux) {
      if (!PN::AllerALaRelation(prof, n)) {
        ASSERT_TRUE(PN::CreerRelation(prof, n, 1));
      }
    }
  }
  static void MaxClasses(std::uint32_t prof, std::uint32_t niveau, std::uint32_t maximum) {
    ASSERT_TRUE(PN::AllerALaRelation(prof, niveau));
    PN::Unite().Tampon()->NombreMaxClasses = maximum;
    ASSERT_TRUE(Xi::Modifier(PN::Unite().Handle()));
  }
  // A head service of the subject, hours x 100, in the classes and courses.
  std::uint32_t Service(std::uint32_t matiere, std::int32_t centiemes,
                        const std::vector<std::uint32_t>& classes,
                        const std::vector<std::uint32_t>& cours = {}, std::uint32_t voulu = 0) {
    EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, matiere));
    const std::uint32_t s = SR::Unite().NumeroCourant();
    EXPECT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(centiemes));
    for (std::uint32_t k : classes) EXPECT_TRUE(RC::CreerRelation(s, k));
    for (std::uint32_t c : cours) EXPECT_TRUE(RK::CreerRelation(s, c, centiemes, 0, 0, Annee()));
    if (voulu != 0) Ecrire(s, [&](TServiceRepartition& x) { x.ProfInitial = voulu; });
    return s;
  }
  static void Ecrire(std::uint32_t s, const std::function<void(TServiceRepartition&)>& f) {
    ASSERT_TRUE(SR::Unite().AllerA(s));
    f(*SR::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  }
  static void Verrouiller(std::uint32_t s, std::uint32_t prof) {
    Ecrire(s, [&](TServiceRepartition& x) {
      x.Professeur = prof;
      x.EtatService = SR::VerrouilleRepart;
    });
  }
  static TServiceRepartition Lu(std::uint32_t n) {
    TServiceRepartition s{};
    EXPECT_TRUE(SR::Unite().CopierArticle(n, &s)) << n;
    return s;
  }
  static std::int32_t Restant(std::uint32_t prof) {
    TProfesseur p{};
    EXPECT_TRUE(WinProfesseur::Unite().CopierArticle(prof, &p));
    return p.DureeRestante;
  }
  static TRelationProfNiveau NiveauDe(std::uint32_t prof, std::uint32_t niveau) {
    TRelationProfNiveau r{};
    EXPECT_TRUE(PN::AllerALaRelation(prof, niveau));
    r = *PN::Unite().Tampon();
    return r;
  }

  std::uint32_t sixieme_ = 0, cinquieme_ = 0, francais_ = 0;
};

// Each case makes one French service of 6A fail for its teachers; the cause
// the service keeps.
TEST_F(RepartitionAutomatique, EachRefusalGivesItsCauseAndTheLargestIsKept) {
  struct Cas {
    const char* nom;
    std::function<void(std::uint32_t service)> preparer;
    std::uint8_t cause;
  };
  const std::vector<Cas> cas = {
      {"nobody teaches the subject", [](std::uint32_t) {},
       CR::PasDeProfPourMatiere},
      {"no record of the level",
       [this](std::uint32_t) {
         Enseigne(Enseignant("Arnaud", 1080), francais_, {cinquieme_});
       },
       CR::PasDeProfPourNiveau},
      {"another discipline where the service asks its own",
       [this](std::uint32_t s) {
         const std::uint32_t lettres = Discipline("L0200"), langues = Discipline("L0400");
         Ecrire(s, [&](TServiceRepartition& x) {
           x.ProfDeLaDiscipline = true;
           x.Discipline = lettres;
         });
         Enseigne(Enseignant("Arnaud", 1080, 600, langues), francais_, {sixieme_});
       },
       CR::PasDeProfPourDiscipline},
      {"the first failing test gives the cause",
       [this](std::uint32_t s) {
         const std::uint32_t lettres = Discipline("L0200"), langues = Discipline("L0400");
         Ecrire(s, [&](TServiceRepartition& x) {
           x.ProfDeLaDiscipline = true;
           x.Discipline = lettres;
         });
         Enseigne(Enseignant("Arnaud", 1080, 600, langues), francais_, {cinquieme_});
       },
       CR::PasDeProfPourNiveau},
      {"the largest refusal of two teachers",
       [this](std::uint32_t s) {
         const std::uint32_t lettres = Discipline("L0200"), langues = Discipline("L0400");
         Ecrire(s, [&](TServiceRepartition& x) {
           x.ProfDeLaDiscipline = true;
           x.Discipline = lettres;
         });
         Enseigne(Enseignant("Arnaud", 1080, 600, lettres), francais_, {cinquieme_});
         Enseigne(Enseignant("Bruno", 1080, 600, langues), francais_, {sixieme_});
       },
       CR::PasDeProfPourDiscipline},
      {"two subjects in one class for a teacher who may not",
       [this](std::uint32_t) {
         const std::uint32_t a = Enseignant("Arnaud", 1080);
         Enseigne(a, francais_, {sixieme_});
         Enseigne(a, maths_, {sixieme_});
         ASSERT_TRUE(PI::CreerRelation(a, a));
         Verrouiller(Service(maths_, 300, {e_.c6A}), a);
       },
       CR::ProfAutoIncompatible},
      {"an incompatible colleague already in the class",
       [this](std::uint32_t) {
         const std::uint32_t a = Enseignant("Arnaud", 1080), b = Enseignant("Bruno", 1080);
         Enseigne(a, francais_, {sixieme_});
         ASSERT_TRUE(PI::CreerRelation(b, a));
         Verrouiller(Service(maths_, 300, {e_.c6A}), b);
       },
       CR::ProfsIncompatibles},
      {"already another service of the same course",
       [this](std::uint32_t s) {
         const std::uint32_t a = Enseignant("Arnaud", 1080);
         Enseigne(a, francais_, {sixieme_});
         ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, 0, 0, Annee()));
         Verrouiller(Service(maths_, 300, {e_.c6A}, {c2_}), a);
       },
       CR::MemeProfPourCoursComplexe},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    SetUp();
    const std::uint32_t s = Service(francais_, 200, {e_.c6A});
    c.preparer(s);
    CR::RepartirServices(nullptr);
    EXPECT_EQ(Lu(s).EtatService, SR::EnEchecRepart);
    EXPECT_EQ(Lu(s).CauseEchec, c.cause);
    EXPECT_EQ(Lu(s).Professeur, 0u);
  }
}

TEST_F(RepartitionAutomatique, AClassLimitRefusesTheNextClassOfTheLevel) {
  const std::uint32_t a = Enseignant("Arnaud", 1080);
  const std::uint32_t c6B = NouvelleClasse("6B", sixieme_);
  Enseigne(a, francais_, {sixieme_});
  MaxClasses(a, sixieme_, 1);
  const std::uint32_t s1 = Service(francais_, 200, {e_.c6A}), s2 = Service(francais_, 200, {c6B});
  CR::RepartirServices(nullptr);
  const TServiceRepartition x = Lu(s1), y = Lu(s2);
  EXPECT_EQ((x.EtatService == SR::Attribue) + (y.EtatService == SR::Attribue), 1);
  const TServiceRepartition& echec = x.EtatService == SR::Attribue ? y : x;
  EXPECT_EQ(echec.EtatService, SR::EnEchecRepart);
  EXPECT_EQ(echec.CauseEchec, CR::MaxClasseAtteintPourNiveau);
  EXPECT_EQ(NiveauDe(a, sixieme_).NombreClasses, 1u);
  EXPECT_EQ(NiveauDe(a, sixieme_).DureeNiveau, 120u);
}

TEST(RepartitionNotes, TheScoreAndKeyKeepTheirBoundaries) {
  struct Cas {
    std::int32_t initial, discipline, ordre, principale, equivalents, note;
  };
  const Cas cas[] = {
      {4949, 0, 0, 0, 0, 98000000},
      {4950, 0, 0, 0, 0, 99000000},
      {1000000, 0, 0, 0, 0, 99000000},
      {-1, 0, 0, 0, 0, 99000000},  // read unsigned: the most
      {0, 4950, 0, 0, 0, 990000},
      {0, 0, 4949, 0, 0, -9800},
      {0, 0, 4950, 0, 0, -9900},
      {0, 0, 70000, 0, 0, -9900},
      {0, 0, 0, 149, 0, 2},
      {0, 0, 0, 0, 3, -3},
      {0, 0, 0, 0, 12, -9},
      {120, 120, 120, 200, 1, 2000000 + 20000 - 200 + 4 - 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CR::NoteCandidat(c.initial, c.discipline, c.ordre, c.principale, c.equivalents), c.note)
        << c.initial << " " << c.discipline << " " << c.ordre << " " << c.principale;
  EXPECT_EQ(CR::CleGroupe(2, 3, 125), 2000000 - 3000 - 12);
  EXPECT_EQ(CR::CleGroupe(0, 0, 0), 0);
  // Signed 32-bit: more than 2,147 candidates wrap.
  EXPECT_EQ(CR::CleGroupe(3000, 0, 0), static_cast<std::int32_t>(3000000000u));
  EXPECT_LT(CR::CleGroupe(1, 0, 600), CR::CleGroupe(1, 0, 60));
}

TEST_F(RepartitionAutomatique, TiesGoToTheLowerRecordAndTheWishPrevails) {
  const std::uint32_t a = Enseignant("Arnaud", 1080), b = Enseignant("Bruno", 1080);
  Enseigne(a, francais_, {sixieme_, cinquieme_});
  Enseigne(b, francais_, {sixieme_, cinquieme_});
  const std::uint32_t s1 = Service(francais_, 200, {e_.c6A});
  const std::uint32_t s2 = Service(francais_, 200, {e_.c5B}, {}, b);
  CR::RepartirServices(nullptr);
  EXPECT_EQ(Lu(s1).Professeur, a);
  EXPECT_EQ(Lu(s2).Professeur, b);
  EXPECT_EQ(Lu(s1).EtatService, SR::Attribue);
  EXPECT_EQ(Restant(a), 1080 - 120);
  EXPECT_EQ(Restant(b), 1080 - 120);
}

TEST_F(RepartitionAutomatique, TheTotalsCountLockedServicesAndTheHoursBeyondTheQuota) {
  const std::uint32_t a = Enseignant("Arnaud", 60), b = Enseignant("Bruno", 1080);
  Enseigne(a, francais_, {sixieme_});
  const std::uint32_t verrou = Service(maths_, 150, {e_.c5B});
  Verrouiller(verrou, b);
  const std::uint32_t s = Service(francais_, 150, {e_.c6A});
  CR::CalculerDureeTotale();
  EXPECT_EQ(CR::Totaux().DureeTotale, 180);
  EXPECT_EQ(CR::Totaux().DureeAttribuee, 90);
  EXPECT_EQ(CR::Totaux().DureeDepassee, 0);
  CR::RepartirServices(nullptr);
  EXPECT_EQ(Lu(s).Professeur, a);
  EXPECT_EQ(Lu(verrou).Professeur, b);
  EXPECT_EQ(Lu(verrou).EtatService, SR::VerrouilleRepart);
  EXPECT_EQ(CR::Totaux().DureeTotale, 180);
  EXPECT_EQ(CR::Totaux().DureeAttribuee, 180);
  EXPECT_EQ(CR::Totaux().DureeDepassee, 30);
  EXPECT_EQ(Restant(a), -30);
  EXPECT_EQ(Restant(b), 1080 - 90);
  // A second run starts again from the same base and gives the same.
  CR::RepartirServices(nullptr);
  EXPECT_EQ(Lu(s).Professeur, a);
  EXPECT_EQ(Restant(a), -30);
  EXPECT_EQ(CR::Totaux().DureeDepassee, 30);
}

// Maths (3h, wished for Ivan) is served first and goes to Ivan; French then
// has only teachers incompatible with him. The repair moves maths to
// Jean when he can take it; without him the chain fails and leaves
// everything as it was.
TEST_F(RepartitionAutomatique, ARepairChainMovesABlockerOrLeavesEverythingAsItWas) {
  for (const bool avecJean : {true, false}) {
    SCOPED_TRACE(avecJean);
    bases_.Nouvelle();
    SetUp();
    const std::uint32_t a = Enseignant("Arnaud", 1080), a2 = Enseignant("Aude", 1080);
    const std::uint32_t i = Enseignant("Ivan", 1080);
    const std::uint32_t j = avecJean ? Enseignant("Jean", 1080) : 0;
    Enseigne(a, francais_, {sixieme_});
    Enseigne(a2, francais_, {sixieme_});
    Enseigne(i, maths_, {sixieme_});
    if (j) Enseigne(j, maths_, {sixieme_});
    ASSERT_TRUE(PI::CreerRelation(a, i));
    ASSERT_TRUE(PI::CreerRelation(i, a2));
    const std::uint32_t m = Service(maths_, 300, {e_.c6A}, {}, i);
    const std::uint32_t f = Service(francais_, 200, {e_.c6A});
    CR::RepartirServices(nullptr);
    if (avecJean) {
      EXPECT_EQ(Lu(f).Professeur, a);
      EXPECT_EQ(Lu(f).EtatService, SR::Attribue);
      EXPECT_EQ(Lu(m).Professeur, j);
      EXPECT_EQ(Restant(i), 1080);
      EXPECT_EQ(Restant(j), 1080 - 180);
      EXPECT_EQ(CR::Totaux().DureeAttribuee, 300);
    } else {
      EXPECT_EQ(Lu(f).EtatService, SR::EnEchecRepart);
      EXPECT_EQ(Lu(f).CauseEchec, CR::ProfsIncompatibles);
      EXPECT_EQ(Lu(f).Professeur, 0u);
      EXPECT_EQ(Lu(m).Professeur, i);
      EXPECT_EQ(Lu(m).EtatService, SR::Attribue);
      EXPECT_EQ(Restant(a), 1080);
      EXPECT_EQ(Restant(a2), 1080);
      EXPECT_EQ(Restant(i), 1080 - 180);
      EXPECT_EQ(NiveauDe(i, sixieme_).NombreClasses, 1u);
      EXPECT_EQ(NiveauDe(i, sixieme_).DureeNiveau, 180u);
      EXPECT_EQ(NiveauDe(a, sixieme_).NombreClasses, 0u);
      EXPECT_EQ(NiveauDe(a, sixieme_).DureeNiveau, 0u);
      EXPECT_EQ(CR::Totaux().DureeAttribuee, 180);
      EXPECT_EQ(CR::Totaux().DureeDepassee, 0);
    }
  }
}

// The same repair bounded to one level: moving the blocker would need a
// second, so French fails and nothing of the attempt remains.
TEST_F(RepartitionAutomatique, AChainDeeperThanItsBoundFails) {
  const std::uint32_t a = Enseignant("Arnaud", 1080), i = Enseignant("Ivan", 1080),
                      j = Enseignant("Jean", 1080), a2 = Enseignant("Aude", 1080);
  Enseigne(a, francais_, {sixieme_});
  Enseigne(a2, francais_, {sixieme_});
  Enseigne(i, maths_, {sixieme_});
  Enseigne(j, maths_, {sixieme_});
  ASSERT_TRUE(PI::CreerRelation(a, i));
  ASSERT_TRUE(PI::CreerRelation(i, a2));
  const std::uint32_t m = Service(maths_, 300, {e_.c6A}, {}, i);
  const std::uint32_t f = Service(francais_, 200, {e_.c6A});
  CR::ProfondeurMaxChaine = 1;
  CR::RepartirServices(nullptr);
  CR::ProfondeurMaxChaine = 48;
  EXPECT_EQ(Lu(f).EtatService, SR::EnEchecRepart);
  EXPECT_EQ(Lu(f).CauseEchec, CR::ProfsIncompatibles);
  EXPECT_EQ(Lu(m).Professeur, i);
  EXPECT_EQ(Restant(i), 1080 - 180);
  EXPECT_EQ(Restant(j), 1080);
  EXPECT_EQ(Restant(a), 1080);
  CR::RepartirServices(nullptr);
  EXPECT_EQ(Lu(f).Professeur, a);
  EXPECT_EQ(Lu(m).Professeur, j);
}

TEST_F(RepartitionAutomatique, AnOverloadedTeacherIsRelievedByAColleague) {
  const std::uint32_t a = Enseignant("Arnaud", 120), b = Enseignant("Bruno", 1080);
  Enseigne(a, francais_, {sixieme_, cinquieme_});
  Enseigne(b, francais_, {sixieme_, cinquieme_});
  const std::uint32_t s1 = Service(francais_, 150, {e_.c6A}, {}, a);
  const std::uint32_t s2 = Service(francais_, 150, {e_.c5B}, {}, a);
  CR::RepartirServices(nullptr);
  EXPECT_EQ((Lu(s1).Professeur == a) + (Lu(s2).Professeur == a), 1);
  EXPECT_EQ((Lu(s1).Professeur == b) + (Lu(s2).Professeur == b), 1);
  EXPECT_EQ(Restant(a), 30);
  EXPECT_EQ(Restant(b), 1080 - 90);
  EXPECT_EQ(CR::Totaux().DureeDepassee, 0);
}

TEST(RepartitionHeuresSup, TheGroupsKeptFillTheCapacityShorterWaysOnTies) {
  struct Cas {
    std::int32_t capacite;
    std::vector<std::int32_t> durees;
    std::vector<std::size_t> gardes;
  };
  const Cas cas[] = {
      {9, {6, 4, 2, 2}, {1, 2, 3}},  // 6 + 2 leaves 1, as 4 + 2 + 2: the shorter way
      {8, {5, 4, 4, 2}, {1, 2}},     // 4 + 4 fills it, 5 + 2 does not
      {7, {5, 3, 2, 2}, {0, 2}},     // 5 + 2 fills it at once
      {120, {60, 60, 60}, {0, 1}},
      {6, {8, 4, 2}, {1, 2}},  // the longest not longer than the capacity first
      {0, {60}, {}},
      {100, {}, {}},
      {50, {0, 0}, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CR::ChoisirGroupesConserves(c.capacite, c.durees), c.gardes) << c.capacite;
}

TEST_F(RepartitionAutomatique, TheExtraHoursPassTakesBackWhatPassesTheMaximum) {
  for (const std::int32_t maxHS : {0, 60}) {
    SCOPED_TRACE(maxHS);
    bases_.Nouvelle();
    SetUp();
    const std::uint32_t a = Enseignant("Arnaud", 120, maxHS);
    const std::uint32_t c6C = NouvelleClasse("6C", sixieme_);
    Enseigne(a, francais_, {sixieme_, cinquieme_});
    std::vector<std::uint32_t> services;
    for (std::uint32_t k : {e_.c6A, e_.c5B, c6C}) services.push_back(Service(francais_, 100, {k}));
    CR::RepartirServices(nullptr);
    int donnes = 0, echecs = 0;
    for (std::uint32_t s : services) {
      donnes += Lu(s).EtatService == SR::Attribue;
      if (Lu(s).EtatService == SR::EnEchecRepart) {
        ++echecs;
        EXPECT_EQ(Lu(s).CauseEchec, CR::HSMaxProfAtteint);
      }
    }
    EXPECT_EQ(donnes, maxHS == 0 ? 2 : 3);
    EXPECT_EQ(echecs, maxHS == 0 ? 1 : 0);
    EXPECT_EQ(Restant(a), maxHS == 0 ? 0 : -60);
    EXPECT_EQ(CR::Totaux().DureeDepassee, maxHS == 0 ? 0 : 60);
  }
}

// Interrupted at the first group of the distribution pass: that group is
// given, the others stay not given (no failure), and the totals match.
TEST_F(RepartitionAutomatique, AnInterruptionLeavesTheServicesNotReachedUnassigned) {
  struct Interrupteur : IObservateurRepartition {
    int avances = 0;
    std::vector<std::uint8_t> etapes;
    void FixerEtape(std::uint8_t e) override { etapes.push_back(e); }
    void AvancerProgression() override { ++avances; }
    bool Interrompu() const override { return avances >= 1 && etapes.back() >= 2; }
  } interrupteur;
  const std::uint32_t a = Enseignant("Arnaud", 1080), b = Enseignant("Bruno", 1080);
  Enseigne(a, francais_, {sixieme_, cinquieme_});
  Enseigne(b, maths_, {sixieme_, cinquieme_});
  std::vector<std::uint32_t> services = {Service(francais_, 100, {e_.c6A}),
                                         Service(maths_, 200, {e_.c6A}),
                                         Service(francais_, 300, {e_.c5B})};
  CR::RepartirServices(&interrupteur);
  EXPECT_EQ(interrupteur.etapes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  int donnes = 0, nonDonnes = 0;
  std::int32_t minutes = 0;
  for (std::uint32_t s : services) {
    const TServiceRepartition x = Lu(s);
    EXPECT_NE(x.EtatService, SR::EnEchecRepart);
    if (x.EtatService == SR::Attribue) {
      ++donnes;
      minutes += TCustomTime::CentiemesEnMinutes(x.DureeService);
    } else {
      ++nonDonnes;
      EXPECT_EQ(x.Professeur, 0u);
    }
  }
  EXPECT_EQ(donnes, 1);
  EXPECT_EQ(nonDonnes, 2);
  EXPECT_EQ(CR::Totaux().DureeAttribuee, minutes);
}

// Two teachers free only on scattered places, or only in the A weeks, have
// no room in common for a course of two places.
TEST_F(RepartitionAutomatique, CommonFreeTimeNeedsConsecutivePlacesInEveryWeekTheCourseTakes) {
  // The odd weeks are A weeks, the even ones B weeks.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesQ1 = TypeDomaineHebdomadaire{};
  infos.SemainesQ2 = TypeDomaineHebdomadaire{};
  for (int w = 1; w <= 52; ++w) (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
  ASSERT_TRUE(WinCours::Unite().AllerA(c2_));
  WinCours::Unite().Tampon()->Duree = 2;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const auto dure = [](std::uint32_t prof, std::uint32_t d, std::uint32_t f,
                       const TypeDomaineHebdomadaire& w) {
    ASSERT_TRUE(WinDisponibilite::AjouterDisponibilite(WinDisponibilite::GA_Professeur, prof,
                                                       WinDisponibilite::GD_IndisponibiliteDure, d,
                                                       f, w));
  };
  const auto places = static_cast<std::uint32_t>(infos.PlacesParJour * infos.JoursParSemaine);
  // Every other place free for both: the odd places taken by one or the other.
  const std::uint32_t u = Enseignant("Ulysse", 1080), t = Enseignant("Théo", 1080);
  EXPECT_TRUE(CR::ProfesseursOntCreneauxCommuns(u, t, c2_));
  for (std::uint32_t p = 1; p < places; p += 2) dure(p % 4 == 1 ? u : t, p, p, Annee());
  EXPECT_FALSE(CR::ProfesseursOntCreneauxCommuns(u, t, c2_));
  // Free everywhere in the A weeks, taken in the B weeks.
  const std::uint32_t v = Enseignant("Victor", 1080), w = Enseignant("William", 1080);
  EXPECT_TRUE(CR::ProfesseursOntCreneauxCommuns(v, w, c2_));
  dure(v, 0, places - 1, infos.SemainesQ2);
  EXPECT_FALSE(CR::ProfesseursOntCreneauxCommuns(v, w, c2_));
}

// The teacher choice of the selection list: the teachers admissible for
// every service, and the causes of the others.
TEST_F(RepartitionAutomatique, TheTeacherChoiceTellsTheAdmissibleAndWhyTheOthersAreNot) {
  const std::uint32_t a = Enseignant("Arnaud", 1080), b = Enseignant("Bruno", 1080),
                      c = Enseignant("Claire", 1080);
  Enseigne(a, francais_, {sixieme_, cinquieme_});
  Enseigne(b, francais_, {sixieme_});
  Enseigne(c, maths_, {sixieme_});
  const std::uint32_t s1 = Service(francais_, 100, {e_.c6A}), s2 = Service(francais_, 100, {e_.c5B});
  EXPECT_EQ(CR::ProfesseursPossiblesPourServices({s1}), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(CR::ProfesseursPossiblesPourServices({s1, s2}), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(CR::CausesEchecProfesseur(a), 0);
  EXPECT_EQ(CR::CausesEchecProfesseur(b), 1 << CR::PasDeProfPourNiveau);
  EXPECT_EQ(CR::CausesEchecProfesseur(c), 1 << CR::PasDeProfPourMatiere);
  CR::LibererTablesDeTravail();
  EXPECT_EQ(CR::CausesEchecProfesseur(c), 0);
}

// The generated collège distributed: every teacher given stays within his
// maximum of extra hours, and another process gives the same teachers.
std::string TeachersOfTheCollege(std::string* fautes) {
  generateur::TProgrammeDeBase programme{ModulesServices()};
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  if (!generateur::Generer(2026, generateur::College(), base, &erreur)) return "generation: " + erreur;
  SR::MettreAJourRepartition();
  CR::RepartirServices(nullptr);
  std::string r;
  std::int32_t donnes = 0;
  SR::Unite().Parcourir(0, [&] {
    const TServiceRepartition& s = *SR::Unite().Tampon();
    if (!s.EstPere) return false;
    donnes += s.EtatService == SR::Attribue;
    r += std::to_string(s.Ident) + ":" + std::to_string(s.EtatService) + "/" +
         std::to_string(WinProfesseur::IdentProfesseur(s.Professeur)) + "/" +
         std::to_string(s.CauseEchec) + " ";
    return false;
  });
  if (fautes) {
    if (donnes == 0) *fautes += "nothing given; ";
    WinProfesseur::Unite().Parcourir(0, [&] {
      const TProfesseur& p = *WinProfesseur::Unite().Tampon();
      if (p.NombreDOccurences == 1 && p.DureeRestante + p.MaxHeuresServices < 0)
        *fautes += std::to_string(WinProfesseur::Unite().NumeroCourant()) + " beyond his extra hours; ";
      return false;
    });
  }
  return r;
}

TEST(RepartitionDuCollege, TheSameBaseGivesTheSameTeachersInTwoProcesses) {
  std::string fautes;
  const std::string ici = TeachersOfTheCollege(&fautes);
  EXPECT_EQ(fautes, "");
  bool reussi = false;
  const std::string la = DansUnAutreProcessus([] { return TeachersOfTheCollege(nullptr); }, reussi);
  EXPECT_TRUE(reussi);
  EXPECT_EQ(la, ici);
}

// The generated collège distributed, then brought in line with its courses
// unchanged, twice: the services, their links and the teachers' remaining
// time stay byte for byte (its courses made period by period were cut and
// doubled at each entry of the distribution's displays).
TEST(RepartitionDuCollege, BringingAnUnchangedBaseInLineChangesNoRecord) {
  generateur::TProgrammeDeBase programme{ModulesServices()};
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(2026, generateur::College(), base, &erreur)) << erreur;
  SR::MettreAJourRepartition();
  CR::RepartirServices(nullptr);
  const auto enregistrements = [] {
    std::vector<std::vector<std::uint8_t>> v;
    for (const char* table : {SR::NomTable, WinRelationServicesRepartition::NomTable, RC::NomTable,
                              RK::NomTable, "PROFESSEUR"}) {
      TUniteTable& u = *UniteTable::Trouver(table);
      u.Parcourir(0, [&] {
        const auto* o = static_cast<const std::uint8_t*>(u.Handle());
        v.emplace_back(o, o + u.Description().TailleArticle);
        return false;
      });
    }
    return v;
  };
  const auto avant = enregistrements();
  for (int fois = 1; fois <= 2; ++fois) {
    SR::MettreAJourRepartition();
    EXPECT_TRUE(enregistrements() == avant) << "brought in line " << fois << " times";
  }
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

namespace AR = WinAffRepartition;

// Locking: a wished teacher becomes the proposed one, a given service is
// locked, a locked one unlocked, a failed one left; a service with neither
// is refused with a message rather than locked to nobody.
TEST_F(RepartitionAutomatique, LockingNeedsATeacherAndSwitchesTheStates) {
  const std::uint32_t a = Enseignant("Arnaud", 1080);
  const std::uint32_t voulu = Service(francais_, 100, {e_.c6A}, {}, a);
  const std::uint32_t donne = Service(francais_, 100, {e_.c5B});
  Ecrire(donne, [&](TServiceRepartition& x) {
    x.Professeur = a;
    x.EtatService = SR::Attribue;
  });
  const std::uint32_t echec = Service(maths_, 100, {e_.c6A});
  Ecrire(echec, [&](TServiceRepartition& x) { x.EtatService = SR::EnEchecRepart; });
  const std::uint32_t personne = Service(maths_, 100, {e_.c5B});
  const std::string message = AR::VerrouillerServices({voulu, donne, echec, personne});
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(Lu(voulu).EtatService, SR::VerrouilleRepart);
  EXPECT_EQ(Lu(voulu).Professeur, a);
  EXPECT_EQ(Lu(donne).EtatService, SR::VerrouilleRepart);
  EXPECT_EQ(Lu(echec).EtatService, SR::EnEchecRepart);
  EXPECT_EQ(Lu(personne).EtatService, SR::NonAttribue);
  CR::CalculerDureeTotale();
  EXPECT_EQ(CR::Totaux().DureeAttribuee, 120);
  EXPECT_EQ(AR::VerrouillerServices({donne}), "");
  EXPECT_EQ(Lu(donne).EtatService, SR::Attribue);
}

TEST_F(RepartitionAutomatique, AChosenTeacherIsProposedLockedOrWished) {
  const std::uint32_t a = Enseignant("Arnaud", 1080);
  const std::uint32_t s = Service(francais_, 100, {e_.c6A}, {}, a);
  AR::AffecterProfesseurAuxServices({s}, martin_, true);
  EXPECT_EQ(Lu(s).Professeur, martin_);
  EXPECT_EQ(Lu(s).EtatService, SR::VerrouilleRepart);
  EXPECT_EQ(Lu(s).ProfInitial, 0u);
  AR::AffecterProfesseurAuxServices({s}, WinProfesseur::NumeroProfesseurNonDesigne(), true);
  EXPECT_EQ(Lu(s).Professeur, 0u);
  EXPECT_EQ(Lu(s).EtatService, SR::NonAttribue);
  AR::AffecterProfesseurAuxServices({s}, a, false);
  EXPECT_EQ(Lu(s).ProfInitial, a);
  EXPECT_EQ(Lu(s).EtatService, SR::NonAttribue);
}

// The grid: one cumulative line per sort value at the top of its group,
// totalling its heads; children under their head; folding hides them.
TEST_F(RepartitionAutomatique, TheGridGroupsItsLinesUnderCumulativeLines) {
  const std::uint32_t a = Enseignant("Arnaud", 1080);
  const std::uint32_t s1 = Service(francais_, 100, {e_.c6A}, {}, a);
  const std::uint32_t s2 = Service(maths_, 200, {e_.c5B}, {}, a);
  const std::uint32_t s3 = Service(maths_, 50, {e_.c6A});
  AR::ColonneTriRegroupement = AR::ColNomProfSouhaite;
  AR::AfficherLignesCumul = true;
  AR::LignesDeployees = true;
  AR::TGrille g;
  g.Reconstruire(true);
  const auto& l = g.Lignes();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_TRUE(l[0].EstCumul());
  EXPECT_EQ(l[0].Duree, 180);
  EXPECT_EQ(l[1].Service, s1);
  EXPECT_EQ(l[2].Service, s2);
  EXPECT_TRUE(l[3].EstCumul());  // the services without a wished teacher last
  EXPECT_EQ(l[3].Duree, 30);
  EXPECT_EQ(l[4].Service, s3);
  EXPECT_NE(AR::TexteTotauxLigneCumul(l[0]).find("3h00"), std::string::npos)
      << AR::TexteTotauxLigneCumul(l[0]);
  AR::AfficherLignesCumul = false;
  g.Reconstruire(false);
  EXPECT_EQ(g.Lignes().size(), 3u);
  AR::AfficherLignesCumul = true;
  const AR::TEtatSelection e = AR::EtatSelection({s1, s2});
  EXPECT_TRUE(e.Regrouper);
  EXPECT_FALSE(e.Enlever);
  EXPECT_FALSE(AR::EtatSelection({s1}).Repartir);
}

// Validating writes the proposed teacher into the course of the service.
TEST_F(RepartitionAutomatique, ValidatingWritesTheProposedTeachersIntoTheCourses) {
  const std::uint32_t s = Service(francais_, 200, {e_.c6A});
  ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, dupont_, 1, Annee()));
  Ecrire(s, [&](TServiceRepartition& x) {
    x.Professeur = martin_;
    x.EtatService = SR::Attribue;
  });
  EXPECT_EQ(AR::AppliquerRepartition(false), 1);
  std::vector<std::uint32_t> profs;
  for (std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(c2_, WinRelationCoursRessource::Professeur))
    profs.push_back(WinRelationCoursRessource::RessourceRelation(l));
  EXPECT_EQ(profs, (std::vector<std::uint32_t>{martin_}));
  EXPECT_EQ(Lu(s).ProfInitial, martin_);
  std::uint32_t lien = 0;
  RK::ParcourirRelationsDuService(s, [&] {
    lien = RK::Unite().Tampon()->Professeur;
    return false;
  });
  EXPECT_EQ(lien, martin_);
}

// A service one of whose courses refuses its teacher is written nowhere:
// the course already changed is given back, the wish stays, and the
// service is reported; the other services are written.
TEST_F(RepartitionAutomatique, AServiceRefusedByOneOfItsCoursesIsLeftWholeAndReported) {
  auto profs = [](std::uint32_t cours) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(cours, WinRelationCoursRessource::Professeur))
      v.push_back(WinRelationCoursRessource::RessourceRelation(l));
    std::sort(v.begin(), v.end());
    return v;
  };
  const std::uint32_t petit = Enseignant("Petit", 1080), absent = Enseignant("Absent", 1080);
  const std::uint32_t s = Service(francais_, 300, {e_.c6A});
  ASSERT_TRUE(RK::CreerRelation(s, c1_, 100, dupont_, 1, Annee()));
  // A link naming a teacher the course no longer has: its change is refused.
  ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, absent, 1, Annee()));
  Ecrire(s, [&](TServiceRepartition& x) {
    x.Professeur = petit;
    x.ProfInitial = dupont_;
    x.EtatService = SR::Attribue;
  });
  const std::vector<std::uint32_t> avant1 = profs(c1_), avant2 = profs(c2_);
  std::vector<std::uint32_t> refuses;
  EXPECT_EQ(AR::AppliquerRepartition(false, &refuses), 0);
  EXPECT_EQ(refuses, std::vector<std::uint32_t>{s});
  EXPECT_EQ(profs(c1_), avant1) << "the course changed first is given back";
  EXPECT_EQ(profs(c2_), avant2);
  EXPECT_EQ(Lu(s).ProfInitial, dupont_) << "the wish is not recorded as applied";
  EXPECT_NE(AR::TexteRefusApplication(refuses).find("Petit"), std::string::npos)
      << AR::TexteRefusApplication(refuses);
  // Without the refused link the service is written.
  RK::ParcourirRelationsDuService(s, [&] {
    if (RK::Unite().Tampon()->Cours == c2_) RK::Unite().SupprimerCourant(false);
    return false;
  });
  refuses.clear();
  EXPECT_EQ(AR::AppliquerRepartition(false, &refuses), 1);
  EXPECT_TRUE(refuses.empty());
  const std::vector<std::uint32_t> apres = profs(c1_);
  EXPECT_TRUE(std::binary_search(apres.begin(), apres.end(), petit));
  EXPECT_EQ(Lu(s).ProfInitial, petit);
}

// A course both of whose teacher slots go to one teacher is copied: the
// course and its copy each hold one of his slots, both unplaced, and each
// service's link names the course it was written into. Whoever he is: a
// newcomer, or one of the course's two teachers (whose other slot then
// leaves the course, rather than the slot he keeps).
TEST_F(RepartitionAutomatique, TwoSlotsOfACourseGivenToOneTeacherMakeACopy) {
  auto profs = [](std::uint32_t cours) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(cours, WinRelationCoursRessource::Professeur))
      v.push_back(WinRelationCoursRessource::RessourceRelation(l));
    return v;
  };
  auto coursEnseignes = [] {
    std::uint32_t n = 0;
    WinCours::Unite().Parcourir(0, [&] {
      n += WinCours::Unite().Tampon()->StatutCours == WinCours::Enseignement;
      return false;
    });
    return n;
  };
  const std::uint32_t durand = Enseignant("Durand", 1080);
  for (std::uint32_t x : {durand, dupont_, martin_}) {
    SCOPED_TRACE(x);
    const std::uint32_t c = Cours(WinCours::Enseignement);
    Lier(c, dupont_, GProf);
    Lier(c, martin_, GProf);
    Lier(c, e_.c6A, GClasse);
    const std::uint32_t a = Service(francais_, 100, {e_.c6A}), b = Service(francais_, 100, {e_.c6A});
    ASSERT_TRUE(RK::CreerRelation(a, c, 100, dupont_, 0, Annee()));
    const std::uint32_t la = RK::Unite().NumeroCourant();
    ASSERT_TRUE(RK::CreerRelation(b, c, 100, martin_, 0, Annee()));
    const std::uint32_t lb = RK::Unite().NumeroCourant();
    for (std::uint32_t s : {a, b})
      Ecrire(s, [&](TServiceRepartition& y) {
        y.Professeur = x;
        y.EtatService = SR::Attribue;
      });
    const std::uint32_t avant = coursEnseignes();
    std::vector<std::uint32_t> refuses;
    EXPECT_EQ(AR::AppliquerRepartition(false, &refuses), 2);
    EXPECT_TRUE(refuses.empty());
    ASSERT_EQ(coursEnseignes(), avant + 1);
    TRelationServiceRepartCours ka{}, kb{};
    ASSERT_TRUE(RK::Unite().CopierArticle(la, &ka));
    ASSERT_TRUE(RK::Unite().CopierArticle(lb, &kb));
    EXPECT_NE(ka.Cours, kb.Cours);
    EXPECT_TRUE(ka.Cours == c || kb.Cours == c);
    for (const TRelationServiceRepartCours& k : {ka, kb}) {
      EXPECT_EQ(k.Professeur, x);
      EXPECT_EQ(profs(k.Cours), std::vector<std::uint32_t>{x}) << k.Cours;
      EXPECT_EQ(WinCours::Unite().Valeur(k.Cours, &TCours::Etat), WinCours::NonPlace);
    }
    EXPECT_EQ(Lu(a).ProfInitial, x);
    EXPECT_EQ(Lu(b).ProfInitial, x);
    // Written: the next case writes its own services only.
    for (std::uint32_t s : {a, b}) Ecrire(s, [](TServiceRepartition& y) { y.EtatService = SR::NonAttribue; });
  }
}

// With the validation's option, a service given no teacher puts the
// undesignated teacher into its course; without it the course keeps its
// teacher.
TEST_F(RepartitionAutomatique, TheUndesignatedTeacherTakesTheServicesGivenNoTeacherWhenAsked) {
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  ASSERT_NE(nonDesigne, 0u);
  const std::uint32_t s = Service(francais_, 200, {e_.c6A});
  ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, dupont_, 0, Annee()));
  auto profs = [this] {
    std::vector<std::uint32_t> v;
    for (std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(c2_, WinRelationCoursRessource::Professeur))
      v.push_back(WinRelationCoursRessource::RessourceRelation(l));
    return v;
  };
  EXPECT_EQ(AR::AppliquerRepartition(false), 0);
  EXPECT_EQ(profs(), std::vector<std::uint32_t>{dupont_});
  EXPECT_EQ(AR::AppliquerRepartition(true), 1);
  EXPECT_EQ(profs(), std::vector<std::uint32_t>{nonDesigne});
  EXPECT_EQ(WinCours::Unite().Valeur(c2_, &TCours::Etat), WinCours::NonPlace);
}

// Writing teachers into the courses has the absences' decisions checked
// again, once, and only when a course changed.
TEST_F(RepartitionAutomatique, WritingTeachersIntoTheCoursesChecksTheAbsencesAgain) {
  const std::uint32_t s = Service(francais_, 200, {e_.c6A});
  ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, dupont_, 0, Annee()));
  const auto ancien = WinAbsence::Services.ActualiserAbsences;
  int appels = 0;
  WinAbsence::Services.ActualiserAbsences = [&](bool) { ++appels; };
  EXPECT_EQ(AR::AppliquerRepartition(false), 0);
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(AR::AppliquerRepartition(true), 1);
  EXPECT_EQ(appels, 1);
  WinAbsence::Services.ActualiserAbsences = ancien;
}

// The teacher choice: "none" first, the teachers of the subjects with
// their balance, the one who cannot take the service in red with his
// cause, and a teacher already full hidden by the free filter.
TEST_F(RepartitionAutomatique, TheTeacherChoiceShowsBalancesAndRefusals) {
  const std::uint32_t a = Enseignant("Arnaud", 1080), b = Enseignant("Bruno", 1080),
                      c = Enseignant("Claire", 60, 0);
  Enseigne(a, francais_, {sixieme_});
  Enseigne(b, francais_, {cinquieme_});
  Enseigne(c, francais_, {sixieme_});
  Enseigne(Enseignant("Denis", 1080), maths_, {sixieme_});
  const std::uint32_t s = Service(francais_, 150, {e_.c6A}, {}, a);
  Verrouiller(Service(francais_, 100, {e_.c5B}), c);
  AR::FiltreLibres = true;
  AR::FiltreDiscipline = false;
  AR::FiltreMatieres = true;
  std::vector<AR::TLigneChoix> lignes = AR::RemplirChoixProfesseur({s});
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].Professeur, WinProfesseur::NumeroProfesseurParDefaut());
  EXPECT_EQ(lignes[1].Professeur, a);
  EXPECT_FALSE(lignes[1].Refuse);
  EXPECT_EQ(lignes[1].Apport, 1080);
  EXPECT_EQ(lignes[1].Utilise, 90);  // the service wishes him
  EXPECT_EQ(lignes[2].Professeur, b);
  EXPECT_TRUE(lignes[2].Refuse);
  EXPECT_EQ(lignes[2].Causes, 1 << CR::PasDeProfPourNiveau);
  // Claire holds 1h of her 1h: shown without the free filter.
  AR::FiltreLibres = false;
  lignes = AR::RemplirChoixProfesseur({s});
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[3].Professeur, c);
  EXPECT_EQ(lignes[3].Utilise, 60);
  AR::FiltreLibres = true;
}

// The lines above the teacher choice: services of one discipline in all
// give the discipline, what every teacher brings, the discipline's needs (a
// group's time counted once, through its head) and what of them is given
// already, then the subject or several; services of two disciplines give
// none. Services each asking a teacher of its own discipline, in two
// disciplines, leave only "none" to choose.
TEST_F(RepartitionAutomatique, TheTeacherChoiceTellsTheNeedsOfTheDiscipline) {
  for (std::uint32_t p : {dupont_, martin_}) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(p));
    WinProfesseur::Unite().Tampon()->QuotiteService = 0;
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  }
  const std::uint32_t lettres = Discipline("L0200"), langues = Discipline("L0400");
  ASSERT_TRUE(WinDiscipline::Unite().AllerA(lettres));
  WinDiscipline::Unite().Tampon()->Libelle = "Lettres";
  ASSERT_TRUE(Xi::Modifier(WinDiscipline::Unite().Handle()));
  const std::uint32_t a = Enseignant("Arnaud", 1080, 600, lettres);
  Enseignant("Bruno", 1080, 600, lettres);
  Enseignant("Claire", 60, 0, langues);
  Enseigne(a, francais_, {sixieme_, cinquieme_});
  const auto discipline = [](std::uint32_t s, std::uint32_t d, bool sienne) {
    Ecrire(s, [&](TServiceRepartition& x) {
      x.Discipline = d;
      x.ProfDeLaDiscipline = sienne;
    });
  };
  // 1h30 not given; a group of 2 x 1h00 given to Arnaud.
  const std::uint32_t libre = Service(francais_, 150, {e_.c6A});
  discipline(libre, lettres, true);
  const std::uint32_t f1 = Service(francais_, 100, {e_.c5B}), f2 = Service(francais_, 100, {e_.c6A});
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, francais_));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  for (std::uint32_t f : {f1, f2}) {
    ASSERT_TRUE(WinRelationServicesRepartition::CreerRelation(pere, f));
    discipline(f, lettres, true);
  }
  Ecrire(pere, [&](TServiceRepartition& x) {
    x.NombreDeFils = 2;
    x.DureeService = 200;
    x.Professeur = a;
    x.EtatService = SR::Attribue;
  });
  discipline(pere, lettres, true);
  const std::uint32_t anglais = Service(maths_, 100, {e_.c5B});
  discipline(anglais, langues, true);

  const auto lignes = [](const std::string& t) {
    std::vector<std::string> v;
    for (std::size_t debut = 0;;) {
      const std::size_t fin = t.find("\r\n", debut);
      v.push_back(t.substr(debut, fin - debut));
      if (fin == std::string::npos) return v;
      debut = fin + 2;
    }
  };
  const auto d = [](std::int32_t minutes) {
    return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
  };
  const std::vector<std::string> attendu = {
      Traduction::Traduire("FicLstSelectionServiceDestination"),
      "Discipline : Lettres",
      "Apport : " + d(1080 + 1080 + 60),
      "Besoins : " + d(210),
      "Déjà consommé : " + d(120),
      "Matière : Français"};
  EXPECT_EQ(lignes(AR::CommentaireChoix(AR::ContexteChoix({libre}))), attendu);
  EXPECT_EQ(lignes(AR::CommentaireChoix(AR::ContexteChoix({libre, f1}))), attendu);
  EXPECT_EQ(AR::CommentaireChoix(AR::ContexteChoix({libre, anglais})), "") << "two disciplines: no comment";
  Ecrire(anglais, [&](TServiceRepartition& x) { x.Discipline = lettres; });
  EXPECT_EQ(lignes(AR::CommentaireChoix(AR::ContexteChoix({libre, anglais}))).back(), "Matières : plusieurs");

  // Each asks a teacher of its own discipline, in two disciplines.
  discipline(anglais, langues, true);
  AR::FiltreDiscipline = false;
  const std::vector<AR::TLigneChoix> choix = AR::RemplirChoixProfesseur({libre, anglais});
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(choix[0].Professeur, WinProfesseur::NumeroProfesseurParDefaut());
  EXPECT_TRUE(AR::FiltreDiscipline) << "a discipline asked switches its filter on";
}

// Folding: a group of two subjects folds from its subject cell alone; the
// expand button folds every group and unfolds them again.
TEST_F(RepartitionAutomatique, TheGridFoldsAGroupAloneOrEveryGroup) {
  const std::uint32_t a = Service(maths_, 100, {e_.c6A}), b = Service(francais_, 100, {e_.c6A});
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  for (std::uint32_t f : {a, b}) ASSERT_TRUE(WinRelationServicesRepartition::CreerRelation(pere, f));
  Ecrire(pere, [](TServiceRepartition& x) {
    x.NombreDeFils = 2;
    x.DureeService = 200;
  });
  Service(maths_, 100, {e_.c5B});
  AR::LignesDeployees = true;
  AR::AfficherLignesCumul = false;
  AR::TGrille g;
  g.Reconstruire(true);
  EXPECT_EQ(g.NombreVisibles(), 4);
  g.BasculerGroupe(pere);
  EXPECT_EQ(g.NombreVisibles(), 2);
  g.BasculerGroupe(pere);
  EXPECT_EQ(g.NombreVisibles(), 4);
  g.BasculerDeploiement();
  EXPECT_EQ(g.NombreVisibles(), 2);
  g.BasculerDeploiement();
  EXPECT_EQ(g.NombreVisibles(), 4);
  // The children follow their head in the grid's order.
  const auto& l = g.Lignes();
  const auto tete = std::find_if(l.begin(), l.end(), [&](const AR::TLigne& x) { return x.Service == pere; });
  ASSERT_NE(tete, l.end());
  ASSERT_LE(tete + 2, l.end() - 1);
  EXPECT_FALSE((tete + 1)->EstPere);
  EXPECT_FALSE((tete + 2)->EstPere);
  AR::AfficherLignesCumul = true;
}

}  // namespace
}  // namespace zem::tests
