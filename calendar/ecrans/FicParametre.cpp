/*
 * Runs the settings window: a registry of groups and tabs, the window that shows one tab's page at
 * a time, and helpers the pages share. Units register tabs with a factory; AfficherParametres
 * opens the window on the registry, and AfficherPage creates the chosen page and frees the former
 * one. Pages write directly into the base and the settings, so the window takes a snapshot at
 * opening, which Annuler restores and Fermer gives up. Leaving a page goes through the entry in
 * progress first, then the page's validation routine, and either can keep the user there.
 */
#include "calendar/ecrans/FicParametre.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "calendar/WinDomaineCourant.h"
#include "framework/Crochets.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/store/ControlesFiches.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinOuverture.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicParametre[] = {
    {"WinEtatTitreFiche", "Paramètres"},
    {"WinEtatStrFermer", "&Fermer"},
    {"FicParametreAnnuler", "&Annuler"},
    {"WinEtatPageEtablissement", "Établissement"},
    {"WinEtatPageGeneraux", "Paramètres généraux"},
    {"WinEtatTitrePreferences", "Préférences"},
    {"FicParametrePageFamille", "Familles"},
    {"FicParametreTitreRefus", "Valeur refusée"},
};

// Sizes in pixels. PanelContainerResize subtracts the bars and the button strip from the client
// area, and the page takes what is left.
constexpr int LargeurClient = 780;
constexpr int HauteurClient = 560;
constexpr int HauteurBarre = 26;
constexpr int HauteurBoutons = 44;
constexpr int RayonPanneau = 10;

// Compares codes without regard to case, so "pref" finds "PREF". The sizes are compared first
// because std::equal reads as many characters of b as a has. The casts matter too: std::tolower is
// undefined for a negative char.
bool MemeCode(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A tab without a condition is visible. The condition is asked again at each call, so a tab can
// appear or disappear between two fillings of the bars.
bool EstVisible(const TOngletParametre& o) { return !o.Visible || o.Visible(); }

// The settings outside the base that Annuler gives back, as registered.
std::vector<std::function<std::function<void()>()>>& Restaurations() {
  // Two levels of function: the outer one, run when the window opens, notes the present state and
  // returns the inner one, which puts that state back. Being local, the list is built at the first
  // call, whatever the order in which units start.
  static std::vector<std::function<std::function<void()>()>> restaurations;
  return restaurations;
}

// Null when no base is open, which callers test before touching a snapshot.
TNetBase* BaseOuverte() { return NetBase::Courante(); }

}  // namespace

// ---- The groups

void TGroupesParametres::AjouterGroupe(std::string_view code, std::string_view cleTitre, int rang) {
  // A code already known has its title and rank replaced and keeps its tabs. Adding or sorting
  // moves the groups in memory, so pointers obtained earlier from Groupe must not be kept across
  // this call.
  if (TGroupeParametres* g = Groupe(code)) {
    g->CleTitre = std::string(cleTitre);
    g->Rang = rang;
  } else {
    groupes_.push_back({std::string(code), std::string(cleTitre), rang, {}, {}});
  }
  // The sort is stable, so groups of equal rank stay in the order of their registration.
  std::stable_sort(groupes_.begin(), groupes_.end(),
                   [](const TGroupeParametres& a, const TGroupeParametres& b) {
                     return a.Rang < b.Rang;
                   });
  // Sets a current group at the first registration. Groups added later leave it alone, even with a
  // lower rank.
  if (courant_.empty()) courant_ = groupes_.front().Code;
}

void TGroupesParametres::AjouterOnglet(TOngletParametre onglet) {
  // A tab whose group is not registered is dropped without a word, so groups have to be declared
  // before their tabs.
  TGroupeParametres* g = Groupe(onglet.Groupe);
  if (!g) return;
  std::vector<TOngletParametre>& o = g->Onglets;
  // A tab of the same code is removed first: registering it twice replaces it and shows no
  // duplicate.
  o.erase(std::remove_if(o.begin(), o.end(),
                         [&](const TOngletParametre& x) { return MemeCode(x.Code, onglet.Code); }),
          o.end());
  // upper_bound places the tab after those of equal rank. With ranks 0, 1, 1, 3, a new tab of rank
  // 1 goes in at index 3, just before the 3. This relies on the list being kept sorted, which
  // inserting here ensures.
  auto place = std::upper_bound(
      o.begin(), o.end(), onglet.Rang,
      [](int rang, const TOngletParametre& x) { return rang < x.Rang; });
  o.insert(place, std::move(onglet));
  // Tabs are registered at the program's start: the first is current.
  g->OngletCourant = o.front().Code;
}

