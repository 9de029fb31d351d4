#pragma once
// The program's application object: the framework's application with its
// purge pool, the idle tasks run when no message waits, the idle event, the
// exception handler that every turn of the event loop reports to, the
// arguments of the command line, and the changes noted for the automatic
// export. It knows no windowing library: the program's event loop
// (app/ApplicationQt.h) drives it and installs what it needs of the screen.
//
// One turn of the loop, once no message waits (TourInactif): the purge pool
// is drained when the turn is the outermost one (never inside a modal window,
// whose callers may still hold what they put in); then, unless a long piece
// of work runs under a wait window (Patience::TraitementEnCours), the first
// queued idle task runs, queued again when it asks to be repeated, otherwise
// freed when the queue owns it; then the idle event fires.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ApplicationCorvane.h"
#include "ui/controls/Noyau.h"

namespace zem {

class TXebsSkinData;

// A piece of work run at an idle turn of the event loop.
class TCustomTache : public TObject {
 public:
  const char* NomClasse() const override { return "TCustomTache"; }
  // Runs the task; true when it must run again at a later idle turn.
  virtual bool Executer() = 0;
};

// A task made of a function.
class TTacheFonction : public TCustomTache {
 public:
  explicit TTacheFonction(std::function<bool()> f) : f_(std::move(f)) {}
  const char* NomClasse() const override { return "TTacheFonction"; }
  bool Executer() override { return f_(); }

 private:
  std::function<bool()> f_;
};

class TApplicationZem : public TApplicationCorvane {
 public:
  TApplicationZem() = default;
  ~TApplicationZem() override;
  const char* NomClasse() const override { return "TApplicationZem"; }

  // The application object (a TApplicationZem: the class is registered on
  // the first call when nobody asked for the framework's instance before).
  static TApplicationZem* Instance();

  // Queues an idle task; with Posseder the queue frees it once it is done.
  void AjouterTache(TCustomTache* tache, bool Posseder = true);
  // Takes a task out of the queue without freeing it; whether it was there.
  bool RetirerTache(TCustomTache* tache);
  int NombreTaches() const { return static_cast<int>(taches_.size()); }

  // The idle event (Termine: set it to false to be called again without
  // waiting for a message).
  std::function<void(bool& Termine)> OnInactivite;

  // One idle turn (see above); true when more idle work waits and the loop
  // should come back without waiting for a message.
  bool TourInactif(bool BoucleExterieure);

  // Reports an exception that escaped a turn of the loop; the loop goes on.
  void GererException(std::exception_ptr e);
  // The procedure that shows an escaped exception (default: its message in
  // the message box); an in-place entry swaps in its own. Returns the
  // previous one.
  using TProcException = Noyau::TProcException;
  TProcException DefinirGestionException(TProcException proc);
  // The text of an exception for the user.
  static std::string TexteException(std::exception_ptr e);

  // Asks the event loop to end (through the procedure the loop installs).
  void Terminer();
  bool Termine() const { return termine_; }
  void DefinirProcTerminer(std::function<void()> proc) { procTerminer_ = std::move(proc); }

  // The command line (Windows-1252, without the program's name): the first
  // argument that is not a switch is a base file to open once the main window
  // stands; "/V" is recognised. A switch is "/" followed by a word ("/V"), or
  // any word beginning with "-"; an argument with another "/" or a "." is a
  // path. Empty arguments are skipped. Every other word (a switch other than
  // "/V", a second file name) is not understood: MotsIncompris lists them in
  // their order, and the caller says so rather than guess.
  void AnalyserLigneCommande(const std::vector<std::string>& arguments);
  const std::string& BaseLigneCommande() const { return baseLigneCommande_; }
  // The rank (from 0) of the argument that names the base; -1 when none.
  int RangBaseLigneCommande() const { return rangBaseLigneCommande_; }
  void OublierBaseLigneCommande() {
    baseLigneCommande_.clear();
    rangBaseLigneCommande_ = -1;
  }
  bool OptionV() const { return optionV_; }
  const std::vector<std::string>& MotsIncompris() const { return motsIncompris_; }

  // Changes noted for the automatic export to the marks product: kind 0 the
  // timetable data, kind 1 the teachers' absences.
  void SignalerModificationExport(int genre);
  bool ModificationExport(int genre) const;
  void EffacerModificationsExport();

  // The skin data n (0 plain, 1 the work groups' colour set; null otherwise),
  // through the procedure the screens layer installs.
  TXebsSkinData* Habillage(int n) const;
  void DefinirProcHabillage(TXebsSkinData* (*proc)(int n)) { procHabillage_ = proc; }

 private:
  struct TEntreeTache {
    TCustomTache* tache;
    bool possedee;
  };
  std::deque<TEntreeTache> taches_;
  std::function<void()> procTerminer_;
  bool termine_ = false;
  std::string baseLigneCommande_;
  int rangBaseLigneCommande_ = -1;
  bool optionV_ = false;
  std::vector<std::string> motsIncompris_;
  std::uint32_t modificationsExport_ = 0;
  TXebsSkinData* (*procHabillage_)(int) = nullptr;
};

namespace WinApplicationZem {
// The unit's texts, and TApplicationZem registered as the class of the
// application object.
void Initialiser();
}  // namespace WinApplicationZem

}  // namespace zem
