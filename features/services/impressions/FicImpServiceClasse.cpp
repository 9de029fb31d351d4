/*
 * Prints the services of the classes with a set of columns chosen by the user, and supplies page
 * settings, colours and cell drawing that other prints use. The form restores its options into
 * check boxes, saves them on each change and at closing, and passes their current state to
 * PreparerLignes. That method builds the line store and the column list, then installs callbacks
 * that read a line and draw its cells through DessinerClasses. Lines and columns live in one
 * shared TImpression owned by the callbacks. A cell keeps its number whichever columns are
 * printed, while its band column can shift.
 */
#include "features/services/impressions/FicImpServiceClasse.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QVBoxLayout>

#include "app/noyau/WinApplicationZem.h"
#include "features/services/WinServi.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace W = WinImpService;
using W::TLigneService;
using FicImpServiceClasse::TImpression;

const Traduction::TTexte TextesImpServiceClasse[] = {
    {"FicImpServiceClasseImpressionServiceDesClasses", "Impression des services des classes"},
    {"FicImpServiceClasseServicesDesClasses", "Services des classes"},
    {"FicImpServiceClasseUneClasseParPage", "Une page par classe"},
    {"FicImpServiceClasseModalite", "Modalité"},
    {"FicImpServiceClasseCoursAvec", "Cours avec :"},
    {"FicImpServiceClasseAlternance", "Alternance"},
    {"FicImpServiceClasseOccupation", "Occupation"},
    {"FicImpServiceClasseHEff", "h. eff."},
};

// Indexed by cell number minus one, not by band column, so a title stays with its cell when
// optional columns are left out.
const char* const TitresClasses[] = {
    "FicAffServiceClasseClasse", "FicAffServiceClasseParties",   "FicAffServiceClasseMatiere",
    "FicAffServiceClasseProfesseur", "FicAffServiceClasseMod",  "FicAffServiceClasseCoursAvec",
    "FicAffServiceClasseAlt",    "FicAffServiceClasseOcc",       "FicAffServiceClasseDureePon"};

constexpr Qt::Alignment AGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment ADroite = Qt::AlignRight | Qt::AlignVCenter;
constexpr int BordsCote = Cotes::Gauche | Cotes::Droite;

using FicImpServiceClasse::CelluleLigne;
using FicImpServiceClasse::Entoure;

// A text in grey on white between side borders (the class and part of a
// course repeated at the top of a page, for instance).
void CelluleGrise(TQRVCLBande& b, const QRectF& r, const std::string& texte, bool italique,
                  int cotes) {
  b.DessinerCellule(r, Qt::white, QColor(0x80, 0x80, 0x80), false, italique, AGauche, texte, cotes);
}

// The band column is first turned into a cell number, and everything below tests the cell. If cell
// 5 is left out, for instance, band column 5 can carry cell 6.
void DessinerClasses(TQRVCLBande& b, int colonne, const QRectF& r, const TImpression& imp) {
  const int cellule = imp.Colonnes[static_cast<std::size_t>(colonne - 1)].Cellule;
  if (b.LigneFixe()) {
    b.DessinerCellule(r, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, Qt::AlignCenter,
                      Traduire(TitresClasses[cellule - 1]));
    return;
  }
  const TLigneService* l = imp.Courante;
  if (!l || l->Blanc) return;
  // The grey cells draw only their sides on most lines, so the bottom border is added where a
  // block or a page ends.
  const bool fin = l->FinDeBloc || imp.Lignes.FinDePage(static_cast<std::uint32_t>(b.Ligne()));
  const int cotes = BordsCote | (fin ? Cotes::Bas : 0);
  // The right end of the merged headings below. They count on cell 4 being among the columns,
  // since ColonneDeCellule returns 0 for a missing cell.
  const int professeurs = imp.ColonneDeCellule(4);
  switch (cellule) {
    case 1:
      // For genre 1 the cell extends to the teacher column, and cells 2 to 4 draw nothing on that
      // line, so they do not cover it. On other lines than genres 1 and 2, the text shows for
      // genre 3 or at the top of a page; elsewhere the grey cell stays blank, so the class is not
      // repeated on each line.
      if (l->Genre == 1)
        CelluleLigne(b, b.RectColonnes(r, colonne, professeurs), *l, 1, AGauche);
      else if (l->Genre == 2)
        CelluleLigne(b, r, *l, 1, AGauche);
      else
        CelluleGrise(b, r, l->Genre == 3 || l->HautDePage ? l->Texte(1) : std::string(),
                     l->Genre == 4, cotes);
      break;
    case 2:
      // For genre 2 the class keeps its own cell and this one extends to the teacher column, while
      // cells 3 and 4 stay silent.
      if (l->Genre == 2)
        CelluleLigne(b, b.RectColonnes(r, colonne, professeurs), *l, 2, AGauche);
      else if (l->Genre >= 3)
        CelluleGrise(b, r, l->Genre == 3 || l->HautDePage ? l->Texte(2) : std::string(),
                     l->Genre == 4, cotes);
      break;
    case 3: case 4:
      // Genre 3 uses the line's own text colour. Genre 4 keeps the line's background and style but
      // forces the text to grey.
      if (l->Genre == 3) {
        CelluleLigne(b, r, *l, cellule, AGauche);
      } else if (l->Genre == 4) {
        b.DessinerCellule(r, FicImpServiceClasse::Couleur(l->Fond(cellule)),
                          QColor(0x80, 0x80, 0x80), l->EstGras(cellule), l->EstItalique(cellule),
                          AGauche, l->Texte(cellule));
      }
      break;
    case 5:
      // Drawn step by step rather than with CelluleLigne, because the picture has to go over the
      // background and under the text. The borders come last so that nothing covers them.
      if (l->Genre == 4) {
        b.RemplirFond(r, FicImpServiceClasse::Couleur(l->Fond(5)));
        if (l->CoEnseignement) FicImpServiceClasse::DessinerCoEnseignement(b, r);
        b.DefinirPolice(QColor(0x80, 0x80, 0x80), l->EstGras(5));
        b.DefinirItalique(l->EstItalique(5));
        b.EcrireTexte(r, AGauche, l->Texte(5));
        b.TracerBordures(r, Cotes::Tous);
      } else {
        CelluleLigne(b, r, *l, 5, AGauche);
      }
      break;
    case 6: case 7: CelluleLigne(b, r, *l, cellule, AGauche); break;
    // Cells 8 and 9, the two durations, are aligned right.
    default: CelluleLigne(b, r, *l, cellule, ADroite); break;
  }
}

}  // namespace

