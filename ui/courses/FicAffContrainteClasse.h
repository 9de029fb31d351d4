#pragma once
// The constraints of a class, a display beside the classes list: for the
// class selected there, every pair of subjects holding a rule in that class,
// one row per pair with both orders (a subject with itself on one line),
// the three incompatibilities, the succession in each order and the two
// maxima. A pair is added on the creation row (a same-day rule), a cell set
// or removed by a click, a kind given to or taken from all the pairs or the
// selected ones from the general-entry row, a pair's rules deleted with
// Delete. Optionally only the pairs of two subjects taught to the class.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "ui/courses/WinCntMatiere.h"

class QLabel;

namespace zem {

class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffContrainteClasse : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffContrainteClasse(QWidget* parent = nullptr);
  ~TFicheAffContrainteClasse() override;

  const char* ClasseFiche() const override { return "TFicheAffContrainteClasse"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelContrainteClasse;
  QLabel* PanelMessageContraintes;
  QWidget* PanelFenetreContraintesClasse;
  TXeSkinPanelTitre* TitreContrainteClasse;
  TXeSkinCheckBox* CBAfficherUniquement;
  TXeSkinListe* ListeContraintesClasse;

  // The class shown (0: none) and its pairs in the rows' order.
  std::uint32_t Classe() const { return classe_; }
  const std::vector<WinCntMatiere::TPaireClasse>& Paires() const { return paires_; }
  std::vector<WinCntMatiere::TPaireClasse> PairesSelectionnees() const;
  // What a cell shows (rows from 1, columns 1 to 8): the subjects' labels
  // ("A / B" for the upper and lower halves), a tick "X" (for a succession
  // between two subjects "X/" upper, "/X" lower, "X/X" both), a maximum's
  // duration or "-".
  std::string TexteCellule(int rang, int colonne) const;
  // A click on a data cell: a toggle (3 to 6; the second order of a
  // succession when asked) or a maximum (7, 8).
  void CliquerCellule(int rang, int colonne, bool secondOrdre);
  // The general entry of a column (3 to 8) over all or the selected pairs.
  void SaisieGenerale(int colonne);
  // The creation row: a same-day rule for the pair in the first selected
  // class that takes it; the new pair selected.
  void CreerPaire(std::uint32_t m1, std::uint32_t m2);
  // The rules of the current pair deleted after the question.
  void SupprimerPaireCourante();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Remplir(const std::vector<std::pair<std::int32_t, std::int32_t>>& gardees);
  void Disposer();
  std::vector<std::pair<std::int32_t, std::int32_t>> RangsSelectionnes() const;
  const WinCntMatiere::TPaireClasse* PaireDuRang(int rang) const;
  std::uint32_t classe_ = 0;
  std::vector<WinCntMatiere::TPaireClasse> paires_;
  int colonneTri_ = 1;
  bool actif_ = false;
};

namespace FicAffContrainteClasse {

inline TFicheAffContrainteClasse* FicheAffContrainteClasse = nullptr;

// The class of the classes list's first selected item (0 when it is no
// class), and the classes of its selected items in their order.
std::uint32_t ClasseSelectionnee();
std::vector<std::uint32_t> ClassesSelectionnees();

void Initialiser();
void Finaliser();

}  // namespace FicAffContrainteClasse
}  // namespace zem
