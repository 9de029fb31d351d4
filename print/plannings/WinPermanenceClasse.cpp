/*
 * Works out, for one week, the places where classes or parts of classes have no course, or a
 * course whose state matches the chosen reasons, and groups them into ranges.
 * TPermanenceClasse::Calculer drives it: occupations, then parts and their links, the population,
 * each resource's first and last held slot of the day, and one range object per place that finds
 * something. Each range reads these tables back through its Permanence pointer, so they must be
 * ready before it is calculated. Neighbouring places of a day with equal content are then merged
 * into one range. The free functions at the end hold the rules of places, weeks and lunch, and
 * take course states from a service plugged in from outside.
 */
#include "print/plannings/WinPermanenceClasse.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "ui/lists/WinResso.h"

namespace zem {

namespace {

namespace W = WinPermanenceClasse;
// The two values must stay consecutive: genre - KClasse indexes the pairs of tables premieres_ and
// dernieres_, 0 for classes and 1 for parts.
constexpr std::uint8_t KClasse = 2, KPartie = 3;
constexpr std::uint32_t GenreListeClasses = 3;

// Binary search, so the list must be in ascending order; lists filled through Inserer are.
bool Contient(const std::vector<std::uint32_t>& v, std::uint32_t n) {
  return std::binary_search(v.begin(), v.end(), n);
}

// Keeps the list ascending and without duplicates. Contient relies on the order, and Egales on
// both when it compares lists element by element.
void Inserer(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto i = std::lower_bound(v.begin(), v.end(), n);
  if (i == v.end() || *i != n) v.insert(i, n);
}

std::int32_t Borne(const std::vector<std::map<std::uint32_t, std::int32_t>>& jours, int rang,
                   std::uint32_t ressource) {
  if (rang < 0 || static_cast<std::size_t>(rang) >= jours.size()) return 0;
  const auto i = jours[static_cast<std::size_t>(rang)].find(ressource);
  return i == jours[static_cast<std::size_t>(rang)].end() ? 0 : i->second;
}

}  // namespace

// ---- TPlagePermanenceClasse

bool TPlagePermanenceClasse::Calculer(const std::vector<std::uint32_t>& classes,
                                      const std::vector<std::uint32_t>& parties) {
  // Cleared first, so a second call starts afresh, and without a Permanence the lists stay empty
  // and the result is false.
  PartiesIncertaines.clear();
  Classes.clear();
  PartiesDeClasse.clear();
  if (Permanence) {
    for (const std::uint32_t c : classes) Examiner(KClasse, c);
    for (const std::uint32_t p : parties) Examiner(KPartie, p);
  }
  return NombreRessources() > 0;
}

// Tests one resource at this place. A cell without a course can match the first reason, a cell
// with one the two others, so a resource is examined under one branch at most.
void TPlagePermanenceClasse::Examiner(std::uint8_t genre, std::uint32_t ressource) {
  const TPermanenceClasse& pc = *Permanence;
  const TOccupation* o = pc.Occupations.Occupation(genre, ressource);
  if (!o) return;
  // The cell carries flag bits beside the course number; Valeur keeps the number, while Bit30 is
  // tested on the raw cell below.
  const std::uint32_t cellule = W::CelluleSemaine(*o, pc.Semaine, Place);
  const std::uint32_t cours = Cellule::Valeur(cellule);
  if (!W::EstPlaceComptee(Place, pc.PlagesHoraires)) return;
  // Tried for classes alone, since the free parts are found from their class. An empty cell
  // flagged Bit30 is left out unless PlageIndispo is set.
  if ((pc.Motifs & TPermanenceClasse::MotifSansCours) && genre == KClasse && cours == 0 &&
      (!(cellule & Cellule::Bit30) || (pc.PlagesHoraires & TPermanenceClasse::PlageIndispo)))
    ExaminerClasseSansCours(ressource);
  if ((pc.Motifs & (TPermanenceClasse::MotifNonRemplace | TPermanenceClasse::MotifPermanence)) &&
      cours != 0) {
    // State 4 answers MotifNonRemplace and state 3 MotifPermanence. Without a state service the
    // answer is 0, so neither reason finds anything.
    const std::uint8_t etat = W::EtatCoursAPlace(cours, Place, pc.Semaine, genre, ressource);
    if (((pc.Motifs & TPermanenceClasse::MotifNonRemplace) && etat == 4) ||
        ((pc.Motifs & TPermanenceClasse::MotifPermanence) && etat == 3))
      Ajouter(genre, ressource);
  }
}

// Called when the class itself has no course at the place. Its parts may still have one: with none
// occupied the whole class is added, otherwise the free parts are weighed one by one against the
// occupied ones.
void TPlagePermanenceClasse::ExaminerClasseSansCours(std::uint32_t classe) {
  const TPermanenceClasse& pc = *Permanence;
  std::vector<std::uint32_t> libres, occupees;
  if (const auto i = pc.partiesDeClasse_.find(classe); i != pc.partiesDeClasse_.end())
    for (const std::uint32_t p : i->second) {
      const TOccupation* o = pc.Occupations.Occupation(KPartie, p);
      if (!o) return;  // a part not computed: nothing can be said of the class
      (Cellule::Valeur(W::CelluleSemaine(*o, pc.Semaine, Place)) != 0 ? occupees : libres)
          .push_back(p);
    }
  if (occupees.empty()) {
    Ajouter(KClasse, classe);
    return;
  }
  const auto partition = [&](std::uint32_t p) {
    const auto i = pc.parties_.find(p);
    return i == pc.parties_.end() ? 0u : i->second.Partition;
  };
  std::vector<std::uint32_t> incertaines;
  // A free part linked to an occupied part of another partition is dropped, and that verdict is
  // final, hence the break. A link within the same partition makes it merely uncertain, so the
  // loop goes on in case a later part settles it. A part with no link to an occupied one stays
  // free.
  for (auto f = libres.rbegin(); f != libres.rend(); ++f) {
    enum { Libre, Occupee, Incertaine } verdict = Libre;
    for (const std::uint32_t b : occupees) {
      if (!pc.Liees(*f, b)) continue;
      if (partition(b) != partition(*f)) {
        verdict = Occupee;
        break;
      }
      verdict = Incertaine;
    }
    if (verdict == Incertaine) incertaines.push_back(*f);
    // Zero marks the entry as handled, so the next loop skips it; uncertain parts have been set
    // aside just before and are added separately.
    if (verdict != Libre) *f = 0;
  }
  for (const std::uint32_t f : libres)
    if (f) Ajouter(KPartie, f);
  // Only a part the range counts makes its head count uncertain.
  for (const std::uint32_t f : incertaines)
    if (Ajouter(KPartie, f)) Inserer(PartiesIncertaines, f);
}

// Adds the resource unless the place falls outside its day, and tells whether it was accepted.
// PlageDebutFin lifts that limit, and so does a missing Permanence, which the short-circuit keeps
// from being dereferenced.
bool TPlagePermanenceClasse::Ajouter(std::uint8_t genre, std::uint32_t ressource) {
  bool ajouter = !Permanence || (Permanence->PlagesHoraires & TPermanenceClasse::PlageDebutFin);
  if (!ajouter) {
    const std::int32_t ppj = W::PlacesParJour();
    // A place is day rank x places per day + slot: with 10 places per day, place 23 is slot 3 of
    // day rank 2. Both bounds are inclusive.
    const int rang = Place / ppj;
    const std::int32_t i = Place % ppj;
    ajouter = i >= Permanence->PremierePlace(genre, rang, ressource) &&
              i <= Permanence->DernierePlace(genre, rang, ressource);
  }
  // Inserer ignores a resource already present, so one that is found twice still counts once.
  if (ajouter) Inserer(genre == KClasse ? Classes : PartiesDeClasse, ressource);
  return ajouter;
}

std::int32_t TPlagePermanenceClasse::NombreRessources() const {
  return static_cast<std::int32_t>(Classes.size() + PartiesDeClasse.size());
}

// n counts from 1, classes first and then parts: with 2 classes and 3 parts, n = 3 gives the first
// part. Outside 1 to 5 in that case, genre and numero keep the values the caller gave them.
void TPlagePermanenceClasse::Ressource(std::int32_t n, std::uint8_t& genre,
                                       std::uint32_t& numero) const {
  const auto nc = static_cast<std::int32_t>(Classes.size());
  if (n < 1 || n > NombreRessources()) return;
  if (n <= nc) {
    genre = KClasse;
    numero = Classes[static_cast<std::size_t>(n - 1)];
  } else {
    genre = KPartie;
    numero = PartiesDeClasse[static_cast<std::size_t>(n - nc - 1)];
  }
}

// Replaces the content of the list with the range's classes plus the class of each part, sorted
// and without duplicates.
void TPlagePermanenceClasse::ClassesConcernees(std::vector<std::uint32_t>* liste) const {
  if (!liste) return;
  *liste = Classes;
  for (const std::uint32_t p : PartiesDeClasse)
    Inserer(*liste, WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Classe));
}

// Two parts of the same class count as one class here, whereas NombreRessources counts them as
// two.
std::int32_t TPlagePermanenceClasse::NombreClasses() const {
  std::vector<std::uint32_t> v;
  ClassesConcernees(&v);
  return static_cast<std::int32_t>(v.size());
}

bool TPlagePermanenceClasse::EstIncertaine(std::uint32_t partie) const {
  return Contient(PartiesIncertaines, partie);
}

// Summed on 64 bits and capped at the largest 32-bit value, so a large total cannot wrap to a
// negative one.
std::int32_t TPlagePermanenceClasse::Effectif() const {
  std::int64_t n = 0;
  for (const std::uint32_t c : Classes) n += WinEffectif::EffectifRessource(TGenreRessource::Classe, c);
  for (const std::uint32_t p : PartiesDeClasse)
    n += WinEffectif::EffectifRessource(TGenreRessource::PartieDeClasse, p);
  return static_cast<std::int32_t>(std::min<std::int64_t>(n, 2147483647));
}

// A question mark follows the count as soon as one part is uncertain: 24 becomes "24?".
std::string TPlagePermanenceClasse::TexteEffectif() const {
  return std::to_string(Effectif()) + (PartiesIncertaines.empty() ? "" : "?");
}

// Two null pointers are not equal. The uncertain parts are compared too, so ranges with the same
// resources but a different certainty stay apart.
bool TPlagePermanenceClasse::Egales(const TPlagePermanenceClasse* a,
                                    const TPlagePermanenceClasse* b) {
  return a && b && a->Classes == b->Classes && a->PartiesDeClasse == b->PartiesDeClasse &&
         a->PartiesIncertaines == b->PartiesIncertaines;
}

