/*
 * Shows the selected meetings' subjects, teachers, students, parents and rooms in a floating
 * sheet, marking what stands in the way at a given minute. RafraichirFicheRencontre fills it from
 * the selection's summary, shows it, then moves it off the block. Remplir builds lignes_, whose
 * indexes match the table's rows; selection, double click and dragging read it to find the item
 * behind a row. Marks travel to the delegate in item roles. Actions on an item go out through
 * callbacks, except the change of subject, which is done here and refills the sheet. A single
 * instance is created on first use.
 */
#include "features/meetings/FicRubriqueRencontre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/meetings/FicChoixRessourcesRencontre.h"
#include "features/meetings/FicListeRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/grids/FicBlocs.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesFiche[] = {
    {"FicRubriqueRencontreTitre", "Fiche rencontre"},
    {"FicRubriqueRencontreMatieres", "Matières"},
    {"FicRubriqueRencontreProfesseurs", "Professeurs"},
    {"FicRubriqueRencontreEleves", "Élèves"},
    {"FicRubriqueRencontreResponsables", "Responsables"},
    {"FicRubriqueRencontreSalles", "Salles"},
    {"LettreBitmapInterrencontre", "P"},
    {"FicRubriqueRencontreSelecMatiere", "Sélectionnez la nouvelle matière"},
    {"FicRubriqueRencontreAnnuler", "Annuler"},
};

// Indexed by the genre in Remplir, so the order must follow the Resume constants and there must be
// an entry for each value below NombreGenresResume.
const char* const TitresGenres[] = {"FicRubriqueRencontreMatieres", "FicRubriqueRencontreProfesseurs",
                                    "FicRubriqueRencontreEleves", "FicRubriqueRencontreResponsables",
                                    "FicRubriqueRencontreSalles"};

// CouleurConflit writes the names in conflict and fills the square of an unavailable resource;
// CouleurSession fills the square of a subject row. Both go through VersQColor before Qt gets
// them.
constexpr TColor CouleurConflit = 0x0000FF, CouleurSession = 0xCC6600;

// Drops leading spaces, which a parent's name would have when its title is empty; a text of spaces
// only becomes empty.
std::string Sans(std::string t) {
  const auto d = t.find_first_not_of(' ');
  return d == std::string::npos ? std::string() : t.substr(d);
}

std::string NomElement(std::uint8_t genre, std::uint32_t e,
                       const std::vector<std::uint32_t>& rencontres) {
  switch (genre) {
    case ResumeMatiere:
      return WinMatiere::LibelleMatiere(e);
    case ResumeProfesseur:
      return WinProfesseur::LibelleProfesseur(e, 2);
    case ResumeEleve: {
      std::string t = WinEleve::NomPrenomEleve(e);
      // The class the student's selected meetings were made for.
      std::uint32_t c = 0;
      // When the student appears in several selected meetings, the last one in the list decides
      // the class shown. The default class is not written after the name.
      for (const std::uint32_t n : rencontres)
        if (WinRencontre::PointeurEleveRencontre(n) == e) c = WinRencontre::PointeurClasseRencontre(n);
      if (c != 0 && c != WinClasse::NumeroClasseParDefaut()) {
        t += " (";
        t += WinClasse::NomClasse(c);
        t += ')';
      }
      return t;
    }
    case ResumeResponsable:
      return Sans(WinResponsable::CiviliteEtNomResponsable(e));
    case ResumeSalle:
      return WinSalle::NomSalle(e);
    default:
      return {};
  }
}

// What a cell keeps of its row's marks, for its drawing.
constexpr int RoleCarre = Qt::UserRole, RolePause = Qt::UserRole + 1, RoleVerrou = Qt::UserRole + 2;

