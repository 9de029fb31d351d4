/*
 * Shows the week grid of the current session with the unavailabilities of the selected councils,
 * and lets them be painted by dragging. Actualiser fills the shared WinRbCns rubric with the
 * selected councils of the session, and the drawing and the mouse handlers work on that same
 * rubric. A cell stands for place column * placesParJour_ + row, the form in which the model is
 * questioned. During a drag the rectangle is only a preview held by the form; it is written to the
 * rubric when the button is released, after which the councils' sheet is refreshed.
 */
#include "features/councils/ecrans/FicAffIndispoConseil.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffIndispoConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicAffPlanningConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace CC = WinConseilDeClasse;
namespace AC = WinAffConseilDeClasse;
namespace IA = WinAffIndispoConseil;
using Traduction::Traduire;

const Traduction::TTexte TextesIndispo[] = {
    {"FicGrCnsMessage", "Sélectionnez dans la liste les conseils dont vous voulez voir les indisponibilités."},
    {"FicAffIndispoConseilTitre", "Indisponibilités des conseils"},
};

// The low byte of a TColor is red, so 0x0000FF is pure red, the reverse of the usual web order.
constexpr TColor CouleurHachureVerte = 0x00FF00, CouleurHachureRouge = 0x0000FF;

TFicheAffichageIndispoConseil*& InstanceIndispo() {
  static TFicheAffichageIndispoConseil* f = nullptr;
  return f;
}

}  // namespace

TFicheAffichageIndispoConseil::TFicheAffichageIndispoConseil() {
  setObjectName(QStringLiteral("FicheAffichageIndispoConseil"));
  PanelAffichageIndispoConseil = new QWidget(this);
  PanelAffichageIndispoConseil->setObjectName(QStringLiteral("PanelAffichageIndispoConseil"));
  DefinirPanneauPrincipal(PanelAffichageIndispoConseil);
  PanelAffichageIndispoConseil->installEventFilter(this);
  QWidget* p = PanelAffichageIndispoConseil;
  PanelMessageAffichageIndispoConseil = new QLabel(VersQString(Traduire("FicGrCnsMessage")), p);
  PanelMessageAffichageIndispoConseil->setObjectName(QStringLiteral("PanelMessageAffichageIndispoConseil"));
  PanelMessageAffichageIndispoConseil->setAlignment(Qt::AlignCenter);
  PanelMessageAffichageIndispoConseil->setWordWrap(true);
  TitreAffichageIndispoConseil = new TXeSkinPanelTitre(p);
  TitreAffichageIndispoConseil->setObjectName(QStringLiteral("TitreAffichageIndispoConseil"));
  TitreAffichageIndispoConseil->SetTypeTitre(TT_Principal);
  TitreAffichageIndispoConseil->SetBoutonFermer(false);
  GrilleIndispoConseil = new TXeCustomGrille(p);
  GrilleIndispoConseil->setObjectName(QStringLiteral("GrilleIndispoConseil"));
  GrilleIndispoConseil->SetMinColWidth(80);
  GrilleIndispoConseil->OnDrawCell = [this](TCustomGrille& g, int x, int y, const QRect& r) {
    GrilleIndispoConseilDrawCell(g, x, y, r);
  };
  GrilleIndispoConseil->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers,
                                                    int, int, TListCoord c) {
    // Cleared before the tests, so a press that is refused cannot continue an earlier drag.
    enSaisie_ = false;
    // A drag needs the left button, a session, at least one council, a base open for changes and a
    // cell within the places of a day.
    const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
    if (b != Qt::LeftButton || session_ == 0 || d.ConseilsSelectionnes.empty() || WinFichier::EnConsultation() ||
        c.X < 0 || c.Y < 0 || c.Y >= placesParJour_)
      return;
    colonneAncre_ = c.X;
    ligneAncre_ = c.Y;
    rectangle_ = PlagesDePlaces::RectangleEntre(c.X, c.Y, c.X, c.Y);
    // The first cell decides once for the whole drag whether it marks or frees. With 40 places a
    // day, column 2 and row 5 give place 85.
    rendreIndisponible_ = IA::DragRendIndisponible(c.X * placesParJour_ + c.Y, d);
    enSaisie_ = true;
    GrilleIndispoConseil->PanneauCellules()->update();
  };
  GrilleIndispoConseil->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                                    int, TListCoord c) {
    // Moves outside the grid are ignored, so the rectangle keeps its last valid extent and is
    // still applied on release.
    if (!enSaisie_ || c.X < 0 || c.Y < 0 || c.Y >= placesParJour_) return;
    rectangle_ = PlagesDePlaces::RectangleEntre(colonneAncre_, ligneAncre_, c.X, c.Y);
    GrilleIndispoConseil->PanneauCellules()->update();
  };
  GrilleIndispoConseil->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                                  TListCoord) {
    if (!enSaisie_) return;
    // Ended before the repaint, so that the cells are drawn again from the rubric and no longer
    // from the preview.
    enSaisie_ = false;
    IA::PeindreRectangle(rectangle_, rendreIndisponible_, WinRbCns::RubriqueConseils());
    GrilleIndispoConseil->PanneauCellules()->update();
    if (TFicheConseils* f = FicRbCns::Fiche()) f->RafraichirRubrique();
  };
  RemplacerInstance(InstanceIndispo());
}

TFicheAffichageIndispoConseil::~TFicheAffichageIndispoConseil() {
  if (InstanceIndispo() == this) InstanceIndispo() = nullptr;
}

void TFicheAffichageIndispoConseil::Entrer() { Actualiser(0); }

void TFicheAffichageIndispoConseil::Sortir() {
  // With no session the press handler, Peindre and the cell drawing all stop early, so nothing
  // acts on the rubric from here until the next Actualiser.
  session_ = 0;
  FicRbCns::Masquer();
  WinRubri::MasquerFicheCours();
}

// Rebuilds the rubric, the grid and the title from the current session and the council selection.
// It is also the whole of entering the display.
void TFicheAffichageIndispoConseil::Actualiser(std::int32_t) {
  session_ = WinAffSessionConseil::SessionCourante();
  TSessionConseil s{};
  // A session that cannot be copied, or whose day has no places, counts as none. Zeroing session_
  // as well keeps the place computation from being used with a day of length 0.
  placesParJour_ = WinSessionConseil::CopierSessionConseil(session_, s) ? std::max(s.DureeParJour, 0) : 0;
  if (placesParJour_ == 0) session_ = 0;
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  WinRbCns::ReinitialiserRubrique(d, session_);
  // The selection can hold councils of other sessions; they are left out. The rubric is
  // recalculated once, after the last one is added.
  for (const std::uint32_t c : AC::ConseilsSelectionnes())
    if (CC::SessionDuConseilDeClasse(c) == session_) WinRbCns::AjouterConseilRubrique(c, false, d);
  WinRbCns::RecalculerRubrique(d);
  FicAffPlanningConseil::MettreEnPageGrilleSession(*GrilleIndispoConseil, session_);
  GrilleIndispoConseil->MettreEnPage();
  std::string titre = Traduire("FicAffIndispoConseilTitre");
  // One council is named by its classes; several are only counted, so three give " - 3 " followed
  // by the translated word.
  if (d.ConseilsSelectionnes.size() == 1) {
    titre += " - ";
    titre += AC::TexteClasses(d.ConseilsSelectionnes[0]);
  } else if (!d.ConseilsSelectionnes.empty()) {
    titre += " - ";
    titre += std::to_string(d.ConseilsSelectionnes.size());
    titre += ' ';
    titre += Traduire("FicRbCnsConseils");
  }
  TitreAffichageIndispoConseil->SetCaption(titre);
  // Without a session or a council the message replaces the title and the grid, and the councils'
  // sheet is hidden too.
  const bool avec = session_ != 0 && !d.ConseilsSelectionnes.empty();
  PanelMessageAffichageIndispoConseil->setVisible(!avec);
  TitreAffichageIndispoConseil->setVisible(avec);
  GrilleIndispoConseil->setVisible(avec);
  Disposer();
  GrilleIndispoConseil->PanneauCellules()->update();
  if (TFicheConseils* f = FicRbCns::Fiche()) {
    if (avec)
      f->AfficherRubrique(true);
    else
      f->hide();
  }
}

// Does in one call what a drag from the first cell to the second does, under the same conditions
// on session, selection and consultation. The first cell again chooses between marking and
// freeing.
void TFicheAffichageIndispoConseil::Peindre(int colonne1, int ligne1, int colonne2, int ligne2) {
  const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  if (session_ == 0 || d.ConseilsSelectionnes.empty() || WinFichier::EnConsultation()) return;
  rendreIndisponible_ = IA::DragRendIndisponible(colonne1 * placesParJour_ + ligne1, d);
  rectangle_ = PlagesDePlaces::RectangleEntre(colonne1, ligne1, colonne2, ligne2);
  IA::PeindreRectangle(rectangle_, rendreIndisponible_, WinRbCns::RubriqueConseils());
  GrilleIndispoConseil->PanneauCellules()->update();
}

