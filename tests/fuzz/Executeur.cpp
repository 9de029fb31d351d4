// The runner of a fuzz target without a fuzzer: each file named, or each file
// of each folder named (in the order of their names), handed to the target
// once. A property that does not hold stops the run as a crash does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Environnement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> fichiers;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path chemin(argv[i]);
    if (std::filesystem::is_directory(chemin)) {
      for (const auto& entree : std::filesystem::directory_iterator(chemin))
        if (entree.is_regular_file()) fichiers.push_back(entree.path());
    } else {
      fichiers.push_back(chemin);
    }
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const std::filesystem::path& f : fichiers) {
    std::ifstream entree(f, std::ios::binary);
    const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(entree), {}};
    std::fprintf(stderr, "%s (%zu bytes)\n", f.string().c_str(), octets.size());
    LLVMFuzzerTestOneInput(octets.data(), octets.size());
  }
  zem::fuzz::Arreter();
  std::fprintf(stderr, "%zu inputs run\n", fichiers.size());
  return fichiers.empty() ? 1 : 0;
}
