#pragma once
// What the complex-course editor does, without its screen: a complex course
// is a parent course whose span is divided into séances (its child
// courses), each with its own teachers, groups, classes, parts, rooms,
// subject, alternation and weighting. The editor keeps two summaries (the
// parent's resources, and the selected séance's), the partitions chosen for
// the course, the emptying choices and the lock state; it adds, removes and
// replaces a séance's resources under the rules of groups and free
// resources, duplicates, takes out and empties séances, moves them on its
// grid, and orders and describes them for its list of séances.
//
// Every change keeps the séance's place, state, extraction flag and week
// kind; every question answered other than Oui changes nothing. Questions
// and refusals go through the message box.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/modele/Semaines.h"

namespace zem {

struct TSelectionCours;

class TEditeurSeances {
 public:
  // Opened on the current course: a parent, or one of its séances (whose
  // parent becomes the course edited, the séance to be selected). The
  // summaries are filled over the displayed weeks.
  explicit TEditeurSeances(const TypeDomaineHebdomadaire& semainesAffichees);
  ~TEditeurSeances();
  TEditeurSeances(const TEditeurSeances&) = delete;
  TEditeurSeances& operator=(const TEditeurSeances&) = delete;

  // The editor open now (one at a time), or null.
  static TEditeurSeances* Ouvert();

  std::uint32_t Pere() const { return pere_; }
  std::uint32_t SeanceDOuverture() const { return seanceOuverture_; }
  // The selected séance (0: none).
  std::uint32_t Seance() const;
  TSelectionCours& ResumePere() { return *resumePere_; }
  TSelectionCours& ResumeSeance() { return *resumeSeance_; }
  const TypeDomaineHebdomadaire& SemainesAffichees() const { return semaines_; }

  // The parent summary filled again, the partitions noted again, the
  // selected séance selected again.
  void Preparer();
  // The séance selected (0: none) and made current.
  void SelectionnerSeance(std::uint32_t seance);

  // ---- Resources of a séance
  // The resource added to the séance after the checks (already there,
  // component of a group of the parent, not free); a class or part whose
  // group the parent holds gives way to that group when the group's other
  // components are already in the séance. True when added.
  bool AjouterRessource(std::uint32_t seance, std::uint8_t genre, std::uint32_t numero);
  // The resource taken out of the séance, after the question when asked
  // (true: taken out).
  bool SupprimerRessource(std::uint32_t seance, std::uint8_t genre, std::uint32_t numero,
                          bool demander);
  // From the resource chooser on the selected séance: `ancienne` replaced
  // by `nouvelle`, or `nouvelle` added (ancienne 0), after the question.
  bool AjouterOuRemplacer(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t nouvelle);
  // The subject of the selected séance changed (with its modality).
  bool ChangerMatiere(std::uint32_t matiere, std::uint8_t modalite);
  // The candidates of the chooser: the parent's resources of the genre free
  // for the selected séance, ascending.
  std::vector<std::uint32_t> RessourcesLibresDuPere(std::uint8_t genre);

  // ---- Alternation and weighting of the selected séance
  struct TChoix {
    std::uint32_t Numero = 0;  // the record (0: the séance's automatic figure)
    std::string Texte;
  };
  // The alternations offered, in code order, those with a code ("Code
  // (weeks/cycle)"); with the default alternation the séance's automatic
  // figure comes last and is the one chosen. `choisi`: the séance's item
  // (-1 without a séance).
  std::vector<TChoix> ChoixAlternances(int& choisi) const;
  // The weightings in value order, the séance's chosen.
  std::vector<TChoix> ChoixPonderations(int& choisi) const;
  // The selected séance given the alternation or weighting after its
  // question (nothing asked nor changed when it has it already): the
  // parent's teacher links take it when the séances no longer share one.
  // True when changed.
  bool ChangerAlternance(std::uint32_t alternance);
  bool ChangerPonderation(std::uint32_t ponderation);

  // ---- Séance commands
  // The selected séance copied into the first free run of the parent.
  bool Dupliquer();
  // The selected séance taken out of the arrangement (not placed).
  bool Supprimer();
  // The selected séance emptied of the kinds chosen (asked with the three
  // boxes when `demander`); every séance for ViderSeances.
  bool ViderSeance(bool demander);
  bool ViderSeances();
  // The emptying choices: 0x10 subjects, 0x04 classes and parts, 0x08 rooms.
  static constexpr std::uint16_t ViderMatieres = 0x10, ViderClassesParties = 0x04,
                                 ViderSalles = 0x08;
  std::uint16_t ChoixVider = ViderClassesParties;
  // The state of the selected séance: can be emptied, the parent's first
  // free run (its start, PlaceNonPlace when none).
  bool SeanceVidable() const { return vidable_; }
  bool DuplicationPossible() const;
  void CalculerEtatSeance();

