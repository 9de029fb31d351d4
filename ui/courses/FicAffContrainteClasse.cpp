/*
 * Shows the pairs of subjects of the class selected in the classes list, with the constraints
 * between them, and lets the mouse edit them. Actualiser reads the selected class and calls
 * Remplir, which rebuilds and sorts paires_ and gives the list one row per pair; drawing, clicks
 * and selection then find their pair through PaireDuRang. Successful edits go through
 * WinCntMatiere, mark the base as modified and end with Actualiser. Columns are identified by
 * their names "1" to "8", not by their place on screen, and columns 3 to 8 stand for kinds 0 to 5.
 */
#include "ui/courses/FicAffContrainteClasse.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicSaisieRapideContrainte.h"
#include "ui/courses/FicSaisieRapideContrainteClasse.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace CM = WinCntMatiere;
namespace C = WinContrainteMatiereClasse;

const Traduction::TTexte TextesAffContrainteClasse[] = {
    {"FicAffContrainteClasseTitreListe", "Contraintes entre matières"},
    {"FicAffContrainteClasseMessageContraintes",
     "Sélectionnez une classe dans la liste des classes."},
    {"FicAffContrainteClasseAfficherMatieresDeLaClasse",
     "Afficher uniquement les matières de la classe"},
    {"FicAffContrainteClassCreationCourt", "Nouveau"},
    {"FicAffContrainteClassCreationLong", "Nouveau couple de matières"},
    {"FicAffContrainteClasseMatiere1", "Matière 1"},
    {"FicAffContrainteClasseMatiere2", "Matière 2"},
    {"FicAffContrainteClasseIncompatibilite", "Incompatibilité"},
    {"FicAffContrainteClasseDemiJ", "½ J"},
    {"FicAffContrainteClasseJ", "J"},
    {"FicAffContrainteClasse2J", "2 J"},
    {"FicAffContrainteClasseSI", "SI"},
    {"FicAffContrainteClasseMaxHoraire", "Max. horaire"},
    {"FicAffContrainteClasseIncompatibilite1", "Pas dans la même demi-journée"},
    {"FicAffContrainteClasseIncompatibilite2", "Pas le même jour"},
    {"FicAffContrainteClasseIncompatibilite3", "Pas à moins de deux jours"},
    {"FicAffContrainteClasseSuccInterdites", "Succession interdite"},
    {"FicAffContrainteClasseMaxheureDemieJournee", "Maximum d'heures par demi-journée"},
    {"FicAffContrainteClasseMaxheureJournee", "Maximum d'heures par jour"},
    {"FicAffContrainteClasseSupprimerContrainte",
     "Supprimer les contraintes de ce couple de matières pour la classe ?"},
    {"FicAffContrainteClasseMaximumHoraire", "Maximum horaire"},
    {"FicAffContrainteClasseBoutonFermer", "Fermer"},
    {"FicAffContrainteClasse_", "Aucun"},
    {"FicAffContrainteClasseTout", "à tous les couples de matières"},
    {"FicAffContrainteClasseSelection", "aux couples sélectionnés"},
    {"FicAffContrainteClasseMatiereEsp1", "Matière 1"},
    {"FicAffContrainteClasseMatiereEsp2", "Matière 2"},
};

// Fixed rows: two title rows, then (outside consultation) the general-entry
// row and the creation row.
constexpr int LigneSaisieGenerale = 2;

// Column widths by display width (1 to 7): subjects, incompatibilities,
// succession, maxima; the lists' row heights by display height.
constexpr std::array<int, 7> LargeursMatiere = {95, 75, 75, 155, 140, 173, 155};
constexpr std::array<int, 7> LargeursIncompatibilite = {25, 25, 30, 35, 40, 45, 50};
constexpr std::array<int, 7> LargeursSuccession = {25, 25, 30, 45, 55, 65, 75};
constexpr std::array<int, 7> LargeursMaximum = {32, 36, 42, 50, 57, 64, 71};
// Indexed by the display height, unlike the tables around it, which follow the display width.
constexpr std::array<int, 7> HauteursLignes = {16, 17, 18, 19, 20, 21, 22};
// The list's own font sizes by display width, with the large fonts or not.
constexpr std::array<int, 7> PolicesLarges = {8, 8, 8, 9, 9, 9, 9};
constexpr std::array<int, 7> Polices = {6, 7, 7, 7, 8, 8, 9};
// The width GetTailleNecessaire answers for each size; sizes 4 and 5 both ask for 600.
constexpr std::array<std::int32_t, 7> TaillesNecessaires = {315, 380, 400, 600, 600, 700, 705};

// Turns a size from 1 to 7 into an index from 0 to 6 and brings others to the nearest end: 0 gives
// 0, 4 gives 3, 12 gives 6. The seven-entry tables rely on it.
std::size_t IndiceTaille(std::int32_t indice) {
  return static_cast<std::size_t>(std::clamp(indice, 1, 7) - 1);
}

