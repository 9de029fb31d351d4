// The soft limits a course could pass at a place, and what it brings to
// each: places inside the counted window, the lunch range counted twice,
// the resources it meets, pairs of courses, subject rules, weights,
// half-days and lunch services; and the class the factory makes per code.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/violations/WinViolationPotentielle.h"
#include "tests/solver/ModeleDeTest.h"

namespace zem::tests {
namespace {

using Hebdo::Intervalle;

// The three numbers may coincide because a resource is named by its genre and its number together:
// GenreProfesseur 1, GenreClasse 1 and GenreGroupe 1 are different resources.
constexpr std::uint32_t Prof = 1, Classe = 1, Groupe = 1;

// A model of one teacher and one class, and courses placed on the grid of
// 10 places a day over weeks 1 to 10.
struct FModele {
  TModelePlacement m = ModeleDeTest();
  // Adds a course already placed, with weeks 1 to 10 in both domains, and returns its number. It
  // is tied to no resource yet: a test adds the links, then calls Indexer, before it evaluates the
  // course.
  std::uint32_t Cours(std::int32_t duree, std::int32_t place, std::uint32_t matiere = 0) {
    TCoursModele c;
    c.Duree = duree;
    c.Place = place;
    c.Etat = Pose;
    c.DomainePotentiel = Intervalle(1, 10);
    c.DomaineCours = Intervalle(1, 10);
    c.Matiere = matiere;
    return m.AjouterCours(c);
  }
};

// Describes a limit of the teacher on day 0, in all weeks. The window is debutPlage and the
// longueurPlage places from it, so 4 and 3 give places 4 to 6. Tests on a class overwrite the
// genre and the resource afterwards.
TDescripteurViolation Descripteur(std::uint8_t type, std::uint32_t debutPlage,
                                  std::uint32_t longueurPlage, std::uint8_t plage = PlageJour) {
  TDescripteurViolation d;
  d.GenreRessource = GenreProfesseur;
  d.Ressource = Prof;
  d.PremierJour = 0;
  d.DernierJour = 0;
  d.Plage = plage;
  d.TypeContrainte = type;
  d.Semaines = Hebdo::Annee;
  // 50 is 5 days of 10 places, one past the last place of the week, so no course can touch a lunch
  // range that starts there.
  d.DebutDP = 50;  // no lunch window: the places of the week
  d.DebutPlage = debutPlage;
  d.LongueurPlage = longueurPlage;
  return d;
}

// Evaluates a course where it stands, since no place is put in the context. The master number
// starts at 0 on each call and is copied out only on request, so a caller that passes a pointer
// never reads a value left from an earlier call.
TContributionViolation Evaluer(const TModelePlacement& m, const TViolationPotentielle& v,
                               std::uint32_t cours, std::uint32_t* maitre = nullptr) {
  TContexteViolation c;
  c.Modele = &m;
  c.Cours = cours;
  TContributionViolation x;
  std::uint32_t mm = 0;
  v.Evaluer(c, mm, x);
  if (maitre != nullptr) *maitre = mm;
  return x;
}

TEST(ViolationsPotentielles, PlacesOfACourseInsideTheCountedWindow) {
  // What is expected is the overlap of two ranges. Five places from 3 cover 3 to 7 and share 4, 5
  // and 6 with the window: 3. Two places from 6 cover 6 and 7 and share one. One place at 7 starts
  // just past the window: 0, and then the weeks must be empty too.
  struct Cas {
    std::int32_t duree, place;
    std::uint32_t attendu;
  };
  // The window is places 4 to 6.
  const Cas cas[] = {{2, 3, 1}, {2, 4, 2}, {2, 5, 2}, {2, 6, 1}, {5, 3, 3},
                     {1, 7, 0}, {2, 2, 0}, {1, 6, 1}, {3, 5, 2}};
  for (const Cas& k : cas) {
    FModele f;
    const std::uint32_t cours = f.Cours(k.duree, k.place);
    f.m.AjouterLien(cours, GenreProfesseur, Prof, Hebdo::Annee);
    f.m.Indexer();
    const TViolationPotentielle v(Descripteur(9, 4, 3));
    EXPECT_EQ(v.NombrePlacesDansPlage(k.duree, k.place), k.attendu) << k.duree << "@" << k.place;
    const TContributionViolation x = Evaluer(f.m, v, cours);
    EXPECT_EQ(x.Mesure.Octets[0], k.attendu) << k.duree << "@" << k.place;
    EXPECT_EQ(x.Semaines, k.attendu != 0 ? Intervalle(1, 10) : 0u) << k.duree << "@" << k.place;
  }
}

TEST(ViolationsPotentielles, ALimitOnEitherHalfDayCountsTheLunchRangeTwice) {
  // The additional count appears for the two-place courses that touch the lunch range: places 3
  // and 4, or 4 and 5, give 3. A single place at 4 or 5 still gives 1, and two places from 1,
  // clear of the range, give the plain 2.
  struct Cas {
    std::int32_t duree, place;
    std::uint32_t attendu;
  };
  // The window is the day (places 0 to 9), the lunch range places 4 and 5.
  const Cas cas[] = {{1, 4, 1}, {2, 4, 3}, {2, 3, 3}, {2, 1, 2}, {1, 5, 1}};
  for (const Cas& k : cas) {
    FModele f;
    const std::uint32_t cours = f.Cours(k.duree, k.place);
    f.m.AjouterLien(cours, GenreProfesseur, Prof, Hebdo::Annee);
    f.m.Indexer();
    TDescripteurViolation d = Descripteur(9, 0, 10, PlageDemiJournee);
    // Replaces the start of 50 set by Descripteur, which would leave no lunch range to count. The
    // counted window itself remains the whole day.
    d.DebutDP = 4;
    d.LongueurDP = 2;
    const TViolationPotentielle v(d);
    EXPECT_EQ(Evaluer(f.m, v, cours).Mesure.Octets[0], k.attendu) << k.duree << "@" << k.place;
  }
}

TEST(ViolationsPotentielles, OnlyTheWeeksTheCourseMeetsTheResourceThroughAnyLinkedOne) {
  FModele f;
  // Class 1 is a member of group 1; class 2 of nothing.
  f.m.AjouterComposanteGroupe(Groupe, GenreClasse, Classe);
  const std::uint32_t parGroupe = f.Cours(1, 4);
  // The course has no link to class 1 itself. It is reached through the membership of group 1, and
  // the weeks are those of the link to the group, 3 to 6.
  f.m.AjouterLien(parGroupe, GenreGroupe, Groupe, Intervalle(3, 6));
  const std::uint32_t autreClasse = f.Cours(1, 4);
  f.m.AjouterLien(autreClasse, GenreClasse, 2, Hebdo::Annee);
  const std::uint32_t direct = f.Cours(1, 4);
  // The link deliberately runs past the other two bounds: 8 to 20, cut by the course's weeks 1 to
  // 10 and by the limit's 1 to 9, leaves 8 and 9.
  f.m.AjouterLien(direct, GenreClasse, Classe, Intervalle(8, 20));
  f.m.Indexer();
  TDescripteurViolation d = Descripteur(9, 0, 10);
  d.GenreRessource = GenreClasse;
  d.Ressource = Classe;
  d.Semaines = Intervalle(1, 9);
  const TViolationPotentielle v(d);
  EXPECT_EQ(Evaluer(f.m, v, parGroupe).Semaines, Intervalle(3, 6));
  EXPECT_EQ(Evaluer(f.m, v, autreClasse).Semaines, 0u);
  // The limit's weeks, the link's and the course's together.
  EXPECT_EQ(Evaluer(f.m, v, direct).Semaines, Intervalle(8, 9));
}

TEST(ViolationsPotentielles, APairIsRecordedFromTheMastersSide) {
  FModele f;
  // The third course shares the master's place and teacher, so neither can explain why it
  // contributes nothing: what sets it apart is that the pair does not name it.
  const std::uint32_t maitre = f.Cours(1, 4), esclave = f.Cours(1, 5), tiers = f.Cours(1, 4);
  for (std::uint32_t c : {maitre, esclave, tiers})
    f.m.AjouterLien(c, GenreProfesseur, Prof, Hebdo::Annee);
  f.m.Indexer();
  TDescripteurViolation d = Descripteur(37, 0, 10);
  d.Maitre = maitre;
  d.Esclave = esclave;
  const std::unique_ptr<TViolationPotentielle> v = WinDefViolations::FabriqueViolations().Creer(d);
  ASSERT_NE(dynamic_cast<TViolationSite*>(v.get()), nullptr);

  // Starts at a value no course has here, so that reading 0 afterwards shows the number was really
  // written.
  std::uint32_t m = 99;
  TContributionViolation x = Evaluer(f.m, *v, maitre, &m);
  EXPECT_EQ(m, 0u);
  EXPECT_EQ(x.Semaines, Intervalle(1, 10));
  EXPECT_EQ(x.Mesure.Octets[0], 1u);
  EXPECT_EQ(x.NumeroCompliceEsclave, esclave);
  EXPECT_EQ(x.NumeroPereCompliceEsclave, esclave);

  // The slave names its master, its weeks, no place counted of its own.
  const TViolationMaitreEsclave paire(d);
  x = Evaluer(f.m, paire, esclave, &m);
  EXPECT_EQ(m, maitre);
  EXPECT_EQ(x.Semaines, Intervalle(1, 10));
  EXPECT_EQ(x.Mesure.Octets[0], 0u);

  x = Evaluer(f.m, *v, tiers, &m);
  EXPECT_EQ(m, 0u);
  EXPECT_EQ(x.Semaines, 0u);

  // Equal only with the same two courses.
  TDescripteurViolation e = d;
  EXPECT_TRUE(v->EstEgale(TViolationSite(e)));
  e.Esclave = tiers;
  EXPECT_FALSE(v->EstEgale(TViolationSite(e)));
  // Passes as soon as one of the two directions answers no; it does not say which one must. At
  // this point e also names another slave than d.
  EXPECT_FALSE(TViolationPotentielle(d).EstEgale(TViolationSite(e)) &&
               TViolationSite(e).EstEgale(TViolationPotentielle(d)));
}

TEST(ViolationsPotentielles, SubjectRulesCountOnlyTheWeeksOfTheirSubjects) {
  FModele f;
  constexpr std::uint32_t Maths = 3, Francais = 4, Anglais = 5;
  const std::uint32_t maths = f.Cours(2, 4, Maths), anglais = f.Cours(2, 4, Anglais);
  // A course of another subject that teaches French to the class (its line).
  const std::uint32_t ligne = f.Cours(2, 4, Anglais);
  for (std::uint32_t c : {maths, anglais}) f.m.AjouterLien(c, GenreClasse, Classe, Hebdo::Annee);
  f.m.AjouterLien(ligne, GenreClasse, Classe, Intervalle(2, 5));
  // The course's own subject is Anglais, which the rule does not name, as with the course anglais
  // that gets no weeks. This line is what brings it under the rule, in the weeks 2 to 5 of its
  // link to the class.
  f.m.AjouterLigneMatiere(ligne, GenreClasse, Classe, Francais);
  TContrainteMatiereModele cm;
  cm.Classe = Classe;
  cm.Matiere1 = Maths;
  cm.Matiere2 = Francais;
  cm.Incompatibilite = MatieresMaxJournee;
  // The number returned is what ties a descriptor to this rule, through ContrainteMatiere.
  const std::uint32_t numero = f.m.AjouterContrainteMatiere(cm);
  f.m.Indexer();
  struct Cas {
    std::uint8_t type;
    std::uint32_t cours;
    TSemaines semaines;
    std::uint32_t mesure;
  };
  const Cas cas[] = {
      {22, maths, Intervalle(1, 10), 2},
      {22, anglais, 0, 2},
      {22, ligne, Intervalle(2, 5), 2},
      // Kept apart: a course counts once.
      {15, maths, Intervalle(1, 10), 1},
      {15, ligne, Intervalle(2, 5), 1},
  };
  for (const Cas& k : cas) {
    TDescripteurViolation d = Descripteur(k.type, 0, 10);
    d.GenreRessource = GenreClasse;
    d.Ressource = Classe;
    d.ContrainteMatiere = numero;
    const auto v = WinDefViolations::FabriqueViolations().Creer(d);
    const TContributionViolation x = Evaluer(f.m, *v, k.cours);
    EXPECT_EQ(x.Semaines, k.semaines) << int(k.type) << " " << k.cours;
    // With no weeks the measure is not compared, so the 2 in the row of anglais is never read.
    if (k.semaines != 0) {
      EXPECT_EQ(x.Mesure.Octets[0], k.mesure) << int(k.type) << " " << k.cours;
    }
  }
}

TEST(ViolationsPotentielles, WeightsHalfDaysAndLunchServices) {
  FModele f;
  f.m.Parametres.DebutDemiPension = 4;
  f.m.Parametres.FinDemiPension = 6;
  f.m.Parametres.ServicesDemiPension[1] = {4, 5, 0, true};
  f.m.Parametres.ServicesDemiPension[2] = {5, 6, 0, false};
  // Day 1: places 10 to 19. A course over the morning and the lunch range,
  // one in the afternoon, one in the morning.
  const std::uint32_t midi = f.Cours(3, 12), apres = f.Cours(1, 17), matin = f.Cours(1, 11);
  for (std::uint32_t c : {midi, apres, matin})
    f.m.AjouterLien(c, GenreClasse, Classe, Hebdo::Annee, 3);
  f.m.Indexer();
  // The window is places 10 to 19, the whole of day 1, so all three courses lie inside it and
  // differ by the part of the day they meet.
  auto creer = [](std::uint8_t type) {
    TDescripteurViolation d = Descripteur(type, 10, 10);
    d.GenreRessource = GenreClasse;
    d.Ressource = Classe;
    return WinDefViolations::FabriqueViolations().Creer(d);
  };
  // Weights: the places counted, times the course's weight for the class.
  EXPECT_EQ(Evaluer(f.m, *creer(34), midi).Mesure.Octets[0], 9u);

  // Half-days: day 1's triple, morning, lunch range and afternoon.
  const auto demi = creer(12);
  // The triple of day 1 starts at 1 * 3, hence octets 3 to 5, and octet 0, in day 0's triple,
  // stays 0. The values are marks, not numbers of places: midi has two morning places and still
  // gives 1.
  TContributionViolation x = Evaluer(f.m, *demi, midi);
  EXPECT_EQ((std::array{x.Mesure.Octets[3], x.Mesure.Octets[4], x.Mesure.Octets[5]}),
            (std::array<std::uint32_t, 3>{1, 1, 0}));
  EXPECT_EQ(x.Mesure.Octets[0], 0u);
  x = Evaluer(f.m, *demi, apres);
  EXPECT_EQ((std::array{x.Mesure.Octets[3], x.Mesure.Octets[4], x.Mesure.Octets[5]}),
            (std::array<std::uint32_t, 3>{0, 0, 1}));

  // Lunch services: the active one met; an inactive one met counts nothing.
  const auto services = creer(40);
  x = Evaluer(f.m, *services, midi);
  EXPECT_EQ(x.Semaines, Intervalle(1, 10));
  EXPECT_EQ(x.Mesure.Services[1], 1u);
  EXPECT_EQ(x.Mesure.Services[2], 0u);
  EXPECT_EQ(Evaluer(f.m, *services, matin).Semaines, 0u);
  // Service 2 is already inactive, so no active one is left. The change is made after Indexer and
  // after the violation was created, yet it takes effect: the parameters are read at each
  // evaluation.
  f.m.Parametres.ServicesDemiPension[1].ServiceActif = false;
  EXPECT_EQ(Evaluer(f.m, *services, midi).Semaines, 0u);
}

TEST(ViolationsPotentielles, AtAGivenPlaceTheWeeksAreThoseTheCourseCouldTake) {
  FModele f;
  // Its own place, 40, is far from the window of 4 to 6, so any weeks found in the loop can come
  // only from the place given, 5.
  const std::uint32_t cours = f.Cours(1, 40);
  f.m.AjouterLien(cours, GenreProfesseur, Prof, Hebdo::Annee);
  f.m.Indexer();
  const TViolationPotentielle v(Descripteur(9, 4, 3));
  struct Cas {
    std::uint8_t periode;
    TSemaines attendu;
  };
  const Cas cas[] = {{SemaineAB, Intervalle(1, 10)},
                     {SemaineA, S({1, 3, 5, 7, 9})},
                     {SemaineB, S({2, 4, 6, 8, 10})},
                     {SemaineQ, 0}};
  for (const Cas& k : cas) {
    TContexteViolation c;
    c.Modele = &f.m;
    c.Cours = cours;
    c.Place = 5;
    c.PlaceDonnee = true;
    // Splits the weeks 1 to 10 by parity: SemaineA keeps the odd ones, SemaineB the even ones,
    // SemaineAB both, and SemaineQ none.
    c.Periode = k.periode;
    TContributionViolation x;
    std::uint32_t maitre = 0;
    v.Evaluer(c, maitre, x);
    EXPECT_EQ(x.Semaines, k.attendu) << int(k.periode);
  }
  // Without a place, its own: outside the window.
  TContexteViolation c;
  c.Modele = &f.m;
  c.Cours = cours;
  TContributionViolation x;
  std::uint32_t maitre = 0;
  v.Evaluer(c, maitre, x);
  // The evaluation writes the place it used back into the context, so a context is not left as the
  // caller filled it.
  EXPECT_EQ(c.Place, 40);
  EXPECT_EQ(x.Semaines, 0u);
}

TEST(ViolationsPotentielles, TheFactoryMakesEachFamilysClassAndThePlainOneOtherwise) {
  const TFabriqueViolations& f = WinDefViolations::FabriqueViolations();
  // The second argument is a null pointer that carries just the class to test for; it is never
  // dereferenced.
  auto est = [&](std::uint8_t type, auto* modele) {
    using T = std::remove_pointer_t<decltype(modele)>;
    const auto v = f.Creer(Descripteur(type, 0, 1));
    return dynamic_cast<T*>(v.get()) != nullptr && v->Cle.TypeContrainte == type;
  };
  EXPECT_TRUE(est(21, static_cast<TViolationCumulMatiere*>(nullptr)));
  EXPECT_TRUE(est(28, static_cast<TViolationCumulMatiere*>(nullptr)));
  EXPECT_TRUE(est(17, static_cast<TViolationIncompatibiliteMatiere*>(nullptr)));
  EXPECT_TRUE(est(14, static_cast<TViolationSuccessionMatiere*>(nullptr)));
  EXPECT_TRUE(est(36, static_cast<TViolationPoidsPedagogiques*>(nullptr)));
  EXPECT_TRUE(est(38, static_cast<TViolationSite*>(nullptr)));
  EXPECT_TRUE(est(13, static_cast<TViolationRepartitionDemiJournees*>(nullptr)));
  EXPECT_TRUE(est(40, static_cast<TViolationDemiPension*>(nullptr)));
  for (const int type : {0, 9, 20, 29, 53, 99}) {
    const auto v = f.Creer(Descripteur(static_cast<std::uint8_t>(type), 0, 1));
    // Compares exact types, because a dynamic_cast to TViolationPotentielle would also succeed for
    // the classes derived from it and prove nothing. Codes without a class of their own still
    // yield an object, not null.
    EXPECT_EQ(typeid(*v), typeid(TViolationPotentielle)) << type;
  }
  // The factory is reached through a const reference, so a copy is emptied. Type 21, which gave
  // TViolationCumulMatiere above, then falls back to the plain class.
  TFabriqueViolations vide = f;
  vide.Vider();
  const auto v = vide.Creer(Descripteur(21, 0, 1));
  EXPECT_EQ(typeid(*v), typeid(TViolationPotentielle));
}

}  // namespace
}  // namespace zem::tests
