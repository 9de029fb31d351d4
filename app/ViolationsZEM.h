#pragma once
// The base's violations kept up to date when what they are measured against
// changes outside the calculation: the limits of some resources in the
// constraint grids and the window of guaranteed free periods, or the lunch
// and half-day settings, and the classes each lunch service takes counted
// again when the settings window closes. Installed when the program's
// screens start.

namespace zem::ViolationsZEM {

void Initialiser();
void Finaliser();

}  // namespace zem::ViolationsZEM
