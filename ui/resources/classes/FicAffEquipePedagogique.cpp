/*
 * Shows who teaches the first selected element of the current list, with the weekly hours, and
 * lets a click in the first column change a principal teacher. Actualiser is the centre: it turns
 * the list's selection into a resource number and kind, builds a new equipe_ from them, then
 * refills the rows, the name labels and the layout in that order. Without a usable selection it
 * drops equipe_ and shows a message in place of the team. A click reaches BasculerPrincipal with a
 * row rank, and a change made there comes back through Actualiser. Initialiser registers the texts
 * and the factory, and has to run before a form is created.
 */
#include "ui/resources/classes/FicAffEquipePedagogique.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace EP = WinAffEquipePedagogique;

const Traduction::TTexte TextesAffEquipe[] = {
    {"FicAffEquipePedagogiqueCaptionLabelTitre", "Professeur principal :"},
    {"FicAffEquipePedagogiqueCaptionLabelTitrePluriel", "Professeurs principaux :"},
    {"FicAffEquipePedagogiqueProfPrincipal", "Professeur principal :"},
    {"FicAffEquipePedagogiqueTitreListe", "Équipe pédagogique"},
    {"FicAffEquipePedagogiqueNomDuProf", ""},
    {"FicAffEquipePedagogiqueMessageEquipe", "Sélectionnez une classe"},
    {"FicAffEquipePedagogiqueChainePP", "PP"},
    {"FicAffEquipePedagogiqueChaineCiv", "Civ."},
    {"FicAffEquipePedagogiqueChaineNom", "Nom"},
    {"FicAffEquipePedagogiqueChaineHeuresPartie", "H. partie"},
    {"FicAffEquipePedagogiqueChaineHeuresClasse", "H. classe"},
    {"FicAffEquipePedagogiqueChaineHeuresClasseEtPartie", "H. cl.+parties"},
    {"FicAffEquipePedagogiqueHintPP",
     "Professeur principal : cliquez pour nommer ou retirer le professeur principal"},
    {"FicAffEquipePedagogiqueHintCivilite", "Civilité"},
    {"FicAffEquipePedagogiqueHintNom", "Nom du professeur"},
    {"FicAffEquipePedagogiqueHintHeureEnseignees", "Heures enseignées par semaine"},
};

// These positions index the header arrays of the constructor as well as the cells, so a new column
// means changing both arrays and the loops that stop at 4.
constexpr int ColPP = 0, ColCivilite = 1, ColNom = 2, ColHeures = 3;

TFicheAffEquipe* Instance = nullptr;

// The principal-teacher mark: our own drawing of a check mark.
QIcon MarquePrincipal() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0, 120, 0), 2.5));
  g.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
  g.drawLine(QPointF(6.5, 12), QPointF(13, 4));
  return QIcon(p);
}

// A number that matches no teacher gives an empty string, so callers need no null test of their
// own.
std::string Civilite(std::uint32_t professeur) {
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(professeur);
  return p ? WinCivilite::LibelleCivilite(p->Civilite) : std::string();
}

}  // namespace

