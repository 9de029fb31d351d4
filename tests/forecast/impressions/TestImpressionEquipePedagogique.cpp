// The print of the teaching teams: a class that fits on a page starts on a
// new one, a team that goes on over a page repeats its heading "(suite)"
// (even for its total alone), a class without team prints nothing, one class
// per page as an option kept across a restart, the selected classes only
// when asked, and the first page against its golden record.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/services/WinRelationServiceRepartClasse.h"
#include "forecast/impressions/FicImpRepartitionEquipePedagogique.h"
#include "forecast/impressions/WinImpRepartitionEquipePedagogique.h"
#include "framework/Registre.h"
#include "print/plannings/WinImpression.h"
#include "print/PdfDeListe.h"
#include "store/Traces.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "framework/Times.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "app/noyau/WinAffichage.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

#include <QCheckBox>
#include <QRadioButton>

namespace zem::tests {
namespace {

namespace W = WinImpRepartitionEquipePedagogique;
namespace SR = WinServiceRepartition;

class ImpressionEquipePedagogique : public ::testing::Test, public EcoleGrilles {
 protected:
  void SetUp() override { reponses_.ReponseParDefaut(mrOk); }
  void Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t prof,
               std::int32_t centiemes) {
    ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, matiere));
    const std::uint32_t n = SR::Unite().NumeroCourant();
    TServiceRepartition& s = *SR::Unite().Tampon();
    s.Professeur = prof;
    s.DureeService = centiemes;
    ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    ASSERT_TRUE(WinRelationServiceRepartClasse::CreerRelation(n, classe));
  }
  // 6A: maths by two teachers (a total and its two services), French;
  // 5B: French alone.
  void DeuxEquipes() {
    Service(c6A, Maths, Dupont, 300);
    Service(c6A, Maths, Martin, 150);
    Service(c6A, Francais, Bernard, 400);
    Service(c5B, Francais, Bernard, 100);
  }
  ReponsesScriptees reponses_;
};

// A line as "<kind>:<text>": the heading, "T" for the titles, the subject
// and teacher of a team line, the total, "-" for a blank.
std::vector<std::string> Decrire(const W::TLignesEquipe& lignes) {
  std::vector<std::string> v;
  for (const W::TLigneEquipe& l : lignes.Lignes()) {
    switch (l.Genre) {
      case 0: v.push_back("0:" + l.Entete); break;
      case 1: v.push_back("T"); break;
      case 2: v.push_back("2:" + l.Matiere + "/" + l.Heures + (l.TotalMatiere ? "*" : "")); break;
      case 3: v.push_back("3:" + l.Total); break;
      default: v.push_back("-"); break;
    }
  }
  return v;
}

