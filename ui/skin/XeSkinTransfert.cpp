/*
 * Moves numbered elements between an origin list kept sorted and a destination list kept in order
 * of arrival, which can be rearranged row by row. The two number lists hold the data; the grids
 * get row counts and look elements up as their cells paint. Buttons and double clicks go through
 * Passer, which changes the numbers, clears both selections and refreshes everything through
 * Actualiser; its caller then raises OnListeChange once for the whole batch. Initialiser has to
 * register the texts before a control is built, because the constructor translates them.
 */
#include "ui/skin/XeSkinTransfert.h"

#include <QPainter>

#include <algorithm>
#include <vector>

#include "framework/Traduction.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// Keys with their French texts. The constructor translates them once, so captions and tooltips
// keep the wording in force at that moment.
const Traduction::TTexte TextesXeSkinTransfert[] = {
    {"XeSkinTransfertTous", "Tous"},
    {"XeSkinTransfertAucun", "Aucun"},
    {"XeSkinTransfertAjouter", "Ajouter les éléments choisis"},
    {"XeSkinTransfertRetirer", "Retirer les éléments choisis"},
    {"XeSkinTransfertMonter", "Monter"},
    {"XeSkinTransfertDescendre", "Descendre"},
};

// An arrow pointing right (0), left (1), up (2) or down (3).
QPixmap FlecheTransfert(int sens, TColor couleur) {
  QPixmap image(11, 11);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(VersQColor(couleur));
  const QPolygonF droite({QPointF(2, 0.5), QPointF(10, 5.5), QPointF(2, 10.5)});
  QTransform t;
  // Turns the right-pointing arrow about the centre of the image. The last translation applies
  // first: for sens 3 the tip (10, 5.5) becomes (4.5, 0), turns by 90 degrees to (0, 4.5) and ends
  // at (5.5, 10), pointing down.
  t.translate(5.5, 5.5);
  t.rotate(sens == 0 ? 0 : sens == 1 ? 180 : sens == 2 ? -90 : 90);
  t.translate(-5.5, -5.5);
  p.drawPolygon(t.map(droite));
  return image;
}

// The strip between the two lists. An arrow button is centred in it with (64 - 24) / 2 = 20 pixels
// on each side.
constexpr int LargeurBoutonsTransfert = 64;
constexpr int TailleFlecheTransfert = 24;

}  // namespace

TXeSkinTransfert::TXeSkinTransfert(QWidget* parent) : QFrame(parent) {
  Traces::InitialiserListe(elementsOrigine_);
  Traces::InitialiserListe(elementsDestination_);
  origine_ = new TXeSkinListe(this);
  origine_->setObjectName(QStringLiteral("ListeOrigine"));
  destination_ = new TXeSkinListe(this);
  destination_->setObjectName(QStringLiteral("ListeDestination"));
  for (TXeSkinListe* l : {origine_, destination_}) {
    // A move started in a list always leaves that list, so the origin's events send to the
    // destination and the reverse.
    const bool versDestination = l == origine_;
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetZemOptions({AvecMultiSelec});
    l->InitialiserLignes(0, 0, 0);
    TZemStringList& interne = *l->ListeInterne();
    // The handler uses the buttons, which are created further down, so no row may be selected
    // before they exist.
    interne.SurSelection = [this](TZemCustomList&) { ActualiserBoutons(); };
    // Moves all the selected rows, not just the one under the pointer.
    interne.OnDblClick = [this, l, versDestination](TZemCustomList&) {
      if (Passer(versDestination, LignesSelectionnees(*l)) && OnListeChange) OnListeChange(*this);
    };
    // Holds the event member by reference and tests it at each call, so a handler that the owner
    // sets after construction is still reached.
    auto relais = [this](std::function<void(TXeSkinTransfert&)>& evenement) {
      return [this, &evenement](TZemCustomList&) {
        if (evenement) evenement(*this);
      };
    };
    interne.SurSauverPointeurs = relais(versDestination ? SurSauverOrigine : SurSauverDestination);
    interne.SurRestaurerPointeurs =
        relais(versDestination ? SurRestaurerOrigine : SurRestaurerDestination);
  }
  auto fleche = [this](const char* nom, const char* bulle) {
    auto* b = new TXeFlatBoutonImage(this);
    b->setObjectName(QLatin1String(nom));
    b->setFixedSize(TailleFlecheTransfert, TailleFlecheTransfert);
    b->setToolTip(VersQString(Traduction::Traduire(bulle)));
    return b;
  };
  BoutonAjouter = fleche("BoutonAjouter", "XeSkinTransfertAjouter");
  BoutonRetirer = fleche("BoutonRetirer", "XeSkinTransfertRetirer");
  BoutonMonter = fleche("BoutonMonter", "XeSkinTransfertMonter");
  BoutonDescendre = fleche("BoutonDescendre", "XeSkinTransfertDescendre");
  BoutonTous = new TXebsSkinButton(this);
  BoutonTous->setObjectName(QStringLiteral("BoutonTous"));
  BoutonTous->SetCaption(Traduction::Traduire("XeSkinTransfertTous"));
  BoutonAucun = new TXebsSkinButton(this);
  BoutonAucun->setObjectName(QStringLiteral("BoutonAucun"));
  BoutonAucun->SetCaption(Traduction::Traduire("XeSkinTransfertAucun"));
  auto changement = [this](void (TXeSkinTransfert::*action)()) {
    return [this, action] { (this->*action)(); };
  };
  connect(BoutonAjouter, &QAbstractButton::clicked, this,
          changement(&TXeSkinTransfert::PasserSelectionVersDestination));
  connect(BoutonRetirer, &QAbstractButton::clicked, this,
          changement(&TXeSkinTransfert::PasserSelectionVersOrigine));
  connect(BoutonTous, &QAbstractButton::clicked, this, changement(&TXeSkinTransfert::PasserTout));
  connect(BoutonAucun, &QAbstractButton::clicked, this, changement(&TXeSkinTransfert::PasserAucun));
  connect(BoutonMonter, &QAbstractButton::clicked, this, changement(&TXeSkinTransfert::Monter));
  connect(BoutonDescendre, &QAbstractButton::clicked, this,
          changement(&TXeSkinTransfert::Descendre));
  // Without a skin this just draws the arrows, which need the buttons and the origin list to
  // exist.
  SetXeSkinData(nullptr);
  resize(400, 200);
  ActualiserBoutons();
}

TXeSkinTransfert::~TXeSkinTransfert() {
  // The lists go first: their events and cells read this object.
  delete origine_;
  delete destination_;
  Traces::LibererListe(elementsOrigine_);
  Traces::LibererListe(elementsDestination_);
}

void TXeSkinTransfert::SetXeSkinData(const TXebsSkinData* Skin) {
  // A null skin leaves the lists as they are. The lists come first because the arrows take their
  // colour from the origin list's set.
  if (Skin) {
    origine_->SetXeSkinData(Skin);
    destination_->SetXeSkinData(Skin);
  }
  const TColor couleur = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(origine_), 6);
  BoutonAjouter->AffecterGlyphe(FlecheTransfert(0, couleur));
  BoutonRetirer->AffecterGlyphe(FlecheTransfert(1, couleur));
  BoutonMonter->AffecterGlyphe(FlecheTransfert(2, couleur));
  BoutonDescendre->AffecterGlyphe(FlecheTransfert(3, couleur));
}

void TXeSkinTransfert::SetCaptionBoutonTous(const std::string& Texte) {
  BoutonTous->SetCaption(Texte);
}

void TXeSkinTransfert::SetCaptionBoutonAucun(const std::string& Texte) {
  BoutonAucun->SetCaption(Texte);
}

// Rows count from 1, title row excluded. With 3 elements, rows 1 to 3 give a number and rows 0 or
// 4 give 0, which therefore means no element.
std::uint32_t TXeSkinTransfert::ElementOrigine(int Ligne) const {
  if (Ligne < 1 || static_cast<std::uint32_t>(Ligne) > elementsOrigine_.Nombre) return 0;
  return elementsOrigine_.Valeur(static_cast<std::uint32_t>(Ligne));
}

std::uint32_t TXeSkinTransfert::ElementDestination(int Ligne) const {
  if (Ligne < 1 || static_cast<std::uint32_t>(Ligne) > elementsDestination_.Nombre) return 0;
  return elementsDestination_.Valeur(static_cast<std::uint32_t>(Ligne));
}

// The destination keeps the order of the calls, while the origin places the element by its number.
// OnListeChange is not raised for elements added this way.
void TXeSkinTransfert::AjouterElement(std::uint32_t Element, bool DansDestination) {
  if (DansDestination)
    Traces::AjouterEnFin(Element, elementsDestination_);
  else
    Traces::InsererTrie(Element, elementsOrigine_);
  Actualiser();
}

void TXeSkinTransfert::Vider() {
  Traces::ViderListe(elementsOrigine_);
  Traces::ViderListe(elementsDestination_);
  // Cleared before Actualiser, which enables the pass buttons from the selections.
  origine_->ViderSelection();
  destination_->ViderSelection();
  Actualiser();
}

// Brings the grids in line with the number lists, so it must follow any change in their counts.
// The buttons come last, as they depend on both counts and selections.
void TXeSkinTransfert::Actualiser() {
  origine_->InitialiserLignes(static_cast<int>(elementsOrigine_.Nombre), 0, 0);
  destination_->InitialiserLignes(static_cast<int>(elementsDestination_.Nombre), 0, 0);
  origine_->Invalider();
  destination_->Invalider();
  ActualiserBoutons();
}

// Returns a copy, which stays valid when Passer clears the selection. Selected rows are numbered
// from 1.
std::vector<int> TXeSkinTransfert::LignesSelectionnees(const TXeSkinListe& Liste) const {
  std::vector<int> lignes;
  for (int i = 1; i <= Liste.NombreLignesSelectionnees(); ++i)
    lignes.push_back(Liste.LigneSelectionnee(i));
  return lignes;
}

// Moves the elements of these rows and returns true if at least one moved. Rows outside the source
// are ignored, and when nothing moves the selections stay untouched. Raising OnListeChange is left
// to the caller.
bool TXeSkinTransfert::Passer(bool VersDestination, const std::vector<int>& Lignes) {
  TListeNumeros& source = VersDestination ? elementsOrigine_ : elementsDestination_;
  TListeNumeros& cible = VersDestination ? elementsDestination_ : elementsOrigine_;
  // The elements first: the rows change as they leave.
  std::vector<std::uint32_t> elements;
  for (int ligne : Lignes)
    if (ligne >= 1 && static_cast<std::uint32_t>(ligne) <= source.Nombre)
      elements.push_back(source.Valeur(static_cast<std::uint32_t>(ligne)));
  bool change = false;
  for (std::uint32_t e : elements) {
    // Without a handler each element may pass; a refusal skips that element alone and the others
    // go on.
    if (SurRequetePassage && !SurRequetePassage(*this, e)) continue;
    std::uint32_t position;
    // Looked up again by value, because each removal shifts the ranks: with 10, 20, 30 and rows 1
    // and 3, removing 10 leaves only two ranks, yet 30 is still found. An element that has gone in
    // the meantime is skipped.
    if (!Traces::ChercherNonTrie(e, source, position)) continue;
    Traces::SupprimerAuRang(position, source);
    if (VersDestination)
      Traces::AjouterEnFin(e, cible);
    else
      Traces::InsererTrie(e, cible);
    change = true;
  }
  if (!change) return false;
  // The selected row numbers would now designate other elements.
  origine_->ViderSelection();
  destination_->ViderSelection();
  Actualiser();
  return true;
}

void TXeSkinTransfert::PasserSelectionVersDestination() {
  if (Passer(true, LignesSelectionnees(*origine_)) && OnListeChange) OnListeChange(*this);
}

void TXeSkinTransfert::PasserSelectionVersOrigine() {
  if (Passer(false, LignesSelectionnees(*destination_)) && OnListeChange) OnListeChange(*this);
}

// Lists rows 1 to Nombre and uses the ordinary move, so SurRequetePassage can still hold elements
// back. They join the end of the destination in the origin's order.
void TXeSkinTransfert::PasserTout() {
  std::vector<int> lignes(elementsOrigine_.Nombre);
  for (std::size_t i = 0; i < lignes.size(); ++i) lignes[i] = static_cast<int>(i) + 1;
  if (Passer(true, lignes) && OnListeChange) OnListeChange(*this);
}

// The arrangement of the destination is lost here, since each element returns to its sorted place
// in the origin.
void TXeSkinTransfert::PasserAucun() {
  std::vector<int> lignes(elementsDestination_.Nombre);
  for (std::size_t i = 0; i < lignes.size(); ++i) lignes[i] = static_cast<int>(i) + 1;
  if (Passer(false, lignes) && OnListeChange) OnListeChange(*this);
}

// Gives 0 when no row or several rows are selected; Echanger rejects that value.
int TXeSkinTransfert::LigneSeuleDestination() const {
  return destination_->NombreLignesSelectionnees() == 1 ? destination_->LigneSelectionnee(1) : 0;
}

// Swaps a destination row with its neighbour. The bounds are checked here because the owner's
// handlers can enable the arrows whatever the selection: row 0, row 1 going up and the last row
// going down change nothing.
void TXeSkinTransfert::Echanger(int Ligne, bool VersLeHaut) {
  const int autre = VersLeHaut ? Ligne - 1 : Ligne + 1;
  if (Ligne < 1 || autre < 1 ||
      static_cast<std::uint32_t>(std::max(Ligne, autre)) > elementsDestination_.Nombre)
    return;
  // The array counts from 0 and the rows from 1, hence the - 1.
  std::uint32_t* e = elementsDestination_.Elements;
  std::swap(e[Ligne - 1], e[autre - 1]);
  const int haut = std::min(Ligne, autre);
  // Read after the swap, from top to bottom. With 10, 20, 30, moving row 3 up gives 10, 30, 20, so
  // inf is 30 and sup is 20; moving row 2 down gives the same pair.
  const std::uint32_t inf = e[haut - 1], sup = e[haut];
  destination_->ViderSelection();
  // The selection follows the moved element, so repeated clicks carry it further.
  destination_->SelectionnerLigne(autre);
  destination_->Invalider();
  ActualiserBoutons();
  auto& evenement = VersLeHaut ? ClicUp : ClicDown;
  if (evenement) evenement(*this, inf, sup);
}

void TXeSkinTransfert::Monter() {
  // A direct call obeys the button's state too, and with it the owner's rule.
  if (BoutonMonter->isEnabled()) Echanger(LigneSeuleDestination(), true);
}

void TXeSkinTransfert::Descendre() {
  if (BoutonDescendre->isEnabled()) Echanger(LigneSeuleDestination(), false);
}

// Recomputes all six states from the counts and selections. It runs after each change of selection
// as well as after changes to the lists.
void TXeSkinTransfert::ActualiserBoutons() {
  BoutonAjouter->setEnabled(origine_->NombreLignesSelectionnees() > 0);
  BoutonRetirer->setEnabled(destination_->NombreLignesSelectionnees() > 0);
  BoutonTous->setEnabled(elementsOrigine_.Nombre > 0);
  BoutonAucun->setEnabled(elementsDestination_.Nombre > 0);
  const int ligne = LigneSeuleDestination();
  // An owner's handler replaces the default rule entirely. By default one row must be selected:
  // among 3 elements, row 1 can only go down, row 3 only up, and row 2 both ways.
  BoutonMonter->setEnabled(SurAutoriserBoutonHaut ? SurAutoriserBoutonHaut(*this) : ligne > 1);
  BoutonDescendre->setEnabled(SurAutoriserBoutonBas
                                  ? SurAutoriserBoutonBas(*this)
                                  : ligne >= 1 && static_cast<std::uint32_t>(ligne) <
                                                      elementsDestination_.Nombre);
}

