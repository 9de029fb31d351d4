/*
 * Builds and runs the modal window that creates a course or merges the selected ones. Ouvrir
 * resets the shared selection held by WinCreationCours, fills it from the lists' selection or from
 * the courses to merge, then shows the window. The six resource lists, the period lists and the
 * availability grid keep no copy of that selection: a user action changes it, and the widgets are
 * then refreshed from it. BtnValiderClick gathers the remaining choices, has the courses made,
 * selects them and refreshes the grids. The resource choosers are reached through the
 * FicCreat::Services hooks, which start empty.
 */
#include "ui/courses/FicCreat.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/FicAidePlacementCours.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCreation.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/extraction/FicExtRessource.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace W = WinCreationCours;
namespace R = WinRubri;
using Traduction::Traduire;

// Keys and default French texts, registered by Initialiser. The rest of the code asks for a text
// by its exact key, so a key such as FicCreateCalendrier, spelt with an extra e, has to change
// here and in RemplirPeriodes together.
const Traduction::TTexte TextesFicCreat[] = {
    {"FicCreatCreationDesCours", "Création de cours"},
    {"FicCreatFusionnerDesCours", "Fusion des cours sélectionnés"},
    {"FicCreatCreer", "Créer"},
    {"FicCreatFusionner", "Fusionner"},
    {"FicCreatAnnuler", "Annuler"},
    {"FicCreatInterclasses", "Avec interclasses"},
    {"FicCreatInterclassesHint", "Le cours se place en tenant compte des interclasses"},
    {"FicCreatCaracteristiques", "Caractéristiques"},
    {"FicCreatRessourcesDuCours", "Ressources du cours"},
    {"FicCreatProprietesDePlacement", "Propriétés de placement"},
    {"FicCreatPlaceFixe", "Place fixe"},
    {"FicCreatPlaceVariable", "Place variable"},
    {"FicCreatPeriodeDuCours", "Période du cours"},
    {"FicCreatDisponibilite", "Disponibilités du cours"},
    {"FicCreatDuree", "Durée"},
    {"FicCreatFrequence", "Fréquence"},
    {"FicCreatSites", "Site"},
    {"FicCreatNombreExemplaires", "Nombre d'exemplaires"},
    {"FicCreatAucun", "Aucun"},
    {"FicCreatAucune", "Aucune"},
    {"FicCreatMatieres", "Matière"},
    {"FicCreatProfesseurs", "Professeurs"},
    {"FicCreatGroupes", "Groupes"},
    {"FicCreatClasses", "Classes"},
    {"FicCreatParties", "Parties de classe"},
    {"FicCreatSalles", "Salles"},
    {"FicCreatCoursAPlacerEnSemaine", "cours à placer en semaine"},
    {"FicCreateCalendrier", "Calendrier"},
    {"FicCreatIndisponible", "Indisponible"},
    {"FicCreatOptionnel", "Indisponible si possible"},
    {"FicCreatVoeu", "Souhaité"},
    {"FicCreatCreationImpossible",
     "Aucun des groupes sélectionnés n'a de composante : un cours ne peut être créé que sur des "
     "groupes composés de classes ou de parties de classe."},
    {"FicCreatCoursNonVisible",
     "Le cours créé n'apparaît pas dans la période affichée. Voulez-vous afficher toute l'année ?"},
};

// Title keys in category order: list i (1 to 6) shows category i - 1 and takes its title from
// entry i - 1. Reordering this table alone would put titles over the wrong resources.
const char* const TitresListes[6] = {"FicCreatMatieres", "FicCreatProfesseurs", "FicCreatGroupes",
                                     "FicCreatClasses",  "FicCreatParties",     "FicCreatSalles"};

// The parent owns the control made, so the callers keep plain pointers and free nothing. The
// object name equals the member's name.
template <typename T>
T* Nouveau(QWidget* parent, const char* nom) {
  auto* c = new T(parent);
  c->setObjectName(QLatin1String(nom));
  return c;
}
// Same, for a control that has SetCaption; cle is a translation key, not the text itself.
template <typename T>
T* Nouveau(QWidget* parent, const char* nom, const char* cle) {
  T* c = Nouveau<T>(parent, nom);
  c->SetCaption(Traduire(cle));
  return c;
}

// No layout manages these labels, so the label is sized to its text here. The caller may still
// hide it through the returned pointer.
QLabel* Etiquette(QWidget* parent, const char* cle, int x, int y) {
  auto* l = new QLabel(VersQString(Traduire(cle) + " :"), parent);
  l->move(x, y);
  l->adjustSize();
  return l;
}

// The nodes of a category, its empty header left out.
std::vector<const TNoeudSelection*> NoeudsDe(std::uint8_t categorie) {
  // The pointers returned still belong to the selection's chain: use them at once and fetch them
  // again after a change to the selection.
  std::vector<const TNoeudSelection*> r;
  // The first node met of the category is taken to be its header, whatever it holds, so a real
  // node placed before the header would be lost from the lists.
  bool entete = true;
  for (const TNoeudSelection* n = W::Selection().Noeuds.get(); n; n = n->Suivant.get()) {
    if (n->Categorie != categorie) continue;
    if (entete) {
      entete = false;
      continue;
    }
    r.push_back(n);
  }
  return r;
}

