// The settings window and its pages on a new base: each field changed and
// found in the base, a value out of range refused and not stored, Annuler
// giving the base back as it was.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinReseau.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "support/ReponsesScriptees.h"
#include "calendar/FicAnneeScolaire.h"
#include "calendar/FicParametre.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

// A plain function because the provider is set by address. It gives the same version as
// VersionBase.
void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

// A new base of the current version, its messages answered by script.
class XeFicParametre : public ::testing::Test {
 protected:
  // The version, its provider and the table declarations are global and are set before
  // NouvelleBase, which builds the base. The weeks of the year are worked out last, from that
  // base.
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
    Version::FournisseurVersion = &FournirVersion;
    WinBase::DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    WinDomaine::CalculerSemainesDeLAnnee();
  }
  // The base is released while the declarations are still in place, then the globals are cleared
  // so that the next test does not inherit them.
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
    WinBase::DeclarerTables = nullptr;
    Version::VersionBase = TypeVersion{};
    Version::FournisseurVersion = nullptr;
  }
  TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
  // Fills the window with its groups, opens the tab and returns its page as a `P`. The result is
  // null if the page is of another class, and a failed opening does not stop the test, so callers
  // check the pointer.
  template <class P>
  P* OuvrirPage(TFicheParametresPrincipale& fiche, const char* groupe, const char* onglet) {
    fiche.Initialiser(FicParametre::Groupes());
    EXPECT_TRUE(fiche.ActiverOnglet(groupe, onglet));
    return dynamic_cast<P*>(fiche.Page());
  }

  ReponsesScriptees reponses_;
};

TEST_F(XeFicParametre, LaFenetreSOuvreSurLeGroupeEtLOngletDemandes) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "etab", "anneesco");
  ASSERT_NE(page, nullptr);
  // The codes were asked for in lower case and come back in capitals: case does not matter in the
  // search.
  EXPECT_EQ(fiche.OngletCourant()->Code, "ANNEESCO");
  // A tab that does not exist leaves the page shown.
  EXPECT_FALSE(fiche.ActiverOnglet("GEN", "ANNEESCO"));
  EXPECT_EQ(fiche.OngletCourant()->Code, "ANNEESCO");
  EXPECT_EQ(FicParametre::CodeGroupeDeLOnglet("anneesco"), "ETAB");
  fiche.SetModeEtablissement(true);
  // isHidden() tells that the control itself was hidden; isVisible() would be false anyway, as the
  // window is never shown.
  EXPECT_TRUE(fiche.ControleCategoriePreference->isHidden());
  EXPECT_FALSE(fiche.ActiverOnglet("GEN", ""));
}

TEST_F(XeFicParametre, LAnneeScolaireEstSaisieSurLaPageEtRefuseLesDatesHorsLimites) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
  ASSERT_NE(page, nullptr);
  const TDateTime debut = EncodeDate(2026, 8, 31);  // a Monday
  struct Cas {
    TDateTime Debut, Fin;
    bool Accepte;
  };
  // The refused dates come first, so the accepted case is the last to act and leaves the 44-week
  // year used further down.
  const Cas cas[] = {
      {debut, debut - 1, false},         // the last day before the first
      {debut, debut + 400, false},       // longer than 52 weeks
      {debut, debut + 7 * 44 - 3, true}  // 44 weeks, ending on a Friday
  };
  for (const Cas& c : cas) {
    const TDateTime avant = Infos().DateDebutAnnee;
    const std::size_t messages = reponses_.Messages().size();
    page->EditDebutAnnee->setDate(XebsSkinDateEdit::VersQDate(c.Debut));
    page->EditFinAnnee->setDate(XebsSkinDateEdit::VersQDate(c.Fin));
    page->BtnModifierDates->click();
    if (c.Accepte) {
      EXPECT_EQ(Infos().DateDebutAnnee, debut);
      // The date typed is day 305, a Friday; the date stored is day 307, the Sunday that closes
      // week 44.
      EXPECT_EQ(Infos().DateFinAnnee, debut + 7 * 44 - 1);  // the week ends on its last day
      EXPECT_EQ(reponses_.Messages().size(), messages);
    } else {
      EXPECT_EQ(Infos().DateDebutAnnee, avant) << c.Fin;
      EXPECT_EQ(reponses_.Messages().size(), messages + 1) << c.Fin;
    }
  }
  EXPECT_TRUE(WinDomaine::SemainesAnneeScolaire() == TypeDomaineHebdomadaire::Intervalle(1, 44));

  // The holidays: a range within the year is kept, one outside refused.
  page->EditDebutFerie->setDate(XebsSkinDateEdit::VersQDate(debut + 7 * 7));
  page->EditFinFerie->setDate(XebsSkinDateEdit::VersQDate(debut + 7 * 7 + 13));
  page->BtnAjouterFerie->click();
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 1u);
  EXPECT_TRUE(Infos().SemainesFeriees.Contient(8));
  EXPECT_TRUE(Infos().SemainesFeriees.Contient(9));
  // Twenty days before the year starts: refused, and the count stays at 1.
  page->EditDebutFerie->setDate(XebsSkinDateEdit::VersQDate(debut - 20));
  page->BtnAjouterFerie->click();
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 1u);
  // The row is selected first because the button deletes the current one.
  page->ListeFeries->setCurrentRow(0);
  page->BtnSupprimerFerie->click();
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 0u);

  // A week clicked changes its kind, and only its own.
  const bool aAvant = Infos().SemainesQ1.Contient(5);
  // Buttons are counted from 0, so number 4 is week 5.
  page->BtnSemaines[4]->click();
  EXPECT_NE(Infos().SemainesQ1.Contient(5), aAvant);
  // Week 5 was in one kind only, so !aAvant is whether it was in Q2; that too must be reversed.
  EXPECT_NE(Infos().SemainesQ2.Contient(5), !aAvant);
  EXPECT_EQ(page->BtnSemaines[4]->text(), VersQString(aAvant ? "B" : "A"));
}

TEST_F(XeFicParametre, AnnulerRendLaBaseCommeALOuverture) {
  // A copy, not a reference, which would follow the changes made below.
  const TypeInfosBase avant = Infos();
  {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
    ASSERT_NE(page, nullptr);
    page->BtnCalculerFeries->click();
    page->BtnSemaines[2]->click();
    // A year cut to 30 weeks, ending on the last day of the 30th.
    page->EditFinAnnee->setDate(
        XebsSkinDateEdit::VersQDate(Infos().DateDebutAnnee + 7 * 30 - 1));
    page->BtnModifierDates->click();
    // Makes sure there is something to undo before Annuler is pressed.
    ASSERT_GT(WinJourFerie::NombreDeJoursFeries(), 0u);
    ASSERT_NE(Infos().DateFinAnnee, avant.DateFinAnnee);
    fiche.BtnAnnuler->click();
    EXPECT_EQ(fiche.ModalResult(), mrCancel);
  }
  EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 0u);
  EXPECT_EQ(Infos().DateFinAnnee, avant.DateFinAnnee);
  EXPECT_TRUE(Infos().SemainesQ1 == avant.SemainesQ1);
  EXPECT_TRUE(Infos().SemainesFeriees == avant.SemainesFeriees);
  // The weeks of the year are also kept outside the record and must agree again with the restored
  // dates.
  EXPECT_TRUE(WinDomaine::SemainesDeLAnnee == WinDomaine::SemainesAnneeScolaire());

  // Fermer keeps what the pages wrote.
  {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
    page->BtnSemaines[2]->click();
    fiche.BtnFermer->click();
    EXPECT_EQ(fiche.ModalResult(), mrOk);
  }
  // `avant` still holds the opening weeks, so the difference is the click on week 3 that Fermer
  // kept.
  EXPECT_FALSE(Infos().SemainesQ1 == avant.SemainesQ1);
}

}  // namespace
}  // namespace zem::tests
