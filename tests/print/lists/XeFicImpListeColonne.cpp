// A column-list print form on the offscreen platform, the rooms list's: the
// counts of the choice of rows with " (n)", a choice of 0 rows disabled;
// the period option kept in the first byte of the print's options and read
// back by the next form; the organiser showing the printed columns, a
// column dragged to the front taking rank 1, a width typed in millimetres,
// a column moved out through the transfer panel leaving the organiser.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "print/framework/VclQrReport.h"
#include "framework/Registre.h"
#include "support/DossierTemporaire.h"
#include "print/framework/ParametresImpression.h"
#include "model/resources/WinGroupe.h"
#include "framework/Traduction.h"
#include "print/lists/FicImpEleves.h"
#include "print/lists/FicImpRessourceClasseLien.h"
#include "print/lists/FicImpRessourceGroupeComposante.h"
#include "print/lists/FicImpRessourceGroupeListe.h"
#include "print/lists/FicImpRessourceMatierePoids.h"
#include "print/lists/FicImpRessourceProfesseurCours.h"
#include "print/lists/FicImpZEMClassesEquipePedagogique.h"
#include "print/lists/WinImpRessourceGroupeListe.h"
#include "print/lists/FicImpRessourceSalleListe.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceSalleListe.h"
#include "print/lists/ColonnesDeTest.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/grids/EcoleSalles.h"
#include "ui/skin/XeSkinTransfert.h"

namespace zem::tests {
namespace {

namespace RSL = WinImpRessourceSalleListe;
namespace LC = WinImpListeColonneImpression;

class FormeListeColonne : public ColonnesDeTest {
 protected:
  FormeListeColonne() : ColonnesDeTest(RSL::GroupeDonnees) {}
  EcoleSalles ecole_;
  DossierTemporaire dossier_;
  // The program's settings, where the prints keep theirs, read again as
  // at a new start.
  void Demarrer() {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  }
  static void Arreter() {
    Registre::Finaliser();
    Registre::DefinirFichierReglages("");
  }
  void SetUp() override {
    Demarrer();
    ColonnesDeTest::SetUp();
  }
  void TearDown() override {
    ColonnesDeTest::TearDown();
    Arreter();
  }
  static TColonneListe* Colonne(const char* nom) {
    return WinColon::ChercherColonne(RSL::GroupeDonnees, RSL::GenreImpression, nom);
  }
};

TEST_F(FormeListeColonne, TheChoicesShowTheirCountsAndAnEmptyOneIsDisabled) {
  for (const std::uint32_t s : {ecole_.a20, ecole_.b12}) {
    ASSERT_TRUE(WinSalle::Unite().AllerA(s));
    WinSalle::Unite().Tampon()->EstExtraite = true;
    ASSERT_TRUE(Xi::Modifier(WinSalle::Unite().Handle()));
  }
  TFicheImpRessourceSalleListe f;
  EXPECT_TRUE(f.MessageImpossible.empty());
  EXPECT_TRUE(DepuisQString(f.Imprimante->ChoixTout->text()).ends_with("(10)"));
  EXPECT_TRUE(DepuisQString(f.Imprimante->ChoixExtraction->text()).ends_with("(2)"));
  EXPECT_TRUE(DepuisQString(f.Imprimante->ChoixSelection->text()).ends_with("(0)"));
  EXPECT_FALSE(f.Imprimante->ChoixSelection->isEnabled());
  EXPECT_FALSE(f.Imprimante->ChoixSelection->isChecked());
}

// A base whose groups table holds only its default group: the groups'
// print says that no group was entered; a group entered, the form opens.
class FormeGroupesSansGroupe : public ColonnesDeTest {
 protected:
  FormeGroupesSansGroupe() : ColonnesDeTest(WinImpRessourceGroupeListe::GroupeDonnees) {}
  BaseDesGrilles base_;
};

TEST_F(FormeGroupesSansGroupe, TheGroupsPrintSaysNoGroupWasEntered) {
  {
    TFicheImpRessourceGroupeListe f;
    EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeNaEteSaisie"));
  }
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
  TFicheImpRessourceGroupeListe f;
  EXPECT_TRUE(f.MessageImpossible.empty());
}

// The prints' windows, whatever size their print gives, open tall enough for
// every group of their settings panel and their own options: none is
// squeezed under the height its contents need, nor any box inside it (a base
// with periods shows the weights' second option).
TEST_F(FormeListeColonne, APrintsWindowGivesEachGroupOfItsPanelTheRoomItNeeds) {
  for (const auto& [nom, debut] : {std::pair{"Stage", 20}, std::pair{"Examens", 30}})
    ASSERT_TRUE(WinPeriode::CreerPeriode(nom, TypeDomaineHebdomadaire::Intervalle(debut, debut + 2),
                                         WinCalendrier::Unite().NumeroParDefaut()));
  ASSERT_GT(WinPeriode::NombreDePeriodes(), 1u);
  const std::pair<const char*, std::function<std::unique_ptr<TXeSkinFormImpression>()>> fiches[] = {
      {"courses of teachers", [] { return std::make_unique<TFicheImpRessourceProfesseurCours>(); }},
      {"students", [] { return std::make_unique<TFicheImpEleves>(); }},
      {"teaching teams", [] { return std::make_unique<TFicheImpZEMClassesEquipePedagogique>(); }},
      {"groups and components", [] { return std::make_unique<TFicheImpRessourceGroupeComposante>(); }},
      {"links between parts", [] { return std::make_unique<TFicheImpRessourceClasseLien>(); }},
      {"rooms list", [] { return std::make_unique<TFicheImpRessourceSalleListe>(); }},
      {"weights", [] { return std::make_unique<TFicheImpRessourceMatierePoids>(); }},
  };
  for (const auto& [nom, creer] : fiches) {
    SCOPED_TRACE(nom);
    const std::unique_ptr<TXeSkinFormImpression> f = creer();
    f->show();
    QApplication::processEvents();
    for (const QGroupBox* g : f->findChildren<QGroupBox*>()) {
      if (!g->isVisible()) continue;
      EXPECT_GE(g->height(), g->minimumSizeHint().height()) << DepuisQString(g->title());
    }
    for (const QCheckBox* b : f->findChildren<QCheckBox*>()) {
      if (!b->isVisible()) continue;
      EXPECT_GE(b->height(), b->minimumSizeHint().height()) << DepuisQString(b->text());
    }
  }
}

TEST_F(FormeListeColonne, ThePeriodOptionIsKeptInTheFirstOptionByte) {
  {
    TFicheImpRessourceSalleListe f;
    // On at a first use.
    EXPECT_TRUE(f.CheckBoxPeriodeDansLeTitre->isChecked());
    f.CheckBoxPeriodeDansLeTitre->setChecked(false);
  }
  Arreter();
  Demarrer();
  const auto lu = ParametresImpression::Lire(RSL::NumeroImpression);
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(lu->Octets[TParametresImpression::DebutOptions], 0);
  TFicheImpRessourceSalleListe g;
  EXPECT_FALSE(g.CheckBoxPeriodeDansLeTitre->isChecked());
  g.CheckBoxPeriodeDansLeTitre->setChecked(true);
  EXPECT_EQ(ParametresImpression::Lire(RSL::NumeroImpression)->Octets[TParametresImpression::DebutOptions], 1);
}

TEST_F(FormeListeColonne, ThePeriodFollowsTheTitleOfThisPrintOnly) {
  ASSERT_TRUE(WinPeriode::CreerPeriode("Stage", TypeDomaineHebdomadaire::Intervalle(20, 22),
                                       WinCalendrier::Unite().NumeroParDefaut()));
  WinDomaine::PeriodeSelectionnee = 0;
  std::string titre;
  {
    TFicheImpRessourceSalleListe f;
    ASSERT_TRUE(f.CheckBoxPeriodeDansLeTitre->isChecked());
    titre = f.Imprimante->A_TitrePage();
    f.Imprimante->CocherTout(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    EXPECT_EQ(report.TitrePage, titre + " (Année complète)");
  }
  // The next print, after the settings are read again, writes the period
  // once, and the title kept is the user's.
  Arreter();
  Demarrer();
  EXPECT_EQ(ParametresImpression::LireReglages(*ParametresImpression::Lire(RSL::NumeroImpression)).TitrePage, titre);
  TFicheImpRessourceSalleListe g;
  EXPECT_EQ(g.Imprimante->A_TitrePage(), titre);
  g.Imprimante->CocherTout(true);
  TQRVCLReport suivant;
  ASSERT_TRUE(g.PreparerReport(suivant));
  EXPECT_EQ(suivant.TitrePage, titre + " (Année complète)");
}

TEST_F(FormeListeColonne, TheOrganiserFollowsDragsTypedWidthsAndTheTransferPanel) {
  TFicheImpRessourceSalleListe f;
  QTableWidget& liste = *f.ListeImpRessource;
  const int avant = liste.columnCount();
  ASSERT_GE(avant, 3);
  const auto nomDe = [&](int colonne) {
    const TColonneListe* c =
        WinColon::Table()->Article(liste.horizontalHeaderItem(colonne)->data(Qt::UserRole).toUInt());
    return c ? c->Nom.str() : std::string();
  };
  // The second column dragged to the front.
  const std::string second = nomDe(1);
  liste.horizontalHeader()->moveSection(1, 0);
  EXPECT_EQ(Colonne(second.c_str())->Rang, 1);
  EXPECT_EQ(nomDe(0), second);
  // 48 mm typed over the first column.
  f.LargeurSaisie(0, "48");
  EXPECT_EQ(Colonne(second.c_str())->Largeurs[9], LC::LargeurEnPixels(48, f.Portrait()));
  EXPECT_EQ(DepuisQString(liste.item(0, 0)->text()).rfind("48", 0), 0u);
  // "0" refused: the width stays.
  const std::int32_t largeur = Colonne(second.c_str())->Largeurs[9];
  f.LargeurSaisie(0, "0");
  EXPECT_EQ(Colonne(second.c_str())->Largeurs[9], largeur);
  // The capacity moved to the available columns: it leaves the organiser.
  TXeSkinTransfert& t = *f.Imprimante->ZemSelection;
  const std::uint32_t site = WinColon::Table()->Chercher(RSL::GroupeDonnees, RSL::GenreImpression, "ColSalleEff");
  LC::TContenuTransfert contenu = LC::ContenuTransfert(RSL::GroupeDonnees, RSL::GenreImpression);
  t.Vider();
  for (const std::uint32_t n : contenu.Imprimees)
    if (n != site) t.AjouterElement(n, true);
  t.AjouterElement(site, false);
  f.TransfertChange(t);
  EXPECT_EQ(liste.columnCount(), avant - 1);
  EXPECT_FALSE(Colonne("ColSalleEff")->Options & LC::BitImprime);
  for (int c = 0; c < liste.columnCount(); ++c) EXPECT_NE(nomDe(c), "ColSalleEff");
  // The catalogue's placeholder is no column of the organiser.
  for (int c = 0; c < liste.columnCount(); ++c) EXPECT_NE(nomDe(c), "ColSalleBidon");
}

}  // namespace
}  // namespace zem::tests
