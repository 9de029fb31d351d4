/*
 * Prepares and runs the spreading of a room group's courses over the rooms of that group. The
 * course links are first split into those to assign and those that stay fixed, and the group is
 * expanded into candidate rooms. Repartir then copies courses, rooms, weeks, teachers and
 * priorities into a TDonneesRepartition, which TSolutionRepartition searches week set by week set.
 * The table readers share current positions, so the public entry points hold guards while they
 * work. The chosen weeks and options are kept in members that the filters read, and must be set
 * before any listing.
 */
#include "solver/base/RepartiteurSallesBase.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {

namespace {

namespace R = WinRelationCoursRessource;

// Returns a copy, taken before the guard gives the course table its position back, so a caller can
// read a father course while it still uses the child.
TCours LireCours(std::uint32_t cours) {
  TGardePosition garde(WinCours::Unite());
  WinCours::Unite().AllerA(cours);
  return *WinCours::Unite().Tampon();
}

// Unlike LireCours this leaves the link table on the record read; callers rely on the guard taken
// by the public method.
TRelationCoursRessource LireLien(std::uint32_t lien) {
  R::Unite().AllerA(lien);
  return *R::Unite().Tampon();
}

std::int32_t OccurrencesSalle(std::uint32_t salle) {
  TGardePosition garde(WinSalle::Unite());
  // A room number that is not found counts as one occurrence, so AjouterMembre treats it as a
  // single room and does not try to expand it.
  if (!WinSalle::Unite().AllerA(salle)) return 1;
  return WinSalle::Unite().Tampon()->NombreDOccurences;
}

// The members of a group in the group's own order.
std::vector<std::uint32_t> Membres(std::uint32_t groupe) {
  // The members are collected before they are used, because AjouterMembre recurses and would
  // otherwise start another walk of the same table inside this one.
  std::vector<std::uint32_t> membres;
  WinRelationSalles::ParcourirRelationsDuGroupeParRang(groupe, [&] {
    membres.push_back(WinRelationSalles::Unite().Tampon()->Salle);
    return false;
  });
  return membres;
}

// The base's representative weeks among the given ones and the twin of
// each: the weeks fall into classes of weeks lying in the same periods,
// each represented by its first week A and its first week B.
TParametresEvaluation SemainesRepresentatives() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const TSemaines annee = Hebdo::DepuisDomaine(p.SemainesAnnee);
  std::vector<TPeriodeEvaluee> periodes;
  {
    TGardePosition garde(WinPeriode::Unite());
    WinPeriode::ParcourirPeriodes(0, [&] {
      periodes.push_back({Hebdo::DepuisDomaine(WinPeriode::Unite().Tampon()->DomainePeriode), {}});
      return false;
    });
  }
  TParametresEvaluation parametres;
  // A base with no year weeks recorded falls back on the whole year, since an empty set would
  // leave no week to represent.
  parametres.CalculerSemainesEvaluees(
      {annee != 0 ? annee : Hebdo::Annee, Hebdo::DepuisDomaine(p.SemainesQ1),
       Hebdo::DepuisDomaine(p.SemainesQ2)},
      periodes);
  return parametres;
}

}  // namespace

// To be called before Repartir. The order of the list matters: a position in it is a rank, and the
// first entry is served first.
void TRepartiteurSalles::DefinirPriorites(std::uint8_t genre,
                                          const std::vector<std::uint32_t>& priorites) {
  GenrePrioritaire_ = genre;
  Priorites_ = priorites;
}

bool TRepartiteurSalles::CoursARepartir(std::uint32_t cours) const {
  const TCours c = LireCours(cours);
  // A parent course is left out because its children are examined on their own. The course must
  // also meet the weeks in Semaines_, so that member has to be set beforehand.
  return c.Etat >= 1 && c.Etat <= 3 && c.Parente != CoursParent &&
         (Hebdo::DepuisDomaine(c.DomaineCours) & Semaines_) != 0;
}

bool TRepartiteurSalles::CoursExtraitSiDemande(std::uint32_t cours) const {
  // Without the option every course passes. With it, a child also passes when its father is
  // extracted, even if its own flag is not set.
  if ((Options_ & OptionExtraits) == 0) return true;
  const TCours c = LireCours(cours);
  if (c.EstExtrait) return true;
  return c.Parente == CoursFils && LireCours(c.CoursPere).EstExtrait;
}

