// The course sheet driven as the program drives it: shown for a selection,
// hidden for none, filled without being shown; a room removed with its
// question answered, kept when refused; no edit where the sheet may not
// change the courses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinSalle.h"
#include "ui/grids/FicLegendeDiagnostic.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/FicPermutationCours.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/WinSelec.h"
#include "ui/grids/contraintes/ecrans/FicAffDonneeGrilleZem.h"
#include "ui/resources/courses/FicRubri.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

std::vector<std::uint32_t> SallesDe(std::uint32_t cours) {
  std::vector<std::uint32_t> r;
  WinAffMatiere::PourLesLiensDuCours(cours, L::Salle, AnneeEntiere,
                                     [&](const TRelationCoursRessource& l, std::uint32_t) { r.push_back(l.Ressource); });
  return r;
}

struct EcoleFicheEcran : EcoleGrilles {
  std::uint32_t X = 0, Y = 0;
  std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  EcoleFicheEcran() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}, {L::Salle, s101}}, 4, C::Pose);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c5B}});
    for (const std::uint32_t c : {X, Y}) {
      C::AllerAuCours(c);
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(C::Unite().Handle());
    }
    WinAffichage::GroupeDeTravailCourant = 3;
    FicRubri::Creer(nullptr);
  }
  ~EcoleFicheEcran() {
    WinAffCours::SelectionnerCours({});
    WinAffichage::GroupeDeTravailCourant = groupe;
    FicRubri::Masquer();
  }
  TFicheCours& Fiche() { return *FicRubri::Fiche(); }
};

TEST(FicheCoursEcran, TheSheetShowsTheSelectionAndHidesForNone) {
  EcoleFicheEcran e;
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(DepuisQString(f.LabelTitre->text()), "1 cours");
  // One row per resource, by list: subject, teacher, no group, class, no part, room.
  std::vector<int> lignes;
  for (int i = 1; i <= 6; ++i) lignes.push_back(f.MultiListes->NombreLignes(i));
  EXPECT_EQ(lignes, (std::vector<int>{1, 1, 0, 1, 0, 1}));
  EXPECT_FALSE(f.LabelCoursNonModifiable->isVisible());
  // No course: hidden.
  WinAffCours::SelectionnerCours({});
  EXPECT_FALSE(f.isVisible());
  // Without the pending flag nothing moves; with it and without courses
  // asked, an empty summary is shown.
  TSelectionCours& s = WinRubri::SelectionCourante();
  WinRubri::AffichageSelectionAFaire = false;
  FicRubri::ActualiserFicheCours(s, false);
  EXPECT_FALSE(f.isVisible());
  WinRubri::AffichageSelectionAFaire = true;
  FicRubri::ActualiserFicheCours(s, false);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(WinRubri::AffichageSelectionAFaire);
  EXPECT_EQ(DepuisQString(f.LabelTitre->text()), Traduction::Traduire("FicRubriCoursMinuscules"));
  // Refilled from an empty summary: hidden, the panel filled all the same.
  FicRubri::RemplirFicheCours(s);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.LabelValeurDuree->isVisible());
}

TEST(FicheCoursEcran, ARoomIsRemovedOnlyWhenTheQuestionIsAnsweredYes) {
  EcoleFicheEcran e;
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  TXeSkinListe& salles = *f.MultiListes->Liste(6);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    salles.SelectionnerLigne(1);
    f.SupprimerLigne(6);
    EXPECT_EQ(SallesDe(e.X), (std::vector<std::uint32_t>{e.s101}));
  }
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    salles.SelectionnerLigne(1);
    f.SupprimerLigne(6);
    EXPECT_TRUE(SallesDe(e.X).empty());
    EXPECT_EQ(reponses.MessagesAffiches().at(0).Texte, Traduction::Traduire("WinEditeEnleverRessourceCours"));
    EXPECT_FALSE(reponses.MessagesAffiches().at(0).Texte.empty());
  }
  // The sheet shows the course without its room.
  EXPECT_EQ(f.MultiListes->NombreLignes(6), 0);
}

// While a block of the sheet's course is held on a grid, each resource row's
// badge moves into the count's column, which widens, and tells why the
// resource cannot take the block's place: on the zoom grids, the padlock of
// the teacher's locked course in the way, nothing for the class, which is
// free there; released, the column narrows back and the badges say nothing
// more.
TEST(FicheCoursEcran, AHeldBlockGivesEachRowItsReasonsInTheCountsColumn) {
  EcoleFicheEcran e;
  e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c5B}}, 30, C::Impose);
  const bool zoom = WinGrill::Affichages.GrilleZoomActive;
  WinGrill::Affichages.GrilleZoomActive = true;
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  ASSERT_TRUE(f.isVisible());
  const int avant = f.MultiListes->LargeurColonne(2);
  ASSERT_TRUE(C::AllerAuCours(e.X));
  WinGrill::EvaluerCoursCourant(AnneeEntiere);
  const TRaisons verrous = RaisonSeule(48) | RaisonSeule(49);
  ASSERT_NE(WinGrill::RaisonsALaPlace(e.X, L::Professeur, e.Dupont, 30, AB) & verrous, 0u);
  Glissement::BlocTenu = {e.X, 30, AB};
  f.RafraichirFiche();
  EXPECT_GT(f.MultiListes->LargeurColonne(2), avant);
  TAffichageDiagnostic* professeur = f.Badge(2, 1);
  TAffichageDiagnostic* classe = f.Badge(4, 1);
  ASSERT_NE(professeur, nullptr);
  ASSERT_NE(classe, nullptr);
  EXPECT_NE(professeur->Modele().RaisonsVerrou() & verrous, 0u);
  EXPECT_EQ(classe->Modele().RaisonsVerrou(), 0u);
  EXPECT_EQ(professeur->Modele().Lettres(), WinFicheCours::NombreGenresDiagnostic());
  // The subject row has its badge too, with the course's reasons there.
  TAffichageDiagnostic* matiere = f.Badge(1, 1);
  ASSERT_NE(matiere, nullptr);
  EXPECT_EQ(matiere->Modele().Lettres(), WinFicheCours::NombreGenresDiagnostic());
  // The count column's hint: the teacher's locked course in the way; the
  // class free there says nothing, nor does the name's column.
  const auto indice = [&f](int liste, const char* colonne) {
    TXeSkinListe& l = *f.MultiListes->Liste(liste);
    for (int n = 0; n <= 4; ++n)
      if (l.NomColonne(n) == colonne) return f.MultiListes->SurListeAccederHint(l, n, 1);
    return std::string("no column");
  };
  const TRaisons dupont = WinGrill::RaisonsALaPlace(e.X, L::Professeur, e.Dupont, 30, AB);
  EXPECT_EQ(indice(2, "2"), Traduction::Traduire((dupont & RaisonSeule(49)) != 0
                                                     ? "FicRubriProfOccupeCoursVerrouRouge"
                                                     : "FicRubriProfOccupeCoursVerrouVert"));
  EXPECT_EQ(indice(2, "1"), "");
  EXPECT_EQ(indice(4, "2"), "");
  EXPECT_EQ(indice(1, "2"), "");
  // A block of another course says nothing on this sheet.
  Glissement::BlocTenu = {e.Y, 30, AB};
  f.RafraichirFiche();
  EXPECT_EQ(f.MultiListes->LargeurColonne(2), avant);
  EXPECT_EQ(professeur->Modele().RaisonsVerrou(), 0u);
  Glissement::BlocTenu = {};
  f.RafraichirFiche();
  EXPECT_EQ(f.MultiListes->LargeurColonne(2), avant);
  EXPECT_EQ(professeur->Modele().Lettres(), 0);
  EXPECT_EQ(matiere->Modele().Lettres(), 0);
  EXPECT_EQ(indice(2, "2"), "");
  WinGrill::OublierEvaluation();
  WinGrill::Affichages.GrilleZoomActive = zoom;
}

// A failed course previewed under the pointer on the constraint grid is
// held on the sheet at that place, evaluated there (the teacher's locked
// course in the way), and let go when the pointer leaves the grid.
TEST(FicheCoursEcran, ACoursePreviewedOnTheConstraintGridIsHeldOnTheSheet) {
  EcoleFicheEcran e;
  e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c5B}}, 30, C::Impose);
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  ASSERT_TRUE(f.isVisible());
  WinGrill::OublierEvaluation();
  TAffichageDiagnostic* professeur = f.Badge(2, 1);
  ASSERT_NE(professeur, nullptr);
  EXPECT_EQ(professeur->Modele().Lettres(), 0);
  ASSERT_TRUE(FicAffDonneeGrilleZem::Services.MontrerApercuCours);
  FicAffDonneeGrilleZem::Services.MontrerApercuCours({true, e.X, 30, AB});
  EXPECT_EQ(Glissement::BlocTenu.Cours, e.X);
  EXPECT_EQ(Glissement::BlocTenu.Place, 30);
  EXPECT_EQ(Glissement::BlocTenu.Semaine, AB);
  EXPECT_EQ(WinGrill::CoursEvalue(), e.X);
  EXPECT_NE(WinGrill::RaisonsALaPlace(e.X, L::Professeur, e.Dupont, 30, AB) &
                (RaisonSeule(48) | RaisonSeule(49)),
            0u);
  professeur = f.Badge(2, 1);
  ASSERT_NE(professeur, nullptr);
  EXPECT_EQ(professeur->Modele().Lettres(), WinFicheCours::NombreGenresDiagnostic());
  FicAffDonneeGrilleZem::Services.MontrerApercuCours({});
  EXPECT_EQ(Glissement::BlocTenu.Cours, 0u);
  professeur = f.Badge(2, 1);
  ASSERT_NE(professeur, nullptr);
  EXPECT_EQ(professeur->Modele().Lettres(), 0);
  WinGrill::OublierEvaluation();
}

// A held block right before a maths course of its class, under a
// succession ban between French and maths for 6A: the class row's letter of
// the subject rules shows the reason, framed in corner brackets when a
// relaxation of the base lifts it, plain when it forbids the place, and its
// hint names the two subjects (saying the relaxation); without the rule the
// letter shows nothing.
TEST(FicheCoursEcran, AHeldBlockShowsASubjectRuleRelaxedOrHardWithItsSubjects) {
  namespace CM = WinContrainteMatiereClasse;
  enum class Attendu { Rien, Dure, Assouplie };
  struct Cas {
    const char* Nom;
    bool Regle;
    RegleMatieres::Options Options;
    Attendu Lettre;
  };
  const Cas cas[] = {
      {"relaxed", true, {}, Attendu::Assouplie},
      {"subjects not ticked", true, {true, true, false}, Attendu::Dure},
      {"no rule", false, {}, Attendu::Rien},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EcoleFicheEcran e;
    e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c6A}}, 8, C::Pose);
    std::unique_ptr<RegleMatieres> regle;
    if (c.Regle)
      regle = std::make_unique<RegleMatieres>(e.c6A, e.Francais, e.Maths, CM::SuccessionInterdite,
                                              14, c.Options);
    const bool zoom = WinGrill::Affichages.GrilleZoomActive;
    WinGrill::Affichages.GrilleZoomActive = true;
    WinAffCours::SelectionnerCours({e.X});
    TFicheCours& f = e.Fiche();
    ASSERT_TRUE(C::AllerAuCours(e.X));
    WinGrill::EvaluerCoursCourant(AnneeEntiere);
    Glissement::BlocTenu = {e.X, 6, AB};
    f.RafraichirFiche();
    TAffichageDiagnostic* classe = f.Badge(4, 1);
    ASSERT_NE(classe, nullptr);
    ASSERT_GE(classe->Lettres.size(), 4u);
    // The fourth letter gathers the successions and incompatibilities.
    const TImageDiagnostic& lettre = *classe->Lettres[3];
    const std::string indice = lettre.Indice().Indice;
    const TRaisons succession = RaisonSeule(14);
    EXPECT_EQ((lettre.RaisonsAssouplies() & succession) != 0, c.Lettre == Attendu::Assouplie);
    EXPECT_EQ((lettre.Raisons() & succession) != 0, c.Lettre == Attendu::Dure);
    EXPECT_EQ(lettre.Indice().Crochets, c.Lettre == Attendu::Assouplie);
    const std::string assouplissement = Traduction::Traduire("FicLegendeDiagnosticAssouplissement");
    EXPECT_EQ(indice.find(assouplissement) != std::string::npos, c.Lettre == Attendu::Assouplie);
    for (const std::uint32_t m : {e.Francais, e.Maths})
      EXPECT_EQ(indice.find(WinMatiere::LibelleMatiere(m)) != std::string::npos, c.Lettre != Attendu::Rien)
          << indice;
    Glissement::BlocTenu = {};
    f.RafraichirFiche();
    WinGrill::OublierEvaluation();
    WinGrill::Affichages.GrilleZoomActive = zoom;
  }
}

// The swap's window stands in the sheet's place: at its corner, the sheet
// hidden; given up, the sheet comes back on the source course.
TEST(FicheCoursEcran, TheSwapWindowTakesTheSheetsPlaceAndGivesItBack) {
  EcoleFicheEcran e;
  const std::uint32_t z =
      e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c5B}}, 30, C::Pose);
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  ASSERT_TRUE(f.isVisible());
  f.move(130, 90);
  const QPoint coin = f.frameGeometry().topLeft();
  FicPermutationCours::OuvrirPermutation(e.X, z);
  TFichePermutationCours* p = FicPermutationCours::FichePermutationCours;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->frameGeometry().topLeft(), coin);
  EXPECT_FALSE(f.isVisible());
  p->ButtonAnnuler->click();
  EXPECT_FALSE(FicPermutationCours::PermutationOuverte);
  EXPECT_TRUE(f.isVisible());
  const TSelectionCours& s = WinRubri::SelectionCourante();
  ASSERT_EQ(s.Cours.Nombre, 1u);
  EXPECT_EQ(s.Cours.Valeur(1), e.X);
  QApplication::processEvents();
}

TEST(FicheCoursEcran, NothingIsEditedWhereTheSheetMayNotChangeTheCourses) {
  EcoleFicheEcran e;
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  EXPECT_TRUE(f.Modifiable());
  WinAffichage::GroupeDeTravailCourant = 7;  // councils
  f.RemplirInformations(WinRubri::SelectionCourante());
  EXPECT_FALSE(f.Modifiable());
  ReponsesScriptees reponses;  // no message expected
  f.EditerListe(6, 0);
  f.MultiListes->Liste(6)->SelectionnerLigne(1);
  f.SupprimerLigne(6);
  EXPECT_EQ(SallesDe(e.X), (std::vector<std::uint32_t>{e.s101}));
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

TEST(FicheCoursEcran, AMergedCourseOfTwoClassesGathersThemIntoAGroup) {
  EcoleFicheEcran e;
  namespace W = WinCreationCours;
  W::Reinitialiser();
  W::PreparerFusion({e.X, e.Y});
  WinRubri::AjouterNoeud(static_cast<std::int32_t>(e.Francais), 0, 1, WinRubri::CategorieMatiere, W::Selection());
  W::TValidation v;
  v.Fusion = true;
  v.Duree = 2;
  v.Fusionnes = {e.X, e.Y};
  const std::vector<std::uint32_t> faits = W::Valider(v);
  W::Reinitialiser();
  ASSERT_EQ(faits.size(), 1u);
  std::vector<std::uint32_t> groupes, classes;
  WinAffMatiere::PourLesLiensDuCours(faits[0], L::Groupe, AnneeEntiere,
                                     [&](const TRelationCoursRessource& l, std::uint32_t) { groupes.push_back(l.Ressource); });
  WinAffMatiere::PourLesLiensDuCours(faits[0], L::Classe, AnneeEntiere,
                                     [&](const TRelationCoursRessource& l, std::uint32_t) { classes.push_back(l.Ressource); });
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(groupes[0]), 2u);
  EXPECT_EQ(classes.size(), 2u);
}

TEST(FicheCoursEcran, TheLegendAndTheGripSetTheSheetsHeight) {
  EcoleFicheEcran e;
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  ASSERT_TRUE(f.isVisible());
  const int hauteur = f.height(), largeur = f.width();
  EXPECT_GE(hauteur, f.HauteurMinimale());
  // The legend under the lists: the sheet grows by its height, the button
  // stays down and says what a click does now.
  f.BtnLegendeClick();
  ASSERT_TRUE(f.LegendeVisible());
  const int legende = f.PanelLegende->sizeHint().height();
  EXPECT_GT(legende, 0);
  EXPECT_TRUE(f.PanelLegendeInfos->isVisible());
  EXPECT_EQ(f.PanelLegendeInfos->height(), legende);
  EXPECT_EQ(f.height(), hauteur + legende);
  EXPECT_GE(f.width(), largeur);
  EXPECT_TRUE(f.BtnLegende->isChecked());
  EXPECT_EQ(DepuisQString(f.BtnLegende->toolTip()), Traduction::Traduire("FicRubriMasquerLegende"));
  // The lists stand above the legend, inside the sheet.
  EXPECT_LE(f.MultiListes->geometry().bottom(), f.PanelLegendeInfos->geometry().top());
  // The legend's texts read whole: the sheet is at least as wide as the legend.
  EXPECT_GE(f.PanelLegende->width(), f.PanelLegende->sizeHint().width());
  f.BtnLegendeClick();
  EXPECT_FALSE(f.PanelLegendeInfos->isVisible());
  EXPECT_EQ(f.height(), hauteur);
  EXPECT_EQ(f.width(), largeur);
  EXPECT_EQ(DepuisQString(f.BtnLegende->toolTip()), Traduction::Traduire("FicRubriMontrerLegende"));
  // The grip drags the bottom edge, never above the smallest height, and
  // the height chosen is kept at the next fill.
  const QRect poignee = f.RectanglePoignee();
  ASSERT_TRUE(f.rect().contains(poignee));
  const auto souris = [&f](QEvent::Type type, int x, int y, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
    QMouseEvent ev(type, QPointF(x, y), f.mapToGlobal(QPointF(x, y)), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(&f, &ev);
  };
  const int x = poignee.center().x();
  souris(QEvent::MouseButtonPress, x, poignee.center().y(), Qt::LeftButton, Qt::LeftButton);
  souris(QEvent::MouseMove, x, 10, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(f.height(), f.HauteurMinimale());
  souris(QEvent::MouseMove, x, hauteur + 100, Qt::NoButton, Qt::LeftButton);
  souris(QEvent::MouseButtonRelease, x, hauteur + 100, Qt::LeftButton, Qt::NoButton);
  const int choisie = f.height();
  EXPECT_EQ(choisie, hauteur + 102);
  WinAffCours::SelectionnerCours({e.Y});
  WinAffCours::SelectionnerCours({e.X});
  EXPECT_EQ(f.height(), choisie);
}

TEST(FicheCoursEcran, ARoomTooSmallShowsItsBadgeAtTheEndOfItsRow) {
  EcoleFicheEcran e;
  ASSERT_TRUE(WinClasse::Unite().AllerA(e.c6A));
  WinClasse::Unite().Tampon()->Effectif = 30;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(e.s101, 12));
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  ASSERT_TRUE(f.isVisible());
  TAffichageDiagnostic* salle = f.Badge(6, 1);
  ASSERT_NE(salle, nullptr);
  EXPECT_TRUE(salle->isVisible());
  EXPECT_FALSE(salle->Capacite.empty());
  // At the right end of the room's name cell.
  const TZemCustomList& liste = *f.MultiListes->Liste(6)->ListeInterne();
  EXPECT_EQ(salle->geometry().right(), liste.CellRect(0, liste.FixedRows()).right());
  // The teacher has nothing to show: no badge on sight.
  ASSERT_NE(f.Badge(2, 1), nullptr);
  EXPECT_FALSE(f.Badge(2, 1)->isVisible());
  // Enough seats: the badge goes.
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(e.s101, 40));
  WinAffCours::SelectionnerCours({e.Y});
  WinAffCours::SelectionnerCours({e.X});
  ASSERT_NE(f.Badge(6, 1), nullptr);
  EXPECT_FALSE(f.Badge(6, 1)->isVisible());
}

// The chooser names a partition row by the partition, whose number is no
// class's; a part and a room by their own names.
TEST(FicheCoursEcran, TheChooserNamesAPartitionRowByItsPartition) {
  EcoleFicheEcran e;
  const std::uint32_t partition =
      WinPartieDeClasse::Unite().Valeur(e.g1, &TPartieDeClasse::Partition);
  TLigneSelection ligne{};
  ligne.EstPartition = true;
  ligne.Genre = WinSelec::GenreClasse;
  ligne.Numero = partition;
  EXPECT_EQ(FicRubri::NomLigneChoix(ligne, WinSelec::GenrePartie), "   Demi");
  ligne = WinSelec::LignePartie(e.c6A, e.g1);
  EXPECT_EQ(FicRubri::NomLigneChoix(ligne, WinSelec::GenrePartie),
            WinAffRessource::NomRessource(WinSelec::GenrePartie, e.g1, 2, 2));
  ligne = WinSelec::LigneRessource(WinSelec::GenreSalle, e.s101);
  EXPECT_EQ(FicRubri::NomLigneChoix(ligne, WinSelec::GenreSalle).rfind("S101", 0), 0u);
}

TEST(FicheCoursEcran, ARowDroppedOnTheSheetRemovesNothing) {
  EcoleFicheEcran e;
  WinAffCours::SelectionnerCours({e.X});
  TFicheCours& f = e.Fiche();
  TXeSkinListe& salles = *f.MultiListes->Liste(6);
  {
    // Before, any drop outside the room list asked to remove the room.
    ReponsesScriptees reponses;
    salles.SelectionnerLigne(1);
    f.SupprimerLigne(6, false, f.frameGeometry().center());
    EXPECT_EQ(SallesDe(e.X), (std::vector<std::uint32_t>{e.s101}));
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  {
    // Dropped away from the sheet: the room goes once the question is answered.
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    salles.SelectionnerLigne(1);
    f.SupprimerLigne(6, false, f.frameGeometry().bottomRight() + QPoint(40, 40));
    EXPECT_TRUE(SallesDe(e.X).empty());
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  }
}

}  // namespace
}  // namespace zem::tests
