/*
 * Stores the links between forecast structures and subject-formation relations, and moves
 * relations from one structure to another when their values change. The same pair is indexed in
 * both orders, so a walk can start from either side and reach the records of the other. The
 * routines talk to each other through the current record of several tables: they note the numbers
 * they need at entry and go back to them with AllerA after calls that may have moved the position.
 * The update routines first copy a relation's links into a list, then empty, delete, keep or
 * change the structure behind each one. A structure with at most one link counts as belonging to
 * that relation alone.
 */
#include "model/forecast/WinRelationStructureMatiereMEF.h"

#include <utility>
#include <vector>

#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/LienProprietaire.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/Xi.h"

namespace zem::WinRelationStructureMatiereMEF {

namespace {

using R = TRelationStructureMatiereMEF;
using TRel = TRelationMatiereMEF;
namespace SP = WinStructurePRV;
namespace RM = WinRelationMatiereMEF;
namespace RD = WinRelationDisciplineStructurePRV;

// Works on a local copy of the relation; a number whose record cannot be copied answers false,
// exactly as a switched-off relation does.
bool RelationActive(std::uint32_t relation) {
  TRel r{};
  return RM::Unite().CopierArticle(relation, &r) && !r.Desactivee;
}

// The current link's structure emptied of its class and group plans.
void ViderPlans(std::uint32_t structure) {
  // The two guards give the caller back its current structure and link; the current relation is
  // not guarded, so callers return to it themselves.
  TGardePosition garde(SP::Unite());
  TGardePosition gardeLien(Unite());
  if (!SP::Unite().AllerA(structure)) return;
  RD::ParcourirRelationsDisciplineDeLaStructurePRVCourante(
      &RD::SupprimerRelationDisciplineStructurePRVAction);
  // Both counts are written to the current structure, so they depend on the AllerA above having
  // succeeded.
  SP::ModifierNombreClassesStructurePRVCourante(0);
  SP::ModifierNombreGroupesStructurePRVCourante(0);
}

// The links of the current relation (number, structure), in index order.
std::vector<std::pair<std::uint32_t, std::uint32_t>> LiensDeLaRelation(std::uint32_t relation) {
  // A copy of the numbers, so that callers can create and delete links while they loop over the
  // result.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  const TVueTable<R> vue = Unite().Vue();
  // Only the relation is set in the search key, and the second lambda ends the run where the
  // relation changes. With relation 7 linked to structures 3 and 9, the result is (link to 3, 3),
  // then (link to 9, 9).
  for (const std::uint32_t n : Unite().NumerosDeLaCle(
           IndexRelationStructure, [&](R& r) { r.RelationMatiereMEF = relation; },
           [&](const R& r) { return r.RelationMatiereMEF == relation; }))
    liens.emplace_back(n, vue[n].StructurePRV);
  return liens;
}

// The link moved from its structure to the one of the current relation's
// values for the kind (found or made).
void Deplacer(std::uint32_t lien, std::uint32_t relation, std::uint8_t genre) {
  {
    // The search and the creation both read the current relation, so a caller must make `relation`
    // current before calling. The guard then hides from it that another structure became current
    // here.
    TGardePosition garde(SP::Unite());
    // Creation is tried only when the search finds nothing. If both fail, the routine leaves
    // before touching the old link, and the relation stays where it was.
    if (!SP::ChercherStructurePRVDeLaRelationMatiereMEFCourante(genre) &&
        !SP::CreerStructurePRVDeLaRelationMatiereMEFCourante(genre))
      return;
    // The structure found or made is now the current one; its number is noted before the two link
    // operations can move the position.
    const std::uint32_t structure = SP::Unite().NumeroCourant();
    SupprimerRelationStructureMatiereMEF(lien, false);
    CreerRelationStructureMatiereMEF(structure, relation);
  }
}

// Called once, to build the static table in Unite(). It declares the deletion rules, the two file
// layouts, the indexes and the check that the rest of the code relies on.
TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationStructureMatiereMEF",
                    "RelationStructureMatiereMEF", "la relationStructureMatiereMEF");
  t.MotsCommandes("RELATIONSSTRUCTUREMATIEREMEF", WinTraitement::TGenreMot::Feminin);
  // Deleting a structure deletes its links, which is why the routines below can delete a structure
  // without removing its link first.
  t.Reference(&R::StructurePRV, "NumeroStructure", SP::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {}});
  // A relation deleted leaves its structures: one left without a relation
  // goes with it.
  t.Reference(&R::RelationMatiereMEF, "NumeroRelationMatiereMEF", RM::NomTable,
              {.Suppression = TSuppression::Routine,
               .Routine = [] {
                 // Runs with the link being treated as current. DetacherStructureAction reads the
                 // current structure, so the link's structure is made current first and the guard
                 // restores the former one.
                 TGardePosition garde(SP::Unite());
                 if (SP::Unite().AllerA(Unite().Tampon()->StructurePRV)) DetacherStructureAction();
               },
               .ChampsDescription = {}});
  // Three 4-byte fields at 0, 4 and 8 fill the 12 bytes; Position is not part of the file record.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::StructurePRV, 4)
      .Champ(&R::RelationMatiereMEF, 8);
  // The 8-byte record holds only the pair, at 0 and 4, without an Ident of its own.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Correspondance(&R::StructurePRV, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::RelationMatiereMEF, 4, TCopieAbsente::Refuser);
  // A pair an old file holds twice is read once.
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  // Uniqueness is asked of this index only: the other one holds the same pairs with the fields
  // reversed, so it cannot repeat a pair either.
  t.Index(IndexStructureRelation, true)
      .Segment(&R::StructurePRV, ComparaisonCardinaux)
      .Segment(&R::RelationMatiereMEF, ComparaisonCardinaux);
  t.Index(IndexRelationStructure, false)
      .Segment(&R::RelationMatiereMEF, ComparaisonCardinaux)
      .Segment(&R::StructurePRV, ComparaisonCardinaux);
  t.Decrire(3, "StructurePRV", &R::StructurePRV)
      .Decrire(4, "RelationMatiereMEF", &R::RelationMatiereMEF);
  // Tests the link that is current when the check runs.
  // VerifierActivationRelationsStructureMatiereMEF applies the same rule alone, so the two must
  // stay alike.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return Unite().VerifierRegle("La RelationMatiereMEF n'est pas active pour la relationStructureMatiereMEF ",
                                 {0}, [] { return RelationActive(Unite().Tampon()->RelationMatiereMEF); },
                                 {}, corriger, signaler);
  };
  // A structure lives by its relations: its last link gone, it goes.
  SupprimerProprietaireSansLien(t, &R::StructurePRV, IndexStructureRelation, &Unite,
                                []() -> TUniteTable* { return &SP::Unite(); });
  return std::move(t).Description();
}

}  // namespace