void TGroupesParametres::RetirerOnglet(std::string_view groupe, std::string_view code) {
  TGroupeParametres* g = Groupe(groupe);
  if (!g) return;
  std::erase_if(g->Onglets, [&](const TOngletParametre& x) { return MemeCode(x.Code, code); });
  // The current tab must not name one that is gone: the first remaining takes over, or an empty
  // code when the group has none left.
  if (MemeCode(g->OngletCourant, code))
    g->OngletCourant = g->Onglets.empty() ? std::string() : g->Onglets.front().Code;
}

void TGroupesParametres::Vider() {
  groupes_.clear();
  courant_.clear();
}

// The pointer aims into the vector and holds until groups are next added, sorted or emptied.
TGroupeParametres* TGroupesParametres::Groupe(std::string_view code) {
  for (TGroupeParametres& g : groupes_)
    if (MemeCode(g.Code, code)) return &g;
  return nullptr;
}

const TOngletParametre* TGroupesParametres::Onglet(std::string_view groupe,
                                                   std::string_view code) const {
  for (const TGroupeParametres& g : groupes_)
    if (MemeCode(g.Code, groupe))
      for (const TOngletParametre& o : g.Onglets)
        if (MemeCode(o.Code, code)) return &o;
  return nullptr;
}

// The tabs come in rank order, as they are stored. An unknown group gives an empty list, the same
// answer as a group whose tabs are hidden.
std::vector<const TOngletParametre*> TGroupesParametres::OngletsVisibles(
    std::string_view groupe) const {
  std::vector<const TOngletParametre*> visibles;
  for (const TGroupeParametres& g : groupes_)
    if (MemeCode(g.Code, groupe))
      for (const TOngletParametre& o : g.Onglets)
        if (EstVisible(o)) visibles.push_back(&o);
  return visibles;
}

// A group without a visible tab is left out, so the window never offers an empty category.
std::vector<const TGroupeParametres*> TGroupesParametres::GroupesVisibles() const {
  std::vector<const TGroupeParametres*> visibles;
  for (const TGroupeParametres& g : groupes_)
    if (!OngletsVisibles(g.Code).empty()) visibles.push_back(&g);
  return visibles;
}

// Changes nothing when it returns false: the tab is checked before the current group moves. An
// empty tab code keeps the tab the group last had, which is how going back to a category finds the
// same page.
bool TGroupesParametres::Activer(std::string_view groupe, std::string_view onglet) {
  TGroupeParametres* g = Groupe(groupe);
  if (!g) return false;
  if (!onglet.empty()) {
    const TOngletParametre* o = Onglet(groupe, onglet);
    if (!o || !EstVisible(*o)) return false;
    g->OngletCourant = o->Code;
  }
  // The registered spelling is stored, not the caller's. OngletCourant can then compare with a
  // plain ==, even if the group was asked for in another case.
  courant_ = g->Code;
  return true;
}

const TOngletParametre* TGroupesParametres::OngletCourant() const {
  for (const TGroupeParametres& g : groupes_)
    if (g.Code == courant_) {
      const TOngletParametre* o = Onglet(g.Code, g.OngletCourant);
      if (o && EstVisible(*o)) return o;
      // The group's tab is hidden or gone, so the first visible one stands in. The stored code is
      // left as it is, and the chosen tab comes back once it is visible again. Null means the
      // group has nothing to show.
      const auto visibles = OngletsVisibles(g.Code);
      return visibles.empty() ? nullptr : visibles.front();
    }
  return nullptr;
}

// ---- The window