// Draws the cells of the sheet's lists, then their marks over them; a name
// beside a padlock ends before it.
class TDessinMarques : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool verrou = index.data(RoleVerrou).toBool();
    QStyleOptionViewItem o = option;
    // The name gets a copy of the option cut by 14 pixels, while the padlock is placed from the
    // full cell and starts 12 pixels before its right edge: 2 pixels stay free between them.
    if (verrou) o.rect.setRight(o.rect.right() - 14);
    QStyledItemDelegate::paint(p, o, index);
    if (verrou) FicRubriqueRencontre::DessinerVerrou(*p, option.rect);
    // An unset role converts to an invalid colour, which DessinerMarquesNombre takes as no square,
    // so the pause mark can be drawn alone.
    const QVariant carre = index.data(RoleCarre);
    const bool pause = index.data(RolePause).toBool();
    if (carre.isValid() || pause)
      FicRubriqueRencontre::DessinerMarquesNombre(*p, option.rect, carre.value<QColor>(), pause);
  }
};

// The owner of the one sheet. Finaliser empties it explicitly, since a widget must not outlive the
// QApplication, as a static destroyed at exit could.
std::unique_ptr<TFicheRencontre>& InstanceFiche() {
  static std::unique_ptr<TFicheRencontre> f;
  return f;
}

}  // namespace

TFicheRencontre::TFicheRencontre(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FicheRencontre"));
  // The sheet follows the selection, so showing it must not take the keyboard from the window the
  // user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xE8, 0xE4, 0xF4));
  setPalette(pal);
  LabelTitre = new QLabel(this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  ImageEtatRencontre = new QLabel(this);
  ImageEtatRencontre->setObjectName(QStringLiteral("ImageEtatRencontre"));
  ImageEtatRencontre->hide();
  LabelDuree = new QLabel(this);
  LabelDuree->setObjectName(QStringLiteral("LabelDuree"));
  BoutonFermer = new QToolButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  // The skin's closing cross; a plain letter only if the program lacks it.
  if (const QPixmap* croix = ImageHabillage("CroixPourFermetureFenetre", 0)) {
    BoutonFermer->setIcon(QIcon(*croix));
    BoutonFermer->setIconSize(croix->size());
  } else {
    BoutonFermer->setText(QStringLiteral("x"));
    BoutonFermer->setIconSize(QSize(12, 12));
  }
  BoutonFermer->setAutoRaise(true);
  connect(BoutonFermer, &QToolButton::clicked, this, [this] { hide(); });
  ListeElements = new QTableWidget(0, 2, this);
  ListeElements->setObjectName(QStringLiteral("MultiListes"));
  ListeElements->horizontalHeader()->hide();
  ListeElements->verticalHeader()->hide();
  ListeElements->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeElements->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeElements->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeElements->verticalHeader()->setDefaultSectionSize(FicRubriqueRencontre::HauteurLigne);
  ListeElements->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListeElements->setItemDelegate(new TDessinMarques(ListeElements));
  // Titles have Element 0, so selecting one leaves no item chosen. The bounds are tested because
  // Remplir replaces lignes_ before it resizes the table, and the selection can change between the
  // two.
  connect(ListeElements, &QTableWidget::itemSelectionChanged, this, [this] {
    const int r = ListeElements->currentRow();
    ElementChoisi = 0;
    GenreChoisi = 0;
    if (r >= 0 && r < static_cast<int>(lignes_.size())) {
      ElementChoisi = lignes_[static_cast<std::size_t>(r)].Element;
      GenreChoisi = lignes_[static_cast<std::size_t>(r)].Genre;
    }
  });
  connect(ListeElements, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
    if (r < 0 || r >= static_cast<int>(lignes_.size())) return;
    const TLigne& l = lignes_[static_cast<std::size_t>(r)];
    if (l.Element == 0) return;
    if (l.Genre == ResumeMatiere) {
      // Once the click is over: the chooser takes the mouse.
      const std::uint32_t matiere = l.Element;
      // The subject is captured by value, as lignes_ may be rebuilt before the call runs. With
      // this as context, the call is dropped if the sheet is destroyed first.
      QTimer::singleShot(0, this, [this, matiere] { ChangerMatiere(matiere); });
    } else if (SurDoubleClic)
      SurDoubleClic(l.Genre, l.Element);
  });
  // The table's mouse events reach its viewport, not the table itself, so the drag has to be
  // watched there.
  ListeElements->viewport()->installEventFilter(this);
  setMouseTracking(true);
  // A window of its own rather than a child drawn inside, so that it can follow the mouse beyond
  // the sheet's edges.
  Fantome = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
  Fantome->setObjectName(QStringLiteral("Fantome"));
  Fantome->setMargin(3);
  Fantome->hide();
  resize(260, 300);
}

