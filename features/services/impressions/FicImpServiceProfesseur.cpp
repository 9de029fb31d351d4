/*
 * Prints the teachers' services as a table whose optional columns and page breaks the user picks
 * with check boxes. The form restores its options when it is built and hands the printer panel a
 * Construire function, which passes the current state of the boxes to PreparerLignes. That
 * function builds the lines, then hooks the callbacks for reading a line and defining the columns
 * onto the report. Both callbacks share one TImpression: the reading callback passes it the line
 * number, and the cell drawing takes the current line and the column list from it.
 */
#include "features/services/impressions/FicImpServiceProfesseur.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "features/services/impressions/FicImpServiceClasse.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace W = WinImpService;
namespace C = FicImpServiceClasse;
using W::TLigneService;
using C::TImpression;

const Traduction::TTexte TextesImpServiceProfesseur[] = {
    {"FicImpServiceProfesseurImpressionServiceDesProfesseurs",
     "Impression des services des professeurs"},
    {"FicImpServiceProfesseurServiceDesProfesseurs", "Services des professeurs"},
    {"FicImpServiceProfesseurUnProfesseurParPage", "Une page par professeur"},
    {"FicImpServiceProfesseurUneDisciplineParPage", "Une page par discipline"},
    {"FicImpServiceProfesseurModalite", "Modalité"},
    {"FicImpServiceProfesseurAlternance", "Alternance"},
    {"FicImpServiceProfesseurApport", "Apport"},
    {"FicImpServiceProfesseurOccupation", "Occupation"},
    {"FicImpServiceProfesseurHEff", "h. eff."},
    {"FicImpServiceProfesseurAHE", "AHE"},
    {"FicImpServiceProfesseurHSA", "HSA"},
    {"FicImpServiceProfesseurBesoins", "Besoins"},
};

// Gives the translation key of a column title, not the text, so the caller must pass it through
// Traduire. Cell 9 has two possible titles, chosen by WinAffService::ChoixPonderation when the
// title is drawn; the colPonderation box makes the same test for its label.
const char* Titre(int cellule) {
  switch (cellule) {
    case 1: return "FicAffServiceProfesseurDisciplines";
    case 2: return "FicAffServiceProfesseurProfesseur";
    case 3: return "FicAffServiceProfesseurMatiere";
    case 4: return "FicAffServiceProfesseurClasse";
    case 5: return "FicAffServiceProfesseurMod";
    case 6: return "FicAffServiceProfesseurAlt";
    case 7: return "FicAffServiceProfesseurApport";
    case 8: return "FicAffServiceProfesseurOcc";
    case 9:
      return WinAffService::ChoixPonderation == 1 ? "FicAffServiceProfesseurPonderation"
                                                  : "FicAffServiceProfesseurEcart";
    case 10: return "FicAffServiceProfesseurDureePon";
    case 11: return "FicAffServiceProfesseurAHE";
    case 12: return "FicAffServiceProfesseurHSAPlus";
    default: return "FicAffServiceProfesseurBesoins";
  }
}

constexpr Qt::Alignment PGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment PDroite = Qt::AlignRight | Qt::AlignVCenter;
const QColor Argent(0xC0, 0xC0, 0xC0), Gris(0x80, 0x80, 0x80);
using C::CelluleLigne;
using C::Entoure;

// Draws the titles over the two fixed rows. Cells below 13 have one title two rows high, while
// cells 13 and 14 have their own subtitle on the second row under the title of the needs.
void Titres(TQRVCLBande& b, int colonne, const QRectF& r, int cellule, bool besoinsTRMD) {
  const bool premiere = b.Position() == 1;
  if (cellule < 13) {
    // On the second row nothing is drawn for these cells, since the rectangle drawn from the first
    // row already covers it.
    if (premiere)
      b.DessinerCellule(b.RectLignes(r, 0, 1), Argent, Qt::black, true, false, Qt::AlignCenter,
                        Traduire(Titre(cellule)));
    return;
  }
  if (premiere) {
    // Cell 14 stays out of the first row because the title drawn from cell 13 stretches over the
    // next column when besoinsTRMD is set. This relies on cell 14 being the column just after cell
    // 13.
    if (cellule == 14) return;
    const QRectF rr = besoinsTRMD ? b.RectColonnes(r, colonne, colonne + 1) : r;
    b.RemplirFond(rr, Argent);
    b.DefinirPolice(Qt::black, true, besoinsTRMD ? 0 : -1);
    b.EcrireTexte(rr, Qt::AlignCenter, Traduire("FicAffServiceProfesseurBesoins"));
    b.TracerBordures(rr, Cotes::Tous);
    return;
  }
  b.DessinerCellule(r, Argent, Qt::black, true, false, Qt::AlignCenter,
                    Traduire(cellule == 13 ? "FicAffServiceProfesseurBesoinsReels"
                                           : "FicAffServiceProfesseurBesoinsTRMD"));
}


// Draws one cell according to the kind of the current line. Kinds 1 and 2 are headings that run
// from their own column to the class column; kinds 3 and 4 fill the subject and class columns, and
// what they repeat from the headings is grey.
void DessinerProfesseurs(TQRVCLBande& b, int colonne, const QRectF& r, const TImpression& imp,
                         bool besoinsTRMD) {
  // Column numbers start at 1 and the list at 0, so column 1 reads Colonnes[0].
  const int cellule = imp.Colonnes[static_cast<std::size_t>(colonne - 1)].Cellule;
  if (b.LigneFixe()) {
    Titres(b, colonne, r, cellule, besoinsTRMD);
    return;
  }
  const TLigneService* l = imp.Courante;
  if (!l || l->Blanc) return;
  // The bottom border of a grey cell is drawn just at the end of a block or of a page, so the
  // cells of a block look like one tall cell. Without the page test a block cut by a page break
  // would stay open at the bottom.
  const bool fin = l->FinDeBloc || imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne()));
  const int cotes = Cotes::Gauche | Cotes::Droite | (fin ? Cotes::Bas : 0);
  // The column where cell 4 stands, which is the right end of the headings of kinds 1 and 2.
  const int classes = imp.ColonneDeCellule(4);
  const auto grise = [&](const std::string& texte, bool italique) {
    b.DessinerCellule(r, Qt::white, Gris, false, italique, PGauche, texte, cotes);
  };
  switch (cellule) {
    case 1:
      // The discipline heading covers the cells up to the classes. For a line of kind 1 the cases
      // of cells 2, 3 and 4 draw nothing, which keeps them from painting over this text. A line of
      // kind 4 repeats the discipline in grey italics at the top of a page and leaves the cell
      // empty elsewhere.
      if (l->Genre == 1)
        CelluleLigne(b, b.RectColonnes(r, colonne, classes), *l, 1, PGauche);
      else if (l->Genre == 4)
        grise(l->HautDePage ? l->Texte(1) : std::string(), true);
      else
        grise(l->Texte(1), false);
      break;
    case 2:
      // A teacher heading covers cells 2 to 4 in the same way, and cells 3 and 4 skip kind 2 for
      // that reason. A line of kind 1 has no teacher and falls through all three tests.
      if (l->Genre == 2)
        CelluleLigne(b, b.RectColonnes(r, colonne, classes), *l, 2, PGauche);
      else if (l->Genre == 3)
        grise(l->Texte(2), false);
      else if (l->Genre == 4)
        grise(l->HautDePage ? l->Texte(2) : std::string(), true);
      break;
    case 3: case 4:
      if (l->Genre >= 3) CelluleLigne(b, r, *l, cellule, PGauche);
      break;
    case 5:
      CelluleLigne(b, r, *l, 5, PGauche);
      // The co-teaching mark goes on after the cell, so that it lies on top of it.
      if (l->Genre == 4 && l->CoEnseignement) C::DessinerCoEnseignement(b, r);
      break;
    case 6: CelluleLigne(b, r, *l, 6, Qt::AlignCenter); break;
    case 10: case 11: CelluleLigne(b, r, *l, cellule, Qt::AlignRight | Qt::AlignTop); break;
    default: CelluleLigne(b, r, *l, cellule, PDroite); break;
  }
}


}  // namespace

