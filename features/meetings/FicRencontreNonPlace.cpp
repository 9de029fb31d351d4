/*
 * Lists the meetings not yet placed for one person, lets the user pick one up, and runs the
 * automatic placing of the remaining ones. The window owns Rencontres, whose change callback
 * refills the table; a refill redraws title, selection and buttons, then tells the docking panel,
 * which recomputes its height. One window exists at a time, reached through Instance(), and
 * whichever panel last created it holds it. While enCalcul_ is set, changes of resource, refreshes
 * and selections are ignored, because the calculation runs in the interface thread and pumps
 * messages.
 */
#include "features/meetings/FicRencontreNonPlace.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicAffGrilleRencontre.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The two keys must stay identical to those TPanneauRencontresNonPlacees passes to its base
// constructor, which uses them for the tab.
const Traduction::TTexte TextesOnglet[] = {
    {"FicRencontreNonPlaceRencontreNonPlace", "Rencontres non placées"},
    {"FicRencontreNonPlaceAucuneRencontreNonPlace", "Aucune rencontre non placée"},
};

// Returns a reference, so the same function serves to read, set and clear the single window
// pointer.
TFicheRencontreNonPlaces*& InstanceNonPlacees() {
  static TFicheRencontreNonPlaces* f = nullptr;
  return f;
}

// After "Tout placer": the grid shown takes its new blocks, then the
// current display and its list are drawn again.
void ApresToutPlacer() {
  // Each of the three tests is needed: the grid window may not exist, may not be the active
  // display, or may have no grid yet.
  TFicheGrilleRencontre* g = FicAffGrilleRencontre::Instance();
  if (g && WinAffRencontre::AffichageGrilleRencontreActif && g->Grille())
    g->Grille()->ActualiserJournees();
  WinAffichage::ActualiserAffichage(true, 0, 1, 1);
}

}  // namespace

TFicheRencontreNonPlaces::TFicheRencontreNonPlaces(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelPere"));
  PanelTitre = new QLabel(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  QFont gras = PanelTitre->font();
  gras.setBold(true);
  PanelTitre->setFont(gras);
  ListeRctNP = new QTableWidget(0, 5, this);
  ListeRctNP->setObjectName(QStringLiteral("ListeRctNP"));
  ListeRctNP->verticalHeader()->hide();
  ListeRctNP->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeRctNP->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeRctNP->horizontalHeader()->setFont(gras);
  BtnCalculer = new TXebsSkinButton(this);
  BtnCalculer->setObjectName(QStringLiteral("BtnCalculer"));
  BtnCalculer->SetCaption(Traduire("FicRencontreNonPlaceToutPlacer"));
  BtnArreter = new TXebsSkinButton(this);
  BtnArreter->setObjectName(QStringLiteral("BtnArreter"));
  BtnArreter->SetCaption(Traduire("FicRencontreNonPlaceArreter"));
  // Rows selected by code set selectionInterne_ first; without that test, every refill would act
  // as a user's click and pick the meeting up again.
  connect(ListeRctNP, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!selectionInterne_) ListeRctNPSurSelection();
  });
  // Double-clicking a row that is already selected changes no selection, so this is what lets the
  // user take the same meeting again.
  connect(ListeRctNP, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ListeRctNPSurSelection(); });
  PanelTitre->hide();
  Fantome = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
  Fantome->setObjectName(QStringLiteral("Fantome"));
  Fantome->setStyleSheet(QStringLiteral("QLabel { color: black; background: yellow; }"));
  Fantome->hide();
  // A table receives its mouse events on the viewport, so a filter on the table itself would miss
  // the presses and moves eventFilter needs.
  ListeRctNP->viewport()->installEventFilter(this);
  connect(BtnCalculer, &QAbstractButton::clicked, this, [this] { BtnCalculerClick(); });
  connect(BtnArreter, &QAbstractButton::clicked, this, [this] { BtnArreterClick(); });
  Rencontres.SurChangement = [this] { Remplir(); };
  // The calculation runs in this thread: the messages are pumped so that
  // the wait window's interruption is heard.
  Rencontres.SurProgression = [this] {
    Noyau::TraiterMessages();
    // patience_ is null outside a run started by BtnCalculerClick, hence the test before asking it
    // anything.
    if (patience_ && patience_->EstInterrompu()) BtnArreterClick();
  };
  // First fill, done by hand because the change callback has only just been connected; it also
  // sets the headers and the button states.
  Remplir();
}

