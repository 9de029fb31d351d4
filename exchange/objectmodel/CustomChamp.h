#pragma once
// The columns of the object data model's tables: one column object per
// published field of the table's article class, holding that field's value
// for every row. TCustomChamp is what every column offers the table, the
// indexes and the articles; the typed columns (Champ.h and its instances)
// store the values. Column classes register the type names they store, so
// that a table finds the column class of a field by its type name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/objectmodel/ChampsPublies.h"
#include "exchange/objectmodel/SaveToXMLNode.h"
#include "framework/ArrayOfChamp.h"
#include "framework/ArrayOfReferenceArticle.h"
#include "framework/Parametre.h"
#include "framework/Tracable.h"

namespace zem {

class TBase;
class TCustomTable;
class TCustomChamp;

// The context of a copy of a table: its columns, free rows and references.
class TParametreAssignationChamp : public TCustomParametre {
 public:
  TParametreAssignationChamp(TBase* baseSource = nullptr, TBase* baseDestination = nullptr,
                             TCustomTable* tableSource = nullptr,
                             TCustomTable* tableDestination = nullptr)
      : BaseSource(baseSource),
        BaseDestination(baseDestination),
        TableSource(tableSource),
        TableDestination(tableDestination) {}
  const char* NomClasse() const override { return "TParametreAssignationChamp"; }
  TBase* BaseSource;
  TBase* BaseDestination;
  TCustomTable* TableSource;
  TCustomTable* TableDestination;
};

// A column class: its descriptor, the type names it stores and its maker.
class TClasseChamp : public TInfoClasse {
 public:
  constexpr TClasseChamp(const char* nom, const TInfoClasse* parent) : TInfoClasse{nom, parent} {}
  virtual ~TClasseChamp() = default;
  TClasseChamp(const TClasseChamp&) = delete;
  TClasseChamp& operator=(const TClasseChamp&) = delete;
  // The type names the class stores (none for a class a table picks otherwise).
  virtual std::vector<std::string> TypesGeres() const = 0;
  // A new column of this class for a table (none for a free-standing copy).
  virtual std::unique_ptr<TCustomChamp> Creer(const std::string& nom, TCustomTable* table,
                                              int capacite) const = 0;
};

template <class C>
class TClasseChampDe : public TClasseChamp {
 public:
  using TClasseChamp::TClasseChamp;
  std::vector<std::string> TypesGeres() const override { return C::TypesGeres(); }
  std::unique_ptr<TCustomChamp> Creer(const std::string& nom, TCustomTable* table,
                                      int capacite) const override {
    return std::make_unique<C>(nom, table, capacite);
  }
};

extern const TInfoClasse ClasseTCustomChamp;

class TCustomChamp : public TDelegueTracable<TObjetInterfacable>, public ISaveToXMLNode {
 public:
  // Takes its number (the table's column count) and the field's access path.
  TCustomChamp(std::string nom, TCustomTable* table);
  ~TCustomChamp() override = default;
  const char* NomClasse() const override { return "TCustomChamp"; }
  virtual const TClasseChamp& ClasseChamp() const = 0;

  // --- Registry of the column classes by type name --------------------------
  // Records each type name the class stores, upper-cased.
  static void EnregistrerClasseChamp(const TClasseChamp& classe);
  // The column class of a type name (case ignored); none when not registered.
  static const TClasseChamp* ClasseChampDuType(std::string_view nomType);
  // Forgets every registration (module end).
  static void OublierClassesChamps();

  // --- What every column offers ----------------------------------------------
  // The type name written out.
  virtual std::string NomType() const = 0;
  virtual int NombreValeurs() const = 0;
  // A copy of the definition and every value; the copy belongs to the
  // context's destination table.
  virtual void Assigner(const TCustomChamp& source, TParametreAssignationChamp* parametre);
  // A new column of the same class, assigned from this one (the caller owns it).
  TCustomChamp* CopierChamp(TCustomParametre* parametre) const;
  virtual bool EstLibre(std::uint32_t ligne) const = 0;
  virtual std::uint32_t PremiereLigneLibre() const = 0;
  virtual void Reinitialiser(std::uint32_t ligne) = 0;
  virtual void InitialiserLigne(std::uint32_t ligne) = 0;
  // True when the row held a value.
  virtual bool LibererLigne(std::uint32_t ligne) = 0;
  // The row holds the zero value (false for a free row).
  virtual bool EstNulle(std::uint32_t ligne) const = 0;
  // The source's value at its row against this column's at the row: -1, 0,
  // 1, or 254 when the row is free.
  virtual int ComparerValeur(const TCustomChamp& source, std::uint32_t ligneSource,
                             std::uint32_t ligne, int parametre1, int parametre2) const = 0;
  virtual void CopierValeur(const TCustomChamp& source, std::uint32_t ligneSource,
                            std::uint32_t ligne) = 0;
  virtual bool ApresModification(std::uint32_t /*ligne*/) { return true; }
  virtual void AvantModification(std::uint32_t /*ligne*/, bool /*suppression*/) {}
  virtual TypeReferenceArticle Reference(std::uint32_t /*ligne*/) const {
    return ReferenceArticleNulle;
  }
  virtual std::string ValeurTexte(std::uint32_t ligne) const = 0;
  // What puts the row's present value back (with the column's hooks around).
  virtual std::function<void()> Memoriser(std::uint32_t ligne) = 0;
  // Frees every row's value.
  virtual void Vider() = 0;

  std::string Resume() override { return ResumeParBloc(); }

  // "champ" with "nom" and, unless the mode is the data's, "type".
  void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) override;
  // The same element holding the row's value as its text.
  void SaveValeurToXMLNode(const TNoeudXML& parent, int mode, std::uint32_t ligne,
                           TNoeudXML& noeud);

  std::string Nom;
  TCustomTable* Table;
  std::int32_t NumeroChamp;
  std::int32_t ValeurClasse = 0;  // kept for the column classes, copied with them
  TInfosAcces* InfosAcces = nullptr;
};

using TArrayOfChamp = TArrayOfChampDe<TCustomChamp>;

}  // namespace zem
