#pragma once
// The window through which every GEP import starts: the folder of the GEP
// tables, the data sets and files found there, the optional data sets
// chosen, and the action that reads them and runs the operation.

namespace zem::FicBaseGEP1 {

void Initialiser();
void Finaliser();

}  // namespace zem::FicBaseGEP1
