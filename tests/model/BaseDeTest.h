#pragma once
// Bases of the tests of the tables: every table of a base declared in its
// order (with, when asked, the test tables of persons and links after them),
// the stores created and the default records made; files written and read
// back.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests {

// Installs itself as the declaration of every table of a base (the test
// tables of persons and links added after the 143 when asked) and leaves
// everything as it found it: stores destroyed, slots freed, hooks, version
// and every slot's parameters back.
class BasesDeTest {
 public:
  explicit BasesDeTest(bool avecPersonnes = true);
  ~BasesDeTest();
  BasesDeTest(const BasesDeTest&) = delete;
  BasesDeTest& operator=(const BasesDeTest&) = delete;

  // A new base in the slot, made current: default parameters (a school year
  // from 1 September 2025), declared, stores created, default records.
  TNetBase& Nouvelle(std::int32_t base = 0);
  // Saves the current base into the file (a normal save); true when written.
  bool Enregistrer(const std::string& fichier);
  // Reads a file into the slot, made current (stores created again first).
  bool Charger(const std::string& fichier, std::int32_t base = 0);
  // Frees a slot (its stores destroyed).
  void Liberer(std::int32_t base);
  // The version the program writes (12.0.9.2 unless changed).
  void VersionEcrite(const TypeVersion& version);

 private:
  std::array<TypeInfosBase, NetBase::NombreBases> infos_{};
  std::array<WinOuverture::TDonneesBase, NetBase::NombreBases> donnees_;
  std::array<std::vector<TSequenceHoraire>, NetBase::NombreBases> sequences_;
  std::array<std::string, NetBase::NombreBases> html_;
};

// Records, for the time of its life, the command in progress at each change
// of a record that marks the base modified.
class CommandesDesModifications {
 public:
  CommandesDesModifications();
  ~CommandesDesModifications();
  CommandesDesModifications(const CommandesDesModifications&) = delete;
  CommandesDesModifications& operator=(const CommandesDesModifications&) = delete;

  // The codes recorded since the last call, and forgotten.
  std::vector<std::uint32_t> Prendre();

 private:
  std::function<void()> precedent_;
  std::vector<std::uint32_t> codes_;
};

// A table of a base file made by hand.
struct TTableDeFichier {
  std::uint32_t Taille = 0;  // the record size of its header; 0: that of the file's version
  std::vector<std::vector<std::uint8_t>> Articles;  // in its one chunk
  bool Absente = false;                             // no section: a table the version did not have
};

// A base file made by hand: the prefix, the header of a version, a parameter
// block, then a section for every table of a base in its order, empty unless
// records are given (or, asked for the smallest file, the sections of the
// tables given only: the others take their default records when read).
std::vector<std::uint8_t> FichierFaitMain(const TypeVersion& version,
                                          const std::vector<std::uint8_t>& bloc,
                                          const std::map<std::string, TTableDeFichier>& tables = {},
                                          bool seulesLesTablesDonnees = false);

std::vector<std::uint8_t> LireOctets(const std::string& fichier);
void EcrireOctets(const std::string& fichier, const std::vector<std::uint8_t>& octets);

}  // namespace zem::tests
