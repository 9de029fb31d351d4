#pragma once
// The print of the teachers of a meeting session with the rooms where they
// receive the parents (print number 821): one list of names and rooms, or
// one list per room, by option one room per page, the teachers' first
// names by option; the options kept in the print's settings.

#include <cstdint>

#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpRencontreListeProfesseur : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRencontreListeProfesseur(QWidget* parent = nullptr);
  ~TFicheImpRencontreListeProfesseur() override;

  QGroupBox* GroupBoxDisposition;
  QGroupBox* GroupBoxListe;
  QCheckBox* CheckBoxUneListeParSalle;
  QCheckBox* CheckBoxUneListeParPage;
  QCheckBox* CheckBoxPrenomProf;

  bool UneListeParSalle() const { return uneListeParSalle_; }
  bool UneListeParPage() const { return uneListeParPage_; }
  bool PrenomProf() const { return prenomProf_; }

  void CheckBoxUneListeParSalleClick();
  void CheckBoxUneListeParPageClick();
  void CheckBoxPrenomProfClick();

  // The rows of the panel's choice built into the report, its columns
  // declared; the number of rows.
  int PreparerLignes(TQRVCLReport& report);

 private:
  void EnregistrerOptions();
  bool uneListeParSalle_ = false, uneListeParPage_ = true, prenomProf_ = true;
  bool chargement_ = true;
};

namespace FicImpRencontreListeProfesseur {

void Initialiser();

}  // namespace FicImpRencontreListeProfesseur
}  // namespace zem
