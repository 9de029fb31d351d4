/*
 * Shows the two courses of a swap one above the other, each with the reasons found against it, and
 * carries the swap out or drops it. OuvrirPermutation creates the single form on demand and
 * records the source, then the target; setting the target has the placement engine compute the
 * reasons of both, refills the lists and lays the window out again. RemplirListe stores the
 * reasons as item data, which the delegate turns into squares, letters and padlocks at paint time.
 * Both buttons finish through TerminerPermutation, which drops the form, takes the grids out of
 * swap mode and has the split courses merged.
 */
#include "ui/grids/FicPermutationCours.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/FicLegendeDiagnostic.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPermutations.h"
#include "ui/grids/WinLegendeDiagnostic.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Initialiser registers these texts, and the form and RemplirListe look them up by key, so it has
// to run before a form is built.
const Traduction::TTexte TextesFicPermutationCours[] = {
    {"FicPermutationCoursTitre", "Permutation de cours"},
    {"FicPermutationCoursPermuter", "Permuter"},
    {"FicPermutationCoursAnnuler", "Annuler"},
    {"FicPermutationCoursCoursAPermuter", "Cours à permuter"},
    {"FicPermutationCoursCoursPermutableSel", "Cours permutable sélectionné"},
    {"FicPermutationCoursAucun", "<aucun>"},
};

using Traduction::Traduire;
namespace P = FicPermutationCours;

// Colours keep red in their low byte, so 0x0000FF becomes QColor(255, 0, 0) through Couleur. Zero
// means no colour of its own in this file, so black can't be asked for.
constexpr std::uint32_t Rouge = 0x0000FF;
// The data an item holds for the painting of its marks.
constexpr int RoleRaisons = Qt::UserRole, RoleMatiere = Qt::UserRole + 1,
              RoleSemaine = Qt::UserRole + 2, RoleOccurrences = Qt::UserRole + 3;
// Margins of the client area, and between a title and its list.
constexpr int Marge = 8, HauteurTitrePanneau = 20, HauteurBoutons = 35;

QColor Couleur(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// Disposer measures the names with this font and RemplirListe sets it on the items; both must use
// the same one, or the computed column width no longer fits the names.
QFont PoliceListes() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(7);
  f.setBold(true);
  return f;
}

bool AvecDemiPension() { return WinPreference::InfosBaseCourante().DemiPension.DemiPension != 0; }
bool AvecSites() {
  return WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
}

// The marks column: the two squares of the reasons' colour, then the
// course sheet's letter pictures of the reasons, as P::Marques lays them.
class TDessinMarques : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Column 0 is the name with its padlock and count, column 1 the marks. The name column works
  // from right to left: with a right edge of 200, the padlock starts at 188, the count takes 167
  // to 186 and the text is cut at 166.
  void paint(QPainter* g, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    if (i.column() == 0) {
      // A resource held by a locked course there: its padlock at the
      // right of its name, which gives the padlock its room; a teacher or
      // a room of several occurrences: their count before it.
      const WinLegendeDiagnostic::TImage verrou = P::VerrouDuNom(
          static_cast<TRaisons>(i.data(RoleRaisons).toULongLong()), i.data(RoleMatiere).toBool());
      const int occurrences = i.data(RoleOccurrences).toInt();
      QStyleOptionViewItem texte(o);
      int droite = o.rect.right();
      if (verrou != WinLegendeDiagnostic::TImage::Aucune) {
        g->drawPixmap(droite - 12, o.rect.top() + 3, FicLegendeDiagnostic::Image(verrou));
        droite -= 14;
      }
      if (occurrences > 1) {
        // The painter's font is put back before the base class draws the name with the same
        // painter.
        g->save();
        g->setFont(o.font);
        g->drawText(QRect(droite - 19, o.rect.top(), 20, o.rect.height()), Qt::AlignCenter,
                    QString::number(occurrences));
        g->restore();
        droite -= 20;
      }
      // Only the copy of the option is narrowed, so the name stops before whatever was drawn on
      // its right.
      texte.rect.setRight(droite);
      QStyledItemDelegate::paint(g, texte, i);
      return;
    }
    const auto raisons = static_cast<TRaisons>(i.data(RoleRaisons).toULongLong());
    const bool matiere = i.data(RoleMatiere).toBool();
    const auto semaine = static_cast<std::uint8_t>(i.data(RoleSemaine).toUInt());
    g->save();
    // The offsets are relative to the column's left edge. A mark without a picture is a coloured
    // square: in a row 17 pixels high it is 13 high, starting 3 below the top and leaving one
    // pixel under it.
    for (const P::TMarque& m : P::Marques(raisons, matiere, semaine, AvecDemiPension(), AvecSites())) {
      if (m.Image == WinLegendeDiagnostic::TImage::Aucune)
        g->fillRect(QRect(o.rect.left() + m.Gauche, o.rect.top() + 3, m.Largeur,
                          std::max(1, o.rect.height() - 4)),
                    Couleur(m.Couleur));
      else
        g->drawPixmap(o.rect.left() + m.Gauche, o.rect.top() + 1,
                      FicLegendeDiagnostic::Image(m.Image));
    }
    g->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QSize t = QStyledItemDelegate::sizeHint(o, i);
    // A letter picture is 15 pixels high, drawn a pixel below the row's top.
    t.setHeight(std::max(t.height(), 17));
    return t;
  }
};

