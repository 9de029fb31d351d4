// The course blocks of a day, as tables of cases: a course's part on the
// page, the groups of overlapping courses, the lanes of a group's blocks
// and their widening, and the rectangles of the blocks on the page.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/relations/WinPreference.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlTitres.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

constexpr std::int32_t P = 20;  // places a day

// The small school with days of P places, every day and place printed; the
// print state and the stores put back at the end.
struct PageBlocs : EcoleGrilles {
  PageBlocs() {
    EXPECT_EQ(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, P);
    U::PremierJour = 1;
    U::DernierJour = 7;
    U::PremierePlace = 0;
    U::FinPlaces = P;
    U::NombrePlaces = P;
    U::CreerCoursDuJour();
    U::CreerGroupesCours();
    U::CreerBlocsJour();
  }
  ~PageBlocs() {
    U::LibererCoursDuJour();
    U::LibererGroupesCours();
    U::LibererBlocsJour();
    U::GenreImprime = U::GenreProfesseur;
    U::RessourceImprimee = 0;
    U::PremierJour = U::DernierJour = U::PremierePlace = U::FinPlaces = U::NombrePlaces = 0;
    U::Disposition = 0;
    U::GaucheGrille = U::HautGrille = U::LargeurCase = U::HauteurCase = 0;
  }
};

struct Groupe {
  std::int32_t debut, longueur;
  std::vector<std::uint32_t> cours;
  bool operator==(const Groupe&) const = default;
};
std::vector<Groupe> Groupes() {
  std::vector<Groupe> r;
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(U::TableGroupesCours); ++rang) {
    Xi::AllerAuRang(U::TableGroupesCours, 0, rang);
    const U::TGroupeCours& g = *U::TableGroupesCours;
    Groupe e{g.Debut, g.Longueur, {}};
    for (std::uint32_t i = 1; i <= g.Cours.Nombre; ++i) e.cours.push_back(g.Cours.Valeur(i));
    r.push_back(e);
  }
  return r;
}

TEST(WinPrUtlBlocs, ACoursePartIsCutToThePrintedPlacesOfItsDay) {
  PageBlocs p;
  struct Cas {
    const char* nom;
    std::int32_t place, duree, jour, premiere, fin;
    bool garde;
    std::int32_t debut, longueur;
  };
  const Cas cas[] = {
      {"places 3 to 9 printed 4 to 7", P + 3, 6, 1, 4, 7, true, P + 4, 3},
      {"within the printed places", 2 * P + 5, 2, 2, 0, P, true, 2 * P + 5, 2},
      {"another day", P + 3, 2, 2, 0, P, false, 0, 0},
      {"ends where the printing starts", 1, 3, 0, 4, 10, false, 0, 0},
      {"starts where the printing ends", 10, 3, 0, 4, 10, false, 0, 0},
      {"a day not printed", 6 * P + 1, 2, 6, 0, P, false, 0, 0},
  };
  U::DernierJour = 6;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::CreerCoursDuJour();
    U::PremierePlace = c.premiere;
    U::FinPlaces = c.fin;
    EXPECT_EQ(U::AjouterPartieDuCours(7, c.place, c.duree, c.jour), c.garde);
    ASSERT_EQ(Xi::NombreArticles(U::TableCoursDuJour), c.garde ? 1u : 0u);
    if (!c.garde) continue;
    Xi::AllerAuRang(U::TableCoursDuJour, 1, 1);
    EXPECT_EQ(U::TableCoursDuJour->Debut, c.debut);
    EXPECT_EQ(U::TableCoursDuJour->Longueur, c.longueur);
    EXPECT_EQ(U::TableCoursDuJour->Cours, 7u);
  }
}

