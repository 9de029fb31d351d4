/*
 * Lets the user pick or tick lines in a small list window kept above the others. Executer, which
 * works with a provider, or Choisir, which does without, sets the content; Montrer lays the window
 * out through Reconstruire, and the handlers edit selection_ until Terminer sets the result. In a
 * selection, n stands for line n, and -n-1 for line n switched off against its default tick. The
 * TSaisie functions wrap Choisir for one-call choices of numbers, durations, texts and week kinds.
 */
#include "ui/skin/XeSelec.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <algorithm>
#include <numeric>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "model/courses/WinFrequence.h"
#include "model/resources/WinDuree.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

const Traduction::TTexte TextesXeSelec[] = {
    {"XeSelecTitre", "Choix"},
    {"XeSelecAnnuler", "Annuler"},
    {"XeSelecValider", "Valider"},
    {"XeSelecNouveau", "Nouveau"},
};

using Traduction::Traduire;

constexpr int HauteurLigne = 18;
constexpr int HauteurBoutons = 26;
constexpr int Marge = 4;
constexpr int LargeurCoche = 16;

// A result of 0 means not finished: the validate and new buttons carry it, so that their click
// handlers decide whether the window ends.
TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, int resultat) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  b->SetCaption(Traduire(cle));
  b->ModalResult = resultat;
  return b;
}

}  // namespace

// ---- The choice and the widths

namespace XeSelec {

// Sorted by unsigned value, chosen lines come first and switched-off ones after: 3, -1, 0 and -4
// end up as 0, 3, -4, -1. The binary search relies on that order, and a value already there is not
// inserted twice.
void Ajouter(std::vector<std::int32_t>& selection, std::int32_t valeur) {
  const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
  const auto it = std::lower_bound(selection.begin(), selection.end(), valeur,
                                   [&](std::int32_t a, std::int32_t b) { return u(a) < u(b); });
  if (it == selection.end() || *it != valeur) selection.insert(it, valeur);
}

bool Contient(const std::vector<std::int32_t>& selection, std::int32_t valeur) {
  return std::find(selection.begin(), selection.end(), valeur) != selection.end();
}

int Marque(const std::vector<std::int32_t>& selection, int ligne, int defaut) {
  if (Contient(selection, ligne)) return 1;
  if (Contient(selection, -ligne - 1)) return 0;
  return defaut;
}

// With a default of 0 or 1, a click stores the opposite state and the next click removes that
// entry, back to the default. With a default of 2, the clicks run through three states: on, off,
// then 2 again.
void Basculer(std::vector<std::int32_t>& selection, int ligne, int defaut) {
  int etat = defaut;
  if (const auto it = std::find(selection.begin(), selection.end(), ligne); it != selection.end()) {
    selection.erase(it);
    etat = 1;
  } else if (const auto jt = std::find(selection.begin(), selection.end(), -ligne - 1);
             jt != selection.end()) {
    selection.erase(jt);
    etat = 0;
  }
  // When the erased entry differed from the default, its removal is the whole change. The second
  // test is for a default of 2, where a line that was on must become off before it returns to 2.
  if (etat == defaut || (defaut == 2 && etat == 1)) Ajouter(selection, etat == 1 ? -ligne - 1 : ligne);
}

// The sign is kept because a negative width marks a fixed column: 4 becomes 10, -4 becomes -10,
// and 0 stays 0.
int LargeurColonne(int largeur) {
  if (largeur == 0) return 0;
  if (largeur > -10 && largeur < 10) return largeur < 0 ? -10 : 10;
  return largeur;
}

// A maximum of 0 or less sets no limit. Otherwise at least two rows are kept: a limit of 8 gives 5
// for 5 lines, 8 for 20 lines and 2 for a single line.
int LignesVisibles(int maximum, int nombre) {
  if (maximum <= 0) return nombre;
  return std::max(2, maximum < nombre ? maximum : nombre);
}

// Positive widths are shares of the room left beside the fixed part; the others stay as they are.
// For {100, 50, -30} with 233 available and 30 fixed, 203 is shared out as 135 and 67, and the
// pixel lost in rounding goes to the last share, giving {135, 68, -30}.
std::optional<std::vector<int>> RepartirLargeurs(const std::vector<int>& largeurs, int disponible,
                                                 int fixe) {
  int somme = 0;
  for (const int l : largeurs)
    if (l > 0) somme += l;
  if (somme == 0) return largeurs;
  const int reste = std::max(disponible, fixe) - fixe;
  std::vector<int> r = largeurs;
  int donne = 0, derniere = -1;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] <= 0) continue;
    r[i] = static_cast<int>(static_cast<std::int64_t>(reste) * largeurs[i] / somme);
    // One column under 10 pixels refuses the whole sharing. The test comes before the rounding
    // remainder is added, so that remainder cannot rescue the last column.
    if (r[i] < 10) return std::nullopt;
    donne += r[i];
    derniere = static_cast<int>(i);
  }
  // A sum above 0 means at least one positive width was met, so derniere is a valid index here.
  r[static_cast<std::size_t>(derniere)] += reste - donne;
  return r;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesXeSelec);
}

}  // namespace XeSelec