namespace FicImpServiceClasse {

std::string Entoure(const char* cle) {
  std::string t = " ";
  t += Traduire(cle);
  t += " ";
  return t;
}

void CelluleLigne(TQRVCLBande& b, const QRectF& r, const TLigneService& l, int cellule,
                  Qt::Alignment a, int cotes) {
  b.DessinerCellule(r, Couleur(l.Fond(cellule)), Couleur(l.Police(cellule)), l.EstGras(cellule),
                    l.EstItalique(cellule), a, l.Texte(cellule), cotes);
}

// Band columns count from 1, which leaves 0 free to mean absent. With cells 1, 2, 3, 4 and 6 in
// the list, cell 6 gives 5 and cell 5 gives 0.
int TImpression::ColonneDeCellule(int cellule) const {
  for (std::size_t i = 0; i < Colonnes.size(); ++i)
    if (Colonnes[i].Cellule == cellule) return static_cast<int>(i) + 1;
  return 0;
}

// Red is in the lowest byte, then green, then blue, the reverse of the usual RRGGBB order.
// 0x0080FF gives red 255, green 128 and blue 0. Higher bits are ignored.
QColor Couleur(TCouleur c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  if (const TApplicationZem* a = TApplicationZem::Instance()) {
    // Read into a separate set, so that a failed call leaves the default colours untouched.
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  return jeu;
}

void DessinerCoEnseignement(TQRVCLBande& b, const QRectF& cellule) {
  // Loaded at the first call and kept for the rest of the run, so the resource is not read again
  // for each cell.
  static const QImage image =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CoursCoEnseignement");
  const double h = cellule.height();
  // The square's side is the cell's height: a cell 20 high whose right edge is at 200 gets a
  // square from 180 to 200.
  const QRectF carre(cellule.right() - h, cellule.top(), h, h);
  b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(carre, 0.8), QColor(), image);
}

// To be called before CalculerLignesParPage, as the margins and the line height decide how many
// lines a page holds.
void ReglerPage(TQRVCLReport& report) {
  report.Portrait = true;
  report.MargeHaut = 6.2;
  report.MargeBas = 6.2;
  report.MargeGauche = 6.3;
  report.MargeDroite = 5.9;
  report.CoeffHauteurLigne = 1.2;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
}


int PreparerLignes(TQRVCLReport& report, const W::TOptionsClasses& options) {
  auto impression = std::make_shared<TImpression>();
  ReglerPage(report);
  // This can be installed before the lines exist: the callback holds the shared object, and the
  // store assigned to it below is the one it will read.
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  report.TitrePage = Traduire("FicImpServiceClasseServicesDesClasses");
  report.LignesFixes = 1;
  report.CalculerLignesParPage();
  impression->Lignes = W::TLignesService(static_cast<int>(report.LignesParPage));
  // The colours go into the builder here, so each line carries its own and DessinerClasses does
  // not need the set.
  if (!W::ConstruireLignesClasses(options, JeuImpression(), impression->Lignes)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Colonnes = W::ColonnesClasses(options);
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    int total = 0;
    for (const W::TColonne& c : impression->Colonnes) total += c.Largeur;
    // The widths are relative weights, stretched to fill the page whichever columns are present.
    // Weights of 100, 50 and 50 on a printable width of 400 give a unit of 2 and columns of 200,
    // 100 and 100. The list must not be empty, as its total is the divisor.
    const double unite = report.LargeurImprimable / total;
    for (const W::TColonne& c : impression->Colonnes)
      bande.AjouterColonneMethode(0, 255, c.Largeur * unite,
          [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            DessinerClasses(b, colonne, r, *impression);
          }, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpServiceClasse);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpServiceClasse>("TFicheImpServiceClasse", [](TFicheImpServiceClasse& f) { f.ExecuterEtLancer(); }), "SERV",
      "CLA", "LISTE");
}

}  // namespace FicImpServiceClasse

TFicheImpServiceClasse::TFicheImpServiceClasse(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpServiceClasse", "FicImpServiceClasseImpressionServiceDesClasses", 553, 438,
         W::NumeroImpressionClasses, false);
  if (WinServi::NombreLignesVisibles() == 0)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const W::TOptionsClasses o = W::TOptionsClasses::DeOctets(
      FicImpServiceClasse::LireOptions<6>(*Imprimante, W::TOptionsClasses{}.Octets()));
  GroupBoxOption = new QGroupBox(VersQString(Entoure("WinImpressionDisposition")), this);
  GroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
  auto* h1 = new QHBoxLayout(GroupBoxOption);
  UnePageParClasse = new QCheckBox(VersQString(Traduire("FicImpServiceClasseUneClasseParPage")));
  UnePageParClasse->setObjectName(QStringLiteral("UnePageParClasse"));
  UnePageParClasse->setChecked(o.UnePageParClasse);
  h1->addWidget(UnePageParClasse);
  GroupBoxRubrique = new QGroupBox(VersQString(Entoure("WinImpressionContenu")), this);
  GroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
  auto* h2 = new QHBoxLayout(GroupBoxRubrique);
  // The box pointer is taken by reference so that the form's member is set, which Options() reads
  // later.
  const auto caseOption = [this, h2](QCheckBox*& c, const char* nom, const char* cle, bool coche) {
    c = new QCheckBox(VersQString(Traduire(cle)));
    c->setObjectName(VersQString(nom));
    c->setChecked(coche);
    h2->addWidget(c);
  };
  caseOption(colModalite, "colModalite", "FicImpServiceClasseModalite", o.Modalite);
  caseOption(colCoursAvec, "colCoursAvec", "FicImpServiceClasseCoursAvec", o.CoursAvec);
  caseOption(colAlternance, "colAlternance", "FicImpServiceClasseAlternance", o.Alternance);
  caseOption(colOccupation, "colOccupation", "FicImpServiceClasseOccupation", o.DureeEnseignee);
  caseOption(colHEff, "colHEff", "FicImpServiceClasseHEff", o.DureePonderee);
  // Connected after all six boxes exist and have their initial state. Connected earlier,
  // setChecked could trigger a save, and Options() would read boxes not yet created.
  for (QCheckBox* c : {UnePageParClasse, colModalite, colCoursAvec, colAlternance, colOccupation, colHEff})
    connect(c, &QCheckBox::toggled, this, [this](bool) { EnregistrerParametres(); });
  Imprimante->AjouterGroupeOngletOptions(GroupBoxOption);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxRubrique);
  AvantFermeture = [this] { EnregistrerParametres(); };
  // The options are read from the boxes when the report is built, so a change made in the panel
  // applies to the next build.
  Construire = [this](TQRVCLReport& report) {
    return FicImpServiceClasse::PreparerLignes(report, Options());
  };
}

W::TOptionsClasses TFicheImpServiceClasse::Options() const {
  W::TOptionsClasses o;
  o.UnePageParClasse = UnePageParClasse->isChecked();
  o.Modalite = colModalite->isChecked();
  o.CoursAvec = colCoursAvec->isChecked();
  o.Alternance = colAlternance->isChecked();
  o.DureeEnseignee = colOccupation->isChecked();
  o.DureePonderee = colHEff->isChecked();
  return o;
}

// The record has six bytes, the size the constructor asks of LireOptions; an added option must
// change both.
void TFicheImpServiceClasse::EnregistrerParametres() {
  const std::array<std::uint8_t, 6> o = Options().Octets();
  Imprimante->EnregistrerOptions({o.begin(), o.end()});
}

}  // namespace zem