// Built on the first call. Description() refers back to this function only by address or inside
// lambdas that run later: calling it while its own static is being initialised would be undefined
// behaviour.
TTableDe<TRelationStructureMatiereMEF>& Unite() {
  static TTableDe<TRelationStructureMatiereMEF> unite(Description());
  return unite;
}

bool CreerRelationStructureMatiereMEF(std::uint32_t structure, std::uint32_t relation) {
  // Both ends are checked before a record is made; a pair already present is then left to Creer to
  // refuse, and callers use that refusal to link again without testing first.
  if (!SP::Unite().Existe(structure) || !RM::Unite().Existe(relation)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.StructurePRV = structure;
    r.RelationMatiereMEF = relation;
  });
}

bool AllerALaRelationStructureMatiereMEF(std::uint32_t structure, std::uint32_t relation) {
  // Both segments of the unique index are given, so at most one link can match.
  return Unite().AllerALaCle(IndexStructureRelation, [&](R& r) {
    r.StructurePRV = structure;
    r.RelationMatiereMEF = relation;
  });
}

bool SupprimerRelationStructureMatiereMEFAction() {
  // The result of the deletion is dropped and false returned, because an action that answers true
  // would stop the walk that calls it.
  SupprimerRelationStructureMatiereMEFCourante(false);
  return false;
}

bool ParcourirStructuresDeLaRelationMatiereMEF(std::uint32_t relation,
                                               const std::function<bool()>& action) {
  // The walk holds the relation fixed and follows StructurePRV into the structure table; the walks
  // from a structure below use the same call with the two fields and the index exchanged.
  return Unite().ParcourirLiens(IndexRelationStructure, &R::RelationMatiereMEF, relation,
                                SP::Unite(), &R::StructurePRV, action);
}

bool ParcourirStructuresDeLaRelationMatiereMEFCourante(const std::function<bool()>& action) {
  return ParcourirStructuresDeLaRelationMatiereMEF(RM::Unite().NumeroCourant(), action);
}

bool ParcourirRelationsMatiereMEFDeLaStructurePRV(std::uint32_t structure,
                                                  const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexStructureRelation, &R::StructurePRV, structure, RM::Unite(),
                                &R::RelationMatiereMEF, action);
}

