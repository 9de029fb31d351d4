/*
 * Works out which school weeks are Q1 and which are Q2, and brings the courses into line with the
 * result. The stored week sets are read into a table of one kind per week, the table is shifted or
 * rebuilt, and AppliquerTableauQuinzaines splits it into three sets again and stores them. The
 * holiday path and the reset path both end in that function, which alone holds the rollback. The
 * shared state is the current base's record, changed in place, so former values have to be copied
 * before a step that recomputes them.
 */
#include "calendar/WinAffFrequence.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calendar/WinDomaineCourant.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/repartition/WinRepar.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffFrequence {

namespace {

// Initialiser registers these texts and T looks them up by key, so a key renamed here must be
// renamed at its T call too.
const Traduction::TTexte Textes[] = {
    {"FicEtatModifSemainesFeriees",
     "Les semaines de vacances ont changé. Voulez-vous que l'alternance des semaines Q1 et Q2 "
     "se poursuive de part et d'autre des vacances ?"},
    {"WinAffFrequenceEchec",
     "Les semaines Q1 et Q2 n'ont pas pu être modifiées : la base est restée telle qu'elle "
     "était."},
    {"WinAffFrequenceModificationImpossible", "Modification des semaines impossible"},
    {"FicAffFrequenceTraitementEnCours", "Replacement des cours en cours..."},
    {"FicAffFrequenceDesCoursDepositionnes",
     "Des cours ont été dépositionnés : leur place n'est plus libre sur leurs nouvelles "
     "semaines."},
};

std::string T(const char* cle) { return Traduction::Traduire(cle); }

// Gives a reference to the live record, not a copy: what is read through it changes as soon as the
// week sets or the holidays are stored.
TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// Week w must lie in 1 to 52. The index is not checked, and week 0 would wrap to a huge unsigned
// index.
std::uint8_t& Semaine(TTableauQuinzaines& t, int w) { return t[static_cast<std::size_t>(w - 1)]; }

// The week kind of the courses each set serves: every week, Q1, Q2.
constexpr std::array<std::uint8_t, 3> TypesDesEnsembles = {
    WinFrequence::SemaineAB, WinFrequence::SemaineA, WinFrequence::SemaineB};

// The placed courses of a kind brought onto the weeks of their kind: those
// with potential weeks left in it keep them, the others leave the grid.
void RestreindreCoursDuType(std::uint8_t type, const TypeDomaineHebdomadaire& semaines) {
  TUniteTable& cours = WinCours::Unite();
  std::vector<std::uint32_t> aTraiter;
  // The numbers are gathered first and the courses changed afterwards, because going to a course
  // and restricting it work on the current record of the very table being walked.
  cours.Parcourir(
      0,
      [&] {
        aTraiter.push_back(cours.NumeroCourant());
        return false;
      },
      [&] {
        const TCours& c = *WinCours::Unite().Tampon();
        return WinCours::EstPlace(c.Etat) && c.Periode == type;
      });
  TGardePosition garde(cours);
  for (const std::uint32_t n : aTraiter)
    // A course unplaced with its parent on the way is no longer placed.
    if (WinCours::AllerAuCours(n) && WinCours::EstPlace(WinCours::Unite().Tampon()->Etat))
      WinCours::RestreindreCoursPlacesAuxSemaines(semaines);
}

// The periods made only of weeks of one kind, Q1 or Q2, that hold a week
// the new table gives the other kind.
std::vector<std::uint32_t> PeriodesModifiees(const TTableauQuinzaines& tableau) {
  const TypeInfosBase& infos = Infos();
  std::vector<std::uint32_t> periodes;
  WinPeriode::Unite().Parcourir(0, [&] {
    const TypeDomaineHebdomadaire& d = WinPeriode::Unite().Tampon()->DomainePeriode;
    // A period is passed over when it is empty or when it has weeks outside Q1 and also weeks
    // outside Q2. One that mixes both kinds, or holds a holiday week, is therefore left out.
    if (d.Vide() || (!(d - infos.SemainesQ1).Vide() && !(d - infos.SemainesQ2).Vide()))
      return false;
    for (int w = 1; w <= 52; ++w) {
      if (!d.Contient(w)) continue;
      const std::uint8_t v = tableau[static_cast<std::size_t>(w - 1)];
      // With a period of weeks 3 and 5, both Q1 so far, a table giving week 5 kind 2 selects the
      // period, since SemainesQ2 does not hold week 5 yet. This only works while the former sets
      // are still stored.
      if ((v == 1 && !infos.SemainesQ1.Contient(w)) || (v == 2 && !infos.SemainesQ2.Contient(w))) {
        periodes.push_back(WinPeriode::Unite().NumeroCourant());
        break;
      }
    }
    return false;
  });
  return periodes;
}

// The placed every-week courses, not the year's whole, holding every week
// of one of those periods that belongs to their calendar.
std::vector<std::uint32_t> CoursCouvrantLesPeriodes(const std::vector<std::uint32_t>& periodes) {
  std::vector<std::uint32_t> cours;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils ||
        !WinCours::EstPlace(c.Etat) || c.Periode != WinFrequence::SemaineAB ||
        c.DomainePotentiel == annee)
      return false;
    for (const std::uint32_t p : periodes) {
      if (!WinPeriode::PeriodeDansCalendrier(p, c.Calendrier)) continue;
      const TypeDomaineHebdomadaire d =
          WinPeriode::Unite().Valeur(p, &TPeriode::DomainePeriode);
      // An empty difference means the course may take every week of the period. For a period of
      // weeks 3 and 5, potential weeks 1, 3, 5, 7 leave nothing and the course is taken; potential
      // week 3 alone leaves week 5 and it is not. The break keeps a course covering several
      // periods from being listed twice.
      if ((d - c.DomainePotentiel).Vide()) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        break;
      }
    }
    return false;
  });
  return cours;
}

