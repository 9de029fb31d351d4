// The alternations: the default and standard ones of a base, codes unique
// whatever their case, the default alternation and the standard ones kept,
// the records of old files, the checks with their corrections, the repair
// read, the merge, and the restoring of a standard fortnight alternation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "framework/Exceptions.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::tests::alternances {
namespace {

using namespace WinAlternance;
using LiensPeriodes::Tous;

TAlternance Article(std::uint32_t numero) { return CopieArticle(WinAlternance::Unite(), numero); }

// Gives 0 when no alternation has the code. The guard is declared before the move, so it is
// destroyed after the number has been read for the return.
std::uint32_t NumeroDe(const char* code) {
  TGardePosition garde(WinAlternance::Unite());
  return AllerALAlternanceDeCode(code) ? WinAlternance::Unite().NumeroCourant() : 0;
}

// The codes in the order of the walk; the callback returns false to go on to the end.
std::vector<std::string> Codes() {
  std::vector<std::string> codes;
  ParcourirAlternances(0, [&] {
    codes.push_back(CodeAlternanceCourante());
    return false;
  });
  return codes;
}

const TypeDomaineHebdomadaire Annee = Semaines(1, 52);

class Alternances : public BaseCalendrier {
 protected:
  // The alternations made again with another denominator.
  void RefaireAvecDenominateur(std::int32_t d) {
    // The denominator comes first because the weights of the new alternations are worked out from
    // it. The table is emptied next, since the creation adds nothing to a table that already holds
    // them.
    WinPreference::InfosBaseCourante().DenominateurAlternance = d;
    NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
    CreerAlternancesParDefaut();
  }
};

TEST_F(Alternances, ANewBaseHoldsTheDefaultAlternationAndTheFortnightOnes) {
  struct Cas {
    std::int32_t Denominateur;
    std::uint32_t Demi;
  };
  // Half the denominator is rounded up: 36 gives 18, 35 gives 18 (17.5) and 37 gives 19 (18.5).
  for (const Cas c : {Cas{36, 18}, Cas{35, 18}, Cas{37, 19}}) {
    SCOPED_TRACE(c.Denominateur);
    RefaireAvecDenominateur(c.Denominateur);
    ASSERT_EQ(Codes(), (std::vector<std::string>{"", "H", "Q", "Q1", "Q2"}));
    // The default alternation has the empty code, no weight and no weeks, though its choice is
    // every week; the four others cover the whole year.
    const struct {
      const char* Code;
      std::uint32_t Numerateur;
      std::uint8_t Choix;
      TypeDomaineHebdomadaire Semaines;
    } attendus[] = {
        {"", 0, ToutesLesSemaines, {}},
        {"H", static_cast<std::uint32_t>(c.Denominateur), ToutesLesSemaines, Annee},
        {"Q", c.Demi, UneSemaineSurDeux, Annee},
        {"Q1", c.Demi, PremiereSemaine, Annee},
        {"Q2", c.Demi, SecondeSemaine, Annee},
    };
    for (const auto& a : attendus) {
      const TAlternance x = Article(NumeroDe(a.Code));
      EXPECT_EQ(x.Numerateur, a.Numerateur) << a.Code;
      EXPECT_EQ(x.ChoixFrequence, a.Choix) << a.Code;
      EXPECT_EQ(x.DomaineAlternance, a.Semaines) << a.Code;
    }
    EXPECT_EQ(NumeroAlternanceParDefaut(), NumeroDe(""));
  }
  // Made again on a full table: nothing more.
  CreerAlternancesParDefaut();
  EXPECT_EQ(NombreDAlternances(), 5u);
}

TEST_F(Alternances, TheDefaultAlternationStandsForAnEmptyReferenceOfTranslatedData) {
  // The translations exist before the alternations are made again, so that the creation can record
  // what an empty reference becomes.
  WinTranslation::Creer();
  NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
  CreerAlternancesParDefaut();
  // 0 is the empty reference; after translation it must be the number of the default alternation.
  std::uint32_t vide = 0;
  ASSERT_TRUE(WinTranslation::TraduireReference(vide, WinAlternance::Unite().Handle()));
  EXPECT_EQ(vide, NumeroAlternanceParDefaut());
}

TEST_F(Alternances, ACodeIsUniqueWhateverItsCaseAndCutToThreeCharacters) {
  // Differs from the Q1 of the base by its case alone, so it is refused.
  EXPECT_FALSE(CreerAlternance("q1", 18, PremiereSemaine, Annee));
  ASSERT_TRUE(CreerAlternance("Math", 10, ToutesLesSemaines, {}));
  EXPECT_EQ(CodeAlternanceCourante(), "Mat");
  // The comparison is made with the code as kept: MAT meets Mat, the first three letters of Math.
  EXPECT_FALSE(CreerAlternance("MAT", 11, ToutesLesSemaines, {}));
  EXPECT_TRUE(ModifierCodeAlternanceCourante("Arts"));
  EXPECT_EQ(CodeAlternanceCourante(), "Art");
  // A change of code follows the same rule as a creation: h meets the H of the base.
  EXPECT_FALSE(ModifierCodeAlternanceCourante("h"));
  // The five of a new base and the one created here: the refused calls added nothing.
  EXPECT_EQ(NombreDAlternances(), 6u);
}

// The default alternation (whose deletion would hand its courses the very
// alternation deleted) and the standard ones are deleted only when forced,
// and keep their codes.
TEST_F(Alternances, TheDefaultAndTheStandardAlternationsAreKept) {
  // The quarterly calendar and its periods bring T1, T12 and T23, which count as standard while
  // that calendar is there.
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 1));
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(calendrier));
  for (const char* code : {"", "H", "Q", "Q1", "Q2", "T1", "T12", "T23"}) {
    SCOPED_TRACE(code);
    const std::uint32_t n = NumeroDe(code);
    ASSERT_NE(n, 0u);
    EXPECT_FALSE(SupprimerAlternance(n, false));
    EXPECT_TRUE(ExisteAlternance(n));
    // The change of code acts on the current alternation, hence the move before it.
    ASSERT_TRUE(AllerALAlternance(n));
    EXPECT_FALSE(ModifierCodeAlternanceCourante("Zz"));
    EXPECT_EQ(CodeAlternanceCourante(), code);
  }
  // A fortnight alternation keeps the weight the denominator gives it.
  ASSERT_TRUE(AllerALAlternance(NumeroDe("H")));
  // With a denominator of 36 the weight of H can be nothing but 36: 30 is refused, and 36, which
  // changes nothing, is accepted.
  EXPECT_FALSE(ModifierNumerateurAlternanceCourante(30));
  EXPECT_TRUE(ModifierNumerateurAlternanceCourante(36));
  EXPECT_EQ(Article(NumeroDe("H")).Numerateur, 36u);
  // Without a quarterly calendar, the quarters' codes are ordinary ones.
  ASSERT_TRUE(WinCalendrier::Unite().AppliquerA(
      calendrier, [] { return WinCalendrier::ModifierLibelleCalendrierCourant("Autre"); }));
  // Another label is enough for the calendar to stop being the quarterly one: T1 is then deleted
  // without force, and its links go with it.
  const std::uint32_t t1 = NumeroDe("T1");
  ASSERT_TRUE(AllerALAlternance(t1));
  EXPECT_FALSE(EstAlternanceStandardCourante());
  EXPECT_TRUE(SupprimerAlternance(t1, false));
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({t1, Tous, Tous}), 0u);
  // Forced, a standard alternation goes with its links.
  const std::uint32_t q = NumeroDe("Q");
  // Checked before the deletion, so that the count of 0 after it proves that links were removed.
  ASSERT_GT(LiensPeriodes::NombreDeLiens({q, Tous, Tous}), 0u);
  EXPECT_TRUE(SupprimerAlternance(q, true));
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({q, Tous, Tous}), 0u);
}

