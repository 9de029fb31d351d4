// The rows of the teachers' absences print in the list layout: the heading
// row on every page and the runs of one teacher's rows starting again under
// it, the dated detail rows by option, the texts of the replacements and of
// the totals; the column widths measured from the report's font.

#include "features/absences/AbsencesDeTest.h"

#include <array>
#include <tuple>

#include "features/absences/WinAffGrAbs.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/Traduction.h"
#include "print/meetings-absences/WinImpAbsencesProfesseursListe.h"

namespace zem::tests {
namespace {

namespace L = WinListeAbsences;
namespace I = WinImpAbsencesProfesseursListe;

// Checks how the teachers' absences become printed rows, from the list and from the grid, and how
// wide their columns are. Each test creates absences on a fixed timetable, has the list or the
// grid compute its lines, then calls Remplir with a page length and options and reads the rows
// back, numbered from 1. The list closes with a totals row and the grid does not, which is why the
// loops over rows end differently. The last test needs no data and compares widths only.
class ImpAbsencesProfesseurs : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    L::Initialiser();
    I::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
    formation_ = WinMotifAbsence::Unite().NumeroCourant();
    // The two reasons get different statuses so that their hours fall in different columns: status
    // 0 prints as Administratif and status 1 as Personnel.
    for (auto [motif, statut] : {std::pair{motif_, 0}, std::pair{formation_, 1}}) {
      // The buffer written below is that of the current record, so the reason has to be made
      // current before its status is changed and saved.
      ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsence(motif));
      WinMotifAbsence::Unite().Tampon()->StatutMotif = static_cast<std::uint8_t>(statut);
      ASSERT_TRUE(Xi::Modifier(WinMotifAbsence::Unite().Handle()));
    }
    // Dupont and Martin teach Monday 1..2 and Thursday 0..1 every week.
    for (auto [place, duree] : {std::pair{1, 2}, std::pair{Jeudi, 2}}) {
      Cours({dupont_}, place, duree);
      Cours({martin_}, place, duree);
    }
  }
  void TearDown() override {
    // The list's lines live in a namespace, so they are emptied here rather than kept for the next
    // test.
    L::Vider();
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) { return WA::PlaceAbsenceDePlaceGrille(g, semaine); }
  // The teacher absent the Monday of a week.
  void Lundi(std::uint32_t prof, int semaine, std::int32_t decision = -100) {
    if (decision == -100)
      Absence(prof, C(0, semaine), C(9, semaine));
    else
      ASSERT_TRUE(A::CreerAbsence(C(0, semaine), C(9, semaine), motif_, prof, decision, matiere_));
  }
  // Reads what the list last computed, so CalculerAbsencesProfesseurs has to run first.
  TLignesImpAbsencesProfesseurs Remplir(int parPage, I::TOptions options = {}) {
    TLignesImpAbsencesProfesseurs lignes(parPage);
    I::RemplirDepuisListe(lignes, options);
    return lignes;
  }
  std::uint32_t formation_ = 0;
};

