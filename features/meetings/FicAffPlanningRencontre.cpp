/*
 * Shows the planning as a minute grid with a separate title strip above it. Actualiser computes
 * the teacher columns, CreerPlanning throws the old grid away and builds a new one, and
 * RemplirTitresPlanning then fits the titles over it. The painting callbacks index colonnes_ and
 * masques_ by grid column, so the two vectors and the grid have to be rebuilt together and in the
 * same order. The selection is the shared summary of WinRbRct: the grid points to it, and
 * MontrerFiche reads it to show or hide the sheet. Sortir frees the grid, and the next Actualiser
 * builds it again.
 */
#include "features/meetings/FicAffPlanningRencontre.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicAffGrilleRencontre.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/FicLegendeGrilleRencontre.h"
#include "features/meetings/FicRubriqueRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patienc2.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace Aff = WinAffSessionRencontre;
namespace RSR = WinSessionRencontre;
namespace T = WinTableRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesPlanning[] = {
    {"FicAffPlanningRencontrePlanDesProfs", "Planning des professeurs"},
    {"FicAffPlanningRencontreRegrouper", "Regrouper par salle"},
    {"FicAffPlanningRencontreSansSalle", "Sans salle"},
    {"FicAffPlanningRencontreTrtEnCrs", "Construction du planning en cours..."},
    {"FicAffPlanningRencontreConfigurer", "Configurer les plannings"},
    {"FicAffPlanningRencontreAucunProfesseur", "Aucune rencontre dans cette session."},
};

constexpr int LargeurTitreLignes = 45;

TFichePlanningRencontre*& InstancePlanning() {
  static TFichePlanningRencontre* f = nullptr;
  return f;
}

}  // namespace

// ---- The titles ----------------------------------------------------------------------

TTitresPlanningRencontre::TTitresPlanningRencontre(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ListeTitrePlanning"));
}

// Draws the strip by hand in the grid's coordinates: a column's left edge is its distance from the
// first scrolled column times the width. With PremiereColonne 3 and a width of 20, column 5 starts
// at x = 40. AlignerTitres must have copied both values from the grid, or the names stand over the
// wrong columns.
void TTitresPlanningRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TCanevasPeintre c(&p);
  c.Police = font();
  c.Police.setPointSize(7);
  c.CouleurPinceau = clBtnFace;
  c.RemplirRect(rect());
  if (!Colonnes) return;
  const auto& cols = *Colonnes;
  const int n = static_cast<int>(cols.size());
  const int l = LargeurColonne;
  const int nomsY = ParSalle ? HauteurLigne : 0;
  c.CouleurCrayon = clGray;
  for (int i = std::max(0, PremiereColonne); i < n; ++i) {
    const int x = (i - PremiereColonne) * l;
    if (x > width()) break;
    const QRect r(x, nomsY, l, HauteurLigne);
    c.CouleurPinceau = clBtnFace;
    c.Rectangle(r);
    c.Police.setBold(true);
    const TProfesseur* prof = WinProfesseur::Unite().Vue().Si(cols[static_cast<std::size_t>(i)].Professeur);
    c.EcrireTexte(r.adjusted(1, 1, -1, -1), prof ? prof->Nom.str() : std::string(),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (!ParSalle) return;
  // A room's title over the columns of its teachers.
  for (int i = 0; i < n;) {
    // The rooms are walked from column 0, not from the first one in view, so that a room that
    // began further left still gets its title. For a room over columns 2 to 5, apres is 3 and the
    // next turn starts at 6; with PremiereColonne 4 and a width of 20 its rectangle runs from x =
    // -40 to 39, and the right part is drawn.
    const int apres = T::NombreDeColonnesMemeSalle(cols, static_cast<std::size_t>(i), false);
    const int fin = i + apres;
    const QRect r((i - PremiereColonne) * l, 0, (apres + 1) * l, HauteurLigne);
    if (r.right() >= 0 && r.left() <= width()) {
      c.CouleurPinceau = 0xE6D8C8;
      c.Rectangle(r);
      const std::uint32_t salle = cols[static_cast<std::size_t>(i)].Salle;
      const TSalle* s = WinSalle::Unite().Vue().Si(salle);
      const std::string nom = salle == WinSalle::NumeroSalleParDefaut() || !s
                                  ? Traduire("FicAffPlanningRencontreSansSalle")
                                  : s->Nom.str();
      c.Police.setBold(true);
      // Centred over the part of the room's columns in view: a room over
      // more columns than the view shows keeps its name in sight.
      c.EcrireTexte(r.intersected(rect()).adjusted(2, 1, -2, -1), nom,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    i = fin + 1;
  }
}

// ---- The display ---------------------------------------------------------------------

TFichePlanningRencontre::TFichePlanningRencontre() {
  setObjectName(QStringLiteral("FichePlanningRencontre"));
  PanelAffichagePlanning = new QWidget(this);
  PanelAffichagePlanning->setObjectName(QStringLiteral("PanelAffichagePlanning"));
  DefinirPanneauPrincipal(PanelAffichagePlanning);
  PanelTitrePlanning = new TXeSkinPanelTitre(PanelAffichagePlanning);
  PanelTitrePlanning->setObjectName(QStringLiteral("PanelTitrePlanning"));
  PanelTitrePlanning->SetTypeTitre(TT_Principal);
  PanelTitrePlanning->SetBoutonFermer(false);
  PanelTitrePlanning->SetBoutonConfiguration(true);
  PanelTitrePlanning->SetBulleConfiguration(Traduire("FicAffPlanningRencontreConfigurer"));
  PanelTitrePlanning->SetCaption(Traduire("FicAffPlanningRencontrePlanDesProfs"));
  PanelTitrePlanning->OnConfigurationClick = [this] { BtnLegendeClick(); };
  LabelMessage = new QLabel(PanelAffichagePlanning);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setWordWrap(true);
  PanelInfos = new QWidget(PanelAffichagePlanning);
  PanelInfos->setObjectName(QStringLiteral("PanelInfos"));
  CheckBoxRegroupement = new TXeSkinCheckBox(PanelInfos);
  CheckBoxRegroupement->setObjectName(QStringLiteral("CheckBoxRegroupement"));
  CheckBoxRegroupement->SetCaption(Traduire("FicAffPlanningRencontreRegrouper"));
  CheckBoxRegroupement->OnClick = [this](TXeCustomCBRB&) { CheckBoxRegroupementMouseUp(); };
  ListeTitrePlanning = new TTitresPlanningRencontre(PanelAffichagePlanning);
  ListeTitrePlanning->Colonnes = &colonnes_;
  RemplacerInstance(InstancePlanning());
}

TFichePlanningRencontre::~TFichePlanningRencontre() {
  // The slot is cleared only while it still holds this form, so that destroying an older form
  // leaves a newer one registered.
  if (InstancePlanning() == this) InstancePlanning() = nullptr;
}

// The active flag goes up before Actualiser, which trims the selection only while it is set.
void TFichePlanningRencontre::Entrer() {
  WinAffRencontre::AffichagePlanningRencontreActif = true;
  FicAffGrilleRencontre::GenreGrilleRencontre = 2;
  Actualiser(0);
}

// Leaves the form without grid, columns or masks. The picked block is hidden while the grid still
// exists, and the pointer is set to null after the delete because ColonnesPlanning, AlignerTitres
// and MontrerFiche take null as the sign that no planning is built.
void TFichePlanningRencontre::Sortir() {
  FicRubriqueRencontre::CacherFicheRencontre();
  colonnes_.clear();
  masques_.clear();
  if (grille_) grille_->CacherBlocCourant();
  delete grille_;
  grille_ = nullptr;
  session_ = 0;
  WinAffRencontre::AffichagePlanningRencontreActif = false;
}

void TFichePlanningRencontre::Actualiser(std::int32_t) {
  // The checkbox only mirrors the global flag. A click handler run from here would flip the flag
  // and call Actualiser again.
  CheckBoxRegroupement->SetCheckedSansNotification(FicAffPlanningRencontre::RegrouperParSalle);
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (session == 0 || Aff::AucuneSessionRencontreCourante()) {
    delete grille_;
    grille_ = nullptr;
    colonnes_.clear();
    masques_.clear();
    session_ = 0;
    PanelInfos->hide();
    ListeTitrePlanning->hide();
    LabelMessage->setText(VersQString(Aff::TexteAucuneSessionRencontre()));
    LabelMessage->show();
    PanelAffichagePlanningPreResize();
    return;
  }
  colonnes_ = T::ColonnesProfesseurs(session, WinAffRencontre::ClasseRencontreCourante(),
                                     FicAffPlanningRencontre::RegrouperParSalle);
  // CreerPlanning reads the session from session_, so it is set first. The panel stays hidden
  // while the grid is replaced, so that no half-built state is painted.
  session_ = session;
  PanelAffichagePlanning->hide();
  CreerPlanning();
  RemplirTitresPlanning();
  PanelAffichagePlanning->show();
  PanelInfos->show();
  PanelAffichagePlanningPreResize();
  // The selection drops what the planning does not show (meetings still to
  // place), so that the sheet sums up only blocks one can see.
  if (WinAffRencontre::AffichagePlanningRencontreActif)
    WinAffRencontre::NettoyerResume(WinRbRct::ResumeSelectionRencontres(), 0, 0, 0);
  MontrerFiche();
}

void TFichePlanningRencontre::CreerPlanning() {
  TSessionRencontre s{};
  RSR::Unite().CopierArticle(session_, &s);
  debut_ = s.DebutSession;
  // At least one row, also for a session whose length is 0, so that the visible row count and the
  // row titles below never come out empty.
  duree_ = std::max(1, s.Duree);
  delete grille_;
  grille_ = nullptr;
  masques_.clear();
  const int n = static_cast<int>(colonnes_.size());
  if (n == 0) {
    LabelMessage->setText(VersQString(Traduire("FicAffPlanningRencontreAucunProfesseur")));
    LabelMessage->show();
    return;
  }
  LabelMessage->hide();
  auto* g = new TGrilleRencontre(PanelAffichagePlanning);
  g->setObjectName(QStringLiteral("GrillePlanning"));
  // The grid stays hidden until masques_ is filled: DessinerCellulePlanning checks the column
  // against colonnes_ only and then reads masques_ at the same index, which would run past its end
  // before that.
  g->hide();
  grille_ = g;
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(7);
  g->setFont(f);
  g->SetEpaisseurTitreColonnes(0);
  g->SetEpaisseurTitreLignes(LargeurTitreLignes);
  g->SetMargeDroite(2);
  g->SetMargeBasse(8);
  g->SetCellulesParLigne(15);
  g->SetMinColWidth(1);
  g->SetVisibleRow(std::min(duree_, 60));
  g->SetVisibleCol(std::clamp(n, 6, 16));
  g->SetGrilleOption(go_ColSelection);
  g->OnDrawCell = [this](TCustomGrille& gr, int x, int y, const QRect& r) {
    DessinerCellulePlanning(gr, x, y, r);
  };
  g->SurRequeteSeparateurGrille = [this](TCustomGrille&, int, TListCoord c) {
    return T::SeparateurPlanning(debut_, c.Y);
  };
  g->SurDefilement = [this] { AlignerTitres(); };
  g->SurSelection = [this] { MontrerFiche(); };
  g->SurPlacement = [this] {
    if (grille_) grille_->PanneauCellules()->update();
  };
  Patienc2::ExecuterAvecPatience(Traduire("FicAffPlanningRencontreTrtEnCrs"), [this, g, n] {
    // The days must exist before each can be given its teacher, and they are refreshed once all
    // have one. The masks are appended in the same loop, so masques_[i] belongs to the teacher of
    // colonnes_[i].
    g->CreerJournees(n, session_, true);
    g->DefinirGenre(CoteProfesseurs);
    masques_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const std::uint32_t prof = colonnes_[static_cast<std::size_t>(i)].Professeur;
      g->Journees().Journee(i).DefinirRessource1(prof);
      masques_.push_back(
          Aff::MasqueIndisponibilites(session_, GenreProfesseur, std::vector<std::uint32_t>{prof}));
    }
    g->ActualiserJournees();
  });
  // One title per minute row, with the time on each fifth row counted from the session's start:
  // with debut_ 1020, rows 0, 5 and 10 carry the minutes 1020, 1025 and 1030, and the rows between
  // get a blank.
  std::vector<std::string> lignes(static_cast<std::size_t>(duree_));
  for (int k = 0; k < duree_; ++k)
    lignes[static_cast<std::size_t>(k)] = k % 5 == 0 ? Aff::TexteHeure(debut_ + k) : std::string(" ");
  g->SetTitreColonnes(std::vector<std::string>(static_cast<std::size_t>(n), std::string()));
  g->SetTitreLignes(lignes);
  g->Selection = &WinRbRct::ResumeSelectionRencontres();
  g->show();
}

// ParSalle is set before the height is asked for, since Hauteur() gives one row of titles or two
// depending on it; both AlignerTitres and the layout use that height.
void TFichePlanningRencontre::RemplirTitresPlanning() {
  ListeTitrePlanning->ParSalle = FicAffPlanningRencontre::RegrouperParSalle;
  if (colonnes_.empty() || !grille_) {
    ListeTitrePlanning->hide();
    return;
  }
  ListeTitrePlanning->show();
  AlignerTitres();
}

void TFichePlanningRencontre::AlignerTitres() {
  if (!grille_) return;
  // Over the cell panel, scrolled with it.
  QWidget* cellules = grille_->PanneauCellules();
  const QPoint o = cellules->mapTo(PanelAffichagePlanning, QPoint(0, 0));
  const int h = ListeTitrePlanning->Hauteur();
  // The strip ends where the grid begins. When grouped it is 36 high, so with the grid at y = 85
  // it starts at 49. Its left edge and width come from the cell panel, which leaves out the margin
  // of the row titles.
  ListeTitrePlanning->setGeometry(o.x(), grille_->y() - h, cellules->width(), h);
  ListeTitrePlanning->LargeurColonne = grille_->ColWidth();
  ListeTitrePlanning->PremiereColonne = grille_->GetCoinHautGauche().X;
  ListeTitrePlanning->update();
}

// Paints one minute of one teacher in layers: availability first, the cream of the picked meeting
// over it, and the hour line last so that neither covers it. Columns or minutes out of range are
// left unpainted.
void TFichePlanningRencontre::DessinerCellulePlanning(TCustomGrille& g, int x, int y,
                                                      const QRect& r) {
  TCanevas& c = g.Canvas();
  const std::int32_t m = debut_ + y;
  if (x < 0 || static_cast<std::size_t>(x) >= colonnes_.size() || m < 0 || m >= 1440) return;
  const std::uint32_t prof = colonnes_[static_cast<std::size_t>(x)].Professeur;
  const auto& masque = masques_[static_cast<std::size_t>(x)];
  // Masks are indexed by the minute of the day, not by the grid row: with debut_ 1020, row 15
  // reads entry 1035. An empty mask counts as 0 for every minute.
  const std::uint32_t w = masque.empty() ? 0 : masque[static_cast<std::size_t>(m)];
  FicGrilleRencontre::PeindreDisponibilite(c, r, w, clSilver);
  // A meeting picked: cream where its teacher's column says it could not start.
  if (grille_ && grille_->BlocCourant() && grille_->RencontreCourante() != 0) {
    const TRencontre* rc = WinRencontre::Unite().Vue().Si(grille_->RencontreCourante());
    if (rc && rc->PointeurProfesseur == prof &&
        WinCalculRencontres::CalculateurRencontres().Diagnostics().Raisons(m) != 0) {
      c.CouleurPinceau = FicGrilleRencontre::CouleurRaison;
      c.RemplirRect(r);
    }
  }
  if (T::FinDHeure(m, debut_, duree_)) {
    c.CouleurPinceau = clRed;
    c.RemplirRect(QRect(r.left(), r.bottom() - 1, r.width(), 2));
  }
}

void TFichePlanningRencontre::MontrerFiche() {
  if (!grille_ || WinRbRct::ResumeSelectionRencontres().Rencontres.empty()) {
    FicRubriqueRencontre::CacherFicheRencontre();
    return;
  }
  // 1440 lies just past the minutes 0 to 1439 of a day and is what the sheet receives when no
  // block is picked. The rectangle then stays empty too and is passed as null; otherwise it is the
  // place of the block's shape on the screen.
  std::int32_t minute = 1440;
  QRect rect;
  if (const TBlocRencontre* b = grille_->BlocCourant()) {
    minute = WinGrilleRencontre::VersMinuteJournee(b->Place, session_, true);
    if (TBlocShapeRencontre* forme = grille_->FormeCourante())
      rect = QRect(forme->mapToGlobal(QPoint(0, 0)), forme->size());
  }
  FicRubriqueRencontre::RafraichirFicheRencontre(WinRbRct::ResumeSelectionRencontres(), minute,
                                                 rect.isEmpty() ? nullptr : &rect);
}

void TFichePlanningRencontre::CheckBoxRegroupementMouseUp() {
  FicAffPlanningRencontre::RegrouperParSalle = !FicAffPlanningRencontre::RegrouperParSalle;
  Actualiser(0);
}

void TFichePlanningRencontre::BtnLegendeClick() {
  FicLegendeGrilleRencontre::ConfigurerPlanningsRencontres(true);
  Actualiser(0);
}

void TFichePlanningRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  PanelAffichagePlanningPreResize();
}

// Lays out by hand, top down. The grid is placed before AlignerTitres runs, since the titles take
// their position from it; the fixed parts end at 27 + 20 + 2 = 49, and the titles' height is kept
// free below that.
void TFichePlanningRencontre::PanelAffichagePlanningPreResize() {
  QWidget* p = PanelAffichagePlanning;
  const int largeur = p->width();
  PanelTitrePlanning->setGeometry(2, 0, std::max(0, largeur - 4), 22);
  PanelInfos->setGeometry(0, 27, largeur, 20);
  CheckBoxRegroupement->setGeometry(45, 0, std::max(0, largeur - 50), 20);
  LabelMessage->setGeometry(10, 52, std::max(0, largeur - 20), 60);
  const int hautTitres = ListeTitrePlanning->Hauteur();
  const int haut = 27 + 20 + 2;
  if (grille_)
    grille_->setGeometry(2, haut + hautTitres, std::max(0, largeur - 4),
                         std::max(0, p->height() - haut - hautTitres));
  AlignerTitres();
}

std::int32_t TFichePlanningRencontre::GetTailleNecessaire(const TypeTailleAffichage&) {
  return 640;
}

namespace FicAffPlanningRencontre {

TFichePlanningRencontre* Instance() { return InstancePlanning(); }

std::vector<TColonneProfesseurRencontre> ColonnesPlanning() {
  if (TFichePlanningRencontre* f = InstancePlanning(); f && f->Grille()) return f->LignesPlanning();
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (session == 0 || Aff::AucuneSessionRencontreCourante()) return {};
  return T::ColonnesProfesseurs(session, WinAffRencontre::ClasseRencontreCourante(), RegrouperParSalle);
}

// Walks back from i while the room is the same. For rooms A, B, B, B it gives 2 at i = 3 and 0 at
// i = 1. An i past the end gives 0, as i < colonnes.size() is tested before colonnes[i] is read.
std::uint32_t CompterMemeSalle(const std::vector<TColonneProfesseurRencontre>& colonnes, std::size_t i) {
  std::uint32_t n = 0;
  for (std::size_t j = std::min(i, colonnes.size()); j > 0 && i < colonnes.size() &&
                                                     colonnes[j - 1].Salle == colonnes[i].Salle;
       --j)
    ++n;
  return n;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesPlanning);
  RegrouperParSalle = true;
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "RENC", "PLANNING",
      {"TFichePlanningRencontre", [] { return new TFichePlanningRencontre; }});
}

void Finaliser() { delete InstancePlanning(); }

}  // namespace FicAffPlanningRencontre
}  // namespace zem
