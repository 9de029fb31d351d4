/*
 * Works out the week sets of the current base's school year and carries week sets over to a new
 * one. Dates, holidays and the A and B weeks are read from WinPreference::InfosBaseCourante(),
 * while the results for display stay in the shared sets of the header. Both shifting functions
 * number weeks from 1 to 52 and turn old week w into w - decalage. Initialiser hands
 * CalculerSemainesDeLAnnee to WinPreference, which needs it to refresh the weeks of the year.
 */
#include "model/relations/WinDomaine.h"

#include "framework/Calendrier.h"
#include "framework/Domaine.h"
#include "model/relations/WinPreference.h"

namespace zem::WinDomaine {

TypeDomaineHebdomadaire SemainesAnneeScolaire() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const int n = TMethodesCalendrier::NumeroSemaine(false, p.DateFinAnnee, p.DateDebutAnnee);
  // A last day in week 44 gives weeks 1 to 44; from 52 on, week 53 included, the whole year is
  // taken.
  return n <= 51 ? TypeDomaineHebdomadaire::Intervalle(1, n) : AnneeComplete;
}

void CalculerSemainesDeLAnnee() { SemainesDeLAnnee = SemainesAnneeScolaire(); }

void ToutesLesSemainesDeLAnnee() { SemainesDeLAnnee = AnneeComplete; }

int NombreDeSemainesOuvrees(const TypeDomaineHebdomadaire& semaines) {
  // Only holidays inside the set count: weeks 1 to 10 with holidays 8, 9 and 30 give 8.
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
  // The set lies wholly before the new first week or after the new last one.
  if (derniere <= decalage || premiere > nouvelle) {
    semaines = {};
    return false;
  }
  TypeDomaineHebdomadaire resultat;
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w) && w - decalage >= 1 && w - decalage <= fin)
      resultat.Inclure(w - decalage);
  // With decalage -2, old week 1 becomes 3, and a set that began at week 1 also receives 1 and 2.
  if (premiere == 1 && decalage < 0) resultat += TypeDomaineHebdomadaire::Intervalle(1, -decalage);
  // With decalage 2, ancienne 38 and nouvelle 40, fin is 38: the set {5, 38} first becomes {3,
  // 36}, then gains 36 to 38.
  if (derniere == ancienne && ancienne < nouvelle)
    resultat += TypeDomaineHebdomadaire::Intervalle(ancienne - decalage, fin);
  semaines = resultat;
  return true;
}

namespace {

constexpr int KindA = 1, KindB = 2;

// The kind of the first (last) week of the sets A and B: the kind of the
// earlier (later) of their first (last) weeks; 0 when both are empty.
int PremiereSorte(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  // 100 lies past every week, so an empty set loses to a filled one. The answer is also 0 when
  // both sets start in the same week.
  const int pa = a.Vide() ? 100 : TMethodesDomaine::PremiereSemaine(a);
  const int pb = b.Vide() ? 100 : TMethodesDomaine::PremiereSemaine(b);
  return pa == pb ? 0 : pa < pb ? KindA : KindB;
}
int DerniereSorte(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  const int da = a.Vide() ? -100 : TMethodesDomaine::DerniereSemaine(a);
  const int db = b.Vide() ? -100 : TMethodesDomaine::DerniereSemaine(b);
  return da == db ? 0 : db > da ? KindB : KindA;
}

int Autre(int sorte) { return sorte == KindA ? KindB : KindA; }

// Weeks a to b (cut to 1..52) given kinds alternating from the first.
void Alterner(TSemainesFrequences& f, int a, int b, int premiere) {
  int sorte = premiere;
  // The kind alternates on skipped weeks too, so cutting at 1 or 52 does not upset the rhythm.
  for (int w = a; w <= b; ++w, sorte = Autre(sorte))
    if (w >= 1 && w <= 52) f[static_cast<std::size_t>(sorte)].Inclure(w);
}

}  // namespace

TSemainesFrequences DecalerSemainesFrequences(int debut, int fin, int ancienne) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire& a = p.SemainesQ1;
  const TypeDomaineHebdomadaire& b = p.SemainesQ2;
  const int decalage = debut - 1;
  TSemainesFrequences f;
  f[0] = AnneeComplete - p.SemainesFeriees;
  if (decalage < 0) {
    const int n = -decalage;
    int sorte = PremiereSorte(a, b);
    // Without a kind to join, this choice makes new week 1 an A week whether n is even or odd.
    if (sorte == 0) sorte = n % 2 == 0 ? KindA : KindB;
    // The series reaches the old first week (now n + 1) with its own kind.
    Alterner(f, 1, n, n % 2 == 0 ? sorte : Autre(sorte));
  }
  if (fin > ancienne) {
    int sorte = DerniereSorte(a, b);
    if (sorte == 0) sorte = KindB;
    // If old week 40 is an A week and the year now runs to 43 without a shift, weeks 41 to 43 get
    // B, A, B.
    Alterner(f, ancienne - decalage + 1, fin - decalage, Autre(sorte));
  }
  for (int w = 1; w <= ancienne && w <= 52; ++w) {
    const int n = w - decalage;
    // Old weeks that fall outside the new year are dropped: with decalage 2, week 2 would become 0
    // while week 3 becomes 1.
    if (n <= 0 || n > fin - decalage || n > 52) continue;
    if (a.Contient(w)) f[KindA].Inclure(n);
    if (b.Contient(w)) f[KindB].Inclure(n);
  }
  return f;
}

TSemainesFrequences SemainesFrequencesDeTableau(const std::array<bool, 52>& semainesA) {
  TSemainesFrequences f;
  f[0] = AnneeComplete;
  for (int w = 1; w <= 52; ++w)
    f[semainesA[static_cast<std::size_t>(w - 1)] ? KindA : KindB].Inclure(w);
  return f;
}

// The sets are copied in the initialiser list, before the body overwrites them. Nested scopes each
// put back what they found.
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
  // An empty function replaces the service, so it can still be called after this module has ended.
  WinPreference::Services.CalculerSemainesDeLAnnee = [] {};
}

}  // namespace zem::WinDomaine
