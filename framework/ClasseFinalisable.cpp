#include "framework/ClasseFinalisable.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/Modules.h"

namespace zem {

namespace {

std::unique_ptr<std::vector<TClasseFinalisable::TClasse>>& Liste() {
  static std::unique_ptr<std::vector<TClasseFinalisable::TClasse>> liste;
  return liste;
}

}  // namespace

void TClasseFinalisable::Enregistrer(TClasse classe) {
  if (classe == nullptr) return;
  auto& liste = Liste();
  if (!liste) {
    liste = std::make_unique<std::vector<TClasse>>();
    Modules::AjouterEtapeFinale(&TClasseFinalisable::FinaliserListe);
  }
  if (std::find(liste->begin(), liste->end(), classe) == liste->end()) liste->push_back(classe);
}

void TClasseFinalisable::Desenregistrer(TClasse classe) {
  auto& liste = Liste();
  if (!liste) return;
  const auto it = std::find(liste->begin(), liste->end(), classe);
  if (it != liste->end()) liste->erase(it);
}

bool TClasseFinalisable::EstEnregistree(TClasse classe) {
  const auto& liste = Liste();
  return liste && std::find(liste->begin(), liste->end(), classe) != liste->end();
}

std::size_t TClasseFinalisable::NombreEnregistrees() {
  const auto& liste = Liste();
  return liste ? liste->size() : 0;
}

void TClasseFinalisable::FinaliserListe() {
  auto& liste = Liste();
  if (!liste) return;
  const std::size_t borne = liste->size() + 101;
  std::size_t appels = 0;
  // The list is looked up afresh at every turn: a Finaliser may register or
  // unregister classes.
  while (liste && !liste->empty() && appels < borne) {
    const TClasse classe = liste->front();
    ++appels;
    classe();
  }
  liste.reset();
}

}  // namespace zem
