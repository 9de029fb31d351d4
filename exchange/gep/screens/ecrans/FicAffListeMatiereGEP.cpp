/*
 * Shows an establishment's GEP subjects in one list and, to its right, the formations and
 * modalities of the subject selected. Entrer defines the columns, then Actualiser reads matieres_
 * and ends in ListeMatiereGEPSurSelection, which reads mefs_. The painters index these two vectors
 * when a cell is drawn, so a change to either must be followed by InitialiserLignes with its new
 * size. Disposer lays out the panel and runs again after a refresh or a change of place.
 */
#include "exchange/gep/screens/ecrans/FicAffListeMatiereGEP.h"

#include <QLabel>

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"

namespace zem {

namespace DAffListeMatiereGEP {

using Traduction::Traduire;
namespace A = WinAffListeMatiereGEP;

const Traduction::TTexte TextesAff[] = {
    {"FicGepTitreCorrespondancesGEP", "Correspondances avec"},
    {"FicGEPMEF", "MEF"},
    {"FicGEPModalites", "Modalités"},
    {"FicAffListeMatiereGEPMod", "Mod."},
};

// The widths by width size 1 to 7.
using TLargeursAff = std::array<int, 7>;
constexpr TLargeursAff LargeursCodeAff{50, 50, 50, 60, 65, 70, 75};
constexpr TLargeursAff LargeursLibelleAff{65, 65, 75, 120, 170, 217, 264};
constexpr TLargeursAff LargeursMEF{50, 50, 50, 100, 85, 85, 75};
constexpr TLargeursAff LargeursModalites{35, 50, 50, 50, 50, 50, 53};
// The width asked for need not equal the sum of the columns: at size 1 the two lists and their gap
// take 268 against 255 asked, at size 3 they take 293 against 320. Disposer settles the
// difference.
constexpr TLargeursAff TaillesNecessaires{255, 280, 320, 390, 445, 450, 555};

constexpr int HauteurTitre = 20, HauteurExport = 20, LargeurExport = 500, Ecart = 10;

// Clamped before the subtraction, so that a size outside 1 to 7 still gives a valid index: 0 gives
// 0, and 9 gives 6.
std::size_t IndiceLargeur(const TypeTailleAffichage& t) {
  return static_cast<std::size_t>(std::clamp(t.IndiceLargeur, 1, 7) - 1);
}

// Draws one text cell for both lists. Selection ranks count from 1 and leave out the fixed rows:
// with one fixed row, grid row 3 is rank 3 - 1 + 1 = 3. The secondary colour is set before the
// text is written; a selected row, or a file in consultation, keeps the brush the list has set.
void Cellule(TZemCustomList& l, int ligne, const QRect& r, const std::string& texte) {
  if (!l.EstSelectionnee(ligne - l.FixedRows() + 1) && !WinFichier::EnConsultation())
    l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  l.Canvas().EcrireTexteCellule(r, 3, 1, texte, DT_LEFT | DT_VCENTER);
}

TFicheAffListeMatiereGEP* InstanceAff = nullptr;

}  // namespace DAffListeMatiereGEP

using namespace DAffListeMatiereGEP;

TFicheAffListeMatiereGEP::TFicheAffListeMatiereGEP(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffListeMatiereGEP"));
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  DefinirPanneauPrincipal(PanelPrincipal);
  PanelTitre = new TXeSkinPanelTitre(PanelPrincipal);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetBoutonFermer(false);
  DonneesExportees = new QLabel(PanelPrincipal);
  DonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
  ListeMatiereGEP = new TXeSkinListe(PanelPrincipal);
  ListeMatiereGEP->setObjectName(QStringLiteral("ListeMatiereGEP"));
  ListeMatiereMEFS = new TXeSkinListe(PanelPrincipal);
  ListeMatiereMEFS->setObjectName(QStringLiteral("ListeMatiereMEFS"));
  XeSkinListeSimple::Preparer(*ListeMatiereGEP, 19, 1, true);
  TZemOptions o = ListeMatiereGEP->GetZemOptions();
  // One subject at a time: the second list shows the formations of a single subject, and only
  // LigneSelectionnee(1) is read.
  o.Exclure(AvecMultiSelec);
  ListeMatiereGEP->SetZemOptions(o);
  XeSkinListeSimple::Preparer(*ListeMatiereMEFS, 19, 1, false);
  ListeMatiereGEP->SurSelection = [this](TZemCustomList&) { ListeMatiereGEPSurSelection(); };
  ListeMatiereGEP->ShowHint = true;
  // Only the label column has a hint. Rows count from 1 here, so row 1 reads matieres_[0]; a title
  // row or a row past the end gives an empty string.
  ListeMatiereGEP->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) {
    if (colonne != 2 || ligne <= 0 || static_cast<std::size_t>(ligne) > matieres_.size())
      return std::string();
    return A::LibelleMatiereGEP(matieres_[static_cast<std::size_t>(ligne - 1)]);
  };
  InstanceAff = this;
}

TFicheAffListeMatiereGEP::~TFicheAffListeMatiereGEP() {
  if (InstanceAff == this) InstanceAff = nullptr;
}

// The old columns are removed first because Entrer calls this at each entry, and adding alone
// would pile up duplicates. The painters check the rank against the vector's present size, so a
// fixed row, or a cell drawn after Sortir has emptied the vectors, draws nothing.
void TFicheAffListeMatiereGEP::DefinirColonnes() {
  TXeSkinListe& g = *ListeMatiereGEP;
  g.SupprimerColonnes();
  const std::size_t t = IndiceLargeur(Taille());
  g.AjouterColonne(
      "1", LargeursCodeAff[t],
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGepTitreListeCodeMatiere"));
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows();
        if (rang < 0 || static_cast<std::size_t>(rang) >= matieres_.size()) return;
        Cellule(
            l, ligne, r,
            std::string(WinMatiereGEP::CodeMatiereGEP(matieres_[static_cast<std::size_t>(rang)])));
      },
      nullptr, {});
  g.AjouterColonne(
      "2", LargeursLibelleAff[t],
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGepTitreListeLibelleMatiere"));
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows();
        if (rang < 0 || static_cast<std::size_t>(rang) >= matieres_.size()) return;
        Cellule(l, ligne, r, A::LibelleMatiereGEP(matieres_[static_cast<std::size_t>(rang)]));
      },
      nullptr, {});

  TXeSkinListe& m = *ListeMatiereMEFS;
  m.SupprimerColonnes();
  // Makes a row painter for one text field of TLigneMEF. The pointer to member is captured by
  // value, since the painter runs after this function has returned. The third column cannot use
  // it, as TexteModalites has to compute its text.
  const auto cellule = [this](std::string A::TLigneMEF::*champ) {
    return [this, champ](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      const int rang = ligne - l.FixedRows();
      if (rang < 0 || static_cast<std::size_t>(rang) >= mefs_.size()) return;
      Cellule(l, ligne, r, mefs_[static_cast<std::size_t>(rang)].*champ);
    };
  };
  m.AjouterColonne("1", LargeursMEF[t],
                   [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
                     TPanneauxCorrespondanceGEP::DessinerTitre(l, r, Traduire("FicGEPMEF"));
                   },
                   nullptr, cellule(&A::TLigneMEF::Code), nullptr, {});
  m.AjouterColonne(
      "2", LargeursMEF[t],
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) { TPanneauxCorrespondanceGEP::DessinerTitre(l, r, "Code2"); },
      nullptr, cellule(&A::TLigneMEF::Code2), nullptr, {});
  m.AjouterColonne(
      "3", LargeursModalites[t],
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        const std::string long_ = Traduire("FicGEPModalites");
        // The short title when the long one and its margins do not fit.
        TPanneauxCorrespondanceGEP::DessinerTitre(l, r,
              l.Canvas().LargeurTexte(long_) + 10 > r.width() ? Traduire("FicAffListeMatiereGEPMod")
                                                              : long_);
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows();
        if (rang < 0 || static_cast<std::size_t>(rang) >= mefs_.size()) return;
        Cellule(l, ligne, r, A::TexteModalites(mefs_[static_cast<std::size_t>(rang)].Modalites));
      },
      nullptr, {});
}

void TFicheAffListeMatiereGEP::Entrer() {
  actif_ = true;
  DefinirColonnes();
  Actualiser(0);
}

void TFicheAffListeMatiereGEP::Sortir() {
  matieres_.clear();
  mefs_.clear();
  actif_ = false;
}

// The mode is ignored: a call reloads everything. The selection is cleared because a rank kept
// from the former rows could point to another subject. The handler is then called by hand, so the
// second list matches the empty selection without relying on an event.
void TFicheAffListeMatiereGEP::Actualiser(std::int32_t) {
  etablissement_ = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  const std::string source = GEPStruc::NomSourceGEP();
  PanelTitre->SetCaption(Traduire("FicGepTitreCorrespondancesGEP") + " " + source);
  DonneesExportees->setText(VersQString(WinGroupeDeTravailGEP::TexteDonneesExportees()));
  // The list beside it shows the same establishment's links.
  if (const TCompositionAffichage* c = WinAffichage::CompositionCourante();
      c && c->Liste && c->GenreListe == 1)
    c->Liste->Actualiser(0);
  matieres_ = A::MatieresGEP(etablissement_);
  ListeMatiereGEP->ViderSelection();
  ListeMatiereGEP->InitialiserLignes(static_cast<int>(matieres_.size()));
  ListeMatiereGEP->Invalider();
  Disposer();
  ListeMatiereGEPSurSelection();
}

void TFicheAffListeMatiereGEP::ListeMatiereGEPSurSelection() {
  const int ligne =
      ListeMatiereGEP->NombreLignesSelectionnees() > 0 ? ListeMatiereGEP->LigneSelectionnee(1) : 0;
  const std::uint32_t gep = ligne > 0 && static_cast<std::size_t>(ligne) <= matieres_.size()
                                ? matieres_[static_cast<std::size_t>(ligne - 1)]
                                : 0;
  mefs_ = A::MEFsDeMatiereGEP(gep);
  ListeMatiereMEFS->InitialiserLignes(static_cast<int>(mefs_.size()));
  ListeMatiereMEFS->Invalider();
}

std::int32_t TFicheAffListeMatiereGEP::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return TaillesNecessaires[IndiceLargeur(taille)];
}

// The base class goes first, since Disposer works from PanelPrincipal's size and Taille(), not
// from these arguments. The columns go back to their table widths before Disposer, which may then
// widen the first column of the formations.
void TFicheAffListeMatiereGEP::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                  const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  const std::size_t t = IndiceLargeur(taille);
  for (TXeSkinListe* l : {ListeMatiereGEP, ListeMatiereMEFS}) {
    const bool visible = l->isVisible();
    l->hide();
    QFont f = l->font();
    f.setPointSize(taille.TaillePolice);
    l->setFont(f);
    l->SetDefaultRowHeight(taille.HauteurLigne);
    if (visible) l->show();
  }
  ListeMatiereGEP->SetLargeurColonne(1, LargeursCodeAff[t]);
  ListeMatiereGEP->SetLargeurColonne(2, LargeursLibelleAff[t]);
  ListeMatiereMEFS->SetLargeurColonne(1, LargeursMEF[t]);
  ListeMatiereMEFS->SetLargeurColonne(2, LargeursMEF[t]);
  ListeMatiereMEFS->SetLargeurColonne(3, LargeursModalites[t]);
  Disposer();
}

void TFicheAffListeMatiereGEP::Disposer() {
  const int largeur = PanelPrincipal->width(), hauteur = PanelPrincipal->height();
  const std::size_t t = IndiceLargeur(Taille());
  int gauche = LargeursCodeAff[t] + LargeursLibelleAff[t] + 4;
  int droite = 2 * LargeursMEF[t] + LargeursModalites[t] + 4;
  // Positive when the panel is too narrow. At size 1 in 255 pixels: 119 + 139 + 10 - 255 = 13, so
  // the left list loses 7 and the right one 6, which gives 112 + 10 + 133 = 255.
  const int exces = gauche + droite + Ecart - largeur;
  if (exces > 0) {
    // Each list gives up half of what is missing.
    gauche = std::max(gauche - (exces + 1) / 2, 0);
    droite = std::max(droite - exces / 2, 0);
  } else {
    // The formations' list takes the spare width for its first column.
    droite = largeur - gauche - Ecart;
    // exces is zero or negative here, so subtracting it adds the spare width. At size 3 in 320
    // pixels it is -27: the right list takes 320 - 129 - 10 = 181 and its first column goes from
    // 50 to 77.
    ListeMatiereMEFS->SetLargeurColonne(1, std::max(LargeursMEF[t] - exces, LargeursMEF[t]));
  }
  PanelTitre->setGeometry(0, 0, gauche + Ecart + droite, HauteurTitre);
  DonneesExportees->setGeometry(0, HauteurTitre, LargeurExport, HauteurExport);
  const int haut = HauteurTitre + HauteurExport + 2;
  const int h = std::max(hauteur - haut, 0);
  ListeMatiereGEP->setGeometry(0, haut, gauche, h);
  ListeMatiereMEFS->setGeometry(gauche + Ecart, haut, droite, h);
}

namespace FicAffListeMatiereGEP {

// Must run before the display is opened: it registers the texts and, under the keys GEP, MAT and
// LISTE, the function that creates the form.
void Initialiser() {
  Traduction::AjouterTextes(TextesAff);
  WinArborescenceZEM::EnregistrerFiche(
      "GEP", "MAT", "LISTE",
      {"TFicheAffListeMatiereGEP", [] { return new TFicheAffListeMatiereGEP; }});
}

void Finaliser() {}

}  // namespace FicAffListeMatiereGEP
}  // namespace zem
