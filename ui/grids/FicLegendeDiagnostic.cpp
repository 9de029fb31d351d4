/*
 * Draws the diagnostic's small pictures and uses them in two places: a legend sheet that explains
 * them, and a strip that shows them for one course. The strip hands each setting to its model,
 * which works out widths and shares the reasons among the letters; the strip then rebuilds or
 * updates its pictures, resizes itself and lays them out from left to right. A picture turns its
 * reasons into an image and a tooltip. Both sides get their images from
 * FicLegendeDiagnostic::Image, so legend and strip look the same. Initialiser registers the texts,
 * so it has to run before a legend or a lettered tile is made.
 */
#include "ui/grids/FicLegendeDiagnostic.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace {

using Traduction::Traduire;
using Img = WinLegendeDiagnostic::TImage;

// Pairs of a key and its French text. The LettreBitmap texts are drawn inside tiles 9 pixels wide,
// so a translation of one of them has to stay a single character to fit.
const Traduction::TTexte TextesFicLegende[] = {
    {"FicLegendeDiagnosticContraintesPrisesEnCompte",
     "Contraintes prises en compte dans le diagnostic"},
    {"FicLegendeDiagnosticMatiere", "MATIÈRE"},
    {"FicLegendeDiagnosticMatiereRouge", "La matière est en rouge :"},
    {"FicLegendeDiagnosticContrainteMatiere", "Contraintes matières"},
    {"FicLegendeDiagnosticRessources", "RESSOURCES"},
    {"FicLegendeDiagnosticRessourceRouge", "La ressource est en rouge :"},
    {"FicLegendeDiagnosticOccupeeCours", "Occupée par un cours"},
    {"FicLegendeDiagnosticOccupeeCoursVerrou", "occupée par un cours verrouillé"},
    {"FicLegendeDiagnosticVoeuDuCours", "Vœu du cours"},
    {"FicLegendeDiagnosticIndispoDuCours", "Indisponibilité du cours"},
    {"FicLegendeDiagnosticVoeuDeRessource", "Vœu de la ressource"},
    {"FicLegendeDiagnosticIndispoDeRessource", "Indisponibilité de la ressource"},
    {"FicLegendeDiagnosticSite", "Sites"},
    {"FicLegendeDiagnosticListeMaxHoraireRessource", "Maxima horaires des ressources"},
    {"FicLegendeDiagnosticDemiPension", "Demi-pension"},
    {"FicLegendeDiagnosticListeSuccessionMatiere", "Succession de matières"},
    {"FicLegendeDiagnosticListeRecreation", "Récréations"},
    {"FicLegendeDiagnosticListeIncompatibiliteMatiere", "Matières incompatibles"},
    {"FicLegendeDiagnosticListePoidsPeda", "Poids pédagogiques"},
    {"FicLegendeDiagnosticListeMaxHoraireMat", "Maxima horaires des matières"},
    {"FicLegendeDiagnosticListeDemiJourTravail", "Demi-journées travaillées"},
    {"FicLegendeDiagnosticPlagesLibresGaranties", "Plages libres garanties"},
    {"FicLegendeDiagnosticCoursQuinzaineMemeMatiere",
     "Cours de la même matière répartis sur la quinzaine"},
    {"LettreBitmapQuinzaine", "Q"},
    {"LettreBitmapMHRessource", "H"},
    {"LettreBitmapGarantie", "G"},
    {"LettreBitmapJournee", "J"},
    {"LettreBitmapSuccession", "S"},
    {"LettreBitmapIncompatibilite", "I"},
    {"LettreBitmapRecreation", "R"},
    {"LettreBitmapMHmatiere", "M"},
    {"LettreBitmapPoids", "P"},
    {"LettreBitmapSite", "T"},
    {"LettreBitmapDemiPension", "D"},
};

// The diagnostic's colours (as QColors): impossible, wish, soft.
const QColor LegendeRouge(255, 0, 0), LegendeVert(0, 128, 0), LegendeOrange(255, 191, 0);

// A lettered tile: its background, the key of its letter, and whether the letter is white, for
// dark backgrounds, or black.
struct TTuile {
  Img Image;
  QColor Fond;
  const char* Lettre;
  bool LettreBlanche;
};
// Image looks here before its switch, so a picture listed here takes its look from this table. A
// new lettered picture needs a row here and a text for its key.
const TTuile Tuiles[] = {
    {Img::Quinzaine, QColor(200, 30, 30), "LettreBitmapQuinzaine", true},
    {Img::MHRessource, QColor(240, 220, 40), "LettreBitmapMHRessource", false},
    {Img::Garantie, QColor(255, 160, 40), "LettreBitmapGarantie", false},
    {Img::Journee, QColor(130, 60, 160), "LettreBitmapJournee", true},
    {Img::Succession, QColor(140, 200, 255), "LettreBitmapSuccession", false},
    {Img::Incompatibilite, QColor(140, 200, 255), "LettreBitmapIncompatibilite", false},
    {Img::Recreation, QColor(130, 80, 40), "LettreBitmapRecreation", true},
    {Img::MHMatiere, QColor(140, 200, 255), "LettreBitmapMHmatiere", false},
    {Img::Poids, QColor(40, 140, 60), "LettreBitmapPoids", true},
    {Img::Site, QColor(230, 100, 170), "LettreBitmapSite", true},
    {Img::DemiPension, QColor(130, 80, 40), "LettreBitmapDemiPension", true},
};

// A 10 by 10 padlock. Qt counts arc angles in sixteenths of a degree, so 180 * 16 draws the upper
// half of the ellipse as the shackle; the filled rectangle below it is the body.
QPixmap Cadenas(const QColor& couleur) {
  QPixmap p(10, 10);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QPen(couleur, 1.5));
  g.drawArc(2, 0, 6, 7, 0, 180 * 16);
  g.fillRect(1, 4, 8, 6, couleur);
  return p;
}

// Half of a square, 5 by 11. With a pen one pixel wide drawRect covers one pixel more than the
// size it is given, hence 4 and 10 to reach the last column and row without being cut.
QPixmap DemiCarre(const QColor& couleur, bool plein) {
  QPixmap p(5, 11);
  p.fill(Qt::transparent);
  QPainter g(&p);
  if (plein) g.fillRect(0, 0, 5, 11, couleur);
  g.setPen(couleur);
  g.drawRect(0, 0, 4, 10);
  return p;
}

// One list of the legend: rows of two cells, each a square, two squares or
// a picture followed by its text; a row of one cell runs across both.
struct TCellule {
  // Squares win over the picture: Peindre looks at Image only when this is empty. A null Cle draws
  // no text.
  std::vector<QColor> Carres;
  Img Image = Img::Aucune;
  const char* Cle = nullptr;
};
// When Travers is true Gauche takes the whole width and Droite is not painted, so it can stay
// empty.
struct TRangee {
  TCellule Gauche, Droite;
  bool Travers = false;
};

// Paints its rows itself, without child widgets. The texts are translated at each painting,
// whereas the legend's labels fix theirs when they are built.
class TListeLegende : public QWidget {
 public:
  TListeLegende(QWidget* parent, const char* nom, std::vector<TRangee> rangees)
      : QWidget(parent), rangees_(std::move(rangees)) {
    setObjectName(QLatin1String(nom));
    // Without this a child widget lets its parent's background show through, and the white set in
    // the palette would have no effect.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    // Rows are 15 pixels high here and in paintEvent, and the two must change together. The eight
    // rows of the resource list give 120 pixels.
    setFixedHeight(static_cast<int>(rangees_.size()) * 15);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    const int w = width() / 5;
    // The left column takes two fifths of the width plus 5 pixels. At a width of 300, w is 60 and
    // c1 is 125, which leaves 175 for the right column.
    const int c1 = 2 * w + 5;
    for (std::size_t i = 0; i < rangees_.size(); ++i) {
      const int y = static_cast<int>(i) * 15;
      const TRangee& r = rangees_[i];
      Peindre(g, r.Gauche, QRect(0, y, r.Travers ? width() : c1, 15));
      if (!r.Travers) Peindre(g, r.Droite, QRect(c1, y, width() - c1, 15));
    }
  }

 private:
  // x is where the mark ends, and the text starts 2 pixels further. From the cell's left edge, one
  // square puts the text at 14, two squares at 26 and a picture at 16; with no mark it starts at
  // 14, level with a single square.
  static void Peindre(QPainter& g, const TCellule& c, const QRect& r) {
    int x = r.left() + 12;
    if (!c.Carres.empty()) {
      for (std::size_t k = 0; k < c.Carres.size(); ++k)
        g.fillRect(QRect(r.left() + 1 + 12 * static_cast<int>(k), r.top() + 1, 11, r.height() - 2),
                   c.Carres[k]);
      x = r.left() + 12 * static_cast<int>(c.Carres.size());
    } else if (c.Image != Img::Aucune) {
      g.drawPixmap(r.left() + 2, r.top() + 2, FicLegendeDiagnostic::Image(c.Image));
      x = r.left() + 14;
    }
    if (c.Cle)
      g.drawText(QRect(x + 2, r.top() + 1, r.right() - x - 2, r.height() - 1),
                 Qt::AlignLeft | Qt::AlignVCenter, VersQString(Traduire(c.Cle)));
  }
  std::vector<TRangee> rangees_;
};

// A label in the legend's font. The parent owns it, so callers need not keep the pointer.
QLabel* Libelle(QWidget* parent, const char* nom, const std::string& texte, bool gras,
                const QColor& couleur = Qt::black) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(QLatin1String(nom));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  f.setBold(gras);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  return l;
}

// The legend last installed. The QPointer goes back to null when the panel that owns the legend
// destroys it, so InstallerLegende does not delete it twice.
QPointer<TFicheLegendeDiagnostic> Legende;

}  // namespace

// Builds the sheet from top to bottom: title, subject part, resource part. The widgets are
// children of the white panel and are freed with it; the rows' layouts pass to the vertical layout
// through addLayout.
TFicheLegendeDiagnostic::TFicheLegendeDiagnostic(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheLegendeDiagnostic"));
  PanelLegendeDiagnostic = new QWidget(this);
  PanelLegendeDiagnostic->setObjectName(QStringLiteral("PanelLegendeDiagnostic"));
  PanelLegendeDiagnostic->setAutoFillBackground(true);
  QPalette fond = PanelLegendeDiagnostic->palette();
  fond.setColor(QPalette::Window, Qt::white);
  PanelLegendeDiagnostic->setPalette(fond);
  auto* dehors = new QVBoxLayout(this);
  dehors->setContentsMargins(0, 0, 0, 0);
  dehors->addWidget(PanelLegendeDiagnostic);
  auto* v = new QVBoxLayout(PanelLegendeDiagnostic);
  v->setContentsMargins(6, 4, 6, 4);
  v->setSpacing(3);
  LabelTitre = Libelle(PanelLegendeDiagnostic, "LabelTitre",
                       Traduire("FicLegendeDiagnosticContraintesPrisesEnCompte"), true);
  v->addWidget(LabelTitre);
  LabelMatiere =
      Libelle(PanelLegendeDiagnostic, "LabelMatiere", Traduire("FicLegendeDiagnosticMatiere"), true);
  v->addWidget(LabelMatiere);
  auto* ligneMatiere = new QHBoxLayout;
  LabelMatiereRouge = Libelle(PanelLegendeDiagnostic, "LabelMatiereRouge",
                              Traduire("FicLegendeDiagnosticMatiereRouge"), false, LegendeRouge);
  LabelContrainteMatiere = Libelle(PanelLegendeDiagnostic, "LabelContrainteMatiere",
                                   Traduire("FicLegendeDiagnosticContrainteMatiere"), false);
  ligneMatiere->addWidget(LabelMatiereRouge);
  ligneMatiere->addWidget(LabelContrainteMatiere);
  ligneMatiere->addStretch();
  v->addLayout(ligneMatiere);
  // A single row: green for the course's wish, red and orange side by side for its unavailability,
  // whether strict or optional.
  ListeLegendeMatiere =
      new TListeLegende(PanelLegendeDiagnostic, "ListeLegendeMatiere",
                        {{{{LegendeVert}, Img::Aucune, "FicLegendeDiagnosticVoeuDuCours"},
                          {{LegendeRouge, LegendeOrange}, Img::Aucune, "FicLegendeDiagnosticIndispoDuCours"}}});
  v->addWidget(ListeLegendeMatiere);
  LabelRessource = Libelle(PanelLegendeDiagnostic, "LabelRessource",
                           Traduire("FicLegendeDiagnosticRessources"), true);
  v->addWidget(LabelRessource);
  auto* ligne1 = new QHBoxLayout;
  Label1RessourceRouge = Libelle(PanelLegendeDiagnostic, "Label1RessourceRouge",
                                 Traduire("FicLegendeDiagnosticRessourceRouge"), false, LegendeRouge);
  LabelRessourceOccupeeCours = Libelle(PanelLegendeDiagnostic, "LabelRessourceOccupeeCours",
                                       Traduire("FicLegendeDiagnosticOccupeeCours"), false);
  ligne1->addWidget(Label1RessourceRouge);
  ligne1->addWidget(LabelRessourceOccupeeCours);
  ligne1->addStretch();
  v->addLayout(ligne1);
  // The second resource line reads as a sum: the red resource name, a plus sign, then either
  // padlock, followed by its meaning.
  auto* ligne2 = new QHBoxLayout;
  Label2RessourceRouge = Libelle(PanelLegendeDiagnostic, "Label2RessourceRouge",
                                 Traduire("FicLegendeDiagnosticRessourceRouge"), false, LegendeRouge);
  ligne2->addWidget(Label2RessourceRouge);
  ligne2->addWidget(Libelle(PanelLegendeDiagnostic, "LabelRessourcePlus", "+", false));
  for (const Img i : {Img::VerrouVert, Img::VerrouRouge}) {
    auto* image = new QLabel(PanelLegendeDiagnostic);
    image->setObjectName(i == Img::VerrouVert ? QStringLiteral("ImageVerrouVert")
                                              : QStringLiteral("ImageVerrouRouge"));
    image->setPixmap(FicLegendeDiagnostic::Image(i));
    ligne2->addWidget(image);
  }
  // A blank before the text, appended rather than prefixed: the optimiser
  // warns falsely about a literal put before a string.
  std::string verrou(1, ' ');
  verrou += Traduire("FicLegendeDiagnosticOccupeeCoursVerrou");
  LabelRessourceOccupeeVerrou =
      Libelle(PanelLegendeDiagnostic, "LabelRessourceOccupeeVerrou", verrou, false);
  ligne2->addWidget(LabelRessourceOccupeeVerrou);
  ligne2->addStretch();
  v->addLayout(ligne2);
  // The empty braces that open a cell mean no squares, so its picture is used. The two rows ending
  // in true hold a text too long for one column and run across both.
  ListeLegendeRessource = new TListeLegende(
      PanelLegendeDiagnostic, "ListeLegendeRessource",
      {
          {{{LegendeVert}, Img::Aucune, "FicLegendeDiagnosticVoeuDeRessource"},
           {{LegendeRouge, LegendeOrange}, Img::Aucune, "FicLegendeDiagnosticIndispoDeRessource"}},
          {{{}, Img::IndispoEtablissement, "FicLegendeDiagnosticIndisponibiliteEtablissement"},
           {},
           true},
          {{{}, Img::Site, "FicLegendeDiagnosticSite"},
           {{}, Img::MHRessource, "FicLegendeDiagnosticListeMaxHoraireRessource"}},
          {{{}, Img::DemiPension, "FicLegendeDiagnosticDemiPension"},
           {{}, Img::Succession, "FicLegendeDiagnosticListeSuccessionMatiere"}},
          {{{}, Img::Recreation, "FicLegendeDiagnosticListeRecreation"},
           {{}, Img::Incompatibilite, "FicLegendeDiagnosticListeIncompatibiliteMatiere"}},
          {{{}, Img::Poids, "FicLegendeDiagnosticListePoidsPeda"},
           {{}, Img::MHMatiere, "FicLegendeDiagnosticListeMaxHoraireMat"}},
          {{{}, Img::Journee, "FicLegendeDiagnosticListeDemiJourTravail"},
           {{}, Img::Garantie, "FicLegendeDiagnosticPlagesLibresGaranties"}},
          {{{}, Img::Quinzaine, "FicLegendeDiagnosticCoursQuinzaineMemeMatiere"}, {}, true},
      });
  v->addWidget(ListeLegendeRessource);
  v->addStretch();
}