TEST_F(Alternances, RecordsOfOldFiles) {
  struct Cas {
    TypeVersion Version;
    std::vector<OctetsArticle> Articles;
    std::vector<TAlternance> Attendus;
  };
  // The 8 byte record: the code from byte 0 and the weight at byte 4, with neither choice nor
  // weeks.
  const auto huit = [](const std::string& code, std::uint32_t numerateur) {
    return OctetsArticle(8).Texte(0, code).Entier(4, numerateur);
  };
  // The 16 byte record adds the choice at byte 8 and the weeks from byte 9.
  const auto seize = [](const std::string& code, std::uint32_t numerateur, std::uint8_t choix,
                        const TypeDomaineHebdomadaire& semaines) {
    return OctetsArticle(16)
        .Texte(0, code)
        .Entier(4, numerateur)
        .Octet(8, choix)
        .Domaine(9, semaines);
  };
  // Ident stays at 0 here: the loop below compares it with the place of the record instead.
  const auto a = [](const char* code, std::uint32_t numerateur, std::uint8_t choix,
                    const TypeDomaineHebdomadaire& semaines) {
    TAlternance x{};
    x.Code = code;
    x.Numerateur = numerateur;
    x.ChoixFrequence = choix;
    x.DomaineAlternance = semaines;
    return x;
  };
  // In version 8 the choice and the weeks follow from the code: Q gets 6, which is 2 for Q1 plus 4
  // for Q2, and the whole year; an unknown code gets 1 and no weeks. In version 9 they are read as
  // written, so the second record keeps 4 and weeks 3 to 9. In both, leading blanks become
  // underscores, one for one: two tabs before B give __B.
  const std::vector<Cas> cas = {
      {Version::Creer("ZEM", 8, 2, 0, 0),
       {huit("", 0), huit("H", 36), huit("Q", 18), huit("Q1", 18), huit("Q2", 18), huit(" A", 9),
        huit("\t\tB", 4)},
       {a("", 0, 1, {}), a("H", 36, 1, Annee), a("Q", 18, 6, Annee), a("Q1", 18, 2, Annee),
        a("Q2", 18, 4, Annee), a("_A", 9, 1, {}), a("__B", 4, 1, {})}},
      {Version::Creer("ZEM", 9, 0, 0, 0),
       {seize("", 0, 1, {}), seize(" Q1", 18, 4, Semaines(3, 9))},
       {a("", 0, 1, {}), a("_Q1", 18, 4, Semaines(3, 9))}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Version.Version);
    // Both tables and the translations start empty for each case, so that the numbers run from 1
    // and no link is left from the case before.
    NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
    NetBase::Courante()->TableParNom(LiensPeriodes::TableLiens)->RecreerStock();
    WinTranslation::Creer();
    LireAncien(&LireAlternancesAncienFormat, c.Articles, c.Version);
    ASSERT_EQ(NombreDAlternances(), c.Attendus.size());
    for (std::uint32_t n = 1; n <= c.Attendus.size(); ++n) {
      const TAlternance x = Article(n), e = c.Attendus[n - 1];
      EXPECT_EQ(x.Code.str(), e.Code.str());
      EXPECT_EQ(x.Numerateur, e.Numerateur) << e.Code.str();
      EXPECT_EQ(x.ChoixFrequence, e.ChoixFrequence) << e.Code.str();
      EXPECT_EQ(x.DomaineAlternance, e.DomaineAlternance) << e.Code.str();
      EXPECT_EQ(x.Ident, n);
      // A reference in the old file is the place of the record, counted from 1. Read into an empty
      // table, record n gets number n, so the translation gives back the same value.
      std::uint32_t place = n;
      ASSERT_TRUE(WinTranslation::TraduireReference(place, WinAlternance::Unite().Handle()));
      EXPECT_EQ(place, n);
    }
  }
  // After the base before version 9: the full-year period in no calendar with
  // the default alternation and the fortnight ones (the last file read was of
  // version 9: no new link).
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({}), 0u);
  NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
  LireAncien(&LireAlternancesAncienFormat,
             {huit("", 0), huit("H", 36), huit("Q", 18), huit("Q1", 18), huit("Q2", 18)},
             Version::Creer("ZEM", 8, 0, 0, 0));
  // One link for each of the five records read, all to the full-year period, with 0 for no
  // calendar.
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({Tous, WinPeriode::NumeroPeriodeAnneeComplete(), 0}), 5u);
}

// X and x are the same code, so the second record cannot be added. The reading stops with an
// exception instead of skipping it, as later references to that record would have no target.
TEST_F(Alternances, AnOldRecordWhoseCodeIsTakenStopsTheReading) {
  NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
  WinTranslation::Creer();
  EXPECT_THROW(LireAncien(&LireAlternancesAncienFormat,
                          {OctetsArticle(8).Texte(0, "X").Entier(4, 3),
                           OctetsArticle(8).Texte(0, "x").Entier(4, 4)},
                          Version::Creer("ZEM", 8, 0, 0, 0)),
               EReadZemError);
}

TEST_F(Alternances, ChecksAndTheirCorrections) {
  // The creation does not check the weight: 40 is kept although the denominator is 36, which gives
  // the checks below something to find.
  ASSERT_TRUE(CreerAlternance("X", 40, ToutesLesSemaines, {}));
  const std::uint32_t x = WinAlternance::Unite().NumeroCourant();
  // Checked and reported, not corrected.
  EXPECT_FALSE(VerifierAlternanceCourante(false, true));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Numérateur incorrect pour l'alternance Alternance : Code = 'X';"});
  EXPECT_EQ(Article(x).Numerateur, 40u);
  // Corrected: the weight; then, checked again, the weeks.
  EXPECT_FALSE(VerifierAlternanceCourante(true, false));
  // A weight above the denominator is brought down to it: 40 becomes 36.
  EXPECT_EQ(Article(x).Numerateur, 36u);
  ASSERT_TRUE(AllerALAlternance(x));
  // X is linked to no period, so the weeks it should have are none, and 1 to 3 are an error.
  ASSERT_TRUE(FixerDomaineAlternance(x, Semaines(1, 3)));
  EXPECT_FALSE(VerifierAlternanceCourante(true, true));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Domaine incorrect pour l'alternance Alternance : Code = 'X';"});
  EXPECT_TRUE(Article(x).DomaineAlternance.Vide());
  // The default alternation keeps no weeks.
  const std::uint32_t d = NumeroAlternanceParDefaut();
  // These weeks are set directly, without the check that would empty them again.
  ASSERT_TRUE(FixerDomaineAlternance(d, Semaines(4, 5)));
  ASSERT_TRUE(AllerALAlternance(d));
  EXPECT_FALSE(VerifierDomaineAlternanceCourante(true, false));
  EXPECT_TRUE(Article(d).DomaineAlternance.Vide());
  // Q is one week in two while linked to the full-year period in no calendar,
  // every week otherwise.
  const std::uint32_t q = NumeroDe("Q");
  ASSERT_TRUE(AllerALAlternance(q));
  EXPECT_TRUE(VerifierChoixFrequenceAlternanceCourante(false, false));
  // Taken straight from the store, the links go without updating Q. Its weeks are then set by hand
  // from the links left, so that the choice is the one thing still wrong when the check runs.
  RetirerLiensDuStock({q, Tous, 0});
  ASSERT_TRUE(ModifierDomaineAlternance(q, LiensPeriodes::SemainesDesPeriodesDeLAlternance(q)));
  EXPECT_EQ(Article(q).ChoixFrequence, UneSemaineSurDeux);
  ASSERT_TRUE(AllerALAlternance(q));
  EXPECT_FALSE(VerifierChoixFrequenceAlternanceCourante(true, true));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Frequence incorrect pour l'alternance Alternance : Code = 'Q';"});
  EXPECT_EQ(Article(q).ChoixFrequence, ToutesLesSemaines);
  // The corrections above must leave the whole table in order: a check without correction finds
  // nothing.
  EXPECT_TRUE(VerifierTableAlternance(false, true));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Alternances, TheTableCheckRestoresTheFortnightAlternations) {
  ASSERT_TRUE(SupprimerAlternance(NumeroDe("Q2"), true));
  // The direct setter takes 20, where the ordinary change of weight refuses a value other than 36
  // for H.
  ASSERT_TRUE(WinAlternance::Unite().AppliquerA(
      NumeroDe("H"), [] { return FixerNumerateurAlternanceCourante(20); }));
  // Two errors are present, H with 20 and Q2 absent, but this pass reports and corrects the first
  // one alone. Four passes are needed in all: H, then Q2 and its weeks, then the choice of Q2,
  // then a pass that finds nothing.
  EXPECT_FALSE(VerifierTableAlternance(true, true));
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{
          "L'alternance par défaut de code H n'existe pas ou n'a pas le numérateur voulu 36"}));
  EXPECT_EQ(Article(NumeroDe("H")).Numerateur, 36u);
  // The first failure ends the defaults' check: Q2 is made on the next one.
  EXPECT_EQ(NumeroDe("Q2"), 0u);
  EXPECT_FALSE(VerifierTableAlternance(true, true));
  // Made again without links: its weeks, then its fortnight choice, follow
  // from its having no period.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "L'alternance par défaut de code Q2 n'existe pas ou n'a pas le numérateur voulu 18",
                "Domaine incorrect pour l'alternance Alternance : Code = 'Q2';"}));
  EXPECT_EQ(Article(NumeroDe("Q2")).Numerateur, 18u);
  // With its weeks already emptied, Q2 still has its fortnight choice, which does not fit an
  // alternation without links.
  EXPECT_FALSE(VerifierTableAlternance(true, true));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Frequence incorrect pour l'alternance Alternance : Code = 'Q2';"});
  EXPECT_TRUE(VerifierTableAlternance(true, true));
}

