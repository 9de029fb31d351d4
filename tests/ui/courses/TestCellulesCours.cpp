// The cells of the course list, column by column: which are grey in which
// situation, which children are italic and indented, what a course not
// placed shows; the period strip's width and boxes (four periods of which
// the course meets two, one displayed, closed ones hatched).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinDomaine.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace K = WinAffCoursCellules;

K::TCellule CelluleDe(std::uint32_t cours, const char* colonne, const K::TContexte& x) {
  EXPECT_TRUE(C::AllerAuCours(cours));
  return K::CelluleCoursCourant(colonne, x);
}

struct EcoleCellules : EcoleGrilles {
  std::uint32_t X = 0, Pere = 0, Fils = 0, Libre = 0;
  EcoleCellules() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}, {L::Salle, s101}}, 0,
              C::Pose);
    Pere = Cours(Maths, 2, AB, {{L::Classe, c5B}}, 8, C::Pose);
    Fils = Cours(Maths, 2, AB, {{L::Professeur, Dupont}, {L::Salle, s102}}, 0, C::Pose);
    Filiation(Pere, {{Fils, 0}});
    Libre = Cours(Francais, 2, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}});
  }
};

// The grey rule of each column, on a course within the displayed period:
// N grey unless in consultation, A always, H never here.
TEST(CellulesCours, TheGreyRulesOfTheColumns) {
  EcoleCellules e;
  struct CasCellule {
    const char* Colonne;
    bool GrisEdition, GrisConsultation;
  };
  const CasCellule cas[] = {
      {"ColCoursJourHeure", true, false},   {"ColCoursDuree", false, false},
      {"ColCoursPeriodes", false, false},   {"ColCoursCalendrier", true, true},
      {"ColCoursFractionnable", false, false}, {"ColCoursFrequence", false, false},
      {"ColCoursNbPlacesPossibles", true, false}, {"ColCoursRepartition", false, false},
      {"ColCoursCouleur", false, false},    {"ColCoursProf", true, false},
      {"ColCoursMatiere", true, false},     {"ColCoursClasse", true, false},
      {"ColCoursEffectif", true, false},    {"ColCoursGroupeAGenerer", true, false},
      {"ColCoursSalle", true, false},       {"ColCoursSite", false, false},
      {"ColCoursInterclasse", false, false}, {"ColCoursAlt", false, false},
      {"ColCoursMod", false, false},        {"ColCoursPond", false, false},
      {"ColLibelleCours", false, false},    {"ColDateDerniereModifCours", true, false},
  };
  K::TContexte edition, consultation;
  consultation.Consultation = true;
  for (const CasCellule& c : cas) {
    SCOPED_TRACE(c.Colonne);
    EXPECT_EQ(CelluleDe(e.X, c.Colonne, edition).Gris, c.GrisEdition);
    EXPECT_EQ(CelluleDe(e.X, c.Colonne, consultation).Gris, c.GrisConsultation);
  }
  // The duration is grey in a closed period, in the unplaced-courses window,
  // and in the councils' work group outside consultation.
  K::TContexte cloturee, nonPlaces, conseils;
  cloturee.PeriodeCloturee = true;
  nonPlaces.ListeNonPlaces = true;
  conseils.GroupeDeTravail = 7;
  EXPECT_TRUE(CelluleDe(e.X, "ColCoursDuree", cloturee).Gris);
  EXPECT_TRUE(CelluleDe(e.X, "ColCoursDuree", nonPlaces).Gris);
  EXPECT_TRUE(CelluleDe(e.X, "ColCoursDuree", conseils).Gris);
  EXPECT_TRUE(CelluleDe(e.X, "ColCoursFrequence", cloturee).Gris);
}

// A child is italic and indented in the teachers, subject, classes and
// headcount columns except in the councils' work group, and italic in the
// rooms, site, discipline, weighting and modality columns in any.
TEST(CellulesCours, AChildIsItalicAndIndentedAsItsColumnSays) {
  EcoleCellules e;
  struct CasCellule {
    const char* Colonne;
    bool Italique, Retrait, ItaliqueConseils, RetraitConseils;
  };
  const CasCellule cas[] = {
      {"ColCoursProf", true, true, false, false},     {"ColCoursMatiere", true, true, false, false},
      {"ColCoursClasse", true, true, false, false},   {"ColCoursEffectif", true, true, false, false},
      {"ColCoursSalle", true, true, true, true},      {"ColCoursSite", true, false, true, false},
      {"ColCoursPond", true, false, true, false},     {"ColCoursMod", true, false, true, false},
      {"ColCoursFrequence", true, false, true, false}, {"ColCoursDuree", true, false, false, false},
      {"ColCoursJourHeure", true, false, false, false},
  };
  K::TContexte donnees, conseils;
  conseils.GroupeDeTravail = 7;
  for (const CasCellule& c : cas) {
    SCOPED_TRACE(c.Colonne);
    const K::TCellule f = CelluleDe(e.Fils, c.Colonne, donnees);
    EXPECT_EQ(f.Italique, c.Italique);
    EXPECT_EQ(f.Retrait, c.Retrait);
    const K::TCellule g = CelluleDe(e.Fils, c.Colonne, conseils);
    EXPECT_EQ(g.Italique, c.ItaliqueConseils);
    EXPECT_EQ(g.Retrait, c.RetraitConseils);
    EXPECT_FALSE(CelluleDe(e.Pere, c.Colonne, donnees).Italique);
  }
  // The state of a child is not drawn outside the councils; the colour
  // rectangle of a child is inset.
  EXPECT_EQ(CelluleDe(e.Fils, "ColCoursEtat", donnees).Image, K::TImage::Aucune);
  EXPECT_EQ(CelluleDe(e.Fils, "ColCoursEtat", conseils).Image, K::TImage::EtatPlace);
  EXPECT_EQ(CelluleDe(e.Fils, "ColCoursCouleur", donnees).Marge, 5);
  EXPECT_EQ(CelluleDe(e.Pere, "ColCoursCouleur", donnees).Marge, 0);
}

TEST(CellulesCours, StatesColoursAndPictures) {
  EcoleCellules e;
  const K::TContexte x;
  // A course off the grid says so whatever its state, in blue.
  const K::TCellule libre = CelluleDe(e.Libre, "ColCoursJourHeure", x);
  EXPECT_EQ(libre.Texte, Traduction::Traduire("FicCoursNonPlace"));
  EXPECT_EQ(libre.Couleur, K::Bleu);
  EXPECT_EQ(CelluleDe(e.Libre, "ColCoursEtat", x).Image, K::TImage::EtatNonPlace);
  const K::TCellule place = CelluleDe(e.X, "ColCoursJourHeure", x);
  EXPECT_FALSE(place.Texte.empty());
  EXPECT_FALSE(place.TexteDroite.empty());
  EXPECT_EQ(place.Couleur, K::Noir);
  EXPECT_EQ(CelluleDe(e.X, "ColCoursSalle", x).Texte.empty(), false);
  struct CasCellule {
    std::uint8_t Etat;
    K::TImage Image;
    std::uint32_t Couleur;
  };
  const CasCellule cas[] = {{C::EnEchec, K::TImage::EtatEnEchec, K::Rouge},
                     {C::Impose, K::TImage::VerrouRouge, K::Noir},
                     {C::ToujoursPose, K::TImage::VerrouVert, K::Noir},
                     {C::Pose, K::TImage::EtatPlace, K::Noir}};
  for (const CasCellule& c : cas) {
    ASSERT_TRUE(C::AllerAuCours(e.X));
    C::Unite().Tampon()->Etat = c.Etat;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    EXPECT_EQ(CelluleDe(e.X, "ColCoursEtat", x).Image, c.Image);
    EXPECT_EQ(CelluleDe(e.X, "ColCoursMatiere", x).Couleur, c.Couleur);
  }
  // Fixed or variable; the interclass cross.
  EXPECT_EQ(CelluleDe(e.X, "ColCoursFractionnable", x).Image,
            C::Unite().Tampon()->Fractionnable ? K::TImage::CoursVariable : K::TImage::CoursFixe);
  EXPECT_EQ(CelluleDe(e.X, "ColCoursInterclasse", x).Image, K::TImage::Aucune);
}

TEST(CellulesCours, ThePeriodStrip) {
  EXPECT_EQ(K::LargeurBandePeriodes(100, 200, 10, 20), 110);
  EXPECT_EQ(K::LargeurBandePeriodes(100, 200, 10, 0), 10);
  EXPECT_EQ(K::LargeurBandePeriodes(300, 120, 10, 20), 120);
  // No calendar, no box.
  EcoleCellules e;
  EXPECT_TRUE(K::CasesPeriodes(e.X, 0, 0, 100, 16, true, true, WinDomaine::AnneeComplete).empty());
}

