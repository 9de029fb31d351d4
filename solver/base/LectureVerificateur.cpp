/*
 * Builds the checker's copy of the current base from the shared model, adding the resource genre
 * names and week choice labels as text.
 */
#include "solver/base/LectureVerificateur.h"

#include <cstddef>
#include <cstdint>

#include "model/courses/WinFrequence.h"
#include "model/resources/WinRessource.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/coherence/CopieVerificateur.h"

namespace zem::LectureVerificateur {

// The texts are gathered first because DuModele takes them along with the model.
std::shared_ptr<TBaseVerification> LireBaseCourante() {
  CopieVerificateur::TTextes textes;
  for (int g = 0; g < 5; ++g)
    textes.NomsGenres[static_cast<std::size_t>(g)] =
        WinRessource::NomGenreRessource(static_cast<TGenreRessource>(g));
  for (std::uint8_t choix = 0; choix < 4; ++choix)
    textes.LibellesChoixSemaine[choix] = WinFrequence::TexteChoixSemaine(choix);
  return CopieVerificateur::DuModele(ModeleDeLaBase::ModelePartage(), textes);
}

}  // namespace zem::LectureVerificateur
