// The value parsers of the import: a cell's text, the value it leaves and
// the code it reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/text/WinImpor.h"
#include "framework/DateHeure.h"
#include "support/HorlogeFixe.h"

namespace zem::tests {
namespace {

using namespace WinImpor;

// A grid of 20 places a day (two an hour from 8:00), Monday to Saturday,
// the morning up to place 8, the afternoon from 12.
TReglagesLecture Reglages() {
  // Only the day names and start times are filled in here; the other settings keep the defaults of
  // the structure.
  TReglagesLecture r;
  r.NomsJours = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
  // Place 0 gives "08h00" and place 19, at 1050 minutes, gives "17h30". The padding keeps two
  // digits on both sides of the h.
  for (int p = 0; p < 20; ++p) {
    const int m = 8 * 60 + 30 * p;
    r.HeuresDebut.push_back((m / 60 < 10 ? "0" : "") + std::to_string(m / 60) + "h" +
                            (m % 60 < 10 ? "0" : "") + std::to_string(m % 60));
  }
  return r;
}

// It lies outside every range used below, so finding it afterwards proves that the parser wrote
// nothing.
constexpr std::int32_t Rien = -77;  // what a value held before the parser

TEST(ValeursImport, Integers) {
  struct Cas {
    const char* Texte;
    bool Blanc;
    std::int32_t Min, Max, Valeur;
    int Code;
  };
  // A number out of range is brought to the nearer bound and reported: -5 becomes 0, 1000 becomes
  // 999. A malformed text leaves the value alone, and so does an empty one where blanks are
  // allowed. Eleven digits do not fit in 32 bits and count as malformed, not as too large.
  const Cas cas[] = {
      {"  12", true, 0, 999, 12, CodeAccepte},   {"", true, 0, 999, Rien, CodeAccepte},
      {"  ", false, 0, 999, Rien, CodeMalForme}, {"1a", true, 0, 999, Rien, CodeMalForme},
      {"-5", true, 0, 999, 0, CodeTropPetit},    {"1000", true, 0, 999, 999, CodeTropGrand},
      {"999", true, 0, 999, 999, CodeAccepte},   {"0", true, 1, 99, 1, CodeTropPetit},
      {"99999999999", true, 0, 9, Rien, CodeMalForme},
  };
  for (const Cas& k : cas) {
    std::int32_t v = Rien;
    EXPECT_EQ(LireEntier(k.Texte, k.Blanc, k.Min, v, k.Max), k.Code) << k.Texte;
    EXPECT_EQ(v, k.Valeur) << k.Texte;
  }
}

TEST(ValeursImport, RowNumbers) {
  struct Cas {
    const char* Texte;
    // 0 when rows are numbered without a dot, 1 when with one, 2 while no row has decided yet.
    std::uint8_t Mode;
    int Code;
    std::uint8_t ModeApres;
    std::int32_t Numero, SousNumero;
    bool Pointe;
  };
  // In mode 2 the first readable number settles the mode: "3" sets 0 and "3.1" sets 1. After that
  // the other form is refused. A refused text changes neither the mode nor the numbers. The
  // sub-number is read as an integer, so "12.04" gives 4.
  const Cas cas[] = {
      {"3", 2, CodeAccepte, 0, 3, 0, false},     {"3.1", 0, CodeMalForme, 0, Rien, Rien, false},
      {"3.1", 2, CodeAccepte, 1, 3, 1, true},    {" 12.04 ", 1, CodeAccepte, 1, 12, 4, true},
      {"4", 1, CodeMalForme, 1, Rien, Rien, false}, {"", 2, CodeMalForme, 2, Rien, Rien, false},
      {"3.", 2, CodeMalForme, 2, Rien, Rien, false}, {"x", 2, CodeMalForme, 2, Rien, Rien, false},
  };
  for (const Cas& k : cas) {
    std::uint8_t mode = k.Mode;
    std::int32_t n = Rien, s = Rien;
    bool pointe = false;
    EXPECT_EQ(LireNumero(k.Texte, mode, n, pointe, s), k.Code) << k.Texte;
    EXPECT_EQ((std::vector<int>{mode, n, s, pointe}),
              (std::vector<int>{k.ModeApres, k.Numero, k.SousNumero, k.Pointe}))
        << k.Texte << " mode " << int(k.Mode);
  }
  // A first numbered row 3 fixes the undotted mode: a later 3.1 is refused.
  std::uint8_t mode = 2;
  std::int32_t n = 0, s = 0;
  bool pointe = false;
  EXPECT_EQ(LireNumero("3", mode, n, pointe, s), CodeAccepte);
  // The mode carried over from the previous call is what refuses this text, which mode 2 would
  // have accepted.
  EXPECT_EQ(LireNumero("3.1", mode, n, pointe, s), CodeMalForme);
}

TEST(ValeursImport, TextsEMailsAndTelephones) {
  struct Cas {
    const char* Quoi;
    int (*Lire)(std::string_view, std::string&);
    const char* Texte;
    std::string Valeur;
    int Code;
  };
  // These wrappers fix the bounds of each parser and give them all one signature. They capture
  // nothing, which is what lets them convert to the function pointer in the table.
  const auto texte6 = [](std::string_view t, std::string& v) { return LireTexte(t, true, 0, v, 6); };
  const auto texte1 = [](std::string_view t, std::string& v) { return LireTexte(t, true, 1, v, 30); };
  const auto brut = [](std::string_view t, std::string& v) { return LireTexte(t, false, 0, v, 6); };
  const auto mail = [](std::string_view t, std::string& v) { return LireEMail(t, 0, 20, v); };
  const auto tel = [](std::string_view t, std::string& v) { return LireTelephone(t, 0, 10, v); };
  // The cut is made on the text as read: "  ABCDEFGH" keeps six characters, two of them blanks,
  // and ends as "ABCD". A text that is too short or a malformed e-mail leaves "avant" in place,
  // whereas a telephone with a stray letter is reported as malformed yet still yields its digits.
  // The separators in a telephone do not count towards its ten digits.
  const Cas cas[] = {
      {"trimmed", texte6, "  abc ", "abc", CodeRogne},
      {"as read", texte6, "abc", "abc", CodeAccepte},
      {"cut from the text as read", texte6, "  ABCDEFGH", "ABCD", CodeTropGrand},
      {"too short: nothing written", texte1, "  ", "avant", CodeTropPetit},
      {"untrimmed", brut, " ab ", " ab ", CodeAccepte},
      {"an e-mail", mail, "a.b@c.fr", "a.b@c.fr", CodeAccepte},
      {"an e-mail with blanks", mail, " a@c.fr", "a@c.fr", CodeRogne},
      {"no at sign", mail, "ac.fr", "avant", CodeMalForme},
      {"no dot after the at sign", mail, "a.b@c", "avant", CodeMalForme},
      {"an empty e-mail", mail, "", "", CodeAccepte},
      {"a long e-mail", mail, "prenom.nom@exemple.fr.org", "prenom.nom@exemple.f", CodeTropGrand},
      {"a telephone", tel, "01 23-45.67/89", "0123456789", CodeAccepte},
      {"other characters", tel, "01 23 x4", "01234", CodeMalForme},
      {"too many digits", tel, "01234567890123", "0123456789", CodeTropGrand},
  };
  for (const Cas& k : cas) {
    // A starting text that no row produces by parsing, to tell an untouched value from an emptied
    // one.
    std::string v = "avant";
    EXPECT_EQ(k.Lire(k.Texte, v), k.Code) << k.Quoi;
    EXPECT_EQ(v, k.Valeur) << k.Quoi;
  }
}

TEST(ValeursImport, Durations) {
  const TReglagesLecture r = Reglages();
  struct Cas {
    const char* Texte;
    // Unit 0 gives minutes, 1 hundredths of an hour and 2 places of the grid: "1,5" is 90 in the
    // first and 150 in the second, and "1:30" is 3 places of half an hour.
    int Unite;
    std::int32_t Min, Max, Valeur;
    int Code;
  };
  // The limit of 5940 is 99 hours in minutes, so "99:00" passes and "100:00" is cut back to it.
  // "1:15" is two and a half places: it is rounded down to 2 and reported. Minutes stop short of
  // 75 and a third decimal is refused. A number with far too many digits counts as too large,
  // where the integer parser calls it malformed.
  const Cas cas[] = {
      {"1,5", 0, 0, 5940, 90, CodeAccepte},       {"1:30", 0, 0, 5940, 90, CodeAccepte},
      {"1h30", 0, 0, 5940, 90, CodeAccepte},      {"1.25", 0, 0, 5940, 75, CodeAccepte},
      {"2", 0, 0, 5940, 120, CodeAccepte},        {"1,5", 1, 0, 9999, 150, CodeAccepte},
      {"100:00", 0, 0, 5940, 5940, CodeTropGrand}, {"99:00", 0, 0, 5940, 5940, CodeAccepte},
      {"1:15", 2, 0, 100, 2, CodeParticulier},    {"1:30", 2, 0, 100, 3, CodeAccepte},
      {"-2", 2, 1, 100, 1, CodeTropPetit},        {"1:75", 0, 0, 5940, Rien, CodeMalForme},
      {"1,123", 0, 0, 5940, Rien, CodeMalForme},  {"1:3:0", 0, 0, 5940, Rien, CodeMalForme},
      {"", 0, 0, 5940, Rien, CodeAccepte},        {"-", 0, 0, 5940, Rien, CodeMalForme},
      {"99999999999999999999", 0, 0, 5940, 5940, CodeTropGrand},
  };
  for (const Cas& k : cas) {
    std::int32_t v = Rien;
    EXPECT_EQ(LireDuree(k.Texte, k.Unite, k.Min, v, k.Max, r), k.Code) << k.Texte;
    EXPECT_EQ(v, k.Valeur) << k.Texte << " unit " << k.Unite;
  }
}

TEST(ValeursImport, DatesAreDayMonthYearAndNotAfterToday) {
  // The clock is held at 15 March 2026 so that the upper limit, and the results that depend on it,
  // do not change with the day the test is run.
  HorlogeFixe aujourdhui(EncodeDate(2026, 3, 15));
  const TDateTime avant = EncodeDate(2000, 1, 1);
  struct Cas {
    const char* Texte;
    TDateTime Date;
    int Code;
  };
  // The day comes before the month, so "3/4/80" is 3 April. A two-digit year may fall in either
  // century: 25 gives 2025, 80 gives 1980. A date after the limit becomes the limit itself. A
  // malformed text sets the date to 0, while an empty one keeps the date that was there.
  const Cas cas[] = {
      {"01/09/2025", EncodeDate(2025, 9, 1), CodeAccepte},
      {" 1/9/25 ", EncodeDate(2025, 9, 1), CodeAccepte},
      {"3/4/80", EncodeDate(1980, 4, 3), CodeAccepte},
      {"01/09/2030", EncodeDate(2026, 3, 15), CodeTropGrand},
      {"31/02/2025", 0, CodeMalForme},
      {"2025-09-01", 0, CodeMalForme},
      {"1/9", 0, CodeMalForme},
      {"", avant, CodeAccepte},
  };
  for (const Cas& k : cas) {
    TDateTime d = avant;
    EXPECT_EQ(LireDate(k.Texte, d, 0, Date()), k.Code) << k.Texte;
    EXPECT_EQ(d, k.Date) << k.Texte;
  }
}

TEST(ValeursImport, KeywordsAndChoices) {
  struct Cas {
    const char* Texte;
    std::span<const char* const> Oui, Non;
    bool Valeur;
    int Code;
  };
  // The same letter depends on the lists it is read against: "f" is true for the sex lists and "F"
  // false for the convocation lists. Case and surrounding blanks do not matter.
  const Cas cas[] = {
      {"oui", OuiNonOui, OuiNonNon, true, CodeAccepte},
      {" n ", OuiNonOui, OuiNonNon, false, CodeAccepte},
      {"", OuiNonOui, OuiNonNon, true, CodeAccepte},  // the default kept, nothing told
      {"peut-être", OuiNonOui, OuiNonNon, true, CodeMalForme},
      {"f", SexeOui, SexeNon, true, CodeAccepte},
      {"G", SexeOui, SexeNon, false, CodeAccepte},
      {"vrai", ConvocationOui, ConvocationNon, true, CodeAccepte},
      {"F", ConvocationOui, ConvocationNon, false, CodeAccepte},
  };
  for (const Cas& k : cas) {
    // The value starts as the opposite of the expected one, so a recognised word must really write
    // it. For empty and unknown texts it starts as the expected one, because there the parser has
    // to leave it alone.
    bool v = !k.Valeur;
    if (k.Code == CodeMalForme || std::string_view(k.Texte).empty()) v = k.Valeur;
    EXPECT_EQ(LireMotCle(k.Texte, k.Oui, k.Non, v), k.Code) << k.Texte;
    EXPECT_EQ(v, k.Valeur) << k.Texte;
  }
  struct Choix {
    int (*Lire)(std::string_view, std::uint8_t&);
    const char* Texte;
    std::uint8_t Valeur;
    int Code;
  };
  // An empty text is a choice of its own and gives 0; an unknown letter leaves the 99 set before
  // the call.
  const Choix choix[] = {
      {&LireModaliteElection, "", 0, CodeAccepte},  {&LireModaliteElection, "s", 1, CodeAccepte},
      {&LireModaliteElection, "X", 5, CodeAccepte}, {&LireModaliteElection, "Y", 99, CodeMalForme},
      {&LireRepartition, "sq", 3, CodeAccepte},     {&LireRepartition, "P", 5, CodeAccepte},
      {&LireRepartition, "", 0, CodeAccepte},       {&LireRepartition, "Q", 99, CodeMalForme},
  };
  for (const Choix& k : choix) {
    std::uint8_t v = 99;
    EXPECT_EQ(k.Lire(k.Texte, v), k.Code) << k.Texte;
    EXPECT_EQ(v, k.Valeur) << k.Texte;
  }
}

TEST(ValeursImport, ResourceNames) {
  struct Cas {
    const char* Texte;
    int Genre;
    std::vector<std::string> Attendu;  // name, class, partition
    int Forme;
  };
  // The kind decides which forms are recognised. Braces are split off for kind 2 but stay in the
  // name for kind 3; the class and partition in angle brackets are read for kinds 2 and 3 and left
  // in the name for kind 4. Both brackets are needed: with the class alone, the whole text is the
  // name.
  const Cas cas[] = {
      {" 4A ", 3, {"4A", "", ""}, FormeSimple},
      {"ESP{4A+4B}", 2, {"ESP", "", ""}, FormeAccolades},
      {"ESP {x}", 2, {"ESP", "", ""}, FormeAccolades},
      {"ESP{x}", 3, {"ESP{x}", "", ""}, FormeSimple},
      {"<4A> <Langues> Anglais", 3, {"Anglais", "4A", "Langues"}, FormeClassePartitionPartie},
      {"<4A> <Langues> Anglais", 2, {"Anglais", "4A", "Langues"}, FormeClassePartitionPartie},
      {"<4A> <Langues> Anglais", 4, {"<4A> <Langues> Anglais", "", ""}, FormeSimple},
      {"<4A> Anglais", 3, {"<4A> Anglais", "", ""}, FormeSimple},
  };
  for (const Cas& k : cas) {
    std::string nom, classe, partition;
    int forme = -1;
    // Each form is accepted: a text that fits no special form is simply a name, and only the form
    // output tells them apart.
    EXPECT_EQ(LireNomRessource(k.Texte, k.Genre, nom, forme, classe, partition), CodeAccepte);
    EXPECT_EQ((std::vector<std::string>{nom, classe, partition}), k.Attendu) << k.Texte;
    EXPECT_EQ(forme, k.Forme) << k.Texte;
  }
}

TEST(ValeursImport, DailyMaximaAreTimesOfTheDayInPlaces) {
  // A day of eight places with no gap at noon: the morning ends at place 4, where the afternoon
  // starts, so each half holds four places.
  TReglagesLecture court = Reglages();
  court.PlacesParJour = 8;
  court.FinMatin = 4;
  court.DebutApresMidi = 4;
  const TReglagesLecture r = Reglages();
  struct Cas {
    const char* Texte;
    const TReglagesLecture* R;
    std::vector<std::int32_t> Places;  // day, morning, afternoon
    int Code;
  };
  // Hours become half-hour places, and each part is limited on its own. On the short day "4:00"
  // makes 8 places: that is allowed for the day, but cut to 4 for a half day. "3:15" is six and a
  // half places, rounded down to 6 and reported. A star leaves its part at 0. Any malformed part
  // sets all three values to 0, including those that could be read.
  const Cas cas[] = {
      {"0:00-4:00-4:00", &court, {0, 4, 4}, CodeTropGrand},
      {"6", &r, {12, 0, 0}, CodeAccepte},                    // hours without a separator
      {"4:00", &court, {8, 0, 0}, CodeAccepte},              // equal to the day: accepted
      {"5h", &court, {8, 0, 0}, CodeTropGrand},
      {"6h-5H-4:30", &r, {12, 10, 9}, CodeAccepte},
      {"6-6", &r, {12, 10, 0}, CodeTropGrand},               // the morning is 5 hours long
      {"3:15", &r, {6, 0, 0}, CodeParticulier},
      {"*-2-2", &r, {0, 4, 4}, CodeAccepte},
      {"24", &r, {0, 0, 0}, CodeMalForme},
      {"3:60", &r, {0, 0, 0}, CodeMalForme},
      {"1-2-3-4", &r, {0, 0, 0}, CodeMalForme},
      {"1:2:3", &r, {0, 0, 0}, CodeMalForme},
      {"6 h", &r, {0, 0, 0}, CodeMalForme},
  };
  for (const Cas& k : cas) {
    std::int32_t j = Rien, m = Rien, a = Rien;
    EXPECT_EQ(LirePlafondsHoraires(k.Texte, j, m, a, *k.R), k.Code) << k.Texte;
    EXPECT_EQ((std::vector<std::int32_t>{j, m, a}), k.Places) << k.Texte;
  }
  std::int32_t j = Rien, m = Rien, a = Rien;
  // Unlike a malformed text, an empty one writes nothing: the three values stay as they were.
  EXPECT_EQ(LirePlafondsHoraires("", j, m, a, r), CodeAccepte);
  EXPECT_EQ((std::vector<std::int32_t>{j, m, a}), (std::vector<std::int32_t>{Rien, Rien, Rien}));
}

TEST(ValeursImport, PeriodsAlternationsAndWeightings) {
  const TReglagesLecture r = Reglages();
  {
    struct Cas {
      const char* Texte;
      std::uint8_t Valeur;
      int Code;
    };
    // "Q1" counts from 0, "Q" alone gives 3, and an empty text gives 2. An unknown text gives 2 as
    // well, so only the code tells it from an empty one.
    for (const Cas& k : {Cas{"q1", 0, CodeAccepte}, Cas{"Q", 3, CodeAccepte},
                         Cas{"", 2, CodeAccepte}, Cas{"A", 2, CodeMalForme}}) {
      std::uint8_t v = 99;
      EXPECT_EQ(LirePeriode(k.Texte, v, r), k.Code) << k.Texte;
      EXPECT_EQ(v, k.Valeur) << k.Texte;
    }
  }
  {
    struct Cas {
      const char* Texte;
      std::string Nom;
      std::int32_t Numerateur;
      int Code;
    };
    // The number in brackets is a share of 36, and 36 is also the value when none can be read.
    // Another denominator is reported but the numerator is kept. A numerator above 36 is refused,
    // yet still written. A name that is too long is reported without being cut, and an empty text
    // gives "H".
    const Cas cas[] = {
        {"Q1(18/36)", "Q1", 18, CodeAccepte}, {"Q1(18/35)", "Q1", 18, CodeParticulier},
        {"Q1(40/36)", "Q1", 40, CodeMalForme}, {"Q1(18/36", "Q1", 36, CodeMalForme},
        {"Q1(18/36)x", "Q1", 18, CodeMalForme}, {"ABCDE", "ABCDE", 36, CodeTropGrand},
        {"Q2", "Q2", 36, CodeAccepte},         {"", "H", 36, CodeAccepte},
    };
    for (const Cas& k : cas) {
      std::string nom;
      std::int32_t n = Rien;
      EXPECT_EQ(LireAlternance(k.Texte, nom, n, r), k.Code) << k.Texte;
      EXPECT_EQ(nom, k.Nom) << k.Texte;
      EXPECT_EQ(n, k.Numerateur) << k.Texte;
    }
  }
  {
    // A copy, so that the rows using the plain settings are not affected by the flag.
    TReglagesLecture soixantiemes = r;
    soixantiemes.PonderationsEnSoixantiemes = true;
    struct Cas {
      const char* Texte;
      const TReglagesLecture* R;
      std::int32_t Valeur;
      int Code;
    };
    // Plain settings hold thousandths: 1,5 and 90/60 both give 1500, and 12 would give 12000, so
    // it stops at 9999. With the flag the unit is the sixtieth, and the same weight gives 90.
    // Empty and malformed texts both give 1000, a weight of one.
    const Cas cas[] = {
        {"1,5", &r, 1500, CodeAccepte},      {"90/60", &r, 1500, CodeAccepte},
        {"12", &r, 9999, CodeTropGrand},     {"", &r, 1000, CodeAccepte},
        {"0", &r, 0, CodeAccepte},           {"9/60x", &r, 1000, CodeMalForme},
        {"1/60/60", &r, 1000, CodeMalForme}, {"1,5,5", &r, 1000, CodeMalForme},
        {"90/60", &soixantiemes, 90, CodeAccepte}, {"1.5", &soixantiemes, 90, CodeAccepte},
    };
    for (const Cas& k : cas) {
      std::int32_t v = Rien;
      EXPECT_EQ(LirePonderation(k.Texte, v, *k.R), k.Code) << k.Texte;
      EXPECT_EQ(v, k.Valeur) << k.Texte;
    }
  }
}

TEST(ValeursImport, DaysAndStartTimesArePlacesOfTheWeekAndOfTheDay) {
  const TReglagesLecture r = Reglages();
  struct Cas {
    int (*Lire)(std::string_view, std::int32_t&, const TReglagesLecture&);
    const char* Texte;
    std::int32_t Valeur;
    int Code;
  };
  // A day gives its first place in the week: Mardi is 1 × 20. The value 120, six days of 20
  // places, lies just past the week and stands for not placed. Dimanche is a known name outside
  // the grid, so it gets a different code from the unknown "Mardis"; likewise 19:00 is a real time
  // beyond the last place, and 25:00 is not a time. Times inside a place go down to its start
  // without a report: 8:15 gives 0.
  const Cas cas[] = {
      {&LireJour, "Mardi", 20, CodeAccepte},      {&LireJour, " lundi ", 0, CodeAccepte},
      {&LireJour, "NON PLACÉ", 120, CodeAccepte}, {&LireJour, "Non placé", 120, CodeAccepte},
      {&LireJour, "non place", 120, CodeAccepte}, {&LireJour, "MÂRDÌ", 20, CodeAccepte},
      {&LireJour, "Mardis", 120, CodeMalForme},
      {&LireJour, "Dimanche", 120, CodeParticulier}, {&LireJour, "", 120, CodeAccepte},
      {&LireHeure, "08:00", 0, CodeAccepte},      {&LireHeure, "8h30", 1, CodeAccepte},
      {&LireHeure, "08H30", 1, CodeAccepte},      {&LireHeure, "8:10", 0, CodeAccepte},
      {&LireHeure, "8:15", 0, CodeAccepte},       {&LireHeure, "Non placé", 120, CodeAccepte},
      {&LireHeure, "NON PLACE", 120, CodeAccepte},
      {&LireHeure, "25:00", 120, CodeMalForme},   {&LireHeure, "19:00", 120, CodeParticulier},
  };
  for (const Cas& k : cas) {
    std::int32_t v = Rien;
    EXPECT_EQ(k.Lire(k.Texte, v, r), k.Code) << k.Texte;
    EXPECT_EQ(v, k.Valeur) << k.Texte;
  }
}

TEST(ValeursImport, DisciplinesAndPrincipalTeachers) {
  struct Cas {
    const char* Texte;
    std::string Code, Libelle;
    int Resultat;
  };
  // The code ends at the first separator and is cut to 8 characters; the rest is the label, uncut
  // by that. A text without a separator empties the label, but an empty text leaves both as they
  // were.
  for (const Cas& k : {Cas{"ANGLA Anglais vivant", "ANGLA", "Anglais vivant", CodeAccepte},
                       Cas{"ABCDEFGHIJ x", "ABCDEFGH", "x", CodeTropGrand},
                       Cas{"MATHS", "MATHS", "", CodeAccepte}, Cas{"", "avant", "avant", 0}}) {
    std::string c = "avant", l = "avant";
    EXPECT_EQ(LireDiscipline(k.Texte, ' ', c, l), k.Resultat) << k.Texte;
    EXPECT_EQ(c, k.Code) << k.Texte;
    EXPECT_EQ(l, k.Libelle) << k.Texte;
  }
  const TReglagesLecture r = Reglages();
  struct Profs {
    const char* Texte;
    std::string Premier, Second;
    int Code;
  };
  // The table row below keeps only a pointer to this text, so the string has to outlive the loop.
  const std::string long48 = std::string(48, 'X') + "+B";
  // A third teacher is dropped and reported. An empty part before the plus is skipped, so B moves
  // up to first place. When one name is too long, neither is given, not even the B that could have
  // been read.
  for (const Profs& k : {Profs{"DUPONT Jean + MARTIN", "DUPONT Jean", "MARTIN", CodeAccepte},
                         Profs{"A+B+C", "A", "B", CodeTropGrand},
                         Profs{" + B", "B", "", CodeAccepte},
                         // A name no teacher can have refuses the cell.
                         Profs{long48.c_str(), "", "", CodeParticulier}}) {
    std::string p, s;
    EXPECT_EQ(LireProfsPrincipaux(k.Texte, p, s, r), k.Code) << k.Texte;
    EXPECT_EQ(p, k.Premier) << k.Texte;
    EXPECT_EQ(s, k.Second) << k.Texte;
  }
}

}  // namespace
}  // namespace zem::tests
