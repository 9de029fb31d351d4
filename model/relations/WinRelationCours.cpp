/*
 * Keeps the parent and child links between courses and works out from them whether a course is a
 * child, a parent or simple. The links are the reference, and the parent known to WinCours is
 * brought into line whenever a link is read, created, merged or deleted. Searches and walks share
 * the table's single buffer, so moving to another link replaces the values read from the previous
 * one. CoursPere and ParcourirCoursFils are the two basic readings, upward and downward, on which
 * the other questions rest.
 */
#include "model/relations/WinRelationCours.h"

#include <utility>

#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "store/NetBases.h"
#include "store/Xi.h"

namespace zem::WinRelationCours {

namespace {

// Refers to the buffer itself, not to a copy: a value needed after the table moves must be copied
// first.
TRelationCours& Courante() { return *Unite().Tampon(); }

// The parent of the link being deleted, made simple afterwards when it has
// no child left.
std::uint32_t PereSupprime = 0;

// Acts only for mode 0 and a record really inserted, so a link that was not added leaves the
// child's parent as it was.
void ApresLectureRelationCours(const void*, void* article, std::int32_t, std::int32_t mode) {
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  const auto* r = static_cast<const TRelationCours*>(article);
  WinCours::FixerCoursPere(r->CoursFils, r->CoursPere);
}

TDescriptionTable Description() {
  TDescripteur<TRelationCours> t(NomTable, CodeTable, "RelationCours", "RelationCours",
                                 "la relationCours");
  // A deleted child takes its link; a deleted parent takes its children.
  t.Reference(&TRelationCours::CoursPere, "NumeroCoursPere", WinCours::NomTable,
              {.Suppression = TSuppression::Routine,
               .Routine = [] { WinCours::SupprimerCours(Courante().CoursFils, false); },
               .ChampsDescription = {0}});
  t.Reference(&TRelationCours::CoursFils, "NumeroCoursFils", WinCours::NomTable,
              {.Suppression = TSuppression::Routine,
               .Routine = [] { SupprimerRelationCoursCourante(false); },
               .ChampsDescription = {0}});
  t.Disposition(TailleFichier)
      .Champ(&TRelationCours::Ident, 0)
      .Champ(&TRelationCours::CoursPere, 4)
      .Champ(&TRelationCours::CoursFils, 8);
  t.DispositionCourante().ApresLectureArticle = &ApresLectureRelationCours;
  // Ordered by parent then child, which keeps the children of one parent side by side for
  // ParcourirCoursFils.
  t.Index(IndexPere, false)
      .Segment(&TRelationCours::CoursPere, Comparai::ComparaisonCardinaux)
      .Segment(&TRelationCours::CoursFils, Comparai::ComparaisonCardinaux);
  // Unique on the child alone: a course has at most one parent, and CoursPere can find it without
  // knowing anything else.
  t.Index(IndexFils, true).Segment(&TRelationCours::CoursFils, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Cours père", &TRelationCours::CoursPere)
      .Decrire(4, "Cours fils", &TRelationCours::CoursFils);
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  // The child is detached while the link still stands; its parent is made
  // simple once the link is gone.
  t.Cascade([](std::uint32_t numero) {
    if (!Unite().AllerA(numero)) return;
    // The parent's number is saved here because the link can no longer supply it once deleted;
    // ApresSuppression uses it, then sets it back to 0.
    PereSupprime = Courante().CoursPere;
    WinCours::DetacherCoursFils(Courante().CoursFils);
  });
  t.D.ApresSuppression = [](std::uint32_t) {
    WinCours::ActualiserParenteCours(PereSupprime);
    PereSupprime = 0;
  };
  // Merge: the same pair already there stands for the source's link.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // The pair is copied before the insertion, so the update of the child does not depend on what
    // the buffer holds afterwards.
    const TRelationCours r = Courante();
    const std::uint32_t copie = Unite().InsererOuRetrouver(IndexPere);
    if (copie != 0) WinCours::FixerCoursPere(r.CoursFils, r.CoursPere);
    return copie;
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationCours>& Unite() {
  static TTableDe<TRelationCours> unite(Description());
  return unite;
}

// A course without a parent, or a table that is not open, gives the course itself. Callers
// therefore test for a parent by comparing the answer with the course, not with 0.
std::uint32_t CoursPere(std::uint32_t cours) {
  void* h = Unite().Handle();
  if (!h) return cours;
  TGardePosition garde(Unite());
  return Unite().AllerALaCle(IndexFils, &TRelationCours::CoursFils, cours) ? Courante().CoursPere
                                                                           : cours;
}

std::uint32_t CoursPereDuCoursCourant() { return CoursPere(WinCours::Unite().NumeroCourant()); }

bool AllerAuCoursPere(std::uint32_t cours) {
  const std::uint32_t pere = CoursPere(cours);
  return pere != cours && WinCours::Unite().AllerA(pere);
}

bool AllerAuCoursPereDuCoursCourant() {
  return AllerAuCoursPere(WinCours::Unite().NumeroCourant());
}

// Overwrites the buffer and sets no guard, so the table's previous position is not restored for
// the caller.
bool AllerALaRelationCours(std::uint32_t pere, std::uint32_t fils) {
  TRelationCours* r = Unite().Tampon();
  if (!r) return false;
  Unite().Initialiser(r);
  r->CoursPere = pere;
  r->CoursFils = fils;
  return Unite().ChercherExact(IndexPere);
}

std::vector<std::uint32_t> CoursFils(std::uint32_t cours) {
  std::vector<std::uint32_t> fils;
  ParcourirCoursFils(
      cours,
      [&](void*) {
        fils.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr);
  return fils;
}

bool ParcourirCoursFils(std::uint32_t cours, const std::function<bool(void* donnee)>& action,
                        void* donnee) {
  void* h = Unite().Handle();
  TTableDe<TCours>& tableCours = WinCours::Unite();
  if (!h) return false;
  TGardePosition gardeCours(tableCours);
  TGardePosition gardeLiens(Unite());
  // The earlier value is kept so that walks can nest: an inner walk puts back true, and only the
  // outermost one returns the flag to its initial state.
  const bool enCours = ParcoursCoursFilsEnCours;
  ParcoursCoursFilsEnCours = true;
  TRelationCours* r = Unite().Tampon();
  Unite().Initialiser(r);
  r->CoursPere = cours;
  // Child 0 sorts before the real children, so the search lands on the first link of the parent.
  // With links (7, 12), (7, 15) and (9, 3), a walk of 7 starts from (7, 0), visits 12 and 15, then
  // stops at (9, 3) because the parent differs.
  r->CoursFils = 0;
  Xi::Chercher(h, IndexPere);
  bool resultat = false;
  // The next link is taken before the action, which may delete the current
  // link or its child.
  while (!resultat && Xi::Statut > 0 && r->CoursPere == cours) {
    // The link and the child are copied before looking ahead, as the move to the next link
    // replaces the buffer's content; the walk then comes back to this link for the action.
    const std::uint32_t lien = Unite().NumeroCourant();
    const std::uint32_t fils = r->CoursFils;
    Xi::Suivant(h, IndexPere);
    const std::uint32_t suivant = Xi::Statut > 0 ? Unite().NumeroCourant() : 0;
    Unite().AllerA(lien);
    // A child that cannot be reached is passed over without ending the walk.
    if (tableCours.AllerA(fils)) resultat = action(donnee);
    // The walk resumes from the number noted earlier, so an action may remove the link it visits
    // but must leave the following one in place, or the walk ends there.
    if (suivant == 0 || !Unite().AllerA(suivant)) break;
  }
  ParcoursCoursFilsEnCours = enCours;
  return resultat;
}

bool ParcourirCoursFilsDuCoursCourant(const std::function<bool(void* donnee)>& action,
                                      void* donnee) {
  return ParcourirCoursFils(WinCours::Unite().NumeroCourant(), action, donnee);
}

std::uint32_t NombreDeCoursFils(std::uint32_t cours) {
  std::uint32_t nombre = 0;
  ParcourirCoursFils(
      cours,
      [](void* n) {
        ++*static_cast<std::uint32_t*>(n);
        return false;
      },
      &nombre);
  return nombre;
}

std::uint32_t NombreDeCoursFilsDuCoursCourant() {
  return NombreDeCoursFils(WinCours::Unite().NumeroCourant());
}

// Being a child is tested first, so a course that has a parent is reported as a child even if it
// has children of its own.
std::uint8_t ParenteCours(std::uint32_t cours) {
  if (CoursPere(cours) != cours) return WinCours::CoursFils;
  return NombreDeCoursFils(cours) > 0 ? WinCours::CoursPereDeFils : WinCours::CoursSimple;
}

std::uint8_t ParenteCoursCourant() { return ParenteCours(WinCours::Unite().NumeroCourant()); }

bool CreerRelationCours(std::uint32_t pere, std::uint32_t fils) {
  if (!WinCours::ExisteCours(pere) || !WinCours::ExisteCours(fils)) return false;
  // Unknown courses are refused above, before the command or the modification is opened. From here
  // on there is a single way out, so DebutModification is matched by FinModification even when a
  // course is given as its own parent and nothing is inserted.
  WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
  NetBases::DebutModification(1, 1);
  bool ok = false;
  if (pere != fils) {
    TRelationCours* r = Unite().Tampon();
    Unite().Initialiser(r);
    r->CoursPere = pere;
    r->CoursFils = fils;
    ok = InsererRelationCoursCourante();
    // The child is told its parent only once the link is in the table, so a refused insertion
    // leaves the course unchanged.
    if (ok) WinCours::FixerCoursPere(fils, pere);
  }
  NetBases::FinModification(0);
  return ok;
}

// Both values come from the links alone. With 12 a child of 7, course 12 gives (CoursFils, 7) and
// course 7 gives (CoursPereDeFils, 7); a course 5 with no link gives (CoursSimple, 5).
std::pair<std::uint8_t, std::uint32_t> ParenteSelonRelations(std::uint32_t cours) {
  return {ParenteCours(cours), CoursPere(cours)};
}

void Initialiser() {
  Unite().Reinitialiser();
  ParcoursCoursFilsEnCours = false;
  PereSupprime = 0;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationCours
