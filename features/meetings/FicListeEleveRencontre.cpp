/*
 * Shows the students of the current meeting session as a list and turns the rows chosen there into
 * the selection the other meeting displays follow. Afficher moves the panel into the display's
 * parent and rebuilds the columns, then Actualiser reloads eleves_, on which drawing, hints and
 * selection all rely by row number. PrendreEleveSelectionne writes the chosen students into the
 * shared record of the list, derives which of their parents are concerned and, when asked,
 * refreshes the display. The flag publication_ keeps the list's own refilling from being taken for
 * a choice of the user. Masquer brings the panel back under this window.
 */
#include "features/meetings/FicListeEleveRencontre.h"
#include "model/relations/WinResponsable.h"

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicChoixSessionRencontre.h"
#include "features/meetings/FicRencontreNonPlace.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinEleve.h"
#include "store/Traces.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"
#include "ui/groups/WinInfosEleve.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace ARE = WinAffRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesEleveRencontre[] = {
    {"FicListeEleveRencontreTitre", "Élèves de la session"},
    {"FicListeEleveRencontreNom", "Élève"},
    {"FicListeEleveRencontreClasse", "Classe"},
    {"FicListeEleveRencontreSansResponsable", "Aucun responsable"},
};

// Whether the unplaced meetings' tab is unfolded, kept across showings.
bool NonPlaceesDeplieEleves = false;

// Holds the window built last, or null when there is none; ExisteEleveSansResponsable reads the
// students through it.
TFicheEleveRencontre*& CouranteEleves() {
  static TFicheEleveRencontre* f = nullptr;
  return f;
}

}  // namespace

// What is displayed is PanelFenetreEleves, not the window itself: the panel starts hidden as a
// child of this window, and Afficher and Masquer move it out and back.
TFicheEleveRencontre::TFicheEleveRencontre(QWidget* parent) : TCustomFicheListe(parent) {
  setObjectName(QStringLiteral("FicheEleveRencontre"));
  PanelFenetreEleves = new QWidget(this);
  PanelFenetreEleves->setObjectName(QStringLiteral("PanelFenetreEleves"));
  PanelTitreEleves = new TXeSkinPanelTitre(PanelFenetreEleves);
  PanelTitreEleves->setObjectName(QStringLiteral("PanelTitreEleves"));
  PanelTitreEleves->SetTypeTitre(TT_Principal);
  PanelTitreEleves->SetBoutonFermer(false);
  PanelChoixSession = new TFIcheChoixSessionRencontre(PanelFenetreEleves);
  ListeEleves = new TXeSkinListe(PanelFenetreEleves);
  ListeEleves->setObjectName(QStringLiteral("ListeEleves"));
  ListeEleves->SetXeSkinData(Habillage(1));
  TitreCourt = TitreLong = Traduire("FicListeEleveRencontreTitre");
  PreparerListeRessources(*ListeEleves, "", "", "");
  ListeEleves->SetAvecBoutonCle(false);
  // The options are changed in a local copy, so they take effect only through the SetZemOptions
  // that follows.
  TZemOptions zem = ListeEleves->GetZemOptions();
  for (TZemOption o : {AvecCreation, AvecSuppression, AvecModification}) zem.Exclure(o);
  ListeEleves->SetZemOptions(zem);
  // The single fixed row is the heading, so students start at row 1 and row n shows eleves_[n -
  // 1].
  ListeEleves->SetRowCount(1);
  ListeEleves->SetFixedRows(1);
  ListeEleves->SurSelection = [this](TZemCustomList&) { PrendreEleveSelectionne(true); };
  ListeEleves->SurAccederHint = [this](TXeSkinListe&, int, int ligne) -> std::string {
    // Testing for less than 1 first keeps a negative row out of the unsigned cast; the heading and
    // rows past the end get no hint.
    if (ligne < 1 || static_cast<std::size_t>(ligne) > eleves_.size()) return {};
    return eleves_[static_cast<std::size_t>(ligne - 1)].SansResponsable
               ? Traduire("FicListeEleveRencontreSansResponsable")
               : std::string();
  };
  // The panel is given the address of the file's flag, not of a member, so the folded state
  // outlives this window.
  PanelRencontreNonPlace = new TPanneauRencontresNonPlacees(PanelFenetreEleves, &NonPlaceesDeplieEleves);
  PanelRencontreNonPlace->SurDisposition = [this] { PanelFenetreElevesPreResize(); };
  PanelFenetreEleves->hide();
  CouranteEleves() = this;
}

// The displays that ask for the students list never reach a list gone.
TFicheEleveRencontre::~TFicheEleveRencontre() {
  // Another window may have registered itself since; destroying this one must not erase that newer
  // entry.
  if (CouranteEleves() == this) CouranteEleves() = nullptr;
}

// Runs at each showing, so the former columns are removed first; without that they would pile up.
void TFicheEleveRencontre::DefinirColonnes() {
  ListeEleves->SupprimerColonnes();
  struct C {
    const char* nom;
    int largeur;
    const char* titre;
  };
  for (const C& c : {C{"ColEleveNom", 180, "FicListeEleveRencontreNom"},
                     C{"ColEleveClasse", 70, "FicListeEleveRencontreClasse"}}) {
    // The drawing functions outlive this loop, so they capture the translated title and the column
    // test by value.
    const std::string titre = Traduire(c.titre);
    const bool nom = std::string_view(c.nom) == "ColEleveNom";
    ListeEleves->AjouterColonne(
        c.nom, c.largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, titre, DT_LEFT);
        },
        nullptr,
        [this, nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // With one fixed row, row 3 gives rank 2, the third student. The bounds test covers a
          // repaint where the row count and eleves_ do not match.
          const int rang = ligne - l.FixedRows();
          if (rang < 0 || static_cast<std::size_t>(rang) >= eleves_.size()) return;
          const ARE::TEleveSession& x = eleves_[static_cast<std::size_t>(rang)];
          TCanevas& cv = l.Canvas();
          // A student whose parents cannot be met, in red.
          if (x.SansResponsable && !l.EstSelectionnee(rang + 1)) cv.CouleurPolice = clRed;
          std::string texte;
          if (nom) {
            // The name is looked up at each painting; a student no longer in the table leaves the
            // cell blank.
            if (const TEleve* e = WinEleve::Unite().Vue().Si(x.Eleve))
              texte = e->Nom.str() + " " + e->Prenom.str();
          } else {
            texte = ARE::NomClasseRencontre(x.Classe);
          }
          cv.EcrireTexteCellule(r, 3, 2, texte, DT_LEFT);
        },
        nullptr, "");
  }
}

// The order matters: Qt hides a widget when its parent changes, so show() has to come after
// setParent(), and the columns must exist before Actualiser fills the rows.
void TFicheEleveRencontre::Afficher(QWidget* parent, std::uint16_t options) {
  PanelFenetreEleves->hide();
  DefinirColonnes();
  PanelFenetreEleves->setParent(parent);
  PanelTitreEleves->SetCaption(RecupereTitre(options));
  PanelChoixSession->RemplirComboSession();
  PanelRencontreNonPlace->Demander(FicRencontreNonPlace::Demande(RecupereAffichage(), options));
  PanelFenetreEleves->show();
  Actualiser(0);
}

// Takes at most 330 of the width offered and writes the new right edge back into rect for the
// caller: an area 500 wide is cut to 330, one of 250 keeps its width.
void TFicheEleveRencontre::Redimensionner(TypeTailleAffichage&, TRectAffichage& rect) {
  rect.Right = rect.Left + std::min(rect.Largeur(), 330);
  PanelFenetreEleves->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreElevesPreResize();
}

// Stacks title, chooser and list. The chooser's height depends on the width, so it is asked for
// again each time: with h = 50 and a height of 600, the list starts at 79 and gets the remaining
// 521.
void TFicheEleveRencontre::PanelFenetreElevesPreResize() {
  const int largeur = PanelFenetreEleves->width();
  const int hauteur = PanelFenetreEleves->height();
  PanelTitreEleves->setGeometry(0, 0, largeur, 22);
  const int h = TFIcheChoixSessionRencontre::HauteurPour(largeur);
  PanelChoixSession->setGeometry(0, 27, largeur, h);
  PanelRencontreNonPlace->Disposer(*ListeEleves, QRect(0, 29 + h, largeur, hauteur - 29 - h));
}

// The flag is up while rows are refilled and the selection put back; otherwise a selection signal
// sent by the half-filled list would overwrite the shared selection about to be reapplied. It is
// lowered before PrendreEleveSelectionne, which would return at once if it were still up.
void TFicheEleveRencontre::Actualiser(std::uint8_t) {
  publication_ = true;
  ARE::VerifierClasseRencontreCourante();
  eleves_ = ARE::ElevesDeLaSession(WinSessionRencontre::SessionRencontreCourante(),
                                   ARE::ClasseRencontreCourante());
  ListeEleves->InitialiserLignes(static_cast<int>(eleves_.size()), 0);
  AppliquerSelection(WinAffichage::InfosListe(ARE::GenreEleves).Selection);
  publication_ = false;
  PrendreEleveSelectionne(false);
  PanelFenetreElevesPreResize();
}

