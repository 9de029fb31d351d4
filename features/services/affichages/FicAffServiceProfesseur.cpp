/*
 * Shows the services of the teachers as a grid with a separate one-row list of totals below it and
 * a combo box laid over one column title. Entrer decides whether the forecast needs are shown,
 * defines the columns of both lists and calls Actualiser, which creates, calculates and fills the
 * rows. The two lists are tied together by column name: widths go from the grid to the totals,
 * while horizontal scrolling goes from the totals to the grid. Much of the state lives in the
 * WinServi and WinAffService globals, partly shared with the classes' display, so it is set again
 * on entering.
 */
#include "features/services/affichages/FicAffServiceProfesseur.h"

#include <QFont>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "features/services/affichages/ListeServicesAffichee.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace S = WinServi;
namespace A = WinAffService;
namespace LS = ListeServicesAffichee;
using Traduction::Traduire;

// The column definitions and the totals refer to these texts by key. The waiting message's key
// also stands in the classes' display with the same text, so a change of wording belongs in both
// tables.
const Traduction::TTexte TextesFicAffServiceProfesseur[] = {
    {"WinArborescenceServiceVSDiscipline", "Service professeur"},
    {"WinArborescenceServiceVSDisciplineDescription",
     "Le service de chaque professeur, discipline par discipline"},
    {"WinServiCalculServicesEnCours", "Calcul des services en cours..."},
    {"FicAffServiceProfesseurDeploiementCours", "Déploiement en cours..."},
    {"FicAffServiceProfesseurDisciplines", "Disciplines"},
    {"FicAffServiceProfesseurProfesseur", "Professeur"},
    {"FicAffServiceProfesseurMatiere", "Matière"},
    {"FicAffServiceProfesseurClasse", "Classes"},
    {"FicAffServiceProfesseurMod", "Mod."},
    {"FicAffServiceProfesseurAlt", "Alt."},
    {"FicAffServiceProfesseurApport", "Apport"},
    {"FicAffServiceProfesseurOcc", "Durée ens."},
    {"FicAffServiceProfesseurPond", "Écart"},
    {"FicAffServiceProfesseurDureePon", "Durée pond."},
    {"FicAffServiceProfesseurAHE", "AHE"},
    {"FicAffServiceProfesseurHSAPlus", "HSA +"},
    {"FicAffServiceProfesseurBesoins", "Besoins"},
    {"FicAffServiceProfesseurBesoinsReels", "Réels"},
    {"FicAffServiceProfesseurBesoinsTRMD", "TRMD"},
    {"FicAffServiceProfesseurEcart", "Écart"},
    {"FicAffServiceProfesseurPonderation", "Pondération"},
    {"FicAffServiceProfesseurDisciplineRattachement", "La discipline de rattachement du professeur"},
    {"FicAffServiceProfesseurNomDuProfesseur", "Le nom du professeur"},
    {"FicAffServiceProfesseurNomDeLaMatiere", "La matière enseignée"},
    {"FicAffServiceProfesseurNomDeLaClasse", "Les classes, parties et groupes du service"},
    {"FicAffServiceProfesseurModaliteDeCours", "La modalité du cours"},
    {"FicAffServiceProfesseurAlternanceDuCours", "L'alternance du cours"},
    {"FicAffServiceProfesseurApportDuProfesseur",
     "L'apport du professeur : le service qu'il doit"},
    {"FicAffServiceProfesseurDureeEnseigneeAlter",
     "La durée enseignée, au prorata des semaines de l'année"},
    {"FicAffServiceProfesseurAfficheChoixPonderation",
     "L'écart dû aux pondérations, ou la pondération du cours"},
    {"FicAffServiceProfesseurDureeCoursAlternance", "La durée enseignée pondérée"},
    {"FicAffServiceProfesseurActiviteHE", "Les activités hors enseignement et les décharges"},
    {"FicAffServiceProfesseurHeuresSupp",
     "Les heures supplémentaires ; en négatif, les heures non remplies"},
    {"FicAffServiceProfesseurHintBesoinsReels",
     "Les besoins réels de la discipline : apport et heures supplémentaires"},
    {"FicAffServiceProfesseurHintBesoinsTRMD", "Les besoins de la discipline selon la prévision"},
    {"FicAffServiceProfesseurTotalDesApportsProf", "Le total des apports des professeurs"},
    {"FicAffServiceProfesseurTotalDureesEnseignees", "Le total des durées enseignées"},
    {"FicAffServiceProfesseurCompteAlternance", "Le total des écarts dus aux pondérations"},
    {"FicAffServiceProfesseurAlternanceEtPonderation", "Le total des durées pondérées"},
    {"FicAffServiceProfesseurTotalAHE", "Le total des activités hors enseignement"},
    {"FicAffServiceProfesseurTotalHSup", "Le total des heures supplémentaires"},
    {"FicAffServiceProfesseurTotalBesoins", "Le total des besoins réels"},
    {"FicAffServiceProfesseurTotalBesoinsTRMD", "Le total des besoins selon la prévision"},
};

// One width per size index, 0 to 6. Columns "2" to "4" share Largeurs2Prof and "8" to "13" share
// Largeurs8Prof: at index 3 the former take 96 each and the latter 58 each.
constexpr std::array<int, 7> Largeurs1Prof = {50, 55, 65, 90, 117, 144, 211};
constexpr std::array<int, 7> Largeurs2Prof = {55, 65, 80, 96, 121, 140, 219};
constexpr std::array<int, 7> Largeurs5Prof = {35, 50, 50, 50, 50, 50, 50};
constexpr std::array<int, 7> Largeurs7Prof = {30, 30, 35, 40, 45, 50, 55};
constexpr std::array<int, 7> Largeurs8Prof = {40, 45, 55, 58, 58, 58, 58};
constexpr std::array<int, 7> GarderProf = {0, 0, 0, 0, 0, 0, 0};

// Gives 13 columns, or 14 with the forecast needs. The names are identifiers with gaps ("6", "14"
// and "15" do not exist), and the totals list repeats them: a column added here without its twin
// there gets no total and shifts the totals to its right out of line.
std::vector<LS::TColonne> ColonnesServices(bool avecTRMD) {
  using D = LS::TDessin;
  std::vector<LS::TColonne> c = {
      {"1", "FicAffServiceProfesseurDisciplines", "FicAffServiceProfesseurDisciplineRattachement",
       75, Largeurs1Prof, 1, nullptr, D::Discipline},
      {"2", "FicAffServiceProfesseurProfesseur", "FicAffServiceProfesseurNomDuProfesseur", 75,
       Largeurs2Prof, 2, &A::TexteRessource, D::Texte},
      {"3", "FicAffServiceProfesseurMatiere", "FicAffServiceProfesseurNomDeLaMatiere", 75,
       Largeurs2Prof, 3, &A::TexteMatiere, D::Matiere},
      {"4", "FicAffServiceProfesseurClasse", "FicAffServiceProfesseurNomDeLaClasse", 75,
       Largeurs2Prof, 3, &A::TexteRessourcesDuService, D::Texte},
      {"5", "FicAffServiceProfesseurMod", "FicAffServiceProfesseurModaliteDeCours", 90,
       Largeurs5Prof, 3, &A::TexteModalite, D::Modalite},
      {"7", "FicAffServiceProfesseurAlt", "FicAffServiceProfesseurAlternanceDuCours", 75,
       Largeurs7Prof, 4, &A::TexteAlternance, D::Alternance},
      {"8", "FicAffServiceProfesseurApport", "FicAffServiceProfesseurApportDuProfesseur", 75,
       Largeurs8Prof, 4, &A::TexteApport, D::Valeur},
      {"9", "FicAffServiceProfesseurOcc", "FicAffServiceProfesseurDureeEnseigneeAlter", 75,
       Largeurs8Prof, 4, &A::TexteDureeEnseignee, D::Duree},
      {"10", "FicAffServiceProfesseurPond", "FicAffServiceProfesseurAfficheChoixPonderation", 75,
       Largeurs8Prof, 4, &A::TexteEcartOuPonderation, D::Valeur},
      {"11", "FicAffServiceProfesseurDureePon", "FicAffServiceProfesseurDureeCoursAlternance", 75,
       Largeurs8Prof, 4, &A::TexteDureePonderee, D::Valeur},
      {"12", "FicAffServiceProfesseurAHE", "FicAffServiceProfesseurActiviteHE", 75, Largeurs8Prof, 4,
       &A::TexteAHE, D::Valeur},
      {"13", "FicAffServiceProfesseurHSAPlus", "FicAffServiceProfesseurHeuresSupp", 75, Largeurs8Prof,
       4, &A::TexteHeuresSupp, D::Valeur},
      {"16", "FicAffServiceProfesseurBesoinsReels", "FicAffServiceProfesseurHintBesoinsReels", 65,
       GarderProf, 4, &A::TexteBesoinsReels, D::Valeur},
  };
  // The forecast column comes last, right after "16", because the two share one upper title that
  // is drawn across both.
  if (avecTRMD)
    c.push_back({"17", "FicAffServiceProfesseurBesoinsTRMD",
                 "FicAffServiceProfesseurHintBesoinsTRMD", 65, GarderProf, 4, &A::TexteBesoinsTRMD,
                 D::Valeur});
  return c;
}

// Word breaking is allowed because most titles get the height of two rows. Bold is taken off the
// canvas font again afterwards, so that it does not carry over to the text drawn next.
void TexteTitre(TZemCustomList& l, const QRect& r, const std::string& t) {
  QFont f = l.Canvas().Police;
  f.setBold(true);
  l.Canvas().Police = f;
  l.Canvas().CouleurPolice = clBlack;
  l.Canvas().EcrireTexteCellule(r, 2, 1, t, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  f.setBold(false);
  l.Canvas().Police = f;
}

}  // namespace

TFicheAffichageServiceProfesseur::TFicheAffichageServiceProfesseur(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffichageServiceProfesseur"));
  setWindowTitle(VersQString(Traduire("WinArborescenceServiceVSDiscipline")));
  PanelAffichageServiceProfesseur = new TXeSkinPanel(this);
  PanelAffichageServiceProfesseur->setObjectName(QStringLiteral("PanelAffichageServiceProfesseur"));
  DefinirPanneauPrincipal(PanelAffichageServiceProfesseur);
  // The title, the grid's panel and the totals' panel are all children of this panel, so the
  // layout places them in its coordinates; it covers the whole main panel.
  PanelFenetreService = new TXeSkinPanel(PanelAffichageServiceProfesseur);
  PanelFenetreService->setObjectName(QStringLiteral("PanelFenetreService"));
  PanelTitreService = new TXeSkinPanelTitre(PanelFenetreService);
  PanelTitreService->setObjectName(QStringLiteral("PanelTitreService"));
  PanelTitreService->SetTypeTitre(TT_Principal);
  PanelTitreService->SetBoutonFermer(false);
  PanelTitreService->SetBoutonConfiguration(true);
  PanelTitreService->SetBoutonConfigurationEnabled(true);
  PanelTitreService->OnConfigurationClick = [this] {
    // The rows are recalculated only when the settings dialog answers true; otherwise the display
    // stays as it is.
    if (A::ParametrerListe()) Actualiser(0);
  };
  PanelListeServices = new TXeSkinPanel(PanelFenetreService);
  PanelListeServices->setObjectName(QStringLiteral("PanelListeServices"));
  ListeServices = new TXeSkinListe(PanelListeServices);
  ListeServices->setObjectName(QStringLiteral("ListeServices"));
  // The helper works on the list by reference. Being a member, it is destroyed before the base
  // class deletes the child widgets, so the list is still there when it goes.
  services_ = std::make_unique<LS::TListeServices>(*ListeServices, 4, 2);
  ListeServices->SetScrollBars(TScrollStyle::ssVertical);
  // A change in the grid repaints the totals as well, since their texts are fetched while
  // painting.
  services_->ApresChangement = [this] { Repeindre(); };
  PanelFondTotauxServices = new TXeSkinPanel(PanelFenetreService);
  PanelFondTotauxServices->setObjectName(QStringLiteral("PanelFondTotauxServices"));
  ListeTotaux = new TXeSkinListe(PanelFondTotauxServices);
  ListeTotaux->setObjectName(QStringLiteral("ListeTotaux"));
  ListeTotaux->SetXeSkinData(Habillage(1));
  ListeTotaux->ListeInterne()->SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  ListeTotaux->ListeInterne()->SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  {
    // The totals are there to be read: selection is switched off in this list.
    TZemOptions o = ListeTotaux->GetZemOptions();
    o.Exclure(AvecMultiSelec);
    o.Inclure(SansSelection);
    ListeTotaux->SetZemOptions(o);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(15);
    police.setBold(true);
    ListeTotaux->GetCanvas().Police = police;
  }
  ListeTotaux->SetDefaultRowHeight(23);
  // The totals have no title row, and the row count stays at zero until DefinirColonnes has added
  // the columns and calls InitialiserLignes.
  ListeTotaux->SetFixedRows(0);
  ListeTotaux->SetRowCount(0);
  // The grid has just the vertical scroll bar and the totals just the horizontal one, so sideways
  // scrolling starts here and the handler below passes it on to the grid.
  ListeTotaux->SetScrollBars(TScrollStyle::ssHorizontal);
  ListeTotaux->OnTopLeftChanged = [this](TZemCustomList&) {
    // Both title rows are repainted whole because their titles are drawn beyond their own cells.
    // The combo box is a widget above the grid and does not scroll with it, so it has to be placed
    // again after the left column has changed.
    ListeServices->InvaliderLigne(0);
    ListeServices->InvaliderLigne(1);
    ListeServices->SetLeftCol(ListeTotaux->GetLeftCol());
    PlacerComboPonderation();
  };
  ComboPonderation = new TXebsSkinComboBox(PanelListeServices);
  ComboPonderation->setObjectName(QStringLiteral("ComboPonderation"));
  ComboPonderation->SetDropDownCount(16);
  ComboPonderation->OnChange = [this](TXebsSkinComboBox&) {
    // ItemIndex is negative when nothing is chosen, which counts as the first entry. The choice
    // changes what column "10" displays and not the calculation, so repainting the grid is enough.
    A::ChoixPonderation = std::max(ComboPonderation->ItemIndex(), 0);
    ListeServices->Invalider();
  };
  PanelAffichageServiceProfesseur->OnPreResize = [this](TZemCustomPanel&) {
    PanelAffichageServiceProfesseurPreResize();
  };
  PanelAffichageServiceProfesseur->setVisible(false);
  RemplacerInstance(FicAffServiceProfesseur::FicheAffichageServiceProfesseur);
}

TFicheAffichageServiceProfesseur::~TFicheAffichageServiceProfesseur() {
  // Entrer sets this flag in a global, which would outlive the window if it were not put back
  // here.
  A::AvecBesoinsTRMD = false;
  // Cleared just when it still points to this window, so that one which has taken its place stays
  // registered.
  if (FicAffServiceProfesseur::FicheAffichageServiceProfesseur == this)
    FicAffServiceProfesseur::FicheAffichageServiceProfesseur = nullptr;
}

void TFicheAffichageServiceProfesseur::DefinirColonnes() {
  // The flag is copied into the title painter, so the titles go on matching the columns defined
  // here even if the global changes before the next call.
  const bool trmd = A::AvecBesoinsTRMD;
  services_->DefinirColonnes(
      ColonnesServices(trmd), [this, trmd](TZemCustomList& l, const std::string& nom,
                                           const std::string& titre, int ligne, const QRect& r) {
        QRect x = r;
        // The title is painted once per title row, each time into the same double rectangle. With
        // rows 20 high and a one-pixel line between them, row 0 covers 0 to 19 and row 1 covers 21
        // to 40: the first is stretched down to 19 + 20 + 1 = 40, the second up to 21 - 20 - 1 =
        // 0. Both passes then centre the text at the same place.
        if (nom != "16" && nom != "17") {
          // One title over both title rows.
          if (ligne == 0)
            x.setBottom(r.bottom() + l.GetRowHeights(1) + 1);
          else
            x.setTop(r.top() - l.GetRowHeights(0) - 1);
          return TexteTitre(l, x, titre);
        }
        // The needs: one upper title over both needs columns, their own below.
        if (ligne == 0) {
          // The same method sideways. With both columns 65 wide, "16" covering 0 to 64 and "17"
          // covering 66 to 130, the first reaches right to 64 + 65 + 1 = 130 and the second left
          // to 66 - 65 - 1 = 0, so each draws its part of one centred title. This relies on the
          // two columns standing side by side. Without the forecast, "16" keeps the title to
          // itself.
          if (!trmd)
            x.setBottom(r.bottom() + 1);
          else if (nom == "16")
            x.setRight(r.right() + ListeServices->LargeurColonneParNom("17") + 1);
          else
            x.setLeft(r.left() - ListeServices->LargeurColonneParNom("16") - 1);
          return TexteTitre(l, x, Traduire("FicAffServiceProfesseurBesoins"));
        }
        if (trmd) x.setTop(r.top() - 1);
        TexteTitre(l, x, titre);
      });
  // The columns are rebuilt at every entry, since "17" may have come or gone since the last one.
  ListeTotaux->SupprimerColonnes();
  struct TTotal {
    const char* Nom;
    const char* Bulle;
    std::string (*Texte)();
  };
  // A null Texte marks a column without a total, which is painted as part of the empty band. The
  // others hold a function and not a value, so a repaint after a calculation is enough to show new
  // totals.
  const std::vector<TTotal> totaux = {
      {"1", nullptr, nullptr},
      {"2", nullptr, nullptr},
      {"3", nullptr, nullptr},
      {"4", nullptr, nullptr},
      {"5", nullptr, nullptr},
      {"7", nullptr, nullptr},
      {"8", "FicAffServiceProfesseurTotalDesApportsProf", &A::TexteTotalApports},
      {"9", "FicAffServiceProfesseurTotalDureesEnseignees", &A::TexteTotalDureesEnseignees},
      {"10", "FicAffServiceProfesseurCompteAlternance", &A::TexteTotalEcarts},
      {"11", "FicAffServiceProfesseurAlternanceEtPonderation", &A::TexteTotalDureesPonderees},
      {"12", "FicAffServiceProfesseurTotalAHE", &A::TexteTotalAHE},
      {"13", "FicAffServiceProfesseurTotalHSup", &A::TexteTotalHeuresSupp},
      {"16", "FicAffServiceProfesseurTotalBesoins", &A::TexteTotalBesoinsReels},
  };
  std::vector<TTotal> liste = totaux;
  if (A::AvecBesoinsTRMD)
    liste.push_back({"17", "FicAffServiceProfesseurTotalBesoinsTRMD", &A::TexteTotalBesoinsTRMD});
  // The painter captures its entry by copy because the list keeps it long after this loop has
  // ended. Names are compared as std::string, since comparing two const char* would compare
  // addresses.
  for (const TTotal& t : liste) {
    ListeTotaux->AjouterColonne(
        t.Nom, t.Nom == std::string("16") || t.Nom == std::string("17") ? 65 : 75, nullptr, nullptr,
        [t](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          const TJeuxCouleurs jeu = TXeSkinListe::JeuxCouleursDeListe(&l);
          l.Canvas().CouleurPolice = clWhite;
          if (!t.Texte) {
            // Columns "1" to "7" make one band.
            l.Canvas().CouleurPinceau = CouleurDuJeu(jeu, A::CouleurFondTotauxVides);
            // Each cell of the band spills one pixel over the lines next to it, except at the
            // outer left of "1" and the outer right of "7", so no grid line shows inside the band.
            QRect x = r;
            if (std::string(t.Nom) != "1") x.setLeft(r.left() - 1);
            if (std::string(t.Nom) != "7") x.setRight(r.right() + 1);
            l.Canvas().RemplirRect(x);
            return;
          }
          l.Canvas().CouleurPinceau = CouleurDuJeu(jeu, A::CouleurFondTotaux);
          l.Canvas().EcrireTexteCellule(r, 3, 2, t.Texte(), DT_RIGHT | DT_VCENTER);
        },
        nullptr, t.Bulle ? Traduire(t.Bulle) : std::string());
  }
  ListeTotaux->InitialiserLignes(1);
}

// The order of the entries is the meaning of ChoixPonderation: 0 is the difference, 1 the
// weighting. The choice is kept in a global, so it is still selected when the display is entered
// again.
void TFicheAffichageServiceProfesseur::RemplirComboPonderation() {
  ComboPonderation->Vider();
  ComboPonderation->AjouterElement(Traduire("FicAffServiceProfesseurEcart"));
  ComboPonderation->AjouterElement(Traduire("FicAffServiceProfesseurPonderation"));
  ComboPonderation->SetItemIndex(A::ChoixPonderation);
}

// Lays the combo box over the title of column "10". It has to be called again whenever the widths,
// the row heights or the left column change.
void TFicheAffichageServiceProfesseur::PlacerComboPonderation() {
  const int position = ListeServices->PositionDansOrdreParNom("10");
  // Without a displayed column "10" there is no title to cover, and the box stays where it was.
  if (position < 1) return;
  int gauche = 2;
  const int premiere = ListeServices->GetLeftCol() + 1;
  // Adds up the displayed columns between the left edge and "10", each with its one-pixel line.
  // Unscrolled, at the unwidened widths of index 1, the eight columns before it give 2 + 420 + 8 =
  // 430. Positions are turned into column numbers first, because the display order may differ from
  // the numbering.
  for (int p = premiere; p < position; ++p)
    gauche += ListeServices->GetLargeurColonne(ListeServices->NumeroColonneAffichee(p)) + 1;
  const int hauteur = ComboPonderation->height();
  // Centred over the two title rows, two pixels low: rows of 20 and 20 with a box 22 high give (40
  // - 22 + 4) / 2 = 11.
  const int haut =
      (ListeServices->GetRowHeights(0) + ListeServices->GetRowHeights(1) - hauteur + 4) / 2;
  ComboPonderation->setGeometry(gauche, haut, ListeServices->LargeurColonneParNom("10"), hauteur);
  // The grid is a sibling widget of the box, so the box is raised to stay on top of it.
  ComboPonderation->raise();
}

void TFicheAffichageServiceProfesseur::Entrer() {
  PanelTitreService->SetCaption(TitreAvecRessource("", 1, ""));
  // This display takes entry 0 of the deployment levels and the classes' display entry 1, so each
  // has a level of its own.
  ListeServices->SetNiveauCourant(S::NiveauxDeploiement[0]);
  S::ModeClasses = false;
  S::DernierAffichageEntre = 1;
  S::LignesSelectionnees.clear();
  S::LignesDuGroupe.clear();
  ListeServices->ViderSelection();
  // Decided at every entry: an extraction of every course since the last
  // one brings the forecast needs.
  A::AvecBesoinsTRMD = A::ExisteBesoinsTRMD();
  // The forecast flag must be known by now: DefinirColonnes reads it to choose the columns, and
  // Actualiser then fills the rows into them.
  RemplirComboPonderation();
  DefinirColonnes();
  Actualiser(0);
}

// The rows are gone after this, so nothing may hold on to them; entering again creates new ones.
void TFicheAffichageServiceProfesseur::Sortir() {
  S::LibererLignesServices();
  WinRubri::MasquerFicheCours();
}

void TFicheAffichageServiceProfesseur::Actualiser(std::int32_t) {
  // A nested call does nothing, and its request is dropped, so rows being calculated are not
  // replaced halfway.
  if (enActualisation_) return;
  enActualisation_ = true;
  // Set again although Entrer has done it, because the classes' display writes the opposite value
  // into the same global.
  S::ModeClasses = false;
  S::CreerLignesServices();
  Patience::ExecuterEnPatientant(Traduire("WinServiCalculServicesEnCours"),
                                 [] { S::CalculerServices(); });
  services_->Remplir();
  // The totals have no rows to refill: repainting calls their text functions again, now on the
  // calculated services. The layout comes last and also puts the combo box back in place.
  ListeTotaux->Invalider();
  PanelAffichageServiceProfesseurPreResize();
  enActualisation_ = false;
}

void TFicheAffichageServiceProfesseur::Repeindre() {
  ListeServices->Invalider();
  ListeTotaux->Invalider();
}

