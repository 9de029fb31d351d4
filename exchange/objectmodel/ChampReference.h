#pragma once
// The column of references to articles: each row designates a row of
// another table (or none). A reference column may keep an index of the
// rows by designated article, and may refuse the null reference, in which
// case a row holding it stays out of that index.

#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/Champ.h"
#include "framework/ArrayOfReferenceArticle.h"

namespace zem {

class TBase;
class TIndexReferences;
class TArticle;
class TClasseArticle;

using TMethodesReferenceArticle =
    TMethodesReferenceArticleDe<TCustomTable, TBase, TParametreAssignationChamp>;
using TArrayOfReferenceArticle =
    TArrayOfReferenceArticleDe<TCustomTable, TBase, TParametreAssignationChamp>;

struct TTraitsChampReference {
  using Methodes = TMethodesReferenceArticle;
  static constexpr const char* Nom = "TChampReference";
  static constexpr const char* Type = "";
  static const TClasseChamp& Classe();
  static std::vector<std::string> TypesGeres() { return {}; }
  static std::string Texte(const Methodes::Element& v);
};

class TChampReference : public TChamp<TTraitsChampReference> {
 public:
  // A copy made by Assigner starts without class and options.
  TChampReference(const std::string& nom, TCustomTable* table, int capacite = 1024);
  // Registers the column under the referenced class; builds its index when asked.
  TChampReference(const std::string& nom, TCustomTable* table, const TClasseArticle* classe,
                  bool referenceNulle, bool referenceIndexee);
  ~TChampReference() override;

  std::string NomType() const override;
  TypeReferenceArticle Reference(std::uint32_t ligne) const override { return Valeur(ligne); }
  void Assigner(const TCustomChamp& source, TParametreAssignationChamp* parametre) override;
  void AvantModification(std::uint32_t ligne, bool suppression) override;
  bool ApresModification(std::uint32_t ligne) override;

  // A designated row of AucuneLigne or no table stores the null reference.
  void SetReference(std::uint32_t ligne, std::uint32_t ligneDesignee, TCustomTable* table);
  void SetArticle(std::uint32_t ligne, TArticle* article);
  // Every row holding the reference gets the null reference; true when one changed.
  bool EffacerReferences(const TypeReferenceArticle& reference);

  const TClasseArticle* ClasseReferencee = nullptr;
  bool ReferenceNulle = false;
  TIndexReferences* Index() const { return index_.get(); }

 private:
  void Ecrire(std::uint32_t ligne, const TypeReferenceArticle& valeur);
  std::unique_ptr<TIndexReferences> index_;
  bool enregistree_ = false;
};

extern const TClasseChampDe<TChampReference> ClasseTChampReference;

extern template class TChamp<TTraitsChampReference>;

}  // namespace zem
