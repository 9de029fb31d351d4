/*
 * Shows a set of weeks as a row of cells and lets the mouse change it, with optional label, value,
 * month, week-number and period strips. TCustomDomaine holds the state; TCustomPanelDomaine turns
 * presses and drags on the cells into calls of AppliquerRegle, while eventFilter handles the mouse
 * for the label, value and period panels. Setters compare, store, then repaint or lay out again
 * through Disposer. After the period starts change, ReconstruireMarqueurs must run first and
 * Disposer next, because new markers have no position until then.
 */
#include "ui/controls/vcleddom.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

#include "framework/Calendrier.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclFanto.h"
#include "framework/controles/Saisies.h"

namespace zem {

namespace {

// Milliseconds the mouse must rest on a cell before its bubble shows; while selecting, the bubble
// is not delayed.
constexpr int DelaiBulle = 400;

QFont Arial7() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(7);
  return f;
}

// The flag says whether to change the colour: with inerte true, black becomes grey 127, and with
// false it comes back untouched. Foncer works the same way, cutting luminance to 7/12, so clGreen
// goes from 60 to 35.
TColor Estomper(bool inerte, TColor c) { return graphpan::EclaircirCouleur(inerte, c); }
TColor Foncer(bool inerte, TColor c) { return graphpan::AssombrirCouleur(inerte, c); }

// A short date text ("dd/mm/yyyy"); false when it is no date.
bool LireDateCourte(const std::string& texte, TDateTime& date) {
  int parties[3] = {0, 0, 0};
  int n = 0;
  std::string nombre;
  // The separator added at the end makes the last number go through the same branch as the others.
  // With "/" as separator, "31/12/2030" yields 31, 12 and 2030; a text that already ends with a
  // separator produces a fourth part and is refused.
  for (char c : texte + Regional().SeparateurDate) {
    if (c == Regional().SeparateurDate) {
      if (n >= 3 || !TryStrToInt(nombre, parties[n])) return false;
      ++n;
      nombre.clear();
    } else {
      nombre += c;
    }
  }
  // The parts were read as day, month, year, and the encoder takes them in the opposite order.
  return n == 3 && TryEncodeDate(parties[2], parties[1], parties[0], date);
}

// A left press made while the right button is held does not count, so the two buttons together
// start nothing.
bool EstGauche(const QMouseEvent* e) {
  return e->button() == Qt::LeftButton && !(e->buttons() & Qt::RightButton);
}

}  // namespace

namespace vcleddom {

namespace {

const Traduction::TTexte Textes[] = {
    {"vcleddom_Ferie", "F"},
    {"vcleddom_ValeurNegative", "xxx"},
};

}  // namespace

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace vcleddom

// CouleurPeriode indexes this with the period's rank plus one, modulo 10: the first period takes
// clPurple, and clGreen comes only with the tenth.
const TColor TCustomDomaine::CouleursPeriodes[10] = {clGreen,  clPurple,  clOlive, clTeal,   clLime,
                                                     clYellow, clFuchsia, clAqua,  clSilver, clRed};

// ---------------------------------------------------------------------------
// The strip

TCustomPanelDomaine::TCustomPanelDomaine(TCustomDomaine& Editeur_)
    : TZemPanel(&Editeur_), Editeur(Editeur_) {
  BevelOuter = TPanelBevel::bvNone;
  setFont(Arial7());
  // Without tracking, Qt reports moves only while a button is down, and hovering over the cells
  // would go unnoticed.
  setMouseTracking(true);
  // The cell width has to follow the new size before the next paint, since painting and hit tests
  // both divide the strip by it.
  OnPreResize = [this](TZemCustomPanel&) { CalculerLargeurCellule(); };
  delaiBulle_.setSingleShot(true);
  // Things may have changed during the delay, so the conditions are tested again: the ghost may be
  // gone, an entry may have begun, or the application may have lost the focus.
  connect(&delaiBulle_, &QTimer::timeout, this, [this] {
    TFantome* f = VclFanto::Fantome();
    const bool actif = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (f && !Saisies::ProcSaisieEnCours() && actif) f->show();
  });
}

void TCustomPanelDomaine::CalculerLargeurCellule() {
  // All cells have the same whole width, and the remainder stays unused on the right. For a strip
  // of 183 pixels and 52 weeks, 182 / 52 gives 3. The floor of 1 keeps SemaineEnX from dividing by
  // zero on a very narrow strip.
  LargeurCellule = std::max(1, (width() - 1) / std::max(1, Editeur.NombreSemaines()));
}

// Positions outside the row are brought to the first or the last week, so the result is a valid
// week number whatever x is.
int TCustomPanelDomaine::SemaineEnX(int x) const {
  if (x < 0) return 1;
  return std::min(x / LargeurCellule + 1, Editeur.NombreSemaines());
}

QRect TCustomPanelDomaine::RectangleSemaine(int Semaine) const {
  return QRect((Semaine - 1) * LargeurCellule + 1, 0, LargeurCellule, height());
}

// Each cell is painted in layers: fill and outline, hatching, 3D edge, then text. The pen and
// brush colours found on entry are put back at the end. Callbacks such as SurCouleurCelluleActive
// run during painting, once for each cell that needs them.
void TCustomPanelDomaine::Peindre(TCanevas& c) {
  TCustomDomaine& E = Editeur;
  const bool actif = E.isEnabled();
  const bool periodes = E.ModePeriodes();
  const bool rect3d = E.options_.Contient(Ocd_Rect3d);
  const TColor crayon = c.CouleurCrayon, pinceau = c.CouleurPinceau;
  for (int i = 1; i <= E.nombreSemaines_; ++i) {
    const QRect r = RectangleSemaine(i);
    // The test reaches one pixel beyond the cell because the text rectangle below may grow that
    // far to the right and down.
    if (!ZonePeinte().intersects(r.adjusted(0, 0, 1, 1))) continue;
    const TColor p = E.CouleurPeriode(i);
    // A week is dimmed when it is outside actif_ or the whole control is disabled, and only if
    // griserSiInerte_ asks for it.
    const bool inerte = E.griserSiInerte_ && (!E.actif_.Contient(i) || !actif);
    const bool dans = E.domaine_.Contient(i);
    TColor fond, clair = Estomper(inerte, clBtnHighlight), ombre = Estomper(inerte, clBlack);
    bool relief = true;
    // With configurable colours the choice goes from the period's colour, to the callback, to the
    // stored colour. Otherwise a disabled control is flat in couleurInerte_, and an enabled one
    // depends on the period mode and on whether the week is in the set.
    if (E.couleursParametrables_) {
      if (dans)
        fond = Foncer(inerte, periodes                    ? p
                              : E.SurCouleurCelluleActive ? E.SurCouleurCelluleActive(*this, i)
                                                          : E.couleurSelection_);
      else
        fond = periodes                    ? p
               : E.SurCouleurCelluleInerte ? E.SurCouleurCelluleInerte(*this, i)
                                           : E.couleurInerte_;
    } else if (!actif) {
      fond = E.couleurInerte_;
      relief = false;
    } else if (periodes) {
      fond = p;
    } else if (dans) {
      fond = Foncer(inerte, E.couleurSelection_);
    } else {
      // A week out of the set looks sunken.
      fond = Estomper(inerte, E.couleurNonSelection_);
      std::swap(clair, ombre);
    }
    c.PinceauVide = false;
    c.CouleurPinceau = fond;
    c.CouleurCrayon = Estomper(inerte, clBlack);
    c.EpaisseurCrayon = 1;
    c.Rectangle(r);
    if (relief) {
      const bool cadre = E.couleursParametrables_ ? dans : E.actif_.Contient(i);
      if (!E.couleursParametrables_ && E.hachure_.Contient(i))
        c.Hachurer(r, 4, c.CouleurCrayon, c.CouleurCrayon);
      if (rect3d && cadre) c.Cadre3D(r.adjusted(1, 1, -1, -1), clair, ombre);
    }
    // The text of the cell.
    const std::string texte = E.TexteCellule(i);
    if (texte.empty()) continue;
    const std::uint32_t centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    QFont police = E.FontNombres;
    QRect rt = r;
    if (E.feries_.Contient(i)) {
      // A holiday's letter is made heavier when the cell is wider than 8 pixels. In a narrower one
      // the font loses a point instead, from 7 to 6 with the default font, and never goes below 1,
      // as Qt refuses a size of zero.
      if (LargeurCellule > 8) {
        rt.adjust(-1, -1, 1, 1);
        police.setFamily(QStringLiteral("Arial Black"));
      } else {
        police.setFamily(QStringLiteral("Arial"));
        police.setPointSize(std::max(1, police.pointSize() - 1));
      }
      // White passed through CouleurSurFond comes out at luminance 210 on dark and light grounds
      // alike, a light grey that stands out on the red CouleurPeriode gives to holidays in this
      // mode.
      c.CouleurPolice = E.mode_ == meFrequence ? graphpan::CouleurSurFond(clWhite, fond)
                        : E.mode_ == mePeriode ? clWhite
                                               : graphpan::CouleurSurFond(clRed, fond);
    } else if (E.options_.Contient(Ocd_Nombres)) {
      rt.adjust(0, 0, 1, 1);
      c.CouleurPolice = E.mode_ == mePeriode ? graphpan::CouleurTexteContrastee(fond) : clBlack;
    } else {
      c.CouleurPolice = clBlack;
    }
    c.Police = police;
    c.EcrireTexte(rt, texte, centre);
  }
  c.CouleurCrayon = crayon;
  c.CouleurPinceau = pinceau;
}

// The clamp needs the left bound to be no greater than the right one. mousePressEvent sets both
// before SelectionEnCours lets any caller come here.
int TCustomPanelDomaine::XConfine(int x) const {
  return std::clamp(x, confinGauche_, confinDroite_);
}

// The set is computed afresh from DomaineInitial on each step, not from the previous result, so
// dragging back undoes what was covered. In list mode without keys, anchor 5 dragged to 9 gives 5
// to 9, and back to 7 gives 5 to 7. The label is repainted only when it shows the total.
void TCustomPanelDomaine::Appliquer(int Semaine) {
  Editeur.domaine_ =
      TCustomDomaine::AppliquerRegle(Editeur.mode_, touchesShift_, touchesCtrl_, SemaineAncre,
                                     Semaine, DomaineInitial, Editeur.actif_);
  update();
  if (Editeur.afficherTotal_) Editeur.PanneauLibelle->update();
}

void TCustomPanelDomaine::mousePressEvent(QMouseEvent* e) {
  TCustomDomaine& E = Editeur;
  if (!EstGauche(e) || E.ModePeriodes()) return;
  // This comes before the anchor and the starting set are touched, so a press that stops here
  // leaves the selection state as it was.
  if (Saisies::TerminerSaisieEnCours(false)) return;
  const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  const bool shiftSeul = m == Qt::ShiftModifier;
  const int x = static_cast<int>(e->position().x());
  const int semaine = SemaineEnX(x);
  // Successive Shift presses must extend from the same starting set. In list mode, a click on 5
  // and then Shift on 9 records {5} and gives 5 to 9; Shift on 7 keeps {5} and gives 5 to 7. In
  // the other modes Shift alone keeps the earlier starting set even on its first press.
  if (!(shiftSeul && (DernierAvecMaj || E.mode_ != meDomaineCommeListe)))
    DomaineInitial = E.domaine_;
  if (!shiftSeul) SemaineAncre = semaine;
  DernierAvecMaj = m & Qt::ShiftModifier;
  // A press on an inactive week has already moved the anchor, but it starts no selection and fires
  // no event.
  if (!E.actif_.Contient(semaine)) return;
  if (E.OnClick) E.OnClick(E);
  if (E.SurPreModificationDomaine) E.SurPreModificationDomaine(E);
  SelectionEnCours = true;
  touchesShift_ = m & Qt::ShiftModifier;
  touchesCtrl_ = m & Qt::ControlModifier;
  // The mouse keeps to the cells' row, or to the pressed cell without drag.
  if (E.WithDrag && !touchesShift_) {
    confinGauche_ = 0;
    confinDroite_ = E.nombreSemaines_ * LargeurCellule - 1;
  } else {
    confinGauche_ = (semaine - 1) * LargeurCellule;
    confinDroite_ = semaine * LargeurCellule - 1;
  }
  SemaineCourante = semaine;
  Appliquer(semaine);
}

void TCustomPanelDomaine::mouseMoveEvent(QMouseEvent* e) {
  const int x = static_cast<int>(e->position().x());
  if (SelectionEnCours) {
    const int semaine = SemaineEnX(XConfine(x));
    // Moves inside the same cell are dropped, so the set is recomputed and the events fire only
    // when the week changes.
    if (semaine == SemaineCourante) return;
    SemaineCourante = semaine;
    Appliquer(semaine);
    if (Editeur.SurCelluleMouseMove) Editeur.SurCelluleMouseMove(Editeur, semaine);
    if (Editeur.CellHint && Editeur.SurAccederInfoFantome) AfficherBulle(semaine, false);
    return;
  }
  if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
  const int fin = Editeur.nombreSemaines_ * LargeurCellule + 1;
  // SemaineEnX would bring an outside position to an end week, so the position is tested first; -1
  // stands for no cell.
  const bool surCellules = x >= 1 && x < fin && rect().contains(e->position().toPoint());
  ChangerSurvol(surCellules ? SemaineEnX(x) : -1);
}

void TCustomPanelDomaine::leaveEvent(QEvent* e) {
  TZemPanel::leaveEvent(e);
  // During a drag the pointer may leave the strip while the selection goes on, so the hover state
  // is left alone until the button is released.
  if (!SelectionEnCours) ChangerSurvol(-1);
}

void TCustomPanelDomaine::ChangerSurvol(int Semaine) {
  if (Semaine == SemaineSurvolee) return;
  SemaineSurvolee = Semaine;
  // The handler also receives -1, when the mouse leaves the cells.
  if (Editeur.SurCelluleMouseMove) Editeur.SurCelluleMouseMove(Editeur, Semaine);
  if (!Editeur.CellHint || !Editeur.SurAccederInfoFantome) return;
  if (Semaine < 0)
    MasquerBulle();
  else
    AfficherBulle(Semaine, true);
}

void TCustomPanelDomaine::AfficherBulle(int Semaine, bool Differer) {
  TSourceFantomeDomaine d;
  d.Hauteur = Editeur.height();
  d.InfosMois = Editeur.infosMois_;
  d.HauteurPoliceMois = QFontMetrics(Editeur.FontInfosMois).height();
  d.PoliceLabel = Editeur.FontLibelle;
  TFantome* f = VclFanto::CreerFantomeDomaine(d);
  // Remembers that this strip made a ghost, so that MasquerBulle does not destroy one it did not
  // create.
  bulle_ = true;
  f->resize(f->width(), height());
  f->SetCaption(Editeur.SurAccederInfoFantome(Editeur, Semaine));
  const QRect r = RectangleSemaine(Semaine);
  // In period mode the bubble hangs from the bottom right corner of the cell, otherwise from its
  // top left corner.
  const QPoint coin =
      Editeur.mode_ == mePeriode ? QPoint(r.x() + r.width(), r.y() + r.height()) : r.topLeft();
  VclFanto::PlacerFantome(mapToGlobal(coin), false);
  if (Differer) {
    f->hide();
    delaiBulle_.start(DelaiBulle);
  }
}

void TCustomPanelDomaine::MasquerBulle() {
  delaiBulle_.stop();
  if (!bulle_) return;
  bulle_ = false;
  VclFanto::DetruireFantome();
}

void TCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  TCustomDomaine& E = Editeur;
  MasquerBulle();
  const int x = static_cast<int>(e->position().x());
  if (SelectionEnCours) {
    const int semaine = SemaineEnX(XConfine(x));
    // The rule is applied once more at the release position, in case the pointer moved after the
    // last move event. SurPostModificationDomaine runs after SelectionEnCours is cleared, so its
    // handler finds the selection finished.
    SemaineCourante = semaine;
    Appliquer(semaine);
    SelectionEnCours = false;
    if (E.SurPostModificationDomaine) E.SurPostModificationDomaine(E);
  } else if (E.mode_ == mePeriode && E.SurSelectionPeriode) {
    E.SurSelectionPeriode(E, SemaineEnX(x));
  }
}

void TCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* e) {
  TCustomDomaine& E = Editeur;
  MasquerBulle();
  const int semaine = SemaineEnX(static_cast<int>(e->position().x()));
  if (E.mode_ == mePeriode) {
    // The first period starts at week 1 without being recorded in debuts_, so a start can be
    // neither created nor removed there.
    if (e->button() != Qt::LeftButton || semaine == 1) return;
    if (!E.debuts_.Contient(semaine)) {
      // Without a handler the creation is allowed; with one, its answer decides.
      if (!E.SurRequeteCreationPeriode || E.SurRequeteCreationPeriode(E, semaine))
        E.CreerPeriode(semaine, true);
    } else if (E.AvecSuppressionPeriodeSurDblClick) {
      E.SupprimerPeriode(semaine, true);
    }
    E.Repeindre();
    if (E.SurPostModificationDomaine) E.SurPostModificationDomaine(E);
  } else if (E.mode_ == meFrequence) {
    if (E.OnDblClick) E.OnDblClick(E, semaine);
  } else {
    // The second press of a double click selects as any press.
    mousePressEvent(e);
  }
}

void TCustomPanelDomaine::ActivationChangee() {
  // A disabled control gets no more mouse events from Qt, so nothing else would take the bubble
  // away.
  if (!isEnabled()) MasquerBulle();
}

// ---------------------------------------------------------------------------
// The period markers

TPeriodeDomaine::TPeriodeDomaine(TCustomDomaine& Editeur_, QWidget* parent, int Semaine_)
    : TGraphicPanel(parent), Editeur(Editeur_), Semaine(Semaine_) {
  // The marker lets the mouse through to PanneauPeriodes, whose events eventFilter uses to find,
  // drag and release markers.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFrameShape(QFrame::NoFrame);
  OnPaint = [this](TGraphicPanel&, QPainter& p) {
    TCanevasPeintre c(&p);
    c.CouleurPinceau = clBlack;
    c.CouleurCrayon = clBlack;
    c.Polygone(QPolygon(
        {QPoint(0, 0), QPoint(LargeurMarqueur, 0), QPoint(LargeurMarqueur / 2, height())}));
  };
}

int TPeriodeDomaine::GaucheMarqueur(int LargeurBande) const {
  // The tip, at half the width, should fall on the boundary left of the week. With Pas 10 and a
  // marker 8 wide, week 4 gives 30 - 4 = 26, which puts the tip at 30. The result is then kept
  // inside the band.
  int gauche = (Semaine - 1) * Pas - LargeurMarqueur / 2;
  if (gauche < 0) gauche = 1;
  return std::max(0, std::min(gauche, LargeurBande - LargeurMarqueur - 1));
}

void TPeriodeDomaine::Placer(int LargeurBande, int Hauteur) {
  // It stays in the list with zero width, because Disposer uses its right edge, 0, as the start of
  // the first period's label.
  if (Semaine == 1) {
    // The first period's start is no marker.
    setGeometry(0, 0, 0, Hauteur);
    hide();
    return;
  }
  setGeometry(GaucheMarqueur(LargeurBande), 0, LargeurMarqueur, Hauteur);
  show();
  raise();
}

// ---------------------------------------------------------------------------
// The editor

TCustomDomaine::TCustomDomaine(QWidget* parent) : TZemCustomPanel(parent) {
  BevelInner = TPanelBevel::bvNone;
  BevelOuter = TPanelBevel::bvRaised;
  BevelWidth = 1;
  DisabledColor = clNone;
  FontNombres = Arial7();
  auto panneau = [this](auto peindre) {
    auto* p = new TGraphicPanel(this);
    p->setFrameShape(QFrame::NoFrame);
    p->OnPaint = [this, peindre](TGraphicPanel&, QPainter& painter) {
      TCanevasPeintre c(&painter);
      (this->*peindre)(c);
    };
    // These panels have no mouse handling of their own; the editor acts on their clicks in
    // eventFilter.
    p->installEventFilter(this);
    return p;
  };
  PanneauLibelle = panneau(&TCustomDomaine::PeindreLibelle);
  PanneauMois = panneau(&TCustomDomaine::PeindreMois);
  PanneauSemaines = panneau(&TCustomDomaine::PeindreSemaines);
  PanneauSemaines->setFont(Arial7());
  PanneauPeriodes = panneau(&TCustomDomaine::PeindrePeriodes);
  PanneauValeur = panneau(&TCustomDomaine::PeindreValeur);
  PanneauValeur->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanneauValeur->setVisible(editionValeur_);
  PanneauCellules = new TCustomPanelDomaine(*this);
  PanneauCellules->setVisible(editionDomaine_);
  premierJour_ = Date();
  // Day 364 counting the first, so 363 / 7 + 1 gives 52 weeks.
  dernierJour_ = premierJour_ + 363;
  nombreSemaines_ = static_cast<int>((JourEntier(dernierJour_) - JourEntier(premierJour_)) / 7 + 1);
  // The markers are children of PanneauPeriodes, so that panel must exist first, and Disposer
  // expects the list to hold at least the marker of week 1.
  ReconstruireMarqueurs();
  resize(185, 41);
  MettreAJourBoiteValeur();
  Disposer();
}

TCustomDomaine::~TCustomDomaine() = default;

void TCustomDomaine::Repeindre() {
  update();
  for (QWidget* w : findChildren<QWidget*>()) w->update();
}

void TCustomDomaine::SetDomaine(const TypeDomaineHebdomadaire& d) {
  if (d == domaine_) return;
  domaine_ = d;
  PanneauCellules->update();
  PanneauLibelle->update();
}

void TCustomDomaine::SetDomaineActif(const TypeDomaineHebdomadaire& d) {
  if (d == actif_) return;
  actif_ = d;
  PanneauCellules->update();
  PanneauLibelle->update();
  PanneauMois->update();
}

void TCustomDomaine::SetDomaineHachure(const TypeDomaineHebdomadaire& d) {
  if (d == hachure_) return;
  hachure_ = d;
  PanneauCellules->update();
}

