#pragma once
// The pop-up list through which a caller picks students: the students with
// their options, class by class (a class row shows or hides its students),
// or the students of one class. The caller gives a filling procedure, which
// sets the caption, the columns and the rows; the window shows them, lets
// the user choose and answers Valider (1) or Annuler (2). The students
// chosen are read afterwards (RecupererSelection).

#include <QPoint>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;

class TFicheListeSelection : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheListeSelection(QWidget* owner = nullptr);

  // The columns of a student list (names of LignesLstSelection), the two
  // sort cursors when asked, multi-selection.
  void DefinirColonnesEleves(const std::vector<std::string>& colonnes, int nombreTris);
  // The rows shown again from the rows' store (after a filling or a sort).
  void Actualiser();
  // A row chosen (from 0 in display order) as a click does: a class row
  // shows or hides its students and clears the selection; a student row is
  // selected (added to the selection with `ajouter`).
  void ChoisirRang(std::size_t rang, bool ajouter);
  // The display ranks of the selected rows.
  std::vector<std::size_t> RangsSelectionnes() const;
  // Lays the window out at the point (height by its rows, at least 300).
  void Disposer(QPoint point);

  QWidget* PanelBouton;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  QLabel* MemoCommentaire;
  TXeSkinListe* ListeSelection;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SurSelection();
  void SurTrierColonnes(int curseurs);
  bool remplissage_ = false;
};

namespace FicLstSelection {

using TRemplissage = std::function<void(TFicheListeSelection&)>;

// Makes the window, sets the caption, runs the filling; when it has rows
// (or `toujours`) shows it at the point until Valider or Annuler; otherwise
// runs the default action (when given) and answers Annuler. The chosen
// students are kept for RecupererSelection.
int AfficherListeSelection(QPoint point, const std::string& titre,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TRemplissage& remplir, const std::string& commentaire = {});

// The students with their options, class by class (in the councils' work
// group the delegates first in their class and in bold).
void RemplirChoixElevesOptions(TFicheListeSelection& fiche);
// The students of the class of the settings (ClasseConcernee).
void RemplirChoixElevesDeLaClasse(TFicheListeSelection& fiche);

// The class the student choices concern (0: none) and the resource kind
// (2 class, 3 part of class).
inline std::uint32_t ClasseConcernee = 0;
inline std::uint8_t GenreRessourceEleves = 2;

// The students chosen at the last Valider (none after Annuler).
std::vector<std::uint32_t> RecupererSelection();

// The list's texts; the rows' store freed at the end.
void Initialiser();
void Finaliser();

}  // namespace FicLstSelection
}  // namespace zem
