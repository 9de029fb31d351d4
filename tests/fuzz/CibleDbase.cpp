// A dBase file, whatever its bytes, read through LireDBase with every typed
// read of every field: never a crash, a hang or a read beyond the file; the
// records handed over are numbered upwards and no more than the file holds;
// and what was read, written again into a file of the same fields and read
// back, gives the same texts (for the fields a name finds alone).

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Environnement.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/objectmodel/dbase/ListeModules.h"

namespace {

using namespace zem;

// The texts of the fields a name finds alone (1 to 10 characters, no other
// field of that name), by record.
using TTextes = std::vector<std::vector<std::string>>;

std::vector<std::string> NomsUniques(const TFichierDBase& f) {
  std::map<std::string, int> vus;
  for (const auto& c : f.Champs) ++vus[c.Nom()];
  std::vector<std::string> noms;
  for (const auto& c : f.Champs)
    if (const std::string n = c.Nom(); !n.empty() && n.size() <= 10 && vus[n] == 1) noms.push_back(n);
  return noms;
}

// The raw texts of the record at hand, field by field.
std::vector<std::string> Textes(TFichierDBase& f, const std::vector<std::string>& noms) {
  std::vector<std::string> ligne;
  for (const auto& n : noms) {
    std::string t;
    DBase::AccederChampDBase(f, n, false, t);
    ligne.push_back(t);
  }
  return ligne;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree entree({ModulesDBase()});
  const std::string fichier = fuzz::EcrireFichier("FUZZ.DBF", donnees, taille);
  std::vector<TChampDBase> champs;
  std::vector<std::string> noms;
  TTextes textes;
  std::int32_t precedent = 0;
  std::size_t tailleEnTete = 0, tailleEnregistrement = 1;
  try {
    DBase::LireDBase(fichier, [&](TFichierDBase& f) {
      if (f.NumeroEnregistrement <= precedent) fuzz::Echouer("records are handed over in order");
      precedent = f.NumeroEnregistrement;
      if (textes.empty()) {
        champs = f.Champs;
        noms = NomsUniques(f);
        tailleEnTete = f.EnTete.TailleEnTete;
        tailleEnregistrement = f.EnTete.TailleEnregistrement;
      }
      for (const auto& c : f.Champs) {
        std::string t;
        double n = 0;
        TDateTime d = 0;
        DBase::LireChaineDBase(f, c.Nom(), t);
        DBase::LireNombreDBase(f, c.Nom(), n);
        try {
          DBase::LireDateDBase(f, c.Nom(), d);
        } catch (const EConvertError&) {
        }
      }
      textes.push_back(Textes(f, noms));
      return false;
    });
  } catch (const EConvertError&) {
    return 0;  // a number that is none: told, and given to the caller
  }
  if (textes.empty()) return 0;
  if (tailleEnTete + static_cast<std::size_t>(precedent - 1) * tailleEnregistrement >= taille)
    fuzz::Echouer("no record is read beyond the end of the file");

  // Written again with the same fields, read back.
  const std::string copie = fuzz::Chemin("COPIE.DBF");
  TFichierDBase f;
  DBase::InitialiserDBase(copie, f);
  for (const auto& c : champs) {
    static const std::string Types = "DLMCN";
    const auto genre = Types.find(c.Type());
    DBase::AjouterChampDBase(c.Nom(), static_cast<std::uint8_t>(genre == std::string::npos ? 255 : genre),
                             c.Longueur(), c.Decimales(), f);
  }
  std::size_t i = 0;
  DBase::EcrireDBase(f, nullptr, [&](TFichierDBase& x) {
    if (i == textes.size()) return true;
    for (std::size_t k = 0; k < noms.size(); ++k) DBase::AccederChampDBase(x, noms[k], true, textes[i][k]);
    ++i;
    return false;
  }, nullptr);
  DBase::FermerDBase(f);
  TTextes relus;
  DBase::LireDBase(copie, [&](TFichierDBase& x) {
    relus.push_back(Textes(x, noms));
    return false;
  });
  if (relus != textes) fuzz::Echouer("the texts read, written again, read back the same");
  return 0;
}
