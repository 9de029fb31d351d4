/*
 * Puts the course list on screen: it filters and orders the courses of the base into rows, draws
 * each cell and title, and turns clicks, edits, deletions, sorts and selections into calls on the
 * course logic. Initialiser must run first, as it registers the texts, the dialogs offered to the
 * course logic and the window class from which the list window is made. Afficher then rebuilds the
 * columns and their handlers and ends in Actualiser, which refills lignes_, the rank-to-course
 * table on which the handlers, the selection and the cell drawing all rely. A change of selection
 * goes the other way, from the selected rows through lignes_ to the shared course selection, then
 * to the grid beside the list and the header. Much of the course logic works on the unit's current
 * record, so code here moves to a course before asking about it, often under a TGardePosition.
 */
#include "ui/courses/FicListeCours.h"

#include "framework/ArrayOfCardinal.h"

#include <QCheckBox>
#include <QCursor>
#include <QListWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "ui/controls/VclForme.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "model/courses/WinRubri.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/PictogrammesExport.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/courses/CadreEtatCours.h"
#include "ui/courses/FicAffDetailCoursExportTAMREL.h"
#include "ui/courses/WinDetailExport.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/resources/courses/WinListeCours.h"
#include "ui/grids/AffichagesGrilles.h"
#include "model/resources/WinDuree.h"
#include "framework/noyau/Patience.h"

namespace zem {

namespace FicListeCours {
namespace {

using Traduction::Traduire;
namespace K = WinAffCoursCellules;
using TImage = K::TImage;

// Initialiser hands this table to Traduction, so a key added here can be looked up with Traduire
// only once Initialiser has run.
const Traduction::TTexte Textes[] = {
    {"FicListeCoursTitre", "Cours"},
    {"FicListeCoursValider", "Valider"},
    {"FicListeCoursTitreLong", "Liste des cours"},
    {"FicListeCoursHintPersonnaliserListe", "Personnaliser la liste des cours"},
    {"FicListeCoursSelectionEnCours", "Sélection des cours en cours..."},
    {"FicListeCoursAfficherLesCoursFils", "Afficher les cours fils"},
    {"FicListeCoursMasquerLesCoursFils", "Masquer les cours fils"},
};

// The genre under which WinColon and the shared column helpers know the course columns. It is a
// different numbering from GenreListe just below.
constexpr std::uint8_t Genre = WinColon::GenreCours;
// The index of this list in the display state: its stored selection in InfosListe and the test in
// Masquer. Afficher writes yet another number, 6, as the displayed list type, so the two must not
// be swapped.
constexpr std::uint8_t GenreListe = 7;

// The window shown now (the cell procedures read it).
TFicheListeCours* fenetre = nullptr;

// The courses of the current base in the order of the two sort columns.
TSourceCours& Source() {
  // Built at the first call with the sort columns of that moment, then kept for the whole run.
  // Later changes of sort reach it only through DefinirColonnes, which ActualiserLignes calls
  // before each refill.
  static TSourceCours source(WinTri::Etat().ColonnesCours[0], WinTri::Etat().ColonnesCours[1]);
  return source;
}

std::uint32_t CoursDe(TZemCustomList& l, int ligne) {
  // Turns a grid row, which counts the title rows, into a rank starting at 1. With one fixed row,
  // grid row 1 gives rank 1 and the title row 0 gives rank 0, for which CoursDeLaLigne answers 0,
  // no course. The answer comes from the window last created or shown, whatever list is passed.
  return fenetre ? fenetre->CoursDeLaLigne(ligne - l.FixedRows() + 1) : 0;
}

K::TContexte Contexte() {
  // Gathered again at each call rather than kept, so a change of period, work group or displayed
  // weeks shows at the next paint.
  K::TContexte x;
  x.Consultation = WinFichier::EnConsultation();
  x.GroupeDeTravail = WinAffichage::GroupeDeTravailCourant;
  // Period 0 means none is selected. The first test then settles the answer and the closed state
  // is not asked for.
  x.PeriodeCloturee =
      WinDomaine::PeriodeSelectionnee != 0 && WinPeriode::EstPeriodeCloturee(WinDomaine::PeriodeSelectionnee);
  x.Semaines = WinAffCours::DomaineAffichage();
  return x;
}

// The name of the main window's picture of a cell (none for the export
// pictures, which the list draws itself).
const char* NomImage(TImage image) {
  // A null name is what sends DessinerImage past the loaded pictures to its own drawing code, so a
  // new picture of the main window needs its case here as well as its value in the enumeration.
  switch (image) {
    case TImage::CoursVariable: return "CoursVariable";
    case TImage::CoursFixe: return "CoursFixe";
    case TImage::IRouge: return "i+Rouge";
    case TImage::IVert: return "i+Vert";
    case TImage::EtatEnEchec: return "EtatEnEchec";
    case TImage::VerrouRouge: return "VerrouRouge";
    case TImage::VerrouVert: return "VerrouVert";
    case TImage::EtatPlace: return "EtatPlace";
    case TImage::EtatNonPlace: return "EtatNonPlace";
    case TImage::CocheCroixRouge: return "CocheCroixRouge";
    case TImage::PointDExclamation: return "PointDExclamation";
    case TImage::CoursPerso: return "CoursPerso";
    case TImage::CoursPersoMalPrecise: return "CoursPersoMalPrecise";
    case TImage::CoursPersoFils: return "CoursPersoFils";
    case TImage::CoEnseignement: return "CoursCoEnseignement";
    case TImage::DeployerDetail: return "DeployerDetailLigne";
    default: return nullptr;
  }
}

// The pictures loaded once, freed when the unit ends.
std::unique_ptr<std::map<TImage, QPixmap>> images;

// A picture of a cell, centred in the zone: the main window's, else a small
// drawing.
void DessinerImage(TCanevas& c, TImage image, const QRect& zone) {
  if (image == TImage::Aucune) return;
  if (const char* nom = NomImage(image)) {
    // The map is made when the first named picture is drawn, and each picture is loaded on its
    // first use only. Loading here instead of at start-up also means that no QPixmap is made
    // before the application object exists, which Qt requires.
    if (!images) images = std::make_unique<std::map<TImage, QPixmap>>();
    auto it = images->find(image);
    if (it == images->end())
      it = images->emplace(image, QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
                                      Patienc2::TClasseGraphique::Png, nom)))
               .first;
    // A copy, so that the scaling below touches this cell only and the cached picture keeps its
    // full size for larger zones.
    QPixmap p = it->second;
    // Pictures are only ever shrunk, with their proportions kept: a 32 by 32 picture in a zone 14
    // wide and 20 high becomes 14 by 14 and is placed 3 pixels below the top. The floor of 1 keeps
    // the target size positive when a column is squeezed to nothing.
    if (p.width() > zone.width() || p.height() > zone.height())
      p = p.scaled(std::max(zone.width(), 1), std::max(zone.height(), 1), Qt::KeepAspectRatio,
                   Qt::SmoothTransformation);
    c.DessinerImage(QPoint(zone.left() + (zone.width() - p.width()) / 2, zone.top() + (zone.height() - p.height()) / 2),
                    p);
    return;
  }
  // The side is the smaller dimension less 2, capped at 12. A zone 18 high and 60 wide gives 12,
  // while one 4 pixels high gives 2, and nothing is drawn at that size or below.
  const int t = std::min({zone.width() - 2, zone.height() - 2, 12});
  if (t <= 2) return;
  const QRect r(zone.center().x() - t / 2, zone.center().y() - t / 2, t, t);
  // The three colours are put back after the switch, so a case has to leave by break: a return
  // inside the switch would let its colours leak into the next thing drawn on this canvas.
  const TColor avantP = c.CouleurPinceau, avantC = c.CouleurCrayon, avantT = c.CouleurPolice;
  const auto carre = [&](TColor fond, TColor bord) {
    c.CouleurPinceau = fond;
    c.CouleurCrayon = bord;
    c.Rectangle(r);
  };
  const auto croix = [&](TColor couleur) {
    c.CouleurCrayon = couleur;
    c.EpaisseurCrayon = 2;
    c.Ligne(r.topLeft(), r.bottomRight());
    c.Ligne(r.topRight(), r.bottomLeft());
    c.EpaisseurCrayon = 1;
  };
  const auto lettre = [&](TColor fond, TColor texte, const char* l) {
    carre(fond, texte);
    c.CouleurPolice = texte;
    c.EcrireTexte(r, l, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  };
  // A lock: a body and its shackle.
  const auto verrou = [&](TColor couleur) {
    const QRect corps(r.left(), r.top() + t / 2 - 1, t, t / 2 + 1);
    c.CouleurPinceau = couleur;
    c.CouleurCrayon = couleur;
    c.Rectangle(corps);
    c.PinceauVide = true;
    c.EpaisseurCrayon = 2;
    c.Rectangle(QRect(r.left() + t / 4, r.top(), t / 2, t / 2));
    c.EpaisseurCrayon = 1;
    c.PinceauVide = false;
  };
  switch (image) {
    case TImage::CoursVariable:
      lettre(clWhite, static_cast<TColor>(0x008000), "V");
      break;
    case TImage::CoursFixe:
      lettre(clWhite, clBlack, "F");
      break;
    case TImage::IRouge:
      lettre(clWhite, static_cast<TColor>(K::Rouge), "i");
      break;
    case TImage::IVert:
      lettre(clWhite, static_cast<TColor>(0x008000), "i");
      break;
    case TImage::EtatEnEchec:
      lettre(static_cast<TColor>(K::Rouge), clWhite, "!");
      break;
    case TImage::VerrouRouge:
      verrou(static_cast<TColor>(K::Rouge));
      break;
    case TImage::VerrouVert:
      verrou(static_cast<TColor>(0x008000));
      break;
    case TImage::EtatPlace:
      carre(static_cast<TColor>(0x404040), clBlack);
      break;
    case TImage::EtatNonPlace:
      carre(clWhite, static_cast<TColor>(K::Bleu));
      break;
    case TImage::CocheCroixRouge:
      croix(static_cast<TColor>(K::Rouge));
      break;
    case TImage::PointDExclamation:
      lettre(clYellow, clBlack, "!");
      break;
    case TImage::CoursPerso:
    case TImage::CoursPersoFils:
      lettre(clWhite, static_cast<TColor>(0x800000), "P");
      break;
    case TImage::CoursPersoMalPrecise:
      lettre(clWhite, static_cast<TColor>(K::Rouge), "P");
      break;
    case TImage::CoEnseignement:
      lettre(clWhite, static_cast<TColor>(0x800080), "C");
      break;
    case TImage::ExportService:
    case TImage::ExportServiceRouge:
    case TImage::ExportCours:
    case TImage::ExportCoursRouge:
      // Four pictures come down to two choices, the status and the red flag: ExportServiceRouge
      // gives Service with true, ExportCours gives Cours with false. The whole zone is passed, not
      // the small centred square, so placing the pictogram is left to Dessiner.
      PictogrammesExport::Dessiner(c,
                                   image == TImage::ExportService || image == TImage::ExportServiceRouge
                                       ? PictogrammesExport::TStatut::Service
                                       : PictogrammesExport::TStatut::Cours,
                                   image == TImage::ExportServiceRouge || image == TImage::ExportCoursRouge, zone);
      break;
    case TImage::ExportPasExporte:
      PictogrammesExport::Dessiner(c, PictogrammesExport::TStatut::PasExporte, false, zone);
      break;
    case TImage::DeployerDetail: {
      // A box with a plus: the detail that holding the button shows.
      carre(clWhite, static_cast<TColor>(0x404040));
      const QPoint m = r.center();
      c.CouleurCrayon = static_cast<TColor>(0x404040);
      c.Ligne(QPoint(r.left() + 2, m.y()), QPoint(r.right() - 2, m.y()));
      c.Ligne(QPoint(m.x(), r.top() + 2), QPoint(m.x(), r.bottom() - 2));
      break;
    }
    case TImage::Aucune:
      break;
  }
  c.CouleurPinceau = avantP;
  c.CouleurCrayon = avantC;
  c.CouleurPolice = avantT;
}

}  // namespace

// Gives a cell picture as a square pixmap by running the same drawing routine on a canvas of its
// own, so it looks as it does in the list. Aucune gives a fully transparent pixmap, since nothing
// is painted over the initial fill.
QPixmap Image(TImage image, int taille) {
  QPixmap p(taille, taille);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  TCanevasPeintre c(&peintre);
  DessinerImage(c, image, QRect(0, 0, taille, taille));
  return p;
}

namespace {

}  // namespace

void DessinerPeriodesCours(TCanevas& c, std::uint32_t cours, const QRect& r, bool avecAffichage) {
  // The far edges are passed as exclusive bounds, whereas QRect's right() and bottom() are the
  // last pixels inside. A rectangle starting at 10 and 50 wide has right() 59, so 60 is passed,
  // and DessinerCasesPeriodes gets widths back as a plain difference.
  const std::vector<K::TCase> cases =
      K::CasesPeriodes(cours, r.left(), r.top(), r.right() + 1, r.bottom() + 1, avecAffichage, true,
                       WinAffCours::DomaineAffichage());
  DessinerCasesPeriodes(c, r, cases);
}

void DessinerCasesPeriodes(TCanevas& c, const QRect& r, const std::vector<K::TCase>& cases) {
  // Without boxes the background already painted stays. As soon as there is one box, the whole
  // band is cleared to white first, so the gaps between boxes show white and not the cell's
  // colour.
  if (cases.empty()) return;
  const TColor avant = c.CouleurPinceau;
  c.CouleurPinceau = clWhite;
  c.RemplirRect(r);
  for (const K::TCase& b : cases) {
    const QRect boite(b.Gauche, b.Haut, b.Droite - b.Gauche, b.Bas - b.Haut);
    c.CouleurPinceau = static_cast<TColor>(b.Couleur);
    if (b.Relief) {
      c.CouleurCrayon = graphpan::EclaircirCouleur(false, clBtnHighlight);
      c.Ligne(boite.bottomLeft(), boite.topLeft());
      c.Ligne(boite.topLeft(), boite.topRight());
      c.CouleurCrayon = graphpan::EclaircirCouleur(false, clBlack);
      c.Ligne(boite.topRight(), boite.bottomRight());
      c.Ligne(boite.bottomRight(), boite.bottomLeft());
      c.RemplirRect(boite.adjusted(0, 0, -1, -1));
    } else {
      c.RemplirRect(boite);
    }
    // The hatching comes after the fill, which would otherwise cover it, and has bounds of its
    // own, so it can cover just a part of the box.
    if (b.Hachure)
      c.Hachurer(QRect(b.HGauche, b.HHaut, b.HDroite - b.HGauche, b.HBas - b.HHaut), 4, clBlack,
                 clBlack);
  }
  c.CouleurPinceau = avant;
}

// Draws one course cell in two steps: the cell's rules are read from the current record into a
// TCellule, then everything is painted from that copy. Course 0, a closed unit or a course that no
// longer exists leaves the cell as the list painted it. The context comes from the caller, which
// is how the window of courses not placed gets the same drawing under its own rules.
void DessinerCelluleCours(TZemCustomList& l, const char* colonne, std::uint32_t cours, TListZemDrawState etat,
                          const QRect& r, const WinAffCoursCellules::TContexte& contexte) {
  auto& u = WinCours::Unite();
  if (cours == 0 || !u.Handle()) return;
  K::TCellule cellule;
  {
    // The guard's block holds just the move to the course and the reading of the current record.
    // The painting that follows needs no current record: it uses the copied cell and, for the
    // periods, the course number.
    TGardePosition garde(u);
    if (!u.AllerA(cours)) return;
    cellule = K::CelluleCoursCourant(colonne, contexte);
  }
  if (cellule.Vide && cellule.Image == TImage::Aucune) return;
  TCanevas& c = l.Canvas();
  const bool selectionnee = etat.Contient(gdSelected);
  const QFont police = c.Police;
  const TColor pinceau = c.CouleurPinceau, texte = c.CouleurPolice;
  // A selected cell keeps the text and brush colours the canvas came with, so the rules' colours
  // do not hide the selection. Otherwise one background at most applies, in this order: the cell's
  // own colour, the list's secondary colour, white. With none of them the brush stays as it was.
  if (!selectionnee) {
    c.CouleurPolice = static_cast<TColor>(cellule.Couleur);
    if (cellule.AvecFond)
      c.CouleurPinceau = static_cast<TColor>(cellule.Fond);
    else if (cellule.Gris)
      c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
    else if (cellule.Blanc)
      c.CouleurPinceau = clWhite;
  }
  // A cell marked empty gets this far only because it has a picture; it is not filled, so the
  // picture lies on the background already there.
  if (!cellule.Vide) c.RemplirRect(r);
  // The layers go from back to front: fill, period band, inner rectangle, texts, pictures. Moving
  // a text above the band or the rectangle would let them paint over it.
  if (cellule.BandePeriodes) DessinerPeriodesCours(c, cours, r, true);
  if (cellule.AvecRectangle) {
    // Set even for a selected cell, so the inner rectangle keeps its own colour while the margin
    // around it shows the selection.
    c.CouleurPinceau = static_cast<TColor>(cellule.CouleurRectangle);
    c.RemplirRect(r.adjusted(cellule.Marge, cellule.Marge, -cellule.Marge, -cellule.Marge));
  }
  c.Police.setItalic(cellule.Italique);
  c.Police.setBold(cellule.Gras);
  c.Police.setUnderline(cellule.Souligne);
  // The text starts 3 pixels in, or 13 when the cell asks to be indented.
  const int marge = 3 + (cellule.Retrait ? 10 : 0);
  const std::uint32_t format = cellule.Alignement == K::TCellule::Centre   ? DT_CENTER
                               : cellule.Alignement == K::TCellule::Droite ? DT_RIGHT
                                                                           : DT_LEFT;
  // Both texts use the call without background because the band or the rectangle may already lie
  // beneath them. The right-hand text ignores the indent and keeps the plain margin of 3.
  if (!cellule.Texte.empty()) c.EcrireTexteCelluleSansFond(r, marge, 2, cellule.Texte, format);
  if (!cellule.TexteDroite.empty()) c.EcrireTexteCelluleSansFond(r, 3, 2, cellule.TexteDroite, DT_RIGHT);
  if (cellule.Image != TImage::Aucune) {
    // The export status has its picture in a strip 14 pixels wide at the left, which leaves the
    // rest of the cell to its text. In the other columns the picture is centred over the whole
    // cell.
    const bool aGauche = std::string_view(colonne) == "ColCoursStatusExportTamrel";
    DessinerImage(c, cellule.Image, aGauche ? QRect(r.left() + 2, r.top(), 14, r.height()) : r);
  }
  if (cellule.ImageCoin != TImage::Aucune)
    DessinerImage(c, cellule.ImageCoin, QRect(r.right() - 14, r.top() + 1, 12, 12));
  if (cellule.Avertissement)
    DessinerImage(c, TImage::IVert, QRect(r.right() - 15, r.top(), 14, r.height()));
  // This zone is the same as the warning's just above, so when a cell has both, the detail picture
  // is painted last and on top.
  if (cellule.Detail)
    DessinerImage(c, TImage::DeployerDetail, QRect(r.right() - 15, r.top(), 14, r.height()));
  // The canvas serves the whole list, so font, brush and text colour go back to what they were;
  // otherwise a bold or coloured cell would change the cells painted after it.
  c.Police = police;
  c.CouleurPinceau = pinceau;
  c.CouleurPolice = texte;
}

void DessinerTitreCours(TZemCustomList& l, const char* nom, int ligne, const QRect& r) {
  // Only the first title row carries a text; any other row is left alone.
  if (ligne != 0) return;
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  // Bold is set before the width is measured, as the choice between the two titles depends on it.
  // In a column 60 pixels wide the long title is kept up to 50 pixels, beyond that the short one
  // is drawn. A name unknown to WinColon gives an empty title.
  c.Police.setBold(true);
  std::string texte;
  if (const TColonneListe* col =
          WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant, Genre, nom)) {
    texte = col->TitreLong;
    if (c.LargeurTexte(texte) > r.width() - 10) texte = col->TitreCourt;
  }
  c.EcrireTexteCellule(r, 3, 2, texte, DT_CENTER);
  c.Police = avant;
}

namespace {

// A cell of the course list, drawn by the course list's rules.
void DessinerCellule(TZemCustomList& l, const char* colonne, int ligne, TListZemDrawState etat,
                     const QRect& r) {
  DessinerCelluleCours(l, colonne, CoursDe(l, ligne), etat, r, Contexte());
}

// The title of a course column: bold, its long title when it fits (less 10
// pixels), else its short one.
void DessinerTitre(TZemCustomList& l, const char* nom, int ligne, const QRect& r) {
  DessinerTitreCours(l, nom, ligne, r);
}

// The state cell: the course's state dialog (the changes its state allows).
void EditerEtat(TZemCustomList& l, int ligne, bool& continuer) {
  // Set before the checks, so it is false on every way out, including when the row has no course
  // or the course has gone.
  continuer = false;
  const std::uint32_t cours = CoursDe(l, ligne);
  if (cours == 0 || !WinCours::Unite().Existe(cours)) return;
  CadreEtatCours::EditerEtatCours(cours, &l);
}

// The cells that change a property of the selected courses: refused for a
// course out of the displayed period (and, for the export status, for a
// child course, which follows its father); the change runs on the
// selection, which the duration's cell gives back afterwards.
TProcEditionColonne EditionModification(std::string_view colonne) {
  namespace M = WinAffCoursModification;
  // Chooses the command for the column once, while the columns are built, and returns the
  // procedure that runs at each edit. The commands named here take no course number, except that
  // the interclass one reads the clicked course: they act on the shared selection.
  std::function<void(const TCours&)> membre;
  bool restaurer = false, refuserFils = false;
  if (colonne == "ColCoursDuree") {
    membre = [](const TCours&) { M::ModifierDureeCours(true); };
    restaurer = true;
  } else if (colonne == "ColCoursPeriodes") {
    membre = [](const TCours&) { M::ModifierPeriodesCours(); };
    // Periods follow the same rule as the export status: a child course is refused, and the
    // displayed period is not tested.
    refuserFils = true;
  } else if (colonne == "ColCoursFrequence") {
    membre = [](const TCours&) { M::ChoisirFrequenceCours(); };
    restaurer = true;
  } else if (colonne == "ColLibelleCours") {
    membre = [](const TCours&) { M::ModifierLibelleCours(); };
  } else if (colonne == "ColCoursPond") {
    membre = [](const TCours&) { M::ModifierPonderationCours(); };
  } else if (colonne == "ColCoursAlt") {
    membre = [](const TCours&) { M::ModifierAlternanceCours(); };
  } else if (colonne == "ColCoursDiscipline") {
    membre = [](const TCours&) { M::ModifierDisciplineCours(); };
  } else if (colonne == "ColCoursSite") {
    membre = [](const TCours&) { M::ModifierSiteCours(); };
  } else if (colonne == "ColCoursMod") {
    membre = [](const TCours&) { M::ModifierModaliteCours(); };
  } else if (colonne == "ColCoursInterclasse") {
    // The new value is the opposite of the clicked course's and is then asked for the selection:
    // if the clicked course has the property, the command is called with false, whatever the other
    // selected courses hold.
    membre = [](const TCours& k) { M::ModifierInterclasseCours(!k.AvecInterClasse, true); };
  } else if (colonne == "ColCoursStatusExportTamrel") {
    membre = [](const TCours&) { M::ModifierStatutExportCours(true); };
    refuserFils = true;
  } else {
    // An empty procedure, which DefinirColonnes passes on as it is: the column then has no edit of
    // its own.
    return {};
  }
  // Captures by value because the procedure outlives this call: it is stored in the column and
  // runs much later, when the locals above are gone.
  return [=](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    const std::uint32_t cours = CoursDe(l, ligne);
    auto& u = WinCours::Unite();
    TCours k{};
    if (cours == 0 || !u.CopierArticle(cours, &k)) return;
    // One test or the other, not both. Columns that refuse child courses look only at the
    // parentage. The others look at the selected period, after moving to the course because
    // CoursHorsPeriodeSelectionnee reads the current record. With period 0 no course is refused.
    if (refuserFils ? k.Parente == WinCours::CoursFils
                    : WinDomaine::PeriodeSelectionnee != 0 && u.AllerA(cours) &&
                          WinCours::CoursHorsPeriodeSelectionnee())
      return;
    // Copied before the command runs, as the command can change the selection. Only the duration
    // and frequency columns use the copy to select the same courses again.
    const std::vector<std::uint32_t> avant = WinAffCours::CopierSelectionCours();
    membre(k);
    if (restaurer) WinAffCours::SelectionnerCours(avant);
  };
}

// The periods of the selected courses: a row per calendar used, then a row
// per period of it, ticked when every course has it, partly when some
// have; a click ticks or unticks through the course logic, which refuses to
// leave a course without a week.
bool ChoisirPeriodes(WinAffCoursModification::TChoixPeriodes& choix,
                     const std::vector<std::uint32_t>& cours) {
  namespace M = WinAffCoursModification;
  QDialog d(FenetreDeRattachement());
  d.setObjectName(QStringLiteral("FicChoixPeriodes"));
  d.setWindowTitle(VersQString(Traduction::Traduire("WinCoursPeriodes")));
  auto* v = new QVBoxLayout(&d);
  auto* liste = new QTreeWidget(&d);
  liste->setObjectName(QStringLiteral("ListePeriodes"));
  liste->setHeaderHidden(true);
  liste->setRootIsDecorated(false);
  liste->setMinimumSize(350, 220);
  v->addWidget(liste);
  struct TLigne {
    // Ties a tree item to the calendar rank and weeks it stands for. Calendar titles are not
    // recorded, so a change on one would match nothing. The items belong to the tree, and these
    // pointers live no longer than the dialog.
    QTreeWidgetItem* Element;
    std::uint32_t Rang;
    TypeDomaineHebdomadaire Semaines;
  };
  std::vector<TLigne> lignes;
  // Ranks start at 1 while RangPresent starts at 0, so rank 2 reads entry 1. A calendar that is
  // not marked present gets neither a title nor periods.
  for (std::uint32_t rang = 1; rang <= 2; ++rang) {
    if (!choix.RangPresent[rang - 1]) continue;
    auto* titre = new QTreeWidgetItem(liste);
    std::string texte = Traduction::Traduire("FicCreateCalendrier");
    texte += " ";
    texte += WinCalendrier::LibelleCalendrier(WinCalendrier::NumeroCalendrierDeRang(rang));
    titre->setText(0, VersQString(texte));
    QFont gras = titre->font(0);
    gras.setBold(true);
    titre->setFont(0, gras);
    // Enabled only: the title cannot be selected and has no box to tick, unlike the period rows
    // below.
    titre->setFlags(Qt::ItemIsEnabled);
    for (const auto& [periode, semaines] : M::PeriodesDuRang(rang)) {
      auto* e = new QTreeWidgetItem(liste);
      e->setText(0, VersQString("   " + WinPeriode::LibellePeriode(periode)));
      e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      lignes.push_back({e, rang, semaines});
    }
  }
  // True while afficher sets the boxes. setCheckState emits itemChanged just as a click does, so
  // without this flag each redraw would toggle periods and call itself again.
  bool mise = false;
  const auto afficher = [&] {
    mise = true;
    for (const TLigne& l : lignes) {
      // 2 is drawn ticked, 1 partly ticked, and any other value unticked.
      const std::uint8_t etat = M::EtatPeriode(choix, l.Rang, l.Semaines);
      l.Element->setCheckState(0, etat == 2   ? Qt::Checked
                                  : etat == 1 ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
    }
    mise = false;
  };
  afficher();
  // Connected after the rows are filled, so building them triggers nothing. Capturing locals by
  // reference holds because exec blocks until the dialog is closed.
  QObject::connect(liste, &QTreeWidget::itemChanged, &d, [&](QTreeWidgetItem* e, int) {
    if (mise) return;
    for (const TLigne& l : lignes)
      if (l.Element == e) M::BasculerPeriode(choix, cours, l.Rang, l.Semaines);
    // The box Qt has just changed is not trusted as the result: all the boxes are drawn again from
    // choix. A refused click therefore returns to its former state, and periods that share weeks
    // with the clicked one follow it.
    afficher();
  });
  auto* boutons = new QHBoxLayout;
  auto* valider = new QPushButton(VersQString(Traduction::Traduire("FicListeCoursValider")), &d);
  valider->setObjectName(QStringLiteral("BtnValider"));
  auto* annuler = new QPushButton(VersQString(Traduction::Traduire("WinAffCoursAnnuler")), &d);
  annuler->setObjectName(QStringLiteral("BtnAnnuler"));
  boutons->addStretch();
  boutons->addWidget(valider);
  boutons->addWidget(annuler);
  v->addLayout(boutons);
  QObject::connect(valider, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, &d, &QDialog::reject);
  // Each click has already changed choix in place, and cancelling does not undo that. The caller
  // has to look at the returned value before using it.
  return d.exec() == QDialog::Accepted;
}

// The modality chooser: the modalities by code and label, the co-teaching
// box beneath (grey allowed only when it starts so); the row chosen and the
// box as left when validated.
bool ChoisirModalite(const WinAffRessource::TChoixParametre& choix,
                     WinAffCoursModification::TCaseCoEnseignement& coche, std::uint32_t& ligne) {
  using TCase = WinAffCoursModification::TCaseCoEnseignement;
  QDialog d(FenetreDeRattachement());
  d.setObjectName(QStringLiteral("FicChoixModalite"));
  d.setWindowTitle(VersQString(choix.Titre));
  auto* v = new QVBoxLayout(&d);
  auto* liste = new QListWidget(&d);
  liste->setObjectName(QStringLiteral("ListeModalites"));
  liste->setMinimumSize(260, 200);
  // Rows are added in the order of the choice and the widget is not sorted, so a row's position is
  // enough to find its modality again.
  for (std::uint32_t r = 0; r < choix.NombreLignes; ++r) {
    std::string texte = choix.Texte(r, 0);
    if (choix.Colonnes.size() > 1) {
      texte += "\t";
      texte += choix.Texte(r, 1);
    }
    liste->addItem(VersQString(texte));
  }
  v->addWidget(liste);
  auto* caseCo = new QCheckBox(VersQString(Traduction::Traduire("FicSelecCoursCoEnseignement")), &d);
  caseCo->setObjectName(QStringLiteral("CBCoursCoEnseignement"));
  caseCo->setTristate(coche == TCase::Grisee);
  caseCo->setCheckState(coche == TCase::Cochee   ? Qt::Checked
                        : coche == TCase::Grisee ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
  v->addWidget(caseCo);
  auto* boutons = new QHBoxLayout;
  auto* valider = new QPushButton(VersQString(Traduction::Traduire("FicListeCoursValider")), &d);
  valider->setObjectName(QStringLiteral("BtnValider"));
  auto* annuler = new QPushButton(VersQString(Traduction::Traduire("WinAffCoursAnnuler")), &d);
  annuler->setObjectName(QStringLiteral("BtnAnnuler"));
  boutons->addStretch();
  boutons->addWidget(valider);
  boutons->addWidget(annuler);
  v->addLayout(boutons);
  QObject::connect(valider, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, &d, &QDialog::reject);
  // The first click of the double click has already selected the row, so accepting here returns
  // that row.
  QObject::connect(liste, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
  // On cancel neither ligne nor coche is written, so the caller keeps the values it passed in.
  if (d.exec() != QDialog::Accepted) return false;
  // The answer counts from 1, with 0 for no choice: the third row gives 3. The selected test
  // matters because a list widget can have a current item, for instance after gaining the focus,
  // that is not selected.
  ligne = liste->currentRow() >= 0 && liste->currentItem() && liste->currentItem()->isSelected()
              ? static_cast<std::uint32_t>(liste->currentRow() + 1)
              : 0;
  coche = caseCo->checkState() == Qt::Checked         ? TCase::Cochee
          : caseCo->checkState() == Qt::PartiallyChecked ? TCase::Grisee
                                                          : TCase::Decochee;
  return true;
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  CadreEtatCours::Initialiser();
  FicAffDetailCoursExportTAMREL::Initialiser();
  // The course logic does not know these windows: it calls the dialogs through function pointers.
  // They have to be in place before the first edit of a modality, a yes or no property or periods.
  WinAffCoursModification::Services.ChoisirModalite = &ChoisirModalite;
  WinAffCoursModification::Services.ConfirmerChoixVraiFaux = &ConfirmerChoixVraiFaux;
  WinAffCoursModification::Services.ChoisirPeriodes = &ChoisirPeriodes;
  // The window of a resource's courses not placed draws its course columns
  // as the list does, its cells by the rules of that window's list.
  FicCrsNP::Services.DessinerCelluleCours = [](TZemCustomList& l, const char* colonne,
                                               std::uint32_t cours, TListZemDrawState etat,
                                               const QRect& r) {
    // The context is taken at each cell drawn, not once here, so that window also follows the
    // current period and work group. Only the flag for courses not placed differs from this list's
    // own context.
    K::TContexte x = Contexte();
    x.ListeNonPlaces = true;
    DessinerCelluleCours(l, colonne, cours, etat, r, x);
  };
  FicCrsNP::Services.DessinerTitreCours = &DessinerTitreCours;
  // Only a factory is registered: the window is built when one is asked for, and the shared
  // pointer carries its ownership.
  const TClasseFenetreListe classe{"TFicheListeCours",
                                   [] { return std::make_shared<TFicheListeCours>(); }};
  WinArborescenceZEM::EnregistrerFenetreListe("ZEM", "COURS", "", classe);
}

void Finaliser() {
  // Qt needs pixmaps to be freed while the application object still exists, so the cache is
  // emptied here and not left to the destruction of static objects at exit.
  images.reset();
  FicCrsNP::Services = {};
}

}  // namespace FicListeCours

using namespace FicListeCours;

// ---- The shared part

std::uint32_t TCustomFicheListeCours::CoursDeLaLigne(int rang) const {
  // Ranks count from 1: with three rows, rank 3 reads entry 2, while ranks 0, 4 and negative ones
  // give 0. Handlers rely on that 0 to ignore title rows and empty space.
  return rang >= 1 && static_cast<std::size_t>(rang) <= lignes_.size()
             ? lignes_[static_cast<std::size_t>(rang) - 1]
             : 0;
}

int TCustomFicheListeCours::LigneDuCours(std::uint32_t cours) const {
  // The inverse of CoursDeLaLigne, with the same convention: a rank from 1, or 0 when the course
  // is not displayed. The search is linear, so its cost grows with the number of rows.
  const auto it = std::find(lignes_.begin(), lignes_.end(), cours);
  return it == lignes_.end() ? 0 : static_cast<int>(it - lignes_.begin()) + 1;
}

void TCustomFicheListeCours::ActualiserLignes() {
  TSourceCours& s = Source();
  // The sort columns are read again before the source is refreshed, so the order below matches the
  // current state. Filtering keeps that order, and lignes_ ends up in display order.
  s.DefinirColonnes(WinTri::Etat().ColonnesCours[0], WinTri::Etat().ColonnesCours[1]);
  s.Actualiser();
  lignes_.clear();
  for (const std::uint32_t c : s.Ordre()) {
    const TLigneCours* l = s.LigneDe(c);
    // A row needs all of these: a teaching course, extracted, and in the displayed domain. A
    // course that is in the order but has no line in the source is skipped.
    if (!l || l->StatutCours != WinCours::Enseignement || !l->EstExtrait || !l->DansDomaine) continue;
    if (l->Parente == WinCours::CoursFils && !WinAffCours::CoursFilsAffiches) continue;
    lignes_.push_back(c);
  }
}

std::int32_t TCustomFicheListeCours::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  // Courses go in as displayed, so children that are hidden at the moment are not part of it.
  for (const std::uint32_t c : lignes_) tableau.Ajouter(c);
  return tableau.NombreElements();
}

void TCustomFicheListeCours::RecupereSelection(TListeNumeros& liste) {
  // Emptying the list supposes that the caller has already initialised it, as
  // ActualiserSelectionCours does. It happens before the test on the control, so a window without
  // a list returns an empty selection and not the previous one.
  Traces::ViderListe(liste);
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  // The control counts its selected rows from 1 and gives data ranks, so no title row is
  // subtracted. A rank without a course is left out.
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t c = CoursDeLaLigne(l->LigneSelectionnee(i))) Traces::InsererTrie(c, liste);
}

void TCustomFicheListeCours::AppliquerSelection(const TListeNumeros& liste) {
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  // The old selection is dropped, then rebuilt by course number, not by position, so it survives a
  // new sort. Courses that are no longer displayed have rank 0 and are passed over.
  l->ViderSelection();
  for (std::uint32_t p = 1; p <= liste.Nombre; ++p)
    if (const int r = LigneDuCours(liste.Valeur(p))) l->SelectionnerLigne(r);
  l->Invalider();
}

bool TCustomFicheListeCours::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                               std::uint32_t& genre, std::uint32_t& numeroElement,
                                               std::uint32_t& genreElement) {
  genre = genreElement = 0;
  auto& u = WinCours::Unite();
  // Noted because this method has a lasting effect: when the course exists it becomes the unit's
  // current record and stays so. When it does not, the unit is put back on the record it had, if
  // there was one. Both genres stay 0, and both numbers are the course's or 0.
  const std::uint32_t avant = u.NumeroCourant();
  const bool existe = u.Handle() && u.Existe(element);
  numero = numeroElement = existe ? element : 0;
  if (existe)
    u.AllerA(element);
  else if (avant != 0)
    u.AllerA(avant);
  return existe;
}

void TCustomFicheListeCours::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                               std::int32_t& selectionnes) {
  // Zeroed first, so a closed base gives three zeros. The selected count also stays 0 when there
  // is no list control.
  total = affiches = selectionnes = 0;
  if (!WinCours::Unite().Handle()) return;
  total = static_cast<std::int32_t>(WinCours::NombreCoursSimplesEtPeres());
  affiches = static_cast<std::int32_t>(WinCours::NombreCoursExtraitsDansDomaine(false));
  if (TXeSkinListe* l = RecupereListe()) selectionnes = l->NombreLignesSelectionnees();
}

// ---- The window

TFicheListeCours::TFicheListeCours(QWidget* parent) : TCustomFicheListeCours(parent) {
  setObjectName(QStringLiteral("FicheListeCours"));
  // The widgets are nested: the list in its panel, that panel and the title in the outer one,
  // which starts out as a child of this window. Only the outer panel is moved to a host by
  // Afficher, and the rest follows it.
  PanelFenetreCours = new QWidget(this);
  PanelFenetreCours->setObjectName(QStringLiteral("PanelFenetreCours"));
  PanelTitreCours = new TXeSkinPanelTitre(PanelFenetreCours);
  PanelTitreCours->setObjectName(QStringLiteral("PanelTitreCours"));
  PanelListeCours = new QWidget(PanelFenetreCours);
  PanelListeCours->setObjectName(QStringLiteral("PanelListeCours"));
  ListeCours = new TXeSkinListe(PanelListeCours);
  ListeCours->setObjectName(QStringLiteral("ListeCours"));
  ListeCours->SetXeSkinData(Habillage(1));
  ListeCours->SetAvecBoutonCle(true);
  ListeCours->SetBulleBoutonCle(Traduire("FicListeCoursHintPersonnaliserListe"));
  ListeCours->SetAvecBoutonDeploiement(true);
  ListeCours->OnBoutonDeploiementClick = [this](TXeSkinListe&) { ListeCoursBoutonDeploiementClick(); };
  TitreCourt = Traduire("FicListeCoursTitre");
  TitreLong = Traduire("FicListeCoursTitreLong");
  // CoursDe goes through this pointer, so cells can be resolved before Afficher is first called.
  fenetre = this;
}

TFicheListeCours::~TFicheListeCours() {
  // Done first, while ListeCours is still usable, as closing a detail can repaint it. The small
  // export window has no Qt parent, so it would not go away along with this one.
  FermerDetailExport();
  // Another window may have taken the pointer since; only the window it still designates may clear
  // it.
  if (fenetre == this) fenetre = nullptr;
}

void TFicheListeCours::Afficher(QWidget* parent, std::uint16_t options) {
  // AfficherEnteteListeCours does nothing unless this is 6, so it has to be set before the
  // Actualiser at the end.
  WinAffichage::TypeListeAffichee = 6;
  // The grids beside keep the course the list selects.
  WinGrill::Affichages.GenreListeAffichee = 6;
  fenetre = this;
  // Hidden while the columns are rebuilt and the panel changes parent, and shown again once the
  // title and columns are ready.
  PanelFenetreCours->hide();
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  // Editing belongs to work groups 1 to 3; in any other group the list is shown without it.
  ListeCours->SetEditable(groupe >= 1 && groupe <= 3);
  DefinirColonnes();
  // Qt hides a widget when its parent changes, which is why the panel has to be shown explicitly
  // further down. Without a host the panel stays in this window.
  PanelFenetreCours->setParent(parent ? parent : this);
  PanelTitreCours->SetCaption(RecupereTitre(options));
  PanelTitreCours->SetBoutonConfiguration(false);
  PanelTitreCours->SetBoutonFermer(false);
  ListeCours->show();
  PanelFenetreCours->show();
  MettreAJourBoutonCoursFils();
  // Comes last: the rows need the columns and the list type set above.
  Actualiser(0);
}

void TFicheListeCours::ListeCoursBoutonDeploiementClick() {
  // The flag is flipped first because the steps below read it: the extraction passed on to the
  // children, the button's state and the row filter. The extraction must also precede Actualiser,
  // as a child that is not extracted is filtered out even when children are shown.
  WinAffCours::CoursFilsAffiches = !WinAffCours::CoursFilsAffiches;
  WinCours::PropagerExtractionAuxCoursFils(WinAffCours::CoursFilsAffiches);
  MettreAJourBoutonCoursFils();
  // This list, whether or not it is the current display's.
  Actualiser(0);
  WinAffichage::ActualiserAffichage(true, 0, 1, 0);
}

void TFicheListeCours::MettreAJourBoutonCoursFils() {
  const bool affiches = WinAffCours::CoursFilsAffiches;
  ListeCours->SetEstDeployee(affiches);
  // The hint says what a click does.
  ListeCours->SetBulleBoutonDeploiement(
      Traduire(affiches ? "FicListeCoursMasquerLesCoursFils" : "FicListeCoursAfficherLesCoursFils"));
}

void TFicheListeCours::DefinirColonnes() {
  TXeSkinListe& l = *ListeCours;
  // This runs at each display, so the old columns go first; otherwise they would pile up.
  l.SupprimerColonnes();
  const bool consultation = WinFichier::EnConsultation();
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecMultiSelec);
  o.Exclure(AvecCreation);
  if (consultation) {
    o.Exclure(AvecSuppression);
    o.Exclure(AvecModification);
  } else {
    o.Inclure(AvecSuppression);
    o.Inclure(AvecModification);
  }
  l.SetZemOptions(o);
  l.SetFixedRows(1);
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Cours);
  // Starts at 1 because index 0 is not a column: the sort code uses 0 for a column it does not
  // know.
  for (std::size_t i = 1; i < catalogue.size(); ++i) {
    // The column's functions keep this pointer, not a copy of the text, so the catalogue's names
    // have to outlive the list.
    const char* nom = catalogue[i];
    TProcEditionColonne edition;
    // In consultation no column receives an edit procedure. Otherwise the state column opens its
    // dialog, and the others get what EditionModification finds for them, possibly nothing.
    if (!consultation && std::string_view(nom) == "ColCoursEtat")
      edition = [](TZemCustomList& li, int, int r, bool& continuer, TypeToucheDeValidation&) {
        EditerEtat(li, r, continuer);
      };
    else if (!consultation)
      edition = EditionModification(nom);
    l.AjouterColonne(
        nom, 60,
        [nom](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          DessinerTitre(li, nom, r, rect);
        },
        nullptr,
        [nom](TZemCustomList& li, int, int r, TListZemDrawState e, const QRect& rect) {
          DessinerCellule(li, nom, r, e, rect);
        },
        edition, "");
  }
  l.SetNombreTris(2);
  BrancherListe(l, Genre);
  l.SurSelection = [this](TZemCustomList&) { TraiterSelectionCours(); };
  l.SurSuppression = [](TZemCustomList&) { WinEtatCours::SupprimerCoursSelectionnes(); };
  l.SurAfficherInfos = [this](TZemCustomList&) { AfficherEnteteListeCours(); };
  // Deletion: a course with open weeks, not in consultation.
  l.SurRequeteSuppression = [this](TZemCustomList& li, TListCoord cellule) {
    // The cell is a grid position, so the title rows are taken off before lignes_ is consulted.
    const std::uint32_t cours = CoursDeLaLigne(cellule.Y - li.FixedRows() + 1);
    auto& u = WinCours::Unite();
    bool ouvertes = false;
    if (cours != 0 && u.Handle()) {
      TGardePosition garde(u);
      // The move must succeed before the open weeks are read, as they are those of the current
      // record. A failed move counts as no open week.
      ouvertes = u.AllerA(cours) && !WinCours::SemainesOuvertesCoursCourant().Vide();
    }
    return WinListeCours::SuppressionPermise(false, WinFichier::EnConsultation(), ouvertes);
  };
  // Keeping a reference to the list is sound because the list itself holds this function.
  // Displayed columns are named from 1, hence the X + 1.
  l.SurRequeteModification = [&l](TZemCustomList&, TListCoord cellule) {
    return WinListeCours::EditionPermise(l.NomColonneAffichee(cellule.X + 1),
                                         WinFichier::EnConsultation(), false);
  };
  // After a validated edit, the next course below that lacks the same site,
  // discipline or label, among those that may still change in the displayed
  // period.
  l.SurContinuerEdition = [this](TZemCustomList& li, TListCoord cellule, TypeToucheDeValidation,
                                 TListCoord& suivant) {
    const std::string colonne = ListeCours->NomColonneAffichee(cellule.X + 1);
    const int ligne = cellule.Y - li.FixedRows() + 1;
    const int n = static_cast<int>(lignes_.size());
    // The test passed in takes data ranks. It first looks for the missing value, then checks that
    // the course may still change. In a column other than these three, no course counts as lacking
    // anything.
    const int cible = WinListeCours::LigneSuivante(colonne, ligne, n, [&](int r) {
      TCours k{};
      if (!WinCours::Unite().CopierArticle(CoursDeLaLigne(r), &k)) return false;
      bool manque = false;
      if (colonne == "ColCoursSite") manque = k.Site == 0;
      else if (colonne == "ColCoursDiscipline") manque = k.Discipline <= 1;
      else if (colonne == "ColLibelleCours") manque = k.LibelleCours == 0;
      if (!manque) return false;
      auto& u = WinCours::Unite();
      TGardePosition garde(u);
      return u.AllerA(CoursDeLaLigne(r)) && !WinAffCours::CoursCourantFigeDansPeriode();
    });
    // The answer is an offset, not a position: from row 3 to row 7 gives column 0, row 4, so the
    // edit stays in the same column.
    suivant = {0, cible - ligne};
  };
  // A press held on the export status of a course kept out of the export
  // shows why, until the button is released.
  l.OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
    // A detail already open is left alone, so a second press cannot replace it before it has been
    // closed.
    if (bouton != Qt::LeftButton || popupExport_) return;
    int colonne = -1, ligne = -1;
    li.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < li.FixedRows() ||
        ListeCours->NomColonneAffichee(colonne + 1) != "ColCoursStatusExportTamrel")
      return;
    const std::uint32_t cours = CoursDeLaLigne(ligne - li.FixedRows() + 1);
    auto& u = WinCours::Unite();
    TCours k{};
    if (cours == 0 || !u.CopierArticle(cours, &k)) return;
    // Stays 0 for a course with status 2, whose anomalies are not computed. Such a course goes to
    // AfficherDetailExport with 0. The others open the full detail or the short message, depending
    // on the kind their anomalies give.
    std::uint16_t anomalies = 0;
    if (k.StatutExportTamrel != 2) {
      TGardePosition garde(u);
      u.AllerA(cours);
      anomalies = WinCours::AnomaliesCoursCourant();
    }
    if (k.StatutExportTamrel != 2 &&
        WinListeCours::GenreDetailExport(anomalies) == WinListeCours::TDetailExport::Detail)
      AfficherDetailCoursExport(cours);
    else
      AfficherDetailExport(anomalies);
  };
  const auto relache = l.OnMouseUp;
  l.OnMouseUp = [this, relache](TZemCustomList& li, Qt::MouseButton bouton, TShiftState etat, int x, int y) {
    if (relache) relache(li, bouton, etat, x, y);
    if (bouton == Qt::LeftButton) FermerDetailExport();
  };
  // Hints: a cell's whole text when it does not fit.
  l.ShowHint = true;
  l.SurAccederHint = [this](TXeSkinListe& li, int colonne, int ligne) -> std::string {
    // The row is already a data rank here, unlike in the mouse and ghost handlers, where the title
    // rows have to be subtracted.
    const std::uint32_t cours = CoursDeLaLigne(ligne);
    auto& u = WinCours::Unite();
    if (cours == 0 || !u.Handle()) return {};
    TGardePosition garde(u);
    if (!u.AllerA(cours)) return {};
    return WinListeCours::TexteHintCoursCourant(li.NomColonne(colonne), WinAffCours::DomaineAffichage());
  };
  l.SurAutoriserHint = [this](TXeSkinListe& li, int ligne, const std::string& colonne) {
    if (ligne < 1) return false;
    TCours k{};
    const bool fils = WinCours::Unite().CopierArticle(CoursDeLaLigne(ligne), &k) &&
                      k.Parente == WinCours::CoursFils;
    // The hint's text is measured in the list's own font and compared with the column's width, so
    // changing either can make a hint appear or vanish.
    const QFontMetrics m(li.font());
    return WinListeCours::HintVisible(colonne, fils, li.LargeurColonneParNom(colonne),
                                      m.horizontalAdvance(VersQString(li.TexteBulle())));
  };
  // The drag ghost: the course's subject, teachers and classes, or why a
  // failed course cannot be placed.
  l.SurAccederInfoFantome = [this](TZemCustomList& li, int colonne, int ligne) -> std::string {
    if (colonne < 0) return WinListeCours::TexteFantomeSansColonne();
    const std::uint32_t cours = CoursDeLaLigne(ligne - li.FixedRows() + 1);
    auto& u = WinCours::Unite();
    TCours k{};
    if (cours == 0 || !u.CopierArticle(cours, &k)) return {};
    // The failure reason replaces the usual text only when the drag starts in this column and the
    // course has a reason to explain. From the other columns the ghost describes the course.
    if (ListeCours->NomColonneAffichee(colonne + 1) == "ColCoursNbPlacesPossibles" &&
        WinListeCours::AvecExplicationEchec(k.Etat, k.RaisonEchec))
      return WinListeCours::TexteRaisonEchec(k.RaisonEchec);
    TGardePosition garde(u);
    u.AllerA(cours);
    return WinListeCours::TexteFantomeCoursCourant(WinAffCours::DomaineAffichage());
  };
  // A cursor moved: the courses' keys computed again for the columns that
  // changed (bit 2 the first, bit 4 the second), the list in that order.
  l.SurTrierColonnes = [this](TXeSkinListe& sender, int changes) {
    std::array<std::uint8_t, 2> colonnes = WinTri::Etat().ColonnesCours;
    std::uint8_t afaire = 0;
    // k = 0 tests bit 2 and k = 1 tests bit 4. With changes equal to 4, only the second column is
    // read and only bit 4 goes into afaire. A column that WinColon does not know gives 0 and is
    // ignored, so the stored one stays.
    for (int k = 0; k < 2; ++k)
      if ((changes & (2 << k)) != 0)
        if (const std::uint8_t c = WinColon::IndiceColonneCours(sender.GetColonneTri(k + 1)); c != 0) {
          colonnes[static_cast<std::size_t>(k)] = c;
          afaire = static_cast<std::uint8_t>(afaire | (2 << k));
        }
    // The sort comes before Actualiser, because the refill takes its columns and order from what
    // sorting has just updated.
    WinTri::TrierCours(afaire, colonnes[0], colonnes[1], true, true, false);
    Actualiser(1);
  };
  // Last, as the columns must exist before their stored layout and sort cursors can be restored.
  RestaurerColonnes();
}

void TFicheListeCours::RestaurerColonnes() {
  // The two cursors placed below from the stored columns: the teachers'
  // column put first would replace the stored first one.
  RestaurerColonnesDuGenre(*ListeCours, Genre, "ColCoursBidon", "");
  // The two sort columns: the stored ones when shown, else the teachers and
  // the classes.
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Cours);
  // An index past the end of the catalogue gives an empty name, which the test below treats as a
  // column not shown.
  const auto nom = [&](std::uint8_t indice) -> std::string {
    return indice < catalogue.size() ? catalogue[indice] : std::string();
  };
  std::uint8_t tri1 = 0, tri2 = 0;
  WinListeCours::ColonnesDeTri(WinTri::Etat().ColonnesCours[0], WinTri::Etat().ColonnesCours[1],
                               [&](std::uint8_t indice) {
                                 const std::string n = nom(indice);
                                 return !n.empty() && ListeCours->ColonneAfficheeParNom(n);
                               },
                               tri1, tri2);
  // The columns retained are written back, so that the state from which the rows are ordered
  // agrees with the two cursors placed just after.
  WinTri::Etat().ColonnesCours = {tri1, tri2};
  ListeCours->SetColonneTri(1, nom(tri1));
  ListeCours->SetColonneTri(2, nom(tri2));
}

void TFicheListeCours::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  // The rectangle is passed by reference and may come back changed, so it is read for the panel's
  // geometry only afterwards.
  AppliquerTaillesColonnes(*ListeCours, Genre, nullptr, taille, rect);
  PanelFenetreCours->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  ListeCours->show();
  Disposer();
}

void TFicheListeCours::Disposer() {
  const int largeur = PanelFenetreCours->width(), hauteur = PanelFenetreCours->height();
  int haut = 0;
  // isHidden tells whether the title itself was hidden. isVisible would also be false while a
  // parent is not shown yet, and the title would then lose its place.
  if (!PanelTitreCours->isHidden()) {
    // The title is at least 22 pixels high, followed by a gap of 5. In a panel 400 high with a
    // title of 22, the list starts at 27 and is 373 high. The floor of 0 below covers a panel
    // smaller than its title.
    const int h = std::max(PanelTitreCours->sizeHint().height(), 22);
    PanelTitreCours->setGeometry(0, 0, largeur, h);
    haut = h + 5;
  }
  PanelListeCours->setGeometry(0, haut, largeur, std::max(hauteur - haut, 0));
  ListeCours->setGeometry(0, 0, largeur, std::max(hauteur - haut, 0));
}

void TFicheListeCours::Actualiser(std::uint8_t) {
  // The base holds the courses the export prepares until the detail goes.
  if (WinDetailExport::DetailEnCours()) return;
  ActualiserLignes();
  ListeCours->InitialiserLignes(static_cast<int>(lignes_.size()), 2, 0);
  // The selection is kept as course numbers, and LigneDuCours looks them up in lignes_, so this
  // has to follow ActualiserLignes and the resetting of the rows.
  AppliquerSelection(WinAffichage::InfosListe(GenreListe).Selection);
  ListeCours->Invalider();
  AfficherEnteteListeCours();
}

void TFicheListeCours::Masquer() {
  // When another list is already the current one, the panel is left untouched.
  if (WinAffichage::GenreListeCourante() != GenreListe) return;
  PanelFenetreCours->hide();
  // Taken back from the host, because Qt destroys a widget's children with it and the panel would
  // go with the host.
  PanelFenetreCours->setParent(this);
}

void TFicheListeCours::TraiterSelectionCours() {
  // A large selection is applied under a wait window.
  if (WinListeCours::SelectionSousPatience(ListeCours->NombreLignesSelectionnees()))
    Patience::ExecuterEnPatientant(Traduire("FicListeCoursSelectionEnCours"),
                                   [this] { ActualiserSelectionCours(); });
  else
    ActualiserSelectionCours();
  // The header shows the duration of the shared selection, so it is written after that selection
  // has been updated.
  AfficherEnteteListeCours();
}

void TFicheListeCours::AfficherDetailExport(std::uint16_t anomalies) {
  const WinListeCours::TDetailExport genre = WinListeCours::GenreDetailExport(anomalies);
  // Other kinds open nothing here, and popupExport_ stays empty, so the release of the button has
  // nothing to close.
  if (genre != WinListeCours::TDetailExport::Anomalies &&
      genre != WinListeCours::TDetailExport::SeulementService)
    return;
  // This local hides the fenetre of the unit, the pointer to the list window. The frame is a
  // top-level window without a parent, and WA_DeleteOnClose is what frees it.
  auto* fenetre = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  fenetre->setObjectName(QStringLiteral("DetailExport"));
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->setFrameShape(QFrame::Box);
  auto* titre = new QLabel(VersQString(WinListeCours::TitreDetailExport(genre)), fenetre);
  QFont gras = titre->font();
  gras.setBold(true);
  titre->setFont(gras);
  std::string texte;
  // The line break goes before each line but the first, so the text does not end with an empty
  // line.
  for (const std::string& ligne : WinListeCours::LignesDetailExport(genre, anomalies))
    texte += (texte.empty() ? "" : "\n") + ligne;
  auto* message = new QLabel(VersQString(texte), fenetre);
  titre->move(8, 6);
  // There is no layout, so each label is sized before its height or width is used: the message
  // sits 4 pixels below the title, and the frame wraps both. A message 350 wide gives a frame of
  // 366; a short one gives the minimum of 300.
  titre->adjustSize();
  message->move(8, titre->y() + titre->height() + 4);
  message->adjustSize();
  fenetre->resize(std::max({300, titre->width() + 16, message->width() + 16}),
                  std::max(50, message->y() + message->height() + 8));
  // At the mouse, within the list.
  const QPoint souris = QCursor::pos();
  const QRect liste(ListeCours->mapToGlobal(QPoint(0, 0)), ListeCours->size());
  // Opens to the left of the mouse without passing the list's left edge. With the list at 100 and
  // a frame of 300, a mouse at 500 gives 200 and a mouse at 350 gives 100. The top follows the
  // mouse, down to the list's bottom.
  fenetre->move(std::max(liste.left(), souris.x() - fenetre->width()), std::min(souris.y(), liste.bottom()));
  fenetre->show();
  popupExport_ = fenetre;
}

void TFicheListeCours::AfficherDetailCoursExport(std::uint32_t cours) {
  const QPoint souris = QCursor::pos();
  // The offset of 12 pixels keeps the window from opening right under the pointer. The window is
  // remembered so that releasing the button closes it like the small one.
  popupExport_ = FicAffDetailCoursExportTAMREL::AfficherDetail(cours, ListeCours, souris + QPoint(12, 12));
}

void TFicheListeCours::FermerDetailExport() {
  if (!popupExport_) return;
  QWidget* p = popupExport_;
  // Cleared before closing, so anything that comes back here while the window closes finds nothing
  // left to close.
  popupExport_ = nullptr;
  p->close();
  // The detail gives the base back as it goes.
  if (qobject_cast<TXeCustomBoiteDeDialogue*>(p)) {
    // The course detail is deleted at once, not just closed, because its destruction is what gives
    // the base back. The repaint follows, as the list could not be refreshed while the detail was
    // open.
    delete p;
    ListeCours->Invalider();
  }
}

void TFicheListeCours::AfficherEnteteListeCours() {
  if (WinAffichage::TypeListeAffichee != 6 || !WinCours::Unite().Handle()) return;
  WinListeCours::TCompteurs c;
  c.Selectionnes = ListeCours->NombreLignesSelectionnees();
  c.Extraits = static_cast<std::int32_t>(WinCours::NombreCoursExtraitsDansDomaine(false));
  c.Total = static_cast<std::int32_t>(WinCours::NombreCoursSimplesEtPeres());
  c.DureeSelection = WinRubri::SelectionCourante().Duree;
  c.DureeExtraite = WinAffichage::TCalculDureesCours::DureeCoursExtraits();
  c.DureeTotale = WinAffichage::TCalculDureesCours::DureeCoursDansDomaine();
  // A zoom counts here only when the zoom grid is active and its index is not 0.
  const bool zoomMultiple = WinGrill::Affichages.GrilleZoomActive && WinGrill::Affichages.IndiceZoom != 0;
  // A period unit that is not open counts as no periods, so the header can be worked out without
  // it.
  const bool detaillee = WinListeCours::EnteteDetaillee(
      WinPeriode::Unite().Handle() ? WinPeriode::Unite().Nombre() : 0, WinDomaine::PeriodeSelectionnee,
      zoomMultiple, WinAffichage::IndiceTailleCourante);
  const WinListeCours::TEntete e = WinListeCours::EnteteListeCours(c, detaillee);
  // Either label can be absent, in which case its text is simply not shown.
  if (TInfosLibelle* l = ListeCours->GetLibelleExtraction()) l->SetCaption(e.Extraction);
  if (TInfosLibelle* l = ListeCours->GetLibelleSelection()) l->SetCaption(e.Selection);
}

void TFicheListeCours::ActualiserSelectionCours() {
  TListeNumeros lignes{};
  // RecupereSelection empties the list before filling it, so it must be initialised first. The
  // numbers are copied into a vector and the list is freed before the selection is applied, which
  // leaves nothing to release on the return further down.
  Traces::InitialiserListe(lignes);
  RecupereSelection(lignes);
  std::vector<std::uint32_t> cours(lignes.Elements, lignes.Elements + lignes.Nombre);
  Traces::LibererListe(lignes);
  WinAffCours::SelectionDepuisGrille = false;
  // Fills the shared selection, including the courses' families. The resource search below reads
  // that same selection, so it must come after.
  WinAffCours::SelectionnerCoursEtFamille(cours, &WinRubri::SelectionCourante());
  WinAffichage::MenusAActualiser = true;
  // The grids beside the list show a resource of the selected courses: its
  // first class, else its first teacher, group, part of class or room.
  TCompositionAffichage* composition = WinAffichage::CompositionCourante();
  // The grid is redrawn only when this window is the list of the current composition and a grid
  // window stands beside it.
  if (!composition || !composition->Fiche || composition->Liste.get() != this) return;
  TSelectionCours& selection = WinRubri::SelectionCourante();
  // The order is the priority: the first category with a usable node wins and the search stops
  // there. For courses with a teacher and a room but no class, the teacher is shown. If no
  // category matches, the grid keeps what it was showing.
  for (const std::uint8_t categorie : {WinRubri::CategorieClasse, WinRubri::CategorieProfesseur,
                                       WinRubri::CategorieGroupe, WinRubri::CategoriePartie,
                                       WinRubri::CategorieSalle}) {
    const TNoeudSelection* noeud = WinRubri::NoeudDeCategorie(2, categorie, selection);
    if (!noeud || noeud->Numero == 0 || noeud->Categorie != categorie) continue;
    // Both are set before the grid is refreshed, so that it is drawn for the new resource.
    WinAffichage::GenreRessourceCourante = WinRubri::GenreDeCategorie(categorie);
    WinAffichage::NumeroRessourceCourante = static_cast<std::uint32_t>(noeud->Numero);
    composition->Fiche->Actualiser(0);
    return;
  }
}

}  // namespace zem
