/*
 * Carries out, step by step, a search that places one course by lifting others.
 * CommandeChercherPlaceEnCoups asks the user and sets the ignored reasons, then
 * ChercherPlaceEnCoups runs the search in a TPlaceEnCoups and hands it to the modal window. The
 * window and its grid read steps, lists and the current course from that object and themselves
 * hold just the chosen place and half. A choice passes through GrilleSolutionChoix,
 * BtnValiderClick places it, and ActualiserBoutons prepares the next step. Either button can close
 * the window, and hiding it makes FormHide write the result.
 */
#include "solver/control/windows/FicTrouv.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <string>

#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "solver/base/HoteProgramme.h"
#include "solver/control/windows/FicSolut.h"
#include "solver/modele/ModelePlacement.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Pairs of key and French text, added to the translations by Initialiser. The code passes the key
// to Traduire, so a key renamed here has to be renamed at its calls too. The FicMenus keys serve
// the confirmation and the no-result message of CommandeChercherPlaceEnCoups.
const Traduction::TTexte TextesFicTrouv[] = {
    {"FicTrouvCoursAPlacer", "Cours à placer"},
    {"FicTrouvTraitementEnCours", "Traitement en cours..."},
    {"FicTrouvAnnulationEnCours", "Annulation en cours..."},
    {"FicTrouvPlacesPossibles", "Places possibles"},
    {"FicTrouvPlacesLibre", "Places libres"},
    {"FicTrouvCheckInit", "Réinitialiser la famille des cours déplacés"},
    {"FicTrouvBoutonAnnuler", "Annuler"},
    {"FicTrouvBoutonRetour", "Retour"},
    {"FicTrouvValider", "Valider"},
    {"FicTrouvBoutonPlacer", "Placer"},
    {"FicTrouvTrouverSolutionEn", "Trouver une place en"},
    {"FicTrouvcoup", "coup"},
    {"FicTrouvcoups", "coups"},
    {"FicTrouvA", "(A) "},
    {"FicTrouvB", "(B) "},
    {"FicTrouvPlacementsNonEcrits",
     "Les placements n'ont pas pu être enregistrés dans la base : elle est restée telle "
     "qu'elle était."},
    {"FicMenusRechercheLongue", "Cette recherche peut être longue."},
    {"FicMenusConfirmerChercherDeposition", "Chercher une place en"},
    {"FicMenusCoursCours", "coup(s) pour le cours courant"},
    {"FicMenusPermettreLePlacement",
     "Permettre le placement sur les indisponibilités optionnelles"},
    {"FicMenusAucuneSolutionTrouvee", "Aucune solution n'a été trouvée."},
};

using Traduction::Traduire;

// Jaune marks places that need courses lifted, Blanc free places and the plain info lines, Rouge
// the chosen place and the names of fixed courses.
const QColor Jaune(255, 255, 0), Blanc(255, 255, 255), Rouge(255, 0, 0), Fond(236, 236, 236);
// A cell without a list: dark enough for the white of the free places.
const QColor SansListe(196, 196, 196);
// Background of the info line that recalls a course already placed, with its text in Blanc.
const QColor Bleu(0, 0, 160);

// Room kept for the hours at the left and the day names at the top. Cellule and paintEvent both
// use these sizes, so the headers stay aligned with the cells.
constexpr int LargeurTitreLignes = 44, HauteurTitreColonnes = 18;

// Takes a place within the day, not within the week. A place outside Horaires1 gives an empty
// text, which also covers the end of a course that runs past the last known hour.
std::string HeureDeLaPlace(std::int32_t placeDuJour) {
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  if (placeDuJour < 0 || static_cast<std::size_t>(placeDuJour) >= d.Horaires1.size()) return "";
  return d.Horaires1[static_cast<std::size_t>(placeDuJour)].Heure.str();
}

}  // namespace

// --- The grid of places ------------------------------------------------------------

TGrillePlacesSolution::TGrillePlacesSolution(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GrilleSolution"));
  setMouseTracking(false);
}

// Places are numbered day after day, so the quotient by the places per day is the column and the
// remainder the row. With a grid of 544 by 250, 5 days and 10 places a day, a cell is 100 by 23,
// and place 23 (day 2, row 3) starts at x = 44 + 200 and y = 18 + 69. The divisions round down, so
// a few pixels may stay unused at the right and bottom. Without work or places the rectangle is
// empty.
QRect TGrillePlacesSolution::Cellule(std::int32_t place) const {
  if (!Travail || Travail->PlacesParJour() <= 0) return {};
  const int ppj = Travail->PlacesParJour();
  const int jours = std::max(1, Travail->PlacesParSemaine() / ppj);
  const int l = (width() - LargeurTitreLignes) / jours;
  const int h = (height() - HauteurTitreColonnes) / ppj;
  return {LargeurTitreLignes + (place / ppj) * l, HauteurTitreColonnes + (place % ppj) * h, l, h};
}

bool TGrillePlacesSolution::PlaceSous(const QPoint& point, std::int32_t& place,
                                      std::uint8_t& demi) const {
  if (!Travail) return false;
  // Tests the same rectangles as the painting does, so a click and the drawing agree. The outputs
  // are written only when a cell is found.
  for (std::int32_t p = 0; p < Travail->PlacesParSemaine(); ++p) {
    const QRect r = Cellule(p);
    if (!r.contains(point)) continue;
    place = p;
    demi = point.x() < r.center().x() ? TPlaceEnCoups::DemiA : TPlaceEnCoups::DemiB;
    return true;
  }
  return false;
}

void TGrillePlacesSolution::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Fond);
  if (!Travail || Travail->PlacesParJour() <= 0) return;
  const int ppj = Travail->PlacesParJour();
  // One flag of the current step gives the colour of the whole grid: the places of a step are
  // drawn either all white or all yellow.
  const bool libres = Travail->Etape(static_cast<std::size_t>(Travail->EtapeCourante())).PlacesLibres;
  const QColor pinceau = libres ? Blanc : Jaune;
  const bool hebdo = Travail->PeriodeCourante() == SemaineAB;
  p.setPen(Qt::black);
  // The day headers reuse the x range of the day's first place, and the hours further down reuse
  // the rows of day 0, so a change in Cellule moves the headers too.
  for (std::int32_t j = 0; j < Travail->PlacesParSemaine() / ppj; ++j) {
    std::string jour;
    WinJoursOuvres::NomDuJourDeLaPlace(j * ppj, 0, jour);
    const QRect c = Cellule(j * ppj);
    p.drawText(QRect(c.left(), 0, c.width(), HauteurTitreColonnes), Qt::AlignCenter,
               VersQString(jour.substr(0, 3)));
  }
  for (std::int32_t k = 0; k < ppj; ++k) {
    const QRect c = Cellule(k);
    p.drawText(QRect(0, c.top(), LargeurTitreLignes - 4, c.height()),
               Qt::AlignRight | Qt::AlignVCenter, VersQString(HeureDeLaPlace(k)));
  }
  for (std::int32_t place = 0; place < Travail->PlacesParSemaine(); ++place) {
    const QRect c = Cellule(place);
    const QRect gauche(c.left(), c.top(), c.width() / 2, c.height());
    // The right half takes what the left one leaves, so an odd width has no gap: 101 pixels split
    // into 50 and 51.
    const QRect droite(c.left() + c.width() / 2, c.top(), c.width() - c.width() / 2, c.height());
    const bool a = !Travail->Liste(TPlaceEnCoups::DemiA, place).empty();
    const bool b = !Travail->Liste(TPlaceEnCoups::DemiB, place).empty();
    p.fillRect(c, SansListe);
    // For a course of both weeks the cell is filled whole when both halves have a list. The two
    // halves otherwise stand for week A and week B, and each is coloured on its own list.
    if (hebdo && a && b) {
      p.fillRect(c, pinceau);
    } else {
      if (a) p.fillRect(gauche, pinceau);
      if (b) p.fillRect(droite, pinceau);
    }
    // Painted after the lists so that red covers their colour, and before the border so that the
    // border stays visible. PlaceChoisie is -1 when nothing is chosen, which matches no place.
    if (place == PlaceChoisie)
      p.fillRect(DemiChoisi == TPlaceEnCoups::DemiAB ? c
                 : DemiChoisi == TPlaceEnCoups::DemiB ? droite
                                                      : gauche,
                 Rouge);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(c.adjusted(0, 0, -1, -1));
  }
}

void TGrillePlacesSolution::mousePressEvent(QMouseEvent* e) {
  std::int32_t place = 0;
  std::uint8_t demi = 0;
  // Set even when the press falls outside the cells, so a drag that starts on a header and enters
  // a cell still chooses places.
  presse_ = true;
  if (SurChoix && PlaceSous(e->position().toPoint(), place, demi)) SurChoix(demi, place);
}

void TGrillePlacesSolution::mouseMoveEvent(QMouseEvent* e) {
  std::int32_t place = 0;
  std::uint8_t demi = 0;
  if (!presse_ || !PlaceSous(e->position().toPoint(), place, demi)) return;
  // Moves inside the half already chosen stop here, which spares a new reading of the lists and a
  // repaint for each mouse event.
  if (place == PlaceChoisie && demi == DemiChoisi) return;
  if (auto* f = qobject_cast<TFicheTrouverSolution*>(window()))
    f->GrilleSolutionChoix(demi, place, false);
}

void TGrillePlacesSolution::mouseReleaseEvent(QMouseEvent*) { presse_ = false; }

// --- The window ----------------------------------------------------------------------

TFicheTrouverSolution::TFicheTrouverSolution(std::unique_ptr<TPlaceEnCoups> travail,
                                             QWidget* owner)
    : TXeSkinFormArrondie(owner), travail_(std::move(travail)) {
  setObjectName(QStringLiteral("FicheTrouverSolution"));
  QWidget* c = Client();
  constexpr int largeur = 560;
  PanelFicheCours = ControlesFiches::Panneau(c, "PanelFicheCours");
  PanelFicheCours->setGeometry(8, 8, largeur - 16, 50);
  TitreFicheCours = ControlesFiches::Label(PanelFicheCours, "TitreFicheCours",
                                           Traduire("FicTrouvCoursAPlacer"), QRect(0, 0, 300, 18));
  QFont gras = TitreFicheCours->font();
  gras.setBold(true);
  TitreFicheCours->setFont(gras);
  LabelCours = ControlesFiches::Label(PanelFicheCours, "LabelCours", "", QRect(8, 22, largeur - 32, 20));
  PanelGrilleSolution = ControlesFiches::Label(c, "PanelGrilleSolution",
                                               Traduire("FicTrouvPlacesPossibles"),
                                               QRect(8, 62, largeur - 16, 18));
  PanelGrilleSolution->setFont(gras);
  GrilleSolution = new TGrillePlacesSolution(c);
  GrilleSolution->setGeometry(8, 82, largeur - 16, 250);
  // The grid borrows the work and does not own it; travail_ keeps it for as long as the window
  // lives.
  GrilleSolution->Travail = travail_.get();
  // A press passes true, which enables the place button. The grid's move handler calls
  // GrilleSolutionChoix itself with false, so a drag changes the choice without enabling the
  // button.
  GrilleSolution->SurChoix = [this](std::uint8_t demi, std::int32_t place) {
    GrilleSolutionChoix(demi, place, true);
  };
  InfoLigne1 = ControlesFiches::Label(c, "InfoLigne1", "", QRect(8, 340, largeur - 16, 18));
  InfoLigne2 = ControlesFiches::Label(c, "InfoLigne2", "", QRect(8, 360, largeur - 16, 18));
  InfoLigne3 = ControlesFiches::Label(c, "InfoLigne3", "", QRect(8, 380, largeur - 16, 18));
  for (QLabel* l : {InfoLigne1, InfoLigne2, InfoLigne3}) l->setAutoFillBackground(true);
  CheckInit = new TXeSkinCheckBox(c);
  CheckInit->setObjectName(QStringLiteral("CheckInit"));
  CheckInit->SetCaption(Traduire("FicTrouvCheckInit"));
  CheckInit->setGeometry(8, 404, largeur - 16, 20);
  BtnAnnuler = ControlesFiches::Bouton(c, "BtnAnnuler", Traduire("FicTrouvBoutonAnnuler"), 0,
                                       QRect(largeur - 228, 432, 106, 26));
  BtnValider = ControlesFiches::Bouton(c, "BtnValider", Traduire("FicTrouvBoutonPlacer"), 0,
                                       QRect(largeur - 114, 432, 106, 26));
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
  const int n = travail_->NombreCoups();
  SetCaption(Traduire("FicTrouvTrouverSolutionEn") + " " + std::to_string(n) + " " +
             Traduire(n == 1 ? "FicTrouvcoup" : "FicTrouvcoups"));
  SetClientSize(largeur, 466);
}

