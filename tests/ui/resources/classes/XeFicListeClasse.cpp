// The classes list window on the offscreen platform, shown as the display
// framework shows it: its rows and counts, the deploy button showing the
// parts, the statistics button switching the columns, a class created from
// the creation row, the Delete key refused for a class with courses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QHelpEvent>

#include <functional>

#include <memory>
#include <string>

#include "EcoleClasses.h"
#include "app/noyau/WinAffichage.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "model/resources/WinClasse.h"
#include "model/relations/WinEtablissement.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/classes/FicListeClasse.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMEF.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/lists/PanneauCoursEtEleves.h"
#include "ui/lists/SelectionEleves.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XebsSkinPageControl.h"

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

// A dialog answered from the event loop once it shows (tried for a while).
void Repondre(std::function<bool()> essai, int essais = 200) {
  QTimer::singleShot(10, [essai = std::move(essai), essais]() mutable {
    if (!essai() && essais > 0) Repondre(std::move(essai), essais - 1);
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
  // The column of the inner list showing a declared column (-1: none).
  int ColonneGrille(const std::string& nom) const {
    const int numero = Fenetre->ListeClasses->NumeroColonne(nom);
    for (int p = 0; p < Fenetre->ListeClasses->ListeInterne()->ColCount(); ++p)
      if (Fenetre->ListeClasses->NumeroColonneAffichee(p + 1) == numero) return p;
    return -1;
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
  WinAffichage::TypeListeAffichee = 1;
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  // Shown, it is the last resource list shown: a timetable print from the
  // classes' tab prints classes, not the teachers of the list shown before.
  EXPECT_EQ(WinAffichage::TypeListeAffichee, 2);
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

// A Ctrl+Alt drag of a row from the press point to a point of the screen,
// released there (the list grabs the mouse: the release comes to it).
void Glisser(TZemCustomList& l, QPoint depart, QPoint arriveeEcran) {
  QWidget* v = l.viewport();
  const Qt::KeyboardModifiers touches = Qt::ControlModifier | Qt::AltModifier;
  const auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons boutons) {
    QMouseEvent e(t, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton, boutons, touches);
    QApplication::sendEvent(v, &e);
  };
  envoyer(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  envoyer(QEvent::MouseMove, depart + QPoint(10, 10), Qt::LeftButton);
  envoyer(QEvent::MouseMove, v->mapFromGlobal(arriveeEcran), Qt::LeftButton);
  envoyer(QEvent::MouseButtonRelease, v->mapFromGlobal(arriveeEcran), Qt::NoButton);
  QApplication::processEvents();
}

// While the parts display allows it, a class row dragged with Ctrl+Alt is
// handed to the parts display with the point it was released at; a part's
// row, or a drag with several rows selected, is not; without the parts
// display's leave, nothing is dragged.
TEST(FicheListeClasses, AClassDraggedIsHandedToThePartsDisplay) {
  EcoleClasses e;
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  w.ListeClasses->BoutonDeploiement()->click();
  QApplication::processEvents();
  w.Actualiser(1);
  std::vector<std::uint32_t> deposees;
  QPoint point;
  WinCustomFicheListe::Services.DeposerClasseDansParties = [&](std::uint32_t c, int x, int y) {
    deposees.push_back(c);
    point = QPoint(x, y);
    return true;
  };
  struct Garde {
    ~Garde() { WinCustomFicheListe::Services.DeposerClasseDansParties = nullptr; }
  } garde;
  TZemCustomList& interne = *w.ListeClasses->ListeInterne();
  const auto centre = [&](std::uint32_t element) {
    const int rang = static_cast<int>(w.Lignes()->RangDeElement(element));
    return interne.RectangleCellule(0, rang + interne.FixedRows() - 1).center();
  };
  const auto selectionner = [&](std::vector<std::uint32_t> elements) {
    w.ListeClasses->ViderSelection();
    for (const std::uint32_t el : elements)
      w.ListeClasses->SelectionnerLigne(static_cast<int>(w.Lignes()->RangDeElement(el)));
  };
  const QPoint ailleurs(900, 300);
  selectionner({e.c6A});
  // Not allowed yet: the drag is none (the press is a Ctrl+click).
  Glisser(interne, centre(e.c4C), ailleurs);
  EXPECT_TRUE(deposees.empty());
  selectionner({e.c6A});
  TZemOptions o = interne.ZemOptions();
  o.Inclure(AvecDeplacement);
  interne.SetZemOptions(o);
  Glisser(interne, centre(e.c4C), ailleurs);
  EXPECT_EQ(deposees, std::vector<std::uint32_t>{e.c4C});
  EXPECT_EQ(point, ailleurs);
  // The selection stays the class whose parts are shown.
  EXPECT_EQ(w.ListeClasses->NombreLignesSelectionnees(), 1);
  // A part's row, or two rows selected: nothing handed.
  deposees.clear();
  Glisser(interne, centre(e.c6A | (e.g1 << 16)), ailleurs);
  selectionner({e.c6A, e.c5B});
  Glisser(interne, centre(e.c4C), ailleurs);
  EXPECT_TRUE(deposees.empty());
}

// A part out of teaching shows its picture in the column of it; a part
// taught shows none.
TEST(FicheListeClasses, APartOutOfTeachingShowsItsPicture) {
  EcoleClasses e;
  ASSERT_TRUE(AC::BasculerHorsEnseignementPartie(e.g2));
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  w.ListeClasses->BoutonDeploiement()->click();
  QApplication::processEvents();
  w.Actualiser(1);
  TZemCustomList& interne = *w.ListeClasses->ListeInterne();
  const int colonne = f.ColonneGrille("ColClasseHS");
  ASSERT_GE(colonne, 0);
  const QImage image = interne.viewport()->grab().toImage();
  // The picture's red bar, counted in the cell of a part's row.
  const auto rouges = [&](std::uint32_t element) {
    const int rang = static_cast<int>(w.Lignes()->RangDeElement(element));
    const QRect r = interne.RectangleCellule(colonne, rang + interne.FixedRows() - 1);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 110 && c.blue() < 110) ++n;
      }
    return n;
  };
  EXPECT_GT(rouges(e.c6A | (e.g2 << 16)), 5);
  EXPECT_EQ(rouges(e.c6A | (e.g1 << 16)), 0);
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


// The students of the selected classes and parts, beside the zoom grid, in
// the second sheet of the folding tab: they follow the selection, the sheet
// is disabled with nothing selected, they are given back when the list is
// hidden; beside the class absences grid the students alone are offered.
std::uint32_t Eleve(const char* nom, std::vector<std::pair<std::uint8_t, std::uint32_t>> liens) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = "Léa";
  EXPECT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t n = WinEleve::Unite().NumeroCourant();
  for (const auto& [genre, ressource] : liens)
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(ressource, n, genre));
  return n;
}

std::vector<std::string> ElevesListes() {
  std::vector<std::string> v;
  for (std::uint32_t r = 1; r <= SelectionEleves::NombreLignes(); ++r)
    v.push_back(WinEleve::Unite().Vue()[SelectionEleves::EleveAuRang(r)].Nom.str());
  std::sort(v.begin(), v.end());
  return v;
}

TEST(FicheListeClasses, TheStudentsOfTheSelectionShowInTheirSheet) {
  EcoleClasses e;
  Eleve("Arnaud", {{2, e.c6A}, {3, e.g1}});
  Eleve("Bertin", {{2, e.c6A}, {3, e.g2}});
  Eleve("Chabert", {{2, e.c5B}});
  WinPreference::InfosBaseCourante().GererEleves = 1;
  WinGrill::Affichages.GrilleZoomActive = true;
  {
    FenetreClasses f;
    TFicheListeClasses& w = *f.Fenetre;
    TPanneauCoursEtEleves& panneau = *w.PanelCoursNonPlace;
    TXebsSkinPageControlPopup& page = *panneau.PageCoursNonPlaces;
    w.Afficher(&f.Hote, 8);
    w.Actualiser(0);
    // Nothing selected: the sheet is there but cannot be opened.
    EXPECT_FALSE(panneau.isHidden());
    EXPECT_TRUE(page.isTabVisible(w.TabEleve->PageIndex()));
    EXPECT_TRUE(page.isTabVisible(panneau.TabCoursNonPlaces->PageIndex()));
    EXPECT_FALSE(w.TabEleve->isEnabled());
    const auto selectionner = [&](std::uint32_t element) {
      w.ListeClasses->ViderSelection();
      w.ListeClasses->SelectionnerLigne(static_cast<int>(w.Lignes()->RangDeElement(element)));
      w.ListeClasses->ListeInterne()->NotifierSelection();
    };
    selectionner(e.c6A);
    EXPECT_TRUE(w.TabEleve->isEnabled());
    page.SetTabIndex(w.TabEleve->PageIndex());
    page.SetDeplie(true);
    w.AffichageCoursNonPlaceOuEleveChange();
    EXPECT_TRUE(FicLstSelectionEleves::ElevesAffiches);
    TFicheListeElevesSelection* eleves = FicLstSelectionEleves::ListeIntegree();
    ASSERT_NE(eleves, nullptr);
    EXPECT_EQ(eleves->PanelElevesSelection->parentWidget(), w.TabEleve);
    EXPECT_EQ(ElevesListes(), (std::vector<std::string>{"Arnaud", "Bertin"}));
    // The head count worked out from the students is the list's.
    EXPECT_EQ(w.Lignes()->LigneDeElement(e.c6A)->Cellules[AC::ColEffCalcule].Texte, "2");
    // The list leaves the unfolded tab its room.
    EXPECT_LT(w.ListeClasses->height() + page.HauteurCourante(), 400);
    selectionner(e.c5B);
    EXPECT_EQ(ElevesListes(), (std::vector<std::string>{"Chabert"}));
    // Beside the class absences grid: the students alone.
    WinGrill::Affichages.GrilleZoomActive = false;
    WinGrill::Affichages.GrilleAbsencesClasse = true;
    w.PanelFenetreClassesPreResize();
    EXPECT_TRUE(page.isTabVisible(w.TabEleve->PageIndex()));
    EXPECT_FALSE(page.isTabVisible(panneau.TabCoursNonPlaces->PageIndex()));
    EXPECT_NE(FicLstSelectionEleves::ListeIntegree(), nullptr);
    // Elsewhere the students' sheet goes (the courses stay): they are given
    // back.
    WinGrill::Affichages.GrilleAbsencesClasse = false;
    w.PanelFenetreClassesPreResize();
    EXPECT_FALSE(page.isTabVisible(w.TabEleve->PageIndex()));
    EXPECT_EQ(FicLstSelectionEleves::ListeIntegree(), nullptr);
    WinGrill::Affichages.GrilleZoomActive = true;
    selectionner(e.c6A);
    page.SetTabIndex(w.TabEleve->PageIndex());
    page.SetDeplie(true);
    w.AffichageCoursNonPlaceOuEleveChange();
    ASSERT_NE(FicLstSelectionEleves::ListeIntegree(), nullptr);
    w.Masquer();
    EXPECT_EQ(FicLstSelectionEleves::ListeIntegree(), nullptr);
  }
  FicLstSelectionEleves::ElevesAffiches = false;
  WinGrill::Affichages = {};
  WinPreference::InfosBaseCourante().GererEleves = 0;
}

// The sort command orders the list shown by the column of the variant
// chosen, and a refresh keeps that order.
TEST(FicheListeClasses, TheSortCommandOrdersTheListShown) {
  EcoleClasses e;
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  WinTri::TEtatTri& etat = WinTri::Etat();
  const WinTri::TEtatTri avant = etat;
  EXPECT_EQ(EcoleClasses::Noms(*w.Lignes()), (std::vector<std::string>{"3D", "4C", "5B", "6A"}));
  etat.Reglages.Classes[1] = AC::ColEff;
  WinTri::TrierClasses(1, false, false);
  // By headcount: 4C has none, then 24, 28, 30.
  const std::vector<std::string> parEffectif = EcoleClasses::Noms(*w.Lignes());
  EXPECT_NE(parEffectif, (std::vector<std::string>{"3D", "4C", "5B", "6A"}));
  EXPECT_EQ(w.Lignes()->ColonneTri(), AC::ColEff);
  w.Actualiser(1);
  EXPECT_EQ(EcoleClasses::Noms(*w.Lignes()), parEffectif);
  WinTri::TrierClasses(0, false, false);
  EXPECT_EQ(EcoleClasses::Noms(*w.Lignes()), (std::vector<std::string>{"3D", "4C", "5B", "6A"}));
  etat = avant;
}

// The formations cell of a class opens the formations of the selected
// classes in the selection pop-up: a click on a formation marks it, and it
// is linked on Valider, nothing on Annuler.
TEST(FicheListeClasses, TheFormationsCellLinksTheClassToAFormation) {
  EcoleClasses e;
  ASSERT_TRUE(WinMEF::CreerMEF("10010012110", "", "6EME", "SIXIEME", true));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  const int rang = static_cast<int>(w.Lignes()->RangDeElement(e.c6A));
  w.ListeClasses->SelectionnerLigne(rang);
  w.ListeClasses->ListeInterne()->NotifierSelection();
  TZemCustomList& interne = *w.ListeClasses->ListeInterne();
  const int colonne = f.ColonneGrille("ColClasseMEF");
  ASSERT_GE(colonne, 0);
  const QPoint cellule = interne.RectangleCellule(colonne, rang + interne.FixedRows() - 1).center();
  for (const bool valider : {false, true}) {
    bool vu = false;
    WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre& c) {
      vu = true;
      EXPECT_EQ(c.Titre, "Sélectionner les MEF");
      EXPECT_EQ(c.NombreLignes, 2u);
      EXPECT_EQ(c.Texte(0, 2), "Aucun");
      EXPECT_EQ(c.Texte(1, 1), WinMEF::Unite().Vue().Si(mef)->Code.str());
      EXPECT_EQ(c.Texte(1, 2), "SIXIEME");  // the long label, not "6EME"
      // No class follows it: "Aucun" marked; a click marks the formation.
      EXPECT_EQ(c.Marque(0, 0), 1);
      EXPECT_EQ(c.Marque(1, 0), 0);
      c.Basculer(1);
      EXPECT_EQ(c.Marque(0, 0), 0);
      EXPECT_EQ(c.Marque(1, 0), 1);
      return valider ? 2u : 0u;
    };
    QMouseEvent clic(QEvent::MouseButtonDblClick, QPointF(cellule), QPointF(interne.viewport()->mapToGlobal(cellule)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(interne.viewport(), &clic);
    WinAffRessource::ServicesModification.Choisir = nullptr;
    EXPECT_TRUE(vu);
    EXPECT_EQ(WinRelationClasseMEF::ExisteRelationClasseMEF(e.c6A, mef), valider);
  }
}

// A cell's hint shows only when the cell cuts its text.
TEST(FicheListeClasses, AHintShowsOnlyACutText) {
  EcoleClasses e;
  ASSERT_TRUE(WinClasse::ModifierInfosClasse(e.c6A, "Classe à horaires aménagés musique"));
  ASSERT_TRUE(WinClasse::ModifierInfosClasse(e.c5B, "Bi"));
  FenetreClasses f;
  TFicheListeClasses& w = *f.Fenetre;
  TZemCustomList& interne = *w.ListeClasses->ListeInterne();
  const int colonne = f.ColonneGrille("ColClasseInfos");
  ASSERT_GE(colonne, 0);
  // The hint asked under the mouse, and whether the list may show it.
  const auto bulle = [&](std::uint32_t classe) {
    const int rang = static_cast<int>(w.Lignes()->RangDeElement(classe));
    const QPoint p = interne.RectangleCellule(colonne, rang + interne.FixedRows() - 1).center();
    QHelpEvent aide(QEvent::ToolTip, p, interne.viewport()->mapToGlobal(p));
    QApplication::sendEvent(interne.viewport(), &aide);
    return std::make_pair(w.ListeClasses->TexteBulle(),
                          w.ListeClasses->SurAutoriserHint(*w.ListeClasses, rang, "ColClasseInfos"));
  };
  EXPECT_EQ(bulle(e.c6A), std::make_pair(std::string("Classe à horaires aménagés musique"), true));
  EXPECT_EQ(bulle(e.c5B), std::make_pair(std::string("Bi"), false));
}

// The establishment chooser: opened on the establishment given, with the
// caller's caption; a click on another row and Valider choose it, a double
// click chooses at once, Annuler keeps the establishment given.
TEST(FicheListeEtablissement, ChoosesByClickOrDoubleClickAndCancelKeepsTheGivenOne) {
  EcoleClasses e;
  ASSERT_TRUE(WinEtablissement::Unite().Creer([](void* a) {
    auto& t = *static_cast<TEtablissement*>(a);
    t.Nom = "Voltaire";
    t.NumeroRNE = "0690002B";
  }));
  const std::uint32_t voltaire = WinEtablissement::Unite().NumeroCourant();
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_NE(principal, 0u);
  void* h = WinEtablissement::Unite().Handle();
  const int rangVoltaire = static_cast<int>(Xi::RangDe(h, voltaire, 3));
  const int rangPrincipal = static_cast<int>(Xi::RangDe(h, principal, 3));
  // The point of a row's first cell in the inner list.
  const auto point = [](TFicheListeEtablissement& f, int ligne) {
    return f.ZEMListe->ListeInterne()->RectangleCellule(0, ligne).center();
  };
  enum Geste { ClicEtValider, DoubleClic, Annuler };
  struct Cas {
    const char* nom;
    Geste geste;
    bool resultat;
    std::uint32_t choisi;
  };
  const Cas cas[] = {{"a click and Valider", ClicEtValider, true, voltaire},
                     {"a double click", DoubleClic, true, voltaire},
                     {"Annuler", Annuler, false, principal}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string caption;
    int selectionneeALOuverture = 0;
    bool validerActif = false;
    SurFenetreModale([&](QWidget* fenetre) {
      auto* f = dynamic_cast<TFicheListeEtablissement*>(fenetre);
      if (!f) return;
      caption = f->Caption();
      selectionneeALOuverture = f->ZEMListe->LigneSelectionnee(1);
      validerActif = f->BtnValider->isEnabled();
      QWidget* v = f->ZEMListe->ListeInterne()->viewport();
      const QPoint p = point(*f, rangVoltaire);
      if (c.geste == Annuler) {
        f->BtnAnnuler->click();
      } else if (c.geste == ClicEtValider) {
        Clic(v, p.x(), p.y());
        f->BtnValider->click();
      } else {
        Clic(v, p.x(), p.y());
        QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(p), QPointF(v->mapToGlobal(p)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &d);
      }
    });
    std::uint32_t etablissement = principal;
    EXPECT_EQ(FicListeEtablissement::ChoisirEtablissement(etablissement, "Établissement de 6A"),
              c.resultat);
    EXPECT_EQ(etablissement, c.choisi);
    EXPECT_EQ(caption, "Établissement de 6A");
    EXPECT_EQ(selectionneeALOuverture, rangPrincipal);
    EXPECT_TRUE(validerActif);
  }
  // Nothing given beforehand: Valider waits for a row; the own caption.
  TFicheListeEtablissement f;
  f.FormShow();
  EXPECT_FALSE(f.BtnValider->isEnabled());
  EXPECT_EQ(f.Caption(), "Liste des établissements");
  EXPECT_EQ(f.ZEMListe->GetRowCount() - 1, static_cast<int>(WinEtablissement::Unite().Nombre()));
}

}  // namespace
}  // namespace zem::tests
