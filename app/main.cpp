// The program's entry point: the whole program over every module.

#include "app/ListeModulesProgramme.h"
#include "app/Zem32Principal.h"

int main(int argc, char** argv) {
  return zem::Zem32::ProgrammePrincipal(argc, argv, zem::ModulesProgramme());
}
