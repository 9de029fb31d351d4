// The complex-course editor on the generated collège (its size in both
// builds): a complex course of 6 teachers and 12 séances (two one-place
// séances each, in a span of 12 places), the editor opened and closed, and
// each change with its re-evaluation: a séance moved and moved back, its
// duration changed and given back, its week half changed and given back, a
// room dropped on its block and taken back, its alternation and weighting
// chosen and given back; and, the parent placed, the grid's cases read
// after each change. Every question is answered Oui.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/repartition/ListeModules.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinPonderation.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/complexcourses/ListeModules.h"
#include "ui/resources/complexcourses/WinCoursComplexe.h"

namespace {

using namespace zem;
namespace C = WinCours;
namespace L = WinRelationCoursRessource;

const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

struct Ecole {
  generateur::TProgrammeDeBase Programme{
      Modules::Concatener({ModulesServices(), ModulesCoursComplexe()})};
  generateur::TBaseGeneree Base;
  std::uint32_t Pere = 0, Salle = 0;
  std::vector<std::uint32_t> Seances;

  std::uint32_t Cours(std::uint32_t matiere, std::int32_t duree) {
    if (!C::CreerCours(C::Enseignement, matiere, WinPonderation::NumeroPonderationParDefaut()) ||
        !generateur::CompleterNouveauCours(duree))
      throw std::runtime_error("a course was refused");
    return C::Unite().NumeroCourant();
  }

  Ecole() {
    VclDialogue::DefinirProcAfficherMessage(
        [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage, QWidget*,
           std::int32_t, std::int32_t, std::int32_t, bool) { return mrYes; });
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::College(), Base, &erreur))
      throw std::runtime_error("the collège was not generated: " + erreur);
    const std::uint32_t matiere = Base.Matieres.front();
    Salle = Base.Salles.front();
    Pere = Cours(matiere, 12);
    L::CreerRelation(Pere, Base.Classes.front(), L::Classe, Annee);
    L::CreerRelation(Pere, Salle, L::Salle, Annee);
    for (std::uint32_t p = 0; p < 6; ++p) {
      const std::uint32_t prof = Base.Professeurs[p];
      L::CreerRelation(Pere, prof, L::Professeur, Annee);
      for (std::int32_t k = 0; k < 2; ++k) {
        const std::uint32_t s = Cours(matiere, 1);
        L::CreerRelation(s, prof, L::Professeur, Annee);
        WinRelationCours::CreerRelationCours(Pere, s);
        C::AllerAuCours(s);
        TCours& c = *C::Unite().Tampon();
        c.Parente = C::CoursFils;
        c.CoursPere = Pere;
        c.Place = static_cast<std::int32_t>(2 * p) + k;
        Xi::Modifier(C::Unite().Handle());
        Seances.push_back(s);
      }
    }
    C::AllerAuCours(Pere);
    C::Unite().Tampon()->Parente = C::CoursPereDeFils;
    C::Unite().Tampon()->ModeRepartition = 5;
    Xi::Modifier(C::Unite().Handle());
  }
};

Ecole& LEcole() {
  static Ecole ecole;
  return ecole;
}

std::unique_ptr<TEditeurSeances> Ouvrir(Ecole& e) {
  C::AllerAuCours(e.Pere);
  return std::make_unique<TEditeurSeances>(Annee);
}

void BM_OuvrirEditeurSeances(benchmark::State& state) {
  Ecole& e = LEcole();
  for (auto _ : state) {
    auto editeur = Ouvrir(e);
    benchmark::DoNotOptimize(editeur->Seance());
    editeur->Fermer(false);
  }
}
BENCHMARK(BM_OuvrirEditeurSeances)->Unit(benchmark::kMillisecond);

