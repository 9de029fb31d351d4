#pragma once
// The constraints-between-subjects display of the subjects tab, beside the
// subjects list: for the one subject selected there (subject A), the
// subjects B it has a whole-school rule with (added through the creation
// row, taken away with Delete), and beside them the pair's table of every
// class, a form of its own (FicContrainteMatiereClasse) whose panel this
// display holds while it shows a subject A.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "ui/lists/WinAffRessource.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheContraintesMatiere : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheContraintesMatiere(QWidget* parent = nullptr);
  ~TFicheContraintesMatiere() override;

  const char* ClasseFiche() const override { return "TFicheContraintesMatiere"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelContraintesMatiere;
  QLabel* PanelMessage;
  QWidget* PanelFenetreContraintesMatiere;
  TXeSkinPanelTitre* TitreListeContraintesMatiere;
  QLabel* SousTitreListeCntMatiere;
  TXeSkinListe* ListeContraintesMatiere;

  std::uint32_t MatiereA() const { return matiereA_; }
  const std::vector<std::uint32_t>& MatieresB() const { return matieresB_; }
  // The list of subjects B and the pair's table made again.
  void Reconstruire();
  // The subjects chosen added as B (the creation row).
  void AjouterMatieresB(const std::vector<std::uint32_t>& matieres);
  // The subject B of the selected row taken away after the question.
  void SupprimerMatiereB();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  void RemplirTableau();
  std::uint32_t matiereA_ = 0;
  std::vector<std::uint32_t> matieresB_;
  bool actif_ = false;
  // The subjects B's list's width at the display's size.
  int largeurListeB_ = 30 + 96 + 140 + 24;
};

namespace FicCntMa {

inline TFicheContraintesMatiere* FicheContraintesMatiere = nullptr;
// The subject B last chosen (0: none).
inline std::uint32_t MatiereB = 0;

// What the subjects pop-up shows: its caption, its cancel button's caption
// (empty: its own), the width of the labels' column, several subjects or one.
struct TChoixMatieres {
  std::string Titre;
  std::string TexteAnnuler;
  int LargeurLibelle = 200;
  bool Plusieurs = true;
};

struct TServices {
  // The subjects chosen in the selection pop-up (none when cancelled).
  std::function<std::vector<std::uint32_t>(const TChoixMatieres& choix)> ChoisirMatieres;
  // The quick entry's answer for a column: 0 assign to all, 1 assign to the
  // selected, 2 remove from all, 3 remove from the selected; -1 cancelled.
  // The pre-choice and whether classes are selected are given.
  std::function<int(std::uint8_t colonne, int preChoix, bool avecSelection)> SaisirRapidement;
};
inline TServices Services;

// A maximum of hours chosen in the selection pop-up's plain list: its
// first row is none, row r the duration of r - 1 places, as many rows as a
// day has places. The general entry adds the choice between every row and
// the selected ones.
struct TChoixMaximum {
  bool DemiJournee = false;
  // The texts of the display of a class (else those of the pair's table).
  bool ParClasse = false;
  // The general entry: the pre-choice read, the answer written (true: the
  // selected rows); the selected rows offered only when SelectionActive.
  bool* SurSelection = nullptr;
  bool SelectionActive = false;
};
// The pop-up's request for a maximum.
WinAffRessource::TChoixParametre ChoixMaximum(const TChoixMaximum& choix);
// The places chosen: 0 none, -1 cancelled (or no pop-up).
std::int32_t ChoisirMaximum(const TChoixMaximum& choix);

void Initialiser();
void Finaliser();

}  // namespace FicCntMa
}  // namespace zem
