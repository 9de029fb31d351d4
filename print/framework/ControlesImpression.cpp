#include "print/framework/ControlesImpression.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "framework/Traduction.h"
#include "print/framework/FicPParm.h"
#include "print/framework/vclprint.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::ControlesImpression {

namespace {
void Cle(QWidget* w, const char* cle) {
  if (cle) w->setProperty("cle", VersQString(cle));
}
}  // namespace

TXeSkinGroupBox* Groupe(QWidget* parent, const char* nom, const char* cle, int x, int y, int l,
                        int h) {
  auto* g = new TXeSkinGroupBox(parent);
  g->setObjectName(VersQString(nom));
  Cle(g, cle);
  g->setGeometry(x, y, l, h);
  return g;
}

TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const char* legende, int x,
                      int y, int l) {
  auto* c = new TXeSkinCheckBox(parent);
  c->setObjectName(VersQString(nom));
  c->SetCaption(legende);
  Cle(c, cle);
  c->setGeometry(x, y, l, 20);
  return c;
}

TXeRadioButton* Radio(QWidget* parent, const char* nom, const char* cle, const char* legende, int x,
                      int y, int l) {
  auto* r = new TXeRadioButton(parent);
  r->setObjectName(VersQString(nom));
  r->SetCaption(legende);
  Cle(r, cle);
  r->setGeometry(x, y, l, 20);
  return r;
}

TXebsSkinComboBox* Liste(QWidget* parent, const char* nom, int x, int y, int l) {
  auto* c = new TXebsSkinComboBox(parent);
  c->setObjectName(VersQString(nom));
  c->setGeometry(x, y, l, 22);
  return c;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const char* cle, const char* texte, int x,
                  int y, int l) {
  auto* e = new QLabel(VersQString(texte), parent);
  if (nom) e->setObjectName(VersQString(nom));
  Cle(e, cle);
  e->setGeometry(x, y, l, 20);
  return e;
}

TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, const char* texte,
                        int resultat) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  Cle(b, cle);
  b->SetCaption(texte);
  b->ModalResult = resultat;
  b->resize(110, 25);
  return b;
}

TXebsSkinMaskEdit* EditionMillimetres(QWidget* parent, const char* nom, int x, int y) {
  auto* e = new TXebsSkinMaskEdit(parent);
  e->setObjectName(VersQString(nom));
  e->SetEditMask("!9,9;0;0");
  e->setGeometry(x, y, 40, 22);
  return e;
}

void Traduire(QWidget* racine) {
  for (QWidget* w : racine->findChildren<QWidget*>()) {
    const QVariant cle = w->property("cle");
    if (!cle.isValid()) continue;
    const std::string t = Traduction::Traduire(DepuisQString(cle.toString()));
    if (auto* g = qobject_cast<TXeSkinGroupBox*>(w))
      g->SetCaption(" " + t + " ");
    else if (auto* c = dynamic_cast<TXeCustomCBRB*>(w))
      c->SetCaption(t);
    else if (auto* b = qobject_cast<TXebsSkinButton*>(w))
      b->SetCaption(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(VersQString(t));
  }
}

std::string TexteMillimetres(std::int32_t mm) {
  mm = std::clamp(mm, 0, 99);
  return std::to_string(mm / 10) + "," + std::to_string(mm % 10);
}

std::int32_t LireMillimetres(const std::string& texte) {
  std::string t;
  for (const char c : texte)
    if (c != ',') t += c;
  t = FicPParm::BlancsEnZeros(t);
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(t);
}

std::int32_t ValeurMillimetres(const TXebsSkinMaskEdit& edit) {
  return LireMillimetres(DepuisQString(edit.displayText()));
}

TXeSkinCheckBox* TCasesLiees::Case(QWidget* parent, const char* nom, const char* cle,
                                   const char* legende, std::function<std::uint8_t&()> champ,
                                   bool inverse, int x, int y, int l) {
  TXeSkinCheckBox* c = ControlesImpression::Case(parent, nom, cle, legende, x, y, l);
  if (champ) {
    liaisons_.push_back({c, champ, inverse});
    c->OnClick = [champ, inverse](TXeCustomCBRB& s) { champ() = (s.Checked() != inverse) ? 1 : 0; };
  }
  return c;
}

void TCasesLiees::Charger(std::initializer_list<TXeSkinCheckBox*> cases) const {
  for (TXeSkinCheckBox* c : cases)
    for (const TLiaison& l : liaisons_) {
      if (l.Case != c) continue;
      const std::uint8_t v = l.Champ();
      c->SetChecked(l.Inverse ? v == 0 : v != 0);
    }
}

void TCasesLiees::ChargerSansNotification() const {
  for (const TLiaison& l : liaisons_) {
    const std::uint8_t v = l.Champ();
    l.Case->SetCheckedSansNotification(l.Inverse ? v == 0 : v != 0);
  }
}

void MontrerImprimante(QLabel& nom, QLabel* papier) {
  TZemPrinter& p = ZemPrinter();
  const std::vector<std::string>& imprimantes = p.GetPrinters();
  const int i = p.GetPrinterIndex();
  nom.setText(i >= 0 && static_cast<std::size_t>(i) < imprimantes.size()
                  ? VersQString(imprimantes[static_cast<std::size_t>(i)])
                  : QString());
  if (!papier) return;
  int l = 0, h = 0;
  std::string format;
  p.RecupereFormatPapier(l, h, format);
  papier->setText(VersQString(format));
}

void ModifierHorairesImpression() {
  const bool avant = FicParametreEtablissementHoraires::HorairesImprimees;
  FicParametreEtablissementHoraires::HorairesImprimees = true;
  struct TRetour {
    bool v;
    ~TRetour() { FicParametreEtablissementHoraires::HorairesImprimees = v; }
  } retour{avant};
  FicParametre::AfficherParametres(false, "ETAB", "HORAIRES");
}

TMarges Tourner(const TMarges& m) {
  return {.Haut = m.Gauche, .Bas = m.Droite, .Gauche = m.Haut, .Droite = m.Bas};
}

}  // namespace zem::ControlesImpression
