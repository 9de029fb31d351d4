/*
 * Edits the half-board settings of the current base: a drawn time scale with draggable limits and
 * service bars, and around it the switches, class maxima and day boxes. Both classes read and
 * write the base's own block through small helpers, so no copy has to be saved. The scale previews
 * a drag by itself and on release hands the result to the page, which checks it, stores it and
 * marks the base as changed. Two flags collect what was touched, so that the statistics and the
 * constraint violations are rebuilt once, when the page is destroyed.
 */
#include "calendar/ecrans/FicParametreEtablissementDemiPension.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "calendar/ecrans/FicParametre.h"
#include "model/relations/WinDemiP.h"
#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Each key must be spelled here exactly as in the Traduire calls below, including the few that
// differ from their neighbours in case.
const Traduction::TTexte TextesFicParametreEtablissementDemiPension[] = {
    {"WinEtatPageDemiPension", "Demi-pension"},
    {"FicEtatDemiPension", "Demi-pension et services de restauration"},
    {"WinEtatActiverDP", "Activer la demi-pension"},
    {"WinEtatStrRepartition", "Activer les maxima"},
    {"FicEtatEquilibrerLesServices", "Équilibrer les services"},
    {"WinEtatStrMaximum", "Maximum"},
    {"WinEtatStrDeClasse", "de classes"},
    {"FicEtatStrDemiPension", "Services de demi-pension"},
    {"FicEtatNBDemisPensionActives", "services activés"},
    {"FicEtatNBDemiPensionActivee", "service activé"},
    {"FicetatJoursConcernesParLaDemiPension", "Jours concernés par la demi-pension :"},
    {"FicEtat1er", "1er"},
    {"FicEtatEme", "ème"},
    {"FicEtatServiceDemipension", "service"},
    {"FicParametreEtablissementDemiPensionBasculer", "Activer ou désactiver ce service"},
};

using Traduction::Traduire;
using Page = TFicheParametreEtablissementDemiPension;

// Fetched again at each use and returned by reference: an assignment through it changes the
// current base at once.
TypeInfosBase& InfosDemiPension() { return WinPreference::InfosBaseCourante(); }
TParametresDemiPension& BlocDemiPension() { return InfosDemiPension().DemiPension; }

// Integer division with both sides held at 1 or more, because paintEvent takes a remainder by this
// result. A day of 40 places over 10 hours gives 4; a base with no hours or no places still gives
// at least 1.
int PlacesParHeureDemiPension() {
  const TypeInfosBase& p = InfosDemiPension();
  return std::max(1, p.PlacesParJour / std::max(1, p.HeuresParJour));
}

// A service shown as on: half-board on and the service active.
bool ServiceAllume(int s) {
  const TParametresDemiPension& b = BlocDemiPension();
  // Both flags are needed: unticking half-board leaves the services' own flags set, so a service
  // can be active in the base and still have to show as off.
  return b.DemiPension != 0 && b.ServiceDemiPension[static_cast<std::size_t>(s)].ServiceActif != 0;
}

// Does no range check: callers pass a loop index or a service number they have tested first.
TServiceDemiPension& Service(int s) {
  return BlocDemiPension().ServiceDemiPension[static_cast<std::size_t>(s)];
}

// The caption of a service's bar: "1er service", "2ème service"...; the
// number alone on a bar too narrow for more.
std::string LegendeService(int s, bool large) {
  const std::string numero =
      s == 0 ? Traduire("FicEtat1er") : std::to_string(s + 1) + Traduire("FicEtatEme");
  if (!large) return std::to_string(s + 1);
  return numero + " " + Traduire("FicEtatServiceDemipension");
}

constexpr int Marge = 24;  // room for the hours at both ends
constexpr int PriseCurseur = 4;  // pixels either side of a cursor or an edge
constexpr int PriseBord = 5;

}  // namespace

// ---- The scale

TEchelleDemiPension::TEchelleDemiPension(Page* page) : QWidget(page), page_(page) {
  setObjectName(QStringLiteral("EchelleDemiPension"));
  // Without tracking, Qt sends move events only while a button is held, and the branch of
  // mouseMoveEvent for no drag would not run.
  setMouseTracking(true);
}

// Multiplies before dividing so that rounding does not build up from place to place. With a width
// of 560, 512 pixels are usable; over 12 places, the third place after the first falls at 24 + 3 *
// 512 / 12 = 152.
int TEchelleDemiPension::XDeLaPlace(int place) const {
  const int places = std::max(1, page_->DernierePlace() - page_->PremierePlace());
  return Marge + (place - page_->PremierePlace()) * (width() - 2 * Marge) / places;
}

// The inverse of XDeLaPlace, rounded to the nearest place by the added half. In the same example a
// place is about 42.7 pixels wide, so x = 180 gives 3.66 + 0.5, cut to 4 places after the first.
// Positions in the margins or outside the widget are brought back to the ends.
int TEchelleDemiPension::PlaceDuX(int x) const {
  const int places = std::max(1, page_->DernierePlace() - page_->PremierePlace());
  const double largeur = static_cast<double>(width() - 2 * Marge) / places;
  const int p = page_->PremierePlace() + static_cast<int>((x - Marge) / largeur + 0.5);
  return std::clamp(p, page_->PremierePlace(), page_->DernierePlace());
}

// Draws from the base, except for the one limit being dragged, which is taken from placePrise_.
// The base therefore stays untouched during a drag while the picture follows the mouse.
void TEchelleDemiPension::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const TParametresDemiPension& b = BlocDemiPension();
  peintre.fillRect(rect(), Qt::white);
  const int bas = HauteurEntete + Page::NombreServices * HauteurPiste;
  // The lunch range.
  const int d = prise_ == 1 ? placePrise_ : b.DebutDemiPension;
  const int f = prise_ == 2 ? placePrise_ : b.FinDemiPension;
  peintre.fillRect(QRect(XDeLaPlace(d), HauteurEntete, XDeLaPlace(f) - XDeLaPlace(d),
                         bas - HauteurEntete),
                   QColor(0xFF, 0xF4, 0xD6));
  // The comb of the hours.
  const int pph = PlacesParHeureDemiPension();
  for (int p = page_->PremierePlace(); p <= page_->DernierePlace(); ++p) {
    const int x = XDeLaPlace(p);
    // Places are counted from the start of the day, so a full hour is a multiple of the places per
    // hour: with 4 per hour, places 16 and 20 get the long black mark and a time, 17 to 19 a short
    // grey one.
    const bool heure = p % pph == 0;
    peintre.setPen(heure ? Qt::black : Qt::gray);
    peintre.drawLine(x, HauteurEntete - (heure ? 8 : 4), x, HauteurEntete);
    if (heure)
      peintre.drawText(QRect(x - 30, 0, 60, HauteurEntete - 8), Qt::AlignCenter,
                       VersQString(FicParametre::HeureDeLaPlace(p)));
  }
  // The services' bars.
  for (int s = 0; s < Page::NombreServices; ++s) {
    const TServiceDemiPension& sv = b.ServiceDemiPension[static_cast<std::size_t>(s)];
    int debut = sv.DebutService, fin = sv.FinService;
    // Grip codes 10 + 2s and 11 + 2s stand for the start and the end of service s: 13 is the end
    // of service 1, the second bar.
    if (prise_ == 10 + 2 * s) debut = placePrise_;
    if (prise_ == 11 + 2 * s) fin = placePrise_;
    const QRect barre(XDeLaPlace(debut), HauteurEntete + s * HauteurPiste + 5,
                      XDeLaPlace(fin) - XDeLaPlace(debut), HauteurPiste - 10);
    peintre.setPen(Qt::darkGray);
    peintre.setBrush(ServiceAllume(s) ? QColor(0x6C, 0xC0, 0x5A) : QColor(0xD0, 0xD0, 0xD0));
    peintre.drawRect(barre);
    peintre.setPen(Qt::black);
    const std::string legende = LegendeService(s, true);
    // The full caption is measured first with the painter's current font; if it does not fit with
    // 4 pixels to spare, the second call returns the bare number.
    const bool large = peintre.fontMetrics().horizontalAdvance(VersQString(legende)) < barre.width() - 4;
    peintre.drawText(barre, Qt::AlignCenter, VersQString(LegendeService(s, large)));
  }
  // The two cursors.
  peintre.setPen(QPen(QColor(0xC0, 0x30, 0x30), 2));
  // Drawn last so that the bars do not cover them, and started inside the header, the only zone
  // where mousePressEvent lets them be grabbed.
  for (int p : {d, f}) peintre.drawLine(XDeLaPlace(p), 2, XDeLaPlace(p), bas);
}

