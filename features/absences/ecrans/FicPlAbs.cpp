#include "features/absences/ecrans/FicPlAbs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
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
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/noyau/Patience.h"
#include "ui/controls/vcleddom.h"
#include "ui/grids/WinGrill.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

// The rows of the planning: the class or part title on the left, one column
// per place of the day, the lost courses as blocks in their subject's
// colour.
class TGrillePlanningAbsences : public QWidget {
 public:
  explicit TGrillePlanningAbsences(TFichePlanningAbsences& fiche, QWidget* parent)
      : QWidget(parent), fiche_(fiche) {
    setObjectName(QStringLiteral("GrillePlanning"));
  }

 protected:
  void paintEvent(QPaintEvent*) override;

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

constexpr int LargeurTitres = 110, HauteurTitre = 26, HauteurLigne = 24;

TDateTime DebutAnneePlanning() { return WinPreference::InfosBaseCourante().DateDebutAnnee; }

std::string NomRessource(const TLignePlanningAbsences& l,
                         const std::vector<TEntreePlanningAbsences>& entrees) {
  for (const TEntreePlanningAbsences& e : entrees)
    if (e.Genre == l.Genre && e.Ressource == l.Ressource) return e.NomRessource;
  return {};
}

// The date of the chosen day of the first shown week.
TDateTime DateDuJour() {
  const int w = TMethodesDomaine::PremiereSemaine(W::SemainesPlanningAbsences);
  const int j =
      WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, WinPlanningAbsences::JourChoisi);
  return DebutAnneePlanning() + 7.0 * std::max(w - 1, 0) + std::max(j, 0);
}

}  // namespace

void TGrillePlanningAbsences::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  TCanevasPeintre c(&peintre);
  c.Police = font();
  const std::int32_t ppj = std::max(W::PlacesParJour(), 1);
  const int largeur = std::max((width() - LargeurTitres - 4) / ppj, 8);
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
    const bool partie = l.Genre == 3;
    c.Police.setBold(!partie);
    c.Police.setItalic(partie);
    c.CouleurPolice = clBlack;
    std::string nom = partie ? "   " : "";
    nom += NomRessource(l, entrees);
    c.EcrireTexte(titre.adjusted(4, 0, -2, 0), nom, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    c.Police.setItalic(false);
    c.CouleurPinceau = 0xC0C0C0;
    c.RemplirRect(QRect(0, y + HauteurLigne - 1, LargeurTitres + ppj * largeur, 1));
    for (const TEntreePlanningAbsences& e : entrees) {
      if (e.Genre != l.Genre || e.Ressource != l.Ressource) continue;
      const int debut = e.PlaceDebut % ppj, fin = e.PlaceFin % ppj;
      const QRect bloc(LargeurTitres + debut * largeur + 1, y + 2, (fin - debut + 1) * largeur - 2,
                       HauteurLigne - 4);
      std::uint32_t couleur = 0xE1E1E1;
      std::string matiere;
      {
        TGardePosition gc(WinCours::Unite());
        TGardePosition gm(WinMatiere::Unite());
        if (WinCours::AllerAuCours(e.Cours) &&
            WinMatiere::Unite().AllerA(WinCours::Unite().Tampon()->Matiere)) {
          couleur = static_cast<std::uint32_t>(WinMatiere::Unite().Tampon()->CouleurMatiere);
          matiere = WinMatiere::Unite().Tampon()->Libelle.str();
        }
      }
      c.CouleurPinceau = static_cast<TColor>(couleur);
      c.RemplirRect(bloc);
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

namespace FicPlAbs {

void Initialiser() {
  Traduction::AjouterTextes(TextesPlanningAbsences);
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "CLA", "PLANNING", {"TFichePlanningAbsences", [] { return new TFichePlanningAbsences; }});
}

void Finaliser() {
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
  for (int i = 0; i < 7; ++i) {
    const int j = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, i);
    if (j < 0) break;
    std::string nom;
    WinJoursOuvres::NomDuJour(j, true, nom);
    ListeJoursPlanning->addItem(VersQString(nom));
  }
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
  connect(ListeJoursPlanning, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { ListeJoursPlanningChange(i); });
}

TFichePlanningAbsences::~TFichePlanningAbsences() {
  if (FicPlAbs::Instance == this) FicPlAbs::Instance = nullptr;
}

std::string TFichePlanningAbsences::TitreAffichage() const { return Traduire("FicPlAbsTitre"); }

void TFichePlanningAbsences::Entrer() {
  PanelTitre->SetCaption(TitreAvecRessource("", 1, ""));
  Actualiser(0);
}

void TFichePlanningAbsences::Actualiser(std::int32_t) {
  Patience::ExecuterEnPatientant(Traduire("FicPlAbsPatientez"), [this] { ActualiserPlanning(); });
  ObjetDomaineAbsence->SetPremierJour(FormatDateTime("dd/mm/yyyy", DebutAnneePlanning()));
  ObjetDomaineAbsence->SetDomaine(W::SemainesPlanningAbsences);
  ObjetDomaineAbsence->update();
}

void TFichePlanningAbsences::ActualiserPlanning() {
  entrees_ = WinPlanningAbsences::PlanningDuJour(WinPlanningAbsences::JourChoisi,
                                                 WinAffClasse::ListeDeployee);
  lignes_ = WinPlanningAbsences::LignesPlanning(entrees_);
  const TDateTime date = DateDuJour();
  LabelDate->setText(VersQString(FormatDateTime("dd mmmm yyyy", date)));
  if (WinJourFerie::EstJourFerie(date)) {
    LabelMessage->setText(VersQString(Traduire("FicPlAbsFerie")));
    LabelMessage->show();
  } else if (lignes_.empty()) {
    LabelMessage->setText(VersQString(Traduire("FicPlAbsAucunCoursAbsent")));
    LabelMessage->show();
  } else {
    LabelMessage->hide();
  }
  Planning->setMinimumHeight(HauteurTitre + static_cast<int>(lignes_.size()) * HauteurLigne);
  Planning->update();
}

void TFichePlanningAbsences::ListeJoursPlanningChange(int index) {
  WinPlanningAbsences::JourChoisi = std::max(index, 0);
  Patience::ExecuterEnPatientant(Traduire("FicPlAbsPatientez"), [this] { ActualiserPlanning(); });
}

void TFichePlanningAbsences::ObjetDomaineAbsenceSurPostModificationDomaine() {
  W::SemainesPlanningAbsences = ObjetDomaineAbsence->Domaine();
  Patience::ExecuterEnPatientant(Traduire("FicPlAbsPatientez"), [this] { ActualiserPlanning(); });
}

}  // namespace zem
