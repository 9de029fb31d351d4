// What next year's structure costs: the needs of the chosen levels subject
// by subject, grouped under the sub-families of a chosen family, with each
// level's students, classes, average size, hours and hours per student, in
// both ways of counting (planned-class headcounts and formation headcounts);
// the chosen levels and their label, the family box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/FicCoutStructurePRV.h"
#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace RM = WinRelationMatiereMEF;
namespace C = WinCoutStructurePRV;

// Two levels with a formation each: the first with two planned classes (24
// and 20 students: maths 3 h in class and 1 h split, French 4 h), the second
// with one class of 30 (French 4 h, history 2 h).
struct CoutStructure : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
    histoire_ = Matiere("HG", "Histoire");
    std::vector<std::uint32_t> niveaux;
    WinNiveau::Unite().Parcourir(0, [&niveaux] {
      niveaux.push_back(WinNiveau::Unite().NumeroCourant());
      return false;
    });
    ASSERT_GE(niveaux.size(), 2u);
    n1_ = niveaux[0];
    n2_ = niveaux[1];
    mef1_ = Mef("10010", "1ERE", n1_, 44);
    Relation(mef1_, maths_, 180, 60);
    Relation(mef1_, francais_, 240, 0);
    mef2_ = Mef("10020", "2EME", n2_, 30);
    Relation(mef2_, francais_, 240, 0);
    Relation(mef2_, histoire_, 120, 0);
    Classe("1A", n1_, mef1_, 24);
    Classe("1B", n1_, mef1_, 20);
    Classe("2A", n2_, mef2_, 30);
    WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
    C::NiveauxChoisis.clear();
    C::FamilleChoisie = 0;
  }
  void TearDown() override {
    C::Services.ParcourirStructuresDuNiveau = [](std::uint32_t, const C::TActionStructureCout&) {};
    C::NiveauxChoisis.clear();
    C::FamilleChoisie = 0;
  }

  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }
  static std::uint32_t Mef(const char* code, const char* libelle, std::uint32_t niveau,
                           std::int32_t effectif) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", libelle, libelle, false));
    TMEF& m = *WinMEF::Unite().Tampon();
    m.Niveau = niveau;
    m.EffectifMEF = effectif;
    EXPECT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
    return WinMEF::Unite().NumeroCourant();
  }
  static void Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t classe,
                       std::uint32_t dedoublee) {
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef, false));
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  }
  static void Classe(const char* nom, std::uint32_t niveau, std::uint32_t mef, std::int32_t effectif) {
    ASSERT_TRUE(WinClassePrev::CreerClassePrev(nom));
    const std::uint32_t c = WinClassePrev::Unite().NumeroCourant();
    ASSERT_TRUE(WinClassePrev::ModifierNiveauClassePrev(c, niveau));
    ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(c, mef, effectif));
  }
  // A subject family with one sub-family holding the given subjects.
  static std::uint32_t Famille(const char* nom, const char* sousFamille,
                               const std::vector<std::uint32_t>& matieres) {
    EXPECT_TRUE(WinFamille::CreerFamille(nom, 1));
    const std::uint32_t f = WinFamille::Unite().NumeroCourant();
    EXPECT_TRUE(WinSousFamille::CreerSousFamille(sousFamille, f));
    const std::uint32_t sf = WinSousFamille::Unite().NumeroCourant();
    for (const std::uint32_t m : matieres) EXPECT_TRUE(WinRelationFamille::CreerRelationFamille(sf, m));
    return f;
  }

  // The rows as shown: sub-family or subject and modality, a cell per
  // level column, the row's total.
  static std::vector<std::vector<std::string>> Vue(const TCoutStructure& c) {
    std::vector<std::vector<std::string>> v;
    for (std::size_t i = 1; i <= c.Lignes().size(); ++i) {
      std::vector<std::string> l;
      l.push_back(c.Lignes()[i - 1].EstSousFamille()
                      ? "[" + c.NomSousFamilleLigne(i) + "]"
                      : c.LibelleMatiereLigne(i) + c.TexteModaliteCout(i));
      for (std::size_t k = 1; k <= c.Niveaux().size(); ++k) l.push_back(c.TexteCellule(i, k));
      l.push_back(c.TexteTotalLigne(i));
      v.push_back(l);
    }
    return v;
  }

  std::uint32_t maths_ = 0, francais_ = 0, histoire_ = 0, n1_ = 0, n2_ = 0, mef1_ = 0, mef2_ = 0;
};

TEST_F(CoutStructure, ClassModeSumsEachLevelsSubjectTotals) {
  TCoutStructure c;
  c.NiveauxCalcules = {n2_, n1_};
  c.Calculer(true);
  ASSERT_EQ(c.Niveaux().size(), 2u);
  // Level 1: French 8h, maths 6h + 2 split groups of 1h twice = 10h.
  const std::vector<std::vector<std::string>> attendu = {
      {"Français", "8h00", "4h00", "12h00"},
      {"Histoire", "", "2h00", "2h00"},
      {"Mathématiques", "10h00", "", "10h00"},
  };
  EXPECT_EQ(Vue(c), attendu);
  EXPECT_EQ(c.TexteNbEleves(1), "44");
  EXPECT_EQ(c.TexteNbClasses(1), "2");
  EXPECT_EQ(c.TexteEffectifMoyen(1), "22,00");
  EXPECT_EQ(c.TexteTotalNiveau(1), "18h00");
  EXPECT_EQ(c.TexteHPENiveau(1), "0,41");  // 1080 / (44 x 60)
  EXPECT_EQ(c.TexteTotalEleves(), "74");
  EXPECT_EQ(c.TexteTotalClasses(), "3");
  EXPECT_EQ(c.TexteEffectifMoyenGeneral(), "24,67");
  EXPECT_EQ(c.TexteTotalHeuresGeneral(), "24h00");
  EXPECT_EQ(c.TexteHPEGeneral(), "0,32");
  EXPECT_EQ(c.LibelleNiveauCout(1), std::string(WinNiveau::LibelleNiveau(n1_)));
}

TEST_F(CoutStructure, AChosenLevelWithoutNeedsKeepsItsColumnInClassMode) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("VIDE"));
  const std::uint32_t vide = WinNiveau::Unite().NumeroCourant();
  TCoutStructure c;
  c.NiveauxCalcules = {n1_, vide};
  c.Calculer(true);
  ASSERT_EQ(c.Niveaux().size(), 2u);
  // A level outside the default ones comes before them.
  EXPECT_EQ(c.Niveaux()[0].Niveau, vide);
  EXPECT_EQ(c.TexteTotalNiveau(1), "");
  EXPECT_EQ(c.TexteHPENiveau(1), "");
  EXPECT_EQ(c.TexteEffectifMoyen(1), "");
  EXPECT_EQ(c.TexteCellule(1, 1), "");
  EXPECT_EQ(c.TexteTotalNiveau(2), "18h00");
}

TEST_F(CoutStructure, LevelColumnsFollowTheDefaultNumbers) {
  std::vector<std::uint32_t> tous;
  WinNiveau::Unite().Parcourir(0, [&tous] {
    tous.push_back(WinNiveau::Unite().NumeroCourant());
    return false;
  });
  ASSERT_TRUE(WinNiveau::CreerNiveau("AUTRE"));
  tous.push_back(WinNiveau::Unite().NumeroCourant());
  TCoutStructure c;
  c.NiveauxCalcules = tous;
  c.Calculer(true);
  ASSERT_EQ(c.Niveaux().size(), tous.size());
  std::vector<std::uint32_t> numeros;
  for (const TNiveauCout& n : c.Niveaux()) numeros.push_back(n.NumeroParDefaut);
  EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
  EXPECT_EQ(numeros.front(), 0u);
  EXPECT_EQ(c.Niveaux().front().Niveau, tous.back());
}

TEST_F(CoutStructure, SubFamilySumsCountMissingCellsAsNothing) {
  // Maths (level 1 only) and history (level 2 only) in one sub-family;
  // French outside it comes last.
  C::FamilleChoisie = Famille("SCIENCES", "Scolaire", {maths_, histoire_});
  TCoutStructure c;
  c.NiveauxCalcules = {n1_, n2_};
  c.FamilleCalculee = C::FamilleChoisie;
  c.Calculer(true);
  const std::vector<std::vector<std::string>> attendu = {
      {"[Scolaire]", "10h00", "2h00", "12h00"},
      {"Histoire", "", "2h00", "2h00"},
      {"Mathématiques", "10h00", "", "10h00"},
      {"Français", "8h00", "4h00", "12h00"},
  };
  EXPECT_EQ(Vue(c), attendu);
  // The level totals count each hour once.
  EXPECT_EQ(c.TexteTotalHeuresGeneral(), "24h00");
}

