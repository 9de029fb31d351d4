/*
 * Builds the teachers list shown beside the absence displays and offers the chooser of subjects
 * for a substitute. Afficher saves the shared teachers' sort, forces the sort by name and defines
 * the columns; Actualiser then fills the rows from lignes_ and Masquer drops that source and gives
 * the sort back. Selections travel through WinAffichage::InfosListe(2), which the list both reads
 * and writes, and the first teacher in it becomes the current resource. Cell edits go through the
 * closures made by Edition, which refill the rows after a change.
 */
#include "ui/resources/replacements/FicListeAbsenceProfesseur.h"
#include "ui/resources/replacements/FicAffRecapitulatifRemplacement.h"
#include "ui/resources/replacements/FicAffRemplacement.h"
#include "model/relations/WinRelationRemplacantMatiere.h"

#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/resources/replacements/WinAffRemplacement.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace AP = WinAffProfesseur;

namespace FicListeAbsenceProfesseur {
namespace {

// Initialiser registers these texts, and the constructor and DefinirColonnes look them up by key,
// so a key renamed here must be renamed there and in Colonnes as well.
const Traduction::TTexte Textes[] = {
    {"FicListeAbsenceProfesseurTitre", "Absence Professeur"},
    {"FicListeProfesseurTitre", "Professeurs"},
    {"FicListeAbsenceProfesseurTitreLong", "Professeurs : absences et remplacements"},
    {"FicListeAbsenceProfesseurHintCivilite", "Civilité du professeur"},
    {"FicListeAbsenceProfesseurHintNom", "Nom du professeur"},
    {"FicListeAbsenceProfesseurHintDemiJourLibre", "Demi-journées d'absence"},
    {"FicListeAbsenceProfesseurHintRemplacant", "Remplaçant potentiel"},
    {"FicListeAbsenceProfesseurHintHeuresP1",
     "Heures de remplacement en priorité 1 (en rouge quand ses plages ne les couvrent pas)"},
    {"FicListeProfesseurHintTrousGlobal", "Nombre de trous"},
};

// The columns shown, in their order: the catalogue's index, name, width
// and hint.
struct TColonne {
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  const char* Bulle;
};
// Nom has to be the catalogue's name for the same Indice: cells are drawn by index, but the hint
// handler goes from the name back to the index, and RestaurerColonnes sets the editable columns by
// name.
const TColonne Colonnes[] = {
    {AP::ColProfCiv, "ColProfCiv", 42, "FicListeAbsenceProfesseurHintCivilite"},
    {AP::ColProfNom, "ColProfNom", 92, "FicListeAbsenceProfesseurHintNom"},
    {AP::ColProfAbs, "ColProfAbs", 42, "FicListeAbsenceProfesseurHintDemiJourLibre"},
    {AP::ColProfRempPotentiel, "ColProfRempPotentiel", 42, "FicListeAbsenceProfesseurHintRemplacant"},
    {AP::ColProfHeuresP1, "ColProfHeuresP1", 42, "FicListeAbsenceProfesseurHintHeuresP1"},
    {AP::ColProfTrouGlobal, "ColProfTrouGlobal", 42, "FicListeProfesseurHintTrousGlobal"},
};
// The extracted teachers, every cell read-only but those of the work group.
constexpr std::uint8_t Options = AP::OptionExtraits | AP::OptionLectureSeule;
constexpr std::uint8_t GroupeAbsences = 6;

// Titles, list wiring, column restoring and widths all take their genre from here, so that they
// address the same set of column settings.
std::uint8_t GenreColonnes() {
  return WinColon::GenreDuType(WinColon::TTypeListe::Professeurs);
}

}  // namespace

// The subjects a substitute can replace chosen beside the list: every
// subject but the default one, by label, several at once; while the
// replacement settings show a substitute, those he has already are not
// offered.
bool SelectionnerMatieres(std::vector<std::uint32_t>& matieres) {
  namespace AR = WinAffRessource;
  // Without a registered chooser nothing can be asked, and false leaves matieres untouched.
  if (!AR::ServicesModification.ChoisirPlusieurs) return false;
  std::vector<std::uint32_t> toutes;
  const TVueTable<TMatiere> vue = WinMatiere::Unite().Vue();
  if (!vue.Handle()) return false;
  const TFicheRemplacement* parametres = FicAffRemplacement::Instance;
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  // 0 means no substitute to filter by. The displayed teacher counts only while the settings
  // display is active, its instance exists, he is marked as a substitute and the current list is
  // of one of these four genres.
  const std::uint32_t remplacant =
      FicAffRemplacement::AffichageActif && parametres && parametres->EstRemplacant() &&
              (genre == 2 || genre == 3 || genre == 5 || genre == 6)
          ? parametres->ProfesseurAffiche()
          : 0;
  // The order of this walk is the order of the rows offered; toutes keeps the subject number
  // behind each row.
  for (auto c = vue.Curseur(WinMatiere::IndexLibelleCode); c.Suivant();)
    if (c.Numero() != WinMatiere::NumeroMatiereParDefaut() &&
        (remplacant == 0 || !WinRelationRemplacantMatiere::ExisteRelation(remplacant, c.Numero())))
      toutes.push_back(c.Numero());
  AR::TChoixParametre choix;
  choix.Titre = Traduction::Traduire("WinAffRemplacementSelectionMatiereRemplacant");
  choix.TexteAnnuler = Traduction::Traduire("WinAffRemplacementAnnuler");
  choix.Colonnes = {{"1", 68}, {"2", 200}};
  choix.NombreLignes = static_cast<std::uint32_t>(toutes.size());
  // The closure holds its own copy of toutes, so it does not depend on this function's local. Rows
  // are counted from 0 here, unlike in the answer below.
  choix.Texte = [toutes](std::uint32_t ligne, std::size_t colonne) -> std::string {
    const TMatiere& m = WinMatiere::Unite().Vue()[toutes[ligne]];
    return colonne == 0 ? m.Code.str() : m.Libelle.str();
  };
  const std::vector<std::uint32_t> lignes = AR::ServicesModification.ChoisirPlusieurs(choix);
  // The answer counts rows from 1: row 3 is toutes[2]. Numbers outside the list are skipped, and
  // the choices are appended to whatever matieres already holds.
  for (const std::uint32_t r : lignes)
    if (r >= 1 && r <= toutes.size()) matieres.push_back(toutes[r - 1]);
  return !lignes.empty();
}

// The texts are registered before any window is built, since the constructor translates its
// titles. The window itself is only registered as a factory, which makes a new instance at each
// call.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  AP::Services.Bip = [] { QApplication::beep(); };
  WinAffRemplacement::Services.SelectionnerMatieres = &SelectionnerMatieres;
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ABS", "PROF", "",
      {"TFicheListeAbsenceProfesseurs",
       [] { return std::make_shared<TFicheListeAbsenceProfesseurs>(); }});
}

// Only the subject chooser is unplugged; the beep service and the window registration stay in
// place.
void Finaliser() { WinAffRemplacement::Services.SelectionnerMatieres = nullptr; }

}  // namespace FicListeAbsenceProfesseur

namespace FLA = FicListeAbsenceProfesseur;

// Builds the controls once and leaves the panel hidden. No column or row source exists yet:
// Afficher, or failing that Actualiser, defines them through DefinirColonnes.
TFicheListeAbsenceProfesseurs::TFicheListeAbsenceProfesseurs(QWidget* parent)
    : TFicheListeDeProfesseurs(parent) {
  setObjectName(QStringLiteral("FicheListeAbsenceProfesseurs"));
  PanelFenetreAbsenceProfesseurs = new QWidget(this);
  PanelFenetreAbsenceProfesseurs->setObjectName(QStringLiteral("PanelFenetreAbsenceProfesseurs"));
  PanelTitreAbsenceProfesseurs = new TXeSkinPanelTitre(PanelFenetreAbsenceProfesseurs);
  PanelTitreAbsenceProfesseurs->setObjectName(QStringLiteral("PanelTitreAbsenceProfesseurs"));
  PanelTitreAbsenceProfesseurs->SetTypeTitre(TT_Principal);
  PanelTitreAbsenceProfesseurs->SetBoutonFermer(false);
  PanelListeAbsenceProfesseurs = new QWidget(PanelFenetreAbsenceProfesseurs);
  PanelListeAbsenceProfesseurs->setObjectName(QStringLiteral("PanelListeAbsenceProfesseurs"));
  ListeAbsenceProfesseurs = new TXeSkinListe(PanelListeAbsenceProfesseurs);
  ListeAbsenceProfesseurs->setObjectName(QStringLiteral("ListeAbsenceProfesseurs"));
  ListeAbsenceProfesseurs->SetXeSkinData(Habillage(1));

  TitreCourt = Traduction::Traduire("FicListeAbsenceProfesseurTitre");
  TitreLong = Traduction::Traduire("FicListeAbsenceProfesseurTitreLong");
  TZemCustomList& interne = *ListeAbsenceProfesseurs->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  ListeAbsenceProfesseurs->SetScrollBars(TScrollStyle::ssVertical);
  ListeAbsenceProfesseurs->SetRowCount(1);
  ListeAbsenceProfesseurs->SetFixedRows(1);
  TZemOptions zem = ListeAbsenceProfesseurs->GetZemOptions();
  for (TZemOption o : {AvecMultiSelec, AvecModification}) zem.Inclure(o);
  ListeAbsenceProfesseurs->SetZemOptions(zem);
  TListOptions options = ListeAbsenceProfesseurs->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(o);
  ListeAbsenceProfesseurs->SetOptions(options);
  ListeAbsenceProfesseurs->ShowHint = true;
  // A selection made while a cell is being edited is still published, but the displays are not
  // refreshed until a later publication asks for it.
  ListeAbsenceProfesseurs->SurSelection = [this](TZemCustomList&) {
    PublierSelectionProfesseurs(!ListeAbsenceProfesseurs->ListeInterne()->EditionEnCours());
  };
  ListeAbsenceProfesseurs->SurAccederHint = [this](TXeSkinListe& l, int colonne,
                                                   int ligne) -> std::string {
    // Row 0 is the title row and has no teacher, and index 0 stands for a name without a column;
    // both give an empty hint.
    const AP::TLigneProfesseur* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    const std::uint8_t indice = WinColon::IndiceColonneProfesseur(l.NomColonne(colonne));
    return r && indice != 0 ? r->Textes[indice] : std::string();
  };
  BrancherSuiteEdition(*ListeAbsenceProfesseurs);
  PanelFenetreAbsenceProfesseurs->hide();
}

TFicheListeAbsenceProfesseurs::~TFicheListeAbsenceProfesseurs() = default;

// The order matters: the sort must be set to the name before DefinirColonnes, which hands it to
// the row source, and the columns must exist before the published selection is applied.
void TFicheListeAbsenceProfesseurs::Afficher(QWidget* parent, std::uint16_t options) {
  WinAffichage::TypeListeAffichee = 1;
  ListeAbsenceProfesseurs->SetEditable(WinAffichage::GroupeDeTravailCourant ==
                                       FLA::GroupeAbsences);
  // Shown by name whatever the teachers' sort; the sort comes back on hiding.
  std::uint8_t& tri = WinTri::Etat().Reglages.Professeurs[0];
  // tri is a reference to the shared setting, so the old value has to be copied before the next
  // line overwrites it for every reader of that setting.
  triAvant_ = tri;
  tri = AP::ColProfNom;
  DefinirColonnes();
  PanelFenetreAbsenceProfesseurs->setParent(parent);
  PanelTitreAbsenceProfesseurs->SetCaption(RecupereTitre(options));
  PanelFenetreAbsenceProfesseurs->show();
  AppliquerSelection(WinAffichage::InfosListe(2).Selection);
}

// Starts from an empty set of columns, so it can be called again without doubling them. It creates
// the row source but loads no row; RemplirControle does that.
void TFicheListeAbsenceProfesseurs::DefinirColonnes() {
  ListeAbsenceProfesseurs->SupprimerColonnes();
  for (const FLA::TColonne& c : FLA::Colonnes) {
    // The drawing closures outlive this loop, so they capture the index and the name by value.
    const std::uint8_t indice = c.Indice;
    const std::string nom = c.Nom;
    ListeAbsenceProfesseurs->AjouterColonne(
        c.Nom, c.Largeur,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLA::GenreColonnes(), nom, r);
        },
        nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, indice, ligne, r);
        },
        Edition(indice), Traduction::Traduire(c.Bulle));
  }
  // A creation enters the name, then the civility.
  ListeAbsenceProfesseurs->SetOrdreSaisie(2, 1);
  ListeAbsenceProfesseurs->SetOrdreSaisie(1, 2);
  ListeAbsenceProfesseurs->SetNombreTris(1);
  BrancherListe(*ListeAbsenceProfesseurs, FLA::GenreColonnes());
  // The source receives the sort column as it is now, and a function that reads the published
  // selection when called rather than a copy taken here. The numbers in that selection are counted
  // from 1.
  lignes_ = std::make_unique<AP::TSourceProfesseurs>(
      WinTri::Etat().Reglages.Professeurs[0], FLA::Options,
      [] {
        std::vector<std::uint32_t> v;
        const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
        for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
        return v;
      });
  // Comes last because it asks the new lignes_ for its sort column.
  RestaurerColonnes();
}

// The teachers who replaced in the period, while the summary is shown.
bool TFicheListeAbsenceProfesseurs::EnGras(std::uint32_t professeur) const {
  return FicAffRecapitulatifRemplacement::EstProfesseurDuRecapitulatif(professeur);
}

// Gives the edit handler of a column, or null for a column that is not entered here. The
// substitute's mark is toggled at once without an editor; the priority-1 hours open an integer
// editor in the cell.
TProcEditionColonne TFicheListeAbsenceProfesseurs::Edition(std::uint8_t indice) {
  if (indice != AP::ColProfRempPotentiel && indice != AP::ColProfHeuresP1) return nullptr;
  return [this, indice](TZemCustomList& l, int col, int ligne, bool& continuer,
                        TypeToucheDeValidation& touche) {
    // Set first, so that each early return, in consultation mode, on a row without teacher or on
    // an abandoned entry, also ends the chain of entries.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The row is counted from the first one below the titles: with one fixed row, grid row 3 is
    // teacher row 3.
    const AP::TLigneProfesseur* r = LigneDe(ligne - l.FixedRows() + 1);
    if (!r) return;
    const std::uint32_t professeur = r->Professeur;
    if (indice == AP::ColProfRempPotentiel) {
      AP::BasculerRemplacantPotentielProfesseur(professeur);
      RemplirControle();
      return;
    }
    std::string texte = r->Textes[indice];
    // Must be read before the editor, which writes the new value into the same string.
    const bool vide = texte == "0";
    if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                          nullptr, touche, texte))
      return;
    // The entry goes on only when hours were given to a teacher who had none: an accepted change
    // from "0" to "4" continues, one from "4" to "6" stops.
    continuer = AP::ModifierHeuresP1Professeur(professeur, texte) && vide;
    RemplirControle();
  };
}

void TFicheListeAbsenceProfesseurs::RestaurerColonnes() {
  const std::span<const char* const> catalogue =
      WinColon::Catalogue(WinColon::TTypeListe::Professeurs);
  // Before the first definition and after Masquer there is no source, and the name column stands
  // in for its sort.
  const std::uint8_t tri =
      lignes_ ? lignes_->ColonneTri() : static_cast<std::uint8_t>(AP::ColProfNom);
  // A sort index beyond the catalogue gives an empty name instead of a read past its end.
  RestaurerColonnesDuGenre(*ListeAbsenceProfesseurs, FLA::GenreColonnes(), catalogue[0],
                           tri < catalogue.size() ? catalogue[tri] : "");
  // The substitute's mark and priority-1 hours are entered here all the same
  // in the absences' work group.
  const bool absences = WinAffichage::GroupeDeTravailCourant == FLA::GroupeAbsences;
  for (const char* nom : {"ColProfRempPotentiel", "ColProfHeuresP1"})
    ListeAbsenceProfesseurs->SetColonneEditableParNom(nom, absences);
}

void TFicheListeAbsenceProfesseurs::Redimensionner(TypeTailleAffichage& taille,
                                                   TRectAffichage& rect) {
  // The widths are handled before the panel is placed, and the inner layout follows because it
  // reads the panel's new size.
  AppliquerTaillesColonnes(*ListeAbsenceProfesseurs, FLA::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreAbsenceProfesseurs->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreAbsenceProfesseursPreResize();
}

// Stacks the title and the list. With a title of 22 in a panel 300 high, the list's panel starts
// at 27 and is 273 high, and the list takes 269 of it.
void TFicheListeAbsenceProfesseurs::PanelFenetreAbsenceProfesseursPreResize() {
  const int largeur = PanelFenetreAbsenceProfesseurs->width();
  const int hauteur = PanelFenetreAbsenceProfesseurs->height();
  int haut = 0;
  // isHidden tells whether the title itself was hidden; isVisible would also be false while a
  // parent is not yet shown, and the title would lose its place.
  if (!PanelTitreAbsenceProfesseurs->isHidden()) {
    const int h = std::max(PanelTitreAbsenceProfesseurs->sizeHint().height(), 22);
    PanelTitreAbsenceProfesseurs->setGeometry(0, 0, largeur, h);
    haut = h + 5;
  }
  // The floor at 0 keeps a panel shorter than its title from giving negative heights.
  PanelListeAbsenceProfesseurs->setGeometry(0, haut, largeur, std::max(hauteur - haut, 0));
  ListeAbsenceProfesseurs->setGeometry(0, 0, largeur, std::max(hauteur - haut - 4, 0));
}

void TFicheListeAbsenceProfesseurs::RemplirControle() {
  // Masquer has dropped the source, so a refill asked for while the list is hidden does nothing.
  if (!lignes_) return;
  // The source is refreshed first, because the row count given to the list is read from it.
  lignes_->Actualiser();
  ListeAbsenceProfesseurs->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

// Refills the rows while keeping the selection: it is copied before the refill and applied again
// after it. When nothing was selected, the published selection is used instead.
void TFicheListeAbsenceProfesseurs::Actualiser(std::uint8_t) {
  if (!lignes_) DefinirColonnes();
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  RemplirControle();
  AppliquerSelection(selection.Nombre != 0 ? selection : WinAffichage::InfosListe(2).Selection);
  // Released only after AppliquerSelection, which may be reading this very list.
  Traces::LibererListe(selection);
  PanelFenetreAbsenceProfesseursPreResize();
  // Publishes without refreshing the displays, since this method is itself a refresh.
  PublierSelectionProfesseurs(false);
}

void TFicheListeAbsenceProfesseurs::Masquer() {
  // When another genre of list is current, nothing is undone: the source, the panel and the forced
  // sort stay as they are.
  if (WinAffichage::GenreListeCourante() != 2) return;
  lignes_.reset();
  PanelFenetreAbsenceProfesseurs->hide();
  WinTri::Etat().Reglages.Professeurs[0] = triAvant_;
  // The panel was lent to the display's parent. Taking it back keeps Qt from deleting it together
  // with that parent, as Afficher will need it again.
  PanelFenetreAbsenceProfesseurs->setParent(this);
}

void TFicheListeAbsenceProfesseurs::PublierSelectionProfesseurs(bool actualiser) {
  // Refreshing the displays can change the selection and come back here; the flag cuts that loop.
  // It is cleared on the last line, so a return added in between must clear it too.
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(2);
  RecupereSelection(infos.Selection);
  // With no row selected, the first extracted teacher is taken: an extraction of 12 then 7 makes
  // 12 current. If both lists are empty, the current resource is left as it was.
  const TListeNumeros& source = infos.Selection.Nombre != 0 ? infos.Selection : infos.Extraction;
  if (source.Nombre != 0) {
    WinAffichage::GenreRessourceCourante = OctetDe(TGenreRessource::Professeur);
    WinAffichage::NumeroRessourceCourante = source.Valeur(1);
    WinAffichage::RessourceCouranteMultiple = false;
  }
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  publication_ = false;
}

}  // namespace zem
