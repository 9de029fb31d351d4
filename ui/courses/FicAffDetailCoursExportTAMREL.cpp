/*
 * Shows, in a small dialog, the courses that exporting one course produces. AfficherDetail builds
 * the dialog around the frame; AnalyserCours has the session prepare the courses, then sets the
 * columns, the rows and the sizes to suit them. No text is stored in the list: each data row is an
 * index in the session's CoursAffiches, and the drawing callbacks read the course from the table
 * at every paint. The session must therefore be filled before the rows are set, and must outlive
 * the list.
 */
#include "ui/courses/FicAffDetailCoursExportTAMREL.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <string_view>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/courses/WinDetailExport.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace D = WinDetailExport;
namespace K = WinAffCoursCellules;

const Traduction::TTexte TextesDetailCoursExport[] = {
    {"FicAffCoursServiceRepartDuree", "Durée"},
    {"FicAffCoursServiceRepartPeriode", "Périodes"},
    {"FicAffCoursServiceRepartMatiere", "Matière"},
    {"FicAffCoursServiceRepartClasse", "Classes"},
    {"FicAffCoursServiceRepartProfesseur", "Professeur"},
};

// One column of the list. Nom is also what the drawing code and AnalyserCours compare, so a
// renamed column must be renamed there too.
struct TColonneDetail {
  const char* Nom;
  int Largeur;
  // A translation key, looked up at each paint of the title.
  const char* Titre;
  // The course list's column whose cell gives the text.
  const char* ColonneListe;
};
// ColonneListe is null for the two columns DessinerCelluleDetail draws itself before it reaches
// the lookup by list column. ColMatiere to ColInformation must stay side by side, since a
// refusal's reason is written across them.
constexpr TColonneDetail ColonnesDetail[] = {
    {"ColDuree", 50, "FicAffCoursServiceRepartDuree", "ColCoursDuree"},
    {"ColFrequence", 40, "WinColonFrequenceCourt", "ColCoursFrequence"},
    {"ColPeriode", 70, "FicAffCoursServiceRepartPeriode", nullptr},
    {"ColMatiere", 140, "FicAffCoursServiceRepartMatiere", "ColCoursMatiere"},
    {"ColClasse", 110, "FicAffCoursServiceRepartClasse", "ColCoursClasse"},
    {"ColProfesseur", 130, "FicAffCoursServiceRepartProfesseur", "ColCoursProf"},
    {"ColInformation", 180, "FicAffDetailCoursExportTAMRELInformation", nullptr},
};

// The drawing callbacks receive only the list, so the session is reached by climbing the parents
// to the frame; null when the list has none of this type above it.
TCadreDetailCoursExportTAMREL* CadreDetailDe(TZemCustomList& l) {
  for (QWidget* w = &l; w; w = w->parentWidget())
    if (auto* c = dynamic_cast<TCadreDetailCoursExportTAMREL*>(w)) return c;
  return nullptr;
}

void DessinerTitreDetail(TZemCustomList& l, int colonne, const QRect& r) {
  TCanevas& c = l.Canvas();
  // The canvas belongs to the list, so the bold must not stay on it for the next cell.
  const QFont avant = c.Police;
  c.Police.setBold(true);
  c.EcrireTexteCellule(r, 2, 2, Traduire(ColonnesDetail[colonne].Titre), DT_CENTER);
  c.Police = avant;
}

// A cell of a row: the course's text as the course list writes it, over the
// list's secondary colour; a refused course's reason in red across the
// subject to the last text column.
void DessinerCelluleDetail(TZemCustomList& l, int colonne, int ligne, const QRect& r) {
  TCadreDetailCoursExportTAMREL* cadre = CadreDetailDe(l);
  if (!cadre || ligne < 1) return;
  const std::vector<std::uint32_t>& cours = cadre->Session().CoursAffiches();
  // Row 0 holds the titles, so row 1 shows CoursAffiches[0]; with 3 courses, row 4 draws nothing.
  if (static_cast<std::size_t>(ligne) > cours.size()) return;
  const std::uint32_t numero = cours[static_cast<std::size_t>(ligne) - 1];
  TCanevas& c = l.Canvas();
  // The background is filled first because the texts below are written without one.
  c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  c.RemplirRect(r);
  const std::string_view nom = ColonnesDetail[colonne].Nom;
  if (nom == "ColPeriode") {
    FicListeCours::DessinerPeriodesCours(c, numero, r.adjusted(2, 2, -2, -2), false);
    return;
  }
  auto& u = WinCours::Unite();
  // The calls that follow read the table's current record. A paint can come at any moment, so the
  // move to this course is made under a position guard.
  TGardePosition garde(u);
  if (!u.AllerA(numero)) return;
  const std::uint16_t w = WinCours::AnomaliesCoursCourant();
  const bool refuse = (w & D::MasqueRefus) != 0;
  const QFont police = c.Police;
  const TColor texte = c.CouleurPolice;
  // A refused course keeps its duration, frequency and periods; from the subject on, the reason
  // replaces the cells' own texts.
  if (refuse && (nom == "ColMatiere" || nom == "ColClasse" || nom == "ColProfesseur" || nom == "ColInformation")) {
    // One text over the cells from the subject on (the list clips each cell
    // to itself, so each writes its part of it).
    TXeSkinListe* liste = cadre->FListeCours;
    const bool information = liste->ColonneAfficheeParNom("ColInformation");
    // Positions by name count from 1 and RectangleCellule counts from 0: a subject at position 4
    // is asked for as column 3.
    const int premiere = liste->PositionDansOrdreParNom("ColMatiere");
    const int derniere = liste->PositionDansOrdreParNom(information ? "ColInformation" : "ColProfesseur");
    const QRect debut = liste->RectangleCellule(premiere - 1, ligne), fin = liste->RectangleCellule(derniere - 1, ligne);
    // QRect::right() is the last pixel inside, hence the added 1: a subject starting at 160 and a
    // last cell ending at 539 give a width of 380.
    const QRect zone(debut.left(), r.top(), fin.right() - debut.left() + 1, r.height());
    if (!zone.intersects(r)) return;
    c.CouleurPolice = static_cast<TColor>(K::Rouge);
    c.EcrireTexteCelluleSansFond(zone, 2, 2, D::TexteAnomalies(w), DT_LEFT);
    c.CouleurPolice = texte;
    return;
  }
  // A course that is not refused gets a note here only with the SeulementService flag; otherwise
  // the cell keeps its plain background.
  if (nom == "ColInformation") {
    if ((w & D::SeulementService) != 0) {
      c.CouleurPolice = static_cast<TColor>(K::Rouge);
      c.EcrireTexteCelluleSansFond(r, 2, 2, Traduire("FicAffDetailCoursExportTAMRELUniquementService"), DT_LEFT);
      c.CouleurPolice = texte;
    }
    return;
  }
  // The remaining columns take their text, style and alignment from the course list's own cell for
  // the current course, except that italics are kept for the classes alone.
  K::TContexte x;
  const K::TCellule cellule = K::CelluleCoursCourant(ColonnesDetail[colonne].ColonneListe, x);
  c.Police.setBold(cellule.Gras);
  c.Police.setUnderline(cellule.Souligne);
  c.Police.setItalic(cellule.Italique && nom == "ColClasse");
  const std::uint32_t format = cellule.Alignement == K::TCellule::Centre   ? DT_CENTER
                               : cellule.Alignement == K::TCellule::Droite ? DT_RIGHT
                                                                           : DT_LEFT;
  c.EcrireTexteCelluleSansFond(r, 2, 2, cellule.Texte, format);
  c.Police = police;
}

}  // namespace

TCadreDetailCoursExportTAMREL::TCadreDetailCoursExportTAMREL(QWidget* parent)
    : TXeSkinFrame(parent), session_(std::make_unique<D::TDetailExport>()) {}

TCadreDetailCoursExportTAMREL::~TCadreDetailCoursExportTAMREL() {
  // The list paints no more before the base is given back.
  delete FListeCours;
  FListeCours = nullptr;
  // Released after the list, because Session() dereferences this pointer without a test.
  session_.reset();
}

bool TCadreDetailCoursExportTAMREL::ChargerRessource() {
  FListeCours = new TXeSkinListe(Contenu());
  FListeCours->setObjectName(QStringLiteral("FListeCours"));
  FListeCours->SetXeSkinData(Habillage(1));
  TXeSkinListe& l = *FListeCours;
  l.SupprimerColonnes();
  l.SetFixedRows(1);
  // Each callback keeps its own k, the index in ColonnesDetail, and ignores the column number the
  // list passes, so a cell's content does not depend on which columns are hidden.
  for (int k = 0; k < static_cast<int>(std::size(ColonnesDetail)); ++k)
    l.AjouterColonne(
        ColonnesDetail[k].Nom, ColonnesDetail[k].Largeur,
        [k](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne == 0) DessinerTitreDetail(li, k, r);
        },
        nullptr,
        [k](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCelluleDetail(li, k, ligne, r);
        },
        nullptr, std::string_view(ColonnesDetail[k].Nom) == "ColFrequence" ? Traduire("WinColonFrequenceLong") : std::string());
  TZemOptions o = l.GetZemOptions();
  o.Inclure(SansSelection);
  l.SetZemOptions(o);
  // No scroll bars are needed, as AnalyserCours makes the list as large as its contents.
  l.SetScrollBars(TScrollStyle::ssNone);
  l.ShowHint = true;
  // A provisional size, replaced once the courses are known.
  resize(400, 100);
  return true;
}

bool TCadreDetailCoursExportTAMREL::AnalyserCours(std::uint32_t cours) {
  if (!session_->AnalyserCours(cours)) return false;
  TXeSkinListe& l = *FListeCours;
  // The two optional columns and the rows are settled before the needed width and height are asked
  // for, since both depend on them.
  l.AfficherColonneParNom("ColPeriode", session_->ColonnePeriode());
  l.AfficherColonneParNom("ColInformation", session_->ColonneInformation());
  l.InitialiserLignes(static_cast<int>(session_->CoursAffiches().size()), 2, 0);
  const int largeur = l.LargeurNecessaire(), hauteur = l.HauteurNecessaire();
  // Sizes go from the inside out: list, content, frame, and last the dialog, which adjusts itself
  // to the frame.
  l.setGeometry(0, 0, largeur, hauteur);
  Contenu()->resize(largeur, hauteur);
  resize(largeur, hauteur);
  if (auto* d = dynamic_cast<TXeCustomSkinBoiteDeDialogue*>(TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(this)))
    d->AjusterTailleAuCadre();
  return true;
}

namespace FicAffDetailCoursExportTAMREL {

TXeCustomSkinBoiteDeDialogue* AfficherDetail(std::uint32_t cours, QWidget* owner, QPoint position) {
  auto* boite = new TXeSkinBoiteDeDialogue(owner, {}, Traduire("FicListeCoursDetaildesCours"),
                                           TXeSkinBoiteDeDialogue::FabriqueDe<TCadreDetailCoursExportTAMREL>(),
                                           Habillage(1));
  boite->setObjectName(QStringLiteral("BoiteDetailCoursExport"));
  auto* cadre = dynamic_cast<TCadreDetailCoursExportTAMREL*>(boite->Cadre());
  // With nothing to show, the dialog is destroyed before it ever appears, and the frame and its
  // session go with it.
  if (!cadre || !cadre->AnalyserCours(cours)) {
    delete boite;
    return nullptr;
  }
  // Set before show(), because Qt hides a visible widget when its window flags change.
  boite->setWindowFlag(Qt::WindowStaysOnTopHint);
  // Beside the point, kept on the screen.
  QRect zone(position, boite->size());
  // Null when the point lies on no screen; the dialog then stays at the point itself.
  if (const QScreen* ecran = QGuiApplication::screenAt(position)) {
    const QRect e = ecran->availableGeometry();
    // On a screen from 0 to 1919, a dialog 600 wide asked for at 1500 moves to 1319. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow; a
    // dialog wider than the screen is aligned on its left edge.
    zone.moveLeft(std::clamp(zone.left(), e.left(), std::max(e.left(), e.right() - zone.width())));
    zone.moveTop(std::clamp(zone.top(), e.top(), std::max(e.top(), e.bottom() - zone.height())));
  }
  boite->move(zone.topLeft());
  boite->show();
  return boite;
}

void Initialiser() { Traduction::AjouterTextes(TextesDetailCoursExport); }

}  // namespace FicAffDetailCoursExportTAMREL
}  // namespace zem
