/*
 * Runs the screen that crosses subjects (rows) with classes (columns), each cell cut into one
 * slice per forecast service, to align services in one mode and assign teachers in the other. The
 * level combo sets niveau_ and classes_; ActualiserGrille(true) turns them into grille_ and
 * columns, which the drawing callbacks read at paint time. Clicks feed selection_, from which
 * ActualiserBoutons derives action_, the code the main button dispatches on. The retained level
 * and hand-picked classes are statics shared by both modes, so they outlive a form. Initialiser
 * comes first: it registers the texts, form factories and menu operations.
 */
#include "forecast/ui/FicAffPreparationAlignement.h"

#include <QLabel>
#include <QMenu>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/FicAffectationProfesseur.h"
#include "forecast/ui/FicAlignement.h"
#include "forecast/ui/FicPreparationListeClasse.h"
#include "framework/Traduction.h"
#include "model/relations/WinFamille.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace PA = WinAffPreparationAlignement;
namespace SP = WinServicePrevisionnel;
using Traduction::Traduire;

// Key and French text of each caption, handed to Traduction by Initialiser. The constructor
// already asks for several of them, so the table has to be registered before a form is created.
const Traduction::TTexte TextesFicheAlignementClasse[] = {
    {"FicAffPreparationAlignementDefaireAlignement", "Défaire l'alignement"},
    {"FicAffPreparationAlignementCreerAlignement", "Aligner les services"},
    {"FicAffPreparationAlignementAffecterProfesseur", "Affecter les professeurs"},
    {"FicAffPreparationAlignementCreerCours", "Créer les cours"},
    {"FicAffPreparationAlignementEnleverProf", "Enlever les professeurs"},
    {"FicAffPreparationAlignementEnleverProfNiveau", "Enlever tous les professeurs"},
    {"FicAffPreparationAlignementLabelAgirServices", "Services sélectionnés :"},
    {"FicAffPreparationAlignementLabelAgirNiveau", "Classes affichées :"},
    {"FicAffPreparationAlignementLabelAgirToutNiveau", "Tous les niveaux :"},
    {"FicAffPreparationAlignementSupprimer", "Supprimer les alignements"},
    {"FicAffPreparationAlignementChoixNiveau", "Niveau :"},
    {"FicAffPreparationAlignementTousLesNiveaux", "Tous les niveaux"},
    {"FicAffPreparationAlignementSelectionClasse", "Sélection de classes ..."},
    {"FicAffPreparationAlignementTriParFamille", "Cliquez pour grouper les matières par famille"},
    {"FicAffPreparationAlignementMatières", "Matières"},
    {"FicAffPreparationAlignementAlphabétique", "Ordre alphabétique"},
    {"FicAffPreparationAlignementSuppressionProfesseurNiveau",
     "Confirmez-vous la suppression des professeurs de tous les services des classes affichées ?"},
    {"FicAffPreparationAlignementSuppressionProfesseurTousNiveaux",
     "Confirmez-vous la suppression des professeurs de tous les services, sur tous les niveaux ?"},
    {"FicAffPreparationAlignementAucunService",
     "Aucun service prévisionnel pour les classes affichées."},
};

// One pointer per mode given at construction, not owned here: the destructor resets them and
// FicheCourante looks through them to find the form that menu operations act on.
TFicheAlignementClasse* ficheServices = nullptr;
TFicheAlignementClasse* ficheProfesseurs = nullptr;
// The level chosen, kept from one visit to the next: 0 all, a level, or
// the classes picked by hand (their list kept with it).
constexpr std::uint32_t AucunNiveauRetenu = 0xFFFFFFFFu;
std::uint32_t niveauRetenu = AucunNiveauRetenu;
// Written when a manual choice is accepted and read back by RemplirComboNiveau while niveauRetenu
// holds NiveauChoixClasses; the two have to change together.
std::vector<std::uint32_t> classesChoisies;

// Marks a hand-picked list of classes in niveau_ and niveauRetenu. It is not a level number, so
// BtnCreerCoursClick replaces it with 0 before passing the level on.
constexpr std::uint32_t NiveauChoixClasses = 0xFFFFFFFEu;

// A teacher's short label: name and first initial.
std::string NomCourt(std::uint32_t prof) { return WinProfesseur::LibelleProfesseur(prof, 3); }

}  // namespace

// Builds the controls and wires their callbacks, without loading data: the combo, the grid and the
// columns are filled by Entrer. The mode received here is a starting value that Entrer may change.
TFicheAlignementClasse::TFicheAlignementClasse(bool professeurs, QWidget* parent)
    : TFormAffichageZEM(parent), professeurs_(professeurs) {
  setObjectName(QStringLiteral("FicheAlignementClasse"));
  PanelFond = new TXeSkinPanel(this);
  PanelFond->setObjectName(QStringLiteral("PanelFond"));
  DefinirPanneauPrincipal(PanelFond);
  PanelFond->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  PanelTitreAlignementClasse = new TXeSkinPanelTitre(PanelFond);
  PanelTitreAlignementClasse->setObjectName(QStringLiteral("PanelTitreAlignementClasse"));
  LabelTitreAlignementClasse = new QLabel(PanelTitreAlignementClasse);
  LabelTitreAlignementClasse->setObjectName(QStringLiteral("LabelTitreAlignementClasse"));
  LabelTitreAlignementClasse->setText(VersQString(Traduire("FicAffPreparationAlignementChoixNiveau")));
  ComboNiveau = new TXebsSkinComboBox(PanelTitreAlignementClasse);
  ComboNiveau->setObjectName(QStringLiteral("ComboNiveau"));
  ComboNiveau->OnChange = [this](TXebsSkinComboBox& c) {
    // RemplirComboNiveau moves the index itself while it fills the combo; without this guard that
    // could come back as a user's choice, empty the selection and rebuild the grid halfway through
    // the filling.
    if (!remplissage_) ChoisirNiveau(c.ItemIndex());
  };
  ListeAlignementClasse = new TXeSkinListe(PanelFond);
  ListeAlignementClasse->setObjectName(QStringLiteral("ListeAlignementClasse"));
  ListeAlignementClasse->SetXeSkinData(Habillage(1));
  // The list's own cell selection is dropped at once: what counts as selected is a set of
  // services, held in selection_ and drawn by the cell callbacks, and one cell may contain
  // several.
  ListeAlignementClasse->SurSelection = [](TZemCustomList& l) { l.ViderSelection(); };
  ListeAlignementClasse->OnMouseDown = [this](TZemCustomList& l, Qt::MouseButton bouton,
                                              TShiftState shift, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    int col = 0, ligne = 0;
    l.MouseToCell(x, y, col, ligne);
    // The corner cell, title of the subject column, acts as a button: it opens the sort menu at
    // its own top-left corner, converted to screen coordinates.
    if (col == 0 && ligne == 0) {
      const QRect titre = l.CellRect(0, 0);
      OuvrirMenuTriParFamille(l.mapToGlobal(titre.topLeft()));
      return;
    }
    if (col < 1 || ligne < l.FixedRows()) return;
    // From list coordinates to grid indices: one title row and one subject column come first, so
    // column 3, row 2 is Classes[2], Lignes[1]. The bounds test that follows also covers a grid
    // emptied by Sortir while the list keeps its columns.
    const auto r = static_cast<std::size_t>(ligne - l.FixedRows());
    const auto c = static_cast<std::size_t>(col - 1);
    if (r >= grille_.Lignes.size() || c >= grille_.Classes.size()) return;
    const std::size_t n = grille_.Lignes[r].Services[c].size();
    const QRect cellule = l.CellRect(col, ligne);
    // The abscissa is made relative to the cell before the slice is looked up: a click at x = 320
    // in a cell starting at 250 is passed as 70, with the cell's width and its number of services.
    CliquerTranche(r, c, PA::TrancheSousLaSouris(x - cellule.left(), cellule.width(), n),
                   shift.testFlag(Qt::ControlModifier));
  };
  ListeAlignementClasse->OnDblClick = [this](TZemCustomList&) { EditerSelection(); };
  // Remembers the horizontal scroll so that ActualiserGrille can put it back after the columns
  // have been rebuilt.
  ListeAlignementClasse->OnTopLeftChanged = [this](TZemCustomList& l) { premiereColonne_ = l.LeftCol(); };
  PanelBoutonSelection = new QWidget(PanelFond);
  PanelBoutonSelection->setObjectName(QStringLiteral("PanelBoutonSelection"));
  LabelAgirServices = new QLabel(PanelBoutonSelection);
  LabelAgirServices->setObjectName(QStringLiteral("LabelAgirServices"));
  LabelAgirNiveau = new QLabel(PanelBoutonSelection);
  LabelAgirNiveau->setObjectName(QStringLiteral("LabelAgirNiveau"));
  // Creates a button owned by PanelBoutonSelection and ties its click to a method of the form. The
  // member pointer is captured by value, as this lambda's parameters are gone when the click
  // arrives.
  auto bouton = [this](const char* nom, void (TFicheAlignementClasse::*action)()) {
    auto* b = new TXebsSkinButton(PanelBoutonSelection);
    b->setObjectName(VersQString(nom));
    connect(b, &QAbstractButton::clicked, this, [this, action] { (this->*action)(); });
    return b;
  };
  BtnAligner = bouton("BtnAligner", &TFicheAlignementClasse::BtnAlignerClick);
  BtnCreerCours = bouton("BtnCreerCours", &TFicheAlignementClasse::BtnCreerCoursClick);
  BtnSupprimerAlignement =
      bouton("BtnSupprimerAlignement", &TFicheAlignementClasse::BtnSupprimerAlignementClick);
  BtnEnleverProf = bouton("BtnEnleverProf", &TFicheAlignementClasse::BtnEnleverProfClick);
  BtnEnleverProfNiveau = bouton("BtnEnleverProfNiveau", &TFicheAlignementClasse::BtnEnleverProfNiveauClick);
  BtnCreerCours->SetCaption(Traduire("FicAffPreparationAlignementCreerCours"));
  BtnEnleverProf->SetCaption(Traduire("FicAffPreparationAlignementEnleverProf"));
  BtnEnleverProfNiveau->SetCaption(Traduire("FicAffPreparationAlignementEnleverProfNiveau"));
  BtnSupprimerAlignement->SetCaption(Traduire("FicAffPreparationAlignementSupprimer"));
  LabelAgirServices->setText(VersQString(Traduire("FicAffPreparationAlignementLabelAgirServices")));
  BtnEnleverProf->setVisible(professeurs_);
  BtnEnleverProfNiveau->setVisible(professeurs_);
  BtnAligner->SetCaption(Traduire(professeurs_ ? "FicAffPreparationAlignementAffecterProfesseur"
                                               : "FicAffPreparationAlignementCreerAlignement"));
  RemplacerInstance(professeurs_ ? ficheProfesseurs : ficheServices);
}

