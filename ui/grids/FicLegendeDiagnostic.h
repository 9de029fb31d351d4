#pragma once
// The legend of the placement diagnostic: the panel the course sheet places
// under its lists to explain the colours and pictures of its diagnostic
// strips, and the pictures of the reasons, drawn by the program itself (a
// coloured tile with its translated letter, padlocks, half-squares).

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <vector>

#include "ui/grids/WinLegendeDiagnostic.h"

namespace zem {

class TFicheLegendeDiagnostic : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheLegendeDiagnostic(QWidget* parent = nullptr);

  QWidget* PanelLegendeDiagnostic = nullptr;
  QLabel* LabelTitre = nullptr;
  QLabel* LabelMatiere = nullptr;
  QLabel* LabelMatiereRouge = nullptr;
  QLabel* LabelContrainteMatiere = nullptr;
  QLabel* LabelRessource = nullptr;
  QLabel* Label1RessourceRouge = nullptr;
  QLabel* LabelRessourceOccupeeCours = nullptr;
  QLabel* Label2RessourceRouge = nullptr;
  QLabel* LabelRessourceOccupeeVerrou = nullptr;
  QWidget* ListeLegendeMatiere = nullptr;
  QWidget* ListeLegendeRessource = nullptr;
};

class TAffichageDiagnostic;

// One picture of a diagnostic strip: the picture of its reasons, and their
// lines in its hint.
class TImageDiagnostic : public QLabel {
 public:
  TImageDiagnostic(TAffichageDiagnostic* bande, std::uint8_t genre);

  // Each recomputes the picture and hint when the value really changes.
  void DefinirRaisons(TRaisons raisons);
  void DefinirRaisonsAssouplies(TRaisons raisons);
  void DefinirCapaciteInsuffisante(bool avec);
  // The first (1) or second (2) picture of a resource without lesson.
  void DefinirAucuneSeance(int forme, bool avec);
  TRaisons Raisons() const { return raisons_; }
  TRaisons RaisonsAssouplies() const { return assouplies_; }
  // The picture and hint from the reasons and the subjects the strip holds.
  void Actualiser();
  // What it shows (its hint with the platform's line breaks).
  const WinLegendeDiagnostic::TIndiceDiagnostic& Indice() const { return indice_; }

 private:
  void Montrer(const WinLegendeDiagnostic::TIndiceDiagnostic& indice);
  TAffichageDiagnostic* bande_;
  std::uint8_t genre_;
  TRaisons raisons_ = 0, assouplies_ = 0;
  bool capacite_ = false;
  int aucuneSeance_ = 0;
  WinLegendeDiagnostic::TIndiceDiagnostic indice_;
};

// The diagnostic strip of a row of the course sheet's lists: the no-lesson
// picture, the capacity chevron, the bar of the course's periods, the
// padlock or the two week halves, and the letter pictures, laid out from
// the left at the strip's height; its width follows what it shows.
class TAffichageDiagnostic : public QWidget {
 public:
  explicit TAffichageDiagnostic(QWidget* parent = nullptr);

  // The kind of the row: 0 subject, 1 teacher, 2 group, 3 class, 4 part, 5 room.
  void DefinirGenre(std::uint8_t genre);
  std::uint8_t Genre() const { return genre_; }
  // The bar for a base of that many periods, and its colours.
  void DefinirBarre(bool avec, int nombrePeriodes);
  void DefinirCouleursPeriodes(int numero, const std::vector<QColor>& couleurs);
  void DefinirAucuneSeance(int forme, bool avec);
  void DefinirCapacite(bool avec);
  void DefinirVerrou(bool avec);
  void DefinirDemiCarresMatiere(bool avec);
  void DefinirDemiCarresRessource(bool avec);
  void DefinirNombreLettres(int n);
  void DefinirRaisonsLettres(TRaisons raisons);
  void DefinirRaisonsLettresAssouplies(TRaisons raisons);
  void DefinirRaisonsVerrou(TRaisons raisons);
  void DefinirRaisonsDemiRessource(int demi, TRaisons raisons);
  void DefinirRaisonsDemiMatiere(int demi, TRaisons raisons);

  // The subjects that explain each hard and each relaxed reason 14 to 28
  // (the course sheet fills them before it gives the reasons).
  WinLegendeDiagnostic::TMatieresRaisons MatieresRaisons{}, MatieresRaisonsAssouplies{};
  // Both tables given; the letters spell their reasons out again when a
  // subject changed under the same reasons.
  void DefinirMatieresRaisons(const WinLegendeDiagnostic::TMatieresRaisons& dures,
                              const WinLegendeDiagnostic::TMatieresRaisons& assouplies);
  // The strip keeps its right edge when its width changes.
  bool AligneADroite = false;

  const WinLegendeDiagnostic::TBandeDiagnostic& Modele() const { return modele_; }
  QWidget* BarrePeriodes = nullptr;
  std::vector<TImageDiagnostic*> Lettres, Verrous, Capacite, AucuneSeance;
  std::vector<QColor> CouleursPeriodes;
  int NumeroPeriodes = 0;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Vider(std::vector<TImageDiagnostic*>& liste);
  void Ajouter(std::vector<TImageDiagnostic*>& liste, int n);
  void DefinirVerrous(bool& drapeau, bool avec, int nombre,
                      void (WinLegendeDiagnostic::TBandeDiagnostic::*definir)(bool));
  void Elargir();
  void Disposer();
  void DonnerRaisonsLettres();
  void DonnerRaisonsDemis();
  WinLegendeDiagnostic::TBandeDiagnostic modele_;
  std::uint8_t genre_ = 0;
  bool verrou_ = false, demiMatiere_ = false, demiRessource_ = false;
};

namespace FicLegendeDiagnostic {

// The picture of a reason (a blank 2 x 2 picture for none).
QPixmap Image(WinLegendeDiagnostic::TImage image);
// The legend placed into a panel of the course sheet (a previous one freed).
TFicheLegendeDiagnostic* InstallerLegende(QWidget* panneau);

void Initialiser();

}  // namespace FicLegendeDiagnostic
}  // namespace zem
