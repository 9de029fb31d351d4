/*
 * Shows a small sample window in a given colour set, so that the set can be judged before use. The
 * frame builds a skin of its own from the set and gives it to its controls, which keeps the
 * preview apart from the skin of the program around it. The list in the middle is painted by a
 * local widget that asks Cellule for each cell; Cellule answers with colour numbers and flags, and
 * only the painting turns them into colours. resizeEvent places everything, and the destructor
 * takes the controls down before the skin.
 */
#include "calendar/ecrans/FrameDemoCouleur.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFrameDemoCouleur[] = {
    {"FrameDemoCouleurPanelTitre", "Aperçu des couleurs"},
    {"FrameDemoCouleurButton", "Bouton"},
    {"FrameDemoCouleurMatiere", "Matière"},
    {"FrameDemoCouleurProfesseur", "Professeur"},
    {"FrameDemoCouleurClasse", "Classe"},
    {"FrameDemoCouleurDuree", "Durée"},
    {"FrameDemoCouleurNomMatiere", "MATHÉMATIQUES"},
    {"FrameDemoCouleurLigneTotal", "Total"},
    {"FicDonneeClasses", "Classes"},
    {"FicDonneeCours", "Cours"},
    {"WinArborescenceListe", "Liste"},
    {"WinArborescenceContraintesRessources", "Contraintes"},
    {"WinArborescenceZEM", "Emploi du temps"},
    {"WinArborescencePlanning", "Planning"},
    {"WinArborescenceZEMCoursSalleLibre", "Salles libres"},
};

using Traduction::Traduire;

QColor Couleur(const TJeuxCouleurs& jeu, int i) { return VersQColor(CouleurDuJeu(jeu, i)); }

// The list of the preview, drawn from its table of cells in the set.
class TListeDemo : public QWidget {
 public:
  TListeDemo(QWidget* parent, const TJeuxCouleurs& jeu) : QWidget(parent), jeu_(jeu) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    using FrameDemoCouleur::Cellule;
    using FrameDemoCouleur::TCelluleDemo;
    QPainter p(this);
    // One share of the height goes to the title row. Below 14 a row would be unreadable, so in a
    // low widget the last rows run past the bottom edge instead of shrinking.
    const int h = std::max(14, height() / (FrameDemoCouleur::LignesDemo + 1));
    const int fixes = 90 * 3;
    // The first three columns are fixed and the last takes the rest, 30 at least: a width of 400
    // leaves it 130, a width of 250 leaves it 30 and the column is cut at the right.
    const int largeurs[FrameDemoCouleur::ColonnesDemo] = {90, 90, 90, std::max(30, width() - fixes)};
    // The left edge of a column is the sum of the widths before it, so gauche(3) is 270, which is
    // also the width of a merged cell.
    auto gauche = [&](int c) {
      int x = 0;
      for (int i = 0; i < c; ++i) x += largeurs[i];
      return x;
    };
    QFont normale = font();
    QFont grasse = font();
    grasse.setBold(true);
    const char* titres[] = {"FrameDemoCouleurMatiere", "FrameDemoCouleurProfesseur",
                            "FrameDemoCouleurClasse", "FrameDemoCouleurDuree"};
    for (int c = 0; c < FrameDemoCouleur::ColonnesDemo; ++c) {
      const QRect r(gauche(c), 0, largeurs[c], h);
      p.fillRect(r, Couleur(jeu_, 2));
      p.setPen(Couleur(jeu_, 6));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setFont(grasse);
      p.setPen(Qt::black);
      p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, VersQString(Traduire(titres[c])));
    }
    for (int l = 1; l <= FrameDemoCouleur::LignesDemo; ++l) {
      for (int c = 0; c < FrameDemoCouleur::ColonnesDemo; ++c) {
        const TCelluleDemo cel = Cellule(l, c);
        QRect r(gauche(c), l * h, largeurs[c], h);
        // A merged cell is drawn once, from column 0 over the first three columns; its other
        // columns are skipped, or they would paint over its text.
        if (cel.Fusionnee) {
          if (c > 0) continue;
          r.setWidth(gauche(3));
        }
        // Zero and above is a number in the colour set, -1 is plain white, and any other negative
        // value takes colour 0, the one PanelContainer is filled with.
        const QColor fond = cel.Couleur >= 0   ? Couleur(jeu_, cel.Couleur)
                            : cel.Couleur == -1 ? QColor(Qt::white)
                                                : Couleur(jeu_, 0);
        p.fillRect(r, fond);
        p.setPen(Couleur(jeu_, 1));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        // Tested after the fill and the bottom line, so a cell without text still gets its
        // background.
        if (cel.Texte.empty()) continue;
        p.setFont(cel.Gras ? grasse : normale);
        p.setPen(cel.TexteBlanc ? QColor(Qt::white) : QColor(Qt::black));
        p.drawText(r.adjusted(3, 0, -3, 0),
                   Qt::AlignVCenter | (c == 3 ? Qt::AlignRight : Qt::AlignLeft),
                   VersQString(cel.Texte));
      }
    }
  }

 private:
  // A copy, so that later repaints do not depend on how long the caller's set lives.
  TJeuxCouleurs jeu_;
};

