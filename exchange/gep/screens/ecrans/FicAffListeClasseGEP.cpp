/*
 * Shows the divisions of the current GEP establishment in one list and the subjects of the
 * selected division in a second. Entrer defines the columns, then Actualiser loads divisions_ and
 * clears the selection, and ListeClasseGEPSurSelection derives matieres_ from the selected row.
 * Cells and hints read these two vectors at the moment they are asked for, data row n being
 * element n - 1, so each load replaces the vector before setting the row count of its list.
 * Disposer computes the geometry from the width tables and the size of the panel.
 */
#include "exchange/gep/screens/ecrans/FicAffListeClasseGEP.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinAffListeMatiereGEP.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "framework/Traduction.h"
#include "model/resources/WinDivisionGEP.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"

namespace zem {

namespace DAffListeClasseGEP {

using Traduction::Traduire;
namespace AGC = WinAffListeClasseGEP;

const Traduction::TTexte TextesAffClasses[] = {
    {"FicAffListeClasseGepDetail", "Matières enseignées"},
    {"FicAffListeClasseGEPMod", "Mod."},
};

// The widths by width size 1 to 7.
using TLargeursAffClasses = std::array<int, 7>;
constexpr TLargeursAffClasses LargeursDivision{57, 57, 57, 95, 135, 173, 180};
constexpr TLargeursAffClasses LargeursMEFsDivision{75, 75, 75, 150, 127, 127, 112};
constexpr TLargeursAffClasses LargeursCodeClasse{50, 50, 50, 60, 65, 70, 75};
constexpr TLargeursAffClasses LargeursLibelleClasse{65, 65, 75, 120, 170, 217, 264};
constexpr TLargeursAffClasses LargeursModalitesClasse{46, 66, 66, 66, 66, 66, 70};
// At each size this covers both lists and the gap of 10 between them. At size 4 the lists need 95
// + 150 + 4 = 249 and 60 + 120 + 66 + 4 = 250, so 509 with the gap, against 525 here. Widening a
// column means checking this table again.
constexpr TLargeursAffClasses TaillesNecessairesClasses{340, 370, 430, 525, 602, 679, 756};

constexpr int HauteurTitreClasses = 20, HauteurExportClasses = 20, LargeurExportClasses = 500;

std::size_t IndiceLargeurClasses(const TypeTailleAffichage& t) {
  // The size is brought into 1 to 7 before it becomes an index, so 0 reads the first entry and 9
  // the last, and no table is read out of its bounds.
  return static_cast<std::size_t>(std::clamp(t.IndiceLargeur, 1, 7) - 1);
}

// Data cells of unselected rows on the list's second colour, except in
// consultation.
void CelluleAffClasses(TZemCustomList& l, int ligne, const QRect& r, const std::string& texte) {
  if (!l.EstSelectionnee(ligne - l.FixedRows() + 1) && !WinFichier::EnConsultation())
    l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  l.Canvas().EcrireTexteCellule(r, 3, 1, texte, DT_LEFT | DT_VCENTER);
}

// The needed widths of the two lists at a width size.
int LargeurDivisions(std::size_t t) { return LargeursDivision[t] + LargeursMEFsDivision[t] + 4; }
int LargeurMatieres(std::size_t t) {
  return LargeursCodeClasse[t] + LargeursLibelleClasse[t] + LargeursModalitesClasse[t] + 4;
}

}  // namespace DAffListeClasseGEP

using namespace DAffListeClasseGEP;

TFicheAffListeClasseGEP::TFicheAffListeClasseGEP(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffListeClasseGEP"));
  // The panel belongs to the form and the other widgets to the panel, so Qt deletes them all with
  // the form and no destructor is needed.
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  DefinirPanneauPrincipal(PanelPrincipal);
  TitreListeClasseGEP = new TXeSkinPanelTitre(PanelPrincipal);
  TitreListeClasseGEP->setObjectName(QStringLiteral("TitreListeClasseGEP"));
  TitreListeClasseGEP->SetBoutonFermer(false);
  TitreListeMEF = new TXeSkinPanelTitre(PanelPrincipal);
  TitreListeMEF->setObjectName(QStringLiteral("TitreListeMEF"));
  TitreListeMEF->SetBoutonFermer(false);
  DonneesExportees = new QLabel(PanelPrincipal);
  DonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
  ListeClasseGEP = new TXeSkinListe(PanelPrincipal);
  ListeClasseGEP->setObjectName(QStringLiteral("ListeClasseGEP"));
  ListeClasseMEFS = new TXeSkinListe(PanelPrincipal);
  ListeClasseMEFS->setObjectName(QStringLiteral("ListeClasseMEFS"));
  XeSkinListeSimple::Preparer(*ListeClasseGEP, 19, 1, true);
  // Selecting several rows is switched off because the second list details one division: the
  // selection handler reads the first selected row and no other.
  TZemOptions o = ListeClasseGEP->GetZemOptions();
  o.Exclure(AvecMultiSelec);
  ListeClasseGEP->SetZemOptions(o);
  XeSkinListeSimple::Preparer(*ListeClasseMEFS, 19, 1, false);
  ListeClasseGEP->SurSelection = [this](TZemCustomList&) { ListeClasseGEPSurSelection(); };
  ListeClasseGEP->ShowHint = true;
  ListeClasseGEP->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) {
    if (colonne != 2 || ligne <= 0 || static_cast<std::size_t>(ligne) > divisions_.size())
      return std::string();
    return AGC::TexteMEFsDeDivision(divisions_[static_cast<std::size_t>(ligne - 1)]);
  };
  ListeClasseMEFS->ShowHint = true;
  // Each hint gives the same text as the cell drawn by DefinirColonnes, for a column too narrow to
  // show it whole. The two must choose the same value for the same column number.
  ListeClasseMEFS->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) {
    if (ligne <= 0 || static_cast<std::size_t>(ligne) > matieres_.size()) return std::string();
    const AGC::TLigneMatiere& m = matieres_[static_cast<std::size_t>(ligne - 1)];
    switch (colonne) {
      case 1:
        return m.Code;
      case 2:
        return WinAffListeMatiereGEP::LibelleMatiereGEP(m.MatiereGEP);
      case 3:
        return WinAffListeMatiereGEP::TexteModalites(m.Modalites);
      default:
        return std::string();
    }
  };
}

