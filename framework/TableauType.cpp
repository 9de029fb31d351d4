/*
 * Raises the typed array's position error and builds its trace blocks, joining the opening,
 * content and closing text, without depending on the element type.
 */
#include "framework/TableauType.h"

#include "framework/Format.h"

namespace zem::TableauType {

void ErreurPosition(std::int64_t position) {
  throw EListError(Format("Indice de liste hors limites (%d)", static_cast<long long>(position)));
}

const char* TexteBooleen(bool valeur) { return valeur ? "True" : "False"; }

std::string TracerElement(const char* nomType, const std::string* valeur, TCustomTraceur* traceur) {
  // Chosen once, before Ouvrir, so the whole block goes to one sink.
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->Ouvrir("Element", nomType);
  const int profondeur = traceur->Indentation();
  traceur->SetIndentation(profondeur + 1);
  if (valeur) texte += traceur->EcrireValeur("Valeur", *valeur);
  traceur->SetIndentation(profondeur);
  texte += traceur->Fermer("Element");
  return texte;
}

std::string TracerElementObjet(const char* nomType, TObject* objet, std::uint8_t detail,
                               TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->Ouvrir("Element", nomType);
  // The saved depth is put back rather than decremented, so Fermer runs at Ouvrir's level whatever
  // the nested trace did: opened at 2, content at 3, closed at 2.
  const int profondeur = traceur->Indentation();
  traceur->SetIndentation(profondeur + 1);
  texte += TCustomTracable::TracerObjet(objet, detail, traceur);
  traceur->SetIndentation(profondeur);
  texte += traceur->Fermer("Element");
  return texte;
}

}  // namespace zem::TableauType
