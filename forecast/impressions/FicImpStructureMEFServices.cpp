/*
 * Prints the services of a list of formations and runs the panel where the user picks the
 * formations, the title's columns and the options. The panel gives its base class a Construire
 * callback, which passes its present choices to PreparerLignes. That function builds the lines
 * once into a record held by shared_ptr, then hangs two callbacks on the report: one reads a line,
 * the other lays out the band's columns. Drawing then goes cell by cell, by the line's Genre first
 * and by column next. Page settings have to be in place before the lines are built, since the
 * lines are cut to the page's length.
 */
#include "forecast/impressions/FicImpStructureMEFServices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/services/impressions/FicImpServiceClasse.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/resources/WinMEF.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/plannings/WinImpression.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinColon.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WM = WinImpStructureMEFServices;
namespace CSM = FicImpServiceClasse;
using WM::TColonne;
using WM::TLigneServiceMEF;

// The %s of the last text is filled in the panel's constructor with WM::NomSourceStructure(), so a
// translation has to keep it.
const Traduction::TTexte TextesFicImpStructureMEFServices[] = {
    {"FicImpStructureMEFServicesTitreFenetre", "Impression des services des formations"},
    {"FicImpStructureMEFServicesListeServices", "Liste des services des formations"},
    {"FicImpStructureMEFServices", "Services des formations"},
    {"FicImpStructureMEFServicesUnMEFParPage", "Une formation par page"},
    {"FicImpStructureMEFServicesUneListeParMEF", "Une liste par formation"},
    {"FicImpStructureMEFServicesAvecServDesact", "Avec les services désactivés"},
    {"FicImpStructureMEFServicesAvecPonderation", "Avec la pondération"},
    {"FicImpStructureMEFServicesAvecModalite", "Avec la modalité d'élection"},
    {"FicImpStructureMEFServicesAvecHeuresGEP", "Avec les heures %s"},
};

// What the report's callbacks share while printing: the built lines, the options they were built
// with, and the text lengths the column widths are worked out from.
struct TImpressionServicesMEF : TImpressionLignes<TLigneServiceMEF> {
  WM::TOptions Options;
  WM::TLongueurs Longueurs;
  // The band's columns, in order.
  std::vector<TColonne> Colonnes;
  // Ranks count from 1, as RectColonnes expects, and 0 stands for a column the band does not have.
  // With Colonnes holding Actif, Matiere and Discipline, Discipline gives 3 and Modalite gives 0.
  int Rang(TColonne c) const {
    const auto i = std::find(Colonnes.begin(), Colonnes.end(), c);
    return i == Colonnes.end() ? 0 : static_cast<int>(i - Colonnes.begin()) + 1;
  }
};

constexpr Qt::Alignment MGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment MDroite = Qt::AlignRight | Qt::AlignVCenter;

// Both tests rest on the order of TColonne: the hour columns come last, the source's first among
// them, from ClasseSource to DedoubleeSource. A column inserted elsewhere in the enumeration
// changes what is headed and drawn as hours.
bool EstHeureMEF(TColonne c) { return c >= TColonne::ClasseSource; }
bool EstSourceMEF(TColonne c) { return c >= TColonne::ClasseSource && c <= TColonne::DedoubleeSource; }

// A cell of a service line: its fill, the report's size (less 2 points on a
// sub-service), the line's style, the text cut with ".", black sides.
void CelluleMEF(TQRVCLBande& b, const QRectF& r, const TLigneServiceMEF& l, int fond, TCouleur couleur,
             Qt::Alignment a, const std::string& texte) {
  // The fill comes first, as it would cover the text, and the sides come last so that they stay
  // whole over both. The fond argument is not a colour but the index the line turns into one.
  b.RemplirFond(r, CSM::Couleur(l.Fond(fond)));
  b.DefinirPolice(CSM::Couleur(couleur), l.Gras, l.SousService ? -2 : 0);
  b.DefinirItalique(l.Italique);
  b.EcrireTexte(r, a, texte);
  b.TracerBordures(r, Cotes::Tous);
}

// The heading takes two lines, Genre 0 then Genre 1. Columns that are not hours are drawn over
// both rows from the first line, so the second one adds just the hour columns' own titles. This
// counts on the two lines following each other on the same page.
void DessinerEnteteMEF(TQRVCLBande& b, TColonne c, const QRectF& r, const TLigneServiceMEF& l,
                    const TImpressionServicesMEF& imp) {
  // Position counts from 1 and RectLignes from 0: at position 5, ranks 4 and 5 are the fifth and
  // sixth rows of the page.
  const int rang = b.Position() - 1;
  const QColor fond = CSM::Couleur(l.Fond(1));
  if (l.Genre == 1) {
    if (EstHeureMEF(c)) b.DessinerCellule(r, fond, Qt::black, true, false, Qt::AlignCenter, WM::Texte(l, c));
    return;
  }
  // The active column has no title, just a filled and bordered cell two rows high.
  if (c == TColonne::Actif) {
    const QRectF deux = b.RectLignes(r, rang, rang + 1);
    b.RemplirFond(deux, fond);
    b.TracerBordures(deux, Cotes::Tous);
    return;
  }
  if (!EstHeureMEF(c)) {
    b.DessinerCellule(b.RectLignes(r, rang, rang + 1), fond, Qt::black, true, false, Qt::AlignCenter,
                      WM::Texte(l, c));
    return;
  }
  // A group's heading over its columns, from its first.
  const bool source = EstSourceMEF(c);
  // One cell of the group draws the heading for all of it; the others leave at once, or they would
  // paint over it. Both ends of a group must be among the band's columns, since Rang gives 0 for
  // an absent one.
  if (c != TColonne::ClasseSource && c != TColonne::DureeClasse) return;
  const int premiere = imp.Rang(c);
  const int derniere = source ? imp.Rang(TColonne::DedoubleeSource) : imp.Rang(TColonne::DureeEleve);
  b.DessinerCellule(b.RectColonnes(r, premiere, derniere), fond, Qt::black, true, false, Qt::AlignCenter,
                    source ? l.TitreSource : l.TitreEtablissement);
}

void DessinerServiceMEF(TQRVCLBande& b, TColonne c, const QRectF& r, const TLigneServiceMEF& l,
                     const TImpressionServicesMEF& imp) {
  // The numbers are fill indexes for Fond: 2 for the subject, 5 for the headcount, 4 for the
  // pupil's hours, 3 for the rest. The headcount and the headcount per group take their text
  // colour from the line, the others print in black.
  switch (c) {
    case TColonne::Actif:
      FicImpStructureMEFServices::DessinerActif(b, r, CSM::Couleur(l.Fond(1)), l.Actif, l.SousService,
                                                imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne())));
      // A sub-service's active cell has no foot of its own, so the drawing has to know whether the
      // page stops here.
      return;
    case TColonne::Matiere: CelluleMEF(b, r, l, 2, WM::Noir, MGauche, l.Matiere); return;
    case TColonne::Discipline: CelluleMEF(b, r, l, 3, WM::Noir, MGauche, l.Discipline); return;
    case TColonne::Effectif: CelluleMEF(b, r, l, 5, l.CouleurTexte, MDroite, l.Effectif); return;
    case TColonne::Ponderation: CelluleMEF(b, r, l, 3, WM::Noir, MDroite, l.Ponderation); return;
    case TColonne::Modalite: CelluleMEF(b, r, l, 3, WM::Noir, Qt::AlignCenter, l.Modalite); return;
    case TColonne::EffectifParGroupe:
      CelluleMEF(b, r, l, 3, l.CouleurEffectifParGroupe, MDroite, l.EffectifParGroupe);
      return;
    case TColonne::DureeEleve: CelluleMEF(b, r, l, 4, WM::Noir, MDroite, l.DureeEleve); return;
    // The hour columns without a case of their own come here, their text looked up by column.
    default: CelluleMEF(b, r, l, 3, WM::Noir, MDroite, WM::Texte(l, c)); return;
  }
}

void DessinerServicesMEF(TQRVCLBande& b, TColonne c, const QRectF& r, const TImpressionServicesMEF& imp) {
  // The fixed line at the top of each page stays blank.
  if (b.LigneFixe()) return;
  const TLigneServiceMEF* l = imp.Courante;
  // Without a current line there is nothing to draw, and the cell stays blank.
  if (!l) return;
  const int n = static_cast<int>(imp.Colonnes.size());
  switch (l->Genre) {
    case 0: case 1: DessinerEnteteMEF(b, c, r, *l, imp); return;
    case 2: {
      // A title is drawn once, from the active column, over the whole width and two rows. The
      // other columns leave so as not to write over it, which makes the active column necessary to
      // any title.
      if (c != TColonne::Actif) return;
      const int rang = b.Position() - 1;
      const QRectF tout = b.RectLignes(b.RectColonnes(r, 1, n), rang, rang + 1);
      b.DefinirPolice(Qt::black, true);
      // With one list a formation, the title shares its row with a detail: on a width of 700, the
      // title has the left 350 and the detail is set right in the other 350.
      if (imp.Options.UneListeParMEF) {
        const double moitie = tout.width() / 2;
        b.EcrireTexte(QRectF(tout.left(), tout.top(), moitie, tout.height()), MGauche, l->Titre);
        b.EcrireTexte(QRectF(tout.left() + moitie, tout.top(), moitie, tout.height()), MDroite,
                      l->DetailTitre);
      } else {
        b.EcrireTexte(tout, MGauche, l->Titre);
      }
      return;
    }
    case 3: DessinerServiceMEF(b, c, r, *l, imp); return;
    case 4:
      // A line of this kind is a single cell across the band, its text carried by Matiere and
      // drawn from the active column alone.
      if (c == TColonne::Actif)
        b.DessinerCellule(b.RectColonnes(r, 1, n), CSM::Couleur(l->Fond(1)), CSM::Couleur(l->CouleurTexte),
                          l->Gras, l->Italique, Qt::AlignCenter, l->Matiere);
      return;
    default: return;
  }
}

std::vector<std::uint32_t> MEFsSelectionnes() {
  const TListeNumeros& s = WinAffichage::InfosListe(8).Selection;
  std::vector<std::uint32_t> v;
  // Valeur counts from 1, so the loop runs up to and including Nombre.
  for (std::uint32_t p = 1; p <= s.Nombre; ++p) v.push_back(s.Valeur(p));
  // The sort is what allows the binary search in MEFsAImprimerSelection. It loses the order of
  // selection, which that method does not use.
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

namespace FicImpStructureMEFServices {

void DessinerActif(TQRVCLBande& b, const QRectF& r, const QColor& fond, bool actif, bool sousService,
                   bool finDePage) {
  // A sub-service's cell goes on its father's.
  if (sousService) {
    b.TracerBordures(r, Cotes::Gauche | Cotes::Droite | (finDePage ? Cotes::Bas : 0));
    return;
  }
  if (!b.Report().Couleur) {
    b.DessinerCellule(r, fond, Qt::black, false, false, MGauche,
                      Traduire(actif ? "FicImpPreparationServiceClasseActif" : "FicImpPreparationServiceClasseInactif"));
    return;
  }
  b.RemplirFond(r, fond);
  const double h = r.height();
  // The picture is a square as high as the row, centred across: in a cell from 0 to 60 with a
  // height of 20, it goes from 20 to 40. The sides are traced after it so that it cannot cover
  // them.
  const QImage image =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, actif ? "LigneActive" : "LigneDesactive");
  b.Report().DessinerImage(b, QRectF(r.center().x() - h / 2, r.top(), h, h), fond, image);
  b.TracerBordures(r, Cotes::Tous);
}

std::vector<std::uint32_t> MEFsDeLaListe() {
  std::vector<std::uint32_t> v;
  namespace P = WinPrevisionnel;
  // As soon as the list has rows it decides alone: if none of them names a formation found in the
  // table, the result is empty and the table is not walked instead.
  if (P::LignesMEFExistent()) {
    // Rows count from 1. A row that gives no line, or whose formation is not in the table, is
    // passed over.
    for (std::size_t r = 1; r <= P::NombreLignesMEF(); ++r)
      if (const TLigneMEF* l = P::LigneMEF(r); l && WinMEF::Unite().Existe(l->MEF)) v.push_back(l->MEF);
    return v;
  }
  if (!WinMEF::Unite().Handle()) return v;
  // The walk moves the table's current record, which other code shares, so the guard has to be in
  // place before it starts.
  TGardePosition garde(WinMEF::Unite());
  WinMEF::Unite().Parcourir(WinMEF::IndexCodes, [&v] {
    v.push_back(WinMEF::Unite().NumeroCourant());
    return false;
  });
  return v;
}

// The order matters: the fixed line and the row height are set before the lines per page are
// counted, and that count is then used to build the lines. On a refusal the function leaves before
// any callback is set.
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& mefs, const WM::TOptions& options) {
  auto impression = std::make_shared<TImpressionServicesMEF>();
  impression->Options = options;
  report.TitrePage = Traduire("FicImpStructureMEFServices");
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.CalculerLignesParPage();
  if (report.LignesParPage < WM::LignesMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = WM::TLignesServicesMEF(static_cast<int>(report.LignesParPage));
  const std::vector<std::string> colonnes = WM::ColonnesTitreImprimees();
  // The lines and lengths are filled through references, so the work is over when this call
  // returns; the count returned at the end depends on it.
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    WM::ConstruireLignes(mefs, options, colonnes, CSM::JeuImpression(), !report.Couleur, impression->Lignes,
                        impression->Longueurs);
  });
  if (TFicheDetailMEF* d = FicDetailMEF::FicheDetailMEF) d->Remplir(true, true);
  // The callbacks hold the shared pointer by value, which keeps the lines alive after this
  // function has returned, for as long as the report keeps its callbacks.
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    // Band and Colonnes are both emptied before they are filled, so a second call does not add the
    // columns twice.
    bande.ViderColonnes();
    const std::vector<WM::TLargeurColonne> largeurs =
        WM::Largeurs(report.LargeurImprimable, report.LargeurChiffre, report.LargeurCaractere, impression->Options,
                    !report.Couleur, impression->Longueurs);
    impression->Colonnes.clear();
    const auto dessin = [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
                                     std::intptr_t donnee) {
      // A data line that was not read must draw nothing, as Courante may not be its own.
      if (etat.EstLigneDonnee && !etat.LigneLue) return;
      DessinerServicesMEF(b, static_cast<TColonne>(donnee), r, *impression);
    };
    for (const WM::TLargeurColonne& c : largeurs) {
      // The two lists grow together: a column's rank in Colonnes has to be its rank in the band,
      // or the merged cells would cover the wrong columns. The column's enumeration value goes
      // along as the data given back to the drawing.
      impression->Colonnes.push_back(c.Colonne);
      bande.AjouterColonneMethode(0, 255, c.Largeur, dessin, static_cast<std::intptr_t>(c.Colonne));
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpStructureMEFServices);
  using F = TFicheImpStructureMEFServices;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheImpStructureMEFServices", [](F& f) { f.ExecuterEtLancer(); }), "PREV",
      "MEF", "SERV");
}

}  // namespace FicImpStructureMEFServices

TFicheImpStructureMEFServices::TFicheImpStructureMEFServices(QWidget* parent) : TXeSkinFormImpression(parent) {
  // The transfer lists are filled while the panel loads the print's
  // settings: their handlers go in before the print number.
  colonnesTitre_ = std::make_unique<WinImpListeColonneImpression::TMagasinTableColonnes>(
      WM::GroupeColonnesTitre, WM::GenreColonnesTitre);
  TOrganiseurColonnes::TMembre m;
  m.Magasin = [this]() -> WinImpListeColonneImpression::TMagasinColonnes& { return *colonnesTitre_; };
  m.EstColonne = [](std::string_view nom) { return WM::EstColonneTitre(nom); };
  m.EstObligatoire = [](std::string_view nom) { return WM::EstColonneTitreObligatoire(nom); };
  m.Titre = [](std::uint32_t n, bool court) {
    // The column table may be absent and a number may have no entry; either way the title is
    // empty.
    const TTableColonnes* t = WinColon::Table();
    const TColonneListe* c = t ? t->Article(n) : nullptr;
    return c ? (court ? c->TitreCourt.str() : c->TitreLong.str()) : std::string();
  };
  // The title's columns have no heading title and no sort, so these handlers answer empty or do
  // nothing.
  m.TitreEntete = [](std::uint32_t) { return std::string(); };
  m.NomColonneTri = [](int) { return std::string(); };
  m.TrierSur = [](int, std::string_view) {};
  m.TablePresente = [] { return WinColon::Table() != nullptr; };
  choixColonnes_ = std::make_unique<TOrganiseurColonnes>(*this, *Imprimante, std::move(m));
  Regler("FicheImpStructureMEFServices", "FicImpStructureMEFServicesTitreFenetre", 553, 530, WM::NumeroImpression,
         true);
  // Read before the counts move the panel's choice, which saves its record
  // (options not yet set, all 0, would then be read back).
  const WM::TOptions o = WM::TOptions::DepuisOctets(
      Imprimante->LireOptions({WM::TOptions::Defauts.begin(), WM::TOptions::Defauts.end()}));
  const std::vector<std::uint32_t> liste = FicImpStructureMEFServices::MEFsDeLaListe();
  if (liste.empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The count is that of the selected formations also found in the list, the same ones that would
  // be printed, and not the raw size of the selection.
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(MEFsAImprimerSelection().size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(liste.size()));
  Imprimante->AutoriserTout(false);
  // The boxes are made without a parent; adding them to the group's layout gives them one, which
  // then owns them. They are checked before any handler is connected, so restoring the options
  // does not save them.
  const auto caseACocher = [this](const char* nom, const std::string& texte, bool coche) {
    auto* c = new QCheckBox(VersQString(texte));
    c->setObjectName(VersQString(nom));
    c->setChecked(coche);
    return c;
  };
  GroupBoxDisposition = new QGroupBox(VersQString(CSM::Entoure("WinImpressionDisposition")), this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* d = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUneListeParMEF = caseACocher("CheckBoxUneListeParMEF", Traduire("FicImpStructureMEFServicesUneListeParMEF"),
                                       o.UneListeParMEF);
  CheckBoxUnMEFParPage =
      caseACocher("CheckBoxUnMEFParPage", Traduire("FicImpStructureMEFServicesUnMEFParPage"), o.UnMEFParPage);
  CheckBoxUnMEFParPage->setEnabled(o.UneListeParMEF);
  d->addWidget(CheckBoxUneListeParMEF);
  d->addWidget(CheckBoxUnMEFParPage);
  GroupBoxContenu = new QGroupBox(VersQString(CSM::Entoure("WinImpressionContenu")), this);
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  auto* c = new QVBoxLayout(GroupBoxContenu);
  CheckBoxAvecServicesDesactives = caseACocher(
      "CheckBoxAvecServicesDesactives", Traduire("FicImpStructureMEFServicesAvecServDesact"), o.AvecServicesDesactives);
  CheckBoxAvecHeuresGEP =
      caseACocher("CheckBoxAvecHeuresGEP",
                  Format(Traduire("FicImpStructureMEFServicesAvecHeuresGEP"), WM::NomSourceStructure()), o.AvecHeuresGEP);
  CheckBoxAvecPonderation = caseACocher(
      "CheckBoxAvecPonderation", Traduire("FicImpStructureMEFServicesAvecPonderation"), o.AvecPonderation);
  CheckBoxAvecModalite =
      caseACocher("CheckBoxAvecModalite", Traduire("FicImpStructureMEFServicesAvecModalite"), o.AvecModalite);
  for (QCheckBox* x : {CheckBoxAvecServicesDesactives, CheckBoxAvecHeuresGEP, CheckBoxAvecPonderation,
                       CheckBoxAvecModalite})
    c->addWidget(x);
  for (QCheckBox* x : {CheckBoxUnMEFParPage, CheckBoxAvecServicesDesactives, CheckBoxAvecHeuresGEP,
                       CheckBoxAvecPonderation, CheckBoxAvecModalite})
    connect(x, &QCheckBox::toggled, this, [this] { EnregistrerLesOptions(); });
  // A formation a page only with a list a formation.
  connect(CheckBoxUneListeParMEF, &QCheckBox::toggled, this, [this](bool coche) {
    // If the second box was checked, unchecking it fires its own handler and saves once; the save
    // below then runs again with the final state.
    if (!coche) CheckBoxUnMEFParPage->setChecked(false);
    CheckBoxUnMEFParPage->setEnabled(coche);
    EnregistrerLesOptions();
  });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  Imprimante->AjouterGroupeOptions(GroupBoxContenu);
  AvantFermeture = [this] { EnregistrerLesOptions(); };
  // The choice and the options are read when the report is built, not when the panel opens, so the
  // latest changes count.
  Construire = [this](TQRVCLReport& report) {
    return FicImpStructureMEFServices::PreparerLignes(report, MEFsAImprimer(), Options());
  };
}

// Defined here because the header merely declares the two classes held by unique_ptr, and their
// destruction needs the full types. choixColonnes_ is declared last and so goes first, before the
// store its handler refers to.
TFicheImpStructureMEFServices::~TFicheImpStructureMEFServices() = default;

std::vector<std::uint32_t> TFicheImpStructureMEFServices::MEFsAImprimerSelection() const {
  std::vector<std::uint32_t> liste = FicImpStructureMEFServices::MEFsDeLaListe();
  const std::vector<std::uint32_t> selection = MEFsSelectionnes();
  // Filtering the list, rather than going through the selection, keeps the list's order: a list of
  // 9, 7, 3 with 3 and 9 selected gives 9, 3.
  std::erase_if(liste, [&selection](std::uint32_t m) {
    return !std::binary_search(selection.begin(), selection.end(), m);
  });
  return liste;
}

std::vector<std::uint32_t> TFicheImpStructureMEFServices::MEFsAImprimer() const {
  // Choice 2 is the selection; any other value prints the whole list.
  if (Imprimante->Choix() == 2) return MEFsAImprimerSelection();
  return FicImpStructureMEFServices::MEFsDeLaListe();
}

WM::TOptions TFicheImpStructureMEFServices::Options() const {
  WM::TOptions o;
  o.UneListeParMEF = CheckBoxUneListeParMEF->isChecked();
  // A page a formation is dropped here without a list a formation, even if the saved options had
  // both boxes at odds.
  o.UnMEFParPage = o.UneListeParMEF && CheckBoxUnMEFParPage->isChecked();
  o.AvecServicesDesactives = CheckBoxAvecServicesDesactives->isChecked();
  o.AvecHeuresGEP = CheckBoxAvecHeuresGEP->isChecked();
  o.AvecPonderation = CheckBoxAvecPonderation->isChecked();
  o.AvecModalite = CheckBoxAvecModalite->isChecked();
  return o;
}

void TFicheImpStructureMEFServices::EnregistrerLesOptions() { Imprimante->EnregistrerOptions(Options().Octets()); }

}  // namespace zem