TEST(WinPrUtlBlocs, OverlappingCoursesFormAGroupThatWidensToHoldThem) {
  PageBlocs p;
  struct Cours {
    std::int32_t debut, longueur;
    std::uint32_t numero;
  };
  struct Cas {
    const char* nom;
    std::vector<Cours> cours;  // in the order they join
    std::vector<Groupe> groupes;
  };
  const Cas cas[] = {
      {"8h-10h, 9h-11h and 10h-12h", {{8, 2, 1}, {9, 2, 2}, {10, 2, 3}}, {{8, 4, {1, 2, 3}}}},
      {"10h-12h joined first, 8h-11h later", {{10, 2, 5}, {8, 3, 4}}, {{8, 4, {4, 5}}}},
      {"courses that only touch", {{8, 2, 1}, {10, 2, 2}}, {{8, 2, {1}}, {10, 2, {2}}}},
      {"a course already in the group", {{8, 2, 1}, {8, 2, 1}}, {{8, 2, {1}}}},
      {"a course past the week's places", {{7 * P - 1, 2, 1}}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::CreerGroupesCours();
    for (const Cours& k : c.cours) U::AjouterAuGroupe(k.debut, k.longueur, k.numero);
    EXPECT_EQ(Groupes(), c.groupes);
  }
}

// A block of the current group, as the lanes and the rectangles read it.
struct Bloc {
  std::int32_t debut, longueur;
  std::uint8_t alternance;
};
std::vector<std::uint32_t> InsererBlocs(const std::vector<Bloc>& blocs) {
  U::CreerBlocsJour();
  std::vector<std::uint32_t> numeros;
  std::uint32_t i = 0;
  for (const Bloc& b : blocs) {
    U::TBlocJour r{};
    r.Cours = ++i;
    r.Debut = b.debut;
    r.Longueur = b.longueur;
    r.Alternance = b.alternance;
    r.Colonnes = static_cast<std::uint32_t>(blocs.size());
    r.Colonne = i - 1;
    r.Largeur = 1;
    *U::TableBlocsJour = r;
    Xi::Inserer(U::TableBlocsJour);
    numeros.push_back(Xi::NumeroCourant(U::TableBlocsJour));
  }
  return numeros;
}
struct Voie {
  std::uint32_t colonne, colonnes, largeur;
  bool operator==(const Voie&) const = default;
};
std::vector<Voie> Voies(const std::vector<std::uint32_t>& numeros) {
  std::vector<Voie> r;
  for (std::uint32_t n : numeros) {
    const auto* b = static_cast<const U::TBlocJour*>(Xi::Article(U::TableBlocsJour, n));
    r.push_back({b->Colonne, b->Colonnes, b->Largeur});
  }
  return r;
}

TEST(WinPrUtlBlocs, TheBlocksOfAGroupTakeTheFirstFreeLaneAndWidenOverFreeOnes) {
  PageBlocs p;
  struct Cas {
    const char* nom;
    std::vector<Bloc> blocs;
    std::vector<Voie> voies;  // lane, lanes, span of each block
  };
  const Cas cas[] = {
      {"8h-10h, 9h-11h, 10h-12h", {{8, 2, 2}, {9, 2, 2}, {10, 2, 2}},
       {{1, 2, 1}, {2, 2, 1}, {1, 2, 1}}},
      {"a later block widens over the lanes free after it",
       {{0, 2, 2}, {0, 2, 2}, {0, 2, 2}, {2, 2, 2}},
       {{1, 3, 1}, {2, 3, 1}, {3, 3, 1}, {1, 3, 3}}},
      {"a block widens up to the first lane taken",
       {{0, 2, 2}, {0, 2, 2}, {0, 4, 2}, {2, 2, 2}},
       {{1, 3, 1}, {2, 3, 1}, {3, 3, 1}, {1, 3, 2}}},
      {"the shorter block first at one start", {{0, 4, 2}, {0, 2, 2}, {2, 2, 2}},
       {{2, 2, 1}, {1, 2, 1}, {1, 2, 1}}},
      {"week B after every week", {{0, 2, 1}, {0, 2, 2}}, {{2, 2, 1}, {1, 2, 1}}},
      {"a block of no length", {{4, 2, 2}, {4, 0, 2}}, {{1, 1, 1}, {1, 1, 1}}},
      {"a lone block", {{4, 2, 0}}, {{1, 1, 1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<std::uint32_t> numeros = InsererBlocs(c.blocs);
    U::AttribuerColonnes();
    EXPECT_EQ(Voies(numeros), c.voies);
  }
}

TEST(WinPrUtlBlocs, TheBlocksAreOrderedByTheirWeekWhateverTheirMarkText) {
  PageBlocs p;
  const std::vector<std::uint32_t> numeros = InsererBlocs({{0, 2, 2}, {0, 2, 0}});
  // A week-A block whose mark is written still comes before the every-week one.
  Xi::AllerA(U::TableBlocsJour, numeros[1]);
  U::TableBlocsJour->TexteMarque = "Remplacé";
  ASSERT_TRUE(Xi::Modifier(U::TableBlocsJour));
  U::AttribuerColonnes();
  EXPECT_EQ(Voies(numeros), (std::vector<Voie>{{2, 2, 1}, {1, 2, 1}}));
}

TEST(WinPrUtlBlocs, ABlockBeyondTheLanesOfTheGridHasNoLaneNorRectangle) {
  PageBlocs p;
  const std::vector<std::uint32_t> numeros =
      InsererBlocs(std::vector<Bloc>(U::ColonnesMax + 1, Bloc{0, 2, 2}));
  U::AttribuerColonnes();
  const std::vector<Voie> voies = Voies(numeros);
  for (std::size_t i = 0; i < voies.size(); ++i) {
    SCOPED_TRACE(i);
    const std::uint32_t attendue = i < U::ColonnesMax ? static_cast<std::uint32_t>(i + 1) : 0;
    EXPECT_EQ(voies[i], (Voie{attendue, U::ColonnesMax, 1}));
  }
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Xi::AllerA(U::TableBlocsJour, numeros.back());
  EXPECT_FALSE(U::CoordonneesBloc(x1, x2, y1, y2));
  Xi::AllerA(U::TableBlocsJour, numeros.front());
  EXPECT_TRUE(U::CoordonneesBloc(x1, x2, y1, y2));
}

TEST(WinPrUtlBlocs, ABlockRectangleTakesItsLanesAndHalfItsRowForOneWeek) {
  PageBlocs p;
  U::GaucheGrille = 100;
  U::HautGrille = 50;
  U::LargeurCase = 10;
  U::HauteurCase = 40;
  struct Cas {
    const char* nom;
    std::uint8_t disposition;
    std::int32_t debut, longueur;
    std::uint8_t alternance;
    std::uint32_t colonnes, colonne, largeur;
    std::int32_t x1, x2, y1, y2;
  };
  const Cas cas[] = {
      {"second of two lanes", 1, P + 2, 3, 2, 2, 2, 1, 120, 150, 110, 130},
      {"first of three lanes over all three", 1, P + 2, 3, 2, 3, 1, 3, 120, 150, 90, 132},
      {"every week alone", 1, P + 2, 3, 2, 1, 1, 1, 120, 150, 90, 130},
      {"week A alone: the upper half", 1, P + 2, 3, 0, 1, 1, 1, 120, 150, 90, 110},
      {"week B alone: the lower half", 1, P + 2, 3, 1, 1, 1, 1, 120, 150, 110, 130},
      {"days across, week A alone: the left half", 0, P + 2, 3, 0, 1, 1, 1, 110, 115, 130, 250},
      {"days across, week B alone: the right half", 0, P + 2, 3, 1, 1, 1, 1, 115, 120, 130, 250},
      {"cut to the places printed", 3, P + 2, 30, 2, 1, 1, 1, 120, 320, 90, 130},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::Disposition = c.disposition;
    U::CreerBlocsJour();
    U::TBlocJour b{};
    b.Debut = c.debut;
    b.Longueur = c.longueur;
    b.Alternance = c.alternance;
    b.Colonnes = c.colonnes;
    b.Colonne = c.colonne;
    b.Largeur = c.largeur;
    *U::TableBlocsJour = b;
    Xi::Inserer(U::TableBlocsJour);
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    ASSERT_TRUE(U::CoordonneesBloc(x1, x2, y1, y2));
    EXPECT_EQ((std::vector<std::int32_t>{x1, x2, y1, y2}),
              (std::vector<std::int32_t>{c.x1, c.x2, c.y1, c.y2}));
  }
}

TEST(WinPrUtlBlocs, TheBlocksOfADayGroupGetTheirLanesRestsAndTimeMarks) {
  PageBlocs p;
  // The day's places follow each other: a mark where blocks meet is dropped.
  ASSERT_FALSE(U::JourneeAvecCoupure());
  // Courses not in the base: every week, no subject.
  const std::int32_t d = 2 * P;
  ASSERT_TRUE(U::AjouterPartieDuCours(1, d + 8, 2, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(2, d + 9, 2, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(3, d + 10, 2, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(4, d + 14, 1, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(5, d + 15, 5, 2));
  ASSERT_TRUE(U::AjouterPartieDuCours(6, d + 8, 1, 2));
  U::RegrouperCoursDuJour();
  ASSERT_EQ(Groupes(), (std::vector<Groupe>{
                           {d + 8, 4, {1, 2, 3, 6}}, {d + 14, 1, {4}}, {d + 15, 5, {5}}}));
  // The end of a group is marked unless another group or the day's end
  // follows it.
  std::vector<bool> finsGroupes;
  for (std::uint32_t rang = 1; rang <= 3; ++rang) {
    Xi::AllerAuRang(U::TableGroupesCours, 0, rang);
    finsGroupes.push_back(U::TableGroupesCours->FinMarquee);
  }
  EXPECT_EQ(finsGroupes, (std::vector<bool>{true, false, false}));
  Xi::AllerAuRang(U::TableGroupesCours, 0, 1);
  U::CreerBlocsJour();
  U::ConstruireBlocsDuGroupe();
  struct Attendu {
    std::uint32_t cours, colonne, colonnes, largeur, resteLongueur, resteFin;
    std::int32_t debut, longueur;
    bool debutMarque, finMarquee;
    bool operator==(const Attendu&) const = default;
  };
  std::vector<Attendu> blocs;
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(U::TableBlocsJour); ++rang) {
    Xi::AllerAuRang(U::TableBlocsJour, 1, rang);
    const U::TBlocJour& b = *U::TableBlocsJour;
    EXPECT_EQ(b.Genre, 1);
    EXPECT_EQ(b.Couleur, 0xFFFFFFu);
    blocs.push_back({b.Cours, b.Colonne, b.Colonnes, b.Largeur, b.ResteLongueur, b.ResteFin,
                     b.Debut, b.Longueur, b.DebutMarque, b.FinMarquee});
  }
  // 8h-9h and 8h-10h start together: the second start is not marked; 8h-10h
  // ends where 10h-12h starts, 8h-9h where 9h-11h does: neither end is
  // marked; 10h-12h ends with its group, whose end is marked.
  EXPECT_EQ(blocs, (std::vector<Attendu>{{6, 1, 2, 1, 3, 3, d + 8, 1, true, false},
                                          {1, 2, 2, 1, 2, 2, d + 8, 2, false, false},
                                          {2, 1, 2, 1, 2, 1, d + 9, 2, true, true},
                                          {3, 2, 2, 1, 2, 0, d + 10, 2, true, true}}));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(WinPrUtlBlocs, TheDayOfATeacherGathersItsPlacedCoursesIntoGroups) {
  PageBlocs p;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> dupont{{U::GenreProfesseur, p.Dupont}};
  const std::uint32_t a = p.Cours(p.Francais, 2, AB, dupont, P + 8);
  const std::uint32_t b = p.Cours(p.Maths, 2, AB, dupont, P + 9);
  p.Cours(p.Maths, 2, AB, dupont, 2 * P + 3);                // another day
  p.Cours(p.Maths, 2, AB, dupont);                           // not placed
  p.Cours(p.Maths, 2, AB, {{U::GenreProfesseur, p.Martin}}, P + 8);  // another teacher
  const std::uint32_t pere = p.Cours(p.Maths, 4, AB, dupont, P + 14);
  const std::uint32_t fils = p.Cours(p.Maths, 1, AB, dupont, 2);
  EcoleGrilles::Filiation(pere, {{fils, 2}});
  U::GenreImprime = U::GenreProfesseur;
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  ASSERT_TRUE(U::CollecterCoursDuJour(1));
  EXPECT_EQ(Groupes(), (std::vector<Groupe>{{P + 8, 3, {a, b}}, {P + 16, 1, {fils}}}));
  EXPECT_FALSE(U::CollecterCoursDuJour(4));
  EXPECT_EQ(U::TableCoursDuJour, nullptr);
}

}  // namespace
}  // namespace zem::tests
