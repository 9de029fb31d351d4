#include "framework/RetourChariot.h"

namespace zem::RetourChariot {

std::string ConvertirRetoursChariot(std::string_view texte, TypeRetourChariot mode) {
  const char* fin = nullptr;
  switch (mode) {
    case FinDeLigneWindows:
      fin = "\r\n";
      break;
    case FinDeLigneUnix:
      fin = "\n";
      break;
    case FinDeLigneMac:
      fin = "\r";
      break;
    case FinDeLigneHTML:
      fin = "<BR/>";
      break;
    case FinDeLigneEchappee:
      fin = "\\n";
      break;
    default:
      return std::string(texte);
  }
  // Every "\r\n", then every lone "\r" or "\n", is one line end: each becomes
  // the mode's form in a single pass.
  std::string r;
  r.reserve(texte.size() + texte.size() / 8);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r') {
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      r += fin;
    } else if (c == '\n') {
      r += fin;
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace zem::RetourChariot