// Publishes the rows now selected. Students who have left the list drop out of the shared
// selection here, since it is rebuilt from the rows alone.
void TFicheEleveRencontre::PrendreEleveSelectionne(bool actualiser) {
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(ARE::GenreEleves);
  RecupereSelection(infos.Selection);
  // The extraction is replaced: its former zone is freed first.
  Traces::LibererListe(infos.Extraction);
  Traces::CopierListe(infos.Selection, infos.Extraction);
  // Valeur counts from 1 up to Nombre included, unlike the vector filled from it.
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) v.push_back(infos.Selection.Valeur(i));
  ARE::ChoixResponsablesRencontre = ARE::ChoixResponsablesDesEleves(v);
  // A family meeting separately is seen one parent at a time: the guardian
  // tabs open on its first parent, and keep the parent the user chose while
  // he goes from display to display; any other choice shows both together.
  std::uint8_t& cote = WinResponsable::GenreResponsablesRencontre;
  // The reference writes straight into the shared side. When the choice is 1, a side of 2 stays 2
  // and a side of 3 becomes 1; a choice other than 1 is copied as it is.
  if (ARE::ChoixResponsablesRencontre != 1)
    cote = static_cast<std::uint8_t>(ARE::ChoixResponsablesRencontre);
  else if (cote != 1 && cote != 2)
    cote = 1;
  // An empty selection leaves the current resource as it was.
  if (!v.empty()) WinAffichage::NumeroRessourceCourante = v.front();
  ListeEleves->Invalider();
  // The flag is lowered after this refresh, not before, so that a selection signal raised by it
  // does not start another one.
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  publication_ = false;
}

// Nothing to do when another list kind is current and the panel is already home. Otherwise it is
// taken back, because a Qt parent deletes its children and the display's parent would destroy the
// panel with itself.
void TFicheEleveRencontre::Masquer() {
  if (WinAffichage::GenreListeCourante() != ARE::GenreEleves &&
      PanelFenetreEleves->parent() == this)
    return;
  PanelRencontreNonPlace->Retirer();
  PanelFenetreEleves->hide();
  PanelFenetreEleves->setParent(this);
}

// The list passed in is emptied first, then filled in sorted order, which AppliquerSelection's
// sorted search relies on.
void TFicheEleveRencontre::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  for (int i = 1; i <= ListeEleves->NombreLignesSelectionnees(); ++i) {
    const int rang = ListeEleves->LigneSelectionnee(i) - 1;
    if (rang >= 0 && static_cast<std::size_t>(rang) < eleves_.size())
      Traces::InsererTrie(eleves_[static_cast<std::size_t>(rang)].Eleve, liste);
  }
}

// Numbers in the list that match no student shown are passed over; the position found is not used.
void TFicheEleveRencontre::AppliquerSelection(const TListeNumeros& liste) {
  ListeEleves->ViderSelection();
  for (std::size_t i = 0; i < eleves_.size(); ++i) {
    std::uint32_t position = 0;
    if (Traces::ChercherTrie(eleves_[i].Eleve, liste, position))
      ListeEleves->SelectionnerLigne(static_cast<int>(i) + 1);
  }
  ListeEleves->Invalider();
}

// Both numbers come back as 0, with a false result, when the student does not exist; both kinds
// are set to 0 in either case.
bool TFicheEleveRencontre::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                             std::uint32_t& genre, std::uint32_t& numeroElement,
                                             std::uint32_t& genreElement) {
  genre = genreElement = 0;
  numero = numeroElement = WinEleve::Unite().Vue().Si(element) ? element : 0;
  return numero != 0;
}

void TFicheEleveRencontre::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                             std::int32_t& selectionnes) {
  // The total counts the whole student table, not just the session, and is 0 while the table has
  // no handle.
  total = static_cast<std::int32_t>(WinEleve::Unite().Handle() ? WinEleve::Unite().Nombre() : 0);
  affiches = static_cast<std::int32_t>(eleves_.size());
  selectionnes = ListeEleves->NombreLignesSelectionnees();
}

namespace FicListeEleveRencontre {

// Answers from the students last loaded by the current window: false when there is no window or
// nothing has been loaded yet.
bool ExisteEleveSansResponsable() {
  const TFicheEleveRencontre* f = CouranteEleves();
  if (!f) return false;
  return std::any_of(f->Eleves().begin(), f->Eleves().end(),
                     [](const WinAffRencontre::TEleveSession& e) { return e.SansResponsable; });
}

void Initialiser() {
  Traduction::AjouterTextes(TextesEleveRencontre);
  NonPlaceesDeplieEleves = false;
  // The guardians sheet changes a student's parents: his meetings follow.
  WinInfosEleve::Services.AjusterRencontresSeparees = [](std::uint32_t eleve, bool) {
    // The hook's second argument is ignored; the student's number is enough for the adjustment.
    WinGenerationRencontre::AjusterRencontresSeparees(eleve);
  };
  WinInfosEleve::Services.AjusterRencontresAuResponsable = &WinGenerationRencontre::AjusterRencontresAuResponsable;
  for (const char* onglet : {"PARELE", "ELEVE"})
    WinArborescenceZEM::EnregistrerFenetreListe(
        "RENC", onglet, "",
        {"TFicheEleveRencontre", [] { return std::make_shared<TFicheEleveRencontre>(); }});
}

}  // namespace FicListeEleveRencontre
}  // namespace zem
