/*
 * Builds the display that shows, for one week, the supervised study periods of students and who is
 * in them. Actualiser gathers the week, reasons, period kinds and regimes into permanence_, runs
 * its calculation, then rebuilds the grid and the list. A click in the grid sets plage_, and
 * ReconstruireListe fills infos_ from that period and the exit regimes ticked. Exit regimes filter
 * just the list, so changing them costs no new calculation, while a change of the other criteria
 * recomputes and drops the chosen period. Sortir keeps the criteria in etatSauve for the next
 * Entrer. Initialiser has to run first, as it installs the texts, the registration and the course
 * state callback.
 */
#include "ui/groups/FicAffPermanenceEleve.h"

#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/resources/WinEleve.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPermanenceClasse.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "model/relations/Horaires.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vcleddom.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XePatience.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace W = WinPermanenceClasse;
using DessinsContraintes::Ecrire;

// Texts are found by their key, repeated as a literal where it is used below, so a renamed key
// must be changed in both places. The %s of the list title is filled with the text of the chosen
// period and has to survive any rewording.
const Traduction::TTexte TextesAffPermanenceEleve[] = {
    {"FicAffPermanenceEleveTitre", "Permanences"},
    {"FicAffPermanenceEleveRecherche", "Recherche"},
    {"FicAffPermanenceEleveMotif", "Motifs :"},
    {"FicAffPermanenceEleveCBNomRemplaces", "Cours non remplacés"},
    {"FicAffPermanenceEleveEnPermanences", "Cours en permanence"},
    {"FicAffPermanenceElevePlacesSansCours", "Heures sans cours"},
    {"FicAffPermanenceElevePlages", "Plages :"},
    {"FicAffPermanenceElevePlagesDebutFin", "Début et fin de journée"},
    {"FicAffPermanenceElevePlagesIndispo", "Indisponibilités"},
    {"FicAffPermanenceElevePlagesDemiP", "Pause déjeuner"},
    {"FicAffPermanenceElevePlagesMiJournee", "Mi-journée"},
    {"FicAffPermanenceEleveRegimes", "Régimes :"},
    {"FicAffPermanenceEleveTitrePlagesPermanence", "Plages de permanences"},
    {"FicAffPermanenceEleveExtraction", "Extraction"},
    {"FicAffPermanenceEleveRegimesSortie", "Régimes de sortie :"},
    {"FicAffPermanenceEleveTitreListeEleves", "Élèves en permanence %s"},
    {"FicAffPermanenceEleveImprimer", "Imprimer"},
    {"FicAffPermanenceEleveSelectionnezPlage", "Sélectionnez une plage dans la grille"},
    {"FicAffPermanenceEleveRechercheNom", "Élève"},
    {"FicAffPermanenceEleveRS", "RS"},
    {"FicAffPermanenceEleveRSHint", "Régime de sortie"},
    {"FicAffPermanenceEleveRechercheRegime", "Régime"},
    {"FicAffPermanenceEleveAucunRegime", "Sans régime"},
    {"FicAffPermanenceEleveAucunRegimeSortie", "Sans régime de sortie"},
    {"FicAffPermanenceEleveChoixRegimes", "Régimes"},
    {"FicAffPermanenceEleveChoixRegimesSortie", "Régimes de sortie"},
    {"FicAffPermanenceEleveAnnuler", "Annuler"},
    {"FicAffPermanenceEleveFerie", "Férié"},
    {"FicAffPermanenceEleveLegende", "nombre d'élèves (nombre de classes)"},
    {"FicAffPermanenceEleveSemaine", "Semaine"},
};

// The criteria kept between two visits while the program runs.
struct TEtatSauve {
  // False until the first Sortir, which makes Entrer fall back on its defaults instead of reading
  // the fields below.
  bool Sauve = false;
  // A week number of the year, counted from 1, as Semaine() returns it.
  int Semaine = 1;
  // Bit sets with the values 1, 2 and 4 in the order of the boxes on screen; 7 means the three are
  // ticked. Sortir writes these bits, Entrer reads them back and Actualiser builds the same ones
  // for the calculation, so the three must agree.
  std::uint8_t Motifs = 7, Plages = 7;
  std::vector<std::uint32_t> Regimes, RegimesSortie;
};
// Lives outside the display because the display may be destroyed between two visits; Finaliser
// resets it.
TEtatSauve etatSauve;

// Shared by the title bars of the grid and of the list, so that the two line up.
constexpr int HauteurTitrePermanence = 22;

}  // namespace

// ---- The regime boxes

TCheckBoxArticle::TCheckBoxArticle(QWidget* parent, std::uint32_t numero)
    : QCheckBox(parent), Numero(numero) {}

// The number of students is read once, here, and serves as the box's weight; it does not follow
// later changes while the display lives.
TCheckBoxRegime::TCheckBoxRegime(QWidget* parent, std::uint32_t numero)
    : TCheckBoxArticle(parent, numero), poids_(WinEleve::NombreDElevesDeRegime(numero)) {}

// A regime without a long label still needs a readable caption, so a replacement text is shown for
// it.
std::string TCheckBoxRegime::Libelle() const {
  const std::string l = WinRegime::LibelleLongRegime(Numero);
  return l.empty() ? Traduire("FicAffPermanenceEleveAucunRegime") : l;
}
// Gives the raw label without the replacement text, so a regime with no label is sorted as empty
// text and not under the caption shown.
std::string TCheckBoxRegime::LibelleTri() const { return WinRegime::LibelleLongRegime(Numero); }

// Same principle as the regime box: the weight is the student count at the time of creation.
TCheckBoxRegimeSortie::TCheckBoxRegimeSortie(QWidget* parent, std::uint32_t numero)
    : TCheckBoxArticle(parent, numero), poids_(WinEleve::NombreDElevesDeRegimeSortie(numero)) {}

// Exit regimes are captioned by their code, with a replacement text when the code is empty.
std::string TCheckBoxRegimeSortie::Libelle() const {
  const std::string c = WinRegimeSortie::CodeRegimeSortie(Numero);
  return c.empty() ? Traduire("FicAffPermanenceEleveAucunRegimeSortie") : c;
}
// The raw code, possibly empty, as for the regimes.
std::string TCheckBoxRegimeSortie::LibelleTri() const {
  return WinRegimeSortie::CodeRegimeSortie(Numero);
}

// Heaviest first. The sort is stable, so boxes of equal weight stay in the order they had before,
// which at the first call is the order of creation.
void TListeCheckBoxArticles::TrierParPoids() {
  std::stable_sort(Boites.begin(), Boites.end(),
                   [](const TCheckBoxArticle* a, const TCheckBoxArticle* b) { return a->Poids() > b->Poids(); });
}

// Reorders Boites itself, as TrierParPoids does: no index into Boites may be kept across a call to
// either of them.
void TListeCheckBoxArticles::TrierParLibelle() {
  std::stable_sort(Boites.begin(), Boites.end(), [](const TCheckBoxArticle* a, const TCheckBoxArticle* b) {
    return ComparerTexteLocale(a->LibelleTri(), b->LibelleTri(), true) < 0;
  });
}

// Chooses the boxes to show by weight but places them by label. With weights A 5, B 30, C 12 and
// nombre 2, B and C are shown, B at rank 0 and C at rank 1, while A is hidden. With fewer boxes
// than nombre, they are all shown.
void TListeCheckBoxArticles::Disposer(int nombre,
                                      const std::function<void(TCheckBoxArticle&, int)>& placer) {
  TrierParPoids();
  // The choice is remembered by pointer because the sort by label below changes the positions.
  std::vector<TCheckBoxArticle*> montrees;
  for (std::size_t i = 0; i < Boites.size(); ++i) {
    Boites[i]->setText(VersQString(Boites[i]->Libelle()));
    const bool montree = static_cast<int>(i) < nombre;
    Boites[i]->setVisible(montree);
    if (montree) montrees.push_back(Boites[i]);
  }
  TrierParLibelle();
  // The rank advances for shown boxes alone, so the places given to placer follow one another
  // without gaps. Hidden boxes keep whatever geometry they had.
  int rang = 0;
  for (TCheckBoxArticle* b : Boites)
    if (std::find(montrees.begin(), montrees.end(), b) != montrees.end()) placer(*b, rang++);
}

// Includes the ticked boxes that are hidden. The numbers come back in ascending order, so the
// result does not depend on which sort was last applied to Boites.
std::vector<std::uint32_t> TListeCheckBoxArticles::Cochees() const {
  std::vector<std::uint32_t> v;
  for (const TCheckBoxArticle* b : Boites)
    if (b->isChecked()) v.push_back(b->Numero);
  std::sort(v.begin(), v.end());
  return v;
}

// Sets the whole state: a box whose number is absent from the list is unticked, and a number
// without a box is ignored.
void TListeCheckBoxArticles::Cocher(const std::vector<std::uint32_t>& numeros) {
  for (TCheckBoxArticle* b : Boites)
    b->setChecked(std::find(numeros.begin(), numeros.end(), b->Numero) != numeros.end());
}

// Counts hidden boxes too, which is how the "ticked / total" labels tell of choices made through
// the "..." button.
int TListeCheckBoxArticles::NombreCochees() const {
  return static_cast<int>(std::count_if(Boites.begin(), Boites.end(),
                                        [](const TCheckBoxArticle* b) { return b->isChecked(); }));
}

// Lets the user tick among all the boxes, hidden ones included, and returns true when the choice
// was applied. The ticks are worked on in CocheeFenetre and copied to the boxes at the end, so a
// cancelled choice leaves them as they were. Refreshing the display is left to the caller.
bool TListeCheckBoxArticles::ChoisirParFenetre(QWidget* ancre, const std::string& titre,
                                               int largeur) {
  TrierParLibelle();
  for (TCheckBoxArticle* b : Boites) b->CocheeFenetre = b->isChecked();
  // The selection window is reached through a service that may not be installed; the menu further
  // down then takes its place.
  if (FicAffPermanenceEleve::Services.ChoisirCoches) {
    // The two vectors run parallel to Boites. Nothing may sort Boites again before the answers are
    // read back by index.
    std::vector<std::string> libelles;
    std::vector<bool> coches;
    for (const TCheckBoxArticle* b : Boites) {
      libelles.push_back(b->Libelle());
      coches.push_back(b->CocheeFenetre);
    }
    // The button's rectangle in screen coordinates, to place the window near it; empty when there
    // is no anchor.
    const QRect pres = ancre ? QRect(ancre->mapToGlobal(QPoint(0, 0)), ancre->size()) : QRect();
    // A false return means the user gave up. An answer of another size could not be matched to the
    // boxes by index, so it is refused in the same way.
    if (!FicAffPermanenceEleve::Services.ChoisirCoches(
            pres, titre, Traduire("FicAffPermanenceEleveAnnuler"), largeur, libelles, coches) ||
        coches.size() != Boites.size())
      return false;
    for (std::size_t i = 0; i < Boites.size(); ++i) Boites[i]->CocheeFenetre = coches[i];
  } else {
    // This branch has no cancelled outcome: however the menu is left, the current CocheeFenetre
    // values are applied and the method returns true.
    QMenu menu;
    menu.setObjectName(QStringLiteral("MenuChoixRegimes"));
    menu.addSection(VersQString(titre));
    for (TCheckBoxArticle* b : Boites) {
      QAction* a = menu.addAction(VersQString(b->Libelle()));
      a->setCheckable(true);
      a->setChecked(b->CocheeFenetre);
      // Writes the provisional tick and not the box itself. Capturing the pointer b is enough,
      // since the menu and its actions die at the end of this block, before the boxes can.
      QObject::connect(a, &QAction::toggled, [b](bool c) { b->CocheeFenetre = c; });
    }
    // The menu stays open while boxes are ticked; leaving it validates.
    menu.exec(ancre ? ancre->mapToGlobal(QPoint(0, ancre->height())) : QCursor::pos());
  }
  // setChecked does not emit clicked, so applying several boxes starts no recalculation; the
  // caller does a single one after the true returned here.
  for (TCheckBoxArticle* b : Boites) b->setChecked(b->CocheeFenetre);
  return true;
}

