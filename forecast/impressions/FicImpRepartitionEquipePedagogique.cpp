/*
 * Prints the teaching team of each chosen class as a five-column table under the class's heading.
 * The form takes the classes from the classes list, narrowed to the selection if asked, and hands
 * them to PreparerLignes with the sort column and the page option. That function has
 * WinImpRepartitionEquipePedagogique build the rows, then leaves the report callbacks that read a
 * row and draw it column by column. The rows sit in an object shared by the callbacks, and drawing
 * depends on the row having been read first.
 */
#include "forecast/impressions/FicImpRepartitionEquipePedagogique.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "ui/resources/classes/FicListeClasse.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WEq = WinImpRepartitionEquipePedagogique;
namespace CEq = FicImpServiceClasse;
namespace ACEq = WinAffClasse;
using WEq::TLigneEquipe;

const Traduction::TTexte TextesImpEquipe[] = {
    {"FicImpRepartitionEquipePedagogiqueImpression", "Impression des équipes pédagogiques"},
    {"FicImpRepartitionEquipePedagogique", "Équipes pédagogiques des classes"},
    {"FicImpAbsencesClassesCoursNonAssuresUneClasseParPage", "Une classe par page"},
};

using TImpressionEquipe = TImpressionLignes<TLigneEquipe>;

const QColor ArgentEquipe(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment EGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment EDroite = Qt::AlignRight | Qt::AlignVCenter;

// The print's columns, in order: subject, election mode, teacher,
// discipline, hours.
const std::string& TexteColonne(const TLigneEquipe& l, int colonne) {
  switch (colonne) {
    case 1: return l.Matiere;
    case 2: return l.Modalite;
    case 3: return l.Enseignant;
    case 4: return l.Discipline;
    // Stands for column 5, the last one set up by PreparerLignes.
    default: return l.Heures;
  }
}

// Draws one cell of the current row by its Genre: 0 a class heading, 1 the titles, 3 the class
// total, 4 a blank line, and the rest a team line.
void DessinerEquipe(TQRVCLBande& b, int colonne, const QRectF& r, const TImpressionEquipe& imp,
                    const TJeuxCouleurs& jeu) {
  // The fixed line at the top of each page stays empty.
  if (b.LigneFixe()) return;
  const TLigneEquipe* l = imp.Courante;
  // A blank line must draw nothing, because the heading above it writes its text across both rows.
  if (!l || l->Genre == 4) return;
  switch (l->Genre) {
    case 0:
      // Over the five columns, its own row and the blank one under it,
      // without frame (a page's rows count from 0, its fixed row first).
      if (colonne == 1) {
        // A Position of 2 gives rang 1, so the heading spreads over rows 1 and 2 of the page.
        const int rang = b.Position() - 1;
        const QRectF tout = b.RectLignes(b.RectColonnes(r, 1, 5), rang, rang + 1);
        b.DefinirPolice(Qt::black, true);
        b.EcrireTexte(tout, EGauche, l->Entete);
      }
      return;
    case 1:
      b.DessinerCellule(r, ArgentEquipe, Qt::black, true, false, Qt::AlignCenter,
                        TexteColonne(*l, colonne));
      return;
    case 3:
      // On the total row, columns 1 to 3 stay empty without a frame; the label is set right so
      // that it stands against the figure in column 5.
      if (colonne == 4) {
        std::string t = Traduire("FicImpServiceProfesseurTotal");
        t += " : ";
        b.DefinirPolice(Qt::black, true);
        b.EcrireTexte(r, EDroite, t);
      } else if (colonne == 5) {
        b.DessinerCellule(r, CEq::Couleur(jeu.Couleurs[6]), Qt::white, true, false, EDroite, l->Total);
      }
      return;
    default: break;
  }
  // A team line. In black and white a subject of several services is told
  // by italics, in colour by its white cells.
  const bool italique = !b.Report().Couleur && l->PlusieursServices;
  // In colour, a subject with one service has the set's tint in its first two cells, and one with
  // several services has them white.
  const QColor fond = l->PlusieursServices ? QColor(Qt::white) : CEq::Couleur(jeu.Couleurs[2]);
  switch (colonne) {
    case 1:
      b.DessinerCellule(r, fond, Qt::black, !italique, italique, EGauche, l->Matiere);
      break;
    case 2:
      // The mode is bold for a subject with one service. With several it is plain in colour and
      // italic in black and white, whereas the subject's name stays bold in colour.
      b.DessinerCellule(r, fond, Qt::black, !l->PlusieursServices && !italique, italique,
                        Qt::AlignCenter, l->Modalite);
      break;
    case 3: case 4:
      b.DessinerCellule(r, Qt::white, Qt::black, false, italique, EGauche, TexteColonne(*l, colonne));
      break;
    default:
      // A subject's total is bold and never italic, so it stands out from the hours of the single
      // services in black and white too.
      b.DessinerCellule(r, Qt::white, Qt::black, l->TotalMatiere, italique && !l->TotalMatiere,
                        EDroite, l->Heures);
      break;
  }
}

// The classes of the classes list (the extracted ones, parts and the
// default class apart) in its order.
std::vector<std::uint32_t> ClassesDeLaListe() {
  ACEq::TSourceClasses s(FicListeClasse::ColonneTriClasses(),
                       ACEq::OptionSansDefaut | ACEq::OptionExtraites);
  // The source must be refreshed before its rows are counted and read.
  s.Actualiser();
  std::vector<std::uint32_t> v;
  // Ranks run from 1 to Nombre() inclusive.
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r) {
    const ACEq::TLigneClasse* l = s.Ligne(r);
    // Rows that are not classes and rows for a part of a class are skipped, which keeps a class
    // with parts from being printed again for each of them.
    if (l && l->GenreLigne == ACEq::LigneClasse && l->Partie == 0) v.push_back(l->Classe);
  }
  return v;
}

}  // namespace

namespace FicImpRepartitionEquipePedagogique {

// The page settings come first, then the line count, then the rows that depend on it. The
// callbacks are set once the rows are built, so a refused page leaves the report without them.
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& classes, int colonneTri,
                   bool uneClasseParPage) {
  auto impression = std::make_shared<TImpressionEquipe>();
  CEq::ReglerPage(report);
  report.TitrePage = Traduire("FicImpRepartitionEquipePedagogique");
  report.LignesFixes = 1;
  // The width of this text, measured by the report, becomes the hours column's width when the
  // columns are set.
  report.TexteAMesurer = "9999H99";
  report.StyleTexteAMesurer = 1;
  report.CalculerLignesParPage();
  impression->Lignes = WEq::TLignesEquipe(static_cast<int>(report.LignesParPage));
  bool construit = false;
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    construit = WEq::ConstruireLignes(classes, colonneTri, uneClasseParPage, impression->Lignes);
  });
  if (!construit) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  // Taken once and copied into the callbacks, so the whole print keeps the same colours.
  const TJeuxCouleurs jeu = CEq::JeuImpression();
  report.OnDefinirColonne = [impression, jeu, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The hours column holds the reference text; the four text columns
    // share what it leaves (630 units).
    const double h = std::floor(report.LargeurTexteMesure) + 1;
    // 630 is the sum 200 + 30 + 200 + 200 of the widths below. With 702 printable and 72 for the
    // hours, a unit is 1 and the subject gets 200. The floor at zero avoids negative widths when
    // the hours column alone exceeds the page.
    const double unite = std::max(0.0, report.LargeurImprimable - h) / 630;
    const auto dessin = [impression, jeu](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            // A data line not yet read would be drawn with the previous row's content.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
      DessinerEquipe(b, colonne, r, *impression, jeu);
    };
    // Each column is numbered by the count already in place plus one. This gives 1 to 4 here and 5
    // for the hours below, the numbers TexteColonne and DessinerEquipe expect, so the order of
    // these calls matters.
    for (const int u : {200, 30, 200, 200}) bande.AjouterColonneMethode(0, 255, u * unite, dessin, bande.RecupereNombreColonnes() + 1);
    bande.AjouterColonneMethode(0, 255, h, dessin, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpEquipe);
  using F = TFicheImpRepartitionEquipePedagogique;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>(
          "TFicheImpRepartitionEquipePedagogique", [](F& f) { f.ExecuterEtLancer(); },
          [](const std::any&) {
            // The form starts with the sort column of the open display, so that the print follows
            // what the user sees; with no display open it sorts by column 1.
            const TFicheRepartitionEquipePedagogique* a =
                FicAffRepartitionEquipePedagogique::Fiche();
            return std::make_unique<F>(a ? a->ColonneTri() : 1);
          }),
      "ZEM", "REPAR", "LIBRE");
}

}  // namespace FicImpRepartitionEquipePedagogique

TFicheImpRepartitionEquipePedagogique::TFicheImpRepartitionEquipePedagogique(int colonneTri,
                                                                             QWidget* parent)
    : TXeSkinFormImpression(parent), colonneTri_(colonneTri) {
  Regler("FicheImpRepartitionEquipePedagogique", "FicImpRepartitionEquipePedagogiqueImpression", 553,
         447, WEq::NumeroImpression, true);
  // The default class is no class of the school's.
  if (WinClasse::NombreDeClasses() <= (WinClasse::NumeroClasseParDefaut() != 0 ? 1u : 0u))
    MessageImpossible = Traduire("WinImpressionAucuneDonneeNaEteSaisie");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->DefinirNombreSelection(static_cast<std::int32_t>(ACEq::ClassesDeLaSelection().size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::int32_t>(ClassesDeLaListe().size()));
  Imprimante->AutoriserTout(false);
  // One byte is kept for this form: 1 ticks the box, and the default 0 leaves one class following
  // another on a page.
  const std::array<std::uint8_t, 1> o = CEq::LireOptions<1>(*Imprimante, {0});
  GroupBoxDisposition = new QGroupBox(VersQString(CEq::Entoure("WinImpressionDisposition")), this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* h = new QHBoxLayout(GroupBoxDisposition);
  CheckBoxClasseParPage =
      new QCheckBox(VersQString(Traduire("FicImpAbsencesClassesCoursNonAssuresUneClasseParPage")));
  CheckBoxClasseParPage->setObjectName(QStringLiteral("CheckBoxClasseParPage"));
  CheckBoxClasseParPage->setChecked(o[0] == 1);
  h->addWidget(CheckBoxClasseParPage);
  // Connected after setChecked, so restoring the saved state does not write it back.
  connect(CheckBoxClasseParPage, &QCheckBox::toggled, this, [this](bool coche) {
    Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(coche ? 1 : 0)});
  });
  Imprimante->AjouterGroupeOngletOptions(GroupBoxDisposition);
  // The classes and the box are read when the report is built, so later changes in the panel
  // count.
  Construire = [this](TQRVCLReport& report) {
    return FicImpRepartitionEquipePedagogique::PreparerLignes(
        report, ClassesAImprimer(), colonneTri_, CheckBoxClasseParPage->isChecked());
  };
}

// Filters the list by the selection instead of returning the selection itself. This keeps the
// list's order and drops selected classes that the list does not hold: list 7, 3, 9 with selection
// 9, 7 gives 7, 9.
std::vector<std::uint32_t> TFicheImpRepartitionEquipePedagogique::ClassesAImprimer() const {
  std::vector<std::uint32_t> liste = ClassesDeLaListe();
  if (Imprimante->Choix() != 2) return liste;
  std::vector<std::uint32_t> selection = ACEq::ClassesDeLaSelection();
  // binary_search below requires a sorted range; only this copy is reordered.
  std::sort(selection.begin(), selection.end());
  std::erase_if(liste, [&selection](std::uint32_t c) {
    return !std::binary_search(selection.begin(), selection.end(), c);
  });
  return liste;
}

}  // namespace zem
