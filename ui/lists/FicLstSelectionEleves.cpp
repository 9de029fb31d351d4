/*
 * Shows, docked in another list's sheet, the students found for that list's selection, as list
 * kind 4. IntegrerListeEleves creates the window and registers it; Actualiser then fills the
 * shared sort table from the current list's selection, sorts it and sizes the rows, so that a row
 * number is a rank in that table. Selecting a row goes through MemoriserSelectionEleves, which
 * designates the student and refreshes the displays. Selections cross a refill or a sort as
 * student numbers, because ranks change. RetirerListeEleves hides the window, puts the default
 * list back and releases it.
 */
#include "ui/lists/FicLstSelectionEleves.h"

#include <QEvent>
#include <QFont>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/resources/WinEleve.h"
#include "store/Traces.h"
#include "ui/controls/Canevas.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/lists/SelectionEleves.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicLstSelectionEleves {
namespace {

namespace E = WinAffEleve;
namespace S = SelectionEleves;

const Traduction::TTexte Textes[] = {
    {"FicLstSelectionElevesElevesMaj", "Élèves"},
    {"FicLstSelectionElevesHintNom", "Nom de l'élève"},
    {"FicLstSelectionElevesHintPrenom", "Prénom de l'élève"},
    {"FicLstSelectionElevesHintNaissance", "Date de naissance"},
    {"FicLstSelectionElevesHintSexe", "Sexe (F ou M)"},
    {"FicLstSelectionElevesHintClasse", "Classe de l'élève"},
    {"FicLstSelectionElevesHintMajeur", "Indique si l'élève est majeur"},
    {"FicLstSelectionElevesHintNoNation", "Numéro national de l'élève"},
    {"FicLstSelectionElevesHintGroupes", "Groupes de l'élève"},
    {"FicLstSelectionElevesHintOptions", "Options de l'élève"},
    {"WinConstTri1", "Tri 1"},
    {"WinConstTri2", "Tri 2"},
};

// Colonne is an index into NomsColonnes and Bulle the key of its hint; a null key gives an empty
// hint, as for ColFormation.
struct TColonne {
  std::uint8_t Colonne;
  const char* Bulle;
};
const TColonne Colonnes[] = {
    {E::ColNom, "FicLstSelectionElevesHintNom"},
    {E::ColPrenom, "FicLstSelectionElevesHintPrenom"},
    {E::ColNaissance, "FicLstSelectionElevesHintNaissance"},
    {E::ColSexe, "FicLstSelectionElevesHintSexe"},
    {E::ColClasse, "FicLstSelectionElevesHintClasse"},
    {E::ColMajeur, "FicLstSelectionElevesHintMajeur"},
    {E::ColNoNation, "FicLstSelectionElevesHintNoNation"},
    {E::ColFormation, nullptr},
    {E::ColGroupes, "FicLstSelectionElevesHintGroupes"},
    {E::ColOptions, "FicLstSelectionElevesHintOptions"},
};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Eleves); }

// The function static holds one owning pointer and InfosListe(4).Liste a second one while the list
// is docked, so both must let go before the window is destroyed.
std::shared_ptr<TFicheListeElevesSelection>& Fiche() {
  static std::shared_ptr<TFicheListeElevesSelection> fiche;
  return fiche;
}

// The catalogue column under a sort cursor, or the one given when the
// cursor is on no student column.
std::uint8_t ColonneTri(const TXeSkinListe& liste, int curseur, std::uint8_t defaut) {
  const std::uint8_t c = WinColon::IndiceColonneEleve(liste.GetColonneTri(curseur));
  return c != 0 ? c : defaut;
}

}  // namespace

// A second call does nothing, even with another sheet: RetirerListeEleves must come first. The
// flag is set before Afficher because Actualiser returns at once while it is false, which would
// leave the list without rows.
void IntegrerListeEleves(QWidget* feuille, std::uint16_t options) {
  if (ListeElevesIntegree) return;
  ListeElevesIntegree = true;
  Fiche() = std::make_shared<TFicheListeElevesSelection>();
  WinAffichage::InfosListe(4).Liste = Fiche();
  Fiche()->Afficher(feuille, options);
}

void RetirerListeEleves() {
  if (!ListeElevesIntegree) return;
  TypeInfosListe& infos = WinAffichage::InfosListe(4);
  // The local copy keeps the window alive during Masquer, which takes the panel back from the
  // sheet; window and panel can then be destroyed together when the last pointer goes.
  if (const std::shared_ptr<IAffichageListe> liste = infos.Liste) liste->Masquer();
  infos.Liste = infos.ListeParDefaut;
  Fiche().reset();
  ListeElevesIntegree = false;
}

TFicheListeElevesSelection* ListeIntegree() { return ListeElevesIntegree ? Fiche().get() : nullptr; }

// Stores the whole selection for kind 4 but designates one student only, that of
// LigneSelectionnee(1); with no row selected the designation is cleared. Without a sort table
// ranks mean nothing, so it returns before touching any state.
void MemoriserSelectionEleves() {
  if (!WinTri::TableTriEleves) return;
  TypeInfosListe& infos = WinAffichage::InfosListe(4);
  if (const std::shared_ptr<IAffichageListe> liste = infos.Liste) liste->RecupereSelection(infos.Selection);
  const TFicheListeElevesSelection* fiche = ListeIntegree();
  const int n = fiche ? fiche->ListeElevesSelection->NombreLignesSelectionnees() : 0;
  if (n > 0) {
    const std::uint32_t eleve = S::EleveAuRang(static_cast<std::uint32_t>(
        fiche->ListeElevesSelection->LigneSelectionnee(1)));
    WinAffichage::EleveDesigne = eleve;
    if (eleve != 0) WinEleve::Unite().AllerA(eleve);
  } else {
    WinAffichage::EleveDesigne = 0;
  }
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
}

void RendreRessourceDesignee() {
  if (WinAffichage::EleveDesigne == 0) return;
  WinAffichage::EleveDesigne = 0;
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ListeElevesIntegree = ElevesAffiches = false;
}

void Finaliser() {
  Fiche().reset();
  ListeElevesIntegree = ElevesAffiches = false;
  S::LibererTableTriEleves();
}

}  // namespace FicLstSelectionEleves

namespace FLSE = FicLstSelectionEleves;

TFicheListeElevesSelection::TFicheListeElevesSelection(QWidget* parent) : TCustomFicheListe(parent) {
  setObjectName(QStringLiteral("FicheListeElevesSelection"));
  PanelElevesSelection = new QWidget(this);
  PanelElevesSelection->setObjectName(QStringLiteral("PanelElevesSelection"));
  // The panel, not this window, is placed in the host sheet, so its resizes are watched here to
  // lay out the title and the list again.
  PanelElevesSelection->installEventFilter(this);
  PanelTitreElevesSelection = new TXeSkinPanelTitre(PanelElevesSelection);
  PanelTitreElevesSelection->setObjectName(QStringLiteral("PanelTitreElevesSelection"));
  PanelTitreElevesSelection->SetTypeTitre(TT_Principal);
  PanelTitreElevesSelection->SetBoutonFermer(false);
  PanelListeElevesSelection = new QWidget(PanelElevesSelection);
  PanelListeElevesSelection->setObjectName(QStringLiteral("PanelListeElevesSelection"));
  ListeElevesSelection = new TXeSkinListe(PanelListeElevesSelection);
  ListeElevesSelection->setObjectName(QStringLiteral("ListeElevesSelection"));
  ListeElevesSelection->SetXeSkinData(Habillage(1));
  ListeElevesSelection->SetFixedCols(0);
  ListeElevesSelection->SetZemOptions({});
  ListeElevesSelection->SetLibelleTri(1, Traduction::Traduire("WinConstTri1"));
  ListeElevesSelection->SetLibelleTri(2, Traduction::Traduire("WinConstTri2"));
  ListeElevesSelection->SurAccederInfoFantome = [](TZemCustomList&, int, int) -> std::string {
    const TypeInfosListe& infos = WinAffichage::InfosListe(4);
    if (infos.Selection.Nombre == 0) return {};
    const std::uint32_t e = infos.Selection.Valeur(1);
    return FLSE::E::NomPrenomUsuel(e);
  };
  ListeElevesSelection->SurSelection = [](TZemCustomList&) { FLSE::MemoriserSelectionEleves(); };
  ListeElevesSelection->SurTrierColonnes = [this](TXeSkinListe&, int curseurs) {
    ListeElevesSelectionSurTrierColonnes(curseurs);
  };
  ListeElevesSelection->SurParseur = [this](TZemCustomList&, const std::string& texte) {
    return ListeElevesSelectionSurParseur(texte);
  };
  ListeElevesSelection->SurTerminerEdition = [this](TZemCustomList&) { Actualiser(1); };
  PanelElevesSelection->hide();
}

TFicheListeElevesSelection::~TFicheListeElevesSelection() = default;

bool TFicheListeElevesSelection::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelElevesSelection && e->type() == QEvent::Resize) PanelElevesSelectionPreResize();
  return TCustomFicheListe::eventFilter(objet, e);
}

void TFicheListeElevesSelection::PanelElevesSelectionPreResize() {
  PanelTitreElevesSelection->setVisible(titreVisible_);
  DisposerPanneaux(*PanelElevesSelection, *PanelTitreElevesSelection, *PanelListeElevesSelection,
                   *ListeElevesSelection, 5);
}

// The panel is moved while hidden and shown once its columns and rows exist. The stored selection
// is applied last, since Actualiser can only put back the rows that were selected in the list
// before it.
void TFicheListeElevesSelection::Afficher(QWidget* parent, std::uint16_t options) {
  PanelElevesSelection->hide();
  PanelElevesSelection->setParent(parent);
  Reconstruire();
  // Bit 0 of options removes the title: 1 or 3 hides it, 0 or 2 keeps it. It is stored because the
  // resize handler sets the visibility again each time.
  titreVisible_ = (options & 1) == 0;
  PanelTitreElevesSelection->SetCaption(RecupereTitre(options));
  PanelElevesSelection->setGeometry(0, 0, parent ? parent->width() : 0, parent ? parent->height() : 0);
  PanelElevesSelection->show();
  PanelElevesSelectionPreResize();
  AppliquerSelection(WinAffichage::InfosListe(4).Selection);
}

// Columns come first because the sort in Actualiser reads the sort cursors set on them. Mode 0
// keeps it from storing a selection or refreshing the displays while the list is being built.
void TFicheListeElevesSelection::Reconstruire() {
  DefinirColonnes();
  Actualiser(0);
}

void TFicheListeElevesSelection::DefinirColonnes() {
  ListeElevesSelection->SupprimerColonnes();
  for (const FLSE::TColonne& c : FLSE::Colonnes) {
    const std::uint8_t colonne = c.Colonne;
    const std::string nom = FLSE::E::NomsColonnes[colonne];
    ListeElevesSelection->AjouterColonne(
        nom, 90,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLSE::GenreColonnes(), nom, r);
        },
        nullptr,
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // Drawn rows count from 0 and include the fixed title rows, while ranks count from 1:
          // with one fixed row, row 1 is rank 1; with two, row 2 is rank 1.
          const int rang = ligne - l.FixedRows() + 1;
          l.Canvas().EcrireTexteCellule(r, 3, 2, Texte(rang, colonne), DT_LEFT);
        },
        TProcEditionColonne(), c.Bulle ? Traduction::Traduire(c.Bulle) : std::string());
  }
  ListeElevesSelection->SetNombreTris(2);
  BrancherListe(*ListeElevesSelection, FLSE::GenreColonnes());
  RestaurerColonnes();
}

void TFicheListeElevesSelection::RestaurerColonnes() {
  WinTri::TEtatTri& etat = WinTri::Etat();
  const std::span<const char* const> noms = WinColon::Catalogue(WinColon::TTypeListe::Eleves);
  // Turns a saved index into a column name. An index beyond the catalogue gives an empty name, and
  // a name for which this list has no column is replaced by the default, so a setting for a column
  // not shown here still gives a sort.
  const auto nomDe = [&](std::uint8_t indice, const char* defaut) {
    const std::string nom = indice < noms.size() ? noms[indice] : "";
    return ListeElevesSelection->NumeroColonne(nom) >= 0 ? nom : std::string(defaut);
  };
  RestaurerColonnesDuGenre(*ListeElevesSelection, FLSE::GenreColonnes(), "ColEleveBidon",
                           nomDe(etat.Reglages.Eleves[0], "ColEleveNom"));
  ListeElevesSelection->SetColonneTri(2, nomDe(etat.Reglages.Eleves[1], "ColElevePrenom"));
  // 6 is 2 plus 4: the first and the second sort key are both computed.
  std::uint8_t afaire = 6;
  WinTri::TrierEleves(afaire, FLSE::ColonneTri(*ListeElevesSelection, 1, 1),
                      FLSE::ColonneTri(*ListeElevesSelection, 2, 2));
}

void TFicheListeElevesSelection::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeElevesSelection, FLSE::GenreColonnes(), nullptr, taille, rect);
}

std::string TFicheListeElevesSelection::Texte(int rang, std::uint8_t colonne) const {
  const std::uint32_t eleve = rang > 0 ? SelectionEleves::EleveAuRang(static_cast<std::uint32_t>(rang)) : 0;
  return eleve != 0 ? FLSE::E::TexteColonne(eleve, colonne, Now()) : std::string();
}

void TFicheListeElevesSelection::Actualiser(std::uint8_t mode) {
  if (!FLSE::ListeElevesIntegree) return;
  // Docked under another list, it is not laid out as a display: it takes
  // the font of the display size the current display was laid out in.
  if (const int taille = WinAffichage::TailleCourante.TaillePolice;
      taille > 0 && ListeElevesSelection->font().pointSize() != taille) {
    QFont police = ListeElevesSelection->font();
    police.setPointSize(taille);
    ListeElevesSelection->setFont(police);
    ListeElevesSelection->GetCanvas().Police.setPointSize(taille);
  }
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  // Taken before the table is refilled, while the ranks still match the rows: student 57 may be at
  // rank 3 now and at rank 1 afterwards, and only the number finds the student again.
  RecupereSelection(selection);
  const std::uint8_t k = WinAffichage::GenreListeCourante();
  SelectionEleves::RemplirTableTriEleves(k, WinAffichage::InfosListe(k).Selection);
  // The rows come unsorted: both keys are computed at once, so that the
  // list is in its order after every refresh.
  std::uint8_t afaire = 6;
  WinTri::TrierEleves(afaire, FLSE::ColonneTri(*ListeElevesSelection, 1, 1),
                      FLSE::ColonneTri(*ListeElevesSelection, 2, 2));
  ListeElevesSelection->InitialiserLignes(static_cast<int>(SelectionEleves::NombreLignes()), 2);
  AppliquerSelection(selection);
  Traces::LibererListe(selection);
  // The designated student is no longer listed: none is.
  if (WinAffichage::EleveDesigne != 0 && SelectionEleves::RangDeLEleve(WinAffichage::EleveDesigne) == 0)
    WinAffichage::EleveDesigne = 0;
  // Mode 0 stops at the rows; another mode also stores the selection and refreshes the displays,
  // which then follow a designation that the refill changed or cleared.
  if (mode != 0) FLSE::MemoriserSelectionEleves();
}