// ---- The display

TFicheAffPermanenceEleve::TFicheAffPermanenceEleve(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffPermanenceEleve"));
  setWindowTitle(VersQString(Traduire("FicAffPermanenceEleveTitre")));
  RemplacerInstance(FicAffPermanenceEleve::Fiche);
  // Has to come before DefinirPanneauPrincipal, because it creates PanelPermanence.
  Construire();
  DefinirPanneauPrincipal(PanelPermanence);
  resize(1000, 700);
}

// The global pointer is cleared only if it still designates this instance; otherwise destroying an
// old display would lose the one that replaced it.
TFicheAffPermanenceEleve::~TFicheAffPermanenceEleve() {
  if (FicAffPermanenceEleve::Fiche == this) FicAffPermanenceEleve::Fiche = nullptr;
}

// Creates the widgets once, from the constructor. It computes nothing: the first calculation comes
// from Entrer, once the criteria have their values.
void TFicheAffPermanenceEleve::Construire() {
  PanelPermanence = new QWidget(this);
  PanelPermanence->setObjectName(QStringLiteral("PanelPermanence"));
  auto* racine = new QVBoxLayout(PanelPermanence);
  racine->setContentsMargins(3, 3, 3, 3);
  ObjetChoixSemaine = new TCustomDomaine(PanelPermanence);
  ObjetChoixSemaine->setObjectName(QStringLiteral("ObjetChoixSemaine"));
  ObjetChoixSemaine->setFixedHeight(36);
  // One week at a time can be chosen, which is why Semaine() can stop at the first week it finds.
  ObjetChoixSemaine->SetModeEdition(meUneSeuleSemaine);
  ObjetChoixSemaine->SetLibelle(Traduire("FicAffPermanenceEleveSemaine"));
  ObjetChoixSemaine->CellHint = true;
  // The hint gives the first and last day of a week. Week 3 runs from the year's start + 14 to the
  // year's start + 20, that is 7 * 3 - 1.
  ObjetChoixSemaine->SurAccederInfoFantome = [](TCustomDomaine&, int semaine) {
    const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
    return FormatDateTime("dd/mm/yyyy", debut + 7.0 * (semaine - 1)) + " - " +
           FormatDateTime("dd/mm/yyyy", debut + 7.0 * semaine - 1);
  };
  ObjetChoixSemaine->SurPostModificationDomaine = [this](TCustomDomaine&) { Actualiser(0); };
  racine->addWidget(ObjetChoixSemaine);

  auto* milieu = new QHBoxLayout;
  racine->addLayout(milieu, 1);
  auto* gauche = new QVBoxLayout;
  milieu->addLayout(gauche, 3);
  auto* options = new QHBoxLayout;
  gauche->addLayout(options);
  GroupBoxOptions = new QGroupBox(VersQString(Traduire("FicAffPermanenceEleveRecherche")), PanelPermanence);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  options->addWidget(GroupBoxOptions, 3);
  auto* go = new QHBoxLayout(GroupBoxOptions);
  // Adds a column under a bold heading to the search box and returns its layout for the boxes to
  // come. It uses go and GroupBoxOptions, so both must exist before it is called.
  const auto colonne = [&](const char* titre) {
    auto* v = new QVBoxLayout;
    auto* l = new QLabel(VersQString(Traduire(titre)), GroupBoxOptions);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    v->addWidget(l);
    go->addLayout(v);
    return v;
  };
  const auto boite = [&](QVBoxLayout* v, const char* nom, const char* cle) {
    auto* c = new QCheckBox(VersQString(Traduire(cle)), GroupBoxOptions);
    c->setObjectName(VersQString(nom));
    // Connected to clicked, not toggled: Entrer can then set the six boxes with setChecked without
    // starting a calculation for each.
    connect(c, &QCheckBox::clicked, this, [this] { Actualiser(0); });
    v->addWidget(c);
    return c;
  };
  QVBoxLayout* motifs = colonne("FicAffPermanenceEleveMotif");
  CBCoursNonRemplaces = boite(motifs, "CBCoursNonRemplaces", "FicAffPermanenceEleveCBNomRemplaces");
  CBCoursPermanence = boite(motifs, "CBCoursPermanence", "FicAffPermanenceEleveEnPermanences");
  CBPlacesSansCours = boite(motifs, "CBPlacesSansCours", "FicAffPermanenceElevePlacesSansCours");
  motifs->addStretch(1);
  QVBoxLayout* plages = colonne("FicAffPermanenceElevePlages");
  CBPlageDebutFin = boite(plages, "CBPlageDebutFin", "FicAffPermanenceElevePlagesDebutFin");
  CBPlageIndispo = boite(plages, "CBPlageIndispo", "FicAffPermanenceElevePlagesIndispo");
  CBPlageDemiPension = boite(plages, "CBPlageDemiPension", "FicAffPermanenceElevePlagesDemiP");
  plages->addStretch(1);
  PanelRegimes = new QWidget(GroupBoxOptions);
  PanelRegimes->setObjectName(QStringLiteral("PanelRegimes"));
  // A fixed minimum is needed because the boxes inside are placed by setGeometry, without a layout
  // that could announce a size.
  PanelRegimes->setMinimumSize(170, 110);
  go->addWidget(PanelRegimes);

  GroupeBoxRegimesSortie =
      new QGroupBox(VersQString(Traduire("FicAffPermanenceEleveExtraction")), PanelPermanence);
  GroupeBoxRegimesSortie->setObjectName(QStringLiteral("GroupeBoxRegimesSortie"));
  options->addWidget(GroupeBoxRegimesSortie, 2);
  auto* gs = new QVBoxLayout(GroupeBoxRegimesSortie);
  PanelRegimesSortie = new QWidget(GroupeBoxRegimesSortie);
  PanelRegimesSortie->setObjectName(QStringLiteral("PanelRegimesSortie"));
  PanelRegimesSortie->setMinimumSize(240, 110);
  gs->addWidget(PanelRegimesSortie);

  TitrePlagesPermanence = new TXeSkinPanelTitre(PanelPermanence);
  TitrePlagesPermanence->setObjectName(QStringLiteral("TitrePlagesPermanence"));
  TitrePlagesPermanence->SetTypeTitre(TT_Principal);
  TitrePlagesPermanence->SetBoutonFermer(false);
  TitrePlagesPermanence->setFixedHeight(HauteurTitrePermanence);
  TitrePlagesPermanence->SetCaption(Traduire("FicAffPermanenceEleveTitrePlagesPermanence") + "   " +
                                    Traduire("FicAffPermanenceEleveLegende"));
  gauche->addWidget(TitrePlagesPermanence);
  GrillePlagesPermanence = new TXeCustomGrille(PanelPermanence);
  GrillePlagesPermanence->setObjectName(QStringLiteral("GrillePlagesPermanence"));
  GrillePlagesPermanence->SetMinRowHeight(15);
  GrillePlagesPermanence->SetEpaisseurTitreColonnes(22);
  GrillePlagesPermanence->SetEpaisseurTitreLignes(45);
  // The grid stores no content: a cell is drawn on demand from permanence_ and plage_, so a change
  // of either needs an update() to be seen.
  GrillePlagesPermanence->OnDrawCell = [this](TCustomGrille&, int c, int l, const QRect& r) {
    DessinerCellule(c, l, r);
  };
  GrillePlagesPermanence->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b,
                                                      Qt::KeyboardModifiers, int, int, TListCoord c) {
    if (b == Qt::LeftButton) GrillePlagesPermanenceSurGrilleMouseDown(c.X, c.Y);
  };
  gauche->addWidget(GrillePlagesPermanence, 1);

  auto* droite = new QVBoxLayout;
  milieu->addLayout(droite, 0);
  TitreListeEleves = new TXeSkinPanelTitre(PanelPermanence);
  TitreListeEleves->setObjectName(QStringLiteral("TitreListeEleves"));
  TitreListeEleves->SetTypeTitre(TT_Principal);
  TitreListeEleves->SetBoutonFermer(false);
  TitreListeEleves->setFixedHeight(HauteurTitrePermanence);
  droite->addWidget(TitreListeEleves);
  DessinsContraintes::TListe description;
  description.Nom = "ListeEleves";
  // The heading row. Cells subtract it to find their line in infos_, and ReconstruireListe adds it
  // to the row count.
  description.LignesFixes = 1;
  description.HauteurLigne = 18;
  ListeEleves = DessinsContraintes::CreerListe(PanelPermanence, description);
  // The widths of the three columns added below, plus 30 pixels; a change of column width has to
  // be carried over here.
  ListeEleves->setFixedWidth(200 + 40 + 100 + 30);
  droite->addWidget(ListeEleves, 1);
  BoutonImprimer = new QPushButton(VersQString(Traduire("FicAffPermanenceEleveImprimer")), PanelPermanence);
  BoutonImprimer->setObjectName(QStringLiteral("BoutonImprimer"));
  connect(BoutonImprimer, &QPushButton::clicked, this, [this] {
    WinImpression::Imprimer("IMPSP", "ELEVE", "PERMANENCE", &Infos());
  });
  droite->addWidget(BoutonImprimer, 0, Qt::AlignRight);
  // The key is captured as a bare pointer and translated at each drawing, so it must outlive the
  // list; string literals do.
  const auto titre = [](const char* cle) -> TProcDessinColonne {
    return [cle](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
      Ecrire(li, QRect(r.left() + 3, r.top(), r.width() - 3, r.height()), Traduire(cle), DT_LEFT, true);
    };
  };
  const auto cellule = [this](int numero) -> TProcDessinColonne {
    return [this, colonne = numero](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
      // A row above the first line of data gives a negative difference, which becomes a huge value
      // once unsigned and is stopped by the next test, like a row past the end.
      const auto i = static_cast<std::size_t>(ligne - li.FixedRows());
      if (i >= infos_.NombreLignes()) return;
      TCanevas& c = li.Canvas();
      // The lines of infos_ mix class headers and students, and the two are drawn differently.
      if (infos_.EstEntete(i)) {
        // A class's header across the row: its name, and its count on the right.
        c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
        // Done for the three columns before the test on the column, so the header's background
        // runs across the whole row.
        c.RemplirRect(r);
        // The count right-aligned in the name's column (a cell paints only
        // within itself).
        if (colonne == 1) {
          const std::string nom = infos_.NomClasse(i);
          // The name is measured in the normal font but written in bold, hence a fifth more and 6
          // pixels. A name of 50 pixels reserves 66; in a cell of 200 pixels starting at 0, the
          // count then gets 124 pixels from position 69.
          const int largeurNom = c.LargeurTexte(nom) * 6 / 5 + 6;  // bold
          Ecrire(li, QRect(r.left() + 3, r.top(), largeurNom, r.height()), nom, DT_LEFT, true);
          const int debut = r.left() + 3 + largeurNom;
          // The width is held at 0 or more, since a long name can leave no room for the count.
          Ecrire(li, QRect(debut, r.top(), std::max(r.right() - 6 - debut, 0), r.height()),
                 infos_.TexteNombre(i), DT_RIGHT, true);
        }
        return;
      }
      c.RemplirRect(r);
      // The two leading spaces indent students under the header of their class.
      const std::string t = colonne == 1   ? "  " + infos_.NomEleve(i)
                            : colonne == 2 ? infos_.RegimeSortie(i)
                                           : infos_.Regime(i);
      Ecrire(li, QRect(r.left() + 3, r.top(), r.width() - 3, r.height()), t, DT_LEFT);
    };
  };
  // Wider than 150 so that a class's name and its count share its header row.
  ListeEleves->AjouterColonne("ColNomElevesPerm", 200, titre("FicAffPermanenceEleveRechercheNom"),
                              nullptr, cellule(1), nullptr, std::string());
  ListeEleves->AjouterColonne("ColRegimeSortieElevesPerm", 40, titre("FicAffPermanenceEleveRS"), nullptr,
                              cellule(2), nullptr, Traduire("FicAffPermanenceEleveRSHint"));
  ListeEleves->AjouterColonne("ColRegimeElevesPerm", 100, titre("FicAffPermanenceEleveRechercheRegime"),
                              nullptr, cellule(3), nullptr, std::string());
  // Comes last because the boxes are placed in PanelRegimes and PanelRegimesSortie, created above.
  CreerRegimes();
}