// Draws in layers: the grid's background, then the state of the place, then the council's own mark
// on top.
void TFicheAffichageIndispoConseil::GrilleIndispoConseilDrawCell(TCustomGrille& g, int x, int y, const QRect& r) {
  TCanevas& c = g.Canvas();
  const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  const std::int32_t p = x * placesParJour_ + y;
  c.CouleurPinceau = g.GrilleColor();
  c.RemplirRect(r);
  if (session_ == 0) return;
  IA::TAspectCellule aspect = IA::AspectCellule(p, d);
  // Inside the dragged rectangle the result to come is shown in place of the rubric's state, which
  // changes only on release.
  if (enSaisie_ && rectangle_.Contient(x, y))
    aspect = rendreIndisponible_ ? IA::TAspectCellule::Indisponible : IA::TAspectCellule::Libre;
  switch (aspect) {
    case IA::TAspectCellule::Indisponible:
      c.CouleurPinceau = CouleurIndisponible;
      c.RemplirRect(r);
      break;
    // The hatchings keep the mixed states apart from the plain fill, which is kept for a place
    // that is unavailable. A free place shows just the background already painted.
    case IA::TAspectCellule::ParticipantIndisponible: c.Hachurer(r, 10, clWhite, CouleurIndisponible); break;
    case IA::TAspectCellule::CertainsIndisponibles: c.Hachurer(r, 10, CouleurHachureRouge, g.GrilleColor()); break;
    case IA::TAspectCellule::TousSansMarque: c.Hachurer(r, 7, CouleurHachureVerte, CouleurHachureRouge); break;
    case IA::TAspectCellule::Libre: break;
  }
  // The mark is drawn for a single selected council, and only if it is placed. The end is
  // excluded: a council at place 85 lasting 4 covers 85 to 88.
  if (d.ConseilsSelectionnes.size() == 1) {
    TCours k{};
    if (CC::CoursDuConseil(d.ConseilsSelectionnes[0], k) && WinCalCn::EstPlace(k.Etat) && p >= k.Place &&
        p < k.Place + k.Duree) {
      // The council's own places: a small sheet drawn in the cell.
      const QRect f(r.center().x() - 6, r.center().y() - 5, 12, 10);
      c.CouleurPinceau = clWhite;
      c.CouleurCrayon = clBlack;
      c.EpaisseurCrayon = 2;
      c.Rectangle(f);
      // Back to a thin pen for the line inside the sheet, after the thicker outline.
      c.EpaisseurCrayon = 1;
      c.Ligne({f.left() + 3, f.top() + 4}, {f.right() - 2, f.top() + 4});
    }
  }
}

void TFicheAffichageIndispoConseil::resizeEvent(QResizeEvent* e) {
  // Covers a resize of the form itself; eventFilter does the same for the panel, whose size can
  // change separately.
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

bool TFicheAffichageIndispoConseil::eventFilter(QObject* o, QEvent* e) {
  // The panel lent to the main window is laid out as it is sized.
  if (o == PanelAffichageIndispoConseil && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(o, e);
}

void TFicheAffichageIndispoConseil::Disposer() {
  QWidget* p = PanelAffichageIndispoConseil;
  const int largeur = p->width();
  TitreAffichageIndispoConseil->setGeometry(0, 0, largeur, 28);
  PanelMessageAffichageIndispoConseil->setGeometry(10, 40, std::max(0, largeur - 20), 60);
  // The grid grows with the panel up to 500 by 500: a panel 300 wide and 400 high gives a grid of
  // 300 by 367.
  GrilleIndispoConseil->setGeometry(0, 33, std::min(largeur, 500), std::max(0, std::min(p->height() - 33, 500)));
}

// The fixed width is the grid's maximum of 500 plus 20, whatever the display size.
std::int32_t TFicheAffichageIndispoConseil::GetTailleNecessaire(const TypeTailleAffichage&) { return 520; }

namespace FicAffIndispoConseil {

void Initialiser() {
  Traduction::AjouterTextes(TextesIndispo);
  WinArborescenceZEM::EnregistrerFiche(
      "CONS", "CONS", "INDISPO",
      {"TFicheAffichageIndispoConseil", [] { return new TFicheAffichageIndispoConseil; }});
}

// The destructor clears the instance pointer, and deleting null does nothing if the form was never
// made.
void Finaliser() { delete InstanceIndispo(); }

}  // namespace FicAffIndispoConseil
}  // namespace zem
