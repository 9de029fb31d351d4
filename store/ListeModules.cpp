#include "store/ListeModules.h"

#include "store/ErreurStatut.h"
#include "store/UtilitaireXML.h"
#include "store/Xi.h"

namespace zem {

namespace {

// The main thread starts with no status and no violated index.
void InitialiserXi() {
  Xi::Statut = 0;
  Xi::IndexViole = 0;
}

}  // namespace

std::vector<Modules::TModule> ModulesStore() {
  return {
      {"Comparai", nullptr, nullptr},
      {"Xi", &InitialiserXi, nullptr},
      {"ErreurStatut", &ErreurStatut::Initialiser, nullptr},
      {"UtilitaireXML", &UtilitaireXML::Initialiser, &UtilitaireXML::Finaliser},
  };
}

}  // namespace zem
