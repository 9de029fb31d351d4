#include "solver/base/StatistiquesDeLaBase.h"

#include <memory>

#include "model/relations/WinPreference.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/NetBase.h"

namespace zem::StatistiquesDeLaBase {

namespace {

struct TEtat {
  std::int32_t Base = -1;
  std::uint64_t Generation = 0;
  // Counted over the shared model, which it must not outlive: it is made
  // again whenever the model is.
  std::unique_ptr<TStatistiques> Statistiques;
};

TEtat& Etat() {
  static TEtat e;
  return e;
}

}  // namespace

const TStatistiqueRessource* Statistique(std::uint8_t genre, std::uint32_t ressource) {
  if (genre != GenreProfesseur && genre != GenreClasse && genre != GenrePartieDeClasse)
    return nullptr;
  const TModelePlacement& modele = ModeleDeLaBase::ModelePartage();
  TEtat& e = Etat();
  const std::uint64_t generation = ModeleDeLaBase::GenerationModelePartage();
  if (!e.Statistiques || e.Base != NetBase::BaseCourante || e.Generation != generation) {
    e.Statistiques.reset();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // Every teacher and class of the model, with or without courses: a
    // resource free all week has its free half-days too.
    TParametresStatistiques p{.Semaines = modele.SemainesAffichees,
                              .TrousMiJourneeProfesseurs = infos.TrousMiJourneeProfesseurs != 0,
                              .TrousMiJourneeClasses = infos.TrousMiJourneeClasses != 0};
    e.Statistiques = std::make_unique<TStatistiques>(modele, std::move(p));
    e.Base = NetBase::BaseCourante;
    e.Generation = generation;
  }
  return e.Statistiques->AssurerStatistiquesRessource(genre, ressource);
}

void Oublier() { Etat() = TEtat{}; }

}  // namespace zem::StatistiquesDeLaBase
