/*
 * Builds one constant record on the first call and returns the same reference afterwards.
 */
#include "framework/Regional.h"

namespace zem {

const TParametresRegionaux& Regional() {
  // The values are positional and must follow the field order of TParametresRegionaux: two
  // separators swapped would still compile, being plain characters.
  static const TParametresRegionaux francais{
      {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
      {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
      {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.",
       "déc."},
      {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
       "octobre", "novembre", "décembre"},
      '/',
      ':',
      ',',
      '\xA0',
      "dd/mm/yyyy",
      "dddd d mmmm yyyy",
      "hh:nn",
      "hh:nn:ss",
      "\x80",
  };
  return francais;
}

}  // namespace zem
