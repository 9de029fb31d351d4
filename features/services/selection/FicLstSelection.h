#pragma once
// The selection list: a pop-up through which a caller picks teachers or
// students. One engine for every use: the caller gives a filling procedure
// that declares the columns and makes the rows (LignesLstSelection), a
// comment shown above the list, filter boxes that fill it again, and an
// action run when the window closes. The window runs its own loop until it
// is validated or cancelled; losing the activation to another window of the
// program cancels it.
//
// Its uses: the teacher who is to receive services in the distribution by
// teacher (ChoixProfesseurServices, with each teacher's balance); the
// students with their options, class by class (a class row shows or hides
// its students); the students of one class.

#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/services/selection/LignesLstSelection.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinMemo;
class TXebsSkinButton;

class TFicheListeSelection;

namespace FicLstSelection {

using TLigne = LignesLstSelection::TLigne;
using TRemplissage = std::function<void(TFicheListeSelection&)>;
using TActionFermeture = std::function<void(TFicheListeSelection&)>;

// Makes the window (skin 1), captions it, fills it, lays it out at the
// point and, when it has rows or `toujours` asks for it, shows it and runs
// its loop until a result is set (Annuler when the program ends). With
// nothing to show, the default action runs instead and the result is
// Annuler. The close action runs once the window is closed, whatever the
// result; the window is freed afterwards.
int AfficherListeSelection(TXeSkinListe* listeAppelante, QPoint point, const std::string& legende,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TActionFermeture& fermeture, const TRemplissage& remplissage,
                           const std::string& commentaire);
// The students' choices: the same window, the students chosen at Valider
// kept for RecupererSelection (none after Annuler). Answers Valider (1) or
// Annuler (2).
int AfficherListeSelection(QPoint point, const std::string& titre,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TRemplissage& remplir, const std::string& commentaire = {});

// The students with their options, class by class (in the councils' work
// group the delegates first in their class and in bold).
void RemplirChoixElevesOptions(TFicheListeSelection& fiche);
// The students of the class of the settings (ClasseConcernee).
void RemplirChoixElevesDeLaClasse(TFicheListeSelection& fiche);

// The class the student choices concern (0: none), the part of class that
// receives them, and the resource kind (2 class, 3 part of class, 0 none:
// the students do not go into a class or a part).
inline std::uint32_t ClasseConcernee = 0;
inline std::uint32_t PartieConcernee = 0;
inline std::uint8_t GenreRessourceEleves = 2;

// The students chosen at the last Valider of a students' choice.
std::vector<std::uint32_t> RecupererSelection();

// The window shown (null when none): what tests drive.
TFicheListeSelection* Instance();

// The list's texts; the rows freed at the end.
void Initialiser();
void Finaliser();

}  // namespace FicLstSelection

class TFicheListeSelection : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheListeSelection(QWidget* owner = nullptr);
  ~TFicheListeSelection() override;

  // A filter box, under the previous ones of its column (0 left, 1 right).
  TXeSkinCheckBox* AjouterFiltre(const std::string& texte, bool etat,
                                 std::function<void(bool)> surClic, int colonne, bool actif);
  // The rows made again by the filling under the current filters, the
  // window laid out again.
  void Actualiser();
  // The rows shown again as they stand (after a class opened or a sort).
  void AfficherLignes();
  // The columns of a student list (names of LignesLstSelection), the two
  // sort cursors when asked, several rows chosen at once.
  void DefinirColonnesEleves(const std::vector<std::string>& colonnes, int nombreTris);
  // A row chosen (from 0 in display order) as a click does: a class row
  // shows or hides its students and clears the selection; another row is
  // selected (added to the selection with `ajouter`).
  void ChoisirRang(std::size_t rang, bool ajouter);
  // The display ranks (from 0) of the selected rows.
  std::vector<std::size_t> RangsSelectionnes() const;
  // The numbers of the selected rows, class rows left out.
  std::vector<std::uint32_t> RecupererSelection() const;

  // The rows, the visible ones first in their order.
  const std::vector<FicLstSelection::TLigne>& Lignes() const;
  int NombreLignesAffichees() const;
  // The row of a data row of the list (from 1), null outside.
  const FicLstSelection::TLigne* LigneDe(int rang) const;
  // Size and place: the comment, the list, the filters under it, the
  // buttons at the bottom.
  void Disposer();

  TXeSkinMemo* MemoCommentaire;
  QWidget* PanelFiltre;
  TXeSkinListe* ListeSelection;
  QWidget* PanelBouton;
  TXebsSkinButton *BtnValider, *BtnAnnuler;
  std::vector<TXeSkinCheckBox*> Filtres;

  // What the use keeps while the window is open.
  std::vector<std::uint32_t> Services;
  std::uint8_t Mode = 0;
  FicLstSelection::TRemplissage Remplissage;
  QPoint Position;

 protected:
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void SurSelection();
  void SurTrierColonnes(int curseurs);
  void Touche(int& touche);
  int filtresGauche_ = 0, filtresDroite_ = 0;
  bool aEteActive_ = false;
  bool remplissage_ = false;
};

}  // namespace zem