// Each change and its inverse (four changes an iteration for the duration).
void BM_ChangementsDeSeance(benchmark::State& state) {
  Ecole& e = LEcole();
  auto editeur = Ouvrir(e);
  const std::uint32_t s = e.Seances.back();  // at place 11
  editeur->SelectionnerSeance(s);
  const auto genre = state.range(0);
  using R = TEditeurSeances::TRefusGrille;
  // Another alternation and weighting than the séance's, and its own.
  int choisi = 0;
  const auto alternances = editeur->ChoixAlternances(choisi);
  const auto ponderations = editeur->ChoixPonderations(choisi);
  TCours avant{};
  C::Unite().CopierArticle(s, &avant);
  const std::uint32_t alternanceAvant = avant.Alternance, ponderationAvant = avant.Ponderation;
  std::uint32_t alternance = 0, ponderation = 0;
  for (const auto& a : alternances)
    if (a.Numero != 0 && a.Numero != alternanceAvant && alternance == 0) alternance = a.Numero;
  for (const auto& p : ponderations)
    if (p.Numero != ponderationAvant && ponderation == 0) ponderation = p.Numero;
  bool fait = true;
  for (auto _ : state) {
    switch (genre) {
      case 0:  // moved over the first teacher's place (no resource shared), and back
        fait = editeur->DeplacerSeance(s, 0, WinFrequence::SemaineB) == R::Aucun &&
               editeur->DeplacerSeance(s, 11, WinFrequence::SemaineAB) == R::Aucun;
        break;
      case 1:  // moved to 0, lengthened to 2 places and shortened back, moved back
        fait = editeur->DeplacerSeance(s, 0, WinFrequence::SemaineAB) == R::Aucun &&
               editeur->ChangerDureeSeance(s, 2) == R::Aucun &&
               editeur->ChangerDureeSeance(s, 1) == R::Aucun &&
               editeur->DeplacerSeance(s, 11, WinFrequence::SemaineAB) == R::Aucun;
        break;
      case 2:
        fait = editeur->ChangerSemaineSeance(s, WinFrequence::SemaineA) == R::Aucun &&
               editeur->ChangerSemaineSeance(s, WinFrequence::SemaineAB) == R::Aucun;
        break;
      case 3:
        fait = editeur->AjouterRessource(s, L::Salle, e.Salle) &&
               editeur->SupprimerRessource(s, L::Salle, e.Salle, false);
        break;
      default:  // its alternation and weighting chosen, and given back
        fait = editeur->ChangerAlternance(alternance) && editeur->ChangerPonderation(ponderation) &&
               editeur->ChangerAlternance(alternanceAvant) &&
               editeur->ChangerPonderation(ponderationAvant);
        break;
    }
    if (!fait) break;
  }
  if (!fait) state.SkipWithError("a change was refused");
  editeur->Fermer(false);
}
BENCHMARK(BM_ChangementsDeSeance)
    ->ArgName("move_duration_week_room_alternation")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

// The parent placed: a séance moved and moved back, and after each change
// every case of the grid read again (6 teachers by 12 places), as the grid
// paints them with the séance's evaluation.
void BM_CasesApresChangement(benchmark::State& state) {
  Ecole& e = LEcole();
  const auto placer = [&](std::int32_t place, std::uint8_t etat) {
    C::AllerAuCours(e.Pere);
    TCours& c = *C::Unite().Tampon();
    c.Place = place;
    c.Etat = etat;
    Xi::Modifier(C::Unite().Handle());
    for (std::uint32_t s : e.Seances) {
      C::AllerAuCours(s);
      C::Unite().Tampon()->Etat = etat;
      Xi::Modifier(C::Unite().Handle());
    }
  };
  placer(0, C::Pose);
  std::vector<std::uint32_t> professeurs;
  for (std::uint32_t n : L::RelationsDuCours(e.Pere, L::Professeur))
    professeurs.push_back(L::Unite().Valeur(n, &TRelationCoursRessource::Ressource));
  auto editeur = Ouvrir(e);
  const std::uint32_t s = e.Seances.back();
  editeur->SelectionnerSeance(s);
  using R = TEditeurSeances::TRefusGrille;
  const auto lire = [&] {
    std::int64_t n = 0;
    for (std::uint32_t p : professeurs)
      for (std::int32_t i = 0; i < 12; ++i) n += editeur->CouleursCase(p, i).Evaluation[0];
    benchmark::DoNotOptimize(n);
  };
  bool fait = true;
  for (auto _ : state) {
    fait = editeur->DeplacerSeance(s, 0, WinFrequence::SemaineB) == R::Aucun;
    lire();
    fait = fait && editeur->DeplacerSeance(s, 11, WinFrequence::SemaineAB) == R::Aucun;
    lire();
    if (!fait) break;
  }
  if (!fait) state.SkipWithError("a change was refused");
  editeur->Fermer(false);
  placer(C::PlaceNonPlace(), C::NonPlace);
}
BENCHMARK(BM_CasesApresChangement)->Unit(benchmark::kMillisecond);

}  // namespace