namespace FicImpServiceProfesseur {

// The steps depend on their order: the page settings and the two fixed lines come before
// CalculerLignesParPage, and LignesParPage is read after it to size the list of lines that is then
// filled.
int PreparerLignes(TQRVCLReport& report, const W::TOptionsProfesseurs& options) {
  // Both callbacks hold a copy of this shared pointer, which keeps the lines and columns alive
  // after the function has returned, for as long as the report keeps its callbacks.
  auto impression = std::make_shared<TImpression>();
  C::ReglerPage(report);
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  report.TitrePage = Traduire("FicImpServiceProfesseurServiceDesProfesseurs");
  report.LignesFixes = 2;
  report.CalculerLignesParPage();
  impression->Lignes = W::TLignesService(static_cast<int>(report.LignesParPage));
  // On failure the user is told and -1 is returned before the columns are set, so a caller must
  // not go on to print the report.
  if (!W::ConstruireLignesProfesseurs(options, !report.Couleur, C::JeuImpression(),
                                      impression->Lignes)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Read once and captured, so the column list and the titles drawn later agree on the TRMD column
  // even if the display setting changes in between.
  const bool trmd = WinAffService::AvecBesoinsTRMD;
  impression->Colonnes = W::ColonnesProfesseurs(options, trmd);
  report.OnDefinirColonne = [impression, trmd, &report](TQRVCLReport&, TQRVCLBande& bande) {
    // Emptying the band restarts its column count. Each column then receives the count plus one as
    // its data, so the number given to DessinerProfesseurs matches the position in Colonnes.
    bande.ViderColonnes();
    int total = 0;
    for (const W::TColonne& c : impression->Colonnes) total += c.Largeur;
    // The column widths are relative and are scaled to fill the printable width. With widths 10,
    // 20 and 30 on a width of 600, the unit is 10 and the columns take 100, 200 and 300.
    const double unite = report.LargeurImprimable / total;
    for (const W::TColonne& c : impression->Colonnes)
      bande.AjouterColonneMethode(0, 255, c.Largeur * unite,
          [impression, trmd](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            // A data row for which no line was read is left empty, as the current line would not
            // belong to it. Title rows pass this test because they need no line.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            DessinerProfesseurs(b, colonne, r, *impression, trmd);
          }, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpServiceProfesseur);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpServiceProfesseur>("TFicheImpServiceProfesseur", [](TFicheImpServiceProfesseur& f) { f.ExecuterEtLancer(); }), "SERV",
      "DISCIPLINE", "LISTE");
}

}  // namespace FicImpServiceProfesseur

// Restores the options, creates the boxes in that state, and connects their signals last, so that
// setting the initial states saves nothing.
TFicheImpServiceProfesseur::TFicheImpServiceProfesseur(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  Regler("FicheImpServiceProfesseur", "FicImpServiceProfesseurImpressionServiceDesProfesseurs", 553,
         480, W::NumeroImpressionProfesseurs, false);
  if (WinServi::NombreLignesVisibles() == 0)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The options travel as eleven bytes, the same size that EnregistrerParametres writes; a default
  // set of options is handed to the reading. Adding an option means changing the size in both
  // places.
  W::TOptionsProfesseurs o = W::TOptionsProfesseurs::DeOctets(
      C::LireOptions<11>(*Imprimante, W::TOptionsProfesseurs{}.Octets()));
  // Discipline rows only: no teacher's page to begin.
  const bool niveau1 = WinServi::NiveauxDeploiement[0] <= 1;
  if (niveau1) o.UnePageParProfesseur = false;
  GroupBoxOption = new QGroupBox(VersQString(Entoure("WinImpressionDisposition")), this);
  GroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
  auto* h1 = new QHBoxLayout(GroupBoxOption);
  GroupBoxRubrique = new QGroupBox(VersQString(Entoure("WinImpressionContenu")), this);
  GroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
  auto* g2 = new QGridLayout(GroupBoxRubrique);
  int n = 0;
  // Creates one box and sets its state before any signal is connected. Page options go in a row
  // and column options in a grid five wide: the seventh column box has n = 6 and lands in row 1,
  // column 1. The layouts give the boxes their parent, which then owns them.
  const auto caseOption = [this, h1, g2, &n](QCheckBox*& c, const char* nom, const std::string& texte,
                                             bool coche, bool disposition) {
    c = new QCheckBox(VersQString(texte));
    c->setObjectName(VersQString(nom));
    c->setChecked(coche);
    if (disposition) {
      h1->addWidget(c);
    } else {
      g2->addWidget(c, n / 5, n % 5);
      ++n;
    }
  };
  caseOption(UnePageParDiscipline, "UnePageParDiscipline",
             Traduire("FicImpServiceProfesseurUneDisciplineParPage"), o.UnePageParDiscipline, true);
  caseOption(UnePageParProfesseur, "UnePageParProfesseur",
             Traduire("FicImpServiceProfesseurUnProfesseurParPage"), o.UnePageParProfesseur, true);
  UnePageParProfesseur->setEnabled(!niveau1);
  caseOption(colModalite, "colModalite", Traduire("FicImpServiceProfesseurModalite"), o.Modalite, false);
  caseOption(colAlternance, "colAlternance", Traduire("FicImpServiceProfesseurAlternance"),
             o.Alternance, false);
  caseOption(colApport, "colApport", Traduire("FicImpServiceProfesseurApport"), o.Apport, false);
  caseOption(colOccupation, "colOccupation", Traduire("FicImpServiceProfesseurOccupation"),
             o.DureeEnseignee, false);
  caseOption(colPonderation, "colPonderation",
             Traduire(WinAffService::ChoixPonderation == 1 ? "FicAffServiceProfesseurPonderation"
                                                           : "FicAffServiceProfesseurEcart"),
             o.Ponderation, false);
  caseOption(colHEff, "colHEff", Traduire("FicImpServiceProfesseurHEff"), o.DureePonderee, false);
  caseOption(colAHE, "colAHE", Traduire("FicImpServiceProfesseurAHE"), o.AHE, false);
  caseOption(colHSA, "colHSA", Traduire("FicImpServiceProfesseurHSA"), o.HeuresSupp, false);
  caseOption(colBesoins, "colBesoins", Traduire("FicImpServiceProfesseurBesoins"), o.Besoins, false);
  // The two per-page options are never both on.
  connect(UnePageParDiscipline, &QCheckBox::toggled, this, [this](bool coche) {
    // Unchecking the other box emits its own signal, whose handler saves and stops there because
    // its state is false. This handler then saves again with both boxes settled.
    if (coche) UnePageParProfesseur->setChecked(false);
    EnregistrerParametres();
  });
  connect(UnePageParProfesseur, &QCheckBox::toggled, this, [this](bool coche) {
    if (coche) UnePageParDiscipline->setChecked(false);
    EnregistrerParametres();
  });
  for (QCheckBox* c : {colModalite, colAlternance, colApport, colOccupation, colPonderation, colHEff,
                       colAHE, colHSA, colBesoins})
    connect(c, &QCheckBox::toggled, this, [this](bool) { EnregistrerParametres(); });
  Imprimante->AjouterGroupeOngletOptions(GroupBoxOption);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxRubrique);
  AvantFermeture = [this] { EnregistrerParametres(); };
  // The options are read from the boxes each time the report is built, not when the form is
  // created.
  Construire = [this](TQRVCLReport& report) {
    return FicImpServiceProfesseur::PreparerLignes(report, Options());
  };
}

W::TOptionsProfesseurs TFicheImpServiceProfesseur::Options() const {
  W::TOptionsProfesseurs o;
  o.UnePageParDiscipline = UnePageParDiscipline->isChecked();
  // A disabled box counts as off whatever its check mark says.
  o.UnePageParProfesseur = UnePageParProfesseur->isChecked() && UnePageParProfesseur->isEnabled();
  o.Modalite = colModalite->isChecked();
  o.Alternance = colAlternance->isChecked();
  o.Apport = colApport->isChecked();
  o.DureeEnseignee = colOccupation->isChecked();
  o.Ponderation = colPonderation->isChecked();
  o.DureePonderee = colHEff->isChecked();
  o.AHE = colAHE->isChecked();
  o.HeuresSupp = colHSA->isChecked();
  o.Besoins = colBesoins->isChecked();
  return o;
}

void TFicheImpServiceProfesseur::EnregistrerParametres() {
  const std::array<std::uint8_t, 11> o = Options().Octets();
  Imprimante->EnregistrerOptions({o.begin(), o.end()});
}

}  // namespace zem