// Each course taken off the grid and placed again at its place, state and
// weeks where its resources let it on the new weeks; those that cannot stay
// off the grid and are told.
void ReplacerCours(const std::vector<std::uint32_t>& cours) {
  bool depositionnes = false;
  Patience::ExecuterEnPatientant(T("FicAffFrequenceTraitementEnCours"), [&] {
    for (const std::uint32_t n : cours) {
      if (!WinCours::AllerAuCours(n)) continue;
      // Copied by value: the place, state and weeks must outlive the unplacing just below, which
      // changes the course they are read from.
      const TCours c = *WinCours::Unite().Tampon();
      WinCours::PlacerCoursCourant(WinCours::NonPlace, c.EstExtrait, TypeDomaineHebdomadaire{},
                                   c.Periode, WinCours::PlaceNonPlace());
      // The course is off the grid at this point, so its own former placing does not count against
      // it in the test. It is selected again before the test and again before the placing, as both
      // act on the current course.
      if (WinCours::AllerAuCours(n) &&
          WinRessourceLibre::PeutPlacerCoursCourant(c.Place, c.Duree, c.Periode, c.DomaineCours) &&
          WinCours::AllerAuCours(n))
        WinCours::PlacerCoursCourant(c.Etat, c.EstExtrait, c.DomaineCours, c.Periode, c.Place);
      else
        depositionnes = true;
    }
  });
  // Told once after the loop, however many courses lost their place.
  if (depositionnes)
    VclDialogue::AfficherMessage(true, T("FicAffFrequenceDesCoursDepositionnes"), {},
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

TTableauQuinzaines LireTableauQuinzaines() {
  const TypeInfosBase& infos = Infos();
  TTableauQuinzaines t{};
  // Starting from 2 makes week 1 a Q1 week when it belongs to neither set.
  std::uint8_t dernier = 2;
  for (int w = 1; w <= 52; ++w) {
    if (infos.SemainesQ1.Contient(w))
      dernier = 1;
    else if (infos.SemainesQ2.Contient(w))
      dernier = 2;
    else {
      // The variable dernier is left alone here, so a whole run of holiday weeks takes one kind,
      // opposite to the last school week. With week 1 in Q1, week 2 in Q2 and weeks 3 and 4 in
      // neither, the table begins 1, 2, 1, 1.
      Semaine(t, w) = dernier == 1 ? 2 : 1;
      continue;
    }
    Semaine(t, w) = dernier;
  }
  return t;
}

TTableauQuinzaines TableauCyclique(const TypeDomaineHebdomadaire& feriees) {
  TTableauQuinzaines t{};
  std::uint8_t v = 1;
  for (int w = 1; w <= 52; ++w) {
    Semaine(t, w) = v;
    // The kind only flips after a school week. With weeks 3 and 4 as holidays the table runs 1, 2,
    // 1, 1, 1, 2: week 5 is Q1, following on from week 2.
    if (!feriees.Contient(w)) v = v == 1 ? 2 : 1;
  }
  return t;
}

void DecalerTableau(TTableauQuinzaines& tableau, int apres, int jusqua) {
  // The expression v % 2 + 1 swaps 1 and 2. Both bounds are clamped to the year, and an empty
  // range, such as after week 52, changes nothing.
  for (int w = std::max(apres + 1, 1); w <= std::min(jusqua, 52); ++w)
    Semaine(tableau, w) = static_cast<std::uint8_t>(Semaine(tableau, w) % 2 + 1);
}

WinDomaine::TSemainesFrequences SemainesDeTableau(const TTableauQuinzaines& tableau,
                                                  const TypeDomaineHebdomadaire& feriees) {
  WinDomaine::TSemainesFrequences f;
  f[0] = TypeDomaineHebdomadaire::Intervalle(1, 52) - feriees;
  for (int w = 1; w <= 52; ++w) {
    if (feriees.Contient(w)) continue;
    const std::uint8_t v = tableau[static_cast<std::size_t>(w - 1)];
    // The kind serves directly as the index of the set, 1 for Q1 and 2 for Q2. Another value
    // leaves the week in the every-week set alone.
    if (v == 1 || v == 2) f[v].Inclure(w);
  }
  return f;
}

TTableauQuinzaines TableauApresFeriees(TTableauQuinzaines t,
                                       const TypeDomaineHebdomadaire& anciennes,
                                       const TypeDomaineHebdomadaire& nouvelles, bool reporter) {
  for (int w = 1; w <= 52; ++w) {
    const bool entre = nouvelles.Contient(w) && !anciennes.Contient(w);
    const bool sort = anciennes.Contient(w) && !nouvelles.Contient(w);
    if (reporter) {
      // If week 3 of 1, 2, 1, 2, 1 becomes a holiday, weeks 4 and 5 flip and give 1, 2, 1, 1, 2:
      // the school weeks around it still read 1, 2, then 1, 2. Each week that joins or leaves
      // causes its own shift, so two of them cancel out further on.
      if (entre || sort) DecalerTableau(t, w, 52);
    } else if (sort) {
      int fin = w;
      while (fin < 52 && anciennes.Contient(fin + 1)) ++fin;
      // Repeated for each week of the run, the shifts build the alternation. If weeks 3 to 5 all
      // hold 1, the pass at week 3 gives 1, 2, 2 and the pass at week 4 gives 1, 2, 1; week 6 is
      // never touched by this run.
      DecalerTableau(t, w, fin);
    }
  }
  return t;
}

bool AppliquerTableauQuinzaines(const TTableauQuinzaines& tableau, bool traiterCours) {
  // A full copy, because the record behind Infos() is overwritten below and this is what a refused
  // change goes back to.
  const TypeInfosBase avant = Infos();
  const WinDomaine::TSemainesFrequences f = SemainesDeTableau(tableau, avant.SemainesFeriees);
  const WinDomaine::TSemainesFrequences stockees = {avant.SemainesAnnee, avant.SemainesQ1,
                                                    avant.SemainesQ2};
  bool fait = true;
  // Read while the former sets are stored.
  const std::vector<std::uint32_t> periodes =
      traiterCours ? PeriodesModifiees(tableau) : std::vector<std::uint32_t>{};
  if (traiterCours) {
    Xi::TJournal journal;
    // The unavailabilities and wishes follow their kind of week, read from
    // the sets still stored.
    WinDisponibilite::RepartirSemainesABDisponibilites(f[1], f[2]);
    // The courses read their new weeks from the base while they are fitted.
    WinDomaine::AffecterSemainesFrequences(f);
    // Only sets that differ are treated. Swapping Q1 and Q2 leaves the every-week set as it was,
    // so its courses are not restricted; a new holiday week changes that set as well as the one it
    // was taken from.
    for (std::size_t i = 0; i < f.size(); ++i)
      if (!(f[i] == stockees[i])) RestreindreCoursDuType(TypesDesEnsembles[i], f[i]);
    // A course keeps no distribution mode its new weeks no longer allow.
    std::vector<std::uint32_t> avecMode;
    WinCours::Unite().Parcourir(0, [&avecMode] {
      const TCours& c = *WinCours::Unite().Tampon();
      if (c.Parente != WinCours::CoursFils && c.ModeRepartition != 0)
        avecMode.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : avecMode)
      if (WinCours::AllerAuCours(c) && !WinRepar::ModeCoursCourantPossible())
        WinCours::ModifierModeRepartitionCoursCourant(0);
    // Asked once all the course changes are made, so that a refusal at any of them undoes the lot.
    fait = !journal.ChangementRefuse();
    if (!fait) journal.Annuler();
  }
  if (fait) {
    // Without traiterCours this is the only place where the sets are stored.
    WinDomaine::AffecterSemainesFrequences(f);
    UniteTable::SignalerBaseModifiee();
    // The resources' and courses' computed values stand on the old weeks.
    if (NetBase::BaseCourante == 0 && Services.RecompterServicesDemiPension)
      Services.RecompterServicesDemiPension();
    WinMAJRessource::MarquerToutesRessources();
    if (Services.MarquerTousCoursAReclasser) Services.MarquerTousCoursAReclasser();
    // The list is empty without traiterCours, so no course is taken off the grid then.
    if (!periodes.empty()) {
      const std::vector<std::uint32_t> cours = CoursCouvrantLesPeriodes(periodes);
      if (!cours.empty()) ReplacerCours(cours);
    }
    return true;
  }
  // Reached only with traiterCours. Storing the former sets through AffecterSemainesFrequences
  // also computes the evaluated weeks again, which putting the record back does not do.
  Infos() = avant;
  WinDomaine::AffecterSemainesFrequences(stockees);
  VclDialogue::AfficherMessage(true, T("WinAffFrequenceEchec"),
                               T("WinAffFrequenceModificationImpossible"), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
  return false;
}

bool RepercuterSemainesFeriees(const TypeDomaineHebdomadaire& anciennes, bool reporter,
                               bool traiterCours) {
  return AppliquerTableauQuinzaines(TableauApresFeriees(LireTableauQuinzaines(), anciennes,
                                                        Infos().SemainesFeriees, reporter),
                                    traiterCours);
}

bool RecalculerSemainesFeriees(bool demander, bool traiterCours) {
  const TypeDomaineHebdomadaire anciennes = Infos().SemainesFeriees;
  WinJourFerie::RecalculerSemainesFeriees();
  // With the same holidays the Q1 and Q2 sets stay untouched and no question is asked.
  if (Infos().SemainesFeriees == anciennes) return true;
  // Without demander the dialogue is not shown and the alternation is not carried on; when it is
  // shown, only Yes carries it on.
  const bool reporter =
      demander && VclDialogue::AfficherMessage(true, T("FicEtatModifSemainesFeriees"), {},
                                               gmConfirmation,
                                               BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) ==
                      mrYes;
  return RepercuterSemainesFeriees(anciennes, reporter, traiterCours);
}

bool ReinitialiserQuinzaines(bool traiterCours) {
  // Must come first: the cyclic table is built from the holiday weeks this call computes. If it
  // fails, the reset stops there.
  if (!RecalculerSemainesFeriees(false, traiterCours)) return false;
  return AppliquerTableauQuinzaines(TableauCyclique(Infos().SemainesFeriees), traiterCours);
}

void Initialiser() {
  Crochets::Declarer("WinAffFrequence::Services", "zem_calendar", Services,
                     {
                         ZEM_CROCHET(TServices, RecompterServicesDemiPension, "ViolationsZEM"),
                         ZEM_CROCHET(TServices, MarquerTousCoursAReclasser, "ViolationsZEM"),
                     });
  // Empties the hooks, so the functions that fill them have to be installed after this call.
  Services = {};
  Traduction::AjouterTextes(Textes);
}

void Finaliser() { Services = {}; }

}  // namespace zem::WinAffFrequence
