#pragma once
// Indexes of the tables of the object data model: orderings of the rows by
// key columns (rows of equal keys by row, smallest first), with an optional
// uniqueness rule. Rows are placed lazily: a row written into an index
// without rule, or while the index loads, waits in LignesATrier and is
// placed when the index is next read; the waiting rows are then sorted at
// once. Ranks run from 1; a rank outside the placed rows reads no row.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/objectmodel/SaveToXMLNode.h"
#include "exchange/objectmodel/Table.h"
#include "exchange/objectmodel/TableauIndices.h"

namespace zem {

class TListeArticles;

// The context of a copy of a table's indexes.
class TParametreAssignationIndex : public TCustomParametre {
 public:
  TParametreAssignationIndex(TBase* baseSource = nullptr, TBase* baseDestination = nullptr,
                             TCustomTable* tableSource = nullptr,
                             TCustomTable* tableDestination = nullptr)
      : BaseSource(baseSource),
        BaseDestination(baseDestination),
        TableSource(tableSource),
        TableDestination(tableDestination) {}
  const char* NomClasse() const override { return "TParametreAssignationIndex"; }
  TBase* BaseSource;
  TBase* BaseDestination;
  TCustomTable* TableSource;
  TCustomTable* TableDestination;
};

class TIndex : public TCustomTracable, public ISaveToXMLNode {
 public:
  struct TSegment {
    TCustomChamp* Champ;
    std::int32_t Numero;
    std::uint8_t Descendant;
    std::int32_t Mode;
  };

  // Every row of the table waits; with a rule, they are placed at once.
  TIndex(std::string nom, TCustomTable* table, const std::vector<TSegmentIndexChamp>& segments,
         TRegleUnicite regle);
  ~TIndex() override;
  const char* NomClasse() const override { return "TIndex"; }

  void AjouterSegment(std::int32_t champ, std::uint8_t descendant, std::int32_t mode);
  // Going back to valid places the waiting rows first; an index whose rule
  // they break keeps loading (false).
  bool SetEtat(TEtatInstance etat);
  // Places the waiting rows, smallest row first; false at the first refused.
  bool RangerEnAttente();
  bool Indexer(std::uint32_t ligne, const TChangements& changements, bool nouveau, bool force);
  void Desindexer(std::uint32_t ligne, const TChangements& changements, bool suppression);
  // Status 0 found (rank of the first equal key), 1 on the next greater
  // key, 2 past the end (rank AucuneLigne).
  int Chercher(TArticle& article, std::uint32_t& rang, bool& cleEgale);
  // The same for a reference, on an index whose first segment is a reference column.
  int ChercherReference(const TypeReferenceArticle& reference, std::uint32_t& rang, bool& trouve);
  // The row at a rank from 1 to the placed rows; AucuneLigne outside.
  std::uint32_t LigneAuRang(std::uint32_t rang);
  // The rank of a row, or the placed count + 1 when it is not placed.
  std::uint32_t RangDeLigne(std::uint32_t ligne);
  bool EstCleNulle(std::uint32_t ligne) const;
  bool EstCleNulleArticle(const TArticle& article) const;
  int Comparer(std::uint32_t a, std::uint32_t b) const;
  int ComparerArticle(const TArticle& article, std::uint32_t ligne) const;
  bool Viole(TArticle& article, const TChangements& changements);
  // Every placed row in rank order, as a removable list.
  TListeArticles* ListeArticles();
  // A copy of this index's definition and rows for another table (the caller owns it).
  TIndex* CopierIndex(TCustomParametre* parametre) const;

  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // In the schema's mode only: "index" and one "champ" per key segment.
  void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) override;

  std::string Nom;
  TCustomTable* Table;
  TEtatInstance Etat = EI_Valide;
  TRegleUnicite RegleUnicite;
  TChangements ChampsConcernes;
  std::vector<TSegment> Segments;
  TTableauIndices LignesTriees{512};
  TTableauIndices LignesATrier{512};

 protected:
  // For copies.
  TIndex(const TIndex& source, TCustomTable* table);
  bool Touche(const TChangements& changements) const {
    return !(changements * ChampsConcernes).Vide();
  }
  // Binary search of a row's place among the placed rows.
  int Placer(std::uint32_t ligne, bool& present, bool& cleEgale) const;
  // Many waiting rows: sorted together and merged into the placed rows.
  bool RangerEnBloc();
};

// The index of a reference column over its own values.
class TIndexReferences : public TIndex {
 public:
  // On the column itself, which need not be one of its table's columns.
  TIndexReferences(std::string nom, TCustomChamp* champ);
  // A copy for another table.
  TIndexReferences(const TIndexReferences& source, TCustomTable* table);
  const char* NomClasse() const override { return "TIndexReferences"; }
};

}  // namespace zem
