#pragma once
// What the tests of the settings window share: a new base of the current
// version with its messages answered by script, a page opened in the window,
// and the entry controls of a page left enabled (but those a page leaves
// open in consultation on purpose).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

inline void FournirVersionParametres(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

// A new base of the current version, its messages answered by script.
class XeFicParametre : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
    Version::Services.FournisseurVersion = &FournirVersionParametres;
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    WinDomaine::CalculerSemainesDeLAnnee();
    Horaires::HorairesParDefaut();
  }
  void TearDown() override {
    generateur::LibererBase(0);
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    NetBase::BaseCourante = 0;
    WinBase::Services.DeclarerTables = nullptr;
    Version::VersionBase = TypeVersion{};
    Version::Services.FournisseurVersion = nullptr;
  }
  TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
  template <class P>
  P* OuvrirPage(TFicheParametresPrincipale& fiche, const char* groupe, const char* onglet) {
    fiche.Initialiser(FicParametre::Groupes());
    EXPECT_TRUE(fiche.ActiverOnglet(groupe, onglet));
    return dynamic_cast<P*>(fiche.Page());
  }

  ReponsesScriptees reponses_;
};

inline std::vector<QWidget*> ControlesActifs(QWidget* page) {
  std::vector<QWidget*> actifs;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (FicParametre::LaisseEnConsultation(w)) continue;
    if (auto* liste = qobject_cast<QAbstractItemView*>(w)) {
      if (liste->editTriggers() != QAbstractItemView::NoEditTriggers) actifs.push_back(w);
    } else if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) &&
               w->isEnabled()) {
      actifs.push_back(w);
    }
  }
  return actifs;
}

}  // namespace zem::tests
