#pragma once
// What the dialogs of the store build their controls from: named labels,
// entry fields (masked ones for passwords), check boxes carrying their tag,
// skinned buttons with their modal result, and a filter that hands a
// widget's events to a handler.

#include <QObject>
#include <QRect>

#include <functional>
#include <string>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace zem {

class TXebsSkinButton;

namespace ControlesFiches {

// The tag of a control (the number its handlers tell it by).
inline constexpr const char* ProprieteTag = "Tag";
int Tag(const QObject* controle);

QLabel* Label(QWidget* parent, const char* nom, const std::string& texte, const QRect& place);
// A named panel holding other controls.
QWidget* Panneau(QWidget* parent, const char* nom);
// An entry field of at most `longueur` characters; a masked one shows a star
// per character typed.
QLineEdit* Saisie(QWidget* parent, const char* nom, int longueur, bool masquee, const QRect& place);
QCheckBox* Case(QWidget* parent, const char* nom, const std::string& texte, int tag,
                const QRect& place);
TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const std::string& legende, int resultat,
                        const QRect& place);
// The Valider and Annuler buttons of a dialog whose client area is `largeur`
// wide, at the right end of the row at `y`: Valider the default button
// (OK), Annuler the cancel one (Cancel).
void BoutonsValiderAnnuler(QWidget* parent, int largeur, int y, TXebsSkinButton*& valider,
                           TXebsSkinButton*& annuler);
// Whether an event is the press of Return or Enter.
bool EstEntree(const QEvent* e);

// Hands the events of the widgets it is installed on to a handler, which
// answers whether it consumed the event.
class TFiltre : public QObject {
  Q_OBJECT

 public:
  using TGestionnaire = std::function<bool(QObject* objet, QEvent* e)>;
  TFiltre(QObject* parent, TGestionnaire gestionnaire)
      : QObject(parent), gestionnaire_(std::move(gestionnaire)) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  TGestionnaire gestionnaire_;
};

}  // namespace ControlesFiches
}  // namespace zem
