/*
 * Prints the study-hall students as a three-column table, with a band across the page for each
 * class. PreparerLignes turns the slot's information into lines, sets the report up and leaves two
 * callbacks that share one TImpressionPermanence. OnLire points Courante at a line, and the column
 * callbacks give it to DessinerPermanence. The form is created by the factory registered in
 * Initialiser, from the information passed by whoever opens it.
 */
#include "ui/groups/impressions/FicImpPermanenceEleve.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/FicAffPermanenceEleve.h"
#include "print/plannings/WinPermanenceEleve.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WPe = WinImpPermanenceEleve;

const Traduction::TTexte TextesImpPermanence[] = {
    {"FicImpPermanenceEleveTitreFenetre", "Impression des élèves en permanence"},
    {"FicImpPermanenceEleveTitrePage", "Élèves en permanence"},
};

// Indexed by column number less one, in the order the columns are drawn.
const char* const TitresPermanence[] = {"FicAffPermanenceEleveRechercheNom", "FicAffPermanenceEleveRS",
                                        "FicAffPermanenceEleveRechercheRegime"};

struct TImpressionPermanence {
  WPe::TLignesPermanence Lignes;
  // Points into Lignes, which is filled once before the report starts and not changed afterwards;
  // null when the row has no line.
  const WPe::TLignePermanence* Courante = nullptr;
};

void DessinerPermanence(TQRVCLBande& b, int colonne, const QRectF& r,
                        const TImpressionPermanence& imp) {
  constexpr Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
  // The title row comes first, since it needs no current line.
  if (b.LigneFixe()) {
    b.DessinerCellule(r, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, gauche,
                      Traduire(TitresPermanence[colonne - 1]));
    return;
  }
  const WPe::TLignePermanence* l = imp.Courante;
  if (!l) return;
  if (l->Genre == 1) {
    // Column 1 draws the whole band. If the other columns drew too, they would cover the class
    // name and the count with cells.
    if (colonne != 1) return;
    // The class across the three columns, its count on the right.
    const QRectF tout = b.RectColonnes(r, 1, 3);
    b.RemplirFond(tout, QColor(0xE0, 0xE0, 0xE0));
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(tout, gauche, l->Texte1);
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(tout, Qt::AlignRight | Qt::AlignVCenter, l->Texte2);
    return;
  }
  // Column 2 shows Texte3 and column 3 shows Texte2, to agree with the order of the titles. On a
  // class line Texte2 holds the count instead.
  const std::string& t = colonne == 1 ? l->Texte1 : colonne == 2 ? l->Texte3 : l->Texte2;
  b.DessinerCellule(r, Qt::white, Qt::black, false, false, gauche, t, 0);
}

}  // namespace

namespace FicImpPermanenceEleve {

int PreparerLignes(TQRVCLReport& report, const TInfosElevesPermanence& infos) {
  auto impression = std::make_shared<TImpressionPermanence>();
  impression->Lignes = WPe::ConstruireLignes(infos);
  report.TitrePage = Traduire("FicImpPermanenceEleveTitrePage");
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  // The width of an "n" sizes the columns.
  report.TexteAMesurer.assign(1, 'n');
  report.CalculerLignesParPage();
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    const auto i = static_cast<std::size_t>(ligne - 1);
    impression->Courante = i < impression->Lignes.Lignes.size() ? &impression->Lignes.Lignes[i] : nullptr;
  };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The widths the texts need, narrowed together when the page is too
    // narrow for them.
    const double caractere = report.LargeurTexteMesure;
    double somme = 0;
    // With characters 6.5 wide, counts of 30, 10 and 10 need 195 + 65 + 65 = 325. On a printable
    // width of 260 the scale is 0.8 and the columns become 156, 52 and 52. Wide pages are not
    // stretched, and a sum of 0 is never divided by.
    for (const std::size_t c : impression->Lignes.Caracteres) somme += std::floor(static_cast<double>(c) * caractere);
    const double echelle = somme <= report.LargeurImprimable ? 1 : report.LargeurImprimable / somme;
    // There must be no more than three counts, as each column looks up its title by its number.
    for (const std::size_t c : impression->Lignes.Caracteres)
      bande.AjouterColonneMethode(0, 255, std::floor(static_cast<double>(c) * caractere) * echelle,
          [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            // Title rows are not data rows, so they pass this test although no line was read for
            // them.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            DessinerPermanence(b, colonne, r, *impression);
          }, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Lignes.size());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpPermanence);
  using F = TFicheImpPermanenceEleve;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>(
          "TFicheImpPermanenceEleve", [](F& f) { f.ExecuterEtLancer(); },
          [](const std::any& informations) -> std::unique_ptr<F> {
            // The slot's students as the display gives them.
            const auto* infos = std::any_cast<const TInfosElevesPermanence*>(&informations);
            // The any_cast gives null unless the std::any holds exactly a const
            // TInfosElevesPermanence*. That pointer may itself be null, so both are tested, and in
            // either case no form is made.
            return infos && *infos ? std::make_unique<F>(**infos) : nullptr;
          }),
      "IMPSP", "ELEVE", "PERMANENCE");
}

}  // namespace FicImpPermanenceEleve

// The form keeps a reference to the information and reads it when the report is built, so the
// caller's object must outlive the form.
TFicheImpPermanenceEleve::TFicheImpPermanenceEleve(const TInfosElevesPermanence& infos,
                                                   QWidget* parent)
    : TXeSkinFormImpression(parent), infos_(infos) {
  Regler("FicheImpPermanenceEleve", "FicImpPermanenceEleveTitreFenetre", 553, 350,
         WPe::NumeroImpression, false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Construire = [this](TQRVCLReport& report) {
    return FicImpPermanenceEleve::PreparerLignes(report, infos_);
  };
}

}  // namespace zem
