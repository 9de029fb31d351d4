#pragma once
// A council session copied under a new name to a new first day: its hour
// labels, its courses in the way with their priority, its councils (each a
// new council course with the same teachers, classes and rooms, president
// and duration brought to the new session's day) and their convocations.
// When the new first day falls on the same weekday the unavailabilities of
// the councils and participants and the councils' places may be kept;
// on another weekday they mean nothing there, and are dropped.
//
// The copy is checked step by step: a record refused part way deletes the
// new session with all it had received, and the reason is told, so that no
// half-made session is left.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"

namespace zem::WinDupliquerSession {

struct TOptionsDuplication {
  bool SupprimerIndispos = false;
  bool Depositionner = false;
  bool Permuter = false;
};

// The new session's number; 0 when refused (the reason in `erreur`, in the
// user's words, and nothing left of the copy).
std::uint32_t DupliquerSession(std::uint32_t source, std::string_view nom, TDateTime debut,
                               TOptionsDuplication options, std::string* erreur = nullptr);

// Each day of the session, its first councils go to the end of the day and
// every other council moves as early as it can, so that the councils that
// sat late sit early next term. A day where one council cannot be moved is
// left exactly as it was.
void PermuterConseilsSession(std::uint32_t session);
// One day of the session, by its rank from 0.
void PermuterConseilsDuJour(std::uint32_t session, std::int32_t rang);

void Initialiser();

}  // namespace zem::WinDupliquerSession
