#pragma once
// The window "Précisions par professeur": for the selected courses, one row
// per teacher occurrence with the subject, groups, classes, parts of
// classes, rooms, alternation, weighting and group name that go with it. A
// click on a groups, classes, parts or rooms cell opens the list of that
// row's resources, ticked where they go with the occurrence; the ticks
// validated are given to the row on every selected course at once. The
// group name is typed in its cell.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "model/courses/WinCours.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QFrame;
class QLabel;
class QRect;
class QListWidget;

namespace zem {

class TXeSkinCheckBox;
class TZemCustomList;
class TXeSkinGroupBox;
class TXeSkinListe;
class TXebsSkinButton;

class TFichePrecisions : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // On the courses (those that cannot be precised already dropped).
  explicit TFichePrecisions(std::vector<std::uint32_t> cours, QWidget* owner = nullptr);
  ~TFichePrecisions() override;

  QLabel* LabelMessage;
  // For a single course whose séances are not shown: what the modes do, or
  // why the mode chosen gives no séance, or what it does.
  QFrame* PanelVisualisation;
  QLabel* LabelExplication;
  TXeSkinListe* ListePrecisions;
  // Closes the window keeping what it did: the séances shown for a mode
  // chosen here stay the course's.
  TXebsSkinButton* BoutonFermer;
  // Closes the window giving back the courses' modes as they were when it
  // opened, without the séances it showed.
  TXebsSkinButton* BoutonAnnuler;
  // The default precisions of the single course given back: shown for one
  // course without distribution mode, enabled while it has precisions or
  // links with their own values (never in consultation).
  TXebsSkinButton* ButtonReinitialiser;
  // The complex-course editor shown for a single complex course (null
  // otherwise), in place of the precision grid.
  QWidget* EditeurSeances = nullptr;
  // The distribution mode of the courses: one box per mode (indexed by
  // mode), those the courses may take shown; a box checked gives its mode
  // to every course, a grayed box (the courses differ) unchecked takes it
  // from the courses that had it. "Personnalisé" only tells.
  TXeSkinGroupBox* GroupeModeRepartition;
  std::array<TXeSkinCheckBox*, 8> CasesModes{};

  // The precision table read again and the grid sized to it.
  void ActualiserGrille();
  // The text of a row's column (1 to 9).
  static std::string TexteCellule(std::size_t ligne, int colonne);
  // That text as its cell shows it: the subjects, groups, classes, parts
  // and rooms cut to the column's width.
  std::string TexteDessine(std::size_t ligne, int colonne) const;
  // The list of a row's resources of a genre (1 to 4) shown; its ticks
  // given to the row when validated.
  void ChoisirRessourcesLigne(std::size_t ligne, std::uint8_t genre);
  // The subject of a row chosen in the subject chooser, given to the row in
  // every course (none: each course's own subject).
  void ChoisirMatiereLigne(std::size_t ligne);
  // The alternation (column 7) or weighting (8) of a row chosen in its
  // chooser ("Aucune": the row's links lose their own), given to the row in
  // every course.
  void ChoisirValeurLigne(std::size_t ligne, int colonne);
  // Whether a click on a cell of a column (1 to 9) changes the row.
  bool ColonneModifiable(int colonne) const;
  // The pencil of the subject column's title: every row takes its
  // teacher's preferred subject once the user confirms. Drawn and active
  // while the subject cells can be changed.
  bool CrayonActif() const;
  // Where the pencil was last drawn (the list's coordinates; empty when not).
  QRect RectangleCrayon() const;
  void CrayonClique();
  // The hint at a point of the list (its own coordinates): the pencil's
  // over the pencil, the whole text over a cell too narrow for it, none
  // elsewhere.
  std::string BulleEn(int x, int y);
  // The message over the grid: what a row gives, or, for a single course
  // whose séances no longer follow its precisions and mode, that they do
  // not.
  void AfficherMessage();
  // The reset button shown and enabled as the course says.
  void MettreAJourLesBoutons();
  // After the complex-course editor changed the course: the precisions
  // read again, the boxes and the reset button following them.
  void ActualiserApresEditeur();
  // The window open now, or null.
  static TFichePrecisions* Ouverte();
  void ButtonReinitialiserClick();
  // The caption of a mode's box.
  static std::string TexteCaseMode(std::uint8_t mode);
  // The box of a mode clicked (its state before the click given).
  void CaseModeCliquee(std::uint8_t mode, std::uint8_t etatAvant);
  // The single course split in its mode by a preview whose séances the
  // window shows (none without mode, or when the mode gives none: the
  // explanation then says why, and the mode goes back to none when asked).
  void AppliquerMode(bool retirerModeRefuse = true);
  // Séances of a preview are shown.
  bool ApercuAffiche() const { return apercu_; }
  // Why the last preview made no séance.
  WinRepar::TRefusApercu RefusApercu() const { return refus_; }

