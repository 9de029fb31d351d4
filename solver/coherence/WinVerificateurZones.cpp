/*
 * Tests whether the courses of a subject fit into the half-days of a week grid, placing them
 * greedily. A zone is a half-day: day d gives zone 2d in the morning and 2d + 1 in the afternoon.
 * TVZones::Initialiser builds the zones from the base, PreparerZones then counts the blocked
 * places, and Tester runs the placement. Two linked units share the work, one per week of the
 * fortnight; unit 0 leads, copies its settings to unit 1 and hands it the courses it does not
 * place. What stays unplaced becomes a failure, withdrawn again when the free room left could hold
 * it.
 */
#include "solver/coherence/WinVerificateurZones.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "solver/coherence/WinVerificateurContexte.h"

namespace zem {

namespace {

// Subtraction that stops at zero: the operands are unsigned, so 5 - 7 would otherwise wrap to a
// huge capacity. Here it gives 0.
std::uint32_t Moins(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : 0; }
std::uint32_t Min(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }
bool Existe(std::uint32_t limite) { return limite != SansLimite; }
// Flipping the lowest bit goes from one half of a day to the other: zone 4 gives 5 and zone 5
// gives 4. The result may lie beyond derniereZone_, so callers that read the zone compare it
// first.
int Autre(int zone) { return zone ^ 1; }
int Moitie(int zone) { return zone & 1; }

}  // namespace

// Longer courses come first within a sort class, since a greedy placement finds room for them more
// easily while the zones are empty. Bit 32 chooses the measure compared first and the other
// measure breaks ties. Equal courses give false both ways, as a sort comparator requires.
bool CoursAvant(const TVCours& a, const TVCours& b, std::uint32_t drapeaux) {
  const int mesure = (drapeaux & 32) != 0 ? 1 : 0;
  if (a.ClasseTri() != b.ClasseTri()) return a.ClasseTri() > b.ClasseTri();
  if (a.DureeMesure(mesure) != b.DureeMesure(mesure))
    return a.DureeMesure(mesure) > b.DureeMesure(mesure);
  return a.DureeMesure(1 - mesure) > b.DureeMesure(1 - mesure);
}

// ---- Zones

TVZones::TVZones(TVContexte& verificateur) : verificateur_(verificateur) {
  unites_[0] = std::make_unique<TVUniteDeCalculPlacementZonal>(*this, 0);
  unites_[1] = std::make_unique<TVUniteDeCalculPlacementZonal>(*this, 1);
  // The units know each other by raw pointer while this object owns both. A course held in both
  // weeks has to be tested and placed in the two units together.
  unites_[0]->DefinirPartenaire(unites_[1].get());
  unites_[1]->DefinirPartenaire(unites_[0].get());
  ordre_.fill(ZoneVide);
}

TVZones::~TVZones() = default;

// Returns false for a grid that the fixed arrays cannot hold, before any zone is written. The
// halves of a day must be built morning first, because the whole-day totals of the afternoon read
// what the morning stored.
bool TVZones::Initialiser(const TBaseVerification& base) {
  zones_ = {};
  salleJour_ = {};
  ordre_.fill(ZoneVide);
  plusPetiteCapacite_ = SansLimite;
  const std::int32_t jours = base.Geometrie.NombreJours;
  const std::int32_t places = base.Geometrie.PlacesParJour;
  // The per-zone arrays hold 7 days of two halves and two counters.
  if (jours < 0 || jours > 7 || places < 0 || places > TGeometrie::MaxPlacesParJour) return false;
  nombreJours_ = static_cast<std::uint32_t>(jours);
  placesParJour_ = static_cast<std::uint32_t>(places);
  const std::uint32_t P = placesParJour_;
  const std::uint32_t S = base.DebutMidi, E = base.FinMidi;
  const std::uint32_t milieu = (S + E) / 2;
  milieu_ = milieu;
  // Without a midday service the day is cut at the middle of the midday window. With P = 20, S = 8
  // and E = 12 both halves get 10 places. An active site with LimiteMatin 12 and LimiteApresMidi 9
  // widens them to 12 and 11, so the two halves may overlap. The comparison in the loop also keeps
  // P - LimiteApresMidi from wrapping.
  std::uint32_t longueurMatin = milieu, longueurApresMidi = Moins(P, milieu);
  if (base.GestionDemiPension)
    for (const TSiteMidi& site : base.Sites) {
      if (!site.Actif) continue;
      longueurMatin = std::max(longueurMatin, site.LimiteMatin);
      if (site.LimiteApresMidi + longueurApresMidi < P) longueurApresMidi = P - site.LimiteApresMidi;
    }
  // Index of the last zone, 9 for five days. With no day it is -1, so the loops that run up to it
  // do nothing.
  derniereZone_ = jours == 0 ? -1 : std::min(2 * jours - 1, DerniereZonePossible);
  for (std::uint32_t d = 0; d < nombreJours_; ++d) {
    const TJourVerif jour = d < base.Jours.size() ? base.Jours[d] : TJourVerif{};
    const bool travaillee[2] = {!jour.MatinNonTravaille, !jour.ApresMidiNonTravaille};
    const bool service = base.GestionDemiPension && jour.ServiceMidi;
    for (int moitie = 0; moitie < 2; ++moitie) {
      const int indice = static_cast<int>(2 * d) + moitie;
      TVZone& z = zones_[static_cast<std::size_t>(indice)];
      z.Jour = d;
      z.Moitie = static_cast<std::uint8_t>(moitie);
      if (moitie == 0) {
        // Three lengths for a half-day: entry 1 stops at the near edge of the midday window, entry
        // 2 runs to its far edge, and entry 0 is the one the tests use. With P = 20, S = 8, E = 12
        // and no service, the morning gets 8, 12 and 10.
        z.LongueursBase[1] = Min(S, P);
        z.LongueursBase[2] = Min(E, P);
        z.LongueursBase[0] = Min(service ? longueurMatin : milieu, P);
      } else {
        z.LongueursBase[1] = Moins(P, E);
        z.LongueursBase[2] = Moins(P, S);
        z.LongueursBase[0] = service ? longueurApresMidi : Moins(P, milieu);
      }
      z.Fixe = service ? 0 : 1;
      if (travaillee[moitie]) {
        z.Travaillee = 1;
        z.Capacites[0] = z.LongueursBase[0];
        z.Capacites[1] = z.LongueursBase[1];
        z.Capacites[2] = z.LongueursBase[2];
        if (!travaillee[1 - moitie]) {
          // The half-day may run to the far edge of the midday window.
          z.Fixe = 0;
          // The base length must change along with the capacity: PreparerZones counts blocked
          // places over LongueursBase[0], and a shorter length would miss those in the added part.
          z.Capacites[0] = z.LongueursBase[0] = z.LongueursBase[2];
        }
        // The smallest worked half-day later decides, in ATraverse, which row of whole-day totals
        // a course reads. It stays SansLimite when no half-day is worked.
        plusPetiteCapacite_ = Min(plusPetiteCapacite_, z.Capacites[0]);
      } else {
        z.Travaillee = 0;
        z.Fixe = 0;
      }
      // Both halves of a day end up holding the day's total: a morning of 10 and an afternoon of
      // 11 leave 21 in both entries. Entries 14 and 15 count the mornings and afternoons entered.
      // Row 0 receives the fully worked days without midday service, row 1 all fully worked days.
      const auto entrer = [&](int rangee) {
        TParZone& salle = salleJour_[static_cast<std::size_t>(rangee)];
        if (moitie == 0) {
          salle[static_cast<std::size_t>(indice)] = z.Capacites[0];
        } else {
          const std::uint32_t total = salle[static_cast<std::size_t>(indice - 1)] + z.Capacites[0];
          salle[static_cast<std::size_t>(indice)] = total;
          salle[static_cast<std::size_t>(indice - 1)] = total;
        }
        ++salle[static_cast<std::size_t>(14 + moitie)];
      };
      if (z.Fixe != 0) {
        entrer(0);
        entrer(1);
      } else if (z.Travaillee != 0 && travaillee[1 - moitie]) {
        entrer(1);
      }
    }
  }
  ordre_ = Trier(1, nullptr);
  CombinerDeuxJours();
  return true;
}

// Lists the sets of days tried for subjects that may not fall on two days in a row. Neighbours are
// judged on the grid numbers, so worked days 0 and 2 stay apart even when day 1 is not worked.
void TVZones::CombinerDeuxJours() {
  combinaisons_.clear();
  const int jours = static_cast<int>(nombreJours_);
  std::vector<int> travailles;
  for (int d = 0; d < jours; ++d)
    if (zones_[static_cast<std::size_t>(2 * d)].Travaillee != 0 ||
        zones_[static_cast<std::size_t>(2 * d + 1)].Travaillee != 0)
      travailles.push_back(d);
  // Two days follow each other on neighbouring days of the grid, and the
  // last and first days in a week of 7 days.
  const auto voisins = [&](int a, int b) {
    return std::abs(a - b) == 1 || (jours == 7 && std::abs(a - b) == 6);
  };
  const auto libre = [&](std::uint8_t ensemble, int d) {
    for (const int x : travailles)
      if ((ensemble >> x & 1) != 0 && voisins(x, d)) return false;
    return true;
  };
  // The sets in which no two days are neighbours and to which no worked day
  // can be added, in the order of the days, eight at most.
  const auto chercher = [&](auto&& soi, std::size_t i, std::uint8_t ensemble) -> void {
    if (combinaisons_.size() >= 8) return;
    if (i == travailles.size()) {
      for (const int d : travailles)
        if ((ensemble >> d & 1) == 0 && libre(ensemble, d)) return;
      if (ensemble != 0) combinaisons_.push_back(ensemble);
      return;
    }
    const int d = travailles[i];
    if (libre(ensemble, d)) soi(soi, i + 1, static_cast<std::uint8_t>(ensemble | (1u << d)));
    soi(soi, i + 1, ensemble);
  };
  chercher(chercher, 0, 0);
}

// Room of a half-day under the sort parameters: blocked places come off first, then the limit of
// that half applies, then the day limit if asked for. A capacity of 10 with 3 places blocked and a
// limit of 6 gives 6. Without parameters it is the plain capacity.
std::uint32_t TVZones::Capacite(int zone, const TParamTri* param, bool jour) const {
  const TVZone& z = Zone(zone);
  std::uint32_t c = z.Capacites[0];
  if (param != nullptr) {
    if (param->Rangee == 1) c = Moins(c, z.Bloquees[param->Unite]);
    c = Min(c, param->Limites[z.Moitie]);
    if (jour) c = Min(c, param->Limites[2]);
  }
  return c;
}

// The day limit is applied to the sum and not to the halves, so two halves of 6 under a day limit
// of 10 give 10. A missing second half adds nothing.
std::uint32_t TVZones::CapaciteJour(int zone, const TParamTri* param) const {
  std::uint32_t c = Capacite(zone, param, false);
  if (Autre(zone) <= derniereZone_) c += Capacite(Autre(zone), param, false);
  if (param != nullptr) c = Min(c, param->Limites[2]);
  return c;
}

// Picks the half of a day to fill first: the roomier one, the morning when both are equal, or the
// worked half when the other is not worked.
bool TVZones::MoitiePreferee(int zone, const TParamTri* param) const {
  const int autre = Autre(zone);
  const std::uint32_t c = Capacite(zone, param, false);
  const std::uint32_t co = autre <= derniereZone_ ? Capacite(autre, param, false) : 0;
  const bool autreTravaillee = autre <= derniereZone_ && Zone(autre).Travaillee != 0;
  return c > co || (c == co && Moitie(zone) == 0) || (Zone(zone).Travaillee != 0 && !autreTravaillee);
}

std::uint32_t TVZones::Part(int zone, const TParamTri* param) const {
  const std::uint32_t c = Capacite(zone, param, false);
  if (param == nullptr) return c;
  const int autre = Autre(zone);
  const std::uint32_t co = autre <= derniereZone_ ? Capacite(autre, param, false) : 0;
  if (c > co || (c == co && Moitie(zone) == 0)) return c;
  const std::uint32_t jour = CapaciteJour(zone, param);
  if (jour < c + co) return Moins(jour, c);
  return c;
}

// A negative result puts a before b. Zero comes back only for the same zone, since days and halves
// are compared last, so the order is total and the same from one run to the next.
int TVZones::Comparer(int a, int b, std::uint32_t drapeaux, const TParamTri* param) const {
  const auto plusGrandDabord = [](std::uint32_t x, std::uint32_t y) {
    return x > y ? -1 : (x < y ? 1 : 0);
  };
  const TVZone& za = Zone(a);
  const TVZone& zb = Zone(b);
  int r = 0;
  // Without bit 8, five days of equal half-days come out as the mornings of days 0, 2, 4, 1, 3,
  // then their afternoons in the same order. Taking even days first spreads the courses over days
  // that do not touch.
  if ((drapeaux & 8) == 0) {
    if ((r = plusGrandDabord(Part(a, param), Part(b, param))) != 0) return r;
    if (za.Moitie != zb.Moitie) return za.Moitie == 0 ? -1 : 1;
    if ((r = plusGrandDabord(CapaciteJour(a, param), CapaciteJour(b, param))) != 0) return r;
    if ((za.Jour % 2) != (zb.Jour % 2)) return za.Jour % 2 == 0 ? -1 : 1;
    return za.Jour < zb.Jour ? -1 : (za.Jour > zb.Jour ? 1 : 0);
  }
  // With bit 8 the preferred halves of the days come first, those of the roomiest days leading.
  // This is the order used while guaranteed free days are still to be kept.
  const bool pa = MoitiePreferee(a, param), pb = MoitiePreferee(b, param);
  if (pa != pb) return pa ? -1 : 1;
  if (pa && pb && (r = plusGrandDabord(CapaciteJour(a, param), CapaciteJour(b, param))) != 0)
    return r;
  if ((r = plusGrandDabord(Capacite(a, param, false), Capacite(b, param, false))) != 0) return r;
  if (za.Travaillee != zb.Travaillee) return za.Travaillee != 0 ? -1 : 1;
  const auto autreTravaillee = [&](int z) {
    return Autre(z) <= derniereZone_ && Zone(Autre(z)).Travaillee != 0;
  };
  if (autreTravaillee(a) != autreTravaillee(b)) return autreTravaillee(a) ? -1 : 1;
  if ((za.Jour % 2) != (zb.Jour % 2)) return za.Jour % 2 == 0 ? -1 : 1;
  if ((r = plusGrandDabord(CapaciteJour(a, param), CapaciteJour(b, param))) != 0) return r;
  if (za.Jour != zb.Jour) return za.Jour < zb.Jour ? -1 : 1;
  if (za.Moitie != zb.Moitie) return za.Moitie == 0 ? -1 : 1;
  return 0;
}

// The sorted zones fill the front of the array and ZoneVide the rest. Readers of the array
// therefore compare an entry with the last zone before using it as an index.
std::array<std::int32_t, NombreEntreesZones> TVZones::Trier(std::uint32_t drapeaux,
                                                             const TParamTri* param) const {
  std::vector<int> liste;
  for (int z = 0; z <= derniereZone_; ++z) liste.push_back(z);
  std::stable_sort(liste.begin(), liste.end(),
                   [&](int a, int b) { return Comparer(a, b, drapeaux, param) < 0; });
  std::array<std::int32_t, NombreEntreesZones> ordre{};
  ordre.fill(ZoneVide);
  for (std::size_t i = 0; i < liste.size(); ++i) ordre[i] = liste[i];
  return ordre;
}

// Counts the blocked places of every zone for both weeks. It needs the lengths and capacities set
// by Initialiser, and must run before a test whose rules include 44, since the units then subtract
// these counts.
void TVZones::PreparerZones(const TOccupationTest& occupation) {
  // The zones keep the grid they were built for; the half-days not worked
  // are those of the copy of the base the checker now works on.
  const TBaseVerification& base = verificateur_.Base();
  const std::uint32_t P = placesParJour_;
  const std::uint32_t milieu = milieu_;
  for (int unite = 0; unite < 2; ++unite) {
    const std::vector<std::uint8_t>& bloquee = occupation.Bloquee[unite];
    for (std::uint32_t d = 0; d < nombreJours_; ++d) {
      TVZone& matin = zones_[2 * d];
      TVZone& apresMidi = zones_[2 * d + 1];
      std::uint32_t nombreMatin = 0, nombreApresMidi = 0;
      for (std::uint32_t i = 0; i < P; ++i) {
        const std::size_t place = static_cast<std::size_t>(d) * P + i;
        if (place >= bloquee.size() || bloquee[place] == 0) continue;
        if (!base.DemiJourneeTravaillee(static_cast<std::int32_t>(d), i < milieu ? 0 : 1)) continue;
        // A place can count in both halves when their lengths overlap. With P = 20, a morning of
        // 12 and an afternoon of 11, place 10 lies before 12 and also among the last 11 places, so
        // each half loses it.
        if (i < matin.LongueursBase[0]) ++nombreMatin;
        if (apresMidi.LongueursBase[0] >= P - i) ++nombreApresMidi;
      }
      // The count is capped at the capacity, so the room left by the blocked places cannot fall
      // below zero.
      matin.Bloquees[unite] = Min(nombreMatin, matin.Capacites[0]);
      apresMidi.Bloquees[unite] = Min(nombreApresMidi, apresMidi.Capacites[0]);
    }
  }
}

void TVZones::CompleterEchec(TVEchec& echec, const TVTypeFrequenceDomaine& split,
                             int mesure) const {
  std::int32_t total = 0;
  for (int k = 0; k < 4; ++k) {
    echec.DureesAPlacer[k] = split.DureesAPlacer[mesure][k];
    total += static_cast<std::int32_t>(split.DureesAPlacer[mesure][k]);
  }
  // Courses of type 2 are held in both weeks, so their duration counts twice. Durations of 4, 3, 5
  // and 2 by type add up to 14, and the total to place is 19.
  echec.DureeAPlacer = total + static_cast<std::int32_t>(split.DureesAPlacer[mesure][2]);
  echec.TypeSemaine = split.Genre;
  for (const TVCours* c : split.Listes[mesure]) {
    AjouterIndice(echec.Cours, c->Numero);
    AjouterIndice(echec.PartiesDeClasse, c->PartieDeClasse);
  }
  echec.Semaines = split.Semaines;
  echec.IndiceFrequence = split.IndiceFrequence;
  echec.IndiceDomaine = split.IndiceDomaine;
}

// True means that the courses fit, or that the rules asked for have no limit to test. On false the
// failure created here is the last one of the checker. The rules really applied come back in
// effectives in both cases, since PreparerUnite fills it before it returns.
bool TVZones::Tester(TRegles regles, TVTypeFrequenceDomaine& split, const TVSujetTest& sujet,
                     TRegles& effectives) {
  TVUniteDeCalculPlacementZonal& u0 = *unites_[0];
  TVUniteDeCalculPlacementZonal& u1 = *unites_[1];
  if (u0.PreparerUnite(regles, split, sujet, effectives)) return true;
  std::uint32_t n = sujet.NombreDOccurences();
  std::int64_t c0 = 0, c1 = 0;
  const auto toutPlace = [&] {
    return u0.NombrePlaces() >= static_cast<std::int32_t>(u0.Liste().size());
  };
  // Courses of subjects that may not fall on two days in a row: their days
  // are first chosen among sets of days two by two apart, the rest placed
  // after them; the first set after which everything is placed ends it.
  const std::vector<const TVCours*> deuxJours = u0.CoursDeuxJours();
  const bool combiner = !deuxJours.empty() && !combinaisons_.empty();
  for (std::size_t k = 0; combiner && k < combinaisons_.size(); ++k) {
    // PreparerUnite forgets the courses placed with the previous set, so every set starts from
    // empty zones. The first set uses the preparation made above. When no set succeeds, the state
    // after the last one is what the failure reports.
    if (k > 0) u0.PreparerUnite(regles, split, sujet, effectives);
    u0.PlacerRestreint(deuxJours, combinaisons_[k]);
    if (!toutPlace()) u0.PlacerListe();
    if (toutPlace()) break;
  }
  for (; !combiner;) {
    u0.PlacerListe();
    if (n <= 1 || toutPlace()) break;
    // Another occurrence of the resource takes what is left.
    c0 += u0.EstimerPlaceLibre();
    c1 += u1.EstimerPlaceLibre();
    --n;
    u0.ViderZones();
    u1.ViderZones();
  }
  if (toutPlace()) return true;
  TVEchec& echec = verificateur_.CreerEchec(effectives);
  u0.ReporterNonPlaces(echec);
  CompleterEchec(echec, split, Regles::Rencontre(echec.ReglesPrincipales, Regles::Poids) ? 1 : 0);
  sujet.CompleterEchec(echec);
  c0 += u0.EstimerPlaceLibre();
  c1 += u1.EstimerPlaceLibre();
  echec.DureeEncorePlacable = static_cast<std::uint32_t>(std::min<std::int64_t>(c0 + c1, SansLimite));
  // The failure may come only from the greedy order: when the free room
  // left holds what was not placed, it does not count (outside the subject
  // step, whose constraints the free room knows nothing of).
  if (sujet.Matieres() != nullptr) return false;
  // The unplaced durations are set against the free room of the two weeks. With c0 = 10, c1 = 8
  // and 3, 2, 4, 5 unplaced by type, a is 7 and b is 6. The every-week courses need 4 in both,
  // leaving c = 2. The either-week courses then find 3 + 2 for their 5, so d = 0 and the failure
  // is withdrawn.
  const auto N = [&](int k) { return static_cast<std::int64_t>(echec.DureesNonPlacees[0][k]); };
  const std::int64_t a = c0 - N(0), b = c1 - N(1);
  const std::int64_t c = std::min(a, b) - N(2);
  const std::int64_t d = std::max<std::int64_t>(0, a - N(2)) + std::max<std::int64_t>(0, b - N(2)) - N(3);
  if (a >= 0 && b >= 0 && c >= 0 && d >= 0 && sujet.TauxOccupation() < 101) {
    verificateur_.SupprimerDernierEchec();
    return true;
  }
  return false;
}

// ---- Capacity units

TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal(TVZones& zones, int unite)
    : zones_(zones), unite_(unite) {
  ordre_.fill(ZoneVide);
}

// Reads the limits of the subject for the rules asked and returns true when nothing is left to
// test. Rules without a limit are removed from r, so the placement checks later run only for
// limits that exist. In unit 0 it also readies unit 1, which Tester does not prepare itself.
bool TVUniteDeCalculPlacementZonal::PreparerUnite(TRegles regles, TVTypeFrequenceDomaine& split,
                                                  const TVSujetTest& sujet, TRegles& effectives) {
  using namespace Regles;
  TRegles r = regles;
  const bool poidsDemandes = Rencontre(regles, Poids);
  // The value is written only when the rule is asked for and the subject has a limit for it. In
  // the other cases the rule leaves r and the caller's default stays.
  const auto lire = [&](int regle, int detail, std::uint32_t& valeur, int retirer) {
    std::uint32_t v = SansLimite;
    if (Contient(r, retirer) && sujet.Limite(regle, detail, v) && Existe(v)) {
      valeur = v;
      return true;
    }
    r &= ~Une(retirer);
    return false;
  };
  // Weights.
  r &= ~Une(36);
  std::fill(std::begin(limitesPoids_), std::end(limitesPoids_), SansLimite);
  bool unPoids = false;
  // The bitwise form makes all three reads happen. A short-circuit would stop at the first limit
  // found, leaving the other limits unread and their rules still in r.
  unPoids |= lire(34, 0, limitesPoids_[0], 34);
  unPoids |= lire(35, 0, limitesPoids_[1], 35);
  unPoids |= lire(33, 0, limitesPoids_[2], 33);
  if (!unPoids) r &= ~Poids;
  poidsActifs_ = unPoids;
  if (poidsDemandes && !unPoids && (r & ~Une(44)) == 0) {
    effectives = r;
    return true;
  }
  // Taken before the limits are read, because reading removes rules from r. It tells a request
  // whose constraints all turned out empty, which ends below, from a request for the plain
  // capacity test, which goes on.
  const bool contraintesDemandees = Rencontre(r, MaximaHoraires | Une(12) | Une(13));
  // Hour maxima.
  std::fill(std::begin(maxima_), std::end(maxima_), SansLimite);
  lire(5, 0, maxima_[0], 5);
  lire(6, 0, maxima_[1], 6);
  lire(4, 0, maxima_[2], 4);
  // Worked half-days.
  maxDemiJournees_[0] = maxDemiJournees_[1] = SansLimite;
  uneDemiJourneeParJour_ = false;
  if (Contient(r, 13)) {
    // Rules 9 to 11 are the details of rule 13: when none of them is named, all three are read. If
    // none has a limit, rule 13 itself is dropped. Rule 12 works the same way with 7 and 8.
    if (!Rencontre(r, De(9, 11))) r |= De(9, 11);
    bool une = lire(13, 9, maxDemiJournees_[0], 9);
    une |= lire(13, 10, maxDemiJournees_[1], 10);
    std::uint32_t drapeau = 0;
    if (lire(13, 11, drapeau, 11)) {
      uneDemiJourneeParJour_ = drapeau != 0;
      une = true;
    }
    if (!une) r &= ~Une(13);
  } else {
    r &= ~De(9, 11);
  }
  // Guaranteed free slots.
  demiJoursLibres_ = joursLibres_ = 0;
  if (Contient(r, 12)) {
    if (!Rencontre(r, De(7, 8))) r |= De(7, 8);
    bool une = lire(12, 7, demiJoursLibres_, 7);
    une |= lire(12, 8, joursLibres_, 8);
    if (!une) r &= ~Une(12);
  } else {
    r &= ~De(7, 8);
  }
  // A small state: -1 means no free day to watch, 0 that the watch is on, 1 that the days used
  // plus the free days reach the days of the grid. With five days and one free day it fires when
  // the fourth day is opened.
  declencheurJoursLibres_ = joursLibres_ != 0 ? 0 : -1;
  effectives = r;
  if (contraintesDemandees && !Rencontre(r, MaximaHoraires | Une(12) | Une(13)) &&
      (r & ~Une(44)) == 0)
    return true;
  compterBloquees_ = Contient(r, 44);
  regles_ = r;
  matieres_ = sujet.Matieres();
  // The weighted list is used as soon as one weight limit exists. The groups read liste_, and the
  // order reads the maxima and compterBloquees_, so these must be set before the calls that
  // follow.
  liste_ = split.Listes[poidsActifs_ ? 1 : 0];
  FormerGroupes(sujet.GroupesDeFreres());
  // The half-days that the guaranteed free days leave.
  const std::uint32_t H = zones_.verificateur_.DemiJourneesTravaillees();
  const std::uint32_t complets = zones_.verificateur_.JoursComplets();
  // Half-days lost to the free days at the lowest cost. Z counts the worked half-days that stand
  // alone on their day and cost 1; a full day costs 2. With H = 9, four full days and F = 2, Z is
  // 1, the cost is 2 * 2 - 1 = 3, and 6 half-days remain.
  const std::uint32_t Z = Moins(H, 2 * complets);
  const std::uint32_t F = joursLibres_;
  const std::uint32_t cout = F <= Z ? F : 2 * F - Z;
  maxDemiJourneesLibres_ = cout > H ? 0 : H - cout;
  Reinitialiser();
  CalculerOrdre(r);
  if (unite_ == 0 && partenaire_ != nullptr) {
    TVUniteDeCalculPlacementZonal& p = *partenaire_;
    p.regles_ = regles_;
    p.poidsActifs_ = poidsActifs_;
    std::copy(std::begin(limitesPoids_), std::end(limitesPoids_), std::begin(p.limitesPoids_));
    std::copy(std::begin(maxima_), std::end(maxima_), std::begin(p.maxima_));
    std::copy(std::begin(maxDemiJournees_), std::end(maxDemiJournees_),
              std::begin(p.maxDemiJournees_));
    p.uneDemiJourneeParJour_ = uneDemiJourneeParJour_;
    p.demiJoursLibres_ = demiJoursLibres_;
    p.joursLibres_ = joursLibres_;
    p.declencheurJoursLibres_ = declencheurJoursLibres_;
    p.compterBloquees_ = compterBloquees_;
    p.maxDemiJourneesLibres_ = maxDemiJourneesLibres_;
    p.liste_ = liste_;
    p.matieres_ = matieres_;
    // Unit 0 places the groups in both units: unit 1 only passes over them.
    p.groupes_.clear();
    p.groupeDuCours_ = groupeDuCours_;
    p.Reinitialiser();
    p.CalculerOrdre(r);
  }
  return false;
}

void TVUniteDeCalculPlacementZonal::Reinitialiser() {
  ViderZones();
  places_.clear();
  nombrePlaces_ = 0;
}

// Empties the zones but keeps the courses marked as placed, which is what another occurrence
// needs. Reinitialiser also forgets the marks. The whole-day totals are copied afresh because
// placements erase them.
void TVUniteDeCalculPlacementZonal::ViderZones() {
  duree_ = {};
  poids_ = {};
  nombre_ = {};
  salleJour_ = zones_.SalleJour();
  demiJourneesUtilisees_ = joursUtilises_ = 0;
  debut_ = 0;
  occupationsMatieres_.clear();
}

const std::vector<std::uint32_t>* TVUniteDeCalculPlacementZonal::MatieresDuCours(
    const TVCours& cours) const {
  if (matieres_ == nullptr || cours.Rang >= matieres_->MatieresDuCours.size()) return nullptr;
  const std::vector<std::uint32_t>& m = matieres_->MatieresDuCours[cours.Rang];
  return m.empty() ? nullptr : &m;
}

// Checks the subjects of the course against what earlier placements recorded. A maximum counts
// only once something is there: with a maximum of 4, a course of 6 enters an empty half-day, but
// after 2 hours' worth of places a course of 3 is refused, as 4 < 3 + 2. For a course split over
// the day the half-day maxima are left out.
bool TVUniteDeCalculPlacementZonal::TientMatieres(int zone, const TVCours& cours,
                                                  bool journee) const {
  const std::vector<std::uint32_t>* matieres = MatieresDuCours(cours);
  if (matieres == nullptr) return true;
  const auto D = static_cast<std::uint64_t>(cours.Duree);
  const auto Z = static_cast<std::size_t>(zone);
  const auto S = static_cast<std::size_t>(Autre(zone));
  for (const auto& [matiere, o] : occupationsMatieres_) {
    if (std::find(matieres->begin(), matieres->end(), matiere) == matieres->end()) continue;
    if (o.Interdite[Z] != 0 || (journee && o.Interdite[S] != 0)) return false;
    if (!journee && Existe(o.MaxDemiJournee[Moitie(zone)]) && o.Nombre[Z] > 0 &&
        o.MaxDemiJournee[Moitie(zone)] < D + o.Duree[Z])
      return false;
    if (Existe(o.MaxJour) && (o.Nombre[Z] > 0 || o.Nombre[S] > 0) &&
        o.MaxJour < D + o.Duree[Z] + o.Duree[S])
      return false;
  }
  return true;
}

// Records a placed course and turns the constraints of its subjects into bans and maxima that
// TientMatieres reads for the following courses. A constraint is found by its Matiere1 and acts on
// its Matiere2. It must therefore be called for each placement, with the same zone as
// PoserDemiJournee.
void TVUniteDeCalculPlacementZonal::PoserMatieres(int zone, const TVCours& cours,
                                                  std::uint32_t duree, bool journee) {
  const std::vector<std::uint32_t>* matieres = MatieresDuCours(cours);
  if (matieres == nullptr) return;
  const auto occupation = [&](std::uint32_t matiere) -> TOccupationMatiere& {
    return occupationsMatieres_[matiere];
  };
  const auto Z = static_cast<std::size_t>(zone);
  for (const std::uint32_t m : *matieres) {
    TOccupationMatiere& o = occupation(m);
    o.Duree[Z] += duree;
    ++o.Nombre[Z];
  }
  const int jour = JourDe(zone);
  const int jours = static_cast<int>(zones_.nombreJours_);
  const auto interdire = [&](TOccupationMatiere& o, int j) {
    if (j < 0 || j >= jours) {
      // The first and last days are neighbours only in a week of 7 days.
      if (jours != 7) return;
      j = (j + jours) % jours;
    }
    o.Interdite[static_cast<std::size_t>(2 * j)] = 1;
    o.Interdite[static_cast<std::size_t>(2 * j + 1)] = 1;
  };
  for (const TContrainteMatiereVerif& k : matieres_->Contraintes) {
    if (std::find(matieres->begin(), matieres->end(), k.Matiere1) == matieres->end()) continue;
    const bool meme = k.Matiere1 == k.Matiere2;
    TOccupationMatiere& o2 = occupation(k.Matiere2);
    switch (k.Genre) {
      case 0:
        o2.Interdite[Z] = 1;
        if (journee) o2.Interdite[static_cast<std::size_t>(Autre(zone))] = 1;
        break;
      case 1:
        interdire(o2, jour);
        break;
      case 2:
        interdire(o2, jour - 1);
        interdire(o2, jour);
        interdire(o2, jour + 1);
        break;
      case 4:
      case 5: {
        // Two subjects can share one maximum. The tightest value is kept on both, and the duration
        // is also booked on Matiere2, unless the course teaches it and has booked it above. With a
        // shared maximum of 4, placing 3 of the first subject leaves no room for 2 of the second
        // in that half-day.
        for (TOccupationMatiere* o : {&occupation(k.Matiere1), &o2}) {
          if (k.Genre == 5) {
            o->MaxJour = Min(o->MaxJour, k.MaxHeures);
          } else {
            o->MaxDemiJournee[Moitie(zone)] = Min(o->MaxDemiJournee[Moitie(zone)], k.MaxHeures);
            if (journee)
              o->MaxDemiJournee[1 - Moitie(zone)] = Min(o->MaxDemiJournee[1 - Moitie(zone)], k.MaxHeures);
          }
          if (meme) break;
        }
        if (!meme && std::find(matieres->begin(), matieres->end(), k.Matiere2) == matieres->end()) {
          o2.Duree[Z] += duree;
          ++o2.Nombre[Z];
        }
        break;
      }
      default:
        break;
    }
  }
}

// Chooses the zone order for the rules. Bits 1, 4 and 8 are combined from the hour maxima and rule
// 8, and blocked places add bit 2. In the plain case the order computed once by Initialiser is
// reused; otherwise the zones are sorted with this unit's limits and week.
void TVUniteDeCalculPlacementZonal::CalculerOrdre(TRegles regles) {
  const bool maxima = Regles::Rencontre(regles, Regles::MaximaHoraires);
  const bool huit = Regles::Contient(regles, 8);
  std::uint32_t drapeaux = !huit ? (maxima ? 5u : 1u) : (maxima ? 13u : 9u);
  const int rangee = compterBloquees_ ? 1 : 0;
  if (drapeaux == 1 && rangee == 0) {
    ordre_ = zones_.Ordre();
    return;
  }
  TParamTri param;
  param.Unite = unite_;
  param.Rangee = rangee;
  if ((drapeaux & 4) != 0) std::copy(std::begin(maxima_), std::end(maxima_), std::begin(param.Limites));
  if (rangee == 1) drapeaux |= 2;
  ordre_ = zones_.Trier(drapeaux, &param);
}

bool TVUniteDeCalculPlacementZonal::ATraverse(const TVCours& cours) const {
  const std::uint32_t plusPetite = zones_.PlusPetiteCapacite();
  return plusPetite != 0 && plusPetite != SansLimite &&
         static_cast<std::uint32_t>(cours.Duree) > plusPetite;
}

// A quick filter before the exact test in TientJournee: the total is that of the empty day, not
// what is left. Zero means that the day cannot be split, or that EffacerSalleJour has closed it.
bool TVUniteDeCalculPlacementZonal::SalleJourPour(int zone, const TVCours& cours) const {
  const std::uint32_t salle = salleJour_[ATraverse(cours) ? 1 : 0][static_cast<std::size_t>(zone)];
  return salle != 0 && salle >= static_cast<std::uint32_t>(cours.Duree);
}

bool TVUniteDeCalculPlacementZonal::TientDemiJournee(int e, const TVCours& cours) const {
  const auto D = static_cast<std::uint32_t>(cours.Duree);
  return TientPlaces(e, D, D * cours.Poids) && TientMatieres(e, cours, false);
}

// Tests one half-day without changing anything. The sum is made on 64 bits so that large durations
// cannot wrap and seem to fit. It takes a duration and a weight instead of a course because
// PlacerGroupe tests the summed figures of several courses.
bool TVUniteDeCalculPlacementZonal::TientPlaces(int e, std::uint32_t D, std::uint32_t W) const {
  const TVZone& zone = zones_.Zone(e);
  const int s = Autre(e);
  const auto E = static_cast<std::size_t>(e);
  const auto S = static_cast<std::size_t>(s);
  if (zone.Travaillee == 0) return false;
  const std::uint64_t occupe =
      std::uint64_t{D} + duree_[E] + (compterBloquees_ ? zone.Bloquees[unite_] : 0);
  if (occupe > zone.Capacites[0]) return false;
  // A limit is ignored while its half-day or day is empty, so a single course longer than the
  // limit still gets a place. It applies from the second course on.
  const auto refuse = [&](const std::uint32_t limites[3], std::uint32_t ajout, const TParZone& place) {
    const std::uint32_t moitie = limites[zone.Moitie];
    if (Existe(moitie) && nombre_[E] > 0 && std::uint64_t{moitie} < std::uint64_t{ajout} + place[E])
      return true;
    if (Existe(limites[2]) && (nombre_[E] > 0 || nombre_[S] > 0) &&
        std::uint64_t{limites[2]} < std::uint64_t{ajout} + place[E] + place[S])
      return true;
    return false;
  };
  if (poidsActifs_ && refuse(limitesPoids_, W, poids_)) return false;
  if (Regles::Rencontre(regles_, Regles::MaximaHoraires) && refuse(maxima_, D, duree_)) return false;
  if (Regles::Contient(regles_, 13)) {
    const std::uint32_t max = maxDemiJournees_[zone.Moitie];
    if (nombre_[E] == 0 && Existe(max) && nombre_[14 + zone.Moitie] >= max) return false;
    if (uneDemiJourneeParJour_ && nombre_[E] == 0 && nombre_[S] > 0) return false;
  }
  if (Regles::Contient(regles_, 12)) {
    // With a ceiling of 10 half-days and 2 to keep free, a ninth one is refused: 8 + 2 reaches 10.
    // Only opening an empty half-day is refused; adding to one in use costs nothing here.
    if (nombre_[E] == 0 && demiJoursLibres_ != 0 &&
        demiJourneesUtilisees_ + demiJoursLibres_ >= maxDemiJourneesLibres_)
      return false;
    if (nombre_[E] == 0 && nombre_[S] == 0 && joursLibres_ != 0 &&
        std::int64_t{joursUtilises_} + joursLibres_ > std::int64_t{zones_.nombreJours_} - 1)
      return false;
  }
  return true;
}

void TVUniteDeCalculPlacementZonal::PoserDemiJournee(int e, std::uint32_t duree,
                                                     std::uint32_t poids, bool& pleine) {
  const TVZone& zone = zones_.Zone(e);
  const auto E = static_cast<std::size_t>(e);
  const auto S = static_cast<std::size_t>(Autre(e));
  // Computed before the duration is added, since it already includes it. It tells the caller that
  // the half-day has no room left. The fit must have been checked before, as nothing is refused
  // here.
  pleine = std::uint64_t{duree} + duree_[E] + (compterBloquees_ ? zone.Bloquees[unite_] : 0) >=
           zone.Capacites[0];
  duree_[E] += duree;
  if (poidsActifs_) poids_[E] += poids;
  // These counters count half-days and days in use, not courses, so they move only for the first
  // course. This test must come before nombre_ is raised at the end.
  if (nombre_[E] == 0) {
    ++nombre_[14 + zone.Moitie];
    if (Regles::Contient(regles_, 12)) {
      ++demiJourneesUtilisees_;
      if (nombre_[S] == 0) {
        ++joursUtilises_;
        if (declencheurJoursLibres_ == 0 && joursUtilises_ + joursLibres_ >= zones_.nombreJours_)
          declencheurJoursLibres_ = 1;
      }
    }
  }
  ++nombre_[E];
}

void TVUniteDeCalculPlacementZonal::EffacerSalleJour(int jour) {
  for (TParZone& salle : salleJour_)
    for (int moitie = 0; moitie < 2; ++moitie) {
      std::uint32_t& entree = salle[static_cast<std::size_t>(2 * jour + moitie)];
      // Skipping entries already at zero keeps the counters 14 and 15 right when a day is closed
      // twice. PlacerCours reads counter 14 to know whether any day can still be split.
      if (entree == 0) continue;
      entree = 0;
      if (salle[static_cast<std::size_t>(14 + moitie)] > 0) --salle[static_cast<std::size_t>(14 + moitie)];
    }
}

bool TVUniteDeCalculPlacementZonal::TientJournee(int jour, const TVCours& cours,
                                                 TVZoneJournee& j) {
  j.Matin = 2 * jour;
  j.ApresMidi = 2 * jour + 1;
  if (j.ApresMidi > zones_.DerniereZone()) return false;
  const int z[2] = {j.Matin, j.ApresMidi};
  const auto D = static_cast<std::uint32_t>(cours.Duree);
  for (int h = 0; h < 2; ++h) {
    const TVZone& zone = zones_.Zone(z[h]);
    j.Capacite[h] = compterBloquees_ ? Moins(zone.Capacites[0], zone.Bloquees[unite_]) : zone.Capacites[0];
  }
  j.CapaciteJour = j.Capacite[0] + j.Capacite[1];
  for (int h = 0; h < 2; ++h) {
    const std::uint32_t place = duree_[static_cast<std::size_t>(z[h])];
    // A half without room cannot share a course. Durations only grow until the zones are emptied,
    // so the day can be closed at once for the later courses.
    if (place >= j.Capacite[h]) {
      EffacerSalleJour(jour);
      return false;
    }
    j.Reste[h] = j.Capacite[h] - place;
  }
  const auto recouper = [&] { j.ResteJour = Min(j.ResteJour, j.Reste[0] + j.Reste[1]); };
  j.ResteJour = j.CapaciteJour;
  recouper();
  if (j.ResteJour < D) return false;
  const auto occupeJour = nombre_[static_cast<std::size_t>(z[0])] + nombre_[static_cast<std::size_t>(z[1])] > 0;
  const auto limiter = [&](const std::uint32_t limites[3], const TParZone& place,
                           std::uint32_t ajout, std::uint32_t facteur) {
    const std::uint64_t total = std::uint64_t{place[static_cast<std::size_t>(z[0])]} +
                                place[static_cast<std::size_t>(z[1])];
    if (Existe(limites[2]) && occupeJour && limites[2] < total + ajout) return false;
    for (int h = 0; h < 2; ++h) {
      const auto Z = static_cast<std::size_t>(z[h]);
      if (!Existe(limites[h]) || nombre_[Z] == 0) continue;
      if (place[Z] >= limites[h]) return false;
      // The room of the half is cut to what the limit still allows, converted into places. With a
      // weight limit of 20, 11 already placed and a weight of 2, there remain 9 / 2 = 4 places.
      // The caller passes at least 1 as factor, which avoids dividing by a zero weight.
      if (std::uint64_t{limites[h]} < std::uint64_t{place[Z]} + std::uint64_t{facteur} * j.Reste[h])
        j.Reste[h] = Min(j.Reste[h], (limites[h] - place[Z]) / facteur);
    }
    recouper();
    return j.ResteJour >= D;
  };
  if (poidsActifs_ && !limiter(limitesPoids_, poids_, D * cours.Poids, std::max<std::uint32_t>(1, cours.Poids)))
    return false;
  if (Regles::Rencontre(regles_, Regles::MaximaHoraires) && !limiter(maxima_, duree_, D, 1)) return false;
  if (Regles::Contient(regles_, 13)) {
    if (uneDemiJourneeParJour_) return false;
    for (int h = 0; h < 2; ++h)
      if (Existe(maxDemiJournees_[h]) && nombre_[static_cast<std::size_t>(z[h])] == 0 &&
          nombre_[static_cast<std::size_t>(14 + h)] >= maxDemiJournees_[h])
        return false;
  }
  if (Regles::Contient(regles_, 12)) {
    if (joursLibres_ != 0 && !occupeJour &&
        std::int64_t{joursUtilises_} + joursLibres_ > std::int64_t{zones_.nombreJours_} - 1)
      return false;
    // Counts the halves this course would newly open. A split uses both halves of the day, so it
    // can cost 0, 1 or 2 of the half-days that must stay free.
    const std::uint32_t libres = (nombre_[static_cast<std::size_t>(z[0])] == 0 ? 1u : 0u) +
                                 (nombre_[static_cast<std::size_t>(z[1])] == 0 ? 1u : 0u);
    if (demiJoursLibres_ != 0 && libres > 0 &&
        demiJourneesUtilisees_ + libres + demiJoursLibres_ > maxDemiJourneesLibres_)
      return false;
  }
  return TientMatieres(j.Matin, cours, true);
}

void TVUniteDeCalculPlacementZonal::PartsJournee(int h, std::uint32_t D, const TVZoneJournee& j,
                                                 std::uint32_t parts[2]) const {
  const int o = 1 - h;
  // A course too long for the starting half fills it and the rest goes to the other: 7 places with
  // 4 and 5 free, starting in the morning, give 4 and 3. TientJournee has checked that the day
  // holds the whole, so the second part fits.
  if (D > j.Reste[h]) {
    parts[h] = j.Reste[h];
    parts[o] = D - j.Reste[h];
  } else if (D > j.Reste[o]) {
    parts[o] = j.Reste[o];
    parts[h] = D - j.Reste[o];
  } else {
    parts[h] = j.Reste[h];
    parts[o] = j.Reste[o];
  }
}

void TVUniteDeCalculPlacementZonal::PoserJournee(int, const TVCours& cours, TVZoneJournee& j,
                                                 std::uint32_t parts[2]) {
  j.ResteJour = Min(j.ResteJour, parts[0] + parts[1]);
  bool pleine = false;
  PoserDemiJournee(j.Matin, parts[0], parts[0] * cours.Poids, pleine);
  PoserDemiJournee(j.ApresMidi, parts[1], parts[1] * cours.Poids, pleine);
  PoserMatieres(j.Matin, cours, parts[0], true);
  PoserMatieres(j.ApresMidi, cours, parts[1], true);
  // Closing the day here means that a day takes at most one split course until the zones are
  // emptied.
  EffacerSalleJour(j.Matin / 2);
}

bool TVUniteDeCalculPlacementZonal::PlacerJournee(int jour, int moitieDepart, const TVCours& cours) {
  TVZoneJournee j;
  std::uint32_t parts[2] = {};
  if (cours.TypeSemaine() == 2 && partenaire_ != nullptr) {
    TVUniteDeCalculPlacementZonal& p = *partenaire_;
    if (!p.SalleJourPour(2 * jour, cours)) return false;
    TVZoneJournee jp;
    if (!TientJournee(jour, cours, j) || !p.TientJournee(jour, cours, jp)) return false;
    PartsJournee(moitieDepart, static_cast<std::uint32_t>(cours.Duree), j, parts);
    // A course of every week must be cut at the same point in both weeks. Parts of 4 and 3 are
    // refused when the other week has 3 and 6 free, although 9 places would be enough. Nothing is
    // placed before all these tests have passed.
    if (jp.Reste[0] < parts[0] || jp.Reste[1] < parts[1]) return false;
    PoserJournee(moitieDepart, cours, j, parts);
    p.PoserJournee(moitieDepart, cours, jp, parts);
    return true;
  }
  if (!TientJournee(jour, cours, j)) return false;
  PartsJournee(moitieDepart, static_cast<std::uint32_t>(cours.Duree), j, parts);
  PoserJournee(moitieDepart, cours, j, parts);
  return true;
}

bool TVUniteDeCalculPlacementZonal::PlacerDemiJournee(int e, const TVCours& cours, bool& pleine) {
  const auto D = static_cast<std::uint32_t>(cours.Duree);
  if (cours.TypeSemaine() == 2 && partenaire_ != nullptr) {
    // Both weeks are tested before either is written to, so a refusal by the second leaves the
    // first unchanged.
    if (!TientDemiJournee(e, cours) || !partenaire_->TientDemiJournee(e, cours)) return false;
    bool pleinePartenaire = false;
    PoserDemiJournee(e, D, D * cours.Poids, pleine);
    PoserMatieres(e, cours, D, false);
    partenaire_->PoserDemiJournee(e, D, D * cours.Poids, pleinePartenaire);
    partenaire_->PoserMatieres(e, cours, D, false);
    return true;
  }
  if (!TientDemiJournee(e, cours)) return false;
  PoserDemiJournee(e, D, D * cours.Poids, pleine);
  PoserMatieres(e, cours, D, false);
  return true;
}

// Takes the first zone that accepts the course. A day whose other half is in use may receive it as
// a split, filling that half first; otherwise the half-day alone is tried. A second pass tries
// splits on the days still open.
bool TVUniteDeCalculPlacementZonal::PlacerCours(const TVCours& cours) {
  const int derniere = std::min(zones_.DerniereZone(), NombreEntreesZones - 1);
  for (int i = debut_; i <= derniere; ++i) {
    const int e = ordre_[static_cast<std::size_t>(i)];
    if (e > DerniereZonePossible || e > zones_.DerniereZone() || !JourPermis(e)) continue;
    if (i != debut_ && SalleJourPour(e, cours) && nombre_[static_cast<std::size_t>(Autre(e))] > 0 &&
        PlacerJournee(JourDe(e), Moitie(Autre(e)), cours))
      return true;
    bool pleine = false;
    if (PlacerDemiJournee(e, cours, pleine)) {
      // debut_ is the rank of the first zone worth trying. It moves on only when that very zone
      // becomes full, so it cannot jump over one that still has room.
      if (pleine && i == debut_) ++debut_;
      return true;
    }
  }
  if (salleJour_[ATraverse(cours) ? 1 : 0][14] > 0)
    for (int i = debut_; i <= derniere; ++i) {
      const int e = ordre_[static_cast<std::size_t>(i)];
      if (e > DerniereZonePossible || e > zones_.DerniereZone() || !JourPermis(e)) continue;
      if (SalleJourPour(e, cours) && PlacerJournee(JourDe(e), Moitie(e), cours)) return true;
    }
  return false;
}

// Goes through the list and passes over courses already placed, so it can be called again to place
// the rest. Unit 0 takes types 0, 2 and 3. Type 1, and type 3 when refused here, go to unit 1, run
// once at the end. Unit 1 does not call back, which ends the exchange.
std::int32_t TVUniteDeCalculPlacementZonal::PlacerListe() {
  bool partenaire = false;
  std::vector<std::uint8_t> groupesEssayes(groupes_.size(), 0);
  for (const TVCours* c : liste_) {
    if (EstPlace(c->Rang)) continue;
    const auto groupe = groupeDuCours_.find(c->Rang);
    if (groupe != groupeDuCours_.end()) {
      // The children of one parent: placed together by unit 0, in both units.
      if (unite_ != 0 || groupesEssayes[groupe->second] != 0) continue;
      groupesEssayes[groupe->second] = 1;
      const TGroupe& g = groupes_[groupe->second];
      if (!PlacerGroupe(g)) continue;
      for (const TVCours* membre : g.Cours) MarquerPlace(*membre);
      RelancerSiJoursLibres();
      continue;
    }
    const std::uint8_t genre = c->TypeSemaine();
    if (unite_ == 0 && genre == 1) {
      partenaire = true;
      continue;
    }
    if (unite_ == 1 && genre != 1 && genre != 3) continue;
    if (PlacerCours(*c)) {
      MarquerPlace(*c);
      RelancerSiJoursLibres();
    } else if (unite_ == 0 && genre == 3) {
      partenaire = true;
    }
  }
  if (unite_ == 0 && partenaire && partenaire_ != nullptr) partenaire_->PlacerListe();
  return nombrePlaces_;
}

// Returns the courses that Tester places first, on the sets of days apart. The list is empty
// outside the subject step or when no constraint is of kind 2, and Tester then places the courses
// normally.
std::vector<const TVCours*> TVUniteDeCalculPlacementZonal::CoursDeuxJours() const {
  std::vector<const TVCours*> r;
  if (matieres_ == nullptr) return r;
  std::vector<std::uint32_t> sujettes;
  for (const TContrainteMatiereVerif& k : matieres_->Contraintes)
    if (k.Genre == 2) {
      sujettes.push_back(k.Matiere1);
      sujettes.push_back(k.Matiere2);
    }
  if (sujettes.empty()) return r;
  const auto enseigne = [](const std::vector<std::uint32_t>* m, std::uint32_t matiere) {
    return m != nullptr && std::find(m->begin(), m->end(), matiere) != m->end();
  };
  for (const TVCours* c : liste_) {
    const std::vector<std::uint32_t>* m = MatieresDuCours(*c);
    if (std::any_of(sujettes.begin(), sujettes.end(), [&](std::uint32_t x) { return enseigne(m, x); }))
      r.push_back(c);
  }
  if (liste_.size() <= 2 || r.size() <= 2) return r;
  // The subject about which the others turn: the first subject of a
  // constraint of two days listed for a course, once the courses met teach
  // more than one subject; a subject apart from its own courses leaves the
  // order as it is.
  std::vector<std::uint32_t> vues;
  // Zero stands for no subject found, in which case the courses keep the order of the list.
  std::uint32_t pivot = 0;
  for (const TVCours* c : r) {
    if (const std::vector<std::uint32_t>* m = MatieresDuCours(*c))
      for (const std::uint32_t x : *m)
        if (std::find(vues.begin(), vues.end(), x) == vues.end()) vues.push_back(x);
    if (vues.size() <= 1) continue;
    const std::vector<std::uint32_t>* m = MatieresDuCours(*c);
    bool fin = false;
    for (const TContrainteMatiereVerif& k : matieres_->Contraintes) {
      if (k.Genre != 2 || !enseigne(m, k.Matiere1)) continue;
      if (k.Matiere1 == k.Matiere2) {
        fin = true;
        break;
      }
      pivot = k.Matiere1;
    }
    if (fin || pivot != 0) break;
  }
  if (pivot == 0) return r;
  std::vector<const TVCours*> avec, sans;
  for (const TVCours* c : r) (enseigne(MatieresDuCours(*c), pivot) ? avec : sans).push_back(c);
  if (avec.empty() || sans.empty()) return r;
  // The two groups alternate, the smaller one first.
  const bool avecPlusPetit = avec.size() < sans.size();
  std::vector<const TVCours*> resultat = avecPlusPetit ? sans : avec;
  const std::vector<const TVCours*>& petit = avecPlusPetit ? avec : sans;
  // Inserting at ranks 0, 2, 4 makes the groups alternate: with b1 b2 b3 and s1 s2 the result is
  // s1 b1 s2 b2 b3. With groups of equal size, the courses without the pivot subject lead.
  for (std::size_t i = 0; i < petit.size(); ++i) {
    const std::size_t position = 2 * i;
    if (position < resultat.size())
      resultat.insert(resultat.begin() + static_cast<std::ptrdiff_t>(position), petit[i]);
    else
      resultat.push_back(petit[i]);
  }
  return resultat;
}

// Runs PlacerListe on a short list and a limited set of days, then puts back the full lists and
// days. The placements and marks remain, so the next PlacerListe adds the other courses around
// them. The partner gets the same list because unit 0 hands courses over to it.
void TVUniteDeCalculPlacementZonal::PlacerRestreint(const std::vector<const TVCours*>& cours,
                                                    std::uint8_t jours) {
  std::vector<const TVCours*> liste = std::move(liste_);
  liste_ = cours;
  joursPermis_ = jours;
  std::vector<const TVCours*> listePartenaire;
  if (partenaire_ != nullptr) {
    listePartenaire = std::move(partenaire_->liste_);
    partenaire_->liste_ = cours;
    partenaire_->joursPermis_ = jours;
  }
  PlacerListe();
  liste_ = std::move(liste);
  joursPermis_ = TousLesJours;
  if (partenaire_ != nullptr) {
    partenaire_->liste_ = std::move(listePartenaire);
    partenaire_->joursPermis_ = TousLesJours;
  }
}

// Marking in both units keeps the second week from placing the course again, and lets Tester
// compare the count of unit 0 alone with the length of its list.
void TVUniteDeCalculPlacementZonal::MarquerPlace(const TVCours& cours) {
  ++nombrePlaces_;
  places_.insert(cours.Rang);
  if (partenaire_ != nullptr) {
    ++partenaire_->nombrePlaces_;
    partenaire_->places_.insert(cours.Rang);
  }
}

void TVUniteDeCalculPlacementZonal::RelancerSiJoursLibres() {
  if (declencheurJoursLibres_ != 1) return;
  // Every free day the resource must keep is now the only one left: the
  // zones are taken again in the order without free days.
  CalculerOrdre(regles_ & ~Regles::Une(8));
  // debut_ is a rank in the order just replaced; keeping it could skip zones that still have room.
  // The state -1 then keeps this from running again before the next preparation.
  debut_ = 0;
  declencheurJoursLibres_ = -1;
}

void TVUniteDeCalculPlacementZonal::FormerGroupes(bool freres) {
  groupes_.clear();
  groupeDuCours_.clear();
  if (!freres || unite_ != 0) return;
  const TBaseVerification& base = zones_.verificateur_.Base();
  std::map<std::uint32_t, std::size_t> groupeDuPere;
  for (const TVCours* c : liste_) {
    if (c->Source == nullptr || c->Source->Parente != CoursFils || c->Source->CoursPere == 0) continue;
    const auto [it, nouveau] = groupeDuPere.emplace(c->Source->CoursPere, groupes_.size());
    if (nouveau) {
      // A parent not found in the base, or without a duration, leaves 0, which PlacerGroupe reads
      // as no ceiling on the children.
      const TCoursVerif* pere = base.CoursNumero(c->Source->CoursPere);
      groupes_.push_back({{}, pere != nullptr && pere->Duree > 0 ? static_cast<std::uint32_t>(pere->Duree) : 0});
    }
    groupes_[it->second].Cours.push_back(c);
  }
  // A parent with one child among the courses tested forms no group.
  std::vector<TGroupe> formes;
  for (TGroupe& g : groupes_) {
    if (g.Cours.size() < 2) continue;
    // Group numbers are given again here because groups of one child disappear. formes.size() is
    // read before the group is added, so it is the index the group will have.
    for (const TVCours* c : g.Cours) groupeDuCours_[c->Rang] = formes.size();
    formes.push_back(std::move(g));
  }
  groupes_ = std::move(formes);
}

// Places all the children of a parent in the same half-day, in both weeks where needed, or none of
// them. No split over the day is tried. All tests of both weeks come before the first placement.
bool TVUniteDeCalculPlacementZonal::PlacerGroupe(const TGroupe& groupe) {
  // The children by week of the fortnight: every week in both, either week
  // in the week that has fewer of them.
  std::vector<const TVCours*> listes[2];
  for (const TVCours* c : groupe.Cours) {
    const std::uint8_t genre = c->TypeSemaine();
    if (genre == 0 || genre == 2) listes[0].push_back(c);
    if (genre == 1 || genre == 2) listes[1].push_back(c);
    if (genre == 3) listes[listes[1].size() < listes[0].size() ? 1 : 0].push_back(c);
  }
  TVUniteDeCalculPlacementZonal* unites[2] = {this, partenaire_};
  // In a zone the group takes the summed durations of its children, at most
  // the parent's, and their summed weights in the same proportion.
  std::uint32_t parts[2] = {}, poids[2] = {};
  for (int u = 0; u < 2; ++u) {
    std::uint64_t duree = 0, pondere = 0;
    for (const TVCours* c : listes[u]) {
      duree += c->DureeMesure(0);
      pondere += c->DureeMesure(1);
    }
    // Two children of 3 under a parent of 4 take 4 places, not 6. With a weight of 2 their
    // weighted places go from 12 to 12 * 4 / 6 = 8. The cap at SansLimite - 1 keeps a huge sum
    // from being read as no limit, and an empty week avoids the division.
    const std::uint64_t part = groupe.DureePere != 0 ? std::min<std::uint64_t>(duree, groupe.DureePere) : duree;
    parts[u] = static_cast<std::uint32_t>(std::min<std::uint64_t>(part, SansLimite - 1));
    poids[u] = duree == 0 ? 0 : static_cast<std::uint32_t>(std::min<std::uint64_t>(pondere * part / duree, SansLimite - 1));
    if (!listes[u].empty() && unites[u] == nullptr) return false;
  }
  const int derniere = std::min(zones_.DerniereZone(), NombreEntreesZones - 1);
  for (int i = debut_; i <= derniere; ++i) {
    const int e = ordre_[static_cast<std::size_t>(i)];
    if (e > DerniereZonePossible || e > zones_.DerniereZone()) continue;
    bool tient = true;
    for (int u = 0; u < 2 && tient; ++u) {
      if (listes[u].empty()) continue;
      tient = unites[u]->TientPlaces(e, parts[u], poids[u]);
      for (const TVCours* c : listes[u]) tient = tient && unites[u]->TientMatieres(e, *c, false);
    }
    if (!tient) continue;
    for (int u = 0; u < 2; ++u) {
      if (listes[u].empty()) continue;
      bool pleine = false;
      unites[u]->PoserDemiJournee(e, parts[u], poids[u], pleine);
      for (const TVCours* c : listes[u]) unites[u]->PoserMatieres(e, *c, c->DureeMesure(0), false);
      if (u == 0 && pleine && i == debut_) ++debut_;
    }
    return true;
  }
  return false;
}

// Applies the maxima of the halves but not that of the day, which EstimerPlaceLibre sets against
// the two halves together.
std::uint32_t TVUniteDeCalculPlacementZonal::CapaciteEstimee(int zone) const {
  TParamTri param;
  param.Unite = unite_;
  param.Rangee = compterBloquees_ ? 1 : 0;
  std::copy(std::begin(maxima_), std::end(maxima_), std::begin(param.Limites));
  return zones_.Capacite(zone, &param, false);
}

// Estimates the places this week could still take, without changing the unit. The local counters
// record half-days and days supposed open during the estimate, so that the limits on them hold
// over the whole week and not for one day alone.
std::uint32_t TVUniteDeCalculPlacementZonal::EstimerPlaceLibre() const {
  std::uint64_t total = 0;
  std::set<int> jours;
  std::uint32_t ouvertes[2] = {0, 0};
  std::uint32_t ouvertesTotal = 0, joursOuverts = 0;
  for (const std::int32_t e : ordre_) {
    if (e > DerniereZonePossible || e > zones_.DerniereZone()) continue;
    const int jour = JourDe(e);
    // The order lists both halves of a day; the first one met handles the day and the second is
    // passed over.
    if (!jours.insert(jour).second) continue;
    const int z[2] = {2 * jour, 2 * jour + 1};
    if (z[1] > zones_.DerniereZone()) continue;
    const bool travaillee[2] = {zones_.Zone(z[0]).Travaillee != 0, zones_.Zone(z[1]).Travaillee != 0};
    std::uint64_t salle = 0;
    if (travaillee[0] && travaillee[1]) {
      salle = std::uint64_t{CapaciteEstimee(z[0])} + CapaciteEstimee(z[1]);
      if (Existe(maxima_[2])) salle = std::min<std::uint64_t>(salle, maxima_[2]);
    } else if (travaillee[0] || travaillee[1]) {
      salle = CapaciteEstimee(travaillee[0] ? z[0] : z[1]);
      if (Existe(maxima_[2])) salle = std::min<std::uint64_t>(salle, maxima_[2]);
    }
    if (poidsActifs_ && Existe(limitesPoids_[2])) salle = std::min<std::uint64_t>(salle, limitesPoids_[2]);
    const auto Z0 = static_cast<std::size_t>(z[0]), Z1 = static_cast<std::size_t>(z[1]);
    const std::uint64_t place = std::uint64_t{duree_[Z0]} + duree_[Z1];
    const std::uint64_t poidsPlace = std::uint64_t{poids_[Z0]} + poids_[Z1];
    if (place >= salle) continue;
    if (poidsActifs_ && Existe(limitesPoids_[2]) && poidsPlace >= limitesPoids_[2]) continue;
    std::uint64_t ajout = 0, utilise = 0;
    const bool jourVide = nombre_[Z0] == 0 && nombre_[Z1] == 0;
    bool jourOuvert = false;
    for (int h = 0; h < 2; ++h) {
      const auto Z = static_cast<std::size_t>(z[h]);
      if (!travaillee[h]) continue;
      const std::uint32_t capacite = CapaciteEstimee(z[h]);
      if (nombre_[Z] > 0) {
        std::uint64_t libre = Moins(capacite, duree_[Z]);
        if (poidsActifs_ && Existe(limitesPoids_[h]))
          libre = std::min<std::uint64_t>(libre, Moins(limitesPoids_[h], poids_[Z]));
        ajout += libre;
        utilise += duree_[Z];
        continue;
      }
      bool ouvrable = true;
      if (Regles::Contient(regles_, 13)) {
        if (Existe(maxDemiJournees_[h]) && nombre_[static_cast<std::size_t>(14 + h)] + ouvertes[h] >= maxDemiJournees_[h])
          ouvrable = false;
        if (uneDemiJourneeParJour_ && nombre_[static_cast<std::size_t>(z[1 - h])] > 0) ouvrable = false;
      }
      if (Regles::Contient(regles_, 12) && demiJoursLibres_ != 0 &&
          demiJourneesUtilisees_ + ouvertesTotal + demiJoursLibres_ >= maxDemiJourneesLibres_)
        ouvrable = false;
      if (Regles::Contient(regles_, 12) && joursLibres_ != 0 && jourVide && !jourOuvert &&
          std::int64_t{joursUtilises_} + joursOuverts + joursLibres_ > std::int64_t{zones_.nombreJours_} - 1)
        ouvrable = false;
      if (!ouvrable) continue;
      if (jourVide && !jourOuvert) {
        jourOuvert = true;
        ++joursOuverts;
      }
      ajout += capacite;
      ++ouvertes[h];
      ++ouvertesTotal;
    }
    // The day gives no more than its ceiling leaves. With halves of 10, a day maximum of 12 and 6
    // places used in the morning, the halves offer 4 + 10 = 14, but only 12 - 6 = 6 are counted.
    total += utilise >= salle ? 0 : std::min<std::uint64_t>(ajout, salle - utilise);
  }
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, SansLimite - 1));
}

// Adds up what was not placed, by type and in both measures. Tester needs these figures in the
// failure before it compares them with the free room.
void TVUniteDeCalculPlacementZonal::ReporterNonPlaces(TVEchec& echec) const {
  for (auto it = liste_.rbegin(); it != liste_.rend(); ++it) {
    const TVCours& c = **it;
    if (EstPlace(c.Rang)) continue;
    const std::uint8_t k = c.TypeSemaine();
    echec.DureesNonPlacees[0][k] += c.DureeMesure(0);
    echec.DureesNonPlacees[1][k] += c.DureeMesure(1);
  }
  // Starting from type 2 counts the every-week courses twice, once per week. With 2 places
  // unplaced of type 0 and 3 of type 2, the total is 3 + 2 + 3 = 8.
  std::int64_t simple = echec.DureesNonPlacees[0][2], pondere = echec.DureesNonPlacees[1][2];
  for (int k = 0; k < 4; ++k) {
    simple += echec.DureesNonPlacees[0][k];
    pondere += echec.DureesNonPlacees[1][k];
  }
  echec.DureeNonPlacee += static_cast<std::int32_t>(simple);
  echec.PoidsNonPlace += static_cast<std::uint32_t>(pondere);
}

}  // namespace zem
