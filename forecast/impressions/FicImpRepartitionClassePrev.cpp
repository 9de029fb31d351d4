/*
 * Prints the table of planned classes against formations in landscape, cut into groups of
 * formation columns that fit the page's width. The form loads the table once when it is created,
 * and PreparerLignes turns it into rows through WinImpRepartitionClassePrev. The report's
 * callbacks then read a row and draw its cells, sharing one object that holds the rows, the
 * colours and the column counts. The number of columns per page must be known before the rows are
 * built, because it decides where the groups are cut.
 */
#include "forecast/impressions/FicImpRepartitionClassePrev.h"

#include <memory>
#include <vector>

#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/impressions/WinImpRepartitionClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WR = WinImpRepartitionClassePrev;
namespace CSR = FicImpServiceClasse;

const Traduction::TTexte TextesFicImpRepartitionClassePrev[] = {
    {"FicImpRepartitionClassePrevImpression", "Impression de la répartition des effectifs par MEF"},
    {"FicImpRepartitionClassePrevTitre", "Répartition des effectifs des classes prévisionnelles par MEF"},
};

// The rows, plus what the column callback and the drawing need once PreparerLignes has returned.
struct TImpressionRepartition : TImpressionLignes<WR::TLigneRepartition> {
  int ColonnesParPage = 0;
  // Caps the number of columns set up when the page has room for more formations than the table
  // holds.
  std::size_t NombreMEF = 0;
  TJeuxCouleurs Jeu;
};

const QColor ArgentRepartition(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment RGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment RDroite = Qt::AlignRight | Qt::AlignVCenter;

// Column 0 the titles, then the group's formations from 1.
void DessinerRepartition(TQRVCLBande& b, int colonne, const QRectF& r, const TImpressionRepartition& imp) {
  if (b.LigneFixe()) return;
  const WR::TLigneRepartition* l = imp.Courante;
  if (!l || l->Genre == 0) return;
  const QColor six = CSR::Couleur(imp.Jeu.Couleurs[6]);
  // The title column: an empty silver corner on the heading row (1), white on the set's colour on
  // row kind 4, bold on silver on the others.
  if (colonne == 0) {
    switch (l->Genre) {
      case 1: b.DessinerCellule(r, ArgentRepartition, Qt::black, false, false, RGauche, ""); return;
      case 4: b.DessinerCellule(r, six, Qt::white, true, false, RGauche, l->Titre); return;
      default: b.DessinerCellule(r, ArgentRepartition, Qt::black, true, false, RGauche, l->Titre); return;
    }
  }
  // The last group's columns past its last formation stay blank.
  const auto i = static_cast<std::size_t>(colonne - 1);
  // With 10 formations and 4 columns per page, the third group has 2 cells, so columns 3 and 4
  // stop here instead of reading past the end.
  if (i >= l->Cellules.size()) return;
  const std::string& t = l->Cellules[i];
  switch (l->Genre) {
    case 1: b.DessinerCellule(r, ArgentRepartition, Qt::black, false, false, Qt::AlignCenter, t); return;
    case 4: b.DessinerCellule(r, six, Qt::white, true, false, RDroite, t); return;
    default: b.DessinerCellule(r, Qt::white, Qt::black, false, false, RDroite, t); return;
  }
}

}  // namespace

namespace FicImpRepartitionClassePrev {

// Sets the page, counts its lines and columns, builds the rows, then hangs the callbacks on the
// report. On failure it returns before the callbacks are set.
int PreparerLignes(TQRVCLReport& report, const TMefsClassesPrev& table) {
  auto impression = std::make_shared<TImpressionRepartition>();
  impression->Jeu = CSR::JeuImpression();
  impression->NombreMEF = table.Lignes.size();
  report.Portrait = false;
  report.MargeGauche = 6.2;
  report.MargeDroite = 6.2;
  report.MargeHaut = 5.9;
  report.MargeBas = 6.3;
  report.TitrePage = Traduire("FicImpRepartitionClassePrevTitre");
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.CalculerLignesParPage();
  impression->ColonnesParPage = WR::ColonnesParPage(report.LargeurImprimable, report.TaillePolice);
  impression->Lignes = WR::TLignesRepartition(static_cast<int>(report.LignesParPage));
  bool construit = false;
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    construit = WR::ConstruireLignes(table, impression->ColonnesParPage, impression->Lignes);
  });
  // One test covers both refusals, a page too narrow for a formation column and one too short for
  // the lines.
  if (!construit) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The title column and the formation columns share one width, drawn from the same font size
    // that ColonnesParPage was given, so the count and the widths agree.
    const double e = WR::LargeurColonne(report.TaillePolice);
    const auto dessin = [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
                                     std::intptr_t donnee) {
      // An unread data line would otherwise show the cells of the row read before.
      if (etat.EstLigneDonnee && !etat.LigneLue) return;
      DessinerRepartition(b, static_cast<int>(donnee), r, *impression);
    };
    bande.AjouterColonneMethode(0, 255, e, dessin, 0);
    // The same columns serve each group. If 8 fit and the table has 5 formations, 5 are set; if it
    // has 12, 8 are set and the last group leaves 4 blank.
    const std::size_t n = std::min(static_cast<std::size_t>(impression->ColonnesParPage), impression->NombreMEF);
    for (std::size_t c = 1; c <= n; ++c) bande.AjouterColonneMethode(0, 255, e, dessin, static_cast<std::intptr_t>(c));
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpRepartitionClassePrev);
  using F = TFicheImpRepartitionClassePrev;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheImpRepartitionClassePrev", [](F& f) { f.ExecuterEtLancer(); }), "PREV",
      "CLASSEPREV", "TAB");
}

}  // namespace FicImpRepartitionClassePrev

// The table is read here, so the print shows the data as it stood when the form opened.
TFicheImpRepartitionClassePrev::TFicheImpRepartitionClassePrev(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpRepartitionClassePrev", "FicImpRepartitionClassePrevImpression", 553, 355, WR::NumeroImpression,
         false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->SetSelectionPortrait(false);
  // Kept as a member because Construire reads it later, each time a report is built.
  MefsClassesPrev = std::make_unique<TMefsClassesPrev>(std::vector<std::uint32_t>{}, 0);
  if (MefsClassesPrev->Lignes.empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Construire = [this](TQRVCLReport& report) {
    return FicImpRepartitionClassePrev::PreparerLignes(report, *MefsClassesPrev);
  };
}

// Defined here, where TMefsClassesPrev is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
TFicheImpRepartitionClassePrev::~TFicheImpRepartitionClassePrev() = default;

}  // namespace zem