void TCustomDomaine::SetDomaineFeries(const TypeDomaineHebdomadaire& d) {
  if (d == feries_) return;
  feries_ = d;
  PanneauCellules->update();
}

void TCustomDomaine::SetDebutsPeriodes(const TypeDomaineHebdomadaire& d) {
  if (d == debuts_) return;
  debuts_ = d;
  ReconstruireMarqueurs();
  Disposer();
  Repeindre();
}

void TCustomDomaine::AffecterDomaineDansActif(const TypeDomaineHebdomadaire& Semaines) {
  // Only active weeks are replaced. With 3 to 6 active, a current set {2, 4} and Semaines {5, 8},
  // the result is {2, 5}: 2 is kept, 4 is dropped and 8 is ignored.
  SetDomaine((Semaines * actif_) + (domaine_ - actif_));
}

void TCustomDomaine::SetLibelleEnEvidence(bool b) {
  if (b == enEvidence_) return;
  enEvidence_ = b;
  PanneauLibelle->update();
  PanneauSemaines->update();
}

void TCustomDomaine::SetAfficherTotal(bool b) {
  if (b == afficherTotal_) return;
  afficherTotal_ = b;
  PanneauLibelle->update();
}

void TCustomDomaine::SetCouleurFondMois(TColor c) {
  if (c == couleurFondMois_) return;
  couleurFondMois_ = c;
  PanneauMois->update();
}

void TCustomDomaine::SetCouleurInerte(TColor c) {
  if (c == couleurInerte_) return;
  couleurInerte_ = c;
  Repeindre();
}

void TCustomDomaine::SetCouleurSelection(TColor c) {
  // Recorded even when the colour is unchanged, because from now on SetCouleur must no longer
  // replace it.
  selectionFixee_ = true;
  if (c == couleurSelection_) return;
  couleurSelection_ = c;
  Repeindre();
}

void TCustomDomaine::SetCouleurNonSelection(TColor c) {
  nonSelectionFixee_ = true;
  if (c == couleurNonSelection_) return;
  couleurNonSelection_ = c;
  Repeindre();
}

void TCustomDomaine::SetCouleur(TColor c) {
  // The control's colour gives the cells theirs until they are set apart.
  if (!selectionFixee_) couleurSelection_ = c;
  if (!nonSelectionFixee_) couleurNonSelection_ = c;
  TZemCustomPanel::SetCouleur(c);
  Repeindre();
}

void TCustomDomaine::SetLibelle(const std::string& l) {
  if (l == libelle_) return;
  libelle_ = l;
  Disposer();
  PanneauLibelle->update();
}

void TCustomDomaine::SetLibelleEditable(bool b) {
  if (b == libelleEditable_) return;
  libelleEditable_ = b;
  PanneauLibelle->update();
}

void TCustomDomaine::SetFontInfosMois(const QFont& f) {
  FontInfosMois = f;
  Disposer();
}

void TCustomDomaine::SetFontInfosPeriodes(const QFont& f) {
  FontInfosPeriodes = f;
  Disposer();
}

void TCustomDomaine::SetNombreSemaines(int n) {
  // Zero and negative counts are refused because Disposer divides by the number of weeks.
  if (n <= 0 || n == nombreSemaines_) return;
  nombreSemaines_ = n;
  dernierJour_ = premierJour_ + 7.0 * n - 1;
  Disposer();
  Repeindre();
}

// In this group the last argument is true for the settings Disposer reads and false for those that
// matter only to painting.
void TCustomDomaine::SetInfosMois(bool b) { Changer(infosMois_, b, true); }
void TCustomDomaine::SetInfosSemaines(bool b) { Changer(infosSemaines_, b, true); }
void TCustomDomaine::SetInfosPeriodes(bool b) { Changer(infosPeriodes_, b, true); }
void TCustomDomaine::SetSeparateursMois(bool b) { Changer(separateursMois_, b, true); }
void TCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine m) { Changer(mode_, m, true); }
void TCustomDomaine::SetLeftDomaine(int l) { Changer(leftDomaine_, l, true); }
void TCustomDomaine::SetSemainesCalendaires(bool b) { Changer(semainesCalendaires_, b, false); }
void TCustomDomaine::SetSur1Chiffre(bool b) { Changer(sur1Chiffre_, b, false); }
void TCustomDomaine::SetTexteDomaine(const std::string& t) { Changer(texteDomaine_, t, false); }
void TCustomDomaine::SetGriserSiInerte(bool b) { Changer(griserSiInerte_, b, false); }
void TCustomDomaine::SetAvecCouleursParametrables(bool b) {
  Changer(couleursParametrables_, b, false);
}
void TCustomDomaine::SetOptions(TypeOptionCustomDomaine o) { Changer(options_, o, false); }

void TCustomDomaine::SetEditionDomaine(bool b) {
  if (b == editionDomaine_) return;
  editionDomaine_ = b;
  PanneauCellules->setVisible(b);
  Disposer();
}

void TCustomDomaine::SetEditionValeur(bool b) {
  if (b == editionValeur_) return;
  editionValeur_ = b;
  PanneauValeur->setVisible(b);
  Disposer();
}

void TCustomDomaine::SetValeur(int v) {
  if (v == valeur_) return;
  valeur_ = v;
  PanneauValeur->update();
}

void TCustomDomaine::MettreAJourBoiteValeur() {
  // A negative bound means no bound. With both bounds set, the box is usable only if they leave a
  // choice: 5 and 5 disables it, 5 and 6 does not.
  const bool actif =
      valeurMinimale_ < 0 || valeurMaximale_ < 0 || valeurMinimale_ < valeurMaximale_;
  PanneauValeur->setEnabled(actif);
  PanneauValeur->update();
}

void TCustomDomaine::SetValeurMinimale(int b) {
  if (b == valeurMinimale_) return;
  valeurMinimale_ = b;
  // A negative value is a special state shown as text, so raising the minimum leaves it alone;
  // only a real value below the bound is lifted.
  if (b >= 0 && valeur_ >= 0 && valeur_ < b) valeur_ = b;
  MettreAJourBoiteValeur();
}

void TCustomDomaine::SetValeurMaximale(int b) {
  if (b == valeurMaximale_) return;
  valeurMaximale_ = b;
  if (b >= 0 && valeur_ >= 0 && valeur_ > b) valeur_ = b;
  MettreAJourBoiteValeur();
}

std::string TCustomDomaine::PremierJour() const {
  return FormatDateTime(Regional().FormatDateCourt, premierJour_);
}

std::string TCustomDomaine::DernierJour() const {
  return FormatDateTime(Regional().FormatDateCourt, dernierJour_);
}

void TCustomDomaine::SetPremierJour(const std::string& Texte) {
  TDateTime d = Date();
  // An empty text stands for today, while an unreadable one changes nothing. The number of weeks
  // is kept and the last day moves with the first.
  if (!Texte.empty() && !LireDateCourte(Texte, d)) return;
  if (d == premierJour_) return;
  premierJour_ = d;
  dernierJour_ = premierJour_ + 7.0 * nombreSemaines_ - 1;
  Disposer();
  PanneauCellules->CalculerLargeurCellule();
  Repeindre();
}

