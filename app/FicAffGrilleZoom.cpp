/*
 * Shows a resource's timetable in one to Z::NombreGrilles grids on a single panel, with a strip of
 * buttons along the bottom. A labelled widget wraps each grid with its title, day footers and
 * period chooser. Entrer builds the grids from the kinds and resources kept in Z::Sauvees, and
 * Sortir writes them back and deletes the grids, so Grilles holds null slots outside that span. A
 * refresh carries the program's current resource and weeks into the grids, then lays out the
 * panel. The grids stay in step through callbacks wired in Entrer, and a dropped resource goes to
 * the grid numbered GrilleCourante, which counts from 1.
 */
#include "app/FicAffGrilleZoom.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/BarrePeriodes.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/control/windows/FicMinOp.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/XeChoixPeriodes.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/FicPermutationCours.h"
#include "ui/grids/GrilleAvecLabel.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrillCoursGenants.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinMulti.h"
#include "ui/grids/extraction/WinRessoExtraits.h"
#include "ui/lists/WinResso.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace Z = AffichageGrilleZoom;

// Looked up by key through Traduire once Initialiser has registered them. The text " grilles"
// starts with a space because the zoom list puts a number in front of it: 3 gives "3 grilles".
const Traduction::TTexte Textes[] = {
    {"FicGZoom1Zem", "1 grille"},
    {"FicGZoomCoursNonPlaces", "Cours non placés"},
    {"FicGZoomBtnOptimiser", "Optimiser"},
    {"FicGZoom2Zem", " grilles"},
    {"FicGZoomGrilleVide", "Grille vide"},
    {"FicGZoomAffichageNEstAccessibleQuen", "Cet affichage n'est accessible qu'en"},
    {"FicGZoomEcran1024768", "1024 x 768 ou plus."},
    {"FicGZoomHintPoids", "Poids pédagogiques : matin, journée, après-midi"},
    {"WinGrLabEmploiDuTemps", "Emploi du temps"},
    {"WinGrLabDiagnostic", "Diagnostic"},
    {"WinGrLabAnnee", "Année"},
    {"WinGrLabMasquerParties", "Masquer les cours des parties"},
    {"WinGrLabAfficherParties", "Afficher les cours des parties"},
    {"WinGrLabMasquerClasses", "Masquer les cours de la classe"},
    {"WinGrLabAfficherClasses", "Afficher les cours de la classe"},
    {"WinGrLabDifferencierDomaine", "Différencier les périodes"},
    {"WinGrLabMemeDomaine", "Même période"},
    {"WingrLabLaperiodeActive", "La période active :"},
};

// Height of the button strip at the bottom of the panel. The skin buttons are 4 pixels lower, 21,
// and centred on the strip: on a panel 600 high they stand at 600 - 12 - 10 = 578.
constexpr int HauteurBoutons = 25;
// The title's background is what tells the current grid from the others; DefinirSelection picks
// one of these two colours.
constexpr TColor CouleurTitre = clBtnShadow;
constexpr TColor CouleurTitreSelectionne = clWhite;

// The name of a resource of a display kind (empty when it is none).
std::string NomRessource(std::uint8_t affichage, std::uint32_t ressource) {
  // Callers read an empty name as "nothing to show": the title becomes the empty-grid text and the
  // period chooser stays hidden.
  if (ressource == 0) return {};
  switch (affichage) {
    case WinMulti::AffichageProfesseur: {
      std::string nom = WinProfesseur::NomProfesseur(ressource);
      // The teacher's discipline when the base asks for it.
      const std::uint32_t d = WinProfesseur::Unite().Valeur(ressource, &TProfesseur::Discipline);
      // The default discipline counts as none, so a teacher left on it gets no brackets after the
      // name.
      if (WinPreference::InfosBaseCourante().AfficherDisciplineProfesseur != 0 && d != 0 &&
          d != WinDiscipline::NumeroDisciplineParDefaut()) {
        std::string libelle = WinDiscipline::Unite().Valeur(d, &TDiscipline::Libelle);
        // The label is preferred and the name is only its fallback. A label "Maths" adds "
        // (Maths)"; when both are empty the teacher's name stands alone.
        if (libelle.empty()) libelle = WinDiscipline::Unite().Valeur(d, &TDiscipline::Nom);
        if (!libelle.empty()) nom += " (" + libelle + ")";
      }
      return nom;
    }
    case WinMulti::AffichageGroupe:
      return WinGroupe::NomGroupe(ressource);
    case WinMulti::AffichageClasse:
      return WinClasse::NomClasse(ressource);
    case WinMulti::AffichagePartie:
      return WinPartieDeClasse::NomPartieDeClasse(ressource);
    case WinMulti::AffichageSalle:
      return WinSalle::NomSalle(ressource);
    case WinMulti::AffichageEleve:
      return WinEleve::NomPrenomEleve(ressource);
    default:
      return {};
  }
}

// Gives the colour as "#rrggbb", the form the style sheets below take.
QString Couleur(TColor c) { return VersQColor(c).name(); }

// A footer of a day column, painted by its labelled grid's owner.
class TPied : public QWidget {
 public:
  using QWidget::QWidget;
  // Set by the labelled grid that owns the footer; the footer paints nothing while it is empty.
  std::function<void(const QRect& r, QPainter& p)> Peindre;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The painter gets the footer less a border of one pixel: a footer of 90 by 20 hands over 88
    // by 18, starting at (1, 1).
    if (Peindre) Peindre(rect().adjusted(1, 1, -1, -1), p);
  }
};

// Where a block of a grid stood: its place, week kind and visibility.
struct TBlocNote {
  // 0 means that no place was noted; RemettreBlocs then falls back on the place the course itself
  // gives the current block.
  std::uint32_t Place = 0;
  std::uint8_t Semaine = SemaineAucune;
  bool Visible = false;
};

// Copies the values rather than keeping the block, which may be rebuilt or deleted with its grid
// before they are put back. A null block gives the default note: no place, no week kind, hidden.
TBlocNote Noter(const TBloc* bloc) {
  if (!bloc) return {};
  return {bloc->Place, bloc->Semaine, bloc->EstVisible()};
}

// The row of a grid whose places hold a place of the week (null: none).
TZemJourneeRessource* LigneDeLaPlace(TGrilleZoom& g, std::int64_t place) {
  for (int i = 0; i < g.NombreLignes(); ++i) {
    const TLigneBlocs& l = g.Ligne(i);
    // The end of a row is excluded: a row starting at place 49 with 48 places holds 49 to 96, and
    // 97 belongs to the next one.
    if (place >= l.PremierePlace() && place < l.PremierePlace() + l.NombrePlaces()) return &g.Ligne(i);
  }
  return nullptr;
}

// The grid's ghost and current blocks put back on the course as they stood:
// the ghost block at its place and week kind, the current block at its
// place (the course's own when it had none), each with its visibility, in
// front of the course blocks.
void RemettreBlocs(TGrilleZoom& g, std::uint32_t cours, const TBlocNote& fantome,
                   const TBlocNote& courant) {
  if (TBloc* b = g.BlocFantome()) {
    // Emptied first, so that the block carries this course alone and not the ones it held before.
    b->ViderCours();
    // A place that no row holds leaves the block on the row it already has.
    if (TZemJourneeRessource* ligne = LigneDeLaPlace(g, fantome.Place)) b->Ligne = ligne;
    b->AjouterCours(cours);
    b->DefinirPlace(fantome.Place);
    b->DefinirEtat(fantome.Semaine);
    b->Positionner();
    b->DefinirVisible(fantome.Visible);
    if (b->Vue()) b->Vue()->AuPremierPlan();
  }
  if (TBloc* b = g.BlocCourant()) {
    b->ViderCours();
    b->AjouterCours(cours);
    // Read after AjouterCours, since it is adding the course that gives the block the place used
    // when none was noted.
    const std::uint32_t place = courant.Place != 0 ? courant.Place : b->Place;
    if (TZemJourneeRessource* ligne = LigneDeLaPlace(g, place)) b->Ligne = ligne;
    b->DefinirPlace(place);
    // The provisional place must agree with the real one: PeindrePied weighs a visible current
    // block at its provisional place, and an old value would put its weight under the wrong day.
    b->Forme.PlaceProvisoire = place;
    b->Positionner();
    b->DefinirVisible(courant.Visible);
    if (b->Vue()) {
      b->Vue()->AuPremierPlan();
      // Its strip of course buttons.
      b->Vue()->Repeindre();
    }
  }
}

// The list kind that lists a resource kind: groups 5, classes 3, rooms 6,
// teachers otherwise.
std::uint8_t ListeDuGenre(std::uint8_t genre) {
  switch (genre) {
    case WinRelationCoursRessource::Groupe: return 5;
    case WinRelationCoursRessource::Classe: return 3;
    case WinRelationCoursRessource::Salle: return 6;
    // A part of a class ends here too, having no list of its own among these.
    default: return 2;
  }
}

// Kind 7 is left out on purpose of this range; the code that also accepts it tests for it
// separately.
bool EstListeDeRessources(std::uint8_t liste) { return liste >= 2 && liste <= 6; }

}  // namespace

// ---------------------------------------------------------------------------

TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(QWidget* parent, int numero)
    : QWidget(parent), Numero(numero) {
  setObjectName(QStringLiteral("GrilleZoomAvecLabel%1").arg(numero));
  titre_ = new QLabel(this);
  titre_->setAlignment(Qt::AlignCenter);
  titre_->setAutoFillBackground(true);
  // A child of the title, so its position is counted from the title's corner and it moves with it.
  bascule_ = new QToolButton(titre_);
  bascule_->setAutoRaise(true);
  bascule_->hide();
  connect(bascule_, &QToolButton::clicked, this, [this] { BasculerCours(); });
  const char* cles[] = {"WinGrLabEmploiDuTemps", "WinGrLabDiagnostic"};
  // The second button, index 1, is the diagnostic one; its click puts the grid in that mode and
  // the first button's click takes it out.
  for (std::size_t i = 0; i < boutons_.size(); ++i) {
    QRadioButton* b = new QRadioButton(VersQString(Traduction::Traduire(cles[i])), titre_);
    b->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    b->hide();
    const bool diagnostic = i == 1;
    connect(b, &QRadioButton::clicked, this, [this, diagnostic] {
      grille_->SetModeAffichageDiagnosticEchec(diagnostic);
      ActualiserTitre();
    });
    boutons_[i] = b;
  }
  grille_ = new TGrilleZoom(this);
  grille_->DefinirFiltrageRessourcesLiees(true);
  // Paired with RetirerGrilleOuverte in the destructor: the list of open grids must not keep a
  // grid that is gone.
  WinGrill::AjouterGrilleOuverte(grille_);
  // The grid sizes its columns once resized: the footers follow them.
  grille_->installEventFilter(this);
  if (grille_->PanneauCellules()) grille_->PanneauCellules()->installEventFilter(this);
  panelPieds_ = new QWidget(this);
  panelPieds_->setAutoFillBackground(true);
  panelPieds_->setStyleSheet(QStringLiteral("background: %1;").arg(Couleur(clBtnFace)));
  panelPieds_->hide();
  for (std::size_t i = 0; i < pieds_.size(); ++i) {
    auto* pied = new TPied(panelPieds_);
    // The callback is looked up at each painting and not copied here, so the owner can set it
    // after the widget is built, as Entrer does.
    pied->Peindre = [this, i](const QRect& r, QPainter& peintre) {
      if (SurAfficherPiedDeColonne)
        SurAfficherPiedDeColonne(*this, static_cast<int>(i), r, peintre);
    };
    pied->hide();
    pieds_[i] = pied;
  }
  choix_ = new TXeChoixPeriodes(this);
  choix_->Libelle = Traduction::Traduire("WinGrLabAnnee");
  choix_->hide();
  using S = TypeDomaineHebdomadaire;
  // The weeks come by reference: ChoisirPeriode writes back into them the weeks the grid really
  // took, which may differ from those picked.
  choix_->SurSelectionPeriode = [this](TXeChoixPeriodes&, int rang, S& semaines) {
    ChoisirPeriode(rang, semaines);
  };
  // The chooser itself is asked whether a text fits in the width of these weeks, so the name
  // depends on the room its segment has.
  choix_->SurAccederNomPeriode = [](TXeChoixPeriodes& c, int rang, const S& semaines,
                                    std::string& texte) {
    texte = BarrePeriodes::NomSegment(rang, semaines, [&](const std::string& t) {
      return c.TexteTientDansSemaines(t, semaines);
    });
  };
  choix_->SurAccederInfoFantome = [](TXeChoixPeriodes&, int rang, const S& semaines,
                                     std::string& texte) {
    texte = BarrePeriodes::InfoSegment(rang, semaines);
  };
  choix_->SurAccederCouleurPeriode = [](TXeChoixPeriodes&, int rang, const S& semaines) {
    return static_cast<TColor>(BarrePeriodes::CouleurSegment(rang, semaines));
  };
  // Gives the title its first colour; the widget does not look selected until the display says so.
  DefinirSelection(false);
}

// The grid still exists here: Qt deletes the child widgets after this body has run, so the list
// receives a valid pointer.
TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel() { WinGrill::RetirerGrilleOuverte(grille_); }

// Only the look changes. Which grid is the current one is kept by the display in GrilleCourante,
// and the two must be set together.
void TGrilleZoomAvecLabel::DefinirSelection(bool valeur) {
  selectionnee_ = valeur;
  titre_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; font-weight: bold; }")
                            .arg(Couleur(valeur ? CouleurTitreSelectionne : CouleurTitre)));
}

void TGrilleZoomAvecLabel::DefinirGenre(std::uint8_t genre) {
  grille_->DefinirGenre(genre);
  ActualiserTitre();
}

// The kind must be set before this call, because the title, the toggle, the chooser and the
// footers are all worked out from the kind and the number together. Resource 0 also resets the
// kind to none, so an empty grid keeps no trace of what it showed.
void TGrilleZoomAvecLabel::ChangerObjet(std::uint32_t ressource) {
  if (ressource == 0) grille_->DefinirGenre(WinMulti::AffichageAucun);
  grille_->DefinirRessource(ressource);
  ActualiserTitre();
  ActualiserBascule();
  ActualiserPeriodes();
  ActualiserPied();
}

// Does not touch the title or the footers: a caller that needs the footers shown or hidden again
// calls ActualiserPied as well, as the display's refresh does.
void TGrilleZoomAvecLabel::Actualiser() {
  ActualiserBascule();
  ActualiserPeriodes();
  grille_->ActualiserLignes();
}

// Empty while the grid shows courses that failed, since the two radio buttons then stand in for
// the label's text.
std::string TGrilleZoomAvecLabel::Titre() const { return DepuisQString(titre_->text()); }

// Columns count from 0; a column outside the footers gives null instead of reading past the array.
QWidget* TGrilleZoomAvecLabel::PiedDeColonne(int colonne) const {
  return colonne >= 0 && colonne < static_cast<int>(pieds_.size())
             ? pieds_[static_cast<std::size_t>(colonne)]
             : nullptr;
}

void TGrilleZoomAvecLabel::ActualiserTitre() {
  const std::string nom = NomRessource(grille_->Genre(), grille_->RessourceAffichee());
  const std::string texte = nom.empty() ? Traduction::Traduire("FicGZoomGrilleVide") : nom;
  if (grille_->ModeAffichageCoursEnEchec()) {
    // The two choices take the title's place.
    titre_->setText({});
    // Only the first button carries the resource's name: "6A" gives "6A - Emploi du temps". Its
    // width changes with the name, hence the new layout at the end, which moves the second button
    // along.
    boutons_[0]->setText(VersQString(texte + " - " + Traduction::Traduire("WinGrLabEmploiDuTemps")));
  } else {
    titre_->setText(VersQString(texte));
  }
  ActualiserBascule();
  Disposer();
}

void TGrilleZoomAvecLabel::ActualiserBascule() {
  const GrilleAvecLabel::TBascule b =
      GrilleAvecLabel::Bascule(grille_->Genre(), grille_->ModeAffichageDiagnosticEchec());
  // The toggle needs both a kind that has one and a resource; an empty grid never shows it.
  const bool montrer = b.Active && grille_->RessourceAffichee() != 0;
  bascule_->setVisible(montrer);
  if (!montrer) return;
  // Filled: every course shown; hollow: the grid's own courses alone.
  bascule_->setText(QChar(std::string_view(b.Image) == "AfficherCoursTous" ? 0x25A0 : 0x25A1));
  bascule_->setObjectName(VersQString(b.Image));
  bascule_->setToolTip(VersQString(Traduction::Traduire(b.Bulle)));
}

void TGrilleZoomAvecLabel::BasculerCours() {
  // A false answer means that nothing was switched, so neither the lists nor the grid are
  // refreshed.
  if (!GrilleAvecLabel::BasculerCours(grille_->Genre(), grille_->RessourceAffichee())) return;
  ActualiserBascule();
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  grille_->ActualiserLignes();
}

// The argument only shows or hides the two choices; which one is checked comes from the grid's own
// mode. Setting the check from code does not emit clicked, so the grid's mode is not set again
// from here.
void TGrilleZoomAvecLabel::AfficherModeEchec(bool valeur) {
  const bool diagnostic = grille_->ModeAffichageDiagnosticEchec();
  boutons_[0]->setChecked(!diagnostic);
  // The two buttons exclude each other, and Qt refuses to uncheck the one that is checked. When
  // the mode turns to diagnostic it is this line that frees the first button.
  boutons_[1]->setChecked(diagnostic);
  for (QRadioButton* b : boutons_) b->setVisible(valeur);
  ActualiserTitre();
}

// The height of the footers is taken from the grid, so showing or hiding them calls for a new
// layout.
void TGrilleZoomAvecLabel::ActualiserPied() {
  panelPieds_->setVisible(
      GrilleAvecLabel::PiedsVisibles(grille_->Genre(), grille_->RessourceAffichee()));
  Disposer();
}

void TGrilleZoomAvecLabel::RedessinerLibelles() {
  // isVisibleTo asks whether the panel is shown within this widget, and stays true while the
  // window itself is not yet on screen. The footers are then painted later by Qt, not during this
  // call.
  if (!SurAfficherPiedDeColonne || !panelPieds_->isVisibleTo(this)) return;
  for (QWidget* p : pieds_) p->update();
}

void TGrilleZoomAvecLabel::ActualiserPeriodes() {
  // Compared at the end with the new state: the chooser takes its height from the grid, so the
  // widget is laid out again when it appears or disappears.
  const bool avant = choix_->isVisibleTo(this);
  const std::uint32_t ressource = grille_->RessourceAffichee();
  // Four conditions: the display lets grids choose their own weeks, the grid has a kind, it has a
  // resource, and that resource still has a name. One that has lost its name gets no chooser.
  const bool montrer = ChoixDomaineDansGrille && ChoixDomaineDansGrille() &&
                       grille_->Genre() != WinMulti::AffichageAucun && ressource != 0 &&
                       !NomRessource(grille_->Genre(), ressource).empty();
  if (montrer) {
    const BarrePeriodes::TContenu contenu = BarrePeriodes::Remplir();
    const int n = static_cast<int>(contenu.Rangees.size());
    choix_->SetNombreCalendrier(n);
    choix_->SetPremierJour(contenu.PremierJour);
    choix_->SetDernierJour(contenu.DernierJour);
    const TypeDomaineHebdomadaire& semaines = grille_->Semaines();
    // The grid is on a period of its own only when it has a calendar and its weeks are not the
    // whole year; otherwise no row is singled out.
    const bool unePeriode = grille_->Calendrier() != 0 && semaines != WinPeriode::AnneeComplete;
    const auto rangGrille = unePeriode ? static_cast<int>(WinCalendrier::RangCalendrier(
                                             grille_->Calendrier()))
                                       : 0;
    for (int rang = 1; rang <= n; ++rang) {
      // The chooser counts its rows from 1, the content from 0: row 1 reads Rangees[0].
      const BarrePeriodes::TRangee& r = contenu.Rangees[static_cast<std::size_t>(rang - 1)];
      // Emptied before its periods are added, or they would pile up at each refresh.
      choix_->ViderCalendrier(rang);
      for (const BarrePeriodes::TSegment& p : r.Periodes) choix_->AjouterPeriode(rang, p.Semaines);
      // With three calendars and the grid on weeks of the second, row 2 shows those weeks and rows
      // 1 and 3 none. For a grid on the whole year, the three rows all show the whole year.
      choix_->SetSemainesCalendrier(
          rang, !unePeriode ? WinPeriode::AnneeComplete
                            : (rang == rangGrille ? semaines : TypeDomaineHebdomadaire{}));
      choix_->SetSemainesCouvertes(rang, r.Couvertes);
    }
    choix_->SetSelectionne(unePeriode);
  }
  choix_->setVisible(montrer);
  choix_->setEnabled(montrer);
  if (avant != montrer) Disposer();
  choix_->update();
}

void TGrilleZoomAvecLabel::ChoisirPeriode(int rang, TypeDomaineHebdomadaire& semaines) {
  // Starts from what the grid has now, with no period. GrilleAvecLabel::ChoisirPeriode fills it
  // in, and its answer tells whether the grid takes the result.
  GrilleAvecLabel::TDomaineGrille d{grille_->Calendrier(), grille_->Semaines(), 0};
  if (GrilleAvecLabel::ChoisirPeriode(rang, semaines, grille_->Genre(), d)) {
    // Calendar and weeks go together: ActualiserPeriodes finds the row to mark from the calendar
    // and what to mark in it from the weeks.
    grille_->DefinirCalendrier(d.Calendrier);
    grille_->DefinirSemaines(d.Semaines);
    // The grid that follows the program's period makes its choice the
    // program's (the bar and every display brought up to date with it).
    if (SuitPeriodeCourante && d.Periode != 0 && d.Periode != WinDomaine::PeriodeSelectionnee)
      d.Semaines = BarrePeriodes::ChoisirPeriode(rang, semaines);
    // Handed back to the chooser through the reference, after the program's period has had its say
    // on the weeks.
    semaines = d.Semaines;
  }
  // Run for a refused choice too: the chooser is filled again from the grid and so returns to what
  // the grid really shows.
  Actualiser();
}

// Stacks title, grid, footers and chooser from top to bottom. The title, the footers and the
// chooser have set heights and the grid takes what is left, so it is the one that shrinks when the
// others appear.
void TGrilleZoomAvecLabel::Disposer() {
  const int w = width(), h = height();
  titre_->setGeometry(0, 0, w, HauteurTitre);
  boutons_[0]->setGeometry(5, 1, 150, HauteurTitre - 4);
  // Replaces the width of 150 given above by what the text needs; the second button is then placed
  // 5 pixels after the real end of the first.
  boutons_[0]->adjustSize();
  boutons_[1]->setGeometry(boutons_[0]->x() + boutons_[0]->width() + 5, 1, 200, HauteurTitre - 4);
  bascule_->setGeometry(w - HauteurTitre - 2, 1, HauteurTitre - 2, HauteurTitre - 2);
  const bool avecChoix = choix_->isVisibleTo(this);
  // 20 pixels per calendar and at least one row: 2 calendars take 40, and 43 with the gap of 3.
  const int hauteurChoix = avecChoix ? 20 * std::max(choix_->NombreCalendrier(), 1) : 0;
  const bool avecPieds = panelPieds_->isVisibleTo(this);
  const int hauteurPieds = avecPieds ? HauteurPieds : 0;
  // Held at 0 when the widget is too low for its fixed parts; a negative height would put the
  // footers above the grid's own top.
  const int hauteurGrille =
      std::max(h - HauteurTitre - (avecChoix ? hauteurChoix + 3 : 0) - hauteurPieds - 3, 0);
  grille_->setGeometry(0, HauteurTitre + 3, w, hauteurGrille);
  // QRect's bottom is the last row inside the rectangle, hence the + 1 to start just below it.
  panelPieds_->setGeometry(0, grille_->geometry().bottom() + 1, w, hauteurPieds);
  choix_->setGeometry(5, panelPieds_->geometry().bottom() + 1, w - 10, hauteurChoix);
  DisposerPieds();
}

void TGrilleZoomAvecLabel::DisposerPieds() {
  // The footers stand under the day columns of the worked days in order.
  const bool avecPieds = panelPieds_->isVisibleTo(this);
  const QWidget* cellules = grille_->PanneauCellules();
  // The cells start to the right of the grid's own left edge, so their position is asked for. The
  // footers' panel lies at x = 0 of this widget, which lets the same x serve inside it.
  int x = cellules ? cellules->mapTo(this, QPoint(0, 0)).x() : 0;
  const int jours = grille_->ColCount();
  for (std::size_t i = 0; i < pieds_.size(); ++i) {
    QWidget* pied = pieds_[i];
    const bool visible = avecPieds && static_cast<int>(i) < jours;
    // With cells starting at 40 and columns 90 wide, the footers stand at 40, 130, 220 and so on.
    // Those beyond the grid's last column get no width and are hidden.
    pied->setGeometry(x, 0, visible ? grille_->ColWidth() : 0, HauteurPieds);
    pied->setVisible(visible);
    if (visible) x += grille_->ColWidth();
  }
}

void TGrilleZoomAvecLabel::resizeEvent(QResizeEvent*) {
  Disposer();
  RedessinerLibelles();
}

// Only watches: the events go on to their receivers. The width test in the second branch keeps
// ordinary repaints of the cells from placing the footers again each time.
bool TGrilleZoomAvecLabel::eventFilter(QObject* objet, QEvent* e) {
  if (objet == grille_ && e->type() == QEvent::Resize) {
    DisposerPieds();
    RedessinerLibelles();
  } else if (objet == grille_->PanneauCellules() && e->type() == QEvent::Paint &&
             pieds_[0]->isVisibleTo(this) && pieds_[0]->width() != grille_->ColWidth()) {
    // The columns are sized as the cells are painted.
    DisposerPieds();
  }
  return QWidget::eventFilter(objet, e);
}

// A press on the title arrives here as well, because a plain label lets it through to its parent.
// Entrer sets OnClick to make this grid the current one.
void TGrilleZoomAvecLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && OnClick) OnClick(*this);
}

// ---------------------------------------------------------------------------

TFicheAffGrilleZoom::TFicheAffGrilleZoom(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicAffGrilleZoom::FicheAffGrilleZoom);
  // The controls hang on this panel and not on the form, because the panel is what the main window
  // is lent. Sizes, visibility and layout are therefore read from the panel.
  PanelGrilleZoom = new QWidget(this);
  PanelGrilleZoom->setObjectName(QStringLiteral("PanelGrilleZoom"));
  DefinirPanneauPrincipal(PanelGrilleZoom);
  ChoixZoom = new QComboBox(PanelGrilleZoom);
  ChoixZoom->addItem(VersQString(Traduction::Traduire("FicGZoom1Zem")));
  // An entry's index is the number of grids less one, the same count as Z::IndiceZoom: index 0 is
  // one grid, index 2 is "3 grilles".
  for (int n = 2; n <= Z::NombreGrilles; ++n)
    ChoixZoom->addItem(QString::number(n) + VersQString(Traduction::Traduire("FicGZoom2Zem")));
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  // activated comes from the user's choice alone, so the setCurrentIndex calls made by the
  // refreshes do not start a zoom change.
  connect(ChoixZoom, &QComboBox::activated, this, [this](int i) {
    const QScreen* ecran = window()->screen();
    ChoixZoomChange(i, ecran ? ecran->size().width() : 0);
  });
  BtnChoisirDomaineDansZEM = new QPushButton(PanelGrilleZoom);
  BtnChoisirDomaineDansZEM->setObjectName(QStringLiteral("BtnChoisirDomaineDansZEM"));
  BtnChoisirDomaineDansZEM->hide();
  connect(BtnChoisirDomaineDansZEM, &QPushButton::clicked, this,
          [this] { SetChoixDomaineDansGrille(!choixDomaine_); });
  BtnCoursNonPlaces = new TXebsSkinButton(PanelGrilleZoom);
  BtnCoursNonPlaces->setObjectName(QStringLiteral("BtnCoursNonPlaces"));
  BtnCoursNonPlaces->SetCaption(Traduction::Traduire("FicGZoomCoursNonPlaces"));
  BtnCoursNonPlaces->resize(130, HauteurBoutons - 4);
  BtnCoursNonPlaces->hide();
  BtnCoursNonPlaces->setEnabled(false);
  connect(BtnCoursNonPlaces, &QAbstractButton::clicked, this, [this] { BtnCoursNonPlacesClick(); });
  BtnOptimiser = new TXebsSkinButton(PanelGrilleZoom);
  BtnOptimiser->setObjectName(QStringLiteral("BtnOptimiser"));
  BtnOptimiser->SetCaption(Traduction::Traduire("FicGZoomBtnOptimiser"));
  BtnOptimiser->resize(100, HauteurBoutons - 4);
  BtnOptimiser->hide();
  connect(BtnOptimiser, &QAbstractButton::clicked, this, [this] { BtnOptimiserClick(); });
  BtnCoursGenants = new TXebsSkinButton(PanelGrilleZoom);
  BtnCoursGenants->setObjectName(QStringLiteral("BtnCoursGenants"));
  BtnCoursGenants->SetCaption(Traduction::Traduire("FicGZoomBtnCoursgenants"));
  BtnCoursGenants->resize(185, HauteurBoutons - 4);
  BtnCoursGenants->setEnabled(false);
  connect(BtnCoursGenants, &QAbstractButton::clicked, this, [this] { BtnCoursGenantsClick(); });
  // A new size of the panel comes to eventFilter, which lays out the buttons and the grids.
  PanelGrilleZoom->installEventFilter(this);
  resize(800, 600);
}

void TFicheAffGrilleZoom::MettreAJourBoutonCoursNonPlaces() {
  // This button and the optimising one look at the first grid only, and both are hidden as soon as
  // a second grid is shown.
  const TGrilleZoom* g = Grilles[0] ? Grilles[0]->Grille() : nullptr;
  const bool visible = WinAffichage::GenreListeCourante() == 7 && Z::IndiceZoom == 0 && g &&
                       g->RessourceAffichee() != 0;
  BtnCoursNonPlaces->setVisible(visible);
  if (!visible) {
    // Disabled as well as hidden, so that it does not come back enabled on the strength of an
    // earlier resource.
    BtnCoursNonPlaces->setEnabled(false);
    return;
  }
  // The period of the period bar, the whole year when none is chosen.
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee != 0
                                    ? WinDomaine::PeriodeSelectionnee
                                    : WinPeriode::NumeroPeriodeAnneeComplete();
  BtnCoursNonPlaces->setEnabled(WinRessourceLibre::RessourceACoursNonPlaceDansPeriode(
      WinMulti::GenreDeLAffichage(g->Genre()), g->RessourceAffichee(), periode));
}

void TFicheAffGrilleZoom::BtnCoursNonPlacesClick() {
  const TGrilleZoom* g = Grilles[0] ? Grilles[0]->Grille() : nullptr;
  if (!g || g->RessourceAffichee() == 0) return;
  // A swap in progress is ended before the modal window opens on the same courses.
  FicPermutationCours::TerminerPermutation(true, true);
  const std::uint8_t genre = WinMulti::GenreDeLAffichage(g->Genre());
  const std::uint32_t ressource = g->RessourceAffichee();
  FicCrsNP::AfficherModal(genre, ressource);
  // Finds the first grid again instead of reusing g, which may no longer exist if the display was
  // left while the window was open.
  MettreAJourBoutonCoursNonPlaces();
}

void TFicheAffGrilleZoom::MettreAJourBoutonOptimiser() {
  const TGrilleZoom* g = Grilles[0] ? Grilles[0]->Grille() : nullptr;
  const std::uint8_t genre = g ? WinMulti::GenreDeLAffichage(g->Genre()) : 0;
  // Only a teacher or a class can be optimised; for another kind the button disappears instead of
  // being greyed.
  const bool visible = Z::IndiceZoom == 0 && g && g->RessourceAffichee() != 0 &&
                       (genre == WinRelationCoursRessource::Professeur ||
                        genre == WinRelationCoursRessource::Classe);
  BtnOptimiser->setVisible(visible);
  // A base opened for consultation keeps the button visible but disabled, and the courses are then
  // not counted.
  bool actif = visible && !WinFichier::EnConsultation();
  if (actif) {
    int places = 0;
    for (const std::uint32_t c :
         FicMinOp::CoursDeRessource(genre, g->RessourceAffichee(), g->Semaines())) {
      const std::uint8_t etat = WinCours::Unite().Valeur(c, &TCours::Etat);
      if (etat == WinCours::Impose || etat == WinCours::ToujoursPose || etat == WinCours::Pose)
        ++places;
    }
    // There must be at least two placed courses in the grid's weeks: with 1 placed course out of 5
    // the button is greyed, with 2 it works.
    actif = places >= 2;
  }
  BtnOptimiser->setEnabled(actif);
}

void TFicheAffGrilleZoom::BtnOptimiserClick() {
  const TGrilleZoom* g = Grilles[0] ? Grilles[0]->Grille() : nullptr;
  if (!g || g->RessourceAffichee() == 0) return;
  FicPermutationCours::TerminerPermutation(true, true);
  // The window receives the grid's own weeks, the same ones the button's count was made on, and
  // the panel's rectangle in screen coordinates.
  FicMinOp::AfficherModal(WinMulti::GenreDeLAffichage(g->Genre()), g->RessourceAffichee(),
                          g->Semaines(),
                          QRect(PanelGrilleZoom->mapToGlobal(QPoint(0, 0)), PanelGrilleZoom->size()));
  MettreAJourBoutonOptimiser();
}

// The first grid, in slot order, with a current block on show. A grid in swap mode is passed over,
// and with no grid left the button is disabled.
TGrilleZoom* TFicheAffGrilleZoom::GrilleDesCoursGenants() const {
  for (TGrilleZoomAvecLabel* g : Grilles) {
    TGrilleZoom* grille = g ? g->Grille() : nullptr;
    const TBloc* courant = grille ? grille->BlocCourant() : nullptr;
    if (courant && courant->EstVisible() && !grille->ModeAffichageCoursPermutables())
      return grille;
  }
  return nullptr;
}

void TFicheAffGrilleZoom::MettreAJourBoutonCoursGenants() {
  // One grid showing courses in the way is enough to change the caption of the button, which
  // serves all the grids.
  bool montres = false;
  for (const TGrilleZoomAvecLabel* g : Grilles)
    montres = montres || (g && WinGrill::CoursGenantsDisponibles(*g->Grille()));
  const std::string legende = WinGrill::LegendeCoursGenants(montres);
  BtnCoursGenants->SetCaption(legende);
  BtnCoursGenants->setVisible(true);
  BtnCoursGenants->setEnabled(GrilleDesCoursGenants() != nullptr);
  // The menu's item of the courses in the way reads the same caption.
  WinAffichage::EtatAffichages.LegendeCoursGenants = legende;
}

void TFicheAffGrilleZoom::BtnCoursGenantsClick() {
  if (TGrilleZoom* g = GrilleDesCoursGenants()) WinGrill::BasculerCoursGenants(*g);
  // Run even when no grid was found, so that caption and state match the grids again after the
  // click.
  MettreAJourBoutonCoursGenants();
}

void TFicheAffGrilleZoom::SuivreBlocsCourants() {
  for (TGrilleZoomAvecLabel* g : Grilles) {
    if (!g) continue;
    const TBloc* courant = g->Grille()->BlocCourant();
    // Only the shapes of the current blocks are watched, which lets eventFilter take any show or
    // hide coming from another object as theirs. Installing the same filter twice on a shape is
    // harmless in Qt: it is still called once.
    for (TBlocShape* forme : g->Grille()->PanneauCellules()->findChildren<TBlocShape*>())
      if (forme->Bloc() == courant) forme->installEventFilter(this);
  }
}

TFicheAffGrilleZoom::~TFicheAffGrilleZoom() {
  // Keeps what the grids show even when the display is destroyed without having been left. After
  // an earlier Sortir the slots are null and are skipped, so the saved values stay as they are.
  Sortir();
  // Cleared only if it still points here: another display may have taken the pointer since.
  if (FicAffGrilleZoom::FicheAffGrilleZoom == this) FicAffGrilleZoom::FicheAffGrilleZoom = nullptr;
}

void TFicheAffGrilleZoom::Entrer() {
  WinGrill::Affichages.GrilleZoomActive = true;
  // The grids work on the program's course selection unless given another.
  TSelectionCours* selection = Selection ? Selection : &WinRubri::SelectionCourante();
  for (int i = 0; i < Z::NombreGrilles; ++i) {
    // A slot already filled is kept, so entering twice neither doubles the grids nor loses what
    // they show.
    if (Grilles[static_cast<std::size_t>(i)]) continue;
    auto* g = new TGrilleZoomAvecLabel(PanelGrilleZoom, i + 1);
    g->Grille()->Selection = selection;
    g->Grille()->DefinirSemaines(WinDomaine::SemainesSelectionnees);
    g->OnClick = [this](TGrilleZoomAvecLabel& s) { SelectionnerGrilleCourante(s); };
    // Asked each time the chooser is refreshed, so switching the mode needs no new wiring of the
    // grids.
    g->ChoixDomaineDansGrille = [this] { return choixDomaine_; };
    g->SurAfficherPiedDeColonne = [this](TGrilleZoomAvecLabel& s, int colonne, const QRect& r,
                                         QPainter& p) { PeindrePied(s, colonne, r, p); };
    // The button's caption depends on all the grids together, so one handler serves the three
    // signals of each of them.
    const auto bouton = [this](TModeleGrilleZoom&) { MettreAJourBoutonCoursGenants(); };
    g->Grille()->SurCoursGenantsAffiches = bouton;
    g->Grille()->SurCoursGenantsMasques = bouton;
    g->Grille()->SurVueCoursChange = bouton;
    // A course placed, moved or taken off in any grid may change what the
    // first grid's resource leaves to optimise.
    g->Grille()->SurCoursActualises = [this](TModeleGrilleZoom&) { MettreAJourBoutonOptimiser(); };
    // An Alt-click on a course searches the courses it could swap with.
    g->Grille()->RechercheParClic = true;
    // A grid entering or leaving the swap mode, or changing the courses of
    // the swap, takes the display's other grids with it.
    g->Grille()->SurChangementModePermutation = [this](TModeleGrilleZoom&, bool valeur) {
      for (TGrilleZoomAvecLabel* autre : Grilles)
        if (autre) autre->Grille()->SetModeAffichageCoursPermutables(valeur);
    };
    // Only the grids holding another course are set, so that the same number does not go round
    // them again. If grid 1 takes course 7, grid 2 is given 7, and grid 1 is then skipped because
    // it has it already.
    g->Grille()->SurChangementCoursSource = [this](TModeleGrilleZoom&, std::uint32_t cours) {
      for (TGrilleZoomAvecLabel* autre : Grilles)
        if (autre && autre->Grille()->NumeroCoursSourcePermutation() != cours)
          autre->Grille()->SetNumeroCoursSourcePermutation(cours);
    };
    g->Grille()->SurChangementCoursCible = [this](TModeleGrilleZoom&, std::uint32_t cours) {
      for (TGrilleZoomAvecLabel* autre : Grilles)
        if (autre && autre->Grille()->NumeroCoursCiblePermutation() != cours)
          autre->Grille()->SetNumeroCoursCiblePermutation(cours);
    };
    // Kind first: ChangerObjet works out the title from it, and resets it to none when the saved
    // resource is 0.
    g->DefinirGenre(Z::Sauvees.Genres[static_cast<std::size_t>(i)]);
    g->ChangerObjet(Z::Sauvees.Ressources[static_cast<std::size_t>(i)]);
    // The slot is filled last. Callbacks raised while the grid is being set up find it null and
    // pass it over.
    Grilles[static_cast<std::size_t>(i)] = g;
  }
  // Needs the grids' current blocks to exist, so it comes after the loop.
  SuivreBlocsCourants();
  Actualiser(0);
}

void TFicheAffGrilleZoom::Sortir() {
  // Cancels a refresh still waiting: its timer finds the flag down and does nothing.
  differee_ = false;
  // The choice of weeks grid by grid does not outlive the display; the next entry starts again on
  // the program's common weeks.
  choixDomaine_ = false;
  for (int i = 0; i < Z::NombreGrilles; ++i) {
    TGrilleZoomAvecLabel*& g = Grilles[static_cast<std::size_t>(i)];
    if (!g) continue;
    // Read before the grid is deleted; Entrer gives the same pair back to the grid of the same
    // slot.
    Z::Sauvees.Genres[static_cast<std::size_t>(i)] = g->Grille()->Genre();
    Z::Sauvees.Ressources[static_cast<std::size_t>(i)] = g->Grille()->RessourceAffichee();
    // Out of the array first: its blocks, hidden as they go, ask the button again.
    TGrilleZoomAvecLabel* ancienne = g;
    g = nullptr;
    delete ancienne;
  }
  WinGrill::Affichages.GrilleZoomActive = false;
}

void TFicheAffGrilleZoom::Actualiser(std::int32_t mode) {
  // The first slot answers for all: once Entrer is done they are all filled, which is why the
  // loops below do not test them one by one.
  if (!Grilles[0]) return;
  // Under a block's own handler the rows are not built again now.
  if (WinGrill::SourisSurBloc > 0) {
    // Requests arriving during the wait are merged into the first one, and it is the first one's
    // mode that is used.
    if (differee_) return;
    differee_ = true;
    QTimer::singleShot(0, this, [this, mode] {
      // The flag is down if the display was left or refreshed directly in the meantime, and the
      // delayed refresh then has nothing to do. If the display itself is destroyed, Qt drops the
      // call.
      if (!differee_) return;
      differee_ = false;
      Actualiser(mode);
    });
    return;
  }
  // A refresh made now stands for the one that was waiting.
  differee_ = false;
  // The first grid follows the main window's current resource.
  // A student designated in a students' list under the list shows in the
  // current grid instead, until he is no longer designated.
  TGrilleZoomAvecLabel& premiere = *Grilles[0];
  // GrilleCourante counts from 1 and the slots from 0. The clamp makes a number out of range
  // usable: 0 becomes 1, hence slot 0.
  TGrilleZoomAvecLabel& courante =
      *Grilles[static_cast<std::size_t>(std::clamp(GrilleCourante, 1, int(Grilles.size())) - 1)];
  if (WinAffichage::EleveDesigne != 0) {
    courante.DefinirGenre(WinMulti::AffichageEleve);
    courante.ChangerObjet(WinAffichage::EleveDesigne);
  }
  // When the designated student occupies the first grid, the current resource must not replace him
  // there. With the student in grid 2, grid 1 goes on following the current resource.
  if (WinAffichage::NumeroRessourceCourante != 0 &&
      (WinAffichage::EleveDesigne == 0 || &courante != &premiere)) {
    premiere.DefinirGenre(WinMulti::AffichageDuGenre(
        static_cast<std::uint8_t>(WinAffichage::GenreRessourceCourante)));
    premiere.ChangerObjet(WinAffichage::NumeroRessourceCourante);
  }
  // Before the loop that builds the rows, which have to be made for the right weeks.
  AppliquerDomaines();
  for (TGrilleZoomAvecLabel* g : Grilles) {
    g->Actualiser();
    g->ActualiserPied();
  }
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  // After the resources are set: the buttons' state and place depend on what the first grid shows.
  Disposer();
  // The course sheet over the grids tells the day, time and free places of
  // the courses as the grids now show them (after a calculation, "Tout
  // placer" or a placement by hand).
  if (WinRubri::Fiche.Rafraichir) WinRubri::Fiche.Rafraichir();
}

