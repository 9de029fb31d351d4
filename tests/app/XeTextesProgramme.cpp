// Every translation key the program's code uses has a French text, and the
// placeholders of that text match what the code formats into it. The test
// reads the sources: each Traduire("key") and TraduireFormat("key", ...)
// with a literal key, and each "Unit_RS_Name" key written in the code.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"

namespace zem {
namespace {

struct Usage {
  std::string fichier;
  int arguments;  // -1: Traduire, else the number of arguments formatted
};

// The arguments of a call starting after its opening parenthesis: their
// count, commas inside brackets and strings left alone.
int CompterArguments(const std::string& s, std::size_t debut) {
  int profondeur = 0, virgules = 0;
  bool chaine = false, caractere = false;
  for (std::size_t i = debut; i < s.size(); ++i) {
    const char c = s[i];
    if (chaine || caractere) {
      if (c == '\\') {
        ++i;
      } else if ((chaine && c == '"') || (caractere && c == '\'')) {
        chaine = caractere = false;
      }
      continue;
    }
    if (c == '"')
      chaine = true;
    else if (c == '\'')
      caractere = true;
    else if (c == '(' || c == '{' || c == '[')
      ++profondeur;
    else if (c == ')' || c == '}' || c == ']') {
      if (profondeur == 0) return virgules;  // the key is the first argument
      --profondeur;
    } else if (c == ',' && profondeur == 0) {
      ++virgules;
    }
  }
  return -2;
}

bool EstMot(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The literal that begins at `p` (after blanks), or "" when there is none.
std::string Litteral(const std::string& s, std::size_t& p) {
  while (p < s.size() && (s[p] == ' ' || s[p] == '\n' || s[p] == '\t' || s[p] == '\r')) ++p;
  if (p >= s.size() || s[p] != '"') return std::string();
  const std::size_t fin = s.find('"', p + 1);
  if (fin == std::string::npos) return std::string();
  std::string l = s.substr(p + 1, fin - p - 1);
  if (l.find('\\') != std::string::npos) return std::string();
  p = fin + 1;
  return l;
}

std::map<std::string, std::vector<Usage>> UsagesDesCles() {
  std::map<std::string, std::vector<Usage>> usages;
  // The checkout's folder, given to the test by CTest.
  const char* source = std::getenv("ZEM_SOURCE_DIR");
  if (!source) ADD_FAILURE() << "ZEM_SOURCE_DIR is not set";
  const std::filesystem::path racine = source ? source : ".";
  for (const char* dossier : {"framework", "store", "ui", "app", "model", "calendar", "solver",
                              "features", "forecast", "print", "publish", "exchange"}) {
    const auto d = racine / dossier;
    if (!std::filesystem::exists(d)) continue;
    for (const auto& e : std::filesystem::recursive_directory_iterator(d)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream tout;
      tout << in.rdbuf();
      // Sources are UTF-8; keys are compared in the program's code page.
      const std::string texte = PagesDeCode::Utf8VersAnsi(tout.str());
      const std::string nom = e.path().lexically_relative(racine).string();
      // Calls with a literal key.
      for (std::size_t p = texte.find("Traduire"); p != std::string::npos;
           p = texte.find("Traduire", p + 1)) {
        if (p > 0 && EstMot(texte[p - 1])) continue;
        std::size_t q = p + 8;
        const bool format = texte.compare(q, 6, "Format") == 0;
        if (format) q += 6;
        if (q >= texte.size() || texte[q] != '(') continue;
        ++q;
        const std::string cle = Litteral(texte, q);
        if (cle.empty()) continue;
        usages[cle].push_back({nom, format ? CompterArguments(texte, q) : -1});
      }
      // Resource-string keys written anywhere ("Unit_RS_Name").
      for (std::size_t p = texte.find("_RS_"); p != std::string::npos;
           p = texte.find("_RS_", p + 1)) {
        std::size_t debut = p, fin = p + 4;
        while (debut > 0 && EstMot(texte[debut - 1])) --debut;
        while (fin < texte.size() && EstMot(texte[fin])) ++fin;
        if (debut == 0 || texte[debut - 1] != '"' || fin >= texte.size() || texte[fin] != '"')
          continue;
        if (debut == p) continue;  // "_RS_..." alone is no key
        usages[texte.substr(debut, fin - debut)].push_back({nom, -1});
      }
    }
  }
  return usages;
}

TEST(TextesDuProgramme, EveryKeyUsedHasAFrenchTextWithMatchingPlaceholders) {
  const auto usages = UsagesDesCles();
  ASSERT_GT(usages.size(), 10u);  // the reading found the program's keys
  for (const auto& [cle, liste] : usages) {
    const std::string texte = Traduction::TexteFrancais(cle);
    EXPECT_FALSE(texte.empty()) << "no French text for " << cle << " (" << liste[0].fichier << ")";
    for (const Usage& u : liste) {
      if (u.arguments < 0) continue;
      std::string signature;
      ASSERT_TRUE(Traduction::SignatureFormat(texte, signature))
          << cle << ": not a valid format: " << PagesDeCode::AnsiVersUtf8(texte);
      EXPECT_EQ(static_cast<int>(signature.size()), u.arguments)
          << cle << " formats " << u.arguments << " arguments in " << u.fichier << ": "
          << PagesDeCode::AnsiVersUtf8(texte);
      EXPECT_EQ(signature.find('?'), std::string::npos) << cle << " leaves an argument unused";
    }
  }
  EXPECT_TRUE(Traduction::Conflits().empty()) << Traduction::Conflits().front();
}

}  // namespace
}  // namespace zem
