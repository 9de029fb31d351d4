// The teachers list window on the offscreen platform, shown as the display
// framework shows it: every teacher in the 45 declared columns, the
// statistics button switching the columns, the sort cursor moved to another
// column, the civility given to three selected teachers through the list,
// the tab of the courses not placed unfolded under it, and the caption of
// the folded tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/DessinsListes.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinTri.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;

struct FenetreProfesseurs {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeProfesseurs> Fenetre = std::make_shared<TFicheListeProfesseurs>();

  explicit FenetreProfesseurs(std::uint16_t options = 2) {
    WinAffichage::GroupeDeTravailCourant = 3;
    Composition.GenreListe = 2;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(2).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(1000, 500);
    Fenetre->Afficher(&Hote, options);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(1000, 500);
    TRectAffichage r{0, 0, 1000, 500};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreProfesseurs() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(2).Liste = WinAffichage::InfosListe(2).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::GroupeDeTravailCourant = 0;
  }
  std::vector<std::string> Colonnes() const {
    std::vector<std::string> v;
    for (const char* nom : WinColon::Catalogue(WinColon::TTypeListe::Professeurs))
      if (Fenetre->ListeProfesseurs->ColonneAfficheeParNom(nom)) v.push_back(nom);
    return v;
  }
  std::vector<std::uint32_t> Ordre() const {
    Fenetre->Lignes()->Actualiser();
    return Fenetre->Lignes()->Ordre();
  }
};

