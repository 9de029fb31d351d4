#pragma once
// The files of the open bases as the program's windows see them: one entry
// per base number with the file's name and folder and whether the base is
// loaded and modified. Every change of the loaded and modified states is
// told to the list's listeners (the main window follows the loaded state of
// the main base to set up its menus).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem {

// One base file.
struct TFichier {
  std::string NomFichier;  // the name, without folder
  std::string Repertoire;  // the folder, with its final separator
  bool Charge = false;
  bool Modifie = false;
  bool Active = false;
};

class TMultiFichier {
 public:
  // Told after a change of state: the entry and its new value.
  std::function<void(std::int32_t indice, bool charge)> SurChargement;
  std::function<void(std::int32_t indice, bool modifie)> SurModification;
  std::function<void(std::int32_t indice, const std::string& nom)> SurNomFichier;

  // Appends an entry (not loaded, unnamed) and makes it the current one.
  void AjouterFichier();
  // Unloads the entry and removes it: 0 when done, 2 out of range, 3 when
  // the list is empty.
  std::int32_t SupprimerFichier(std::int32_t indice);
  std::int32_t NombreFichiers() const { return static_cast<std::int32_t>(fichiers_.size()); }
  // The current entry; -1 when the list is empty.
  std::int32_t IndiceBaseCourante() const { return courant_; }
  // The number of active entries.
  std::int32_t NombreActifs() const;

  // Nothing happens for an entry out of range.
  void SetNomFichier(std::int32_t indice, const std::string& nom);
  void SetRepertoire(std::int32_t indice, const std::string& repertoire);
  // Only a change is told; a base that is not loaded is not modified.
  void SetModifie(std::int32_t indice, bool modifie);
  // Unloading also clears the modified state.
  void SetCharge(std::int32_t indice, bool charge);
  void SetActive(std::int32_t indice, bool active);

  // Empty texts and false for an entry out of range.
  std::string NomFichierBase(std::int32_t indice) const;
  std::string RepertoireBase(std::int32_t indice) const;
  bool BaseChargee(std::int32_t indice) const;
  bool BaseModifiee(std::int32_t indice) const;

  // Removes every entry without telling anybody (program end, tests).
  void Vider();

 private:
  TFichier* Entree(std::int32_t indice);
  const TFichier* Entree(std::int32_t indice) const;

  std::vector<TFichier> fichiers_;
  std::int32_t courant_ = -1;
};

namespace MultiFichier {

// The program's list of base files, by base number.
TMultiFichier& FichiersZEM();

void Finaliser();

}  // namespace MultiFichier

}  // namespace zem
