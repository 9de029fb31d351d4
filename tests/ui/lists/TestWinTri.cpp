// The sorts: the 26 bytes of the settings (defaults, bytes out of range, a
// read cut short), the sort value of every course column on a small school
// (missing references last, a parent and its children alike), the keys of
// the dates of change and of the periods past 32 bits, the subjects' sort
// and the students' keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "app/noyau/WinAffichage.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/TableTri.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {
namespace {

namespace T = WinTri;
constexpr std::int32_t MaxInt = T::MaxInt;

TEST(ReglagesTri, TheBytesTakeTheirDefaultsAboveTheirMaxima) {
  const T::TReglagesTri defaut;
  const auto d = T::EnOctets(defaut);
  EXPECT_EQ(std::vector<int>(d.begin(), d.end()),
            (std::vector<int>{3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 11, 1, 11, 1, 1, 1, 1,
                              2, 1, 2, 1}));
  // Each byte at its maximum is kept, one above is not.
  const std::array<int, 26> maxima{6,  6,  52, 52, 52, 9,  9,  9,  24, 24, 24, 6,  6,
                                   6,  25, 25, 25, 25, 6,  6,  6,  17, 17, 17, 17, 17};
  for (std::size_t i = 0; i < 26; ++i) {
    auto o = d;
    o[i] = static_cast<std::uint8_t>(maxima[i]);
    EXPECT_EQ(T::EnOctets(T::DepuisOctets(o))[i], maxima[i]) << i;
    o[i] = static_cast<std::uint8_t>(maxima[i] + 1);
    EXPECT_EQ(T::EnOctets(T::DepuisOctets(o))[i], d[i]) << i;
  }
  // A teachers' column of 60 takes the default, 2 (ColProfNom).
  auto o = d;
  o[3] = 60;
  EXPECT_EQ(T::DepuisOctets(o).Professeurs[1], 2);
}

TEST(ReglagesTri, TheSectionRoundTripsAndACutReadFails) {
  T::Etat().Reglages.Classes = {3, 4, 5};
  T::Etat().Reglages.Eleves[4] = 9;
  std::ostringstream o;
  ASSERT_TRUE(T::EcrireParametresTri(&o));
  const std::string octets = std::move(o).str();
  EXPECT_EQ(octets.size(), 26u * 5);
  T::InitialiserTris();
  std::istringstream i(octets);
  ASSERT_TRUE(T::LireParametresTri(&i));
  EXPECT_EQ(T::Etat().Reglages.Classes, (std::array<std::uint8_t, 3>{3, 4, 5}));
  EXPECT_EQ(T::Etat().Reglages.Eleves[4], 9);
  std::istringstream court(octets.substr(0, 60));
  EXPECT_FALSE(T::LireParametresTri(&court));
  EXPECT_TRUE(T::LireParametresTri(nullptr));
}

// ---- Courses

struct EcoleTri : EcoleGrilles {
  // X: French, Dupont, 6A, placed; Y: maths, no teacher, 5B, not placed;
  // Z: maths, Martin and Bernard, the group, room S101; P: a part of 6A alone.
  std::uint32_t X = 0, Y = 0, Z = 0, P = 0;
  EcoleTri() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 4, C::Pose);
    Y = Cours(Maths, 3, AB, {{L::Classe, c5B}});
    Z = Cours(Maths, 1, AB,
              {{L::Professeur, Martin}, {L::Professeur, Bernard}, {L::Groupe, groupe},
               {L::Salle, s101}},
              8, C::Impose);
    P = Cours(Francais, 2, AB, {{L::PartieDeClasse, g1}});
  }
  static std::int32_t V(std::uint32_t cours, const char* colonne) {
    return T::ValeurTriColonneCours(T::Contexte(), cours, WinColon::IndiceColonneCours(colonne));
  }
};

TEST(ClesTriCours, EachColumnSortsItsCoursesAndPutsMissingReferencesLast) {
  EcoleTri e;
  const std::uint32_t X = e.X, Y = e.Y, Z = e.Z, P = e.P;
  using E = EcoleTri;
  // Teachers: the first in name order among a course's; none last.
  EXPECT_LT(E::V(Z, "ColCoursProf"), E::V(X, "ColCoursProf"));  // Bernard before Dupont
  EXPECT_EQ(E::V(Y, "ColCoursProf"), MaxInt);
  EXPECT_EQ(E::V(P, "ColCoursProf"), MaxInt);
  // Groups before classes, classes by name, a part after its class.
  EXPECT_LT(E::V(Z, "ColCoursClasse"), E::V(Y, "ColCoursClasse"));
  EXPECT_LT(E::V(Y, "ColCoursClasse"), E::V(X, "ColCoursClasse"));  // 5B before 6A
  EXPECT_LT(E::V(X, "ColCoursClasse"), E::V(P, "ColCoursClasse"));
  // Rooms: the course without one last.
  EXPECT_LT(E::V(Z, "ColCoursSalle"), MaxInt);
  EXPECT_EQ(E::V(X, "ColCoursSalle"), MaxInt);
  // Subjects by name: French before maths.
  EXPECT_LT(E::V(X, "ColCoursMatiere"), E::V(Y, "ColCoursMatiere"));
  EXPECT_EQ(E::V(Y, "ColCoursMatiere"), E::V(Z, "ColCoursMatiere"));
  EXPECT_EQ(E::V(X, "ColCoursCouleur"), 0x80C0FF);
  // The values the course holds.
  EXPECT_EQ(E::V(Y, "ColCoursDuree"), 3);
  EXPECT_EQ(E::V(X, "ColCoursEtat"), C::Pose);
  EXPECT_EQ(E::V(Z, "ColCoursEtat"), C::Impose);
  EXPECT_EQ(E::V(X, "ColCoursJourHeure"), 4);
  EXPECT_EQ(E::V(Z, "ColCoursJourHeure"), 8);
  EXPECT_EQ(E::V(X, "ColCoursFrequence"), 1);
  EXPECT_EQ(E::V(X, "ColCoursRepartition"), MaxInt);
  EXPECT_EQ(E::V(X, "ColCoursStatusExportTamrel"), 0);
  // References the courses lack: last.
  for (const char* colonne : {"ColCoursSite", "ColCoursDiscipline", "ColLibelleCours",
                              "ColCoursInterclasse", "ColCoursGroupeAGenerer",
                              "ColCoursFractionnable"})
    EXPECT_EQ(E::V(X, colonne), MaxInt) << colonne;
  // An empty name gives 0; an unknown one the course's non-urgency.
  ASSERT_TRUE(C::AllerAuCours(X));
  EXPECT_EQ(T::ValeurTriColonneCours(""), 0);
  EXPECT_EQ(T::ValeurTriColonneCours("ColInconnue"), C::Unite().Tampon()->NonUrgence);
}

TEST(ClesTriCours, TheFrequencyAndDistributionClassesFollowTheirTables) {
  TCours c{};
  const struct {
    std::uint8_t Periode, Choix, Etat;
    std::int32_t Classe;
  } frequences[] = {{SemaineA, 1, C::NonPlace, 5}, {SemaineA, 0, C::NonPlace, 2},
                    {SemaineB, 2, C::NonPlace, 6}, {SemaineB, 1, C::NonPlace, 3},
                    {SemaineAB, 0, C::NonPlace, 1}, {3, 0, C::Pose, 1},
                    {3, 1, C::NonPlace, 5},        {3, 2, C::NonPlace, 6},
                    {3, 0, C::NonPlace, 4},        {9, 0, C::Pose, 4}};
  for (const auto& k : frequences) {
    c.Periode = k.Periode;
    c.ChoixSemaine = k.Choix;
    c.Etat = k.Etat;
    EXPECT_EQ(T::ClasseFrequenceCours(c), k.Classe) << int(k.Periode) << int(k.Choix);
  }
}

TEST(ClesTriCours, AParentAndItsChildrenShareTheirKeys) {
  EcoleTri e;
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}});
  const std::uint32_t f1 = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Dupont}});
  const std::uint32_t f2 = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Bernard}});
  e.Filiation(pere, {{f1, 0}, {f2, 1}});
  const auto cles = [](std::uint32_t c) {
    TCours k{};
    EXPECT_TRUE(C::Unite().CopierArticle(c, &k));
    return std::pair{k.ValeurTri1, k.ValeurTri2};
  };
  T::Etat().ColonnesCours = {11, 1};
  // Flags 0: the children keep theirs.
  const auto avant1 = cles(f1);
  ASSERT_TRUE(C::AllerAuCours(pere));
  T::CalculerClesTriCours(0);
  EXPECT_EQ(cles(f1), avant1);
  ASSERT_TRUE(C::AllerAuCours(pere));
  T::CalculerClesTriCours(6);
  EXPECT_EQ(cles(pere), cles(f1));
  EXPECT_EQ(cles(pere), cles(f2));
  EXPECT_EQ(cles(pere).first, EcoleTri::V(pere, "ColCoursProf"));
  EXPECT_EQ(cles(pere).second, 2);
  // A child alone is left alone.
  const auto fils = cles(f2);
  ASSERT_TRUE(C::AllerAuCours(f2));
  T::Etat().ColonnesCours = {1, 1};
  T::CalculerClesTriCours(6);
  EXPECT_EQ(cles(f2), fils);
}

// A course split off another by the displayed period (a copy of its record)
// is given the keys of its own values through the split's hook, not those
// of the record it was copied from.
TEST(ClesTriCours, ASplitCoursesCopyTakesItsOwnKeys) {
  EcoleTri e;
  const std::uint32_t c = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}});
  T::Etat().ColonnesCours = {1, 11};
  ASSERT_TRUE(C::AllerAuCours(c));
  C::Unite().Tampon()->ValeurTri1 = C::Unite().Tampon()->ValeurTri2 = 12345;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(WinAffDomaine::Services.CalculerClesTriCoursCourant);
  ASSERT_TRUE(C::AllerAuCours(c));
  WinAffDomaine::Services.CalculerClesTriCoursCourant();
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(c, &k));
  EXPECT_EQ(k.ValeurTri1, T::ValeurTriColonneCours(T::Contexte(), c, 1));
  EXPECT_EQ(k.ValeurTri2, T::ValeurTriColonneCours(T::Contexte(), c, 11));
  EXPECT_NE(k.ValeurTri1, 12345);
  EXPECT_NE(k.ValeurTri2, 12345);
}

TEST(ClesTriCours, NothingIsDoneWhenNothingIsAsked) {
  EcoleTri e;
  ASSERT_TRUE(C::AllerAuCours(e.X));
  const std::uint64_t avant = Xi::Modification(C::Unite().Handle());
  std::uint8_t afaire = 0;
  T::TrierCours(afaire, 1, 2, false, true, true);
  EXPECT_EQ(Xi::Modification(C::Unite().Handle()), avant);
  EXPECT_EQ(C::Unite().NumeroCourant(), e.X);
  // Asked, every course takes its keys, the current course stays, the
  // request is done.
  afaire = 6;
  T::TrierCours(afaire, 1, 11, false, false, false);
  EXPECT_EQ(afaire, 0);
  EXPECT_EQ(C::Unite().NumeroCourant(), e.X);
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(e.Y, &k));
  EXPECT_EQ(k.ValeurTri1, 3);
  EXPECT_EQ(k.ValeurTri2, MaxInt);
}

// A run that placed courses sorts the course list again on the state, in
// the key of whichever sort column reads it, and leaves the other key and
// a list not sorted on the state alone.
TEST(ClesTriCours, AfterARunTheKeysOfTheStateColumnAreComputedAgain) {
  struct Cas {
    std::array<std::uint8_t, 2> colonnes;
    bool cle1, cle2;
  };
  const Cas cas[] = {
      {{T::ColonneTriEtat, 11}, true, false},
      {{11, T::ColonneTriEtat}, false, true},
      {{T::ColonneTriEtat, T::ColonneTriEtat}, true, true},
      {{1, 11}, false, false},
  };
  constexpr std::int32_t Ancienne = 12345;
  for (const Cas& k : cas) {
    EcoleTri e;
    T::Etat().ColonnesCours = k.colonnes;
    for (const std::uint32_t c : {e.X, e.Y}) {
      ASSERT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->ValeurTri1 = C::Unite().Tampon()->ValeurTri2 = Ancienne;
      ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    T::TrierCoursSelonEtat();
    for (const std::uint32_t c : {e.X, e.Y}) {
      TCours r{};
      ASSERT_TRUE(C::Unite().CopierArticle(c, &r));
      EXPECT_EQ(r.ValeurTri1, k.cle1 ? std::int32_t{r.Etat} : Ancienne)
          << int(k.colonnes[0]) << " " << int(k.colonnes[1]) << " " << c;
      EXPECT_EQ(r.ValeurTri2, k.cle2 ? std::int32_t{r.Etat} : Ancienne)
          << int(k.colonnes[0]) << " " << int(k.colonnes[1]) << " " << c;
    }
    EXPECT_EQ(T::Etat().CoursAFaire, 0);
    EXPECT_EQ(T::Etat().ColonnesCours, k.colonnes);
  }
}

TEST(ClesTriCours, TheDateOfChangeSortsTheLatestFirstOverTheYears) {
  const TDateTime d0 = EncodeDate(2020, 1, 1);
  // Days after D0, in order of the changes: each key is below the previous.
  const double jours[] = {0.5, 1, 30, 365, 2000, 2150, 2200, 3000, 4000, 4300, 4565, 6000};
  std::int32_t precedente = T::CleDateModification(d0, d0);
  EXPECT_EQ(precedente, MaxInt);
  for (const double j : jours) {
    const std::int32_t cle = T::CleDateModification(d0 + j, d0);
    EXPECT_LE(cle, precedente) << j << " days";
    if (j < 4000) {
      EXPECT_LT(cle, precedente) << j << " days";
    }
    precedente = cle;
  }
  // A change made twelve and a half years after D0 still comes before one
  // made a year after it.
  EXPECT_LT(T::CleDateModification(d0 + 4565, d0), T::CleDateModification(d0 + 365, d0));
  // Before D0, or no date at all: last.
  EXPECT_EQ(T::CleDateModification(d0 - 1, d0), MaxInt);
  EXPECT_EQ(T::CleDateModification(std::nan(""), d0), MaxInt);
}

TEST(ClesTriCours, ThePeriodsKeyKeepsItsOrderPastThirtyPeriods) {
  // Under 30 bits the key is the plain formula.
  EXPECT_EQ(T::ClePeriodes(1, 10, {1}), 1024 + 512);
  EXPECT_EQ(T::ClePeriodes(2, 10, {1, 10}), 2048 + 512 + 1);
  // With 40 periods: the calendar's rank first, then the first period met
  // highest; courses that differ in periods far apart stay apart.
  const std::int32_t tout1 = T::ClePeriodes(1, 40, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_GT(T::ClePeriodes(2, 40, {}), tout1);
  EXPECT_GT(T::ClePeriodes(1, 40, {1}), T::ClePeriodes(1, 40, {2}));
  EXPECT_GT(T::ClePeriodes(1, 40, {2}), T::ClePeriodes(1, 40, {9}));
  EXPECT_GT(T::ClePeriodes(1, 40, {1}), T::ClePeriodes(1, 40, {33}));
  EXPECT_GT(T::ClePeriodes(1, 40, {1, 2}), T::ClePeriodes(1, 40, {1}));
  // Every key is a 32-bit value above the keys of fewer periods' formula.
  for (std::uint32_t n : {29u, 30u, 31u, 40u, 64u, 200u})
    EXPECT_GT(T::ClePeriodes(3, n, {1}), 0) << n;
}

// ---- Subjects

TEST(TriMatieres, TheDefaultSubjectKeepsItsValue) {
  EcoleGrilles e;
  ASSERT_TRUE(Xi::Premier(WinMatiere::Unite().Handle(), WinMatiere::IndexLibelleCode));
  const std::uint32_t defaut = WinMatiere::Unite().NumeroCourant();
  const std::int32_t valeur = WinMatiere::Unite().Tampon()->ValeurTriMatiere;
  T::Etat().Reglages.Matieres[1] = 1;
  T::DemanderTriMatieres(1, false, false);
  EXPECT_FALSE(T::Etat().MatieresATrier);
  TMatiere m{};
  ASSERT_TRUE(WinMatiere::Unite().CopierArticle(defaut, &m));
  EXPECT_EQ(m.ValeurTriMatiere, valeur);
  ASSERT_TRUE(WinMatiere::Unite().CopierArticle(e.Maths, &m));
  EXPECT_EQ(m.ValeurTriMatiere, 0xFFC080);
  EXPECT_LT(T::CalculerCleTriMatiere(e.Francais, 3), T::CalculerCleTriMatiere(e.Maths, 3));
}

// ---- Students

TEST(ClesTriEleves, EachColumnGivesItsTextOrTheLastKey) {
  EcoleGrilles e;
  std::uint32_t eleve = 0, sansDate = 0;
  ASSERT_TRUE(WinEleve::Unite().Creer([](void* a) {
    auto* x = static_cast<TEleve*>(a);
    x->Nom = "Zola";
    x->Prenom = "Émile";
    x->Date = EncodeDate(2011, 4, 2);
    x->NumeroNational = "0123456789A";
  }));
  eleve = WinEleve::Unite().NumeroCourant();
  ASSERT_TRUE(WinEleve::Unite().Creer([](void* a) { static_cast<TEleve*>(a)->Nom = "Abel"; }));
  sansDate = WinEleve::Unite().NumeroCourant();
  EXPECT_EQ(T::CleTriEleve(1, eleve).str(), "Zola");
  EXPECT_EQ(T::CleTriEleve(2, eleve).str(), "Émile");
  EXPECT_EQ(T::CleTriEleve(3, eleve).str(), "20110402");
  EXPECT_EQ(T::CleTriEleve(3, sansDate).str(), "zzzz");
  EXPECT_EQ(T::CleTriEleve(2, sansDate).str(), "zzzz");   // no first name: last
  EXPECT_EQ(T::CleTriEleve(7, sansDate).str(), "zzzz");   // no national number
  // The national number is the column after the majority's.
  EXPECT_EQ(T::CleTriEleve(7, eleve).str(), "0123456789A");
  EXPECT_NE(T::CleTriEleve(6, eleve).str(), "0123456789A");
  EXPECT_EQ(T::CleTriEleve(5, eleve).str(), "zzzz");      // no class text yet
  EXPECT_EQ(T::CleTriEleve(14, eleve).str(), "zzzz");     // no family link
  EXPECT_EQ(T::CleTriEleve(0, eleve).str(), "zzzz");
  EXPECT_EQ(T::CleTriEleve(40, eleve).str(), "zzzz");
  // The students' list's rows take their keys.
  TLigneTri* table = nullptr;
  TableTri::CreerTableTri(table);
  for (std::uint32_t n : {eleve, sansDate}) {
    std::memset(table, 0, sizeof *table);
    table->Ressource = n;
    ASSERT_TRUE(Xi::Inserer(table));
  }
  T::TableTriEleves = table;
  std::uint8_t afaire = 6;
  T::TrierEleves(afaire, 1, 3);
  EXPECT_EQ(afaire, 0);
  ASSERT_TRUE(Xi::Premier(table, TableTri::IndexCles));
  EXPECT_EQ(table->Ressource, sansDate);  // Abel before Zola
  EXPECT_EQ(table->Cle2.str(), "zzzz");
  T::TableTriEleves = nullptr;
  TableTri::LibererTableTri(table);
}

// The family column sorts by the sub-family of the family the students show
// in the current work group: a student without a link in it comes last, and
// a link in another family counts for nothing.
TEST(ClesTriEleves, TheFamilyColumnSortsByTheSubFamilyOfTheFamilyShown) {
  EcoleGrilles e;
  const std::uint8_t genre = WinAffFamille::GenreFamilleDuGenreAffichage(4);
  const auto famille = [&](const char* nom) {
    EXPECT_TRUE(WinFamille::CreerFamille(nom, genre));
    return WinFamille::Unite().NumeroCourant();
  };
  const auto sousFamille = [](const char* nom, std::uint32_t f) {
    EXPECT_TRUE(WinSousFamille::CreerSousFamille(nom, f));
    return WinSousFamille::Unite().NumeroCourant();
  };
  const auto eleve = [](const char* nom) {
    EXPECT_TRUE(WinEleve::Unite().Creer([nom](void* a) { static_cast<TEleve*>(a)->Nom = nom; }));
    return WinEleve::Unite().NumeroCourant();
  };
  const std::uint32_t sport = famille("Sport"), musique = famille("Musique");
  const std::uint32_t natation = sousFamille("Natation", sport);
  const std::uint32_t piano = sousFamille("Piano", musique);
  const std::uint32_t nageur = eleve("Nageur"), pianiste = eleve("Pianiste"), aucun = eleve("Aucun");
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(natation, nageur));
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(piano, pianiste));
  WinAffFamille::FamillesAffichees()[WinAffichage::GroupeDeTravailCourant][4] = sport;
  struct Cas {
    std::uint32_t eleve;
    const char* cle;
  };
  for (const Cas& c : {Cas{nageur, "Natation"}, Cas{pianiste, "zzzz"}, Cas{aucun, "zzzz"}})
    EXPECT_EQ(T::CleTriEleve(14, c.eleve).str(), c.cle) << c.eleve;
  // Another family shown: another order.
  WinAffFamille::FamillesAffichees()[WinAffichage::GroupeDeTravailCourant][4] = musique;
  EXPECT_EQ(T::CleTriEleve(14, pianiste).str(), "Piano");
  EXPECT_EQ(T::CleTriEleve(14, nageur).str(), "zzzz");
}

// Each resource list is sorted through its own hook, by the column of the
// variant asked, and the kind's mark to sort is cleared.
TEST(TriListes, EachKindSortsItsOwnListByTheVariantsColumn) {
  EcoleGrilles e;
  std::vector<std::pair<char, std::uint8_t>> appels;
  T::Services.TrierListeProfesseurs = [&](std::uint8_t c) { appels.emplace_back('P', c); };
  T::Services.TrierListeClasses = [&](std::uint8_t c) { appels.emplace_back('C', c); };
  T::Services.TrierListeGroupes = [&](std::uint8_t c) { appels.emplace_back('G', c); };
  T::Services.TrierListeSalles = [&](std::uint8_t c) { appels.emplace_back('S', c); };
  T::Services.TrierListePoles = [&](std::uint8_t c) { appels.emplace_back('O', c); };
  T::TEtatTri& etat = T::Etat();
  etat.Reglages.Professeurs = {2, 5, 7};
  etat.Reglages.Classes = {1, 4, 6};
  etat.Reglages.Groupes = {1, 2, 5};
  etat.Reglages.Salles = {1, 3, 4};
  etat.Poles = {1, 2, 1};
  etat.GroupesATrier = etat.SallesATrier = true;
  T::TrierProfesseurs(1, false, false);
  T::TrierClasses(2, false, false);
  T::TrierGroupes(2, false, false);
  T::TrierSalles(1, false, false);
  T::TrierPoles(1, false);
  EXPECT_EQ(appels, (std::vector<std::pair<char, std::uint8_t>>{
                        {'P', 5}, {'C', 6}, {'G', 5}, {'S', 3}, {'O', 2}}));
  EXPECT_FALSE(etat.GroupesATrier);
  EXPECT_FALSE(etat.SallesATrier);
  EXPECT_EQ(etat.VarianteGroupes, 2);
  T::Services = {};
}

TEST(TableTri, TheReverseIndexIgnoresCase) {
  TLigneTri* table = nullptr;
  TableTri::CreerTableTri(table);
  const char* cles[] = {"beta", "Alpha", "gamma"};
  std::uint32_t n = 1;
  for (const char* c : cles) {
    std::memset(table, 0, sizeof *table);
    table->Cle1 = c;
    table->Ressource = n++;
    ASSERT_TRUE(Xi::Inserer(table));
  }
  std::vector<std::string> ordre;
  for (bool ok = Xi::Premier(table, TableTri::IndexClesInverses); ok;
       ok = Xi::Suivant(table, TableTri::IndexClesInverses))
    ordre.push_back(table->Cle1.str());
  EXPECT_EQ(ordre, (std::vector<std::string>{"gamma", "beta", "Alpha"}));
  EXPECT_EQ(TableTri::CleTriDate(EncodeDate(1999, 12, 31)).str(), "19991231");
  EXPECT_EQ(TableTri::CleTriTexte(std::string(50, 'a')).size(), 40u);
  TableTri::LibererTableTri(table);
}

}  // namespace
}  // namespace zem::tests
