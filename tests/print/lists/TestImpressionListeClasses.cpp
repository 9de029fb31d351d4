// The print of the classes list: one line per class in the print's sort
// order, its parts under it when the classes list shows them; the
// statistics of a class with their zeros, a part's as what it adds ("+N",
// nothing for 0), both left empty when the class's calendar misses the
// period shown; a selected part printed without its class; the rate in red
// above 100 % or without value; the head-count columns as the base manages
// its students; on paper the parts in italic behind their partition's
// square and the classes in bold; the first page read back from a PDF.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/ColonnesDeTest.h"
#include "print/lists/FicImpRessourceClasseListe.h"
#include "print/lists/WinImpRessourceClasseListe.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"
#include "ui/lists/WinTri.h"
#include "print/lists/EcoleListes.h"

namespace zem::tests {
namespace {

namespace RCL = WinImpRessourceClasseListe;
namespace AC = WinAffClasse;

// Shows or hides the parts in the classes list for the length of a scope. The destructor puts back
// false and not the value found, so after the scope the parts are hidden whatever came before; a
// loop that needs another state builds one object a pass.
struct Deploiement {
  explicit Deploiement(bool d) { AC::ListeDeployee = d; }
  ~Deploiement() { AC::ListeDeployee = false; }
};

// The school is a member, so its classes and parts exist before SetUp runs, and the service stubs
// can read their numbers through the captured fixture.
class ImpressionClasses : public ColonnesDeTest {
 protected:
  ImpressionClasses() : ColonnesDeTest(RCL::GroupeDonnees) {}
  EcoleListes ecole_;
  // The base's set-up comes first. The sort, the selected period and the service stubs are then
  // global state that each test starts from.
  void SetUp() override {
    ColonnesDeTest::SetUp();
    // The expected orders by name, such as 3D, 4C, 5B, 6A, rest on this column; one test replaces
    // it by the head count.
    WinTri::Etat().Reglages.Classes[1] = AC::ColNom;
    // Kept because a test selects another period; TearDown puts this one back.
    periode_ = WinDomaine::PeriodeSelectionnee;
    // 6A: three gaps, one hour of them, 7 half-days; its part G1 one gap
    // of its own, G2 nothing; the other classes nothing.
    AC::Services.Statistiques = [this](std::uint8_t genre, std::uint32_t n, AC::TStatistiquesClasse& s) {
      // Cleared first, so a class or part not named below answers zeros and nothing left from an
      // earlier call: 4C then prints "0" and " 0h00".
      s = {};
      // The kind is checked along with the number: here 2 goes with a class and 3 with a part.
      if (genre == 2 && n == ecole_.c6A) {
        s.Trous = 3;
        s.TrousMoyens = 3;
        // The column prints half of this count: 7 gives "3,5", and the 2 of G1 gives "+1".
        s.DemiJournees = 7;
        // A length is counted in places of the grid. Taking one hour's worth from the base keeps
        // the expected " 1h00" true whatever the grid's step.
        s.DureeTrousHeures = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
      }
      if (genre == 3 && n == ecole_.g1) {
        s.Trous = 1;
        s.DemiJournees = 2;
        // Half an hour, expected as "+  0h30". The division is between whole numbers, so it is
        // exact only for an even number of places per hour.
        s.DureeTrousReste = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure / 2;
      }
      return true;
    };
    // MaxInt stands for a rate without value, printed "XXX"; 120 and 80 lie on either side of the
    // limit of 100.
    AC::Services.TauxOccupation = [this](std::uint8_t, std::uint32_t n) {
      return n == ecole_.c6A ? 120 : n == ecole_.c5B ? 80 : AC::MaxInt;
    };
  }
  // The stubs hold a pointer to this fixture, so they are removed before it is destroyed. The
  // selection is emptied too, as a test leaves its last case in it.
  void TearDown() override {
    AC::Services.Statistiques = nullptr;
    AC::Services.TauxOccupation = nullptr;
    WinDomaine::PeriodeSelectionnee = periode_;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    ColonnesDeTest::TearDown();
  }
  // Gives the lines' names in order, with "*" after a bold one, so a single comparison checks
  // presence, order and weight. The lines are numbered from 1 to Nombre() included.
  static std::vector<std::string> Noms(const RCL::TLignesImpClasse& lignes) {
    std::vector<std::string> v;
    for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i)
      v.push_back(lignes[i].Texte(AC::ColNom) + (lignes[i].Gras ? "*" : ""));
    return v;
  }
  // Returns the first line of that name, or null when there is none. The pointer looks into the
  // given lines and must not outlive them.
  const RCL::TLigneImpClasse* Ligne(const RCL::TLignesImpClasse& lignes, const std::string& nom) {
    for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i)
      if (lignes[i].Texte(AC::ColNom) == nom) return &lignes[i];
    return nullptr;
  }
  std::uint32_t periode_ = 0;
};

