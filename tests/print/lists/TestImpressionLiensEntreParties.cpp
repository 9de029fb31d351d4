// The print of the links of a part with the other parts of its class: a
// line per other part, the mark only for a link recorded in that order, the
// markers by the partition's colour, the part taken from a single selected
// item of the classes list; the display path; a page read back from a PDF
// in black and white.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpRessourceClasseLien.h"
#include "print/plannings/WinImpression.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace ImpressionLiens {
namespace {

namespace F = FicImpRessourceClasseLien;

class ImpressionLiensEntreParties : public ::testing::Test {
 protected:
  void SetUp() override {
    F::Initialiser();
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    ASSERT_TRUE(WinClasse::CreerClasse("2E"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinPartition::CreerPartition("Options", classe_, false));
    partition_ = WinPartition::Unite().NumeroCourant();
    for (auto [nom, partie] : {std::pair{"A", &a_}, std::pair{"B", &b_}, std::pair{"C", &c_}}) {
      ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse(nom, classe_, partition_, false));
      *partie = WinPartieDeClasse::Unite().NumeroCourant();
    }
    // A linked to C; B to A, but not A to B.
    ASSERT_TRUE(WinRelationPartiesDeClasse::CreerRelationPartiesDeClasse(a_, c_, false));
    ASSERT_TRUE(WinRelationPartiesDeClasse::CreerRelationPartiesDeClasse(b_, a_, false));
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  EcoleListes e_;
  std::uint32_t classe_ = 0, partition_ = 0, a_ = 0, b_ = 0, c_ = 0;
  bool table_ = false;
};

// The selected items of the classes list for the time of a test.
class Selection {
 public:
  explicit Selection(const std::vector<std::uint32_t>& items)
      : liste_(WinAffichage::InfosListe(3).Selection), ancienne_(liste_) {
    Traces::InitialiserListe(liste_);
    for (const std::uint32_t i : items) Traces::AjouterEnFin(i, liste_);
  }
  ~Selection() {
    Traces::LibererListe(liste_);
    liste_ = ancienne_;
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  TListeNumeros& liste_;
  TListeNumeros ancienne_;
};

TEST_F(ImpressionLiensEntreParties, ALinePerOtherPartMarkedOnlyForALinkInThatOrder) {
  std::vector<std::string> v;
  for (const TLigneLien& l : F::Lignes(a_))
    v.push_back(l.PartieChoisie + (l.Lie ? " <--> " : " | ") + l.AutrePartie);
  EXPECT_EQ(v, (std::vector<std::string>{"A | B", "A <--> C"}));
  EXPECT_EQ(F::Lignes(b_)[0].Lie, true);
  EXPECT_TRUE(F::Lignes(0).empty());
  // Light cyan partitions get a fuchsia marker, others a lime one.
  struct Cas {
    TCouleur partition, marqueur;
  };
  for (const Cas& c : {Cas{0xFFFF80, 0xFF00FF}, Cas{0, 0x00FF00}, Cas{0xFFFF81, 0x00FF00}})
    EXPECT_EQ(F::CouleurMarqueur(c.partition), c.marqueur);
  // Each part carries its partition's colour.
  const TPartition* k = WinPartition::Unite().Vue().Si(partition_);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(F::Lignes(a_)[0].CouleurChoisie, k->CouleurParties);
  EXPECT_EQ(F::Lignes(a_)[1].CouleurAutre, k->CouleurParties);
}

TEST_F(ImpressionLiensEntreParties, ThePartComesFromASingleSelectedPart) {
  struct Cas {
    std::vector<std::uint32_t> items;
    bool partie;
  };
  for (const Cas& c : {Cas{{classe_ + (a_ << 16)}, true}, Cas{{classe_}, false},
                       Cas{{classe_ + (a_ << 16), classe_ + (b_ << 16)}, false}, Cas{{}, false}}) {
    SCOPED_TRACE(c.items.size());
    Selection s(c.items);
    EXPECT_EQ(F::PartieChoisie(), c.partie ? a_ : 0u);
    TFicheImpRessourceClasseLien f;
    EXPECT_EQ(f.MessageImpossible.empty(), c.partie);
  }
}

TEST_F(ImpressionLiensEntreParties, TheDisplayPathOpensThePrintAndABlackAndWhitePageReadsBack) {
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "CLA", "LIENSENTREPARTIES"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpRessourceClasseLien");
  WinImpression::Finaliser();
  Selection s({classe_ + (a_ << 16)});
  TFicheImpRessourceClasseLien f;
  TQRVCLReport report;
  report.Couleur = false;
  f.Imprimante->SetImprimerNoirEtBlanc(true);
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("liens.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  for (const char* texte : {"Liens interdisant", "Nom", "Lien", "Nom", "A", "B", "A", "<-->", "C"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  report.LibererBandes();
}

}  // namespace
}  // namespace ImpressionLiens
}  // namespace zem::tests
