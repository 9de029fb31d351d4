/*
 * Shows the planning in two modes: one day with a column per resource of the current list, or,
 * when the course list is current, a range of days with a row per gathered resource. Entrer
 * registers the grid and calls Actualiser, which picks the mode, fills ressources_ and lays the
 * grid out again. Clicks come back through callbacks that update the list, the buttons and the
 * best-place label. An index in ressources_ is also the grid's row or column index, so the two
 * must be rebuilt together. The FicAffPlanning functions connect the form to the other grids.
 */
#include "ui/grids/planning/FicAffPlanning.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <tuple>

#include "app/EcranPri.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/planning/FicCfgPl.h"
#include "ui/grids/planning/FicChoixAffichagePlanning.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace P = WinPlanning;

const Traduction::TTexte TextesFicAffPlanning[] = {
    {"FicOccupPlanning", "Planning"},
    {"FicOccupprofesseurMinus", "professeurs"},
    {"FicOccupgroupesMinus", "groupes"},
    {"FicOccupclassesMinus", "classes"},
    {"FicOccuppartiesDeDivisionMinus", "parties de classe"},
    {"FicOccupsallesMinus", "salles"},
    {"FicOccupToutEnlever", "Tout enlever"},
    {"FicOccupEnlever", "Enlever"},
    {"FicOccupViderPlannG", "Enlever toutes les ressources du planning"},
    {"FicOccupEnleverRessourceSelectionnees", "Enlever la ressource sélectionnée du planning"},
    {"FicOccupFicheCours", "Fiche cours"},
    {"FicOccupSalles", "Salles"},
    {"FicOccupClasses", "Classes"},
    {"FicOccupProfesseurs", "Professeurs"},
    {"FicOccupFiche", "Ajouter au planning les ressources des cours sélectionnés"},
    {"FicOccupAjouterProfs", "Ajouter des professeurs au planning"},
    {"FicOccupAjouterClasses", "Ajouter des classes au planning"},
    {"FicOccupAjouterSalles", "Ajouter des salles au planning"},
    {"FicOccupCoursNonPlaces", "Cours non placés"},
    {"FicOccupPreparationEnCours", "Préparation du planning en cours..."},
    {"FicAffPlanningConfigurer", "Configurer le planning"},
    {"FicAffPlanningMeilleurePlaceLe", "Meilleure place le"},
};

TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, const char* bulle) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  b->SetCaption(Traduire(cle));
  b->setToolTip(VersQString(Traduire(bulle)));
  return b;
}

// At least 1, because the result divides places to get a day number.
int PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, 1);
}

int PlacesParHeure() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure, 1);
}

const char* CleTitre(std::uint8_t genre) {
  switch (genre) {
    case 1:
      return "FicOccupgroupesMinus";
    case 2:
      return "FicOccupclassesMinus";
    case 3:
      return "FicOccuppartiesDeDivisionMinus";
    case 4:
      return "FicOccupsallesMinus";
    default:
      return "FicOccupprofesseurMinus";
  }
}

// Turns the genre of a list into the genre of a resource, two different numberings: list 3 gives
// 2, list 5 gives 1, list 6 gives 4. Any other list, the course list 7 included, gives 0, so 0
// alone does not prove a teacher list.
std::uint8_t GenreDeListe(std::uint8_t genreListe) {
  switch (genreListe) {
    case 3:
      return 2;
    case 5:
      return 1;
    case 6:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

// The base class handles the click first, then the selection follows it. The grid counts selected
// columns and rows from 1, the callbacks from 0: a click in column 0 selects 1 and reports 0. A
// click on what is already selected reports nothing.
void TGrillePlanning::GrilleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                      int Y, TListCoord Cellule) {
  TGrilleZoom::GrilleMouseDown(Button, Shift, X, Y, Cellule);
  if (Cellule.X < 0 || Cellule.Y < 0) return;
  if (GrilleOption() == go_ColSelection) {
    const int colonne = Orientation() == 2 ? Cellule.X : Cellule.Y;
    if (ColonneSelectionnee() != colonne + 1) {
      SelectionnerColonne(colonne + 1);
      if (SurChangementColonne) SurChangementColonne(colonne);
    }
  } else if (GrilleOption() == go_RowSelection && LigneSelectionnee() != Cellule.Y + 1) {
    SelectionnerLigne(Cellule.Y + 1);
    if (SurChangementLigne) SurChangementLigne(Cellule.Y);
  }
}

// The callback comes after the base class has acted, so that the best-place label reads the grid
// as the new selection leaves it.
void TGrillePlanning::SelectionnerCours(TBloc* bloc, std::uint32_t cours, std::uint8_t touches) {
  TGrilleZoom::SelectionnerCours(bloc, cours, touches);
  if (SurSelectionCours) SurSelectionCours();
}

// Draws the column titles over the base painting in orientation 1, the one the course mode sets.
// Starting at the top-left corner's column skips those scrolled away, and TextDontClip lets a
// title run past a narrow column instead of being cut.
void TGrillePlanning::paintEvent(QPaintEvent* e) {
  TGrilleZoom::paintEvent(e);
  if (Orientation() != 1) return;
  QPainter p(this);
  p.setFont(font());
  p.setPen(VersQColor(CouleurTexteTitres));
  const std::vector<std::string>& titres = GetTitreColonnes();
  for (int c = GetCoinHautGauche().X; c < static_cast<int>(titres.size()); ++c) {
    const QRect r = RectTitreColonne(c);
    if (r.isEmpty() || titres[static_cast<std::size_t>(c)].empty()) continue;
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
               VersQString(titres[static_cast<std::size_t>(c)]));
  }
}

TFicheAffPlanning::TFicheAffPlanning(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffPlanning"));
  setWindowTitle(VersQString(Traduire("FicOccupPlanning")));
  RemplacerInstance(FicAffPlanning::FicheAffPlanning);
  Construire();
  DefinirPanneauPrincipal(PanelPlanning);
}

// The shared pointer is cleared only if it still designates this form; another instance may have
// taken its place through RemplacerInstance.
TFicheAffPlanning::~TFicheAffPlanning() {
  if (FicAffPlanning::FicheAffPlanning == this) FicAffPlanning::FicheAffPlanning = nullptr;
}

// The widgets are placed under PanelPlanning, not directly under the form, because the panel can
// be lent to another window and must take them along.
void TFicheAffPlanning::Construire() {
  PanelPlanning = new QWidget(this);
  PanelPlanning->setObjectName(QStringLiteral("PanelPlanning"));
  TitrePlanning = new TXeSkinPanelTitre(PanelPlanning);
  TitrePlanning->setObjectName(QStringLiteral("TitrePlanning"));
  TitrePlanning->SetTypeTitre(TT_Principal);
  ListeJoursPlanning = new QComboBox(TitrePlanning);
  ListeJoursPlanning->setObjectName(QStringLiteral("ListeJoursPlanning"));
  const int jours = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreJours;
  for (int j = 0; j < jours; ++j) {
    std::string nom;
    WinJoursOuvres::NomDuJourOuvre(j, nom);
    ListeJoursPlanning->addItem(VersQString(nom));
  }
  // With no open day the upper bound stays 0, since std::clamp needs a low bound not above the
  // high one. Setting the index here does not call ChoisirJour: activated is emitted for the
  // user's choices.
  ListeJoursPlanning->setCurrentIndex(
      std::clamp(FicAffPlanning::JourPlanning, 0, std::max(jours - 1, 0)));
  connect(ListeJoursPlanning, &QComboBox::activated, this, [this](int i) { ChoisirJour(i); });

  GrillePlanning = new TGrillePlanning(PanelPlanning);
  GrillePlanning->setObjectName(QStringLiteral("GrillePlanning"));
  GrillePlanning->ForceLinesColor = true;
  GrillePlanning->LinesColor = clBlack;
  GrillePlanning->UneSeuleInfo = true;
  GrillePlanning->SetEpaisseurTitreColonnes(26);
  GrillePlanning->SetEpaisseurTitreLignes(45);
  GrillePlanning->SetMinColWidth(15);
  GrillePlanning->SetMinRowHeight(15);
  GrillePlanning->SurChangementColonne = [this](int c) { ChangerColonne(c); };
  GrillePlanning->SurChangementLigne = [this](int l) { ChangerLigne(l); };
  GrillePlanning->SurSelectionCours = [this] { ActualiserMeilleurePlace(); };
  TitrePlanning->SetBulleConfiguration(Traduire("FicAffPlanningConfigurer"));
  TitrePlanning->OnConfigurationClick = [this] {
    if (modeCours_)
      BtnConfigurerClick();
    else
      BtnPrioritePlanningClick();
  };

  LblMeilleurePlace = new QLabel(PanelPlanning);
  LblMeilleurePlace->setObjectName(QStringLiteral("LblMeilleurePlace"));
  LblMeilleurePlace->setAlignment(Qt::AlignCenter);
  LblMeilleurePlace->hide();
  BtnCoursNonPlaces = Bouton(PanelPlanning, "BtnCoursNonPlaces", "FicOccupCoursNonPlaces",
                             "FicOccupCoursNonPlaces");
  BtnCoursNonPlaces->setEnabled(false);
  connect(BtnCoursNonPlaces, &QAbstractButton::clicked, this, [this] { BtnCoursNonPlacesClick(); });

  PanelBoutons = new QWidget(PanelPlanning);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  BtnVider = new TXebsSkinButton(PanelBoutons);
  BtnVider->setObjectName(QStringLiteral("BtnVider"));
  BtnVider->SetCaption(Traduire("FicOccupToutEnlever"));
  BtnVider->setToolTip(VersQString(Traduire("FicOccupViderPlannG")));
  BtnEnleverSelection = new TXebsSkinButton(PanelBoutons);
  BtnEnleverSelection->setObjectName(QStringLiteral("BtnEnleverSelection"));
  BtnEnleverSelection->SetCaption(Traduire("FicOccupEnlever"));
  BtnEnleverSelection->setToolTip(VersQString(Traduire("FicOccupEnleverRessourceSelectionnees")));
  BtnEnleverSelection->setEnabled(false);
  BtnCours = Bouton(PanelBoutons, "BtnCours", "FicOccupFicheCours", "FicOccupFiche");
  BtnSalles = Bouton(PanelBoutons, "BtnSalles", "FicOccupSalles", "FicOccupAjouterSalles");
  BtnClasses = Bouton(PanelBoutons, "BtnClasses", "FicOccupClasses", "FicOccupAjouterClasses");
  BtnProfs = Bouton(PanelBoutons, "BtnProfs", "FicOccupProfesseurs", "FicOccupAjouterProfs");
  connect(BtnCours, &QAbstractButton::clicked, this, [this] { BtnAjouterRessourceDeCoursClick(); });
  // The genre each button adds.
  for (auto [b, genre] : {std::pair{BtnProfs, std::uint8_t{0}}, std::pair{BtnClasses, std::uint8_t{2}},
                          std::pair{BtnSalles, std::uint8_t{4}}})
    connect(b, &QAbstractButton::released, this, [this, genre] { BtnAjouterRessource(genre); });
  connect(BtnVider, &QAbstractButton::clicked, this, [this] { BtnViderClick(); });
  connect(BtnEnleverSelection, &QAbstractButton::clicked, this,
          [this] { BtnEnleverSelectionClick(); });
  PanelBoutons->hide();
  // Lent to the main window, the panel is resized there: its contents follow.
  PanelPlanning->installEventFilter(this);
  resize(700, 500);
}

bool TFicheAffPlanning::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelPlanning && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(objet, e);
}

void TFicheAffPlanning::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // Once attached, the panel takes its size from its host, so the form must not impose its own.
  if (!EstAttache()) PanelPlanning->setGeometry(rect());
  Disposer();
}

void TFicheAffPlanning::Disposer() {
  const int largeur = PanelPlanning->width(), hauteur = PanelPlanning->height();
  TitrePlanning->setGeometry(0, 0, largeur, 20);
  ListeJoursPlanning->setGeometry(std::min(TitrePlanning->LargeurTitre() + 10, largeur / 2), 1, 150,
                                  18);
  // isVisibleTo tells whether the strip would show along with its panel, so the height is right
  // even before the panel itself is on screen.
  const int bas = PanelBoutons->isVisibleTo(PanelPlanning) ? 30 : 0;
  PanelBoutons->setGeometry(0, hauteur - bas, largeur, bas);
  // Right-aligned: the course sheet's button at the edge, the three genres
  // 15 pixels left of it, the two removals 15 pixels further.
  int x = largeur - 4;
  // With a width of 700 and buttons of 80, BtnCours starts at 616, BtnSalles at 521, BtnClasses at
  // 441, BtnProfs at 361, BtnEnleverSelection at 266 and BtnVider at 186.
  for (auto [b, ecart] : {std::pair{BtnCours, 15}, std::pair{BtnSalles, 0},
                          std::pair{BtnClasses, 0}, std::pair{BtnProfs, 15},
                          std::pair{BtnEnleverSelection, 0}, std::pair{BtnVider, 0}}) {
    const int l = std::max(b->sizeHint().width(), 80);
    x -= l;
    b->setGeometry(x, 2, l, 25);
    x -= ecart;
  }
  const int hauteurBouton = 25;
  const int basBouton = hauteur - bas - 2;
  const int lb = std::max(BtnCoursNonPlaces->sizeHint().width(), 120);
  BtnCoursNonPlaces->setGeometry(std::max(largeur - lb - 4, 0), basBouton - hauteurBouton, lb,
                                 hauteurBouton);
  LblMeilleurePlace->setGeometry(4, basBouton - hauteurBouton, std::max(largeur - lb - 12, 0),
                                 hauteurBouton);
  // For a height of 500 with the strip hidden, the grid gets 443 and ends at 466, above the button
  // line that starts at 473. The max keeps a very small panel from giving a negative size.
  GrillePlanning->setGeometry(1, 23, std::max(largeur - 3, 0),
                              std::max(hauteur - 23 - bas - hauteurBouton - 9, 0));
  // The resources in view follow the room the panel is given: when the
  // planning was built the panel may not have had its size yet.
  if (!modeCours_ && !ressources_.empty()) {
    // The width margin of 6 is the one ConstruirePlanningRessources uses, so that both reach the
    // same number of columns. The grid is laid out again only when that number changes, and its
    // blocks are placed after the page.
    const int vues = P::DispositionRessources(static_cast<int>(ressources_.size()),
                                              PlacesParJour(), largeur - 6)
                         .VisibleCol;
    if (vues != GrillePlanning->VisibleCol()) {
      GrillePlanning->SetVisibleCol(vues);
      GrillePlanning->MettreEnPage();
      GrillePlanning->PositionnerTousLesBlocs();
    }
  }
}

// Its settings are undone in Sortir, so the two must stay matched. The flags are raised before
// Actualiser, so whatever reads them during the rebuild finds the planning displayed.
void TFicheAffPlanning::Entrer() {
  WinGrill::Affichages.PlanningAffiche = true;
  // The menus and the selection pop-up read which display is current.
  WinAffichage::EtatAffichages.Planning = true;
  // While shown, a course changed elsewhere is redrawn in the planning too.
  WinGrill::AjouterGrilleOuverte(GrillePlanning);
  Actualiser(0);
}

void TFicheAffPlanning::Sortir() {
  WinGrill::RetirerGrilleOuverte(GrillePlanning);
  WinAffPlanning::LibererCopieListe();
  FicAffPlanning::PlanningModeCours = false;
  WinGrill::Affichages.PlanningAffiche = false;
  WinAffichage::EtatAffichages.Planning = false;
  WinAffichage::EtatAffichages.PlanningModeCours = false;
}

// Width for a size index from 1 to 7, clamped so that the table is not overrun: 3 gives 610, 0
// gives 380, 9 gives 1320.
std::int32_t TFicheAffPlanning::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static constexpr std::int32_t Largeurs[] = {380, 500, 610, 850, 950, 1060, 1320};
  return Largeurs[std::clamp(taille.IndiceLargeur, 1, 7) - 1];
}

// Full rebuild for the current list; the parameter is not used. The order matters: the mode is
// settled before the rows are built, the page is laid out before the blocks are placed, and the
// button and the label come last because they read the grid's selection and ghost block.
void TFicheAffPlanning::Actualiser(std::int32_t) {
  // Cancels a column change still waiting on its timer: its column number belonged to the
  // resources about to be replaced.
  differee_ = false;
  modeCours_ = WinAffichage::GenreListeCourante() == 7;
  FicAffPlanning::PlanningModeCours = modeCours_;
  WinAffichage::EtatAffichages.PlanningModeCours = modeCours_;
  if (!modeCours_) WinAffPlanning::CopierListeCourante();
  FicAffPlanning::Preparer([this] {
    if (modeCours_)
      ConstruirePlanningCours();
    else
      ConstruirePlanningRessources();
  });
  TitrePlanning->SetBoutonConfiguration(true);
  GrillePlanning->DefinirSemaines(TypeDomaineHebdomadaire::Intervalle(1, 52));
  GrillePlanning->ActualiserLignes();
  GrillePlanning->MettreEnPage();
  GrillePlanning->PositionnerTousLesBlocs();
  ActualiserBoutonCoursNonPlaces();
  ActualiserMeilleurePlace();
}

void TFicheAffPlanning::ConstruirePlanningRessources() {
  const int ppj = PlacesParJour();
  ressources_ = P::RessourcesListe();
  TGrillePlanning& g = *GrillePlanning;
  g.CacherBlocCourant();
  g.SetCellulesParLigne(g.CellulesParColonne());
  g.SetOrientation(2);
  g.SetCellulesParColonne(1);
  g.SetCellulesParLigne(PlacesParHeure());
  const P::TDisposition d = P::DispositionRessources(static_cast<int>(ressources_.size()), ppj,
                                                     PanelPlanning->width() - 6);
  g.SetRowCount(d.RowCount);
  g.SetVisibleRow(d.VisibleRow);
  g.SetColCount(d.ColCount);
  g.SetVisibleCol(d.VisibleCol);
  g.SetGrilleOption(go_ColSelection);
  g.SetHorzCadreAdjust(caCenter);
  g.SetVertCadreAdjust(WinGrill::TitresCentres() ? caCenter : caBarre);
  g.PrioriteAffichage = paColonnes;
  g.CreerLignes(d.ColCount);
  const int jour = ListeJoursPlanning->currentIndex() < 0 ? 0 : ListeJoursPlanning->currentIndex();
  // The columns start at the first place of the day: day 2 with 20 places a day gives 40.
  g.SetTitreColonnes(DefinirLignes(static_cast<std::int64_t>(jour) * ppj));
  std::vector<std::string> heures;
  WinGrill::RemplirTitresLignes(heures, d.RowCount, 0);
  g.SetTitreLignes(heures);
  g.SetTitreLignesTransparent(true);
  g.SetTitreColonnesTransparent(false);
  g.setVisible(!ressources_.empty());
  ListeJoursPlanning->show();
  PanelBoutons->hide();
  const std::uint8_t genre = GenreDeListe(WinAffichage::GenreListeCourante());
  std::string titre(1, ' ');
  titre += Traduire(CleTitre(genre));
  TitrePlanning->SetCaption(titre);
  // Run after the strip is hidden, so that the grid gets back its 30 pixels, and after the caption
  // is set, since LargeurTitre decides where the day list stands.
  Disposer();
}

void TFicheAffPlanning::ConstruirePlanningCours() {
  const int ppj = PlacesParJour();
  ressources_ = P::RessourcesCours();
  const TJoursPlanning jours =
      P::BornerJours(WinAffPlanning::JoursPlanning,
                     WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreJours);
  TGrillePlanning& g = *GrillePlanning;
  g.CacherBlocCourant();
  g.SetCellulesParColonne(g.CellulesParLigne());
  g.SetOrientation(1);
  g.SetCellulesParLigne(1);
  g.SetCellulesParColonne(PlacesParHeure());
  PanelBoutons->show();
  // The grid's height is read just below, so the strip must already be shown and the layout done;
  // otherwise the rows would be worked out for 30 pixels too many.
  Disposer();
  const P::TDisposition d = P::DispositionCours(static_cast<int>(ressources_.size()), jours, ppj,
                                                GrillePlanning->height());
  g.SetColCount(d.ColCount);
  g.SetVisibleCol(d.VisibleCol);
  g.SetRowCount(d.RowCount);
  g.SetVisibleRow(d.VisibleRow);
  g.SetGrilleOption(go_RowSelection);
  g.SetHorzCadreAdjust(caBarre);
  g.SetVertCadreAdjust(caCenter);
  g.PrioriteAffichage = paLignes;
  g.SetEpaisseurTitreLignes(100);
  g.CreerLignes(d.RowCount);
  g.SetTitreLignes(DefinirLignes(static_cast<std::int64_t>(jours.PremierJour) * ppj));
  g.SetTitreColonnes(P::TitresColonnesCours(jours, ppj));
  g.SetTitreLignesTransparent(false);
  g.SetTitreColonnesTransparent(true);
  g.setVisible(!ressources_.empty());
  ListeJoursPlanning->hide();
  TitrePlanning->SetCaption(TitreAvecRessource({}, 1, {}));
  BtnEnleverSelection->setEnabled(false);
}

// Returns the titles and, on the way, gives each grid line its display, resource and first place.
// It must follow CreerLignes, as it does in both callers, since it fills lines already created.
std::vector<std::string> TFicheAffPlanning::DefinirLignes(std::int64_t premiere) {
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < ressources_.size(); ++i) {
    const int k = static_cast<int>(i);
    const auto& [genre, numero] = ressources_[i];
    noms.push_back(WinMulti::NomRessource(genre, numero));
    GrillePlanning->DefinirGenreLigne(k, WinMulti::AffichageDuGenre(genre));
    GrillePlanning->DefinirRessourceLigne(k, numero);
    GrillePlanning->DefinirPremierePlaceLigne(k, premiere);
  }
  return noms;
}

void TFicheAffPlanning::ChoisirJour(int jour) {
  if (modeCours_ || jour < 0) return;
  FicAffPlanning::JourPlanning = jour;
  // Only the first place of each row moves: the rows stay.
  const std::int64_t premiere = static_cast<std::int64_t>(jour) * PlacesParJour();
  FicAffPlanning::Preparer([&] {
    for (int i = 0; i < GrillePlanning->NombreLignes(); ++i)
      GrillePlanning->DefinirPremierePlaceLigne(i, premiere);
  });
  GrillePlanning->Rafraichir();
  ActualiserMeilleurePlace();
}

// Column changes wait for the event loop while a block is handling the mouse. While one waits,
// further ones are dropped, so the first column clicked is the one applied.
void TFicheAffPlanning::ChangerColonne(int colonne) {
  if (modeCours_ || colonne < 0 || colonne >= static_cast<int>(ressources_.size())) return;
  // Under a block's own mouse handler the refresh would free that block.
  if (WinGrill::SourisSurBloc > 0) {
    if (differee_) return;
    differee_ = true;
    // The timer has this form as its context, so the call is dropped if the form is destroyed. A
    // rebuild in between clears differee_, and the change is then abandoned.
    QTimer::singleShot(0, this, [this, colonne] {
      if (!differee_) return;
      differee_ = false;
      AppliquerColonne(colonne);
    });
    return;
  }
  AppliquerColonne(colonne);
}

// Makes the column's resource the single element of the list's extraction, then asks for a general
// refresh. The bounds are checked again because the call may come from the timer.
void TFicheAffPlanning::AppliquerColonne(int colonne) {
  if (colonne < 0 || colonne >= static_cast<int>(ressources_.size())) return;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  const auto& [genre, numero] = ressources_[static_cast<std::size_t>(colonne)];
  // A list may hold elements that are not resource numbers; its converter, when it has one, gives
  // the element to look for.
  const std::uint32_t element =
      infos.RessourceVersElement ? infos.RessourceVersElement(numero, genre) : numero;
  std::uint32_t position = 0;
  // Already in the selection: refreshing the button is enough, and a list with several selected
  // elements keeps them.
  if (Traces::ChercherNonTrie(element, infos.Selection, position)) {
    ActualiserBoutonCoursNonPlaces();
    return;
  }
  Traces::ViderListe(infos.Extraction);
  Traces::AjouterEnFin(element, infos.Extraction);
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

void TFicheAffPlanning::ChangerLigne(int ligne) {
  BtnEnleverSelection->setEnabled(modeCours_ && ligne >= 0 &&
                                  ligne < static_cast<int>(ressources_.size()));
  ActualiserBoutonCoursNonPlaces();
}

// Finds the resource the unplaced-courses button acts on: the selected row in course mode,
// otherwise the first element of the list's selection. On false, genre and numero keep what the
// caller put in them.
bool TFicheAffPlanning::RessourceChoisie(std::uint8_t& genre, std::uint32_t& numero) const {
  if (modeCours_) {
    // A grid selection of 0 becomes -1 here, which the range test refuses.
    const int ligne = GrillePlanning->LigneSelectionnee() - 1;
    if (ligne < 0 || ligne >= static_cast<int>(ressources_.size())) return false;
    std::tie(genre, numero) = ressources_[static_cast<std::size_t>(ligne)];
    return true;
  }
  const TypeInfosListe& infos = WinAffichage::InfosListe(WinAffichage::GenreListeCourante());
  if (infos.Selection.Nombre == 0) return false;
  const std::uint32_t element = infos.Selection.Valeur(1);
  // Defaults for a list without a converter: the element is the resource number itself. g stays 32
  // bits wide until its range is checked, so a large value cannot be cut down to a valid genre.
  std::uint32_t n = element, g = GenreDeListe(WinAffichage::GenreListeCourante());
  if (infos.ElementVersRessource && !infos.ElementVersRessource(element, n, g)) return false;
  if (n == 0 || g >= NombreGenresRessource) return false;
  genre = static_cast<std::uint8_t>(g);
  numero = n;
  return true;
}

void TFicheAffPlanning::ActualiserBoutonCoursNonPlaces() {
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  // The period of the period bar, the whole year when none is chosen.
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee != 0
                                    ? WinDomaine::PeriodeSelectionnee
                                    : WinPeriode::NumeroPeriodeAnneeComplete();
  // The order matters: RessourceChoisie fills genre and numero before the second test reads them,
  // and that test is skipped when nothing is chosen.
  BtnCoursNonPlaces->setEnabled(
      RessourceChoisie(genre, numero) &&
      WinRessourceLibre::RessourceACoursNonPlaceDansPeriode(genre, numero, periode));
}

void TFicheAffPlanning::BtnCoursNonPlacesClick() {
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  if (RessourceChoisie(genre, numero) && FicAffPlanning::Services.AfficherCoursNonPlaces)
    FicAffPlanning::Services.AfficherCoursNonPlaces(genre, numero);
}

void TFicheAffPlanning::AjouterRessources(const std::vector<P::TRessource>& ressources) {
  bool ajoutee = false;
  // The call stands before the || so that it runs for each resource; the other way round, the
  // first success would stop the additions. One rebuild then serves them all.
  for (const auto& [genre, numero] : ressources)
    ajoutee = WinAffPlanning::AjouterRessourcePlanning(GenreDe(genre), numero) || ajoutee;
  if (ajoutee) Actualiser(0);
}

void TFicheAffPlanning::BtnAjouterRessourceDeCoursClick() {
  if (!modeCours_) return;
  // The resources of the course selection, each under its own genre.
  std::vector<P::TRessource> ressources;
  const TSelectionCours& s = WinRubri::SelectionCourante();
  // Subjects and anything in a lower category are left out, as are nodes without a positive
  // number, which also keeps the unsigned conversion exact.
  for (const TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie > WinRubri::CategorieMatiere && n->Numero > 0)
      ressources.emplace_back(WinRubri::GenreDeCategorie(n->Categorie),
                              static_cast<std::uint32_t>(n->Numero));
  AjouterRessources(ressources);
}

void TFicheAffPlanning::BtnAjouterRessource(std::uint8_t genre) {
  std::vector<P::TRessource> choisies;
  if (!modeCours_ || !FicAffPlanning::Services.ChoisirRessources ||
      !FicAffPlanning::Services.ChoisirRessources(genre, choisies))
    return;
  AjouterRessources(choisies);
}

void TFicheAffPlanning::BtnConfigurerClick() {
  if (!modeCours_) return;
  if (FicCfgPl::ConfigurerJoursPlanning()) Actualiser(0);
  ApresChoixAffichage();
}

void TFicheAffPlanning::BtnPrioritePlanningClick() {
  TFicheChoixAffichagePlanning f;
  f.exec();
  ApresChoixAffichage();
}

// Common end of both configuration paths: the blocks are redrawn on the existing rows, and the
// base is marked as modified.
void TFicheAffPlanning::ApresChoixAffichage() {
  GrillePlanning->RedessinerBlocs();
  WinFichier::SignalerBaseModifiee();
}

void TFicheAffPlanning::ActualiserMeilleurePlace() {
  // The ghost block stands at the best place of the selected course.
  const TBloc* fantome = GrillePlanning->BlocFantome();
  const bool montre = !modeCours_ && fantome && fantome->EstVisible();
  if (montre) {
    std::string jour;
    // Integer division gives the day counted from 0: place 47 with 20 places a day is day 2.
    WinJoursOuvres::NomDuJourOuvre(static_cast<int>(fantome->Place / PlacesParJour()), jour);
    LblMeilleurePlace->setText(
        VersQString(Traduire("FicAffPlanningMeilleurePlaceLe") + " " + jour));
  }
  LblMeilleurePlace->setVisible(montre);
}

void TFicheAffPlanning::BtnEnleverSelectionClick() {
  const int ligne = GrillePlanning->LigneSelectionnee() - 1;
  if (!modeCours_ || ligne < 0 || ligne >= static_cast<int>(ressources_.size())) return;
  // These refer into ressources_, which Actualiser replaces, so they must not be read after it.
  const auto& [genre, numero] = ressources_[static_cast<std::size_t>(ligne)];
  WinAffPlanning::RetirerRessourcePlanning(GenreDe(genre), numero);
  Actualiser(0);
  // Placed after Actualiser, which sets this button again from the grid's selected row.
  BtnCoursNonPlaces->setEnabled(false);
}

void TFicheAffPlanning::BtnViderClick() {
  if (!WinAffPlanning::RessourcesPlanning() || ressources_.empty()) return;
  WinAffPlanning::CreerRessourcesPlanning();
  Actualiser(0);
}

namespace FicAffPlanning {

// Tells whether the selected courses have something to show in the planning as it stands: first a
// course on the displayed day, then a resource with a column. Without a displayed day view there
// is nothing to check and the answer is true; an empty selection in the day view gives false.
bool SelectionDansPlanning(const TSelectionCours& s) {
  const TFicheAffPlanning* f = FicheAffPlanning;
  if (!f || !WinGrill::Affichages.PlanningAffiche || f->ModeCours()) return true;
  const std::int64_t ppj = PlacesParJour(), pps = Blocs::PlacesParSemaine();
  const int jour = std::max(JourPlanning, 0);
  bool surLeJour = false;
  for (std::uint32_t i = 1; i <= s.Cours.Nombre && !surLeJour; ++i) {
    TCours k{};
    if (!WinCours::Unite().CopierArticle(s.Cours.Valeur(i), &k)) continue;
    // A place outside the week, negative or from pps up, counts as fitting whichever day is shown.
    // Inside it, with 20 places a day, 40 to 59 belong to day 2.
    surLeJour = k.Place < 0 || k.Place >= pps || k.Place / ppj == jour;
  }
  if (!surLeJour) return false;
  // The resources of the summary of the planning's kind (a part counting
  // with the classes), each with those linked to it, until one has a column.
  const std::uint8_t genrePlanning = GenreDeListe(WinAffichage::GenreListeCourante());
  constexpr std::uint8_t Classe = 2, Partie = 3, Salle = 4;
  const auto& colonnes = f->Ressources();
  const auto montree = [&](std::uint8_t genre, std::uint32_t numero) {
    return std::find(colonnes.begin(), colonnes.end(), WinPlanning::TRessource{genre, numero}) != colonnes.end();
  };
  for (const TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get()) {
    if (n->Categorie == WinRubri::CategorieMatiere || n->Numero <= 0) continue;
    const std::uint8_t genre = WinRubri::GenreDeCategorie(n->Categorie);
    if (genre != genrePlanning && !(genre == Partie && genrePlanning == Classe)) continue;
    const auto numero = static_cast<std::uint32_t>(n->Numero);
    if (montree(genre, numero)) return true;
    if (genre == Salle) continue;
    WinParcoursRessource::TLiens liens;
    liens.Membres = true;
    liens.Englobant = true;
    if (WinParcoursRessource::ParcourirRessourcesLieesDe(
            static_cast<TGenreRessource>(genre), numero,
            [&](TInfosRessourceParcourue& v) {
              return montree(static_cast<std::uint8_t>(v.Genre), v.Numero);
            },
            nullptr, liens))
      return true;
  }
  return false;
}

// Runs the construction behind a waiting message when the main window is active and no base is
// closing, directly otherwise. ChoisirJour passes a lambda holding references to its locals, so
// the work must be finished when this returns.
void Preparer(const std::function<void()>& construction) {
  const TEcranPrincipal* ecran = EcranPri::EcranPrincipal();
  if (ecran && ecran->EstFicheActive() && !NetBases::FermetureEnCours)
    Patience::ExecuterEnPatientant(Traduire("FicOccupPreparationEnCours"), construction);
  else
    construction();
}

// Connects the planning to the rest of the program. The hooks installed here test FicheAffPlanning
// on each call, because the form is created later by the registered factory and can go before
// them.
void Initialiser() {
  Crochets::Declarer("FicAffPlanning::Services", "zem_ui_grids_planning_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirRessources, "FicRubri"),
                      ZEM_CROCHET(TServices, AfficherCoursNonPlaces, "FicMenusOperations")});
  Services = {};
  Traduction::AjouterTextes(TextesFicAffPlanning);
  // The redraw protocol of the grids: after the planning's grid, its
  // unplaced-courses button; the day it shows.
  auto planning = [](const TModeleGrilleZoom& g) {
    // Compares addresses after a conversion to the base type, so the test says whether g is this
    // very grid.
    return FicheAffPlanning != nullptr &&
           &g == static_cast<const TModeleGrilleZoom*>(FicheAffPlanning->GrillePlanning);
  };
  WinGrill::Services.ApresActualisationGrille = [planning](TModeleGrilleZoom& g) {
    if (planning(g)) FicheAffPlanning->ActualiserBoutonCoursNonPlaces();
  };
  WinGrill::Services.JourPlanning = [planning](const TModeleGrilleZoom& g) {
    return planning(g) ? JourPlanning : 0;
  };
  // Null unless the planning is on display, even if the form still exists.
  WinGrill::ServicesEvaluation.GrillePlanning = []() -> TModeleGrilleZoom* {
    if (!FicheAffPlanning || !WinGrill::Affichages.PlanningAffiche) return nullptr;
    return FicheAffPlanning->GrillePlanning;
  };
  for (const char* onglet : {"PROF", "CLA", "SALLE", "COURS"})
    WinArborescenceZEM::EnregistrerFiche(
        "ZEM", onglet, "PLANNING", {"TFicheAffPlanning", [] { return new TFicheAffPlanning; }});
}

// Puts the shared state back to its starting values. The grid hooks are not removed here, but with
// FicheAffPlanning null they answer day 0 or no grid, or do nothing.
void Finaliser() {
  Services = {};
  delete FicheAffPlanning;
  FicheAffPlanning = nullptr;
  PlanningModeCours = false;
  JourPlanning = 0;
}

}  // namespace FicAffPlanning
}  // namespace zem
