/*
 * Shows the courses of the teachers, groups or classes selected in the list beside the form, as a
 * flattened tree whose headings open and close. Actualiser turns that selection into the rows of
 * table_. RafraichirLignes then keeps the indices of the visible rows in visibles_ and makes one
 * list item for each, so a view row is read through visibles_ before table_. The delegate calls
 * back into DessinerCellule for the cells that hold images instead of text. The selected courses
 * live in WinRubri's shared selection: AppliquerSelection writes the rows chosen by the user into
 * it and ReselectionnerLignes brings the highlight back from it. The remplissage_ flag keeps the
 * form's own changes to the list from being taken for the user's.
 */
#include "ui/resources/courses/FicAffCoursDeRessource.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <set>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patienc2.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace CR = WinAffCoursDeRessource;

// Each key is paired with its French text, and Initialiser registers the table. Some keys appear
// nowhere else in full, because DeclarerColonnes builds them from a prefix and "Prof",
// "Professeur", "Groupe" or "Classe"; searching for the whole key will not find that use.
const Traduction::TTexte TextesAffCours[] = {
    {"FicAffCoursDeRessourceTitreCours", "Cours"},
    {"FicAffCoursDeRessourceProfesseur", "Professeur"},
    {"FicAffCoursDeRessourceGroupe", "Groupe"},
    {"FicAffCoursDeRessourceClasse", "Classe"},
    {"FicAffCoursDeRessourceMatiere", "Matière"},
    {"FicAffCoursDeRessourceProfesseurs", "professeurs"},
    {"FicAffCoursDeRessourceGroupes", "groupes"},
    {"FicAffCoursDeRessourceClasses", "classes et parties"},
    {"FicAffCoursDeRessourceMod", "Mod."},
    {"FicAffCoursDeRessourceEtat", "État"},
    {"FicAffCoursDeRessourceDuree", "Durée"},
    {"FicAffCoursDeRessourceAlt", "Alt."},
    {"FicAffCoursDeRessourceOcc", "Occ."},
    {"FicAffCoursDeRessourceOccupation", "Occ."},
    {"FicAffCoursDeRessourceHebdo", "hebdo"},
    {"FicAffCoursDeRessourceAnnuel", "année"},
    {"FicAffCoursDeRessourcePond", "Pond."},
    {"FicAffCoursDeRessourceDPond", "D.p."},
    {"FicAffCoursDeRessourceDureePond", "Durée pondérée"},
    {"FicAffCoursDeRessourceSelectionnezUnProf", "Sélectionnez un professeur"},
    {"FicAffCoursDeRessourceSelectionnezUnGroupe", "Sélectionnez un groupe"},
    {"FicAffCoursDeRessourceSelectionnezUneClasse", "Sélectionnez une classe"},
    {"FicAffCoursDeRessourceHintProf", "Les professeurs"},
    {"FicAffCoursDeRessourceHintServicesClasses", "Les services par matière"},
    {"FicAffCoursDeRessourceHintDetailCours", "Le détail des cours"},
    {"FicAffCoursDeRessourceHintGroupe", "Les groupes"},
    {"FicAffCoursDeRessourceHintServicesProfs", "Les services par matière"},
    {"FicAffCoursDeRessourceHintClasseEtParties", "Les classes"},
    {"FicAffCoursDeRessourceHintClasseOuPartie", "Les classes et leurs parties"},
    {"FicAffCoursDeRessourceSelectionEnCours", "Sélection en cours..."},
    {"FicAffCoursDeRessourceHint2", "La matière"},
    {"FicAffCoursDeRessourceHint3", "La modalité"},
    {"FicAffCoursDeRessourceHint7", "L'alternance (en rouge : automatique)"},
    {"FicAffCoursDeRessourceHint9", "La pondération du professeur dans le cours"},
    {"FicAffCoursDeRessourceHint1Prof", "Le professeur"},
    {"FicAffCoursDeRessourceHint1Groupe", "Le groupe"},
    {"FicAffCoursDeRessourceHint1Classe", "La classe ou la partie de classe"},
    {"FicAffCoursDeRessourceHint4Professeur", "Les autres ressources du cours : classes, groupes, salles"},
    {"FicAffCoursDeRessourceHint4Classe", "Les autres ressources du cours : professeurs, groupes, salles"},
    {"FicAffCoursDeRessourceHint4Groupe", "Les autres ressources du cours : professeurs, classes, salles"},
    {"FicAffCoursDeRessourceHint5", "L'état du cours"},
    {"FicAffCoursDeRessourceH11Professeur", "Les périodes où le professeur a ce cours"},
    {"FicAffCoursDeRessourceH11Classe", "Les périodes où la classe a ce cours"},
    {"FicAffCoursDeRessourceH11Groupe", "Les périodes où le groupe a ce cours"},
    {"FicAffCoursDeRessourceDomaine", "Pér."},
    {"FicAffCoursDeRessourceHintOccMoy", "Occupation hebdomadaire moyenne"},
    {"FicAffCoursDeRessourceHint10", "Durée pondérée hebdomadaire moyenne"},
    {"FicAffCoursDeRessourceHintOccMoyenne", "Occupation hebdomadaire moyenne sur"},
    {"FicAffCoursDeRessourceHintOccCumulee", "Occupation cumulée sur"},
    {"FicAffCoursDeRessourceHintOccMoyPonderee", "Durée pondérée hebdomadaire moyenne sur"},
    {"FicAffCoursDeRessourceHintCumulOccPonderee", "Durée pondérée cumulée sur"},
    {"FicAffCoursDeRessourceAnneeComplete", "l'année complète"},
    {"FicAffCoursDeRessourceLaPeriodeActive", "la période active"},
};