TFicheParametresPrincipale::TFicheParametresPrincipale(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  using Traduction::Traduire;
  // Creates the controls, then notes what Annuler will need. The pages come later, through
  // Initialiser, so the state noted here is the one before a page has written.
  setObjectName(QStringLiteral("FicheParametresPrincipale"));
  SetXeSkinData(Habillage(1));
  FicParametre::InitialisationEnCours = true;
  QWidget* c = Client();
  ControleCategoriePreference = new QTabBar(c);
  ControleCategoriePreference->setObjectName(QStringLiteral("ControleCategoriePreference"));
  ControleCategoriePreference->setExpanding(false);
  ControleCategoriePreference->setDrawBase(false);
  ControleOnglets = new QTabBar(c);
  ControleOnglets->setObjectName(QStringLiteral("ControleOnglets"));
  ControleOnglets->setExpanding(false);
  ControleOnglets->setUsesScrollButtons(true);
  PanelContainer = new QFrame(c);
  PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  SkinPanelArrondi = new QFrame(PanelContainer);
  SkinPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
  SkinPanelArrondi->setFrameShape(QFrame::StyledPanel);
  PanelBouton = new QWidget(c);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  BtnAnnuler = ControlesFiches::Bouton(PanelBouton, "BtnAnnuler", Traduire("FicParametreAnnuler"),
                                       mrCancel, QRect());
  BtnFermer = ControlesFiches::Bouton(PanelBouton, "BtnFermer", Traduire("WinEtatStrFermer"),
                                      mrOk, QRect());
  BtnFermer->SetDefault(true);
  // Escape closes the window as Fermer does (an entry open in a list is
  // given up first, by the list itself).
  BtnFermer->Cancel = true;
  SetCaption(Traduire("WinEtatTitreFiche"));
  FicParametre::InitialisationEnCours = false;
  // Comes after the controls are created, since a resize reaches PanelContainerResize, which
  // places the bars, panels and buttons.
  SetClientSize(LargeurClient, HauteurClient);

  connect(ControleCategoriePreference, &QTabBar::currentChanged, this,
          &TFicheParametresPrincipale::GroupeChoisi);
  connect(ControleOnglets, &QTabBar::currentChanged, this,
          &TFicheParametresPrincipale::OngletChoisi);
  connect(BtnFermer, &QAbstractButton::clicked, this, &TFicheParametresPrincipale::BtnFermerClick);
  connect(BtnAnnuler, &QAbstractButton::clicked, this,
          &TFicheParametresPrincipale::BtnAnnulerClick);

  // Everything the pages write until the window closes can be given back.
  parametresUtilisateur_ = WinParametreUtilisateur::Parametres();
  saisieEnMinutes_ = Times::Reglages().SaisieEnMinutes;
  // Each registered routine is run now and its answer kept; Quitter calls those answers on
  // Annuler.
  for (const auto& noter : Restaurations()) restaurations_.push_back(noter());
  // The windows' colour set at opening, or set 0 when there is no skin to ask.
  const TXebsSkinData* habillage = Habillage(1);
  JeuxCouleursFenetres =
      habillage ? habillage->SkinJeuxCouleurs() : XeConstantes::JeuCouleurs(0);
  // A snapshot is taken when a base is open and holds none yet. instantane_ records that this
  // window took it, so one taken elsewhere is neither restored nor given up here.
  if (TNetBase* base = BaseOuverte(); base && !base->AInstantane()) {
    base->PrendreInstantane();
    instantane_ = true;
  }
  FicParametre::FicheParametresPrincipale = this;
}

TFicheParametresPrincipale::~TFicheParametresPrincipale() {
  // Cleared only if it still points here, so that a window built since keeps its place.
  if (FicParametre::FicheParametresPrincipale == this)
    FicParametre::FicheParametresPrincipale = nullptr;
  // page_ becomes null by itself when the page is destroyed, so deleting here does no harm after
  // Quitter has already done it.
  delete page_.data();
  // A window gone without either button keeps what its pages wrote.
  if (instantane_)
    if (TNetBase* base = BaseOuverte()) base->AbandonnerInstantane();
}

// The registry is kept by address and must outlive the window; AfficherParametres passes the
// static one. Until this call the filling routines have nothing to work on and return.
void TFicheParametresPrincipale::Initialiser(TGroupesParametres& groupes) {
  groupes_ = &groupes;
  RemplirGroupes();
}

// In this mode the window is reduced to the ETAB group: its category bar is hidden and
// ActiverOnglet refuses the other groups. The layout is redone because hiding the bar frees its
// height for the page.
void TFicheParametresPrincipale::SetModeEtablissement(bool valeur) {
  modeEtablissement_ = valeur;
  ControleCategoriePreference->setVisible(!valeur);
  if (valeur && groupes_) groupes_->Activer("ETAB", "");
  RemplirGroupes();
  PanelContainerResize();
}

bool TFicheParametresPrincipale::ActiverOnglet(std::string_view groupe, std::string_view onglet) {
  if (!groupes_ || (modeEtablissement_ && !MemeCode(groupe, "ETAB"))) return false;
  // What the page shown waits to write is written first, as a click does.
  if (!FicParametre::ValiderPage(page_)) return false;
  if (!groupes_->Activer(groupe, onglet)) return false;
  RemplirGroupes();
  return true;
}

// Creates the page again for the same tab, so its constructor reads the settings afresh.
void TFicheParametresPrincipale::ReactiverOnglet() {
  if (onglet_) AfficherPage(onglet_);
}

void TFicheParametresPrincipale::RemplirGroupes() {
  if (!groupes_) return;
  // Adding, removing or selecting a tab makes QTabBar emit currentChanged. The flag makes
  // GroupeChoisi and OngletChoisi ignore those, or filling the bars would change the current tab
  // and create pages on the way.
  remplissage_ = true;
  while (ControleCategoriePreference->count() > 0) ControleCategoriePreference->removeTab(0);
  int courant = 0;
  for (const TGroupeParametres* g : groupes_->GroupesVisibles()) {
    if (modeEtablissement_ && !MemeCode(g->Code, "ETAB")) continue;
    const int i =
        ControleCategoriePreference->addTab(VersQString(Traduction::Traduire(g->CleTitre)));
    // The code travels with the tab because the bar's index cannot be used in the registry: hidden
    // groups are skipped, so the positions differ.
    ControleCategoriePreference->setTabData(i, VersQString(g->Code));
    if (g->Code == groupes_->GroupeCourant()) courant = i;
  }
  ControleCategoriePreference->setCurrentIndex(courant);
  remplissage_ = false;
  RemplirOnglets();
}

void TFicheParametresPrincipale::RemplirOnglets() {
  remplissage_ = true;
  while (ControleOnglets->count() > 0) ControleOnglets->removeTab(0);
  const TOngletParametre* courant = groupes_->OngletCourant();
  int indice = 0;
  for (const TOngletParametre* o : groupes_->OngletsVisibles(groupes_->GroupeCourant())) {
    const int i = ControleOnglets->addTab(VersQString(Traduction::Traduire(o->CleTitre)));
    ControleOnglets->setTabData(i, VersQString(o->Code));
    if (o == courant) indice = i;
  }
  ControleOnglets->setCurrentIndex(indice);
  remplissage_ = false;
  // Called directly, since the selection above was made with the signals ignored.
  AfficherPage(courant);
}

// True means the user stays on this page. An open entry is abandoned rather than stored, and the
// click that caused it serves for nothing else.
bool TFicheParametresPrincipale::GarderPageEnSaisie() {
  // A value being typed in the page is given up, and the tab stays.
  if (!FicParametre::TerminerSaisieEnPlace(page_, true)) return false;
  RevenirALOnglet();
  return true;
}

bool TFicheParametresPrincipale::GarderPageNonValidee() {
  // The page's routine answers false to keep the user there, and the bars then have to be put
  // back.
  if (FicParametre::ValiderPage(page_)) return false;
  RevenirALOnglet();
  return true;
}

// When currentChanged arrives, the bar has already moved to the clicked tab. The registry has not,
// as Activer runs after the checks, so it still names the page on display and the bars are set
// back from it.
void TFicheParametresPrincipale::RevenirALOnglet() {
  remplissage_ = true;
  const auto revenir = [](QTabBar* barre, const std::string& code) {
    for (int i = 0; i < barre->count(); ++i)
      if (DepuisQString(barre->tabData(i).toString()) == code) barre->setCurrentIndex(i);
  };
  revenir(ControleCategoriePreference, groupes_->GroupeCourant());
  if (onglet_) revenir(ControleOnglets, onglet_->Code);
  remplissage_ = false;
}

void TFicheParametresPrincipale::GroupeChoisi(int indice) {
  // The index is -1 when a bar has no tab left.
  if (remplissage_ || !groupes_ || indice < 0) return;
  // The order counts: with an entry open, the first test is true and the page's routine is not run
  // on a half-typed value.
  if (GarderPageEnSaisie() || GarderPageNonValidee()) return;
  groupes_->Activer(DepuisQString(ControleCategoriePreference->tabData(indice).toString()), "");
  RemplirOnglets();
}

void TFicheParametresPrincipale::OngletChoisi(int indice) {
  if (remplissage_ || !groupes_ || indice < 0) return;
  if (GarderPageEnSaisie() || GarderPageNonValidee()) return;
  groupes_->Activer(groupes_->GroupeCourant(),
                    DepuisQString(ControleOnglets->tabData(indice).toString()));
  AfficherPage(groupes_->OngletCourant());
}

void TFicheParametresPrincipale::AfficherPage(const TOngletParametre* onglet) {
  // The old page goes once the new one stands, as its tab's page is freed
  // when another is shown.
  QPointer<TXeSkinFrame> ancienne = page_;
  // Taken out of the panel before the new page is created, so the two are not found together among
  // its children. Without a parent it belongs to nobody until the delete at the end.
  if (ancienne) {
    ancienne->hide();
    ancienne->setParent(nullptr);
  }
  page_ = nullptr;
  onglet_ = onglet;
  // With no tab, or a tab without a factory, the panel stays empty and page_ null; the routines
  // that take the page accept that.
  if (onglet && onglet->CreerPage) {
    TXeSkinFrame* page = onglet->CreerPage(this);
    page->hide();
    page->setParent(SkinPanelArrondi);
    // Frozen once built, so the controls the constructor created are covered, as are the
    // exceptions it marked with LaisserEnConsultation.
    if (WinFichier::EnConsultation()) FicParametre::FigerPage(page);
    page_ = page;
    PanelContainerResize();
    page->show();
  }
  delete ancienne.data();
}

// Stacks the bars, the panel and the buttons from top to bottom. For a client area of 780 by 560,
// the bars sit at 4 and 32, the panel starts at 58 and is 560 - 58 - 44 = 458 high, and the page
// gets 744 by 440. With the category bar hidden the panel starts at 30 and is 486 high.
void TFicheParametresPrincipale::PanelContainerResize() {
  QWidget* c = Client();
  const int largeur = c->width();
  int y = 4;
  // isHidden tells whether the bar was hidden on purpose. isVisible would also be false while the
  // window is not yet shown, and the first layout would leave no room for the bar.
  if (!ControleCategoriePreference->isHidden()) {
    ControleCategoriePreference->setGeometry(8, y, largeur - 16, HauteurBarre);
    y += HauteurBarre + 2;
  }
  ControleOnglets->setGeometry(8, y, largeur - 16, HauteurBarre);
  y += HauteurBarre;
  const int hauteurPanneau = std::max(0, c->height() - y - HauteurBoutons);
  PanelContainer->setGeometry(0, y, largeur, hauteurPanneau);
  SkinPanelArrondi->setGeometry(8, 0, largeur - 16, std::max(0, hauteurPanneau - 8));
  if (page_)
    page_->setGeometry(RayonPanneau, 0, SkinPanelArrondi->width() - 2 * RayonPanneau,
                       SkinPanelArrondi->height() - RayonPanneau);
  PanelBouton->setGeometry(0, c->height() - HauteurBoutons, largeur, HauteurBoutons);
  BtnFermer->setGeometry(largeur - 118, 8, 106, 28);
  BtnAnnuler->setGeometry(largeur - 236, 8, 106, 28);
}

void TFicheParametresPrincipale::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  PanelContainerResize();
}

// Run by Quitter whichever way the window closes, after the base is kept or restored: the weeks
// and displays have to follow the final settings, and a restoration changes them as well.
void TFicheParametresPrincipale::FormClose() {
  // The weeks every calculation starts from follow the year, the weeks A
  // and B and the periods just set.
  WinDomaine::ActualiserDomainesCourants();
  SemainesEvaluees::Calculer();
  // The classes each lunch service takes, counted again from the placed
  // courses: the hours, the days worked or the services may have changed
  // (nothing to count without half-board, and the base is not read then).
  if (BaseOuverte() && WinPreference::InfosBaseCourante().DemiPension.DemiPension != 0 &&
      FicParametre::Services.RecompterServicesDemiPension)
    FicParametre::Services.RecompterServicesDemiPension();
  if (FicParametre::Services.ActualiserGrillesSelection)
    FicParametre::Services.ActualiserGrillesSelection();
  if (FicParametre::Services.ActualiserAffichages) FicParametre::Services.ActualiserAffichages();
}

void TFicheParametresPrincipale::reject() {
  // The close box keeps what the pages wrote, as Fermer does, and brings the
  // program up to date: the pages write as they go, and only Annuler gives
  // the base back. The window answers as a closed window does.
  Quitter(false, mrCancel);
}

void TFicheParametresPrincipale::BtnFermerClick() { Quitter(false); }

void TFicheParametresPrincipale::BtnAnnulerClick() { Quitter(true); }

void TFicheParametresPrincipale::Quitter(bool restaurer) {
  Quitter(restaurer, restaurer ? mrCancel : mrOk);
}

// Settles the fate of what the pages wrote, then closes. Validation is skipped when restoring,
// since what the page still holds is to be lost anyway; an open entry blocks both ways.
void TFicheParametresPrincipale::Quitter(bool restaurer, int resultat) {
  // The window stays while a value is being typed in its page.
  if (FicParametre::SaisieEnPlace(page_) || (!restaurer && !FicParametre::ValiderPage(page_))) {
    // A result of 0 leaves the window open.
    SetModalResult(0);
    return;
  }
  // The page goes first: nothing it holds may write after the base is back.
  delete page_.data();
  if (instantane_) {
    // Lowered before the snapshot is used, so the destructor does not give it up a second time.
    instantane_ = false;
    if (TNetBase* base = BaseOuverte()) {
      if (!restaurer) {
        base->AbandonnerInstantane();
      } else {
        // The restored base brings back its parameters but not what is computed from them, hence
        // the grid's dimensions and the weeks of the year calculated again just after.
        base->RestaurerInstantane(false);
        WinPreference::CalculerDimensionsGrille(NetBase::BaseCourante);
        WinDomaine::CalculerSemainesDeLAnnee();
        // The save and archive timers follow the settings given back.
        WinArchivageEtSauvegarde::ProgrammerSauvegarde();
        WinArchivageEtSauvegarde::ProgrammerArchivage();
      }
    }
  }
  // These settings live outside the base, so the snapshot does not cover them and they are put
  // back from the copies made at opening.
  if (restaurer) {
    WinParametreUtilisateur::Parametres() = parametresUtilisateur_;
    Times::Reglages().SaisieEnMinutes = saisieEnMinutes_;
    for (const auto& restaurer_ : restaurations_) restaurer_();
  } else {
    // The work groups' colours first: they may give the windows' skin
    // the current group's set, which the windows' own set then replaces.
    if ((Changements & 1) && FicParametre::Services.ActualiserCouleursGroupes)
      FicParametre::Services.ActualiserCouleursGroupes();
    // Changements is a set of bits: 1 for the work groups' colours, 2 for the windows' colour set.
    // A value of 3 runs both calls in this order, and 0 runs neither.
    if ((Changements & 2) && FicParametre::Services.AppliquerJeuxCouleursFenetres)
      FicParametre::Services.AppliquerJeuxCouleursFenetres(JeuxCouleursFenetres);
  }
  Changements = 0;
  FormClose();
  SetModalResult(resultat);
}

