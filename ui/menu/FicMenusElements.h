#pragma once
// The items of the main menu's two bars as data: for each item, in menu
// order, its bar, its depth (0 a menu of the bar, 1 an item of it, 2 an item
// of a sub-menu), its component name, its caption in the form, the key whose
// text replaces that caption, the handler its click runs (by name), its Tag,
// its shortcut, the key whose text gives the shortcut's letter, and whether it
// is hidden at first. A separator's caption is "-". The main menu form builds
// its bars from this table (FicMenus).

#include <cstdint>
#include <span>

#include "framework/Traduction.h"

namespace zem::FicMenusElements {

enum class TBarre : std::uint8_t { Charge, Debut };

// How the caption shown is made.
enum class TLegende : std::uint8_t {
  Cle,               // the key's text (the form's caption when there is no key)
  QuatreBlancs,      // four blanks, then the key's text
  NomSysteme,        // the name of the national management system
  GEP,               // "GEP"
  SconetSts,         // "SCONET / STS"
  ConstruireDepuis,  // the key's text, a blank, the national system's name, " ..."
  MEF,               // the key's text, or the national system's variant
  Points,            // the key's text, then " ..."
};

struct TElement {
  TBarre Barre;
  std::uint8_t Niveau;
  const char* Nom;
  const char* Legende;
  const char* Cle;
  TLegende Calcul;
  const char* Gestionnaire;
  std::int32_t Tag;
  const char* Raccourci;     // "Ctrl+O", "Ctrl+Shift+M" (null: none)
  const char* CleRaccourci;  // the key whose first character makes Ctrl+character
  bool Cache;
};

std::span<const TElement> Elements();

// The French texts of the keys of the items.
std::span<const Traduction::TTexte> Textes();

}  // namespace zem::FicMenusElements
