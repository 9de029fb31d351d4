#include "model/relations/WinDomaine.h"

#include "framework/Calendrier.h"
#include "framework/Domaine.h"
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

bool DecalerSemaines(TypeDomaineHebdomadaire& semaines, int decalage, int nouvelle, int ancienne) {
  if (semaines == AnneeComplete) return true;
  const int fin = nouvelle - decalage;
  if (semaines == TypeDomaineHebdomadaire::Intervalle(1, ancienne)) {
    semaines = TypeDomaineHebdomadaire::Intervalle(1, fin);
    return true;
  }
  const int premiere = TMethodesDomaine::PremiereSemaine(semaines);
  const int derniere = TMethodesDomaine::DerniereSemaine(semaines);
  if (derniere <= decalage || premiere > nouvelle) {
    semaines = {};
    return false;
  }
  TypeDomaineHebdomadaire resultat;
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w) && w - decalage >= 1 && w - decalage <= fin)
      resultat.Inclure(w - decalage);
  if (premiere == 1 && decalage < 0) resultat += TypeDomaineHebdomadaire::Intervalle(1, -decalage);
  if (derniere == ancienne && ancienne < nouvelle)
    resultat += TypeDomaineHebdomadaire::Intervalle(ancienne - decalage, fin);
  semaines = resultat;
  return true;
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
