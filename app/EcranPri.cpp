#include "app/EcranPri.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/Ficlogo.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/Zem32.h"
#include "calendar/BarrePeriodes.h"
#include "calendar/ecrans/FrameParametrePreferencesCouleurs.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/XeChoixPeriodes.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

const Traduction::TTexte TextesEcranPri[] = {
    {"EcranPriTitre", "ZEM"},
    {"EcranPriTitreBase", "%s - %s"},
    {"EcranPriTitreConsultation", "%s - %s (consultation)"},
    {"EcranPriBtnCourrier", "Courrier"},
    {"EcranPriBtnSMS", "SMS"},
    {"EcranPriPeriodes", "Périodes"},
};

// The pictures the main window loads when it is made.
const std::vector<std::string> ImagesEcranPri = {
    "EtatEnEchec",
    "VerrouRouge",
    "VerrouVert",
    "EtatPlace",
    "EtatNonPlace",
    "CoursVariable",
    "CoursFixe",
    "CocheCroixRouge",
    "CocheVerte",
    "CoursCoEnseignement",
    "CoursCoEnseignementSelection",
    "PaletteDesCouleurs",
    "DeployerDetailLigne",
};

TApplicationZem* Application() {
  return TApplicationCorvane::Existe() ? TApplicationZem::Instance() : nullptr;
}

// Far beyond any screen, far below where window arithmetic overflows.
constexpr int LimiteBornes = 1 << 20;

QPointer<TEcranPrincipal>& Ecran() {
  static QPointer<TEcranPrincipal> ecran;
  return ecran;
}

}  // namespace

TEcranPrincipal::TEcranPrincipal(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("EcranPrincipal"));
  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  barreOutils_ = new QWidget(centre);
  barreOutils_->setObjectName(QStringLiteral("BarreOutils"));
  zone_ = new QWidget(centre);
  zone_->setObjectName(QStringLiteral("ZoneAffichage"));
  ChoixPeriodes = new TXeChoixPeriodes(centre);
  ChoixPeriodes->setFixedHeight(52);
  ChoixPeriodes->hide();
  colonne->addWidget(barreOutils_);
  colonne->addWidget(ChoixPeriodes);
  colonne->addWidget(zone_, 1);
  setCentralWidget(centre);
  SetCaption(Traduction::Traduire("EcranPriTitre"));
  // The program's icon, for this window and every other of the program.
  const QImage icone =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "IconeProgramme");
  if (!icone.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icone)));
  setWindowIcon(QApplication::windowIcon());
  resize(1024, 720);
  ConstruireBarres();
  zone_->installEventFilter(this);
}

TEcranPrincipal::~TEcranPrincipal() {
  if (MultiFichier::FichiersZEM().SurChargement)
    MultiFichier::FichiersZEM().SurChargement = nullptr;
  if (TApplicationZem* a = Application()) a->LibererGroupesDeTravail();
  WinFichier::Services.AfficherLogoAccueil = nullptr;
  WinAffDomaine::Services.InitialiserChoixPeriodes = nullptr;
  WinAffichage::Services.ActualiserBarrePeriodes = nullptr;
  WinAffichage::Services.ListesDisposees = nullptr;
  if (TApplicationZem* a = Application()) a->ServicesEcrans.ActualiserBarrePeriodes = nullptr;
}

void TEcranPrincipal::MasquerAccueil() {
  if (logo_) logo_->PanelLogo->hide();
}

void TEcranPrincipal::AfficherAccueil() {
  if (!logo_)
    logo_ =
        std::make_unique<TFicheLogo>(this, zone_, EcranPri::PoliceTaille12, EcranPri::LargeurEcran);
  logo_->PanelLogo->show();
  logo_->Disposer();
}

void TEcranPrincipal::SetCaption(const std::string& caption) {
  setWindowTitle(VersQString(caption));
}

std::string TEcranPrincipal::Caption() const { return DepuisQString(windowTitle()); }

void TEcranPrincipal::RestaurerPlacement() { RestaurerPlacement(EcranPri::ZonesEcrans()); }

void TEcranPrincipal::RestaurerPlacement(const std::vector<QRect>& zones) {
  // The bounds the settings do not give are the window's own: the whole
  // available area of the primary screen, which a first start maximizes
  // (without a window manager a maximization does nothing, and the window
  // would keep its least size in a corner of a larger screen).
  if (!zones.empty() && !zones.front().isEmpty()) setGeometry(zones.front());
  TPlacementFenetreQt p(this, zones);
  Registre::RestaurerFenetre(p);
}

