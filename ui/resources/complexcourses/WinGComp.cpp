/*
 * Paints the séances of a complex course as blocks on a grid with one column per teacher of the
 * parent and one row per place, and turns presses and drags on those blocks into calls to the
 * editor. Preparer notes the teachers, the duration and the week mode, which stay as noted until
 * it runs again, while the séances are read afresh at each paint and hit test. A press goes
 * through CaseEn, SeanceEn and GlisserEn to pick the kind of drag; on release, Lacher has Cible
 * work out the result and passes it to the editor, which asks its questions and makes the change.
 */
#include "ui/resources/complexcourses/WinGComp.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <string>

#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinMatiere.h"
#include "model/courses/Occupation.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/complexcourses/WinCoursComplexe.h"

namespace zem {

namespace {

namespace L = WinRelationCoursRessource;

// Returns a copy of the record, so a value read before an editor call does not follow the change;
// read it again afterwards.
TCours CoursDe(std::uint32_t n) {
  TCours c{};
  WinCours::Unite().CopierArticle(n, &c);
  return c;
}

// PlaceNonPlace is the exclusive upper bound of the real places. A séance outside the range has no
// row, so hit testing and drawing both pass over it.
bool EstPlacee(const TCours& k) { return k.Place >= 0 && k.Place < WinCours::PlaceNonPlace(); }

// A séance may have several teachers, so it can appear in several columns; this test decides each
// of them.
bool AvecProfesseur(std::uint32_t seance, std::uint32_t professeur) {
  for (std::uint32_t n : L::RelationsDuCours(seance, L::Professeur))
    if (L::Unite().Valeur(n, &TRelationCoursRessource::Ressource) == professeur) return true;
  return false;
}

// Where a drag released at a case takes the séance: its place, duration
// and week kind (false: nothing changes).
struct TCible {
  std::int32_t Place = 0, Duree = 0;
  std::uint8_t Periode = 0;
};

}  // namespace

TGrilleZoomComplexe::TGrilleZoomComplexe(TEditeurSeances& editeur, QWidget* parent)
    : QWidget(parent), editeur_(editeur) {
  setObjectName(QStringLiteral("GrilleCoursComplexes"));
  // The pointer's shape tells what a press on the selected séance drags.
  setMouseTracking(true);
  // Created before Preparer is called, because Preparer reaches DisposerDefilement, which uses the
  // bar. The widget is its Qt parent and deletes it.
  defilement_ = new QScrollBar(Qt::Horizontal, this);
  defilement_->setObjectName(QStringLiteral("DefilementProfesseurs"));
  // The bar is the way premiereColonne_ follows a scroll: code that wants another first column
  // sets the bar's value and lets this slot do the rest.
  connect(defilement_, &QScrollBar::valueChanged, this, [this](int v) {
    premiereColonne_ = v;
    update();
  });
  Preparer();
}

// To be called again when the parent's teachers, duration or weeks change, since professeurs_,
// duree_ and mode_ are copies. They must be set before DisposerDefilement, which places the bar
// from the number of teachers and of rows.
void TGrilleZoomComplexe::Preparer() {
  const std::size_t avant = professeurs_.size();
  professeurs_.clear();
  TSelectionCours& r = editeur_.ResumePere();
  // Follows the Suivant chain of the parent's summary. The test on Numero comes before the cast to
  // unsigned, where a negative number would become a huge one.
  for (TNoeudSelection* n = r.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie == WinRubri::CategorieProfesseur && n->Numero > 0)
      professeurs_.push_back(static_cast<std::uint32_t>(n->Numero));
  // The position in this sorted list is the column index used by hit testing, drawing and
  // scrolling. Sorting also brings equal numbers side by side, as std::unique needs.
  std::sort(professeurs_.begin(), professeurs_.end(), [](std::uint32_t a, std::uint32_t b) {
    return WinAffRessource::NomRessource(L::Professeur, a, 2, 0) <
           WinAffRessource::NomRessource(L::Professeur, b, 2, 0);
  });
  professeurs_.erase(std::unique(professeurs_.begin(), professeurs_.end()), professeurs_.end());
  duree_ = CoursDe(editeur_.Pere()).Duree;
  mode_ = editeur_.ModeGrille();
  // The number of columns chosen stays while the teachers stay.
  if (avant != professeurs_.size())
    colonnesVisibles_ = std::min<int>(6, std::max<int>(1, static_cast<int>(professeurs_.size())));
  DisposerDefilement();
  updateGeometry();
  update();
}

// The number may exceed that of the teachers: LargeurColonne then shares the width among the
// teachers there are, and the bar is hidden.
void TGrilleZoomComplexe::SetColonnesVisibles(int n) {
  colonnesVisibles_ = std::clamp(n, 1, 6);
  DisposerDefilement();
  update();
}

void TGrilleZoomComplexe::DisposerDefilement() {
  const int n = static_cast<int>(professeurs_.size());
  // The greatest first column that still fills the view: with 9 teachers and 6 visible columns it
  // is 3, which shows columns 3 to 8. With no more teachers than columns it is 0, and the bar is
  // hidden below.
  const int maximum = std::max(0, n - colonnesVisibles_);
  defilement_->setRange(0, maximum);
  defilement_->setPageStep(std::max(1, colonnesVisibles_));
  // Brought back into range before it is given to the bar, so that the bar and the first column
  // agree after teachers are removed or more columns are shown.
  premiereColonne_ = std::min(premiereColonne_, maximum);
  defilement_->setValue(premiereColonne_);
  // Under the week strip.
  const int haut = std::min(height() - MargeBas, HauteurTitres + duree_ * HauteurLigne + HauteurSemaines + 2);
  defilement_->setGeometry(LargeurTitres, haut + 1, std::max(0, width() - LargeurTitres - 2), MargeBas - 2);
  defilement_->setVisible(maximum > 0);
}

// Looks at the first column, in name order, that holds one of the séance's teachers, and scrolls
// when that column is out of view. With 9 teachers, 6 visible columns and a teacher in column 7,
// the bar goes to its maximum 3 and column 7 is shown. A séance without a teacher in the list
// moves nothing.
void TGrilleZoomComplexe::MontrerSeance(std::uint32_t seance) {
  for (std::size_t j = 0; j < professeurs_.size(); ++j) {
    if (!AvecProfesseur(seance, professeurs_[j])) continue;
    const int colonne = static_cast<int>(j);
    if (colonne < premiereColonne_ || colonne >= premiereColonne_ + colonnesVisibles_)
      defilement_->setValue(std::min(colonne, defilement_->maximum()));
    return;
  }
}

int TGrilleZoomComplexe::LargeurColonne() const {
  // At least 1, so that a course without teachers does not divide by zero.
  const int n = std::max(1, std::min(colonnesVisibles_, static_cast<int>(professeurs_.size())));
  // Below 60 pixels the columns stop shrinking and run past the right edge instead: 200 pixels for
  // 6 columns would give 33, so 60 is used.
  return std::max(60, (width() - LargeurTitres - 2) / n);
}

QSize TGrilleZoomComplexe::sizeHint() const {
  return {LargeurTitres + 2 + 90 * std::max(1, std::min(colonnesVisibles_, static_cast<int>(professeurs_.size()))),
          HauteurTitres + HauteurLigne * std::max(1, duree_) + HauteurSemaines + MargeBas + 2};
}

void TGrilleZoomComplexe::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerDefilement();
}

// Column and row are judged separately: a point right of the columns gets Colonne -1 but keeps its
// Place, and one below the last row gets Place -1 but keeps its Colonne. A drag therefore still
// finds its row when released beside the last column.
TGrilleZoomComplexe::TCase TGrilleZoomComplexe::CaseEn(QPoint p) const {
  TCase c;
  const int x = p.x() - LargeurTitres, y = p.y() - HauteurTitres;
  if (x < 0 || y < 0) return c;
  const int w = LargeurColonne();
  // With first column 2, columns of 100 pixels and x 250, the column is 2 + 2 = 4 and the offset
  // within it is 50, which is the start of half 1.
  c.Colonne = premiereColonne_ + x / w;
  if (x / w >= colonnesVisibles_ || c.Colonne >= static_cast<int>(professeurs_.size())) c.Colonne = -1;
  c.Place = y / HauteurLigne;
  if (c.Place >= duree_) c.Place = -1;
  // With a single week shown, the mode itself is the half (0 for A, 1 for B), so it compares
  // directly with a séance's Periode.
  c.Moitie = mode_ == WinFrequence::SemaineAB ? ((x % w) >= w / 2 ? 1 : 0) : mode_;
  return c;
}

std::uint32_t TGrilleZoomComplexe::SeanceEn(const TCase& c) const {
  if (c.Colonne < 0 || c.Place < 0) return 0;
  const std::uint32_t professeur = professeurs_[static_cast<std::size_t>(c.Colonne)];
  for (std::uint32_t s : WinRelationCours::CoursFils(editeur_.Pere())) {
    const TCours k = CoursDe(s);
    if (!EstPlacee(k)) continue;
    // The places covered exclude the end: place 2 with duration 3 covers rows 2, 3 and 4.
    if (c.Place < k.Place || c.Place >= k.Place + k.Duree) continue;
    // A séance of both weeks answers in either half, one of a single week in its own half, so an A
    // and a B séance at the same place can be told apart.
    const bool moitie = k.Periode == WinFrequence::SemaineAB || k.Periode == c.Moitie;
    if (moitie && AvecProfesseur(s, professeur)) return s;
  }
  return 0;
}

// Gives an empty rectangle when the séance is not placed, starts below the last row or has its
// column scrolled out of view; callers test isEmpty. It does not check that the column's teacher
// belongs to the séance: callers do so first.
QRect TGrilleZoomComplexe::RectBloc(std::uint32_t seance, int colonne) const {
  const TCours k = CoursDe(seance);
  if (!EstPlacee(k) || k.Place >= duree_ || colonne < premiereColonne_ ||
      colonne >= premiereColonne_ + colonnesVisibles_ ||
      colonne >= static_cast<int>(professeurs_.size()))
    return {};
  const int w = LargeurColonne();
  int gauche = LargeurTitres + (colonne - premiereColonne_) * w, largeur = w;
  if (mode_ == WinFrequence::SemaineAB && k.Periode == WinFrequence::SemaineA) largeur = w / 2;
  if (mode_ == WinFrequence::SemaineAB && k.Periode == WinFrequence::SemaineB) {
    gauche += w / 2;
    // The right half takes the odd pixel: a column of 101 gives 50 to week A and 51 to week B.
    largeur = w - w / 2;
  }
  // The height is cut at the last row: with 4 rows, a séance at place 3 of duration 2 is drawn one
  // row high. The small margins leave the cell borders visible around the block.
  return {gauche + 2, HauteurTitres + k.Place * HauteurLigne + 1, largeur - 5,
          std::min(k.Duree, duree_ - k.Place) * HauteurLigne - 3};
}

// Serves both the pointer's shape and the press, so that the shape shown is the drag that would
// start.
TGrilleZoomComplexe::TGlisser TGrilleZoomComplexe::GlisserEn(QPoint p) const {
  const TCase c = CaseEn(p);
  const std::uint32_t s = SeanceEn(c);
  // The test for 0 is needed besides the comparison, because Seance() is also 0 when nothing is
  // selected.
  if (s == 0 || s != editeur_.Seance() || !editeur_.SeanceDeplacable(s)) return TGlisser::Aucun;
  const QRect r = RectBloc(s, c.Colonne);
  if (r.isEmpty()) return TGlisser::Aucun;
  // Tested before the side edges, so the bottom corners change the duration rather than the week.
  if (p.y() >= r.bottom() - Bord) return TGlisser::Duree;
  if (mode_ == WinFrequence::SemaineAB) {
    const std::uint8_t periode = CoursDe(s).Periode;
    const bool gauche = p.x() <= r.left() + Bord, droite = p.x() >= r.right() - Bord;
    // The edge between the weeks, or an edge of a séance of both weeks.
    if ((periode == WinFrequence::SemaineA && droite) || (periode == WinFrequence::SemaineB && gauche) ||
        (periode == WinFrequence::SemaineAB && (gauche || droite)))
      return TGlisser::Semaine;
  }
  return TGlisser::Place;
}

namespace {

// Used by both the release and the dashed frame, so the frame shows what letting go would ask for.
// It returns false when the pointer is outside the rows or the result equals the present state.
// The arrival column is not read: a drag does not move a séance to another teacher.
bool Cible(TGrilleZoomComplexe::TGlisser glisser, const TCours& k, std::uint8_t mode,
           const TGrilleZoomComplexe::TCase& depart, const TGrilleZoomComplexe::TCase& arrivee,
           TCible& cible) {
  using G = TGrilleZoomComplexe::TGlisser;
  // Starts from the present values, so that a kind of drag alters just what belongs to it and the
  // final comparison sees the real differences.
  cible = {k.Place, k.Duree, k.Periode};
  if (arrivee.Place < 0) return false;
  switch (glisser) {
    case G::Place:
      // Where it was taken within the block stays under the pointer.
      cible.Place = arrivee.Place - (depart.Place - k.Place);
      // A séance of one week can change week while it is moved, if both halves are shown; one of
      // both weeks stays on both.
      if (k.Periode != WinFrequence::SemaineAB && mode == WinFrequence::SemaineAB)
        cible.Periode = arrivee.Moitie;
      break;
    case G::Duree:
      // The row under the pointer becomes the last one: a block at place 2 released on row 4 lasts
      // 4 - 2 + 1 = 3. Released above its start it would last less than 1, which is refused.
      cible.Duree = arrivee.Place - k.Place + 1;
      if (cible.Duree < 1) return false;
      break;
    case G::Semaine:
      // Both weeks narrowed to the half reached; one week widened to both.
      if (k.Periode == WinFrequence::SemaineAB) {
        // Taking the right edge (half 1) and reaching half 0 leaves week A; released in the half
        // it started from, nothing changes.
        if (arrivee.Moitie == depart.Moitie) return false;
        cible.Periode = arrivee.Moitie;
      } else if (arrivee.Moitie != k.Periode) {
        // A week A séance whose edge is pulled into half 1 takes both weeks. Released in its own
        // half it keeps its Periode, and the last comparison returns false.
        cible.Periode = WinFrequence::SemaineAB;
      }
      break;
    case G::Aucun: return false;
  }
  return cible.Place != k.Place || cible.Duree != k.Duree || cible.Periode != k.Periode;
}

}  // namespace

void TGrilleZoomComplexe::Lacher(TGlisser glisser, std::uint32_t seance, QPoint depart,
                                 QPoint arrivee) {
  // Read at the release, so the target is compared with the séance as it is now.
  const TCours k = CoursDe(seance);
  TCible c;
  if (!Cible(glisser, k, mode_, CaseEn(depart), CaseEn(arrivee), c)) return;
  // One editor call per drag. A change of place comes before a change of week because
  // DeplacerSeance takes both; a move that stays on its row but crosses to the other half falls to
  // ChangerSemaineSeance.
  if (c.Duree != k.Duree)
    editeur_.ChangerDureeSeance(seance, c.Duree);
  else if (c.Place != k.Place)
    editeur_.DeplacerSeance(seance, c.Place, c.Periode);
  else
    editeur_.ChangerSemaineSeance(seance, c.Periode);
  update();
  // Called whatever the editor answered, a refusal included.
  if (ApresChangement) ApresChangement();
}

// The layers go from back to front: cells, then break marks, week strip, séance blocks and the
// dragged frame. Changing their order would hide the marks under the cells or the frame under the
// blocks.
void TGrilleZoomComplexe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));
  const int w = LargeurColonne();
  const int n = static_cast<int>(professeurs_.size());
  // Exclusive end of the columns drawn. Without teachers it equals the first column, and the loops
  // over columns do nothing.
  const int fin = std::min(n, premiereColonne_ + colonnesVisibles_);
  const auto x = [&](int j) { return LargeurTitres + (j - premiereColonne_) * w; };
  QFont police = font();
  police.setPointSize(8);
  police.setBold(true);
  p.setFont(police);
  // Column titles: the teachers.
  for (int j = premiereColonne_; j < fin; ++j) {
    const QRect t(x(j), 0, w, HauteurTitres);
    p.fillRect(t, QColor(0xD8, 0xDC, 0xE4));
    p.setPen(Qt::black);
    p.drawRect(t.adjusted(0, 0, -1, -1));
    p.drawText(t.adjusted(2, 0, -2, 0), Qt::AlignCenter,
               VersQString(WinAffRessource::NomRessource(
                   L::Professeur, professeurs_[static_cast<std::size_t>(j)], 0, 0)));
  }
  // Row titles: the times of the parent's places, or the time elapsed.
  const std::vector<std::string> titres = editeur_.TitresLignes();
  QFont petite = police;
  petite.setBold(false);
  petite.setPointSize(7);
  p.setFont(petite);
  for (int i = 0; i < duree_; ++i) {
    const QRect t(0, HauteurTitres + i * HauteurLigne, LargeurTitres, HauteurLigne);
    p.fillRect(t, QColor(0xD8, 0xDC, 0xE4));
    p.setPen(Qt::black);
    if (static_cast<std::size_t>(i) < titres.size())
      p.drawText(t.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignTop,
                 VersQString(titres[static_cast<std::size_t>(i)]));
    // There is one title more than rows: with 4 rows, title 4 is the end time and goes at the
    // bottom of row 3, whose own start time is at its top.
    if (i == duree_ - 1 && static_cast<std::size_t>(duree_) < titres.size())
      p.drawText(t.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignBottom,
                 VersQString(titres[static_cast<std::size_t>(duree_)]));
    for (int j = premiereColonne_; j < fin; ++j) {
      const QRect c(x(j), t.top(), w, HauteurLigne);
      // The cell is filled before its border is drawn, so the fill does not cover the lines.
      DessinerCase(p, c.adjusted(0, 0, -1, -1),
                   editeur_.CouleursCase(professeurs_[static_cast<std::size_t>(j)], i));
      p.setPen(QColor(0xC8, 0xC8, 0xC8));
      p.drawRect(c.adjusted(0, 0, -1, -1));
      if (mode_ == WinFrequence::SemaineAB) {
        p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1, Qt::DotLine));
        p.drawLine(c.left() + w / 2, c.top(), c.left() + w / 2, c.bottom());
      }
    }
  }
  // Across the rows of the placed parent: a break of the establishment
  // before a row (yellow, 4 pixels), the start of a day (yellow, 3 pixels),
  // the lunch break (green, 2 pixels, after its start and before its end).
  const std::vector<TEditeurSeances::TReperesLigne> reperes = editeur_.ReperesLignes();
  if (fin > premiereColonne_)
    for (std::size_t i = 0; i < reperes.size(); ++i) {
      const int haut = HauteurTitres + static_cast<int>(i) * HauteurLigne;
      const int largeur = x(fin) - LargeurTitres;
      // On a row with both marks the 3-pixel band falls inside this 4-pixel one of the same
      // colour, so the break is what shows. The green lunch line, drawn later, covers its lower
      // two pixels.
      if (reperes[i].Pause) p.fillRect(QRect(LargeurTitres, haut, largeur, 4), QColor(0xFF, 0xE0, 0x00));
      if (reperes[i].DebutJour) p.fillRect(QRect(LargeurTitres, haut, largeur, 3), QColor(0xFF, 0xE0, 0x00));
      if (reperes[i].DebutDejeuner)
        p.fillRect(QRect(LargeurTitres, haut + 2, largeur, 2), QColor(0x00, 0xA0, 0x00));
      if (reperes[i].FinDejeuner)
        p.fillRect(QRect(LargeurTitres, haut + HauteurLigne - 4, largeur, 2), QColor(0x00, 0xA0, 0x00));
    }
  // The week strip: both weeks named, or the one week of the parent in red.
  const int bande = HauteurTitres + duree_ * HauteurLigne + 2;
  for (int j = premiereColonne_; j < fin; ++j)
    for (std::uint8_t moitie = 0; moitie < 2; ++moitie) {
      if (mode_ != WinFrequence::SemaineAB && mode_ != moitie) continue;
      const int gauche = mode_ == WinFrequence::SemaineAB ? x(j) + moitie * (w / 2) : x(j);
      const int largeur = mode_ == WinFrequence::SemaineAB ? (moitie ? w - w / 2 : w / 2) : w;
      QFont f = petite;
      // Set before the measure is taken, since bold text is wider and the fit must be judged with
      // the font that draws it.
      f.setBold(mode_ != WinFrequence::SemaineAB);
      p.setFont(f);
      p.setPen(mode_ != WinFrequence::SemaineAB ? QColor(Qt::red) : QColor(Qt::black));
      const QFontMetrics mesure(f);
      // Both halves are given the same width, w / 2, even when the right one is a pixel wider, so
      // the two calls make the same choice between full texts and letters.
      const std::string texte = TextesSemaines(w / (mode_ == WinFrequence::SemaineAB ? 2 : 1),
                                               [&](const std::string& t) {
                                                 return mesure.horizontalAdvance(VersQString(t));
                                               })[moitie];
      p.drawText(QRect(gauche, bande, largeur, HauteurSemaines), Qt::AlignCenter, VersQString(texte));
    }
  // The blocks of the séances.
  p.setFont(police);
  const std::uint32_t choisie = editeur_.Seance();
  for (std::uint32_t s : WinRelationCours::CoursFils(editeur_.Pere())) {
    const TCours k = CoursDe(s);
    // Matiere 0 means no subject: a grey is used instead of looking up a record.
    const std::uint32_t couleur =
        k.Matiere ? static_cast<std::uint32_t>(WinMatiere::Unite().Valeur(k.Matiere, &TMatiere::CouleurMatiere))
                  : 0xC0C0C0;
    for (int j = premiereColonne_; j < fin; ++j) {
      if (!AvecProfesseur(s, professeurs_[static_cast<std::size_t>(j)])) continue;
      const QRect b = RectBloc(s, j);
      if (b.isEmpty()) continue;
      p.fillRect(b, VersQColor(couleur));
      p.setPen(QPen(s == choisie ? QColor(0xC0, 0, 0) : Qt::black, s == choisie ? 3 : 1));
      p.drawRect(b);
      p.setPen(Qt::black);
      // Classes, then groups, then parts on one line, and the rooms on the next: class "3A", group
      // "LATIN" and room "S12" give "3A LATIN" above "S12". Empty lists add no separator.
      std::string texte = TEditeurSeances::TexteRessourcesSeance(s, L::Classe, false);
      const std::string parties = TEditeurSeances::TexteRessourcesSeance(s, L::PartieDeClasse, false);
      const std::string groupes = TEditeurSeances::TexteRessourcesSeance(s, L::Groupe, false);
      for (const std::string* t : {&groupes, &parties})
        if (!t->empty()) texte += (texte.empty() ? "" : " ") + *t;
      const std::string salles = TEditeurSeances::TexteRessourcesSeance(s, L::Salle, false);
      if (!salles.empty()) texte += (texte.empty() ? "" : "\n") + salles;
      p.drawText(b.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                 VersQString(texte));
    }
  }
  // The dragged séance's frame where it would go.
  if (glisser_ != TGlisser::Aucun && glissee_ != 0) {
    const TCours k = CoursDe(glissee_);
    TCible c;
    // Right after the press both points are equal, so Cible returns false and no frame appears
    // until the pointer reaches a different result.
    if (Cible(glisser_, k, mode_, CaseEn(depart_), CaseEn(pointeur_), c)) {
      p.setPen(QPen(QColor(0, 0, 0xC0), 2, Qt::DashLine));
      for (int j = premiereColonne_; j < fin; ++j) {
        // The frame is drawn in the columns of the séance's own teachers, wherever the pointer is.
        if (!AvecProfesseur(glissee_, professeurs_[static_cast<std::size_t>(j)])) continue;
        int gauche = x(j), largeur = w;
        if (mode_ == WinFrequence::SemaineAB && c.Periode != WinFrequence::SemaineAB) {
          largeur = c.Periode == WinFrequence::SemaineA ? w / 2 : w - w / 2;
          if (c.Periode == WinFrequence::SemaineB) gauche += w / 2;
        }
        p.drawRect(gauche + 2, HauteurTitres + c.Place * HauteurLigne + 1, largeur - 5,
                   std::max(1, c.Duree) * HauteurLigne - 3);
      }
    }
  }
}

// The measure is passed in, so the choice depends on no particular font or painter. Texts must
// leave 4 pixels free: at width 50, texts of 48 and 40 are both shortened, because 48 exceeds 46.
std::array<std::string, 2> TGrilleZoomComplexe::TextesSemaines(
    int largeur, const std::function<int(const std::string&)>& mesure) {
  std::array<std::string, 2> t{Traduction::Traduire("WinConstCoursPlaceFreqQz1"),
                               Traduction::Traduire("WinConstCoursPlaceFreqQz2")};
  if (mesure(t[0]) <= largeur - 4 && mesure(t[1]) <= largeur - 4) return t;
  // Either too long: both weeks by their letters, so that they still match.
  for (std::string& s : t)
    if (!s.empty()) s = s.substr(s.size() - 1);
  return t;
}

// The order of the tests is the priority: a place both unavailable and wished is shown as
// unavailable. No flag gives white.
QColor TGrilleZoomComplexe::CouleurDisponibilite(std::uint32_t drapeaux) {
  if (drapeaux & Cellule::Bit30) return VersQColor(CouleurIndisponible);
  if (drapeaux & Cellule::Bit29) return VersQColor(CouleurIndisponibleSouple);
  if (drapeaux & Cellule::Bit28) return VersQColor(CouleurVoeu);
  return Qt::white;
}

void TGrilleZoomComplexe::DessinerCase(QPainter& p, const QRect& r,
                                       const TEditeurSeances::TCouleursCase& c) const {
  // The halves: A on the left and B on the right when both are shown.
  std::array<QRect, 2> moities{r, r};
  // For a width of 99 the left half gets 49 pixels and the right 50, with no gap or overlap. With
  // one week shown both rectangles stay the full cell, and montree picks the one to paint.
  if (mode_ == WinFrequence::SemaineAB) {
    moities[0].setRight(r.left() + r.width() / 2 - 1);
    moities[1].setLeft(r.left() + r.width() / 2);
  }
  const auto montree = [&](std::size_t m) { return mode_ == WinFrequence::SemaineAB || mode_ == m; };
  for (std::size_t m = 0; m < 2; ++m)
    if (montree(m)) p.fillRect(moities[m], CouleurDisponibilite(c.Disponibilite[m]));
  // The evaluation inside, the cell's edge keeping the teacher's colour.
  const int retrait = std::min(5, std::min(r.width() / 2, r.height()) / 5);
  std::array<QRect, 2> dedans{moities[0].adjusted(retrait, retrait, -retrait, -retrait),
                              moities[1].adjusted(retrait, retrait, -retrait, -retrait)};
  // The mark is a smaller cream rectangle, the same colour as CouleurPossible, inside the
  // evaluation's colour.
  const auto carre = [&](const QRect& q) {
    const int e = std::max(1, std::min(q.width(), q.height()) / 5);
    p.fillRect(q.adjusted(e, e, -e, -e), QColor(0xFF, 0xFB, 0xF0));
  };
  const bool deux = mode_ == WinFrequence::SemaineAB;
  // Equal evaluations are joined into one rectangle, without the gap that the two insets would
  // leave in the middle. SansEvaluation is excluded first, as -1 is no colour and must not reach
  // the cast.
  if (deux && c.Evaluation[0] == c.Evaluation[1] && c.Evaluation[0] != TEditeurSeances::SansEvaluation) {
    const QRect u = dedans[0].united(dedans[1]);
    p.fillRect(u, VersQColor(static_cast<std::uint32_t>(c.Evaluation[0])));
    if (c.Marque[0] && c.Marque[1]) carre(u);
    else
      for (std::size_t m = 0; m < 2; ++m)
        if (c.Marque[m]) carre(dedans[m]);
    return;
  }
  for (std::size_t m = 0; m < 2; ++m) {
    if (!montree(m) || c.Evaluation[m] == TEditeurSeances::SansEvaluation) continue;
    p.fillRect(dedans[m], VersQColor(static_cast<std::uint32_t>(c.Evaluation[m])));
    if (c.Marque[m]) carre(dedans[m]);
  }
}

void TGrilleZoomComplexe::mousePressEvent(QMouseEvent* e) {
  const QPoint ici = e->position().toPoint();
  const std::uint32_t s = SeanceEn(CaseEn(ici));
  // Any earlier drag is forgotten first, so the early returns below leave none pending. A press on
  // an empty cell keeps the selection.
  glisser_ = TGlisser::Aucun;
  glissee_ = 0;
  if (s == 0) return;
  if (e->modifiers() & Qt::ControlModifier) {
    // Ctrl+click: the selected séance deselected, another selected alone.
    editeur_.SelectionnerSeance(s == editeur_.Seance() ? 0 : s);
    update();
    if (ApresChangement) ApresChangement();
    return;
  }
  if (s == editeur_.Seance()) {
    // A second press on the selected séance drags it.
    glisser_ = GlisserEn(ici);
    // Stays 0 when the séance may not be dragged, and the release then does nothing.
    glissee_ = glisser_ != TGlisser::Aucun ? s : 0;
    depart_ = pointeur_ = ici;
    return;
  }
  editeur_.SelectionnerSeance(s);
  update();
  if (ApresChangement) ApresChangement();
}

void TGrilleZoomComplexe::mouseMoveEvent(QMouseEvent* e) {
  const QPoint ici = e->position().toPoint();
  // During a drag the pointer keeps the shape it had at the press; the position is noted for the
  // frame.
  if (glisser_ != TGlisser::Aucun) {
    pointeur_ = ici;
    update();
    return;
  }
  switch (GlisserEn(ici)) {
    case TGlisser::Duree: setCursor(Qt::SizeVerCursor); break;
    case TGlisser::Semaine: setCursor(Qt::SizeHorCursor); break;
    case TGlisser::Place: setCursor(Qt::SizeAllCursor); break;
    case TGlisser::Aucun: unsetCursor(); break;
  }
}

void TGrilleZoomComplexe::mouseReleaseEvent(QMouseEvent* e) {
  // The drag is copied and cleared before Lacher, which can lead to a question from the editor: a
  // repaint or pointer move during it then no longer finds a drag in progress.
  const TGlisser glisser = glisser_;
  const std::uint32_t s = glissee_;
  glisser_ = TGlisser::Aucun;
  glissee_ = 0;
  update();
  if (s != 0) Lacher(glisser, s, depart_, e->position().toPoint());
}

}  // namespace zem
