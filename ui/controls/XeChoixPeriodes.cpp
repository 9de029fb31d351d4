/*
 * Keeps the periods, chosen weeks and covered weeks of each calendar row, and paints them on a
 * scale of 52 weeks. The setters only store data and request a repaint. Painting and hit testing
 * share the same row geometry, so a click or a hint finds the row drawn under the pointer. Names,
 * colours and hints are asked from the owner through optional callbacks. A click does not alter
 * the stored choice: the owner receives the range and must set the chosen weeks itself.
 */
#include "ui/controls/XeChoixPeriodes.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

constexpr int LargeurLibelle = 90;
constexpr int HauteurRegle = 16;
// Weeks run from 1 to 52; a set holding only weeks beyond that is treated as having no place on
// the row.
constexpr int Semaines = 52;
constexpr TColor CouleurNonCouverte = 0xD8D8D8;
constexpr TColor CouleurChoix = 0x800000;

// Returns 0 when no week is found, which cannot be confused with a week since they start at 1.
int Premiere(const TypeDomaineHebdomadaire& s) {
  for (int w = 1; w <= Semaines; ++w)
    if (s.Contient(w)) return w;
  return 0;
}

int Derniere(const TypeDomaineHebdomadaire& s) {
  for (int w = Semaines; w >= 1; --w)
    if (s.Contient(w)) return w;
  return 0;
}

}  // namespace

TXeChoixPeriodes::TXeChoixPeriodes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChoixPeriodes"));
  setMinimumHeight(HauteurRegle + 20);
}

// Rows that remain keep their contents, added ones start with no periods, and a negative count
// gives no rows.
void TXeChoixPeriodes::SetNombreCalendrier(int n) {
  rangees_.resize(static_cast<std::size_t>(std::max(n, 0)));
  update();
}

void TXeChoixPeriodes::SetPremierJour(const std::string& jour) {
  premierJour_ = jour;
  update();
}

void TXeChoixPeriodes::SetDernierJour(const std::string& jour) {
  dernierJour_ = jour;
  update();
}

void TXeChoixPeriodes::SetSelectionne(bool valeur) {
  selectionne_ = valeur;
  update();
}

// Turns a rank starting at 1 into an index. The pointer must not be kept across a change in the
// number of rows, which may move them.
TXeChoixPeriodes::TRangee* TXeChoixPeriodes::Rangee(int rang) {
  return rang >= 1 && rang <= NombreCalendrier() ? &rangees_[static_cast<std::size_t>(rang - 1)]
                                                 : nullptr;
}

// Only the periods go; the chosen and covered weeks stay until their own setters replace them.
void TXeChoixPeriodes::ViderCalendrier(int rang) {
  if (TRangee* r = Rangee(rang)) r->Periodes.clear();
  update();
}

void TXeChoixPeriodes::AjouterPeriode(int rang, const TypeDomaineHebdomadaire& semaines) {
  if (TRangee* r = Rangee(rang)) r->Periodes.push_back(semaines);
  update();
}

void TXeChoixPeriodes::SetSemainesCalendrier(int rang, const TypeDomaineHebdomadaire& semaines) {
  if (TRangee* r = Rangee(rang)) r->Choisies = semaines;
  update();
}

// Adding a period does not extend the covered weeks, so the owner must keep the two in step.
void TXeChoixPeriodes::SetSemainesCouvertes(int rang, const TypeDomaineHebdomadaire& semaines) {
  if (TRangee* r = Rangee(rang)) r->Couvertes = semaines;
  update();
}

QRect TXeChoixPeriodes::ZoneRangees() const {
  // The pixel column kept free at the right receives the ruler's last tick, which falls just past
  // the rows. The minimum of 1 keeps later divisions by the width valid in a tiny widget.
  return QRect(LargeurLibelle, 0, std::max(width() - LargeurLibelle - 1, 1),
               std::max(height() - HauteurRegle, 1));
}