// Each pointer is compared before it is cleared: if a newer form has taken the place, destroying
// the old one must leave the newer one registered.
TFicheAlignementClasse::~TFicheAlignementClasse() {
  if (ficheServices == this) ficheServices = nullptr;
  if (ficheProfesseurs == this) ficheProfesseurs = nullptr;
}

// The mode is settled first because captions, row height, cell contents and button layout depend
// on it. RemplirComboNiveau must then precede ActualiserGrille, which builds the grid from the
// classes_ it sets. The selection is emptied before the rebuild so that nothing from the previous
// visit is restored.
void TFicheAlignementClasse::Entrer() {
  // One form serves both displays of the tab: the one shown tells the mode.
  if (TApplicationZem* a = TApplicationZem::Instance())
    if (TGroupesDeTravailZEM* g = a->GroupesDeTravail())
      if (const TAffichageZEM* c = g->AffichageCourant()) professeurs_ = c->NumeroAffichage == 2;
  BtnEnleverProf->setVisible(professeurs_);
  BtnEnleverProfNiveau->setVisible(professeurs_);
  BtnAligner->SetCaption(Traduire(professeurs_ ? "FicAffPreparationAlignementAffecterProfesseur"
                                               : "FicAffPreparationAlignementCreerAlignement"));
  WinAffichage::EtatAffichages.AlignementServices = !professeurs_;
  WinAffichage::EtatAffichages.AlignementProfesseurs = professeurs_;
  selection_.Vider();
  RemplirComboNiveau();
  PanelTitreAlignementClasse->SetCaption("");
  ActualiserGrille(true);
}

// Frees the grid and withdraws the state flags that Entrer and ActualiserBoutons had set. The list
// keeps its columns, whose callbacks still index grille_; their test on the number of rows makes
// them return before touching the emptied vectors.
void TFicheAlignementClasse::Sortir() {
  grille_ = {};
  selection_.Vider();
  WinAffichage::EtatAffichages.AlignementServices = false;
  WinAffichage::EtatAffichages.AlignementProfesseurs = false;
  WinAffichage::EtatAffichages.AlignementPossible = false;
  WinAffichage::EtatAffichages.AlignementSelection = false;
  WinAffichage::EtatAffichages.AlignementSelectionUnique = false;
  WinAffichage::EtatAffichages.AlignementNiveau = false;
}

// A general refresh leaves the grid as it is; the actions of this form that change alignments or
// teachers call ActualiserGrille(true) themselves.
void TFicheAlignementClasse::Actualiser(std::int32_t) {}

// The list's needed width plus 120, with a floor of 500: a list of 300 gives 500 (420 is too
// small), a list of 600 gives 720.
std::int32_t TFicheAlignementClasse::GetTailleNecessaire(const TypeTailleAffichage&) {
  return std::max(ListeAlignementClasse->LargeurNecessaire() + 120, 500);
}

// Fills the combo and derives niveau_ and classes_ from the retained level. Item 0 is all levels,
// items 1 to n follow niveaux_, and n + 1 is the manual choice: with three levels, item 4.
// ChoisirNiveau decodes the same positions, so both must change together.
void TFicheAlignementClasse::RemplirComboNiveau() {
  remplissage_ = true;
  niveaux_ = PA::NiveauxProposes();
  ComboNiveau->Vider();
  ComboNiveau->AjouterElement(Traduire("FicAffPreparationAlignementTousLesNiveaux"), 0);
  for (const std::uint32_t n : niveaux_)
    ComboNiveau->AjouterElement(std::string(WinNiveau::LibelleNiveau(n)), static_cast<std::intptr_t>(n));
  ComboNiveau->AjouterElement(Traduire("FicAffPreparationAlignementSelectionClasse"), -1);
  int item = 0;
  if (niveauRetenu == NiveauChoixClasses) {
    item = static_cast<int>(niveaux_.size()) + 1;
    niveau_ = NiveauChoixClasses;
    classes_ = classesChoisies;
  } else {
    // Nothing kept yet: the level of the class last selected in the
    // preparation list, which is then kept.
    if (niveauRetenu == AucunNiveauRetenu) {
      // The class list's level is kept if it is among the proposed ones; with 0 or an unknown
      // level nothing is retained, and the search below falls back to all levels.
      const std::uint32_t n = FicPreparationListeClasse::NiveauSelectionne();
      if (n != 0 && std::find(niveaux_.begin(), niveaux_.end(), n) != niveaux_.end())
        niveauRetenu = n;
    }
    // A retained level that is not proposed shows as all levels, but niveauRetenu is left alone,
    // so the level is found again on a later visit if it is proposed then.
    const auto it = std::find(niveaux_.begin(), niveaux_.end(), niveauRetenu);
    if (it != niveaux_.end()) item = static_cast<int>(it - niveaux_.begin()) + 1;
    niveau_ = item == 0 ? 0 : niveauRetenu;
    classes_ = PA::ClassesDuNiveau(niveau_);
  }
  ComboNiveau->SetItemIndex(item);
  LabelAgirNiveau->setText(VersQString(Traduire(niveau_ == 0 ? "FicAffPreparationAlignementLabelAgirToutNiveau"
                                                             : "FicAffPreparationAlignementLabelAgirNiveau")));
  remplissage_ = false;
}

// Applies a choice made in the combo. A negative index, no item, counts as all levels. With three
// levels, item 2 is niveaux_[1] and item 4 opens the choice of classes.
void TFicheAlignementClasse::ChoisirNiveau(int item) {
  const int dernier = static_cast<int>(niveaux_.size()) + 1;
  if (item <= 0) {
    niveau_ = 0;
    classes_ = PA::ClassesDuNiveau(0);
  } else if (item < dernier) {
    niveau_ = niveaux_[static_cast<std::size_t>(item - 1)];
    classes_ = PA::ClassesDuNiveau(niveau_);
  } else {
    // The dialog starts from a copy of the classes in force. If it is cancelled or returns no
    // class, RemplirComboNiveau moves the combo back to the retained level, and the selection and
    // grid stay as they were.
    std::vector<std::uint32_t> choisies = classes_;
    if (!FicAffectationProfesseur::ChoisirClasses(choisies) || choisies.empty()) {
      RemplirComboNiveau();
      return;
    }
    niveau_ = NiveauChoixClasses;
    classes_ = choisies;
    classesChoisies = choisies;
  }
  niveauRetenu = niveau_;
  LabelAgirNiveau->setText(VersQString(Traduire(niveau_ == 0 ? "FicAffPreparationAlignementLabelAgirToutNiveau"
                                                             : "FicAffPreparationAlignementLabelAgirNiveau")));
  // The selected services may belong to classes no longer displayed, so the selection is emptied
  // before the grid is rebuilt.
  selection_.Vider();
  ActualiserGrille(true);
}