// The text of a node as its list shows it. For a subject, the code is cut to 6 chars and the whole
// to 39: a full code and the separator take 9, which leaves 30 for the name. mesure and largeur
// let the modality be fitted to the cell's width; by default no measuring function is given.
std::string TexteNoeud(const TNoeudSelection& n, const std::function<int(const std::string&)>& mesure = nullptr,
                       int largeur = 0) {
  if (n.Categorie == R::CategorieMatiere) {
    const auto m = static_cast<std::uint32_t>(n.Numero);
    std::string code = WinMatiere::CodeMatiere(m).substr(0, 6);
    std::string texte = code + " - " + WinMatiere::LibelleMatiere(m);
    // The election modality after the name, the name cut to fit.
    return R::TexteAvecModalite(texte.substr(0, 39), n.SousCle, mesure, largeur);
  }
  std::string texte = WinAffRessource::NomRessource(R::GenreDeCategorie(n.Categorie),
                                                    static_cast<std::uint32_t>(n.Numero), 0, 2);
  // The count is shown for rooms alone, and from two up: a count of 3 adds " (3)", a count of 1
  // adds nothing.
  if (n.Compte > 1 && n.Categorie == R::CategorieSalle) {
    texte += " (";
    texte += std::to_string(n.Compte);
    texte += ")";
  }
  return texte;
}

// Red is in the low byte, the reverse of Qt's own packed RGB: 0xFF8000 gives red 0, green 128,
// blue 255.
QColor CouleurDe(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// The colour of a half cell by the flag that gives it.
QColor CouleurDrapeau(std::uint32_t drapeau, const QColor& fond) {
  // Expects the one flag already picked by DrapeauCouleur. A raw cell value with several flags set
  // would match no case and take the background.
  switch (drapeau) {
    case W::NonConcerne:
      return QColor(200, 200, 200);
    case W::Indisponible:
      return QColor(255, 0, 0);
    case W::IndisponibleSouple:
      return QColor(255, 160, 0);
    case W::Voeu:
      return QColor(0, 128, 0);
    default:
      return fond;
  }
}

TFicheCreation* ficheOuverte = nullptr;

}  // namespace

// ---- The grid

TGrilleCreation::TGrilleCreation(QWidget* parent, int jours, int placesParJour)
    : QWidget(parent), Fond(Qt::white), jours_(jours), placesParJour_(placesParJour) {
  // The size is fixed from the cell counts, so a mouse position converts to a cell by plain
  // division, with no scaling.
  setFixedSize(TitreVertical + jours_ * LargeurCellule + 1,
               TitreHorizontal + placesParJour_ * HauteurCellule + 1);
  // Without tracking, Qt sends move events only while a button is held, which is what the drag
  // painting needs.
  setMouseTracking(false);
}

// True when the point is on a cell. The title bands are ruled out before dividing, since integer
// division rounds toward zero and a point just left of the cells would pass for column 0. On
// false, colonne and ligne may hold values outside the grid and must not be used.
bool TGrilleCreation::CelluleEn(QPoint point, int& colonne, int& ligne) const {
  if (point.x() < TitreVertical || point.y() < TitreHorizontal) return false;
  colonne = (point.x() - TitreVertical) / LargeurCellule;
  ligne = (point.y() - TitreHorizontal) / HauteurCellule;
  return colonne < jours_ && ligne < placesParJour_;
}

QRect TGrilleCreation::RectangleCellule(int colonne, int ligne) const {
  return QRect(TitreVertical + colonne * LargeurCellule, TitreHorizontal + ligne * HauteurCellule,
               LargeurCellule, HauteurCellule);
}

// Draws straight from the selection's availabilities, so after a change to them a call to update()
// is enough.
void TGrilleCreation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const TOccupation& o = W::Selection().Disponibilites;
  FicExtRessource::DessinerGrilleSemaine(
      p, {jours_, placesParJour_, LargeurCellule, HauteurCellule, TitreHorizontal, TitreVertical},
      [&](int c, int l, const QRect& r) {
        // Cells are stored day after day: with 10 places per day, day 2 and place 3 (both from 0)
        // are at index 23.
        const auto i = static_cast<std::size_t>(c * placesParJour_ + l);
        const int milieu = r.width() / 2;
        // A cell past the end of either vector reads as 0, with no flag set, so a selection whose
        // vectors are still empty can be drawn.
        const std::uint32_t a = i < o.A.size() ? o.A[i] : 0, b = i < o.B.size() ? o.B[i] : 0;
        // The left half shows A and the right half B. With an odd width the spare pixel goes to
        // the right: 25 gives 12 and 13, leaving no gap.
        const QRect gauche(r.x(), r.y(), milieu, r.height());
        const QRect droite(r.x() + milieu, r.y(), r.width() - milieu, r.height());
        for (const auto& [moitie, cellule] : {std::pair{gauche, a}, std::pair{droite, b}}) {
          p.fillRect(moitie, CouleurDrapeau(W::DrapeauCouleur(cellule), Fond));
          if (!(cellule & W::Hachure)) continue;
          // The clip and the pen are set for this half alone; restoring the painter keeps them
          // from affecting the next half drawn.
          p.save();
          p.setClipRect(moitie);
          p.setPen(Qt::black);
          // The strokes rise to the right at 45 degrees. They start one height before the left
          // edge so that the upper left corner is hatched too; the clip cuts what falls outside.
          for (int x = moitie.left() - moitie.height(); x < moitie.right(); x += 7)
            p.drawLine(x, moitie.bottom(), x + moitie.height(), moitie.top());
          p.restore();
        }
      });
}

// A left press on a cell starts a stroke with the current brush; a press on the title bands or
// with another button starts none, and the moves that follow are then ignored.
void TGrilleCreation::mousePressEvent(QMouseEvent* e) {
  int c = 0, l = 0;
  if (e->button() != Qt::LeftButton || !CelluleEn(e->pos(), c, l)) return;
  peinture_.Commencer(c, l, Pinceau);
  update();
}

void TGrilleCreation::mouseMoveEvent(QMouseEvent* e) {
  if (!peinture_.EnCours()) return;
  // Clamping before the division makes a drag over the title bands count as the first column or
  // row instead of giving a negative cell.
  const int c = std::max(0, (e->pos().x() - TitreVertical)) / LargeurCellule;
  const int l = std::max(0, (e->pos().y() - TitreHorizontal)) / HauteurCellule;
  // Repaints only when the stroke reports a change, not at each mouse move.
  if (peinture_.Deplacer(c, l)) update();
}

void TGrilleCreation::mouseReleaseEvent(QMouseEvent*) { peinture_.Terminer(); }

// ---- The window

TFicheCreation::TFicheCreation(QWidget* owner, bool fusion)
    : TXeSkinFormArrondie(owner), fusion_(fusion), contexteSauve_(WinRubri::ContexteRecherche) {
  setObjectName(QStringLiteral("FicheCreation"));
  SetXeSkinData(Habillage(1));
  // While it is open the resource choices are the free-resource chooser's
  // for the course being created.
  WinRubri::ContexteRecherche = WinRubri::ContexteCreationCours;
  Construire();
}

// Puts back the context saved in the constructor's initialiser list, before it was replaced. As
// Ouvrir holds the window as a local variable, this happens as soon as Ouvrir returns.
TFicheCreation::~TFicheCreation() { WinRubri::ContexteRecherche = contexteSauve_; }

// Places the controls in columns from left to right, x being the left edge of the next one. The
// controls are made before the first refresh at the end, which reads several of them.
void TFicheCreation::Construire() {
  QWidget* c = Client();
  SetCaption(Traduire(fusion_ ? "FicCreatFusionnerDesCours" : "FicCreatCreationDesCours"));
  const auto& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const bool avecPeriodes = WinPeriode::NombreDePeriodes() > 1;
  calendriers_ = WinCalendrier::CalendriersParRang();

  // Left: placement properties and periods.
  int x = 5;
  // With a single period there is nothing to choose: the whole left column is left out and the
  // next one starts at x = 5 instead of 210.
  if (avecPeriodes) {
    PanelProprietesPlacement = Nouveau<TXeSkinGroupBox>(c, "PanelProprietesPlacement",
                                                        "FicCreatProprietesDePlacement");
    PanelProprietesPlacement->setGeometry(x, 5, 200, 70);
    RadioButtonPlaceFixe = Nouveau<TXeSkinRadioButton>(PanelProprietesPlacement,
                                                       "RadioButtonPlaceFixe", "FicCreatPlaceFixe");
    RadioButtonPlaceFixe->setGeometry(10, 20, 180, 20);
    RadioButtonPlaceVariable = Nouveau<TXeSkinRadioButton>(
        PanelProprietesPlacement, "RadioButtonPlaceVariable", "FicCreatPlaceVariable");
    RadioButtonPlaceVariable->setGeometry(10, 44, 180, 20);
    RadioButtonPlaceFixe->SetCheckedSansNotification(true);
    // What a fixed and a variable place mean, on demand.
    BoutonInterrogationCoursFixe =
        Nouveau<TXebsSkinButton>(PanelProprietesPlacement, "BoutonInterrogationCoursFixe");
    BoutonInterrogationCoursFixe->SetCaption("?");
    BoutonInterrogationCoursFixe->setGeometry(170, 20, 22, 22);
    connect(BoutonInterrogationCoursFixe, &QAbstractButton::clicked, this,
            [] { FicAidePlacementCours::AfficherAide(); });
    PanelPeriodes =
        Nouveau<TXeSkinGroupBox>(c, "PanelPeriodes", "FicCreatPeriodeDuCours");
    PanelPeriodes->setGeometry(x, 80, 200, 420);
    ListePeriodesCalendrier1 = new QListWidget(PanelPeriodes);
    ListePeriodesCalendrier1->setObjectName(QStringLiteral("ListePeriodesCalendrier1"));
    ListePeriodesCalendrier2 = new QListWidget(PanelPeriodes);
    ListePeriodesCalendrier2->setObjectName(QStringLiteral("ListePeriodesCalendrier2"));
    // A single calendar gets a list 390 high. Two share the space at 190 each: the first ends at
    // 210 and the second starts at 216.
    const bool deux = calendriers_.size() > 1;
    ListePeriodesCalendrier1->setGeometry(8, 20, 184, deux ? 190 : 390);
    ListePeriodesCalendrier2->setGeometry(8, 216, 184, 190);
    ListePeriodesCalendrier2->setVisible(deux);
    // Both lists use the same handler, which tells the calendar from the list it is given.
    for (QListWidget* l : {ListePeriodesCalendrier1, ListePeriodesCalendrier2})
      connect(l, &QListWidget::itemPressed, this,
              [this, l](QListWidgetItem* i) { CliquerPeriode(l, i); });
    x += 205;
  } else {
    // The other methods test these pointers for null to know that the period column is absent, so
    // they must be cleared here.
    PanelProprietesPlacement = PanelPeriodes = nullptr;
    RadioButtonPlaceFixe = RadioButtonPlaceVariable = nullptr;
    BoutonInterrogationCoursFixe = nullptr;
    ListePeriodesCalendrier1 = ListePeriodesCalendrier2 = nullptr;
  }

  // Characteristics: duration, frequency, site.
  PanelDureeFrequence =
      Nouveau<TXeSkinGroupBox>(c, "PanelDureeFrequence", "FicCreatCaracteristiques");
  const bool sites = WinParametreEtablissementSites::SitesEnService();
  PanelDureeFrequence->setGeometry(x, 5, 330, sites ? 110 : 80);
  Etiquette(PanelDureeFrequence, "FicCreatDuree", 10, 24);
  ComboBoxDuree = Nouveau<TXebsSkinComboBox>(PanelDureeFrequence, "ComboBoxDuree");
  ComboBoxDuree->setGeometry(100, 20, 90, 22);
  // Item k - 1 stands for k places, and BtnValiderClick relies on it by reading the index plus
  // one. DureeEnTexte is given 2 for each place. The lower bound keeps at least one item in the
  // box.
  for (int k = 1; k <= std::max(1, g.PlacesParJour); ++k)
    ComboBoxDuree->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * k), false));
  // The first choice is a course of one hour: with 2 places per hour, index 1 is chosen. The bound
  // covers a setting of 0.
  ComboBoxDuree->SetItemIndex(std::max(0, WinPreference::InfosBaseCourante().PlacesParHeure - 1));
  Etiquette(PanelDureeFrequence, "FicCreatFrequence", 10, 52);
  ComboBoxFrequence = Nouveau<TXebsSkinComboBox>(PanelDureeFrequence, "ComboBoxFrequence");
  ComboBoxFrequence->setGeometry(100, 48, 220, 22);
  // The items follow the order of FrequencesDesItems, and ComboBoxFrequenceChange uses the item's
  // index in that same table. Adding or sorting items here alone would choose the wrong frequency.
  for (std::uint8_t semaine : W::FrequencesDesItems) {
    const std::string libelle = WinFrequence::LibellesSemaine[semaine];
    ComboBoxFrequence->AjouterElement(libelle + " - " + Traduire("FicCreatCoursAPlacerEnSemaine") +
                                      " " + libelle);
  }
  ComboBoxFrequence->SetItemIndex(0);
  ComboBoxFrequence->OnChange = [this](TXebsSkinComboBox&) { ComboBoxFrequenceChange(); };
  // Made even when sites are not in service, then hidden, so that BtnValiderClick can test its
  // visibility without a null check.
  ComboBoxSite = Nouveau<TXebsSkinComboBox>(PanelDureeFrequence, "ComboBoxSite");
  ComboBoxSite->setVisible(sites);
  if (sites) {
    Etiquette(PanelDureeFrequence, "FicCreatSites", 10, 82);
    ComboBoxSite->setGeometry(100, 78, 220, 22);
    ComboBoxSite->AjouterElement(Traduire("FicCreatAucun"));
    // sites_ runs parallel to the items: entry 0 is the "none" item with number 0, and the loop
    // below adds to both at each site.
    sites_.push_back(0);
    WinSite::Unite().Parcourir(WinSite::IndexNom, [this] {
      ComboBoxSite->AjouterElement(WinSite::Unite().Tampon()->Nom.str());
      sites_.push_back(WinSite::Unite().NumeroCourant());
      return false;
    });
    ComboBoxSite->SetItemIndex(0);
  }
  // The resources box fills what the characteristics leave, down to 500. With sites that box ends
  // at 114, so this one starts at 119 and is 381 high; without, it starts at 89 and is 411 high.
  const int yRessources = PanelDureeFrequence->geometry().bottom() + 5;

  // The resources: six lists.
  PanelFicheCreation =
      Nouveau<TXeSkinGroupBox>(c, "PanelFicheCreation", "FicCreatRessourcesDuCours");
  PanelFicheCreation->setGeometry(x, yRessources, 330, 500 - yRessources);
  MultiListesCreation = new TXeMultiListes(PanelFicheCreation);
  MultiListesCreation->setObjectName(QStringLiteral("MultiListesCreation"));
  MultiListesCreation->SetXeSkinData(Habillage(1));
  MultiListesCreation->SetNombreListes(6);
  MultiListesCreation->setGeometry(8, 20, 314, PanelFicheCreation->height() - 28);
  TXeMultiListes& m = *MultiListesCreation;
  // One column serves the six lists; its callbacks find out which list is calling through
  // IndiceListe. Capturing m is valid after this method returns, because it refers to the control
  // itself and not to a local variable.
  m.AjouterColonne(
      "1", 314 - TXeMultiListes::LargeurAscenseur() - 4, nullptr,
      [&m](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        const int i = m.IndiceListe(&l);
        if (i >= 1 && i <= 6) FicExtRessource::DessinerTitreAjout(l, r, Traduire(TitresListes[i - 1]));
      },
      [&m](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int i = m.IndiceListe(&l);
        // The nodes are read again at each cell drawn, so no cached copy can differ from the
        // selection.
        const auto noeuds = NoeudsDe(static_cast<std::uint8_t>(i - 1));
        const int rang = ligne - l.FixedRows();
        // The list may ask for a row that has no node; such a row is left without text.
        if (rang < 0 || rang >= static_cast<int>(noeuds.size())) return;
        // The font belongs to the list's canvas and is put back after the text, or the bold would
        // carry over to what is drawn next.
        const QFont avant = l.Canvas().Police;
        l.Canvas().Police.setBold(true);
        TCanevas& canevas = l.Canvas();
        canevas.EcrireTexteCellule(
            r, 5, 2,
            TexteNoeud(*noeuds[static_cast<std::size_t>(rang)],
                       [&canevas](const std::string& t) { return canevas.LargeurTexte(t); }, r.width() - 3),
            0);
        l.Canvas().Police = avant;
      },
      [this](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        // The header row is taken off the row number: EditerListe counts from 0 at the first node.
        EditerListe(MultiListesCreation->IndiceListe(&l), ligne - l.FixedRows());
      });
  for (int i = 1; i <= 6; ++i) {
    TXeSkinListe& l = *m.Liste(i);
    l.SetDefaultRowHeight(16);
    TZemOptions o = l.GetZemOptions();
    o.Inclure(AvecCreation);
    o.Inclure(AvecSuppression);
    l.SetZemOptions(o);
    l.SetFixedRows(1);
    l.SetEditable(true);
  }
  m.SurSuppression = [this](TZemCustomList& l) { SupprimerLigne(MultiListesCreation->IndiceListe(&l)); };
  x += 335;

  // The availability grid and its brushes.
  GroupBoxDisponibilite =
      Nouveau<TXeSkinGroupBox>(c, "GroupBoxDisponibilite", "FicCreatDisponibilite");
  GrilleCreation = new TGrilleCreation(GroupBoxDisponibilite, g.NombreJours, g.PlacesParJour);
  GrilleCreation->setObjectName(QStringLiteral("GrilleCreation"));
  GrilleCreation->move(8, 52);
  // The background shows in the halves whose flag has no colour of its own; a merge and a creation
  // use different ones.
  GrilleCreation->Fond = fusion_ ? palette().button().color() : QColor(224, 224, 224);
  int xb = 8;
  // Makes a brush button with its label and moves xb past both: a label 60 wide takes xb from 8 to
  // 116. The label has to be sized before its width is read. The mode is the code that
  // ChoisirPinceau takes.
  const auto pinceau = [&](const char* nom, const char* image, const char* cle, std::uint8_t mode) {
    auto* b = Nouveau<TXeFlatBoutonImage>(GroupBoxDisponibilite, nom);
    b->SetGroupIndex(1);
    b->ChargerGlyphe(image);
    b->setGeometry(xb, 22, 24, 24);
    auto* l = new QLabel(VersQString(Traduire(cle)), GroupBoxDisponibilite);
    l->adjustSize();
    l->move(xb + 28, 26);
    xb += 28 + l->width() + 20;
    connect(b, &QAbstractButton::clicked, this, [this, mode] { ChoisirPinceau(mode); });
    return b;
  };
  BtnIndisponibilites = pinceau("BtnIndisponibilites", "PinceauRouge", "FicCreatIndisponible", 2);
  BtnOptionnelles = pinceau("BtnOptionnelles", "PinceauOrange", "FicCreatOptionnel", 1);
  BtnVoeux = pinceau("BtnVoeux", "PinceauVert", "FicCreatVoeu", 0);
  // The box is as wide as the wider of the grid and the row of brushes, so a grid of few days does
  // not cut off the labels.
  const int largeurGrille = std::max(GrilleCreation->width() + 16, xb);
  GroupBoxDisponibilite->setGeometry(x, 5, largeurGrille, GrilleCreation->height() + 62);
  // Must come after the grid and the three buttons are made, as it touches all four.
  ChoisirPinceau(2);

  int y = GroupBoxDisponibilite->geometry().bottom() + 8;
  CheckBoxInterClasse = Nouveau<TXeSkinCheckBox>(c, "CheckBoxInterClasse", "FicCreatInterclasses");
  CheckBoxInterClasse->setGeometry(x + 8, y, 250, 20);
  CheckBoxInterClasse->setToolTip(VersQString(Traduire("FicCreatInterclassesHint")));
  CheckBoxInterClasse->SetCheckedSansNotification(W::RecreationParDefaut);
  connect(CheckBoxInterClasse, &QAbstractButton::clicked, this, [this] { CheckBoxInterClasseClick(); });
  y += 28;
  // A merge gives a single course, so the number of copies is hidden and BtnValiderClick counts 1.
  Etiquette(c, "FicCreatNombreExemplaires", x + 8, y + 3)->setVisible(!fusion_);
  ComboBoxExemplaire = Nouveau<TXebsSkinComboBox>(c, "ComboBoxExemplaire");
  ComboBoxExemplaire->setGeometry(x + 180, y, 60, 22);
  for (int k = 1; k <= 10; ++k) ComboBoxExemplaire->AjouterElement(std::to_string(k));
  ComboBoxExemplaire->SetItemIndex(0);
  ComboBoxExemplaire->setVisible(!fusion_);

  const int largeur = x + largeurGrille + 5;
  // At least 505, so that the columns on the left, which end at 500, fit even when the grid is
  // short.
  const int hauteur = std::max(505, y + 70);
  BtnAnnuler = Nouveau<TXebsSkinButton>(c, "BtnAnnuler", "FicCreatAnnuler");
  BtnAnnuler->setGeometry(largeur - 90, hauteur - 32, 80, 25);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
  BtnValider = Nouveau<TXebsSkinButton>(c, "BtnValider", fusion_ ? "FicCreatFusionner" : "FicCreatCreer");
  BtnValider->setGeometry(largeur - 175, hauteur - 32, 80, 25);
  // Unlike the cancel button, this one has no ModalResult: the handler sets it itself once the
  // courses are made.
  connect(BtnValider, &QAbstractButton::clicked, this, [this] { BtnValiderClick(); });
  SetClientSize(largeur, hauteur);
  if (ListePeriodesCalendrier1) ActualiserPeriodes();
  // Has to stay at the end: it enables or disables BtnValider and repaints the grid, so both must
  // exist.
  ActualiserListes();
}

