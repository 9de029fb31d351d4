/*
 * Shows the planned classes as an editable list, with a second list below that spreads the
 * selected classes' head counts over their formations. The rows, their order and the selection
 * live in one object reached through Infos(); the lists hold only positions, turned into class
 * numbers through ranks counted from 1. Edits go through the column callbacks or the menu
 * operations, change the model, then refresh the displays. The free callbacks find the window
 * through a single pointer, set when it is built and cleared when it is destroyed. The column
 * callbacks depend on the number of fixed rows and on the read-only state, so the columns are
 * defined again each time the window is shown.
 */
#include "forecast/ui/FicListeClassePrev.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <array>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinMEF.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DListeClassePrev {

using Traduction::Traduire;
namespace CP = WinClassePrev;

// The list kind of the tab and the kind of the column records.
constexpr std::uint8_t GenreListe = 15;
constexpr std::uint8_t GenreColonnes = 28;

// The window's constructor joins the eight Infos texts in order into one rich text. A paragraph
// opened in one entry may close in a later one: the one opened in Infos3 ends in Infos5, so these
// entries must keep their order and their tags when edited.
const Traduction::TTexte TextesListeClassePrev[] = {
    {"FicListeClassePrevTitreListeClasse", "Classes prévisionnelles"},
    {"FicListeClassePrevTitreListeRepartition", "Répartition des effectifs"},
    {"FicListeClassePrevCreationCourt", "Nouvelle"},
    {"FicListeClassePrevCreationLong", "Nouvelle classe prévisionnelle"},
    {"FicListeClassePrevHintColNom", "Nom de la classe prévisionnelle"},
    {"FicListeClassePrevHintColMef", "Formations (MEF) suivies par les élèves de la classe"},
    {"FicListeClassePrevHintColEffectif", "Effectif de la classe"},
    {"FicListeClassePrevHintColNiveau", "Niveau de la classe"},
    {"FicListeClassePrevInfos1", "<p><b>Classes prévisionnelles</b></p>"},
    {"FicListeClassePrevInfos2", "<p>Préparez ici les classes de l'année prochaine.</p>"},
    {"FicListeClassePrevInfos3", "<p>Tapez le nom d'une classe sur la ligne "},
    {"FicListeClassePrevInfos4", "<i>Nouvelle</i> puis validez avec Entrée : "},
    {"FicListeClassePrevInfos5", "la fenêtre des formations s'ouvre.</p>"},
    {"FicListeClassePrevInfos6", "<p>Cochez les formations (MEF) que suivront ses élèves "},
    {"FicListeClassePrevInfos7", "et saisissez l'effectif de la classe dans chacune.</p>"},
    {"FicListeClassePrevInfos8",
     "<p>Ses services sont alors créés d'après les matières des formations.</p>"},
};

using TLargeurs = TCustomFicheListe::TLargeurs;
// The four columns, their base width, hint and widths by display size.
struct TColonne {
  const char* Nom;
  int Largeur;
  const char* Bulle;
  TLargeurs Largeurs;
  // Alignment of the class rows only; titles are centred whatever this says.
  std::uint32_t Format;
};
const TColonne Colonnes[] = {
    {"ColNom", 100, "FicListeClassePrevHintColNom",
     {110, 120, 120, 130, 140, 150, 180, 180, 180, 180}, DT_LEFT},
    {"ColMef", 70, "FicListeClassePrevHintColMef",
     {110, 120, 120, 130, 140, 150, 180, 180, 180, 180}, DT_LEFT},
    {"ColEffectif", 40, "FicListeClassePrevHintColEffectif",
     {50, 50, 50, 60, 70, 70, 80, 80, 80, 80}, DT_RIGHT},
    {"ColNiveau", 40, "FicListeClassePrevHintColNiveau",
     {50, 50, 50, 60, 70, 70, 80, 80, 80, 80}, DT_LEFT},
};

// The plain drawing and editing functions have no window of their own and go through this pointer,
// so each one tests it for null before use or relies on a test already made.
TFicheListeClassePrev* fenetre = nullptr;

TInfosAffichageClassePrev& Infos() { return WinAffClassePrev::Infos(); }

// The creation row is the last fixed row: with two fixed rows, row 0 is the title and row 1 the
// creation row. In read-only mode there is one fixed row, so this matches the title row; no
// editing callback is installed then.
bool LigneCreation(const TZemCustomList& l, int ligne) { return ligne == l.FixedRows() - 1; }
// Turns a grid row into a class number. With two fixed rows, row 2 gives 2 - 2 + 1 = rank 1, while
// the creation row gives rank 0. Title rows would go below zero and are brought back to 0 before
// the conversion to an unsigned rank. Callers treat a class number of 0 as no class.
std::uint32_t ClasseDeLigne(const TZemCustomList& l, int ligne) {
  return Infos().ClasseAuRang(static_cast<std::size_t>(std::max(ligne - l.FixedRows() + 1, 0)));
}

std::string TexteColonne(const std::string& nom, std::uint32_t classe) {
  if (nom == "ColNom") return CP::NomClassePrev(classe);
  if (nom == "ColMef") return CP::TexteMEFClassePrev(classe);
  if (nom == "ColEffectif") return CP::TexteEffectifClassePrev(classe);
  if (nom == "ColNiveau") return CP::TexteNiveauClassePrev(classe);
  return {};
}

const char* CleTitre(const std::string& nom) {
  if (nom == "ColNom") return "WinAffClassePrevColNom";
  if (nom == "ColMef") return "WinAffClassePrevColMef";
  if (nom == "ColEffectif") return "WinAffClassePrevColEff";
  if (nom == "ColNiveau") return "WinAffClassePrevColNiv";
  return nullptr;
}

// The canvas is reached by reference and is used for the other cells too, so the font is put back
// after the bold title. A column without a title key gets an empty title.
void DessinerTitre(TZemCustomList& l, const std::string& nom, const QRect& r) {
  TCanevas& cv = l.Canvas();
  const QFont avant = cv.Police;
  cv.Police.setBold(true);
  const char* cle = CleTitre(nom);
  cv.EcrireTexteCellule(r, 3, 2, cle ? Traduire(cle) : std::string(), DT_CENTER);
  cv.Police = avant;
}

// After a change the list refreshes itself; the other displays follow.
void Apres() { WinAffichage::ActualiserAffichage(false, 0, 0, 1); }

// A class's name typed on the creation row or over its cell.
void EditerNom(TZemCustomList& l, int col, int ligne, bool& chainer,
               TypeToucheDeValidation& touche) {
  chainer = false;
  const bool creation = LigneCreation(l, ligne);
  const std::uint32_t classe = creation ? 0 : ClasseDeLigne(l, ligne);
  // A row without a class has nothing to rename; only the creation row may go on with class 0.
  if (!creation && classe == 0) return;
  std::string texte = creation ? std::string() : CP::NomClassePrev(classe);
  const bool modification = (l.EtatEdition() & eeModification) != 0;
  // Abandoned typing and an empty name both end here, with nothing created or renamed and no
  // chaining to the next column.
  if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 16, true, false, nullptr,
                                        touche, texte) ||
      texte.empty())
    return;
  using R = TInfosAffichageClassePrev::TRefusNom;
  if (creation) {
    // A refused name stops before the current number is read, as that number would not be the one
    // of a new class.
    if (Infos().CreerClasse(texte) != R::Aucun) return;
    // The new class's number is kept in DerniereCreee because the creation row itself has no
    // class: EditerMef, chained next on the same row, finds the class there. The selection is set
    // before the refresh, which saves it and applies it again to the rebuilt rows.
    const std::uint32_t nouvelle = CP::Unite().NumeroCourant();
    if (fenetre) {
      fenetre->DerniereCreee = nouvelle;
      Infos().DefinirSelection({nouvelle});
      fenetre->Actualiser(0);
    }
    Apres();
  } else if (Infos().RenommerClasse(classe, texte) != R::Aucun) {
    return;
  }
  // The creation goes on to the class's formations.
  if (!modification && (creation || touche == tvTabulationAvant)) {
    // Chaining leads from ColNom to ColMef, the first and second columns in the entry order set by
    // DefinirColonnes. After a creation it happens whatever key ended the typing; after a rename
    // only with the forward tab, and not when the edit was started as a modification.
    chainer = true;
    touche = tvRetour;
  }
}

// On the creation row, works on the class just created, whose existence is checked again since it
// may have gone since. On other rows the ligne parameter serves only for that test: the dialog
// opens on the whole selection, which may hold several classes.
void EditerMef(TZemCustomList& l, int, int ligne, bool& chainer, TypeToucheDeValidation&) {
  chainer = false;
  if (LigneCreation(l, ligne)) {
    // The class just made on the creation row.
    const std::uint32_t classe = fenetre ? fenetre->DerniereCreee : 0;
    if (classe == 0 || !CP::Unite().Existe(classe)) return;
    if (FicSelectionMefClassePrev::ChoisirMefsClasse(classe)) {
      Infos().Signaler();
      Apres();
    }
    return;
  }
  FicListeClassePrev::AffecterMef();
}

// A head count is stored per formation, so it can be typed in the cell only when the class follows
// exactly one. With none or several, the formations dialog opens on the selection instead.
void EditerEffectif(TZemCustomList& l, int col, int ligne, bool& chainer,
                    TypeToucheDeValidation& touche) {
  chainer = false;
  if (LigneCreation(l, ligne)) return;
  const std::uint32_t classe = ClasseDeLigne(l, ligne);
  if (classe == 0) return;
  if (WinRelationClassePrevMef::NombreDeMEFDeLaClassePrev(classe) != 1) {
    FicListeClassePrev::AffecterMef();
    return;
  }
  // Five digits: a formation's head count goes up to 65535.
  std::string texte = IntToStr(CP::EffectifClassePrev(classe));
  if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 5, true, false, nullptr,
                                        touche, texte) ||
      texte.empty())
    return;
  // Text that is not a number counts as 0. Five digits allow up to 99999, so the value is brought
  // into range: 70000 is stored as 65535. The displays are refreshed only when the change is
  // accepted.
  if (Infos().ModifierEffectif(classe, std::clamp(StrToIntDef(texte, 0), 0, 65535))) Apres();
}

void EditerNiveau(TZemCustomList& l, int, int ligne, bool& chainer,
                  TypeToucheDeValidation& touche) {
  chainer = false;
  if (LigneCreation(l, ligne) || ClasseDeLigne(l, ligne) == 0) return;
  // The level applies to the whole selection, not just to this row. The key becomes tvRetour only
  // when a level was chosen; otherwise the key received is left as it was.
  if (FicListeClassePrev::AffecterNiveau()) touche = tvRetour;
}

// Any name other than the first three gets the level editor, so a column added to Colonnes needs
// its own case here as well as in TexteColonne and CleTitre.
TProcEditionColonne Edition(const std::string& nom) {
  if (nom == "ColNom") return &EditerNom;
  if (nom == "ColMef") return &EditerMef;
  if (nom == "ColEffectif") return &EditerEffectif;
  return &EditerNiveau;
}

// The distribution list: the formation's code and planned head count, red
// when the selected classes' head counts do not make it; a class's head
// count, grey where it does not follow the formation.
const TLigneMefClassePrev* LigneRepartition(const TZemCustomList& l, int ligne) {
  // The returned pointer aims into the rows of the current distribution. ConstruireRepartition
  // replaces that object, so the pointer must not be kept beyond the drawing of a cell.
  const TMefsClassesPrev* t = fenetre ? fenetre->Repartition() : nullptr;
  const int r = ligne - l.FixedRows();
  if (!t || r < 0 || r >= static_cast<int>(t->Lignes.size())) return nullptr;
  return &t->Lignes[static_cast<std::size_t>(r)];
}

void DessinerMefRepartition(TZemCustomList& l, int, int ligne, TListZemDrawState,
                            const QRect& r) {
  const TLigneMefClassePrev* m = LigneRepartition(l, ligne);
  TCanevas& cv = l.Canvas();
  // The background is filled first because the two texts below share the cell and are written
  // without one; a text that painted its own background could cover the other.
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  cv.RemplirRect(r);
  if (!m) return;
  const TMEF* mef = WinMEF::Unite().Vue().Si(m->NumeroMEF);
  if (!mef) return;
  const TColor avant = cv.CouleurPolice;
  // The window and its distribution need no new test here: LigneRepartition returns a row only
  // when both exist.
  if (fenetre->Repartition()->EffectifEnDesaccord(*m)) cv.CouleurPolice = clRed;
  // The code keeps to the first 100 pixels, or to the whole cell if it is narrower, which leaves
  // the right side of the 150-pixel column to the head count.
  cv.EcrireTexteCelluleSansFond(QRect(r.left(), r.top(), std::min(100, r.width()), r.height()), 3,
                                2, mef->Code.str(), DT_LEFT);
  cv.EcrireTexteCelluleSansFond(r, 3, 2, IntToStr(mef->EffectifMEF), DT_RIGHT);
  cv.CouleurPolice = avant;
}

void DessinerClasseRepartition(TZemCustomList& l, int col, int ligne, TListZemDrawState,
                               const QRect& r) {
  const TLigneMefClassePrev* m = LigneRepartition(l, ligne);
  const TMefsClassesPrev* t = fenetre ? fenetre->Repartition() : nullptr;
  TCanevas& cv = l.Canvas();
  const int k = col;  // column 0 is the formation's
  if (!m || !t || k < 1 || k > static_cast<int>(t->Classes().size())) {
    cv.CouleurPinceau = clWhite;
    cv.RemplirRect(r);
    return;
  }
  // Column 1 is the class at index 0. A negative head count means the class does not follow this
  // formation and the cell is greyed; a head count of 0 is a real value and is written as 0.
  const std::int32_t e = m->EffectifDe(t->Classes()[static_cast<std::size_t>(k - 1)]);
  if (e < 0) {
    cv.CouleurPinceau = 0xE1E1E1;
    cv.RemplirRect(r);
    return;
  }
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  cv.EcrireTexteCellule(r, 3, 2, IntToStr(e), DT_RIGHT);
}

void DessinerTitreRepartition(TZemCustomList& l, int col, int, TListZemDrawState, const QRect& r) {
  const TMefsClassesPrev* t = fenetre ? fenetre->Repartition() : nullptr;
  TCanevas& cv = l.Canvas();
  std::string texte;
  // Column 0, the formations' one, keeps an empty title.
  if (t && col >= 1 && col <= static_cast<int>(t->Classes().size()))
    texte = CP::NomClassePrev(t->Classes()[static_cast<std::size_t>(col - 1)]);
  const QFont avant = cv.Police;
  cv.Police.setBold(true);
  cv.EcrireTexteCellule(r, 3, 1, texte, DT_CENTER);
  cv.Police = avant;
}

}  // namespace DListeClassePrev

namespace DLC = DListeClassePrev;

// ---- The shared part

void TCustomFicheListeClassesPrevisionnelles::RecupereSelection(TListeNumeros& liste) {
  // Brings the list's selected lines into the shared selection, then copies that selection into
  // liste. Without a list, the shared selection is left alone and still copied, so liste is filled
  // in both cases.
  TXeSkinListe* l = RecupereListe();
  if (l) {
    std::vector<std::uint32_t> classes;
    // The rows in display order.
    std::vector<int> lignes;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) lignes.push_back(l->LigneSelectionnee(i));
    // The selected lines are sorted so that the shared selection follows the display, whatever
    // order the user clicked in. They are used directly as ranks, without ClasseDeLigne's
    // fixed-row shift, and those that match no class are dropped.
    std::sort(lignes.begin(), lignes.end());
    for (const int r : lignes)
      if (const std::uint32_t c = DLC::Infos().ClasseAuRang(static_cast<std::size_t>(r))) classes.push_back(c);
    DLC::Infos().DefinirSelection(classes);
  }
  Traces::ViderListe(liste);
  // The output list is ordered by class number, unlike the shared selection: classes 9 then 4 on
  // screen come out as 4 then 9.
  for (const std::uint32_t c : DLC::Infos().Selection) Traces::InsererTrie(c, liste);
}

// The selection applied is the shared one; the list passed in is ignored. Classes without a row
// have rank 0 and are skipped, so a deleted class does no harm here.
void TCustomFicheListeClassesPrevisionnelles::AppliquerSelection(const TListeNumeros&) {
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  l->ViderSelection();
  for (const std::uint32_t c : DLC::Infos().Selection)
    if (const std::size_t r = DLC::Infos().RangDeLaClasse(c)) l->SelectionnerLigne(static_cast<int>(r));
  l->Invalider();
}

void TCustomFicheListeClassesPrevisionnelles::RecupereCompteurs(std::int32_t& total,
                                                               std::int32_t& affiches,
                                                               std::int32_t& selectionnes) {
  // No filter applies to this list, so the total and the number displayed are the same.
  total = affiches = static_cast<std::int32_t>(DLC::Infos().NombreLignes());
  selectionnes = static_cast<std::int32_t>(DLC::Infos().Selection.size());
}

std::int32_t TCustomFicheListeClassesPrevisionnelles::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  for (std::size_t r = 1; r <= DLC::Infos().NombreLignes(); ++r) tableau.Ajouter(DLC::Infos().ClasseAuRang(r));
  return tableau.NombreElements();
}

// ---- The window

TFicheListeClassePrev::TFicheListeClassePrev(QWidget* parent)
    : TCustomFicheListeClassesPrevisionnelles(parent) {
  setObjectName(QStringLiteral("FicheListeClassePrev"));
  PanelFenetreClassePrev = new QWidget(this);
  PanelFenetreClassePrev->setObjectName(QStringLiteral("PanelFenetreClassePrev"));
  PanelListeClassePrev = new QWidget(PanelFenetreClassePrev);
  PanelListeClassePrev->setObjectName(QStringLiteral("PanelListeClassePrev"));
  PanelTitreListeClassePrev = new TXeSkinPanelTitre(PanelListeClassePrev);
  PanelTitreListeClassePrev->setObjectName(QStringLiteral("PanelTitreListeClassePrev"));
  ListeClassePrev = new TXeSkinListe(PanelListeClassePrev);
  ListeClassePrev->setObjectName(QStringLiteral("ListeClassePrev"));
  ListeClassePrev->SetXeSkinData(Habillage(1));
  PreparerListeRessources(*ListeClassePrev, Traduction::Traduire("FicListeClassePrevCreationCourt"),
                          Traduction::Traduire("FicListeClassePrevCreationLong"), std::string());
  ListeClassePrev->SetAvecBoutonCle(false);
  XehtmlLiteInfos = new QLabel(PanelFenetreClassePrev);
  XehtmlLiteInfos->setObjectName(QStringLiteral("XehtmlLiteInfos"));
  XehtmlLiteInfos->setTextFormat(Qt::RichText);
  XehtmlLiteInfos->setWordWrap(true);
  XehtmlLiteInfos->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  XehtmlLiteInfos->setMargin(8);
  XehtmlLiteInfos->setAutoFillBackground(true);
  std::string infos;
  for (const char* cle : {"FicListeClassePrevInfos1", "FicListeClassePrevInfos2",
                          "FicListeClassePrevInfos3", "FicListeClassePrevInfos4",
                          "FicListeClassePrevInfos5", "FicListeClassePrevInfos6",
                          "FicListeClassePrevInfos7", "FicListeClassePrevInfos8"})
    infos += Traduction::Traduire(cle);
  XehtmlLiteInfos->setText(VersQString(infos));
  PanelListeEffectif = new QWidget(PanelFenetreClassePrev);
  PanelListeEffectif->setObjectName(QStringLiteral("PanelListeEffectif"));
  PanelTitreListeEffectif = new TXeSkinPanelTitre(PanelListeEffectif);
  PanelTitreListeEffectif->setObjectName(QStringLiteral("PanelTitreListeEffectif"));
  PanelTitreListeEffectif->SetCaption(Traduction::Traduire("FicListeClassePrevTitreListeRepartition"));
  ListeEffectif = new TXeSkinListe(PanelListeEffectif);
  ListeEffectif->setObjectName(QStringLiteral("ListeEffectif"));
  ListeEffectif->SetXeSkinData(Habillage(1));
  TitreLong = Traduction::Traduire("FicListeClassePrevTitreListeClasse");
  TitreCourt = Traduction::Traduire("FicListeClassePrevTitreListeClasse");
  PanelFenetreClassePrev->hide();
  // The rows' object tells the window of its changes.
  DLC::Infos().SurChangement = [this] { Actualiser(0); };
  // Focus goes to the inner list, and only when the outer one can be seen and used.
  DLC::Infos().SurFocus = [this] {
    if (ListeClassePrev->isVisible() && ListeClassePrev->isEnabled())
      ListeClassePrev->ListeInterne()->setFocus();
  };
  DLC::fenetre = this;
}

TFicheListeClassePrev::~TFicheListeClassePrev() {
  // Another window may have been built since and have taken over the pointer and both callbacks;
  // they are then its own and must stay. Otherwise they are cleared, as the callbacks hold this
  // window's address.
  if (DLC::fenetre == this) {
    DLC::fenetre = nullptr;
    DLC::Infos().SurChangement = nullptr;
    DLC::Infos().SurFocus = nullptr;
  }
}

void TFicheListeClassePrev::Afficher(QWidget* parent, std::uint16_t options) {
  PanelFenetreClassePrev->hide();
  PanelFenetreClassePrev->setParent(parent ? parent : this);
  PanelTitreListeClassePrev->SetCaption(RecupereTitre(options));
  PanelTitreListeClassePrev->SetBoutonFermer(false);
  // Columns come before the refresh, since the refresh fills rows whose meaning depends on the
  // number of fixed rows set there.
  DefinirColonnes();
  Actualiser(0);
  PanelFenetreClassePrev->show();
}

void TFicheListeClassePrev::DefinirColonnes() {
  TXeSkinListe& l = *ListeClassePrev;
  l.SupprimerColonnes();
  const bool consultation = WinFichier::EnConsultation();
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecMultiSelec);
  for (TZemOption x : {AvecSuppression, AvecCreation, AvecModification})
    consultation ? o.Exclure(x) : o.Inclure(x);
  l.SetZemOptions(o);
  // Read-only mode has the title row alone; otherwise the creation row is added below it.
  // LigneCreation and ClasseDeLigne both count from this value, so it must stay in step with the
  // options above.
  l.SetFixedRows(consultation ? 1 : 2);
  std::vector<DLC::TLargeurs> largeurs;
  for (const DLC::TColonne& c : DLC::Colonnes) {
    const std::string nom = c.Nom;
    const std::uint32_t format = c.Format;
    TProcDessinColonne creation;
    if (nom == "ColNom")
      creation = [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
        // The "new" label is not drawn while a name is being typed on the creation row, nor in
        // read-only mode, where that row does not exist.
        if (WinFichier::EnConsultation() || li.EtatEdition() == eeCreation) return;
        TCanevas& cv = li.Canvas();
        const QFont avant = cv.Police;
        const TColor couleur = cv.CouleurPolice;
        cv.Police.setBold(true);
        cv.CouleurPolice = 0x800000;
        cv.EcrireTexteCellule(r, 2, 2, Traduction::Traduire("FicListeClassePrevCreationCourt"), DT_LEFT);
        cv.Police = avant;
        cv.CouleurPolice = couleur;
      };
    // The callbacks capture the name and the format by value because they are called long after
    // this loop has ended. In read-only mode an empty procedure is passed in place of the editor.
    l.AjouterColonne(
        nom, c.Largeur,
        [nom](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
          DLC::DessinerTitre(li, nom, r);
        },
        creation,
        [nom, format](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          const std::uint32_t classe = DLC::ClasseDeLigne(li, ligne);
          li.Canvas().EcrireTexteCellule(r, 2, 2, classe ? DLC::TexteColonne(nom, classe) : std::string(),
                                         format);
        },
        consultation ? TProcEditionColonne() : DLC::Edition(nom), Traduction::Traduire(c.Bulle));
    // One set of widths per column, in the order the columns were added.
    largeurs.push_back(c.Largeurs);
  }
  RedefinirTaillesColonnes(l, DLC::GenreColonnes, largeurs);
  l.SetOrdreSaisie(l.NumeroColonne("ColNom"), 1);
  l.SetOrdreSaisie(l.NumeroColonne("ColMef"), 2);
  l.SetNombreTris(1);
  l.SetColonneTri(1, FicListeClassePrev::ColonneTri());
  l.SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
  BrancherListe(l, DLC::GenreColonnes);
  // Selection changes during a cell edit are ignored: handling them would rebuild the distribution
  // and refresh the other displays in the middle of the typing.
  l.SurSelection = [this](TZemCustomList& li) {
    if (!li.EditionEnCours()) ListeClassePrevSurSelection();
  };
  l.SurSuppression = [this](TZemCustomList&) {
    if (WinFichier::EnConsultation()) return;
    // The selection is read from the list first, so that the deletion acts on the lines now
    // selected and not on an older state.
    RecupereSelection(WinAffichage::InfosListe(DLC::GenreListe).Selection);
    if (DLC::Infos().SupprimerSelection()) DLC::Apres();
  };
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { Trier(); };
  l.SurAccederInfoFantome = [](TZemCustomList& li, int, int r) {
    const std::uint32_t c = DLC::ClasseDeLigne(li, r);
    return c ? WinClassePrev::NomClassePrev(c) : std::string();
  };
  l.SurAccederHint = [](TXeSkinListe& li, int colonne, int ligne) -> std::string {
    // Here the line is used directly as a rank, whereas the callback just above receives a grid
    // row and goes through ClasseDeLigne. A negative line becomes rank 0.
    const std::uint32_t c = DLC::Infos().ClasseAuRang(static_cast<std::size_t>(std::max(ligne, 0)));
    if (!c) return {};
    const std::string nom = li.NomColonne(colonne);
    return nom == "ColEffectif" ? std::string() : DLC::TexteColonne(nom, c);
  };
  DefinirColonnesRepartition();
}

// The columns are removed and built again on each call because there is one per selected class.
// Their names, numbered from 1, are used again by PanelFenetreClassePrevPreResize to set their
// widths.
void TFicheListeClassePrev::DefinirColonnesRepartition() {
  TXeSkinListe& l = *ListeEffectif;
  l.SupprimerColonnes();
  // The list receives a plain pointer to an object the window owns, so this must run again each
  // time repartition_ is replaced.
  l.SetObjetAssocie(repartition_.get());
  l.AjouterColonne("ColMef", 150, &DLC::DessinerTitreRepartition, {}, &DLC::DessinerMefRepartition, {}, "");
  const std::size_t n = repartition_ ? repartition_->Classes().size() : 0;
  for (std::size_t k = 1; k <= n; ++k)
    l.AjouterColonne(Format("ColEffectifClasse%d", static_cast<std::int64_t>(k)), 70,
                     &DLC::DessinerTitreRepartition, {}, &DLC::DessinerClasseRepartition, {}, "");
  l.SetFixedRows(1);
  // The formations' column is frozen only when at least one class column follows it.
  l.SetFixedCols(n >= 1 ? 1 : 0);
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  l.SetScrollBars(TScrollStyle::ssBoth);
  l.SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
  l.InitialiserLignes(repartition_ ? static_cast<int>(repartition_->Lignes.size()) : 0, 2, 0);
}

void TFicheListeClassePrev::ConstruireRepartition() {
  // The assignment destroys the previous distribution. The columns are then rebuilt to point to
  // the new one, and the layout comes last because its height depends on the new rows.
  repartition_ = std::make_unique<TMefsClassesPrev>(DLC::Infos().Selection,
                                                    TMefsClassesPrev::ModeClassesDonnees);
  DefinirColonnesRepartition();
  PanelFenetreClassePrevPreResize();
}

void TFicheListeClassePrev::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeClassePrev, DLC::GenreColonnes, nullptr, taille, rect);
  PanelFenetreClassePrev->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreClassePrevPreResize();
}