// ---- The window

TXeSelec::TXeSelec(QWidget* owner, const std::string& caption, const TXebsSkinData* skin)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("XeSelec"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetXeSkinData(skin);
  SetCaption(caption.empty() ? Traduire("XeSelecTitre") : caption);
  ListeChoix = new TXeSkinListe(Client());
  ListeChoix->setObjectName(QStringLiteral("ListeChoix"));
  ListeChoix->SetDefaultRowHeight(HauteurLigne);
  ListeChoix->SetFixedCols(0);
  ListeChoix->SetScrollBars(TScrollStyle::ssVertical);
  PanelBoutons = new QWidget(Client());
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  BoutonNouveau = Bouton(PanelBoutons, "BoutonNouveau", "XeSelecNouveau", 0);
  BoutonFermer = Bouton(PanelBoutons, "BoutonFermer", "XeSelecAnnuler", mrCancel);
  BoutonValider = Bouton(PanelBoutons, "BoutonValider", "XeSelecValider", 0);
  BoutonValider->setEnabled(false);
  connect(BoutonValider, &QAbstractButton::clicked, this, [this] { BoutonValiderClick(); });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { BoutonFermerClick(); });
  connect(BoutonNouveau, &QAbstractButton::clicked, this, [this] { BoutonNouveauClick(); });
  TZemCustomList& l = *ListeChoix->ListeInterne();
  l.SurSelection = [this](TZemCustomList&) { ListeChoixSurSelection(); };
  // The selection itself is always accepted; the provider's answer only decides whether a double
  // click on this cell may validate. The check column comes first in the list, hence the shift of
  // the column number.
  l.SurRequeteSelection = [this](TZemCustomList&, TListCoord c) {
    const int ligne = c.Y - Fixes();
    const int colonne = CasesACocher() ? c.X - 1 : c.X;
    doubleClicPermis_ = !fournisseur_ || fournisseur_->SelectionPermise(*this, ligne, colonne);
    return true;
  };
  l.OnDblClick = [this](TZemCustomList&) { ListeChoixDblClick(); };
  l.OnMouseUp = [this](TZemCustomList& liste, Qt::MouseButton, TShiftState, int x, int y) {
    TInfosDessinListe infos;
    liste.CalculerInfosDessin(infos);
    TListCoord cellule;
    liste.CelluleEnPoint(x, y, cellule, infos);
    if (cellule.Y >= Fixes())
      ListeChoixMouseUp(cellule.Y - Fixes());
  };
  largeurs_ = {150};
}

TXeSelec::~TXeSelec() = default;

// Only stores the widths: the columns on screen change at the next Reconstruire.
void TXeSelec::DefinirLargeursColonnes(const std::vector<int>& largeurs) {
  largeurs_.clear();
  for (const int l : largeurs) largeurs_.push_back(XeSelec::LargeurColonne(l));
}

// Goes through Ajouter value by value, so a provider may give its lines unsorted or with
// duplicates.
void TXeSelec::EcrireSelection(const std::vector<std::int32_t>& selection) {
  selection_.clear();
  for (const std::int32_t v : selection) XeSelec::Ajouter(selection_, v);
}

void TXeSelec::NotifierSelection() {
  if (fournisseur_) fournisseur_->SelectionModifiee(*this, selection_);
}

std::string TXeSelec::TexteCellule(int, int, bool) { return {}; }

std::string TXeSelecPredefini::TexteCellule(int, int ligne, bool) {
  if (ligne == 0 && !texteZero_.empty()) return texteZero_;
  return texteValeur_ ? texteValeur_(base_ + ligne) : std::to_string(base_ + ligne);
}

// Rebuilds rows, columns and layout from the current fields, so it has to follow a change of the
// line count, the widths or the titles. The rows are selected after InitialiserLignes has made
// them.
void TXeSelec::Reconstruire() {
  reconstruction_ = true;
  const int titres = Fixes();
  const int visibles = XeSelec::LignesVisibles(maximumLignes_, nombre_);
  // The lines are rows 1 to n of the list: without title rows, its row 0
  // is an empty title row, not shown.
  ListeChoix->SetFixedRows(titres);
  ListeChoix->ViderSelection();
  ListeChoix->InitialiserLignes(nombre_, 1, 0);
  if (titres_.empty()) ListeChoix->SetRowHeights(0, 0);
  int supplement = 0;
  for (int t = 0; t < static_cast<int>(titres_.size()); ++t)
    if (titres_[static_cast<std::size_t>(t)] > 0) {
      // A title's entry is a factor of the line height: 2 gives 36 pixels. An entry of 0 or less
      // leaves the row at the default height.
      const int h = static_cast<int>(HauteurLigne * titres_[static_cast<std::size_t>(t)]);
      ListeChoix->SetRowHeights(t, h);
      supplement = h - HauteurLigne;
    }
  TListOptions options = ListeChoix->GetOptions();
  if (options_ & XeSelec::SansLignesVerticales) {
    options.Exclure(goVertLine);
    options.Exclure(goFixedVertLine);
  } else {
    options.Inclure(goVertLine);
    options.Inclure(goFixedVertLine);
  }
  ListeChoix->SetOptions(options);
  if (!CasesACocher())
    for (const std::int32_t v : selection_) ListeChoix->SelectionnerLigne(v + titres);
  // With check boxes, ticking nothing is an answer too, so the button stays enabled; otherwise a
  // line must be selected.
  BoutonValider->setEnabled(CasesACocher() || !selection_.empty());
  // The columns: the check column, then one per width.
  ListeChoix->SupprimerColonnes();
  if (CasesACocher())
    ListeChoix->AjouterColonne(
        "Check", LargeurCoche + 2,
        [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          l.Canvas().EcrireTexteCellule(r, 3, 1, "\x95", 0);
        },
        nullptr,
        [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const int donnee = ligne - Fixes();
          const int d = fournisseur_ ? fournisseur_->EtatCoche(*this, donnee) : 0;
          const int m = XeSelec::Marque(selection_, donnee, d);
          if (m != 0) {
            // The font colour is put back after the mark, since the other cells are drawn with the
            // same canvas.
            const TColor avant = l.Canvas().CouleurPolice;
            l.Canvas().CouleurPolice = m == 1 ? 0x00A000 : clGray;
            l.Canvas().EcrireTexteCellule(r, 3, 1, "\x95", 0);
            l.Canvas().CouleurPolice = avant;
          }
        },
        nullptr, "");
  for (std::size_t i = 0; i < largeurs_.size(); ++i) {
    const int colonne = static_cast<int>(i);
    // Runs at each repaint, long after this loop: colonne is therefore copied, while the selection
    // and the line count are read as they are at that moment.
    const auto dessin = [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                        const QRect& r) {
      const int donnee = ligne - Fixes();
      if (donnee < 0 || donnee >= nombre_) return;
      // With check boxes, this tells that the line has an entry of its own, on or off, not that it
      // is ticked: a line ticked by default alone gives false.
      const bool marque = CasesACocher()
                              ? (XeSelec::Contient(selection_, donnee) ||
                                 XeSelec::Contient(selection_, -donnee - 1))
                              : XeSelec::Contient(selection_, donnee);
      const int haut = (options_ & XeSelec::TexteAbaisse) ? 1 : 0;
      l.Canvas().EcrireTexteCellule(r, 2, haut, TexteCellule(colonne, donnee, marque), 0);
      DessinerCellule(colonne, donnee, r, marque);
    };
    // A fixed width is stored negative, so its absolute value is what the list receives.
    ListeChoix->AjouterColonne(std::string(metaObject()->className()) + "_" + std::to_string(i + 1),
                               std::abs(largeurs_[i]), nullptr, nullptr, dessin, nullptr, "");
  }
  // A docked frame keeps the width it asks for.
  const int largeur = std::max({ListeChoix->LargeurNecessaire() + 2 * Marge, minimumWidth(),
                                decor_ ? decor_->minimumWidth() : 0});
  // Each row counts one pixel more than its height. Five lines without titles need 4 + 95 + 4 + 1
  // + 26 + 8 = 138 pixels, of which the list gets 100. The docked frame's height is added apart.
  const int hauteur = Marge + (HauteurLigne + 1) * (visibles + static_cast<int>(titres_.size())) + Marge + 1 +
                      HauteurBoutons + 2 * Marge + supplement;
  const int haut = decor_ ? decor_->height() : 0;
  SetClientSize(largeur, hauteur + haut);
  if (decor_) decor_->setGeometry(0, 0, largeur, haut);
  ListeChoix->setGeometry(Marge, Marge + haut, largeur - 2 * Marge,
                          hauteur - HauteurBoutons - 3 * Marge);
  PanelBoutons->setGeometry(Marge, haut + hauteur - HauteurBoutons - Marge, largeur - 2 * Marge,
                            HauteurBoutons);
  int x = largeur - 2 * Marge;
  for (TXebsSkinButton* b : {BoutonValider, BoutonFermer, BoutonNouveau}) {
    // isHidden, not isVisible: before the window is shown no button is visible, yet those not
    // explicitly hidden need their place. They are laid out from the right.
    if (b->isHidden()) continue;
    x -= 75;
    b->setGeometry(x, 0, 75, HauteurBoutons);
    x -= 2;
  }
  reconstruction_ = false;
}

// Takes the window's width, or with absolue the room for the columns alone. False means a column
// would fall under 10 pixels, and the widths are then unchanged. Reconstruire must follow to apply
// new ones.
bool TXeSelec::AjusterLargeurs(int largeur, bool absolue) {
  int fixe = CasesACocher() ? LargeurCoche + 2 : 0;
  for (const int l : largeurs_)
    if (l < 0) fixe -= l;
  int disponible = largeur - (absolue ? 0 : ListeChoix->LargeurHorsColonnes());
  disponible = std::max({disponible, minimumWidth() - 2 * Marge, fixe});
  const auto r = XeSelec::RepartirLargeurs(largeurs_, disponible, fixe);
  if (!r) return false;
  largeurs_ = *r;
  return true;
}

// The new button's visibility and the minimum width come before Reconstruire, which reads both.
// The selection is scrolled into view only once the rows exist.
void TXeSelec::Montrer() {
  TZemOptions o{AvecModification};
  if (CasesACocher())
    o.Inclure(SansSelection);
  else if (options_ & XeSelec::Multiple)
    o.Inclure(AvecMultiSelec);
  ListeChoix->SetZemOptions(o);
  const int boutons = (options_ & XeSelec::AvecNouveau) ? 3 : 2;
  BoutonNouveau->setVisible((options_ & XeSelec::AvecNouveau) != 0);
  setMinimumWidth(boutons * 77 + 3 * Marge);
  Reconstruire();
  if (!CasesACocher()) ListeChoix->RendreSelectionVisible();
}

// Check boxes take precedence over multiple selection. The provider is attached before it is asked
// for the lines, and when Remplir returns true the call ends with ResultatArrete without showing
// the window. Without a provider, the lines and selection already held are used.
int TXeSelec::Executer(INotifiableSelec* fournisseur, std::uint8_t options) {
  if (options & XeSelec::CasesACocher) options &= static_cast<std::uint8_t>(~XeSelec::Multiple);
  fournisseur_ = fournisseur;
  options_ = options;
  termine_ = false;
  if (fournisseur_) {
    fournisseur_->Attacher(*this);
    std::vector<std::int32_t> s = {0};
    int n = 0;
    if (fournisseur_->Remplir(*this, s, 0, n)) {
      Terminer(XeSelec::ResultatArrete);
      return XeSelec::ResultatArrete;
    }
    nombre_ = n;
    EcrireSelection(s);
  }
  Montrer();
  if (options_ & XeSelec::Modal) return ShowModal();
  // Clears the result of an earlier use, which would otherwise end the waiting loop at once.
  SetModalResult(0);
  show();
  // This 0 is no answer: the call returns while the window is still open.
  if (options_ & XeSelec::LibereALaFermeture) return 0;
  TApplicationZem* application = TApplicationZem::Instance();
  // Keeps the caller waiting while the rest of the program stays alive. Terminer or hideEvent sets
  // the result that ends it; the end of the application also does, without one.
  while (ModalResult() == 0) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if ((application && application->Termine()) || QCoreApplication::closingDown())
      return XeSelec::ResultatArrete;
  }
  return ModalResult();
}

