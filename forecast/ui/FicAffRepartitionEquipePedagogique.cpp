/*
 * Lists the teaching team of the class selected in the service preparation display, with its total
 * hours below. ActualiserEquipe is the centre: it reads the selection, fills equipe_ when exactly
 * one class is selected, computes the sort keys and sizes the list, whose column functions then
 * draw straight from equipe_. A click on a title takes the same path without reading the team
 * again. Leaving the display drops the team, and entering it reads it anew.
 */
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"

#include <QLabel>

#include <algorithm>

#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"

namespace zem {

namespace {

namespace E = WinAffRepartitionEquipePedagogique;
using Traduction::Traduire;

const Traduction::TTexte TextesFicheEquipe[] = {
    {"FicAffRepartitionEquipePedagogiqueTitre", "Équipe pédagogique"},
    {"FicAffRepartitionEquipePedagogiqueMatiere", "Matière"},
    {"FicAffRepartitionEquipePedagogiqueME", "ME"},
    {"FicAffRepartitionEquipePedagogiqueEnseignant", "Enseignant"},
    {"FicAffRepartitionEquipePedagogiqueDiscipline", "Discipline"},
    {"FicAffRepartitionEquipePedagogiqueHeures", "Heures"},
    {"FicAffRepartitionEquipePedagogiqueHintMatiere", "Matière enseignée à la classe"},
    {"FicAffRepartitionEquipePedagogiqueHintME", "Modalité d'élection de la matière"},
    {"FicAffRepartitionEquipePedagogiqueHintEnseignant", "Professeur du service"},
    {"FicAffRepartitionEquipePedagogiqueHintDiscipline", "Discipline du service"},
    {"FicAffRepartitionEquipePedagogiqueHintApport", "Heures du service"},
    {"FicAffRepartitionEquipePedagogiqueChoisirClasse", "Sélectionnez une classe dans la liste."},
};

// The instance handed out by Fiche(); null until a display has been built and again once it is
// destroyed.
TFicheRepartitionEquipePedagogique* ficheEquipe = nullptr;

// Bulle and Titre are text keys, not texts. The title is translated at each drawing, the hint once
// when the column is added.
struct TColonneEquipe {
  const char* Nom;
  int Largeur;
  const char* Bulle;
  const char* Titre;
};
// The order counts: the entry at index k becomes column k + 1, the number used by the switch that
// draws the cells and by CalculerCles. Inserting an entry in the middle means renumbering the
// cases.
const TColonneEquipe ColonnesEquipe[] = {
    {"1", 120, "FicAffRepartitionEquipePedagogiqueHintMatiere", "FicAffRepartitionEquipePedagogiqueMatiere"},
    {"2", 50, "FicAffRepartitionEquipePedagogiqueHintME", "FicAffRepartitionEquipePedagogiqueME"},
    {"3", 150, "FicAffRepartitionEquipePedagogiqueHintEnseignant",
     "FicAffRepartitionEquipePedagogiqueEnseignant"},
    {"4", 80, "FicAffRepartitionEquipePedagogiqueHintDiscipline",
     "FicAffRepartitionEquipePedagogiqueDiscipline"},
    {"5", 60, "FicAffRepartitionEquipePedagogiqueHintApport", "FicAffRepartitionEquipePedagogiqueHeures"},
};

}  // namespace

TFicheRepartitionEquipePedagogique::TFicheRepartitionEquipePedagogique(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheRepartitionEquipePedagogique"));
  PanelRepartitionEquipePedagogique = new TXeSkinPanel(this);
  PanelRepartitionEquipePedagogique->setObjectName(QStringLiteral("PanelRepartitionEquipePedagogique"));
  DefinirPanneauPrincipal(PanelRepartitionEquipePedagogique);
  // Every child is placed by hand in Disposer, so it has to run again whenever the panel changes
  // size.
  PanelRepartitionEquipePedagogique->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  PanelTitreListeEquipePedagogique = new TXeSkinPanelTitre(PanelRepartitionEquipePedagogique);
  PanelTitreListeEquipePedagogique->setObjectName(QStringLiteral("PanelTitreListeEquipePedagogique"));
  PanelTitreListeEquipePedagogique->SetCaption(Traduire("FicAffRepartitionEquipePedagogiqueTitre"));
  PanelListeInfosClasse = new QWidget(PanelRepartitionEquipePedagogique);
  PanelListeInfosClasse->setObjectName(QStringLiteral("PanelListeInfosClasse"));
  ListeInfosClasse = new TXeSkinListe(PanelListeInfosClasse);
  ListeInfosClasse->setObjectName(QStringLiteral("ListeInfosClasse"));
  ListeInfosClasse->SetXeSkinData(Habillage(1));
  PanelTotal = new QLabel(PanelListeInfosClasse);
  PanelTotal->setObjectName(QStringLiteral("PanelTotal"));
  PanelTotal->setAutoFillBackground(true);
  PanelTotal->setStyleSheet(QStringLiteral("background-color: #4a6a8a; color: white; font-weight: bold"));
  // Needs ListeInfosClasse to exist, as it adds the columns to it and installs its mouse handler.
  DefinirColonnesEquipe();
  RemplacerInstance(ficheEquipe);
}

TFicheRepartitionEquipePedagogique::~TFicheRepartitionEquipePedagogique() {
  // Emptied only by the instance it designates, so that an older display destroyed late doesn't
  // erase a newer one.
  if (ficheEquipe == this) ficheEquipe = nullptr;
}

// Turns the table of columns into list columns, each with two functions, one for its title and one
// for its cells. They keep this and read equipe_ at drawing time, so new data needs a repaint but
// no new columns.
void TFicheRepartitionEquipePedagogique::DefinirColonnesEquipe() {
  TXeSkinListe* l = ListeInfosClasse;
  l->SupprimerColonnes();
  for (std::size_t k = 0; k < std::size(ColonnesEquipe); ++k) {
    const TColonneEquipe& c = ColonnesEquipe[k];
    const char* titre = c.Titre;
    // Captured by value below, because the functions are called long after the loop has ended.
    const int colonne = static_cast<int>(k) + 1;
    l->AjouterColonne(
        c.Nom, c.Largeur,
        [this, titre, colonne](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = liste.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 5, 2, Traduire(titre), DT_CENTER);
        },
        {},
        [this, colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          // Takes off the title row: with one fixed row, grid row 1 is the team line at index 0.
          const int k2 = ligne - liste.FixedRows();
          const auto& lignes = equipe_.Lignes();
          // The list can have more rows than the team has lines: Sortir empties equipe_ without
          // resizing the list, and a repaint after that must draw nothing.
          if (k2 < 0 || static_cast<std::size_t>(k2) >= lignes.size()) return;
          const E::TLigneEquipe& x = lignes[static_cast<std::size_t>(k2)];
          TCanevas& cv = liste.Canvas();
          std::string texte;
          int align = DT_LEFT;
          switch (colonne) {
            case 1:
              // Detail lines take level 0 and the others level 2, which sets a subject's main line
              // apart from its details in the first two columns.
              cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, x.EstDetail ? 0 : 2, 2);
              cv.RemplirRect(r);
              cv.Police.setBold(true);
              // Left blank on a detail line, so the subject appears once, on the main line above
              // its details.
              texte = x.EstDetail ? std::string() : E::TEquipe::TexteMatiereEquipe(x);
              break;
            case 2:
              cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, x.EstDetail ? 0 : 2, 2);
              cv.RemplirRect(r);
              cv.Police.setBold(!x.EstDetail);
              texte = E::TEquipe::TexteModaliteEquipe(x);
              align = DT_CENTER;
              break;
            case 3: texte = E::TEquipe::TexteEnseignantEquipe(x); break;
            case 4: {
              texte = E::TEquipe::TexteDisciplineEquipe(x, true);
              // Falls back to the other form of the text when the first doesn't fit: in the
              // 80-pixel column, anything wider than 70.
              if (cv.LargeurTexte(texte) > r.width() - 10) texte = E::TEquipe::TexteDisciplineEquipe(x, false);
              break;
            }
            default:
              texte = E::TEquipe::TexteHeuresEquipe(x);
              // Hours are bold on the lines whose ServiceRepartition is 0, in normal weight on the
              // others.
              cv.Police.setBold(x.ServiceRepartition == 0);
              align = DT_RIGHT;
              break;
          }
          cv.EcrireTexteCellule(r, 5, 2, texte, align);
        },
        {}, Traduire(c.Bulle));
  }
  TListOptions options = l->GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l->SetOptions(options);
  l->SetDefaultRowHeight(20);
  l->SetFixedRows(1);
  // Sorts on a left click in the title row; clicks on data rows and clicks with an empty team
  // change nothing.
  l->OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    int col = 0, ligne = 0;
    li.MouseToCell(x, y, col, ligne);
    // A click on a title sorts by that column (keys only).
    if (ligne == 0 && col >= 0 && col < static_cast<int>(std::size(ColonnesEquipe)) &&
        !equipe_.Lignes().empty()) {
      // Grid columns count from 0 and sort columns from 1: a click on the third title, grid column
      // 2, stores 3, the teacher. Passing false keeps the lines already read.
      colonneTri_ = col + 1;
      ActualiserEquipe(false);
    }
  };
}

void TFicheRepartitionEquipePedagogique::Entrer() { Actualiser(1); }

// Replaces the team with an empty one. colonneTri_ isn't touched, so the chosen sort still applies
// on the next Entrer.
void TFicheRepartitionEquipePedagogique::Sortir() { equipe_ = {}; }

void TFicheRepartitionEquipePedagogique::Actualiser(std::int32_t) { ActualiserEquipe(true); }

// With complet true the team is read again from the selection; with false just the sort and the
// display are redone.
void TFicheRepartitionEquipePedagogique::ActualiserEquipe(bool complet) {
  // Shown again solely in the single-class branch, so with no class or several the list and its
  // total stay hidden and the title alone remains.
  PanelListeInfosClasse->hide();
  const std::vector<std::uint32_t> classes = WinAffPreparationService::ClassesSelectionnees();
  // Several classes: the title tells how many (the count stands for the name).
  std::string nom = classes.empty() ? std::string()
                                    : std::string(WinClasse::Unite().Valeur(classes.front(), &TClasse::Nom));
  if (classes.size() == 1) {
    // The total depends on the team and not on the order of its lines, so a new sort leaves its
    // text alone.
    if (complet) {
      equipe_.Remplir(classes.front());
      PanelTotal->setText(VersQString(Traduire("FicAffRepartitionEquipePedagogiqueTotal") +
                                      equipe_.TexteTotalEquipe()));
    }
    // Needed in both modes: a fresh Remplir brings lines without keys for the current column, and
    // a title click changes the column.
    equipe_.CalculerCles(colonneTri_);
    ListeInfosClasse->InitialiserLignes(static_cast<int>(equipe_.Lignes().size()), 2, 0);
    ListeInfosClasse->Invalider();
    PanelListeInfosClasse->show();
  }
  std::string titre = TitreAvecRessource(nom, static_cast<std::int32_t>(classes.size()),
                                         Traduire("WinConstClassesMin"));
  // Replaces the title built just above, which has neither a name nor a count to show when nothing
  // is selected.
  if (classes.empty()) titre = Traduire("FicAffRepartitionEquipePedagogiqueChoisirClasse");
  PanelTitreListeEquipePedagogique->SetCaption("  " + titre);
  Disposer();
}

// The width asked for follows the columns; the size settings passed in aren't used.
std::int32_t TFicheRepartitionEquipePedagogique::GetTailleNecessaire(const TypeTailleAffichage&) {
  return ListeInfosClasse->LargeurNecessaire() + 2;
}

// Places everything from the panel's size, with floors at 0 for small panels. For a panel 600 by
// 400 and a list needing 460: the title takes 26, the container starts at 32 and is 368 high, the
// list is 480 by 334, and the total is at 353, 339 within the container.
void TFicheRepartitionEquipePedagogique::Disposer() {
  QWidget* p = PanelRepartitionEquipePedagogique;
  const int titre = 26;
  PanelTitreListeEquipePedagogique->setGeometry(0, 0, p->width(), titre);
  PanelListeInfosClasse->setGeometry(0, titre + 6, p->width(), std::max(p->height() - titre - 6, 0));
  // Read back after the container has been resized, so it must stay below that call.
  const int h = PanelListeInfosClasse->height();
  const int largeur = std::min(ListeInfosClasse->LargeurNecessaire() + 20, p->width());
  ListeInfosClasse->setGeometry(0, 0, largeur, std::max(h - 34, 0));
  PanelTotal->setGeometry(std::max(largeur - 17 - 110, 0), std::max(h - 29, 0), 110, 24);
}

namespace FicAffRepartitionEquipePedagogique {

const TFicheRepartitionEquipePedagogique* Fiche() { return ficheEquipe; }

// The texts go in before the factory is registered, since the form's constructor translates its
// caption and its column hints.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicheEquipe);
  E::Initialiser();
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "REPAR", "LIBRE",
      {"TFicheRepartitionEquipePedagogique", [] { return new TFicheRepartitionEquipePedagogique; }});
}

}  // namespace FicAffRepartitionEquipePedagogique
}  // namespace zem
