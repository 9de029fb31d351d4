#pragma once
// The teaching lost to a council session: while a council is held its
// compulsory people cannot teach, so every lesson of theirs that overlaps
// a placed council of the session is listed per class or part of class
// with the time lost, grouped with subtotals by class, day, teachers or
// subject.

#include <cstdint>
#include <vector>

namespace zem::WinAffBilanSession {

struct TLigneBilanSession {
  bool Visible = true;
  std::uint32_t Matiere = 0;  // 1 when the course has none; 0 on a subtotal but by subject
  std::uint32_t Cours = 0;    // 0 on a subtotal
  std::uint32_t Classe = 0;   // a part's class; 0 on a subtotal by day or teachers
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 2;  // 2 class, 3 part of class
  std::int32_t DureeNonAssuree = 0;
  std::int32_t PlaceSession = -1;
  std::vector<std::uint32_t> Professeurs;  // ranks in the teachers' name order, sorted
  std::vector<std::uint32_t> NumerosProfesseurs;  // the teachers themselves, in that order
  std::uint32_t ValeurTri = 0;
  bool EstSousTotal() const { return Cours == 0; }
};

// The session places an occurrence from s for l loses to a council at
// `place` for `duree`: what they share, the whole council when the lesson
// spans it.
std::int32_t DureePerdue(std::int32_t s, std::int32_t l, std::int32_t place, std::int32_t duree);

// Columns: 1 class, 2 day, 3 lesson length, 4 time lost, 5 priority,
// 6 teachers, 7 subject. The rows in their shown order, subtotals ahead of
// their detail rows; with `cumule` only the subtotals are visible.
std::vector<TLigneBilanSession> ConstruireBilanSession(std::uint32_t session, int colonneTri, bool cumule);

// The sort column after a click on column c (3 and 5 keep the old one).
int ColonneTriApresClic(int ancienne, int c);

}  // namespace zem::WinAffBilanSession
