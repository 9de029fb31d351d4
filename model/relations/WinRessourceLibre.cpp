/*
 * Decides whether a resource can take part in a course at given places and weeks. The busy tests
 * come down to Occupee, which reads one resource's yearly cells; RessourceLibreSurPlaces runs it
 * over the resource and those linked to it, and the wider questions (whole course, family of child
 * courses) are built on that. Many functions work on the current record of the course table, so
 * the caller must stand on the right course first, and code that walks other courses keeps or
 * restores that position. The yearly occupation comes through Services, which Initialiser must
 * fill beforehand, and the shared flag TenirCompteIndisponibilites changes what counts as busy.
 */
#include "model/relations/WinRessourceLibre.h"

#include <memory>
#include <vector>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"

namespace zem::WinRessourceLibre {

namespace {

namespace RCR = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;

const TSemaines& Annee() { return WinDomaine::AnneeComplete; }

// The base's weeks of a week kind: every week, weeks A, weeks B; none for Q.
TSemaines SemainesDeSemaine(std::uint8_t semaine) {
  // A week kind outside the three cases gives an empty domain. Occupee intersects with it, so no
  // week is left to look at and nothing is found busy.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  switch (semaine) {
    case WinFrequence::SemaineA:
      return infos.SemainesQ1;
    case WinFrequence::SemaineB:
      return infos.SemainesQ2;
    case WinFrequence::SemaineAB:
      return Annee();
    default:
      return {};
  }
}

// The weeks of a course's frequency: all, weeks A or weeks B.
TSemaines SemainesDeFrequence(std::uint8_t periode) {
  // The fallback here is the whole year, while SemainesDeSemaine falls back to no week at all, so
  // the two functions are not interchangeable.
  switch (WinFrequence::ChoixFrequenceDeSemaine(periode)) {
    case 1:
      return WinPreference::InfosBaseCourante().SemainesQ1;
    case 2:
      return WinPreference::InfosBaseCourante().SemainesQ2;
    default:
      return Annee();
  }
}

// A place at or past this count lies outside the week's grid, and Occupee takes it for a course
// that is not placed.
std::int32_t PlacesDeLaSemaine() {
  return WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine;
}

// The resource visited with those it occupies: a room with its room group,
// a group with its components.
WinParcoursRessource::TLiens LiensOccupation(std::uint8_t genre) {
  WinParcoursRessource::TLiens l;
  l.ArbreDeSalles = genre == RCR::Salle;
  l.Membres = genre == RCR::Groupe;
  return l;
}

// Answers for one resource alone; linked resources are brought in by the walk of
// RessourceLibreSurPlaces. The course number matters only when the place is outside the grid,
// since otherwise the answer comes from the yearly cells.
bool Occupee(std::uint8_t genre, std::uint32_t numero, std::uint8_t semaine, std::uint32_t cours,
             const TSemaines& l, std::int32_t duree, std::int32_t place) {
  const std::int32_t n = WinRessource::NombreDOccurencesRessource(GenreDe(genre), numero);
  if (place >= PlacesDeLaSemaine()) {
    // Without a place there is no cell to read. A resource of a single occurrence is then never
    // busy, and one of several is busy once the course's links use them all. The guard is needed
    // because AllerAuCours changes the current course, which OccurrenceRestanteDansCours reads.
    if (n < 2) return false;
    TGardePosition garde(WinCours::Unite());
    return WinCours::AllerAuCours(cours) && !OccurrenceRestanteDansCours(genre, numero);
  }
  if (!Services.OccupationAnnuelle) return false;
  // With the default service each call builds a new annual grid, so the accessor is fetched once,
  // ahead of the loops.
  const TOccupationAnnuelle cellule = Services.OccupationAnnuelle(genre, numero, l);
  const TSemaines semaines = l * SemainesDeSemaine(semaine);
  for (std::int32_t i = place; i < place + duree; ++i)
    for (int j = 1; j <= 52; ++j) {
      if (!semaines.Contient(j)) continue;
      const std::uint32_t c = cellule(j, i);
      const std::uint32_t valeur = c & 0x00FFFFFF;
      // The low 24 bits are compared with the number of occurrences. With n = 2, a value of 1
      // leaves an occurrence free and a value of 2 is busy; with n = 1, a value of 1 is already
      // busy. The test against 0 keeps an empty cell free even when n is 0. The unavailability
      // flags lie outside those 24 bits and count only while the global flag is set.
      if ((valeur != 0 && valeur >= static_cast<std::uint32_t>(n)) ||
          (TenirCompteIndisponibilites && (c & MasqueIndisponibilites) != 0))
        return true;
    }
  return false;
}

// The number of links of a course with the resource at most, within weeks.
std::uint32_t LiensDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                           const TSemaines& semaines) {
  return RCR::NombreMaxLiensRessourceCours(genre, ressource, cours, semaines, false);
}

}  // namespace