// mode is 2 for red, 1 for orange and 0 for green. The grid receives the matching flag, and the
// three buttons are set together so that one alone looks pressed.
void TFicheCreation::ChoisirPinceau(std::uint8_t mode) {
  GrilleCreation->Pinceau = W::DrapeauPinceau(mode);
  BtnIndisponibilites->SetEnfonce(mode == 2);
  BtnOptionnelles->SetEnfonce(mode == 1);
  BtnVoeux->SetEnfonce(mode == 0);
}

// The tick is kept as the default as soon as it is clicked, so the next window opens with it even
// if this one is cancelled.
void TFicheCreation::CheckBoxInterClasseClick() { W::RecreationParDefaut = CheckBoxInterClasse->Checked(); }

void TFicheCreation::ComboBoxFrequenceChange() {
  const int i = ComboBoxFrequence->ItemIndex();
  // Covers an index of -1, when no item is chosen, and keeps the table access within its first
  // four entries.
  if (i < 0 || i > 3) return;
  W::ChoisirFrequence(W::FrequencesDesItems[i]);
  GrilleCreation->update();
}

// To be called after a change to the resources or periods: it sets the row counts again, decides
// whether the course can be validated and repaints the grid.
void TFicheCreation::ActualiserListes() {
  for (int i = 1; i <= 6; ++i)
    MultiListesCreation->SetNombreLignes(
        i, static_cast<int>(NoeudsDe(static_cast<std::uint8_t>(i - 1)).size()));
  MultiListesCreation->InvaliderListes();
  BtnValider->setEnabled(W::PeutValider());
  GrilleCreation->update();
}

