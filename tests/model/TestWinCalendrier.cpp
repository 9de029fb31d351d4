// The calendars: their file records, the Rang that each may hold alone, the
// names of their models, the deletion that takes their periods with them, the
// dump, and the check and copy of a merge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "framework/Traduction.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"

namespace zem::tests::calendriers {
namespace {

using namespace WinCalendrier;

// Takes a copy of one record by its number. The result is a value, so a check still holds the
// record it asked for after the table has moved on to another.
TCalendrier Calendrier(std::uint32_t numero) {
  return CopieArticle(WinCalendrier::Unite(), numero);
}

class Calendriers : public BaseCalendrier {};

TEST_F(Calendriers, TheCurrentRecordGoesFromTheFileToTheRecordAndBack) {
  // The layout leaves 26 bytes for the label, from 4 to 29, before the model at 30; a label of 25
  // characters is the longest that later checks let through. Byte 31 belongs to no field set here.
  const auto fichier =
      OctetsArticle(TailleFichier).Entier(0, 7).Texte(4, "Semestres").Octet(30, 1).Entier(32, 2);
  TCalendrier c{};
  // The fourth argument is the place of the record in the file. Lire keeps it in Position, which
  // is why 0x2A0 is found there although no byte of the record holds it.
  ASSERT_TRUE(WinCalendrier::Unite().Lire(WinCalendrier::Unite().Description().Dispositions[0],
                                          fichier.Octets().data(), &c, 0x2A0, 0));
  EXPECT_EQ(c.Position, 0x2A0);
  EXPECT_EQ(c.Ident, 7u);
  EXPECT_EQ(c.Libelle.str(), "Semestres");
  EXPECT_EQ(c.ModeleCalendrier, ModeleSemestriel);
  EXPECT_EQ(c.Rang, 2u);
  // No calendar has been created in this test, so the 7 can only come from the record just read:
  // reading moves the last Ident of the table as well as filling the record.
  EXPECT_EQ(WinCalendrier::Unite().DernierIdent(), 7u);
  std::vector<std::uint8_t> ecrit(TailleFichier, 0xEE);
  // The comparison below covers the whole record, gaps included. Starting from zeros lets byte 31,
  // between the model and the Rang, agree with the built record even if Ecrire does not touch it.
  std::fill(ecrit.begin(), ecrit.end(), 0);
  // Writing also changes the record in memory: its Position goes from 0x2A0 to the new place,
  // 0x300.
  ASSERT_TRUE(WinCalendrier::Unite().Ecrire(&c, ecrit.data(), 0x300, 1));
  EXPECT_EQ(ecrit, fichier.Octets());
  EXPECT_EQ(c.Position, 0x300);
}

// Old-format sections: before version 10, 32-byte records without Ident,
// named by their place; from version 10 on, the current records.
TEST_F(Calendriers, OldFormatSectionsOfBothKinds) {
  // One old-format section: the version that selects the reader's layout, the records, the Idents
  // expected afterwards, and whether the places in the file must have been paired with record
  // numbers.
  struct Cas {
    TypeVersion Version;
    std::vector<OctetsArticle> Articles;
    std::vector<std::uint32_t> Idents;
    bool Correspondances;
  };
  // Without the four bytes of the Ident each field sits four bytes earlier: the label at 0 instead
  // of 4, the model at 26 instead of 30, the Rang at 28 instead of 32.
  const std::vector<Cas> cas = {
      {Version::Creer("ZEM", 9, 9, 0, 0),
       {OctetsArticle(TailleAvantVersion10).Texte(0, "Trimestres").Octet(26, 0).Entier(28, 1),
        OctetsArticle(TailleAvantVersion10).Texte(0, "Libre").Octet(26, 2).Entier(28, 2)},
       {1, 2},
       true},
      {Version::Creer("ZEM", 10, 0, 0, 0),
       {OctetsArticle(TailleFichier).Entier(0, 5).Texte(4, "Trimestres").Octet(30, 0).Entier(32, 1),
        OctetsArticle(TailleFichier).Entier(0, 9).Texte(4, "Libre").Octet(30, 2).Entier(32, 2)},
       {5, 9},
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Version.Version);
    // Both cases bring calendars of Rang 1 and 2 and expect them as records 1 and 2, so the table
    // has to be emptied before each.
    NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
    // The pairs store has to be there before the reader runs. It is renewed for each case because
    // the second expects no pair for place 2, while the first has just made one.
    WinTranslation::Creer();
    LireAncien(&LireCalendriersAncienFormat, c.Articles, c.Version);
    ASSERT_EQ(NombreDeCalendriers(), 2u);
    EXPECT_EQ(Calendrier(1).Libelle.str(), "Trimestres");
    EXPECT_EQ(Calendrier(2).ModeleCalendrier, ModelePersonnalise);
    EXPECT_EQ(Calendrier(2).Rang, 2u);
    // Records without an Ident are numbered 1 and 2 as they come; records that carry one keep it,
    // here 5 and 9.
    EXPECT_EQ(IdentCalendrier(1), c.Idents[0]);
    EXPECT_EQ(IdentCalendrier(2), c.Idents[1]);
    std::uint32_t place = 2;
    // TraduireReference answers whether a pair exists and replaces its argument by the record
    // number, hence the variable. When the file has Idents, references can go by them and no pair
    // is expected.
    EXPECT_EQ(WinTranslation::TraduireReference(place, WinCalendrier::Unite().Handle()),
              c.Correspondances);
    if (c.Correspondances) {
      EXPECT_EQ(place, 2u);
    }
  }
}

TEST_F(Calendriers, ARangBelongsToOneCalendarOnly) {
  ASSERT_TRUE(CreerCalendrier("Trimestriel", ModeleTrimestriel, 1));
  // A creation leaves the new record current, so its number is read at once, before the next
  // creation moves the table.
  const std::uint32_t un = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(CreerCalendrier("Collège", ModelePersonnalise, 2));
  const std::uint32_t deux = WinCalendrier::Unite().NumeroCourant();
  // Neither the other name nor the other model helps: the Rang alone causes the refusal, and the
  // count stays at two.
  EXPECT_FALSE(CreerCalendrier("Autre", ModeleSemestriel, 1));
  EXPECT_EQ(NombreDeCalendriers(), 2u);
  // The two changes that follow act on the current record, so the second calendar is chosen
  // explicitly after the refused creation.
  ASSERT_TRUE(AllerAuCalendrier(deux));
  EXPECT_FALSE(ModifierRangCalendrierCourant(1));
  EXPECT_EQ(RangCalendrier(deux), 2u);
  // A label that is too long is accepted and cut, not refused: 35 characters go in, the first 25
  // remain.
  EXPECT_TRUE(ModifierLibelleCalendrierCourant("Un nom de calendrier bien trop long"));
  EXPECT_EQ(LibelleCalendrier(deux), "Un nom de calendrier bien");
  // Lookups by Rang and by name and model.
  EXPECT_EQ(NumeroCalendrierDeRang(1), un);
  // Record numbers start at 1, which leaves 0 free to mean that no calendar has this Rang.
  EXPECT_EQ(NumeroCalendrierDeRang(3), 0u);
  EXPECT_TRUE(ExisteCalendrierDeRang(2));
  // The label is compared without regard to case, but the model has to match as well, as the next
  // line shows.
  EXPECT_TRUE(AllerAuCalendrierDeLibelle("trimestriel", ModeleTrimestriel));
  EXPECT_FALSE(AllerAuCalendrierDeLibelle("Trimestriel", ModeleSemestriel));
  // No calendar, a deleted one: Rang 0.
  EXPECT_EQ(RangCalendrier(0), 0u);
  ASSERT_TRUE(SupprimerCalendrier(deux, false));
  EXPECT_EQ(RangCalendrier(deux), 0u);
  // Deleting the calendar also frees its Rang: the lookup no longer reaches the old record.
  EXPECT_EQ(NumeroCalendrierDeRang(2), 0u);
  // No default record: nothing refused as one.
  EXPECT_EQ(NumeroCalendrierParDefaut(), 0u);
  EXPECT_FALSE(AllerAuCalendrierParDefaut());
}

TEST_F(Calendriers, TheModelsAndTheirNames) {
  EXPECT_EQ(NomModeleCalendrier(ModeleTrimestriel), "Trimestriel");
  EXPECT_EQ(NomModeleCalendrier(ModeleSemestriel), "Semestriel");
  EXPECT_EQ(NomModeleCalendrier(ModelePersonnalise), "Personnalisé");
  // A number that is no model gives an empty text, so a caller can display the result without
  // testing the model first.
  EXPECT_EQ(NomModeleCalendrier(3), "");
  EXPECT_FALSE(ExisteCalendrierTrimestriel());
  // The quarterly calendar is the one of that model under that model's name.
  ASSERT_TRUE(CreerCalendrier("Trimestriel", ModeleSemestriel, 1));
  EXPECT_FALSE(ExisteCalendrierTrimestriel());
  // The model is the right one here but the label is not, so this calendar counts neither as the
  // quarterly one nor as the half-yearly one.
  EXPECT_FALSE(ExisteCalendrierSemestriel());
  ASSERT_TRUE(CreerCalendrier("Trimestriel", ModeleTrimestriel, 2));
  const std::uint32_t trimestriel = WinCalendrier::Unite().NumeroCourant();
  // The current record is moved away from the quarterly calendar on purpose. If the search left
  // the table on what it finds, the number read two lines below would be that of the second
  // calendar.
  ASSERT_TRUE(AllerAuCalendrier(1));
  EXPECT_TRUE(ExisteCalendrierTrimestriel());
  EXPECT_EQ(WinCalendrier::Unite().NumeroCourant(), 1u);  // position kept
  EXPECT_EQ(NomModeleDuCalendrier(trimestriel), "Trimestriel");
  EXPECT_EQ(NomModeleDuCalendrier(9), "");
  EXPECT_FALSE(EstCalendrierPersonnalise(trimestriel));
  ASSERT_TRUE(CreerCalendrier("Libre", ModelePersonnalise, 3));
  EXPECT_TRUE(EstCalendrierPersonnaliseCourant());
}

TEST_F(Calendriers, DeletingACalendarTakesThePeriodsThatWereOnlyItsOwn) {
  ASSERT_TRUE(CreerCalendrier("Trimestriel", ModeleTrimestriel, 1));
  const std::uint32_t c1 = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(CreerCalendrier("Collège", ModelePersonnalise, 2));
  const std::uint32_t c2 = WinCalendrier::Unite().NumeroCourant();
  WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c1);
  WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c2);
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(c1));
  // Three quarters and the full-year period make four. "Commune" will make five, and the deletion
  // of the first calendar takes two of them, which leaves the three counted at the end.
  ASSERT_EQ(WinPeriode::NombreDePeriodes(), 4u);
  // The first quarter belongs to the second calendar too.
  ASSERT_TRUE(WinPeriode::AllerALaPeriodeContenantSemaine(1));
  const std::uint32_t q1 = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriode("Commune", Semaines(20, 22), c2));
  const std::uint32_t commune = WinPeriode::Unite().NumeroCourant();
  // These two links make a quarter and a period of the other calendar shared in both directions.
  // The deletion must then remove the link alone for a shared period, and the period itself only
  // when no other calendar holds it.
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), q1, c2));
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), commune, c1));

  ASSERT_TRUE(SupprimerCalendrier(c1, false));
  EXPECT_FALSE(ExisteCalendrier(c1));
  // The second and third quarters were its own: gone; the first and the
  // common period stay, in the second calendar only; the full-year period
  // stays.
  EXPECT_EQ(WinPeriode::NombreDePeriodes(), 3u);
  EXPECT_TRUE(WinPeriode::ExistePeriode(q1));
  EXPECT_TRUE(WinPeriode::ExistePeriode(commune));
  EXPECT_NE(WinPeriode::NumeroPeriodeAnneeComplete(), 0u);
  // Tous leaves the first two parts of the link open, so this counts the links naming the deleted
  // calendar whatever their alternance and period.
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({LiensPeriodes::Tous, LiensPeriodes::Tous, c1}), 0u);
  EXPECT_EQ(LiensPeriodes::CalendriersDeLaPeriode(q1), std::vector<std::uint32_t>{c2});
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Calendriers, TheDumpShowsTheModelsNameAndTheRangInDecimal) {
  ASSERT_TRUE(CreerCalendrier("Trimestriel", ModeleTrimestriel, 12));
  // The list selects the fields to print: 0 gives the number, 1 the Position, and so on up to 5
  // for the Rang.
  EXPECT_EQ(DecrireCalendrier(1, {0, 1, 2, 3, 4, 5}, "", 0, false, false),
            "Calendrier : N°1; Position =        0; Ident = 1; Libelle = 'Trimestriel'; "
            "ModeleCalendrier = Trimestriel; Rang = 12;");
  // For a calendar that exists the fourth argument is a width: the ten letters of "Calendrier" are
  // set to the right in 12, which gives two spaces. For an unknown one, on the next line, it is
  // the count of spaces itself.
  EXPECT_EQ(DecrireCalendrier(1, {}, "ici", 12, false, false), "  Calendrier ici");
  EXPECT_EQ(DecrireCalendrier(4, {0}, "", 2, false, false), "  Calendrier N°4 inconnu");
  EXPECT_TRUE(VerifierTableCalendrier(true, true));
}

