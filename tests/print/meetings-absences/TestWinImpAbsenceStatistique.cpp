// The print of the absence statistics: its rows from what the display
// computed (the title, the period's block, the days under their headings
// repeated at every later page's top), the display's own texts, its column
// widths and the cells each row draws whichever columns print (the title
// and section titles too when the day column is left out); through its
// form, a page holding no line refused, its columns kept in the print's
// settings, its first page read back from a PDF.

#include "features/absences/AbsencesDeTest.h"

#include <QCheckBox>

#include "features/absences/WinStatAbsences.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpAbsenceStatistique.h"
#include "print/meetings-absences/WinImpAbsenceStatistique.h"
#include "print/plannings/WinImpression.h"
#include "app/noyau/WinArborescence.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace KStat = WinImpAbsenceStatistique;
namespace StImp = WinStatAbsences;

// Exercises the statistics print from its pure helpers up to a written PDF. The first two tests
// need no school data: they give Largeurs and Etendue a set of printed columns and compare
// numbers. The others share a fixture that creates courses and one absence, then has the display
// compute its statistics, so the calculation comes last in its SetUp. Remplir turns that result
// into rows, and the form does the same for a report. Sans makes the column sets by clearing the
// given indexes, 0 to 8, from the default one.
KStat::TColonnes Sans(std::initializer_list<std::size_t> retirees) {
  KStat::TColonnes c = KStat::ColonnesParDefaut();
  for (std::size_t r : retirees) c[r] = false;
  return c;
}

TEST(StatistiquesImprimees, TheDayColumnTakes280PartsAndEveryOther200) {
  // The day and the eight other columns make 280 + 8 × 200 = 1880 parts, so a room of 1880 × 1.5
  // makes each part 1.5 wide.
  const std::vector<double> l = KStat::Largeurs(KStat::ColonnesParDefaut(), 1880 * 1.5);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_DOUBLE_EQ(l[0], 280 * 1.5);
  for (std::size_t i = 1; i < l.size(); ++i) EXPECT_DOUBLE_EQ(l[i], 200 * 1.5);
  // Without the day: eight equal columns.
  const std::vector<double> s = KStat::Largeurs(Sans({0}), 1600);
  // The result holds one width per printed column, without a zero for the column left out: 1600 /
  // 8 = 200.
  EXPECT_EQ(s, std::vector<double>(8, 200));
  // TColonnes{} has every column cleared, and the result is then empty.
  EXPECT_TRUE(KStat::Largeurs(KStat::TColonnes{}, 1600).empty());
}

TEST(StatistiquesImprimees, EachRowDrawsItsCellsWhicheverColumnsPrint) {
  using E = KStat::TEtendue;
  TLigneImpAbsenceStatistique titre, section, jour, sansAbsence, entetes;
  titre.GenreLigne = KStat::Ligne_Titre;
  section.GenreLigne = KStat::Ligne_Section;
  jour.GenreLigne = KStat::Ligne_Jour;
  sansAbsence.GenreLigne = KStat::Ligne_Jour;
  sansAbsence.JourSansAbsence = true;
  entetes.GenreLigne = KStat::Ligne_EntetesJours;
  // Each case asks what one column draws in one row. The expected extent is the first and last
  // cell, counted from 1 among the printed columns, then the extra rows covered below; no value
  // means that the column draws nothing.
  struct Cas {
    const char* nom;
    KStat::TColonnes colonnes;
    // A reference, so the rows declared above have to outlive the table.
    const TLigneImpAbsenceStatistique& ligne;
    std::size_t colonne;
    std::optional<E> etendue;
  };
  // Positions shift when columns are left out. Without columns 3 and 4 the printed ones are 0, 1,
  // 2, 5, 6, 7 and 8, so the merged cell starts at column 5, which is fourth, and runs to the
  // seventh: E{4, 7, 0}.
  const Cas cas[] = {
      {"the title over every column and the blank row under it", KStat::ColonnesParDefaut(), titre, 0, E{1, 9, 1}},
      {"another column leaves the title alone", KStat::ColonnesParDefaut(), titre, 1, std::nullopt},
      {"without the day column the first printed draws the title", Sans({0}), titre, 1, E{1, 8, 1}},
      {"without the day column the first printed draws the section", Sans({0, 1}), section, 2, E{1, 7, 0}},
      {"a section title over every column", KStat::ColonnesParDefaut(), section, 0, E{1, 9, 0}},
      {"a day's cell", KStat::ColonnesParDefaut(), jour, 4, E{5, 5, 0}},
      {"a heading", Sans({2}), entetes, 4, E{4, 4, 0}},
      {"a column not printed draws nothing", Sans({2}), entetes, 2, std::nullopt},
      {"days without absence: the planned duration", KStat::ColonnesParDefaut(), sansAbsence, 1, E{2, 2, 0}},
      {"days without absence: one cell from the rate on", KStat::ColonnesParDefaut(), sansAbsence, 3, E{4, 9, 0}},
      {"days without absence: the later rates draw nothing", KStat::ColonnesParDefaut(), sansAbsence, 8,
       std::nullopt},
      {"days without absence: the first rate printed takes the cell", Sans({3, 4}), sansAbsence, 5, E{4, 7, 0}},
      {"days without absence, no rate printed: the not held cell", Sans({3, 4, 5, 6, 7, 8}), sansAbsence, 2,
       E{3, 3, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(KStat::Etendue(c.colonnes, c.ligne, c.colonne), c.etendue);
  }
}

class StatistiquesImprimeesEcole : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    StImp::Initialiser();
    KStat::Initialiser();
    const TDateTime lundi = WinPreference::InfosBaseCourante().DateDebutAnnee;
    // Week 3: Dupont absent on Monday, his three places not held; Martin's
    // Tuesday held; the other days without absence.
    WA::DateDebutStatistiques = lundi + 14;
    // Dates count in days: 14 days after the year's first Monday begin week 3 and 18 give its
    // Friday, so the period has five days.
    WA::DateFinStatistiques = lundi + 18;
    // Three places from place 1, all inside the absence, which runs from place 0 to place 9 of
    // that Monday.
    Cours({dupont_}, 1, 3);
    Cours({martin_}, Mardi, 2);
    Absence(dupont_, WA::PlaceAbsenceDePlaceGrille(0, 3), WA::PlaceAbsenceDePlaceGrille(9, 3));
    StImp::CalculerStatistiques();
  }
  void TearDown() override {
    // The store belongs to a namespace and not to the fixture, so it is emptied here rather than
    // left filled for the next test.
    StImp::Vider();
    Absen::TearDown();
  }
  // Writes each row's kind as one digit, so that a whole print compares as a string; this holds
  // while the kinds stay below 10.
  static std::string Genres(const TLignesImpAbsenceStatistique& lignes) {
    std::string g;
    for (const TLigneImpAbsenceStatistique& l : lignes.Lignes()) g += static_cast<char>('0' + l.GenreLigne);
    return g;
  }
};

TEST_F(StatistiquesImprimeesEcole, TheDaysHeadingsOpenEveryLaterPageNeverTheTitle) {
  // Five days give two lines: the four without absence are grouped in one and Monday has its own.
  ASSERT_EQ(StImp::Lignes().size(), 2u);
  // Adjacent literals join into one string, and their breaks show the pages. The first ten rows
  // are fixed, so a page of 11 has room for one day (3), and page 2 opens with the headings (6)
  // before the second. At 10 both days go to page 2. At one line a page each day still follows its
  // headings, which do not repeat without end.
  struct Cas {
    int parPage;
    std::string genres;
  };
  // Title, two blanks, the period's block, two blanks, the days' section.
  for (const Cas& c : {Cas{40, "1002450026" "33"}, Cas{11, "1002450026" "3" "63"}, Cas{10, "1002450026" "63" "3"},
                       Cas{1, "1002450026" "63" "63"}}) {
    SCOPED_TRACE(c.parPage);
    TLignesImpAbsenceStatistique lignes(c.parPage);
    KStat::Remplir(lignes);
    EXPECT_EQ(Genres(lignes), c.genres);
  }
}

TEST_F(StatistiquesImprimeesEcole, TheRowsHoldTheDisplaysTexts) {
  TLignesImpAbsenceStatistique lignes(40);
  KStat::Remplir(lignes);
  EXPECT_NE(lignes[1].Textes[0].find(FormatDateTime("dd/mm/yyyy", WA::DateFinStatistiques)), std::string::npos);
  // Rows are numbered from 1: the sixth digit of 1002450026 is the 5, the period's totals.
  const TLigneImpAbsenceStatistique& totaux = lignes[6];
  EXPECT_EQ(totaux.Textes[0], Traduction::Traduire("FicStAbsPeriode"));
  const std::string attendus[] = {StImp::TexteTotalPrevu(),        StImp::TexteTotalNonAssure(),
                                  StImp::TexteTotalTauxAbsence(),  StImp::TexteTotalRemplace(),
                                  StImp::TexteTotalTauxRemplace(), StImp::TexteTotalTauxPercu(),
                                  StImp::TexteTotalAdministratif(), StImp::TexteTotalTauxReel()};
  // Slot 1 is the one that holds the number of days in a day row, so column c, from 1 on, has its
  // text in slot c + 1, and the eight totals fill slots 2 to 9.
  for (std::size_t c = 0; c < 8; ++c) EXPECT_EQ(totaux.Textes[c + 2], attendus[c]) << c;
  // The four days without absence, then Monday with its three places.
  const TLigneImpAbsenceStatistique& sans = lignes[11];
  EXPECT_TRUE(sans.JourSansAbsence);
  EXPECT_TRUE(sans.Textes[0].empty());
  EXPECT_EQ(sans.Textes[1], "4 " + Traduction::Traduire("FicStAbsJours"));
  // Every slot from the rate on holds the same text, so whichever rate column is printed first can
  // draw the merged cell.
  for (std::size_t c = 4; c < 10; ++c) EXPECT_EQ(sans.Textes[c], Traduction::Traduire("FicStAbsJoursSansAbsence"));
  const TLigneImpAbsenceStatistique& lundi = lignes[12];
  EXPECT_FALSE(lundi.JourSansAbsence);
  EXPECT_EQ(lundi.Textes[0], StImp::TexteJour(StImp::Lignes()[1]));
  EXPECT_EQ(lundi.Textes[3], StImp::TexteNonAssure(StImp::Lignes()[1]));
  EXPECT_EQ(lundi.Textes[4], "100%");
  // Nothing replaced: the dash.
  EXPECT_EQ(lundi.Textes[5], StImp::TexteRemplace(StImp::Lignes()[1]));
}

TEST_F(StatistiquesImprimeesEcole, AStoreWithoutDaysStillPrintsTheTitleAndThePeriod) {
  StImp::Vider();
  TLignesImpAbsenceStatistique lignes(40);
  KStat::Remplir(lignes);
  // Only the 3s are gone: the days' section and headings stay even with no day under them.
  EXPECT_EQ(Genres(lignes), "1002450026");
}

TEST_F(StatistiquesImprimeesEcole, APageHoldingNoLineIsRefusedBeforeAnyRow) {
  TFicheImpAbsenceStatistique f;
  EXPECT_TRUE(f.MessageImpossible.empty());
  struct Cas {
    int taille;
    bool refuse;
  };
  // At size 10 the ten fixed rows and the two day lines make 12. At size 200 no line fits between
  // the margins, and -1 tells the refusal apart from a count.
  for (const Cas& c : {Cas{10, false}, Cas{200, true}}) {
    SCOPED_TRACE(c.taille);
    reponses_.ReponseParDefaut(1);
    const std::size_t avant = reponses_.Messages().size();
    TQRVCLReport report;
    report.TaillePolice = c.taille;
    report.MargeHaut = report.MargeBas = 100;
    const int lignes = f.PreparerLignes(report);
    EXPECT_EQ(lignes, c.refuse ? -1 : 12);
    // Messages pile up over the loop, so the difference is compared: one more on refusal, none
    // otherwise.
    EXPECT_EQ(reponses_.Messages().size(), avant + (c.refuse ? 1 : 0));
  }
}

TEST_F(StatistiquesImprimeesEcole, TheColumnsChosenAreKeptInThePrintsSettings) {
  {
    // This form is gone before the settings are read, so the checks see only what outlives it.
    TFicheImpAbsenceStatistique f;
    for (QCheckBox* c : f.Colonnes) EXPECT_TRUE(c->isChecked());
    f.Colonnes[0]->click();
    f.Colonnes[7]->click();
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(KStat::NumeroImpression);
  ASSERT_TRUE(p);
  // Nine bytes, one per column in column order, with 1 for a printed column.
  const auto octets = std::vector<std::uint8_t>(p->Octets.begin() + TParametresImpression::DebutOptions,
                                                p->Octets.begin() + TParametresImpression::DebutOptions + 9);
  EXPECT_EQ(octets, (std::vector<std::uint8_t>{0, 1, 1, 1, 1, 1, 1, 0, 1}));
  TFicheImpAbsenceStatistique g;
  EXPECT_EQ(g.ColonnesCochees(), Sans({0, 7}));
}

TEST_F(StatistiquesImprimeesEcole, TheFirstPageShowsTheTitleThePeriodsTotalsAndTheDays) {
  for (const bool avecJour : {true, false}) {
    SCOPED_TRACE(avecJour);
    TFicheImpAbsenceStatistique f;
    // The choice is kept from one form to the next, so the box is clicked only when it differs
    // from the case wanted.
    if (f.Colonnes[0]->isChecked() != avecJour) f.Colonnes[0]->click();
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("statistiques.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
    // The title and the sections print without the day column too.
    std::vector<std::string> attendus = {FormatDateTime("dd/mm/yyyy", WA::DateDebutStatistiques),
                                         Traduction::Traduire("FicStAbsTitre"),
                                         Traduction::Traduire("FicStAbsNonAssures").substr(0, 4),
                                         StImp::TexteTotalTauxAbsence(), std::string("100%")};
    // The number of days without absence is the day column's.
    const std::string jours = "4 " + Traduction::Traduire("FicStAbsJours");
    if (avecJour) attendus.push_back(jours);
    for (const std::string& attendu : attendus) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    // The count is drawn by the day column alone, so it has to be missing here while the rate is
    // still found.
    if (!avecJour) {
      EXPECT_EQ(t.find(jours), std::string::npos);
    }
    VerifierPdfDeListe(report);
    report.LibererBandes();
  }
}

TEST_F(StatistiquesImprimeesEcole, TheStatisticsDisplayOpensThePrint) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("ABS", "STAT", "LISTE")), nullptr);
}

}  // namespace
}  // namespace zem::tests
