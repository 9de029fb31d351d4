/*
 * Counts, place by place over the span of the current child course's parent, how many courses
 * already hold the child's resources. OccupationRessourcesCoursFils first lists the resources to
 * look at, then calls OccupationRessource for each, and all of them add to the same occupation. A
 * placed parent is compared with the resource's courses in the week, an unplaced one with its own
 * children, whose places then count from 0. The walks move the current course, so both entry
 * points hold a position guard.
 */
#include "ui/courses/WinOccupationCoursFils.h"

#include <algorithm>
#include <vector>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinRessource.h"

namespace zem::WinOccupationCoursFils {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;

// The places counted run from Debut up to, but not including, Debut + Duree. Cell i of the
// occupation stands for place Debut + i.
struct TFenetre {
  bool PerePlace = false;
  std::int32_t Debut = 0;  // the window's first place (the parent's, or 0)
  std::int32_t Duree = 0;
};

// A course is placed when it has a place: the places of the week mark one
// that has none (a child's place counts from its parent's, placed or not).
bool EstPlace(const TCours& k) { return k.Place >= 0 && k.Place < C::PlaceNonPlace(); }

// A course held in both weeks passes this test and the next, so it counts in A and in B.
bool SemaineA(std::uint8_t periode) { return periode != WinFrequence::SemaineB; }
bool SemaineB(std::uint8_t periode) { return periode != WinFrequence::SemaineA; }

// The current course, when placed, counted over the window.
void CompterCoursDansFenetre(const TFenetre& f, TOccupation& o) {
  const TCours k = *C::Unite().Tampon();
  // A parent of children is passed over because its children are counted themselves; taking both
  // would count the same places twice.
  if (k.StatutCours != C::Enseignement || !EstPlace(k) || k.Parente == C::CoursPereDeFils)
    return;
  std::int32_t debut = k.Place;
  // A child's place is relative to its parent. With a parent at 10, a child at 1 lasting 2 covers
  // places 11 and 12, so cells 1 and 2. With an unplaced parent the window starts at 0 and the
  // relative place is used as it is.
  if (f.PerePlace && k.Parente == C::CoursFils) {
    const std::uint32_t pere = WinRelationCours::CoursPere(C::Unite().NumeroCourant());
    TCours p{};
    if (pere == 0 || !C::Unite().CopierArticle(pere, &p) || !EstPlace(p)) return;
    debut += p.Place;
  }
  const std::int32_t fin = debut + k.Duree;
  if (fin <= f.Debut || debut >= f.Debut + f.Duree) return;
  for (std::int32_t p = std::max(debut, f.Debut); p < std::min(fin, f.Debut + f.Duree); ++p) {
    const auto i = static_cast<std::size_t>(p - f.Debut);
    if (SemaineA(k.Periode)) ++o.A[i];
    if (SemaineB(k.Periode)) ++o.B[i];
  }
}

}  // namespace

void OccupationRessource(std::uint8_t genre, std::uint32_t ressource, std::int32_t multiplicite,
                         std::int32_t liens, std::uint32_t pere, TOccupation& o) {
  TGardePosition garde(C::Unite());
  TCours p{};
  if (!C::Unite().CopierArticle(pere, &p)) return;
  TFenetre f;
  f.PerePlace = EstPlace(p);
  f.Debut = f.PerePlace ? p.Place : 0;
  f.Duree = p.Duree;
  const auto taille = static_cast<std::size_t>(std::max(0, f.Duree));
  // The cells grow but are not reset, so calls for several resources add up.
  if (o.A.size() < taille) o.A.resize(taille, 0);
  if (o.B.size() < taille) o.B.resize(taille, 0);
  const TypeDomaineHebdomadaire annee = WinDomaine::AnneeComplete;
  if (multiplicite < 2) {
    const auto compter = [&](void*) {
      CompterCoursDansFenetre(f, o);
      return false;
    };
    if (!C::AllerAuCours(pere)) return;
    if (!f.PerePlace)
      RCR::ParcourirCoursFilsAvecRessource(genre, ressource, compter, nullptr, annee);
    else
      RCR::ParcourirCoursDeRessource(genre, ressource, C::Enseignement, compter, nullptr, true,
                                     false, false, annee);
    return;
  }
  if (!f.PerePlace) {
    // The children's load per place of the span.
    std::vector<std::int32_t> a(taille, 0), b(taille, 0);
    if (!C::AllerAuCours(pere)) return;
    RCR::ParcourirCoursFilsAvecRessource(
        genre, ressource,
        [&](void*) {
          const TCours k = *C::Unite().Tampon();
          if (!EstPlace(k)) return false;
          const std::int32_t n = std::max<std::int32_t>(1, RCR::NombreLiensRessource);
          for (std::int32_t q = k.Place; q < k.Place + k.Duree; ++q) {
            if (q < 0 || static_cast<std::size_t>(q) >= taille) continue;
            const auto i = static_cast<std::size_t>(q);
            if (SemaineA(k.Periode)) a[i] += n;
            if (SemaineB(k.Periode)) b[i] += n;
          }
          return false;
        },
        nullptr, annee);
    // A place counts as busy when the load plus the child's links pass the multiplicity: with 3
    // occurrences and 2 links, a load of 2 counts (3 < 4) and a load of 1 does not (3 < 3).
    for (std::size_t i = 0; i < taille; ++i) {
      if (multiplicite < a[i] + liens) ++o.A[i];
      if (multiplicite < b[i] + liens) ++o.B[i];
    }
    return;
  }
  TOccupation ressourceOccupee;
  WinDispo::RemplirOccupationRessource(genre, ressource, true, annee, ressourceOccupee);
  for (std::int32_t q = f.Debut; q < f.Debut + f.Duree; ++q) {
    const auto k = static_cast<std::size_t>(q);
    const auto i = static_cast<std::size_t>(q - f.Debut);
    if (k >= ressourceOccupee.A.size()) break;
    if (multiplicite < static_cast<std::int32_t>(Cellule::Valeur(ressourceOccupee.A[k])) + liens) ++o.A[i];
    if (multiplicite < static_cast<std::int32_t>(Cellule::Valeur(ressourceOccupee.B[k])) + liens) ++o.B[i];
  }
}

void OccupationRessourcesCoursFils(TOccupation& o) {
  const std::uint32_t fils = C::Unite().NumeroCourant();
  if (fils == 0) return;
  const std::uint32_t pere = WinRelationCours::CoursPere(fils);
  if (pere == 0) return;
  TGardePosition garde(C::Unite());
  struct TVisite {
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::int32_t Multiplicite, Liens;
  };
  // The resources are gathered before the counting, since OccupationRessource starts walks of its
  // own and could disturb the one under way.
  std::vector<TVisite> visites;
  RCR::ParcourirRessourcesDuCours(
      fils,
      [&](TInfosRessourceParcourue& r) {
        const std::int32_t liens = std::max<std::int32_t>(1, RCR::NombreLiensRessource);
        WinParcoursRessource::TLiens l;
        l.Membres = true;
        l.Englobant = true;
        WinParcoursRessource::ParcourirRessourcesLieesDe(
            r.Genre, r.Numero,
            [&](TInfosRessourceParcourue& v) {
              const auto g = static_cast<std::uint8_t>(v.Genre);
              const std::int32_t m = g == RCR::Professeur ? std::max(1, v.NombreDOccurences) : 1;
              visites.push_back({g, v.Numero, m, liens});
              return false;
            },
            nullptr, l);
        return false;
      },
      nullptr, false, false, false, WinDomaine::AnneeComplete);
  for (const TVisite& v : visites) OccupationRessource(v.Genre, v.Numero, v.Multiplicite, v.Liens, pere, o);
}

}  // namespace zem::WinOccupationCoursFils
