/*
 * Reads the working time maxima of the selected teachers and classes into list items and check
 * boxes, and writes the user's choices back. Both directions first filter the selection with
 * RessourcesAvecMaxima, and the size of the filtered list decides whether items are shifted by one
 * for "as is". Writing goes resource by resource: the current value is read, a field is modified
 * only if it differs, and the changed resources are collected. They are then passed in one call to
 * the hook in Services, the only state kept here.
 */
#include "ui/grids/contraintes/WinJoursGarantis.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"

namespace zem::WinJoursGarantis {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicMaxHrTelQuel", "Tel quel"},
    {"FicMaxHrSans", "Sans"},
    {"FicJoursGarantisTelQuel", "Tel quel"},
};

// The first member of a TRessource holds the genre as a byte, so the enum values are converted
// once for the comparisons below.
const std::uint8_t GenreProfesseur = OctetDe(TGenreRessource::Professeur);
const std::uint8_t GenreClasse = OctetDe(TGenreRessource::Classe);

// The value an item writes: nothing for the "as is" item of several
// resources.
bool ValeurDeItem(int item, bool plusieurs, std::int32_t& valeur) {
  // A negative item writes nothing either. When the answer is false, valeur keeps its previous
  // content, so callers must test the result before using it. Item 3 writes 2 with several
  // resources and 3 with a single one.
  if (item < 0 || (plusieurs && item == 0)) return false;
  valeur = plusieurs ? item - 1 : item;
  return true;
}

TCoche CocheCommune(const std::vector<bool>& valeurs) {
  // An empty list has no front element to compare with, so it is answered first, as unchecked.
  if (valeurs.empty()) return TCoche::Non;
  if (std::any_of(valeurs.begin(), valeurs.end(), [&](bool v) { return v != valeurs.front(); }))
    return TCoche::Grisee;
  return valeurs.front() ? TCoche::Oui : TCoche::Non;
}

// One field of a resource written when the value differs: the resource is
// then counted as changed.
template <class F>
void Ecrire(std::int32_t ancienne, std::int32_t nouvelle, bool& change, F&& modifier) {
  // The flag is only ever raised, so one flag can gather the outcome of several fields of a
  // resource. A modifier answering false leaves it as it was.
  if (ancienne == nouvelle) return;
  if (modifier(nouvelle)) change = true;
}

}  // namespace

// Order and duplicates are kept. Callers take "several" from the size of this result: one teacher
// selected with three rooms counts as a single resource, and its lists have no "as is" item.
std::vector<TRessource> RessourcesAvecMaxima(const std::vector<TRessource>& ressources) {
  std::vector<TRessource> r;
  for (const TRessource& x : ressources)
    if (x.first == GenreProfesseur || x.first == GenreClasse) r.push_back(x);
  return r;
}

// A class leaves the two guaranteed free fields at 0, and a resource of another genre gets the
// defaults of TValeurs throughout.
TValeurs LireValeurs(const TRessource& r) {
  TValeurs v;
  if (r.first == GenreProfesseur) {
    auto& u = WinProfesseur::Unite();
    v.MaxJour = u.Valeur(r.second, &TProfesseur::MaxHeuresParJour);
    v.MaxMatin = u.Valeur(r.second, &TProfesseur::MaxHeuresMatin);
    v.MaxApresMidi = u.Valeur(r.second, &TProfesseur::MaxHeuresApresMidi);
    v.JoursLibres = u.Valeur(r.second, &TProfesseur::JoursLibresGarantis);
    v.DemiJoursLibres = u.Valeur(r.second, &TProfesseur::DemiJoursLibresGarantis);
    v.MaxMatins = u.Valeur(r.second, &TProfesseur::MaxMatinsTravailles);
    v.MaxApresMidis = u.Valeur(r.second, &TProfesseur::MaxApresMidisTravailles);
    v.UneDemiJournee = u.Valeur(r.second, &TProfesseur::TravailEnDemiJournee);
  } else if (r.first == GenreClasse) {
    auto& u = WinClasse::Unite();
    v.MaxJour = static_cast<std::int32_t>(u.Valeur(r.second, &TClasse::MaxHeuresParJour));
    v.MaxMatin = static_cast<std::int32_t>(u.Valeur(r.second, &TClasse::MaxHeuresMatin));
    v.MaxApresMidi = static_cast<std::int32_t>(u.Valeur(r.second, &TClasse::MaxHeuresApresMidi));
    v.MaxMatins = u.Valeur(r.second, &TClasse::MaxMatinsTravailles);
    v.MaxApresMidis = u.Valeur(r.second, &TClasse::MaxApresMidisTravailles);
    v.UneDemiJournee = u.Valeur(r.second, &TClasse::TravailEnDemiJournee);
  }
  return v;
}

int ItemCommun(const std::vector<std::int32_t>& valeurs, bool plusieurs, int nombreItems) {
  // The clamp below needs an upper bound of at least 0, hence the refusal of a list without items.
  if (valeurs.empty() || nombreItems <= 0) return 0;
  if (std::any_of(valeurs.begin(), valeurs.end(), [&](std::int32_t v) { return v != valeurs[0]; }))
    return 0;
  // The sum is made in 64 bits so that adding 1 to the largest 32-bit value cannot overflow. In a
  // list of 7 items with several resources, a shared value of 8 gives 9, which is brought down to
  // the last item, 6.
  const std::int64_t item = static_cast<std::int64_t>(valeurs[0]) + (plusieurs ? 1 : 0);
  return static_cast<int>(std::clamp<std::int64_t>(item, 0, nombreItems - 1));
}

TLongueurs LongueursDemiJournees(int placesParJour, int debutPause, int finPause, int maxJour) {
  TLongueurs l;
  // With 20 places and a break from 8 to 11, the morning gets 19 / 2 = 9 places and the afternoon
  // the other 11. A day maximum of 10 then leaves 9 and 10. The inner maximum keeps the clamp's
  // bounds in order if the day has a negative number of places.
  l.Matin = std::clamp((debutPause + finPause) / 2, 0, std::max(placesParJour, 0));
  l.ApresMidi = std::max(placesParJour - l.Matin, 0);
  if (maxJour > 0) {
    l.Matin = std::min(l.Matin, maxJour);
    l.ApresMidi = std::min(l.ApresMidi, maxJour);
  }
  return l;
}

std::string TexteMaxHoraire(int v, int placesParHeure) {
  if (v < 0) return Traduction::Traduire("FicMaxHrTelQuel");
  if (v == 0) return Traduction::Traduire("FicMaxHrSans");
  const int pph = std::max(placesParHeure, 1);
  const Times::TReglages& reglages = Times::Reglages();
  const bool minutes = reglages.SaisieEnMinutes;
  // With 4 places an hour, 7 places are 1 hour and 3 places: 3 * 15 = 45 in minutes, 3 * 25 = 75
  // in hundredths. The share of one place is an integer division done first, so 2 places out of 3
  // give 66 hundredths. The format pads the fraction to two digits.
  const int fraction = (v % pph) * ((minutes ? 60 : 100) / pph);
  const std::string separateur(1, minutes ? reglages.SeparateurHeure : reglages.SeparateurDecimal);
  return Format("%d%s%.2d", v / pph, separateur, fraction);
}

std::vector<TRessource> EnregistrerMaxHoraires(const std::vector<TRessource>& ressources,
                                               int itemJour, int itemMatin, int itemApresMidi) {
  const std::vector<TRessource> liste = RessourcesAvecMaxima(ressources);
  const bool plusieurs = liste.size() > 1;
  std::vector<TRessource> changees;
  for (const TRessource& r : liste) {
    const TValeurs avant = LireValeurs(r);
    bool change = false;
    std::int32_t v = 0;
    const bool prof = r.first == GenreProfesseur;
    // The day first: a new day maximum lowers the half-days above it.
    if (ValeurDeItem(itemJour, plusieurs, v))
      Ecrire(avant.MaxJour, v, change, [&](std::int32_t x) {
        return prof ? WinProfesseur::ModifierMaxHeuresParJourProfesseur(r.second, x)
                    : WinClasse::ModifierMaxHeuresParJourClasse(r.second,
                                                                static_cast<std::uint32_t>(x));
      });
    // The half-days are compared with a fresh reading because the day's write may just have
    // lowered them. If a morning of 10 fell to 8 and the item asks for 10, the earlier reading
    // would look equal and the write would be skipped.
    if (ValeurDeItem(itemMatin, plusieurs, v))
      Ecrire(LireValeurs(r).MaxMatin, v, change, [&](std::int32_t x) {
        return prof ? WinProfesseur::ModifierMaxHeuresMatinProfesseur(r.second, x)
                    : WinClasse::ModifierMaxHeuresMatinClasse(r.second,
                                                              static_cast<std::uint32_t>(x));
      });
    if (ValeurDeItem(itemApresMidi, plusieurs, v))
      Ecrire(LireValeurs(r).MaxApresMidi, v, change, [&](std::int32_t x) {
        return prof ? WinProfesseur::ModifierMaxHeuresApresMidiProfesseur(r.second, x)
                    : WinClasse::ModifierMaxHeuresApresMidiClasse(r.second,
                                                                  static_cast<std::uint32_t>(x));
      });
    if (change) changees.push_back(r);
  }
  // Called once, after the loop, so that the recalculation sees the new values of all the
  // resources. The hook may be empty, and calling an empty std::function throws.
  if (!changees.empty() && Services.RecalculerViolations) Services.RecalculerViolations(changees);
  return changees;
}

TPlagesLibres LirePlagesLibres(const std::vector<TRessource>& ressources, int joursParSemaine) {
  const std::vector<TRessource> liste = RessourcesAvecMaxima(ressources);
  const bool plusieurs = liste.size() > 1;
  const int jours = std::max(joursParSemaine, 0);
  // Room for the "as is" item: a week of 5 days gives lists of 6 items, or 7 with several
  // resources, and 11 or 12 for the half-days.
  const int premier = plusieurs ? 1 : 0;
  std::vector<std::int32_t> joursLibres, demiJours, matins, apresMidis;
  std::vector<bool> matin, apresMidi, demiJournee;
  for (const TRessource& r : liste) {
    const TValeurs v = LireValeurs(r);
    // A class contributes 0 here, so a teacher with 2 guaranteed days selected beside a class
    // shows item 0.
    joursLibres.push_back(v.JoursLibres);
    demiJours.push_back(v.DemiJoursLibres);
    matins.push_back(v.MaxMatins);
    apresMidis.push_back(v.MaxApresMidis);
    // The box stands for the presence of a limit, not for its value: limits of 3 and 4 both count
    // as checked, while 3 and 8 give a grayed box.
    matin.push_back(v.MaxMatins != SansLimite);
    apresMidi.push_back(v.MaxApresMidis != SansLimite);
    demiJournee.push_back(v.UneDemiJournee);
  }
  // With several resources, a 0 they share shows "Tel quel" as values that
  // differ do: the item keeps each resource's value.
  const auto item = [&](const std::vector<std::int32_t>& v, int nombreItems) {
    return plusieurs && !v.empty() && v[0] == 0 ? 0 : ItemCommun(v, plusieurs, nombreItems);
  };
  TPlagesLibres p;
  p.JoursLibres = item(joursLibres, premier + jours + 1);
  p.DemiJoursLibres = item(demiJours, premier + 2 * jours + 1);
  p.Matin = CocheCommune(matin);
  p.ApresMidi = CocheCommune(apresMidi);
  p.UneDemiJournee = CocheCommune(demiJournee);
  // Limits of 3 and 4 give a checked box with item 0, which EnregistrerPlagesLibres reads as
  // leaving each resource its own limit.
  p.Matins = p.Matin == TCoche::Oui ? item(matins, premier + jours + 1) : 0;
  p.ApresMidis = p.ApresMidi == TCoche::Oui ? item(apresMidis, premier + jours + 1) : 0;
  return p;
}

