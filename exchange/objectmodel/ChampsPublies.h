#pragma once
// The published fields of the article classes, as the object data model
// reads them: each field of a class with its name, type name and kind, its
// referenced class for a reference, and its column number (its position in
// the list, ancestors' fields first). A reference field carries two options
// (kept in an index, null reference accepted) and may carry an access path.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ProprietePubliee.h"

namespace zem {

// No row, in the 0-based and the 1-based forms alike.
inline constexpr std::uint32_t AucuneLigne = 2147483647;

// The state of a base, table, index or article.
using TEtatInstance = std::uint8_t;
enum : TEtatInstance { EI_Valide = 0, EI_EnChargement = 1, EI_Detruite = 2 };

// The path by which a field reads its value elsewhere: column numbers, each
// but the last a reference column followed from the current row.
class TInfosAcces : public TCustomTracable {
 public:
  explicit TInfosAcces(std::vector<int> etapes = {}) : Etapes(std::move(etapes)) {}
  const char* NomClasse() const override { return "TInfosAcces"; }
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::vector<int> Etapes;
};

extern const TInfoClasse ClasseTChampPublie;

class TChampPublie : public TProprietePubliee {
 public:
  using TProprietePubliee::TProprietePubliee;
  const char* NomClasse() const override { return "TChampPublie"; }

  // Adds "ReferenceIndexee", "ReferenceNulle" and the access path when there is one.
  std::string TracerProprietes(TCustomTraceur* traceur) override;

  // Replacing the path frees the former one.
  void SetInfosAcces(std::unique_ptr<TInfosAcces> infos) { infosAcces_ = std::move(infos); }
  TInfosAcces* InfosAcces() const { return infosAcces_.get(); }

  bool ReferenceIndexee = false;
  bool ReferenceNulle = false;

 private:
  std::unique_ptr<TInfosAcces> infosAcces_;
};

// A list of published fields (TChampPublie items unless another item class
// is given), built from a class or empty.
class TListeChampsPublies : public TListeProprietesPubliees {
 public:
  explicit TListeChampsPublies(TClass classe = nullptr,
                               const TClasseProprietePubliee* classeElement = nullptr);
  const char* NomClasse() const override { return "TListeChampsPublies"; }
  TChampPublie* Champ(int rang) const { return dynamic_cast<TChampPublie*>(Propriete(rang)); }
};

}  // namespace zem
