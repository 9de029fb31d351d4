/*
 * Shows the runs of a multi-calculation in a modal window, where they are loaded from a results
 * file, sorted, deleted, saved, printed, or used to start a calculation again with the criteria of
 * one run. The runs live in the shared WinResul::Table, not in the window: the list holds only row
 * ranks and its cells read the table while painting, so after a change to the number of runs
 * AjusterNombreLignes must bring the row count back in step. FichierResCal, shared as well, keeps
 * the path of the current file and whether the table has changed since it was read or saved.
 * Menus, criteria values and the relaunch button follow the selection through
 * GrilleResultatsSurSelection, which several methods also call directly. A relaunch travels
 * through RelancerDemande: the window writes the weights into the open base and closes, then
 * AfficherResultats opens the calculation window.
 */
#include "solver/placement/windows/FicResCa.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "solver/base/WinBoucl.h"
#include "solver/base/WinResul.h"
#include "solver/placement/windows/FicCalcu.h"
#include "store/FluxFichier.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

// The unit's own helpers (named apart from those of the other windows built
// in the same batch).
namespace FicResCaPrive {
namespace {

// Pairs of a key and its French text, registered by Initialiser. Keys must be copied letter for
// letter: FicrescaNombreCoursIsoles and FicResCaNombreCoursIsoles differ only in their capitals,
// yet one speaks of the teachers and the other of the classes. In the two filters a bar separates
// each description from its patterns.
const Traduction::TTexte TextesFicResCa[] = {
    {"WinPrlstImpressionFichierResultat", "Fichier résultat"},
    {"WinPrlstLeFichierResultat", "Fichier résultat d'un multi-calcul"},
    {"WinPrlstCRITERES", "CRITERES"},
    {"WinPrlstDEBUT", "DEBUT"},
    {"WinPrlstFIN", "FIN"},
    {"WinPrlstPAS", "PAS"},
    {"WinPrlstSTATISTIQUES", "STATISTIQUES"},
    {"WinPrlStCNombreEchecsTotaux", "A : nombre d'échecs totaux"},
    {"WinPrLstANombreDechecs", "B : nombre d'échecs de cours simples"},
    {"WinPrlstBNombreEchecsComplexes", "C : nombre d'échecs de cours complexes"},
    {"WinPrlStDNombreTrousProfesseurs", "D : nombre de trous des professeurs"},
    {"WinPrlstENombreTrousdemiHeure", "E : nombre de trous d'une demi-heure des professeurs"},
    {"WinPrlstFNombreTrousheureProfesseurs", "F : nombre de trous d'une heure des professeurs"},
    {"WinPrlstGNombreTrousInfHeureProfesseurs",
     "G : nombre de trous de plus d'une heure des professeurs"},
    {"WinPrlstHNombreCoursIsolesProfesseurs", "H : nombre de cours isolés des professeurs"},
    {"WinPrlstINombreDemiJourneesProfesseurs",
     "I : nombre de demi-journées libres des professeurs"},
    {"WinPrlstJNombreTrousClasses", "J : nombre de trous des classes"},
    {"WinPrlstKNombreCoursIsolesClasses", "K : nombre de cours isolés des classes"},
    {"WinPrLstAucuneDonnee", "Aucune donnée à imprimer."},
    {"FicrescaResultatsUnMulticalcul", "Résultats d'un multi-calcul"},
    {"FicrescaFichierOrigineZem", "Base d'origine :"},
    {"FicrescaFichierResultats", "Fichier de résultats :"},
    {"FicrescaFichierZemEnCours", "Base en cours :"},
    {"FicrescaCritereResultatSelectionne", "Critères du résultat sélectionné"},
    {"FicrescaFavoriserDLLibre", "Favoriser les demi-journées libres"},
    {"FicrescaPenaliserTrousprofesseur", "Pénaliser les trous des professeurs"},
    {"FicrescaPenaliserTrousClasse", "Pénaliser les trous des classes"},
    {"FicrescaLaisserTrousDH", "Laisser les trous d'une demi-heure"},
    {"FicrescaFavoriserJLibre", "Favoriser les journées libres"},
    {"FicrescaFavoriserVoeuxRessources", "Favoriser les voeux des ressources"},
    {"FicrescaFavoriserVoeuxCours", "Favoriser les voeux des cours"},
    {"FicrescaCoursImpair", "Pénaliser les cours d'une durée impaire"},
    {"FicrescaRelancerCalculCesCriteres", "Relancer un calcul avec ces critères"},
    {"FicrescaFermer", "Fermer"},
    {"FicrescaCharger", "Ouvrir un fichier de résultats"},
    {"FicrescaSauvegarder", "Enregistrer"},
    {"FicrescaSauvegarderSous", "Enregistrer sous ..."},
    {"FicrescaSauvegarderLaselection", "Enregistrer la sélection sous ..."},
    {"FicrescaFichier", "Fichier"},
    {"FicrescaEditer", "Édition"},
    {"FicrescaSupprimerLaSelection", "Supprimer les lignes sélectionnées"},
    {"FicrescaSupprimerLignesNonselectionnees", "Supprimer les lignes non sélectionnées"},
    {"FicrescaToutSelectionner", "Tout sélectionner"},
    {"FicrescaImprimer", "Imprimer"},
    {"FicrescaImprimerFichier", "Imprimer le fichier"},
    {"FicrescaImprimerSelection", "Imprimer la sélection"},
    {"Ficresca1tri", "1er tri"},
    {"Ficresca2tri", "2e tri"},
    {"FicrescaCOURS", "COURS EN ÉCHEC"},
    {"FicrescaPROFESSEURS", "PROFESSEURS"},
    {"FicrescaCLASSES", "CLASSES"},
    {"FicResCATotal", "Total"},
    {"FicResCaSimple", "Simples"},
    {"FicResCAComplexe", "Compl."},
    {"FicrescaTrous", "Trous"},
    {"FicrescaDemiHeure", "Trous 1/2 h"},
    {"Ficresca1h", "Trous 1 h"},
    {"FicrescaSup1h", "Trous > 1 h"},
    {"FicrescaCIsole", "Cours isolés"},
    {"FicrescaDemiJLibre", "1/2 j. libres"},
    {"FicrescaDemiJLibreLong", "Demi-journées libres"},
    {"FicrescaNombreCoursEchec", "Nombre de cours en échec"},
    {"FicrescaNombreCoursSimples", "Nombre de cours simples en échec"},
    {"FicrescaNombreCoursComplexes", "Nombre de cours complexes en échec"},
    {"FicrescaNombreTrous", "Nombre de trous"},
    {"FicrescaNombreTrousHeure", "Nombre de trous d'une demi-heure"},
    {"FicrescaNombreTrous1Heure", "Nombre de trous d'une heure"},
    {"FicrescaNombreTrousUneHeure", "Nombre de trous de plus d'une heure"},
    {"FicrescaNombreCoursIsoles", "Nombre de cours isolés des professeurs"},
    {"FicrescaNombreJourneesLibres", "Nombre de demi-journées libres des professeurs"},
    {"FicResCaNombreCoursIsoles", "Nombre de cours isolés des classes"},
    {"FicrescaFichierResModifVVEnregistrer",
     "Le fichier de résultats a été modifié. Voulez-vous l'enregistrer ?"},
    {"FicrescaPasDeSelection", "Aucune ligne n'est sélectionnée."},
    {"FicrescaRemplacerFichier", "Ce fichier existe déjà. Voulez-vous le remplacer ?"},
    {"FicrescaFiltreOuverture",
     "Fichier résultat (Res)|*.Res;*.RES;*.res|Fichier résultat (Old)|*.Old;*.OLD;*.old"},
    {"FicrescaFiltreSauvegarde", "Fichier résultat (Res)|*.Res;*.RES;*.res"},
    {"WinResulVoulezVousSupprimerSelection",
     "Voulez-vous supprimer les lignes sélectionnées ?"},
    {"WinResulVoulezVousSupprimerLignesnonSelectionnees",
     "Voulez-vous supprimer les lignes non sélectionnées ?"},
};

using Traduction::Traduire;

// The criteria the window shows of a run, in the order of its captions:
// criteria 1 to 7 and 9 (the eighth is never shown, the fourth hidden).
struct TLibelleCritere {
  // Object name given to the caption's label, not a text shown to the user.
  const char* Nom;
  const char* Cle;
  // Counted from 1. The value in a run's record is at ResultatPremierCritere + Critere - 1, so
  // criterion 9 is read eight places after the first one.
  int Critere;
  // A criterion that is not visible still gets its two labels, so that positions in this table and
  // in the label vectors stay equal.
  bool Visible;
};
// The constructor fills LabelsCriteres and ValeursCriteres in this order, and
// GrilleResultatsSurSelection uses one index for this table and the values. A row added or moved
// here is therefore followed by both, as long as the loop of the constructor creates one pair of
// labels per row.
constexpr TLibelleCritere LibellesCriteres[] = {
    {"LabelDemiJournee", "FicrescaFavoriserDLLibre", 1, true},
    {"LabelTrouProf", "FicrescaPenaliserTrousprofesseur", 2, true},
    {"LabelTrouClasse", "FicrescaPenaliserTrousClasse", 3, true},
    {"LabelTrouDemiH", "FicrescaLaisserTrousDH", 4, false},
    {"LabelJourneeLibre", "FicrescaFavoriserJLibre", 5, true},
    {"LabelVoeuRessources", "FicrescaFavoriserVoeuxRessources", 6, true},
    {"LabelVoeuCours", "FicrescaFavoriserVoeuxCours", 7, true},
    {"LabelCoursImpair", "FicrescaCoursImpair", 9, true},
};

// The groups of the first title row: their key and their columns.
struct TGroupeColonnes {
  const char* Cle;
  // Both bounds are included and count from 0 in WinResul::Colonnes, whatever order the list
  // shows. The three ranges follow one another from 0 to 10, so a column inserted in
  // WinResul::Colonnes shifts the bounds after it.
  int Premiere;
  int Derniere;
};
constexpr TGroupeColonnes Groupes[] = {
    {"FicrescaCOURS", 0, 2},
    {"FicrescaPROFESSEURS", 3, 8},
    {"FicrescaCLASSES", 9, 10},
};

// Grid row 0 carries the group captions and grid row 1 the column captions, so run 1 is on grid
// row 2.
constexpr int LignesTitre = 2;

// Works on a copy of the label's palette so that only the text colour changes and its other
// colours are kept.
void Couleur(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// Returns the modal result of the answer. Callers compare it with mrYes, so an answer other than
// Yes counts as a refusal.
std::int32_t Question(const char* cle) {
  return VclDialogue::AfficherMessage(true, Traduire(cle), "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
}

void Information(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace
}  // namespace FicResCaPrive

namespace P = FicResCaPrive;
using Traduction::Traduire;


// Builds the window from top to bottom with computed positions: menu, panel, list, buttons. The
// panel's height depends on the criteria laid out, the list starts under the panel, and the final
// width is known only once the columns are set, which is why the panel and the menu are resized at
// the very end.
TFicheResultatCalcul::TFicheResultatCalcul(QWidget* owner) : TForme(owner) {
  setObjectName(QStringLiteral("FicheResultatCalcul"));
  setWindowTitle(VersQString(Traduire("FicrescaResultatsUnMulticalcul")));
  // With a single place per hour a gap of half an hour cannot occur, so its column is hidden
  // further down. The value is read once: a window already built keeps the layout chosen here.
  unePlaceParHeure_ = WinPreference::InfosBaseCourante().PlacesParHeure == 1;
  prefixeOrigine_ = Traduire("FicrescaFichierOrigineZem") + " ";

  MainMenu1 = new TXeMainMenu(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setGeometry(0, 0, 760, 22);
  // Adds an entry to a menu, names it and ties it to a method of this window through a member
  // pointer. A null pointer gives an entry that does nothing when chosen.
  auto action = [this](QMenu* menu, const char* nom, const char* cle,
                       void (TFicheResultatCalcul::*gestionnaire)()) {
    QAction* a = menu->addAction(VersQString(Traduire(cle)));
    a->setObjectName(QLatin1String(nom));
    if (gestionnaire != nullptr)
      connect(a, &QAction::triggered, this, [this, gestionnaire] { (this->*gestionnaire)(); });
    return a;
  };
  Fichier1 = MainMenu1->AjouterMenu(Traduire("FicrescaFichier"));
  Fichier1->setObjectName(QStringLiteral("Fichier1"));
  Charger1 = action(Fichier1, "Charger1", "FicrescaCharger", &TFicheResultatCalcul::Charger1Click);
  Sauvegarder1 = action(Fichier1, "Sauvegarder1", "FicrescaSauvegarder",
                        &TFicheResultatCalcul::Sauvegarder1Click);
  Sauvegardersous1 = action(Fichier1, "Sauvegardersous1", "FicrescaSauvegarderSous",
                            &TFicheResultatCalcul::Sauvegardersous1Click);
  Sauvegarderlaselection1 = action(Fichier1, "Sauvegarderlaselection1",
                                   "FicrescaSauvegarderLaselection",
                                   &TFicheResultatCalcul::Sauvegarderlaselection1Click);
  Editer1 = MainMenu1->AjouterMenu(Traduire("FicrescaEditer"));
  Editer1->setObjectName(QStringLiteral("Editer1"));
  Supprimerlaselection1 = action(Editer1, "Supprimerlaselection1", "FicrescaSupprimerLaSelection",
                                 &TFicheResultatCalcul::Supprimerlaselection1Click);
  // Whatever the name suggests, this entry deletes the rows that are not selected: its text and
  // its handler both say so.
  Supprimerleslignesselectionnes1 =
      action(Editer1, "Supprimerleslignesselectionnes1", "FicrescaSupprimerLignesNonselectionnees",
             &TFicheResultatCalcul::Supprimerleslignesselectionnes1Click);
  Toutselectionner1 = action(Editer1, "Toutselectionner1", "FicrescaToutSelectionner",
                             &TFicheResultatCalcul::Toutselectionner1Click);
  Imprimer1 = MainMenu1->AjouterMenu(Traduire("FicrescaImprimer"));
  Imprimer1->setObjectName(QStringLiteral("Imprimer1"));
  Imprimerlefichier1 = action(Imprimer1, "Imprimerlefichier1", "FicrescaImprimerFichier",
                              &TFicheResultatCalcul::Imprimerlefichier1Click);
  Imprimerlaselection1 = action(Imprimer1, "Imprimerlaselection1", "FicrescaImprimerSelection",
                                &TFicheResultatCalcul::Imprimerlaselection1Click);

  Panel1 = new TXeSkinPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->SetXeSkinData(Habillage(1));
  QWidget* p = Panel1;
  LabelNomFicBaseZem =
      ControlesFiches::Label(p, "LabelNomFicBaseZem", prefixeOrigine_, QRect(10, 8, 740, 18));
  LabelNomFicRes = ControlesFiches::Label(p, "LabelNomFicRes", Traduire("FicrescaFichierResultats"),
                                          QRect(10, 32, 140, 18));
  EditNomFicRes = new QLineEdit(p);
  EditNomFicRes->setObjectName(QStringLiteral("EditNomFicRes"));
  // The path is only displayed. It changes through loading and saving under another name, which
  // update FichierResCal at the same time.
  EditNomFicRes->setReadOnly(true);
  EditNomFicRes->setGeometry(150, 30, 600, 22);
  FichierEnCours = ControlesFiches::Label(p, "FichierEnCours", "", QRect(10, 58, 740, 18));
  LabelCritereSelec =
      ControlesFiches::Label(p, "LabelCritereSelec", Traduire("FicrescaCritereResultatSelectionne"),
                             QRect(10, 84, 400, 18));
  QFont gras = LabelCritereSelec->font();
  gras.setBold(true);
  LabelCritereSelec->setFont(gras);
  int y = 106;
  int i = 0;
  // i counts the visible criteria only and gives the place: i % 2 chooses the left or right
  // column, and every second one moves down 20 pixels. The seven visible criteria thus stand at y
  // = 106, 126, 146 and 166, the last one alone on the left, and the panel is 166 + 26 = 192
  // pixels high.
  for (const P::TLibelleCritere& c : P::LibellesCriteres) {
    const int x = 10 + (i % 2) * 380;
    QLabel* l = ControlesFiches::Label(p, c.Nom, Traduire(c.Cle), QRect(x + 10, y, 280, 18));
    const std::string nomValeur = "Label" + std::to_string(i + 1);
    QLabel* v = ControlesFiches::Label(p, nomValeur.c_str(), "", QRect(x + 290, y, 60, 18));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setFont(gras);
    l->setVisible(c.Visible);
    LabelsCriteres.push_back(l);
    ValeursCriteres.push_back(v);
    // The hidden half-hour criterion takes no place.
    if (c.Visible) {
      ++i;
      if (i % 2 == 0) y += 20;
    }
  }
  Panel1->setGeometry(0, 22, 760, y + 26);

  GrilleResultats = new TXeSkinListe(this);
  GrilleResultats->setObjectName(QStringLiteral("GrilleResultats"));
  GrilleResultats->SetXeSkinData(Habillage(1));
  // Each column receives a painter for its titles and one for its cells. The cell painter captures
  // c, the index in WinResul::Colonnes, and not the position on the screen, so the right value is
  // drawn wherever the column is shown.
  for (int c = 0; c < WinResul::NombreColonnes; ++c) {
    const WinResul::TColonneResultat& k = WinResul::Colonnes[static_cast<std::size_t>(c)];
    GrilleResultats->AjouterColonne(
        k.Nom, 55,
        [this](TZemCustomList& l, int colonne, int ligne, TListZemDrawState, const QRect& r) {
          DessinerTitre(l, colonne, ligne, r);
        },
        nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // Turns a grid row into the rank of a run counted from 1: with two title rows, grid row
          // 2 gives 1. The test that follows covers a paint that comes while the grid still has
          // more rows than the table, as between emptying the table and AjusterNombreLignes.
          const int rang = ligne - l.FixedRows() + 1;
          if (rang < 1 || static_cast<std::size_t>(rang) > WinResul::Table.Nombre()) return;
          TCanevas& canevas = l.Canvas();
          const bool selectionnee = l.EstSelectionnee(rang);
          // Every other row on the skin's secondary colour.
          if (!selectionnee && rang % 2 == 0 && GrilleResultats->EstSkinne())
            canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          canevas.EcrireTexteCellule(
              r, 3, 1,
              std::to_string(WinResul::ValeurAffichee(WinResul::Table.Ligne(rang), c)), DT_RIGHT);
        },
        nullptr, "  " + Traduire(k.CleBulle));
  }
  // The half-days column takes over the 55 pixels of the hidden one, 55 + 55 = 110, which leaves
  // the total width as it was and makes room for the longer caption that DessinerTitre then
  // chooses.
  if (unePlaceParHeure_) {
    GrilleResultats->AfficherColonneParNom("IndiceTrousDemih", false);
    GrilleResultats->SetLargeurColonneParNom("IndiceDemiJournee", 110);
  }
  TZemCustomList& interne = *GrilleResultats->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  GrilleResultats->SurSelection = [this](TZemCustomList&) { GrilleResultatsSurSelection(); };
  GrilleResultats->SurTrierColonnes = [this](TXeSkinListe&, int curseurs) {
    GrilleResultatsSurTrierColonnes(curseurs);
  };
  GrilleResultats->SetScrollBars(TScrollStyle::ssVertical);
  GrilleResultats->SetDefaultRowHeight(18);
  // The list starts with its titles alone. The rows of the runs are added by AjusterNombreLignes.
  GrilleResultats->SetRowCount(P::LignesTitre);
  GrilleResultats->SetFixedRows(P::LignesTitre);
  GrilleResultats->SetRowHeights(0, 18);
  GrilleResultats->SetRowHeights(1, 34);
  TZemOptions zem = GrilleResultats->GetZemOptions();
  // Deleting, saving and printing a selection all work on several rows at once, so multiple
  // selection is required.
  zem.Inclure(AvecMultiSelec);
  GrilleResultats->SetZemOptions(zem);
  TListOptions options = GrilleResultats->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
                        goColSizing})
    options.Inclure(o);
  GrilleResultats->SetOptions(options);
  GrilleResultats->SetNombreTris(2);
  GrilleResultats->SetLibelleTri(1, Traduire("Ficresca1tri"));
  GrilleResultats->SetLibelleTri(2, Traduire("Ficresca2tri"));
  // A sort column hidden falls back on the failures, or the teachers' gaps.
  WinResul::TTableResultats& table = WinResul::Table;
  // The sort columns belong to the shared table and may come from an earlier window, so they are
  // corrected in the table before the cursors are placed. With the half-hour column first and
  // column 0 second, the first becomes 0, the second is then equal to it and becomes 3.
  if (unePlaceParHeure_) {
    const int demiHeure = WinResul::IndiceColonne("IndiceTrousDemih");
    if (table.ColonneTri1 == demiHeure) table.ColonneTri1 = 0;
    if (table.ColonneTri2 == demiHeure || table.ColonneTri2 == table.ColonneTri1)
      table.ColonneTri2 = 3;
  }
  // The table keeps sort columns as indices while the list wants their names. IndiceColonne makes
  // the opposite conversion when the user moves a cursor.
  GrilleResultats->SetColonneTri(
      1, WinResul::Colonnes[static_cast<std::size_t>(table.ColonneTri1)].Nom);
  GrilleResultats->SetColonneTri(
      2, WinResul::Colonnes[static_cast<std::size_t>(table.ColonneTri2)].Nom);
  // Must come after the columns have been hidden and widened, since the needed width depends on
  // them. The floor of 500 leaves room for the two buttons, which share the width of the list.
  const int largeur = std::max(GrilleResultats->LargeurNecessaire(), 500);
  const int yListe = Panel1->geometry().bottom() + 8;
  GrilleResultats->setGeometry(8, yListe, largeur, 330);

  const int yBoutons = yListe + 330 + 10;
  LancerCalcul = ControlesFiches::Bouton(this, "LancerCalcul",
                                         Traduire("FicrescaRelancerCalculCesCriteres"), 0,
                                         QRect(8, yBoutons, 260, 26));
  ButtonFermer = ControlesFiches::Bouton(this, "ButtonFermer", Traduire("FicrescaFermer"), 0,
                                         QRect(8 + largeur - 110, yBoutons, 110, 26));
  connect(LancerCalcul, &QPushButton::clicked, this, [this] { LancerCalculClick(); });
  connect(ButtonFermer, &QPushButton::clicked, this, [this] { ButtonFermerClick(); });
  // The 16 pixels are the margin of 8 on both sides of the list. The window never gets narrower
  // than the 760 pixels the panel was laid out for, and its size is fixed because nothing in it is
  // rearranged on a resize.
  const int largeurFiche = std::max(largeur + 16, 760);
  Panel1->setGeometry(0, 22, largeurFiche, Panel1->height());
  MainMenu1->setGeometry(0, 0, largeurFiche, 22);
  setFixedSize(largeurFiche, yBoutons + 36);
}

TFicheResultatCalcul::~TFicheResultatCalcul() = default;

// Paints a title cell. The column received is a position on the screen counted from 0, whereas
// NomColonneAffichee counts from 1. Going through the name gives the index in WinResul::Colonnes,
// which stays right when columns are hidden or moved; a name not found leaves the cell blank.
void TFicheResultatCalcul::DessinerTitre(TZemCustomList& l, int colonne, int ligne,
                                         const QRect& r) {
  TCanevas& canevas = l.Canvas();
  // The background is filled first because both captions are then written without one. A
  // background drawn with a group caption would cover the neighbouring cells it spans.
  canevas.RemplirRect(r);
  const int indice = WinResul::IndiceColonne(
      GrilleResultats->NomColonneAffichee(colonne + 1));
  if (indice < 0) return;
  const std::uint32_t format = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
  if (ligne == 1) {
    const char* cle = WinResul::Colonnes[static_cast<std::size_t>(indice)].CleTitre;
    if (unePlaceParHeure_ && indice == WinResul::IndiceColonne("IndiceDemiJournee"))
      cle = "FicrescaDemiJLibreLong";
    canevas.EcrireTexteCelluleSansFond(r, 2, 1, Traduire(cle), format);
    return;
  }
  // The group's caption centred over the group's columns shown: each cell
  // draws its share of it.
  for (const P::TGroupeColonnes& g : P::Groupes) {
    if (indice < g.Premiere || indice > g.Derniere) continue;
    int gauche = r.left();
    int droite = r.right();
    // Joins the rectangles of the group's columns as displayed, starting from the cell being
    // painted. With three columns of 55 pixels side by side, the three cells compute the same span
    // and so place the caption at the same spot. Cells with an empty rectangle are left out, since
    // their coordinates would distort the span.
    for (int a = 0; a < l.ColCount(); ++a) {
      const int i = WinResul::IndiceColonne(GrilleResultats->NomColonneAffichee(a + 1));
      if (i < g.Premiere || i > g.Derniere) continue;
      const QRect c = l.CellRect(a, ligne);
      if (c.isEmpty()) continue;
      gauche = std::min(gauche, c.left());
      droite = std::max(droite, c.right());
    }
    canevas.EcrireTexteCelluleSansFond(QRect(QPoint(gauche, r.top()), QPoint(droite, r.bottom())),
                                       2, 1, Traduire(g.Cle), DT_CENTER | DT_VCENTER);
  }
}

void TFicheResultatCalcul::showEvent(QShowEvent* e) {
  TForme::showEvent(e);
  // Qt may send a show event again, for instance after the window was hidden. Without this flag
  // FormShow would run again and empty a table already loaded.
  if (!montree_) {
    montree_ = true;
    FormShow();
  }
}

void TFicheResultatCalcul::closeEvent(QCloseEvent* e) {
  ProposerEnregistrement();
  TForme::closeEvent(e);
}

// Puts the window in its starting state, with no run and only loading available. The table is
// emptied before AjusterNombreLignes, which takes its row count from it. Runs left in the shared
// table by an earlier window are dropped here.
void TFicheResultatCalcul::FormShow() {
  WinResul::Table.Vider();
  GrilleResultats->ViderSelection();
  AjusterNombreLignes();
  LancerCalcul->setEnabled(false);
  ViderLibellesCriteres();
  LabelNomFicBaseZem->setText(VersQString(prefixeOrigine_));
  EditNomFicRes->clear();
  AfficherNombre();
  ActiverMenus(false);
  FicResCa::FichierResCal.Charge = false;
  FicResCa::FichierResCal.Modifie = false;
  FichierEnCours->setText(VersQString(Traduire("FicrescaFichierZemEnCours") + " " +
                                      FIO::NomSeul(NetBases::FichierCourant)));
}

void TFicheResultatCalcul::ViderLibellesCriteres() {
  for (QLabel* v : ValeursCriteres) {
    v->clear();
    v->hide();
  }
}

// To be called after the runs change. With 5 runs the grid needs 2 + 5 = 7 rows, and they are set
// up again only when the count differs. The repaint is unconditional because the same number of
// rows may show other runs, as after a sort.
void TFicheResultatCalcul::AjusterNombreLignes() {
  const int voulu = P::LignesTitre + static_cast<int>(WinResul::Table.Nombre());
  if (GrilleResultats->GetRowCount() != voulu)
    GrilleResultats->InitialiserLignes(static_cast<int>(WinResul::Table.Nombre()), 0, 0);
  GrilleResultats->Invalider();
}

void TFicheResultatCalcul::AfficherNombre() {
  GrilleResultats->GetLibelleExtraction()->SetCaption(
      std::to_string(WinResul::Table.Nombre()));
}

// Saving the selection is switched off even when a file is loaded, since it depends on the
// selected rows: GrilleResultatsSurSelection switches it on again. The load entry is not touched
// and so stays available.
void TFicheResultatCalcul::ActiverMenus(bool charge) {
  for (QAction* a : {Sauvegarder1, Sauvegardersous1}) a->setEnabled(charge);
  Sauvegarderlaselection1->setEnabled(false);
  Editer1->setEnabled(charge);
  Imprimer1->setEnabled(charge);
}

// Called before the table is replaced or the window closes. The question is asked only when the
// table has changed; a failed save shows its message and the caller goes on. Both flags are
// lowered in every case, so a second call in a row asks nothing.
void TFicheResultatCalcul::ProposerEnregistrement() {
  FicResCa::TFichierResultats& f = FicResCa::FichierResCal;
  if (f.Modifie && P::Question("FicrescaFichierResModifVVEnregistrer") == mrYes) {
    const std::string erreur = WinResul::Table.Sauver(f.Chemin);
    if (!erreur.empty()) P::Information(erreur);
  }
  f.Charge = false;
  f.Modifie = false;
}

void TFicheResultatCalcul::Charger1Click() {
  // The folder noted for this session comes first, and the folder of the open base serves when
  // there is none.
  std::string dossier = Registre::LireSession("Base RES");
  if (dossier.empty()) dossier = FIO::Dossier(NetBases::FichierCourant);
  ProposerEnregistrement();
  std::string chemin = FIO::JoindreChemin(dossier, "*.RES");
  // Nothing is loaded when no file chooser is installed, when the choice is given up, or when it
  // returns an empty path.
  if (!WinFichier::Services.ChoisirFichier ||
      !WinFichier::Services.ChoisirFichier(
          {Traduire("FicrescaCharger"), dossier, Traduire("FicrescaFiltreOuverture"), true},
          chemin) ||
      chemin.empty())
    return;
  ChargerFichier(chemin);
}

// Replaces the runs with those of a file and returns whether it could be read. The selection is
// cleared first, because its ranks refer to the old runs.
bool TFicheResultatCalcul::ChargerFichier(const std::string& chemin) {
  GrilleResultats->ViderSelection();
  EditNomFicRes->setText(VersQString(chemin));
  FicResCa::FichierResCal = {chemin, true, false};
  const std::string erreur = WinResul::Table.Charger(chemin);
  // Done before the outcome is examined, so that the list matches whatever the table holds after a
  // success or a failure.
  AjusterNombreLignes();
  const bool lu = erreur.empty();
  if (lu) {
    LabelNomFicBaseZem->setText(VersQString(prefixeOrigine_ + WinResul::Table.Entete.CheminBase));
  } else {
    // A file that cannot be read leaves the window empty.
    FicResCa::FichierResCal = {};
    EditNomFicRes->clear();
    LabelNomFicBaseZem->setText(VersQString(prefixeOrigine_));
    P::Information(erreur);
  }
  AfficherNombre();
  ActiverMenus(lu);
  LancerCalcul->setEnabled(false);
  // Back to black because no run is selected yet: the red of a base with another name is decided
  // when a run is selected.
  P::Couleur(LabelNomFicBaseZem, Qt::black);
  P::Couleur(FichierEnCours, Qt::black);
  ViderLibellesCriteres();
  return lu;
}

void TFicheResultatCalcul::Sauvegarder1Click() {
  FicResCa::TFichierResultats& f = FicResCa::FichierResCal;
  const std::string erreur = WinResul::Table.Sauver(f.Chemin);
  if (!erreur.empty()) {
    P::Information(erreur);
    return;
  }
  // Reached only after a successful save. After a failure the mark stays, so the question is still
  // asked when the window closes.
  f.Modifie = false;
}

// Fills in the path to write and returns true only when the caller may write there. The current
// file is proposed first, and giving up the choice or refusing to replace a file both return
// false.
bool TFicheResultatCalcul::ChoisirFichierSauvegarde(std::string& chemin) {
  chemin = FicResCa::FichierResCal.Chemin;
  if (!WinFichier::Services.ChoisirFichier ||
      !WinFichier::Services.ChoisirFichier({Traduire("FicrescaSauvegarder"),
                                            FIO::Dossier(chemin),
                                            Traduire("FicrescaFiltreSauvegarde"), false},
                                           chemin) ||
      chemin.empty())
    return false;
  // The extension must be added before the existence test, so that the question bears on the file
  // really written: "essai" becomes "essai.RES", and it is that file which is looked for.
  if (FIO::Extension(chemin).empty()) chemin += ".RES";
  // The dialog leaves the question of an existing file to the program.
  return !FluxFichier::Existe(chemin) || P::Question("FicrescaRemplacerFichier") == mrYes;
}

// Common end of the two saves under another name. The selection handler is called directly so that
// the menus and the relaunch button match the emptied selection.
void TFicheResultatCalcul::ApresSauvegardeSous() {
  GrilleResultats->ViderSelection();
  GrilleResultatsSurSelection();
  ViderLibellesCriteres();
  LancerCalcul->setEnabled(false);
  AfficherNombre();
  GrilleResultats->Invalider();
}

void TFicheResultatCalcul::Sauvegardersous1Click() {
  std::string chemin;
  if (!ChoisirFichierSauvegarde(chemin)) return;
  const std::string erreur = WinResul::Table.Sauver(chemin);
  if (!erreur.empty()) {
    P::Information(erreur);
    return;
  }
  EditNomFicRes->setText(VersQString(chemin));
  // The file just written becomes the current one, unmodified: a plain save will write to it from
  // now on.
  FicResCa::FichierResCal = {chemin, true, false};
  ApresSauvegardeSous();
}

void TFicheResultatCalcul::Sauvegarderlaselection1Click() {
  // Ranks are gathered before the dialog opens, and an empty selection stops here without asking
  // for a path.
  const std::vector<int> lignes = LignesSelectionnees();
  if (lignes.empty()) {
    P::Information(Traduire("FicrescaPasDeSelection"));
    return;
  }
  std::string chemin;
  if (!ChoisirFichierSauvegarde(chemin)) return;
  const std::string erreur = WinResul::Table.SauverLignes(chemin, lignes);
  if (!erreur.empty()) {
    P::Information(erreur);
    return;
  }
  // The list may then be made to match the file written.
  if (SupprimerNonSelectionnes()) FicResCa::FichierResCal.Modifie = true;
  ApresSauvegardeSous();
}

// Both the position in the selection and the ranks returned count from 1, and the ranks can be
// handed as they are to WinResul::Table.Ligne.
std::vector<int> TFicheResultatCalcul::LignesSelectionnees() const {
  std::vector<int> lignes;
  for (int i = 1; i <= GrilleResultats->NombreLignesSelectionnees(); ++i)
    lignes.push_back(GrilleResultats->LigneSelectionnee(i));
  return lignes;
}

// Replaces the selection instead of adding to it. The handler is called once the rows are all in,
// so that menus and criteria are computed on the final selection.
void TFicheResultatCalcul::Selectionner(const std::vector<int>& lignes) {
  GrilleResultats->ViderSelection();
  for (const int l : lignes) GrilleResultats->SelectionnerLigne(l);
  GrilleResultats->Invalider();
  GrilleResultatsSurSelection();
}

// Asks, then deletes, and returns whether the deletion took place. The selection is cleared
// afterwards because its ranks would now point at other runs. Marking the file as modified is left
// to the caller.
bool TFicheResultatCalcul::SupprimerSelection() {
  if (P::Question("WinResulVoulezVousSupprimerSelection") != mrYes) return false;
  WinResul::Table.SupprimerLignes(LignesSelectionnees());
  GrilleResultats->ViderSelection();
  AjusterNombreLignes();
  return true;
}

// Deletes the complement of the selection: of 4 runs with only run 2 selected, ranks 1, 3 and 4
// go. They are gathered in full before the deletion, which shifts the ranks. With nothing
// selected, the complement is the whole table.
bool TFicheResultatCalcul::SupprimerNonSelectionnes() {
  if (P::Question("WinResulVoulezVousSupprimerLignesnonSelectionnees") != mrYes) return false;
  std::vector<int> autres;
  for (int l = 1; l <= static_cast<int>(WinResul::Table.Nombre()); ++l)
    if (!GrilleResultats->ListeInterne()->EstSelectionnee(l)) autres.push_back(l);
  WinResul::Table.SupprimerLignes(autres);
  GrilleResultats->ViderSelection();
  AjusterNombreLignes();
  return true;
}

void TFicheResultatCalcul::Supprimerlaselection1Click() {
  // Nothing selected, nothing deleted.
  if (GrilleResultats->NombreLignesSelectionnees() == 0) return;
  if (SupprimerSelection()) FicResCa::FichierResCal.Modifie = true;
  ViderLibellesCriteres();
  GrilleResultatsSurSelection();
  AfficherNombre();
}

void TFicheResultatCalcul::Supprimerleslignesselectionnes1Click() {
  if (SupprimerNonSelectionnes()) FicResCa::FichierResCal.Modifie = true;
  GrilleResultatsSurSelection();
  AfficherNombre();
}

void TFicheResultatCalcul::Toutselectionner1Click() {
  std::vector<int> toutes;
  for (int l = 1; l <= static_cast<int>(WinResul::Table.Nombre()); ++l) toutes.push_back(l);
  Selectionner(toutes);
}

// Brings everything that depends on the selection up to date. The criteria are shown and a
// relaunch is possible only with exactly one run selected, since several runs would give several
// sets of values. Saving the selection needs at least one.
void TFicheResultatCalcul::GrilleResultatsSurSelection() {
  const int n = GrilleResultats->NombreLignesSelectionnees();
  if (n == 1) {
    const TResultatCalcul& r = WinResul::Table.Ligne(GrilleResultats->LigneSelectionnee(1));
    for (std::size_t i = 0; i < ValeursCriteres.size(); ++i) {
      const int critere = P::LibellesCriteres[i].Critere;
      ValeursCriteres[i]->setText(QString::number(
          r.Valeurs[static_cast<std::size_t>(ResultatPremierCritere + critere - 1)]));
      ValeursCriteres[i]->setVisible(P::LibellesCriteres[i].Visible);
    }
    // A run is launched again only on a base of the same file name.
    const bool meme =
        FIO::NomSeul(WinResul::Table.Entete.CheminBase) == FIO::NomSeul(NetBases::FichierCourant);
    P::Couleur(LabelNomFicBaseZem, meme ? Qt::black : Qt::red);
    P::Couleur(FichierEnCours, meme ? Qt::black : Qt::red);
    LancerCalcul->setEnabled(meme);
  } else {
    ViderLibellesCriteres();
    LancerCalcul->setEnabled(false);
  }
  GrilleResultats->GetLibelleSelection()->SetAutomatique(n > 0);
  Sauvegarderlaselection1->setEnabled(n > 0);
}

void TFicheResultatCalcul::GrilleResultatsSurTrierColonnes(int curseurs) {
  WinResul::TTableResultats& table = WinResul::Table;
  bool change = false;
  // curseurs is a set of bits: 2 for the first sort cursor, 4 for the second, so 6 means that both
  // moved. The pointer says which sort column of the table receives the new index. A column name
  // that is not found leaves the former one in place.
  for (const auto& [bit, curseur, colonne] :
       {std::tuple{2, 1, &table.ColonneTri1}, std::tuple{4, 2, &table.ColonneTri2}}) {
    if ((curseurs & bit) == 0) continue;
    const int i = WinResul::IndiceColonne(GrilleResultats->GetColonneTri(curseur));
    if (i < 0) continue;
    *colonne = i;
    change = true;
  }
  if (!change) return;
  // The records selected stay selected wherever they move.
  std::vector<std::size_t> choisis;
  // The ranks change with the sort, so the selection is noted as record numbers before it and
  // turned back into ranks after it. If row 1 holds record 4 and the sort takes that record to row
  // 3, row 3 ends up selected.
  for (const int l : LignesSelectionnees()) choisis.push_back(table.Enregistrement(l));
  table.Trier();
  GrilleResultats->ViderSelection();
  for (const std::size_t e : choisis) GrilleResultats->SelectionnerLigne(table.LigneDe(e));
  AjusterNombreLignes();
}

// Writes the criteria of the selected run into the weights of the open base, then closes the
// window. The calculation is not started from here: the request is only noted for
// AfficherResultats, which acts once this window is gone.
void TFicheResultatCalcul::LancerCalculClick() {
  if (GrilleResultats->NombreLignesSelectionnees() == 1) {
    const TResultatCalcul& r = WinResul::Table.Ligne(GrilleResultats->LigneSelectionnee(1));
    std::int32_t* poids = WinPreference::InfosBaseCourante().PoidsCriteres;
    // The standard weights come first because only criteria 1 to 7 are replaced below. The others,
    // criterion 9 among them, thus keep their standard value and not the one left by an earlier
    // calculation.
    std::copy(WinBoucl::PoidsStandard.begin(), WinBoucl::PoidsStandard.end(), poids);
    const auto critere = [&r](int c) {
      return r.Valeurs[static_cast<std::size_t>(ResultatPremierCritere + c - 1)];
    };
    // Criteria 2 to 4 hold the magnitude of a penalty (a value read from a
    // file may be any: its opposite is bounded).
    poids[1] = critere(1);
    // A stored 40 becomes a weight of -40. The opposite is taken on 64 bits because that of
    // -2147483648 does not fit in 32; the bound brings it back to 2147483647.
    for (int c = 2; c <= 4; ++c)
      poids[c] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
          -static_cast<std::int64_t>(critere(c)), std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int32_t>::max()));
    for (int c = 5; c <= 7; ++c) poids[c] = critere(c);
    SetModalResult(mrCancel);
  }
  FicResCa::RelancerDemande = true;
}