void TEcranPrincipal::SauverPlacement() const {
  TPlacementFenetreQt p(const_cast<TEcranPrincipal*>(this), {});
  Registre::SauverFenetre(p);
}

void TEcranPrincipal::closeEvent(QCloseEvent* e) {
  if (!FermetureSansQuestion) {
    TGarde<std::int32_t> principale(NetBase::BaseCourante, 0);
    if (!WinFichier::ProposerEnregistrement()) {
      e->ignore();
      return;
    }
  }
  SauverPlacement();
  // The base is closed as Fichier › Fermer closes it: the user's settings for
  // it (its ".CFG": extractions, displays) are written, even when nothing in
  // the base itself changed, and the automatic export on closing runs.
  {
    TGarde<std::int32_t> principale(NetBase::BaseCourante, 0);
    if (MultiFichier::FichiersZEM().BaseChargee(0)) WinFichier::FermerApresProposition();
  }
  QMainWindow::closeEvent(e);
  if (e->isAccepted() && OnFermeture) OnFermeture();
}

void TEcranPrincipal::ConstruireBarres() {
  // The two menu bars stand in one place; the one of the state is shown.
  auto* menus = new QWidget(this);
  auto* pile = new QVBoxLayout(menus);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  MenuDebut = new TXeMainMenu(menus);
  MenuDebut->setObjectName(QStringLiteral("MenuDebut"));
  MenuCharge = new TXeMainMenu(menus);
  MenuCharge->setObjectName(QStringLiteral("MenuCharge"));
  pile->addWidget(MenuDebut);
  pile->addWidget(MenuCharge);
  setMenuWidget(menus);

  // The toolbar row.
  auto* rangee = new QHBoxLayout(barreOutils_);
  rangee->setContentsMargins(0, 0, 0, 0);
  PanelCommandes = new QWidget(barreOutils_);
  PanelCommandes->setObjectName(QStringLiteral("PanelCommandes"));
  auto* boutons = new QHBoxLayout(PanelCommandes);
  boutons->setContentsMargins(0, 0, 10, 0);
  BtnCourrier = new TXebsSkinButton(PanelCommandes);
  BtnCourrier->setObjectName(QStringLiteral("BtnCourrier"));
  BtnCourrier->SetCaption(Traduction::Traduire("EcranPriBtnCourrier"));
  BtnSMS = new TXebsSkinButton(PanelCommandes);
  BtnSMS->setObjectName(QStringLiteral("BtnSMS"));
  BtnSMS->SetCaption(Traduction::Traduire("EcranPriBtnSMS"));
  // They show what the program offers even while a calculation window
  // holds the main window disabled, as the menu bar does.
  BtnCourrier->AspectPropre = BtnSMS->AspectPropre = true;
  boutons->addWidget(BtnCourrier);
  boutons->addWidget(BtnSMS);
  connect(BtnCourrier, &QPushButton::clicked, this, [this] { BtnCourrierClick(); });
  connect(BtnSMS, &QPushButton::clicked, this, [this] { BtnSMSClick(); });
  ControleGroupes = new QTabBar(barreOutils_);
  ControleGroupes->setObjectName(QStringLiteral("ControleGroupes"));
  ControleGroupes->setExpanding(false);
  // At the left of the row, also when no work group stands beside it.
  rangee->addWidget(PanelCommandes, 0, Qt::AlignLeft);
  rangee->addWidget(ControleGroupes, 1);
  // The tabs of the current group and the displays of the current tab, in
  // two rows under the toolbar.
  auto* colonne = static_cast<QVBoxLayout*>(centralWidget()->layout());
  ControleOnglets = new QTabBar(centralWidget());
  ControleOnglets->setObjectName(QStringLiteral("ControleOnglets"));
  ControleAffichages = new QTabBar(centralWidget());
  ControleAffichages->setObjectName(QStringLiteral("ControleAffichages"));
  ControleOnglets->setExpanding(false);
  ControleAffichages->setExpanding(false);
  colonne->insertWidget(1, ControleOnglets);
  colonne->insertWidget(2, ControleAffichages);
  connect(ControleGroupes, &QTabBar::tabBarClicked, this, [this](int i) { ChoisirGroupe(i); });
  connect(ControleOnglets, &QTabBar::tabBarClicked, this, [this](int i) { ChoisirOnglet(i); });
  connect(ControleAffichages, &QTabBar::tabBarClicked, this,
          [this](int i) { ChoisirAffichage(i); });
  // A bar makes the clicked tab current once its click signal is handled,
  // even when the activation was refused (a work group without data): the
  // bars are filled again afterwards from what is really shown.
  for (QTabBar* barre : {ControleGroupes, ControleOnglets, ControleAffichages})
    connect(barre, &QTabBar::tabBarClicked, this, [this] {
      QMetaObject::invokeMethod(this, [this] { ActualiserNavigation(); }, Qt::QueuedConnection);
    });

  for (const std::string& nom : ImagesEcranPri)
    if (TApplicationZem* a = Application()) images_[nom] = a->ImageHabillage(nom, 0);

  // The work groups live as long as the window.
  if (TApplicationZem* a = Application()) {
    TGroupesDeTravailZEM& g = a->CreerGroupesDeTravail();
    g.Panneau = zone_;
    g.ZoneAffichage = [this] { return TRectAffichage{0, 0, zone_->width(), zone_->height()}; };
    g.Contexte = [] {
      return TContexteArborescence{MultiFichier::FichiersZEM().BaseChargee(0),
                                   WinFichier::EnConsultation()};
    };
    // Skin data 1 takes the colour set of the current work group.
    g.SurJeuxCouleurs = [this](const TJeuxCouleurs& jeu) {
      if (TXebsSkinData* h = Habillage(1)) h->SetSkinJeuxCouleurs(jeu);
      update();
    };
    // The colours chosen at a former run.
    FrameParametrePreferencesCouleurs::RestaurerCouleurs();
  }
  MultiFichier::FichiersZEM().SurChargement = [this](std::int32_t indice, bool charge) {
    FichiersZemSurChargement(indice, charge);
  };
  WinFichier::Services.AfficherLogoAccueil = [this] { AfficherAccueil(); };
  // The period bar: its choices go to the calendar's model, which names and
  // colours its segments; it is filled again whenever the period changes.
  using S = TypeDomaineHebdomadaire;
  ChoixPeriodes->Libelle = Traduction::Traduire("EcranPriPeriodes");
  ChoixPeriodes->SurSelectionPeriode = [](TXeChoixPeriodes&, int rang, S& semaines) {
    semaines = BarrePeriodes::ChoisirPeriode(rang, semaines);
  };
  ChoixPeriodes->SurAccederNomPeriode = [](TXeChoixPeriodes& c, int rang, const S& semaines,
                                           std::string& texte) {
    texte = BarrePeriodes::NomSegment(rang, semaines, [&](const std::string& t) {
      return c.TexteTientDansSemaines(t, semaines);
    });
  };
  ChoixPeriodes->SurAccederInfoFantome = [](TXeChoixPeriodes&, int rang, const S& semaines,
                                            std::string& texte) {
    texte = BarrePeriodes::InfoSegment(rang, semaines);
  };
  ChoixPeriodes->SurAccederCouleurPeriode = [](TXeChoixPeriodes&, int rang, const S& semaines) {
    return static_cast<TColor>(BarrePeriodes::CouleurSegment(rang, semaines));
  };
  WinAffDomaine::Services.InitialiserChoixPeriodes = [this] {
    RemplirBarrePeriodes();
    ActualiserBarrePeriodes();
  };
  WinAffichage::Services.ActualiserBarrePeriodes = [this] { ActualiserBarrePeriodes(); };
  // The columns of every list a display shows as wide as their titles and
  // values need, the display laid out again when one widens.
  WinAffichage::Services.ListesDisposees = [](QWidget& panneau) {
    vclliste::AjusterAuContenu(panneau, [](TZemCustomList&) {
      WinAffichage::RedisposerCompositionCourante();
    });
  };
  if (TApplicationZem* a = Application())
    a->ServicesEcrans.ActualiserBarrePeriodes = [this] { ActualiserBarrePeriodes(); };
  FichiersZemSurChargement(0, MultiFichier::FichiersZEM().BaseChargee(0));
}

void TEcranPrincipal::RemplirBarrePeriodes() {
  const BarrePeriodes::TContenu contenu = MultiFichier::FichiersZEM().BaseChargee(0)
                                              ? BarrePeriodes::Remplir()
                                              : BarrePeriodes::TContenu{};
  TXeChoixPeriodes& c = *ChoixPeriodes;
  const int n = static_cast<int>(contenu.Rangees.size());
  c.SetNombreCalendrier(n);
  c.SetPremierJour(contenu.PremierJour);
  c.SetDernierJour(contenu.DernierJour);
  for (int rang = 1; rang <= n; ++rang) {
    const BarrePeriodes::TRangee& r = contenu.Rangees[static_cast<std::size_t>(rang - 1)];
    c.ViderCalendrier(rang);
    for (const BarrePeriodes::TSegment& p : r.Periodes) c.AjouterPeriode(rang, p.Semaines);
    c.SetSemainesCalendrier(rang, r.Choisies);
    c.SetSemainesCouvertes(rang, r.Couvertes);
  }
  c.SetSelectionne(contenu.Selectionne);
  c.setEnabled(n > 0);
}

void TEcranPrincipal::ActualiserBarrePeriodes() {
  TApplicationZem* a = Application();
  const bool charge = MultiFichier::FichiersZEM().BaseChargee(0);
  const TAffichageZEM* affichage = a ? a->AffichageCourant() : nullptr;
  IFicheAffichage* fiche = a ? a->FicheAffichageCourante() : nullptr;
  const auto calendriers = charge && WinCalendrier::Unite().Handle()
                               ? static_cast<std::int32_t>(WinCalendrier::NombreDeCalendriers())
                               : 0;
  const auto periodes = charge && WinPeriode::Unite().Handle()
                            ? static_cast<std::int32_t>(WinPeriode::NombreDePeriodes())
                            : 0;
  const bool montrer = charge && ChoixPeriodes->NombreCalendrier() > 0 && affichage &&
                       affichage->UtiliseBarrePeriodes(calendriers, periodes) &&
                       (!fiche || fiche->AvecBarrePeriodes());
  ChoixPeriodes->setVisible(montrer);
}

TXeMainMenu* TEcranPrincipal::Menu() const {
  return MenuCharge->isVisibleTo(const_cast<TEcranPrincipal*>(this)) ? MenuCharge : MenuDebut;
}

void TEcranPrincipal::FichiersZemSurChargement(std::int32_t indice, bool charge) {
  if (indice != 0) return;
  MenuDebut->setVisible(!charge);
  MenuCharge->setVisible(charge);
  // The welcome screen stands while no base is open: hidden once the main
  // base is loaded, shown again once it is closed or an opening is given up.
  if (charge) {
    MasquerAccueil();
  } else {
    // The displays' lists named records of the base that goes: their
    // selections and extractions are emptied while its tables are still
    // there, so that the next base starts from none of them.
    WinAffichage::ReinitialiserAffichages();
    AfficherAccueil();
  }
  TApplicationZem* a = Application();
  TGroupesDeTravailZEM* g = a ? a->GroupesDeTravail() : nullptr;
  if (g) {
    bool change = false;
    g->MettreAJourArborescence(change);
    if (charge && !g->AffichageCourant())
      a->AfficherChemin(TApplicationZem::CheminAffichageParDefaut(), 0);
    else if (!charge)
      g->QuitterAffichage();
  }
  ActualiserNavigation();
  DisposerBarreOutils();
  RemplirBarrePeriodes();
  ActualiserBarrePeriodes();
  ActualiserTitre();
}

void TEcranPrincipal::ActualiserTitre() {
  const std::string produit = Traduction::Traduire("EcranPriTitre");
  std::string titre = produit;
  // The main base's file, whichever base the program works on for a moment
  // (the other base of a merge).
  const TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  if (fichiers.BaseChargee(0))
    titre = Traduction::TraduireFormat(
        WinFichier::EnConsultation() ? "EcranPriTitreConsultation" : "EcranPriTitreBase", produit,
        fichiers.RepertoireBase(0) + fichiers.NomFichierBase(0));
  if (titre != Caption()) SetCaption(titre);
}

