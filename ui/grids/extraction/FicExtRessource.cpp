/*
 * Runs the dialog that extracts teachers, groups, classes or rooms by their occupation over the
 * week, and holds drawing and button helpers used to build it. The criteria live in WinExtra
 * variables: the constructor resets them, the painted grid and the controls write to them, and a
 * click on Extraire, Ajouter or Enlever sets the mode and runs the extraction on them. The
 * destructor then empties the painting and the chosen lists and gives back the brush and weeks
 * found at opening. Because that state is shared, the extraction has to finish before the dialog
 * is destroyed.
 */
#include "ui/grids/extraction/FicExtRessource.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinDiscipline.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VclForme.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "framework/controles/Saisies.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Each key is paired with its French text. The keys of the four buttons are put together at run
// time from a prefix and a suffix in CreerBoutonsExtraction, so a search for the whole key finds
// them only here.
const Traduction::TTexte TextesFicExtRessource[] = {
    {"FicExtRessourceExtProfesseurs", "Extraction des professeurs"},
    {"FicExtRessourceExtGroupes", "Extraction des groupes"},
    {"FicExtRessourceExtClasses", "Extraction des classes"},
    {"FicExtRessourceExtSalles", "Extraction des salles"},
    {"FicExtRessourceProfesseurs", "Limiter la recherche aux professeurs déjà extraits"},
    {"FicExtRessourceGroupes", "Limiter la recherche aux groupes déjà extraits"},
    {"FicExtRessourceClasses", "Limiter la recherche aux classes déjà extraites"},
    {"FicExtRessourceSalles", "Limiter la recherche aux salles déjà extraites"},
    {"FicExtRessourceOccupation", "Occupation"},
    {"FicExtRessourceOccupe", "Occupé"},
    {"FicExtRessourceLibre", "Libre"},
    {"FicExtRessourceIndisponible", "Indisponible"},
    {"FicExtRessourcePeriode", "Période"},
    {"FicExtRessourceSAB", "Hebdomadaire"},
    {"FicExtRessourceSA", "Semaines Q1"},
    {"FicExtRessourceSB", "Semaines Q2"},
    {"FicExtRessourceAnnuler", "Annuler"},
    {"FicExtRessourceAjouter", "Ajouter"},
    {"FicExtRessourceEnlever", "Enlever"},
    {"FicExtRessourceExtraire", "Extraire"},
    {"FicExtRessourceExtractionEnCours", "Extraction en cours..."},
    {"FicExtRessourceFamilles", "Familles"},
    {"FicExtRessourceChoixFamille", "Famille :"},
    {"FicExtRessourceChoixRubriques", "Rubriques :"},
    {"FicExtRessourceDisciplines", "Disciplines"},
    {"FicExtRessourceSites", "Sites"},
    {"FicExtRessourceActiverRecherche", "Pour activer la recherche"},
    {"FicExtRessourceParDisciplines", "par disciplines,"},
    {"FicExtRessourceParSites", "par sites,"},
    {"FicExtRessourceEnLesCochant", "choisissez-les en les cochant."},
    {"FicExtRessourceAucune", "Aucune"},
};

// The width of an option panel, to the left of the occupation.
constexpr int LargeurPanneau = 165;

// The check mark of a chosen row, and a blank of its size for the others
// so that every name starts at the same place.
const QIcon& IconeCoche(bool choisie) {
  // The pixmaps and icons are made once, at the first call, and a QPixmap needs the application
  // object to exist by then.
  static const QPixmap coche = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  static const QIcon avec(coche);
  // Depends on the check mark above being loaded first, since it copies its size. With no image
  // loaded the blank is 12 by 12, and the rows still line up with each other.
  static const QIcon sans = [] {
    QPixmap vide(coche.isNull() ? QSize(12, 12) : coche.size());
    vide.fill(Qt::transparent);
    return QIcon(vide);
  }();
  return choisie ? avec : sans;
}

bool EstChoisi(const std::vector<std::uint32_t>& choisis, std::uint32_t numero) {
  return std::find(choisis.begin(), choisis.end(), numero) != choisis.end();
}

QLabel* Libelle(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  // Word wrap lets a long sentence, such as the one above the disciplines or the sites, run over
  // several lines of its rectangle.
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(QLatin1String(nom));
  l->setWordWrap(true);
  l->setGeometry(place);
  return l;
}

QListWidget* ListeDeChoix(QWidget* parent, const char* nom, const QRect& place) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QLatin1String(nom));
  l->setGeometry(place);
  return l;
}

// The colour of a painted state (the grid's colour when not painted).
QColor CouleurEtat(std::uint32_t cellule) {
  // The order of the tests decides when a cell has several bits: one both unavailable and occupied
  // shows red, one both free and occupied shows aqua.
  if (cellule & WinExtra::EtatIndisponible) return VersQColor(clRed);
  if (cellule & WinExtra::EtatLibre) return VersQColor(clAqua);
  if (cellule & WinExtra::EtatOccupe) return VersQColor(clBlue);
  return VersQColor(clBtnFace);
}

// The Qt parent owns the control made here. An empty text leaves the caption untouched, but T must
// still have a SetCaption taking a string, because the call is compiled for every T.
template <class T>
T* Creer(QWidget* parent, const char* nom, const std::string& texte = {}) {
  auto* c = new T(parent);
  c->setObjectName(VersQString(nom));
  if (!texte.empty()) c->SetCaption(texte);
  return c;
}

}  // namespace

// ---- The painted grid

TGrilleExtractionRessource::TGrilleExtractionRessource(QWidget* parent, int jours,
                                                       int placesParJour)
    : QWidget(parent), jours_(jours), placesParJour_(placesParJour), peinture_(placesParJour) {
  setObjectName(QStringLiteral("GrilleExtractionRessource"));
  // The extra pixel each way is for the closing lines: the last vertical one is drawn at
  // TitreVertical + jours * LargeurCellule, which would otherwise fall just outside the widget.
  setFixedSize(TitreVertical + jours * LargeurCellule + 1,
               TitreHorizontal + placesParJour * HauteurCellule + 1);
  setCursor(Qt::CrossCursor);
}

QRect TGrilleExtractionRessource::RectangleCellule(int colonne, int ligne) const {
  return {TitreVertical + colonne * LargeurCellule, TitreHorizontal + ligne * HauteurCellule,
          LargeurCellule, HauteurCellule};
}

// Returns false for the titles and for points past the last cell; in the second case colonne and
// ligne have already been written, so a caller may use them only on true.
bool TGrilleExtractionRessource::CelluleEn(QPoint point, int& colonne, int& ligne) const {
  const int x = point.x() - TitreVertical, y = point.y() - TitreHorizontal;
  // Tested before dividing, because integer division rounds toward zero: a point 3 pixels left of
  // the cells would otherwise give column 0.
  if (x < 0 || y < 0) return false;
  colonne = x / LargeurCellule;
  ligne = y / HauteurCellule;
  return colonne < jours_ && ligne < placesParJour_;
}

void TGrilleExtractionRessource::Appuyer(int colonne, int ligne) {
  peinture_.Commencer(WinExtra::OccupationPeinte, colonne, ligne);
  update();
}

// Extends the stroke to the given cell and repaints only when Etendre reports a change, so mouse
// moves within one cell cost nothing. From the mouse, a drag starts only in a real cell, so there
// is at least one day and one place and the clamp bounds are valid.
void TGrilleExtractionRessource::Deplacer(int colonne, int ligne) {
  // Outside the cells the drag keeps to the nearest one.
  colonne = std::clamp(colonne, 0, jours_ - 1);
  ligne = std::clamp(ligne, 0, placesParJour_ - 1);
  if (peinture_.Etendre(WinExtra::OccupationPeinte, colonne, ligne)) update();
}

void TGrilleExtractionRessource::Relacher() {
  // Read before Terminer ends the stroke. A release with no stroke in progress, such as one of the
  // right button, therefore doesn't reach SurRelacher, which may also be unset.
  const bool glisse = peinture_.EnCours();
  peinture_.Terminer();
  if (glisse && SurRelacher) SurRelacher();
}

void TGrilleExtractionRessource::mousePressEvent(QMouseEvent* e) {
  int c = 0, l = 0;
  // A press on the titles or with another button starts no stroke, and the moves that follow it
  // are then ignored by mouseMoveEvent.
  if (e->button() == Qt::LeftButton && CelluleEn(e->position().toPoint(), c, l)) Appuyer(c, l);
}

void TGrilleExtractionRessource::mouseMoveEvent(QMouseEvent* e) {
  if (!peinture_.EnCours()) return;
  const QPoint p = e->position().toPoint();
  const int x = p.x() - TitreVertical, y = p.y() - TitreHorizontal;
  // Positions left of or above the cells become 0 here; those past the last cell are brought back
  // by Deplacer, so a drag that leaves the grid goes on along its edge.
  Deplacer(x < 0 ? 0 : x / LargeurCellule, y < 0 ? 0 : y / HauteurCellule);
}

void TGrilleExtractionRessource::mouseReleaseEvent(QMouseEvent*) { Relacher(); }

