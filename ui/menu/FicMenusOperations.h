#pragma once
// The operations of screens already built that the menus' forwarding table
// calls, installed under the names the table gives them.

namespace zem::FicMenusOperations {

void Initialiser();

}  // namespace zem::FicMenusOperations
