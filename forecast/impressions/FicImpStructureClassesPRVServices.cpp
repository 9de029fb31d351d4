/*
 * Prints the services of the planned classes, class by class, with columns that depend on the
 * options ticked in the form. PreparerLignes builds the rows and, in the same pass, the text
 * lengths from which the column widths are worked out later. The callbacks share the rows, the
 * lengths and the list of columns in place, so the rows must be built before the columns are set,
 * and the columns set before a row is drawn. The form reads its four boxes through Options(), both
 * to save them and to build the report.
 */
#include "forecast/impressions/FicImpStructureClassesPRVServices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/impressions/FicImpStructureMEFServices.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/forecast/WinClassePrev.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WC = WinImpStructureClassesPRVServices;
namespace CSC = FicImpServiceClasse;
using WC::TLigneServiceClasse;

const Traduction::TTexte TextesFicImpStructureClassesPRVServices[] = {
    {"FicImpStructureClassesPrvServicesTitreFenetre", "Impression des services des classes prévisionnelles"},
    {"FicImpStructureClassesPrvServices", "Services des classes prévisionnelles"},
    {"FicImpStructureClassesPrvServicesUneClasseParPage", "Une classe par page"},
};

// Lives as long as the report's callbacks. Options and Longueurs are fixed once the rows are
// built, while Colonnes is refilled each time the columns are set.
struct TImpressionServicesClasses : TImpressionLignes<TLigneServiceClasse> {
  WC::TOptions Options;
  WC::TLongueurs Longueurs;
  // In the order they stand on the page; its size tells the drawing how far a full-width cell
  // reaches.
  std::vector<WC::TColonne> Colonnes;
};

constexpr Qt::Alignment CGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment CDroite = Qt::AlignRight | Qt::AlignVCenter;
const QColor ArgentClasses(0xC0, 0xC0, 0xC0);

// Draws one cell of the current row. Genre 0 is a class heading, 1 the titles, 2 a service, 3 the
// message for a class without services.
void DessinerServiceClasse(TQRVCLBande& b, WC::TColonne c, const QRectF& r, const TImpressionServicesClasses& imp) {
  if (b.LigneFixe()) return;
  const TLigneServiceClasse* l = imp.Courante;
  if (!l) return;
  // The number of columns changes with the options, so spans end at this count rather than at a
  // fixed column.
  const int n = static_cast<int>(imp.Colonnes.size());
  // Cells that cover the full width are drawn while this column is being drawn, and the other
  // columns leave them alone.
  const bool actif = c == WC::TColonne::Actif;
  switch (l->Genre) {
    case 0:
      if (actif) {
        // The heading takes its own row and the next one: at Position 2 it covers rows 1 and 2.
        // The area is painted white before the text, since EcrireTexte is given no background.
        const int rang = b.Position() - 1;
        const QRectF tout = b.RectLignes(b.RectColonnes(r, 1, n), rang, rang + 1);
        b.RemplirFond(tout, Qt::white);
        b.DefinirPolice(Qt::black, true);
        b.EcrireTexte(tout, CGauche, WC::TitreClasse(*l));
      }
      return;
    case 1:
      b.DessinerCellule(r, ArgentClasses, Qt::black, true, false, Qt::AlignCenter, WC::Texte(*l, c));
      return;
    case 3:
      if (actif)
        b.DessinerCellule(b.RectColonnes(r, 1, n), Qt::white, Qt::black, false, false, CGauche,
                          Traduire("FicImpStructureClassesPRVServicesAuncunService"), 0);
      return;
    case 2: break;
    default: return;
  }
  // The mark is drawn by the function shared with the services of the formations; it is told
  // whether the row is a sub-service and whether a page ends there.
  if (actif) {
    FicImpStructureMEFServices::DessinerActif(b, r, Qt::white, l->Actif, l->SousService,
                                              imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne())));
    return;
  }
  if (c == WC::TColonne::Matiere) {
    // A father whose sons hold the values: its subject over the rest.
    const QRectF zone = l->AvecSousServices ? b.RectColonnes(r, 2, n) : r;
    b.DessinerCellule(zone, CSC::Couleur(l->FondMatiere), Qt::black, false, false, CGauche, l->Matiere);
    return;
  }
  // The subject's cell already covers these columns; a cell drawn here would paint over it.
  if (l->AvecSousServices) return;
  // Red is kept for the headcount cell of a row whose headcount is flagged as exceeded; the row's
  // other cells stay black.
  const QColor couleur = c == WC::TColonne::Effectif && l->EffectifDepasse ? QColor(Qt::red) : QColor(Qt::black);
  // The mode is centred, the discipline set left, and the remaining columns, which hold figures,
  // set right.
  const Qt::Alignment a = c == WC::TColonne::Modalite     ? Qt::AlignCenter
                          : c == WC::TColonne::Discipline ? CGauche
                                                          : CDroite;
  b.DessinerCellule(r, CSC::Couleur(l->FondValeurs), couleur, false, false, a, WC::Texte(*l, c));
}

}  // namespace