// At w = 2 the eight columns take 75 + 75, 30 + 30 + 30, 30 and 42 + 42, that is 354 pixels.
int LargeurColonne(int colonne, std::size_t w) {
  if (colonne <= 2) return LargeursMatiere[w];
  if (colonne <= 5) return LargeursIncompatibilite[w];
  if (colonne == 6) return LargeursSuccession[w];
  return LargeursMaximum[w];
}

std::string Libelle(std::uint32_t m) {
  return std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle));
}

using DessinsContraintes::Consultation;
using DessinsContraintes::DessinerImageCentree;
using DessinsContraintes::Ecrire;

// The kind of a constraint column (3 to 8).
std::uint8_t GenreDeColonne(int colonne) { return static_cast<std::uint8_t>(colonne - 3); }

}  // namespace

namespace FicAffContrainteClasse {

// Gathers every selected item that is an existing class, in the order of the selection; items
// converted to something else are passed over.
std::vector<std::uint32_t> ClassesSelectionnees() {
  std::vector<std::uint32_t> classes;
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    const std::uint32_t element = infos.Selection.Valeur(i);
    std::uint32_t numero = element, genre = 2;
    // Without its conversion an item of the classes list is a class.
    if (infos.ElementVersRessource && !infos.ElementVersRessource(element, numero, genre)) continue;
    // The mask drops the high bit of the kind, so 0x02 and 0x82 are both accepted as a class.
    if ((genre & 0x7F) == 2 && numero != 0 && WinClasse::Unite().Existe(numero))
      classes.push_back(numero);
  }
  return classes;
}

// Looks at the first selected item alone. When that one is not an existing class the answer is 0,
// even if a class follows in the selection.
std::uint32_t ClasseSelectionnee() {
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  if (infos.Selection.Nombre == 0) return 0;
  std::uint32_t numero = infos.Selection.Valeur(1), genre = 2;
  if (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, genre)) return 0;
  return (genre & 0x7F) == 2 && numero != 0 && WinClasse::Unite().Existe(numero) ? numero : 0;
}

}  // namespace FicAffContrainteClasse

TFicheAffContrainteClasse::TFicheAffContrainteClasse(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffContrainteClasse"));
  setWindowTitle(VersQString(Traduire("FicAffContrainteClasseTitreListe")));
  RemplacerInstance(FicAffContrainteClasse::FicheAffContrainteClasse);
  Construire();
  // Has to come after Construire, which creates the panel.
  DefinirPanneauPrincipal(PanelContrainteClasse);
  resize(700, 500);
}

// The shared pointer is cleared only while it still designates this form, so destroying a replaced
// form does not lose its successor.
TFicheAffContrainteClasse::~TFicheAffContrainteClasse() {
  if (FicAffContrainteClasse::FicheAffContrainteClasse == this)
    FicAffContrainteClasse::FicheAffContrainteClasse = nullptr;
}

// Creates two alternative panels in the same place, the message and the list; Actualiser shows one
// and hides the other. The handlers set here keep the value of consultation read at this moment,
// whereas the editing methods ask for it again.
void TFicheAffContrainteClasse::Construire() {
  PanelContrainteClasse = new QWidget(this);
  PanelContrainteClasse->setObjectName(QStringLiteral("PanelContrainteClasse"));
  PanelMessageContraintes = new QLabel(PanelContrainteClasse);
  PanelMessageContraintes->setObjectName(QStringLiteral("PanelMessageContraintes"));
  PanelMessageContraintes->setAlignment(Qt::AlignCenter);
  PanelMessageContraintes->setWordWrap(true);
  PanelMessageContraintes->setText(
      VersQString(Traduire("FicAffContrainteClasseMessageContraintes")));
  PanelFenetreContraintesClasse = new QWidget(PanelContrainteClasse);
  PanelFenetreContraintesClasse->setObjectName(QStringLiteral("PanelFenetreContraintesClasse"));
  TitreContrainteClasse = new TXeSkinPanelTitre(PanelFenetreContraintesClasse);
  TitreContrainteClasse->setObjectName(QStringLiteral("TitreContrainteClasse"));
  TitreContrainteClasse->SetTypeTitre(TT_Principal);
  TitreContrainteClasse->SetBoutonFermer(false);
  CBAfficherUniquement = new TXeSkinCheckBox(TitreContrainteClasse);
  CBAfficherUniquement->setObjectName(QStringLiteral("CBAfficherUniquement"));
  CBAfficherUniquement->SetCaption(Traduire("FicAffContrainteClasseAfficherMatieresDeLaClasse"));
  // The box reflects a user parameter; its click handler is attached only afterwards.
  CBAfficherUniquement->SetCheckedSansNotification(
      WinParametreUtilisateur::Parametres().MatieresDeLaClasseSeulement);
  // The parameter is written first because Remplir reads the filter from there and not from the
  // box.
  CBAfficherUniquement->OnClick = [this](TXeCustomCBRB& cb) {
    WinParametreUtilisateur::Parametres().MatieresDeLaClasseSeulement = cb.Checked();
    Actualiser(1);
  };

  // Decides the number of fixed rows: 2 in consultation, 4 otherwise. All conversions between a
  // line and a rank use FixedRows() for that reason.
  const bool consultation = Consultation();
  auto* l = DessinsContraintes::CreerListe(
      PanelFenetreContraintesClasse,
      {.Nom = "ListeContraintesClasse",
       .MultiSelection = true,
       .Creation = true,
       .CreationCourt = Traduire("FicAffContrainteClassCreationCourt"),
       .CreationLong = Traduire("FicAffContrainteClassCreationLong"),
       .LignesFixes = consultation ? 2 : 4,
       .HauteurLigne = HauteursLignes[2],
       .Plage = true});
  ListeContraintesClasse = l;

  // Titles: the subjects over both title rows; the groups of columns over
  // the first, their kinds beneath.
  const auto titre = [consultation](int colonne) -> TProcDessinColonne {
    // colonne is the column's number, captured when the list is built; ACol is its position at
    // drawing time and serves to reach the neighbouring cells.
    return [colonne, consultation](TZemCustomList& li, int ACol, int r, TListZemDrawState,
                                   const QRect& rect) {
      // Both tables are indexed by column number, with entry 0 unused. A group's title is stored
      // at column 4 or 7, which is why 3, 5 and 8 are empty here.
      static const char* const Hautes[] = {"",
                                           "FicAffContrainteClasseMatiere1",
                                           "FicAffContrainteClasseMatiere2",
                                           "",
                                           "FicAffContrainteClasseIncompatibilite",
                                           "",
                                           "FicAffContrainteClasseSI",
                                           "FicAffContrainteClasseMaxHoraire",
                                           ""};
      static const char* const Basses[] = {"",
                                           "",
                                           "",
                                           "FicAffContrainteClasseDemiJ",
                                           "FicAffContrainteClasseJ",
                                           "FicAffContrainteClasse2J",
                                           "",
                                           "FicAffContrainteClasseDemiJ",
                                           "FicAffContrainteClasseJ"};
      // Takes columns 1, 2 and 6, whose title belongs to a single column.
      if (r == 0 && *Hautes[colonne] && colonne != 4 && colonne != 7) {
        Ecrire(li, rect, Traduire(Hautes[colonne]), colonne <= 2 ? DT_LEFT : DT_CENTER, true);
      } else if (r == 0 && (colonne == 3 || colonne == 5 || colonne == 8)) {
        // A group's title centred over its columns: each of its cells draws
        // its own part of it.
        const int milieu = colonne == 8 ? ACol - 1 : (colonne == 3 ? ACol + 1 : ACol - 1);
        // For columns 3 and 5 the middle cell is column 4, one step right or left, and the zone
        // covers 3 to 5. For column 8 it is column 7, and the zone covers 7 and 8. The same zone
        // from each cell puts the text at the same place.
        QRect zone = li.CellRect(milieu, r);
        if (colonne != 8)
          zone = zone.united(li.CellRect(milieu - 1, r)).united(li.CellRect(milieu + 1, r));
        else
          zone = zone.united(rect);
        const char* cle = colonne == 8 ? Hautes[7] : Hautes[4];
        Ecrire(li, zone, Traduire(cle), DT_CENTER, true);
      }
      if (r == 0 && (colonne == 4 || colonne == 7)) {
        QRect zone = colonne == 4
                         ? rect.united(li.CellRect(ACol - 1, r)).united(li.CellRect(ACol + 1, r))
                         : rect.united(li.CellRect(ACol + 1, r));
        // Only this cell is cleared, not the whole zone, so the neighbours' backgrounds are left
        // as they are.
        li.Canvas().RemplirRect(rect);
        Ecrire(li, zone, Traduire(Hautes[colonne]), DT_CENTER, true);
      }
      if (r == 1 && *Basses[colonne]) Ecrire(li, rect, Traduire(Basses[colonne]), DT_CENTER, true);
      if (r == LigneSaisieGenerale && colonne >= 3 && !consultation)
        DessinerImageCentree(li, rect, "crayon");
    };
  };
  const auto cellule = [this, consultation](int colonne) -> TProcDessinColonne {
    return [this, colonne, consultation](TZemCustomList& li, int, int ligne, TListZemDrawState,
                                         const QRect& r) {
      const int rang = ligne - li.FixedRows() + 1;
      const CM::TPaireClasse* p = PaireDuRang(rang);
      if (!p) return;
      // Even lines get the secondary colour, so with four fixed rows ranks 1, 3, 5 and so on. A
      // selected row is left out to keep the brush it was given.
      if ((ligne & 1) == 0 && !consultation && !li.EstSelectionnee(rang))
        li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
      li.Canvas().RemplirRect(r);
      if (colonne <= 2) {
        // A pair made of one subject has a single order and one line of text; two subjects need
        // both half-rows, for which Remplir adds height.
        if (p->UneMatiere()) {
          Ecrire(li, r, Libelle(p->Matiere1), DT_LEFT);
        } else {
          // Each half-row reads as one order.
          const QRect haut(r.left(), r.top(), r.width(), r.height() / 2);
          // The lower half takes the odd pixel: a row of 27 is split into 13 and 14, with no gap
          // between them.
          const QRect bas(r.left(), r.top() + r.height() / 2, r.width(),
                          r.height() - r.height() / 2);
          Ecrire(li, haut, Libelle(colonne == 1 ? p->Matiere1 : p->Matiere2), DT_LEFT);
          Ecrire(li, bas, Libelle(colonne == 1 ? p->Matiere2 : p->Matiere1), DT_LEFT);
        }
        return;
      }
      const std::uint8_t genre = GenreDeColonne(colonne);
      if (colonne >= 7) {
        // The maxima are written by TexteCellule, so the drawn text and the text it returns cannot
        // differ.
        const std::string t = TexteCellule(rang, colonne);
        Ecrire(li, r, t, DT_CENTER);
        return;
      }
      // A forbidden succession depends on the order of the subjects, hence two marks: Premier in
      // the upper half and Second in the lower, facing the orders written in columns 1 and 2.
      if (colonne == 6 && !p->UneMatiere()) {
        const int milieu = r.top() + r.height() / 2;
        li.Canvas().Ligne(QPoint(r.left(), milieu), QPoint(r.right(), milieu));
        if (p->Premier[genre])
          DessinerImageCentree(li, QRect(r.left(), r.top(), r.width(), milieu - r.top()),
                               "CocheCroixRouge");
        if (p->Second[genre])
          DessinerImageCentree(li, QRect(r.left(), milieu, r.width(), r.bottom() - milieu),
                               "CocheCroixRouge");
        return;
      }
      // The other kinds hold for the pair whatever the order, as does succession within one
      // subject, so Premier alone is read.
      if (p->Premier[genre]) DessinerImageCentree(li, r, "CocheCroixRouge");
    };
  };
  static const char* const Bulles[] = {"",
                                       "",
                                       "",
                                       "FicAffContrainteClasseIncompatibilite1",
                                       "FicAffContrainteClasseIncompatibilite2",
                                       "FicAffContrainteClasseIncompatibilite3",
                                       "FicAffContrainteClasseSuccInterdites",
                                       "FicAffContrainteClasseMaxheureDemieJournee",
                                       "FicAffContrainteClasseMaxheureJournee"};
  for (int c = 1; c <= 8; ++c) {
    // Stays empty for columns 3 to 8, whose edits go through the mouse handler instead.
    TProcEditionColonne edition;
    // The creation row: subject 1, then subject 2, each from the pop-up.
    if (!consultation && c <= 2)
      edition = [this](TZemCustomList& li, int, int ligne, bool& continuer,
                       TypeToucheDeValidation&) {
        continuer = false;
        if (ligne != li.FixedRows() - 1) return;
        // Gives the first subject chosen, or 0 when the service is not installed or nothing was
        // chosen.
        const auto choisir = [](const char* cle) {
          const std::vector<std::uint32_t> m =
              FicCntMa::Services.ChoisirMatieres
                  ? FicCntMa::Services.ChoisirMatieres(
                        {.Titre = Traduire(cle),
                         .TexteAnnuler = Traduire("FicAffContrainteClasseBoutonFermer"),
                         .LargeurLibelle = 108,
                         .Plusieurs = false})
                  : std::vector<std::uint32_t>{};
          return m.empty() ? 0u : m.front();
        };
        const std::uint32_t m1 = choisir("FicAffContrainteClasseMatiereEsp1");
        // Giving up in the first pop-up skips the second; a pair is created only when both
        // subjects are known.
        if (m1 == 0) return;
        const std::uint32_t m2 = choisir("FicAffContrainteClasseMatiereEsp2");
        if (m2 != 0) CreerPaire(m1, m2);
      };
    // The name is the column number as text. Sorting and clicks parse it with std::stoi and
    // DefinirEmplacement rebuilds it, so it has to remain a plain integer. Widths start at size 3
    // until a placement sets others.
    l->AjouterColonne(std::to_string(c), LargeurColonne(c, 2), titre(c), nullptr, cellule(c),
                      edition, *Bulles[c] ? Traduire(Bulles[c]) : std::string());
  }
  l->SetNombreTris(1);
  l->SetColonneTri(1, "1");
  // An empty sort name falls back to column 1. The selected pairs are read as the argument, before
  // Remplir replaces paires_, so they can be selected again in the new order.
  l->SurTrierColonnes = [this](TXeSkinListe& sender, int) {
    const std::string nom = sender.GetColonneTri(1);
    colonneTri_ = nom.empty() ? 1 : std::clamp(std::stoi(nom), 1, 8);
    Remplir(RangsSelectionnes());
  };
  // Names both subjects of the pair; a line without a pair, such as a fixed row, gives an empty
  // text.
  l->SurAccederInfoFantome = [this](TZemCustomList& li, int, int ligne) {
    const CM::TPaireClasse* p = PaireDuRang(ligne - li.FixedRows() + 1);
    if (!p) return std::string();
    std::string t = Libelle(p->Matiere1);
    t += " / ";
    t += Libelle(p->Matiere2);
    return t;
  };
  // In consultation neither handler is attached, which leaves the list without deletion or mouse
  // edits.
  if (!consultation) {
    l->SurSuppression = [this](TZemCustomList&) { SupprimerPaireCourante(); };
    l->OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
      if (bouton != Qt::LeftButton) return;
      // The cell and the mouse both in the list's own coordinates.
      int colonne = -1, ligne = -1;
      li.MouseToCell(x, y, colonne, ligne);
      if (colonne < 0 || ligne < 0) return;
      // MouseToCell counts displayed columns from 0 and NomColonneAffichee from 1. Going through
      // the name keeps the click on the right constraint when the displayed order differs from the
      // numbering.
      const std::string nom = ListeContraintesClasse->NomColonneAffichee(colonne + 1);
      const int c = nom.empty() ? 0 : std::stoi(nom);
      // Also drops 0, the value given to a column without a name.
      if (c < 3) return;
      // Tested before the fixed rows are discarded below, since this row is one of them.
      if (ligne == LigneSaisieGenerale) {
        SaisieGenerale(c);
        return;
      }
      if (ligne < li.FixedRows()) return;
      // The cell's top and height serve to tell which half was clicked, which matters for column 6
      // only.
      const QRect r = li.CellRect(colonne, ligne);
      CliquerCellule(ligne - li.FixedRows() + 1, c,
                     c == 6 && CM::OrdreSecondSouris(y, r.top(), r.height()));
    };
  }
  PanelFenetreContraintesClasse->hide();
}

// Ranks start at 1; 0, negative ranks and those beyond the last pair give null. The pointer leads
// into paires_ and is no longer valid once Remplir or Sortir has changed that vector.
const CM::TPaireClasse* TFicheAffContrainteClasse::PaireDuRang(int rang) const {
  return rang >= 1 && static_cast<std::size_t>(rang) <= paires_.size()
             ? &paires_[static_cast<std::size_t>(rang - 1)]
             : nullptr;
}

// Describes the selection by the two ranks of each pair rather than by row, because rows change
// place when the list is sorted or filled again.
std::vector<std::pair<std::int32_t, std::int32_t>> TFicheAffContrainteClasse::RangsSelectionnes()
    const {
  std::vector<std::pair<std::int32_t, std::int32_t>> rangs;
  for (const CM::TPaireClasse& p : PairesSelectionnees()) rangs.emplace_back(p.Rang1, p.Rang2);
  return rangs;
}

// Returns copies, which remain usable after paires_ has been rebuilt. A selected row without a
// pair is ignored.
std::vector<CM::TPaireClasse> TFicheAffContrainteClasse::PairesSelectionnees() const {
  std::vector<CM::TPaireClasse> choisies;
  const TXeSkinListe& l = *ListeContraintesClasse;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i)
    if (const CM::TPaireClasse* p = PaireDuRang(l.LigneSelectionnee(i))) choisies.push_back(*p);
  return choisies;
}

// Gives a cell's content as text: both orders for subjects, the duration for maxima, X for a mark.
// An unknown rank or a column outside 1 to 8 gives an empty text.
std::string TFicheAffContrainteClasse::TexteCellule(int rang, int colonne) const {
  const CM::TPaireClasse* p = PaireDuRang(rang);
  if (!p || colonne < 1 || colonne > 8) return {};
  if (colonne <= 2) {
    if (p->UneMatiere()) return Libelle(p->Matiere1);
    std::string t = Libelle(colonne == 1 ? p->Matiere1 : p->Matiere2);
    t += " / ";
    t += Libelle(colonne == 1 ? p->Matiere2 : p->Matiere1);
    return t;
  }
  const std::uint8_t genre = GenreDeColonne(colonne);
  if (colonne >= 7) {
    const std::uint32_t n = p->Premier[genre];
    // A number of 0 means the pair has no such constraint; the record is then not read and the
    // maximum counts as 0.
    const std::int32_t m = n ? C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures) : 0;
    // The stored value is doubled for DureeEnTexte: a MaxHeures of 3 is passed as 6. Zero or less
    // shows as a dash.
    return m > 0 ? WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * m), false) : "-";
  }
  if (colonne == 6 && !p->UneMatiere()) {
    // First order alone gives "X/", second alone "/X", both "X/X"; the bare "/" of neither becomes
    // an empty text.
    std::string t = p->Premier[genre] ? "X/" : "/";
    if (p->Second[genre]) t += 'X';
    return t == "/" ? std::string() : t;
  }
  return p->Premier[genre] ? "X" : "";
}

