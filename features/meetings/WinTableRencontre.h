#pragma once
// What the planning and the table of a whole meeting session show, without
// their screens: one column per teacher who has meetings in the session
// (those of one class when the meeting displays are filtered on a class),
// ordered by the rank of the teacher's room for the session in the rooms'
// name order when grouping by room, then by the teacher's rank in the
// teachers' name order; and, for the table, one row per student and
// parents met together, with in each teacher's column the meetings of that
// teacher with that family (all of them: a teacher who meets a family twice
// shows both).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zem {

struct TColonneProfesseurRencontre {
  // 0 when the columns are not grouped by room.
  std::int32_t RangSalle = 0;
  std::int32_t RangProfesseur = 0;
  std::uint32_t Professeur = 0;
  // The teacher's room for the session, the default room when none.
  std::uint32_t Salle = 0;
};

struct TLigneTableRencontre {
  std::uint32_t Eleve = 0, Responsable1 = 0, Responsable2 = 0;
  std::string NomEleve, NomResponsable1, NomResponsable2;
  // (column, meeting), sorted: the meetings of the row by teacher column.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Rencontres;
  std::vector<std::uint32_t> RencontresDeLaColonne(std::uint32_t colonne) const;
};

struct TTableRencontres {
  std::vector<TColonneProfesseurRencontre> Colonnes;
  std::vector<TLigneTableRencontre> Lignes;
};

namespace WinTableRencontre {

// The teachers of the session's meetings (of the class, when not 0), in
// column order.
std::vector<TColonneProfesseurRencontre> ColonnesProfesseurs(std::uint32_t session,
                                                             std::uint32_t classe,
                                                             bool parSalle);
// The number of columns just before column i (arriere) or just after it
// with the same room rank.
std::int32_t NombreDeColonnesMemeSalle(const std::vector<TColonneProfesseurRencontre>& colonnes,
                                       std::size_t i, bool arriere);
// The whole table: the columns as above, the rows by student name, then
// the first parent's name (then by record numbers, so that homonyms keep
// their rows).
TTableRencontres ConstruireTable(std::uint32_t session, std::uint32_t classe, bool parSalle);

// The text of a cell: the start of each placed meeting ("17h10"), joined by
// " / "; nothing for meetings not placed.
std::string TexteCellule(const std::vector<std::uint32_t>& rencontres);
// A student's name as the rows show it (name and first name), a parent's
// (name, a blank, first names); cut to the row's widths (25 and 20).
std::string NomEleveLigne(std::uint32_t eleve);
std::string NomResponsableLigne(std::uint32_t responsable);

// The planning's rows: the kind of line before row y of a session starting
// at minute debut (0 a full line on the clock's quarter hours, 1 a half
// line every five minutes, 2 a tick otherwise), and whether the cell of
// minute m carries the red line of an hour's end (never the session's last
// minute).
int SeparateurPlanning(std::int32_t debut, std::int32_t y);
bool FinDHeure(std::int32_t m, std::int32_t debut, std::int32_t duree);

}  // namespace WinTableRencontre
}  // namespace zem