bool Contient(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The whole flow a timetabler follows: the list shown, switched to the
// statistics, sorted by first name, three teachers selected and given a
// civility from the Edit menu's command.
TEST(FicheListeProfesseurs, ShownSwitchedToStatisticsSortedAndThreeTeachersGivenACivility) {
  EcoleGrilles e;
  WinProfesseur::ModifierPrenomProfesseur(e.Dupont, "Zoé");
  WinProfesseur::ModifierPrenomProfesseur(e.Martin, "Anne");
  WinTri::Etat().Reglages.Professeurs[0] = AP::ColProfNom;
  FenetreProfesseurs f;
  TFicheListeProfesseurs& w = *f.Fenetre;
  ASSERT_NE(w.Lignes(), nullptr);
  EXPECT_EQ(w.ListeProfesseurs->NombreColonnes(), 45);
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  w.RecupereCompteurs(total, affiches, selectionnes);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(affiches, 3);
  EXPECT_EQ(f.Ordre(), (std::vector<std::uint32_t>{e.Bernard, e.Dupont, e.Martin}));

  // Statistics: the gaps come, the overtime and the discipline go; back again.
  const std::vector<std::string> caracteristiques = f.Colonnes();
  EXPECT_TRUE(Contient(caracteristiques, "ColProfHSA"));
  EXPECT_FALSE(Contient(caracteristiques, "ColProfTrouCumul"));
  w.BoutonStatistiques->click();
  QApplication::processEvents();
  const std::vector<std::string> statistiques = f.Colonnes();
  EXPECT_TRUE(Contient(statistiques, "ColProfTrouCumul"));
  EXPECT_FALSE(Contient(statistiques, "ColProfHSA"));
  EXPECT_FALSE(Contient(statistiques, "ColProfDisci"));
  EXPECT_TRUE(Contient(statistiques, "ColProfNom"));

  // The sort cursor moved to the first names: the order and the setting follow.
  w.ListeProfesseurs->SetColonneTri(1, "ColProfPrenom");
  QApplication::processEvents();
  EXPECT_EQ(WinTri::Etat().Reglages.Professeurs[0], AP::ColProfPrenom);
  EXPECT_EQ(f.Ordre(), (std::vector<std::uint32_t>{e.Martin, e.Bernard, e.Dupont}));

  // Three teachers selected; the civility of rank 3 chosen and confirmed.
  for (int rang = 1; rang <= 3; ++rang) w.ListeProfesseurs->SelectionnerLigne(rang);
  w.ListeProfesseurs->ListeInterne()->NotifierSelection();
  EXPECT_EQ(WinAffichage::InfosListe(2).Selection.Nombre, 3u);
  WinAffRessource::ServicesModification.Choisir = [](const WinAffRessource::TChoixParametre&) {
    return 3u;
  };
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  WinAffRessource::ModifierCiviliteSelection();
  WinAffRessource::ServicesModification = {};
  const std::uint32_t civilite =
      Xi::NumeroAuRang(WinCivilite::Unite().Handle(), 3, WinCivilite::IndexLibelle);
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard}) {
    EXPECT_EQ(WinProfesseur::Unite().Valeur(p, &TProfesseur::Civilite), civilite);
    EXPECT_EQ(w.Lignes()->LigneDe(p)->Textes[AP::ColProfCiv], WinCivilite::LibelleCivilite(civilite));
  }
  // The courses not placed under the list, asked by the display: one course
  // of the three teachers left off the grid; the tab counts it and, unfolded,
  // takes room from the list for the docked window, which follows the
  // teacher selected.
  e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                              {L::Professeur, e.Bernard}});
  const auto depliees = PanneauCoursNonPlaces::PagesDepliees;
  PanneauCoursNonPlaces::PagesDepliees = {};
  w.Afficher(&f.Hote, 8);
  w.Actualiser(0);
  TPanneauCoursNonPlaces& panneau = *w.PanelCoursNonPlace;
  TFicheCrsNonPlaces* cours = panneau.CoursNonPlaces();
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(panneau.TabCoursNonPlaces->Caption(), "Cours non placés 1");
  EXPECT_EQ(cours->Ressource, WinAffichage::NumeroRessourceCourante);
  // Another course of the teacher taken off the grid: once the window lists
  // its courses again (as after a placement, a calculation or "Tout
  // placer"), the tab counts them, without another teacher being chosen.
  {
    const std::uint32_t autre = e.Cours(e.Maths, 2, AB, {{L::Professeur, cours->Ressource}}, 3);
    cours->Remplir();
    EXPECT_EQ(panneau.TabCoursNonPlaces->Caption(), "Cours non placés 1");
    EcoleGrilles::Placer(autre, -1, AB);
    cours->Remplir();
    EXPECT_EQ(panneau.TabCoursNonPlaces->Caption(), "Cours non placés 2");
    EcoleGrilles::Placer(autre, 3, AB);
    cours->Remplir();
    EXPECT_EQ(panneau.TabCoursNonPlaces->Caption(), "Cours non placés 1");
  }
  const int pliee = w.ListeProfesseurs->height();
  panneau.PageCoursNonPlaces->SetDeplie(true);
  panneau.PageCoursNonPlaces->OnBascule(*panneau.PageCoursNonPlaces);
  QApplication::processEvents();
  // Remembered for the next showing of the list.
  EXPECT_NE(PanneauCoursNonPlaces::PagesDepliees, decltype(depliees){});
  EXPECT_LT(w.ListeProfesseurs->height(), pliee);
  PanneauCoursNonPlaces::PagesDepliees = depliees;
  w.Afficher(&f.Hote, 2);
  w.Actualiser(0);

  // Back to the characteristics for the next tests.
  w.BoutonStatistiques->click();
  QApplication::processEvents();
  EXPECT_EQ(f.Colonnes(), caracteristiques);
  WinTri::Etat().Reglages.Professeurs[0] = AP::ColProfNom;
}

TEST(FicheListeProfesseurs, TheTabOfTheCoursesNotPlacedTellsTheirNumber) {
  EcoleGrilles e;
  FenetreProfesseurs f;
  TFicheListeProfesseurs& w = *f.Fenetre;
  // Not asked by the display: no tab, no window of the courses not placed.
  TPanneauCoursNonPlaces& p = *w.PanelCoursNonPlace;
  EXPECT_FALSE(p.Demande());
  EXPECT_EQ(p.CoursNonPlaces(), nullptr);
  EXPECT_TRUE(p.isHidden());
  p.MettreAJourOnglet(0);
  EXPECT_EQ(p.TabCoursNonPlaces->Caption(), "Aucun cours non placé");
  EXPECT_FALSE(p.TabCoursNonPlaces->isEnabled());
  p.MettreAJourOnglet(12);
  EXPECT_EQ(p.TabCoursNonPlaces->Caption(), "Cours non placés 12");
  EXPECT_TRUE(p.TabCoursNonPlaces->isEnabled());
  // The display's option bit asks for it.
  EXPECT_TRUE(PanneauCoursNonPlaces::Demande(nullptr, 8));
  EXPECT_FALSE(PanneauCoursNonPlaces::Demande(nullptr, 2));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Rows dragged and released over a zoom grid are shown there, never
// deleted; released elsewhere, the deletion is asked for.
TEST(FicheListeProfesseurs, ADropOnAZoomGridDeletesNothing) {
  EcoleGrilles e;
  FenetreProfesseurs f;
  TFicheListeProfesseurs& w = *f.Fenetre;
  w.ListeProfesseurs->SelectionnerLigne(1);
  const auto garde = WinCustomFicheListe::Services.CurseurSurGrilleZoom;
  const std::uint32_t avant = WinProfesseur::Unite().Nombre();
  {
    WinCustomFicheListe::Services.CurseurSurGrilleZoom = [] { return true; };
    ReponsesScriptees reponses;  // no question asked
    w.ListeProfesseurs->SurSuppression(*w.ListeProfesseurs->ListeInterne());
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  {
    WinCustomFicheListe::Services.CurseurSurGrilleZoom = [] { return false; };
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    w.ListeProfesseurs->SurSuppression(*w.ListeProfesseurs->ListeInterne());
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  }
  WinCustomFicheListe::Services.CurseurSurGrilleZoom = garde;
  EXPECT_EQ(WinProfesseur::Unite().Nombre(), avant);
}

// The maximum of overtime can be shown only while the services
// distribution's tab is.
TEST(FicheListeProfesseurs, TheOvertimeMaximumFollowsTheDistributionPreference) {
  EcoleGrilles e;
  bool& repartition = WinParametreUtilisateur::Parametres().AfficherRepartition;
  const bool avant = repartition;
  for (const bool montre : {false, true}) {
    SCOPED_TRACE(montre);
    repartition = montre;
    WinColon::DefinirOptionColonne(WinColon::GenreDuType(WinColon::TTypeListe::Professeurs),
                                   "ColProfHSMax", true, WinColon::OptionAffichee);
    FenetreProfesseurs f;
    EXPECT_EQ(Contient(f.Colonnes(), "ColProfHSMax"), montre);
  }
  repartition = avant;
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// A left click on the families column's title pops the families menu up;
// the name's title, or a right click, pops nothing.
TEST(FicheListeProfesseurs, TheFamiliesTitlePopsItsMenuUpOnALeftClickOnly) {
  EcoleGrilles e;
  FenetreProfesseurs f;
  TFicheListeProfesseurs& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeProfesseurs->ListeInterne();
  const auto titre = [&](const std::string& nom) {
    for (int c = 0; c < w.ListeProfesseurs->NombreColonnes(); ++c)
      if (w.ListeProfesseurs->NomColonneAffichee(c + 1) == nom) return interne.RectangleCellule(c, 0).center();
    return QPoint(-1, -1);
  };
  const auto presser = [&](QPoint p, Qt::MouseButton b) {
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), QPointF(interne.viewport()->mapToGlobal(p)), b, b,
                      Qt::NoModifier);
    QApplication::sendEvent(interne.viewport(), &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), QPointF(interne.viewport()->mapToGlobal(p)), b,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(interne.viewport(), &relache);
    QApplication::processEvents();
  };
  const QPoint famille = titre("ColProfFamille"), nom = titre("ColProfNom");
  ASSERT_GE(famille.x(), 0);
  presser(nom, Qt::LeftButton);
  EXPECT_FALSE(w.MenuFamilles->isVisible());
  presser(famille, Qt::RightButton);
  EXPECT_FALSE(w.MenuFamilles->isVisible());
  presser(famille, Qt::LeftButton);
  EXPECT_TRUE(w.MenuFamilles->isVisible());
  EXPECT_FALSE(w.MenuFamilles->actions().isEmpty());
  w.MenuFamilles->hide();
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Showing the list reads the teachers' details: none is made for a teacher
// without them (the base stays as it was), whose administrative cells are
// empty.
TEST(FicheListeProfesseurs, ShowingTheListMakesNoDetailsRecord) {
  EcoleGrilles e;
  const std::uint32_t avant = WinInfosProfesseur::Unite().Nombre();
  const std::uint64_t modification = WinProfesseur::Unite().Modification();
  FenetreProfesseurs f;
  ASSERT_NE(f.Fenetre->Lignes(), nullptr);
  EXPECT_EQ(WinInfosProfesseur::Unite().Nombre(), avant);
  EXPECT_EQ(WinProfesseur::Unite().Modification(), modification);
  EXPECT_EQ(f.Fenetre->Lignes()->LigneDe(e.Dupont)->Textes[AP::ColProfDateGrade], "");
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

void DoubleCliquerCellule(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const bool appui = t != QEvent::MouseButtonRelease;
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  appui ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

// The cells of the civility and of the maximum hours entered from the list:
// the civility through the choice beside the list, the entry going on down
// the column from a teacher who had none; the maximum hours through their
// dialog over the selected teachers, whose caption counts them.
TEST(FicheListeProfesseurs, TheCellsOpenTheirChoiceAndTheirDialog) {
  EcoleGrilles e;
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard})
    ASSERT_TRUE(WinProfesseur::ModifierCiviliteProfesseur(p, WinCivilite::NumeroCiviliteParDefaut()));
  FenetreProfesseurs f;
  TFicheListeProfesseurs& w = *f.Fenetre;
  TXeSkinListe& liste = *w.ListeProfesseurs;
  TZemCustomList& interne = *liste.ListeInterne();
  const auto cellule = [&](const char* nom, std::uint32_t professeur) {
    int c = 0;
    while (c < liste.NombreColonnes() && liste.NomColonneAffichee(c + 1) != nom) ++c;
    const int ligne = static_cast<int>(w.Lignes()->RangDe(professeur)) + interne.FixedRows() - 1;
    return interne.RectangleCellule(c, ligne).center();
  };
  std::vector<std::string> titres;
  WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre& c) {
    titres.push_back(c.Titre);
    return titres.size() == 1 ? 2u : 0u;  // the second entry, down the column, cancelled
  };
  DoubleCliquerCellule(interne.viewport(), cellule("ColProfCiv", e.Bernard));
  QApplication::processEvents();
  WinAffRessource::ServicesModification = {};
  const std::uint32_t civilite =
      Xi::NumeroAuRang(WinCivilite::Unite().Handle(), 2, WinCivilite::IndexLibelle);
  EXPECT_EQ(WinProfesseur::Unite().Valeur(e.Bernard, &TProfesseur::Civilite), civilite);
  // The entry went on to the next teacher without a civility.
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_EQ(titres[0], "Civilités");

  // The dialog of the maximum hours on a teacher's row: one teacher, named.
  QString nom;
  bool vu = false;
  std::function<void()> repondre = [&] {
    auto* dialogue = qobject_cast<TFicheMaxHeures*>(QApplication::activeModalWidget());
    if (!dialogue) {
      QTimer::singleShot(10, repondre);
      return;
    }
    vu = true;
    nom = dialogue->LabelNomRessource->text();
    // Five places a day: one teacher, item i is i.
    dialogue->PanelMaximumHoraire->ComboBoxMaxJournee->SetItemIndex(5);
    dialogue->BtnValider->click();
  };
  QTimer::singleShot(0, repondre);
  ReponsesScriptees reponses;  // no question for one teacher
  DoubleCliquerCellule(interne.viewport(), cellule("ColProfMh", e.Martin));
  QApplication::processEvents();
  ASSERT_TRUE(vu);
  EXPECT_FALSE(nom.isEmpty());
  EXPECT_EQ(WinProfesseur::Unite().Valeur(e.Martin, &TProfesseur::MaxHeuresParJour), 5);
  EXPECT_EQ(WinProfesseur::Unite().Valeur(e.Dupont, &TProfesseur::MaxHeuresParJour), 0);
  EXPECT_NE(w.Lignes()->LigneDe(e.Martin)->Textes[AP::ColProfMh].find('5'), std::string::npos);
}

// The AHE and discharge cells open the hours editor of their row's teacher,
// whoever is current: establishment hours for the AHE, academy hours for the
// discharge; validated, the list is sorted again when sorted by that column
// or by the overtime, which both make; closed, nothing is asked.
TEST(FicheListeProfesseurs, TheHoursCellsOpenTheirEditorOnTheRowsTeacher) {
  struct Cas {
    const char* nom;
    const char* colonne;
    std::uint8_t tri;
    bool valider;
    const char* titre;  // the start of the editor's caption
    bool retri;
  };
  const Cas cas[] = {
      {"AHE, sorted by it", "ColProfAHE", AP::ColProfAHE, true, "AHE de", true},
      {"AHE, sorted by the overtime", "ColProfAHE", AP::ColProfHSA, true, "AHE de", true},
      {"discharge, sorted by name", "ColProfDecharge", AP::ColProfNom, true, "décharge de", false},
      {"discharge, sorted by it, closed", "ColProfDecharge", AP::ColProfDecharge, false, "décharge de",
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcoleGrilles e;
    FenetreProfesseurs f;
    TFicheListeProfesseurs& w = *f.Fenetre;
    TXeSkinListe& liste = *w.ListeProfesseurs;
    TZemCustomList& interne = *liste.ListeInterne();
    int col = 0;
    while (col < liste.NombreColonnes() && liste.NomColonneAffichee(col + 1) != c.colonne) ++col;
    ASSERT_LT(col, liste.NombreColonnes());
    const int ligne = static_cast<int>(w.Lignes()->RangDe(e.Martin)) + interne.FixedRows() - 1;
    WinTri::Etat().Reglages.Professeurs[0] = c.tri;
    WinTri::Etat().ProfesseursATrier = false;
    // Another teacher current: the editor is the row's.
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
    std::string titre;
    std::function<void()> repondre = [&] {
      auto* dialogue = qobject_cast<TFicheListeEdition*>(QApplication::activeModalWidget());
      if (!dialogue) {
        QTimer::singleShot(10, repondre);
        return;
      }
      titre = dialogue->Caption();
      (c.valider ? dialogue->BtnValider : dialogue->BtnQuitter)->click();
    };
    QTimer::singleShot(0, repondre);
    DoubleCliquerCellule(interne.viewport(), interne.RectangleCellule(col, ligne).center());
    QApplication::processEvents();
    EXPECT_NE(titre.find(c.titre), std::string::npos) << titre;
    EXPECT_NE(titre.find("Martin"), std::string::npos) << titre;
    EXPECT_EQ(WinTri::Etat().ProfesseursATrier, c.retri);
    WinTri::Etat().Reglages.Professeurs[0] = AP::ColProfNom;
    WinTri::Etat().ProfesseursATrier = false;
  }
}

// Two teachers without free periods: each list shows "Tel quel", as for
// values that differ. Mornings limited for one and not the other: the box
// stays undecided, and Valider leaves both limits as they were. The window
// opens with Valider in the focus.
TEST(FicheJoursGarantis, ASharedZeroAndDifferingLimitsAreKeptAsTheyAre) {
  EcoleGrilles e;
  ReponsesScriptees reponses;
  using R = WinJoursGarantis::TRessource;
  ASSERT_TRUE(WinProfesseur::ModifierMaxMatinsTravaillesProfesseur(e.Dupont, 2));
  const auto matins = [](std::uint32_t p) {
    return WinProfesseur::Unite().Vue()[p].MaxMatinsTravailles;
  };
  const std::int32_t martin = matins(e.Martin);
  TFicheJoursGarantis f({R{std::uint8_t{0}, e.Dupont}, R{std::uint8_t{0}, e.Martin}});
  for (TXebsSkinComboBox* c : {f.ComboJournees, f.ComboDemiJours}) {
    EXPECT_EQ(c->ItemIndex(), 0) << DepuisQString(c->objectName());
    EXPECT_EQ(c->Element(0), "Tel quel");
  }
  EXPECT_EQ(f.CheckBoxMTravail->State(), TCheckBoxState::cbGrayed);
  EXPECT_FALSE(f.ComboMTravail->isEnabled());
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.focusWidget(), f.BtnValider);
  reponses.Repondre(mrYes);
  f.BtnValiderClick();
  EXPECT_EQ(matins(e.Dupont), 2);
  EXPECT_EQ(matins(e.Martin), martin);
  EXPECT_EQ(f.ModalResult(), mrOk);
}

// The window of the guaranteed free periods names one resource and counts
// several; for classes it has no row of free days and writes none.
TEST(FicheJoursGarantis, TheCaptionCountsTheResourcesAndClassesHaveNoFreeDays) {
  EcoleGrilles e;
  using R = WinJoursGarantis::TRessource;
  {
    TFicheJoursGarantis f({R{std::uint8_t{0}, e.Dupont}, R{std::uint8_t{0}, e.Martin}});
    EXPECT_EQ(f.Caption(), "2 professeurs");
    EXPECT_FALSE(f.GroupBoxPlagesGaranties->isHidden());
  }
  {
    TFicheJoursGarantis f({R{std::uint8_t{2}, e.c6A}, R{std::uint8_t{2}, e.c5B}});
    EXPECT_EQ(f.Caption(), "2 classes");
    EXPECT_TRUE(f.GroupBoxPlagesGaranties->isHidden());
    // What is left moved up into the free periods' place.
    EXPECT_EQ(f.GroupBoxDemiJourTravail->y(), 40);
  }
  // Several teachers without a maximum: each list keeps their values.
  {
    TFicheMaxHeures f({R{std::uint8_t{0}, e.Dupont}, R{std::uint8_t{0}, e.Martin}});
    TPanelMaximumHoraire& p = *f.PanelMaximumHoraire;
    for (TXebsSkinComboBox* c : {p.ComboBoxMaxJournee, p.ComboBoxMaxMatin, p.ComboBoxMaxApresMidi})
      EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(p.ComboBoxMaxMatin->Element(0), "Tel quel");
  }
  {
    TFicheJoursGarantis f({R{std::uint8_t{0}, e.Dupont}});
    EXPECT_NE(f.Caption(), "1 professeurs");
    EXPECT_FALSE(f.Caption().empty());
  }
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The statistics button, whatever mode the columns were last laid out in:
// with one place an hour the half-hour gaps never show, and in consultation
// the e-mail shows only when the consultation settings allow it.
TEST(FicheListeProfesseurs, StatisticsColumnsFollowTheModeConsultationAndOnePlaceAnHour) {
  struct Cas {
    bool statistiquesAuDepart;  // the mode the columns were laid out in
    std::int32_t parHeure;
    bool consultation;
    bool courriel;  // the consultation settings let the e-mail show
    bool demiHeure, email;  // shown after one switch, then after a second one
    bool demiHeureRetour, emailRetour;
  };
  const Cas cas[] = {
      {false, 2, false, false, true, false, false, true},
      {false, 1, false, false, false, false, false, true},
      {true, 1, false, false, false, true, false, false},
      {true, 2, false, false, false, true, true, false},
      {false, 2, true, false, true, false, false, false},
      {true, 2, true, false, false, false, true, false},
      {false, 2, true, true, true, false, false, true},
  };
  const auto gardeCourriel = WinColon::Services.CourrielEnConsultation;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.statistiquesAuDepart << " " << c.parHeure << " "
                                    << c.consultation << " " << c.courriel);
    EcoleGrilles e;
    WinPreference::InfosBaseCourante().PlacesParHeure = c.parHeure;
    WinFichier::ModeAccesBase = c.consultation ? WinFichier::ModeConsultation
                                               : WinFichier::ModeModification;
    const bool courriel = c.courriel;
    WinColon::Services.CourrielEnConsultation = [courriel] { return courriel; };
    WinParametreUtilisateur::Parametres().StatistiquesListes[0] = c.statistiquesAuDepart ? 1 : 0;
    // The columns laid out afresh in the mode of the case.
    WinColon::CreerTableColonnes(true);
    WinColon::TraduireTitresColonnes();
    {
      FenetreProfesseurs f;
      f.Fenetre->BoutonStatistiques->click();
      QApplication::processEvents();
      EXPECT_EQ(Contient(f.Colonnes(), "ColProfTrouDemiHeure"), c.demiHeure);
      EXPECT_EQ(Contient(f.Colonnes(), "ColProfEmail"), c.email);
      f.Fenetre->BoutonStatistiques->click();
      QApplication::processEvents();
      EXPECT_EQ(Contient(f.Colonnes(), "ColProfTrouDemiHeure"), c.demiHeureRetour);
      EXPECT_EQ(Contient(f.Colonnes(), "ColProfEmail"), c.emailRetour);
    }
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    WinParametreUtilisateur::Parametres().StatistiquesListes[0] = 0;
    WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  }
  WinColon::Services.CourrielEnConsultation = gardeCourriel;
  WinColon::CreerTableColonnes(true);
  WinColon::TraduireTitresColonnes();
}

// The action run from the event loop once the entry the next code opens shows.
void QuandChampCreationOuvert(std::function<void()> action, int essais = 200) {
  QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
    if (Saisies::ChampSimpleOuvert())
      action();
    else if (essais > 0)
      QuandChampCreationOuvert(std::move(action), essais - 1);
  });
}

// A creation from the list: the name typed, then, while the first name is
// entered, the creation row shows the name waiting in its name cell; Enter
// makes the teacher and nothing waits any more. Left with Esc on the first
// name, nothing is made and nothing waits.
TEST(FicheListeProfesseurs, TheCreationRowShowsTheNameTypedWhileTheFirstNameIsEntered) {
  EcoleGrilles e;
  FenetreProfesseurs f;
  TFicheListeProfesseurs& w = *f.Fenetre;
  TZemStringList& interne = *w.ListeProfesseurs->ListeInterne();
  QWidget* vue = interne.viewport();
  const auto taper = [](QWidget* champ, int touche, const QString& texte) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(champ, &relache);
  };
  const auto attendre = [](std::function<void()> action) { QuandChampCreationOuvert(std::move(action)); };
  // The darkest pixel of a rectangle of the list (its text, if any).
  const auto encre = [vue](const QRect& r) {
    const QImage image = vue->grab(r).toImage();
    int sombre = 255;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sombre = std::min(sombre, qGray(image.pixel(x, y)));
    return sombre;
  };
  struct Cas {
    bool valider;
    bool cree;
  };
  for (const Cas& c : {Cas{true, true}, Cas{false, false}}) {
    const std::uint32_t avant = WinProfesseur::NombreDeProfesseurs();
    QRect cellNom;
    std::string attente;
    int encreNom = 255;
    attendre([&] {
      QWidget* champ = Saisies::ChampSimpleOuvert();
      cellNom = QRect(champ->mapTo(vue, QPoint(0, 0)), champ->size());
      for (const char k : std::string("Zola")) taper(champ, k, QString(QChar(k)));
      taper(champ, Qt::Key_Return, QStringLiteral("\r"));
      attendre([&] {
        WinAffRessource::ServicesDessins.NomEnCreation(0, attente);
        encreNom = encre(cellNom.adjusted(2, 2, -2, -2));
        QWidget* prenom = Saisies::ChampSimpleOuvert();
        if (c.valider) {
          for (const char k : std::string("Emile")) taper(prenom, k, QString(QChar(k)));
          taper(prenom, Qt::Key_Return, QStringLiteral("\r"));
          // The sequence goes on with a new creation: left with Esc.
          attendre([&] { taper(Saisies::ChampSimpleOuvert(), Qt::Key_Escape, {}); });
        } else {
          taper(prenom, Qt::Key_Escape, {});
        }
      });
    });
    const int nom = w.ListeProfesseurs->NumeroColonne("ColProfNom");
    const QRect cellule = interne.RectangleCellule(interne.PositionAffichage(nom), interne.FixedRows() - 1);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent clic(t, QPointF(cellule.center()), QPointF(vue->mapToGlobal(cellule.center())),
                       Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(vue, &clic);
    }
    EXPECT_EQ(attente, "Zola");
    // The name shows in its cell (the frame's creation label is not drawn
    // during an entry, so without it the cell is blank).
    EXPECT_LT(encreNom, 128) << c.valider;
    EXPECT_EQ(WinProfesseur::NombreDeProfesseurs(), avant + (c.cree ? 1u : 0u)) << c.valider;
    std::string reste;
    EXPECT_FALSE(WinAffRessource::ServicesDessins.NomEnCreation(0, reste)) << reste;
  }
}

}  // namespace
}  // namespace zem::tests
