#pragma once
// The commands of the Edit menu that give one discipline, civility, site,
// level, maximum of overtime or head count to the selected resources: their
// choice shown in the selection pop-up beside the current list, the head
// count typed in the numeric entry window, the question on the levels of
// the groups asked with its check box; installed under the names the menus'
// forwarding table gives them. The occupancy rate the teachers' and classes'
// lists show is installed here too.

namespace zem::FicCommandesModification {

void Initialiser();

}  // namespace zem::FicCommandesModification
