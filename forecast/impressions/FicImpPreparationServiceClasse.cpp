/*
 * Prints the planned services of classes as a ten-column portrait table. PreparerLignes sets the
 * page, has WinImpPreparationServiceClasse fill a list of rows, then gives the report two
 * callbacks: one reads a row, the other sets the columns, whose drawing works from the row last
 * read. Rows and callbacks share one object, which therefore outlives the call. The form chooses
 * the source when the report is built: the open display's rows, or classes read from the level and
 * class tables. Initialiser adds the texts and registers the form under its three codes.
 */
#include "forecast/impressions/FicImpPreparationServiceClasse.h"

#include <memory>

#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/impressions/FicImpStructureMEFServices.h"
#include "forecast/impressions/WinImpPreparationServiceClasse.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinNiveau.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WP = WinImpPreparationServiceClasse;
namespace CSP = FicImpServiceClasse;

// The column titles the display's own keys give ("FicServiceClassePRV…") are
// its texts: the display's module defines them.
const Traduction::TTexte TextesFicImpPreparationServiceClasse[] = {
    {"FicImpPreparationServiceClasseBarTitreFenetre", "Impression des services par classe"},
    {"FicImpPreparationServiceClasseListeServices", "Services par classe"},
    {"FicImpPreparationServiceClasseHparEleve", "H. par élève"},
    {"FicImpPreparationServiceClasseHenclasentière", "H. en classe entière"},
};

using TImpressionPreparation = TImpressionLignes<WP::TLignePreparationImp>;

const QColor ArgentPreparation(0xC0, 0xC0, 0xC0);
constexpr Qt::Alignment PGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment PDroite = Qt::AlignRight | Qt::AlignVCenter;

// Draws one cell of a title row. A null key gives an empty title, so column 1 is still framed and
// filled but carries no text.
void TitresPreparation(TQRVCLBande& b, int c, const QRectF& r) {
  const auto titre = [&](const QRectF& zone, const char* cle, const char* court) {
    std::string t = cle ? Traduire(cle) : std::string();
    // The long title when it fits, else the short one.
    if (court && b.LargeurTexte(t) > zone.width() - 2 * b.LargeurTexte("i")) t = Traduire(court);
    b.DessinerCellule(zone, ArgentPreparation, Qt::black, true, false, Qt::AlignCenter, t);
  };
  switch (c) {
    case 1: titre(r, nullptr, nullptr); break;
    case 2: titre(r, "FicServiceClassePRVMatiere", nullptr); break;
    case 3: titre(r, "FicServiceClassePRVME", nullptr); break;
    case 4: titre(r, "FicImpPreparationServiceClasseHparEleve", "FicServiceClassePRVEI"); break;
    case 5: titre(r, "FicImpPreparationServiceClasseHenclasentière", "FicServiceClassePRVClas"); break;
    case 6: titre(r, "FicServiceClassePRVRed", nullptr); break;
    case 7: titre(r, "FicServiceClassePRVDdb", nullptr); break;
    case 8: titre(r, "FicServiceClassePRVHProf", nullptr); break;
    // One title covers columns 9 and 10. Column 10 therefore falls to the default case and draws
    // nothing; a cell of its own would paint over half of this title.
    case 9: titre(b.RectColonnes(r, 9, 10), "FicServiceClassePRVNbCours", nullptr); break;
    default: break;
  }
}

// Called for each column of a row; the row's Genre decides what is drawn: 0 a text across the
// table, 1 the message that there is no service, 2 the titles, 3 a group title or a service. A
// cell that spans columns is drawn from column 1, and the other columns return without drawing so
// as not to cover it.
void DessinerPreparation(TQRVCLBande& b, int c, const QRectF& r, const TImpressionPreparation& imp,
                         const TJeuxCouleurs& jeu) {
  if (b.LigneFixe()) return;
  const WP::TLignePreparationImp* l = imp.Courante;
  if (!l) return;
  switch (l->Genre) {
    case 0:
      if (c == 1) b.DessinerCellule(b.RectColonnes(r, 1, 10), Qt::white, Qt::black, true, false, PGauche, l->Texte, 0);
      return;
    case 1:
      if (c == 1)
        b.DessinerCellule(b.RectColonnes(r, 1, 8), QColor(), Qt::black, false, false, PGauche,
                          Traduire("FicImpPreparationServiceClasseAucunService"), 0);
      return;
    case 2: TitresPreparation(b, c, r); return;
    case 3: break;
    default: return;
  }
  // A group title has Genre 3 like a service, so it must be caught here, before the cells of a
  // service are drawn.
  if (l->LigneTitre) {
    if (c == 1)
      b.DessinerCellule(b.RectColonnes(r, 1, 10), CSP::Couleur(jeu.Couleurs[6]), Qt::white, true, false,
                        Qt::AlignCenter, l->TitreGroupe);
    return;
  }
  const QColor fond = CSP::Couleur(l->Fond(c));
  switch (c) {
    case 1: {
      // The mark's cell is told of an end in two cases: the row is flagged as the last, or the
      // list says that a page ends there.
      const bool fin = l->Derniere || imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne()));
      FicImpStructureMEFServices::DessinerActif(b, r, fond, l->Actif, !l->AvecMarque, fin);
      return;
    }
    case 2: b.DessinerCellule(r, fond, Qt::black, false, l->Italique, PGauche, l->Texte); return;
    case 3: b.DessinerCellule(r, fond, Qt::black, false, l->Italique, Qt::AlignCenter, l->Modalite); return;
    default: break;
  }
  // Columns 4 to 10 take entries 0 to 6: column 7 gives index 3, HeuresDedoublees. Columns 1 to 3
  // must have returned above, or the index would be negative; a column added to the table needs
  // its entry here too.
  const std::string* textes[] = {&l->HeuresEleve, &l->HeuresClasseEntiere, &l->HeuresReduites, &l->HeuresDedoublees,
                                 &l->Ponderation, &l->NombreCours, &l->Durees};
  const std::string& t = *textes[c - 4];
  // A lone dash is centred. Column 10 is set left and column 9 right, so that the number of
  // courses and the durations meet at their common border under the shared title.
  const Qt::Alignment a = t == "-" ? Qt::AlignCenter : c == 10 ? PGauche : PDroite;
  b.DessinerCellule(r, fond, Qt::black, false, l->Italique, a, t);
}

}  // namespace

