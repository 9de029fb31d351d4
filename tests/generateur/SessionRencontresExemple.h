#pragma once
// The parents' evening of the sample base, which the sample program writes
// and the meetings' tests place: a Thursday ten weeks into the year, a
// session of four hours from 16h30 in meetings of 5 minutes, a pause of
// 5 minutes between two meetings of one parent. Every class takes part, but
// a family asks to meet three of the student's teachers only (those asked
// least so far, so that no teacher is asked for more than five sixths of
// his places), as a real school's evening is sized: the calculation then
// places every meeting.

#include <cstdint>

namespace zem::generateur {

// The session's number, made current, its meetings extracted; 0 when a
// record was refused.
std::uint32_t SessionRencontresExemple();

}  // namespace zem::generateur
