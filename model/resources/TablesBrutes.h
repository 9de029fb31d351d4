#pragma once
// What the tables read of the council sessions and class councils while
// those tables are kept as the bytes of the file: the few values they
// need, taken at their offsets in the file record. The units of those
// tables, once written, give them instead.

#include <cstdint>

#include "framework/DateHeure.h"

namespace zem::TablesBrutes {

// A council session (SESSIONCONSEIL): its first and last days, the
// timetable place at which its days begin, its places per hour and per
// day, its worked days and its places in all.
struct TInfosSessionConseil {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::int32_t PlaceRelativeAZem = 0;
  std::int32_t PlacesParHeure = 0;
  std::int32_t DureeParJour = 0;
  std::int32_t JoursDansSession = 0;
  std::int32_t PlacesDansSession = 0;
};

// The values of a session of the current base, position kept; false when the
// number is no session, or its first or last day no date the program handles.
bool InfosSessionConseil(std::uint32_t session, TInfosSessionConseil& infos);
// The current session (0 for none).
std::uint32_t SessionConseilCourante();
// The session of a class council (CONSEILDECLASSE), position kept; 0 when
// the council or its session is no record.
std::uint32_t SessionDuConseilDeClasse(std::uint32_t conseil);
}  // namespace zem::TablesBrutes