TEST_F(ImpAbsencesProfesseurs, EveryPageBeginsWithTheHeadingsAndTheRunOfATeacherStartsAgainUnderThem) {
  for (int semaine : {3, 5, 7, 9}) Lundi(dupont_, semaine);
  for (int semaine : {3, 5}) Lundi(martin_, semaine);
  L::CalculerAbsencesProfesseurs({dupont_, martin_});
  const std::string d = WinProfesseur::LibelleProfesseur(dupont_, 3),
                    m = WinProfesseur::LibelleProfesseur(martin_, 3),
                    titre = Traduction::Traduire("FicLsAbsAbsNom"),
                    totaux = Traduction::Traduire("FicLsAbsTotauxPartiels");
  using Rangee = std::tuple<int, std::uint32_t, std::string>;
  // A row is compared by its kind (0 heading, 1 absence, 3 totals), its rank in the teacher's run
  // and its first text. Headings and totals have rank 0.
  struct Cas {
    int parPage;
    std::vector<Rangee> attendu;
  };
  // Six absences and the totals make seven rows. At four lines a page each heading leaves three,
  // so the pages hold Dupont 1 to 3, then Dupont's fourth and Martin's two, then the totals. On
  // one page Dupont's ranks run from 1 to 4 unbroken.
  const Cas cas[] = {
      // Four lines a page: Dupont's fourth row opens page 2 under its own
      // heading, ranked 1 again; the totals open page 3.
      {4,
       {{0, 0, titre}, {1, 1, d}, {1, 2, d}, {1, 3, d}, {0, 0, titre}, {1, 1, d}, {1, 1, m},
        {1, 2, m}, {0, 0, titre}, {3, 0, totaux}}},
      // Everything on one page: one heading, the totals right after the rows.
      {20,
       {{0, 0, titre}, {1, 1, d}, {1, 2, d}, {1, 3, d}, {1, 4, d}, {1, 1, m}, {1, 2, m},
        {3, 0, totaux}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.parPage);
    const TLignesImpAbsencesProfesseurs lignes = Remplir(c.parPage);
    std::vector<Rangee> vues;
    for (const TLigneImpAbsencesProfesseurs& l : lignes.Lignes())
      vues.emplace_back(l.GenreLigne, l.RangDansGroupe, l.Professeur);
    EXPECT_EQ(vues, c.attendu);
    // Every page's first line is a heading.
    for (std::uint32_t n = 1; n <= lignes.Nombre(); n += static_cast<std::uint32_t>(c.parPage))
      EXPECT_EQ(lignes[n].GenreLigne, I::Ligne_Entete) << n;
  }
  // The totals are those the list shows.
  const TLignesImpAbsencesProfesseurs lignes = Remplir(20);
  const TLigneImpAbsencesProfesseurs& t = lignes[lignes.Nombre()];
  EXPECT_EQ(t.HeuresAbsence, L::TexteTotal(L::TotalMotifAdministratif()));
  EXPECT_EQ(t.HeuresStatut1, L::TexteTotal(L::TotalMotifPersonnel()));
  EXPECT_EQ(t.HeuresRemplacees, L::TexteTotal(L::TotalRemplacement()));
  // Four Mondays of Dupont and two of Martin, at two places each: 6 × 2 = 12.
  EXPECT_EQ(L::TotalMotifAdministratif(), 12) << "two places each Monday";
}

TEST_F(ImpAbsencesProfesseurs, DatedDetailRowsArePrintedByOption) {
  // Thursday-Friday of week 3 replaced by Martin, Monday-Tuesday of week 4
  // by Durand: one group row over two details.
  const auto m = static_cast<std::int32_t>(martin_), du = static_cast<std::int32_t>(durand_);
  // The two absences share a reason and have only the weekend between them, so the list joins them
  // in one group; their substitutes differ, so the group row names none.
  ASSERT_TRUE(A::CreerAbsence(C(Jeudi, 3), C(Vendredi + 9, 3), formation_, dupont_, m, matiere_));
  ASSERT_TRUE(A::CreerAbsence(C(0, 4), C(Mardi + 9, 4), formation_, dupont_, du, matiere_));
  L::CalculerAbsencesProfesseurs({dupont_});
  struct Cas {
    bool detail, identique, deplie;
    std::vector<std::string> remplacements;
  };
  const std::string martin = WinProfesseur::LibelleProfesseur(martin_, 3),
                    durand = WinProfesseur::LibelleProfesseur(durand_, 3);
  // Details print when they are asked for, or when the print follows the display and the group is
  // unfolded there. An unfolded group alone changes nothing, as the second case shows.
  const Cas cas[] = {
      {false, false, false, {""}},
      {false, false, true, {""}},
      {true, false, false, {"", martin, durand}},
      {false, true, false, {""}},
      {false, true, true, {"", martin, durand}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.detail << c.identique << c.deplie);
    // BasculerGroupe flips the state, which lasts from one case to the next, so it is called only
    // when the state is not the one wanted.
    if (L::Lignes()[L::Ordre()[0]].Deploye != c.deplie) {
      ASSERT_TRUE(L::BasculerGroupe(0));
    }
    I::TOptions o;
    o.AvecDetailDates = c.detail;
    o.IdentiqueAffichage = c.identique;
    const TLignesImpAbsencesProfesseurs lignes = Remplir(20, o);
    std::vector<std::string> remplacements;
    // Row 1 is the heading and the last row the totals, so both are left out.
    for (std::uint32_t n = 2; n < lignes.Nombre(); ++n) remplacements.push_back(lignes[n].Remplacement);
    EXPECT_EQ(remplacements, c.remplacements);
    // The group row: its reason, status and hours, its colour square.
    const TLigneImpAbsencesProfesseurs& g = lignes[2];
    EXPECT_EQ(g.Motif, "Formation");
    EXPECT_EQ(g.Statut, "Personnel");
    EXPECT_EQ(g.HeuresAbsence, "-");
    // Thursday's two places and the next Monday's two make 4. The reason has status 1, so they go
    // to this column and the other one shows a dash.
    EXPECT_EQ(g.HeuresStatut1, L::TexteHeures(4));
    EXPECT_TRUE(g.AvecCouleurMotif);
    EXPECT_FALSE(g.Gras[I::SlotRemplacement]);
    EXPECT_TRUE(g.Gras[I::SlotPeriode]);
    // A detail: no reason, no square, only the teacher in bold, in the
    // teacher's run.
    for (std::uint32_t n = 3; n < lignes.Nombre(); ++n) {
      const TLigneImpAbsencesProfesseurs& l = lignes[n];
      EXPECT_EQ(l.Motif, "");
      EXPECT_FALSE(l.AvecCouleurMotif);
      EXPECT_TRUE(l.Gras[I::SlotProfesseur]);
      EXPECT_FALSE(l.Gras[I::SlotPeriode]);
      // The group row is row 2 with rank 1, and the details go on in the same run: row 3 has rank
      // 2.
      EXPECT_EQ(l.RangDansGroupe, n - 1);
    }
  }
}

TEST_F(ImpAbsencesProfesseurs, TheReplacementIsTheSubstituteTheStudyHallOrTheMaintainedCourse) {
  const std::string durand = WinProfesseur::LibelleProfesseur(durand_, 3);
  struct Cas {
    std::int32_t decision;
    std::string texte;
  };
  // A positive decision prints the substitute's name, -1 and -4 their own words, and -2 leaves the
  // cell empty.
  const Cas cas[] = {
      {static_cast<std::int32_t>(durand_), durand},
      {-1, Traduction::Traduire("FicLsAbsPermanence")},
      {-4, Traduction::Traduire("FicLsAbsMaintenu")},
      {-2, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.decision);
    // The previous case's absence is removed first, so each case has a single one.
    SupprimerAbsences();
    Lundi(dupont_, 3, c.decision);
    L::CalculerAbsencesProfesseurs({dupont_});
    for (bool couleur : {true, false}) {
      I::TOptions o;
      o.Couleur = couleur;
      const TLignesImpAbsencesProfesseurs lignes = Remplir(20, o);
      // The heading, the absence and the totals.
      ASSERT_EQ(lignes.Nombre(), 3u);
      EXPECT_EQ(lignes[2].Remplacement, c.texte);
      EXPECT_EQ(lignes[2].Remplacement, L::TexteRemplacement(L::Lignes()[L::Ordre()[0]]));
      EXPECT_EQ(lignes[2].Motif, "Maladie");
      EXPECT_EQ(lignes[2].Statut, "Administratif");
      EXPECT_EQ(lignes[2].AvecCouleurMotif, couleur);
      // The colour is filled in even when the print is without colours; only AvecCouleurMotif
      // tells whether it is to be drawn.
      EXPECT_EQ(lignes[2].CouleurMotif, WinMotifAbsence::CouleurMotifAbsence(motif_));
    }
  }
}

TEST_F(ImpAbsencesProfesseurs, AnEmptyListGivesNoRowAndTheChoiceOfAllLeavesTheDefaultTeachersOut) {
  L::CalculerAbsencesProfesseurs({dupont_});
  // Dupont has no absence here, so there is no row at all, neither heading nor totals.
  EXPECT_EQ(Remplir(20).Nombre(), 0u);
  const std::vector<std::uint32_t> tous = I::ProfesseursDuChoix(0);
  EXPECT_EQ(tous, (std::vector<std::uint32_t>{dupont_, durand_, martin_}));
}

// The grid layout: Dupont's two Monday courses (places 1 and 3) replaced
// by two substitutes in two subjects.
class ImpAbsencesGrille : public ImpAbsencesProfesseurs {
 protected:
  void SetUp() override {
    ImpAbsencesProfesseurs::SetUp();
    // Both teachers get a course at place 3, so Dupont's Monday now has places 1 and 2 in one
    // course and place 3 in another.
    Cours({durand_}, 3, 1);
    Cours({dupont_}, 3, 1);
  }
  // Splits the Monday between places 2 and 3, so that each substitute takes one whole course, in a
  // subject of his own.
  void DeuxRemplacants(int semaine) {
    ASSERT_TRUE(A::CreerAbsence(C(0, semaine), C(2, semaine), motif_, dupont_,
                                static_cast<std::int32_t>(martin_), maths_));
    ASSERT_TRUE(A::CreerAbsence(C(3, semaine), C(9, semaine), motif_, dupont_,
                                static_cast<std::int32_t>(durand_), matiere_));
  }
  // This overload hides the inherited Remplir, so the tests of this fixture read their rows from
  // the grid given and not from the list.
  TLignesImpAbsencesProfesseurs Remplir(const WinAffGrAbs::TLignesAbsences& g, int parPage,
                                        I::TOptions o = {}) {
    TLignesImpAbsencesProfesseurs lignes(parPage);
    I::RemplirDepuisGrille(lignes, o, g);
    return lignes;
  }
};

TEST_F(ImpAbsencesGrille, CoursesOfSeveralSubstitutesOrSubjectsPrintThreePlusSignsAndTheirRowsByOption) {
  DeuxRemplacants(3);
  WinAffGrAbs::TLignesAbsences g;
  g.Remplir({dupont_});
  // The two absences follow each other without a gap and show as one line, which is what makes the
  // plus signs necessary.
  ASSERT_EQ(g.NombreLignesVisibles(), 1u);
  struct Cas {
    bool detail, identique, deplie;
    std::vector<std::string> remplacements;
  };
  const std::string martin = WinProfesseur::LibelleProfesseur(martin_, 3),
                    durand = WinProfesseur::LibelleProfesseur(durand_, 3);
  // The course rows appear by the detail option, or when the print follows a display that is
  // unfolded. Both together, in the last case, still print each course once.
  const Cas cas[] = {
      {false, false, false, {"+++"}},
      {true, false, false, {"+++", martin, durand}},
      {false, true, false, {"+++"}},
      {false, true, true, {"+++", martin, durand}},
      {true, false, true, {"+++", martin, durand}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.detail << c.identique << c.deplie);
    // The unfolded state stays in g between cases, so it is flipped only when it differs.
    if (g.Ligne(0).Deploye != c.deplie) g.BasculerDeploiement(0);
    I::TOptions o;
    o.AvecDetailDates = c.detail;
    o.IdentiqueAffichage = c.identique;
    const TLignesImpAbsencesProfesseurs lignes = Remplir(g, 20, o);
    ASSERT_GE(lignes.Nombre(), 2u);
    EXPECT_EQ(lignes[1].Professeur, Traduction::Traduire("FicGrAbsAbsenStrProfesseur"));
    std::vector<std::string> remplacements;
    // The grid has no totals row, so the last row counts too.
    for (std::uint32_t n = 2; n <= lignes.Nombre(); ++n) remplacements.push_back(lignes[n].Remplacement);
    EXPECT_EQ(remplacements, c.remplacements);
    const TLigneImpAbsencesProfesseurs& a = lignes[2];
    EXPECT_EQ(a.Matiere, "+++");
    EXPECT_EQ(a.Motif, "Maladie");
    EXPECT_TRUE(a.AvecCouleurMotif);
    EXPECT_EQ(a.HeuresAbsence, WinAffGrAbs::TexteHeuresNonAssurees(g.Ligne(0)));
    // A course row: its own subject, no reason nor square, in the run.
    for (std::uint32_t n = 3; n <= lignes.Nombre(); ++n) {
      EXPECT_EQ(lignes[n].Motif, "");
      EXPECT_FALSE(lignes[n].AvecCouleurMotif);
      EXPECT_NE(lignes[n].Matiere, "+++");
      // The absence is row 2 with rank 1, so its course rows go on with rank 2 from row 3.
      EXPECT_EQ(lignes[n].RangDansGroupe, n - 1);
    }
  }
}

TEST_F(ImpAbsencesGrille, AHeadingRowOpensAPageOnlyWhenARowFollows) {
  for (int semaine : {3, 5, 7}) Lundi(dupont_, semaine);
  WinAffGrAbs::TLignesAbsences g;
  g.Remplir({dupont_});
  ASSERT_EQ(g.NombreLignesVisibles(), 3u);
  struct Cas {
    int parPage;
    std::vector<int> genres;
  };
  // The heading is written only once a row needs the new page. At three lines a page the third
  // absence opens page 2, 011 then 01; at two lines every absence has a heading above it.
  const Cas cas[] = {
      // The heading and the three rows fill the page: no page of headings alone.
      {4, {0, 1, 1, 1}},
      {3, {0, 1, 1, 0, 1}},
      {2, {0, 1, 0, 1, 0, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.parPage);
    const TLignesImpAbsencesProfesseurs lignes = Remplir(g, c.parPage);
    std::vector<int> genres;
    for (const TLigneImpAbsencesProfesseurs& l : lignes.Lignes()) genres.push_back(l.GenreLigne);
    EXPECT_EQ(genres, c.genres);
  }
}

TEST(ImpAbsencesProfesseursLargeurs, TheColumnsShareTheRoomLeftOrFallBackOnANarrowPage) {
  using T = std::array<std::int32_t, 8>;
  // The numbers given are the arguments of LargeursColonnes in order, and the result has eight
  // slots, of which slots 1 and 7 stay at 0 in every case.
  struct Cas {
    const char* nom;
    bool liste;
    std::size_t periode;
    double chiffre, w, disponible;
    T attendu;  // teacher, -, period, reason, status, colour, hours, -
  };
  // On a narrow page the period takes what the others leave. In the grid at 600 the three columns
  // of slot 0 take 3 × 75 = 225, the others 56 + 18 + 18 + 75 = 167, and 600 - 392 = 208 remain
  // for the period. With measures of zero the widths still come out above zero.
  const Cas cas[] = {
      {"list, room left", true, 21, 20, 30, 1980, {386, 0, 259, 386, 80, 60, 140, 0}},
      {"list, a little short", true, 21, 20, 30, 1900, {363, 0, 251, 363, 80, 60, 140, 0}},
      {"list, narrow page", true, 21, 20, 30, 1200, {88, 0, 727, 99, 33, 33, 44, 0}},
      {"grid, room left", false, 14, 20, 30, 1980, {394, 0, 121, 394, 80, 60, 140, 0}},
      {"grid, short but wide enough", false, 14, 20, 30, 800, {103, 0, 105, 103, 80, 60, 140, 0}},
      {"grid, narrow page", false, 14, 20, 30, 600, {75, 0, 208, 56, 18, 18, 75, 0}},
      {"no measure", true, 14, 0, 0, 100, {20, 0, 11, 20, 4, 3, 7, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const T w = I::LargeursColonnes(c.liste, c.periode, c.chiffre, c.w, c.disponible);
    EXPECT_EQ(w, c.attendu);
    // Some widths serve several columns: the list counts slot 0 twice and the hours three times,
    // the grid slot 0 three times and the hours once. For the list at 1980 that makes 772 + 259 +
    // 386 + 80 + 60 + 420 = 1977.
    const std::int64_t total = (c.liste ? 2 : 3) * w[0] + w[2] + w[3] + w[4] + w[5] +
                               (c.liste ? 3 : 1) * w[6];
    // Never wider than the page.
    EXPECT_LE(total, static_cast<std::int64_t>(c.disponible));
  }
}

}  // namespace
}  // namespace zem::tests