bool ParcourirRelationsMatiereMEFDeLaStructurePRVCourante(const std::function<bool()>& action) {
  return ParcourirRelationsMatiereMEFDeLaStructurePRV(SP::Unite().NumeroCourant(), action);
}

bool ParcourirMEFDeLaStructurePRV(std::uint32_t structure, const std::function<bool()>& action) {
  // The walk over relations is not given the formation table, so its position is guarded here.
  TGardePosition garde(WinMEF::Unite());
  return ParcourirRelationsMatiereMEFDeLaStructurePRV(structure, [&] {
    // A relation whose formation cannot be reached yields false: the action is skipped for it and
    // the walk goes on.
    return WinMEF::Unite().AllerA(RM::Unite().Tampon()->MEF) && action();
  });
}

bool ParcourirMEFDeLaStructurePRVCourante(const std::function<bool()>& action) {
  return ParcourirMEFDeLaStructurePRV(SP::Unite().NumeroCourant(), action);
}

std::uint32_t NombreDeRelationsMatiereMEFDeLaStructurePRV(std::uint32_t structure) {
  // The links are listed anew at each call, so the count takes in creations and deletions made
  // earlier in a caller's loop.
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexStructureRelation, [&](R& r) { r.StructurePRV = structure; },
              [&](const R& r) { return r.StructurePRV == structure; })
          .size());
}

std::uint32_t NombreDeRelationsMatiereMEFDeLaStructurePRVCourante() {
  return NombreDeRelationsMatiereMEFDeLaStructurePRV(SP::Unite().NumeroCourant());
}

bool EstSeuleRelationDeLaStructurePRVCourante() {
  // Exactly one: a structure without links answers false here, whereas the `<= 1` tests elsewhere
  // in this code treat none and one alike.
  return NombreDeRelationsMatiereMEFDeLaStructurePRVCourante() == 1;
}

std::uint32_t PremiereRelationDeLaStructurePRV(std::uint32_t structure) {
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexStructureRelation, [&](R& r) { r.StructurePRV = structure; },
      [&](const R& r) { return r.StructurePRV == structure; });
  // Within a structure the index sorts by relation number, so the front link has the smallest: a
  // structure linked to relations 12 and 5 answers 5.
  return liens.empty() ? 0 : Unite().Vue()[liens.front()].RelationMatiereMEF;
}

bool DetacherStructureAction() {
  const std::uint32_t structure = SP::Unite().NumeroCourant();
  // The structure goes when this is its last link. If it is already being deleted, only the link
  // is removed, so that its deletion is not started a second time from within itself.
  if (structure != 0 && NombreDeRelationsMatiereMEFDeLaStructurePRV(structure) <= 1 &&
      !SP::Unite().EnSuppression(structure))
    SP::SupprimerStructurePRVCourante(false);
  else
    SupprimerRelationStructureMatiereMEFCourante(false);
  return false;
}

void DetacherRelationMatiereMEFCouranteDesStructuresPRV() {
  ParcourirStructuresDeLaRelationMatiereMEFCourante(&DetacherStructureAction);
}

void RemplacerRelationDesLiensStructure(std::uint32_t ancienne, std::uint32_t nouvelle) {
  // The new link first: the structure is never left without one.
  for (const auto& [lien, structure] : LiensDeLaRelation(ancienne)) {
    // When the structure is already linked to `nouvelle` the creation is refused and the result
    // ignored; the old link still goes, and the structure keeps the one it had.
    CreerRelationStructureMatiereMEF(structure, nouvelle);
    SupprimerRelationStructureMatiereMEF(lien, false);
  }
}

void RattacherRelationsMatiereMEFALaStructurePRVCourante() {
  const std::uint32_t structure = SP::Unite().NumeroCourant();
  if (structure == 0) return;
  // A copy, because the level, subject and modality are still needed after the calls below have
  // moved positions.
  const TStructurePRV s = *SP::Unite().Tampon();
  TGardePosition gardeRelation(RM::Unite());
  TGardePosition gardeMEF(WinMEF::Unite());
  const std::vector<std::uint32_t> mefs = WinMEF::Unite().NumerosDeLaCle(
      WinMEF::IndexNiveau, [&](TMEF& m) { m.Niveau = s.Niveau; },
      [&](const TMEF& m) { return m.Niveau == s.Niveau; });
  // Each formation of the level gives at most one relation to try. Pairs already linked are
  // refused on creation, so running this again adds only what is missing.
  for (const std::uint32_t mef : mefs)
    if (RM::AllerALaRelationMatiereMEF(mef, s.Matiere, s.Modalite) &&
        !RM::Unite().Tampon()->Desactivee)
      CreerRelationStructureMatiereMEF(structure, RM::Unite().NumeroCourant());
  // Leaves the structure current again, as the caller had it.
  SP::Unite().AllerA(structure);
}

void RattacherRelationsMatiereMEFAuxStructuresPRV() {
  // Numbers are gathered before any work, since linking moves the position that the walk itself
  // depends on.
  std::vector<std::uint32_t> structures;
  SP::Unite().Parcourir(0, [&] {
    structures.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(SP::Unite());
  for (const std::uint32_t n : structures)
    if (SP::Unite().AllerA(n)) RattacherRelationsMatiereMEFALaStructurePRVCourante();
}

void TerminerLectureRelationsStructureMatiereMEFAncienFormat() {
  // Links already read from the old file are kept, as creating them again is refused; this only
  // completes them.
  RattacherRelationsMatiereMEFAuxStructuresPRV();
}

void MettreAJourStructuresDureeRelationMatiereMEFCourante(std::uint8_t genre) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (relation == 0) return;
  TGardePosition garde(RM::Unite());
  // Stays false when no linked structure has this kind. The relation is then attached after the
  // loop, unless it is switched off or is a mother with daughters.
  bool vu = false;
  for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
    if (SP::Unite().Valeur(structure, &TStructurePRV::GenreDuree) != genre) continue;
    vu = true;
    ViderPlans(structure);
    // ViderPlans does not restore the relation, and the calls below read the current one.
    RM::Unite().AllerA(relation);
    // Three outcomes follow: alone, the structure is deleted and the relation attached afresh;
    // shared with a duration left, the relation moves; shared with a duration of 0, only its link
    // goes.
    if (NombreDeRelationsMatiereMEFDeLaStructurePRV(structure) <= 1) {
      SP::SupprimerStructurePRV(structure);
      RM::Unite().AllerA(relation);
      SP::RattacherRelationMatiereMEFCouranteAStructurePRV(genre);
    } else if (SP::DureeDuGenreRelationMatiereMEFCourante(genre) != 0) {
      Deplacer(lien, relation, genre);
    } else {
      SupprimerRelationStructureMatiereMEF(lien, false);
    }
  }
  // A relation newly taught that way joins a structure of that kind.
  if (!vu && RM::Unite().AllerA(relation) && !RM::Unite().Tampon()->Desactivee &&
      !RM::EstRelationMatiereMEFCouranteMereAvecFilles())
    SP::RattacherRelationMatiereMEFCouranteAStructurePRV(genre);
}

void ChangerDisciplineStructuresRelationMatiereMEFCourante(std::uint32_t ancienne,
                                                           std::uint32_t nouvelle) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (relation == 0) return;
  TGardePosition garde(RM::Unite());
  TGardePosition gardeStructure(SP::Unite());
  for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
    if (!SP::Unite().AllerA(structure)) continue;
    // Noted now, because the current structure may be another one by the time Deplacer needs the
    // kind.
    const std::uint8_t genre = SP::Unite().Tampon()->GenreDuree;
    if (NombreDeRelationsMatiereMEFDeLaStructurePRV(structure) <= 1) {
      // Alone, the structure follows its relation, keeping its plans; when
      // another structure has the new values, the relation joins it.
      SP::Unite().Tampon()->Discipline = nouvelle;
      // The discipline has been set in the buffer and is written here. On success the plans are
      // changed from the old discipline to the new one and the link stays as it is.
      if (Xi::Modifier(SP::Unite().Handle())) {
        RD::ChangerDisciplineStructurePRVCourante(ancienne, nouvelle);
        continue;
      }
      SP::Unite().AllerA(structure);
      RM::Unite().AllerA(relation);
      Deplacer(lien, relation, genre);
      // After the move the relation belongs to the structure found for its new values, and that
      // structure's plans are emptied because its set of relations has changed.
      if (SP::ChercherStructurePRVDeLaRelationMatiereMEFCourante(genre))
        ViderPlans(SP::Unite().NumeroCourant());
      SP::SupprimerStructurePRV(structure);
      continue;
    }
    // Other relations remain in this structure: its plans are emptied before this one leaves, and
    // it keeps its own discipline.
    ViderPlans(structure);
    RM::Unite().AllerA(relation);
    Deplacer(lien, relation, genre);
  }
}

bool DeplacerRelationVersStructurePRVCourante(std::uint8_t genre) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  const std::uint32_t cible = SP::Unite().NumeroCourant();
  if (relation == 0 || cible == 0 || SP::DureeDuGenreRelationMatiereMEFCourante(genre) == 0) return false;
  TGardePosition garde(RM::Unite());
  for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
    if (SP::Unite().Valeur(structure, &TStructurePRV::GenreDuree) != genre) continue;
    // Already in the target structure: nothing to move, hence false.
    if (structure == cible) return false;
    // Must be counted before the link goes. With two links the count is 2 and the structure stays;
    // counted afterwards it would be 1 and the structure would be deleted under its other
    // relation.
    const bool seule = NombreDeRelationsMatiereMEFDeLaStructurePRV(structure) <= 1;
    SupprimerRelationStructureMatiereMEF(lien, false);
    if (seule) SP::SupprimerStructurePRV(structure);
    RM::Unite().AllerA(relation);
    const bool fait = CreerRelationStructureMatiereMEF(cible, relation);
    // The target is made current again for the caller, after deletions and a creation that may
    // have moved the position.
    SP::Unite().AllerA(cible);
    return fait;
  }
  return false;
}

void SuivreValeursStructuresRelationMatiereMEFCourante() {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (relation == 0) return;
  TGardePosition garde(RM::Unite());
  TGardePosition gardeStructure(SP::Unite());
  for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
    // Each pass starts from the relation again, since the searches and moves of the previous one
    // read or changed the current record.
    RM::Unite().AllerA(relation);
    if (!SP::Unite().Existe(structure)) continue;
    const std::uint8_t genre = SP::Unite().Valeur(structure, &TStructurePRV::GenreDuree);
    // A kind the relation is no longer taught in is left alone here;
    // MettreAJourStructuresDureeRelationMatiereMEFCourante deals with durations.
    if (SP::DureeDuGenreRelationMatiereMEFCourante(genre) == 0) continue;
    // A structure of the new values exists: the relation joins it.
    if (SP::ChercherStructurePRVDeLaRelationMatiereMEFCourante(genre)) {
      // The search leaves its result current, which is the target
      // DeplacerRelationVersStructurePRVCourante expects. When the result is the structure already
      // linked, nothing changes.
      if (SP::Unite().NumeroCourant() != structure) DeplacerRelationVersStructurePRVCourante(genre);
      continue;
    }
    // Alone, its structure takes the new values and keeps its plans.
    if (NombreDeRelationsMatiereMEFDeLaStructurePRV(structure) <= 1 &&
        SP::PrendreValeursRelationMatiereMEFCourante(structure))
      continue;
    // Reached when the structure is shared or could not take the new values; the relation then
    // leaves for another one.
    RM::Unite().AllerA(relation);
    Deplacer(lien, relation, genre);
  }
}

void ViderStructuresClassesEtGroupesRelationMatiereMEFCourante() {
  ViderStructuresRelationMatiereMEFCourante(true, true);
}

void ViderStructuresGroupesRelationMatiereMEFCourante() { ViderStructuresRelationMatiereMEFCourante(false, true); }

void ViderStructuresRelationMatiereMEFCourante(bool classe, bool dedoublee) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  for (const auto& [lien, structure] : LiensDeLaRelation(relation)) {
    const std::uint8_t genre = SP::Unite().Valeur(structure, &TStructurePRV::GenreDuree);
    // Each flag opens one kind only; structures of a kind other than these two keep their plans
    // whatever the flags.
    if ((genre == SP::GenreClasse && classe) || (genre == SP::GenreDedoublee && dedoublee))
      ViderPlans(structure);
  }
}

bool VerifierActivationRelationsStructureMatiereMEF(bool corriger, bool signaler) {
  // Numbers first: a correction may act on the link being checked, which would disturb a walk in
  // progress.
  std::vector<std::uint32_t> liens;
  Unite().Parcourir(0, [&] {
    liens.push_back(Unite().NumeroCourant());
    return false;
  });
  // One failure does not end the loop, so every link that can still be reached is checked and, if
  // asked, corrected.
  bool tout = true;
  TGardePosition garde(Unite());
  for (const std::uint32_t n : liens)
    if (Unite().AllerA(n) &&
        !Unite().VerifierRegle(
            "La RelationMatiereMEF n'est pas active pour la relationStructureMatiereMEF ", {0},
            [] { return RelationActive(Unite().Tampon()->RelationMatiereMEF); }, {}, corriger,
            signaler))
      tout = false;
  return tout;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationStructureMatiereMEF
