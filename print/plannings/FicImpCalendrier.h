#pragma once
// The print of the school-year calendar (print number 9900001), on one page,
// from a first to a last month of the year, in one of two layouts: one table
// per month (up to twelve small tables, one column a week and one row a day
// of the week, the week numbers and the fortnight row, the days off in grey,
// the weeks A and B coloured or marked with small triangles in black and
// white), or one column per month (one row a day of the month, the days of
// the weeks A and B carrying their week's label on its colour), one to four
// copies of it a page.
//
// What each layout draws is worked out first as a list of cells (their
// rectangles, texts, backgrounds and sides), which the report's column then
// draws: the layouts are checked without a page.

#include <QColor>
#include <QRectF>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zem {

class TQRVCLReport;
class TXebsSkinComboBox;
struct TypeInfosBase;

namespace FicImpCalendrier {

inline constexpr std::int32_t NumeroImpression = 9900001;
// The fewest lines a page must hold for the calendar.
inline constexpr int LignesParPageMinimum = 11;
// The print's own bytes in its settings record (from offset 1004).
inline constexpr std::size_t TailleOptions = 16;

struct TParametres {
  bool NumeroSemaine = false;
  bool Quinzaine = false;
  std::int32_t MoisDebut = 0;   // month offset from the school year's first month
  std::int32_t MoisFin = 11;    // months printed after the first
  bool ColonneParMois = true;
  bool JoursFeriesGrises = false;
  std::int32_t CalendriersParPage = 0;  // copies a page, minus 1
};
// The settings as their bytes and back. A damaged record (a month past the
// year, more than four copies) takes the defaults of those values rather than
// printing months that do not exist; the last month is kept within the year.
std::vector<std::uint8_t> OctetsParametres(const TParametres& p);
TParametres ParametresDOctets(const std::vector<std::uint8_t>& octets);

// The texts of the month lists: the twelve months of the school year that
// starts on `premierJour` from offset `depuis` ("Septembre 2024"...).
std::vector<std::string> ListeMois(TDateTime premierJour, int depuis = 0);
// The months printed after the first once the first moves from k0 to k: the
// last month stays where it was when it can.
std::int32_t MoisFinApresChangement(std::int32_t moisFin, std::int32_t k0, std::int32_t k);

// The kind of a week of the fortnight.
enum class TGenreSemaine : std::uint8_t { Aucun, A, B };

// A day text of the column layout: the day, and after "$#$" its week's label;
// its week's kind, which decides its colour whatever the labels read.
struct TTexteJour {
  std::string Texte;
  TGenreSemaine Genre = TGenreSemaine::Aucun;
};

// What the print knows of the year while it prints.
struct TCalendrier {
  std::uint32_t Cle = 0;  // 0 the table layout, 1 the column layout
  TypeDomaineHebdomadaire SemainesA, SemainesB, AutresSemaines;
  // By weekday (DayOfWeek - 1, Sunday first): the weeks in which that day is
  // a public holiday.
  std::array<TypeDomaineHebdomadaire, 7> Feries{};
  // The column layout's texts: the month names, then row after row one text
  // a printed month.
  std::vector<TTexteJour> Textes;
};

// The week of the school year a date falls in (1 for its first seven days);
// 0 for a date before the year.
int SemaineDeLaDate(TDateTime date, TDateTime premierJour);
// The calendar of the current base for these settings.
TCalendrier ConstruireCalendrier(const TParametres& p);
// The title: "Calendrier scolaire (Année 2024 - 2025)".
std::string Titre();

// One cell the calendar draws.
struct TCellule {
  QRectF Rect;
  std::string Texte;
  Qt::Alignment Alignement = Qt::AlignCenter;
  bool Gras = false;
  double Ecart = 0;  // points added to the report's font size
  QColor Fond = Qt::white;
  int Cotes = 0;  // sides drawn (Cotes::...)
  // The column layout: the week's label, right-aligned.
  std::string Etiquette;
  // The small triangle of black and white: 0 none, 1 a week A (bottom
  // left), 2 a week B (bottom right); its square.
  int Triangle = 0;
  QRectF RectTriangle;
};

// The table of month offset `a` in its rectangle.
std::vector<TCellule> CellulesTableau(const TCalendrier& c, const TParametres& p, int a,
                                      const QRectF& table, bool couleur);
// Every table of the page (the data line's rectangle, stretched to the page's
// bottom).
std::vector<TCellule> CellulesTableaux(const TCalendrier& c, const TParametres& p,
                                       const QRectF& zone, bool portrait, bool couleur);

// The column layout's measures for a page area.
struct TMesuresColonnes {
  int Copies = 1, Mois = 12, Jours = 31;
  bool EnColonnes = false, EnLignes = false;
  double LargeurCopie = 0, HauteurCopie = 0, LargeurMois = 0, HauteurRang = 0;
};
TMesuresColonnes MesuresColonnes(const TParametres& p, int jours, const QRectF& zone,
                                 bool portrait);
// The font size once lowered until a row holds "X" and a month column holds
// "SAM.00" and the longer label; measures in the page's units.
struct TMesureTexte {
  std::function<double(const std::string& texte, double taille)> Largeur, Hauteur;
};
int TailleAjustee(int taille, const TMesuresColonnes& m, const TMesureTexte& mesure);
// The cells of every copy; the titles of the copies when there are several.
std::vector<TCellule> CellulesColonnes(const TCalendrier& c, const TParametres& p,
                                       const QRectF& zone, bool portrait);

// The report set up for the calendar; the number of its lines, -1 when a
// page holds too few lines (said to the user).
int Preparer(TQRVCLReport& report, const TParametres& p);

// The school-year page's print: opens this print through the dispatcher.
bool ImprimerCalendrier();

void Initialiser();
void Finaliser();

}  // namespace FicImpCalendrier

class TFicheImpCalendrier : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpCalendrier(QWidget* parent = nullptr);

  QGroupBox* GroupBoxMoisAImprimer;
  QLabel* LabelDu;
  TXebsSkinComboBox* ComboBoxMoisDebut;
  QLabel* LabelAu;
  TXebsSkinComboBox* ComboBoxMoisFin;
  QGroupBox* GroupBoxContenuDetaille;
  QCheckBox* CheckBoxNumeroSemaine;
  QCheckBox* CheckBoxQuinzaine;
  QLabel* PanelTriangle;
  QCheckBox* CheckBoxJoursFeriesGrises;
  QGroupBox* GroupBoxDisposition;
  QRadioButton* RadioButton1ColParMois;
  QRadioButton* RadioButton1TabParMois;
  QLabel* LabelCalendriersParPage;
  TXebsSkinComboBox* ComboBoxCalendriersParPage;

  const FicImpCalendrier::TParametres& Parametres() const { return parametres_; }
  void EnregistrerParametres();
  void AppliquerDisposition();
  void ComboBoxMoisDebutChange();
  void NoirEtBlancClick();

 private:
  void RemplirMoisFin();
  FicImpCalendrier::TParametres parametres_;
  bool initialisation_ = true;
};

}  // namespace zem