using V = std::vector<std::string>;

TEST_F(ImpressionClasses, ThePartsFollowTheirClassWhenTheListShowsThem) {
  const struct {
    const char* nom;
    std::uint8_t choix;
    bool deployee;
    V attendu;  // "*" in bold
  } cas[] = {
      {"every class, parts hidden: bold where a class has parts", 0, false, {"3D", "4C", "5B", "6A*"}},
      {"every class, parts shown: every class bold", 0, true,
       {"3D*", "4C*", "5B*", "6A*", "G1", "G2"}},
      {"the extracted ones", 1, true, {"3D*", "4C*", "5B*", "6A*", "G1", "G2"}},
  };
  // The choice 0 takes every class and 1 the extracted ones; the selection, 2, has its own test.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Deploiement d(c.deployee);
    RCL::TLignesImpClasse lignes;
    RCL::ConstruireLignes(c.choix, lignes);
    EXPECT_EQ(Noms(lignes), c.attendu);
  }
  // With 3D out of the extraction, choice 1 must drop it. The loop's last object is gone, so the
  // parts are hidden again and 6A stands without G1 and G2.
  ASSERT_TRUE(AC::DefinirExtractionClasseDe(ecole_.c3D, false));
  RCL::TLignesImpClasse extraites;
  RCL::ConstruireLignes(1, extraites);
  EXPECT_EQ(Noms(extraites), (V{"4C", "5B", "6A*"}));
  // By head count, the print's own sort column: the parts stay under 6A.
  Deploiement d(true);
  // By head count 5B with 24 comes before 6A with 28, and 4C, which prints "-", comes after them.
  // The call must also raise the flag asking for a new sort, checked next.
  RCL::DefinirColonneTri(AC::ColEff);
  EXPECT_TRUE(WinTri::Etat().ClassesATrier);
  RCL::TLignesImpClasse parEffectif;
  RCL::ConstruireLignes(0, parEffectif);
  EXPECT_EQ(Noms(parEffectif), (V{"5B*", "6A*", "G1", "G2", "3D*", "4C*"}));
}

TEST_F(ImpressionClasses, AClassStatisticsKeepTheirZerosAPartsShowWhatItAdds) {
  Deploiement d(true);
  // Done before the lines are built, since each line carries the state of its part: G2 must be
  // marked and G1 not.
  ASSERT_TRUE(AC::BasculerHorsEnseignementPartie(ecole_.g2));
  RCL::TLignesImpClasse lignes;
  RCL::ConstruireLignes(0, lignes);
  const struct {
    const char* ligne;
    std::uint8_t colonne;
    const char* texte;
  } cas[] = {
      {"6A", AC::ColTrouGlobal, "3"},     {"6A", AC::ColTrou1h, "3"},
      {"6A", AC::ColTrouDemiHeure, "0"},  {"6A", AC::ColTrouCumul, " 1h00"},
      {"6A", AC::ColDemiJour, "3,5"},     {"6A", AC::ColEff, "28"},
      {"4C", AC::ColEff, "-"},            {"4C", AC::ColTrouGlobal, "0"},
      {"4C", AC::ColTrouCumul, " 0h00"},  {"4C", AC::ColDemiJour, "0"},
      {"6A", AC::ColTOP, "120%"},         {"5B", AC::ColTOP, "80%"},
      {"4C", AC::ColTOP, "XXX"},          {"6A", AC::ColHS, ""},
      {"G1", AC::ColTrouGlobal, "+1"},    {"G1", AC::ColTrouCumul, "+  0h30"},
      {"G1", AC::ColDemiJour, "+1"},      {"G1", AC::ColTrou1h, ""},
      {"G2", AC::ColTrouGlobal, ""},      {"G2", AC::ColTrouCumul, ""},
      {"G2", AC::ColDemiJour, ""},        {"G1", AC::ColTOP, ""},
      {"G1", AC::ColNiv, ""},             {"6A", AC::ColNiv, "6ème"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.ligne) + " " + std::to_string(c.colonne));
    const RCL::TLigneImpClasse* l = Ligne(lignes, c.ligne);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Texte(c.colonne), c.texte);
  }
  EXPECT_TRUE(Ligne(lignes, "6A")->TauxEnRouge());
  EXPECT_FALSE(Ligne(lignes, "5B")->TauxEnRouge());
  // No value: "XXX" in red too.
  EXPECT_TRUE(Ligne(lignes, "4C")->TauxEnRouge());
  EXPECT_EQ(Ligne(lignes, "G1")->Genre, RCL::GenrePartie);
  EXPECT_FALSE(Ligne(lignes, "G1")->HorsEnseignement);
  EXPECT_TRUE(Ligne(lignes, "G2")->HorsEnseignement);
  EXPECT_EQ(Ligne(lignes, "6A")->Genre, RCL::GenreClasse);
}