void TCustomDomaine::SetDernierJour(const std::string& Texte) {
  TDateTime d = premierJour_ + 7.0 * nombreSemaines_ - 1;
  if (!Texte.empty() && !LireDateCourte(Texte, d)) return;
  if (d == dernierJour_) return;
  // To the end of its week: the day before the next weekday of the first day.
  const int decalage = ((DayOfWeek(premierJour_) - DayOfWeek(d) + 6) % 7 + 7) % 7;
  // Rounding up to a whole week keeps the cells seven days long. If the first day is a Monday and
  // the text gives a Wednesday, the offset is (2 - 4 + 6) % 7 = 4 and the end becomes Sunday.
  dernierJour_ = d + decalage;
  const std::int64_t jours = JourEntier(dernierJour_) - JourEntier(premierJour_);
  // A last day before the first would give zero or fewer weeks; one week always remains.
  nombreSemaines_ = std::max(1, static_cast<int>(jours / 7 + 1));
  Disposer();
  PanneauCellules->CalculerLargeurCellule();
  Repeindre();
}

TColor TCustomDomaine::CouleurPeriode(int Semaine) const {
  TColor p = clGreen;
  if (SurAccederCouleurPeriode) {
    p = SurAccederCouleurPeriode(const_cast<TCustomDomaine&>(*this), Semaine);
  } else if (mode_ == mePeriode) {
    // The rank of the period holding the week: the starts at or before it.
    int k = 0;
    // With starts at 10 and 20, weeks 1 to 9 have k = 0 and take clPurple, 10 to 19 take clOlive
    // and later ones clTeal. The count begins at 2 because week 1 is not a recorded start.
    for (int s = 2; s <= Semaine; ++s) k += debuts_.Contient(s) ? 1 : 0;
    p = CouleursPeriodes[(k + 1) % 10];
  }
  // Placed last so that a holiday is red in frequency mode even when the callback supplied a
  // colour.
  if (mode_ == meFrequence && feries_.Contient(Semaine)) p = clRed;
  return p;
}

std::string TCustomDomaine::TexteCellule(int Semaine) const {
  // The holiday letter comes before numbers, and numbers before texteDomaine_, whose first
  // character belongs to week 1; weeks beyond its end stay blank.
  if (feries_.Contient(Semaine)) return Traduction::Traduire("vcleddom_Ferie");
  if (options_.Contient(Ocd_Nombres))
    return SurAccederValeurCellule
               ? SurAccederValeurCellule(const_cast<TCustomDomaine&>(*this), Semaine)
               : TexteSemaine(Semaine, PanneauCellules->LargeurCellule, FontNombres);
  if (options_.Contient(Ocd_Textes) && static_cast<int>(texteDomaine_.size()) >= Semaine)
    return texteDomaine_.substr(static_cast<std::size_t>(Semaine - 1), 1);
  return std::string();
}

std::string TCustomDomaine::TexteSemaine(int Semaine, int Largeur, const QFont& Police) const {
  std::string t;
  TMethodesCalendrier::NumeroSemaineEnChaine(Semaine, semainesCalendaires_, premierJour_, t);
  // When the number and a margin of 4 pixels do not fit, only the last digit is kept, so "23"
  // becomes "3".
  if (!t.empty() &&
      (sur1Chiffre_ || QFontMetrics(Police).horizontalAdvance(VersQString(t)) + 4 > Largeur))
    t = t.substr(t.size() - 1);
  return t;
}

TypeDomaineHebdomadaire TCustomDomaine::AppliquerRegle(TypeModeEditionCustomDomaine Mode,
                                                       bool Shift, bool Ctrl, int Ancre,
                                                       int Courante,
                                                       const TypeDomaineHebdomadaire& Initial,
                                                       const TypeDomaineHebdomadaire& Actif) {
  // The result depends on the arguments alone. The range runs from the lower to the higher of the
  // two weeks, so dragging left works like dragging right, and inactive weeks are taken out of it.
  const TypeDomaineHebdomadaire plage =
      TypeDomaineHebdomadaire::Intervalle(std::min(Ancre, Courante), std::max(Ancre, Courante)) *
      Actif;
  const bool ancreDedans = Initial.Contient(Ancre);
  switch (Mode) {
    case meUneSeuleSemaine:
      // Here the keys and the anchor have no effect: the set becomes the current week, or empty
      // when that week is inactive.
      return Actif.Contient(Courante) ? TypeDomaineHebdomadaire{Courante}
                                      : TypeDomaineHebdomadaire{};
    case meDomaineCommeListe:
      // No key, or both, replaces the active part and keeps the inactive weeks of the starting
      // set.
      if (Shift == Ctrl) return plage + (Initial - Actif);
      // Whether the anchor was in the starting set decides the direction for the whole range. From
      // {3, 4, 5} with anchor 4 and current week 8, Ctrl removes 4 to 8 and leaves {3}, while
      // Shift adds them and gives 3 to 8.
      if (Ctrl) return ancreDedans ? Initial - plage : Initial + plage;
      return ancreDedans ? Initial + plage : Initial - plage;
    default:
      return ancreDedans ? Initial - plage : Initial + plage;
  }
}

// ---------------------------------------------------------------------------
// Layout

void TCustomDomaine::resizeEvent(QResizeEvent* e) {
  TZemCustomPanel::resizeEvent(e);
  Disposer();
}

void TCustomDomaine::Disposer() {
  if (enDisposition_) return;
  enDisposition_ = true;
  // The earlier state is recorded because a caller may have switched updates off itself, and they
  // must then stay off. The local TFin restores it and clears the re-entry flag on each way out,
  // including the early return below.
  const bool miseAJour = updatesEnabled();
  setUpdatesEnabled(false);
  struct TFin {
    TCustomDomaine& d;
    bool miseAJour;
    ~TFin() {
      d.setUpdatesEnabled(miseAJour);
      d.enDisposition_ = false;
    }
  } fin{*this, miseAJour};
  const int W = width(), H = height();
  int reste;
  if (infosMois_) {
    const int h = QFontMetrics(FontInfosMois).height();
    PanneauMois->setGeometry(1, H - h - 5, W - 2, h + 2);
    PanneauMois->show();
    reste = H - (h + 2) - 2;
  } else if (separateursMois_) {
    PanneauMois->setGeometry(1, H - 11, W - 2, 10);
    PanneauMois->show();
    // reste is the height left for the label, value and cells. At the default height of 41, the
    // separators take rows 30 to 39 and leave 29, counted from row 1.
    reste = H - 12;
  } else {
    PanneauMois->hide();
    reste = H - 2;
  }
  // Where the strip goes along the width.
  const bool avecLibelle = !libelle_.empty();
  int L = 0, xCellules, largeurCellules;
  if (avecLibelle) {
    // -1 asks for an eighth of the width. The floor of 32 leaves room for the value box, which is
    // placed 31 pixels left of the cells.
    L = leftDomaine_ == -1 ? W / 8 : leftDomaine_;
    if (editionValeur_) L = std::max(L, 32);
    xCellules = L;
    largeurCellules = W - L;
  } else {
    xCellules = editionValeur_ ? 31 : 1;
    largeurCellules = editionValeur_ ? W - 31 : W - 2;
  }
  int e = 0, haut = 1;
  const bool bandePeriodes = infosPeriodes_ && ModePeriodes();
  if (bandePeriodes) {
    // The band takes a third of the height or the cell width less 2, whichever is smaller, but
    // never less than a line of its font. With 39 pixels left, cells of 12 and a font of 11:
    // min(13, 10) = 10, raised to 11.
    e = std::max(std::min(reste / 3, (largeurCellules - 1) / nombreSemaines_ - 2),
                 QFontMetrics(FontInfosPeriodes).height());
    reste -= e + 2;
    haut = e + 1;
  }
  if (infosSemaines_ && mode_ == meFrequence) {
    PanneauSemaines->setGeometry(xCellules, bandePeriodes ? e + 1 : 1, largeurCellules, 20);
    PanneauSemaines->show();
    // The panel is 20 high but the cells move down by only 14. Created later, they lie above it
    // and cover its lower part.
    reste -= 15;
    haut += 14;
  } else {
    PanneauSemaines->hide();
  }
  reste = std::max(reste, 0);
  if (avecLibelle) {
    PanneauLibelle->setGeometry(1, haut, std::max(0, editionValeur_ ? L - 32 : L - 1), reste);
    PanneauLibelle->show();
  } else {
    PanneauLibelle->hide();
  }
  PanneauValeur->setGeometry(avecLibelle ? L - 31 : 1, haut, 30, reste);
  PanneauValeur->setVisible(editionValeur_);
  PanneauCellules->setGeometry(xCellules, haut, std::max(0, largeurCellules), reste);
  PanneauCellules->setVisible(editionDomaine_);
  // Called directly because Qt sends no resize event when the size is unchanged, yet the number of
  // weeks may have changed. The markers below need the new width.
  PanneauCellules->CalculerLargeurCellule();
  if (!bandePeriodes) {
    PanneauPeriodes->hide();
    return;
  }
  PanneauPeriodes->setGeometry(xCellules, 1, std::max(0, largeurCellules), e);
  PanneauPeriodes->show();
  const int w = PanneauCellules->LargeurCellule;
  for (TPeriodeDomaine* m : MarqueursPeriodes) {
    // Width and step must be set before Placer, which computes the position from them.
    m->LargeurMarqueur = std::max(0, w - 2);
    m->Pas = w;
    m->Placer(PanneauPeriodes->width(), e);
  }
  const std::size_t n = MarqueursPeriodes.size();
  for (std::size_t i = 0; i < LibellesPeriodes.size(); ++i) {
    TGraphicPanel* l = LibellesPeriodes[i];
    // With a single period there is nothing to tell apart, so its label is given no room.
    if (n <= 1) {
      l->setGeometry(0, 0, 0, 0);
      continue;
    }
    const QWidget* m = MarqueursPeriodes[i];
    const int gauche = m->x() + m->width();
    // A label fills the gap between two markers; the last one runs to the end of the cells.
    // Markers and labels share the same indices, as ReconstruireMarqueurs creates them in pairs.
    const int droite = i + 1 < n ? MarqueursPeriodes[i + 1]->x() : w * nombreSemaines_ + 1;
    l->setGeometry(gauche, 0, std::max(0, droite - gauche), e);
    l->show();
    l->lower();
  }
}

void TCustomDomaine::ReconstruireMarqueurs() {
  for (QWidget* w : MarqueursPeriodes) delete w;
  for (QWidget* w : LibellesPeriodes) delete w;
  MarqueursPeriodes.clear();
  LibellesPeriodes.clear();
  // Index 0 is always week 1 and the others follow in ascending order. Code that searches or drags
  // markers relies on this, starting at index 1 and taking i - 1 and i + 1 as neighbours.
  MarqueursPeriodes.push_back(new TPeriodeDomaine(*this, PanneauPeriodes, 1));
  for (int s = 2; s <= TypeDomaineHebdomadaire::Max; ++s)
    if (debuts_.Contient(s))
      MarqueursPeriodes.push_back(new TPeriodeDomaine(*this, PanneauPeriodes, s));
  for (std::size_t i = 0; i < MarqueursPeriodes.size(); ++i) {
    auto* l = new TGraphicPanel(PanneauPeriodes);
    l->setFrameShape(QFrame::NoFrame);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->OnPaint = [this, i](TGraphicPanel& panneau, QPainter& p) {
      TCanevasPeintre c(&p);
      PeindreLibellePeriode(panneau, i, c);
    };
    LibellesPeriodes.push_back(l);
  }
}

// ---------------------------------------------------------------------------
// Painting the parts

QColor TCustomDomaine::CouleurTexteLibelle() const {
  const bool terne = !isEnabled() || actif_.Vide();
  return VersQColor(Estomper(terne, clBlack));
}

