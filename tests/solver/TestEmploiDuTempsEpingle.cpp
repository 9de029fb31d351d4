// The engine against itself: a timetable it placed, every course then made
// unavailable everywhere but its place and weeks in it, is placed again
// whole, every course at the same place in the same weeks, on generated
// schools of every shape (every week, weeks A and B with most courses
// fortnightly, classes split into groups shared with other classes and
// courses of several classes, nearly full weeks on a larger grid), every
// rule on. A rule that counts a course differently when it judges it and
// when it judges another course against it refuses, in the second run,
// places it let the first run take.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/placement/WinCalcu.h"
#include "tests/generateur/EcolesPlacables.h"

namespace zem {
namespace {

// Besides the rules the generated school draws as its timetable keeps them,
// the limits of the half-day cumuls and of the other subject rules, which
// the first run keeps as it can: morning and afternoon maxima of teachers
// and classes, pedagogical weights, subject maxima of a day, subjects two
// days apart, not in the same half-day or never in succession, a break,
// every maximum held on each week. Not the preference that spreads the
// fortnight courses of a subject over both halves: it sends each course to
// the half that is lighter when its turn comes, so that a timetable it
// shaped is rebuilt only in the order it was made.
void AjouterToutesLesLimites(TModelePlacement& m) {
  std::uint32_t professeurs = 0, classes = 0;
  for (std::size_t l = 1; l < m.LienCours.size(); ++l) {
    if (m.LienGenre[l] == GenreProfesseur) professeurs = std::max(professeurs, m.LienRessource[l]);
    if (m.LienGenre[l] == GenreClasse) classes = std::max(classes, m.LienRessource[l]);
  }
  for (std::uint32_t p = 3; p <= professeurs; p += 4)
    m.DefinirLimitesHoraires(GenreProfesseur, p,
                             {.MaxHeuresParJour = 6, .MaxHeuresMatin = 3, .MaxHeuresApresMidi = 3});
  for (std::uint32_t k = 1; k <= classes; ++k) {
    if (k % 2 == 1) {
      TLimitesHoraires l = m.LimitesHorairesRessource(GenreClasse, k);
      l.MaxHeuresMatin = 4;
      l.MaxHeuresApresMidi = 4;
      m.DefinirLimitesHoraires(GenreClasse, k, l);
    }
    if (k % 3 == 0) {
      generateur::AjouterRegleMatieres(m, {.Classe = k,
                                           .Matiere1 = 1,
                                           .Matiere2 = 2,
                                           .Incompatibilite = MatieresMaxJournee,
                                           .MaxHeures = 2});
      generateur::AjouterRegleMatieres(
          m, {.Classe = k, .Matiere1 = 3, .Matiere2 = 4, .Incompatibilite = MatieresDeuxJours});
      generateur::AjouterRegleMatieres(m, {.Classe = k,
                                           .Matiere1 = 5,
                                           .Matiere2 = 6,
                                           .Incompatibilite = MatieresSuccessionInterdite});
      generateur::AjouterRegleMatieres(
          m,
          {.Classe = k, .Matiere1 = 7, .Matiere2 = 8, .Incompatibilite = MatieresMemeDemiJournee});
    }
  }
  for (std::size_t l = 1; l < m.LienCours.size(); ++l)
    if (m.LienGenre[l] == GenreClasse)
      m.LienPoids[l] = 1 + static_cast<std::int32_t>(m.Matiere[m.LienCours[l]] % 2);
  m.Parametres.LimitePoidsMatin = 6;
  m.Parametres.LimitePoidsJournee = 11;
  m.Parametres.RecreationActive[0] = true;
  m.Parametres.PositionRecreation[0] = 2;
  for (std::uint32_t c = 1; c <= m.NombreCours(); c += 5) m.AvecInterClasse[c] = 1;
  m.Parametres.OptionsPlacement = 1u << 1 | 1u << 2 | 1u << 3;
  m.Indexer();
}

struct CasEpingle {
  const char* nom;
  generateur::TTailleEcolePlacable taille;
};

// Every course's place, weeks and week kind, or that it is not placed.
std::vector<std::string> Placements(const TModelePlacement& m) {
  std::vector<std::string> p;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    p.push_back(std::to_string(c) + ": " +
                (EstEtatPlace(m.Etat[c])
                     ? std::to_string(m.Place[c]) + " weeks " + std::to_string(m.DomaineCours[c]) +
                           " kind " + std::to_string(m.Periode[c])
                     : std::string("not placed")));
  return p;
}

std::size_t NombrePlaces(const TModelePlacement& m) {
  std::size_t n = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) n += EstEtatPlace(m.Etat[c]) ? 1 : 0;
  return n;
}

// The school placed with every limit; then placed again, pinned to that
// timetable.
void Rejouer(generateur::TEcolePlacable ecole, const std::string& nom) {
  AjouterToutesLesLimites(ecole.Modele);
  generateur::TEcolePlacable place = ecole;
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = ecole.SemainesEvaluees;
  THoteMoteur hote;
  {
    TCalcul calcul(place.Modele, parametres, hote);
    calcul.BouclePlacement();
  }
  // Most of the school placed: the timetable to rebuild is not empty.
  ASSERT_GT(NombrePlaces(place.Modele), place.Modele.NombreCours() / 2) << nom;
  generateur::TEcolePlacable epinglee = generateur::EcoleEpinglee(ecole, place.Modele);
  {
    TCalcul calcul(epinglee.Modele, parametres, hote);
    calcul.BouclePlacement();
  }
  EXPECT_EQ(Placements(epinglee.Modele), Placements(place.Modele)) << nom;
}

using generateur::TTailleEcolePlacable;

// A shape changed from a small school that sets every rule it draws.
TTailleEcolePlacable Forme(void (*changer)(TTailleEcolePlacable&)) {
  TTailleEcolePlacable t{.Professeurs = 10,
                         .Classes = 4,
                         .Salles = 6,
                         .HeuresParClasse = 26,
                         .UnSurQuinzaine = 12,
                         .ToutesLesRegles = true};
  changer(t);
  return t;
}

class FormeEpinglee : public ::testing::TestWithParam<CasEpingle> {};

TEST_P(FormeEpinglee, TheEngineRebuildsItsOwnTimetable) {
  Rejouer(generateur::EcolePlacable(GetParam().taille, 7), GetParam().nom);
}

INSTANTIATE_TEST_SUITE_P(
    EmploiDuTempsEpingle, FormeEpinglee,
    ::testing::Values(CasEpingle{"EveryWeek",
                                 Forme([](TTailleEcolePlacable& f) { f.UnSurQuinzaine = 0; })},
                      CasEpingle{"MostCoursesFortnightly",
                                 Forme([](TTailleEcolePlacable& f) { f.UnSurQuinzaine = 1; })},
                      CasEpingle{"SharedGroups", Forme([](TTailleEcolePlacable& f) {
                                   f.Classes = 8;
                                   f.Professeurs = 18;
                                   f.Salles = 10;
                                   f.Divisions = true;
                                 })},
                      CasEpingle{"SharedGroupsFortnightly", Forme([](TTailleEcolePlacable& f) {
                                   f.Classes = 8;
                                   f.Professeurs = 18;
                                   f.Salles = 10;
                                   f.Divisions = true;
                                   f.UnSurQuinzaine = 1;
                                 })},
                      // Five days of nine places, the classes' weeks nearly full, the
                      // teachers often unavailable.
                      CasEpingle{"NearlyFullWeeks", Forme([](TTailleEcolePlacable& f) {
                                   f.PlacesParJour = 9;
                                   f.Classes = 3;
                                   f.HeuresParClasse = 40;
                                   f.IndisponibilitesParProfesseur = 10;
                                 })}),
    [](const ::testing::TestParamInfo<CasEpingle>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace zem
