/*
 * Describes the table linking classes to formations and answers questions through its two indexes,
 * one led by the class and one by the formation. Unite() builds the table from Description(), and
 * the walks, the pair search and the creation all go through it. The "Courante" and "Courant"
 * variants depend on the class or formation that is current when they are called. Links read from
 * an old-format base hold a place instead of a formation number until
 * TraduireMEFRelationsClasseMEF has run, so that call must come before the formations are used.
 */
#include "model/relations/WinRelationClasseMEF.h"

#include <utility>
#include <vector>

#include "model/forecast/WinServicePrev.h"
#include "framework/Garde.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinRelationClasseMEF {

namespace {

using R = TRelationClasseMEF;

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONCLASSEMEF", CodeTable, "RelationClasseMEF", "RelationClasseMEF",
                    "la relationClasseMEF");
  t.Reference(&R::Classe, "NumeroClasse", "CLASSE",
              {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  t.Reference(&R::MEF, "NumeroMEF", "MEF", {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::Classe, 4).Champ(&R::MEF, 8);
  // The class by its place in the old resource table (a record of another
  // kind leaves the link out); the formation's place kept for later.
  t.DispositionAncienFormat(8, AvantVersion(10))
      .Constante(&R::Classe, 0)
      .Correspondance(&R::MEF, 4, TCopieAbsente::Garder)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // The answer decides whether the record is kept: a class translated to 0, or to the
        // default class, is refused, which is the same rule CreerRelationClasseMEF applies to new
        // links.
        r.Classe = UniteTable::CopieDans("CLASSE", OctetsFichier::Lire32(f), 0);
        return r.Classe != 0 && r.Classe != WinClasse::NumeroClasseParDefaut();
      });
  t.Index(IndexClasse, true)
      .Segment(&R::Classe, Comparai::ComparaisonCardinaux)
      .Segment(&R::MEF, Comparai::ComparaisonCardinaux);
  t.Index(IndexMEF, false)
      .Segment(&R::MEF, Comparai::ComparaisonCardinaux)
      .Segment(&R::Classe, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireClasse, "Classe", &R::Classe).Decrire(DecrireMEF, "MEF", &R::MEF);
  // A class that no longer follows a formation loses the forecast services
  // it had through it.
  t.Cascade([](std::uint32_t numero) {
    // The withdrawal of services works on the current formation and the current class, so both are
    // made current from the link's own numbers. The guards put the two positions back afterwards;
    // if either record can't be reached, no service is withdrawn.
    TRelationClasseMEF lien{};
    if (!Unite().CopierArticle(numero, &lien)) return;
    TGardePosition gardeMEF(WinMEF::Unite());
    TGardePosition gardeClasse(WinClasse::Unite());
    if (WinMEF::Unite().AllerA(lien.MEF) && WinClasse::Unite().AllerA(lien.Classe))
      WinServicePrev::RetirerMEFCourantDesServicesDeLaClasseCourante();
  });
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationClasseMEF>& Unite() {
  static TTableDe<TRelationClasseMEF> unite(Description());
  return unite;
}

bool CreerRelationClasseMEF(std::uint32_t classe, std::uint32_t mef) {
  if (!WinClasse::ExisteClasse(classe) || classe == WinClasse::NumeroClasseParDefaut() ||
      !WinMEF::ExisteMEF(mef))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Classe = classe;
    r.MEF = mef;
  });
}

bool ExisteRelationClasseMEF(std::uint32_t classe, std::uint32_t mef) {
  // Both fields of the unique index are filled, so the search is for one exact pair and not for
  // the first link of the class.
  return Unite().AllerALaCle(IndexClasse, [&](R& r) {
    r.Classe = classe;
    r.MEF = mef;
  });
}

bool ParcourirMEFDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexClasse, &R::Classe, classe, WinMEF::Unite(), &R::MEF, action);
}

bool ParcourirMEFDeLaClasseCourante(const std::function<bool()>& action) {
  return ParcourirMEFDeLaClasse(WinClasse::Unite().NumeroCourant(), action);
}

bool ParcourirClassesDuMEF(std::uint32_t mef, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMEF, &R::MEF, mef, WinClasse::Unite(), &R::Classe, action);
}

bool ParcourirClassesDuMEFCourant(const std::function<bool()>& action) {
  return ParcourirClassesDuMEF(WinMEF::Unite().NumeroCourant(), action);
}

std::uint8_t ModaliteDElectionMatiereClasseCourante(std::uint32_t matiere) {
  // This value survives only when the walk visits no formation, since each visit overwrites it.
  std::uint8_t modalite = 1;
  WinMatiere::Unite().AllerA(matiere);
  ParcourirMEFDeLaClasseCourante([&] {
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    // The lowest modality of the formation's relations of the subject.
    const TVueTable<TRelationMatiereMEF> vue = WinRelationMatiereMEF::Unite().Vue();
    const std::vector<std::uint32_t> relations = WinRelationMatiereMEF::Unite().NumerosDeLaCle(
        WinRelationMatiereMEF::IndexMEFMatiereModalite,
        [&](TRelationMatiereMEF& r) {
          r.MEF = mef;
          r.Matiere = matiere;
          r.ModaliteDElection = 0;
        },
        [&](const TRelationMatiereMEF& r) { return r.MEF == mef && r.Matiere == matiere; });
    // A formation without a relation sets 0 but lets the walk go on. With formations 5 (no
    // relation) and 8 (lowest mode 2), the value goes 1, 0, then 2, and the walk ends; with
    // formation 5 alone the answer is 0.
    if (relations.empty()) {
      modalite = 0;
      return false;
    }
    modalite = vue[relations.front()].ModaliteDElection;
    return true;
  });
  return modalite;
}

void TraduireMEFRelationsClasseMEF() {
  // The numbers are gathered before anything changes: the loop below deletes links and rewrites
  // MEF, a field of both indexes, which would disturb a walk still in progress.
  std::vector<std::uint32_t> liens;
  ParcourirRelationsClasseMEF(0, [&] {
    liens.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : liens) {
    if (!AllerALaRelationClasseMEF(n)) continue;
    R& r = *Unite().Tampon();
    // A link holding 0 has no place to translate and is treated like one whose formation has no
    // copy: both give 0 and the link is deleted.
    const std::uint32_t mef = r.MEF != 0 ? UniteTable::CopieLueApres("MEF", r.MEF, 0) : 0;
    if (mef == 0) {
      SupprimerRelationClasseMEFCourante(false);
      continue;
    }
    // The new number is put in the table's buffer, then written to the current record, so nothing
    // may move the table between these two steps.
    r.MEF = mef;
    Xi::Modifier(Unite().Handle());
  }
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationClasseMEF
