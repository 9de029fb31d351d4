#pragma once
// The print of the course-start report (print number 3020800): every worked
// day of a range of dates that is no public holiday, one after the other,
// each day starting on a new page, its rows grouped by hour (and by site)
// as on screen, with a last column whose title the user chooses, left empty
// to be filled in by hand on paper (a signature). A row is never parted
// from what must follow it on its page: an hour row needs four lines of the
// page, a site row three, a teacher row two; a row that does not fit starts
// the next page, which repeats the day's date with the continuation text and
// the columns' titles.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"
#include "print/lists/WinAffEtatDebutCours.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zem {

class TQRVCLReport;
class TXeSkinMemo;
class TXebsSkinDateEdit;

// One printed line; a new line is blank (every text empty).
struct TLigneImpEtatDebutCours {
  std::string Tag;       // "DateEtJour", "TitreDesColonnes", "Cours", "TotalEtat", "TotalSite",
                         // "EtatDebutDeCours", or empty for a blank line
  std::string TexteJour; // the date line's text; on the titles line the last column's title
  std::string Heure, Site, Salles, Professeur;
};

namespace FicImpEtatDebutCours {

inline constexpr std::int32_t NumeroImpression = 3020800;
// The longest title of the last column.
inline constexpr std::size_t LongueurTitre = 30;
// The fewest lines a page must hold: the day's header (date, blank, titles)
// and the tallest row (an hour row, which needs four lines).
inline constexpr int LignesParPageMinimum = 8;

struct TOptions {
  bool TriParSalle = true;
  std::string Titre;  // the last column's title
};
// The options as the print's own bytes (the sort, then the title as a
// string of 30 characters), and back; a record too short or a length byte
// out of range gives the defaults.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o);
TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets);
std::vector<std::uint8_t> OptionsParDefaut();

// The lines of the days from `debut` to `fin` on pages of `lignesParPage`
// lines, the report of each worked day computed into `etat`. False, with
// nothing built, when a page holds too few lines (said to the user).
bool ConstruireLignes(TLignesImpression<TLigneImpEtatDebutCours>& lignes, TEtatDebutCours& etat,
                      TDateTime debut, TDateTime fin, const TOptions& options, bool avecSites);

// The widths of a page band's columns (tenths of a millimetre) in their
// order, over the printable width: by room hour, site, rooms, teacher, last
// column; by teacher hour, teacher, rooms, site, last column; the site only
// when the base manages sites.
struct TColonneImp {
  int Colonne;  // a report column, or -1 for the last column
  double Largeur;
};
std::vector<TColonneImp> Colonnes(double largeurImprimable, bool triParSalle, bool avecSites);

// The report set up and its lines built for the range and the options.
// The number of lines; -1 when refused.
int Preparer(TQRVCLReport& report, TDateTime debut, TDateTime fin, const TOptions& options);

void Initialiser();

}  // namespace FicImpEtatDebutCours

class TFicheImpEtatDebutCours : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpEtatDebutCours(QWidget* parent = nullptr);

  QGroupBox* GroupBoxTri;
  QRadioButton* TriParSalle;
  QRadioButton* TriParProf;
  QGroupBox* GroupBoxDate;
  QLabel* LabelDU;
  QLabel* LabelAU;
  QGroupBox* GroupBoxRubrique;
  QLabel* LabelRubrique;
  TXebsSkinDateEdit* DateDebut;
  TXebsSkinDateEdit* DateFin;
  TXeSkinMemo* EditTitre;

  const FicImpEtatDebutCours::TOptions& Options() const { return options_; }
  void TriParSalleClick();
  // The options as they stand saved in the print's settings.
  void EnregistrerOptions();

 private:
  FicImpEtatDebutCours::TOptions options_;
};

}  // namespace zem
