/*
 * Lets the user arrange the columns of a list print and then builds the report from that
 * arrangement. The form gives the organiser a set of callbacks and the column store; each gesture
 * on the table (drag, resize, typed width, sort cursor) is written through them, and the table is
 * then rebuilt from what is stored. The transfer panel and the table show the same columns, so a
 * change in one refreshes the other. The organiser must exist before the print number is set on
 * the panel, and its own installation must come after. At print time the bands read the stored
 * columns again.
 */
#include "print/framework/VclQrBande.h"
#include "print/lists/FicImpListeColonne.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/UniteTable.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/WinColon.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinTransfert.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace LC = WinImpListeColonneImpression;

using VclQrBande::Argent;
const QColor FondListe(0xFE, 0xFF, 0xE5);
// Beyond the printable width.
const QColor Au_dela(0xD8, 0xD8, 0xD8);

// Null while the column table is not loaded, so callers test the result before reading a title or
// a name from it.
TColonneListe* Record(std::uint32_t numero) {
  return WinColon::Table() ? WinColon::Table()->Article(numero) : nullptr;
}

// Header and width cells carry their column's number under this role, so a cell can be traced back
// to the store whatever its position or text.
constexpr int RoleNumero = Qt::UserRole;

// The width row: white up to the red line, grey beyond it and hatched; the
// millimetres written on the left; the entry at most 3 characters.
class TDelegueLargeur : public QStyledItemDelegate {
 public:
  // Keeps the address of the red line's position, not its value: each paint reads the current
  // place after a scroll or a rebuild. The integer must therefore outlive the delegate.
  TDelegueLargeur(QObject* parent, const int* separateur)
      : QStyledItemDelegate(parent), separateur_(separateur) {}
  // The red line's x decides between three cases: the cell wholly beyond it, cut by it, or wholly
  // before it. For a cell from x = 100 to 199 and a line at 150, white covers 100 to 149 and grey
  // 150 to 199, 50 pixels each; the + 1 is there because QRect::right() is the last pixel inside.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    const QRect r = o.rect;
    const int s = *separateur_;
    p->save();
    if (s <= r.left()) {
      p->fillRect(r, Au_dela);
    } else if (s < r.right()) {
      p->fillRect(QRect(r.left(), r.top(), s - r.left(), r.height()), Qt::white);
      p->fillRect(QRect(s, r.top(), r.right() - s + 1, r.height()), Au_dela);
    } else {
      p->fillRect(r, Qt::white);
    }
    p->setPen(Qt::black);
    p->drawText(r.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, i.data().toString());
    if (s < r.right()) {
      const QRect h(std::max(s, r.left()), r.top(), r.right() - std::max(s, r.left()) + 1, r.height());
      // The slanted strokes start one cell height to the left so that the area's left corner is
      // hatched too; the clip keeps that overrun out of the white part and the neighbouring cell.
      // It is undone by the final restore.
      p->setClipRect(h);
      p->setPen(QPen(Qt::black, 1));
      for (int x = h.left() - h.height(); x < h.right(); x += 6)
        p->drawLine(x, h.bottom(), x + h.height(), h.top());
    }
    p->restore();
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o,
                        const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    // The limit also applies to the text the editor opens with: a cell showing "45 mm" is edited
    // as its first three characters, so the unit does not get in the way of the number.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(3);
    return w;
  }

 private:
  const int* separateur_;
};

// The strip of the two sort cursors over the organiser's titles: each
// cursor a tab captioned with its text over the left of its column (the
// second beside the first when both stand on one column); a tab taken and
// let go over another column moves it there.
class TBandeTrisOrganiseur : public QWidget {
 public:
  static constexpr int Hauteur = 13;
  TBandeTrisOrganiseur(TOrganiseurColonnes& fiche, QWidget* parent)
      : QWidget(parent), fiche_(fiche) {
    setObjectName(QStringLiteral("BandeTris"));
    setFont(QFont(QStringLiteral("Arial"), 7));
  }
  // The tab's rectangle in the strip's coordinates, empty when the cursor stands on no column. The
  // table's frame width is added because section positions count from the viewport, inside the
  // frame, while the strip and the table share the same left edge.
  QRect Curseur(int curseur) const {
    const int col = fiche_.ColonneDuCurseurTri(curseur);
    if (col < 0) return QRect();
    const QHeaderView* h = fiche_.ListeImpRessource->horizontalHeader();
    int gauche = h->sectionViewportPosition(col) + fiche_.ListeImpRessource->frameWidth();
    const int largeur = h->sectionSize(col);
    const QFontMetrics m(font());
    const int l = std::min(largeur, m.horizontalAdvance(Libelle(curseur)) + 12);
    // Two cursors on one column: the second moves right by the first one's width, but not past the
    // column's end. With both tabs 42 wide, a 100-pixel column shifts it by 42 and they sit side
    // by side; a 60-pixel column allows only 18 and they overlap. The inner call asks for cursor
    // 1, which never enters this branch, so the recursion stops there.
    if (curseur == 2 && fiche_.ColonneDuCurseurTri(1) == col) gauche += std::min(largeur - l, Curseur(1).width());
    return QRect(gauche, 0, l, Hauteur - 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Painted from the second to the first, so the first cursor's tab stays whole where the two
    // overlap.
    for (int c = 2; c >= 1; --c) {
      const QRect r = Curseur(c);
      if (r.isEmpty()) continue;
      p.fillRect(r, c == 1 ? QColor(0x1F, 0x4E, 0x79) : QColor(0x5B, 0x8D, 0xB8));
      p.setPen(Qt::white);
      p.drawText(r, Qt::AlignCenter, Libelle(c));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    pris_ = 0;
    if (e->button() != Qt::LeftButton) return;
    for (int c = 1; c <= 2; ++c)
      if (Curseur(c).contains(e->position().toPoint())) pris_ = c;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The held cursor is cleared before anything else, so a release over no column leaves both
    // cursors where they were and nothing stays held for the next click.
    const int c = pris_;
    pris_ = 0;
    if (c == 0) return;
    const QHeaderView* h = fiche_.ListeImpRessource->horizontalHeader();
    // The frame width added in Curseur is taken off again here to get back to the header's
    // coordinates.
    const int col = h->logicalIndexAt(e->position().toPoint().x() - fiche_.ListeImpRessource->frameWidth());
    if (col >= 0) fiche_.PlacerCurseurTri(c, col);
  }

 private:
  static QString Libelle(int curseur) {
    return VersQString(Traduire(curseur == 1 ? "WinConstTri1" : "WinConstTri2"));
  }
  TOrganiseurColonnes& fiche_;
  int pris_ = 0;
};

}  // namespace

namespace {

// The page is measured by way of a temporary report filled from the panel, then by the same
// PageDuReport that Construire_ uses, so the organiser's widths and the printed ones rest on one
// calculation.
LC::TPage PageDuPanneau(const TXeSkinImprimante& panneau) {
  TQRVCLReport r;
  panneau.CopierDans(r);
  return LC::PageDuReport(r);
}

}  // namespace

// ---- The organisation zone

TOrganiseurColonnes::TOrganiseurColonnes(QWidget& fiche, TXeSkinImprimante& panneau, TMembre membre)
    : QObject(&fiche), fiche_(fiche), panneau_(panneau), membre_(std::move(membre)) {
  // The transfer panel is filled while the panel loads the print's
  // settings: its handlers before the print number.
  panneau_.OnDefinirContenuListe = [this](TXeSkinTransfert& t) { DefinirContenuTransfert(t); };
  panneau_.OnZemSelectionListeChange = [this](TXeSkinTransfert& t) { TransfertChange(t); };
  // Answers false for a column the print cannot go without. A number the store does not know, or a
  // form that declares no mandatory columns, gets true; existence is tested before the name is
  // asked for.
  panneau_.OnZemSelectionSurRequetePassage = [this](TXeSkinTransfert&, std::uint32_t e) {
    return !membre_.EstObligatoire || !Magasin().Existe(e) || !membre_.EstObligatoire(Magasin().Nom(e));
  };
}

bool TOrganiseurColonnes::Portrait() const { return panneau_.SelectionPortrait(); }

// Returns 0 for a column without a header item, without a number, or whose number has left the
// store. Callers take 0 as "nothing to do", which keeps a stale header from writing into the
// store.
std::uint32_t TOrganiseurColonnes::NumeroDeColonne(int colonne) const {
  const QTableWidgetItem* t = ListeImpRessource->horizontalHeaderItem(colonne);
  const std::uint32_t n = t ? t->data(RoleNumero).toUInt() : 0;
  return n != 0 && Magasin().Existe(n) ? n : 0;
}

// Builds the zone's widgets, hands them to the panel, connects the signals and only then loads the
// widths and fills the table. It reads the panel's orientation and margins, so the panel must
// already hold the print's settings.
void TOrganiseurColonnes::Installer() {
  GroupBoxZoneImprimee = new QGroupBox(
      VersQString(" " + Traduire("WinImpListeColonneImpressionOrganisation") + " "), &fiche_);
  GroupBoxZoneImprimee->setObjectName(QStringLiteral("GroupBoxZoneImprimee"));
  GroupBoxZoneImprimee->setMinimumSize(547, 175);
  auto* vz = new QVBoxLayout(GroupBoxZoneImprimee);
  PanelListeColonne = new QWidget(GroupBoxZoneImprimee);
  PanelListeColonne->setObjectName(QStringLiteral("PanelListeColonne"));
  PanelListeColonne->setMinimumSize(530, 120);
  vz->addWidget(PanelListeColonne);
  EditZoneImprimee = new QLabel(PanelListeColonne);
  EditZoneImprimee->setObjectName(QStringLiteral("EditZoneImprimee"));
  EditZoneImprimee->setAlignment(Qt::AlignCenter);
  EditZoneImprimee->setAutoFillBackground(true);
  EditZoneImprimee->setStyleSheet(QStringLiteral(
      "background-color: #1F4E79; color: white; font: bold 13px Arial;"));
  EditZoneImprimee->setGeometry(0, 1, LC::LargeurJauge, 16);
  ListeImpRessource = new QTableWidget(1, 0, PanelListeColonne);
  ListeImpRessource->setObjectName(QStringLiteral("ListeImpRessource"));
  // The strip takes its 13 pixels from the table: the table then starts at 33 with a height of 80
  // instead of 20 and 93, and its bottom stays at 113 in both layouts.
  if (membre_.NombreTris == 2) {
    // The cursors' strip between the gauge and the titles.
    BandeTris = new TBandeTrisOrganiseur(*this, PanelListeColonne);
    BandeTris->setGeometry(0, 20, 529, TBandeTrisOrganiseur::Hauteur);
    ListeImpRessource->setGeometry(0, 20 + TBandeTrisOrganiseur::Hauteur, 529,
                                   93 - TBandeTrisOrganiseur::Hauteur);
  } else {
    ListeImpRessource->setGeometry(0, 20, 529, 93);
  }
  ListeImpRessource->verticalHeader()->hide();
  ListeImpRessource->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListeImpRessource->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  ListeImpRessource->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #E5FFFE; font: bold 11px Arial; }"));
  QHeaderView* h = ListeImpRessource->horizontalHeader();
  h->setSectionsMovable(true);
  h->setSectionResizeMode(QHeaderView::Interactive);
  // Must agree with the floor of 4 used when the rebuild sets the widths.
  h->setMinimumSectionSize(4);
  h->setSortIndicatorShown(true);
  ListeImpRessource->setItemDelegateForRow(0, new TDelegueLargeur(ListeImpRessource, &gaucheSeparateur_));
  GraphicPanelSeparation = new QFrame(PanelListeColonne);
  GraphicPanelSeparation->setObjectName(QStringLiteral("GraphicPanelSeparation"));
  GraphicPanelSeparation->setAutoFillBackground(true);
  GraphicPanelSeparation->setStyleSheet(QStringLiteral("background-color: red;"));
  GraphicPanelSeparation->setGeometry(LC::LargeurJauge, 1, 2, 92);
  GraphicPanelSeparation->raise();
  LabelInstruction1 = new QLabel(VersQString(Traduire("FicImpRessourceCoursListeLabelInstruction1")),
                                 GroupBoxZoneImprimee);
  LabelInstruction1->setObjectName(QStringLiteral("LabelInstruction1"));
  LabelInstruction2 = new QLabel(VersQString(Traduire("FicImpRessourceCoursListeLabelInstruction2")),
                                 GroupBoxZoneImprimee);
  LabelInstruction2->setObjectName(QStringLiteral("LabelInstruction2"));
  vz->addWidget(LabelInstruction1);
  vz->addWidget(LabelInstruction2);
  panneau_.AjouterGroupeContenu(GroupBoxZoneImprimee);
  panneau_.SetContenu_Affichage(true);

  // A rebuild itself resizes sections and sets items, which fires these signals. The
  // reconstruction_ flag separates that from a user's gesture; without it the rebuild would store
  // its own values and start another rebuild from within itself.
  connect(h, &QHeaderView::sectionMoved, this, [this](int, int, int) {
    if (!reconstruction_) ColonneDeplacee();
  });
  connect(h, &QHeaderView::sectionResized, this, [this](int colonne, int, int largeur) {
    // Outside the flag's test on purpose: the tabs are placed from the section sizes, so the strip
    // is repainted even when a rebuild changes them.
    if (BandeTris) BandeTris->update();
    if (!reconstruction_) TailleColonneChangee(colonne, largeur);
  });
  // A click on a title moves the first sort cursor; the second one moves by dragging its tab.
  connect(h, &QHeaderView::sectionClicked, this, [this](int colonne) { PlacerCurseurTri(1, colonne); });
  connect(ListeImpRessource, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (reconstruction_ || !item) return;
    LargeurSaisie(item->column(), DepuisQString(item->text()));
  });
  // The scroll bar reports only its new value, while the shift of the zone needs the old and the
  // new first column. The shared integer keeps the former between two calls and lives as long as
  // the connected lambda.
  auto premiere = std::make_shared<int>(0);
  connect(ListeImpRessource->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this, premiere](int) {
            // columnAt gives -1 when no column lies at the left edge, as in an empty table; that
            // counts as column 0.
            const int nouvelle = std::max(0, ListeImpRessource->columnAt(0));
            DefilementChange(*premiere, nouvelle);
            *premiere = nouvelle;
            if (BandeTris) BandeTris->update();
          });

  panneau_.PortraitOnClickButton = [this] {
    LC::PasserEnPortrait(Magasin(), PageDuPanneau(panneau_), Portrait());
    ReconstruireListeImpRessource();
  };
  panneau_.PaysageOnClickButton = [this] {
    LC::PasserEnPaysage(Magasin(), PageDuPanneau(panneau_), Portrait());
    ReconstruireListeImpRessource();
  };
  panneau_.MargeOnExit = [this](int cote) {
    // Leaving a margin field of another side does not touch the column widths.
    if (cote != 2 && cote != 3) return;
    LC::ChangerMarges(Magasin(), PageDuPanneau(panneau_), Portrait());
    ReconstruireListeImpRessource();
  };
  // The orientation's widths back from the memory.
  if (Portrait())
    LC::PasserEnPortrait(Magasin(), PageDuPanneau(panneau_), true);
  else
    LC::PasserEnPaysage(Magasin(), PageDuPanneau(panneau_), false);
  ReconstruireListeImpRessource();
}

// Fills the transfer panel from the store, the printed columns and then the available ones. It
// runs when the panel asks for its content and again from ColonneDeplacee, which empties the panel
// first; otherwise the elements would be added a second time.
void TOrganiseurColonnes::DefinirContenuTransfert(TXeSkinTransfert& t) {
  // The columns a print cannot go without in red among those printed.
  t.DeclarerListesDeTitres(
      Traduire("FicPrLstDisponibles"), Traduire("FicPrLstImprimees"), DT_CENTER, 45,
      membre_.LargeurTitreLong,
      [this](std::uint32_t e, bool imprimees, TXeSkinTransfert::TTitresElement& titres) {
        // False tells the panel that there is no title for this element, because its column is no
        // longer in the store.
        if (!Magasin().Existe(e)) return false;
        titres = {membre_.Titre(e, true), membre_.Titre(e, false),
                  imprimees && membre_.EstObligatoire && membre_.EstObligatoire(Magasin().Nom(e))};
        return true;
      });
  const LC::TContenuTransfert contenu = LC::ContenuTransfert(Magasin(), membre_.EstColonne);
  for (const std::uint32_t n : contenu.Imprimees) t.AjouterElement(n, true);
  for (const std::uint32_t n : contenu.Disponibles) t.AjouterElement(n, false);
  LC::InitialiserMemoireLargeurs(Magasin(), PageDuPanneau(panneau_), Portrait());
}

// Reads both lists of the panel back and renumbers the store from them, so the order in the
// printed list becomes the order of the columns. The panel's lists count from 1. Nothing is stored
// while Actif is off.
void TOrganiseurColonnes::TransfertChange(TXeSkinTransfert& t) {
  if (!Actif) return;
  LC::TContenuTransfert contenu;
  for (std::uint32_t i = 1; i <= t.ElementsDestination().Nombre; ++i)
    contenu.Imprimees.push_back(t.ElementsDestination().Valeur(i));
  for (std::uint32_t i = 1; i <= t.ElementsOrigine().Nombre; ++i)
    contenu.Disponibles.push_back(t.ElementsOrigine().Valeur(i));
  LC::RenumeroterApresTransfert(Magasin(), contenu, membre_.IndisponiblesParNom);
  ReconstruireListeImpRessource();
}

// Redraws the table entirely from the store; the gestures rely on it to show what was really kept,
// which may differ from what was dragged or typed. The panel can call in before Installer has made
// the table, hence the first test. The flag goes up before the first change and comes down last,
// so the header and cell signals raised in between are ignored.
void TOrganiseurColonnes::ReconstruireListeImpRessource() {
  if (!ListeImpRessource) return;
  reconstruction_ = true;
  const bool portrait = Portrait();
  const std::vector<LC::TColonneOrganiseur> colonnes = LC::ColonnesOrganiseur(Magasin(), membre_.EstColonne);
  ListeImpRessource->setUpdatesEnabled(false);
  ListeImpRessource->clear();
  ListeImpRessource->setColumnCount(static_cast<int>(colonnes.size()));
  ListeImpRessource->setRowCount(1);
  const std::string tri = membre_.NomColonneTri(1);
  // Stays -1 when the sort column is not among those printed; setSortIndicator then shows no
  // arrow.
  int colonneTri = -1;
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    const int col = static_cast<int>(i);
    const LC::TColonneOrganiseur& c = colonnes[i];
    auto* titre = new QTableWidgetItem();
    titre->setData(RoleNumero, c.Numero);
    ListeImpRessource->setHorizontalHeaderItem(col, titre);
    // A stored width below 4 is shown as 4, the header's minimum, while the millimetres below are
    // worked out from the stored width.
    ListeImpRessource->setColumnWidth(col, std::max(4, c.Largeur));
    const std::int32_t mm = LC::LargeurEnMillimetres(c.Largeur, portrait);
    std::string texte = std::to_string(mm);
    const QFontMetrics fm(ListeImpRessource->font());
    const std::string suffixe = " " + Traduire("FicImpRessourceCoursListeMM");
    // The unit is written only if number, unit and 6 pixels of margin fit. With 14 pixels for the
    // number and 20 for the unit, a column of 40 shows both and one of 39 the number alone.
    if (fm.horizontalAdvance(VersQString(texte)) + fm.horizontalAdvance(VersQString(suffixe)) + 6 <= c.Largeur)
      texte += suffixe;
    auto* largeur = new QTableWidgetItem(VersQString(texte));
    largeur->setData(RoleNumero, c.Numero);
    ListeImpRessource->setItem(0, col, largeur);
    if (!tri.empty() && c.Nom == tri) colonneTri = col;
  }
  ListeImpRessource->horizontalHeader()->setSortIndicator(colonneTri, Qt::AscendingOrder);
  AppliquerTitres();
  EditZoneImprimee->setText(VersQString(LC::TexteJauge(portrait)));
  // The gauge and the red line go back to their unscrolled places, to match the table brought back
  // to its first column.
  gaucheJauge_ = 0;
  gaucheSeparateur_ = LC::LargeurJauge;
  PlacerZone();
  ListeImpRessource->horizontalScrollBar()->setValue(0);
  ListeImpRessource->setUpdatesEnabled(true);
  if (BandeTris) BandeTris->update();
  reconstruction_ = false;
}

// Finds the cursor's column by comparing names, since the sort is known by name and the table by
// number. Returns -1 before the table exists, for a cursor the print does not have, when there is
// no sort, or when the sort column is not printed.
int TOrganiseurColonnes::ColonneDuCurseurTri(int curseur) const {
  if (!ListeImpRessource || curseur < 1 || curseur > membre_.NombreTris) return -1;
  const std::string tri = membre_.NomColonneTri(curseur);
  if (tri.empty()) return -1;
  for (int col = 0; col < ListeImpRessource->columnCount(); ++col)
    if (const std::uint32_t n = NumeroDeColonne(col); n != 0 && Magasin().Nom(n) == tri) return col;
  return -1;
}

// Passes the column's name to the form, which turns it into a sort index, and rebuilds so that the
// arrow, tooltips and tabs follow. A cursor number above NombreTris is ignored.
void TOrganiseurColonnes::PlacerCurseurTri(int curseur, int colonne) {
  if (!membre_.TablePresente() || curseur < 1 || curseur > membre_.NombreTris) return;
  const std::uint32_t n = NumeroDeColonne(colonne);
  if (n == 0) return;
  membre_.TrierSur(curseur, Magasin().Nom(n));
  ReconstruireListeImpRessource();
}

void TOrganiseurColonnes::AppliquerTitres() {
  const QFontMetrics fm(ListeImpRessource->horizontalHeader()->font());
  const std::string tri1 = membre_.NomColonneTri(1);
  const std::string tri2 = membre_.NombreTris == 2 ? membre_.NomColonneTri(2) : std::string();
  for (int col = 0; col < ListeImpRessource->columnCount(); ++col) {
    QTableWidgetItem* t = ListeImpRessource->horizontalHeaderItem(col);
    const std::uint32_t n = NumeroDeColonne(col);
    if (!t || n == 0) continue;
    // The form's own heading wins. Without one, the long title is used if it fits in the column
    // less 10 pixels, else the short one: in a column of 80, a long title of 75 exceeds 70 and
    // gives way. The short title is not measured in turn.
    std::string texte = membre_.TitreEntete ? membre_.TitreEntete(n) : std::string();
    if (texte.empty()) {
      texte = membre_.Titre(n, false);
      if (fm.horizontalAdvance(VersQString(texte)) > ListeImpRessource->columnWidth(col) - 10)
        texte = membre_.Titre(n, true);
    }
    const std::string nom = Magasin().Nom(n);
    // When both sorts stand on one column, the tooltip names the first.
    if (!tri1.empty() && nom == tri1)
      t->setToolTip(VersQString(Traduire("WinConstTri1")));
    else if (!tri2.empty() && nom == tri2)
      t->setToolTip(VersQString(Traduire("WinConstTri2")));
    t->setText(VersQString(texte));
  }
}

void TOrganiseurColonnes::PlacerZone() {
  EditZoneImprimee->move(gaucheJauge_, 1);
  GraphicPanelSeparation->move(gaucheSeparateur_, 1);
  // The delegate reads the red line's position through a pointer and gets no signal when it
  // changes, so the cells must be repainted here or the grey part would stay where it was.
  ListeImpRessource->viewport()->update();
}

// Collects the column numbers in the order seen on screen, because after a drag the header's
// logical indexes still follow the old one. Columns 11, 12, 13 with the last dragged to the front
// give 13, 11, 12, and that list is what the store records.
void TOrganiseurColonnes::ColonneDeplacee() {
  std::vector<std::uint32_t> ordre;
  const QHeaderView* h = ListeImpRessource->horizontalHeader();
  for (int v = 0; v < h->count(); ++v) {
    const QTableWidgetItem* t = ListeImpRessource->horizontalHeaderItem(h->logicalIndex(v));
    ordre.push_back(t ? t->data(RoleNumero).toUInt() : 0);
  }
  LC::EnregistrerOrdreColonnes(Magasin(), ordre);
  // The printed list of the transfer panel follows the new order.
  TXeSkinTransfert& t = *panneau_.ZemSelection;
  t.Vider();
  DefinirContenuTransfert(t);
  ReconstruireListeImpRessource();
}

