/*
 * Prints the TRMD table as a landscape report of twelve columns under three fixed header lines.
 * The form takes the prevision of the open display, or computes its own, and hands a builder to
 * its base class. When that builder runs, PreparerLignes sets the page, turns the prevision into
 * rows and leaves two callbacks in the report: one reads a row by its number, the other lays out
 * the columns. The drawing of a cell takes the current row from the shared impression object, so a
 * row has to be read before its cells are drawn.
 */
#include "forecast/impressions/FicImpStructureTRMDListe.h"

#include <cmath>
#include <memory>

#include "app/XeHabillageZEM.h"
#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/impressions/WinImpStructureTRMDListe.h"
#include "forecast/ui/FicAffichagePrevisionTRMD.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinPreference.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WT = WinImpStructureTRMDListe;
namespace CST = FicImpServiceClasse;

const Traduction::TTexte TextesFicImpStructureTRMDListe[] = {
    {"FicImpStructureTRMDListeImpressionTableau", "Impression du tableau des moyens horaires"},
    {"FicImpStructureTRMDListeTitre", "Tableau de répartition des moyens par discipline"},
    {"FicTRMDDisciplines", "Disciplines"},
    {"FicTRMDBesoinEtablissement", "Besoins de l'établissement"},
    {"FicTRMDDetailDesHeures", "Détail des heures"},
    {"FicAffPrevisionTRMDPonderees", "Heures pondérées"},
    {"FicTRMDAHE", "AHE"},
    {"FicTRMDTotalB", "B"},
    {"FicTRMDBesoinsEts", "Besoins"},
    {"FicTRMDMoyensDefinitifs", "Moyens définitifs"},
    {"FicTRMDPostes", "Postes"},
    {"FicTRMDTotalD", "D"},
    {"FicTRMDHeures", "Heures"},
    {"FicTRMDEcartD", "Écart"},
    {"FicTRMDDMoinsB", "D-B"},
    {"FicTRMDMoyensProvisoires", "Moyens provisoires"},
    {"FicTRMDColonneH", "H"},
    {"FicTRMDHSA", "HSA"},
    {"FicTRMDColonneP", "P"},
    {"FicAffPrevisionTRMDTotalMoyens", "Total des moyens"},
    {"FicTRMDTDPH", "T=D+P+H"},
    {"FicTRMDPrevisions", "Prévisions"},
    {"FicTRMDEcartP", "Écart"},
    {"FicTRMDTMoinsB", "T-B"},
    {"FicTRMDTotaux", "Totaux"},
    {"FicTRMDDotation", "Dotation"},
    {"FicTRMDEcarts", "Écarts"},
    {"FicTRMDLabelHPoste", "Heures postes (DGH - HS)"},
    {"FicTRMDLabelHS", "DGH - besoins"},
    {"FicTRMDLabelEcartHS", "HS de la DGH - HSA"},
    {"FicTRMDLabelecartHPoste", "Besoins - HSA"},
};

using TImpressionTRMD = TImpressionLignes<WT::TLigneTRMDImp>;

