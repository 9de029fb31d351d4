// The print of the students list: every student of the base or those the
// students list shows, in the print's own two sort columns while the list
// keeps its own; the texts as the list shows them (an adult from the day of
// the 18th birthday, the groups reached through the class); a student in no
// class has his name in red; the columns placed on paper; the first page
// read back from a PDF.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>

#include <sstream>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/ColonnesDeTest.h"
#include "print/lists/FicImpRessourceEleveListe.h"
#include "print/lists/WinImpRessourceEleveListe.h"
#include "support/DossierTemporaire.h"
#include "ui/lists/WinTri.h"
#include "ui/groups/WinAffEleve.h"
#include "print/lists/EcoleListes.h"

namespace zem::tests {
namespace {

namespace REL = WinImpRessourceEleveListe;
using V = std::vector<std::string>;

// Fixture of the students print. SetUp saves two pieces of state that outlive a test, the
// GererEleves setting and the students list's five sort bytes, then creates four students whose
// names, first names and classes sort in different orders. TearDown puts both back. The tests
// build lines from these students directly through REL, or open the print form over them.
class ImpressionEleves : public ColonnesDeTest {
 protected:
  ImpressionEleves() : ColonnesDeTest(REL::GroupeDonnees) {}
  EcoleListes ecole_;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    // The old value is kept before being overwritten, since the setting belongs to the current
    // base's information and not to the fixture.
    gerer_ = WinPreference::InfosBaseCourante().GererEleves;
    WinPreference::InfosBaseCourante().GererEleves = 1;
    // A copy, not a reference: later tests compare entries 0 and 1 with it to show that the
    // print's keys have not leaked into the list's.
    reglages_ = WinTri::Etat().Reglages.Eleves;
    // Durand and Albert in 5B (so in Latin), Martin in 6A, Bernard in no
    // class and not shown by the students list.
    durand_ = Eleve("Durand", "Zoé", ecole_.c5B, true);
    // The creation order Durand, Albert, Martin, Bernard matches none of the sorted orders
    // expected below, so lines left in creation order cannot pass.
    albert_ = Eleve("Albert", "Paul", ecole_.c5B, true);
    martin_ = Eleve("Martin", "Anne", ecole_.c6A, true);
    // Class 0 makes Eleve skip the class link, and the last argument leaves EstExtrait false, so
    // Bernard is absent when the print takes the shown students.
    bernard_ = Eleve("Bernard", "Luc", 0, false);
    // 5B becomes a component of the group and no student is linked to the group itself. Albert's
    // "Latin" can then come only through his class.
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(ecole_.groupe, ecole_.c5B, 2));
  }
  // The two saved values go back before the base class takes its own state down, the reverse of
  // the order in SetUp.
  void TearDown() override {
    WinTri::Etat().Reglages.Eleves = reglages_;
    WinPreference::InfosBaseCourante().GererEleves = gerer_;
    ColonnesDeTest::TearDown();
  }
  // Creates a student and returns his record number. Class 0 means no class, and the default date
  // 0 stands for no birth date. Nothing here checks for duplicates, so each call adds a new
  // student.
  static std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe, bool extrait,
                             TDateTime date = 0) {
    // A reference to the unit's own buffer: InsererEleveCourant takes no argument and inserts what
    // was written there. The initialisation comes first so that nothing from the previous student
    // stays in the fields left unset.
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = prenom;
    e.Date = date;
    e.EstExtrait = extrait;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns a number.
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    // Read while the inserted student is the current one; the same number serves for the class
    // link and for the return value.
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    if (classe != 0) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, n, 2));
    }
    return n;
  }
  // Lines are numbered from 1 to Nombre() included, unlike a vector. An empty list skips the loop
  // and gives an empty vector.
  static V Noms(const REL::TLignesImpEleve& lignes) {
    V v;
    for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) v.push_back(lignes[i].Texte(REL::ColNom));
    return v;
  }
  std::uint8_t gerer_ = 0;
  std::array<std::uint8_t, 5> reglages_{};
  std::uint32_t durand_ = 0, albert_ = 0, martin_ = 0, bernard_ = 0;
};