TEST_F(Alternances, TheRepairReadEmptiesTheWeeksOfTheDefaultAlternation) {
  ASSERT_TRUE(FixerDomaineAlternance(NumeroAlternanceParDefaut(), Semaines(2, 6)));
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Reparer.ZEM")));
  // The same file is read twice. The ordinary read comes first and shows that the weeks 2 to 6
  // were really saved; the repair read then empties them.
  for (const bool reparer : {false, true}) {
    SCOPED_TRACE(reparer);
    NetBases::LectureEnReparation = reparer;
    ASSERT_TRUE(bases_.Charger(dossier_.fichier("Reparer.ZEM")));
    // The flag is shared by all reads, so it is put back before the checks, which could otherwise
    // end the test's work with it still set.
    NetBases::LectureEnReparation = false;
    EXPECT_EQ(Article(NumeroAlternanceParDefaut()).DomaineAlternance.Vide(), reparer);
  }
}

TEST_F(Alternances, DeletingAnAlternationTakesItsLinks) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, 1));
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriode("P1", Semaines(1, 10), c));
  const std::uint32_t p1 = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriode("P2", Semaines(11, 20), c));
  const std::uint32_t p2 = WinPeriode::Unite().NumeroCourant();
  // Created with the weeks that its two periods will give it, 1 to 10 and 11 to 20, so that the
  // table check at the end has no difference to report on them.
  ASSERT_TRUE(CreerAlternance("X", 10, ToutesLesSemaines, Semaines(1, 20)));
  const std::uint32_t x = WinAlternance::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(x, p1, c));
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(x, p2, c));
  EXPECT_EQ(SemainesDesPeriodesDeLAlternance(x), Semaines(1, 20));
  ASSERT_TRUE(AllerALAlternance(x));
  EXPECT_EQ(WinRelationAlternancePeriodeCalendrier::TexteDesPeriodesDeLAlternanceCourante(),
            "P1 + P2");
  // The deletion is not forced: X is not a standard alternation, and having links does not prevent
  // it.
  ASSERT_TRUE(SupprimerAlternanceCourante(false));
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({x, Tous, Tous}), 0u);
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
}

TEST_F(Alternances, AFortnightAlternationLeftWithoutWeeksGetsTheWholeYearBack) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, 1));
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  const std::uint32_t q1 = NumeroDe("Q1"), annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // Tous stands for any period and any calendar, so Q1 loses its links everywhere.
  LiensPeriodes::SupprimerLiens({q1, Tous, Tous});
  EXPECT_TRUE(Article(q1).DomaineAlternance.Vide());  // the links' deletion emptied them
  // The choice is changed too, so that the restoring has both the weeks and the choice to put
  // back.
  ASSERT_TRUE(ModifierChoixFrequenceAlternance(q1, ToutesLesSemaines));
  RetablirAlternanceStandard(q1);
  EXPECT_EQ(Article(q1).DomaineAlternance, Annee);
  EXPECT_EQ(Article(q1).ChoixFrequence, PremiereSemaine);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(q1, annee, 0));
  // A calendar without the full-year period gets no link to it, which the
  // check would refuse; one that holds it does.
  EXPECT_FALSE(LiensPeriodes::ExisteLien(q1, annee, c));
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
  // Linking the default alternation to the full-year period in this calendar is what makes the
  // calendar hold that period, so the next restoring also links Q1 there.
  ASSERT_TRUE(
      WinRelationAlternancePeriodeCalendrier::CreerRelation(NumeroAlternanceParDefaut(), annee, c));
  // The links are removed again because the restoring acts on an alternation that has no weeks
  // left.
  LiensPeriodes::SupprimerLiens({q1, Tous, Tous});
  RetablirAlternanceStandard(q1);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(q1, annee, 0));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(q1, annee, c));
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
  // Another code, or weeks left: nothing.
  ASSERT_TRUE(CreerAlternance("Z", 3, ToutesLesSemaines, {}));
  const std::uint32_t z = WinAlternance::Unite().NumeroCourant();
  RetablirAlternanceStandard(z);
  EXPECT_TRUE(Article(z).DomaineAlternance.Vide());
}

TEST_F(Alternances, TheDumpAndTheTexts) {
  const std::uint32_t q = NumeroDe("Q");
  // Q is number 3, after the default alternation and H. Its choice is written as the two weeks it
  // stands for.
  EXPECT_EQ(DecrireAlternance(q, {0, 2, 3, 4, 5, 6}, "", 0, false, false),
            "Alternance : N°3; Ident = 3; Code = 'Q'; Numerateur = 18; ChoixFrequence = [Semaine "
            "A, Semaine B]; DomaineAlternance = [1..52];");
  // An unknown number gives a message instead of fields, here indented by one space.
  EXPECT_EQ(DecrireAlternance(9, {0}, "", 1, false, false), " Alternance N°9 inconnu");
  ASSERT_TRUE(AllerALAlternance(q));
  EXPECT_EQ(NumerateurAlternanceCouranteEnTexte(), "18");
  EXPECT_EQ(ChoixFrequenceAlternanceCouranteEnTexte(), "[Semaine A, Semaine B]");
  EXPECT_EQ(DomaineAlternanceCouranteEnTexte(), "[1..52]");
}

// ---- Merge

class FusionAlternances : public Alternances {
 protected:
  // Base 1, the source, holds X (40) as number 6 and Y (7) as number 7; base 0, the target, holds
  // Y (5) as number 6. The same number thus means X in one and Y in the other. The helpers work on
  // the current base, so base 0 is made current before its Y is created and stays so for the
  // tests.
  void SetUp() override {
    Alternances::SetUp();
    bases_.Nouvelle(1);
    ASSERT_TRUE(CreerAlternance("X", 40, ToutesLesSemaines, {}));
    ASSERT_TRUE(CreerAlternance("Y", 7, ToutesLesSemaines, {}));
    NetBase::BaseCourante = 0;
    ASSERT_TRUE(CreerAlternance("Y", 5, ToutesLesSemaines, {}));
  }
};

TEST_F(FusionAlternances, AMergeBringsTheWeightsWithinTheDenominator) {
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  // X is new to the target and comes in with 40 cut to the denominator, 36.
  EXPECT_EQ(Article(NumeroDe("X")).Numerateur, 36u);
  EXPECT_EQ(Article(NumeroDe("Y")).Numerateur, 5u);  // the target's own
  // The five of a new base, the target's Y and the X brought in: the two Y become one.
  EXPECT_EQ(NombreDAlternances(), 7u);
  // 6 is X in the source but Y in the target. Left untranslated, the reference would point to the
  // wrong alternation.
  std::uint32_t r = 6;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, WinAlternance::Unite().Handle()));
  EXPECT_EQ(r, NumeroDe("X"));
}

TEST_F(FusionAlternances, AConversionTakesTheSourcesWeightsButTheFortnightOnes) {
  // The weight of H is changed in the source, so that base is made current for the call, and the
  // target again before the merge.
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(WinAlternance::Unite().AppliquerA(
      NumeroDe("H"), [] { return FixerNumerateurAlternanceCourante(30); }));
  NetBase::BaseCourante = 0;
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, &donnees));
  // Unlike the merge above, the conversion keeps the 40 of X as it is, and the target's Y goes
  // from 5 to 7. H keeps 36 in spite of the 30 of the source.
  EXPECT_EQ(Article(NumeroDe("X")).Numerateur, 40u);
  EXPECT_EQ(Article(NumeroDe("Y")).Numerateur, 7u);
  EXPECT_EQ(Article(NumeroDe("H")).Numerateur, 36u);
}

TEST_F(FusionAlternances, NothingIsTakenWhenTheTargetKeepsItsCalendarsOnSomeWeeks) {
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, 1));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, 1));
  TDonneesFusion donnees;
  donnees.Options = WinFusion::CalendriersGardes;
  // Weeks 1 to 20 are a part of the year: with the calendars kept, X is not brought in. The target
  // is then still without X, so the second merge can run on the same bases with the whole year,
  // and there X comes in.
  donnees.Semaines = Semaines(1, 20);
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  EXPECT_EQ(NumeroDe("X"), 0u);
  donnees.Semaines = Annee;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  EXPECT_NE(NumeroDe("X"), 0u);
}

}  // namespace
}  // namespace zem::tests::alternances