// Refusals come in order: no current course or resource, a resource the course already has, a
// sibling using a resource of one occurrence, a busy place, and lastly no occurrence left among
// the siblings. The parameter semaines serves only that last test; the occupation is read over the
// course's own open weeks.
bool EstRessourceLibrePourCoursCourant(std::uint8_t genre, std::uint32_t ressource,
                                       const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  TUniteTable* u = RCR::UniteDuGenre(genre);
  // AllerA makes the resource current in its table, which the count of occurrences just below
  // relies on.
  if (cours == 0 || !u || !u->AllerA(ressource)) return false;
  const bool multiple = WinRessource::NombreDOccurencesRessourceCourante(GenreDe(genre)) > 1;
  if (RCR::RessourceConcerneeParCours(genre, ressource, cours, Annee(), false, false, false, true))
    return false;
  // This yes-or-no test suits a resource of a single occurrence. One of several may be shared
  // between siblings, so it is counted instead by OccurrencesEpuiseesDansCoursComplexe.
  if (!multiple && Services.RessourceDansCoursFreres &&
      Services.RessourceDansCoursFreres(genre, ressource))
    return false;
  // The flag is shared by the whole program, so its value is saved here and put back before the
  // final return. A return added in between would leave unavailabilities ignored for later
  // callers.
  const bool tenir = TenirCompteIndisponibilites;
  TenirCompteIndisponibilites = false;
  bool libre = true;
  const std::int32_t place = WinCours::PlaceCoursCourant();
  if (place < WinCours::PlaceNonPlace()) {
    // The record is copied because the buffer follows the current course, which the calls below
    // may change.
    const TCours c = *WinCours::Unite().Tampon();
    const TSemaines l = WinCours::SemainesOuvertesCoursCourant() * SemainesDeFrequence(c.Periode);
    libre = RessourceLibreSurPlaces(genre, ressource, c.Periode, cours, l, c.Duree, place);
  }
  if (libre && multiple) libre = !OccurrencesEpuiseesDansCoursComplexe(genre, ressource, semaines);
  TenirCompteIndisponibilites = tenir;
  // Puts the caller back on its course whatever the tests above visited.
  WinCours::AllerAuCours(cours);
  return libre;
}

bool RessourceLibreSurPlaces(std::uint8_t genre, std::uint32_t ressource, std::uint8_t semaine,
                             std::uint32_t cours, const TypeDomaineHebdomadaire& l,
                             std::int32_t duree, std::int32_t place) {
  // The walk stops at the first busy resource and then answers true, hence the negation: free
  // means that no visited resource was busy.
  return !WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), ressource,
      [&](TInfosRessourceParcourue& infos) {
        return Occupee(OctetDe(infos.Genre), infos.Numero, semaine, cours, l, duree, place);
      },
      nullptr, LiensOccupation(genre));
}

bool RessourceCouranteLibreSurPlaces(std::uint8_t genre, std::uint8_t semaine, std::int32_t place,
                                     std::int32_t duree, const TypeDomaineHebdomadaire& l,
                                     std::uint32_t cours) {
  // An unknown genre or a table without a current record answers false, that is, not free.
  TUniteTable* u = RCR::UniteDuGenre(genre);
  return u && u->NumeroCourant() != 0 &&
         RessourceLibreSurPlaces(genre, u->NumeroCourant(), semaine, cours, l, duree, place);
}

bool PeutPlacerCoursCourant(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                            const TypeDomaineHebdomadaire& semaines) {
  // A placement service, when given, decides alone; the resource test is not added to its answer.
  return WinCours::ServicesFormes.PeutPlacerCours
             ? WinCours::ServicesFormes.PeutPlacerCours(place, duree, semaine, semaines)
             : RessourcesLibresCoursCourant(place, duree, semaine, semaines);
}

bool RessourcesLibresCoursCourant(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                                  const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || WinCours::Unite().Tampon()->StatutCours != WinCours::Enseignement)
    return false;
  // One course of the family at its place, duration and week kind.
  const auto libre = [&](std::int32_t p, std::int32_t d, std::uint8_t k) {
    const std::uint32_t numero = WinCours::Unite().NumeroCourant();
    // Each link is tested over its own weeks, r.Semaines, so a resource attached for part of the
    // year is not refused for a clash outside that part.
    return !RCR::ParcourirRessourcesCoursCourant(
        [&](TInfosRessourceParcourue& r) {
          return !RessourceLibreSurPlaces(OctetDe(r.Genre), r.Numero, k, numero, r.Semaines, d, p);
        },
        nullptr, false, false, false, semaines * SemainesDeFrequence(k));
  };
  if (WinCours::Unite().Tampon()->Parente != WinCours::CoursPereDeFils)
    return libre(place, duree, semaine);
  // For a parent, the duration and week kind received are not used: each child brings its own. A
  // child's Place is an offset, so with the parent tried at place 10, a child of Place 2 and Duree
  // 1 is tested at place 12. The first refusal ends the walk, and a parent without children is
  // accepted.
  bool refus = false;
  WinCours::ParcourirCoursFilsParIndex(cours, [&] {
    const TCours& f = *WinCours::Unite().Tampon();
    refus = !libre(place + f.Place, f.Duree, f.Periode);
    return refus;
  });
  return !refus;
}

bool OccurrenceRestanteDansCours(std::uint8_t genre, std::uint32_t ressource) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const std::int32_t n = WinRessource::NombreDOccurencesRessource(GenreDe(genre), ressource);
  // The unsigned count is widened to a signed 64-bit value so that the comparison with the signed
  // n is not made in unsigned arithmetic.
  return static_cast<std::int64_t>(LiensDuCours(cours, genre, ressource, Annee())) < n;
}

// Compares, place by place inside the parent, the links held by the children with those held by
// the parent. Example: the parent lasts 4 places and has e = 2; two children of weeks A, one link
// each, cover places 0 and 1, so compteA is 2, 2, 0, 0 and compteB stays at 0. A current child at
// Place 1 with Duree 2 meets compteA[1] = 2, and the answer is true if the parent is of weeks A or
// AB, false if it is of weeks B.
bool OccurrencesEpuiseesDansCoursComplexe(std::uint8_t genre, std::uint32_t ressource,
                                          const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t x = WinCours::Unite().NumeroCourant();
  if (x == 0 || WinCours::ParenteCours(x) != WinCours::CoursFils) return false;
  // A copy, since the walk over the children below reuses the course buffer.
  const TCours cx = *WinCours::Unite().Tampon();
  const std::uint32_t q = WinRelationCours::CoursPere(x);
  TCours cq{};
  if (!WinCours::Unite().CopierArticle(q, &cq) || cq.Duree <= 0) return false;
  // With no link on the parent, e is 0 and the comparison below holds at any place inside it, for
  // a parent of weeks A, B or AB.
  const std::uint32_t e = LiensDuCours(q, genre, ressource, semaines);
  std::vector<std::uint32_t> compteA(static_cast<std::size_t>(cq.Duree), 0), compteB = compteA;
  TGardePosition garde(WinCours::Unite());
  WinRelationCours::ParcourirCoursFils(
      q,
      [&](void*) {
        const std::uint32_t d = WinCours::Unite().NumeroCourant();
        const TCours cd = *WinCours::Unite().Tampon();
        const std::uint32_t liens = LiensDuCours(d, genre, ressource, semaines);
        if (liens == 0) return false;
        for (std::int32_t i = cd.Place; i < cd.Place + cd.Duree; ++i) {
          // Child places count from the start of the parent; those falling outside its duration
          // have no counter and are skipped.
          if (i < 0 || i >= cq.Duree) continue;
          // A child that is neither purely weeks A nor purely weeks B adds to both counters.
          if (cd.Periode != WinFrequence::SemaineB) compteA[static_cast<std::size_t>(i)] += liens;
          if (cd.Periode != WinFrequence::SemaineA) compteB[static_cast<std::size_t>(i)] += liens;
        }
        return false;
      },
      nullptr);
  for (std::int32_t i = cx.Place; i < cx.Place + cx.Duree; ++i) {
    if (i < 0 || i >= cq.Duree) continue;
    const auto k = static_cast<std::size_t>(i);
    const bool a = compteA[k] >= e, b = compteB[k] >= e;
    if (cq.Periode == WinFrequence::SemaineAB  ? (a || b)
        : cq.Periode == WinFrequence::SemaineA ? a
        : cq.Periode == WinFrequence::SemaineB ? b
                                               : false)
      return true;
  }
  return false;
}