QRect TXeChoixPeriodes::RectRangee(int rang) const {
  const QRect z = ZoneRangees();
  const int n = std::max(NombreCalendrier(), 1);
  // Both edges are computed by multiplying before dividing, so rows meet without gaps: 100 pixels
  // in 3 rows give edges at 0, 33, 66 and 100.
  const int haut = z.top() + (rang - 1) * z.height() / n;
  const int bas = z.top() + rang * z.height() / n;
  return QRect(z.left(), haut, z.width(), bas - haut);
}

// Gaps inside the set are ignored, as the rectangle runs from the start of the first week to the
// end of the last. On a row 520 pixels wide, weeks 3 to 5 go from 20 to 50. An empty set or a bad
// rank gives an empty rectangle.
QRect TXeChoixPeriodes::RectSemaines(int rang, const TypeDomaineHebdomadaire& semaines) const {
  const int a = Premiere(semaines), b = Derniere(semaines);
  if (a == 0 || rang < 1 || rang > NombreCalendrier()) return {};
  const QRect r = RectRangee(rang);
  const int gauche = r.left() + (a - 1) * r.width() / Semaines;
  const int droite = r.left() + b * r.width() / Semaines;
  return QRect(gauche, r.top(), droite - gauche, r.height());
}

bool TXeChoixPeriodes::TexteTientDansSemaines(const std::string& texte,
                                              const TypeDomaineHebdomadaire& s) const {
  const int a = Premiere(s), b = Derniere(s);
  if (a == 0) return false;
  const int largeur = (b - a + 1) * ZoneRangees().width() / Semaines;
  // Four pixels are kept as margin and the comparison is strict: in 30 pixels, a text of 25 fits
  // but one of 26 does not.
  return fontMetrics().horizontalAdvance(VersQString(texte)) + 4 < largeur;
}

bool TXeChoixPeriodes::SousLePoint(QPoint p, int& rang, TypeDomaineHebdomadaire& semaines) const {
  rang = 0;
  for (int i = 1; i <= NombreCalendrier(); ++i)
    if (RectRangee(i).contains(p)) rang = i;
  if (rang == 0) return false;
  const QRect r = RectRangee(rang);
  // The inverse of the drawing scale: on a row 520 pixels wide, an offset of 25 gives 25 * 52 /
  // 520 + 1 = 3.
  const int semaine =
      std::clamp((p.x() - r.left()) * Semaines / std::max(r.width(), 1) + 1, 1, Semaines);
  semaines = {};
  // The first period added that contains the week wins. When none does, the week alone is
  // returned, so an uncovered week can still be picked.
  for (const TypeDomaineHebdomadaire& s : rangees_[static_cast<std::size_t>(rang - 1)].Periodes)
    if (s.Contient(semaine)) {
      semaines = s;
      return true;
    }
  semaines.Inclure(semaine);
  return true;
}

void TXeChoixPeriodes::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  TCanevasPeintre c(&peintre);
  c.Police = font();
  c.CouleurPinceau = clBtnFace;
  c.RemplirRect(rect());
  // The caption, in the choice's colour once a period is chosen.
  c.Police.setBold(selectionne_);
  c.CouleurPolice = selectionne_ ? CouleurChoix : clBlack;
  c.EcrireTexte(QRect(4, 0, LargeurLibelle - 8, ZoneRangees().height()), Libelle,
                DT_VCENTER | DT_SINGLELINE);
  // The same canvas writes the period names next, so the caption's bold and colour must be undone.
  c.Police.setBold(false);
  c.CouleurPolice = clBlack;
  for (int rang = 1; rang <= NombreCalendrier(); ++rang) {
    const TRangee& r = rangees_[static_cast<std::size_t>(rang - 1)];
    const QRect ligne = RectRangee(rang);
    c.CouleurPinceau = clWhite;
    c.RemplirRect(ligne);
    // The weeks no period of the row covers.
    c.CouleurPinceau = CouleurNonCouverte;
    // Weeks are filled one at a time because a single rectangle for a set with gaps would also
    // grey the covered weeks between.
    for (int w = 1; w <= Semaines; ++w)
      if (!r.Couvertes.Contient(w)) {
        TypeDomaineHebdomadaire une;
        une.Inclure(w);
        c.RemplirRect(RectSemaines(rang, une));
      }
    for (const TypeDomaineHebdomadaire& s : r.Periodes) {
      // The inset leaves a thin space between neighbouring periods and between rows.
      const QRect zone = RectSemaines(rang, s).adjusted(1, 2, -1, -2);
      c.CouleurPinceau =
          SurAccederCouleurPeriode ? SurAccederCouleurPeriode(*this, rang, s) : clWhite;
      c.CouleurCrayon = clGray;
      c.Rectangle(zone);
      std::string nom;
      if (SurAccederNomPeriode) SurAccederNomPeriode(*this, rang, s, nom);
      // The text colour is derived from the fill, so it has to be computed after the owner's
      // colour is known.
      c.CouleurPolice = graphpan::CouleurTexteContrastee(c.CouleurPinceau);
      c.EcrireTexte(zone, nom, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      c.CouleurPolice = clBlack;
    }
    if (!r.Choisies.Vide()) {
      // Drawn after the periods so that they do not hide it. One frame surrounds the first to the
      // last chosen week, even if some between are not chosen.
      const QRect choix = RectSemaines(rang, r.Choisies);
      c.CouleurPinceau = CouleurChoix;
      // Two nested frames of one pixel make a border two pixels thick.
      for (int i = 0; i < 2; ++i) {
        const QRect k = choix.adjusted(i, i, -i, -i);
        c.RemplirRect(QRect(k.left(), k.top(), k.width(), 1));
        c.RemplirRect(QRect(k.left(), k.bottom(), k.width(), 1));
        c.RemplirRect(QRect(k.left(), k.top(), 1, k.height()));
        c.RemplirRect(QRect(k.right(), k.top(), 1, k.height()));
      }
    }
    c.CouleurCrayon = clGray;
    c.Ligne(QPoint(ligne.left(), ligne.bottom()), QPoint(ligne.right() + 1, ligne.bottom()));
  }
  // The ruler: a tick every four weeks, the first and last day of the year.
  const QRect z = ZoneRangees();
  const int y = z.bottom() + 1;
  c.CouleurCrayon = clBlack;
  for (int w = 0; w <= Semaines; w += 4) {
    // Tick w stands at the end of week w, so 0 marks the start of the year and 52 its end.
    const int x = z.left() + w * z.width() / Semaines;
    c.Ligne(QPoint(x, y), QPoint(x, y + 4));
  }
  // Both days share this rectangle, one aligned left and the other right.
  const QRect regle(z.left() + 2, y + 2, z.width() - 4, HauteurRegle - 2);
  c.EcrireTexte(regle, premierJour_, DT_VCENTER | DT_SINGLELINE);
  c.EcrireTexte(regle, dernierJour_, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void TXeChoixPeriodes::mousePressEvent(QMouseEvent* e) {
  int rang = 0;
  TypeDomaineHebdomadaire semaines;
  if (e->button() != Qt::LeftButton || !SousLePoint(e->position().toPoint(), rang, semaines))
    return;
  // The owner chooses the period and fills the bar again with its choice.
  if (SurSelectionPeriode) SurSelectionPeriode(*this, rang, semaines);
  update();
}

bool TXeChoixPeriodes::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  auto* aide = static_cast<QHelpEvent*>(e);
  int rang = 0;
  TypeDomaineHebdomadaire semaines;
  std::string texte;
  if (SousLePoint(aide->pos(), rang, semaines) && SurAccederInfoFantome)
    SurAccederInfoFantome(*this, rang, semaines, texte);
  // A single space counts as no hint, and hiding also removes a hint left from another range.
  if (texte.empty() || texte == " ")
    QToolTip::hideText();
  else
    QToolTip::showText(aide->globalPos(), VersQString(texte), this);
  // The event is reported as handled even without a text, so QWidget's own tooltip handling does
  // not run.
  return true;
}

}  // namespace zem
