// The course services that the matching with the national management
// system's services reads (unit WinServi).

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "features/services/WinServi.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"

namespace zem::WinServi {

namespace {

namespace L = WinRelationCoursRessource;
using WinDomaine::AnneeComplete;

// The weeks of a full cycle when the base gives none.
constexpr std::int32_t DenominateurParDefaut = 36;

using TCleUnique = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t,
                              std::uint32_t, std::uint8_t>;
using TCleDivision = std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t>;

// Records are numbered from 1, so record n sits at Services[n - 1], and the three maps hold these
// numbers rather than pointers. Whatever renumbers Services has to bring the maps along, as
// ReduireServicesGEP does.
struct TStockGEP {
  std::vector<TServiceGEP> Services;
  std::map<TCleUnique, std::uint32_t> ParCle;
  // The records that differ only by teacher or election modality, oldest first; they all carry the
  // same TotalDivision.
  std::map<TCleDivision, std::vector<std::uint32_t>> ParDivision;
  std::map<std::uint32_t, std::uint32_t> DuCours;
};
// Null until CreerServicesGEP or the first count, and again after LibererServicesGEP.
std::unique_ptr<TStockGEP> stock_;

// The links of the current course of a genre during the year, in the order
// of their resources.
std::vector<TRelationCoursRessource> LiensDeGenre(std::uint32_t cours, std::uint8_t genre) {
  std::vector<TRelationCoursRessource> liens;
  for (const std::uint32_t n : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == cours; })) {
    const TRelationCoursRessource* r = L::Unite().Vue().Si(n);
    // A link whose weeks have nothing in common with the full year is left out, so a caller may
    // take front() as a resource really linked during the year.
    if (r && r->GenreRessource == genre && !(r->DomaineRelation * AnneeComplete).Vide())
      liens.push_back(*r);
  }
  return liens;
}

int OperationEnCours() {
  return ServicesGEP.GenreOperationEnCours ? ServicesGEP.GenreOperationEnCours() : 0;
}

// The alternation of a course that has none of its own, from the courses
// of the same identifier not yet counted: their weeks together.
std::uint32_t AlternanceDeMemeIdentifiant(std::vector<std::uint32_t>& traites) {
  // Joins the weeks of the courses sharing the identifier, puts them for a moment in the current
  // course's buffer and asks which alternation they make. The caller has already put the current
  // course in `traites`, so its own weeks are not gathered a second time.
  auto& u = WinCours::Unite();
  TCours& c = *u.Tampon();
  const TypeDomaineHebdomadaire propres = c.DomainePotentiel;
  TypeDomaineHebdomadaire w = propres;
  std::vector<std::uint32_t> notes;
  WinCours::ParcourirCoursDeMemeIdentifiant(
      [&] {
        const std::uint32_t n = u.NumeroCourant();
        if (!std::binary_search(traites.begin(), traites.end(), n)) {
          notes.push_back(n);
          w += u.Tampon()->DomainePotentiel;
        }
        return false;
      },
      false);
  // Only for the time of one question: the course's own weeks come back at
  // once, and nothing is written.
  u.Tampon()->DomainePotentiel = w;
  const std::uint32_t a = WinCours::AlternanceAutomatiqueCoursCourant();
  u.Tampon()->DomainePotentiel = propres;
  // Only a real alternation uses up the other courses: they join `traites`, and the main loop then
  // passes over them instead of counting the same weeks again. With 0 or 1 they stay free to be
  // counted for themselves.
  if (a > 1)
    for (const std::uint32_t n : notes) {
      // Inserted at its sorted place, because `traites` is searched by halves here and in
      // AjouterServiceGEPDuCoursCourant.
      const auto it = std::lower_bound(traites.begin(), traites.end(), n);
      if (it == traites.end() || *it != n) traites.insert(it, n);
    }
  return a;
}

}  // namespace

void CreerServicesGEP() { stock_ = std::make_unique<TStockGEP>(); }
void LibererServicesGEP() { stock_.reset(); }
bool ServicesGEPExistent() { return static_cast<bool>(stock_); }

std::uint32_t NombreServicesGEP() {
  return stock_ ? static_cast<std::uint32_t>(stock_->Services.size()) : 0;
}
// No check is made: the store must exist and `numero` lie between 1 and NombreServicesGEP(). The
// reference holds only until a record is added or the records are reduced.
const TServiceGEP& ServiceGEP(std::uint32_t numero) { return stock_->Services[numero - 1]; }
// Changing a field of the key through this reference does not update ParCle or ParDivision; they
// follow only when ReduireServicesGEP rebuilds them.
TServiceGEP& ServiceGEPModifiable(std::uint32_t numero) { return stock_->Services[numero - 1]; }

// With destination {1, 1, 3}, records 1 and 3 stay and become 1 and 2, record 2 takes the new
// number of record 1, and its courses then answer 1. A record beyond the end of `destination`
// stays. The records left keep their durations unchanged.
void ReduireServicesGEP(const std::vector<std::uint32_t>& destination) {
  if (!stock_) return;
  const std::size_t nombre = stock_->Services.size();
  std::vector<std::uint32_t> nouveau(nombre + 1, 0);
  std::vector<TServiceGEP> restent;
  for (std::size_t n = 1; n <= nombre; ++n)
    if (n > destination.size() || destination[n - 1] == n) {
      restent.push_back(stock_->Services[n - 1]);
      nouveau[n] = static_cast<std::uint32_t>(restent.size());
    }
  // A second pass, because a record may go to one placed after it, whose new number is known only
  // once the first pass is over. The destination should be a record that stays, since its new
  // number is read here.
  for (std::size_t n = 1; n <= nombre && n <= destination.size(); ++n)
    if (destination[n - 1] != n && destination[n - 1] >= 1 && destination[n - 1] <= nombre)
      nouveau[n] = nouveau[destination[n - 1]];
  stock_->Services = std::move(restent);
  // The old numbers in both maps are void once the records have moved up, so the maps are rebuilt
  // from the records themselves, in ascending order.
  stock_->ParCle.clear();
  stock_->ParDivision.clear();
  for (std::size_t i = 0; i < stock_->Services.size(); ++i) {
    const TServiceGEP& s = stock_->Services[i];
    const auto n = static_cast<std::uint32_t>(i + 1);
    stock_->ParCle.emplace(TCleUnique{s.Professeur, s.MatiereGEP, s.ModaliteGEP, s.GenreDivision,
                                      s.Division, s.ModaliteDElection},
                           n);
    stock_->ParDivision[{s.MatiereGEP, s.ModaliteGEP, s.GenreDivision, s.Division}].push_back(n);
  }
  // Slot 0 of `nouveau` holds 0, so a course that had no record keeps none.
  for (auto& [cours, n] : stock_->DuCours) n = n < nouveau.size() ? nouveau[n] : 0;
}

std::uint32_t ServiceGEPDuCours(std::uint32_t cours) {
  if (!stock_) return 0;
  const auto it = stock_->DuCours.find(cours);
  return it == stock_->DuCours.end() ? 0 : it->second;
}

// An existing store is not emptied: durations add to those already in it, so a count from zero
// needs CreerServicesGEP first.
void CalculerServicesGEP(bool multiEtablissement) {
  if (!stock_) CreerServicesGEP();
  auto& u = WinCours::Unite();
  if (!u.Handle()) return;
  // The numbers are gathered before the loop because counting moves the current course. Sorted,
  // they make the lowest-numbered eligible course of an identifier the one that gathers the weeks
  // of the others.
  std::vector<std::uint32_t> cours;
  for (auto c = u.Vue().Curseur(WinCours::IndexTri); c.Suivant();) cours.push_back(c.Numero());
  std::sort(cours.begin(), cours.end());
  std::vector<std::uint32_t> traites;
  TGardePosition garde(u);
  for (const std::uint32_t n : cours) {
    if (!u.AllerA(n)) continue;
    const TCours& k = *u.Tampon();
    if (k.Parente == WinCours::CoursPereDeFils || k.StatutCours == WinCours::ConseilDeClasse) continue;
    if (multiEtablissement && !WinCours::CoursCourantDeLEtablissementCourant(true)) continue;
    if (ServicesGEP.SupprimerCorrespondanceCours) ServicesGEP.SupprimerCorrespondanceCours(n);
    // Erased before counting, since the count may give up on this course, which must not then keep
    // the record of an earlier computation.
    stock_->DuCours.erase(n);
    AjouterServiceGEPDuCoursCourant(traites);
  }
}

// Works on the unit's current course and gives up without adding a record when the course has
// several teachers, is already counted, has no usable alternation or has no division. Otherwise
// its duration goes into the record of its key, and the total of the division follows.
void AjouterServiceGEPDuCoursCourant(std::vector<std::uint32_t>& traites) {
  if (!stock_) CreerServicesGEP();
  auto& u = WinCours::Unite();
  const std::uint32_t cours = u.NumeroCourant();
  if (cours == 0) return;
  // A course of several teachers, or of a teacher of several occurrences,
  // has no one service.
  if (L::NombreRessourcesDeGenreCoursCourant(L::Professeur, AnneeComplete) >= 2 ||
      L::CoursCourantAvecRessourceMultiple(L::Professeur, AnneeComplete))
    return;
  {
    const auto it = std::lower_bound(traites.begin(), traites.end(), cours);
    if (it != traites.end() && *it == cours) return;
    // Marked before the search for an alternation, which relies on it, and so even a course given
    // up further down counts as dealt with.
    traites.insert(it, cours);
  }
  // A copy, not a reference: the search below walks other courses through the same buffer and
  // changes its weeks.
  const TCours k = *u.Tampon();
  std::uint32_t a = k.Alternance;
  // An alternation of 0 or 1 means the course has none of its own. During an operation of kind 5
  // no other is looked for and the course is counted with the value it has.
  if (a <= 1 && OperationEnCours() != 5 && WinCours::NombreCoursDeMemeIdentifiant() > 0)
    a = AlternanceDeMemeIdentifiant(traites);
  if (a <= 1 && OperationEnCours() != 5) return;
  // The base's cycle; a base without one counts 36 weeks (the base is not
  // written for it).
  std::int32_t d = WinPreference::InfosBaseCourante().DenominateurAlternance;
  if (d == 0) d = DenominateurParDefaut;
  const auto numerateur =
      static_cast<std::int64_t>(WinAlternance::Unite().Valeur(a, &TAlternance::Numerateur));
  // Duration in half places, rounded to the nearest: with numerator 18, cycle 36 and 3 places, (18
  // x 3 x 2 + 18) / 36 gives 3 half places. The product is made in 64 bits so that it cannot
  // overflow before the division.
  const auto f = static_cast<std::int32_t>(
      (numerateur * k.Duree * 2 + d / 2) / d);

  TServiceGEP s;
  s.MatiereGEP = ServicesGEP.MatiereGEPDeMatiere ? ServicesGEP.MatiereGEPDeMatiere(k.Matiere) : 0;
  if (k.Modalite >= 2)
    s.ModaliteGEP = WinModalite::Unite().Valeur(k.Modalite, &TModalite::ModaliteGEP);
  else if (ServicesGEP.ModaliteGEPCoursGeneral)
    s.ModaliteGEP = ServicesGEP.ModaliteGEPCoursGeneral();
  s.ModaliteDElection = k.ModaliteDElection;
  const std::vector<TRelationCoursRessource> profs = LiensDeGenre(cours, L::Professeur);
  // The test above leaves one teacher at most; courses without a teacher gather under number 0.
  s.Professeur = profs.empty() ? 0 : profs.front().Ressource;
  // The division: the first group that has components, else the first class.
  bool division = false;
  const std::vector<TRelationCoursRessource> groupes = LiensDeGenre(cours, L::Groupe);
  if (!groupes.empty() &&
      WinRelationGroupeComposante::NombreDeComposantesDuGroupe(groupes.front().Ressource) >= 1) {
    // Only the first group is looked at: when it has no components, the class decides, even if
    // another group has some.
    const std::uint32_t g = groupes.front().Ressource;
    const std::uint32_t gep = WinGroupe::Unite().Valeur(g, &TGroupe::GroupeGEP);
    s.Division = gep != 0 ? gep : g;
    // The kind is part of the key because GEP numbers and the base's own numbers may coincide:
    // group 7 and GEP group 7 remain two divisions.
    s.GenreDivision = gep != 0 ? DivisionGroupeGEP : DivisionGroupe;
    division = true;
  } else {
    const std::vector<TRelationCoursRessource> classes = LiensDeGenre(cours, L::Classe);
    if (!classes.empty()) {
      const std::uint32_t c = classes.front().Ressource;
      const std::uint32_t gep = WinClasse::Unite().Valeur(c, &TClasse::DivisionGEP);
      s.Division = gep != 0 ? gep : c;
      s.GenreDivision = gep != 0 ? DivisionGEP : DivisionClasse;
      division = true;
    }
  }
  if (!division) return;

  const TCleUnique cle{s.Professeur, s.MatiereGEP, s.ModaliteGEP,
                       s.GenreDivision, s.Division,   s.ModaliteDElection};
  std::uint32_t n = 0;
  if (const auto it = stock_->ParCle.find(cle); it != stock_->ParCle.end()) {
    n = it->second;
  } else {
    // The new record enters with its durations and total at zero; the lines below add this course
    // in the same way as to an old record.
    stock_->Services.push_back(s);
    n = static_cast<std::uint32_t>(stock_->Services.size());
    stock_->ParCle.emplace(cle, n);
    stock_->ParDivision[{s.MatiereGEP, s.ModaliteGEP, s.GenreDivision, s.Division}].push_back(n);
  }
  // Taken after the insertion, which may move the whole vector.
  TServiceGEP& x = stock_->Services[n - 1];
  x.DureeHebdomadaire += f;
  // A course never weighs less than its duration.
  const std::int32_t v = std::max(WinPonderation::ValeurPonderation(k.Ponderation),
                                  WinPonderation::ValeurNeutre);
  x.DureePonderee += WinPonderation::AppliquerPonderation(f, v);
  if (k.Etat >= 1 && k.Etat <= 3) x.DureePlacee += f;
  stock_->DuCours[cours] = n;
  // What every teacher gives the division: the old total and this course.
  const std::vector<std::uint32_t>& groupe =
      stock_->ParDivision[{x.MatiereGEP, x.ModaliteGEP, x.GenreDivision, x.Division}];
  // The front record is the oldest and so holds the total so far, while a record just made still
  // has 0. If one teacher gives 4 and a second then brings 3, both records receive 7.
  const std::int32_t total = stock_->Services[groupe.front() - 1].TotalDivision + f;
  for (const std::uint32_t m : groupe) stock_->Services[m - 1].TotalDivision = total;
}

}  // namespace zem::WinServi