TEST(CellulesCours, ThePeriodStripOfACollegeCourse) {
  generateur::TBaseGeneree g;
  std::string erreur;
  ASSERT_TRUE(generateur::College(g, 60, false, &erreur)) << erreur;
  std::uint32_t cours = 0;
  for (const std::uint32_t c : g.Cours) {
    TCours k{};
    if (C::Unite().CopierArticle(c, &k) && k.Calendrier != 0 &&
        !(k.DomainePotentiel == WinDomaine::AnneeComplete)) {
      cours = c;
      break;
    }
  }
  if (cours == 0) {
    generateur::LibererCollege();
    GTEST_SKIP() << "no course of part of the year";
  }
  TCours k{};
  C::Unite().CopierArticle(cours, &k);
  const std::vector<K::TCase> sans = K::CasesPeriodes(cours, 0, 0, 101, 16, false, false, WinDomaine::AnneeComplete);
  ASSERT_FALSE(sans.empty());
  const int n = static_cast<int>(sans.size());
  // Boxes side by side over the width, the ones the course's weeks miss white.
  EXPECT_EQ(sans.front().Gauche, 0);
  EXPECT_EQ(sans.back().Droite, (101 / n) * n);
  bool blanche = false;
  for (const K::TCase& b : sans) blanche = blanche || b.Couleur == K::Blanc;
  EXPECT_TRUE(blanche);
  // With the displayed weeks: a margin of 1; raised only where both meet.
  const std::vector<K::TCase> avec =
      K::CasesPeriodes(cours, 0, 0, 101, 16, true, false, k.DomainePotentiel);
  ASSERT_EQ(avec.size(), sans.size());
  EXPECT_EQ(avec.front().Gauche, 1);
  EXPECT_EQ(avec.front().Haut, 1);
  for (const K::TCase& b : avec) EXPECT_EQ(b.Relief, b.Couleur != K::Blanc);
  generateur::LibererCollege();
}


TEST(CellulesCours, FourPeriodsOfWhichTheCourseMeetsTwo) {
  EcoleCellules e;
  std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(1);
  if (calendrier == 0) {
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestres", 2, 1));
    calendrier = WinCalendrier::Unite().NumeroCourant();
  }
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  std::uint32_t periodes[4] = {};
  TypeDomaineHebdomadaire semaines[4];
  const std::uint32_t couleurs[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
  for (int i = 0; i < 4; ++i) {
    semaines[i] = TypeDomaineHebdomadaire::Intervalle(1 + 13 * i, 13 * (i + 1)) * annee;
    ASSERT_FALSE(semaines[i].Vide());
    ASSERT_TRUE(WinPeriode::CreerPeriode("P" + std::to_string(i + 1), semaines[i], calendrier));
    periodes[i] = WinPeriode::Unite().NumeroCourant();
    ASSERT_TRUE(WinPeriode::ModifierCouleurPeriodeCourante(couleurs[i]));
  }
  ASSERT_TRUE(C::AllerAuCours(e.X));
  C::Unite().Tampon()->Calendrier = calendrier;
  C::Unite().Tampon()->DomainePotentiel = semaines[0] + semaines[1];
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  // The first and third periods closed: only a coloured box is hatched.
  for (const int i : {0, 2}) {
    ASSERT_TRUE(WinPeriode::Unite().AllerA(periodes[i]));
    ASSERT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true));
  }
  struct CasBande {
    const char* Nom;
    bool Affichage, Clotures;
    int Largeur;                // of each box
    int Gauche;                 // of the first
    bool Relief[4], Hachure[4];
  };
  const CasBande cas[] = {
      {"plain", false, false, 25, 0, {}, {}},
      {"the second period displayed", true, false, 25, 1, {false, true, false, false}, {}},
      {"with the closures", true, true, 25, 1, {false, true, false, false}, {true, false, false, false}},
  };
  for (const CasBande& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::vector<K::TCase> b = K::CasesPeriodes(e.X, 0, 0, 101, 16, c.Affichage, c.Clotures, semaines[1]);
    ASSERT_EQ(b.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(b[i].Couleur, i < 2 ? couleurs[i] : K::Blanc) << "the periods the course meets in colour";
      EXPECT_EQ(b[i].Gauche, c.Gauche + c.Largeur * static_cast<int>(i));
      EXPECT_EQ(b[i].Relief, c.Relief[i]);
      EXPECT_EQ(b[i].Hachure, c.Hachure[i]);
    }
  }
  // The hatching inset by 3 within a width of (101 - 3) div 4.
  const K::TCase h = K::CasesPeriodes(e.X, 0, 0, 101, 16, true, true, semaines[1]).front();
  EXPECT_EQ(h.HGauche, 3);
  EXPECT_EQ(h.HDroite, 24);
  EXPECT_EQ(h.HHaut, 3);
  EXPECT_EQ(h.HBas, 13);
}

}  // namespace
}  // namespace zem::tests
