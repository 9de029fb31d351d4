/*
 * Records in which sub-family of a family a subject, student or teacher is placed. The family's
 * kind decides which table an Element number belongs to, so RangElement and TableElement are
 * consulted before that number is used, in decoding, checks, creation and walks alike. Walks
 * collect the matching assignments first, then make each one current together with its element or
 * family before calling the action. Creation relies on the unique (family, element) key to tell a
 * new placement from a move.
 */
#include "model/relations/WinRelationFamille.h"

#include <utility>
#include <vector>

#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Xi.h"

namespace zem::WinRelationFamille {

namespace {

using R = TRelationFamille;

// The tables of the elements, in the order of the element reference's
// targets.
constexpr int RangMatiere = 0, RangEleve = 1, RangProfesseur = 2;

// The element's table by the kind of the record's family (read in the
// current base, where the family reference already names its record).
int RangElement(std::uint32_t famille) {
  // The answers index the list of target tables given to ReferenceSelon in Description, so the
  // constants and that list must keep the same order. A kind outside the three gives -1, for which
  // TableElement answers null.
  switch (WinFamille::GenreFamille(famille)) {
    case WinFamille::FamMatiere:
      return RangMatiere;
    case WinFamille::FamEleve:
      return RangEleve;
    case WinFamille::FamProfesseur:
      return RangProfesseur;
    default:
      return -1;
  }
}

// Callers must test for null, the answer for a family whose kind has no element table.
TUniteTable* TableElement(std::uint32_t famille) {
  switch (RangElement(famille)) {
    case RangMatiere:
      return &WinMatiere::Unite();
    case RangEleve:
      return &WinEleve::Unite();
    case RangProfesseur:
      return &WinProfesseur::Unite();
    default:
      return nullptr;
  }
}

// An old-format element: a subject by its place in the subjects' section, a
// teacher by its place in the old resource table; a student has no place
// there.
std::uint32_t ElementAncien(std::uint32_t famille, std::uint32_t rang) {
  switch (RangElement(famille)) {
    case RangMatiere: {
      std::uint32_t numero = rang;
      // TraduireReference works on `numero` in place, hence the local copy: on success it holds
      // the translated number, otherwise 0 is answered.
      return WinTranslation::TraduireReference(numero, WinMatiere::Unite().Handle()) ? numero : 0;
    }
    case RangProfesseur: {
      // The lookup is a hook that may not be set; without it a teacher cannot be resolved and 0 is
      // answered.
      const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
      return trouver ? trouver(rang) : 0;
    }
    default:
      return 0;
  }
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONFAMILLE", CodeTable, "RelationFamille", "RelationFamille",
                    "la relationFamille");
  // The family first: the table of the element follows from its kind, in
  // reading, writing and merging. The three are checked in the order of the
  // table's own check (element, family, sub-family).
  t.Reference(&R::Famille, "NumeroFamille", "FAMILLE",
              {.NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = WinFamille::BitRelations,
               .ChampsDescription = {0, 1, 2, 3}});
  t.Reference(&R::SousFamille, "NumeroSousFamille", "SOUSFAMILLE",
              {.NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = WinSousFamille::BitRelations,
               .ChampsDescription = {0, 1, 2, 3}});
  t.ReferenceSelon(&R::Element, "NumeroElement", {"MATIERE", "ELEVE", "PROFESSEUR"},
                   [](const R& r) { return RangElement(r.Famille); },
                   {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // Element has several target tables, so its usage bits cannot be one value as for Famille: one
  // step is declared per table, UtilisationMATIERE with bit 6 and UtilisationPROFESSEUR with bit
  // 12.
  for (const auto& [cible, bit] :
       {std::pair{"MATIERE", BitMatiere}, {"PROFESSEUR", BitProfesseur}}) {
    TEffetSuppression e;
    e.Etape = std::string("Utilisation") + cible;
    e.Cible = cible;
    e.Bit = bit;
    t.EffetSuppression(&R::Element, std::move(e));
  }
  // The family and the sub-family decoded before the element.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Famille, 8)
      .Champ(&R::SousFamille, 12)
      .Champ(&R::Element, 4);
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&R::Famille, 4, TCopieAbsente::Refuser)
      .Correspondance(&R::SousFamille, 8, TCopieAbsente::Refuser)
      .Constante(&R::Element, 0)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // The place at offset 0 means nothing until the family is known, so Element is held at 0
        // during decoding and resolved here, when r.Famille is already filled. An element left at
        // 0 makes the hook answer false.
        r.Element = ElementAncien(r.Famille, OctetsFichier::Lire32(f));
        return r.Element != 0;
      });
  // The sub-family is deliberately no part of the key, so an element has one assignment per
  // family. With element 20 in sub-family 7 of family 4, inserting it in sub-family 8 of that
  // family collides on (4, 20); CreerRelationFamille turns that collision into a move.
  t.Index(IndexFamilleElement, true)
      .Segment(&R::Famille, Comparai::ComparaisonCardinaux)
      .Segment(&R::Element, Comparai::ComparaisonCardinaux);
  // Numbers from different tables meet here: subject 20 and teacher 20 share the key 20.
  // ParcourirFamilles therefore also filters on the family's kind.
  t.Index(IndexElementFamille, false)
      .Segment(&R::Element, Comparai::ComparaisonCardinaux)
      .Segment(&R::Famille, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireElement, "Professeur", &R::Element);
  // back() is the Element field just declared, so this must stay directly after its Decrire,
  // before another field is added. The name shown then follows the family's kind, with
  // "Professeur" also used for an unknown kind.
  t.D.Champs.back().NomSelon = [](const void* a) -> std::string {
    switch (RangElement(static_cast<const R*>(a)->Famille)) {
      case RangMatiere:
        return "Matiere";
      case RangEleve:
        return "Eleve";
      default:
        return "Professeur";
    }
  };
  t.Decrire(DecrireFamille, "Famille", &R::Famille)
      .Decrire(DecrireSousFamille, "SousFamille", &R::SousFamille);
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    // The && stops at the first check that fails. This matters when correcting, as a failed check
    // may have deleted the assignment and the next ones would then examine a record that is gone.
    return VerifierElementRelationFamilleCourante(corriger, signaler) &&
           VerifierFamilleRelationFamilleCourante(corriger, signaler) &&
           VerifierSousFamilleRelationFamilleCourante(corriger, signaler);
  };
  // A merged assignment whose element is in the family already: the
  // element keeps its own sub-family there (the record of the refused key
  // stands for it).
  return std::move(t).Description();
}

// The assignments of a key's first field in the order of the index,
// collected first (an action may delete the current one), each made current
// with the record the `courante` function makes current, until an action
// answers true; the positions of the assignments and of `autre` kept.
bool Parcourir(std::uint32_t index, std::uint32_t R::*cle, std::uint32_t valeur, TUniteTable& autre,
               const std::function<bool()>& garder, const std::function<bool()>& action) {
  if (!Unite().Handle() || !autre.Handle()) return false;
  // Only the first field of the index key is filled, and the second function says which records
  // still belong to it; `cle` must therefore be the first segment of `index`.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      index, [&](R& r) { r.*cle = valeur; }, [&](const R& r) { return r.*cle == valeur; });
  TGardePosition garde(Unite());
  TGardePosition gardeAutre(autre);
  // The order of the three tests counts: an assignment deleted by an earlier action is no longer
  // found and is passed over, `garder` then filters and positions the other table, and the action
  // runs only when both succeeded.
  for (std::uint32_t n : liens)
    if (AllerALaRelationFamille(n) && garder() && action()) return true;
  return false;
}

bool ParcourirElements(std::uint32_t famille, std::uint32_t sousFamille,
                       const std::function<bool()>& action) {
  // The kind is the family's, so one table serves the whole walk.
  TUniteTable* table = TableElement(famille);
  if (!table) return false;
  return Parcourir(
      IndexFamilleElement, &R::Famille, famille, *table,
      [&] {
        // A sousFamille of 0 means no filter. The sub-family is compared before the element is
        // gone to, so filtered assignments do not move the element's table.
        const R& r = *Unite().Tampon();
        return (sousFamille == 0 || r.SousFamille == sousFamille) && table->AllerA(r.Element);
      },
      action);
}

bool ParcourirFamilles(std::uint32_t element, std::uint8_t genre,
                       const std::function<bool()>& action) {
  return Parcourir(
      IndexElementFamille, &R::Element, element, WinFamille::Unite(),
      [&] {
        // The family has to be current before its kind can be read from the buffer. For subject
        // 20, an assignment of teacher 20 is met under the same key and dropped by this
        // comparison.
        return WinFamille::AllerALaFamille(Unite().Tampon()->Famille) &&
               WinFamille::Unite().Tampon()->GenreFamille == genre;
      },
      action);
}

}  // namespace

TTableDe<TRelationFamille>& Unite() {
  static TTableDe<TRelationFamille> unite(Description());
  return unite;
}

bool AllerALaRelationFamille(std::uint32_t famille, std::uint32_t element) {
  return Unite().AllerALaCle(IndexFamilleElement, [&](R& r) {
    r.Famille = famille;
    r.Element = element;
  });
}

bool AllerALaSousFamilleDeLaMatiereCourante(std::uint32_t famille) {
  if (!Unite().Handle()) return false;
  // Only the assignments' position is put back; the sub-family stays current as the result. The
  // buffer's SousFamille is read while the found assignment is still in place, before the guard
  // ends.
  TGardePosition garde(Unite());
  return AllerALaRelationFamille(famille, WinMatiere::Unite().NumeroCourant()) &&
         WinSousFamille::AllerALaSousFamille(Unite().Tampon()->SousFamille);
}

bool CreerRelationFamille(std::uint32_t sousFamille, std::uint32_t element) {
  void* h = Unite().Handle();
  if (!h || !WinSousFamille::ExisteSousFamille(sousFamille)) return false;
  // The family is derived from the sub-family instead of being asked of the caller, so the two
  // fields of the new record agree.
  const std::uint32_t famille = WinSousFamille::FamilleSousFamille(sousFamille);
  TUniteTable* table = TableElement(famille);
  // The existence test must use the table of the family's kind: the same number may exist as a
  // teacher and not as a subject.
  if (!table || element == 0 || !table->Existe(element)) return false;
  WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
  // Paired with the FinModification below. No return may be added between the two, which is why
  // failures are carried in `ok`.
  NetBases::DebutModification(1, 1);
  Unite().Initialiser(h);
  R& r = *Unite().Tampon();
  r.Element = element;
  r.Famille = famille;
  r.SousFamille = sousFamille;
  // A refused insertion has two causes, told apart by the search that follows: if the key is
  // found, the element is already in the family and is moved; if not, the failure stands. Creating
  // (sub-family 8, element 20) when 20 is in sub-family 7 of the same family rewrites 7 as 8, and
  // asking again for 8 rewrites the same value and answers true.
  bool ok = Unite().InsererCourant();
  if (!ok && AllerALaRelationFamille(famille, element)) {
    // The element is in another sub-family of the family already: it moves,
    // its assignment keeping its Ident.
    Unite().Tampon()->SousFamille = sousFamille;
    ok = Xi::Modifier(h);
    if (ok) {
      // The change is passed on only once the record has been modified, and only if the table has
      // a TNetXi.
      if (TNetXi* x = Unite().TableXi()) x->EcrireModification(1, Unite().Tampon()->Position);
      UniteTable::SignalerBaseModifiee();
    } else if (const std::uint32_t n = Xi::NumeroCourant(h)) {
      // The buffer still carries the sub-family that was not written, so the current record is
      // gone to again.
      Xi::AllerA(h, n);
    }
  }
  NetBases::FinModification(0);
  return ok;
}

bool SupprimerRelationFamilleParcourue() {
  SupprimerRelationFamilleCourante(false);
  return false;
}

bool ParcourirElementsDeFamille(std::uint32_t famille, const std::function<bool()>& action) {
  // The 0 asks for every sub-family of the family.
  return ParcourirElements(famille, 0, action);
}

bool ParcourirElementsDeFamilleCourante(const std::function<bool()>& action) {
  return ParcourirElementsDeFamille(WinFamille::Unite().NumeroCourant(), action);
}

bool ParcourirElementsDeSousFamille(std::uint32_t sousFamille,
                                    const std::function<bool()>& action) {
  // 0 must be stopped here: ParcourirElements would take it as "no filter" and walk a whole
  // family.
  if (sousFamille == 0 || !WinSousFamille::ExisteSousFamille(sousFamille)) return false;
  return ParcourirElements(WinSousFamille::FamilleSousFamille(sousFamille), sousFamille, action);
}

bool ParcourirElementsDeSousFamilleCourante(const std::function<bool()>& action) {
  return ParcourirElementsDeSousFamille(WinSousFamille::Unite().NumeroCourant(), action);
}

bool ParcourirFamillesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  // The kind passed along is what gives the number its meaning. The same value given to
  // ParcourirFamillesDeProfesseur reads the same stretch of the index but keeps other families.
  return ParcourirFamilles(matiere, WinFamille::FamMatiere, action);
}

bool ParcourirFamillesDeMatiereCourante(const std::function<bool()>& action) {
  return ParcourirFamillesDeMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

bool ParcourirFamillesDEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  return ParcourirFamilles(eleve, WinFamille::FamEleve, action);
}

bool ParcourirFamillesDEleveCourant(const std::function<bool()>& action) {
  return ParcourirFamillesDEleve(WinEleve::Unite().NumeroCourant(), action);
}

bool ParcourirFamillesDeProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  return ParcourirFamilles(professeur, WinFamille::FamProfesseur, action);
}

bool ParcourirFamillesDeProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirFamillesDeProfesseur(WinProfesseur::Unite().NumeroCourant(), action);
}

bool VerifierElementRelationFamilleCourante(bool corriger, bool signaler) {
  // Description calls this check and the two after it through VerifierAutres, as the three
  // references are declared NonVerifiee.
  return Unite().VerifierReferenceCourante(&R::Element, corriger, signaler);
}

bool VerifierFamilleRelationFamilleCourante(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Famille, corriger, signaler);
}

bool VerifierSousFamilleRelationFamilleCourante(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::SousFamille, corriger, signaler);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationFamille
