#pragma once
// What every record kind of the national staff-and-services file shares
// beyond its article: its class object, which gives its fields and the
// unique index by which its rows are found by code; its table, named as
// the registry names it; its row of the registry. A kind states only its
// fields, its index and the operations that differ.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/stsweb/ArticleImportExport.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"

namespace zem {

// What the class object of every kind knows beyond its fields: the unique
// index by which its rows are found (none for a kind of single records).
class TDescriptionKindSTS {
 public:
  // cle: the columns of the index, in order; unique unless said.
  TDescriptionKindSTS(const char* nomIndex, std::vector<std::int32_t> cle, bool unique = true)
      : nomIndex_(nomIndex), cle_(std::move(cle)), unique_(unique) {}
  virtual ~TDescriptionKindSTS() = default;
  void DefinirIndexSTS(TTable& table) const;
  // The column of a kind found by a code alone (its index of one column);
  // -1 for none.
  int ChampCode() const { return unique_ && cle_.size() == 1 ? cle_[0] : -1; }

  // Every table of the class defines its indexes in the same order: the
  // number is the same for all of them.
  mutable std::uint32_t NumeroIndex = AucuneLigne;

 private:
  const char* nomIndex_;
  std::vector<std::int32_t> cle_;
  bool unique_;
};

template <class A>
class TClasseArticleSTS : public TClasseArticleDe<A>, public TDescriptionKindSTS {
 public:
  TClasseArticleSTS(const char* nom, const TInfoPropriete* proprietes, int nombre,
                    const char* nomIndex = nullptr, std::vector<std::int32_t> cle = {},
                    bool unique = true)
      : TClasseArticleDe<A>(nom, &ClasseTArticleImportExport, proprietes, nombre),
        TDescriptionKindSTS(nomIndex, std::move(cle), unique) {}
  void DefinirIndex(TTable& table) const override { DefinirIndexSTS(table); }
};

// The article of a kind: each field read converted after its published
// type (a text as read, "Boolean", "Double", "Cardinal" by the exchanges'
// conversions), a field outside the list refused; a kind found by a code
// gives it and searches by it. A kind overrides what differs.
class TArticleSTS : public TArticleImportExport {
 public:
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  void GetCode(std::string& texte) override;
  void PreparerRechercheParCode(const std::string& texte, int& numeroIndex) override;

 protected:
  const TDescriptionKindSTS* Description() const {
    return dynamic_cast<const TDescriptionKindSTS*>(&ClasseArticle());
  }
  // The run's establishment, the main one when none was chosen.
  std::uint32_t EtablissementDuRun() const;
  // This row goes with that base record.
  void Associer(std::uint32_t numero);
  // A head count: a text that is no whole number of 0 or more is taken for
  // 0, with the warning that says so.
  PErreurStatut ConvertirEffectif(int numeroChamp, const std::string& texte);
  // The row of an open table whose code is the text (AucuneLigne for
  // none), as CleVersNumeroArticle finds it.
  PErreurStatut ConvertirCode(int numeroChamp, const std::string& texte, std::uint8_t numeroTable,
                              bool erreur);
  // The head count of a record: the computed one when it is not 0, else
  // the planned one.
  std::int32_t Effectif(int champPrevu, int champCalcule) const;
  // The base record a row of another table went to; false when none.
  bool Associe(int numeroTable, int champ, std::uint32_t& numero) const {
    return NumeroAssocie(numeroTable, LireCardinal(champ), numero);
  }
};

// The table of a kind, under the name the registry gives it.
class TTableImportExportSTS : public TTableImportExport {
 public:
  TTableImportExportSTS(const TClasseArticle& classe, TBase* base, std::uint8_t numeroTable,
                        const char* nom)
      : TTableImportExport(classe, base, numeroTable), nom_(nom) {}
  const char* NomClasse() const override { return nom_; }

  // A new row from a blank article that `remplir` fills: its number, or
  // AucuneLigne with the error of the refusal in `statut`. With an index,
  // a row refused because its key is there already gives that row instead
  // (no status).
  std::uint32_t AjouterLigne(const std::function<void(TArticle& article)>& remplir,
                             PErreurStatut& statut, std::uint32_t indexRetrouver = AucuneLigne);
  // The rows of an index whose first key field (a row number of a parent
  // table) is that number, in the index's order: the rows a parent row owns.
  std::vector<std::uint32_t> LignesDe(std::uint32_t index, int champ, std::uint32_t valeur);
  // The same rows appended to a list.
  void ListerLignesDe(std::uint32_t index, int champ, TArticle* parent, TListeArticles& liste);

 private:
  const char* nom_;
};

namespace ImportExport {

// The text without the blanks and control characters around it (before
// and after), or after it only.
std::string SansBlancsAutour(std::string_view texte);
std::string SansBlancsFinaux(std::string_view texte);
// Module start: the French texts the kinds share.
void InitialiserKinds();

// The registry's row of a kind whose table is T (built as T(classe, base,
// number, name)).
template <class T = TTableImportExportSTS>
void EnregistrerKind(int ordre, const char* classeTable, const TClasseArticle& classe,
                     std::uint8_t numeroTable, bool import, bool exportation) {
  TLigneRegistreSTS ligne;
  ligne.Ordre = ordre;
  ligne.ClasseTable = classeTable;
  ligne.NumeroTable = numeroTable;
  ligne.Import = import;
  ligne.Export = exportation;
  ligne.Creer = [&classe, numeroTable,
                 classeTable](TBase* base) -> std::unique_ptr<TTableImportExport> {
    return std::make_unique<T>(classe, base, numeroTable, classeTable);
  };
  EnregistrerTable(std::move(ligne));
}

}  // namespace ImportExport

}  // namespace zem