// Decides what is grabbed and records it in prise_: 0 nothing, 1 and 2 the start and end of the
// lunch range, 10 and above the edges of the services. The header gives access to the range only,
// the strips below to the bars only. When both edges are within reach, the start wins.
void TEchelleDemiPension::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || WinFichier::EnConsultation()) return;
  const QPoint ici = e->position().toPoint();
  const TParametresDemiPension& b = BlocDemiPension();
  prise_ = 0;
  if (ici.y() < HauteurEntete) {
    if (std::abs(ici.x() - XDeLaPlace(b.DebutDemiPension)) <= PriseCurseur) prise_ = 1;
    else if (std::abs(ici.x() - XDeLaPlace(b.FinDemiPension)) <= PriseCurseur) prise_ = 2;
  } else {
    const int s = (ici.y() - HauteurEntete) / HauteurPiste;
    if (s >= 0 && s < Page::NombreServices) {
      const TServiceDemiPension& sv = b.ServiceDemiPension[static_cast<std::size_t>(s)];
      if (std::abs(ici.x() - XDeLaPlace(sv.DebutService)) <= PriseBord) prise_ = 10 + 2 * s;
      else if (std::abs(ici.x() - XDeLaPlace(sv.FinService)) <= PriseBord) prise_ = 11 + 2 * s;
    }
  }
  // Set at once because paintEvent and mouseReleaseEvent read it even if the mouse never moves. At
  // some 42 pixels a place, a press a few pixels off an edge rounds back to the stored place,
  // which the page then refuses as unchanged.
  if (prise_ != 0) placePrise_ = PlaceDuX(ici.x());
}

void TEchelleDemiPension::mouseMoveEvent(QMouseEvent* e) {
  const QPoint ici = e->position().toPoint();
  if (prise_ == 0) {
    // The resize cursor near what can be dragged.
    setCursor(Qt::ArrowCursor);
    return;
  }
  const TParametresDemiPension& b = BlocDemiPension();
  int p = PlaceDuX(ici.x());
  // These bounds repeat the conditions of DeplacerCurseur and DeplacerService, so the preview
  // stops where the page would refuse. In every case at least one place remains between a start
  // and its end.
  if (prise_ == 1) p = std::clamp(p, page_->PremierePlace(), b.FinDemiPension - 1);
  else if (prise_ == 2) p = std::clamp(p, b.DebutDemiPension + 1, page_->DernierePlace());
  else {
    // Undoes the grip code: for 13, (13 - 10) / 2 is service 1, and the odd number means its end.
    const TServiceDemiPension& sv = b.ServiceDemiPension[static_cast<std::size_t>((prise_ - 10) / 2)];
    if (prise_ % 2 == 0) p = std::clamp(p, b.DebutDemiPension, sv.FinService - 1);
    else p = std::clamp(p, sv.DebutService + 1, b.FinDemiPension);
  }
  placePrise_ = p;
  update();
}

void TEchelleDemiPension::mouseReleaseEvent(QMouseEvent*) {
  // The grip is cleared before the page is called, so that the next painting shows what the base
  // holds and no longer the preview.
  const int prise = std::exchange(prise_, 0);
  if (prise == 1 || prise == 2) {
    page_->DeplacerCurseur(prise, placePrise_);
  } else if (prise >= 10) {
    const int s = (prise - 10) / 2;
    const TServiceDemiPension& sv = Service(s);
    // The page takes both edges, so the one that was not dragged is passed as stored.
    if (prise % 2 == 0) page_->DeplacerService(s, placePrise_, sv.FinService);
    else page_->DeplacerService(s, sv.DebutService, placePrise_);
  }
  // Needed even after a refusal: the page then returns without repainting, and the preview would
  // stay on screen.
  update();
}

// ---- The page

Page::TFicheParametreEtablissementDemiPension(QWidget* owner) : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheParametreEtablissementDemiPension"));
  // Read once, so the scale's first place stays fixed while the page lives, whereas DernierePlace
  // is worked out again at each call.
  premierePlace_ = WinDemiP::PremierePlaceAffichee(InfosDemiPension().HeuresPleinesApresPause != 0);
  FicParametre::TitrePage(this, Traduire("FicEtatDemiPension"));
  DemiPension = Case(this, "DemiPension", Traduire("WinEtatActiverDP"), 0, QRect(10, 40, 220, 22));
  Repartition = Case(this, "Repartition", Traduire("WinEtatStrRepartition"), 0, QRect(240, 40, 200, 22));
  CBEquilibrerServices = Case(this, "CBEquilibrerServices", Traduire("FicEtatEquilibrerLesServices"),
                              0, QRect(450, 40, 220, 22));

  const int haut = 72;
  Echelle = new TEchelleDemiPension(this);
  Echelle->setGeometry(46, haut, 560,
                       TEchelleDemiPension::HauteurEntete +
                           NombreServices * TEchelleDemiPension::HauteurPiste);
  Label(this, "LabelMaximum", Traduire("WinEtatStrMaximum") + " " + Traduire("WinEtatStrDeClasse"),
        QRect(614, haut, 130, 20));
  // Both name tables are indexed by service and need one entry for each of the NombreServices
  // rows.
  static constexpr const char* NomsBoutons[] = {"BoutonDemip1", "BoutonDemip2", "BoutonDemip3",
                                                "BoutonDemip4"};
  static constexpr const char* NomsEffectifs[] = {"Effectif1", "Effectif2", "Effectif3",
                                                  "Effectif4"};
  for (int s = 0; s < NombreServices; ++s) {
    // Built from the same header and strip heights the scale draws with, which keeps each button
    // and maximum level with its bar.
    const int y = haut + TEchelleDemiPension::HauteurEntete + s * TEchelleDemiPension::HauteurPiste;
    QPushButton* bouton = new QPushButton(this);
    bouton->setObjectName(QLatin1String(NomsBoutons[s]));
    bouton->setProperty(ControlesFiches::ProprieteTag, s);
    bouton->setGeometry(12, y + 4, 26, 22);
    bouton->setCheckable(true);
    bouton->setToolTip(VersQString(Traduire("FicParametreEtablissementDemiPensionBasculer")));
    BoutonDemip[static_cast<std::size_t>(s)] = bouton;
    // Qt emits clicked for a user's click but not for setChecked, so refreshing the buttons in
    // AfficherParametres does not toggle a service.
    connect(bouton, &QPushButton::clicked, this, [this, s] { BasculerService(s); });
    QSpinBox* effectif = new QSpinBox(this);
    effectif->setObjectName(QLatin1String(NomsEffectifs[s]));
    effectif->setProperty(ControlesFiches::ProprieteTag, s);
    effectif->setRange(0, 999);
    effectif->setGeometry(626, y + 3, 70, 24);
    Effectif[static_cast<std::size_t>(s)] = effectif;
    // editingFinished comes on Enter or loss of focus, so a number is stored once complete and not
    // at each digit.
    connect(effectif, &QSpinBox::editingFinished, this, [this, s] { SaisieEffectifExit(s); });
  }

  const int basEchelle = haut + Echelle->height();
  ZemPanel7 = Label(this, "ZemPanel7", "", QRect(10, basEchelle + 12, 600, 22));
  Label(this, "LabelJoursConcernesDemiPension", Traduire("FicetatJoursConcernesParLaDemiPension"),
        QRect(10, basEchelle + 44, 400, 22));
  const TypeInfosBase& infos = InfosDemiPension();
  // The rank counts worked days, and it is this rank, not the day's index in the week, that
  // selects the entry in JoursConcernesParDemiPension. IndiceDuJourOuvre converts it only to find
  // the name.
  for (int rang = 0; rang < infos.JoursParSemaine && rang < 7; ++rang) {
    std::string nom;
    WinJoursOuvres::NomDuJour(WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, rang), false,
                              nom);
    QCheckBox* cb = Case(this, "JourDemiPension", nom, rang,
                         QRect(20 + rang * 80, basEchelle + 70, 76, 22));
    connect(cb, &QCheckBox::clicked, this, [this, rang] { JoursDemiPensionClick(rang); });
    JoursDemiPension.push_back(cb);
  }

  connect(DemiPension, &QCheckBox::clicked, this, &Page::DemiPensionClick);
  connect(Repartition, &QCheckBox::clicked, this, &Page::RepartitionClick);
  connect(CBEquilibrerServices, &QCheckBox::clicked, this, &Page::CBEquilibrerServicesClick);
  AfficherNombreServices();
  modifie_ = false;
  AfficherParametres();
  // Set last: until then SignalerModificationDemiPension does not mark the base as changed.
  affiche_ = true;
}