// ---- The unit's routines

namespace FicParametre {

// To count for a window, a routine must be registered before it opens, as the constructor goes
// through the list once.
void EnregistrerRestauration(std::function<std::function<void()>()> noter) {
  Restaurations().push_back(std::move(noter));
}

TGroupesParametres& Groupes() {
  static TGroupesParametres groupes;
  return groupes;
}

void EnregistrerOnglet(TOngletParametre onglet) { Groupes().AjouterOnglet(std::move(onglet)); }

int AfficherParametres(bool modeEtablissement, std::string_view groupe, std::string_view onglet) {
  // A refusal changes nothing: the window then opens on the tab that was current before.
  Groupes().Activer(groupe, onglet);
  int resultat = 0;
  // The window is destroyed as the exception leaves the block, and its destructor gives up the
  // snapshot. The caller gets 0, as resultat is set once ShowModal has returned.
  try {
    TFicheParametresPrincipale fiche;
    fiche.Initialiser(Groupes());
    fiche.SetModeEtablissement(modeEtablissement);
    resultat = fiche.ShowModal();
  } catch (...) {
    // The window is gone; whatever went wrong inside it ends the command.
  }
  return resultat;
}

// Searches the groups by rank and returns the first holding the tab, or an empty string when none
// does.
std::string CodeGroupeDeLOnglet(std::string_view onglet) {
  for (const TGroupeParametres& g : Groupes().Groupes())
    for (const TOngletParametre& o : g.Onglets)
      if (MemeCode(o.Code, onglet)) return g.Code;
  return {};
}

void Refuser(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, Traduction::Traduire("FicParametreTitreRefus"),
                               gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

void SignalerModification() { WinFichier::SignalerBaseModifiee(); }

namespace {

// Eats the double-clicks of a list that may not be changed: some lists
// change a value on a double-click rather than through an editor.
class TFiltreDoubleClic : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true stops the event before the list's viewport sees it; other events follow their
  // normal course.
  bool eventFilter(QObject* cible, QEvent* e) override {
    return e->type() == QEvent::MouseButtonDblClick || QObject::eventFilter(cible, e);
  }
};

}  // namespace

// Finds the entry in progress on a page, or null. TerminerSaisieEnPlace uses it to end the entry,
// and Quitter to refuse to close.
QWidget* SaisieEnPlace(QWidget* page) {
  if (!page) return nullptr;
  QList<QAbstractItemView*> listes = page->findChildren<QAbstractItemView*>();
  // findChildren leaves out the page itself, which may be a list.
  if (auto* liste = qobject_cast<QAbstractItemView*>(page)) listes.push_back(liste);
  // A list's editor is a child of its viewport while it is open.
  for (QAbstractItemView* liste : listes)
    for (QWidget* w : liste->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isHidden()) return w;
  // The field typed over a cell of the program's lists, while shown.
  for (TChampsSaisie* champ : page->findChildren<TChampsSaisie*>())
    if (!champ->isHidden()) return champ;
  return nullptr;
}

namespace {
// The pages' routines that write what waits on them, until the page goes.
std::map<const QWidget*, std::function<bool()>>& Validations() {
  static std::map<const QWidget*, std::function<bool()>> validations;
  return validations;
}
}  // namespace

// Registering again for the same page replaces its routine.
void EnregistrerValidation(QWidget* page, std::function<bool()> valider) {
  if (!page) return;
  Validations()[page] = std::move(valider);
  // The entry goes with the page: the map is keyed by address, and a later page created at the
  // same one would otherwise inherit a routine that captured a dead page.
  QObject::connect(page, &QObject::destroyed, [page] { Validations().erase(page); });
}

// True means the page may be left. A null page, or one with nothing registered, has nothing
// waiting and answers true.
bool ValiderPage(QWidget* page) {
  if (!page) return true;
  const auto it = Validations().find(page);
  if (it == Validations().end() || !it->second) return true;
  // A copy: the routine may rebuild the page, which drops its entry.
  const std::function<bool()> valider = it->second;
  return valider();
}

// Returns whether there was an entry to end, not whether its value was kept.
bool TerminerSaisieEnPlace(QWidget* page, bool abandonner) {
  QWidget* editeur = SaisieEnPlace(page);
  if (!editeur) return false;
  // The program's field: its entry ends (given up or kept) as soon as its
  // loop runs again; it is gone from the page at once.
  if (auto* champ = qobject_cast<TChampsSaisie*>(editeur)) {
    // Terminer takes the reverse sense: true keeps the entry. Hiding the field next makes
    // SaisieEnPlace stop finding it, even though its loop has not ended yet.
    champ->Terminer(!abandonner);
    champ->hide();
    return true;
  }
  // What the list does on Enter or Escape in its editor, at once.
  QObject* liste = editeur->parentWidget()->parentWidget();
  // The editor's parent is the viewport, whose parent is the list. commitData and closeEditor are
  // protected slots of QAbstractItemView, so they are called by name. The value must be committed
  // before closing, since closing releases the editor.
  if (!abandonner)
    QMetaObject::invokeMethod(liste, "commitData", Qt::DirectConnection,
                              Q_ARG(QWidget*, editeur));
  QMetaObject::invokeMethod(liste, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editeur),
                            Q_ARG(QAbstractItemDelegate::EndEditHint,
                                  abandonner ? QAbstractItemDelegate::RevertModelCache
                                             : QAbstractItemDelegate::NoHint));
  return true;
}

namespace {
constexpr const char* ProprieteLibreEnConsultation = "LibreEnConsultation";
}  // namespace

// To be called while the page is being built: FigerPage reads the mark once, just after the
// factory returns.
void LaisserEnConsultation(QWidget* controle) {
  controle->setProperty(ProprieteLibreEnConsultation, true);
}

bool LaisseEnConsultation(const QWidget* controle) {
  return controle->property(ProprieteLibreEnConsultation).toBool();
}

// Disables the entry controls one by one and leaves the containers enabled. A disabled group box
// would disable its children too, including those marked to stay free.
void FigerPage(QWidget* page) {
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (LaisseEnConsultation(w)) continue;
    if (auto* liste = qobject_cast<QAbstractItemView*>(w)) {
      // Still scrolled and read.
      liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // Mouse events of a list arrive at its viewport, so the filter goes there. The list owns the
      // filter, which is freed with it.
      liste->viewport()->installEventFilter(new TFiltreDoubleClic(liste));
    } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QAbstractSlider*>(w)) {
      // A scroll bar is a QAbstractSlider as well; it is spared so that long lists can still be
      // scrolled.
      if (!qobject_cast<QScrollBar*>(w)) w->setEnabled(false);
    }
  }
}

// Gives the time text of a place, from the first table inside the day and from the second at its
// end. With 10 places a day, place 3 reads Horaires1[3] and place 10 reads Horaires2[9].
// BaseCourante serves as an index, so a base must be open.
std::string HeureDeLaPlace(int place) {
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const int n = WinPreference::InfosBaseCourante().PlacesParJour;
  const std::vector<THorairePlace>& t = place < n ? d.Horaires1 : d.Horaires2;
  const std::size_t i = static_cast<std::size_t>(std::clamp(place, 0, std::max(0, n - 1)));
  // When the table is shorter than the day, the place's number is shown in place of a time.
  return i < t.size() ? Horaires::CorrigerSeparateurHeure(t[i].Heure.str()) : std::to_string(place);
}

// Shortens a path until tient accepts it, dropping middle folders first and cutting into the name
// last. "/home/a/docs/base.edt" becomes "/home/.../docs/base.edt", then "/home/.../base.edt". If
// nothing fits, the shortest form tried is returned.
std::string AbregerChemin(const std::string& chemin,
                          const std::function<bool(const std::string&)>& tient) {
  if (tient(chemin)) return chemin;
  std::vector<std::string> parties;
  std::size_t debut = chemin.empty() || chemin[0] != '/' ? 0 : 1;
  // The <= makes an empty path or a final slash give one empty part, so parties has at least one
  // element and back() is valid below.
  while (debut <= chemin.size()) {
    const std::size_t fin = std::min(chemin.find('/', debut), chemin.size());
    parties.push_back(chemin.substr(debut, fin - debut));
    debut = fin + 1;
  }
  const std::string racine = chemin.starts_with('/') ? "/" : "";
  std::string tete = racine;
  // More than two parts are needed for a folder to be left out. This also starts the unsigned
  // counter at 1 or more, so it stops at 0 without wrapping round.
  if (parties.size() > 2) {
    tete += parties.front() + "/.../";
    // The last folders kept while they fit, from the most.
    for (std::size_t garder = parties.size() - 2; garder >= 1; --garder) {
      std::string t = tete;
      for (std::size_t i = parties.size() - garder; i < parties.size(); ++i)
        t += parties[i] + (i + 1 < parties.size() ? "/" : "");
      if (tient(t)) return t;
    }
  } else if (parties.size() == 2) {
    tete += parties.front() + "/";
  }
  const std::string& nom = parties.back();
  std::string t = tete + nom;
  // Takes 4 characters out of the middle, then 6, 8 and so on, while 5 or more remain; the dots
  // add 3. "EmploiTemps.edt" gives "Emplo...ps.edt" first and "Em...edt" at the shortest. A name
  // of 8 characters or fewer is left whole. Testing retire against the size first keeps the
  // subtraction from wrapping.
  for (std::size_t retire = 4; retire < nom.size() && nom.size() - retire >= 5; retire += 2) {
    const std::size_t reste = nom.size() - retire;
    const std::size_t gauche = reste / 2;
    t = tete + nom.substr(0, gauche) + "..." + nom.substr(nom.size() - (reste - gauche));
    if (tient(t)) break;
  }
  return t;
}

// The page owns the title. It ends at y = 32, so a page's own controls start below that, as the
// general preferences do at 40.
TXeSkinPanelTitre* TitrePage(QWidget* page, const std::string& texte) {
  auto* titre = new TXeSkinPanelTitre(page);
  titre->SetTypeTitre(TT_Secondaire);
  titre->SetAide(false);
  titre->SetBoutonFermer(false);
  titre->SetCaption(texte);
  titre->setGeometry(10, 6, 720, 26);
  return titre;
}

QGroupBox* Groupe(QWidget* parent, const char* nom, const std::string& titre, const QRect& place) {
  auto* groupe = new QGroupBox(VersQString(titre), parent);
  groupe->setObjectName(QLatin1String(nom));
  groupe->setGeometry(place);
  return groupe;
}

std::string EntreBlancs(const std::string& titre) {
  std::string t(1, ' ');
  t += titre;
  t += ' ';
  return t;
}

QRadioButton* Radio(QWidget* parent, const char* nom, const std::string& texte, int tag,
                    const QRect& place) {
  auto* radio = new QRadioButton(VersQString(texte), parent);
  radio->setObjectName(QLatin1String(nom));
  // The tag lets a page tell its buttons apart by number without comparing pointers or names.
  radio->setProperty(ControlesFiches::ProprieteTag, tag);
  radio->setGeometry(place);
  return radio;
}

// Has to run before the units that register tabs, since AjouterOnglet ignores a tab whose group
// does not exist yet.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametre);
  Crochets::Declarer("FicParametre::Services", "zem_calendar_ecrans", Services,
                     {ZEM_CROCHET(TServicesFicheParametres, ActualiserGrillesSelection,
                                  "PagesParametresZEM"),
                      ZEM_CROCHET(TServicesFicheParametres, ActualiserAffichages,
                                  "PagesParametresZEM"),
                      ZEM_CROCHET_PROVISOIRE(TServicesFicheParametres, CalculerStatistiques),
                      ZEM_CROCHET(TServicesFicheParametres, ReconstruireViolations,
                                  "ViolationsZEM"),
                      ZEM_CROCHET(TServicesFicheParametres, RecompterServicesDemiPension,
                                  "ViolationsZEM"),
                      ZEM_CROCHET(TServicesFicheParametres, AppliquerJeuxCouleursFenetres,
                                  "PagesParametresZEM"),
                      ZEM_CROCHET(TServicesFicheParametres, ActualiserCouleursGroupes,
                                  "PagesParametresZEM")});
  TGroupesParametres& g = Groupes();
  g.AjouterGroupe("ETAB", "WinEtatPageEtablissement", 0);
  g.AjouterGroupe("GEN", "WinEtatPageGeneraux", 1);
  g.AjouterGroupe("PREF", "WinEtatTitrePreferences", 2);
  g.AjouterGroupe("FAM", "FicParametrePageFamille", 3);
  // ETAB is made current explicitly, so that the window opens there even if another group was
  // current before.
  g.Activer("ETAB", "");
}

void Finaliser() {
  // The registered functions may hold objects of other units, so the tabs' factories, the
  // restorations and the services are dropped here and not left to the destruction of the statics.
  Groupes().Vider();
  Restaurations().clear();
  Services = {};
}

}  // namespace FicParametre
}  // namespace zem
