/*
 * Draws the councils of the current session as blocks over a grid of days and places, and lets the
 * mouse select, move and stretch them. The display's Actualiser passes the session and the
 * selection on to the shared rubric and to the grid, whose Recharger turns them into blocks,
 * courses in the way and a best place. Cells are painted by the grid; a layer above them paints
 * the blocks and passes the mouse to Presser, Deplacer and Relacher. During a drag only trial
 * values and the diagnosis change, and the council itself is written on release. Selection and
 * rubric are shared with the list and the councils' sheet, which must be told after a change.
 */
#include "features/councils/ecrans/FicAffPlanningConseil.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace CC = WinConseilDeClasse;
namespace AC = WinAffConseilDeClasse;
namespace AS = WinAffSessionConseil;
using Traduction::Traduire;

const Traduction::TTexte TextesPlanning[] = {
    {"FicZmCnsTousLesCours", "Tous les cours gênants"},
    {"FicZmCnsCoursprioritaires", "Les cours prioritaires"},
    {"FicZmCnsAucunCours", "Aucun cours gênant"},
    {"FicZmCnsMessage", "Sélectionnez une session de conseils dans la liste."},
    {"FicZmCnsMettreAJourTitreDu", " (du "},
    {"FicZmCnsMettreAJourTitreAu", " au "},
    {"FicAffPlanningConseilTitre", "Planning des conseils"},
};

// The colour of a council without its own (the system's button face).
constexpr TColor CouleurConseilDefaut = 0xC8F0FF;
constexpr TColor CouleurMeilleurePlace = 0x00A000;

TFicheAffichagePlanningConseil*& InstanceAffichage() {
  static TFicheAffichagePlanningConseil* f = nullptr;
  return f;
}

// The filter kept when the display is left.
std::uint8_t& FiltreMemorise() {
  static std::uint8_t f = 0;
  return f;
}

// The layer over the cells that paints the blocks and takes the mouse.
class TCalqueBlocs : public QWidget {
 public:
  // The panel is the layer's parent and so destroys it. The filter keeps the layer as large as the
  // panel, without which blocks and clicks would be cut off after a resize.
  TCalqueBlocs(TPlanningConseils& grille, QWidget* panneau) : QWidget(panneau), grille_(grille) {
    setObjectName(QStringLiteral("CalqueBlocsConseils"));
    setMouseTracking(false);
    panneau->installEventFilter(this);
    setGeometry(panneau->rect());
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize && o == parent()) setGeometry(static_cast<QWidget*>(o)->rect());
    // False lets the panel handle its own events as if it were not watched.
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    grille_.Peindre(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) grille_.Presser(e->position().toPoint(), e->modifiers());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) grille_.Deplacer(e->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) grille_.Relacher(e->position().toPoint());
  }

 private:
  TPlanningConseils& grille_;
};

// May be null when no sheet has been made, hence the test at its uses.
TFicheConseils* FenetreConseils() { return FicRbCns::Fiche(); }

}  // namespace

// ---- The grid

TPlanningConseils::TPlanningConseils(QWidget* parent) : TXeCustomGrille(parent) {
  setObjectName(QStringLiteral("PlanningConseils"));
  SetMargeDroite(2);
  SetMargeBasse(8);
  SetEpaisseurTitreColonnes(26);
  SetEpaisseurTitreLignes(45);
  SetGrilleColor(clWhite);
  LinesColor = clGray;
  OnDrawCell = [this](TCustomGrille& g, int x, int y, const QRect& r) { DessinerCellule(g, x, y, r); };
  calque_ = new TCalqueBlocs(*this, PanneauCellules());
  SetRowCount(20);
  SetColCount(6);
}

TPlanningConseils::~TPlanningConseils() = default;

// A council belongs to one session, so the current one is dropped before the session changes. A
// session that cannot be read, or without places in its day, becomes 0 with no days, and the loops
// over days then do nothing.
void TPlanningConseils::SetNumeroSession(std::uint32_t session) {
  if (session != session_ && conseil_ != 0) SetNumeroConseil(0);
  session_ = session;
  TSessionConseil s{};
  if (WinSessionConseil::CopierSessionConseil(session, s) && s.DureeParJour > 0) {
    placesParJour_ = s.DureeParJour;
    jours_ = s.JoursDansSession;
  } else {
    session_ = 0;
    placesParJour_ = jours_ = 0;
  }
  // One flag for each day, filled before the reload, because painting and dragging index it by
  // day.
  feries_.assign(static_cast<std::size_t>(std::max(jours_, 0)), false);
  for (std::int32_t j = 0; j < jours_; ++j) feries_[static_cast<std::size_t>(j)] = WinPlCns::JourFerie(session_, j);
  journees_.SetNumeroSession(session_);
  Recharger();
}