// The deferred work of the whole visit is done here, statistics first. The child widgets still
// exist at this point, since Qt deletes them in the base class destructor, so the scale can still
// be updated.
Page::~TFicheParametreEtablissementDemiPension() {
  if (demiPensionModifiee_) SignalerModificationDemiPension(true);
  if (modifie_ && FicParametre::Services.ReconstruireViolations)
    FicParametre::Services.ReconstruireViolations();
}

int Page::DernierePlace() const {
  // Shows six hours at most, cut at the end of the day: from place 16 with 4 per hour it would
  // reach 40, but stops at 36 in a day of 36 places.
  return std::min(premierePlace_ + 6 * PlacesParHeureDemiPension(), InfosDemiPension().PlacesParJour);
}

// Only ever widens the range. For a range of 16 to 24 and a last service ending at 26, the end
// becomes 26 and the start stays.
void Page::AjusterPauseMiJournee() {
  TParametresDemiPension& b = BlocDemiPension();
  // The range holds every active service: a service's end is the place
  // after it, as the range's end is the first place after the break.
  const std::int32_t premier = WinDemiP::PremierDebutService();
  const std::int32_t dernier = WinDemiP::DerniereFinService();
  if (premier < b.DebutDemiPension) b.DebutDemiPension = premier;
  if (b.FinDemiPension < dernier) b.FinDemiPension = dernier;
}

// Brings every control in line with the base, and is called again after changes that affect other
// controls. It fits the lunch range first, so it may itself write to the base.
void Page::AfficherParametres() {
  AjusterPauseMiJournee();
  const TypeInfosBase& infos = InfosDemiPension();
  const TParametresDemiPension& b = infos.DemiPension;
  const bool consultation = WinFichier::EnConsultation();
  const bool actif = b.DemiPension != 0;
  const QSignalBlocker b1(DemiPension), b2(Repartition), b3(CBEquilibrerServices);
  DemiPension->setChecked(actif);
  Repartition->setChecked(b.Repartition != 0);
  Repartition->setEnabled(actif && !consultation);
  CBEquilibrerServices->setChecked(infos.EquilibrerServicesDemiPension != 0);
  // Balancing is offered only while the maxima are off; hiding the box leaves its stored value
  // alone.
  CBEquilibrerServices->setVisible(b.Repartition == 0);
  CBEquilibrerServices->setEnabled(actif && !consultation);
  for (int s = 0; s < NombreServices; ++s) {
    const std::size_t i = static_cast<std::size_t>(s);
    const bool allume = ServiceAllume(s);
    const QSignalBlocker bb(BoutonDemip[i]);
    BoutonDemip[i]->setChecked(allume);
    BoutonDemip[i]->setStyleSheet(allume ? QStringLiteral("background-color: #3FAF3F;")
                                         : QStringLiteral("background-color: #D04040;"));
    const QSignalBlocker be(Effectif[i]);
    Effectif[i]->setValue(Service(s).MaximumClasses);
    // A maximum can be typed only when its service is lit and the maxima are in use; otherwise the
    // number stays visible but locked.
    Effectif[i]->setEnabled(allume && b.Repartition != 0 && !consultation);
  }
  for (std::size_t rang = 0; rang < JoursDemiPension.size(); ++rang) {
    QCheckBox* cb = JoursDemiPension[rang];
    const QSignalBlocker bj(cb);
    cb->setChecked(infos.JoursConcernesParDemiPension[rang] != 0);
    cb->setEnabled(actif && !consultation);
    QFont police = cb->font();
    police.setBold(cb->isChecked());
    cb->setFont(police);
  }
  Echelle->update();
}

// Counting stops at the first inactive service, which is enough because BasculerService keeps the
// active ones in an unbroken run from the first. Flags 1, 1, 0, 0 give 2 and the plural; 0 or 1
// takes the singular. With half-board off no count is shown.
void Page::AfficherNombreServices() {
  std::string texte = Traduire("FicEtatStrDemiPension");
  const TParametresDemiPension& b = BlocDemiPension();
  if (b.DemiPension != 0) {
    int n = 0;
    while (n < NombreServices && Service(n).ServiceActif != 0) ++n;
    texte += " : ";
    texte += std::to_string(n);
    texte += ' ';
    texte += Traduire(n > 1 ? "FicEtatNBDemisPensionActives" : "FicEtatNBDemiPensionActivee");
  }
  ZemPanel7->setText(VersQString(texte));
}

// Called with false after an edit, to repaint and mark the base, and with true from the
// destructor, to count the statistics as well. The service may not be installed, hence the test.
void Page::SignalerModificationDemiPension(bool final) {
  Echelle->update();
  if (affiche_) FicParametre::SignalerModification();
  if (final) {
    if (FicParametre::Services.CalculerStatistiques) FicParametre::Services.CalculerStatistiques();
    demiPensionModifiee_ = false;
  }
}

void Page::DemiPensionClick() {
  TParametresDemiPension& b = BlocDemiPension();
  const bool coche = DemiPension->isChecked();
  // Compared before the flag is written below; afterwards the two sides would be equal.
  modifie_ = (b.DemiPension != 0) != coche;
  if (coche) {
    b.DemiPension = 1;
    // The maxima box keeps its tick while half-board is off, so its state is taken up again here.
    if (Repartition->isChecked()) b.Repartition = 1;
    // The first service carries the others: half-board cannot be on without it.
    Service(0).ServiceActif = 1;
  } else {
    // The services keep their flags, shown again when half-board comes back.
    b.DemiPension = 0;
  }
  AfficherParametres();
  demiPensionModifiee_ = true;
  SignalerModificationDemiPension(false);
  AfficherNombreServices();
}

void Page::RepartitionClick() {
  TParametresDemiPension& b = BlocDemiPension();
  b.Repartition = Repartition->isChecked() && b.DemiPension != 0 ? 1 : 0;
  demiPensionModifiee_ = true;
  SignalerModificationDemiPension(false);
  // The maxima decide which number fields are open and whether the balancing box is seen, so the
  // whole page is refreshed.
  AfficherParametres();
}

void Page::CBEquilibrerServicesClick() {
  InfosDemiPension().EquilibrerServicesDemiPension = CBEquilibrerServices->isChecked() ? 1 : 0;
  demiPensionModifiee_ = true;
  SignalerModificationDemiPension(false);
}

