/*
 * Matches a typed guardian against the guardians table, then turns the entry into a record number:
 * one already identified, one just created, or one found under the same key. ResponsableCorrespond
 * tests the table's current record, so the two searches move that record along the key index and
 * call it at each stop, under a TGardePosition. ResponsableDeLaSaisie also works through the
 * current record: its modifications go to the guardian that CreerResponsable has just made
 * current. The remaining functions give the dialogs their lists, ranks and texts.
 */
#include "ui/groups/WinSaisieResponsable.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesSaisieResponsable[] = {
    {"WinAffCiviliteAucune", "(aucune)"},
    {"WinSaisieResponsableExistant",
     "Un responsable de mêmes nom, prénoms, adresse et civilité existe déjà : il a été repris "
     "tel qu'il est, sans les autres renseignements saisis (téléphones, courriel, ville...)."},
    {"WinSaisieResponsableCreationRefusee",
     "Le responsable n'a pas pu être créé : aucun responsable n'a été retenu."},
};

// Only a to z change. Other bytes, those of accented letters included, come back as they are,
// whatever the locale.
char MajusculeAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The records of a table in the order of an index.

}  // namespace

namespace WinSaisieResponsable {

bool CorrespondDebut(std::string_view a, std::string_view b) {
  // This length test keeps b[i] in range below. An empty a would match every b, so
  // ResponsableCorrespond checks for itself that something was typed.
  if (a.size() > b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (MajusculeAscii(a[i]) != MajusculeAscii(b[i])) return false;
  return true;
}

bool ResponsableCorrespond(const TSaisieResponsable& s) {
  const TResponsable* r = WinResponsable::Unite().Tampon();
  if (!r || WinResponsable::Unite().NumeroCourant() == 0) return false;
  const bool prenomsOk = s.Prenoms.empty() || CorrespondDebut(s.Prenoms.vue(), r->Prenoms.vue());
  // With a civility, the name or the first names are enough: civility 2 and "ma" as first names
  // match a guardian of civility 2 called "MARIE". Without one the name is required, so "ma" alone
  // matches nobody, and neither does a civility alone.
  if (s.Civilite > 0 && (!s.Nom.empty() || !s.Prenoms.empty()))
    return r->Civilite == s.Civilite &&
           (s.Nom.empty() || CorrespondDebut(s.Nom.vue(), r->Nom.vue())) && prenomsOk;
  return !s.Nom.empty() && CorrespondDebut(s.Nom.vue(), r->Nom.vue()) && prenomsOk;
}

std::vector<std::uint32_t> ResponsablesCorrespondants(const TSaisieResponsable& saisie,
                                                      std::uint32_t exclu) {
  std::vector<std::uint32_t> v;
  auto& u = WinResponsable::Unite();
  TGardePosition garde(u);
  // The callback answers false even on a match, so that the scan goes on and collects them all;
  // the order of the result is that of the key index.
  u.Parcourir(WinResponsable::IndexCle, [&] {
    if (u.NumeroCourant() != exclu && ResponsableCorrespond(saisie)) v.push_back(u.NumeroCourant());
    return false;
  });
  return v;
}

bool ExisteResponsableCorrespondant(const TSaisieResponsable& saisie, std::uint32_t exclu) {
  auto& u = WinResponsable::Unite();
  TGardePosition garde(u);
  // Here the callback answers with the match itself, and the result of the scan is the result of
  // the function.
  return u.Parcourir(WinResponsable::IndexCle, [&] {
    return u.NumeroCourant() != exclu && ResponsableCorrespond(saisie);
  });
}

std::vector<std::uint32_t> ElevesDuResponsable(std::uint32_t responsable) {
  std::vector<std::uint32_t> v;
  if (responsable == 0) return v;
  WinResponsablesEleve::ParcourirResponsablesElevesDuResponsable(responsable, [&] {
    v.push_back(WinResponsablesEleve::Unite().Tampon()->Eleve);
    return false;
  });
  void* h = WinEleve::Unite().Handle();
  // Pairs of rank and student, so that sorting by rank gives the name order. Students 7, 4, 7 with
  // ranks 2 and 5 for 7 and 4 become (2,7), (5,4), (2,7), then 7, 4 once sorted and stripped of
  // the repeat.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
  for (const std::uint32_t e : v) {
    const std::uint32_t rang = Xi::RangDe(h, e, WinEleve::IndexNomPrenomDate);
    // A student without a rank in the name index is left out of the result.
    if (rang != 0) rangs.emplace_back(rang, e);
  }
  std::sort(rangs.begin(), rangs.end());
  // std::unique drops adjacent equals only, so this must follow the sort.
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  v.clear();
  for (const auto& [rang, e] : rangs) v.push_back(e);
  return v;
}

std::vector<std::uint32_t> CivilitesParNom() { return WinSaisieResponsable::NumerosDansLOrdre(WinCivilite::Unite(), 3); }

int ItemCivilite(std::uint32_t civilite) {
  if (civilite == 0 || !WinCivilite::Unite().Existe(civilite)) return -1;
  // Ranks start at 1 and items at 0; a rank of 0 would give -1, the same answer as for no record.
  // The index must be the one CivilitesParNom uses, or the item would point at another civility.
  return static_cast<int>(Xi::RangDe(WinCivilite::Unite().Handle(), civilite, 3)) - 1;
}

std::string TexteCivilite(std::uint32_t civilite) {
  const std::string l = WinCivilite::LibelleCivilite(civilite);
  return l.empty() ? Traduire("WinAffCiviliteAucune") : l;
}

std::vector<std::uint32_t> VillesParNom() {
  return WinSaisieResponsable::NumerosDansLOrdre(WinVille::Unite(), WinVille::IndexLibelle);
}

std::uint32_t VilleDuTexte(std::string_view texte) {
  // Cut before the search, so that a long text is looked up and created under the same 30
  // characters.
  const ShortString<30> nom(texte);
  if (nom.empty()) return 0;
  auto& u = WinVille::Unite();
  TGardePosition garde(u);
  if (WinVille::AllerALaVilleDeLibelle(nom.vue())) return u.NumeroCourant();
  // The number is read while the guard still holds, since the return value is computed before the
  // guard is destroyed.
  return WinVille::CreerVille(nom.vue()) ? u.NumeroCourant() : 0;
}

void ChargerResponsable(std::uint32_t responsable, TSaisieResponsable& s) {
  TResponsable r{};
  // When the record can't be copied, the entry keeps its former content, Responsable included.
  // Actif, Destinataire and Freres are not set here in either case.
  if (!WinResponsable::Unite().CopierArticle(responsable, &r)) return;
  s.Responsable = responsable;
  s.Nom = r.Nom.vue();
  s.Prenoms = r.Prenoms.vue();
  s.Adresse1 = r.Adresse1.vue();
  s.Adresse2 = r.Adresse2.vue();
  s.CodePostal = r.CodePostal.vue();
  s.EMail = r.EMail.vue();
  s.Telephone = r.Telephone.vue();
  s.TelephonePortable = r.TelephonePortable.vue();
  s.AutreTelephone = r.AutreTelephone.vue();
  s.Ville = r.Ville;
  s.Civilite = r.Civilite;
  s.AvecSMS = r.AvecSMS;
}

std::uint32_t ResponsableDeLaSaisie(const TSaisieResponsable& s, std::uint32_t identifie,
                                    TIssueCreation* issue) {
  TIssueCreation i = TIssueCreation::Refuse;
  std::uint32_t resultat = 0;
  namespace R = WinResponsable;
  // An identified guardian wins over what was typed, and none of the typed fields is written to
  // it. A number that no longer exists falls through to the creation.
  if (identifie != 0 && R::Unite().Existe(identifie)) {
    i = TIssueCreation::Identifie;
    resultat = identifie;
  } else if (s.Civilite > 0) {
    if (R::CreerResponsable(s.Nom.vue(), s.Prenoms.vue(), s.Adresse1.vue(), s.Civilite)) {
      resultat = R::Unite().NumeroCourant();
      R::ModifierAdresse2ResponsableCourant(s.Adresse2.vue());
      R::ModifierCodePostalResponsableCourant(s.CodePostal.vue());
      // A town number that is no record is skipped, and the new guardian keeps the town it was
      // created with.
      if (s.Ville == 0 || WinVille::Unite().Existe(s.Ville)) R::ModifierVilleResponsableCourant(s.Ville);
      R::ModifierEMailResponsableCourant(s.EMail.vue());
      R::ModifierTelephoneResponsableCourant(s.Telephone.vue());
      R::ModifierTelephonePortableResponsableCourant(s.TelephonePortable.vue());
      R::ModifierAutreTelephoneResponsableCourant(s.AutreTelephone.vue());
      R::ModifierAvecSMSResponsableCourant(s.AvecSMS);
      // Without a civility neither branch runs: the result is 0 with Refuse, and no message is
      // shown.
      i = TIssueCreation::Cree;
    } else if (R::AllerAuResponsableDeCle(s.Nom.vue(), s.Prenoms.vue(), s.Adresse1.vue(),
                                          s.Civilite)) {
      resultat = R::Unite().NumeroCourant();
      i = TIssueCreation::Existant;
      VclDialogue::AfficherMessage(true, Traduire("WinSaisieResponsableExistant"), {},
                                   gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
    } else {
      VclDialogue::AfficherMessage(true, Traduire("WinSaisieResponsableCreationRefusee"), {},
                                   gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
    }
  }
  if (issue) *issue = i;
  return resultat;
}

void Initialiser() { Traduction::AjouterTextes(TextesSaisieResponsable); }
void Finaliser() {}

}  // namespace WinSaisieResponsable
}  // namespace zem