// Drags a row to the grid in three steps: the press notes the row and the point, the move starts
// the drag and shows the ghost, the release drops the item. Events used by the drag return true so
// the table doesn't treat them as a selection; the others go on to it.
bool TFicheRencontre::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeElements->viewport()) return QWidget::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      glisse_ = false;
      // -1 means no row to drag: another button, or a press below the last row, for which rowAt
      // gives -1 too.
      lignePressee_ = m->button() == Qt::LeftButton ? ListeElements->rowAt(m->position().toPoint().y()) : -1;
      depart_ = m->globalPosition().toPoint();
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (lignePressee_ < 0 || lignePressee_ >= static_cast<int>(lignes_.size()) ||
          !(m->buttons() & Qt::LeftButton))
        break;
      const TLigne& l = lignes_[static_cast<std::size_t>(lignePressee_)];
      const QPoint p = m->globalPosition().toPoint();
      // Titles can't be dragged. A drag begins at 6 pixels of horizontal plus vertical movement,
      // so (3, 2) is still a click and (4, 2) starts it; once begun, coming back near the start
      // doesn't end it.
      if (l.Element == 0 || (!glisse_ && (p - depart_).manhattanLength() < 6)) break;
      glisse_ = true;
      // Navy over the sheet, green over the grid, red elsewhere.
      QColor fond(0xFF, 0, 0);
      if (frameGeometry().contains(p))
        fond = QColor(0, 0, 0x80);
      else if (SurGrille && SurGrille(p))
        fond = QColor(0, 0x80, 0);
      Fantome->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; }").arg(fond.name()));
      Fantome->setText(VersQString(l.Nom));
      Fantome->adjustSize();
      Fantome->move(p + QPoint(12, 12));
      Fantome->show();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      // The drag's state is copied and cleared before the callback, so it is already over if the
      // callback handles events of its own.
      const bool glisse = glisse_;
      const int ligne = lignePressee_;
      glisse_ = false;
      lignePressee_ = -1;
      Fantome->hide();
      if (!glisse || ligne < 0 || ligne >= static_cast<int>(lignes_.size())) break;
      // A copy, not a reference: SurDeposer may lead to the sheet being refilled, which replaces
      // lignes_.
      const TLigne l = lignes_[static_cast<std::size_t>(ligne)];
      // A drop outside the grid, or without both callbacks set, does nothing, but the release is
      // still consumed because it ended a drag.
      if (SurGrille && SurGrille(m->globalPosition().toPoint()) && SurDeposer)
        SurDeposer(l.Genre, l.Element);
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objet, e);
}