// Formation mode, structures given as the formation structures will.
struct CasStructure {
  std::uint32_t Niveau;
  TStructureCout S;
};
void Installer(const std::vector<CasStructure>& cas) {
  C::Services.ParcourirStructuresDuNiveau = [cas](std::uint32_t niveau, const C::TActionStructureCout& a) {
    for (const CasStructure& x : cas)
      if (x.Niveau == niveau) a(x.S);
  };
}

TEST_F(CoutStructure, FormationModeCountsTheLargestNumberOfClassesAndTheirGroups) {
  Installer({
      {n1_, {maths_, 0, 2, 1, 90}},     // (2 + 1) x 90 = 270
      {n1_, {francais_, 0, 4, 0, 60}},  // 240
      {n1_, {histoire_, 0, 3, 0, 60}},  // 180
  });
  TCoutStructure c;
  c.NiveauxCalcules = {n1_, n2_};
  c.Calculer(false);
  // A level without a structure has no column.
  ASSERT_EQ(c.Niveaux().size(), 1u);
  EXPECT_EQ(c.TexteNbClasses(1), "4");  // 2, 4 and 3 classes: the largest
  EXPECT_EQ(c.TexteNbEleves(1), "44");  // the formations' headcounts
  const std::vector<std::vector<std::string>> attendu = {
      {"Français", "4h00", "4h00"},
      {"Histoire", "3h00", "3h00"},
      {"Mathématiques", "4h30", "4h30"},
  };
  EXPECT_EQ(Vue(c), attendu);
}

// A level whose structures have no count yet shows its students but no
// class: the overall average shares only the students of levels that have
// classes (44 students over 4 classes), where dividing every student (74)
// by those classes gave 18,50.
TEST_F(CoutStructure, TheOverallAverageLeavesOutTheStudentsOfALevelWithoutClasses) {
  Installer({
      {n1_, {maths_, 0, 2, 1, 90}},
      {n1_, {francais_, 0, 4, 0, 60}},
      {n2_, {francais_, 0, 0, 0, 240}},  // no count typed yet
  });
  TCoutStructure c;
  c.NiveauxCalcules = {n1_, n2_};
  c.Calculer(false);
  ASSERT_EQ(c.Niveaux().size(), 2u);
  EXPECT_EQ(c.TexteNbEleves(2), "30");
  EXPECT_EQ(c.TexteNbClasses(2), "");
  EXPECT_EQ(c.TexteEffectifMoyen(2), "");
  EXPECT_EQ(c.TexteTotalEleves(), "74");
  EXPECT_EQ(c.TexteTotalClasses(), "4");
  EXPECT_EQ(c.TexteEffectifMoyenGeneral(), "11,00");
}

TEST_F(CoutStructure, FormationModeKeepsTwoModalitiesApart) {
  Installer({{n1_, {maths_, 1, 1, 0, 60}}, {n1_, {maths_, 2, 1, 0, 120}}});
  TCoutStructure c;
  c.NiveauxCalcules = {n1_};
  c.Calculer(false);
  const std::vector<std::vector<std::string>> attendu = {
      {"Mathématiques(S)", "1h00", "1h00"},
      {"Mathématiques(O)", "2h00", "2h00"},
  };
  EXPECT_EQ(Vue(c), attendu);
}

TEST_F(CoutStructure, HoursPerStudentWithTwoDecimals) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("CINQ"));
  const std::uint32_t n = WinNiveau::Unite().NumeroCourant();
  Mef("10030", "CINQ", n, 5);
  Installer({{n, {maths_, 0, 1, 0, 600}}});
  TCoutStructure c;
  c.NiveauxCalcules = {n};
  c.Calculer(false);
  EXPECT_EQ(c.TexteHPENiveau(1), "2,00");  // 600 minutes for 5 students
  EXPECT_EQ(c.TexteHPEGeneral(), "2,00");
  EXPECT_EQ(c.TexteEffectifMoyen(1), "5,00");
}

