#pragma once
// The pair's table of the constraints-between-subjects display: for the
// subject A selected in the subjects list and the subject B chosen beside
// it, every class with its seven cells (the incompatibilities, the
// succession in each order, the maxima per half-day and per day). A click
// sets or removes a cell; in the general-entry row it gives the cell's rule
// to, or takes it from, every class or the selected ones. A form of its
// own whose panel the subjects display borrows while it shows a subject A.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheContrainteMatiereClasse : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheContrainteMatiereClasse(QWidget* parent = nullptr);
  ~TFicheContrainteMatiereClasse() override;

  QWidget* PanelContrainteMatiereClasse;
  TXeSkinPanelTitre* TitreContrainteMatiereClasse;
  TXeSkinListe* ListeContrainteMatiereClasse;

  std::uint32_t MatiereA() const { return matiereA_; }
  const std::vector<std::uint32_t>& Classes() const { return classes_; }
  // The classes selected in the table.
  std::vector<std::uint32_t> ClassesSelectionnees() const;
  // What a cell shows (column 0: the class name; a tick "X" for a rule
  // set; a maximum's duration or "-").
  std::string TexteCellule(int rang, int colonne) const;
  // The rows made again for the pair (A, B): the selected classes kept;
  // no rows and the panel hidden unless both are set.
  void Remplir(std::uint32_t matiereA, std::uint32_t matiereB);
  // A click on a cell: row from 1 (0: the general-entry row), constraint
  // column 0 to 6.
  void CliquerCellule(int rang, int colonne);
  // The general entry of a constraint column (0 to 6).
  void SaisieGenerale(int colonne);
  // The quick entry's title for a column: the kind, and for a succession
  // the pair in the column's order.
  std::string TitreSaisieRapide(std::uint8_t colonne) const;
  // The column widths and the font at the display's size; the width the
  // table needs.
  std::int32_t Dimensionner(const TypeTailleAffichage& taille);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void PanelContrainteMatiereClassePreResize();
  // After a change: the subjects display made again (a rule with the
  // school may have come with the class's rule), which refreshes this.
  void Changement();
  std::uint32_t matiereA_ = 0;
  std::uint32_t matiereB_ = 0;
  std::vector<std::uint32_t> classes_;
  int colonneTri_ = -1;
};

namespace FicContrainteMatiereClasse {

inline TFicheContrainteMatiereClasse* FicheContrainteMatiereClasse = nullptr;

// The form made when missing (a previous one still waiting to be freed is
// freed first) and its panel put, hidden, into the panel given; then
// refreshed. Nothing when it is in already.
void Incorporer(QWidget* panel);
// The panel hidden, its rows destroyed and given back to its form, which is
// freed at the next turn of the event loop.
void Detacher();
// Whether the panel is inside the subjects display.
bool EstIncorpore();
// The rows made again for the current pair of the subjects display.
void Actualiser();
// The width the table needs at a display's size (the form sized when it
// exists).
std::int32_t LargeurNecessaire(const TypeTailleAffichage& taille);

void Initialiser();
void Finaliser();

}  // namespace FicContrainteMatiereClasse
}  // namespace zem
