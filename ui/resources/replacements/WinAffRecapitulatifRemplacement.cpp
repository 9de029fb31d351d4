/*
 * Builds one table of replacement rows held in a single static state, then answers every query
 * from it. ConstruireRecapitulatif empties that state, has LignesDuRemplacant append a block of
 * rows per substitute, orders the blocks, sums the four totals and lists the rows shown. A block
 * comes from the substitute's absences cut into weeks and crossed with the absent teacher's
 * courses of each week, every replaced place being counted once by Classer. The query functions
 * see only what the last build left, and another build replaces it for all callers.
 */
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinRemplacement.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "ui/courses/WinPreci.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::WinAffRecapitulatifRemplacement {

namespace {

namespace W = WinAbsen;

struct TEtat {
  std::vector<TLigneRecapitulatif> Lignes;  // display order regardless of visibility
  std::vector<std::size_t> Visibles;        // the rows shown, in that order
  std::int32_t P1 = 0, P2 = 0, Etab = 0, Autre = 0;
};
TEtat& Etat() {
  static TEtat etat;
  return etat;
}

// Must run after any change to the rows or to a Visible flag: Visibles holds indexes into Lignes,
// so a sort or a rebuild would otherwise leave them pointing at other rows.
void ListerVisibles() {
  TEtat& e = Etat();
  e.Visibles.clear();
  for (std::size_t i = 0; i < e.Lignes.size(); ++i)
    if (e.Lignes[i].Visible) e.Visibles.push_back(i);
}

// A course of the absent teacher as the summary reads it.
struct TCoursLu {
  std::uint32_t Numero = 0;
  std::int32_t Place = 0, Duree = 0;  // week-grid place
  std::uint32_t Matiere = 0;
  bool Parent = false;
  bool DansSemaine = false;
};

// The courses are copied out of the unit's buffer during the traversal, so the caller can go
// through them afterwards while other reads move that buffer.
std::vector<TCoursLu> CoursDuProfesseurDansSemaine(std::uint32_t professeur, int semaine) {
  std::vector<TCoursLu> cours;
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  TGardePosition garde(WinCours::Unite());
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      0, professeur, 0,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        // The week is tested again on the course's own weeks, apart from the week set given to the
        // traversal; the caller drops the courses that fail.
        cours.push_back({WinCours::Unite().NumeroCourant(), WinCours::PlaceCoursCourant(), c.Duree,
                         c.Matiere, c.Parente == 1, c.DomaineCours.Contient(semaine)});
        return false;
      },
      nullptr, false, false, false, w);
  return cours;
}

// The substitute's days of presence, week by week, read once per build.
class TPresences {
 public:
  explicit TPresences(std::uint32_t professeur) : professeur_(professeur) {}
  // A week is read at its first request and then kept without refresh, so an object serves one
  // substitute during one build.
  bool Present(int semaine, std::int32_t jour) {
    auto it = semaines_.find(semaine);
    if (it == semaines_.end())
      it = semaines_.emplace(semaine, WinRemplacement::JoursDePresence(professeur_, semaine)).first;
    // A day that is negative or past the end of the list counts as not present instead of being
    // read out of bounds.
    return jour >= 0 && static_cast<std::size_t>(jour) < it->second.size() &&
           it->second[static_cast<std::size_t>(jour)];
  }

 private:
  std::uint32_t professeur_;
  std::map<int, std::vector<bool>> semaines_;
};

// The kind of one place replaced: the substitute's priority ranges first,
// then his presence on the day of the course.
void Classer(TLigneRecapitulatif& l, std::uint32_t remplacant, std::int32_t place,
             std::int32_t jourCours, TPresences& presences) {
  int semaine = 0;
  bool valide = false;
  std::int32_t q = W::PlaceGrilleDePlaceAbsence(place, semaine, valide);
  // Without a valid grid place, q takes the number of grid places rather than whatever the
  // conversion returned. The presence test below does not use q, so such a place can still count
  // as Etab.
  if (!valide) q = W::PlacesGrilleParSemaine();
  // The tests exclude one another, so each call adds one to exactly one counter: a place inside
  // both kinds of range counts as P1 only.
  if (WinRemplacement::EstDansPlagePriorite(remplacant, 3, semaine, q))
    ++l.NombreP1;
  else if (WinRemplacement::EstDansPlagePriorite(remplacant, 4, semaine, q))
    ++l.NombreP2;
  else if (presences.Present(semaine, jourCours))
    ++l.NombreEtab;
  else
    ++l.NombreAutre;
}

