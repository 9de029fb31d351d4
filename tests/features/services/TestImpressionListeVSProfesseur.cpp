// The print of the teachers' service-sheet list, a column-list print: the
// printed columns in rank order, the one that crosses the page's width cut
// and those after it left out, a chosen column without a printed form
// taking no room; the grade and assignment titles spanning the columns of
// their group that follow each other; name and first name never leaving
// the printed columns; one line per teacher in the print's sort order, down
// to the page drawn on the recording canvas and its golden record.

#include <gtest/gtest.h>

#include <QTableWidget>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/services/impressions/FicImpVSProfesseurListe.h"
#include "features/services/impressions/WinImpVSProfesseurListe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace VSL = WinImpVSProfesseurListe;
namespace AP = WinAffProfesseur;
namespace IP = WinInfosProfesseur;
namespace LC = WinImpListeColonneImpression;

std::uint32_t Record(std::uint8_t indice) {
  return WinColon::Table()->Chercher(VSL::GroupeServices, VSL::GenreImpression,
                                     WinColon::Catalogue(WinColon::TTypeListe::Professeurs)[indice]);
}

class ImpressionListeVS : public ::testing::Test {
 protected:
  EcoleGrilles ecole_;
  ReponsesScriptees reponses_;

  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    creee_ = WinColon::Table() == nullptr;
    if (creee_) WinColon::CreerTableColonnes(true);
    WinColon::TraduireTitresColonnes();
    groupe_ = WinAffichage::GroupeDeTravailCourant;
    WinAffichage::GroupeDeTravailCourant = VSL::GroupeServices;
  }
  void TearDown() override {
    WinAffichage::GroupeDeTravailCourant = groupe_;
    if (creee_) WinColon::LibererTableColonnes();
  }
  // These columns printed in this order, each 50 pixels of the strip wide;
  // the others available.
  static void Imprimer(const std::vector<std::uint8_t>& indices) {
    LC::TContenuTransfert t;
    for (const std::uint8_t i : indices) {
      const std::uint32_t n = Record(i);
      EXPECT_NE(n, 0u);
      WinColon::Table()->Article(n)->Options |= LC::BitOffert;
      WinColon::Table()->Article(n)->Largeurs[9] = 50;
      t.Imprimees.push_back(n);
    }
    for (const std::uint32_t n : LC::RecordsParRang(VSL::GroupeServices, VSL::GenreImpression))
      if ((WinColon::Table()->Article(n)->Options & LC::BitOffert) &&
          std::find(t.Imprimees.begin(), t.Imprimees.end(), n) == t.Imprimees.end())
        t.Disponibles.push_back(n);
    LC::RenumeroterApresTransfert(VSL::GroupeServices, VSL::GenreImpression, t);
  }
  // The columns placed on a page of 197 mm across, which the strip's 416
  // pixels stand for; the last one's width in pixels.
  static std::vector<std::uint8_t> Placees(double* derniere = nullptr) {
    LC::TPage page;
    page.Largeur = 210, page.Longueur = 297;
    LC::Etat().LargeurImprimablePortrait = LC::Etat().LargeurReferencePortrait = 197;
    LC::Etat().LargeurImprimablePaysage = LC::Etat().LargeurReferencePaysage = 284;
    page.MargeGauche = page.MargeDroite = 6.5;
    std::vector<std::uint8_t> r;
    for (const auto& c : LC::ColonnesBande(
             VSL::GroupeServices, VSL::GenreImpression, page, true,
             [](std::string_view nom) { return VSL::EstImprimable(WinColon::IndiceColonneProfesseur(nom)); })) {
      r.push_back(WinColon::IndiceColonneProfesseur(c.Nom));
      if (derniere) *derniere = c.Largeur / LC::FacteurLargeurPapier(page, true);
    }
    return r;
  }

 private:
  bool creee_ = false;
  std::uint8_t groupe_ = 0;
};