// Rebuilds the whole sheet from the summary. A minute from 0 to 1439 asks for the marks of the
// calculator's diagnostics at that time; any other value means no time, and the number of meetings
// per item is shown instead.
void TFicheRencontre::Remplir(const TResumeSelectionRencontres& resume, std::int32_t minute) {
  LabelTitre->setText(VersQString(WinGrilleRencontre::TitreFicheRencontre(resume.Rencontres)));
  LabelDuree->setText(VersQString(WinGrilleRencontre::DureeFicheRencontre(resume.Rencontres)));
  // One meeting: the picture of its state, as the lists draw it.
  const TRencontre* seule = resume.Rencontres.size() == 1
                                ? WinRencontre::Unite().Vue().Si(resume.Rencontres.front())
                                : nullptr;
  // Null for several meetings, and also when the single number isn't found in the view; the
  // picture is then hidden and EtatAffiche takes 0xFF, standing for no state.
  if (seule) {
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    TCanevasPeintre c(&peintre);
    FicListeRencontre::DessinerEtat(c, image.rect(), seule->Etat);
    // The painter is ended before the label receives the pixmap, so that the drawing is complete
    // and nothing still paints on it.
    peintre.end();
    ImageEtatRencontre->setPixmap(image);
    EtatAffiche = seule->Etat;
  } else {
    EtatAffiche = 0xFF;
  }
  ImageEtatRencontre->setVisible(seule != nullptr);
  // The chosen item goes when no selected meeting involves it any more.
  if (ElementChoisi != 0 &&
      std::none_of(resume.Elements.begin(), resume.Elements.end(), [this](const TElementResume& e) {
        return e.Genre == GenreChoisi && e.Element == ElementChoisi;
      }))
    ElementChoisi = GenreChoisi = 0;
  lignes_.clear();
  // Kept for ChangerMatiere, which refills the sheet for the same minute.
  minute_ = minute;
  const bool attache = minute >= 0 && minute < 1440;
  const TDiagnosticsRencontre& d = WinCalculRencontres::CalculateurRencontres().Diagnostics();
  const bool plusieurs = resume.Rencontres.size() > 1;
  for (std::uint8_t g = 0; g < NombreGenresResume; ++g) {
    TLigne titre;
    titre.Genre = g;
    titre.Nom = Traduire(TitresGenres[g]);
    // The title is found again by its index, not by a reference, because the push_back calls that
    // follow can move the vector's elements. Its count is known only after the items have been
    // added.
    const std::size_t debut = lignes_.size();
    lignes_.push_back(titre);
    int nombre = 0;
    for (const TElementResume& e : resume.Elements) {
      // Element 0 is what marks a title row in lignes_, so an item numbered 0 must not enter the
      // list.
      if (e.Genre != g || e.Element == 0) continue;
      ++nombre;
      TLigne l;
      l.Genre = g;
      l.Element = e.Element;
      l.Nom = NomElement(g, e.Element, resume.Rencontres);
      // With three meetings selected and a teacher in two of them, the row shows "2". A single
      // meeting leaves the column blank for an item counted once, as a 1 there would say nothing.
      if (!attache && (plusieurs || e.Nombre > 1)) l.Nombre = std::to_string(e.Nombre);
      if (attache) {
        // Students and rooms keep 0 and so get no mark. For the subject, only the session's
        // unavailability is kept from the minute's reasons, the others belonging to the people.
        TRaisonsRencontre raisons = 0;
        if (g == ResumeMatiere) raisons = d.Raisons(minute) & Raison(RaisonRencontre::IndisponibiliteSession);
        if (g == ResumeProfesseur) raisons = d.RaisonsRessource(RessourceProfesseur, e.Element, minute);
        if (g == ResumeResponsable) raisons = d.RaisonsRessource(RessourceResponsable, e.Element, minute);
        // The reasons that mean the person is already taken by a meeting. They turn the name to
        // the conflict colour; an unavailability alone gives a teacher or parent just the square.
        // Impose is among them, so a row with a padlock is always in conflict as well.
        const TRaisonsRencontre occupe = Raison(RaisonRencontre::Pose) |
                                         Raison(RaisonRencontre::ToujoursPose) |
                                         Raison(RaisonRencontre::Impose);
        l.Conflit = (raisons & occupe) != 0 ||
                    (g == ResumeMatiere && (raisons & Raison(RaisonRencontre::IndisponibiliteSession)));
        l.Verrou = (raisons & Raison(RaisonRencontre::Impose)) != 0;
        l.Indisponible = (raisons & (Raison(RaisonRencontre::IndisponibiliteRessource) |
                                     Raison(RaisonRencontre::IndisponibiliteSession))) != 0;
        l.Pause = (raisons & Raison(RaisonRencontre::Succession)) != 0;
      }
      lignes_.push_back(l);
    }
    lignes_[debut].Nombre = std::to_string(nombre);
  }
  ListeElements->setRowCount(static_cast<int>(lignes_.size()));
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    const TLigne& l = lignes_[i];
    auto* a = new QTableWidgetItem(VersQString(l.Nom));
    a->setData(RoleVerrou, l.Verrou);
    auto* b = new QTableWidgetItem(VersQString(l.Nombre));
    // Left unset otherwise: the delegate tests whether the role holds a value, so storing a
    // default colour would draw a square.
    if (l.Indisponible)
      b->setData(RoleCarre, VersQColor(l.Genre == ResumeMatiere ? CouleurSession : CouleurConflit));
    b->setData(RolePause, l.Pause);
    QFont f = a->font();
    f.setBold(true);
    f.setPointSize(8);
    a->setFont(f);
    b->setFont(f);
    if (l.Element == 0) {
      a->setBackground(QColor(0xC8, 0xC0, 0xE0));
      b->setBackground(QColor(0xC8, 0xC0, 0xE0));
    }
    if (l.Conflit) a->setForeground(VersQColor(CouleurConflit));
    // The table takes ownership of the items and deletes those they replace, so refilling leaks
    // nothing.
    ListeElements->setItem(static_cast<int>(i), 0, a);
    ListeElements->setItem(static_cast<int>(i), 1, b);
  }
  // Last, because the sizes are measured from lignes_, the rows and the duration label filled
  // above.
  Dimensionner();
}