// A modal choice of one line among nombre, with no provider. A negative valeur preselects nothing,
// and defaut comes back on cancelling or when no line is selected.
int TXeSelec::Choisir(int nombre, int valeur, int defaut, std::uint8_t options) {
  options = static_cast<std::uint8_t>(
      (options & ~(XeSelec::Multiple | XeSelec::CasesACocher)) | XeSelec::Modal);
  fournisseur_ = nullptr;
  options_ = options;
  nombre_ = nombre;
  selection_.clear();
  if (valeur >= 0) selection_.push_back(valeur);
  Montrer();
  const int r = ShowModal();
  if (r != mrCancel && !selection_.empty()) return selection_.front();
  return defaut;
}

// The provider receives the current selection and line count, with 1 where the first filling
// passes 0. It is told of the new selection before the list is rebuilt.
void TXeSelec::Relire() {
  if (!fournisseur_) return;
  std::vector<std::int32_t> s = selection_;
  int n = nombre_;
  if (fournisseur_->Remplir(*this, s, 1, n)) {
    Terminer(XeSelec::ResultatArrete);
    return;
  }
  nombre_ = n;
  EcrireSelection(s);
  NotifierSelection();
  Reconstruire();
}

// The previous frame is detached, not deleted, so its owner must free it. The new one becomes a
// child of the client area and is deleted with it unless detached first, for instance by
// Ancrer(nullptr). Its place is set at the next Reconstruire.
void TXeSelec::Ancrer(QWidget* decor) {
  if (decor_ && decor_ != decor) decor_->setParent(nullptr);
  decor_ = decor;
  if (!decor) return;
  decor->setParent(Client());
  decor->show();
}

// The result is set before hiding, because hideEvent turns a result still at 0 into a cancel.
void TXeSelec::Terminer(int resultat) {
  termine_ = true;
  SetModalResult(resultat);
  if (!EnAffichageModal()) hide();
}

// ---- The handlers

void TXeSelec::BoutonValiderClick() {
  if (!fournisseur_) {
    Terminer(mrOk);
    return;
  }
  // The provider works on a copy. If it refuses, the window stays open and is filled again from
  // that copy, as at the opening.
  std::vector<std::int32_t> s = selection_;
  if (fournisseur_->Valider(*this, s)) {
    Terminer(mrOk);
    return;
  }
  int n = nombre_;
  if (fournisseur_->Remplir(*this, s, 0, n)) {
    Terminer(XeSelec::ResultatArrete);
    return;
  }
  nombre_ = n;
  EcrireSelection(s);
  Reconstruire();
}

void TXeSelec::BoutonFermerClick() { Terminer(mrCancel); }

void TXeSelec::BoutonNouveauClick() {
  if (fournisseur_ && fournisseur_->Nouveau(*this)) Relire();
}

// A double click validates like the button, but not with check boxes, where clicks tick, nor with
// Shift or Ctrl held, nor on a cell the provider excluded.
void TXeSelec::ListeChoixDblClick() {
  const bool modificateurs =
      (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
  if (doubleClicPermis_ && !CasesACocher() && !selection_.empty() && !modificateurs)
    BoutonValiderClick();
}

// Only this row is repainted, as no other line's mark can change. The provider gives the default
// tick; the user's departures from it stay in selection_.
void TXeSelec::ListeChoixMouseUp(int ligne) {
  if (!CasesACocher() || ligne < 0 || ligne >= nombre_) return;
  const int defaut = fournisseur_ ? fournisseur_->EtatCoche(*this, ligne) : 0;
  XeSelec::Basculer(selection_, ligne, defaut);
  ListeChoix->InvaliderLigne(ligne + Fixes());
  NotifierSelection();
}

// Rebuilds the selection from the list's selected rows, counted from 1, leaving title rows out.
// The provider is told last, once the button matches the new state.
void TXeSelec::ListeChoixSurSelection() {
  if (CasesACocher()) return;
  selection_.clear();
  const int titres = Fixes();
  for (int i = 1; i <= ListeChoix->NombreLignesSelectionnees(); ++i) {
    const int r = ListeChoix->LigneSelectionnee(i) - titres;
    if (r >= 0 && r < nombre_) XeSelec::Ajouter(selection_, r);
  }
  BoutonValider->setEnabled(!selection_.empty());
  if (!selection_.empty())
    BoutonValider->setFocus();
  else
    setFocus();
  NotifierSelection();
}

// A result already set is kept; otherwise losing the focus counts as a cancel. While a modal
// window is active, such as a dialog opened by the provider, the window stays.
void TXeSelec::changeEvent(QEvent* e) {
  TXeSkinFormArrondie::changeEvent(e);
  // Like a pop-up, it closes when it loses the focus, unless asked to stay.
  if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
      !(options_ & XeSelec::ResteOuvert) && !QApplication::activeModalWidget())
    Terminer(ModalResult() == 0 ? mrCancel : ModalResult());
}

