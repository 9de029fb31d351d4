#pragma once
// The letters' mail merge as an action: its sending form is the letters'
// (TFichePublipostage).

#include <cstdint>
#include <functional>
#include <memory>

#include "publish/mail/XeActionPublipostage.h"

namespace zem {

class TXeActionPublipostageCourrier : public TXeActionPublipostage {
 public:
  TXeActionPublipostageCourrier(std::uint8_t disponible, TCreerInfos creerInfos);

 protected:
  bool Executer(TInfosPublipostage& infos) override;
};

namespace XeActionPublipostageCourrier {

// What the sending form answers once shown modally (installed by the tests
// that run the action without a screen); none: the form itself.
struct TServices {
  std::function<bool(TInfosPublipostage& infos)> Executer;
};
inline TServices Services;

// The action of a list display of the main window (`disponible`: the
// display's flag) and the council sheet's.
std::unique_ptr<TXeActionPublipostageCourrier> CreerPourListe(std::uint8_t disponible);
std::unique_ptr<TXeActionPublipostageCourrier> CreerPourConseil();

void Initialiser();
void Finaliser();

}  // namespace XeActionPublipostageCourrier
}  // namespace zem
