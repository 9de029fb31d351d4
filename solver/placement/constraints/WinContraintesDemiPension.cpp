/*
 * Works out which lunch services a class or a teacher can still use around the evaluated course,
 * and turns that into forbidden or preferred starts and into the bounds of morning and afternoon.
 * The two initialisation rules run first in the flow of data: one writes default half-day bounds,
 * the other the permitted and least-loaded services for each day and week. The main rule copies
 * the permitted services into a working set and two tables indexed by start, withdraws what each
 * linked course takes, and finally derives the half-day bounds, windows and splits from what is
 * left. All of them communicate through the InfoDJ and InfoDP entries of the shared context, so
 * the permitted services must be written before the main rule reads them. Places are counted
 * within a day, and service ranges exclude their end.
 */
#include "solver/placement/constraints/WinContraintesDemiPension.h"

#include <algorithm>

#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace {

// a x b / c rounded to the nearest, halves away from zero.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  // A zero divisor gives -1 rather than a division error.
  if (c == 0) return -1;
  const std::int64_t n = std::int64_t{a} * b;
  const std::int64_t d = c;
  // Doubling both terms keeps the rounding in whole numbers: 3 x 100 / 8 gives (600 + 8) / 16 = 38
  // for 37.5. The sign is put back afterwards, so that -37.5 gives -38.
  const std::int64_t q = ((n < 0) != (d < 0)) ? -((std::abs(2 * n) + std::abs(d)) / (2 * std::abs(d)))
                                              : (std::abs(2 * n) + std::abs(d)) / (2 * std::abs(d));
  // The quotient is computed on 64 bits and brought back to the nearest 32-bit limit if it does
  // not fit.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, INT32_MIN, INT32_MAX));
}

// The days whose half-board data exist and are looked at: those of the
// grid, within the seven day indexes of the half-board settings.
int JoursDemiPension(const TGeometrie& g) { return std::min(g.NombreJours, 7); }

// The range is tested before the table is read, so a grid of more than seven days simply has no
// half-board on the later ones.
bool JourConcerne(const TParametresRegles& p, int jour) {
  return jour >= 0 && jour < 7 && p.JoursConcernesParDemiPension[static_cast<std::size_t>(jour)];
}

}  // namespace