// Whatever hides the window without a result counts as a cancel, so the loop in Executer cannot
// wait on a hidden window.
void TXeSelec::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (ModalResult() == 0) SetModalResult(mrCancel);
}

// ---- One-call choices

namespace TSaisie {

namespace {

const TXebsSkinData* Skin() {
  TApplicationZem* a = TApplicationZem::Instance();
  return a ? a->Habillage(1) : nullptr;
}

int ChoisirPredefini(const std::string& titre, int min, int max, int valeur, int defaut,
                     const std::string& texteZero, std::function<std::string(int)> texte) {
  const int base = texteZero.empty() ? min : min - 1;
  TXeSelecPredefini s(nullptr, titre, Skin(), std::move(texte), base, texteZero);
  const int r = s.Choisir(max - base + 1, valeur - base, -1, XeSelec::TexteAbaisse);
  return r < 0 ? defaut : base + r;
}

}  // namespace

int ChoisirEntier(const std::string& titre, int min, int max, int valeur, int defaut,
                  const std::string& texteZero) {
  return ChoisirPredefini(titre, min, max, valeur, defaut, texteZero,
                          [](int v) { return std::to_string(v); });
}

// The value is doubled for the display only: 3 is formatted as 6, yet 3 is returned. Negative
// values are shown as 0.
int ChoisirValeur(const std::string& titre, int min, int max, int valeur, int defaut,
                  const std::string& texteZero) {
  return ChoisirPredefini(titre, min, max, valeur, defaut, texteZero, [](int v) {
    return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(0, v) * 2), true);
  });
}

// Returns the line number, counted from 0, or defaut when the user gives up.
int ChoisirAvecTexte(const std::string& titre, int nombre,
                     const std::function<std::string(int ligne)>& surTexte, int valeur,
                     int defaut) {
  TXeSelecAvecHandlers s(nullptr, titre, Skin(),
                         [surTexte](TXeSelec&, int, int ligne, bool) { return surTexte(ligne); });
  return s.Choisir(nombre, valeur, defaut, XeSelec::TexteAbaisse);
}

int LigneDeFrequence(std::uint8_t periode, std::uint8_t semaines) {
  if (periode == WinFrequence::SemaineAB) return 0;
  if ((semaines & 3) == 3) return 1;
  return semaines == 1 ? 2 : 3;
}

void FrequenceDeLigne(int ligne, std::uint8_t& periode, std::uint8_t& semaines) {
  periode = ligne >= 1 && ligne <= 3 ? WinFrequence::SemaineQ : WinFrequence::SemaineAB;
  semaines = ligne == 2 ? 1 : ligne == 3 ? 2 : 3;
}

bool ChoisirFrequence(const std::string& titre, std::uint8_t& periode, std::uint8_t& semaines) {
  static const char* const libelles[] = {"H", "Q", "Q1", "Q2"};
  const int ligne = ChoisirAvecTexte(
      titre, 4, [](int l) { return std::string(libelles[std::clamp(l, 0, 3)]); },
      LigneDeFrequence(periode, semaines), -1);
  // Given up: the week kind stays as it was.
  if (ligne < 0) return false;
  FrequenceDeLigne(ligne, periode, semaines);
  return true;
}

}  // namespace TSaisie
}  // namespace zem
