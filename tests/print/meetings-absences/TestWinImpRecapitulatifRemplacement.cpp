// The print of the replacements summary: its columns and widths by layout
// and option, where each kind of row draws its cells, the two-line texts;
// its rows on a small school (the display's level, one teacher a page, the
// heading block on every page, the last replacement kept with the totals);
// through its form, a page holding no line refused, its options kept in the
// print's settings, its first page read back from a PDF.

#include "features/absences/AbsencesDeTest.h"

#include <QCheckBox>

#include <numeric>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpRecapitulatifRemplacement.h"
#include "print/meetings-absences/WinImpRecapitulatifRemplacement.h"
#include "print/plannings/WinImpression.h"
#include "app/noyau/WinArborescence.h"
#include "support/DossierTemporaire.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace zem::tests {
namespace {

namespace KRec = WinImpRecapitulatifRemplacement;
namespace RRec = WinAffRecapitulatifRemplacement;
using Champ = TChampRecapitulatif;

// The four flags stand in the same order as the bytes the settings test reads back: page per
// teacher, signatures, kinds, room. The last three count only when the first is true, so a test of
// the global layout may pass them any value.
KRec::TOptions OptionsRecap(bool parPage, bool signature, bool type, bool salle) {
  KRec::TOptions o;
  o.UnProfesseurParPage = parPage;
  o.AvecSignature = signature;
  o.AvecTypeRemplacement = type;
  o.AvecSalle = salle;
  return o;
}

TEST(RecapitulatifImprime, TheColumnsFollowTheLayoutAndItsOptionsAndFillThePrintableWidth) {
  // separation is a column number counted from 1, not an index: it names the last column of the
  // replaced courses. That is the classes column, 6 in the global layout and 5 with one teacher a
  // page, or the room when it is shown, which moves it from 5 to 6.
  struct Cas {
    KRec::TOptions options;
    std::vector<Champ> colonnes;
    int separation;
  };
  const Cas cas[] = {
      // The global layout ignores the options of one teacher a page.
      {OptionsRecap(false, true, true, true),
       {Champ::Professeur, Champ::Date, Champ::Matiere, Champ::MatiereRemplacee, Champ::ProfesseurRemplace, Champ::Classes, Champ::P1,
        Champ::P2, Champ::Etab, Champ::Autre, Champ::Total},
       6},
      {OptionsRecap(true, false, false, false),
       {Champ::Date, Champ::Matiere, Champ::MatiereRemplacee, Champ::ProfesseurRemplace, Champ::Classes, Champ::Total}, 5},
      {OptionsRecap(true, true, false, true),
       {Champ::Date, Champ::Matiere, Champ::MatiereRemplacee, Champ::ProfesseurRemplace, Champ::Classes, Champ::Salle, Champ::Total,
        Champ::SignatureChef, Champ::SignatureProfesseur},
       6},
      {OptionsRecap(true, true, true, false),
       {Champ::Date, Champ::Matiere, Champ::MatiereRemplacee, Champ::ProfesseurRemplace, Champ::Classes, Champ::P1, Champ::P2, Champ::Etab,
        Champ::Autre, Champ::Total, Champ::SignatureChef, Champ::SignatureProfesseur},
       5},
  };
  for (const Cas& c : cas) {
    // The column count is enough to name the failing case, since the four layouts have 11, 6, 9
    // and 12 columns.
    SCOPED_TRACE(c.colonnes.size());
    EXPECT_EQ(KRec::Colonnes(c.options), c.colonnes);
    EXPECT_EQ(KRec::ColonneSeparation(c.options), c.separation);
    // The date keeps its measured width; the others share the rest by weight.
    const std::vector<double> l = KRec::Largeurs(c.options, 2846, 321);
    // This must stop the test on a mismatch, because the loop below indexes the widths and the
    // expected columns with the same i.
    ASSERT_EQ(l.size(), c.colonnes.size());
    // 2846 is the whole width to fill and 321 the measured width of the date, so the other columns
    // share 2846 - 321 = 2525. The sum is compared with a tolerance because the shares are
    // fractions.
    EXPECT_NEAR(std::accumulate(l.begin(), l.end(), 0.0), 2846, 1e-6);
    const std::size_t date = static_cast<std::size_t>(
        std::find(c.colonnes.begin(), c.colonnes.end(), Champ::Date) - c.colonnes.begin());
    EXPECT_DOUBLE_EQ(l[date], 321);
    for (std::size_t i = 0; i < l.size(); ++i)
      if (i != date) {
        // Width over weight must be the same ratio for each column but the date. The last column
        // serves as the reference: it is the total or a signature in these layouts, never the
        // date, whose width does not come from its weight.
        EXPECT_NEAR(l[i] / l.back() * KRec::Poids(c.colonnes.back()), KRec::Poids(c.colonnes[i]), 1e-9);
      }
  }
  // The date column is sized on the longest text it must hold on one line. With signatures a
  // replacement has two lines, so the day goes above and only the hours are measured. In the
  // global layout the signature flag is ignored, so the day and the hours are measured together.
  EXPECT_EQ(KRec::TexteAMesurer(OptionsRecap(true, true, false, false)), "Xde 99h99 à 99h99X");
  EXPECT_EQ(KRec::TexteAMesurer(OptionsRecap(true, false, false, false)), "X99/99 de 99h99 à 99h99X");
  EXPECT_EQ(KRec::TexteAMesurer(OptionsRecap(false, true, false, false)), "X99/99 de 99h99 à 99h99X");
}

TEST(RecapitulatifImprime, EachKindOfRowDrawsItsCellsOverTheirSpan) {
  using E = KRec::TEtendue;
  // An extent reads first column, last column, first row, last row. Columns count from 1 and rows
  // are relative to the row being drawn: -1 reaches up to the row before, 1 down to the row after.
  const KRec::TOptions global = OptionsRecap(false, false, false, false);
  // Per teacher with signatures and the room: date 1, subject 2, replaced
  // subject 3, replaced teacher 4, classes 5, room 6, total 7, signatures 8, 9.
  const KRec::TOptions signe = OptionsRecap(true, true, false, true);
  // The options are held by reference, so global and signe must be declared before the table and
  // outlive it. An empty etendue means the column draws nothing on that kind of row.
  struct Cas {
    const char* nom;
    const KRec::TOptions& options;
    std::uint8_t genre;
    int colonne;
    std::optional<E> etendue;
  };
  // One column draws for a whole merged cell and the others it covers must return nothing, or
  // texts would overlap. On a teacher's total in the global layout, column 1 covers 1 to 6 and
  // column 3 is silent, while the values from column 7 on each keep their own cell. Likewise
  // column 11 has no group above it, so its heading takes that row too, hence E{11, 11, -1, 0}.
  const Cas cas[] = {
      {"the title spans date to total and two lines", signe, KRec::Ligne_Titre, 1, E{1, 7, 0, 1}},
      {"only the date column draws the title", signe, KRec::Ligne_Titre, 2, std::nullopt},
      {"the replacement group: date and subject", global, KRec::Ligne_Groupes, 2, E{2, 3, 0, 0}},
      {"the replaced courses up to the classes", global, KRec::Ligne_Groupes, 4, E{4, 6, 0, 0}},
      {"the replaced courses up to the room", signe, KRec::Ligne_Groupes, 3, E{3, 6, 0, 0}},
      {"the kinds' group", global, KRec::Ligne_Groupes, 7, E{7, 10, 0, 0}},
      {"the signatures' group", signe, KRec::Ligne_Groupes, 8, E{8, 9, 0, 0}},
      {"nothing else on the group row", global, KRec::Ligne_Groupes, 11, std::nullopt},
      {"the teacher's heading reaches over the group row", global, KRec::Ligne_Entetes, 1, E{1, 1, -1, 0}},
      {"so does the total's", global, KRec::Ligne_Entetes, 11, E{11, 11, -1, 0}},
      {"a heading under a group", global, KRec::Ligne_Entetes, 3, E{3, 3, 0, 0}},
      {"with signatures a heading takes the blank row under it", signe, KRec::Ligne_Entetes, 8, E{8, 8, 0, 1}},
      {"the total's heading with signatures", signe, KRec::Ligne_Entetes, 7, E{7, 7, -1, 1}},
      {"a teacher's total: its name over the labels", global, KRec::Ligne_TotalProfesseur, 1, E{1, 6, 0, 0}},
      {"a teacher's total: a label column draws nothing", global, KRec::Ligne_TotalProfesseur, 3, std::nullopt},
      {"a teacher's total: a value", global, KRec::Ligne_TotalProfesseur, 8, E{8, 8, 0, 0}},
      {"the totals: a value", global, KRec::Ligne_Totaux, 11, E{11, 11, 0, 0}},
      {"a replacement: one line", global, KRec::Ligne_Remplacement, 4, E{4, 4, 0, 0}},
      {"a replacement with signatures: two lines", signe, KRec::Ligne_Remplacement, 9, E{9, 9, 0, 1}},
      {"a blank row draws nothing", global, KRec::Ligne_Vide, 1, std::nullopt},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(KRec::Etendue(c.options, c.genre, c.colonne), c.etendue);
  }
}

TEST(RecapitulatifImprime, TwoLineTextsAreCutAtTheirBlanks) {
  struct Cas {
    std::string texte, premiere, seconde;
  };
  // The date: up to its first blank, then from that blank on.
  for (const Cas& c : {Cas{"15/09 de 08h00 à 10h00", "15/09 ", " de 08h00 à 10h00"}, Cas{"15/09", "15/09", ""}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(KRec::CouperDate(c.texte), std::pair(c.premiere, c.seconde));
  }
  // The heading: at the blank nearest its middle, the later one when no
  // farther than the earlier.
  for (const Cas& c : {Cas{"Chef d'établissement", "Chef ", "d'établissement"},
                       Cas{"Chef de l'établissement", "Chef de ", "l'établissement"},
                       Cas{"Directeur adjoint", "Directeur ", "adjoint"},
                       Cas{"Proviseur", "Proviseur", ""}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(KRec::CouperEntete(c.texte), std::pair(c.premiere, c.seconde));
  }
}

// The school shared by the tests below. Dupont is absent and replaces no one; Durand makes one
// replacement of duration 1 and Martin two of duration 2, so the expected totals are 1, 4 and 5.
class RecapitulatifImprimeEcole : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    RRec::Initialiser();
    KRec::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // The summary's period is opened to the whole school year, so that no replacement is left out
    // because of its date.
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
    // Dupont's Tuesday course replaced by Martin two weeks running, his
    // Thursday course by Durand the first week.
    Cours({dupont_}, Mardi, 2);
    Cours({dupont_}, Jeudi, 1);
    // The bounds count places from the start of the year and both are included: 0 to Jeudi - 1
    // takes in the first Tuesday but stops just before the Thursday course, which must go to
    // Durand and not to Martin.
    Absence(dupont_, 0, Jeudi - 1, static_cast<std::int32_t>(martin_));
    Absence(dupont_, S, S + Jeudi - 1, static_cast<std::int32_t>(martin_));
    Absence(dupont_, Jeudi, Jeudi + 9, static_cast<std::int32_t>(durand_));
  }
  void TearDown() override {
    RRec::DetruireRecapitulatif();
    Absen::TearDown();
  }
  // Writes the kind of each row as one digit, so that a whole print compares as a short string.
  // This holds while the kinds stay below 10.
  static std::string Genres(const TLignesImpRecapitulatifRemplacement& lignes) {
    std::string g;
    for (const TLigneImpRecapitulatifRemplacement& l : lignes.Lignes()) g += static_cast<char>('0' + l.GenreLigne);
    return g;
  }
  // Dupont is in the list on purpose: a teacher who replaced no one must add neither a row nor a
  // page. parPage is the number of lines a page holds, not the option of one teacher a page.
  TLignesImpRecapitulatifRemplacement Remplir(int parPage, const KRec::TOptions& o, std::uint8_t niveau,
                                              bool noirEtBlanc = false) {
    TLignesImpRecapitulatifRemplacement lignes(parPage);
    KRec::Remplir(lignes, {dupont_, durand_, martin_}, o, niveau, noirEtBlanc);
    return lignes;
  }
};

TEST_F(RecapitulatifImprimeEcole, TheRowsFollowTheLayoutTheLevelAndThePages) {
  struct Cas {
    const char* nom;
    int parPage;
    KRec::TOptions options;
    std::uint8_t niveau;
    std::string genres;
  };
  // Digits: 0 blank, 1 title, 2 groups, 3 headings, 4 a teacher's total, 5 a replacement, 6 the
  // totals. Each string literal is one page, except in the level 2 case at 40 lines, where the
  // lone "6" belongs to the same page. With 4 lines a page, the headings take two, so Martin's
  // second replacement opens a third page under repeated headings, without his total again.
  const Cas cas[] = {
      {"level 1: the substitutes' totals, then the totals", 40, OptionsRecap(false, true, false, false), 1, "23446"},
      {"level 2: each total followed by its replacements", 40, OptionsRecap(false, false, false, false), 2,
       "2345455" "6"},
      {"a page break repeats the headings", 4, OptionsRecap(false, false, false, false), 2, "2345" "2345" "2356"},
      // Seven lines a page: the last replacement would take the last line
      // and leave the totals alone on the next page; both go there.
      {"the last record never leaves its totals alone", 7, OptionsRecap(false, false, false, false), 2,
       "2345450" "2356"},
      // Dupont replaced no one: no page.
      {"one teacher a page: no total row, pages completed", 8, OptionsRecap(true, false, false, false), 2,
       "10235000" "10235500"},
      {"with signatures every replacement takes two lines, never split", 8, OptionsRecap(true, true, false, false), 2,
       "10230500" "10230500" "10230500"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // In the signature case, 10230500 uses seven of the eight lines: title, groups, headings and
    // one replacement, with the 0 after 1, 3 and 5 being their second line. The one line left
    // cannot hold Martin's second replacement, so it gets its own page and the blank completes the
    // first.
    EXPECT_EQ(Genres(Remplir(c.parPage, c.options, c.niveau)), c.genres);
  }
}

TEST_F(RecapitulatifImprimeEcole, TheRowsHoldTheSummarysTextsAndTheTotals) {
  // Rows are read from 1 here, not from 0: 1 and 2 are the groups and headings, 3 and 4 Durand's,
  // 5 to 7 Martin's, 8 the totals.
  const TLignesImpRecapitulatifRemplacement l = Remplir(40, OptionsRecap(false, false, false, false), 2);
  // Durand: his total, his Thursday replacement; Martin: his total, two
  // Tuesdays.
  ASSERT_EQ(l.Nombre(), 8u);
  EXPECT_EQ(l[3].Texte(Champ::Professeur), WinProfesseur::LibelleProfesseur(durand_, 3));
  EXPECT_EQ(l[3].Texte(Champ::Total), RRec::TexteDuree(1, true));
  // A total prints its zero durations, a replacement leaves them empty.
  EXPECT_EQ(l[3].Texte(Champ::Etab), RRec::TexteDuree(0, true));
  EXPECT_FALSE(RRec::TexteDuree(0, true).empty());
  const TLigneImpRecapitulatifRemplacement& r = l[6];
  EXPECT_EQ(r.GenreLigne, KRec::Ligne_Remplacement);
  EXPECT_EQ(r.Texte(Champ::Professeur), WinProfesseur::LibelleProfesseur(martin_, 3));
  EXPECT_EQ(r.Texte(Champ::ProfesseurRemplace), WinProfesseur::LibelleProfesseur(dupont_, 3));
  // Martin's first Tuesday course fills two places, Ppj and Ppj + 1, the last one included, which
  // agrees with the duration of 2 checked below.
  EXPECT_EQ(r.Texte(Champ::Date), WinAffAbsence::TexteDatesAbsence(Ppj, Ppj + 1));
  EXPECT_EQ(r.Texte(Champ::Total), RRec::TexteDuree(2, false));
  const TLigneImpRecapitulatifRemplacement& t = l[8];
  EXPECT_EQ(t.Texte(Champ::Professeur), Traduction::Traduire("FicAffRecapitulatifRemplacementTotaux"));
  // 5 is Durand's 1 plus Martin's 2 + 2. The teachers' total rows must not be added in again.
  EXPECT_EQ(t.Texte(Champ::Total), RRec::TexteDuree(5, true));
  // In black and white a replacement row leaves its substitute out.
  EXPECT_TRUE(Remplir(40, OptionsRecap(false, false, false, false), 2, true)[6].Texte(Champ::Professeur).empty());
  // One teacher a page: his name, civility first, heads his page.
  const TLignesImpRecapitulatifRemplacement p = Remplir(40, OptionsRecap(true, false, false, false), 2);
  EXPECT_EQ(p[1].Texte(Champ::Date), WinProfesseur::LibelleProfesseur(durand_, 6));
  // Row 4 is the headings' row, after the title, its blank line and the groups. The last column is
  // headed as a duration when it stands alone, and as a total when the columns of the kinds come
  // before it.
  EXPECT_EQ(p[4].Texte(Champ::Total), Traduction::Traduire("FicImpRecapitulatifRemplacementDuree"));
  EXPECT_EQ(Remplir(40, OptionsRecap(true, false, true, false), 2)[4].Texte(Champ::Total),
            Traduction::Traduire("WinAffRecapitulatifRemplacementTotal"));
}

TEST_F(RecapitulatifImprimeEcole, NoReplacementLeavesTheStoreEmpty) {
  TLignesImpRecapitulatifRemplacement lignes(40);
  for (const KRec::TOptions& o : {OptionsRecap(false, false, false, false), OptionsRecap(true, true, false, false)}) {
    // With no replacement to show, not even the title or the headings may be stored, in either
    // layout. An empty store is thus how a caller can tell that there is nothing to print.
    KRec::Remplir(lignes, {dupont_}, o, 2, false);
    EXPECT_TRUE(lignes.Vide());
  }
}

TEST_F(RecapitulatifImprimeEcole, APageHoldingNoLineIsRefusedBeforeAnyRow) {
  TFicheImpRecapitulatifRemplacement f;
  f.Imprimante->CocherTout(true);
  struct Cas {
    int taille;
    bool refuse;
  };
  for (const Cas& c : {Cas{10, false}, Cas{200, true}}) {
    SCOPED_TRACE(c.taille);
    // The refusal shows a message, which needs a prepared answer. Messages add up from one case to
    // the next, so each case compares with the count taken just before it.
    reponses_.ReponseParDefaut(1);
    const std::size_t avant = reponses_.Messages().size();
    TQRVCLReport report;
    report.Portrait = false;
    report.TaillePolice = c.taille;
    report.MargeHaut = report.MargeBas = 60;
    // The call works out LignesParPage from the font size and the margins, then returns the number
    // of rows. At size 10 rows fit; at size 200 none does, and it returns -1 after a single
    // message, which sets a refusal apart from an empty print.
    const int lignes = f.PreparerLignes(report);
    if (c.refuse) {
      EXPECT_EQ(report.LignesParPage, 0u);
      EXPECT_EQ(lignes, -1);
      ASSERT_EQ(reponses_.Messages().size(), avant + 1);
    } else {
      EXPECT_GT(lignes, 0);
      EXPECT_EQ(reponses_.Messages().size(), avant);
    }
  }
}

TEST_F(RecapitulatifImprimeEcole, TheOptionsAreKeptInThePrintsSettings) {
  {
    TFicheImpRecapitulatifRemplacement f;
    EXPECT_FALSE(f.CheckBoxUnProfesseurParPage->isChecked());
    EXPECT_TRUE(f.CheckBoxSignature->isChecked());
    EXPECT_FALSE(f.CheckBoxSignature->isEnabled());
    // This click must come first: the signature box is disabled until one teacher a page is
    // chosen, and Qt ignores click() on a disabled button. The box starts ticked, so its own click
    // below unticks it.
    f.CheckBoxUnProfesseurParPage->click();
    EXPECT_TRUE(f.CheckBoxSignature->isEnabled());
    f.CheckBoxSignature->click();
    f.CheckBoxSalle->click();
  }
  // The first form is already destroyed here, so the values can only come from the kept settings.
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(KRec::NumeroImpression);
  ASSERT_TRUE(p);
  const auto octets = std::vector<std::uint8_t>(p->Octets.begin() + TParametresImpression::DebutOptions,
                                                p->Octets.begin() + TParametresImpression::DebutOptions + 4);
  // One byte per option from DebutOptions on: page per teacher 1, signatures 0, kinds 0, room 1.
  EXPECT_EQ(octets, (std::vector<std::uint8_t>{1, 0, 0, 1}));
  TFicheImpRecapitulatifRemplacement g;
  EXPECT_TRUE(g.CheckBoxUnProfesseurParPage->isChecked());
  EXPECT_FALSE(g.CheckBoxSignature->isChecked());
  EXPECT_TRUE(g.CheckBoxSalle->isChecked());
  EXPECT_TRUE(g.CheckBoxSalle->isEnabled());
}

TEST_F(RecapitulatifImprimeEcole, TheFirstPageShowsThePeriodTheSubstitutesTheirReplacementsAndTheTotals) {
  // The level belongs to the display and is shared by the whole program; the print follows it.
  // Level 2 is needed for the replacement rows to appear, and the value is put back at the end for
  // the tests that follow.
  RRec::NiveauRecapitulatif = 2;
  for (const bool parPage : {false, true}) {
    SCOPED_TRACE(parPage);
    TFicheImpRecapitulatifRemplacement f;
    // The box is clicked only when it differs from the wanted layout, since a new form starts from
    // the options kept by the one before and a blind click could undo them.
    if (f.CheckBoxUnProfesseurParPage->isChecked() != parPage) f.CheckBoxUnProfesseurParPage->click();
    f.Imprimante->CocherTout(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    EXPECT_FALSE(report.Portrait);
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("remplacements.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
    // Dupont is expected in both layouts, as the replaced teacher in the rows and not as a
    // substitute.
    std::vector<std::string> attendus = {
        Traduction::Traduire("FicImpRecapitulatifRemplacementListeDesRemplacements"),
        KRec::TitrePeriode(), WinProfesseur::LibelleProfesseur(dupont_, 3),
        // The PDF's text is UTF-8: the accent-free part of the group heading.
        Traduction::Traduire("WinAffRecapitulatifRemplacementCoursRemplaces").substr(0, 11)};
    if (parPage) {
      // Durand's page, the signatures' headings on two lines.
      attendus.push_back(WinProfesseur::LibelleProfesseur(durand_, 6));
      attendus.push_back(Traduction::Traduire("FicImpRecapitulatifRemplacementSignatures"));
      // The heading is cut in two, so its halves are searched apart, the second without its
      // accented first letter.
      attendus.push_back("Chef");
      attendus.push_back("tablissement");
    } else {
      attendus.push_back(WinProfesseur::LibelleProfesseur(martin_, 3));
      attendus.push_back(Traduction::Traduire("FicAffRecapitulatifRemplacementTotaux"));
      attendus.push_back(RRec::TexteDuree(5, true));
    }
    for (const std::string& a : attendus) {
      SCOPED_TRACE(a);
      EXPECT_NE(t.find(a), std::string::npos) << t;
    }
    if (parPage) {
      // Martin's name in form 6 heads his own page only: it must be missing from Durand's page and
      // found on the next. This also shows that Dupont took no page, as Durand's is the first.
      EXPECT_EQ(t.find(WinProfesseur::LibelleProfesseur(martin_, 6)), std::string::npos);
      EXPECT_NE(SansBlancsRepetes(TexteDePagePdf(pdf, 2)).find(WinProfesseur::LibelleProfesseur(martin_, 6)),
                std::string::npos);
    }
    VerifierPdfDeListe(report);
    report.LibererBandes();
  }
  RRec::NiveauRecapitulatif = 1;
}

TEST_F(RecapitulatifImprimeEcole, TheSummaryDisplayOpensThePrint) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  // The print is looked up by the path of the display it belongs to; without an entry there, the
  // display would have no print to open.
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("ABS", "PROF", "REMP")), nullptr);
}

}  // namespace
}  // namespace zem::tests
