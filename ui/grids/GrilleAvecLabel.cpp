/*
 * Works out what surrounds a labelled grid: the state of its course toggle, the weights under each
 * day column, and the calendar, period and weeks that follow a choice of weeks. The functions keep
 * no state of their own. What lasts is a pair of display flags in WinGrill, which BasculerCours
 * flips and Bascule reads back, so the title is asked for again after a click. PoidsDuPied goes
 * through PiedsVisibles first, and ChoisirPeriode writes its answer into the caller's structure.
 */
#include "ui/grids/GrilleAvecLabel.h"

#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/WinMulti.h"

namespace zem::GrilleAvecLabel {

namespace {

namespace P = WinPeriode;
namespace RCR = WinRelationCoursRessource;

bool ClasseOuPartie(std::uint8_t affichage) {
  return affichage == WinMulti::AffichageClasse || affichage == WinMulti::AffichagePartie;
}

}  // namespace

// In a diagnostic only Active falls to false: the picture and hint still follow the flag. Any
// other kind of display keeps the structure's defaults.
TBascule Bascule(std::uint8_t affichage, bool diagnostic) {
  TBascule b;
  b.Active = ClasseOuPartie(affichage) && !diagnostic;
  if (affichage == WinMulti::AffichageClasse) {
    const bool tous = WinGrill::AfficherPartiesDansClasses;
    b.Image = tous ? "AfficherCoursTous" : "AfficherCoursSelection";
    b.Bulle = tous ? "WinGrLabMasquerParties" : "WinGrLabAfficherParties";
  } else if (affichage == WinMulti::AffichagePartie) {
    const bool tous = WinGrill::AfficherClassesDansParties;
    b.Image = tous ? "AfficherCoursTous" : "AfficherCoursSelection";
    b.Bulle = tous ? "WinGrLabMasquerClasses" : "WinGrLabAfficherClasses";
  }
  return b;
}

// The flags belong to WinGrill and not to one grid, so a flip counts for each grid that reads
// them.
bool BasculerCours(std::uint8_t affichage, std::uint32_t ressource) {
  if (ressource == 0) return false;
  if (affichage == WinMulti::AffichageClasse)
    WinGrill::AfficherPartiesDansClasses = !WinGrill::AfficherPartiesDansClasses;
  else if (affichage == WinMulti::AffichagePartie)
    WinGrill::AfficherClassesDansParties = !WinGrill::AfficherClassesDansParties;
  else
    return false;
  return true;
}

bool PiedsVisibles(std::uint8_t affichage, std::uint32_t ressource) {
  if (!ClasseOuPartie(affichage) || ressource == 0) return false;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // With limits 0, 0 and 12 the sum is 12 and the strip shows; with three zeros it stays hidden.
  return infos.LimitePoidsMatin + infos.LimitePoidsApresMidi + infos.LimitePoidsJournee != 0;
}

TPoidsJour PoidsDuPied(std::uint8_t affichage, std::uint32_t ressource, int colonne,
                       const TypeDomaineHebdomadaire& semaines,
                       const std::vector<std::uint32_t>& deplaces, std::uint8_t semaine,
                       std::int32_t place) {
  TPoidsJour p;
  if (!PiedsVisibles(affichage, ressource)) return p;
  const std::uint8_t genre =
      affichage == WinMulti::AffichageClasse ? RCR::Classe : RCR::PartieDeClasse;
  const int jour = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, colonne);
  // Without a block in hand the day's own courses alone are weighed.
  std::array<std::uint64_t, 4> totaux{};
  if (!deplaces.empty()) {
    const WinInfoPoids::TNumeros cours(deplaces.begin(), deplaces.end());
    totaux = WinInfoPoids::PoidsDesDemiJournees(genre, ressource, jour, semaines, semaine, place,
                                                cours);
  } else {
    const std::uint32_t classe = genre == RCR::Classe
                                     ? ressource
                                     : WinRessource::ClassePartieDeClasse(ressource);
    // A part without a class has nothing to weigh and keeps zero totals.
    if (classe == 0) return p;
    for (int partie = 1; partie <= 3; ++partie) {
      WinInfoPoids::TValeursSemaines v{};
      WinInfoPoids::PoidsDeLaDemiJournee(classe, jour, partie, v, {}, 0);
      // Parts 1, 2 and 3 go to slots 1, 3 and 2. Read from slot 1 on, the totals then come in the
      // order of the limits below: morning, whole day, afternoon.
      totaux[static_cast<std::size_t>(partie == 1 ? 1 : partie == 2 ? 3 : 2)] =
          WinInfoPoids::PoidsMaximumEnHeures(v, semaines);
    }
  }
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::array<std::int32_t, 3> limites = {infos.LimitePoidsMatin, infos.LimitePoidsJournee,
                                               infos.LimitePoidsApresMidi};
  for (std::size_t i = 0; i < 3; ++i) {
    p.Totaux[i] = totaux[i + 1];
    // A limit of 0 means no limit. Reaching the limit is allowed: against 10, a total of 10 is not
    // marked and 11 is.
    p.Depasses[i] = limites[i] != 0 && p.Totaux[i] > static_cast<std::uint64_t>(limites[i]);
  }
  return p;
}

bool ChoisirPeriode(int rang, const TypeDomaineHebdomadaire& semaines, std::uint8_t affichage,
                    TDomaineGrille& grille) {
  if (P::Unite().Handle() == nullptr || P::NombreDePeriodes() <= 1) return false;
  // Set before the search, because AllerALaPeriodeDeSemaine moves the table to the period found,
  // whose number is then read as the current one.
  TGardePosition garde(P::Unite());
  const bool annee = semaines.Vide() || semaines == P::AnneeComplete;
  if (!annee) {
    // Weeks 5 and 9 picked give 5: the first week alone decides the period.
    int premiere = 0;
    for (int w = 1; w <= 52 && premiere == 0; ++w)
      if (semaines.Contient(w)) premiere = w;
    const std::uint32_t calendrier =
        rang >= 1 && WinCalendrier::Unite().Handle()
            ? WinCalendrier::NumeroCalendrierDeRang(static_cast<std::uint32_t>(rang))
            : 0;
    // Without a calendar at this rank, or a period of it holding the week, the result is still
    // true but the caller's structure keeps its values.
    if (calendrier == 0 || !P::AllerALaPeriodeDeSemaine(calendrier, premiere)) return true;
    grille.Calendrier = calendrier;
    grille.Periode = P::Unite().NumeroCourant();
    grille.Semaines = P::DomaineDeLaPeriode(grille.Periode);
    return true;
  }
  // The whole year: teachers and rooms have no calendar of their own.
  if (affichage == WinMulti::AffichageProfesseur || affichage == WinMulti::AffichageSalle)
    grille.Calendrier = 0;
  grille.Semaines = P::AnneeComplete;
  grille.Periode = P::NumeroPeriodeAnneeComplete();
  return true;
}

}  // namespace zem::GrilleAvecLabel
