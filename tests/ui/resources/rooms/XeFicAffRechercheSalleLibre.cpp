// The free-room search display on the offscreen platform, driven as a user
// does: the search asked with its button, a place clicked on the week grid,
// rooms chosen in the list, the course made (rooms tab) or placed (courses
// tab, one course selected) with its button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

#include "ui/grids/EcoleSalles.h"
#include "app/noyau/WinAffichage.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclgrill.h"
#include "ui/resources/rooms/FicAffRechercheSalleLibre.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace recherche_libre {

void Cliquer(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

// The display shown in a host as the main window shows it, in the tab of a
// list kind (6 rooms, 7 courses).
struct Affichage {
  QWidget Hote;
  TCompositionAffichage Composition;
  TFicheAffRechercheSalleLibre* Fiche = new TFicheAffRechercheSalleLibre;

  explicit Affichage(std::uint8_t genreListe) {
    WinDomaine::SemainesSelectionnees = AnneeEntiere;
    Composition.GenreListe = genreListe;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(900, 700);
    Fiche->Attacher(&Hote);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(900, 700);
    Fiche->DefinirEmplacement(taille, TRectAffichage{0, 0, 900, 700});
    Fiche->PanelSalleLibre->setGeometry(0, 0, 900, 700);
    Hote.show();
    QApplication::processEvents();
  }
  ~Affichage() {
    Fiche->Detacher();
    delete Fiche;
    WinAffichage::DefinirCompositionCourante(nullptr);
    Traces::ViderListe(WinAffichage::InfosListe(7).Selection);
  }
  // A click on the grid's cell of a day and a place of the day (right half:
  // the weeks B).
  void CliquerPlace(int jour, int place, bool droite = false) {
    const QRect r = Fiche->GrilleSalles->RectCellule(TListCoord{jour, place});
    const QPoint p(droite ? r.right() - 2 : r.left() + 2, r.center().y());
    Cliquer(Fiche->GrilleSalles->PanneauCellules(), p);
  }
  // A click on a data row of the rooms list (from 1), Ctrl held to add it.
  void CliquerLigne(int ligne) {
    TZemCustomList& l = *Fiche->RechercheListeSalles->ListeInterne();
    const QPoint p = l.RectangleCellule(0, l.FixedRows() + ligne - 1).center();
    Cliquer(l.viewport(), p);
  }
};

std::size_t Fois(const std::vector<std::uint32_t>& v, std::uint32_t s) {
  return static_cast<std::size_t>(std::count(v.begin(), v.end(), s));
}

TEST(FicheSallesLibres, ACourseIsMadeInTheRoomChosenAtThePlaceClicked) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  e.Cours(e.Maths, 2, AB, {{4, e.s101}}, 22);
  Affichage a(6);
  TFicheAffRechercheSalleLibre& f = *a.Fiche;
  // One hour (two places) every week by default; the grid waits for a search.
  EXPECT_EQ(f.SaisieDuree->ItemIndex(), 1);
  EXPECT_FALSE(f.GrilleSalles->isEnabled());
  EXPECT_EQ(f.PlacerCreerLeCours->Caption(), "Créer le cours");
  f.Rechercher->click();
  ASSERT_TRUE(f.GrilleSalles->isEnabled());
  // Day 2, place 2 (22): S101 is busy there, S102 free.
  a.CliquerPlace(1, 2);
  EXPECT_EQ(f.PlaceChoisie(), 22);
  EXPECT_EQ(Fois(f.SallesDeLaPlace(), e.s101), 0u);
  const auto& salles = f.SallesDeLaPlace();
  const auto it = std::find(salles.begin(), salles.end(), e.s102);
  ASSERT_NE(it, salles.end());
  EXPECT_EQ(f.RechercheListeSalles->ListeInterne()->RowCount() -
                f.RechercheListeSalles->ListeInterne()->FixedRows(),
            static_cast<int>(salles.size()));
  // A place where the hour runs past the day: no place, no rooms.
  a.CliquerPlace(0, 19);
  EXPECT_EQ(f.PlaceChoisie(), WinLibre::AucunePlace);
  EXPECT_TRUE(f.SallesDeLaPlace().empty());
  a.CliquerPlace(1, 2);
  EXPECT_FALSE(f.PlacerCreerLeCours->isEnabled());
  a.CliquerLigne(static_cast<int>(it - f.SallesDeLaPlace().begin()) + 1);
  ASSERT_TRUE(f.PlacerCreerLeCours->isEnabled());
  f.MatiereDuCours->SetItemIndex(f.MatiereDuCours->IndiceDe("Français"));
  f.PlacerCreerLeCours->click();
  ASSERT_TRUE(C::AllerAuCoursDeRessourceALaPlace(4, e.s102, 22, AB, false, AnneeEntiere));
  EXPECT_EQ(C::Unite().Tampon()->Matiere, e.Francais);
  EXPECT_EQ(C::Unite().Tampon()->Duree, 2);
}

TEST(FicheSallesLibres, FromTheCoursesTabTheSelectedCourseIsPlaced) {
  EcoleSalles e;
  EcoleSalles::ToutExtraire();
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{0, e.Dupont}});
  e.Cours(e.Francais, 2, AB, {{0, e.Dupont}}, 8);
  {
    // Nothing selected in the courses list: a message, no search.
    Affichage a(7);
    EXPECT_FALSE(a.Fiche->Rechercher->isEnabled());
    EXPECT_TRUE(a.Fiche->PanelInfos->isVisibleTo(a.Fiche->PanelSalleLibre));
    EXPECT_EQ(DepuisQString(a.Fiche->CaptionInfos->text()),
              "Sélectionnez un cours dans la liste des cours.");
  }
  Traces::InsererTrie(cours, WinAffichage::InfosListe(7).Selection);
  Affichage a(7);
  TFicheAffRechercheSalleLibre& f = *a.Fiche;
  ASSERT_TRUE(f.ModeCours());
  EXPECT_EQ(f.PlacerCreerLeCours->Caption(), "Placer le cours");
  f.Rechercher->click();
  // Dupont is busy at 8-9: the course may not start at 8.
  a.CliquerPlace(0, 8);
  EXPECT_TRUE(f.SallesDeLaPlace().empty());
  a.CliquerPlace(0, 10);
  ASSERT_FALSE(f.SallesDeLaPlace().empty());
  a.CliquerLigne(1);
  const std::uint32_t salle = f.SallesDeLaPlace().front();
  f.PlacerCreerLeCours->click();
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_EQ(C::Unite().Tampon()->Place, 10);
  EXPECT_TRUE(L::RessourceDansCours(4, salle, cours, AnneeEntiere, false, true));
}

}  // namespace recherche_libre
}  // namespace zem::tests
