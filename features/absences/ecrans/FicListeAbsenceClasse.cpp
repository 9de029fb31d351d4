/*
 * Shows the classes in a read-only list with a name and a head count column. Afficher moves the
 * panel into the display's parent, forces the sort by name and defines the columns; Actualiser
 * refills the rows, and Masquer gives back the sort and the panel. The rows come from lignes_, a
 * source created by DefinirColonnes and dropped on hiding, so when it is null the columns have to
 * be defined again. The sort setting, the deployed state and the selection of kind 3 live outside
 * the class and are shared.
 */
#include "features/absences/ecrans/FicListeAbsenceClasse.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "store/Traces.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace AC = WinAffClasse;

namespace FicListeAbsenceClasse {
namespace {

const Traduction::TTexte Textes[] = {
    {"FicListeAbsenceClasseHintNom", "Nom de la classe"},
    {"FicListeAbsenceClasseHintEffectif", "Effectif de la classe"},
};

// Indice picks the cell to draw and is also the sort value; Nom is the key by which the list finds
// the column again, for its width or its sort.
struct TColonne {
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  const char* Bulle;
};
const TColonne Colonnes[] = {
    {AC::ColNom, "ColClasseNom", 92, "FicListeAbsenceClasseHintNom"},
    {AC::ColEff, "ColClasseEff", 42, "FicListeAbsenceClasseHintEffectif"},
};
// With the students in the base, the head count is the one counted from them.
constexpr TColonne EffectifCalcule = {AC::ColEffCalcule, "ColClasseEffCalcule", 42,
                                      "FicListeAbsenceClasseHintEffectif"};

bool GereEleves() { return WinPreference::InfosBaseCourante().GererEleves != 0; }
// Every class and part, nothing entered here.
constexpr std::uint16_t Options = AC::OptionsListeClasses | AC::OptionLectureSeule;
// The widths of the name for display sizes 1 to 7; the head count keeps 42.
constexpr std::int32_t LargeursNom[] = {92, 92, 92, 92, 92, 120, 160};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Classes); }

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ABS", "CLA", "",
      {"TFicheListeAbsenceClasses", [] { return std::make_shared<TFicheListeAbsenceClasses>(); }});
}

void Finaliser() {}

}  // namespace FicListeAbsenceClasse

namespace FLAC = FicListeAbsenceClasse;

// Builds the title and the list inside a panel of its own, which stays hidden until Afficher moves
// it into a display. The columns are not defined here, because they depend on the current base.
TFicheListeAbsenceClasses::TFicheListeAbsenceClasses(QWidget* parent)
    : TCustomFicheListeClasses(parent) {
  setObjectName(QStringLiteral("FicheListeAbsenceClasses"));
  PanelFenetreAbsenceClasses = new QWidget(this);
  PanelFenetreAbsenceClasses->setObjectName(QStringLiteral("PanelFenetreAbsenceClasses"));
  PanelTitreAbsenceClasses = new TXeSkinPanelTitre(PanelFenetreAbsenceClasses);
  PanelTitreAbsenceClasses->setObjectName(QStringLiteral("PanelTitreAbsenceClasses"));
  PanelTitreAbsenceClasses->SetTypeTitre(TT_Principal);
  PanelTitreAbsenceClasses->SetBoutonFermer(false);
  PanelListeAbsenceClasse = new QWidget(PanelFenetreAbsenceClasses);
  PanelListeAbsenceClasse->setObjectName(QStringLiteral("PanelListeAbsenceClasse"));
  ListeAbsenceClasses = new TXeSkinListe(PanelListeAbsenceClasse);
  ListeAbsenceClasses->setObjectName(QStringLiteral("ListeAbsenceClasses"));
  ListeAbsenceClasses->SetXeSkinData(Habillage(1));

  TitreCourt = Traduction::Traduire("FicListeClasseTitre");
  TitreLong = TitreCourt;
  TZemCustomList& interne = *ListeAbsenceClasses->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  ListeAbsenceClasses->SetScrollBars(TScrollStyle::ssVertical);
  // One row, the fixed title row, until RemplirControle sets the number of classes.
  ListeAbsenceClasses->SetRowCount(1);
  ListeAbsenceClasses->SetFixedRows(1);
  // The options are read, extended and written back, so those already set on the list are kept.
  TZemOptions zem = ListeAbsenceClasses->GetZemOptions();
  zem.Inclure(AvecMultiSelec);
  ListeAbsenceClasses->SetZemOptions(zem);
  TListOptions options = ListeAbsenceClasses->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(o);
  ListeAbsenceClasses->SetOptions(options);
  ListeAbsenceClasses->ShowHint = true;
  ListeAbsenceClasses->SetAvecBoutonDeploiement(true);
  ListeAbsenceClasses->OnBoutonDeploiementClick = [this](TXeSkinListe&) {
    ListeAbsenceClassesBoutonDeploiementClick();
  };
  // Publishes the selected classes to the displays; the flag passed is false while a cell is being
  // edited.
  ListeAbsenceClasses->SurSelection = [this](TZemCustomList&) {
    PublierClasses(!ListeAbsenceClasses->ListeInterne()->EditionEnCours());
  };
  ListeAbsenceClasses->SurTrierColonnes = [this](TXeSkinListe&, int) {
    ListeAbsenceClassesSurTrierColonnes();
  };
  ListeAbsenceClasses->SurAccederHint = [this](TXeSkinListe& l, int colonne,
                                               int ligne) -> std::string {
    const AC::TLigneClasse* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    // Looked up by column name rather than by position, then checked, since 0 stands for a column
    // without an index and has no cell to read.
    const std::uint8_t indice = WinColon::IndiceColonneClasse(l.NomColonne(colonne));
    if (!r || indice == 0 || indice >= AC::NombreColonnes) return {};
    std::string t = r->Cellules[indice].Texte;
    // Drops the leading spaces: "  3A" becomes "3A". When the text is empty or all spaces the
    // search returns npos, and the min with the size then empties it without going out of range.
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return t;
  };
  PanelFenetreAbsenceClasses->hide();
}

TFicheListeAbsenceClasses::~TFicheListeAbsenceClasses() = default;

void TFicheListeAbsenceClasses::Afficher(QWidget* parent, std::uint16_t options) {
  WinAffichage::TypeListeAffichee = 2;
  ListeAbsenceClasses->SetEditable(false);
  // Shown by name whatever the classes' sort; that sort comes back on hiding.
  std::uint8_t& tri = WinTri::Etat().Reglages.Classes[0];
  // Saved on the first display only. If Afficher ran twice without Masquer between, a second save
  // would store the name sort set below, and the user's own sort would be lost.
  if (!trie_) triAvant_ = tri;
  trie_ = true;
  tri = AC::ColNom;
  // Has to follow the change of sort, because DefinirColonnes creates the row source from that
  // setting.
  DefinirColonnes();
  PanelFenetreAbsenceClasses->setParent(parent);
  PanelTitreAbsenceClasses->SetCaption(RecupereTitre(options));
  PanelFenetreAbsenceClasses->show();
  AppliquerSelection(WinAffichage::InfosListe(3).Selection);
  // Rewrites the caption as well, with the title that fits the deployed state.
  MettreAJourBoutonComposantes();
}

void TFicheListeAbsenceClasses::DefinirColonnes() {
  ListeAbsenceClasses->SupprimerColonnes();
  // Taken by copy, so that the head count column can be swapped for the computed one without
  // changing the table.
  for (FLAC::TColonne c : FLAC::Colonnes) {
    if (c.Indice == AC::ColEff && FLAC::GereEleves()) c = FLAC::EffectifCalcule;
    // The drawing callbacks outlive this turn of the loop, so they capture these copies and not
    // the loop variable.
    const std::uint8_t indice = c.Indice;
    const std::string nom = c.Nom;
    ListeAbsenceClasses->AjouterColonne(
        c.Nom, c.Largeur,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLAC::GenreColonnes(), nom, r);
        },
        nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, ligne, indice, r);
        },
        nullptr, Traduction::Traduire(c.Bulle));
  }
  ListeAbsenceClasses->SetOrdreSaisie(1, 1);
  ListeAbsenceClasses->SetNombreTris(1);
  BrancherListe(*ListeAbsenceClasses, FLAC::GenreColonnes());
  // The setting is shared, so it is checked: 0 or a value from NombreColonnes up falls back to the
  // name.
  const std::uint8_t tri = WinTri::Etat().Reglages.Classes[0];
  lignes_ = std::make_unique<AC::TSourceClasses>(
      tri >= 1 && tri < AC::NombreColonnes ? tri : std::uint8_t{AC::ColNom}, FLAC::Options);
  RestaurerColonnes();
}

// Runs at the end of DefinirColonnes, when lignes_ can tell the sort column. Without a source the
// name is used, and a sort beyond the catalogue gives an empty column name.
void TFicheListeAbsenceClasses::RestaurerColonnes() {
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Classes);
  const std::uint8_t tri = lignes_ ? lignes_->ColonneTri() : std::uint8_t{AC::ColNom};
  RestaurerColonnesDuGenre(*ListeAbsenceClasses, FLAC::GenreColonnes(), catalogue[0],
                           tri < catalogue.size() ? catalogue[tri] : "");
}

void TFicheListeAbsenceClasses::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeAbsenceClasses, FLAC::GenreColonnes(), nullptr, taille, rect);
  // The size index counts from 0 and is held within the seven widths: 5 gives 120, and 9 is
  // brought down to 6 and gives 160. It is applied after the general column sizes so that this
  // width wins.
  const int indice = std::clamp(static_cast<int>(WinAffichage::IndiceTailleCourante), 0, 6);
  ListeAbsenceClasses->SetLargeurColonneParNom("ColClasseNom", FLAC::LargeursNom[indice]);
  PanelFenetreAbsenceClasses->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreAbsenceClassesPreResize();
}

void TFicheListeAbsenceClasses::PanelFenetreAbsenceClassesPreResize() {
  const int largeur = PanelFenetreAbsenceClasses->width();
  const int hauteur = PanelFenetreAbsenceClasses->height();
  int haut = 0;
  // isHidden tells whether the title itself was hidden, so it still gets its place while the
  // parent is not yet on screen. With a size hint of 18 the title is 22 high and the list starts
  // at 27.
  if (!PanelTitreAbsenceClasses->isHidden()) {
    const int h = std::max(PanelTitreAbsenceClasses->sizeHint().height(), 22);
    PanelTitreAbsenceClasses->setGeometry(0, 0, largeur, h);
    haut = h + 5;
  }
  PanelListeAbsenceClasse->setGeometry(0, haut, largeur, std::max(hauteur - haut, 0));
  // The list no wider than it needs.
  const int besoin = ListeAbsenceClasses->LargeurNecessaire();
  // A list needing 150 in a panel of 300 gets 150; a need of 0 means the whole width.
  ListeAbsenceClasses->setGeometry(0, 0, besoin > 0 ? std::min(largeur, besoin) : largeur,
                                   std::max(hauteur - haut, 0));
}

void TFicheListeAbsenceClasses::RemplirControle() {
  if (!lignes_) return;
  // The head counts by students are computed nowhere else before the list
  // shows them.
  WinEffectif::CalculerEffectifs();
  // Nombre is read just after, so the source must be brought up to date first.
  lignes_->Actualiser();
  ListeAbsenceClasses->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

// Works after Masquer too, since a missing source is created again. The refill runs inside
// GarderSelection, so that the selection of kind 3 is kept across the change of rows, and the
// layout follows because the needed width may have changed.
void TFicheListeAbsenceClasses::Actualiser(std::uint8_t propager) {
  if (!lignes_) DefinirColonnes();
  GarderSelection(3, [this] {
    lignes_->DefinirOptions(FLAC::Options);
    lignes_->Invalider();
    RemplirControle();
  });
  PanelFenetreAbsenceClassesPreResize();
  // Asked, the display follows the classes or parts now shown.
  PublierClasses(propager != 0);
}

void TFicheListeAbsenceClasses::Masquer() {
  // Does nothing when another kind of list is current; the source, the panel and the saved sort
  // then stay as they are.
  if (WinAffichage::GenreListeCourante() != 3) return;
  lignes_.reset();
  PanelFenetreAbsenceClasses->hide();
  if (trie_) WinTri::Etat().Reglages.Classes[0] = triAvant_;
  trie_ = false;
  // Taken back from the display, because a Qt parent deletes its children and the panel would
  // otherwise disappear with it.
  PanelFenetreAbsenceClasses->setParent(this);
}

void TFicheListeAbsenceClasses::MettreAJourBoutonComposantes() {
  ListeAbsenceClasses->SetEstDeployee(AC::ListeDeployee);
  ListeAbsenceClasses->SetBulleBoutonDeploiement(Traduction::Traduire(
      AC::ListeDeployee ? "EcranPriMasquerParties" : "EcranPriAfficherParties"));
  TitreCourt =
      Traduction::Traduire(AC::ListeDeployee ? "FicListeClasseTitreDeployee" : "FicListeClasseTitre");
  TitreLong = TitreCourt;
  PanelTitreAbsenceClasses->SetCaption(TitreCourt);
}

void TFicheListeAbsenceClasses::ListeAbsenceClassesBoutonDeploiementClick() {
  // The flag is shared, so it is flipped first: the button, the titles and the refreshed display
  // all follow its new value.
  AC::ListeDeployee = !AC::ListeDeployee;
  MettreAJourBoutonComposantes();
  if (lignes_) lignes_->DefinirOptions(FLAC::Options);
  // The list and then the display: the planning shows the parts or not.
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void TFicheListeAbsenceClasses::ListeAbsenceClassesSurTrierColonnes() {
  const std::uint8_t indice =
      WinColon::IndiceColonneClasse(ListeAbsenceClasses->GetColonneTri(1));
  if (indice < 1 || indice >= AC::NombreColonnes || !lignes_) return;
  // Written to the shared setting, yet it lasts only while the list is shown: Masquer puts back
  // the saved sort, and a new Afficher returns to the name.
  WinTri::Etat().Reglages.Classes[0] = indice;
  GarderSelection(3, [this, indice] {
    lignes_->DefinirColonneTri(indice);
    RemplirControle();
  });
}

}  // namespace zem
