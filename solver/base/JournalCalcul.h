#pragma once
// The journal of a calculation's writes to the current base: what its safe
// points, its periodic saves and its end write into the tables is one
// change, which the run takes back whole when one of its writes was
// refused, or a series when it has recorded a run: the records, and the
// counters the tables keep beside them (the last Ident given), as they
// were. A periodic save inside a
// run writes the file as the run's last safe point left the tables; a run
// taken back after such a save leaves the tables as before the run and the
// base marked modified, one change the user saves again (the file holds the
// safe point until then).

#include <cstdint>
#include <vector>

#include "store/Xi.h"

namespace zem {

class TUniteTable;

class TJournalCalcul {
 public:
  TJournalCalcul();
  ~TJournalCalcul();
  TJournalCalcul(const TJournalCalcul&) = delete;
  TJournalCalcul& operator=(const TJournalCalcul&) = delete;

  // Everything written since it opened taken back.
  void Annuler();
  // A change was refused since it opened.
  bool ChangementRefuse() const { return Journal_.ChangementRefuse(); }

  // The current base was saved to its file: every run journal open is
  // told (the periodic save calls it).
  static void NoterEnregistrement();

 private:
  // A table's counters when the journal opened.
  struct TCompteurs {
    TUniteTable* Unite = nullptr;
    std::uint32_t DernierIdent = 0;
    std::vector<std::uint32_t> Autres;
  };

  Xi::TJournal Journal_;
  std::vector<TCompteurs> Compteurs_;
  TJournalCalcul* Englobant_;
  bool Enregistre_ = false;
};

}  // namespace zem
