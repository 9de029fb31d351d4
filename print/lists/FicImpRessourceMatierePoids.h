#pragma once
// The print of the pedagogical weights (print number 3010300): for each
// class selected in the weights display, in the order of the selection, a
// block of four header rows (blank, the class's name, its maximum for one
// student, the columns' titles) and one row per subject (colour, code,
// label, weight, weekly duration, weighted total), then the school's
// limits. The form lays out its own pages: a block starts on the next page
// when it does not fit in the rest of one, a block longer than a page goes
// on after its header repeated, and the last two lines of a page never hold
// a subject.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"
#include "solver/placement/WinPoidsMa.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;
class TFichePoidsMatieres;

// One printed line; a new line is a trailer row (no header, no subject).
struct TLigneImpPoids {
  std::string Legende;  // "Legende1", "Legende2" or empty
  bool HorsLimite = false;
  // 1 to 4 the header rows, 5 and more a subject row, -2 and -1 a trailer
  // row on the last two lines of a page, the least integer any other.
  std::int32_t Genre = INT32_MIN;
  std::int32_t Couleur = 0xFFFFFF;
  std::string Code, Libelle, Niveau, Duree, Total, NomClasse, MaximumClasse;
};

namespace FicImpRessourceMatierePoids {

inline constexpr std::int32_t NumeroImpression = 3010300;
// The fewest lines a page must hold: with fewer, a class longer than a page
// would never get its header on the next one and its rows would never end.
inline constexpr int LignesParPageMinimum = 9;
inline constexpr std::int32_t GenreAutre = INT32_MIN;

struct TOptions {
  bool ClasseParPage = false;
  bool PeriodeDansLeTitre = true;
};
std::vector<std::uint8_t> OctetsOptions(const TOptions& o);
TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets);

// A class as the weights display shows it: its name, its maximum for one
// student (already divided by the places per hour), its red flag, and its
// subjects in the display's sort.
struct TClasseImp {
  std::string Nom;
  std::string Maximum;
  bool HorsLimite = false;
  std::vector<TPoidsMatiere> Matieres;
};

// The texts of the limits' legend.
struct TLimitesImp {
  std::string Titre;
  std::string Matin, ValeurMatin, ApresMidi, ValeurApresMidi, Journee, ValeurJournee, Semaine,
      ValeurSemaine;
};
// The legend of the base's limits and of the week's (a limit of 0 reads
// "Aucune").
TLimitesImp LimitesDeLaBase(std::int32_t semaine);

// The text of a subject's weight ("XXX" for several), of its duration and
// of its weighted total (the highest weight x minutes / 60, rounded up).
std::string TexteNiveau(TEnsemblePoids poids);
std::string TexteTotal(const TPoidsMatiere& m);

// The rows of the classes on pages of `lignes.LignesParPage()` lines. False,
// with nothing built, when a page holds too few lines (said to the user).
bool ConstruireLignes(TLignesImpression<TLigneImpPoids>& lignes, const std::vector<TClasseImp>& classes,
                      bool classeParPage);

// The widths of the seven columns (tenths of a millimetre) over the
// printable width, for the report's font size, the colour's column none in
// black and white.
std::vector<double> Colonnes(double largeurImprimable, double taillePolice, bool couleur);

// The selected classes of the weights display, in the order of their
// selection.
std::vector<TClasseImp> ClassesDuPoids(const TFichePoidsMatieres& fiche);

// The report set up and its rows built; the number of rows, -1 when
// refused.
int Preparer(TQRVCLReport& report, const std::vector<TClasseImp>& classes, const TLimitesImp& limites,
             const TOptions& options);

void Initialiser();

}  // namespace FicImpRessourceMatierePoids

class TFicheImpRessourceMatierePoids : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceMatierePoids(QWidget* parent = nullptr);

  QGroupBox* GroupBoxMiseEnPage;
  QCheckBox* CheckBoxClasseparPage;
  QCheckBox* CheckBoxPeriodeDansLeTitre;

  const FicImpRessourceMatierePoids::TOptions& Options() const { return options_; }
  void CheckBoxClasseparPageClick();
  void CheckBoxPeriodeDansLeTitreClick();

 private:
  // The panel's title given back after a print that added the period to it.
  void RendreTitre();
  FicImpRessourceMatierePoids::TOptions options_;
  std::optional<std::string> titreSansPeriode_;
};

}  // namespace zem