// The delegate has the list as parent because setItemDelegate takes no ownership; it is then freed
// with the list. The rows only inform, hence no selection, and the missing indentation lets names
// start at the left edge.
QTreeWidget* Liste(QWidget* parent, const char* nom) {
  auto* l = new QTreeWidget(parent);
  l->setObjectName(QLatin1String(nom));
  l->setColumnCount(2);
  l->setHeaderHidden(true);
  l->setRootIsDecorated(false);
  l->setIndentation(0);
  l->setUniformRowHeights(true);
  l->setSelectionMode(QAbstractItemView::NoSelection);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setItemDelegate(new TDessinMarques(l));
  return l;
}

// The height a list needs to show its rows whole.
int HauteurNecessaire(const QTreeWidget* l) {
  int h = 0;
  // The floor of 17 is the one sizeHint applies; the two have to change together. An empty list
  // needs its frame alone.
  for (int i = 0; i < l->topLevelItemCount(); ++i)
    h += std::max(17, l->sizeHintForRow(i));
  return h + 2 * l->frameWidth();
}

}  // namespace

// The labels get empty rectangles and the buttons only a size, because Disposer gives everything
// its place. It comes last since it reads both lists, both titles and the buttons' positions
// depend on the result.
TFichePermutationCours::TFichePermutationCours(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FichePermutationCours"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicPermutationCoursTitre"));
  QWidget* c = Client();
  PanelTitreCoursAPermuter = Label(c, "PanelTitreCoursAPermuter",
                                   Traduire("FicPermutationCoursCoursAPermuter"), QRect());
  MultiListesCoursAPermuter = Liste(c, "MultiListesCoursAPermuter");
  PanelTitreCoursPermutable = Label(c, "PanelTitreCoursPermutable",
                                    Traduire("FicPermutationCoursCoursPermutableSel"), QRect());
  MultiListesCoursPermutable = Liste(c, "MultiListesCoursPermutable");
  ButtonPermuter = Bouton(c, "ButtonPermuter", Traduire("FicPermutationCoursPermuter"), 0,
                          QRect(0, 0, 95, 25));
  ButtonAnnuler = Bouton(c, "ButtonAnnuler", Traduire("FicPermutationCoursAnnuler"), 0,
                         QRect(0, 0, 95, 25));
  connect(ButtonPermuter, &QPushButton::clicked, this, [this] { ButtonPermuterClick(); });
  connect(ButtonAnnuler, &QPushButton::clicked, this, [this] { ButtonAnnulerClick(); });
  Disposer();
}

// Runs once for the empty form and again after each refill, since the widths and heights come from
// the rows present at that moment.
void TFichePermutationCours::Disposer() {
  // The widest name of either list, and the marks' column as the base's
  // reasons need it.
  const QFontMetrics police(PoliceListes());
  LargeurMaxLibelle = 106;
  for (const QTreeWidget* l : {MultiListesCoursAPermuter, MultiListesCoursPermutable})
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      LargeurMaxLibelle =
          std::max(LargeurMaxLibelle, police.horizontalAdvance(l->topLevelItem(i)->text(0)) + 12);
  // The width follows the last letter Marques can place, 9 pixels wide: 61 + 9 = 70 with sites
  // alone, 69 + 9 = 78 with half-board too, 53 + 9 = 62 with neither. A letter added or moved
  // there changes this sum.
  const int marques = 70 + (AvecDemiPension() ? 8 : 0) - (AvecSites() ? 0 : 8);
  const int cadre = 2 * MultiListesCoursAPermuter->frameWidth();
  const int titres = std::max(PanelTitreCoursAPermuter->sizeHint().width(),
                              PanelTitreCoursPermutable->sizeHint().width());
  // The window is at least as wide as its two buttons with their gaps (200) and as the wider
  // title.
  LargeurClient = std::max({LargeurMaxLibelle + marques + cadre, 2 * 95 + 10, titres});
  int hauteurAPermuter = HauteurNecessaire(MultiListesCoursAPermuter);
  int hauteurPermutable = HauteurNecessaire(MultiListesCoursPermutable);
  // The window stays within the screen: the lists share what is left.
  if (const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
    // Everything but the lists takes 60 + 52 + 35 + 24 = 171 pixels. On 1040 available, 869
    // remain: lists needing 600 and 400 shrink in proportion to 521 and 347.
    const int place = ecran->availableGeometry().height() - 60 - 2 * (HauteurTitrePanneau + 6) -
                      HauteurBoutons - 3 * Marge;
    const int total = hauteurAPermuter + hauteurPermutable;
    if (total > place && total > 0) {
      // However small the share, a list keeps the height of one row and its frame.
      hauteurAPermuter = std::max(17 + cadre, hauteurAPermuter * place / total);
      hauteurPermutable = std::max(17 + cadre, hauteurPermutable * place / total);
    }
  }
  for (QTreeWidget* l : {MultiListesCoursAPermuter, MultiListesCoursPermutable}) {
    l->header()->resizeSection(0, LargeurMaxLibelle);
    l->header()->resizeSection(1, marques);
  }
  int y = 6;
  PanelTitreCoursAPermuter->setGeometry(Marge, y, LargeurClient, HauteurTitrePanneau);
  y += HauteurTitrePanneau + 2;
  MultiListesCoursAPermuter->setGeometry(Marge, y, LargeurClient, hauteurAPermuter);
  y += hauteurAPermuter + 6;
  PanelTitreCoursPermutable->setGeometry(Marge, y, LargeurClient, HauteurTitrePanneau);
  y += HauteurTitrePanneau + 2;
  MultiListesCoursPermutable->setGeometry(Marge, y, LargeurClient, hauteurPermutable);
  y += hauteurPermutable + Marge;
  const int largeur = LargeurClient + 2 * Marge;
  // The buttons are placed from the right edge: 5 pixels of margin, the swap button, 5 pixels,
  // then the cancel button.
  ButtonPermuter->move(largeur - 95 - 5, y);
  ButtonAnnuler->move(largeur - 2 * 95 - 10, y);
  SetClientSize(largeur, y + HauteurBoutons);
}

TFichePermutationCours::~TFichePermutationCours() {
  // TerminerPermutation clears the global before the deferred deletion happens, so another form
  // may already be registered when this one dies. The test keeps the old form from wiping the new
  // one's pointer and open flag.
  if (FicPermutationCours::FichePermutationCours == this) {
    FicPermutationCours::FichePermutationCours = nullptr;
    FicPermutationCours::PermutationOuverte = false;
  }
}

// Records the number only. The reasons are computed by DefinirCoursPermutable, which needs the
// source set beforehand.
void TFichePermutationCours::DefinirCoursAPermuter(std::uint32_t cours) { CoursAPermuter = cours; }

void TFichePermutationCours::DefinirCoursPermutable(std::uint32_t cours) {
  CoursPermutable = cours;
  EnCalcul = true;
  // The flag covers the whole trial made by the engine. The inner block destroys the engine, then
  // the guard, before the flag falls and the lists are refilled.
  WinGrill::Affichages.PermutationEnPreparation = true;
  {
    TGardePosition garde(WinCours::Unite());
    TPlacementManuel moteur;
    // When no diagnosis comes back, both results are emptied so that the reasons of the previous
    // pair don't stay on show; each list then has its subject row alone.
    if (!moteur.RaisonsPermutation(CoursAPermuter, CoursPermutable, diagnosticAPermuter_,
                                   diagnosticPermutable_)) {
      diagnosticAPermuter_.clear();
      diagnosticPermutable_.clear();
    }
  }
  WinGrill::Affichages.PermutationEnPreparation = false;
  EnCalcul = false;
  Actualiser();
}

// The lists are filled before the layout, which measures their rows.
void TFichePermutationCours::Actualiser() {
  FicPermutationCours::RemplirListe(MultiListesCoursAPermuter, CoursAPermuter, diagnosticAPermuter_);
  FicPermutationCours::RemplirListe(MultiListesCoursPermutable, CoursPermutable,
                                    diagnosticPermutable_);
  Disposer();
}

namespace {

// The courses of a swap ended selected on the grids and the sheet shown
// again for them, as a click on their blocks would.
void SelectionnerApresPermutation(std::vector<std::uint32_t> cours) {
  // Zero stands for no course. If nothing else is left, the current selection stays as it is.
  cours.erase(std::remove(cours.begin(), cours.end(), 0u), cours.end());
  std::sort(cours.begin(), cours.end());
  if (cours.empty()) return;
  WinGrill::SelectionnerCoursDansListe(cours);
}

}  // namespace

void TFichePermutationCours::ButtonAnnulerClick() {
  // The number is copied before the form is given up. The selection comes last, once the grids
  // have left swap mode and the courses have been merged.
  const std::uint32_t source = CoursAPermuter;
  FicPermutationCours::TerminerPermutation(false, true);
  SelectionnerApresPermutation({source});
}

void TFichePermutationCours::ButtonPermuterClick() {
  // Both numbers start as the courses shown, so they stay usable if the swap doesn't replace them.
  // A swap that fails returns at once, leaving the window open and the grids in swap mode.
  std::uint32_t source = CoursAPermuter, cible = CoursPermutable;
  // A course that lost its rooms to swap is a new course: the list selects it.
  if (!WinGrill::PermuterCours(CoursAPermuter, CoursPermutable, &source, &cible)) return;
  FicPermutationCours::TerminerPermutation(false, true);
  SelectionnerApresPermutation({source, cible});
}

namespace FicPermutationCours {

void OuvrirPermutation(std::uint32_t source, std::uint32_t cible) {
  if (!FichePermutationCours) FichePermutationCours = new TFichePermutationCours(nullptr);
  TFichePermutationCours& f = *FichePermutationCours;
  // The earlier state is kept because the flag is raised before the target is set. Choosing
  // another target while the window is open thus refreshes it without moving it or hiding the
  // course sheet again.
  const bool ouverte = PermutationOuverte;
  // The source has to be in place before the target, whose setter computes the reasons for the
  // pair.
  if (!PermutationOuverte || f.CoursAPermuter != source) f.DefinirCoursAPermuter(source);
  PermutationOuverte = true;
  f.DefinirCoursPermutable(cible);
  if (!ouverte) {
    // In the course sheet's place: at its corner, the sheet hidden.
    int x = 0, y = 0;
    if (WinRubri::Fiche.Coin && WinRubri::Fiche.Coin(x, y)) f.move(x, y);
    WinRubri::MasquerFicheCours();
  }
  f.show();
}

// With Toujours the clean-up runs even when no swap is open; otherwise a second call does nothing.
// The second parameter is ignored.
void TerminerPermutation(bool Toujours, bool) {
  if (!Toujours && !PermutationOuverte) return;
  if (FichePermutationCours) {
    FichePermutationCours->hide();
    // This can be reached from a click on one of the form's own buttons. Deferred deletion lets
    // that handler finish on a live object, while clearing the pointer now makes the next opening
    // build a new form.
    FichePermutationCours->deleteLater();
    FichePermutationCours = nullptr;
  }
  PermutationOuverte = false;
  // The source and the courses that could swap with it may have been split
  // on their weeks while the swap was looked for: merged back once it ends.
  std::vector<std::uint32_t> aCompacter;
  const std::vector<TModeleGrilleZoom*>& grilles = WinGrill::GrillesOuvertes();
  // The source is read from the first grid here because the loop below resets it to zero on every
  // grid.
  const std::uint32_t source = grilles.empty() ? 0 : grilles.front()->NumeroCoursSourcePermutation();
  if (source != 0) {
    TSelectionCours& s = WinRubri::SelectionCourante();
    // The selection is emptied and rebuilt with the source alone, on the first grid's weeks,
    // before the course sheet is filled from it.
    WinRubri::ReinitialiserSelection(s);
    WinRubri::AjouterCoursASelection(source, false, s, grilles.front()->Semaines());
    if (WinRubri::Fiche.Remplir) WinRubri::Fiche.Remplir(s);
    aCompacter.push_back(source);
  }
  for (TModeleGrilleZoom* g : grilles) {
    g->SetModeAffichageCoursPermutables(false);
    g->SetNumeroCoursSourcePermutation(0);
    g->SetNumeroCoursCiblePermutation(0);
  }
  const std::vector<std::uint32_t>& candidats = WinGrill::CandidatsPermutation();
  // The candidates are held by reference, so they are copied before the list they come from is
  // forgotten. They are merged even when no grid gave a source.
  aCompacter.insert(aCompacter.end(), candidats.begin(), candidats.end());
  WinGrill::OublierCandidatsPermutation();
  if (!aCompacter.empty()) WinCompactageCours::CompacterCours(aCompacter);
  // The redraw comes after the merging so that the blocks show its result.
  for (TModeleGrilleZoom* g : WinGrill::GrillesOuvertes()) g->RedessinerBlocs();
}

void RemplirListe(QTreeWidget* liste, std::uint32_t cours,
             const std::vector<TPlacementManuel::TLigneRaisons>& lignes) {
  // Clearing comes first: a zero or unreadable course leaves an empty list rather than the rows of
  // the previous one.
  liste->clear();
  TCours c{};
  if (cours == 0 || !Blocs::CopierCours(cours, c)) return;
  const auto ligne = [&](const std::string& nom, std::uint32_t couleurNom, TRaisons raisons,
                         bool matiere, std::int32_t occurrences) {
    auto* item = new QTreeWidgetItem(liste);
    item->setText(0, VersQString(nom.empty() ? Traduire("FicPermutationCoursAucun") : nom));
    item->setFont(0, PoliceListes());
    if (couleurNom != 0) item->setForeground(0, Couleur(couleurNom));
    // Both columns need the reasons, column 0 for the padlock and column 1 for the marks. The week
    // serves the marks alone, and the count the name alone.
    for (const int colonne : {0, 1}) {
      item->setData(colonne, RoleRaisons, QVariant::fromValue<qulonglong>(raisons));
      item->setData(colonne, RoleMatiere, matiere);
    }
    item->setData(1, RoleSemaine, static_cast<unsigned>(c.Periode));
    item->setData(0, RoleOccurrences, occurrences);
  };
  // The course may have several rows of its own; their reasons are joined into the single subject
  // row that heads the list.
  TRaisons duCours = 0;
  for (const auto& l : lignes)
    if (l.Genre == TPlacementManuel::LigneDuCours) duCours |= l.Raisons;
  const std::string matiere = FicPermutationCours::LibelleMatiereCours(c);
  // Reason 20 is left out of the test: alone, it gives the subject its recreation letter without
  // turning the name red. The count of 1 is never drawn.
  ligne(matiere, (duCours & (WinGrill::PlageRaisons(14, 19) | WinGrill::PlageRaisons(21, 28))) != 0 ? Rouge : 0,
        duCours, true, 1);
  for (const auto& l : lignes) {
    if (l.Genre == TPlacementManuel::LigneDuCours) continue;
    // Only teachers and rooms have their occurrences looked up; the other kinds pass 1, which the
    // delegate doesn't draw.
    ligne(WinMulti::NomRessource(l.Genre, l.Ressource),
          FicPermutationCours::RessourceGenante(l.Raisons) ? Rouge : 0, l.Raisons, false,
          l.Genre == OctetDe(TGenreRessource::Professeur) || l.Genre == OctetDe(TGenreRessource::Salle)
              ? WinRessource::NombreDOccurencesRessource(GenreDe(l.Genre), l.Ressource)
              : 1);
  }
}

std::uint32_t CouleurRaisonsRessource(TRaisons r) { return WinLegendeDiagnostic::CouleurRaisonsRessource(r); }
std::uint32_t CouleurRaisonsMatiere(TRaisons r) { return WinLegendeDiagnostic::CouleurRaisonsMatiere(r); }

// The range is wider than the padlocks': reason 47 alone reddens the name, but VerrouDuNom gives
// it no picture.
bool RessourceGenante(TRaisons r) { return (r & WinGrill::PlageRaisons(47, 49)) != 0; }

// An empty result, for subject 0 or one that can't be read, is shown by RemplirListe as the
// "<aucun>" text.
std::string LibelleMatiereCours(const TCours& c) {
  if (c.Matiere == 1) return Traduire("WinConstMatiereNonEncoreDesignee");
  TMatiere m{};
  if (c.Matiere == 0 || !WinMatiere::Unite().Handle() ||
      !WinMatiere::Unite().CopierArticle(c.Matiere, &m))
    return {};
  const ShortString<9> debut(m.Code.str() + " - ");
  // The suffix is added after the text has passed through its 39-character string, so it doesn't
  // count towards that length.
  std::string texte = ShortString<39>(debut.str() + m.Libelle.str()).str();
  // The election modality of an option (5, the course's own, is not told).
  static const char* const Suffixes[] = {"", " (S)", " (O)", " (F)", " (N)"};
  // The bound matches the five suffixes: 0 adds nothing, 2 adds " (O)", and from 5 on the table
  // isn't read.
  if (c.ModaliteDElection < 5) texte += Suffixes[c.ModaliteDElection];
  return texte;
}

WinLegendeDiagnostic::TImage VerrouDuNom(TRaisons r, bool matiere) {
  if (matiere) return WinLegendeDiagnostic::TImage::Aucune;
  // Reason 49 is tested first, so a resource with both 48 and 49 gets the red padlock.
  if (r & RaisonSeule(49)) return WinLegendeDiagnostic::TImage::VerrouRouge;
  if (r & RaisonSeule(48)) return WinLegendeDiagnostic::TImage::VerrouVert;
  return WinLegendeDiagnostic::TImage::Aucune;
}

// Works out positions without drawing, in pixels from the column's left edge. The order matters,
// as the delegate paints the marks in turn.
std::vector<TMarque> Marques(TRaisons r, bool matiere, std::uint8_t semaine, bool demiPension,
                             bool sites) {
  using Img = WinLegendeDiagnostic::TImage;
  const auto une = [r](int de, int a) { return (r & WinGrill::PlageRaisons(de, a)) != 0; };
  std::vector<TMarque> m;
  const std::uint32_t couleur = matiere ? CouleurRaisonsMatiere(r) : CouleurRaisonsRessource(r);
  // Week 0 gives the left square, 1 the right one, any other value both; side by side they cover
  // pixels 2 to 11 as one block. Without a colour there are no squares, but the letters still
  // follow.
  if (couleur != 0) {
    // A subject's colour holds for the fortnight; a resource's, for the
    // halves its course is given in.
    if (matiere || semaine != 1) m.push_back({2, 5, couleur, Img::Aucune});
    if (matiere || semaine != 0) m.push_back({7, 5, couleur, Img::Aucune});
  }
  const auto lettre = [&m](int gauche, Img image) { m.push_back({gauche, 9, 0, image}); };
  if (matiere) {
    if (une(20, 20)) lettre(13, Img::Recreation);
    return m;
  }
  if (une(12, 12)) lettre(13, Img::Garantie);
  if (une(13, 13)) lettre(21, Img::Journee);
  if (une(4, 11)) lettre(29, Img::MHRessource);
  if (une(14, 14)) lettre(37, Img::Succession);
  // Shares position 37 with the succession letter; when both apply, this one is painted second,
  // over it.
  if (une(15, 19)) lettre(37, Img::Incompatibilite);
  if (une(21, 28)) lettre(45, Img::MHMatiere);
  // The half-board slot is reserved whenever the base uses it, even if this row has no such
  // reason, so letters line up from row to row. The weight is then at 61 and the site at 69,
  // instead of 53 and 61.
  int t = 53;
  if (demiPension) {
    if (une(40, 41)) lettre(t, Img::DemiPension);
    t = 61;
  }
  if (une(33, 36)) lettre(t, Img::Poids);
  if (sites && une(37, 39)) lettre(t + 8, Img::Site);
  return m;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPermutationCours);
  PermutationOuverte = false;
}

void Finaliser() {
  // Deletes at once, unlike TerminerPermutation. The destructor already resets the pointer and the
  // flag for a registered form; the lines after it cover the case where there is none.
  delete FichePermutationCours;
  FichePermutationCours = nullptr;
  PermutationOuverte = false;
}

}  // namespace FicPermutationCours
}  // namespace zem
