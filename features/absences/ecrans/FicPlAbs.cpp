/*
 * Draws the courses that do not take place on one day of the chosen week, as rows of blocks across
 * the places of the day. The week and the day live in shared variables outside the form, so a new
 * form finds the last choice again. Each change of either stores the choice first, then runs
 * ActualiserPlanning, which makes the entries, derives the rows from them and asks for a repaint.
 * The grid widget keeps no data: it reads the form's rows and entries both to paint and to find
 * the course under a click, which it then puts in the shared course selection to show the course
 * sheet.
 */
#include "features/absences/ecrans/FicPlAbs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinPlAbs.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/controls/vcleddom.h"
#include "model/courses/WinRubri.h"
#include "ui/grids/WinGrill.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

// The rows of the planning: the class or part title on the left, one column
// per place of the day, the lost courses as blocks in their subject's
// colour.
class TGrillePlanningAbsences : public QWidget {
 public:
  // The form is held by reference and not owned; it is also an ancestor of this widget.
  explicit TGrillePlanningAbsences(TFichePlanningAbsences& fiche, QWidget* parent)
      : QWidget(parent), fiche_(fiche) {
    setObjectName(QStringLiteral("GrillePlanning"));
  }

  // The course of the block under a point of the widget; 0 when none.
  std::uint32_t CoursEnPoint(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TFichePlanningAbsences& fiche_;
};

namespace {

namespace W = WinAbsen;
using Traduction::Traduire;

const Traduction::TTexte TextesPlanningAbsences[] = {
    {"FicPlAbsTitre", "Planning"},
    {"FicPlAbsCoursNAyantPasLieu", "Cours n'ayant pas lieu le"},
    {"FicPlAbsTitreClasses", "Classes"},
    {"FicPlAbsPatientez", "Calcul du planning des absences..."},
    {"FicPlAbsFerie", "Ce jour est férié."},
    {"FicPlAbsAucunCoursAbsent", "Aucun cours n'est perdu ce jour-là."},
    {"FicPlAbsSemaine", "Semaine"},
};

// In pixels. Painting, the search for the clicked course and the minimum height of the grid all
// rest on these three values.
constexpr int LargeurTitres = 110, HauteurTitre = 26, HauteurLigne = 24;

TDateTime DebutAnneePlanning() { return WinPreference::InfosBaseCourante().DateDebutAnnee; }

// The width of a place's column in a planning of that width.
int LargeurPlace(int largeurGrille) {
  // At least one place, so that the division below never meets a zero.
  const std::int32_t ppj = std::max(W::PlacesParJour(), 1);
  // A grid 914 wide with 10 places gives (914 - 110 - 4) / 10 = 80 per place. Below 8 the width no
  // longer shrinks, and the columns may run past the right edge.
  return std::max((largeurGrille - LargeurTitres - 4) / ppj, 8);
}

// The date of the chosen day of the first shown week.
TDateTime DateDuJour() {
  const int w = TMethodesDomaine::PremiereSemaine(W::SemainesPlanningAbsences);
  // JourChoisi counts worked days; this turns it into the day's offset used in the sum below.
  const int j =
      WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, WinPlanningAbsences::JourChoisi);
  // Weeks count from 1: week 3 with a day offset of 2 gives the start of the year plus 14 plus 2
  // days. A week below 1 or a negative offset is taken as the first.
  return DebutAnneePlanning() + 7.0 * std::max(w - 1, 0) + std::max(j, 0);
}

}  // namespace