// The column names in their declared order; the teachers add 9, 10, 13.
enum Colonne { C1 = 1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13 };

// The backgrounds get lighter from the class heading down to the course row, so the depth of a row
// shows without indentation or branches.
const QColor FondClasse(0x50, 0x5A, 0x78), FondRessource(0xC8, 0xD2, 0xE6),
    FondMatiere(0xE2, 0xE8, 0xF2), FondCours(0xF4, 0xF6, 0xFA);

// The list's cells drawn as usual, then what the display draws over them.
class TDelegueCoursRessource : public QStyledItemDelegate {
 public:
  // The form is also the Qt parent, which deletes the delegate: setItemDelegate does not take
  // ownership.
  explicit TDelegueCoursRessource(TFicheAffCoursRessource* fiche)
      : QStyledItemDelegate(fiche), fiche_(fiche) {}
  // The base class paints first, since its background would otherwise cover the images. The
  // painter's state is saved and restored so that nothing set by DessinerCellule leaks into the
  // next cell.
  void paint(QPainter* peintre, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(peintre, option, index);
    peintre->save();
    fiche_->DessinerCellule(*peintre, option.rect, index.row(), index.column(),
                            option.state.testFlag(QStyle::State_Selected));
    peintre->restore();
  }

 private:
  // Not owned; it is the delegate's parent and so outlives it.
  TFicheAffCoursRessource* fiche_;
};

}  // namespace

// Only builds the widgets and their connections. The columns, titles and hints come from
// DeclarerColonnes when Entrer runs, because they depend on the kind of list and on the number of
// periods.
TFicheAffCoursRessource::TFicheAffCoursRessource(std::uint8_t genreListe, QWidget* parent)
    : TFormAffichageZEM(parent), genreListe_(genreListe) {
  setObjectName(QStringLiteral("FicheAffCoursRessource"));
  setWindowTitle(VersQString(Traduire("FicAffCoursDeRessourceTitreCours")));
  PanelCoursRessource = new QWidget(this);
  PanelCoursRessource->setObjectName(QStringLiteral("PanelCoursRessource"));
  PanelMessageCoursRessource = new QLabel(PanelCoursRessource);
  PanelMessageCoursRessource->setObjectName(QStringLiteral("PanelMessageCoursRessource"));
  PanelMessageCoursRessource->setAlignment(Qt::AlignCenter);
  PanelFenetreCoursRessource = new QWidget(PanelCoursRessource);
  PanelFenetreCoursRessource->setObjectName(QStringLiteral("PanelFenetreCoursRessource"));
  TitreCoursRessource = new TXeSkinPanelTitre(PanelFenetreCoursRessource);
  TitreCoursRessource->setObjectName(QStringLiteral("TitreCoursRessource"));
  TitreCoursRessource->OnBasculeCoursClick = [this] { AfficherParenteOnClick(); };
  // Four buttons are made whatever the list; the fourth is shown only for the classes, which have
  // one level more. A click toggles a checkable button by itself, so ChangerNiveau sets the four
  // states again afterwards.
  for (int i = 1; i <= 4; ++i) {
    auto* b = new QToolButton(PanelFenetreCoursRessource);
    b->setObjectName(QStringLiteral("BoutonNiveau%1").arg(i));
    b->setText(QString::number(i));
    b->setCheckable(true);
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, [this, i] { ChangerNiveau(i); });
    BoutonsNiveau.push_back(b);
  }
  ListeCoursRessource = new QTreeWidget(PanelFenetreCoursRessource);
  ListeCoursRessource->setObjectName(QStringLiteral("ListeCoursRessource"));
  ListeCoursRessource->setRootIsDecorated(false);
  ListeCoursRessource->setUniformRowHeights(true);
  ListeCoursRessource->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListeCoursRessource->setAllColumnsShowFocus(true);
  ListeCoursRessource->setItemDelegate(new TDelegueCoursRessource(this));
  // Clearing the list or selecting items from code emits this signal too. Without the flag,
  // refilling the list would overwrite the shared selection.
  connect(ListeCoursRessource, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!remplissage_) AppliquerSelection();
  });
  // A click opens or closes a heading only; on a course row it is left to the selection. The index
  // is -1 for an item that is not a top-level one, hence the test before visibles_ is read.
  connect(ListeCoursRessource, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    const int r = ListeCoursRessource->indexOfTopLevelItem(item);
    if (r >= 0 && static_cast<std::size_t>(r) < visibles_.size() &&
        !table_.Lignes[visibles_[static_cast<std::size_t>(r)]].EstCours())
      BasculerLigne(r);
  });
  // A double click on a course row's modality, duration, alternation or
  // weighting cell changes it in the selected courses.
  connect(ListeCoursRessource, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int colonne) {
            EditerCellule(ListeCoursRessource->indexOfTopLevelItem(item), colonne);
          });
  // With the widget context the key acts only while the list itself has the focus, so Delete typed
  // elsewhere in the window does not remove courses.
  auto* supprimer = new QShortcut(QKeySequence::Delete, ListeCoursRessource);
  supprimer->setContext(Qt::WidgetShortcut);
  connect(supprimer, &QShortcut::activated, this, [this] {
    // What is deleted is the shared selection, not the highlighted rows as such; nothing happens
    // in consultation mode or when no course is selected.
    if (WinFichier::EnConsultation() || WinRubri::SelectionCourante().Cours.Nombre == 0) return;
    if (WinEtatCours::SupprimerCoursSelectionnes()) {
      // The selection still names the deleted courses, so it is emptied before Actualiser builds
      // the rows and highlights them from it.
      WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
      Actualiser(1);
      if (const auto& liste = WinAffichage::InfosListe(7).Liste) liste->Actualiser(1);
    }
  });
  DefinirPanneauPrincipal(PanelCoursRessource);
}

