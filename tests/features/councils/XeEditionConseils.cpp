// The councils window's rows on the offscreen platform, driven with the
// mouse and keys as a user would: the presidents' heading double-clicked on
// two selected councils opens the chooser, where a president is typed on the
// creation row and validated (both councils get him); a second president
// replaces him from his row; the Delete key removes him; a student delegate
// made in the chooser is convened to the councils; a teacher added; a
// teacher's row toggles his compulsory mark.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RubriqueDeTest.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "features/services/selection/FicLstSelection.h"
#include "features/services/selection/LignesLstSelection.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AS = WinAffSessionConseil;
namespace AC = WinAffConseilDeClasse;
namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;

// The chooser, once it opens (a modal window of the code under test), given
// to the action. The look-outs run in whatever loop turns first, so on a
// loaded machine running the sanitised build they may all be spent before
// the chooser shows: they last 30 seconds, not 2.
void QuandLeChoixSOuvre(std::function<void(TFicheEditionPresidents&)> action, int essais = 6000) {
  QTimer::singleShot(5, [action = std::move(action), essais]() mutable {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheEditionPresidents*>(w); f && f->isVisible()) {
        action(*f);
        return;
      }
    if (essais > 0) QuandLeChoixSOuvre(std::move(action), essais - 1);
  });
}

void Souris(QWidget* w, QEvent::Type type, QPoint p) {
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class EditionConseilsEcran : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrYes);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    ASSERT_TRUE(SC::CreerSessionConseil("Hiver", lundi, lundi + 4));
    session_ = SC::Unite().NumeroCourant();
    TSessionConseil& s = *SC::Unite().Tampon();
    s.DureeParJour = 4;
    s.PlacesParHeure = 2;
    s.PlacesDansSession = 4 * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
    CC::TParamCreationConseil p;
    p.Classes = {ecole_.c6A, ecole_.c5B};
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    conseils_ = p.ConseilsCrees;
    ASSERT_EQ(conseils_.size(), 2u);
    AS::ChoisirSession(session_);
    hote_.resize(900, 640);
    fenetre_ = FicRbCns::Creer(&hote_);
    hote_.show();
    Selectionner(conseils_);
  }
  void TearDown() override {
    AS::ChoisirSession(0);
    AC::ConseilsSelectionnes().clear();
  }
  void Selectionner(const std::vector<std::uint32_t>& conseils) {
    SelectionnerConseils(*fenetre_, session_, conseils);
  }
  static int Rang(std::uint8_t genre, std::uint32_t participant = 0) {
    return RangDansRubrique(genre, participant);
  }
  void DoubleCliquer(int rang) { DoubleCliquerLigneRubrique(*fenetre_, rang); }
  void Supprimer(int rang) {
    ASSERT_GE(rang, 0);
    Souris(fenetre_->MultiListes, QEvent::MouseButtonPress, QPoint(40, rang * 17 + 8));
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(fenetre_->MultiListes, &e);
  }
  std::uint32_t President(std::uint32_t conseil) const {
    return WinCours::Unite().Vue()[CC::Unite().Vue()[conseil].Cours].PresidentConseil;
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  QWidget hote_;
  TFicheConseils* fenetre_ = nullptr;
  std::uint32_t session_ = 0;
  std::vector<std::uint32_t> conseils_;
};

TEST_F(EditionConseilsEcran, APresidentIsAddedReplacedAndRemovedFromTheWindowsRows) {
  // The heading: a president typed on the chooser's creation row, validated.
  std::vector<std::string> lignesVues;
  QuandLeChoixSOuvre([&](TFicheEditionPresidents& f) {
    // Return on the creation row makes the president and leaves the window
    // open.
    f.LigneNouveau->setText(QStringLiteral("Mme Durand"));
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.LigneNouveau, &entree);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Lignes().size(), 1u);
    f.LigneNouveau->setText(QStringLiteral("M. Petit"));
    EXPECT_TRUE(f.CreerDepuisLaLigneNouvelle());
    for (int i = 0; i < f.ListeParticipants->topLevelItemCount(); ++i)
      lignesVues.push_back(DepuisQString(f.ListeParticipants->topLevelItem(i)->text(f.ColonneNom())));
    // Nothing chosen: Valider waits.
    f.ListeParticipants->clearSelection();
    EXPECT_FALSE(f.BtnValider->isEnabled());
    f.ListeParticipants->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    f.BtnValider->click();
  });
  DoubleCliquer(Rang(LigneConseilPresident));
  // In name order.
  EXPECT_EQ(lignesVues, (std::vector<std::string>{"M. Petit", "Mme Durand"}));
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseilDeNom("Mme Durand"));
  const std::uint32_t durand = WinPresidentConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseilDeNom("M. Petit"));
  const std::uint32_t petit = WinPresidentConseil::Unite().NumeroCourant();
  for (const std::uint32_t c : conseils_) EXPECT_EQ(President(c), durand);
  // The window shows him again, the change made.
  EXPECT_TRUE(fenetre_->isVisible());
  ASSERT_GE(Rang(LigneConseilPresident, durand), 0);

  // His row: replaced by the second president in both councils.
  QuandLeChoixSOuvre([&](TFicheEditionPresidents& f) {
    ASSERT_EQ(f.Lignes().size(), 2u);
    f.ListeParticipants->topLevelItem(0)->setSelected(true);
    f.BtnValider->click();
  });
  DoubleCliquer(Rang(LigneConseilPresident, durand));
  for (const std::uint32_t c : conseils_) EXPECT_EQ(President(c), petit);

  // The Delete key on his row: the question, then no president.
  const std::size_t avant = reponses_.MessagesAffiches().size();
  Supprimer(Rang(LigneConseilPresident, petit));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
  for (const std::uint32_t c : conseils_) EXPECT_EQ(President(c), 0u);
  EXPECT_EQ(Rang(LigneConseilPresident, petit), -1);
}

TEST_F(EditionConseilsEcran, AStudentDelegateMadeInTheChooserIsConvenedAndATeacherAdded) {
  Selectionner({conseils_[0]});
  QuandLeChoixSOuvre([&](TFicheEditionPresidents& f) {
    f.LigneNouveau->setText(QStringLiteral("Léa Martin"));
    EXPECT_TRUE(f.CreerDepuisLaLigneNouvelle());
    // The same name again in the class: refused with its message.
    f.LigneNouveau->setText(QStringLiteral("LÉA MARTIN"));
    EXPECT_FALSE(f.CreerDepuisLaLigneNouvelle());
    f.BtnValider->click();
  });
  DoubleCliquer(Rang(LigneConseilDelegues));
  ASSERT_TRUE(WinEleveConseil::ChercherEleveConseil(ecole_.c6A, "Léa Martin"));
  const std::uint32_t lea = WinEleveConseil::Unite().NumeroCourant();
  EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreEleve, lea,
                                                         conseils_[0]));
  EXPECT_GE(Rang(LigneConseilDelegues, lea), 0);
  EXPECT_EQ(fenetre_->NomLigne(WinRbCns::RubriqueConseils().Lignes[static_cast<std::size_t>(
                Rang(LigneConseilDelegues, lea))]),
            "Léa Martin");

  // A teacher from the teachers' heading.
  QuandLeChoixSOuvre([&](TFicheEditionPresidents& f) {
    for (int i = 0; i < f.ListeParticipants->topLevelItemCount(); ++i)
      if (f.Lignes()[static_cast<std::size_t>(i)] == ecole_.Dupont)
        f.ListeParticipants->topLevelItem(i)->setSelected(true);
    f.BtnValider->click();
  });
  DoubleCliquer(Rang(LigneConseilProfesseurs));
  EXPECT_GE(Rang(LigneConseilProfesseurs, ecole_.Dupont), 0);
}

// The modal window of that name, once it opens, given to the action.
void QuandLaFenetreSOuvre(const char* nom, std::function<void(QWidget&)> action, int essais = 400) {
  QTimer::singleShot(5, [nom, action = std::move(action), essais]() mutable {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == VersQString(nom)) {
      action(*w);
      return;
    }
    if (essais > 0) QuandLaFenetreSOuvre(nom, std::move(action), essais - 1);
  });
}