// Refused during a run, so the list being placed is not swapped underneath it. The request is
// dropped, not queued.
void TFicheRencontreNonPlaces::DefinirRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (enCalcul_) return;
  Rencontres.DefinirRessource(genre, ressource);
}

void TFicheRencontreNonPlaces::Actualiser() {
  if (!enCalcul_) Rencontres.Actualiser();
}

// Rebuilds the whole table. Row i always shows element i of RencontresAffichees(), and the
// selection and mouse code rely on this to get from a row back to its meeting.
void TFicheRencontreNonPlaces::Remplir() {
  const auto& v = Rencontres.RencontresAffichees();
  const bool parents = Rencontres.GenreAffiche() != 2;
  ListeRctNP->setHorizontalHeaderLabels({VersQString(Traduire("FicRencontreNonPlaceDuree")),
                                         VersQString(Traduire("FicRencontreNonPlaceProfesseur")),
                                         VersQString(Traduire("FicRencontreNonPlaceEleve")),
                                         VersQString(Traduire("FicRencontreNonPlaceResponsable")),
                                         VersQString(Traduire("FicRencontreNonPlaceMatiere"))});
  // Kind 2 is a teacher's list, as AfficherTitre shows: the teacher column would repeat the same
  // name on each row, so it is hidden.
  ListeRctNP->setColumnHidden(1, !parents);
  ListeRctNP->setColumnWidth(0, 45);
  for (int c = 1; c < 5; ++c) ListeRctNP->setColumnWidth(c, 130);
  ListeRctNP->setRowCount(static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    TRencontre r{};
    WinRencontre::Unite().CopierArticle(v[i], &r);
    std::string duree = std::to_string(r.Duree);
    duree += ' ';
    duree += Traduire("FicRencontreNonPlaceAbrevMinute");
    std::string parentsTexte;
    const auto ps = WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(v[i]);
    // At most two names are shown, joined by the translated "and" word; a third would be left out,
    // and with none the cell stays empty.
    for (std::size_t k = 0; k < ps.size() && k < 2; ++k) {
      if (k > 0) {
        parentsTexte += ' ';
        parentsTexte += Traduire("WinAffRencontreEt");
        parentsTexte += ' ';
      }
      parentsTexte += WinAffRencontre::NomResponsableRencontre(ps[k]);
    }
    const std::string cellules[5] = {duree, WinAffRencontre::NomProfesseurRencontre(r.PointeurProfesseur),
                                     WinEleve::NomPrenomEleve(r.PointeurEleve), parentsTexte,
                                     WinMatiere::LibelleMatiere(r.PointeurMatiere)};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(VersQString(cellules[c]));
      item->setForeground(VersQColor(WinAffRencontre::CouleurEtatRencontre(r.Etat)));
      item->setData(Qt::UserRole, static_cast<qulonglong>(v[i]));
      ListeRctNP->setItem(static_cast<int>(i), c, item);
    }
  }
  AfficherTitre();
  // Filling the table leaves no dependable selection, so the row of the currently selected meeting
  // is looked up again once the rows exist.
  SelectionnerRencontreCourante();
  MettreAJourBoutons();
  // This is the window's own callback, distinct from Rencontres.SurChangement, which led here. It
  // comes last so that the listener sees the new row count when it asks for the height.
  if (SurChangement) SurChangement();
}

// Resource 0 gives an empty title. Otherwise the kind decides whether the number is read as a
// teacher or as a parent.
void TFicheRencontreNonPlaces::AfficherTitre() {
  const std::uint32_t n = Rencontres.RessourceAffichee();
  std::string titre;
  if (n != 0)
    titre = Rencontres.GenreAffiche() == 2 ? WinProfesseur::LibelleProfesseur(n, 6)
                                           : WinAffRencontre::NomResponsableRencontre(n);
  PanelTitre->setText(VersQString(titre));
}

void TFicheRencontreNonPlaces::AfficherTitreMultiSelection(bool visible) {
  if (visible == titreVisible_) return;
  titreVisible_ = visible;
  PanelTitre->setVisible(visible);
  // Showing the title moves the table down by 24 pixels without changing the window's size, so Qt
  // sends no resize event; the layout is run directly, with a null event.
  resizeEvent(nullptr);
}

void TFicheRencontreNonPlaces::SelectionnerRencontreCourante() {
  const auto& v = Rencontres.RencontresAffichees();
  const auto& resume = WinRbRct::ResumeSelectionRencontres();
  selectionInterne_ = true;
  ListeRctNP->clearSelection();
  if (!resume.Rencontres.empty()) {
    // The binary search needs the displayed meetings in ascending record number. Only the first
    // meeting of the shared selection is looked for, and if it is not in this list no row is
    // selected.
    const auto it = std::lower_bound(v.begin(), v.end(), resume.Rencontres.front());
    if (it != v.end() && *it == resume.Rencontres.front())
      ListeRctNP->selectRow(static_cast<int>(it - v.begin()));
  }
  selectionInterne_ = false;
}