// ---- Merge

class FusionCalendriers : public Calendriers {
 protected:
  // Calendars of the target (slot 0) and of the source (slot 1): (name, model, Rang).
  struct TCal {
    const char* Libelle;
    std::uint8_t Modele;
    std::uint32_t Rang;
  };
  // Fills one slot through the ordinary creation, which works on the current base; hence the
  // switch to the slot and the return to 0, where the tests expect to be. It returns void because
  // ASSERT_TRUE needs that.
  void Remplir(std::int32_t base, const std::vector<TCal>& calendriers) {
    // Slot 0 already exists when a test starts, so a caller that wants it empty renews it first.
    if (base != 0) bases_.Nouvelle(base);
    NetBase::BaseCourante = base;
    for (const TCal& c : calendriers) ASSERT_TRUE(CreerCalendrier(c.Libelle, c.Modele, c.Rang));
    NetBase::BaseCourante = 0;
  }
  // The check of the merge's phase 0.
  bool Verifier(std::uint8_t mode, TDonneesFusion& donnees) {
    // The context is built by hand and given to the target table's own handler, so the check runs
    // alone: no other table takes part and nothing is copied.
    TContexteFusion contexte;
    contexte.BaseSource = 1;
    contexte.BaseCible = 0;
    contexte.ModeDemande = mode;
    contexte.ModeCourant = 0;
    contexte.Donnees = &donnees;
    TNetXi& source = *NetBase::Base(1)->TableParNom(NomTable);
    TNetXi& cible = *NetBase::Base(0)->TableParNom(NomTable);
    // The direct call below would succeed even if the table did not declare phase 0, so the
    // declaration is checked separately.
    EXPECT_TRUE(cible.ModesDeFusion.Contient(0));
    return cible.SurFusionner(source, cible, contexte);
  }
};

