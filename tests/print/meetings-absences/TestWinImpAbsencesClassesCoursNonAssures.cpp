// The print of the courses not ensured by class: the display's rows by
// level, a heading row on every page, the class and subject in grey right
// under it, each class on its own page by option, the block ends; through
// its form, its first page read back from a PDF and its options kept.

#include "features/absences/AbsencesDeTest.h"

#include "features/absences/WinAssure.h"
#include "model/resources/WinClasse.h"
#include <QCheckBox>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpAbsencesClassesCoursNonAssures.h"
#include "print/meetings-absences/FicImpAbsencesProfesseursCoursNonAssures.h"
#include "print/meetings-absences/WinImpAbsencesClassesCoursNonAssures.h"
#include "print/meetings-absences/WinImpAbsencesProfesseursCoursNonAssures.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace X = WinAssure;
namespace K = WinImpAbsencesClassesCoursNonAssures;
namespace RCRK = WinRelationCoursRessource;

// Follows the courses not ensured from the display's calculation to printed rows and PDF text, by
// class and then by teacher or by reason. The fixture gives two classes their courses, makes both
// teachers absent and computes the class view, which Remplir then lays out for a given page
// length. Most checks write the rows as a string of kinds, one digit each, so that page breaks,
// repeated headings and blanks can be read at once. The last two tests go through the forms, whose
// kept options they check by opening a second form.
class ImpCoursNonAssuresClasses : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    X::Initialiser();
    K::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
    // The pairs hold the addresses of a_ and b_, so the loop fills the fixture's own fields. The
    // number is read right after each creation, while the new class is still the current record.
    for (auto [nom, classe] : {std::pair{"3A", &a_}, std::pair{"5B", &b_}}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      *classe = WinClasse::Unite().NumeroCourant();
    }
    // Dupont teaches 3A Monday and Thursday, Martin 5B Monday.
    const auto an = TypeDomaineHebdomadaire::Intervalle(1, 52);
    // 3A has two courses a week and 5B one. Over the two weeks of absence that makes four and two
    // courses not ensured, the counts behind every expected string below.
    for (auto [prof, classe, place] : {std::tuple{dupont_, a_, 1}, std::tuple{dupont_, a_, Jeudi},
                                       std::tuple{martin_, b_, 1}}) {
      const std::uint32_t c = Cours({prof}, place, 2);
      ASSERT_TRUE(RCRK::CreerRelation(c, classe, RCRK::Classe, an));
    }
    // Both absent the whole of weeks 3 and 5.
    for (std::uint32_t prof : {dupont_, martin_})
      for (int semaine : {3, 5}) Absence(prof, C(0, semaine), C(Vendredi + 9, semaine));
    // Comes last because it computes from the courses, relations and absences created above.
    X::CalculerServicesAbsentsClasses({{RCRK::Classe, a_}, {RCRK::Classe, b_}});
  }
  void TearDown() override {
    X::Vider();
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) { return WA::PlaceAbsenceDePlaceGrille(g, semaine); }
  TLignesImpCoursNonAssuresClasses Remplir(int parPage, K::TOptions o) {
    TLignesImpCoursNonAssuresClasses lignes(parPage);
    K::Remplir(lignes, o);
    return lignes;
  }
  // One digit per row, for kinds 0 to 4.
  static std::string Genres(const TLignesImpCoursNonAssuresClasses& lignes) {
    std::string g;
    for (const TLigneImpCoursNonAssuresClasse& l : lignes.Lignes()) g += static_cast<char>('0' + l.GenreLigne);
    return g;
  }
  std::uint32_t a_ = 0, b_ = 0;
};

TEST_F(ImpCoursNonAssuresClasses, TheRowsFollowTheLevelAndEveryPageBeginsWithItsHeading) {
  // Each case sets the level, the page length and whether a class starts a new page, then gives
  // the kinds expected in row order.
  struct Cas {
    std::int32_t niveau;
    int parPage;
    bool parClasse;
    std::string genres;  // 0 heading, 1 course, 2 class total, 3 subject total, 4 blank
  };
  // At level 2 there are ten rows besides the headings: class, subject and four courses for 3A,
  // then class, subject and two courses for 5B. With four lines a page each heading leaves room
  // for three of them, so they take four pages and 14 rows in all: 0231, 0111, 0231, 01.
  const Cas cas[] = {
      {0, 20, false, "022"},
      {1, 20, false, "02323"},
      {2, 20, false, "02311112311"},
      // Four lines a page: a heading opens each page.
      {2, 4, false, "023101110231" "0" "1"},
      {2, 5, false, "02311" "01123" "011"},
      // One class a page: 3A's rows, then blanks to the page's end.
      {2, 5, true, "02311" "01144" "02311"},
      {0, 4, true, "0244" "02"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.niveau << " " << c.parPage << " " << c.parClasse);
    K::TOptions o;
    o.Niveau = c.niveau;
    // Blanks fill 3A's last page so that 5B's heading falls on the first line of the next one.
    // Nothing is added after the last class: 0244 then 02.
    o.UneClasseParPage = c.parClasse;
    const TLignesImpCoursNonAssuresClasses lignes = Remplir(c.parPage, o);
    EXPECT_EQ(Genres(lignes), c.genres);
  }
}

TEST_F(ImpCoursNonAssuresClasses, ACourseUnderAPagesHeadingRepeatsItsClassAndSubjectInGrey) {
  // The default options reach the course rows, as level 2 does.
  K::TOptions o;
  const TLignesImpCoursNonAssuresClasses lignes = Remplir(4, o);
  ASSERT_EQ(lignes.Nombre(), 14u);
  // Row 6 is the first of page 2, under its heading; row 4 is not.
  EXPECT_EQ(lignes[6].GenreLigne, K::Ligne_Cours);
  // Row 5 is page 2's heading, so the course in row 6 would have nothing above it on its page to
  // name its class and subject.
  EXPECT_EQ(lignes[6].Classe, "3A");
  EXPECT_EQ(lignes[6].CouleursTexte[0], K::Gris);
  EXPECT_FALSE(lignes[6].Matiere.empty());
  // Row 4 comes straight after the totals of its class and subject, which already name them, so
  // both cells stay empty.
  EXPECT_EQ(lignes[4].Classe, "");
  EXPECT_EQ(lignes[4].Matiere, "");
  // The courses: teacher, reason and its colour, status letter.
  EXPECT_EQ(lignes[4].Professeur, WinProfesseur::LibelleProfesseur(dupont_, 3));
  EXPECT_EQ(lignes[4].Motif, "Maladie");
  EXPECT_EQ(lignes[4].CouleurMotif, WinMotifAbsence::CouleurMotifAbsence(motif_));
  EXPECT_TRUE(lignes[4].AvecCouleurMotif);
  EXPECT_LE(lignes[4].Statut.size(), 2u);
  // The totals: bold on the skin's colours.
  EXPECT_EQ(lignes[2].Fonds[0], o.CouleurTotalClasse);
  // Index 0 is the class cell and index 1 the subject's: a subject total shows its class in grey
  // and has its own background from the subject on.
  EXPECT_EQ(lignes[3].CouleursTexte[0], K::Gris);
  EXPECT_EQ(lignes[3].Fonds[1], o.CouleurTotalMatiere);
  // The last row of each class closes its block.
  std::vector<std::uint32_t> fins;
  for (std::uint32_t n = 1; n <= lignes.Nombre(); ++n)
    if (lignes[n].FinDeBloc) fins.push_back(n);
  // Row 8 is 3A's fourth course, at the foot of page 2, and row 14 is 5B's second. The headings at
  // rows 5, 9 and 13 close no block.
  EXPECT_EQ(fins, (std::vector<std::uint32_t>{8, 14}));
}