void TCustomDomaine::PeindreLibelle(TCanevas& c) {
  const int h = PanneauLibelle->height(), w = PanneauLibelle->width();
  c.CouleurPinceau = Couleur();
  c.RemplirRect(QRect(0, 0, w, h));
  const bool terne = !isEnabled() || actif_.Vide();
  // The square, and the number of weeks selected in it.
  const QRect carre(3, 1, std::max(h - 2, 15), h - 2);
  c.CouleurPinceau = enEvidence_ ? couleurSelection_ : couleurNonSelection_;
  c.CouleurCrayon = clBlack;
  c.Rectangle(carre);
  c.Cadre3D(carre.adjusted(1, 1, -1, -1), clBtnHighlight, clBtnShadow);
  if (afficherTotal_ && editionDomaine_ && !domaine_.Vide()) {
    c.Police = FontNombres;
    // The pen for the total is chosen from the brush colour, which still holds the colour of the
    // square.
    c.CouleurPolice = graphpan::CouleurTexteContrastee(c.CouleurPinceau);
    c.EcrireTexte(carre, IntToStr(TMethodesDomaine::NombreSemaines(domaine_)),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // PresserLibelle uses the same limit of h + 4 to tell the square from the text; change both
  // together.
  QRect zone(h + 4, 0, w - (h + 4), h);
  if (libelleEditable_) {
    c.Cadre3D(zone, clBtnShadow, clBtnHighlight);
    c.Cadre3D(zone.adjusted(1, 1, -1, -1), clBtnShadow, clBtnHighlight);
    c.CouleurPinceau = clWhite;
    c.RemplirRect(zone.adjusted(2, 2, -2, -2));
    // The cursor is set while painting because SetLibelleEditable does no more than request a
    // repaint.
    PanneauLibelle->setCursor(Qt::IBeamCursor);
  } else {
    PanneauLibelle->unsetCursor();
  }
  QFont police = FontLibelle;
  police.setBold(enEvidence_);
  c.Police = police;
  c.CouleurPolice = Estomper(terne, clBlack);
  std::uint32_t format = DT_VCENTER | DT_SINGLELINE;
  if (Alignment & Qt::AlignHCenter)
    format |= DT_CENTER;
  else if (Alignment & Qt::AlignRight)
    format |= DT_RIGHT;
  c.EcrireTexte(zone.adjusted(2, 0, 0, 0), libelle_, format);
}

void TCustomDomaine::PeindreValeur(TCanevas& c) {
  const QRect r = PanneauValeur->contentsRect();
  c.CouleurPinceau = PanneauValeur->isEnabled() ? clWhite : Couleur();
  c.RemplirRect(r);
  c.Police = FontValeur;
  c.CouleurPolice = Estomper(!isEnabled(), clBlack);
  const std::string texte =
      valeur_ < 0 ? Traduction::Traduire("vcleddom_ValeurNegative") : IntToStr(valeur_);
  c.EcrireTexte(r.adjusted(2, 0, -2, 0), texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void TCustomDomaine::PeindreSemaines(TCanevas& c) {
  const int w = PanneauCellules->LargeurCellule, h = PanneauSemaines->height();
  c.CouleurPinceau = Couleur();
  c.RemplirRect(PanneauSemaines->rect());
  if (!options_.Contient(Ocd_Nombres)) return;
  c.Police = PanneauSemaines->font();
  c.CouleurPolice = clBlack;
  c.CouleurCrayon = clBtnShadow;
  for (int i = 1; i <= nombreSemaines_; ++i) {
    const QRect r((i - 1) * w + 1, 0, w, h);
    if (i > 1) c.Ligne(QPoint(r.x() - 1, 4), QPoint(r.x() - 1, h));
    c.EcrireTexte(r, TexteSemaine(i, w, c.Police), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void TCustomDomaine::PeindreMois(TCanevas& c) {
  const int h = PanneauMois->height();
  const bool actif = isEnabled();
  c.CouleurPinceau = Couleur();
  c.RemplirRect(PanneauMois->rect());
  const double jours = std::max<double>(1, dernierJour_ - premierJour_);
  // Pixels per thousand days. With 52 cells of 3 pixels over 363 days this is about 430, so a
  // month of 31 days takes about 13 pixels. xDe adds the offset between the two panels so that
  // months line up with the cells.
  const double echelle = PanneauCellules->LargeurCellule * nombreSemaines_ * 1000.0 / jours;
  const int decalage = PanneauCellules->x() - PanneauMois->x();
  auto xDe = [&](TDateTime d) {
    return static_cast<int>(echelle * (d - premierJour_) / 1000.0) + decalage;
  };
  c.Police = FontInfosMois;
  c.CouleurPolice = Estomper(!actif, clBlack);
  c.CouleurCrayon = Estomper(!actif, clBlack);
  std::string septembre;
  TMethodesCalendrier::NomDuMois(9, true, septembre, true);
  // September serves as the measure for all twelve names, so that the months are either all long
  // or all short.
  const bool courts = echelle * 31 / 1000.0 < c.LargeurTexte(septembre) + 8;
  int annee, mois, jour;
  DecodeDate(premierJour_, annee, mois, jour);
  // Starting from the first of the month may put the first box partly left of the cells.
  TDateTime debut = EncodeDate(annee, mois, 1);
  while (debut < dernierJour_) {
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
    const TDateTime suivant = EncodeDate(annee, mois, 1);
    const int x1 = xDe(debut), x2 = xDe(suivant);
    int m, a, j;
    // mois already points to the following month, so the month of this box is read back from its
    // start date.
    DecodeDate(debut, a, m, j);
    const QRect boite(x1 + 3, 1, (x2 - 2) - (x1 + 3), h - 2);
    c.CouleurPinceau = actif ? couleurFondMois_ : couleurInerte_;
    c.RemplirRect(boite);
    if (infosMois_) {
      std::string nom;
      TMethodesCalendrier::NomDuMois(m, !courts, nom, true);
      c.EcrireTexte(boite, nom, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      c.Ligne(QPoint(x1, 0), QPoint(x1, h * 3 / 4));
    } else {
      c.Ligne(QPoint(x1, 0), QPoint(x1, h));
    }
    debut = suivant;
  }
}

void TCustomDomaine::PeindrePeriodes(TCanevas& c) {
  c.CouleurPinceau = Couleur();
  c.RemplirRect(PanneauPeriodes->rect());
}

void TCustomDomaine::PeindreLibellePeriode(TGraphicPanel& panneau, std::size_t Indice,
                                           TCanevas& c) {
  c.CouleurPinceau = Couleur();
  c.RemplirRect(panneau.rect());
  // The label holds an index, not a marker, so the index is checked against the current list
  // before use.
  if (Indice >= MarqueursPeriodes.size()) return;
  const int debut = MarqueursPeriodes[Indice]->Semaine;
  c.Police = FontInfosPeriodes;
  c.CouleurPolice = clBlack;
  std::string texte;
  // A name is requested only when the label is wider than one cell. If it is too wide, the
  // abbreviation takes its place without being measured, and without one the label stays blank.
  if (SurAccederNomPeriode && panneau.width() > PanneauCellules->LargeurCellule) {
    texte = SurAccederNomPeriode(*this, debut);
    if (c.LargeurTexte(texte) >= panneau.width()) {
      const std::string abrege =
          SurAccederAbreviationPeriode ? SurAccederAbreviationPeriode(*this, debut) : "";
      texte = abrege.empty() ? std::string() : abrege;
    }
  }
  c.EcrireTexte(panneau.rect(), texte.empty() ? " " : texte,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// ---------------------------------------------------------------------------
// The label, the value and the periods under the mouse

bool TCustomDomaine::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  const bool souris = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
                      t == QEvent::MouseMove || t == QEvent::MouseButtonDblClick;
  if (!souris) return TZemCustomPanel::eventFilter(o, e);
  auto* m = static_cast<QMouseEvent*>(e);
  if (o == PanneauLibelle && t == QEvent::MouseButtonPress) {
    PresserLibelle(m);
    return true;
  }
  if (o == PanneauValeur) {
    // The press ends an entry under way; a new one opens only on release, and only if the pointer
    // is still inside the box.
    if (t == QEvent::MouseButtonPress) Saisies::TerminerSaisieEnCours(false);
    if (t == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton &&
        PanneauValeur->rect().contains(m->position().toPoint()))
      CliquerValeur();
    return true;
  }
  if (o == PanneauPeriodes && mode_ == mePeriode) {
    switch (t) {
      case QEvent::MouseButtonDblClick:
        DoubleCliquerBande(m);
        break;
      case QEvent::MouseButtonPress:
        if (EstGauche(m)) {
          const QPoint p = m->position().toPoint();
          for (std::size_t i = 1; i < MarqueursPeriodes.size(); ++i)
            if (MarqueursPeriodes[i]->geometry().contains(p)) {
              PresserMarqueur(*MarqueursPeriodes[i], m);
              break;
            }
        }
        break;
      case QEvent::MouseMove:
        // Does nothing unless a marker was grabbed, so plain hovering over the band is harmless
        // here.
        DeplacerMarqueur(m);
        break;
      case QEvent::MouseButtonRelease:
        LacherMarqueur(m);
        break;
      default:
        break;
    }
    return true;
  }
  return TZemCustomPanel::eventFilter(o, e);
}

void TCustomDomaine::PresserLibelle(QMouseEvent* e) {
  if (Saisies::ProcSaisieEnCours()) return;
  if (OnClick) OnClick(*this);
  const int h = PanneauLibelle->height();
  if (!libelleEditable_ || e->position().x() < h + 4) return;
  const QRect zone = QRect(h + 4, 0, PanneauLibelle->width() - (h + 4), h).adjusted(2, 2, -2, -2);
  std::string texte = libelle_;
  while (!texte.empty() && texte.front() == ' ') texte.erase(texte.begin());
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  // The text offered is cut to the 15 characters the entry accepts.
  texte = texte.substr(0, std::min<std::size_t>(texte.size(), 15));
  TypeToucheDeValidation touche;
  if (Saisies::SaisirTexte(PanneauLibelle, Saisies::stChaine, zone, 15, false, false, false,
                           Saisies::ToucheValidationRetour, touche, texte) &&
      texte != libelle_) {
    SetLibelle(texte);
    if (SurModificationLibelle) SurModificationLibelle(*this);
  }
}

void TCustomDomaine::CliquerValeur() {
  if (OnClick) OnClick(*this);
  if (SurPreModificationDomaine) SurPreModificationDomaine(*this);
  // A negative value has no digits to edit, so the entry opens on "999". If that comes back
  // unchanged, the negative value is kept.
  std::string texte = valeur_ < 0 ? "999" : IntToStr(valeur_);
  TypeToucheDeValidation touche;
  if (Saisies::SaisirNombre(PanneauValeur, Saisies::stEntier, PanneauValeur->contentsRect(), "999",
                            false, true, false, Saisies::ToucheValidationRetour, touche, texte,
                            true) &&
      !(valeur_ < 0 && texte == "999")) {
    int v;
    if (TryStrToInt(texte, v)) {
      // A number outside the bounds is not stored; the handler is told instead. A negative bound
      // is not checked.
      if ((valeurMinimale_ >= 0 && v < valeurMinimale_) ||
          (valeurMaximale_ >= 0 && v > valeurMaximale_)) {
        if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(*this);
      } else {
        SetValeur(v);
      }
    }
  }
  if (SurPostModificationDomaine) SurPostModificationDomaine(*this);
}

void TCustomDomaine::CreerPeriode(int Semaine, bool Notifier) {
  debuts_.Inclure(Semaine);
  ReconstruireMarqueurs();
  Disposer();
  if (Notifier && SurCreationPeriode) SurCreationPeriode(*this, Semaine);
}

bool TCustomDomaine::SupprimerPeriode(int Semaine, bool AAgrandirPrecedent) {
  if (SurRequeteSuppressionPeriode && !SurRequeteSuppressionPeriode(*this, Semaine)) return false;
  // The handler runs while the start is still in debuts_, so it can still see the period being
  // removed. A creation is announced the other way round, once the start is in place.
  if (SurSuppressionPeriode) SurSuppressionPeriode(*this, Semaine, AAgrandirPrecedent);
  debuts_.Exclure(Semaine);
  ReconstruireMarqueurs();
  Disposer();
  return true;
}

void TCustomDomaine::DoubleCliquerBande(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  for (std::size_t i = 1; i < MarqueursPeriodes.size(); ++i) {
    if (!MarqueursPeriodes[i]->geometry().contains(p)) continue;
    if (AvecSuppressionPeriodeSurDblClick) SupprimerPeriode(MarqueursPeriodes[i]->Semaine, true);
    Repeindre();
    return;
  }
  // The boundary nearest to the mouse.
  const int w = PanneauCellules->LargeurCellule;
  const int s = PanneauCellules->SemaineEnX(p.x());
  // Right of the middle of a cell, the boundary that follows it is nearer. With cells of 10, x =
  // 37 is in week 4 and beyond 36, so week 5 is chosen; x = 33 gives week 4.
  const int semaine = s + (p.x() > (s - 1) * w + 1 + w / 2 ? 1 : 0);
  if (semaine < 2 || semaine > nombreSemaines_ || debuts_.Contient(semaine)) return;
  if (SurRequeteCreationPeriode && !SurRequeteCreationPeriode(*this, semaine)) return;
  CreerPeriode(semaine, false);
  if (SurCreationPeriode) {
    SurCreationPeriode(*this, semaine);
    if (SurPostModificationDomaine) SurPostModificationDomaine(*this);
  }
  Repeindre();
}

void TCustomDomaine::PresserMarqueur(TPeriodeDomaine& m, QMouseEvent* e) {
  marqueurSaisi_ = &m;
  const int x = static_cast<int>(e->position().x());
  // Keeping the grab offset stops the marker from jumping to the pointer on the first move.
  m.DecalageSaisie = x - m.x();
  m.SemaineInitiale = m.Semaine;
  // The mouse keeps between the neighbouring markers' points.
  const int w = PanneauCellules->LargeurCellule;
  const auto it = std::find(MarqueursPeriodes.begin(), MarqueursPeriodes.end(), &m);
  const std::size_t i = static_cast<std::size_t>(it - MarqueursPeriodes.begin());
  // The bounds let the pointer reach a neighbour's boundary, since dropping a marker there removes
  // its period. With steps of 10, markers 8 wide and starts at 10 and 20, the marker of week 10 is
  // confined to -4..191.
  confinMarqueurGauche_ =
      i == 1 ? -m.LargeurMarqueur / 2 : (MarqueursPeriodes[i - 1]->Semaine - 1) * m.Pas;
  confinMarqueurDroite_ = i + 1 < MarqueursPeriodes.size()
                              ? (MarqueursPeriodes[i + 1]->Semaine - 1) * m.Pas + 1
                              : nombreSemaines_ * w + 1 + m.LargeurMarqueur / 2 + 2;
  PanneauPeriodes->setCursor(Qt::BlankCursor);
}

void TCustomDomaine::DeplacerMarqueur(QMouseEvent* e) {
  if (!marqueurSaisi_) return;
  const int x =
      std::clamp(static_cast<int>(e->position().x()), confinMarqueurGauche_, confinMarqueurDroite_);
  // Only the widget moves; debuts_ stays as it is until the button is released.
  marqueurSaisi_->move(x - marqueurSaisi_->DecalageSaisie, 0);
}

void TCustomDomaine::LacherMarqueur(QMouseEvent* e) {
  TPeriodeDomaine* m = marqueurSaisi_;
  if (!m) return;
  // Cleared first because the steps below can delete the markers, and a kept pointer would then
  // lead to a destroyed widget.
  marqueurSaisi_ = nullptr;
  PanneauPeriodes->unsetCursor();
  DeplacerMarqueur(e);
  const int w = PanneauCellules->LargeurCellule;
  const int gauche = m->x(), point = gauche + m->LargeurMarqueur / 2;
  // The boundary nearest to the point: the next one when the whole marker is
  // right of its cell's left edge.
  const int sous = PanneauCellules->SemaineEnX(point);
  // With cells of 10 and a marker 8 wide, a left edge of 33 puts the tip at 37, in week 4; as 31 <
  // 33, week 5 is taken. A left edge of 28 puts the tip at 32 and week 4 stays.
  const int g = std::clamp(sous + ((sous - 1) * w + 1 < gauche ? 1 : 0), 1, nombreSemaines_);
  const auto it = std::find(MarqueursPeriodes.begin(), MarqueursPeriodes.end(), m);
  const std::size_t i = static_cast<std::size_t>(it - MarqueursPeriodes.begin());
  const int precedente = MarqueursPeriodes[i - 1]->Semaine;
  const int suivante = i + 1 < MarqueursPeriodes.size() ? MarqueursPeriodes[i + 1]->Semaine : -1;
  // Copied now because m may be deleted when the markers are rebuilt.
  const int debut = m->SemaineInitiale;
  const bool auBout = point >= nombreSemaines_ * w + 1 - m->LargeurMarqueur / 2;
  if (g == precedente || g == suivante || auBout) {
    // Dropped on the next start or at the end of the row, the period is removed with true, so the
    // previous one is to grow. Dropped on the previous start, it is removed with false.
    SupprimerPeriode(debut, g != precedente);
  } else if (g != debut) {
    if (!SurRequeteModificationPeriode || SurRequeteModificationPeriode(*this, debut)) {
      // The handler is given the old and new weeks before debuts_ changes.
      if (SurModificationPeriode) SurModificationPeriode(*this, debut, g);
      debuts_.Exclure(debut);
      debuts_.Inclure(g);
      ReconstruireMarqueurs();
    }
  } else if (SurSelectionPeriode) {
    // A marker released on its own week counts as a click that selects the period.
    SurSelectionPeriode(*this, g);
  }
  if (SurPostModificationDomaine) SurPostModificationDomaine(*this);
  // Also needed when a handler refused the change: it puts the dragged marker back at its week.
  Disposer();
  Repeindre();
}

void TCustomDomaine::ActivationChangee() {
  PanneauCellules->MasquerBulle();
  Repeindre();
}

}  // namespace zem
