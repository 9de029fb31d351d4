#pragma once
// Letting the user interface breathe during long work, and the test that no
// other instance of the program runs.
//
// TraiterMessages calls the before hook, lets the application process every
// pending window message (a procedure installed by the program's event loop;
// nothing without one), then the after hook, also when the processing raised.
// The program installs as hooks the saving and restoring of the table
// positions of the current base, so that a loop finds its current records as
// it left them whatever the processed messages did.

#include <functional>
#include <string>

namespace zem::Noyau {

using TProcedure = std::function<void()>;

void TraiterMessages();

// Each setter returns the previous procedure; an empty one removes it.
TProcedure DefinirAvantTraiterMessages(TProcedure proc);
TProcedure DefinirApresTraiterMessages(TProcedure proc);
// The processing of pending messages itself (the program's event loop).
TProcedure DefinirTraitementMessages(TProcedure proc);

// True when another instance of the program already runs under that name.
// The first call that answers false marks this process as the running
// instance until it ends: a lock held on a file of the user's own (in
// $XDG_RUNTIME_DIR, else the temporary folder), released by the system when
// the process ends, even by a crash. An empty name takes the program's file
// name. The window class is not used on this platform.
bool InstanceDejaLancee(const std::string& NomInstance, const std::string& ClasseFenetre = "");

// The folder of the instance locks (tests point it at a folder of their own;
// empty: the default).
void DefinirDossierVerrous(const std::string& dossier);
// Releases every instance lock taken by this process (tests).
void LibererInstances();

}  // namespace zem::Noyau
