/*
 * Draws the meeting lists as a ten-column report, one cell at a time, and holds the form that
 * prints the list. PreparerReport hangs two callbacks on a report, one reading a line and one
 * laying out the columns, and both work on the same shared TImpression. The cell drawer then looks
 * at the current line's Genre to choose between title, legend, two-line heading and meeting. The
 * form prepares the report first, then takes its lines per page, and only then fills the lines.
 * The `liste` flag changes only the alignment of the paired headings and the way a priority is
 * shown.
 */
#include "print/meetings-absences/FicImpListeRencontre.h"

#include <QImage>

#include <any>
#include <array>
#include <string>

#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/ImagesPrioriteRencontre.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace ImpressionListeRencontre {

using Traduction::Traduire;
using TImpression = FicImpListeRencontre::TImpression;

// The weights of the ten columns (1130 in all).
constexpr std::array<int, 10> Poids = {90, 60, 30, 180, 30, 200, 300, 30, 150, 60};
constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter,
                        Droite = Qt::AlignRight | Qt::AlignVCenter;

const QImage& ImageVoeu(std::uint8_t voeu) {
  // The four pictures are loaded on the first call and kept, so drawing a cell afterwards only
  // indexes the array.
  static const std::array<QImage, 4> images = [] {
    std::array<QImage, 4> v;
    const char* noms[] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                          "CocheCroixRouge"};
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, noms[i]);
    return v;
  }();
  // A wish outside 0 to 3 falls back to the first picture instead of reading past the array: 3
  // gives the red cross, 7 gives images[0].
  return images[voeu < 4 ? voeu : 0];
}

// A heading cell: silver, bold black, cut, centred, four sides.
void Entete(TQRVCLBande& b, const QRectF& r, const std::string& texte, Qt::Alignment format) {
  b.DessinerCellule(r, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, format, texte);
}

// Called once per column of each line, with colonne from 1 to 10. Kinds of line that spread over
// several cells are painted by one column's call, while the other columns return without drawing.
void DessinerCellule(TQRVCLBande& b, int colonne, std::uint32_t ligne, const TEtatLigne& etat,
                     const QRectF& r, const TImpression& imp, bool liste) {
  const TLigneImpListeRencontre* l = imp.Courante;
  // Nothing is drawn on the fixed line, on a line that was not read or on one with an empty Genre,
  // so such lines stay blank.
  if (etat.EstLigneFixe || !etat.LigneLue || !l || l->Genre.empty()) return;
  const int n = static_cast<int>(ligne);
  if (l->Genre == "Titre") {
    // Column 1 paints the title across columns 1 to 10 and over this line and the next; the other
    // nine calls must leave it alone or they would paint over it.
    if (colonne != 1) return;
    const QRectF t = b.RectColonnes(b.RectLignes(r, n, n + 1), 1, 10);
    b.RemplirFond(t, Qt::white);
    b.DefinirPolice(Qt::black, true, 1);
    b.EcrireTexte(t, Gauche, l->Heure);
    return;
  }
  if (l->Genre == "Legende") {
    if (colonne != 1) return;
    // Unlike the title, the legend's rectangle starts one line above the current one and ends on
    // it.
    const QRectF t = b.RectColonnes(b.RectLignes(r, n - 1, n), 1, 10);
    // The priority column's title as its heading printed it.
    std::string titre = Traduire("FicAffListeRencontrePriorite");
    // The title is cut while the font is bold because the heading is printed in bold; measured in
    // the regular font it could be cut at another letter. The regular font is then set back for
    // writing.
    b.DefinirPolice(Qt::black, true);
    b.TronquerTexte(titre, b.LargeurColonne(3), ".", QRectF());
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(t, Gauche, titre + " : " + l->Heure, false);
    return;
  }
  if (l->Genre == "T1" || l->Genre == "T2") {
    const bool t1 = l->Genre == "T1";
    // Columns 4 and 7 head their wish column; the others span both lines.
    const bool paire = colonne == 4 || colonne == 5 || colonne == 7 || colonne == 8;
    // In the list's own print the paired headings sit at the top of their cell; elsewhere every
    // heading is centred both ways.
    const Qt::Alignment format = liste && paire ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter;
    if (!paire) {
      // The six single headings are painted once, from T1, over two lines; on T2 they return so
      // that the lower half is kept.
      if (!t1) return;
      static const char* cles[] = {"FicImpListerencontreHeure", "WinConstDuree", "FicAffListeRencontrePriorite",
                                   "", "", "WinConstEleve", "", "", "FicImpDesiderataParentsElevesMatiere",
                                   "FicImpListerencontreSalle"};
      // The empty keys belong to columns 4, 5, 7 and 8, which never get here. Column 9, for
      // example, takes cles[8], the subject.
      Entete(b, b.RectLignes(r, n, n + 1), Traduire(cles[colonne - 1]), format);
      return;
    }
    // On T1, column 4 paints over 4 and 5, and column 7 over 7 and 8, so columns 5 and 8 draw
    // nothing. T2 then gives each of the four its own cell.
    if (t1) {
      if (colonne == 4 || colonne == 7)
        Entete(b, b.RectColonnes(r, colonne, colonne + 1),
               Traduire(colonne == 4 ? "WinConstProfesseur" : "FicImpListerencontreResponsables"), format);
      return;
    }
    Entete(b, r, colonne == 4 || colonne == 7 ? Traduire("WinConstNom") : std::string("Des."), format);
    return;
  }
  // A meeting.
  if (colonne == 5 || colonne == 8) {
    b.RemplirFond(r, Qt::white);
    b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.75), QColor(),
                             ImageVoeu(colonne == 5 ? l->VoeuProfesseur : l->VoeuParents));
    b.TracerBordures(r, Cotes::Tous);
    return;
  }
  if (colonne == 3) {
    // The meetings list's own print gives the number; the lists per
    // element, the priority's picture.
    if (liste) {
      // Priorities are stored from 0 and printed from 1: a stored 0 prints "1".
      b.DessinerCellule(r, Qt::white, Qt::black, true, false, Qt::AlignCenter, std::to_string(l->Priorite + 1));
    } else {
      b.RemplirFond(r, Qt::white);
      b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.75), QColor(),
                               ImagesPrioriteRencontre::Image(l->Priorite));
      b.TracerBordures(r, Cotes::Tous);
    }
    return;
  }
  // The state colours the text only; the cell's background stays white.
  const QColor couleur = VersQColor(WinAffRencontre::CouleurEtatRencontre(l->Etat));
  const auto cellule = [&](const std::string& texte, Qt::Alignment format) {
    b.DessinerCellule(r, Qt::white, couleur, false, false, format, texte);
  };
  switch (colonne) {
    case 1: return cellule(l->Heure, l->Etat == 0 || l->Etat == 4 ? Gauche : Droite);
    // The added space keeps the right-aligned duration off the cell's border.
    case 2: return cellule(l->Duree + " ", Droite);
    case 4: return cellule(l->Professeur, Gauche);
    case 6: return cellule(l->Eleve, Gauche);
    case 7: return cellule(l->Responsables, Gauche);
    case 9: return cellule(l->Matiere, Gauche);
    // Columns 3, 5 and 8 have already returned, so only column 10 reaches the default.
    default: return cellule(l->Salle, Gauche);
  }
}

}  // namespace ImpressionListeRencontre

namespace FicImpListeRencontre {

// Both callbacks hold the shared pointer, so the lines stay alive as long as the report keeps the
// callbacks, and a caller may replace impression->Lignes after this call and still have the new
// lines drawn.
void PreparerReport(TQRVCLReport& report, const std::shared_ptr<TImpression>& impression, bool liste) {
  namespace I = ImpressionListeRencontre;
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, liste](TQRVCLReport& r, TQRVCLBande& bande) {
    // The columns are cleared first; otherwise a second call would add ten more to the band.
    bande.ViderColonnes();
    // Widths scale with the printable width: at 2260, unite is 2 and column 7, of weight 300, gets
    // 600. The column number travels as the cell's data and comes back as donnee.
    const double unite = r.LargeurImprimable / 1130.0;
    for (int c = 1; c <= 10; ++c)
      bande.AjouterColonneMethode(
          0, 255, unite * I::Poids[static_cast<std::size_t>(c - 1)],
          [impression, liste](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&, const QRectF& rect,
                              std::intptr_t donnee) {
            I::DessinerCellule(b, static_cast<int>(donnee), ligne, etat, rect, *impression, liste);
          },
          c);
  };
}

void ParametresParDefaut(TXeSkinImprimante& imprimante) {
  imprimante.SetDateAffichage(true);
  imprimante.SetEnteteAffichage(true);
  imprimante.SetA_TitrePage(Traduction::Traduire("FicImpListeRencontreListe"));
  imprimante.SetPiedAffichage(false);
  imprimante.SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
  imprimante.SetImprimerTraitSeparation(false);
}

void Initialiser() {
  WinImpListeRencontre::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpListeRencontre>(
          "TFicheImpListeRencontre", [](TFicheImpListeRencontre& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpListeRencontre>(); }),
      "RENC", "RENC", "LISTE");
}

}  // namespace FicImpListeRencontre

TFicheImpListeRencontre::TFicheImpListeRencontre(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace W = WinImpListeRencontre;
  Imprimante->OnInitialiserLesParametres = [this] { FicImpListeRencontre::ParametresParDefaut(*Imprimante); };
  Regler("FicheImpListeRencontre", "FicImpListeRencontreImpressionListe", 553, 354, W::NumeroImpressionListe,
         false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The emptiness test looks at the displayed list as it stands when the form is built.
  if (WinAffRencontre::NombreLignesRencontres() == 0)
    MessageImpossible = Traduction::Traduire("WinImpressionAucuneDonneeAImprimer");
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
}

TFicheImpListeRencontre::~TFicheImpListeRencontre() = default;

// The container needs the page's line count, so the report is set up and measured before it is
// created; the number returned is read once the filling is done.
int TFicheImpListeRencontre::PreparerLignes(TQRVCLReport& report) {
  auto impression = std::make_shared<FicImpListeRencontre::TImpression>();
  FicImpListeRencontre::PreparerReport(report, impression, true);
  report.CalculerLignesParPage();
  impression->Lignes = TLignesImpListeRencontre(static_cast<int>(report.LignesParPage));
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { WinImpListeRencontre::RemplirListe(impression->Lignes); });
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