// 6A follows the semesters and 5B the trimesters. A period of the trimesters is therefore outside
// 6A's calendar but within 5B's, while the whole year leaves neither outside.
TEST_F(ImpressionClasses, OutsideItsCalendarsPeriodAClassAndItsPartsPrintNoStatistics) {
  Deploiement d(true);
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(ecole_.c6A, ecole_.semestres));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(ecole_.c5B, ecole_.trimestres));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Automne", TypeDomaineHebdomadaire::Intervalle(1, 12),
                                       ecole_.trimestres));
  const std::uint32_t automne = WinPeriode::Unite().NumeroCourant();
  for (const auto& [periode, dehors] : std::vector<std::pair<std::uint32_t, bool>>{
           {automne, true}, {WinPeriode::NumeroPeriodeAnneeComplete(), false}}) {
    SCOPED_TRACE(dehors);
    // Set before the lines are built, because they are worked out for the period selected at that
    // moment.
    WinDomaine::PeriodeSelectionnee = periode;
    RCL::TLignesImpClasse lignes;
    RCL::ConstruireLignes(0, lignes);
    // G1 has no calendar set here and must follow its class. G2 would prove nothing: it adds no
    // gap, so its cell is empty in either period.
    for (const char* nom : {"6A", "G1"}) {
      const RCL::TLigneImpClasse* l = Ligne(lignes, nom);
      ASSERT_TRUE(l);
      EXPECT_EQ(l->HorsPeriode, dehors) << nom;
      EXPECT_EQ(l->Texte(AC::ColTrouGlobal).empty(), dehors) << nom;
      // A part has no rate of its own.
      EXPECT_EQ(l->Texte(AC::ColTOP).empty(), dehors || l->Genre == RCL::GenrePartie) << nom;
    }
    // Its fixed columns stay.
    EXPECT_EQ(Ligne(lignes, "6A")->Texte(AC::ColEff), "28");
    EXPECT_FALSE(Ligne(lignes, "5B")->HorsPeriode);
    EXPECT_EQ(Ligne(lignes, "5B")->Texte(AC::ColTrouGlobal), "0");
  }
}

