#pragma once
// Descriptors of the published properties of a class, as the object data
// model describes the fields of its articles, and the small texts of its traces.
//
// A class publishes its properties in a table hung on its class descriptor
// (TInfoClasse::Proprietes), in declaration order; an object tells which
// class it is through IProprietesPubliees. The list of an object's
// properties takes the tables of its ancestors first.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/ArrayOfObject.h"
#include "framework/ArrayOfReferenceArticle.h"
#include "framework/Ensemble.h"
#include "framework/InfoClasse.h"
#include "framework/Serializable.h"
#include "framework/Tracable.h"

namespace zem {

// Kinds of property types (one byte), with the names the traces print.
using TTypeKind = std::uint8_t;
enum : TTypeKind {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray
};
// "tkUnknown" ... "tkDynArray"; "Inconnu" for a value above 17.
const char* NomTypeKind(TTypeKind type);

// One published property of a class.
struct TInfoPropriete {
  static constexpr int SansIndex = std::numeric_limits<int>::min();

  const char* Nom;
  const char* NomDuType;
  TTypeKind Type;
  TClass Classe = nullptr;  // for a class-typed property
  int Index = SansIndex;    // its index specifier, when it has one
};

// An object whose class publishes properties.
class IProprietesPubliees {
 public:
  virtual TClass ClassePubliee() const = 0;

 protected:
  ~IProprietesPubliees() = default;
};

extern const TInfoClasse ClasseTProprietePubliee;

class TProprietePubliee : public TDelegueTracable<TCustomSerializable> {
 public:
  // NomDuType is kept in upper case; no class means the root object class.
  TProprietePubliee(TObject* instance, std::string libelle, std::string nomDuType, TTypeKind type,
                    TClass classe);
  // From a property's published information.
  TProprietePubliee(TObject* instance, const TInfoPropriete& info);
  const char* NomClasse() const override { return "TProprietePubliee"; }

  // "Libelle", "NomDuType", "Type" (the kind's name) and, for a class-typed
  // property, "Classe" (the class name).
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // The block through the default sink when tracing is on.
  std::string Resume() override { return ResumeParBloc(); }

  TObject* Instance;
  std::string Libelle;
  std::string NomDuType;
  TTypeKind Type;
  TClass Classe;
};

// The descriptor class a list makes its items of: TProprietePubliee or a
// class derived from it with the same two constructors.
struct TClasseProprietePubliee {
  std::unique_ptr<TProprietePubliee> (*Creer)(TObject* instance, const std::string& libelle,
                                              const std::string& nomDuType, TTypeKind type,
                                              TClass classe);
  std::unique_ptr<TProprietePubliee> (*CreerDepuis)(TObject* instance, const TInfoPropriete& info);
};

template <class T>
const TClasseProprietePubliee* ClasseProprieteDe() {
  static_assert(std::is_base_of_v<TProprietePubliee, T>);
  static const TClasseProprietePubliee classe{
      [](TObject* i, const std::string& l, const std::string& n, TTypeKind t, TClass c) {
        return std::unique_ptr<TProprietePubliee>(new T(i, l, n, t, c));
      },
      [](TObject* i, const TInfoPropriete& info) {
        return std::unique_ptr<TProprietePubliee>(new T(i, info));
      }};
  return &classe;
}

// The properties of one object, placed by their index specifiers: position k
// describes the property of index k, gaps being filled with placeholders
// (kind tkRecord, empty names). The descriptors live as long as the lists
// that hold them, including lists they were appended to.
class TListeProprietesPubliees : public TArrayOfTObject {
 public:
  // No element class means TProprietePubliee; no article gives an empty list.
  TListeProprietesPubliees(TObject* article,
                           const TClasseProprietePubliee* classeElement = nullptr);
  // The properties a class publishes, without an instance of it.
  TListeProprietesPubliees(TClass classe, const TClasseProprietePubliee* classeElement);
  const char* NomClasse() const override { return "TListeProprietesPubliees"; }

  TObject* Article() const { return article_; }
  const TClasseProprietePubliee* ClasseElement() const { return classeElement_; }
  TProprietePubliee* Propriete(int rang) const {
    return static_cast<TProprietePubliee*>(Element(rang));
  }
  // Appends the descriptors of another list, sharing them.
  void AjouterTableau(const TListeProprietesPubliees& autre);
  // The descriptor of a rank, to be shared with another list; appends one so shared.
  std::shared_ptr<TProprietePubliee> Partager(int rang) const;
  void AjouterPartage(std::shared_ptr<TProprietePubliee> propriete);

 private:
  void Remplir(TClass classe);
  void AjouterDescripteur(std::unique_ptr<TProprietePubliee> propriete);

  TObject* article_;
  const TClasseProprietePubliee* classeElement_;
  std::vector<std::shared_ptr<TProprietePubliee>> descripteurs_;
};

// Texts of enumerations for the data model's traces.
struct TChaineType {
  TChaineType() = delete;
  // 0 "EI_Valide", 1 "EI_EnChargement", 2 "EI_Detruite", else "Inconnu".
  static std::string EtatInstanceEnChaine(int etat);
  // 0 "ruiSansRegle", 1 "ruiCleUnique", 2 "ruiCleUniqueSiNonNulle", else "Inconnu".
  static std::string RegleUniciteEnChaine(int regle);
  // A set of 0 to 255 as runs: "[0..2,255]", "[]".
  static std::string EnsembleOctetsEnChaine(const EnsembleOctets& ensemble) {
    return ensemble.EnChaine();
  }
};

// The reference names no article: no row (2147483647) or no table.
inline bool EstReferenceNulle(const TypeReferenceArticle& reference) {
  return reference.IndiceArticle == ReferenceArticleNulle.IndiceArticle ||
         reference.Table == ReferenceArticleNulle.Table;
}

}  // namespace zem