void TFicheRencontreNonPlaces::ListeRctNPSurSelection() {
  if (enCalcul_) return;
  const auto& v = Rencontres.RencontresAffichees();
  int ligne = -1;
  // selectedRows() promises no order, so the topmost row is searched for: with rows 5, 2 and 7
  // selected, row 2 is taken.
  for (const QModelIndex& i : ListeRctNP->selectionModel()->selectedRows())
    if (ligne < 0 || i.row() < ligne) ligne = i.row();
  if (ligne < 0 || ligne >= static_cast<int>(v.size())) return;
  const std::uint32_t rencontre = v[static_cast<std::size_t>(ligne)];
  TFicheGrilleRencontre* affichage = FicAffGrilleRencontre::Instance();
  if (affichage && WinAffRencontre::AffichageGrilleRencontreActif && affichage->Grille()) {
    // With an active grid, the meeting is handed to it for placing by hand, and the shared
    // selection is left to the grid. The steps below apply only to the other displays.
    affichage->Grille()->PrendreRencontre(rencontre);
    return;
  }
  TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
  // The summary is emptied for the current session before the meeting is added, so the selection
  // becomes this single meeting instead of growing.
  WinRbRct::ReinitialiserResume(resume, WinSessionRencontre::SessionRencontreCourante());
  WinRbRct::AjouterRencontreAuResume(rencontre, resume);
  const std::vector<std::uint32_t> copie = resume.Rencontres;
  WinAffRencontre::AppliquerSelectionRencontres(copie, nullptr);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// Reads enCalcul_, so it has to be called after each change of that flag. Placing also requires a
// file not opened read-only and at least one meeting left to place.
void TFicheRencontreNonPlaces::MettreAJourBoutons() {
  BtnArreter->setEnabled(enCalcul_);
  BtnCalculer->setEnabled(!enCalcul_ && !WinFichier::EnConsultation() &&
                          Rencontres.ResteANePasPlacer());
}

void TFicheRencontreNonPlaces::BtnCalculerClick() {
  if (enCalcul_ || !Rencontres.ResteANePasPlacer()) return;
  WinArchivageEtSauvegarde::TSuspensionMinuteries minuteries;
  // Set before the wait window appears and messages are pumped, so that a second click or a
  // selection arriving meanwhile returns at once.
  enCalcul_ = true;
  MettreAJourBoutons();
  // The wait window, whose button stops the run as "Arrêter" does (the
  // window takes every input while it shows).
  TXePatienceOptions options;
  options.Inclure(XePOAvecInterruption);
  patience_ = Patience::CreerFenetrePatience(Traduire("FicRencontreNonPlaceTraitementEnCours"), options);
  // Restores the idle state however the function is left, exceptions included. Declared after the
  // timers' suspension, it is destroyed first, so the timers resume once the window is idle again.
  struct TFin {
    TFicheRencontreNonPlaces& f;
    ~TFin() {
      if (f.patience_) f.patience_->Masquer();
      f.patience_.reset();
      f.enCalcul_ = false;
      f.MettreAJourBoutons();
    }
  } fin{*this};
  patience_->Afficher();
  Rencontres.ToutPlacer();
  patience_->Masquer();
  UniteTable::SignalerBaseModifiee();
  // Cleared before the refresh, because the refill it triggers computes the buttons from this
  // flag.
  enCalcul_ = false;
  Rencontres.Actualiser();
  // Inside the class this name is the member callback, set at creation to the free function of the
  // same name. The window must still exist when it returns, since fin then writes to it.
  if (ApresToutPlacer) ApresToutPlacer();
}

// Reached from the button or from the progress callback. It only asks for the stop: enCalcul_
// stays set until ToutPlacer returns, and the button is greyed meanwhile to show the request was
// taken.
void TFicheRencontreNonPlaces::BtnArreterClick() {
  if (patience_) patience_->Masquer();
  Rencontres.Arreter();
  BtnArreter->setEnabled(false);
}

// Shows a small label that follows the pointer inside the parents' cell of a failed meeting. A
// press arms it by storing the cell in screen coordinates, moves show it, and the release clears
// it; an empty celluleFantome_ means not armed.
bool TFicheRencontreNonPlaces::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeRctNP->viewport()) return QWidget::eventFilter(objet, e);
  const auto global = [](QEvent* ev) { return static_cast<QMouseEvent*>(ev)->globalPosition().toPoint(); };
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      celluleFantome_ = QRect();
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) break;
      const QModelIndex i = ListeRctNP->indexAt(m->position().toPoint());
      const auto& v = Rencontres.RencontresAffichees();
      // Only the parents' cell of a meeting the calculation failed to place.
      if (!i.isValid() || i.column() != 3 || i.row() >= static_cast<int>(v.size())) break;
      if (WinRencontre::Unite().Vue()[v[static_cast<std::size_t>(i.row())]].Etat != EnEchec) break;
      const QRect r = ListeRctNP->visualRect(i);
      celluleFantome_ = QRect(ListeRctNP->viewport()->mapToGlobal(r.topLeft()), r.size());
      departFantome_ = global(e);
      break;
    }
    case QEvent::MouseMove:
      if (!celluleFantome_.isEmpty() &&
          (Fantome->isVisible() ||
           (global(e) - departFantome_).manhattanLength() >= QApplication::startDragDistance())) {
        // Held in the cell: the pointer's place clamped to it.
        const QPoint p = global(e);
        // Limiting the label to the cell's size keeps the lower bound of each clamp below or equal
        // to the upper one, which std::clamp requires.
        const int l = std::min(60, celluleFantome_.width());
        const int h = std::min(30, celluleFantome_.height());
        // QRect::right() is the last pixel inside, hence the + 1. For a cell 130 wide starting at
        // 500, the label is 60 wide and x stays between 500 and 570.
        const int x = std::clamp(p.x() - l / 2, celluleFantome_.left(), celluleFantome_.right() + 1 - l);
        const int y = std::clamp(p.y() - h / 2, celluleFantome_.top(), celluleFantome_.bottom() + 1 - h);
        Fantome->setGeometry(x, y, l, h);
        Fantome->show();
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      celluleFantome_ = QRect();
      if (Fantome->isVisible()) {
        Fantome->hide();
        // The release ending a drag is consumed; after a plain click the label was never shown and
        // the table receives the event as usual.
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objet, e);
}

int TFicheRencontreNonPlaces::HauteurNecessaire() const {
  const int n = static_cast<int>(Rencontres.RencontresAffichees().size());
  // Between 4 and 10 rows of 22 pixels, with one spare row in between. Six meetings give 7 rows:
  // 154 + 26 + 36 = 216, or 240 with the title; ten or more stop at 282 without it, and the table
  // scrolls.
  const int lignes = n >= 10 ? 10 : n < 4 ? 4 : n + 1;
  return (titreVisible_ ? 24 : 0) + 22 * lignes + 26 + 36;
}

// Also called with a null event to redo the layout alone. The 24 used for the title here must
// match the one in HauteurNecessaire.
void TFicheRencontreNonPlaces::resizeEvent(QResizeEvent* e) {
  if (e) QWidget::resizeEvent(e);
  const int l = width(), h = height();
  const int haut = titreVisible_ ? 24 : 0;
  PanelTitre->setGeometry(4, 2, std::max(0, l - 8), 20);
  ListeRctNP->setGeometry(0, haut, l, std::max(0, h - haut - 34));
  // Both buttons are placed from the right edge: at a width of 300, this one covers 180 to 280 and
  // the stop button 80 to 170.
  BtnCalculer->setGeometry(std::max(0, l - 20 - 100), h - 30, 100, 24);
  BtnArreter->setGeometry(std::max(0, l - 20 - 100 - 10 - 90), h - 30, 90, 24);
}

TPanneauRencontresNonPlacees::TPanneauRencontresNonPlacees(QWidget* parent, bool* deplie)
    : TPanneauOngletNonPlaces(parent, deplie, "FicRencontreNonPlaceRencontreNonPlace", " : ",
                              "FicRencontreNonPlaceAucuneRencontreNonPlace") {
  setObjectName(QStringLiteral("PanelRencontreNonPlace"));
  Page->setObjectName(QStringLiteral("PageRencontreNonPlaces"));
  Onglet->setObjectName(QStringLiteral("TabRencontreNonPlaces"));
}

// The window is a child of this panel's tab. Removing it here clears the shared pointer too, which
// Qt's own deletion of children would leave set.
TPanneauRencontresNonPlacees::~TPanneauRencontresNonPlacees() { Retirer(); }

