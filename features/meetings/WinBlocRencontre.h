#pragma once
// A meeting block: one rectangle drawn on a meetings grid. It stands for a
// group of meetings of one column that overlap (kind 0), for the meeting
// the user picked and drags or stretches (kind 1, 2 while its length is
// being dragged), or for the frame of the picked meeting's best place
// (kind 3). Its place is a grid minute (the grid's own scale, see
// WinGrilleRencontre) and its length a number of rows.
//
// What a block shows is worked out here, without a screen: its colours from
// the wishes, its lines of information in the order the user chose, where
// its rows lie in its column; the grid's screen draws it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/meetings/WinPlanningRencontres.h"

namespace zem {

class TZemJourneeRencontre;

enum GenreBlocRencontre : std::uint8_t {
  BlocGroupe = 0,
  BlocCourant = 1,
  BlocRedimensionne = 2,
  BlocMeilleurePlace = 3
};

class TBlocRencontre {
 public:
  TBlocRencontre(std::uint8_t genre, TZemJourneeRencontre* journee)
      : Genre(genre), Journee(journee) {}

  std::uint8_t Genre;
  TZemJourneeRencontre* Journee;
  std::int32_t Place = 0;
  std::int32_t Duree = 0;
  // Sorted meeting numbers.
  std::vector<std::uint32_t> Rencontres;
  // The place when loaded from its meetings; 1440 when the first is not placed.
  std::int32_t PlaceOrigine = 1440;
  std::int32_t DureeOrigine = 0;
  bool Visible = false;

  std::size_t NombreRencontres() const { return Rencontres.size(); }
  // Several meetings at once: the block shows a conflict.
  bool EstConflit() const { return Rencontres.size() > 1; }
  void ViderRencontres() { Rencontres.clear(); }
  // Adds meetings (kept sorted, once each) and reloads place and length.
  void DefinirRencontre(std::uint32_t rencontre);
  void DefinirListeRencontres(const std::vector<std::uint32_t>& liste);
  // Place and length from the meetings: from the first meeting's place to
  // the latest end; a first meeting not placed stands at its best place (0
  // without one) and its PlaceOrigine is 1440.
  void ActualiserDepuisRencontres();
  // Whether it is drawn at all.
  bool EstDessinable() const;
  // The first row and the row count it takes in its column's cells (the
  // hour layout counts rows within the hour); false when not drawn.
  bool Lignes(std::int32_t& premiere, std::int32_t& nombre) const;
};

namespace WinBlocRencontre {

// The block's background: silver, or the wish of the grid's own side.
std::uint32_t CouleurFond(std::uint32_t rencontre, std::uint8_t cote, bool afficherDesiderata);
// The corner's colour (the other side's wish) when the two wishes differ
// and the wishes are shown; false when no corner is drawn.
bool CouleurCoin(std::uint32_t rencontre, std::uint8_t cote, bool afficherDesiderata,
                 std::uint32_t& couleur);
// 3 when the meeting's teacher has no room in the session, else 4.
int NombreLignesInformation(std::uint32_t rencontre);
// The text of information line `ligne` of a meeting for a side; parent:
// the column's single parent (0 with two or none).
std::string TexteLigneRencontre(std::uint32_t rencontre, int ligne, std::uint8_t cote,
                                std::uint32_t parent,
                                const TConfigurationPlanningRencontres& configuration);
// The lines in the order drawn (empty lines left out), and the first
// line's offset in rows when the meeting is longer than its lines.
std::vector<std::string> LignesRencontre(std::uint32_t rencontre, std::uint8_t cote,
                                         std::uint32_t parent,
                                         const TConfigurationPlanningRencontres& configuration,
                                         std::int32_t& decalage);

}  // namespace WinBlocRencontre
}  // namespace zem
