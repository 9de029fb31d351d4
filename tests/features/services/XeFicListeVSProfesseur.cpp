// The service-sheet list on the offscreen platform, shown as the display
// framework shows it: sorted by name while shown and the teachers' sort
// column given back on hiding (also when shown twice), its cells entered in
// the services work group only and never in consultation, and its grade
// titles over the row of their own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinAffVSProfesseur.h"
#include "features/services/affichages/FicListeVSProfesseur.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;

struct FenetreFichesService {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeVSProfesseurs> Fenetre = std::make_shared<TFicheListeVSProfesseurs>();

  explicit FenetreFichesService(std::uint8_t groupe) {
    WinAffichage::GroupeDeTravailCourant = groupe;
    Composition.GenreListe = 2;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(2).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(1000, 500);
    Afficher();
  }
  void Afficher() {
    Fenetre->Afficher(&Hote, 2);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(1000, 500);
    TRectAffichage r{0, 0, 1000, 500};
    Fenetre->Redimensionner(taille, r);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~FenetreFichesService() {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(2).Liste = WinAffichage::InfosListe(2).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::GroupeDeTravailCourant = 0;
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  bool Modifiable() const {
    TZemCustomList& l = *Fenetre->ListeVSProfesseurs->ListeInterne();
    return l.Editable && (!l.SurRequeteModification || l.SurRequeteModification(l, {3, 2}));
  }
};

TEST(FicheListeVSProfesseurs, SortedByNameWhileShownAndTheSortGivenBackOnHiding) {
  EcoleGrilles e;
  WinProfesseur::ModifierPrenomProfesseur(e.Dupont, "Zoé");
  WinTri::Etat().Reglages.Professeurs[0] = AP::ColProfPrenom;
  {
    FenetreFichesService f(4);
    EXPECT_EQ(WinTri::Etat().Reglages.Professeurs[0], AP::ColProfNom);
    f.Fenetre->Lignes()->Actualiser();
    EXPECT_EQ(f.Fenetre->Lignes()->Ordre(),
              (std::vector<std::uint32_t>{e.Bernard, e.Dupont, e.Martin}));
    // Shown again without being hidden: the first sort column is kept.
    f.Afficher();
    TXeSkinListe& l = *f.Fenetre->ListeVSProfesseurs;
    EXPECT_EQ(l.GetFixedRows(), 2);
    EXPECT_EQ(l.GetRowCount(), 5);
    EXPECT_GE(l.NumeroColonne("ColProfCodeGrade"), 0);
    EXPECT_GE(l.NumeroColonne("ColProfSupport"), 0);
    // Every column record of the teachers has its column.
    EXPECT_GE(l.NumeroColonne("ColProfFamille"), 0);
  }
  EXPECT_EQ(WinTri::Etat().Reglages.Professeurs[0], AP::ColProfPrenom);
}

TEST(FicheListeVSProfesseurs, EnteredInTheServicesWorkGroupOnlyAndNeverInConsultation) {
  EcoleGrilles e;
  {
    FenetreFichesService f(4);
    EXPECT_TRUE(f.Modifiable());
    WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    EXPECT_FALSE(f.Modifiable());
  }
  {
    FenetreFichesService f(3);
    EXPECT_FALSE(f.Modifiable());
  }
}

// The teacher columns of the service sheets are entered as in the teachers
// list (civility, discipline, service brought, AHE, discharge and status);
// the CDS column only shows.
TEST(FicheListeVSProfesseurs, TheTeacherColumnsAreEnteredAsInTheTeachersList) {
  EcoleGrilles e;
  FenetreFichesService f(4);
  TXeSkinListe& l = *f.Fenetre->ListeVSProfesseurs;
  const std::vector<std::string> entrees = {"ColProfCiv", "ColProfDisci",    "ColProfApp",
                                            "ColProfAHE", "ColProfDecharge", "ColProfSta"};
  for (const std::string& n : entrees) l.AfficherColonneParNom(n, true);
  l.AfficherColonneParNom("ColProfCDS", true);
  TZemStringList& li = *l.ListeInterne();
  // Whether a column of the grid has an entry is the list's own business:
  // read through a pointer to that member, made public for the test.
  struct Acces : TZemStringList {
    using TZemCustomList::ColonneEditable;
  };
  bool (TZemCustomList::*editable)(int) const = &Acces::ColonneEditable;
  std::map<std::string, bool> editables;
  for (int p = 1; p <= li.ColCount(); ++p) editables[li.NomColonneAffichee(p)] = (li.*editable)(p - 1);
  for (const std::string& n : entrees) {
    ASSERT_TRUE(editables.count(n)) << n;
    EXPECT_TRUE(editables[n]) << n;
  }
  ASSERT_TRUE(editables.count("ColProfCDS"));
  EXPECT_FALSE(editables["ColProfCDS"]);
}

// A left click on the title of a column of the teachers list, that column
// offered and shown in the services work group.
void CliquerTitre(FenetreFichesService& f, const char* colonne) {
  TXeSkinListe& l = *f.Fenetre->ListeVSProfesseurs;
  const std::uint8_t genre = WinColon::GenreDuType(WinColon::TTypeListe::Professeurs);
  WinColon::DefinirOptionColonne(genre, colonne, true,
                                 WinColon::OptionAffichable | WinColon::OptionAffichee);
  f.Fenetre->RestaurerColonnes();
  QApplication::processEvents();
  TZemCustomList& interne = *l.ListeInterne();
  QPoint p(-1, -1);
  for (int c = 0; c < l.NombreColonnes(); ++c)
    if (l.NomColonneAffichee(c + 1) == colonne) p = interne.RectangleCellule(c, 0).center();
  ASSERT_GE(p.x(), 0) << colonne;
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), QPointF(interne.viewport()->mapToGlobal(p)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(interne.viewport(), &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), QPointF(interne.viewport()->mapToGlobal(p)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(interne.viewport(), &relache);
  QApplication::processEvents();
}

// A left click on the families column's title pops the families menu up, as
// in the teachers list.
TEST(FicheListeVSProfesseurs, TheFamiliesTitlePopsItsMenuUp) {
  EcoleGrilles e;
  FenetreFichesService f(4);
  CliquerTitre(f, "ColProfFamille");
  ASSERT_NE(f.Fenetre->MenuFamilles, nullptr);
  EXPECT_TRUE(f.Fenetre->MenuFamilles->isVisible());
  EXPECT_FALSE(f.Fenetre->MenuFamilles->actions().isEmpty());
  f.Fenetre->MenuFamilles->hide();
}

// The councils column's title pops the periods of the council sessions up,
// "all of them" first, as in the teachers list.
TEST(FicheListeVSProfesseurs, TheCouncilsTitlePopsTheSessionsPeriodsUp) {
  EcoleGrilles e;
  FenetreFichesService f(4);
  CliquerTitre(f, "ColProfCns");
  ASSERT_NE(f.Fenetre->MenuPeriodesConseils, nullptr);
  EXPECT_TRUE(f.Fenetre->MenuPeriodesConseils->isVisible());
  ASSERT_FALSE(f.Fenetre->MenuPeriodesConseils->actions().isEmpty());
  EXPECT_EQ(DepuisQString(f.Fenetre->MenuPeriodesConseils->actions().front()->text()),
            Traduction::Traduire("FicPerCnsTous"));
  f.Fenetre->MenuPeriodesConseils->hide();
}

// The echelon command asks in the numeric entry window of the echelon's
// kind, over the service-sheet list: its caption and label, "1" to start
// from for a teacher without echelon; the typed echelon comes back.
TEST(FicheListeVSProfesseurs, TheEchelonIsAskedInTheEchelonsOwnWindow) {
  EcoleGrilles e;
  FenetreFichesService f(4);
  FicListeVSProfesseur::Initialiser();
  ASSERT_TRUE(WinAffVSProfesseur::Services.SaisirEchelon);
  const struct {
    std::int32_t Avant;
    const char* Depart;
    const char* Tape;
    std::int32_t Apres;
  } cas[] = {{0, "1", "7", 7}, {4, "4", "11", 11}, {9, "9", "", -1}};
  for (const auto& k : cas) {
    std::string titre, libelle, depart;
    QTimer::singleShot(0, [&] {
      auto* fenetre = qobject_cast<TFicheFenetreSaisie*>(QApplication::activeModalWidget());
      ASSERT_NE(fenetre, nullptr);
      titre = fenetre->Caption();
      libelle = DepuisQString(fenetre->LabelSaisie->text());
      depart = DepuisQString(fenetre->EditNombre->text());
      fenetre->EditNombre->setText(VersQString(k.Tape));
      fenetre->BtnValider->click();
    });
    std::int32_t echelon = k.Avant;
    EXPECT_TRUE(WinAffVSProfesseur::Services.SaisirEchelon(echelon));
    EXPECT_EQ(titre, "Saisie de l'échelon");
    EXPECT_EQ(libelle, "Échelon :");
    EXPECT_EQ(depart, k.Depart);
    EXPECT_EQ(echelon, k.Apres);
  }
  FicListeVSProfesseur::Finaliser();
  EXPECT_FALSE(WinAffVSProfesseur::Services.SaisirEchelon);
}

}  // namespace
}  // namespace zem::tests