void TFicheAffListeClasseGEP::DefinirColonnes() {
  const std::size_t t = IndiceLargeurClasses(Taille());
  TXeSkinListe& d = *ListeClasseGEP;
  // Entrer comes here at each entry, so the former columns are removed first; otherwise they would
  // pile up.
  d.SupprimerColonnes();
  // Builds the drawing function of a column, for the name or for the formations. It captures the
  // form and not the rows, so reloaded divisions appear without defining the columns again.
  const auto division = [this](bool mefs) {
    return [this, mefs](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      const int rang = ligne - l.FixedRows();
      // A repaint can ask for a row that has gone: Sortir empties the vector without changing the
      // row count of the list.
      if (rang < 0 || static_cast<std::size_t>(rang) >= divisions_.size()) return;
      const std::uint32_t n = divisions_[static_cast<std::size_t>(rang)];
      // The division is looked up by number when painting; if it is not found, the name cell is
      // drawn empty.
      const TDivisionGEP* v = WinDivisionGEP::Unite().Vue().Si(n);
      CelluleAffClasses(l, ligne, r,
                        mefs ? AGC::TexteMEFsDeDivision(n) : (v ? v->Nom.str() : std::string()));
    };
  };
  d.AjouterColonne("1", LargeursDivision[t],
                   [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
                     TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGepTitreListeNomRessource"));
                   },
                   nullptr, division(false), nullptr, {});
  d.AjouterColonne("2", LargeursMEFsDivision[t],
                   [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
                     TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGEPMEF"));
                   },
                   nullptr, division(true), nullptr, {});

  TXeSkinListe& m = *ListeClasseMEFS;
  m.SupprimerColonnes();
  // The same scheme for the subjects: column 1 is the code, 2 the label, and any other number the
  // modalities.
  const auto matiere = [this](int colonne) {
    return [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      const int rang = ligne - l.FixedRows();
      if (rang < 0 || static_cast<std::size_t>(rang) >= matieres_.size()) return;
      const AGC::TLigneMatiere& v = matieres_[static_cast<std::size_t>(rang)];
      CelluleAffClasses(l, ligne, r,
                        colonne == 1   ? v.Code
                        : colonne == 2 ? WinAffListeMatiereGEP::LibelleMatiereGEP(v.MatiereGEP)
                                       : WinAffListeMatiereGEP::TexteModalites(v.Modalites));
    };
  };
  m.AjouterColonne("1", LargeursCodeClasse[t],
                   [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
                     TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGepTitreListeCodeMatiere"));
                   },
                   nullptr, matiere(1), nullptr, {});
  m.AjouterColonne("2", LargeursLibelleClasse[t],
                   [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
                     TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGepTitreListeLibelleMatiere"));
                   },
                   nullptr, matiere(2), nullptr, {});
  m.AjouterColonne("3", LargeursModalitesClasse[t],
                   [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
                     const std::string long_ = Traduire("FicGEPModalites");
                     // The short title when the long one and its margins do not fit.
                     TPanneauxCorrespondanceGEP::DessinerTitre(l, r,
                                     l.Canvas().LargeurTexte(long_) + 10 > r.width()
                                         ? Traduire("FicAffListeClasseGEPMod")
                                         : long_);
                   },
                   nullptr, matiere(3), nullptr, {});
}

void TFicheAffListeClasseGEP::Entrer() {
  actif_ = true;
  TitreListeMEF->SetCaption(Traduire("FicAffListeClasseGepDetail"));
  // The columns have to exist before Actualiser, which ends in Disposer setting their widths by
  // number.
  DefinirColonnes();
  Actualiser(0);
}

void TFicheAffListeClasseGEP::Sortir() {
  divisions_.clear();
  matieres_.clear();
  actif_ = false;
}

void TFicheAffListeClasseGEP::Actualiser(std::int32_t) {
  etablissement_ = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  // The title is built again at each refresh because it contains the name of the source, which
  // belongs to the imported data.
  TitreListeClasseGEP->SetCaption(Traduire("FicGepTitreListeClasses") + " " +
                                  GEPStruc::NomSourceGEP());
  DonneesExportees->setText(VersQString(WinGroupeDeTravailGEP::TexteDonneesExportees()));
  // The list beside it shows the same establishment's links.
  if (const TCompositionAffichage* c = WinAffichage::CompositionCourante();
      c && c->Liste && c->GenreListe == 3)
    c->Liste->Actualiser(0);
  // The new rows are in place before the row count is set, so that the list never announces more
  // rows than the vector holds. The selection is cleared because its position referred to the
  // former rows.
  divisions_ = AGC::DivisionsGEP(etablissement_);
  ListeClasseGEP->ViderSelection();
  ListeClasseGEP->InitialiserLignes(static_cast<int>(divisions_.size()));
  ListeClasseGEP->Invalider();
  Disposer();
  // Called directly, so the subjects are refreshed whether or not clearing the selection raises
  // the event.
  ListeClasseGEPSurSelection();
}

void TFicheAffListeClasseGEP::ListeClasseGEPSurSelection() {
  const int ligne =
      ListeClasseGEP->NombreLignesSelectionnees() > 0 ? ListeClasseGEP->LigneSelectionnee(1) : 0;
  // Selected row 2 gives divisions_[1]. The number 0 stands for no division, when nothing is
  // selected or the row lies past the vector.
  const std::uint32_t division = ligne > 0 && static_cast<std::size_t>(ligne) <= divisions_.size()
                                     ? divisions_[static_cast<std::size_t>(ligne - 1)]
                                     : 0;
  matieres_ = AGC::MatieresDeDivision(division);
  if (const TDivisionGEP* d = division ? WinDivisionGEP::Unite().Vue().Si(division) : nullptr)
    TitreListeMEF->SetCaption(d->Nom.str() + " - " + Traduire("FicAffListeClasseGepDetail"));
  ListeClasseMEFS->InitialiserLignes(static_cast<int>(matieres_.size()));
  ListeClasseMEFS->Invalider();
}

std::int32_t TFicheAffListeClasseGEP::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // Answers for the size passed, which may differ from the current one that Disposer reads through
  // Taille().
  return TaillesNecessairesClasses[IndiceLargeurClasses(taille)];
}

void TFicheAffListeClasseGEP::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                 const TRectAffichage& rect) {
  // The base class places the form first, because Disposer takes no argument and works from
  // Taille() and the dimensions of the panel.
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  for (TXeSkinListe* l : {ListeClasseGEP, ListeClasseMEFS}) {
    const bool visible = l->isVisible();
    l->hide();
    // Qt returns a copy of the font, so the new size takes effect only at setFont.
    QFont f = l->font();
    f.setPointSize(taille.TaillePolice);
    l->setFont(f);
    l->SetDefaultRowHeight(taille.HauteurLigne);
    if (visible) l->show();
  }
  Disposer();
}

void TFicheAffListeClasseGEP::Disposer() {
  const int largeur = PanelPrincipal->width(), hauteur = PanelPrincipal->height();
  const std::size_t t = IndiceLargeurClasses(Taille());
  // The columns go back to their table widths first. An earlier call may have widened the code and
  // the label, and a panel made narrower since would otherwise keep those widths.
  ListeClasseGEP->SetLargeurColonne(1, LargeursDivision[t]);
  ListeClasseGEP->SetLargeurColonne(2, LargeursMEFsDivision[t]);
  ListeClasseMEFS->SetLargeurColonne(1, LargeursCodeClasse[t]);
  ListeClasseMEFS->SetLargeurColonne(2, LargeursLibelleClasse[t]);
  ListeClasseMEFS->SetLargeurColonne(3, LargeursModalitesClasse[t]);
  int gauche = LargeurDivisions(t), droite = LargeurMatieres(t);
  if (largeur < gauche + droite + 10) {
    // Each window gives up half of what is missing.
    const int retrait = (gauche + droite + 11 - largeur) / 2;
    gauche = std::max(gauche - retrait, 0);
    droite = std::max(droite - retrait, 0);
  } else {
    // The subjects' code and label share the spare width equally.
    const int libre = largeur - gauche - 10 - droite;
    ListeClasseMEFS->SetLargeurColonne(1, LargeursCodeClasse[t] + libre / 2);
    ListeClasseMEFS->SetLargeurColonne(2, LargeursLibelleClasse[t] + libre - libre / 2);
    droite = largeur - gauche - 10;
  }
  TitreListeClasseGEP->setGeometry(0, 0, gauche, HauteurTitreClasses);
  TitreListeMEF->setGeometry(gauche + 10, 0, droite, HauteurTitreClasses);
  DonneesExportees->setGeometry(0, HauteurTitreClasses + 3, LargeurExportClasses,
                                HauteurExportClasses);
  // The lists start at 20 + 3 + 20 + 5 = 48, under the titles and the export caption. With the
  // margin of 8 at the bottom, a panel of 56 or less gives them a height of 0 instead of a
  // negative one.
  const int haut = HauteurTitreClasses + 3 + HauteurExportClasses + 5;
  const int h = std::max(hauteur - haut - 8, 0);
  ListeClasseGEP->setGeometry(0, haut, gauche, h);
  ListeClasseMEFS->setGeometry(gauche + 10, haut, droite, h);
}

namespace FicAffListeClasseGEP {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffClasses);
  // Registers a function that creates the form, so nothing is built until it is called. The form
  // it returns has no parent yet.
  WinArborescenceZEM::EnregistrerFiche("GEP", "CLA", "LISTE", {"TFicheAffListeClasseGEP", [] {
                                                                 return new TFicheAffListeClasseGEP;
                                                               }});
}

void Finaliser() {}

}  // namespace FicAffListeClasseGEP
}  // namespace zem
