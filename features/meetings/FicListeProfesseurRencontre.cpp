/*
 * Shows the teachers with their room and load in the current meeting session, and lets the room be
 * changed from its cell. DefinirColonnes makes both the columns and the row source lignes_, and
 * Remplir reloads that source and sets the number of rows. Showing, refreshing and an accepted
 * room change all go through Remplir, so the source has to exist before it. Masquer releases the
 * source, and Actualiser makes it again when needed. Initialiser registers the window and supplies
 * the teachers' module with the functions that work out rooms and loads.
 */
#include "features/meetings/FicListeProfesseurRencontre.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicChoixSessionRencontre.h"
#include "features/meetings/FicRencontreNonPlace.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace AP = WinAffProfesseur;
using Traduction::Traduire;

const Traduction::TTexte TextesProfesseurRencontre[] = {
    {"FicListeProfesseurRencontreTitre", "Professeurs"},
    {"FicListeProfesseurRencontreNom", "Professeur"},
    {"FicListeProfesseurRencontreSalle", "Salle"},
    {"FicListeProfesseurRencontreCharge", "Charge"},
};

// Describes one column: Indice tells DessinerCellule what to draw, while Largeur is the width
// given when the column is created.
struct TColonneProf {
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  const char* Titre;
  TCustomFicheListe::TLargeurs Largeurs;  // for the display sizes 1 to 10
};
// The order of the entries is the order of the columns. Widths do not simply grow with the display
// size: the name column goes from 210 at size 7 down to 170 at size 8.
const TColonneProf ColonnesProf[] = {
    {AP::ColProfCivPrenomNom, "ColProfCivPrenomNom", 160, "FicListeProfesseurRencontreNom",
     {130, 140, 150, 160, 160, 190, 210, 170, 190, 190}},
    {AP::ColProfSalleRencontre, "ColProfSalleRencontre", 80, "FicListeProfesseurRencontreSalle",
     {45, 50, 80, 90, 90, 110, 130, 90, 90, 90}},
    {AP::ColProfTOPRencontre, "ColProfTOPRencontre", 50, "FicListeProfesseurRencontreCharge",
     {33, 40, 40, 45, 47, 49, 51, 51, 51, 60}},
};
// The columns' widths and positions are those of list kind 4.
constexpr std::uint8_t GenreColonnesProfesseurs = 4;

// Whether the unplaced meetings' tab is unfolded, kept across showings.
bool NonPlaceesDeplieProfesseurs = false;

}  // namespace

// As the panel is what gets displayed, it is built hidden under this window and lent to a display
// by Afficher until Masquer takes it back.
TFicheListeProfesseurRencontre::TFicheListeProfesseurRencontre(QWidget* parent)
    : TFicheListeDeProfesseurs(parent) {
  setObjectName(QStringLiteral("FicheListeProfesseurRencontre"));
  PanelFenetreProfesseurs = new QWidget(this);
  PanelFenetreProfesseurs->setObjectName(QStringLiteral("PanelFenetreProfesseurs"));
  PanelTitreProfesseurs = new TXeSkinPanelTitre(PanelFenetreProfesseurs);
  PanelTitreProfesseurs->setObjectName(QStringLiteral("PanelTitreProfesseurs"));
  PanelTitreProfesseurs->SetTypeTitre(TT_Principal);
  PanelTitreProfesseurs->SetBoutonFermer(false);
  PanelChoixSession = new TFIcheChoixSessionRencontre(PanelFenetreProfesseurs);
  ListeProfesseurs = new TXeSkinListe(PanelFenetreProfesseurs);
  ListeProfesseurs->setObjectName(QStringLiteral("ListeProfesseurs"));
  ListeProfesseurs->SetXeSkinData(Habillage(1));
  TitreCourt = TitreLong = Traduire("FicListeProfesseurRencontreTitre");
  PreparerListeRessources(*ListeProfesseurs, "", "", "");
  ListeProfesseurs->SetAvecBoutonCle(false);
  // The teachers are made in the data work group, not here: only their
  // meeting room is chosen.
  TZemOptions zem = ListeProfesseurs->GetZemOptions();
  for (TZemOption o : {AvecCreation, AvecSuppression}) zem.Exclure(o);
  zem.Inclure(AvecModification);
  ListeProfesseurs->SetZemOptions(zem);
  ListeProfesseurs->SetRowCount(1);
  ListeProfesseurs->SetFixedRows(1);
  // The choice goes out through the inherited PublierSelection; the function passed to it makes
  // the teacher it receives the current resource.
  ListeProfesseurs->SurSelection = [this](TZemCustomList&) {
    PublierSelection(WinAffRencontre::GenreProfesseurs, true, [](std::uint32_t professeur) {
      WinAffichage::NumeroRessourceCourante = professeur;
    });
  };
  PanelRencontreNonPlace = new TPanneauRencontresNonPlacees(PanelFenetreProfesseurs, &NonPlaceesDeplieProfesseurs);
  // The unplaced meetings share the list's area, so a change in their layout places the whole
  // panel again.
  PanelRencontreNonPlace->SurDisposition = [this] { PanelFenetreProfesseursPreResize(); };
  PanelFenetreProfesseurs->hide();
}

TFicheListeProfesseurRencontre::~TFicheListeProfesseurRencontre() = default;

// The room cell: the rooms beside the list, the one chosen given to the
// row's teacher in the current session.
TProcEditionColonne TFicheListeProfesseurRencontre::EditionSalle() {
  // Builds the editing function of the room column. It sets continuer to false before anything
  // else, so the early exit in consultation mode leaves it false too.
  return [this](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation& touche) {
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    const bool creation = ligne < l.FixedRows();
    const AP::TLigneProfesseur* r = creation ? nullptr : LigneDe(ligne - l.FixedRows() + 1);
    const AP::TResultatEntree e =
        AP::EditerSalleRencontreProfesseur(creation, r ? r->Professeur : 0);
    // Return is reported only when a room was really changed, and the rows are then reloaded so
    // that the cells show the new state.
    touche = e.Modifie ? tvRetour : tvAucune;
    if (e.Modifie) Remplir();
  };
}

// Has to run before Remplir, which does nothing without the source created at the end. Old columns
// are removed first, so calling it again does not double them.
void TFicheListeProfesseurRencontre::DefinirColonnes() {
  ListeProfesseurs->SupprimerColonnes();
  std::vector<TLargeurs> largeurs;
  for (const TColonneProf& c : ColonnesProf) {
    // Copied out of the table entry so that the drawing functions, which outlive the loop, hold
    // their own values.
    const std::uint8_t indice = c.Indice;
    const std::string titre = Traduire(c.Titre);
    ListeProfesseurs->AjouterColonne(
        c.Nom, c.Largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, titre, DT_LEFT);
        },
        nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, indice, ligne, r);
        },
        indice == AP::ColProfSalleRencontre ? EditionSalle() : nullptr, "");
    largeurs.push_back(c.Largeurs);
  }
  // Comes after the loop because the sizes apply to columns that already exist, with largeurs in
  // the same order as they were added.
  RedefinirTaillesColonnes(*ListeProfesseurs, GenreColonnesProfesseurs, largeurs);
  // Replaces any former source; its rows are loaded by the next Remplir.
  lignes_ = std::make_unique<AP::TSourceProfesseurs>(AP::ColProfNom, AP::OptionTous);
}

// The panel is shown again only after setParent(), since Qt hides a widget whose parent changes.
// The shared selection is applied last, because it needs the rows that Remplir has just set up.
void TFicheListeProfesseurRencontre::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  PanelFenetreProfesseurs->hide();
  DefinirColonnes();
  PanelFenetreProfesseurs->setParent(parent);
  PanelTitreProfesseurs->SetCaption(RecupereTitre(options));
  PanelChoixSession->RemplirComboSession();
  PanelRencontreNonPlace->Demander(FicRencontreNonPlace::Demande(RecupereAffichage(), options));
  PanelFenetreProfesseurs->show();
  Remplir();
  AppliquerSelection(WinAffichage::InfosListe(WinAffRencontre::GenreProfesseurs).Selection);
}

// Without a source, as after Masquer, this leaves the list untouched. The source is invalidated
// before being updated so that it does not keep rows read earlier.
void TFicheListeProfesseurRencontre::Remplir() {
  if (!lignes_) return;
  lignes_->Invalider();
  lignes_->Actualiser();
  ListeProfesseurs->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeProfesseurRencontre::Redimensionner(TypeTailleAffichage& taille,
                                                    TRectAffichage& rect) {
  // The column sizes are applied with a copy, so rect keeps the area offered until the width is
  // worked out below.
  TRectAffichage r = rect;
  AppliquerTaillesColonnes(*ListeProfesseurs, GenreColonnesProfesseurs, nullptr, taille, r);
  // Adds up the columns, each with one pixel more, and keeps the panel at least 330 wide if the
  // area allows. Widths of 160, 80 and 50 give 295, then 315 with the margin, raised to 330;
  // widths of 190, 110 and 49 give 354, then 374, which is kept. An area narrower than that wins.
  int largeur = 2;
  for (int i = 1; i <= ListeProfesseurs->NombreColonnes(); ++i)
    largeur += ListeProfesseurs->GetLargeurColonne(i) + 1;
  rect.Right = rect.Left + std::min(rect.Largeur(), std::max(largeur + 20, 330));
  PanelFenetreProfesseurs->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreProfesseursPreResize();
}

void TFicheListeProfesseurRencontre::PanelFenetreProfesseursPreResize() {
  const int largeur = PanelFenetreProfesseurs->width();
  const int hauteur = PanelFenetreProfesseurs->height();
  PanelTitreProfesseurs->setGeometry(0, 0, largeur, 22);
  PanelChoixSession->setGeometry(0, 27, largeur, TFIcheChoixSessionRencontre::HauteurPour(largeur));
  // The list starts 2 pixels under the chooser: for a chooser 50 high, at 79, leaving 521 of a
  // height of 600.
  const int haut = 27 + TFIcheChoixSessionRencontre::HauteurPour(largeur) + 2;
  PanelRencontreNonPlace->Disposer(*ListeProfesseurs, QRect(0, haut, largeur, hauteur - haut));
}

// A refresh can come after Masquer has released the source, so it is made again first; Remplir
// would otherwise return without loading anything. GarderSelection wraps the refill so that the
// selection is kept through it.
void TFicheListeProfesseurRencontre::Actualiser(std::uint8_t) {
  if (!lignes_) DefinirColonnes();
  GarderSelection(WinAffRencontre::GenreProfesseurs, [this] { Remplir(); });
  ListeProfesseurs->Invalider();
  PanelFenetreProfesseursPreResize();
}

// Returns early when another list kind is current and the panel is already back. Otherwise the
// rows are freed and the panel leaves the display's parent, which as its Qt owner would delete it
// along with itself.
void TFicheListeProfesseurRencontre::Masquer() {
  if (WinAffichage::GenreListeCourante() != WinAffRencontre::GenreProfesseurs &&
      PanelFenetreProfesseurs->parent() == this)
    return;
  lignes_.reset();
  PanelRencontreNonPlace->Retirer();
  PanelFenetreProfesseurs->hide();
  PanelFenetreProfesseurs->setParent(this);
}

namespace FicListeProfesseurRencontre {

void Initialiser() {
  Traduction::AjouterTextes(TextesProfesseurRencontre);
  NonPlaceesDeplieProfesseurs = false;
  WinArborescenceZEM::EnregistrerFenetreListe(
      "RENC", "PROF", "",
      {"TFicheListeProfesseurRencontre",
       [] { return std::make_shared<TFicheListeProfesseurRencontre>(); }});
  // The teachers' module calls these through its Services record: the first two supply a teacher's
  // room and load, the third assigns a room.
  AP::Services.SalleRencontre = &WinAffRencontre::NomSalleRencontreProfesseur;
  AP::Services.TauxRencontre = &WinAffRencontre::TauxRencontreProfesseur;
  AP::Services.AffecterSalleRencontre = &WinAffRencontre::AffecterSalleRencontreProfesseur;
  // The menu operation's argument is ignored; the command works on the teachers selected.
  WinCommandesMenus::DefinirOperation("WinAffProfesseur.ModifierSalleRencontre",
                                      [](std::int32_t) { AP::ModifierSalleRencontreSelection(); });
}

}  // namespace FicListeProfesseurRencontre
}  // namespace zem
