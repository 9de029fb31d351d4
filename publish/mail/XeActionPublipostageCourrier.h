#pragma once
// The letters' mail merge as an action: its sending form is the letters'
// (TFichePublipostage).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
// The letters to the substitutes of these absences, as the absences grid
// and the replacements' summary send them: true when the sending form was
// closed with OK; false, with no form, while the action is inactive or when
// no absence is given. An absence given twice is sent once.
bool LancerPourAbsences(std::vector<std::uint32_t> absences);

void Initialiser();
void Finaliser();

}  // namespace XeActionPublipostageCourrier
}  // namespace zem
