#pragma once
// The SMS mail merge as an action: whoever offers it (a list display of the
// main window, the council sheet) makes one with the kind of merge to build
// and runs it; running builds the merge, goes no further when it has no
// source of recipients, and opens the SMS sending form, answering whether
// the form was closed with OK. The action is inactive in consultation, and,
// for an action of the lists that needs the students, while the base
// manages none.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/noyau/WinAffichage.h"

namespace zem {

class TInfosPublipostage;

class TXeActionPublipostageSMS : public IActionPublipostage {
 public:
  using TCreerInfos = std::function<std::unique_ptr<TInfosPublipostage>()>;
  TXeActionPublipostageSMS(std::uint8_t disponible, TCreerInfos creerInfos);

  bool EstDisponible() const { return (disponible_ & 1) != 0; }
  // Whether the command that runs it is enabled.
  bool EstActive() const;
  bool Disponible() override { return EstActive(); }
  void Lancer() override { LancerAvec(nullptr); }
  // With the caller's merge, or none (one is made, and freed at the end).
  bool LancerAvec(TInfosPublipostage* infos);
  // The merge made when none is given, built and set to SMS; null when the
  // action knows no kind of merge.
  std::unique_ptr<TInfosPublipostage> Parametres() const;

 private:
  std::uint8_t disponible_;
  TCreerInfos creerInfos_;
};

namespace XeActionPublipostageSMS {

// What the sending form answers once shown modally (installed by the tests
// that run the action without a screen); none: the form itself.
struct TServices {
  std::function<bool(TInfosPublipostage& infos)> Executer;
};
inline TServices Services;

// The main window's displays and the council sheet get their SMS action.
void Initialiser();
void Finaliser();

}  // namespace XeActionPublipostageSMS
}  // namespace zem