// Sets both keys, builds the lines and compares the names in order, case after case. The list's
// own keys are checked again after each build, so a case that wrote to them is named by its trace.
TEST_F(ImpressionEleves, ThePrintsTwoKeysSortWhileTheListKeepsItsOwn) {
  const struct {
    const char* nom;
    // choix picks the students: 0 takes the whole base, 1 those marked as extracted, which drops
    // Bernard, and 2 the numbers returned by a callable, used after the loop.
    std::uint8_t choix, premiere, seconde;
    V attendu;
  } cas[] = {
      {"every student by name", 0, REL::ColNom, REL::ColPrenom, {"Albert", "Bernard", "Durand", "Martin"}},
      {"the students the list shows", 1, REL::ColNom, REL::ColPrenom, {"Albert", "Durand", "Martin"}},
      {"by class, then first name", 1, REL::ColClasse, REL::ColPrenom, {"Albert", "Durand", "Martin"}},
      {"by class, then name reversed by first name", 1, REL::ColClasse, REL::ColNom,
       {"Albert", "Durand", "Martin"}},
      {"by first name", 0, REL::ColPrenom, REL::ColNom, {"Martin", "Bernard", "Albert", "Durand"}},
      {"by class: a student in no class last", 0, REL::ColClasse, REL::ColPrenom,
       {"Albert", "Durand", "Martin", "Bernard"}},
  };
  // By first name the order is Anne, Luc, Paul, Zoé, hence Martin, Bernard, Albert, Durand. By
  // class then first name, 5B gives Paul then Zoé, 6A follows with Anne, and Luc without a class
  // closes the list.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both keys are set in each pass, so no case depends on what the one before it left.
    REL::DefinirColonneTri(1, c.premiere);
    REL::DefinirColonneTri(2, c.seconde);
    EXPECT_EQ(REL::ColonneTri(1), c.premiere);
    EXPECT_EQ(REL::ColonneTri(2), c.seconde);
    REL::TLignesImpEleve lignes;
    REL::ConstruireLignes(c.choix, lignes);
    EXPECT_EQ(Noms(lignes), c.attendu);
    // The students list's own keys.
    EXPECT_EQ(WinTri::Etat().Reglages.Eleves[0], reglages_[0]);
    EXPECT_EQ(WinTri::Etat().Reglages.Eleves[1], reglages_[1]);
  }
  // The selected ones.
  REL::TLignesImpEleve selection;
  // Bernard counts here although he is not extracted: choice 2 goes by the numbers handed over.
  // The keys are still those of the last case, which is why the count is checked and not the
  // order.
  REL::ConstruireLignes(2, selection, Now(), [&] { return std::vector<std::uint32_t>{martin_, bernard_}; });
  EXPECT_EQ(selection.Nombre(), 2u);
}

TEST_F(ImpressionEleves, TheTextsOfALine) {
  REL::TLignesImpEleve lignes;
  REL::DefinirColonneTri(1, REL::ColNom);
  REL::DefinirColonneTri(2, REL::ColPrenom);
  REL::ConstruireLignes(0, lignes);
  ASSERT_EQ(lignes.Nombre(), 4u);
  EXPECT_EQ(lignes[1].Texte(REL::ColPrenom), "Paul");
  EXPECT_EQ(lignes[1].Texte(REL::ColClasse), "5B");
  EXPECT_EQ(lignes[1].Texte(REL::ColGroupes), "Latin");
  EXPECT_FALSE(lignes[1].SansClasse);
  EXPECT_EQ(lignes[2].Texte(REL::ColNom), "Bernard");
  // The flag and the empty class text go together for Bernard; the paper test further down checks
  // the colour of his name.
  EXPECT_TRUE(lignes[2].SansClasse);
  EXPECT_TRUE(lignes[2].Texte(REL::ColClasse).empty());
  // His date is 0, which must print as nothing and not as the day that number stands for. The
  // adult column stays empty for the same reason.
  EXPECT_TRUE(lignes[2].Texte(REL::ColNaissance).empty());
  EXPECT_TRUE(lignes[2].Texte(REL::ColMajeur).empty());
  // Martin is in 6A, which this fixture does not put in Latin.
  EXPECT_TRUE(lignes[4].Texte(REL::ColGroupes).empty());
}

