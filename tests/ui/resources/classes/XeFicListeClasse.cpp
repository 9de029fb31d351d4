// The classes list window on the offscreen platform, shown as the display
// framework shows it: its rows and counts, the deploy button showing the
// parts, the statistics button switching the columns, a class created from
// the creation row, the Delete key refused for a class with courses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

#include <memory>
#include <string>

#include "EcoleClasses.h"
#include "app/noyau/WinAffichage.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "model/resources/WinClasse.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/classes/FicListeClasse.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AC = WinAffClasse;

// The user's gestures: a click, a key with its text, the action run from
// the event loop once the entry the next code opens shows.
void Cliquer(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
void Taper(QWidget* w, int touche, const QString& texte = {}) {
  for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &e);
  }
}
void PendantSaisie(std::function<void()> action, int essais = 200) {
  QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
    if (Saisies::ChampSimpleOuvert())
      action();
    else if (essais > 0)
      PendantSaisie(std::move(action), essais - 1);
  });
}

struct FenetreClasses {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeClasses> Fenetre = std::make_shared<TFicheListeClasses>();

  FenetreClasses() {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 3;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(3).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(700, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(700, 400);
    TRectAffichage r{0, 0, 700, 400};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreClasses() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(3).Liste = WinAffichage::InfosListe(3).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    AC::ListeDeployee = false;
  }
  std::vector<std::string> Colonnes() const {
    std::vector<std::string> v;
    for (const char* nom : WinColon::Catalogue(WinColon::TTypeListe::Classes))
      if (Fenetre->ListeClasses->ColonneAfficheeParNom(nom)) v.push_back(nom);
    return v;
  }
};

bool Contient(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(FicheListeClasses, ShowsTheClassesAndTheirPartsWhenDeployed) {
  EcoleClasses e;
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  ASSERT_NE(w.Lignes(), nullptr);
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  w.RecupereCompteurs(total, affiches, selectionnes);
  EXPECT_EQ(total, 4);
  EXPECT_EQ(affiches, 4);
  EXPECT_EQ(w.ListeClasses->GetRowCount() - w.ListeClasses->GetFixedRows(), 4);
  // The deploy button: the parts under their class.
  w.ListeClasses->BoutonDeploiement()->click();
  QApplication::processEvents();
  w.Actualiser(1);
  EXPECT_TRUE(AC::ListeDeployee);
  EXPECT_EQ(EcoleClasses::Noms(*w.Lignes()),
            (std::vector<std::string>{"3D", "4C", "5B", "6A", "6A/G1", "6A/G2"}));
  EXPECT_EQ(w.ListeClasses->GetRowCount() - w.ListeClasses->GetFixedRows(), 6);
  // A part selected is published as the part of its class.
  const std::uint32_t rang = w.Lignes()->RangDeElement(e.c6A | (e.g1 << 16));
  w.ListeClasses->SelectionnerLigne(static_cast<int>(rang));
  w.ListeClasses->ListeInterne()->NotifierSelection();
  EXPECT_EQ(WinAffichage::GenreRessourceCourante, 3u);
  EXPECT_EQ(WinAffichage::NumeroRessourceCourante, e.g1);
}

TEST(FicheListeClasses, TheStatisticsButtonSwitchesTheColumns) {
  EcoleClasses e;
  FenetreClasses f;
  const std::vector<std::string> caracteristiques = f.Colonnes();
  EXPECT_TRUE(Contient(caracteristiques, "ColClasseNiv"));
  EXPECT_FALSE(Contient(caracteristiques, "ColClasseTrouGlobal"));
  f.Fenetre->BoutonStatistiques->click();
  QApplication::processEvents();
  const std::vector<std::string> statistiques = f.Colonnes();
  EXPECT_TRUE(Contient(statistiques, "ColClasseTrouGlobal"));
  EXPECT_FALSE(Contient(statistiques, "ColClasseNiv"));
  EXPECT_TRUE(Contient(statistiques, "ColClasseNom"));
  f.Fenetre->BoutonStatistiques->click();
  QApplication::processEvents();
  EXPECT_EQ(f.Colonnes(), caracteristiques);
}

TEST(FicheListeClasses, AClassIsCreatedFromTheCreationRowAndDeleteRefusesAUsedOne) {
  EcoleClasses e;
  e.Cours(e.Francais, 2, AB, {{L::Classe, e.c5B}});
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeClasses->ListeInterne();
  const QPoint creation = interne.RectangleCellule(0, interne.FixedRows() - 1).center();
  bool ouverte = false;
  PendantSaisie([&] {
    ouverte = true;
    for (const char c : std::string("6E")) Taper(Saisies::ChampSimpleOuvert(), c, QString(QChar(c)));
    Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Return, QStringLiteral("\r"));
    // The sequence goes on with a new creation: left with Esc.
    PendantSaisie([] { Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Escape); });
  });
  Cliquer(interne.viewport(), creation);
  ASSERT_TRUE(ouverte);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6E"));
  const std::uint32_t c6E = WinClasse::Unite().NumeroCourant();
  EXPECT_TRUE(WinClasse::Unite().Vue().Si(c6E)->EstExtraite);
  w.Actualiser(0);
  EXPECT_NE(w.Lignes()->LigneDeElement(c6E), nullptr);
  // Delete on 5B, which has a course: refused, naming why.
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  w.ListeClasses->ViderSelection();
  w.ListeClasses->SelectionnerLigne(static_cast<int>(w.Lignes()->RangDeElement(e.c5B)));
  w.ListeClasses->ListeInterne()->NotifierSelection();
  Taper(interne.viewport(), Qt::Key_Delete);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "La classe 5B ne peut être supprimée : elle est utilisée par des cours.");
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("5B"));
}