void TFicheAffContrainteClasse::Entrer() {
  actif_ = true;
  Actualiser(0);
}

// With classe_ back to 0 the editing methods return at once until Actualiser finds a class again.
void TFicheAffContrainteClasse::Sortir() {
  paires_.clear();
  classe_ = 0;
  actif_ = false;
}

// The argument is not used: whatever the value, the class is read again and the list rebuilt.
void TFicheAffContrainteClasse::Actualiser(std::int32_t) {
  // Must be read first, since the selected rows are translated through the paires_ about to be
  // replaced.
  const std::vector<std::pair<std::int32_t, std::int32_t>> gardees = RangsSelectionnes();
  const std::uint32_t classe = FicAffContrainteClasse::ClasseSelectionnee();
  if (classe == 0) {
    classe_ = 0;
    paires_.clear();
    // Brings the list back to its fixed rows, so no row remains without a pair behind it.
    ListeContraintesClasse->SetRowCount(ListeContraintesClasse->GetFixedRows());
    PanelMessageContraintes->show();
    PanelFenetreContraintesClasse->hide();
    return;
  }
  // Set before Remplir, which takes its pairs from classe_.
  classe_ = classe;
  // The parameter may have changed since the box was last shown. Notifying here would call
  // Actualiser again through the click handler.
  CBAfficherUniquement->SetCheckedSansNotification(
      WinParametreUtilisateur::Parametres().MatieresDeLaClasseSeulement);
  TitreContrainteClasse->SetCaption(TitreAvecRessource(
      std::string(WinClasse::Unite().Valeur(classe, &TClasse::Nom)), 1, std::string()));
  Remplir(gardees);
  PanelMessageContraintes->hide();
  PanelFenetreContraintesClasse->show();
  // Comes after the caption is set, because the title's width decides where the check box goes.
  Disposer();
}

// Rebuilds paires_ for classe_, sorts it, and sizes the list to match; row i + 1 of the data is
// always paires_[i]. The pairs in gardees are selected again if they are still present; the others
// drop out of the selection.
void TFicheAffContrainteClasse::Remplir(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& gardees) {
  TXeSkinListe& l = *ListeContraintesClasse;
  paires_ = CM::PairesDeClasse(classe_,
                               WinParametreUtilisateur::Parametres().MatieresDeLaClasseSeulement);
  // Pairs with equal keys keep the order in which PairesDeClasse gave them.
  std::stable_sort(paires_.begin(), paires_.end(),
                   [this](const CM::TPaireClasse& x, const CM::TPaireClasse& y) {
                     return CM::CleTriPaire(x, colonneTri_) < CM::CleTriPaire(y, colonneTri_);
                   });
  // The old selection is by row and would designate other pairs after the sort, so it is emptied
  // before the kept pairs are looked up.
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(paires_.size()));
  const int hauteur = l.GetDefaultRowHeight();
  for (std::size_t i = 0; i < paires_.size(); ++i) {
    const CM::TPaireClasse& p = paires_[i];
    // A default height of 18 becomes 28 for a pair of two subjects, to hold its two lines of text.
    l.SetRowHeights(l.GetFixedRows() + static_cast<int>(i), hauteur + (p.UneMatiere() ? 0 : 10));
    // A kept pair found in either order.
    for (const auto& [r1, r2] : gardees)
      if ((r1 == p.Rang1 && r2 == p.Rang2) || (r1 == p.Rang2 && r2 == p.Rang1))
        l.SelectionnerLigne(static_cast<int>(i) + 1);
  }
  l.Invalider();
}

// Edits one cell: columns 7 and 8 ask for a maximum, columns 3 to 6 toggle a mark. secondOrdre is
// true only for a click in the lower half of column 6.
void TFicheAffContrainteClasse::CliquerCellule(int rang, int colonne, bool secondOrdre) {
  const CM::TPaireClasse* p = PaireDuRang(rang);
  if (!p || classe_ == 0 || colonne < 3 || colonne > 8 || Consultation()) return;
  // A copy, so the edit does not depend on a pointer into paires_ while the maximum is being
  // chosen.
  const CM::TPaireClasse paire = *p;
  const std::uint8_t genre = GenreDeColonne(colonne);
  if (colonne >= 7) {
    const std::uint32_t n = paire.Premier[genre];
    const std::int32_t actuel = n ? C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures) : 0;
    const std::int32_t m =
        FicCntMa::ChoisirMaximum({.DemiJournee = colonne == 7, .ParClasse = true});
    // A negative answer is taken as no choice, and 0 where there was no maximum changes nothing;
    // the base is not marked as modified in either case. A 0 over an existing maximum goes
    // through.
    if (m < 0 || (m == 0 && actuel == 0)) return;
    CM::DefinirMaximumPaire(classe_, paire, genre, m);
  } else {
    CM::BasculerPaire(classe_, paire, genre, secondOrdre);
  }
  WinFichier::SignalerBaseModifiee();
  Actualiser(1);
}

// Applies one value of a constraint kind to all the displayed pairs or to the selected ones.
// Columns 7 and 8 ask for a maximum, columns 3 to 6 for one of four choices.
void TFicheAffContrainteClasse::SaisieGenerale(int colonne) {
  if (classe_ == 0 || colonne < 3 || colonne > 8 || Consultation()) return;
  const std::uint8_t genre = GenreDeColonne(colonne);
  const std::vector<CM::TPaireClasse> choisies = PairesSelectionnees();
  const bool avecSelection = !choisies.empty();
  std::int32_t valeur = 0;
  // Starts on the selection when there is one; both branches below may change it according to the
  // user's answer.
  bool surSelection = avecSelection;
  if (colonne >= 7) {
    // Every pair or the selected ones, the latter pre-chosen when some are.
    valeur = FicCntMa::ChoisirMaximum({.DemiJournee = colonne == 7,
                                       .ParClasse = true,
                                       .SurSelection = &surSelection,
                                       .SelectionActive = avecSelection});
    if (valeur < 0) return;
  } else {
    // Whether the pairs concerned already have this kind steers the choice proposed first, between
    // setting and removing.
    const bool retirer = CM::PairesOntLeGenre(avecSelection ? choisies : paires_, genre);
    std::string titre;
    // The general prefix is left off for a forbidden succession, whose own text then makes the
    // whole title.
    if (genre != C::SuccessionInterdite) {
      titre = Traduire("FicSaisieRapideContrainteClasseIncompatibilites");
      titre += " : ";
    }
    std::string libelle;
    C::TexteIncompatibilite(genre, libelle);
    titre += libelle;
    // An installed service takes precedence and receives the column number; otherwise the dialog
    // is opened with the title built above.
    const int choix =
        FicCntMa::Services.SaisirRapidement
            ? FicCntMa::Services.SaisirRapidement(
                  static_cast<std::uint8_t>(colonne),
                  FicSaisieRapideContrainte::PreChoix(retirer, avecSelection), avecSelection)
            : FicSaisieRapideContrainteClasse::SaisirRapidement(
                  titre, FicSaisieRapideContrainte::PreChoix(retirer, avecSelection),
                  avecSelection);
    // The choice packs two answers: 0 sets for all pairs, 1 sets for the selection, 2 removes for
    // all, 3 removes for the selection. Anything else leaves without a change.
    if (choix < 0 || choix > 3) return;
    valeur = choix < 2 ? 1 : 0;
    surSelection = (choix & 1) != 0;
  }
  // All pairs means those in paires_, therefore only the displayed ones when the check box
  // restricts the list to the class's subjects.
  CM::SaisirPaires(classe_, surSelection ? choisies : paires_, genre, valeur);
  WinFichier::SignalerBaseModifiee();
  Actualiser(0);
}

// Creates the pair for every class selected in the classes list, not just the one displayed;
// classe_ serves when that selection yields none.
void TFicheAffContrainteClasse::CreerPaire(std::uint32_t m1, std::uint32_t m2) {
  if (classe_ == 0 || Consultation()) return;
  std::vector<std::uint32_t> classes = FicAffContrainteClasse::ClassesSelectionnees();
  if (classes.empty()) classes.push_back(classe_);
  // A result of 0 ends here, without marking the base or refreshing the list.
  if (CM::CreerPaire(classes, m1, m2) == 0) return;
  WinFichier::SignalerBaseModifiee();
  Actualiser(1);
  TXeSkinListe& l = *ListeContraintesClasse;
  // The new pair is searched in both orders, since it may be stored the other way round. If the
  // filter hides it, the selection restored by Actualiser stays.
  for (std::size_t i = 0; i < paires_.size(); ++i)
    if ((paires_[i].Matiere1 == m1 && paires_[i].Matiere2 == m2) ||
        (paires_[i].Matiere1 == m2 && paires_[i].Matiere2 == m1)) {
      l.ViderSelection();
      l.SelectionnerLigne(static_cast<int>(i) + 1);
    }
}

// Does nothing without a class or a selected pair, or in consultation, and goes on only after an
// explicit yes; closing the question any other way keeps the constraints.
void TFicheAffContrainteClasse::SupprimerPaireCourante() {
  const std::vector<CM::TPaireClasse> choisies = PairesSelectionnees();
  if (classe_ == 0 || choisies.empty() || Consultation()) return;
  TBoutonsMessage ouiNon;
  ouiNon.Inclure(mdbYes);
  ouiNon.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Traduire("FicAffContrainteClasseSupprimerContrainte"), "",
                                   gmConfirmation, ouiNon) != mrYes)
    return;
  // One pair is removed per confirmation, the first of the selection, for the class displayed.
  CM::SupprimerPaire(classe_, choisies.front());
  WinFichier::SignalerBaseModifiee();
  Actualiser(1);
}

std::int32_t TFicheAffContrainteClasse::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return TaillesNecessaires[IndiceTaille(taille.IndiceLargeur)];
}

// Applies the sizes of the new placement, then fills the list again because each row's height is
// derived from the default height. The list is hidden meanwhile and shown once it is complete.
void TFicheAffContrainteClasse::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                   const TRectAffichage& rect) {
  TXeSkinListe& l = *ListeContraintesClasse;
  const std::size_t w = IndiceTaille(taille.IndiceLargeur);
  l.hide();
  for (int c = 1; c <= 8; ++c) l.SetLargeurColonneParNom(std::to_string(c), LargeurColonne(c, w));
  // Comes before Remplir, which reads this height: at size 5 rows are 20 high, or 30 for two
  // subjects.
  l.SetDefaultRowHeight(HauteursLignes[IndiceTaille(taille.IndiceHauteur)]);
  const int points = (WinAffichage::PolicesLarges ? PolicesLarges : Polices)[w];
  QFont police = l.font();
  police.setPointSize(points);
  l.setFont(police);
  // Cells are drawn with the canvas's own font, so setting the widget's font alone would leave
  // their text at the old size.
  l.GetCanvas().Police.setPointSize(points);
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  // Without a class there are no pairs to lay out again. The selection is read before Remplir
  // empties it.
  if (classe_ != 0) Remplir(RangsSelectionnes());
  l.show();
  Disposer();
}

// A form that is not attached stretches the main panel over itself; when attached, the panel's
// geometry is left alone and only its content is arranged.
void TFicheAffContrainteClasse::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  if (!EstAttache()) PanelContrainteClasse->setGeometry(rect());
  Disposer();
}

// Places the content from the panel's current size, the column widths and the title's text, so it
// is called again whenever one of them changes.
void TFicheAffContrainteClasse::Disposer() {
  const int hauteur = PanelContrainteClasse->height();
  const int largeur = PanelContrainteClasse->width();
  PanelMessageContraintes->setGeometry(0, 0, largeur, hauteur);
  // The columns, their lines and the vertical scroll bar.
  int largeurListe = 24;
  for (int c = 1; c <= 8; ++c)
    largeurListe += ListeContraintesClasse->ListeInterne()->GetColWidths(c - 1) + 1;
  // At least 360 wide, but never wider than the panel, which has the last word. Columns totalling
  // 354 give 24 + 354 + 8 = 386; in a panel of 700 the list then starts at 157.
  const int w = std::min(std::max(largeurListe, 360), largeur);
  // Centred when the list is narrower than the display.
  PanelFenetreContraintesClasse->setGeometry((largeur - w) / 2, 0, w, hauteur);
  // The check box right of the title's text, or beneath it when it does
  // not fit there.
  const QFontMetrics fm(TitreContrainteClasse->font());
  const int texte = fm.horizontalAdvance(VersQString(TitreContrainteClasse->GetCaption())) + 16;
  const int largeurCase = QFontMetrics(CBAfficherUniquement->font())
                              .horizontalAdvance(VersQString(CBAfficherUniquement->Caption())) +
                          28;
  // With w = 386 and a check box of 228, a title measuring 136 fits: 136 + 5 + 228 = 369. One of
  // 166 would need 399, so the box goes beneath and the title grows from 22 to 42.
  const bool aDroite = texte + 5 + largeurCase <= w;
  const int hauteurTitre = aDroite ? 22 : 42;
  TitreContrainteClasse->setGeometry(0, 0, w, hauteurTitre);
  // The width is capped so that a box placed beneath, at x = 6, stops at the title's right edge.
  CBAfficherUniquement->setGeometry(aDroite ? texte + 5 : 6, aDroite ? 2 : 22,
                                    std::min(largeurCase, w - 6), 18);
  // The list takes what remains under the title; in a very low panel the height stops at 0 instead
  // of going negative.
  ListeContraintesClasse->setGeometry(0, hauteurTitre + 5, w,
                                      std::max(hauteur - hauteurTitre - 5, 0));
}

namespace FicAffContrainteClasse {

// Registers the texts and a factory; the form itself is built only when the factory is called, and
// its constructor already needs the texts.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffContrainteClasse);
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "CLA", "CONT",
      {"TFicheAffContrainteClasse", [] { return new TFicheAffContrainteClasse; }});
}

// Deleting a null pointer does nothing, so this may run even if no form was ever created, or
// twice.
void Finaliser() {
  delete FicheAffContrainteClasse;
  FicheAffContrainteClasse = nullptr;
}

}  // namespace FicAffContrainteClasse
}  // namespace zem