// Called once, from Construire: a regime added later gets no box until the display is created
// again.
void TFicheAffPermanenceEleve::CreerRegimes() {
  // The regimes: the four most used shown, one a line; the exit regimes:
  // six, in two columns of three; the others through "...".
  auto* lr = new QLabel(VersQString(Traduire("FicAffPermanenceEleveRegimes")), PanelRegimes);
  QFont gras = lr->font();
  gras.setBold(true);
  lr->setFont(gras);
  lr->setGeometry(0, 0, 80, 18);
  BtnSelecRegimes = new QPushButton(QStringLiteral("..."), PanelRegimes);
  BtnSelecRegimes->setObjectName(QStringLiteral("BtnSelecRegimes"));
  BtnSelecRegimes->setGeometry(85, 0, 24, 18);
  LabelNbRegimes = new QLabel(PanelRegimes);
  LabelNbRegimes->setObjectName(QStringLiteral("LabelNbRegimes"));
  LabelNbRegimes->setGeometry(114, 0, 50, 18);
  // A box is created for each regime visited, even those that will stay hidden, because the "..."
  // window offers the full list.
  WinRegime::ParcourirRegimes(WinRegime::IndexLibelleLong, [&] {
    auto* b = new TCheckBoxRegime(PanelRegimes, WinRegime::Unite().NumeroCourant());
    // Regimes enter the calculation, so a click recomputes the whole; the exit regimes further
    // down just refilter the list.
    connect(b, &QCheckBox::clicked, this, [this] { Actualiser(0); });
    regimes_.Boites.push_back(b);
    return false;
  });
  // Rank 0 is placed at y = 20 under the heading and rank 3 at y = 80, ending at 98 within the
  // panel's minimum height of 110. Showing more boxes means enlarging the panel.
  regimes_.Disposer(4, [](TCheckBoxArticle& b, int rang) { b.setGeometry(0, 20 + 20 * rang, 170, 18); });
  // The limit repeats the 4 given to Disposer: the button appears when at least one box is hidden.
  const bool plusR = regimes_.Boites.size() > 4;
  BtnSelecRegimes->setVisible(plusR);
  LabelNbRegimes->setVisible(true);
  connect(BtnSelecRegimes, &QPushButton::clicked, this, [this] {
    if (regimes_.ChoisirParFenetre(BtnSelecRegimes, Traduire("FicAffPermanenceEleveChoixRegimes"),
                                   100))
      Actualiser(0);
  });

  auto* ls = new QLabel(VersQString(Traduire("FicAffPermanenceEleveRegimesSortie")), PanelRegimesSortie);
  ls->setFont(gras);
  ls->setGeometry(0, 0, 130, 18);
  BtnSelecRegimesSortie = new QPushButton(QStringLiteral("..."), PanelRegimesSortie);
  BtnSelecRegimesSortie->setObjectName(QStringLiteral("BtnSelecRegimesSortie"));
  BtnSelecRegimesSortie->setGeometry(135, 0, 24, 18);
  LabelNbRegimesSortie = new QLabel(PanelRegimesSortie);
  LabelNbRegimesSortie->setObjectName(QStringLiteral("LabelNbRegimesSortie"));
  LabelNbRegimesSortie->setGeometry(164, 0, 50, 18);
  WinRegimeSortie::ParcourirRegimesSortie(WinRegimeSortie::IndexCode, [&] {
    auto* b = new TCheckBoxRegimeSortie(PanelRegimesSortie, WinRegimeSortie::Unite().NumeroCourant());
    connect(b, &QCheckBox::clicked, this, [this] { ReconstruireListe(); });
    regimesSortie_.Boites.push_back(b);
    return false;
  });
  regimesSortie_.Disposer(6, [this](TCheckBoxArticle& b, int rang) {
    // The minimum width is used because the layout has not yet given the panel its real size at
    // this point. It is 240, so a column is 120 wide.
    const int demi = std::max(PanelRegimesSortie->minimumWidth() / 2, 110);
    b.setGeometry((rang / 3) * demi, 20 + 20 * (rang % 3), demi - 4, 18);
  });
  // Same limit as the 6 given to Disposer above.
  BtnSelecRegimesSortie->setVisible(regimesSortie_.Boites.size() > 6);
  connect(BtnSelecRegimesSortie, &QPushButton::clicked, this, [this] {
    if (regimesSortie_.ChoisirParFenetre(BtnSelecRegimesSortie,
                                         Traduire("FicAffPermanenceEleveChoixRegimesSortie"), 200))
      ReconstruireListe();
  });
}

// The first week contained in the selector's domain, or 0 when it is empty. The grid methods raise
// that 0 to 1 before they ask for dates.
int TFicheAffPermanenceEleve::Semaine() const {
  const TypeDomaineHebdomadaire& d = ObjetChoixSemaine->Domaine();
  for (int s = 1; s <= 53; ++s)
    if (d.Contient(s)) return s;
  return 0;
}

// Starts from an empty domain, so the week replaces the previous choice instead of being added to
// it.
void TFicheAffPermanenceEleve::ChoisirSemaine(int semaine) {
  TypeDomaineHebdomadaire d{};
  d.Inclure(semaine);
  ObjetChoixSemaine->SetDomaine(d);
}

// Puts the criteria in place, from the last visit or from defaults, then computes once at the end.
void TFicheAffPermanenceEleve::Entrer() {
  ObjetChoixSemaine->SetNombreSemaines(52);
  ObjetChoixSemaine->SetDomaineActif(WinDomaine::SemainesDeLAnnee);
  if (etatSauve.Sauve) {
    ChoisirSemaine(etatSauve.Semaine);
    // The bits tested here are the ones Sortir writes: 1, 2 and 4 in the order of the boxes.
    CBCoursNonRemplaces->setChecked(etatSauve.Motifs & 1);
    CBCoursPermanence->setChecked(etatSauve.Motifs & 2);
    CBPlacesSansCours->setChecked(etatSauve.Motifs & 4);
    CBPlageDebutFin->setChecked(etatSauve.Plages & 1);
    CBPlageIndispo->setChecked(etatSauve.Plages & 2);
    CBPlageDemiPension->setChecked(etatSauve.Plages & 4);
    // Works on numbers, not on positions, because the boxes may have been created anew or sorted
    // since they were saved.
    regimes_.Cocher(etatSauve.Regimes);
    regimesSortie_.Cocher(etatSauve.RegimesSortie);
  } else {
    // The week of today, the first before the year, the last after it.
    const auto& infos = WinPreference::InfosBaseCourante();
    const TDateTime aujourdhui = zem::Date();
    // Stays at 1 when today is before the start of the year, as neither test below is then true.
    int semaine = 1;
    if (aujourdhui > infos.DateFinAnnee)
      semaine = static_cast<int>(std::clamp<std::int64_t>(WinFrequence::NumeroSemaineDeDate(infos.DateFinAnnee), 1, 52));
    else if (aujourdhui >= infos.DateDebutAnnee)
      semaine = static_cast<int>(std::clamp<std::int64_t>(WinFrequence::NumeroSemaineDeDate(aujourdhui), 1, 52));
    ChoisirSemaine(semaine);
    for (QCheckBox* c : {CBCoursNonRemplaces, CBCoursPermanence, CBPlacesSansCours, CBPlageDebutFin,
                         CBPlageIndispo, CBPlageDemiPension})
      c->setChecked(true);
    // The first box shown of each kind, in caption order.
    for (TListeCheckBoxArticles* l : {&regimes_, &regimesSortie_}) {
      l->TrierParLibelle();
      // isVisibleTo asks whether the box would show along with its parent. isVisible would answer
      // false as long as the display itself is not on screen, and no box would be ticked. Boxes
      // hidden by Disposer are passed over.
      for (TCheckBoxArticle* b : l->Boites)
        if (b->isVisibleTo(b->parentWidget())) {
          b->setChecked(true);
          break;
        }
    }
  }
  Actualiser(0);
}

// Saves the criteria but not the chosen period, which belongs to a calculation that Entrer will do
// again.
void TFicheAffPermanenceEleve::Sortir() {
  etatSauve.Sauve = true;
  etatSauve.Semaine = Semaine();
  etatSauve.Motifs = static_cast<std::uint8_t>((CBCoursNonRemplaces->isChecked() ? 1 : 0) |
                                               (CBCoursPermanence->isChecked() ? 2 : 0) |
                                               (CBPlacesSansCours->isChecked() ? 4 : 0));
  etatSauve.Plages = static_cast<std::uint8_t>((CBPlageDebutFin->isChecked() ? 1 : 0) |
                                               (CBPlageIndispo->isChecked() ? 2 : 0) |
                                               (CBPlageDemiPension->isChecked() ? 4 : 0));
  etatSauve.Regimes = regimes_.Cochees();
  etatSauve.RegimesSortie = regimesSortie_.Cochees();
}

// The full refresh, whatever the mode received: criteria, calculation, grid, then list. Steps that
// read permanence_ have to stay after the calculation.
void TFicheAffPermanenceEleve::Actualiser(std::int32_t) {
  permanence_.Semaine = Semaine();
  permanence_.Motifs = static_cast<std::uint8_t>((CBCoursNonRemplaces->isChecked() ? 1 : 0) |
                                                 (CBCoursPermanence->isChecked() ? 2 : 0) |
                                                 (CBPlacesSansCours->isChecked() ? 4 : 0));
  permanence_.Plages = static_cast<std::uint8_t>((CBPlageDebutFin->isChecked() ? 1 : 0) |
                                                 (CBPlageIndispo->isChecked() ? 2 : 0) |
                                                 (CBPlageDemiPension->isChecked() ? 4 : 0));
  // The exit regimes are not passed here; ReconstruireListe applies them to the result.
  permanence_.Regimes = regimes_.Cochees();
  // Under a wait window without text.
  XePatience::Patienter(std::string(), [this] { permanence_.Calculer(); });
  // plage_ points to a period of the previous result, so it has to be dropped before the grid and
  // the list read it. The list is therefore empty of choice after each calculation, and its title
  // asks for a period.
  plage_ = nullptr;
  ReconstruireGrille();
  ReconstruireListe();
  std::int32_t debut = 0, fin = 0;
  W::PlacesDemiPension(debut, fin);
  // The caption follows a setting of the current database, so it is set again at each refresh and
  // not just at creation.
  CBPlageDemiPension->setText(VersQString(Traduire(WinPreference::InfosBaseCourante().DemiPension.DemiPension
                                                       ? "FicAffPermanenceElevePlagesDemiP"
                                                       : "FicAffPermanenceElevePlagesMiJournee")));
  LabelNbRegimes->setText(VersQString(Format("%d / %d", regimes_.NombreCochees(),
                                             static_cast<std::int32_t>(regimes_.Boites.size()))));
}

std::int32_t TFicheAffPermanenceEleve::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // The grid, the criteria and the list side by side: most of the width,
  // the students list window beside keeping its narrowest.
  static constexpr std::array<int, 7> LargeursPermanence = {820, 880, 940, 1000, 1060, 1120, 1180};
  // The index counts from 1 and is brought within 1 to 7 before the access: 3 gives 940, 0 gives
  // 820 and 9 gives 1180.
  return LargeursPermanence[static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1)];
}

// Sets the size and the headings; the content of the cells is left to DessinerCellule. It needs
// the week, for the dates of the columns.
void TFicheAffPermanenceEleve::ReconstruireGrille() {
  TXeCustomGrille& g = *GrillePlagesPermanence;
  const std::int32_t ppj = W::PlacesParJour();
  const int jours = W::NombreJours();
  // Dates need a real week, so no selection is treated as week 1, as in DessinerCellule.
  const int semaine = std::max(Semaine(), 1);
  g.SetColCount(jours);
  g.SetRowCount(ppj);
  std::vector<std::string> titres;
  for (int j = 0; j < jours; ++j) {
    std::string nom;
    WinJoursOuvres::NomDuJourOuvre(j, nom);
    // Places are numbered day after day, so j * ppj is the first place of day j and gives its
    // date.
    const TDateTime date = W::DateDeLaPlace(semaine, j * ppj);
    titres.push_back(WinJourFerie::EstJourFerie(date) ? Traduire("FicAffPermanenceEleveFerie")
                                                     : nom + " " + FormatDateTime("dd/mm", date));
  }
  g.SetTitreColonnes(titres);
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  std::vector<std::string> lignes;
  // A row is headed by its time when the database has one for it; past the end of the times, by
  // its number counted from 1.
  for (std::int32_t r = 0; r < ppj; ++r)
    lignes.push_back(static_cast<std::size_t>(r) < d.Horaires1.size()
                         ? Horaires::CorrigerSeparateurHeure(d.Horaires1[static_cast<std::size_t>(r)].Heure.str())
                         : std::to_string(r + 1));
  g.SetTitreLignes(lignes);
  // After the counts and the headings, since the layout depends on them.
  g.MettreEnPage();
  g.update();
  g.PanneauCellules()->update();
}