void TRepartiteurSalles::ListerLiens(std::uint32_t groupe, TSemaines semaines, std::uint8_t options,
                                     std::vector<std::uint32_t>& fixes,
                                     std::vector<std::uint32_t>& aAffecter) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(R::Unite());
  // Lister and its filters take the weeks and options from these members, not from parameters, so
  // both are set before the call.
  Semaines_ = semaines;
  Options_ = options;
  Lister(groupe, fixes, aAffecter);
}

std::vector<std::uint32_t> TRepartiteurSalles::ListerSallesCandidates(std::uint32_t groupe,
                                                                      TSemaines semaines) {
  // Set even though the rooms themselves have no weeks: AjouterMembre asks CoursARepartir whether
  // a subgroup has courses of its own in them.
  Semaines_ = semaines;
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(R::Unite());
  TGardePosition gardeSalles(WinSalle::Unite());
  std::vector<std::uint32_t> candidates;
  for (const std::uint32_t m : Membres(groupe)) AjouterMembre(m, candidates);
  return candidates;
}

void TRepartiteurSalles::Lister(std::uint32_t groupe, std::vector<std::uint32_t>& fixes,
                                std::vector<std::uint32_t>& aAffecter) const {
  // The room links in the order of (genre, room, course).
  const std::vector<std::uint32_t> liens = R::Unite().NumerosDeLaCle(
      R::IndexRessource,
      [&](TRelationCoursRessource& l) {
        l.GenreRessource = R::Salle;
        l.Ressource = 0;
      },
      [&](const TRelationCoursRessource& l) { return l.GenreRessource == R::Salle; });
  for (const std::uint32_t lien : liens) {
    const TRelationCoursRessource l = LireLien(lien);
    if (!WinRelationSalles::SalleEstDansGroupeDeSalles(l.Ressource, groupe)) continue;
    if (!CoursARepartir(l.Cours)) continue;
    // True for a room with several occurrences, or one that is not directly in this group. A
    // single room inside a subgroup therefore follows OptionSousGroupes, not OptionSallesMembres.
    const bool multiple = OccurrencesSalle(l.Ressource) > 1 ||
                          WinRelationSalles::GroupeDeSallesDeLaSalle(l.Ressource) != groupe;
    // A link on the group itself still waits for a room and is taken subject to the extraction
    // filter. A link already on a member is reopened only if its option is set; otherwise it stays
    // fixed and keeps occupying its room.
    const bool aAllouer = l.Ressource == groupe
                              ? CoursExtraitSiDemande(l.Cours)
                              : (multiple ? (Options_ & OptionSousGroupes) != 0
                                          : (Options_ & OptionSallesMembres) != 0);
    if (aAllouer) {
      aAffecter.push_back(lien);
    } else {
      // Fixed links are kept sorted by link number, which requires the caller's list to be empty
      // or already sorted. The links to assign keep the order of the index.
      fixes.insert(std::ranges::upper_bound(fixes, lien), lien);
    }
  }
}

// Adds a member to the candidates, either as it is or replaced by its own members, recursively.
// The choice made for a subgroup is remembered in the object, so later calls on the same object
// repeat it without reading the courses again.
void TRepartiteurSalles::AjouterMembre(std::uint32_t membre,
                                       std::vector<std::uint32_t>& candidates) {
  const std::int32_t n = OccurrencesSalle(membre);
  if (n <= 1) {
    candidates.push_back(membre);
    return;
  }
  bool developper = false;
  if (std::ranges::find(SousGroupesDeveloppes_, membre) != SousGroupesDeveloppes_.end()) {
    developper = true;
  } else if (std::ranges::find(SousGroupesConserves_, membre) == SousGroupesConserves_.end()) {
    // Replaced by its members when they hold as many occurrences as it and
    // no course is linked to it itself.
    std::int64_t somme = 0;
    // With 3 occurrences, a subgroup whose members total 1 + 1 + 1 can be replaced by them, but
    // one with only 1 + 1 stays whole, since expanding it would lose a place.
    for (const std::uint32_t m : Membres(membre)) somme += OccurrencesSalle(m);
    bool propres = false;
    for (const std::uint32_t lien : R::Unite().NumerosDeLaCle(
             R::IndexRessource,
             [&](TRelationCoursRessource& l) {
               l.GenreRessource = R::Salle;
               l.Ressource = membre;
             },
             [&](const TRelationCoursRessource& l) {
               return l.GenreRessource == R::Salle && l.Ressource == membre;
             })) {
      const TRelationCoursRessource l = LireLien(lien);
      // Only a course of status 0 that is itself to be spread in the chosen weeks keeps the
      // subgroup whole; a link outside those weeks does not.
      if (LireCours(l.Cours).StatutCours == 0 && CoursARepartir(l.Cours)) propres = true;
    }
    developper = somme >= n && !propres;
    (developper ? SousGroupesDeveloppes_ : SousGroupesConserves_).push_back(membre);
  }
  if (!developper) {
    candidates.push_back(membre);
    return;
  }
  for (const std::uint32_t m : Membres(membre)) AjouterMembre(m, candidates);
}

TSemaines TRepartiteurSalles::SemainesEvaluees() {
  return SemainesRepresentatives().SemainesEvaluees;
}

// A null result has two meanings, told apart by resolues: all the requested weeks when there was
// no link to assign, and 0 when the search was interrupted. Otherwise resolues holds the
// representative weeks solved, which may be only some of those requested.
std::unique_ptr<TSolutionRepartition> TRepartiteurSalles::Repartir(std::uint32_t groupe,
                                                                   TSemaines semaines,
                                                                   TSemaines& resolues,
                                                                   std::uint8_t options) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(R::Unite());
  TGardePosition gardeSalles(WinSalle::Unite());
  Options_ = options;
  Semaines_ = semaines;
  resolues = 0;
  std::vector<std::uint32_t> fixes, aAffecter;
  Lister(groupe, fixes, aAffecter);
  if (aAffecter.empty()) {
    resolues = semaines;
    return nullptr;
  }
  TDonneesRepartition d;
  d.Groupe = groupe;
  d.Candidates = ListerSallesCandidates(groupe, semaines);
  const TParametresEvaluation representatives = SemainesRepresentatives();
  // Only the representative weeks are searched; Jumelles gives the search the twin of each week,
  // indexed from 1 to 52.
  const TSemaines w = semaines & representatives.SemainesEvaluees;
  for (int s = 1; s <= 52; ++s)
    d.Jumelles[static_cast<std::size_t>(s)] =
        static_cast<std::uint8_t>(representatives.SemaineAppariee(s));

  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  d.PlacesParJour = p.PlacesParJour;
  d.JoursParSemaine = p.JoursParSemaine;
  const TParametresDemiPension& dp = p.DemiPension;
  // The morning ends where lunch starts and the afternoon starts where it
  // ends; a grid without lunch is cut in its middle.
  d.FinMatin = dp.DebutDemiPension;
  d.DebutApresMidi = dp.FinDemiPension;
  // Also covers a lunch that starts beyond the end of the day. With 20 places and no lunch, both
  // bounds become 10.
  if (d.FinMatin <= 0 || d.DebutApresMidi <= 0 || d.FinMatin > d.PlacesParJour) {
    d.FinMatin = d.PlacesParJour / 2;
    d.DebutApresMidi = d.PlacesParJour / 2;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    d.RecreationActive[k] = p.RecreationActive[k] != 0;
    d.PositionRecreation[k] = p.PositionRecreation[k];
  }

  // Each link as the search sees it, with the calendar of its course.
  std::map<std::uint32_t, std::uint32_t> calendriers;
  std::map<std::uint32_t, std::uint32_t> effectifs;
  auto decrire = [&](std::uint32_t lien) {
    const TRelationCoursRessource l = LireLien(lien);
    const TCours c = LireCours(l.Cours);
    TLienRepartition x;
    x.Lien = lien;
    x.Salle = l.Ressource;
    // A child's place is relative to its father: a father at 12 and a child at 2 give 14.
    x.Place = c.Place + (c.Parente == CoursFils ? LireCours(c.CoursPere).Place : 0);
    x.Duree = c.Duree;
    x.Periode = c.Periode;
    // The link counts only in weeks that the course, the link and the search all share, so a link
    // valid for part of the year does not block its room in the rest.
    x.Semaines = Hebdo::DepuisDomaine(c.DomaineCours) & Hebdo::DepuisDomaine(l.DomaineRelation) & w;
    calendriers[lien] = c.Calendrier;
    {
      // The headcount is computed for the current course, and LireCours has put the position back,
      // so the table must be moved to this course again. The guard then restores it.
      TGardePosition garde(WinCours::Unite());
      WinCours::Unite().AllerA(l.Cours);
      effectifs[lien] = WinEffectif::EffectifMaxCoursCourant(Hebdo::EnDomaine(w));
    }
    d.Salles[l.Ressource] = {OccurrencesSalle(l.Ressource),
                             WinRelationSalles::GroupeDeSallesDeLaSalle(l.Ressource)};
    return x;
  };
  std::vector<TLienRepartition> liens;
  for (const std::uint32_t lien : aAffecter) liens.push_back(decrire(lien));
  for (const std::uint32_t lien : fixes) d.Fixes.push_back(decrire(lien));
  for (const std::uint32_t s : d.Candidates)
    d.Salles[s] = {OccurrencesSalle(s), WinRelationSalles::GroupeDeSallesDeLaSalle(s)};
  // Written last on purpose: it replaces any entry that decrire made for the group itself, so that
  // the group has 0 as its parent here.
  d.Salles[groupe] = {OccurrencesSalle(groupe), 0};

  // The teacher who uses each room: one the course ties to that room, else
  // one of the course's teachers, never the teacher of another link of the
  // course to the same room.
  std::map<std::uint32_t, std::uint32_t> professeurs;
  auto dejaAssocie = [&](const TLienRepartition& x, std::uint32_t cours, std::uint32_t t) {
    for (const std::uint32_t autre : R::RelationsDuCours(cours, R::Salle)) {
      // Testing with contains first keeps the lookup below from inserting an empty teacher for a
      // link that has none yet.
      if (autre == x.Lien || !professeurs.contains(autre)) continue;
      const TRelationCoursRessource a = LireLien(autre);
      if (a.Ressource == x.Salle && (Hebdo::DepuisDomaine(a.DomaineRelation) & w) != 0 &&
          professeurs[autre] == t)
        return true;
    }
    return false;
  };
  for (TLienRepartition& x : liens) {
    const std::uint32_t cours = LireLien(x.Lien).Cours;
    std::vector<std::uint32_t> precises;
    {
      TGardePosition garde(WinPrecision::Unite());
      WinPrecision::ParcourirPrecisionsDuCours(
          cours,
          [&](void*) {
            const TPrecision& k = *WinPrecision::Unite().Tampon();
            if (k.GenreRessource == WinPrecision::GenreSalle && k.Ressource == x.Salle)
              precises.push_back(k.Professeur);
            return false;
          },
          nullptr);
    }
    std::ranges::sort(precises);
    std::vector<std::uint32_t> candidats = precises;
    // The course's teachers are considered only when no precision names this room. If every named
    // teacher is already taken by another link, the link is left without one.
    if (precises.empty())
      for (const std::uint32_t l : R::RelationsDuCours(cours, R::Professeur)) {
        const TRelationCoursRessource k = LireLien(l);
        if ((Hebdo::DepuisDomaine(k.DomaineRelation) & w) != 0) candidats.push_back(k.Ressource);
      }
    // The first free candidate wins. For a course with teachers 7 and 9 and two links to the same
    // room, the first link gets 7 and the second gets 9, as dejaAssocie sees the earlier choice.
    for (const std::uint32_t t : candidats)
      if (!dejaAssocie(x, cours, t)) {
        x.Professeur = t;
        professeurs[x.Lien] = t;
        break;
      }
  }

  // The teacher or class that governs each link; the processing order:
  // links on a member room first, then by the rank of their resource, the
  // bigger courses first.
  std::map<std::uint32_t, std::uint32_t> classesPrises;
  // With classes as the priority this also records the class chosen in classesPrises, so the
  // result depends on the order of the calls, and links handled earlier have first choice.
  auto prioritaire = [&](const TLienRepartition& x) -> std::uint32_t {
    // A teacher outside the user's list governs nothing: the search only
    // walks the listed ones, and would leave the link without a room.
    if (GenrePrioritaire_ == 0)
      return x.Professeur != 0 && std::ranges::find(Priorites_, x.Professeur) != Priorites_.end()
                 ? x.Professeur
                 : SansPriorite;
    if (GenrePrioritaire_ != 2) return SansPriorite;
    const std::uint32_t cours = LireLien(x.Lien).Cours;
    // The classes that go with the link's teacher in its course, or without
    // one with its room.
    std::vector<std::uint32_t> classes;
    // The service is optional; when it is not set, the classes linked to the course during the
    // searched weeks are used instead.
    if (RepartiteurSallesBase::Services.ClassesAssociees) {
      classes = x.Professeur != 0
                    ? RepartiteurSallesBase::Services.ClassesAssociees(cours, 0, x.Professeur,
                                                                       Hebdo::EnDomaine(w))
                    : RepartiteurSallesBase::Services.ClassesAssociees(cours, 4, x.Salle,
                                                                       Hebdo::EnDomaine(w));
    } else {
      for (const std::uint32_t l : R::RelationsDuCours(cours, R::Classe)) {
        const TRelationCoursRessource k = LireLien(l);
        if ((Hebdo::DepuisDomaine(k.DomaineRelation) & w) != 0) classes.push_back(k.Ressource);
      }
    }
    // A class already governing another room link of the course is left.
    for (const std::uint32_t autre : R::RelationsDuCours(cours, R::Salle))
      if (autre != x.Lien && classesPrises.contains(autre))
        std::erase(classes, classesPrises[autre]);
    // The user's list is walked, not the course's classes, so the highest-ranked class among them
    // governs the link.
    for (const std::uint32_t c : Priorites_)
      if (std::ranges::find(classes, c) != classes.end()) {
        classesPrises[x.Lien] = c;
        return c;
      }
    return SansPriorite;
  };
  const std::size_t n = liens.size();
  std::vector<std::pair<std::int64_t, std::size_t>> cles;
  for (std::size_t i = 0; i < n; ++i) {
    TLienRepartition& x = liens[i];
    x.Prioritaire = prioritaire(x);
    const auto rang = std::ranges::find(Priorites_, x.Prioritaire);
    // A link that nothing governs takes n as its rank, n being the number of links to assign.
    const std::int64_t r = x.Prioritaire == SansPriorite || rang == Priorites_.end()
                               ? static_cast<std::int64_t>(n)
                               : rang - Priorites_.begin();
    // Each rank has a band of 1000, and the headcount is subtracted within it: rank 0 with 30
    // pupils gives 970, rank 1 with 25 gives 1975. The cap at 999 keeps a very large course from
    // slipping into the band before.
    std::int64_t cle = (r + 1) * 1000 - std::min<std::int64_t>(effectifs[x.Lien], 999);
    // Puts links still on the group after those on a member room: with 3 links, 4000 is added, so
    // 970 becomes 4970.
    if (x.Salle == groupe) cle += (static_cast<std::int64_t>(n) + 1) * 1000;
    cles.emplace_back(cle, i);
  }
  // Equal keys are settled by link number, so the same base gives the same processing order each
  // time.
  std::ranges::sort(cles, [&](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : liens[a.second].Lien < liens[b.second].Lien;
  });
  for (const auto& [cle, i] : cles) d.ALier.push_back(liens[i]);
  // Done after the links to assign, so that those have had first choice of the classes of a shared
  // course.
  for (TLienRepartition& x : d.Fixes) x.Prioritaire = prioritaire(x);
  d.RessourcesPrioritaires = Priorites_;
  // The calendars are captured by copy because this function is stored in the data and moved into
  // the solution, which outlives the local map. A link without an entry uses calendar 0.
  d.Periodes = [calendriers](const TLienRepartition& x, TSemaines e) {
    const auto c = calendriers.find(x.Lien);
    return Hebdo::DepuisDomaine(WinPeriode::SemainesDesPeriodesRencontrees(
        Hebdo::EnDomaine(e), c == calendriers.end() ? 0 : c->second));
  };

  auto solution = std::make_unique<TSolutionRepartition>(std::move(d));
  // Set before the first search, so that the host is already in place while Chercher runs.
  solution->Hote = Hote;
  TSemaines restantes = w;
  try {
    // Each pass may solve only part of the weeks; those are removed and the rest tried again. A
    // pass that solves none ends the loop, which would otherwise never finish, and the weeks left
    // over are missing from resolues.
    while (restantes != 0) {
      const TSemaines trouvees =
          solution->Chercher(restantes, (Options_ & OptionSemainesIndependantes) != 0);
      resolues |= trouvees;
      restantes &= ~trouvees;
      if (trouvees == 0) break;
    }
  } catch (const EInterruptionRepartition&) {
    // Weeks solved by earlier passes are given up too, so an interruption never hands back a
    // partial result.
    resolues = 0;
    return nullptr;
  }
  return solution;
}

namespace RepartiteurSallesBase {

// Declares the service slot and then empties it, so this must run before anything fills
// ClassesAssociees. Until it is filled, Repartir falls back on the course's own class links.
void Initialiser() {
  Crochets::Declarer("RepartiteurSallesBase::Services", "zem_solver_control_base", Services,
                     {ZEM_CROCHET(TServices, ClassesAssociees, "WinPreci")});
  Services = {};
}

}  // namespace RepartiteurSallesBase
}  // namespace zem
