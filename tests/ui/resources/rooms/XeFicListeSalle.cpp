// The rooms list window on the offscreen platform, shown as the display
// framework shows it: its title, rows and counts, and the room of the first
// selected row made the displays' current resource (its outermost group).

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "ui/grids/EcoleSalles.h"
#include "app/noyau/WinAffichage.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/rooms/FicListeSalle.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XeSkinListe.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// A click of the left button on a point of a widget.
void Cliquer(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
// A key pressed and released, with its text.
void Taper(QWidget* w, int touche, const QString& texte = {}) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &relache);
}
// The action run from the event loop once the entry the next code opens shows.
void PendantSaisie(std::function<void()> action, int essais = 200) {
  QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
    if (Saisies::ChampSimpleOuvert())
      action();
    else if (essais > 0)
      PendantSaisie(std::move(action), essais - 1);
  });
}

struct FenetreSalles {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeSalles> Fenetre = std::make_shared<TFicheListeSalles>();

  FenetreSalles() {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 6;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(6).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(500, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(500, 400);
    TRectAffichage r{0, 0, 500, 400};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreSalles() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(6).Liste = WinAffichage::InfosListe(6).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(6).Selection);
  }
};

TEST(FicheListeSalles, ShowsTheTreeAndPublishesTheFirstSelectedRoom) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  FenetreSalles f;
  TFicheListeSalles& w = *f.Fenetre;
  ASSERT_NE(w.Lignes(), nullptr);
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  w.RecupereCompteurs(total, affiches, selectionnes);
  // Every room but the default one; shown: those extracted.
  EXPECT_EQ(total, static_cast<std::int32_t>(WinSalle::Unite().Nombre()) - 1);
  EXPECT_EQ(affiches, static_cast<std::int32_t>(w.Lignes()->Nombre()));
  EXPECT_EQ(w.ListeSalles->GetRowCount() - w.ListeSalles->GetFixedRows(), affiches);
  EXPECT_EQ(w.ListeSalles->NombreColonnes(), 6);
  EXPECT_TRUE(w.PanelFenetreSalles->isVisible());
  // The list itself shows, though its columns were set while it was hidden.
  EXPECT_TRUE(w.ListeSalles->isVisible());
  EXPECT_GT(w.ListeSalles->height(), 300);

  const std::uint32_t rang = w.Lignes()->RangDe(e.laboA);
  ASSERT_NE(rang, 0u);
  w.ListeSalles->SelectionnerLigne(static_cast<int>(rang));
  w.ListeSalles->ListeInterne()->NotifierSelection();
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  w.RecupereSelection(selection);
  ASSERT_EQ(selection.Nombre, 1u);
  EXPECT_EQ(selection.Valeur(1), e.laboA);
  Traces::LibererListe(selection);
  EXPECT_EQ(WinAffichage::InfosListe(6).Selection.Nombre, 1u);
  EXPECT_EQ(WinAffichage::GenreRessourceCourante, 4u);
  EXPECT_EQ(WinAffichage::NumeroRessourceCourante, e.sciences);

  // The selection survives a refresh after a change of the base.
  ASSERT_TRUE(WinSalle::SupprimerSalle(e.b12, true));
  w.Actualiser(0);
  EXPECT_EQ(w.Lignes()->LigneDe(e.b12), nullptr);
  EXPECT_EQ(w.ListeSalles->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(w.ListeSalles->LigneSelectionnee(1), static_cast<int>(w.Lignes()->RangDe(e.laboA)));
}

// The user's way: a click on the creation row, a name typed, Enter: the
// room is made, extracted and shown first.
TEST(FicheListeSalles, ARoomIsCreatedFromTheCreationRow) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  FenetreSalles f;
  TFicheListeSalles& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeSalles->ListeInterne();
  const QPoint creation =
      interne.RectangleCellule(0, interne.FixedRows() - 1).center();
  bool ouverte = false;
  PendantSaisie([&] {
    TChampsSaisieSimple* champ = Saisies::ChampSimpleOuvert();
    ouverte = true;
    for (const char c : std::string("B13")) Taper(champ, c, QString(QChar(c)));
    Taper(champ, Qt::Key_Return, QStringLiteral("\r"));
    // The sequence goes on with a new creation: left with Esc.
    PendantSaisie([] { Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Escape); });
  });
  Cliquer(interne.viewport(), creation);
  ASSERT_TRUE(ouverte);
  ASSERT_TRUE(WinSalle::AllerALaSalleDeNom("B13"));
  const std::uint32_t b13 = WinSalle::Unite().NumeroCourant();
  EXPECT_TRUE(WinSalle::EstExtraiteSalle(b13));
  EXPECT_NE(w.Lignes()->LigneDe(b13), nullptr);
}