// Creates the widgets once and leaves their geometry to Disposer and their contents to Actualiser.
// The message label and the team panel are siblings, so hiding one and showing the other switches
// between the two states.
TFicheAffEquipe::TFicheAffEquipe(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffEquipe"));
  RemplacerInstance(Instance);
  PanelEquipePedagogique = new QWidget(this);
  PanelEquipePedagogique->setObjectName(QStringLiteral("PanelEquipePedagogique"));
  LabelMessage = new QLabel(PanelEquipePedagogique);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelMessage->setText(VersQString(Traduire("FicAffEquipePedagogiqueMessageEquipe")));
  PanelFenetreEquipe = new QWidget(PanelEquipePedagogique);
  PanelFenetreEquipe->setObjectName(QStringLiteral("PanelFenetreEquipe"));
  TitreListeEquipe = new QLabel(PanelFenetreEquipe);
  TitreListeEquipe->setObjectName(QStringLiteral("TitreListeEquipe"));
  TitreListeEquipe->setStyleSheet(
      QStringLiteral("background: #707070; color: #ffff40; font-weight: bold; padding: 2px"));
  // Piece by piece: GCC 12's optimiser takes " " + a temporary for an
  // overlapping copy.
  std::string titre = " ";
  titre += Traduire("FicAffEquipePedagogiqueTitreListe");
  TitreListeEquipe->setText(VersQString(titre));
  PanelProfPrincipal = new QWidget(PanelFenetreEquipe);
  PanelProfPrincipal->setObjectName(QStringLiteral("PanelProfPrincipal"));
  LabelTitreProfesseurPrincipal = new QLabel(PanelProfPrincipal);
  LabelTitreProfesseurPrincipal->setObjectName(QStringLiteral("LabelTitreProfesseurPrincipal"));
  LabelProfesseurPrincipal = new QLabel(PanelProfPrincipal);
  LabelProfesseurPrincipal->setObjectName(QStringLiteral("LabelProfesseurPrincipal"));
  LabelProfesseurPrincipal2 = new QLabel(PanelProfPrincipal);
  LabelProfesseurPrincipal2->setObjectName(QStringLiteral("LabelProfesseurPrincipal2"));
  // The bold font is set on the labels themselves because ActualiserPanelProfPrincipal measures
  // the names with each label's own font.
  for (QLabel* l : {LabelProfesseurPrincipal, LabelProfesseurPrincipal2}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  ListeEquipePedagos = new QTreeWidget(PanelFenetreEquipe);
  ListeEquipePedagos->setObjectName(QStringLiteral("ListeEquipePedagos"));
  ListeEquipePedagos->setRootIsDecorated(false);
  ListeEquipePedagos->setColumnCount(4);
  ListeEquipePedagos->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* titres = new QTreeWidgetItem;
  // Both arrays follow the column order. The hours title given here is only a starting value,
  // which RemplirListe replaces according to the kind of team.
  const char* cles[] = {"FicAffEquipePedagogiqueChainePP", "FicAffEquipePedagogiqueChaineCiv",
                        "FicAffEquipePedagogiqueChaineNom",
                        "FicAffEquipePedagogiqueChaineHeuresClasseEtPartie"};
  const char* aides[] = {"FicAffEquipePedagogiqueHintPP", "FicAffEquipePedagogiqueHintCivilite",
                         "FicAffEquipePedagogiqueHintNom",
                         "FicAffEquipePedagogiqueHintHeureEnseignees"};
  for (int c = 0; c < 4; ++c) {
    titres->setText(c, VersQString(Traduire(cles[c])));
    titres->setToolTip(c, VersQString(Traduire(aides[c])));
    titres->setTextAlignment(c, Qt::AlignCenter);
  }
  // The tree takes ownership of the header item, so titres is not deleted here.
  ListeEquipePedagos->setHeaderItem(titres);
  QFont gras = ListeEquipePedagos->header()->font();
  gras.setBold(true);
  ListeEquipePedagos->header()->setFont(gras);
  // The last column would otherwise take the spare width; with this off, the name column gets it
  // and the hours keep their 90 pixels.
  ListeEquipePedagos->header()->setStretchLastSection(false);
  ListeEquipePedagos->header()->setSectionResizeMode(ColNom, QHeaderView::Stretch);
  ListeEquipePedagos->setColumnWidth(ColPP, 40);
  ListeEquipePedagos->setColumnWidth(ColCivilite, 44);
  ListeEquipePedagos->setColumnWidth(ColHeures, 90);
  // Only the PP column reacts, and only outside consultation mode. The widget counts rows from 0
  // and equipe_ from 1, so a click on the top row passes rank 1.
  connect(ListeEquipePedagos, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int colonne) {
            if (colonne != ColPP || WinFichier::EnConsultation()) return;
            BasculerPrincipal(
                static_cast<std::uint32_t>(ListeEquipePedagos->indexOfTopLevelItem(item) + 1));
          });
  setWindowTitle(VersQString(Traduire("FicAffEquipePedagogiqueTitreListe")));
  DefinirPanneauPrincipal(PanelEquipePedagogique);
}