void TGrilleExtractionRessource::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clBtnFace));
  const auto& o = WinExtra::OccupationPeinte;
  FicExtRessource::DessinerGrilleSemaine(
      p, {jours_, placesParJour_, LargeurCellule, HauteurCellule, TitreHorizontal, TitreVertical},
      [&](int c, int l, const QRect& r) {
        // The places run day after day: with 10 places a day, column 2 and row 3 give index 23. A
        // cell past the end of a vector keeps the background colour.
        const auto i = static_cast<std::size_t>(c * placesParJour_ + l);
        // The left half shows A and the right half B. With an odd width the right half takes the
        // spare pixel: 45 gives 22 and 23.
        const int milieu = r.width() / 2;
        if (i < o.A.size()) p.fillRect(r.x(), r.y(), milieu, r.height(), CouleurEtat(o.A[i]));
        if (i < o.B.size())
          p.fillRect(r.x() + milieu, r.y(), r.width() - milieu, r.height(), CouleurEtat(o.B[i]));
      });
}

// ---- The dialog

TFicheExtractionRessource::TFicheExtractionRessource(QWidget* owner, std::uint8_t genreListe)
    : TXeSkinFormArrondie(owner),
      genre_(FicExtRessource::GenreDeListe(genreListe)),
      pinceauSauve_(WinExtra::EtatPinceau),
      semainesSauvees_(WinExtra::ChoixSemainesPinceau) {
  setObjectName(QStringLiteral("FicheExtractionRessource"));
  SetXeSkinData(Habillage(1));
  // The previous brush and weeks were copied by the initialiser list, so they can be overwritten
  // from here on.
  WinExtra::ChoixSemainesPinceau = WinExtra::SemainesQ1Q2;
  WinExtra::EtatPinceau = WinExtra::EtatLibre;
  WinExtra::AvecRubriques = WinExtra::AvecDisciplines = WinExtra::AvecSites = false;
  WinExtra::LimiterAuxExtraits = false;
  const auto& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  // A negative count would become a huge size once converted to size_t, hence the floor at 0.
  const auto places = static_cast<std::size_t>(std::max(0, g.PlacesParSemaine));
  WinExtra::OccupationPeinte.A.assign(places, 0);
  WinExtra::OccupationPeinte.B.assign(places, 0);
  // Built last: the controls start in the state set above, with the Libre brush pressed, the Q1Q2
  // weeks ticked and the limit box left alone.
  Construire();
}

// Runs after the extraction, which BtnExtraireClick starts while the dialog is still alive, so the
// criteria cleared here have already been used.
TFicheExtractionRessource::~TFicheExtractionRessource() {
  WinExtra::RubriquesChoisies().clear();
  WinExtra::DisciplinesChoisies().clear();
  WinExtra::SitesChoisis().clear();
  WinExtra::AvecRubriques = WinExtra::AvecDisciplines = WinExtra::AvecSites = false;
  WinExtra::EtatPinceau = pinceauSauve_;
  WinExtra::ChoixSemainesPinceau = semainesSauvees_;
  WinExtra::OccupationPeinte = {};
}

// The order follows the sizes. The grid fixes the height, the height goes to the side panels,
// their total width places the occupation panel, and the check box, the buttons and the client
// size come from that.
void TFicheExtractionRessource::Construire() {
  QWidget* c = Client();
  // The teacher texts are the starting values, and the default case of the switch keeps them.
  const char* titre = "FicExtRessourceExtProfesseurs";
  const char* limite = "FicExtRessourceProfesseurs";
  switch (genre_) {
    case TGenreRessource::Groupe:
      titre = "FicExtRessourceExtGroupes";
      limite = "FicExtRessourceGroupes";
      break;
    case TGenreRessource::Classe:
      titre = "FicExtRessourceExtClasses";
      limite = "FicExtRessourceClasses";
      break;
    case TGenreRessource::Salle:
      titre = "FicExtRessourceExtSalles";
      limite = "FicExtRessourceSalles";
      break;
    default:
      break;
  }
  SetCaption(Traduire(titre));

  const auto& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  PanelOccupation =
      Creer<TXeSkinGroupBox>(c, "PanelOccupation", Traduire("FicExtRessourceOccupation"));
  QWidget* po = PanelOccupation;
  // The brushes: all may be up.
  const auto pinceau = [&](const char* nom, const char* image, const char* nomLibelle,
                           const char* cle, QLabel*& libelle) {
    auto* b = Creer<TXeFlatBoutonImage>(po, nom);
    b->SetGroupIndex(1);
    b->ChargerGlyphe(image);
    libelle = new QLabel(VersQString(Traduire(cle)), po);
    libelle->setObjectName(VersQString(nomLibelle));
    libelle->adjustSize();
    // The handler finds out from the button itself whether the click pressed or released it.
    connect(b, &QAbstractButton::clicked, this, [this, b] { BtnPinceauClick(b); });
    return b;
  };
  BtnOccupe =
      pinceau("BtnOccupe", "PinceauBleu", "LabelOccupe", "FicExtRessourceOccupe", LabelOccupe);
  BtnLibre =
      pinceau("BtnLibre", "PinceauBleuClair", "LabelLibre", "FicExtRessourceLibre", LabelLibre);
  BtnIndisponible = pinceau("BtnIndisponible", "PinceauRouge", "LabelIndisponible",
                            "FicExtRessourceIndisponible", LabelIndisponible);
  // Lays out each brush and its label from left to right. QRect::right() is the last pixel inside:
  // the first button covers 12 to 35, its label starts at 40, and if that label is 50 wide it ends
  // at 89 and the next button starts at 110. The labels were sized to their text beforehand, so
  // translations of other lengths still fit side by side.
  int x = 12;
  for (auto [b, l] : {std::pair{BtnOccupe, LabelOccupe}, std::pair{BtnLibre, LabelLibre},
                      std::pair{BtnIndisponible, LabelIndisponible}}) {
    b->setGeometry(x, 22, 24, 24);
    l->move(b->geometry().right() + 5, 26);
    x = l->geometry().right() + 21;
  }
  // Agrees with the EtatLibre that the constructor put in the brush; change both together.
  BtnLibre->SetEnfonce(true);

  GroupeBoxPeriode =
      Creer<TXeSkinGroupBox>(po, "GroupeBoxPeriode", Traduire("FicExtRessourcePeriode"));
  GroupeBoxPeriode->setGeometry(8, 52, 394, 44);
  const auto periode = [&](const char* nom, const char* cle, int tag, int gauche) {
    auto* r = Creer<TXeSkinRadioButton>(GroupeBoxPeriode, nom, Traduire(cle));
    // The tag holds the WinExtra weeks value that BoutonPeriodeClick copies, so a new choice needs
    // no other code there.
    r->Tag = tag;
    r->setGeometry(gauche, 18, 125, 18);
    connect(r, &QAbstractButton::clicked, this, [this, r] { BoutonPeriodeClick(r); });
    return r;
  };
  BoutonSAB = periode("BoutonSAB", "FicExtRessourceSAB", WinExtra::SemainesQ1Q2, 10);
  BoutonSA = periode("BoutonSA", "FicExtRessourceSA", WinExtra::SemainesQ1, 140);
  BoutonSB = periode("BoutonSB", "FicExtRessourceSB", WinExtra::SemainesQ2, 270);
  // No handler has to run, because the constructor has already chosen these weeks.
  BoutonSAB->SetCheckedSansNotification(true);

  GrilleExtractionRessource = new TGrilleExtractionRessource(po, g.NombreJours, g.PlacesParJour);
  GrilleExtractionRessource->move(8, 104);
  // Leaves 8 pixels under the grid, since bottom() is its last row: a grid 300 high placed at 104
  // has its bottom at 403, which gives 412.
  const int hauteur = GrilleExtractionRessource->geometry().bottom() + 9;
  // The option panels, when offered, stand to the left of the occupation.
  const int gauche = ConstruirePanneaux(hauteur);
  // Counts the side panels and the occupation panel together. The minimum of 410 holds the weeks
  // group, 394 wide with 8 on each side. With one side panel (170) and a grid 300 wide, 316 is
  // under the minimum, so the total is 580.
  const int largeur = gauche + std::max(410, GrilleExtractionRessource->width() + 16);
  PanelOccupation->setGeometry(5 + gauche, 5, largeur - gauche, hauteur);

  CheckBoxDepuisListeCours =
      Creer<TXeSkinCheckBox>(c, "CheckBoxDepuisListeCours", Traduire(limite));
  CheckBoxDepuisListeCours->setGeometry(8, PanelOccupation->geometry().bottom() + 8, largeur, 18);
  connect(CheckBoxDepuisListeCours, &QAbstractButton::clicked, this,
          [this] { CheckBoxDepuisListeCoursClick(); });

  const int y = CheckBoxDepuisListeCours->geometry().bottom() + 10;
  const int largeurClient = largeur + 10;
  const auto boutons = FicExtRessource::CreerBoutonsExtraction(
      c, largeurClient, y, "FicExtRessource", [this](TXebsSkinButton* b) { BtnExtraireClick(b); },
      [this] { BtnAnnulerClick(); });
  BtnExtraire = boutons.Extraire;
  BtnEnlever = boutons.Enlever;
  BtnAjouter = boutons.Ajouter;
  BtnAnnuler = boutons.Annuler;
  // The height of the buttons, 25, plus a bottom margin of 8.
  SetClientSize(largeurClient, y + 25 + 8);
}

