#pragma once
// The small window that edits one reference list (grades, statuses, places,
// countries, formations, regimes...): the list of the kind's records, where
// the user creates, renames and deletes them, and one or two buttons. The
// students' identity lists (places, countries, formations) have "Fermer" and
// "Valider", the others a single "Quitter" that closes with OK. When it
// closes with OK and a row is selected, the record of that row is the
// current record of the kind's table: the caller reads the record chosen
// there.

#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QString>
#include <QLabel>
#include <cstdint>

#include "ui/lists/WinLstEdition.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TFicheSaisieParametresEnListe;
class TXebsSkinButton;

class TFicheListeEdition : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheListeEdition(QWidget* owner, WinLstEdition::GenreListeEdition genre);

  WinLstEdition::GenreListeEdition Genre;
  TFicheSaisieParametresEnListe* ListeEdition;
  QWidget* PanelBoutons;
  TXebsSkinButton* BtnQuitter;
  TXebsSkinButton* BtnValider;
  // The AHE lists: the filter on the national nomenclature (establishment
  // AHE of a base built from STS-Web) and the teacher's total under the
  // hours (one teacher only).
  QWidget* PanelHaut = nullptr;
  QCheckBox* CheckAHESCONET = nullptr;
  QLabel* ListeTotalite = nullptr;
  void BasculerFiltreSCONET();
  void ActualiserTotal();

  // The record of the selected row (0: none).
  std::uint32_t Selection() const;

  // The AHE lists' type-ahead: letters typed (a pause of a second starts
  // again) select the AHE whose short label is the first not below them.
  // False for a key it leaves to the list.
  bool ChercherTexte(const QKeyEvent& e);
  // The next letter starts a new search, as after a pause.
  void OublierRecherche() { recherche_.clear(); }

 private:
  QString recherche_;
  QElapsedTimer frappe_;
};

namespace FicLstEdition {

// Opens the window of a kind and waits for it to close: its modal result
// (1 OK, 2 cancel).
int EditerListe(WinLstEdition::GenreListeEdition genre);
// The window of a kind; true when it closes with OK and a row selected,
// whose record is then current in the kind's table.
bool Editer(WinLstEdition::GenreListeEdition genre);

// The AHE (AffecterAHE) or discharge hours (AffecterHD) of the teachers
// behind the selected items of the current list (pourSelection), else of the
// current teacher; the current list shown again afterwards. True when closed
// with OK.
bool AffecterAHE(bool pourSelection);
bool AffecterHD(bool pourSelection);

void Initialiser();

}  // namespace FicLstEdition
}  // namespace zem
