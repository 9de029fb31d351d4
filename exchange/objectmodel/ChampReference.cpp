/*
 * Keeps references to rows, one row and table pair per cell, and an optional index in step with
 * them. SetReference, SetArticle and EffacerReferences write through Ecrire, which takes the row
 * out of the index, stores the pair and indexes the row again. A column built with a referenced
 * class also registers itself with TReferentiel until it is destroyed.
 */
#include "exchange/objectmodel/ChampReference.h"

#include "exchange/objectmodel/Index.h"
#include "exchange/objectmodel/Referentiel.h"

namespace zem {

const TClasseChampDe<TChampReference> ClasseTChampReference{"TChampReference",
                                                            &ClasseTCustomChamp};

const TClasseChamp& TTraitsChampReference::Classe() { return ClasseTChampReference; }

// The pair holds a plain table pointer, so the table's existence is checked before it is followed;
// otherwise the text is empty.
std::string TTraitsChampReference::Texte(const Methodes::Element& v) {
  if (EstReferenceNulle(v) || !TCustomTable::Existe(v.Table)) return {};
  return v.Table->ResumeLigne(v.IndiceArticle);
}

template class TChamp<TTraitsChampReference>;

TChampReference::TChampReference(const std::string& nom, TCustomTable* table, int capacite)
    : TChamp(nom, table, capacite) {}

TChampReference::TChampReference(const std::string& nom, TCustomTable* table,
                                 const TClasseArticle* classe, bool referenceNulle,
                                 bool referenceIndexee)
    : TChamp(nom, table), ClasseReferencee(classe), ReferenceNulle(referenceNulle) {
  TReferentiel::EnregistrerReference(this, classe);
  // Lets the destructor leave columns made by the other constructor alone, as those never
  // registered.
  enregistree_ = true;
  if (referenceIndexee) index_ = std::make_unique<TIndexReferences>(nom, this);
}

TChampReference::~TChampReference() {
  if (enregistree_) TReferentiel::RetirerReference(this, ClasseReferencee);
}

std::string TChampReference::NomType() const {
  return ClasseReferencee ? ClasseReferencee->Nom : "";
}

void TChampReference::Assigner(const TCustomChamp& source, TParametreAssignationChamp* parametre) {
  TChamp::Assigner(source, parametre);
  const auto* s = dynamic_cast<const TChampReference*>(&source);
  if (!s) return;
  ClasseReferencee = s->ClasseReferencee;
  ReferenceNulle = s->ReferenceNulle;
  if (s->index_) {
    index_.reset(static_cast<TIndexReferences*>(s->index_->CopierIndex(nullptr)));
    // Binds the copied index to this table and column, so that its first segment reads its keys
    // here and not in the source.
    index_->Table = Table;
    index_->Segments[0].Champ = this;
  }
}

void TChampReference::AvantModification(std::uint32_t ligne, bool suppression) {
  if (index_ && Table) index_->Desindexer(ligne, {}, suppression);
}

bool TChampReference::ApresModification(std::uint32_t ligne) {
  if (!index_ || !Table) return true;
  // A forbidden null is refused before Indexer runs, so the row is not put back in the index.
  if (!ReferenceNulle && EstReferenceNulle(Valeur(ligne))) return false;
  return index_->Indexer(ligne, {}, false, true);
}

void TChampReference::Ecrire(std::uint32_t ligne, const TypeReferenceArticle& valeur) {
  // The same reference again: the row stays where it is in the index.
  if (!EstLibre(ligne) && Cellule(ligne) == valeur &&
      (!Index() || ReferenceNulle || !EstReferenceNulle(valeur)))
    return;
  // The old entry is removed while the cell still holds the old reference; after SetValeur that
  // key is gone.
  AvantModification(ligne, true);
  SetValeur(ligne, valeur);
  ApresModification(ligne);
}

void TChampReference::SetReference(std::uint32_t ligne, std::uint32_t ligneDesignee,
                                   TCustomTable* table) {
  // Half a reference is stored as the null pair: row 5 without a table, or AucuneLigne with one.
  Ecrire(ligne, ligneDesignee == AucuneLigne || !table ? ReferenceArticleNulle
                                                        : TypeReferenceArticle{ligneDesignee, table});
}

void TChampReference::SetArticle(std::uint32_t ligne, TArticle* article) {
  Ecrire(ligne, article && article->EstValide() ? article->Reference() : ReferenceArticleNulle);
}

bool TChampReference::EffacerReferences(const TypeReferenceArticle& reference) {
  bool change = false;
  if (EstReferenceNulle(reference)) return false;
  if (index_) {
    // The search starts afresh on each pass because Ecrire has taken the found row away from this
    // key. With three rows holding the reference, three passes clear them and a fourth finds none.
    for (;;) {
      std::uint32_t rang;
      bool trouve = false;
      const int statut = index_->ChercherReference(reference, rang, trouve);
      if (statut != 0 || !trouve) break;
      const std::uint32_t ligne = index_->LigneAuRang(rang);
      if (ligne == AucuneLigne) break;
      Ecrire(ligne, ReferenceArticleNulle);
      change = true;
    }
    return change;
  }
  // Without index: the rows are found by their row index, every used row in turn.
  for (std::uint32_t ligne = 0; ligne < static_cast<std::uint32_t>(Store().NombreTotalElements());
       ++ligne) {
    if (EstLibre(ligne)) continue;
    if (TMethodesReferenceArticle::Comparer(reference, Valeur(ligne), 0, 0) != 0) continue;
    Ecrire(ligne, ReferenceArticleNulle);
    change = true;
  }
  return change;
}

}  // namespace zem
