/*
 * Supports the windows that show teachers' absences: it builds and matches the items of a period
 * choice, sets the two shared period dates, formats place ranges as text and deletes the absences
 * of given teachers. The allowed dates are read from WinListeAbsences at each call, so menu items
 * and date entries obey the same bounds. The chosen period is held in the WinAbsen date
 * references, which point into the user's settings. Initialiser must run before the texts, the
 * menu command and the date adjustment callbacks can be used.
 */
#include "features/absences/WinAffAbsence.h"

#include <algorithm>
#include <cmath>

#include "app/noyau/WinAffichage.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "store/WinOuverture.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAffPeriodeCalendrier.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinAbsence.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::WinAffAbsence {

namespace {

namespace A = WinAbsence;

// The trailing spaces of "de ", "à " and "au " matter: TexteDatesAbsence appends the hour or date
// directly after them.
const Traduction::TTexte Textes[] = {
    {"WinAffAbsenceConfirmerSuppressionAbsencesProfs",
     "Voulez-vous supprimer toutes les absences des professeurs sélectionnés ?"},
    {"FicGrAbsStrde", "de "},
    {"FicGrAbsStrAAccent", "à "},
    {"FicGrAbsStrAu", "au "},
    {"FicAbsenAnneeComplete", "Année complète"},
    {"FicAbsenAujourdhui", "Aujourd'hui"},
};

std::string DateDePlace(std::int32_t place) {
  const auto date = WinAbsen::DateDePlaceAbsence(place);
  std::string t = FormatDateTime("dd", date);
  t += Regional().SeparateurDate;
  t += FormatDateTime("mm", date);
  return t;
}

}  // namespace

// The remainder by the places per day gives the slot: with 20 places per day, place 45 is slot 5.
// A slot beyond the stored hours gives an empty text.
std::string HeureDePlace(std::int32_t place, bool fin) {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const auto& horaires = fin ? d.Horaires2 : d.Horaires1;
  const auto k = static_cast<std::size_t>(place % WinAbsen::PlacesParJour());
  return k < horaires.size() ? horaires[k].Heure.str() : std::string();
}

std::vector<TElementPeriode> ElementsPeriode() {
  std::vector<TElementPeriode> e;
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  e.push_back({Traduction::Traduire("FicAbsenAnneeComplete"), premiere, derniere});
  // Consultation offers the weeks it shows alone.
  if (WinFichier::EnConsultation()) return e;
  const TDateTime aujourdhui = std::floor(Date());
  if (aujourdhui >= premiere && aujourdhui <= derniere)
    e.push_back({Traduction::Traduire("FicAbsenAujourdhui"), aujourdhui, aujourdhui});
  // Week sets are turned into dates from the first date of the base's year, not from the bounds
  // read above.
  const TDateTime debutAnnee = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  for (std::uint32_t rang : {1u, 2u}) {
    TListePeriodes liste = nullptr;
    WinAffPeriodeCalendrier::ConstruireListePeriodes(rang, liste,
                                                     WinAffPeriodeCalendrier::ModePeriodes);
    WinAffPeriodeCalendrier::ParcourirListePeriodes(liste, [&](const TEntreePeriode& p) {
      // The star is more than decoration: ElementDePeriode tests it to tell these periods from the
      // other items.
      std::string texte = "*";
      texte += WinAffPeriodeCalendrier::LibelleEntree(p).substr(0, 26);
      e.push_back({texte, WinAffPeriodeCalendrier::DateDebutSemaines(p.Semaines, 0, debutAnnee),
                   WinAffPeriodeCalendrier::DateFinSemaines(p.Semaines, 0, debutAnnee)});
      return false;
    });
    // One list is built per rank, so each is released within its own turn; the items keep their
    // own strings and dates.
    WinAffPeriodeCalendrier::LibererListePeriodes(liste);
  }
  int a0 = 0, m0 = 0, j0 = 0, a1 = 0, m1 = 0, j1 = 0;
  DecodeDate(premiere, a0, m0, j0);
  DecodeDate(derniere, a1, m1, j1);
  // Year and month are compared together so that the walk can cross the new year. A year from 2
  // September 2024 to 4 July 2025 gives eleven months, the first starting on the 2nd and the last
  // ending on the 4th.
  for (int a = a0, m = m0; a < a1 || (a == a1 && m <= m1);) {
    std::string texte = WinParametre::NomMoisLong(m);
    texte += ' ';
    texte += std::to_string(a);
    const TDateTime debut = (a == a0 && m == m0) ? premiere : EncodeDate(a, m, 1);
    const TDateTime fin =
        (a == a1 && m == m1) ? derniere : EncodeDate(a, m, JoursDansMois(a, m));
    e.push_back({texte, debut, fin});
    if (++m > 12) {
      m = 1;
      ++a;
    }
  }
  return e;
}