// Brings the panel, the focus and the buttons back without building the grids' rows again.
void TFicheAffGrilleZoom::ReafficherGrilles() {
  if (!Grilles[0]) return;
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  PanelGrilleZoom->setVisible(true);
  Grilles[0]->setVisible(true);
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (EstListeDeRessources(liste) || liste == 7) {
    Grilles[0]->Grille()->setFocus();
    // The course sheet hidden comes back on the selection.
    int x = 0, y = 0;
    // Coin answers whether the sheet is on screen, and the position it fills in is not used here.
    // A sheet already visible is left where it is.
    if (!(WinRubri::Fiche.Coin && WinRubri::Fiche.Coin(x, y)))
      WinRubri::SignalerFicheCours(Selection ? *Selection : WinRubri::SelectionCourante(), true);
  }
  MettreAJourBoutonDomaine();
  MettreAJourBoutonCoursNonPlaces();
  MettreAJourBoutonOptimiser();
  MettreAJourBoutonCoursGenants();
}

void TFicheAffGrilleZoom::AppliquerDomaines() {
  for (TGrilleZoomAvecLabel* g : Grilles) {
    TGrilleZoom& grille = *g->Grille();
    if (choixDomaine_) {
      // Each grid keeps the weeks picked in its own chooser; a grid given
      // none shows the whole year.
      if (grille.RessourceAffichee() == 0) continue;
      // A grid that never had weeks of its own would otherwise show none at all.
      if (grille.Semaines().Vide()) grille.DefinirSemaines(WinPeriode::AnneeComplete);
      // The whole year belongs to no calendar in particular; ActualiserPeriodes relies on this to
      // tell a grid on one period from the others.
      if (grille.Calendrier() != 0 && grille.Semaines() == WinPeriode::AnneeComplete)
        grille.DefinirCalendrier(0);
    } else {
      // Without a choice by grid, weeks picked earlier in a chooser are overwritten by the common
      // ones.
      grille.DefinirSemaines(WinDomaine::SemainesSelectionnees);
    }
  }
}

void TFicheAffGrilleZoom::SetChoixDomaineDansGrille(bool valeur) {
  if (valeur == choixDomaine_) return;
  // Set before the grids are touched: AppliquerDomaines and the choosers both ask for it.
  choixDomaine_ = valeur;
  // Goes over the shown grids only: with IndiceZoom at 1, slots 0 and 1. Testing the first slot
  // makes the loop do nothing while the display is not entered.
  for (int i = 0; i <= Z::IndiceZoom && Grilles[0]; ++i) {
    TGrilleZoomAvecLabel& g = *Grilles[static_cast<std::size_t>(i)];
    // The grids start from the same weeks in both directions. Turning the choice on changes
    // nothing in them at first; they part when a period is picked in one of them.
    g.Grille()->DefinirSemaines(WinDomaine::SemainesSelectionnees);
    // The first grid's chooser chooses the program's period as well.
    g.SuitPeriodeCourante = valeur && i == 0;
  }
  AppliquerDomaines();
  for (int i = 0; i <= Z::IndiceZoom && Grilles[0]; ++i)
    Grilles[static_cast<std::size_t>(i)]->Actualiser();
  MettreAJourBoutonDomaine();
  WinAffichage::TerminerSaisieEtBarrePeriodes();
}

void TFicheAffGrilleZoom::MettreAJourBoutonDomaine() {
  // Needs the calendars' file open, at least one calendar and more than one grid, since a single
  // grid has nothing to differ from.
  const bool visible = WinCalendrier::Unite().Handle() && WinCalendrier::NombreDeCalendriers() > 0 &&
                       Z::IndiceZoom != 0;
  bool ressource = false;
  for (TGrilleZoomAvecLabel* g : Grilles)
    ressource = ressource || (g && g->Grille()->RessourceAffichee() != 0);
  BtnChoisirDomaineDansZEM->setVisible(visible);
  BtnChoisirDomaineDansZEM->setEnabled(visible && ressource);
  // The caption names what a click will do, not the present state: it offers to differentiate the
  // periods while they are common, and the same period once they differ.
  if (!choixDomaine_) {
    BtnChoisirDomaineDansZEM->setText(
        VersQString(Traduction::Traduire("WinGrLabDifferencierDomaine")));
    BtnChoisirDomaineDansZEM->setToolTip({});
  } else {
    BtnChoisirDomaineDansZEM->setText(VersQString(Traduction::Traduire("WinGrLabMemeDomaine")));
    // No selected period stands for the whole year, so the tooltip has a period to name in both
    // cases.
    const std::uint32_t periode = WinDomaine::PeriodeSelectionnee != 0
                                      ? WinDomaine::PeriodeSelectionnee
                                      : WinPeriode::NumeroPeriodeAnneeComplete();
    BtnChoisirDomaineDansZEM->setToolTip(
        VersQString(Traduction::Traduire("WingrLabLaperiodeActive") + " " +
                    WinPeriode::LibellePeriode(periode)));
  }
  // The two captions differ in length, and Disposer places the button from its width, so the size
  // must be right before this returns.
  BtnChoisirDomaineDansZEM->adjustSize();
}

void TFicheAffGrilleZoom::PeindrePied(TGrilleZoomAvecLabel& grille, int colonne, const QRect& r,
                                      QPainter& peintre) {
  TGrilleZoom& g = *grille.Grille();
  grille.PanelPieds()->setToolTip(VersQString(Traduction::Traduire("FicGZoomHintPoids")));
  // The block in hand weighs at the place it is dragged to.
  std::vector<std::uint32_t> deplaces;
  std::uint8_t semaine = 0;
  std::int32_t place = 0;
  // Without a visible block the list stays empty, and the weights are asked for with no course
  // being moved.
  if (const TBloc* bloc = g.BlocCourant(); bloc && bloc->EstVisible()) {
    deplaces = bloc->ListeCours();
    semaine = bloc->Forme.SemaineProvisoire;
    place = static_cast<std::int32_t>(bloc->Forme.PlaceProvisoire);
  }
  const GrilleAvecLabel::TPoidsJour p = GrilleAvecLabel::PoidsDuPied(
      g.Genre(), g.RessourceAffichee(), colonne, g.Semaines(), deplaces, semaine, place);
  // The last zone takes the remainder of the division so that no pixel is lost: a width of 88
  // gives 29, 29 and 30.
  const int tiers = r.width() / 3;
  const QRect zones[] = {QRect(r.left(), r.top(), tiers, r.height()),
                         QRect(r.left() + tiers, r.top(), tiers, r.height()),
                         QRect(r.left() + 2 * tiers, r.top(), r.width() - 2 * tiers, r.height())};
  // Right, centre and left: the outer figures lean towards the middle one.
  const Qt::Alignment alignements[] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
  for (std::size_t i = 0; i < 3; ++i) {
    // A total over its limit is written in red, judged separately for each of the three parts of
    // the day.
    peintre.setPen(VersQColor(p.Depasses[i] ? clRed : clWindowText));
    peintre.drawText(zones[i], static_cast<int>(alignements[i] | Qt::AlignVCenter),
                     QString::number(p.Totaux[i]));
  }
}

// Places the buttons from right to left, starting at the zoom list, then the grids. Each button's
// state is refreshed just before its visibility is read, because the next one to the left takes
// the place of a hidden one.
void TFicheAffGrilleZoom::Disposer() {
  const int w = PanelGrilleZoom->width(), h = PanelGrilleZoom->height();
  ChoixZoom->adjustSize();
  ChoixZoom->move(w - ChoixZoom->width() - 10, h - HauteurBoutons / 2 - ChoixZoom->height() / 2);
  MettreAJourBoutonDomaine();
  BtnChoisirDomaineDansZEM->move(ChoixZoom->x() - BtnChoisirDomaineDansZEM->width() - 10,
                                 h - HauteurBoutons / 2 - BtnChoisirDomaineDansZEM->height() / 2);
  MettreAJourBoutonCoursNonPlaces();
  // Hidden, the button gives up its place and the next one stands beside the zoom list. The same
  // rule is applied twice more below.
  const int x = BtnChoisirDomaineDansZEM->isVisibleTo(PanelGrilleZoom) ? BtnChoisirDomaineDansZEM->x()
                                                                        : ChoixZoom->x();
  BtnCoursNonPlaces->move(x - BtnCoursNonPlaces->width() - 10,
                          h - HauteurBoutons / 2 - BtnCoursNonPlaces->height() / 2);
  MettreAJourBoutonOptimiser();
  const int xOptimiser =
      BtnCoursNonPlaces->isVisibleTo(PanelGrilleZoom) ? BtnCoursNonPlaces->x() : x;
  BtnOptimiser->move(xOptimiser - BtnOptimiser->width() - 10,
                     h - HauteurBoutons / 2 - BtnOptimiser->height() / 2);
  MettreAJourBoutonCoursGenants();
  const int xGenants = BtnOptimiser->isVisibleTo(PanelGrilleZoom) ? BtnOptimiser->x() : xOptimiser;
  BtnCoursGenants->move(xGenants - BtnCoursGenants->width() - 10,
                        h - HauteurBoutons / 2 - BtnCoursGenants->height() / 2);
  // The buttons have their place even before the first entry; only the grids need the slots
  // filled.
  if (!Grilles[0]) return;
  const Z::TDisposition d = Z::Disposer(w, h, HauteurBoutons, Z::IndiceZoom, GrilleCourante);
  // The layout answers with the current grid as well, and its answer is taken over so that the
  // highlighted title and the number used elsewhere agree.
  GrilleCourante = d.GrilleCourante;
  std::array<int, Z::NombreGrilles> hauteurs{};
  // The present minimum heights go in, and HauteursMinimales returns those that suit the zoom, the
  // places in an hour and the window's height.
  for (std::size_t i = 0; i < hauteurs.size(); ++i)
    hauteurs[i] = Grilles[i]->Grille()->MinRowHeight();
  const int places = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure;
  const bool petit = window()->height() < Z::HauteurPetitEcran;
  hauteurs = Z::HauteursMinimales(Z::IndiceZoom, places, petit, hauteurs);
  for (std::size_t i = 0; i < hauteurs.size(); ++i) {
    TGrilleZoomAvecLabel& g = *Grilles[i];
    const Z::TPlaceGrille& p = d.Grilles[i];
    // Set before the geometry, so that the grid is resized with its new minimum already known.
    g.Grille()->SetMinRowHeight(hauteurs[i]);
    g.setGeometry(p.Gauche, p.Haut, p.Largeur, p.Hauteur);
    g.DefinirSelection(p.Selectionnee);
    g.setVisible(p.Visible);
  }
}

void TFicheAffGrilleZoom::SelectionnerGrilleCourante(TGrilleZoomAvecLabel& grille) {
  // A click in the grid already current rebuilds nothing: the others are redrawn and lose their
  // current block, so that only this grid can keep one.
  if (grille.Numero == GrilleCourante) {
    for (TGrilleZoomAvecLabel* g : Grilles)
      if (g != &grille) {
        g->Grille()->RedessinerBlocs();
        g->Grille()->CacherBlocCourant();
      }
    return;
  }
  // The number is checked before it is used as an index; out of range, there is no former grid to
  // put back.
  if (GrilleCourante >= 1 && GrilleCourante <= Z::NombreGrilles) {
    TGrilleZoomAvecLabel& ancienne = *Grilles[static_cast<std::size_t>(GrilleCourante - 1)];
    ancienne.DefinirSelection(false);
    ancienne.Grille()->RedessinerBlocs();
    ancienne.Grille()->CacherBlocCourant();
  }
  GrilleCourante = grille.Numero;
  grille.DefinirSelection(true);
  // The rows of the other grids are built again, but not those of the chosen one, so a block being
  // clicked in it stays in place.
  for (TGrilleZoomAvecLabel* g : Grilles)
    if (g != &grille) g->Grille()->ActualiserLignes();
}

void TFicheAffGrilleZoom::ChoixZoomChange(int indice, int largeurEcran) {
  // Done with the old zoom still in force, so that grids about to be hidden do not keep a current
  // block.
  for (int i = 0; i <= Z::IndiceZoom && Grilles[0]; ++i)
    Grilles[static_cast<std::size_t>(i)]->Grille()->CacherBlocCourant();
  if (Z::ZoomRefuse(largeurEcran, indice)) {
    VclDialogue::AfficherMessage(true,
                                 Traduction::Traduire("FicGZoomAffichageNEstAccessibleQuen") + " " +
                                     Traduction::Traduire("FicGZoomEcran1024768"),
                                 "", gmInformation, {mdbOk});
    // The list already shows the refused entry, so it is put back on the zoom still in use.
    ChoixZoom->setCurrentIndex(Z::IndiceZoom);
    return;
  }
  Z::IndiceZoom = std::clamp(indice, 0, Z::NombreGrilles - 1);
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  // One grid shows the program's period.
  if (Z::IndiceZoom == 0) SetChoixDomaineDansGrille(false);
  Disposer();
  for (int i = 0; i <= Z::IndiceZoom && Grilles[0]; ++i) {
    Grilles[static_cast<std::size_t>(i)]->ActualiserPied();
    Grilles[static_cast<std::size_t>(i)]->RedessinerLibelles();
  }
  WinAffichage::TerminerSaisieEtBarrePeriodes();
}

// Gives the grid's number from 1, as GrilleCourante counts, and 0 when the point is on none: a
// point on the second grid gives 2.
int TFicheAffGrilleZoom::GrilleSousLePoint(const QPoint& global) const {
  // The display lends its panel to the main window: the panel tells whether
  // it is on screen.
  if (!WinGrill::Affichages.GrilleZoomActive || !PanelGrilleZoom->isVisible()) return 0;
  for (int i = 0; i <= Z::IndiceZoom && i < Z::NombreGrilles; ++i) {
    const TGrilleZoomAvecLabel* g = Grilles[static_cast<std::size_t>(i)];
    if (g && g->isVisible() && g->rect().contains(g->mapFromGlobal(global))) return i + 1;
  }
  return 0;
}

bool TFicheAffGrilleZoom::DeposerRessourceSurGrille(const QPoint& global, std::uint8_t genre,
                                                    std::uint32_t numero) {
  const int n = GrilleSousLePoint(global);
  if (n == 0) return false;
  // The grid under the point must become the current one first, because the next call shows the
  // resource in the current grid.
  if (n != GrilleCourante) SelectionnerGrilleCourante(*Grilles[static_cast<std::size_t>(n - 1)]);
  // A number of 0 shows nothing, yet the drop counts as taken and the grid stays selected.
  if (numero != 0) AfficherRessourceDansGrilleCourante(genre, numero);
  return true;
}