// Takes a view row and a column position, turns them into a table row and a column name, and hands
// them to the CR function of the same name. Only course rows and the columns C3, C6, C7 and C9 get
// that far. When that function returns false nothing is refreshed.
void TFicheAffCoursRessource::EditerCellule(int rangee, int colonne) {
  if (rangee < 0 || static_cast<std::size_t>(rangee) >= visibles_.size() ||
      WinFichier::EnConsultation())
    return;
  const std::uint32_t indice = visibles_[static_cast<std::size_t>(rangee)];
  // This reference points into table_, which Actualiser builds again below; it must not be read
  // after that call.
  const LigneCoursRessource& l = table_.Lignes[indice];
  if (!l.EstCours()) return;  // a click opens or closes it
  CR::TEdition edition;
  switch (ColonneALaPosition(colonne)) {
    case C3: edition = CR::TEdition::Modalite; break;
    case C6: edition = CR::TEdition::Duree; break;
    case C7: edition = CR::TEdition::Alternance; break;
    case C9: edition = CR::TEdition::Ponderation; break;
    default: return;
  }
  if (!CR::EditerCellule(table_, indice, edition)) return;
  Actualiser(1);
  WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
  if (const auto& liste = WinAffichage::InfosListe(7).Liste) liste->Actualiser(1);
}

// The position of a column differs from its name, since some columns depend on the list and on the
// periods. Position 5 is C6 without periods but C11 with two or more. Outside the range the result
// is 0, which is no column because the enum starts at 1.
int TFicheAffCoursRessource::ColonneALaPosition(int colonne) const {
  return colonne >= 0 && static_cast<std::size_t>(colonne) < colonnes_.size()
             ? colonnes_[static_cast<std::size_t>(colonne)]
             : 0;
}

// The rows are built again only when the toggle reports a change.
void TFicheAffCoursRessource::AfficherParenteOnClick() {
  if (CR::BasculerParente(table_)) Actualiser(1);
}

// Runs after the rows are built, since the state of the title's toggle is worked out from table_.
// When the toggle is hidden its hint and its position are left as they were.
void TFicheAffCoursRessource::ActualiserBascule() {
  const CR::TEtatBascule e = CR::EtatBascule(Liste(), table_);
  TitreCoursRessource->SetBasculeCours(e.Visible);
  if (!e.Visible) return;
  TitreCoursRessource->DefinirBulleBascule(e.Bulle.empty() ? std::string() : Traduire(e.Bulle));
  TitreCoursRessource->SetAfficherCoursSelection(e.CoursSelection);
}

