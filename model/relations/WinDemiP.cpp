/*
 * Reads and writes the half-board settings of whichever base is current, fetched anew by each
 * method. Positions are places within a day, and ranges include their start but not their end. A
 * new base gets its lunch range from the table of place times, then services built on that range,
 * which can later be clamped back into it. Free services start as a bit set of the active ones for
 * every day and week kind; the walks over a resource's courses clear bits, and the bounds are read
 * from what remains.
 */
#include "model/relations/WinDemiP.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <vector>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOuverture.h"

namespace zem::WinDemiP {

namespace {

TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
TParametresDemiPension& Bloc() { return Infos().DemiPension; }

const std::vector<THorairePlace>& Debuts() {
  return WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
}

// Whole division, never below 1, so that callers can divide by it: 40 places over 10 hours give 4,
// and a day of 0 hours gives 1.
std::int32_t PlacesParHeure(const TypeInfosBase& p) {
  return p.HeuresParJour > 0 && p.PlacesParJour / p.HeuresParJour > 0
             ? p.PlacesParJour / p.HeuresParJour
             : 1;
}

// The services from the first that are active, as a set (bit s for s + 1).
std::uint8_t ServicesActifs() {
  // With services 1 and 2 active the set is binary 0011, that is 3.
  std::uint8_t m = 0;
  for (int s = 0; s < 4; ++s)
    if (Bloc().ServiceDemiPension[s].ServiceActif != 0) m |= static_cast<std::uint8_t>(1u << s);
  return m;
}

// The week kinds a course of a kind occupies: A (or every week) 0, B 1.
std::array<bool, 2> Sortes(std::uint8_t periode) {
  if (periode == 0) return {true, false};
  if (periode == 1) return {false, true};
  // Any week kind other than 0 or 1 takes the service in both weeks.
  return {true, true};
}

// The services the current course (placed, not a parent) holds taken out;
// with `aExtraire`, the course noted when a week kind of its day is left
// without a free service.
void RetirerServicesOccupes(TServicesLibres& l, std::vector<std::uint32_t>* aExtraire = nullptr) {
  const TCours& c = *WinCours::Unite().Tampon();
  if (c.Etat == 0 || c.Etat == 4 || c.Parente == 1) return;
  const TypeInfosBase& p = Infos();
  const TParametresDemiPension& b = p.DemiPension;
  // Protects the division below, which splits a place of the week into day and position.
  if (p.PlacesParJour <= 0) return;
  const std::int32_t place = WinCours::PlaceCoursCourant();
  if (place < 0) return;
  // With 40 places per day, place 93 is day index 2, position 13.
  const std::int32_t jour = place / p.PlacesParJour, position = place % p.PlacesParJour;
  if (jour >= 7 || p.JoursConcernesParDemiPension[jour] == 0) return;
  // The last place held, included: position 13 with duration 2 ends at 14. The lunch and service
  // ends are excluded, hence the different comparisons below.
  const std::int32_t fin = position + c.Duree - 1;
  if (fin < b.DebutDemiPension || position >= b.FinDemiPension) return;
  const std::array<bool, 2> sortes = Sortes(c.Periode);
  for (int k = 0; k < 2; ++k) {
    if (!sortes[static_cast<std::size_t>(k)]) continue;
    for (int s = 0; s < 4; ++s) {
      const TServiceDemiPension& service = b.ServiceDemiPension[s];
      if (service.ServiceActif == 0) continue;
      // One shared place is enough. For a service from 16 to 18, a course on 17 and 18 takes it,
      // while one starting at 18 does not.
      if (fin >= service.DebutService && position < service.FinService)
        l.Libres[static_cast<std::size_t>(k)][static_cast<std::size_t>(jour)] &=
            static_cast<std::uint8_t>(~(1u << s));
    }
    // The test reads the set after the removal, so a course met once the day is already empty is
    // noted as well. A course held in both week kinds can be noted twice; the caller removes
    // duplicates.
    if (aExtraire && l.Libres[static_cast<std::size_t>(k)][static_cast<std::size_t>(jour)] == 0)
      aExtraire->push_back(WinCours::Unite().NumeroCourant());
  }
}

// Clears bits in the set it is given, so successive calls for a part, its class and its groups
// combine their occupation. The callback returns false to see every course of the walk.
void RetirerServicesDeRessource(TServicesLibres& l, std::uint8_t genre, std::uint32_t ressource,
                                std::vector<std::uint32_t>* aExtraire = nullptr) {
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      genre, ressource, 0,
      [&](void*) {
        RetirerServicesOccupes(l, aExtraire);
        return false;
      },
      nullptr, false, true, true, TypeDomaineHebdomadaire::Intervalle(1, 52));
}

}  // namespace