namespace FicImpStructureClassesPRVServices {

// Reads the classes from the list shared with the display, in its order.
std::vector<std::uint32_t> ClassesDeLaListe() {
  TInfosAffichageClassePrev& infos = WinAffClassePrev::Infos();
  // Filled only when empty, so a list already loaded is used as it stands. Infos() is held by
  // reference, so the rows loaded here remain for its other users.
  if (infos.NombreLignes() == 0) infos.Remplir();
  std::vector<std::uint32_t> v;
  for (std::size_t r = 1; r <= infos.NombreLignes(); ++r) {
    const std::uint32_t c = infos.ClasseAuRang(r);
    // A rank that gives no class is skipped, and so is a class whose name comes back empty. Ranks
    // start at 1.
    if (c != 0 && !WinClassePrev::NomClassePrev(c).empty()) v.push_back(c);
  }
  return v;
}

// The options are copied into the shared object because the column callback needs them after this
// call. The page must be measured before the rows are laid out on it.
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& classes, const WC::TOptions& options) {
  auto impression = std::make_shared<TImpressionServicesClasses>();
  impression->Options = options;
  report.TitrePage = Traduire("FicImpStructureClassesPrvServices");
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.CalculerLignesParPage();
  // A page needs at least LignesMinimum lines, not merely one; a shorter page is refused before
  // rows are built or callbacks set.
  if (report.LignesParPage < WC::LignesMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = WC::TLignesServicesClasses(static_cast<int>(report.LignesParPage));
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    // Fills the rows and the lengths together; Largeurs reads the lengths when the columns are
    // set.
    WC::ConstruireLignes(classes, options, CSC::JeuImpression(), impression->Lignes, impression->Longueurs);
  });
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The widths follow the printable width, the measured character sizes, the options and the
    // colour mode, so they are worked out again at each call.
    const std::vector<WC::TLargeurColonne> largeurs =
        WC::Largeurs(report.LargeurImprimable, report.LargeurChiffre, report.LargeurCaractere, impression->Options,
                     !report.Couleur, impression->Longueurs);
    // Emptied together with the band's own columns. If the two lists differed, the spans computed
    // from Colonnes.size() would end at the wrong column.
    impression->Colonnes.clear();
    const auto dessin = [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
                                     std::intptr_t donnee) {
      // Keeps an unread data line from showing the row read before it.
      if (etat.EstLigneDonnee && !etat.LigneLue) return;
      DessinerServiceClasse(b, static_cast<WC::TColonne>(donnee), r, *impression);
    };
    // The column's enum value travels as the cell's data and is cast back in the drawing, so
    // drawing depends on which column it is and not on its rank.
    for (const WC::TLargeurColonne& c : largeurs) {
      impression->Colonnes.push_back(c.Colonne);
      bande.AjouterColonneMethode(0, 255, c.Largeur, dessin, static_cast<std::intptr_t>(c.Colonne));
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpStructureClassesPRVServices);
  using F = TFicheImpStructureClassesPRVServices;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheImpStructureClassesPRVServices", [](F& f) { f.ExecuterEtLancer(); }),
      "PREV", "CLASSEPREV", "SERV");
}

}  // namespace FicImpStructureClassesPRVServices

