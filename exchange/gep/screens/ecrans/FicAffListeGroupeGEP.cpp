/*
 * Shows the GEP groups of the current establishment and their divisions as the rows of a single
 * list. Entrer calls Actualiser, which fills lignes_, counts the groups for the caption, sets the
 * row count and lets Disposer place the widgets. The column is defined once in the constructor,
 * and its drawing functions read lignes_ and the name of the source at each painting. A reload
 * therefore has to replace the rows before it sets their count.
 */
#include "exchange/gep/screens/ecrans/FicAffListeGroupeGEP.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"

namespace zem {

namespace DAffListeGroupeGEP {

using Traduction::Traduire;
namespace AGG = WinAffListeGroupeGEP;

const Traduction::TTexte TextesAffGroupes[] = {
    {"FicGepelevesDe", "élèves de"},
};

constexpr std::array<int, 7> LargeursGroupeGEPAff{115, 115, 115, 190, 270, 347, 360};
constexpr std::array<int, 7> TaillesNecessairesGroupes{200, 260, 350, 450, 550, 580, 600};

std::size_t IndiceLargeurGroupes(const TypeTailleAffichage& t) {
  // A size outside 1 to 7 is brought to the nearest bound, so 0 uses the first entry and 8 the
  // last.
  return static_cast<std::size_t>(std::clamp(t.IndiceLargeur, 1, 7) - 1);
}

}  // namespace DAffListeGroupeGEP

using namespace DAffListeGroupeGEP;

TFicheAffListeGroupeGEP::TFicheAffListeGroupeGEP(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffListeGroupeGEP"));
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  DefinirPanneauPrincipal(PanelPrincipal);
  PanelTitre = new TXeSkinPanelTitre(PanelPrincipal);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetBoutonFermer(false);
  DonneesExportees = new QLabel(PanelPrincipal);
  DonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
  ListeGroupeGEP = new TXeSkinListe(PanelPrincipal);
  ListeGroupeGEP->setObjectName(QStringLiteral("ListeGroupeGEP"));
  XeSkinListeSimple::Preparer(*ListeGroupeGEP, 19, 1, true);
  // The width given here is only a starting value; Disposer sets the one for the current size.
  ListeGroupeGEP->AjouterColonne(
      "1", LargeursGroupeGEPAff[0],
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& c = l.Canvas();
        // The font is kept and put back so that the bold of the title does not reach what is drawn
        // next on the same canvas.
        const QFont avant = c.Police;
        c.Police.setBold(true);
        c.EcrireTexteCellule(r, 3, 1,
                             Traduire("FicGepTitreListeGroupes") + " " + GEPStruc::NomSourceGEP(),
                             DT_CENTER | DT_VCENTER);
        c.Police = avant;
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows();
        // The rows may already be gone when the list repaints, since Sortir empties lignes_ and
        // leaves the row count alone.
        if (rang < 0 || static_cast<std::size_t>(rang) >= lignes_.size()) return;
        const AGG::TLigneGroupeGEP& g = lignes_[static_cast<std::size_t>(rang)];
        TCanevas& c = l.Canvas();
        const bool selectionnee = l.EstSelectionnee(rang + 1);
        // Unselected rows take the second colour, except in consultation, where the colour set by
        // the list stays. A selected group row also keeps the list's colours.
        if (!selectionnee && !WinFichier::EnConsultation())
          c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
        if (selectionnee && g.EstDivision) {
          // Only the group rows show as selected.
          c.CouleurPinceau = clWhite;
          c.CouleurPolice = clBlack;
        }
        // Set on every row, bold or not, so that no row depends on the weight left by the one
        // before.
        c.Police.setBold(!g.EstDivision);
        // A division is indented by moving the left edge 10 to the right; the right edge does not
        // move.
        c.EcrireTexteCellule(g.EstDivision ? r.adjusted(10, 0, 0, 0) : r, 3, 1, AGG::TexteLigne(g),
                             DT_LEFT | DT_VCENTER);
      },
      nullptr, {});
}

void TFicheAffListeGroupeGEP::Entrer() {
  actif_ = true;
  Actualiser(0);
}

void TFicheAffListeGroupeGEP::Sortir() {
  lignes_.clear();
  actif_ = false;
}

void TFicheAffListeGroupeGEP::Actualiser(std::int32_t) {
  const std::uint32_t etablissement = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  PanelTitre->SetCaption(Traduire("FicGepTitreListeGroupes") + " " + GEPStruc::NomSourceGEP());
  DonneesExportees->setText(VersQString(WinGroupeDeTravailGEP::TexteDonneesExportees()));
  // The list beside it shows the same establishment's links.
  if (const TCompositionAffichage* c = WinAffichage::CompositionCourante();
      c && c->Liste && c->GenreListe == 5)
    c->Liste->Actualiser(0);
  // Groups and divisions share this vector, so two groups of three divisions each make 8 rows
  // while the caption shows 2.
  lignes_ = AGG::LignesGroupesGEP(etablissement);
  // The caption counts the GEP groups, not their divisions.
  if (TInfosLibelle* legende = ListeGroupeGEP->GetLibelleExtraction())
    legende->SetCaption(Format("%d", static_cast<std::int64_t>(AGG::NombreGroupes(lignes_))));
  // The old selection is dropped before the new count is set, since its position referred to the
  // previous rows.
  ListeGroupeGEP->ViderSelection();
  ListeGroupeGEP->InitialiserLignes(static_cast<int>(lignes_.size()));
  ListeGroupeGEP->Invalider();
  Disposer();
}

std::int32_t TFicheAffListeGroupeGEP::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return TaillesNecessairesGroupes[IndiceLargeurGroupes(taille)];
}

void TFicheAffListeGroupeGEP::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                 const TRectAffichage& rect) {
  // The base class goes first, as Disposer reads the panel and Taille() rather than these
  // arguments.
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  const bool visible = ListeGroupeGEP->isVisible();
  ListeGroupeGEP->hide();
  QFont f = ListeGroupeGEP->font();
  f.setPointSize(taille.TaillePolice);
  ListeGroupeGEP->setFont(f);
  ListeGroupeGEP->SetDefaultRowHeight(taille.HauteurLigne);
  if (visible) ListeGroupeGEP->show();
  Disposer();
}

void TFicheAffListeGroupeGEP::Disposer() {
  const int largeur = PanelPrincipal->width(), hauteur = PanelPrincipal->height();
  const int l = LargeursGroupeGEPAff[IndiceLargeurGroupes(Taille())];
  ListeGroupeGEP->SetLargeurColonne(1, l);
  // The title and the list share this width. At size 4 it is 190 + 4 = 194, but a panel 150 wide
  // limits it to 150, and it never goes below 0.
  const int besoin = std::min(l + 4, std::max(largeur, 0));
  PanelTitre->setGeometry(0, 0, besoin, 20);
  DonneesExportees->setGeometry(0, 22, 500, 20);
  // The list starts right under the export caption, at 22 + 20; a panel lower than that gives it
  // no height.
  const int haut = 42;
  ListeGroupeGEP->setGeometry(0, haut, besoin, std::max(hauteur - haut, 0));
}

namespace FicAffListeGroupeGEP {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffGroupes);
  // The three names are the key under which the tree finds this form; the function creates a new
  // one at each call.
  WinArborescenceZEM::EnregistrerFiche(
      "GEP", "GROUPE", "LISTE",
      {"TFicheAffListeGroupeGEP", [] { return new TFicheAffListeGroupeGEP; }});
}

void Finaliser() {}

}  // namespace FicAffListeGroupeGEP
}  // namespace zem