// Draws one cell from the current result: hatching for a holiday, otherwise the piece of period
// that crosses it, then the limits of the lunch break on top.
void TFicheAffPermanenceEleve::DessinerCellule(int colonne, int ligne, const QRect& r) {
  TCanevas& c = GrillePlagesPermanence->Canvas();
  const std::int32_t ppj = W::PlacesParJour();
  const std::int32_t place = colonne * ppj + ligne;
  const int semaine = std::max(Semaine(), 1);
  if (WinJourFerie::EstJourFerie(W::DateDeLaPlace(semaine, place))) {
    c.Hachurer(r, 6, clBlack, clWhite);
    // A holiday shows neither periods nor lunch lines.
    return;
  }
  if (const TPlagePermanence* p = permanence_.PlagePermanence(place)) {
    // Compares addresses: the cells of a period get the same pointer, so the whole period is
    // highlighted together.
    const bool choisie = p == plage_;
    c.CouleurPinceau = choisie ? TColor{0x6A240A} : clWhite;
    // A period is drawn cell by cell, with a gap above its first place and below its last. For
    // places 42 to 44, cell 42 has the top gap, 44 the bottom one, and 43 fills its height, which
    // makes a single block.
    const QRect dedans = r.adjusted(2, p->Debut == place ? 2 : 0, -2, p->Fin() == place ? -3 : 0);
    c.RemplirRect(dedans);
    // The count is written once, in the first cell: "12 (3)" means 12 students from 3 classes.
    if (p->Debut == place) {
      TEtatCanevas etat(c);
      c.Police.setBold(true);
      c.CouleurPolice = choisie ? clWhite : clBlack;
      // At least 15 pixels high, so that the text keeps its room in a low row.
      c.EcrireTexte(QRect(dedans.left(), dedans.top(), dedans.width(), std::max(dedans.height(), 15)),
                    Format("%d (%d)", static_cast<std::int32_t>(p->Eleves.size()),
                           static_cast<std::int32_t>(p->NombreClasses())),
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
  // The lunch break's lines.
  std::int32_t debut = 0, fin = 0;
  W::PlacesDemiPension(debut, fin);
  // An empty break draws nothing. The bounds are lines of a day, not places of the week, so the
  // marks recur in each column that is not a holiday.
  if (debut < fin) {
    TEtatCanevas etat(c);
    c.CouleurCrayon = TColor{0x00FF00};
    c.EpaisseurCrayon = 2;
    if (ligne == debut) c.Ligne(QPoint(r.left(), r.top() + 1), QPoint(r.right(), r.top() + 1));
    if (ligne == fin - 1 && fin - 1 != debut)
      c.Ligne(QPoint(r.left(), r.bottom() - 2), QPoint(r.right(), r.bottom() - 2));
  }
}

// Chooses the period under the mouse. A click outside the cells or on a place without a period
// keeps the current choice.
void TFicheAffPermanenceEleve::GrillePlagesPermanenceSurGrilleMouseDown(int colonne, int ligne) {
  if (colonne < 0 || ligne < 0) return;
  const TPlagePermanence* p = permanence_.PlagePermanence(colonne * W::PlacesParJour() + ligne);
  if (!p) return;
  plage_ = p;
  // Before the list is refilled; the cells have to be redrawn for the highlight to move from the
  // old period to the new one. The headings do not change.
  GrillePlagesPermanence->PanneauCellules()->update();
  ReconstruireListe();
}

// Refills the list from plage_, which may be null, and from the exit regimes ticked. It recomputes
// nothing, so it can answer a click in the grid or on an exit regime box.
void TFicheAffPermanenceEleve::ReconstruireListe() {
  // Comes before the row count, which is taken from infos_; the cells read infos_ directly as they
  // are drawn.
  infos_.Remplir(plage_, regimesSortie_.Cochees());
  // The selected rows referred to the former lines, which may now be other students.
  ListeEleves->ViderSelection();
  ListeEleves->SetRowCount(ListeEleves->GetFixedRows() + static_cast<int>(infos_.NombreLignes()));
  ListeEleves->Invalider();
  TitreListeEleves->SetCaption(plage_ ? Format(Traduire("FicAffPermanenceEleveTitreListeEleves"),
                                               plage_->Texte())
                                      : Traduire("FicAffPermanenceEleveSelectionnezPlage"));
  // Set here and not in Actualiser, because a click on an exit regime box passes through this
  // method alone.
  LabelNbRegimesSortie->setText(VersQString(
      Format("%d / %d", regimesSortie_.NombreCochees(),
             static_cast<std::int32_t>(regimesSortie_.Boites.size()))));
}

namespace FicAffPermanenceEleve {

// Installs what the display depends on; Finaliser takes back the callback and destroys the
// display.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffPermanenceEleve);
  // Declares the optional selection window used by ChoisirParFenetre, which has its own menu when
  // the service is absent.
  Crochets::Declarer("FicAffPermanenceEleve::Services", "zem_ui_groups_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirCoches, "FicSelec")});
  // The display is registered as a factory and is not created here; it is built when the
  // registered function is called.
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "ELEVE", "PERMANENCE",
      {"TFicheAffPermanenceEleve", [] { return new TFicheAffPermanenceEleve; }});
  // The state of a course as the absences decided it.
  W::Services.EtatCoursAPlace = [](std::uint32_t cours, std::int32_t place, int semaine,
                                   std::uint8_t genre, std::uint32_t ressource) {
    return WinAbsen::EtatCoursAPlace(cours, place, semaine, genre, ressource);
  };
}

// The display goes first, while the callback it may rely on is still in place. Deleting a null
// Fiche does nothing, so the call is harmless when the display was never opened.
void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  W::Services.EtatCoursAPlace = nullptr;
  // Forgets the kept criteria, whose regime numbers have no meaning beyond this run; the next
  // Entrer starts from the defaults.
  etatSauve = TEtatSauve{};
}

}  // namespace FicAffPermanenceEleve
}  // namespace zem