// %1 is the background of the bar and of the tabs, %2 the current tab, %3 the border. The
// background is colour 5, the same as the frame's own, so the bar blends into it.
QString StyleOnglets(const TJeuxCouleurs& jeu) {
  const QString fond = Couleur(jeu, 5).name();
  const QString choisi = Couleur(jeu, 1).name();
  return QStringLiteral("QTabBar { background: %1; } QTabBar::tab { background: %1; color: white; "
                        "padding: 1px 4px; border: 1px solid %3; } QTabBar::tab:selected { "
                        "background: %2; color: black; }")
      .arg(fond, choisi, Couleur(jeu, 6).name());
}

}  // namespace

namespace FrameDemoCouleur {

// The cells come from fixed rules on the row and column, tested in order. A cell that no rule
// covers, such as row 2 in column 0, keeps the default values of TCelluleDemo. The hours are
// sample texts; nothing adds them up.
TCelluleDemo Cellule(int ligne, int colonne) {
  TCelluleDemo c;
  if (ligne == 1) {  // a subject band
    c = {5, "", true, true, false};
    if (colonne == 0) c.Texte = Traduire("FrameDemoCouleurNomMatiere");
    if (colonne == 3) c.Texte = "50h00";
  } else if (ligne == 2 && colonne >= 1) {  // a teacher
    c = {4, "", true, false, false};
    if (colonne == 1) c.Texte = "M. MARTIN";
    if (colonne == 3) c.Texte = "30h00";
  } else if (ligne == LignesDemo) {  // the total
    // The first three columns are merged and carry the same text, of which the painting uses only
    // the one of column 0; the hours stay in a cell of their own.
    c = {6, "", true, true, colonne <= 2};
    c.Texte = colonne <= 2 ? Traduire("FrameDemoCouleurLigneTotal") : "100h00";
  } else if (((ligne >= 3 && ligne <= 6) || ligne == 10) && colonne >= 2) {  // classes
    c = {4, "", true, false, false};
    // Rows 3 to 6 give the classes "31" to "34" (28 + 3 = 31), and row 10 starts the next series
    // with "41".
    if (colonne == 2) c.Texte = ligne == 10 ? "41" : std::to_string(28 + ligne);
    if (colonne == 3) c.Texte = ligne == 10 ? "4h00" : "5h00";
  } else if (ligne >= 7 && ligne <= 9 && colonne == 3) {  // parts of classes
    c = {-1, ligne == 7 ? "1h00" : "2h00", false, false, false};
  }
  return c;
}

void Initialiser() { Traduction::AjouterTextes(TextesFrameDemoCouleur); }

}  // namespace FrameDemoCouleur

TFrameDemoCouleurs::TFrameDemoCouleurs(QWidget* owner, const TJeuxCouleurs& jeu)
    : TXeSkinFrame(owner), JeuxCouleurs(jeu), habillage_(std::make_unique<TXebsSkinData>(jeu)) {
  setObjectName(QStringLiteral("FrameDemoCouleurs"));
  habillage_->Effets = false;
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Couleur(jeu, 5));
  setPalette(pal);

  // A work group's two tabs, "Cours" current, and its displays, the
  // timetable current.
  Onglets = new QTabBar(this);
  Onglets->setObjectName(QStringLiteral("Onglets"));
  Onglets->setDrawBase(false);
  Onglets->addTab(VersQString(Traduire("FicDonneeClasses")));
  Onglets->addTab(VersQString(Traduire("FicDonneeCours")));
  Onglets->setCurrentIndex(1);
  Affichages = new QTabBar(this);
  Affichages->setObjectName(QStringLiteral("Affichages"));
  Affichages->setDrawBase(false);
  struct TAffichageDemo {
    const char* Cle;
    const char* Image;
  };
  const TAffichageDemo affichages[] = {
      {"WinArborescenceListe", "AffichageListe"},
      {"WinArborescenceContraintesRessources", "AffichageContrainteRessource"},
      {"WinArborescenceZEM", "AffichageEmploiDuTemps"},
      {"WinArborescencePlanning", "AffichagePlanning"},
      {"WinArborescenceZEMCoursSalleLibre", "AffichageRechercheSalle"},
  };
  for (const TAffichageDemo& a : affichages) {
    const int i = Affichages->addTab(VersQString(Traduire(a.Cle)));
    // A skin without this image gives a null pointer, and the tab then shows its text alone.
    if (const QPixmap* image = habillage_->Image(a.Image)) Affichages->setTabIcon(i, QIcon(*image));
  }
  Affichages->setCurrentIndex(2);
  for (QTabBar* b : {Onglets, Affichages}) {
    b->setExpanding(false);
    b->setUsesScrollButtons(false);
    b->setIconSize(QSize(12, 12));
    QFont f = b->font();
    f.setPointSize(7);
    b->setFont(f);
    b->setStyleSheet(StyleOnglets(jeu));
  }

  PanelContainer = new QWidget(this);
  PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  PanelContainer->setAutoFillBackground(true);
  QPalette fond = PanelContainer->palette();
  fond.setColor(QPalette::Window, Couleur(jeu, 0));
  PanelContainer->setPalette(fond);
  PanelTitre = new TXeSkinPanelTitre(PanelContainer);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->SetAide(false);
  PanelTitre->SetCaption(Traduire("FrameDemoCouleurPanelTitre"));
  SkinListe = new TListeDemo(PanelContainer, jeu);
  SkinListe->setObjectName(QStringLiteral("SkinListe"));
  SkinComboBox = new TXebsSkinComboBox(PanelContainer);
  SkinComboBox->setObjectName(QStringLiteral("SkinComboBox"));
  // The only entry is the name of the set being shown, so the box also tells which set it is.
  SkinComboBox->AjouterElement(jeu.Nom);
  SkinComboBox->SetItemIndex(0);
  SkinButton = new TXebsSkinButton(PanelContainer);
  SkinButton->setObjectName(QStringLiteral("SkinButton"));
  SkinButton->SetCaption(Traduire("FrameDemoCouleurButton"));
  // Given once all the controls exist; the destructor takes it away again in the opposite order.
  SetXeSkinData(habillage_.get());
}

// The skin is a member, so it would be destroyed right after this body, while QWidget deletes its
// children later, in the base destructor. Left to that order, the controls would outlive the skin
// they point to.
TFrameDemoCouleurs::~TFrameDemoCouleurs() {
  // The controls go before the skin they draw with.
  SetXeSkinData(nullptr);
  // Direct children only: deleting one also deletes what it contains, so a recursive list would
  // end up holding pointers to widgets already gone.
  for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete enfant;
}

// The container is placed first, because the controls inside are laid out from its new size. A
// frame of 400 by 300 gives a container of 388 by 240; the list then runs from y = 34 to 204 and
// the bottom row starts at 210. The lower bounds of 0 keep a very small frame from asking for
// negative heights.
void TFrameDemoCouleurs::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  const int l = width();
  Onglets->setGeometry(4, 2, l - 8, 24);
  Affichages->setGeometry(4, 26, l - 8, 24);
  PanelContainer->setGeometry(6, 54, l - 12, std::max(0, height() - 60));
  const int lc = PanelContainer->width();
  const int hc = PanelContainer->height();
  PanelTitre->setGeometry(6, 6, lc - 12, 24);
  SkinListe->setGeometry(6, 34, lc - 12, std::max(0, hc - 34 - 36));
  SkinComboBox->setGeometry(6, hc - 30, 150, 24);
  SkinButton->setGeometry(lc - 106, hc - 30, 100, 24);
}

}  // namespace zem
