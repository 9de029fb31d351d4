#include "store/NetXi.h"

namespace zem::NetXi {

void Initialiser() {
  const auto rien = [](TFluxFichier*) {};
  if (!SurLectureConfiguration) SurLectureConfiguration = rien;
  if (!SurAbsenceConfiguration) SurAbsenceConfiguration = rien;
  if (!SurEcritureConfiguration) SurEcritureConfiguration = rien;
}

}  // namespace zem::NetXi