// Called by the delegate for each painted cell, so it must stay cheap and change nothing in the
// form. Only three columns draw here: the period band (C11) on any row that has one, then the
// modality (C3) and the state (C5) on course rows.
void TFicheAffCoursRessource::DessinerCellule(QPainter& peintre, const QRect& r, int rangee,
                                              int colonne, bool) const {
  if (rangee < 0 || static_cast<std::size_t>(rangee) >= visibles_.size()) return;
  const LigneCoursRessource& l = table_.Lignes[visibles_[static_cast<std::size_t>(rangee)]];
  namespace K = WinAffCoursCellules;
  const int c = ColonneALaPosition(colonne);
  if (c == C11) {
    // QRect::right() and bottom() are the last pixels inside, while the band is given the edges
    // just past them: a cell at 100 that is 46 wide has right() 145 and passes 146.
    const std::vector<K::TCase> cases =
        CR::BandePeriodes(l, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    if (cases.empty()) return;
    TCanevasPeintre canevas(&peintre);
    FicListeCours::DessinerCasesPeriodes(canevas, r, cases);
    return;
  }
  if (!l.EstCours() || (c != C3 && c != C5)) return;
  const CR::TImagesLigne images = CR::ImagesLigne(l);
  // The side follows the row height less 3, kept between 8 and 16: a row of 18 gives 15 and one of
  // 30 gives 16. The image is then centred vertically, 1 pixel down for the row of 18.
  const int taille = std::clamp(r.height() - 3, 8, 16);
  const int haut = r.top() + (r.height() - taille) / 2;
  if (c == C5) {
    if (images.Etat != K::TImage::Aucune)
      peintre.drawPixmap(r.left() + (r.width() - taille) / 2, haut,
                         FicListeCours::Image(images.Etat, taille));
    if (images.Seance) {
      // The session mark, small, in the top right corner.
      const int petite = std::clamp(r.height() - 8, 6, 10);
      peintre.drawPixmap(r.right() + 1 - 2 - petite, r.top() + 4,
                         FicListeCours::Image(K::TImage::CoursPersoFils, petite));
    }
  } else if (images.CoEnseignement != K::TImage::Aucune) {
    // The co-teaching image sits at the right edge with one free pixel after it, as the modality's
    // text starts on the left of the same cell.
    peintre.drawPixmap(r.right() + 1 - taille - 1, haut,
                       FicListeCours::Image(images.CoEnseignement, taille));
  }
}

// Turns the kind used by WinAffichage into the kind used by CR: 2 gives the teachers, 3 the
// classes, and any other value the groups, which are registered as 5.
CR::TGenreListe TFicheAffCoursRessource::Liste() const {
  return genreListe_ == 2 ? CR::ListeProfesseurs
                          : genreListe_ == 3 ? CR::ListeClasses : CR::ListeGroupes;
}

// Sets colonnes_, which the other methods use to find a column's position, then the titles, widths
// and hints. It must run before the rows are filled, and again when the list kind changes. With at
// least two periods a teacher list has 13 columns and the others 10; otherwise they have 10 and 8.
void TFicheAffCoursRessource::DeclarerColonnes() {
  const bool prof = Liste() == CR::ListeProfesseurs;
  const bool periodes = WinPeriode::NombreDePeriodes() >= 2;
  // This order is the order on screen, not that of the enum: C11 stands before C6, and C12 before
  // C9.
  colonnes_ = {C1, C2, C3, C4, C5};
  if (periodes) colonnes_.push_back(C11);
  for (const int c : {C6, C7, C8}) colonnes_.push_back(c);
  if (periodes) colonnes_.push_back(C12);
  if (prof) {
    colonnes_.push_back(C9);
    colonnes_.push_back(C10);
    if (periodes) colonnes_.push_back(C13);
  }
  QStringList titres;
  for (const int c : colonnes_) {
    const char* cle = "";
    switch (c) {
      case C1:
        cle = prof ? "FicAffCoursDeRessourceProfesseur"
                   : Liste() == CR::ListeGroupes ? "FicAffCoursDeRessourceGroupe"
                                                 : "FicAffCoursDeRessourceClasse";
        break;
      case C2: cle = "FicAffCoursDeRessourceMatiere"; break;
      case C3: cle = "FicAffCoursDeRessourceMod"; break;
      case C4: cle = prof ? "FicAffCoursDeRessourceClasse" : "FicAffCoursDeRessourceProfesseur"; break;
      case C5: cle = "FicAffCoursDeRessourceEtat"; break;
      case C11: cle = "FicAffCoursDeRessourceDomaine"; break;
      case C6: cle = "FicAffCoursDeRessourceDuree"; break;
      case C7: cle = "FicAffCoursDeRessourceAlt"; break;
      case C8: cle = periodes ? "FicAffCoursDeRessourceHebdo" : "FicAffCoursDeRessourceOcc"; break;
      case C12: cle = "FicAffCoursDeRessourceAnnuel"; break;
      case C9: cle = "FicAffCoursDeRessourcePond"; break;
      case C10: cle = periodes ? "FicAffCoursDeRessourceHebdo" : "FicAffCoursDeRessourceDPond"; break;
      case C13: cle = "FicAffCoursDeRessourceAnnuel"; break;
      default: break;
    }
    // With periods an occupation has two columns, so its title gets a prefix: C8 becomes "Occ.
    // hebdo" and C12 "Occ. année", C10 "D.p. hebdo" and C13 "D.p. année". Without periods C8 and
    // C10 keep the short title alone.
    std::string t = Traduire(cle);
    if (periodes && (c == C8 || c == C12)) t = Traduire("FicAffCoursDeRessourceOccupation") + " " + t;
    if (periodes && (c == C10 || c == C13)) t = Traduire("FicAffCoursDeRessourceDPond") + " " + t;
    titres << VersQString(t);
  }
  ListeCoursRessource->setColumnCount(static_cast<int>(colonnes_.size()));
  ListeCoursRessource->setHeaderLabels(titres);
  QFont gras = ListeCoursRessource->header()->font();
  gras.setBold(true);
  ListeCoursRessource->header()->setFont(gras);
  ListeCoursRessource->header()->setDefaultAlignment(Qt::AlignCenter);
  for (int i = 0; i < static_cast<int>(colonnes_.size()); ++i) {
    const int c = colonnes_[static_cast<std::size_t>(i)];
    const int largeur = c == C1 || c == C2 || c == C4 ? 110
                        : c == C12 || c == C13        ? 66
                        : c == C8 || c == C10         ? 62
                        : c == C7                     ? 32
                                                      : 46;
    // Groups and classes get 20 pixels more for the first column, 130 instead of 110.
    ListeCoursRessource->setColumnWidth(i, c == C1 && !prof ? largeur + 20 : largeur);
    // Indexed by Liste(), like aides below: both need the values 0, 1 and 2 of CR's list kinds to
    // stand for teachers, groups and classes in that order. C1 does not use the first entry,
    // because its key for teachers ends in "Prof".
    const char* const parListe[3] = {"Professeur", "Groupe", "Classe"};
    std::string bulle;
    switch (c) {
      case C1:
        bulle = std::string("FicAffCoursDeRessourceHint1") + (prof ? "Prof" : parListe[Liste()]);
        break;
      case C2: bulle = "FicAffCoursDeRessourceHint2"; break;
      case C3: bulle = "FicAffCoursDeRessourceHint3"; break;
      case C4: bulle = std::string("FicAffCoursDeRessourceHint4") + parListe[Liste()]; break;
      case C5: bulle = "FicAffCoursDeRessourceHint5"; break;
      case C11: bulle = std::string("FicAffCoursDeRessourceH11") + parListe[Liste()]; break;
      case C7: bulle = "FicAffCoursDeRessourceHint7"; break;
      case C9: bulle = "FicAffCoursDeRessourceHint9"; break;
      default: break;
    }
    // Setting an empty hint also wipes one left at this position by an earlier set of columns. C8,
    // C10, C12 and C13 are empty here and get theirs from ActualiserBullesEntetes, so that method
    // has to run after this one.
    ListeCoursRessource->headerItem()->setToolTip(i, bulle.empty() ? QString() : VersQString(Traduire(bulle)));
  }
  // One row per list kind and one text per button. The last text is empty for teachers and groups,
  // whose fourth button is hidden just below.
  const char* aides[3][4] = {
      {"FicAffCoursDeRessourceHintProf", "FicAffCoursDeRessourceHintServicesClasses",
       "FicAffCoursDeRessourceHintDetailCours", ""},
      {"FicAffCoursDeRessourceHintGroupe", "FicAffCoursDeRessourceHintServicesProfs",
       "FicAffCoursDeRessourceHintDetailCours", ""},
      {"FicAffCoursDeRessourceHintClasseEtParties", "FicAffCoursDeRessourceHintClasseOuPartie",
       "FicAffCoursDeRessourceHintServicesProfs", "FicAffCoursDeRessourceHintDetailCours"}};
  for (std::size_t i = 0; i < BoutonsNiveau.size(); ++i)
    BoutonsNiveau[i]->setToolTip(VersQString(Traduire(aides[Liste()][i])));
  BoutonsNiveau[3]->setVisible(Liste() == CR::ListeClasses);
  PanelMessageCoursRessource->setText(VersQString(Traduire(
      prof ? "FicAffCoursDeRessourceSelectionnezUnProf"
           : Liste() == CR::ListeGroupes ? "FicAffCoursDeRessourceSelectionnezUnGroupe"
                                         : "FicAffCoursDeRessourceSelectionnezUneClasse")));
}

// The order matters: the kind must be known before the columns are declared, and the columns
// before Actualiser fills them. The shared selection is emptied first, so that courses chosen
// elsewhere are not highlighted here.
void TFicheAffCoursRessource::Entrer() {
  // One form serves the three tabs: the list beside it tells which.
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  if (genre == 2 || genre == 3 || genre == 5) genreListe_ = genre;
  BoutonsNiveau[3]->setVisible(Liste() == CR::ListeClasses);
  FicAffCoursDeRessource::Active = true;
  WinRubri::MasquerFicheCours();
  WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  DeclarerColonnes();
  Actualiser(0);
}

// visibles_ holds indices into the rows of table_, so both are emptied together. The flag is
// raised around clear(), whose selection signal would otherwise reach AppliquerSelection when the
// table is already empty.
void TFicheAffCoursRessource::Sortir() {
  CR::LibererLignes(table_);
  visibles_.clear();
  remplissage_ = true;
  ListeCoursRessource->clear();
  remplissage_ = false;
  WinRubri::MasquerFicheCours();
  FicAffCoursDeRessource::Active = false;
}

// Rebuilds everything that depends on the selected resources and weeks: title, rows, level
// buttons, header hints and toggle. The columns are kept as DeclarerColonnes left them, apart from
// hiding C11.
void TFicheAffCoursRessource::Actualiser(std::int32_t) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe_);
  std::vector<CR::TRessourceSelectionnee> selection;
  // A list without its conversion holds the resources' own numbers.
  const std::uint8_t genreParDefaut = Liste() == CR::ListeProfesseurs ? 0
                                      : Liste() == CR::ListeGroupes   ? 1
                                                                      : 2;
  // The selection counts from 1. The conversion, when the list has one, replaces both the number
  // and the kind, and an element it refuses is left out of the courses shown.
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = infos.Selection.Valeur(i), genre = genreParDefaut;
    if (!infos.ElementVersRessource || infos.ElementVersRessource(numero, numero, genre))
      selection.push_back({static_cast<std::uint8_t>(genre), numero});
  }
  // With no resource left the message takes the place of the list, and the method stops before
  // building any row.
  if (selection.empty()) {
    PanelFenetreCoursRessource->hide();
    PanelMessageCoursRessource->show();
    CR::LibererLignes(table_);
    Disposer();
    return;
  }
  std::string titre;
  if (selection.size() == 1) {
    titre = TitreAvecRessource(
        WinAffRessource::NomRessource(selection[0].Genre, selection[0].Numero, 2, 2), 1, {});
  } else {
    titre = TitreAvecRessource(" ", static_cast<std::int32_t>(selection.size()),
                               Traduire(Liste() == CR::ListeProfesseurs ? "FicAffCoursDeRessourceProfesseurs"
                                        : Liste() == CR::ListeGroupes   ? "FicAffCoursDeRessourceGroupes"
                                                                        : "FicAffCoursDeRessourceClasses"));
  }
  TitreCoursRessource->SetCaption(" " + titre);
  PanelFenetreCoursRessource->show();
  PanelMessageCoursRessource->hide();
  const TypeDomaineHebdomadaire w = WinDomaine::SemainesSelectionnees;
  // The selected period is passed on only when the weeks are a real part of the year; for the
  // complete year or an empty set of weeks it is replaced by 0.
  CR::ConstruireLignes(selection, Liste(), table_, w,
                       w == WinDomaine::AnneeComplete || w.Vide() ? 0 : WinDomaine::PeriodeSelectionnee);
  const std::int32_t niveau = CR::Niveau(Liste());
  // Levels start at 0 for classes and at 1 for the other lists, while the buttons are indexed from
  // 0. Level 2 therefore checks the third button for classes and the second for teachers.
  // ChangerNiveau makes the opposite conversion.
  for (std::size_t i = 0; i < BoutonsNiveau.size(); ++i)
    BoutonsNiveau[i]->setChecked(static_cast<std::int32_t>(i) ==
                                 niveau + (Liste() == CR::ListeClasses ? 0 : -1));
  const bool anneeComplete = w == WinDomaine::AnneeComplete || w.Vide();
  // The period band shows only for the complete year. The column is hidden and not removed, so the
  // positions in colonnes_ stay valid.
  for (std::size_t i = 0; i < colonnes_.size(); ++i)
    if (colonnes_[i] == C11) ListeCoursRessource->setColumnHidden(static_cast<int>(i), !anneeComplete);
  ActualiserBullesEntetes();
  RafraichirLignes();
  ActualiserBascule();
  Disposer();
}