// Replaces the columns by one for subjects and one per class of grille_. The callbacks keep a
// column index and read grille_ when painting, so this must run again each time grille_ is
// rebuilt, as ActualiserGrille does.
void TFicheAlignementClasse::ConstruireListe() {
  TXeSkinListe* l = ListeAlignementClasse;
  l->SupprimerColonnes();
  l->AjouterColonne(
      "1", 150,
      [](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
        // The picture that opens the sort's menu, then the family grouping
        // the rows (the text first: its cell's background is painted with it).
        TCanevas& cv = liste.Canvas();
        const QPixmap image = QPixmap::fromImage(
            Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "+AjoutItem"));
        // The text starts after the picture: a 16-pixel image puts it at 20, and a picture that
        // could not be loaded leaves it at 2.
        const int gauche = image.isNull() ? 2 : image.width() + 4;
        const std::uint32_t famille = PA::FamilleDeTri();
        cv.Police.setBold(true);
        cv.EcrireTexteCellule(r, gauche, 2,
                              famille != 0 ? std::string(WinFamille::NomFamille(famille))
                                           : Traduire("FicAffPreparationAlignementMatières"),
                              DT_LEFT);
        if (!image.isNull())
          cv.DessinerImage(QPoint(r.left() + 2, r.top() + (r.height() - image.height()) / 2), image);
      },
      {},
      [this](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        const int k = ligne - liste.FixedRows();
        if (k < 0 || static_cast<std::size_t>(k) >= grille_.Lignes.size()) return;
        TCanevas& cv = liste.Canvas();
        cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&liste);
        cv.RemplirRect(r);
        cv.EcrireTexteCellule(r, 4, 2, WinMatiere::Unite().Libelle(grille_.Lignes[static_cast<std::size_t>(k)].Matiere),
                              DT_LEFT);
      },
      {}, Traduire("FicAffPreparationAlignementTriParFamille"));
  for (std::size_t c = 0; c < grille_.Classes.size(); ++c) {
    const std::uint32_t classe = grille_.Classes[c];
    // Column names continue from the subject column's "1": class index 0 is "2", index 1 is "3".
    // The title callback captures the class itself, the cell callback its index c, which is used
    // against Services[c] and Couleurs[c].
    l->AjouterColonne(
        std::to_string(c + 2), 100,
        [classe](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = liste.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 2, 2, WinClasse::Unite().Valeur(classe, &TClasse::Nom),
                                DT_CENTER);
        },
        {},
        [this, c](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          const int k = ligne - liste.FixedRows();
          if (k < 0 || static_cast<std::size_t>(k) >= grille_.Lignes.size()) return;
          const PA::TLigneGrilleAlignement& g = grille_.Lignes[static_cast<std::size_t>(k)];
          const std::vector<std::uint32_t>& services = g.Services[c];
          if (services.empty()) return;
          TCanevas& cv = liste.Canvas();
          const int n = static_cast<int>(services.size());
          // The integer division may leave pixels over, and the last slice takes them. A cell 100
          // wide with 3 services gives 33, 33 and 34; the + 1 is there because QRect::right() is
          // left + width - 1.
          const int largeur = r.width() / n;
          for (int i = 0; i < n; ++i) {
            const std::uint32_t s = services[static_cast<std::size_t>(i)];
            QRect t(r.left() + i * largeur, r.top(), i == n - 1 ? r.right() - (r.left() + i * largeur) + 1 : largeur,
                    r.height());
            cv.CouleurCrayon = clGray;
            cv.CouleurPinceau = clWhite;
            cv.Rectangle(t);
            t.adjust(1, 1, -1, -1);
            // Couleurs[c] runs parallel to Services[c]: same position, same service. SansCouleur
            // means there is no colour to show, and the skin's secondary colour is used instead.
            const std::uint32_t couleur = g.Couleurs[c][static_cast<std::size_t>(i)];
            const TColor fond = couleur != PA::SansCouleur ? static_cast<TColor>(couleur)
                                                           : TXeSkinListe::CouleurSecondaire(&liste);
            // A selected slice gets a 2-pixel frame in a colour contrasting with its background.
            // The rectangle then shrinks by 2 so that the fill below does not cover the frame, and
            // the pen goes back to 1 or the next slices would be outlined thick.
            if (selection_.Contient(s)) {
              cv.CouleurCrayon = graphpan::CouleurTexteContrastee(fond);
              cv.EpaisseurCrayon = 2;
              cv.CouleurPinceau = fond;
              cv.Rectangle(t);
              cv.EpaisseurCrayon = 1;
              t.adjust(2, 2, -2, -2);
            }
            cv.CouleurPinceau = fond;
            cv.RemplirRect(t);
            // Zeroed first, so the durations read below are 0 if the copy leaves the record
            // unfilled.
            TServicePrevisionnel sv{};
            SP::Unite().CopierArticle(s, &sv);
            cv.CouleurPolice = graphpan::CouleurTexteContrastee(fond);
            cv.Police.setPointSize(7);
            std::string texte;
            if (professeurs_) {
              cv.Police.setPointSize(6);
              const auto it = grille_.ProfesseursDuService.find(s);
              // A service absent from the map and one with an empty list are drawn alike, as a
              // dash, so an unassigned slice still differs from an empty cell.
              if (it == grille_.ProfesseursDuService.end() || it->second.empty()) {
                texte = "-";
              } else {
                for (const std::uint32_t p : it->second) {
                  if (!texte.empty()) texte += ", ";
                  texte += NomCourt(p);
                }
              }
            } else {
              texte = PA::TexteHeuresTranche(sv.DureeClasse + sv.DureeDedoublee + sv.DureeReduite);
            }
            cv.EcrireTexteCelluleSansFond(t, 1, 1, texte, DT_CENTER);
            // Counts the durations equal to zero; two out of three means the service has a single
            // kind of hours. With 0, 60, 0 the count is 2 and the mark is black; with 60, 60, 0 it
            // is 1 and the mark is grey. Three zeros draw no mark at all.
            const bool seul = (sv.DureeClasse == 0) + (sv.DureeDedoublee == 0) + (sv.DureeReduite == 0) == 2;
            // Split hours: a triangle top right; reduced hours: a square bottom right.
            if (sv.DureeDedoublee != 0) {
              cv.CouleurPinceau = seul ? clBlack : clGray;
              cv.CouleurCrayon = clWhite;
              QPolygon p;
              p << QPoint(t.right() - 10, t.top()) << QPoint(t.right(), t.top()) << QPoint(t.right(), t.top() + 9);
              cv.Polygone(p);
            }
            if (sv.DureeReduite != 0) {
              cv.CouleurPinceau = seul ? clBlack : clGray;
              cv.CouleurCrayon = clWhite;
              cv.Rectangle(QRect(t.right() - 8, t.bottom() - 8, 8, 8));
            }
          }
        },
        [this](TZemCustomList&, int, int, bool& continuer, TypeToucheDeValidation&) {
          // Editing a class cell goes through the selected services, as a double click does,
          // rather than through an edit of the cell's text.
          continuer = false;
          EditerSelection();
        },
        "");
  }
  TListOptions options = l->GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l->SetOptions(options);
  // Evaluated again at each rebuild, so the list follows the file's current consultation state.
  TZemOptions o = l->GetZemOptions();
  WinFichier::EnConsultation() ? o.Exclure(AvecModification) : o.Inclure(AvecModification);
  l->SetZemOptions(o);
  l->SetDefaultRowHeight(professeurs_ ? 30 : 22);
  l->SetFixedRows(1);
  // With no class the subject column stands alone and is not fixed, which avoids a list made
  // solely of fixed columns.
  l->SetFixedCols(grille_.Classes.empty() ? 0 : 1);
  l->InitialiserLignes(static_cast<int>(grille_.Lignes.size()), 1, 0);
}

// With true, reloads the data, rebuilds the columns and restores selection and scroll, in that
// order: ConstruireListe reads the new grille_, and the scroll needs the new columns. With false,
// the grid is kept and just repainted. Buttons and layout are updated in both cases.
void TFicheAlignementClasse::ActualiserGrille(bool reconstruire) {
  if (reconstruire) {
    grille_ = PA::ConstruireGrilleAlignement(classes_, PA::FamilleDeTri());
    ConstruireListe();
    selection_.Restaurer(grille_);
    // Class columns are numbered 1 to Classes.size(); 1 is the initial position and needs no move.
    // With 5 classes a remembered column 4 is restored, while 7, left from a wider grid, is
    // ignored.
    if (premiereColonne_ > 1 && premiereColonne_ <= static_cast<int>(grille_.Classes.size()))
      ListeAlignementClasse->SetLeftCol(premiereColonne_);
  }
  ListeAlignementClasse->Invalider();
  ActualiserBoutons();
  Disposer();
}

