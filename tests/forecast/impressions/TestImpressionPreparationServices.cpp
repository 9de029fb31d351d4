// The print of the classes' planned services: the heading, the column
// titles and the display's rows under their formations' titles; a father
// with sons shaded over columns 2 to 10, a lone one over 2 to 7, a son in
// italics without mark, a switched-off service shaded whole in black and
// white; a list longer than a page repeats the heading "(Suite)", the
// titles and the group "(Suite)", losing no row; in extraction each class
// from a new page, one without service saying so; the first page on paper.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpPreparationServiceClasse.h"
#include "forecast/impressions/WinImpPreparationServiceClasse.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SPP = WinServicePrevisionnel;
namespace WPS = WinImpPreparationServiceClasse;

class ImpressionPreparationServices : public ::testing::Test, public BaseDesGrilles {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    a_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::CreerClasse("6B"));
    b_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
    anglais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("6GEN", "", "6 Gén", "SIXIEME GENERALE", true));
    mef_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(a_, mef_));
    // 6A: maths with two sons, French alone, English switched off; 6B none.
    Service(maths_, 240);
    Service(francais_, 180);
    const std::uint32_t an = Service(anglais_, 120);
    ASSERT_TRUE(SPP::AllerAuServicePrevisionnel(an));
    ASSERT_TRUE(SPP::ModifierDesactiveServicePrevisionnelCourant(true));
    TInfosAffichagePreparationService p;
    p.Reconstruire({a_});
    for (std::size_t r = 0; r < p.NombreLignes(); ++r)
      if (!p.Ligne(r).EnTete && p.Ligne(r).Matiere == maths_) {
        ASSERT_TRUE(p.CreerSousService(r));
        break;
      }
  }
  std::uint32_t Service(std::uint32_t matiere, std::uint32_t minutes) {
    TServicePrevisionnel& s = *SPP::Unite().Tampon();
    SPP::InitialiserServicePrevisionnel(s);
    s.Classe = a_;
    s.Matiere = matiere;
    s.DureeClasse = minutes;
    EXPECT_TRUE(SPP::InsererServicePrevisionnelCourant());
    const std::uint32_t n = SPP::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, mef_, false));
    EXPECT_TRUE(WinRelationServiceMatiereMEF::CreerRelationServiceMatiereMEF(
        n, WinRelationMatiereMEF::Unite().NumeroCourant()));
    return n;
  }
  ReponsesScriptees reponses_;
  std::uint32_t a_ = 0, b_ = 0, maths_ = 0, francais_ = 0, anglais_ = 0, mef_ = 0;
};

// "E:<heading>", "0" no service, "T" titles, "G:<group>", "<subject>" and
// "*" for a mark, "-" blank.
std::vector<std::string> DecrirePreparation(const WPS::TLignesPreparation& lignes) {
  std::vector<std::string> v;
  for (const WPS::TLignePreparationImp& l : lignes.Lignes()) {
    switch (l.Genre) {
      case 0: v.push_back("E:" + l.Texte); break;
      case 1: v.push_back("0"); break;
      case 2: v.push_back("T"); break;
      case 3: v.push_back(l.LigneTitre ? "G:" + l.TitreGroupe : l.Texte + (l.AvecMarque ? "*" : "")); break;
      default: v.push_back("-"); break;
    }
  }
  return v;
}

TEST_F(ImpressionPreparationServices, RowsColoursPagesAndClasses) {
  const std::string ma = WinMatiere::LibelleMatiere(maths_), fr = WinMatiere::LibelleMatiere(francais_);
  const std::string E = WPS::EnteteClasse(a_), B = WPS::EnteteClasse(b_);
  EXPECT_EQ(E, Traduction::Traduire("FicImpPreparationServiceClasseServiceDeLaClasse") + " 6A : " +
                   WinAffPreparationService::TexteMEFsClasse(a_));
  TInfosAffichagePreparationService p;
  p.Reconstruire({a_});
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  {
    WPS::TLignesPreparation l(40);
    WPS::AjouterListe(E, p, jeu, false, l);
    const std::vector<std::string> v = DecrirePreparation(l);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0], "E:" + E);
    EXPECT_EQ(v[2], "T");
    EXPECT_EQ(v[3].substr(0, 2), "G:");
    // By subject: the switched-off English, French, maths and its son.
    const WPS::TLignePreparationImp &anglais = l[5], &francais = l[6], &pere = l[7], &fils = l[8];
    EXPECT_TRUE(pere.AvecMarque);
    EXPECT_EQ(pere.Fond(10), jeu.Couleurs[2]);
    EXPECT_FALSE(fils.AvecMarque);
    EXPECT_TRUE(fils.Italique);
    EXPECT_EQ(fils.Fond(2), WPS::Blanc);
    EXPECT_EQ(francais.Texte, fr);
    EXPECT_EQ(francais.Fond(7), jeu.Couleurs[2]);
    EXPECT_EQ(francais.Fond(8), WPS::Blanc);  // no son: shaded to column 7 only
    EXPECT_EQ(francais.NombreCours, "-");
    EXPECT_EQ(francais.Durees, "-");
    EXPECT_FALSE(anglais.Actif);
    EXPECT_EQ(anglais.Fond(1), WPS::Blanc);
    EXPECT_EQ(anglais.Fond(2), jeu.Couleurs[1]);
    EXPECT_TRUE(fils.Derniere);
    WPS::TLignesPreparation nb(40);
    WPS::AjouterListe(E, p, jeu, true, nb);
    EXPECT_EQ(nb[5].Fond(1), XeConstantes::JeuCouleurs(1).Couleurs[1]);
  }
  {
    // Pages of 6: the heading, its blank, titles, the group, English,
    // French; then the heading "(Suite)", titles, the group "(Suite)", maths
    // and its son.
    WPS::TLignesPreparation l(6);
    WPS::AjouterListe(E, p, jeu, false, l);
    const std::vector<std::string> v = DecrirePreparation(l);
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[6], "E:" + E + " (Suite)");
    EXPECT_EQ(v[8], "T");
    EXPECT_EQ(v[9], v[3] + " (Suite)");
    std::size_t services = 0;
    for (const std::string& s : v)
      if (s.find(ma) != std::string::npos || s == fr + "*" || s.rfind("Anglais", 0) == 0) ++services;
    EXPECT_EQ(services, 4u);  // no row lost over the break
  }
  {
    // Extraction: each class from a new page; 6B has no service.
    WPS::TLignesPreparation l(20);
    WPS::AjouterClasses({a_, b_}, jeu, false, l);
    const std::vector<std::string> v = DecrirePreparation(l);
    ASSERT_EQ(v.size(), 40u);
    EXPECT_EQ(v[20], "E:" + B);
    EXPECT_EQ(v[22], "0");
    EXPECT_EQ(v[23], "-");
  }
}

TEST_F(ImpressionPreparationServices, TheFirstPageOnPaper) {
  TQRVCLReport report;
  const int n = FicImpPreparationServiceClasse::PreparerLignes(report, nullptr, {a_, b_});
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  ComparerAuTexteDore(report.EnregistrementPage(1), "preparation-services.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
