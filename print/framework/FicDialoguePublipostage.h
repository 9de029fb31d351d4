#pragma once
// Before a print whose pages can also go by e-mail: print everything and
// e-mail a copy to the recipients who asked for e-mail, or e-mail those and
// print only the others. The caller words the two choices for its kind of
// recipients when the dialog shows and reads the answer when it closes.

#include <cstdint>
#include <functional>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXeSkinGroupBox;
class TXeSkinRadioButton;

class TFicheDialoguePublipostage : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheDialoguePublipostage(QWidget* owner = nullptr);

  QWidget* PanelDialoguePublipostage;
  QWidget* PanelChoix;
  TXeSkinGroupBox* RadioGroupCourrier;
  TXeSkinRadioButton* ChoixDouble;  // print all, e-mail a copy
  TXeSkinRadioButton* ChoixMail;    // e-mail, print the others
  QWidget* PanelBoutons;
  TXebsSkinButton* ButtonRetour;
  TXebsSkinButton* ButtonImprimer;

  using TProcedure = std::function<void(TFicheDialoguePublipostage&)>;
  TProcedure SurAffichage, SurFermeture;
  // 0 teachers, 1 guardians, 2 students.
  std::uint8_t GenreDestinataires = 0;
  bool AvecImpression = false;

  void FormShow();
  void FormClose();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  // The choices' texts are the caller's: the window widens to show them whole.
  void AjusterLargeur();
  bool fermee_ = false;
};

namespace FicDialoguePublipostage {
// Shown modally when Afficher: true when closed with "Imprimer / Mailer";
// not shown: true, and neither procedure runs.
bool Executer(bool Afficher, TFicheDialoguePublipostage::TProcedure SurAffichage,
              TFicheDialoguePublipostage::TProcedure SurFermeture);
// The two choices worded for the kind of recipients (Generique: any
// recipients); the first one selected.
void Configurer(TFicheDialoguePublipostage& Dialogue, std::uint8_t Genre, bool AvecImpression,
                bool Generique);
// The second choice: e-mail first, then print the others.
bool MailPuisImpression(const TFicheDialoguePublipostage& Dialogue);
void Initialiser();
}  // namespace FicDialoguePublipostage

}  // namespace zem
