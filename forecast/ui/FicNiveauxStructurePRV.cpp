/*
 * Lets the user tick the levels counted by the structure cost and writes the ticked set back only
 * on validation. ChoisirNiveaux builds the dialog, whose frame takes a working copy of the levels
 * from ChoixNiveaux(); the list's drawing and editing callbacks reach that copy through the frame
 * kept in ObjetAssocie. Ticks alter the copy alone, so any other way out loses them. The frame
 * must have loaded its list before Initialiser fills it. NiveauxChoisis is shared with the cost
 * code and rewritten in ascending order, because the next opening searches it by bisection.
 */
#include "forecast/ui/FicNiveauxStructurePRV.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

#include "forecast/ui/WinCoutStructurePRV.h"
#include "framework/Traduction.h"
#include "model/resources/WinNiveau.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesNiveauxStructurePRV[] = {
    {"FicNiveauxStructurePRVChoixNiveaux", "Choix des niveaux"},
    {"FicNiveauxStructurePRVValider", "Valider"},
    {"FicNiveauxStructurePRVAnnuler", "Annuler"},
    {"FicNiveauxStructurePRVLibelle", "Niveau"},
    {"FicNiveauxStructurePRVChoix", "Choix"},
};

// The cast is unchecked: it holds because Initialiser stores a frame of this very type in the
// list.
TFrameNiveauxStructurePRV* CadreNiveaux(const TZemCustomList& l) {
  return static_cast<TFrameNiveauxStructurePRV*>(l.ObjetAssocie);
}

// A QPixmap needs a running QGuiApplication, so the image waits for the first drawing inside a
// function static and is reused afterwards.
const QPixmap& CocheNiveau() {
  static const QPixmap image = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  return image;
}

// Changes the canvas font in place. Callers save the font first and put it back, or the cells
// drawn next would inherit it.
void PoliceNiveaux(TCanevas& cv) {
  QFont f = cv.Police;
  f.setBold(true);
  f.setPointSize(7);
  cv.Police = f;
}

void DessinerTitreNiveaux(TZemCustomList& l, int col, int ligne, TListZemDrawState, const QRect& r) {
  if (ligne != 0) return;
  TCanevas& cv = l.Canvas();
  const QFont avant = cv.Police;
  PoliceNiveaux(cv);
  cv.EcrireTexteCellule(r, 2, 2,
                        Traduire(col == 0 ? "FicNiveauxStructurePRVLibelle" : "FicNiveauxStructurePRVChoix"),
                        DT_CENTER);
  cv.Police = avant;
}

// Grid rows include the fixed ones: under one title row, grid row 1 is index 0. The title row and
// rows past the end give null. The pointer goes into the frame's vector, so it does not outlive a
// refill.
const TChoixNiveau* ChoixDeLigne(const TZemCustomList& l, int ligne) {
  const TFrameNiveauxStructurePRV* c = CadreNiveaux(l);
  const int r = ligne - l.FixedRows();
  if (!c || r < 0 || r >= static_cast<int>(c->ChoixNiveaux.size())) return nullptr;
  return &c->ChoixNiveaux[static_cast<std::size_t>(r)];
}

void DessinerLibelleNiveau(TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
  TCanevas& cv = l.Canvas();
  const QFont avant = cv.Police;
  PoliceNiveaux(cv);
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  const TChoixNiveau* c = ChoixDeLigne(l, ligne);
  cv.EcrireTexteCellule(r, 2, 2, c ? c->Libelle : std::string(), DT_LEFT);
  cv.Police = avant;
}

void DessinerChoixNiveau(TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
  TCanevas& cv = l.Canvas();
  cv.CouleurPinceau = clWhite;
  cv.RemplirRect(r);
  const TChoixNiveau* c = ChoixDeLigne(l, ligne);
  if (c && c->Choisi && !CocheNiveau().isNull())
    cv.DessinerImage(QPoint(r.left() + 20, r.top() + 2), CocheNiveau());
}

// BasculerChoix counts rows from 1, hence the + 1: grid row 3 under one fixed row gives 3. The
// title row gives 0, which BasculerChoix ignores; the clamp keeps a negative row from wrapping
// when made unsigned.
void BasculerChoixNiveau(TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
  continuer = false;
  if (TFrameNiveauxStructurePRV* c = CadreNiveaux(l))
    c->BasculerChoix(static_cast<std::size_t>(std::max(ligne - l.FixedRows() + 1, 0)));
}

}  // namespace

TFrameNiveauxStructurePRV::TFrameNiveauxStructurePRV(QWidget* parent) : TXeSkinFrame(parent) {}

bool TFrameNiveauxStructurePRV::ChargerRessource() {
  ListeNiveaux = new TXeSkinListe(Contenu());
  ListeNiveaux->setObjectName(QStringLiteral("ListeNiveaux"));
  ListeNiveaux->SetXeSkinData(Habillage(1));
  return true;
}

void TFrameNiveauxStructurePRV::Initialiser() {
  ChoixNiveaux = FicNiveauxStructurePRV::ChoixNiveaux();
  TXeSkinListe& l = *ListeNiveaux;
  l.SetObjetAssocie(this);
  l.SupprimerColonnes();
  l.AjouterColonne("1", 110, &DessinerTitreNiveaux, {}, &DessinerLibelleNiveau, {}, "");
  l.AjouterColonne("2", 60, &DessinerTitreNiveaux, {}, &DessinerChoixNiveau, &BasculerChoixNiveau, "");
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecModification);
  l.SetZemOptions(o);
  FicNiveauxStructurePRV::PreparerListe(l, static_cast<int>(ChoixNiveaux.size()));
  // A selection is emptied as soon as it is made, so the tick is the only mark a row carries.
  l.SurSelection = [](TZemCustomList& li) { li.ViderSelection(); };
  const int largeur = l.LargeurNecessaire() + 2;
  // A list that needs 700 pixels gets 500 and is scrolled; one that needs 40 still gets 60.
  const int hauteur = std::clamp(l.HauteurNecessaire(), 60, 500);
  l.setGeometry(0, 0, largeur, hauteur);
  Contenu()->resize(largeur, hauteur);
  resize(largeur, hauteur);
}

std::size_t TFrameNiveauxStructurePRV::NombreChoisis() const {
  return static_cast<std::size_t>(
      std::count_if(ChoixNiveaux.begin(), ChoixNiveaux.end(), [](const TChoixNiveau& c) { return c.Choisi; }));
}

void TFrameNiveauxStructurePRV::BasculerChoix(std::size_t ligne) {
  // Row 0 is refused before the subtraction below, which would wrap on an unsigned value.
  if (ligne < 1 || ligne > ChoixNiveaux.size()) return;
  ChoixNiveaux[ligne - 1].Choisi = !ChoixNiveaux[ligne - 1].Choisi;
  // The button is looked up through the parents, so the frame also works when no dialog holds it.
  if (auto* d = TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(this))
    d->SetBoutonActif(XeBOK, NombreChoisis() >= 1);
  ListeNiveaux->Invalider();
}

namespace FicNiveauxStructurePRV {

void PreparerListe(TXeSkinListe& l, int lignes) {
  // The options are read, completed and set back, so those the list already has are kept.
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetDefaultRowHeight(19);
  l.SetFixedRows(1);
  l.InitialiserLignes(lignes, 0, 0);
}

// The tick comes from a binary search, which is right only while NiveauxChoisis is in ascending
// order; ChoisirNiveaux sorts before storing. Levels of equal Ordre keep the order of
// NiveauxAvecMEF, since the sort is stable.
std::vector<TChoixNiveau> ChoixNiveaux() {
  namespace C = WinCoutStructurePRV;
  std::vector<TChoixNiveau> v;
  for (const std::uint32_t n : C::NiveauxAvecMEF())
    v.push_back({n, WinPrApp::NumeroNiveauParDefaut(n), std::string(WinNiveau::LibelleNiveau(n)),
                 std::binary_search(C::NiveauxChoisis.begin(), C::NiveauxChoisis.end(), n)});
  std::stable_sort(v.begin(), v.end(),
                   [](const TChoixNiveau& a, const TChoixNiveau& b) { return a.Ordre < b.Ordre; });
  return v;
}

bool ChoisirNiveaux(QWidget* aCote) {
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicNiveauxStructurePRVChoixNiveaux"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameNiveauxStructurePRV>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheNiveauxStructurePRV"));
  auto* cadre = dynamic_cast<TFrameNiveauxStructurePRV*>(d.Cadre());
  if (!cadre) return false;
  cadre->Initialiser();
  // The frame takes its size from its rows in Initialiser, so the dialog can be fitted only after
  // it.
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBOK)) b->SetCaption(Traduire("FicNiveauxStructurePRVValider"));
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicNiveauxStructurePRVAnnuler"));
  // BasculerChoix updates the button only on a click; the state at opening has to be set here.
  d.SetBoutonActif(XeBOK, cadre->NombreChoisis() >= 1);
  if (aCote) {
    // Beside the control, kept on the screen.
    const QPoint coin = aCote->mapToGlobal(QPoint(aCote->width(), 0));
    int gauche = coin.x() + 10, haut = coin.y() - 10;
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
      const QRect g = ecran->availableGeometry();
      // With a work area 1920 wide and a dialog 300 wide, the left edge stops at 1920 - 300 - 10 =
      // 1610: a control ending at 1700 asks for 1710 and gets 1610.
      gauche = std::min(gauche, g.width() - d.width() - 10);
      haut = std::min(haut, g.height() - d.height() - 40);
    }
    // A dialog larger than the work area would give a negative corner; it is held at 0 so that its
    // title stays reachable.
    d.move(std::max(gauche, 0), std::max(haut, 0));
  }
  if (d.Executer() != 1) return false;
  std::vector<std::uint32_t> choisis;
  for (const TChoixNiveau& c : cadre->ChoixNiveaux)
    if (c.Choisi) choisis.push_back(c.Niveau);
  // The frame lists levels by Ordre, not by number, so the numbers are sorted before they are
  // stored.
  std::sort(choisis.begin(), choisis.end());
  WinCoutStructurePRV::NiveauxChoisis = std::move(choisis);
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesNiveauxStructurePRV); }

}  // namespace FicNiveauxStructurePRV
}  // namespace zem
