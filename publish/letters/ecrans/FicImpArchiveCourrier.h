#pragma once
// The print of the letters sent (print number 9020100), opened by the
// print command on the display of the letters sent: one line per row the
// display shows, in its order, with its totals when students are shown by
// levels; the kind of addressee and the period in the heading.

#include <cstdint>
#include <string>

#include "framework/DateHeure.h"
#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

// What the print reads of the display when it opens.
struct TInfosImpressionArchive {
  std::uint32_t Niveau = 0;        // 0 to 3
  std::uint8_t Genre = 2;          // 0 teachers, 1 guardians, 2 students
  std::uint32_t NombreLignes = 0;  // the rows shown
  TDateTime Debut = 0, Fin = 0;
  std::string Periode;  // the name of the period chosen; empty: the dates
};

class TFicheImpArchiveCourrier : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpArchiveCourrier(const TInfosImpressionArchive& infos,
                                    QWidget* parent = nullptr);

 private:
  TInfosImpressionArchive infos_;
};

namespace FicImpArchiveCourrier {

inline constexpr std::int32_t NumeroImpression = 9020100;
// The report set up for the rows the display shows. The number of lines.
int PreparerLignes(TQRVCLReport& report, const TInfosImpressionArchive& infos);

void Initialiser();

}  // namespace FicImpArchiveCourrier
}  // namespace zem
