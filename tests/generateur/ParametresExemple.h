#pragma once
// The settings file (".CFG") a generated base is written with, as the
// program writes it: the file is one chain of blocks in which each unit that
// keeps settings writes its share, so a program that leaves one of them out
// writes a file the program cannot read past that share. Here, the program's
// own modules that own those shares, to start beside the tables', and the
// extraction of a part of the classes, kept in that file.

#include <cstdint>
#include <vector>

#include "framework/Modules.h"

namespace zem::generateur {

// The units whose settings the ".CFG" holds, in the program's order of start:
// the planning display's choice, the lists' columns and sorts, next year's
// class list, the printer, every print and publication window's settings,
// the preview, the import and export, the councils' and the absences'
// prints, the planning's days; and the lists' extraction, through which the
// flags of the file are given back.
std::vector<Modules::TModule> ModulesDesParametres();

// One class in three of the list (the first, the fourth...) extracted, the
// others not, through the lists' extraction as the program gives it.
void ExtraireUnTiersDesClasses(const std::vector<std::uint32_t>& classes);

// The settings file beside the base just written (the current file), as
// the program writes it after a save.
void EcrireParametresDeLaBase();

}  // namespace zem::generateur
