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

#include <exception>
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

// The exceptions that escape a turn of the event loop. The application
// object installs how they are shown (their message in the message box); an
// in-place entry swaps in its own procedure while it is open. GererException
// hands an exception to the procedure installed, else to the display (nothing
// without either). Each setter returns the previous procedure.
using TProcException = std::function<void(std::exception_ptr e)>;
TProcException DefinirGestionException(TProcException proc);
TProcException DefinirAffichageException(TProcException proc);
void GererException(std::exception_ptr e);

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

// Module start and end: no exception procedure installed.
void Initialiser();
void Finaliser();

}  // namespace zem::Noyau
