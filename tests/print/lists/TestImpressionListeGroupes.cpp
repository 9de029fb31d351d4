// The print of the groups list: one line per group in the print's sort
// order, its classes then its parts under it when the groups list shows its
// components; a selected class under an unselected group printed alone; on
// paper a group without component in red bold, a group with components in
// bold, the parts in italic behind their partition's square; the first
// page read back from a PDF.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrUtl.h"
#include "print/lists/ColonnesDeTest.h"
#include "print/lists/FicImpRessourceGroupeListe.h"
#include "print/lists/WinImpRessourceGroupeListe.h"
#include "support/DossierTemporaire.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/lists/WinTri.h"
#include "print/lists/EcoleListes.h"

namespace zem::tests {
namespace {

namespace RGL = WinImpRessourceGroupeListe;
namespace LG = ListeGroupes;
using V = std::vector<std::string>;

// Fixture of the groups print. Latin has two components, a class and a part, and Atelier has none,
// which covers the kinds of line the builder produces. Whether components are shown is asked
// through a service, saved here and replaced by each test that needs a known answer.
class ImpressionGroupes : public ColonnesDeTest {
 protected:
  ImpressionGroupes() : ColonnesDeTest(RGL::GroupeDonnees) {}
  EcoleListes ecole_;
  std::uint32_t atelier_ = 0;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    // Entry 1 is the key the print reads back through RGL::ColonneTri; fixed to the name, it puts
    // Atelier before Latin.
    WinTri::Etat().Reglages.Groupes[1] = LG::ColNom;
    // Latin: 5B and 6A's half G1; Atelier: nothing.
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(ecole_.groupe, ecole_.c5B, 2));
    // The last argument gives the kind of the component: 2 for the class above, 3 for this part.
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(ecole_.groupe, ecole_.g1, 3));
    ASSERT_TRUE(WinGroupe::CreerGroupe("Atelier"));
    // Read right after the creation, while Atelier is the current group.
    atelier_ = WinGroupe::Unite().NumeroCourant();
    // Both groups are extracted, so choice 1 is expected to give the same lines as choice 0.
    WinAffGroupe::ExtraireGroupes(1, {ecole_.groupe, atelier_});
    composantes_ = WinPrUtl::Services.ComposantesAffichees;
  }
  void TearDown() override {
    WinPrUtl::Services.ComposantesAffichees = composantes_;
    ColonnesDeTest::TearDown();
  }
  // Replaces the service by a fixed answer that ignores its argument. The boolean is captured by
  // value, since the function object is called after this method has returned.
  void Composantes(bool affichees) {
    WinPrUtl::Services.ComposantesAffichees = [affichees](std::uint8_t) { return affichees; };
  }
  // Components are lines of their own, so they appear here among the groups, in print order.
  static V Noms(const RGL::TLignesImpGroupe& lignes) {
    V v;
    for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) v.push_back(lignes[i].Nom);
    return v;
  }
  std::function<bool(std::uint8_t)> composantes_;
};

