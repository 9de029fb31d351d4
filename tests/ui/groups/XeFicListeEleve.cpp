// The students list window on the offscreen platform, shown as the display
// framework shows it: the students the filter extracts, the filter bar, a
// student created from the creation row, a duplicate refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicListeEleve.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace E = WinAffEleve;
namespace RE = WinRelationRessourceEleve;

// The events go straight to the widget with sendEvent, so both handlers have run when this
// returns. The release names the left button but reports none held, as Qt does for a real click.
void Cliquer(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
// The text matters as much as the key code: a field inserts the text of the event, so keys such as
// Escape are sent with none.
void Taper(QWidget* w, int touche, const QString& texte = {}) {
  for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &e);
  }
}
int Saisies_ = 0;
// Needs a field already open, hence its use inside PendantSaisie. The text must be ASCII: it is
// sent byte by byte, and an accented UTF-8 letter would arrive as two characters.
void Ecrire(const std::string& texte) {
  ++Saisies_;
  QWidget* champ = Saisies::ChampSimpleOuvert();
  // A failed ASSERT returns from this function only; the calling test goes on.
  ASSERT_NE(champ, nullptr);
  // The field opens with its text selected: typing replaces it.
  for (const char c : texte) Taper(champ, c, QString(QChar(c)));
  Taper(champ, Qt::Key_Return, QStringLiteral("\r"));
}
// The entry the list opens next, typed once it shows.
void PendantSaisie(std::function<void()> action, int essais = 200) {
  // Each look at the field waits for a turn of the event loop, so one must be running. After the
  // first look and 200 retries the action is dropped without a word, and the caller notices by
  // what was not typed.
  QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
    if (Saisies::ChampSimpleOuvert())
      action();
    else if (essais > 0)
      PendantSaisie(std::move(action), essais - 1);
  });
}

// Three students: two of 6A, one without class.
struct EcoleEleves : EcoleGrilles {
  std::uint32_t a = 0, b = 0, c = 0;
  EcoleEleves() {
    a = Eleve("Arnaud", "Jean", c6A);
    b = Eleve("Bertin", "Luc", c6A);
    c = Eleve("Chabert", "Zoé", 0);
    WinPreference::InfosBaseCourante().GererEleves = 1;
    // Type 1 is what the type combo shows at index 0. Choice 0 lists all three students, choice 2
    // only the one without class.
    E::TypeFiltreEleves() = 1;
    E::ChoixFiltreEleves() = 0;
    E::AppliquerFiltre();
  }
  static std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe) {
    // The buffer is shared by the whole table, so it is initialised first, lest fields of the
    // student before remain.
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = prenom;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    // Class 0 creates no membership, which is what makes a student without class.
    if (classe) {
      EXPECT_TRUE(RE::CreerRelationRessourceEleve(classe, n, 2));
    }
    return n;
  }
};

// Hote is declared first and so destroyed last, after the list shown in it.
struct FenetreEleves {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeEleves> Fenetre = std::make_shared<TFicheListeEleves>();

  // List kind 4 has to be the same in the composition and in InfosListe. The list is registered
  // before it is shown, then sized to its host, 900 by 400, and filled.
  FenetreEleves() {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 4;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(4).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(900, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(900, 400);
    TRectAffichage r{0, 0, 900, 400};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  // The current composition and the registered list are program-wide and would outlive this
  // object, so both are put back, and the shared selection is emptied for the next test.
  ~FenetreEleves() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(4).Liste = WinAffichage::InfosListe(4).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(4).Selection);
  }
  // Rows count from 1, in the order displayed; an empty list gives an empty vector.
  std::vector<std::uint32_t> Eleves() const {
    std::vector<std::uint32_t> v;
    for (std::uint32_t r = 1; r <= Fenetre->Lignes()->Nombre(); ++r)
      v.push_back(Fenetre->Lignes()->Ligne(r)->Eleve);
    return v;
  }
};

TEST(FicheListeEleves, ShowsTheStudentsTheFilterExtracts) {
  EcoleEleves e;
  FenetreEleves f;
  TFicheListeEleves& w = *f.Fenetre;
  ASSERT_NE(w.Lignes(), nullptr);
  EXPECT_EQ(f.Eleves(), (std::vector<std::uint32_t>{e.a, e.b, e.c}));
  EXPECT_EQ(w.Lignes()->Ligne(1)->Textes[E::ColClasse], "6A");
  EXPECT_TRUE(w.Lignes()->Ligne(3)->SansClasse);
  // The filter bar: the students without class.
  EXPECT_EQ(w.ComboTypeFiltre->currentIndex(), 0);
  w.ComboChoixFiltre->setCurrentIndex(2);
  QApplication::processEvents();
  w.Actualiser(0);
  EXPECT_EQ(f.Eleves(), std::vector<std::uint32_t>{e.c});
  EXPECT_EQ(E::ChoixFiltreEleves(), 2);
}

