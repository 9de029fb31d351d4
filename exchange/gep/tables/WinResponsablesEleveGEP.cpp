/*
 * Describes the table of guardian sets and gives the searches, the creation and the walks that go
 * with it. A set is found by its GEP number, or walked from one of its two guardians through the
 * index of that place, both walks sharing ParcourirDe. The description built at the first call of
 * Unite() also carries the rules between tables: a guardian that goes is emptied from its set, and
 * a set that goes is taken out of the GEP students.
 */
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"

#include <string>
#include <tuple>
#include <utility>

#include "exchange/gep/tables/WinResponsableGEP.h"

namespace zem::WinResponsablesEleveGEP {

namespace {

using R = TResponsablesEleveGEP;

TDescriptionTable Description() {
  TDescripteur<R> t("RESPONSABLESELEVEGEP", CodeTable, "ResponsablesEleveGEP",
                    "ResponsablesEleveGEP", "le responsablesEleveGEP");
  t.TableGEP();
  t.Modificateur(ChampResponsableGEP1, &R::ResponsableGEP1)
      .Modificateur(ChampResponsableGEP2, &R::ResponsableGEP2);
  // A guardian gone leaves the set without it; a wrong one is emptied.
  for (const auto& [membre, nom, champ] :
       {std::tuple{&R::ResponsableGEP1, "NumeroResponsableGEP1", ChampResponsableGEP1},
        std::tuple{&R::ResponsableGEP2, "NumeroResponsableGEP2", ChampResponsableGEP2}})
    t.Reference(membre, nom, "RESPONSABLEGEP",
                {.PeutEtreVide = true,
                 .Champ = champ,
                 .Suppression = TSuppression::Vider,
                 .ChampsDescription = {WinResponsableGEP::DecrireNom,
                                       WinResponsableGEP::DecrirePrenoms}});
  // Four fields of four bytes fill the 16 bytes, so there is no padding to declare.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::NumeroEREGEP, 4)
      .Champ(&R::ResponsableGEP1, 8)
      .Champ(&R::ResponsableGEP2, 12);
  t.Index(IndexNumero, true).Segment(&R::NumeroEREGEP, Comparai::ComparaisonCardinaux);
  // Not unique, nor is the next: a guardian may stand in several sets, and the sets without one
  // share the value 0.
  t.Index(IndexResponsable1, false).Segment(&R::ResponsableGEP1, Comparai::ComparaisonCardinaux);
  t.Index(IndexResponsable2, false).Segment(&R::ResponsableGEP2, Comparai::ComparaisonCardinaux);
  // The number is shown as text between quotes: 12 gives '12'.
  t.DecrireTexte(DecrireNumeroEREGEP, "NumeroEREGEP",
                 [](const R& r) { return "'" + std::to_string(r.NumeroEREGEP) + "'"; })
      .Decrire(DecrireResponsableGEP1, "ResponsableGEP1", &R::ResponsableGEP1)
      .Decrire(DecrireResponsableGEP2, "ResponsableGEP2", &R::ResponsableGEP2);
  // A merged set whose GEP number the target already holds is the target's.
  t.D.ClesDeFusion = {IndexNumero};
  // The GEP students it named have none.
  t.Cascade("ELEVEGEP.NumeroResponsablesEleveGEP");
  return std::move(t).Description();
}

// The member serves twice, to fill the key searched for and to tell where the run of equal keys
// ends. It has to be the field that the index sorts on, or the walk would stop at the wrong place.
bool ParcourirDe(std::uint32_t index, std::uint32_t R::*membre, std::uint32_t responsable,
                 const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      index, [&](R& r) { r.*membre = responsable; },
      [&](const R& r) { return r.*membre == responsable; }, action);
}

}  // namespace

TTableDe<TResponsablesEleveGEP>& Unite() {
  static TTableDe<TResponsablesEleveGEP> unite(Description());
  return unite;
}

bool AllerAuResponsablesEleveGEPDeNumeroEREGEP(std::uint32_t numero) {
  return Unite().AllerALaCle(IndexNumero, &R::NumeroEREGEP, numero);
}

bool CreerResponsablesEleveGEP(std::uint32_t numero) {
  // Just the number is given here; the guardians are set afterwards, through their modifiers, on
  // the set made current.
  return Unite().Creer([&](void* a) { static_cast<R*>(a)->NumeroEREGEP = numero; });
}

bool ParcourirResponsablesElevesGEPDeResponsableGEP1(std::uint32_t responsable,
                                                      const std::function<bool()>& action) {
  // This looks at the first place alone. A caller wanting every set of a guardian, whichever the
  // place, needs the walk of the second guardian as well.
  return ParcourirDe(IndexResponsable1, &R::ResponsableGEP1, responsable, action);
}

bool ParcourirResponsablesElevesGEPDeResponsableGEP2(std::uint32_t responsable,
                                                      const std::function<bool()>& action) {
  return ParcourirDe(IndexResponsable2, &R::ResponsableGEP2, responsable, action);
}

void SupprimerTousLesResponsablesElevesGEP() {
  // Held until the end of the function, so that the default sets are made under the same command
  // as the deletions.
  const WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
  // Answering false keeps the walk going until the last set.
  ParcourirResponsablesElevesGEP(0, [] {
    SupprimerResponsablesEleveGEPCourant(false);
    return false;
  });
  CreerResponsablesElevesGEPParDefaut();
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinResponsablesEleveGEP
