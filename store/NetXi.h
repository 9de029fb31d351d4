#pragma once
// The hooks through which the settings of the program's user for a base are
// read from and written to the base's ".CFG" companion file. The settings
// themselves belong to the parameter tables, which install the real hooks;
// until then each hook does nothing.

#include <functional>

#include "store/FluxFichier.h"

namespace zem::NetXi {

// Each is given the file's stream (nil when there is none).
using TProcConfiguration = std::function<void(TFluxFichier* flux)>;

struct TServices {
  // A ".CFG" file was opened for reading (the stream is at its start).
  TProcConfiguration SurLectureConfiguration;
  // No ".CFG" file is read: the settings take their defaults.
  TProcConfiguration SurAbsenceConfiguration;
  // A ".CFG" file was created for writing: the hook writes its whole content.
  TProcConfiguration SurEcritureConfiguration;
};
inline TServices Services;

// Start of the unit: every hook not installed yet does nothing.
void Initialiser();

}  // namespace zem::NetXi