// Writes the hints of the four occupation columns, which change with the active period and so
// cannot be fixed once in DeclarerColonnes. With at least two periods each hint ends with the span
// it covers: the complete year, or the active period with its abbreviation in brackets.
void TFicheAffCoursRessource::ActualiserBullesEntetes() {
  const bool periodes = WinPeriode::NombreDePeriodes() >= 2;
  std::string sur;
  if (periodes) {
    const TypeDomaineHebdomadaire& w = WinDomaine::SemainesSelectionnees;
    if (w == WinDomaine::AnneeComplete || w.Vide() || WinDomaine::PeriodeSelectionnee == 0) {
      sur = Traduire("FicAffCoursDeRessourceAnneeComplete");
    } else {
      // The abbreviation is read from the unit's current period, so AllerA has to move there
      // first; the guard covers just this lookup. If the period is not found the brackets stay
      // empty.
      TGardePosition garde(WinPeriode::Unite());
      std::string court;
      if (WinPeriode::Unite().AllerA(WinDomaine::PeriodeSelectionnee))
        court = WinPeriode::AbreviationPeriodeCourante();
      sur = Traduire("FicAffCoursDeRessourceLaPeriodeActive") + " (" + court + ")";
    }
  }
  for (std::size_t i = 0; i < colonnes_.size(); ++i) {
    const char* cle = nullptr;
    switch (colonnes_[i]) {
      case C8: cle = periodes ? "FicAffCoursDeRessourceHintOccMoyenne" : "FicAffCoursDeRessourceHintOccMoy"; break;
      case C10: cle = periodes ? "FicAffCoursDeRessourceHintOccMoyPonderee" : "FicAffCoursDeRessourceHint10"; break;
      case C12: cle = "FicAffCoursDeRessourceHintOccCumulee"; break;
      case C13: cle = "FicAffCoursDeRessourceHintCumulOccPonderee"; break;
      default: break;
    }
    // The other columns keep the hint given by DeclarerColonnes.
    if (!cle) continue;
    std::string bulle = Traduire(cle);
    if (periodes) bulle += " " + sur;
    ListeCoursRessource->headerItem()->setToolTip(static_cast<int>(i), VersQString(bulle));
  }
}