// Each case gives a birth date and a fixed present moment to the builder, so the result does not
// depend on the day the test runs. The moment is noon: a time of day must not shift the birthday.
TEST_F(ImpressionEleves, AStudentIsAdultFromTheDayOfHisEighteenthBirthday) {
  // Five 29 Februaries in those 18 years: the birthday is 6,575 days after
  // the birth, which a count of more than 6,575 days would still call minor.
  const TDateTime maintenant = EncodeDate(2026, 1, 10) + 0.5;
  // From 11 January 2008 to 10 January 2026 there are 6,574 whole days, and the student is a
  // minor; from 10 January 2008 there are 6,575, and he is an adult.
  const struct {
    const char* nom;
    TDateTime naissance;
    bool majeur;
  } cas[] = {
      {"the eve of the birthday", EncodeDate(2008, 1, 11), false},
      {"the day of the birthday", EncodeDate(2008, 1, 10), true},
      {"the day after", EncodeDate(2008, 1, 9), true},
      {"no birth date", 0, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each pass adds one more student to the base, with the case's name as his first name. Passing
    // his number alone through choice 2 keeps the others out, hence the single line expected.
    const std::uint32_t e = Eleve("Zidane", c.nom, ecole_.c6A, false, c.naissance);
    REL::TLignesImpEleve lignes;
    REL::ConstruireLignes(2, lignes, maintenant, [&] { return std::vector<std::uint32_t>{e}; });
    ASSERT_EQ(lignes.Nombre(), 1u);
    // Only the presence of a text is compared, not its wording. For the last case, date 0 read as
    // a real day would be in 1899 and make him an adult, so it has to be treated as missing.
    EXPECT_EQ(!lignes[1].Texte(REL::ColMajeur).empty(), c.majeur);
  }
}

// Walks the catalogue of the students list by position. The REL::Col constants are used as
// positions in that same catalogue, so inserting or moving a column there changes what the ranges
// below cover.
TEST_F(ImpressionEleves, TheColumnsOnPaper) {
  for (std::uint8_t i = 0; i < REL::NombreColonnes; ++i) {
    const char* nom = WinColon::Catalogue(WinColon::TTypeListe::Eleves)[i];
    // Column 0 and the run from ColOption1 to ColOption3 are not drawn. IndiceDessine answers 0
    // for such a name, which is why the test is against zero.
    const bool dessinee = i != 0 && (i < REL::ColOption1 || i > REL::ColOption3);
    EXPECT_EQ(REL::IndiceDessine(nom) != 0, dessinee) << nom;
    // The required columns are one unbroken run, from ColNom to ColNaissance.
    EXPECT_EQ(REL::EstObligatoire(nom), i >= REL::ColNom && i <= REL::ColNaissance) << nom;
  }
}

// Checks the same report twice: first through its text record, which keeps colours, then through
// the PDF's extracted text, which shows what was written and in which order.
TEST_F(ImpressionEleves, OnPaperAStudentInNoClassHasHisNameInRed) {
  REL::DefinirColonneTri(1, REL::ColNom);
  REL::DefinirColonneTri(2, REL::ColPrenom);
  TFicheImpRessourceEleveListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  // The record holds one drawn element per line, with a leading word for its kind, so it can be
  // read with streams.
  const std::string page = report.EnregistrementPage(1);
  std::istringstream flux(page);
  std::string ligne, couleurBernard, couleurAlbert;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string op, style, couleur, texte;
    double x, y, w, h;
    int format;
    // A line that lacks the word and four numbers fails the extraction and is skipped; op is
    // compared only when the reading succeeded.
    if (!(l >> op >> x >> y >> w >> h) || op != "texte") continue;
    l >> format >> style >> couleur;
    // What is left after the colour is the text, with the space that separated them still in
    // front. The names below are therefore compared as " Bernard" and " Albert", and must be the
    // whole text.
    std::getline(l, texte);
    if (texte == " Bernard") couleurBernard = couleur;
    if (texte == " Albert") couleurAlbert = couleur;
  }
  // If the name was never drawn the colour is still empty and this fails too, with the page's
  // record in the message.
  EXPECT_EQ(couleurBernard, "#ff0000") << page;
  EXPECT_EQ(couleurAlbert, "#000000") << page;
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("eleves.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  // pdftotext writes UTF-8: the title up to its first accent.
  EXPECT_NE(t.find("Liste des "), std::string::npos) << t;
  std::size_t depuis = 0;
  for (const char* nom : {"Albert", "Bernard", "Durand", "Martin"}) {
    // Each search starts after the previous hit, so the loop proves the order as well as the
    // presence. ASSERT stops at a missing name: npos + 1 would wrap to 0 and restart the search
    // from the top.
    const std::size_t p = t.find(nom, depuis);
    ASSERT_NE(p, std::string::npos) << nom << "\n" << t;
    depuis = p + 1;
  }
  VerifierPdfDeListe(report);
}

// Drives the filter of the students list directly, first comparing the filter's text alone, then
// the whole title of a form.
TEST_F(ImpressionEleves, TheTitleIsFollowedByWhatTheListsFilterShows) {
  // References, so the assignments in the loop change the list's real filter. The two copies taken
  // next are what the end of the test restores.
  std::uint8_t& genre = WinAffEleve::TypeFiltreEleves();
  std::int32_t& choix = WinAffEleve::ChoixFiltreEleves();
  const std::uint8_t genreAvant = genre;
  const std::int32_t choixAvant = choix;
  // The classes by name after the three fixed entries: 3D first; the one
  // group, Latin; the levels in their order, 6ème first.
  const struct {
    // genre 1 filters by class, 2 by group, 3 by level. choix 0 filters nothing, 1 keeps those who
    // have one, 2 those who have none, and from 3 on it designates an item: 3 is the first class,
    // 6 the fourth, and 7 is past the last, which gives an empty text. An unknown genre, 0 or 4,
    // does the same.
    std::uint8_t genre;
    std::int32_t choix;
    const char* filtre;
  } cas[] = {
      {1, 0, ""},
      {1, 1, "affectés à une classe"},
      {1, 2, "sans classe"},
      {1, 3, "de la classe 3D"},
      {1, 6, "de la classe 6A"},
      {1, 7, ""},
      {2, 1, "affectés à un groupe"},
      {2, 2, "sans groupe"},
      {2, 3, "du groupe Latin"},
      {3, 1, "appartenant à un niveau"},
      {3, 2, "sans niveau"},
      {3, 3, "du niveau 6ème"},
      {0, 1, ""},
      {4, 1, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + " " + std::to_string(c.choix));
    genre = c.genre;
    choix = c.choix;
    EXPECT_EQ(FicImpRessourceEleveListe::TexteFiltre(), c.filtre);
  }
  genre = 1;
  choix = 3;
  {
    // A form for each filter, closed at the end of its block before the filter changes.
    TFicheImpRessourceEleveListe f;
    EXPECT_EQ(f.Imprimante->A_TitrePage(), "Liste des élèves de la classe 3D");
  }
  choix = 0;
  {
    TFicheImpRessourceEleveListe f;
    // Without a filter text the title ends at its last word, with no trailing space.
    EXPECT_EQ(f.Imprimante->A_TitrePage(), "Liste des élèves");
  }
  // The checks above are EXPECT, so a failure among them does not skip this restoration.
  genre = genreAvant;
  choix = choixAvant;
}

// Moves the second cursor by a call, then the first with mouse events, and checks after each that
// the print's keys followed.
TEST_F(ImpressionEleves, TheOrganisersSecondCursorSetsThePrintsSecondKey) {
  REL::DefinirColonneTri(1, REL::ColNom);
  REL::DefinirColonneTri(2, REL::ColPrenom);
  TFicheImpRessourceEleveListe f;
  ASSERT_NE(f.BandeTris, nullptr);
  // Finds a table column by its catalogue name. The header item carries the column's record number
  // under Qt::UserRole, and the record gives the name, so neither the displayed title nor the
  // order matters. Returns -1 when the column is not in the table.
  const auto colonne = [&](const char* nom) {
    for (int col = 0; col < f.ListeImpRessource->columnCount(); ++col) {
      const QTableWidgetItem* t = f.ListeImpRessource->horizontalHeaderItem(col);
      const TColonneListe* c = t ? WinColon::Table()->Article(t->data(Qt::UserRole).toUInt()) : nullptr;
      if (c && c->Nom.str() == nom) return col;
    }
    return -1;
  };
  // Asserted first: an absent class column would otherwise hand -1 to PlacerCurseurTri.
  ASSERT_GE(colonne("ColEleveClasse"), 0);
  EXPECT_EQ(f.ColonneDuCurseurTri(1), colonne("ColEleveNom"));
  EXPECT_EQ(f.ColonneDuCurseurTri(2), colonne("ColElevePrenom"));
  f.PlacerCurseurTri(2, colonne("ColEleveClasse"));
  EXPECT_EQ(REL::ColonneTri(1), REL::ColNom);
  EXPECT_EQ(REL::ColonneTri(2), REL::ColClasse);
  EXPECT_EQ(f.ColonneDuCurseurTri(2), colonne("ColEleveClasse"));
  // Cursor 1 dragged on its strip from the name to the class.
  const QHeaderView* h = f.ListeImpRessource->horizontalHeader();
  // The header gives a position relative to its own viewport; the table's frame width is added for
  // the strip, and 3 pixels more put the point inside the section and not on its edge.
  const auto x = [&](const char* nom) {
    return h->sectionViewportPosition(colonne(nom)) + f.ListeImpRessource->frameWidth() + 3;
  };
  const QPointF depart(x("ColEleveNom"), 5), arrivee(x("ColEleveClasse"), 5);
  QMouseEvent presse(QEvent::MouseButtonPress, depart, f.BandeTris->mapToGlobal(depart), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers before returning, so the keys can be read right after the release without
  // running the event loop.
  QApplication::sendEvent(f.BandeTris, &presse);
  // For a release Qt gives the button that changed and, apart, those still held: here the left
  // one, then none.
  QMouseEvent lache(QEvent::MouseButtonRelease, arrivee, f.BandeTris->mapToGlobal(arrivee), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f.BandeTris, &lache);
  // Both cursors are now on the class: the same column is accepted for the two keys, and moving
  // one does not push the other away.
  EXPECT_EQ(REL::ColonneTri(1), REL::ColClasse);
  EXPECT_EQ(REL::ColonneTri(2), REL::ColClasse);
  // The students list's own keys are not the print's.
  EXPECT_EQ(WinTri::Etat().Reglages.Eleves[0], reglages_[0]);
  EXPECT_EQ(WinTri::Etat().Reglages.Eleves[1], reglages_[1]);
}

// Deletes the fixture's four students, each made current first because the deletion acts on the
// current one, then expects the form to open with no message of refusal.
TEST_F(ImpressionEleves, ABaseWithoutStudentsOpensTheFormAllTheSame) {
  for (std::uint32_t e : {durand_, albert_, martin_, bernard_}) {
    ASSERT_TRUE(WinEleve::Unite().AllerA(e));
    ASSERT_TRUE(WinEleve::SupprimerEleveCourant(true, true));
  }
  TFicheImpRessourceEleveListe f;
  EXPECT_TRUE(f.MessageImpossible.empty());
}

}  // namespace
}  // namespace zem::tests
