/*
 * Stores which courses contribute to a timetable violation, with an optional second course, the
 * weeks concerned and a measure. The parents of both courses are kept in memory for searching but
 * not in the file, so they are worked out again on loading and on repair. Walks first list the
 * relations under a key, then visit them one by one with the position restored at the end. The
 * violations can be found again, so they are treated as disposable: deleting a contributing
 * course, or correcting a faulty table, clears them all.
 */
#include "model/relations/WinRelationViolationCours.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/Domaine.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinRelationCours.h"
#include "store/Comparai.h"

namespace zem::WinRelationViolationCours {

namespace {

using R = TRelationViolationCours;

// This is the table's own buffer for the current record. Code that wants to change a field takes a
// copy and goes through ModifierRelationViolationCoursCourante.
R& Courante() { return *Unite().Tampon(); }

std::string TexteSemaines(const TypeDomaineHebdomadaire& semaines) {
  std::string texte;
  TMethodesDomaine::DomaineEnChaine(semaines, 52, texte);
  return texte;
}

// A course and, when it differs, its parent.
std::string TexteCours(std::uint32_t cours, std::uint32_t pere) {
  // Course 12 with parent 40 gives "12 père 40"; a course that is its own parent gives just its
  // number.
  std::string texte = std::to_string(cours);
  if (pere != cours) texte += " père " + std::to_string(pere);
  return texte;
}

// The parents of the two courses, as the course links give them.
void CalculerPeres(R& r) {
  // A slave of 0 means there is none, and its parent must then be 0 as well: DefautsCours counts
  // anything else as a fault.
  r.NumeroCoursPere = WinRelationCours::CoursPere(r.NumeroCours);
  r.NumeroPereCompliceEsclave =
      r.NumeroCompliceEsclave == 0 ? 0 : WinRelationCours::CoursPere(r.NumeroCompliceEsclave);
}

// A course that contributes to a violation is deleted: every violation goes,
// the base's manager finding them again.
void ViderViolations() { WinViolation::SupprimerToutesLesViolations(); }

void SignalerEchec(const std::string& message) {
  Unite().Signaler(message + Unite().DecrireCourant({0, 1, 2, 3, 4, 5, 6}, "", 0, false, false));
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationViolationCours", "RelationViolationCours",
                    "la relationViolationCours");
  // The three references are marked NonVerifiee; their checking is done by the two Verifier
  // routines further down, which VerifierTable calls. Deleting a course runs ViderViolations,
  // whether the relation names it as the course or as the slave.
  t.Reference(&R::NumeroCours, "NumeroCours", WinCours::NomTable,
              {.NonVerifiee = true,
               .Suppression = TSuppression::Routine,
               .Routine = &ViderViolations,
               .ChampsDescription = {0}});
  // A relation goes with its violation, so ViderViolations has no need to delete relations itself.
  t.Reference(&R::NumeroViolation, "NumeroViolation", WinViolation::NomTable,
              {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  t.Reference(&R::NumeroCompliceEsclave, "NumeroCompliceEsclave", WinCours::NomTable,
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Suppression = TSuppression::Routine,
               .Routine = &ViderViolations,
               .ChampsDescription = {0}});
  // The first set of weeks takes bytes 12 to 18, and the zero byte at 19 brings the slave's number
  // to 20. The second set takes 24 to 30, with the measure right after it at 31. Neither parent is
  // in the file, and CalculerPeres asks the course links for them, so those links must be in place
  // when relations are read.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::NumeroCours, 4)
      .Champ(&R::NumeroViolation, 8)
      .Champ(&R::DomaineSiAbsent, 12)
      .Zeros(19, 1)
      .Champ(&R::NumeroCompliceEsclave, 20)
      .Champ(&R::DomaineContribution, 24)
      .Champ(&R::Mesure, 31)
      .ApresDecodage([](const std::uint8_t*, R& r) {
        CalculerPeres(r);
        return true;
      });
  // Before version 12 no relation is kept (their violations are found again).
  t.Disposition(TailleFichier, AvantVersion(12))
      .Champ(&R::Ident, 0)
      .ApresDecodage([](const std::uint8_t*, R&) { return false; });
  // Applies to the layout declared just above, so it has to stay directly after it.
  t.DispositionCourante().Abandonnee = true;
  using Comparai::ComparaisonCardinaux;
  t.Index(IndexViolation, false).Segment(&R::NumeroViolation, ComparaisonCardinaux);
  // The slave is part of the unique key: violation 7 may hold course 12 both without a slave and
  // with slave 15, but not twice with the same slave.
  t.Index(IndexCle, true)
      .Segment(&R::NumeroViolation, ComparaisonCardinaux)
      .Segment(&R::NumeroCours, ComparaisonCardinaux)
      .Segment(&R::NumeroCompliceEsclave, ComparaisonCardinaux);
  t.Index(IndexCours, false)
      .Segment(&R::NumeroCours, ComparaisonCardinaux)
      .Segment(&R::NumeroViolation, ComparaisonCardinaux);
  // Relations without a slave are in this index too, together under 0.
  t.Index(IndexEsclave, false)
      .Segment(&R::NumeroCompliceEsclave, ComparaisonCardinaux)
      .Segment(&R::NumeroViolation, ComparaisonCardinaux);
  // The parents are keys here and in the next index, so a change of parent has to go through the
  // table for the entries to follow.
  t.Index(IndexPere, false)
      .Segment(&R::NumeroCoursPere, ComparaisonCardinaux)
      .Segment(&R::NumeroViolation, ComparaisonCardinaux);
  t.Index(IndexPereEsclave, false)
      .Segment(&R::NumeroPereCompliceEsclave, ComparaisonCardinaux)
      .Segment(&R::NumeroViolation, ComparaisonCardinaux);
  // Course 12 with parent 40 and a slave 15 that is its own parent reads "12 père 40 Esclave 15".
  t.DecrireTexte(3, "Cours",
                 [](const R& r) {
                   std::string texte = TexteCours(r.NumeroCours, r.NumeroCoursPere);
                   if (r.NumeroCompliceEsclave != 0)
                     texte += " Esclave " +
                              TexteCours(r.NumeroCompliceEsclave, r.NumeroPereCompliceEsclave);
                   return texte;
                 })
      .Decrire(4, "Violation", &R::NumeroViolation)
      .DecrireTexte(5, "domcontrib",
                    [](const R& r) { return TexteSemaines(r.DomaineContribution); })
      .DecrireTexte(6, "DomaineSiAbsent",
                    [](const R& r) { return TexteSemaines(r.DomaineSiAbsent); });
  t.D.ChampsIdentification = {0, 3, 4};
  t.D.ChampsLibelle = {0};
  t.D.SansReinitialisation = true;
  // Answers whether the table was right when checked, so a relation that was mended still makes
  // the result false.
  t.D.VerifierTable = [](bool corriger, bool signaler) {
    if (!Unite().Handle()) return true;
    bool tout = true;
    Unite().Parcourir(0, [&] {
      const std::uint32_t n = Unite().NumeroCourant();
      bool juste = VerifierCoursRelationViolationCoursCourante(corriger, signaler);
      // The course check may have deleted the relation. Going back to it by number finds out, and
      // the violation is checked only if it is still there.
      if (Unite().AllerA(n))
        juste = VerifierViolationRelationViolationCoursCourante(corriger, signaler) && juste;
      tout = tout && juste;
      return false;
    });
    // One faulty relation is enough to clear all the violations, including those whose relations
    // were right or have been mended. This waits until the walk is over, as it empties the table
    // being walked.
    if (!tout && corriger) WinViolation::SupprimerToutesLesViolations();
    return tout;
  };
  // Another base's violations belong to its own timetable: a merge brings none.
  t.D.ModesDeFusion = {};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationViolationCours>& Unite() {
  static TTableDe<TRelationViolationCours> unite(Description());
  return unite;
}

bool CreerRelationViolationCours(std::uint32_t cours, std::uint32_t violation,
                                 const TypeDomaineHebdomadaire& domaineSiAbsent,
                                 const TBlocContribution& bloc) {
  // All the numbers are checked before anything is created; a slave of 0 is accepted as none.
  if (!WinCours::Unite().Existe(cours) || !WinViolation::Unite().Existe(violation)) return false;
  if (bloc.NumeroCompliceEsclave != 0 && !WinCours::Unite().Existe(bloc.NumeroCompliceEsclave))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.NumeroCours = cours;
    r.NumeroViolation = violation;
    r.NumeroCoursPere = WinRelationCours::CoursPere(cours);
    r.DomaineSiAbsent = domaineSiAbsent;
    r.NumeroCompliceEsclave = bloc.NumeroCompliceEsclave;
    // Taken from the caller as it is, unlike the course's own parent just above. It must equal
    // what CoursPere gives for the slave, or 0 without one, or the check will report it.
    r.NumeroPereCompliceEsclave = bloc.NumeroPereCompliceEsclave;
    r.DomaineContribution = bloc.DomaineContribution;
    r.Mesure = bloc.Mesure;
  });
}

bool ModifierRelationViolationCoursCourante(const TRelationViolationCours& relation) {
  return Unite().ModifierCourant(ChampRelation, {}, [&](void* a) {
    R& r = *static_cast<R*>(a);
    // The whole record is replaced, so its place and number are put aside and restored: the
    // relation passed in may carry others, and the current record must keep its identity.
    const std::int32_t position = r.Position;
    const std::uint32_t ident = r.Ident;
    r = relation;
    r.Position = position;
    r.Ident = ident;
  });
}

// ---------------------------------------------------------------------------
// Walks

namespace {

// The relations whose first key field holds a number, in the index's order.
std::vector<std::uint32_t> RelationsDe(std::uint32_t index, std::uint32_t R::*champ,
                                       std::uint32_t numero) {
  // The field must be the leading one of the index given, as the matching entries are read as one
  // run.
  return Unite().NumerosDeLaCle(
      index, [&](R& r) { r.*champ = numero; }, [&](const R& r) { return r.*champ == numero; });
}

bool Visiter(const std::vector<std::uint32_t>& numeros, const std::function<bool()>& action) {
  // Puts the current relation back on return, whether the action stopped the walk or the list ran
  // out.
  TGardePosition garde(Unite());
  // The numbers were listed beforehand, so an action may delete relations: one that has gone since
  // fails AllerA and is skipped.
  for (const std::uint32_t n : numeros)
    if (Unite().AllerA(n) && action()) return true;
  return false;
}

}  // namespace

bool ParcourirRelationsDeCours(std::uint32_t cours, const std::function<bool()>& action) {
  // Course 0 is refused because the slave index would otherwise return all the relations that have
  // no slave.
  if (!Unite().Handle() || cours == 0) return false;
  // Visits the relations naming the course itself, then those naming it as slave. The second list
  // is made after the first visits, so it reflects what they changed, and it is not made at all if
  // one of them answered true.
  return Visiter(RelationsDe(IndexCours, &R::NumeroCours, cours), action) ||
         Visiter(RelationsDe(IndexEsclave, &R::NumeroCompliceEsclave, cours), action);
}

bool ParcourirRelationsDuCoursCourant(const std::function<bool()>& action) {
  return ParcourirRelationsDeCours(WinCours::Unite().NumeroCourant(), action);
}

bool ParcourirRelationsDeViolation(std::uint32_t violation, const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  return Visiter(RelationsDe(IndexViolation, &R::NumeroViolation, violation), action);
}

bool ParcourirRelationsDeLaViolationCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDeViolation(WinViolation::Unite().NumeroCourant(), action);
}

// ---------------------------------------------------------------------------
// Checks

namespace {

// The faults of the course fields: 1 the course, 2 its parent, 4 the slave,
// 8 the slave's parent.
int DefautsCours(const R& r) {
  // Faults add up: a missing course (1) whose slave has the wrong parent (8) gives at least 9. A
  // parent is wrong when it differs from what the course links say now, even if that course
  // exists.
  TUniteTable& cours = WinCours::Unite();
  int defauts = 0;
  if (!cours.Existe(r.NumeroCours)) defauts |= 1;
  if (!cours.Existe(r.NumeroCoursPere) ||
      r.NumeroCoursPere != WinRelationCours::CoursPere(r.NumeroCours))
    defauts |= 2;
  if (r.NumeroCompliceEsclave != 0 && !cours.Existe(r.NumeroCompliceEsclave)) defauts |= 4;
  if (r.NumeroCompliceEsclave == 0
          ? r.NumeroPereCompliceEsclave != 0
          : r.NumeroPereCompliceEsclave != WinRelationCours::CoursPere(r.NumeroCompliceEsclave))
    defauts |= 8;
  return defauts;
}

void SupprimerSiCorriger(bool corriger, bool signaler) {
  // Reported before the deletion, because the message describes the current relation.
  if (signaler) SignalerEchec("Correction impossible pour la relationViolationCours ");
  if (corriger) SupprimerRelationViolationCoursCourante(false);
}

}  // namespace

// Answers false as soon as a fault was found, even when it has been mended; true means there was
// nothing to do.
bool VerifierCoursRelationViolationCoursCourante(bool corriger, bool signaler) {
  const int defauts = DefautsCours(Courante());
  if (defauts == 0) return true;
  if (signaler) {
    std::string message = "Numero(s) incorrect(s) pour la relationViolationCours, ";
    if (defauts & 1) message += "NumeroCours";
    if (defauts & 2) message += " NumeroCoursPere";
    if (defauts & 4) message += " NumeroCompliceEsclave";
    if (defauts & 8) message += " NumeroPereCompliceEsclave";
    SignalerEchec(message + " ");
  }
  if (!corriger) return false;
  // 5 is the course (1) plus the slave (4). If either is missing there is nothing to work from and
  // the relation goes. Faults of 2, 8 or both (10) concern parents alone, which can be worked out
  // again.
  if ((defauts & 5) == 0) {
    // A copy is changed and handed back through the table, so that the parent indexes are brought
    // up to date with the record.
    R r = Courante();
    CalculerPeres(r);
    ModifierRelationViolationCoursCourante(r);
    // Checked again because the parent just worked out may itself be no record; the relation is
    // then deleted like the others.
    if (DefautsCours(Courante()) == 0) return false;
  }
  SupprimerSiCorriger(corriger, signaler);
  return false;
}

bool VerifierViolationRelationViolationCoursCourante(bool corriger, bool signaler) {
  const std::uint32_t v = Courante().NumeroViolation;
  TUniteTable& violations = WinViolation::Unite();
  // The default violation exists as a record but is refused here: a relation must belong to a real
  // one.
  if (violations.Existe(v) && v != violations.NumeroParDefaut()) return true;
  if (signaler) SignalerEchec("NumeroViolation incorrect pour la relationViolationCours ");
  // A violation's number cannot be worked out from the rest of the relation, so correcting means
  // deleting it.
  if (corriger) SupprimerSiCorriger(corriger, signaler);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationViolationCours
