/*
 * Shows the planned teaching needs of one level, with structure rows in one list and their totals
 * in another below. A preference of the base decides whether the classes or the formations feed
 * it, and Donnees() hands the matching data object to drawing, hints and edits. Cell handlers
 * first place those data on a row, then read the current line. A successful edit flags the base as
 * modified and goes through ActualiserStructures, which reloads the level and restores the
 * selection. Initialiser must run beforehand, as it registers the texts and the screen.
 */
#include "forecast/ui/FicStructurePRV.h"

#include <QCursor>
#include <QFont>
#include <QLabel>

#include <algorithm>
#include <optional>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicAffInfosMEFStructurePRV.h"
#include "forecast/ui/FicCalculNombreStructures.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/FicDisciplinesStructurePRV.h"
#include "forecast/ui/FicEffectifStructureClassePrev.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinMEF.h"
#include "store/ListeLocale.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/FicPanelZEMMessage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace Str = WinStructureClassePrev;
using Traduction::Traduire;

// Each entry pairs a key with its French text, and Initialiser hands the table to Traduction. Keys
// are used exactly as spelled, odd ones such as FicStructurePRVHinColEffectift included, so a key
// can be renamed only together with its uses in the code below.
const Traduction::TTexte TextesStructurePRV[] = {
    {"FicStructurePRVTitre", "Structure"},
    {"FicStructurePRVTitreBesoin", "Besoins du niveau"},
    {"FicStructurePRVTitreSelonClasse", "selon les effectifs des classes prévisionnelles"},
    {"FicStructurePRVTitreSelonMef", "selon les effectifs des formations"},
    {"FicStructurePRVRegrouperSelection", "Regrouper la sélection"},
    {"FicStructurePRVDegrouperSelection", "Dégrouper la sélection"},
    {"FicStructurePRVCalculerNombreStructures", "Calculer le nombre de structures"},
    {"FicStructurePRVVousDevezAffecterNiveauAuxMEF",
     "Vous devez affecter un niveau aux formations pour voir la structure prévisionnelle."},
    {"FicStructurePRVMEFSansServices", "Les formations de ce niveau n'ont aucun service."},
    {"FicStructurePRVModifiezVosMEF", "Modifiez les formations du niveau"},
    {"FicStructurePRVVousDevezCalculer",
     "Vous devez d'abord saisir ou calculer le nombre de classes ou de groupes."},
    {"FicStructurePRVConfiguration", "Mode de calcul de la structure"},
    {"FicStructurePRVBulleCle", "Affichage des matières"},
    {"FicStructurePRVBulleDeploiement", "Déplier ou replier les matières"},
    {"FicStructurePRVHintColMatiere", "Matière"},
    {"FicStructurePRVHintColDiscipline", "Discipline"},
    {"FicStructurePRVHintColMef", "Formations de la structure"},
    {"FicStructurePRVHinColClasse", "Classes de la structure"},
    {"FicStructurePRVHinColEffectift", "Effectif"},
    {"FicStructurePRVHintColPonderation", "Pondération"},
    {"FicStructurePRVHintColDureeClasse", "Durée en classe entière"},
    {"FicStructurePRVHintColNombreClasses", "Nombre de classes"},
    {"FicStructurePRVHintColDureeDedoublee", "Durée en classe dédoublée"},
    {"FicStructurePRVHintColDureeReduite", "Durée en groupe réduit"},
    {"FicStructurePRVHintColNombreGroupes", "Nombre de groupes"},
    {"FicStructurePRVHintColBesoins", "Besoins en heures"},
    {"FicStructurePRVHintColBesoinsPonderes", "Besoins en heures pondérées"},
    {"WinAffStructurePrevTitreColMatiere", "Matière"},
    {"WinAffStructurePrevTitreColDiscipline", "Discipline"},
    {"WinAffStructurePrevTitreColMefClasse", "Classes"},
    {"WinAffStructurePrevTitreColMef", "Formations"},
    {"WinAffStructurePrevTitreColEffectif", "Effectif"},
    {"WinAffStructurePrevTitreColPonderation", "Pond."},
    {"WinAffStructurePrevTitreColBesoins", "Besoins"},
    {"WinAffStructurePrevTitreColBesPond", "Bes. pond."},
    {"WinAffStructurePrevTitreColClasses", "Classes"},
    {"WinAffStructurePrevTitreColHeures", "Heures"},
    {"WinAffStructurePrevTitreColNbClasses", "Nb"},
    {"WinAffStructurePrevTitreColGroupes", "Groupes"},
    {"WinAffStructurePrevTitreColHDdb", "H. ddb."},
    {"WinAffStructurePrevTitreColHRed", "H. réd."},
    {"WinAffStructurePrevTitreColNbGroupes", "Nb"},
    {"WinAffStructurePrevTotalBesoins", "Total des besoins"},
    {"WinAffStructurePrevTitreModeDeCalcul", "Mode de calcul"},
    {"WinAffStructurePrevMessageModeDeCalcul",
     "Calculer la structure prévisionnelle selon :"},
    {"WinAffStructurePrevRBSelonEffMef", "les effectifs des formations"},
    {"WinAffStructurePrevSelonEffClasse", "les effectifs des classes prévisionnelles"},
    {"WinAffStructurePrevParametrage", "Paramétrage"},
    {"WinAffStructurePrevParametrageMatiere", "Afficher les matières par :"},
    {"WinAffStructurePrevLibelle", "leur libellé"},
    {"WinAffStructurePrevCode", "leur code"},
    {"WinAffStructurePrevCodeEtLibelle", "leur code et leur libellé"},
    {"FicStructurePRVEffectifInfoDedoubleCalcul",
     "Le nombre de groupes est calculé pour deux groupes par classe."},
    {"FicStructurePRVEffectifParClasseCalcul", "Effectif par classe pour le calcul :"},
    {"FicStructurePRVEffectifParGroupeCalcul", "Effectif par groupe pour le calcul :"},
    {"FicStructurePRVVousDevezDefinirLEffectifParClasse",
     "Vous devez définir l'effectif par classe des formations pour calculer ce nombre."},
    {"FicStructurePRVVousDevezDefinirLEffectifParGroupe",
     "Vous devez définir l'effectif par groupe des services pour calculer ce nombre."},
    {"FicStructurePRVNombreInvalide", "Le nombre doit être un nombre entier, 0 ou plus."},
};

// The mark drawn before a number of classes or groups: a click on it opens
// the disciplines of those classes or groups.
constexpr int LargeurCartouche = 28;

// Takes its room from the left of the cell: with a width of 28 the box starts 2 pixels in and is
// 26 wide, and in a 19-pixel-high cell it is 13 high. The number is written from pixel 30 on, so
// the two do not overlap.
void DessinerCartouche(TCanevas& cv, const QRect& cellule) {
  const QRect boite(cellule.left() + 2, cellule.top() + 3, LargeurCartouche - 2, cellule.height() - 6);
  // The caller still has the number to write after the tag, perhaps in red, so its brush, text
  // colour and font are kept here and put back at the end.
  const TColor pinceau = cv.CouleurPinceau, police = cv.CouleurPolice;
  const QFont avant = cv.Police;
  // A pale tag, framed, with its short word.
  cv.CouleurPinceau = TColor(0xA0E0F0);
  cv.CouleurCrayon = TColor(0x606060);
  cv.Rectangle(boite);
  QFont f = avant;
  f.setPointSize(6);
  f.setBold(false);
  cv.Police = f;
  cv.CouleurPolice = clBlack;
  cv.EcrireTexte(boite, Traduire("WinAffStructurePrevCartoucheDisc"), DT_CENTER | DT_VCENTER);
  cv.Police = avant;
  cv.CouleurPinceau = pinceau;
  cv.CouleurPolice = police;
}

// A number typed over a cell: digits only, else the message and nothing.
std::optional<std::uint32_t> LireNombreSaisi(std::string texte) {
  while (!texte.empty() && texte.front() == ' ') texte.erase(texte.begin());
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  // An empty entry gives no value and no message. Emptying the cell therefore leaves the old
  // number as it was; to get zero the user has to type 0.
  if (texte.empty()) return std::nullopt;
  // The limit of four characters, counted after the outer spaces are removed, also keeps
  // std::stoul in range, since the largest value is 9999. "0007" is accepted and gives 7, while
  // "00007" is refused for its length, as "-3" is for its sign.
  if (texte.size() > 4 ||
      !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    VclDialogue::AfficherMessage(true, Traduire("FicStructurePRVNombreInvalide"), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(std::stoul(texte));
}


// The order carries meaning: a value is the index of its column in ColonnesStructure, and the
// shared headings are found by comparing ranges from ColDureeClasse to ColNombreGroupes. A column
// inserted in that range would fall under one of the two headings.
enum Colonne : int {
  ColMatiere,
  ColDiscipline,
  ColClasse,
  ColEffectif,
  ColPonderation,
  ColDureeClasse,
  ColNombreClasses,
  ColDureeDedoublee,
  ColDureeReduite,
  ColNombreGroupes,
  ColBesoins,
  ColBesoinsPonderes,
  NombreColonnes
};

// What DefinirColonnes needs to create one column: its lookup name, its starting width in pixels,
// and the text keys of its hint and heading.
struct TColonneStructure {
  const char* Nom;
  int Largeur;
  const char* Bulle;
  const char* Titre;  // null under a shared heading
};
// Entries must stand in the order of the enum. The names serve as keys too: widths, visibility,
// hints and the search for the next cell to edit compare them as strings, and both lists are given
// the same ones. The heading and hint of ColClasse are for formations; DefinirColonnes replaces
// them in class mode.
const TColonneStructure ColonnesStructure[NombreColonnes] = {
    {"ColMatiere", 210, "FicStructurePRVHintColMatiere", "WinAffStructurePrevTitreColMatiere"},
    {"ColDiscipline", 120, "FicStructurePRVHintColDiscipline", "WinAffStructurePrevTitreColDiscipline"},
    {"ColClasse", 140, "FicStructurePRVHintColMef", "WinAffStructurePrevTitreColMef"},
    {"ColEffectif", 60, "FicStructurePRVHinColEffectift", "WinAffStructurePrevTitreColEffectif"},
    {"ColPonderation", 50, "FicStructurePRVHintColPonderation", "WinAffStructurePrevTitreColPonderation"},
    {"ColDureeClasse", 50, "FicStructurePRVHintColDureeClasse", "WinAffStructurePrevTitreColHeures"},
    {"ColNombreClasses", 50, "FicStructurePRVHintColNombreClasses", "WinAffStructurePrevTitreColNbClasses"},
    {"ColDureeDedoublee", 50, "FicStructurePRVHintColDureeDedoublee", "WinAffStructurePrevTitreColHDdb"},
    {"ColDureeReduite", 50, "FicStructurePRVHintColDureeReduite", "WinAffStructurePrevTitreColHRed"},
    {"ColNombreGroupes", 50, "FicStructurePRVHintColNombreGroupes", "WinAffStructurePrevTitreColNbGroupes"},
    {"ColBesoins", 70, "FicStructurePRVHintColBesoins", "WinAffStructurePrevTitreColBesoins"},
    {"ColBesoinsPonderes", 70, "FicStructurePRVHintColBesoinsPonderes", "WinAffStructurePrevTitreColBesPond"},
};

// Changes only the weight and keeps the family and size in use. Canvas state carries over from one
// drawing step to the next, so the cell code sets plain text at its start and again before it
// leaves.
void GrasStructure(TCanevas& cv, bool gras) {
  QFont f = cv.Police;
  f.setBold(gras);
  cv.Police = f;
}

// The shared headings of the two-row title: the class columns and the
// group columns.
bool SousTitreStructure(int c) { return c >= ColDureeClasse && c <= ColNombreGroupes; }
// Meaningful only for a column that SousTitreStructure accepts. ColDureeReduite, for instance,
// lies after ColNombreClasses, so its group runs from ColDureeDedoublee to ColNombreGroupes. A
// column left of the shared headings would wrongly be given the class group, hence the test made
// before the call.
int PremiereDuGroupe(int c) { return c <= ColNombreClasses ? ColDureeClasse : ColDureeDedoublee; }
int DerniereDuGroupe(int c) { return c <= ColNombreClasses ? ColNombreClasses : ColNombreGroupes; }

bool EnConsultationStructure() { return WinFichier::EnConsultation(); }

// The columns a formation-mode structure row edits; the others fold.
bool EditionFormation(int colonne) {
  // The group columns ColDureeDedoublee and ColDureeReduite, the subject, the formations and the
  // needs are left out. On those the edit handler takes its folding branch, which acts on rows of
  // level 3 and does nothing on the others.
  return colonne == ColDiscipline || colonne == ColNombreClasses || colonne == ColNombreGroupes ||
         colonne == ColEffectif || colonne == ColPonderation || colonne == ColDureeClasse;
}

}  // namespace

// Builds the controls and wires their handlers, but loads no level: that is left to Entrer. The
// columns are defined near the end because they are added to lists that must already exist.
TFicheStructurePRV::TFicheStructurePRV(QWidget* parent) : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("FicStructurePRVTitre")));
  // The mode is copied into the form and read again only by ChangerModeDeCalcul. Everything drawn
  // between those two moments relies on the copy, so columns and data stay in the same mode.
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  // Both objects exist for the whole life of the form whatever the mode, so Donnees() can return a
  // reference without a test and each mode keeps a selection of its own.
  DonneesClasse = std::make_unique<TInfosAffichageStructureClassePrev>();
  DonneesMef = std::make_unique<TInfosAffichageStructureMefPrev>();
  PanelStructurePRV = new TXeSkinPanel(this);
  PanelStructurePRV->setObjectName(QStringLiteral("PanelStructurePRV"));
  DefinirPanneauPrincipal(PanelStructurePRV);
  PanelTitre = new TXeSkinPanelTitre(PanelStructurePRV);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->SetBoutonConfiguration(!EnConsultationStructure());
  PanelTitre->SetBulleConfiguration(Traduire("FicStructurePRVConfiguration"));
  PanelTitre->OnConfigurationClick = [this] { ChangerModeDeCalcul(); };
  ComboNiveau = new TXebsSkinComboBox(PanelTitre);
  ComboNiveau->setObjectName(QStringLiteral("ComboNiveau"));
  ComboNiveau->OnChange = [this](TXebsSkinComboBox& c) { ChoisirNiveauAffiche(c.ItemIndex()); };
  LabelTitreApresCombo = new QLabel(PanelTitre);
  LabelTitreApresCombo->setObjectName(QStringLiteral("LabelTitreApresCombo"));
  PanelListeEffectif = new QWidget(PanelStructurePRV);
  PanelListeEffectif->setObjectName(QStringLiteral("PanelListeEffectif"));
  ListeEffectif = new TXeSkinListe(PanelListeEffectif);
  ListeEffectif->setObjectName(QStringLiteral("ListeEffectif"));
  ListeEffectif->SetXeSkinData(Habillage(1));
  ListeTotaux = new TXeSkinListe(PanelListeEffectif);
  ListeTotaux->setObjectName(QStringLiteral("ListeTotaux"));
  ListeTotaux->SetXeSkinData(Habillage(1));
  PanelBtnCalculer = new QWidget(PanelStructurePRV);
  PanelBtnCalculer->setObjectName(QStringLiteral("PanelBtnCalculer"));
  BoutonRegrouper = new TXebsSkinButton(PanelBtnCalculer);
  BoutonRegrouper->setObjectName(QStringLiteral("BoutonRegrouper"));
  BoutonRegrouper->SetCaption(Traduire("FicStructurePRVRegrouperSelection"));
  BoutonDegrouper = new TXebsSkinButton(PanelBtnCalculer);
  BoutonDegrouper->setObjectName(QStringLiteral("BoutonDegrouper"));
  BoutonDegrouper->SetCaption(Traduire("FicStructurePRVDegrouperSelection"));
  BtnCalculNombreStructures = new TXebsSkinButton(PanelBtnCalculer);
  BtnCalculNombreStructures->setObjectName(QStringLiteral("BtnCalculNombreStructures"));
  BtnCalculNombreStructures->SetCaption(Traduire("FicStructurePRVCalculerNombreStructures"));
  BtnCalculNombreStructures->setEnabled(!EnConsultationStructure());
  QObject::connect(BoutonRegrouper, &QAbstractButton::clicked, this, [this] { Regrouper(); });
  QObject::connect(BoutonDegrouper, &QAbstractButton::clicked, this, [this] { Degrouper(); });
  QObject::connect(BtnCalculNombreStructures, &QAbstractButton::clicked, this,
                   [this] { CalculerNombreStructures(); });

  // Row height and grid lines are set on both lists alike, so that the totals line up under the
  // columns they belong to.
  for (TXeSkinListe* l : {ListeEffectif, ListeTotaux}) {
    TZemCustomList& interne = *l->ListeInterne();
    interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
    interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
    l->SetDefaultRowHeight(19);
    TListOptions options = l->GetOptions();
    for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
      options.Inclure(o);
    l->SetOptions(options);
  }
  ListeEffectif->SetScrollBars(TScrollStyle::ssVertical);
  // Several rows are selected to be grouped; a double click edits a cell
  // (never in consultation).
  {
    TZemOptions o = ListeEffectif->GetZemOptions();
    o.Inclure(AvecMultiSelec);
    o.Inclure(AvecModification);
    ListeEffectif->SetZemOptions(o);
    // The consultation state is asked at each request instead of being fixed here, so a change of
    // state while the screen is open is taken into account.
    ListeEffectif->ListeInterne()->SurRequeteModification = [](TZemCustomList&, TListCoord) {
      return !EnConsultationStructure();
    };
  }
  // The totals list carries the horizontal bar; the list above follows its
  // first column, and it the list's when the keyboard moves it.
  ListeTotaux->SetScrollBars(TScrollStyle::ssHorizontal);
  // Each list moves the other, so each handler compares first and acts only on a difference. Once
  // both show the same first column the exchange stops; without the test the two handlers could
  // keep calling each other.
  ListeTotaux->OnTopLeftChanged = [this](TZemCustomList&) {
    if (ListeEffectif->GetLeftCol() != ListeTotaux->GetLeftCol()) ListeEffectif->SetLeftCol(ListeTotaux->GetLeftCol());
  };
  ListeEffectif->OnTopLeftChanged = [this](TZemCustomList&) {
    if (ListeTotaux->GetLeftCol() != ListeEffectif->GetLeftCol()) ListeTotaux->SetLeftCol(ListeEffectif->GetLeftCol());
  };
  ListeEffectif->ShowHint = true;
  ListeEffectif->SetAvecBoutonCle(true);
  ListeEffectif->SetBulleBoutonCle(Traduire("FicStructurePRVBulleCle"));
  ListeEffectif->SetAvecBoutonDeploiement(true);
  ListeEffectif->SetBulleBoutonDeploiement(Traduire("FicStructurePRVBulleDeploiement"));
  ListeEffectif->SetEstDeployee(FicStructurePRV::DeployeParDefaut);
  // The dialog changes the data of the mode in force, and the choice is then copied to both
  // objects so that switching mode keeps the same display of subjects. Only the wording changes,
  // not the rows, so a repaint is enough.
  ListeEffectif->OnBoutonCleClick = [this](TXeSkinListe&) {
    if (FicStructurePRV::ChoisirAffichageMatiere(Donnees())) {
      DonneesClasse->AffichageMatiere = DonneesMef->AffichageMatiere = Donnees().AffichageMatiere;
      ListeEffectif->Invalider();
    }
  };
  ListeEffectif->OnBoutonDeploiementClick = [this](TXeSkinListe&) { BasculerDeploiement(); };
  // The selected structures are reread at each change because the grouping buttons depend on what
  // the data object holds as its selection, not on the list itself.
  ListeEffectif->SurSelection = [this](TZemCustomList&) {
    LireSelection();
    ActualiserBoutonsRegroupement();
  };
  ListeEffectif->SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    TInfosAffichageStructurePrev& d = Donnees();
    // The line number is passed on as received, without the heading rows being deducted as
    // AllerALaLigneListe does. An empty hint is returned only when the move fails and no current
    // line is left.
    if (!d.TInfosAffichageStructurePrev::AllerALaLigne(static_cast<std::uint32_t>(ligne)) &&
        !d.LigneCourante())
      return {};
    const std::string nom = l.NomColonne(colonne);
    if (nom == "ColMatiere") {
      std::string t = d.TexteMatiere();
      t += " ";
      t += d.TexteModalite();
      return t;
    }
    if (nom == "ColDiscipline") return d.TexteDiscipline();
    // Counts are explained in formation mode only, and only on structure rows. BulleNombre then
    // returns nothing for the column that does not fit the row, for example the number of classes
    // on a group row.
    if (!ParClasse && d.EstLigneStructure() && (nom == "ColNombreGroupes" || nom == "ColNombreClasses"))
      return BulleNombre(*d.LigneCourante(), nom == "ColNombreGroupes");
    return {};
  };
  ListeEffectif->SurAutoriserHint = [this](TXeSkinListe&, int, const std::string& nom) {
    return nom == "ColMatiere" || nom == "ColDiscipline" ||
           (!ParClasse && (nom == "ColNombreGroupes" || nom == "ColNombreClasses"));
  };
  // Formation mode: a count typed in an empty cell goes on to the next
  // structure below that still lacks one in that column.
  ListeEffectif->ListeInterne()->SurContinuerEdition = [this](TZemCustomList& li, TListCoord cellule,
                                                              TypeToucheDeValidation, TListCoord& suivant) {
    // Cell columns count from 0 while displayed columns count from 1, hence the + 1. The name is
    // looked up rather than the index, because hidden columns shift the positions.
    const std::string nom = ListeEffectif->NomColonneAffichee(cellule.X + 1);
    const int colonne = nom == "ColNombreGroupes" ? ColNombreGroupes : nom == "ColNombreClasses" ? ColNombreClasses : -1;
    const int ecart = ParClasse || colonne < 0 ? 0 : LignesJusquAuNombreSuivant(cellule.Y - li.FixedRows() + 1, colonne);
    // The target is given as a move, not as a position: same column, so many rows down. When
    // nothing is left to fill, the move equals the row count, which lands beyond the last row from
    // wherever it starts.
    suivant = {0, ecart != 0 ? ecart : li.RowCount()};
  };
  PanelStructurePRV->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  DefinirColonnes();
  RemplacerInstance(FicStructurePRV::FicheStructurePRV);
}

TFicheStructurePRV::~TFicheStructurePRV() {
  // The shared pointer is cleared only if it still designates this form. If another instance has
  // taken its place, destroying the older one must not wipe out the newer.
  if (FicStructurePRV::FicheStructurePRV == this) FicStructurePRV::FicheStructurePRV = nullptr;
}

// The one place where the mode chooses the data. The result is not const even though the method
// is, because drawing a cell already moves the current line of the object.
TInfosAffichageStructurePrev& TFicheStructurePRV::Donnees() const {
  return ParClasse ? static_cast<TInfosAffichageStructurePrev&>(*DonneesClasse)
                   : static_cast<TInfosAffichageStructurePrev&>(*DonneesMef);
}

bool TFicheStructurePRV::AllerALaLigneListe(const TZemCustomList& l, int ligne) const {
  TInfosAffichageStructurePrev& d = Donnees();
  // The qualified name calls the base class's own AllerALaLigne without virtual dispatch,
  // whichever of the two data objects is in force.
  d.TInfosAffichageStructurePrev::AllerALaLigne(
      static_cast<std::uint32_t>(std::max(ligne - l.FixedRows() + 1, 0)));
  return d.LigneAffichee(static_cast<std::uint32_t>(std::max(ligne - l.FixedRows() + 1, 0))) !=
         nullptr;
}

// Rebuilds the columns of both lists from nothing, which lets it be called again after a change of
// mode. That call is needed: the hint of ColClasse is fixed when the column is added, whereas its
// heading is chosen at each drawing.
void TFicheStructurePRV::DefinirColonnes() {
  ListeEffectif->SupprimerColonnes();
  ListeTotaux->SupprimerColonnes();
  ListeEffectif->SetFixedRows(2);
  for (int i = 0; i < NombreColonnes; ++i) {
    const TColonneStructure& c = ColonnesStructure[i];
    // The lambdas below outlive this loop, so each one captures its own copy of the column index.
    const int colonne = i;
    TProcDessinColonne titre = [this, colonne](TZemCustomList& l, int, int ligne,
                                               TListZemDrawState, const QRect& r) {
      if (ligne > 1) return;
      TCanevas& cv = l.Canvas();
      GrasStructure(cv, true);
      cv.CouleurPolice = clBlack;
      // A column without a shared heading writes its title once, from row 0, in a rectangle
      // stretched over row 1 and the line between the two. Its row 1 draws nothing, or it would
      // paint over the lower half of the title.
      if (!SousTitreStructure(colonne)) {
        if (ligne != 0) return;
        QRect deux = r;
        deux.setBottom(r.bottom() + l.GetRowHeights(1) + 1);
        const char* cle = colonne == ColClasse && ParClasse ? "WinAffStructurePrevTitreColMefClasse"
                                                            : ColonnesStructure[colonne].Titre;
        cv.EcrireTexteCellule(deux, 3, 3, Traduire(cle), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
        return;
      }
      if (ligne == 1) {
        cv.EcrireTexteCellule(r, 3, 3, Traduire(ColonnesStructure[colonne].Titre), DT_CENTER);
        return;
      }
      // Every column of a group computes the same wide rectangle from its own cell, so the shared
      // heading falls at the same place whichever cell is being repainted. With widths of 50,
      // ColDureeReduite moves its left edge back by 51 and its right edge on by 51;
      // ColNombreGroupes moves its left edge back by 102 and keeps its right edge.
      QRect large = r;
      for (int k = PremiereDuGroupe(colonne); k < colonne; ++k)
        large.setLeft(large.left() - ListeEffectif->LargeurColonneParNom(ColonnesStructure[k].Nom) - 1);
      for (int k = colonne + 1; k <= DerniereDuGroupe(colonne); ++k)
        large.setRight(large.right() + ListeEffectif->LargeurColonneParNom(ColonnesStructure[k].Nom) + 1);
      cv.EcrireTexteCellule(large, 3, 3,
                            Traduire(colonne <= ColNombreClasses ? "WinAffStructurePrevTitreColClasses"
                                                                 : "WinAffStructurePrevTitreColGroupes"),
                            DT_CENTER);
    };
    TProcDessinColonne cellule = [this, colonne](TZemCustomList& l, int, int ligne,
                                                 TListZemDrawState etat, const QRect& rect) {
      // A row with no data line behind it is left alone, and the test guarantees a current line
      // for the dereference that follows.
      if (!AllerALaLigneListe(l, ligne)) return;
      TInfosAffichageStructurePrev& d = Donnees();
      const TLigneStructurePrev& x = *d.LigneCourante();
      TCanevas& cv = l.Canvas();
      const bool selection = etat.Contient(gdSelected);
      const TJeuxCouleurs jeu = TXeSkinListe::JeuxCouleursDeListe(&l);
      const bool structure = d.EstLigneStructure();
      // The background: white where the user may type.
      if (!selection) {
        TColor fond = TXeSkinListe::CouleurSecondaire(&l);
        if (ParClasse) {
          if (x.NiveauLigne == 1 && colonne != ColMatiere)
            fond = CouleurDuJeu(jeu, 2);
          else if (x.NiveauLigne >= 2)
            fond = CouleurDuJeu(jeu, 4);
          else if (colonne == ColDiscipline || colonne == ColClasse || colonne == ColEffectif)
            fond = clWhite;
          else if (colonne == ColNombreGroupes && x.EstGroupe &&
                   !(x.GenreDuree == 1 && !Str::StructureClassePrevAPlusieursServices(x.Numero)))
            fond = clWhite;
        } else if (!structure) {
          fond = CouleurDuJeu(jeu, 2);
        } else if (colonne == ColDiscipline ||
                   (colonne == ColNombreGroupes && x.EstGroupe) ||
                   (colonne == ColNombreClasses && !x.EstGroupe)) {
          fond = clWhite;
        } else if (x.NiveauLigne != 0) {
          fond = CouleurDuJeu(jeu, 2);
        }
        cv.CouleurPinceau = fond;
        cv.CouleurPolice = clBlack;
      }
      const bool total = x.NiveauLigne >= 2;
      bool cartouche = false;
      QRect r = rect;
      std::string texte;
      std::uint32_t format = DT_RIGHT;
      GrasStructure(cv, false);
      // The whole cell's ground first: what a column draws beside its text
      // (the sub-subject band, the modality, the headcount) stays.
      cv.RemplirRect(rect);
      switch (colonne) {
        case ColMatiere: {
          GrasStructure(cv, true);
          format = DT_LEFT;
          // A row inside a sub-subject is marked by a 10-pixel band, and its text moves right by
          // the same amount. The brush is put back at once because the text still has to be
          // written on the cell's own ground.
          if (d.EstDansSousMatiere()) {
            QRect bande = r;
            bande.setWidth(10);
            if (!selection) {
              const TColor avant = cv.CouleurPinceau;
              cv.CouleurPinceau = CouleurDuJeu(jeu, ParClasse ? 4 : 2);
              cv.RemplirRect(bande);
              cv.CouleurPinceau = avant;
            }
            r.setLeft(r.left() + 10);
          }
          texte = d.TexteMatiere();
          if (x.NiveauLigne == 3) {
            // The modality takes the last 20 pixels and the subject's rectangle is cut just before
            // them, so a long subject name cannot run under it. The max keeps the left edge inside
            // a cell narrowed to less than that.
            QRect modalite = r;
            modalite.setLeft(std::max(r.right() - 20, r.left()));
            r.setRight(modalite.left() - 1);
            // Plain and against the edge: "(O)" in bold with margins is
            // wider than its 20 pixels and loses its bracket.
            GrasStructure(cv, false);
            cv.EcrireTexteCellule(modalite, 0, 2, d.TexteModalite(), DT_RIGHT);
            GrasStructure(cv, true);
          }
          break;
        }
        case ColDiscipline:
          GrasStructure(cv, total);
          format = DT_LEFT;
          texte = d.TexteDiscipline();
          break;
        case ColClasse:
          GrasStructure(cv, total);
          format = DT_LEFT;
          // In class mode a structure row names its classes, while its detail rows name
          // formations. Formation mode shows formations throughout.
          texte = ParClasse && x.NiveauLigne == 0 ? d.TexteClasses() : d.TexteMEF();
          if (ParClasse && x.NiveauLigne == 3) {
            QRect effectif = r;
            effectif.setLeft(std::max(r.right() - 30, r.left()));
            r.setRight(effectif.left() - 1);
            cv.EcrireTexteCellule(effectif, 2, 2, std::to_string(x.EffectifMEF), DT_RIGHT);
          }
          break;
        case ColEffectif:
          texte = d.TexteEffectif();
          if (ParClasse && x.NiveauLigne == 0 && x.EffectifAttribue < 0 && !selection)
            cv.CouleurPolice = CouleurDuJeu(jeu, 4);
          if (ParClasse && x.NiveauLigne == 3) {
            GrasStructure(cv, true);
            // On a detail row in class mode the sign compares the formation's own headcount with
            // the one shown: 24 against 20 draws ">", 18 against 20 draws "<", and equal values
            // draw nothing and leave the number its full width.
            if (x.EffectifMEF != x.Effectif) {
              QRect boite = r;
              boite.setWidth(10);
              r.setLeft(r.left() + 10);
              cv.EcrireTexteCellule(boite, 1, 1, x.EffectifMEF < x.Effectif ? "<" : ">", DT_CENTER);
            }
          }
          break;
        case ColPonderation:
          texte = d.TextePonderation();
          break;
        case ColDureeClasse:
          texte = d.TexteDureeClasse();
          break;
        case ColDureeDedoublee:
          texte = d.TexteDureeDedoublee();
          break;
        case ColDureeReduite:
          texte = d.TexteDureeReduite();
          break;
        case ColNombreClasses:
        case ColNombreGroupes:
          texte = colonne == ColNombreClasses ? d.TexteNombreClasses() : d.TexteNombreGroupes();
          // Red marks an excess. In class mode it applies to both counts, in formation mode to the
          // number of classes only.
          if (!selection && d.EstEnExces() && (ParClasse || colonne == ColNombreClasses))
            cv.CouleurPolice = clRed;
          // Formation mode: the tag that opens the disciplines of the classes
          // or groups counted.
          if (!ParClasse && structure && !texte.empty()) {
            // The tag is drawn only beside a number, so an empty count offers nothing to click.
            // EditerFormation keeps the same rule by testing for a count before it looks at the
            // mouse.
            cartouche = true;
            r.setLeft(r.left() + LargeurCartouche + 2);
          }
          break;
        case ColBesoins:
        case ColBesoinsPonderes:
          GrasStructure(cv, total);
          texte = colonne == ColBesoins ? d.TexteBesoins() : d.TexteBesoinsPonderes();
          if (!selection && d.EstEnExces()) cv.CouleurPolice = clRed;
          break;
        default:
          break;
      }
      if (cartouche) DessinerCartouche(cv, rect);
      cv.EcrireTexteCellule(r, 2, 2, texte, format);
      GrasStructure(cv, false);
    };
    TProcEditionColonne edition = [this, colonne](TZemCustomList& l, int col, int ligne,
                                                  bool& continuer, TypeToucheDeValidation&) {
      // Editing stops at this cell unless EditerFormation decides otherwise, so the early returns
      // below need not set the flag again.
      continuer = false;
      if (EnConsultationStructure() || !AllerALaLigneListe(l, ligne)) return;
      TInfosAffichageStructurePrev& d = Donnees();
      // A copy, not a reference: the edits below open dialogs and reload the level, after which
      // the current line may be another one or no longer exist.
      const TLigneStructurePrev x = *d.LigneCourante();
      bool change = false;
      // In class mode a level 3 row folds or unfolds its group. In formation mode this branch
      // takes rows without a structure number and columns outside EditionFormation, but again only
      // level 3 rows react. Unfolding changes the number of rows, so they are set up anew before
      // the repaint.
      const bool basculer = ParClasse ? x.NiveauLigne == 3
                                      : x.Numero == 0 || !EditionFormation(colonne);
      if (basculer) {
        if (x.NiveauLigne == 3 && d.BasculerGroupe()) {
          ListeEffectif->InitialiserLignes(static_cast<int>(d.NombreLignesVisibles()), 0, 0);
          ListeEffectif->Invalider();
        }
        return;
      }
      if (!ParClasse) {
        EditerFormation(l, colonne, col, ligne, continuer);
        return;
      }
      if (x.NiveauLigne != 0) return;
      if (colonne == ColDiscipline) {
        std::uint32_t discipline = 0;
        if (FicDetailMEF::ChoisirUneDiscipline(&l, discipline))
          change = Str::AllerALaStructureClassePrev(x.Numero) &&
                   Str::ModifierDisciplineStructureClassePrevCourante(discipline);
      } else if (colonne == ColEffectif) {
        // A structure with several services cannot take one typed number, since the headcount has
        // to be spread among them; a dialog handles it. With a single service the number is typed
        // in the cell and written to that service.
        if (Str::StructureClassePrevAPlusieursServices(x.Numero)) {
          change = FicEffectifStructureClassePrev::SaisirEffectifStructureClasse(x.Numero);
        } else {
          std::string texte = std::to_string(x.Effectif);
          TypeToucheDeValidation touche{};
          if (Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                                nullptr, touche, texte) &&
              !texte.empty()) {
            if (const auto v = WinAffStructurePrev::LireEffectifSaisi(texte))
              change = WinServiceClassePrev::ModifierEffectifServiceClassePrev(x.Service, *v);
          }
        }
      } else if (colonne == ColNombreGroupes) {
        change = EditerNombreStructures(l, col, ligne);
      }
      // Cancelled, empty or refused entries end here, so the base is flagged as modified only
      // after a write that succeeded. The refresh then keeps the selection.
      if (!change) return;
      WinFichier::SignalerBaseModifiee();
      ActualiserStructures(true);
    };
    ListeEffectif->AjouterColonne(c.Nom, c.Largeur, titre, {}, cellule, edition,
                                  Traduire(colonne == ColClasse && ParClasse
                                               ? "FicStructurePRVHinColClasse"
                                               : c.Bulle));
    TProcDessinColonne totaux = [this, colonne](TZemCustomList& l, int, int, TListZemDrawState,
                                                const QRect& rect) {
      TCanevas& cv = l.Canvas();
      TInfosAffichageStructurePrev& d = Donnees();
      cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), 6);
      cv.CouleurPolice = clWhite;
      GrasStructure(cv, true);
      QRect r = rect;
      std::string texte;
      std::uint32_t format = DT_RIGHT;
      // The first cell carries the caption, and the two columns of needs carry the sums held by
      // the data object. The other cells write an empty text. The weighted sum disappears with its
      // column when the level has no weighting.
      if (colonne == ColMatiere) {
        texte = Traduire("WinAffStructurePrevTotalBesoins");
        format = DT_LEFT;
        r.setRight(r.right() + 1);
      } else if (colonne == ColBesoins) {
        texte = TCustomTime::DureeEnChaine(d.TotalBesoins, false, false);
      } else if (colonne == ColBesoinsPonderes) {
        texte = TCustomTime::DureeEnChaine(d.TotalBesoinsPonderes, false, false);
      } else {
        r.setLeft(r.left() - 1);
      }
      cv.EcrireTexteCellule(r, 2, 2, texte, format);
      GrasStructure(cv, false);
    };
    ListeTotaux->AjouterColonne(c.Nom, c.Largeur, {}, {}, totaux, {}, {});
  }
  // The totals list has neither headings nor fixed columns: its single row is data, and its
  // columns must scroll together with those of the list above.
  ListeTotaux->SetFixedRows(0);
  ListeTotaux->SetFixedCols(0);
}

// Types the number of groups of the current line in class mode and returns true only if it was
// written; signalling and refreshing are left to the caller. The current line is read without a
// test, so the caller must have placed the data on the row first.
bool TFicheStructurePRV::EditerNombreStructures(TZemCustomList& l, int col, int ligne) {
  const TLigneStructurePrev x = *Donnees().LigneCourante();
  if (!x.EstGroupe ||
      (x.GenreDuree == 1 && !Str::StructureClassePrevAPlusieursServices(x.Numero)))
    return false;
  // A count of zero is shown as an empty field instead of "0", and a field left empty is treated
  // like a cancelled entry.
  std::string texte = x.NombreStructures ? std::to_string(x.NombreStructures) : std::string();
  TypeToucheDeValidation touche{};
  if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false, nullptr,
                                        touche, texte) ||
      texte.empty())
    return false;
  const auto v = WinAffStructurePrev::LireEffectifSaisi(texte);
  return v && Str::AllerALaStructureClassePrev(x.Numero) &&
         Str::ModifierNombreStructuresStructureClassePrevCourante(*v);
}

QPoint TFicheStructurePRV::PointDeCellule(const TZemCustomList& l, int col, int ligne, bool bas) const {
  // QRect::bottomLeft() still belongs to the cell, hence one more pixel to get beneath it: a cell
  // from 40 with a height of 19 has its bottom at 58, and the point returned is at 59. The
  // rectangle is relative to the viewport, so it is the viewport that maps it to the screen.
  const QRect r = l.CellRect(col, ligne);
  return l.viewport()->mapToGlobal(bas ? r.bottomLeft() + QPoint(0, 1) : r.topLeft());
}

bool TFicheStructurePRV::SourisSurCartouche(const TZemCustomList& l, int col, int ligne) const {
  // Tests the pointer where it is now, not where an event took place. The zone is the first 30
  // pixels of the cell, the tag and its margins, so an edit begun with the pointer elsewhere goes
  // to typing the number.
  QRect r = l.CellRect(col, ligne);
  r.setWidth(LargeurCartouche + 2);
  return r.contains(l.viewport()->mapFromGlobal(QCursor::pos()));
}

void TFicheStructurePRV::OuvrirDisciplines(const TZemCustomList& l, int col, int ligne,
                                           std::uint32_t structure, bool parGroupe) {
  FicDisciplinesStructurePRV::OuvrirDisciplinesStructure(structure, parGroupe, PointDeCellule(l, col, ligne, false));
}

void TFicheStructurePRV::EditerFormation(TZemCustomList& l, int colonne, int col, int ligne, bool& continuer) {
  continuer = false;
  // An entry already open is left to finish; a second one would otherwise start over it.
  if (Saisies::SaisieEnCours()) return;
  const TLigneStructurePrev x = *DonneesMef->LigneCourante();
  namespace SP = WinStructurePRV;
  switch (colonne) {
    case ColDiscipline:
      // Disciplines are attached to existing classes or groups, so a structure without a count
      // gets a message telling the user to enter or calculate it first.
      if (x.NombreStructures == 0) {
        VclDialogue::AfficherMessage(true, Traduire("FicStructurePRVVousDevezCalculer"), "", gmInformation,
                                     BoutonsDeValeur(1u << mdbOk));
        return;
      }
      OuvrirDisciplines(l, col, ligne, x.Numero, x.EstGroupe);
      break;
    case ColNombreClasses:
    case ColNombreGroupes: {
      const bool groupes = colonne == ColNombreGroupes;
      // A structure is counted either in classes or in groups, never both; a double click in the
      // other column does nothing.
      if (groupes != x.EstGroupe) return;
      // With a count present, the place of the click decides: on the tag the disciplines open,
      // elsewhere the number is typed. The field starts at pixel 32, which leaves the tag visible
      // during the entry.
      if (x.NombreStructures != 0 && SourisSurCartouche(l, col, ligne)) {
        OuvrirDisciplines(l, col, ligne, x.Numero, groupes);
        break;
      }
      QRect r = l.CellRect(col, ligne);
      r.setLeft(r.left() + LargeurCartouche + 4);
      std::string texte = x.NombreStructures ? std::to_string(x.NombreStructures) : std::string();
      TypeToucheDeValidation touche = tvAucune;
      if (!Saisies::SaisirTexte(l.viewport(), Saisies::stEntier, r, 3, true, false, false,
                                &Saisies::ToucheValidationRetourTab, touche, texte))
        return;
      const std::optional<std::uint32_t> n = LireNombreSaisi(texte);
      // The change applies to the current structure of the model, so the position is set from the
      // row's number just before it. An invalid or empty entry stops here with nothing written.
      if (!n || !SP::AllerALaStructurePRV(x.Numero)) return;
      bool choisirClasses = false;
      const bool fait = groupes ? SP::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(*n)
                                : SP::ModifierNombreClassesEtMettreAJourStructurePRVCourante(*n, &choisirClasses);
      if (!fait) return;
      WinFichier::SignalerBaseModifiee();
      ActualiserStructures(true);
      // The classes of a structure that has as many as its level are chosen at once.
      if (choisirClasses && *n != 0) OuvrirDisciplines(l, col, ligne, x.Numero, false);
      // The copy still holds the count from before the entry, since the refresh works on other
      // lines. Typing therefore goes on to the next cell only when this one was empty and Enter or
      // Tab ended it. Correcting an existing 3 into 4 stays where it is.
      continuer = x.NombreStructures == 0 && (touche == tvRetour || touche == tvTabulationAvant);
      return;
    }
    default:
      // The formations of the structure, under the row.
      if (colonne == ColDureeClasse && x.EstGroupe) return;
      FicAffInfosMEFStructurePRV::AfficherInfosMEFStructure(x.Numero, PointDeCellule(l, col, ligne, true).x(),
                                                            PointDeCellule(l, col, ligne, true).y());
      return;
  }
  // Reached after the disciplines have been opened, from their column or from a tag. The rows are
  // reloaded without asking whether something changed there.
  ActualiserStructures(true);
}

// Looks below the given line for a structure with no count whose kind fits the column, and returns
// the distance to it. Rows without a structure number are skipped but still counted in the
// distance. Since the search starts one line down, a hit gives at least 1 and 0 can stand for
// none.
int TFicheStructurePRV::LignesJusquAuNombreSuivant(int ligne, int colonne) const {
  const TInfosAffichageStructurePrev& d = Donnees();
  const std::uint32_t visibles = d.NombreLignesVisibles();
  for (std::uint32_t p = static_cast<std::uint32_t>(std::max(ligne, 0)) + 1; p <= visibles; ++p) {
    const TLigneStructurePrev* x = d.LigneAffichee(p);
    if (!x || x->Numero == 0 || x->NombreStructures != 0) continue;
    if ((colonne == ColNombreGroupes && x->EstGroupe) || (colonne == ColNombreClasses && !x->EstGroupe))
      return static_cast<int>(p) - ligne;
  }
  return 0;
}

void TFicheStructurePRV::CalculerNombreStructures() {
  if (ParClasse || EnConsultationStructure()) return;
  if (FicCalculNombreStructures::CalculerNombreStructures(*DonneesMef)) ActualiserStructures(true);
}

std::string TFicheStructurePRV::BulleNombre(const TLigneStructurePrev& x, bool groupes) const {
  if (groupes != x.EstGroupe) return {};
  namespace SP = WinStructurePRV;
  // The guard is taken before the search moves the position in the structures, because a hint may
  // be requested while other code relies on that position.
  TGardePosition garde(SP::Unite());
  if (!SP::AllerALaStructurePRV(x.Numero)) return {};
  // Only GenreDuree 2 is counted from the size of a group; the others, 1 included, start from the
  // size of a class. A size of 0 or SansMinimum means none is defined, and the hint then tells
  // which one to enter.
  const bool reduit = x.GenreDuree == 2;
  const std::uint32_t taille = reduit ? SP::EffectifParGroupeMinimumStructurePRVCourante()
                                      : SP::EffectifParClasseMinimumStructurePRVCourante();
  if (taille == 0 || taille == SP::SansMinimum)
    return Traduire(reduit ? "FicStructurePRVVousDevezDefinirLEffectifParGroupe"
                           : "FicStructurePRVVousDevezDefinirLEffectifParClasse");
  std::string t;
  // For GenreDuree 1 a first line recalls that two groups are counted per class. With a class size
  // of 30, the hint is that sentence, then on the next line the class size label followed by 30.
  if (x.GenreDuree == 1) {
    t = Traduire("FicStructurePRVEffectifInfoDedoubleCalcul");
    t += "\n";
  }
  t += Traduire(reduit ? "FicStructurePRVEffectifParGroupeCalcul" : "FicStructurePRVEffectifParClasseCalcul");
  t += " ";
  t += std::to_string(taille);
  return t;
}

void TFicheStructurePRV::Entrer() {
  std::string titre = TitreAvecRessource({}, 0, {});
  titre += " -  ";
  titre += Traduire("FicStructurePRVTitreBesoin");
  PanelTitre->SetCaption(titre);
  // Niveaux holds ranks in the label index of the levels, counted from 1, and not level numbers.
  // It must be filled before ActualiserStructures, which picks the displayed level from it. An
  // empty list still goes through the refresh, so that the screen is cleared before the message
  // appears.
  Niveaux.clear();
  {
    Traces::TListeLocale liste;
    WinMEF::PositionsNiveauxAvecMEF(liste.L);
    for (std::uint32_t i = 1; i <= liste.L.Nombre; ++i) Niveaux.push_back(liste.L.Valeur(i));
  }
  ActualiserStructures(false);
  if (Niveaux.empty())
    VclDialogue::AfficherMessage(true, Traduire("FicStructurePRVVousDevezAffecterNiveauAuxMEF"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
  PanelBtnCalculer->setEnabled(!EnConsultationStructure());
}

void TFicheStructurePRV::Sortir() { Niveaux.clear(); }

void TFicheStructurePRV::Actualiser(std::int32_t) { ActualiserStructures(true); }

// Keeps the displayed level as long as it exists and is among those having formations. Otherwise
// the first of the list is taken, or 0 when there is none or the file of levels has no handle. The
// combo is refilled in each case.
void TFicheStructurePRV::ChoisirNiveau() {
  namespace A = WinAffStructurePrev;
  void* h = WinNiveau::Unite().Handle();
  const std::uint32_t rang =
      h && WinNiveau::Unite().Existe(A::NiveauAffichePrevision)
          ? Xi::RangDe(h, A::NiveauAffichePrevision, WinNiveau::IndexLibelle)
          : 0;
  if (rang == 0 || std::find(Niveaux.begin(), Niveaux.end(), rang) == Niveaux.end())
    A::NiveauAffichePrevision =
        Niveaux.empty() || !h ? 0 : Xi::NumeroAuRang(h, Niveaux.front(), WinNiveau::IndexLibelle);
  RemplirComboNiveau();
}

void TFicheStructurePRV::RemplirComboNiveau() {
  void* h = WinNiveau::Unite().Handle();
  // The handler is taken off while the list is emptied, filled and positioned. It would otherwise
  // lead back through ChoisirNiveauAffiche to a refresh in the middle of the one that called this
  // method.
  const auto onChange = std::move(ComboNiveau->OnChange);
  ComboNiveau->OnChange = nullptr;
  ComboNiveau->Vider();
  int indice = -1;
  for (std::size_t i = 0; i < Niveaux.size(); ++i) {
    const std::uint32_t n = h ? Xi::NumeroAuRang(h, Niveaux[i], WinNiveau::IndexLibelle) : 0;
    std::string t = " ";
    t += WinNiveau::LibelleNiveau(n);
    // Each item carries the number of its level as its value, so a choice can be read back without
    // going through the ranks again. If the displayed level is not in the list, the index stays at
    // -1.
    ComboNiveau->AjouterElement(t, static_cast<std::intptr_t>(n));
    if (n == WinAffStructurePrev::NiveauAffichePrevision) indice = static_cast<int>(i);
  }
  ComboNiveau->SetItemIndex(indice);
  ComboNiveau->OnChange = onChange;
}

void TFicheStructurePRV::ChoisirNiveauAffiche(int indice) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= Niveaux.size()) return;
  const auto n = static_cast<std::uint32_t>(ComboNiveau->Valeur(indice));
  // Choosing the level already shown reloads nothing. For another level the selection is dropped,
  // as its structures belong to the level being left.
  if (n == WinAffStructurePrev::NiveauAffichePrevision) return;
  WinAffStructurePrev::NiveauAffichePrevision = n;
  ActualiserStructures(false);
}

// Every reload passes here, and the order counts. The level is settled first, then the selection
// is read while the old rows still match the list, and only then does DefinirNiveau replace the
// lines. Rows, columns and layout follow from the new lines, and the selection is put back last.
void TFicheStructurePRV::ActualiserStructures(bool garderSelection) {
  ListeEffectif->hide();
  ChoisirNiveau();
  BoutonRegrouper->setVisible(ParClasse);
  BoutonDegrouper->setVisible(ParClasse);
  BtnCalculNombreStructures->setVisible(!ParClasse);
  TInfosAffichageStructurePrev& d = Donnees();
  if (garderSelection)
    LireSelection();
  else
    d.Selection.clear();
  // The unfolded state is set before the level is loaded, since the number of visible lines used
  // for the rows depends on it.
  d.Deploye = ListeEffectif->GetEstDeployee();
  d.DefinirNiveau(WinAffStructurePrev::NiveauAffichePrevision);
  ListeEffectif->ViderSelection();
  // The list is brought down to its two heading rows before the lines of the new level are set up
  // beneath them.
  ListeEffectif->SetRowCount(2);
  ListeEffectif->InitialiserLignes(static_cast<int>(d.NombreLignesVisibles()), 2, 0);
  ListeTotaux->SetRowCount(0);
  ListeTotaux->InitialiserLignes(1, 0, 0);
  for (TXeSkinListe* l : {ListeEffectif, ListeTotaux}) {
    // The weighting columns are shown or hidden in both lists to keep them aligned, and before
    // Disposer, which takes its width from the columns.
    l->AfficherColonneParNom("ColPonderation", d.AvecPonderation);
    l->AfficherColonneParNom("ColBesoinsPonderes", d.AvecPonderation);
  }
  Disposer();
  NombreClassesNiveau = static_cast<std::int32_t>(
      WinClassePrev::NombreDeClassesPrevDuNiveau(WinAffStructurePrev::NiveauAffichePrevision));
  std::string apres = "(";
  apres += Traduire(ParClasse ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef");
  apres += ")";
  LabelTitreApresCombo->setText(VersQString(apres));
  LabelTitreApresCombo->adjustSize();
  // A level without services gets its explanation in formation mode only, and only if the form is
  // attached; with no level at all, Entrer already gives another message.
  if (!ParClasse && !Niveaux.empty() && d.NombreLignesVisibles() == 0 && EstAttache()) {
    std::string t = Traduire("FicStructurePRVMEFSansServices");
    t += "\n";
    t += Traduire("FicStructurePRVModifiezVosMEF");
    t += " ";
    t += WinNiveau::LibelleNiveau(WinAffStructurePrev::NiveauAffichePrevision);
    VclDialogue::AfficherMessage(true, t, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
  RestaurerSelection();
  ListeEffectif->show();
  ListeEffectif->Invalider();
  ListeTotaux->Invalider();
}

// Keeps the numbers of the selected structures rather than their rows, as rows move when groups
// fold or the level is reloaded. Rows without a number are skipped, and several rows of one
// structure count once: rows bearing 12, 12, 0 and 15 give 12 and 15.
void TFicheStructurePRV::LireSelection() {
  TInfosAffichageStructurePrev& d = Donnees();
  d.Selection.clear();
  for (int i = 1; i <= ListeEffectif->NombreLignesSelectionnees(); ++i)
    if (const TLigneStructurePrev* x =
            d.LigneAffichee(static_cast<std::uint32_t>(ListeEffectif->LigneSelectionnee(i)));
        x && x->Numero != 0 &&
        std::find(d.Selection.begin(), d.Selection.end(), x->Numero) == d.Selection.end())
      d.Selection.push_back(x->Numero);
}

void TFicheStructurePRV::RestaurerSelection() {
  TInfosAffichageStructurePrev& d = Donnees();
  // A position of 0 means that the structure is no longer displayed, so it drops out of the
  // selection. Rereading the list afterwards brings the stored numbers back in line with the rows
  // really selected.
  for (const std::uint32_t n : d.Selection)
    if (const std::uint32_t p = d.PositionAffichee(n)) ListeEffectif->SelectionnerLigne(static_cast<int>(p));
  LireSelection();
  ActualiserBoutonsRegroupement();
}

void TFicheStructurePRV::ActualiserBoutonsRegroupement() {
  // In formation mode both buttons are hidden, and grouping concerns the data of the classes
  // alone.
  if (!ParClasse) return;
  BoutonRegrouper->setEnabled(!EnConsultationStructure() && DonneesClasse->PeutRegrouper());
  BoutonDegrouper->setEnabled(!EnConsultationStructure() && DonneesClasse->PeutDegrouper());
}

void TFicheStructurePRV::BasculerDeploiement() {
  // The selection is read before the rows change and restored by structure number afterwards.
  // Groups the user had folded or unfolded one by one are forgotten, so that the new state applies
  // to all. It also becomes the starting state of the next form opened.
  LireSelection();
  ListeEffectif->ViderSelection();
  TInfosAffichageStructurePrev& d = Donnees();
  d.Basculees.clear();
  d.SetDeploye(ListeEffectif->GetEstDeployee());
  ListeEffectif->InitialiserLignes(static_cast<int>(d.NombreLignesVisibles()), 0, 0);
  ListeEffectif->Invalider();
  RestaurerSelection();
  FicStructurePRV::DeployeParDefaut = ListeEffectif->GetEstDeployee();
}

void TFicheStructurePRV::Regrouper() {
  if (!ParClasse || EnConsultationStructure()) return;
  // The data object groups what its own selection contains, so the list is read again just before.
  // If it declines, nothing is flagged or reloaded.
  LireSelection();
  if (!DonneesClasse->Regrouper()) return;
  WinFichier::SignalerBaseModifiee();
  DonneesClasse->Selection.resize(1);
  ActualiserStructures(true);
  // One row left: its number of groups is typed at once.
  if (ListeEffectif->NombreLignesSelectionnees() == 1 &&
      DonneesClasse->ChercherLigneStructure(DonneesClasse->Selection.front())) {
    TZemCustomList& l = *ListeEffectif->ListeInterne();
    const int ligne = ListeEffectif->LigneSelectionnee(1) + l.FixedRows() - 1;
    int colonne = -1;
    for (int p = 1; p <= ListeEffectif->GetColCount() && colonne < 0; ++p)
      if (ListeEffectif->NomColonneAffichee(p) == "ColNombreGroupes") colonne = p - 1;
    if (colonne >= 0 && EditerNombreStructures(l, colonne, ligne)) {
      // The grouping was already signalled and displayed; this second round concerns the number of
      // groups just typed. Cancelling that entry leaves the grouping in place.
      WinFichier::SignalerBaseModifiee();
      ActualiserStructures(true);
    }
  }
}

void TFicheStructurePRV::Degrouper() {
  if (!ParClasse || EnConsultationStructure()) return;
  LireSelection();
  // Checked again on the selection just read, rather than trusting the state the button had when
  // it was last updated.
  if (!DonneesClasse->PeutDegrouper()) return;
  DonneesClasse->Degrouper();
  WinFichier::SignalerBaseModifiee();
  ActualiserStructures(true);
}

void TFicheStructurePRV::ChangerModeDeCalcul() {
  // A validated dialog returns true even when the mode is unchanged, and the columns are then
  // simply rebuilt. The selection is not carried over, since each mode has its own structures.
  if (EnConsultationStructure() || !FicStructurePRV::ChoisirModeDeCalcul()) return;
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  DefinirColonnes();
  ActualiserStructures(false);
}

// Places everything from the size of the main panel. For a height of 600, the lists' panel starts
// at 26 and is 540 high, and the buttons begin at 566. The max calls keep sizes from going
// negative in a very small window.
void TFicheStructurePRV::Disposer() {
  const int largeur = PanelStructurePRV->width(), hauteur = PanelStructurePRV->height();
  const int ht = 22, hb = 34;
  const int w = std::min(ListeEffectif->LargeurNecessaire(), std::max(largeur - 4, 0));
  PanelTitre->setGeometry(0, 2, std::max(w, 300), ht);
  const int gauche = PanelTitre->LargeurTitre() + 5;
  ComboNiveau->setGeometry(gauche, 1, 110, ht - 2);
  LabelTitreApresCombo->move(gauche + 115, (ht - LabelTitreApresCombo->height()) / 2);
  PanelListeEffectif->setGeometry(0, ht + 4, std::max(largeur, 0), std::max(hauteur - ht - 4 - hb, 0));
  // Its width first: its height counts its bar when its columns overflow it.
  const int wTotaux = std::max(w - TXeSkinListe::LargeurAscenseurVertical() + 1, 0);
  ListeTotaux->resize(wTotaux, ListeTotaux->height());
  const int hTotaux = ListeTotaux->HauteurNecessaire();
  // The totals get the height they need and the rows take what is left: out of 540, totals of 20
  // leave 520. The totals begin exactly where the list ends.
  const int hListe = std::max(PanelListeEffectif->height() - hTotaux, 0);
  ListeTotaux->setGeometry(0, hListe, wTotaux, hTotaux);
  ListeEffectif->setGeometry(0, 0, w, hListe);
  PanelBtnCalculer->setGeometry(0, hauteur - hb, std::max(largeur, 0), hb);
  // The calculation and grouping buttons share the same place. They do not collide because
  // ActualiserStructures shows one or the others according to the mode.
  BtnCalculNombreStructures->setGeometry(0, 4, 240, 26);
  BoutonRegrouper->setGeometry(0, 4, 180, 26);
  BoutonDegrouper->setGeometry(190, 4, 180, 26);
}

namespace FicStructurePRV {

namespace {
// A settings message with its radio buttons; the index of the one checked
// once validated, or -1.
int ChoisirParBoutons(const char* titre, const char* message, int largeur,
                      const std::vector<const char*>& cles, int coche) {
  // Starts from the button ticked at opening, so validating without touching anything returns the
  // current choice.
  int choisi = coche;
  QWidget fiche;
  std::vector<TElementPanelMessage> elements;
  // Each handler keeps its own index by value but refers to the local result. That holds because
  // the dialog gives its answer before the function returns, while the variable still exists.
  for (std::size_t i = 0; i < cles.size(); ++i)
    elements.push_back({Traduire(cles[i]),
                        [&choisi, i](TXeCustomCBRB&) { choisi = static_cast<int>(i); },
                        static_cast<int>(i) == coche});
  auto* panel = TFichePanelZEMMessage::CreerPanelZEMMessageAvecCheckBox(
      &fiche, Traduire(titre), Traduire(message), largeur, 0, 0, true, elements);
  // A click on a radio button records the choice at once, but it leaves this function only through
  // OK. Any other way out gives -1, which callers treat as no change.
  if (VclDialogue::AfficherMessage(true, "", Traduire(titre), gmConfirmation,
                                   BoutonsDeValeur((1u << mdbOk) | (1u << mdbCancel)),
                                   panel) != mrOk)
    return -1;
  return choisi;
}
}  // namespace

bool ChoisirModeDeCalcul() {
  // A reference to the setting itself: assigning to it below changes the preferences of the
  // current base.
  std::uint8_t& mode = WinPreference::InfosBaseCourante().PrevisionParClasses;
  const int choisi = ChoisirParBoutons(
      "WinAffStructurePrevTitreModeDeCalcul", "WinAffStructurePrevMessageModeDeCalcul", 320,
      {"WinAffStructurePrevRBSelonEffMef", "WinAffStructurePrevSelonEffClasse"}, mode ? 1 : 0);
  if (choisi < 0) return false;
  const std::uint8_t nouveau = choisi == 1 ? 1 : 0;
  // The base is flagged as modified only if the mode really changes. The result still says true,
  // meaning that the dialog was validated.
  if (nouveau != mode) {
    mode = nouveau;
    WinFichier::SignalerBaseModifiee();
  }
  return true;
}

bool ChoisirAffichageMatiere(TInfosAffichageStructurePrev& donnees) {
  // In the dialog's order: label (1), code (0), code and label (2).
  static const std::uint8_t modes[] = {1, 0, 2};
  // The way back through the table above: value 0 ticks the second button, 2 the third, and 1 or
  // anything else the first. Choosing the second button then stores modes[1], which is 0 again.
  const int coche = donnees.AffichageMatiere == 0 ? 1 : donnees.AffichageMatiere == 2 ? 2 : 0;
  const int choisi = ChoisirParBoutons(
      "WinAffStructurePrevParametrage", "WinAffStructurePrevParametrageMatiere", 320,
      {"WinAffStructurePrevLibelle", "WinAffStructurePrevCode", "WinAffStructurePrevCodeEtLibelle"},
      coche);
  if (choisi < 0) return false;
  donnees.AffichageMatiere = modes[choisi];
  // The choice is also kept as the default, beyond the data object it was made for. The base is
  // not concerned and is not flagged.
  WinAffStructurePrev::AffichageMatiereParDefaut = modes[choisi];
  return true;
}

// Prepares what the form relies on: its texts, the unfolded state at first opening, and its
// registration in the tree of screens. The form itself is created later, when the registered
// function is called.
void Initialiser() {
  Traduction::AjouterTextes(TextesStructurePRV);
  DeployeParDefaut = true;
  WinArborescenceZEM::EnregistrerFiche("PREV", "BPREV", "PREV",
                                       {"TFicheStructurePRV", [] { return new TFicheStructurePRV; }});
}

}  // namespace FicStructurePRV
}  // namespace zem