void TGrillePlanningAbsences::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  TCanevasPeintre c(&peintre);
  c.Police = font();
  const std::int32_t ppj = std::max(W::PlacesParJour(), 1);
  const int largeur = LargeurPlace(width());
  c.PinceauVide = false;
  c.CouleurPinceau = clWhite;
  c.RemplirRect(rect());
  // Column titles: the start of each place.
  std::vector<std::string> heures;
  WinGrill::RemplirTitresLignes(heures, ppj, 0);
  c.Police.setBold(true);
  for (std::int32_t p = 0; p < ppj; ++p) {
    const QRect r(LargeurTitres + p * largeur, 0, largeur, HauteurTitre);
    c.CouleurPinceau = 0xE0E0E0;
    c.RemplirRect(r);
    c.CouleurPolice = clBlack;
    // The title list may hold fewer entries than there are places; such a column keeps its
    // background without text.
    if (static_cast<std::size_t>(p) < heures.size())
      c.EcrireTexte(r, heures[static_cast<std::size_t>(p)], DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
  const auto& lignes = fiche_.Lignes();
  const auto& entrees = fiche_.Entrees();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const TLignePlanningAbsences& l = lignes[i];
    const int y = HauteurTitre + static_cast<int>(i) * HauteurLigne;
    const QRect titre(0, y, LargeurTitres, HauteurLigne);
    c.CouleurPinceau = 0xF0E8E0;
    c.RemplirRect(titre);
    const WinPlanningAbsences::TTitreLignePlanning t =
        WinPlanningAbsences::TitreLigne(l, entrees, WinAffClasse::ListeDeployee);
    c.Police.setBold(false);
    c.Police.setItalic(false);
    c.CouleurPolice = clBlack;
    c.EcrireTexte(titre.adjusted(4, 0, -3, 0), t.Effectif, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    c.Police.setBold(t.Gras);
    c.Police.setItalic(t.Italique);
    // Room kept on the right for the head count, so that the name stops before it: a count
    // measured at 20 takes 26, and the name then runs from 4 to 84 of the 110 pixels, or from 10
    // when italic.
    const int place = c.LargeurTexte(t.Effectif) + 6;
    c.EcrireTexte(titre.adjusted(t.Italique ? 10 : 4, 0, -place, 0), t.Nom,
                  DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    c.Police.setItalic(false);
    c.CouleurPinceau = 0xC0C0C0;
    c.RemplirRect(QRect(0, y + HauteurLigne - 1, LargeurTitres + ppj * largeur, 1));
    for (const TEntreePlanningAbsences& e : entrees) {
      // The entries are not grouped by row: each row goes through them all and keeps those of its
      // own kind and resource.
      if (e.Genre != l.Genre || e.Ressource != l.Ressource) continue;
      // Place numbers run on from one day to the next; the remainder gives the place within the
      // day. With 10 places a day and columns of 80, an entry from 23 to 24 becomes 3 to 4, a
      // block starting at 110 + 240 + 1 = 351 and 158 wide. The end place is included, and both
      // ends must fall on the same day.
      const int debut = e.PlaceDebut % ppj, fin = e.PlaceFin % ppj;
      const QRect bloc(LargeurTitres + debut * largeur + 1, y + 2, (fin - debut + 1) * largeur - 2,
                       HauteurLigne - 4);
      // Grey and no text remain when the course or its subject cannot be reached.
      std::uint32_t couleur = 0xE1E1E1;
      std::string matiere;
      {
        TGardePosition gc(WinCours::Unite());
        TGardePosition gm(WinMatiere::Unite());
        // Tampon gives the record the unit stands on, so the course has to be reached before its
        // subject number is read; the order of the two tests matters.
        if (WinCours::AllerAuCours(e.Cours) &&
            WinMatiere::Unite().AllerA(WinCours::Unite().Tampon()->Matiere)) {
          couleur = static_cast<std::uint32_t>(WinMatiere::Unite().Tampon()->CouleurMatiere);
          matiere = WinMatiere::Unite().Tampon()->Libelle.str();
        }
      }
      c.CouleurPinceau = static_cast<TColor>(couleur);
      c.RemplirRect(bloc);
      // Only the outline is wanted here, over the fill just made; the brush is set back afterwards
      // for the fills of the next entry and row.
      c.PinceauVide = true;
      c.CouleurCrayon = clBlack;
      c.EpaisseurCrayon = 1;
      c.Rectangle(bloc);
      c.PinceauVide = false;
      c.Police.setBold(true);
      c.CouleurPolice = graphpan::CouleurTexteContrastee(static_cast<TColor>(couleur));
      c.EcrireTexte(bloc.adjusted(2, 0, -2, 0), matiere, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
  }
}

// Works back from the geometry of paintEvent and must change along with it. The whole cell
// answers, including the thin margin left around a block.
std::uint32_t TGrillePlanningAbsences::CoursEnPoint(QPoint point) const {
  const auto& lignes = fiche_.Lignes();
  // Tested before dividing, because integer division rounds toward zero: a point at y = 10 would
  // give (10 - 26) / 24 = 0 and pass for the first row.
  if (point.x() < LargeurTitres || point.y() < HauteurTitre) return 0;
  const auto i = static_cast<std::size_t>((point.y() - HauteurTitre) / HauteurLigne);
  if (i >= lignes.size()) return 0;
  // With columns of 80, x = 360 gives (360 - 110) / 80 = 3, a place within the day counted from 0.
  const std::int32_t place = (point.x() - LargeurTitres) / LargeurPlace(width());
  if (place >= W::PlacesParJour()) return 0;
  return WinPlanningAbsences::CoursEnPlace(lignes[i], fiche_.Entrees(), place);
}

// A click on a block shows its course in the course sheet.
void TGrillePlanningAbsences::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const std::uint32_t cours = CoursEnPoint(e->position().toPoint());
  if (cours == 0) return;
  // The lost course may lie outside the extraction: the summary takes it
  // over the shown week whatever the course list holds.
  TSelectionCours& s = WinRubri::SelectionCourante();
  // Emptied first, so that the sheet shows the clicked course alone. ActualiserPlanning later
  // reads this same selection to decide whether the sheet comes back.
  WinRubri::ReinitialiserSelection(s);
  WinRubri::AjouterCoursASelection(cours, true, s, W::SemainesPlanningAbsences);
  WinRubri::SignalerFicheCours(s, true);
}

namespace FicPlAbs {

void Initialiser() {
  Traduction::AjouterTextes(TextesPlanningAbsences);
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "CLA", "PLANNING", {"TFichePlanningAbsences", [] { return new TFichePlanningAbsences; }});
}

void Finaliser() {
  // Deleting a null pointer does nothing, so this also holds when no form was opened.
  delete Instance;
  Instance = nullptr;
}

}  // namespace FicPlAbs

TFichePlanningAbsences::TFichePlanningAbsences(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicPlAbs::Instance);
  setObjectName(QStringLiteral("FichePlanningAbsences"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelPlanningAbsences"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(2, 2, 2, 2);
  colonne->setSpacing(3);
  PanelTitre = new TXeSkinPanelTitre(fond);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->setFixedHeight(23);
  colonne->addWidget(PanelTitre);
  ObjetDomaineAbsence = new TCustomDomaine(fond);
  ObjetDomaineAbsence->setObjectName(QStringLiteral("ObjetDomaineAbsence"));
  ObjetDomaineAbsence->setFixedHeight(37);
  // One week at a time, in line with DateDuJour, which reads only the first week of the domain.
  ObjetDomaineAbsence->SetModeEdition(meUneSeuleSemaine);
  ObjetDomaineAbsence->CellHint = true;
  ObjetDomaineAbsence->SetLibelle(Traduire("FicPlAbsSemaine"));
  ObjetDomaineAbsence->SurPostModificationDomaine = [this](TCustomDomaine&) {
    ObjetDomaineAbsenceSurPostModificationDomaine();
  };
  ObjetDomaineAbsence->SurCouleurCelluleActive = [](TCustomPanelDomaine&, int semaine) {
    return static_cast<TColor>(WinPlAbs::CouleurSemaine(semaine));
  };
  colonne->addWidget(ObjetDomaineAbsence);
  auto* bande = new QHBoxLayout;
  auto* titreGrille = new QLabel(VersQString(Traduire("FicPlAbsCoursNAyantPasLieu")), fond);
  titreGrille->setObjectName(QStringLiteral("LabelTitreGrille"));
  ListeJoursPlanning = new QComboBox(fond);
  ListeJoursPlanning->setObjectName(QStringLiteral("ListeJoursPlanning"));
  // One item per worked day (past the last one the day index answers the
  // number of days, which is no worked day).
  const int jours = WinPreference::DimensionsGrille(NetBase::BaseCourante).NombreJours;
  // Item i has to stand for worked day i, since the item's index is stored as JourChoisi. No more
  // than seven items are made.
  for (int i = 0; i < std::min(jours, 7); ++i) {
    const int j = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, i);
    std::string nom;
    WinJoursOuvres::NomDuJour(j, true, nom);
    ListeJoursPlanning->addItem(VersQString(nom));
  }
  // The stored day may come from a form built with more days: index 5 with only 5 items goes back
  // to the first.
  if (WinPlanningAbsences::JourChoisi >= ListeJoursPlanning->count())
    WinPlanningAbsences::JourChoisi = 0;
  ListeJoursPlanning->setCurrentIndex(WinPlanningAbsences::JourChoisi);
  LabelDate = new QLabel(fond);
  LabelDate->setObjectName(QStringLiteral("LabelDate"));
  bande->addWidget(titreGrille);
  bande->addWidget(ListeJoursPlanning);
  bande->addWidget(LabelDate);
  bande->addStretch(1);
  colonne->addLayout(bande);
  LabelMessage = new QLabel(fond);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setAlignment(Qt::AlignCenter);
  colonne->addWidget(LabelMessage);
  Planning = new TGrillePlanningAbsences(*this, fond);
  colonne->addWidget(Planning, 1);
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so filling
  // the combo above computes nothing.
  connect(ListeJoursPlanning, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { ListeJoursPlanningChange(i); });
}

TFichePlanningAbsences::~TFichePlanningAbsences() {
  // Another form may already have taken the place of this one; its pointer must then stay.
  if (FicPlAbs::Instance == this) FicPlAbs::Instance = nullptr;
}

std::string TFichePlanningAbsences::TitreAffichage() const { return Traduire("FicPlAbsTitre"); }

void TFichePlanningAbsences::Entrer() {
  PanelTitre->SetCaption(TitreAvecRessource("", 1, ""));
  Actualiser(0);
}

std::uint32_t TFichePlanningAbsences::CoursEnPoint(QPoint point) const {
  return Planning->CoursEnPoint(point);
}

void TFichePlanningAbsences::Sortir() { WinRubri::MasquerFicheCours(); }

void TFichePlanningAbsences::Actualiser(std::int32_t) {
  // The rows' head counts: those counted from the students are made again
  // (nothing else counts them once a base is read).
  WinEffectif::CalculerEffectifs();
  // The computation reads the shared weeks and not the week control, which is brought in line
  // afterwards.
  Patience::ExecuterEnPatientant(Traduire("FicPlAbsPatientez"), [this] { ActualiserPlanning(); });
  ObjetDomaineAbsence->SetPremierJour(FormatDateTime("dd/mm/yyyy", DebutAnneePlanning()));
  ObjetDomaineAbsence->SetDomaine(W::SemainesPlanningAbsences);
  ObjetDomaineAbsence->update();
}

void TFichePlanningAbsences::ActualiserPlanning() {
  // The course sheet shown comes back only when it shows a lost course.
  WinRubri::MasquerFicheCours();
  // Entries and rows are renewed together: the rows are derived from the entries, and painting
  // matches the two by kind and resource.
  entrees_ = WinPlanningAbsences::PlanningDuJour(WinPlanningAbsences::JourChoisi,
                                                 WinAffClasse::ListeDeployee);
  lignes_ = WinPlanningAbsences::LignesPlanning(entrees_);
  const TListeNumeros& choisis = WinRubri::SelectionCourante().Cours;
  const bool montre = std::any_of(entrees_.begin(), entrees_.end(), [&](const TEntreePlanningAbsences& e) {
    // The numbers of this list are read from 1 up to and including Nombre.
    for (std::uint32_t i = 1; i <= choisis.Nombre; ++i)
      if (choisis.Valeur(i) == e.Cours) return true;
    return false;
  });
  if (montre) WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
  const TDateTime date = DateDuJour();
  LabelDate->setText(VersQString(FormatDateTime("dd mmmm yyyy", date)));
  // The holiday message comes before the test for an empty day, so a holiday without lost courses
  // is announced as a holiday. The rows, if there are some, are still drawn.
  if (WinJourFerie::EstJourFerie(date)) {
    LabelMessage->setText(VersQString(Traduire("FicPlAbsFerie")));
    LabelMessage->show();
  } else if (lignes_.empty()) {
    LabelMessage->setText(VersQString(Traduire("FicPlAbsAucunCoursAbsent")));
    LabelMessage->show();
  } else {
    LabelMessage->hide();
  }
  // Room for the titles and the rows: 5 rows need 26 + 5 * 24 = 146 pixels.
  Planning->setMinimumHeight(HauteurTitre + static_cast<int>(lignes_.size()) * HauteurLigne);
  Planning->update();
}

void TFichePlanningAbsences::ListeJoursPlanningChange(int index) {
  // Qt gives -1 for no item; the first day is taken then.
  WinPlanningAbsences::JourChoisi = std::max(index, 0);
  Patience::ExecuterEnPatientant(Traduire("FicPlAbsPatientez"), [this] { ActualiserPlanning(); });
}

void TFichePlanningAbsences::ObjetDomaineAbsenceSurPostModificationDomaine() {
  // Stored before computing, since ActualiserPlanning and the click on a block read the shared
  // weeks.
  W::SemainesPlanningAbsences = ObjetDomaineAbsence->Domaine();
  Patience::ExecuterEnPatientant(Traduire("FicPlAbsPatientez"), [this] { ActualiserPlanning(); });
}

}  // namespace zem
