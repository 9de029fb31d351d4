#pragma once
// References to the articles of the object data model: a row of a table and
// the table. The record and its null value are here, for the framework's
// texts and tests; the array of such references is written here once over
// the data model's table, base and copy-context classes, which the model
// instantiates as TArrayOfReferenceArticle (the base of its article lists).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/TableauType.h"
#include "framework/Traceur.h"

namespace zem {

class TCustomTable;

struct TypeReferenceArticle {
  // The row of the article in its table; 2147483647 for none.
  std::uint32_t IndiceArticle;
  TCustomTable* Table;
  bool operator==(const TypeReferenceArticle&) const = default;
};

inline constexpr std::uint32_t IndiceArticleNul = 2147483647;
inline constexpr TypeReferenceArticle ReferenceArticleNulle{IndiceArticleNul, nullptr};

// The element operations of the references. TTableT offers
//   int ComparerChampLignes(int champ, std::uint32_t ligne, const TTableT& autre,
//                           std::uint32_t autreLigne) const   (-1, 0, +1),
//   std::string TexteArticle(std::uint32_t ligne), TracerArticle(ligne, detail, traceur),
//   Tracer(detail, traceur) and ClasseArticle;
// TParametreT (the copy context) offers BaseDestination, a TBaseT* whose
// TableDeClasse(classe) gives its one table of an article class.
template <class TTableT, class TBaseT, class TParametreT>
struct TMethodesReferenceArticleDe {
  using Element = TypeReferenceArticle;
  static constexpr const char* NomClasseTableau = "TArrayOfReferenceArticle";
  TMethodesReferenceArticleDe() = delete;

  // The row is kept; when the context names a destination base, the table
  // becomes that base's table of the same article class.
  static void Copier(const Element& e, Element& copie, TCustomParametre* parametre) {
    copie.IndiceArticle = e.IndiceArticle;
    copie.Table = e.Table;
    auto* p = dynamic_cast<TParametreT*>(parametre);
    if (p && p->BaseDestination && e.Table)
      copie.Table = p->BaseDestination->TableDeClasse(Table(e)->ClasseArticle);
  }
  // Second parameter 0: by table (address), then by row; otherwise a column
  // number, and the designated rows compare by that column's values.
  static std::int8_t Comparer(const Element& a, const Element& b, int, int p2) {
    if (p2 != 0 && a.Table && b.Table)
      return static_cast<std::int8_t>(
          Table(a)->ComparerChampLignes(p2, a.IndiceArticle, *Table(b), b.IndiceArticle));
    if (a.Table != b.Table)
      return static_cast<std::int8_t>(std::less<const TCustomTable*>()(a.Table, b.Table) ? -1 : 1);
    return static_cast<std::int8_t>(a.IndiceArticle < b.IndiceArticle   ? -1
                                    : a.IndiceArticle > b.IndiceArticle ? 1
                                                                        : 0);
  }
  static void Tracer(const Element& e, std::uint8_t detail, std::string& texte,
                     TCustomTraceur* traceur) {
    texte.clear();
    if (!e.Table || e.IndiceArticle == IndiceArticleNul) return;
    if (detail != 0) {
      texte = Table(e)->TracerArticle(e.IndiceArticle, detail, traceur);
      return;
    }
    if (!traceur) traceur = TraceurParDefaut();
    texte = traceur->Ouvrir("classe", "TMethodesReferenceArticle");
    const int profondeur = traceur->Indentation();
    traceur->SetIndentation(profondeur + 1);
    texte += traceur->EcrireValeur("IndiceArticle", std::to_string(e.IndiceArticle));
    texte += traceur->EcrireValeur("Table", Table(e)->Tracer(detail, traceur));
    traceur->SetIndentation(profondeur);
    texte += traceur->Fermer("classe");
  }
  // The table's text of the article; empty for the null reference.
  static void Texte(const Element& e, std::string& texte) {
    texte = (!e.Table || e.IndiceArticle == IndiceArticleNul)
                ? std::string()
                : Table(e)->TexteArticle(e.IndiceArticle);
  }

 private:
  static TTableT* Table(const Element& e) { return static_cast<TTableT*>(e.Table); }
};

template <class TTableT, class TBaseT, class TParametreT>
class TArrayOfReferenceArticleDe
    : public TTableauType<TMethodesReferenceArticleDe<TTableT, TBaseT, TParametreT>> {
 public:
  using TTableauType<TMethodesReferenceArticleDe<TTableT, TBaseT, TParametreT>>::TTableauType;
};

}  // namespace zem
