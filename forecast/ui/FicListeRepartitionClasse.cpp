/*
 * Shows the classes beside the distribution display as a short list of name, level and head count,
 * which can be selected, sorted and deleted but not typed in. The rows come from a source object,
 * lignes_, built with the columns, refilled by RemplirControle and dropped by Masquer, so methods
 * that may run without it test it first. The sort is the one shared by the class lists: ColonneTri
 * reads it, and a click on a column here writes it back. A refill or a sort runs inside
 * GarderSelection, and MettreAJourSelectionClasses then publishes the selection after a refill or
 * a click.
 */
#include "forecast/ui/FicListeRepartitionClasse.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/Canevas.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace AC = WinAffClasse;

namespace FicListeRepartitionClasse {
namespace {

const Traduction::TTexte Textes[] = {
    {"FicListeRepartitionClasseTitre", "Classes"},
    {"FicListeRepartitionClassesNouveauCourt", "Nouvelle"},
    {"FicListeRepartitionClasseHintLibelle", "Nom de la classe"},
    {"FicListeRepartitionClasseHintNiveau", "Niveau de la classe"},
    {"FicListeRepartitionClasseHintEffectif", "Effectif de la classe"},
    {"FicAffectationParClasseNom", "Classe"},
    {"FicAffectationParClasseNiveauClasse", "Niveau"},
    {"FicAffectationParClasseEffectifClasse", "Effectif"},
};

// Indice picks the cell of a class's row, while Nom is what the sort and the hints look up in the
// catalogue; the two must describe the same column.
struct TColonne {
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  const char* Bulle;
  const char* Titre;
};
const TColonne Colonnes[] = {
    {AC::ColNom, "ColClasseNom", 80, "FicListeRepartitionClasseHintLibelle",
     "FicAffectationParClasseNom"},
    {AC::ColNiv, "ColClasseNiv", 50, "FicListeRepartitionClasseHintNiveau",
     "FicAffectationParClasseNiveauClasse"},
    {AC::ColEff, "ColClasseEff", 50, "FicListeRepartitionClasseHintEffectif",
     "FicAffectationParClasseEffectifClasse"},
};

// When the base manages students, the count computed from them replaces the entered one in the
// list.
bool GereEleves() { return WinPreference::InfosBaseCourante().GererEleves != 0; }
std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Classes); }

}  // namespace

// Reading the sort can also change settings. With one place an hour, the half-hour gap column is
// made impossible to show, and a sort on it is replaced by the name in the stored settings as well
// as in the result.
std::uint8_t ColonneTri() {
  std::uint8_t tri = FicListeClasse::ColonneTriClasses();
  if (WinPreference::InfosBaseCourante().PlacesParHeure == 1) {
    // A base of one place an hour has no half-hour gap to show or sort by.
    if (TColonneListe* c = WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant,
                                                     GenreColonnes(), "ColClasseTrouDemiHeure"))
      c->Options &= static_cast<std::uint8_t>(~WinColon::OptionAffichable);
    if (tri == AC::ColTrouDemiHeure) {
      WinTri::TEtatTri& etat = WinTri::Etat();
      // Three variants are stored, 0 to 2. Variant 1 is corrected in its own place, while a value
      // of 3 or more falls back to the first and does not write past the table.
      etat.Reglages.Classes[etat.VarianteClasses < 3 ? etat.VarianteClasses : 0] = AC::ColNom;
      tri = AC::ColNom;
    }
  }
  return tri;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The window is made on demand by the function registered here, so nothing is built at start-up.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "REPAR", "LIBRE", {"TFicheListeRepartitionClasses", [] {
                                  return std::make_shared<TFicheListeRepartitionClasses>();
                                }});
}

}  // namespace FicListeRepartitionClasse

namespace FLRC = FicListeRepartitionClasse;

TFicheListeRepartitionClasses::TFicheListeRepartitionClasses(QWidget* parent)
    : TCustomFicheListeClasses(parent) {
  setObjectName(QStringLiteral("FicheListeRepartitionClasses"));
  PanelFenetreRepartitionClasses = new QWidget(this);
  PanelFenetreRepartitionClasses->setObjectName(QStringLiteral("PanelFenetreRepartitionClasses"));
  PanelTitreRepartitionClasses = new TXeSkinPanelTitre(PanelFenetreRepartitionClasses);
  PanelTitreRepartitionClasses->setObjectName(QStringLiteral("PanelTitreRepartitionClasses"));
  PanelTitreRepartitionClasses->SetTypeTitre(TT_Principal);
  PanelTitreRepartitionClasses->SetBoutonFermer(false);
  PanelListeRepartitionClasse = new QWidget(PanelFenetreRepartitionClasses);
  PanelListeRepartitionClasse->setObjectName(QStringLiteral("PanelListeRepartitionClasse"));
  ListeRepartitionClasses = new TXeSkinListe(PanelListeRepartitionClasse);
  ListeRepartitionClasses->setObjectName(QStringLiteral("ListeRepartitionClasses"));
  ListeRepartitionClasses->SetXeSkinData(Habillage(1));

  TitreCourt = Traduction::Traduire("FicListeRepartitionClasseTitre");
  TitreLong = TitreCourt;
  const std::string nouvelle = Traduction::Traduire("FicListeRepartitionClassesNouveauCourt");
  ListeRepartitionClasses->SetLibelleCreationCourt(nouvelle);
  ListeRepartitionClasses->SetLibelleCreationLong(nouvelle);
  TZemCustomList& interne = *ListeRepartitionClasses->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  ListeRepartitionClasses->SetScrollBars(TScrollStyle::ssVertical);
  ListeRepartitionClasses->SetRowCount(1);
  ListeRepartitionClasses->SetFixedRows(1);
  TListOptions options = ListeRepartitionClasses->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(o);
  ListeRepartitionClasses->SetOptions(options);
  ListeRepartitionClasses->ShowHint = true;
  // A click publishes with a refresh, unlike Actualiser, where the caller's mode decides.
  ListeRepartitionClasses->SurSelection = [this](TZemCustomList&) {
    MettreAJourSelectionClasses(true);
  };
  ListeRepartitionClasses->SurTrierColonnes = [this](TXeSkinListe&, int) {
    ListeRepartitionClassesSurTrierColonnes();
  };
  ListeRepartitionClasses->SurAccederHint = [this](TXeSkinListe& l, int colonne,
                                                   int ligne) -> std::string {
    // Row 0 is the title and has no class behind it, so it gets no hint.
    const AC::TLigneClasse* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    const std::uint8_t indice = WinColon::IndiceColonneClasse(l.NomColonne(colonne));
    if (!r || indice == 0 || indice >= AC::NombreColonnes) return {};
    std::string t = r->Cellules[indice].Texte;
    // Leading blanks used for alignment in the cell are dropped: "  28" gives "28". For a text of
    // blanks alone the search finds nothing, and the min with the size makes it erase the whole
    // text.
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return t;
  };
  BrancherSuppressionClasses(*ListeRepartitionClasses);
  BrancherDeplacementClasses(*ListeRepartitionClasses);
  // Hidden until Afficher has given it a parent, a title and columns.
  PanelFenetreRepartitionClasses->hide();
}

TFicheListeRepartitionClasses::~TFicheListeRepartitionClasses() = default;

void TFicheListeRepartitionClasses::Afficher(QWidget* parent, std::uint16_t options) {
  PanelFenetreRepartitionClasses->hide();
  WinAffichage::GenreRessourceCourante = 2;
  ListeRepartitionClasses->SetEditable(false);
  // The columns are defined before the selection is applied, because this step also creates the
  // source of the rows. Filling it is left to RemplirControle.
  DefinirColonnes();
  PanelFenetreRepartitionClasses->setParent(parent);
  PanelTitreRepartitionClasses->SetCaption(RecupereTitre(options));
  PanelFenetreRepartitionClasses->show();
  AppliquerSelection(WinAffichage::InfosListe(3).Selection);
}

void TFicheListeRepartitionClasses::DefinirColonnes() {
  TXeSkinListe& l = *ListeRepartitionClasses;
  TZemOptions zem = l.GetZemOptions();
  zem.Inclure(AvecMultiSelec);
  // Deletion is offered although the cells cannot be edited; the handler for it was connected in
  // the constructor.
  zem.Inclure(AvecSuppression);
  l.SetZemOptions(zem);
  l.SupprimerColonnes();
  // Taken by value: the head count column may be altered below without touching the constant
  // table, which is read again the next time the columns are defined.
  for (FLRC::TColonne c : FLRC::Colonnes) {
    // With the students in the base, the head count is the one counted
    // from them (the entered one is not shown there).
    if (c.Indice == AC::ColEff && FLRC::GereEleves()) {
      // The index and the name change together. With one of them alone, the cells would show one
      // count while the sort and the hint used the other.
      c.Indice = AC::ColEffCalcule;
      c.Nom = "ColClasseEffCalcule";
    }
    const std::uint8_t indice = c.Indice;
    // The pointer can be kept by the drawing function, as it refers to a string literal that lasts
    // as long as the program.
    const char* titre = c.Titre;
    l.AjouterColonne(
        c.Nom, c.Largeur,
        [titre](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne != 0) return;
          TCanevas& cv = liste.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 5, 2, Traduction::Traduire(titre), DT_CENTER);
        },
        nullptr,
        [this, indice](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(liste, ligne, indice, r);
        },
        nullptr, Traduction::Traduire(c.Bulle));
  }
  l.SetNombreTris(1);
  BrancherListe(l, FLRC::GenreColonnes());
  // The title under the counts the frame writes.
  auto infos = l.SurAfficherInfos;
  l.SurAfficherInfos = [this, infos](TZemCustomList& liste) {
    if (infos) infos(liste);
    PanelTitreRepartitionClasses->SetCaption(
        Traduction::Traduire("FicListeRepartitionClasseTitre"));
  };
  // A new source replaces the former one and starts from the shared class sort, so this list opens
  // in the same order as the others.
  lignes_ = std::make_unique<AC::TSourceClasses>(FLRC::ColonneTri(), AC::OptionsListeClasses);
  RestaurerColonnes();
}

void TFicheListeRepartitionClasses::RestaurerColonnes() {
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Classes);
  const std::uint8_t tri = FLRC::ColonneTri();
  TXeSkinListe& l = *ListeRepartitionClasses;
  RestaurerColonnesDuGenre(l, FLRC::GenreColonnes(), catalogue[0], "");
  // The cursor on the column of the class sort while that column can be
  // shown here, else on the name.
  const std::string colonne = tri < catalogue.size() ? catalogue[tri] : "";
  l.SetColonneTri(
      1, !colonne.empty() && l.NumeroColonne(colonne) > 0 && l.ColonneAffichableParNom(colonne)
             ? colonne
             : std::string("ColClasseNom"));
}

void TFicheListeRepartitionClasses::Redimensionner(TypeTailleAffichage& taille,
                                                   TRectAffichage& rect) {
  // The column sizes are applied first; the panel then takes its rectangle, and its contents are
  // laid out from the panel's size.
  AppliquerTaillesColonnes(*ListeRepartitionClasses, FLRC::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreRepartitionClasses->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreRepartitionClassesPreResize();
}

void TFicheListeRepartitionClasses::PanelFenetreRepartitionClassesPreResize() {
  const int largeur = PanelFenetreRepartitionClasses->width();
  const int hauteur = PanelFenetreRepartitionClasses->height();
  int haut = 0;
  // isHidden tells whether the title itself was hidden, and not whether its parents are on screen
  // yet, so the layout is also right before the window is shown.
  if (!PanelTitreRepartitionClasses->isHidden()) {
    // The title is at least 22 pixels high, with 5 below it. In a panel 300 high, a title asking
    // for 18 gets 22, the list's panel starts at 27 and is 273 high, and the list itself is 269.
    // The max with 0 avoids negative heights in a very small window.
    const int h = std::max(PanelTitreRepartitionClasses->sizeHint().height(), 22);
    PanelTitreRepartitionClasses->setGeometry(0, 0, largeur, h);
    haut = h + 5;
  }
  PanelListeRepartitionClasse->setGeometry(0, haut, largeur, std::max(hauteur - haut, 0));
  // The list inside the panel, 4 pixels shorter, no wider than it needs.
  const int besoin = ListeRepartitionClasses->LargeurNecessaire();
  // A needed width of 0 or less is taken as unknown, and the list then fills the panel.
  ListeRepartitionClasses->setGeometry(0, 0, besoin > 0 ? std::min(largeur, besoin) : largeur,
                                       std::max(hauteur - haut - 4, 0));
}

void TFicheListeRepartitionClasses::RemplirControle() {
  if (!lignes_) return;
  // The head counts by students are computed nowhere else before the list
  // shows them.
  WinEffectif::CalculerEffectifs();
  // The source is refreshed after the counts are computed, and the list is sized after that, since
  // the number of rows is known only then.
  lignes_->Actualiser();
  ListeRepartitionClasses->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeRepartitionClasses::Actualiser(std::uint8_t mode) {
  // Masquer has dropped the source, or it was never built; defining the columns makes it again, so
  // the code below can use it without a test.
  if (!lignes_) DefinirColonnes();
  // The whole refill runs inside GarderSelection, because the new order may give the selected
  // classes other rows.
  GarderSelection(3, [this] {
    lignes_->DefinirColonneTri(FLRC::ColonneTri());
    lignes_->DefinirOptions(AC::OptionsListeClasses);
    // Head counts and links may have moved without the base's counter.
    lignes_->Invalider();
    RemplirControle();
  });
  // Laid out again after the refill, as the width the list needs may have changed.
  PanelFenetreRepartitionClassesPreResize();
  // Mode 0 still publishes the selection, but without asking for a refresh.
  MettreAJourSelectionClasses(mode != 0);
}

void TFicheListeRepartitionClasses::MettreAJourSelectionClasses(bool rafraichir) {
  // The Edit menu's select-all stays offered while rows are left unselected.
  WinAffichage::EtatAffichages.EquipeNonSelectionnes =
      lignes_ &&
      ListeRepartitionClasses->NombreLignesSelectionnees() < static_cast<int>(lignes_->Nombre());
  // No refresh is asked for while a cell is being edited, even if the caller wants one.
  PublierClasses(rafraichir && !ListeRepartitionClasses->ListeInterne()->EditionEnCours());
}

void TFicheListeRepartitionClasses::Masquer() {
  // The select-all state is shared by the lists, so nothing is reset if another kind of list is
  // now the current one.
  if (WinAffichage::GenreListeCourante() != 3) return;
  lignes_.reset();
  WinAffichage::EtatAffichages.EquipeNonSelectionnes = false;
  PanelFenetreRepartitionClasses->hide();
  // The panel returns to its own window, so that it is not destroyed along with the frame it was
  // shown in.
  PanelFenetreRepartitionClasses->setParent(this);
}

void TFicheListeRepartitionClasses::ListeRepartitionClassesSurTrierColonnes() {
  const std::uint8_t indice =
      WinColon::IndiceColonneClasse(ListeRepartitionClasses->GetColonneTri(1));
  // An unknown column, or a click arriving after Masquer has dropped the source, changes neither
  // the settings nor the rows.
  if (indice < 1 || indice >= AC::NombreColonnes || !lignes_) return;
  // A column chosen on a list is the first variant's.
  WinTri::Etat().VarianteClasses = 0;
  WinTri::Etat().Reglages.Classes[0] = indice;
  GarderSelection(3, [this, indice] {
    // Unlike Actualiser, this does not invalidate the source: the classes are the same and only
    // their order changes.
    lignes_->DefinirColonneTri(indice);
    RemplirControle();
  });
}

}  // namespace zem
