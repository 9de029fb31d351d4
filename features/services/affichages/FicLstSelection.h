#pragma once
// The selection list: a pop-up through which a caller picks teachers (or,
// later, students). One engine for every use: the caller gives a filling
// procedure that declares the columns and makes the rows, a comment shown
// above the list, filter boxes that fill it again, and an action run when
// the window closes. The window runs its own loop until it is validated or
// cancelled; losing the activation to another window of the program
// cancels it.
//
// The teacher choice of the distribution by teacher is its first use: the
// teacher who is to receive the selected services, each teacher with his
// balance, those who cannot take them in red with the causes under the
// pointer; validating (after the confirmation) gives him the services.

#include <QPoint>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinMemo;
class TXebsSkinButton;

class TFicheListeSelection;

namespace FicLstSelection {

// A row of the list: a teacher (kind 0), a student (1) or a class (2).
struct TLigne {
  std::uint32_t Numero = 0;
  std::string Nom;             // a teacher's label, cut to 20 characters
  std::uint32_t Couleur = 0;   // of the name: 0 black, 255 red
  std::int32_t Apport = 0;     // minutes: service quota less AHE and discharge
  std::int32_t Utilise = 0;    // minutes of the services he holds or that wish him
  std::int32_t HSMax = 0;      // minutes of overtime at most
  std::uint16_t Causes = 0;    // bit n: refused for cause n (0: admissible)
  std::uint8_t Genre = 0;
  bool Visible = true;
  std::uint32_t CleGroupe = 0;
  std::string CleTri1, CleTri2;
};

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

// The teacher for the services (mode 0: their wished teacher; 1: their
// proposed teacher): true when the window was validated. The choice is
// applied by the window itself, the distribution's grid rebuilt.
bool ChoisirProfesseurPourServices(const std::vector<std::uint32_t>& services, std::uint8_t mode);
// Its filling: the columns and the teachers' rows under the filters.
void RemplirChoixProfesseur(TFicheListeSelection& fiche);

// The window shown (null when none): what tests drive.
TFicheListeSelection* Instance();

void Initialiser();

}  // namespace FicLstSelection

class TFicheListeSelection : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheListeSelection(QWidget* owner = nullptr);
  ~TFicheListeSelection() override;

  // A filter box, under the previous ones of its column (0 left, 1 right).
  TXeSkinCheckBox* AjouterFiltre(const std::string& texte, bool etat, std::function<void(bool)> surClic,
                                 int colonne, bool actif);
  // The rows made again under the current filters, the window laid out
  // again.
  void Actualiser();
  // The filters of the teacher choice: each stores its box's state and
  // fills the list again.
  void AfficherProfesseursDesDisciplines(bool etat);
  void AfficherProfesseursDesMatieres(bool etat);
  void AfficherProfesseursLibres(bool etat);
  // The numbers of the selected rows (only the first without multiple
  // selection).
  std::vector<std::uint32_t> RecupererSelection() const;

  // The rows, the visible ones first in their order.
  std::vector<FicLstSelection::TLigne>& Lignes() { return lignes_; }
  const std::vector<FicLstSelection::TLigne>& Lignes() const { return lignes_; }
  int NombreLignesAffichees() const;
  // The row of a data row of the list (from 1), null outside.
  const FicLstSelection::TLigne* LigneDe(int rang) const;
  // The rows sorted: visible first, then group key, the two sort keys, the
  // kind and the number.
  void Trier();
  // Size and place: the list between its comment and the filters, the
  // buttons under them.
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
  void Touche(int& touche);
  std::vector<FicLstSelection::TLigne> lignes_;
  int filtresGauche_ = 0, filtresDroite_ = 0;
  bool aEteActive_ = false;
};

}  // namespace zem
