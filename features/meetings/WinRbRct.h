#pragma once
// The one summary of the meetings the user has selected: the meetings, their
// total length, and for each kind of item (subject, teacher, student,
// parent, room) the items they involve, each with the number of selected
// meetings that involve it. Every meeting view reads it and changes the
// selection through it; the meeting sheet shows it, five lists whose row 0
// is the kind's title.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

enum GenreElementResume : std::uint8_t {
  ResumeMatiere = 0,
  ResumeProfesseur = 1,
  ResumeEleve = 2,
  ResumeResponsable = 3,
  ResumeSalle = 4
};
inline constexpr int NombreGenresResume = 5;

// An item of the summary: a record of its kind's table (0 for the kind's
// title) and the number of selected meetings that involve it.
struct TElementResume {
  std::uint32_t Element = 0;
  std::uint8_t Genre = 0;
  std::int32_t Nombre = 0;
};

struct TResumeSelectionRencontres {
  std::uint32_t DureeTotale = 0;
  // The selected meetings, sorted, without duplicates.
  std::vector<std::uint32_t> Rencontres;
  // By kind in ascending order; in a kind its title first, then its items in
  // the order they were first added.
  std::vector<TElementResume> Elements;
  // 1-based position in Elements of each kind's title, and the number of
  // nodes of the kind, its title included.
  std::uint32_t DebutGenre[NombreGenresResume] = {1, 1, 1, 1, 1};
  std::int32_t NombreGenre[NombreGenresResume] = {};

  std::int32_t NombreElements() const { return static_cast<std::int32_t>(Elements.size()); }
  bool Contient(std::uint32_t rencontre) const;
};

namespace WinRbRct {

// The program's summary (it belongs to no base).
TResumeSelectionRencontres& ResumeSelectionRencontres();

// Empty, with the five titles; the session is the one the views show.
void ReinitialiserResume(TResumeSelectionRencontres& resume, std::uint32_t session);
void AjouterAuResume(std::uint32_t element, std::int32_t nombre, TResumeSelectionRencontres& resume,
                     std::uint8_t genre);
// A node whose count falls to 0 goes; an absent node is ignored.
void RetirerDuResume(std::uint32_t element, std::int32_t nombre, TResumeSelectionRencontres& resume,
                     std::uint8_t genre);
// The meeting with its subject, teacher, student, linked parents and the
// teacher's room in the session (none for the default room); nothing when
// it is in the summary already or is no meeting.
void AjouterRencontreAuResume(std::uint32_t rencontre, TResumeSelectionRencontres& resume);
// The same as adding each of `rencontres` in their order, at a cost that
// does not grow with the summary's size: what a whole session's selection
// takes.
void AjouterRencontresAuResume(const std::vector<std::uint32_t>& rencontres,
                               TResumeSelectionRencontres& resume);
// The reverse; nothing when it is not in the summary. A meeting that is no
// longer a record leaves only the list (its items are not known any more).
void RetirerRencontreDuResume(std::uint32_t rencontre, TResumeSelectionRencontres& resume);
// The meetings of the summary that are still records (a meeting deleted
// elsewhere drops out of it here).
std::vector<std::uint32_t> RencontresDuResume(TResumeSelectionRencontres& resume);

// The node behind row `ligne` of the list of kind `liste` (row 0: the title);
// null outside the summary.
const TElementResume* ElementDeLaLigne(std::int32_t ligne, std::int32_t liste,
                                       const TResumeSelectionRencontres& resume);
// The kind whose range holds the 1-based position, and whether it is that
// kind's title.
std::uint8_t GenreDeLaLigne(std::uint32_t position, const TResumeSelectionRencontres& resume,
                            bool& titre);
// The title of an item kind (its high bit ignored); type 3 marks the
// students of the parents' views. Empty for another kind.
std::string LibelleGenreResume(std::uint8_t genre, std::uint8_t type);

void Initialiser();

}  // namespace WinRbRct
}  // namespace zem
