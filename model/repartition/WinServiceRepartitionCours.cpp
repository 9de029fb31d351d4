#include "model/repartition/WinServiceRepartitionCours.h"

#include <algorithm>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Xi.h"

namespace zem::WinServiceRepartition {

namespace {

namespace L = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;

TCours& Cours() { return *WinCours::Unite().Tampon(); }
TRelationCoursRessource& Lien() { return *L::Unite().Tampon(); }
std::uint32_t NumeroCours() { return WinCours::Unite().NumeroCourant(); }

bool EstDivision(std::uint8_t genre) {
  return genre == L::Groupe || genre == L::Classe || genre == L::PartieDeClasse;
}

TRemplacement Refus(TRefusRemplacement r) { return {false, r, 0}; }

// The weeks widened to whole periods of the current course's calendar.
TSemaines PeriodesEntieresDuCours(const TSemaines& w) {
  return WinPeriode::SemainesDesPeriodesRencontrees(w, Cours().Calendrier);
}

// The occurrence-th link (from 1) of the resource in the current course
// that meets the weeks, made current; 0 when there is none.
std::uint32_t LienDeRessource(std::uint8_t genre, std::uint32_t ressource,
                              std::uint32_t occurrence, const TSemaines& w) {
  return L::AllerALaNiemeRelationRessourceCours(genre, ressource, NumeroCours(),
                                                std::max<std::uint32_t>(occurrence, 1), w)
             ? L::Unite().NumeroCourant()
             : 0;
}

void Marquer(std::uint8_t genre, std::uint32_t ressource) {
  if (ressource != 0) WinMAJRessource::MarquerRessourceEtLiees(TGenreRessource(genre), ressource, true);
}

void CalculerClesTri() {
  if (WinAffDomaine::Services.CalculerClesTriCoursCourant)
    WinAffDomaine::Services.CalculerClesTriCoursCourant();
}

void ReclasserCoursCourant() {
  if (WinCours::ServicesFormes.AjouterCoursAReclasser)
    WinCours::ServicesFormes.AjouterCoursAReclasser();
}

// The courses of a resource and of the resources linked to it, during the
// weeks, to be evaluated again.
void ReclasserCoursDesRessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                                      const TSemaines& w) {
  if (ressource != 0 && WinCours::ServicesFormes.AjouterCoursDesRessourcesLieesAReclasser)
    WinCours::ServicesFormes.AjouterCoursDesRessourcesLieesAReclasser(genre, ressource, w);
}

// The mode of the current course dropped when it no longer suits it.
void AnnulerModeImpossible() {
  if (Cours().ModeRepartition != WinRepar::ModeAucun) WinRepar::AnnulerModeImpossible();
}

// The calendar of every group, class and part of the current course other
// than the one going out is none or the one given: the course can take it.
bool CalendrierCompatibleAvecCours(std::uint8_t genre, std::uint32_t nouvelle,
                                   std::uint32_t ancienne) {
  const std::uint32_t calendrier = WinRelationGroupeComposante::CalendrierDeRessource(genre, nouvelle);
  if (calendrier == 0 || calendrier == Cours().Calendrier) return true;
  for (std::uint32_t n : L::RelationsDuCours(NumeroCours())) {
    TRelationCoursRessource l{};
    L::Unite().CopierArticle(n, &l);
    if (!EstDivision(l.GenreRessource) || (l.GenreRessource == genre && l.Ressource == ancienne))
      continue;
    const std::uint32_t autre =
        WinRelationGroupeComposante::CalendrierDeRessource(l.GenreRessource, l.Ressource);
    if (autre != 0 && autre != calendrier) return false;
  }
  return true;
}

// The current course moved onto another calendar: its weeks and those of
// each of its links become the new calendar's periods they meet.
void ChangerCalendrierCoursCourant(std::uint32_t calendrier) {
  const std::uint32_t cours = NumeroCours();
  const TSemaines potentiel =
      WinPeriode::SemainesDesPeriodesRencontrees(Cours().DomainePotentiel, calendrier);
  if (!potentiel.Vide()) WinCours::ModifierDomainePotentielCoursCourant(potentiel);
  WinCours::ModifierCalendrierCoursCourant(calendrier);
  WinCours::AllerAuCours(cours);
  for (std::uint32_t n : L::RelationsDuCours(cours))
    if (L::Unite().AllerA(n)) RestreindreSemainesRelationAction(calendrier);
  WinCours::AllerAuCours(cours);
  AnnulerModeImpossible();
  if (WinCours::ServicesFormes.MarquerRessourcesDuCours)
    WinCours::ServicesFormes.MarquerRessourcesDuCours();
  ReclasserCoursCourant();
}

// The precisions of the current course naming a resource other than a
// teacher given to the new resource, or removed with the link when none
// comes in its place.
void ReporterPrecisionsRessource(std::uint8_t genre, std::uint32_t ancienne,
                                 std::uint32_t nouvelle, bool lienSupprime) {
  const std::uint32_t cours = NumeroCours();
  if (nouvelle == 0) {
    if (lienSupprime) WinPrecision::SupprimerPrecisionsRessourceCours(genre, ancienne, cours);
    return;
  }
  for (const auto& p : WinPrecision::PrecisionsDe(cours, genre, ancienne)) {
    if (!WinPrecision::ExistePrecision(p.Numero)) continue;
    // A link names a resource once: where the new one is already named,
    // the old precision goes.
    if (WinPrecision::ExistePrecision(p.Relation, genre, nouvelle)) {
      WinPrecision::SupprimerPrecision(p.Numero);
      continue;
    }
    WinPrecision::AllerALaPrecision(p.Numero);
    WinTraitement::TCommandeEnCours commande(
        WinPrecision::Unite().Code(2, WinPrecision::ChampRessource));
    WinPrecision::Unite().Tampon()->Ressource = nouvelle;
    Xi::Modifier(WinPrecision::Unite().Handle());
  }
}

// Replaces (or, without a new resource, removes) a class, part or room in
// each child of the current parent that holds the old one during the weeks.
void RemplacerDansFils(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t occurrence,
                       std::uint32_t nouvelle, const TSemaines& w) {
  const std::uint32_t pere = NumeroCours();
  std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(pere);
  for (std::uint32_t f : fils) {
    if (!WinCours::AllerAuCours(f)) continue;
    const TSemaines semainesFils = Cours().DomainePotentiel * w;
    if (semainesFils.Vide()) continue;
    const std::uint32_t lien = LienDeRessource(genre, ancienne, 1, semainesFils);
    if (lien != 0) {
      if (L::RangRelation(lien, WinPeriode::AnneeComplete) != std::max<std::uint32_t>(occurrence, 1))
        continue;
      if (nouvelle == 0 ||
          WinRessourceLibre::EstRessourceLibrePourCoursCourant(genre, nouvelle, semainesFils))
        RemplacerRessourceDuCours(genre, ancienne, occurrence, nouvelle,
                                  WinCours::PlaceNonPlace(), semainesFils, false);
    } else if (genre == L::Classe) {
      // The child holds the class through one of its parts: that part
      // goes with the class.
      for (std::uint32_t n : L::RelationsDuCours(f, L::PartieDeClasse)) {
        TRelationCoursRessource l{};
        if (!L::Unite().CopierArticle(n, &l) ||
            WinPartieDeClasse::Unite().Valeur(l.Ressource, &TPartieDeClasse::Classe) != ancienne)
          continue;
        WinCours::AllerAuCours(f);
        RetirerRessourceDuCoursAvecGroupes({semainesFils, L::PartieDeClasse, l.Ressource});
      }
    }
    if (WinCours::AllerAuCours(f)) CalculerClesTri();
  }
  WinCours::AllerAuCours(pere);
}

// The children of the current parent that hold the teacher during the
// weeks taken out of the grid.
void DeplacerFilsDuProfesseur(std::uint32_t professeur, const TSemaines& w) {
  const std::uint32_t pere = NumeroCours();
  for (std::uint32_t f : WinRelationCours::CoursFils(pere)) {
    if (!WinCours::AllerAuCours(f) || !WinCours::EstPlace(Cours().Etat)) continue;
    if (!L::RessourceDansCours(L::Professeur, professeur, f, w, false, true)) continue;
    if (WinCours::ServicesFormes.RetirerCoursDeLaGrille)
      WinCours::ServicesFormes.RetirerCoursDeLaGrille();
    else
      WinCours::PlacerCoursCourant(WinCours::NonPlace, Cours().EstExtrait, Cours().DomainePotentiel,
                                   Cours().Periode, WinCours::PlaceNonPlace());
  }
  WinCours::AllerAuCours(pere);
}

}  // namespace

TPlageLibre ChercherPlageLibre(
    const std::function<std::uint32_t(std::uint8_t semaine, std::int32_t place)>& cellule,
    std::int32_t p, std::int32_t n, std::uint8_t k, std::int32_t nonPlace) {
  TPlageLibre r{nonPlace, 0, k};
  if (p == nonPlace || n <= 0) return r;
  constexpr std::uint32_t masques[] = {0x60000000, 0x40000000, 0};
  for (std::uint32_t masque : masques) {
    const auto libre = [&](std::uint8_t semaine, std::int32_t place) {
      const std::uint32_t c = cellule(semaine, place);
      return (c & 0x00FFFFFF) == 0 && (c & masque) == 0;
    };
    for (std::int32_t x = p; x < p + n; ++x) {
      std::uint8_t trouvee = k;
      if (k == 2) {
        const bool a = libre(0, x), b = libre(1, x);
        if (!a && !b) continue;
        trouvee = !a ? 1 : !b ? 0 : 2;
      } else if (!libre(k, x)) {
        continue;
      }
      std::int32_t longueur = 0;
      for (std::int32_t y = x; y < p + n; ++y) {
        const bool ok = trouvee == 2 ? libre(0, y) && libre(1, y) : libre(trouvee, y);
        if (!ok) break;
        ++longueur;
      }
      return {x, longueur, trouvee};
    }
  }
  return r;
}

std::uint32_t RetirerRessourceDuCours(std::uint8_t genre, std::uint32_t ancienne,
                                      std::uint32_t occurrence, const TSemaines& semaines,
                                      std::int32_t place, std::uint32_t nouvelle) {
  (void)place;
  const TSemaines w = PeriodesEntieresDuCours(semaines);
  // A teacher replaced keeps his link, which takes the new teacher.
  if (genre == L::Professeur && nouvelle != 0) return 0;
  const std::uint32_t cours = NumeroCours();
  const std::uint32_t lien = LienDeRessource(genre, ancienne, occurrence, w);
  if (lien == 0) return 0;
  TSemaines reste = Lien().DomaineRelation;
  if (reste == WinPeriode::AnneeComplete) reste = WinDomaine::SemainesAnneeScolaire();
  reste = reste - w;
  const bool supprime = reste.Vide();
  if (supprime)
    L::SupprimerRelationCourante(false, genre == L::Professeur);
  else
    L::ModifierDomaineRelationCourante(reste);
  WinCours::AllerAuCours(cours);
  if (genre != L::Professeur) ReporterPrecisionsRessource(genre, ancienne, nouvelle, supprime);
  if (Cours().Parente == WinCours::CoursPereDeFils) {
    if (genre == L::Professeur && supprime)
      DeplacerFilsDuProfesseur(ancienne, w);
    else if (genre != L::Professeur && nouvelle == 0)
      RemplacerDansFils(genre, ancienne, occurrence, 0, w);
  }
  Marquer(genre, ancienne);
  Marquer(genre, nouvelle);
  WinCours::AllerAuCours(cours);
  return lien;
}

std::uint32_t AjouterRessourceAuCours(std::uint8_t genre, std::uint32_t ancienne,
                                      const TSemaines& semaines, std::int32_t place,
                                      std::uint32_t nouvelle) {
  const TSemaines w = PeriodesEntieresDuCours(semaines);
  const std::uint32_t cours = NumeroCours();
  const std::int32_t occurrences = L::NombreDOccurencesRessource(genre, nouvelle);
  std::uint32_t lien = 0;
  bool existant = false;
  for (std::uint32_t n : L::RelationsDuCours(cours, genre)) {
    TRelationCoursRessource l{};
    if (!L::Unite().CopierArticle(n, &l) || l.Ressource != nouvelle) continue;
    if (occurrences <= 1 || !(l.DomaineRelation * w).Vide()) {
      lien = n;
      existant = true;
      break;
    }
  }
  if (existant) {
    L::Unite().AllerA(lien);
    L::ModifierDomaineRelationCourante(Lien().DomaineRelation + w);
  } else if (L::CreerRelation(cours, nouvelle, genre, w)) {
    lien = L::Unite().NumeroCourant();
  }
  WinCours::AllerAuCours(cours);
  CalculerClesTri();
  // A teacher coming into a parent gets his children, over the run of
  // places he has free within the parent.
  if (lien != 0 && genre == L::Professeur && Cours().Parente == WinCours::CoursPereDeFils) {
    std::uint8_t periode = Cours().Periode;
    const std::int32_t duree = Cours().Duree, nonPlace = WinCours::PlaceNonPlace();
    const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(cours);
    if (Cours().ModeRepartition == WinRepar::ModeSimpleQ && !fils.empty())
      periode = WinCours::Unite().Valeur(fils.front(), &TCours::Periode);
    // A cell: busy when a course holds the teacher there, with the flags of
    // his unavailabilities, which the search weighs pass after pass (hard
    // and soft first, then hard only, then none) instead of the courses'
    // test counting them busy every time.
    TOccupation occupation;
    WinDispo::RemplirOccupationRessource(L::Professeur, nouvelle, false, w, occupation);
    const bool indisponibilites = WinRessourceLibre::TenirCompteIndisponibilites;
    WinRessourceLibre::TenirCompteIndisponibilites = false;
    const TPlageLibre plage = ChercherPlageLibre(
        [&](std::uint8_t semaine, std::int32_t x) -> std::uint32_t {
          const std::vector<std::uint32_t>& moitie = semaine == 1 ? occupation.B : occupation.A;
          const std::uint32_t drapeaux =
              x >= 0 && static_cast<std::size_t>(x) < moitie.size()
                  ? Cellule::Drapeaux(moitie[static_cast<std::size_t>(x)])
                  : 0;
          return drapeaux | (WinRessourceLibre::RessourceLibreSurPlaces(L::Professeur, nouvelle,
                                                                        semaine, cours, w, 1, x)
                                 ? 0
                                 : 1);
        },
        place, duree, periode, nonPlace);
    WinRessourceLibre::TenirCompteIndisponibilites = indisponibilites;
    const bool trouvee = plage.Place != nonPlace;
    WinRepar::AjouterCoursFilsProfesseur(lien, trouvee ? plage.Place - place : 0,
                                         trouvee ? plage.Longueur : duree,
                                         trouvee ? plage.Periode : periode);
    WinCours::AllerAuCours(cours);
  }
  Marquer(genre, ancienne);
  Marquer(genre, nouvelle);
  if (lien != 0) L::Unite().AllerA(lien);
  return lien;
}

