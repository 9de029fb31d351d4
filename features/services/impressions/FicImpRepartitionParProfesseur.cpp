/*
 * Prints the services grid as eight columns under one title line, with group headings across the
 * full width and small painted marks in columns 2 and 8. PreparerLignes sizes the page, turns the
 * grid into a paged line store and installs the callbacks that read a line and define the columns.
 * The column method calls DessinerProf, which draws the current line according to its genre. The
 * callbacks share ownership of the store, so it remains valid after PreparerLignes returns. The
 * form keeps a reference to the display's grid and starts this work from Construire.
 */
#include "features/services/impressions/FicImpRepartitionParProfesseur.h"

#include <QPainter>
#include <QPainterPath>

#include <memory>

#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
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
namespace WP = WinImpRepartition;
namespace C = FicImpServiceClasse;

const Traduction::TTexte TextesImpParProfesseur[] = {
    {"FicImpRepartitionParProfesseurImpression", "Impression de la répartition par professeur"},
    {"FicImpRepartitionParProfesseur", "Répartition des services par professeur"},
    {"FicAffRepartitionParProfesseurTitreMatieres", "Matières"},
};

// Indexed by column number minus one, for columns 1 to 7. Column 8 has a lock as its title and
// must not be looked up here.
const char* const TitresProf[] = {"FicAffRepartitionParProfesseurDiscipline",
                              "FicAffRepartitionParProfesseurFacultative",
                              "FicAffRepartitionParProfesseurBesoins",
                              "FicAffRepartitionParProfesseurTitreMatieres",
                              "FicAffRepartitionParProfesseurClasse",
                              "FicAffRepartitionParProfesseurProfSouhaite",
                              "FicAffRepartitionParProfesseurProfPropose"};

using TImpressionProf = TImpressionLignes<WP::TLigneRepartition>;

const QColor ArgentProf(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment RGauche = Qt::AlignLeft | Qt::AlignVCenter;

// Our pictures of the grid's marks, drawn in a square: a green tick, a red
// lock, a green "i".
enum class TMarqueProf { Coche, Verrou, Info };

// The mark is drawn in fractions of the square's side, so it scales with the cell. In a square of
// side 100 placed at the origin, the tick goes from (15, 55) to (40, 80) and up to (85, 20).
void DessinerMarqueProf(TQRVCLBande& b, const QRectF& cellule, TMarqueProf m) {
  const QRectF r = TQRVCLReport::CarreCentre(cellule, 0.9);
  b.Report().DessinerImage(b, r, QColor(), QImage());
  QPainter& p = b.Peintre();
  // The pen and the antialiasing set below are undone by restore, so they do not carry over to the
  // cells drawn next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QColor vert = b.Report().CouleurImage(QColor(0, 0x80, 0)),
               rouge = b.Report().CouleurImage(QColor(0xC0, 0, 0));
  QPen pen(m == TMarqueProf::Verrou ? rouge : vert);
  pen.setWidthF(r.width() / 8);
  p.setPen(pen);
  const double x = r.left(), y = r.top(), w = r.width();
  switch (m) {
    case TMarqueProf::Coche: {
      QPainterPath c;
      c.moveTo(x + w * 0.15, y + w * 0.55);
      c.lineTo(x + w * 0.4, y + w * 0.8);
      c.lineTo(x + w * 0.85, y + w * 0.2);
      p.drawPath(c);
      break;
    }
    case TMarqueProf::Verrou:
      // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is a half turn. Starting at 0
      // it draws the upper half of the ellipse, the shackle above the filled body.
      p.drawArc(QRectF(x + w * 0.3, y + w * 0.1, w * 0.4, w * 0.5), 0, 180 * 16);
      p.fillRect(QRectF(x + w * 0.2, y + w * 0.4, w * 0.6, w * 0.5), rouge);
      break;
    case TMarqueProf::Info:
      p.drawEllipse(r.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1));
      p.drawLine(QPointF(x + w / 2, y + w * 0.45), QPointF(x + w / 2, y + w * 0.75));
      // The point takes the pen's width, an eighth of the square, which makes it visible as the
      // dot of the "i".
      p.drawPoint(QPointF(x + w / 2, y + w * 0.3));
      break;
  }
  p.restore();
}

// The function returns a reference, so the empty text must be static to outlive the call. Columns
// 1, 2 and 8 are drawn by DessinerProf without coming here.
const std::string& TexteProf(const WP::TLigneRepartition& l, int colonne) {
  static const std::string vide;
  switch (colonne) {
    case 3: return l.Besoins;
    case 4: return l.Matieres;
    case 5: return l.Classes;
    case 6: return l.ProfesseurSouhaite;
    case 7: return l.ProfesseurPropose;
    default: return vide;
  }
}

void DessinerProf(TQRVCLBande& b, int colonne, const QRectF& r, const TImpressionProf& imp,
              const TJeuxCouleurs& jeu) {
  if (b.LigneFixe()) {
    if (colonne == 8) {
      b.RemplirFond(r, ArgentProf);
      DessinerMarqueProf(b, r, TMarqueProf::Verrou);
      b.TracerBordures(r, Cotes::Tous);
    } else {
      b.DessinerCellule(r, ArgentProf, Qt::black, true, false, Qt::AlignCenter,
                        Traduire(TitresProf[colonne - 1]));
    }
    return;
  }
  const WP::TLigneRepartition* l = imp.Courante;
  if (!l || l->Genre == 3) return;
  // A line of genre 2 has no content: its top border in column 1 closes the block of cells above
  // it.
  if (l->Genre == 2) {
    if (colonne == 1) b.TracerBordures(r, Cotes::Haut);
    return;
  }
  if (l->Genre == 0) {
    // Column 1 paints the whole heading across columns 1 to 8. The other columns must leave the
    // line alone, or they would cover it.
    if (colonne != 1) return;
    const QColor c4 = C::Couleur(jeu.Couleurs[4]);
    const QRectF tout = b.RectColonnes(r, 1, 8);
    b.RemplirFond(tout, c4);
    b.DefinirPolice(Qt::black, true);
    // With a subtitle, the subtitle takes columns 1 and 2 and the title starts at column 3.
    // Without one, the title has the full width.
    if (!l->SousTitre.empty()) {
      b.EcrireTexte(b.RectColonnes(r, 1, 2), RGauche, l->SousTitre);
      b.EcrireTexte(b.RectColonnes(r, 3, 8), RGauche, l->Titre);
    } else {
      b.EcrireTexte(tout, RGauche, l->Titre);
    }
    b.TracerBordures(tout, Cotes::Tous);
    return;
  }
  switch (colonne) {
    case 1: {
      // The cell gets its sides, and a bottom border where the page ends and no line follows to
      // close it. The text is inset by a tenth of the width: in a cell 50 wide starting at 0, it
      // begins at 5.
      const bool fin = imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne()));
      b.TracerBordures(r, Cotes::Gauche | Cotes::Droite | (fin ? Cotes::Bas : 0));
      const QRectF dedans = r.adjusted(r.width() / 10, 0, 0, 0);
      b.DessinerCellule(dedans, Qt::white, Qt::black, false, false, RGauche, l->Discipline);
      break;
    }
    case 2:
      // The flag is negative: the tick appears when it is false, and a true flag leaves an empty
      // bordered cell.
      if (!l->SansProfDeLaDiscipline) DessinerMarqueProf(b, r, TMarqueProf::Coche);
      b.TracerBordures(r, Cotes::Tous);
      break;
    case 8:
      // State 2 shows the lock and state 3 the "i". Any other state leaves the cell empty, with
      // its borders.
      if (l->Etat == 2) DessinerMarqueProf(b, r, TMarqueProf::Verrou);
      if (l->Etat == 3) DessinerMarqueProf(b, r, TMarqueProf::Info);
      b.TracerBordures(r, Cotes::Tous);
      break;
    default:
      b.DessinerCellule(r, Qt::white, Qt::black, false, false,
                        colonne == 3 ? Qt::AlignRight | Qt::AlignVCenter : RGauche,
                        TexteProf(*l, colonne));
      break;
  }
}

}  // namespace

namespace FicImpRepartitionParProfesseur {

// LignesFixes and the page settings are given before CalculerLignesParPage, and the line store
// needs the resulting count to know where pages end. If the store cannot be built, the user is
// told and the callbacks are not installed.
int PreparerLignes(TQRVCLReport& report, const WinAffRepartition::TGrille& grille) {
  auto impression = std::make_shared<TImpressionProf>();
  C::ReglerPage(report);
  report.TitrePage = Traduire("FicImpRepartitionParProfesseur");
  report.LignesFixes = 1;
  report.CalculerLignesParPage();
  impression->Lignes = WP::TLignesRepartition(static_cast<int>(report.LignesParPage));
  if (!WP::ConstruireLignesParProfesseur(grille, impression->Lignes)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  const TJeuxCouleurs jeu = C::JeuImpression();
  report.OnDefinirColonne = [impression, jeu, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const double image = 1.2 * report.HauteurLigne;
    // 550 is the sum of Unites and must change with it. With a line height of 20 the picture
    // columns are 24 wide; a printable width of 1148 leaves 1100, so the unit is 2 and the text
    // columns are 200, 100 and four times 200.
    const double unite = (report.LargeurImprimable - 2 * image) / 550;
    const auto dessin = [impression, jeu](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
      DessinerProf(b, colonne, r, *impression, jeu);
    };
    static constexpr int Unites[6] = {100, 50, 100, 100, 100, 100};
    // The order of these calls fixes the numbers DessinerProf tests: 1 for the first text column,
    // 2 for the tick, 3 to 7 for the loop and 8 for the state.
    bande.AjouterColonneMethode(0, 255, Unites[0] * unite, dessin, bande.RecupereNombreColonnes() + 1);
    bande.AjouterColonneMethode(0, 255, image, dessin, bande.RecupereNombreColonnes() + 1);
    for (int i = 1; i < 6; ++i) bande.AjouterColonneMethode(0, 255, Unites[i] * unite, dessin, bande.RecupereNombreColonnes() + 1);
    bande.AjouterColonneMethode(0, 255, image, dessin, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpParProfesseur);
  using F = TFicheImpRepartitionParProfesseur;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>(
          "TFicheImpRepartitionParProfesseur", [](F& f) { f.ExecuterEtLancer(); },
          [](const std::any&) -> std::unique_ptr<F> {
            // The print has no data of its own, so no form is made when the display is not open.
            const TFicheRepartitionParProfesseur* a =
                FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur;
            return a ? std::make_unique<F>(a->Grille()) : nullptr;
          }),
      "ZEM", "REPAR", "PROF");
}

}  // namespace FicImpRepartitionParProfesseur

// The grid is held by reference and read again each time Construire runs, so it must outlive the
// form.
TFicheImpRepartitionParProfesseur::TFicheImpRepartitionParProfesseur(
    const WinAffRepartition::TGrille& grille, QWidget* parent)
    : TXeSkinFormImpression(parent), grille_(grille) {
  Regler("FicheImpRepartitionParProfesseur", "FicImpRepartitionParProfesseurImpression", 553, 353,
         WinImpRepartition::NumeroImpressionParProfesseur, false);
  if (WinProfesseur::NombreDeProfesseurs() == 0)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeNaEteSaisie");
  Construire = [this](TQRVCLReport& report) {
    return FicImpRepartitionParProfesseur::PreparerLignes(report, grille_);
  };
}

}  // namespace zem
