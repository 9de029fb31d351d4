// A file name found in a publication's folders, whatever its bytes, taken
// apart as the web pages window reads the published pictures: never a crash
// or a hang; each part a name gives is a text the picture names' encoding
// writes and reads back as it was, and the name's dates are dates.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Environnement.h"
#include "publish/web/ListeModules.h"
#include "publish/web/WinHTML.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  const fuzz::TEntree entree(ModulesWeb());
  const std::string nom(reinterpret_cast<const char*>(donnees), taille);
  std::string base;
  std::uint8_t genre = 0;
  (void)WinHTML::AnalyserNomBaseImage(nom, base, genre);
  WinHTML::TNomImage n;
  if (!WinHTML::AnalyserNomImage(nom, n)) return 0;
  for (const std::string* partie : {&n.Premier, &n.Second, &n.Troisieme})
    if (WinHTML::DecoderNomFichier(WinHTML::EncoderNomFichier(*partie)) != *partie)
      fuzz::Echouer("a part of a picture's name is encoded and read back as it was");
  TDateTime date = 0;
  for (const std::string* d : {&n.DateDebut, &n.DateFin})
    if (!d->empty() && !WinHTML::DateDeJJMMAA(*d, date))
      fuzz::Echouer("a picture's name holds dates");
  (void)WinHTML::LibellePeriodeDates(n.DateDebut + "_" + n.DateFin);
  return 0;
}
