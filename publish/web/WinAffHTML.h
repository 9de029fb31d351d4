#pragma once
// What the web pages window shows and does on the table of published
// pictures of a kind: its two lists (the timetables changed since they were
// written and the others), each sorted by two columns the user chooses, the
// deletion of pictures with the pages they leave without a picture, and the
// pictures to draw again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "publish/web/WinHTML.h"

namespace zem {

// One picture to draw again.
class TFichierARegenerer {
 public:
  std::uint8_t GenreImage = WinHTML::ImagePeriode;
  std::uint8_t GenrePublication = WinHTML::GenreProfesseurs;
  std::uint32_t Ressource = 0;
  TypeDomaineHebdomadaire Semaines{};
  std::optional<std::uint32_t> Periode;
  // The days the picture shows (a council session's page: its dates).
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  void FixerGenreImage(std::uint8_t genre) { GenreImage = genre; }
  void FixerGenrePublication(std::uint8_t genre) { GenrePublication = genre; }
  void FixerRessource(std::uint32_t ressource) { Ressource = ressource; }
  void FixerSemaines(const TypeDomaineHebdomadaire& semaines) { Semaines = semaines; }
  void FixerPeriode(std::optional<std::uint32_t> periode) { Periode = periode; }
  void FixerDates(TDateTime debut, TDateTime fin) {
    DateDebut = debut;
    DateFin = fin;
  }
};

namespace WinAffHTML {

// The columns of the lists.
inline constexpr const char* ColonneInfos = "Infos";
inline constexpr const char* ColonneNom = "Nom";
inline constexpr const char* ColonnePeriode = "Periode";
inline constexpr const char* ColonneDateD = "DateD";
inline constexpr const char* ColonneDateF = "DateF";

// The pictures of a kind and list (changed or not) given the sort keys of
// two columns (the newest file first for "Infos"); their number.
std::uint32_t Trier(std::uint8_t genre, bool modifie, const std::string& colonne1,
                    const std::string& colonne2);
// The list's first rank in the order of the lists (index 2), and its
// number of rows; the record of its row n (from 1), 0 when none.
std::uint32_t PremierRang(std::uint8_t genre, bool modifie);
std::uint32_t NombreLignes(std::uint8_t genre, bool modifie);
std::uint32_t ImageDeLaLigne(std::uint8_t genre, bool modifie, std::uint32_t ligne);

// The pictures of those records deleted, then their records and the pages
// their resources are left without; once the kind has no picture left, its
// list and frameset pages go and the index pages are written again. The
// number of pictures deleted.
std::uint32_t SupprimerImages(std::uint8_t genre, const std::vector<std::uint32_t>& images);

// The record of the period at a position (from 1) of the periods' week
// order; 0 for none.
std::uint32_t PeriodeAuRang(std::uint32_t rang);

// The pictures of those records to draw again, with their period (the
// record of the period at their position of the periods' week order).
std::vector<TFichierARegenerer> FichiersARegenerer(const std::vector<std::uint32_t>& images);

}  // namespace WinAffHTML
}  // namespace zem