namespace FicImpPreparationServiceClasse {

// Works in two passes: the level numbers are gathered first, then the classes of each level are
// appended, which gives the order by level and then by name. The result is empty when either table
// has no handle.
std::vector<std::uint32_t> ClassesParNiveau() {
  std::vector<std::uint32_t> niveaux, classes;
  if (!WinNiveau::Unite().Handle() || !WinClasse::Unite().Handle()) return classes;
  {
    // The inner block ends this guard before the walk over the classes begins.
    TGardePosition garde(WinNiveau::Unite());
    WinNiveau::Unite().Parcourir(0, [&niveaux] {
      niveaux.push_back(WinNiveau::Unite().NumeroCourant());
      return false;
    });
  }
  TGardePosition garde(WinClasse::Unite());
  for (const std::uint32_t n : niveaux)
    WinClasse::ParcourirClassesDuNiveau(n, WinClasse::IndexNom, [&classes] {
      // The default class is left out, so it counts neither in the form's total nor in the print.
      if (WinClasse::Unite().NumeroCourant() != WinClasse::NumeroClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
  return classes;
}

// When `infos` is given, `classes` is not read. Margins, fixed lines and the line height factor
// are set before the lines per page are computed, and the row list needs that number when it is
// created.
int PreparerLignes(TQRVCLReport& report, const TInfosAffichagePreparationService* infos,
                   const std::vector<std::uint32_t>& classes) {
  auto impression = std::make_shared<TImpressionPreparation>();
  report.Portrait = true;
  report.MargeGauche = 6.3;
  report.MargeDroite = 5.9;
  report.MargeHaut = 6.2;
  report.MargeBas = 6.2;
  report.TitrePage = Traduire("FicImpPreparationServiceClasseListeServices");
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.CalculerLignesParPage();
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = WP::TLignesPreparation(static_cast<int>(report.LignesParPage));
  const TJeuxCouleurs jeu = CSP::JeuImpression();
  // Black and white is settled here for the rows, while the column widths look at report.Couleur
  // again when the columns are set.
  const bool noirEtBlanc = !report.Couleur;
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    if (infos)
      WP::AjouterListe(WP::EnteteSelection(infos->Classes()), *infos, jeu, noirEtBlanc, impression->Lignes);
    else
      WP::AjouterClasses(classes, jeu, noirEtBlanc, impression->Lignes);
  });
  // The copied shared pointer keeps the rows alive after this function returns.
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  // The report is held by reference, so it must stay in place as long as this callback can run.
  // The columns are cleared first, so that a second call does not append ten more.
  report.OnDefinirColonne = [impression, jeu, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // Widths in parts of 2100, the sum of each table. In black and white the mark's column grows
    // from 50 to 100 and the subject gives up the difference, 550 to 500; a change to one width
    // must be balanced in another.
    static const int couleur[] = {50, 550, 100, 200, 200, 200, 200, 200, 150, 250};
    static const int noir[] = {100, 500, 100, 200, 200, 200, 200, 200, 150, 250};
    const int* k = report.Couleur ? couleur : noir;
    const auto dessin = [impression, jeu](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&,
                                          const QRectF& r, std::intptr_t donnee) {
      // A data line that was not read has no row of its own; drawing it would repeat the row read
      // before.
      if (etat.EstLigneDonnee && !etat.LigneLue) return;
      DessinerPreparation(b, static_cast<int>(donnee), r, *impression, jeu);
    };
    for (int c = 1; c <= 10; ++c)
      bande.AjouterColonneMethode(0, 255, report.LargeurImprimable * k[c - 1] / 2100, dessin, c);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpPreparationServiceClasse);
  using F = TFicheImpPreparationServiceClasse;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheImpPreparationServiceClasse", [](F& f) { f.ExecuterEtLancer(); }), "PREP",
      "SPC", "SERV");
}

}  // namespace FicImpPreparationServiceClasse

TFicheImpPreparationServiceClasse::TFicheImpPreparationServiceClasse(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  Regler("FicheImpPreparationServiceClasse", "FicImpPreparationServiceClasseBarTitreFenetre", 553, 395,
         WP::NumeroImpression, true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const std::vector<std::uint32_t> classes = FicImpPreparationServiceClasse::ClassesParNiveau();
  if (classes.empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->DefinirNombreSelection(
      static_cast<std::uint32_t>(WinAffPreparationService::ClassesSelectionnees().size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(classes.size()));
  Imprimante->AutoriserTout(false);
  // The display is looked up when the report is built, not when the form opens, since it may have
  // been closed or opened in between.
  Construire = [this](TQRVCLReport& report) {
    TFichePreparationService* f = FicAffPreparationService::Fiche();
    const TInfosAffichagePreparationService* infos = f ? f->Infos() : nullptr;
    // Choice 2 prints the display's rows if there are some to read; in the other cases the classes
    // are gathered afresh.
    if (Imprimante->Choix() == 2 && infos)
      return FicImpPreparationServiceClasse::PreparerLignes(report, infos, {});
    return FicImpPreparationServiceClasse::PreparerLignes(report, nullptr,
                                                          FicImpPreparationServiceClasse::ClassesParNiveau());
  };
}

}  // namespace zem
