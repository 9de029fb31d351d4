#pragma once
// The operations of the Options menu's switches and of the language items,
// installed under the names the menus' forwarding table gives them: each
// runs its switch (WinCommandesServices) and shows its result on the items.

namespace zem::FicCommandesServices {

void Initialiser();

}  // namespace zem::FicCommandesServices