TFicheTrouverSolution::~TFicheTrouverSolution() {
  // Covers a window destroyed while still shown: the placements are written here. After a normal
  // closing montree_ is already false and FormHide does not run twice.
  if (montree_) FormHide();
}

void TFicheTrouverSolution::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // A show event can come more than once for one opening; montree_ lets FormShow run just for the
  // first.
  if (!montree_) FormShow();
}

void TFicheTrouverSolution::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

void TFicheTrouverSolution::FormShow() {
  montree_ = true;
  WinRubri::MasquerFicheCours();
  // Builds the suspension of the timers, which lasts until FormHide resets the optional. It has to
  // start before the user can place anything.
  minuteries_.emplace();
  for (int i = 1; i <= 3; ++i) Ligne(i, "", false, false);
  ActualiserBoutons();
}

void TFicheTrouverSolution::FormHide() {
  // Cleared before the writing, so that if Terminer throws, the destructor does not try to write a
  // second time.
  montree_ = false;
  // The course of step 0 is the one the search was asked for. It is read before Terminer ends the
  // work, and selected again further down.
  const std::uint32_t premier = travail_->Etape(0).Cours;
  // The timers come back once the placements are written, or fail to be.
  try {
    ecrit_ = travail_->Terminer();
  } catch (...) {
    minuteries_.reset();
    throw;
  }
  minuteries_.reset();
  // The course the user asked a place for is the course list's selection
  // again, and the grids show where the courses now stand.
  if (premier != 0) WinGrill::SelectionnerCoursDansListe({premier});
  // The refreshes run whether or not the writing succeeded, and the failure message comes last,
  // over grids that already show the state of the base.
  WinGrill::ActualiserToutesLesGrilles();
  if (WinAbsence::Services.ActualiserAbsences) WinAbsence::Services.ActualiserAbsences(true);
  if (!ecrit_)
    VclDialogue::AfficherMessage(true, Traduire("FicTrouvPlacementsNonEcrits"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
}

void TFicheTrouverSolution::Ligne(int n, const std::string& texte, bool historique, bool fixe) {
  QLabel* l = n == 1 ? InfoLigne1 : n == 2 ? InfoLigne2 : InfoLigne3;
  // A text wider than the line loses characters at its end, ".." showing it.
  std::string t = texte;
  const QFontMetrics fm(l->font());
  // Shortens the text until it fits or only two bytes are left. The first pass takes three bytes
  // off the text, later ones the ".." and one byte before it.
  while (t.size() > 2 && fm.horizontalAdvance(VersQString(t)) > l->width()) {
    t.resize(t.size() - 3);
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    // The text is UTF-8, and the loop above has removed its trailing continuation bytes. The byte
    // dropped here is the lead byte of the same character or a plain one, so no half character is
    // left before the "..".
    if (!t.empty()) t.pop_back();
    t += "..";
  }
  l->setText(VersQString(t));
  QPalette p = l->palette();
  // The blue history background wins over the fixed colour: red text appears just on a line that
  // is not history.
  p.setColor(QPalette::Window, historique ? Bleu : Blanc);
  p.setColor(QPalette::WindowText, historique ? Blanc : fixe ? Rouge : QColor(Qt::black));
  l->setPalette(p);
}

std::string TFicheTrouverSolution::DecrireCours(std::uint32_t c) const {
  const TModelePlacement& m = travail_->Modele();
  if (!m.EstCours(c)) return "";
  std::string t;
  const std::uint8_t periode = m.Periode[c];
  // The week letter is shown while there are still moves to make, and only for a course of one
  // week; a course of both weeks gets none.
  if (travail_->EtapeCourante() < travail_->NombreCoups() &&
      (periode == SemaineA || periode == SemaineB))
    t += Traduire(periode == SemaineA ? "FicTrouvA" : "FicTrouvB");
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  // The hours are given only for a course that has a place. With 10 places a day, place 23 and
  // duration 2, p is 3 and the text runs from the hour of place 3 to the hour of place 5.
  if (EstEtatPlace(m.Etat[c]) && ppj > 0) {
    const std::int32_t p = m.Place[c] % ppj;
    t += HeureDeLaPlace(p);
    t += '-';
    t += HeureDeLaPlace(p + m.Duree[c]);
    t += ' ';
  }
  if (m.Matiere[c] != 0) t += WinMatiere::Unite().Valeur(m.Matiere[c], &TMatiere::Libelle);
  for (const std::uint32_t l : m.LiensDuCours(c)) {
    // Appended piece by piece: the optimised build warns falsely on a
    // literal prefixed to a temporary string.
    t += '/';
    t += WinMulti::NomRessource(m.LienGenre[l], m.LienRessource[l]);
  }
  return t;
}

void TFicheTrouverSolution::AfficherDeplacements(std::int32_t place, std::uint8_t demi) {
  const int etape = travail_->EtapeCourante();
  // Nothing to announce when the place is free or the moves are used up: the info lines stay as
  // ActualiserBoutons left them.
  if (travail_->Etape(static_cast<std::size_t>(etape)).PlacesLibres ||
      etape >= travail_->NombreCoups())
    return;
  // A choice of both weeks has no list of its own here: it reads the list of week A, as does a
  // choice of A.
  const std::vector<std::uint32_t>& liste =
      travail_->Liste(demi == TPlaceEnCoups::DemiB ? TPlaceEnCoups::DemiB : TPlaceEnCoups::DemiA,
                      place);
  const TModelePlacement& m = travail_->Modele();
  for (int i = 1; i <= 3; ++i) {
    const int n = etape + i;
    if (n > 3) break;
    if (static_cast<std::size_t>(i) <= liste.size()) {
      const std::uint32_t x = liste[static_cast<std::size_t>(i - 1)];
      // Courses whose state is Impose or ToujoursPose are written in red, so the user sees before
      // placing that the choice would lift them.
      const bool fixe = m.EstCours(x) && (m.Etat[x] == Impose || m.Etat[x] == ToujoursPose);
      Ligne(n, DecrireCours(x), false, fixe);
    } else {
      Ligne(n, "", false, false);
    }
  }
}

void TFicheTrouverSolution::GrilleSolutionChoix(std::uint8_t demi, std::int32_t place, bool clic) {
  // A refused place leaves the earlier choice and its info lines untouched.
  if (!travail_->PlaceChoisissable(demi, place)) return;
  // The half under the mouse is not always the half placed: DemiDuChoix turns it into the one to
  // use, and that value is kept, painted and later given to Placer.
  const std::uint8_t d = travail_->DemiDuChoix(demi);
  GrilleSolution->PlaceChoisie = place;
  GrilleSolution->DemiChoisi = d;
  AfficherDeplacements(place, d);
  if (clic) BtnValider->setEnabled(true);
  GrilleSolution->update();
}

void TFicheTrouverSolution::ActualiserTitres() {
  const bool libres =
      travail_->Etape(static_cast<std::size_t>(travail_->EtapeCourante())).PlacesLibres;
  PanelGrilleSolution->setText(
      VersQString(Traduire(libres ? "FicTrouvPlacesLibre" : "FicTrouvPlacesPossibles")));
  LabelCours->setText(VersQString(DecrireCours(travail_->CoursCourant())));
}

void TFicheTrouverSolution::ActualiserBoutons() {
  // Called on opening and after each step forward or back. Step 0 makes the left button close the
  // window; later it takes a step back.
  const int etape = travail_->EtapeCourante();
  BtnAnnuler->SetCaption(Traduire(etape == 0 ? "FicTrouvBoutonAnnuler" : "FicTrouvBoutonRetour"));
  BtnAnnuler->Cancel = etape == 0;
  const bool dernier = travail_->DerniereEtape();
  BtnValider->SetCaption(Traduire(dernier ? "FicTrouvValider" : "FicTrouvBoutonPlacer"));
  BtnValider->Cancel = dernier;
  BtnValider->setEnabled(false);
  // A new step has other places, so the choice of the last one is dropped together with the
  // enabled button. BtnValiderClick also tests for this -1.
  GrilleSolution->PlaceChoisie = -1;
  ActualiserTitres();
  GrilleSolution->update();
  // The history: the course placed at each earlier step, white on blue.
  for (int n = 1; n <= 3; ++n) {
    if (n < etape)
      continue;
    if (n == etape)
      Ligne(n, DecrireCours(travail_->Etape(static_cast<std::size_t>(n - 1)).Cours), true, false);
    else
      Ligne(n, "", false, false);
  }
}

void TFicheTrouverSolution::Fermer(int resultat) {
  SetModalResult(resultat);
  // Outside a modal display the result alone would leave the window on screen. Hiding it brings
  // hideEvent and so FormHide.
  if (!EnAffichageModal()) hide();
}

void TFicheTrouverSolution::BtnValiderClick() {
  const std::int32_t place = GrilleSolution->PlaceChoisie;
  if (place < 0) return;
  // The box is read, then cleared without notification, so one tick counts for one request. The
  // value goes to the work before Placer runs and is read back after it.
  FicTrouv::ReinitialiserFamille = CheckInit->Checked();
  CheckInit->SetCheckedSansNotification(false);
  travail_->ReinitialiserFamilleDeplaces = FicTrouv::ReinitialiserFamille;
  bool pose = false;
  // Placing searches the places of the next course lifted.
  Patience::ExecuterEnPatientant(Traduire("FicTrouvTraitementEnCours"), [&] {
    pose = travail_->Placer(GrilleSolution->DemiChoisi, place);
  });
  // A request no placement took waits for the next one.
  FicTrouv::ReinitialiserFamille = travail_->ReinitialiserFamilleDeplaces;
  // When the placing is refused the step has not changed, so the window keeps its choice and the
  // user can try again or pick another place.
  if (!pose) return;
  if (travail_->Fini()) {
    Fermer(mrOk);
    return;
  }
  ActualiserBoutons();
}

// Cancelling at step 0 closes with mrCancel, yet the hiding still goes through FormHide. From a
// later step the work goes back and the window is redrawn for the step it then reports.
void TFicheTrouverSolution::BtnAnnulerClick() {
  if (travail_->EtapeCourante() == 0) {
    Fermer(mrCancel);
    return;
  }
  Patience::ExecuterEnPatientant(Traduire("FicTrouvAnnulationEnCours"),
                                 [this] { travail_->Annuler(); });
  ActualiserBoutons();
}

namespace FicTrouv {

bool ChercherPlaceEnCoups(std::uint32_t cours, int coups) {
  // One host serves the searches of the whole run; it is built at the first call and outlives each
  // work that receives it.
  static THoteProgramme hote;
  auto travail = std::make_unique<TPlaceEnCoups>(hote, FicSolut::RaisonsIgnorees());
  bool trouve = false;
  Patience::ExecuterEnPatientant(Traduire("FicTrouvTraitementEnCours"),
                                 [&] { trouve = travail->Chercher(cours, coups); });
  if (!trouve) return false;
  // The window takes over the work. The result is true even if the user then cancels, since it
  // says that places were found and not that one was used.
  TFicheTrouverSolution fiche(std::move(travail), QApplication::activeWindow());
  fiche.ShowModal();
  return true;
}

void CommandeChercherPlaceEnCoups(int coups) {
  // A count outside the range is ignored without a message.
  if (coups < 1 || coups > TPlaceEnCoups::NombreCoupsMaximum) return;
  std::string question;
  if (coups == 3) question = Traduire("FicMenusRechercheLongue") + "\n";
  question += Traduire("FicMenusConfirmerChercherDeposition") + " " + std::to_string(coups) + " " +
              Traduire("FicMenusCoursCours") + " " + Traduire("FicMenusMenuPointInter");
  // The box opens ticked when reasons are already ignored. Any answer but yes returns before the
  // setting is touched.
  bool permettre = FicSolut::RaisonsIgnorees() != 0;
  if (ConfirmerAvecCaseACocher(question, Traduire("FicMenusPermettreLePlacement"), true,
                               permettre) != mrYes)
    return;
  // The choice stays for the searches and the resolution that follow.
  FicSolut::DefinirRaisonsIgnorees(permettre ? FicSolut::RaisonsIndisponibilitesOptionnelles : 0);
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // Comes after DefinirRaisonsIgnorees, because the search reads the ignored reasons when it
  // creates its work.
  if (!ChercherPlaceEnCoups(cours, coups))
    VclDialogue::AfficherMessage(true, Traduire("FicMenusAucuneSolutionTrouvee"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
}

void Initialiser() { Traduction::AjouterTextes(TextesFicTrouv); }

// Nothing to undo, but the module list takes this function's address.
void Finaliser() {}

}  // namespace FicTrouv
}  // namespace zem
