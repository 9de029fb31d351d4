#pragma once
// The planning of a disciplinary pole (Données > Professeurs > Pôles
// disciplinaires): the timetables of the chosen pole's teachers, one row
// each in name order, over the range of worked days set in its days dialog;
// "+/-" chooses the pole's teachers.

#include <QDialog>

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"

class QComboBox;
class QPushButton;

namespace zem {

class TGrilleZoom;
class TXeSkinPanelTitre;

class TFicheAffPlanningPoleDisciplinaire : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffPlanningPoleDisciplinaire(QWidget* parent = nullptr);
  ~TFicheAffPlanningPoleDisciplinaire() override;

  const char* ClasseFiche() const override { return "TFicheAffPlanningPoleDisciplinaire"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::string TitreAffichage() const override;

  void BtnProfesseurClick();
  void BtnConfigurerClick();

  QWidget* PanelPlanning;
  TXeSkinPanelTitre* TitrePlanning;
  QPushButton* BtnProfesseur;
  TGrilleZoom* Grille;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PanelPlanningPreResize();
  std::vector<std::uint32_t> professeurs_;
};

// The days dialog: the number of days visible at once and the range shown.
class TFicheConfigPlanningPole : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheConfigPlanningPole(QWidget* parent = nullptr);

  QComboBox* NombreJours;
  QComboBox* PremierJour;
  QComboBox* DernierJour;
  QPushButton* BoutonFermer;
};

namespace FicAffPlanningPoleDisciplinaire {
inline TFicheAffPlanningPoleDisciplinaire* Instance = nullptr;
void Initialiser();
void Finaliser();
}  // namespace FicAffPlanningPoleDisciplinaire

}  // namespace zem
