/*
 * Prints the forecast by subject as a landscape table of ten columns, or eleven with the weighted
 * needs. The form prepares its own display data, folded like the open display when there is one,
 * and passes it to PreparerLignes through Construire. The lines are built once for the page's
 * length and shared by the report's callbacks, which read a line and then draw it column by
 * column. Column numbers count from 1 and link the widths, the titles and the cells, so the three
 * have to change together.
 */
#include "forecast/impressions/FicImpStructurePRV.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/impressions/WinImpStructurePRV.h"
#include "forecast/ui/FicStructurePRV.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace W = WinImpStructurePRV;
using FicImpServiceClasse::Couleur;

// The continuation text begins with its own spaces, as it is added straight onto the title.
const Traduction::TTexte TextesFicImpStructurePRV[] = {
    {"FicStructurePRVImpressionPrevisionParMatiere", "Impression de la prévision par matière"},
    {"FicImpStructurePRVPrevisionParMatiere", "Prévision par matière"},
    {"FicImpStructurePRVSuite", "  (Suite)"},
};

// Kept by the report's callbacks: the lines, the title and colour set of the print, and whether
// the forecast is by class, which changes a column title, a cell's layout and a band's colour.
struct TImpressionStructure : TImpressionLignes<W::TLigneStructure> {
  bool ParClasse = false;
  std::string Titre;
  TJeuxCouleurs Jeu;
};

const QColor ArgentStructure(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment SGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment SDroite = Qt::AlignRight | Qt::AlignVCenter;

// The four fixed lines: the heading over two, then the column titles over two.
void TitresStructure(TQRVCLBande& b, int c, const QRectF& r, const TImpressionStructure& imp) {
  const auto titre = [&](const QRectF& rr, const char* cle) {
    b.DessinerCellule(rr, ArgentStructure, Qt::black, true, false, Qt::AlignCenter, Traduire(cle));
  };
  // Positions 1 and 3 draw over two rows, so position 2 has nothing to do, and position 4 just
  // adds the titles that go under the grouped ones.
  switch (b.Position()) {
    case 1:
      // The heading is written once, from the first column, across columns 1 to 10; pages after
      // the first add the continuation text.
      if (c == 1) {
        std::string t = imp.Titre;
        if (b.Page() > 1) t += Traduire("FicImpStructurePRVSuite");
        b.DefinirPolice(Qt::black, true);
        b.EcrireTexte(b.RectLignes(b.RectColonnes(r, 1, 10), 0, 1), SGauche, t);
      }
      break;
    case 3: {
      // The titles over the third and fourth fixed rows, under the heading.
      const QRectF titres = b.RectLignes(r, 2, 3);
      switch (c) {
        case 1: titre(titres, "WinAffStructurePrevTitreColMatiere"); break;
        case 2: titre(titres, "WinAffStructurePrevTitreColDiscipline"); break;
        case 3:
          titre(titres, imp.ParClasse ? "WinAffStructurePrevTitreColMefClasse"
                                      : "WinAffStructurePrevTitreColMef");
          break;
        case 4: titre(titres, "WinAffStructurePrevTitreColEffectif"); break;
        // Columns 5 and 6 share a title, as do 7 to 9. The shared title takes one row, and columns
        // 6, 8 and 9 draw nothing here so that it stays whole.
        case 5: titre(b.RectColonnes(r, 5, 6), "WinAffStructurePrevTitreColClasses"); break;
        case 7: titre(b.RectColonnes(r, 7, 9), "WinAffStructurePrevTitreColGroupes"); break;
        case 10: titre(titres, "WinAffStructurePrevTitreColBesoins"); break;
        case 11: titre(titres, "WinAffStructurePrevTitreColBesPond"); break;
        default: break;
      }
      break;
    }
    case 4: {
      static const char* const cles[] = {"WinAffStructurePrevTitreColHeures", "WinAffStructurePrevTitreColNbClasses",
                                         "WinAffStructurePrevTitreColHDdb", "WinAffStructurePrevTitreColHRed",
                                         "WinAffStructurePrevTitreColNbGroupes"};
      // The table starts at column 5: column 7 reads entry 2, the third title.
      if (c >= 5 && c <= 9) titre(r, cles[c - 5]);
      break;
    }
    default: break;
  }
}

// The subject column: a header's subject and modality; inside a sub-subject
// a tenth of the cell as a band; the subject again, in silver italic, at
// the top of a page.
void MatiereStructure(TQRVCLBande& b, const QRectF& r, const W::TLigneStructure& l, bool debut, bool fin,
                      const TImpressionStructure& imp) {
  const QColor fond = Couleur(l.Fond(1));
  // The foot is needed just where the page cuts the subject's cell. A header line, of type 3,
  // traces all its sides itself, so it is left out.
  const int bas = fin && l.TypeLigne != 3 ? Cotes::Bas : 0;
  const auto enSuite = [&](const QRectF& rr) {
    b.DefinirPolice(ArgentStructure, l.EstGras(1));
    b.DefinirItalique(true);
    b.EcrireTexte(rr, SGauche, l.Matiere);
  };
  if (l.TypeLigne == 3) {
    b.RemplirFond(r, fond);
    // The modality takes the right fifth, cut to a whole number, and the subject the rest: a cell
    // 203 wide gives 40 and 163.
    const double cinquieme = std::trunc(0.2 * r.width());
    b.DefinirPolice(Qt::black, l.EstGras(1));
    b.EcrireTexte(QRectF(r.right() - cinquieme, r.top(), cinquieme, r.height()), SDroite, l.Modalite);
    b.EcrireTexte(QRectF(r.left(), r.top(), r.width() - cinquieme, r.height()), SGauche, l.Matiere);
    b.TracerBordures(r, Cotes::Tous);
    return;
  }
  // Under its header the subject's cell stays open from line to line, with no top and no text
  // except at the start of a page, where the subject is recalled.
  if (!l.Indentee) {
    if (debut) enSuite(r);
    b.TracerBordures(r, Cotes::Gauche | Cotes::Droite | bas);
    return;
  }
  // The band on the left is a tenth of the cell, cut to a whole number: 203 gives 20 for the band
  // and 183 for the text.
  const double dixieme = std::trunc(0.1 * r.width());
  const QRectF gauche(r.left(), r.top(), dixieme, r.height());
  const QRectF droite(r.left() + dixieme, r.top(), r.width() - dixieme, r.height());
  // A sub-subject's header closes its text part on three sides but leaves the band open below, so
  // that it runs on into the lines that follow.
  if (l.TypeLigne == 2) {
    b.RemplirFond(r, fond);
    b.DefinirPolice(Qt::black, l.EstGras(1));
    b.EcrireTexte(droite, SGauche, l.Matiere);
    b.TracerBordures(gauche, Cotes::Haut | Cotes::Gauche | bas);
    b.TracerBordures(droite, Cotes::Haut | Cotes::Droite | Cotes::Bas);
    return;
  }
  // The band's fill comes from the print's colour set and not from the line: entry 4 by class,
  // entry 2 otherwise.
  b.RemplirFond(gauche, Couleur(imp.Jeu.Couleurs[imp.ParClasse ? 4 : 2]));
  if (debut) {
    enSuite(droite);
    b.TracerBordures(gauche, Cotes::Haut | Cotes::Droite | Cotes::Gauche | bas);
  } else {
    b.TracerBordures(gauche, Cotes::Gauche | Cotes::Droite | bas);
  }
  // bas is 0 away from the page's end, and then the right part gets no side at all.
  if (bas) b.TracerBordures(droite, Cotes::Bas);
}

void DessinerStructure(TQRVCLBande& b, int c, const QRectF& r, const TImpressionStructure& imp) {
  if (b.LigneFixe()) {
    TitresStructure(b, c, r, imp);
    return;
  }
  const W::TLigneStructure* l = imp.Courante;
  // Lines of Genre 0 are left blank, as is a cell with no current line.
  if (!l || l->Genre == 0) return;
  if (l->Genre == 2) {
    const QColor fond = Couleur(l->Fond(1));
    // One white-on-colour cell covers columns 1 to 9, drawn from the first; columns 2 to 8 and 9
    // draw nothing, and columns 10 and up have their own figures.
    if (c == 1)
      b.DessinerCellule(b.RectColonnes(r, 1, 9), fond, Qt::white, true, false, SGauche, l->Matiere);
    else if (c >= 10)
      b.DessinerCellule(r, fond, Qt::white, true, false, SDroite, l->Texte(c));
    return;
  }
  const auto ligne = static_cast<std::uint32_t>(b.Ligne());
  const QColor fond = Couleur(l->Fond(c));
  switch (c) {
    case 1:
      MatiereStructure(b, r, *l, imp.Lignes.DebutDePage(ligne), imp.Lignes.FinDePage(ligne), imp);
      break;
    case 2:
      // In black and white, a grouped line leaves its discipline out and traces no top or foot, so
      // the cell joins its neighbours. In colour the discipline is written on the line all the
      // same.
      if (!b.Report().Couleur && l->Regroupee) {
        b.RemplirFond(r, fond);
        b.TracerBordures(r, Cotes::Gauche | Cotes::Droite);
      } else {
        b.DessinerCellule(r, fond, Qt::black, l->EstGras(2), false, SGauche, l->Discipline);
      }
      break;
    case 3:
      if (imp.ParClasse && l->TypeLigne == 3) {
        // The empty cell lays down the fill and sides first, then two texts share it: on a width
        // of 100, the headcount of the classes has the right 33 and the name the other 67.
        const double tiers = std::trunc(r.width() / 3);
        b.DessinerCellule(r, fond, Qt::black, l->EstGras(3), false, SGauche, "", Cotes::Tous);
        b.EcrireTexte(QRectF(r.right() - tiers, r.top(), tiers, r.height()), SDroite, l->EffectifClasses);
        b.EcrireTexte(QRectF(r.left(), r.top(), r.width() - tiers, r.height()), SGauche, l->Mef);
      } else {
        b.DessinerCellule(r, fond, Qt::black, l->EstGras(3), false, SGauche, l->Mef);
      }
      break;
    case 4:
      b.DessinerCellule(r, fond, Couleur(l->Couleur(4)), l->EstGras(4), false, SDroite, l->Effectif);
      // The comparison goes on the left of the same cell, after the headcount's call, whose fill
      // would otherwise cover it.
      b.EcrireTexte(r, SGauche, l->Comparaison);
      break;
    case 5: case 7: case 8:
      b.DessinerCellule(r, fond, Qt::black, l->EstGras(c), false, SDroite, l->Texte(c));
      break;
    // Columns 6, 9, 10 and 11 come here, with a text colour that depends on the line, where 5, 7
    // and 8 stay black.
    default:
      b.DessinerCellule(r, fond, Couleur(l->Couleur(c)), l->EstGras(c), false, SDroite, l->Texte(c));
      break;
  }
}

}  // namespace

namespace FicImpStructurePRV {

// Margins, font size, row height and fixed lines are all set before the lines per page are
// counted. The four fixed lines are those TitresStructure draws, so the two must agree.
int PreparerLignes(TQRVCLReport& report, TInfosAffichageStructurePrev& d) {
  auto impression = std::make_shared<TImpressionStructure>();
  impression->ParClasse = d.ParClasse;
  impression->Titre = W::TitreNiveau(d.Niveau, d.ParClasse);
  impression->Jeu = FicImpServiceClasse::JeuImpression();
  report.Portrait = false;
  report.MargeGauche = 5.9;
  report.MargeDroite = 6.3;
  report.MargeHaut = 6.2;
  report.MargeBas = 6.2;
  report.TaillePolice = 10;
  report.CoeffHauteurLigne = 1.2;
  report.TitrePage = Traduire("FicImpStructurePRVPrevisionParMatiere");
  report.LignesFixes = 4;
  report.CalculerLignesParPage();
  impression->Lignes = W::TLignesStructure(static_cast<int>(report.LignesParPage));
  // When the lines cannot be built, the user is told and -1 is returned before any callback is
  // set.
  if (!W::ConstruireLignes(d, impression->Jeu, impression->Lignes)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  // Copied so that the column callback does not keep a reference to d, which belongs to the
  // caller.
  const bool ponderes = d.AvecPonderation;
  report.OnDefinirColonne = [impression, ponderes, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The weighted needs only where the display shows them.
    std::vector<int> poids = {200, 150, 150, 70, 70, 70, 70, 70, 70, 90};
    if (ponderes) poids.push_back(90);
    const int somme = std::accumulate(poids.begin(), poids.end(), 0);
    const double echelle = somme > 0 ? report.LargeurImprimable / somme : 1;
    const auto dessin = [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            // An unread data line draws nothing, as the current line may be another one's.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
      DessinerStructure(b, colonne, r, *impression);
    };
    // The count is taken before the column is added, so the numbers run from 1, as the drawing's
    // switches expect.
    for (const int p : poids) bande.AjouterColonneMethode(0, 255, p * echelle, dessin, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpStructurePRV);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpStructurePRV>("TFicheImpStructurePRV", [](TFicheImpStructurePRV& f) { f.ExecuterEtLancer(); }), "PREV",
      "BPREV", "PREV");
}

}  // namespace FicImpStructurePRV

TFicheImpStructurePRV::TFicheImpStructurePRV(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpStructurePRV", "FicStructurePRVImpressionPrevisionParMatiere", 553, 354,
         W::NumeroImpression, false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->SetSelectionPortrait(false);
  // The preference decides the kind of forecast, whatever the open display shows; the two may
  // differ.
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  if (ParClasse)
    InfosStructure = std::make_unique<TInfosAffichageStructureClassePrev>();
  else
    InfosStructure = std::make_unique<TInfosAffichageStructureMefPrev>();
  TInfosAffichageStructurePrev& d = *InfosStructure;
  d.Selection.clear();
  // Folded as the display's list is, its subjects opened or closed alike.
  if (TFicheStructurePRV* a = FicStructurePRV::FicheStructurePRV) {
    d.Deploye = a->ListeEffectif->GetEstDeployee();
    // The toggled subjects are taken over only when both forecasts are of the same kind; otherwise
    // just the general open or closed state is.
    if (a->ParClasse == ParClasse) {
      d.Basculees = a->Donnees().Basculees;
      d.AffichageMatiere = a->Donnees().AffichageMatiere;
    }
  } else {
    d.Deploye = FicStructurePRV::DeployeParDefaut;
  }
  // The level is set once the folding is known, and the lines tested for emptiness just below are
  // read after both.
  d.DefinirNiveau(WinAffStructurePrev::NiveauAffichePrevision);
  if (d.Lignes().empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // The report works on the form's own data, so the form has to live as long as this callback may
  // run.
  Construire = [this](TQRVCLReport& report) {
    return FicImpStructurePRV::PreparerLignes(report, *InfosStructure);
  };
}

TFicheImpStructurePRV::~TFicheImpStructurePRV() = default;

}  // namespace zem