// The width in pixels is stored for the current page and orientation. The rebuild that follows
// rewrites the millimetres in the cell, which would otherwise keep the former value.
void TOrganiseurColonnes::TailleColonneChangee(int colonne, int largeur) {
  if (!membre_.TablePresente()) return;
  const std::uint32_t n = NumeroDeColonne(colonne);
  if (n == 0) return;
  LC::EnregistrerLargeurColonne(Magasin(), n, largeur, PageDuPanneau(panneau_), Portrait());
  ReconstruireListeImpRessource();
}

// The typed text is passed on as it stands and interpreted by AppliquerLargeurSaisie; the rebuild
// then replaces it in the cell with the width the store holds.
void TOrganiseurColonnes::LargeurSaisie(int colonne, const std::string& texte) {
  const std::uint32_t n = NumeroDeColonne(colonne);
  if (n == 0) return;
  LC::AppliquerLargeurSaisie(Magasin(), n, texte, PageDuPanneau(panneau_), Portrait());
  ReconstruireListeImpRessource();
}

// Keeps the gauge and the red line over the same columns while the table scrolls. Both positions
// are updated from the earlier ones, so each call must start from the first column the previous
// call ended on.
void TOrganiseurColonnes::DefilementChange(int ancienne, int nouvelle) {
  LC::DecalerZoneImprimee(LC::DecalageZone(Magasin(), ancienne, nouvelle), gaucheJauge_,
                          gaucheSeparateur_);
  PlacerZone();
}

// ---- The column-list form

TFicheImpListeColonne::TFicheImpListeColonne(const TMembreListeColonne& membre, QWidget* parent)
    : TXeSkinFormImpression(parent), membre_(membre), magasin_(membre.Groupe, membre.Genre) {}

bool TFicheImpListeColonne::Portrait() const { return Imprimante->SelectionPortrait(); }

// False as well when the print has no such option, since the box is then never made.
bool TFicheImpListeColonne::PeriodeDansLeTitre() const {
  return CheckBoxPeriodeDansLeTitre && CheckBoxPeriodeDansLeTitre->isChecked();
}

