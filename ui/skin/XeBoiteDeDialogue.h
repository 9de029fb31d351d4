#pragma once
// The skinned dialogs: a rounded skinned window with a content and, below
// it, a row of buttons chosen from a set. A button closes the dialog with
// its modal result (BoutonVersModalResult) and is kept as the button
// pressed; closing the window gives 2. Enter presses the OK, Yes or Close
// button, Escape the Cancel, No or Close one. The frame dialog holds a frame
// of the caller's class (made and freed by the dialog), with a picture on
// its left when one is given; the frame can reach its dialog
// (BoiteDeDialogueParente) to enable or disable a button.

#include <QLabel>
#include <QPixmap>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "ui/controls/XeFrame.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

// The buttons of the dialogs (an element of a set of buttons).
enum TXeBouton : int {
  XeBYes = 0,
  XeBYesToAll = 1,
  XeBNo = 2,
  XeBNoToAll = 3,
  XeBRetry = 4,
  XeBCancel = 5,
  XeBOK = 6,
  XeBFermer = 7,
  XeBAide = 8,
};
using TXeBoutons = Ensemble<0, 15>;
inline constexpr int XeBAucun = -1;

class TXeCustomBoiteDeDialogue : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The dialog with those buttons, in that skin (skin data 1 when null).
  TXeCustomBoiteDeDialogue(QWidget* owner, TXeBoutons Boutons, const TXebsSkinData* Skin);

  // The modal result of a button: Yes 6, Yes to all 10, No 7, No to all 9,
  // Cancel 2, OK 1, Close 1, Retry 4, any other 0.
  static int BoutonVersModalResult(int Bouton);
  // The first dialog holding a control (null when none).
  static TXeCustomBoiteDeDialogue* BoiteDeDialogueParente(QWidget* Controle);

  // The size of the content; the window takes the borders, the title and
  // the row of buttons besides.
  void SetClientWidth(int Largeur);
  void SetClientHeight(int Hauteur);
  int ClientWidth() const { return contenu_->width(); }
  int ClientHeight() const { return contenu_->height(); }

  // Where the content goes.
  QWidget* Contenu() const { return contenu_; }
  // The button of the set (null when the set has none).
  TXebsSkinButton* Bouton(int Bouton) const;
  void SetBoutonActif(int Bouton, bool Actif);
  // The button that closed the dialog (XeBAucun when none did).
  int BoutonPresse() const { return boutonPresse_; }
  // Shows the dialog modally; its modal result.
  int Executer();

  // The height of the row of buttons.
  static constexpr int HauteurBoutons = 33;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  QWidget* contenu_;
  std::array<TXebsSkinButton*, 9> boutons_{};
  int boutonPresse_ = XeBAucun;
};

// The frame dialog.
class TXeCustomSkinBoiteDeDialogue : public TXeCustomBoiteDeDialogue {
  Q_OBJECT

 public:
  using TFabriqueCadre = std::function<TXeCustomFrame*(QWidget* parent)>;
  // "CreateAvecSkin" (owner, buttons, title, frame class, picture, skin data).
  TXeCustomSkinBoiteDeDialogue(QWidget* owner, TXeBoutons Boutons, const std::string& Titre,
                               const TFabriqueCadre& Cadre, const QPixmap& Image,
                               const TXebsSkinData* Skin);
  TXeCustomSkinBoiteDeDialogue(QWidget* owner, TXeBoutons Boutons, const std::string& Titre,
                               const TFabriqueCadre& Cadre, const TXebsSkinData* Skin)
      : TXeCustomSkinBoiteDeDialogue(owner, Boutons, Titre, Cadre, QPixmap(), Skin) {}

  // The making of a frame of class T.
  template <class T>
  static TFabriqueCadre FabriqueDe() {
    return [](QWidget* parent) -> TXeCustomFrame* { return TXeCustomFrame::Creer<T>(parent); };
  }

  TXeCustomFrame* Cadre() const { return cadre_; }
  QLabel* Image() const { return image_; }
  // The content takes the frame's size (and the picture's column).
  void AjusterTailleAuCadre();

 private:
  TXeCustomFrame* cadre_ = nullptr;
  QLabel* image_ = nullptr;
};

class TXeSkinBoiteDeDialogue : public TXeCustomSkinBoiteDeDialogue {
  Q_OBJECT

 public:
  using TXeCustomSkinBoiteDeDialogue::TXeCustomSkinBoiteDeDialogue;
};

namespace XeBoiteDeDialogue {

// Places buttons side by side from the right of a row of that width, 4
// pixels apart, their tops at y.
void DisposerBoutons(const std::vector<TXebsSkinButton*>& Boutons, int Largeur, int y);
// The width of a button of the dialogs (the "to all" ones are wider).
int LargeurBouton(bool PourTous);

void Initialiser();

}  // namespace XeBoiteDeDialogue
}  // namespace zem
