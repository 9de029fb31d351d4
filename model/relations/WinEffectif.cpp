/*
 * Gives the head count of classes, parts, groups and rooms, and checks the rooms of a course
 * against it. CalculerEffectifs fills a working stock with calculated counts, first from pupils
 * and then for groups from their components, and runs after a base's tables are read.
 * EffectifRessourceCourante prefers a resource's own count and falls back on that stock. The
 * course functions add up these counts period by period through the walks in Services. Nearly all
 * of it works on current records, so the walks must make each resource current before its count is
 * asked for.
 */
#include "model/relations/WinEffectif.h"

#include <cstddef>
#include <limits>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/StocksDeTravail.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinSalle.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::WinEffectif {

namespace {

using E = TEffectifCalcule;

// Adding and removing the reading step must use the same name, hence the constant.
constexpr const char* NomEtapeLecture = "WinEffectif";

// The key is Genre then Numero, described by offset and size, so these entries must follow any
// change to those fields of E.
TStockDeTravail& Stock() {
  static TStockDeTravail stock("WinEffectif", sizeof(E),
                               {{true,
                                 {{offsetof(E, Genre), 1, Comparai::ComparaisonCaracteres},
                                  {offsetof(E, Numero), 4, Comparai::ComparaisonCardinaux}}}});
  return stock;
}

// The setter of the own head count of the groups, classes and parts (its
// field number), through which the table known by name gives it.
std::uint8_t ChampEffectif(TGenreRessource genre) {
  switch (genre) {
    case TGenreRessource::Groupe:
      return 0x02;
    case TGenreRessource::Classe:
      return 0x04;
    case TGenreRessource::PartieDeClasse:
      return 0x02;
    default:
      return 0xFF;
  }
}

// 0 stands for no count of its own, which is what makes EffectifRessourceCourante turn to the
// stock. Negative values are brought to 0 before the conversion, as -1 would otherwise become
// 4294967295. For a room the count is its capacity.
std::uint32_t EffectifPropreCourant(TGenreRessource genre) {
  if (genre == TGenreRessource::Salle) {
    const std::int32_t capacite = WinSalle::CapaciteSalleCourante();
    return capacite > 0 ? static_cast<std::uint32_t>(capacite) : 0;
  }
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u || genre == TGenreRessource::Professeur) return 0;
  const std::int64_t v = u->ValeurDuModificateur(u->NumeroCourant(), ChampEffectif(genre));
  return v > 0 ? static_cast<std::uint32_t>(v) : 0;
}

void Inserer(TGenreRessource genre, std::uint32_t numero, std::uint32_t effectif) {
  auto* e = static_cast<E*>(Stock().Handle());
  // The handle is also the stock's record buffer. It is null while the stock does not exist, and
  // the count is then dropped.
  if (!e) return;
  *e = E{};
  e->Genre = OctetDe(genre);
  e->Numero = numero;
  e->Effectif = effectif;
  Xi::Inserer(e);
}

// The head counts summed over the periods of the current course meeting the
// weeks: the action judges each period from its count; false when none is
// walked.
bool ParcourirEffectifsDesPeriodes(const TypeDomaineHebdomadaire& semaines,
                                   const std::function<bool(const TypeDomaineHebdomadaire& periode,
                                                            std::uint32_t effectif)>& action) {
  // Both walks are needed, and callers may use the second one in their action without testing it
  // again.
  if (!Services.ParcourirPeriodesCoursCourant || !Services.ParcourirRessourcesDeGenreCoursCourant)
    return false;
  return Services.ParcourirPeriodesCoursCourant(
      semaines, [&](const TypeDomaineHebdomadaire& periode) {
        // The sum is kept in 64 bits and capped when handed over, so a huge total cannot wrap
        // round to a small one.
        std::uint64_t effectif = 0;
        // Groups are not added, only classes and parts. A class of 28 and a part of 14 linked in
        // the same period give 42.
        for (TGenreRessource genre : {TGenreRessource::Classe, TGenreRessource::PartieDeClasse})
          Services.ParcourirRessourcesDeGenreCoursCourant(genre, periode, [&] {
            effectif += EffectifRessourceCourante(genre);
            return false;
          });
        return action(periode, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                   effectif, std::numeric_limits<std::uint32_t>::max())));
      });
}

// The periods and the links of the courses, until a test puts others in
// their place.
TServices ServicesDesCours() {
  TServices s;
  s.ParcourirPeriodesCoursCourant =
      [](const TypeDomaineHebdomadaire& semaines,
         const std::function<bool(const TypeDomaineHebdomadaire& periode)>& action) {
        // Without a current course the buffer holds no calendar to read.
        if (WinCours::Unite().NumeroCourant() == 0) return false;
        // The last function keeps the periods that meet the weeks asked for, but the action
        // receives the period's whole set of weeks, not just the common ones.
        return WinPeriode::ParcourirPeriodesDuCalendrier(
            WinCours::Unite().Tampon()->Calendrier,
            [&] { return action(WinPeriode::Unite().Tampon()->DomainePeriode); }, true, true,
            [&] { return WinPeriode::PeriodeCouranteRencontre(semaines); });
      };
  s.ParcourirRessourcesDeGenreCoursCourant = [](TGenreRessource genre,
                                                const TypeDomaineHebdomadaire& semaines,
                                                const std::function<bool()>& action) {
    // The genre is checked first, so the walk of the links is never started with a value that is
    // not a resource genre.
    return EstGenreRessource(genre) &&
           WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
               OctetDe(genre), [&](TInfosRessourceParcourue&) { return action(); }, nullptr, false,
               false, false, semaines);
  };
  return s;
}

}  // namespace

void CreerStockEffectifs() { Stock().Creer(); }

void DetruireStockEffectifs() { Stock().Detruire(); }

void* StockEffectifs() { return Stock().Handle(); }

void CalculerEffectifs() {
  CreerStockEffectifs();
  // Classes and parts get a calculated count only when the base manages pupils and the counting
  // service is set. They must be entered before the groups, whose totals may look them up in the
  // stock.
  if (WinPreference::InfosBaseCourante().GererEleves && Services.NombreDElevesRessourceCourante)
    for (TGenreRessource genre : {TGenreRessource::Classe, TGenreRessource::PartieDeClasse})
      if (TUniteTable* u = WinRessource::UniteRessource(genre))
        u->Parcourir(0, [&] {
          Inserer(genre, u->NumeroCourant(), Services.NombreDElevesRessourceCourante(genre));
          return false;
        });
  TUniteTable* groupes = WinRessource::UniteRessource(TGenreRessource::Groupe);
  if (!groupes) return;
  groupes->Parcourir(0, [&] {
    std::uint64_t total = 0;
    WinRelationGroupeComposante::ParcourirComposantesDuGroupeCourantParGenre(
        [&](TGenreRessource genre) {
          // Each component counts with its own number or, failing that, the one just stored: a
          // class set to 30 and a part without a number but with 12 pupils make a group of 42.
          total += EffectifRessourceCourante(genre);
          return false;
        });
    Inserer(TGenreRessource::Groupe, groupes->NumeroCourant(),
            static_cast<std::uint32_t>(
                std::min<std::uint64_t>(total, std::numeric_limits<std::uint32_t>::max())));
    return false;
  });
}

std::uint32_t EffectifCalculeRessourceCourante(TGenreRessource genre) {
  auto* e = static_cast<E*>(Stock().Handle());
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!e || !u || u->NumeroCourant() == 0) return 0;
  *e = E{};
  // The same buffer carries the key in and the record found out. It is cleared beforehand, and
  // Effectif is read only if the status says the record was found, so an absent resource gives 0.
  e->Genre = OctetDe(genre);
  e->Numero = u->NumeroCourant();
  Xi::Chercher(e, 1);
  return Xi::Statut == Xi::StatutTrouve ? e->Effectif : 0;
}

