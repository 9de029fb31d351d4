#pragma once
// A mail merge as an action: whoever offers it (a list display of the main
// window, the council sheet, the replacements' summary, the absences grid)
// makes one with the kind of merge to build and runs it; running builds the
// merge, goes no further when it has no source of recipients, and opens the
// sending form of its support, answering whether the form was closed with
// OK. The action is inactive in consultation, and, for an action of the
// lists that needs the students, while the base manages none.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/noyau/WinAffichage.h"

namespace zem {

class TInfosPublipostage;

class TXeActionPublipostage : public IActionPublipostage {
 public:
  using TCreerInfos = std::function<std::unique_ptr<TInfosPublipostage>()>;
  // The support: 0 letters, 1 SMS.
  TXeActionPublipostage(std::uint8_t disponible, TCreerInfos creerInfos, std::uint8_t support);

  bool EstDisponible() const { return (disponible_ & 1) != 0; }
  // Whether the command that runs it is enabled.
  bool EstActive() const;
  bool Disponible() override { return EstActive(); }
  void Lancer() override { LancerAvec(nullptr); }
  // With the caller's merge, or none (one is made, and freed at the end):
  // true when the sending form was closed with OK.
  bool LancerAvec(TInfosPublipostage* infos);
  // The merge made when none is given, built and set to the support; null
  // when the action knows no kind of merge.
  std::unique_ptr<TInfosPublipostage> Parametres() const;

 protected:
  // Opens the sending form on a merge that has a source.
  virtual bool Executer(TInfosPublipostage& infos) = 0;

 private:
  void Preparer(TInfosPublipostage& infos) const;
  std::uint8_t disponible_;
  TCreerInfos creerInfos_;
  std::uint8_t support_;
};

}  // namespace zem