void TFicheListeClassePrev::PanelFenetreClassePrevPreResize() {
  const int largeur = PanelFenetreClassePrev->width(), hauteur = PanelFenetreClassePrev->height();
  // The distribution at the bottom, as high as its rows need (at most 100).
  int basse = 0;
  if (repartition_ && !repartition_->Lignes.empty()) {
    // With a 22-pixel title and rows needing 80, the lower part takes 22 + 80 + 5 = 107; in a
    // 600-pixel window the classes then get 600 - 107 - 5 = 488. Rows needing 250 are cut to 100,
    // the rest being reached by scrolling.
    const int titre = std::max(PanelTitreListeEffectif->sizeHint().height(), 22);
    basse = titre + std::min(ListeEffectif->HauteurNecessaire(), 100) + 5;
  }
  PanelListeEffectif->setVisible(basse > 0);
  const int largeurClasses = std::min(ListeClassePrev->LargeurNecessaire() + 2, largeur);
  const int haute = std::max(hauteur - basse - (basse > 0 ? 5 : 0), 0);
  PanelListeClassePrev->setGeometry(0, 0, largeurClasses, haute);
  DisposerPanneaux(*PanelListeClassePrev, *PanelTitreListeClassePrev, *PanelListeClassePrev,
                   *ListeClassePrev, 5);
  // The sizes set from here on come after DisposerPanneaux and so have the last word on the panel,
  // its title and its list.
  PanelListeClassePrev->setGeometry(0, 0, largeurClasses, haute);
  {
    const int h = std::max(PanelTitreListeClassePrev->sizeHint().height(), 22);
    PanelTitreListeClassePrev->setGeometry(0, 0, largeurClasses, h);
    ListeClassePrev->setGeometry(0, h + 5, largeurClasses, std::max(haute - h - 5, 0));
  }
  if (basse > 0) {
    PanelListeEffectif->setGeometry(0, hauteur - basse, largeurClasses, basse);
    const int h = std::max(PanelTitreListeEffectif->sizeHint().height(), 22);
    PanelTitreListeEffectif->setGeometry(0, 0, largeurClasses, h);
    ListeEffectif->setGeometry(0, h + 5, largeurClasses, std::max(basse - h - 5, 0));
    // The classes' columns share the width beside the formations' by
    // quarters, the first taking the remainder.
    const std::size_t n = repartition_->Classes().size();
    if (n > 0) {
      // 150 is the width given to the formations' column. With a 505-pixel viewport, 351 remain: a
      // quarter is 87, the first class gets 87 + 3 = 90 and the others 87. The division is by four
      // whatever the number of classes, so fewer leave a gap and more overflow into scrolling; no
      // column goes below 20.
      const int libre = std::max(ListeEffectif->ListeInterne()->viewport()->width() - 150 - 4, 0);
      const int quart = libre / 4;
      for (std::size_t k = 1; k <= n; ++k)
        ListeEffectif->SetLargeurColonneParNom(
            Format("ColEffectifClasse%d", static_cast<std::int64_t>(k)),
            std::max(k == 1 ? quart + libre % 4 : quart, 20));
    }
  }
  PlacerInfos();
}

void TFicheListeClassePrev::PlacerInfos() {
  // Over the empty part of the list, below its rows, while fewer than two
  // planned classes exist (the default one counts).
  const bool visible = WinClassePrev::NombreDeClassesPrev() < 2;
  if (!visible) {
    XehtmlLiteInfos->hide();
    return;
  }
  const int hautRangees = ListeClassePrev->HauteurNecessaire();
  // This rectangle is relative to PanelListeClassePrev, while the text is a child of
  // PanelFenetreClassePrev. The two agree only because the former is placed at 0, 0 in the latter;
  // moving that panel would need a conversion here.
  const QRect zone = ListeClassePrev->geometry();
  const int haut = zone.top() + hautRangees + 2;
  // Under 40 pixels of free height the text is hidden rather than squeezed.
  if (zone.bottom() - haut < 40) {
    XehtmlLiteInfos->hide();
    return;
  }
  XehtmlLiteInfos->setGeometry(zone.left() + 2, haut, std::max(zone.width() - 4, 0),
                               zone.bottom() - haut - 2);
  XehtmlLiteInfos->show();
  XehtmlLiteInfos->raise();
}

void TFicheListeClassePrev::Actualiser(std::uint8_t) {
  TInfosAffichageClassePrev& infos = DLC::Infos();
  // The selection is copied, not referenced, so that it survives the refilling of the rows. It is
  // set again once they are filled and sorted, since ranks are only right from then on.
  const std::vector<std::uint32_t> selection = infos.Selection;
  infos.Remplir(0);
  infos.SetModeTri(TInfosAffichageClassePrev::ModeDeColonne(FicListeClassePrev::ColonneTri()));
  ListeClassePrev->InitialiserLignes(static_cast<int>(infos.NombreLignes()), 2, 0);
  infos.DefinirSelection(selection);
  AppliquerSelection(WinAffichage::InfosListe(DLC::GenreListe).Selection);
  // Reading the selection back from the list leaves in it only the classes that still have a row.
  // The distribution is built after this, so that it does not include a class that has gone.
  RecupereSelection(WinAffichage::InfosListe(DLC::GenreListe).Selection);
  ConstruireRepartition();
  ListeClassePrev->Invalider();
  ListeEffectif->Invalider();
}

void TFicheListeClassePrev::Masquer() {
  PanelFenetreClassePrev->hide();
  // The panel comes back under this window, because Qt destroys children along with their parent
  // and the host could go first.
  PanelFenetreClassePrev->setParent(this);
}

void TFicheListeClassePrev::Trier() {
  const std::string colonne = ListeClassePrev->GetColonneTri(1);
  // An empty column name keeps the previous sort.
  if (!colonne.empty()) FicListeClassePrev::ColonneTri() = colonne;
  // The selection is taken as classes before sorting and put back afterwards: the sort changes the
  // ranks, so lines left selected would point to other classes.
  RecupereSelection(WinAffichage::InfosListe(DLC::GenreListe).Selection);
  DLC::Infos().SetModeTri(TInfosAffichageClassePrev::ModeDeColonne(FicListeClassePrev::ColonneTri()));
  AppliquerSelection(WinAffichage::InfosListe(DLC::GenreListe).Selection);
}

void TFicheListeClassePrev::ListeClassePrevSurSelection() {
  RecupereSelection(WinAffichage::InfosListe(DLC::GenreListe).Selection);
  // The first selected class in display order becomes the current one; an empty selection leaves
  // the current position unchanged.
  if (!DLC::Infos().Selection.empty())
    DLC::Infos().AllerAuRang(DLC::Infos().RangDeLaClasse(DLC::Infos().Selection.front()));
  ConstruireRepartition();
  ListeEffectif->Invalider();
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
}

namespace FicListeClassePrev {

TFicheListeClassePrev* FenetreCourante() { return DLC::fenetre; }

// Returned by reference so that callers can assign it. The value outlives the window, which is how
// a reopened list finds its last sort, until Finaliser resets it.
std::string& ColonneTri() {
  static std::string colonne = "ColNom";
  return colonne;
}

bool AffecterNiveau() {
  if (WinFichier::EnConsultation() || DLC::Infos().Selection.empty()) return false;
  // The chooser opens at the middle of the list, 20 pixels below its top, or at the mouse pointer
  // when the list is not visible.
  QPoint ou = QCursor::pos();
  if (DLC::fenetre && DLC::fenetre->ListeClassePrev->isVisible())
    ou = DLC::fenetre->ListeClassePrev->mapToGlobal(QPoint(DLC::fenetre->ListeClassePrev->width() / 2, 20));
  std::uint32_t niveau = 0;
  if (!FicListeMEF::ChoisirNiveau(DLC::fenetre, ou, niveau)) return false;
  // The result tells whether a level was chosen, not whether a class changed: true is returned
  // even when this call changes nothing and no refresh follows.
  if (DLC::Infos().AppliquerNiveau(niveau)) DLC::Apres();
  return true;
}

bool AffecterMef() {
  if (WinFichier::EnConsultation() || DLC::Infos().Selection.empty()) return false;
  if (!FicSelectionMefClassePrev::ChoisirMefsClasses(DLC::Infos().Selection)) return false;
  DLC::Infos().Signaler();
  DLC::Apres();
  return true;
}

void Initialiser() {
  // The texts are added before the window is registered, since its constructor translates several
  // of them.
  Traduction::AjouterTextes(DLC::TextesListeClassePrev);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "PREV", "CLASSEPREV", "",
      {"TFicheListeClassePrev", [] { return std::make_shared<TFicheListeClassePrev>(); }});
  namespace CM = WinCommandesMenus;
  CM::DefinirOperation("TInfosAffichageClassePrev.ToutSelectionner",
                       [](std::int32_t) { DLC::Infos().ToutSelectionner(); });
  CM::DefinirOperation("TInfosAffichageClassePrev.SupprimerSelection", [](std::int32_t) {
    // The menu entry stays callable in read-only mode, so the test is made here, as it is in the
    // list's own deletion callback. The two assignment operations make it in the functions they
    // call.
    if (!WinFichier::EnConsultation() && DLC::Infos().SupprimerSelection()) DLC::Apres();
  });
  CM::DefinirOperation("TInfosAffichageClassePrev.AffecterNiveau",
                       [](std::int32_t) { AffecterNiveau(); });
  CM::DefinirOperation("TInfosAffichageClassePrev.ModifierSelection",
                       [](std::int32_t) { AffecterMef(); });
}

void Finaliser() {
  namespace CM = WinCommandesMenus;
  // These names must match those defined in Initialiser, so an operation added there needs its
  // entry here too.
  for (const char* nom :
       {"TInfosAffichageClassePrev.ToutSelectionner", "TInfosAffichageClassePrev.SupprimerSelection",
        "TInfosAffichageClassePrev.AffecterNiveau", "TInfosAffichageClassePrev.ModifierSelection"})
    CM::DefinirOperation(nom, nullptr);
  ColonneTri() = "ColNom";
  DLC::fenetre = nullptr;
}

}  // namespace FicListeClassePrev
}  // namespace zem