// Makes one list again from nothing. The items are given the list as parent, which adds them to it
// and makes it their owner.
void TFicheCreation::RemplirPeriodes(QListWidget* liste, std::uint32_t calendrier) {
  liste->clear();
  auto* titre = new QListWidgetItem(VersQString(Traduire("FicCreateCalendrier") + " " +
                                                WinCalendrier::LibelleCalendrier(calendrier)),
                                    liste);
  // The number 0 marks the calendar's title row; CliquerPeriode tells it from a period that way.
  titre->setData(Qt::UserRole, 0);
  QFont f = titre->font();
  f.setBold(true);
  titre->setFont(f);
  // Ticks appear only under the calendar of the course being created. The other calendar's rows
  // stay unticked, even for a period number that is among those chosen.
  const bool courant = calendrier == W::CalendrierCreation;
  titre->setCheckState(courant && W::AnneeCompleteChoisie() ? Qt::Checked : Qt::Unchecked);
  WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        // The walk places the unit on one period at a time, and p reads that current record. What
        // the item needs is therefore taken before the callback returns.
        const TPeriode& p = *WinPeriode::Unite().Tampon();
        const std::uint32_t n = WinPeriode::Unite().NumeroCourant();
        // The whole year gets no row of its own: the title row stands for it and carries its tick.
        if (n == WinPeriode::NumeroPeriodeAnneeComplete()) return false;
        auto* i = new QListWidgetItem(VersQString(p.Libelle.str()), liste);
        i->setData(Qt::UserRole, static_cast<qulonglong>(n));
        // The binary search needs PeriodesChoisies in ascending order; out of order, chosen
        // periods could show unticked.
        i->setCheckState(courant && std::binary_search(W::PeriodesChoisies().begin(),
                                                       W::PeriodesChoisies().end(), n)
                             ? Qt::Checked
                             : Qt::Unchecked);
        QPixmap carre(12, 12);
        carre.fill(CouleurDe(p.Couleur));
        i->setIcon(QIcon(carre));
        // A closed period is greyed but keeps its row and its tick.
        if (p.EstCloturee) i->setForeground(QColor(128, 128, 128));
        const std::string bulle = WinPeriode::TexteDebutPeriodeCourante("dd/mm/yyyy") + " - " +
                                  WinPeriode::TexteFinPeriodeCourante("dd/mm/yyyy");
        i->setToolTip(VersQString(p.Libelle.str() + " (" + bulle + ")"));
        return false;
      },
      true, true);
}

void TFicheCreation::ActualiserPeriodes() {
  if (!ListePeriodesCalendrier1) return;
  // With no calendar, a single ticked row names the whole year. It cannot be changed, since
  // CliquerPeriode returns at once in that case.
  if (calendriers_.empty()) {
    ListePeriodesCalendrier1->clear();
    auto* i = new QListWidgetItem(VersQString(WinPeriode::LibellePeriode(WinPeriode::NumeroPeriodeAnneeComplete())),
                                  ListePeriodesCalendrier1);
    i->setCheckState(Qt::Checked);
    return;
  }
  RemplirPeriodes(ListePeriodesCalendrier1, calendriers_[0]);
  if (calendriers_.size() > 1) RemplirPeriodes(ListePeriodesCalendrier2, calendriers_[1]);
}

void TFicheCreation::CliquerPeriode(QListWidget* liste, QListWidgetItem* ligne) {
  if (!ligne || calendriers_.empty()) return;
  const std::uint32_t calendrier =
      liste == ListePeriodesCalendrier2 && calendriers_.size() > 1 ? calendriers_[1] : calendriers_[0];
  // The number is read before the refresh, because ActualiserPeriodes clears the lists and
  // destroys the clicked item; ligne must not be used after that.
  const auto periode = static_cast<std::uint32_t>(ligne->data(Qt::UserRole).toULongLong());
  if (periode == 0)
    W::CliquerTitrePeriodes(calendrier);
  else
    W::CliquerPeriode(calendrier, periode);
  ActualiserPeriodes();
  ActualiserListes();
}

