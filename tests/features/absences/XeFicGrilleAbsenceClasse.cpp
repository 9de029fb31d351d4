// The actualised timetable on the offscreen platform, as a user drives it:
// a class chosen in the lists, the week of an absence chosen, the red mark
// of the course it touches clicked (the course as held: cancelled), the
// teacher taken from the course window onto the grid; the period given back
// when the display is left.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinCoursActualise.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"
#include "features/absences/ecrans/FicRubriActualisee.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/vcleddom.h"
#include "ui/controls/graphpan.h"
#include "ui/grids/CanevasEnregistreur.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "ui/grids/WinMulti.h"
#include "ui/grids/extraction/WinRessoExtraits.h"
#include "ui/controls/VclFanto.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::tests {
namespace {

namespace W = WinAbsen;
namespace M = WinGrilleAbsenceClasse;

void Souris(QWidget* w, QEvent::Type type, QPoint ecran, Qt::MouseButtons boutons) {
  const QPoint local = w->mapFromGlobal(ecran);
  QMouseEvent e(type, QPointF(local), QPointF(ecran), Qt::LeftButton, boutons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The data row (from 1) of a resource in a list (1 subjects to 6 rooms) of
// one side of the course window; 0 when it has none.
int LigneDe(const TFicheCoursActualisee& f, bool actualisee, int indice, std::uint32_t numero) {
  const TXeMultiListes& m = actualisee ? *f.MultiListeActualisee : *f.MultiListes;
  for (int ligne = 1; ligne <= m.NombreLignes(indice); ++ligne) {
    std::uint8_t etat = 0;
    if (f.RessourceDeLigne(actualisee, indice, ligne, etat) == numero) return ligne;
  }
  return 0;
}

// A row of a skinned list of the course window taken with the mouse, moved
// away under its bubble, then let go at a point of the screen; the bubble's
// colour over that point before the release.
TColor Glisser(TXeSkinListe& liste, int ligne, QPoint cible) {
  TZemCustomList& interne = *liste.ListeInterne();
  QWidget* vue = interne.viewport();
  const QPoint depart = vue->mapToGlobal(interne.CellRect(0, ligne + interne.FixedRows() - 1).center());
  QCursor::setPos(depart);
  Souris(vue, QEvent::MouseButtonPress, depart, Qt::LeftButton);
  Souris(vue, QEvent::MouseMove, depart + QPoint(30, 0), Qt::LeftButton);
  QCursor::setPos(cible);
  Souris(vue, QEvent::MouseMove, cible, Qt::LeftButton);
  const TFantome* bulle = VclFanto::Fantome();
  const TColor couleur = bulle && bulle->isVisible() ? bulle->Couleur : TColor(0xFFFFFFFF);
  Souris(vue, QEvent::MouseButtonRelease, cible, Qt::NoButton);
  return couleur;
}

TEST(FicheGrilleAbsenceClasse, AWeekChosenAMarkClickedAndATeacherShown) {
  EcoleGrilles e;
  // Dupont teaches 6A maths on Tuesday, places 4 and 5 of the day, every
  // week; absent on that Tuesday of week 2 with nothing decided.
  const std::int32_t place = 20 + 4;
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, place);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::int32_t mardi = W::PlaceAbsenceDePlaceGrille(20, 2);
  ASSERT_TRUE(WinAbsence::CreerAbsence(mardi, mardi + 19, WinMotifAbsence::Unite().NumeroCourant(),
                                       e.Dupont, 0, WinMatiere::NumeroMatiereParDefaut()));
  const std::uint32_t periodeAvant = WinDomaine::PeriodeSelectionnee;
  // 6A chosen in the classes list.
  WinAffichage::GenreRessourceAffichee = 2;
  WinAffichage::GenreRessourceCourante = 2;
  WinAffichage::NumeroRessourceCourante = e.c6A;
  W::SemainesGrilleAbsenceClasse = TypeDomaineHebdomadaire{};
  W::SemainesGrilleAbsenceClasse.Inclure(3);
  TFicheGrilleAbsenceClasse f;
  f.resize(1000, 800);
  f.Entrer();
  QApplication::processEvents();
  EXPECT_EQ(f.Genre(), 2);
  EXPECT_EQ(f.Ressource(), e.c6A);
  const std::int32_t semaine = W::PlaceSemaineDePlaceGrille(place);
  EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, semaine, 2), M::SansMarque) << "week 3: no absence";
  {
    CanevasEnregistreur c;
    for (const auto& b : f.Grille->Ligne(1).Blocs())
      if (b->PositionCours(cours) > 0) {
        const TRectangle r = b->Bornes();
        FicBlocs::PeindreBloc(c, *b, *f.Grille, QRect(0, 0, r.Largeur(), r.Hauteur()));
      }
    for (const auto& x : c.Remplissages) EXPECT_NE(x.Couleur, clRed) << "no mark in week 3";
  }
  // Week 2 chosen in the week editor.
  TypeDomaineHebdomadaire deux{};
  deux.Inclure(2);
  f.ObjetDomaineAbsence->SetDomaine(deux);
  f.ObjetDomaineAbsenceSurPostModificationDomaine();
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, deux) << "the program's weeks follow";
  EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, semaine, 2), M::MarqueNonAssure);
  ASSERT_TRUE(InfosBlocs::Services.MarqueAbsenceClasse);
  EXPECT_EQ(InfosBlocs::Services.MarqueAbsenceClasse(cours, place, 2), M::MarqueNonAssure)
      << "the grid's blocks read the shown model";
  // The class's block, painted on a canvas that records it, carries the red
  // mark in its corner; in week 3 it has none.
  // Its two places, where the absent teacher's course is not held, under
  // one band titled in red.
  const auto peint = [&] {
    CanevasEnregistreur c;
    for (const auto& b : f.Grille->Ligne(1).Blocs())
      if (b->PositionCours(cours) > 0) {
        const TRectangle r = b->Bornes();
        FicBlocs::PeindreBloc(c, *b, *f.Grille, QRect(0, 0, r.Largeur(), r.Hauteur()));
      }
    return c;
  };
  const CanevasEnregistreur c2 = peint();
  int rouges = 0;
  for (const auto& x : c2.Remplissages) rouges += x.Couleur == clRed ? 1 : 0;
  EXPECT_EQ(rouges, 1);
  int bandes = 0;
  for (const auto& x : c2.Textes)
    if (x.Texte == Traduction::Traduire("FicBlocsHorsEtablissement")) {
      ++bandes;
      EXPECT_EQ(x.Couleur, clRed);
    }
  EXPECT_EQ(bandes, 1);
  // The mark clicked on the block's second place: the course is cancelled.
  f.OuvrirCours(cours, place + 1);
  const TCoursActualise& etat = FicRubriActualisee::Fiche().Etat();
  EXPECT_EQ(etat.EtatCours, EtatCoursActualise::SansDecision);
  EXPECT_TRUE(FicRubriActualisee::Fiche().isVisible());
  // The teacher taken out of the window: let go over the title, nothing;
  // dropped on the grid, his own actualised week. His bubble is navy, and
  // green over the grid.
  f.show();
  f.DefinirEmplacement(TypeTailleAffichage{}, TRectAffichage{0, 0, 1000, 800});
  QApplication::processEvents();
  TFicheCoursActualisee& fenetre = FicRubriActualisee::Fiche();
  const int dupont = LigneDe(fenetre, false, 2, e.Dupont);
  ASSERT_GT(dupont, 0);
  TXeSkinListe& professeurs = *fenetre.MultiListes->Liste(2);
  EXPECT_EQ(Glisser(professeurs, dupont, f.PanelTitre->mapToGlobal(f.PanelTitre->rect().center())),
            clNavy);
  EXPECT_EQ(f.Ressource(), e.c6A) << "let go outside the grid";
  EXPECT_TRUE(fenetre.isVisible());
  EXPECT_EQ(fenetre.GenreChoisi, 0) << "the row pressed is the chosen teacher";
  EXPECT_EQ(fenetre.RessourceChoisie, e.Dupont);
  QWidget* grille = f.Grille;
  // The subject's row shows nothing there.
  EXPECT_EQ(Glisser(*fenetre.MultiListes->Liste(1), 1, grille->mapToGlobal(grille->rect().center())),
            clGreen);
  EXPECT_EQ(f.Ressource(), e.c6A) << "a subject is no resource to show";
  EXPECT_TRUE(fenetre.isVisible());
  // He is extracted: the teachers list shows him.
  ASSERT_TRUE(WinResso::ModifierExtraitRessource(0, e.Dupont, true));
  EXPECT_EQ(Glisser(professeurs, dupont, grille->mapToGlobal(grille->rect().center())), clGreen);
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_EQ(f.Genre(), 0);
  EXPECT_EQ(f.Ressource(), e.Dupont);
  EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, semaine, 2), M::MarqueNonAssure);
  // The lists choose him: the teachers are the genre shown, he alone
  // selected.
  EXPECT_EQ(WinAffichage::GenreRessourceAffichee, 0);
  const TListeNumeros& profs = WinAffichage::InfosListe(2).Selection;
  ASSERT_EQ(profs.Nombre, 1u);
  EXPECT_EQ(profs.Valeur(1), e.Dupont);
  // A refresh keeps the teacher dropped, until the lists choose a class
  // again.
  f.Actualiser(1);
  EXPECT_EQ(f.Ressource(), e.Dupont);
  WinAffichage::GenreRessourceAffichee = 2;
  WinAffichage::GenreRessourceCourante = 2;
  WinAffichage::NumeroRessourceCourante = e.c6A;
  f.Actualiser(1);
  EXPECT_EQ(f.Ressource(), e.c6A);
  // Left: the window hidden, the period of before given back.
  f.Sortir();
  EXPECT_FALSE(FicRubriActualisee::Fiche().isVisible());
  EXPECT_EQ(M::ModeleAffiche, nullptr);
  const std::uint32_t attendue =
      WinPeriode::Unite().Existe(periodeAvant) ? periodeAvant : WinPeriode::NumeroPeriodeAnneeComplete();
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, attendue);
  WinAffichage::GenreRessourceCourante = 0;
  WinAffichage::NumeroRessourceCourante = 0;
  WinAffichage::GenreRessourceAffichee = 255;
  W::InitialiserSemainesAffichees();
}