// An item holds the class in its low 16 bits and the part above them: class 3 with part 5 is 3 + 5
// * 65536 = 327683. With nothing above, the item is the class itself.
TEST_F(ImpressionClasses, ASelectedPartPrintsWithoutItsClass) {
  Deploiement d(false);
  TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  const struct {
    const char* nom;
    std::vector<std::uint32_t> elements;
    V attendu;
  } cas[] = {
      {"a part alone", {ecole_.c6A | (ecole_.g1 << 16)}, {"G1"}},
      {"a class and a part", {ecole_.c5B, ecole_.c6A | (ecole_.g2 << 16)}, {"5B", "G2"}},
      {"a class: its parts are not added", {ecole_.c6A}, {"6A*"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Emptied at each pass, or the items of the case before would be printed too.
    Traces::ViderListe(s);
    for (std::uint32_t e : c.elements) Traces::InsererTrie(e, s);
    RCL::TLignesImpClasse lignes;
    RCL::ConstruireLignes(2, lignes);
    EXPECT_EQ(Noms(lignes), c.attendu);
  }
}

TEST_F(ImpressionClasses, TheHeadCountColumnsFollowTheManagementOfStudents) {
  const std::uint8_t avant = WinPreference::InfosBaseCourante().GererEleves;
  const struct {
    std::uint8_t gerer;
    bool saisi, calcule, seul;
  } cas[] = {{0, false, false, true}, {1, true, true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.gerer));
    WinPreference::InfosBaseCourante().GererEleves = c.gerer;
    // An index of 0 means that the column is not drawn. Without students managed there is one
    // head-count column; with them, the entered and the calculated ones take its place.
    EXPECT_EQ(RCL::IndiceDessine("ColClasseEffSaisi") != 0, c.saisi);
    EXPECT_EQ(RCL::IndiceDessine("ColClasseEffCalcule") != 0, c.calcule);
    EXPECT_EQ(RCL::IndiceDessine("ColClasseEff") != 0, c.seul);
    // Carries the new setting into the table of columns. It must run before the lookup, whose
    // lowest option bit is then expected to follow the setting.
    WinColon::AdapterColonnesClasses();
    const TColonneListe* saisi =
        WinColon::ChercherColonne(RCL::GroupeDonnees, RCL::GenreImpression, "ColClasseEffSaisi");
    ASSERT_TRUE(saisi);
    EXPECT_EQ((saisi->Options & 1) != 0, c.saisi);
    RCL::TLignesImpClasse lignes;
    RCL::ConstruireLignes(0, lignes);
    EXPECT_EQ(Ligne(lignes, "6A")->Texte(AC::ColEffSaisi).empty(), !c.saisi);
  }
  WinPreference::InfosBaseCourante().GererEleves = avant;
  for (const char* jamais : {"ColClasseBidon", "ColClasseDJT", "ColClasseTravDemi", "ColClasseNomDivisionGEP"})
    EXPECT_EQ(RCL::IndiceDessine(jamais), 0) << jamais;
  EXPECT_TRUE(RCL::EstObligatoire("ColClasseNom"));
  EXPECT_FALSE(RCL::EstObligatoire("ColClasseNiv"));
}

TEST_F(ImpressionClasses, OnPaperThePartsAreItalicBehindTheirMarkerAndTheClassesBold) {
  Deploiement d(true);
  TFicheImpRessourceClasseListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  // The page is read as text, one drawing per line: a word for the kind, four numbers for the
  // place and size, then fields that depend on the kind.
  const std::string page = report.EnregistrementPage(1);
  std::istringstream flux(page);
  std::string ligne;
  std::string styleG1, style6A;
  double gaucheG1 = 0, gauche6A = 0;
  bool marque = false;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string op;
    double x, y, w, h;
    // Skips a line that does not begin with a word and four numbers.
    if (!(l >> op >> x >> y >> w >> h)) continue;
    if (op == "fond") {
      std::string couleur;
      l >> couleur;
      // The small school's halves are drawn in light cyan: fuchsia.
      if (couleur == "#ff00ff") marque = true;
      continue;
    }
    if (op != "texte") continue;
    int format;
    std::string style, couleur, texte;
    l >> format >> style >> couleur;
    // Takes the rest of the line, as a text may hold spaces. Only the one separating space is
    // removed next, so any leading spaces of the text itself remain.
    std::getline(l, texte);
    if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
    if (texte == "G1") styleG1 = style, gaucheG1 = x;
    if (texte == "6A") style6A = style, gauche6A = x;
  }
  EXPECT_EQ(style6A, "g") << page;
  EXPECT_EQ(styleG1, "ni") << page;
  // The part begins further right than its class, behind the marker.
  EXPECT_GT(gaucheG1, gauche6A);
  EXPECT_TRUE(marque) << page;
  VerifierPdfDeListe(report);
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("classes.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  EXPECT_NE(t.find("Liste des classes"), std::string::npos) << t;
  // Each search starts just after the start of the name found before, so the names must come in
  // this order and not merely be present.
  std::size_t depuis = 0;
  for (const char* nom : {"3D", "4C", "5B", "6A", "G1", "G2"}) {
    const std::size_t p = t.find(nom, depuis);
    ASSERT_NE(p, std::string::npos) << nom << "\n" << t;
    depuis = p + 1;
  }
}

// The selection asks this handler before moving a column: false for the compulsory name keeps it
// in place, true lets the level go.
TEST_F(ImpressionClasses, TheNameColumnNeverLeavesThePrintedOnes) {
  TFicheImpRessourceClasseListe f;
  const std::uint32_t nom =
      WinColon::Table()->Chercher(RCL::GroupeDonnees, RCL::GenreImpression, "ColClasseNom");
  const std::uint32_t niveau =
      WinColon::Table()->Chercher(RCL::GroupeDonnees, RCL::GenreImpression, "ColClasseNiv");
  ASSERT_TRUE(f.Imprimante->OnZemSelectionSurRequetePassage);
  EXPECT_FALSE(f.Imprimante->OnZemSelectionSurRequetePassage(*f.Imprimante->ZemSelection, nom));
  EXPECT_TRUE(f.Imprimante->OnZemSelectionSurRequetePassage(*f.Imprimante->ZemSelection, niveau));
}

}  // namespace
}  // namespace zem::tests
