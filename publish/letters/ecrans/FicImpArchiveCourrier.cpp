/*
 * Turns the rows of the display of the letters sent into a printed table. The state of the display
 * is copied when the print form opens; PreparerLignes then reads the rows as plain text, sizes the
 * report and hands it two callbacks. For each data line OnLire selects the current row, and the
 * column callback passes every cell to Dessiner. Both callbacks share one TImpressionArchive, so a
 * cell shows whichever row was read last.
 */
#include "publish/letters/ecrans/FicImpArchiveCourrier.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "framework/ApplicationCorvane.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "publish/ecrans/FrameChoixDateDebutFin.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchiveCourrier.h"
#include "store/Xi.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;
using Traduction::Traduire;

const Traduction::TTexte TextesFicImpArchiveCourrier[] = {
    {"FicImpArchiveCourrierTitreFenetre", "Impression des courriers envoyés"},
    {"FicImpArchiveCourrierTitrePage", "Courriers envoyés"},
    {"FicImpArchiveCourrierEnTete", "Courriers envoyés aux"},
    {"WinConstElevesMin", "élèves"},
    {"WinConstResponsablesMin", "responsables"},
    {"WinWebProfesseurs", "Professeurs"},
    {"WinConstPeriode", "Période"},
    {"WinConstDu", "du"},
    {"WinConstAu", "au"},
    {"WinImpressionAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
};

// A printed row.
struct TLigneImpArchive {
  // The level of this row (class, addressee or letter), not to be confused with the Niveau of the
  // infos, which is the level of the whole display.
  std::uint32_t Niveau = 0;
  std::string Classe, Nom, Date, LibelleModele, Categorie, Cumul;
  // A letter whose template number is 0; its template label is printed in red.
  bool ModeleSupprime = false;
  // Last row of a page or of the table: the open class column gets its bottom border there.
  bool FinDePage = false;
};

// The state shared by the report's callbacks. Courante points into Lignes, so the vector must not
// change once the printing has begun.
struct TImpressionArchive {
  TInfosImpressionArchive Infos;
  std::vector<TLigneImpArchive> Lignes;
  const TLigneImpArchive* Courante = nullptr;
};

// Relative widths, shared out among the printed columns only. Teachers print 200 + 100 + 150 + 100
// = 550, so the name takes 200/550 of the width; students by levels use all 650.
constexpr int Poids[6] = {50, 200, 100, 150, 100, 50};
// These numbers index Poids and travel with each column to Dessiner: both must keep the same
// order.
constexpr int ColonneClasse = 0, ColonneNom = 1, ColonneDate = 2, ColonneModele = 3,
              ColonneCategorie = 4, ColonneCumul = 5;
constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter,
                        Droite = Qt::AlignRight | Qt::AlignVCenter, Centre = Qt::AlignCenter;

// Students have the class column, and the total only when shown by levels; the other kinds have
// neither.
bool Imprimee(const TInfosImpressionArchive& infos, int colonne) {
  if (infos.Genre == CE::GenreEleve) return colonne != ColonneCumul || infos.Niveau != 0;
  return colonne != ColonneClasse && colonne != ColonneCumul;
}

std::string Cut(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// Copies everything the cells need as text, so that drawing never goes back to the table. The page
// length serves only to mark page ends.
std::vector<TLigneImpArchive> Lignes(const TInfosImpressionArchive& infos,
                                     std::uint32_t lignesParPage) {
  std::vector<TLigneImpArchive> lignes;
  for (std::uint32_t rang = 1; rang <= infos.NombreLignes; ++rang) {
    const std::uint32_t n = A::NumeroDuRang(infos.Niveau, rang);
    // Ranks start at 1. A rank without a record ends the list, which may then be shorter than
    // NombreLignes.
    if (n == 0) break;
    const auto& x = *static_cast<const TLigneArchive*>(Xi::Article(A::TableArchive(), n));
    TLigneImpArchive l;
    l.Niveau = x.Niveau;
    // The test keeps a nameless row empty instead of giving it a lone space.
    if (!x.Nom.str().empty() || !x.Prenom.str().empty())
      l.Nom = Cut(x.Nom.str() + " " + x.Prenom.str(), 50);
    if (x.EstCourrier) {
      l.Date = FormatDateTime("dd/mm/yyyy", x.Date);
      l.Categorie = WinCourrierStructure::TexteCategorie(x.Categorie);
    }
    l.ModeleSupprime = x.EstCourrier && x.NumeroModele == 0;
    l.LibelleModele = Cut(x.LibelleModele.str(), 50);
    if (infos.Genre == CE::GenreEleve) {
      l.Classe = x.Classe.str();
      l.Cumul = IntToStr(x.Cumul);
    }
    // size() + 1 is the number of the row about to be added: with 40 lines a page, rows 40 and 80
    // are marked. An unknown page length of 0 marks none and avoids a division by zero.
    l.FinDePage = lignesParPage != 0 && (lignes.size() + 1) % lignesParPage == 0;
    lignes.push_back(std::move(l));
  }
  // The table must be closed even when it stops in the middle of a page.
  if (!lignes.empty()) lignes.back().FinDePage = true;
  return lignes;
}

QColor CouleurDuJeu(std::size_t i) {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  // The program's colours; a program without its application (the tests')
  // keeps the framework's.
  if (const auto* a = dynamic_cast<const TApplicationZem*>(TApplicationCorvane::Instance())) {
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  // The red is in the low byte and the blue in the third: 0x0000FF gives pure red.
  const TCouleur c = jeu.Couleurs[i];
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

std::string TexteEntete(const TInfosImpressionArchive& infos) {
  const char* mot = infos.Genre == CE::GenreProfesseur    ? "WinWebProfesseurs"
                    : infos.Genre == CE::GenreResponsable ? "WinConstResponsablesMin"
                                                          : "WinConstElevesMin";
  return Traduire("FicImpArchiveCourrierEnTete") + " " + Traduire(mot);
}

std::string TextePeriode(const TInfosImpressionArchive& infos) {
  std::string t = Traduire("WinConstPeriode") + " : ";
  // A named period replaces the dates; without a name the text reads "Période : du ... au ...".
  if (!infos.Periode.empty()) return t + infos.Periode;
  return t + Traduire("WinConstDu") + " " + FormatDateTime("dd/mm/yyyy", infos.Debut) + " " +
         Traduire("WinConstAu") + " " + FormatDateTime("dd/mm/yyyy", infos.Fin);
}

const char* CleTitre(const TInfosImpressionArchive& infos, int colonne) {
  switch (colonne) {
    case ColonneClasse:
      return "FicAffArchiveCourrierClasse";
    case ColonneNom:
      return infos.Genre == CE::GenreProfesseur    ? "WinConstProfesseurs"
             : infos.Genre == CE::GenreResponsable ? "FicAffArchiveCourrierResponsables"
                                                   : "FicAffArchiveCourrierEleve";
    case ColonneDate:
      return "FicAffArchiveCourrierDate";
    case ColonneModele:
      return "FicAffArchiveCourrierNomModele";
    case ColonneCategorie:
      return "FicAffArchiveCourrierCategorie";
    default:
      return "FicAffArchiveCourrierCumul";
  }
}

// One cell: `position` is the column's place in the band (from 1).
void Dessiner(TQRVCLBande& b, std::uint32_t ligne, int colonne, int position, const QRectF& r,
              const TImpressionArchive& imp) {
  const int n = b.RecupereNombreColonnes();
  // Of the three fixed lines, 0 holds the heading, 1 stays blank and 2 holds the column titles.
  if (b.LigneFixe()) {
    if (ligne == 0) {
      // The heading runs across all columns but is drawn once, from the name column, because that
      // one is printed for every kind of addressee.
      if (colonne != ColonneNom) return;
      const QRectF tout = b.RectLignes(b.RectColonnes(r, 1, n), 0, 1);
      b.DefinirPolice(Qt::black, true);
      b.EcrireTexte(tout, Gauche, TexteEntete(imp.Infos));
      b.EcrireTexte(tout, Droite, TextePeriode(imp.Infos));
    } else if (ligne == 2) {
      b.DessinerCellule(r, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, Centre,
                        Traduire(CleTitre(imp.Infos, colonne)));
    }
    return;
  }
  const TLigneImpArchive* l = imp.Courante;
  // Past the last row there is nothing to draw.
  if (!l) return;
  QColor fond = Qt::white, texte = Qt::black;
  bool gras = false;
  if (l->Niveau == A::NiveauClasse) {
    fond = CouleurDuJeu(4);
    texte = Qt::white;
    gras = true;
  } else if (l->Niveau == A::NiveauDestinataire) {
    fond = CouleurDuJeu(2);
    gras = true;
  }
  const bool lettre = l->Niveau == A::NiveauCourrier;
  switch (colonne) {
    case ColonneClasse:
      // Letters grouped by levels do not repeat their class: the cell has only its sides.
      if (lettre && imp.Infos.Niveau != 0) {
        // The class stays open below its total, closed at a page's end.
        b.RemplirFond(r, fond);
        b.TracerBordures(r, Cotes::Gauche | Cotes::Droite | (l->FinDePage ? Cotes::Bas : 0));
      } else {
        // A class total stretches over every column but the last, which holds the total: columns 1
        // to 5 of 6.
        b.DessinerCellule(l->Niveau == A::NiveauClasse ? b.RectColonnes(r, 1, n - 1) : r, fond,
                          texte, gras, false, Gauche, l->Classe);
      }
      return;
    case ColonneNom:
      // The class cell already covers this place; drawing here would paint over it.
      if (l->Niveau == A::NiveauClasse) return;
      b.DessinerCellule(l->Niveau == A::NiveauDestinataire ? b.RectColonnes(r, position, n - 1) : r,
                        fond, texte, gras, false, Gauche, l->Nom);
      return;
    case ColonneDate:
    case ColonneModele:
    case ColonneCategorie:
      // On the total rows the stretched class or name cell lies over these columns.
      if (!lettre) return;
      if (colonne == ColonneDate)
        b.DessinerCellule(r, fond, texte, gras, false, Droite, l->Date);
      else if (colonne == ColonneModele)
        b.DessinerCellule(r, fond, l->ModeleSupprime ? QColor(0xFF, 0, 0) : texte, gras,
                          l->ModeleSupprime, Gauche, l->LibelleModele);
      else
        b.DessinerCellule(r, fond, texte, gras, false, Gauche, l->Categorie);
      return;
    default:
      b.DessinerCellule(r, fond, texte, gras, false, Droite, l->Cumul);
      return;
  }
}

}  // namespace

namespace FicImpArchiveCourrier {

// The callbacks own the row data through the shared pointer, so it outlives this call; the report
// is captured by reference and must outlive its own callbacks.
int PreparerLignes(TQRVCLReport& report, const TInfosImpressionArchive& infos) {
  auto impression = std::make_shared<TImpressionArchive>();
  impression->Infos = infos;
  report.TitrePage = Traduire("FicImpArchiveCourrierTitrePage");
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  // Set before the lines per page are worked out, and these before Lignes, which needs them to
  // find the page ends.
  report.LignesFixes = 3;
  report.RecalculerLignesParPage();
  if (report.LignesParPage == 0) report.CalculerLignesParPage();
  impression->Lignes = Lignes(infos, report.LignesParPage);
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    const auto i = static_cast<std::size_t>(ligne - 1);
    impression->Courante = i < impression->Lignes.size() ? &impression->Lignes[i] : nullptr;
  };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    // Starts from an empty band, so a second call does not double the columns.
    bande.ViderColonnes();
    int total = 0;
    for (int c = 0; c < 6; ++c)
      if (Imprimee(impression->Infos, c)) total += Poids[c];
    // Width of one weight unit: 1300 wide for a total of 650 gives 2, hence a name column of 400.
    const double unite = total == 0 ? 1 : report.LargeurImprimable / total;
    for (int c = 0; c < 6; ++c) {
      if (!Imprimee(impression->Infos, c)) continue;
      // The place among the printed columns, which differs from c: the name is column 1 but stands
      // first for teachers and second for students.
      const int position = bande.RecupereNombreColonnes() + 1;
      bande.AjouterColonneMethode(
          0, 255, unite * Poids[c],
          [impression, position](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                 const QRectF& r, std::intptr_t donnee) {
            // A data line for which no row was read stays blank.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            Dessiner(b, ligne, static_cast<int>(donnee), position, r, *impression);
          },
          c);
    }
  };
  return static_cast<int>(impression->Lignes.size());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicImpArchiveCourrier);
  using F = TFicheImpArchiveCourrier;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>(
          "TFicheImpArchiveCourrier", [](F& f) { f.ExecuterEtLancer(); },
          [](const std::any&) -> std::unique_ptr<F> {
            const TFicheArchiveCourrier* a = FicAffArchiveCourrier::Instance;
            // The print takes everything from the open display; without one no form is made.
            if (!a) return nullptr;
            TInfosImpressionArchive infos;
            infos.Niveau = a->Niveau();
            infos.Genre = a->Genre();
            infos.NombreLignes = A::NombreVisibles();
            infos.Debut = FicAffArchiveCourrier::Etat().Debut;
            infos.Fin = FicAffArchiveCourrier::Etat().Fin;
            a->FrameDates->LibellePeriode(infos.Periode);
            return std::make_unique<F>(infos);
          }),
      "COUR", "LET", "LISTE");
}

}  // namespace FicImpArchiveCourrier

TFicheImpArchiveCourrier::TFicheImpArchiveCourrier(const TInfosImpressionArchive& infos,
                                                   QWidget* parent)
    : TXeSkinFormImpression(parent), infos_(infos) {
  Regler("FicheImpArchiveCourrier", "FicImpArchiveCourrierTitreFenetre", 555, 350,
         FicImpArchiveCourrier::NumeroImpression, false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // With no rows the form carries this message as the reason it cannot print.
  if (infos_.NombreLignes == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // The level, kind, count and period are those of the opening, but the rows themselves are read
  // each time the report is built.
  Construire = [this](TQRVCLReport& report) {
    return FicImpArchiveCourrier::PreparerLignes(report, infos_);
  };
}

}  // namespace zem