TFicheAffEquipe::~TFicheAffEquipe() {
  // If another form has already taken the pointer over, it no longer equals this and must be left
  // alone.
  if (Instance == this) Instance = nullptr;
}

void TFicheAffEquipe::Entrer() {
  FicAffEquipePedagogique::Affichee = true;
  Actualiser(0);
}

// Only the flag falls; equipe_ and the rows stay as they are until the next Actualiser replaces
// them.
void TFicheAffEquipe::Sortir() { FicAffEquipePedagogique::Affichee = false; }

// Rebuilds everything from the first selected element. The mode is ignored, so the 0 passed by
// Entrer and the 2 passed by BasculerPrincipal have the same effect.
void TFicheAffEquipe::Actualiser(std::int32_t) {
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  const TypeInfosListe& infos = WinAffichage::InfosListe(liste);
  // A list without its conversion holds the resources' own numbers.
  std::uint32_t numero = infos.Selection.Nombre ? infos.Selection.Valeur(1) : 0;
  // Default kind for each list: list 2 gives 0, list 5 gives 1, list 6 gives 4 and any other gives
  // 2, the kind of a class. It stands as it is when the list has no conversion.
  std::uint32_t genre = liste == 2 ? 0 : liste == 5 ? 1 : liste == 6 ? 4 : 2;
  // The empty selection is tested first, so the conversion is not called with the 0 that numero
  // holds in that case. A conversion that returns false counts as no selection.
  if (infos.Selection.Nombre == 0 ||
      (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, genre))) {
    // Reset together with the rows, so that Equipe() returns null and BasculerPrincipal returns at
    // once while the message is shown.
    equipe_.reset();
    ListeEquipePedagos->clear();
    PanelFenetreEquipe->hide();
    LabelMessage->show();
    return;
  }
  equipe_ = std::make_unique<TInfosAffichageListeEquipePedagogique>(
      static_cast<std::uint8_t>(genre), numero, WinAffClasse::ListeDeployee,
      WinDomaine::AnneeComplete);
  RemplirListe();
  // Shown before Disposer runs: isVisible() is true for the second name label only if its parents
  // are visible too, and Disposer counts its lines from that.
  PanelFenetreEquipe->show();
  LabelMessage->hide();
  const std::string nom =
      WinAffRessource::NomRessource(static_cast<std::uint8_t>(genre), numero, 2, 2);
  std::string titre = " ";
  titre += TitreAvecRessource(nom, 1, std::string());
  TitreListeEquipe->setText(VersQString(titre));
  // This call shows or hides the second name, and Disposer then reserves the matching number of
  // lines, so the two cannot be swapped.
  ActualiserPanelProfPrincipal();
  Disposer();
}