void TFicheRencontre::Dimensionner() {
  namespace F = FicRubriqueRencontre;
  // The names are written in bold: measured so.
  QFont gras = ListeElements->font();
  gras.setBold(true);
  gras.setPointSize(8);
  const QFontMetrics fm(gras);
  int texte = 0;
  int parListe[NombreGenresResume] = {};
  for (const TLigne& l : lignes_) {
    texte = std::max(texte, fm.horizontalAdvance(VersQString(l.Nom)));
    // Title rows are counted too, so an empty list counts 1 and a list with items at least 2,
    // which is what HauteurMinimaleFiche expects.
    if (l.Genre < NombreGenresResume) ++parListe[l.Genre];
  }
  const F::TLargeursFiche l = F::LargeursFiche(
      texte, FicBlocs::ImageBloc(FicBlocs::VerrouRougePetit).width(),
      QFontMetrics(LabelDuree->font()).horizontalAdvance(LabelDuree->text()));
  ListeElements->setColumnWidth(0, l.Noms);
  ListeElements->setColumnWidth(1, F::LargeurNombres);
  hauteurMinimale_ = F::HauteurMinimaleFiche(parListe, F::HauteurLigne, RectAgrandissement().height());
  // Every row when the screen leaves room, never below the minimum.
  int lignes = 0;
  for (int i = 0; i < ListeElements->rowCount(); ++i) lignes += ListeElements->rowHeight(i);
  const int voulue = F::HautListes + lignes + 2 + RectAgrandissement().height() + 4;
  // Only its height may change; the width follows the names.
  setFixedWidth(l.Client);
  setMinimumHeight(hauteurMinimale_);
  setMaximumHeight(QWIDGETSIZE_MAX);
  // The opening height is capped at 600 pixels, but the minimum wins: with a minimum of 300,
  // wanting 750 gives 600 and wanting 250 gives 300. The user may stretch it past 600 afterwards,
  // since the maximum height is left open.
  resize(l.Client, std::max(hauteurMinimale_, std::min(voulue, 600)));
}

QRect TFicheRencontre::RectAgrandissement() const {
  // The grip picture, centred, 2 pixels above the bottom edge (drawn lines
  // of the same place when the program lacks the picture).
  const QPixmap* image = ImageHabillage("AgrandissementFicheCours", 0);
  const int L = image ? image->width() : 24, H = image ? image->height() : 8;
  return QRect((width() - L) / 2, height() - H - 2, L, H);
}

