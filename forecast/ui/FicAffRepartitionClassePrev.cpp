/*
 * Shows planned classes against formations in two stacked lists that share one table, mefs_, and
 * one column numbering: column 0 for names, column k for the formation at index k-1.
 * RemplirTableau builds the table anew and sets up both lists from it. The drawing and editing
 * functions are free functions that receive just a list, a column and a row, so they reach the
 * table through the pointer fiche, which the constructor sets. An edit writes to the base, signals
 * the change and then asks for a general refresh; it doesn't touch the table in memory.
 */
#include "forecast/ui/FicAffRepartitionClassePrev.h"

#include <QCursor>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinMEF.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"

namespace zem {

namespace DRepartitionClassePrev {

using Traduction::Traduire;

const Traduction::TTexte TextesRepartitionClassePrev[] = {
    {"FicAffRepartitionClassePrevTitre", "Répartition des effectifs des formations par classe"},
    {"FicAffRepartitionClassePrevEffMef", "Effectif prévu"},
    {"FicAffRepartitionClassePrevTotal", "Total"},
    {"FicAffRepartitionClassePrevSur", "sur"},
    {"FicAffRepartitionClassePrevAucunMef", "La base ne contient aucun MEF"},
};

// In pixels, for both lists: the totals sit under their formations because the two lists have the
// same columns at the same width.
constexpr int LargeurColonne = 110;

// The display built last. The drawing functions depend on it, so the destructor has to empty it.
TFicheAffRepartitionClassePrev* fiche = nullptr;

// Null without a display, and also between its construction and the first RemplirTableau, since
// mefs_ starts empty.
const TMefsClassesPrev* Table() { return fiche ? fiche->MefsClassesPrev() : nullptr; }

// The formation of a column (from 1); null for column 0 or beyond.
const TLigneMefClassePrev* Formation(int col) {
  // With three formations, columns 1 to 3 give indexes 0 to 2 and column 4 gives null. The pointer
  // leads into the table, so it must not be kept across a RemplirTableau.
  const TMefsClassesPrev* t = Table();
  if (!t || col < 1 || col > static_cast<int>(t->Lignes.size())) return nullptr;
  return &t->Lignes[static_cast<std::size_t>(col - 1)];
}
const TMEF* MefDe(const TLigneMefClassePrev* l) {
  // Accepts null, so that callers can chain it on Formation(col) and test the result once.
  return l ? WinMEF::Unite().Vue().Si(l->NumeroMEF) : nullptr;
}
// The class of a data row (grid row 2 and below).
std::uint32_t ClasseDeLigne(int ligne) {
  // Rows 0 and 1 are titles, so row 2 is the class at index 0. The result 0 stands for "no class"
  // and is what callers test.
  const TMefsClassesPrev* t = Table();
  const int r = ligne - 2;
  if (!t || r < 0 || r >= static_cast<int>(t->ClassesConcernees().size())) return 0;
  return t->ClassesConcernees()[static_cast<std::size_t>(r)];
}

// Both the class head counts and the totals are right-aligned in this half, which keeps the
// figures in line from one list to the other. A cell 110 wide gives 55.
QRect MoitieGauche(const QRect& r) { return QRect(r.left(), r.top(), r.width() / 2, r.height()); }

// Callers do this last: a refresh may replace the table, and with it the formation pointers they
// hold.
void Actualiser() { WinAffichage::ActualiserAffichage(false, 0, 0, 1); }

// Row 0 carries the formation codes and row 1 their planned head counts, with its label in column
// 0. The corner cell of row 0 gets no text, since Formation(0) is null.
void DessinerTitreRepartition(TZemCustomList& l, int col, int ligne, TListZemDrawState,
                              const QRect& r) {
  TCanevas& cv = l.Canvas();
  // The canvas belongs to the list and serves the other cells too, so font and text colour are put
  // back at the end.
  const QFont avant = cv.Police;
  const TColor couleur = cv.CouleurPolice;
  if (ligne == 0) {
    if (const TMEF* m = MefDe(Formation(col))) {
      cv.Police.setBold(true);
      cv.EcrireTexteCellule(r, 3, 2, m->Code.str(), DT_CENTER);
    }
  } else if (col > 0) {
    // Row 1 holds values, not headings, hence black on white like data.
    cv.CouleurPinceau = clWhite;
    cv.CouleurPolice = clBlack;
    const TMEF* m = MefDe(Formation(col));
    cv.EcrireTexteCellule(r, 3, 2, m ? IntToStr(m->EffectifMEF) : std::string(), DT_RIGHT);
  } else {
    cv.Police.setBold(true);
    cv.EcrireTexteCellule(r, 3, 2, Traduire("FicAffRepartitionClassePrevEffMef"), DT_LEFT);
  }
  cv.Police = avant;
  cv.CouleurPolice = couleur;
}

void DessinerCelluleRepartition(TZemCustomList& l, int col, int ligne, TListZemDrawState,
                                const QRect& r) {
  TCanevas& cv = l.Canvas();
  const std::uint32_t classe = ClasseDeLigne(ligne);
  if (col == 0) {
    const QFont avant = cv.Police;
    cv.Police.setBold(true);
    cv.EcrireTexteCellule(r, 3, 2, classe ? WinClassePrev::NomClassePrev(classe) : std::string(),
                          DT_LEFT);
    cv.Police = avant;
    return;
  }
  const TLigneMefClassePrev* f = Formation(col);
  // -1 means that the class isn't linked to the formation, while 0 is a real link with nobody in
  // it. The first is painted as a plain block in the secondary colour, the second shows "0" and
  // can be edited.
  const std::int32_t e = f && classe ? f->EffectifDe(classe) : -1;
  if (e < 0) {
    cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
    cv.RemplirRect(r);
    return;
  }
  cv.RemplirRect(r);
  cv.EcrireTexteCelluleSansFond(MoitieGauche(r), 3, 2, IntToStr(e), DT_RIGHT);
}

// Draws "total sur planned" in three zones side by side. In a cell spanning pixels 0 to 109, the
// total takes 0 to 54, the word 55 to 84 and the planned count the remaining 25, from 85 to 109.
void DessinerTotal(TZemCustomList& l, int col, int, TListZemDrawState, const QRect& r) {
  TCanevas& cv = l.Canvas();
  const QFont avant = cv.Police;
  const TColor couleur = cv.CouleurPolice;
  cv.Police.setBold(true);
  cv.CouleurPolice = clWhite;
  cv.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&l).Couleurs[6];
  cv.RemplirRect(r);
  if (col == 0) {
    cv.EcrireTexteCelluleSansFond(r, 3, 2, Traduire("FicAffRepartitionClassePrevTotal"), DT_LEFT);
  } else if (const TLigneMefClassePrev* f = Formation(col)) {
    // Table() needs no test here: Formation returned a line, so the table exists. A negative
    // total, or a formation whose record isn't found, leaves the coloured cell without figures.
    const std::int32_t total = Table()->EffectifTotalMEF(*f);
    const TMEF* m = MefDe(f);
    if (total >= 0 && m) {
      const QRect gauche = MoitieGauche(r);
      cv.EcrireTexteCelluleSansFond(gauche, 3, 2, IntToStr(total), DT_RIGHT);
      const QRect sur(gauche.right() + 1, r.top(), 30, r.height());
      cv.EcrireTexteCelluleSansFond(sur, 0, 2, Traduire("FicAffRepartitionClassePrevSur"), DT_CENTER);
      const QRect reste(sur.right() + 1, r.top(), std::max(r.right() - sur.right(), 0), r.height());
      cv.EcrireTexteCelluleSansFond(reste, 3, 2, IntToStr(m->EffectifMEF), DT_RIGHT);
    }
  }
  cv.Police = avant;
  cv.CouleurPolice = couleur;
}

// Five digits: a head count goes up to 65535.
bool SaisirEffectif(TZemCustomList& l, int col, int ligne, std::int32_t depart,
                    std::int32_t& valeur) {
  TypeToucheDeValidation touche = tvAucune;
  std::string texte = IntToStr(depart);
  // A refused or empty entry returns false and leaves valeur as it was, so callers must not read
  // it then.
  if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 5, true, false, nullptr,
                                        touche, texte) ||
      texte.empty())
    return false;
  // Five digits can still exceed the limit: 70000 is brought down to 65535. Text that isn't a
  // number counts as 0.
  valeur = std::clamp(StrToIntDef(texte, 0), 0, 65535);
  return true;
}

// Edits the head count of one class in one formation. It gives up without writing in consultation
// mode, on the name column, outside the table, on a class not linked, and when the typed value
// equals the old one.
void EditerEffectifRepartition(TZemCustomList& l, int col, int ligne, bool& chainer,
                               TypeToucheDeValidation&) {
  chainer = false;
  if (WinFichier::EnConsultation() || col == 0) return;
  const std::uint32_t classe = ClasseDeLigne(ligne);
  const TLigneMefClassePrev* f = Formation(col);
  if (!classe || !f) return;
  const std::int32_t avant = f->EffectifDe(classe);
  // Links are made in the formations dialog, not here.
  if (avant < 0) return;
  // Copied out of the line before typing starts, because f points into a table that a refresh
  // replaces.
  const std::uint32_t mef = f->NumeroMEF;
  std::int32_t effectif = 0;
  if (!SaisirEffectif(l, col, ligne, avant, effectif) || effectif == avant) return;
  // The first call makes the link current and the second changes whichever link is current, so the
  // order matters. If either fails, the base isn't signalled as modified and nothing is refreshed.
  if (!WinRelationClassePrevMef::AllerALaRelationClassePrevMef(classe, mef) ||
      !WinRelationClassePrevMef::ModifierEffectifRelationClassePrevMefCourante(effectif))
    return;
  UniteTable::SignalerBaseModifiee();
  Actualiser();
}

}  // namespace DRepartitionClassePrev

