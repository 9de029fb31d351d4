// A file of a GEP folder, whatever its bytes, read into the staging tables
// by the operation its second byte picks, under the name its first byte
// picks: never a crash, a hang or a read beyond the file; a reading that
// stops gives the staging tables back as they were.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Environnement.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "model/UniteTable.h"

namespace {

using namespace zem;

const char* const Noms[] = {
    "X_ALT.DBF", "X_CST.DBF", "X_DAF.DBF", "X_DIV.DBF", "X_GPD.DBF", "X_GRO.DBF",  "X_IND.DBF",
    "X_MEF.DBF", "X_MEN.DBF", "X_PRG.DBF", "X_SAL.DBF", "X_TIH.DBF", "X_TMC.DBF",  "X_TMT.DBF",
    "F_UAA.DBF", "F_CAL.DBF", "F_ERE.DBF", "F_TCDP.DBF", "F_TABN.DBF", "F_WIND.DBF", "F_AGT.DBF",
    "F_DIV.DBF", "F_GRO.DBF", "F_GPD.DBF", "F_MEF.DBF", "F_TMT.DBF", "F_MEN.DBF", "F_ELE.DBF",
    "F_EAG.DBF",
};
const std::uint8_t Operations[] = {GEPStruc::OperationPrevisionnel, 2, 8, 16, 32};

// The records of every table of the base, with each table's count.
std::vector<std::vector<std::uint8_t>> Etat() {
  std::vector<std::vector<std::uint8_t>> etat;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (!u->Handle()) continue;
    std::vector<std::uint8_t> a(u->Description().TailleArticle);
    etat.push_back({static_cast<std::uint8_t>(u->Nombre() & 0xFF)});
    for (std::uint32_t n : u->NumerosDansLOrdre(1))
      if (u->CopierArticle(n, a.data())) etat.push_back(a);
  }
  return etat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 2) return 0;
  std::vector<Modules::TModule> modules = ModulesDBase();
  for (const auto& m : ModulesEchangeGEP()) modules.push_back(m);
  const fuzz::TEntree entree(modules);
  fuzz::NouvelleBase();
  const std::string nom = Noms[donnees[0] % std::size(Noms)];
  GEPStruc::OperationGEP = Operations[donnees[1] % std::size(Operations)];
  GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
  const std::string fichier = fuzz::EcrireFichier(nom, donnees + 2, taille - 2);
  const std::string dossier = std::filesystem::path(fichier).parent_path().string();
  GEPdeDBF::DefinirEtablissementImport(0);
  const auto avant = Etat();
  if (GEPdeDBF::ConstruireCatalogueGEP(dossier, true) && !GEPdeDBF::LireFichiersGEP() &&
      Etat() != avant)
    fuzz::Echouer("a reading that stops gives the tables back", nom);
  GEPdeDBF::LibererCatalogueGEP();
  GEPStruc::OperationGEP = 0;
  std::filesystem::remove(fichier);
  return 0;
}
