/*
 * Links subjects to next year's alignments: it describes the table that holds the pairs, then
 * creates, finds, walks, counts and removes them. The functions share the one table object
 * returned by Unite(), whose current record and buffer are moved and filled by almost every call,
 * so numbers needed later are copied out first. Removing a pair is the long operation: it collects
 * the teachers and services, frees the services, deletes the record, and builds a new alignment
 * per service if there were teachers.
 */
#include "model/forecast/WinAlignementMatierePrevisionnel.h"

#include <utility>
#include <vector>

#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/resources/WinMatiere.h"
#include "store/Xi.h"

namespace zem::WinAlignementMatierePrevisionnel {

namespace {

using AM = TAlignementMatierePrevisionnel;
namespace SP = WinServicePrevisionnel;
namespace CP = WinCoursPrevisionnel;

TDescriptionTable Description() {
  TDescripteur<AM> t(NomTable, CodeTable, "AlignementMatierePrevisionnel",
                     "AlignementMatierePrevisionnel", "le alignementMatierePrevisionnel");
  t.MotsCommandes("ALIGNEMENTSMATIEREPREVISIONNELS", WinTraitement::TGenreMot::Masculin);
  t.Reference(&AM::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitMatiere,
               .ChampsDescription = {WinMatiere::DecrireCode, WinMatiere::DecrireLibelle}});
  t.Reference(&AM::AlignementPrevisionnel, "NumeroAlignementPrevisionnel",
              WinAlignementPrevisionnel::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {3, 4}});
  // Three 4-byte values at 0, 4 and 8 fill the 12 bytes. Position is not laid out, so it exists
  // only in memory.
  t.Disposition(TailleFichier)
      .Champ(&AM::Ident, 0)
      .Champ(&AM::Matiere, 4)
      .Champ(&AM::AlignementPrevisionnel, 8);
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Correspondance(&AM::Matiere, 0, TCopieAbsente::Refuser)
      .Correspondance(&AM::AlignementPrevisionnel, 4, TCopieAbsente::Refuser);
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  // The same pair is indexed in both orders so that a walk can start from either side. The pair is
  // unique (true) here, and the reversed index below only has to group the records by alignment.
  t.Index(IndexMatiereAlignement, true)
      .Segment(&AM::Matiere, ComparaisonCardinaux)
      .Segment(&AM::AlignementPrevisionnel, ComparaisonCardinaux);
  t.Index(IndexAlignementMatiere, false)
      .Segment(&AM::AlignementPrevisionnel, ComparaisonCardinaux)
      .Segment(&AM::Matiere, ComparaisonCardinaux);
  t.Decrire(3, "Matiere", &AM::Matiere)
      .Decrire(4, "AlignementPrevisionnel", &AM::AlignementPrevisionnel);
  t.Cascade("SERVICEPREVISIONNEL.NumeroAlignementMatiere")
      .Cascade("RELATIONALIGNEMENTMATIERE.NumeroAlignementMatiere");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TAlignementMatierePrevisionnel>& Unite() {
  // Built on the first call, so the description does not depend on the initialisation order of
  // other sources' statics.
  static TTableDe<TAlignementMatierePrevisionnel> unite(Description());
  return unite;
}

bool AllerALAlignementMatierePrevisionnel(std::uint32_t matiere, std::uint32_t alignement) {
  // Both segments of the key are filled in, so only the exact pair matches.
  return Unite().AllerALaCle(IndexMatiereAlignement, [&](AM& r) {
    r.Matiere = matiere;
    r.AlignementPrevisionnel = alignement;
  });
}

bool CreerAlignementMatierePrevisionnel(std::uint32_t matiere, std::uint32_t alignement) {
  // The tests come before Creer, so a refusal inserts nothing. An alignment itself may carry the
  // default subject, but a pair may not. A pair that already exists is not tested here: the unique
  // index turns it down through Creer's result.
  if (!WinMatiere::ExisteMatiere(matiere) || matiere == WinMatiere::NumeroMatiereParDefaut() ||
      !WinAlignementPrevisionnel::ExisteAlignementPrevisionnel(alignement))
    return false;
  return Unite().Creer([&](void* a) {
    AM& r = *static_cast<AM*>(a);
    r.Matiere = matiere;
    r.AlignementPrevisionnel = alignement;
  });
}

// Works from copies of the current numbers, because the steps below move the current record of
// several tables. A caller that still needs its own position must go back to it afterwards.
void RetirerAlignementMatiereCourant() {
  const std::uint32_t n = Unite().NumeroCourant();
  if (n == 0) return;
  const std::uint32_t alignement = Unite().Tampon()->AlignementPrevisionnel;
  // Its teachers, kept for the alignments its services are given.
  std::vector<std::uint32_t> professeurs;
  // The teacher is read before the link is deleted, as the buffer belongs to the current link.
  // Returning false lets the walk go on.
  WinRelationAlignementMatiere::ParcourirProfesseursDeLAlignementMatiere(n, [&] {
    professeurs.push_back(WinRelationAlignementMatiere::Unite().Tampon()->Professeur);
    WinRelationAlignementMatiere::SupprimerRelationAlignementMatiereCourante(false);
    return false;
  });
  // Its services leave the alignment, each with its own copy of the
  // alignment's course.
  TCoursPrevisionnel tables{};
  // Service 0 with an alignment number is the key of the alignment's shared course. Without such a
  // course the tables stay zeroed, and the test on the first count below then skips the copy.
  if (CP::AllerAuCoursPrevisionnel(0, alignement)) tables = *CP::Unite().Tampon();
  std::vector<std::uint32_t> services;
  // The numbers are listed first because the next loop changes the very field this walk selects
  // on.
  SP::ParcourirServicesPrevisionnelsDeLAlignementMatiere(n, [&] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : services) {
    if (!SP::Unite().AllerA(s)) continue;
    SP::ModifierAlignementMatiereServicePrevisionnelCourant(0);
    // A service that already has its own course keeps it untouched. Otherwise one is created and
    // becomes current, which the table copy relies on.
    if (!CP::AllerAuCoursPrevisionnel(s, 0) && CP::CreerCoursPrevisionnelDuService(s, 0) &&
        tables.TableNombreCours[0] != 0)
      CP::ModifierTablesCoursPrevisionnelCourant(tables);
  }
  // Deleted only now, once the services no longer name it and its teacher links are gone.
  Unite().Supprimer(n, false);
  if (professeurs.empty()) return;
  // With teachers, each service keeps them on an alignment of its own.
  for (const std::uint32_t s : services) {
    if (!SP::Unite().AllerA(s)) continue;
    // A service that names an alignment subject again by now keeps it and just receives the
    // teachers.
    std::uint32_t sujet = SP::Unite().Tampon()->AlignementMatierePrevisionnel;
    if (sujet == 0) {
      const std::uint32_t matiere = SP::Unite().Tampon()->Matiere;
      // The colour SansCouleur is not in the palette, so these alignments do not weigh on later
      // colour choices.
      if (!WinAlignementPrevisionnel::CreerAlignementPrevisionnel(
              matiere, WinAlignementPrevisionnel::SansCouleur))
        continue;
      const std::uint32_t nouveau = WinAlignementPrevisionnel::Unite().NumeroCourant();
      // The service's own course becomes the course of the new alignment by swapping its key from
      // (s, 0) to (0, nouveau). The buffer is edited in place, and Xi::Modifier passes the edit to
      // the store.
      if (CP::AllerAuCoursPrevisionnel(s, 0)) {
        CP::Unite().Tampon()->ServicePrevisionnel = 0;
        CP::Unite().Tampon()->AlignementPrevisionnel = nouveau;
        Xi::Modifier(CP::Unite().Handle());
      }
      if (!CreerAlignementMatierePrevisionnel(matiere, nouveau)) continue;
      sujet = Unite().NumeroCourant();
      // The service is made current again before its buffer is written, since the creations above
      // may have moved it.
      if (SP::Unite().AllerA(s)) {
        SP::Unite().Tampon()->AlignementMatierePrevisionnel = sujet;
        Xi::Modifier(SP::Unite().Handle());
      }
    }
    // Each service gets the full list: two services and teachers 7 and 9 make four links.
    for (const std::uint32_t p : professeurs)
      WinRelationAlignementMatiere::CreerRelationAlignementMatiere(p, sujet);
  }
  UniteTable::SignalerBaseModifiee();
}

bool ParcourirAlignementsMatierePrevisionnelsDeLaMatiere(std::uint32_t matiere,
                                                         const std::function<bool()>& action) {
  // Only the leading segment is set, so the walk starts at the subject's first pair and lasts
  // while the subject stays the same.
  return Unite().ParcourirLaCle(
      IndexMatiereAlignement, [&](AM& r) { r.Matiere = matiere; },
      [&](const AM& r) { return r.Matiere == matiere; }, action);
}

bool ParcourirAlignementsMatierePrevisionnelsDeLAlignement(std::uint32_t alignement,
                                                           const std::function<bool()>& action) {
  // Needs the reversed index: in the other one the pairs of an alignment are scattered among the
  // subjects.
  return Unite().ParcourirLaCle(
      IndexAlignementMatiere, [&](AM& r) { r.AlignementPrevisionnel = alignement; },
      [&](const AM& r) { return r.AlignementPrevisionnel == alignement; }, action);
}

std::uint32_t NombreDAlignementsMatiereDeLAlignement(std::uint32_t alignement) {
  // Counts by listing the matching numbers, so an alignment without subjects gives 0.
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexAlignementMatiere, [&](AM& r) { r.AlignementPrevisionnel = alignement; },
              [&](const AM& r) { return r.AlignementPrevisionnel == alignement; })
          .size());
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinAlignementMatierePrevisionnel
