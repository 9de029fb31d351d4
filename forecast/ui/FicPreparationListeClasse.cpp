/*
 * Adapts the class list to the preparation displays: selections extended with Shift or Ctrl stay
 * on one level, and a band under the list holds the button that fetches the planned classes. The
 * level of the first selected row goes into a file-wide variable, against which later selection
 * requests are checked and which NiveauSelectionne() returns. Redimensionner keeps the size and
 * rectangle it receives, because the band's placement and the button's handler use them again
 * later. After a successful fetch the display is refreshed in two passes.
 */
#include "forecast/ui/FicPreparationListeClasse.h"

#include <QLabel>

#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/forecast/WinRecuperationClassesPrev.h"
#include "forecast/ui/WinPreparationListeClasse.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

const Traduction::TTexte TextesPreparationListeClasse[] = {
    {"FicPreparationListeClasseClasses", "Classes"},
    {"FicPreparationListeClasseRecupererClassesPrev", "Récupérer les classes prévisionnelles"},
    {"FicPreparationListeClasseDerniereRecup", "Dernière récupération le  %s"},
};

// The gap in pixels above the button, under it and under the date.
constexpr int MargeRecuperation = 5;

// The level of the row last selected in the list.
std::uint32_t niveauSelectionne = 0;

}  // namespace

TFichePreparationListeClasse::TFichePreparationListeClasse(QWidget* parent)
    : TFicheListeClasses(parent) {
  setObjectName(QStringLiteral("FichePreparationListeClasse"));
  PanelRecuperationClassesPrev = new QWidget(this);
  PanelRecuperationClassesPrev->setObjectName(QStringLiteral("PanelRecuperationClassesPrev"));
  BtnRecupereClassesPrev = new TXebsSkinButton(PanelRecuperationClassesPrev);
  BtnRecupereClassesPrev->setObjectName(QStringLiteral("BtnRecupereClassesPrev"));
  BtnRecupereClassesPrev->SetCaption(
      Traduction::Traduire("FicPreparationListeClasseRecupererClassesPrev"));
  LabelDateDerniereRecup = new QLabel(PanelRecuperationClassesPrev);
  LabelDateDerniereRecup->setObjectName(QStringLiteral("LabelDateDerniereRecup"));
  QObject::connect(BtnRecupereClassesPrev, &QAbstractButton::clicked, this,
                   [this] { BtnRecupereClassesPrevClick(); });
  PanelRecuperationClassesPrev->hide();
  // Classes added to a selection with Shift or Ctrl are of the level of the
  // row selected last: the preparation works on one level at a time.
  ListeClasses->SurRequeteSelection = [this](TZemCustomList& l, TListCoord cellule) {
    // With nothing selected there is no level to agree with, so a selection can start on any row.
    if (WinAffichage::InfosListe(3).Selection.Nombre == 0) return true;
    if (!(vclliste::DernierShift() & (Qt::ShiftModifier | Qt::ControlModifier))) return true;
    // Cell rows include the fixed ones while NiveauDeLaLigne counts from 1: with two fixed rows, Y
    // = 5 is row 4.
    return NiveauDeLaLigne(cellule.Y - l.FixedRows() + 1) == niveauSelectionne;
  };
  // The handler already set on the list is kept and called first; replacing it outright would lose
  // what the base class does on a selection.
  auto selection = ListeClasses->SurSelection;
  ListeClasses->SurSelection = [this, selection](TZemCustomList& l) {
    if (selection) selection(l);
    // Every row a selection holds is of one level, save those a plain drag
    // took: the first one's.
    if (l.NombreLignesSelectionnees() > 0) niveauSelectionne = NiveauDeLaLigne(l.LigneSelectionnee(1));
  };
}

// In a level's row, Classe is 0xFFFF and Partie carries the level. For the other rows the class is
// checked to exist before its level is read, so a class that is gone gives 0, as a missing row
// does.
std::uint32_t TFichePreparationListeClasse::NiveauDeLaLigne(int ligne) const {
  const WinAffClasse::TLigneClasse* x = LigneDe(ligne);
  if (!x) return 0;
  // A level's row stands for its level; a class's or a part's, its class's.
  if (x->Classe == 0xFFFF) return x->Partie;
  return WinClasse::Unite().Existe(x->Classe) ? WinClasse::Unite().Valeur(x->Classe, &TClasse::Niveau) : 0;
}

// The title is set after the base call so that this one stays. Qt hides a widget whose parent
// changes: the band appears only when PanelRecuperationClassesPrevPreResize shows it.
void TFichePreparationListeClasse::Afficher(QWidget* parent, std::uint16_t options) {
  TFicheListeClasses::Afficher(parent, options);
  PanelTitreClasses->SetCaption(Traduction::Traduire("FicPreparationListeClasseClasses"));
  PanelRecuperationClassesPrev->setParent(parent);
  BtnRecupereClassesPrev->setEnabled(!WinFichier::EnConsultation());
}

// Gives 0 when planning is not by classes, which removes the band. With a button 25 high and a
// date 15 high, the band is 25 + 5 + 15 + 5 + 5 = 55 pixels, or 35 while no fetch is dated.
int TFichePreparationListeClasse::HauteurBande() const {
  if (WinPreference::InfosBaseCourante().PrevisionParClasses == 0) return 0;
  int h = BtnRecupereClassesPrev->sizeHint().height() + MargeRecuperation;
  if (WinPreference::InfosBaseCourante().DatePrevision > 0)
    h += LabelDateDerniereRecup->sizeHint().height() + MargeRecuperation;
  return h + MargeRecuperation;
}

void TFichePreparationListeClasse::Redimensionner(TypeTailleAffichage& taille,
                                                  TRectAffichage& rect) {
  taille_ = taille;
  rect_ = rect;
  // The list above, the fetch's band at the bottom.
  TRectAffichage liste = rect;
  // The same height is taken off the list here and given to the band below, so the two meet
  // without overlapping.
  liste.Bottom -= HauteurBande();
  TFicheListeClasses::Redimensionner(taille, liste);
  // The list's own columns take the widths kept with the base for the
  // display's size and the work group it stands in.
  namespace W = WinPreparationListeClasse;
  // Done after the base call, so that these widths have the last word; columns not displayed are
  // passed over.
  for (const char* colonne : W::Colonnes)
    if (ListeClasses->ColonneAfficheeParNom(colonne))
      ListeClasses->SetLargeurColonneParNom(
          colonne, W::Largeur(W::VarianteCourante(), colonne, taille.IndiceTaille));
  PanelRecuperationClassesPrevPreResize();
}

// Places the band at the bottom of the last rectangle received: with a bottom of 600 and a band of
// 55, it starts at 545. It stays hidden while the list's own panel is not visible.
void TFichePreparationListeClasse::PanelRecuperationClassesPrevPreResize() {
  const int bande = HauteurBande();
  PanelRecuperationClassesPrev->setVisible(bande > 0 && PanelFenetreClasses->isVisible());
  if (bande == 0) return;
  PanelRecuperationClassesPrev->setGeometry(rect_.Left, rect_.Bottom - bande, rect_.Largeur(), bande);
  // The button and the date line up with the list itself, which may be inset in its panel; the
  // full width of the rectangle serves while the list has no width yet.
  const QPoint gauche = ListeClasses->mapTo(PanelFenetreClasses, QPoint(0, 0));
  const int largeur = ListeClasses->width() > 0 ? ListeClasses->width() : rect_.Largeur();
  const int hBouton = BtnRecupereClassesPrev->sizeHint().height();
  BtnRecupereClassesPrev->setGeometry(gauche.x(), MargeRecuperation, largeur, hBouton);
  LabelDateDerniereRecup->setGeometry(gauche.x(), MargeRecuperation + hBouton + MargeRecuperation, largeur,
                                      LabelDateDerniereRecup->sizeHint().height());
}

void TFichePreparationListeClasse::Actualiser(std::uint8_t mode) {
  TFicheListeClasses::Actualiser(mode);
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const bool date = p.DatePrevision > 0;
  LabelDateDerniereRecup->setVisible(date);
  LabelDateDerniereRecup->setText(
      date ? VersQString(Traduction::TraduireFormat("FicPreparationListeClasseDerniereRecup",
                                                    FormatDateTime("dd/mm/yyyy hh:nn", p.DatePrevision)))
           : QString());
  // The date may have appeared or gone, so the band is placed again. The list's height does not
  // change here; that is Redimensionner's work.
  PanelRecuperationClassesPrevPreResize();
}

void TFichePreparationListeClasse::Masquer() {
  TFicheListeClasses::Masquer();
  PanelRecuperationClassesPrev->hide();
  // A Qt parent destroys its children, so the panel comes back under this window rather than stay
  // with a display that may be destroyed first.
  PanelRecuperationClassesPrev->setParent(this);
}

// The date's state is read before the fetch, since the refresh inside it may show the label. A
// first date makes the band taller, 35 to 55 pixels in the example of HauteurBande, so the list
// has to be laid out again to give up that room. A rectangle without width means no layout has
// taken place yet.
void TFichePreparationListeClasse::BtnRecupereClassesPrevClick() {
  const bool dateCachee = LabelDateDerniereRecup->isHidden();
  if (FicPreparationListeClasse::RecupererClassesPrevisionnelles() && dateCachee &&
      rect_.Largeur() > 0)
    Redimensionner(taille_, rect_);
}

namespace FicPreparationListeClasse {

// Refuses a base open for consultation even though the button is disabled then, since it can be
// called from elsewhere. Nothing is refreshed unless the fetch reports success.
bool RecupererClassesPrevisionnelles() {
  if (WinFichier::EnConsultation()) return false;
  TRecuperationClasseEtServicesPrev recuperation;
  const bool fait = recuperation.Executer();
  if (fait) {
    WinAffichage::ActualiserAffichage(true, 1, 1, 0);
    // The display beside showed services the fetch replaced: it is built
    // again for the classes selected now.
    WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  }
  return fait;
}

std::uint32_t NiveauSelectionne() { return niveauSelectionne; }

// The texts have to be registered before a window is made, as its constructor translates the
// button's caption. The registration passes a function that makes a new list window at each call.
void Initialiser() {
  niveauSelectionne = 0;
  Traduction::AjouterTextes(TextesPreparationListeClasse);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "PREP", "SPC", "SERV",
      {"TFichePreparationListeClasse",
       [] { return std::make_shared<TFichePreparationListeClasse>(); }});
}

}  // namespace FicPreparationListeClasse
}  // namespace zem
