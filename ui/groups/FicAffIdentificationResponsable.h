#pragma once
// The identification of a guardian: as soon as the name typed in the entry
// of a new guardian matches guardians of the base, this dialog lists them
// (civility, name, first names, address, town, students in their care) so
// that the user takes the one that exists rather than making a twin, or
// keeps "Nouveau responsable". Also the civility combo's filling and
// drawing, which the guardians sheet shares.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace zem {

struct TSaisieResponsable;
class TXebsSkinButton;

// One candidate: its radio button (its guardian's number kept) and labels.
class TBoiteInfosResponsable : public QWidget {
  Q_OBJECT

 public:
  TBoiteInfosResponsable(QWidget* parent, std::uint32_t responsable, int position);
  QRadioButton* RadioBouton;
  QLabel* LabelAdresse1;
  QLabel* LabelAdresse2;
  QLabel* LabelVille;
  QLabel* LabelTitreEleves;
  QLabel* LabelEleve1;
  QLabel* LabelEleve2;
  QLabel* LabelEleve3;
  std::uint32_t Responsable;
  std::vector<std::uint32_t> Eleves;
  int Position;
  // Laid out at that width from that top; its height.
  int Disposer(int largeur, int haut);
};

class TFicheIdentificationResponsable : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The candidates: the guardians matching the entry but `exclu`.
  TFicheIdentificationResponsable(QWidget* owner, const TSaisieResponsable& saisie,
                                  std::uint32_t exclu);
  QLabel* PanelHaut;
  QScrollArea* ScrollBoxInfos;
  QWidget* PanelBas;
  QRadioButton* RdNouveauResponsable;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  std::vector<TBoiteInfosResponsable*> Boites;
  // The guardian chosen (0: a new one).
  std::uint32_t Choix() const { return choix_; }
  void Choisir(std::uint32_t responsable);

 private:
  std::uint32_t choix_ = 0;
};

namespace FicAffIdentificationResponsable {

// The guardian chosen; 0 for "Nouveau responsable" or when cancelled.
std::uint32_t IdentifierResponsable(const TSaisieResponsable& saisie, std::uint32_t exclu);
// The identification itself (empty: the dialog), which tests replace.
struct TServices {
  std::function<std::uint32_t(const TSaisieResponsable&, std::uint32_t exclu)> Identifier;
};
inline TServices Services;
// The civilities' combo: one item per civility, in name order, the one of
// the guardian selected; each item drawn as the civility's label.
void RemplirCivilites(QComboBox* combo, std::uint32_t civilite);
// The civility of the combo's item (0 none).
std::uint32_t CiviliteDeLItem(const QComboBox* combo);

void Initialiser();

}  // namespace FicAffIdentificationResponsable
}  // namespace zem