void InitialiserJoursDemiPension(std::uint8_t (&jours)[7]) {
  for (int i = 1; i <= 7; ++i) jours[i - 1] = Infos().JoursParSemaine >= i ? 1 : 0;
}

// Compares hours only, so 12:30 is sought as 12. The scan stops at the first place whose hour is
// large enough and, if asked, whose index is a multiple of the places per hour.
std::int32_t PlaceDeLHeure(bool heuresPleinesSeulement, TDateTime heure) {
  const TypeInfosBase& p = Infos();
  const std::int32_t pph = PlacesParHeure(p);
  // The fraction of a TDateTime is the time of day: 0.5 is noon. The small addition below keeps a
  // product such as 9.9999999999 from being cut to 9.
  const double jour = heure - static_cast<double>(static_cast<std::int64_t>(heure));
  const int h = static_cast<int>(jour * 24.0 + 1e-9) % 24;
  const std::vector<THorairePlace>& debuts = Debuts();
  std::int32_t i = 0;
  for (; i <= p.PlacesParJour; ++i) {
    if (static_cast<std::size_t>(i) >= debuts.size()) {
      // A table shorter than the day counts as nothing found: this index lies past the end and
      // leads to the fallback.
      i = p.PlacesParJour + 1;
      break;
    }
    const THorairePlace& d = debuts[static_cast<std::size_t>(i)];
    // A place without a time can't be compared and is passed over.
    if (d.Heure.size() == 0) continue;
    int hh = 0, mm = 0;
    Horaires::DecomposerHeure(d.Heure.vue(), hh, mm);
    if (hh >= h && (!heuresPleinesSeulement || i % pph == 0)) break;
  }
  // The limit is the first place of the last hour. With 10 hours of 4 places, place 36 is still
  // returned, whereas 37 or more gives 40 / 2 - 1 = 19.
  if (i > (p.HeuresParJour - 1) * pph) return p.HeuresParJour * pph / 2 - 1;
  return i;
}

std::int32_t PremierePlaceAffichee(bool heuresPleinesSeulement) {
  const TypeInfosBase& p = Infos();
  if (p.HeuresParJour < 6) return 0;
  // With 10 hours of 4 places the cap is (10 - 6) * 4 = 16: if 10:00 is place 8 the result is 8,
  // and a later place for 10:00 would be brought back to 16.
  return std::min(PlaceDeLHeure(heuresPleinesSeulement, 10.0 / 24.0),
                  (p.HeuresParJour - 6) * PlacesParHeure(p));
}

// The noon place is sought in the current base's grid, while the result goes into the argument;
// both must describe the same base, as they do in the step registered by Initialiser.
void InitialiserDemiPension(TypeInfosBase& infos) {
  if (Debuts().empty()) return;
  infos.DemiPension.DebutDemiPension = PlaceDeLHeure(false, 0.5);
  infos.DemiPension.FinDemiPension = infos.DemiPension.DebutDemiPension + PlacesParHeure(infos);
  // Comes last because each service is placed from the start of the range just set.
  ReinitialiserServices(infos);
}

void ReinitialiserServices(TypeInfosBase& infos) {
  if (Debuts().empty()) return;
  TParametresDemiPension& b = infos.DemiPension;
  b.DemiPension = 0;
  b.Repartition = 0;
  for (TServiceDemiPension& s : b.ServiceDemiPension) {
    // Clears every field of the service, activity included, before its two bounds are given.
    s = TServiceDemiPension{};
    s.DebutService = b.DebutDemiPension;
    s.FinService = b.DebutDemiPension + 1;
  }
}

void BornerServices() {
  if (Bloc().DemiPension != 0) RecalerServices();
}

// Treats all four services, active or not, since DemiPensionIncorrecte checks them all.
void RecalerServices() {
  TParametresDemiPension& b = Bloc();
  const std::int32_t d = b.DebutDemiPension, f = b.FinDemiPension;
  for (TServiceDemiPension& s : b.ServiceDemiPension) {
    // An empty service is first given one place at the start of the range, so the clamps below
    // have something to work on.
    if (s.FinService == s.DebutService) {
      s.DebutService = d;
      s.FinService = d + 1;
    }
    // The order matters, start and end being raised before they are lowered. For a range from 16
    // to 20, a service from 10 to 12 becomes 16 to 17, and one from 22 to 25 becomes 19 to 20. In
    // an empty range the service ends up empty at the same place.
    if (s.DebutService < d) s.DebutService = d;
    if (s.FinService <= d) s.FinService = d == f ? d : d + 1;
    if (s.DebutService >= f) s.DebutService = f == d ? f : f - 1;
    if (s.FinService > f) s.FinService = f;
  }
}

bool DemiPensionIncorrecte() {
  const TypeInfosBase& p = Infos();
  const TParametresDemiPension& b = p.DemiPension;
  // Only a day of more than 6 hours must keep lunch away from both its ends; a shorter day may
  // have it touch them.
  if (p.HeuresParJour > 6 && (b.DebutDemiPension == 0 || b.FinDemiPension == p.PlacesParJour))
    return true;
  if (b.FinDemiPension < b.DebutDemiPension) return true;
  // Inactive services count too: one left outside the range is enough to refuse the settings.
  for (const TServiceDemiPension& s : b.ServiceDemiPension)
    if (s.DebutService < b.DebutDemiPension || s.FinService > b.FinDemiPension) return true;
  return false;
}

void InitialiserRecreations() {
  TypeInfosBase& p = Infos();
  p.RecreationActive[0] = p.RecreationActive[1] = 0;
  p.PositionRecreation[0] = p.PositionRecreation[1] = 255;
}

namespace {

// Folds one bound over the active services. The first one found replaces sansService instead of
// being compared with it, so that value comes back only when none is active. With active services
// 16 to 17 and 18 to 20, the starts give 16 and 18, the ends 17 and 20.
template <class Choisir>
std::int32_t Borne(std::int32_t sansService, std::int32_t TServiceDemiPension::*champ,
                   Choisir choisir) {
  bool trouve = false;
  std::int32_t r = sansService;
  for (const TServiceDemiPension& s : Bloc().ServiceDemiPension) {
    if (s.ServiceActif == 0) continue;
    r = trouve ? choisir(r, s.*champ) : s.*champ;
    trouve = true;
  }
  return r;
}

// Wrapped in lambdas because std::min and std::max are overloaded templates, from which the type
// of Choisir could not be deduced.
constexpr auto Min = [](std::int32_t a, std::int32_t b) { return std::min(a, b); };
constexpr auto Max = [](std::int32_t a, std::int32_t b) { return std::max(a, b); };

}  // namespace

// With no active service the smallest start is the places per day and the largest is 0, so on any
// real day the first lies after the last.
std::int32_t PremierDebutService() {
  return Borne(Infos().PlacesParJour, &TServiceDemiPension::DebutService, Min);
}
std::int32_t DernierDebutService() { return Borne(0, &TServiceDemiPension::DebutService, Max); }
std::int32_t PremiereFinService() {
  return Borne(Infos().PlacesParJour, &TServiceDemiPension::FinService, Min);
}
std::int32_t DerniereFinService() { return Borne(0, &TServiceDemiPension::FinService, Max); }

std::int32_t DureeMinimaleService() {
  const TParametresDemiPension& b = Bloc();
  if (b.DemiPension == 0) return 0;
  std::int32_t r = INT32_MAX;
  bool un = false;
  for (const TServiceDemiPension& s : b.ServiceDemiPension) {
    // Stops at the first inactive service, relying on the services being used from the first,
    // whereas Borne skips inactive ones and goes on.
    if (s.ServiceActif == 0) break;
    // A service that does not end after it starts holds nobody: it counts
    // for nothing, rather than as the longest.
    if (s.FinService <= s.DebutService) continue;
    un = true;
    r = std::min(r, s.FinService - s.DebutService);
  }
  // Keeps the starting maximum from being returned when no active service has a length.
  return un ? r : 0;
}

std::uint32_t CouleurDemiPension() {
  return Bloc().DemiPension != 0 ? CouleurDemiPensionActive : CouleurDemiPensionInactive;
}

// Runs in three steps: fill the sets, clear what the courses hold, then derive the bounds. For a
// part of a class it also marks courses through the hook, so the call is not a mere reading.
TServicesLibres CalculerServicesLibres(std::uint8_t genre, std::uint32_t ressource) {
  TServicesLibres l;
  const std::uint8_t m = ServicesActifs();
  // Days not concerned by half-board keep this full set, since the removal ignores courses on
  // them.
  for (auto& sorte : l.Libres) sorte.fill(m);
  if (genre == 0 || genre == 2) {
    RetirerServicesDeRessource(l, genre, ressource);
  } else if (genre == 3) {
    // Marked once the walks are over: the extraction moves among the courses.
    std::vector<std::uint32_t> aExtraire;
    RetirerServicesDeRessource(l, 3, ressource, &aExtraire);
    const std::uint32_t classe = WinPartieDeClasse::ClassePartieDeClasse(ressource);
    if (classe != 0) RetirerServicesDeRessource(l, 2, classe, &aExtraire);
    // Groups and linked parts are listed first, so that their relation walks are over before the
    // course walks begin.
    std::vector<std::uint32_t> groupes, parties;
    WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(3, ressource, [&] {
      groupes.push_back(WinRelationGroupeComposante::Unite().Tampon()->Groupe);
      return false;
    });
    WinRelationPartiesDeClasse::ParcourirPartiesLieesALaPartie(ressource, [&] {
      parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t g : groupes) RetirerServicesDeRessource(l, 1, g, &aExtraire);
    for (const std::uint32_t p : parties) RetirerServicesDeRessource(l, 3, p, &aExtraire);
    if (Services.ExtraireCoursCourant && !aExtraire.empty()) {
      // Marking moves from course to course; the guard gives the caller its current course back.
      TGardePosition garde(WinCours::Unite());
      // Sorted first because std::unique drops only neighbouring equals. A course noted in both
      // weeks, or through both a part and a group, is thus marked once.
      std::sort(aExtraire.begin(), aExtraire.end());
      aExtraire.erase(std::unique(aExtraire.begin(), aExtraire.end()), aExtraire.end());
      for (const std::uint32_t c : aExtraire)
        if (WinCours::AllerAuCours(c)) Services.ExtraireCoursCourant();
    }
  }
  const TParametresDemiPension& b = Bloc();
  // The neutral value for days without half-board, and for every day when it is off: a range from
  // 16 to 20 gives 18 for both bounds.
  const std::int32_t milieu = (b.DebutDemiPension + b.FinDemiPension) / 2;
  for (std::size_t j = 0; j < 7; ++j) {
    l.DebutDernierLibre[j].fill(milieu);
    l.FinPremierLibre[j].fill(milieu);
  }
  // With half-board off the sets are still returned and any extraction has already been done; only
  // the bounds stay at the middle.
  if (b.DemiPension == 0) return l;
  for (std::size_t j = 0; j < 7; ++j) {
    if (Infos().JoursConcernesParDemiPension[j] == 0) continue;
    // Beware of the index order: the sets go by week kind then day, the bounds by day then week
    // kind.
    for (std::size_t k = 0; k < 2; ++k) {
      const std::uint8_t libres = l.Libres[k][j];
      // Must be handled apart: on an empty set the bit counts below would give an index outside
      // the four services.
      if (libres == 0) {
        l.DebutDernierLibre[j][k] = b.FinDemiPension;
        l.FinPremierLibre[j][k] = b.DebutDemiPension;
        continue;
      }
      // Lowest and highest bits set in eight. For binary 0110 there is 1 zero on the right and 5
      // on the left, giving indexes 1 and 2: the end comes from service 2, the start from service
      // 3.
      const auto premier = static_cast<std::size_t>(std::countr_zero(libres));
      const auto dernier = static_cast<std::size_t>(7 - std::countl_zero(libres));
      l.DebutDernierLibre[j][k] = b.ServiceDemiPension[dernier].DebutService;
      l.FinPremierLibre[j][k] = b.ServiceDemiPension[premier].FinService;
    }
  }
  return l;
}

// Also writes the breaks of the current base, whose settings must therefore be reachable when this
// runs.
void Initialiser() {
  Crochets::Declarer("WinDemiP::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServices, ExtraireCoursCourant, "WinExtra")});
  Services = {};
  InitialiserRecreations();
  // Two separate steps, each with its own rank and name. Both act on the base that is current when
  // they run, not on the one current at registration.
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangDemiPension, "WinDemiP",
                        [](std::int32_t, bool) {
                          InitialiserDemiPension(Infos());
                          return true;
                        });
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangJoursDemiPension,
                        "WinDemiPJours", [](std::int32_t, bool) {
                          InitialiserJoursDemiPension(Infos().JoursConcernesParDemiPension);
                          return true;
                        });
}

// The names must match those given at registration, since the steps are withdrawn by name.
void Finaliser() {
  Services = {};
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "WinDemiP");
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "WinDemiPJours");
}

}  // namespace zem::WinDemiP