// A council of another session is taken as none, which keeps conseil_ and session_ in agreement.
void TPlanningConseils::SetNumeroConseil(std::uint32_t conseil) {
  if (conseil != 0 && CC::SessionDuConseilDeClasse(conseil) != session_) conseil = 0;
  conseil_ = conseil;
  Recharger();
}

void TPlanningConseils::SetFiltreCoursGenants(std::uint8_t filtre) {
  if (filtre == filtre_) return;
  filtre_ = filtre;
  Recharger();
}

// Gathers again what Peindre and Presser use. The three results are cleared first, so that without
// a current council no course in the way and no best place remain from the previous one.
void TPlanningConseils::Recharger() {
  blocs_.clear();
  genants_.clear();
  meilleure_ = -1;
  // The days told of the councils that changed since the last look; each
  // gives its blocks again only when it was told.
  journees_.SetConseil(conseil_, filtre_);
  journees_.Synchroniser();
  blocs_ = journees_.Blocs();
  if (conseil_ != 0) {
    // The courses in the way, kept by day column as the councils are.
    genants_ = journees_.CoursGenants();
    TCours c{};
    // The best place is kept only if it lies in the session and differs from the place the council
    // has. With 5 days of 20 places it must be within 0 to 99; otherwise meilleure_ stays -1 and
    // no frame is drawn.
    if (CC::CoursDuConseil(conseil_, c) && c.MeilleurePlace >= 0 &&
        c.MeilleurePlace < placesParJour_ * jours_ && c.MeilleurePlace != c.Place)
      meilleure_ = c.MeilleurePlace;
  }
  // The cells and the blocks are on two widgets, so both are asked to repaint.
  PanneauCellules()->update();
  calque_->update();
}

// Places are numbered down a day and then on to the next: with 20 a day, column 2 and row 3 give
// 43. Outside the session's cells the result is -1, which callers must test.
std::int32_t TPlanningConseils::PlaceDuPoint(QPoint point) const {
  const TListCoord c = CelluleDuPoint(point);
  if (c.X < 0 || c.Y < 0 || c.X >= jours_ || c.Y >= placesParJour_) return -1;
  return c.X * placesParJour_ + c.Y;
}

// A block never runs into the next day: with 20 places a day, place 58 lasting 4 covers rows 18
// and 19 of day 2 only. A duration below 1 counts as 1, and a negative place gives an empty
// rectangle.
QRect TPlanningConseils::RectPlaces(std::int32_t place, std::int32_t duree) const {
  if (placesParJour_ <= 0 || place < 0) return {};
  const int jour = place / placesParJour_, ligne = place % placesParJour_;
  const int fin = std::min(ligne + std::max(duree, 1) - 1, placesParJour_ - 1);
  return RectCellule({jour, ligne}).united(RectCellule({jour, fin}));
}

// Tells where the current council's block stands or would be tried: its own place if it has one,
// else the best place, else the start of the first day that is not a holiday. False means no
// council, no course, no places or nothing but holidays; place is then left unchanged.
bool TPlanningConseils::BlocCourant(std::int32_t& place, std::int32_t& duree) const {
  TCours c{};
  if (conseil_ == 0 || !CC::CoursDuConseil(conseil_, c) || placesParJour_ <= 0) return false;
  // The duration is held to one day, which Deplacer relies on for the bounds of its own clamp.
  duree = std::clamp(c.Duree, 1, placesParJour_);
  if (WinCalCn::EstPlace(c.Etat) && c.Place >= 0 && c.Place < placesParJour_ * jours_) {
    place = c.Place;
  } else if (meilleure_ >= 0) {
    place = meilleure_;
  } else {
    // The first place of the first day that is not a holiday.
    std::int32_t j = 0;
    while (j < jours_ && feries_[static_cast<std::size_t>(j)]) ++j;
    if (j >= jours_) return false;
    place = j * placesParJour_;
  }
  return true;
}

void TPlanningConseils::DessinerCellule(TCustomGrille& grille, int x, int y, const QRect& r) {
  TCanevas& c = grille.Canvas();
  // The column is checked against jours_ before feries_ is read, as the grid can have more columns
  // than the session has days.
  if (session_ != 0 && x >= 0 && x < jours_ && feries_[static_cast<std::size_t>(x)]) {
    // A holiday: no cells; its word is written down the column over them.
    c.CouleurPinceau = clBtnFace;
    c.RemplirRect(r);
    return;
  }
  const std::int32_t p = x * placesParJour_ + y;
  TColor fond = GrilleColor();
  bool retrait = false;
  const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  // The diagnosis colours are asked for only while a drag is being tried; otherwise cells keep the
  // grid's colour.
  if (diagnostic_) {
    const WinPlCns::TCouleurCellule cc = WinPlCns::CouleurCellule(p, d, GrilleColor(), CouleurIndisponible);
    fond = cc.Couleur;
    // Five pixels are taken off each side, so a smaller cell would have nothing left to colour;
    // one of 11 pixels keeps 1.
    retrait = cc.Retrait && CellulesParLigne() == 2 && r.width() > 10 && r.height() > 10;
  }
  // The whole cell is painted first, because an inset colour leaves a border that would otherwise
  // show old pixels.
  c.CouleurPinceau = GrilleColor();
  c.RemplirRect(r);
  if (fond != GrilleColor()) {
    c.CouleurPinceau = fond;
    c.RemplirRect(retrait ? r.adjusted(5, 5, -5, -5) : r);
  }
  std::int32_t rouges = 0, oranges = 0;
  if (diagnostic_ && WinPlCns::CompteursProfesseurs(p, d, rouges, oranges)) {
    c.Police = QFont(QStringLiteral("Arial"), 9, QFont::Bold);
    // The red count, a black dash as wide as a "W", the orange count.
    const std::string rouge = std::to_string(rouges), orange = std::to_string(oranges);
    const int tiret = c.LargeurTexte("W");
    const int largeur = c.LargeurTexte(rouge) + tiret + c.LargeurTexte(orange);
    // Centres the three texts as one. In a cell 40 wide, widths of 6, 10 and 6 make 22 and start 9
    // from the left; when they do not fit, they start at the cell's edge.
    int gauche = r.left() + std::max(0, (r.width() - largeur) / 2);
    c.CouleurPolice = clRed;
    c.EcrireTexte(QRect(gauche, r.top(), c.LargeurTexte(rouge), r.height()), rouge,
                  DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    gauche += c.LargeurTexte(rouge);
    c.CouleurPolice = clBlack;
    c.EcrireTexte(QRect(gauche, r.top(), tiret, r.height()), "-", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    gauche += tiret;
    c.CouleurPolice = WinPlCns::CouleurCompteOrange;
    c.EcrireTexte(QRect(gauche, r.top(), c.LargeurTexte(orange), r.height()), orange,
                  DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  }
}

// Paints from back to front: holidays, courses in the way, councils, best place, then the current
// council's block. The order decides what stays visible where they overlap.
void TPlanningConseils::Peindre(QPainter& p) {
  if (session_ == 0) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  // The holidays' word, turned along their columns, as large as fits.
  const QString ferie = VersQString(Traduire("WinPlCnsFerie"));
  for (std::int32_t j = 0; j < jours_; ++j) {
    if (!feries_[static_cast<std::size_t>(j)]) continue;
    const QRect colonne = RectPlaces(j * placesParJour_, placesParJour_);
    if (colonne.isEmpty()) continue;
    QFont police(QStringLiteral("Tahoma"));
    int taille = std::max(colonne.width() - 9, 6);
    // Starts from the column's width less 9 and goes down one pixel at a time until the word fits
    // the column's height. A column 80 wide starts at 71; size 6 is taken even if the word is
    // still too long, which ends the loop.
    for (;; --taille) {
      police.setPixelSize(taille);
      if (taille <= 6 || QFontMetrics(police).horizontalAdvance(ferie) <= colonne.height() - 5) break;
    }
    p.save();
    p.setFont(police);
    p.setPen(VersQColor(diagnostic_ ? clRed : clBlack));
    p.translate(colonne.center());
    p.rotate(-90);
    // The origin is now the column's centre and the axes are turned, so the rectangle takes the
    // column's height as its width. The save and restore around it keep this from moving the later
    // blocks.
    p.drawText(QRect(-colonne.height() / 2, -colonne.width() / 2, colonne.height(), colonne.width()),
               Qt::AlignCenter, ferie);
    p.restore();
  }
  // The courses in the way of the current council, behind.
  for (const WinPlCns::TCoursGenant& g : genants_) {
    const QRect r = RectPlaces(g.Place, g.Duree).adjusted(2, 1, -2, -1);
    if (r.isEmpty()) continue;
    p.setPen(QPen(VersQColor(g.Prioritaire ? clRed : clGray), 1));
    p.setBrush(QBrush(VersQColor(0xE0E0E0), Qt::BDiagPattern));
    p.drawRect(r);
    if (g.Prioritaire) {
      p.setPen(VersQColor(clRed));
      p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("!"));
    }
  }
  // The councils.
  const bool glisse = glisse_ != TGlisse::Aucun && diagnostic_;
  const std::vector<std::uint32_t>& selection = AC::ConseilsSelectionnes();
  // While a council is moved the others' blocks are hidden: the cells tell
  // who is busy where.
  for (const WinPlCns::TBlocConseil& b : glisse ? std::vector<WinPlCns::TBlocConseil>{} : blocs_) {
    QRect r = RectPlaces(b.Place, b.Duree);
    if (r.isEmpty()) continue;
    // Councils at the same time share the day's width: with 3 columns in a day 90 wide each gets
    // 30, and the one of column 1 starts 30 from the left. Presser divides the width in the same
    // way and must stay in step.
    const int largeur = std::max(1, r.width() / std::max(b.Colonnes, 1));
    r = QRect(r.left() + b.Colonne * largeur, r.top(), largeur, r.height()).adjusted(2, 1, -2, -1);
    const TConseilDeClasse* k = CC::Unite().Vue().Si(b.Conseil);
    // The default colour serves both for a council that is not found and for one without a colour
    // of its own.
    TColor couleur = k && k->CouleurConseil != CC::CouleurParDefaut ? k->CouleurConseil : CouleurConseilDefaut;
    const bool choisi = std::find(selection.begin(), selection.end(), b.Conseil) != selection.end();
    p.setBrush(VersQColor(couleur));
    p.setPen(QPen(VersQColor(clBlack), choisi ? 2 : 1));
    p.drawRect(r);
    p.setPen(VersQColor(clBlack));
    QFont police(QStringLiteral("Arial"), 8, QFont::Bold);
    p.setFont(police);
    p.drawText(r.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               VersQString(AC::TexteClasses(b.Conseil)));
    if (b.Etat == CC::EtatImpose) {
      // A small padlock in the corner.
      const QRect v(r.right() - 10, r.top() + 3, 7, 5);
      p.setPen(QPen(VersQColor(clRed), 1));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, so this is a half circle, the bow above
      // the lock's body.
      p.drawArc(QRect(v.left() + 1, v.top() - 4, 5, 7), 0, 180 * 16);
      p.setBrush(VersQColor(clRed));
      p.drawRect(v);
    }
  }
  // The best place, then the current council's block where it is tried.
  if (meilleure_ >= 0 && !glisse) {
    TCours c{};
    if (CC::CoursDuConseil(conseil_, c)) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(VersQColor(CouleurMeilleurePlace), 2, Qt::DashLine));
      p.drawRect(RectPlaces(meilleure_, c.Duree).adjusted(1, 1, -1, -1));
    }
  }
  std::int32_t place = 0, duree = 1;
  // In a drag the trial values are drawn; otherwise BlocCourant chooses, and when it finds no
  // place nothing more is painted.
  if (glisse) {
    place = placeEssai_;
    duree = dureeEssai_;
  } else if (!BlocCourant(place, duree)) {
    return;
  }
  TCours c{};
  if (!CC::CoursDuConseil(conseil_, c)) return;
  // What remains after this test is either a dragged block or a council not yet placed, drawn
  // dotted where BlocCourant would try it.
  const bool placeeIci = !glisse && WinCalCn::EstPlace(c.Etat);
  if (placeeIci) return;  // drawn with the others
  const QRect r = RectPlaces(place, duree).adjusted(2, 1, -2, -1);
  // Dragged, the block lets the counts of the cells under it show.
  QColor fond = VersQColor(CouleurConseilDefaut);
  if (glisse) fond.setAlpha(110);
  p.setBrush(QBrush(fond, glisse ? Qt::SolidPattern : Qt::Dense4Pattern));
  p.setPen(QPen(VersQColor(clBlack), 2, glisse ? Qt::SolidLine : Qt::DotLine));
  p.drawRect(r);
  p.setPen(VersQColor(clBlack));
  p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  p.drawText(r.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             VersQString(AC::TexteClasses(conseil_)));
}

// Makes one council the whole selection. conseil_ is set directly because SetNumeroConseil would
// reload at once; the course must be evaluated first, as Recharger reads its best place. The
// council must exist, since its course is looked up without a test.
void TPlanningConseils::ChoisirSeul(std::uint32_t conseil) {
  AC::ConseilsSelectionnes() = {conseil};
  conseil_ = conseil;
  CC::AllerAuConseil(conseil);
  WinCalCn::EvaluerConseil(CC::Unite().Vue()[conseil].Cours);
  WinPlCns::ChoisirConseil(conseil, WinRbCns::RubriqueConseils());
  SelectionChangee();
}

// Adds the council or takes it out, then builds the rubric anew from the whole selection. A
// current council exists only when exactly one is left; with none or several conseil_ is 0, and
// the courses in the way and the best place disappear.
void TPlanningConseils::BasculerDansSelection(std::uint32_t conseil) {
  std::vector<std::uint32_t>& s = AC::ConseilsSelectionnes();
  const auto i = std::find(s.begin(), s.end(), conseil);
  if (i == s.end())
    s.push_back(conseil);
  else
    s.erase(i);
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  WinRbCns::ReinitialiserRubrique(d, session_);
  for (const std::uint32_t k : s) WinRbCns::AjouterConseilRubrique(k, false, d);
  WinRbCns::RecalculerRubrique(d);
  conseil_ = s.size() == 1 ? s[0] : 0;
  SelectionChangee();
}

// Common end of both ways of selecting: the list, the grid and the sheet all follow the shared
// selection, which must be up to date before this is called.
void TPlanningConseils::SelectionChangee() {
  if (TAffichageListeConseils* l = FicListeSessionEtConseil::AffichageListeConseils())
    l->ReselectionnerConseils(AC::ConseilsSelectionnes());
  Recharger();
  if (TFicheConseils* f = FenetreConseils()) f->AfficherRubrique(true);
}

// Finds what lies under the pointer in the order council block, current council's tried block,
// course in the way. A council is selected, and with Ctrl merely added or removed; without Ctrl
// the press may also prepare a drag, which changes nothing until Deplacer or Relacher.
void TPlanningConseils::Presser(QPoint point, Qt::KeyboardModifiers touches) {
  glisse_ = TGlisse::Aucun;
  if (session_ == 0) return;
  const bool ctrl = touches & Qt::ControlModifier, alt = touches & Qt::AltModifier;
  if (ctrl && alt) return;
  // A council's block, the topmost first.
  std::uint32_t touche = 0;
  for (const WinPlCns::TBlocConseil& b : blocs_) {
    const QRect r = RectPlaces(b.Place, b.Duree);
    const int largeur = std::max(1, r.width() / std::max(b.Colonnes, 1));
    // There is no break: blocks are painted in this same order, so the last one hit is the one
    // seen on top.
    if (QRect(r.left() + b.Colonne * largeur, r.top(), largeur, r.height()).contains(point)) touche = b.Conseil;
  }
  std::int32_t place = 0, duree = 1;
  // A council not yet placed is shown where BlocCourant puts it, so it is looked for there when no
  // block was hit.
  if (touche == 0 && BlocCourant(place, duree) && RectPlaces(place, duree).contains(point)) touche = conseil_;
  if (touche == 0) {
    // A course in the way: the course sheet follows it.
    for (const WinPlCns::TCoursGenant& g : genants_)
      if (RectPlaces(g.Place, g.Duree).contains(point)) {
        TSelectionCours& s = WinRubri::SelectionCourante();
        WinRubri::ReinitialiserSelection(s);
        WinRubri::AjouterCoursASelection(g.Cours, true, s, WinPeriode::AnneeComplete);
        WinRubri::SignalerFicheCours(s, true);
        break;
      }
    return;
  }
  if (ctrl) {
    BasculerDansSelection(touche);
    return;
  }
  ChoisirSeul(touche);
  // Asked again after ChoisirSeul, because the current council may just have changed and the
  // earlier values would belong to the former one.
  if (WinFichier::EnConsultation() || !BlocCourant(place, duree)) return;
  const QRect r = RectPlaces(place, duree);
  if (!r.contains(point)) return;
  placeOrigine_ = placeEssai_ = place;
  dureeOrigine_ = dureeEssai_ = duree;
  const std::int32_t ici = PlaceDuPoint(point);
  // Remembers how far down the block it was taken: pressed on place 45, a block at 43 gives 2.
  // Without it the block's top would jump to the pointer on the first move.
  prise_ = ici >= 0 ? ici - place : 0;
  // The lowest five pixel rows of the block stretch it, the rest moves it.
  glisse_ = point.y() >= r.bottom() - 4 ? TGlisse::Etirer : TGlisse::Deplacer;
  pression_ = point;
}

// Has the rubric diagnosed for the trial range, then repaints both widgets: the cells carry the
// colours and counts, the layer the block. The sheet is told the same place so that it can follow.
void TPlanningConseils::Diagnostiquer() {
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  WinRbCns::DiagnostiquerPlage({placeEssai_, dureeEssai_}, d);
  if (TFicheConseils* f = FenetreConseils()) f->DefinirPlaceGlissee(placeEssai_);
  PanneauCellules()->update();
  calque_->update();
}

// Turns the pointer into a trial place or duration. Points outside the cells or on a holiday are
// ignored, so the last valid trial stays in force.
void TPlanningConseils::Deplacer(QPoint point) {
  if (glisse_ == TGlisse::Aucun || placesParJour_ <= 0) return;
  // Until the pointer has gone 4 pixels the press remains a plain click; once the drag is under
  // way the distance no longer counts, so it can come back to its start.
  if (!diagnostic_ && (point - pression_).manhattanLength() < 4) return;
  const std::int32_t ici = PlaceDuPoint(point);
  if (ici < 0) return;
  const std::int32_t jour = ici / placesParJour_;
  if (feries_[static_cast<std::size_t>(jour)]) return;
  std::int32_t place = placeEssai_, duree = dureeEssai_;
  if (glisse_ == TGlisse::Deplacer) {
    // Keeps the block within the day. With 20 places a day, a duration of 4 and a grip of 2, a
    // pointer on row 19 of day 2 would give row 17; it is held to 16, so place 56.
    const std::int32_t ligne = std::clamp(ici % placesParJour_ - prise_, 0, placesParJour_ - dureeOrigine_);
    place = jour * placesParJour_ + ligne;
  } else {
    if (jour != placeOrigine_ / placesParJour_) return;
    // From the fixed start to the pointer, both included: start 43 and pointer 46 give 4, with at
    // most 17 left in a day of 20. A pointer above the start gives 1.
    duree = std::clamp(ici - placeOrigine_ + 1, 1, placesParJour_ - placeOrigine_ % placesParJour_);
  }
  // Avoids a new diagnosis for moves within the same place; the first pass goes on regardless, to
  // switch the diagnosis on.
  if (diagnostic_ && place == placeEssai_ && duree == dureeEssai_) return;
  diagnostic_ = true;
  placeEssai_ = place;
  dureeEssai_ = duree;
  Diagnostiquer();
}

// The drag's state is copied and cleared before anything is written, so that repaints from here on
// show the normal grid. A press without a real move writes nothing but still reloads.
void TPlanningConseils::Relacher(QPoint) {
  const TGlisse glisse = glisse_;
  const bool essaye = diagnostic_;
  glisse_ = TGlisse::Aucun;
  diagnostic_ = false;
  // -1 tells the sheet that no place is being dragged any more.
  if (TFicheConseils* f = FenetreConseils()) f->DefinirPlaceGlissee(-1);
  TCours c{};
  const bool place = CC::CoursDuConseil(conseil_, c) && WinCalCn::EstPlace(c.Etat);
  // A council already placed must have moved to be written. One not yet placed is written even on
  // the place it started from, which was only a proposal until then.
  if (essaye && glisse == TGlisse::Deplacer && (placeEssai_ != placeOrigine_ || !place))
    WinPlCns::DeplacerConseil(conseil_, placeEssai_, WinRbCns::RubriqueConseils());
  else if (essaye && glisse == TGlisse::Etirer && dureeEssai_ != dureeOrigine_)
    WinPlCns::ChangerDureeConseil(conseil_, placeOrigine_, dureeEssai_, WinRbCns::RubriqueConseils());
  Recharger();
  // The list and the sheet are refreshed after a tried drag, even one that came back to its start,
  // because the diagnosis has changed the rubric meanwhile.
  if (essaye) {
    if (TFicheListeSessionsEtConseils* l = FicListeSessionEtConseil::FenetreCourante())
      l->RemplirListeConseils(true);
    if (TFicheConseils* f = FenetreConseils()) f->RafraichirRubrique();
  }
}

// ---- The display

TFicheAffichagePlanningConseil::TFicheAffichagePlanningConseil() {
  setObjectName(QStringLiteral("FicheAffichagePlanningConseil"));
  PanelAffichagePlanningConseil = new QWidget(this);
  PanelAffichagePlanningConseil->setObjectName(QStringLiteral("PanelAffichagePlanningConseil"));
  DefinirPanneauPrincipal(PanelAffichagePlanningConseil);
  PanelAffichagePlanningConseil->installEventFilter(this);
  QWidget* p = PanelAffichagePlanningConseil;
  PanelMessageAffichagePlanningConseil = new QLabel(VersQString(Traduire("FicZmCnsMessage")), p);
  PanelMessageAffichagePlanningConseil->setObjectName(QStringLiteral("PanelMessageAffichagePlanningConseil"));
  PanelMessageAffichagePlanningConseil->setAlignment(Qt::AlignCenter);
  PanelMessageAffichagePlanningConseil->setWordWrap(true);
  TitreAffichagePlanningConseil = new TXeSkinPanelTitre(p);
  TitreAffichagePlanningConseil->setObjectName(QStringLiteral("TitreAffichagePlanningConseil"));
  TitreAffichagePlanningConseil->SetTypeTitre(TT_Principal);
  TitreAffichagePlanningConseil->SetBoutonFermer(false);
  FiltreCoursPrioritaires = new QComboBox(TitreAffichagePlanningConseil);
  FiltreCoursPrioritaires->setObjectName(QStringLiteral("FiltreCoursPrioritaires"));
  // An entry's index is used directly as the filter's value, so the order of these three must not
  // change on its own.
  for (const char* cle : {"FicZmCnsTousLesCours", "FicZmCnsCoursprioritaires", "FicZmCnsAucunCours"})
    FiltreCoursPrioritaires->addItem(VersQString(Traduire(cle)));
  FiltreCoursPrioritaires->setCurrentIndex(0);
  // The activated signal comes from the user's choice and not from setCurrentIndex, so restoring
  // the filter in Entrer does not come back through here.
  connect(FiltreCoursPrioritaires, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { FiltreCoursPrioritairesChange(i); });
  Grille = new TPlanningConseils(p);
  Grille->SetMinRowHeight(15);
  Grille->SetMinColWidth(80);
  RemplacerInstance(InstanceAffichage());
  EcrireTitre();
}

TFicheAffichagePlanningConseil::~TFicheAffichagePlanningConseil() {
  // The slot is emptied only if it still holds this display and not a newer one.
  if (InstanceAffichage() == this) InstanceAffichage() = nullptr;
}

// The remembered filter is given to the box and the grid alike before Actualiser loads the
// courses, so both agree from the first painting.
void TFicheAffichagePlanningConseil::Entrer() {
  PlanningConseilsActif = true;
  FiltreCoursPrioritaires->setCurrentIndex(FiltreMemorise());
  Grille->SetFiltreCoursGenants(FiltreMemorise());
  Actualiser(0);
}

// With session_ at 0, the next Actualiser sees a real session as new and lays the grid out again.
// The filter is saved so that it survives the leaving.
void TFicheAffichagePlanningConseil::Sortir() {
  Grille->SetNumeroSession(0);
  session_ = 0;
  FiltreMemorise() = Grille->FiltreCoursGenants();
  FicRbCns::Masquer();
  WinRubri::MasquerFicheCours();
  PlanningConseilsActif = false;
}

// The grid's own session is compared too, because the grid falls back to 0 when it cannot use the
// one it was given; the setup is then tried again at the next refresh.
void TFicheAffichagePlanningConseil::Actualiser(std::int32_t) {
  const std::uint32_t session = AS::SessionCourante();
  if (session != session_ || session != Grille->NumeroSession()) {
    session_ = session;
    MettreEnPage();
  }
  // The councils selected in the list make the rubric; the only one is
  // current.
  std::vector<std::uint32_t> selection;
  // Selected councils of another session are left out of the rubric and the grid, while the shared
  // selection itself is not changed.
  for (const std::uint32_t c : AC::ConseilsSelectionnes())
    if (CC::SessionDuConseilDeClasse(c) == session) selection.push_back(c);
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  WinRbCns::ReinitialiserRubrique(d, session);
  for (const std::uint32_t c : selection) WinRbCns::AjouterConseilRubrique(c, false, d);
  WinRbCns::RecalculerRubrique(d);
  if (selection.size() == 1) {
    // Evaluated before the grid takes the council, since its reload reads the course's best place.
    WinCalCn::EvaluerConseil(CC::Unite().Vue()[selection[0]].Cours);
    Grille->SetNumeroConseil(selection[0]);
  } else {
    Grille->SetNumeroConseil(0);
  }
  const bool avec = session_ != 0;
  PanelMessageAffichagePlanningConseil->setVisible(!avec);
  TitreAffichagePlanningConseil->setVisible(avec);
  Grille->setVisible(avec);
  EcrireTitre();
  Disposer();
  if (TFicheConseils* f = FenetreConseils()) {
    if (avec && !selection.empty())
      f->AfficherRubrique(true);
    else
      f->hide();
  }
}

// Rows and columns are set before the session, and the final layout comes once the grid has both.
void TFicheAffichagePlanningConseil::MettreEnPage() {
  FicAffPlanningConseil::MettreEnPageGrilleSession(*Grille, session_);
  Grille->SetNumeroSession(session_);
  Grille->MettreEnPage();
}

// Without a readable session the general title stands alone. Otherwise it follows the session's
// label and is itself followed by the dates; the bracket opened in the translated text is closed
// here.
void TFicheAffichagePlanningConseil::EcrireTitre() {
  TSessionConseil s{};
  std::string titre = Traduire("FicAffPlanningConseilTitre");
  if (WinSessionConseil::CopierSessionConseil(session_, s)) {
    titre = s.Libelle.str();
    titre += " - ";
    titre += Traduire("FicAffPlanningConseilTitre");
    titre += Traduire("FicZmCnsMettreAJourTitreDu");
    titre += FormatDateTime("dd/mm/yyyy", s.DateDebut);
    titre += Traduire("FicZmCnsMettreAJourTitreAu");
    titre += FormatDateTime("dd/mm/yyyy", s.DateFin);
    titre += ')';
  }
  TitreAffichagePlanningConseil->SetCaption(titre);
}