// Chooses resources for a row of a list (1 to 6). A row that holds a node has its resource
// replaced; any other row gives remplace = 0, which means an addition.
void TFicheCreation::EditerListe(int liste, int ligne) {
  if (liste < 1 || liste > 6) return;
  const auto categorie = static_cast<std::uint8_t>(liste - 1);
  const auto noeuds = NoeudsDe(categorie);
  const std::int32_t remplace =
      ligne >= 0 && ligne < static_cast<int>(noeuds.size()) ? noeuds[static_cast<std::size_t>(ligne)]->Numero : 0;
  // A course has one subject: the first chosen, with its election modality.
  if (categorie == R::CategorieMatiere) {
    // A hook that was not supplied makes the edit do nothing, instead of calling an empty
    // function.
    if (!FicCreat::Services.ChoisirMatieres) return;
    const auto choisies = FicCreat::Services.ChoisirMatieres();
    if (!choisies.empty()) W::ChoisirMatiere(choisies.front().first, remplace, choisies.front().second);
    ActualiserListes();
    return;
  }
  if (!FicCreat::Services.ChoisirCritere) return;
  const std::vector<std::uint32_t> choisis = FicCreat::Services.ChoisirCritere(categorie);
  for (std::uint32_t n : choisis) {
    // ChoisirRessource returns an empty string when it accepts, or else the key of the message to
    // show. A refusal skips that resource and the loop goes on with the next.
    const std::string refus = W::ChoisirRessource(R::GenreDeCategorie(categorie), n, 1,
                                                  choisis.size() == 1 ? remplace : 0);
    if (!refus.empty()) {
      VclDialogue::AfficherMessage(true, Traduire(refus), "", gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
      continue;
    }
  }
  // Teachers may settle the subject of a new course; in a merge this deduction is not made.
  if (categorie == R::CategorieProfesseur && !fusion_) W::DeduireMatiere();
  // Groups, classes and parts can change the calendar, so it is chosen again and the periods
  // redrawn before the lists. The test needs the three category codes to follow one another.
  if (categorie >= R::CategorieGroupe && categorie <= R::CategoriePartie) {
    W::ChoisirCalendrier();
    ActualiserPeriodes();
  }
  ActualiserListes();
}

void TFicheCreation::SupprimerLigne(int liste) {
  TXeSkinListe* l = MultiListesCreation->Liste(liste);
  if (!l || l->NombreLignesSelectionnees() == 0) return;
  const auto categorie = static_cast<std::uint8_t>(liste - 1);
  const auto noeuds = NoeudsDe(categorie);
  // Takes the first selected row and removes 1 for the header, which gives the node's rank from 0.
  // The test that follows rejects the header itself and rows without a node.
  const int rang = l->LigneSelectionnee(1) - 1;
  if (rang < 0 || rang >= static_cast<int>(noeuds.size())) return;
  W::SupprimerRessource(categorie, noeuds[static_cast<std::size_t>(rang)]->Numero);
  // The row count is about to change, so the selection is dropped first and cannot point at
  // another resource's row.
  l->ViderSelection();
  if (categorie >= R::CategorieGroupe && categorie <= R::CategoriePartie) {
    W::ChoisirCalendrier();
    ActualiserPeriodes();
  }
  ActualiserListes();
}

void TFicheCreation::BtnValiderClick() {
  if (!W::PeutValider()) return;
  // Disabled before the work starts, so that a second click cannot make the courses twice.
  BtnValider->setEnabled(false);
  W::TValidation v;
  v.Fusion = fusion_;
  // Items start at one place, so index 0 means a duration of 1; the copies below follow the same
  // rule.
  v.Duree = ComboBoxDuree->ItemIndex() + 1;
  v.Exemplaires = fusion_ ? 1 : ComboBoxExemplaire->ItemIndex() + 1;
  // Without the period column there is no such button, and the place is then fixed.
  v.PlaceVariable = RadioButtonPlaceVariable && RadioButtonPlaceVariable->Checked();
  const int site = ComboBoxSite->isVisible() ? ComboBoxSite->ItemIndex() : 0;
  // Item 0, no item and a hidden box all give site 0, meaning none.
  v.Site = site > 0 && static_cast<std::size_t>(site) < sites_.size() ? sites_[static_cast<std::size_t>(site)] : 0;
  if (fusion_) {
    v.Fusionnes = CoursFusionnes;
    // The merged courses are passed to the grids before Valider runs; the courses made are passed
    // after it, with the opposite flag.
    WinGrill::ActualiserListeCoursDansGrilles(v.Fusionnes, false);
  }
  CoursFaits = W::Valider(v);
  SetModalResult(mrOk);
  WinAffCours::SelectionnerCours(CoursFaits);
  // The test for an empty result comes first because back() needs an element. The last course made
  // stands for the whole set, and the question is asked only if it lies outside the weeks shown.
  if (!CoursFaits.empty() && W::CoursHorsSemainesAffichees(CoursFaits.back()) &&
      VclDialogue::AfficherMessage(true, Traduire("FicCreatCoursNonVisible"), "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes) {
    // The selection is copied before the display switches to the whole year and set again after,
    // so the new courses are still selected.
    const std::vector<std::uint32_t> copie = WinAffCours::CopierSelectionCours();
    W::AfficherToutLAnnee();
    WinAffCours::SelectionnerCours(copie);
  }
  WinGrill::ActualiserListeCoursDansGrilles(CoursFaits, true);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

namespace FicCreat {

namespace {

// The items selected in a kind's list: its list window's while it stands,
// else the kept selection.
std::vector<std::uint32_t> ElementsSelectionnes(std::uint32_t genreListe) {
  TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  std::vector<std::uint32_t> r;
  if (infos.Liste) {
    TListeNumeros liste{};
    Traces::InitialiserListe(liste);
    infos.Liste->RecupereSelection(liste);
    // The numbers are copied into the vector before the temporary list is released, as the release
    // would leave its pointer unusable.
    r.assign(liste.Elements, liste.Elements + liste.Nombre);
    Traces::LibererListe(liste);
  } else {
    r.assign(infos.Selection.Elements, infos.Selection.Elements + infos.Selection.Nombre);
  }
  return r;
}

// Prepares the selection, then runs the window until it closes. ModeSaisieCours stays set for that
// whole time and must return to SaisieAucune on each way out, including the early returns.
void Ouvrir(bool fusion) {
  using namespace WinAffCours;
  ModeSaisieCours = fusion ? SaisieFusion : SaisieCreation;
  // Clears what the previous window left; it has to come before the pre-fill, which it would
  // otherwise erase.
  W::Reinitialiser();
  std::vector<std::uint32_t> fusionnes;
  if (fusion) {
    fusionnes = CopierSelectionCours();
    // A merge needs at least two courses; with fewer, the call ends without a message.
    if (fusionnes.size() < 2) {
      ModeSaisieCours = SaisieAucune;
      return;
    }
  } else {
    // The pre-fill from the lists' selection.
    const std::vector<std::uint32_t> matieres = ElementsSelectionnes(1);
    const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
    std::vector<W::TElementSelectionne> elements;
    for (std::uint32_t element : ElementsSelectionnes(genreListe)) {
      W::TElementSelectionne e;
      if (!WinAffRessource::RessourceDeLElement(genreListe, element, e.Numero, e.Genre,
                                                e.NumeroElement, e.GenreElement))
        e.Numero = 0;
      elements.push_back(e);
    }
    const W::TPreRemplissage r =
        W::PreRemplir(WinAffichage::TypeListeAffichee, genreListe, matieres, elements);
    // Two outcomes stop the creation with a message: calendars that do not agree, and no group
    // with components. When only some groups lack components, the message is shown and the window
    // still opens.
    if (r.Issue == W::TIssuePreRemplissage::CalendriersIncoherents) {
      VclDialogue::AfficherMessage(true, Traduire("WinAffCoursCalendrierCoursIncohérent"),
                                   Traduire("WinAffCoursCreationCoursImpossible"), gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
      ModeSaisieCours = SaisieAucune;
      return;
    }
    if (r.Issue == W::TIssuePreRemplissage::AucunGroupeAvecComposantes) {
      VclDialogue::AfficherMessage(true, Traduire("FicCreatCreationImpossible"), "", gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
      ModeSaisieCours = SaisieAucune;
      return;
    }
    if (r.GroupesSansComposantes)
      VclDialogue::AfficherMessage(true, Traduire("FicCreatCreationImpossible"), "", gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
    W::ChoisirPeriodesInitiales(r.CalendrierNote, WinDomaine::PeriodeSelectionnee);
    // A calendar noted by the pre-fill wins; 0 means none was noted, and the fallback further down
    // may then supply one.
    if (r.CalendrierNote != 0) W::CalendrierCreation = r.CalendrierNote;
  }
  WinRubri::MasquerFicheCours();
  // The constructor already fills the lists, but in a merge the selection is prepared after it,
  // hence the second refresh before the window is shown.
  TFicheCreation fiche(FenetreDeRattachement(), fusion);
  if (fusion) {
    fiche.CoursFusionnes = fusionnes;
    const std::int32_t duree = W::PreparerFusion(fusionnes);
    W::ChoisirPeriodesFusion(fusionnes);
    // The duration is in places and the items start at 1: a merge of 3 places selects index 2, and
    // a duration of 0 falls back to the first item.
    fiche.ComboBoxDuree->SetItemIndex(std::max(0, duree - 1));
  }
  // If no calendar is set yet, the first by rank is taken, provided there is one. This comes
  // before ChoisirCalendrier and the refreshes, which depend on the current calendar.
  if (W::CalendrierCreation == 0 && !WinCalendrier::CalendriersParRang().empty())
    W::CalendrierCreation = WinCalendrier::CalendriersParRang().front();
  W::ChoisirCalendrier();
  fiche.ActualiserPeriodes();
  fiche.ActualiserListes();
  ficheOuverte = &fiche;
  fiche.ShowModal();
  ficheOuverte = nullptr;
  ModeSaisieCours = SaisieAucune;
}

}  // namespace

void CreerCours() { Ouvrir(false); }
void FusionnerCours() { Ouvrir(true); }

// Registers the texts and declares the two hooks under the name FicRubri, then leaves them empty.
// Until they are filled, editing a list does nothing, so they must be set after this call or they
// would be erased.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicCreat);
  Crochets::Declarer("FicCreat::Services", "zem_ui_courses_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirCritere, "FicRubri"),
                      ZEM_CROCHET(TServices, ChoisirMatieres, "FicRubri")});
  Services = {};
}

// Drops the hooks, together with whatever their functions had captured.
void Finaliser() { Services = {}; }

}  // namespace FicCreat
}  // namespace zem
