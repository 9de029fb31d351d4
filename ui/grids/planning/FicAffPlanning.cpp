#include "ui/grids/planning/FicAffPlanning.h"

#include <QComboBox>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

#include "app/WinAffichage.h"
#include "app/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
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
};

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

TFicheAffPlanning::~TFicheAffPlanning() {
  if (FicAffPlanning::FicheAffPlanning == this) FicAffPlanning::FicheAffPlanning = nullptr;
}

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
  connect(BtnVider, &QAbstractButton::clicked, this, [this] { BtnViderClick(); });
  connect(BtnEnleverSelection, &QAbstractButton::clicked, this,
          [this] { BtnEnleverSelectionClick(); });
  PanelBoutons->hide();
  resize(700, 500);
}

void TFicheAffPlanning::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  if (!EstAttache()) PanelPlanning->setGeometry(rect());
  Disposer();
}

void TFicheAffPlanning::Disposer() {
  const int largeur = PanelPlanning->width(), hauteur = PanelPlanning->height();
  TitrePlanning->setGeometry(0, 0, largeur, 20);
  ListeJoursPlanning->setGeometry(std::min(TitrePlanning->LargeurTitre() + 10, largeur / 2), 1, 150,
                                  18);
  const int bas = PanelBoutons->isVisibleTo(PanelPlanning) ? 30 : 0;
  PanelBoutons->setGeometry(0, hauteur - bas, largeur, bas);
  BtnVider->setGeometry(std::max(largeur - 215, 0), 2, 100, 25);
  BtnEnleverSelection->setGeometry(std::max(largeur - 110, 0), 2, 100, 25);
  GrillePlanning->setGeometry(1, 23, std::max(largeur - 3, 0), std::max(hauteur - 23 - bas - 9, 0));
}

void TFicheAffPlanning::Entrer() {
  WinGrill::Affichages.PlanningAffiche = true;
  Actualiser(0);
}

void TFicheAffPlanning::Sortir() {
  WinAffPlanning::LibererCopieListe();
  FicAffPlanning::PlanningModeCours = false;
  WinGrill::Affichages.PlanningAffiche = false;
}

std::int32_t TFicheAffPlanning::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static constexpr std::int32_t Largeurs[] = {380, 500, 610, 850, 950, 1060, 1320};
  return Largeurs[std::clamp(taille.IndiceLargeur, 1, 7) - 1];
}

void TFicheAffPlanning::Actualiser(std::int32_t) {
  differee_ = false;
  modeCours_ = WinAffichage::GenreListeCourante() == 7;
  FicAffPlanning::PlanningModeCours = modeCours_;
  if (modeCours_) {
    ConstruirePlanningCours();
  } else {
    WinAffPlanning::CopierListeCourante();
    ConstruirePlanningRessources();
  }
  GrillePlanning->DefinirSemaines(TypeDomaineHebdomadaire::Intervalle(1, 52));
  GrillePlanning->ActualiserLignes();
  GrillePlanning->MettreEnPage();
  GrillePlanning->PositionnerTousLesBlocs();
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
  for (int i = 0; i < GrillePlanning->NombreLignes(); ++i)
    GrillePlanning->DefinirPremierePlaceLigne(i, premiere);
  GrillePlanning->Rafraichir();
}

void TFicheAffPlanning::ChangerColonne(int colonne) {
  if (modeCours_ || colonne < 0 || colonne >= static_cast<int>(ressources_.size())) return;
  // Under a block's own mouse handler the refresh would free that block.
  if (WinGrill::SourisSurBloc > 0) {
    if (differee_) return;
    differee_ = true;
    QTimer::singleShot(0, this, [this, colonne] {
      if (!differee_) return;
      differee_ = false;
      AppliquerColonne(colonne);
    });
    return;
  }
  AppliquerColonne(colonne);
}

void TFicheAffPlanning::AppliquerColonne(int colonne) {
  if (colonne < 0 || colonne >= static_cast<int>(ressources_.size())) return;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  const auto& [genre, numero] = ressources_[static_cast<std::size_t>(colonne)];
  const std::uint32_t element =
      infos.RessourceVersElement ? infos.RessourceVersElement(numero, genre) : numero;
  std::uint32_t position = 0;
  if (Traces::ChercherNonTrie(element, infos.Selection, position)) return;
  Traces::ViderListe(infos.Extraction);
  Traces::AjouterEnFin(element, infos.Extraction);
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

void TFicheAffPlanning::ChangerLigne(int ligne) {
  BtnEnleverSelection->setEnabled(modeCours_ && ligne >= 0 &&
                                  ligne < static_cast<int>(ressources_.size()));
}

void TFicheAffPlanning::BtnEnleverSelectionClick() {
  const int ligne = GrillePlanning->LigneSelectionnee() - 1;
  if (!modeCours_ || ligne < 0 || ligne >= static_cast<int>(ressources_.size())) return;
  const auto& [genre, numero] = ressources_[static_cast<std::size_t>(ligne)];
  WinAffPlanning::RetirerRessourcePlanning(GenreDe(genre), numero);
  Actualiser(0);
}

void TFicheAffPlanning::BtnViderClick() {
  if (!WinAffPlanning::RessourcesPlanning() || ressources_.empty()) return;
  WinAffPlanning::CreerRessourcesPlanning();
  Actualiser(0);
}

namespace FicAffPlanning {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicAffPlanning);
  for (const char* onglet : {"PROF", "CLA", "SALLE", "COURS"})
    WinArborescenceZEM::EnregistrerFiche(
        "ZEM", onglet, "PLANNING", {"TFicheAffPlanning", [] { return new TFicheAffPlanning; }});
}

void Finaliser() {
  delete FicheAffPlanning;
  FicheAffPlanning = nullptr;
  PlanningModeCours = false;
  JourPlanning = 0;
}

}  // namespace FicAffPlanning
}  // namespace zem
