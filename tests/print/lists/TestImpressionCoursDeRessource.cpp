// The print of the courses of each teacher, class or group: the lines of
// the display's tree for each resource of the choice, a page a resource (a
// resource without course taking none), the resource named on the first
// line of each page only, the legend at the bottom of each page and after
// each resource, as many legend lines as the calendars need, a page too
// short refused; the columns and their widths; the options kept with the
// print; the three display paths; a teacher's first page read back from a
// PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "app/noyau/WinArborescence.h"
#include "model/relations/WinDomaine.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpRessourceClasseCours.h"
#include "print/lists/FicImpRessourceGroupeCours.h"
#include "print/lists/FicImpRessourceProfesseurCours.h"
#include "print/lists/WinImpRessourceCours.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/resources/courses/FicAffCoursDeRessource.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

#include <QCheckBox>

namespace zem::tests {
namespace ImpressionCoursRessource {
namespace {

namespace RC = WinImpRessourceCours;
namespace CR = WinAffCoursDeRessource;
namespace F = FicImpRessourceCours;
using TLignes = RC::TLignesImpRessourceCours;

// The selected items of a list kind for the time of a test.
class SelectionDeListe {
 public:
  // Works on the list kind's live selection, which the print code reads, not on a private one. The
  // value found there is saved first, then the list is started anew and given the items in the
  // order passed.
  SelectionDeListe(std::uint8_t genre, const std::vector<std::uint32_t>& items)
      : liste_(WinAffichage::InfosListe(genre).Selection), ancienne_(liste_) {
    Traces::InitialiserListe(liste_);
    for (const std::uint32_t i : items) Traces::AjouterEnFin(i, liste_);
  }
  // The test's own items are freed before the old value is put back; after the assignment liste_
  // would no longer lead to them.
  ~SelectionDeListe() {
    Traces::LibererListe(liste_);
    liste_ = ancienne_;
  }
  // A copy would refer to the same live selection, so its destructor would free and restore it a
  // second time.
  SelectionDeListe(const SelectionDeListe&) = delete;
  SelectionDeListe& operator=(const SelectionDeListe&) = delete;

 private:
  // Declared before ancienne_, which is initialised through this reference: members are built in
  // the order of their declaration, so the two must not be swapped.
  TListeNumeros& liste_;
  TListeNumeros ancienne_;
};

// Gives each test a small school with known courses and puts the shared settings of the display in
// a known state. A SelectionDeListe made inside a test is destroyed before TearDown runs, while
// the school e_ still exists.
class ImpressionCoursDeRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    CR::Initialiser();
    // The column titles are the courses display's own.
    FicAffCoursDeRessource::Initialiser();
    RC::Initialiser();
    // The parameter table is shared by the whole program. It is created here when absent, and
    // table_ remembers it so that TearDown destroys a table this fixture made and leaves one that
    // was already there.
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    // Dupont has two subjects with one course each, so five lines down to the courses: the name,
    // two subjects, two courses. Martin teaches maths to G1 and to G2, which gives two separate
    // subject lines of the same name. Bernard gets no course, and the group none either; tests
    // that need one add it.
    francais6A_ = e_.Cours(e_.Francais, 2, AB, {{L::Classe, e_.c6A}, {L::Professeur, e_.Dupont}});
    maths5B_ = e_.Cours(e_.Maths, 3, AB, {{L::Classe, e_.c5B}, {L::Professeur, e_.Dupont}});
    e_.Cours(e_.Maths, 2, AB, {{L::PartieDeClasse, e_.g1}, {L::Professeur, e_.Martin}});
    e_.Cours(e_.Maths, 2, AB, {{L::PartieDeClasse, e_.g2}, {L::Professeur, e_.Martin}});
    CR::Reglages() = {};
    // Level 3 opens the tree down to the courses and level 2 stops at the subjects. The level
    // belongs to the display, not to the print's parameters, so a test changes it here and not in
    // TParametres.
    CR::DefinirNiveau(CR::ListeProfesseurs, 3);
    CR::DefinirNiveau(CR::ListeClasses, 3);
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::PeriodeSelectionnee = 0;
  }
  void TearDown() override {
    CR::Reglages() = {};
    if (table_) WinImpression::DetruireTableParametres();
  }