// Builds the side panels the genre calls for and returns the width they take, gaps included: 0
// with none, 170 with one, 340 when teachers have both families and disciplines. The caller shifts
// the occupation panel by that amount.
int TFicheExtractionRessource::ConstruirePanneaux(int hauteur) {
  QWidget* c = Client();
  // Emptied before the lists are filled, because each row takes its mark from these vectors.
  WinExtra::RubriquesChoisies().clear();
  WinExtra::DisciplinesChoisies().clear();
  WinExtra::SitesChoisis().clear();
  const bool professeurs = genre_ == TGenreRessource::Professeur;
  const bool familles =
      professeurs && WinFamille::NombreDeFamillesDuGenre(WinFamille::FamProfesseur) > 0;
  // A single discipline would leave nothing to choose between, so the panel needs at least two,
  // whereas one family is enough for its own panel.
  const bool disciplines = professeurs && WinDiscipline::NombreDeDisciplines() > 1;
  const bool sites =
      genre_ == TGenreRessource::Salle && WinParametreEtablissementSites::SitesEnService();
  const int interieur = LargeurPanneau - 16;
  int x = 5;
  if (familles) {
    PanelFamilles = Creer<TXeSkinGroupBox>(c, "PanelFamilles", Traduire("FicExtRessourceFamilles"));
    PanelFamilles->setGeometry(x, 5, LargeurPanneau, hauteur);
    LChoixFamille = Libelle(PanelFamilles, "LChoixFamille", Traduire("FicExtRessourceChoixFamille"),
                            QRect(8, 20, interieur, 18));
    ComboBoxFamilles = new TXebsSkinComboBox(PanelFamilles);
    ComboBoxFamilles->setObjectName(QStringLiteral("ComboBoxFamilles"));
    ComboBoxFamilles->setGeometry(8, 40, interieur, 22);
    ComboBoxFamilles->SetDropDownCount(16);
    // The rows must stay in the rank order of the families of this genre, because
    // ComboBoxFamillesChange finds the family again from the row index alone.
    WinFamille::ParcourirFamillesDuGenre(
        WinFamille::FamProfesseur,
        [this] {
          ComboBoxFamilles->AjouterElement(WinFamille::Unite().Tampon()->Nom.str());
          return false;
        },
        true);
    // Done before OnChange is set, so that this starting value doesn't run the handler.
    ComboBoxFamilles->SetItemIndex(-1);
    ComboBoxFamilles->OnChange = [this](TXebsSkinComboBox&) { ComboBoxFamillesChange(); };
    LChoixRubriques =
        Libelle(PanelFamilles, "LChoixRubriques", Traduire("FicExtRessourceChoixRubriques"),
                QRect(8, 68, interieur, 18));
    // The 96 is the top of the list, 88, plus a margin of 8 under it. With a short grid the list
    // keeps at least 60 pixels, even if it then passes the bottom of its panel.
    ListeRubriques = ListeDeChoix(PanelFamilles, "ListeRubriques",
                                  QRect(8, 88, interieur, std::max(60, hauteur - 96)));
    connect(ListeRubriques, &QListWidget::itemClicked, this,
            &TFicheExtractionRessource::ListeRubriquesSurSelection);
    x += LargeurPanneau + 5;
  }
  // Disciplines are offered for teachers only and sites for rooms only, so both can't be true and
  // one panel serves for either.
  if (disciplines || sites) {
    PanelParametres = Creer<TXeSkinGroupBox>(
        c, "PanelParametres",
        Traduire(disciplines ? "FicExtRessourceDisciplines" : "FicExtRessourceSites"));
    PanelParametres->setGeometry(x, 5, LargeurPanneau, hauteur);
    LabelAvecParametres = Libelle(
        PanelParametres, "LabelAvecParametres",
        Traduire("FicExtRessourceActiverRecherche") + " " +
            Traduire(disciplines ? "FicExtRessourceParDisciplines" : "FicExtRessourceParSites") +
            " " + Traduire("FicExtRessourceEnLesCochant"),
        QRect(8, 20, interieur, 48));
    ListeParametres = ListeDeChoix(PanelParametres, "ListeParametres",
                                   QRect(8, 72, interieur, std::max(60, hauteur - 80)));
    connect(ListeParametres, &QListWidget::itemClicked, this,
            &TFicheExtractionRessource::ListeParametresSurSelection);
    RelisterParametres();
    x += LargeurPanneau + 5;
  }
  return x - 5;
}