// Derives action_ from the selection: 0 nothing, 1 undo the alignment, 2 align, 3 assign teachers.
// Undo is tested before align, so a selection forming an existing alignment offers to undo it. It
// has to run after each change of selection_ or grille_, since BtnAlignerClick trusts action_.
void TFicheAlignementClasse::ActualiserBoutons() {
  const bool consultation = WinFichier::EnConsultation();
  const std::vector<std::uint32_t>& s = selection_.Services;
  action_ = 0;
  BtnAligner->setEnabled(false);
  BtnEnleverProf->setEnabled(false);
  if (!professeurs_) {
    if (PA::SelectionEstUnAlignement(s)) {
      BtnAligner->SetCaption(Traduire("FicAffPreparationAlignementDefaireAlignement"));
      action_ = 1;
    } else {
      BtnAligner->SetCaption(Traduire("FicAffPreparationAlignementCreerAlignement"));
      if (PA::SelectionAlignable(s)) action_ = 2;
    }
  } else if (!s.empty()) {
    action_ = 3;
  }
  // Comes after the captions are chosen: in consultation the button still names the action that
  // fits the selection, but is disabled.
  if (consultation) action_ = 0;
  BtnAligner->setEnabled(action_ != 0);
  BtnEnleverProf->setEnabled(!consultation && professeurs_ && !s.empty());
  BtnCreerCours->setEnabled(!consultation && !grille_.Lignes.empty());
  BtnSupprimerAlignement->setEnabled(!consultation && !grille_.Lignes.empty());
  BtnEnleverProfNiveau->setEnabled(!consultation && !grille_.Lignes.empty());
  // The same conditions are published in the shared display state, in both modes. AlignementNiveau
  // is also true for hand-picked classes, whose niveau_ is not 0.
  WinAffichage::TEtatAffichages& e = WinAffichage::EtatAffichages;
  e.AlignementPossible = !consultation && PA::SelectionAlignable(s);
  e.AlignementSelection = !consultation && !s.empty();
  e.AlignementSelectionUnique = !consultation && PA::SelectionEstUnAlignement(s);
  e.AlignementNiveau = !consultation && niveau_ != 0;
}

// Offers alphabetical order, coded as family 0, then each subject family, with the current sort
// checked. The family is captured by value because the action fires after this method has
// returned; the form is the connection's context, so Qt drops the connection if the form is
// destroyed.
void TFicheAlignementClasse::RemplirMenuTriParFamille(QMenu& menu) {
  menu.clear();
  const std::uint32_t choisie = PA::FamilleDeTri();
  auto element = [&](const std::string& texte, std::uint32_t famille) {
    QAction* a = menu.addAction(VersQString(texte));
    a->setCheckable(true);
    a->setChecked(famille == choisie);
    QObject::connect(a, &QAction::triggered, this, [this, famille] { TrierParFamille(famille); });
  };
  element(Traduire("FicAffPreparationAlignementAlphabétique"), 0);
  for (const std::uint32_t f : PA::FamillesDeMatieres()) element(std::string(WinFamille::NomFamille(f)), f);
}

// The menu can live on the stack because exec blocks until it closes.
void TFicheAlignementClasse::OuvrirMenuTriParFamille(const QPoint& ou) {
  QMenu menu(ListeAlignementClasse);
  menu.setObjectName(QStringLiteral("MenuTriParFamille"));
  RemplirMenuTriParFamille(menu);
  menu.exec(ou);
}

// The family is recorded first: ActualiserGrille reads it back through FamilleDeTri to order the
// rows, and the title cell shows it.
void TFicheAlignementClasse::TrierParFamille(std::uint32_t famille) {
  PA::ChoisirFamilleDeTri(famille);
  ActualiserGrille(true);
}

// Updates the selection from a slice. The grid's data do not change, so a repaint and new button
// states are enough, without a rebuild.
void TFicheAlignementClasse::CliquerTranche(std::size_t ligne, std::size_t colonne,
                                            std::size_t tranche, bool ctrl) {
  selection_.Cliquer(grille_, ligne, colonne, tranche, ctrl, !professeurs_);
  ListeAlignementClasse->Invalider();
  ActualiserBoutons();
}

// Creates or edits, depending on the selection: if it is exactly one alignment, that alignment's
// number goes to the dialog, otherwise 0 is passed.
void TFicheAlignementClasse::AlignerSelection() {
  if (WinFichier::EnConsultation() || selection_.Services.empty()) return;
  const bool un = PA::SelectionEstUnAlignement(selection_.Services);
  std::uint32_t couleur = PA::SansCouleur;
  // The first selected service that has an alignment supplies the colour proposed by the dialog.
  // If the first has none and the second belongs to alignment 12, the colour of 12 is used; if
  // none has one, SansCouleur is passed.
  for (const std::uint32_t s : selection_.Services) {
    const std::uint32_t a = PA::AlignementDuService(s);
    if (a != 0) {
      couleur = WinAlignementPrevisionnel::Unite().Valeur(a, &TAlignementPrevisionnel::Couleur);
      break;
    }
  }
  // The other displays are refreshed when the dialog reports success; this form's grid is rebuilt
  // either way.
  if (FicAlignement::EditerAlignement(un ? PA::AlignementDuService(selection_.Services.front()) : 0,
                                      selection_.Services, couleur))
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  ActualiserGrille(true);
}

void TFicheAlignementClasse::AffecterSelection() {
  if (WinFichier::EnConsultation() || selection_.Services.empty()) return;
  if (FicAffectationProfesseur::AffecterProfesseurs(selection_.Services))
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  ActualiserGrille(true);
}

// The first service is enough to find the alignment: when the button leads here, action_ is 1 and
// the whole selection is one alignment, so each service would give the same number.
void TFicheAlignementClasse::DefaireAlignementSelection() {
  if (WinFichier::EnConsultation() || selection_.Services.empty()) return;
  WinAlignementPrevisionnel::DissoudreAlignementPrevisionnel(
      PA::AlignementDuService(selection_.Services.front()));
  ActualiserGrille(true);
}

// Target of a double click or a cell edit. In services mode it opens an existing alignment and
// does nothing on other selections, so creating one goes through the button or the menu operation.
void TFicheAlignementClasse::EditerSelection() {
  if (WinFichier::EnConsultation()) return;
  if (professeurs_)
    AffecterSelection();
  else if (PA::SelectionEstUnAlignement(selection_.Services))
    AlignerSelection();
}

// Dispatches on the code computed with the caption, so the click does what the button announces.
void TFicheAlignementClasse::BtnAlignerClick() {
  switch (action_) {
    case 1: DefaireAlignementSelection(); break;
    case 2: AlignerSelection(); break;
    case 3: AffecterSelection(); break;
    default: break;
  }
}

void TFicheAlignementClasse::BtnCreerCoursClick() {
  if (WinFichier::EnConsultation()) return;
  // The first argument says whether to limit the creation to classes_. All levels gives false and
  // 0, level 4 gives true and 4, and hand-picked classes give true and 0, the list alone defining
  // them.
  PA::CreerCoursDepuisPrevisions(niveau_ != 0, classes_, niveau_ == NiveauChoixClasses ? 0 : niveau_);
}

void TFicheAlignementClasse::BtnSupprimerAlignementClick() {
  if (WinFichier::EnConsultation()) return;
  // The second argument is true when all levels are shown. The grid is rebuilt if the call reports
  // that it did something.
  if (PA::SupprimerAlignements(classes_, niveau_ == 0, true)) ActualiserGrille(true);
}

void TFicheAlignementClasse::BtnEnleverProfClick() {
  if (WinFichier::EnConsultation()) return;
  PA::EnleverProfesseursDesServices(selection_.Services);
  ActualiserGrille(true);
}