// ---- TPermanenceClasse

void TPermanenceClasse::Calculer() {
  // Destroys the previous ranges, so pointers obtained from PlagePermanence or Plages do not
  // survive a new calculation. For a week that EstSemaineAB refuses, there is no range at all
  // afterwards.
  parPlace_.clear();
  plages_.clear();
  if (!W::EstSemaineAB(Semaine)) return;
  TypeDomaineHebdomadaire w{};
  w.Inclure(Semaine);
  Occupations.Vider();
  Occupations.DefinirSemaines(w);
  Occupations.CalculerGenre(KClasse, false);
  Occupations.CalculerGenre(KPartie, false);
  // The order matters: the population takes the parts of a class from LireParties, CalculerJours
  // needs both the population and the links, and the ranges below compare their slots with the
  // bounds it sets.
  LireParties();
  CalculerPopulation();
  CalculerJours();
  const std::int32_t ppj = W::PlacesParJour();
  const std::int32_t places = ppj * W::NombreJours();
  parPlace_.assign(static_cast<std::size_t>(std::max(places, 0)), nullptr);
  for (std::int32_t p = 0; p < places; ++p) {
    // A holiday leaves a null entry, which also stops a run from passing over it.
    if (W::EstPlaceFeriee(Semaine, p)) continue;
    auto plage = std::make_unique<TPlagePermanenceClasse>(p, this);
    if (!plage->Calculer(Classes, PartiesDeClasse)) continue;
    // plages_ owns the range; parPlace_ holds a plain pointer to it.
    parPlace_[static_cast<std::size_t>(p)] = plage.get();
    plages_.push_back(std::move(plage));
  }
  // A run of places of one day with the same classes and parts is one range.
  for (std::int32_t p = 1; p < places; ++p) {
    // The first place of a day is not joined to the last one of the day before.
    if (p % ppj == 0) continue;
    TPlagePermanenceClasse*& avant = parPlace_[static_cast<std::size_t>(p - 1)];
    TPlagePermanenceClasse*& ici = parPlace_[static_cast<std::size_t>(p)];
    // The previous entry already points to the head of its run. If places 3, 4 and 5 are alike, 4
    // is redirected to range 3, then 5 is compared with range 3 and joins it as well.
    if (!avant || !ici || avant == ici || !TPlagePermanenceClasse::Egales(avant, ici)) continue;
    avant->Duree += ici->Duree;
    // ici is a reference to the table entry, so the old pointer is saved before the entry is
    // redirected; it is then used to find the absorbed range in plages_ and destroy it.
    TPlagePermanenceClasse* libere = ici;
    ici = avant;
    plages_.erase(std::find_if(plages_.begin(), plages_.end(),
                               [&](const auto& x) { return x.get() == libere; }));
  }
}

// Every place of a merged run gives the same range, whose Place is the first of the run. Null
// means nothing was found there, or that the place is outside the week.
const TPlagePermanenceClasse* TPermanenceClasse::PlagePermanence(std::int32_t place) const {
  return place >= 0 && static_cast<std::size_t>(place) < parPlace_.size()
             ? parPlace_[static_cast<std::size_t>(place)]
             : nullptr;
}

std::vector<const TPlagePermanenceClasse*> TPermanenceClasse::Plages() const {
  std::vector<const TPlagePermanenceClasse*> v;
  for (const auto& p : plages_) v.push_back(p.get());
  std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->Place < b->Place; });
  return v;
}

std::int32_t TPermanenceClasse::PremierePlace(std::uint8_t genre, int rang,
                                              std::uint32_t ressource) const {
  return genre == KClasse || genre == KPartie ? Borne(premieres_[genre - KClasse], rang, ressource)
                                              : 0;
}

std::int32_t TPermanenceClasse::DernierePlace(std::uint8_t genre, int rang,
                                              std::uint32_t ressource) const {
  return genre == KClasse || genre == KPartie ? Borne(dernieres_[genre - KClasse], rang, ressource)
                                              : 0;
}

// Loads the parts in two passes: first the parts themselves, without the default one, then their
// links. The links are attached to entries of parties_, so the first pass must be complete.
void TPermanenceClasse::LireParties() {
  partiesDeClasse_.clear();
  parties_.clear();
  auto& up = WinPartieDeClasse::Unite();
  {
    TGardePosition garde(up);
    const std::uint32_t defaut = WinPartieDeClasse::NumeroPartieDeClasseParDefaut();
    up.Parcourir(0, [&] {
      const std::uint32_t n = up.NumeroCourant();
      if (n == defaut) return false;
      const TPartieDeClasse& r = *up.Tampon();
      parties_[n] = {r.Classe, r.Partition, {}};
      partiesDeClasse_[r.Classe].push_back(n);
      return false;
    });
  }
  for (auto& [classe, parties] : partiesDeClasse_) std::sort(parties.begin(), parties.end());
  auto& ur = WinRelationPartiesDeClasse::Unite();
  TGardePosition garde(ur);
  ur.Parcourir(0, [&] {
    const TRelationPartiesDeClasse& r = *ur.Tampon();
    // The link is stored under Partie1 alone, and Liees(a, b) therefore looks for b in the list of
    // a. Inserer keeps that list sorted for the binary search.
    if (const auto i = parties_.find(r.Partie1); i != parties_.end()) Inserer(i->second.Liees, r.Partie2);
    return false;
  });
}

// A class taken as a whole brings all its parts. With PopulationSelection, a part can also be
// selected by itself: it then brings its class, but not the other parts of that class.
void TPermanenceClasse::CalculerPopulation() {
  Classes.clear();
  PartiesDeClasse.clear();
  const auto avecParties = [&](std::uint32_t classe) {
    Inserer(Classes, classe);
    if (const auto i = partiesDeClasse_.find(classe); i != partiesDeClasse_.end())
      for (const std::uint32_t p : i->second) Inserer(PartiesDeClasse, p);
  };
  auto& uc = WinClasse::Unite();
  {
    TGardePosition garde(uc);
    const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
    uc.Parcourir(0, [&] {
      const std::uint32_t c = uc.NumeroCourant();
      if (c == defaut) return false;
      if (Population == PopulationTout ||
          (Population == PopulationExtraites && uc.Tampon()->EstExtraite) ||
          (Population == PopulationSelection &&
           WinResso::RessourceSelectionnee(GenreListeClasses, KClasse, c)))
        avecParties(c);
      return false;
    });
  }
  if (Population != PopulationSelection) return;
  for (const auto& [p, partie] : parties_)
    if (WinResso::RessourceSelectionnee(GenreListeClasses, KPartie, p)) {
      Inserer(Classes, partie.Classe);
      Inserer(PartiesDeClasse, p);
    }
}

// An empty cell or an occupation that was not computed counts as not held.
bool TPermanenceClasse::CoursTenu(std::uint8_t genre, std::uint32_t ressource,
                                  std::int32_t place) const {
  const TOccupation* o = Occupations.Occupation(genre, ressource);
  if (!o) return false;
  const std::uint32_t cours = Cellule::Valeur(W::CelluleSemaine(*o, Semaine, place));
  return cours != 0 && W::EstEtatTenu(W::EtatCoursAPlace(cours, place, Semaine, genre, ressource));
}

// Held for a class: by it or one of its parts; for a part: by its class,
// itself or a part linked to it.
bool TPermanenceClasse::TenuPour(std::uint8_t genre, std::uint32_t ressource,
                                 std::int32_t place) const {
  if (CoursTenu(genre, ressource, place)) return true;
  if (genre == KClasse) {
    if (const auto i = partiesDeClasse_.find(ressource); i != partiesDeClasse_.end())
      for (const std::uint32_t p : i->second)
        if (CoursTenu(KPartie, p, place)) return true;
    return false;
  }
  const auto i = parties_.find(ressource);
  if (i == parties_.end()) return false;
  if (CoursTenu(KClasse, i->second.Classe, place)) return true;
  // One step of links is followed: the parts linked to a linked part are not looked at.
  for (const std::uint32_t l : i->second.Liees)
    if (CoursTenu(KPartie, l, place)) return true;
  return false;
}

bool TPermanenceClasse::Liees(std::uint32_t partie1, std::uint32_t partie2) const {
  const auto i = parties_.find(partie1);
  return i != parties_.end() && Contient(i->second.Liees, partie2);
}

// Sets the first and last held slot of each resource for each worked day. With courses held at
// slots 2, 3 and 6 the bounds are 2 and 6: a gap at slot 4 lies within the day, slot 8 does not.
void TPermanenceClasse::CalculerJours() {
  const std::int32_t ppj = W::PlacesParJour();
  const auto jours = static_cast<std::size_t>(std::max(W::NombreJours(), 0));
  for (std::uint8_t g : {KClasse, KPartie}) {
    auto& premieres = premieres_[g - KClasse];
    auto& dernieres = dernieres_[g - KClasse];
    premieres.assign(jours, {});
    dernieres.assign(jours, {});
    for (std::size_t r = 0; r < jours; ++r)
      for (const std::uint32_t ressource : g == KClasse ? Classes : PartiesDeClasse) {
        // These starting values form an empty interval: if no course is held that day, no slot is
        // both at least ppj and at most 0, so Ajouter refuses the whole day.
        std::int32_t premiere = ppj, derniere = 0;
        for (std::int32_t i = 0; i < ppj; ++i)
          if (TenuPour(g, ressource, static_cast<std::int32_t>(r) * ppj + i)) {
            premiere = std::min(premiere, i);
            derniere = i;
          }
        premieres[r][ressource] = premiere;
        dernieres[r][ressource] = derniere;
      }
  }
}

// ---- The rules of a place

namespace WinPermanenceClasse {

// Asks the plugged-in service. Without one the state is 0, which EstEtatTenu takes as held, so
// each course then extends the day of its resource.
std::uint8_t EtatCoursAPlace(std::uint32_t cours, std::int32_t place, int semaine,
                             std::uint8_t genre, std::uint32_t ressource) {
  return Services.EtatCoursAPlace ? Services.EtatCoursAPlace(cours, place, semaine, genre, ressource)
                                  : 0;
}

bool EstEtatTenu(std::uint8_t etat) { return etat == 0 || etat == 5 || etat == 6; }

// At least 1, because places are divided by this number and reduced modulo it.
std::int32_t PlacesParJour() { return std::max(WinPreference::InfosBaseCourante().PlacesParJour, 1); }

// Counts the worked days alone; day ranks and places run over these days, with no places for the
// closed ones.
int NombreJours() {
  int n = 0;
  for (const std::uint8_t j : WinPreference::InfosBaseCourante().JoursOuvres) n += j ? 1 : 0;
  return n;
}

double DateDeLaPlace(int semaine, std::int32_t place) {
  const auto& infos = WinPreference::InfosBaseCourante();
  // The rank among the worked days is turned into a day index, since closed days take up dates but
  // no places. Week 3 with index 1 gives the start of the year + 14 + 1 days.
  const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, place / PlacesParJour());
  return static_cast<double>(static_cast<std::int64_t>(infos.DateDebutAnnee)) +
         7.0 * (semaine - 1) + indice;
}

bool EstPlaceFeriee(int semaine, std::int32_t place) {
  return WinJourFerie::EstJourFerie(DateDeLaPlace(semaine, place));
}

// Gives the lunch slots as a half-open interval kept within the day. An end before the start
// yields an empty interval, so no slot is excluded.
void PlacesDemiPension(std::int32_t& debut, std::int32_t& fin) {
  const auto& dp = WinPreference::InfosBaseCourante().DemiPension;
  debut = std::clamp(dp.DebutDemiPension, 0, PlacesParJour());
  fin = std::clamp(dp.FinDemiPension, 0, PlacesParJour());
  if (fin < debut) fin = debut;
}

// With lunch from 4 to 6, slots 4 and 5 are left out and slot 6 counts again. PlageDemiPension
// makes every place count.
bool EstPlaceComptee(std::int32_t place, std::uint8_t plagesHoraires) {
  if (plagesHoraires & TPermanenceClasse::PlageDemiPension) return true;
  std::int32_t debut = 0, fin = 0;
  PlacesDemiPension(debut, fin);
  const std::int32_t i = place % PlacesParJour();
  return i < debut || i >= fin;
}

// The week must lie within 1 to 52 and belong to at least one of the two week sets of the
// database.
bool EstSemaineAB(int semaine) {
  if (semaine < 1 || semaine > 52) return false;
  const auto& infos = WinPreference::InfosBaseCourante();
  return infos.SemainesQ1.Contient(semaine) || infos.SemainesQ2.Contient(semaine);
}

bool EstSemaineB(int semaine) {
  return WinFrequence::SemaineDeNumero(semaine) == WinFrequence::SemaineB;
}

// Picks the half of the occupation that matches the week. A place outside the table reads as 0,
// that is, a cell with neither course nor flag.
std::uint32_t CelluleSemaine(const TOccupation& occupation, int semaine, std::int32_t place) {
  const std::vector<std::uint32_t>& moitie = EstSemaineB(semaine) ? occupation.B : occupation.A;
  return place >= 0 && static_cast<std::size_t>(place) < moitie.size()
             ? moitie[static_cast<std::size_t>(place)]
             : 0;
}

void Initialiser() {
  Crochets::Declarer("WinPermanenceClasse::Services", "zem_print_plannings", Services,
                     {ZEM_CROCHET(TServices, EtatCoursAPlace, "FicAffPermanenceEleve")});
}

// Empties the services, after which EtatCoursAPlace falls back to state 0.
void Finaliser() { Services = {}; }

}  // namespace WinPermanenceClasse
}  // namespace zem
