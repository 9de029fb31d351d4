#pragma once
// The variables of a coherence failure: the group boxes the coherence
// wizard lends to its variables area so that the user corrects, without
// leaving it, the data the failure involves. Every change is written at
// once through the tables' setters (with their command codes and their own
// rules), so that the wizard's next check sees it.
//
// The form is never shown as a window: it only owns the group boxes.

#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/coherence/windows/FicIndisponibilites.h"

class QLabel;

namespace zem {

struct TBaseVerification;
class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinComboBox;

class TFormCoherenceVariable : public QWidget, public IOptionsEditionIndisponibilites {
  Q_OBJECT

 public:
  explicit TFormCoherenceVariable(QWidget* owner = nullptr);
  ~TFormCoherenceVariable() override;

  // The brush and weeks of the unavailability grid, kept across failures.
  std::uint8_t GenreIndisponibilite() const override { return genreIndisponibilite_; }
  void SetGenreIndisponibilite(std::uint8_t genre) override { genreIndisponibilite_ = genre; }
  std::uint8_t Quinzaine() const override { return quinzaine_; }
  void SetQuinzaine(std::uint8_t quinzaine) override { quinzaine_ = quinzaine; }
  // The unavailability grid of the current failure (null before the first).
  TFormIndisponibilites* FicheIndisponibilites() const { return indisponibilites_.get(); }

  // The limits the boxes change.
  enum class TLimite {
    Jour,
    Matin,
    ApresMidi,
    Matins,
    ApresMidis,
    UneDemiJournee,
    JoursLibres,
    DemiJoursLibres
  };

