/*
 * Shows the teachers' service sheets as a list with two title rows and lets their cells be edited.
 * Afficher saves the shared teacher sort, forces the sort by name, builds the columns and puts the
 * panel into the host window; Masquer drops the rows, gives the sort back and takes the panel
 * home. Between the two, Actualiser and the end of each entry refill the list from lignes_.
 * Entries in the service columns go through EditionVS to the WinAffVSProfesseur routines, which
 * open their date and echelon pop-ups through the hooks set by Initialiser.
 */
#include "features/services/affichages/FicListeVSProfesseur.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/services/WinAffVSProfesseur.h"
#include "framework/Traduction.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "framework/controles/Saisies.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/FicDateTimePicker.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace AP = WinAffProfesseur;
namespace VS = WinAffVSProfesseur;

namespace FicListeVSProfesseur {
namespace {

using Traduction::Traduire;

// The keys are matched with those written in the column table, accents included, as in
// FicListeVSProfesseurHintPrénom: a key changed here must be changed there too.
const Traduction::TTexte Textes[] = {
    {"FicheListeVSProfesseurs", "Fiches de service"},
    {"FicListeVSProfesseurHintPersonnaliserListe",
     "Personnaliser la liste des fiches de service"},
    {"FicListeVSProfesseurHintCivilite", "Civilité du professeur"},
    {"FicListeVSProfesseurHintNom", "Nom du professeur"},
    {"FicListeVSProfesseurHintPrénom", "Prénom du professeur"},
    {"FicListeVSProfesseurGrade", "Grade du professeur"},
    {"FicListeVSProfesseurDateGrade", "Date d'entrée dans le grade"},
    {"FicListeVSProfesseurEchGrade", "Échelon du professeur"},
    {"FicListeVSProfesseurDateEchelon", "Date d'entrée dans l'échelon"},
    {"FicListeVSProfesseurHintDiscipline", "Discipline du professeur"},
    {"FicListeVSProfesseurModAffectation", "Modalité d'affectation"},
    {"FicListeVSProfesseurDateAffectation", "Date d'affectation"},
    {"FicListeVSProfesseurModService", "Modalité de service"},
    {"FicListeVSProfesseurDateInspection", "Date de la dernière inspection"},
    {"FicListeVSProfesseurHintApport", "Apport (ORS) du professeur"},
    {"FicListeVSProfesseurFonction", "Fonction du professeur"},
    {"FicListeVSProfesseurHintStatut", "Statut du professeur"},
    {"FicListeVSProfesseurNatureSupport", "Nature du support"},
    {"FicListeVSProfesseurSupport", "Support"},
    {"FicListeVSProfesseurCDS", "Service complet ou heures supplémentaires"},
};

// The columns of the window with their procedures, in their order.
struct TColonne {
  // Indice selects the drawing and editing of the cells, while Nom is what the list and the column
  // catalogue are searched by; both must designate the same column. Bulle is a translation key,
  // null for the columns that are only declared.
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  const char* Bulle;
};
const TColonne Colonnes[] = {
    {AP::ColProfCiv, "ColProfCiv", 42, "FicListeVSProfesseurHintCivilite"},
    {AP::ColProfNom, "ColProfNom", 92, "FicListeVSProfesseurHintNom"},
    {AP::ColProfPrenom, "ColProfPrenom", 92, "FicListeVSProfesseurHintPrénom"},
    {AP::ColProfCodeGrade, "ColProfCodeGrade", 42, "FicListeVSProfesseurGrade"},
    {AP::ColProfDateGrade, "ColProfDateGrade", 42, "FicListeVSProfesseurDateGrade"},
    {AP::ColProfEchelonGrade, "ColProfEchelonGrade", 42, "FicListeVSProfesseurEchGrade"},
    {AP::ColProfDateEchelon, "ColProfDateEchelon", 42, "FicListeVSProfesseurDateEchelon"},
    {AP::ColProfDisci, "ColProfDisci", 92, "FicListeVSProfesseurHintDiscipline"},
    {AP::ColProfModAffectatuin, "ColProfModAffectatuin", 42, "FicListeVSProfesseurModAffectation"},
    {AP::ColProfDateAffectation, "ColProfDateAffectation", 42,
     "FicListeVSProfesseurDateAffectation"},
    {AP::ColProfModService, "ColProfModService", 42, "FicListeVSProfesseurModService"},
    {AP::ColProfDateInspection, "ColProfDateInspection", 42, "FicListeVSProfesseurDateInspection"},
    {AP::ColProfApp, "ColProfApp", 42, "FicListeVSProfesseurHintApport"},
    {AP::ColProfAHE, "ColProfAHE", 42, "FicListeProfesseurHintAHE"},
    {AP::ColProfDecharge, "ColProfDecharge", 42, "FicListeProfesseurHintDecharge"},
    {AP::ColProfFonction, "ColProfFonction", 42, "FicListeVSProfesseurFonction"},
    {AP::ColProfSta, "ColProfSta", 42, "FicListeVSProfesseurHintStatut"},
    {AP::ColProfNatureSupport, "ColProfNatureSupport", 42, "FicListeVSProfesseurNatureSupport"},
    {AP::ColProfSupport, "ColProfSupport", 42, "FicListeVSProfesseurSupport"},
    {AP::ColProfCDS, "ColProfCDS", 42, "FicListeVSProfesseurCDS"},
};
// The other columns of the catalogue, declared without drawing nor entry so
// that every teacher column record has its column here.
const TColonne AutresColonnes[] = {
    {AP::ColProfFamille, "ColProfFamille", 92, nullptr},
    {AP::ColProfAbreviation, "ColProfAbreviation", 92, nullptr},
    {AP::ColProfOcc, "ColProfOcc", 42, nullptr},
    {AP::ColProfTrouGlobal, "ColProfTrouGlobal", 42, nullptr},
    {AP::ColProfTrouCumul, "ColProfTrouCumul", 42, nullptr},
    {AP::ColProfTrouDemiHeure, "ColProfTrouDemiHeure", 42, nullptr},
    {AP::ColProfTrou1h, "ColProfTrou1h", 42, nullptr},
    {AP::ColProfTrouNh, "ColProfTrouNh", 42, nullptr},
    {AP::ColProfCoursIsoles, "ColProfCoursIsoles", 42, nullptr},
    {AP::ColProfDemiJour, "ColProfDemiJour", 42, nullptr},
    {AP::ColProfPond, "ColProfPond", 42, nullptr},
    {AP::ColProfHSA, "ColProfHSA", 42, nullptr},
    {AP::ColProfMh, "ColProfMh", 42, nullptr},
    {AP::ColProfPLG, "ColProfPLG", 42, nullptr},
    {AP::ColProfDJT, "ColProfDJT", 42, nullptr},
    {AP::ColProfTravDemi, "ColProfTravDemi", 15, nullptr},
    {AP::ColProfAbs, "ColProfAbs", 42, nullptr},
    {AP::ColProfCns, "ColProfCns", 42, nullptr},
    {AP::ColInfosProf, "ColInfosProf", 42, nullptr},
    {AP::ColProfHSMax, "ColProfHSMax", 42, nullptr},
    {AP::ColProfRempPotentiel, "ColProfRempPotentiel", 42, nullptr},
    {AP::ColProfClasses, "ColProfClasses", 42, nullptr},
};

constexpr std::uint8_t GenreProfesseurs = 0;
// Compared with the current work group in Afficher: the list accepts entries only in this group
// and is read-only in the others.
constexpr std::uint8_t GroupeServices = 4;

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Professeurs); }

// The date pop-up of the service sheets: the program's, without limits.
bool SaisirDate(const std::string& titre, int position, TDateTime& date) {
  return FicDateTimePicker::SaisirDate(date, titre, position, 0, 0) == mrOk;
}

// The echelon typed in the numeric entry window of its own kind (its
// caption, its two digits, "1" to start from when there is none) over the
// current list, or over the screen's work area without one.
bool SaisirEchelon(std::int32_t& echelon) {
  QRect zone;
  // The list's rectangle is converted to screen coordinates, the same system as the work area used
  // when there is no list.
  if (const auto l = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste)
    if (QWidget* w = l->RecupereListe()) zone = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  // Also true for a list widget with no width or no height, not only when no list was found.
  if (zone.isEmpty())
    if (QScreen* ecran = QGuiApplication::primaryScreen()) zone = ecran->availableGeometry();
  return FicSaisieNumerique::SaisirNombre(zone, FicSaisieNumerique::OptionEchelon, echelon) == mrOk;
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "SERV", "PROF", "",
      {"TFicheListeVSProfesseurs", [] { return std::make_shared<TFicheListeVSProfesseurs>(); }});
  // The two pop-ups are handed over as function pointers, so the WinAffVSProfesseur code can open
  // them without depending on this window. Finaliser clears both.
  VS::Services.SaisirDate = &SaisirDate;
  VS::Services.SaisirEchelon = &SaisirEchelon;
}

void Finaliser() {
  VS::Services.SaisirDate = nullptr;
  VS::Services.SaisirEchelon = nullptr;
}

}  // namespace FicListeVSProfesseur

namespace FLV = FicListeVSProfesseur;

TFicheListeVSProfesseurs::TFicheListeVSProfesseurs(QWidget* parent)
    : TFicheListeDeProfesseurs(parent) {
  setObjectName(QStringLiteral("FicheListeVSProfesseurs"));
  setWindowTitle(VersQString(Traduction::Traduire("FicheListeVSProfesseurs")));
  PanelFenetreVSProfesseurs = new QWidget(this);
  PanelFenetreVSProfesseurs->setObjectName(QStringLiteral("PanelFenetreVSProfesseurs"));
  PanelTitreVSProfesseurs = new TXeSkinPanelTitre(PanelFenetreVSProfesseurs);
  PanelTitreVSProfesseurs->setObjectName(QStringLiteral("PanelTitreVSProfesseurs"));
  PanelTitreVSProfesseurs->SetTypeTitre(TT_Principal);
  PanelTitreVSProfesseurs->SetBoutonFermer(false);
  PanelListeVSProfesseurs = new QWidget(PanelFenetreVSProfesseurs);
  PanelListeVSProfesseurs->setObjectName(QStringLiteral("PanelListeVSProfesseurs"));
  ListeVSProfesseurs = new TXeSkinListe(PanelListeVSProfesseurs);
  ListeVSProfesseurs->setObjectName(QStringLiteral("ListeVSProfesseurs"));
  ListeVSProfesseurs->SetXeSkinData(Habillage(1));

  TitreCourt = Traduction::Traduire("FicListeProfesseurTitre");
  TitreLong = Traduction::Traduire("FicListeProfesseurTitreLong");
  PreparerListeRessources(*ListeVSProfesseurs,
                          Traduction::Traduire("FicListeProfesseurNouveauCourt"),
                          Traduction::Traduire("FicListeProfesseurNouveauLong"),
                          Traduction::Traduire("FicListeVSProfesseurHintPersonnaliserListe"));
  // Two title rows and no creation row.
  TZemOptions zem = ListeVSProfesseurs->GetZemOptions();
  zem.Exclure(AvecCreation);
  ListeVSProfesseurs->SetZemOptions(zem);

  // The selection is published in every case, but a refresh is asked for only when no cell is
  // being edited.
  ListeVSProfesseurs->SurSelection = [this](TZemCustomList&) {
    PublierSelectionProfesseurs(!ListeVSProfesseurs->ListeInterne()->EditionEnCours());
  };
  BrancherListeProfesseurs(*ListeVSProfesseurs);
  BrancherMenusDeTitre(*ListeVSProfesseurs);
  // An entry carried on goes to the next teacher below whose cell in the
  // same column is empty, and stops past the last one.
  ListeVSProfesseurs->SurContinuerEdition = [this](TZemCustomList& l, TListCoord cellule,
                                                   TypeToucheDeValidation, TListCoord& offset) {
    // Raised before any test, so it is up even when there are no rows to move to;
    // SurTerminerEdition lowers it.
    VS::SaisieVSEnContinu = true;
    offset = {0, 0};
    if (!lignes_) return;
    // The cell's X counts from 0 and the shown columns from 1, hence the + 1.
    const std::uint8_t indice =
        WinColon::IndiceColonneProfesseur(ListeVSProfesseurs->NomColonneAffichee(cellule.X + 1));
    // The rows are brought up to date before the search, since the rank sought is a position among
    // them.
    lignes_->Actualiser();
    // Ranks count from 1 under the title rows: with two of them, Y = 4 is rank 3. If the next
    // empty cell is at rank 7, the offset is 4 rows down.
    const auto rang = static_cast<std::uint32_t>(cellule.Y - l.FixedRows() + 1);
    const std::uint32_t suivant = lignes_->RangSuivantVide(indice, rang);
    // Both ranks are unsigned; converting them before subtracting gives a signed offset and not a
    // wrapped one.
    offset.Y = static_cast<int>(suivant) - static_cast<int>(rang);
  };
  ListeVSProfesseurs->SurTerminerEdition = [this](TZemCustomList&) {
    VS::SaisieVSEnContinu = false;
    // A new sort flagged during the entry waits until here. Reordering earlier would shift the
    // ranks by which SurContinuerEdition finds the next teacher. Without rows the flag stays up.
    if (VS::TriARefaire && lignes_) {
      VS::TriARefaire = false;
      lignes_->Invalider();
    }
    RemplirControle();
  };
  ListeVSProfesseurs->SurTrierColonnes = [this](TXeSkinListe&, int) {
    ListeVSProfesseursSurTrierColonnes();
  };
  PanelFenetreVSProfesseurs->hide();
}

void TFicheListeVSProfesseurs::Afficher(QWidget* parent, std::uint16_t options) {
  WinAffichage::TypeListeAffichee = 1;
  WinAffichage::GenreRessourceAffichee = FLV::GenreProfesseurs;
  PanelFenetreVSProfesseurs->hide();
  ListeVSProfesseurs->SetEditable(WinAffichage::GroupeDeTravailCourant == FLV::GroupeServices);
  // Shown by name, whatever the teacher lists were sorted by.
  // Shown again without being hidden, it keeps the sort column saved first.
  auto& tri = WinTri::Etat().Reglages.Professeurs[0];
  // The setting is shared with the other teacher lists, and tri is a reference to it. Saving only
  // on the first showing matters: on a second one it already holds ColProfNom, and the user's own
  // sort would be lost.
  if (!affichee_) triSauve_ = tri;
  affichee_ = true;
  // Written before DefinirColonnes, because RestaurerColonnes reads this setting to choose the
  // sort column.
  tri = AP::ColProfNom;
  DefinirColonnes();
  ListeVSProfesseurs->SetColonneTri(1, "ColProfNom");
  // In Qt setParent hides the widget, so show() has to come after it.
  PanelFenetreVSProfesseurs->setParent(parent);
  PanelTitreVSProfesseurs->SetCaption(RecupereTitre(options));
  PanelFenetreVSProfesseurs->show();
  AppliquerSelection(WinAffichage::InfosListe(2).Selection);
}

void TFicheListeVSProfesseurs::DefinirColonnes() {
  // isHidden tells whether the list itself was hidden. isVisible would be false here whenever the
  // panel around it is hidden, as it is when Afficher calls, and the list would then stay hidden
  // at the end.
  const bool cachee = ListeVSProfesseurs->isHidden();
  ListeVSProfesseurs->hide();
  // Only the two title rows remain while the columns are replaced, so no teacher row is left
  // without its columns.
  ListeVSProfesseurs->SetRowCount(2);
  ListeVSProfesseurs->SetFixedRows(2);
  ListeVSProfesseurs->SupprimerColonnes();
  // Added first and without procedures, so these columns come before the working ones in the order
  // of declaration.
  for (const FLV::TColonne& c : FLV::AutresColonnes)
    ListeVSProfesseurs->AjouterColonne(c.Nom, c.Largeur, nullptr, nullptr, nullptr, nullptr, " ");
  for (const FLV::TColonne& c : FLV::Colonnes) {
    const std::uint8_t indice = c.Indice;
    const std::string nom = c.Nom;
    const bool lectureSeule = indice == AP::ColProfCDS;
    ListeVSProfesseurs->AjouterColonne(
        c.Nom, c.Largeur,
        [this, indice, nom](TZemCustomList&, int colonne, int ligne, TListZemDrawState,
                            const QRect& r) { DessinerTitre(indice, nom, colonne, ligne, r);
        },
        nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // The procedures keep their own copy of the column index, not a position: they stay
          // right when columns are moved or hidden.
          DessinerCellule(l, indice, ligne, r);
        },
        lectureSeule ? nullptr : VS::EstColonneVS(indice) ? EditionVS(indice) : Edition(indice, [this] { RemplirControle(); }),
        Traduction::Traduire(c.Bulle));
  }
  ListeVSProfesseurs->SetNombreTris(1);
  BrancherListe(*ListeVSProfesseurs, FLV::GenreColonnes());
  // Creates lignes_, which the entries, the refills and Actualiser rely on; Masquer destroys it.
  CreerLignes(AP::ColProfNom,
              WinAffichage::ExtractionSuitSelection ? AP::OptionTous : AP::OptionExtraits);
  RestaurerColonnes();
  ListeVSProfesseurs->setVisible(!cachee);
}

void TFicheListeVSProfesseurs::RestaurerColonnes() {
  const std::span<const char* const> catalogue =
      WinColon::Catalogue(WinColon::TTypeListe::Professeurs);
  const std::uint8_t tri = WinTri::Etat().Reglages.Professeurs[0];
  // The stored sort is an index into the catalogue. One past its end gives an empty name, and a
  // column that is not shown is not found either: in both cases the list falls back to the sort by
  // name.
  const std::string nomTri = tri < catalogue.size() ? catalogue[tri] : "";
  RestaurerColonnesDuGenre(*ListeVSProfesseurs, FLV::GenreColonnes(), catalogue[0],
                           ListeVSProfesseurs->ColonneAfficheeParNom(nomTri) ? nomTri
                                                                             : "ColProfNom");
}

void TFicheListeVSProfesseurs::DessinerTitre(std::uint8_t indice, const std::string& nom,
                                             int colonne, int ligne, const QRect& r) {
  // Leaves before the font is touched, so the early return has nothing to restore.
  if (ligne > 1) return;
  TXeSkinListe& liste = *ListeVSProfesseurs;
  TZemCustomList& l = *liste.ListeInterne();
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  c.Police.setBold(true);
  // The column's internal name stands in for both titles when the current work group has no record
  // for it.
  std::string court = nom, long_ = nom;
  if (const TColonneListe* col =
          WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant, FLV::GenreColonnes(), nom)) {
    court = col->TitreCourt.str();
    long_ = col->TitreLong.str();
  }
  // Columns with a common key share a title in the upper row and show their own short title in the
  // lower one. The others have a single title across both rows.
  if (const char* cle = VS::CleTitreCommun(indice)) {
    if (ligne == 1) {
      c.EcrireTexteCellule(r, 3, 2, court, DT_CENTER);
    } else {
      // The grid's columns are the shown ones, from position 1.
      const int position = colonne + 1;
      // Gives the column index at a shown position, or 0 when no column is there, which lets the
      // search for neighbours run past either end of the list.
      const auto colonneA = [&liste](int x) -> std::uint8_t {
        const std::string n = liste.NomColonneAffichee(x);
        return n.empty() ? 0 : WinColon::IndiceColonneProfesseur(n);
      };
      // Positions count from 1 and grid widths from 0: position 5 reads width 4. Outside the grid
      // the width is 0, so it adds nothing to the bounds.
      const auto largeurA = [&l](int x) {
        return x >= 1 && x <= l.ColCount() ? l.GetColWidths(x - 1) : 0;
      };
      // The bounds start from this cell and widen over the neighbours of the same group, so the
      // title is centred on the whole group and not on the one cell being drawn.
      const VS::TBornes b = VS::BornesTitreCommun(indice, {r.left(), r.right()}, position,
                                                  colonneA, largeurA);
      const QRect large(QPoint(b.Gauche, r.top()), QPoint(b.Droite, r.bottom()));
      c.EcrireTexteCellule(large, 3, 2, Traduction::Traduire(cle), DT_CENTER);
    }
  } else {
    // One title over both rows.
    const int h = l.DefaultRowHeight();
    QRect deux = r;
    if (ligne == 0)
      deux.setBottom(r.bottom() + h);
    else
      deux.setTop(r.top() - (h + 1));
    // The long title is used if it fits with 10 pixels to spare. In a cell 92 wide the limit is
    // 82: a title of 120 gives way to the short one, but if it may break over two lines it counts
    // as 60 and is kept.
    int largeurLong = c.LargeurTexte(long_);
    if (VS::TitreSurDeuxLignes(indice)) largeurLong /= 2;
    const std::string& titre = largeurLong <= r.width() - 10 ? long_ : court;
    c.EcrireTexteCellule(deux, 3, 2, titre, DT_CENTER | DT_WORDBREAK);
  }
  // The canvas belongs to the list and serves the other cells too, which would otherwise be drawn
  // in bold.
  c.Police = avant;
}

TProcEditionColonne TFicheListeVSProfesseurs::EditionVS(std::uint8_t indice) {
  return [this, indice](TZemCustomList& l, int col, int ligne, bool& continuer,
                        TypeToucheDeValidation& touche) {
    // Set before the early returns, so an entry that is refused or cancelled does not carry on to
    // the next teacher.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The grid row becomes a rank counted from 1 under the title rows; a row with no teacher gives
    // null and no entry.
    const AP::TLigneProfesseur* r = LigneDe(ligne - l.FixedRows() + 1);
    if (!r) return;
    // Copied now, because the row is not to be relied on once the selection is published and the
    // list refilled.
    const std::uint32_t professeur = r->Professeur;
    // The routines act on the selection: the row entered is the one.
    PublierSelectionProfesseurs(false);
    if (indice == AP::ColProfEchelonGrade) {
      std::string texte = VS::TexteEchelonInitial(professeur);
      // Cleared before the entry, so that the esExterieur bit read after it can only come from
      // this entry.
      Saisies::EtatSaisie() = 0;
      // A cancelled entry leaves at once: nothing is applied and the list is not refilled.
      if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 2, true, false,
                                            nullptr, touche, texte))
        return;
      const bool exterieure = (Saisies::EtatSaisie() & Saisies::esExterieur) != 0;
      VS::AppliquerEchelonSaisi(professeur, texte, exterieure, continuer);
    } else {
      VS::EditerColonne(indice, professeur, continuer);
    }
    RemplirControle();
  };
}

void TFicheListeVSProfesseurs::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeVSProfesseurs, FLV::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreVSProfesseurs->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreVSProfesseursPreResize();
}

void TFicheListeVSProfesseurs::PanelFenetreVSProfesseursPreResize() {
  DisposerPanneaux(*PanelFenetreVSProfesseurs, *PanelTitreVSProfesseurs, *PanelListeVSProfesseurs,
                   *ListeVSProfesseurs, 5);
}

void TFicheListeVSProfesseurs::RemplirControle() { RemplirLignes(*ListeVSProfesseurs); }

void TFicheListeVSProfesseurs::Actualiser(std::uint8_t mode) {
  // After Masquer, or before the first Afficher, there are no rows; the columns and rows are
  // rebuilt before anything uses lignes_.
  if (!lignes_) DefinirColonnes();
  // The refill runs inside GarderSelection so that the selected teachers remain selected after the
  // rows have been replaced or reordered.
  GarderSelection(2, [this] {
    const std::uint8_t tri = WinTri::Etat().Reglages.Professeurs[0];
    // Index 0 and values from NombreColonnes on are ignored, and an unchanged sort is not applied
    // again.
    if (tri >= 1 && tri < AP::NombreColonnes && tri != lignes_->ColonneTri())
      lignes_->DefinirColonneTri(tri);
    RemplirControle();
  });
  PanelFenetreVSProfesseursPreResize();
  (void)mode;
}

void TFicheListeVSProfesseurs::Masquer() {
  // Nothing to do when another kind of list is current and the panel is already back under this
  // form.
  if (WinAffichage::GenreListeCourante() != 2 && PanelFenetreVSProfesseurs->parent() == this)
    return;
  lignes_.reset();
  PanelFenetreVSProfesseurs->hide();
  // Restored only if Afficher saved it. Masquer can run twice, and the second time would overwrite
  // a sort chosen since.
  if (affichee_) WinTri::Etat().Reglages.Professeurs[0] = triSauve_;
  affichee_ = false;
  // Qt destroys children with their parent: back under this form, the panel survives the host
  // window that was showing it.
  PanelFenetreVSProfesseurs->setParent(this);
}

void TFicheListeVSProfesseurs::ListeVSProfesseursSurTrierColonnes() {
  TrierSelonCurseur(*ListeVSProfesseurs);
}

// Also makes the teacher the current resource, held in two globals. EditionVS calls it without a
// refresh just before an entry, so that the routines find the edited row's teacher there.
void TFicheListeVSProfesseurs::PublierSelectionProfesseurs(bool actualiser) {
  TCustomFicheListe::PublierSelection(2, actualiser, [](std::uint32_t professeur) {
    WinAffichage::GenreRessourceCourante = OctetDe(TGenreRessource::Professeur);
    WinAffichage::NumeroRessourceCourante = professeur;
  });
}

}  // namespace zem
