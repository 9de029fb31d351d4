/*
 * Shows the students of one class, part or group in a tree, with a title that counts them and,
 * where editing is possible, a row to add more. Actualiser does the central work: it settles which
 * resource is shown, keeps it in genreAffiche_ and numeroAffiche_, and refills the tree. Adding
 * and removing act on those two fields and then call Actualiser again. The form can serve as a
 * display of its own or lend its panel to another one through MontrerDans, which Fermer must end.
 */
#include "ui/groups/FicAffEleves.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/services/selection/FicLstSelection.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinAffEleve.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace RE = WinRelationRessourceEleve;
namespace E = WinAffEleve;

// Initialiser registers this table, and the constructor already asks Traduire for some of its
// keys, so the registration comes before the first form.
const Traduction::TTexte TextesAffEleves[] = {
    {"WinConstEleves", "Élèves"},
    {"FicAffPartiesSelectionnezUneClasseOuPartie", "Sélectionnez une classe ou une partie"},
    {"FicAffPartiesSelectionnezUnGroupe", "Sélectionnez un groupe"},
    {"FicAffPartiesNomEleve", "Élève"},
    {"FicAffPartiesDateNaissanceEleve", "Né(e) le"},
    {"FicAffPartiesClasseEleve", "Classe"},
    {"FicAffPartiesOptionsEleve", "Options"},
    {"FicAffElevesCreationCourt", "Ajouter"},
    {"FicAffElevesCreationLong", "Ajouter des élèves..."},
};

// The student of a row.
constexpr int RoleEleve = Qt::UserRole + 1;

}  // namespace

TFicheAffEleves::TFicheAffEleves(std::uint8_t genreListe, QWidget* parent)
    : TFormAffichageZEM(parent), genreListe_(genreListe) {
  setObjectName(QStringLiteral("FicheAffEleves"));
  PanelEleves = new QWidget(this);
  PanelEleves->setObjectName(QStringLiteral("PanelEleves"));
  PanelTitre = new QLabel(PanelEleves);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->setStyleSheet(
      QStringLiteral("background: #707070; color: #ffff40; font-weight: bold; padding: 3px"));
  ListeEleve = new QTreeWidget(PanelEleves);
  ListeEleve->setObjectName(QStringLiteral("ListeEleve"));
  ListeEleve->setRootIsDecorated(false);
  ListeEleve->setHeaderLabels({VersQString(Traduire("FicAffPartiesNomEleve")),
                               VersQString(Traduire("FicAffPartiesDateNaissanceEleve")),
                               VersQString(Traduire("FicAffPartiesClasseEleve")),
                               VersQString(Traduire("FicAffPartiesOptionsEleve"))});
  const int largeurs[] = {160, 80, 70, 200};
  for (int i = 0; i < 4; ++i) ListeEleve->setColumnWidth(i, largeurs[i]);
  ListeEleve->setSelectionMode(QAbstractItemView::SingleSelection);
  // The filter lets the form see the Delete key before the tree handles it.
  ListeEleve->installEventFilter(this);
  // The creation row, under the students: a click opens the chooser.
  LigneCreation = new QPushButton(VersQString(Traduire("FicAffElevesCreationLong")), PanelEleves);
  LigneCreation->setObjectName(QStringLiteral("LigneCreation"));
  LigneCreation->setFlat(true);
  LigneCreation->setToolTip(VersQString(Traduire("FicAffElevesCreationCourt")));
  LigneCreation->setStyleSheet(
      QStringLiteral("text-align: left; padding-left: 4px; font-weight: bold; color: #000080"));
  LigneCreation->hide();
  connect(LigneCreation, &QPushButton::clicked, this, [this] { AjouterEleves(); });
  DefinirPanneauPrincipal(PanelEleves);
}

// Editing needs the classes list (3) and a class (2) or part (3) on show. A form made for the
// groups list (5) therefore has no creation row, even when it shows a class or a part.
bool TFicheAffEleves::AvecCreation() const {
  return genreListe_ == 3 && (genreAffiche_ == 2 || genreAffiche_ == 3) &&
         WinFichier::ModeAccesBase != WinFichier::ModeConsultation;
}

void TFicheAffEleves::AjouterEleves() {
  if (!AvecCreation()) return;
  // Both values are copied before the chooser opens, so the students go to the resource on show at
  // the click even if the display is refreshed meanwhile.
  const std::uint8_t genre = genreAffiche_;
  const std::uint32_t numero = numeroAffiche_;
  // With no student in the base there is nothing to choose from: the call gets an empty list and
  // the chooser stays closed.
  if (WinEleve::NombreDEleves() == 0) {
    E::AjouterElevesALaRessource({}, genre, numero);
    return;
  }
  // The chooser offers only the students who may go there.
  FicLstSelection::GenreRessourceEleves = genre;
  // The chooser's criteria are shared variables, so both are set each time and the one that does
  // not apply goes back to 0. For part 12: ClasseConcernee 0, PartieConcernee 12.
  FicLstSelection::ClasseConcernee = genre == 2 ? numero : 0;
  FicLstSelection::PartieConcernee = genre == 3 ? numero : 0;
  if (FicLstSelection::AfficherListeSelection(QPoint(300, 200),
                                              Traduire("FicLstSelectionEleves"), nullptr,
                                              false, FicLstSelection::RemplirChoixElevesOptions) !=
      mrOk)
    return;
  const std::vector<std::uint32_t> choisis = FicLstSelection::RecupererSelection();
  if (choisis.empty()) return;
  E::AjouterElevesALaRessource(choisis, genre, numero);
  Actualiser(0);
}

// AvecCreation has already limited the genre to 2 or 3, so the second branch of the choice below
// can only be a part. No current row, or a row without a number, gives student 0 and ends the
// call.
bool TFicheAffEleves::RetirerEleveSelectionne() {
  if (!AvecCreation()) return false;
  QTreeWidgetItem* item = ListeEleve->currentItem();
  const std::uint32_t eleve = item ? item->data(0, RoleEleve).toUInt() : 0;
  if (eleve == 0) return false;
  const bool fait = genreAffiche_ == 2 ? E::RetirerEleveDeSaClasse(eleve)
                                       : E::RetirerEleveDeLaPartie(eleve, numeroAffiche_);
  if (fait) {
    UniteTable::SignalerBaseModifiee();
    WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  }
  // The tree is filled again even when the removal did not take place; the other displays are
  // refreshed only when it did.
  Actualiser(0);
  return fait;
}

// The key press counts as handled whether or not a student was removed, so the tree does not
// receive it as well.
bool TFicheAffEleves::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == ListeEleve && evenement->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Delete) {
    RetirerEleveSelectionne();
    return true;
  }
  return TFormAffichageZEM::eventFilter(objet, evenement);
}

void TFicheAffEleves::Entrer() { Actualiser(0); }
void TFicheAffEleves::Sortir() {
  ListeEleve->clear();
  LigneCreation->hide();
}

// A resource set by FixerRessource takes precedence over the list's selection. The shown resource
// is reset first, so that when nothing usable is selected GenreAffiche gives 0 and AvecCreation
// refuses any editing.
void TFicheAffEleves::Actualiser(std::int32_t) {
  ListeEleve->clear();
  genreAffiche_ = 0;
  numeroAffiche_ = 0;
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe_);
  std::uint32_t numero = numeroFixe_, genre = genreFixe_;
  // The order of the tests matters: the selection must hold an item before Valeur(1) is read,
  // ranks starting at 1, and the conversion must be set before it is called. It fills numero and
  // genre.
  if (genreFixe_ == 0 &&
      (infos.Selection.Nombre == 0 || !infos.ElementVersRessource ||
       !infos.ElementVersRessource(infos.Selection.Valeur(1), numero, genre))) {
    PanelTitre->setText(VersQString(
        "  " + Traduire(genreListe_ == 3 ? "FicAffPartiesSelectionnezUneClasseOuPartie"
                                         : "FicAffPartiesSelectionnezUnGroupe")));
    ListeEleve->hide();
    LigneCreation->hide();
    return;
  }
  ListeEleve->show();
  genreAffiche_ = static_cast<std::uint8_t>(genre);
  numeroAffiche_ = numero;
  std::string nom;
  if (genre == 1) {
    TGroupe g{};
    WinGroupe::Unite().CopierArticle(numero, &g);
    nom = g.Nom.str();
  } else if (genre == 2) {
    TClasse c{};
    WinClasse::Unite().CopierArticle(numero, &c);
    nom = c.Nom.str();
  } else if (genre == 3) {
    nom = WinPartieDeClasse::LibellePartieDeClasse(numero, 2);
  }
  const std::vector<std::uint32_t> eleves = E::ElevesDeLaRessource(static_cast<std::uint8_t>(genre), numero);
  PanelTitre->setText(VersQString("  " + nom + " - " + Traduire("WinConstEleves") + " (" +
                                  std::to_string(eleves.size()) + ")"));
  // Taken once, so that every row is worked out against the same moment.
  const TDateTime maintenant = Now();
  for (const std::uint32_t e : eleves) {
    // Giving the tree as parent appends the row and hands over its ownership; clear() deletes it.
    auto* item = new QTreeWidgetItem(ListeEleve);
    item->setText(0, VersQString(E::NomPrenomUsuel(e)));
    item->setText(1, VersQString(E::TexteColonne(e, E::ColNaissance, maintenant)));
    item->setText(2, VersQString(E::ClasseEleve(e)));
    item->setText(3, VersQString(E::OptionsEleve(e)));
    // RetirerEleveSelectionne reads the number back from here.
    item->setData(0, RoleEleve, e);
  }
  // Visibility is settled before Disposer, which reserves height for the creation row only when it
  // is shown.
  LigneCreation->setVisible(AvecCreation());
  Disposer();
}

void TFicheAffEleves::FixerRessource(std::uint8_t genre, std::uint32_t numero) {
  genreFixe_ = genre;
  numeroFixe_ = numero;
  Actualiser(0);
}

// The four columns take 160 + 80 + 70 + 200 = 510, which leaves 30 to spare.
std::int32_t TFicheAffEleves::GetTailleNecessaire(const TypeTailleAffichage&) { return 540; }

void TFicheAffEleves::DefinirEmplacement(const TypeTailleAffichage& taille,
                                         const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

// In a panel 300 high with the creation row, the list gets 300 - 28 - 24 = 248 and the row starts
// at 276. isVisibleTo answers for the button even while the panel itself is hidden, as it may be
// during a first fill.
void TFicheAffEleves::Disposer() {
  const int l = PanelEleves->width(), h = PanelEleves->height();
  PanelTitre->setGeometry(0, 0, l, 22);
  const int creation = LigneCreation->isVisibleTo(PanelEleves) ? 24 : 0;
  ListeEleve->setGeometry(0, 28, l, std::max(h - 28 - creation, 0));
  LigneCreation->setGeometry(0, std::max(h - creation, 28), l, creation);
}

namespace FicAffEleves {

// The two names given here are those that ClasseFiche returns for lists 3 and 5; they must stay
// the same on both sides.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffEleves);
  WinArborescenceZEM::EnregistrerFiche("ZEM", "CLA", "ELEVE", {"TFicheAffEleves", [] {
                                         return new TFicheAffEleves(3);
                                       }});
  WinArborescenceZEM::EnregistrerFiche("ZEM", "GROUPE", "ELEVE", {"TFicheAffEleves.Groupes", [] {
                                         return new TFicheAffEleves(5);
                                       }});
}

// The window is made once and then reused, so on later calls genreListe and panneau have no
// effect. It has no parent: the caller's pointer owns it until Fermer. setParent hides a widget,
// hence the show() at the end.
void MontrerDans(TFicheAffEleves*& fenetre, std::uint8_t genreListe, QWidget* panneau,
                 std::uint8_t genre, std::uint32_t numero) {
  if (!fenetre) {
    fenetre = new TFicheAffEleves(genreListe);
    fenetre->PanelEleves->setParent(panneau);
  }
  fenetre->FixerRessource(genre, numero);
  fenetre->PanelEleves->show();
}

// The pointer is emptied after the deletion, so a second call does nothing and the next
// MontrerDans makes a new window.
void Fermer(TFicheAffEleves*& fenetre) {
  if (!fenetre) return;
  // Its panel, lent to the other display's, goes with its window.
  fenetre->PanelEleves->setParent(fenetre);
  delete fenetre;
  fenetre = nullptr;
}

}  // namespace FicAffEleves
}  // namespace zem
