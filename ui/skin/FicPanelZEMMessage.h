#pragma once
// The panel of a message with check boxes or radio buttons, made to be lent
// to the message box as the content of a message: a title, a text and the
// items, scrolled when they are higher than the panel may be.

#include <QScrollArea>

#include <string>
#include <vector>

#include "ui/skin/XeNCheckBox.h"

namespace zem {

// An item of the panel: its text, its click and its state.
struct TElementPanelMessage {
  std::string Texte;
  TCasesMessage::TSurClic SurClic;
  bool Coche = false;
};

class TFichePanelZEMMessage : public QScrollArea, public TCasesMessage {
  Q_OBJECT

 public:
  explicit TFichePanelZEMMessage(QWidget* parent = nullptr);

  // Its height: that of its content kept between these bounds (0: none).
  void SetBornesHauteur(int Minimum, int Maximum);

  // The panel of a message (title, text, width, height bounds), its items
  // radio buttons when Radio, else check boxes; owned by Fiche.
  static TFichePanelZEMMessage* CreerPanelZEMMessageAvecCheckBox(
      QWidget* Fiche, const std::string& Titre, const std::string& Message, int Largeur,
      int HauteurMin, int HauteurMax, bool Radio,
      const std::vector<TElementPanelMessage>& Elements);

 protected:
  void TailleChangee(int Largeur, int Hauteur) override;

 private:
  int min_ = 0, max_ = 0;
};

}  // namespace zem