const QColor ArgentTRMD(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment TGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment TDroite = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment THaut = Qt::AlignRight | Qt::AlignTop;

// The three fixed lines: a title over its columns and lines.
void EnteteTRMD(TQRVCLBande& b, int c, const QRectF& r) {
  // Lines count from 0 here while Position() counts from 1, so the second fixed line passes 1, 1.
  // A null key still draws the grey cell, without text, which keeps the header closed over columns
  // that have no title.
  const auto titre = [&](int c1, int c2, int l1, int l2, const char* cle, bool gras) {
    const QRectF zone = b.RectLignes(b.RectColonnes(r, c1, c2), l1, l2);
    b.DessinerCellule(zone, ArgentTRMD, Qt::black, gras, false, Qt::AlignCenter, cle ? Traduire(cle) : std::string());
  };
  switch (b.Position()) {
    case 1:
      // A title over several columns is drawn once, at its first column: column 2 covers 2 to 4,
      // so 3 and 4 fall to the default and leave it intact. Column 1 covers all three lines, which
      // is why the later lines draw nothing for it.
      switch (c) {
        case 1: titre(1, 1, 0, 2, "FicTRMDDisciplines", false); break;
        case 2: titre(2, 4, 0, 0, "FicTRMDBesoinEtablissement", true); break;
        case 5: titre(5, 6, 0, 0, "FicTRMDMoyensDefinitifs", true); break;
        case 7: titre(7, 7, 0, 0, "FicTRMDEcartD", true); break;
        case 8: titre(8, 10, 0, 0, "FicTRMDMoyensProvisoires", true); break;
        case 11: titre(11, 11, 0, 0, "FicAffPrevisionTRMDTotalMoyens", true); break;
        case 12: titre(12, 12, 0, 0, "FicTRMDEcartP", true); break;
        default: break;
      }
      return;
    case 2: {
      static const char* const cles[] = {nullptr, "FicTRMDDetailDesHeures", nullptr, "FicTRMDTotalB", nullptr,
                                         "FicTRMDTotalD", "FicTRMDDMoinsB", "FicTRMDColonneH", nullptr,
                                         "FicTRMDColonneP", "FicTRMDTDPH", "FicTRMDTMoinsB"};
      // Column 2 also covers column 3, which therefore draws nothing. Columns 5 and 9 have null
      // keys and get blank grey cells.
      if (c == 2) titre(2, 3, 1, 1, cles[1], false);
      else if (c >= 4) titre(c, c, 1, 1, cles[c - 1], false);
      return;
    }
    case 3: {
      static const char* const cles[] = {nullptr, "FicAffPrevisionTRMDPonderees", "FicTRMDAHE", "FicTRMDBesoinsEts",
                                         "FicTRMDPostes", "FicTRMDHeures", nullptr, "FicTRMDHSA", "FicTRMDPostes",
                                         "FicTRMDHeures", "FicTRMDPrevisions", nullptr};
      if (c >= 2) titre(c, c, 2, 2, cles[c - 1], false);
      return;
    }
    default: return;
  }
}

// Draws one cell according to the row's Genre: 0 blank, 1 a discipline, 2 the totals, 3 the
// allocation, 4 the gaps. The fixed lines come first because they do not depend on a current row.
void DessinerTRMD(TQRVCLBande& b, int c, const QRectF& r, const TImpressionTRMD& imp, const TJeuxCouleurs& jeu) {
  if (b.LigneFixe()) {
    EnteteTRMD(b, c, r);
    return;
  }
  const WT::TLigneTRMDImp* l = imp.Courante;
  if (!l || l->Genre == 0) return;
  if (l->Genre == 1) {
    if (c == 1) {
      b.DessinerCellule(r, ArgentTRMD, Qt::black, false, false, TGauche, l->Discipline);
      return;
    }
    const std::string& t = l->Texte(c);
    // These cells are composed by hand: background, picture, text, then borders, so that no step
    // paints over an earlier one.
    if (c == 2 || c == 6 || c == 10) {
      b.RemplirFond(r, Qt::white);
      // The cells that open a detail on screen carry its picture.
      if (!t.empty())
        if (const QPixmap* image = XeHabillageZEM::ImageHabillage("DeployerDetailLigne", 0)) {
          // A square a third of the row high, centred vertically: a row 30 high gives a side of
          // 10.
          const double cote = r.height() / 3;
          b.Report().DessinerImage(b, QRectF(r.left() + 2, r.center().y() - cote / 2, cote, cote), Qt::white,
                                   image->toImage());
        }
      b.DefinirPolice(Qt::black, false);
      b.EcrireTexte(r, THaut, t);
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    b.DessinerCellule(r, Qt::white, Qt::black, false, false, TDroite, t);
    return;
  }
  // Indexed by Genre. Kinds 0 and 1 have already returned, so the two empty entries only hold the
  // positions; a further kind would need its own entry here.
  static const char* const titres[] = {"", "", "FicTRMDTotaux", "FicTRMDDotation", "FicTRMDEcarts"};
  if (c == 1) {
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(r, THaut, Traduire(titres[l->Genre]));
    return;
  }
  if (l->Genre == 2) {
    // Column 2 paints the band of columns 2 to 12 in one go, ahead of the figures. This relies on
    // the columns being drawn from left to right: painted later, the band would cover figures
    // already written.
    if (c == 2) b.RemplirFond(b.RectColonnes(r, 2, 12), CST::Couleur(jeu.Couleurs[6]));
    b.DefinirPolice(Qt::white, false);
    b.EcrireTexte(r, THaut, l->Texte(c));
    b.TracerBordures(r, Cotes::Tous);
    return;
  }
  // The allocation and the gaps: three labels and three values.
  const bool dotation = l->Genre == 3;
  const auto etiquette = [&](int c1, int c2, const char* cle, bool couper) {
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(b.RectColonnes(r, c1, c2), THaut, Traduire(cle), couper);
  };
  // After the title come three pairs of label and value: 2-3 with 4, 5-7 with 8, 9-11 with 12.
  // Columns 3, 6, 7, 10 and 11 draw nothing, since a label written from its first column occupies
  // them.
  switch (c) {
    case 2: etiquette(2, 3, dotation ? "FicAffPrevisionTRMDLabelTotalDGH" : "FicTRMDLabelHS", true); return;
    case 5: etiquette(5, 7, dotation ? "FicAffPrevisionTRMDLabelHSDGH" : "FicTRMDLabelEcartHS", true); return;
    case 9: etiquette(9, 11, dotation ? "FicTRMDLabelHPoste" : "FicTRMDLabelecartHPoste", false); return;
    case 4: case 8: case 12: {
      const TCouleur couleur = c == 4 ? l->CouleurEcart4 : c == 8 ? l->CouleurEcart8 : l->CouleurEcart12;
      b.DessinerCellule(r, Qt::white, CST::Couleur(couleur), true, false, TDroite, l->Texte(c));
      return;
    }
    default: return;
  }
}

}  // namespace

namespace FicImpStructureTRMDListe {

int PreparerLignes(TQRVCLReport& report, const TPrevisionTRMD& prevision) {
  // Shared because the callbacks set below outlive this function: each holds a copy of the
  // pointer, which keeps the rows alive for the drawing.
  auto impression = std::make_shared<TImpressionTRMD>();
  report.Portrait = false;
  report.MargeGauche = 5.9;
  report.MargeDroite = 6.3;
  report.MargeHaut = 6.2;
  report.MargeBas = 6.2;
  report.TaillePolice = 10;
  report.TitrePage = Traduire("FicImpStructureTRMDListeTitre");
  report.LignesFixes = 3;
  report.CoeffHauteurLigne = 1.2;
  // The measures the columns share; the lines need no page rule.
  report.CalculerLignesParPage();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The rows are filled through references to locals and counted at the end, so the work must be
  // complete when this call returns.
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    WT::ConstruireLignes(prevision, infos.TotalDGH, infos.HSADGH, impression->Lignes);
  });
  const TJeuxCouleurs jeu = CST::JeuImpression();
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, jeu, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The weights add up to 1880, so the scaled columns fill the printable width exactly: a width
    // of 2820 gives a scale of 1.5 and a first column of 450. Changing a weight means changing the
    // divisor too.
    static const int poids[] = {300, 140, 140, 140, 100, 140, 150, 140, 140, 140, 200, 150};
    const double echelle = report.LargeurImprimable / 1880;
    const auto dessin = [impression, jeu](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&,
                                          const QRectF& r, std::intptr_t donnee) {
      // Without a row read for this data line, Courante could not be relied on to match it.
      if (etat.EstLigneDonnee && !etat.LigneLue) return;
      DessinerTRMD(b, static_cast<int>(donnee), r, *impression, jeu);
    };
    // The column number travels as the method's data and comes back as `donnee`, which lets one
    // function draw all twelve columns.
    for (int c = 1; c <= 12; ++c) bande.AjouterColonneMethode(0, 255, poids[c - 1] * echelle, dessin, c);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpStructureTRMDListe);
  using F = TFicheImpStructureTRMDListe;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheImpStructureTRMDListe", [](F& f) { f.ExecuterEtLancer(); }), "PREV",
      "TRMD", "TRMD");
}

}  // namespace FicImpStructureTRMDListe

TFicheImpStructureTRMDListe::TFicheImpStructureTRMDListe(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpStructureTRMDListe", "FicImpStructureTRMDListeImpressionTableau", 553, 351, WT::NumeroImpression,
         false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->SetSelectionPortrait(false);
  // The display's table is borrowed, not copied, so it must stay alive for as long as this form
  // can build a report. Only the table computed in the other branch is owned here, through
  // propre_.
  if (const TFicheAffichagePrevisionTRMD* f = FicAffichagePrevisionTRMD::FicheAffichagePrevisionTRMD;
      f && f->Prevision) {
    prevision_ = f->Prevision.get();
  } else {
    propre_ = std::make_unique<TPrevisionTRMD>();
    propre_->Calculer();
    prevision_ = propre_.get();
  }
  if (prevision_->Lignes().empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // Runs later and reads prevision_ at that moment, through the captured form.
  Construire = [this](TQRVCLReport& report) { return FicImpStructureTRMDListe::PreparerLignes(report, *prevision_); };
}

// Defined here because the header only declares TPrevisionTRMD, and the unique_ptr needs the
// complete type to delete it.
TFicheImpStructureTRMDListe::~TFicheImpStructureTRMDListe() = default;

}  // namespace zem