// Buttons are numbered from 1, levels from 0 for classes: button 3 is level 2 there and level 3
// elsewhere. The level is applied to the rows already in table_ and stored for the list kind,
// where the next Actualiser reads it, so the rows need not be built again.
void TFicheAffCoursRessource::ChangerNiveau(std::int32_t bouton) {
  const std::int32_t niveau = Liste() == CR::ListeClasses ? bouton - 1 : bouton;
  WinRubri::MasquerFicheCours();
  WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  CR::ChangerNiveau(table_, niveau);
  CR::DefinirNiveau(Liste(), niveau);
  // The click has already toggled its button; setting all four leaves exactly the clicked one
  // checked, even when it was checked before.
  for (std::size_t i = 0; i < BoutonsNiveau.size(); ++i)
    BoutonsNiveau[i]->setChecked(static_cast<std::int32_t>(i) == bouton - 1);
  RafraichirLignes();
  UniteTable::SignalerBaseModifiee();
}

// Opening or closing a heading changes which rows are visible, so visibles_ and the items are made
// again while table_ keeps its rows.
void TFicheAffCoursRessource::BasculerLigne(int rangee) {
  if (rangee < 0 || static_cast<std::size_t>(rangee) >= visibles_.size()) return;
  CR::BasculerLigne(table_, visibles_[static_cast<std::size_t>(rangee)]);
  RafraichirLignes();
}