namespace DRC = DRepartitionClassePrev;

// Builds the controls without data: mefs_ stays null until Entrer or Actualiser runs, which is why
// the resize handlers test it.
TFicheAffRepartitionClassePrev::TFicheAffRepartitionClassePrev(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffRepartitionClassePrev"));
  setWindowTitle(VersQString(Traduction::Traduire("FicAffRepartitionClassePrevTitre")));
  PanelFenetreRepartitionClassePrev = new TXeSkinPanel(this);
  PanelFenetreRepartitionClassePrev->setObjectName(QStringLiteral("PanelFenetreRepartitionClassePrev"));
  DefinirPanneauPrincipal(PanelFenetreRepartitionClassePrev);
  // Without formations the lists are hidden and the label has a fixed place, so there is nothing
  // to lay out.
  PanelFenetreRepartitionClassePrev->OnPreResize = [this](TZemCustomPanel&) {
    if (mefs_ && !mefs_->Lignes.empty()) DisposerListes();
  };
  XePanelTitreRepartition = new TXeSkinPanelTitre(PanelFenetreRepartitionClassePrev);
  XePanelTitreRepartition->setObjectName(QStringLiteral("XePanelTitreRepartition"));
  ListeRepartition = new TXeSkinListe(PanelFenetreRepartitionClassePrev);
  ListeRepartition->setObjectName(QStringLiteral("ListeRepartition"));
  ListeRepartition->SetXeSkinData(Habillage(1));
  ListeTotal = new TXeSkinListe(PanelFenetreRepartitionClassePrev);
  ListeTotal->setObjectName(QStringLiteral("ListeTotal"));
  ListeTotal->SetXeSkinData(Habillage(1));
  LabelAucunMef = new QLabel(PanelFenetreRepartitionClassePrev);
  LabelAucunMef->setObjectName(QStringLiteral("LabelAucunMef"));
  LabelAucunMef->setText(VersQString(Traduction::Traduire("FicAffRepartitionClassePrevAucunMef")));
  LabelAucunMef->hide();
  ListeRepartition->OnDblClick = [this](TZemCustomList&) { ListeRepartitionDblClick(); };
  // The horizontal bar is on the total list, so its first visible column is passed to the list
  // above. Without this the totals would stand under other formations after scrolling.
  ListeTotal->OnTopLeftChanged = [this](TZemCustomList&) {
    ListeRepartition->SetLeftCol(ListeTotal->GetLeftCol());
    ListeRepartition->Invalider();
  };
  // Asked at the time of the edit, so it follows the current mode even if the columns were set up
  // under another one.
  const auto edition = [](TZemCustomList&, TListCoord) { return !WinFichier::EnConsultation(); };
  ListeRepartition->SurRequeteModification = edition;
  ListeTotal->SurRequeteModification = edition;
  // Typing in a cell is the only action: no row stays selected.
  ListeRepartition->SurSelection = [](TZemCustomList& l) { l.ViderSelection(); };
  ListeTotal->SurSelection = [](TZemCustomList& l) { l.ViderSelection(); };
  DRC::fiche = this;
}

TFicheAffRepartitionClassePrev::~TFicheAffRepartitionClassePrev() {
  // If a newer display has already taken the pointer, destroying this one must leave it in place.
  if (DRC::fiche == this) DRC::fiche = nullptr;
}

void TFicheAffRepartitionClassePrev::Entrer() {
  XePanelTitreRepartition->SetCaption(TitreAvecRessource(std::string(), 1, std::string()));
  Actualiser(0);
}

void TFicheAffRepartitionClassePrev::Actualiser(std::int32_t) { RemplirTableau(); }

// Used to apply the font size to both the widgets and their canvases; the size returned is 0 in
// every case. The floor of 1 is there because Qt rejects point sizes of 0 or less.
std::int32_t TFicheAffRepartitionClassePrev::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  for (TXeSkinListe* l : {ListeRepartition, ListeTotal}) {
    QFont police = l->font();
    police.setPointSize(std::max(taille.TaillePolice, 1));
    l->setFont(police);
    l->GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  }
  return 0;
}

void TFicheAffRepartitionClassePrev::RemplirTableau() {
  // The assignment destroys the previous table, so both lists are given the new address straight
  // away, before anything can draw from the old one.
  mefs_ = std::make_unique<TMefsClassesPrev>(std::vector<std::uint32_t>{}, 0);
  ListeRepartition->SetObjetAssocie(mefs_.get());
  ListeTotal->SetObjetAssocie(mefs_.get());
  ListeRepartition->hide();
  ListeTotal->hide();
  if (mefs_->Lignes.empty()) {
    LabelAucunMef->setGeometry(10, 40, 400, 24);
    LabelAucunMef->show();
    return;
  }
  LabelAucunMef->hide();
  const bool consultation = WinFichier::EnConsultation();
  for (TXeSkinListe* l : {ListeRepartition, ListeTotal}) {
    l->SupprimerColonnes();
    // The bound is inclusive: three formations make four columns, ColMef0 for the names and
    // ColMef1 to ColMef3 for the formations.
    for (std::size_t k = 0; k <= mefs_->Lignes.size(); ++k) {
      const std::string nom = Format("ColMef%d", static_cast<std::int64_t>(k));
      if (l == ListeRepartition)
        l->AjouterColonne(nom, DRC::LargeurColonne, &DRC::DessinerTitreRepartition, {},
                          &DRC::DessinerCelluleRepartition,
                          consultation ? TProcEditionColonne() : &DRC::EditerEffectifRepartition, "");
      else
        l->AjouterColonne(nom, DRC::LargeurColonne, {}, {}, &DRC::DessinerTotal, {}, "");
    }
    TListOptions options = l->GetOptions();
    for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
    l->SetOptions(options);
    TZemOptions o = l->GetZemOptions();
    consultation ? o.Exclure(AvecModification) : o.Inclure(AvecModification);
    l->SetZemOptions(o);
    l->SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
    l->SetFixedCols(1);
  }
  // Must agree with the 2 subtracted in ClasseDeLigne and with the two rows drawn by
  // DessinerTitreRepartition.
  ListeRepartition->SetFixedRows(2);
  ListeRepartition->SetScrollBars(TScrollStyle::ssVertical);
  ListeRepartition->InitialiserLignes(static_cast<int>(mefs_->ClassesConcernees().size()), 2, 0);
  ListeTotal->SetFixedRows(0);
  ListeTotal->SetScrollBars(TScrollStyle::ssHorizontal);
  // A single row without a title, which is why DessinerTotal ignores its row argument.
  ListeTotal->SetRowCount(1);
  // Comes after the columns and rows are set, since the layout asks the lists for the size they
  // need.
  DisposerListes();
  ListeRepartition->show();
  ListeTotal->show();
  ListeRepartition->Invalider();
  ListeTotal->Invalider();
}

// The total list gets its height first and the class list what is left. With a panel 300 high, a
// title of 22 and a total of 40, at most 300 - 22 - 40 - 5 = 233 remains: the class list runs from
// 27 and the total list starts at 259, overlapping it by one pixel.
void TFicheAffRepartitionClassePrev::DisposerListes() {
  QWidget* p = PanelFenetreRepartitionClassePrev;
  const int titre = std::max(XePanelTitreRepartition->sizeHint().height(), 22);
  const int largeur = std::min(ListeRepartition->LargeurNecessaire(), p->width());
  const int hauteurTotal = std::min(ListeTotal->HauteurNecessaire(), p->height());
  XePanelTitreRepartition->setGeometry(0, 0, std::max(largeur, 200), titre);
  const int hauteur =
      std::max(std::min(ListeRepartition->HauteurNecessaire(), p->height() - titre - hauteurTotal - 5),
               0);
  ListeRepartition->setGeometry(0, titre + 5, largeur, hauteur);
  ListeTotal->setGeometry(0, titre + 5 + hauteur - 1, std::max(largeur - 17 + 1, 0), hauteurTotal);
}

void TFicheAffRepartitionClassePrev::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  if (mefs_ && !mefs_->Lignes.empty()) DisposerListes();
}

// Handles the planned head counts, which sit in a title row and so aren't reached by the cell
// editing of the data rows.
void TFicheAffRepartitionClassePrev::ListeRepartitionDblClick() {
  if (WinFichier::EnConsultation() || !mefs_) return;
  TZemCustomList& l = *ListeRepartition->ListeInterne();
  TInfosDessinListe infos;
  ListeRepartition->CalculerInfosDessin(infos);
  // The handler receives no position, so the cell is found from the mouse cursor, converted to the
  // coordinates of the inner list's viewport.
  const QPoint p = l.viewport()->mapFromGlobal(QCursor::pos());
  TListCoord cellule{-1, -1};
  ListeRepartition->CelluleEnPoint(p.x(), p.y(), cellule, infos);
  // Grid row 1 is the planned head count row; column 0 is its label. The starting value of -1 is
  // refused here as well.
  if (cellule.Y != 1 || cellule.X < 1) return;
  const TLigneMefClassePrev* f = DRC::Formation(cellule.X);
  const TMEF* m = DRC::MefDe(f);
  if (!m) return;
  const std::uint32_t mef = f->NumeroMEF;
  std::int32_t effectif = 0;
  if (!DRC::SaisirEffectif(l, cellule.X, cellule.Y, m->EffectifMEF, effectif) ||
      effectif == m->EffectifMEF)
    return;
  // A failed write ends here, with neither the modification signal nor the refresh.
  if (!WinMEF::ModifierEffectifMEFMEF(mef, effectif)) return;
  UniteTable::SignalerBaseModifiee();
  DRC::Actualiser();
}

namespace FicAffRepartitionClassePrev {

// Texts are registered before the form, whose constructor already translates its title. The form
// itself is made when the factory is called.
void Initialiser() {
  Traduction::AjouterTextes(DRC::TextesRepartitionClassePrev);
  WinArborescenceZEM::EnregistrerFiche(
      "PREV", "CLASSEPREV", "TAB",
      {"TFicheAffRepartitionClassePrev", [] { return new TFicheAffRepartitionClassePrev; }});
}

}  // namespace FicAffRepartitionClassePrev
}  // namespace zem
