/*
 * Prints the school calendar, either as one table a month or as one column a month, and holds the
 * form that sets it up. The form keeps a TParametres, saves it as bytes at each change and passes
 * it to Preparer. Preparer builds a TCalendrier once and installs drawing callbacks that share it;
 * on the first data line of a page they compute a list of TCellule and paint it with Dessiner.
 * Months are handled throughout as offsets 0 to 11 from the month in which the school year starts,
 * and MoisFin is itself counted from MoisDebut.
 */
#include "print/plannings/FicImpCalendrier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "calendar/ecrans/FicAnneeScolaire.h"
#include "framework/Calendrier.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionCalendrier {

using Traduction::Traduire;
using FicImpCalendrier::TCellule;
using FicImpCalendrier::TGenreSemaine;
using FicImpCalendrier::Titre;

const Traduction::TTexte TextesImpCalendrier[] = {
    {"FicImpCalendrierImpressionCalendrier", "Impression des calendriers"},
    {"FicImpCalendrierCalendrierScolaire", "Calendrier scolaire"},
    {"FicImpCalendrierUneColonneParMois", "Une colonne par mois"},
    {"FicImpCalendrierUnTableauParMois", "Un tableau par mois"},
    {"FicImpCalendrierLabelNbCalendrierParPage", "Nombre de calendriers par page :"},
    {"FicImpCalendrierImprimerNumeroSemaine", "Imprimer les numéros de semaine"},
    {"FicImpCalendrierJoursFeriesGrises", "Griser les jours sans semaine"},
    {"FicImpCalendrierMoisAImprimer", "Mois à imprimer"},
    {"FicImpCalendrierImprimerTriangle", "Marquer les semaines A et B d'un triangle"},
    {"FicImpCalendrierImprimerCouleurDesSemaines", "Imprimer la couleur des semaines A et B"},
    {"FicImpCalendrierNoSem", "N° sem."},
    {"FicImpCalendrierAbrevQuinzaine", "Qz."},
    {"FicImpCalendrierAbrevSemaineFeriee", "Vac."},
    {"WinImpressionContenu", "Contenu"},
    {"WinConstde", "de"},
    {"WinConstA", "à"},
    {"WinConstAnnee", "Année"},
};

using VclQrBande::Argent;

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
TDateTime PremierJour() { return std::floor(Infos().DateDebutAnnee); }
TDateTime DernierJour() { return std::floor(Infos().DateFinAnnee); }
// Both ends belong to the year; the bounds are whole days, so a date with a time on the last day
// would fall outside.
bool DansLAnnee(TDateTime d) { return d >= PremierJour() && d <= DernierJour(); }