  // The lines as letters: "R name" a resource line, "M subject" a subject
  // line, "C subject" a course line (its resource text after "|" when it
  // carries one), "K text" a class heading, "." a blank line, "Lk" the k-th
  // legend line; "^" marks the first line of a page, "$" the end of a
  // resource.
  static std::vector<std::string> Ecrire(const TLignes& lignes) {
    // Lines are numbered from 1 to Nombre() included, unlike the vector returned, so line i ends
    // up at index i - 1.
    std::vector<std::string> v;
    for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) {
      const RC::TLigneImpRessourceCours& l = lignes[i];
      std::string s = l.DebutPage ? "^" : "";
      if (l.Genre == RC::LigneBlanche) {
        s += ".";
      } else if (l.Genre >= 1) {
        // A genre of 1 or more is itself the rank of the legend line, so the order of the legend
        // can be read in the result.
        s += "L" + std::to_string(l.Genre);
      } else {
        // Tree lines carry their own position, counted over the whole print and including blanks
        // and legend lines. A page starts where the position less one is a multiple of the page's
        // length: with 8 lines a page, at 1, 9 and 17. Blank and legend lines skip these two
        // checks, but a page mark on them would still show as "^".
        EXPECT_EQ(l.Compteur, i);
        EXPECT_EQ(l.DebutPage, (i - 1) % static_cast<std::uint32_t>(lignes.LignesParPage()) == 0) << i;
        switch (l.Niveau) {
          case RC::NiveauClasse: s += "K " + l.TexteRessource; break;
          case RC::NiveauRessource: s += "R " + l.TexteRessource; break;
          case RC::NiveauMatiere: s += "M " + l.TexteMatiere; break;
          default: s += "C " + l.TexteMatiere;
        }
      }
      if (l.FinRessource) s += "$";
      v.push_back(s);
    }
    return v;
  }

  std::vector<std::string> Lignes(const RC::TParametres& p, int parPage) {
    TLignes lignes(parPage);
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns a
    // value. After a refusal the comparison in the caller shows what was built.
    EXPECT_TRUE(RC::ConstruireLignes(p, lignes));
    return Ecrire(lignes);
  }

  EcoleListes e_;
  std::uint32_t francais6A_ = 0, maths5B_ = 0;
  bool table_ = false;
};

// The periods of quarters and half-years in the calendars of ranks 1 and 2:
// a base of several periods, a legend of one line a calendar.
void Periodes(EcoleListes& e) {
  // A fatal failure in this helper ends the helper alone, not the test that called it; the legend
  // test therefore asserts its own preconditions afterwards.
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(e.trimestres));
  ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(e.semestres));
}

TEST_F(ImpressionCoursDeRessource, EachResourceOnItsPagesAsTheDisplayShowsIt) {
  // Given out of order on purpose, with Bernard between the two others, so that the result can't
  // be right merely by following the order of selection.
  const std::vector<std::uint32_t> choisis{e_.Martin, e_.Bernard, e_.Dupont};
  SelectionDeListe s(2, choisis);
  struct Cas {
    const char* nom;
    // Choice 2 prints the items selected in the list and choice 0 prints the whole list, whatever
    // is selected.
    std::uint8_t choix;
    bool unePage;
    std::int32_t niveau;
    int parPage;
    std::vector<std::string> lignes;
  };
  const std::vector<std::string> dupont{"^R Dupont L.", "M Français", "C Français", "M Mathématiques",
                                        "C Mathématiques$"};
  const std::vector<Cas> cas{
      // Bernard has no course: no line, no page; items by number (Dupont first).
      {"selection, a page each", 2, true, 3, 8,
       {"^R Dupont L.", "M Français", "C Français", "M Mathématiques", "C Mathématiques$", ".", ".", ".",
        "^R Martin L.", "M Mathématiques", "C Mathématiques", "M Mathématiques", "C Mathématiques$"}},
      // Ending exactly at the bottom of a page: the next starts on the next, no blank page.
      {"a resource filling its page", 2, true, 3, 5,
       {"^R Dupont L.", "M Français", "C Français", "M Mathématiques", "C Mathématiques$",
        "^R Martin L.", "M Mathématiques", "C Mathématiques", "M Mathématiques", "C Mathématiques$"}},
      {"selection as the display has it", 2, false, 3, 8,
       {"^R Dupont L.", "M Français", "C Français", "M Mathématiques", "C Mathématiques", "R Martin L.",
        "M Mathématiques", "C Mathématiques", "^M Mathématiques", "C Mathématiques$"}},
      {"down to the subjects", 2, true, 2, 8,
       {"^R Dupont L.", "M Français", "M Mathématiques$", ".", ".", ".", ".", ".", "^R Martin L.",
        "M Mathématiques", "M Mathématiques$"}},
      {"every teacher, in the list's order", 0, true, 3, 8,
       {"^R Dupont L.", "M Français", "C Français", "M Mathématiques", "C Mathématiques$", ".", ".", ".",
        "^R Martin L.", "M Mathématiques", "C Mathématiques", "M Mathématiques", "C Mathématiques$"}},
      {"every teacher, one after the other", 0, false, 3, 6,
       {"^R Dupont L.", "M Français", "C Français", "M Mathématiques", "C Mathématiques$", "R Martin L.",
        "^M Mathématiques", "C Mathématiques", "M Mathématiques", "C Mathématiques$"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Set before the lines are built, because the tree is read at the level the display has at
    // that moment.
    CR::DefinirNiveau(CR::ListeProfesseurs, c.niveau);
    RC::TParametres p;
    p.Choix = c.choix;
    p.UnePageParRessource = c.unePage;
    EXPECT_EQ(Lignes(p, c.parPage), c.lignes);
  }
}

TEST_F(ImpressionCoursDeRessource, TheLegendEndsEveryPageAndEachResource) {
  Periodes(e_);
  // Without several periods in the base and the whole year on display, the expectations below
  // about the legend would have no ground.
  ASSERT_TRUE(RC::PlusieursPeriodes());
  ASSERT_TRUE(RC::AnneeAffichee());
  const std::vector<RC::TLigneLegende> legende = RC::ConstruireLegende();
  ASSERT_EQ(legende.size(), 2u);
  EXPECT_EQ(legende[0].Calendrier, e_.trimestres);
  EXPECT_EQ(legende[1].Periodes.size(), 2u);
  SelectionDeListe s(2, {e_.Dupont, e_.Martin});
  RC::TParametres p;
  p.AvecLegende = true;
  p.LignesLegende = 2;
  // Six lines a page: three of the tree, the blank line and the legend.
  EXPECT_EQ(Lignes(p, 6), (std::vector<std::string>{
                              "^R Dupont L.", "M Français", "C Français", ".", "L1", "L2",
                              "^M Mathématiques", "C Mathématiques$", ".", "L1", "L2", ".",
                              "^R Martin L.", "M Mathématiques", "C Mathématiques", ".", "L1", "L2",
                              "^M Mathématiques", "C Mathématiques$", ".", "L1", "L2"}));
  // One run of ten lines on pages of 12: nine fit above the blank and the two legend lines, and
  // the tenth goes to the second page with a legend of its own. No legend comes between Dupont and
  // Martin, since the selection counts as one block here.
  p.UnePageParRessource = false;
  EXPECT_EQ(Lignes(p, 12), (std::vector<std::string>{
                               "^R Dupont L.", "M Français", "C Français", "M Mathématiques",
                               "C Mathématiques", "R Martin L.", "M Mathématiques", "C Mathématiques",
                               "M Mathématiques", ".", "L1", "L2", "^C Mathématiques$", ".", "L1", "L2"}));
}

TEST_F(ImpressionCoursDeRessource, TheLegendHoldsEveryCalendarsLinesAndAPageTooShortIsRefused) {
  Periodes(e_);
  // Sixteen calendars of half-years: sixteen legend lines, more than a
  // fixed table of fourteen lines and two calendars would hold.
  for (std::uint32_t rang = 3; rang <= 16; ++rang) {
    const std::uint32_t k = EcoleListes::Calendrier(rang, ("Cal" + std::to_string(rang)).c_str(), 1);
    ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(k));
  }
  const std::vector<RC::TLigneLegende> legende = RC::ConstruireLegende();
  ASSERT_EQ(legende.size(), 16u);
  SelectionDeListe s(2, {e_.Dupont});
  RC::TParametres p;
  p.AvecLegende = true;
  p.LignesLegende = 16;
  // The blank line and sixteen legend lines take 17 of the 20 lines, which leaves 3 for the tree.
  // Dupont's five lines give a full page of 3 + 17 = 20 and a last one of 2 + 17 = 19, hence 39 in
  // all.
  TLignes lignes(20);
  ASSERT_TRUE(RC::ConstruireLignes(p, lignes));
  std::vector<std::string> v = Ecrire(lignes);
  ASSERT_EQ(v.size(), 39u);
  EXPECT_EQ(v[3], ".");
  EXPECT_EQ(v[4], "L1");
  EXPECT_EQ(v[19], "L16");
  EXPECT_EQ(v[20], "^M Mathématiques");
  EXPECT_EQ(v.back(), "L16");
  // A page must hold a line, its blank line and the legend.
  struct Cas {
    bool legende;
    int parPage;
    bool construit;
  };
  // With the legend the least is 1 + 1 + 16 = 18 lines, so 17 is refused and 18 accepted.
  // LignesLegende stays at 16 in the cases without a legend, where a page of one line is enough:
  // the count matters only when AvecLegende is set.
  for (const Cas& c : {Cas{true, 17, false}, Cas{true, 18, true}, Cas{false, 0, false}, Cas{false, 1, true}}) {
    SCOPED_TRACE(c.parPage);
    p.AvecLegende = c.legende;
    TLignes l(c.parPage);
    EXPECT_EQ(RC::ConstruireLignes(p, l), c.construit);
    if (!c.construit) {
      // A refusal leaves no partial result behind, so a caller can't print half a list.
      EXPECT_TRUE(l.Vide());
    }
  }
}

TEST_F(ImpressionCoursDeRessource, ClassHeadingsNameThePartsOfTheSelection) {
  struct Cas {
    const char* nom;
    std::uint8_t choix;
    std::vector<std::uint32_t> items;
    CR::TReglages reglages;
    std::string entete;
  };
  // Unfolds the class list so that parts can be items of their own. The switch is a shared user
  // parameter, hence the call that folds it again at the end.
  WinParametreUtilisateur::DefinirListeClassesDeployee(true);
  // An item for a part holds its class in the low 16 bits and the part in the high 16. Class 5
  // with part 9 would give 5 + 9 * 65536 = 589829. A whole class is its bare number.
  const std::uint32_t g1 = e_.c6A + (e_.g1 << 16), g2 = e_.c6A + (e_.g2 << 16);
  const std::vector<Cas> cas{
      {"a class and one part", 2, {e_.c6A, g1}, {true, true}, "6A et G1"},
      {"a class and two parts", 2, {e_.c6A, g1, g2}, {true, true}, "6A et 2 parties"},
      {"a part alone", 2, {g1}, {true, false}, "G1"},
      {"from all, each class with its parts (5B first by name)", 0, {}, {false, false}, "5B et ses parties"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SelectionDeListe s(3, c.items);
    CR::Reglages() = c.reglages;
    RC::TParametres p;
    p.Variante = RC::TVariante::Classes;
    p.Choix = c.choix;
    p.UnePageParRessource = false;
    TLignes lignes(40);
    ASSERT_TRUE(RC::ConstruireLignes(p, lignes));
    // Must stop the test here: lignes[1], read next, is the first line and exists only if
    // something was built.
    ASSERT_FALSE(lignes.Vide());
    EXPECT_TRUE(lignes[1].EnteteClasse);
    EXPECT_EQ(lignes[1].Niveau, RC::NiveauClasse);
    EXPECT_EQ(lignes[1].TexteRessource, c.entete);
    // The print leaves the display's toggles as they were.
    EXPECT_EQ(CR::Reglages().AfficherParties, c.reglages.AfficherParties);
  }
  WinParametreUtilisateur::DefinirListeClassesDeployee(false);
}

TEST_F(ImpressionCoursDeRessource, AGroupsCoursesFromEveryGroupAndFromItsSelection) {
  // The fixture gives the group no course, and a resource without one prints nothing.
  e_.Cours(e_.Francais, 2, AB, {{L::Groupe, e_.groupe}, {L::Professeur, e_.Bernard}});
  CR::DefinirNiveau(CR::ListeGroupes, 3);
  // The groups list is served through a hook that may already be set by an earlier test, so it is
  // installed only when absent.
  if (!WinPrUtl::Services.InitialiserListeGroupes) WinAffGroupe::Initialiser();
  RC::TParametres p;
  p.Variante = RC::TVariante::Groupes;
  p.Choix = 0;
  EXPECT_EQ(Lignes(p, 8), (std::vector<std::string>{"^R Latin", "M Français", "C Français$"}));
  // The group's item of the groups list.
  TypeInfosListe& infos = WinAffichage::InfosListe(5);
  ASSERT_TRUE(infos.RessourceVersElement);
  // The selection holds items of the list, not resource numbers, so the group goes through the
  // list's own conversion.
  SelectionDeListe s(5, {infos.RessourceVersElement(e_.groupe, 1)});
  p.Choix = 2;
  EXPECT_EQ(Lignes(p, 8), (std::vector<std::string>{"^R Latin", "M Français", "C Français$"}));
  EXPECT_EQ(RC::NombreRessources(RC::TVariante::Groupes, 2), 1u);
}

TEST_F(ImpressionCoursDeRessource, ACoTaughtCourseHasItsPictureAndBlackAndWhiteBoxesTheirAbbreviations) {
  Periodes(e_);
  const std::uint32_t latin = e_.Cours(e_.Francais, 2, AB, {{L::Groupe, e_.groupe}, {L::Professeur, e_.Bernard},
                                                            {L::Professeur, e_.Martin}});
  // The change of co-teaching applies to the current course, so the unit must first be moved to
  // the one just created.
  ASSERT_TRUE(WinCours::Unite().AllerA(latin));
  ASSERT_TRUE(WinCours::ModifierCoEnseignementCoursCourant(true));
  CR::DefinirNiveau(CR::ListeGroupes, 3);
  if (!WinPrUtl::Services.InitialiserListeGroupes) WinAffGroupe::Initialiser();
  const auto images = [](const std::string& trace) {
    std::size_t n = 0;
    // Each search starts one character after the last find; starting at the find itself would
    // never end.
    for (std::size_t p = trace.find("image"); p != std::string::npos; p = trace.find("image", p + 1)) ++n;
    return n;
  };
  struct Cas {
    const char* nom;
    bool groupes;
    bool image;
  };
  for (const Cas& c : {Cas{"the teachers' print", false, true}, Cas{"the groups' print", true, false}}) {
    SCOPED_TRACE(c.nom);
    SelectionDeListe s(2, {e_.Bernard});
    std::unique_ptr<TFicheImpRessourceCours> f;
    if (c.groupes) f = std::make_unique<TFicheImpRessourceGroupeCours>();
    else f = std::make_unique<TFicheImpRessourceProfesseurCours>();
    // Nothing is selected in the groups list in this test, so the groups' form is told to take
    // everything, while the teachers' form uses Bernard's selection.
    if (c.groupes) f->Imprimante->CocherTout(true);
    f->Imprimante->SetImprimerNoirEtBlanc(true);
    TQRVCLReport report;
    ASSERT_TRUE(f->PreparerReport(report));
    EXPECT_EQ(images(report.EnregistrementPage(1)) > 0, c.image);
    // In black and white the boxes of the periods the course meets show
    // their abbreviations.
    const std::vector<std::string> cellules = TextesDesCellules(report, 1);
    const std::string t1 = WinPeriode::Unite().Vue().Si(RC::ConstruireLegende()[0].Periodes[0])->Abreviation.str();
    EXPECT_NE(std::find(cellules.begin(), cellules.end(), t1), cellules.end()) << t1;
    report.LibererBandes();
  }
}

TEST_F(ImpressionCoursDeRessource, TheColumnsAndTheirWidthsFollowThePeriodsAndTheForm) {
  struct Cas {
    const char* nom;
    RC::TVariante variante;
    bool plusieurs, annee, deployes;
    std::vector<RC::TColonne> colonnes;
    double diviseur;
  };
  using enum RC::TColonne;
  // Teachers alone get the weighted columns. The yearly column appears once the base has several
  // periods, even with one on display. The periods column needs the whole year, and the legend
  // column also needs the tree open down to the courses.
  const std::vector<Cas> cas{
      {"one period, teachers", RC::TVariante::Professeurs, false, true, true,
       {ColRessource, ColMatiere, ColModalite, ColAutres, ColDuree, ColAlternance, ColHebdo, ColPonderation,
        ColHebdoPondere},
       1400},
      {"one period, classes", RC::TVariante::Classes, false, true, true,
       {ColRessource, ColMatiere, ColModalite, ColAutres, ColDuree, ColAlternance, ColHebdo}, 1200},
      {"one period shown of several, groups", RC::TVariante::Groupes, true, false, true,
       {ColRessource, ColMatiere, ColModalite, ColAutres, ColDuree, ColAlternance, ColHebdo, ColAnnuel}, 1325},
      {"the whole year down to the courses, teachers", RC::TVariante::Professeurs, true, true, true,
       {ColLegende, ColRessource, ColMatiere, ColModalite, ColAutres, ColPeriodes, ColDuree, ColAlternance,
        ColHebdo, ColAnnuel, ColPonderation, ColHebdoPondere, ColAnnuelPondere},
       1900},
      {"the whole year down to the subjects, classes", RC::TVariante::Classes, true, true, false,
       {ColRessource, ColMatiere, ColModalite, ColAutres, ColPeriodes, ColDuree, ColAlternance, ColHebdo,
        ColAnnuel},
       1565},
  };
  // Equal to the widest layout's total, so that one is drawn at scale 1. The others are stretched
  // to the same width: a layout of 1400 is scaled by 1900 / 1400, about 1.357.
  const double w = 1900;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const RC::TDisposition d = RC::Disposition(c.variante, c.plusieurs, c.annee, c.deployes);
    EXPECT_DOUBLE_EQ(RC::DiviseurLargeurs(w, d), w / c.diviseur);
    const std::vector<RC::TColonneImp> v = RC::Colonnes(w, d);
    std::vector<RC::TColonne> noms;
    double somme = 0;
    for (const RC::TColonneImp& k : v) {
      noms.push_back(k.Colonne);
      somme += k.Largeur;
    }
    // For the classes' layout of 1565 the 100 units are worth about 121.41, so the drawn widths
    // add up to about 1778.59 and not to 1900.
    EXPECT_EQ(noms, c.colonnes);
    // The periods column is counted 100 wider than it is drawn.
    EXPECT_NEAR(somme, w - (d.Periodes ? 100 * w / c.diviseur : 0), 1e-9);
  }
}

TEST_F(ImpressionCoursDeRessource, TheLooksOfALineFollowItsDepth) {
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  struct Cas {
    std::int32_t niveau;
    TCouleur fond, ressource, detail, chiffres;
  };
  // Text fades from the left as the depth grows: the resource turns grey from the subject lines
  // on, the details on the course lines, and the figures stay black. Class headings are white
  // throughout, on the strongest rank of the colour set used here.
  for (const Cas& c : {Cas{RC::NiveauClasse, jeu.Couleurs[6], 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
                       Cas{RC::NiveauRessource, jeu.Couleurs[4], 0, 0, 0},
                       Cas{RC::NiveauMatiere, jeu.Couleurs[2], 0x808080, 0, 0},
                       Cas{RC::NiveauCours, 0xFFFFFF, 0x808080, 0x808080, 0}}) {
    SCOPED_TRACE(c.niveau);
    EXPECT_EQ(RC::CouleurFondLigne(c.niveau, jeu), c.fond);
    EXPECT_EQ(RC::CouleurTexteLigne(c.niveau, 2), c.ressource);
    EXPECT_EQ(RC::CouleurTexteLigne(c.niveau, 3), c.detail);
    EXPECT_EQ(RC::CouleurTexteLigne(c.niveau, 4), c.chiffres);
  }
}

TEST_F(ImpressionCoursDeRessource, OptionsAreKeptAsTheirBytesAndADamagedRecordTakesTheDefaults) {
  // A title of 90 characters goes in and 80 come out: it is cut, not refused, and the flags on
  // either side of it survive.
  const F::TOptions o =
      F::OptionsDOctets(RC::TVariante::Classes, F::OctetsOptions({false, std::string(90, 'a'), false}));
  EXPECT_FALSE(o.UnePageParRessource);
  EXPECT_EQ(o.TitrePage, std::string(80, 'a'));
  EXPECT_FALSE(o.PeriodeDansLeTitre);
  std::vector<std::uint8_t> abime = F::OctetsOptions({false, "Titre", false});
  EXPECT_EQ(abime.size(), 83u);
  // The second byte is the title's length, and 81 is more than the 80 characters there is room
  // for. One bad value discards the whole record: both flags were stored as false and come back
  // true. The default title isn't in the record but follows the variant asked for.
  abime[1] = 81;
  for (const auto& [v, titre] : {std::pair{RC::TVariante::Professeurs, "Les cours par professeur"},
                                 std::pair{RC::TVariante::Classes, "Les cours par classe"},
                                 std::pair{RC::TVariante::Groupes, "Les cours par groupe"}}) {
    const F::TOptions d = F::OptionsDOctets(v, abime);
    EXPECT_TRUE(d.UnePageParRessource);
    EXPECT_TRUE(d.PeriodeDansLeTitre);
    EXPECT_EQ(d.TitrePage, titre);
  }
}

TEST_F(ImpressionCoursDeRessource, TheFormSavesItsOptionsAndTheThreeDisplayPathsOpenTheirPrint) {
  {
    TFicheImpRessourceProfesseurCours f;
    EXPECT_TRUE(f.UnePageParRessource->isChecked());
    f.UnePageParRessource->setChecked(false);
    // Checking the box from code doesn't emit Qt's clicked signal, so the handler is called by
    // hand. The form is destroyed at the end of this block, so what the next one shows must come
    // from the kept options.
    f.UnePageParRessourceClick();
  }
  {
    TFicheImpRessourceProfesseurCours g;
    EXPECT_FALSE(g.Options().UnePageParRessource);
    EXPECT_FALSE(g.UnePageParRessource->isChecked());
    // The classes' form still has its default, which shows that each form keeps its options apart.
    TFicheImpRessourceClasseCours autre;
    EXPECT_TRUE(autre.Options().UnePageParRessource);
  }
  WinImpression::Initialiser();
  FicImpRessourceProfesseurCours::Initialiser();
  FicImpRessourceClasseCours::Initialiser();
  FicImpRessourceGroupeCours::Initialiser();
  for (const auto& [o, nom] : {std::pair{"PROF", "TFicheImpRessourceProfesseurCours"},
                               std::pair{"CLA", "TFicheImpRessourceClasseCours"},
                               std::pair{"GROUPE", "TFicheImpRessourceGroupeCours"}}) {
    const TDefFormImpression* e =
        WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", o, "COURS"));
    // Fatal, because the entry is dereferenced on the next line.
    ASSERT_NE(e, nullptr) << o;
    EXPECT_EQ(e->ClasseFiche.Nom, nom);
  }
  WinImpression::Finaliser();
}

TEST_F(ImpressionCoursDeRessource, ATeachersFirstPageShowsTotalsCoursesAndTheLegend) {
  Periodes(e_);
  SelectionDeListe s(2, {e_.Dupont});
  TFicheImpRessourceProfesseurCours f;
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  EXPECT_EQ(report.LignesFixes, 2u);
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("cours.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  // Runs of blanks are squeezed so that the search doesn't depend on how the columns are spaced in
  // the extracted text.
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  // pdftotext writes UTF-8: accented words are looked for by their plain part.
  EXPECT_NE(t.find("Occ. "), std::string::npos) << t;
  for (const char* texte : {"Les cours par professeur (Ann", "Professeur", "Classe", "Pond.", "hebdo", "Dupont L.",
                            "Fran", "6A", "Math", "5B"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    // The search resumes after the last find, so the texts must appear in this order: title,
    // column titles, teacher, then each subject followed by its class.
    depuis = p + 1;
  }
  // The period's label is looked for in the cells recorded by the report, not in the extracted PDF
  // text, so its accents and its place on the page don't matter.
  const std::vector<std::string> cellules = TextesDesCellules(report, 1);
  for (const std::string& periode : {WinPeriode::LibellePeriode(RC::ConstruireLegende()[0].Periodes[0])})
    EXPECT_NE(std::find(cellules.begin(), cellules.end(), periode), cellules.end()) << periode;
  report.LibererBandes();
}

}  // namespace
}  // namespace ImpressionCoursRessource
}  // namespace zem::tests