namespace WinContraintesDemiPension {

namespace {

// The earliest end and the latest start of the active services.
std::int32_t PremiereFinService(const TParametresRegles& p) {
  // -1 marks that no active service has been met yet; with none at all the result is 0.
  std::int32_t fin = -1;
  for (const auto& service : p.ServicesDemiPension)
    if (service.ServiceActif && (fin < 0 || service.FinService < fin)) fin = service.FinService;
  return fin < 0 ? 0 : fin;
}

// With no active service, the end of the lunch range stands in for the latest start.
std::int32_t DernierDebutService(const TParametresRegles& p) {
  std::int32_t debut = -1;
  for (const auto& service : p.ServicesDemiPension)
    if (service.ServiceActif && service.DebutService > debut) debut = service.DebutService;
  return debut < 0 ? p.FinDemiPension : debut;
}


}  // namespace

// The counts of classes per service matter only under half-board with one of the two settings that
// use loads; RecompterServices returns an empty table otherwise.
bool ServicesComptes(const TParametresRegles& p) {
  return p.DemiPension && (p.Repartition || p.EquilibrerServices);
}

// Finds the service that a day's occupation leaves as the sole choice, and gives -1 both when no
// service fits and when several do. The scan covers the lunch range only, so a service reaching
// outside it cannot be completed.
int ServiceSeul(const TParametresRegles& p, const TEnsemble256& occupees) {
  std::array<std::int32_t, 4> suites{};
  int convenables = 0;
  int dernier = -1;
  for (std::int32_t place = p.DebutDemiPension; place < p.FinDemiPension; ++place) {
    // The set holds places 0 to 255 only; anything outside counts as free and is not looked up.
    const bool libre = place < 0 || place > 255 || !Ensemble256::Contient(occupees, place);
    for (std::size_t s = 0; s < 4; ++s) {
      const auto& service = p.ServicesDemiPension[s];
      // The run of free places restarts at zero on an occupied place or outside the service. For a
      // service from 4 to 6, free places 4 and 5 bring it to 2, the full length, at place 5; if 5
      // is occupied it falls back to 0 and the service is not counted.
      suites[s] = libre && service.DebutService <= place && place < service.FinService
                      ? suites[s] + 1
                      : 0;
    }
    for (std::size_t s = 0; s < 4; ++s) {
      const auto& service = p.ServicesDemiPension[s];
      if (service.ServiceActif && suites[s] == service.FinService - service.DebutService) {
        ++convenables;
        dernier = static_cast<int>(s);
      }
    }
  }
  return convenables == 1 ? dernier : -1;
}

// Gathers the places of one day and week at which the class is busy, through its own links, those
// of its parts and those of the groups attached to either. The result is emptied first, so nothing
// carries over from an earlier call.
void OccupationClasse(const TModelePlacement& m, std::uint32_t classe, int semaine, int jour,
                      TEnsemble256& occupees) {
  occupees = TEnsemble256{};
  const TGeometrie& g = m.Geometrie;
  std::vector<std::uint32_t> groupes;
  auto marquer = [&](std::uint8_t genre, std::uint32_t ressource) {
    for (const std::uint32_t lien : m.LiensDeRessource(genre, ressource)) {
      const std::uint32_t c = m.LienCours[lien];
      // Parent courses are passed over and their children marked one by one. The week must belong
      // both to the course and to the link, since a resource may attend for only some of the
      // course's weeks.
      if (!m.EstCours(c) || m.Parente[c] == CoursParent || !EstEtatPlace(m.Etat[c]) ||
          !Hebdo::Contient(m.DomaineCours[c] & m.LienSemaines[lien], semaine))
        continue;
      // A child counts only while its parent is placed too, whatever the child's own state says.
      if (m.Parente[c] == CoursFils && !EstEtatPlace(m.Etat[m.CoursPere[c]])) continue;
      const std::int32_t place = m.PlaceCours(c);
      if (place < 0 || place >= g.PlacesParSemaine || place / g.PlacesParJour != jour) continue;
      const std::int32_t debut = place % g.PlacesParJour;
      // The course is cut at the end of the day, so that it does not run into the next one, and at
      // the 256 places the set can hold.
      for (std::int32_t q = debut; q < debut + m.Duree[c] && q < g.PlacesParJour && q < 256; ++q)
        Ensemble256::Inclure(occupees, q);
    }
  };
  auto avecGroupes = [&](std::uint8_t genre, std::uint32_t ressource) {
    marquer(genre, ressource);
    m.GroupesDeLaComposante(genre, ressource, groupes);
    // The loop walks a copy of the list of groups.
    for (const std::uint32_t groupe : std::vector<std::uint32_t>(groupes))
      marquer(GenreGroupe, groupe);
  };
  avecGroupes(GenreClasse, classe);
  for (const std::uint32_t partie : m.PartiesDeClasse(classe))
    avecGroupes(GenrePartieDeClasse, partie);
}

// Lists the classes attending the course in at least one of the given weeks. A part is replaced by
// its class, so a class reached through two parts appears once, in the order of first meeting.
void ClassesDuCours(const TModelePlacement& m, std::uint32_t cours, TSemaines semaines,
                    std::vector<std::uint32_t>& classes) {
  classes.clear();
  for (const std::uint32_t lien : m.LiensDuCours(cours)) {
    const std::uint8_t genre = m.LienGenre[lien];
    if ((m.LienSemaines[lien] & semaines) == 0 || !EstClasseOuPartie(genre)) continue;
    const std::uint32_t classe =
        genre == GenreClasse ? m.LienRessource[lien] : m.ClassePartie(m.LienRessource[lien]);
    if (classe != 0 && std::find(classes.begin(), classes.end(), classe) == classes.end())
      classes.push_back(classe);
  }
}

// Recounts from the placed courses how many classes have exactly one usable service, per service,
// week and day. An empty list stands for every class named by a link, directly or through a part.
// A list that is given is used as it stands, so a class repeated in it is counted as often.
std::vector<std::int32_t> RecompterServices(const TModelePlacement& m,
                                            std::span<const std::uint32_t> classes) {
  if (!ServicesComptes(m.Parametres)) return {};
  // Weeks run from 1 to 52 and index 0 stays unused, hence 53 rows per service. Service 1, week 2,
  // day 3 is at (1 x 53 + 2) x 7 + 3 = 388.
  std::vector<std::int32_t> comptes(4 * 53 * 7, 0);
  std::vector<std::uint32_t> nommees;
  if (classes.empty()) {
    for (std::size_t l = 1; l < m.LienRessource.size(); ++l) {
      const std::uint8_t genre = m.LienGenre[l];
      if (!EstClasseOuPartie(genre)) continue;
      const std::uint32_t classe =
          genre == GenreClasse ? m.LienRessource[l] : m.ClassePartie(m.LienRessource[l]);
      if (classe != 0) nommees.push_back(classe);
    }
    std::sort(nommees.begin(), nommees.end());
    nommees.erase(std::unique(nommees.begin(), nommees.end()), nommees.end());
    // The span now views the local vector, which must stay alive and unchanged until the loops
    // below are done.
    classes = nommees;
  }
  const int jours = std::min(m.Geometrie.NombreJours, 7);
  TEnsemble256 occupees;
  for (const std::uint32_t classe : classes)
    for (int semaine = 1; semaine <= 52; ++semaine)
      for (int jour = 0; jour < jours; ++jour) {
        OccupationClasse(m, classe, semaine, jour, occupees);
        // A class with several usable services, or none, is counted nowhere.
        if (const int s = ServiceSeul(m.Parametres, occupees); s >= 0)
          ++comptes[static_cast<std::size_t>((s * 53 + semaine) * 7 + jour)];
      }
  return comptes;
}

// Bit s stands for service s: with services 0 and 2 active the set is 5. The other service sets in
// this code use the same layout.
std::uint32_t ServicesActifs(const TParametresRegles& p) {
  std::uint32_t actifs = 0;
  for (std::size_t s = 0; s < p.ServicesDemiPension.size(); ++s)
    if (p.ServicesDemiPension[s].ServiceActif) actifs |= 1u << s;
  return actifs;
}

// Gives the range from the earliest start to the latest end of the services in the set, leaving
// out those that a course of the given length at the given place would touch. A length of 0 means
// no course, so none is left out. With services 4 to 6 and 6 to 8, one place taken at 5 removes
// the first and gives 6 to 8.
TBornes BornesDemiPension(const TParametresRegles& p, std::uint32_t services,
                          std::int32_t premiere, std::int32_t longueur) {
  // The bounds start crossed, at the end and the beginning of lunch. If no service is kept they
  // stay so, with Debut after Fin, which callers read as no free service.
  TBornes b{p.FinDemiPension, p.DebutDemiPension};
  for (std::size_t s = 0; s < p.ServicesDemiPension.size(); ++s) {
    if ((services & (1u << s)) == 0) continue;
    const auto& service = p.ServicesDemiPension[s];
    if (longueur > 0 && premiere < service.FinService &&
        service.DebutService < premiere + longueur)
      continue;
    b.Debut = std::min(b.Debut, service.DebutService);
    b.Fin = std::max(b.Fin, service.FinService);
  }
  return b;
}

// Tells whether a block touches every active service wherever it is put. Here a is its earliest
// start and c the end, excluded, of its latest position, so the two extreme positions are enough
// to decide. In a day of 10 places with services 4 to 5 and 5 to 6, a block of 7 does (5 < 7 and
// 10 < 12); a block of 5 does not, since starting at 0 it leaves the second free. With no active
// service the answer is true.
bool CouvreTousLesServices(const TParametresRegles& p, std::int32_t a, std::int32_t c,
                           std::int32_t duree) {
  // Compared as unsigned numbers, so that a negative bound never passes.
  if (ServicesActifs(p) == 0) return true;
  const auto u = [](std::int64_t x) { return static_cast<std::uint32_t>(x); };
  return u(DernierDebutService(p)) < u(std::int64_t{a} + duree) &&
         u(c) < u(std::int64_t{duree} + PremiereFinService(p));
}

// Measures how a course starting at o falls around the morning end ls and the afternoon start le.
// Offsets premier and dernier are both included, and both are taken as occupied when holes are
// looked for. When bloc is true the occupation is not consulted and the course counts as one run.
TRepartitionDemiJournees PartiesDansDemiJournees(const TParametresRegles& p,
                                                 std::int32_t o, std::int32_t premier,
                                                 std::int32_t dernier, bool bloc,
                                                 std::int32_t ls, std::int32_t le,
                                                 const TEnsemble256& occupes) {
  const std::int32_t f = o + premier;
  const std::int32_t l = o + dernier;
  const std::int32_t n = dernier - premier + 1;
  const std::int32_t dp = p.DebutDemiPension;
  const std::int32_t fp = p.FinDemiPension;
  TRepartitionDemiJournees r;
  auto& c = r.Compteurs;
  auto etendue = [&] {
    // With crossed bounds one place can count on both sides: at place 5 with ls = 8 and le = 4,
    // entries 0 and 5 are both 1.
    c[0] = f < ls ? std::min(ls - f, n) : 0;
    c[5] = l >= le ? std::min(l - le + 1, n) : 0;
    c[7] = n;
  };
  if (!bloc) {
    std::int32_t trou = premier + 1;
    while (trou < dernier && Ensemble256::Contient(occupes, trou)) ++trou;
    // A hole splits the course: the first run is measured as a block, the rest by recursion, which
    // handles further holes.
    if (trou < dernier) {
      // Each run on its own, the span as a whole.
      r = PartiesDansDemiJournees(p, o, premier, trou - 1, true, ls, le, occupes);
      std::int32_t suite = trou;
      while (suite <= dernier && !Ensemble256::Contient(occupes, suite)) ++suite;
      WinContexteContraintesCours::CumulerRepartition(
          r, PartiesDansDemiJournees(p, o, suite, dernier, false, ls, le, occupes));
      // Written again after the accumulation, so that entries 0, 5 and 7 describe the span with
      // its holes. For offsets 0, 1 and 3, entry 7 is 4 although the runs measure 2 and 1.
      etendue();
      return r;
    }
  }
  etendue();
  c[1] = c[0];
  c[6] = c[5];
  c[8] = c[7];
  // This entry and its two neighbours need ls < le to be other than zero, so they stay at zero
  // when the bounds are crossed.
  c[3] = ls <= f && l < le ? n : 0;
  c[2] = ls < le && f < ls && l > dp ? std::min(std::min(fp, l) - dp, n) : 0;
  c[4] = ls < le && l >= le && f < fp ? std::min(fp - std::max(f, dp), n) : 0;
  return r;
}

}  // namespace WinContraintesDemiPension

// The default bounds of the half-days

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  c.ViderInfosDJ();
  // Without half-board data the lunch range counts both as morning and as
  // afternoon.
  for (int jour = 0; jour < c.Geometrie.NombreJours; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    c.Index().PourChaque(semaines, [&](int w, int) {
      TypeInfoDJ& info = c.InfoDJ(jour, w);
      // The bounds are deliberately crossed. With lunch from 4 to 8, a place at 5 lies before the
      // morning end 8 and not before the afternoon start 4.
      info.FinMatin = p.FinDemiPension;
      info.DebutApresMidi = p.DebutDemiPension;
    });
  }
}

// The services the classes of the course may use

bool TContrainteInitialisationInfosDP::EstActive(TSemaines semaines) const {
  return TContrainteCours::EstActive(semaines) && ContexteCours().Modele().Parametres.DemiPension;
}

void TContrainteInitialisationInfosDP::RetirerClasseDuService(const TEnsemble256& occupees,
                                                              int semaine, int jour) {
  // Eating at the one service it can use, the class is counted there.
  const int s = WinContraintesDemiPension::ServiceSeul(ContexteCours().Modele().Parametres, occupees);
  if (s < 0) return;
  std::int32_t& charge = Charge(s, semaine, jour);
  // A count already at zero is left there. The class comes back later through n, which is added to
  // each active service, so leaving it in would count it twice.
  if (charge != 0) --charge;
}

// Marks the places of a placed course in the weeks it shares with the given ones. Occupees_ has
// seven day entries per week, indexed by the week's rank k and not by its number, which is why
// later days are dropped.
void TContrainteInitialisationInfosDP::MarquerCours(std::uint32_t cours, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  if (!m.EstCours(cours) || m.Parente[cours] == CoursParent || !EstCoursPlace(m, cours)) return;
  const std::int32_t place = m.PlaceCours(cours);
  if (place < 0 || place >= g.PlacesParSemaine) return;
  const int jour = place / g.PlacesParJour;
  if (jour >= 7) return;
  const std::int32_t debut = place % g.PlacesParJour;
  const std::int32_t fin = std::min(debut + m.Duree[cours], g.PlacesParJour);
  c.Index().PourChaque(semaines & m.DomaineCours[cours], [&](int, int k) {
    TEnsemble256& e = Occupees_[static_cast<std::size_t>(k * 7 + jour)];
    for (std::int32_t q = debut; q < fin; ++q) Ensemble256::Inclure(e, q);
  });
}

// Takes the class out of the loads on the days and weeks where it has a single usable service. All
// its courses must be marked before any service is judged, since one missing course could make a
// second service look usable.
void TContrainteInitialisationInfosDP::RetirerClasse(std::uint32_t classe, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  Occupees_.assign(static_cast<std::size_t>(c.Index().Nombre()) * 7, TEnsemble256{});
  // The class, its parts and the groups holding either.
  auto marquer = [&](std::uint8_t genre, std::uint32_t ressource) {
    for (std::uint32_t lien : m.LiensDeRessource(genre, ressource))
      MarquerCours(m.LienCours[lien], semaines & m.LienSemaines[lien]);
  };
  auto avecGroupes = [&](std::uint8_t genre, std::uint32_t ressource) {
    marquer(genre, ressource);
    m.GroupesDeLaComposante(genre, ressource, Groupes_);
    for (std::uint32_t groupe : Groupes_) marquer(GenreGroupe, groupe);
  };
  avecGroupes(GenreClasse, classe);
  for (std::uint32_t partie : m.PartiesDeClasse(classe)) avecGroupes(GenrePartieDeClasse, partie);
  for (int jour = 0; jour < JoursDemiPension(c.Geometrie); ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    c.Index().PourChaque(semaines, [&](int w, int k) {
      RetirerClasseDuService(Occupees_[static_cast<std::size_t>(k * 7 + jour)], w, jour);
    });
  }
}

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TParametresRegles& p = m.Parametres;
  c.ViderInfosDP();
  const bool charges = p.Repartition || p.EquilibrerServices;
  // The loads are copied so that the removals below change only this evaluation and not the
  // model's counts. Without load settings they are all zero.
  for (int s = 0; s < 4; ++s)
    for (int w = 0; w <= 52; ++w)
      for (int d = 0; d < 7; ++d) Charge(s, w, d) = charges ? m.OccupationService(s, w, d) : 0;
  Classes_.clear();
  if (m.EstCours(c.Cours)) {
    for (std::uint32_t lien : m.LiensDuCours(c.Cours)) {
      const TSemaines w = semaines & m.LienSemaines[lien];
      const std::uint8_t genre = m.LienGenre[lien];
      if (w == 0 || !EstClasseOuPartie(genre)) continue;
      const std::uint32_t classe =
          genre == GenreClasse ? m.LienRessource[lien] : m.ClassePartie(m.LienRessource[lien]);
      // A class reached by several links is handled once; a second removal would lower the load
      // again.
      if (classe == 0 || std::find(Classes_.begin(), Classes_.end(), classe) != Classes_.end())
        continue;
      Classes_.push_back(classe);
      RetirerClasse(classe, w);
    }
  }
  const auto n = charges ? static_cast<std::int32_t>(Classes_.size()) : 0;
  for (int jour = 0; jour < JoursDemiPension(c.Geometrie); ++jour) {
    if (!c.EstJourEvalue(jour) || !JourConcerne(p, jour)) continue;
    c.Index().PourChaque(semaines, [&](int w, int) {
      TypeInfoDP& r = c.InfoDP(jour, w);
      r.ServicesPermis = 0;
      r.MeilleursServices = 0;
      std::int32_t max = 0;
      for (int s = 0; s < 4; ++s) max = std::max(max, Charge(s, w, jour));
      std::int32_t min = 100;
      for (int s = 0; s < 4; ++s) {
        const auto& service = p.ServicesDemiPension[static_cast<std::size_t>(s)];
        if (!service.ServiceActif) continue;
        // With a maximum per service, 0 is read as 1. Otherwise the capacity exceeds the highest
        // load plus the course's classes, so the percentage cannot pass 100 and no service is
        // refused. With loads 3 and 5 and one class, it is 7, giving 57 and 86: both are permitted
        // and the first is the best.
        const std::int32_t capacite = p.Repartition
                                          ? (service.MaximumClasses != 0 ? service.MaximumClasses : 1)
                                          : max + n + 1;
        const std::int32_t charge = MulDiv(Charge(s, w, jour) + n, 100, capacite);
        const std::uint32_t bit = 1u << s;
        // With a maximum of 4, a load of 3 plus one class gives 100 and is permitted; a load of 4
        // gives 125 and is not. When there is no class to add, even a full service stays
        // permitted.
        if (charge <= 100 || n == 0) r.ServicesPermis |= bit;
        // Since min starts at 100, a service above that never becomes a best one, and the best set
        // stays empty if all are above. Services with equal load are kept together.
        if (charge < min) {
          min = charge;
          r.MeilleursServices = bit;
        } else if (charge == min) {
          r.MeilleursServices |= bit;
        }
      }
    });
  }
}

