/*
 * Implements the visitors' actions on one object; each returns false, so the walk reaches every
 * object.
 */
#include "framework/TraiterInstance.h"

#include "framework/Tracable.h"

namespace zem {

bool TCustomTraiterInstance::Traiter(TObject* /*instance*/) { return false; }

bool TTracerInstance::Traiter(TObject* instance) {
  auto* tracable = dynamic_cast<ITracable*>(instance);
  if (tracable == nullptr) return false;
  if (ModeResume) {
    // Tested on the text gathered so far, so a leading empty summary adds no separator.
    if (!Texte.empty()) Texte += "\r\n";
    Texte += tracable->Resume();
  } else {
    Texte += tracable->Tracer(Detail, Traceur);
  }
  return false;
}

bool TCompterInstances::Traiter(TObject* /*instance*/) {
  ++Nombre;
  return false;
}

bool TSupprimerInstances::Traiter(TObject* instance) {
  delete instance;
  return false;
}

}  // namespace zem
