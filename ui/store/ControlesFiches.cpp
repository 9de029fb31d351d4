/*
 * Builds the child controls of the store's dialogs and filters their events. The builders create
 * each widget under the given parent, which owns it from then on, and connect no signal: the
 * caller wires what it gets back. Panels come back without a geometry, so the caller places them
 * too.
 */
#include "ui/store/ControlesFiches.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::ControlesFiches {

// Reads back the dynamic property that Case sets; a control that never got one answers 0, since an
// invalid QVariant converts to 0.
int Tag(const QObject* controle) { return controle->property(ProprieteTag).toInt(); }

QLabel* Label(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  // Plain text keeps a caption holding < or & from being taken for markup.
  l->setTextFormat(Qt::PlainText);
  l->setText(VersQString(texte));
  l->setGeometry(place);
  return l;
}

QLineEdit* Saisie(QWidget* parent, const char* nom, int longueur, bool masquee,
                  const QRect& place) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(nom));
  e->setMaxLength(longueur);
  if (masquee) {
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // What is typed there stays out of the clipboard and of input helpers.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  e->setGeometry(place);
  return e;
}

QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(QLatin1String(nom));
  return p;
}

QCheckBox* Case(QWidget* parent, const char* nom, const std::string& texte, int tag,
                const QRect& place) {
  auto* c = new QCheckBox(parent);
  c->setObjectName(QLatin1String(nom));
  c->setText(VersQString(texte));
  c->setProperty(ProprieteTag, tag);
  c->setGeometry(place);
  return c;
}

TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const std::string& legende, int resultat,
                        const QRect& place) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(QLatin1String(nom));
  b->SetCaption(legende);
  b->ModalResult = resultat;
  b->setGeometry(place);
  return b;
}

void BoutonsValiderAnnuler(QWidget* parent, int largeur, int y, TXebsSkinButton*& valider,
                           TXebsSkinButton*& annuler) {
  // With largeur 420, Valider spans 213 to 308 and Annuler 313 to 408: a gap of 5 between them and
  // a margin of 12 at the right.
  valider = Bouton(parent, "BtnValider", Traduction::Traduire("WinConstValider"), mrOk,
                   QRect(largeur - 2 * 95 - 17, y, 95, 25));
  annuler = Bouton(parent, "BtnAnnuler", Traduction::Traduire("WinConstAnnuler"), mrCancel,
                   QRect(largeur - 95 - 12, y, 95, 25));
  annuler->Cancel = true;
  valider->SetDefault(true);
}

bool EstEntree(const QEvent* e) {
  // The cast below is valid only for key events, so the type is tested first. Key_Enter is the
  // keypad's key.
  if (e->type() != QEvent::KeyPress) return false;
  const int touche = static_cast<const QKeyEvent*>(e)->key();
  return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

bool TFiltre::eventFilter(QObject* objet, QEvent* e) {
  // Without a handler nothing is consumed; true stops the event before it reaches the widget.
  return gestionnaire_ && gestionnaire_(objet, e);
}

}  // namespace zem::ControlesFiches