// Removes the teachers from each service in grille_, selected or not, after a confirmation worded
// for the displayed classes or for all levels. An answer other than Yes leaves everything
// unchanged.
void TFicheAlignementClasse::BtnEnleverProfNiveauClick() {
  using namespace VclDialogue;
  if (WinFichier::EnConsultation()) return;
  if (AfficherMessage(true,
                      Traduire(niveau_ == 0 ? "FicAffPreparationAlignementSuppressionProfesseurTousNiveaux"
                                            : "FicAffPreparationAlignementSuppressionProfesseurNiveau"),
                      "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  PA::EnleverProfesseursDesServices(grille_.TousLesServices());
  ActualiserGrille(true);
}

// Places the controls for the panel's current size. The title takes the top 40 pixels with its
// margins and the buttons the bottom 70: a height of 600 leaves the list 490, from 40 to 530. The
// max calls keep sizes from going negative in a very small panel.
void TFicheAlignementClasse::Disposer() {
  QWidget* p = PanelFond;
  const int titre = 30;
  PanelTitreAlignementClasse->setGeometry(0, 5, p->width(), titre);
  const int combo = 160;
  // Aligns the label and combo to the right: a width of 800 puts the label at 550 and the combo at
  // 634, ending 6 pixels before the edge.
  const int gauche = std::max(p->width() - combo - 90, 0);
  LabelTitreAlignementClasse->setGeometry(gauche, (titre - 20) / 2, 80, 20);
  ComboNiveau->setGeometry(gauche + 84, (titre - 24) / 2, combo, 24);
  const int bas = 70;
  const int haut = 5 + titre + 5;
  ListeAlignementClasse->setGeometry(0, haut, p->width(), std::max(p->height() - bas - haut, 0));
  PanelBoutonSelection->setGeometry(0, std::max(p->height() - bas, 0), p->width(), bas);
  const QFontMetrics fm(LabelAgirServices->font());
  const int etiquettes = std::max(fm.horizontalAdvance(LabelAgirServices->text()),
                                  fm.horizontalAdvance(LabelAgirNiveau->text())) + 8;
  LabelAgirServices->setGeometry(4, 6, etiquettes, 25);
  LabelAgirNiveau->setGeometry(4, 38, etiquettes, 25);
  // Width of the longest given caption plus 24. BtnAligner is measured against all its possible
  // captions, so it keeps its size when ActualiserBoutons changes the text.
  auto largeur = [&](std::initializer_list<const char*> cles) {
    int w = 0;
    for (const char* c : cles) w = std::max(w, fm.horizontalAdvance(VersQString(Traduire(c))));
    return w + 24;
  };
  const int b = largeur({"FicAffPreparationAlignementDefaireAlignement", "FicAffPreparationAlignementCreerAlignement",
                         "FicAffPreparationAlignementAffecterProfesseur", "FicAffPreparationAlignementSupprimer"});
  int x = etiquettes + 8;
  BtnAligner->setGeometry(x, 6, b, 25);
  BtnSupprimerAlignement->setGeometry(x, 38, b, 25);
  x += b + 4;
  // x advances past the teacher buttons when they are shown; in services mode BtnCreerCours moves
  // left into their place. A change of mode therefore needs a new layout, which Entrer gets
  // through ActualiserGrille.
  if (professeurs_) {
    const int e = largeur({"FicAffPreparationAlignementEnleverProf", "FicAffPreparationAlignementEnleverProfNiveau"});
    BtnEnleverProf->setGeometry(x, 6, e, 25);
    BtnEnleverProfNiveau->setGeometry(x, 38, e, 25);
    x += e + 4;
  }
  BtnCreerCours->setGeometry(x, 38, largeur({"FicAffPreparationAlignementCreerCours"}), 25);
}

namespace FicAffPreparationAlignement {

// Finds the attached form, or null when neither is. The pointer it is found under reflects the
// mode at construction, which Entrer may have changed since, so callers should rely on the form's
// own professeurs_.
TFicheAlignementClasse* FicheCourante() {
  if (ficheServices && ficheServices->EstAttache()) return ficheServices;
  if (ficheProfesseurs && ficheProfesseurs->EstAttache()) return ficheProfesseurs;
  return nullptr;
}

// Back to the state before any choice: the next RemplirComboNiveau starts again from the level
// selected in the preparation list.
void OublierNiveau() {
  niveauRetenu = AucunNiveauRetenu;
  classesChoisies.clear();
}

void Initialiser() {
  OublierNiveau();
  Traduction::AjouterTextes(TextesFicheAlignementClasse);
  // Both entries name the same form class; the flag given to the constructor sets the initial
  // mode, services or teachers.
  WinArborescenceZEM::EnregistrerFiche("PREP", "ALIGN", "SERV",
                                       {"TFicheAlignementClasse", [] { return new TFicheAlignementClasse(false); }});
  WinArborescenceZEM::EnregistrerFiche("PREP", "ALIGN", "PROF",
                                       {"TFicheAlignementClasse", [] { return new TFicheAlignementClasse(true); }});
  // Hook through which PA can have the list of courses displayed; it does nothing while there is
  // no application instance.
  PA::Services.AfficherListeCours = [] {
    if (TApplicationZem* a = TApplicationZem::Instance()) a->AfficherAffichage("ZEM", "COURS", 0, "LISTE");
  };
  namespace M = WinCommandesMenus;
  // Wraps a form method as a menu operation. The form is looked up at each call, not at
  // registration, because forms are created and destroyed later; without an attached form the
  // operation does nothing, and its number is ignored.
  auto surFiche = [](void (TFicheAlignementClasse::*action)()) {
    return [action](std::int32_t) {
      if (TFicheAlignementClasse* f = FicheCourante()) (f->*action)();
    };
  };
  M::DefinirOperation("TFicheAlignementClasse.AlignerService", surFiche(&TFicheAlignementClasse::AlignerSelection));
  M::DefinirOperation("TFicheAlignementClasse.AffecterProfesseurs",
                      surFiche(&TFicheAlignementClasse::AffecterSelection));
  // Here the operation's number is the family to sort by, 0 giving alphabetical order.
  M::DefinirOperation("TFicheAlignementClasse.TrierParFamille", [](std::int32_t famille) {
    if (TFicheAlignementClasse* f = FicheCourante()) f->TrierParFamille(static_cast<std::uint32_t>(famille));
  });
  M::DefinirOperation("TFicheAlignementClasse.DefaireAlignement",
                      surFiche(&TFicheAlignementClasse::DefaireAlignementSelection));
  M::DefinirOperation("TFicheAlignementClasse.EnleverProfesseursSelection",
                      surFiche(&TFicheAlignementClasse::BtnEnleverProfClick));
  M::DefinirOperation("TFicheAlignementClasse.EnleverProfesseursNiveau",
                      surFiche(&TFicheAlignementClasse::BtnEnleverProfNiveauClick));
  // With 0, acts on the levels displayed by the current form and needs one. With another value,
  // acts on all levels even when no form is attached.
  M::DefinirOperation("WinAffPreparationAlignement.SupprimerAlignement", [](std::int32_t tous) {
    TFicheAlignementClasse* f = FicheCourante();
    if (!tous && !f) return;
    if (f && !tous) {
      f->BtnSupprimerAlignementClick();
      return;
    }
    // The deletion stands first in the condition so that it runs without a form too; the form is
    // then tested before its grid is refreshed.
    if (PA::SupprimerAlignements({}, true, true) && f) f->ActualiserGrille(true);
  });
  // With 0 and a form present, the form's own level or classes apply. In the other cases,
  // including 0 without a form, the creation covers all the forecasts.
  M::DefinirOperation("WinAffPreparationAlignement.CreerCours", [](std::int32_t tous) {
    TFicheAlignementClasse* f = FicheCourante();
    if (!tous && f) {
      f->BtnCreerCoursClick();
      return;
    }
    PA::CreerCoursDepuisPrevisions(false, {}, 0);
  });
}

}  // namespace FicAffPreparationAlignement
}  // namespace zem
