/*
 * Keeps the ordered list of subjects that each student follows, as a table of links between a
 * student and a subject. Description() declares the stored layouts, references and indexes once,
 * and the functions below work through the single table object that Unite() returns. They share
 * that table's current record: a lookup moves to a link, and a read or change then acts on
 * wherever it stands. Creating, inserting and changing pass the same subject test before they
 * write, while the walks go through an index and hand each link to a callback.
 */
#include "model/relations/WinRelationMatiereEleve.h"

#include <utility>
#include <vector>

#include "framework/Traduction.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"

namespace zem::WinRelationMatiereEleve {

namespace {

using R = TRelationMatiereEleve;

// The 12 in this text is written out, so it has to be kept in step with OrdreMaximal by hand.
const Traduction::TTexte TextesRelationMatiereEleve[] = {
    {"WinRelationMatiereEleve/ListeComplete",
     "La liste des matières de l'élève est complète (12 matières au plus) : la matière n'est pas "
     "ajoutée."},
};

bool MatiereAdmise(std::uint32_t matiere) {
  return WinMatiere::ExisteMatiere(matiere) && matiere != WinMatiere::NumeroMatiereParDefaut();
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONMATIEREELEVE", CodeTable, "RelationMatiereEleve",
                    "RelationMatiereEleve", "la relationMatiereEleve");
  // The subject is the one field given a setter here, and an insertion shifts the list through it:
  // records keep their order and pass their subjects along.
  t.Modificateur(ChampMatiere, &R::Matiere);
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitMatieres,
               .ChampsDescription = {3, 4, 7}});
  t.Reference(&R::Eleve, "NumeroEleve", "ELEVE",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {3, 4, 13}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Matiere, 4)
      .Champ(&R::Eleve, 8)
      .Champ(&R::Ordre, 12);
  // The places of the subject and of the student in the old file; a link to
  // the default subject is left out.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&R::Matiere, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::Eleve, 4, TCopieAbsente::Refuser)
      .Champ(&R::Ordre, 8)
      .ApresDecodage([](const std::uint8_t*, R& r) {
        return r.Matiere != WinMatiere::NumeroMatiereParDefaut();
      });
  // CreerRelationMatiereEleve does not look for an existing link itself; refusing the same subject
  // twice for a student rests on this index, the only one declared with true.
  t.Index(IndexEleveMatiere, true)
      .Segment(&R::Eleve, Comparai::ComparaisonCardinaux)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux);
  // With the student as first segment, one student's links lie together, sorted by order, which is
  // what the walk over a student's subjects relies on.
  t.Index(IndexEleveOrdre, false)
      .Segment(&R::Eleve, Comparai::ComparaisonCardinaux)
      .Segment(&R::Ordre, Comparai::ComparaisonCardinaux);
  t.Index(IndexMatiereEleve, false)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::Eleve, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireMatiere, "Matiere", &R::Matiere)
      .Decrire(DecrireEleve, "Eleve", &R::Eleve)
      .Decrire(DecrireOrdre, "Ordre", &R::Ordre, TGenreAffichage::Entier);
  return std::move(t).Description();
}

}  // namespace

// The description is built on the first call, not at program start, and every later call returns
// the same object.
TTableDe<TRelationMatiereEleve>& Unite() {
  static TTableDe<TRelationMatiereEleve> unite(Description());
  return unite;
}

bool VerifierMatiereRelationMatiereEleveCourante(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Matiere, corriger, signaler);
}

bool VerifierEleveRelationMatiereEleveCourante(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Eleve, corriger, signaler);
}

bool AllerALaRelationMatiereEleve(std::uint32_t eleve, std::uint32_t matiere) {
  return Unite().AllerALaCle(IndexEleveMatiere, [&](R& r) {
    r.Eleve = eleve;
    r.Matiere = matiere;
  });
}

// Doubles as the test of whether an order is taken. After true the link found is current, and the
// insertion reads and changes it directly.
bool AllerALaRelationMatiereEleveDOrdre(std::uint32_t eleve, std::uint32_t ordre) {
  return Unite().AllerALaCle(IndexEleveOrdre, [&](R& r) {
    r.Eleve = eleve;
    r.Ordre = ordre;
  });
}

// The subject comes first here and the student second, the reverse of
// AllerALaRelationMatiereEleve; both are plain integers, so the compiler accepts a swapped call.
// The order is stored as given, without a range check.
bool CreerRelationMatiereEleve(std::uint32_t matiere, std::uint32_t eleve, std::uint32_t ordre) {
  if (!MatiereAdmise(matiere) || !WinEleve::ExisteEleve(eleve)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Matiere = matiere;
    r.Eleve = eleve;
    r.Ordre = ordre;
  });
}

// With A, B and D at orders 1, 2 and 4, inserting X at 1 finds 3 free: X replaces A, A replaces B,
// and B gets a new link at 3. D stays at 4, since the shift stops at the first gap.
bool InsererMatiereEleveALOrdre(std::uint32_t matiere, std::uint32_t eleve, std::uint32_t ordre) {
  if (!MatiereAdmise(matiere) || !WinEleve::ExisteEleve(eleve) || !Unite().Handle()) return false;
  // The first free order from there: past the last one, the subject moved
  // there would leave the list, so nothing is moved at all.
  std::uint32_t libre = ordre;
  while (libre <= OrdreMaximal && AllerALaRelationMatiereEleveDOrdre(eleve, libre)) ++libre;
  if (libre > OrdreMaximal) {
    TUniteTable::Signaler(Traduction::Traduire("WinRelationMatiereEleve/ListeComplete"));
    return false;
  }
  for (std::uint32_t k = ordre; k < libre; ++k) {
    if (!AllerALaRelationMatiereEleveDOrdre(eleve, k)) return false;
    // Read before the change below overwrites it; it becomes the subject to place at the next
    // order.
    const std::uint32_t precedente = Unite().Tampon()->Matiere;
    // A subject already at a later order is refused here on the first pass, before any link has
    // changed.
    if (!ModifierMatiereRelationMatiereEleveCourante(matiere)) return false;
    matiere = precedente;
  }
  // By now matiere holds the last subject displaced, or the one asked for when its order was free
  // and the loop never ran.
  return CreerRelationMatiereEleve(matiere, eleve, libre);
}

bool ModifierMatiereRelationMatiereEleveCourante(std::uint32_t matiere) {
  if (!MatiereAdmise(matiere)) return false;
  return Unite().Modifier(ChampMatiere, matiere);
}

void SupprimerRelationMatiereEleve(std::uint32_t matiere, std::uint32_t eleve) {
  if (!Unite().Handle()) return;
  TGardePosition garde(Unite());
  if (AllerALaRelationMatiereEleve(eleve, matiere)) SupprimerRelationMatiereEleveCourante(false);
}

bool ParcourirMatieresDEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexEleveOrdre, &R::Eleve, eleve, WinMatiere::Unite(),
                                &R::Matiere, action);
}

// The student's number is read once, before the walk starts, so an action that moves to another
// student does not change which list is walked.
bool ParcourirMatieresDeLEleveCourant(const std::function<bool()>& action) {
  return ParcourirMatieresDEleve(WinEleve::Unite().NumeroCourant(), action);
}

std::uint32_t NombreDeMatieresDeLEleveCourant() {
  std::uint32_t n = 0;
  ParcourirMatieresDeLEleveCourant([&] {
    ++n;
    // Answering true would end the walk at the first link and give a count of 1.
    return false;
  });
  return n;
}

bool ParcourirElevesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMatiereEleve, &R::Matiere, matiere, WinEleve::Unite(),
                                &R::Eleve, action);
}

bool ParcourirElevesDeLaMatiereCourante(const std::function<bool()>& action) {
  return ParcourirElevesDeMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

void Initialiser() {
  // Registers the message that InsererMatiereEleveALOrdre looks up by its key when a list is full.
  Traduction::AjouterTextes(TextesRelationMatiereEleve);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationMatiereEleve
