#include "ui/resources/complexcourses/WinGComp.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/complexcourses/WinCoursComplexe.h"

namespace zem {

namespace {

namespace L = WinRelationCoursRessource;

TCours CoursDe(std::uint32_t n) {
  TCours c{};
  WinCours::Unite().CopierArticle(n, &c);
  return c;
}

QColor CouleurDe(std::uint32_t couleur) {
  return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                static_cast<int>((couleur >> 16) & 0xFF));
}

bool AvecProfesseur(std::uint32_t seance, std::uint32_t professeur) {
  for (std::uint32_t n : L::RelationsDuCours(seance, L::Professeur))
    if (L::Unite().Valeur(n, &TRelationCoursRessource::Ressource) == professeur) return true;
  return false;
}

}  // namespace

TGrilleZoomComplexe::TGrilleZoomComplexe(TEditeurSeances& editeur, QWidget* parent)
    : QWidget(parent), editeur_(editeur) {
  setObjectName(QStringLiteral("GrilleCoursComplexes"));
  setMouseTracking(false);
  Preparer();
}

void TGrilleZoomComplexe::Preparer() {
  professeurs_.clear();
  TSelectionCours& r = editeur_.ResumePere();
  for (TNoeudSelection* n = r.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie == WinRubri::CategorieProfesseur && n->Numero > 0)
      professeurs_.push_back(static_cast<std::uint32_t>(n->Numero));
  std::sort(professeurs_.begin(), professeurs_.end(), [](std::uint32_t a, std::uint32_t b) {
    return WinAffRessource::NomRessource(L::Professeur, a, 2, 0) <
           WinAffRessource::NomRessource(L::Professeur, b, 2, 0);
  });
  professeurs_.erase(std::unique(professeurs_.begin(), professeurs_.end()), professeurs_.end());
  duree_ = CoursDe(editeur_.Pere()).Duree;
  colonnesVisibles_ = std::min<int>(6, std::max<int>(1, static_cast<int>(professeurs_.size())));
  updateGeometry();
  update();
}

void TGrilleZoomComplexe::SetColonnesVisibles(int n) {
  colonnesVisibles_ = std::max(1, n);
  update();
}

int TGrilleZoomComplexe::LargeurColonne() const {
  const int n = std::max(1, std::min(colonnesVisibles_, static_cast<int>(professeurs_.size())));
  return std::max(60, (width() - LargeurTitres - 2) / n);
}

QSize TGrilleZoomComplexe::sizeHint() const {
  return {LargeurTitres + 2 + 90 * std::max(1, colonnesVisibles_),
          HauteurTitres + 18 + HauteurLigne * std::max(1, duree_)};
}

TGrilleZoomComplexe::TCase TGrilleZoomComplexe::CaseEn(QPoint p) const {
  TCase c;
  const int x = p.x() - LargeurTitres, y = p.y() - HauteurTitres;
  if (x < 0 || y < 0) return c;
  const int w = LargeurColonne();
  c.Colonne = x / w;
  if (c.Colonne >= static_cast<int>(professeurs_.size())) c.Colonne = -1;
  c.Place = y / HauteurLigne;
  if (c.Place >= duree_) c.Place = -1;
  c.Moitie = (x % w) >= w / 2 ? 1 : 0;
  return c;
}

std::uint32_t TGrilleZoomComplexe::SeanceEn(const TCase& c) const {
  if (c.Colonne < 0 || c.Place < 0) return 0;
  const std::uint32_t professeur = professeurs_[static_cast<std::size_t>(c.Colonne)];
  for (std::uint32_t s : WinRelationCours::CoursFils(editeur_.Pere())) {
    const TCours k = CoursDe(s);
    if (k.Place < 0 || k.Place >= WinCours::PlaceNonPlace()) continue;
    if (c.Place < k.Place || c.Place >= k.Place + k.Duree) continue;
    const bool moitie = k.Periode == WinFrequence::SemaineAB || k.Periode == c.Moitie;
    if (moitie && AvecProfesseur(s, professeur)) return s;
  }
  return 0;
}

void TGrilleZoomComplexe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));
  const int w = LargeurColonne();
  const int n = static_cast<int>(professeurs_.size());
  QFont police = font();
  police.setPointSize(8);
  police.setBold(true);
  p.setFont(police);
  // Column titles, with the week halves under them.
  for (int j = 0; j < n; ++j) {
    const QRect t(LargeurTitres + j * w, 0, w, HauteurTitres);
    p.fillRect(t, QColor(0xD8, 0xDC, 0xE4));
    p.setPen(Qt::black);
    p.drawRect(t.adjusted(0, 0, -1, -1));
    p.drawText(t.adjusted(2, 0, -2, -12), Qt::AlignCenter,
               VersQString(WinAffRessource::NomRessource(L::Professeur,
                                                         professeurs_[static_cast<std::size_t>(j)], 0, 0)));
    QFont petite = police;
    petite.setPointSize(6);
    petite.setBold(false);
    p.setFont(petite);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawText(QRect(t.left(), t.bottom() - 12, w / 2, 12), Qt::AlignCenter,
               VersQString(Traduction::Traduire("WinConstCoursPlaceFreqQz1")));
    p.drawText(QRect(t.left() + w / 2, t.bottom() - 12, w - w / 2, 12), Qt::AlignCenter,
               VersQString(Traduction::Traduire("WinConstCoursPlaceFreqQz2")));
    p.setFont(police);
  }
  // Row titles: the elapsed time from the parent's start.
  QFont titres = police;
  titres.setBold(false);
  titres.setPointSize(7);
  p.setFont(titres);
  for (int i = 0; i < duree_; ++i) {
    const QRect t(0, HauteurTitres + i * HauteurLigne, LargeurTitres, HauteurLigne);
    p.fillRect(t, QColor(0xD8, 0xDC, 0xE4));
    p.setPen(Qt::black);
    p.drawText(t.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignTop,
               VersQString(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * i), false)));
    for (int j = 0; j < n; ++j) {
      const QRect c(LargeurTitres + j * w, t.top(), w, HauteurLigne);
      p.fillRect(c.adjusted(0, 0, -1, -1), Qt::white);
      p.setPen(QColor(0xC8, 0xC8, 0xC8));
      p.drawRect(c.adjusted(0, 0, -1, -1));
      p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1, Qt::DotLine));
      p.drawLine(c.left() + w / 2, c.top(), c.left() + w / 2, c.bottom());
    }
  }
  // The blocks of the séances.
  p.setFont(police);
  const std::uint32_t choisie = editeur_.Seance();
  for (std::uint32_t s : WinRelationCours::CoursFils(editeur_.Pere())) {
    const TCours k = CoursDe(s);
    if (k.Place < 0 || k.Place >= WinCours::PlaceNonPlace() || k.Place >= duree_) continue;
    const std::uint32_t couleur =
        k.Matiere ? static_cast<std::uint32_t>(WinMatiere::Unite().Valeur(k.Matiere, &TMatiere::CouleurMatiere))
                  : 0xC0C0C0;
    for (int j = 0; j < n; ++j) {
      if (!AvecProfesseur(s, professeurs_[static_cast<std::size_t>(j)])) continue;
      int gauche = LargeurTitres + j * w, largeur = w;
      if (k.Periode == WinFrequence::SemaineA) largeur = w / 2;
      if (k.Periode == WinFrequence::SemaineB) {
        gauche += w / 2;
        largeur = w - w / 2;
      }
      const QRect b(gauche + 2, HauteurTitres + k.Place * HauteurLigne + 1, largeur - 5,
                    std::min(k.Duree, duree_ - k.Place) * HauteurLigne - 3);
      p.fillRect(b, CouleurDe(couleur));
      p.setPen(QPen(s == choisie ? QColor(0xC0, 0, 0) : Qt::black, s == choisie ? 3 : 1));
      p.drawRect(b);
      p.setPen(Qt::black);
      std::string texte = TEditeurSeances::TexteRessourcesSeance(s, L::Classe, false);
      const std::string parties = TEditeurSeances::TexteRessourcesSeance(s, L::PartieDeClasse, false);
      const std::string groupes = TEditeurSeances::TexteRessourcesSeance(s, L::Groupe, false);
      for (const std::string* t : {&groupes, &parties})
        if (!t->empty()) texte += (texte.empty() ? "" : " ") + *t;
      const std::string salles = TEditeurSeances::TexteRessourcesSeance(s, L::Salle, false);
      if (!salles.empty()) texte += "\n" + salles;
      p.drawText(b.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                 VersQString(texte));
    }
  }
}

void TGrilleZoomComplexe::mousePressEvent(QMouseEvent* e) {
  const TCase c = CaseEn(e->position().toPoint());
  const std::uint32_t s = SeanceEn(c);
  glissee_ = 0;
  if (s == 0) return;
  if (s == editeur_.Seance()) {
    glissee_ = s;  // a second press on the selected séance starts its move
    return;
  }
  editeur_.SelectionnerSeance(s);
  update();
  if (ApresChangement) ApresChangement();
}

void TGrilleZoomComplexe::mouseReleaseEvent(QMouseEvent* e) {
  const std::uint32_t s = glissee_;
  glissee_ = 0;
  if (s == 0) return;
  const TCase c = CaseEn(e->position().toPoint());
  if (c.Place < 0) return;
  const TCours k = CoursDe(s);
  if (c.Place == k.Place && (k.Periode == WinFrequence::SemaineAB || k.Periode == c.Moitie)) return;
  // A séance of one week takes the half it is dropped on; one of both
  // weeks stays so.
  const std::uint8_t periode = k.Periode == WinFrequence::SemaineAB ? k.Periode : c.Moitie;
  editeur_.DeplacerSeance(s, c.Place, periode);
  update();
  if (ApresChangement) ApresChangement();
}

}  // namespace zem
