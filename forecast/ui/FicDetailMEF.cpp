/*
 * Shows the services of the displayed formations in a fourteen-column list and lets the user edit
 * them in place. The rows live in WinDetailMEF and the list holds none of its own data: its
 * drawing, editing and hint callbacks fetch a row by number when they need it. A successful edit
 * runs through a D:: function, marks the base as modified, then calls Remplir, which rebuilds the
 * rows, restores the selection, applies the visible columns, lays the window out and updates the
 * buttons. Sorting, hiding unused services and choosing columns call Remplir without a rebuild.
 * Read-only mode is tested before each change to the services. The selection pop-ups at the top
 * are also exported at the end for use elsewhere.
 */
#include "forecast/ui/FicDetailMEF.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/FicPanelZEMMessage.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace D = WinDetailMEF;
using Traduction::Traduire;

// The texts are found by key, so a key must be spelled exactly as in the column table and in the
// Traduire calls, FicDetailMEFHinColDureeReduiteETA included. The hyphen and space in "Pondé-
// ration" let the title break over two lines in its narrow column, as titles of that group are
// drawn with DT_WORDBREAK.
const Traduction::TTexte TextesFicDetailMEF[] = {
    {"FicDetailMEFTitre", "Services"},
    {"WinConstMEFs", "formations"},
    {"FicDetailMefPrvMatiere", "Matière"},
    {"FicDetailMefPrvDisciplineMatiere", "Discipline"},
    {"FicDetailMefPrvEffectif", "Effectif"},
    {"FicDetailMefPrvPonderation", "Pondé- ration"},
    {"FicDetailMefPrvME", "ME"},
    {"FicDetailMefPrvClas", "Clas."},
    {"FicDetailMefPrvMnMx", "Mn/Mx"},
    {"FicDetailMefPrvDdb", "Ddb."},
    {"FicDetailMEFRed", "Réd."},
    {"FicDetailMEFElRed", "Él./gr."},
    {"FicDetailMefEleveCourt", "Élève"},
    {"FicDetailMefPrvETABLISSEMENT", "ÉTABLISSEMENT"},
    {"FicDetailMEFHintColActivationDetail", "Service utilisé ou non (un clic sur le titre : tous)"},
    {"FicDetailMEFHintColMatiereDetail", "Matière du service"},
    {"FicDetailMEFHintColDisciplineDetail", "Discipline du service"},
    {"FicDetailMEFHintColEffectifReel", "Effectif du service"},
    {"FicDetailMEFHintColPonderationDetail", "Pondération du service"},
    {"FicDetailMEFHintColModaliteDetail", "Modalité d'élection"},
    {"FicDetailMEFHintColDureeEnseigneeGEP", "Durée en classe entière du programme"},
    {"FicDetailMEFHintColDureeMinMaxGEP", "Durées minimum et maximum du programme"},
    {"FicDetailMEFHintColDureeDedoubleeGEP", "Durée dédoublée du programme"},
    {"FicDetailMEFHintColDureeEnseigneeETA", "Durée en classe entière de l'établissement"},
    {"FicDetailMEFHintColDureeDedoubleeETA", "Durée dédoublée de l'établissement"},
    {"FicDetailMEFHinColDureeReduiteETA", "Durée en groupe réduit de l'établissement"},
    {"FicDetailMEFHintColEffectifParGroupe", "Nombre d'élèves par groupe"},
    {"FicDetailMEFHintColDureeEnseigneeEleve", "Durée pour un élève"},
    {"FicDetailMEFCreationCourt", "Nouvelle"},
    {"FicDetailMEFCreationLong", "Nouvelle matière dans les formations affichées"},
    {"FicDetailMEFCreer", "Créer un sous-service"},
    {"FicDetailMEFDetailler", "Détailler en sous-services"},
    {"FicDetailMEFSupprimer", "Supprimer les services inutilisés"},
    {"FicDetailMefPrvMasquerServicesInut", "Masquer les services inutilisés"},
    {"FicDetailMEFParametrageListeService", "Paramétrage de la liste des services"},
    {"FicDetailMEFChoisirColonnes", "Choisissez les colonnes à afficher :"},
    {"FicDetailMEFCBPonderation", "Pondération"},
    {"FicDetailMEFCBModalite", "Modalité d'élection"},
    {"FicDetailMEFCBHeuresGEP", "Heures %s (programme)"},
    {"FicDetailMefPrvAfficherServicesInut", "Afficher les services inutilisés"},
    {"FicDetailMEFConfirmerSuppression", "Voulez-vous supprimer les services inutilisés :"},
    {"FicDetailMEFMEFsSelectionnes", "des formations sélectionnées"},
    {"FicDetailMEFTousLesMEFs", "de toutes les formations"},
    {"FicDetailMEFDureeMinimum", "Durée minimum"},
    {"FicDetailMEFDureeMaximum", "Durée maximum"},
    {"FicCoursDuree", "Durée"},
    {"FicRessoDisciplines", "Disciplines"},
    {"FicDetailMEFMatieres", "Matières"},
    {"FicDetailMefEffectifMatiereSuperieure",
     "L'effectif de la matière dépasse celui de la formation"},
};

// The columns: name, width at creation, hint, lower title.
struct TColonne {
  // The name is the column's identity: widths, visibility, sorting and hints go through it, and
  // some callbacks compare it with a literal. Renaming a column means changing those literals too.
  const char* Nom;
  // Only a starting value: Disposer replaces it at each layout with the width for the display
  // size.
  int Largeur;
  const char* Bulle;
  // A text key, null for the activation column, whose title is a drawn disc; the title procedure
  // returns before it would translate the null.
  const char* Titre;
};
// The order must follow the D::Col... numbers, because the same index picks an entry here and is
// compared with those constants in the callbacks.
constexpr TColonne Colonnes[D::NombreColonnes] = {
    {"ColActivationDetail", 26, "FicDetailMEFHintColActivationDetail", nullptr},
    {"ColMatiereDetail", 80, "FicDetailMEFHintColMatiereDetail", "FicDetailMefPrvMatiere"},
    {"ColDisciplineMatiere", 80, "FicDetailMEFHintColDisciplineDetail",
     "FicDetailMefPrvDisciplineMatiere"},
    {"ColEffectif", 80, "FicDetailMEFHintColEffectifReel", "FicDetailMefPrvEffectif"},
    {"ColPonderationDetail", 50, "FicDetailMEFHintColPonderationDetail",
     "FicDetailMefPrvPonderation"},
    {"ColModaliteDetail", 20, "FicDetailMEFHintColModaliteDetail", "FicDetailMefPrvME"},
    {"ColDureeEnseigneeGEP", 40, "FicDetailMEFHintColDureeEnseigneeGEP", "FicDetailMefPrvClas"},
    {"ColDureeMinMaxGEP", 80, "FicDetailMEFHintColDureeMinMaxGEP", "FicDetailMefPrvMnMx"},
    {"ColDureeDedoubleeGEP", 40, "FicDetailMEFHintColDureeDedoubleeGEP", "FicDetailMefPrvDdb"},
    {"ColDureeEnseigneeETA", 40, "FicDetailMEFHintColDureeEnseigneeETA", "FicDetailMefPrvClas"},
    {"ColDureeDedoubleETA", 40, "FicDetailMEFHintColDureeDedoubleeETA", "FicDetailMefPrvDdb"},
    {"ColDureeReduiteTA", 40, "FicDetailMEFHinColDureeReduiteETA", "FicDetailMEFRed"},
    {"ColEffectifParGroupe", 80, "FicDetailMEFHintColEffectifParGroupe", "FicDetailMEFElRed"},
    {"ColDureeEnseigneeEleve", 40, "FicDetailMEFHintColDureeEnseigneeEleve",
     "FicDetailMefEleveCourt"},
};

// Widths by display size (1 to 7) and the width the display needs.
constexpr std::array<int, 7> LargeurActivation = {20, 20, 20, 20, 20, 20, 20};
// In these tables the first entry is display size 1 and the last size 7; read them through
// IndiceTaille, never with the raw size.
constexpr std::array<int, 7> LargeurMatiere = {80, 90, 130, 150, 165, 180, 220};
constexpr std::array<int, 7> LargeurDiscipline = {30, 70, 76, 90, 110, 130, 120};
constexpr std::array<int, 7> LargeurModalite = {30, 30, 30, 30, 30, 30, 30};
constexpr std::array<int, 7> LargeurMinMax = {30, 70, 76, 80, 80, 80, 80};
constexpr std::array<int, 7> LargeurAutre = {60, 43, 43, 47, 52, 52, 52};
// Not the sum of the column widths. At size 1 the fourteen columns add up to 20 + 80 + 30 + 30 +
// 30 + 9 × 60 = 730, against 350 here, so Disposer has to shrink columns when the window only gets
// this width.
constexpr std::array<int, 7> LargeurNecessaire = {350, 400, 570, 700, 810, 840, 950};

// Brings any size into 1 to 7, then makes it zero-based: 0 gives 0, 4 gives 3 and 9 gives 6, so
// the seven-entry tables are never read out of bounds.
std::size_t IndiceTaille(std::int32_t taille) {
  return static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1);
}

// The default case serves nine columns: the two headcounts, the weighting, and the durations other
// than minimum and maximum.
int LargeurColonne(int colonne, std::int32_t taille) {
  const std::size_t i = IndiceTaille(taille);
  switch (colonne) {
    case D::ColActivation: return LargeurActivation[i];
    case D::ColMatiere: return LargeurMatiere[i];
    case D::ColDiscipline: return LargeurDiscipline[i];
    case D::ColModalite: return LargeurModalite[i];
    case D::ColDureesMinMax: return LargeurMinMax[i];
    default: return LargeurAutre[i];
  }
}

// A value chosen from labelled values in the program's selection pop-up
// (a text typed over the rows goes to the first row it begins, case aside);
// false when cancelled.
bool ChoisirDansMenu(QWidget*, const std::string& titre,
                     const std::vector<std::pair<std::string, std::uint32_t>>& choix,
                     std::uint32_t& valeur) {
  namespace AR = WinAffRessource;
  // With no chooser installed or nothing to choose, this counts as a cancel and valeur keeps its
  // content.
  if (!AR::ServicesModification.Choisir || choix.empty()) return false;
  AR::TChoixParametre c;
  c.Titre = titre;
  c.Colonnes = {{"1", 220}};
  c.NombreLignes = static_cast<std::uint32_t>(choix.size());
  // Rows are asked for from zero, whereas the parser and the chooser's result count from one. Both
  // callbacks hold choix by reference, so they must not be called once this function has returned.
  c.Texte = [&choix](std::uint32_t ligne, std::size_t) {
    return ligne < choix.size() ? choix[ligne].first : std::string();
  };
  // Returns the row number plus one, 0 when no row begins with the text. An empty text matches the
  // first row, since it begins every string.
  c.Parseur = [&choix](const std::string& texte) -> std::uint32_t {
    const auto minuscule = [](char x) {
      // The cast matters because char may be signed: É (0xC9) would be negative and miss the range
      // test. As unsigned it becomes 0xE9, that is é. 0xD7 is left out because it is the
      // multiplication sign and has no small letter.
      const auto u = static_cast<unsigned char>(x);
      // The capitals of Windows-1252, accented ones too, are 32 below their
      // small letters.
      return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7) ? u + 32 : u;
    };
    for (std::size_t i = 0; i < choix.size(); ++i) {
      const std::string& t = choix[i].first;
      // The length test must come first: it keeps std::equal from reading past the end of a row
      // shorter than the typed text.
      if (t.size() >= texte.size() &&
          std::equal(texte.begin(), texte.end(), t.begin(),
                     [&](char x, char y) { return minuscule(x) == minuscule(y); }))
        return static_cast<std::uint32_t>(i + 1);
    }
    return 0;
  };
  const std::uint32_t r = AR::ServicesModification.Choisir(c);
  // The result counts from one and 0 means cancelled; a number beyond the list is refused too, so
  // valeur is written only for a real row.
  if (r == 0 || r > choix.size()) return false;
  valeur = choix[r - 1].second;
  return true;
}

// Offers the durations from zero up, in steps of one place of the timetable. With 4 places an hour
// the step is 15 minutes and k runs from 0 to 96, so the last choice is 1440 minutes. A setting of
// 0 or less is raised to 1, which avoids a division by zero.
bool ChoisirDuree(QWidget* parent, const char* titre, std::uint32_t& minutes) {
  const std::int32_t parHeure = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  const std::uint32_t pas = static_cast<std::uint32_t>(60 / parHeure);
  std::vector<std::pair<std::string, std::uint32_t>> choix;
  for (std::uint32_t k = 0; k <= static_cast<std::uint32_t>(parHeure) * 24; ++k)
    choix.emplace_back(TCustomTime::MinutesEnChaine(static_cast<std::int32_t>(k * pas)), k * pas);
  return ChoisirDansMenu(parent, Traduire(titre), choix, minutes);
}

// Lists the subjects in the order of the label and code index, without the default subject, which
// therefore can't be picked here.
bool ChoisirMatiere(QWidget* parent, std::uint32_t& matiere) {
  std::vector<std::pair<std::string, std::uint32_t>> choix;
  const auto vue = WinMatiere::Unite().Vue();
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  for (auto k = vue.Curseur(WinMatiere::IndexLibelleCode); k.Suivant();)
    if (k.Numero() != defaut) {
      // The label comes first because the pop-up matches typed text against the start of the row;
      // the code in brackets tells apart subjects with the same label.
      std::string t = k->Libelle.str();
      t += " (";
      t += k->Code.str();
      t += ")";
      choix.emplace_back(t, k.Numero());
    }
  return ChoisirDansMenu(parent, Traduire("FicDetailMEFMatieres"), choix, matiere);
}

// The discipline, weighting and election modality: the program's choosers.
bool ChoisirDiscipline(QWidget*, std::uint32_t& discipline) { return WinPrApp::ChoisirDiscipline(discipline); }

// Weighting 0 is treated like a cancel, even when the chooser accepted it. Callers must go by the
// result, not by the content of ponderation.
bool ChoisirPonderation(QWidget*, std::uint32_t& ponderation) {
  return WinPrApp::ChoisirPonderation(ponderation) && ponderation != 0;
}

bool ChoisirModalite(QWidget*, std::uint32_t& modalite) {
  // The chooser works on a byte, so the value is capped before it is narrowed: 300 becomes 5,
  // where a plain cast would give 44. On cancel, modalite is left as it was.
  std::uint8_t m = static_cast<std::uint8_t>(std::min<std::uint32_t>(modalite, 5));
  if (!WinPrApp::ChoisirModalite(m)) return false;
  modalite = m;
  return true;
}

// Sub-services are written smaller than the list.
int TaillePoliceSousService() { return WinAffichage::PolicesLarges ? 8 : 6; }

// Sets weight, slant and size together, because the canvas keeps its font from one cell to the
// next: a cell drawn after a sub-service would otherwise stay small and italic. Italic also
// selects the sub-service size.
void Gras(TZemCustomList& l, bool gras, bool italique = false) {
  QFont f = l.Canvas().Police;
  f.setBold(gras);
  f.setItalic(italique);
  // A Qt font sized in pixels reports a point size of -1, which setPointSize does not accept,
  // hence the minimum of 1.
  f.setPointSize(italique ? TaillePoliceSousService() : std::max(l.font().pointSize(), 1));
  l.Canvas().Police = f;
}

// An activation mark of our own: a green disc for a service used, a grey
// ring for one switched off.
void DessinerActivation(TZemCustomList& l, const QRect& r, bool desactivee) {
  TCanevas& c = l.Canvas();
  // The diameter is at most 12 and leaves 2 pixels on each side. In a cell of 26 by 20 it is
  // min(22, 16, 12) = 12, and the disc starts 7 pixels from the left and 4 from the top, so it is
  // centred both ways. In a cell too small for it nothing is drawn.
  const int d = std::min({r.width() - 4, r.height() - 4, 12});
  if (d <= 2) return;
  const QRect rond(r.left() + 2 + (r.width() - 4 - d) / 2, r.top() + 2 + (r.height() - 4 - d) / 2,
                   d, d);
  // The brush keeps the disc's colour after the call, so a cell's background has to be filled
  // before this function runs.
  c.CouleurPinceau = desactivee ? clWhite : static_cast<TColor>(0x00A000);
  c.RemplirRect(QRect(rond.left() + 2, rond.top() + 2, d - 4, d - 4));
  c.Cadre3D(rond, desactivee ? clGray : static_cast<TColor>(0x006000),
            desactivee ? clGray : static_cast<TColor>(0x006000));
}

}  // namespace

// Builds the widgets as children of one another, so Qt deletes them with the window. The list must
// exist before DeclarerColonnes, which fills it with callbacks that reach back into this object.
TFicheDetailMEF::TFicheDetailMEF(QWidget* parent) : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("FicDetailMEFTitre")));
  PanelFondDetailMef = new TXeSkinPanel(this);
  PanelFondDetailMef->setObjectName(QStringLiteral("PanelFondDetailMef"));
  DefinirPanneauPrincipal(PanelFondDetailMef);
  PanelFenetreDetailMef = new QWidget(PanelFondDetailMef);
  PanelFenetreDetailMef->setObjectName(QStringLiteral("PanelFenetreDetailMef"));
  PanelFondTitreMef = new TXeSkinPanelTitre(PanelFenetreDetailMef);
  PanelFondTitreMef->setObjectName(QStringLiteral("PanelFondTitreMef"));
  PanelFondTitreMef->SetBoutonFermer(false);
  PanelFondTitreMef->SetCaption("Détail de");
  ListeDetailMef = new TXeSkinListe(PanelFenetreDetailMef);
  ListeDetailMef->setObjectName(QStringLiteral("ListeDetailMef"));
  ListeDetailMef->SetXeSkinData(Habillage(1));
  BtnMasquerInutiles = new TXeFlatBoutonImage(PanelFondTitreMef);
  BtnMasquerInutiles->setObjectName(QStringLiteral("BtnMasquerInutiles"));
  BtnMasquerInutiles->ChargerGlyphe("BoutonLigneActive");
  // These two buttons hang on the outer panel, not on PanelFenetreDetailMef, because Disposer
  // places them below that inner panel.
  BtnCreerSousService = new TXebsSkinButton(PanelFondDetailMef);
  BtnCreerSousService->setObjectName(QStringLiteral("BtnCreerSousService"));
  BtnSupprimer = new TXebsSkinButton(PanelFondDetailMef);
  BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
  BtnSupprimer->SetCaption(Traduire("FicDetailMEFSupprimer"));
  // The lambdas drop the checked flag that clicked sends. Passing this as the context makes Qt cut
  // the connection when the window is destroyed.
  QObject::connect(BtnMasquerInutiles, &QAbstractButton::clicked, this,
                   [this] { BasculerInutilises(); });
  QObject::connect(BtnCreerSousService, &QAbstractButton::clicked, this,
                   [this] { CreerSousServices(); });
  QObject::connect(BtnSupprimer, &QAbstractButton::clicked, this, [this] { SupprimerInutilises(); });
  ListeDetailMef->SetAvecBoutonCle(true);
  ListeDetailMef->SetBulleBoutonCle(Traduire("FicDetailMEFParametrageListeService"));
  ListeDetailMef->OnBoutonCleClick = [this](TXeSkinListe&) { ChoisirColonnes(); };
  TZemCustomList& interne = *ListeDetailMef->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  ListeDetailMef->SetScrollBars(TScrollStyle::ssVertical);
  ListeDetailMef->SetLibelleCreationCourt(Traduire("FicDetailMEFCreationCourt"));
  ListeDetailMef->SetLibelleCreationLong(Traduire("FicDetailMEFCreationLong"));
  // The options are read, extended and written back, so those the list already had are kept.
  TListOptions options = ListeDetailMef->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(o);
  ListeDetailMef->SetOptions(options);
  ListeDetailMef->ShowHint = true;
  DeclarerColonnes();
  PanelFondDetailMef->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  // Hidden at first; Remplir shows the panel once the window is attached and there are formations
  // to display.
  PanelFondDetailMef->setVisible(false);
  RemplacerInstance(FicDetailMEF::FicheDetailMEF);
}

TFicheDetailMEF::~TFicheDetailMEF() {
  // Another instance may have taken this place in the meantime, so the pointer is cleared only if
  // it still designates this window.
  if (FicDetailMEF::FicheDetailMEF == this) FicDetailMEF::FicheDetailMEF = nullptr;
}

const TLigneDetailMEF* TFicheDetailMEF::LigneDe(const TZemCustomList& l, int ligne) const {
  if (ligne < l.FixedRows()) return nullptr;
  return D::Ligne(static_cast<std::size_t>(ligne - l.FixedRows() + 1));
}

// Gives each column its procedures for the title, the creation row, the cells and the editing. The
// columns are removed first, so a second call would not double them.
void TFicheDetailMEF::DeclarerColonnes() {
  TXeSkinListe& liste = *ListeDetailMef;
  liste.SupprimerColonnes();
  for (int i = 0; i < D::NombreColonnes; ++i) {
    const TColonne& c = Colonnes[i];
    // Captured by value in the callbacks, which run long after the loop has ended.
    const std::uint8_t colonne = static_cast<std::uint8_t>(i);
    TProcDessinColonne titre = [this, colonne](TZemCustomList& l, int, int ligne,
                                               TListZemDrawState, const QRect& r) {
      if (ligne > 1) return;
      TCanevas& cv = l.Canvas();
      Gras(l, true);
      cv.CouleurPolice = clBlack;
      // The columns up to the election modality have one title over both title rows. It is drawn
      // from row 0 in a rectangle made taller by the height of row 1; row 1 then draws nothing, so
      // as not to cover it.
      if (colonne <= D::ColModalite) {
        if (ligne != 0) return;
        QRect deux = r;
        deux.setBottom(r.bottom() + l.GetRowHeights(1));
        if (colonne == D::ColActivation) {
          cv.CouleurPinceau = l.Canvas().CouleurPinceau;
          DessinerActivation(l, deux, false);
          return;
        }
        cv.EcrireTexteCellule(deux, 1, 1, Traduire(Colonnes[colonne].Titre),
                              DT_CENTER | DT_VCENTER | DT_WORDBREAK);
        return;
      }
      if (ligne == 1) {
        cv.EcrireTexteCellule(r, 1, 1, Traduire(Colonnes[colonne].Titre), DT_CENTER);
        return;
      }
      // The upper row: the programme's and the establishment's groups.
      const bool gep = colonne <= D::ColDureeDedoubleeGEP;
      // Each column of a group draws the same group title, centred on the width of the whole
      // group, so that the pieces join across the cells. For widths 40, 80 and 40, the middle cell
      // extends its rectangle by 41 on each side, the extra pixel being the line between two
      // columns.
      const int premiere = gep ? D::ColDureeClasseGEP : D::ColDureeClasseEtab;
      const int derniere = gep ? D::ColDureeDedoubleeGEP : D::ColDureeEleve;
      QRect large = r;
      for (int k = premiere; k < colonne; ++k)
        large.setLeft(large.left() - ListeDetailMef->LargeurColonneParNom(Colonnes[k].Nom) - 1);
      for (int k = colonne + 1; k <= derniere; ++k)
        large.setRight(large.right() + ListeDetailMef->LargeurColonneParNom(Colonnes[k].Nom) + 1);
      cv.EcrireTexteCellule(large, 1, 1, gep ? std::string("GEP") : Traduire("FicDetailMefPrvETABLISSEMENT"),
                            DT_CENTER);
    };
    // Left empty for all columns but the subject, the only one with something to write in the
    // creation row.
    TProcDessinColonne creation;
    if (colonne == D::ColMatiere)
      creation = [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        if (WinFichier::EnConsultation()) return;
        TCanevas& cv = l.Canvas();
        // The font and colour are put back afterwards, since the canvas is shared with the cells
        // drawn next.
        const QFont avant = cv.Police;
        const TColor couleur = cv.CouleurPolice;
        cv.Police.setBold(true);
        cv.CouleurPolice = 0x800000;
        cv.EcrireTexteCellule(r, 2, 2, Traduire("FicDetailMEFCreationCourt"), DT_LEFT);
        cv.Police = avant;
        cv.CouleurPolice = couleur;
      };
    // Draws one cell: the formation band first, then background and font, then either the
    // activation mark or the text. The canvas state set at each step is what the following drawing
    // call uses, so the order counts.
    TProcDessinColonne cellule = [this, colonne](TZemCustomList& l, int, int ligne,
                                                 TListZemDrawState etat, const QRect& r) {
      const TLigneDetailMEF* x = LigneDe(l, ligne);
      if (!x) return;
      TCanevas& cv = l.Canvas();
      const bool selection = etat.Contient(gdSelected);
      // Subject 0 marks a formation's heading row; it carries no service values, so the procedure
      // must end here. The name goes in the subject column and the other cells write an empty text
      // to continue the band.
      if (x->Matiere == 0) {
        // A formation's row: one band.
        if (!selection) cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), 6);
        Gras(l, true);
        cv.CouleurPolice = clWhite;
        cv.EcrireTexteCellule(r, 2, 2, colonne == D::ColMatiere ? x->Nom.str() : std::string(),
                              DT_LEFT);
        return;
      }
      const TColor secondaire = TXeSkinListe::CouleurSecondaire(&l);
      const TColor niveau = TXeSkinListe::CouleurDeNiveau(&l, 1, 2);
      // The first match wins: a disabled service looks disabled even if it is split into
      // sub-services or the cell is in the subject column. On a selected row the brush is not
      // touched, so the selection colour remains.
      TColor fond = clWhite;
      if (x->Desactivee)
        fond = secondaire;
      else if (x->ADesSousServices)
        fond = niveau;
      else if (colonne == D::ColMatiere)
        fond = niveau;
      else if (colonne == D::ColEffectif && x->RangMEF == 0)
        fond = secondaire;
      if (!selection) cv.CouleurPinceau = fond;
      Gras(l, false, x->EstSousService);
      if (colonne == D::ColActivation) {
        // A sub-service gets a plain filled cell with no disc.
        if (x->EstSousService) {
          if (!selection) cv.CouleurPinceau = secondaire;
          cv.RemplirRect(r);
          return;
        }
        cv.RemplirRect(r);
        DessinerActivation(l, r, x->Desactivee);
        return;
      }
      std::string texte = D::Texte(*x, colonne);
      // A service split into sub-services shows only its subject, its discipline and the three
      // programme durations. The other values are entered on its sub-services, so they are blanked
      // here, and the edit procedure refuses them too.
      if (x->ADesSousServices && colonne != D::ColMatiere && colonne != D::ColDiscipline &&
          colonne != D::ColDureeClasseGEP && colonne != D::ColDureesMinMax &&
          colonne != D::ColDureeDedoubleeGEP)
        texte.clear();
      if (!selection) {
        cv.CouleurPolice = clBlack;
        // RangMEF is a position in the formations' code index, not a record number, so it is
        // converted before the headcount is read. Rank 0 means no single formation, and no
        // comparison is made then.
        const std::int32_t effectifMEF =
            x->RangMEF ? WinMEF::EffectifMEF(Xi::NumeroAuRang(WinMEF::Unite().Handle(), x->RangMEF,
                                                               WinMEF::IndexCodes))
                       : 0;
        // Red warns of a service larger than its formation: 28 pupils against 25 is red, 25
        // against 25 stays black. It also marks a group size that differs among the services
        // gathered on the row.
        if ((colonne == D::ColEffectif && x->RangMEF && effectifMEF < x->Effectif) ||
            (colonne == D::ColEffectifParGroupe &&
             x->EffectifParGroupe == D::EffectifsDifferents))
          cv.CouleurPolice = clRed;
      }
      const std::uint32_t format = colonne == D::ColMatiere || colonne == D::ColDiscipline ? DT_LEFT
                                   : colonne == D::ColModalite                            ? DT_CENTER
                                                                                          : DT_RIGHT;
      cv.EcrireTexteCellule(r, 2, 2, texte, format);
    };
    TProcEditionColonne edition;
    // The duration for one pupil gets no edit procedure, so it can't be typed.
    if (i != D::ColDureeEleve)
      edition = [this, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                                TypeToucheDeValidation& touche) {
        // Set before any test, so that each early return leaves it false.
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        // The creation row is the last fixed row, just above the first service: row 2 when 3 rows
        // are fixed. Only its subject cell reacts, and the new subject goes to all the displayed
        // formations.
        if (ligne == l.FixedRows() - 1) {
          std::uint32_t matiere = 0;
          if (colonne == D::ColMatiere && ChoisirMatiere(&l, matiere) &&
              D::AjouterMatiere(matiere, WinPrevisionnel::MEFsAffiches()) > 0) {
            WinFichier::SignalerBaseModifiee();
            Remplir(true, true);
          }
          return;
        }
        const TLigneDetailMEF* trouvee = LigneDe(l, ligne);
        // A formation's heading row has no relations, hence nothing to edit.
        if (!trouvee || trouvee->Relations.empty()) return;
        // A copy rather than the pointer: the pop-ups stay open for a while, and a refill in the
        // meantime can rebuild the rows the pointer leads to.
        const TLigneDetailMEF x = *trouvee;
        bool change = false;
        // Activation is handled before the test on disabled services, since this click is also how
        // a disabled one is switched back on. Every other column is closed for a disabled or split
        // service.
        if (colonne == D::ColActivation) {
          change = D::BasculerActivation(x);
        } else if (x.Desactivee || x.ADesSousServices) {
          return;
        } else {
          std::uint32_t v = 0;
          switch (colonne) {
            case D::ColMatiere:
              // Only a sub-service can change subject; on an ordinary service the cell does
              // nothing.
              if (x.EstSousService && ChoisirMatiere(&l, v))
                change = D::ModifierValeur(x, D::TValeurDetail::Matiere, v);
              break;
            case D::ColDiscipline:
              if (ChoisirDiscipline(&l, v)) change = D::ModifierValeur(x, D::TValeurDetail::Discipline, v);
              break;
            case D::ColEffectif:
            case D::ColEffectifParGroupe: {
              // Without a formation's rank the headcount is not open to typing, so the procedure
              // leaves before any input is shown.
              if (colonne == D::ColEffectif && x.RangMEF == 0) return;
              // When group sizes differ the entry starts empty, so that the marker value
              // EffectifsDifferents never appears as a number.
              std::string texte =
                  colonne == D::ColEffectif ? IntToStr(x.Effectif)
                  : x.EffectifParGroupe == D::EffectifsDifferents ? std::string()
                                                                   : IntToStr(x.EffectifParGroupe);
              if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                                    nullptr, touche, texte))
                return;
              // An emptied headcount means no change, whereas an emptied group size goes on and is
              // stored as 0.
              if (colonne == D::ColEffectif && texte.empty()) return;
              // Negative input is raised to 0 before the cast; -5 would otherwise turn into
              // 4294967291.
              change = D::ModifierValeur(
                  x, colonne == D::ColEffectif ? D::TValeurDetail::Effectif : D::TValeurDetail::EffectifParGroupe,
                  static_cast<std::uint32_t>(std::max(StrToIntDef(texte, 0), 0)));
              break;
            }
            case D::ColPonderation:
              if (ChoisirPonderation(&l, v)) change = D::ModifierValeur(x, D::TValeurDetail::Ponderation, v);
              break;
            case D::ColModalite:
              if (ChoisirModalite(&l, v)) change = D::ModifierValeur(x, D::TValeurDetail::Modalite, v);
              break;
            case D::ColDureesMinMax: {
              std::uint32_t minimum = 0, maximum = 0;
              // The maximum is asked for only once the minimum is chosen, and a cancel in either
              // pop-up changes nothing.
              if (ChoisirDuree(&l, "FicDetailMEFDureeMinimum", minimum) &&
                  ChoisirDuree(&l, "FicDetailMEFDureeMaximum", maximum))
                change = D::ModifierDureesMinMax(x, minimum, maximum);
              break;
            }
            default: {
              // Links each editable duration column to the value it changes. A column has at most
              // one entry, so one pop-up opens at most; a new duration column needs its line here
              // or its cells won't react.
              static const std::pair<int, D::TValeurDetail> durees[] = {
                  {D::ColDureeClasseGEP, D::TValeurDetail::DureeClasseGEP},
                  {D::ColDureeDedoubleeGEP, D::TValeurDetail::DureeDedoubleeGEP},
                  {D::ColDureeClasseEtab, D::TValeurDetail::DureeClasseEtab},
                  {D::ColDureeDedoubleeEtab, D::TValeurDetail::DureeDedoubleeEtab},
                  {D::ColDureeReduiteEtab, D::TValeurDetail::DureeReduiteEtab},
              };
              for (const auto& [numero, valeur] : durees)
                if (numero == colonne && ChoisirDuree(&l, "FicCoursDuree", v))
                  change = D::ModifierValeur(x, valeur, v);
              break;
            }
          }
        }
        // A cancel or a refused change stops here, so the base is not marked as modified and the
        // rows are not rebuilt for nothing.
        if (!change) return;
        WinFichier::SignalerBaseModifiee();
        Remplir(true, true);
      };
    liste.AjouterColonne(c.Nom, c.Largeur, titre, creation, cellule, edition, Traduire(c.Bulle));
  }
  liste.SetNombreTris(1);
  // The creation row enters the subject only.
  liste.SetOrdreSaisie(liste.NumeroColonne(Colonnes[D::ColMatiere].Nom), 1);
  // A formation's heading row can't stay selected: the selection is emptied at once, before the
  // buttons are updated from it.
  liste.SurSelection = [this](TZemCustomList& l) {
    if (const TLigneDetailMEF* x = LigneSelectionnee(); x && x->Relations.empty())
      l.ViderSelection();
    MettreAJourBoutons();
  };
  // The selection is not carried over the refill, because the row it stood on has just been
  // deleted.
  liste.SurSuppression = [this](TZemCustomList&) {
    if (WinFichier::EnConsultation()) return;
    const TLigneDetailMEF* x = LigneSelectionnee();
    if (x && D::SupprimerLigne(*x)) {
      WinFichier::SignalerBaseModifiee();
      Remplir(false, true);
    }
  };
  // Turns the sorted column's name back into its number and stores it as the sort type. The
  // services have not changed, so Remplir is asked for new sort keys, not for a rebuild.
  liste.SurTrierColonnes = [this](TXeSkinListe& l, int) {
    const std::string nom = l.GetColonneTri(1);
    for (std::uint8_t i = 0; i < D::NombreColonnes; ++i)
      if (nom == Colonnes[i].Nom) D::TypeTriDetail() = i;
    Remplir(true, false);
  };
  // Hints: the discipline's name and label; a headcount above its
  // formation's.
  liste.SurAccederHint = [](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    // The row received here is used directly as a line number counting from one; unlike in
    // LigneDe, no fixed rows are subtracted.
    const TLigneDetailMEF* x = ligne >= 1 ? D::Ligne(static_cast<std::size_t>(ligne)) : nullptr;
    if (!x || x->Relations.empty()) return {};
    const std::string nom = l.NomColonne(colonne);
    // The default discipline, and any number below it, gets no hint.
    if (nom == "ColDisciplineMatiere" && x->Discipline > WinDiscipline::NumeroDisciplineParDefaut())
      return WinDiscipline::NomEtLibelleDiscipline(x->Discipline, " ");
    if (nom == "ColEffectif" && x->RangMEF &&
        WinMEF::EffectifMEF(Xi::NumeroAuRang(WinMEF::Unite().Handle(), x->RangMEF,
                                             WinMEF::IndexCodes)) < x->Effectif)
      return Traduire("FicDetailMefEffectifMatiereSuperieure");
    return {};
  };
  // Must name the same columns as the hint procedure above: a hint for another column has to be
  // added in both.
  liste.SurAutoriserHint = [](TXeSkinListe&, int, const std::string& nom) {
    return nom == "ColDisciplineMatiere" || nom == "ColEffectif";
  };
  // A click on the activation column's title switches every service.
  liste.OnMouseDown = [this](TZemCustomList& l, Qt::MouseButton b, TShiftState, int x, int y) {
    if (b != Qt::LeftButton || WinFichier::EnConsultation()) return;
    int col = -1, ligne = -1;
    l.MouseToCell(x, y, col, ligne);
    // Both title rows count, because the disc is drawn over the two. The cell's column starts at
    // zero and the displayed columns at one, hence the + 1; asking by displayed position keeps the
    // test right when columns are hidden.
    if (ligne < 0 || ligne > 1 || col < 0 ||
        ListeDetailMef->NomColonneAffichee(col + 1) != "ColActivationDetail")
      return;
    if (D::BasculerActivationDeTous(WinPrevisionnel::MEFsAffiches())) {
      WinFichier::SignalerBaseModifiee();
      Remplir(true, true);
    }
  };
}

void TFicheDetailMEF::Entrer() { Remplir(false, true); }

// The rows are released on leaving and built again by Entrer, so no pointer to a row may be kept
// across the two.
void TFicheDetailMEF::Sortir() { D::Liberer(); }

// The argument is ignored: whatever changed, the rows are rebuilt and the selection kept.
void TFicheDetailMEF::Actualiser(std::int32_t) { Remplir(true, true); }

// Either a selection in the list or formations already displayed is enough.
bool TFicheDetailMEF::EstVisible() {
  return WinAffichage::InfosListe(8).Selection.Nombre > 0 ||
         !WinPrevisionnel::MEFsAffiches().empty();
}

std::int32_t TFicheDetailMEF::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return LargeurNecessaire[IndiceTaille(taille.IndiceLargeur)];
}

// Gives the first selected row only, null when there is none. Callers that need exactly one row
// check the number of selected rows themselves.
const TLigneDetailMEF* TFicheDetailMEF::LigneSelectionnee() const {
  if (ListeDetailMef->NombreLignesSelectionnees() == 0) return nullptr;
  return D::Ligne(static_cast<std::size_t>(ListeDetailMef->LigneSelectionnee(1)));
}

// The single route for refreshing the window. With reconstruire the rows are read anew, otherwise
// only their sort keys are recomputed; garderSelection finds the selected services again after
// either. Any row pointer obtained before the call must be dropped.
void TFicheDetailMEF::Remplir(bool garderSelection, bool reconstruire) {
  // Row numbers change with a rebuild or a sort, so the selection is remembered by the first
  // relation of each row. This must be done before the rows are rebuilt below.
  std::vector<std::uint32_t> gardees;
  if (garderSelection && D::Existent())
    for (int i = 1; i <= ListeDetailMef->NombreLignesSelectionnees(); ++i)
      if (const TLigneDetailMEF* x =
              D::Ligne(static_cast<std::size_t>(ListeDetailMef->LigneSelectionnee(i)));
          x && !x->Relations.empty())
        gardees.push_back(x->Relations.front());
  const std::vector<std::uint32_t>& mefs = WinPrevisionnel::MEFsAffiches();
  // Lent to the main window, the display shows only while formations are
  // selected.
  if (EstAttache()) PanelFondDetailMef->setVisible(!mefs.empty());
  // With no formation the inner panel is hidden and the rows are left as they are; the buttons are
  // still updated at the end.
  if (mefs.empty()) {
    PanelFenetreDetailMef->hide();
  } else {
    PanelFenetreDetailMef->show();
    // A rebuild also takes place when no rows exist, even if only a sort was asked for.
    if (reconstruire || !D::Existent()) D::Construire(mefs);
    else D::CalculerClesDeTri(D::TypeTriDetail());
    // A formation's own name is looked up only when it is the only one displayed; otherwise the
    // title is made from the count.
    std::string nom;
    if (mefs.size() == 1 && WinMEF::Unite().Existe(mefs.front()))
      nom = WinMEF::Unite().Valeur(mefs.front(), &TMEF::LibelleLong);
    std::string titre = "      ";
    titre += TitreAvecRessource(nom, static_cast<std::int32_t>(mefs.size()), Traduire("WinConstMEFs"));
    PanelFondTitreMef->SetCaption(titre);
    ListeDetailMef->SetColonneTri(1, Colonnes[D::TypeTriDetail()].Nom);
    ListeDetailMef->ViderSelection();
    const bool consultation = WinFichier::EnConsultation();
    TZemOptions o = ListeDetailMef->GetZemOptions();
    for (TZemOption x : {AvecCreation, AvecSuppression, AvecModification})
      consultation ? o.Exclure(x) : o.Inclure(x);
    ListeDetailMef->SetZemOptions(o);
    // Two title rows, plus the creation row when editing is possible: 3 fixed rows out of 4, or 2
    // out of 3 in read-only mode. LigneDe subtracts this fixed count, so the two must stay in
    // step.
    ListeDetailMef->SetRowCount(consultation ? 3 : 4);
    ListeDetailMef->SetFixedRows(consultation ? 2 : 3);
    ListeDetailMef->InitialiserLignes(static_cast<int>(D::NombreLignesAffichees()), 2, 0);
    for (std::size_t r = 1; r <= D::NombreLignes() && !gardees.empty(); ++r) {
      // The binary search needs each row's relations in ascending order. A row holding 7, 12 and
      // 30 is selected again if 12 was remembered. The number is then struck off, so it selects
      // one row at most, and the loop ends when none is left.
      const auto& rel = D::Ligne(r)->Relations;
      const auto it = std::find_if(gardees.begin(), gardees.end(), [&](std::uint32_t g) {
        return std::binary_search(rel.begin(), rel.end(), g);
      });
      if (it == gardees.end()) continue;
      gardees.erase(it);
      ListeDetailMef->SelectionnerLigne(static_cast<int>(r));
    }
    // Before Disposer, whose width calculation depends on which columns are shown.
    AppliquerColonnesVisibles();
    Disposer();
  }
  MettreAJourBoutons();
  ListeDetailMef->Invalider();
}

void TFicheDetailMEF::AppliquerColonnesVisibles() {
  const std::uint8_t option = WinPreference::InfosBaseCourante().OptionDetailMEF;
  for (std::uint8_t i = 0; i < D::NombreColonnes; ++i)
    ListeDetailMef->AfficherColonneParNom(Colonnes[i].Nom, !D::ColonneMasquee(i, option));
}

// Lets the user choose which groups of columns are shown. The result is true only if the choice
// really changed.
bool TFicheDetailMEF::ChoisirColonnes() {
  std::uint8_t& option = WinPreference::InfosBaseCourante().OptionDetailMEF;
  // Each box shows its columns; its bit hides them.
  const std::uint8_t bits[] = {D::MasquerPonderation, D::MasquerModalite, D::MasquerDureesGEP};
  // The boxes must be in the same order as bits, since the two are matched by index. A box is
  // ticked when its bit is clear, because a bit set means hidden.
  std::vector<TCaseConfirmation> cases = {
      {Traduire("FicDetailMEFCBPonderation"), (option & bits[0]) == 0},
      {Traduire("FicDetailMEFCBModalite"), (option & bits[1]) == 0},
      {Format(Traduire("FicDetailMEFCBHeuresGEP"), std::string("GEP")), (option & bits[2]) == 0}};
  if (FicConfiNCheckBox::ConfirmerAvecCases(Traduire("FicDetailMEFChoisirColonnes"), cases,
                                            gmInformation, BoutonsDeValeur((1u << mdbOk) | (1u << mdbCancel))) != mrOk)
    return false;
  // Starts from the current option so that bits without a box are kept. If only the modality is
  // unticked, its bit is set and the bits for the weighting and the programme hours are cleared.
  std::uint8_t nouvelle = option;
  for (std::size_t i = 0; i < cases.size(); ++i)
    nouvelle = cases[i].Coche ? static_cast<std::uint8_t>(nouvelle & ~bits[i])
                              : static_cast<std::uint8_t>(nouvelle | bits[i]);
  // OK without a change doesn't mark the base as modified.
  if (nouvelle == option) return false;
  option = nouvelle;
  // The choice belongs to the base and is saved with it.
  WinFichier::SignalerBaseModifiee();
  Remplir(true, false);
  return true;
}

void TFicheDetailMEF::MettreAJourBoutons() {
  const bool consultation = WinFichier::EnConsultation();
  bool desactivee = false;
  // Runs over NombreLignes rather than the displayed number given to the list, so a disabled
  // service counts even while unused services are hidden; otherwise the delete button would go
  // grey as soon as they were.
  for (std::size_t r = 1; r <= D::NombreLignes(); ++r)
    if (D::Ligne(r)->Desactivee) desactivee = true;
  BtnSupprimer->setEnabled(desactivee && !consultation);
  // The hint names what the next click will do, not the current state.
  BtnMasquerInutiles->setToolTip(VersQString(Traduire(D::AfficherInutilises()
                                                          ? "FicDetailMefPrvMasquerServicesInut"
                                                          : "FicDetailMefPrvAfficherServicesInut")));
  // With several rows selected there is no target, so x is null and the creation button is
  // disabled.
  const TLigneDetailMEF* x = ListeDetailMef->NombreLignesSelectionnees() == 1 ? LigneSelectionnee()
                                                                             : nullptr;
  BtnCreerSousService->setEnabled(x && !x->Relations.empty() && !x->Desactivee &&
                                  !x->EstSousService && !consultation);
  // A service already split gets one more sub-service, an ordinary one is split; the caption
  // follows.
  BtnCreerSousService->SetCaption(
      Traduire(x && x->ADesSousServices ? "FicDetailMEFCreer" : "FicDetailMEFDetailler"));
}

void TFicheDetailMEF::CreerSousServices() {
  const TLigneDetailMEF* x = ListeDetailMef->NombreLignesSelectionnees() == 1 ? LigneSelectionnee()
                                                                             : nullptr;
  // The conditions are tested again here instead of relying on the button's state, and a refusal
  // by CreerSousServices leaves the base unmarked.
  if (!x || WinFichier::EnConsultation() || !D::CreerSousServices(*x)) return;
  WinFichier::SignalerBaseModifiee();
  Remplir(true, true);
}

void TFicheDetailMEF::SupprimerInutilises() {
  if (WinFichier::EnConsultation()) return;
  // The question holds the choice of the formations: those shown or all
  // (the last choice kept until the program ends).
  static bool pourTous = false;
  // The boxes write to this local copy; the remembered choice is updated only after Yes, so
  // answering No leaves it unchanged. The callbacks hold the copy by reference, which is valid
  // because the question is closed before the function returns.
  bool tous = pourTous;
  QWidget fiche;
  std::vector<TElementPanelMessage> choix = {
      {Traduire("FicDetailMEFMEFsSelectionnes"), [&tous](TXeCustomCBRB&) { tous = false; }, !tous},
      {Traduire("FicDetailMEFTousLesMEFs"), [&tous](TXeCustomCBRB&) { tous = true; }, tous},
  };
  auto* panel = TFichePanelZEMMessage::CreerPanelZEMMessageAvecCheckBox(
      &fiche, "", Traduire("FicDetailMEFConfirmerSuppression"), 418, 118, 418, true, choix);
  if (VclDialogue::AfficherMessage(true, "", "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)), panel) != mrYes)
    return;
  pourTous = tous;
  // A copy, since it may be emptied and filled with all the formations without disturbing the list
  // of those displayed.
  std::vector<std::uint32_t> mefs = WinPrevisionnel::MEFsAffiches();
  if (tous) {
    mefs.clear();
    // The walk below moves the table's current record, which NumeroCourant reads; the guard keeps
    // the table's position for the code that relies on it.
    TGardePosition garde(WinMEF::Unite());
    WinMEF::Unite().Parcourir(0, [&mefs] {
      mefs.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
  }
  // False means that nothing was deleted, so there is nothing to save or refresh.
  if (!D::SupprimerInutilises(mefs)) return;
  WinFichier::SignalerBaseModifiee();
  Remplir(true, true);
}

void TFicheDetailMEF::BasculerInutilises() {
  D::AfficherInutilises() = !D::AfficherInutilises();
  // Needed before Remplir, which is called without a rebuild and takes the number of displayed
  // rows as it finds it. This is only a display setting, so the base is not marked as modified.
  D::AppliquerVisibilite();
  Remplir(true, false);
}

// Places everything for the current size of the panel: fonts, column widths, then the title, the
// list and the two buttons. It runs at each resize and at the end of Remplir.
void TFicheDetailMEF::Disposer() {
  const int largeur = PanelFondDetailMef->width(), hauteur = PanelFondDetailMef->height();
  const std::int32_t taille = Taille().IndiceLargeur;
  // The font of the display's size.
  QFont police = ListeDetailMef->font();
  police.setPointSize(std::max(Taille().TaillePolice, 1));
  ListeDetailMef->setFont(police);
  ListeDetailMef->GetCanvas().Police.setPointSize(police.pointSize());
  // Gras takes its point size from the font of the list being drawn, so the inner list needs the
  // new size as well, or the cells would keep the old one.
  ListeDetailMef->ListeInterne()->setFont(police);
  // The widths start again from the table each time. Without this the shrinking below would add up
  // from one layout to the next, and the columns would not widen again in a larger window.
  for (int i = 0; i < D::NombreColonnes; ++i)
    ListeDetailMef->SetLargeurColonneParNom(Colonnes[i].Nom, LargeurColonne(i, taille));
  // The 33 pixels hold the buttons: a gap of 5, their height of 26 and 2 left over. A panel of 33
  // or less gives its whole height to the list.
  const int h = hauteur - 33 > 0 ? hauteur - 33 : hauteur;
  const int w = std::max(largeur - 8, 0);
  PanelFenetreDetailMef->setGeometry(0, 0, w, h);
  const int ht = 22;
  PanelFondTitreMef->setGeometry(0, 0, w, ht);
  // At the title's right end, so that the title's text keeps its room;
  // centred on the title's height.
  const int cote = ht - 2;
  // The button is 20 pixels square, 1 pixel from the top and 3 from the right: for a width of 400
  // it starts at 377. It never starts left of 3, however narrow the panel.
  BtnMasquerInutiles->setGeometry(std::max(w - cote - 3, 3), (ht - cote) / 2, cote, cote);
  ListeDetailMef->setGeometry(0, ht + 5, w, std::max(h - ht - 5, 0));
  // Shrink the columns in rounds while the list is wider than its panel.
  for (int tours = 0; ListeDetailMef->LargeurNecessaire() > w && tours < 200; ++tours) {
    bool change = false;
    // Starts at 1, so the activation column keeps its width. The total is tested again before each
    // column, so the shrinking stops as soon as the list fits, even in the middle of a round.
    for (int i = 1; i < D::NombreColonnes && ListeDetailMef->LargeurNecessaire() > w; ++i) {
      // The wide columns give way faster. With all the columns shown and none at its minimum, a
      // round gains 5 + 4 + 11 × 1 = 20 pixels.
      const int perte = i == D::ColMatiere ? 5 : i == D::ColDiscipline ? 4 : 1;
      const int actuelle = ListeDetailMef->LargeurColonneParNom(Colonnes[i].Nom);
      // No column goes below 14: a subject column of 17 would fall to 12, so it stays at 17 while
      // the others go on shrinking.
      if (actuelle - perte < 14) continue;
      ListeDetailMef->SetLargeurColonneParNom(Colonnes[i].Nom, actuelle - perte);
      change = true;
    }
    // Once no column can shrink further, the loop ends and the list may remain wider than its
    // panel.
    if (!change) break;
  }
  // The subject column takes what is left.
  const int reste = w - ListeDetailMef->LargeurNecessaire();
  if (reste > 0)
    ListeDetailMef->SetLargeurColonneParNom(
        Colonnes[D::ColMatiere].Nom, ListeDetailMef->LargeurColonneParNom(Colonnes[D::ColMatiere].Nom) + reste);
  // The buttons share the width by sevenths, one and a half for the first and two and a half for
  // the second. For a width of 710, o is 100: the first is 150 wide, the second starts at 155 and
  // is 250 wide.
  const int o = std::max((w - 10) / 7, 0);
  BtnCreerSousService->setGeometry(0, h + 5, (3 * o + 1) / 2, 26);
  BtnSupprimer->setGeometry((3 * o + 1) / 2 + 5, h + 5, (5 * o + 1) / 2, 26);
}

namespace FicDetailMEF {

// The pop-ups of the formations' services, lent to the planned classes'.
bool ChoisirUneMatiere(QWidget* parent, std::uint32_t& matiere) { return ChoisirMatiere(parent, matiere); }
// Here titre is the text to display, already translated, whereas ChoisirUneDuree expects a text
// key.
bool ChoisirUnElement(QWidget* parent, const std::string& titre,
                      const std::vector<std::pair<std::string, std::uint32_t>>& choix,
                      std::uint32_t& valeur) {
  return ChoisirDansMenu(parent, titre, choix, valeur);
}
bool ChoisirUneDiscipline(QWidget* parent, std::uint32_t& discipline) {
  return ChoisirDiscipline(parent, discipline);
}
// As above, weighting 0 comes back as false, so a caller can't use this pop-up to remove a
// weighting.
bool ChoisirUnePonderation(QWidget* parent, std::uint32_t& ponderation) {
  return ChoisirPonderation(parent, ponderation);
}
// The value passed in is read as well as written, so it must be initialised; anything above 5 is
// taken as 5.
bool ChoisirUneModaliteDElection(QWidget* parent, std::uint32_t& modalite) {
  return ChoisirModalite(parent, modalite);
}
bool ChoisirUneDuree(QWidget* parent, const char* titre, std::uint32_t& minutes) {
  return ChoisirDuree(parent, titre, minutes);
}

// Must run before the window is first created, since its constructor already translates captions.
// Only a factory is registered: each call makes a window without a parent, which then belongs to
// the caller.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicDetailMEF);
  WinArborescenceZEM::EnregistrerFiche("PREV", "MEF", "SERV",
                                       {"TFicheDetailMEF", [] { return new TFicheDetailMEF; }});
}

}  // namespace FicDetailMEF
}  // namespace zem
