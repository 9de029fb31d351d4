/*
 * Keeps the links between two parts of a class as pairs of records, one per direction, in a single
 * table object built at its first use. The routines work on that object's shared state: a search
 * writes its key into the buffer and moves the current link, so code that needs a link's values
 * afterwards copies them first. Creating or flagging a pair runs the one-way routine twice, while
 * a deletion reaches the other direction through the hooks set in Description(). Initialiser()
 * empties Services, so the student service has to be set after it.
 */
#include "model/relations/WinRelationPartiesDeClasse.h"

#include <algorithm>
#include <utility>

#include "framework/Crochets.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRelationPartiesDeClasse {

namespace {

using R = TRelationPartiesDeClasse;

bool PartieValide(std::uint32_t partie) {
  return WinPartieDeClasse::ExistePartieDeClasse(partie) &&
         partie != WinPartieDeClasse::NumeroPartieDeClasseParDefaut();
}

// Reads the buffer without testing it, so a link must be current. It is the rule that
// VerifierAutres hands to VerifierRegle.
bool MemeClasse() {
  const R& r = *Unite().Tampon();
  return WinPartieDeClasse::ClassePartieDeClasse(r.Partie1) ==
         WinPartieDeClasse::ClassePartieDeClasse(r.Partie2);
}

std::string Numero() { return DecrireRelationPartiesDeClasseCourante({0}, {}, 0, false, false); }

// The reciprocal link of the current one is there with the same flag. The
// link checked is current again afterwards.
bool VerifierReciprocite(bool corriger, bool signaler) {
  TTableDe<R>& u = Unite();
  const std::uint32_t lien = u.NumeroCourant();
  // A copy, because the searches below overwrite the buffer with the reciprocal link.
  const R r = *u.Tampon();
  const auto inverse = [&] { return AllerALaRelationPartiesDeClasse(r.Partie2, r.Partie1); };
  // Comes back to the checked link whatever the result, so the test can be run again after a
  // repair. A link of a part to itself, such as (5, 5), is its own reciprocal and passes.
  const auto juste = [&] {
    const bool ok = inverse() && u.Tampon()->Obligatoire == r.Obligatoire;
    u.AllerA(lien);
    return ok;
  };
  if (juste()) return true;
  // The test has gone back to the checked link, so the reciprocal is sought again; when found it
  // stays current, and the correction below writes the flag of the checked link into it.
  if (inverse()) {
    if (signaler)
      TUniteTable::Signaler(
          "Problème de réciprocité du champ 'Obligatoire' pour la RelationPartiesDeClasse " +
          Numero());
    if (corriger) ModifierObligatoireRelationPartiesDeClasseCourante(r.Obligatoire);
  } else {
    // The failed search left its key in the buffer; going back lets Numero() describe the checked
    // link.
    u.AllerA(lien);
    if (signaler)
      TUniteTable::Signaler("Il manque la relation réciproque de la RelationPartiesDeClasse " +
                            Numero());
    if (corriger) CreerRelationPartiesDeClasse(r.Partie2, r.Partie1, r.Obligatoire);
  }
  u.AllerA(lien);
  // False means that a fault was found, not that it remains: a link repaired with success returns
  // false too.
  if (!corriger || juste()) return false;
  if (signaler)
    TUniteTable::Signaler("Correction impossible pour la RelationPartiesDeClasse " + Numero());
  // Reached when the repair did not take, for instance because a part was refused at creation. The
  // link is then removed rather than left without its reciprocal.
  SupprimerRelationPartiesDeClasseCourante(false);
  return false;
}

bool VerifierAutres(bool corriger, bool signaler) {
  // The reciprocal is looked at only once the rule on the class holds, so no reverse link is made
  // for two parts of different classes.
  return Unite().VerifierRegle(
             "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
             "RelationPartiesDeClasse ",
             {0}, &MemeClasse, {}, corriger, signaler) &&
         VerifierReciprocite(corriger, signaler);
}

// A link and its reciprocal go together: the one deleted, noted before its
// deletion, takes the other with it afterwards (whose own deletion then
// finds none left). A lone link would be put back by the check.
R LienSupprime{};

void SupprimerReciproque() {
  // Taken and cleared in one step, because the nested deletion notes its own link in the same
  // variable. Deleting (7, 9) leads here to (9, 7); deleting that one looks for (7, 9), which is
  // gone, and the chain ends.
  const R lien = std::exchange(LienSupprime, R{});
  // Equal parts stop at once, which covers both a link of a part to itself and the cleared value,
  // whose parts are both 0.
  if (lien.Partie1 != lien.Partie2 && AllerALaRelationPartiesDeClasse(lien.Partie2, lien.Partie1))
    SupprimerRelationPartiesDeClasseCourante(false);
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationPartiesDeClasse", "RelationPartiesDeClasse",
                    "la RelationPartiesDeClasse");
  t.Modificateur(ChampObligatoire, &R::Obligatoire);
  // A link goes with either of its parts, which may not be the default part.
  for (auto [membre, nom] :
       {std::pair{&R::Partie1, "NumeroPartie1"}, std::pair{&R::Partie2, "NumeroPartie2"}})
    t.Reference(membre, nom, WinPartieDeClasse::NomTable,
                {.SansParDefaut = true,
                 .Suppression = TSuppression::Supprimer,
                 .Utilisation = 3,
                 .ChampsDescription = {WinPartieDeClasse::DecrireNom}});
  // The flag takes byte 12, and the three zero bytes 13 to 15 fill the record up to its 16 bytes.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Partie1, 4)
      .Champ(&R::Partie2, 8)
      .Champ(&R::Obligatoire, 12)
      .Zeros(13, 3);
  // Unique on the ordered pair: (7, 9) and (9, 7) are two keys, so both directions can be held,
  // but neither of them twice.
  t.Index(IndexPartie1, true)
      .Segment(&R::Partie1, Comparai::ComparaisonCardinaux)
      .Segment(&R::Partie2, Comparai::ComparaisonCardinaux);
  // The same pairs with the second part leading, for the walk over the links that point to a part.
  t.Index(IndexPartie2, false)
      .Segment(&R::Partie2, Comparai::ComparaisonCardinaux)
      .Segment(&R::Partie1, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrirePartie1, "Partie1", &R::Partie1)
      .Decrire(DecrirePartie2, "Partie2", &R::Partie2)
      .Decrire(DecrireObligatoire, "Obligatoire", &R::Obligatoire);
  t.D.VerifierAutres = &VerifierAutres;
  // The link has to be copied while it is still current; SupprimerReciproque reads the copy once
  // the record is gone.
  t.Cascade([](std::uint32_t) { LienSupprime = *Unite().Tampon(); });
  t.D.ApresSuppression = [](std::uint32_t) { SupprimerReciproque(); };
  return std::move(t).Description();
}

// The links whose part at `membre` is `partie`, in the order of `index`,
// each with its other part current.
bool ParcourirLiens(std::uint32_t partie, std::uint32_t R::*membre, std::uint32_t R::*autre,
                    std::uint32_t index, const std::function<bool()>& action) {
  if (!Unite().Handle() || !WinPartieDeClasse::Unite().Handle()) return false;
  TGardePosition parties(WinPartieDeClasse::Unite());
  return Unite().Parcourir(
      index,
      [&] {
        // When the other part cannot be reached, the action is skipped and the false result lets
        // the walk go on.
        return WinPartieDeClasse::AllerALaPartieDeClasse(Unite().Tampon()->*autre) && action();
      },
      [&] { return Unite().Tampon()->*membre == partie; });
}

}  // namespace

TTableDe<TRelationPartiesDeClasse>& Unite() {
  static TTableDe<TRelationPartiesDeClasse> unite(Description());
  return unite;
}

// The key goes straight into the current buffer, so the values that were there are lost even when
// nothing is found.
bool AllerALaRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2) {
  R* r = Unite().Tampon();
  if (!r) return false;
  r->Partie1 = partie1;
  r->Partie2 = partie2;
  return Unite().ChercherExact(IndexPartie1);
}

// The arguments change places: (7, 9) looks for the record with Partie1 9 and Partie2 7, through
// the index led by Partie2.
bool AllerALaRelationPartiesDeClasseInverse(std::uint32_t partie1, std::uint32_t partie2) {
  R* r = Unite().Tampon();
  if (!r) return false;
  r->Partie2 = partie1;
  r->Partie1 = partie2;
  return Unite().ChercherExact(IndexPartie2);
}

bool ExisteRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2) {
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  return AllerALaRelationPartiesDeClasse(partie1, partie2);
}

std::string TexteObligatoireRelationPartiesDeClasseCourante() {
  return Unite().TexteCourant(&R::Obligatoire, TGenreAffichage::Booleen);
}

// Both parts are tested before Creer is called, so a refusal leaves the table untouched.
bool CreerRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2, bool obligatoire) {
  if (!PartieValide(partie1) || !PartieValide(partie2)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Partie1 = partie1;
    r.Partie2 = partie2;
    r.Obligatoire = obligatoire;
  });
}

bool CreerRelationsPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2, bool obligatoire) {
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  // Both results are stored before they are combined; a direct || would skip the second direction
  // as soon as the first was made.
  const bool un = CreerRelationPartiesDeClasse(partie1, partie2, obligatoire);
  const bool deux = CreerRelationPartiesDeClasse(partie2, partie1, obligatoire);
  return un || deux;
}

// Deleting the first direction already takes the reciprocal with it, so the second search serves
// when only the reverse link was there. The current link is not restored.
bool SupprimerRelationsPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2) {
  const bool un = AllerALaRelationPartiesDeClasse(partie1, partie2) &&
                  SupprimerRelationPartiesDeClasseCourante(false);
  const bool deux = AllerALaRelationPartiesDeClasse(partie2, partie1) &&
                    SupprimerRelationPartiesDeClasseCourante(false);
  return un || deux;
}

bool ModifierObligatoireRelationsPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2,
                                                 bool obligatoire) {
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  const bool un = AllerALaRelationPartiesDeClasse(partie1, partie2) &&
                  ModifierObligatoireRelationPartiesDeClasseCourante(obligatoire);
  const bool deux = AllerALaRelationPartiesDeClasse(partie2, partie1) &&
                    ModifierObligatoireRelationPartiesDeClasseCourante(obligatoire);
  return un || deux;
}

// Without the student service no flag is touched. Flags are only ever raised here, never lowered.
void MarquerRelationsObligatoires() {
  if (!Services.ElevesDeLaPartie) return;
  std::vector<std::uint32_t> vus;
  ParcourirRelationsPartiesDeClasse(0, [&] {
    const std::uint32_t lien = Unite().NumeroCourant();
    // Each pair is handled once. If link 12 is (7, 9) and link 15 is (9, 7), the visit to 12
    // records both numbers and the visit to 15 returns here.
    if (std::find(vus.begin(), vus.end(), lien) != vus.end()) return false;
    // Copied before the search for the reciprocal replaces the buffer.
    const R r = *Unite().Tampon();
    vus.push_back(lien);
    if (AllerALaRelationPartiesDeClasse(r.Partie2, r.Partie1))
      vus.push_back(Unite().NumeroCourant());
    const std::uint32_t classe = WinPartieDeClasse::ClassePartieDeClasse(r.Partie1);
    if (r.Partie1 == r.Partie2 || classe != WinPartieDeClasse::ClassePartieDeClasse(r.Partie2))
      return false;
    // This list must be sorted, since it is searched by bisection below; the list of the second
    // part is simply read through.
    const std::vector<std::uint32_t> premiers = Services.ElevesDeLaPartie(r.Partie1);
    if (premiers.empty()) return false;
    for (std::uint32_t eleve : Services.ElevesDeLaPartie(r.Partie2))
      if (std::binary_search(premiers.begin(), premiers.end(), eleve)) {
        // Addressed by number, because the search for the reciprocal has moved away from this
        // link.
        ModifierObligatoireRelationPartiesDeClasse(lien, true);
        if (AllerALaRelationPartiesDeClasse(r.Partie2, r.Partie1))
          ModifierObligatoireRelationPartiesDeClasseCourante(true);
        // One shared student settles the matter.
        break;
      }
    return false;
  });
}

bool ParcourirPartiesLieesALaPartie(std::uint32_t partie, const std::function<bool()>& action) {
  return ParcourirLiens(partie, &R::Partie1, &R::Partie2, IndexPartie1, action);
}

// The current part's number is read before the walk starts, as the walk itself moves the current
// part.
bool ParcourirPartiesLieesALaPartieCourante(const std::function<bool()>& action) {
  return ParcourirPartiesLieesALaPartie(WinPartieDeClasse::Unite().NumeroCourant(), action);
}

bool ParcourirPartiesLiantLaPartie(std::uint32_t partie, const std::function<bool()>& action) {
  return ParcourirLiens(partie, &R::Partie2, &R::Partie1, IndexPartie2, action);
}

bool ParcourirPartiesLiantLaPartieCourante(const std::function<bool()>& action) {
  return ParcourirPartiesLiantLaPartie(WinPartieDeClasse::Unite().NumeroCourant(), action);
}

void LierPartieCreee() {
  const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
  if (partie == 0) return;
  // A copy, since the walk below makes each part of the class current in turn.
  const TPartieDeClasse nouvelle = *WinPartieDeClasse::Unite().Tampon();
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(nouvelle.Classe, [&] {
    const TPartieDeClasse& p = *WinPartieDeClasse::Unite().Tampon();
    // The new part has its own partition and so is never linked to itself. With part 9 new in
    // partition 2, part 7 of partition 1 gives (9, 7) and (7, 9), and part 8 of partition 2 gives
    // nothing.
    if (p.Partition != nouvelle.Partition)
      CreerRelationsPartiesDeClasse(partie, WinPartieDeClasse::Unite().NumeroCourant(), false);
    return false;
  });
}

void Initialiser() {
  Crochets::Declarer("WinRelationPartiesDeClasse::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, ElevesDeLaPartie, "WinRelationRessourceEleve"),
                     });
  Unite().Reinitialiser();
  Services = TServices{};
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationPartiesDeClasse
