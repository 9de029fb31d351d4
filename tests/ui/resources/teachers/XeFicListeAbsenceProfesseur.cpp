// The teachers list of the absences work group on the offscreen platform:
// its six columns and rows, the teacher of the first selected row made the
// displays' current resource, the substitute's mark toggled and his
// priority-1 hours typed in their cells, the sort by name while shown.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/replacements/WinAffRemplacement.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/replacements/FicListeAbsenceProfesseur.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;

void Cliquer(QWidget* w, QPoint p) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
// A double click of the left button, as the list opens a cell's entry.
void DoubleCliquer(QWidget* w, QPoint p) {
  Cliquer(w, p);
  for (const QEvent::Type t : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}
void Taper(QWidget* w, int touche, const QString& texte = {}) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &relache);
}
void PendantSaisie(std::function<void()> action, int essais = 200) {
  QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
    if (Saisies::ChampSimpleOuvert())
      action();
    else if (essais > 0)
      PendantSaisie(std::move(action), essais - 1);
  });
}

struct FenetreAbsences {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeAbsenceProfesseurs> Fenetre =
      std::make_shared<TFicheListeAbsenceProfesseurs>();

  FenetreAbsences() {
    WinAffichage::GroupeDeTravailCourant = 6;
    Composition.GenreListe = 2;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(2).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(400, 400);
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(400, 400);
    TRectAffichage r{0, 0, 400, 400};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreAbsences() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(2).Liste = WinAffichage::InfosListe(2).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
  }
};

TEST(FicheListeAbsenceProfesseurs, ShowsTheExtractedTeachersByNameAndPublishesTheSelection) {
  EcoleGrilles e;
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard}) AP::DefinirExtractionProfesseurDe(p, true);
  WinTri::Etat().Reglages.Professeurs[0] = AP::ColInfosProf;
  {
    FenetreAbsences f;
    TFicheListeAbsenceProfesseurs& w = *f.Fenetre;
    ASSERT_NE(w.Lignes(), nullptr);
    EXPECT_EQ(w.ListeAbsenceProfesseurs->NombreColonnes(), 6);
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    w.RecupereCompteurs(total, affiches, selectionnes);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(affiches, 3);
    // By name while shown.
    EXPECT_EQ(w.Lignes()->Ligne(1)->Professeur, e.Bernard);
    EXPECT_EQ(w.Lignes()->Ligne(3)->Professeur, e.Martin);
    EXPECT_TRUE(w.ListeAbsenceProfesseurs->isVisible());
    w.ListeAbsenceProfesseurs->SelectionnerLigne(2);
    w.ListeAbsenceProfesseurs->ListeInterne()->NotifierSelection();
    EXPECT_EQ(WinAffichage::NumeroRessourceCourante, e.Dupont);
  }
  // Hidden: the sort in force before comes back.
  EXPECT_EQ(WinTri::Etat().Reglages.Professeurs[0], AP::ColInfosProf);
  WinTri::Etat().Reglages.Professeurs[0] = AP::ColProfNom;
}

// The user's way: a double click on Bernard's substitute cell ticks him; one
// on his priority-1 hours cell, "2" typed, Enter: stored, and red while no
// range covers them. The entry then goes down the column only to a cell
// still empty: every teacher below has his figure, so none opens (it used to
// open the next row's whatever it held).
TEST(FicheListeAbsenceProfesseurs, TheSubstituteMarkAndPriorityHoursAreEnteredInTheirCells) {
  EcoleGrilles e;
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard}) AP::DefinirExtractionProfesseurDe(p, true);
  FenetreAbsences f;
  TFicheListeAbsenceProfesseurs& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeAbsenceProfesseurs->ListeInterne();
  const int ligne = static_cast<int>(w.Lignes()->RangDe(e.Bernard)) + interne.FixedRows() - 1;
  ASSERT_EQ(w.Lignes()->RangDe(e.Bernard), 1u);
  // The columns where the work group's column settings put them.
  const auto colonne = [&](const char* nom) {
    for (int c = 0; c < 6; ++c)
      if (w.ListeAbsenceProfesseurs->NomColonne(c) == nom) return c;
    return -1;
  };
  const int remplacant = colonne("ColProfRempPotentiel"), heures = colonne("ColProfHeuresP1");
  ASSERT_GE(remplacant, 0);
  ASSERT_GE(heures, 0);
  DoubleCliquer(interne.viewport(), interne.RectangleCellule(remplacant, ligne).center());
  QApplication::processEvents();
  EXPECT_TRUE(WinProfesseur::Unite().Valeur(e.Bernard, &TProfesseur::RemplacantPotentiel));
  bool ouverte = false, suivante = false;
  PendantSaisie([&] {
    TChampsSaisieSimple* champ = Saisies::ChampSimpleOuvert();
    ouverte = true;
    Taper(champ, Qt::Key_Backspace);
    Taper(champ, '2', QStringLiteral("2"));
    Taper(champ, Qt::Key_Return, QStringLiteral("\r"));
    PendantSaisie(
        [&suivante] {
          suivante = true;
          Taper(Saisies::ChampSimpleOuvert(), Qt::Key_Escape);
        },
        20);
  });
  DoubleCliquer(interne.viewport(), interne.RectangleCellule(heures, ligne).center());
  QApplication::processEvents();
  ASSERT_TRUE(ouverte);
  for (int i = 0; i < 30; ++i) QApplication::processEvents();
  EXPECT_FALSE(suivante);
  EXPECT_EQ(WinProfesseur::Unite().Valeur(e.Bernard, &TProfesseur::NombreHeuresP1), 2);
  w.Actualiser(0);
  EXPECT_TRUE(w.Lignes()->LigneDe(e.Bernard)->HeuresP1Incompletes);
}

// "Choisir les matières" of a substitute: the subjects offered by label
// (the default one left out), several chosen at once and recorded, those
// he had kept; cancelled, nothing.
TEST(FicheListeAbsenceProfesseurs, TheSubstitutesSubjectsAreChosenBesideTheList) {
  EcoleGrilles e;
  std::vector<WinAffRessource::TChoixParametre> offerts;
  std::vector<std::uint32_t> lignes = {1, 2};
  WinAffRessource::ServicesModification.ChoisirPlusieurs =
      [&](const WinAffRessource::TChoixParametre& c) {
        offerts.push_back(c);
        return lignes;
      };
  ASSERT_TRUE(WinRelationRemplacantMatiere::CreerRelation(e.Martin, e.Maths));
  EXPECT_TRUE(WinAffRemplacement::ChoisirMatieres(e.Martin));
  ASSERT_EQ(offerts.size(), 1u);
  EXPECT_EQ(offerts[0].Titre, "Matières que le remplaçant peut remplacer");
  // Français before Mathématiques, the default subject not offered.
  ASSERT_EQ(offerts[0].NombreLignes, 2u);
  EXPECT_EQ(offerts[0].Texte(0, 1), "Français");
  std::vector<std::uint32_t> matieres;
  WinRelationRemplacantMatiere::ParcourirMatieresDuRemplacant(e.Martin, [&] {
    matieres.push_back(WinRelationRemplacantMatiere::Unite().Tampon()->NumeroMatiere);
    return false;
  });
  std::sort(matieres.begin(), matieres.end());
  std::vector<std::uint32_t> attendues = {e.Francais, e.Maths};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(matieres, attendues);
  lignes.clear();
  EXPECT_FALSE(WinAffRemplacement::ChoisirMatieres(e.Dupont));
  WinAffRessource::ServicesModification.ChoisirPlusieurs = nullptr;
}

}  // namespace
}  // namespace zem::tests