TEST_F(ImpressionEquipePedagogique, PagesHeadingsAndClassesFollowTheirRules) {
  DeuxEquipes();
  ASSERT_TRUE(WinClasse::CreerClasse("3Z"));
  const std::uint32_t sansEquipe = WinClasse::Unite().NumeroCourant();
  const std::string a = W::EnteteClasse(c6A, false), b = W::EnteteClasse(c5B, false);
  const std::string aSuite = W::EnteteClasse(c6A, true);
  EXPECT_EQ(aSuite, a + "  (suite)");
  EXPECT_NE(a.find(Traduction::Traduire("FicImpRepartitionEquipePedagogiqueEleves")),
            std::string::npos);
  // 6A's team (4 lines) fits in pages of 10 and 5B's (1) after it; 3Z has
  // no team: nothing, not even a blank line.
  const std::string fr = WinMatiere::Unite().Libelle(Francais),
                    ma = WinMatiere::Unite().Libelle(Maths);
  const auto H = [](std::int32_t centiemes) { return "/" + TCustomTime::DureeEnChaine(centiemes, true, false); };
  struct TCas {
    const char* Nom;
    int LignesParPage;
    bool UneParPage;
    std::vector<std::string> Attendu;
  };
  const std::vector<TCas> cas = {
      {"a page holds both", 20, false,
       {"0:" + a, "-", "T", "2:" + fr + H(400), "2:" + ma + H(450) + "*", "2:" + H(300), "2:" + H(150),
        "3:" + H(850).substr(1), "-", "0:" + b, "-", "T", "2:" + fr + H(100), "3:" + H(100).substr(1), "-"}},
      {"one class per page", 20, true,
       {"0:" + a, "-", "T", "2:" + fr + H(400), "2:" + ma + H(450) + "*", "2:" + H(300), "2:" + H(150),
        "3:" + H(850).substr(1), "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
        "0:" + b, "-", "T", "2:" + fr + H(100), "3:" + H(100).substr(1), "-", "-", "-", "-", "-", "-", "-",
        "-", "-", "-", "-", "-", "-", "-", "-"}},
      // 5B (s = 1, 5 lines) would be cut after 6A's 9 lines on pages of 10:
      // it starts the next page.
      {"a class that fits starts a new page", 10, false,
       {"0:" + a, "-", "T", "2:" + fr + H(400), "2:" + ma + H(450) + "*", "2:" + H(300), "2:" + H(150),
        "3:" + H(850).substr(1), "-", "-", "0:" + b, "-", "T", "2:" + fr + H(100), "3:" + H(100).substr(1), "-"}},
      // Pages of 7: the team's last service ends the page; only the total
      // is left, under the heading again; 5B then starts the third page.
      {"the total alone goes on under the heading", 7, false,
       {"0:" + a, "-", "T", "2:" + fr + H(400), "2:" + ma + H(450) + "*", "2:" + H(300), "2:" + H(150),
        "0:" + aSuite, "-", "T", "3:" + H(850).substr(1), "-", "-", "-", "0:" + b, "-", "T", "2:" + fr + H(100),
        "3:" + H(100).substr(1), "-"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    W::TLignesEquipe lignes(c.LignesParPage);
    ASSERT_TRUE(W::ConstruireLignes({c6A, sansEquipe, c5B}, 1, c.UneParPage, lignes));
    EXPECT_EQ(Decrire(lignes), c.Attendu);
  }
  // No line a page: nothing built.
  W::TLignesEquipe aucune(0);
  EXPECT_FALSE(W::ConstruireLignes({c6A}, 1, false, aucune));
  EXPECT_TRUE(aucune.Vide());
}

TEST_F(ImpressionEquipePedagogique, TheOptionIsKeptAndTheSelectionNarrowsTheClasses) {
  DeuxEquipes();
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  WinImpression::CreerTableParametres();  // no print saved yet, as in a new base
  TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  Traces::ViderListe(s);
  Traces::InsererTrie(c5B, s);
  {
    TFicheImpRepartitionEquipePedagogique f;
    EXPECT_FALSE(f.CheckBoxClasseParPage->isChecked());
    // "Tout" can never be chosen.
    EXPECT_FALSE(f.Imprimante->ChoixTout->isEnabled());
    // At first use the panel starts on "Sélection".
    EXPECT_EQ(f.ClassesAImprimer(), (std::vector<std::uint32_t>{c5B}));
    f.Imprimante->ChoixExtraction->setChecked(true);
    EXPECT_EQ(f.ClassesAImprimer(), (std::vector<std::uint32_t>{c5B, c6A}));
    f.Imprimante->ChoixSelection->setChecked(true);
    EXPECT_EQ(f.ClassesAImprimer(), (std::vector<std::uint32_t>{c5B}));
    f.CheckBoxClasseParPage->setChecked(true);
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(W::NumeroImpression);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->Octets[1004], 1);
  // The program started again: the settings file read anew.
  Registre::Finaliser();
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  {
    TFicheImpRepartitionEquipePedagogique f;
    EXPECT_TRUE(f.CheckBoxClasseParPage->isChecked());
  }
  Traces::ViderListe(s);
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

// A base whose only class is the default one: the form does not open and
// says why.
TEST(ImpressionEquipePedagogiqueSansClasse, TheFormSaysThereIsNothingEntered) {
  BaseDesGrilles base;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  TFicheImpRepartitionEquipePedagogique f;
  EXPECT_FALSE(f.ExecuterEtLancer());
  ASSERT_FALSE(reponses.MessagesAffiches().empty());
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Traduction::Traduire("WinImpressionAucuneDonneeNaEteSaisie"));
}

// The first page on the recording canvas, in colour and in black and white
// (a subject of several services in italics), against its golden record
// (ZEM_REGENERER=1 writes it anew).
TEST_F(ImpressionEquipePedagogique, TheFirstPageMatchesItsGoldenRecord) {
  DeuxEquipes();
  for (const bool noirEtBlanc : {false, true}) {
    SCOPED_TRACE(noirEtBlanc);
    TQRVCLReport report;
    report.Couleur = !noirEtBlanc;
    ASSERT_TRUE(report.Preparer(
        FicImpRepartitionEquipePedagogique::PreparerLignes(report, {c6A, c5B}, 1, false)));
    EXPECT_EQ(static_cast<int>(report.NombrePages), 1);
    ComparerAuTexteDore(report.EnregistrementPage(1), noirEtBlanc
                                                          ? "equipes-pedagogiques-nb.txt"
                                                          : "equipes-pedagogiques.txt");
    VerifierPdfDeListe(report);
  }
}

}  // namespace
}  // namespace zem::tests
