// The print of the rooms list: one line per room in the print's sort order,
// each room group followed by its rooms with their levels, a room without
// capacity as "-"; on paper a group in bold, its rooms in italic indented by
// a twentieth of the name column per level (a group inside a group bold and
// italic); the first page written to a PDF shows the title and the rooms in
// print order; the name column never leaves the printed ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceSalleListe.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceSalleListe.h"
#include "support/DossierTemporaire.h"
#include "print/lists/ColonnesDeTest.h"
#include "support/ReponsesScriptees.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/grids/EcoleSalles.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::tests {
namespace {

namespace RSL = WinImpRessourceSalleListe;
namespace AS = WinAffSalle;

class ImpressionSalles : public ColonnesDeTest {
 protected:
  ImpressionSalles() : ColonnesDeTest(RSL::GroupeDonnees) {}
  EcoleSalles ecole_;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    WinTri::Etat().Reglages.Salles[1] = AS::ColonneNom;
  }
};

TEST_F(ImpressionSalles, GroupsAreFollowedByTheirRoomsWithTheirLevels) {
  RSL::TLignesImpSalle lignes;
  ASSERT_EQ(RSL::ConstruireLignes(0, lignes), 10u);
  const struct {
    const char* Nom;
    bool Groupe, Membre;
    std::int32_t Niveau;
    const char* Capacite;
  } attendu[] = {
      {"A20", false, false, 0, "30"},      {"B12", false, false, 0, "-"},
      {"S101", false, false, 0, nullptr},  {"S102", false, false, 0, nullptr},
      {"Sciences", true, false, 0, "24"},  {"Amphi", false, true, 1, "120"},
      {"Labos", true, true, 1, "24"},      {"Labo A", false, true, 2, "24"},
      {"Labo B", false, true, 2, "20"},    {"Labo C", false, true, 2, "22"},
  };
  for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) {
    const RSL::TLigneImpSalle& l = lignes[i];
    const auto& a = attendu[i - 1];
    SCOPED_TRACE(a.Nom);
    EXPECT_EQ(l.Compteur, i);
    EXPECT_EQ(l.Nom, a.Nom);
    EXPECT_EQ(l.Groupe, a.Groupe);
    EXPECT_EQ(l.Membre, a.Membre);
    EXPECT_EQ(l.Niveau, a.Niveau);
    if (a.Capacite) {
      EXPECT_EQ(l.Capacite, a.Capacite);
    }
  }
  // By capacity, the print's own sort column: the groups keep their rooms.
  RSL::DefinirColonneTri(AS::ColonneCapacite);
  RSL::TLignesImpSalle parCapacite;
  RSL::ConstruireLignes(0, parCapacite);
  EXPECT_EQ(parCapacite[1].Nom, "Sciences");
  EXPECT_EQ(parCapacite[2].Nom, "Amphi");
  // Only the extracted rooms when asked.
  RSL::TLignesImpSalle extraites;
  EXPECT_EQ(RSL::ConstruireLignes(1, extraites), 0u);
  EcoleSalles::ToutExtraire();
  EXPECT_EQ(RSL::ConstruireLignes(1, extraites), 10u);
}

TEST_F(ImpressionSalles, OnPaperGroupsAreBoldAndTheirRoomsItalicIndented) {
  EcoleSalles::ToutExtraire();
  TFicheImpRessourceSalleListe f;
  // Every room, whatever the panel's last choice.
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  const std::string page = report.EnregistrementPage(1);
  // The name cells' texts: their left edge, their style.
  std::istringstream flux(page);
  std::string ligne;
  double gaucheColonne = -1, largeurColonne = 0;
  struct TTexte {
    double Gauche;
    std::string Style;
  };
  std::vector<std::pair<std::string, TTexte>> noms;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string op, style, couleur;
    double x, y, w, h;
    int format;
    if (!(l >> op >> x >> y >> w >> h) || op != "texte") continue;
    // Its format, its style (g bold, n normal, i italic), its colour.
    l >> format >> style >> couleur;
    std::string texte;
    std::getline(l, texte);
    if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
    if (gaucheColonne < 0 && style == "g") {
      gaucheColonne = x;
      largeurColonne = w;
    }
    noms.push_back({texte, {x, style}});
  }
  const auto trouver = [&](const std::string& nom) -> const TTexte* {
    for (const auto& [t, v] : noms)
      if (t == nom) return &v;
    return nullptr;
  };
  ASSERT_GT(largeurColonne, 0);
  const TTexte* a20 = trouver("A20");
  const TTexte* sciences = trouver("Sciences");
  const TTexte* labos = trouver("Labos");
  const TTexte* laboA = trouver("Labo A");
  ASSERT_TRUE(a20 && sciences && labos && laboA) << page;
  EXPECT_EQ(a20->Style, "n");
  EXPECT_EQ(sciences->Style, "g");
  EXPECT_EQ(labos->Style, "gi");
  EXPECT_EQ(laboA->Style, "ni");
  EXPECT_GT(labos->Gauche, sciences->Gauche);
  EXPECT_GT(laboA->Gauche, labos->Gauche);
  VerifierPdfDeListe(report);
}

TEST_F(ImpressionSalles, TheFirstPageShowsTheTitleAndTheRoomsInPrintOrder) {
  TFicheImpRessourceSalleListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("salles.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  EXPECT_NE(t.find("Liste des salles"), std::string::npos) << t;
  std::size_t depuis = 0;
  for (const char* nom : {"A20", "B12", "S101", "S102", "Sciences", "Amphi", "Labos", "Labo A"}) {
    const std::size_t p = t.find(nom, depuis);
    ASSERT_NE(p, std::string::npos) << nom << "\n" << t;
    depuis = p + 1;
  }
}

TEST_F(ImpressionSalles, TheNameColumnNeverLeavesThePrintedOnes) {
  EXPECT_TRUE(RSL::EstObligatoire("ColSalleNom"));
  EXPECT_FALSE(RSL::EstObligatoire("ColSalleSite"));
  EXPECT_EQ(RSL::IndiceDessine("ColSalleInfos"), AS::ColonneInfos);
  EXPECT_EQ(RSL::IndiceDessine("ColSalleBidon"), 0);
  TFicheImpRessourceSalleListe f;
  const std::uint32_t nom = WinColon::Table()->Chercher(RSL::GroupeDonnees, RSL::GenreImpression, "ColSalleNom");
  const std::uint32_t site = WinColon::Table()->Chercher(RSL::GroupeDonnees, RSL::GenreImpression, "ColSalleSite");
  ASSERT_TRUE(f.Imprimante->OnZemSelectionSurRequetePassage);
  EXPECT_FALSE(f.Imprimante->OnZemSelectionSurRequetePassage(*f.Imprimante->ZemSelection, nom));
  EXPECT_TRUE(f.Imprimante->OnZemSelectionSurRequetePassage(*f.Imprimante->ZemSelection, site));
}

}  // namespace
}  // namespace zem::tests
