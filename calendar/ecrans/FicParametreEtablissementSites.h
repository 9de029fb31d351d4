#pragma once
// The sites page of the settings: the management of the changes of site
// switched on or off, allowed at any time or only at up to three pauses of
// the day, the most changes of site a day for a teacher and for a class, the
// sites of the establishment, and the journeys between them (allowed or not,
// with their duration).

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheSaisieParametresEnListe;

class TFicheParametreEtablissementSites : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreEtablissementSites(QWidget* owner = nullptr);

  enum TColonneTrajet { ColSiteA, ColSens, ColSiteB, ColDuree, NombreColonnesTrajet };

  QCheckBox* ActiveSite;
  QRadioButton* RBToutMoment;
  QRadioButton* RBSurPauses;
  QComboBox* ComboMaxProfs;
  QComboBox* ComboMaxEleves;
  // Pause 1 is always there when changes happen at pauses; 2 and 3 are
  // switched on by their box.
  std::array<QCheckBox*, 3> PanelPauses{};
  std::array<QComboBox*, 3> ComboBoxPauses{};
  // The sites, under the rules of the parameter lists (colour and name, the
  // default site's name kept, a new site joined to the others).
  TFicheSaisieParametresEnListe* ListeSites;
  QTableWidget* ListeTrajetSite;

  void ActiveSiteClick();
  void RBToutMomentMouseUp();
  void PanelPauseClick(int pause);
  void ComboBoxPauseChange(int pause);
  void ComboMaxChange(int tag);
  // The duration of a journey typed in minutes: a whole number of places of
  // the day, within the day, else refused.
  bool SaisirDureeTrajet(int ligne, std::string_view texte);
  void BasculerTrajet(int ligne);
  void Actualiser();

 private:
  void CelluleModifiee(int ligne, int colonne);
};

namespace FicParametreEtablissementSites {
void Initialiser();
}

}  // namespace zem