void TEcranPrincipal::AjusterTailleMinimale() {
  // The widest bar in one row, the toolbar and room for a display; never more
  // than the smallest screen the program accepts leaves.
  const int largeur = std::max({MenuDebut->sizeHint().width(), MenuCharge->sizeHint().width(),
                                barreOutils_->minimumSizeHint().width(), 640});
  const int hauteur = std::max(MenuDebut->sizeHint().height(), MenuCharge->sizeHint().height()) +
                      barreOutils_->sizeHint().height() + ControleOnglets->sizeHint().height() +
                      ControleAffichages->sizeHint().height() + 300;
  setMinimumSize(std::min(largeur, Zem32::LargeurEcranMin - 24),
                 std::min(hauteur, Zem32::HauteurEcranMin - 80));
}

void TEcranPrincipal::DisposerBarreOutils() {
  const bool charge = MultiFichier::FichiersZEM().BaseChargee(0);
  // The buttons are shown and enabled by the menus' update.
  // The commands panel ends 10 pixels after its last shown button, each
  // button as wide as its caption needs (counted from the layout's needs:
  // the buttons may not be laid out yet).
  bool bouton = false;
  for (QWidget* b : {static_cast<QWidget*>(BtnCourrier), static_cast<QWidget*>(BtnSMS)})
    bouton = bouton || b->isVisibleTo(PanelCommandes);
  PanelCommandes->layout()->invalidate();
  PanelCommandes->setFixedWidth(bouton ? PanelCommandes->layout()->sizeHint().width() : 0);
  ControleGroupes->setVisible(charge);
  ControleOnglets->setVisible(charge);
  ControleAffichages->setVisible(charge);
}

void TEcranPrincipal::ActualiserNavigation() {
  navigationEnCours_ = true;
  const auto remplir = [](QTabBar* barre, const TCollectionAffichage* elements) {
    while (barre->count() > 0) barre->removeTab(0);
    if (!elements) return;
    for (int i = 0; i < elements->Nombre(); ++i) {
      const TObjetAffichage* e = elements->Element(i);
      if (!e->Visible) continue;
      const int t = barre->addTab(VersQString(e->TitreCourt.empty() ? e->Titre : e->TitreCourt));
      barre->setTabData(t, VersQString(e->Code()));
      barre->setTabEnabled(t, e->Actif);
      barre->setTabToolTip(t, VersQString(e->Description));
      if (e->EstCourant()) barre->setCurrentIndex(t);
    }
  };
  TApplicationZem* a = Application();
  TGroupesDeTravailZEM* g = a ? a->GroupesDeTravail() : nullptr;
  TGroupeDeTravail* groupe = g ? dynamic_cast<TGroupeDeTravail*>(g->Courant()) : nullptr;
  TOnglet* onglet = groupe ? dynamic_cast<TOnglet*>(groupe->Onglets().Courant()) : nullptr;
  remplir(ControleGroupes, g);
  remplir(ControleOnglets, groupe ? &groupe->Onglets() : nullptr);
  remplir(ControleAffichages, onglet ? &onglet->Affichages() : nullptr);
  navigationEnCours_ = false;
}

void TEcranPrincipal::ChoisirGroupe(int index) {
  if (navigationEnCours_ || index < 0) return;
  if (TApplicationZem* a = Application())
    a->AfficherAffichage(DepuisQString(ControleGroupes->tabData(index).toString()), {}, 0, {});
  ActualiserNavigation();
  DisposerBarreOutils();
}

void TEcranPrincipal::ChoisirOnglet(int index) {
  if (navigationEnCours_ || index < 0) return;
  TApplicationZem* a = Application();
  const TGroupeDeTravailZEM* g =
      a && a->GroupesDeTravail() ? a->GroupesDeTravail()->GroupeCourant() : nullptr;
  if (g)
    a->AfficherAffichage(g->Code(), DepuisQString(ControleOnglets->tabData(index).toString()), 0,
                         {});
  ActualiserNavigation();
  DisposerBarreOutils();
}

void TEcranPrincipal::ChoisirAffichage(int index) {
  if (navigationEnCours_ || index < 0) return;
  TApplicationZem* a = Application();
  const TAffichageZEM* courant = a ? a->AffichageCourant() : nullptr;
  if (courant)
    a->AfficherAffichage(courant->CodeGroupe(), courant->Onglet()->Code(), 0,
                         DepuisQString(ControleAffichages->tabData(index).toString()));
  ActualiserNavigation();
  DisposerBarreOutils();
}

bool TEcranPrincipal::EstFicheActive() const { return QApplication::activeWindow() == this; }

void TEcranPrincipal::BtnCourrierClick() {
  TApplicationZem* a = Application();
  if (TCompositionAffichage* c =
          a && a->GroupesDeTravail() ? a->GroupesDeTravail()->Composition() : nullptr)
    if (c->Courrier) c->Courrier->Lancer();
}

void TEcranPrincipal::BtnSMSClick() {
  TApplicationZem* a = Application();
  if (TCompositionAffichage* c =
          a && a->GroupesDeTravail() ? a->GroupesDeTravail()->Composition() : nullptr)
    if (c->SMS) c->SMS->Lancer();
}

const QPixmap* TEcranPrincipal::Image(const std::string& nom) const {
  const auto it = images_.find(nom);
  return it == images_.end() ? nullptr : it->second;
}

const std::vector<std::string>& TEcranPrincipal::NomsImages() { return ImagesEcranPri; }

bool TEcranPrincipal::eventFilter(QObject* objet, QEvent* e) {
  // The displays follow the size of their area.
  if (objet == zone_ && e->type() == QEvent::Resize)
    if (TApplicationZem* a = Application())
      if (TGroupesDeTravailZEM* g = a->GroupesDeTravail()) g->DisposerCompositionCourante();
  return QMainWindow::eventFilter(objet, e);
}

int TPlacementFenetreQt::Left() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().x() : w_->x();
}
int TPlacementFenetreQt::Top() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().y() : w_->y();
}
int TPlacementFenetreQt::Width() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().width() : w_->width();
}
int TPlacementFenetreQt::Height() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().height() : w_->height();
}
bool TPlacementFenetreQt::EstMaximisee() const { return w_->windowState() & Qt::WindowMaximized; }

void TPlacementFenetreQt::Placer(int left, int top, int width, int height) {
  w_->setWindowState(w_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  // A hand-edited setting may hold any number: bounds far beyond any screen
  // are cut first, so that no arithmetic on them can overflow.
  const QRect bornes(std::clamp(left, -LimiteBornes, LimiteBornes),
                     std::clamp(top, -LimiteBornes, LimiteBornes),
                     std::clamp(width, 0, LimiteBornes), std::clamp(height, 0, LimiteBornes));
  // Also before a maximization: the window is maximized on the screen it
  // stands on, and comes back to these bounds when it is restored.
  w_->setGeometry(EcranPri::RamenerSurEcrans(bornes, zones_));
}

void TPlacementFenetreQt::Maximiser() {
  w_->setWindowState(w_->windowState() | Qt::WindowMaximized);
}

namespace EcranPri {

std::vector<QRect> ZonesEcrans() {
  std::vector<QRect> zones;
  for (const QScreen* e : QGuiApplication::screens()) zones.push_back(e->availableGeometry());
  return zones;
}

QRect RamenerSurEcrans(const QRect& bornes, const std::vector<QRect>& zones) {
  if (zones.empty()) return bornes;
  QRegion ecrans;
  for (const QRect& z : zones) ecrans += z;
  if (!bornes.isEmpty() && (QRegion(bornes) - ecrans).isEmpty()) return bornes;
  // The area the window overlaps most, in 64 bits: a stored bound may be huge.
  const QRect* zone = &zones.front();
  long long meilleure = 0;
  for (const QRect& z : zones) {
    const QRect commun = z.intersected(bornes);
    const long long surface = commun.isEmpty() ? 0 : 1LL * commun.width() * commun.height();
    if (surface > meilleure) {
      meilleure = surface;
      zone = &z;
    }
  }
  if (bornes.isEmpty()) return *zone;
  QRect r(bornes.topLeft(), QSize(std::min(bornes.width(), zone->width()),
                                  std::min(bornes.height(), zone->height())));
  r.moveLeft(std::clamp(r.left(), zone->left(), zone->right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), zone->top(), zone->bottom() - r.height() + 1));
  return r;
}

TEcranPrincipal* EcranPrincipal() { return Ecran().data(); }
void InvaliderDureesCours() { WinAffichage::TCalculDureesCours::Invalider(); }
void MasquerAccueil() {
  if (TEcranPrincipal* e = EcranPrincipal()) e->MasquerAccueil();
}
void DefinirEcranPrincipal(TEcranPrincipal* ecran) { Ecran() = ecran; }
void Initialiser() { Traduction::AjouterTextes(TextesEcranPri); }

}  // namespace EcranPri
}  // namespace zem