// ---------------------------------------------------------------------------
// A picture of a strip

namespace {

namespace D = WinLegendeDiagnostic;

// Two black corner brackets: the picture's reasons all come under a
// relaxation.
QPixmap AvecCrochets(QPixmap p) {
  // A painter cannot open on a null pixmap, which a picture loaded from the resources may be.
  // Being passed by value, p is detached on painting and the caller's picture keeps its look.
  if (p.isNull()) return p;
  QPainter g(&p);
  g.setPen(QPen(Qt::black, 1));
  // The arms are about a quarter of the width. On a tile 9 pixels wide q is 2: the left bracket's
  // top arm runs from x 0 to 2 and its bottom arm from 0 to 3; the right ones cover 6 to 8 and 5
  // to 8.
  const int w = p.width(), h = p.height(), q = w / 4;
  g.drawPolyline(QPolygon({{q, 0}, {0, 0}, {0, h - 1}, {q + 1, h - 1}}));
  g.drawPolyline(QPolygon({{w - 1 - q, 0}, {w - 1, 0}, {w - 1, h - 1}, {w - 1 - q - 1, h - 1}}));
  return p;
}

}  // namespace

// The strip is both the Qt parent, which owns the picture, and the source of the subjects named in
// the tooltip. The genre is fixed here for the picture's life.
TImageDiagnostic::TImageDiagnostic(TAffichageDiagnostic* bande, std::uint8_t genre)
    : QLabel(bande), bande_(bande), genre_(genre) {
  setObjectName(QStringLiteral("ImageDiagnostic"));
  setAlignment(Qt::AlignCenter);
}

