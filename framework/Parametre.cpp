/*
 * Destruction withdraws the parameter from the pool, which would otherwise free it again.
 */
#include "framework/Parametre.h"

namespace zem {

TCustomParametre::~TCustomParametre() { TApplicationCorvane::RetirerObjetAPurger(this); }

}  // namespace zem