// Copies the grid's widths to the totals columns of the same name, so that each total stands under
// its column. It has to follow every change of the grid's widths. Names the totals do not have are
// skipped, and "1" is made two narrower: 144 in the grid becomes 142 here.
void TFicheAffichageServiceProfesseur::AjusterColonnesTotaux() {
  for (const LS::TColonne& c : services_->Colonnes()) {
    if (ListeTotaux->NumeroColonne(c.Nom) < 1) continue;
    const int l = ListeServices->LargeurColonneParNom(c.Nom);
    ListeTotaux->SetLargeurColonneParNom(c.Nom, std::string(c.Nom) == "1" ? l - 2 : l);
  }
}

// Measuring changes the lists: the widths of the asked size are applied to the grid and copied to
// the totals before the wider of the two is returned with 2 added. Rows are never lower than 19.
std::int32_t TFicheAffichageServiceProfesseur::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  services_->AppliquerTaille(taille.IndiceLargeur);
  ListeServices->SetDefaultRowHeight(std::max(taille.HauteurLigne, 19));
  AjusterColonnesTotaux();
  return std::max(ListeServices->LargeurNecessaire(), ListeTotaux->LargeurNecessaire()) + 2;
}

void TFicheAffichageServiceProfesseur::PanelAffichageServiceProfesseurPreResize() {
  const QRect panneau = PanelAffichageServiceProfesseur->rect();
  PanelFenetreService->setGeometry(panneau);
  services_->AppliquerTaille(Taille().IndiceLargeur);
  // The spare width goes to columns "1" to "4".
  const int besoin = ListeServices->LargeurNecessaire();
  // Unlike the classes' display, the spare width is shared out at whatever size index is current.
  if (besoin < panneau.width()) {
    TTableElargissementsColonnes e;
    for (const char* nom : {"1", "2", "3", "4"}) e.AjouterColonne(nom, 2, 100000);
    e.Elargir(*ListeServices, panneau.width() - besoin);
  }
  // Comes after the widening, otherwise the totals would keep the narrower widths and drift away
  // from their columns.
  AjusterColonnesTotaux();
  const int w = std::min(ListeServices->LargeurNecessaire(), panneau.width());
  const int h = 22;
  PanelTitreService->setGeometry(0, 0, w, h);
  // The 68 taken off are the title with its gap (28) and the totals (40). A panel 500 high gives a
  // list from 28 to 460 with the totals filling the last 40; below 68 the list has no height left
  // and the totals stay at 28.
  const int hauteurListe = std::max(panneau.height() - (h + 46), 0);
  PanelListeServices->setGeometry(0, h + 6, panneau.width(), hauteurListe);
  ListeServices->setGeometry(0, 0, w, hauteurListe);
  // The totals leave out the width of the grid's vertical scroll bar, so both lists show the same
  // stretch of columns and scroll over the same range.
  PanelFondTotauxServices->setGeometry(0, h + 6 + hauteurListe,
                                       std::max(w - TXeSkinListe::LargeurAscenseurVertical(), 0), 40);
  ListeTotaux->setGeometry(PanelFondTotauxServices->rect());
  PlacerComboPonderation();
}

namespace FicAffServiceProfesseur {

// Has to run before a window is built, because the constructor translates its title from these
// texts.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicAffServiceProfesseur);
  // Gives WinAffService a confirmation with one check box, so that it can ask without knowing the
  // dialog. The box opens in the state the caller passes in.
  A::Services.DemanderCase = [](const std::string& titre, const std::string& texte, bool& coche) {
    std::vector<TCaseConfirmation> cases = {{texte, coche}};
    const std::int32_t r = FicConfiNCheckBox::ConfirmerAvecCases(
        titre, cases, gmConfirmation, BoutonsDeValeur((1u << mdbOk) | (1u << mdbCancel)));
    // On anything but OK the caller's value is left untouched; the new state is copied back only
    // once the user has confirmed.
    if (r != mrOk) return false;
    coche = cases.front().Coche;
    return true;
  };
  // Registers a function and not a window, so the display is created when it is first asked for.
  WinArborescenceZEM::EnregistrerFiche(
      "SERV", "DISCIPLINE", "LISTE",
      {"TFicheAffichageServiceProfesseur", [] { return new TFicheAffichageServiceProfesseur; }});
}

}  // namespace FicAffServiceProfesseur
}  // namespace zem