// An unchanged set returns at once, so the strip can hand out all its reasons again and only the
// pictures that differ are redrawn.
void TImageDiagnostic::DefinirRaisons(TRaisons raisons) {
  if (raisons == raisons_) return;
  raisons_ = raisons;
  Actualiser();
}

void TImageDiagnostic::DefinirRaisonsAssouplies(TRaisons raisons) {
  if (raisons == assouplies_) return;
  assouplies_ = raisons;
  Actualiser();
}

// Shows a fixed picture that does not depend on the reasons. A later Actualiser on the same
// picture would replace it, which is why the strip keeps this one in a list of its own.
void TImageDiagnostic::DefinirCapaciteInsuffisante(bool avec) {
  if (avec == capacite_) return;
  capacite_ = avec;
  Montrer(avec ? D::IndiceCapacite() : D::TIndiceDiagnostic{});
}

void TImageDiagnostic::DefinirAucuneSeance(int forme, bool avec) {
  // The flag and the form are folded into one number, 0 when switched off, so that a change of
  // either is noticed: going from form 1 to form 2 redraws, and so does switching off.
  const int valeur = avec ? forme : 0;
  if (valeur == aucuneSeance_) return;
  aucuneSeance_ = valeur;
  Montrer(avec ? D::IndiceAucuneSeance(forme, genre_) : D::TIndiceDiagnostic{});
}

// Works out the picture again without comparing anything. It is needed when the strip's subjects
// change while the picture's own reasons do not.
void TImageDiagnostic::Actualiser() {
  // Stands in for the subjects when the picture has no strip. It is static so that the references
  // passed on stay valid.
  static const D::TMatieresRaisons aucune{};
  Montrer(D::IndiceRaisons(raisons_, assouplies_, genre_,
                           bande_ ? bande_->MatieresRaisons : aucune,
                           bande_ ? bande_->MatieresRaisonsAssouplies : aucune));
}

void TImageDiagnostic::Montrer(const D::TIndiceDiagnostic& indice) {
  indice_ = indice;
  // Image would answer Aucune with a tiny transparent pixmap; a null one really empties the label.
  if (indice.Image == D::TImage::Aucune) {
    setPixmap(QPixmap());
  } else {
    const QPixmap image = FicLegendeDiagnostic::Image(indice.Image);
    setPixmap(indice.Crochets ? AvecCrochets(image) : image);
  }
  QString texte = VersQString(indice.Indice);
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // An empty string removes the tooltip. The text itself stays in indice_ even when it is not to
  // be displayed.
  setToolTip(indice.IndiceAffiche ? texte : QString());
}

// ---------------------------------------------------------------------------
// The strip