  // ---- Lock
  bool Verrouille() const { return verrouille_; }
  bool TropDAgencements() const { return tropDAgencements_; }
  // The séances are personalised: the lock panel is shown.
  bool Personnalise() const;
  // The too-many-arrangements state: while it holds the box is ticked, and
  // back to what it was once it ends.
  void SetTropDAgencements(bool etat);
  // The box ticked or unticked by the user; refused (told, kept ticked)
  // while there are too many arrangements. The state the box shows.
  bool CocherVerrouillage(bool coche);
  // The state computed again from the séances (after every change of them).
  void ActualiserVerrouillage();
  // The lock panel: shown while the course is personalised, the box ticked
  // when hidden (after the precisions window's own changes).
  void ActualiserPanneauVerrouillage();
  // More than 120 arrangements of the parent's séances.
  bool CalculerTropDAgencements() const;

  // ---- The grid
  enum class TRefusGrille : std::uint8_t {
    Aucun,
    HorsSemaine,       // the séance would end past the week
    RessourceOccupee,  // one of its resources is busy there
    NonConfirme,       // the question answered no
  };
  // The séance moved to a place relative to the parent, in a week kind.
  TRefusGrille DeplacerSeance(std::uint32_t seance, std::int32_t place, std::uint8_t periode);
  TRefusGrille ChangerDureeSeance(std::uint32_t seance, std::int32_t duree);
  TRefusGrille ChangerSemaineSeance(std::uint32_t seance, std::uint8_t periode);
  // What the placement engine says is in the way of the séance at that
  // place (relative to the parent), duration and week kind: the reasons
  // "a course is there" (47 a course that could be moved off, 48 and 49 a
  // locked one) it records for the séance's own resources, among its
  // siblings and, the parent placed, the other courses. A longer duration
  // is read at every start that together covers it; a shorter one takes
  // no new place and meets nothing. None: the séance may go there.
  TRaisons RaisonsOccupationEn(std::uint32_t seance, std::int32_t place, std::int32_t duree,
                               std::uint8_t periode);
  static TRaisons RaisonsOccupation();

  // The selected séance evaluated by the engine over the displayed weeks,
  // kept until the séances change (the grid's cells show it).
  void EvaluerSeance();
  // What a case of the grid shows: a teacher's column at a place relative
  // to the parent, per week half (0 A, 1 B). Nothing while the parent is
  // not placed. Its background shows the teacher's unavailability and wish
  // flags there (0x40000000 unavailable, 0x20000000 unavailable if need
  // be, 0x10000000 wished); on the columns of the selected séance's
  // teachers the engine's evaluation of the séance starting there is drawn
  // inside it (colours $00BBGGRR): a place it may take (cream), one it may
  // take with soft reasons only (light cyan, marked when only a second
  // reading softens it), one refused because a course is there (light red),
  // one refused for another reason (grey).
  static constexpr std::uint32_t CouleurPossible = 0xF0FBFF, CouleurSouple = 0xFFFF80,
                                 CouleurCoursGenant = 0x9090FF, CouleurRefusee = 0xC0C0C0;
  static constexpr std::int64_t SansEvaluation = -1;
  struct TCouleursCase {
    std::array<std::uint32_t, 2> Disponibilite{0, 0};
    std::array<std::int64_t, 2> Evaluation{SansEvaluation, SansEvaluation};
    std::array<bool, 2> Marque{false, false};
    friend bool operator==(const TCouleursCase&, const TCouleursCase&) = default;
  };
  TCouleursCase CouleursCase(std::uint32_t professeur, std::int32_t place);
  // The colour the evaluation gives a half from the engine's reasons there
  // (its own, and those of a second reading that may only soften it).
  static std::int64_t CouleurEvaluation(TRaisons premieres, TRaisons secondes, bool& marque);

  // ---- The grid's frame
  // The row titles, one more than the parent's places: the start times of
  // the parent's places and the end time of its last, or, the parent not
  // placed, the time elapsed from its start.
  std::vector<std::string> TitresLignes() const;
  // The parent's day and times ("Le lundi de 08h00 à 10h00", the end time
  // of its last place), or its duration when it is not placed.
  std::string TexteCoursDuJour() const;
  // The rows (the parent's places) that a morning or afternoon break of
  // the establishment comes before; none while the parent is not placed.
  std::vector<bool> LignesApresPause() const;
  // The lines drawn across a row of the placed parent: a break before it
  // (yellow, 4 pixels), the start of a day when the parent runs over
  // several (yellow, 3 pixels), the lunch break starting with it (green
  // near its top) or ending after it (green near its bottom).
  struct TReperesLigne {
    bool Pause = false, DebutJour = false, DebutDejeuner = false, FinDejeuner = false;
    friend bool operator==(const TReperesLigne&, const TReperesLigne&) = default;
  };
  std::vector<TReperesLigne> ReperesLignes() const;
  // The grid's halves from the parent's open weeks: 0 week A only, 1 week
  // B only, 2 both.
  std::uint8_t ModeGrille() const;
  // A séance may be dragged on the grid: a locked one only where the
  // preference allows moving locked courses.
  bool SeanceDeplacable(std::uint32_t seance) const;

