#include "features/meetings/FicRubriqueRencontre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/meetings/FicChoixRessourcesRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinCalculRencontres.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "features/meetings/WinRencontre.h"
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

const char* const TitresGenres[] = {"FicRubriqueRencontreMatieres", "FicRubriqueRencontreProfesseurs",
                                    "FicRubriqueRencontreEleves", "FicRubriqueRencontreResponsables",
                                    "FicRubriqueRencontreSalles"};

constexpr TColor CouleurConflit = 0x0000FF, CouleurSession = 0xCC6600;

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

std::unique_ptr<TFicheRencontre>& InstanceFiche() {
  static std::unique_ptr<TFicheRencontre> f;
  return f;
}

}  // namespace

TFicheRencontre::TFicheRencontre(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FicheRencontre"));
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
  LabelDuree = new QLabel(this);
  LabelDuree->setObjectName(QStringLiteral("LabelDuree"));
  BoutonFermer = new QToolButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->setText(QStringLiteral("x"));
  BoutonFermer->setAutoRaise(true);
  connect(BoutonFermer, &QToolButton::clicked, this, [this] { hide(); });
  ListeElements = new QTableWidget(0, 2, this);
  ListeElements->setObjectName(QStringLiteral("MultiListes"));
  ListeElements->horizontalHeader()->hide();
  ListeElements->verticalHeader()->hide();
  ListeElements->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeElements->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeElements->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeElements->verticalHeader()->setDefaultSectionSize(16);
  ListeElements->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
      QTimer::singleShot(0, this, [this, matiere] { ChangerMatiere(matiere); });
    } else if (SurDoubleClic)
      SurDoubleClic(l.Genre, l.Element);
  });
  ListeElements->viewport()->installEventFilter(this);
  // A question asked (a modal window shown) while the sheet shows.
  qApp->installEventFilter(this);
  Fantome = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
  Fantome->setObjectName(QStringLiteral("Fantome"));
  Fantome->setMargin(3);
  Fantome->hide();
  resize(260, 300);
}

void TFicheRencontre::SuivreFenetreModale(QWidget* fenetre, bool montree) {
  if (montree) {
    if (!isVisible() || modale_) return;
    modale_ = fenetre;
    hide();
  } else if (fenetre == modale_) {
    modale_ = nullptr;
    show();
  }
}

bool TFicheRencontre::eventFilter(QObject* objet, QEvent* e) {
  if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && objet->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objet);
    if (w != this && w->isWindow() && w->isModal()) SuivreFenetreModale(w, e->type() == QEvent::Show);
    return false;
  }
  if (objet != ListeElements->viewport()) return QWidget::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      glisse_ = false;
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
      const bool glisse = glisse_;
      const int ligne = lignePressee_;
      glisse_ = false;
      lignePressee_ = -1;
      Fantome->hide();
      if (!glisse || ligne < 0 || ligne >= static_cast<int>(lignes_.size())) break;
      const TLigne l = lignes_[static_cast<std::size_t>(ligne)];
      if (SurGrille && SurGrille(m->globalPosition().toPoint()) && SurDeposer)
        SurDeposer(l.Genre, l.Element);
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheRencontre::Remplir(const TResumeSelectionRencontres& resume, std::int32_t minute) {
  LabelTitre->setText(VersQString(WinGrilleRencontre::TitreFicheRencontre(resume.Rencontres)));
  LabelDuree->setText(VersQString(WinGrilleRencontre::DureeFicheRencontre(resume.Rencontres)));
  // The chosen item goes when no selected meeting involves it any more.
  if (ElementChoisi != 0 &&
      std::none_of(resume.Elements.begin(), resume.Elements.end(), [this](const TElementResume& e) {
        return e.Genre == GenreChoisi && e.Element == ElementChoisi;
      }))
    ElementChoisi = GenreChoisi = 0;
  lignes_.clear();
  minute_ = minute;
  const bool attache = minute >= 0 && minute < 1440;
  const TDiagnosticsRencontre& d = WinCalculRencontres::CalculateurRencontres().Diagnostics();
  const bool plusieurs = resume.Rencontres.size() > 1;
  for (std::uint8_t g = 0; g < NombreGenresResume; ++g) {
    TLigne titre;
    titre.Genre = g;
    titre.Nom = Traduire(TitresGenres[g]);
    const std::size_t debut = lignes_.size();
    lignes_.push_back(titre);
    int nombre = 0;
    for (const TElementResume& e : resume.Elements) {
      if (e.Genre != g || e.Element == 0) continue;
      ++nombre;
      TLigne l;
      l.Genre = g;
      l.Element = e.Element;
      l.Nom = NomElement(g, e.Element, resume.Rencontres);
      if (!attache && (plusieurs || e.Nombre > 1)) l.Nombre = std::to_string(e.Nombre);
      if (attache) {
        TRaisonsRencontre raisons = 0;
        if (g == ResumeMatiere) raisons = d.Raisons(minute) & Raison(RaisonRencontre::IndisponibiliteSession);
        if (g == ResumeProfesseur) raisons = d.RaisonsRessource(RessourceProfesseur, e.Element, minute);
        if (g == ResumeResponsable) raisons = d.RaisonsRessource(RessourceResponsable, e.Element, minute);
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
    if (l.Verrou) a->setIcon(QIcon(FicBlocs::ImageBloc(FicBlocs::VerrouRougePetit)));
    QString marques = VersQString(l.Nombre);
    if (l.Indisponible) marques += QChar(0x25A0);
    if (l.Pause) marques += VersQString(Traduire("LettreBitmapInterrencontre"));
    auto* b = new QTableWidgetItem(marques);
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
    if (l.Indisponible) b->setForeground(VersQColor(l.Genre == ResumeMatiere ? CouleurSession : CouleurConflit));
    ListeElements->setItem(static_cast<int>(i), 0, a);
    ListeElements->setItem(static_cast<int>(i), 1, b);
  }
  int largeur = 106;
  const QFontMetrics fm(ListeElements->font());
  for (const TLigne& l : lignes_) largeur = std::max(largeur, fm.horizontalAdvance(VersQString(l.Nom)) + 30);
  largeur = std::max(largeur + 62, fm.horizontalAdvance(LabelDuree->text()) + 10);
  ListeElements->setColumnWidth(0, largeur - 62);
  ListeElements->setColumnWidth(1, 58);
  int lignes = 0;
  for (int i = 0; i < ListeElements->rowCount(); ++i) lignes += ListeElements->rowHeight(i);
  const int hauteur = 50 + lignes + 4 + 10;
  resize(largeur + 2 * 17 + 4, std::min(hauteur, 600));
}

void TFicheRencontre::ChangerMatiere(std::uint32_t matiere) {
  if (WinFichier::EnConsultation()) return;
  // The sheet, which stays above every window, hides while the chooser
  // is open (it would take the focus back from it) and comes back after.
  const bool visible = isVisible();
  hide();
  const std::uint32_t nouvelle = FicChoixRessourcesRencontre::ChoisirMatiereAvec(
      Traduire("FicRubriqueRencontreSelecMatiere"), Traduire("FicRubriqueRencontreAnnuler"),
      FenetreDeRattachement());
  if (visible) show();
  TResumeSelectionRencontres& resume = WinRbRct::ResumeSelectionRencontres();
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
  if (moi.left() > gauche + 10 && !moi.intersects(bloc)) return;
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
  QWidget::resizeEvent(e);
  LabelTitre->setGeometry(17, 4, std::max(0, width() - 60), 18);
  BoutonFermer->setGeometry(width() - 22, 1, 20, 20);
  LabelDuree->setGeometry(17, 26, std::max(0, width() - 34), 18);
  ListeElements->setGeometry(17, 50, std::max(0, width() - 34), std::max(0, height() - 60));
}

void TFicheRencontre::mousePressEvent(QMouseEvent* e) {
  prise_ = e->globalPosition().toPoint() - pos();
}

void TFicheRencontre::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - prise_);
}

namespace FicRubriqueRencontre {

TFicheRencontre& Fiche() {
  if (!InstanceFiche()) InstanceFiche() = std::make_unique<TFicheRencontre>();
  return *InstanceFiche();
}

void RafraichirFicheRencontre(const TResumeSelectionRencontres& resume, std::int32_t minute,
                              const QRect* bloc) {
  TFicheRencontre& f = Fiche();
  if (resume.Rencontres.empty()) {
    f.Cacher();
    return;
  }
  f.Remplir(resume, minute);
  // Under a question it comes back when the question goes.
  if (!f.EnRetraitModal()) f.show();
  if (bloc) f.Positionner(*bloc);
}

void CacherFicheRencontre() {
  if (InstanceFiche()) InstanceFiche()->Cacher();
}

void Initialiser() { Traduction::AjouterTextes(TextesFiche); }

void Finaliser() { InstanceFiche().reset(); }

}  // namespace FicRubriqueRencontre
}  // namespace zem