namespace {

// The bar of the course's periods, a colour each.
class TBarrePeriodes : public QWidget {
 public:
  explicit TBarrePeriodes(TAffichageDiagnostic* bande) : QWidget(bande), bande_(bande) {
    setObjectName(QStringLiteral("BarrePeriodes"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    // The colours are read from the strip at each painting, so after a change a simple update() is
    // enough.
    const std::vector<QColor>& couleurs = bande_->CouleursPeriodes;
    const auto parts =
        D::TBandeDiagnostic::PartsBarre(width(), static_cast<int>(couleurs.size()));
    // Each part is a first and a last pixel, both included, as QRect takes two points: (0, 4)
    // fills five columns. Colours are indexed by part, so there must not be more parts than
    // colours.
    for (std::size_t i = 0; i < parts.size(); ++i)
      g.fillRect(QRect(QPoint(parts[i].first, 0), QPoint(parts[i].second, height() - 1)),
                 couleurs[i]);
  }

 private:
  TAffichageDiagnostic* bande_;
};

}  // namespace

TAffichageDiagnostic::TAffichageDiagnostic(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AffichageDiagnostic"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  BarrePeriodes = new TBarrePeriodes(this);
  // The bar exists from the start and is only shown or hidden, unlike the pictures, which are
  // deleted and made again. Disposer can therefore use it without a test.
  BarrePeriodes->hide();
}

// Pictures copy the genre when they are created, so those already on the strip keep the former
// one. Set it before adding pictures.
void TAffichageDiagnostic::DefinirGenre(std::uint8_t genre) {
  genre_ = genre;
  BarrePeriodes->setToolTip(VersQString(D::IndiceBarrePeriodes(genre)));
}

// Deletes the pictures at once, which also takes them off the strip. Pointers to them kept
// elsewhere become invalid.
void TAffichageDiagnostic::Vider(std::vector<TImageDiagnostic*>& liste) {
  for (TImageDiagnostic* i : liste) delete i;
  liste.clear();
}

void TAffichageDiagnostic::Ajouter(std::vector<TImageDiagnostic*>& liste, int n) {
  for (int i = 0; i < n; ++i) {
    auto* image = new TImageDiagnostic(this, genre_);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    image->show();
    liste.push_back(image);
  }
}

void TAffichageDiagnostic::DefinirBarre(bool avec, int nombrePeriodes) {
  modele_.DefinirBarre(avec, nombrePeriodes);
  BarrePeriodes->setVisible(avec);
  Elargir();
}

void TAffichageDiagnostic::DefinirCouleursPeriodes(int numero, const std::vector<QColor>& couleurs) {
  // Colours given while there is no bar are dropped, not kept for later, so DefinirBarre has to
  // come first. The width is tested too because isVisible() is also false when the strip or one of
  // its parents is hidden.
  if (modele_.LargeurBarre() == 0 && !BarrePeriodes->isVisible()) return;
  NumeroPeriodes = numero;
  CouleursPeriodes = couleurs;
  BarrePeriodes->update();
}

void TAffichageDiagnostic::DefinirAucuneSeance(int forme, bool avec) {
  Vider(AucuneSeance);
  if (avec) {
    Ajouter(AucuneSeance, 1);
    // The picture must have its image before Elargir, since Disposer centres it by the image's
    // height.
    AucuneSeance.front()->DefinirAucuneSeance(forme, true);
  }
  modele_.DefinirAucuneSeance(avec);
  Elargir();
}

void TAffichageDiagnostic::DefinirCapacite(bool avec) {
  Vider(Capacite);
  if (avec) {
    Ajouter(Capacite, 1);
    Capacite.front()->DefinirCapaciteInsuffisante(true);
  }
  modele_.DefinirCapacite(avec);
  Elargir();
}

// Common to the three switches: drapeau is the caller's own flag, nombre is 1 for the padlock and
// 2 for a pair, definir is the matching setter of the model. The new pictures have no reasons yet;
// these come from the DefinirRaisons calls made after the switch.
void TAffichageDiagnostic::DefinirVerrous(bool& drapeau, bool avec, int nombre,
                                          void (D::TBandeDiagnostic::*definir)(bool)) {
  // The padlock and the two pairs share the pictures: each switch starts
  // them afresh.
  if (avec == drapeau) return;
  drapeau = avec;
  Vider(Verrous);
  if (avec) Ajouter(Verrous, nombre);
  (modele_.*definir)(avec);
  Elargir();
}

void TAffichageDiagnostic::DefinirVerrou(bool avec) {
  DefinirVerrous(verrou_, avec, 1, &D::TBandeDiagnostic::DefinirVerrou);
}

void TAffichageDiagnostic::DefinirDemiCarresMatiere(bool avec) {
  DefinirVerrous(demiMatiere_, avec, 2, &D::TBandeDiagnostic::DefinirDemiCarresMatiere);
}

void TAffichageDiagnostic::DefinirDemiCarresRessource(bool avec) {
  DefinirVerrous(demiRessource_, avec, 2, &D::TBandeDiagnostic::DefinirDemiCarresRessource);
}

void TAffichageDiagnostic::DefinirNombreLettres(int n) {
  if (n == modele_.Lettres()) return;
  Vider(Lettres);
  // The number of pictures is read back from the model, not taken from n, so the list agrees with
  // what the model counts in its width and its reasons. The model must be set before the letters
  // are created.
  modele_.DefinirNombreLettres(n);
  Ajouter(Lettres, modele_.Lettres());
  DonnerRaisonsLettres();
  Elargir();
}

void TAffichageDiagnostic::DonnerRaisonsLettres() {
  for (std::size_t i = 0; i < Lettres.size(); ++i) {
    // The model numbers letters from 1 and the list from 0: the first picture shows letter 1.
    const int lettre = static_cast<int>(i) + 1;
    Lettres[i]->DefinirRaisons(modele_.RaisonsLettre(lettre));
    Lettres[i]->DefinirRaisonsAssouplies(modele_.RaisonsLettreAssouplies(lettre));
  }
}

void TAffichageDiagnostic::DefinirMatieresRaisons(const D::TMatieresRaisons& dures,
                                                  const D::TMatieresRaisons& assouplies) {
  if (dures == MatieresRaisons && assouplies == MatieresRaisonsAssouplies) return;
  MatieresRaisons = dures;
  MatieresRaisonsAssouplies = assouplies;
  // The letters' sets of reasons have not changed, so DefinirRaisons would return early; only a
  // direct Actualiser brings the new subjects into the tooltips.
  for (TImageDiagnostic* l : Lettres) l->Actualiser();
}

void TAffichageDiagnostic::DefinirRaisonsLettres(TRaisons raisons) {
  // The model shares the whole set among the letters, so one added reason may change several of
  // them; each letter is then given its own share again.
  modele_.DefinirRaisonsLettres(raisons);
  DonnerRaisonsLettres();
}

void TAffichageDiagnostic::DefinirRaisonsLettresAssouplies(TRaisons raisons) {
  modele_.DefinirRaisonsLettresAssouplies(raisons);
  DonnerRaisonsLettres();
}

void TAffichageDiagnostic::DefinirRaisonsVerrou(TRaisons raisons) {
  modele_.DefinirRaisonsVerrou(raisons);
  // The list also serves the half squares, hence the test of verrou_ before taking its first
  // picture for the padlock.
  if (verrou_ && !Verrous.empty()) Verrous.front()->DefinirRaisons(modele_.RaisonsVerrou());
}

void TAffichageDiagnostic::DonnerRaisonsDemis() {
  // Anything other than two pictures means that no pair is shown: the list is empty or holds the
  // padlock.
  if (Verrous.size() != 2) return;
  for (int demi = 0; demi < 2; ++demi)
    Verrous[static_cast<std::size_t>(demi)]->DefinirRaisons(
        demiMatiere_ ? modele_.RaisonsDemiMatiere(demi) : modele_.RaisonsDemiRessource(demi));
}

void TAffichageDiagnostic::DefinirRaisonsDemiRessource(int demi, TRaisons raisons) {
  modele_.DefinirRaisonsDemiRessource(demi, raisons);
  // Only the picture of that half takes the set: the sheet gives the halves
  // one after the other, and the model keeps the last one only.
  if (demiRessource_ && Verrous.size() == 2 && (demi == 0 || demi == 1))
    Verrous[static_cast<std::size_t>(demi)]->DefinirRaisons(modele_.RaisonsDemiRessource(demi));
}

void TAffichageDiagnostic::DefinirRaisonsDemiMatiere(int demi, TRaisons raisons) {
  modele_.DefinirRaisonsDemiMatiere(demi, raisons);
  // Gives both halves their sets again; the half that did not change is not redrawn.
  if (demiMatiere_) DonnerRaisonsDemis();
}

// Takes the model's width and keeps one edge in place. QRect::right() is the last pixel inside,
// hence the + 1: a strip at 100 with width 30 ends at 129, and widened to 50 while right-aligned
// it moves to 80 and still ends at 129.
void TAffichageDiagnostic::Elargir() {
  const QRect g = geometry();
  const int largeur = modele_.Largeur();
  if (AligneADroite)
    setGeometry(g.right() + 1 - largeur, g.top(), largeur, g.height());
  else
    setGeometry(g.left(), g.top(), largeur, g.height());
  // Needed besides resizeEvent: when pictures were replaced but the size is the same, setGeometry
  // sends no resize event and the new pictures would stay unplaced.
  Disposer();
}

void TAffichageDiagnostic::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Places everything from left to right, x being the next free column. The steps used here have to
// match the widths the model adds up, or the last pictures would be cut off. A capacity mark, a
// bar of 20 and a padlock put the first letter at 7 + 20 + 10 = 37.
void TAffichageDiagnostic::Disposer() {
  const int h = height();
  const auto centre = [h](int hauteur) { return (h - hauteur) / 2; };
  int x = 0;
  if (!AucuneSeance.empty()) {
    const QPixmap image = AucuneSeance.front()->pixmap();
    // Without an image there is no height to centre by; centre(0) would push the label down to the
    // middle of the strip.
    AucuneSeance.front()->setGeometry(0, image.isNull() ? 0 : centre(image.height()), 15, 15);
    x = 15;
  }
  if (!Capacite.empty()) {
    Capacite.front()->setGeometry(x, centre(11), 7, 11);
    x += 7;
  }
  BarrePeriodes->setGeometry(x, 2, modele_.LargeurBarre(), std::max(h - 4, 0));
  x += modele_.LargeurBarre();
  if (verrou_ && !Verrous.empty()) {
    // The letters start after the whole padlock, as the strip's width
    // counts it (half of it would leave the first letter over it).
    Verrous.front()->setGeometry(x, centre(10), 10, 10);
    x += 10;
  } else {
    for (TImageDiagnostic* i : Verrous) {
      i->setGeometry(x, centre(11), 5, 11);
      x += 5;
    }
  }
  for (TImageDiagnostic* i : Lettres) {
    i->setGeometry(x, centre(15), 9, 15);
    // Letters are 9 wide but advance by 8, so neighbours share one column: three letters starting
    // at 0 take up 25 pixels, not 27.
    x += 8;
  }
}

void TAffichageDiagnostic::mousePressEvent(QMouseEvent* e) {
  // A press on the strip is a press on its row of the list.
  QWidget* parent = parentWidget();
  if (!parent || e->button() != Qt::LeftButton) return;
  const QPointF p(e->position().x(), e->position().y() + static_cast<double>(height()));
  QMouseEvent copie(e->type(), p, e->globalPosition(), e->button(), e->buttons(), e->modifiers());
  // sendEvent delivers before it returns, so an event on the stack is enough.
  QApplication::sendEvent(parent, &copie);
}

namespace FicLegendeDiagnostic {

// Builds the picture anew at each call, without a cache, so a tile's letter follows the
// translation in force at that moment.
QPixmap Image(Img image) {
  for (const TTuile& t : Tuiles) {
    if (t.Image != image) continue;
    QPixmap p(9, 15);
    p.fill(t.Fond);
    QPainter g(&p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    f.setBold(true);
    g.setFont(f);
    g.setPen(t.LettreBlanche ? Qt::white : Qt::black);
    g.drawText(QRect(0, 0, 9, 15), Qt::AlignCenter, VersQString(Traduire(t.Lettre)));
    return p;
  }
  switch (image) {
    case Img::VerrouVert:
      return Cadenas(LegendeVert);
    case Img::VerrouRouge:
      return Cadenas(LegendeRouge);
    // The half squares are 5 by 11 and the chevron 7 by 11, the very sizes Disposer reserves for
    // them; changing one means changing the other.
    case Img::DemiVoeu:
      return DemiCarre(LegendeVert, true);
    case Img::DemiIndispoOptionnelle:
      return DemiCarre(LegendeOrange, true);
    case Img::DemiIndispo:
      return DemiCarre(LegendeRouge, true);
    case Img::Chevron: {
      // A red chevron pointing up: the room is too small.
      QPixmap p(7, 11);
      p.fill(Qt::transparent);
      QPainter g(&p);
      g.setPen(QPen(LegendeRouge, 2));
      g.drawLine(0, 7, 3, 3);
      g.drawLine(3, 3, 6, 7);
      return p;
    }
    case Img::PointExclamation:
      return QPixmap::fromImage(
          Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "PointDExclamation"));
    case Img::CoursPersoMalPrecise:
      return QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
          Patienc2::TClasseGraphique::Png, "CoursPersoMalPrecise"));
    case Img::IndispoEtablissement: {
      QPixmap p(11, 11);
      p.fill(Qt::transparent);
      QPainter g(&p);
      g.fillRect(0, 0, 11, 11, LegendeRouge);
      g.setPen(QPen(Qt::white, 2));
      g.drawLine(2, 2, 8, 8);
      g.drawLine(8, 2, 2, 8);
      return p;
    }
    // Values without a drawing, Aucune among them, get a transparent 2 by 2 pixmap, which a
    // painter or a label can use like any other.
    default: {
      QPixmap p(2, 2);
      p.fill(Qt::transparent);
      return p;
    }
  }
}

// There is one legend at a time: installing a new one destroys the former, so a pointer returned
// earlier must not be used afterwards. The panel owns the new one; with a null panel it is a
// window of its own and no layout is made.
TFicheLegendeDiagnostic* InstallerLegende(QWidget* panneau) {
  delete Legende.data();
  Legende = new TFicheLegendeDiagnostic(panneau);
  if (panneau) {
    auto* l = new QVBoxLayout(panneau);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Legende);
  }
  return Legende;
}

void Initialiser() { Traduction::AjouterTextes(TextesFicLegende); }

}  // namespace FicLegendeDiagnostic
}  // namespace zem
