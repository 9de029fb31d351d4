/*
 * Manages next year's planned classes: their unique names, their optional level, and texts and
 * head counts worked out from their formation links. Most functions act on the current record of
 * the table behind Unite(), and the variants taking a class number mostly run the same code on
 * that class. The class with the empty name is the default one, and the description, the renaming
 * and the lookup all rely on that mark. Changes of level and deletions reach into the class's
 * services through the hooks registered in the description.
 */
#include "model/forecast/WinClassePrev.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinClassePrev {

namespace {

using C = TClassePrev;

// Refers to the buffer itself, so its content changes whenever another class becomes current.
// Callers make sure there is a current record first.
C& Courante() { return *Unite().Tampon(); }

// 0 means no level and is valid, which also lets the level be emptied through the ordinary change.
bool EstNiveau(std::uint32_t niveau) { return niveau == 0 || WinNiveau::ExisteNiveau(niveau); }

// The structures of every service of the current class, sons included,
// follow its new level.
void ApresNiveau() {
  WinServiceClassePrev::ParcourirServicesClassePrevDeLaClassePrevCourante(
      &WinStructureClassePrev::ActualiserStructuresAction, true);
}

// Deleting a planned class: each formation link first (each taking its
// formation out of the class's services), then its remaining fathers with
// their sons.
void AvantSuppression(std::uint32_t numero) {
  if (!Unite().AllerA(numero)) return;
  // The links go before the services because removing a link still has to take its formation out
  // of those services.
  WinRelationClassePrevMef::ParcourirMEFDeLaClassePrev(
      numero, [] { return WinRelationClassePrevMef::SupprimerRelationClassePrevMefAction(); });
  WinServiceClassePrev::ParcourirServicesClassePrevDeLaClassePrev(
      numero, [] { return WinServiceClassePrev::SupprimerServiceClassePrevAction(); }, false);
  // The walks above may have moved the current record, so the class about to be deleted is made
  // current again.
  Unite().AllerA(numero);
}

TDescriptionTable Description() {
  TDescripteur<C> t(NomTable, CodeTable, "ClassePrev", "ClassePrev", "le ClassePrev");
  t.MotsCommandes("CLASSESPREV", WinTraitement::TGenreMot::Feminin);
  t.Reference(&C::Niveau, "NumeroNiveau", "NIVEAU",
              {.PeutEtreVide = true,
               .Champ = ChampNiveau,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {WinNiveau::DecrireLibelle}});
  // The name takes 1 + 16 bytes from 4 to 20, three zero bytes follow from 21, and the level at 24
  // ends the record at 28.
  t.Disposition(TailleFichier)
      .Champ(&C::Ident, 0)
      .Champ(&C::Nom, 4)
      .Zeros(21, 3)
      .Champ(&C::Niveau, 24);
  t.Index(IndexNom, true).Segment(&C::Nom, Comparai::ComparaisonString);
  // The default class may change its level but not its name. ApresNiveau is attached to the field,
  // so a change made through Modifier brings the services' structures up to date without the
  // caller asking.
  t.Modificateur(ChampNom, &C::Nom, TOptionsModificateur{.Mot = "NOM"})
      .Modificateur(ChampNiveau, &C::Niveau,
                    TOptionsModificateur{.ModifiableParDefaut = true,
                                         .Effet = &ApresNiveau,
                                         .Mot = "NIVEAU"});
  t.Decrire(DecrireNom, "Nom", &C::Nom).Decrire(DecrireNiveau, "Niveau", &C::Niveau);
  t.D.ChampsLibelle = {DecrireNom};
  // The empty name serves to create, recognise and find the default class. The unique index on
  // names leaves room for only one.
  t.D.CreerParDefaut = [] { CreerClassePrev(""); };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const C*>(a)->Nom.size() == 0; };
  t.D.AllerAuParDefaut = [] { return AllerALaClassePrevDeNom(""); };
  t.EnregistrementParDefaut("la classe prévisionnelle par défaut");
  t.Cascade(&AvantSuppression)
      .Cascade("RELATIONCLASSEPREVMEF.NumeroClassePrev")
      .Cascade("SERVICECLASSEPREV.NumeroClassePrev");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TClassePrev>& Unite() {
  // The functions stored in the description call Unite() themselves, so none of them may run while
  // Description() is still building this static: C++ does not define re-entering its
  // initialisation.
  static TTableDe<TClassePrev> unite(Description());
  return unite;
}

bool CreerClassePrev(std::string_view nom) {
  // The name is cut to 16 characters on assignment, so two longer names with the same first 16
  // collide in the unique index.
  return Unite().Creer([&](void* a) { static_cast<C*>(a)->Nom = nom; });
}

bool ModifierNomClassePrevCourante(std::string_view nom) {
  // Renaming the default class would leave the base without the record that the empty name finds.
  if (!Unite().Handle() || Unite().NumeroCourant() == 0 || EstClassePrevCouranteParDefaut())
    return false;
  return Unite().Modifier(ChampNom, ShortString<16>(nom));
}

bool ModifierNiveauClassePrevCourante(std::uint32_t niveau) {
  if (!EstNiveau(niveau)) return false;
  return Unite().Modifier(ChampNiveau, niveau);
}

bool ModifierNiveauClassePrev(std::uint32_t classe, std::uint32_t niveau) {
  // Goes through the routine for the current class, so the level is checked in the same way.
  return Unite().AppliquerA(classe, [niveau] { return ModifierNiveauClassePrevCourante(niveau); });
}

bool EffacerNiveauClassePrevAction() {
  // The result is dropped, as the false returned below only tells the walk to go on.
  ModifierNiveauClassePrevCourante(0);
  return false;
}

bool SupprimerClassePrev(std::uint32_t classe) { return Unite().Supprimer(classe, false); }

bool EstClassePrevCouranteParDefaut() {
  // The buffer is read last, once the table is open and has a current record, so having no current
  // class answers false.
  return Unite().Handle() && Unite().NumeroCourant() != 0 && Courante().Nom.size() == 0;
}

bool AllerALaClassePrevDeNom(std::string_view nom) {
  // The name sought is cut like the stored ones, so a name of more than 16 characters still finds
  // its class.
  return Unite().AllerALaCle(IndexNom, &C::Nom, ShortString<16>(nom));
}

std::string NomClassePrevCourante() { return Unite().ValeurCourante(&C::Nom); }

std::string NomClassePrev(std::uint32_t classe) { return Unite().Valeur(classe, &C::Nom); }

std::string TexteNiveauClassePrevCourante() {
  const std::uint32_t niveau = Unite().ValeurCourante(&C::Niveau);
  return niveau ? WinNiveau::LibelleNiveau(niveau) : std::string();
}

std::string TexteNiveauClassePrev(std::uint32_t classe) {
  return Unite().DeLArticle(classe, [] { return TexteNiveauClassePrevCourante(); });
}

std::int32_t EffectifClassePrev(std::uint32_t classe) {
  std::int32_t total = 0;
  // Links with 12 and 15 students give 27. The class is given by number and need not be the
  // current one.
  WinRelationClassePrevMef::ParcourirMEFDeLaClassePrev(classe, [&total] {
    total += WinRelationClassePrevMef::Unite().Tampon()->Effectif;
    return false;
  });
  return total;
}

std::int32_t EffectifClassePrevCourante() {
  return Unite().NumeroCourant() ? EffectifClassePrev(Unite().NumeroCourant()) : 0;
}

bool AjouterEffectifClassePrevAction(std::int32_t& total) {
  // Adds to what total already holds, so the caller sets it to 0 before the walk.
  total += EffectifClassePrevCourante();
  return false;
}

std::string TexteEffectifClassePrevCourante() {
  // No class gives an empty text, while a class without formations gives "0".
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return std::to_string(EffectifClassePrevCourante());
}

std::string TexteEffectifClassePrev(std::uint32_t classe) {
  return Unite().DeLArticle(classe, [] { return TexteEffectifClassePrevCourante(); });
}

std::string TexteMEFClassePrevCourante() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  // The formations in the order of their codes (the formations' index 3).
  std::vector<std::pair<std::uint32_t, std::string>> mefs;
  WinRelationClassePrevMef::ParcourirMEFDeLaClassePrevCourante([&mefs] {
    auto& u = WinMEF::Unite();
    // The rank comes first in the pair so that the sort follows the formations' index and not a
    // plain comparison of the codes: ranks 5 and 2 come out as 2, 5. The walk must leave the
    // formation itself current in its table, as both values are read from there.
    mefs.emplace_back(Xi::RangDe(u.Handle(), u.NumeroCourant(), WinMEF::IndexCodes),
                      u.Tampon()->Code.str());
    return false;
  });
  std::sort(mefs.begin(), mefs.end());
  std::string texte;
  for (const auto& [rang, code] : mefs) {
    if (!texte.empty()) texte += ", ";
    texte += code;
  }
  return texte;
}

std::string TexteMEFClassePrev(std::uint32_t classe) {
  return Unite().DeLArticle(classe, [] { return TexteMEFClassePrevCourante(); });
}

std::uint32_t RangClassePrev(std::uint32_t classe) {
  // Tested first, so that the store is only asked to rank a class that exists.
  if (!Unite().Existe(classe)) return 0;
  return Xi::RangDe(Unite().Handle(), classe, IndexNom);
}

bool ParcourirClassesPrevDuNiveau(std::uint32_t niveau, const std::function<bool()>& action) {
  // No index covers the level, so the condition is checked class by class over the table. A level
  // of 0 selects the classes without one.
  return Unite().Parcourir(0, action, [niveau] { return Courante().Niveau == niveau; });
}

std::uint32_t NombreDeClassesPrevDuNiveau(std::uint32_t niveau) {
  std::uint32_t n = 0;
  // The comma raises the count and then yields false, which keeps the walk going.
  ParcourirClassesPrevDuNiveau(niveau, [&n] { return ++n, false; });
  return n;
}

bool AjouterClassePrevAction(TListeNumeros& liste) {
  // Inserted in sorted position, so the list does not depend on the order in which the classes are
  // walked.
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinClassePrev
