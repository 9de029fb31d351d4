/*
 * Keeps the links between planned classes and formations, with a head count on each, and keeps the
 * planned services in step with them. Creating a link adds the formation's relations to the
 * class's services, and deleting one takes the formation out of them. Services with a computed
 * head count are listed before a change or deletion and recomputed after it. A deletion runs in
 * two hooks, AvantSuppression and ApresSuppression, that share the suppressions list.
 * VerifierServices looks for relations that no service covers and can add them.
 */
#include "model/forecast/WinRelationClassePrevMef.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/ListeLocale.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRelationClassePrevMef {

namespace {

using R = TRelationClassePrevMef;
namespace SCP = WinServiceClassePrev;
namespace RM = WinRelationMatiereMEF;

// Refers to the table's buffer, whose content changes when the current record moves; code that
// needs the link after other calls takes a copy.
R& Courante() { return *Unite().Tampon(); }

// The services of a planned class, sons included, whose head count is the
// computed one: they follow it through the change about to be made.
void ListerServicesAEffectifCalcule(std::uint32_t classe, TListeNumeros& liste) {
  SCP::ParcourirServicesClassePrevDeLaClassePrev(
      classe, [&liste] { return SCP::AjouterServiceAEffectifCalculeAction(liste); }, true);
}

// Expects a list taken before the link changed, and must run after it, so that the new state is
// what gets counted.
void RecalculerServices(const TListeNumeros& liste) {
  SCP::ParcourirListeServicesClassePrev(liste, [] {
    SCP::RecalculerEffectifServiceClassePrevCourant();
    return true;
  });
}

// What a deletion keeps between its first step and its end: the services
// to recompute once the link is gone.
struct TSuppressionEnCours {
  std::uint32_t Lien = 0;
  std::vector<std::uint32_t> Services;
};
// Entries are found by link number, so several deletions can be under way at once.
std::vector<TSuppressionEnCours> suppressions;

// First hook of a deletion, run while the link still exists. The services are listed before the
// formation is taken out of them.
void AvantSuppression(std::uint32_t numero) {
  if (!Unite().AllerA(numero)) return;
  const R lien = Courante();
  TSuppressionEnCours s;
  s.Lien = numero;
  {
    Traces::TListeLocale liste;
    ListerServicesAEffectifCalcule(lien.ClassePrev, liste.L);
    // The local list counts from 1 and ends with this block, so its numbers are copied into the
    // entry that outlives the hook.
    for (std::uint32_t i = 1; i <= liste.L.Nombre; ++i) s.Services.push_back(liste.L.Valeur(i));
  }
  suppressions.push_back(std::move(s));
  SCP::RetirerMEFDesServicesDeLaClassePrev(lien.ClassePrev, lien.Mef);
  // The calls above may have moved the current record, so the link about to be deleted is made
  // current again.
  Unite().AllerA(numero);
}

// Second hook, run once the link is gone. Without an entry, as when the first hook could not reach
// the link, there is nothing to recompute.
void ApresSuppression(std::uint32_t numero) {
  const auto s = std::find_if(suppressions.begin(), suppressions.end(),
                              [numero](const TSuppressionEnCours& e) { return e.Lien == numero; });
  if (s == suppressions.end()) return;
  Traces::TListeLocale liste;
  for (const std::uint32_t n : s->Services) Traces::InsererTrie(n, liste.L);
  // The numbers are already in the local list, so the entry can go before the recomputation; s
  // must not be used after this.
  suppressions.erase(s);
  RecalculerServices(liste.L);
}

// A usable relation of the link's formation (switched on, without
// daughters) that no father of the planned class stands for.
std::vector<std::uint32_t> RelationsSansService(const R& lien) {
  std::vector<std::uint32_t> manquantes;
  RM::ParcourirRelationsMatiereMEFDuMEF(lien.Mef, [&] {
    const TRelationMatiereMEF& r = *RM::Unite().Tampon();
    // Kept in a variable, since the nested walk over services may move the current relation.
    const std::uint32_t relation = RM::Unite().NumeroCourant();
    if (r.Desactivee || WinRelationRelationsMatiereMEF::NombreDeFillesDeLaRelationMatiereMEF(
                            relation) != 0)
      return false;
    bool servie = false;
    WinRelationServiceClassePrevMatiereMef::ParcourirServicesClassePrevDeLaRelationMatiereMEF(
        relation, [&] {
          const TServiceClassePrev& s = *SCP::Unite().Tampon();
          // Returning servie stops the walk at the first father of this class; otherwise a later
          // service of another class would overwrite the answer. Sons do not count.
          servie = s.EstPere && s.ClassePrev == lien.ClassePrev;
          return servie;
        });
    if (!servie) manquantes.push_back(relation);
    return false;
  });
  return manquantes;
}

// True only if nothing was missing at the start; a successful correction still returns false, so
// the caller learns that the link was incomplete.
bool VerifierServices(bool corriger, bool signaler) {
  const std::uint32_t numero = Unite().NumeroCourant();
  const R lien = Courante();
  std::vector<std::uint32_t> manquantes = RelationsSansService(lien);
  if (manquantes.empty()) return true;
  if (signaler) {
    // All the missing relations go into one text, so the link raises one message however many
    // there are.
    std::string texte;
    for (const std::uint32_t relation : manquantes) {
      texte += "\r\nAucun service de la classe prev";
      texte += WinClassePrev::DecrireClassePrev(lien.ClassePrev, TEnsembleChamps{0, 3}, {}, 0,
                                                 false, false);
      texte += "n'est rataché à la RelationMatiereMef ";
      texte += RM::DecrireRelationMatiereMEF(relation, TEnsembleChamps{0, 4, 5}, {}, 0, false,
                                             true);
    }
    TUniteTable::Signaler(texte);
  }
  if (!corriger) return false;
  {
    // The loop moves both tables; the guards put their positions back when the block ends.
    TGardePosition gardeClasse(WinClassePrev::Unite());
    TGardePosition gardeRelation(RM::Unite());
    // The adding routine takes the current class and the current relation, so both are set again
    // on each turn.
    for (const std::uint32_t relation : manquantes)
      if (WinClassePrev::Unite().AllerA(lien.ClassePrev) && RM::Unite().AllerA(relation))
        SCP::AjouterRelationMatiereMEFCouranteALaClassePrevCourante();
  }
  Unite().AllerA(numero);
  // The search is run afresh rather than trusting the additions, and what is still missing is
  // reported if reporting was asked for.
  if (!RelationsSansService(lien).empty() && signaler)
    TUniteTable::Signaler("Correction impossible pour le RelationClassePrevMef " +
                          Unite().DecrireCourant(TEnsembleChamps{0}, {}, 0, false, false));
  return false;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationClassePrevMef", "RelationClassePrevMef",
                    "le RelationClassePrevMef");
  t.MotsCommandes("RELATIONSCLASSEPREVMEF", WinTraitement::TGenreMot::Feminin);
  // A deleted planned class takes its links along, and the default planned class has none.
  t.Reference(&R::ClassePrev, "NumeroClassePrev", WinClassePrev::NomTable,
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinClassePrev::DecrireNom}});
  // A deleted formation's links go one by one, each taking the formation
  // out of its class's services.
  t.Reference(&R::Mef, "NumeroMEF", "MEF",
              {.Suppression = TSuppression::Routine,
               .Routine = [] { SupprimerRelationClassePrevMefCourante(false); },
               .ChampsDescription = {7}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::ClassePrev, 4)
      .Champ(&R::Mef, 8)
      .Champ(&R::Effectif, 12);
  // Class first: the full pair finds one link, and the class alone delimits its formations for the
  // walk and the count.
  t.Index(IndexClasseMef, true)
      .Segment(&R::ClassePrev, Comparai::ComparaisonCardinaux)
      .Segment(&R::Mef, Comparai::ComparaisonCardinaux);
  // The reverse order serves the walk from a formation to its planned classes.
  t.Index(IndexMefClasse, false)
      .Segment(&R::Mef, Comparai::ComparaisonCardinaux)
      .Segment(&R::ClassePrev, Comparai::ComparaisonCardinaux);
  t.Modificateur(ChampEffectif, &R::Effectif, TOptionsModificateur{.Mot = "EFFECTIF"});
  t.Decrire(3, "ClassePrev", &R::ClassePrev)
      .Decrire(4, "Mef", &R::Mef)
      .Decrire(5, "Effectif", &R::Effectif);
  t.D.VerifierAutres = &VerifierServices;
  // Both hooks are needed: the first still sees the link and its class, while a recomputation done
  // there would run before the link has gone.
  t.Cascade(&AvantSuppression);
  t.D.ApresSuppression = &ApresSuppression;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationClassePrevMef>& Unite() {
  static TTableDe<TRelationClassePrevMef> unite(Description());
  return unite;
}

// The default planned class is refused, as are numbers that do not exist. On success the new link
// is current.
bool CreerRelationClassePrevMef(std::uint32_t classe, std::uint32_t mef, std::int32_t effectif) {
  if (!WinClassePrev::ExisteClassePrev(classe) || !WinMEF::ExisteMEF(mef)) return false;
  if (WinClassePrev::Unite().DeLArticle(classe,
                                        [] { return WinClassePrev::EstClassePrevCouranteParDefaut(); }))
    return false;
  if (!Unite().Creer([&](void* a) {
        R& r = *static_cast<R*>(a);
        r.ClassePrev = classe;
        r.Mef = mef;
        r.Effectif = effectif;
      }))
    return false;
  // Noted now because adding services below can move the current link; the last line returns to
  // it.
  const std::uint32_t lien = Unite().NumeroCourant();
  {
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    // Puts the current planned class back at the end of the block, so the caller's position
    // survives.
    TGardePosition garde(WinClassePrev::Unite());
    if (WinClassePrev::Unite().AllerA(classe))
      RM::ParcourirRelationsMatiereMEFDuMEF(
          mef, [] { return SCP::AjouterRelationMatiereMEFCouranteALaClassePrevCourante(); });
  }
  return Unite().AllerA(lien);
}

// Always false, so that a walk using it as its action goes on to the next link.
bool SupprimerRelationClassePrevMefAction() {
  SupprimerRelationClassePrevMefCourante(false);
  return false;
}

bool ModifierEffectifRelationClassePrevMefCourante(std::int32_t effectif) {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return false;
  const std::uint32_t lien = Unite().NumeroCourant();
  Traces::TListeLocale liste;
  // Listed before the write, as services are chosen by their head count being the computed one and
  // that has to be judged against the old value.
  ListerServicesAEffectifCalcule(Courante().ClassePrev, liste.L);
  // The listing may have moved the current record, and the change applies to the current one.
  Unite().AllerA(lien);
  return Unite().ModifierCourant(
      ChampEffectif, {}, [effectif](void* a) { static_cast<R*>(a)->Effectif = effectif; },
      [&liste, lien] {
        // Runs as part of the modification, after the new head count is set. The list is captured
        // by reference and lives until ModifierCourant returns.
        RecalculerServices(liste.L);
        Unite().AllerA(lien);
      });
}

// The outcome of the change is dropped and false returned, so a walk continues.
bool ModifierEffectifAction(std::int32_t effectif) {
  ModifierEffectifRelationClassePrevMefCourante(effectif);
  return false;
}

bool AllerALaRelationClassePrevMef(std::uint32_t classe, std::uint32_t mef) {
  return Unite().AllerALaCle(IndexClasseMef, [&](R& r) {
    r.ClassePrev = classe;
    r.Mef = mef;
  });
}

// Gives 0 for a missing link as well as for a link whose head count is 0.
std::int32_t EffectifRelationClassePrevMef(std::uint32_t classe, std::uint32_t mef) {
  const TVueTable<R> vue = Unite().Vue();
  if (!vue.Handle()) return 0;
  const auto c = vue.Depuis(IndexClasseMef, [&](R& r) {
    r.ClassePrev = classe;
    r.Mef = mef;
  });
  // The search starts from the key and may land on the next entry, so the pair is checked: asking
  // for class 12 and formation 7 when only 12 and 9 exists gives 0, not the head count of 9.
  return c.Valide() && c->ClassePrev == classe && c->Mef == mef ? c->Effectif : 0;
}

bool ParcourirMEFDeLaClassePrev(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexClasseMef, &R::ClassePrev, classe, WinMEF::Unite(), &R::Mef,
                                action);
}

bool ParcourirMEFDeLaClassePrevCourante(const std::function<bool()>& action) {
  return ParcourirMEFDeLaClassePrev(WinClassePrev::Unite().NumeroCourant(), action);
}

// Only the class is set in the key, and the second function ends the run at another class. Links
// (12,3), (12,7) and (13,3) give 2 for class 12.
std::uint32_t NombreDeMEFDeLaClassePrev(std::uint32_t classe) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexClasseMef, [&](R& r) { r.ClassePrev = classe; },
              [&](const R& r) { return r.ClassePrev == classe; })
          .size());
}

bool ParcourirClassesPrevDuMEF(std::uint32_t mef, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMefClasse, &R::Mef, mef, WinClassePrev::Unite(),
                                &R::ClassePrev, action);
}

bool ParcourirClassesPrevDuMEFCourant(const std::function<bool()>& action) {
  return ParcourirClassesPrevDuMEF(WinMEF::Unite().NumeroCourant(), action);
}

bool EstRelationDuMef(std::uint32_t mef) {
  // The handle and the number are tested first, so the buffer is read only when a record is
  // current.
  return Unite().Handle() && Unite().NumeroCourant() != 0 && Courante().Mef == mef;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() {
  Unite().LibererStocks();
  // A leftover entry could otherwise match a link with the same number after the table is opened
  // again.
  suppressions.clear();
}

}  // namespace zem::WinRelationClassePrevMef
