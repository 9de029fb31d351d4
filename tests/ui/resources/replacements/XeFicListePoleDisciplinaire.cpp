// The disciplinary poles list on the offscreen platform: the poles shown
// without the empty one, a pole created from the creation row, a label
// taken refused with the message, the chosen pole given to the planning.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/replacements/ChoixDansLaSelection.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"
#include "ui/resources/replacements/ecrans/FicListePoleDisciplinaire.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

// Press and release go straight to the widget through sendEvent, so both are handled before this
// returns. The release reports no button held, as Qt does once the button is up.
void CliquerPole(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
// The text travels with the key code because a field takes its characters from the text; a key
// without one can leave it empty.
void TaperPole(QWidget* w, int touche, const QString& texte = {}) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &relache);
}
// Waits for an entry field by polling: each zero timer looks once and, if no field is open, posts
// another with one try fewer. With 200 that makes at most 201 looks, then it gives up silently, so
// the action itself has to record that it ran.
void PendantSaisiePole(std::function<void()> action, int essais = 200) {
  QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
    if (Saisies::ChampSimpleOuvert())
      action();
    else if (essais > 0)
      PendantSaisiePole(std::move(action), essais - 1);
  });
}

// Hooks a real window into the global state of list kind 14 for the length of a test. Members are
// destroyed in reverse order, so the host widget outlives this struct's hold on the window.
struct FenetrePoles {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListePoleDisciplinaire> Fenetre =
      std::make_shared<TFicheListePoleDisciplinaire>();

  FenetrePoles() {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 14;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(14).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(300, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(300, 400);
    TRectAffichage r{0, 0, 300, 400};
    Fenetre->Redimensionner(taille, r);
    Hote.show();
    // Handles the events pending after the show before a test asks for cell positions.
    QApplication::processEvents();
  }
  // Runs while the members still exist: the global pointer to Composition is cleared before
  // Composition goes, and the list, selection and chosen pole are reset for the next test.
  ~FenetrePoles() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(14).Liste = WinAffichage::InfosListe(14).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(14).Selection);
    WinPoleDisciplinaire::PoleDisciplinaireSelectionne = 0;
  }
  // A label typed in the creation row, then Enter.
  bool Creer(const std::string& libelle) {
    bool ouverte = false;
    TZemCustomList& interne = *Fenetre->ListePoleDisciplinaire->ListeInterne();
    // Grid rows count from 0 with the fixed ones first, so FixedRows() - 1 is the last fixed row,
    // where new poles are typed.
    const QPoint creation = interne.RectangleCellule(0, interne.FixedRows() - 1).center();
    // Posted before the click, so the typing is already waiting whichever event loop turns next,
    // even one run by the click.
    PendantSaisiePole([libelle, &ouverte] {
      ouverte = true;
      TChampsSaisieSimple* champ = Saisies::ChampSimpleOuvert();
      // One key per byte, which suits ASCII labels.
      for (const char c : libelle) TaperPole(champ, c, QString(QChar(c)));
      TaperPole(champ, Qt::Key_Return, QStringLiteral("\r"));
    });
    CliquerPole(interne.viewport(), creation);
    QApplication::processEvents();
    // Tells that the field opened, not that a pole was made: a refused label also gives true.
    return ouverte;
  }
};

TEST(FicheListePoles, APoleIsCreatedFromTheCreationRowAndATakenLabelRefused) {
  EcoleGrilles e;
  FenetrePoles f;
  TXeSkinListe& l = *f.Fenetre->ListePoleDisciplinaire;
  // The three poles of a new base; the empty one is not shown.
  EXPECT_EQ(l.GetRowCount() - l.GetFixedRows(), 3);
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  ASSERT_TRUE(f.Creer("Langues"));
  ASSERT_TRUE(WinPoleDisciplinaire::AllerAuPoleDisciplinaireDeLibelle("Langues"));
  // Reads the current record, so it depends on the search by label just above.
  const std::uint32_t langues = WinPoleDisciplinaire::Unite().NumeroCourant();
  EXPECT_EQ(l.GetRowCount() - l.GetFixedRows(), 4);
  // The new pole is the chosen one, its row selected.
  EXPECT_EQ(WinPoleDisciplinaire::PoleDisciplinaireSelectionne, langues);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 1);
  EXPECT_EQ(WinAffPoleDisciplinaire::Ligne(static_cast<std::size_t>(l.LigneSelectionnee(1)))->Pole,
            langues);
  // The same label again: refused, said, nothing made.
  ASSERT_TRUE(f.Creer("langues"));
  // This label differs from the first by its capital alone and still counts as taken.
  EXPECT_EQ(l.GetRowCount() - l.GetFixedRows(), 4);
  // The count covers both entries, so the accepted one showed no message.
  EXPECT_EQ(reponses.Messages().size(), 1u);
}

// A double click on a pole's coordinator cell shows the teachers with the
// coordinator ticked; a click ticks its teacher alone; Valider makes him the
// coordinator and a member of the pole.
TEST(FicheListePoles, TheCoordinatorIsChosenInTheSelectionPopUp) {
  EcoleGrilles e;
  FenetrePoles f;
  ASSERT_TRUE(WinAffPoleDisciplinaire::CreerPole("Langues"));
  // Creating a pole also makes it the chosen one, which gives its number here.
  const std::uint32_t langues = WinPoleDisciplinaire::PoleDisciplinaireSelectionne;
  ASSERT_TRUE(WinAffPoleDisciplinaire::ChoisirCoordinateur(langues, e.Bernard));
  // The pole and its coordinator were set without going through the window, so its rows must be
  // refreshed before they are searched.
  f.Fenetre->Actualiser(0);
  TXeSkinListe& l = *f.Fenetre->ListePoleDisciplinaire;
  TZemCustomList& interne = *l.ListeInterne();
  // Rows of the source count from 1, which leaves 0 to mean not found.
  int ligne = 0;
  for (int r = 1; r <= l.GetRowCount() - l.GetFixedRows(); ++r)
    if (WinAffPoleDisciplinaire::Ligne(static_cast<std::size_t>(r))->Pole == langues) ligne = r;
  ASSERT_NE(ligne, 0);
  // From a source row to a grid row: with 2 fixed rows, source row 1 is grid row 1 + 2 - 1 = 2,
  // the first under them.
  const QPoint cellule = interne.RectangleCellule(1, ligne + interne.FixedRows() - 1).center();
  const TChoixDansLaSelection choix = ChoisirDansLaSelection({e.Dupont, e.Martin}, [&] {
    CliquerPole(interne.viewport(), cellule);
    // Completes the sequence Qt gives for a double click: press, release, then the double click
    // event.
    QMouseEvent double_(QEvent::MouseButtonDblClick, QPointF(cellule),
                        QPointF(interne.viewport()->mapToGlobal(cellule)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(interne.viewport(), &double_);
  });
  ASSERT_TRUE(choix.Montre);
  EXPECT_EQ(choix.CochesAuDebut, std::vector<std::uint32_t>{e.Bernard});
  // Dupont is picked before Martin, so the second pick must have replaced the first.
  EXPECT_EQ(WinPoleDisciplinaire::Unite().Valeur(langues, &TPoleDisciplinaire::Coordinateur),
            e.Martin);
  // Bernard stays a member after losing the role, while Dupont, ticked in passing, is not added.
  // Both lists are sorted because the order of members is not what is tested.
  std::vector<std::uint32_t> membres = WinAffPoleDisciplinaire::ProfesseursDuPole(langues);
  std::sort(membres.begin(), membres.end());
  std::vector<std::uint32_t> attendus = {e.Bernard, e.Martin};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(membres, attendus);
}

}  // namespace
}  // namespace zem::tests