 private:
  void DefinirColonnes();
  // Where the choosers of a cell open: at the window's left, 12 pixels
  // below its top, with its size (screen coordinates).
  QRect RectangleDesChoix() const;
  void SaisirNomGroupe(std::size_t ligne);
  void DessinerCrayon(TZemCustomList& li, const QRect& titre);
  void PlacerCasesModes(int largeur);
  void PreparerEditeur();
  void showEvent(QShowEvent* e) override;
  // The preview's séances closed and undone.
  void RetirerApercu();
  void AfficherExplication();
  // The courses' modes and what goes with them given back as at opening.
  void RetablirCours();
  // A mode chosen for several courses: the distribution gathers those that
  // hold a mode, completing the precisions they lack.
  void ListerCoursARepartir();
  std::vector<std::uint32_t> cours_;
  // The precisions that gathering made (link, genre, resource), which
  // "Annuler" takes back.
  std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>> precisionsCompletees_;
  // The courses as the window found them.
  std::vector<std::pair<std::uint32_t, TCours>> avant_;
  bool apercu_ = false;
  // The séance editor shows a preview (not a course split before).
  bool editeurApercu_ = false;
  bool ouvert_ = false;
  WinRepar::TRefusApercu refus_ = WinRepar::TRefusApercu::Aucun;
  // A single parent or child course: its séances say who takes what.
  bool personnalise_ = false;
  // A single course of one teacher: its group name says nothing.
  bool unSeulProfesseur_ = false;
  std::uint8_t etatCaseAvantClic_ = 0;
  int crayonX_ = 0, crayonY_ = 0, crayonL_ = 0, crayonH_ = 0;
  int largeurCasesModes_ = 0;
};

// The list of a row's resources of a genre, ticked where they go with it.
class TFicheChoixRessourcesPrecision : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheChoixRessourcesPrecision(std::size_t ligne, std::uint8_t genre, QWidget* owner = nullptr);
  QListWidget* ListeSelection;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  // The resources ticked.
  std::vector<std::uint32_t> Choix() const;

 private:
  std::vector<std::uint32_t> ressources_;
};

namespace FicPreci {

// The courses of a selection sorted by what keeps them from being precised
// together; each course in one list at most, the first test it fails:
// co-teaching; with several courses a teacher or room of several
// occurrences, then a parent course or a personalised one; shown over the
// whole year, resources that do not follow the course's weeks; no week of
// the course in its placement (placed) or in the displayed weeks (not
// placed). A course that is no teaching course is dropped silently.
struct TCoursEcartes {
  std::vector<std::uint32_t> Gardes, CoEnseignement, RessourceMultiple, Personnalises, Periodes,
      DomaineVide;
};
TCoursEcartes ClasserCours(const std::vector<std::uint32_t>& cours);
// The information boxes telling the courses left out of a selection of n
// courses (title, text), in the order shown.
std::vector<std::pair<std::string, std::string>> MessagesCoursEcartes(const TCoursEcartes& e,
                                                                     std::size_t n);
// The courses of the selection that can be precised; the others are told,
// and the selection keeps the rest.
std::vector<std::uint32_t> FiltrerCours(const std::vector<std::uint32_t>& cours);

// The courses of the list in a mode of one teacher ("Q. 1 prof.", "Alt. 1
// prof.") and not split yet are split into their children, each alone, and
// keep them: what the window does as it closes.
void RepartirCoursUnProfesseur(const std::vector<std::uint32_t>& cours);

// A cell's text cut to the width: characters taken off its end, a "."
// put after each up to three, until it fits; whole when it fits already.
std::string AjusterTexte(const std::string& texte, int largeur,
                         const std::function<int(const std::string&)>& mesure);

// The width of the panel that holds the grid, the window's width; the
// grid's columns share it.
inline constexpr int LargeurPanneau = 700;

// The widths of the grid's nine columns (index 1 to 9; 0 for a hidden one)
// for the kinds of resources the courses hold (bits of
// WinPreci::GenresPresents) in a panel of that width, the list taking
// horsColonnes pixels beside its columns (its scroll area and frame): the
// teacher, subject, alternation, weighting and group name always shown,
// the groups, classes, parts and rooms only when a course holds some; the
// alternation and weighting keep their width, every other column shown
// gets an equal share of what is left once each column's line is drawn.
std::array<int, 10> LargeursColonnes(std::uint8_t genres, int panneau, int horsColonnes);

// The colours a cell of the grid is drawn in (column 1 to 9, its text as
// shown): none given, the list's own.
struct TCouleursCellule {
  std::optional<TColor> Fond, Texte;
};
TCouleursCellule CouleursCellule(int colonne, const std::string& texte, bool selectionnee,
                                 bool personnalise, bool unSeulProfesseur, TColor secondaire);

// The menu's command over the selected courses.
void PreciserSelection();

struct TServices {
  // The complex-course editor of the window's single complex course made
  // inside the window (null when there is none).
  std::function<QWidget*(QWidget* hote)> CreerEditeurSeances;
  // The editor closed when the window closes (OK: the window validated).
  std::function<void(QWidget* editeur, bool ok)> FermerEditeurSeances;
  // The editor prepared again after the window changed its course.
  std::function<void(QWidget* editeur)> PreparerEditeurSeances;
  // The subject chooser shown over the rectangle (screen coordinates): the
  // subject chosen (0: none) when validated.
  std::function<bool(const QRect& ici, std::uint32_t& matiere)> ChoisirMatiere;
};
inline TServices Services;

void Initialiser();

}  // namespace FicPreci
}  // namespace zem