// The list's sort column is what the timetable prints of every student
// follow, while the list exists.
TEST(FicheListeEleves, ItsSortColumnIsThePrintsOrder) {
  EcoleEleves e;
  {
    FenetreEleves f;
    TFicheListeEleves& w = *f.Fenetre;
    EXPECT_EQ(E::ColonneTriListe, E::ColNom);
    w.ListeEleves->SetColonneTri(1, E::NomsColonnes[E::ColClasse]);
    ASSERT_TRUE(w.ListeEleves->SurTrierColonnes);
    // Called directly in place of a click on a header: it carries the column to the rows and to
    // the order of the prints.
    w.ListeEleves->SurTrierColonnes(*w.ListeEleves, 1);
    EXPECT_EQ(E::ColonneTriListe, E::ColClasse);
    EXPECT_EQ(w.Lignes()->ColonneTri(), E::ColClasse);
  }
  // The window is gone at the end of the block above, and the order is by name again.
  EXPECT_EQ(E::ColonneTriListe, E::ColNom);
}

TEST(FicheListeEleves, LookingAtTheListIsNoChangeOfTheBaseChoosingAFilterIs) {
  EcoleEleves e;
  // As a base just opened: no student extracted yet, the filter stored.
  E::ExtraireTousLesEleves(false, false);
  int modifications = 0;
  const auto precedent = UniteTable::Services.SignalerBaseModifiee;
  // The hook refers to a local counter, so it must be put back before the test ends. Only EXPECT
  // is used until then, as a failed ASSERT would return early.
  UniteTable::Services.SignalerBaseModifiee = [&] { ++modifications; };
  {
    FenetreEleves f;
    // The window has extracted the students again by itself from the stored filter.
    EXPECT_EQ(f.Eleves(), (std::vector<std::uint32_t>{e.a, e.b, e.c}));
    EXPECT_EQ(modifications, 0);
    f.Fenetre->ComboChoixFiltre->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_GT(modifications, 0);
  }
  UniteTable::Services.SignalerBaseModifiee = precedent;
}

TEST(FicheListeEleves, AStudentIsCreatedFromTheCreationRowAndADuplicateRefused) {
  EcoleEleves e;
  FenetreEleves f;
  TFicheListeEleves& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeEleves->ListeInterne();
  // The creation row is the last fixed row: with two fixed rows it is row 1, and the data start at
  // row 2.
  const QPoint creation = interne.RectangleCellule(0, interne.FixedRows() - 1).center();
  const auto creer = [&](const std::string& nom, const std::string& prenom,
                         const std::string& sexe) {
    // Queued before the click, since the entries are typed while the click is still being handled.
    // Each step queues the next only after its own field is written.
    PendantSaisie([=] {
      Ecrire(nom);
      PendantSaisie([=] {
        Ecrire(prenom);
        PendantSaisie([=] {
          Ecrire("12/03/2010");
          PendantSaisie([=] {
            Ecrire(sexe);
            // The sequence goes on with a new creation: left with Esc.
            PendantSaisie([] { Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Escape); });
          });
        });
      });
    });
    Cliquer(interne.viewport(), creation);
  };
  creer("Durand", "Ana", "f");
  // Name, first name, date and sex; the Esc is not counted.
  EXPECT_EQ(Saisies_, 4);
  // The date typed, 12/03/2010, is read day first: 12 March.
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Durand", "Ana", EncodeDate(2010, 3, 12)));
  // A copy, because the shared buffer changes with the current student.
  const TEleve nouveau = *WinEleve::Unite().Tampon();
  EXPECT_EQ(nouveau.Sexe, 1);
  EXPECT_TRUE(nouveau.EstExtrait);
  w.Actualiser(0);
  EXPECT_EQ(f.Eleves().size(), 4u);
  // The same name, first name and date: refused with its message.
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  // Only the sex differs, and it does not make another student.
  creer("Durand", "Ana", "M");
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Un élève de mêmes nom, prénom et date de naissance existe déjà.");
  EXPECT_EQ(WinEleve::NombreDEleves(), 4u);
}

}  // namespace
}  // namespace zem::tests