// Fills the list from the disciplines for teachers and from the sites for any other genre.
// ListeParametres must exist already, and ConstruirePanneaux creates it only when one of the two
// is offered.
void TFicheExtractionRessource::RelisterParametres() {
  ListeParametres->clear();
  if (genre_ == TGenreRessource::Professeur) {
    WinDiscipline::Unite().Parcourir(WinDiscipline::IndexNom, [this] {
      const std::string nom = WinDiscipline::Unite().Tampon()->Nom.str();
      // The default discipline has no name.
      FicExtRessource::AjouterLigneChoix(
          ListeParametres, nom.empty() ? Traduire("FicExtRessourceAucune") : nom,
          WinDiscipline::Unite().NumeroCourant(), WinExtra::DisciplinesChoisies());
      return false;
    });
  } else {
    WinSite::ParcourirSites(WinSite::IndexNom, [this] {
      FicExtRessource::AjouterLigneChoix(ListeParametres, WinSite::Unite().Tampon()->Nom.str(),
                                         WinSite::Unite().NumeroCourant(),
                                         WinExtra::SitesChoisis());
      return false;
    });
  }
}

void TFicheExtractionRessource::RelisterRubriques() {
  ListeRubriques->clear();
  // Number 0 stands for no family chosen: the list stays empty.
  if (famille_ == 0) return;
  WinSousFamille::ParcourirSousFamillesDeFamille(famille_, [this] {
    FicExtRessource::AjouterLigneChoix(ListeRubriques, WinSousFamille::Unite().Tampon()->Nom.str(),
                                       WinSousFamille::Unite().NumeroCourant(),
                                       WinExtra::RubriquesChoisies());
    return false;
  });
}

void TFicheExtractionRessource::ComboBoxFamillesChange() {
  // Row 2 of the combo is the family of rank 3. The index is tested first, so that -1, no row,
  // never reaches the search. When the search succeeds the family becomes the current record, and
  // its number is read from there.
  const int i = ComboBoxFamilles->ItemIndex();
  famille_ = i >= 0 && WinFamille::AllerALaFamilleDuGenre(static_cast<std::uint32_t>(i) + 1,
                                                          WinFamille::FamProfesseur)
                 ? WinFamille::Unite().NumeroCourant()
                 : 0;
  // The choices belonged to the previous family. They have to go before the list is filled again,
  // or they would go on filtering without any row showing them.
  WinExtra::RubriquesChoisies().clear();
  RelisterRubriques();
}

void TFicheExtractionRessource::ListeRubriquesSurSelection(QListWidgetItem* ligne) {
  FicExtRessource::BasculerLigneChoix(ligne, WinExtra::RubriquesChoisies());
}

void TFicheExtractionRessource::ListeParametresSurSelection(QListWidgetItem* ligne) {
  // Must pick the same vector as RelisterParametres did for this genre, or the marks and the
  // criteria would no longer agree.
  FicExtRessource::BasculerLigneChoix(ligne, genre_ == TGenreRessource::Professeur
                                                 ? WinExtra::DisciplinesChoisies()
                                                 : WinExtra::SitesChoisis());
}

void TFicheExtractionRessource::BtnPinceauClick(TXeFlatBoutonImage* bouton) {
  // The button already has its new state here: up means the click released it, which leaves no
  // brush at all.
  if (!bouton->EstEnfonce()) {
    ChoisirPinceauNul();
    return;
  }
  WinExtra::EtatPinceau = bouton == BtnOccupe  ? WinExtra::EtatOccupe
                          : bouton == BtnLibre ? WinExtra::EtatLibre
                                               : WinExtra::EtatIndisponible;
}

// Giving up the brush also wipes what was painted, for both A and B. The vectors are filled with
// zeros rather than emptied, because the grid still indexes them by place and the next stroke
// needs their full size.
void TFicheExtractionRessource::ChoisirPinceauNul() {
  WinExtra::EtatPinceau = 0;
  std::fill(WinExtra::OccupationPeinte.A.begin(), WinExtra::OccupationPeinte.A.end(), 0u);
  std::fill(WinExtra::OccupationPeinte.B.begin(), WinExtra::OccupationPeinte.B.end(), 0u);
  GrilleExtractionRessource->update();
}

void TFicheExtractionRessource::BoutonPeriodeClick(TXeSkinRadioButton* bouton) {
  WinExtra::ChoixSemainesPinceau = static_cast<std::uint8_t>(bouton->Tag);
}

void TFicheExtractionRessource::CheckBoxDepuisListeCoursClick() {
  WinExtra::LimiterAuxExtraits = CheckBoxDepuisListeCours->Checked();
}

// Serves the three action buttons, which differ only by their Tag property. The criteria flags are
// worked out here from the lists: an empty list means no filter, not a filter that nothing passes.
void TFicheExtractionRessource::BtnExtraireClick(TXebsSkinButton* bouton) {
  // Keeps a second click from starting another extraction during the first. They aren't enabled
  // again, as the dialog ends with mrOk.
  for (auto* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->setEnabled(false);
  WinExtra::ModeExtraction = static_cast<std::uint8_t>(bouton->property("Tag").toInt());
  const bool professeurs = genre_ == TGenreRessource::Professeur;
  WinExtra::AvecRubriques = professeurs && !WinExtra::RubriquesChoisies().empty();
  WinExtra::AvecDisciplines = professeurs && !WinExtra::DisciplinesChoisies().empty();
  WinExtra::AvecSites = genre_ == TGenreRessource::Salle && !WinExtra::SitesChoisis().empty();
  // The sub-families are read in the current family: the one chosen, even
  // if something moved the position since.
  if (WinExtra::AvecRubriques) WinFamille::Unite().AllerA(famille_);
  // The extraction receives only the genre, so the mode, the flags and the current family must all
  // be in place before this call.
  Patience::ExecuterEnPatientant(Traduire("FicExtRessourceExtractionEnCours"),
                                 [this] { WinExtra::ExtraireRessourcesSelonOccupation(genre_); });
  SetModalResult(mrOk);
}

void TFicheExtractionRessource::BtnAnnulerClick() { SetModalResult(mrCancel); }

void TFicheExtractionRessource::closeEvent(QCloseEvent* e) {
  // Not while a cell entry elsewhere is in progress.
  if (Saisies::SaisieEnCours()) {
    // Ignoring the event keeps the window open, and the base class doesn't see it.
    e->ignore();
    return;
  }
  TXeSkinFormArrondie::closeEvent(e);
}

namespace FicExtRessource {

// A row of a list of choices: its text, its record, its mark.
void AjouterLigneChoix(QListWidget* liste, const std::string& texte, std::uint32_t numero,
                       const std::vector<std::uint32_t>& choisis) {
  // The record number travels in the item's user data, where BasculerLigneChoix reads it back. The
  // list takes ownership of the item when it is added.
  auto* ligne = new QListWidgetItem(IconeCoche(EstChoisi(choisis, numero)), VersQString(texte));
  ligne->setData(Qt::UserRole, static_cast<qulonglong>(numero));
  liste->addItem(ligne);
}

// A row clicked: its record chosen, or no longer.
void BasculerLigneChoix(QListWidgetItem* ligne, std::vector<std::uint32_t>& choisis) {
  // Toggles one record and redraws its mark to match. With {4, 9} chosen, a click on 9 leaves {4}
  // and another gives {4, 9} again. A number is added only when absent, so toggling makes no
  // duplicates.
  if (!ligne) return;
  const auto numero = static_cast<std::uint32_t>(ligne->data(Qt::UserRole).toULongLong());
  const auto i = std::find(choisis.begin(), choisis.end(), numero);
  const bool choisie = i == choisis.end();
  if (choisie)
    choisis.push_back(numero);
  else
    choisis.erase(i);
  ligne->setIcon(IconeCoche(choisie));
}

// Draws the day and hour titles, then lets the caller fill each cell, then draws the lines. The
// lines come last because the fills cover whole cells and would hide them. The painter is left
// with the gray pen.
void DessinerGrilleSemaine(QPainter& p, const TGeometrieGrille& g,
                           const std::function<void(int colonne, int ligne, const QRect& r)>& remplir) {
  const auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  p.setPen(Qt::black);
  for (int c = 0; c < g.Jours; ++c) {
    std::string jour;
    // The name is asked through the first place of the day: with 10 places a day, column 2 asks
    // for place 20.
    WinJoursOuvres::NomDuJourDeLaPlace(c * g.PlacesParJour, 0, jour);
    p.drawText(QRect(g.TitreVertical + c * g.LargeurCellule, 0, g.LargeurCellule, g.TitreHorizontal),
               Qt::AlignCenter, VersQString(jour));
  }
  for (int l = 0; l < g.PlacesParJour; ++l) {
    const auto k = static_cast<std::size_t>(l);
    // A row with no entry in Horaires1 gets an empty title instead of a read past the end.
    const std::string heure = k < donnees.Horaires1.size() ? donnees.Horaires1[k].Heure.str() : "";
    p.drawText(QRect(0, g.TitreHorizontal + l * g.HauteurCellule, g.TitreVertical - 4, g.HauteurCellule),
               Qt::AlignRight | Qt::AlignVCenter, VersQString(heure));
  }
  for (int c = 0; c < g.Jours; ++c)
    for (int l = 0; l < g.PlacesParJour; ++l)
      remplir(c, l,
              QRect(g.TitreVertical + c * g.LargeurCellule, g.TitreHorizontal + l * g.HauteurCellule,
                    g.LargeurCellule, g.HauteurCellule));
  p.setPen(VersQColor(clGray));
  const int droite = g.TitreVertical + g.Jours * g.LargeurCellule;
  const int bas = g.TitreHorizontal + g.PlacesParJour * g.HauteurCellule;
  // One line more than there are days, to close the right side: 5 days need 6 lines. The rows
  // below follow the same rule.
  for (int c = 0; c <= g.Jours; ++c)
    p.drawLine(g.TitreVertical + c * g.LargeurCellule, g.TitreHorizontal,
               g.TitreVertical + c * g.LargeurCellule, bas);
  for (int l = 0; l <= g.PlacesParJour; ++l)
    p.drawLine(g.TitreVertical, g.TitreHorizontal + l * g.HauteurCellule, droite,
               g.TitreHorizontal + l * g.HauteurCellule);
}

void DessinerTitreAjout(TZemCustomList& l, const QRect& r, const std::string& titre) {
  TCanevas& c = l.Canvas();
  // The two colours are kept and put back, because the canvas belongs to the list and is used for
  // more than this title.
  const TColor p = c.CouleurPinceau, t = c.CouleurPolice;
  // An 11 pixel square centred in the row: a height of 18 leaves 3 pixels above it.
  const QRect plus(r.left() + 2, r.top() + (r.height() - 11) / 2, 11, 11);
  c.CouleurPinceau = static_cast<TColor>(0x008000);
  c.RemplirRect(plus);
  c.CouleurPolice = clWhite;
  c.EcrireTexte(plus, "+", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  c.CouleurPinceau = p;
  c.CouleurPolice = t;
  // Written after the colours are restored, so the title takes the list's font colour and not the
  // white of the plus sign. The shift of 15 clears the square, which ends 13 pixels from the left.
  c.EcrireTexteCelluleSansFond(r.adjusted(15, 0, 0, 0), 3, 2, titre, 0);
}

// Creates the four buttons from right to left, so the order of the calls is the reverse of the
// order on screen. Each takes 80 pixels and a gap of 5: with a client width of 420 they start at
// 335, 250, 165 and 80, Annuler being the leftmost. The texts for the prefix must have been
// registered with the four suffixes.
TBoutonsExtraction CreerBoutonsExtraction(QWidget* parent, int largeurClient, int y,
                                          const std::string& prefixe,
                                          const std::function<void(TXebsSkinButton*)>& surAction,
                                          const std::function<void()>& surAnnuler) {
  int droite = largeurClient;
  const auto bouton = [&](const char* nom, const char* suffixe, int tag) {
    auto* b = Creer<TXebsSkinButton>(parent, nom, Traduire(prefixe + suffixe));
    // Read back under the same name by the action handler as the extraction mode; Annuler has -1
    // and isn't connected to that handler.
    b->setProperty("Tag", tag);
    droite -= 85;
    b->setGeometry(droite, y, 80, 25);
    return b;
  };
  TBoutonsExtraction r{};
  r.Extraire = bouton("BtnExtraire", "Extraire", WinExtra::ModeExtraire);
  r.Enlever = bouton("BtnEnlever", "Enlever", WinExtra::ModeEnlever);
  r.Ajouter = bouton("BtnAjouter", "Ajouter", WinExtra::ModeAjouter);
  r.Annuler = bouton("BtnAnnuler", "Annuler", -1);
  r.Annuler->Cancel = true;
  r.Annuler->ModalResult = mrCancel;
  // The callbacks are captured by copy, since the references given to this function may be gone by
  // the time of a click. With the button as context, the connection ends when the button is
  // destroyed.
  for (TXebsSkinButton* b : {r.Extraire, r.Enlever, r.Ajouter})
    QObject::connect(b, &QAbstractButton::clicked, b, [surAction, b] { surAction(b); });
  QObject::connect(r.Annuler, &QAbstractButton::clicked, r.Annuler, [surAnnuler] { surAnnuler(); });
  return r;
}

TGenreRessource GenreDeListe(std::uint8_t genreListe) { return WinExtra::GenreDeListe(genreListe); }

// Does nothing when the current list isn't one of resources. The dialog is a local object, so the
// shared brush and weeks are back as they were as soon as this function returns, whichever button
// closed it.
void OuvrirExtractionRessources() {
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  if (GenreDeListe(genreListe) == TGenreRessource::Aucun) return;
  TFicheExtractionRessource fiche(FenetreDeRattachement(), genreListe);
  fiche.ShowModal();
}

// The dialog looks up its captions by key while it is being built, so the texts have to be
// registered before it is opened.
void Initialiser() { Traduction::AjouterTextes(TextesFicExtRessource); }
void Finaliser() {}

}  // namespace FicExtRessource

}  // namespace zem