// Remembers the choice at once as well as in Sortir. An index outside the three entries is
// ignored.
void TFicheAffichagePlanningConseil::FiltreCoursPrioritairesChange(int index) {
  if (index < 0 || index > 2) return;
  Grille->SetFiltreCoursGenants(static_cast<std::uint8_t>(index));
  FiltreMemorise() = static_cast<std::uint8_t>(index);
}

void TFicheAffichagePlanningConseil::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

bool TFicheAffichagePlanningConseil::eventFilter(QObject* o, QEvent* e) {
  // The panel lent to the main window is laid out as it is sized.
  if (o == PanelAffichagePlanningConseil && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(o, e);
}

// The filter box is held to the right of the title: for a width of 640 it starts at 440. On a
// panel narrower than 200 it starts at 0.
void TFicheAffichagePlanningConseil::Disposer() {
  QWidget* p = PanelAffichagePlanningConseil;
  const int largeur = p->width();
  TitreAffichagePlanningConseil->setGeometry(0, 0, largeur, 28);
  const int lf = 190;
  FiltreCoursPrioritaires->setGeometry(std::max(0, largeur - lf - 10), 3, lf, 22);
  PanelMessageAffichagePlanningConseil->setGeometry(10, 40, std::max(0, largeur - 20), 60);
  Grille->setGeometry(0, 33, largeur, std::max(0, p->height() - 33));
}

std::int32_t TFicheAffichagePlanningConseil::GetTailleNecessaire(const TypeTailleAffichage&) { return 640; }

namespace FicAffPlanningConseil {

TFicheAffichagePlanningConseil* Instance() { return InstanceAffichage(); }

// Shared by the grids that show a session, so a caller wanting other visible columns or row
// heights must set them afterwards. Without a usable session it gives a plain grid of 20 rows and
// 6 columns without titles.
void MettreEnPageGrilleSession(TCustomGrille& grille, std::uint32_t session) {
  TSessionConseil s{};
  if (WinSessionConseil::CopierSessionConseil(session, s) && s.DureeParJour > 0) {
    grille.SetRowCount(s.DureeParJour);
    grille.SetColCount(std::max(s.JoursDansSession, 1));
    grille.SetVisibleRow(s.DureeParJour);
    // Counts on at least 40 pixels for a column: 5 days in a width of 160 show 4. The result is
    // never below 1, even before the grid has a width.
    grille.SetVisibleCol(std::max(1, std::min(s.JoursDansSession, std::max(1, grille.width() / 40))));
    grille.SetCellulesParLigne(std::max(s.PlacesParHeure, 1));
    grille.SetTitreColonnes(WinPlCns::TitresColonnes(session));
    grille.SetTitreLignes(WinPlCns::TitresLignes(session));
    grille.SetMinRowHeight(15);
  } else {
    grille.SetRowCount(20);
    grille.SetColCount(6);
    grille.SetVisibleRow(20);
    grille.SetVisibleCol(6);
    grille.SetCellulesParLigne(2);
    grille.SetTitreColonnes({});
    grille.SetTitreLignes({});
  }
  grille.SetTitreLignesTransparent(true);
  grille.SurRequeteSeparateurGrille = [](TCustomGrille& g, int sens, TListCoord cellule) {
    // Hours apart in full lines, their parts in half lines.
    if (sens == 0) return 0;
    // With 4 cells to the hour, rows 0, 4 and 8 return 0 and those between return 1. The divisor
    // is kept at 1 or more to avoid a division by zero.
    return cellule.Y % std::max(1, g.CellulesParLigne()) == 0 ? 0 : 1;
  };
}

// The texts are added before the form is registered, as its constructor already translates its
// labels. The remembered filter goes back to the first entry.
void Initialiser() {
  Traduction::AjouterTextes(TextesPlanning);
  FiltreMemorise() = 0;
  PlanningConseilsActif = false;
  WinArborescenceZEM::EnregistrerFiche(
      "CONS", "CONS", "PLANNING",
      {"TFicheAffichagePlanningConseil", [] { return new TFicheAffichagePlanningConseil; }});
}

// Harmless when no display was made; otherwise the destructor empties the slot.
void Finaliser() { delete InstanceAffichage(); }

}  // namespace FicAffPlanningConseil
}  // namespace zem
