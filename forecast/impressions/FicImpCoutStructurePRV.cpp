/*
 * Prints the costs of the structure as a table whose levels are split into strips when they do not
 * fit the page width. The window chooses the figures, and PreparerLignes sets the page, has the
 * lines built and gives the report its reading and column callbacks. Those callbacks share one
 * TImpressionCout, from which DessinerCout draws each cell of the current line.
 */
#include "forecast/impressions/FicImpCoutStructurePRV.h"

#include <algorithm>
#include <memory>

#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/impressions/WinImpCoutStructurePRV.h"
#include "forecast/ui/FicCoutStructurePRV.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WCo = WinImpCoutStructurePRV;
namespace CSCo = FicImpServiceClasse;

const Traduction::TTexte TextesFicImpCoutStructurePRV[] = {
    {"FicImpCoutStructurePRVBarTitreFenetre", "Impression des coûts de la structure"},
};

// Adds to the lines what DessinerCout needs to place a strip's column among all the levels.
struct TImpressionCout : TImpressionLignes<WCo::TLigneImpCout> {
  int ColonnesParPage = 0;
  std::size_t NombreNiveaux = 0;
};

const QColor ArgentCout(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment CoGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment CoDroite = Qt::AlignRight | Qt::AlignVCenter;

// Columns 1 to 3 the fixed ones (A, B, C), then 10 + i the value column i.
void DessinerCout(TQRVCLBande& b, int colonne, const QRectF& r, const TImpressionCout& imp) {
  if (b.LigneFixe()) return;
  const WCo::TLigneImpCout* l = imp.Courante;
  if (!l || l->Genre == 0) return;
  if (colonne > 10) {
    // `colonne - 10` is the place in the strip, and the earlier strips are added to it. With 7
    // levels and 5 columns per page, column 13 of strip 2 is number 8 and is drawn, being levels +
    // 1; column 14 is number 9 and stays blank. Fonds, Couleurs and Gras are read at the same
    // index, so they must be at least as long as Cases.
    const auto i = static_cast<std::size_t>(colonne - 11);
    // Past the strip's last level the cells stay blank.
    if (imp.NombreNiveaux + 1 < static_cast<std::size_t>(colonne - 10) +
                                    static_cast<std::size_t>(l->Groupe - 1) * static_cast<std::size_t>(imp.ColonnesParPage) ||
        i >= l->Cases.size())
      return;
    b.DessinerCellule(r, CSCo::Couleur(l->Fonds[i]), CSCo::Couleur(l->Couleurs[i]), l->Gras[i], false,
                      l->Genre == 1 ? Qt::AlignCenter : CoDroite, l->Cases[i]);
    return;
  }
  const QRectF abc = b.RectColonnes(r, 1, 3);
  // Column 1 draws the title across the three fixed columns, and columns 2 and 3 must draw nothing
  // or they would cover it. A family heading has no bottom border, so it joins the rows under it.
  if (l->Genre == 1 || l->EnteteFamille) {
    if (colonne == 1)
      b.DessinerCellule(abc, ArgentCout, Qt::black, true, false, CoGauche, l->Titre,
                        l->EnteteFamille ? Cotes::Haut | Cotes::Droite | Cotes::Gauche : Cotes::Tous);
    return;
  }
  if (l->Genre == 2 || l->Genre == 3) {
    if (colonne == 1)
      b.DessinerCellule(abc, CSCo::Couleur(l->Fonds.empty() ? WCo::Gris : l->Fonds[0]), Qt::white, true, false,
                        CoGauche, l->Titre);
    return;
  }
  const int haut = Cotes::Haut | Cotes::Bas;
  // Without a family the subject takes columns 1 and 2, so nothing is drawn for column 2.
  if (!l->Famille) {
    if (colonne == 1)
      b.DessinerCellule(b.RectColonnes(r, 1, 2), ArgentCout, Qt::black, true, false, CoGauche, l->Matiere,
                        haut | Cotes::Gauche);
    else if (colonne == 3)
      b.DessinerCellule(r, ArgentCout, Qt::black, true, false, CoDroite, l->Modalite, haut | Cotes::Droite);
    return;
  }
  switch (colonne) {
    case 1:
      b.RemplirFond(r, ArgentCout);
      // Only the sides are drawn, so the rows of a family read as one block; the first row after a
      // heading also gets a top line.
      b.TracerBordures(r, Cotes::Gauche | Cotes::Droite | (l->ApresEntete ? Cotes::Haut : 0));
      return;
    case 2: b.DessinerCellule(r, ArgentCout, Qt::black, false, false, CoGauche, l->Matiere, haut | Cotes::Gauche); return;
    default: b.DessinerCellule(r, ArgentCout, Qt::black, false, false, CoDroite, l->Modalite, haut | Cotes::Droite); return;
  }
}

}  // namespace

namespace FicImpCoutStructurePRV {

// Answers the number of lines, or -1 when none could be built. `cout` is used only during the
// call, whereas the callbacks keep `impression` alive and refer to `report`, which must outlive
// them.
int PreparerLignes(TQRVCLReport& report, const TCoutStructure& cout) {
  auto impression = std::make_shared<TImpressionCout>();
  impression->NombreNiveaux = cout.Niveaux().size();
  report.Portrait = true;
  report.MargeGauche = 6.3;
  report.MargeDroite = 5.9;
  report.MargeHaut = 6.2;
  report.MargeBas = 6.2;
  report.TitrePage = Traduire("FicCoutStructurePRVTitre");
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  // Comes after the margins, the fixed line and the height factor, and before LignesParPage is
  // read to build the lines.
  report.CalculerLignesParPage();
  impression->ColonnesParPage = WCo::ColonnesParPage(report.LargeurImprimable, report.TaillePolice);
  impression->Lignes = WCo::TLignesImpCout(static_cast<int>(report.LignesParPage));
  bool construit = false;
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    construit = WCo::ConstruireLignes(cout, impression->ColonnesParPage, !report.Couleur, CSCo::JeuImpression(),
                                      impression->Lignes);
  });
  if (!construit) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  // The columns are cleared first, so that a repeated call does not add them twice. The widths
  // follow the font: at size 8 the fixed columns take 30, 260 and 60, at size 12 they take 45, 390
  // and 90. Their sum has to agree with LargeurFixe, from which the value columns start.
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const double h = report.TaillePolice / 8.0, w10 = report.LargeurImprimable;
    const auto dessin = [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
                                     std::intptr_t donnee) {
      // Until the data line is read, `Courante` may not be the line being drawn.
      if (etat.EstLigneDonnee && !etat.LigneLue) return;
      DessinerCout(b, static_cast<int>(donnee), r, *impression);
    };
    // A font so large that the fixed columns do not fit: no column.
    if (w10 <= WCo::LargeurFixe(report.TaillePolice)) return;
    // The last argument comes back as `donnee`, the column number DessinerCout expects: 1 to 3
    // here, 11 and up for the values.
    bande.AjouterColonneMethode(0, 255, 30 * h, dessin, 1);
    bande.AjouterColonneMethode(0, 255, 260 * h, dessin, 2);
    bande.AjouterColonneMethode(0, 255, 60 * h, dessin, 3);
    double utilise = WCo::LargeurFixe(report.TaillePolice);
    for (int i = 1; i <= impression->ColonnesParPage; ++i) {
      // The last column is narrowed to the room left: with 50 remaining and a normal width of 80,
      // it gets 50.
      const double l = std::min(WCo::LargeurValeur(report.TaillePolice), w10 - utilise);
      if (l <= 0) break;
      bande.AjouterColonneMethode(0, 255, l, dessin, 10 + i);
      utilise += l;
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpCoutStructurePRV);
  using F = TFicheImpCoutStructurePRV;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheImpCoutStructurePRV", [](F& f) { f.ExecuterEtLancer(); }), "PREV", "BPREV",
      "RECAP");
}

}  // namespace FicImpCoutStructurePRV

TFicheImpCoutStructurePRV::TFicheImpCoutStructurePRV(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpCoutStructurePRV", "FicImpCoutStructurePRVBarTitreFenetre", 553, 351, WCo::NumeroImpression, false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The display's own figures; without it open, those it would show.
  if (const TFicheCoutStructurePRV* f = FicCoutStructurePRV::FicheCoutStructurePRV; f && f->Cout) {
    // Borrowed from the open display, which keeps ownership: its figures must stay alive as long
    // as this window uses them.
    cout_ = f->Cout.get();
  } else {
    propre_ = std::make_unique<TCoutStructure>();
    // The levels and the family must be set before Calculer, which works from them. `propre_` owns
    // these figures, and `cout_` only points to them.
    propre_->NiveauxCalcules = WinCoutStructurePRV::NiveauxChoisis;
    propre_->FamilleCalculee = WinCoutStructurePRV::FamilleChoisie;
    propre_->Calculer();
    cout_ = propre_.get();
  }
  if (!cout_->AvecDonnees()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // Runs later, when the report is built, and reads `cout_` through `this`.
  Construire = [this](TQRVCLReport& report) { return FicImpCoutStructurePRV::PreparerLignes(report, *cout_); };
}

TFicheImpCoutStructurePRV::~TFicheImpCoutStructurePRV() = default;

}  // namespace zem