TEST_F(ImpressionListeVS, ThePrintedColumnsStopAtThePageWidth) {
  // Occupation has no printed form: it is left out and takes no room.
  const std::vector<std::uint8_t> imprimables{
      AP::ColProfCiv,        AP::ColProfNom,           AP::ColProfPrenom,
      AP::ColProfCodeGrade,  AP::ColProfDateGrade,     AP::ColProfModService,
      AP::ColProfDateInspection, AP::ColProfFonction,  AP::ColProfSupport};
  std::vector<std::uint8_t> choisies = imprimables;
  choisies.insert(choisies.begin() + 3, AP::ColProfOcc);
  Imprimer(choisies);
  double derniere = 0;
  // Eight columns of 50 pixels fit the 416; the ninth gets the 16 left.
  EXPECT_EQ(Placees(&derniere), imprimables);
  EXPECT_NEAR(derniere, 16, 1e-9);
  // Fewer columns: all placed at their width.
  Imprimer({AP::ColProfNom, AP::ColProfPrenom, AP::ColProfDateInspection});
  EXPECT_EQ(Placees(&derniere),
            (std::vector<std::uint8_t>{AP::ColProfNom, AP::ColProfPrenom, AP::ColProfDateInspection}));
  EXPECT_NEAR(derniere, 50, 1e-9);
}

TEST_F(ImpressionListeVS, AGroupTitleSpansTheColumnsOfItsGroupThatFollowEachOther) {
  std::vector<VSL::TColonneImprimee> v;
  for (const std::uint8_t i :
       {AP::ColProfNom, AP::ColProfCodeGrade, AP::ColProfDateGrade, AP::ColProfModAffectatuin,
        AP::ColProfDateAffectation, AP::ColProfEchelonGrade, AP::ColProfPrenom})
    v.push_back({Record(i), i, 100});
  ASSERT_EQ(v.size(), 7u);
  const int attendu[] = {-1, 2, -1, 4, -1, 5, -1};
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(VSL::FinTitreCommun(v, i), attendu[i]) << i;
}

TEST_F(ImpressionListeVS, NameAndFirstNameNeverLeaveThePrintedColumns) {
  Imprimer({AP::ColProfNom, AP::ColProfPrenom, AP::ColProfCiv});
  TFicheImpVSProfesseurListe f;
  ASSERT_TRUE(f.Imprimante->OnZemSelectionSurRequetePassage);
  for (const auto& [indice, passe] : {std::pair{AP::ColProfNom, false}, std::pair{AP::ColProfPrenom, false},
                                      std::pair{AP::ColProfCiv, true}})
    EXPECT_EQ(f.Imprimante->OnZemSelectionSurRequetePassage(*f.Imprimante->ZemSelection, Record(indice)), passe)
        << int(indice);
  // The organiser shows the three printed columns.
  EXPECT_EQ(f.ListeImpRessource->columnCount(), 3);
}

TEST_F(ImpressionListeVS, OneLinePerTeacherInSortOrderAndThePageShowsTheInspectionDate) {
  WinProfesseur::Unite().AllerA(ecole_.Martin);
  ASSERT_TRUE(IP::AccederInfosProfesseurCourant());
  ASSERT_TRUE(IP::Unite().Modifier(IP::ChampDateInspection, TDateTime(45000)));
  const std::string date = AP::TexteColonneProfesseur(AP::ColProfDateInspection, ecole_.Martin);
  ASSERT_FALSE(date.empty());
  Imprimer({AP::ColProfNom, AP::ColProfPrenom, AP::ColProfCodeGrade, AP::ColProfDateInspection});

  const std::vector<std::uint32_t> profs = VSL::Professeurs(0, {});
  std::vector<std::string> noms;
  for (const std::uint32_t p : profs) noms.push_back(AP::TexteColonneProfesseur(AP::ColProfNom, p));
  std::vector<std::string> tries = noms;
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(noms, tries);

  TFicheImpVSProfesseurListe f;
  f.Imprimante->CocherTout(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  EXPECT_EQ(report.LignesFixes, 2u);
  const std::string page = report.EnregistrementPage(1);
  EXPECT_NE(page.find(date), std::string::npos) << page;
  EXPECT_NE(page.find("Grade"), std::string::npos);
  for (const std::string& nom : noms) EXPECT_NE(page.find(nom), std::string::npos) << nom;
  // The whole page against its golden record (ZEM_REGENERER=1 writes it anew).
  ComparerAuTexteDore(page, "services-fiches-liste.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