int ElementDePeriode(const std::vector<TElementPeriode>& elements, TDateTime debut,
                     TDateTime fin) {
  // Times of day are dropped on both sides, so two dates match when they fall on the same day.
  debut = std::floor(debut);
  fin = std::floor(fin);
  const auto egal = [&](const TElementPeriode& e) {
    return std::floor(e.Debut) == debut && std::floor(e.Fin) == fin;
  };
  // The year, today and the months come first; among the periods, the last.
  int periode = -1;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!egal(elements[i])) continue;
    // A matching period is only remembered, because a month with the same dates comes later in the
    // list and wins. If periods 2 and 3 and month 6 match, the result is 6; without the month it
    // is 3.
    if (elements[i].Texte.starts_with('*'))
      periode = static_cast<int>(i);
    else
      return static_cast<int>(i);
  }
  return periode;
}

void AppliquerPeriode(const std::vector<TElementPeriode>& elements, int element) {
  // This lets the -1 of ElementDePeriode be passed in directly, leaving the period as it was.
  if (element < 0 || static_cast<std::size_t>(element) >= elements.size()) return;
  WinAbsen::DateDebutAbsences = elements[static_cast<std::size_t>(element)].Debut;
  WinAbsen::DateFinAbsences = elements[static_cast<std::size_t>(element)].Fin;
}

bool FixerDateDebutAbsences(TDateTime date) {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  date = std::floor(date);
  if (date < premiere || date > derniere) return false;
  WinAbsen::DateDebutAbsences = date;
  // Keeps the start no later than the end: with a period from the 10th to the 14th, a start set to
  // the 20th gives the 20th to the 20th.
  if (WinAbsen::DateFinAbsences < date) WinAbsen::DateFinAbsences = date;
  return true;
}

bool FixerDateFinAbsences(TDateTime date) {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  date = std::floor(date);
  if (date < premiere || date > derniere) return false;
  WinAbsen::DateFinAbsences = date;
  // The mirror case: with a period from the 10th to the 14th, an end set to the 5th gives the 5th
  // to the 5th.
  if (WinAbsen::DateDebutAbsences > date) WinAbsen::DateDebutAbsences = date;
  return true;
}

// Numbers are gathered first and deleted afterwards, so that no absence is removed while the walk
// over a teacher's absences is under way.
void SupprimerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs) {
  std::vector<std::uint32_t> absences;
  for (std::uint32_t p : professeurs)
    A::ParcourirAbsencesDuProfesseur(p, [&] {
      absences.push_back(A::Unite().NumeroCourant());
      return false;
    });
  std::sort(absences.begin(), absences.end());
  {
    TGardePosition garde(A::Unite());
    for (std::uint32_t n : absences) {
      if (!A::AllerAAbsence(n)) continue;
      // Must come before the deletion, since the teacher's number is read from the buffer of the
      // absence still current.
      WinMAJRessource::MarquerRessource(0, A::Unite().Tampon()->Professeur);
      A::SupprimerAbsenceCourante(true);
    }
  }
  // The list's counts and the absence display beside it.
  WinAbsen::RafraichirAffichagesAbsences();
}

