#pragma once
// The dialog of Fichier > Utilitaires > "Mettre à jour les SMS": two dates
// within the school year, between which the gateway gives back every
// message of the establishment, those the base did not know included.

#include "framework/DateHeure.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinButton;
class TXebsSkinDateEdit;

class TFicheMajSMS : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheMajSMS(QWidget* owner = nullptr);

  TDateTime DateDebut() const;
  TDateTime DateFin() const;

  QLabel* LabelDateDebut;
  QLabel* LabelDateFin;
  TXebsSkinDateEdit* ChoixDateDebut;
  TXebsSkinDateEdit* ChoixDateFin;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BtnTelecharger;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void XeSkinFormArrondieShow();
};

namespace FicMAJSMS {

// The menu's command: the dialog, then, when the user asks for it, the
// messages of the period fetched and the sent-SMS display refreshed when it
// is the current one.
void MettreAJourStatuts();

void Initialiser();

}  // namespace FicMAJSMS
}  // namespace zem
