#pragma once
// With ZEM_CAPTURES naming a folder, a print's PDF written by a test is kept
// there under the name given, to be looked at.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zem::tests {

inline void GarderPdf(const std::string& pdf, const std::string& nom) {
  if (const char* d = std::getenv("ZEM_CAPTURES"))
    std::filesystem::copy_file(pdf, std::filesystem::path(d) / (nom + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace zem::tests
