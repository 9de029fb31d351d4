#pragma once
// Version numbers: the record every base file carries in its header (a name
// and four numbers), the comparisons by which readers choose a record layout
// by the version of the file they read, the version of the base file being
// read or written, and the program's own version with its provider.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "framework/ShortString.h"

namespace zem {

// Laid out as in the base file: a counted name of 255 characters, then four
// 32-bit numbers (272 bytes).
struct TypeVersion {
  ShortString<255> Nom;
  std::uint32_t Version;
  std::uint32_t SousVersion;
  std::uint32_t Release;
  std::uint32_t SousRelease;
};
static_assert(sizeof(TypeVersion) == 272);
static_assert(offsetof(TypeVersion, Version) == 256);

namespace Version {

// The running program's version (filled through the provider).
inline TypeVersion VersionProgramme{};
// The version of the base file being read or written: set from the file's
// header before any table is read, stamped with the program's version on save.
inline TypeVersion VersionBase{};

// Fills a version record with the program's version; none until the program
// installs its own at start-up.
using TFournisseurVersion = std::function<void(TypeVersion& version)>;
struct TServices {
  TFournisseurVersion FournisseurVersion;
};
inline TServices Services;

// A record of the given name and numbers.
TypeVersion Creer(std::string_view nom, std::uint32_t version, std::uint32_t sousVersion,
                  std::uint32_t release, std::uint32_t sousRelease);

// Comparisons on the first n components (Version, SousVersion, Release,
// SousRelease, each unsigned), n from 0 to 4 (more counts as 4). The first
// component that differs decides; n = 0 (or an empty list) gives false.
bool EstAnterieure(const TypeVersion& a, const TypeVersion& b, int n);
bool EstAnterieure(const TypeVersion& a, std::initializer_list<std::uint32_t> composantes);
bool EstAnterieure(const TypeVersion& a, std::uint32_t version, std::uint32_t sousVersion,
                   std::uint32_t release, std::uint32_t sousRelease, int n);
bool EstEgale(const TypeVersion& a, const TypeVersion& b, int n);
bool EstEgale(const TypeVersion& a, std::initializer_list<std::uint32_t> composantes);
bool EstEgale(const TypeVersion& a, std::uint32_t version, std::uint32_t sousVersion,
              std::uint32_t release, std::uint32_t sousRelease, int n);
bool EstAnterieureOuEgale(const TypeVersion& a, std::initializer_list<std::uint32_t> composantes);
bool EstAnterieureOuEgale(const TypeVersion& a, std::uint32_t version, std::uint32_t sousVersion,
                          std::uint32_t release, std::uint32_t sousRelease, int n);

// Start of the unit: no provider, empty records.
void Initialiser();

}  // namespace Version

}  // namespace zem
