// The printed lines of the council print: the list's date formats fitted
// to their column, its councils on two lines when any class has a second
// main teacher, its lists per teacher each from a new page; the table's
// slots, its presidents' blocks and lines, a cell holding every council of
// its president in the slot, a slot moved to the next page under a new
// presidents' line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"

namespace zem::tests {
namespace {

namespace C = WinImpConseilsListeSessionEtConseil;

// 2 December 2026 is a Wednesday.
const TDateTime Mercredi = EncodeDate(2026, 12, 2);
const TDateTime Jeudi = EncodeDate(2026, 12, 3);

// The fields not named here keep TOptionsConseils's own defaults.
TOptionsConseils Options(bool chiffree, bool jour) {
  TOptionsConseils o;
  o.DateChiffree = chiffree;
  o.DateAvecJour = jour;
  return o;
}

// Two tenths of a millimetre per character.
double Mesure(const std::string& t) { return 2.0 * static_cast<double>(t.size()); }

// The formats are tried from longest to shortest until the sample date fits: the full day name
// goes first, then the full month name. The shortest one is taken without being measured, so a
// column of 1 pixel still gets a format.
TEST(LignesConseils, ANarrowDateColumnShortensItsFormatInTurn) {
  // The expected widths come from the same FormatDateTime, so they follow whatever day and month
  // names it returns. The X on each side is part of the measured text and counts for 4 tenths in
  // all.
  const std::string complet = "X" + FormatDateTime("dddd dd mmmm yy", Mercredi) + "X";
  const std::string abrege = "X" + FormatDateTime("ddd dd mmmm yy", Mercredi) + "X";
  // Pixels so that the paper width is exactly the text's (not enough) or
  // one tenth more (enough), at one tenth per pixel.
  const auto juste = [](const std::string& t) { return static_cast<std::int32_t>(Mesure(t)); };
  // When imprimee is false the first format stays whatever the pixels, since no width has to be
  // respected.
  struct Cas {
    const char* quoi;
    bool chiffree, jour, imprimee;
    std::int32_t pixels;
    const char* format;
  } cas[] = {
      {"letters and day, wide", false, true, true, 1000, "dddd dd mmmm yy"},
      {"letters and day, one tenth too narrow", false, true, true, juste(complet),
       "ddd dd mmmm yy"},
      {"letters and day, the short day fits", false, true, true, juste(abrege) + 1,
       "ddd dd mmmm yy"},
      {"letters and day, narrower", false, true, true, juste(abrege), "ddd dd mmm yy"},
      {"letters and day, far too narrow: the last try is not measured", false, true, true, 1,
       "ddd dd mmm yy"},
      {"letters, narrow", false, false, true, 1, "dd mmm yy"},
      {"letters, wide", false, false, true, 1000, "dd mmmm yy"},
      {"figures and day, narrow", true, true, true, 1, "ddd dd/mm/yy"},
      {"figures, no try", true, false, true, 1, "dd/mm/yy"},
      {"column not printed", false, true, false, 1, "dddd dd mmmm yy"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // The 1.0 is the number of tenths of a millimetre per pixel, which makes the pixel counts
    // above directly comparable with what Mesure returns.
    EXPECT_EQ(C::FormatDateColonne(Options(k.chiffree, k.jour), k.imprimee, k.pixels, 1.0, &Mesure,
                                   Mercredi),
              k.format);
  }
}

// Place 1 gives 17h00 and any other place 18h00, so two councils share a slot when both their date
// and their place are equal. A council not yet placed is made with date 0 and place 0; president 0
// means none and leaves the name empty.
TConseilImprime Conseil(const char* classes, TDateTime date, std::uint32_t place,
                        std::uint32_t president, std::vector<std::uint32_t> profs = {},
                        const char* pp2 = "") {
  TConseilImprime c;
  c.Classes = c.ClassesAnnee = classes;
  c.Date = date;
  c.Place = place;
  c.Heure = place == 1 ? "17h00" : "18h00";
  c.NumeroPresident = president;
  c.President = president ? "Président " + std::to_string(president) : "";
  // Displayed and linked teachers are given the same list, so these tests do not tell which of the
  // two a print reads.
  c.ProfesseursAffiches = c.ProfesseursLies = profs;
  c.ProfPrincipal = std::string("M. ") + classes;
  c.ProfPrincipal2 = pp2;
  c.CouleurConseil = 0x123456;
  c.Etat = 3;
  return c;
}

// Rows without data, which only fill a page, come out as "-". The second line of a two-line
// council is a data row with no class, so it would come out as an empty string instead.
std::vector<std::string> ClassesDesLignes(const TLignesListeConseils& l) {
  std::vector<std::string> v;
  for (const TLigneListeConseil& x : l.Lignes()) v.push_back(x.LigneDonnees ? x.Classes : "-");
  return v;
}

// The doubling is decided for the whole list and not council by council: 6A has no second main
// teacher, yet it gets a second line, left empty, because 5B has one.
TEST(LignesConseils, ASecondMainTeacherAnywhereDoublesEveryCouncil) {
  const std::vector<TConseilImprime> conseils = {Conseil("6A", Mercredi, 1, 1),
                                                 Conseil("5B", Mercredi, 2, 1, {}, "Mme Deux")};
  TLignesListeConseils lignes(20);
  C::RemplirLignesListe(conseils, TOptionsConseils{}, {}, lignes);
  // Two councils of two lines give 4 rows although a page holds 20: here the list is not filled up
  // to the page's end.
  ASSERT_EQ(lignes.Nombre(), 4u);
  const struct {
    std::uint8_t ligne;
    const char* classes;
    const char* pp;
  } attendu[] = {{1, "6A", "M. 6A"}, {2, "", ""}, {1, "5B", "M. 5B"}, {2, "", "Mme Deux"}};
  for (std::uint32_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lignes[i].Compteur, i);
    EXPECT_EQ(lignes[i].LigneConseil, attendu[i - 1].ligne);
    EXPECT_EQ(lignes[i].Classes, attendu[i - 1].classes);
    EXPECT_EQ(lignes[i].ProfPrincipal, attendu[i - 1].pp);
    EXPECT_TRUE(lignes[i].LigneDonnees);
    // The second line repeats the colour and the state of its council, so both rows can be drawn
    // alike.
    EXPECT_EQ(lignes[i].CouleurConseil, 0x123456u);
    EXPECT_EQ(lignes[i].Etat, 3);
  }
  // Without any second main teacher: one line each.
  TLignesListeConseils simples(20);
  // 5B has neither date nor place and is still listed; the table, by contrast, leaves such
  // councils out.
  C::RemplirLignesListe({Conseil("6A", Mercredi, 1, 1), Conseil("5B", 0, 0, 0)}, TOptionsConseils{},
                        {}, simples);
  EXPECT_EQ(ClassesDesLignes(simples), (std::vector<std::string>{"6A", "5B"}));
  // LigneConseil is 0 for a council on a single line; 1 and 2 are kept for the halves of a doubled
  // one.
  EXPECT_EQ(simples[1].LigneConseil, 0);
}

// The lists come in increasing teacher number, not in the order the councils name them: 6A names 7
// before 3, but 3 comes first. With 4 lines a page, teacher 3 has one council and three filler
// rows, then teacher 7 has three councils and one filler row.
TEST(LignesConseils, OneListPerTeacherEachOnANewPage) {
  // Teacher 7 in three councils, 3 in one, 9 in none printed.
  const std::vector<TConseilImprime> conseils = {Conseil("6A", Mercredi, 1, 1, {7, 3}),
                                                 Conseil("5B", Mercredi, 2, 1, {7}),
                                                 Conseil("4C", Jeudi, 1, 2, {7})};
  TOptionsConseils o;
  o.UneListeParProf = true;
  TLignesListeConseils lignes(4);
  C::RemplirLignesListe(conseils, o, {}, lignes);
  EXPECT_EQ(ClassesDesLignes(lignes),
            (std::vector<std::string>{"6A", "-", "-", "-", "6A", "5B", "4C", "-"}));
  // Filler rows carry their list's teacher too, so every row of a page names the same one: rows 2
  // to 4 belong to 3 and row 8 to 7.
  for (std::uint32_t i = 1; i <= 4; ++i) EXPECT_EQ(lignes[i].Professeur, 3u) << i;
  for (std::uint32_t i = 5; i <= 8; ++i) EXPECT_EQ(lignes[i].Professeur, 7u) << i;
}

// Stands in for the lookup of a president's name by number. It would give "P0" for number 0, but
// the table writes "Aucun" in that column without using this text.
std::string Libelle(std::uint32_t p) { return "P" + std::to_string(p); }

TEST(LignesConseils, TwoCouncilsOfOnePresidentInOneSlotBothStayInTheCell) {
  // Nine councils of president 1 in one slot: none falls off the cell.
  std::vector<TConseilImprime> conseils;
  // The nine councils C0 to C8 share date, place and president, so they all fall into one cell.
  for (int i = 0; i < 9; ++i)
    conseils.push_back(Conseil(("C" + std::to_string(i)).c_str(), Mercredi, 1, 1));
  conseils.push_back(Conseil("3A", Mercredi, 1, 2));
  conseils.back().Salle = "Salle 101";
  conseils.push_back(Conseil("3B", Mercredi, 1, 0));
  conseils.push_back(Conseil("3C", 0, 0, 2));  // not placed: left out
  TLignesTableauConseils lignes(40);
  C::RemplirLignesTableau(conseils, TOptionsConseils{}, &Libelle, lignes);
  // The three columns are presidents 0, 1 and 2: having no president counts as a column of its own
  // when a placed council has none.
  EXPECT_EQ(C::NombreColonnesPresidents(conseils, TOptionsConseils{}), 3);
  // The presidents' line: no president first (number 0), then 1, 2.
  ASSERT_GE(lignes.Nombre(), 11u);
  EXPECT_EQ(lignes[1].Genre, 4);
  EXPECT_EQ(lignes[1].Cellules[0], std::vector<std::string>{"Aucun"});
  EXPECT_EQ(lignes[1].Cellules[1], std::vector<std::string>{"P1"});
  EXPECT_EQ(lignes[1].Cellules[2], std::vector<std::string>{"P2"});
  // A column beyond the last president of the block holds this marker instead of a name.
  EXPECT_EQ(lignes[1].Cellules[3], std::vector<std::string>{"*Hors tableau*"});
  // Row 2 opens the slot with genre 1. Its cells hold all their texts, while the rows of genre 0
  // below only reserve the height.
  const TLigneTableauConseil& creneau = lignes[2];
  EXPECT_EQ(creneau.Genre, 1);
  EXPECT_EQ(creneau.Heure, "17h00");
  EXPECT_EQ(creneau.DateCourte, "02/12/26");
  EXPECT_EQ(creneau.DateLongue, "02/12/2026");
  // The fullest cell sets the height: nine councils take the slot's own row plus 8 more, hence
  // rows 3 to 10.
  EXPECT_EQ(creneau.LignesSupplementaires, 8);
  ASSERT_EQ(creneau.Cellules[1].size(), 9u);
  // Cell texts are padded with spaces to 33 characters: "C8" has 2 and takes 31, "3A (Salle 101)"
  // has 14 and takes 19.
  EXPECT_EQ(creneau.Cellules[1][8], std::string("C8") + std::string(31, ' '));
  EXPECT_EQ(creneau.Cellules[2], std::vector<std::string>{"3A (Salle 101)" + std::string(19, ' ')});
  EXPECT_EQ(creneau.Cellules[0].size(), 1u);
  for (std::uint32_t i = 3; i <= 10; ++i) EXPECT_EQ(lignes[i].Genre, 0) << i;
  // The page completed.
  EXPECT_EQ(lignes.Nombre(), 40u);
}

TEST(LignesConseils, EightPresidentsAtSixAPageMakeTwoBlocks) {
  std::vector<TConseilImprime> conseils;
  // Odd presidents get place 2 and even ones place 1, so both the block of 1 to 6 and the block of
  // 7 and 8 have a council in each of the two slots.
  for (std::uint32_t p = 1; p <= 8; ++p) conseils.push_back(Conseil("X", Mercredi, p % 2 + 1, p));
  for (std::int32_t zero : {0, 6}) {
    SCOPED_TRACE(zero);
    TOptionsConseils o;
    // A zero-filled settings record gives 6 too, never an endless loop.
    o.NombrePresidentsParPage = zero;
    TLignesTableauConseils lignes(10);
    C::RemplirLignesTableau(conseils, o, &Libelle, lignes);
    // Each block starts on its own page and is filled to its end: two blocks of 10 lines make 20,
    // and the second presidents' line is row 11.
    ASSERT_EQ(lignes.Nombre(), 20u);
    EXPECT_EQ(lignes[1].Genre, 4);
    EXPECT_EQ(lignes[1].Cellules[5], std::vector<std::string>{"P6"});
    EXPECT_EQ(lignes[11].Genre, 4);
    EXPECT_EQ(lignes[11].Cellules[0], std::vector<std::string>{"P7"});
    EXPECT_EQ(lignes[11].Cellules[1], std::vector<std::string>{"P8"});
    for (std::size_t k = 2; k < 6; ++k)
      EXPECT_EQ(lignes[11].Cellules[k], std::vector<std::string>{"*Hors tableau*"});
    // Two slots per block: places 1 and 2 of the Wednesday.
    EXPECT_EQ(lignes[2].Heure, "17h00");
    EXPECT_EQ(lignes[3].Heure, "18h00");
    // Counts the rows since the date's first one: the 18h00 slot comes one row after the 17h00
    // slot of the same day.
    EXPECT_EQ(lignes[3].LignesDepuisDebutDate, 1);
    // Eight presidents still give 6, the number of columns on a page and not the number of
    // presidents.
    EXPECT_EQ(C::NombreColonnesPresidents(conseils, o), 6);
  }
  // A council without date or place brings no column, so a table with nothing placed has 0.
  EXPECT_EQ(C::NombreColonnesPresidents({Conseil("X", 0, 0, 1)}, TOptionsConseils{}), 0);
}

// Row 1 is the presidents' line and rows 2 to 4 the first slot. The second slot needs 2 rows and
// only row 5 is left, so that row stays blank, the presidents' line is repeated on row 6 and the
// slot takes rows 7 and 8. Thursday's slot is row 9, and row 10 fills the page.
TEST(LignesConseils, ASlotThatWouldCrossThePageEndMovesUnderANewPresidentsLine) {
  // Pages of 5 lines: the first slot takes 3 lines (three councils of president 1),
  // the second, of the same date, 2 more, which do not fit after the
  // presidents' line and the first slot's lines.
  const std::vector<TConseilImprime> conseils = {
      Conseil("6A", Mercredi, 1, 1), Conseil("6B", Mercredi, 1, 1), Conseil("6C", Mercredi, 1, 1),
      Conseil("5A", Mercredi, 2, 1), Conseil("5B", Mercredi, 2, 1),
      Conseil("4A", Jeudi, 1, 1)};
  TLignesTableauConseils lignes(5);
  C::RemplirLignesTableau(conseils, TOptionsConseils{}, &Libelle, lignes);
  std::vector<int> genres;
  // Genre 0 covers both the extra rows of a slot and the blank rows that end a page, so the list
  // alone does not tell them apart.
  for (const TLigneTableauConseil& l : lignes.Lignes()) genres.push_back(l.Genre);
  EXPECT_EQ(genres, (std::vector<int>{4, 1, 0, 0, 0, 4, 1, 0, 1, 0}));
  // The moved slot opens a new date group although its date is the same.
  EXPECT_EQ(lignes[7].Heure, "18h00");
  EXPECT_EQ(lignes[7].LignesDepuisDebutDate, 0);
  EXPECT_EQ(lignes[9].DateCourte, "03/12/26");
  EXPECT_EQ(lignes[9].LignesDepuisDebutDate, 0);
}

// Genre 2 is the class heading, 3 the date and room lines, 4 the first row of a section, 1 its
// following rows and 0 a blank row. The page break falls inside the teachers: two are on rows 11
// and 12, and the third opens the next page with genre 4 again, where an unbroken section would
// have given 1.
TEST(LignesConseils, AConvocationRunningPastThePageEndRepeatsItsHeading) {
  TConvocationImprimee c;
  c.Classes = "3A";
  c.LigneDate = "le 02/12/2026 - de 17h00 à 18h00";
  c.Salles = "Salle 101";
  c.President = "M. DURAND";
  c.ProfPrincipal = "Mme Anne MARTIN";
  c.ProfPrincipal2 = "M. Paul BERNARD";
  // The teacher without a subject must get an empty complement, not a pair of empty brackets.
  c.Professeurs = {{"Mme Anne MARTIN", "MATHS"}, {"M. Paul BERNARD", ""}, {"M. Luc PETIT", "ANGLAIS"}};
  c.Delegues = {"DUPONT Léa"};
  c.Autres = {"Mme ROUX - CPE"};
  TConvocationImprimee d;
  d.Classes = "3B";
  d.LigneDate = " Durée : 1h00";
  TLignesConvocationConseils lignes(12);
  C::RemplirLignesConvocation({c, d}, lignes);
  const struct {
    int genre;
    const char* libelle;
    const char* valeur;
    const char* complement;
  } attendu[] = {
      {2, "", "3A", ""},
      {0, "", "", ""},
      {3, "", "le 02/12/2026 - de 17h00 à 18h00", ""},
      {3, "Salle", "Salle 101", ""},
      {0, "", "", ""},
      {4, "Président :", "M. DURAND", ""},
      {0, "", "", ""},
      {4, "Professeur principal :", "Mme Anne MARTIN", ""},
      {1, "Professeur principal :", "M. Paul BERNARD", ""},
      {0, "", "", ""},
      {4, "Professeurs :", "Mme Anne MARTIN", "  (MATHS)"},
      {1, "Professeurs :", "M. Paul BERNARD", ""},
      // The page is full: the heading again, the section goes on below it.
      {2, "", "3A (suite)", ""},
      {0, "", "", ""},
      {3, "", "le 02/12/2026 - de 17h00 à 18h00", ""},
      {3, "Salle", "Salle 101", ""},
      {0, "", "", ""},
      {4, "Professeurs :", "M. Luc PETIT", "  (ANGLAIS)"},
      {0, "", "", ""},
      {4, "Délégués :", "DUPONT Léa", ""},
      {0, "", "", ""},
      {0, "", "", ""},  // no parent: the section's blank line only
      {4, "Autres participants :", "Mme ROUX - CPE", ""},
      {0, "", "", ""},
      // The next council from a new page: no president, no main teacher.
      {2, "", "3B", ""},
      {0, "", "", ""},
      {3, "", " Durée : 1h00", ""},
      {0, "", "", ""},
      {0, "", "", ""},
      {0, "", "", ""},
      {0, "", "", ""},
      {0, "", "", ""},
  };
  // Three pages of 12 rows: two for 3A and one for 3B. Only the first 32 rows are compared below;
  // the last four are merely counted.
  ASSERT_EQ(lignes.Nombre(), 36u);
  for (std::uint32_t i = 1; i <= std::size(attendu); ++i) {
    SCOPED_TRACE(i);
    const auto& a = attendu[i - 1];
    EXPECT_EQ(lignes[i].Compteur, i);
    EXPECT_EQ(lignes[i].Genre, a.genre);
    // Following rows of genre 1 keep their section's label in Libelle, so the genre is what
    // distinguishes them from the section's first row.
    EXPECT_EQ(lignes[i].Libelle, a.libelle);
    EXPECT_EQ(lignes[i].Valeur, a.valeur);
    EXPECT_EQ(lignes[i].Complement, a.complement);
  }
}

TEST(LignesConseils, TheOptionsGoToTheirBytesAndOldFilesResetTheDateOptions) {
  TOptionsConseils o;
  o.ChoixImpression = 1;
  o.UneListeParProf = true;
  o.NombrePresidentsParPage = 8;
  o.ImprimerMatieres = false;
  o.ColonneTri = 9;
  o.DateChiffree = false;
  o.DateAvecJour = true;
  o.FormatNomProfesseur = 6;
  std::uint8_t bloc[C::TailleBlocOptions] = {};
  C::EcrireOptionsDansBloc(o, bloc);
  // The order of the bytes is the file format, so a changed position would misread saved settings.
  // The presidents' number is at byte 2, the sort column's 9 at byte 7, the two date options at 8
  // and 9, and the name format at 10.
  EXPECT_EQ(std::vector<std::uint8_t>(bloc, bloc + 11),
            (std::vector<std::uint8_t>{1, 1, 8, 0, 0, 0, 0, 9, 0, 1, 6}));
  struct Cas {
    const char* quoi;
    TypeVersion version;
    bool chiffree, jour;
    std::uint8_t nom;
  } cas[] = {
      {"12.0.7", Version::Creer("ZEM", 12, 0, 7, 0), false, true, 6},
      {"12.1", Version::Creer("ZEM", 12, 1, 0, 0), false, true, 6},
      {"12.0.6", Version::Creer("ZEM", 12, 0, 6, 9), true, false, 9},
      {"11.5", Version::Creer("ZEM", 11, 5, 0, 0), true, false, 9},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const TOptionsConseils lu = C::LireOptionsDuBloc(bloc, k.version);
    EXPECT_EQ(lu.ChoixImpression, 1);
    EXPECT_TRUE(lu.UneListeParProf);
    EXPECT_EQ(lu.NombrePresidentsParPage, 8);
    EXPECT_FALSE(lu.ImprimerMatieres);
    EXPECT_EQ(lu.ColonneTri, 9);
    EXPECT_EQ(lu.DateChiffree, k.chiffree);
    EXPECT_EQ(lu.DateAvecJour, k.jour);
    EXPECT_EQ(lu.FormatNomProfesseur, k.nom);
  }
  // A zero-filled block: never 0 presidents a page.
  const std::uint8_t zeros[C::TailleBlocOptions] = {};
  // Reading replaces the 0 by 6, and filling the table does the same for options that did not come
  // from a block.
  EXPECT_EQ(C::LireOptionsDuBloc(zeros, Version::Creer("ZEM", 12, 1, 0, 0)).NombrePresidentsParPage, 6);
}

// The search goes down from 1.8 to 1.0 by tenths and stops at the first height that fits one page.
// It is only started when 1.8 gives exactly two pages; three pages keep 1.8 after a single try.
// When even 1.0 fails, 1.8 is tried once more, so the last call made is for the height returned.
TEST(LignesConseils, TheTableIsTriedAtSmallerLineHeightsOnlyWhenItTakesTwoPages) {
  struct Cas {
    const char* quoi;
    // The coefficient up to which the table fits one page, and its pages above.
    double fitJusqua;
    std::uint32_t pagesAuDessus;
    double choisi;
    std::vector<double> essais;
  } cas[] = {
      {"one page at 1.8", 1.8, 2, 1.8, {1.8}},
      {"one page at 1.4", 1.4, 2, 1.4, {1.8, 1.7, 1.6, 1.5, 1.4}},
      {"one page at 1.0", 1.0, 2, 1.0, {1.8, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0}},
      {"two pages at 1.0", 0.5, 2, 1.8, {1.8, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 1.8}},
      {"three pages at 1.8", 0.5, 3, 1.8, {1.8}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    std::vector<double> essais;
    const double c = C::CoefficientTableau([&](double x) -> std::uint32_t {
      essais.push_back(x);
      // The tolerance absorbs the rounding of the tenths: a height computed as slightly above 1.4
      // must still count as 1.4.
      return x <= k.fitJusqua + 1e-9 ? 1 : k.pagesAuDessus;
    });
    EXPECT_DOUBLE_EQ(c, k.choisi);
    ASSERT_EQ(essais.size(), k.essais.size());
    for (std::size_t i = 0; i < essais.size(); ++i) EXPECT_NEAR(essais[i], k.essais[i], 1e-9) << i;
  }
}

// The date and hour columns take the width of their texts, and the presidents share what is left.
// Long dates give way to short ones when the presidents' names would no longer fit, and with four
// presidents even on a wide page.
TEST(LignesConseils, TheTablesWidthsFollowThePresidentsAndThePage) {
  // Four presidents' worth of lines; the widths in tenths at 2 a character.
  const auto lignes = [](std::uint32_t presidents) {
    std::vector<TConseilImprime> v;
    for (std::uint32_t p = 1; p <= presidents; ++p) v.push_back(Conseil("X", Mercredi, 1, p));
    TLignesTableauConseils l(40);
    TOptionsConseils o;
    o.DateChiffree = false;
    o.DateAvecJour = true;
    C::RemplirLignesTableau(v, o, [](std::uint32_t p) { return "President numero " + std::to_string(p); }, l);
    return l;
  };
  // Row 1 is the presidents' line, so the dates are read from row 2, the first slot.
  const std::string longue = lignes(1)[2].DateLongue, courte = lignes(1)[2].DateCourte;
  const auto w = [](const std::string& t) { return static_cast<std::int32_t>(Mesure("X" + t + "X")); };
  // "President numero 1" has 18 characters, 20 with the two X, so it measures 40; "99h99" measures
  // 14. In the narrow case for one president 50 is left, two thirds of it is 33, and the column is
  // raised to 40. With three presidents, 117 is left for 120 and each would get 39, which is why
  // the dates become short.
  const std::int32_t wPresident = w("President numero 1");
  struct Cas {
    const char* quoi;
    std::uint32_t presidents;
    std::int32_t imprimable;
    bool courtes;
    std::int32_t w3;
  } cas[] = {
      {"one president, wide page: two thirds of what is left", 1, 2000, false,
       (2000 - w(longue) - w("99h99")) * 2 / 3},
      {"one president, narrow page: never below his text", 1, w(longue) + w("99h99") + wPresident + 10,
       false, wPresident},
      {"three presidents, narrow page: short dates", 3, w(longue) + w("99h99") + 3 * wPresident - 3,
       true, (w(longue) + w("99h99") + 3 * wPresident - 3 - w(courte) - w("99h99")) / 3},
      {"four presidents: short dates always", 4, 2000, true, (2000 - w(courte) - w("99h99")) / 4},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    C::TLargeursTableau l;
    ASSERT_TRUE(C::LargeursTableau(lignes(k.presidents), static_cast<std::int32_t>(k.presidents),
                                   &Mesure, k.imprimable, l));
    EXPECT_EQ(l.DatesCourtes, k.courtes);
    EXPECT_EQ(l.W1, w(k.courtes ? courte : longue));
    EXPECT_EQ(l.W2, w("99h99"));
    EXPECT_EQ(l.W3, k.w3);
  }
  C::TLargeursTableau l;
  // Without any president column there is nothing to share the width among, and the function
  // answers false.
  EXPECT_FALSE(C::LargeursTableau(lignes(1), 0, &Mesure, 2000, l));
}

}  // namespace
}  // namespace zem::tests