TEST_F(ImpCoursNonAssuresClasses, ACoTaughtCourseCarriesItsPictureAndItsCoTeachersRowIsInItalic) {
  // Tuesday: Dupont and Martin teach 3A together, Dupont absent.
  const std::uint32_t c = Cours({dupont_, martin_}, Mardi + 1, 1, true);
  ASSERT_TRUE(RCRK::CreerRelation(c, a_, RCRK::Classe, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // The result made in SetUp is older than this course, so it is computed again, for 3A alone;
  // 5B's rows cannot add to the counts.
  X::CalculerServicesAbsentsClasses({{RCRK::Classe, a_}});
  TLignesImpCoursNonAssuresClasses lignes(40);
  K::Remplir(lignes, {});
  int images = 0, italiques = 0;
  for (const TLigneImpCoursNonAssuresClasse& l : lignes.Lignes()) {
    if (l.GenreLigne != K::Ligne_Cours) continue;
    images += l.CoEnseignement ? 1 : 0;
    if (l.Styles[0] == K::Italique) {
      ++italiques;
      // The picture and the italic exclude each other: the picture marks the course once, and the
      // co-teacher's row under it goes without.
      EXPECT_FALSE(l.CoEnseignement);
    }
  }
  // One shared course in each of the two weeks of absence gives two pictures.
  EXPECT_EQ(images, 2) << "weeks 3 and 5";
  EXPECT_GE(italiques, 1);
}

TEST_F(ImpCoursNonAssuresClasses, NoCourseNotEnsuredLeavesTheHeadingAlone) {
  X::Vider();
  TLignesImpCoursNonAssuresClasses lignes(20);
  K::Remplir(lignes, {});
  // An empty result still gives one row, so the page shows its column headings.
  ASSERT_EQ(lignes.Nombre(), 1u);
  EXPECT_EQ(lignes[1].GenreLigne, K::Ligne_Entete);
}

TEST_F(ImpCoursNonAssuresClasses, ByTeacherTheRowsFollowTheLevelAndByReasonEachReasonIsOneRow) {
  namespace P = WinImpAbsencesProfesseursCoursNonAssures;
  // The fixture prepares only the print by class, so the teachers' print is initialised here.
  P::Initialiser();
  // The view by teacher has a calculation of its own, apart from the one by class made in SetUp.
  X::CalculerServicesAbsentsProfesseurs({dupont_, martin_});
  const auto genres = [](const TLignesImpCoursNonAssuresProfesseurs& lignes) {
    std::string g;
    for (const TLigneImpCoursNonAssuresProfesseur& l : lignes.Lignes()) g += static_cast<char>('0' + l.GenreLigne);
    return g;
  };
  struct Cas {
    std::int32_t niveau;
    int parPage;
    bool parProf;
    std::string genres;  // 0 heading, 1 teacher total, 2 service total, 3 course, 4 blank
  };
  // Dupont has four courses and Martin two. At five lines a page with one teacher per page,
  // Dupont's last two courses take page 2 with two blanks after them, 03344, and Martin starts on
  // page 3.
  const Cas cas[] = {
      {0, 20, false, "011"},
      {1, 20, false, "01212"},
      {2, 20, false, "01233331233"},
      {2, 5, true, "01233" "03344" "01233"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.niveau << " " << c.parPage << " " << c.parProf);
    P::TOptions o;
    o.Niveau = c.niveau;
    o.UnProfParPage = c.parProf;
    TLignesImpCoursNonAssuresProfesseurs lignes(c.parPage);
    P::RemplirParProfesseur(lignes, o);
    EXPECT_EQ(genres(lignes), c.genres);
  }
  TLignesImpCoursNonAssuresProfesseurs lignes(20);
  P::RemplirParProfesseur(lignes, {});
  EXPECT_EQ(lignes[2].Professeur, WinProfesseur::LibelleProfesseur(dupont_, 3));
  EXPECT_EQ(lignes[4].Motif, "Maladie");
  EXPECT_EQ(lignes[4].CouleursTexte[0], P::Gris);
  // By reason: one row, its six courses.
  TLignesImpCoursNonAssuresProfesseurs motifs(20);
  P::RemplirParMotif(motifs, {});
  // The row of a reason uses kind 3, the same as a course, after the one heading.
  ASSERT_EQ(genres(motifs), "03");
  EXPECT_EQ(motifs[2].Motif, "Maladie");
  // Four courses of Dupont and two of Martin, all absent for the same reason.
  EXPECT_EQ(motifs[2].Nombre, "6");
  EXPECT_EQ(motifs[2].Duree, X::TexteDureeMotif(X::TotauxMotifs()[0]));
  EXPECT_EQ(motifs[1].Nombre, Traduction::Traduire("FicAssurTitreColD_Ens").substr(0, 9));
}

TEST_F(ImpCoursNonAssuresClasses, TheFirstPageShowsThePeriodTheClassesTheirCoursesAndTheReasons) {
  // Level 2 is the one that shows courses, the rows carrying the reason and the teacher searched
  // for below.
  X::ChangerNiveau(false, 2);
  struct Cas {
    bool motifs, profs;
  };
  // The order matters: the last case leaves both options off, which is what the settings and the
  // second form are checked for after the loop.
  for (const Cas& c : {Cas{true, true}, Cas{false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.motifs << c.profs);
    TFicheImpAbsencesClassesCoursNonAssures f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    f.Imprimante->CocherTout(true);
    // Each form starts from the options kept by the one before, so a box is clicked only when its
    // state differs.
    if (f.CheckBoxAvecLesMotifs->isChecked() != c.motifs) f.CheckBoxAvecLesMotifs->click();
    if (f.CheckBoxAvecLesNomsProfs->isChecked() != c.profs) f.CheckBoxAvecLesNomsProfs->click();
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("classes.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = TexteDePagePdf(pdf, 1);
    for (const std::string& attendu :
         {std::string("3A"), std::string("5B"),
          Traduction::Traduire("WinPrLspDu") + FormatDateTime("dd/mm/yyyy", WA::DateDebutAbsences),
          Traduction::Traduire("FicAssurStrClasse")}) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    // Compares presence with the option, so the text has to appear when the box is on and to be
    // missing when it is off.
    EXPECT_EQ(t.find("Maladie") != std::string::npos, c.motifs) << t;
    EXPECT_EQ(t.find(WinProfesseur::LibelleProfesseur(dupont_, 3)) != std::string::npos, c.profs) << t;
    VerifierPdfDeListe(report);
    report.LibererBandes();
  }
  // The options were kept in bytes 1004 to 1008 of the print's settings.
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(K::NumeroImpression);
  ASSERT_TRUE(p);
  const auto* o = &p->Octets[TParametresImpression::DebutOptions];
  EXPECT_EQ(std::vector<std::uint8_t>(o, o + 5), (std::vector<std::uint8_t>{0, 1, 1, 0, 0}));
  TFicheImpAbsencesClassesCoursNonAssures g;
  EXPECT_FALSE(g.CheckBoxAvecLesMotifs->isChecked());
  EXPECT_FALSE(g.CheckBoxAvecLesNomsProfs->isChecked());
  // This box was never clicked, so it shows that switching off its neighbours leaves it alone.
  EXPECT_TRUE(g.CheckBoxAvecLesRemplacants->isChecked());
}

TEST_F(ImpCoursNonAssuresClasses, TheTeachersPrintByTeacherThenByReasonAndKeepsTheMode) {
  namespace P = WinImpAbsencesProfesseursCoursNonAssures;
  X::ChangerNiveau(true, 2);
  {
    TFicheImpAbsencesProfesseursCoursNonAssures f;
    EXPECT_TRUE(f.ParProfesseur());
    // Each mode has a print number of its own, and so its own settings; the number has to follow
    // the mode.
    EXPECT_EQ(f.Imprimante->NumeroImpression, static_cast<std::uint32_t>(P::NumeroParProfesseur));
    f.Imprimante->CocherTout(true);
    // By reason comes last, so that is the mode the second form has to find.
    for (const bool parProfesseur : {true, false}) {
      SCOPED_TRACE(parProfesseur);
      f.ChoisirMode(parProfesseur);
      TQRVCLReport report;
      ASSERT_TRUE(f.PreparerReport(report));
      DossierTemporaire dossier;
      const std::string pdf = dossier.fichier("profs.pdf");
      ASSERT_TRUE(report.EcrirePdf(pdf));
      const std::string t = TexteDePagePdf(pdf, 1);
      EXPECT_NE(t.find("Maladie"), std::string::npos) << t;
      // By reason: no teacher and no period; its six courses counted.
      EXPECT_EQ(t.find(WinProfesseur::LibelleProfesseur(dupont_, 3)) != std::string::npos, parProfesseur) << t;
      EXPECT_EQ(t.find(Traduction::Traduire("WinPrLspDu")) != std::string::npos, parProfesseur) << t;
      if (!parProfesseur) {
        // The space in front keeps a 6 that ends a longer number from matching.
        EXPECT_NE(t.find(" 6"), std::string::npos) << t;
      }
      VerifierPdfDeListe(report);
      report.LibererBandes();
    }
    EXPECT_EQ(f.Imprimante->NumeroImpression, static_cast<std::uint32_t>(P::NumeroParMotif));
  }
  // Opened again: by reason, under that mode's settings.
  TFicheImpAbsencesProfesseursCoursNonAssures g;
  EXPECT_FALSE(g.ParProfesseur());
  EXPECT_EQ(g.Imprimante->NumeroImpression, static_cast<std::uint32_t>(P::NumeroParMotif));
  EXPECT_FALSE(g.CheckBoxUnProfParPage->isChecked());
}

}  // namespace
}  // namespace zem::tests
