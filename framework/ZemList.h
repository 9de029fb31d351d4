#pragma once
// The program's own list of pointers, numbered from 1. The list owns its
// array, never what the items point to.

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TZemList : public TObject {
 public:
  static constexpr std::int32_t TailleMaximale = 134217727;

  TZemList() = default;
  ~TZemList() override;
  const char* NomClasse() const override { return "TZemList"; }

  std::int32_t Nombre() const { return nombre_; }
  std::int32_t Capacite() const { return capacite_; }

  // Appends the item (growing first when full); its number.
  std::int32_t Ajouter(void* element);
  // The item n (1..count); EListError "Indice de liste hors limites (n)" outside.
  void* Element(std::int32_t n) const;
  // Removes the item n, the following ones moving down by one; same error.
  void Supprimer(std::int32_t n);
  // The number of the first equal item; -1 when absent.
  std::int32_t Chercher(const void* element) const;
  // Removes every null item.
  void Compacter();
  // EListError "Capacité de liste hors limites (n)" below the count or above the maximum.
  void FixerCapacite(std::int32_t n);
  // EListError "Compte de liste hors limites (n)" below 0 or above the
  // maximum; new items are null.
  void FixerNombre(std::int32_t n);
  // Count 0, then capacity 0.
  void Vider();

 protected:
  // Grows the capacity: by a quarter above 64, by 16 above 8, else by 4.
  virtual void Agrandir();
  // Raises the list error with the format filled with the value.
  [[noreturn]] virtual void Erreur(std::string_view format, std::int32_t valeur) const;

 private:
  std::vector<void*> elements_;  // sized to the capacity
  std::int32_t nombre_ = 0;
  std::int32_t capacite_ = 0;
};

}  // namespace zem