// 3 is the bottom edge, 2 the top edge and 0 the body. The grip counts as bottom edge although it
// may rise above the last 7 pixels, and it is tested first.
int TFicheRencontre::BordSous(const QPoint& p) const {
  if (RectAgrandissement().contains(p) || p.y() >= height() - 7) return 3;
  if (p.y() < FicRubriqueRencontre::Bordure) return 2;
  return 0;
}

void TFicheRencontre::ChangerMatiere(std::uint32_t matiere) {
  // A consulted base can't be changed, so the chooser isn't even opened.
  if (WinFichier::EnConsultation()) return;
  // The pop-up opens over the sheet.
  const std::uint32_t nouvelle = FicChoixRessourcesRencontre::ChoisirMatiereAvec(
      Traduire("FicRubriqueRencontreSelecMatiere"), Traduire("FicRubriqueRencontreAnnuler"),
      frameGeometry());
  TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
  // 0 means no meeting was changed, and the displays and the sheet are then left as they are.
  if (WinAffRencontre::RemplacerMatiereDuResume(resume, matiere, nouvelle) == 0) return;
  // The list beside, then the display (the blocks show the new subject).
  WinAffichage::ActualiserAffichage(true, 1, 1, 1);
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  if (!resume.Rencontres.empty()) Remplir(resume, minute_);
}

void TFicheRencontre::Positionner(const QRect& bloc) {
  const QRect moi = frameGeometry();
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  const int gauche = ecran ? ecran->availableGeometry().left() : 0;
  // A sheet that already stands clear of the block stays where the user put it. It is moved only
  // when it covers the block or lies within 10 pixels of the screen's left edge.
  if (moi.left() > gauche + 10 && !moi.intersects(bloc)) return;
  // Placed against the block's left side, or 15 pixels from the screen's edge when that leaves no
  // room. With the edge at 0 and a sheet 260 wide, a block at 600 gives 340, while a block at 200
  // gives -60 and so 15, where the sheet may overlap it.
  int x = bloc.left() - moi.width();
  if (x <= gauche + 10) x = gauche + 15;
  move(x, std::max(0, bloc.top() - 20));
}

void TFicheRencontre::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TFicheRencontre::resizeEvent(QResizeEvent* e) {
  namespace F = FicRubriqueRencontre;
  QWidget::resizeEvent(e);
  // The lists from 60 pixels down to the grip, 22 pixels in from each side;
  // the length under the title across them; the close button top right.
  constexpr int Marge = 22;
  // The sizes are held at 0 or more because a narrow or low sheet would otherwise give negative
  // widths and heights.
  const int large = std::max(0, width() - 2 * Marge);
  ImageEtatRencontre->setGeometry(F::Encoche + F::Bordure, 7, 16, 16);
  LabelTitre->setGeometry(F::Encoche + F::Bordure + 20, 6, std::max(0, width() - 2 * (F::Encoche + F::Bordure + 20)),
                          18);
  // Under the notch of the top right corner, which would cut the cross.
  const QSize croix = BoutonFermer->iconSize();
  BoutonFermer->setGeometry(width() - croix.width() - 4 - 2, F::Encoche + 1, croix.width() + 4,
                            croix.height() + 4);
  LabelDuree->setGeometry(Marge, 30, large, 22);
  ListeElements->setGeometry(Marge, F::HautListes, large,
                             std::max(0, RectAgrandissement().top() - 2 - F::HautListes));
  // Its shape where the platform can shape windows.
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    setMask(F::RegionFiche(width(), height()));
}

void TFicheRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The outline, a shade darker than the sheet, along its shape.
  p.setPen(QPen(palette().color(QPalette::Window).darker(160), 2));
  QPainterPath contour;
  // Without a mask, as on the offscreen platform, the whole rectangle is outlined. A region is
  // made of many rectangles; simplified merges them, otherwise their inner edges would be drawn
  // too.
  contour.addRegion(mask().isEmpty() ? QRegion(rect()) : mask());
  p.drawPath(contour.simplified());
  const QRect g = RectAgrandissement();
  if (const QPixmap* image = ImageHabillage("AgrandissementFicheCours", 0)) {
    p.drawPixmap(g.topLeft(), *image);
    return;
  }
  // Without the picture: three short lines, longer to the middle.
  p.setPen(QPen(QColor(0x70, 0x68, 0x90), 1));
  for (int i = 0; i < 3; ++i) {
    // The indents are 4, 2 and 0 pixels on each side for the three lines from top to bottom.
    const int retrait = 2 * (2 - i);
    p.drawLine(g.left() + retrait, g.top() + 2 + 2 * i, g.right() - retrait, g.top() + 2 + 2 * i);
  }
}

void TFicheRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // Moved by any point of its body, stretched by its top or bottom edge.
  const int bord = BordSous(e->position().toPoint());
  // saisie_ is 0 without a drag, 1 to move, 2 for the top edge and 3 for the bottom one; BordSous
  // gives 0 for the body, turned into 1 here.
  saisie_ = bord == 0 ? 1 : bord;
  prise_ = e->globalPosition().toPoint();
  // Moves are computed from this geometry and the press point, never from the previous move, so a
  // drag held back by the minimum height catches up exactly when the mouse returns.
  geometrieSaisie_ = geometry();
}

void TFicheRencontre::mouseMoveEvent(QMouseEvent* e) {
  // Without a drag the move only sets the cursor, which announces the edges that stretch. Mouse
  // tracking, turned on in the constructor, is what delivers moves with no button held.
  if (saisie_ == 0 || !(e->buttons() & Qt::LeftButton)) {
    setCursor(BordSous(e->position().toPoint()) != 0 ? Qt::SizeVerCursor : Qt::ArrowCursor);
    return;
  }
  const QPoint d = e->globalPosition().toPoint() - prise_;
  QRect g = geometrieSaisie_;
  if (saisie_ == 1) {
    move(g.topLeft() + d);
    return;
  }
  if (saisie_ == 3) {
    g.setHeight(std::max(hauteurMinimale_, g.height() + d.y()));
  } else {
    // The top edge: the bottom stays where it is.
    const int bas = g.bottom();
    // QRect's bottom is top + height - 1, hence the + 1. With a bottom of 399 and a minimum of
    // 200, the top stops at 200 and the height is exactly 200.
    g.setTop(std::min(g.top() + d.y(), bas + 1 - hauteurMinimale_));
  }
  setGeometry(g);
}

void TFicheRencontre::mouseReleaseEvent(QMouseEvent*) { saisie_ = 0; }