TEST_F(FusionCalendriers, TheCheckOfTheCalendarsOfTwoBases) {
  struct Cas {
    // Options go in and come out because the check writes its decision there; a null Erreur means
    // that it must pass without a message.
    const char* Nom;
    std::vector<TCal> Cible, Source;
    std::uint8_t Mode, OptionsAvant;
    bool Resultat;
    const char* Erreur;
    std::uint8_t OptionsApres;
  };
  // The same names and models under other Rangs: the same calendars.
  const TCal t1{"Trimestriel", 0, 1}, s2{"Semestriel", 1, 2}, s1{"Semestriel", 1, 1},
      t2{"Trimestriel", 0, 2};
  // In the accepted takeover 0x11 becomes 0x14, and when the target keeps its own 0x21 becomes
  // 0x28: the high digit stays and the low one records the decision. A refusal leaves the options
  // as they were, as 0x12 shows. The last two cases hold the same calendars, refused in mode 1 and
  // accepted in mode 3.
  const std::vector<Cas> cas = {
      {"none on either side", {}, {}, 1, 0x31, true, nullptr, 0x31},
      {"the same calendars", {t1, s2}, {s1, t2}, 1, 0, true, nullptr, 0},
      {"a calendar missing",
       {t1, s2},
       {t1, {"Autre", 1, 2}},
       1,
       0,
       false,
       "WinFusionErreurCalendrier",
       0},
      {"taken over", {}, {t1}, 1, 0x11, true, nullptr, 0x14},
      {"taken over, other years", {}, {t1}, 1, 0x12, false, "WinFusionErreurDateCalendrier", 0x12},
      {"two to none", {}, {t1, s2}, 1, 0, false, "WinFusionErreur2Calendriers", 0},
      {"the target keeps its own", {t1}, {}, 1, 0x21, true, nullptr, 0x28},
      {"one against two", {t1}, {t1, s2}, 1, 0, false, "WinFusionErreurCalendrier", 0},
      {"a conversion passes", {t1}, {t1, s2}, 3, 0, true, nullptr, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Remplir renews slot 1 but not slot 0, so the target is renewed here; otherwise the calendars
    // of the previous case would remain and their Rangs would be refused.
    bases_.Nouvelle(0);
    Remplir(0, c.Cible);
    Remplir(1, c.Source);
    // The result is dropped: taking the messages here keeps those of the filling out of the count
    // made after the check.
    Messages();
    TDonneesFusion donnees;
    donnees.Options = c.OptionsAvant;
    EXPECT_EQ(Verifier(c.Mode, donnees), c.Resultat);
    EXPECT_EQ(donnees.Options, c.OptionsApres);
    const auto affiches = reponses_.MessagesAffiches();
    if (c.Erreur) {
      ASSERT_FALSE(affiches.empty());
      // The last message shown is the one of this case. The expected text goes through Traduire,
      // so the table of cases holds keys and not wordings.
      EXPECT_EQ(affiches.back().Texte, Traduction::Traduire(c.Erreur));
      EXPECT_EQ(affiches.back().Titre, "Fusion impossible");
      EXPECT_EQ(Messages().size(), 1u);
    } else {
      EXPECT_TRUE(Messages().empty());
    }
    // The check looks into both bases and must leave the target current, whatever its answer.
    EXPECT_EQ(NetBase::BaseCourante, 0);
  }
}

TEST_F(FusionCalendriers, TheCalendarOfTheSourceIsTakenOverWhenTheTargetHasNone) {
  Remplir(1, {{"Trimestriel", 0, 1}});
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  // The mask sets aside the other bits of Options, so that only the calendar decision is compared.
  EXPECT_EQ(donnees.Options & WinFusion::MasqueOptions, WinFusion::CalendrierRepris);
  ASSERT_EQ(NombreDeCalendriers(), 1u);
  EXPECT_EQ(Calendrier(1).Libelle.str(), "Trimestriel");
  EXPECT_EQ(Calendrier(1).Rang, 1u);
  std::uint32_t source = 1;
  // The pair is required even though the number does not change: the tables merged later translate
  // their references through it.
  ASSERT_TRUE(WinTranslation::TraduireReference(source, WinCalendrier::Unite().Handle()));
  EXPECT_EQ(source, 1u);
}

TEST_F(FusionCalendriers, OtherwiseTheTargetsCalendarOfTheSameNameAndModelStandsForIt) {
  Remplir(0, {{"Collège", 2, 1}, {"Trimestriel", 0, 2}});
  Remplir(1, {{"Trimestriel", 0, 1}, {"Collège", 2, 2}});
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  EXPECT_EQ(NombreDeCalendriers(), 2u);
  // The two bases hold the same calendars in opposite order, so the pairs must cross: 1 gives 2
  // and 2 gives 1. A match by Rang or by number would give 1 for 1.
  for (const auto& [source, cible] : {std::pair{1u, 2u}, std::pair{2u, 1u}}) {
    std::uint32_t r = source;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinCalendrier::Unite().Handle()));
    EXPECT_EQ(r, cible);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FusionCalendriers, AConversionCopiesTheCalendarsTheTargetOfTheSameRangStandingForOne) {
  Remplir(0, {{"Collège", 2, 1}});
  Remplir(1, {{"Trimestriel", 0, 1}, {"Semestriel", 1, 2}});
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, &donnees));
  // One calendar of the target and one copy: the source's Rang 1 finds its place taken, only its
  // Rang 2 is added.
  ASSERT_EQ(NombreDeCalendriers(), 2u);
  std::uint32_t r = 1;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, WinCalendrier::Unite().Handle()));
  EXPECT_EQ(r, 1u);  // Rang 1 was taken: the target's "Collège" stands for it
  r = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, WinCalendrier::Unite().Handle()));
  // The copy is recognised by its label, since the number it receives in the target is not what
  // matters here.
  EXPECT_EQ(LibelleCalendrier(r), "Semestriel");
}

}  // namespace
}  // namespace zem::tests::calendriers