void TFicheResultatCalcul::ButtonFermerClick() { SetModalResult(mrOk); }

// The results drawn on the printer, one line a run; the page turns when
// the next line would not fit.
void TFicheResultatCalcul::ImprimerLignes(const std::vector<int>& lignes) {
  TZemPrinter& imprimante = ZemPrinter();
  // A print in progress is waited for with the windows still answering.
  while (imprimante.Printing) {
    // Each turn handles events for 50 milliseconds and then looks at the printer again. A plain
    // sleep would freeze the windows for as long as the other print lasts.
    QEventLoop boucle;
    QTimer::singleShot(50, &boucle, &QEventLoop::quit);
    boucle.exec();
  }
  TZemCanvasDestination& d = ZemCanvasDestination();
  // Kept so that the destination can be put back at the end. Switching to the printer must come
  // before the measures below, as the title is centred with a width given by this destination.
  const bool surImprimante = d.SurImprimante();
  d.SetSurImprimante(true);
  imprimante.Title = Traduire("WinPrlstImpressionFichierResultat");
  imprimante.SetOrientation(0);
  // The margins are shared by the program's prints. At zero, the positions below are computed on
  // the whole width and height of the page.
  WinPrUtl::MargeGauche = WinPrUtl::MargeHaut = WinPrUtl::MargeDroite = WinPrUtl::MargeBas = 0;
  WinPrUtl::DecalageHorizontal = 0;
  const int w = imprimante.GetPageWidth(), h = imprimante.GetPageHeight();
  // The page is cut into 20 columns of width u and about 60 lines of height dd. A page of 4000 by
  // 6000 gives u = 200, x0 = 100 and dd = 100. The results take columns 0 to 10 and the criteria
  // 12 to 18, the last starting at 100 + 18 * 200 = 3700.
  const int u = w / 20, x0 = u / 2, dd = (h / 30) / 2;
  TZemPrinterCanvas& c = imprimante.GetCanvas();
  const auto police = [&c](int hauteur, bool gras) {
    c.Font.setBold(gras);
    c.SetFontHeight(hauteur);
  };
  WinPrUtl::PreparerCanevas();
  WinPrUtl::DebuterImpression();
  const auto ecrire = [](int x, int y, const std::string& t) { WinPrUtl::EcrireTexte(x, y, t); };
  police(w / 30, true);
  const std::string titre = Traduire("WinPrlstLeFichierResultat") + " (" +
                            WinResul::Table.Entete.CheminBase + ")";
  ecrire((w - d.TextWidth(titre)) / 2, h / 30, titre);
  police(w / 50, true);
  int y = (h / 30) * 5 / 2;
  ecrire(x0, y, Traduire("WinPrlstCRITERES"));
  ecrire(x0 + 12 * u, y, Traduire("WinPrlstDEBUT"));
  ecrire(x0 + 14 * u, y, Traduire("WinPrlstFIN"));
  ecrire(x0 + 16 * u, y, Traduire("WinPrlstPAS"));
  // The criteria visible in the window, in the same order. They are printed under their position
  // from 1 to 7 and not under their own number, so criterion 5 appears as 4. The same positions
  // head the last columns of the results, which lets the reader link the two.
  static constexpr int CriteresImprimes[] = {1, 2, 3, 5, 6, 7, 9};
  y += 3 * dd / 2;
  for (int i = 0; i < 7; ++i, y += dd) {
    const int k = CriteresImprimes[i];
    const TBornesCritere& b = WinResul::Table.Entete.Bornes[static_cast<std::size_t>(k - 1)];
    ecrire(x0, y,
           std::to_string(i + 1) + " : " + WinBoucl::Criteres[static_cast<std::size_t>(k - 1)].Libelle);
    ecrire(x0 + 12 * u, y, std::to_string(b.Debut));
    ecrire(x0 + 14 * u, y, std::to_string(b.Fin));
    ecrire(x0 + 16 * u, y, std::to_string(b.Pas));
  }
  y += 2 * dd - dd;
  ecrire(x0, y, Traduire("WinPrlstSTATISTIQUES"));
  // Must follow the order of WinResul::Colonnes: the column heads are letters worked out from the
  // position alone. The letters inside the keys differ from those printed, which are the ones in
  // the texts: the first key holds a C and its text begins with A.
  static constexpr const char* Legendes[] = {
      "WinPrlStCNombreEchecsTotaux",          "WinPrLstANombreDechecs",
      "WinPrlstBNombreEchecsComplexes",       "WinPrlStDNombreTrousProfesseurs",
      "WinPrlstENombreTrousdemiHeure",        "WinPrlstFNombreTrousheureProfesseurs",
      "WinPrlstGNombreTrousInfHeureProfesseurs", "WinPrlstHNombreCoursIsolesProfesseurs",
      "WinPrlstINombreDemiJourneesProfesseurs", "WinPrlstJNombreTrousClasses",
      "WinPrlstKNombreCoursIsolesClasses"};
  y += 3 * dd / 2;
  for (const char* cle : Legendes) {
    ecrire(x0, y, Traduire(cle));
    y += dd;
  }
  y += 3 * dd - dd;
  // Repeated on each page. Column 0 is headed A and column 10 is headed K. It leaves the font in
  // normal weight for the rows that follow.
  const auto entete = [&](int yy) {
    police(w / 50, true);
    for (int i = 0; i < WinResul::NombreColonnes; ++i)
      ecrire(x0 + i * u, yy, std::string(1, static_cast<char>('A' + i)));
    for (int i = 0; i < 7; ++i) ecrire(x0 + (12 + i) * u, yy, std::to_string(i + 1));
    police(w / 50, false);
  };
  entete(y);
  y += dd;
  std::int32_t page = 0;
  for (const int ligne : lignes) {
    if (y + 2 * dd >= h) {
      WinPrUtl::PageSuivante(page, false);
      ++page;
      entete(dd);
      y = 2 * dd;
    }
    const TResultatCalcul& r = WinResul::Table.Ligne(ligne);
    for (int i = 0; i < WinResul::NombreColonnes; ++i)
      ecrire(x0 + i * u, y, std::to_string(WinResul::ValeurAffichee(r, i)));
    for (int i = 0; i < 7; ++i)
      ecrire(x0 + (12 + i) * u, y,
             std::to_string(
                 r.Valeurs[static_cast<std::size_t>(ResultatPremierCritere + CriteresImprimes[i] - 1)]));
    y += dd;
  }
  WinPrUtl::TerminerImpression(true, false);
  // The canvas and the destination are shared with the other prints, so the bold is removed and
  // the former destination put back.
  c.Font.setBold(false);
  d.SetSurImprimante(surImprimante);
}

// Prints the table as it stands in memory, in the order of the current sort and without the rows
// deleted, even when these changes have not been saved to the file.
void TFicheResultatCalcul::Imprimerlefichier1Click() {
  std::vector<int> toutes;
  for (int l = 1; l <= static_cast<int>(WinResul::Table.Nombre()); ++l) toutes.push_back(l);
  ImprimerLignes(toutes);
}

void TFicheResultatCalcul::Imprimerlaselection1Click() {
  const std::vector<int> lignes = LignesSelectionnees();
  if (lignes.empty()) {
    P::Information(Traduire("WinPrLstAucuneDonnee"));
    return;
  }
  ImprimerLignes(lignes);
}

namespace FicResCa {

void AfficherResultats() {
  RelancerDemande = false;
  {
    // The block destroys the window before the calculation window opens, so the two are never
    // present together.
    TFicheResultatCalcul fiche(QApplication::activeWindow());
    fiche.ShowModal();
  }
  // The request is copied and lowered before the calculation window opens, so that it serves only
  // once even if this window is opened again from there.
  const bool relancer = RelancerDemande;
  RelancerDemande = false;
  if (relancer) FicCalcu::AfficherCalcul();
}

// Must run before the window is built, because the constructor looks up its captions straight
// away. It also starts with no current file and no relaunch pending.
void Initialiser() {
  Traduction::AjouterTextes(P::TextesFicResCa);
  FichierResCal = {};
  RelancerDemande = false;
}

}  // namespace FicResCa
}  // namespace zem