namespace FicRubriqueRencontre {

TFicheRencontre& Fiche() {
  if (!InstanceFiche()) InstanceFiche() = std::make_unique<TFicheRencontre>();
  return *InstanceFiche();
}

// An empty selection hides the sheet. Otherwise the order matters: Remplir gives the sheet its
// size, which Positionner needs to test the overlap. A null bloc leaves it where it is.
void RafraichirFicheRencontre(const TResumeSelectionRencontres& resume, std::int32_t minute,
                              const QRect* bloc) {
  TFicheRencontre& f = Fiche();
  if (resume.Rencontres.empty()) {
    f.Cacher();
    return;
  }
  f.Remplir(resume, minute);
  // Under a question the program-wide filter keeps it off the screen until
  // the question goes.
  f.show();
  if (bloc) f.Positionner(*bloc);
}

TLargeursFiche LargeursFiche(int texteLePlusLarge, int largeurVerrou, int largeurDuree) {
  // Two lines between the columns and the cell margins of the lists.
  constexpr int Lignes = 2, Marges = 2, Droite = 10, Cotes = 2 * (Encoche + Bordure);
  // Room for the name, the padlock and 12 pixels, but at least 106: a name of 80 with a padlock of
  // 10 makes 102 and is raised to 106, a name of 120 makes 142.
  const int noms = std::max(texteLePlusLarge + largeurVerrou + 12, 106);
  TLargeursFiche l;
  l.Client = Cotes + std::max(largeurDuree, LargeurNombres + noms + Lignes + Marges) + Droite;
  // Derived back from the final width, so when the duration text is what sets it, the surplus goes
  // to the names and the numbers keep their fixed width.
  l.Noms = l.Client - Cotes - LargeurNombres - Lignes - Marges - Droite;
  return l;
}

void DessinerMarquesNombre(QPainter& p, const QRect& cellule, const QColor& carre, bool pause) {
  // The square covers pixels 2 to 11 of the cell and the pause mark starts at 14, so both fit side
  // by side.
  if (carre.isValid()) p.fillRect(QRect(cellule.left() + 2, cellule.top() + 3, 10, 10), carre);
  if (!pause) return;
  const QPixmap* image = ImageHabillage("DiagFicheCoursMarron", 0);
  const QRect zone(cellule.left() + 14, cellule.top(), image ? image->width() : 14, cellule.height());
  if (image) p.drawPixmap(zone.left(), zone.top() + (zone.height() - image->height()) / 2, *image);
  // The delegate goes on using this painter for other cells, so the font and pen set for the
  // letter must not remain.
  p.save();
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(zone, Qt::AlignCenter, VersQString(Traduire("LettreBitmapInterrencontre")));
  p.restore();
}

void DessinerVerrou(QPainter& p, const QRect& cellule) {
  const QPixmap& v = FicBlocs::ImageBloc(FicBlocs::VerrouRougePetit);
  p.drawPixmap(cellule.right() + 1 - 12, cellule.top() + 3, v);
}

// The least height leaves each list its title and one item, or the title alone when it is empty.
// Row counts 3, 1, 2, 1, 1 with rows of 20 give 40 + 19 + 39 + 19 + 19 = 136, before the line, the
// top margin and the grip are added.
int HauteurMinimaleFiche(const int (&lignesParListe)[5], int hauteurLigne, int hauteurAgrandissement) {
  int h = 0;
  for (int k = 0; k < 5; ++k) {
    h += hauteurLigne * (lignesParListe[k] < 2 ? 1 : 2);
    if (k > 0) h -= 1;  // a list's top line is the bottom line of the one above
  }
  return h + 1 + HautListes + hauteurAgrandissement + 4;
}

QRegion RegionFiche(int largeur, int hauteur) {
  if (largeur <= 0 || hauteur <= 0) return {};
  const int d = 2 * Encoche;
  // The body down to the rounded bottom, the top corners notched.
  QRegion r(0, 0, largeur, std::max(0, hauteur - Encoche));
  // Circles centred on the two top corners are cut out, which makes the corners hollow instead of
  // rounded.
  r -= QRegion(-Encoche, -Encoche, d, d, QRegion::Ellipse);
  r -= QRegion(largeur - Encoche, -Encoche, d, d, QRegion::Ellipse);
  // The bottom: a rounded rectangle of corner 28 along it.
  QPainterPath bas;
  // The strip is twice as tall as the corner circles and starts inside the body, so the two join
  // without a gap; on a low sheet it starts at 0.
  const int haut = std::max(0, hauteur - 2 * d);
  bas.addRoundedRect(QRectF(0, haut, largeur, hauteur - haut), Encoche, Encoche);
  r += QRegion(bas.toFillPolygon().toPolygon());
  return r;
}

void CacherFicheRencontre() {
  // Tests the instance rather than calling Fiche, which would build a sheet just to hide it.
  if (InstanceFiche()) InstanceFiche()->Cacher();
}

void Initialiser() { Traduction::AjouterTextes(TextesFiche); }

void Finaliser() { InstanceFiche().reset(); }

}  // namespace FicRubriqueRencontre
}  // namespace zem