// A segment where the course is replaced writes the course's lines through
// its entries: the substitute for the absent teacher, the replacement's
// subject, on that subject's colour; a segment where nobody replaces him
// keeps the course's own lines; a press on a segment frames it, a press on
// a place held clears the frame.
TEST(FicheGrilleAbsenceClasse, ASegmentWritesTheCourseThroughItsEntriesAndIsFramedWhenPressed) {
  EcoleGrilles e;
  // Dupont's maths of 6A on Tuesday, places 4 to 8; in week 2 Martin
  // replaces him in French on places 4 to 6, nobody on place 7.
  const std::int32_t place = 20 + 4;
  const std::uint32_t cours = e.Cours(e.Maths, 5, AB, {{0, e.Dupont}, {2, e.c6A}}, place);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  const std::int32_t debut = W::PlaceAbsenceDePlaceGrille(place, 2);
  ASSERT_TRUE(WinAbsence::CreerAbsence(debut, debut + 2, motif, e.Dupont,
                                       static_cast<std::int32_t>(e.Martin), e.Francais));
  ASSERT_TRUE(WinAbsence::CreerAbsence(debut + 3, debut + 3, motif, e.Dupont, 0,
                                       WinMatiere::NumeroMatiereParDefaut()));
  WinAffichage::GenreRessourceAffichee = 2;
  WinAffichage::GenreRessourceCourante = 2;
  WinAffichage::NumeroRessourceCourante = e.c6A;
  W::SemainesGrilleAbsenceClasse = TypeDomaineHebdomadaire{};
  W::SemainesGrilleAbsenceClasse.Inclure(2);
  TFicheGrilleAbsenceClasse f;
  f.resize(1000, 800);
  f.show();
  f.DefinirEmplacement(TypeTailleAffichage{}, TRectAffichage{0, 0, 1000, 800});
  f.Entrer();
  QApplication::processEvents();
  TBloc* bloc = nullptr;
  for (const auto& b : f.Grille->Ligne(1).Blocs())
    if (b->PositionCours(cours) > 0) bloc = b.get();
  ASSERT_NE(bloc, nullptr);
  const auto peint = [&] {
    CanevasEnregistreur c;
    const TRectangle r = bloc->Bornes();
    FicBlocs::PeindreBloc(c, *bloc, *f.Grille, QRect(0, 0, r.Largeur(), r.Hauteur()));
    return c;
  };
  const int h = f.Grille->HauteurLigne();
  ASSERT_GE(h, 20) << "rows high enough for a band and lines";
  // What shows on the rows of places k0..k1 of the block (the texts no
  // later fill covers).
  const auto montre = [&](const CanevasEnregistreur& c, int k0, int k1, const std::string& texte) {
    for (const auto& x : c.Textes)
      if (x.Texte == texte && c.Visible(x) && x.Rect.center().y() >= k0 * h &&
          x.Rect.center().y() < (k1 + 1) * h)
        return true;
    return false;
  };
  // The teachers as a block's lines name them.
  const auto nom = [](std::uint32_t prof) {
    return InfosBlocs::TexteElement({WinChoixAffichagePlanning::InfoProfesseur, 0, prof, 0, {}});
  };
  const std::string martin = nom(e.Martin), dupont = nom(e.Dupont);
  ASSERT_FALSE(martin.empty());
  const std::string francais = WinMatiere::LibelleMatiere(e.Francais);
  const std::string maths = WinMatiere::LibelleMatiere(e.Maths);
  {
    const CanevasEnregistreur c = peint();
    EXPECT_TRUE(montre(c, 0, 2, martin)) << "the substitute for the absent teacher";
    EXPECT_FALSE(montre(c, 0, 2, dupont));
    EXPECT_TRUE(montre(c, 0, 2, francais)) << "the replacement's subject";
    EXPECT_FALSE(montre(c, 0, 2, maths));
    bool couleurFrancais = false;
    for (const auto& x : c.Remplissages)
      couleurFrancais |= x.Couleur == 0x80C0FFu && x.Rect.top() < 3 * h && x.Rect.height() > 2;
    EXPECT_TRUE(couleurFrancais) << "the replaced segment on the subject's colour";
    EXPECT_FALSE(montre(c, 3, 3, francais)) << "not replaced: never the French";
  }
  // The absent place pressed: its segment framed; the place held pressed:
  // that one instead.
  TBlocShape* forme = nullptr;
  for (TBlocShape* s : f.Grille->PanneauCellules()->findChildren<TBlocShape*>())
    if (s->Bloc() == bloc) forme = s;
  ASSERT_NE(forme, nullptr);
  const auto presser = [&](int k) {
    const QPoint point(forme->width() / 2, k * h + h / 2);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(point), QPointF(forme->mapToGlobal(point)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(forme, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(point),
                        QPointF(forme->mapToGlobal(point)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(forme, &relache);
  };
  const auto cadres = [&](const CanevasEnregistreur& c) {
    int n = 0;
    for (const auto& x : c.Remplissages)
      n += x.Couleur == clRed && (x.Rect.height() == 1 || x.Rect.width() == 1) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(cadres(peint()), 0);
  presser(1);
  EXPECT_EQ(bloc->Forme.SegmentDebut, 0);
  EXPECT_EQ(bloc->Forme.SegmentFin, 2);
  EXPECT_EQ(cadres(peint()), 4) << "a frame one pixel thick";
  presser(4);
  EXPECT_EQ(bloc->Forme.SegmentDebut, 4) << "the place held is a segment too";
  EXPECT_EQ(bloc->Forme.SegmentFin, 4);
  f.Sortir();
  WinAffichage::GenreRessourceCourante = 0;
  WinAffichage::NumeroRessourceCourante = 0;
  WinAffichage::GenreRessourceAffichee = 255;
  W::InitialiserSemainesAffichees();
}

// The students' tab: the student selected there, through his class and his
// own part; no configuration button nor parts toggle; a teacher's week
// gives the configuration window, and the grid follows what it chose.
TEST(FicheGrilleAbsenceClasse, AStudentsWeekAndTheConfigurationWindow) {
  EcoleGrilles e;
  // 6A's course on Monday, g1's on Tuesday, g2's on Wednesday, their
  // teachers absent the whole of week 2.
  const std::uint32_t deClasse = e.Cours(e.Maths, 1, AB, {{0, e.Dupont}, {2, e.c6A}}, 2);
  const std::uint32_t deG1 = e.Cours(e.Francais, 1, AB, {{0, e.Martin}, {3, e.g1}}, 20 + 2);
  const std::uint32_t deG2 = e.Cours(e.Francais, 1, AB, {{0, e.Bernard}, {3, e.g2}}, 40 + 2);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard})
    ASSERT_TRUE(WinAbsence::CreerAbsence(W::PlaceAbsenceDePlaceGrille(0, 2),
                                         W::PlaceAbsenceDePlaceGrille(99, 2),
                                         WinMotifAbsence::Unite().NumeroCourant(), p, 0,
                                         WinMatiere::NumeroMatiereParDefaut()));
  TEleve& fiche = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(fiche);
  fiche.Nom = "LOVELACE";
  fiche.Prenom = "Ada";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t ada = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(e.c6A, ada, 2));
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(e.g1, ada, 3));
  // The students' tab, Ada selected in its list.
  TCompositionAffichage composition;
  composition.GenreListe = 4;
  WinAffichage::DefinirCompositionCourante(&composition);
  TListeNumeros& choisis = WinAffichage::InfosListe(4).Selection;
  Traces::ViderListe(choisis);
  Traces::InsererTrie(ada, choisis);
  W::SemainesGrilleAbsenceClasse = TypeDomaineHebdomadaire{};
  W::SemainesGrilleAbsenceClasse.Inclure(2);
  TFicheGrilleAbsenceClasse f;
  f.resize(1000, 800);
  f.Entrer();
  QApplication::processEvents();
  EXPECT_TRUE(f.ModeEleve());
  EXPECT_EQ(f.Ressource(), ada);
  EXPECT_EQ(f.Grille->Genre(), WinMulti::AffichageEleve);
  EXPECT_EQ(f.PanelTitre->GetCaption().rfind("LOVELACE Ada(6A) - ", 0), 0u) << f.PanelTitre->GetCaption();
  EXPECT_FALSE(f.PanelTitre->BoutonConfiguration->isVisibleTo(f.PanelTitre));
  for (const auto& [cours, place, marque] :
       {std::tuple{deClasse, 2, M::MarqueNonAssure}, std::tuple{deG1, 20 + 2, M::MarqueNonAssure},
        std::tuple{deG2, 40 + 2, M::SansMarque}})
    EXPECT_EQ(M::MarqueBloc(f.Modele(), cours, W::PlaceSemaineDePlaceGrille(place), 1), marque)
        << cours;
  // Nothing selected: no student, the grid empty.
  Traces::ViderListe(choisis);
  f.Actualiser(0);
  EXPECT_EQ(f.Ressource(), 0u);

  // Dupont's week in the teachers' tab: the configuration window, closed
  // by the user, and the grid drawn again.
  composition.GenreListe = 2;
  WinAffichage::GenreRessourceAffichee = 0;
  WinAffichage::GenreRessourceCourante = 0;
  WinAffichage::NumeroRessourceCourante = e.Dupont;
  f.Actualiser(0);
  EXPECT_FALSE(f.ModeEleve());
  EXPECT_EQ(f.Ressource(), e.Dupont);
  EXPECT_TRUE(f.PanelTitre->BoutonConfiguration->isVisibleTo(f.PanelTitre));
  bool ouverte = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ouverte = d->objectName() == QStringLiteral("FicheChoixAffichagePlanning") ||
                d->inherits("zem::TFicheChoixAffichagePlanning");
      d->reject();
    }
  });
  f.PanelTitreConfigurationClick();
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(f.Ressource(), e.Dupont);
  f.Sortir();
  WinAffichage::DefinirCompositionCourante(nullptr);
  WinAffichage::GenreRessourceCourante = 0;
  WinAffichage::NumeroRessourceCourante = 0;
  WinAffichage::GenreRessourceAffichee = 255;
  W::InitialiserSemainesAffichees();
}

}  // namespace
}  // namespace zem::tests