// Makes the items again from table_. The item at position r must stand for visibles_[r], because
// clicks, edits, painting and selection all rely on that match: no item may be skipped, added or
// sorted on its own.
void TFicheAffCoursRessource::RafraichirLignes() {
  remplissage_ = true;
  ListeCoursRessource->clear();
  visibles_ = CR::LignesVisibles(table_);
  QList<QTreeWidgetItem*> items;
  for (const std::uint32_t i : visibles_) {
    const LigneCoursRessource& l = table_.Lignes[i];
    auto* item = new QTreeWidgetItem;
    for (int k = 0; k < static_cast<int>(colonnes_.size()); ++k) {
      const int c = colonnes_[static_cast<std::size_t>(k)];
      std::string t;
      bool droite = false, rouge = false;
      switch (c) {
        // A subject row leaves the first column blank, as the resource is already named on the
        // heading above; its own name goes in C2.
        case C1: t = l.EstClasse() || !l.EstMatiere() ? CR::TexteRessource(table_, l) : ""; break;
        case C2: t = l.Ressource != 0 && (l.EstMatiere() || l.EstCours()) ? CR::TexteMatiere(l) : ""; break;
        case C3:
          t = CR::TexteModalite(l);
          rouge = l.EstCours() && CR::ImagesLigne(l).ModaliteRouge;
          break;
        case C4: t = CR::TexteAutresRessources(l); break;
        case C6: t = CR::TexteDuree(l); droite = true; break;
        case C7: {
          bool automatique = false;
          t = CR::TexteAlternance(l, automatique);
          rouge = automatique;
          break;
        }
        case C8: t = CR::TexteOccupationHebdo(l); droite = true; break;
        case C12: t = CR::TexteOccupationAnnuelle(l); droite = true; break;
        case C9: t = CR::TextePonderation(l); droite = true; break;
        case C10: t = CR::TexteOccupationPondereeHebdo(l); droite = true; break;
        case C13: t = CR::TexteOccupationPondereeAnnuelle(l); droite = true; break;
        // C5 and C11 end here with no text, since DessinerCellule paints them.
        default: break;
      }
      item->setText(k, VersQString(t));
      // The cells whose text may not fit show it whole in their hint.
      if ((c == C2 && l.Ressource != 0) || c == C4) item->setToolTip(k, VersQString(t));
      if (droite) item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
      if (rouge) {
        item->setForeground(k, QColor(Qt::red));
        // An automatic alternation is centred; a modality stays on the left.
        if (c == C7) item->setTextAlignment(k, Qt::AlignCenter);
      }
      // On a subject row the first cell takes the course colour, so the coloured band starts only
      // at the subject's name.
      QColor fond = l.EstClasse() ? FondClasse
                    : l.EstRessource() ? FondRessource
                    : l.EstMatiere() ? (k == 0 ? FondCours : FondMatiere)
                                     : FondCours;
      // White marks the duration, alternation and weighting of a course, three of the cells a
      // double click edits; the modality, also editable, keeps the row's colour.
      if (l.EstCours() && (c == C6 || c == C7 || c == C9)) fond = Qt::white;
      item->setBackground(k, fond);
      // Comes after the red so that white wins on the dark background of a class heading.
      if (l.EstClasse()) item->setForeground(k, QColor(Qt::white));
      QFont f = item->font(k);
      f.setBold(!l.EstCours());
      f.setItalic(l.EstSeance);
      item->setFont(k, f);
    }
    items.push_back(item);
  }
  // The items are added in one call, which spares the view an update for each row. Clearing the
  // list has lost the highlight, so it is restored last, once the items exist.
  ListeCoursRessource->addTopLevelItems(items);
  remplissage_ = false;
  ReselectionnerLignes();
}

// Highlights each visible course row whose course or parent course is in the shared selection. If
// course 12 is selected, its row is highlighted under every resource that shows it, and so are the
// rows of its séances. The flag is essential: setSelected would otherwise call AppliquerSelection,
// which calls this method again.
void TFicheAffCoursRessource::ReselectionnerLignes() {
  remplissage_ = true;
  ListeCoursRessource->clearSelection();
  const TSelectionCours& resume = WinRubri::SelectionCourante();
  std::set<std::uint32_t> cours;
  for (std::uint32_t i = 1; i <= resume.Cours.Nombre; ++i) cours.insert(resume.Cours.Valeur(i));
  for (std::size_t r = 0; r < visibles_.size(); ++r) {
    const LigneCoursRessource& l = table_.Lignes[visibles_[r]];
    if (l.EstCours() && (cours.count(l.CoursPere) || cours.count(l.Cours)))
      ListeCoursRessource->topLevelItem(static_cast<int>(r))->setSelected(true);
  }
  remplissage_ = false;
}

// Turns the highlighted rows into the shared selection, tells the course form, then highlights
// again from the result. That last step spreads the highlight to other rows of the same courses
// and takes it off the headings, which are never reselected.
void TFicheAffCoursRessource::AppliquerSelection() {
  std::vector<int> rangees;
  for (QTreeWidgetItem* item : ListeCoursRessource->selectedItems())
    rangees.push_back(ListeCoursRessource->indexOfTopLevelItem(item));
  // selectedItems() promises no order, so the positions are sorted to follow the screen.
  std::sort(rangees.begin(), rangees.end());
  TSelectionCours& resume = WinRubri::SelectionCourante();
  const auto appliquer = [&] {
    WinAffCoursDeRessource::SelectionnerCoursDesLignes(table_, visibles_, rangees);
  };
  // Compares the rows chosen with the courses selected until now, in signed 64 bits so that a
  // decrease comes out negative. Going from 5 courses to 60 rows gives 55 and shows the waiting
  // message; going from 60 to 10 gives -50 and does not.
  const std::int64_t ecart = static_cast<std::int64_t>(rangees.size()) - resume.Cours.Nombre;
  if (ecart >= 51 || ecart <= -51)
    Patienc2::ExecuterAvecPatience(Traduire("FicAffCoursDeRessourceSelectionEnCours"), appliquer);
  else
    appliquer();
  WinRubri::SignalerFicheCours(resume, true);
  ReselectionnerLignes();
}

// The width at which all columns fit, with 4 pixels before and 20 after them. A teacher list
// without periods, at its declared widths, adds up to 670 and so asks for 694. A hidden column
// counts for 0.
std::int32_t TFicheAffCoursRessource::GetTailleNecessaire(const TypeTailleAffichage&) {
  int largeur = 4;
  for (int i = 0; i < ListeCoursRessource->columnCount(); ++i)
    largeur += ListeCoursRessource->columnWidth(i);
  return largeur + 20;
}

void TFicheAffCoursRessource::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                 const TRectAffichage& rect) {
  // The base class places the form first, because Disposer works from the size the main panel has
  // by then.
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

// Stacks the title (0 to 20), the level buttons (22 to 42) and the list from 44 down. The buttons
// start at 2, 26, 50 and 74. The height is held at 0 for a panel shorter than 44, which would
// otherwise give a negative one.
void TFicheAffCoursRessource::Disposer() {
  const int l = PanelCoursRessource->width(), h = PanelCoursRessource->height();
  PanelMessageCoursRessource->setGeometry(0, 0, l, h);
  PanelFenetreCoursRessource->setGeometry(0, 0, l, h);
  TitreCoursRessource->setGeometry(0, 0, l, 20);
  int x = 2;
  for (QToolButton* b : BoutonsNiveau) {
    b->setGeometry(x, 22, 22, 20);
    x += 24;
  }
  ListeCoursRessource->setGeometry(0, 44, l, std::max(h - 44, 0));
}

namespace FicAffCoursDeRessource {

// Registers the texts and, for each of the three tabs, a function that creates the form when
// called. The kinds must agree with the ones Liste and Entrer test.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffCours);
  const struct {
    const char* onglet;
    std::uint8_t genre;
  } affichages[] = {{"PROF", 2}, {"CLA", 3}, {"GROUPE", 5}};
  for (const auto& a : affichages) {
    // Copied so that the function keeps its own value: it can be called long after the loop and
    // its array are gone.
    const std::uint8_t genre = a.genre;
    WinArborescenceZEM::EnregistrerFiche("ZEM", a.onglet, "COURS",
                                         {"TFicheAffCoursRessource", [genre] {
                                            return new TFicheAffCoursRessource(genre);
                                          }});
  }
}

}  // namespace FicAffCoursDeRessource
}  // namespace zem
