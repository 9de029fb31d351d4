#pragma once
// The operations of the Extract menu's course tests, installed under the
// names the menus' forwarding table gives them: each replaces the
// extraction with the courses of its test.

namespace zem::FicCommandesSelection {

void Initialiser();

}  // namespace zem::FicCommandesSelection