// While the base manages its students, the delegates' headings offer the
// class's students and the parents of its students; those chosen become
// delegates convened to the selected council.
TEST_F(EditionConseilsEcran, DelegatesAreMadeFromTheClasssStudentsAndTheirParents) {
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const auto gerer = base.GererEleves;
  base.GererEleves = 1;
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Abel";
  e.Prenom = "ana";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t abel = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(ecole_.c6A, abel, 2));
  ASSERT_TRUE(WinResponsable::CreerResponsable("Abel", "Marc", "", 4));
  const std::uint32_t marc = WinResponsable::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(abel));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(marc));
  Selectionner({conseils_[0]});

  QuandLaFenetreSOuvre("FicheListeSelection", [](QWidget& d) {
    auto& f = static_cast<TFicheListeSelection&>(d);
    ASSERT_EQ(LignesLstSelection::NombreLignesAffichees(), 1u);
    f.ChoisirRang(0, false);
    f.BtnValider->click();
  });
  DoubleCliquer(Rang(LigneConseilDelegues));
  ASSERT_TRUE(WinEleveConseil::ChercherEleveConseilDEleve(abel));
  const std::uint32_t delegue = WinEleveConseil::Unite().NumeroCourant();
  EXPECT_EQ(WinEleveConseil::Unite().Vue()[delegue].Nom.str(), "ABEL Ana");
  EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreEleve, delegue,
                                                         conseils_[0]));
  EXPECT_GE(Rang(LigneConseilDelegues, delegue), 0);

  QuandLaFenetreSOuvre("DialogueResponsables", [](QWidget& d) {
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("ListeResponsables"));
    ASSERT_EQ(liste->count(), 1);
    liste->item(0)->setSelected(true);
    d.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
  });
  DoubleCliquer(Rang(LigneConseilParents));
  ASSERT_TRUE(WinParentDEleveConseil::ChercherParentDeResponsable(marc));
  const std::uint32_t parent = WinParentDEleveConseil::Unite().NumeroCourant();
  EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreParent, parent,
                                                         conseils_[0]));
  EXPECT_GE(Rang(LigneConseilParents, parent), 0);
  base.GererEleves = gerer;
}

// A teacher's row toggles his compulsory mark: a click on the mark, a
// double click on his name; the chooser never opens on his row.
TEST_F(EditionConseilsEcran, ATeachersRowTogglesHisCompulsoryMark) {
  for (const std::uint32_t c : conseils_)
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(CC::Unite().Vue()[c].Cours, ecole_.Dupont, 0,
                                                         WinPeriode::AnneeComplete));
  Selectionner(conseils_);
  const auto indispensable = [&] {
    const int rang = Rang(LigneConseilProfesseurs, ecole_.Dupont);
    EXPECT_GE(rang, 0);
    return rang < 0 ? -1 : WinRbCns::RubriqueConseils().Lignes[static_cast<std::size_t>(rang)].NombreIndispensable;
  };
  // A teacher linked is compulsory at first.
  ASSERT_EQ(indispensable(), 2);
  // The watch for a chooser that should not open ends within this test: left
  // running, it would close the next test's chooser.
  const auto choix = std::make_shared<bool>(false);
  QuandLeChoixSOuvre([choix](TFicheEditionPresidents& f) {
    *choix = true;
    f.close();
  }, 20);
  // The councils are not placed: nothing to unplace, nothing asked.
  Souris(fenetre_->MultiListes, QEvent::MouseButtonPress,
         QPoint(6, Rang(LigneConseilProfesseurs, ecole_.Dupont) * 17 + 8));
  EXPECT_EQ(indispensable(), 0);
  DoubleCliquer(Rang(LigneConseilProfesseurs, ecole_.Dupont));
  EXPECT_EQ(indispensable(), 2);
  QElapsedTimer attente;
  attente.start();
  while (attente.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(*choix);
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
}

}  // namespace
}  // namespace zem::tests
