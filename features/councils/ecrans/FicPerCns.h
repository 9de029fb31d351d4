#pragma once
// The periods of the council sessions (window "Périodes des sessions"): the
// periods in name order under a creation row; a name typed on the creation
// row makes a period, typed over a row renames it (the six periods every
// base has keep their names); the Delete key deletes a period no session
// has. Valider gives back the selected period.
//
// The unit also fills the pop-up menu of the sessions' periods that lists
// show over a column title.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QMenu;
class QPushButton;

namespace zem {

class TXeSkinListe;

class TFicheEditionPeriodesSession : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheEditionPeriodesSession(QWidget* parent = nullptr);

  // The period of the selected row, 0 when none.
  std::uint32_t PeriodeSelectionnee() const;
  // The periods shown, row by row.
  const std::vector<std::uint32_t>& Periodes() const { return periodes_; }
  // The list filled again, that period (when not 0) selected.
  void Remplir(std::uint32_t choisie);
  // The name entered in a row: rang -1 the creation row, else a period's
  // row (from 0). False when refused (after the beep and the message).
  bool SaisirNom(int rang, const std::string& texte);
  // The selected period deleted, after the checks and the question.
  bool SupprimerSelection();

  TXeSkinListe* ListePeriodesSession;
  QPushButton *BtnFermer, *BtnValider;

 private:
  void ListePeriodesSessionSurSelection();
  std::vector<std::uint32_t> periodes_;
};

namespace FicPerCns {

// The dialog, modal: true when closed by Valider, the chosen period then in
// `periode`.
bool ChoisirPeriodeSession(std::uint32_t& periode);
// The chosen period given to the current council session; true when it
// changed.
bool ChoisirPeriodeSessionCourante();
// The pop-up menu of the sessions' periods: "Toutes les périodes" (tag 0),
// then each period in name order (tag its rank); a click calls `choix` with
// the tag.
void RemplirMenuPeriodesSession(QMenu& menu, std::function<void(int)> choix);
// The dialog open now (tests), nullptr when none.
TFicheEditionPeriodesSession* FicheCourante();
void Initialiser();

}  // namespace FicPerCns
}  // namespace zem
