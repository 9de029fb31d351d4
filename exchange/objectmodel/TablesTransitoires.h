#pragma once
// Transient tables: one per article class, made on first use, holding the
// values of the transient articles (working copies) of that class, plus the
// column "ArticleOrigine" giving for each copy the row it was taken from.
// When that row is deleted, every copy of it forgets its origin. Transient
// articles are handed out and recycled by the table's factory; the
// collection pass of the idle turn frees them, and frees a table left empty.

#include <cstdint>
#include <memory>

#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/Table.h"
#include "framework/ArrayOfTableDeTransitoires.h"
#include "framework/ClasseFinalisable.h"

namespace zem {

class TTableDeTransitoires;
using TArrayOfTableDeTransitoires = TArrayOfTableDeTransitoiresDe<TTableDeTransitoires>;

struct TGestionnaireTablesTransitoires {
  TGestionnaireTablesTransitoires() = delete;
  // The class's transient table, made when there is none.
  static TTableDeTransitoires* TableDeClasse(const TClasseArticle& classe);
  // The class's transient table if it exists.
  static TTableDeTransitoires* TableExistante(const TClasseArticle& classe);
  static void RetirerTableDeClasse(const TClasseArticle& classe);
  // Frees every transient table (module end).
  static void Finaliser();
};

// Hands out transient articles and takes them back for reuse.
class TFabriqueTransitoires : public TFabriqueArticles {
 public:
  explicit TFabriqueTransitoires(TCustomTable* table);
  const char* NomClasse() const override { return "TFabriqueTransitoires"; }
  // A given-back article when there is one, else a new one with its row;
  // then a copy of row numero of the source table, of the source article,
  // or blank.
  TArticle* ObtenirArticle(TCustomTable* source, TArticle* article, std::uint32_t numero);
  bool RendreArticle(TArticle* article);
};

class TTableDeTransitoires : public TCustomTable {
 public:
  explicit TTableDeTransitoires(const TClasseArticle& classe);
  ~TTableDeTransitoires() override;
  const char* NomClasse() const override { return "TTableDeTransitoires"; }

  bool CreerLigne(std::uint32_t& ligne) override;
  bool SupprimerLigne(std::uint32_t numero) override;
  bool AffecterArticle(const TArticle& article, std::uint32_t ligne) override;
  bool ModifierLigne(std::uint32_t numero, const TArticle& article) override;
  bool Supprimer(std::uint32_t numero) override;
  void Assigner(const TCustomTable&, TBase*, TBase*) override {}
  std::string MessageErreur() const override;

  TArticle* ArticleTransitoire(TCustomTable* source, std::uint32_t numero);
  TArticle* ArticleTransitoire(TArticle* source);
  void RendreArticle(TArticle* article);
  bool DefinirOrigine(std::uint32_t ligneSource, TCustomTable* tableSource, std::uint32_t ligne,
                      bool copier);
  TypeReferenceArticle Origine(std::uint32_t ligne) const;
  TCustomTable* TableOrigine(std::uint32_t ligne) const { return Origine(ligne).Table; }
  std::uint32_t NumeroOrigine(std::uint32_t ligne) const;
  void Reinitialiser(std::uint32_t ligne);
  // Every copy of that row forgets its origin.
  void OublierOrigine(std::uint32_t ligneSource, TCustomTable* tableSource);
  // Every copy of a row of that table forgets its origin (the table goes).
  void OublierTable(TCustomTable* tableSource);
  // The collection of the idle turn: the articles handed out are freed, then
  // a table left without rows is freed.
  void Collecter();

  TChampReference* ArticleOrigine() const { return origine_.get(); }
  TFabriqueTransitoires& FabriqueTransitoires() const {
    return static_cast<TFabriqueTransitoires&>(*Fabrique);
  }

 private:
  std::unique_ptr<TChampReference> origine_;
  std::unique_ptr<TCustomCollectable> collecte_;
};

}  // namespace zem