  // ---- The list of séances
  // The séances in their order: by teachers' names, place, week kind text.
  std::vector<std::uint32_t> OrdreSeances() const;
  // The names of a séance's resources of a genre, ascending numbers, ", ".
  static std::string TexteRessourcesSeance(std::uint32_t seance, std::uint8_t genre,
                                           bool sansGroupeUnique);
  // The group that holds the whole of the séance's classes and parts (the
  // only group of the séance and its parent), or 0.
  static std::uint32_t GroupeUniqueDeSeance(std::uint32_t seance);
  // The nine columns: teachers, subject, groups, classes, parts, rooms,
  // alternation, weighting, group name; those shown; their widths in a
  // container of that client width (never below a readable minimum: the
  // list scrolls instead).
  static constexpr int NombreColonnes = 9;
  std::array<bool, NombreColonnes> ColonnesVisibles() const;
  static std::array<int, NombreColonnes> LargeursColonnes(
      const std::array<bool, NombreColonnes>& visibles, int largeurConteneur);
  static constexpr int LargeurMinimaleColonne = 40;
  std::string TexteCellule(std::uint32_t seance, int colonne) const;

  // ---- Partitions
  const std::set<std::uint32_t>& Partitions() const { return partitions_; }
  // The partition chosen for the class, or 0.
  std::uint32_t PartitionDeLaClasse(std::uint32_t classe) const;
  // `ancienne` (0: none) replaced by `nouvelle` (0: none), asked first
  // when an old one goes; true when done.
  bool RemplacerPartition(std::uint32_t ancienne, std::uint32_t nouvelle);
  // The class or part is a component of a group the parent holds with it.
  bool ComposanteParGroupe(std::uint8_t genre, std::uint32_t numero) const;

  // Closed: the lock written to the parent; the course left current (the
  // selected séance with OK, else the parent).
  std::uint32_t Fermer(bool ok);

  // Told after every change the editor made (the screen refreshes).
  std::function<void()> Actualiser;

 private:
  void RemplirResumePere();
  void RemplirResumeSeance();
  void NoterPartitionsDesSeances();
  void AjouterPartiesAuResume(std::uint32_t partition);
  void RetirerPartition(std::uint32_t partition);
  void AjouterPartition(std::uint32_t partition);
  bool RemplacerDansSeance(std::uint32_t seance, std::uint8_t genre, std::uint32_t ancienne,
                           std::uint32_t nouvelle);
  void ViderSeanceCourante();
  // The grid's first steps: the séance free there (else told), then its
  // question answered Oui; and its last: the base marked modified, the
  // summary, state and lock followed, the personalisation re-evaluated.
  TRefusGrille VerifierEtDemander(std::uint32_t seance, std::int32_t place, std::int32_t duree,
                                  std::uint8_t periode, const char* question);
  void ApresChangementGrille(std::uint32_t seance);
  void Reevaluer();
  void Signaler();

  std::uint32_t pere_ = 0, seanceOuverture_ = 0;
  TypeDomaineHebdomadaire semaines_;
  std::unique_ptr<TSelectionCours> resumePere_, resumeSeance_;
  std::set<std::uint32_t> partitions_;
  bool vidable_ = false;
  bool verrouille_ = true, tropDAgencements_ = false, verrouilleRetenu_ = true;
  bool ferme_ = false;
  // The séance the engine last evaluated for the grid (0: to evaluate).
  std::uint32_t evaluee_ = 0;
  // The teachers' unavailability and wish flags over the parent's span,
  // per half (read once for each teacher until the editor is prepared).
  std::map<std::uint32_t, std::array<std::vector<std::uint32_t>, 2>> drapeaux_;
};

namespace WinCoursComplexe {

struct TServices {
  // The emptying question with the boxes of subjects, classes and parts,
  // and rooms ticked as the choices say, written back whatever the answer;
  // true for Oui (absent: the question alone, the choices kept).
  std::function<bool(const std::string& texte, std::uint16_t& choix)> ConfirmerViderSeance;
};
inline TServices Services;

// The texts of the editor.
void AjouterTextes();
void Initialiser();
void Finaliser();

}  // namespace WinCoursComplexe
}  // namespace zem
