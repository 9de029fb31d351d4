/*
 * Lays out and draws the hours of the disciplines as an eight-column table under two title lines.
 * PreparerLignes sets the page, finds how many lines fit, fills a line store from the display's
 * data and gives the report two callbacks. One makes a line current; the other defines the
 * columns, whose drawing method passes that current line to DessinerConso. The store sits in a
 * shared object captured by both callbacks, so it outlives PreparerLignes. Initialiser registers
 * the texts and the form, whose Construire runs PreparerLignes.
 */
#include "features/services/impressions/FicImpRepartitionConsommationDiscipline.h"

#include <cmath>
#include <memory>

#include "features/services/affichages/FicAffRepartitionParDiscipline.h"
#include "features/services/impressions/FicImpServiceClasse.h"
#include "features/services/impressions/WinImpRepartition.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WC = WinImpRepartition;
namespace C = FicImpServiceClasse;

const Traduction::TTexte TextesImpConsommation[] = {
    {"FicImpRepartitionConsommationDisciplineImpression",
     "Impression de la répartition par discipline"},
    {"WinPrAffectationParDiscipline", "Répartition des services par discipline"},
    {"FicImpRepartitionConsommationDisciplineProfesseur", "Professeur"},
    {"FicpparmHeure", "Heures"},
    {"FicImpRepartitionConsommationDisciplineSup", "sup."},
};

using TImpressionConso = TImpressionLignes<WC::TLigneConsommation>;

const QColor ArgentConso(0xC0, 0xC0, 0xC0), GrisConso(0x80, 0x80, 0x80);
constexpr Qt::Alignment CGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment CDroite = Qt::AlignRight | Qt::AlignVCenter;

// Position() tells the first title line from the second. Columns 1, 2, 3, 6 and 8 draw one cell
// over both lines while on the first, and must draw nothing on the second or they would paint over
// it. Columns 4 and 5 share a heading on the first line, drawn by column 4, and have their own
// titles below it.
void TitresConso(TQRVCLBande& b, int colonne, const QRectF& r) {
  const bool premiere = b.Position() == 1;
  const auto titre = [&](const QRectF& rr, const char* cle, int cotes = Cotes::Tous) {
    b.DessinerCellule(rr, ArgentConso, Qt::black, true, false, Qt::AlignCenter, Traduire(cle), cotes);
  };
  switch (colonne) {
    case 1: if (premiere) titre(b.RectLignes(r, 0, 1), "FicAffRepartitionParDisciplineDiscipline"); break;
    case 2:
      if (premiere) titre(b.RectLignes(r, 0, 1), "FicImpRepartitionConsommationDisciplineProfesseur");
      break;
    case 3: if (premiere) titre(b.RectLignes(r, 0, 1), "FicAffRepartitionParDisciplineApport"); break;
    case 4:
      titre(premiere ? b.RectColonnes(r, 4, 5) : r,
            premiere ? "FicAffRepartitionParDisciplineHeuresAffectees"
                     : "FicAffRepartitionParDisciplineDisc");
      break;
    case 5: if (!premiere) titre(r, "FicAffRepartitionParDisciplineHorsDisc"); break;
    case 6: if (premiere) titre(b.RectLignes(r, 0, 1), "FicAffRepartitionParDisciplineInutilisee"); break;
    case 7:
      // Two cells that read as one.
      if (premiere)
        titre(r, "FicpparmHeure", Cotes::Gauche | Cotes::Haut | Cotes::Droite);
      else
        titre(r, "FicImpRepartitionConsommationDisciplineSup",
              Cotes::Gauche | Cotes::Bas | Cotes::Droite);
      break;
    default: if (premiere) titre(b.RectLignes(r, 0, 1), "FicAffRepartitionParDisciplineEcart"); break;
  }
}

// Returns a reference into the line, so the line must outlive its use. DessinerConso handles
// columns 1 and 2 itself; column 8 takes the default.
const std::string& TempsConso(const WC::TLigneConsommation& l, int colonne) {
  switch (colonne) {
    case 3: return l.Apport;
    case 4: return l.HeuresDiscipline;
    case 5: return l.HorsDiscipline;
    case 6: return l.Inutilise;
    case 7: return l.HeuresSup;
    default: return l.Ecart;
  }
}

void DessinerConso(TQRVCLBande& b, int colonne, const QRectF& r, const TImpressionConso& imp,
              const TJeuxCouleurs& jeu) {
  if (b.LigneFixe()) {
    TitresConso(b, colonne, r);
    return;
  }
  const WC::TLigneConsommation* l = imp.Courante;
  // Nothing is drawn without a current line or for genre 4. Genres 0 and 1 have their own cases
  // below, and any other value is drawn as a totals line.
  if (!l || l->Genre == 4) return;
  const QColor c2 = C::Couleur(jeu.Couleurs[2]), c5 = C::Couleur(jeu.Couleurs[5]);
  switch (l->Genre) {
    case 0:
      if (colonne == 1)
        b.DessinerCellule(r, c2, Qt::black, true, false, CGauche, l->Discipline);
      else if (colonne == 2)
        b.DessinerCellule(r, c2, Qt::black, false, false, Qt::AlignCenter, "");
      else
        b.DessinerCellule(r, c2, Qt::black, true, false, CDroite, TempsConso(*l, colonne));
      break;
    case 1:
      if (colonne == 1) {
        // Cells of this column draw their sides without a bottom, so that successive lines read as
        // one block. The line below closes the block, as the totals line does with its top border.
        // The last line of a page has no line below it and must draw its own bottom.
        const bool fin = imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne()));
        b.DefinirPolice(GrisConso, false);
        b.DefinirItalique(true);
        b.EcrireTexte(r, CGauche, l->Discipline);
        b.TracerBordures(r, Cotes::Gauche | Cotes::Droite | (fin ? Cotes::Bas : 0));
      } else if (colonne == 2) {
        b.DessinerCellule(r, Qt::white, Qt::black, false, l->SansProfesseur, CGauche, l->Enseignant);
      } else {
        b.DessinerCellule(r, Qt::white, Qt::black, false, false, CDroite, TempsConso(*l, colonne));
      }
      break;
    default:
      if (colonne == 1)
        b.TracerBordures(r, Cotes::Haut);
      else if (colonne == 2)
        b.DessinerCellule(r, c5, Qt::white, true, false, Qt::AlignCenter, l->Enseignant);
      else
        b.DessinerCellule(r, c5, Qt::white, true, false, CDroite, TempsConso(*l, colonne));
      break;
  }
}

}  // namespace

namespace FicImpRepartitionConsommationDiscipline {

// The order matters: the page settings, the number of title lines and the text to measure come
// before CalculerLignesParPage, whose result sizes the line store. The data in d is read while the
// store is built and is not captured by the callbacks.
int PreparerLignes(TQRVCLReport& report, const WinAffRepartitionParDiscipline::TLignesDisciplines& d) {
  auto impression = std::make_shared<TImpressionConso>();
  C::ReglerPage(report);
  report.TitrePage = Traduire("WinPrAffectationParDiscipline");
  report.LignesFixes = 2;
  report.TexteAMesurer = "9999H99";
  report.StyleTexteAMesurer = 1;
  report.CalculerLignesParPage();
  impression->Lignes = WC::TLignesConsommation(static_cast<int>(report.LignesParPage));
  if (!WC::ConstruireLignesParDiscipline(d, impression->Lignes)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  // The colours are fetched once and copied into the callbacks, so one print keeps the same set
  // from its first page to its last.
  const TJeuxCouleurs jeu = C::JeuImpression();
  report.OnDefinirColonne = [impression, jeu, &report](TQRVCLReport&, TQRVCLBande& bande) {
    // The band must be emptied first, because each column's number is taken from the count of
    // columns already there.
    bande.ViderColonnes();
    // The reference text's width weighs each time column against the 800
    // units of the two text columns.
    const double h = std::floor(report.LargeurTexteMesure) + 1;
    // With a measured width of 41.3, h is 42 and the divisor is 6 * 42 + 800 = 1052. A printable
    // width of 2104 then gives a unit of 2: text columns of 600 and 1000, and six time columns of
    // 84, which add up to 2104.
    const double unite = report.LargeurImprimable / (6 * h + 800);
    const auto dessin = [impression, jeu](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            // A data line that was not read is skipped, since the current line would not be its
            // own. Lines not marked as data go through.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
      DessinerConso(b, colonne, r, *impression, jeu);
    };
    // The last argument comes back to the drawing method as donnee. It runs from 1 to 8 in the
    // order of these calls, and DessinerConso and TitresConso depend on that order.
    bande.AjouterColonneMethode(0, 255, 300 * unite, dessin, bande.RecupereNombreColonnes() + 1);
    bande.AjouterColonneMethode(0, 255, 500 * unite, dessin, bande.RecupereNombreColonnes() + 1);
    for (int i = 0; i < 6; ++i) bande.AjouterColonneMethode(0, 255, h * unite, dessin, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpConsommation);
  using F = TFicheImpRepartitionConsommationDiscipline;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>(
          "TFicheImpRepartitionConsommationDiscipline", [](F& f) { f.ExecuterEtLancer(); },
          [](const std::any&) -> std::unique_ptr<F> {
            // The form prints the lines of the open display, so without that display the factory
            // returns null instead of a form.
            const TFicheRepartitionParDiscipline* a =
                FicAffRepartitionParDiscipline::FicheRepartitionParDiscipline;
            return a ? std::make_unique<F>(a->Lignes()) : nullptr;
          }),
      "ZEM", "REPAR", "DISCIPLINE");
}

}  // namespace FicImpRepartitionConsommationDiscipline

// Keeps a reference to the lines, not a copy: they must stay alive as long as the form can build
// its report.
TFicheImpRepartitionConsommationDiscipline::TFicheImpRepartitionConsommationDiscipline(
    const WinAffRepartitionParDiscipline::TLignesDisciplines& lignes, QWidget* parent)
    : TXeSkinFormImpression(parent), lignes_(lignes) {
  Regler("FicheImpRepartitionConsommationDiscipline", "FicImpRepartitionConsommationDisciplineImpression",
         553, 353, WinImpRepartition::NumeroImpressionParDiscipline, false);
  if (WinProfesseur::NombreDeProfesseurs() == 0)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeNaEteSaisie");
  // The lines are read when Construire runs, not when the form is made, so the print reflects
  // their state at that moment.
  Construire = [this](TQRVCLReport& report) {
    return FicImpRepartitionConsommationDiscipline::PreparerLignes(report, lignes_);
  };
}

}  // namespace zem