void RessourcesDuCours(TLigneRecapitulatif& l, std::uint32_t cours, std::uint32_t absent) {
  // The resources are looked up over weeks 1 to 52, not just over the week of the replacement.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  TListesRessources r;
  WinPreci::RessourcesAssociees(tiaGroupes, cours, absent, 0, annee, r, true);
  WinPreci::RessourcesAssociees(tiaClasses, cours, absent, 0, annee, r, false);
  for (std::uint8_t g = 1; g <= 3; ++g) {
    // Ranks are stored instead of numbers so that a plain sort gives the display order. A resource
    // whose rank is 0 is left out.
    std::vector<std::uint32_t>& rangs = l.Classes[g];
    for (std::uint32_t n : r.Ressources[g])
      if (const std::uint32_t rang = WinRessource::RangRessource(static_cast<TGenreRessource>(g), n))
        rangs.push_back(rang);
    std::sort(rangs.begin(), rangs.end());
    // unique only drops neighbours that are equal, hence the sort before it.
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  }
  TListesRessources salles;
  WinPreci::RessourcesAssociees(tiaSalles, cours, absent, 0, annee, salles, true);
  const auto& s = salles.Ressources[4];
  l.Salle = s.empty() ? 0 : *std::min_element(s.begin(), s.end());
}

// The rows of one substitute, his total row first (none when he replaced
// nothing in the period).
void LignesDuRemplacant(std::uint32_t remplacant, std::int32_t premiere, std::int32_t derniere,
                        std::vector<TLigneRecapitulatif>& lignes) {
  const std::int32_t ppj = W::PlacesParJour();
  const std::int32_t s = W::PlacesParSemaine();
  // ppj divides places into days further down, so zero must leave here.
  if (ppj <= 0) return;
  // The time of day is cut off so that adding whole days gives whole dates for the holiday test.
  const TDateTime debutAnnee = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  const std::uint32_t rang = WinRessource::RangRessource(TGenreRessource::Professeur, remplacant);
  std::vector<TAbsence> absences;
  std::vector<std::uint32_t> numeros;
  {
    // The absences are copied first and worked on after the traversal; absences[k] and numeros[k]
    // describe the same record.
    TGardePosition garde(WinAbsence::Unite());
    WinAbsence::ParcourirAbsencesDuRemplacant(remplacant, [&] {
      absences.push_back(*WinAbsence::Unite().Tampon());
      numeros.push_back(WinAbsence::Unite().NumeroCourant());
      return false;
    });
  }
  TPresences presences(remplacant);
  std::vector<TLigneRecapitulatif> propres;
  for (std::size_t k = 0; k < absences.size(); ++k) {
    const TAbsence& a = absences[k];
    // One piece per calendar week the absence spans.
    for (std::int64_t debut = a.PlaceDebut; debut <= a.PlaceFin;) {
      // The piece ends at the week's last place or at the absence's end, whichever comes first.
      // With 70 places per week, an absence over 60..150 gives 60..69 (week 1), 70..139 (week 2)
      // and 140..150 (week 3).
      const std::int64_t fin = std::min<std::int64_t>(a.PlaceFin, (debut / s + 1) * s - 1);
      const int semaine = static_cast<int>(debut / s) + 1;
      // A piece outside weeks 1 to 52 yields no row, but the loop still moves on to the next
      // piece.
      if (semaine >= 1 && semaine <= 52)
        for (const TCoursLu& c : CoursDuProfesseurDansSemaine(a.Professeur, semaine)) {
          if (c.Parent || !c.DansSemaine) continue;
          const std::int64_t m = W::PlaceAbsenceDePlaceGrille(c.Place, semaine);
          // Both ends are included: a course of 4 places starting at 60 covers 60..63. If the
          // piece starts at 62, the row keeps 62..63 and its total is 2.
          const std::int64_t v = m + c.Duree - 1;
          if (m > fin || v < debut || m > derniere || v < premiere) continue;
          // m / ppj is the number of whole days since the start of the year: with 10 places per
          // day, place 23 falls on day 2.
          if (WinJourFerie::EstJourFerie(debutAnnee + static_cast<double>(m / ppj))) continue;
          TLigneRecapitulatif l;
          l.NumeroAbsence = numeros[k];
          l.NumeroRemplacant = remplacant;
          l.RangRemplacant = rang;
          l.PlaceDebut = static_cast<std::int32_t>(std::max(m, debut));
          l.PlaceFin = static_cast<std::int32_t>(std::min(v, fin));
          l.MatiereRemplacement = a.Matiere;
          l.MatiereCours = c.Matiere;
          l.NumeroProfesseurAbsent = a.Professeur;
          // The day passed is that of the course's first grid place, the same for all its places.
          for (std::int32_t p = l.PlaceDebut; p <= l.PlaceFin; ++p)
            Classer(l, remplacant, p, c.Place / ppj, presences);
          l.NombreTotal = l.PlaceFin - l.PlaceDebut + 1;
          RessourcesDuCours(l, c.Numero, a.Professeur);
          propres.push_back(std::move(l));
        }
      debut = fin + 1;
    }
  }
  // Leaving before the total row is made keeps a substitute without replacements out of the table
  // altogether.
  if (propres.empty()) return;
  // Rows starting at the same place keep the order in which the absences and courses were read.
  std::stable_sort(propres.begin(), propres.end(),
                   [](const TLigneRecapitulatif& x, const TLigneRecapitulatif& y) {
                     return x.PlaceDebut < y.PlaceDebut;
                   });
  TLigneRecapitulatif total;
  // The replacement rows keep their default Visible = false, so a new block shows only its total
  // until it is expanded.
  total.Visible = total.EstTotal = true;
  total.NumeroRemplacant = remplacant;
  total.RangRemplacant = rang;
  for (const TLigneRecapitulatif& l : propres) {
    total.NombreP1 += l.NombreP1;
    total.NombreP2 += l.NombreP2;
    total.NombreEtab += l.NombreEtab;
    total.NombreAutre += l.NombreAutre;
  }
  total.NombreTotal = total.NombreP1 + total.NombreP2 + total.NombreEtab + total.NombreAutre;
  // The total goes in first, and the later sort by rank is stable, which is what keeps it ahead of
  // its own rows.
  lignes.push_back(std::move(total));
  for (TLigneRecapitulatif& l : propres) lignes.push_back(std::move(l));
}

}  // namespace

void ConstruireRecapitulatif(const std::vector<std::uint32_t>& professeurs, std::uint8_t niveau,
                             bool deployer) {
  // Rows are appended and totals added up below, so leftovers from an earlier build would be
  // counted again.
  DetruireRecapitulatif();
  TEtat& e = Etat();
  const std::int32_t ppj = W::PlacesParJour();
  const TDateTime debutAnnee = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  // The period's bounds in calendar places.
  const std::int64_t premiere =
      static_cast<std::int64_t>(std::trunc(W::DateDebutAbsences - debutAnnee)) * ppj;
  // The last place of the end day: one day is added, then one place taken off. With 10 places per
  // day, a period from day 7 to day 9 gives 70..99.
  const std::int64_t derniere =
      static_cast<std::int64_t>(std::trunc(W::DateFinAbsences + 1 - debutAnnee)) * ppj - 1;
  const auto borne = [](std::int64_t x) {
    // A bound before the start of the year becomes -1, under every place from 0 up, so a period
    // that ends before the year matches nothing; a huge bound stops at the largest 32-bit value.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, -1, 0x7FFFFFFF));
  };
  std::vector<std::uint32_t> vus;
  for (std::uint32_t p : professeurs) {
    if (!WinProfesseur::ExisteProfesseur(p) || std::find(vus.begin(), vus.end(), p) != vus.end())
      continue;
    // A teacher listed twice is built once; a second block would double his places in the totals.
    vus.push_back(p);
    LignesDuRemplacant(p, borne(premiere), borne(derniere), e.Lignes);
  }
  // By the substitutes' names; a substitute's rows stay together, in order.
  std::stable_sort(e.Lignes.begin(), e.Lignes.end(),
                   [](const TLigneRecapitulatif& x, const TLigneRecapitulatif& y) {
                     return x.RangRemplacant < y.RangRemplacant;
                   });
  for (const TLigneRecapitulatif& l : e.Lignes) {
    // Total rows already sum the rows under them, so counting them too would double the result.
    if (l.EstTotal) continue;
    e.P1 += l.NombreP1;
    e.P2 += l.NombreP2;
    e.Etab += l.NombreEtab;
    e.Autre += l.NombreAutre;
  }
  if (deployer) DeployerRemplacants(professeurs, niveau);
  // Still needed after the expansion step, which is skipped without `deployer` and does nothing
  // for an empty list.
  ListerVisibles();
}

void DetruireRecapitulatif() {
  TEtat& e = Etat();
  e.Lignes.clear();
  e.Visibles.clear();
  e.P1 = e.P2 = e.Etab = e.Autre = 0;
}

bool EstVide() { return Etat().Lignes.empty(); }

// The reference is to the live table, so a caller that needs the rows past the next build must
// copy them.
const std::vector<TLigneRecapitulatif>& Lignes() { return Etat().Lignes; }

std::size_t NombreLignesVisibles() { return Etat().Visibles.size(); }

const TLigneRecapitulatif* LigneVisible(std::size_t rang) {
  const TEtat& e = Etat();
  // Rank 1 is Visibles[0]; rank 0 and ranks past the end give null.
  return rang >= 1 && rang <= e.Visibles.size() ? &e.Lignes[e.Visibles[rang - 1]] : nullptr;
}

// Expanding or collapsing shifts the display ranks of the rows below, so ranks obtained earlier
// must be looked up again.
void DeployerRemplacant(std::uint32_t professeur, bool visible) {
  for (TLigneRecapitulatif& l : Etat().Lignes)
    if (l.NumeroRemplacant == professeur && !l.EstTotal) l.Visible = visible;
  ListerVisibles();
}

void DeployerRemplacants(const std::vector<std::uint32_t>& professeurs, std::uint8_t niveau) {
  // Level 2 expands; any other value collapses.
  for (std::uint32_t p : professeurs) DeployerRemplacant(p, niveau == 2);
}

bool EstRemplacantDeploye(std::uint32_t professeur) {
  for (const TLigneRecapitulatif& l : Etat().Lignes)
    if (l.NumeroRemplacant == professeur && !l.EstTotal && l.Visible) return true;
  return false;
}

std::int32_t TotalP1() { return Etat().P1; }
std::int32_t TotalP2() { return Etat().P2; }
std::int32_t TotalEtab() { return Etat().Etab; }
std::int32_t TotalAutre() { return Etat().Autre; }

std::vector<std::uint32_t> ListerRemplacantsDuRecapitulatif() {
  std::vector<std::uint32_t> tous;
  WinProfesseur::Unite().Parcourir(0, [&] {
    tous.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  std::sort(tous.begin(), tous.end());
  // The build replaces the shared rows and totals. With `deployer` false the level passed has no
  // effect.
  ConstruireRecapitulatif(tous, 2, false);
  std::vector<std::uint32_t> remplacants;
  for (const TLigneRecapitulatif& l : Etat().Lignes) remplacants.push_back(l.NumeroRemplacant);
  std::sort(remplacants.begin(), remplacants.end());
  // Every substitute present has at least two rows, his total and one replacement, so repeats are
  // certain here.
  remplacants.erase(std::unique(remplacants.begin(), remplacants.end()), remplacants.end());
  return remplacants;
}

std::vector<std::uint32_t> AbsencesDuRemplacant(std::uint32_t professeur) {
  std::vector<std::uint32_t> absences;
  // An absence that covers three replaced courses appears three times.
  for (const TLigneRecapitulatif& l : Etat().Lignes)
    if (l.NumeroRemplacant == professeur && !l.EstTotal) absences.push_back(l.NumeroAbsence);
  return absences;
}

std::string TexteDuree(std::int32_t places, bool forcer) {
  if (places == 0 && !forcer) return {};
  // The duration is passed as twice the number of places, so 4 places give 8. A negative count is
  // raised to 0 first, since the unsigned cast would turn it into a huge duration.
  return WinDuree::DureeEnTexte(2 * static_cast<std::uint32_t>(std::max(places, 0)), true);
}

std::string TexteClasses(const TLigneRecapitulatif& ligne) {
  std::string texte;
  for (std::uint8_t g = 1; g <= 3; ++g)
    for (std::uint32_t rang : ligne.Classes[g]) {
      const std::uint32_t n =
          WinRessource::NumeroRessourceDeRang(static_cast<TGenreRessource>(g), rang);
      // A rank that gives no resource is skipped before the separator is added, so no stray comma
      // appears.
      if (n == 0) continue;
      if (!texte.empty()) texte += ", ";
      texte += WinAffRessource::NomRessource(g, n, 0, 2);
    }
  return texte;
}

void Initialiser() {
  NiveauRecapitulatif = 1;
  DetruireRecapitulatif();
}

void Finaliser() { DetruireRecapitulatif(); }

}  // namespace zem::WinAffRecapitulatifRemplacement
