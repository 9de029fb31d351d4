#include "framework/ObjetAPurger.h"

#include "framework/ApplicationCorvane.h"

namespace zem {

TCustomRemovable::~TCustomRemovable() { TApplicationCorvane::RetirerObjetAPurger(this); }

}  // namespace zem