  // The hour maxima: the bullet (resource name), the day, morning and
  // afternoon combos of each of the two columns.
  TXeSkinGroupBox* SkinGroupBoxMaxHRess;
  std::array<QLabel*, 2> SkinPuceMaxH{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxMaxHj{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxMaxHm{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxMaxHs{};
  // The week's places the maxima leave (their duration).
  std::array<QLabel*, 2> LabelTotalCalcule{};
  // The worked half-days: mornings and afternoons worked ("-": no limit),
  // one half-day a day.
  TXeSkinGroupBox* SkinGroupBoxDJT;
  std::array<QLabel*, 2> SkinPuceDJT{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxDJTm{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxDJTs{};
  std::array<TXeSkinCheckBox*, 2> SkinCheckBoxUneDJParJour{};
  // A teacher's guaranteed free days and half-days.
  TXeSkinGroupBox* SkinGroupBoxPLG;
  QLabel* SkinPucePLG;
  TXebsSkinComboBox* SkinComboBoxPLGj;
  TXebsSkinComboBox* SkinComboBoxPLGdj;

  // The subject rules of the failing class: one row per pair of subjects
  // of the failure, the three incompatibilities ticked (a click on one
  // creates or deletes the class's rule) and the two maxima (a click chooses
  // one).
  TXeSkinGroupBox* SkinGroupBoxContraintesMat;
  TXeSkinListe* SkinListeContraintesMat;
  // The pairs listed, first subject x 2^32 + second, ascending.
  const std::vector<std::uint64_t>& PairesMatieres() const { return paires_; }
  // A row's (from 1) rule of an incompatibility kind (0, 1, 2) created or
  // deleted; a row's maximum of kind 4 (half-day) or 5 (day) set, in
  // places (0: the rule deleted).
  void BasculerIncompatibilite(int ligne, std::uint8_t genre);
  void ModifierMaximum(int ligne, std::uint8_t genre, std::int32_t places);

  // The pedagogical weights of the failing class (the principal resource
  // when it is a class, else the second one): one row per subject linked to
  // it, its weight (a click chooses one) and its courses over the displayed
  // weeks; the base's three weight limits ("-" then 1 to 11).
  TXeSkinGroupBox* SkinGroupBoxPoidsPeda;
  TXeSkinListe* SkinListePoids;
  TXebsSkinComboBox* SkinComboBoxPPjour;
  TXebsSkinComboBox* SkinComboBoxPPmatin;
  TXebsSkinComboBox* SkinComboBoxPPsoir;
  struct TLignePoids {
    std::uint32_t Matiere = 0;
    std::int32_t Cours = 0;
  };
  const std::vector<TLignePoids>& LignesPoids() const { return poids_; }
  std::uint32_t ClassePoids() const { return classePoids_; }
  // A row's (from 1) weight written into the class-subject record; a value
  // outside 0 to 10 is refused with a message. False when nothing changed.
  bool ModifierPoids(int ligne, std::int32_t poids);
  // A limit combo's item index written into the base's parameters.
  void SkinComboBoxPPChange();
  // The text of a weights cell (column 0 subject, 1 weight, 2 courses; row
  // from 1), which is also its hint.
  std::string TextePoids(int colonne, int ligne) const;

  // The course of a course failure: its duration (a child's is its
  // parent's, which cannot be shortened here), chosen among the durations it
  // may take, and whether it keeps the breaks.
  TXeSkinGroupBox* SkinGroupBoxModifCours;
  QLabel* LabelDureeCours;
  TXebsSkinComboBox* SkinComboBoxDureeCours;
  TXeSkinCheckBox* SkinCheckBoxRecreation;
  // The course whose duration the box changes (the failing course's
  // parent, or itself), and the shortest duration its combo lists.
  std::uint32_t CoursDuree() const { return coursDuree_; }
  std::int32_t DureeMinimale() const { return dureeMin_; }
  // A duration's item chosen: applied to the course through the course
  // list's operation (its refusal shown), then the course's duration shown.
  void SkinComboBoxDureeCoursChange(int indice);
  void SkinCheckBoxRecreationClick(bool respecter);

  // The courses of the failure (their parents, each once): their duration
  // and frequency changed in place, the selected ones deleted. Shown in the
  // area when it leaves room for it, else through a button that opens it.
  TXeSkinGroupBox* SkinGroupBoxCours;
  TXeSkinListe* SkinListeCours;
  TXebsSkinButton* SkinButtonSupprimerCours;
  TXebsSkinButton* SkinButtonListeCours;
  const std::vector<std::uint32_t>& ListeCours() const { return listeCours_; }
  // The text of a course cell (columns 0 duration, 1 frequency, 2 subject,
  // 3 teachers, 4 classes, 5 rooms; row from 1), also its hint; empty for a
  // course that no longer exists.
  std::string TexteCours(int colonne, int ligne) const;
  // A row's duration (places) or frequency (week kind and fortnight
  // choice) applied through the course list's operations; false when
  // refused (its message shown) or unchanged.
  bool ModifierDureeLigne(int ligne, std::int32_t duree);
  bool ModifierFrequenceLigne(int ligne, std::uint8_t periode, std::uint8_t choixSemaine);
  // The selected rows' courses handed to the course list's deletion; the
  // courses gone leave the list.
  void SkinButtonSupprimerCoursClick();
  // The list in a dialog of its own, when the area is short of room.
  void SkinButtonListeCoursClick();

  // The checker's copy of the base, for the parameters of the week (the
  // midday window and its sites, the half-days not worked).
  void DefinirBase(std::shared_ptr<const TBaseVerification> base) { base_ = std::move(base); }

  // Prepares the form for one failure: the failing resource and, for a
  // crossed failure with one associated resource, that one (number 0: none);
  // the unavailability grid made again over the failure's weeks, for the
  // pair or, without a second resource, for the failing element and its
  // associated resources of genre `genreAssocie`.
  void Initialiser(std::uint8_t genre, std::uint32_t ressource, std::uint8_t genreSecondaire,
                   std::uint32_t ressourceSecondaire,
                   const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire{},
                   const std::vector<std::uint32_t>& associees = {},
                   std::uint8_t genreAssocie = 1, const std::vector<std::uint32_t>& cours = {});

  // Places a group box in the area after the previous one (null: first);
  // the box placed.
  static QWidget* PlacerGroupe(QWidget* zone, QWidget* precedent, QWidget* groupe);
  // Each box placed after the previous one; null when it has nothing to
  // show for the failure.
  QWidget* AfficherIndisponibilites(QWidget* zone, QWidget* precedent);
  QWidget* AfficherMaxima(QWidget* zone, QWidget* precedent);
  QWidget* AfficherDemiJournees(QWidget* zone, QWidget* precedent);
  QWidget* AfficherPlagesLibres(QWidget* zone, QWidget* precedent);
  // The subject rules among the records given (those of the failure).
  QWidget* AfficherContraintesMatieres(QWidget* zone, QWidget* precedent,
                                       const std::vector<std::uint32_t>& contraintes);
  QWidget* AfficherPoids(QWidget* zone, QWidget* precedent);
  // The box of the failing course (a course failure only).
  QWidget* AfficherCours(QWidget* zone, QWidget* precedent);
  // The course list, filling what is left of the view's width (`largeur`)
  // when that passes 400 pixels; else its button at the foot of the area,
  // right of the unavailability grid, the boxes after the grid made shorter
  // by its height. Null when the failure has no course.
  QWidget* AfficherListeCours(QWidget* zone, QWidget* precedent, int largeur);
  static constexpr int PlaceListeCours = 400;
  // The list's button, when lent, set at the foot of a view `hauteur` high,
  // the boxes right of the unavailability grid ending above it.
  void PlacerBoutonListeCours(int hauteur);
  // Every box given back to the form.
  void Reprendre();

  // A limit chosen in a column (0 or 1): the item index written through the
  // setter of the resource's table, then every box shown again.
  void SkinComboBoxContrainteChange(int colonne, TLimite limite, int indice);

 private:
  void AfficherLimites();
  void ConstruireContraintesMatieres();
  void ConstruirePoids();
  void ConstruireCours();
  void ConstruireListeCours();
  // The duration combo filled for the box's course, its duration selected.
  void AfficherDureeCours();
  // The list and its button laid over the course list's box.
  void DisposerListeCours();
  void AjusterColonnesCours();
  bool eventFilter(QObject* objet, QEvent* e) override;
  // The resource (0 or 1; 2: none) a column of a limit shows and changes.
  std::size_t ColonneDe(int colonne, TLimite limite) const;
  std::int32_t Valeur(int colonne, TLimite limite) const;
  std::array<std::uint8_t, 2> genres_{};
  std::array<std::uint32_t, 2> ressources_{};
  std::array<std::size_t, 2> demiJourneesDe_{0, 1};
  std::size_t plagesDe_ = 2;
  std::uint8_t genreIndisponibilite_ = 2, quinzaine_ = 2;
  std::unique_ptr<TFormIndisponibilites> indisponibilites_;
  std::shared_ptr<const TBaseVerification> base_;
  std::vector<std::uint64_t> paires_;
  std::vector<TLignePoids> poids_;
  std::array<QLabel*, 3> etiquettesPoids_{};
  std::uint32_t classePoids_ = 0;
  std::uint32_t coursEchec_ = 0, coursDuree_ = 0;
  std::int32_t dureeMin_ = 1;
  std::vector<std::uint32_t> listeCours_;
  QPixmap coche_;
};

namespace FicCoherenceVariable {
void Initialiser();
}  // namespace FicCoherenceVariable

}  // namespace zem
