#pragma once
// The day-hours page of the settings: for each place of the day its start
// and end times, whether each is shown (on the screen or on prints, by the
// mode chosen), and for each hour its sequence label. A time typed moves the
// later times with it when asked; the day can be rebuilt from its first
// start time.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <string>
#include <string_view>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametreEtablissementHoraires : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreEtablissementHoraires(QWidget* owner = nullptr);

  // The columns of the grid, one row per place of the day.
  enum TColonne { ColDebut, ColFin, ColAfficheDebut, ColAfficheFin, ColSequence, NombreColonnes };

  QRadioButton* CmdHorairesAffichees;
  QRadioButton* CmdHorairesImprimees;
  QTableWidget* GrilleSaisieHoraire;
  QCheckBox* CheckRepartir;
  QPushButton* ReinitialiserHoraires;
  // What the grids show for the hours: their times or their sequences (a
  // choice of the base).
  QRadioButton* RadioAfficherHoraires;
  QRadioButton* RadioAfficherSequences;

  // A time typed for a place (table 0 its start, 1 its end): refused with a
  // message unless it is a time of the day ("HH:MM", or blank to clear it).
  bool SaisirHoraire(int place, int table, std::string_view texte);
  // The label of an hour (3 characters at most, else refused).
  bool SaisirSequence(int heure, std::string_view texte);
  void ReinitialiserHorairesClick();
  void RadioAfficherHorairesClick();
  void Actualiser();

 private:
  void CelluleModifiee(int ligne, int colonne);
  int Mode() const { return CmdHorairesImprimees->isChecked() ? 1 : 0; }
};

namespace FicParametreEtablissementHoraires {

// The page opens on the printed times rather than the screen times (the
// menu's command of the printed times sets it before opening the window).
inline bool HorairesImprimees = false;

// Whether a text is a time of the day as the page takes it: five characters,
// the hour separator (any non-digit) third, hours 00 to 23 and minutes 00
// to 59 (a blank digit read as 0); or blanks around the separator (no time).
bool HoraireValide(std::string_view texte);

void Initialiser();

}  // namespace FicParametreEtablissementHoraires
}  // namespace zem
