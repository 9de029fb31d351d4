#pragma once
// What the tests of the settings window share: a new base of the current
// version with its messages answered by script, a page opened in the window,
// and the entry controls of a page left enabled (but those a page leaves
// open in consultation on purpose).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/controles/Saisies.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinListe.h"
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

// The field typed over a list's cell, once it is open and waits for keys
// (null: none).
inline QLineEdit* ChampOuvert() {
  QLineEdit* champ = Saisies::ChampSimpleOuvert();
  if (!champ) champ = Saisies::ChampNumeriqueOuvert();
  return champ && !champ->isHidden() && Saisies::EtatSaisie() == 0 ? champ : nullptr;
}

// The user's part while a field is open over a cell: run from the field's
// own loop once it waits for keys (never when no field opens; a field
// still open when the wait runs out is given up, so that no test hangs).
// Tries 5 ms apart: on a loaded machine (the sanitised suite, its programs
// run side by side) the next field may take more than a second to open.
inline constexpr int EssaisSaisie = 2000;
inline void PendantSaisie(
    std::function<void(QLineEdit&)> action, int essais = EssaisSaisie,
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
  QTimer::singleShot(essais < EssaisSaisie ? 5 : 0, [action = std::move(action), essais,
                                                     test]() mutable {
    // A wait left by a test whose field never opened types nothing in the
    // fields of the tests that follow it.
    if (::testing::UnitTest::GetInstance()->current_test_info() != test) return;
    if (QLineEdit* champ = ChampOuvert())
      action(*champ);
    else if (essais > 0)
      PendantSaisie(std::move(action), essais - 1, test);
    else
      Saisies::TerminerSaisieEnCours(true);
  });
}

inline void TaperTouche(QWidget* w, int touche, const QString& texte = QString()) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &relache);
}

// The texts typed in the fields that open in turn, each ended by Enter, and
// the field that opens after them given up (Escape); the number of fields
// that were typed in.
inline std::shared_ptr<int> TaperDansLesChamps(std::vector<std::string> textes) {
  auto tapes = std::make_shared<int>(0);
  std::shared_ptr<std::function<void(QLineEdit&)>> suivant =
      std::make_shared<std::function<void(QLineEdit&)>>();
  *suivant = [textes, tapes, suivant](QLineEdit& champ) {
    if (*tapes >= static_cast<int>(textes.size())) {
      TaperTouche(&champ, Qt::Key_Escape);
      *suivant = nullptr;
      return;
    }
    champ.setText(VersQString(textes[static_cast<std::size_t>(*tapes)]));
    ++*tapes;
    TaperTouche(&champ, Qt::Key_Return, QStringLiteral("\r"));
    PendantSaisie(*suivant);
  };
  PendantSaisie(*suivant);
  return tapes;
}

// A mouse event on the list's cells at a cell's centre (a data row from 0,
// or the creation row for -1).
inline void SourisSurCellule(TFicheSaisieParametresEnListe& page, QEvent::Type type, int ligne,
                             int colonne) {
  TZemCustomList& l = *page.ListePreferences->ListeInterne();
  const QPoint p = l.RectangleCellule(colonne, ligne + l.FixedRows()).center();
  QMouseEvent e(type, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton),
                Qt::NoModifier);
  QApplication::sendEvent(l.viewport(), &e);
}
// A row's cell entered as the user does: a double click on it.
inline void DoubleCliquerCellule(TFicheSaisieParametresEnListe& page, int ligne, int colonne) {
  SourisSurCellule(page, QEvent::MouseButtonPress, ligne, colonne);
  SourisSurCellule(page, QEvent::MouseButtonRelease, ligne, colonne);
  SourisSurCellule(page, QEvent::MouseButtonDblClick, ligne, colonne);
  SourisSurCellule(page, QEvent::MouseButtonRelease, ligne, colonne);
}
// A new row begun as the user does: a press on the creation row.
inline void CliquerLigneCreation(TFicheSaisieParametresEnListe& page) {
  SourisSurCellule(page, QEvent::MouseButtonPress, -1, 0);
  SourisSurCellule(page, QEvent::MouseButtonRelease, -1, 0);
}

}  // namespace zem::tests
