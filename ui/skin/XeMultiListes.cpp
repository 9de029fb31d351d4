/*
 * Stacks lists in one widget and keeps their columns, widths, skin and events in step. The frame
 * holds a view that clips, the view holds a pile as high as the lists together, and the pile holds
 * the lists, so scrolling slides the pile up inside the view. The column declarations and the skin
 * pointer are kept here so that a list made later gets what the present ones have. Changes to the
 * set of lists, the declared columns or the row counts end in Disposer, which measures the lists
 * and sets the scroll range.
 */
#include "ui/skin/XeMultiListes.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "ui/skin/XeSkinListe.h"

namespace zem {

TXeMultiListes::TXeMultiListes(QWidget* parent) : QFrame(parent) {
  vue_ = new QWidget(this);
  vue_->setObjectName(QStringLiteral("VueListes"));
  pile_ = new QWidget(vue_);
  pile_->setObjectName(QStringLiteral("PileListes"));
  ascenseur_ = new QScrollBar(Qt::Vertical, this);
  ascenseur_->setObjectName(QStringLiteral("AscenseurListes"));
  ascenseur_->hide();
  connect(ascenseur_, &QScrollBar::valueChanged, this,
          [this](int valeur) { pile_->move(0, -valeur); });
  // The pile and the scroll bar must exist by now: making a list gives it the pile as parent, and
  // the layout that follows uses both.
  SetNombreListes(1);
  resize(200, 200);
}

TXeMultiListes::~TXeMultiListes() {
  // The lists go first: their events lead to this object's.
  for (TXeSkinListe* l : listes_) delete l;
}

// Builds a list but leaves it out of listes_; the caller stores it. The columns are replayed in
// declaration order, so a column has the same number in the new list as in the others.
TXeSkinListe* TXeMultiListes::NouvelleListe() {
  auto* l = new TXeSkinListe(pile_);
  TZemStringList& interne = *l->ListeInterne();
  l->SetScrollBars(TScrollStyle::ssNone);
  l->SetFixedCols(0);
  l->InitialiserLignes(0, 0, 0);
  if (skin_) l->SetXeSkinData(skin_);
  for (const TDeclaration& d : colonnes_)
    l->AjouterColonne(d.Nom, d.Largeur, d.Titre, d.Creation, d.Cellule, d.Edition, d.Bulle);
  // Each event of a list goes to the multi-list's own.
  auto relais = [](TZemCustomList::TEvenement& evenement) {
    // The relay holds a reference to this object's event, not a copy of its handler. The
    // constructor makes the first list before an owner can set any handler, so the handler must be
    // looked up when the event fires.
    return [&evenement](TZemCustomList& s) {
      if (evenement) evenement(s);
    };
  };
  interne.SurSauverPointeurs = relais(SurSauverPointeurs);
  interne.SurRestaurerPointeurs = relais(SurRestaurerPointeurs);
  interne.SurSelection = relais(SurSelection);
  interne.SurSuppression = relais(SurSuppression);
  interne.OnTopLeftChanged = relais(SurTopLeftChange);
  interne.SurAccederInfoFantome = [this](TZemCustomList& s, int c, int r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(s, c, r) : std::string();
  };
  interne.SurAccederCouleursFantome = [this](TZemCustomList& s, TColor& fond, TColor& forme) {
    if (SurAccederCouleursFantome) SurAccederCouleursFantome(s, fond, forme);
  };
  interne.OnMouseMove = [this](TZemCustomList& s, Qt::MouseButton b, TShiftState t, int x, int y) {
    if (SurListeMouseMove) SurListeMouseMove(s, b, t, x, y);
  };
  interne.SurTailleColonneChangee = [this](TZemCustomList& s, int numero) {
    ColonneRetaillee(s, numero);
  };
  l->ShowHint = true;
  l->SurAccederHint = [this](TXeSkinListe& s, int colonne, int ligne) {
    return SurListeAccederHint ? SurListeAccederHint(s, colonne, ligne) : std::string();
  };
  // A child made while its parent is already on screen stays hidden until it is shown explicitly.
  l->show();
  return l;
}

void TXeMultiListes::SetNombreListes(int n) {
  // A negative count is taken as 0, which removes all the lists while the declared columns stay
  // for the next ones. Lists are removed from the end, so the remaining ones keep their numbers.
  n = std::max(n, 0);
  while (NombreListes() > n) {
    delete listes_.back();
    listes_.pop_back();
  }
  while (NombreListes() < n) listes_.push_back(NouvelleListe());
  Disposer();
}

TXeSkinListe* TXeMultiListes::Liste(int Indice) const {
  if (Indice < 1 || Indice > NombreListes()) return nullptr;
  return listes_[static_cast<std::size_t>(Indice - 1)];
}

int TXeMultiListes::IndiceListe(const QWidget* Liste) const {
  const TXeSkinListe* l = TXeSkinListe::SkinListeDe(Liste);
  const auto it = std::find(listes_.begin(), listes_.end(), l);
  // The test of the pointer covers a widget that belongs to no list; the position found is then
  // turned from base 0 to base 1.
  return l && it != listes_.end() ? static_cast<int>(it - listes_.begin()) + 1 : 0;
}

int TXeMultiListes::AjouterColonne(const std::string& Nom, int Largeur,
                                   TProcDessinColonne ProcDessinTitre,
                                   TProcDessinColonne ProcDessinCreation,
                                   TProcDessinColonne ProcDessinCellule,
                                   TProcEditionColonne ProcEdition, const std::string& Bulle) {
  colonnes_.push_back({Nom, Largeur, std::move(ProcDessinTitre), std::move(ProcDessinCreation),
                       std::move(ProcDessinCellule), std::move(ProcEdition), Bulle});
  // The arguments were moved into the declaration and are empty now, so the lists must be fed from
  // the stored copy. The reference stays valid because the loop adds nothing to colonnes_.
  const TDeclaration& d = colonnes_.back();
  // With no list to ask, the number is the place of the declaration: the third column declared
  // gets 3.
  int numero = static_cast<int>(colonnes_.size());
  for (TXeSkinListe* l : listes_)
    numero =
        l->AjouterColonne(d.Nom, d.Largeur, d.Titre, d.Creation, d.Cellule, d.Edition, d.Bulle);
  Disposer();
  return numero;
}

void TXeMultiListes::SupprimerColonnes() {
  colonnes_.clear();
  for (TXeSkinListe* l : listes_) l->SupprimerColonnes();
  Disposer();
}

int TXeMultiListes::LargeurColonne(int Numero) const {
  // The first list speaks for all, since they share their widths. Without a list the declaration
  // answers, and an unknown number gives 0.
  if (!listes_.empty()) return listes_.front()->GetLargeurColonne(Numero);
  if (Numero < 1 || Numero > static_cast<int>(colonnes_.size())) return 0;
  return colonnes_[static_cast<std::size_t>(Numero - 1)].Largeur;
}

void TXeMultiListes::SetLargeurColonne(int Numero, int Largeur) {
  // The declaration takes the width too, or a list made later would start with the old one.
  if (Numero >= 1 && Numero <= static_cast<int>(colonnes_.size()))
    colonnes_[static_cast<std::size_t>(Numero - 1)].Largeur = Largeur;
  // Setting a width can make a list report the change, which leads back to ColonneRetaillee. The
  // flag stops that echo from starting the whole round again for each list.
  retaillage_ = true;
  for (TXeSkinListe* l : listes_) l->SetLargeurColonne(Numero, Largeur);
  retaillage_ = false;
}

// Takes a width changed in one list, copies it to all of them through SetLargeurColonne, then
// tells the owner. Widths set through SetLargeurColonne return at the flag, so they do not raise
// SurRetaillerColonne.
void TXeMultiListes::ColonneRetaillee(TZemCustomList& Sender, int Numero) {
  if (retaillage_) return;
  const TXeSkinListe* source = TXeSkinListe::SkinListeDe(&Sender);
  if (!source) return;
  SetLargeurColonne(Numero, source->GetLargeurColonne(Numero));
  if (SurRetaillerColonne) SurRetaillerColonne(Sender, Numero);
}

int TXeMultiListes::NombreLignes(int Indice) const {
  const TXeSkinListe* l = Liste(Indice);
  return l ? l->GetRowCount() - l->GetFixedRows() : 0;
}

void TXeMultiListes::SetNombreLignes(int Indice, int Nombre) {
  TXeSkinListe* l = Liste(Indice);
  if (!l) return;
  const int avant = NombreLignes(Indice);
  l->InitialiserLignes(Nombre, 0, 0);
  Disposer();
  // The count is read back from the list rather than taken from the argument, so setting the same
  // count again raises no event. The handler runs after the layout and sees the new heights.
  if (NombreLignes(Indice) != avant && SurNombreLignesChange)
    SurNombreLignesChange(*l->ListeInterne());
}

void TXeMultiListes::ViderSelections() {
  for (TXeSkinListe* l : listes_) {
    l->ViderSelection();
    l->Invalider();
  }
}

void TXeMultiListes::InvaliderListes() {
  for (TXeSkinListe* l : listes_) l->Invalider();
}

int TXeMultiListes::HauteurListes() const {
  int h = 0;
  for (const TXeSkinListe* l : listes_) h += l->HauteurNecessaire();
  return h;
}

void TXeMultiListes::SetXeSkinData(const TXebsSkinData* Skin) {
  // The pointer is kept, not the data: the skin must outlive this object or be replaced before it
  // goes.
  skin_ = Skin;
  for (TXeSkinListe* l : listes_) l->SetXeSkinData(Skin);
}

// Places the lists from top to bottom and fits the scroll bar to what sticks out. For lists 150
// and 120 high in a control 200 high, the pile is 270 high and the bar runs from 0 to 70. When
// everything fits, the range is 0 to 0 and the bar is hidden.
void TXeMultiListes::Disposer() {
  const int largeur = width(), hauteur = height();
  vue_->setGeometry(0, 0, largeur, hauteur);
  int y = 0;
  for (TXeSkinListe* l : listes_) {
    // The width is set before the needed height is asked, so the list is measured at the width it
    // will have.
    l->resize(largeur, l->height());
    const int h = l->HauteurNecessaire();
    l->setGeometry(0, y, largeur, h);
    y += h;
  }
  pile_->resize(largeur, y);
  const int reste = std::max(0, y - hauteur);
  ascenseur_->setRange(0, reste);
  ascenseur_->setPageStep(std::max(1, hauteur));
  ascenseur_->setSingleStep(16);
  ascenseur_->setGeometry(largeur - LargeurAscenseur(), 0, LargeurAscenseur(), hauteur);
  ascenseur_->setVisible(reste > 0);
  // The lists take the full width and the bar lies over their right edge, so it has to stay in
  // front of them, including those just made.
  ascenseur_->raise();
  // setRange may have pulled the value back into range, but valueChanged is silent when the value
  // stays the same, so the pile is placed here in any case.
  pile_->move(0, -ascenseur_->value());
}

void TXeMultiListes::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Disposer();
}

void TXeMultiListes::wheelEvent(QWheelEvent* e) {
  // One notch of a usual wheel gives 120, so it moves the pile by 1 * 16 * 3 = 48 pixels; turning
  // away from the user lowers the value. The scroll bar itself keeps the value in range.
  if (ascenseur_->isVisible())
    ascenseur_->setValue(ascenseur_->value() -
                         e->angleDelta().y() / 120 * ascenseur_->singleStep() * 3);
  // Accepted even when there is nothing to scroll, so the wheel does not go on to scroll a parent.
  e->accept();
}

}  // namespace zem
