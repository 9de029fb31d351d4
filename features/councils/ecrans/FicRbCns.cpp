/*
 * Draws the rows of the shared councils rubric in a floating tool window and turns clicks and keys
 * on them into edits of the selected councils. The widget keeps no copy of the rows: painting,
 * texts and edits read WinRbCns::RubriqueConseils() afresh, and the widget's own state is the
 * chosen row, the tried place and the drag point. An edit goes from a row's rank to WinEdCns,
 * whose hooks, set by Initialiser, take each changed council out of the rubric and put it back,
 * then recompute the rubric and show the window again. Initialiser must run before the window is
 * built, since the constructor translates its labels at once.
 */
#include "features/councils/ecrans/FicRbCns.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Zem32Principal.h"
#include "app/noyau/WinAffichage.h"
#include "features/councils/ecrans/CadreSelectionResponsableConseil.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/FicConfiNCheckBox.h"

namespace zem {

namespace {

namespace CC = WinConseilDeClasse;
namespace AC = WinAffConseilDeClasse;
using Traduction::Traduire;

// Keys with their French texts, registered by Initialiser. The labels and tooltips are translated
// when the window is built, so a key added here must be registered before that moment.
const Traduction::TTexte TextesFenetreConseils[] = {
    {"FicRbCnsConseil", "conseil"},
    {"FicRbCnsConseils", "conseils"},
    {"FicRbCnsAucun", "Aucun"},
    {"FicRbCnscoursminuscule", "conseil(s) sélectionné(s)"},
    {"FicRbCnsDureeCumulee", "Durée cumulée :"},
    {"FicRubriA", "à"},
    {"FicRbCnsDepassementNbMaxConseils", "Nombre maximal de conseils simultanés atteint"},
    {"FicRbCnsMasquerLegende", "Masquer la légende"},
    {"FicRbCnsMontrerLegende", "Montrer la légende"},
    {"FicRbCnsFermer", "Fermer"},
    {"FicRbCnsCourrier", "Publipostage par courrier"},
    {"FicRbCnsSMS", "Publipostage par SMS"},
    {"FicRbCnsLegendeRouge", "En rouge, un participant indispensable :"},
    {"FicRbCnsLegendeRouge1", "indispensable aussi dans un autre conseil à cette place"},
    {"FicRbCnsLegendeRouge2", "indisponible à cette place"},
    {"FicRbCnsLegendeRouge3", "retenu par un cours prioritaire"},
    {"FicRbCnsLegendeOrange", "En orange, un participant occupé dans un autre conseil"},
    {"FicRbCnsLegendeVerrou", "le conseil qui l'occupe est verrouillé"},
    {"FicRbCnsLegendePoint", "indispensable dans ce conseil"},
};

// The red component is in the low byte: 0x0000CC is a red and 0xCC6600 a blue. VersQColor converts
// such values for Qt, so they must not be handed to QColor directly.
constexpr TColor CouleurRouge = 0x0000CC, CouleurOrange = 0x0099FF, CouleurGrise = 0xE1E1E1,
                 CouleurPointBleu = 0xCC6600;
// Columns of a row, left to right: compulsory mark, name, diagnostic symbols. Painting,
// hit-testing and Disposer all use these widths, and the row height also turns a mouse position
// into a rank.
constexpr int LargeurMarque = 18, LargeurNom = 150, LargeurDiagnostic = 41, HauteurLigne = 17;

// The one window that the functions of FicRbCns work on, null before Creer and after Finaliser.
// The destructor clears it as well, so a window freed by its Qt parent leaves no dangling pointer
// here.
TFicheConseils*& InstanceFenetreConseils() {
  static TFicheConseils* f = nullptr;
  return f;
}

const TDonneesRubriqueConseils& RubriqueFenetre() { return WinRbCns::RubriqueConseils(); }

bool EstLigneProfesseur(std::uint8_t g) { return g == LigneConseilProfPrincipal || g == LigneConseilProfesseurs; }

// The participants' rows, kind after kind, each kind with its heading.
class TMultiListesConseils : public QWidget {
 public:
  explicit TMultiListesConseils(TFicheConseils& fiche, QWidget* parent) : QWidget(parent), fiche_(fiche) {
    setObjectName(QStringLiteral("MultiListes"));
    setFocusPolicy(Qt::ClickFocus);
  }
  int HauteurNecessaire() const {
    // Headings count as rows too: 10 rows need 10 * 17 + 2 = 172 pixels.
    return static_cast<int>(RubriqueFenetre().Lignes.size()) * HauteurLigne + 2;
  }
  // The row chosen by a click (-1: none).
  int LigneChoisie() const { return choisie_; }
  // Accepts any rank without a check: a rank past the last row highlights nothing, and the
  // functions that act on a row test the range themselves.
  void ChoisirLigne(int rang) {
    choisie_ = rang;
    update();
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The rank is the height divided by the row height: y = 40 gives 40 / 17 = 2, the third row.
    // The row is chosen first because SurMarqueProfesseur and the activation below work from
    // choisie_.
    ChoisirLigne(static_cast<int>(e->position().y()) / HauteurLigne);
    // The window shows without taking the focus: a click gives it, for the
    // Delete key.
    window()->activateWindow();
    setFocus();
    // A click on a teacher's compulsory mark toggles it.
    if (e->button() == Qt::LeftButton && SurMarqueProfesseur(e)) FicRbCns::ActiverLigneConseils(choisie_);
  }
  // Qt sends the second press of a double click here instead of to mousePressEvent, so the row is
  // chosen again from this position before it is activated.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    ChoisirLigne(static_cast<int>(e->position().y()) / HauteurLigne);
    // On the mark the first click toggled already.
    if (!SurMarqueProfesseur(e)) FicRbCns::ActiverLigneConseils(choisie_);
  }
  // True when the position is in the mark column of a teacher's own row. It reads the chosen row
  // and not the event's height, so ChoisirLigne must have been called for the same event. Headings
  // (participant 0) and the principal teacher's row do not count.
  bool SurMarqueProfesseur(const QMouseEvent* e) const {
    const std::vector<TLigneParticipant>& lignes = RubriqueFenetre().Lignes;
    if (e->position().x() >= LargeurMarque || choisie_ < 0 ||
        static_cast<std::size_t>(choisie_) >= lignes.size())
      return false;
    const TLigneParticipant& l = lignes[static_cast<std::size_t>(choisie_)];
    return l.GenreLigne == LigneConseilProfesseurs && l.Participant != 0;
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Delete) {
      // With no row chosen the rank is -1, which RetirerLigneConseils ignores.
      FicRbCns::RetirerLigneConseils(choisie_);
      return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      FicRbCns::ActiverLigneConseils(choisie_);
      return;
    }
    // Other keys go to the base class, which leaves them unhandled so that Qt can offer them to
    // the parent widget.
    QWidget::keyPressEvent(e);
  }

  // Paints the rows from top to bottom. The right-hand column has two uses: while a place is tried
  // it shows the diagnostic symbols for that place, otherwise, with several councils selected, the
  // number of councils the participant is linked to.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(clWhite));
    const TDonneesRubriqueConseils& d = RubriqueFenetre();
    const std::int32_t place = fiche_.PlaceGlissee();
    int y = 0;
    int rang = 0;
    for (const TLigneParticipant& l : d.Lignes) {
      const QRect ligne(0, y, width(), HauteurLigne);
      y += HauteurLigne;
      // The rank is compared before it is incremented, so further down the current row is rang -
      // 1.
      if (rang++ == choisie_) {
        p.fillRect(ligne, VersQColor(0xF7E0C8));
        p.setPen(VersQColor(0x996633));
        p.drawRect(ligne.adjusted(0, 0, -1, -1));
        if (l.Participant != 0) p.fillRect(ligne.adjusted(LargeurMarque, 1, -1, -1), VersQColor(0xF7E0C8));
      }
      // A row without participant is a kind's heading: its name on the left, the number of its
      // participants on the right, and none of the marks that follow.
      if (l.Participant == 0) {
        // The heading's own ground is left out on the chosen row, where it would cover the
        // highlight just painted.
        if (rang - 1 != choisie_) p.fillRect(ligne, VersQColor(0xF0E8E0));
        p.setPen(VersQColor(clBlack));
        p.setFont(QFont(QStringLiteral("Arial"), 8));
        p.drawText(ligne.adjusted(LargeurMarque, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   VersQString(Traduire(WinRbCns::CleGenreLigne(l.GenreLigne))));
        p.drawText(ligne.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(d.NombreDuGenre[l.GenreLigne]));
        continue;
      }
      // The compulsory mark.
      const QRect marque(0, ligne.top(), LargeurMarque, HauteurLigne);
      // The president, the principal teacher and the room are compulsory by their kind: grey
      // ground and full dot whatever the counts say.
      const bool toujours = l.GenreLigne == LigneConseilPresident || l.GenreLigne == LigneConseilProfPrincipal ||
                            l.GenreLigne == LigneConseilSalle;
      if (toujours) p.fillRect(marque, VersQColor(CouleurGrise));
      if (toujours || (EstLigneProfesseur(l.GenreLigne) && l.NombreIndispensable > 0)) {
        // For a teacher the dot is full when he is compulsory in every council he is linked to,
        // hollow when only in some. With 3 links, 3 compulsory gives a full dot, 2 a hollow one, 0
        // none.
        const bool plein = toujours || l.NombreIndispensable >= l.NombreLiens;
        p.setPen(VersQColor(CouleurPointBleu));
        p.setBrush(plein ? QBrush(VersQColor(CouleurPointBleu)) : QBrush(VersQColor(clWhite)));
        p.drawEllipse(marque.center(), 4, 4);
      }
      // The name.
      p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
      const std::uint32_t couleur = fiche_.CouleurNom(l);
      p.setPen(VersQColor(couleur));
      const QRect nom(LargeurMarque + 2, ligne.top(), LargeurNom - 4, HauteurLigne);
      p.drawText(nom, Qt::AlignLeft | Qt::AlignVCenter, VersQString(fiche_.NomLigne(l)));
      const QRect diag(LargeurMarque + LargeurNom, ligne.top(), width() - LargeurMarque - LargeurNom, HauteurLigne);
      // The place is checked against this row's own table, which may be shorter or empty; such a
      // row then falls to the count of links below.
      if (place >= 0 && static_cast<std::size_t>(place) < l.DiagnosticPlaces.size()) {
        std::uint8_t f = 0;
        for (std::int32_t i = place; i < place + 1; ++i) f |= l.DiagnosticPlaces[static_cast<std::size_t>(i)];
        // Each symbol drawn moves x to the right, so several can stand side by side in a fixed
        // order. All four take 2 + 12 + 12 + 14 + 12 = 52 pixels, and the list as laid out by
        // Disposer leaves 221 - 168 = 53, so a wider symbol or a fifth one needs a larger
        // LargeurDiagnostic. DiagOccupe alone has no symbol and shows through the name's colour.
        int x = diag.left() + 2;
        if (f & DiagOccupeVerrouille) {
          // A lock: the council that holds him is locked.
          p.setPen(QPen(VersQColor(clRed), 1));
          p.setBrush(VersQColor(clRed));
          p.drawRect(x, ligne.top() + 8, 7, 5);
          p.setBrush(Qt::NoBrush);
          // The shackle of the lock. Qt counts angles in sixteenths of a degree, so 180 * 16 is
          // the upper half of the circle.
          p.drawArc(QRect(x + 1, ligne.top() + 4, 5, 7), 0, 180 * 16);
          x += 12;
        }
        if (f & DiagObligatoireAilleurs) {
          p.setPen(VersQColor(CouleurPointBleu));
          p.setBrush(VersQColor(CouleurPointBleu));
          p.drawEllipse(QPoint(x + 4, ligne.center().y()), 4, 4);
          x += 12;
        }
        if (f & DiagIndisponible) {
          p.fillRect(QRect(x, ligne.top() + 3, 10, 10), VersQColor(CouleurIndisponible));
          x += 14;
        }
        if (f & DiagCoursPrioritaire) {
          p.setPen(VersQColor(clRed));
          p.drawText(QRect(x, ligne.top(), 12, HauteurLigne), Qt::AlignCenter, QStringLiteral("!"));
        }
      } else if (d.ConseilsSelectionnes.size() > 1) {
        p.setPen(VersQColor(clBlack));
        p.setFont(QFont(QStringLiteral("Arial"), 8));
        p.drawText(diag.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(l.NombreLiens));
      }
    }
  }

 private:
  TFicheConseils& fiche_;
  int choisie_ = -1;
};

// `texte` is shown as it is, while `bulle` is a translation key. The button belongs to its parent
// and takes no focus, so a click on it leaves the keyboard with the list.
QPushButton* BoutonFenetreConseils(QWidget* parent, const char* nom, const char* texte, const char* bulle) {
  auto* b = new QPushButton(VersQString(texte), parent);
  b->setObjectName(QLatin1String(nom));
  b->setToolTip(VersQString(Traduire(bulle)));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

TFicheConseils::TFicheConseils(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FicheConseils"));
  // The window appears during work on the planning or the lists; showing it must not take the
  // keyboard from them.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, VersQColor(0xF4ECE4));
  setPalette(pal);
  LabelTitre = new QLabel(this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  LabelTitre->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
  LabelDureeEtDate = new QLabel(this);
  LabelDureeEtDate->setObjectName(QStringLiteral("LabelDureeEtDate"));
  LabelMaxDepasse = new QLabel(VersQString(Traduire("FicRbCnsDepassementNbMaxConseils")), this);
  LabelMaxDepasse->setObjectName(QStringLiteral("LabelMaxDepasse"));
  QPalette rouge = LabelMaxDepasse->palette();
  rouge.setColor(QPalette::WindowText, VersQColor(clRed));
  LabelMaxDepasse->setPalette(rouge);
  BoutonFermer = BoutonFenetreConseils(this, "BoutonFermer", "x", "FicRbCnsFermer");
  BtnLegende = BoutonFenetreConseils(this, "BtnLegende", "?", "FicRbCnsMontrerLegende");
  EnvoiCourrier = BoutonFenetreConseils(this, "EnvoiCourrier", "@", "FicRbCnsCourrier");
  EnvoiSMS = BoutonFenetreConseils(this, "EnvoiSMS", "SMS", "FicRbCnsSMS");
  // The letters and the SMS to the councils come with their mail merges.
  EnvoiCourrier->setEnabled(false);
  // Both buttons start disabled. AfficherRubrique settles their state again at each showing, from
  // the service and the selection.
  EnvoiSMS->setEnabled(false);
  EnvoiCourrier->setVisible(static_cast<bool>(WinAffichage::Services.CreerActionPublipostageConseil));
  EnvoiSMS->setVisible(static_cast<bool>(WinAffichage::Services.CreerActionPublipostageConseil));
  for (const bool sms : {false, true})
    connect(sms ? EnvoiSMS : EnvoiCourrier, &QPushButton::clicked, this, [sms] {
      // The service is read at the click and not when the window is built, so one set or cleared
      // meanwhile is followed. The action lives only for this click and is freed once Lancer
      // returns.
      if (const auto& creer = WinAffichage::Services.CreerActionPublipostageConseil)
        if (const std::unique_ptr<IActionPublipostage> action = creer(sms))
          if (action->Disponible()) action->Lancer();
    });
  // Hidden and not destroyed: the same window is shown again for the next selection.
  connect(BoutonFermer, &QPushButton::clicked, this, [this] { hide(); });
  connect(BtnLegende, &QPushButton::clicked, this, [this] {
    PanelLegende->setVisible(!PanelLegende->isVisible());
    BtnLegende->setToolTip(VersQString(
        Traduire(PanelLegende->isVisible() ? "FicRbCnsMasquerLegende" : "FicRbCnsMontrerLegende")));
    // The legend widens the window and moves the close button, so everything is placed again after
    // the toggle.
    Disposer();
  });
  MultiListes = new TMultiListesConseils(*this, this);
  PanelLegende = new QWidget(this);
  PanelLegende->setObjectName(QStringLiteral("PanelLegende"));
  int y = 0;
  // Seven labels at 32 pixels each. Disposer gives the panel a height of 7 * 32, so a line added
  // here must be counted there too.
  for (const auto& [cle, couleur] : std::vector<std::pair<const char*, TColor>>{
           {"FicRbCnsLegendeRouge", CouleurRouge},
           {"FicRbCnsLegendeRouge1", clBlack},
           {"FicRbCnsLegendeRouge2", clBlack},
           {"FicRbCnsLegendeRouge3", clBlack},
           {"FicRbCnsLegendeOrange", CouleurOrange},
           {"FicRbCnsLegendeVerrou", clBlack},
           {"FicRbCnsLegendePoint", clBlack}}) {
    auto* l = new QLabel(VersQString(Traduire(cle)), PanelLegende);
    l->setWordWrap(true);
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, VersQColor(couleur));
    l->setPalette(lp);
    l->setGeometry(4, y, 196, 30);
    y += 32;
  }
  PanelLegende->hide();
  // A first size only; Disposer computes the real one from the rows.
  resize(LargeurMarque + LargeurNom + LargeurDiagnostic + 40, 250);
}

TFicheConseils::~TFicheConseils() {
  // Only the registered window clears the pointer, so destroying another instance does not make
  // the current one unreachable.
  if (InstanceFenetreConseils() == this) InstanceFenetreConseils() = nullptr;
}

// Teachers, classes and rooms are resources named by WinAffRessource; the other kinds are council
// participants, whose name comes back through `nom`. A name left empty is shown as "Aucun".
std::string TFicheConseils::NomLigne(const TLigneParticipant& l) const {
  std::string nom;
  switch (l.GenreLigne) {
    case LigneConseilProfPrincipal:
    case LigneConseilProfesseurs:
      nom = WinAffRessource::NomRessource(0, l.Participant, 2, 0);
      break;
    case LigneConseilClasse: nom = WinAffRessource::NomRessource(2, l.Participant, 0, 0); break;
    case LigneConseilSalle: nom = WinAffRessource::NomRessource(4, l.Participant, 0, 0); break;
    default: WinParticipantConseil::NomParticipantConseil(l.GenreParticipant, l.Participant, nom); break;
  }
  return nom.empty() ? Traduire("FicRbCnsAucun") : nom;
}

// Black outside a drag or when the row has no diagnostic for the place. The same flag weighs
// differently by obligation: an unavailable teacher is red with NombreIndispensable at 1, orange
// at 0. Being compulsory elsewhere counts only for someone compulsory here. The president and the
// room are compulsory whatever their count.
std::uint32_t TFicheConseils::CouleurNom(const TLigneParticipant& l) const {
  if (placeGlissee_ < 0 || static_cast<std::size_t>(placeGlissee_) >= l.DiagnosticPlaces.size()) return clBlack;
  const std::uint8_t f = l.DiagnosticPlaces[static_cast<std::size_t>(placeGlissee_)];
  const bool obligatoire = l.NombreIndispensable > 0 || l.GenreLigne == LigneConseilPresident ||
                           l.GenreLigne == LigneConseilSalle;
  // The red reasons are tested first, so a participant who is both unavailable and merely busy
  // comes out red.
  if (obligatoire) {
    if (f & (DiagObligatoireAilleurs | DiagIndisponible | DiagCoursPrioritaire)) return CouleurRouge;
    if (f & (DiagOccupe | DiagOccupeVerrouille)) return CouleurOrange;
    return clBlack;
  }
  return f & (DiagOccupe | DiagOccupeVerrouille | DiagIndisponible | DiagCoursPrioritaire) ? CouleurOrange
                                                                                            : clBlack;
}

std::string TFicheConseils::TexteTitre() const {
  const std::size_t n = RubriqueFenetre().ConseilsSelectionnes.size();
  // The singular is for exactly one council: zero gives "0 conseils".
  std::string t = std::to_string(n);
  t += ' ';
  t += Traduire(n == 1 ? "FicRbCnsConseil" : "FicRbCnsConseils");
  return t;
}

// Three results: for one council its duration, followed by its date and start time once it is
// placed; for several the total duration; for none an empty text.
std::string TFicheConseils::TexteInformations() const {
  const TDonneesRubriqueConseils& d = RubriqueFenetre();
  if (d.ConseilsSelectionnes.size() == 1) {
    const std::uint32_t conseil = d.ConseilsSelectionnes[0];
    std::string t = AC::TexteDuree(conseil);
    TCours c{};
    // The date and time are added only when the council's course can be read and its state is from
    // 1 to 3; otherwise the duration stands alone.
    if (CC::CoursDuConseil(conseil, c) && c.Etat >= 1 && c.Etat <= 3) {
      t += " - ";
      t += FormatDateTime("dddd d mmmm", CC::DateConseil(conseil));
      t += ' ';
      t += Traduire("FicRubriA");
      t += ' ';
      TSessionConseil s{};
      // The place runs across the days of the session, so the remainder gives its position within
      // the day: place 25 with 10 places a day is position 5, counted from 0. The test on
      // DureeParJour also keeps the division from being by zero.
      if (WinSessionConseil::CopierSessionConseil(d.SessionRubrique, s) && s.DureeParJour > 0)
        t += WinPlCns::HeureDebutPlace(d.SessionRubrique, c.Place % s.DureeParJour);
    }
    return t;
  }
  if (d.ConseilsSelectionnes.empty()) return {};
  std::string t = Traduire("FicRbCnsDureeCumulee");
  t += ' ';
  TSessionConseil s{};
  // At least 1, as it divides just below; 2 places an hour are assumed when the session cannot be
  // read.
  const std::int32_t pph =
      WinSessionConseil::CopierSessionConseil(d.SessionRubrique, s) ? std::max(s.PlacesParHeure, 1) : 2;
  // The duration is counted in places: 5 places at 2 an hour make 5 * 60 / 2 = 150 minutes,
  // written "2h30".
  const std::int32_t minutes = d.DureeSelection * 60 / pph;
  t += std::to_string(minutes / 60);
  t += 'h';
  // Keeps two digits for the minutes: 65 minutes read "1h05", not "1h5".
  if (minutes % 60 < 10) t += '0';
  t += std::to_string(minutes % 60);
  return t;
}

void TFicheConseils::AfficherRubrique(bool montrerSiVide) {
  // Hidden before anything else, so the early return below leaves no window showing an old
  // selection.
  hide();
  const TDonneesRubriqueConseils& d = RubriqueFenetre();
  if (d.ConseilsSelectionnes.empty() && montrerSiVide) return;
  std::string caption = d.ConseilsSelectionnes.empty() ? Traduire("FicRbCnsAucun")
                                                       : std::to_string(d.ConseilsSelectionnes.size());
  caption += ' ';
  caption += Traduire("FicRbCnscoursminuscule");
  setWindowTitle(VersQString(caption));
  // An action is made for each kind just to ask whether it is available, then freed at the end of
  // the turn. A button shows when the service returns an action, and is enabled only if that
  // action is available and a council is selected.
  for (const bool sms : {false, true}) {
    const auto& creer = WinAffichage::Services.CreerActionPublipostageConseil;
    const std::unique_ptr<IActionPublipostage> action = creer ? creer(sms) : nullptr;
    QWidget* bouton = sms ? EnvoiSMS : EnvoiCourrier;
    bouton->setVisible(action != nullptr);
    bouton->setEnabled(action && action->Disponible() && !d.ConseilsSelectionnes.empty());
  }
  // The rows shown again are others: none stays chosen.
  static_cast<TMultiListesConseils*>(MultiListes)->ChoisirLigne(-1);
  // Texts and layout come before the move, because the position is computed from the width that
  // Disposer sets.
  RafraichirRubrique();
  // Beside the main window's right edge, away from the planning's columns.
  if (QWidget* principal = parentWidget()) {
    // With the main window's right edge at 1279 and a width of 229, the window goes to x = 1279 -
    // 229 - 20 = 1030. On a narrow main window the maximum stops x at 0.
    const QRect r = principal->window()->geometry();
    move(std::max(0, r.right() - width() - 20), r.top() + 120);
  }
  show();
  raise();
}

// Rewrites the texts and the layout from the present rubric without hiding the window and without
// losing the chosen row, unlike AfficherRubrique.
void TFicheConseils::RafraichirRubrique() {
  LabelTitre->setText(VersQString(TexteTitre()));
  LabelDureeEtDate->setText(VersQString(TexteInformations()));
  // The warning is about a place being tried, so it needs a drag in progress as well as the
  // rubric's flag.
  LabelMaxDepasse->setVisible(RubriqueFenetre().NbMaxDepasse && placeGlissee_ >= 0);
  Disposer();
  MultiListes->update();
}

void TFicheConseils::DefinirPlaceGlissee(std::int32_t place) {
  // Stored before the repaint is asked for: the list reads it back through PlaceGlissee and
  // CouleurNom when it paints.
  placeGlissee_ = place;
  LabelMaxDepasse->setVisible(RubriqueFenetre().NbMaxDepasse && place >= 0);
  MultiListes->update();
}

// Places every child and sizes the window around them. The list part is 18 + 150 + 41 + 20 = 229
// pixels wide, and an open legend adds 205 on its right. Call it after any change in the number of
// rows or in the legend.
void TFicheConseils::Disposer() {
  const int largeurListe = LargeurMarque + LargeurNom + LargeurDiagnostic + 20;
  const int legende = PanelLegende->isVisible() ? 205 : 0;
  const int hauteurListe = static_cast<TMultiListesConseils*>(MultiListes)->HauteurNecessaire();
  // The title gives up 126 pixels when the SMS button is there, 70 otherwise. isVisibleTo answers
  // for the button even while the window itself is hidden, as it is when AfficherRubrique lays it
  // out.
  LabelTitre->setGeometry(8, 4, largeurListe - (EnvoiSMS->isVisibleTo(this) ? 126 : 70), 20);
  BtnLegende->setGeometry(largeurListe - 56, 4, 24, 20);
  BoutonFermer->setGeometry(largeurListe + legende - 28, 4, 24, 20);
  EnvoiCourrier->setGeometry(largeurListe - 84, 4, 24, 20);
  EnvoiSMS->setGeometry(largeurListe - 122, 4, 34, 20);
  LabelDureeEtDate->setGeometry(8, 26, largeurListe + legende - 16, 18);
  // The warning occupies the heights 44 to 62, so the list starts at 64 with it and at 46 without.
  const int haut = LabelMaxDepasse->isVisible() ? 64 : 46;
  LabelMaxDepasse->setGeometry(8, 44, largeurListe + legende - 16, 18);
  MultiListes->setGeometry(4, haut, largeurListe - 8, hauteurListe);
  PanelLegende->setGeometry(largeurListe, haut, 200, 7 * 32);
  // The height follows the taller of the list and the open legend: 10 rows end at 46 + 172 = 218,
  // the legend at 46 + 224 = 270, so the window is 278 high with it and 226 without.
  resize(largeurListe + legende, std::max(haut + hauteurListe, PanelLegende->isVisible() ? haut + 7 * 32 : 0) + 8);
}

// The point grabbed, in window coordinates. mouseMoveEvent moves the window so that this point
// stays under the cursor: grabbed at x = 10 with the cursor now at 15, the window goes 5 pixels
// right.
void TFicheConseils::mousePressEvent(QMouseEvent* e) { prise_ = e->position().toPoint(); }

void TFicheConseils::mouseMoveEvent(QMouseEvent* e) {
  // The window is moved by dragging any of its parts.
  if (e->buttons() & Qt::LeftButton) move(pos() + e->position().toPoint() - prise_);
}

namespace {
// The councils list's selection while the councils window changes councils.
std::vector<std::uint32_t>& SelectionGardee() {
  // Filled by AvantModification and given back by ApresModification, so the two hooks must run as
  // a pair: the second without the first would restore an older selection.
  static std::vector<std::uint32_t> s;
  return s;
}
}  // namespace

namespace FicRbCns {

TFicheConseils* Fiche() { return InstanceFenetreConseils(); }

TFicheConseils* Creer(QWidget* parent) {
  // Deleting null does nothing, so the first call needs no test. The old window goes before the
  // new one is registered, as its destructor clears the pointer.
  delete InstanceFenetreConseils();
  InstanceFenetreConseils() = new TFicheConseils(parent);
  return InstanceFenetreConseils();
}

// Does nothing for a rank outside the rows, an empty selection or a base opened for consultation.
// A cancelled chooser or an empty choice also ends here with nothing changed.
void ActiverLigneConseils(int rang) {
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  if (rang < 0 || static_cast<std::size_t>(rang) >= d.Lignes.size() || d.ConseilsSelectionnes.empty() ||
      WinFichier::EnConsultation())
    return;
  // A copy, because the edit hooks take councils out of the rubric and put them back, which can
  // change the rows while the edit is running.
  const TLigneParticipant l = d.Lignes[static_cast<std::size_t>(rang)];
  const std::uint8_t section = l.GenreLigne;
  // The principal teacher and the class are not chosen here.
  if (section == LigneConseilProfPrincipal || section == LigneConseilClasse) return;
  // A teacher's row makes him compulsory, or optional when he was.
  if (section == LigneConseilProfesseurs && l.Participant != 0) {
    // Compulsory in no selected council, he becomes so; compulsory in even one of them, he becomes
    // optional. A click on a hollow dot therefore removes the obligation and does not extend it.
    WinEdCns::BasculerObligationConseils(section, l.Participant, l.NombreIndispensable == 0,
                                         d.ConseilsSelectionnes);
    return;
  }
  WinEdCns::TEdition e;
  e.Section = section;
  // A heading has participant 0: the choice is added and nothing is replaced. Any other row gives
  // the participant that the choice replaces.
  e.Ajout = l.Participant == 0;
  e.Remplace = l.Participant;
  e.NombreConseils = d.ConseilsSelectionnes.size();
  // The selection is copied for the same reason as the row: the hooks alter the rubric while
  // WinEdCns goes through these councils.
  const std::vector<std::uint32_t> conseils = d.ConseilsSelectionnes;
  std::vector<std::uint32_t> choisis;
  // While the base manages its students, parent delegates come from the
  // parents of the class's students.
  const bool eleves = WinPreference::InfosBaseCourante().GererEleves != 0;
  if (section == LigneConseilParents && eleves) {
    std::vector<std::uint32_t> responsables;
    if (!CadreSelectionResponsableConseil::ChoisirResponsables(d.ClasseCourante, &responsables)) return;
    // The chooser returns the parents; the councils hold delegates, so the choice is converted
    // before it is assigned.
    choisis = WinEdCns::DeleguesDesResponsables(responsables);
    if (choisis.empty()) return;
  } else if (section == LigneConseilDelegues && eleves) {
    // Student delegates likewise from the class's students.
    std::vector<std::uint32_t> choisisEleves;
    if (!FicEdPrs::ChoisirEleves(d.ClasseCourante, choisisEleves)) return;
    choisis = WinEdCns::DeleguesDesEleves(choisisEleves);
    if (choisis.empty()) return;
  } else if (!FicEdPrs::ChoisirParticipantsConseil(section, e.Ajout, conseils, d.ClasseCourante,
                                                   choisis)) {
    return;
  }
  // Teachers and rooms are resources and go through their own assignment. Teachers get here only
  // from their heading, since a teacher's own row was dealt with above.
  if (section == LigneConseilProfesseurs || section == LigneConseilSalle)
    WinEdCns::AffecterRessourcesAuxConseils(e, conseils, choisis);
  else
    WinEdCns::AffecterParticipantsAuxConseils(e, conseils, choisis);
}

// Headings, the principal teacher and the class cannot be removed. The row and the selection are
// copied before the edit, whose hooks change the rubric.
void RetirerLigneConseils(int rang) {
  const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  if (rang < 0 || static_cast<std::size_t>(rang) >= d.Lignes.size() || WinFichier::EnConsultation()) return;
  const TLigneParticipant l = d.Lignes[static_cast<std::size_t>(rang)];
  if (l.Participant == 0 || l.GenreLigne == LigneConseilProfPrincipal ||
      l.GenreLigne == LigneConseilClasse)
    return;
  const std::vector<std::uint32_t> conseils = d.ConseilsSelectionnes;
  WinEdCns::RetirerDesConseils(l.GenreLigne, l.Participant, conseils);
}

void Masquer() {
  if (InstanceFenetreConseils()) {
    // The tried place is cleared before hiding, so that the next showing does not start with the
    // colours of a finished drag.
    InstanceFenetreConseils()->DefinirPlaceGlissee(-1);
    InstanceFenetreConseils()->hide();
  }
}

void Initialiser() {
  // Registered first: the window is built later, by the function added to FichesPrincipales at the
  // end, and its constructor needs these texts.
  Traduction::AjouterTextes(TextesFenetreConseils);
  FicEdPrs::Initialiser();
  CadreSelectionResponsableConseil::Initialiser();
  // Each council changed leaves the rubric and comes back; the whole
  // change hides the window, then recomputes the rubric, shows it again and
  // refreshes the display (the councils list, the planning).
  WinEdCns::Services.AvantConseil = [](std::uint32_t conseil) {
    // Taken out while the council still has its old participants, so that the rubric drops what it
    // had counted for it; ApresConseil adds the council again with the new ones.
    WinRbCns::RetirerConseilRubrique(conseil, false, WinRbCns::RubriqueConseils());
  };
  WinEdCns::Services.ApresConseil = [](std::uint32_t conseil) {
    WinRbCns::AjouterConseilRubrique(conseil, false, WinRbCns::RubriqueConseils());
  };
  WinEdCns::Services.ConfirmerChoix = [](const std::string& titre, const std::string& message,
                                         const std::string& question, const std::string& vrai,
                                         const std::string& faux, bool& depositionner) {
    // True only for the yes answer; any other way of closing the question counts as a refusal.
    // `depositionner` is passed by reference, so the dialog's value reaches the caller.
    return ConfirmerChoixVraiFaux(titre, message, {}, question, vrai, faux, true, depositionner) == mrYes;
  };
  // The councils list's selection is kept across the change: what the change
  // does to the rubric (a council left out of it) is not the user's choice
  // of councils. The planning draws its blocks from its kept days, told of
  // every council changed at its next look, so no block is left behind.
  WinEdCns::Services.AvantModification = [] {
    SelectionGardee() = WinAffConseilDeClasse::ConseilsSelectionnes();
    if (TFicheConseils* f = InstanceFenetreConseils()) f->hide();
  };
  WinEdCns::Services.ApresModification = [] {
    // Restored before the list is filled again below, which would otherwise show the selection as
    // the change left it.
    WinAffConseilDeClasse::ConseilsSelectionnes() = SelectionGardee();
    // The councils were removed and added one by one; the rubric is now worked out again as a
    // whole, before the window reads it.
    WinRbCns::RecalculerRubrique(WinRbCns::RubriqueConseils());
    // The councils list (its selection kept), then the display beside it.
    WinAffichage::ActualiserAffichage(true, 1, 1, 0);
    // The councils list may not exist at this moment, hence the test.
    if (TAffichageListeConseils* l = FicListeSessionEtConseil::AffichageListeConseils())
      l->RemplirListeConseils();
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
    // With false the window is shown even if the rubric has no council left.
    if (TFicheConseils* f = InstanceFenetreConseils()) f->AfficherRubrique(false);
    // The question asked before the change gave the focus back to the main
    // window once closed, which hides the floating windows: shown again
    // after that.
    QTimer::singleShot(0, [] {
      // Runs once control is back in the event loop, so the window is looked up again instead of
      // being captured: it may have been freed meanwhile. One still visible is left alone, as
      // showing it again would drop the chosen row.
      TFicheConseils* f = InstanceFenetreConseils();
      if (f && !WinRbCns::RubriqueConseils().ConseilsSelectionnes.empty() && !f->isVisible())
        f->AfficherRubrique(false);
    });
  };
  // Made with the main forms, kept until the program ends.
  Zem32::FichesPrincipales.push_back(
      [](TEcranPrincipal& ecran) { Creer(reinterpret_cast<QWidget*>(&ecran)); });
}

void Finaliser() {
  // The hooks are cleared first, so that a later edit no longer calls into this window.
  WinEdCns::Services = {};
  delete InstanceFenetreConseils();
  InstanceFenetreConseils() = nullptr;
}

}  // namespace FicRbCns
}  // namespace zem