// The lunch services of each resource

TContrainteDeDemiPension::TContrainteDeDemiPension(TRaisons raisons, TContrainte* parent,
                                                   std::uint8_t typeViolation)
    : TContrainteIndirecteCours(raisons, parent, typeViolation) {
  // 0: the services left free; 1: those of them that are permitted.
  DefinirNombreValeursIntermediaires(2);
}

bool TContrainteDeDemiPension::EstJourDemiPension(int jour) const {
  const TContexteContraintesCours& c = ContexteCours();
  return jour < JoursDemiPension(c.Geometrie) && JourConcerne(c.Modele().Parametres, jour) &&
         c.EstJourEvalue(jour);
}

bool TContrainteDeDemiPension::PeutEtreActive() const {
  return ContexteCours().Modele().Parametres.DemiPension;
}

// The rule is left out for rooms and groups, for a teacher resource whose number of occurrences is
// not 1, and for a course that touches every service at all its starts, since no start could then
// satisfy it.
bool TContrainteDeDemiPension::EstActive(TSemaines semaines) const {
  if (!TContrainteIndirecteCours::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  // The qualified name calls this class's own test, even if a derived class overrides it.
  if (!TContrainteDeDemiPension::PeutEtreActive() || c.Genre == GenreSalle ||
      c.Genre == GenreGroupe)
    return false;
  if (c.Genre == GenreProfesseur && m.NombreDOccurences(GenreProfesseur, c.Ressource) != 1)
    return false;
  return !CouvreToujoursLesServices(semaines);
}

bool TContrainteDeDemiPension::CouvreToujoursLesServices(TSemaines semaines) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  const std::int32_t ppj = c.Geometrie.PlacesParJour;
  if (c.Parente != CoursParent)
    return WinContraintesDemiPension::CouvreTousLesServices(p, 0, ppj, c.Duree);
  // A parent whose children are arranged anew at each place may always
  // leave a service free.
  if (c.Modele().CoursFilsVolatiles[c.Cours] != 0 || c.Masque == nullptr) return false;
  // One week in which the services are all covered is enough to answer true for the whole set of
  // weeks.
  bool couvre = false;
  c.Index().PourChaque(semaines, [&](int w, int) {
    if (couvre) return;
    // The longest run of offsets occupied in the week.
    std::int32_t suite = 0;
    std::int32_t longue = 1;
    for (std::int32_t i = 0; i < c.Masque->NombreDecalages(); ++i) {
      suite = Hebdo::Contient(c.Masque->Semaines(i), w) ? suite + 1 : 0;
      longue = std::max(longue, suite);
    }
    // The third argument is the end of the last occupied offset at the latest start: in a day of
    // 10 places, a course of 4 whose last offset is 2 gives 10 - 4 + 1 + 2 = 9. The longest run
    // serves as the length, since a hole may leave a service free.
    couvre = WinContraintesDemiPension::CouvreTousLesServices(
        p, c.Masque->PremierDecalage(w), ppj - c.Duree + 1 + c.Masque->DernierDecalage(w), longue);
  });
  return couvre;
}

// Fills both tables for the evaluated course alone, before the linked courses are applied. In
// each, bit s at a start means that service s is still free if the course begins there.
void TContrainteDeDemiPension::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                            TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  const TGeometrie& g = c.Geometrie;
  const std::uint32_t actifs = WinContraintesDemiPension::ServicesActifs(p);
  const std::int32_t dp = p.DebutDemiPension;
  const std::int32_t fp = p.FinDemiPension;
  if ((c.Drapeaux & EvaluationDiagnostic) != 0) valeurs.ReinitialiserEtape();
  TValeursIntermediaires* libres = ValeurIntermediaire(0);
  TValeursIntermediaires* permis = ValeurIntermediaire(1);
  libres->AffecterToutesPlaces(0, semaines);
  permis->AffecterToutesPlaces(0, semaines);
  for (int jour = 0; jour < g.NombreJours; ++jour) {
    if (!EstJourDemiPension(jour)) continue;
    const std::int32_t s0 = jour * g.PlacesParJour;
    DefinirPorteeViolation(s0, s0 + g.PlacesParJour - 1, -1, -1, PlageJour);
    // The first start from which the course reaches the lunch range.
    const std::int32_t premier = dp < c.Duree ? s0 : s0 + dp - c.Duree + 1;
    c.Index().PourChaque(semaines, [&](int w, int) {
      TypeInfoDP& r = c.InfoDP(jour, w);
      // Teachers may use any active service; other resources only those whose load permits it.
      // This working set is then reduced by the linked courses, while ServicesPermis stays as it
      // was.
      r.ServicesDisponibles = c.Genre == GenreProfesseur ? actifs : r.ServicesPermis;
      if (r.ServicesDisponibles == 0 && c.RaisonEffective(41) != 0 && dp < fp)
        valeurs.InterdireCouvrant(w, s0 + dp, {}, false, true, 41, {}, nullptr, c.Duree,
                                  s0 + fp - 1);
      auto retirer = [&](TValeursIntermediaires* table, std::uint32_t services, int raison) {
        // The bits are granted over the whole range of starts first, then each service is
        // withdrawn where the course covers it. In the other order the withdrawals would be
        // undone.
        table->AjouterBits(w, premier, services, s0 + fp - 1);
        for (std::size_t s = 0; s < 4; ++s) {
          if ((services & (1u << s)) == 0) continue;
          const auto& service = p.ServicesDemiPension[s];
          table->AppliquerRetraitCouvrant(w, s0 + service.DebutService, false, true, raison, {},
                                          1u << s, c.Masque, c.Duree,
                                          s0 + service.FinService - 1);
        }
      };
      retirer(libres, actifs, c.RaisonEffective(40));
      if (r.ServicesDisponibles != 0)
        retirer(permis, r.ServicesDisponibles, c.RaisonEffective(41));
    });
  }
}

// Withdraws the services taken by a linked course that is already placed. The withdrawal holds for
// every start reaching lunch, since that course occupies them wherever the evaluated one goes.
void TContrainteDeDemiPension::Appliquer(TValeursPlaces&, TSemaines semaines) {
  TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TParametresRegles& p = m.Parametres;
  const TGeometrie& g = c.Geometrie;
  const std::int32_t place = c.PlaceCours(CoursLie);
  if (place < 0 || place >= g.PlacesParSemaine) return;
  const int jour = place / g.PlacesParJour;
  if (!EstJourDemiPension(jour)) return;
  const std::int32_t s0 = jour * g.PlacesParJour;
  DefinirPorteeViolation(s0, s0 + g.PlacesParJour - 1, -1, -1, PlageJour);
  const std::int32_t o = place % g.PlacesParJour;
  const std::int32_t e = o + m.Duree[CoursLie] - 1;
  // The services the linked course takes.
  std::uint32_t pris = 0;
  for (std::size_t s = 0; s < 4; ++s) {
    const auto& service = p.ServicesDemiPension[s];
    // Here e is the last place included, whereas FinService is excluded. With services 4 to 6 and
    // 6 to 8, a course of 2 places at 5 ends at 6 and takes both.
    if (service.ServiceActif && o < service.FinService && e >= service.DebutService)
      pris |= 1u << s;
  }
  if (pris == 0) return;
  const std::int32_t dp = p.DebutDemiPension;
  const std::int32_t fp = p.FinDemiPension;
  c.Index().PourChaque(semaines, [&](int w, int) {
    // Done before the test on the lunch range, because the half-day bounds are computed from this
    // set even when the tables are left alone.
    c.InfoDP(jour, w).ServicesDisponibles &= ~pris;
    if (dp >= fp) return;
    ValeurIntermediaire(0)->AppliquerRetraitCouvrant(w, s0 + dp, false, true, c.RaisonEffective(40),
                                                     c.SemainesLien(), pris, nullptr, c.Duree,
                                                     s0 + fp - 1);
    ValeurIntermediaire(1)->AppliquerRetraitCouvrant(w, s0 + dp, false, true, c.RaisonEffective(41),
                                                     c.SemainesLien(), pris, nullptr, c.Duree,
                                                     s0 + fp - 1);
  });
}

// Computes, for each start in the day, the window of free lunch and the split of the course around
// it, and stores both in the half-day entry. FinMatin, DebutApresMidi and ServicesDisponibles must
// be final before the call, as they are part of the key. A week in which the course has no offset
// is left untouched.
void TContrainteDeDemiPension::CalculerFenetres(int jour, int semaine) {
  TContexteContraintesCours& c = ContexteCours();
  if (c.Masque == nullptr) return;
  const TParametresRegles& p = c.Modele().Parametres;
  const std::int32_t f = c.Masque->PremierDecalage(semaine);
  const std::int32_t l = c.Masque->DernierDecalage(semaine);
  if (l < f) return;
  TypeInfoDJ& t = c.InfoDJ(jour, semaine);
  // The windows and the split depend only on the course's offsets in the
  // week, the bounds of the half-days, the free services and the lunch
  // settings: the same inputs, in any week, day, resource or evaluation,
  // give the same result, kept from the last time.
  TCleFenetres cle;
  // Whatever the calculation below reads must appear in this key; an input left out would let a
  // stale result be reused.
  cle.Premier = f;
  cle.Dernier = l;
  cle.FinMatin = t.FinMatin;
  cle.DebutApresMidi = t.DebutApresMidi;
  cle.Debuts = std::max(c.Geometrie.PlacesParJour - c.Duree + 1, 0);
  cle.Disponibles = c.InfoDP(jour, semaine).ServicesDisponibles;
  cle.Bloc = c.Parente != CoursParent;
  cle.DebutDemiPension = p.DebutDemiPension;
  cle.FinDemiPension = p.FinDemiPension;
  for (std::size_t s = 0; s < 4; ++s) {
    const auto& service = p.ServicesDemiPension[s];
    cle.Services[3 * s] = service.DebutService;
    cle.Services[3 * s + 1] = service.FinService;
    cle.Services[3 * s + 2] = service.ServiceActif ? 1 : 0;
  }
  c.Masque->PlacesOccupees(semaine, 0, cle.Occupes);
  std::uint64_t h = 0x9e3779b97f4a7c15u;
  for (const std::int32_t x : {f, l, cle.FinMatin, cle.DebutApresMidi, cle.Debuts,
                               static_cast<std::int32_t>(cle.Disponibles)})
    h = (h ^ static_cast<std::uint32_t>(x)) * 0x100000001b3u;
  for (const std::uint64_t mot : cle.Occupes.Mots) h = (h ^ mot) * 0x100000001b3u;
  // The hash only chooses the slot and covers part of the key. The full comparison decides, so two
  // keys sharing a slot cost a recalculation and not a wrong result.
  TFenetresCalculees& memoire = Memoire_[static_cast<std::size_t>((h >> 32) % Memoire_.size())];
  if (!(memoire.Valide && memoire.Cle == cle)) {
    // The entry stays invalid while it is rebuilt, so that an exception raised midway does not
    // leave a partial result under the new key.
    memoire.Valide = false;
    memoire.Cle = cle;
    const std::int32_t n = cle.Debuts;
    // Crossed or equal bounds mean that no service is free: no windows are stored then, and the
    // splits use the day's bounds directly.
    const bool fenetres = t.FinMatin < t.DebutApresMidi;
    memoire.Fenetres.clear();
    if (fenetres) {
      memoire.Fenetres.resize(static_cast<std::size_t>(n));
      for (std::int32_t o = 0; o < n; ++o) {
        TFenetreDemiPension& fenetre = memoire.Fenetres[static_cast<std::size_t>(o)];
        fenetre = {t.FinMatin, t.DebutApresMidi};
        // The services the course at that offset leaves free.
        if (o + l >= t.FinMatin && o + f < t.DebutApresMidi) {
          const WinContraintesDemiPension::TBornes b =
              WinContraintesDemiPension::BornesDemiPension(p, cle.Disponibles, o + f, l - f + 1);
          fenetre = {b.Debut, b.Fin};
        }
      }
    }
    memoire.Repartitions.resize(static_cast<std::size_t>(n));
    for (std::int32_t o = 0; o < n; ++o) {
      const TFenetreDemiPension fenetre =
          fenetres ? memoire.Fenetres[static_cast<std::size_t>(o)]
                   : TFenetreDemiPension{t.FinMatin, t.DebutApresMidi};
      memoire.Repartitions[static_cast<std::size_t>(o)] =
          WinContraintesDemiPension::PartiesDansDemiJournees(p, o, f, l, cle.Bloc, fenetre.Debut,
                                                            fenetre.Fin, cle.Occupes);
    }
    memoire.Valide = true;
  }
  // Copied out, because the slot may be overwritten by a later key.
  t.FenetresDemiPension.assign(memoire.Fenetres.begin(), memoire.Fenetres.end());
  t.RepartitionsDemiJournees.assign(memoire.Repartitions.begin(), memoire.Repartitions.end());
}

void TContrainteDeDemiPension::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                           TSemaines semaines) {
  TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  const TGeometrie& g = c.Geometrie;
  const std::int32_t dp = p.DebutDemiPension;
  const std::int32_t fp = p.FinDemiPension;
  const bool diagnostic = (c.Drapeaux & EvaluationDiagnostic) != 0;
  // The half-day entries are rebuilt here from the services left after the linked courses. Days
  // without half-board get the crossed default bounds again.
  c.ViderInfosDJ();
  for (int jour = 0; jour < g.NombreJours; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    const std::int32_t s0 = jour * g.PlacesParJour;
    c.Index().PourChaque(semaines, [&](int w, int) {
      if (diagnostic)
        valeurs.NoterDiagnostics(Hebdo::Seule(w), s0 + dp, true, c.RaisonEffective(40), c.Duree,
                                 s0 + fp - 1);
      TypeInfoDJ& t = c.InfoDJ(jour, w);
      t.FinMatin = fp;
      t.DebutApresMidi = dp;
      if (EstJourDemiPension(jour)) {
        // The morning ends where the earliest free service begins, the
        // afternoon begins where the latest one ends.
        const WinContraintesDemiPension::TBornes b = WinContraintesDemiPension::BornesDemiPension(
            p, c.InfoDP(jour, w).ServicesDisponibles, 0, 0);
        // If no service is left, these bounds come back crossed, and the lunch range counts on
        // both sides as on a day without half-board.
        t.FinMatin = b.Debut;
        t.DebutApresMidi = b.Fin;
        CalculerFenetres(jour, w);
      }
    });
  }
  if (EstClasseOuPartie(c.Genre)) {
    // A class is drawn to the starts that leave its least-loaded services free.
    std::int32_t a = fp;
    std::int32_t b = dp;
    for (const auto& service : p.ServicesDemiPension) {
      if (!service.ServiceActif) continue;
      a = std::min(a, service.DebutService);
      b = std::max(b, service.FinService);
    }
    const std::int32_t premier = a < c.Duree ? 0 : a - c.Duree + 1;
    const std::int32_t dernier = std::min(b - 1, g.PlacesParJour - 1);
    const TValeursIntermediaires* permis = ValeurIntermediaire(1);
    for (int jour = 0; jour < g.NombreJours; ++jour) {
      if (!c.EstJourEvalue(jour)) continue;
      const std::int32_t s0 = jour * g.PlacesParJour;
      for (std::int32_t s = s0 + std::max(premier, 0); s <= s0 + dernier; ++s) {
        TSemaines gagnantes = 0;
        c.Index().PourChaque(semaines, [&](int w, int) {
          const std::uint32_t meilleurs =
              jour < JoursDemiPension(g) ? c.InfoDP(jour, w).MeilleursServices : 0;
          // All the best services must remain free, not just one: if the best set is 2, a start
          // with 3 qualifies and a start with 1 does not. An empty best set is satisfied by each
          // start.
          if ((static_cast<std::uint32_t>(permis->Valeur(w, s)) & meilleurs) == meilleurs)
            gagnantes |= Hebdo::Seule(w);
        });
        if (gagnantes != 0) valeurs.AjouterValeurSemaines(gagnantes, s, true, 0, 10);
      }
    }
  }
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

}  // namespace zem