// Keeps the active services a run starting at the first. From 1, 1, 1, 0, clicking the second
// gives 1, 0, 0, 0; from 1, 0, 0, 0, clicking the third changes nothing because the second is off.
// The first service is also the switch of half-board itself.
void Page::BasculerService(int service) {
  if (service < 0 || service >= NombreServices) return;
  TParametresDemiPension& b = BlocDemiPension();
  const bool allume = ServiceAllume(service);
  if (service == 0) {
    if (allume) {
      b.DemiPension = 0;
      b.Repartition = 0;
      // Unlike DemiPensionClick, this clears every service flag, so switching back on starts with
      // the first service alone.
      for (TServiceDemiPension& s : b.ServiceDemiPension) s.ServiceActif = 0;
    } else {
      b.DemiPension = 1;
      b.Repartition = 0;
      Service(0).ServiceActif = 1;
    }
  } else if (allume) {
    for (int s = service; s < NombreServices; ++s) Service(s).ServiceActif = 0;
  } else if (ServiceAllume(service - 1)) {
    Service(service).ServiceActif = 1;
  }
  demiPensionModifiee_ = modifie_ = true;
  SignalerModificationDemiPension(false);
  // Needed even when the click was refused: the button is checkable and has already flipped
  // itself, and this sets it back to the true state.
  AfficherParametres();
  AfficherNombreServices();
}

void Page::SaisieEffectifExit(int service) {
  if (service < 0 || service >= NombreServices) return;
  const std::int32_t valeur = Effectif[static_cast<std::size_t>(service)]->value();
  // Merely passing through the field also ends the editing, and must not mark the base as changed.
  if (Service(service).MaximumClasses == valeur) return;
  Service(service).MaximumClasses = valeur;
  FicParametre::SignalerModification();
}

void Page::JoursDemiPensionClick(int rang) {
  if (rang < 0 || static_cast<std::size_t>(rang) >= JoursDemiPension.size()) return;
  QCheckBox* cb = JoursDemiPension[static_cast<std::size_t>(rang)];
  InfosDemiPension().JoursConcernesParDemiPension[static_cast<std::size_t>(rang)] =
      cb->isChecked() ? 1 : 0;
  QFont police = cb->font();
  police.setBold(cb->isChecked());
  cb->setFont(police);
  FicParametre::SignalerModification();
}

// Returns true only when a limit really moved. Out-of-range places are refused, not clamped: with
// a range of 16 to 24, the start may go up to 23 and the end down to 17.
bool Page::DeplacerCurseur(int curseur, int place) {
  TParametresDemiPension& b = BlocDemiPension();
  if (WinFichier::EnConsultation()) return false;
  std::int32_t& limite = curseur == 1 ? b.DebutDemiPension : b.FinDemiPension;
  const bool admis = curseur == 1 ? place >= premierePlace_ && place <= b.FinDemiPension - 1
                                  : place >= b.DebutDemiPension + 1 && place <= DernierePlace();
  if (!admis || limite == place) return false;
  limite = place;
  // Must follow the write, as the services are refitted to the new range. An active service left
  // outside it would make AjusterPauseMiJournee widen the range again at the next refresh.
  WinDemiP::RecalerServices();
  demiPensionModifiee_ = modifie_ = true;
  SignalerModificationDemiPension(false);
  return true;
}

// Accepts a service only inside the lunch range and at least one place long: in a range of 16 to
// 24, 20 to 21 passes and 20 to 20 does not. Services are not compared with each other, so two may
// overlap.
bool Page::DeplacerService(int service, int debut, int fin) {
  if (service < 0 || service >= NombreServices || WinFichier::EnConsultation()) return false;
  const TParametresDemiPension& b = BlocDemiPension();
  TServiceDemiPension& s = Service(service);
  if (debut < b.DebutDemiPension || fin > b.FinDemiPension || fin < debut + 1) return false;
  if (s.DebutService == debut && s.FinService == fin) return false;
  s.DebutService = debut;
  s.FinService = fin;
  demiPensionModifiee_ = modifie_ = true;
  SignalerModificationDemiPension(false);
  return true;
}

namespace FicParametreEtablissementDemiPension {

// The group "ETAB" must exist before the tab is added to it, so the settings window's module has
// to start first. The -1 says the page shows no parameter list, and the empty last member that the
// tab is always visible.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametreEtablissementDemiPension);
  FicParametre::EnregistrerOnglet(
      {"ETAB", "DEMIPENSION", "WinEtatPageDemiPension", 6,
       [](QWidget* owner) { return new TFicheParametreEtablissementDemiPension(owner); }, -1, {}});
}

}  // namespace FicParametreEtablissementDemiPension
}  // namespace zem
