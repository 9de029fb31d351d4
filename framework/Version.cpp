/*
 * Builds version records and compares them number by number. Records, lists and loose numbers are
 * brought to the same four-number array, so a single routine decides the order and the public
 * functions only test its sign. The name of a record plays no part in a comparison. A count of
 * zero or less is refused before that routine runs, because comparing nothing would come out as
 * equal.
 */
#include "framework/Version.h"

#include <algorithm>
#include <array>

#include "framework/Crochets.h"

namespace zem::Version {

namespace {

using TComposantes = std::array<std::uint32_t, 4>;

// The array order is the order of weight: Comparer stops at the first difference, so an earlier
// number outranks the later ones.
TComposantes Composantes(const TypeVersion& v) {
  return {v.Version, v.SousVersion, v.Release, v.SousRelease};
}

// -1, 0 or 1 on the first n components; n is at least 1 here.
int Comparer(const TComposantes& a, const TComposantes& b, int n) {
  const int fin = std::min(n, 4);
  for (int i = 0; i < fin; ++i) {
    if (a[i] < b[i]) return -1;
    if (a[i] > b[i]) return 1;
  }
  return 0;
}

// The list padded with zeros, and its length as the count compared.
TComposantes DepuisListe(std::initializer_list<std::uint32_t> liste, int& n) {
  TComposantes c{0, 0, 0, 0};
  n = 0;
  for (std::uint32_t v : liste) {
    // Numbers after the fourth are dropped, which also keeps the index within the array.
    if (n == 4) break;
    c[static_cast<std::size_t>(n++)] = v;
  }
  return c;
}

}  // namespace

TypeVersion Creer(std::string_view nom, std::uint32_t version, std::uint32_t sousVersion,
                  std::uint32_t release, std::uint32_t sousRelease) {
  TypeVersion v{};
  v.Nom = nom;
  v.Version = version;
  v.SousVersion = sousVersion;
  v.Release = release;
  v.SousRelease = sousRelease;
  return v;
}

bool EstAnterieure(const TypeVersion& a, const TypeVersion& b, int n) {
  return n > 0 && Comparer(Composantes(a), Composantes(b), n) < 0;
}

bool EstAnterieure(const TypeVersion& a, std::initializer_list<std::uint32_t> composantes) {
  int n;
  const TComposantes b = DepuisListe(composantes, n);
  return n > 0 && Comparer(Composantes(a), b, n) < 0;
}

bool EstAnterieure(const TypeVersion& a, std::uint32_t version, std::uint32_t sousVersion,
                   std::uint32_t release, std::uint32_t sousRelease, int n) {
  return n > 0 && Comparer(Composantes(a), {version, sousVersion, release, sousRelease}, n) < 0;
}

bool EstEgale(const TypeVersion& a, const TypeVersion& b, int n) {
  return n > 0 && Comparer(Composantes(a), Composantes(b), n) == 0;
}

bool EstEgale(const TypeVersion& a, std::initializer_list<std::uint32_t> composantes) {
  int n;
  const TComposantes b = DepuisListe(composantes, n);
  return n > 0 && Comparer(Composantes(a), b, n) == 0;
}

bool EstEgale(const TypeVersion& a, std::uint32_t version, std::uint32_t sousVersion,
              std::uint32_t release, std::uint32_t sousRelease, int n) {
  return n > 0 && Comparer(Composantes(a), {version, sousVersion, release, sousRelease}, n) == 0;
}

bool EstAnterieureOuEgale(const TypeVersion& a, std::initializer_list<std::uint32_t> composantes) {
  int n;
  const TComposantes b = DepuisListe(composantes, n);
  return n > 0 && Comparer(Composantes(a), b, n) <= 0;
}

bool EstAnterieureOuEgale(const TypeVersion& a, std::uint32_t version, std::uint32_t sousVersion,
                          std::uint32_t release, std::uint32_t sousRelease, int n) {
  return n > 0 && Comparer(Composantes(a), {version, sousVersion, release, sousRelease}, n) <= 0;
}

void Initialiser() {
  VersionProgramme = TypeVersion{};
  VersionBase = TypeVersion{};
  Crochets::Declarer("Version::Services", "zem_framework", Services,
                     {ZEM_CROCHET_TARDIF(TServices, FournisseurVersion, "Zem32Principal")});
  // Drops a provider installed earlier, so the program's own has to be installed after this call.
  Services = TServices{};
}

}  // namespace zem::Version