// A week's colour of the base (red in the low byte).
QColor CouleurSemaine(TGenreSemaine g) {
  // Whatever is not A takes the colour of B, so callers have to rule out Aucun first.
  const std::uint32_t c = Infos().CouleursSemaines[g == TGenreSemaine::A ? 0 : 1];
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// As with the colour, Aucun would get the name of B; callers test for it before asking.
std::string LibelleSemaine(TGenreSemaine g) {
  return g == TGenreSemaine::A ? Infos().NomSemaineA.str() : Infos().NomSemaineB.str();
}

// The month and year of month offset a of the school year.
void MoisDeLOffset(int a, int& mois, int& annee) {
  int a0 = 0, m0 = 0, j0 = 0;
  DecodeDate(PremierJour(), a0, m0, j0);
  // For a year starting in September, offset 4 gives (9 + 4 - 1) % 12 + 1 = 1, January, and 13 >
  // 12 adds one to the year. A single year step is enough for offsets 0 to 11.
  mois = (m0 + a - 1) % 12 + 1;
  annee = a0 + (m0 + a > 12 ? 1 : 0);
}

std::string NomMois(int mois) {
  std::string t;
  TMethodesCalendrier::NomDuMois(mois, true, t, true);
  return t;
}

// Lines are counted from 0 with the fixed ones first: 2 fixed lines and 40 data lines make 41 the
// last.
int DerniereLigne(const TQRVCLReport& r) {
  return static_cast<int>(r.LignesFixes + r.LignesParPage) - 1;
}

// The order is the stacking order: the background first, then the texts, the borders and the
// triangle, so the fill covers none of them. The text and the label share one rectangle, the label
// being pushed to the right.
void Dessiner(TQRVCLBande& b, const TCellule& c, const QImage& triangle) {
  b.RemplirFond(c.Rect, c.Fond);
  if (!c.Texte.empty()) {
    b.DefinirPolice(Qt::black, c.Gras, c.Ecart);
    b.EcrireTexte(c.Rect, c.Alignement | Qt::AlignVCenter, c.Texte);
  }
  if (!c.Etiquette.empty()) {
    b.DefinirPolice(Qt::black, c.Gras, c.Ecart);
    b.EcrireTexte(c.Rect, Qt::AlignRight | Qt::AlignVCenter, c.Etiquette);
  }
  if (c.Cotes != 0) b.TracerBordures(c.Rect, c.Cotes);
  if (c.Triangle != 0) b.Report().DessinerImage(b, c.RectTriangle, QColor(), triangle);
}

// The title over the fixed lines: two lines centred without a page header,
// the first alone (left-aligned in the table layout) with one.
void DessinerTitre(TQRVCLBande& b, const QRectF& r, bool centre) {
  const TQRVCLReport& rep = b.Report();
  const bool entete = rep.ImprimeEnteteDePage;
  // Takes one fixed line with a page header and two without, the same numbers Preparer puts in
  // LignesFixes.
  const QRectF zone = b.RectLignes(r, 0, entete ? 0 : 1);
  b.DefinirPolice(Qt::black, true, 1);
  b.EcrireTexte(zone, (centre || !entete ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                Titre());
}

}  // namespace ImpressionCalendrier

namespace FicImpCalendrier {

using namespace ImpressionCalendrier;

namespace {

// Writes the low byte first, through an unsigned value so that the shifts are well defined for
// negative numbers too. The caller makes sure that four bytes are available from o on.
void Ecrire32(std::vector<std::uint8_t>& v, std::size_t o, std::int32_t x) {
  const auto u = static_cast<std::uint32_t>(x);
  for (std::size_t i = 0; i < 4; ++i) v[o + i] = static_cast<std::uint8_t>(u >> (8 * i));
}
std::int32_t Lire32(const std::vector<std::uint8_t>& v, std::size_t o) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(v[o + i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

}  // namespace

// Fixed layout: flags at 0, 1, 10 and 11, and 32-bit numbers at 2, 6 and 12. The offsets must stay
// equal to those in ParametresDOctets, or options already saved would be read back wrongly.
std::vector<std::uint8_t> OctetsParametres(const TParametres& p) {
  std::vector<std::uint8_t> v(TailleOptions, 0);
  v[0] = p.NumeroSemaine ? 1 : 0;
  v[1] = p.Quinzaine ? 1 : 0;
  Ecrire32(v, 2, p.MoisDebut);
  Ecrire32(v, 6, p.MoisFin);
  v[10] = p.ColonneParMois ? 1 : 0;
  v[11] = p.JoursFeriesGrises ? 1 : 0;
  Ecrire32(v, 12, p.CalendriersParPage);
  return v;
}

TParametres ParametresDOctets(const std::vector<std::uint8_t>& octets) {
  const TParametres defaut;
  // A block that is too short is dropped as a whole, not read in part, so the fixed offsets below
  // are all within the data.
  if (octets.size() < TailleOptions) return defaut;
  TParametres p;
  p.NumeroSemaine = octets[0] != 0;
  p.Quinzaine = octets[1] != 0;
  p.MoisDebut = Lire32(octets, 2);
  p.MoisFin = Lire32(octets, 6);
  p.ColonneParMois = octets[10] != 0;
  p.JoursFeriesGrises = octets[11] != 0;
  p.CalendriersParPage = Lire32(octets, 12);
  // The month offsets index the year's months and the copies the page's
  // places: a value out of its range would print what does not exist.
  if (p.MoisDebut < 0 || p.MoisDebut > 11) p.MoisDebut = defaut.MoisDebut;
  if (p.MoisFin < 0 || p.MoisFin > 11) p.MoisFin = defaut.MoisFin;
  // MoisFin counts months after MoisDebut, so their sum may not pass 11: a start of 8 with 5 more
  // months is brought down to 3.
  p.MoisFin = std::min(p.MoisFin, 11 - p.MoisDebut);
  // The stored number is one less than the copies: 0 to 3 stand for one to four calendars on a
  // page.
  if (p.CalendriersParPage < 0 || p.CalendriersParPage > 3)
    p.CalendriersParPage = defaut.CalendriersParPage;
  return p;
}

// Lists the months from offset depuis to the end of the year, so index 0 is the month at that
// offset. For a September start, depuis 3 gives nine entries, from December to August; a negative
// value counts as 0.
std::vector<std::string> ListeMois(TDateTime premierJour, int depuis) {
  int a0 = 0, m0 = 0, j0 = 0;
  DecodeDate(std::floor(premierJour), a0, m0, j0);
  std::vector<std::string> v;
  for (int k = std::max(depuis, 0); k < 12; ++k)
    v.push_back(NomMois((m0 + k - 1) % 12 + 1) + " " + std::to_string(a0 + (m0 + k > 12 ? 1 : 0)));
  return v;
}

// Keeps the last month where it was when the first one moves. From start 2 with 5 more months
// (last offset 7), a start of 4 gives 3 and a start of 0 gives 7. When the start passes the old
// last month, a single month is left.
std::int32_t MoisFinApresChangement(std::int32_t moisFin, std::int32_t k0, std::int32_t k) {
  const std::int32_t d = std::abs(k - k0);
  if (k > k0) return moisFin > d ? moisFin - d : 0;
  return std::min(moisFin + d, 11 - k);
}

// Counts blocks of seven days from the first day of the year, whatever weekday that is: days 0 to
// 6 are week 1 and day 7 opens week 2. Dates before the year give 0.
int SemaineDeLaDate(TDateTime date, TDateTime premierJour) {
  const double ecart = std::floor(date) - std::floor(premierJour);
  if (ecart < 0) return 0;
  return 1 + static_cast<int>(ecart) / 7;
}

namespace {

// A is tested first, so a week found in both sets counts as A.
TGenreSemaine GenreDeLaSemaine(const TCalendrier& c, int semaine) {
  if (c.SemainesA.Contient(semaine)) return TGenreSemaine::A;
  if (c.SemainesB.Contient(semaine)) return TGenreSemaine::B;
  return TGenreSemaine::Aucun;
}

bool FerieDeSaSemaine(const TCalendrier& c, TDateTime x) {
  // Reads what ConstruireCalendrier fills: the sets are indexed by weekday less one and hold week
  // numbers from SemaineDeLaDate. Both sides must number weekdays and weeks alike.
  return c.Feries[static_cast<std::size_t>(DayOfWeek(x) - 1)].Contient(
      SemaineDeLaDate(x, PremierJour()));
}

// The months printed: their offsets.
std::vector<int> MoisImprimes(const TParametres& p) {
  std::vector<int> v;
  // The end is included, so MoisFin 0 prints one month; the limit of 11 keeps the list inside the
  // school year.
  for (int a = p.MoisDebut; a <= std::min(p.MoisDebut + p.MoisFin, 11); ++a) v.push_back(a);
  return v;
}

}  // namespace

TCalendrier ConstruireCalendrier(const TParametres& p) {
  const TypeInfosBase& infos = Infos();
  TCalendrier c;
  c.SemainesA = infos.SemainesQ1;
  c.SemainesB = infos.SemainesQ2;
  // What remains of weeks 1 to 52 once the A and B weeks are taken out.
  c.AutresSemaines = TypeDomaineHebdomadaire::Intervalle(1, 52) - c.SemainesA - c.SemainesB;
  const TDateTime premier = PremierJour();
  WinJourFerie::Unite().Parcourir(WinJourFerie::IndexDateDebut, [&] {
    const TJourFerie& f = *WinJourFerie::Unite().Tampon();
    // Walks a holiday day by day, both ends included, because its days belong to different weekday
    // sets.
    for (TDateTime d = std::floor(f.DateDebut); d <= std::floor(f.DateFin); d += 1) {
      // Days before the school year fall in no week.
      if (d < premier) continue;
      const int w = SemaineDeLaDate(d, premier);
      // The days go forward, so once past the last week kept the rest of this holiday would be
      // past it too.
      if (w > 55) break;
      const int jour = WinJoursOuvres::JourDeLaSemaineDeLIndice(
          NetBase::BaseCourante, WinJoursOuvres::IndiceDuJourDeLaDate(d));
      // The weekday less one is an array index, so a result outside 1 to 7 is passed over.
      if (jour >= 1 && jour <= 7) c.Feries[static_cast<std::size_t>(jour - 1)].Inclure(w);
    }
    return false;
  });
  // The table layout works from the week and holiday sets alone; the texts below serve the column
  // layout.
  if (!p.ColonneParMois) return c;
  c.Cle = 1;
  const std::vector<int> mois = MoisImprimes(p);
  int jours = 0;
  for (int a : mois) {
    int mo = 0, an = 0;
    MoisDeLOffset(a, mo, an);
    c.Textes.push_back({NomMois(mo), TGenreSemaine::Aucun});
    // The longest month printed sets the number of rows for them all.
    jours = std::max(jours, JoursDansMois(an, mo));
  }
  // Filled row by row, with one entry per month in each. Together with the heading row this makes
  // months × (days + 1) entries, which CellulesColonnes checks and uses to find the number of days
  // again.
  for (int k = 0; k < jours; ++k)
    for (int a : mois) {
      int mo = 0, an = 0;
      MoisDeLOffset(a, mo, an);
      TTexteJour t;
      // A shorter month still adds an empty text for its missing days; without it the following
      // months would slip by one column.
      if (k < JoursDansMois(an, mo)) {
        const TDateTime x = EncodeDate(an, mo, k + 1);
        t.Texte = Regional().NomsJoursCourts[static_cast<std::size_t>(DayOfWeek(x) - 1)] + " " +
                  FormatDateTime("dd", x);
        // The week's label is given only to days inside the year that are worked and not a
        // holiday; a day without it is the one the grey option fills.
        if (DansLAnnee(x) && WinJoursOuvres::EstJourCocheALaDate(infos.JoursOuvres, x) &&
            !FerieDeSaSemaine(c, x)) {
          const TGenreSemaine g =
              GenreDeLaSemaine(c, TMethodesCalendrier::NumeroSemaine(false, x, premier));
          if (g != TGenreSemaine::Aucun) {
            // The mark separates the day from the week's name within one text, and
            // CellulesColonnes cuts there again. Genre is set along with it because the cell's
            // colour is taken from it.
            t.Texte += "$#$" + LibelleSemaine(g);
            t.Genre = g;
          }
        }
      }
      c.Textes.push_back(std::move(t));
    }
  return c;
}

std::string Titre() {
  // The second year is read 363 days after the first day: a start on 1 September 2024 leads to 30
  // August 2025 and "2024 - 2025", while a start on 1 January shows the same year twice.
  return Traduire("FicImpCalendrierCalendrierScolaire") + " (" + Traduire("WinConstAnnee") + " " +
         FormatDateTime("yyyy", PremierJour()) + " - " +
         FormatDateTime("yyyy", PremierJour() + 363) + ")";
}

std::vector<TCellule> CellulesTableau(const TCalendrier& c, const TParametres& p, int a,
                                      const QRectF& table, bool couleur) {
  const TypeInfosBase& infos = Infos();
  const TDateTime premier = PremierJour();
  // One row for the month, one for the fortnight and seven for the days, plus one for the week
  // numbers when asked for.
  const int L = p.NumeroSemaine ? 10 : 9;
  // Sizes are rounded down to whole units, so the rows and columns together never exceed the
  // table's rectangle.
  const double s = std::floor(table.height() / L);
  const double w = std::floor(table.width() / 7);
  int mo = 0, an = 0;
  MoisDeLOffset(a, mo, an);
  const TDateTime debutMois = EncodeDate(an, mo, 1);
  TDateTime d0 = debutMois;
  // Steps back to the first day of the week that contains the 1st. The limit of seven steps ends
  // the loop even if the base's first weekday matches no day.
  for (int i = 0; i < 7 && DayOfWeek(d0) != infos.PremierJourDeLaSemaine; ++i) d0 -= 1;
  const TDateTime finMois = debutMois + JoursDansMois(an, mo) - 1;
  const auto dansLeMois = [&](TDateTime x) { return x >= debutMois && x <= finMois; };
  // Rows count from 0 and columns from 1, column 1 being the one for labels.
  const auto cellule = [&](int rang, int colonne, int colonnes = 1) {
    TCellule k;
    k.Rect = QRectF(table.left() + (colonne - 1) * w, table.top() + rang * s, w * colonnes, s);
    return k;
  };
  std::vector<TCellule> v;
  {
    TCellule m = cellule(0, 1, 7);
    m.Texte = NomMois(mo);
    m.Gras = true;
    m.Fond = Argent;
    m.Cotes = Cotes::Haut | Cotes::Droite | Cotes::Gauche;
    v.push_back(m);
  }
  int rang = 1;
  // Column 2 is the week holding the 1st. The six columns 2 to 7 cover 42 days, enough for any
  // month: at most 6 days before the 1st and 31 after.
  const auto debutSemaine = [&](int j) { return d0 + 7 * (j - 2); };
  if (p.NumeroSemaine) {
    for (int j = 1; j <= 7; ++j) {
      TCellule k = cellule(rang, j);
      k.Ecart = -1;
      k.Fond = Argent;
      k.Cotes = Cotes::Droite | Cotes::Gauche;
      if (j == 1)
        k.Texte = Traduire("FicImpCalendrierNoSem");
      else if (DansLAnnee(debutSemaine(j)))
        k.Texte = std::to_string(TMethodesCalendrier::NumeroSemaine(false, debutSemaine(j), premier));
      v.push_back(k);
    }
    ++rang;
  }
  for (int j = 1; j <= 7; ++j) {
    TCellule k = cellule(rang, j);
    k.Ecart = -1;
    k.Fond = Argent;
    k.Cotes = Cotes::Droite | Cotes::Bas | Cotes::Gauche;
    if (j == 1) {
      k.Texte = Traduire("FicImpCalendrierAbrevQuinzaine");
    } else {
      const TDateTime x = debutSemaine(j);
      // The same first day decides the kind of the week; outside the year it counts as neither A
      // nor B and gets the holiday abbreviation.
      const TGenreSemaine g =
          DansLAnnee(x) ? GenreDeLaSemaine(c, TMethodesCalendrier::NumeroSemaine(false, x, premier))
                        : TGenreSemaine::Aucun;
      k.Texte = g == TGenreSemaine::Aucun ? Traduire("FicImpCalendrierAbrevSemaineFeriee")
                                          : LibelleSemaine(g);
    }
    v.push_back(k);
  }
  ++rang;
  // Row i is the i-th day from the start of the week, which is also the index used for the worked
  // days and the day names; the three have to stay in step.
  for (int i = 1; i <= 7; ++i, ++rang) {
    const bool ouvre = infos.JoursOuvres[i - 1] != 0;
    TCellule nom = cellule(rang, 1);
    WinJoursOuvres::NomDuJour(i - 1, false, nom.Texte);
    nom.Gras = true;
    nom.Ecart = -1;
    nom.Alignement = Qt::AlignLeft;
    nom.Cotes = Cotes::Tous;
    nom.Fond = ouvre ? QColor(Qt::white) : Argent;
    v.push_back(nom);
    for (int j = 2; j <= 7; ++j) {
      TCellule k = cellule(rang, j);
      const TDateTime x = debutSemaine(j) + (i - 1);
      if (dansLeMois(x)) {
        int aa = 0, mm = 0, jj = 0;
        DecodeDate(x, aa, mm, jj);
        k.Texte = std::to_string(jj);
        k.Cotes = Cotes::Tous;
        const TGenreSemaine g =
            GenreDeLaSemaine(c, TMethodesCalendrier::NumeroSemaine(false, x, premier));
        // Grey comes first: a day that is not worked, is outside the year or is a holiday keeps it
        // even in an A or B week.
        if (!ouvre || !DansLAnnee(x) || FerieDeSaSemaine(c, x))
          k.Fond = Argent;
        else if (p.Quinzaine && couleur && g != TGenreSemaine::Aucun)
          k.Fond = CouleurSemaine(g);
        const TDateTime semaine = debutSemaine(j);
        // In black and white the triangle takes the place of the colour. It follows the week's
        // first day and not the fill, so a grey day in an A or B week has one too.
        if (p.Quinzaine && !couleur && DansLAnnee(semaine)) {
          const TGenreSemaine gs =
              GenreDeLaSemaine(c, TMethodesCalendrier::NumeroSemaine(false, semaine, premier));
          if (gs != TGenreSemaine::Aucun) {
            // About a fifth of the row, plus what the division leaves over: a row of 34 gives 34 -
            // 4 × 6 = 10, with a margin of 5.
            const double cote = s - 4 * std::floor(s / 5);
            const double marge = std::floor(s / 6);
            k.Triangle = gs == TGenreSemaine::A ? 1 : 2;
            // The image is the same for both kinds; only the side tells them apart, A at the
            // bottom left and B at the bottom right.
            const double gauche = gs == TGenreSemaine::A ? k.Rect.left() + marge
                                                         : k.Rect.right() - marge - cote;
            k.RectTriangle = QRectF(gauche, k.Rect.bottom() - marge - cote, cote, cote);
          }
        }
      } else {
        // A cell outside the month is drawn as empty space, with borders just at the table's edge
        // and against days of the month. The day before is the cell above, and seven days more or
        // less are the cells to the right and left.
        int cotes = 0;
        if (i == 1 || dansLeMois(x - 1)) cotes |= Cotes::Haut;
        if (j == 7 || dansLeMois(x + 7)) cotes |= Cotes::Droite;
        if (i == 7) cotes |= Cotes::Bas;
        if (j == 2 || dansLeMois(x - 7)) cotes |= Cotes::Gauche;
        k.Cotes = cotes;
      }
      v.push_back(k);
    }
  }
  return v;
}

std::vector<TCellule> CellulesTableaux(const TCalendrier& c, const TParametres& p,
                                       const QRectF& zone, bool portrait, bool couleur) {
  // Both arrangements have twelve places, one for each month of a full year.
  const int parLigne = portrait ? 3 : 4, lignes = portrait ? 4 : 3;
  const int L = p.NumeroSemaine ? 10 : 9;
  const double W = std::floor(zone.width() / parLigne);
  // Each table is allotted one row more than it has, and that row is the gap below it. With 9
  // rows, landscape and a height of 900, h is 30: tables are 270 high and start every 300.
  const double h = std::floor(zone.height() / ((L + 1) * lignes));
  std::vector<TCellule> v;
  int rang = 0;
  for (int a : MoisImprimes(p)) {
    // Places go by the order of printing and not by the month's offset, so a print starting in
    // mid-year begins at the top left. The gap between columns is h as well.
    const QRectF table(zone.left() + (rang % parLigne) * W, zone.top() + (rang / parLigne) * (L + 1) * h,
                       W - h, L * h);
    std::vector<TCellule> t = CellulesTableau(c, p, a, table, couleur);
    v.insert(v.end(), t.begin(), t.end());
    ++rang;
  }
  return v;
}

TMesuresColonnes MesuresColonnes(const TParametres& p, int jours, const QRectF& zone,
                                 bool portrait) {
  TMesuresColonnes m;
  // The parameter counts from 0, so one is added after it is brought into range.
  m.Copies = std::clamp(p.CalendriersParPage, 0, 3) + 1;
  m.Mois = static_cast<int>(MoisImprimes(p).size());
  m.Jours = jours;
  const int n = m.Copies;
  // Two copies stand side by side in landscape and one above the other in portrait; three or four
  // share a grid of two by two.
  m.EnColonnes = n >= 3 || (n == 2 && !portrait);
  m.EnLignes = n >= 3 || (n == 2 && portrait);
  // Gives 1 for one or two copies and 2 for three or four. Two copies therefore need one more in
  // the direction in which they are split, which the next two lines add.
  const int moitie = (n + 1) / 2;
  const int parLargeur = n == 2 && m.EnColonnes ? moitie + 1 : moitie;
  const int parHauteur = n == 2 && m.EnLignes ? moitie + 1 : moitie;
  // The 20 taken off is the space between two copies; CellulesColonnes adds the same 20 when it
  // places the second one, so the values go together.
  m.LargeurCopie = std::floor((zone.width() - (m.EnColonnes ? 20 : 0)) / parLargeur);
  m.HauteurCopie = std::floor((zone.height() - (m.EnLignes ? 20 : 0)) / parHauteur);
  // The lower limit of 1 avoids a division by zero when no month is printed.
  m.LargeurMois = std::floor(m.LargeurCopie / std::max(m.Mois, 1));
  // Rows are the days, the month headings and, with several copies, a title for each: 31 days in
  // two copies make 33 rows.
  m.HauteurRang = std::floor(m.HauteurCopie / (jours + 1 + (n > 1 ? 1 : 0)));
  return m;
}

// Lowers the size one step at a time until the texts fit, stopping at 4 even if they still do not.
// It never enlarges, so the result is at most the larger of 4 and the size given, and a size of 4
// or less comes back unchanged.
int TailleAjustee(int taille, const TMesuresColonnes& m, const TMesureTexte& mesure) {
  const std::size_t etiquette =
      std::max(Infos().NomSemaineA.str().size(), Infos().NomSemaineB.str().size());
  const auto tropPetit = [&](int t) {
    // The height needs the text plus 6 units. The width must hold a sample day and the longer of
    // the two week names, measured as that many W so that a name of wide letters fits as well.
    return m.HauteurRang < mesure.Hauteur("X", t) + 6 ||
           m.LargeurMois < mesure.Largeur("SAM.00", t) +
                               mesure.Largeur(std::string(etiquette, 'W'), t);
  };
  while (taille > 4 && tropPetit(taille)) --taille;
  return taille;
}

std::vector<TCellule> CellulesColonnes(const TCalendrier& c, const TParametres& p,
                                       const QRectF& zone, bool portrait) {
  const int m = static_cast<int>(MoisImprimes(p).size());
  // The texts must have been built for the same months as p. If they do not form whole rows, no
  // cell is returned, since the indexing below would mix up months and days.
  if (m == 0 || c.Textes.size() % static_cast<std::size_t>(m) != 0) return {};
  // The first row holds the month names, hence the one taken off.
  const int jours = static_cast<int>(c.Textes.size()) / m - 1;
  const TMesuresColonnes me = MesuresColonnes(p, jours, zone, portrait);
  const int n = me.Copies;
  std::vector<TCellule> v;
  for (int k = 1; k <= n; ++k) {
    double x = zone.left(), y = zone.top();
    // Even copies go to the right when there are two columns. Copies 3 and 4 go to the second
    // line, and so does the second of two in portrait.
    if (k % 2 == 0 && me.EnColonnes) x += me.LargeurCopie + 20;
    if (k == 3 || k == 4 || (k == 2 && n == 2 && portrait)) y += me.HauteurCopie + 20;
    if (n > 1) {
      TCellule t;
      t.Rect = QRectF(x, y, me.LargeurCopie, me.HauteurRang);
      t.Texte = Titre();
      t.Gras = true;
      t.Ecart = 1;
      v.push_back(t);
      // The title has used one row, which MesuresColonnes counted, so the grid starts below it.
      y += me.HauteurRang;
    }
    for (int j = 0; j <= jours; ++j)
      for (int i = 0; i < m; ++i) {
        const TTexteJour& texte = c.Textes[static_cast<std::size_t>(j * m + i)];
        TCellule k2;
        k2.Rect = QRectF(x + i * me.LargeurMois, y + j * me.HauteurRang, me.LargeurMois,
                         me.HauteurRang);
        if (j == 0) {
          k2.Texte = texte.Texte;
          k2.Gras = true;
          k2.Fond = Argent;
          k2.Cotes = Cotes::Tous;
        } else if (texte.Texte.empty()) {
          // Past the end of a shorter month nothing is drawn, not even a border.
          k2.Cotes = 0;
        } else {
          k2.Cotes = Cotes::Tous;
          k2.Alignement = Qt::AlignLeft;
          // Undoes the joining done in ConstruireCalendrier: what precedes the mark is the day,
          // and what follows its three characters is the week's name, drawn at the right of the
          // cell.
          const std::size_t marque = texte.Texte.find("$#$");
          if (marque != std::string::npos) {
            k2.Texte = texte.Texte.substr(0, marque);
            k2.Etiquette = texte.Texte.substr(marque + 3);
            k2.Fond = CouleurSemaine(texte.Genre == TGenreSemaine::B ? TGenreSemaine::B
                                                                     : TGenreSemaine::A);
          } else {
            k2.Texte = texte.Texte;
            // A day without a mark has no A or B week: it is not worked, is a holiday, lies
            // outside the year or is in a week of neither kind.
            if (p.JoursFeriesGrises) k2.Fond = Argent;
          }
        }
        v.push_back(k2);
      }
  }
  return v;
}

// Sets up the report and returns 1, or -1 when the page has too few lines, in which case no
// callback is installed.
int Preparer(TQRVCLReport& report, const TParametres& p) {
  report.LignesFixes = report.ImprimeEnteteDePage ? 1 : 2;
  report.CoeffHauteurLigne = p.ColonneParMois ? 1.3 : 1.5;
  report.TraitSeparation = false;
  report.TraitSeparationColonne = false;
  // Comes after the fixed lines and the line height have been set, so that the number checked
  // below is computed from them.
  report.CalculerLignesParPage();
  if (static_cast<int>(report.LignesParPage) < LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Held by a shared pointer because the drawing callbacks run after this function has returned
  // and need the calendar until the last page.
  auto calendrier = std::make_shared<TCalendrier>();
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"),
                                 [&] { *calendrier = ConstruireCalendrier(p); });
  const auto triangle = std::make_shared<QImage>(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "ImpTriangleNoir"));
  // Nothing is read line by line: the calendar has been built above and is captured by the
  // column's callback.
  report.OnLire = [](TQRVCLReport&, std::uint32_t) {};
  // The parameters are captured by value, so a change made in the form afterwards does not alter a
  // report already prepared.
  report.OnDefinirColonne = [calendrier, p, triangle](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    bande.AjouterColonne(0, 255, r.LargeurImprimable,
                         [calendrier, p, triangle](TQRVCLBande& b, std::uint32_t ligne,
                                                   TEtatLigne& etat, QPainter&, const QRectF& rect) {
      TQRVCLReport& rep = b.Report();
      const int copies = p.CalendriersParPage + 1;
      if (etat.EstLigneFixe) {
        // With several copies in columns, each carries its own title from CellulesColonnes, so
        // none is drawn over the page.
        if (ligne == 0 && (!p.ColonneParMois || copies == 1))
          DessinerTitre(b, rect, p.ColonneParMois);
        return;
      }
      // The whole calendar is painted from the first data line, over a zone that reaches down to
      // the last one. The other lines draw nothing, or it would be painted again for each of them.
      if (!etat.EstPremiereLigneDonnees || !etat.LigneLue) return;
      const QRectF zone = b.RectLignes(rect, static_cast<int>(ligne), DerniereLigne(rep));
      std::vector<TCellule> cellules;
      if (p.ColonneParMois) {
        const int m = static_cast<int>(MoisImprimes(p).size());
        const int jours = m > 0 ? static_cast<int>(calendrier->Textes.size()) / m - 1 : 0;
        const TMesuresColonnes me = MesuresColonnes(p, jours, zone, rep.Portrait);
        TMesureTexte mesure;
        // Measures with the report's own font on the measuring device, so that the size chosen
        // suits the printed text and not the screen.
        mesure.Largeur = [&rep](const std::string& t, double taille) {
          return QFontMetricsF(rep.Police(taille), &VclQrReport::DeviceMesure())
              .horizontalAdvance(VersQString(t));
        };
        mesure.Hauteur = [&rep](const std::string&, double taille) {
          return QFontMetricsF(rep.Police(taille), &VclQrReport::DeviceMesure()).height();
        };
        // The result is a difference from the report's size, zero or negative as long as that size
        // is at least 4. It is added to each cell's own difference, so a title stays one step
        // larger than the days.
        const int ecart = TailleAjustee(rep.TaillePolice, me, mesure) - rep.TaillePolice;
        cellules = CellulesColonnes(*calendrier, p, zone, rep.Portrait);
        for (TCellule& c : cellules) c.Ecart += ecart;
      } else {
        cellules = CellulesTableaux(*calendrier, p, zone, rep.Portrait, rep.Couleur);
      }
      for (const TCellule& c : cellules) Dessiner(b, c, *triangle);
    });
  };
  return 1;
}

// These three keys must be the ones Initialiser registers the form under, as they identify the
// print to launch.
bool ImprimerCalendrier() { return WinImpression::Imprimer("IMPSP", "MENU", "CALENDRIER"); }

void Initialiser() {
  Traduction::AjouterTextes(TextesImpCalendrier);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpCalendrier>(
          "TFicheImpCalendrier", [](TFicheImpCalendrier& f) { f.ExecuterEtLancer(); }),
      "IMPSP", "MENU", "CALENDRIER");
  // The school year screen reaches this print through these two hooks. The second one requires
  // both the permission to print and a registered form.
  FicAnneeScolaire::Services.Imprimer = &ImprimerCalendrier;
  FicAnneeScolaire::Services.ImpressionPossible = [] {
    return TDefinitionImpression::ImpressionAutorisee() &&
           WinImpression::Enregistre("IMPSP", "MENU", "CALENDRIER");
  };
}

void Finaliser() {}

}  // namespace FicImpCalendrier

using namespace ImpressionCalendrier;

namespace {
std::string Encadre(const char* cle) { return " " + Traduire(cle) + " "; }
}  // namespace

TFicheImpCalendrier::TFicheImpCalendrier(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace F = FicImpCalendrier;
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(false);
    Imprimante->SetA_TitrePage(std::string());
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  // Taller than the 570 pixels the form was drawn at: the settings panel's
  // groups and this print's three boxes need their height in our fonts.
  Regler("FicheImpCalendrier", "FicImpCalendrierImpressionCalendrier", 553, 700,
         F::NumeroImpression, false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The default parameters are handed over as bytes, and what comes back goes through
  // ParametresDOctets, so the controls below start from values within range.
  parametres_ = F::ParametresDOctets(Imprimante->LireOptions(F::OctetsParametres({})));

  auto* zone = new QWidget(this);
  auto* colonne = new QVBoxLayout(zone);
  colonne->setContentsMargins(0, 0, 0, 0);

  GroupBoxDisposition = new QGroupBox(VersQString(Encadre("WinImpressionDisposition")), zone);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* disposition = new QGridLayout(GroupBoxDisposition);
  RadioButton1ColParMois = new QRadioButton(VersQString(Traduire("FicImpCalendrierUneColonneParMois")),
                                            GroupBoxDisposition);
  RadioButton1ColParMois->setObjectName(QStringLiteral("RadioButton1ColParMois"));
  RadioButton1TabParMois = new QRadioButton(VersQString(Traduire("FicImpCalendrierUnTableauParMois")),
                                            GroupBoxDisposition);
  RadioButton1TabParMois->setObjectName(QStringLiteral("RadioButton1TabParMois"));
  LabelCalendriersParPage =
      new QLabel(VersQString(Traduire("FicImpCalendrierLabelNbCalendrierParPage")), GroupBoxDisposition);
  LabelCalendriersParPage->setObjectName(QStringLiteral("LabelCalendriersParPage"));
  ComboBoxCalendriersParPage = new TXebsSkinComboBox(GroupBoxDisposition);
  ComboBoxCalendriersParPage->setObjectName(QStringLiteral("ComboBoxCalendriersParPage"));
  disposition->addWidget(RadioButton1ColParMois, 0, 0);
  disposition->addWidget(LabelCalendriersParPage, 0, 1);
  disposition->addWidget(ComboBoxCalendriersParPage, 0, 2);
  disposition->addWidget(RadioButton1TabParMois, 1, 0);

  GroupBoxContenuDetaille = new QGroupBox(VersQString(Encadre("WinImpressionContenu")), zone);
  GroupBoxContenuDetaille->setObjectName(QStringLiteral("GroupBoxContenuDetaille"));
  auto* contenu = new QGridLayout(GroupBoxContenuDetaille);
  CheckBoxNumeroSemaine = new QCheckBox(VersQString(Traduire("FicImpCalendrierImprimerNumeroSemaine")),
                                        GroupBoxContenuDetaille);
  CheckBoxNumeroSemaine->setObjectName(QStringLiteral("CheckBoxNumeroSemaine"));
  // Created without a caption: NoirEtBlancClick sets it, since it depends on the black and white
  // setting.
  CheckBoxQuinzaine = new QCheckBox(GroupBoxContenuDetaille);
  CheckBoxQuinzaine->setObjectName(QStringLiteral("CheckBoxQuinzaine"));
  PanelTriangle = new QLabel(GroupBoxContenuDetaille);
  PanelTriangle->setObjectName(QStringLiteral("PanelTriangle"));
  PanelTriangle->setFixedWidth(10);
  PanelTriangle->setScaledContents(true);
  CheckBoxJoursFeriesGrises = new QCheckBox(
      VersQString(Traduire("FicImpCalendrierJoursFeriesGrises")), GroupBoxContenuDetaille);
  CheckBoxJoursFeriesGrises->setObjectName(QStringLiteral("CheckBoxJoursFeriesGrises"));
  contenu->addWidget(CheckBoxNumeroSemaine, 0, 0, 1, 2);
  contenu->addWidget(CheckBoxQuinzaine, 1, 0);
  contenu->addWidget(PanelTriangle, 1, 1);
  contenu->addWidget(CheckBoxJoursFeriesGrises, 2, 0, 1, 2);

  GroupBoxMoisAImprimer = new QGroupBox(VersQString(Encadre("FicImpCalendrierMoisAImprimer")), zone);
  GroupBoxMoisAImprimer->setObjectName(QStringLiteral("GroupBoxMoisAImprimer"));
  auto* mois = new QGridLayout(GroupBoxMoisAImprimer);
  LabelDu = new QLabel(VersQString(Traduire("WinConstde")), GroupBoxMoisAImprimer);
  LabelDu->setObjectName(QStringLiteral("LabelDu"));
  ComboBoxMoisDebut = new TXebsSkinComboBox(GroupBoxMoisAImprimer);
  ComboBoxMoisDebut->setObjectName(QStringLiteral("ComboBoxMoisDebut"));
  LabelAu = new QLabel(VersQString(Traduire("WinConstA")), GroupBoxMoisAImprimer);
  LabelAu->setObjectName(QStringLiteral("LabelAu"));
  ComboBoxMoisFin = new TXebsSkinComboBox(GroupBoxMoisAImprimer);
  ComboBoxMoisFin->setObjectName(QStringLiteral("ComboBoxMoisFin"));
  mois->addWidget(LabelDu, 0, 0);
  mois->addWidget(ComboBoxMoisDebut, 0, 1);
  mois->addWidget(LabelAu, 1, 0);
  mois->addWidget(ComboBoxMoisFin, 1, 1);

  // The layout above, the contents and the months below, side by side.
  colonne->addWidget(GroupBoxDisposition);
  colonne->addStretch();
  auto* bas = new QHBoxLayout();
  bas->addWidget(GroupBoxContenuDetaille, 1);
  bas->addWidget(GroupBoxMoisAImprimer, 1);
  colonne->addLayout(bas);
  Imprimante->AjouterGroupeOptions(zone);

  CheckBoxNumeroSemaine->setChecked(parametres_.NumeroSemaine);
  CheckBoxQuinzaine->setChecked(parametres_.Quinzaine);
  CheckBoxJoursFeriesGrises->setChecked(parametres_.JoursFeriesGrises);
  parametres_.MoisFin = std::min(parametres_.MoisFin, 11 - parametres_.MoisDebut);
  // The list starts at offset 0, so the index of an entry is directly the value of MoisDebut.
  for (const std::string& t : F::ListeMois(PremierJour())) ComboBoxMoisDebut->AjouterElement(t);
  ComboBoxMoisDebut->SetItemIndex(parametres_.MoisDebut);
  // Needs MoisDebut and MoisFin in their final state, because the second list starts at the first
  // month chosen.
  RemplirMoisFin();
  // Index 0 stands for one copy, the same counting as in the saved parameter.
  for (const char* t : {"1", "2", "3", "4"}) ComboBoxCalendriersParPage->AjouterElement(t);
  ComboBoxCalendriersParPage->SetItemIndex(parametres_.CalendriersParPage);
  NoirEtBlancClick();
  // Lowered before the call below, whose last step saves the parameters and would do nothing while
  // the flag is set.
  initialisation_ = false;
  AppliquerDisposition();

  // The clicked signal comes from the user and not from setChecked, so setting the boxes in code
  // does not save anything by itself.
  connect(CheckBoxNumeroSemaine, &QCheckBox::clicked, this, [this] {
    parametres_.NumeroSemaine = CheckBoxNumeroSemaine->isChecked();
    EnregistrerParametres();
  });
  connect(CheckBoxQuinzaine, &QCheckBox::clicked, this, [this] {
    parametres_.Quinzaine = CheckBoxQuinzaine->isChecked();
    EnregistrerParametres();
  });
  connect(CheckBoxJoursFeriesGrises, &QCheckBox::clicked, this, [this] {
    parametres_.JoursFeriesGrises = CheckBoxJoursFeriesGrises->isChecked();
    EnregistrerParametres();
  });
  connect(RadioButton1ColParMois, &QRadioButton::clicked, this, [this] {
    parametres_.ColonneParMois = RadioButton1ColParMois->isChecked();
    AppliquerDisposition();
  });
  connect(RadioButton1TabParMois, &QRadioButton::clicked, this, [this] {
    // Both buttons lead to the same flag, this one through its negation, and AppliquerDisposition
    // then sets the two buttons again from it.
    parametres_.ColonneParMois = !RadioButton1TabParMois->isChecked();
    AppliquerDisposition();
  });
  ComboBoxMoisDebut->OnChange = [this](TXebsSkinComboBox&) { ComboBoxMoisDebutChange(); };
  ComboBoxMoisFin->OnChange = [this](TXebsSkinComboBox&) {
    // Ignores changes made while the list is being refilled, as well as a list with nothing
    // selected; otherwise -1 could be stored as a number of months.
    if (initialisation_ || ComboBoxMoisFin->ItemIndex() < 0) return;
    parametres_.MoisFin = ComboBoxMoisFin->ItemIndex();
    EnregistrerParametres();
  };
  ComboBoxCalendriersParPage->OnChange = [this](TXebsSkinComboBox&) {
    if (initialisation_ || ComboBoxCalendriersParPage->ItemIndex() < 0) return;
    parametres_.CalendriersParPage = ComboBoxCalendriersParPage->ItemIndex();
    EnregistrerParametres();
  };
  // Switching to or from black and white changes the caption and the sample triangle, not the
  // value of the box.
  Imprimante->NoirEtBlancOnClickButton = [this] {
    NoirEtBlancClick();
    EnregistrerParametres();
  };
  // Reads the parameters when the report is built, so it uses the latest choices made in the form.
  Construire = [this](TQRVCLReport& report) { return F::Preparer(report, parametres_); };
}

void TFicheImpCalendrier::RemplirMoisFin() {
  // The earlier value is put back at the end, and not simply false, because the constructor calls
  // this while its own initialisation is still under way.
  const bool avant = initialisation_;
  initialisation_ = true;
  ComboBoxMoisFin->Vider();
  for (const std::string& t : FicImpCalendrier::ListeMois(PremierJour(), parametres_.MoisDebut))
    ComboBoxMoisFin->AjouterElement(t);
  // The list begins at MoisDebut, so the index is the number of months after it: for a start of 3
  // and a value of 2, the third entry is selected, offset 5.
  ComboBoxMoisFin->SetItemIndex(parametres_.MoisFin);
  initialisation_ = avant;
}

void TFicheImpCalendrier::ComboBoxMoisDebutChange() {
  if (initialisation_ || ComboBoxMoisDebut->ItemIndex() < 0) return;
  const std::int32_t k = ComboBoxMoisDebut->ItemIndex();
  // Has to run before MoisDebut is replaced, as it needs the old start to know how far the month
  // has moved.
  parametres_.MoisFin = FicImpCalendrier::MoisFinApresChangement(parametres_.MoisFin,
                                                                 parametres_.MoisDebut, k);
  parametres_.MoisDebut = k;
  // The list is rebuilt from the new start; its index comes from the MoisFin just adjusted, so the
  // same last month stays selected where possible.
  RemplirMoisFin();
  EnregistrerParametres();
}

// Keeps the box in line with what CellulesTableau draws: triangles in black and white, the weeks'
// colours otherwise.
void TFicheImpCalendrier::NoirEtBlancClick() {
  const bool nb = Imprimante->NoirEtBlanc();
  PanelTriangle->setPixmap(QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
      Patienc2::TClasseGraphique::Png, nb ? "ImpTriangleNoirGdFormat" : "ImpTriangleGrisGdFormat")));
  PanelTriangle->setVisible(nb);
  CheckBoxQuinzaine->setText(VersQString(Traduire(
      nb ? "FicImpCalendrierImprimerTriangle" : "FicImpCalendrierImprimerCouleurDesSemaines")));
}

// Enables the options that the chosen layout uses: the number of copies and the grey days belong
// to the columns, the week numbers and A and B marks to the tables. Disabled boxes keep their
// value, so it returns with the layout.
void TFicheImpCalendrier::AppliquerDisposition() {
  const bool colonnes = parametres_.ColonneParMois;
  RadioButton1ColParMois->setChecked(colonnes);
  RadioButton1TabParMois->setChecked(!colonnes);
  LabelCalendriersParPage->setEnabled(colonnes);
  ComboBoxCalendriersParPage->setEnabled(colonnes);
  CheckBoxJoursFeriesGrises->setEnabled(colonnes);
  CheckBoxQuinzaine->setEnabled(!colonnes);
  CheckBoxNumeroSemaine->setEnabled(!colonnes);
  EnregistrerParametres();
}

void TFicheImpCalendrier::EnregistrerParametres() {
  // Keeps the values set while the form is being filled from being written over the saved options.
  if (initialisation_) return;
  Imprimante->EnregistrerOptions(FicImpCalendrier::OctetsParametres(parametres_));
}

}  // namespace zem