// The order matters: the organiser is created first because its constructor sets the panel's
// handlers, Regler then gives the panel its print number, and the organiser's widgets are
// installed last, once orientation and margins can be read. The other methods that forward to the
// organiser need this to have run.
void TFicheImpListeColonne::Installer() {
  const TMembreListeColonne& m = membre_;
  TOrganiseurColonnes::TMembre o;
  o.Magasin = [this]() -> LC::TMagasinColonnes& { return magasin_; };
  o.EstColonne = [this](std::string_view nom) { return EstColonne(nom); };
  o.EstObligatoire = [this](std::string_view nom) { return EstObligatoire(nom); };
  o.Titre = [](std::uint32_t n, bool court) {
    const TColonneListe* c = Record(n);
    return c ? (court ? c->TitreCourt.str() : c->TitreLong.str()) : std::string();
  };
  o.TitreEntete = [this](std::uint32_t n) {
    const TColonneListe* c = Record(n);
    return c ? TitreEntete(*c, IndiceDessine(c->Nom.str())) : std::string();
  };
  // Turns a sort index into a column name by going through the columns by rank until one has that
  // drawing index. Index 0 means no sort and gives an empty name, as does an index that no column
  // carries.
  o.NomColonneTri = [this](int curseur) {
    const std::uint8_t tri = curseur == 1 ? ColonneTri() : ColonneTriSecondaire();
    if (tri == 0) return std::string();
    for (const std::uint32_t n : magasin_.ParRang())
      if (IndiceDessine(magasin_.Nom(n)) == tri) return magasin_.Nom(n);
    return std::string();
  };
  o.TrierSur = [this](int curseur, std::string_view nom) {
    const std::uint8_t indice = IndiceDessine(nom);
    // A column with no drawing index cannot carry a sort, so the current sort is kept.
    if (indice == 0) return;
    if (curseur == 1)
      DefinirColonneTri(indice);
    else
      DefinirColonneTriSecondaire(indice);
  };
  o.TablePresente = [] { return WinColon::Table() != nullptr; };
  o.NombreTris = m.NombreTris;
  o.IndisponiblesParNom = m.IndisponiblesParNom;
  organiseur_ = std::make_unique<TOrganiseurColonnes>(*this, *Imprimante, std::move(o));
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_TitrePage(Traduire(membre_.CleTitre));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  const std::optional<TParametresImpression> lu = ParametresImpression::Lire(m.Numero);
  // Worked out before Regler, because the panel may save settings of its own from then on and a
  // first use could no longer be told apart. Settings stored under another print number count as a
  // first use too.
  const bool premiereFois =
      !lu || ParametresImpression::LireReglages(*lu).Numero != static_cast<std::uint32_t>(m.Numero);
  Regler(m.Nom, m.CleTitreFenetre, m.Largeur, m.Hauteur, m.Numero, true);
  // A first use takes the print's own orientation.
  if (premiereFois && !m.Portrait) Imprimante->SetSelectionPortrait(false);
  Imprimante->SetA_Titre(Traduire(m.CleTitre));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const std::uint32_t tout = Compter(0);
  Imprimante->DefinirNombreSelection(Compter(2));
  Imprimante->DefinirNombreExtraction(Compter(1));
  Imprimante->DefinirNombreTout(tout);
  // The key is dereferenced, so it must point to a text; an empty one means that the print gives
  // no message when there is no data.
  if (tout == 0 && *m.CleAucuneDonnee != 0) MessageImpossible = Traduire(m.CleAucuneDonnee);

  if (m.AvecOptionPeriode) {
    // The option of the period in the page title, for a base of several
    // periods; on until the user says otherwise.
    const bool periodes = WinPeriode::NombreDePeriodes() > 1;
    GroupBoxOptions = new QGroupBox(
        VersQString(" " + Traduire("FicImpRessourceCoursListeOption") + " "), this);
    GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
    auto* vo = new QVBoxLayout(GroupBoxOptions);
    CheckBoxPeriodeDansLeTitre = new QCheckBox(VersQString(Traduire(m.CleOptionPeriode)), GroupBoxOptions);
    CheckBoxPeriodeDansLeTitre->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
    vo->addWidget(CheckBoxPeriodeDansLeTitre);
    // A first use is on; the panel may have saved its own choices meanwhile,
    // without the option: it is written with them at once.
    const bool periodeDansTitre = premiereFois || Imprimante->LireOptions({1})[0] != 0;
    // Set before the signal is connected, so that restoring the choice does not save it again; a
    // first use is saved by the explicit call that follows.
    CheckBoxPeriodeDansLeTitre->setChecked(periodeDansTitre);
    if (premiereFois) Imprimante->EnregistrerOptions({1});
    connect(CheckBoxPeriodeDansLeTitre, &QCheckBox::toggled, this, [this](bool coche) {
      Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(coche ? 1 : 0)});
    });
    Imprimante->AjouterGroupeOptions(GroupBoxOptions);
    // With a single period the box exists but stays hidden, and the window keeps its height.
    // Construire_ tests the number of periods again, so a hidden tick adds nothing to the title.
    GroupBoxOptions->setVisible(periodes);
    if (periodes) SetClientSize(m.Largeur, m.Hauteur + 5);
  }

  organiseur_->Installer();
  // The form's pointers are a second way to the organiser's widgets; they can be copied only now,
  // after Installer has created them.
  GroupBoxZoneImprimee = organiseur_->GroupBoxZoneImprimee;
  PanelListeColonne = organiseur_->PanelListeColonne;
  EditZoneImprimee = organiseur_->EditZoneImprimee;
  GraphicPanelSeparation = organiseur_->GraphicPanelSeparation;
  ListeImpRessource = organiseur_->ListeImpRessource;
  LabelInstruction1 = organiseur_->LabelInstruction1;
  LabelInstruction2 = organiseur_->LabelInstruction2;
  BandeTris = organiseur_->BandeTris;
  Construire = [this](TQRVCLReport& report) { return Construire_(report); };
}

// Does nothing before the organiser exists, unlike the plain forwards below, which expect it.
void TFicheImpListeColonne::ReconstruireListeImpRessource() {
  if (organiseur_) organiseur_->ReconstruireListeImpRessource();
}
void TFicheImpListeColonne::ColonneDeplacee() { organiseur_->ColonneDeplacee(); }
void TFicheImpListeColonne::TailleColonneChangee(int colonne, int largeur) {
  organiseur_->TailleColonneChangee(colonne, largeur);
}
void TFicheImpListeColonne::LargeurSaisie(int colonne, const std::string& texte) {
  organiseur_->LargeurSaisie(colonne, texte);
}
void TFicheImpListeColonne::DefilementChange(int ancienne, int nouvelle) {
  organiseur_->DefilementChange(ancienne, nouvelle);
}
void TFicheImpListeColonne::TransfertChange(TXeSkinTransfert& t) { organiseur_->TransfertChange(t); }
void TFicheImpListeColonne::PlacerCurseurTri(int curseur, int colonne) {
  organiseur_->PlacerCurseurTri(curseur, colonne);
}
int TFicheImpListeColonne::ColonneDuCurseurTri(int curseur) const {
  return organiseur_ ? organiseur_->ColonneDuCurseurTri(curseur) : -1;
}

// The empty text means "no heading of its own": AppliquerTitres and DessinerTitre then choose
// between the column's long and short titles.
std::string TFicheImpListeColonne::TitreEntete(const TColonneListe&, std::uint8_t) const {
  return std::string();
}

// Draws the title on the band's first position only; further heading lines get nothing from here.
void TFicheImpListeColonne::DessinerEntete(TQRVCLBande& b, const TColonneListe& c,
                                           std::uint8_t indice, int, const QRectF& r) {
  if (b.Position() == 1) DessinerTitre(b, c, indice, r);
}

void TFicheImpListeColonne::DessinerTitre(TQRVCLBande& b, const TColonneListe& c,
                                          std::uint8_t indice, const QRectF& r) {
  b.DefinirPolice(Qt::black, true);
  std::string texte = TitreEntete(c, indice);
  if (texte.empty()) {
    texte = c.TitreLong.str();
    // Leaves room for the width of an "i" on each side. In a cell 100 wide with an "i" of 3, a
    // long title may take 94; at 96 the short one is printed.
    if (b.LargeurTexte(texte) > r.width() - 2 * b.LargeurTexte("i")) texte = c.TitreCourt.str();
  }
  b.DessinerCellule(r, Argent, Qt::black, true, false, Qt::AlignCenter, texte);
}

// Prepares the report and returns the number of lines, or a negative value when the print is
// refused. The line height and the fixed heading lines are set before the page is measured, since
// they decide how many rows fit on it.
int TFicheImpListeColonne::Construire_(TQRVCLReport& report) {
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = LignesDeTitre();
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  // The trial run measures the page before the rows are built.
  report.CalculerLignesParPage();
  if (membre_.ParPages) {
    // A page that holds no line would never be completed: refused before
    // any row is built.
    if (report.LignesParPage == 0) {
      LignesImpression::RefuserPageSansLigne();
      return -1;
    }
  }
  const int lignes = ConstruireLignes(report, Imprimante->Choix());
  // A refusal is returned as received, before the title or the column callback is touched.
  if (lignes < 0) return lignes;
  // The period shown in the main window after the title, for this print
  // only.
  std::string titre = Imprimante->A_TitrePage();
  // An empty title in the panel falls back to the print's own.
  if (titre.empty()) titre = Traduire(membre_.CleTitre);
  report.TitrePage = titre;
  if (WinPeriode::NombreDePeriodes() > 1 && PeriodeDansLeTitre()) {
    std::string periode;
    // A selected period of 0 stands for the complete year, which has its own wording.
    if (WinDomaine::PeriodeSelectionnee != 0) periode = WinPeriode::LibellePeriode(WinDomaine::PeriodeSelectionnee);
    else periode = Traduire("WinPeriodeAnneeComplete");
    report.TitrePage = LC::TitreAvecPeriode(titre, periode);
    // The panel's title wins over the report's when the report is
    // prepared, so it takes the period for this print; the panel saves
    // what is typed there, and the period must not become the user's
    // title, to be added again at the next print.
    const QSignalBlocker sansEnregistrement(Imprimante->EditTitrePage);
    Imprimante->SetA_TitrePage(report.TitrePage);
  }
  const LC::TPage page = LC::PageDuReport(report);
  const bool portrait = report.Portrait, couleur = report.Couleur;
  const std::uint8_t groupe = membre_.Groupe, genre = membre_.Genre;
  // The callback is kept by the report and runs after this method has returned, so page,
  // orientation, colour, group and kind are captured by value. The form itself is captured by
  // pointer and must live until the report is done.
  report.OnDefinirColonne = [this, page, portrait, couleur, groupe, genre](TQRVCLReport& r,
                                                                          TQRVCLBande& bande) {
    // Each call starts from an empty band, otherwise a second call would add the same columns
    // after the first ones. The band is left without columns when no page is being created or when
    // another working group has become current.
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    if (WinAffichage::GroupeDeTravailCourant != groupe) return;
    const std::vector<LC::TColonneBande> colonnes = LC::ColonnesBande(
        groupe, genre, page, portrait,
        [this, couleur](std::string_view nom) { return PlaceeSurPapier(nom, couleur); });
    // The page's columns are announced before any cell is drawn, already filtered by
    // PlaceeSurPapier for colour or black and white.
    ColonnesDeLaPage(colonnes);
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      const std::uint32_t numero = colonnes[i].Numero;
      // The cell's drawing captures the column's number, not its entry in colonnes: that list ends
      // with this call, before the cells are drawn. The record is looked up again at each cell,
      // and a column that has gone is left blank. The value passed along is the column's rank from
      // 1, so the third column gets 3, and it reaches DessinerEntete.
      bande.AjouterColonneMethode(
          0, 255, colonnes[i].Largeur,
          [this, numero](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r_,
                         std::intptr_t donnee) {
            const TColonneListe* col = Record(numero);
            if (!col) return;
            const std::uint8_t indice = IndiceDessine(col->Nom.str());
            // Heading lines are handled first, as they have no row behind them; an ordinary line
            // is drawn only once its row has been read.
            if (etat.EstLigneFixe) {
              DessinerEntete(b, *col, indice, static_cast<int>(donnee), r_);
              return;
            }
            if (!etat.LigneLue) return;
            DessinerCellule(b, indice, r_);
          },
          static_cast<std::intptr_t>(i + 1));
    }
  };
  return lignes;
}

}  // namespace zem