std::uint32_t EffectifRessourceCourante(TGenreRessource genre) {
  if (genre == TGenreRessource::Professeur || !EstGenreRessource(genre)) return 0;
  const std::uint32_t propre = EffectifPropreCourant(genre);
  // A count entered by hand wins even when it differs: 25 entered and 27 calculated give 25, while
  // 0 entered gives 27.
  return propre != 0 ? propre : EffectifCalculeRessourceCourante(genre);
}

std::uint32_t EffectifRessource(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  // The count is made by the current-record function while SurLArticle stands on the record of
  // that number.
  return u ? UniteTable::SurLArticle(*u, numero,
                                     [genre] { return EffectifRessourceCourante(genre); })
           : 0;
}

std::string TexteEffectifCalculeRessourceCourante(TGenreRessource genre) {
  return IntToStr(EffectifCalculeRessourceCourante(genre));
}

std::string TexteEffectifRessourceCourante(TGenreRessource genre) {
  return IntToStr(EffectifRessourceCourante(genre));
}

std::string TexteEffectifRessource(TGenreRessource genre, std::uint32_t numero) {
  return IntToStr(EffectifRessource(genre, numero));
}

std::uint32_t EffectifMaxCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  std::uint32_t maximum = 0;
  ParcourirEffectifsDesPeriodes(semaines,
                                [&](const TypeDomaineHebdomadaire&, std::uint32_t effectif) {
                                  if (effectif > maximum) maximum = effectif;
                                  // Answering false takes the walk through every period: counts of
                                  // 30, 42 and 28 give 42. The maximum stays 0 when no period is
                                  // walked.
                                  return false;
                                });
  return maximum;
}

bool SalleTropPetiteCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  constexpr std::int32_t Infini = std::numeric_limits<std::int32_t>::max();
  // The walk ends at the first period whose rooms are too small, and the answer is then true.
  return ParcourirEffectifsDesPeriodes(
      semaines, [&](const TypeDomaineHebdomadaire& periode, std::uint32_t effectif) {
        std::int32_t places = 0;
        // The capacities of all the rooms of the period add up in places, and the answer of
        // SommerCapacites decides whether the walk of the rooms goes on.
        Services.ParcourirRessourcesDeGenreCoursCourant(
            TGenreRessource::Salle, periode, [&] { return WinSalle::SommerCapacites(places); });
        // Infini is never too small, and a negative sum is ruled out before the conversion to
        // unsigned. Rooms of 24 and 16 give 40 places: 42 pupils are too many, 40 fit. Without any
        // room places stays 0, so a count above 0 is enough to answer true.
        return places != Infini && places >= 0 && static_cast<std::uint32_t>(places) < effectif;
      });
}

void Initialiser() {
  Crochets::Declarer(
      "WinEffectif::Services", "zem_model", Services,
      {
          ZEM_CROCHET(TServices, NombreDElevesRessourceCourante, "WinRelationRessourceEleve"),
          ZEM_CROCHET(TServices, ParcourirPeriodesCoursCourant, "WinEffectif"),
          ZEM_CROCHET(TServices, ParcourirRessourcesDeGenreCoursCourant, "WinEffectif"),
      });
  // Sets the two walks and leaves NombreDElevesRessourceCourante empty. The whole structure is
  // replaced, so the module that counts pupils must set its service afterwards.
  Services = ServicesDesCours();
  Stock().Inscrire();
  // A base read shows its head counts at once, in every list and sheet,
  // without waiting for a screen that counts them again.
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresLectureTables, 3, NomEtapeLecture,
                        [](std::int32_t, bool) {
                          CalculerEffectifs();
                          return true;
                        });
}

void Finaliser() {
  // The step is removed before the stock is freed, so that no later reading of a base fills a
  // stock already released.
  WinBase::RetirerEtape(WinBase::TMomentBase::ApresLectureTables, NomEtapeLecture);
  Stock().Liberer();
}

}  // namespace zem::WinEffectif
