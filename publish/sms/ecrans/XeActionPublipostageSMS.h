#pragma once
// The SMS mail merge as an action: its sending form is the SMS one
// (TFicheEditionEtEnvoiSMS). The module gives the main window's displays and
// the council sheet their merge actions, the letters' and the SMS'.

#include <cstdint>
#include <functional>

#include "publish/mail/XeActionPublipostage.h"

namespace zem {

class TXeActionPublipostageSMS : public TXeActionPublipostage {
 public:
  TXeActionPublipostageSMS(std::uint8_t disponible, TCreerInfos creerInfos);

 protected:
  bool Executer(TInfosPublipostage& infos) override;
};

namespace XeActionPublipostageSMS {

// What the sending form answers once shown modally (installed by the tests
// that run the action without a screen); none: the form itself.
struct TServices {
  std::function<bool(TInfosPublipostage& infos)> Executer;
};
inline TServices Services;

// The main window's displays and the council sheet get their merge actions.
void Initialiser();
void Finaliser();

}  // namespace XeActionPublipostageSMS
}  // namespace zem
