#include "model/relations/WinDomaine.h"

#include "framework/Calendrier.h"
#include "model/relations/WinPreference.h"

namespace zem::WinDomaine {

TypeDomaineHebdomadaire SemainesAnneeScolaire() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const int n = TMethodesCalendrier::NumeroSemaine(false, p.DateFinAnnee, p.DateDebutAnnee);
  return n <= 51 ? TypeDomaineHebdomadaire::Intervalle(1, n) : AnneeComplete;
}

void CalculerSemainesDeLAnnee() { SemainesDeLAnnee = SemainesAnneeScolaire(); }

void ToutesLesSemainesDeLAnnee() { SemainesDeLAnnee = AnneeComplete; }

int NombreDeSemainesOuvrees(const TypeDomaineHebdomadaire& semaines) {
  return (semaines - WinPreference::InfosBaseCourante().SemainesFeriees).Cardinal();
}

TAnneeCompleteAffichee::TAnneeCompleteAffichee()
    : courants_(DomainesCourants), selectionnees_(SemainesSelectionnees) {
  DomainesCourants.fill(AnneeComplete);
  SemainesSelectionnees = AnneeComplete;
}

TAnneeCompleteAffichee::~TAnneeCompleteAffichee() {
  DomainesCourants = courants_;
  SemainesSelectionnees = selectionnees_;
}

void Initialiser() {
  DomainesCourants.fill(AnneeComplete);
  SemainesCloturees.fill(TypeDomaineHebdomadaire{});
  SemainesSelectionnees = AnneeComplete;
  SemainesDeLAnnee = AnneeComplete;
  PeriodeSelectionnee = 0;
  WinPreference::Services.CalculerSemainesDeLAnnee = &CalculerSemainesDeLAnnee;
}

void Finaliser() {
  WinPreference::Services.CalculerSemainesDeLAnnee = [] {};
}

}  // namespace zem::WinDomaine