void TFicheAffGrilleZoom::AfficherRessourceDansGrilleCourante(std::uint8_t genre,
                                                              std::uint32_t numero) {
  // A kind that has no display is ignored before anything is hidden or changed.
  if (!Grilles[0] || WinMulti::AffichageDuGenre(genre) == WinMulti::AffichageAucun || numero == 0)
    return;
  // Held for the whole method, so that the grid aimed at stays the same if showing another tab
  // changes GrilleCourante.
  const int courante = std::clamp(GrilleCourante, 1, Z::NombreGrilles);
  // Looks the slot up at each use. Showing another tab may leave the display and delete its grids,
  // and a reference taken now would then point to a deleted one.
  const auto grille = [this, courante]() -> TGrilleZoomAvecLabel* {
    return Grilles[static_cast<std::size_t>(courante - 1)];
  };
  // The blocks of the current grid and the course sheet as they stand: the
  // sheet is hidden while the lists and grids change under it.
  const TBlocNote fantome = Noter(grille()->Grille()->BlocFantome());
  const TBlocNote bloc = Noter(grille()->Grille()->BlocCourant());
  int x = 0, y = 0;
  const bool ficheVisible = WinRubri::Fiche.Coin && WinRubri::Fiche.Coin(x, y);
  WinRubri::MasquerFicheCours();
  // The part the grid already shows as a part: its class.
  if (genre == WinRelationCoursRessource::PartieDeClasse &&
      grille()->Grille()->Genre() == WinMulti::AffichagePartie &&
      grille()->Grille()->RessourceAffichee() == numero) {
    // Showing the same part a second time climbs to its class: part 12 of class 3 becomes class 3.
    // A part with no class stays as asked.
    if (const std::uint32_t classe = WinRessource::ClassePartieDeClasse(numero); classe != 0) {
      genre = WinRelationCoursRessource::Classe;
      numero = classe;
    }
  }
  // Worked out after the change from part to class, so that it matches the kind finally shown.
  const std::uint8_t affichage = WinMulti::AffichageDuGenre(genre);
  // What the shown grids show, given back to them if the lists take it.
  std::array<std::uint8_t, Z::NombreGrilles> genres{};
  std::array<std::uint32_t, Z::NombreGrilles> ressources{};
  // IndiceZoom 1 means 2 grids shown; the clamp keeps the count within the arrays.
  const int montrees = std::clamp(Z::IndiceZoom + 1, 1, Z::NombreGrilles);
  for (int i = 0; i < montrees; ++i) {
    genres[static_cast<std::size_t>(i)] = Grilles[static_cast<std::size_t>(i)]->Grille()->Genre();
    ressources[static_cast<std::size_t>(i)] =
        Grilles[static_cast<std::size_t>(i)]->Grille()->RessourceAffichee();
  }
  // A grid given back what it already shows is left alone: showing it
  // again would drop a selected course its resource takes no part in.
  const auto rendre = [&](int premiere) {
    // Starts at slot 1 when the first grid is to keep its new resource, at slot 0 when it has to
    // be given back too.
    for (int i = premiere; i < montrees && Grilles[0]; ++i) {
      TGrilleZoomAvecLabel& g = *Grilles[static_cast<std::size_t>(i)];
      const auto k = static_cast<std::size_t>(i);
      if (g.Grille()->Genre() == genres[k] && g.Grille()->RessourceAffichee() == ressources[k])
        continue;
      g.DefinirGenre(genres[k]);
      g.ChangerObjet(ressources[k]);
    }
  };
  // The course selection as it stands: choosing the resource may show
  // another tab, whose grids drop it.
  const WinAffCours::TListeCours cours = WinAffCours::CopierSelectionCours();
  // Only the first grid follows the program's current resource; one shown in another grid leaves
  // that resource and its list alone.
  if (courante == 1) FicAffGrilleZoom::ChoisirRessourceCourante(genre, numero);
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (courante == 1 && EstListeDeRessources(liste) && TApplicationZem::Instance()) {
    TApplicationZem& application = *TApplicationZem::Instance();
    const std::uint8_t genreListe = WinAffichage::GenreRessourceAffichee;
    std::string onglet = application.CodeOngletDeGenre("ZEM", genreListe);
    // A kind with no tab of its own falls back on the teachers' tab, in line with ListeDuGenre,
    // which gives their list by default.
    if (onglet.empty()) onglet = "PROF";
    const std::uint8_t listeDuGenre = ListeDuGenre(genreListe);
    // The resource lists show no parts of classes: a part is never kept in
    // them.
    const bool reste = genre != WinRelationCoursRessource::PartieDeClasse &&
                       WinResso::EstExtraiteRessource(genre, numero);
    // A list of the right kind is only refreshed; otherwise the whole tab that goes with the kind
    // is shown, which is what may rebuild the display.
    if (listeDuGenre == liste) {
      if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(liste).Liste)
        l->Actualiser(1);
    } else {
      application.AfficherAffichage("ZEM", onglet, 1, "ZEM");
    }
    // The tab just shown may not have this display, and there is then no grid left to fill.
    if (!Grilles[0]) return;
    // The selection is put back when the lists do not keep the resource, and before the grids are
    // given back their content.
    if (!reste) WinAffCours::SelectionnerCours(cours);
    // With three grids shown and a resource the lists keep, slots 1 and 2 are compared with what
    // they had; otherwise slot 0 is compared as well.
    rendre(reste ? 1 : 0);
    // The current grid is the first one in this branch, and it receives the requested resource
    // last, whatever the lists did to it.
    Grilles[0]->DefinirGenre(affichage);
    Grilles[0]->ChangerObjet(numero);
  } else {
    grille()->DefinirGenre(affichage);
    grille()->ChangerObjet(numero);
  }
  if (WinGrill::Affichages.GrilleZoomActive && Grilles[0]) {
    // A newly shown resource opens on its timetable, even if the grid was on the diagnostic.
    grille()->Grille()->SetModeAffichageDiagnosticEchec(false);
    ReafficherGrilles();
    const TSelectionCours& selection = Selection ? *Selection : WinRubri::SelectionCourante();
    // The blocks can be put back for a single course only. With none or several selected they stay
    // as the grids left them. The list of courses counts from 1.
    if (selection.Cours.Nombre == 1)
      RemettreBlocs(*grille()->Grille(), selection.Cours.Valeur(1), fantome, bloc);
  }
  // Matches the hiding at the start, and is done even if the display was left on the way.
  if (ficheVisible)
    WinRubri::SignalerFicheCours(Selection ? *Selection : WinRubri::SelectionCourante(), true);
}

std::int32_t TFicheAffGrilleZoom::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // The size depends on the number of grids shown, so the answer changes with the zoom.
  return Z::TailleNecessaire(Z::IndiceZoom, true, static_cast<int>(taille.IndiceTaille));
}

bool TFicheAffGrilleZoom::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelGrilleZoom && e->type() == QEvent::Resize) Disposer();
  // A grid's current block shown or hidden (the only blocks it watches).
  if (objet != PanelGrilleZoom &&
      (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
    MettreAJourBoutonCoursGenants();
  return TFormAffichageZEM::eventFilter(objet, e);
}

namespace FicAffGrilleZoom {

void ChoisirRessourceCourante(std::uint8_t genre, std::uint32_t numero) {
  // Read first: selecting the resource may change the kind displayed, and the comparison below
  // needs the former one.
  const std::uint8_t avant = WinAffichage::GenreRessourceAffichee;
  WinResso::SelectionnerRessource(genre, numero);
  // Its list's rows choose it too, so that the list's refresh keeps it.
  const TypeInfosListe& infos =
      WinAffichage::InfosListe(ListeDuGenre(WinAffichage::GenreRessourceAffichee));
  if (const std::shared_ptr<IAffichageListe> l = infos.Liste) l->AppliquerSelection(infos.Selection);
  // These three must be set before the refresh below, since the display's Actualiser fills its
  // first grid from them.
  WinAffichage::GenreRessourceCourante = genre;
  WinAffichage::NumeroRessourceCourante = numero;
  WinAffichage::RessourceCouranteMultiple = false;
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  // As long as the kind displayed is the same, or the current list is not one of resources, a
  // refresh is enough. A new kind needs the tab that goes with it.
  if (WinAffichage::GenreRessourceAffichee == avant || !EstListeDeRessources(liste)) {
    // The list (of the same kind) chooses the resource with no option kept.
    WinAffichage::ActualiserAffichage(EstListeDeRessources(liste), 0, 1, 0);
    return;
  }
  TApplicationZem* application = TApplicationZem::Instance();
  // Without an application there is no tab to show; the resource is chosen all the same.
  if (!application) return;
  // The timetable grids of that tab: the grids the user works in.
  application->AfficherAffichage(
      "ZEM", application->CodeOngletDeGenre("ZEM", WinAffichage::GenreRessourceAffichee), 0, "ZEM");
}

void Initialiser() {
  // The constructors translate their captions, so this must have run before the first display is
  // made.
  Traduction::AjouterTextes(Textes);
  // The grid the menu's placement commands work in: the current one.
  WinGrill::ServicesEvaluation.GrilleDeTravail = []() -> TModeleGrilleZoom* {
    // In the program the display's panel is lent to the main window, and
    // the form itself never shown: the panel tells whether it is on screen.
    const TFicheAffGrilleZoom* f = FicheAffGrilleZoom;
    // The current number is checked too, so that callers get null instead of a grid outside the
    // array.
    if (!f || !f->PanelGrilleZoom->isVisible() || f->GrilleCourante < 1 ||
        f->GrilleCourante > static_cast<int>(f->Grilles.size()))
      return nullptr;
    const TGrilleZoomAvecLabel* g = f->Grilles[static_cast<std::size_t>(f->GrilleCourante - 1)];
    // The slots are null outside Entrer and Sortir, so the display can exist with no grid to work
    // in.
    return g ? g->Grille() : nullptr;
  };
  WinGrill::ServicesEvaluation.GrillesAffichees = [] {
    std::vector<TModeleGrilleZoom*> grilles;
    const TFicheAffGrilleZoom* f = FicheAffGrilleZoom;
    // An empty list, and not an error, when the display is not on screen.
    if (!f || !f->PanelGrilleZoom->isVisible()) return grilles;
    for (const TGrilleZoomAvecLabel* g : f->Grilles)
      if (g && g->isVisible() && g->Grille()) grilles.push_back(g->Grille());
    return grilles;
  };
  // Six tabs share this one kind of display, and the function registered with them makes a new one
  // at each call.
  for (const char* onglet : {"PROF", "CLA", "ELEVE", "GROUPE", "SALLE", "COURS"})
    WinArborescenceZEM::EnregistrerFiche(
        "ZEM", onglet, "ZEM", {"TFicheAffGrilleZoom", [] { return new TFicheAffGrilleZoom; }});
}

}  // namespace FicAffGrilleZoom

}  // namespace zem