// The displays are refreshed while the sort table still exists, and the table is freed last. The
// panel goes back under this window so that it is not destroyed with the sheet; show undoes the
// hiding that setParent causes, without making the panel appear as long as this window is itself
// hidden.
void TFicheListeElevesSelection::Masquer() {
  PanelElevesSelection->hide();
  FLSE::RendreRessourceDesignee();
  PanelElevesSelection->setParent(this);
  PanelElevesSelection->show();
  SelectionEleves::LibererTableTriEleves();
}

void TFicheListeElevesSelection::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  const int n = ListeElevesSelection->NombreLignesSelectionnees();
  for (int i = 1; i <= n; ++i)
    if (const std::uint32_t e = SelectionEleves::EleveAuRang(
            static_cast<std::uint32_t>(ListeElevesSelection->LigneSelectionnee(i))))
      Traces::InsererTrie(e, liste);
}

// Students no longer listed have rank 0 and are skipped, so the selection can shrink after a
// refill.
void TFicheListeElevesSelection::AppliquerSelection(const TListeNumeros& liste) {
  ListeElevesSelection->ViderSelection();
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
    if (const std::uint32_t rang = SelectionEleves::RangDeLEleve(liste.Valeur(i)))
      ListeElevesSelection->SelectionnerLigne(static_cast<int>(rang));
  ListeElevesSelection->Invalider();
}

// element is a student number, returned unchanged as the resource number with resource kind 6, not
// to be confused with list kind 4. An unknown one returns false with the outputs at 0; a known one
// becomes the current student as a side effect.
bool TFicheListeElevesSelection::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                                   std::uint32_t& genre, std::uint32_t& numeroElement,
                                                   std::uint32_t& genreElement) {
  numero = numeroElement = genre = genreElement = 0;
  if (!WinEleve::Unite().Existe(element)) return false;
  numero = numeroElement = element;
  genre = genreElement = 6;
  WinEleve::Unite().AllerA(element);
  return true;
}

// Besides counting, this replaces the title that Afficher set. total covers the students of the
// base, affiches just the rows of the sort table.
void TFicheListeElevesSelection::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                                   std::int32_t& selectionnes) {
  PanelTitreElevesSelection->SetCaption(Traduction::Traduire("FicLstSelectionElevesElevesMaj"));
  total = static_cast<std::int32_t>(WinEleve::NombreDEleves());
  affiches = static_cast<std::int32_t>(SelectionEleves::NombreLignes());
  selectionnes = ListeElevesSelection->NombreLignesSelectionnees();
}

// In curseurs the value 2 stands for the first sort cursor and 4 for the second: 4 saves and
// recomputes the second key alone, 6 does both. The columns saved in the settings are those
// RestaurerColonnes reads back.
void TFicheListeElevesSelection::ListeElevesSelectionSurTrierColonnes(int curseurs) {
  if (!WinTri::TableTriEleves) return;
  WinTri::TEtatTri& etat = WinTri::Etat();
  std::uint8_t afaire = 0;
  if (curseurs & 2) {
    etat.Reglages.Eleves[0] = FLSE::ColonneTri(*ListeElevesSelection, 1, 1);
    afaire = 2;
  }
  if (curseurs & 4) {
    etat.Reglages.Eleves[1] = FLSE::ColonneTri(*ListeElevesSelection, 2, 2);
    afaire |= 4;
  }
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  WinTri::TrierEleves(afaire, etat.Reglages.Eleves[0], etat.Reglages.Eleves[1]);
  AppliquerSelection(selection);
  Traces::LibererListe(selection);
}

// A rank of 0 from RangParNom means no row and becomes -1; other ranks are returned unchanged, as
// row numbers counted from 1.
int TFicheListeElevesSelection::ListeElevesSelectionSurParseur(const std::string& texte) {
  const std::uint32_t rang = SelectionEleves::RangParNom(texte);
  return rang == 0 ? -1 : static_cast<int>(rang);
}

}  // namespace zem
