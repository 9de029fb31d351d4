// The forecast of hours per discipline: needs of the planned classes'
// structures, what definitive and provisional teachers bring, overtime and
// restitution, the gaps; a teacher who brings nothing counts nothing; an
// overtime change followed without a rebuild.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/FicAffichagePrevisionTRMD.h"
#include "forecast/ui/PrevisionDeTest.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

TEST_F(PrevisionTRMD, NeedsAgainstTeachersOvertimeAndRestitution) {
  Professeur("UN", definitif_, 18 * 60, 0, 60);
  Professeur("DEUX", provisoire_, 9 * 60, 0, 0);
  Professeur("TROIS", definitif_, 2 * 60, 3 * 60, 0);  // discharge above the quota
  Professeur("QUATRE", definitif_, 18 * 60, 0, 0, 2);  // two occurrences: not counted
  ASSERT_TRUE(WinDiscipline::AllerALaDiscipline(maths_));
  ASSERT_TRUE(WinDiscipline::ModifierHSADisciplineCourante(120));
  ASSERT_TRUE(WinDiscipline::ModifierRestitutionMoyensDisciplineCourante(60));
  TPrevisionTRMD t;
  t.Calculer(true);
  const std::size_t l = t.LigneDeDiscipline(maths_);
  ASSERT_NE(l, 0u);
  // B = 10h + 1h AHE; D = 18h (the third teacher brings nothing, never less);
  // P = 9h less 1h given back; T = 18 + 9 + 2 - 1 = 28h.
  EXPECT_EQ(Ligne(t, l), (Vu{"10h00", "1h00", "11h00", "2", "18h00", "7h00", "2h00", "1", "9h00 - 1h00",
                             "28h00", "17h00"}));
  EXPECT_EQ(t.TexteTotalTRMDBesoins(), "11h00");
  EXPECT_EQ(t.TexteTotalTRMDHeuresDefinitives(), "18h00");
  EXPECT_EQ(t.TexteTotalTRMDHeuresProvisoires(), "8h00");
  EXPECT_EQ(t.TexteTotalTRMDTotalMoyens(), "28h00");
  EXPECT_EQ(t.TexteTotalTRMDEcartP(), "17h00");
  EXPECT_EQ(t.TexteTotalTRMDEcartD(), "7h00");
  // Overtime changed: the row and the totals follow without a rebuild.
  ASSERT_TRUE(t.ModifierHSADiscipline(l, 4 * 60));
  EXPECT_EQ(t.TexteTRMDTotalMoyens(l), "30h00");
  EXPECT_EQ(t.TexteTRMDEcartP(l), "19h00");
  EXPECT_EQ(t.TexteTotalTRMDHSA(), "4h00");
  EXPECT_EQ(t.TexteTotalTRMDTotalMoyens(), "30h00");
  EXPECT_EQ(WinDiscipline::Unite().Valeur(maths_, &TDiscipline::HSADiscipline), 240);
  TPrevisionTRMD refait;
  refait.Calculer(true);
  EXPECT_EQ(Ligne(refait, l), Ligne(t, l));
}

TEST_F(PrevisionTRMD, ADisciplineWithTeachersButNoNeedsHasItsLine) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("AAGLAIS"));
  const std::uint32_t anglais = WinDiscipline::Unite().NumeroCourant();
  Professeur("CINQ", definitif_, 18 * 60, 0, 0);
  WinProfesseur::Unite().Tampon()->Discipline = anglais;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  TPrevisionTRMD t;
  t.Calculer(true);
  const std::size_t l = t.LigneDeDiscipline(anglais);
  ASSERT_NE(l, 0u);
  EXPECT_EQ(t.TexteTRMDBesoins(l), "");
  EXPECT_EQ(t.TexteTRMDHeuresDefinitives(l), "18h00");
  EXPECT_EQ(t.TexteTRMDEcartD(l), "18h00");
  // Lines in the disciplines' name order.
  EXPECT_LT(l, t.LigneDeDiscipline(maths_));
}

TEST(ApportProfesseur, NeverBelowNothing) {
  struct Cas {
    std::int32_t Quotite, Decharge, Apport;
  };
  for (const Cas& c : {Cas{1080, 0, 1080}, Cas{1080, 180, 900}, Cas{120, 180, 0}, Cas{0, 0, 0}})
    EXPECT_EQ(WinPrevisionTRMD::ApportProfesseur(c.Quotite, c.Decharge), c.Apport) << c.Quotite << " " << c.Decharge;
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The display driven as a user does.
TEST_F(PrevisionTRMD, TheDisplaysGapTurnsRedWhenTheAllocationFallsShort) {
  Professeur("UN", definitif_, 18 * 60, 0, 0);
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  QWidget hote;
  auto fiche = std::make_unique<TFicheAffichagePrevisionTRMD>();
  fiche->PanelAffichagePrevisionTRMD->setParent(&hote);
  hote.resize(1100, 600);
  fiche->PanelAffichagePrevisionTRMD->setGeometry(0, 0, 1100, 600);
  hote.show();
  fiche->Entrer();
  ASSERT_NE(fiche->Prevision->LigneDeDiscipline(maths_), 0u);
  EXPECT_EQ(fiche->ListeTRMD->GetRowCount() - fiche->ListeTRMD->GetFixedRows(),
            static_cast<int>(fiche->Prevision->Lignes().size()));
  // 10 h of needs: an allocation of 8 h falls short, 12 h does not.
  ASSERT_TRUE(fiche->ModifierDGH(false, 8 * 60));
  EXPECT_EQ(DepuisQString(fiche->PanelEcartTotal->text()), "-2h00");
  EXPECT_TRUE(fiche->PanelEcartTotal->styleSheet().contains(QStringLiteral("red")));
  ASSERT_TRUE(fiche->ModifierDGH(false, 12 * 60));
  EXPECT_EQ(DepuisQString(fiche->PanelEcartTotal->text()), "2h00");
  EXPECT_FALSE(fiche->PanelEcartTotal->styleSheet().contains(QStringLiteral("red")));
  EXPECT_EQ(WinPreference::InfosBaseCourante().TotalDGH, 12 * 60);
  // Overtime of the allocation below the disciplines' HSA.
  ASSERT_TRUE(WinDiscipline::AllerALaDiscipline(maths_));
  ASSERT_TRUE(WinDiscipline::ModifierHSADisciplineCourante(120));
  fiche->Actualiser(0);
  ASSERT_TRUE(fiche->ModifierDGH(true, 60));
  EXPECT_TRUE(fiche->PanelEcartHSDGH->styleSheet().contains(QStringLiteral("red")));
  EXPECT_EQ(DepuisQString(fiche->PanelHPoste->text()), "11h00");
  // Consultation changes nothing.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EXPECT_FALSE(fiche->ModifierDGH(false, 0));
  EXPECT_FALSE(fiche->Prevision->ModifierHSADiscipline(fiche->Prevision->LigneDeDiscipline(maths_), 0));
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  EXPECT_EQ(WinPreference::InfosBaseCourante().TotalDGH, 12 * 60);
  fiche->Sortir();
}

// Every total, in bold, fits its cell whole: a gap of four figures of hours
// keeps its minus sign.
TEST_F(PrevisionTRMD, EveryTotalFitsItsCellWithItsSign) {
  QWidget hote;
  auto fiche = std::make_unique<TFicheAffichagePrevisionTRMD>();
  fiche->PanelAffichagePrevisionTRMD->setParent(&hote);
  hote.resize(1100, 600);
  fiche->PanelAffichagePrevisionTRMD->setGeometry(0, 0, 1100, 600);
  hote.show();
  fiche->Entrer();
  TZemCustomList& totaux = *fiche->ListeTotauxTRMD->ListeInterne();
  QFont police = totaux.Canvas().Police;
  police.setBold(true);
  const QFontMetrics mesure(police);
  // The columns of durations (the others count teachers), with the widest
  // text each may show, and the margins of a cell's text.
  struct TCas {
    int Colonne;
    const char* Texte;
  };
  const TCas cas[] = {{2, "9999h00"},   {3, "9999h00"},  {4, "9999h00"},  {6, "9999h00"},
                      {7, "-9999h00"},  {8, "9999h00"},  {10, "9999h00"}, {11, "9999h00"},
                      {12, "-9999h00"}, {5, "999"},      {9, "999"}};
  for (const TCas& c : cas)
    EXPECT_LE(mesure.horizontalAdvance(VersQString(c.Texte)) + 4,
              totaux.GetColWidths(c.Colonne - 1))
        << "column " << c.Colonne;
  fiche->Sortir();
}

}  // namespace
}  // namespace zem::tests
