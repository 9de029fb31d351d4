#pragma once
// The absences grid of the absences work group: for the teachers selected in
// the teachers list beside it, a title, the entry box (absences or
// substitutes, the reason of new absences), the week grid of their courses
// and absences, the week editor choosing the weeks shown, and the list of
// their absences. A press, a drag and a release on the grid paint the
// current reason over the cells (or erase it when the first cell already
// holds it) in every shown week for every shown teacher.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "features/absences/WinAffGrAbs.h"
#include "features/absences/WinRemplacement.h"
#include "framework/Ensemble.h"
#include "ui/grids/InfosCoursRemplaces.h"

#include <QPixmap>

class QGroupBox;
class QLabel;
class QRadioButton;
class QRect;
class QTimer;

namespace zem {

class TCanevas;
class TCustomDomaine;
class TFicheRemplacementSupprime;
class TGrilleZoom;
class TSelection;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;

class TFicheGrilleAbsences : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheGrilleAbsences(QWidget* parent = nullptr);
  ~TFicheGrilleAbsences() override;

  const char* ClasseFiche() const override { return "TFicheGrilleAbsences"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::string TitreAffichage() const override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  // The teachers shown: those selected in the teachers list.
  std::vector<std::uint32_t> ProfesseursAffiches() const;
  const WinAffGrAbs::TLignesAbsences& Lignes() const { return lignes_; }
  // The courses the one teacher shown takes over from absent colleagues in
  // the weeks shown (empty with several teachers or none).
  const TInfosCoursRemplaces& CoursRemplaces() const { return coursRemplaces_; }

  // ---- The entry on the grid (a cell: column = worked day, row = slot)
  void GrilleAbsencesSurGrilleMouseDown(int colonne, int ligne);
  void GrilleAbsencesSurGrilleMouseMove(int colonne, int ligne);
  void GrilleAbsencesSurGrilleMouseUp(int colonne, int ligne);
  void RdBtnAbsencesMouseUp();
  void RdBtnRemplacantsMouseUp();
  void ComboMotifsClick(int index);
  // The reasons combo filled again (hidden meanwhile), the current reason
  // kept when it is still a reason, else the first in name order.
  void RemplirComboMotifs();
  void AutoriserRemplacements();
  void ForcerSaisieAbsences();

  // ---- The week editor and the list
  void ObjetDomaineAbsenceSurPostModificationDomaine();
  void ListeAbsencesSurSelection();
  // The absence of the row (0-based among the data rows) deleted, after a
  // confirmation; nothing on a course row.
  void ListeAbsencesSurSuppression(int ligne);
  void BasculerDeploiement(int ligne);
  void EnvoyerCourrier(int ligne);
  // The rows of the list rebuilt from the absences.
  void RemplirLignesAbsences();
  // Column 6: a substitute chosen for the row's absence (one teacher shown).
  void RemplacerLigne(int ligne);
  // Column 8: the subject the row's substitutes teach, chosen in the
  // selection pop-up.
  void ChangerMatiereRemplacement(int ligne);

  // ---- The replacement pop-up (the selection pop-up's kind 10)
  // The candidates of the replacement being prepared, under the pop-up's
  // options, as its lines.
  void RemplirCandidats(TSelection& selection);
  const std::vector<WinAffGrAbs::TCandidatRemplacement>& Candidats() const { return candidats_; }
  // The range's courses computed; false when none is left to replace.
  bool PreparerRemplacement(std::int32_t debut, std::int32_t fin);
  // The co-taught courses of the prepared range said; false when no
  // substitute may be chosen.
  bool VerifierCoEnseignement();
  // The pop-up shown; true when a choice was given to the places.
  bool ChoisirRemplacant();
  // A row chosen in the pop-up: its places proposed on the grid, blinking.
  void SurChoixRemplacant();
  void TimerAbsencesOnTimer();
  // The proposal and its blinking ended.
  void TerminerRemplacement();

  QWidget* PanelGrilleAbsences;
  TXeSkinPanelTitre* PanelTitreGrille;
  QGroupBox* BoxSaisieMotifs;
  QRadioButton* RdBtnAbsences;
  QRadioButton* RdBtnRemplacants;
  QLabel* LabelMotifs;
  TXebsSkinComboBox* ComboMotifs;
  TGrilleZoom* GrilleAbsences;
  TCustomDomaine* ObjetDomaineAbsence;
  TXeSkinListe* ListeAbsences;
  QTimer* TimerAbsences;

 private:
  void TraiterSaisieSurGrille();
  void CablerSaisie();
  void GrilleAbsencesDrawCell(int colonne, int ligne, const QRect& rect);
  std::int64_t CouleurAbsence(std::int32_t place) const;
  void ActualiserGrille();
  void ActualiserNombreLignes();
  void DefinirColonnesListe();
  // The widths of the list's columns for the display's size.
  void AppliquerTailles();
  void ComboMotifsDessinerElement(int index, TCanevas& c, const QRect& rect);
  // The picture of a reason's kind (personal or administrative).
  const QPixmap& ImageStatutMotif(std::uint32_t motif) const;
  void ChangerSemaines(const TypeDomaineHebdomadaire& semaines);
  void OuvrirRemplacementsSupprimes(const std::vector<TRemplacementSupprime>& liste);
  const TLigneAbsence* LigneDeLaListe(int ligne) const;
  const WinAffGrAbs::TCandidatRemplacement* CandidatDeLaLigne(int ligne) const;

  WinAffGrAbs::TLignesAbsences lignes_;
  TInfosCoursRemplaces coursRemplaces_;
  TContexteRemplacement contexte_;
  std::vector<WinAffGrAbs::TCandidatRemplacement> candidats_;
  std::int32_t placeDepart_ = 0, placeCourante_ = 0;
  bool saisieArmee_ = false, traitementEnCours_ = false;
  std::uint32_t periodeAvant_ = 0;
  TypeDomaineHebdomadaire semainesAvant_{};
  TFicheRemplacementSupprime* remplacementsSupprimes_ = nullptr;
  std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
  // The list's pictures: the expand glyph (normal, selected), the reasons'
  // kinds, the letter to send, the letters' column title.
  QPixmap imageDeployer_, imageDeployerSelection_, imageAdministratif_, imagePersonnel_,
      imageEnvoiCourrier_, imageEnveloppe_;
};

namespace FicGrAbs {

// The one absences grid of the program (null while none is made).
inline TFicheGrilleAbsences* FicheGrilleAbsences = nullptr;
// The display is shown.
inline bool AffichageAbsencesActif = false;

// The picture of a reason's status, administrative or personal, with its
// letter written on it (the absences' displays show it).
QPixmap ImageStatutMotif(bool personnel);

void Initialiser();
void Finaliser();

}  // namespace FicGrAbs
}  // namespace zem