// Rows dragged and released over a zoom grid are shown there, never
// deleted; released elsewhere, the deletion is asked for.
TEST(FicheListeClasses, ADropOnAZoomGridDeletesNothing) {
  EcoleClasses e;
  FenetreClasses f;
  auto& liste = *f.Fenetre->ListeClasses;
  liste.SelectionnerLigne(1);
  const auto garde = WinCustomFicheListe::Services.CurseurSurGrilleZoom;
  const std::uint32_t avant = WinClasse::Unite().Nombre();
  {
    WinCustomFicheListe::Services.CurseurSurGrilleZoom = [] { return true; };
    ReponsesScriptees reponses;  // no question asked
    liste.SurSuppression(*liste.ListeInterne());
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  {
    WinCustomFicheListe::Services.CurseurSurGrilleZoom = [] { return false; };
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    liste.SurSuppression(*liste.ListeInterne());
    EXPECT_FALSE(reponses.MessagesAffiches().empty());
  }
  WinCustomFicheListe::Services.CurseurSurGrilleZoom = garde;
  EXPECT_EQ(WinClasse::Unite().Nombre(), avant);
}

// Under a display that asks for them, the courses not placed of the first
// selected class fold under the list and follow the selection, the list
// leaving them room; they are given back when the list is hidden.
TEST(FicheListeClasses, TheCoursesNotPlacedFollowTheSelection) {
  EcoleClasses e;
  FenetreClasses f;
  auto& w = *f.Fenetre;
  TPanneauCoursNonPlaces& panneau = *w.PanelCoursNonPlace;
  EXPECT_EQ(panneau.CoursNonPlaces(), nullptr);
  EXPECT_TRUE(panneau.isHidden());
  const int hauteurSeule = w.ListeClasses->height();

  w.Afficher(&f.Hote, 8);
  w.Actualiser(0);
  TFicheCrsNonPlaces* cours = panneau.CoursNonPlaces();
  ASSERT_NE(cours, nullptr);
  EXPECT_FALSE(panneau.isHidden());
  EXPECT_LT(w.ListeClasses->height(), hauteurSeule);
  w.ListeClasses->SelectionnerLigne(1);
  w.Actualiser(0);
  ASSERT_NE(WinAffichage::NumeroRessourceCourante, 0u);
  EXPECT_EQ(cours->Ressource, WinAffichage::NumeroRessourceCourante);
  EXPECT_EQ(cours->GenreRessource, WinAffichage::GenreRessourceCourante);

  w.Masquer();
  EXPECT_EQ(FicCrsNP::Fiche(), nullptr);
  EXPECT_EQ(panneau.CoursNonPlaces(), nullptr);
}

}  // namespace
}  // namespace zem::tests