// Sorting concerns the groups: Atelier, then Latin. Components stay under their group, so 5B comes
// after Latin although it would sort before it by name.
TEST_F(ImpressionGroupes, TheComponentsFollowTheirGroupWhenTheListShowsThem) {
  const struct {
    const char* nom;
    std::uint8_t choix;
    bool composantes;
    V attendu;
  } cas[] = {
      {"every group, components hidden", 0, false, {"Atelier", "Latin"}},
      {"every group, components shown: classes, then parts", 0, true,
       {"Atelier", "Latin", "5B", "<6A> G1"}},
      {"the extracted ones", 1, true, {"Atelier", "Latin", "5B", "<6A> G1"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Composantes(c.composantes);
    RGL::TLignesImpGroupe lignes;
    RGL::ConstruireLignes(c.choix, lignes);
    EXPECT_EQ(Noms(lignes), c.attendu);
  }
}

// One expected row for each line, compared by position: Atelier, Latin, then Latin's class and
// part.
TEST_F(ImpressionGroupes, TheKindsCountsAndTextsOfTheLines) {
  Composantes(true);
  // Entered as text before the build, and expected back as the same text in the entered-count
  // column. Atelier, where nothing was entered, shows "-".
  ASSERT_TRUE(WinAffGroupe::ModifierEffectifGroupe(ecole_.groupe, "18"));
  RGL::TLignesImpGroupe lignes;
  // ASSERT protects the loop below, which indexes the four expected rows by line number: a fifth
  // line would read past the end of the array.
  ASSERT_EQ(RGL::ConstruireLignes(0, lignes), 4u);
  const struct {
    const char* nom;
    std::uint8_t genre;
    // True for a group with nothing under it. A class or a part also counts 0 components but is
    // not flagged, so the count alone does not decide.
    bool sansComposante;
    std::uint32_t composantes;
    const char* effectif;
    // A null level means that the level is not checked for that line.
    const char* niveau;
  } attendu[] = {
      {"Atelier", RGL::GenreGroupe, true, 0, "-", nullptr},
      {"Latin", RGL::GenreGroupe, false, 2, "18", nullptr},
      {"5B", RGL::GenreClasse, false, 0, "24", "5ème"},
      {"<6A> G1", RGL::GenrePartie, false, 0, "-", "6ème"},
  };
  for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) {
    const auto& a = attendu[i - 1];
    const RGL::TLigneImpGroupe& l = lignes[i];
    SCOPED_TRACE(a.nom);
    EXPECT_EQ(l.Nom, a.nom);
    EXPECT_EQ(l.Genre, a.genre);
    EXPECT_EQ(l.SansComposante, a.sansComposante);
    EXPECT_EQ(l.NombreComposantes, a.composantes);
    EXPECT_EQ(l.Texte(LG::ColEffSaisi), a.effectif);
    // A part takes its class's level.
    if (a.niveau) {
      EXPECT_EQ(l.Texte(LG::ColNiv), a.niveau);
    }
    EXPECT_EQ(l.Texte(LG::ColEffCalcule), "0");
  }
  // The small school's halves are drawn in light cyan: a fuchsia marker.
  EXPECT_EQ(lignes[4].CouleurMarque, 0xFF00FFu);
  EXPECT_TRUE(lignes[4].Calendrier.empty());
}

// The selection mixes two sorts of number: a group's own, and the identifier of a component as
// placed under a group. With both Latin and 5B selected, the part G1 still stays out, even though
// components are shown.
TEST_F(ImpressionGroupes, ASelectedComponentUnderAnUnselectedGroupPrintsAlone) {
  Composantes(true);
  std::uint32_t lien = 0;
  // lien receives the identifier of 5B under Latin. It is asserted because the cases below use it
  // as a selected row.
  ASSERT_TRUE(WinAffGroupe::IdentifiantDeRessource(ecole_.groupe, 1, ecole_.c5B, 2, lien));
  const struct {
    const char* nom;
    std::vector<std::uint32_t> selection;
    V attendu;
  } cas[] = {
      // The rows selected alone: neither the group's row the class brings
      // nor the group's other components.
      {"a class alone", {lien}, {"5B"}},
      {"its group too", {ecole_.groupe, lien}, {"Latin", "5B"}},
      {"a group without component", {atelier_}, {"Atelier"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    RGL::TLignesImpGroupe lignes;
    // Choice 2 asks the callable for the selected rows; it returns a copy of the case's list.
    RGL::ConstruireLignes(2, lignes, [&] { return c.selection; });
    EXPECT_EQ(Noms(lignes), c.attendu);
  }
}

// Checks the drawn columns by name, 0 meaning not drawn, then the sort key.
TEST_F(ImpressionGroupes, TheColumnsOnPaper) {
  const struct {
    const char* nom;
    bool dessinee;
  } cas[] = {{"ColGroupeNom", true},       {"ColGroupeEff", false},
             {"ColGroupeEffSaisi", true},  {"ColGroupeEffCalcule", true},
             {"ColGroupeNiv", true},       {"ColGroupeOcc", true},
             {"ColGroupeCalendrier", true}, {"ColGroupeNomGroupeGEP", false},
             {"ColGroupeContrat", false},  {"ColGroupeBidon", false}};
  for (const auto& c : cas) EXPECT_EQ(RGL::IndiceDessine(c.nom) != 0, c.dessinee) << c.nom;
  EXPECT_TRUE(RGL::EstObligatoire("ColGroupeNom"));
  RGL::DefinirColonneTri(LG::ColNiv);
  // Changing the print's key also marks the groups as needing a sort.
  EXPECT_TRUE(WinTri::Etat().GroupesATrier);
  EXPECT_EQ(RGL::ColonneTri(), LG::ColNiv);
  // A stored value outside the catalogue is the name.
  WinTri::Etat().Reglages.Groupes[1] = 12;
  EXPECT_EQ(RGL::ColonneTri(), LG::ColNom);
}

// Reads the page's record into a map from text to style, colour and left edge, then compares the
// four names. The same report is afterwards written to a PDF for the title and the order.
TEST_F(ImpressionGroupes, OnPaperAGroupWithoutComponentIsRedBoldThePartsItalicBehindTheirMarker) {
  Composantes(true);
  TFicheImpRessourceGroupeListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  const std::string page = report.EnregistrementPage(1);
  std::istringstream flux(page);
  std::string ligne;
  struct TTexte {
    std::string Style, Couleur;
    double Gauche = 0;
  };
  // Keyed by the text itself: a text drawn twice on the page keeps its last style and position.
  std::map<std::string, TTexte> textes;
  bool marque = false;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string op;
    double x, y, w, h;
    if (!(l >> op >> x >> y >> w >> h)) continue;
    // A background line has its colour straight after the rectangle, with no format or style, so
    // it is read apart from the texts.
    if (op == "fond") {
      std::string couleur;
      l >> couleur;
      if (couleur == "#ff00ff") marque = true;
      continue;
    }
    if (op != "texte") continue;
    int format;
    std::string style, couleur, texte;
    l >> format >> style >> couleur;
    std::getline(l, texte);
    // getline leaves the separating space in front; without it removed the lookups by bare name
    // would miss.
    if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
    textes[texte] = {style, couleur, x};
  }
  // Presence is checked before the lookups, because operator[] on a map creates an empty entry for
  // a missing name and the failure would then speak of a wrong style.
  ASSERT_TRUE(textes.count("Atelier") && textes.count("Latin") && textes.count("5B") &&
              textes.count("<6A> G1"))
      << page;
  // Style codes in the record: "g" is bold, "n" normal, and a following "i" italic, as in "ni" for
  // the part.
  EXPECT_EQ(textes["Atelier"].Style, "g");
  EXPECT_EQ(textes["Atelier"].Couleur, "#ff0000");
  EXPECT_EQ(textes["Latin"].Style, "g");
  EXPECT_EQ(textes["Latin"].Couleur, "#000000");
  EXPECT_EQ(textes["5B"].Style, "n");
  // The class is drawn further right than its group, so the indentation is checked without fixing
  // its size.
  EXPECT_GT(textes["5B"].Gauche, textes["Latin"].Gauche);
  EXPECT_EQ(textes["<6A> G1"].Style, "ni");
  EXPECT_TRUE(marque) << page;
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("groupes.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  EXPECT_NE(t.find("Liste des groupes"), std::string::npos) << t;
  std::size_t depuis = 0;
  for (const char* nom : {"Atelier", "Latin", "5B", "<6A> G1"}) {
    // Starting after the previous hit makes this a test of order: "5B" must follow "Latin" in the
    // text.
    const std::size_t p = t.find(nom, depuis);
    ASSERT_NE(p, std::string::npos) << nom << "\n" << t;
    depuis = p + 1;
  }
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
