/*
 * Prints the student sheets, from the choice of students to the drawing of each cell. The form's
 * Construire takes the students from ElevesAImprimer and hands them to PreparerLignes, which
 * builds the lines and hooks two callbacks to the report. OnLire makes a line current, then the
 * column callbacks pass it to DessinerFiche, which chooses text, style and borders from the line's
 * Genre and the column number. The callbacks share one TImpressionFiche, which they keep alive.
 * The Genre names must match those written by WinImpInfosEleveIdent.
 */
#include "ui/groups/impressions/FicImpInfosEleveIdent.h"

#include <algorithm>
#include <memory>

#include "framework/Traduction.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffEleve.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace WF = WinImpInfosEleveIdent;
using WF::TLigneFiche;

const Traduction::TTexte TextesImpFicheEleve[] = {
    {"FicImpInfosEleveIdentTitre", "Fiches des élèves"},
    {"FicImpInfosEleveIdentBarTitreFenetre", "Impression des fiches des élèves"},
};

using TImpressionFiche = TImpressionLignes<TLigneFiche>;

constexpr Qt::Alignment FGauche = Qt::AlignLeft | Qt::AlignVCenter;

// The three styles of the sheet's texts.
enum class TStyleFiche { Libelle, Valeur, Simple };

// The rectangle is taken by value: a label lowers its top by a sixth (4 for a height of 24), while
// the caller goes on to draw borders with its own unchanged rectangle.
void TexteFiche(TQRVCLBande& b, QRectF r, TStyleFiche s, const std::string& t) {
  if (s == TStyleFiche::Libelle) {
    b.DefinirPolice(Qt::black, false, -1);
    r.adjust(0, r.height() / 6, 0, 0);
  } else {
    b.DefinirPolice(Qt::black, s == TStyleFiche::Valeur);
  }
  b.EcrireTexte(r, FGauche, t);
}

// The SMS box: a square, "SMS" beside it, ticked when the flag is set.
void CaseSMS(TQRVCLBande& b, const QRectF& r, double gauche, bool coche) {
  b.CaseACocher(r, gauche, coche, Traduire("FicAffInfosEleveIdentSMS"));
}

// Called once per column for each line read. A text wider than its column is drawn by the first
// column of its span, and the other columns of the span leave that text alone. A Genre that a
// column doesn't test for draws nothing there.
void DessinerFiche(TQRVCLBande& b, int colonne, const QRectF& r, const TLigneFiche& l) {
  const std::string& g = l.Genre;
  // Blank lines have no Genre and so get no frame, which keeps the blocks apart.
  if (g.empty()) return;
  const auto est = [&g](std::initializer_list<const char*> genres) {
    return std::any_of(genres.begin(), genres.end(), [&g](const char* x) { return g == x; });
  };
  const auto sur = [&](int premiere, int derniere) { return b.RectColonnes(r, premiere, derniere); };
  const int j = b.Position() - 1;
  switch (colonne) {
    case 1:
      if (g == "TITREPAGE") {
        b.DefinirPolice(Qt::black, true, 6);
        // The title is drawn over a rectangle taken from line j to line j + 2. The lines that
        // follow a TITREPAGE are blank ones and draw nothing over it.
        b.EcrireTexte(b.RectLignes(sur(1, 7), j, j + 2), Qt::AlignCenter, l.Cellule(1));
      } else if (g == "TITRE") {
        const QRectF t = b.RectLignes(sur(1, 7), j, j + 1);
        b.DefinirPolice(Qt::black, true, 4);
        b.EcrireTexte(t, FGauche, l.Cellule(1));
        // The rule that opens the block from the end of its title.
        const double x = t.left() + 1.6 * b.LargeurTexte(l.Cellule(1));
        // The rule starts at 1.6 times the title's width, so 160 from the left for a title 100
        // wide, and a third of the way down. The max keeps the width from going negative when the
        // title takes up the whole row. The right side drawn with it runs down to join the block's
        // frame.
        b.TracerBordures(QRectF(x, t.top() + t.height() / 3, std::max(0.0, t.right() - x),
                                t.height() * 2 / 3),
                         Cotes::Haut | Cotes::Droite);
      }
      break;
    case 2:
      // The block's left side, down every line of the block (the value lines
      // too, so that the frame stays closed).
      if (g == "DerniereLigneBloc")
        b.TracerBordures(r, Cotes::Gauche | Cotes::Bas);
      else if (g != "TITREPAGE" && g != "TITRE")
        b.TracerBordures(r, Cotes::Gauche);
      break;
    case 3:
      // An INTITULE label may run over column 4, which that kind of line leaves unused. INTITULE2
      // puts a label of its own in column 4, so its first label must stay within column 3.
      if (g == "INTITULE") TexteFiche(b, sur(3, 4), TStyleFiche::Libelle, l.Cellule(3));
      else if (est({"INTITULE2", "INTITULE3"})) TexteFiche(b, r, TStyleFiche::Libelle, l.Cellule(3));
      else if (g == "IdentNom") TexteFiche(b, sur(3, 4), TStyleFiche::Valeur, l.Cellule(3));
      else if (est({"IdentNaissance", "IdentEMailEtTel"})) TexteFiche(b, r, TStyleFiche::Valeur, l.Cellule(3));
      else if (g == "INTITULEbis") TexteFiche(b, sur(3, 5), TStyleFiche::Libelle, l.Cellule(3));
      else if (est({"Scolarite", "ScolaritePortable"})) {
        const QRectF z = sur(3, 5);
        TexteFiche(b, z, TStyleFiche::Simple, l.Cellule(3));
        // A tick box without a number beside it would mean nothing, so it is drawn only when the
        // cell has text. SMS1 goes with the left half, SMS2 with the right half in column 6.
        if (g == "ScolaritePortable" && !l.Cellule(3).empty())
          CaseSMS(b, z, z.left() + z.width() / 3, l.SMS1);
      } else if (g == "Regime") {
        TexteFiche(b, sur(3, 7), TStyleFiche::Valeur, l.Cellule(3));
        // This span reaches column 7, so it closes the frame on the right itself; the column 7
        // case has no branch for Regime.
        b.TracerBordures(sur(3, 7), Cotes::Droite);
      } else if (g == "DerniereLigneBloc") b.TracerBordures(r, Cotes::Bas);
      break;
    case 4:
      if (g == "IdentNaissance") TexteFiche(b, r, TStyleFiche::Valeur, l.Cellule(4));
      else if (g == "INTITULE2") TexteFiche(b, r, TStyleFiche::Libelle, l.Cellule(4));
      else if (g == "DerniereLigneBloc") b.TracerBordures(r, Cotes::Bas);
      break;
    case 5:
      if (est({"INTITULE", "INTITULE2"})) TexteFiche(b, sur(5, 6), TStyleFiche::Libelle, l.Cellule(5));
      else if (est({"IdentNom", "IdentNaissance"})) TexteFiche(b, sur(5, 6), TStyleFiche::Valeur, l.Cellule(5));
      else if (g == "DerniereLigneBloc") b.TracerBordures(r, Cotes::Bas);
      break;
    case 6:
      // The right half of the two-part lines: columns 6 and 7 merged, with the frame's right side
      // drawn here for the same reason as for Regime.
      if (g == "INTITULEbis" || est({"Scolarite", "ScolaritePortable"})) {
        const QRectF z = sur(6, 7);
        TexteFiche(b, z, g == "INTITULEbis" ? TStyleFiche::Libelle : TStyleFiche::Valeur, l.Cellule(6));
        b.TracerBordures(z, Cotes::Droite);
        if (g == "ScolaritePortable" && !l.Cellule(6).empty())
          CaseSMS(b, z, z.left() + z.width() / 3, l.SMS2);
      } else if (g == "DerniereLigneBloc") b.TracerBordures(r, Cotes::Bas);
      break;
    default:
      // Column 7 closes the frame for the lines that are not merged up to the edge. An INTITULE
      // line without texts still gets its two sides, and so serves as an empty row inside a block.
      if (est({"INTITULE", "INTITULE2", "INTITULE3"})) {
        TexteFiche(b, r, TStyleFiche::Libelle, l.Cellule(7));
        b.TracerBordures(r, Cotes::Droite);
      } else if (est({"IdentNom", "IdentNaissance"})) {
        TexteFiche(b, r, TStyleFiche::Valeur, l.Cellule(7));
        b.TracerBordures(r, Cotes::Droite);
      } else if (g == "IdentEMailEtTel") {
        if (!l.Cellule(7).empty()) CaseSMS(b, r, r.center().x(), l.SMS1);
        TexteFiche(b, r, TStyleFiche::Valeur, l.Cellule(7));
        b.TracerBordures(r, Cotes::Droite);
      } else if (g == "DerniereLigneBloc") {
        // The bottom rule is made of pieces, one from each of columns 2 to 7; this last one adds
        // the corner.
        b.TracerBordures(r, Cotes::Droite | Cotes::Bas);
      }
      break;
  }
}

}  // namespace

namespace FicImpInfosEleveIdent {

int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& eleves,
                   TDateTime maintenant) {
  auto impression = std::make_shared<TImpressionFiche>();
  report.Portrait = true;
  report.ImprimeEnteteDePage = false;
  report.ImprimePiedDePage = false;
  report.LignesFixes = 0;
  // Comes after the page settings and before the lines are built, because TLignesFiche is given
  // the number of lines per page to lay the sheets out.
  report.CalculerLignesParPage();
  impression->Lignes = WF::TLignesFiche(static_cast<int>(report.LignesParPage));
  // Fails only when a page holds no line. An empty list of students succeeds and gives 0 lines,
  // which the caller can tell from -1.
  if (!WF::ConstruireLignes(eleves, maintenant, impression->Lignes)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Capturing the shared pointer by value keeps the lines alive after this function returns, for
  // as long as the report holds its callbacks.
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The seven widths add up to 1900, the divisor below, so the columns fill the printable width
    // exactly. With 950 printable, a unit is 0.5 and column 3 is 200 wide.
    static constexpr double Largeurs[7] = {50, 50, 400, 300, 180, 430, 490};
    const double unite = report.LargeurImprimable / 1900;
    for (const double l : Largeurs)
      bande.AjouterColonneMethode(0, 255, l * unite,
          [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            // A data row for which no line was read is left empty.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            if (impression->Courante) DessinerFiche(b, colonne, r, *impression->Courante);
          }, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpFicheEleve);
  const TClasseFiche f = WinImpression::ClasseFiche<TFicheImpInfosEleveIdent>(
      "TFicheImpInfosEleveIdent",
      [](TFicheImpInfosEleveIdent& fiche) { fiche.ExecuterEtLancer(); });
  // The same form is registered under two keys, so it opens from either place.
  WinImpression::EnregistrerFormulaire(f, "ZEM", "ELEVE", "FICHE");
  WinImpression::EnregistrerFormulaire(f, "RENC", "PARELE", "FICHE");
}

}  // namespace FicImpInfosEleveIdent

namespace {

// The students of the list, in its order (the name's).
std::vector<std::uint32_t> ElevesDeLaListe() {
  // The list is read afresh through a source of its own, sorted by the name column. Its rows are
  // numbered from 1.
  WinAffEleve::TSourceEleves s(WinAffEleve::ColNom);
  s.Actualiser();
  std::vector<std::uint32_t> v;
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Eleve);
  return v;
}

}  // namespace

TFicheImpInfosEleveIdent::TFicheImpInfosEleveIdent(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpInfosEleveIdent", "FicImpInfosEleveIdentBarTitreFenetre", 560, 312,
         WF::NumeroImpression, true);
  Imprimante->DefinirNombreSelection(static_cast<std::int32_t>(WinAffEleve::ElevesSelectionnes().size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::int32_t>(ElevesDeLaListe().size()));
  Imprimante->AutoriserTout(false);
  // The students are worked out when the report is built, so the panel's choice at that moment
  // counts. Now() is read once per build, and every sheet judges majority against the same time.
  Construire = [this](TQRVCLReport& report) {
    return FicImpInfosEleveIdent::PreparerLignes(report, ElevesAImprimer(), Now());
  };
}

std::vector<std::uint32_t> TFicheImpInfosEleveIdent::ElevesAImprimer() const {
  std::vector<std::uint32_t> liste = ElevesDeLaListe();
  // Choice 2 is the selection; any other choice prints the whole list.
  if (Imprimante->Choix() != 2) return liste;
  std::vector<std::uint32_t> selection = WinAffEleve::ElevesSelectionnes();
  // Sorted only for the binary search. The result is filtered from the list and keeps its order: a
  // list 8, 3, 5 with 5 and 8 selected gives 8, 5. A selected student who is not in the list is
  // not printed.
  std::sort(selection.begin(), selection.end());
  std::erase_if(liste, [&selection](std::uint32_t e) {
    return !std::binary_search(selection.begin(), selection.end(), e);
  });
  return liste;
}

}  // namespace zem