// Another panel may have replaced the window, which deletes the one remembered here. The pointer
// is therefore compared with the current instance before use, and null means this panel no longer
// holds it.
TFicheRencontreNonPlaces* TPanneauRencontresNonPlacees::RencontresNonPlacees() const {
  return fenetre_ && FicRencontreNonPlace::Instance() == fenetre_ ? fenetre_ : nullptr;
}

// Withdrawing the request keeps the window; Disposer then lays the tab out as not wanted. Asking
// again creates a window only if this panel no longer holds the current one.
void TPanneauRencontresNonPlacees::Demander(bool demande) {
  demande_ = demande;
  if (demande_ && !RencontresNonPlacees()) {
    fenetre_ = FicRencontreNonPlace::CreerRencontresNonPlaceesDansOnglet(Onglet);
    // Attached after creation, so fills made while the window was being built do not reach it; it
    // takes effect from the next one.
    fenetre_->SurChangement = [this] {
      // The grid shows the first of several people selected beside: the
      // page then names whose meetings it lists.
      if (TFicheRencontreNonPlaces* f = RencontresNonPlacees())
        f->AfficherTitreMultiSelection(
            WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Selection.Nombre > 1);
      if (SurDisposition) SurDisposition();
    };
  }
}

void TPanneauRencontresNonPlacees::Retirer() {
  // Another list may have docked the window since: it stays there.
  if (RencontresNonPlacees()) FicRencontreNonPlace::RetirerRencontresNonPlaceesDeLOnglet();
  fenetre_ = nullptr;
}

void TPanneauRencontresNonPlacees::Disposer(QWidget& liste, const QRect& zone) {
  TFicheRencontreNonPlaces* f = RencontresNonPlacees();
  // The height is set before DisposerDans uses the page, and the window takes the tab's rectangle
  // only afterwards, once the tab has its final size.
  if (f) Page->SetHauteurDepliee(f->HauteurNecessaire() + Page->HauteurPliee());
  DisposerDans(liste, zone, demande_ && f,
               f ? static_cast<std::int32_t>(f->Rencontres.RencontresAffichees().size()) : 0);
  if (f) f->setGeometry(Onglet->rect());
}

namespace FicRencontreNonPlace {

TFicheRencontreNonPlaces* Instance() { return InstanceNonPlacees(); }

TFicheRencontreNonPlaces* CreerRencontresNonPlaceesDansOnglet(QWidget* onglet) {
  // The previous window goes first, even if it is docked in another panel, which keeps the
  // instance unique.
  RetirerRencontresNonPlaceesDeLOnglet();
  auto* f = new TFicheRencontreNonPlaces(onglet);
  f->ApresToutPlacer = &ApresToutPlacer;
  f->setGeometry(onglet->rect());
  f->show();
  InstanceNonPlacees() = f;
  // Must follow the assignment above, because it finds the window through Instance().
  DefinirColonnesRencontresNonPlacees();
  return f;
}

void RetirerRencontresNonPlaceesDeLOnglet() {
  // Deleting null does nothing, so this may be called with no window; the reset lets it be called
  // twice.
  delete InstanceNonPlacees();
  InstanceNonPlacees() = nullptr;
}

// Points the list at the person shown by the active grid. Without an active grid, kind and
// resource stay 0.
void DefinirColonnesRencontresNonPlacees() {
  TFicheRencontreNonPlaces* f = Instance();
  if (!f) return;
  std::uint8_t genre = 0;
  std::uint32_t ressource = 0;
  const TFicheGrilleRencontre* affichage = FicAffGrilleRencontre::Instance();
  if (affichage && WinAffRencontre::AffichageGrilleRencontreActif && affichage->Grille()) {
    const TGrilleRencontre& g = *affichage->Grille();
    genre = g.Genre();
    // The second resource is used only when the first is 0, so a grid that has just the second
    // still gets its list.
    ressource = g.Ressource() != 0 ? g.Ressource() : g.Ressource2();
  }
  f->DefinirRessource(genre, ressource);
}

// Either bit 4 of the options or the type name is enough; a null display, or one without a type,
// leaves the decision to the options.
bool Demande(const TAffichageZEM* affichage, std::uint16_t options) {
  // The displays' definitions carry no option word yet: the meetings
  // grids, where meetings are placed by hand, ask for the tab.
  return (options & 4) != 0 ||
         (affichage && affichage->Type && affichage->Type->Nom == "AffichageEmploiDuTemps");
}

void Initialiser() {
  Traduction::AjouterTextes(TextesOnglet);
  InstanceNonPlacees() = nullptr;
}

void Finaliser() { RetirerRencontresNonPlaceesDeLOnglet(); }

}  // namespace FicRencontreNonPlace
}  // namespace zem
