// The print of the teachers' service-sheet list: the printed columns (their
// order, the one cut at the page's width and those after it left out, a
// chosen column without a printed form still taking its width, the date of
// inspection printed when chosen), the grade and assignment titles spanning
// the columns of their group that follow each other, name and first name
// never leaving the printed columns, a typed width refused unless it is a
// whole positive number, and one line per teacher in the print's
// sort order, down to the page drawn on the recording canvas and its golden
// record.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "features/services/impressions/FicImpVSProfesseurListe.h"
#include "features/services/impressions/WinImpVSProfesseurListe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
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
  }
  void TearDown() override {
    if (creee_) WinColon::LibererTableColonnes();
  }
  // These columns printed in this order, each one inch wide.
  static void Imprimer(const std::vector<std::uint8_t>& indices) {
    std::vector<std::uint32_t> numeros;
    for (const std::uint8_t i : indices) {
      const std::uint32_t n = Record(i);
      EXPECT_NE(n, 0u);
      WinColon::Table()->Article(n)->Options |= WinColon::OptionAffichable;
      WinColon::Table()->Article(n)->Largeurs[9] = 96;
      numeros.push_back(n);
    }
    VSL::DefinirColonnesImprimees(numeros);
  }
  static std::vector<std::uint8_t> Indices(const std::vector<VSL::TColonneImprimee>& v) {
    std::vector<std::uint8_t> r;
    for (const auto& c : v) r.push_back(c.Indice);
    return r;
  }

 private:
  bool creee_ = false;
};

TEST_F(ImpressionListeVS, ThePrintedColumnsStopAtThePageAndTheInspectionDateIsPrinted) {
  // Occupation has no printed form: it is left out but takes its inch.
  Imprimer({AP::ColProfCiv, AP::ColProfNom, AP::ColProfPrenom, AP::ColProfCodeGrade,
            AP::ColProfDateGrade, AP::ColProfModService, AP::ColProfDateInspection, AP::ColProfOcc,
            AP::ColProfFonction});
  const std::vector<std::uint8_t> jusquALInspection{
      AP::ColProfCiv,       AP::ColProfNom,       AP::ColProfPrenom,         AP::ColProfCodeGrade,
      AP::ColProfDateGrade, AP::ColProfModService, AP::ColProfDateInspection};
  std::vector<std::uint8_t> toutes = jusquALInspection;
  toutes.push_back(AP::ColProfFonction);
  const struct {
    double Largeur;
    std::vector<std::uint8_t> Colonnes;
    double Derniere;
  } cas[] = {
      {10000, toutes, 300},
      // The fourth column starts inside the page: narrowed, none after it.
      {1050, {AP::ColProfCiv, AP::ColProfNom, AP::ColProfPrenom, AP::ColProfCodeGrade}, 150},
      // Occupation is the one cut: nothing printed after it.
      {2200, jusquALInspection, 300},
      // Occupation's inch counted: the function gets what is left.
      {2500, toutes, 100},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Largeur);
    const std::vector<VSL::TColonneImprimee> v = VSL::ColonnesImprimees(c.Largeur);
    EXPECT_EQ(Indices(v), c.Colonnes);
    ASSERT_FALSE(v.empty());
    EXPECT_DOUBLE_EQ(v.back().Largeur, c.Derniere);
  }
}

TEST_F(ImpressionListeVS, AGroupTitleSpansTheColumnsOfItsGroupThatFollowEachOther) {
  Imprimer({AP::ColProfNom, AP::ColProfCodeGrade, AP::ColProfDateGrade, AP::ColProfModAffectatuin,
            AP::ColProfDateAffectation, AP::ColProfEchelonGrade, AP::ColProfPrenom});
  const std::vector<VSL::TColonneImprimee> v = VSL::ColonnesImprimees(100000);
  ASSERT_EQ(v.size(), 7u);
  const int attendu[] = {-1, 2, -1, 4, -1, 5, -1};
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(VSL::FinTitreCommun(v, i), attendu[i]) << i;
}

TEST_F(ImpressionListeVS, NameAndFirstNameStayPrintedAndRanksFollowThePrintedOrder) {
  Imprimer({AP::ColProfSupport, AP::ColProfCiv});
  const std::vector<VSL::TColonneImprimee> v = VSL::ColonnesImprimees(100000);
  EXPECT_EQ(Indices(v), (std::vector<std::uint8_t>{AP::ColProfSupport, AP::ColProfCiv,
                                                   AP::ColProfNom, AP::ColProfPrenom}));
  // Every other record follows, without the printed bit.
  const std::vector<std::uint32_t> rangs = VSL::RecordsParRang();
  for (std::size_t i = 0; i < rangs.size(); ++i) {
    const TColonneListe& c = *WinColon::Table()->Article(rangs[i]);
    EXPECT_EQ(c.Rang, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(VSL::EstImprimee(c), i < 4) << c.Nom.str();
  }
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

  TQRVCLReport report;
  const int n = FicImpVSProfesseurListe::PreparerLignes(report, profs);
  ASSERT_EQ(n, static_cast<int>(profs.size()));
  ASSERT_TRUE(report.Preparer(n));
  const std::string page = report.EnregistrementPage(1);
  EXPECT_NE(page.find(date), std::string::npos) << page;
  EXPECT_NE(page.find("Grade"), std::string::npos);
  for (const std::string& nom : noms) EXPECT_NE(page.find(nom), std::string::npos) << nom;
  // The whole page against its golden record (ZEM_REGENERER=1 writes it anew).
  ComparerAuTexteDore(page, "services-fiches-liste.txt");
  VerifierPdfDeListe(report);
}

TEST_F(ImpressionListeVS, TheFormKeepsNameAndFirstNameInRedAmongThePrintedColumns) {
  Imprimer({AP::ColProfNom, AP::ColProfPrenom, AP::ColProfCiv});
  TFicheImpVSProfesseurListe f;
  f.ListeImprimees->selectAll();
  f.DeplacerColonnes(false);
  ASSERT_EQ(f.ListeImprimees->count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.ListeImprimees->item(i)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(Indices(VSL::ColonnesImprimees(100000)),
            (std::vector<std::uint8_t>{AP::ColProfNom, AP::ColProfPrenom}));
  // The current printed column's width typed beside the lists.
  f.ListeImprimees->setCurrentRow(1);
  EXPECT_EQ(f.EditLargeur->text(), QStringLiteral("96"));
  f.EditLargeur->setText(QStringLiteral("50"));
  f.ValiderLargeur();
  EXPECT_EQ(WinColon::Table()->Article(Record(AP::ColProfPrenom))->Largeurs[9], 50);
  f.EditLargeur->setText(QStringLiteral("0"));
  f.ValiderLargeur();
  EXPECT_EQ(WinColon::Table()->Article(Record(AP::ColProfPrenom))->Largeurs[9], 50);
}

TEST_F(ImpressionListeVS, AWidthTypedIsAWholePositiveNumberElseRefusedWithItsMessage) {
  const std::uint32_t n = Record(AP::ColProfNom);
  const struct {
    const char* Saisie;
    std::int32_t Largeur;  // 0: refused, the width kept
    const char* Message;
  } cas[] = {
      {"120", 120, nullptr},
      {"4 5", 45, nullptr},  // blanks ignored
      {"1234", 123, nullptr},  // three characters at most
      {"0", 0, "La largeur d'une colonne ne peut être nulle."},
      {"", 0, "La largeur des colonnes doit être une valeur entière."},
      {"1,5", 0, "La largeur des colonnes doit être une valeur entière."},
      {"-5", 0, "La largeur des colonnes doit être une valeur entière."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Saisie);
    WinColon::Table()->Article(n)->Largeurs[9] = 77;
    const std::size_t avant = reponses_.MessagesAffiches().size();
    EXPECT_EQ(VSL::AppliquerLargeurSaisie(n, c.Saisie), c.Largeur != 0);
    EXPECT_EQ(WinColon::Table()->Article(n)->Largeurs[9], c.Largeur != 0 ? c.Largeur : 77);
    const auto messages = reponses_.MessagesAffiches();
    ASSERT_EQ(messages.size(), avant + (c.Message ? 1 : 0));
    if (c.Message) {
      EXPECT_EQ(messages.back().Texte, c.Message);
    }
  }
}

}  // namespace
}  // namespace zem::tests