// The menu's select-all over the rooms list: every row shown selected, the
// kind's selection made of them, its first room the displays' resource.
TEST(FicheListeSalles, SelectAllSelectsEveryRowShown) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  FenetreSalles f;
  TFicheListeSalles& w = *f.Fenetre;
  WinCustomFicheListe::ToutSelectionner(6);
  const auto lignes = static_cast<int>(w.Lignes()->Nombre());
  EXPECT_EQ(w.ListeSalles->NombreLignesSelectionnees(), lignes);
  EXPECT_EQ(static_cast<int>(WinAffichage::InfosListe(6).Selection.Nombre), lignes);
  // The first of the selection (by number) gives the displays' resource.
  std::uint32_t numero = 0, genre = 0;
  ASSERT_TRUE(WinAffSalle::RessourceDElementSalle(WinAffichage::InfosListe(6).Selection.Valeur(1),
                                                  numero, genre));
  EXPECT_EQ(WinAffichage::GenreRessourceCourante, genre);
  EXPECT_EQ(WinAffichage::NumeroRessourceCourante, numero);
}

// Rows dragged and released over a zoom grid are shown there, never
// deleted; released elsewhere, the deletion is asked for.
TEST(FicheListeSalles, ADropOnAZoomGridDeletesNothing) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  FenetreSalles f;
  auto& liste = *f.Fenetre->ListeSalles;
  liste.SelectionnerLigne(1);
  const auto garde = WinCustomFicheListe::Services.CurseurSurGrilleZoom;
  const std::uint32_t avant = WinSalle::Unite().Nombre();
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
  EXPECT_EQ(WinSalle::Unite().Nombre(), avant);
}

// Under a display that asks for them, the courses not placed of the first
// selected room fold under the list and follow the selection, the list
// leaving them room; they are given back when the list is hidden.
TEST(FicheListeSalles, TheCoursesNotPlacedFollowTheSelection) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  FenetreSalles f;
  auto& w = *f.Fenetre;
  TPanneauCoursNonPlaces& panneau = *w.PanelCoursNonPlace;
  EXPECT_EQ(panneau.CoursNonPlaces(), nullptr);
  EXPECT_TRUE(panneau.isHidden());
  const int hauteurSeule = w.ListeSalles->height();

  w.Afficher(&f.Hote, 8);
  w.Actualiser(0);
  TFicheCrsNonPlaces* cours = panneau.CoursNonPlaces();
  ASSERT_NE(cours, nullptr);
  EXPECT_FALSE(panneau.isHidden());
  EXPECT_LT(w.ListeSalles->height(), hauteurSeule);
  w.ListeSalles->SelectionnerLigne(1);
  w.Actualiser(0);
  ASSERT_NE(WinAffichage::NumeroRessourceCourante, 0u);
  EXPECT_EQ(cours->Ressource, WinAffichage::NumeroRessourceCourante);
  EXPECT_EQ(cours->GenreRessource, WinAffichage::GenreRessourceCourante);

  w.Masquer();
  EXPECT_EQ(FicCrsNP::Fiche(), nullptr);
  EXPECT_EQ(panneau.CoursNonPlaces(), nullptr);
}

// The site cell: a double click opens the sites, in their order, in the
// selection pop-up; the site chosen is the room's. A room inside a group
// takes its group's site: its cell opens nothing.
TEST(FicheListeSalles, TheSiteCellTakesTheSiteChosen) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  ASSERT_TRUE(WinSite::CreerSite("Annexe", WinSite::CouleurParDefaut));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  // With two sites the column shows.
  WinColon::AdapterColonnesSites();
  FenetreSalles f;
  TFicheListeSalles& w = *f.Fenetre;
  std::vector<std::string> proposes;
  int ouvertures = 0;
  const auto garde = FicListeSalle::Services.ChoisirSite;
  FicListeSalle::Services.ChoisirSite = [&](const QRect&, const std::vector<std::string>& noms,
                                            int& rang) {
    ++ouvertures;
    proposes = noms;
    const auto it = std::find(noms.begin(), noms.end(), "Annexe");
    rang = static_cast<int>(it - noms.begin());
    return it != noms.end();
  };
  TZemCustomList& interne = *w.ListeSalles->ListeInterne();
  int colonne = -1;
  for (int x = 0; x < interne.ColCount(); ++x)
    if (w.ListeSalles->NomColonneAffichee(x + 1) == "ColSalleSite") colonne = x;
  ASSERT_GE(colonne, 0);
  const auto doubleCliquer = [&](std::uint32_t salle) {
    const int y = interne.FixedRows() + static_cast<int>(w.Lignes()->RangDe(salle)) - 1;
    const QPoint p = interne.RectangleCellule(colonne, y).center();
    QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(p), QPointF(interne.viewport()->mapToGlobal(p)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(interne.viewport(), &d);
    QMouseEvent r(QEvent::MouseButtonRelease, QPointF(p), QPointF(interne.viewport()->mapToGlobal(p)),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(interne.viewport(), &r);
  };
  doubleCliquer(e.a20);
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(proposes.size(), WinSite::Unite().Nombre());
  EXPECT_TRUE(std::is_sorted(proposes.begin(), proposes.end()));
  EXPECT_EQ(WinSalle::Unite().Vue().Si(e.a20)->Site, annexe);
  EXPECT_EQ(w.Lignes()->LigneDe(e.a20)->Cellules[WinAffSalle::ColonneSite].Texte, "Annexe");
  doubleCliquer(e.laboA);
  EXPECT_EQ(ouvertures, 1);
  FicListeSalle::Services.ChoisirSite = garde;
}

}  // namespace
}  // namespace zem::tests
