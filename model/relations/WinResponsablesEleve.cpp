/*
 * Describes the student and parent link table to the generic table code, then builds lookups,
 * walks and changes on the single object that Unite() returns. Searches by student go through the
 * unique student index and leave the record found current, so functions that only answer a
 * question about a student hold a position guard around them. Walks collect numbers first, then
 * make them current one at a time, so an action may change records under them. Emptying a slot and
 * deleting the record go together: the setters refuse to remove a last parent, and the removal
 * routines delete the record instead.
 */
#include "model/relations/WinResponsablesEleve.h"

#include <utility>
#include <vector>

#include "model/resources/WinEleve.h"
#include "store/Traces.h"

namespace zem::WinResponsablesEleve {

namespace {

using R = TResponsablesEleve;

constexpr const char* NomResponsable = "RESPONSABLE";
// The bit of the parents' usage that a student's record naming one sets.
constexpr int BitResponsablesEleve = 3;

// Searched by name at each call and null when the table is not found; code that uses the result
// tests it first.
TUniteTable* Responsables() { return UniteTable::Trouver(NomResponsable); }

// What the deletion of a parent does to a record naming it in one slot: the
// slot emptied, and the record deleted when the other slot is empty too (a
// parent named in both slots empties the first, then the second, then goes).
void OterDuPremier() {
  // With the other slot empty, the setter would not admit 0 here (see AutreParentNomme), so the
  // whole record has to go.
  if (Unite().Tampon()->Responsable2 == 0)
    SupprimerResponsablesEleveCourant(false);
  else
    ModifierResponsable1ResponsablesEleveCourant(0);
}

void OterDuSecond() {
  if (Unite().Tampon()->Responsable1 == 0)
    SupprimerResponsablesEleveCourant(false);
  else
    ModifierResponsable2ResponsablesEleveCourant(0);
}

// A slot emptied only while the other names a parent: a record naming
// neither is one the check refuses (it goes with its last parent instead).
// A slot empty already may be given none again.
template <std::uint32_t R::*Slot, std::uint32_t R::*Autre>
bool AutreParentNomme(const void* article, const void* valeur) {
  // With slots 5 and 0, writing 0 in the first is refused but writing 9 is admitted; with slots 5
  // and 8, 0 is admitted. The middle test lets a new record, both slots 0, be given 0 again.
  const R& r = *static_cast<const R*>(article);
  return *static_cast<const std::uint32_t*>(valeur) != 0 || r.*Slot == 0 || r.*Autre != 0;
}

TDescriptionTable Description() {
  TDescripteur<R> t("RESPONSABLESELEVE", CodeTable, "ResponsablesEleve", "ResponsablesEleve",
                    "le responsablesEleve");
  t.Modificateur(ChampResponsable1, &R::Responsable1,
                 {.Admettre = &AutreParentNomme<&R::Responsable1, &R::Responsable2>})
      .Modificateur(ChampResponsable2, &R::Responsable2,
                    {.Admettre = &AutreParentNomme<&R::Responsable2, &R::Responsable1>})
      .Modificateur(ChampRencontresSeparees, &R::RencontresSeparees)
      .Modificateur(ChampResponsable1Convoque, &R::Responsable1Convoque)
      .Modificateur(ChampResponsable2Convoque, &R::Responsable2Convoque)
      .Modificateur(ChampNumeroEREGEP, &R::NumeroEREGEP);
  // Both parent references use a routine on deletion because the outcome depends on the other
  // slot. The student reference below needs none: without its student the record is simply
  // deleted.
  t.Reference(&R::Responsable1, "NumeroResponsable1", NomResponsable,
              {.PeutEtreVide = true,
               .Champ = ChampResponsable1,
               .Suppression = TSuppression::Routine,
               .Routine = OterDuPremier,
               .Utilisation = BitResponsablesEleve});
  t.Reference(&R::Responsable2, "NumeroResponsable2", NomResponsable,
              {.PeutEtreVide = true,
               .Champ = ChampResponsable2,
               .Suppression = TSuppression::Routine,
               .Routine = OterDuSecond,
               .Utilisation = BitResponsablesEleve});
  // Checked after the presence of a parent, by the table's own checks.
  t.Reference(&R::Eleve, "NumeroEleve", "ELEVE",
              {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // These offsets fix the file format and do not follow the order of the structure; moving one
  // would misread existing files. Position has no place here, being no part of the file record.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::NumeroEREGEP, 4)
      .Champ(&R::NbEnfantsACharge, 8)
      .Champ(&R::NbEnfantsSecondDegre, 12)
      .Champ(&R::NbEnfantsEtablissement, 16)
      .Champ(&R::Responsable1, 20)
      .Champ(&R::Responsable1Convoque, 24)
      .Champ(&R::Responsable2, 28)
      .Champ(&R::Responsable2Convoque, 32)
      .Champ(&R::Eleve, 36)
      .Champ(&R::RencontresSeparees, 40);
  // Only the student index is unique, which holds the table to one record per student. The two
  // parent indexes must accept equal keys, since brothers and sisters name the same parent.
  t.Index(IndexEleve, true).Segment(&R::Eleve, Comparai::ComparaisonCardinaux);
  t.Index(IndexResponsable1, false).Segment(&R::Responsable1, Comparai::ComparaisonCardinaux);
  t.Index(IndexResponsable2, false).Segment(&R::Responsable2, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNumeroEREGEP, "NumeroEREGEP", &R::NumeroEREGEP)
      .Decrire(4, "NbEnfantsACharge", &R::NbEnfantsACharge)
      .Decrire(5, "NbEnfantsSecondDegre", &R::NbEnfantsSecondDegre)
      .Decrire(6, "NbEnfantsEtablissement", &R::NbEnfantsEtablissement)
      .Decrire(DecrireResponsable1, "Responsable", &R::Responsable1)
      .Decrire(DecrireResponsable2, "Responsable", &R::Responsable2)
      .Decrire(DecrireEleve, "Eleve", &R::Eleve)
      .Decrire(DecrireRencontresSeparees, "RencontresSeparees", &R::RencontresSeparees,
               TGenreAffichage::VraiFaux);
  // The order matters: && stops at the first check that fails, so the student is not looked at for
  // a record already found without parent.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierPresenceResponsablesEleveCourant(corriger, signaler) &&
           VerifierEleveResponsablesEleveCourant(corriger, signaler);
  };
  // A merged record without parent is passed over; one whose student has a
  // record in the target stands for that record, which keeps its values.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // This test comes before the insertion so that a record without parent does not enter the
    // target; 0 is the answer for a record passed over.
    const R& r = *Unite().Tampon();
    if (r.Responsable1 == 0 && r.Responsable2 == 0) return 0;
    return Unite().InsererOuRetrouver(IndexEleve);
  };
  return std::move(t).Description();
}

// The records whose key in an index is that number, collected first.
std::vector<std::uint32_t> NumerosDe(std::uint32_t index, std::uint32_t R::*membre,
                                     std::uint32_t valeur) {
  // The first function writes the wanted key into a record, the second recognises the records that
  // bear it. The member must be the field the index sorts on, as in IndexEleve with Eleve.
  return Unite().NumerosDeLaCle(
      index, [&](R& r) { r.*membre = valeur; }, [&](const R& r) { return r.*membre == valeur; });
}

// Each live record of the list made current in turn until an action
// answers true (its result); the positions of this table, and of the
// students and parents when asked, kept.
bool ParcourirNumeros(const std::vector<std::uint32_t>& numeros,
                      const std::function<bool()>& action) {
  // The guard puts the position back on both ways out, the early return included.
  TGardePosition garde(Unite());
  // A number whose record an earlier action deleted fails to become current and is skipped; the
  // walk goes on.
  for (std::uint32_t n : numeros)
    if (AllerAuxResponsablesEleve(n) && action()) return true;
  return false;
}

// The parents of the current record that the walk visits, in their order.
std::vector<std::uint32_t> ParentsDuCourant(int genre, bool convoques) {
  // Needs a current record. With parents 7 and 9, only the second convened, GenreLesDeux gives 9
  // when convoques is true, and 7 then 9 when it is false. A parent named in both slots comes
  // twice, and a kind other than the three gives an empty list.
  std::vector<std::uint32_t> parents;
  const R& r = *Unite().Tampon();
  if (r.Responsable1 != 0 && (genre == GenrePremier || genre == GenreLesDeux) &&
      (!convoques || r.Responsable1Convoque))
    parents.push_back(r.Responsable1);
  if (r.Responsable2 != 0 && (genre == GenreSecond || genre == GenreLesDeux) &&
      (!convoques || r.Responsable2Convoque))
    parents.push_back(r.Responsable2);
  return parents;
}

bool ParcourirParents(int genre, std::uint32_t eleve, bool convoques,
                      const std::function<bool()>& action) {
  TUniteTable* responsables = Responsables();
  if (!responsables || !Unite().Handle()) return false;
  std::vector<std::uint32_t> parents;
  {
    // The inner block ends before the actions run: the numbers are copied out and this table is
    // back at its former position, so an action sees the caller's current record and not the one
    // searched.
    TGardePosition garde(Unite());
    if (!AllerAuxResponsablesDeLEleve(eleve)) return false;
    parents = ParentsDuCourant(genre, convoques);
  }
  TGardePosition garde(*responsables);
  // A parent that cannot be made current is skipped. False therefore means that no action answered
  // true, whether or not there were parents to visit.
  for (std::uint32_t p : parents)
    if (responsables->AllerA(p) && action()) return true;
  return false;
}

void AjouterParents(int genre, std::uint32_t eleve, bool convoques, TListeNumeros& liste) {
  TUniteTable* responsables = Responsables();
  // The action answers false so that the walk reaches the last parent. It runs only once
  // ParcourirParents has found the parents table, so the pointer is not null inside it.
  ParcourirParents(genre, eleve, convoques, [&] {
    Traces::InsererTrie(responsables->NumeroCourant(), liste);
    return false;
  });
}

bool DrapeauDeLEleve(std::uint32_t eleve, bool R::*drapeau) {
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  // The flag is read only if the record is found, and the result is computed before the guard
  // moves the table back.
  return AllerAuxResponsablesDeLEleve(eleve) && Unite().Tampon()->*drapeau;
}

std::uint32_t EleveCourant() { return WinEleve::Unite().NumeroCourant(); }

// Answers 0 when the parents table is not found, the same value callers take for no current
// parent.
std::uint32_t ResponsableCourant() {
  TUniteTable* responsables = Responsables();
  return responsables ? responsables->NumeroCourant() : 0;
}

}  // namespace

TTableDe<TResponsablesEleve>& Unite() {
  // Built at the first call and kept, so the description is made once, when first needed.
  static TTableDe<TResponsablesEleve> unite(Description());
  return unite;
}

bool VerifierResponsable1ResponsablesEleveCourant(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Responsable1, corriger, signaler);
}

bool VerifierResponsable2ResponsablesEleveCourant(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Responsable2, corriger, signaler);
}

bool VerifierPresenceResponsablesEleveCourant(bool corriger, bool signaler) {
  // Looks only at whether a slot is filled, not at whether the parent exists. The two parent
  // checks must come first: a record naming only a dead parent then has both slots emptied and
  // fails here.
  return Unite().VerifierRegle(
      "NumeroResponsable1 et NumeroResponsable2 nuls pour le ResponsablesEleve ", {0},
      [] {
        const R& r = *Unite().Tampon();
        return r.Responsable1 != 0 || r.Responsable2 != 0;
      },
      {}, corriger, signaler);
}

bool VerifierEleveResponsablesEleveCourant(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Eleve, corriger, signaler);
}

bool AllerAuxResponsablesDeLEleveCourant() { return AllerAuxResponsablesDeLEleve(EleveCourant()); }

bool AllerAuxResponsablesDeLEleve(std::uint32_t eleve) {
  // Moves this table's position, so a caller that must keep it sets a guard beforehand.
  return Unite().AllerALaCle(IndexEleve, &R::Eleve, eleve);
}

bool Responsable1ConvoqueEleve(std::uint32_t eleve) {
  return DrapeauDeLEleve(eleve, &R::Responsable1Convoque);
}

bool Responsable2ConvoqueEleve(std::uint32_t eleve) {
  return DrapeauDeLEleve(eleve, &R::Responsable2Convoque);
}

bool RencontresSepareesEleve(std::uint32_t eleve) {
  return DrapeauDeLEleve(eleve, &R::RencontresSeparees);
}

int RangDuResponsableCourant() {
  const std::uint32_t parent = ResponsableCourant();
  // Without the test on 0, having no current parent would match an empty slot and give a false
  // rank.
  if (parent == 0 || Unite().NumeroCourant() == 0) return 0;
  const R& r = *Unite().Tampon();
  if (r.Responsable1 == parent) return 1;
  if (r.Responsable2 == parent) return 2;
  return 0;
}

int RangDuResponsable(std::uint32_t responsable, std::uint32_t eleve) {
  TUniteTable* responsables = Responsables();
  // A number that is no live parent is answered before the slots are read, so it cannot match a
  // stale or empty one. A parent in both slots has rank 1.
  if (!responsables || !responsables->Existe(responsable) || !Unite().Handle()) return 0;
  TGardePosition garde(Unite());
  if (!AllerAuxResponsablesDeLEleve(eleve)) return 0;
  const R& r = *Unite().Tampon();
  if (r.Responsable1 == responsable) return 1;
  if (r.Responsable2 == responsable) return 2;
  return 0;
}

int NombreDeRencontresParentsEleveCourant() {
  return NombreDeRencontresParentsEleve(EleveCourant());
}

int NombreDeRencontresParentsEleve(std::uint32_t eleve) {
  if (!Unite().Handle()) return 0;
  TGardePosition garde(Unite());
  if (!AllerAuxResponsablesDeLEleve(eleve)) return 0;
  const R& r = *Unite().Tampon();
  // Parents 7 and 9 count 2, brought down to 1 unless they meet separately. Parents 7 and 0 count
  // 1 whatever the flag, which matters only for two.
  const int parents = (r.Responsable1 != 0 ? 1 : 0) + (r.Responsable2 != 0 ? 1 : 0);
  if (parents == 2 && !r.RencontresSeparees) return 1;
  return parents;
}

bool CreerResponsablesEleve(std::uint32_t eleve) {
  // Tested before Creer, so an unknown student changes nothing. Only the student is filled in; the
  // caller must then set a parent, or the presence check will fail.
  if (!WinEleve::ExisteEleve(eleve)) return false;
  return Unite().Creer([&](void* a) { static_cast<R*>(a)->Eleve = eleve; });
}

void RetirerResponsableCourant() {
  const std::uint32_t parent = ResponsableCourant();
  if (parent == 0 || Unite().NumeroCourant() == 0) return;
  // The record goes with its last parent: a slot is never emptied alone.
  const R& r = *Unite().Tampon();
  // Both answers are taken before any change, because r refers to the live record and a setter
  // would alter what it shows.
  const bool premier = r.Responsable1 == parent, second = r.Responsable2 == parent;
  // For parent 7, slots 7 and 0, or 7 and 7, delete the record; slots 7 and 9 only lose the first.
  // A record with both slots empty is deleted too.
  if ((premier || r.Responsable1 == 0) && (second || r.Responsable2 == 0)) {
    SupprimerResponsablesEleveCourant(false);
    return;
  }
  // At most one of these two runs, since a parent in both slots has returned above. The other slot
  // is then filled, so the setter admits the 0.
  if (premier) ModifierResponsable1ResponsablesEleveCourant(0);
  if (second) ModifierResponsable2ResponsablesEleveCourant(0);
}

bool ParcourirResponsablesElevesDuResponsable(std::uint32_t responsable,
                                              const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  std::vector<std::uint32_t> numeros = NumerosDe(IndexResponsable1, &R::Responsable1, responsable);
  const std::vector<std::uint32_t> seconds =
      NumerosDe(IndexResponsable2, &R::Responsable2, responsable);
  // A record naming the parent in both slots is listed twice, and visited twice if it is still
  // live.
  numeros.insert(numeros.end(), seconds.begin(), seconds.end());
  return ParcourirNumeros(numeros, action);
}

bool ParcourirResponsablesElevesDuResponsableCourant(const std::function<bool()>& action) {
  return ParcourirResponsablesElevesDuResponsable(ResponsableCourant(), action);
}

bool ParcourirResponsablesElevesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  return ParcourirNumeros(NumerosDe(IndexEleve, &R::Eleve, eleve), action);
}

bool ParcourirResponsablesElevesDeLEleveCourant(const std::function<bool()>& action) {
  return ParcourirResponsablesElevesDeLEleve(EleveCourant(), action);
}

bool ParcourirEnfantsDuResponsable(std::uint32_t responsable, const std::function<bool()>& action) {
  if (!WinEleve::Unite().Handle()) return false;
  // Guards the student table, which the action's wrapper moves; the walk called below guards this
  // one. A student that cannot be made current is passed over.
  TGardePosition garde(WinEleve::Unite());
  return ParcourirResponsablesElevesDuResponsable(
      responsable, [&] { return WinEleve::AllerAuEleve(Unite().Tampon()->Eleve) && action(); });
}

bool ParcourirEnfantsDuResponsableCourant(const std::function<bool()>& action) {
  return ParcourirEnfantsDuResponsable(ResponsableCourant(), action);
}

bool ParcourirResponsablesDeLEleve(int genre, std::uint32_t eleve,
                                   const std::function<bool()>& action) {
  return ParcourirParents(genre, eleve, false, action);
}

bool ParcourirResponsablesDeLEleveCourant(int genre, const std::function<bool()>& action) {
  return ParcourirParents(genre, EleveCourant(), false, action);
}

bool ParcourirResponsablesConvoquesDeLEleve(int genre, std::uint32_t eleve,
                                            const std::function<bool()>& action) {
  return ParcourirParents(genre, eleve, true, action);
}

std::uint32_t NombreDeResponsablesDeLEleve(int genre, std::uint32_t eleve) {
  // Counts visits, not distinct people: a parent in both slots counts 2 with GenreLesDeux, where
  // the lists keep it once.
  std::uint32_t n = 0;
  ParcourirParents(genre, eleve, false, [&] {
    ++n;
    return false;
  });
  return n;
}

void ListeDesResponsablesDeLEleveCourant(int genre, TListeNumeros& liste) {
  AjouterParents(genre, EleveCourant(), false, liste);
}

void ListeDesResponsablesDeLEleve(int genre, std::uint32_t eleve, TListeNumeros& liste) {
  AjouterParents(genre, eleve, false, liste);
}

void ListeDesResponsablesConvoquesDeLEleve(int genre, std::uint32_t eleve, TListeNumeros& liste) {
  AjouterParents(genre, eleve, true, liste);
}

bool EstResponsable1ResponsablesEleveCourant(const std::uint32_t* responsable) {
  // The pointer and the current record are tested before either is read. A value of 0 matches a
  // record whose first slot is empty.
  return responsable && Unite().NumeroCourant() != 0 &&
         Unite().Tampon()->Responsable1 == *responsable;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinResponsablesEleve
