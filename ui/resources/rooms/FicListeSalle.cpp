/*
 * Shows the rooms in an editable grid and keeps its selection in step with the state shared
 * through WinAffichage. The form builds the widgets, columns and cell entries, while
 * TCustomFicheListeSalles reads rows and selection through RecupereListe() and the row source
 * lignes_. DefinirColonnes creates that source and Masquer destroys it, so code that may run in
 * between tests it for null. Edits go to WinAffSalle by room number, and RemplirControle then
 * reloads the source and gives the grid its row count. A selection change passes through
 * PublierSelectionSalles, which updates the shared state before the docked panel of unplaced
 * courses follows it.
 */
#include "ui/resources/rooms/FicListeSalle.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinRessource.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicListeSalle {
namespace {

// Initialiser registers these pairs, and the constructor and DefinirColonnes then look them up by
// key, so a key renamed here must be renamed where it is used too.
const Traduction::TTexte Textes[] = {
    {"FicListeSalleTitre", "Salles"},
    {"FicListeSalleTitreLong", "Liste des salles"},
    {"FicListeSalleNouveauCourt", "Nouvelle"},
    {"FicListeSalleNouveauLong", "Créer une salle"},
    {"FicListeSalleHintPersonnaliserListe", "Personnaliser la liste des salles"},
    {"FicListeSalleHintNom", "Nom de la salle ou du groupe de salles"},
    {"FicListeSalleHintSite", "Site de la salle"},
    {"FicListeSalleHintCapacite", "Capacité de la salle (nombre de places)"},
    {"FicListeSalleHintNbSalles", "Nombre de salles"},
    {"FicListeSalleHintOccupation", "Occupation de la salle sur la période affichée"},
    {"FicListeSalleHintInfos", "Renseignements sur la salle"},
    {"WinAffSalleselection", "Salles sélectionnées"},
    // The button of the selection pop-up of the sites, opened from the site cell.
    {"FicRessoBoutonFermer", "Fermer"},
};

// The columns of the catalogue in their order, with their hints.
struct TColonne {
  // Serves both as the index into a row's Cellules and as the sort column number kept in the
  // WinTri settings.
  std::uint8_t Indice;
  // The key by which the hint and entry handlers find a column again, since its position on screen
  // is not used as its index.
  const char* Nom;
  int Largeur;
  // A translation key, turned into text when the column is added.
  const char* Bulle;
};
// Columns are added to the grid in this order; RestaurerColonnes runs afterwards, with the
// catalogue of WinColon.
const TColonne Colonnes[] = {
    {WinAffSalle::ColonneNom, "ColSalleNom", 92, "FicListeSalleHintNom"},
    {WinAffSalle::ColonneSite, "ColSalleSite", 92, "FicListeSalleHintSite"},
    {WinAffSalle::ColonneCapacite, "ColSalleEff", 42, "FicListeSalleHintCapacite"},
    {WinAffSalle::ColonneNombre, "ColSalleNb", 42, "FicListeSalleHintNbSalles"},
    {WinAffSalle::ColonneOccupation, "ColSalleOcc", 42, "FicListeSalleHintOccupation"},
    {WinAffSalle::ColonneInfos, "ColSalleInfos", 42, "FicListeSalleHintInfos"},
};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Salles); }

}  // namespace

// Must run before a form is built, because the constructor translates its titles with the texts
// added here. The window itself is made by the registered factory, a new one for each call.
void Initialiser() {
  Crochets::Declarer("FicListeSalle::Services", "zem_ui_resources_rooms_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirSite, "FicChoixSiteSalle")});
  Traduction::AjouterTextes(Textes);
  WinAffSalle::Services.Bip = [] { QApplication::beep(); };
  WinTri::Services.TrierListeSalles = WinCustomFicheListe::TriDeLaListe(6);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "SALLE", "",
      {"TFicheListeSalles", [] { return std::make_shared<TFicheListeSalles>(); }});
}

// Withdraws the sort callback, so that WinTri no longer reaches this list through it.
void Finaliser() { WinTri::Services.TrierListeSalles = nullptr; }

}  // namespace FicListeSalle

namespace FLS = FicListeSalle;

// Builds the widgets and connects the list's events, but creates no row source: the handlers can
// exist before lignes_ does, which is why several of them test it. The panel stays hidden until
// Afficher gives it a host.
TFicheListeSalles::TFicheListeSalles(QWidget* parent) : TCustomFicheListeSalles(parent) {
  setObjectName(QStringLiteral("FicheListeSalles"));
  PanelFenetreSalles = new QWidget(this);
  PanelFenetreSalles->setObjectName(QStringLiteral("PanelFenetreSalles"));
  PanelTitreSalles = new TXeSkinPanelTitre(PanelFenetreSalles);
  PanelTitreSalles->setObjectName(QStringLiteral("PanelTitreSalles"));
  PanelTitreSalles->SetTypeTitre(TT_Principal);
  PanelTitreSalles->SetBoutonFermer(false);
  PanelListeSalles = new QWidget(PanelFenetreSalles);
  PanelListeSalles->setObjectName(QStringLiteral("PanelListeSalles"));
  ListeSalles = new TXeSkinListe(PanelListeSalles);
  ListeSalles->setObjectName(QStringLiteral("ListeSalles"));
  ListeSalles->SetXeSkinData(Habillage(1));
  PanelCoursNonPlace = new TPanneauCoursNonPlaces(PanelListeSalles, 6);
  // The docked panel shares its space with the list, so a change in its layout has to lay out both
  // again.
  PanelCoursNonPlace->SurDisposition = [this] { PanelFenetreSallesPreResize(); };

  TitreCourt = Traduction::Traduire("FicListeSalleTitre");
  TitreLong = Traduction::Traduire("FicListeSalleTitreLong");
  PreparerListeRessources(*ListeSalles, Traduction::Traduire("FicListeSalleNouveauCourt"),
                          Traduction::Traduire("FicListeSalleNouveauLong"),
                          Traduction::Traduire("FicListeSalleHintPersonnaliserListe"));
  ListeSalles->SurSelection = [this](TZemCustomList&) { ListeSallesSurSelection(); };
  ListeSalles->SurSuppression = [this](TZemCustomList&) {
    // Rows dropped on a zoom grid are shown there, not deleted.
    if (!SuppressionDemandee(*ListeSalles)) return;
    // The rows are turned into room numbers before anything is deleted, since row positions shift
    // as rooms disappear. The list is released once the deletion is done.
    TListeNumeros selection{};
    Traces::InitialiserListe(selection);
    RecupereSelection(selection);
    WinAffSalle::SupprimerSalles(selection);
    Traces::LibererListe(selection);
  };
  ListeSalles->SurTerminerEdition = [this](TZemCustomList&) {
    // The creation sequence is over: the new rooms take their places.
    if (!lignes_) return;
    lignes_->TerminerNouvelles();
    RemplirControle();
  };
  ListeSalles->SurTrierColonnes = [this](TXeSkinListe&, int) { ListeSallesSurTrierColonnes(); };
  // An entry goes on down its column to the next room still without a value
  // there; the creation row goes on as lists do.
  ListeSalles->SurContinuerEdition = [this](TZemCustomList& li, TListCoord cellule,
                                            TypeToucheDeValidation touche, TListCoord& suivant) {
    if (cellule.Y < li.FixedRows() || !lignes_) {
      vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
      return;
    }
    // cellule.X counts from 0 and the displayed columns from 1. Going through the displayed name
    // finds the right column even when the columns are not in catalogue order.
    const std::string nom = ListeSalles->NomColonneAffichee(cellule.X + 1);
    // NombreColonnes is past the last valid index and stands for a column that was not found.
    std::uint8_t indice = WinAffSalle::NombreColonnes;
    for (const FLS::TColonne& c : FLS::Colonnes)
      if (nom == c.Nom) indice = c.Indice;
    // Ranks count rooms from 1, below the fixed rows: with two fixed rows, cell row 4 is rank 3.
    const auto rang = static_cast<std::uint32_t>(cellule.Y - li.FixedRows() + 1);
    // The answer is a move relative to the current cell, not a position: from rank 3 to an empty
    // value at rank 7 it is {0, 4}, that is, the same column four rows down.
    suivant = {0, static_cast<int>(WinAffSalle::RangSuivantVide(*lignes_, rang, indice)) -
                      static_cast<int>(rang)};
  };
  // Typed letters go to the first room whose sorted column comes at them.
  ListeSalles->SurParseur = [this](TZemCustomList&, const std::string& texte) {
    // Without a row source there is nothing to search, and -1 is returned in place of a rank.
    return lignes_ ? static_cast<int>(WinAffSalle::RangDuTexteSalles(*lignes_, texte)) : -1;
  };
  ListeSalles->SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    // Here the row number is already a rank from 1, so no fixed rows are subtracted. Row 0 gives
    // no room and ends with an empty hint.
    const WinAffSalle::TLigneSalle* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    const std::string nom = l.NomColonne(colonne);
    for (const FLS::TColonne& c : FLS::Colonnes)
      if (r && nom == c.Nom) return r->Cellules[c.Indice].Texte;
    return {};
  };
  PanelFenetreSalles->hide();
}

TFicheListeSalles::~TFicheListeSalles() = default;

// Takes a rank from 1 and gives null for a lower rank or without a source. The row belongs to
// lignes_, so the pointer must not be kept once the source is replaced or reset.
const WinAffSalle::TLigneSalle* TCustomFicheListeSalles::LigneDe(int ligne) const {
  return lignes_ && ligne >= 1 ? lignes_->Ligne(static_cast<std::uint32_t>(ligne)) : nullptr;
}

// The columns come first because DefinirColonnes creates the row source, which AppliquerSelection
// needs to turn room numbers into rows. The docked panel gets its request before it is told which
// room to follow.
void TFicheListeSalles::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  WinAffichage::TypeListeAffichee = 5;
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  // The rooms are entered in the data, preparation, GEP and absences groups.
  ListeSalles->SetEditable(groupe == 2 || groupe == 3 || groupe == 5 || groupe == 6);
  DefinirColonnes();
  // Moves the panel into the host's widget tree. Qt hides a widget when its parent changes, hence
  // the show() further down; Masquer takes the panel back.
  PanelFenetreSalles->setParent(parent);
  PanelTitreSalles->SetCaption(RecupereTitre(options));
  PanelFenetreSalles->show();
  PanelCoursNonPlace->Demander(PanneauCoursNonPlaces::Demande(RecupereAffichage(), options));
  AppliquerSelection(WinAffichage::InfosListe(6).Selection);
  SuivreCoursNonPlaces();
}

// Rebuilds the grid from nothing: the old columns go, each catalogue entry gets its painters,
// entry handler and hint, and a new row source replaces the former one. Rows obtained from the
// former source are no longer valid afterwards.
void TFicheListeSalles::DefinirColonnes() {
  ListeSalles->SupprimerColonnes();
  for (const FLS::TColonne& c : FLS::Colonnes) {
    const std::uint8_t indice = c.Indice;
    const std::string nom = c.Nom;
    ListeSalles->AjouterColonne(
        c.Nom, c.Largeur,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLS::GenreColonnes(), nom, r);
        },
        nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // Converts the grid row to a rank: with two fixed rows, row 2 is the first room, rank 1.
          const int rang = ligne - l.FixedRows() + 1;
          const WinAffSalle::TLigneSalle* row = LigneDe(rang);
          if (!row) return;
          const WinAffSalle::TCelluleSalle& cell = row->Cellules[indice];
          TCanevas& canevas = l.Canvas();
          const bool selectionnee = l.EstSelectionnee(rang);
          // The secondary colour marks grey cells, but not on a selected row nor in consultation
          // mode, where the colour already set stays.
          if (!selectionnee && cell.Gris && !WinFichier::EnConsultation())
            canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          if (indice == WinAffSalle::ColonneNom) {
            // A group in bold, a row inside a group in italics.
            canevas.Police.setBold(row->EstGroupe());
            canevas.Police.setItalic(row->EstDansGroupe());
          }
          canevas.EcrireTexteCellule(
              r, 3, 2, cell.Texte,
              cell.Alignement == WinAffSalle::TAlignement::Droite ? DT_RIGHT : DT_LEFT);
        },
        Edition(indice), Traduction::Traduire(c.Bulle));
  }
  // The name is the one column entered on the creation row.
  ListeSalles->SetOrdreSaisie(1, 1);
  // One sort level, the one ListeSallesSurTrierColonnes reads with GetColonneTri(1).
  ListeSalles->SetNombreTris(1);
  BrancherListe(*ListeSalles, FLS::GenreColonnes());
  // The stored setting is used from 1 to NombreColonnes - 1; 0 or a number beyond that range falls
  // back to the name column.
  const std::uint8_t tri = WinTri::Etat().Reglages.Salles[0];
  lignes_ = std::make_unique<WinAffSalle::TSourceSalles>(
      tri >= 1 && tri < WinAffSalle::NombreColonnes ? tri : WinAffSalle::ColonneNom,
      WinAffSalle::OptionExtraites);
  // Comes after the source is created, because it asks lignes_ for the sort column.
  RestaurerColonnes();
}

// Returns the entry handler of one column, or null for the occupation, which has no entry. A
// handler sets continuer to true when the entry should go on to another cell, and
// SurContinuerEdition then chooses that cell.
TProcEditionColonne TFicheListeSalles::Edition(std::uint8_t indice) {
  namespace AS = WinAffSalle;
  if (indice == AS::ColonneOccupation) return nullptr;
  if (indice == AS::ColonneSite) return EditionSite();
  return [this, indice](TZemCustomList& l, int col, int ligne, bool& continuer,
                        TypeToucheDeValidation& touche) {
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The creation row is the last fixed row, just above the first room. It has no room behind it,
    // so r is null there and only the name column gets past the checks below.
    const bool creation = ligne == l.FixedRows() - 1;
    const AS::TLigneSalle* r = creation ? nullptr : LigneDe(ligne - l.FixedRows() + 1);
    if (!creation && !r) return;
    if (creation && indice != AS::ColonneNom) return;
    // The number and text are copied before the entry opens; what follows the entry works on these
    // copies and no longer on the row pointer.
    const std::uint32_t salle = r ? r->Salle : 0;
    std::string texte = r ? r->Cellules[indice].Texte : std::string();
    switch (indice) {
      case AS::ColonneNom: {
        // An existing room is edited from its stored name rather than from the cell's text; a new
        // one starts empty.
        texte = creation ? std::string() : WinSalle::NomSalle(salle);
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 15, true, true,
                                              nullptr, touche, texte))
          return;
        // A creation goes on when it returns a room number other than 0, a renaming when it is
        // accepted. The new room is given to the row source, whose TerminerNouvelles is called
        // when the entry sequence ends.
        continuer = creation ? AS::CreerSalleDeLaListe(lignes_.get(), texte) != 0
                             : AS::ModifierNomSalle(salle, texte);
        return;
      }
      case AS::ColonneCapacite: {
        // A capacity of 0 is entered as an empty cell, and the entry goes on only from such a
        // cell. Typing 30 over 0 moves on if the change is accepted, while correcting 30 to 35
        // stops there.
        const bool vide = WinSalle::CapaciteSalle(salle) == 0;
        if (vide) texte.clear();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                              nullptr, touche, texte))
          return;
        continuer = AS::ModifierCapaciteSalle(salle, texte) && vide;
        return;
      }
      case AS::ColonneNombre: {
        // A single room inside a group has its number from the group.
        if (r->Cellules[indice].Gris) return;
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 2, true, true,
                                              nullptr, touche, texte))
          return;
        // Text that is not a whole number leaves the count as it was. The entry stops here in
        // either case, as continuer stays false.
        int nombre = 0;
        if (TryStrToInt(texte, nombre)) AS::ModifierNombreSalles(salle, nombre);
        return;
      }
      case AS::ColonneInfos: {
        // Same rule as for the capacity: filling an empty cell leads on to the next, changing a
        // filled one does not.
        const bool vide = texte.empty();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 40, true, false,
                                              nullptr, touche, texte))
          return;
        continuer = AS::ModifierInfosSalle(salle, texte) && vide;
        return;
      }
      default:
        return;
    }
  };
}

// The site is chosen in the selection pop-up, opened beside the list; the
// entry never goes on to another cell.
TProcEditionColonne TFicheListeSalles::EditionSite() {
  return [this](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    // Fixed rows are refused, the creation row included, and so is the click when no site chooser
    // is connected to the hook.
    if (WinFichier::EnConsultation() || ligne < l.FixedRows() || !FLS::Services.ChoisirSite) return;
    const WinAffSalle::TLigneSalle* r = LigneDe(ligne - l.FixedRows() + 1);
    // A room inside a group is on its group's site.
    if (!r || r->EstDansGroupe()) return;
    const std::uint32_t salle = r->Salle;
    // Two parallel lists: the name at a given position in noms belongs to the site number at the
    // same position in sites, so both must be filled together.
    std::vector<std::uint32_t> sites;
    std::vector<std::string> noms;
    TUniteTable& u = WinSite::Unite();
    TGardePosition garde(u);
    u.Parcourir(WinSite::IndexNom, [&] {
      sites.push_back(u.NumeroCourant());
      noms.push_back(u.Libelle(u.NumeroCourant()));
      return false;
    });
    int rang = 0;
    const QRect ecran(ListeSalles->mapToGlobal(QPoint(0, 0)), ListeSalles->size());
    // The rank returned is checked before it is used as an index: with three sites, 0 to 2 are
    // accepted and anything else leaves the room's site unchanged.
    if (!FLS::Services.ChoisirSite(ecran, noms, rang) || rang < 0 ||
        static_cast<std::size_t>(rang) >= sites.size())
      return;
    WinAffSalle::ModifierSiteSalle(salle, sites[static_cast<std::size_t>(rang)]);
  };
}

// Names the sort column for the restored layout. catalogue[0] is the first name, and a sort number
// past the end of the catalogue gives an empty name instead of reading outside it.
void TFicheListeSalles::RestaurerColonnes() {
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Salles);
  const std::uint8_t tri = lignes_ ? lignes_->ColonneTri() : WinAffSalle::ColonneNom;
  RestaurerColonnesDuGenre(*ListeSalles, FLS::GenreColonnes(), catalogue[0],
                           tri < catalogue.size() ? catalogue[tri] : "");
}

void TFicheListeSalles::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeSalles, FLS::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreSalles->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreSallesPreResize();
}

// The common layout step, called after a resize, a refresh, a change in the docked panel or a new
// room to follow.
void TFicheListeSalles::PanelFenetreSallesPreResize() {
  // The list starts 5 pixels below the title.
  DisposerPanneaux(*PanelFenetreSalles, *PanelTitreSalles, *PanelListeSalles, *ListeSalles, 5);
  // Placed second because it uses the list's size, which DisposerPanneaux has just set.
  PanelCoursNonPlace->Disposer(*ListeSalles, PanelListeSalles->width(), ListeSalles->height());
}

// The source is reloaded before its count is read, so the grid gets the new number of rows and not
// the former one.
void TCustomFicheListeSalles::RemplirControle() {
  if (!lignes_) return;
  lignes_->Actualiser();
  RecupereListe()->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeSalles::Actualiser(std::uint8_t) {
  // Masquer drops the row source, so a refresh after it rebuilds the columns and the source first.
  if (!lignes_) DefinirColonnes();
  // The selection kept by room number across the refresh.
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  // The setting is read again because it may have changed since the source was created; an invalid
  // one keeps the present sort.
  const std::uint8_t tri = WinTri::Etat().Reglages.Salles[0];
  if (tri >= 1 && tri < WinAffSalle::NombreColonnes) lignes_->DefinirColonneTri(tri);
  RemplirControle();
  // With nothing selected in the grid, the selection kept in the shared state is applied instead.
  AppliquerSelection(selection.Nombre != 0 ? selection : WinAffichage::InfosListe(6).Selection);
  Traces::LibererListe(selection);
  PanelFenetreSallesPreResize();
  // Publishes without asking for a display refresh, as this call is itself part of one.
  PublierSelectionSalles(false);
}

// Acts only while the current list is number 6. Dropping the source turns the methods that test
// lignes_ into no-ops until the next display.
void TFicheListeSalles::Masquer() {
  if (WinAffichage::GenreListeCourante() != 6) return;
  lignes_.reset();
  PanelFenetreSalles->hide();
  PanelCoursNonPlace->Retirer();
  // Back under this form, the panel is no longer destroyed with the host widget that showed it.
  PanelFenetreSalles->setParent(this);
}

// Replaces the content of the list with the selected room numbers, inserted in sorted order:
// selecting rooms 12 then 5 gives 5, 12. Without a row source the list comes back empty.
void TCustomFicheListeSalles::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  if (!lignes_) return;
  const int n = RecupereListe()->NombreLignesSelectionnees();
  // A grid without multiple selection contributes one room at most, whatever count it reports.
  const bool multiple = RecupereListe()->GetZemOptions().Contient(AvecMultiSelec);
  for (int i = 1; i <= (multiple ? n : std::min(n, 1)); ++i)
    if (const WinAffSalle::TLigneSalle* r = LigneDe(RecupereListe()->LigneSelectionnee(i)))
      Traces::InsererTrie(r->Salle, liste);
}

// Replaces the grid's selection. Ranks start at 1, so a rank of 0 means the room has no row here,
// and it is skipped.
void TCustomFicheListeSalles::AppliquerSelection(const TListeNumeros& liste) {
  RecupereListe()->ViderSelection();
  if (lignes_)
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
      if (const std::uint32_t rang = lignes_->RangDe(liste.Valeur(i)))
        RecupereListe()->SelectionnerLigne(static_cast<int>(rang));
  RecupereListe()->Invalider();
}

// Gives the row's Parent as the resource and the room itself as the element. A room without a row
// sets all four outputs to 0 and returns false, so callers never read stale values.
bool TCustomFicheListeSalles::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                          std::uint32_t& genre, std::uint32_t& numeroElement,
                                          std::uint32_t& genreElement) {
  const WinAffSalle::TLigneSalle* r = lignes_ ? lignes_->LigneDe(element) : nullptr;
  if (!r) {
    numero = genre = numeroElement = genreElement = 0;
    return false;
  }
  numero = r->Parent;
  genre = genreElement = OctetDe(TGenreRessource::Salle);
  numeroElement = element;
  // Side effect for callers: the rooms table is now positioned on this element.
  WinSalle::Unite().AllerA(element);
  return true;
}

// The total leaves out one record and cannot go below zero: 25 records give 24, and an empty table
// gives 0 rather than -1.
void TCustomFicheListeSalles::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                          std::int32_t& selectionnes) {
  // The default room is no room of the school.
  total = std::max<std::int32_t>(static_cast<std::int32_t>(WinSalle::Unite().Nombre()) - 1, 0);
  affiches = lignes_ ? static_cast<std::int32_t>(lignes_->Nombre()) : 0;
  selectionnes = RecupereListe()->NombreLignesSelectionnees();
}

// Fills the array in the order of the rows as currently sorted, and leaves it empty without a
// source.
std::int32_t TCustomFicheListeSalles::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  if (lignes_)
    for (std::uint32_t n : lignes_->Ordre()) tableau.Ajouter(n);
  return tableau.NombreElements();
}

// Sorts the present rows without writing the WinTri setting; a later Actualiser applies the column
// stored there if it is valid.
void TCustomFicheListeSalles::TrierSelonColonne(std::uint8_t colonne) {
  if (!lignes_ || !RecupereListe() || colonne < 1 || colonne >= WinAffSalle::NombreColonnes) return;
  lignes_->DefinirColonneTri(colonne);
  RemplirControle();
}

std::int32_t TCustomFicheListeSalles::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  tableau.Vider();
  if (!lignes_) return 0;
  // A copy is sorted, so the order on screen is not disturbed. The comparison uses the resource
  // rank, not the text of the name cell.
  std::vector<std::uint32_t> v = lignes_->Ordre();
  std::sort(v.begin(), v.end(), [](std::uint32_t a, std::uint32_t b) {
    return WinRessource::RangRessource(TGenreRessource::Salle, a) <
           WinRessource::RangRessource(TGenreRessource::Salle, b);
  });
  for (std::uint32_t n : v) tableau.Ajouter(n);
  return tableau.NombreElements();
}

void TFicheListeSalles::ListeSallesSurSelection() {
  // While a cell is entered the displays wait: their refresh would end the entry.
  PublierSelectionSalles(!ListeSalles->ListeInterne()->EditionEnCours());
}

void TFicheListeSalles::ListeSallesSurTrierColonnes() {
  const std::uint8_t indice = WinColon::IndiceColonneSalle(ListeSalles->GetColonneTri(1));
  if (indice < 1 || indice >= WinAffSalle::NombreColonnes) return;
  // Stored so that the next Actualiser or DefinirColonnes finds the same sort again.
  WinTri::Etat().Reglages.Salles[0] = indice;
  // The selection is saved by room number, since sorting changes the ranks: a room going from rank
  // 2 to rank 9 is selected again at 9.
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  lignes_->DefinirColonneTri(indice);
  RemplirControle();
  AppliquerSelection(selection);
  Traces::LibererListe(selection);
}

// Copies the grid's selection into the shared state and makes its first room the current resource.
// The display refresh can lead back here through Actualiser, and publication_ stops that second
// entry.
void TFicheListeSalles::PublierSelectionSalles(bool actualiser) {
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(6);
  RecupereSelection(infos.Selection);
  // With nothing selected, the extraction supplies the current resource; if both are empty, the
  // previous resource stays current.
  const TListeNumeros& source = infos.Selection.Nombre != 0 ? infos.Selection : infos.Extraction;
  if (source.Nombre != 0) {
    std::uint32_t numero = 0, genre = 0;
    WinAffSalle::RessourceDElementSalle(source.Valeur(1), numero, genre);
    WinAffichage::GenreRessourceCourante = genre;
    WinAffichage::NumeroRessourceCourante = numero;
    const WinAffSalle::TLigneSalle* r = lignes_ ? lignes_->LigneDe(source.Valeur(1)) : nullptr;
    WinAffichage::RessourceCouranteMultiple = r && r->EstGroupe();
  }
  // Comes after the shared values are written, so that the refreshed displays read the new
  // selection.
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  publication_ = false;
  SuivreCoursNonPlaces();
}

// The docked window lists the courses of the first selected room or group.
void TFicheListeSalles::SuivreCoursNonPlaces() {
  // Reads the shared selection and not the grid's, so it must run after RecupereSelection has
  // updated it. With nothing selected, the panel is given number 0 with the room kind.
  const TListeNumeros& s = WinAffichage::InfosListe(6).Selection;
  std::uint32_t numero = 0, genre = OctetDe(TGenreRessource::Salle);
  if (s.Nombre != 0) WinAffSalle::RessourceDElementSalle(s.Valeur(1), numero, genre);
  PanelCoursNonPlace->Suivre(static_cast<std::uint8_t>(genre), numero,
                             ListeSalles->NombreLignesSelectionnees() > 1);
  PanelFenetreSallesPreResize();
}

}  // namespace zem
