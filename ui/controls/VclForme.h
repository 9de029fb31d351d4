#pragma once
// The program's form: a dialog window with the modal-result rules of the
// windows the program describes. A button with a modal result sets it on its
// form when clicked; once the click has been handled, a form shown modally
// closes with that result unless the handler set it back to 0. Closing the
// window (its close box) gives 2. Enter presses the visible button marked as
// default and Escape the one marked as cancel.

#include <QDialog>

namespace zem {

// A button that a form's Enter and Escape keys can press.
class IBoutonDialogue {
 public:
  virtual ~IBoutonDialogue() = default;
  virtual bool EstDefaut() const = 0;
  virtual bool EstAnnulation() const = 0;
  // Presses the button as a click would.
  virtual void Presser() = 0;
};

class TForme : public QDialog {
  Q_OBJECT

 public:
  explicit TForme(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

  int ModalResult() const { return modalResult_; }
  // A form shown modally closes with a non-zero result once the current event
  // has been handled.
  void SetModalResult(int resultat);
  // Shows the form modally and returns its modal result (2 when closed).
  int ShowModal();
  bool EnAffichageModal() const { return modal_; }

  // The form that holds a widget (null when it is in none).
  static TForme* FormeDe(QWidget* w);

 protected:
  void reject() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void VerifierFermeture();
  IBoutonDialogue* BoutonMarque(bool defaut) const;

  int modalResult_ = 0;
  bool modal_ = false;
  bool verificationPrevue_ = false;
};

// The first visible top-level window that is not one of the program's own
// forms (the window a message or a wait window stands in front of); null
// when there is none.
QWidget* FenetrePrincipaleVisible();

// The window a new dialog, message or wait window must belong to: the modal
// window in front when there is one (a message asked from a print form must
// stand before that form, not behind it where some window managers stack a
// dialog of the main window), else the active window the user works in,
// else the main window as above.
QWidget* FenetreDeRattachement();

// The floating sheets (tool windows kept above every window: the course,
// meeting and council sheets) step back while a modal window is in front:
// hidden when one shows, unless it belongs to them, and shown again once no
// modal window is left, so a chooser or message is never covered by them.
// Installed once on the program's application.
void InstallerRetraitFenetresFlottantes();

// Moves a window that grew or was placed past the work area of its screen
// back inside it: its left and top not before the area's, its right and
// bottom not beyond (a window larger than the area keeps its left and top
// on the area's).
void RamenerDansZoneDeTravail(QWidget& fenetre);

}  // namespace zem
