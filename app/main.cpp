// The program's entry point.

#include "app/Zem32Principal.h"

int main(int argc, char** argv) { return zem::Zem32::ProgrammePrincipal(argc, argv); }
