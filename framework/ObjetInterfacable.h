#pragma once
// The roots of the object framework.
//
// Every object of the framework derives from TObject, which gives it a virtual
// destructor and the name of its class as the traces print it ("TErreur",
// "TCustomArbre"): each class returns its own name through NomClasse, so the
// traces never depend on the compiler's type names.
//
// Interfaces are abstract classes with no reference counting: an interface
// pointer owns nothing, an object is freed by its owner only, and whether an
// object supports an interface is a dynamic_cast.

#include <cstddef>
#include <vector>

namespace zem {

class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  virtual const char* NomClasse() const { return "TObject"; }
};

// A list of objects which, when it owns them (the default), frees an item that
// is deleted and every item when it is cleared or destroyed, but never an item
// that is extracted. Indexes count from 0; a bad index raises EListError.
class TObjectList : public TObject {
 public:
  explicit TObjectList(bool possedeObjets = true) : possedeObjets_(possedeObjets) {}
  ~TObjectList() override;
  const char* NomClasse() const override { return "TObjectList"; }

  bool OwnsObjects() const { return possedeObjets_; }
  void SetOwnsObjects(bool valeur) { possedeObjets_ = valeur; }

  int Count() const { return static_cast<int>(elements_.size()); }
  TObject* Items(int indice) const;
  // Index of the first occurrence of the object, -1 when absent.
  int IndexOf(const TObject* objet) const;

  // Appends an object (a null one too); returns its index.
  int Add(TObject* objet);
  void Insert(int indice, TObject* objet);
  // Removes the item at the index, freeing it when the list owns its items.
  void Delete(int indice);
  // Removes the first occurrence of the object (freed when owned); its former
  // index, or -1 when absent.
  int Remove(TObject* objet);
  // Takes the first occurrence of the object out of the list without freeing
  // it; the object, or null when absent.
  TObject* Extract(TObject* objet);
  // Empties the list, freeing the items when it owns them.
  void Clear();

 private:
  void Verifier(int indice, int borne) const;

  std::vector<TObject*> elements_;
  bool possedeObjets_;
};

// An object implementing interfaces without reference counting.
class TObjetInterfacable : public TObject {
 public:
  const char* NomClasse() const override { return "TObjetInterfacable"; }
};

// An object list implementing interfaces without reference counting.
class TListeObjetsInterfacable : public TObjectList {
 public:
  using TObjectList::TObjectList;
  const char* NomClasse() const override { return "TListeObjetsInterfacable"; }
};

}  // namespace zem