void SupprimerAbsencesProfesseursSelectionnes() {
  // Any answer other than Yes leaves everything untouched.
  if (VclDialogue::AfficherMessage(
          true, Traduction::Traduire("WinAffAbsenceConfirmerSuppressionAbsencesProfs"), "",
          gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  const TypeInfosListe& infos = WinAffichage::InfosListe(2);
  std::vector<std::uint32_t> professeurs;
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = infos.Selection.Valeur(i), genre = 0;
    // Without a converter, the selected value itself serves as the teacher's number; an element
    // the converter refuses is left out.
    if (infos.ElementVersRessource &&
        !infos.ElementVersRessource(infos.Selection.Valeur(i), numero, genre))
      continue;
    professeurs.push_back(numero);
  }
  SupprimerAbsencesProfesseurs(professeurs);
}

std::string TexteDatesAbsence(std::int32_t debut, std::int32_t fin) {
  const std::int32_t ppj = WinAbsen::PlacesParJour();
  std::string t = DateDePlace(debut);
  t += ' ';
  // Equal quotients mean the same day: with 20 places per day, 45 and 47 both lie on day 2, while
  // 61 lies on day 3 and needs a second date.
  if (debut / ppj == fin / ppj) {
    t += Traduction::Traduire("FicGrAbsStrde");
    t += HeureDePlace(debut, false);
    t += ' ';
  } else {
    t += Traduction::Traduire("FicGrAbsStrAAccent");
    t += HeureDePlace(debut, false);
    t += ' ';
    t += Traduction::Traduire("FicGrAbsStrAu");
    t += DateDePlace(fin);
    t += ' ';
  }
  t += Traduction::Traduire("FicGrAbsStrAAccent");
  // The last place belongs to the absence, so the end time of its slot is shown, not its start.
  t += HeureDePlace(fin, true);
  return t;
}

TypeDomaineHebdomadaire SemainesConsultables() {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  const double debut = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  const auto semaine = [&](TDateTime d) {
    // Days 0 to 6 give week 1 and day 7 gives week 2. Rounding down also keeps earlier dates below
    // week 1, and the clamp then brings them to 1.
    return std::clamp(static_cast<int>(std::floor((std::floor(d) - debut) / 7)) + 1, 1, 52);
  };
  return TypeDomaineHebdomadaire::Intervalle(semaine(premiere), semaine(derniere));
}

void ReinitialiserPeriodesAbsences() {
  // The order of this array is the order of the calls; an empty callback, as left by Finaliser, is
  // skipped.
  for (const std::function<void()>* ajuster :
       {&Services.AjusterDatesCoursAssures, &Services.AjusterDatesListeAbsences,
        &Services.AjusterDatesResume, &Services.AjusterDatesStatistiques})
    if (*ajuster) (*ajuster)();
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinCommandesMenus::DefinirOperation("FicLsAbs.SupprimerAbsencesProfesseurs",
                                      [](std::int32_t) { SupprimerAbsencesProfesseursSelectionnes(); });
  Services = TServices{};
  // Callbacks that do nothing stand in until a display supplies its own.
  Services.AjusterDatesCoursAssures = [] {};
  Services.AjusterDatesListeAbsences = [] {};
  Services.AjusterDatesResume = [] {};
  Services.AjusterDatesStatistiques = [] {};
  Crochets::Declarer("WinAffAbsence::Services", "zem_features_absences", Services,
                     {
                         ZEM_CROCHET(TServices, AjusterDatesCoursAssures, "FicAssur"),
                         ZEM_CROCHET(TServices, AjusterDatesListeAbsences, "FicLsAbs"),
                         ZEM_CROCHET(TServices, AjusterDatesResume, "FicRsAbs"),
                         ZEM_CROCHET(TServices, AjusterDatesStatistiques, "FicStAbs"),
                     });
  WinParametreEtablissementAnneeScolaire::Services.ReinitialiserPeriodesAbsences =
      ReinitialiserPeriodesAbsences;
}

void Finaliser() { Services = TServices{}; }

}  // namespace zem::WinAffAbsence
