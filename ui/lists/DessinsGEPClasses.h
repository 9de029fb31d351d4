#pragma once
// The column procedures of the list of the classes with their
// correspondence in the data imported from the national management system:
// the title shared by its columns, and the cell and the entry of the column
// of the class's GEP division (the chooser of a GEP class opens on it).

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/vclliste.h"

namespace zem::DessinsGEPClasses {

// The title of a column at a display position (from 0) in a fixed row of a
// list of that many fixed rows.
std::string TexteTitre(int fixes, int ligne, int position);
void DessinerTitreListeGEPClasses(TZemCustomList& liste, int colonne, int ligne,
                                  TListZemDrawState etat, const QRect& rect);
// The current class's GEP division, black on white.
void DessinerDivisionGEPClasse(TZemCustomList& liste, int colonne, int ligne,
                               TListZemDrawState etat, const QRect& rect);
// The chooser of a GEP class for the current class; the entry goes on only
// for a class that had no division and when something was chosen. Nothing
// on the creation row.
void EditerDivisionGEPClasse(TZemCustomList& liste, int colonne, int ligne, bool& continuer,
                             TypeToucheDeValidation& touche);

// What these procedures ask of the exchange not built yet.
struct TServices {
  // The name of the management system the base comes from. Absent: "GEP".
  std::function<std::string()> NomSystemeGestion;
  // The GEP class chooser run for a class; true when a choice was applied.
  // Absent: nothing chosen.
  std::function<bool(std::uint32_t classe)> ChoisirClasseGEP;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::DessinsGEPClasses