// Adds the rows in rank order, which keeps a row's index in the widget equal to its rank minus
// one. The click handler depends on this, so the widget must not sort its rows itself.
void TFicheAffEquipe::RemplirListe() {
  ListeEquipePedagos->clear();
  if (!equipe_) return;
  using TE = TInfosAffichageListeEquipePedagogique;
  // A part's team takes the part title whether or not it is deployed; the deployed state only
  // chooses between the two class titles.
  const char* heures = equipe_->Genre() == TE::EquipePartie ? "FicAffEquipePedagogiqueChaineHeuresPartie"
                       : equipe_->Deploye() ? "FicAffEquipePedagogiqueChaineHeuresClasse"
                                            : "FicAffEquipePedagogiqueChaineHeuresClasseEtPartie";
  ListeEquipePedagos->headerItem()->setText(ColHeures, VersQString(Traduire(heures)));
  const bool consultation = WinFichier::EnConsultation();
  const QColor secondaire(0xE8, 0xEE, 0xF4);
  // Drawn at the first fill, when the application is running as QPixmap requires, then shared by
  // the rows of later fills.
  static const QIcon marque = MarquePrincipal();
  for (std::uint32_t r = 1; r <= equipe_->NombreLignes(); ++r) {
    const TLigneEquipePedagogique* l = equipe_->Ligne(r);
    auto* item = new QTreeWidgetItem(ListeEquipePedagos);
    if (l->Principal) item->setIcon(ColPP, marque);
    item->setText(ColCivilite, VersQString(Civilite(l->Professeur)));
    item->setText(ColNom, VersQString(WinProfesseur::LibelleProfesseur(l->Professeur, 2)));
    // A teacher without lessons gets an empty hours cell rather than a zero duration. The grey
    // below is tested before the bold, so it wins for a principal teacher without lessons.
    if (!l->SansCours) {
      item->setText(ColHeures, VersQString(TCustomTime::DureeEnChaine(
                                   l->Minutes, false, !Times::Reglages().SaisieEnMinutes)));
    }
    item->setTextAlignment(ColHeures, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = ColCivilite; c <= ColHeures; ++c) {
      if (l->SansCours) {
        item->setForeground(c, QColor(Qt::gray));
      } else if (l->Principal) {
        QFont f = item->font(c);
        f.setBold(true);
        item->setFont(c, f);
      }
    }
    // The editable "PP" cells of a class keep the plain background.
    for (int c = 0; c < 4; ++c)
      if (consultation || c != ColPP || equipe_->Genre() != TE::EquipeClasse)
        item->setBackground(c, secondaire);
  }
}

// Reads the principal teachers from the class record and not from the rows, so one who has no row
// in the team is still named. With no team or no class, both numbers become the default teacher,
// which stands for nobody here.
void TFicheAffEquipe::ActualiserPanelProfPrincipal() {
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  const TClasse* k = equipe_ ? WinClasse::Unite().Vue().Si(equipe_->Classe()) : nullptr;
  const std::uint32_t principaux[2] = {k ? k->ProfPrincipal : aucun, k ? k->ProfPrincipal2 : aucun};
  QLabel* labels[2] = {LabelProfesseurPrincipal, LabelProfesseurPrincipal2};
  for (int i = 0; i < 2; ++i) {
    const std::uint32_t p = principaux[i];
    // Covers an unfilled place and a number with no teacher behind it. It also protects the uses
    // of equipe_ below: when equipe_ is null both numbers equal aucun, and the loop never gets
    // that far.
    if (p == aucun || !WinProfesseur::Unite().Vue().Si(p)) {
      labels[i]->clear();
      // Only the second label is hidden; the first stays in place, empty, and keeps its line in
      // Disposer.
      if (i == 1) labels[i]->hide();
      continue;
    }
    std::string civilite = Civilite(p);
    if (!civilite.empty()) civilite += ' ';
    const std::string long_ = civilite + WinProfesseur::LibelleProfesseur(p, 2);
    const std::string court = civilite + WinProfesseur::LibelleProfesseur(p, 3);
    const QFontMetrics m(labels[i]->font());
    // The long form is kept if it fits with 5 pixels to spare: a label 150 wide takes a text of up
    // to 145, and a wider one is replaced by form 3.
    const bool tient = m.horizontalAdvance(VersQString(long_)) <= labels[i]->width() - 5;
    labels[i]->setText(VersQString(tient ? long_ : court));
    // Rank 0 means the teacher has no row; the test keeps Ligne from being asked for it, and the
    // name is then maroon, as for a teacher with lessons.
    const std::uint32_t rang = equipe_->RangDuProfesseur(p);
    const bool sansCours = rang != 0 && equipe_->Ligne(rang)->SansCours;
    labels[i]->setStyleSheet(sansCours ? QStringLiteral("color: gray") : QStringLiteral("color: maroon"));
    labels[i]->show();
  }
  // Reads back the texts just set, so it has to follow the loop. The plural needs both names; the
  // second alone keeps the singular.
  LabelTitreProfesseurPrincipal->setText(VersQString(Traduire(
      !LabelProfesseurPrincipal->text().isEmpty() && !LabelProfesseurPrincipal2->text().isEmpty()
          ? "FicAffEquipePedagogiqueCaptionLabelTitrePluriel"
          : "FicAffEquipePedagogiqueCaptionLabelTitre")));
}

// Refuse ends here with no refresh, RienChange only refreshes the general display, and any other
// result rebuilds this form first. That rebuild replaces equipe_, so a pointer taken earlier from
// Equipe() is no longer valid afterwards.
void TFicheAffEquipe::BasculerPrincipal(std::uint32_t rang) {
  if (!equipe_) return;
  const EP::TResultatBascule r = EP::BasculerProfesseurPrincipal(*equipe_, rang);
  if (r == EP::Refuse) return;
  if (r != EP::RienChange) {
    Actualiser(2);
    if (WinAffichage::GenreListeCourante() == 3) {
      if (const auto& liste = WinAffichage::InfosListe(7).Liste) liste->Actualiser(1);
    }
  }
  WinAffichage::ActualiserAffichage(true, 0, 1, 1);
}

// The step is clamped to 1 to 10 to stay inside the table: step 3 reads Largeurs[2] and gives 350,
// and a step of 12 is read as 10 and gives 0.
std::int32_t TFicheAffEquipe::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static constexpr std::int32_t Largeurs[] = {190, 260, 350, 390, 390, 390, 420, 0, 0, 0};
  const int i = std::clamp(taille.IndiceLargeur, 1, 10);
  return Largeurs[i - 1];
}

void TFicheAffEquipe::DefinirEmplacement(const TypeTailleAffichage& taille,
                                         const TRectAffichage& rect) {
  // The rectangle is applied first because Disposer reads the size of the main panel.
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

// Places the widgets by hand, so it has to run again after a change of size or of the second
// name's visibility.
void TFicheAffEquipe::Disposer() {
  const int l = PanelEquipePedagogique->width(), h = PanelEquipePedagogique->height();
  LabelMessage->setGeometry(5, h / 2, std::max(l - 10, 0), h / 2);
  PanelFenetreEquipe->setGeometry(0, 0, l, h);
  TitreListeEquipe->setGeometry(0, 0, l, 20);
  const int ligne = LabelTitreProfesseurPrincipal->sizeHint().height() + 2;
  // With lines of 18 pixels and two names, the name panel is 54 high and the list starts at 77;
  // with one name these become 36 and 59.
  const int lignes = LabelProfesseurPrincipal2->isVisible() ? 3 : 2;
  const int y = 23, largeur = std::max(l - 4, 0);
  PanelProfPrincipal->setGeometry(2, y, largeur, ligne * lignes);
  LabelTitreProfesseurPrincipal->setGeometry(4, 0, largeur - 8, ligne);
  LabelProfesseurPrincipal->setGeometry(14, ligne, largeur - 18, ligne);
  LabelProfesseurPrincipal2->setGeometry(14, 2 * ligne, largeur - 18, ligne);
  ListeEquipePedagos->setGeometry(2, y + ligne * lignes, largeur,
                                  std::max(h - y - ligne * lignes, 0));
}

namespace FicAffEquipePedagogique {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffEquipe);
  WinArborescenceZEM::EnregistrerFiche("ZEM", "CLA", "EQUIPEP", {"TFicheAffEquipe", [] {
                                         return new TFicheAffEquipe;
                                       }});
}

}  // namespace FicAffEquipePedagogique
}  // namespace zem
