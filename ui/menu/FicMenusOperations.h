#pragma once
// The operations of screens already built that the menus' forwarding table
// calls, installed under the names the table gives them, and the windows a
// screen opens from a library above its own.

namespace zem::FicMenusOperations {

void Initialiser();

}  // namespace zem::FicMenusOperations