TEST_F(CoutStructure, FormationModeComputesAChosenLevelNumberedAboveTheCount) {
  // A level created after the others, then one of the others deleted: its
  // record number is beyond the number of levels.
  ASSERT_TRUE(WinNiveau::CreerNiveau("HAUT"));
  std::uint32_t haut = WinNiveau::Unite().NumeroCourant();
  std::uint32_t libre = 0;
  WinNiveau::Unite().Parcourir(0, [&] {
    const std::uint32_t k = WinNiveau::Unite().NumeroCourant();
    if (k != n1_ && k != n2_ && k != haut && !WinNiveau::EstNiveauCourantParDefaut()) libre = k;
    return libre != 0;
  });
  if (libre == 0) {
    ASSERT_TRUE(WinNiveau::CreerNiveau("BAS"));
    libre = WinNiveau::Unite().NumeroCourant();
    ASSERT_TRUE(WinNiveau::CreerNiveau("HAUT2"));
    haut = WinNiveau::Unite().NumeroCourant();
  }
  ASSERT_TRUE(WinNiveau::Unite().AllerA(libre));
  ASSERT_TRUE(Xi::Supprimer(WinNiveau::Unite().Handle()));
  ASSERT_GT(haut, WinNiveau::Unite().Nombre());
  Mef("10040", "HAUT", haut, 12);
  Installer({{haut, {maths_, 0, 1, 0, 60}}});
  TCoutStructure c;
  c.NiveauxCalcules = {haut};
  c.Calculer(false);
  ASSERT_EQ(c.Niveaux().size(), 1u);
  EXPECT_EQ(c.TexteTotalNiveau(1), "1h00");
}

TEST_F(CoutStructure, ChosenLevelsTheirLabelAndTheirReset) {
  // Only the levels with a formation are offered and kept.
  EXPECT_EQ(C::NiveauxAvecMEF(), (std::vector<std::uint32_t>{std::min(n1_, n2_), std::max(n1_, n2_)}));
  C::NiveauxChoisis = {n1_, 999};
  C::NettoyerNiveauxChoisis();
  EXPECT_EQ(C::NiveauxChoisis, std::vector<std::uint32_t>{n1_});
  // One level: its label alone, never its record number.
  EXPECT_EQ(C::TexteNiveauxChoisis(), std::string(WinNiveau::LibelleNiveau(n1_)));
  C::NiveauxChoisis.clear();
  EXPECT_EQ(C::TexteNiveauxChoisis(), "(0 / 2)");
  // A reset of the parameters chooses every level with a formation.
  WinParametre::ReinitialiserParametres();
  EXPECT_EQ(C::NiveauxChoisis, C::NiveauxAvecMEF());
  EXPECT_EQ(C::TexteNiveauxChoisis(), "(2 / 2)");
}

TEST_F(CoutStructure, TheFamilyBoxShowsNoneForAFamilyGone) {
  std::vector<C::TElementFamille> e = C::ElementsFamilles();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Texte, "Aucune");
  const std::uint32_t b = Famille("BETA", "B1", {maths_});
  const std::uint32_t a = Famille("ALPHA", "A1", {francais_});
  e = C::ElementsFamilles();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1].Texte, "ALPHA");  // name order
  EXPECT_EQ(e[2].Famille, b);
  C::FamilleChoisie = b;
  EXPECT_EQ(C::IndiceFamilleChoisie(e), 2u);
  // The family chosen is gone while another remains: nothing groups the
  // rows and the box says so.
  C::FamilleChoisie = 4242;
  EXPECT_EQ(C::IndiceFamilleChoisie(e), 0u);
  EXPECT_EQ(C::FamilleChoisie, 0u);
  (void)a;
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The display driven as a user does, in planned-class mode.
struct EcranCoutStructure : CoutStructure {
  std::unique_ptr<TFicheCoutStructurePRV> Fiche;
  QWidget Hote;
  void SetUp() override {
    CoutStructure::SetUp();
    C::InitialiserNiveauxChoisis();
    Fiche = std::make_unique<TFicheCoutStructurePRV>();
    Fiche->PanelCoutStructurePRV->setParent(&Hote);
    Hote.resize(1000, 600);
    Fiche->PanelCoutStructurePRV->setGeometry(0, 0, 1000, 600);
    Fiche->PanelCoutStructurePRV->show();
    Hote.show();
    Fiche->Entrer();
    QApplication::processEvents();
  }
  void TearDown() override {
    Fiche->Sortir();
    Fiche.reset();
    CoutStructure::TearDown();
  }
  int Lignes() const {
    return Fiche->ListeCoutStructure->GetRowCount() - Fiche->ListeCoutStructure->GetFixedRows();
  }
  // The levels window answered: the rows given toggled, then OK or Cancel.
  static bool ChoisirDansLaFenetre(TFicheCoutStructurePRV& f, std::vector<std::size_t> lignes, bool valider,
                                   bool* okActif = nullptr) {
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      TXeSkinBoiteDeDialogue* d = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FicheNiveauxStructurePRV") && w->isVisible())
          d = dynamic_cast<TXeSkinBoiteDeDialogue*>(w);
      if (!d) return;
      minuterie.stop();
      auto* cadre = dynamic_cast<TFrameNiveauxStructurePRV*>(d->Cadre());
      for (const std::size_t l : lignes) cadre->BasculerChoix(l);
      if (okActif) *okActif = d->Bouton(XeBOK)->isEnabled();
      d->Bouton(valider && d->Bouton(XeBOK)->isEnabled() ? XeBOK : XeBCancel)->click();
    });
    minuterie.start();
    const auto avant = C::NiveauxChoisis;
    f.BtnNiveauxClick();
    minuterie.stop();
    return avant != C::NiveauxChoisis;
  }
};