void RetirerGroupesComposantsDuCours(std::uint8_t genre, std::uint32_t ressource,
                                     const TSemaines& semaines) {
  if ((genre != L::Classe && genre != L::PartieDeClasse) || ressource == 0) return;
  const std::uint32_t cours = NumeroCours();
  std::vector<std::uint32_t> groupes;
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(genre, ressource, [&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  const auto retirer = [&](std::uint32_t c) {
    for (std::uint32_t g : groupes)
      if (WinCours::AllerAuCours(c) &&
          L::RessourceDansCours(L::Groupe, g, c, semaines, false, true))
        RemplacerRessourceDuCours(L::Groupe, g, 1, 0, WinCours::PlaceNonPlace(), semaines, true);
  };
  const bool pere = Cours().Parente == WinCours::CoursPereDeFils;
  const std::vector<std::uint32_t> fils =
      pere ? WinRelationCours::CoursFils(cours) : std::vector<std::uint32_t>{};
  retirer(cours);
  for (std::uint32_t f : fils) retirer(f);
  if (!WinCours::AllerAuCours(cours) && !fils.empty()) WinCours::AllerAuCours(fils.front());
}

bool AjouterRessourceAuCoursAction(const TRessourceSemaines& r) {
  RemplacerRessourceDuCours(r.Genre, 0, 1, r.Ressource, WinCours::PlaceNonPlace(), r.Semaines,
                            true);
  CalculerClesTri();
  return false;
}

bool RetirerRessourceDuCoursAvecGroupes(const TRessourceSemaines& r) {
  RetirerGroupesComposantsDuCours(r.Genre, r.Ressource, r.Semaines);
  RemplacerRessourceDuCours(r.Genre, r.Ressource, 1, 0, WinCours::PlaceNonPlace(), r.Semaines,
                            true);
  CalculerClesTri();
  return false;
}

bool RetirerRessourceCouranteDuCoursAction() {
  const TRelationCoursRessource l = Lien();
  if (!WinCours::AllerAuCours(l.Cours)) return false;
  return RetirerRessourceDuCoursAvecGroupes({l.DomaineRelation, l.GenreRessource, l.Ressource});
}

void RetirerRessourceDeSesCours(std::uint8_t genre, std::uint32_t ressource) {
  const std::vector<std::uint32_t> liens = L::Unite().NumerosDeLaCle(
      L::IndexRessource,
      [&](TRelationCoursRessource& l) {
        l.GenreRessource = genre;
        l.Ressource = ressource;
        l.Cours = 0;
      },
      [&](const TRelationCoursRessource& l) {
        return l.GenreRessource == genre && l.Ressource == ressource;
      });
  for (std::uint32_t n : liens) {
    TRelationCoursRessource l{};
    // A link an earlier removal took (a child's, a course's second one).
    if (!L::Unite().CopierArticle(n, &l)) continue;
    if (!WinCours::AllerAuCours(l.Cours) || Cours().StatutCours != WinCours::Enseignement) continue;
    RetirerRessourceDuCoursAvecGroupes({l.DomaineRelation, genre, ressource});
  }
  if (TUniteTable* u = L::UniteDuGenre(genre)) u->AllerA(ressource);
}

bool RestreindreSemainesRelationAction(std::uint32_t calendrier) {
  const TSemaines s = WinPeriode::SemainesDesPeriodesRencontrees(Lien().DomaineRelation, calendrier);
  if (!s.Vide() && !(s == Lien().DomaineRelation)) L::ModifierDomaineRelationCourante(s);
  return false;
}

TRemplacement RemplacerRessourceDuCours(std::uint8_t genre, std::uint32_t ancienne,
                                        std::uint32_t occurrence, std::uint32_t nouvelle,
                                        std::int32_t place, const TSemaines& semaines,
                                        bool sansSemainesFermees) {
  if (NumeroCours() == 0 || Cours().StatutCours != WinCours::Enseignement)
    return Refus(TRefusRemplacement::PasEnseignement);
  if (ancienne == nouvelle) return Refus(TRefusRemplacement::RienAChanger);
  if (genre >= L::NombreGenres) return Refus(TRefusRemplacement::GenreInconnu);
  const std::uint32_t cours = NumeroCours();
  if (EstDivision(genre) && nouvelle != 0) {
    if (!CalendrierCompatibleAvecCours(genre, nouvelle, ancienne))
      return Refus(TRefusRemplacement::CalendrierIncompatible);
    const std::uint32_t calendrier = WinRelationGroupeComposante::CalendrierDeRessource(genre, nouvelle);
    if (calendrier != 0 && calendrier != Cours().Calendrier) ChangerCalendrierCoursCourant(calendrier);
  }
  // The courses the old resource keeps lose a rival.
  ReclasserCoursDesRessourcesLiees(genre, ancienne, semaines);
  WinCours::AllerAuCours(cours);
  if (genre == L::Professeur && nouvelle != 0 &&
      L::NombreDOccurencesRessource(genre, nouvelle) > 1 && Cours().Parente != WinCours::CoursSimple)
    return Refus(TRefusRemplacement::ProfesseurMultiple);

  // The weeks concerned: those of the old resource's link on a replacement
  // of a resource of one occurrence, within the course's weeks, as whole
  // periods of its calendar.
  TSemaines w = semaines;
  const bool remplacement = ancienne != 0 && nouvelle != 0;
  if (ancienne != 0) {
    const std::uint32_t lien = LienDeRessource(genre, ancienne, occurrence, w * Cours().DomainePotentiel);
    // A resource replaced that the course does not hold during the weeks
    // leaves the new one added there; a teacher replaced takes his link,
    // and a resource taken out its own: without one, nothing is done.
    if (lien == 0 && (!remplacement || genre == L::Professeur))
      return Refus(TRefusRemplacement::RessourceAbsente);
    if (lien != 0 && remplacement && L::NombreDOccurencesRessource(genre, ancienne) <= 1)
      w = w * Lien().DomaineRelation;
  }
  w = w * Cours().DomainePotentiel;
  if (sansSemainesFermees)
    w -= WinDomaine::SemainesCloturees[WinCours::RangCalendrierCoursCourant()];
  w = PeriodesEntieresDuCours(w);
  if (w.Vide()) return Refus(TRefusRemplacement::SansSemaines);

  // The course keeps the weeks concerned, a copy the others.
  if (WinAffDomaine::EstCoursCourantScindable(w)) {
    WinAffDomaine::ScinderCoursCourant(w);
    WinCours::AllerAuCours(cours);
  }
  w = PeriodesEntieresDuCours(w * Cours().DomainePotentiel);
  // Out of the open grids while its resources change, drawn again after.
  WinRepar::ActualiserCoursDansGrilles(cours, false);

  TRemplacement r{true, TRefusRemplacement::Aucun, 0};
  const bool remplacementProfesseur = genre == L::Professeur && remplacement;
  if (ancienne != 0 && !remplacementProfesseur)
    r.Relation = RetirerRessourceDuCours(genre, ancienne, occurrence, w, place, nouvelle);
  WinCours::AllerAuCours(cours);
  if (nouvelle != 0 && !remplacementProfesseur)
    r.Relation = AjouterRessourceAuCours(genre, ancienne, w, place, nouvelle);
  WinCours::AllerAuCours(cours);
  const bool pere = Cours().Parente == WinCours::CoursPereDeFils;
  if (pere && remplacement && (genre == L::Classe || genre == L::PartieDeClasse || genre == L::Salle))
    RemplacerDansFils(genre, ancienne, occurrence, nouvelle, w);

  if (remplacementProfesseur) {
    const std::uint32_t lien = LienDeRessource(genre, ancienne, occurrence, w);
    if (lien != 0) {
      // The link's precisions go with the teacher it leaves: noted first,
      // they are given back to the link under its new teacher.
      struct TNotee {
        std::uint32_t Ressource;
        std::int32_t Nombre;
        std::uint8_t Genre;
      };
      std::vector<TNotee> notees;
      WinPrecision::ParcourirPrecisionsDeRelation(
          lien,
          [&notees](void*) {
            const TPrecision& p = *WinPrecision::Unite().Tampon();
            notees.push_back({p.Ressource, p.NbRessources, p.GenreRessource});
            return false;
          },
          nullptr);
      L::Unite().AllerA(lien);
      L::ModifierRessourceRelationCourante(nouvelle, L::Professeur);
      for (const TNotee& n : notees)
        if (WinPrecision::CreerPrecision(lien, cours, nouvelle, n.Ressource, n.Genre))
          WinPrecision::ModifierNbRessourcesPrecisionCourante(n.Nombre);
      r.Relation = lien;
    }
    WinCours::AllerAuCours(cours);
    if (pere) RemplacerDansFils(genre, ancienne, occurrence, nouvelle, w);
  }

  WinCours::AllerAuCours(cours);
  if (WinCours::ServicesFormes.InvaliderDureesCours) WinCours::ServicesFormes.InvaliderDureesCours();
  Marquer(genre, ancienne);
  Marquer(genre, nouvelle);
  ReclasserCoursDesRessourcesLiees(genre, nouvelle, w);
  WinCours::AllerAuCours(cours);
  ReclasserCoursCourant();
  WinCours::CalculerInfoRepartitionCoursCourant(false);
  WinCompactageCours::EcrireCoursCourant();
  WinRepar::ActualiserCoursDansGrilles(cours, true);
  WinCours::AllerAuCours(cours);
  if (genre == L::Professeur) AnnulerModeImpossible();
  WinCompactageCours::CompacterCoursCourant();
  UniteTable::SignalerBaseModifiee();
  if (r.Relation != 0 && L::ExisteRelation(r.Relation)) L::Unite().AllerA(r.Relation);
  return r;
}

}  // namespace zem::WinServiceRepartition