void TXeSkinTransfert::Disposer() {
  const int w = width(), h = height();
  // At 400 by 200 this leaves 308, so 154 for each list. The destination starts at 218 and ends at
  // 372, and the up and down arrows stand at 376, past a gap of 4. An odd pixel goes to the
  // destination, and a control that is too narrow gets lists of width 0.
  const int lists = std::max(0, w - LargeurBoutonsTransfert - TailleFlecheTransfert - 4);
  const int gauche = lists / 2, droite = lists - gauche;
  origine_->setGeometry(0, 0, gauche, h);
  const int xBoutons = gauche;
  destination_->setGeometry(xBoutons + LargeurBoutonsTransfert, 0, droite, h);
  const int xFleche = xBoutons + (LargeurBoutonsTransfert - TailleFlecheTransfert) / 2;
  // Starts the column of four buttons. For a height of 200 they stand at 40, 68, 104 and 130; a
  // low control starts them at 0.
  int y = std::max(0, h / 2 - 2 * TailleFlecheTransfert - 12);
  BoutonAjouter->move(xFleche, y);
  BoutonRetirer->move(xFleche, y + TailleFlecheTransfert + 4);
  y += 2 * TailleFlecheTransfert + 16;
  BoutonTous->setGeometry(xBoutons + 4, y, LargeurBoutonsTransfert - 8, 22);
  BoutonAucun->setGeometry(xBoutons + 4, y + 26, LargeurBoutonsTransfert - 8, 22);
  const int xHautBas = w - TailleFlecheTransfert;
  BoutonMonter->move(xHautBas, h / 2 - TailleFlecheTransfert - 2);
  BoutonDescendre->move(xHautBas, h / 2 + 2);
}

void TXeSkinTransfert::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Disposer();
}

void TXeSkinTransfert::DeclarerListesDeTitres(const std::string& TitreOrigine,
                                              const std::string& TitreDestination,
                                              std::uint32_t AlignementTitre, int LargeurCourt,
                                              int LargeurLong, TTitresDElement Titres) {
  // Captures by reference, as it runs only during this call. The drawing handlers given to the
  // columns are called later, so they copy the title, the alignment and Titres.
  const auto declarer = [&](TXeSkinListe& liste, bool destination) {
    // Removing the old columns first lets the titles be declared again without doubling them.
    liste.SupprimerColonnes();
    liste.SetFixedRows(1);
    const std::string titre = destination ? TitreDestination : TitreOrigine;
    const auto dessinTitre = [titre, AlignementTitre](TZemCustomList& l, int acol, int,
                                                      TListZemDrawState, const QRect& r) {
      // Written with the second column, over the whole width: the first
      // column's title cell is painted by then and cannot cover it.
      if (acol != 1) return;
      TCanevas& c = l.Canvas();
      c.Police.setBold(true);
      // Spans the larger of the second column's right edge and the visible width: an edge at 140
      // in a view of 154 gives 154.
      const QRect tout(0, r.top(), std::max(r.right() + 1, l.viewport()->width()), r.height());
      c.EcrireTexteCellule(tout, 3, 2, titre, AlignementTitre);
      c.Police.setBold(false);
    };
    // Makes the handler for the short or the long text. Titres is asked at each painting, so the
    // texts are not stored here.
    const auto cellule = [this, destination, Titres](bool court) {
      return [this, destination, Titres, court](TZemCustomList& l, int, int arow,
                                                TListZemDrawState, const QRect& r) {
        // Grid rows include the title: with one fixed row, grid row 1 is element row 1.
        const int ligne = arow - l.FixedRows() + 1;
        const std::uint32_t e = destination ? ElementDestination(ligne) : ElementOrigine(ligne);
        TTitresElement t;
        // The cell stays without text when the row has no element, no Titres was given, or Titres
        // returns false.
        if (e == 0 || !Titres || !Titres(e, destination, t)) return;
        TCanevas& k = l.Canvas();
        const TColor avant = k.CouleurPolice;
        if (t.Rouge) k.CouleurPolice = clRed;
        k.EcrireTexteCellule(r, 3, 2, court ? t.Court : t.Long, DT_LEFT);
        // The canvas belongs to the list, so the red must not carry over to the cells painted
        // next.
        k.CouleurPolice = avant;
      };
    };
    liste.AjouterColonne(destination ? "3" : "1", LargeurCourt, dessinTitre, nullptr,
                         cellule(true), nullptr, "");
    liste.AjouterColonne(destination ? "4" : "2", LargeurLong, dessinTitre, nullptr,
                         cellule(false), nullptr, "");
    liste.SetScrollBars(TScrollStyle::ssVertical);
  };
  declarer(*origine_, false);
  declarer(*destination_, true);
}

namespace XeSkinTransfert {

void Initialiser() { Traduction::AjouterTextes(TextesXeSkinTransfert); }

}  // namespace XeSkinTransfert
}  // namespace zem