std::vector<TRessource> EnregistrerPlagesLibres(const std::vector<TRessource>& ressources,
                                                const TPlagesLibres& p) {
  const std::vector<TRessource> liste = RessourcesAvecMaxima(ressources);
  const bool plusieurs = liste.size() > 1;
  std::vector<TRessource> changees;
  // The most half-days worked: no limit when the box is not checked.
  const auto maximum = [&](TCoche coche, int item, std::int32_t& v) {
    // The box is decided before the item: grayed writes nothing and unchecked writes 8, whatever
    // the item. Only a checked box consults the list, where item 0 still leaves the field if there
    // are several resources.
    if (coche == TCoche::Grisee) return false;
    if (coche == TCoche::Non) {
      v = SansLimite;
      return true;
    }
    return ValeurDeItem(item, plusieurs, v);
  };
  for (const TRessource& r : liste) {
    const TValeurs avant = LireValeurs(r);
    const bool prof = r.first == GenreProfesseur;
    bool change = false;
    std::int32_t v = 0;
    if (prof) {
      namespace P = WinProfesseur;
      if (ValeurDeItem(p.JoursLibres, plusieurs, v))
        Ecrire(avant.JoursLibres, v, change,
               [&](std::int32_t x) { return P::ModifierJoursLibresGarantisProfesseur(r.second, x); });
      if (ValeurDeItem(p.DemiJoursLibres, plusieurs, v))
        Ecrire(avant.DemiJoursLibres, v, change, [&](std::int32_t x) {
          return P::ModifierDemiJoursLibresGarantisProfesseur(r.second, x);
        });
      if (maximum(p.Matin, p.Matins, v))
        Ecrire(avant.MaxMatins, v, change,
               [&](std::int32_t x) { return P::ModifierMaxMatinsTravaillesProfesseur(r.second, x); });
      if (maximum(p.ApresMidi, p.ApresMidis, v))
        Ecrire(avant.MaxApresMidis, v, change, [&](std::int32_t x) {
          return P::ModifierMaxApresMidisTravaillesProfesseur(r.second, x);
        });
      // The rule passes through Ecrire as 0 or 1, since that helper compares integers, and is
      // turned back into a boolean for the modifier.
      if (p.UneDemiJournee != TCoche::Grisee)
        Ecrire(avant.UneDemiJournee, p.UneDemiJournee == TCoche::Oui, change, [&](std::int32_t x) {
          return P::ModifierTravailEnDemiJourneeProfesseur(r.second, x != 0);
        });
    } else {
      namespace C = WinClasse;
      // Only classes get here, the filter having kept two genres. The items for free days and
      // half-days are not read for them.
      if (maximum(p.Matin, p.Matins, v))
        Ecrire(avant.MaxMatins, v, change,
               [&](std::int32_t x) { return C::ModifierMaxMatinsTravaillesClasse(r.second, x); });
      if (maximum(p.ApresMidi, p.ApresMidis, v))
        Ecrire(avant.MaxApresMidis, v, change, [&](std::int32_t x) {
          return C::ModifierMaxApresMidisTravaillesClasse(r.second, x);
        });
      if (p.UneDemiJournee != TCoche::Grisee)
        Ecrire(avant.UneDemiJournee, p.UneDemiJournee == TCoche::Oui, change, [&](std::int32_t x) {
          return C::ModifierTravailEnDemiJourneeClasse(r.second, x != 0);
        });
    }
    if (change) changees.push_back(r);
  }
  // As for the maximum hours, one call covers all the changed resources, and none is made if
  // nothing changed or no hook is installed.
  if (!changees.empty() && Services.RecalculerViolations) Services.RecalculerViolations(changees);
  return changees;
}

void Initialiser() {
  Crochets::Declarer("WinJoursGarantis::Services", "zem_ui_grids_contraintes", Services,
                     {ZEM_CROCHET(TServices, RecalculerViolations, "ViolationsZEM")});
  // Its installer may start before it: what it installed stays (Finaliser
  // empties them).
  Traduction::AjouterTextes(Textes);
}

// Assigning an empty TServices drops the installed function. Later saves still write their values
// but skip the recalculation.
void Finaliser() { Services = {}; }

}  // namespace zem::WinJoursGarantis
