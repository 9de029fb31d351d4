/*
 * Describes the table linking nomenclatures to levels, each link with a weighting, and adds
 * lookups, walks and walk actions to the routines generated in the header. Everything goes through
 * the one unit that Unite() returns, whose buffer holds both the search key and the current link.
 * The walk over a level's nomenclatures moves two tables together, the links and WinNomenclature,
 * and guards the position of the second. The two walk actions work on whichever link is current,
 * so they need a walk or a lookup before them.
 */
#include "model/relations/WinRelationNomenclatureNiveau.h"

#include <utility>

#include "model/relations/WinNomenclature.h"

namespace zem::WinRelationNomenclatureNiveau {

namespace {

using TRelation = TRelationNomenclatureNiveau;

TDescriptionTable Description() {
  TDescripteur<TRelation> t("RELATIONNOMENCLATURENIVEAU", CodeTable, "RelationNomenclatureNiveau",
                            "RelationNomenclatureNiveau", "la relationNomenclatureNiveau");
  // The weighting is the one field declared modifiable, under the same flag that its reference
  // below gives as Champ; the two must stay the same.
  t.Modificateur(ChampPonderation, &TRelation::Ponderation);
  t.Reference(&TRelation::Nomenclature, "NumeroNomenclature", "NOMENCLATURE",
              {.ChampsDescription = {WinNomenclature::DecrireLibelle}});
  // A link goes with its level; the deletion of a weighting gives its links
  // the default weighting.
  t.Reference(&TRelation::Niveau, "NumeroNiveau", "NIVEAU",
              {.Suppression = TSuppression::Supprimer, .Utilisation = 3, .ChampsDescription = {3}});
  t.Reference(&TRelation::Ponderation, "NumeroPonderation", "PONDERATION",
              {.Champ = ChampPonderation,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 2,
               .ChampsDescription = {3}});
  // Four fields of 4 bytes fill the 16 bytes of TailleFichier exactly, so a new field needs a
  // larger record.
  t.Disposition(TailleFichier)
      .Champ(&TRelation::Ident, 0)
      .Champ(&TRelation::Nomenclature, 4)
      .Champ(&TRelation::Niveau, 8)
      .Champ(&TRelation::Ponderation, 12);
  // Files of the old format before version 10: the places of the records in
  // their sections; a weighting without a copy keeps the default one.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&TRelation::Nomenclature, 0, TCopieAbsente::Refuser)
      .Correspondance(&TRelation::Niveau, 4, TCopieAbsente::Refuser)
      .Correspondance(&TRelation::Ponderation, 8, TCopieAbsente::ParDefaut);
  t.Index(IndexNomenclatureNiveau, true)
      .Segment(&TRelation::Nomenclature, Comparai::ComparaisonCardinaux)
      .Segment(&TRelation::Niveau, Comparai::ComparaisonCardinaux);
  // Puts the links of a level side by side in nomenclature order. It need not be unique, since the
  // index above already refuses a second link for the same pair.
  t.Index(IndexNiveauNomenclature, false)
      .Segment(&TRelation::Niveau, Comparai::ComparaisonCardinaux)
      .Segment(&TRelation::Nomenclature, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNomenclature, "Nomenclature", &TRelation::Nomenclature)
      .Decrire(DecrireNiveau, "Niveau", &TRelation::Niveau)
      .Decrire(DecrirePonderation, "Ponderation", &TRelation::Ponderation);
  // Gives a new link the default weighting before its other fields are filled. The number is
  // looked up at each initialisation rather than when the table is described, so it is the default
  // of that moment.
  t.D.Initialiser = [](void* a) {
    static_cast<TRelation*>(a)->Ponderation = UniteTable::NumeroParDefautDe("PONDERATION");
  };
  // An old file may hold a nomenclature linked twice to a level: the second
  // link stands for the first.
  t.D.DoublonAncienVersExistant = true;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationNomenclatureNiveau>& Unite() {
  static TTableDe<TRelationNomenclatureNiveau> unite(Description());
  return unite;
}

bool AllerALaRelationNomenclatureNiveau(std::uint32_t nomenclature, std::uint32_t niveau) {
  TRelation* r = Unite().Tampon();
  if (!r) return false;
  // The search takes its key from the buffer, so both fields must be written first; this
  // overwrites what the buffer held for them.
  r->Nomenclature = nomenclature;
  r->Niveau = niveau;
  return Unite().ChercherExact(IndexNomenclatureNiveau);
}

bool RetablirPonderationParDefaut() {
  ModifierPonderationRelationNomenclatureNiveauCourante(
      UniteTable::NumeroParDefautDe("PONDERATION"));
  // Answers false whatever became of the change, so that one link does not end the walk.
  return false;
}

bool SupprimerRelationNomenclatureNiveauParcourue() {
  SupprimerRelationNomenclatureNiveauCourante(false);
  return false;
}

bool ParcourirNomenclaturesDeNiveau(std::uint32_t niveau, const std::function<bool()>& action) {
  if (!Unite().Handle() || !WinNomenclature::Unite().Handle()) return false;
  // Restores the position of the nomenclatures on every way out, including when the action stops
  // the walk.
  TGardePosition nomenclatures(WinNomenclature::Unite());
  return Unite().Parcourir(
      IndexNiveauNomenclature,
      [&] {
        // A link whose nomenclature cannot be made current gives false here: its action is not
        // called and the walk goes on. For level 3, links (3,1) and (3,5) offer nomenclatures 1
        // then 5.
        return WinNomenclature::AllerALaNomenclature(Unite().Tampon()->Nomenclature) && action();
      },
      [&] { return Unite().Tampon()->Niveau == niveau; });
}

bool ParcourirNomenclaturesDuNiveauCourant(const std::function<bool()>& action) {
  TUniteTable* niveaux = UniteTable::Trouver("NIVEAU");
  // Without a NIVEAU table the answer is false, as for a walk that nothing stopped.
  return niveaux && ParcourirNomenclaturesDeNiveau(niveaux->NumeroCourant(), action);
}

bool ParcourirRelationsDePonderation(std::uint32_t ponderation,
                                     const std::function<bool()>& action) {
  return ParcourirRelationsNomenclatureNiveauDePonderation(ponderation, action);
}

bool ParcourirRelationsDeLaPonderationCourante(const std::function<bool()>& action) {
  return ParcourirRelationsNomenclatureNiveauDePonderationCourante(action);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationNomenclatureNiveau
