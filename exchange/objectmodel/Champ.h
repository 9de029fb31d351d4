#pragma once
// The typed column, written once over its element type and instantiated per
// type (ChampInteger, ChampString ...): a paged array of values, one cell per
// row (free for a row never created or deleted), compared and copied by the
// element operations of the framework's typed arrays.
//
// Traits gives:
//   using Methodes;                       the element operations (TMethodesInteger ...)
//   static const TClasseChamp& Classe();  the column class
//   static constexpr const char* Nom;     the class name
//   static constexpr const char* Type;    the type name written out
//   static std::vector<std::string> TypesGeres();
//   static std::string Texte(const Element& v);

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/CustomChamp.h"
#include "framework/TableauType.h"

namespace zem {

namespace Champ {
// The column of a number in a table, and the reference it holds at a row
// (for the access paths, which follow references from table to table).
TCustomChamp* ChampDeTable(TCustomTable* table, int numero);
bool TableExiste(const TCustomTable* table);
}  // namespace Champ

// The typed access to a column: its values read and written as T, whatever
// the column class (the operations of the column itself, in this order).
template <class T>
class IAccesChamp {
 public:
  virtual int NombreValeurs() const = 0;
  virtual T Valeur(std::uint32_t ligne) const = 0;
  virtual void SetValeur(std::uint32_t ligne, const T& valeur) = 0;
  virtual void Assigner(const TCustomChamp& source, TParametreAssignationChamp* parametre) = 0;
  virtual void Vider() = 0;
  virtual std::uint32_t Ajouter(const T& valeur) = 0;
  virtual bool LibererLigne(std::uint32_t ligne) = 0;
  virtual bool EstNulle(std::uint32_t ligne) const = 0;
  virtual int ComparerAvecLigne(const T& valeur, std::uint32_t ligne, int p1, int p2) const = 0;
  virtual bool Chercher(const T& valeur, std::uint32_t depart, std::uint32_t& position) const = 0;
  virtual bool ChercherDepuisFin(const T& valeur, std::uint32_t depart,
                                 std::uint32_t& position) const = 0;

 protected:
  ~IAccesChamp() = default;
};

template <class Traits>
class TChamp : public TCustomChamp, public IAccesChamp<typename Traits::Methodes::Element> {
 public:
  using M = typename Traits::Methodes;
  using T = typename M::Element;
  using TStore = TTableauType<M>;

  TChamp(const std::string& nom, TCustomTable* table, int /*capacite*/ = 1024)
      : TCustomChamp(nom, table), store_(std::make_unique<TStore>(1024, false)) {}
  const char* NomClasse() const override { return Traits::Nom; }
  const TClasseChamp& ClasseChamp() const override { return Traits::Classe(); }
  static std::vector<std::string> TypesGeres() { return Traits::TypesGeres(); }

  std::string NomType() const override { return Traits::Type; }
  int NombreValeurs() const override { return store_->NombreElements(); }

  void Assigner(const TCustomChamp& source, TParametreAssignationChamp* parametre) override {
    TCustomChamp::Assigner(source, parametre);
    const auto* s = dynamic_cast<const TChamp*>(&source);
    store_ = std::make_unique<TStore>(32, false);
    if (s) store_->Assigner(s->store_.get(), parametre);
  }
  bool EstLibre(std::uint32_t ligne) const override { return store_->CelluleLibre(Indice(ligne)); }
  std::uint32_t PremiereLigneLibre() const override {
    return static_cast<std::uint32_t>(store_->PremiereCelluleLibre());
  }
  void Reinitialiser(std::uint32_t ligne) override { store_->EcrireCellule(T{}, Indice(ligne)); }
  void InitialiserLigne(std::uint32_t ligne) override { store_->EcrireCellule(T{}, Indice(ligne)); }
  bool LibererLigne(std::uint32_t ligne) override {
    if (EstLibre(ligne)) return false;
    store_->LibererCellule(Indice(ligne));
    return true;
  }
  bool EstNulle(std::uint32_t ligne) const override {
    return !EstLibre(ligne) && Cellule(ligne) == T{};
  }
  int ComparerValeur(const TCustomChamp& source, std::uint32_t ligneSource, std::uint32_t ligne,
                     int p1, int p2) const override {
    if (EstLibre(ligne)) return 254;
    const auto* s = dynamic_cast<const TChamp*>(&source);
    return ComparerAvecLigne(s ? s->Cellule(ligneSource) : T{}, ligne, p1, p2);
  }
  void CopierValeur(const TCustomChamp& source, std::uint32_t ligneSource,
                    std::uint32_t ligne) override {
    const auto* s = dynamic_cast<const TChamp*>(&source);
    store_->EcrireCellule(s ? s->Cellule(ligneSource) : T{}, Indice(ligne));
  }
  std::string ValeurTexte(std::uint32_t ligne) const override {
    return Traits::Texte(Valeur(ligne));
  }
  std::function<void()> Memoriser(std::uint32_t ligne) override {
    const bool libre = EstLibre(ligne);
    T ancienne = Cellule(ligne);
    return [this, ligne, libre, ancienne]() {
      AvantModification(ligne, false);
      if (libre)
        LibererLigne(ligne);
      else
        store_->EcrireCellule(ancienne, Indice(ligne));
      ApresModification(ligne);
    };
  }
  void Vider() override {
    for (int i = 0; i < store_->NombreTotalElements(); ++i)
      if (!store_->CelluleLibre(i)) store_->LibererCellule(i);
  }

  // --- Typed operations -------------------------------------------------------
  // The value at the row, or, for a column with an access path, the value at
  // the end of the path (zero when a reference on the way is null).
  T Valeur(std::uint32_t ligne) const override {
    if (!InfosAcces) return Cellule(ligne);
    const std::vector<int>& etapes = InfosAcces->Etapes;
    if (etapes.empty()) return T{};
    TCustomTable* table = Table;
    std::uint32_t l = ligne;
    for (std::size_t e = 0; e + 1 < etapes.size(); ++e) {
      TCustomChamp* c = Champ::ChampDeTable(table, etapes[e]);
      if (!c) return T{};
      const TypeReferenceArticle r = c->Reference(l);
      if (EstReferenceNulle(r) || !Champ::TableExiste(r.Table)) return T{};
      table = r.Table;
      l = r.IndiceArticle;
    }
    const auto* fin = dynamic_cast<const TChamp*>(Champ::ChampDeTable(table, etapes.back()));
    return fin ? fin->Cellule(l) : T{};
  }
  // Stores the value; the row's cell becomes used.
  void SetValeur(std::uint32_t ligne, const T& valeur) override {
    store_->EcrireCellule(valeur, Indice(ligne));
  }
  // The value against the row's: -1, 0, 1 (negated when the store sorts in
  // reverse), 254 for a free row.
  int ComparerAvecLigne(const T& valeur, std::uint32_t ligne, int p1, int p2) const override {
    if (EstLibre(ligne)) return 254;
    int r = M::Comparer(valeur, Cellule(ligne), p1, p2);
    if (store_->TriInverse()) r = -r;
    return r;
  }
  // Searches forward (from the first for AucuneLigne) for an equal value;
  // position counts used cells; AucuneLigne when nothing is found.
  bool Chercher(const T& valeur, std::uint32_t depart, std::uint32_t& position) const override {
    int rang = -1;
    const int d = depart == AucuneLigne ? DepartRecherche : static_cast<int>(depart) - 1;
    const bool trouve = store_->Chercher(valeur, rang, d);
    position = trouve || store_->ToujoursTrie() ? static_cast<std::uint32_t>(rang) : AucuneLigne;
    return trouve;
  }
  bool ChercherDepuisFin(const T& valeur, std::uint32_t depart,
                         std::uint32_t& position) const override {
    int rang = -1;
    const int d = depart == AucuneLigne ? DepartRecherche : static_cast<int>(depart) + 1;
    const bool trouve = store_->ChercherDepuisLaFin(valeur, rang, d);
    position = trouve || store_->ToujoursTrie() ? static_cast<std::uint32_t>(rang) : AucuneLigne;
    return trouve;
  }
  // Stores the value in the first free row and answers that row.
  std::uint32_t Ajouter(const T& valeur) override {
    const std::uint32_t ligne = PremiereLigneLibre();
    SetValeur(ligne, valeur);
    return ligne;
  }

  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) override {
    return GetTraceActive() ? store_->Tracer(detail, traceur) : std::string();
  }

 protected:
  // The cell of a row, the zero value outside the cells.
  const T& Cellule(std::uint32_t ligne) const {
    static const T zero{};
    const int i = Indice(ligne);
    if (i < 0 || i >= store_->NombreTotalElements()) return zero;
    return CelluleDirecte(i);
  }
  static int Indice(std::uint32_t ligne) {
    return ligne > static_cast<std::uint32_t>(std::numeric_limits<int>::max() - 1)
               ? -1
               : static_cast<int>(ligne);
  }
  TStore& Store() { return *store_; }

 private:
  const T& CelluleDirecte(int i) const { return store_->CelluleRef(i); }
  std::unique_ptr<TStore> store_;
};

}  // namespace zem