bool RessourceACoursNonPlaceDansPeriode(std::uint8_t genre, std::uint32_t ressource,
                                        std::uint32_t periode) {
  const TSemaines semaines = WinPeriode::DomaineDeLaPeriode(periode);
  // Groups, parts of a class and rooms are looked at alone, as is a genre whose list is deployed.
  // For the others the walk also takes in the members and the enclosing resources.
  const bool seule = genre == RCR::Groupe || genre == RCR::PartieDeClasse || genre == RCR::Salle ||
                     (Services.ListeDeployee && Services.ListeDeployee(genre));
  WinParcoursRessource::TLiens liens;
  liens.Membres = liens.Englobant = !seule;
  return WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), ressource,
      [&](TInfosRessourceParcourue& infos) {
        return RCR::ParcourirCoursDeRessource(
            OctetDe(infos.Genre), infos.Numero, WinCours::Enseignement,
            [&](void*) {
              const TCours& c = *WinCours::Unite().Tampon();
              if (Services.EstCoursHorsPeriode && Services.EstCoursHorsPeriode(periode))
                return false;
              // Child courses are passed over, so an unplaced family is reported through its
              // parent. Answering true ends both nested walks.
              return c.Parente != WinCours::CoursFils &&
                     (c.Etat == WinCours::EnEchec || c.Etat == WinCours::NonPlace);
            },
            nullptr, false, false, false, semaines);
      },
      nullptr, liens);
}

void Initialiser() {
  Crochets::Declarer("WinRessourceLibre::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, OccupationAnnuelle),
                         ZEM_CROCHET(TServices, RessourceDansCoursFreres, "WinCrsCo"),
                         ZEM_CROCHET(TServices, ListeDeployee, "FicListeGroupe"),
                         ZEM_CROCHET_PROVISOIRE(TServices, EstCoursHorsPeriode),
                     });
  // Services is emptied before its one default is set. The other three entries stay empty until
  // another unit fills them, which is why their callers test them before calling.
  TenirCompteIndisponibilites = true;
  Services = {};
  Services.OccupationAnnuelle = [](std::uint8_t genre, std::uint32_t ressource,
                                   const TSemaines& semaines) {
    // The returned function holds the shared pointer, so the grid lives as long as that accessor,
    // after this lambda has ended.
    auto grille = std::make_shared<TZemAnnuelRessource>();
    grille->AjouterRessource(genre, ressource, true, semaines, 0, false);
    return TOccupationAnnuelle([grille](int semaine, std::int32_t place) {
      // Negative indexes read as a free cell; cast to unsigned they would become huge ones.
      return semaine < 0 || place < 0 ? 0u
                                      : grille->Cellule(static_cast<std::uint32_t>(semaine),
                                                        static_cast<std::uint32_t>(place));
    });
  };
}

// Once the services are gone, Occupee finds nothing busy for a place inside the grid.
void Finaliser() { Services = {}; }

}  // namespace zem::WinRessourceLibre