TEST_F(EcranCoutStructure, LevelsChosenFamilyGroupingAndTheEmptyMessage) {
  // Both levels with a formation chosen: their columns and three subjects.
  EXPECT_EQ(DepuisQString(Fiche->LabelNiveaux->text()), "(2 / 2)");
  EXPECT_TRUE(Fiche->PanelListes->isVisibleTo(&Hote));
  EXPECT_EQ(Lignes(), 3);
  EXPECT_TRUE(Fiche->ListeCoutStructure->ColonneAfficheeParNom("4"));
  EXPECT_FALSE(Fiche->ComboFamilles->isEnabled());  // no family: "Aucune" alone
  // A family: the box offers it, choosing it groups the rows.
  Famille("SCIENCES", "Scolaire", {maths_, histoire_});
  Fiche->Actualiser(0);
  ASSERT_TRUE(Fiche->ComboFamilles->isEnabled());
  ASSERT_EQ(Fiche->ComboFamilles->count(), 2);
  Fiche->ComboFamilles->SetItemIndex(1);
  Fiche->ComboFamilles->OnChange(*Fiche->ComboFamilles);
  EXPECT_NE(C::FamilleChoisie, 0u);
  EXPECT_EQ(Lignes(), 4);
  EXPECT_EQ(Fiche->Cout->NomSousFamilleLigne(1), "Scolaire");
  // Cancel changes nothing; unticking both disables OK.
  bool okActif = true;
  EXPECT_FALSE(ChoisirDansLaFenetre(*Fiche, {1, 2}, true, &okActif));
  EXPECT_FALSE(okActif);
  EXPECT_FALSE(ChoisirDansLaFenetre(*Fiche, {1}, false));
  // One level left: its label alone, one column.
  EXPECT_TRUE(ChoisirDansLaFenetre(*Fiche, {2}, true));
  ASSERT_EQ(C::NiveauxChoisis.size(), 1u);
  EXPECT_EQ(DepuisQString(Fiche->LabelNiveaux->text()),
            std::string(WinNiveau::LibelleNiveau(C::NiveauxChoisis[0])));
  EXPECT_EQ(Fiche->Cout->Niveaux().size(), 1u);
  // No level chosen at all: the lists give way to the message.
  C::NiveauxChoisis.clear();
  Fiche->Actualiser(0);
  EXPECT_FALSE(Fiche->PanelListes->isVisibleTo(&Hote));
  EXPECT_TRUE(Fiche->LabelMessage->isVisibleTo(&Hote));
}

TEST_F(EcranCoutStructure, TheModeDialogCancelledOrInConsultationChangesNothing) {
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrCancel);
    Fiche->PanelTitre->OnConfigurationClick();
  }
  EXPECT_TRUE(Fiche->ParClasse);
  EXPECT_EQ(WinPreference::InfosBaseCourante().PrevisionParClasses, 1);
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  Fiche->PanelTitre->OnConfigurationClick();  // no dialog at all
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  EXPECT_EQ(WinPreference::InfosBaseCourante().PrevisionParClasses, 1);
}

}  // namespace
}  // namespace zem::tests