TFicheImpStructureClassesPRVServices::TFicheImpStructureClassesPRVServices(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  Regler("FicheImpStructureClassesPRVServices", "FicImpStructureClassesPrvServicesTitreFenetre", 553, 523,
         WC::NumeroImpression, true);
  // Read before the counts move the panel's choice, which saves its record.
  const WC::TOptions o = WC::TOptions::DepuisOctets(
      Imprimante->LireOptions({WC::TOptions::Defauts.begin(), WC::TOptions::Defauts.end()}));
  // Used here for the count and the empty message; the print gathers the list again when it is
  // built.
  const std::vector<std::uint32_t> liste = FicImpStructureClassesPRVServices::ClassesDeLaListe();
  if (liste.empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(WinAffClassePrev::Infos().Selection.size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(liste.size()));
  Imprimante->AutoriserTout(false);
  // Makes a box with its name, text and saved state. It has no parent yet: the layout it is added
  // to hands it to the group box.
  const auto caseACocher = [](const char* nom, const char* cle, bool coche) {
    auto* c = new QCheckBox(VersQString(Traduire(cle)));
    c->setObjectName(VersQString(nom));
    c->setChecked(coche);
    return c;
  };
  GroupBoxDisposition = new QGroupBox(VersQString(CSC::Entoure("WinImpressionDisposition")), this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* d = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUneClasseParPage = caseACocher("CheckBoxUneClasseParPage",
                                         "FicImpStructureClassesPrvServicesUneClasseParPage", o.UneClasseParPage);
  d->addWidget(CheckBoxUneClasseParPage);
  GroupBoxContenu = new QGroupBox(VersQString(CSC::Entoure("WinImpressionContenu")), this);
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  auto* c = new QVBoxLayout(GroupBoxContenu);
  CheckBoxAvecServicesDesactives = caseACocher("CheckBoxAvecServicesDesactives",
                                               "FicImpStructureMEFServicesAvecServDesact", o.AvecServicesDesactives);
  CheckBoxAvecPonderation =
      caseACocher("CheckBoxAvecPonderation", "FicImpStructureMEFServicesAvecPonderation", o.AvecPonderation);
  CheckBoxAvecModalite = caseACocher("CheckBoxAvecModalite", "FicImpStructureMEFServicesAvecModalite", o.AvecModalite);
  for (QCheckBox* x : {CheckBoxAvecServicesDesactives, CheckBoxAvecPonderation, CheckBoxAvecModalite})
    c->addWidget(x);
  // Connected once the four boxes exist and hold their saved states. Options() reads all four at
  // any change, and restoring them must not trigger a save.
  for (QCheckBox* x :
       {CheckBoxUneClasseParPage, CheckBoxAvecServicesDesactives, CheckBoxAvecPonderation, CheckBoxAvecModalite})
    connect(x, &QCheckBox::toggled, this, [this] { Imprimante->EnregistrerOptions(Options().Octets()); });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  Imprimante->AjouterGroupeOptions(GroupBoxContenu);
  // The options are saved at closing too, even if no box was touched.
  AvantFermeture = [this] { Imprimante->EnregistrerOptions(Options().Octets()); };
  Construire = [this](TQRVCLReport& report) {
    return FicImpStructureClassesPRVServices::PreparerLignes(report, ClassesAImprimer(), Options());
  };
}

// Choice 2 gives the selection as the shared list holds it; any other choice gives the whole list,
// read afresh.
std::vector<std::uint32_t> TFicheImpStructureClassesPRVServices::ClassesAImprimer() const {
  if (Imprimante->Choix() == 2) return WinAffClassePrev::Infos().Selection;
  return FicImpStructureClassesPRVServices::ClassesDeLaListe();
}

// Builds the options from the boxes as they are now. The constructor decodes the saved bytes with
// DepuisOctets and the handlers encode this result with Octets(), so a new option needs its box
// read here as well.
WC::TOptions TFicheImpStructureClassesPRVServices::Options() const {
  WC::TOptions o;
  o.UneClasseParPage = CheckBoxUneClasseParPage->isChecked();
  o.AvecServicesDesactives = CheckBoxAvecServicesDesactives->isChecked();
  o.AvecPonderation = CheckBoxAvecPonderation->isChecked();
  o.AvecModalite = CheckBoxAvecModalite->isChecked();
  return o;
}

}  // namespace zem
