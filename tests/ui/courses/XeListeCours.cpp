// The course list on the offscreen platform, driven as a user does: hosted
// as the list of the courses, sorted by a column, its rows clicked (the
// course selection follows), a course deleted with the Delete key, a
// locked course unlocked from its state cell's dialog, the frame of that
// dialog by the course's state, the child courses shown and hidden, and a
// course given new periods from its periods cell. The same road on the
// generated collège: sorted by subject, a row clicked (the selection summary
// the grids draw follows), deleted with the key, a locked course unlocked
// from its state cell, the tables' checks passing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/courses/WinRubri.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/vclliste.h"
#include "ui/courses/CadreEtatCours.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

void Cliquer(QWidget* w, QPoint p, bool double_ = false) {
  const std::vector<QEvent::Type> types =
      double_ ? std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}
              : std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
  for (const QEvent::Type t : types) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

// The course list hosted as the courses' list of the current display: its
// rows, and a click on a course's row in the cell of a column (the row
// scrolled into view first).
struct HoteListe {
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeCours> Fenetre;
  void Heberger(int largeur, int hauteur) {
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::ViderSelectionsListes();
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    Fenetre = std::make_shared<TFicheListeCours>();
    Composition.GenreListe = 7;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(7).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fenetre->Afficher(nullptr, 0);
    Fenetre->resize(largeur, hauteur);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(largeur, hauteur);
    TRectAffichage rect{0, 0, largeur, hauteur};
    Fenetre->Redimensionner(taille, rect);
    Fenetre->show();
  }
  void Liberer() {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(7).Liste = WinAffichage::InfosListe(7).ListeParDefaut;
    WinAffichage::ViderSelectionsListes();
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinTri::Etat().ColonnesCours = {7, 11};
    Fenetre.reset();
  }
  void Trier(const char* colonne) {
    WinTri::Etat().ColonnesCours = {WinColon::IndiceColonneCours(colonne),
                                    WinColon::IndiceColonneCours("ColCoursProf")};
    Fenetre->Actualiser(0);
    QApplication::processEvents();
  }
  TZemCustomList& Grille() { return *Fenetre->ListeCours->findChild<TZemCustomList*>(); }
  std::vector<std::uint32_t> Lignes() {
    std::vector<std::uint32_t> r;
    for (int i = 1; Fenetre->CoursDeLaLigne(i) != 0; ++i) r.push_back(Fenetre->CoursDeLaLigne(i));
    return r;
  }
  void CliquerLigne(std::uint32_t cours, const char* colonne, bool double_ = false) {
    TZemCustomList& g = Grille();
    int position = 0;
    for (int p = 1; p <= Fenetre->ListeCours->GetColCount() && position == 0; ++p)
      if (Fenetre->ListeCours->NomColonneAffichee(p) == colonne) position = p;
    ASSERT_GT(position, 0) << colonne;
    const int ligne = Fenetre->LigneDuCours(cours) + g.FixedRows() - 1;
    ASSERT_GE(ligne, g.FixedRows()) << "no row for the course";
    if (const QRect avant = g.CellRect(position - 1, ligne);
        avant.isEmpty() || !g.viewport()->rect().contains(avant.center())) {
      g.SetTopRow(ligne);
      QApplication::processEvents();
    }
    const QRect r = g.CellRect(position - 1, ligne);
    ASSERT_FALSE(r.isEmpty());
    Cliquer(g.viewport(), r.center(), double_);
    QApplication::processEvents();
  }
};

struct FenetreCours : ::testing::Test, EcoleGrilles, HoteListe {
  std::uint32_t A = 0, B = 0, Verrouille = 0;
  FenetreCours() {
    A = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c6A}}, 0, C::Pose);
    B = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c5B}}, 4, C::Pose);
    Verrouille = Cours(Francais, 2, AB, {{L::Professeur, Bernard}, {L::Classe, c6A}}, 8, C::Impose);
    for (const std::uint32_t c : {A, B, Verrouille}) {
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    Heberger(900, 400);
    Trier("ColCoursMatiere");
  }
  ~FenetreCours() override { Liberer(); }
};

TEST_F(FenetreCours, SortedRowsClickedDeletedAndUnlocked) {
  // Sorted by subject: the French courses, then the maths.
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_EQ(Lignes().back(), A);
  Trier("ColCoursProf");
  EXPECT_EQ(Lignes().front(), Verrouille) << "Bernard first";

  // A click on a row selects its course: the selection the grids read.
  CliquerLigne(B, "ColCoursMatiere");
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), std::vector<std::uint32_t>{B});

  // The Delete key deletes it, once asked.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&Grille(), &appui);
    QApplication::processEvents();
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  }
  EXPECT_FALSE(C::Unite().Existe(B));
  EXPECT_EQ(Lignes().size(), 2u);

  // The state cell of the locked course: its dialog, unlocking ticked,
  // validated.
  CliquerLigne(Verrouille, "ColCoursMatiere");
  bool vu = false;
  SurFenetreModale([&vu](QWidget* w) {
    auto* boite = qobject_cast<TXeCustomSkinBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    auto* cadre = dynamic_cast<TCadreEtatCours*>(boite->Cadre());
    ASSERT_NE(cadre, nullptr);
    vu = true;
    EXPECT_TRUE(cadre->RadioDeverrouiller->Checked());
    EXPECT_FALSE(cadre->RadioVerrouillerMP->isEnabled());
    EXPECT_FALSE(cadre->RadioVerrouilleTP->isEnabled());
    EXPECT_TRUE(cadre->RadioDepositionner->isEnabled());
    boite->Bouton(XeBOK)->click();
  });
  CliquerLigne(Verrouille, "ColCoursEtat", true);
  QApplication::processEvents();
  EXPECT_TRUE(vu);
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(Verrouille, &k));
  EXPECT_EQ(k.Etat, C::Pose);
}

// The Edit menu's select-all over the course list selects every course
// it shows, which becomes the course selection.
TEST_F(FenetreCours, TheSelectAllOfTheResourceListsSelectsEveryCourseShown) {
  CliquerLigne(B, "ColCoursMatiere");
  ASSERT_EQ(WinAffCours::CopierSelectionCours(), std::vector<std::uint32_t>{B});
  WinCustomFicheListe::ToutSelectionner(7);
  QApplication::processEvents();
  std::vector<std::uint32_t> tous{A, B, Verrouille};
  std::sort(tous.begin(), tous.end());
  std::vector<std::uint32_t> choisis = WinAffCours::CopierSelectionCours();
  std::sort(choisis.begin(), choisis.end());
  EXPECT_EQ(choisis, tous);
  EXPECT_EQ(Fenetre->ListeCours->NombreLignesSelectionnees(), 3);
}

TEST_F(FenetreCours, TheStateFrameOffersWhatTheCourseStateAllows) {
  namespace E = WinEtatCours;
  struct Cas {
    std::uint8_t Etat;
    bool Actifs[4];  // unplace, lock always placed, lock at the same place, unlock
    int Coche;
    bool Ok;
    std::uint8_t Operation;  // what the validation runs without a click
  };
  const Cas cas[] = {
      {C::Pose, {true, true, true, false}, 0, true, E::Depositionner},
      {C::Impose, {true, false, false, true}, 3, true, E::DeverrouillerMemePlace},
      {C::ToujoursPose, {true, false, true, true}, 3, true, E::DeverrouillerToujoursPlace},
      {C::EnEchec, {false, false, false, false}, -1, false, 0},
      {C::NonPlace, {false, false, false, false}, -1, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Etat));
    ASSERT_TRUE(C::AllerAuCours(A));
    C::Unite().Tampon()->Etat = c.Etat;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    TXeSkinBoiteDeDialogue boite(nullptr, {XeBCancel, XeBOK}, "",
                                 TXeSkinBoiteDeDialogue::FabriqueDe<TCadreEtatCours>(), nullptr);
    auto* cadre = dynamic_cast<TCadreEtatCours*>(boite.Cadre());
    ASSERT_NE(cadre, nullptr);
    cadre->AfficherCours(A);
    TXeSkinRadioButton* radios[] = {cadre->RadioDepositionner, cadre->RadioVerrouilleTP,
                                    cadre->RadioVerrouillerMP, cadre->RadioDeverrouiller};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(radios[i]->isEnabled(), c.Actifs[i]) << i;
      EXPECT_EQ(radios[i]->Checked(), i == c.Coche) << i;
    }
    EXPECT_EQ(boite.Bouton(XeBOK)->isEnabled(), c.Ok);
    EXPECT_EQ(cadre->EtatCours, c.Ok ? c.Etat : 4);
    if (c.Ok) {
      EXPECT_EQ(cadre->Operation, c.Operation);
    }
    // A locked course unplaced is first unlocked.
    if (c.Etat == C::Impose || c.Etat == C::ToujoursPose) {
      radios[0]->SetChecked(true);
      EXPECT_EQ(cadre->Operation, c.Etat == C::Impose ? E::DeverrouillerMemePlaceEtDepositionner
                                                      : E::DeverrouillerToujoursPlaceEtDepositionner);
    }
  }
}

// A class council is a course of the course table: the list shows none,
// even extracted, in the displayed period and written as placed.
TEST_F(FenetreCours, TheListShowsNoClassCouncil) {
  const std::vector<std::uint32_t> avant = Lignes();
  TDateTime lundi = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  while (DayOfWeek(lundi) != 2) lundi += 1;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T1", lundi, lundi + 4));
  WinConseilDeClasse::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {c6A, c5B};
  ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(WinSessionConseil::Unite().NumeroCourant(), p));
  ASSERT_EQ(p.ConseilsCrees.size(), 2u);
  for (const std::uint32_t conseil : p.ConseilsCrees) {
    ASSERT_TRUE(C::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
    TCours& k = *C::Unite().Tampon();
    k.EstExtrait = true;
    k.DansDomaine = true;
    k.Etat = C::Pose;
    k.Place = 2;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  Fenetre->Actualiser(0);
  QApplication::processEvents();
  EXPECT_EQ(Lignes(), avant);
}

TEST_F(FenetreCours, TheExpandButtonShowsTheChildCoursesUnderTheirFathers) {
  const std::uint32_t pere = Cours(Maths, 2, AB, {{L::Classe, c5B}}, 12, C::Pose);
  const std::uint32_t f1 = Cours(Maths, 2, AB, {{L::Professeur, Dupont}}, 0, C::Pose);
  const std::uint32_t f2 = Cours(Maths, 2, AB, {{L::Professeur, Martin}}, 0, C::Pose);
  Filiation(pere, {{f1, 0}, {f2, 0}});
  for (const std::uint32_t c : {pere, f1, f2}) {
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->EstExtrait = c == pere;
    C::Unite().Tampon()->DansDomaine = true;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  Fenetre->Actualiser(0);
  const auto contient = [this](std::uint32_t c) {
    const std::vector<std::uint32_t> l = Lignes();
    return std::find(l.begin(), l.end(), c) != l.end();
  };
  EXPECT_TRUE(contient(pere));
  EXPECT_FALSE(contient(f1));
  TXeFlatBoutonImage* bouton = Fenetre->ListeCours->BoutonDeploiement();
  ASSERT_NE(bouton, nullptr);
  bouton->click();
  QApplication::processEvents();
  EXPECT_TRUE(Fenetre->ListeCours->GetEstDeployee());
  ASSERT_TRUE(contient(f1) && contient(f2));
  EXPECT_EQ(Fenetre->LigneDuCours(f1), Fenetre->LigneDuCours(pere) + 1) << "under their father";
  EXPECT_EQ(Fenetre->LigneDuCours(f2), Fenetre->LigneDuCours(pere) + 2);
  bouton->click();
  QApplication::processEvents();
  EXPECT_FALSE(Fenetre->ListeCours->GetEstDeployee());
  EXPECT_FALSE(contient(f1));
  EXPECT_FALSE(WinAffCours::CoursFilsAffiches);
}

TEST_F(FenetreCours, ThePeriodsChooserOfTheCellGivesACourseItsNewWeeks) {
  // A calendar of two periods, A's the whole school year.
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(1);
  if (calendrier == 0) {
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestres", 2, 1));
    calendrier = WinCalendrier::Unite().NumeroCourant();
  }
  const TypeDomaineHebdomadaire s1 = TypeDomaineHebdomadaire::Intervalle(1, 20) * annee;
  const TypeDomaineHebdomadaire s2 = annee - s1;
  ASSERT_TRUE(WinPeriode::CreerPeriode("Premier", s1, calendrier));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Second", s2, calendrier));
  ASSERT_TRUE(C::AllerAuCours(A));
  C::Unite().Tampon()->Calendrier = calendrier;
  C::Unite().Tampon()->DomainePotentiel = annee;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  CliquerLigne(A, "ColCoursMatiere");
  // The chooser shows both periods ticked; "Second" unticked, validated.
  bool vu = false;
  QTimer::singleShot(0, [&vu] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (!d || d->objectName() != QStringLiteral("FicChoixPeriodes") || !d->isVisible()) continue;
      auto* liste = d->findChild<QTreeWidget*>(QStringLiteral("ListePeriodes"));
      for (int i = 0; liste && i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem* e = liste->topLevelItem(i);
        if (e->text(0).trimmed() != QStringLiteral("Second")) continue;
        vu = e->checkState(0) == Qt::Checked;
        e->setCheckState(0, Qt::Unchecked);
      }
      d->findChild<QPushButton*>(QStringLiteral("BtnValider"))->click();
    }
  });
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  CliquerLigne(A, "ColCoursPeriodes", true);
  QApplication::processEvents();
  EXPECT_TRUE(vu);
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(A, &k));
  EXPECT_EQ(k.DomainePotentiel, s1);
  EXPECT_EQ(k.Etat, C::Pose) << "still at its place";
}


// ---- The generated collège

// The placed collège, its teaching courses extracted over the whole year,
// the list hosted: its placed simple courses.
struct ListeDuCollege : ::testing::Test, HoteListe {
  generateur::TBaseGeneree g_;
  std::vector<std::uint32_t> places_;
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(g_, 160, false, &erreur)) << erreur;
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    for (const std::uint32_t c : g_.Cours) {
      TCours k{};
      ASSERT_TRUE(C::Unite().CopierArticle(c, &k));
      if (k.StatutCours != C::Enseignement) continue;
      ASSERT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
      if (k.Etat == C::Pose && k.Parente == C::CoursSimple) places_.push_back(c);
    }
    Heberger(1100, 600);
  }
  void TearDown() override {
    Liberer();
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
};

TEST_F(ListeDuCollege, SortedBySubjectARowSelectedDeletedWithTheKeyAndALockedCourseUnlocked) {
  ASSERT_GE(places_.size(), 3u);
  // Sorted by subject: each subject's courses in one run of rows.
  Trier("ColCoursMatiere");
  const std::vector<std::uint32_t> lignes = Lignes();
  ASSERT_GT(lignes.size(), 100u);
  std::vector<std::string> vues;
  for (const std::uint32_t c : lignes) {
    ASSERT_TRUE(C::AllerAuCours(c));
    const std::string m = WinAffMatiere::TexteMatiereCours();
    if (!vues.empty() && vues.back() == m) continue;
    EXPECT_EQ(std::find(vues.begin(), vues.end(), m), vues.end()) << m << " comes back further down";
    vues.push_back(m);
  }

  // A row clicked: its course is the selection the grids and the course
  // sheet draw, its resources summed up.
  const std::uint32_t supprime = places_[0];
  CliquerLigne(supprime, "ColCoursMatiere");
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), std::vector<std::uint32_t>{supprime});
  const TSelectionCours& s = WinRubri::SelectionCourante();
  EXPECT_EQ(s.Duree, C::DureeCours(supprime));
  EXPECT_GE(s.NombreParCategorie[WinRubri::CategorieMatiere], 1);
  EXPECT_GE(s.NombreParCategorie[WinRubri::CategorieProfesseur], 1);

  // Deleted with the key, once asked.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&Grille(), &appui);
    QApplication::processEvents();
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  }
  EXPECT_FALSE(C::ExisteCours(supprime));
  EXPECT_EQ(Lignes().size(), lignes.size() - 1);

  // A course locked at its place, unlocked from its state cell.
  const std::uint32_t verrouille = places_[1];
  ASSERT_TRUE(C::AllerAuCours(verrouille));
  const std::int32_t place = C::Unite().Tampon()->Place;
  C::Unite().Tampon()->Etat = C::Impose;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  Fenetre->Actualiser(0);
  CliquerLigne(verrouille, "ColCoursMatiere");
  bool vu = false;
  SurFenetreModale([&vu](QWidget* w) {
    auto* boite = qobject_cast<TXeCustomSkinBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    auto* cadre = dynamic_cast<TCadreEtatCours*>(boite->Cadre());
    ASSERT_NE(cadre, nullptr);
    vu = true;
    EXPECT_TRUE(cadre->RadioDeverrouiller->Checked());
    boite->Bouton(XeBOK)->click();
  });
  CliquerLigne(verrouille, "ColCoursEtat", true);
  QApplication::processEvents();
  EXPECT_TRUE(vu);
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(verrouille, &k));
  EXPECT_EQ(k.Etat, C::Pose);
  EXPECT_EQ(k.Place, place) << "unlocked where it stood";
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// The sort cursors moved with the mouse as a user does: the first dragged
// from the teachers' column to the subjects' sorts the rows by subject
// (then by class, the second cursor's column), and the choice is kept when
// the list is shown again; the second dragged to the teachers' column sorts
// the courses of one subject by teacher.
TEST_F(FenetreCours, TheSortCursorsMovedWithTheMouseSortTheRowsAndAreKept) {
  Trier("ColCoursProf");
  Fenetre->RestaurerColonnes();
  QApplication::processEvents();
  TXeSkinListe& l = *Fenetre->ListeCours;
  ASSERT_EQ(l.GetColonneTri(1), "ColCoursProf");
  ASSERT_EQ(l.GetColonneTri(2), "ColCoursClasse");
  ASSERT_EQ(Lignes(), (std::vector<std::uint32_t>{Verrouille, B, A})) << "Bernard, Dupont, Martin";
  QWidget* bande = l.findChild<QWidget*>(QStringLiteral("BandeTris"));
  ASSERT_NE(bande, nullptr);
  ASSERT_TRUE(bande->isVisible());
  // A cursor taken in the strip and let go over a column.
  const auto glisser = [&](int curseur, const char* colonne) {
    TZemStringList& g = *l.ListeInterne();
    const int position = g.PositionAffichage(g.NumeroColonne(colonne));
    ASSERT_GT(position, 0) << colonne;
    const QRect cellule = g.CellRect(position - 1, 0);
    ASSERT_FALSE(cellule.isEmpty()) << colonne << " out of view";
    const QPoint depart = l.RectangleCurseurTri(curseur).center();
    const QPoint arrivee(bande->mapFromGlobal(g.viewport()->mapToGlobal(cellule.center())).x(), depart.y());
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(depart), QPointF(bande->mapToGlobal(depart)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bande, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(arrivee), QPointF(bande->mapToGlobal(arrivee)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bande, &relache);
    QApplication::processEvents();
  };
  glisser(1, "ColCoursMatiere");
  EXPECT_EQ(l.GetColonneTri(1), "ColCoursMatiere");
  EXPECT_EQ(WinTri::Etat().ColonnesCours[0], WinColon::IndiceColonneCours("ColCoursMatiere"));
  // The French of 5B and of 6A, then the maths; the courses' own keys
  // follow.
  EXPECT_EQ(Lignes(), (std::vector<std::uint32_t>{B, Verrouille, A}));
  const auto cle1 = [](std::uint32_t c) { return C::Unite().Valeur(c, &TCours::ValeurTri1); };
  EXPECT_EQ(cle1(B), cle1(Verrouille));
  EXPECT_LT(cle1(B), cle1(A));
  // Shown again: the cursors and the order stay.
  Fenetre->RestaurerColonnes();
  Fenetre->Actualiser(0);
  QApplication::processEvents();
  EXPECT_EQ(l.GetColonneTri(1), "ColCoursMatiere");
  EXPECT_EQ(l.GetColonneTri(2), "ColCoursClasse");
  EXPECT_EQ(Lignes(), (std::vector<std::uint32_t>{B, Verrouille, A}));
  // The second cursor on the teachers: the French of Bernard, of Dupont.
  glisser(2, "ColCoursProf");
  EXPECT_EQ(l.GetColonneTri(2), "ColCoursProf");
  EXPECT_EQ(WinTri::Etat().ColonnesCours[1], WinColon::IndiceColonneCours("ColCoursProf"));
  EXPECT_EQ(Lignes(), (std::vector<std::uint32_t>{Verrouille, B, A}));
}

}  // namespace
}  // namespace zem::tests
