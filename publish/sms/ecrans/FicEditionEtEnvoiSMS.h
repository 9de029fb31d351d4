#pragma once
// The SMS sending form of a mail merge: the user picks a template in the
// list of the kinds the merge allows, adjusts its text and inserts the
// recipient's name; the form counts the recipients concerned, those who
// cannot receive an SMS and the SMS that will leave; sending (after the
// text is saved into the template, with the second button) hands the text
// and the recipients who can receive one to the SMS batch, after the
// question. A council merge leaves the form open for another kind's
// template; any other closes it once sent.

#include <cstdint>
#include <memory>
#include <string>

#include "publish/sms/WinAffSMSType.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TFrameChoixDestinatairePublipostage;
class TInfosPublipostage;
class TXebsSkinButton;

class TFicheEditionEtEnvoiSMS : public TXeSkinFormArrondie, public TEditionSMSType {
  Q_OBJECT

 public:
  explicit TFicheEditionEtEnvoiSMS(QWidget* owner = nullptr);
  ~TFicheEditionEtEnvoiSMS() override;

  // The merge (not owned), before the form is shown.
  void Initialiser(TInfosPublipostage* infos);
  // The recipients' source and part chosen: the recipients counted again.
  void ChoixDestinataires(int source, int partie);
  // The SMS sent after the question; false when nothing left.
  bool Envoyer();

  // The form's set-up once shown (also called by the first showing).
  void XeSkinFormArrondieShow();
  void ListeSMSTypeSurSelection() override;
  void ListeSMSTypeSurSuppression() override;
  void MemoTexteChange();
  void BtnEnvoyerClick(TXebsSkinButton& bouton);

  // The counts shown: recipients concerned, and those able to receive an SMS.
  int NombreDestinataires() const { return nombreDestinataires_; }
  int NombreSMS() const { return nombreSMS_; }
  // The recipients' source and part chosen.
  int Source() const { return source_; }
  int Partie() const { return partie_; }

  QWidget* PanelContainer;
  // The choice of the recipients' source and part, in the container.
  TFrameChoixDestinatairePublipostage* FrameChoix;
  QLabel* PanelDroiteSMSType;
  QWidget* PanelInfosDest;
  QLabel* LabelNbDestinataires;
  QLabel* LabelNbDestinatairesSansSMS;
  QLabel* LabelNbSMS;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BtnEnvoyer;
  TXebsSkinButton* BtnEnregistrerEtEnvoyer;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Actualiser(bool avecChoixParDefaut);
  void AfficherSMSType();
  void CompterDestinataires();
  void Disposer();

  TInfosPublipostage* infos_ = nullptr;
  int source_ = 0, partie_ = 0;
  int nombreDestinataires_ = 0, nombreSMS_ = 0;
  bool montre_ = false;
};

namespace FicEditionEtEnvoiSMS {
void Initialiser();
}

}  // namespace zem
