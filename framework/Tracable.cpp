/*
 * Builds an object's trace block as text while the sink writes the same lines, falling back on the
 * default sink when none is given.
 */
#include "framework/Tracable.h"

namespace zem {

std::string TracerBloc(const TObject& objet, ITracable& tracable, std::uint8_t detail,
                       TCustomTraceur* traceur) {
  if (!tracable.GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string texte = traceur->Ouvrir("classe", objet.NomClasse());
  {
    // The depth comes back to where it was even when a trace raises.
    struct Profondeur {
      TCustomTraceur* t;
      int avant;
      ~Profondeur() { t->SetIndentation(avant); }
    } profondeur{traceur, traceur->Indentation()};
    // Computed from the saved depth, so a nested block starting at depth 1 writes its contents at
    // 2 and returns to 1.
    traceur->SetIndentation(profondeur.avant + 1);
    texte += tracable.TracerProprietes(traceur);
    texte += tracable.TracerContenu(detail, traceur);
  }
  texte += traceur->Fermer("classe");
  return texte;
}

std::string TCustomTracable::TracerObjet(TObject* instance, std::uint8_t detail,
                                         TCustomTraceur* traceur) {
  // A null instance also casts to null and gives an empty text.
  auto* tracable = dynamic_cast<ITracable*>(instance);
  return tracable ? tracable->Tracer(detail, traceur) : std::string();
}

}  // namespace zem
