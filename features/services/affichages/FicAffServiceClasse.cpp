/*
 * Shows the services of the classes as one grid under a title bar. Entrer puts the shared WinServi
 * state into class mode, gives the grid its columns and calls Actualiser, which creates the
 * service rows, calculates them, fills the grid and lays it out; Sortir frees those rows again.
 * The WinServi state is shared with the teachers' display, so the mode is set again at each
 * refresh. Column widths come from tables indexed by the display's size, and spare room is handed
 * out at layout time.
 */
#include "features/services/affichages/FicAffServiceClasse.h"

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
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"

namespace zem {

namespace {

namespace S = WinServi;
namespace A = WinAffService;
namespace LS = ListeServicesAffichee;
using Traduction::Traduire;

// Texts are looked up by key, and the columns below name their titles and hints by these keys, so
// a key renamed here has to be renamed there too. The waiting message's key is also registered by
// the teachers' display with the same text; keep both entries alike.
const Traduction::TTexte TextesFicAffServiceClasse[] = {
    {"WinArborescenceServiceVSClasse", "Service classe"},
    {"WinArborescenceServiceVSServiceParClasseDescription",
     "Ce que chaque classe reçoit comme enseignement, matière par matière"},
    {"WinServiCalculServicesEnCours", "Calcul des services en cours..."},
    {"FicAffServiceClasseDeploiementCours", "Déploiement en cours..."},
    {"FicAffServiceClasseClasse", "Classe"},
    {"FicAffServiceClasseParties", "Parties"},
    {"FicAffServiceClasseMatiere", "Matière"},
    {"FicAffServiceClasseProfesseur", "Professeurs"},
    {"FicAffServiceClasseMod", "Mod."},
    {"FicAffServiceClasseCoursAvec", "Cours avec"},
    {"FicAffServiceClasseAlt", "Alt."},
    {"FicAffServiceClasseOcc", "Durée ens."},
    {"FicAffServiceClasseDureePon", "Durée pond."},
    {"FicAffServiceClasseNomDeLaClasse", "La classe"},
    {"FicAffServiceClasseNomPartieClasseConcerne", "La partie de classe concernée"},
    {"FicAffServiceClasseNomDeLaMatiere", "La matière enseignée"},
    {"FicAffServiceClasseNomDuProfesseur", "Les professeurs du cours"},
    {"FicAffServiceClasseModaliteDeCours", "La modalité du cours"},
    {"FicAffServiceClasseAutresClassesConcernees", "Toutes les ressources du cours"},
    {"FicAffServiceClasseAlternanceDuCours", "L'alternance du cours"},
    {"FicAffServiceClasseDureeEnseigneeAlterClasse",
     "La durée enseignée à la classe, au prorata des semaines de l'année"},
    {"FicAffServiceClasseDureeCoursAlterPond", "La durée enseignée pondérée"},
};

// One width per size index, 0 to 6. Columns "1" to "4" share the first table, "9" and "10" the
// last, so at index 0 the nine columns take 4 x 70 + 35 + 115 + 30 + 2 x 40 = 540, and at index 6
// they take 1222, grid lines not counted.
constexpr std::array<int, 7> LargeursNomsClasse = {70, 80, 100, 130, 140, 150, 210};
constexpr std::array<int, 7> Largeurs5Classe = {35, 50, 50, 50, 50, 50, 50};
constexpr std::array<int, 7> Largeurs7Classe = {115, 125, 125, 140, 147, 154, 161};
constexpr std::array<int, 7> Largeurs8Classe = {30, 30, 35, 40, 45, 50, 55};
constexpr std::array<int, 7> Largeurs9Classe = {40, 45, 55, 58, 58, 58, 58};

std::vector<LS::TColonne> Colonnes() {
  using D = LS::TDessin;
  // The first field is an identifier, not a position: there is no "6", so "7" stands sixth. The
  // layout picks the columns to widen by these names.
  return {
      {"1", "FicAffServiceClasseClasse", "FicAffServiceClasseNomDeLaClasse", 120, LargeursNomsClasse, 2,
       &A::TexteRessource, D::Texte},
      {"2", "FicAffServiceClasseParties", "FicAffServiceClasseNomPartieClasseConcerne", 120,
       LargeursNomsClasse, 2, &A::TextePartie, D::Texte},
      {"3", "FicAffServiceClasseMatiere", "FicAffServiceClasseNomDeLaMatiere", 120, LargeursNomsClasse,
       3, &A::TexteMatiere, D::Matiere},
      {"4", "FicAffServiceClasseProfesseur", "FicAffServiceClasseNomDuProfesseur", 120,
       LargeursNomsClasse, 3, &A::TexteRessourcesDuService, D::Texte},
      {"5", "FicAffServiceClasseMod", "FicAffServiceClasseModaliteDeCours", 75, Largeurs5Classe, 3,
       &A::TexteModalite, D::Modalite},
      {"7", "FicAffServiceClasseCoursAvec", "FicAffServiceClasseAutresClassesConcernees", 120,
       Largeurs7Classe, 4, &A::TexteCoursAvec, D::Texte},
      {"8", "FicAffServiceClasseAlt", "FicAffServiceClasseAlternanceDuCours", 75, Largeurs8Classe, 4,
       &A::TexteAlternance, D::Alternance},
      {"9", "FicAffServiceClasseOcc", "FicAffServiceClasseDureeEnseigneeAlterClasse", 120,
       Largeurs9Classe, 4, &A::TexteDureeEnseignee, D::Duree},
      {"10", "FicAffServiceClasseDureePon", "FicAffServiceClasseDureeCoursAlterPond", 120,
       Largeurs9Classe, 4, &A::TexteDureePonderee, D::Valeur},
  };
}

}  // namespace

TFicheAffichageServiceClasse::TFicheAffichageServiceClasse(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffichageServiceClasse"));
  setWindowTitle(VersQString(Traduire("WinArborescenceServiceVSClasse")));
  PanelAffichageServiceClasse = new TXeSkinPanel(this);
  PanelAffichageServiceClasse->setObjectName(QStringLiteral("PanelAffichageServiceClasse"));
  DefinirPanneauPrincipal(PanelAffichageServiceClasse);
  PanelTitreService = new TXeSkinPanelTitre(PanelAffichageServiceClasse);
  PanelTitreService->setObjectName(QStringLiteral("PanelTitreService"));
  PanelTitreService->SetTypeTitre(TT_Principal);
  PanelTitreService->SetBoutonFermer(false);
  ListeServices = new TXeSkinListe(PanelAffichageServiceClasse);
  ListeServices->setObjectName(QStringLiteral("ListeServices"));
  // The helper receives the list by reference while the list belongs to its panel. As a member it
  // is destroyed before the base class deletes the child widgets, so the list outlives it.
  services_ = std::make_unique<LS::TListeServices>(*ListeServices, 3, 1);
  ListeServices->SetScrollBars(TScrollStyle::ssBoth);
  services_->ApresChangement = [this] { ListeServices->Invalider(); };
  PanelAffichageServiceClasse->OnPreResize = [this](TZemCustomPanel&) {
    PanelAffichageServiceClassePreResize();
  };
  PanelAffichageServiceClasse->setVisible(false);
  RemplacerInstance(FicAffServiceClasse::FicheAffichageServiceClasse);
}

TFicheAffichageServiceClasse::~TFicheAffichageServiceClasse() {
  // The global is cleared just when it still points here; a window destroyed after another has
  // taken its place leaves the newer pointer alone.
  if (FicAffServiceClasse::FicheAffichageServiceClasse == this)
    FicAffServiceClasse::FicheAffichageServiceClasse = nullptr;
}

// Mode, selection and columns are in place before the refresh runs. LignesSelectionnees is shared
// with the teachers' display, so a selection left over from there is dropped together with the
// grid's own.
void TFicheAffichageServiceClasse::Entrer() {
  PanelTitreService->SetCaption(TitreAvecRessource("", 1, ""));
  ListeServices->SetNiveauCourant(S::NiveauxDeploiement[1]);
  S::ModeClasses = true;
  S::DernierAffichageEntre = 2;
  S::LignesSelectionnees.clear();
  ListeServices->ViderSelection();
  services_->DefinirColonnes(Colonnes(), [](TZemCustomList& l, const std::string&,
                                            const std::string& titre, int ligne, const QRect& r) {
    // Titles are drawn in row 0 alone. The canvas keeps its font from one call to the next, so
    // bold is switched off again after the text; otherwise the next text drawn with that font
    // would be bold too.
    if (ligne != 0) return;
    QFont f = l.Canvas().Police;
    f.setBold(true);
    l.Canvas().Police = f;
    l.Canvas().CouleurPolice = clBlack;
    l.Canvas().EcrireTexteCellule(r, 3, 2, titre, DT_CENTER | DT_VCENTER);
    f.setBold(false);
    l.Canvas().Police = f;
  });
  Actualiser(0);
}

// The rows are released on leaving, so nothing may keep hold of them past this point; the next
// Entrer builds them afresh through Actualiser.
void TFicheAffichageServiceClasse::Sortir() {
  S::LibererLignesServices();
  WinRubri::MasquerFicheCours();
}

void TFicheAffichageServiceClasse::Actualiser(std::int32_t) {
  // A call that arrives while a refresh is running returns at once and is dropped, not queued, so
  // the rows are not recreated under a calculation in progress.
  if (enActualisation_) return;
  enActualisation_ = true;
  S::ModeClasses = true;
  // The order matters: the rows are created, then calculated behind the waiting message, and only
  // then put into the grid.
  S::CreerLignesServices();
  Patience::ExecuterEnPatientant(Traduire("WinServiCalculServicesEnCours"),
                                 [] { S::CalculerServices(); });
  services_->Remplir();
  PanelAffichageServiceClassePreResize();
  enActualisation_ = false;
}

// This is more than a query: it applies the widths and the row height to the grid before measuring
// it. Rows are at least 19 high, so a HauteurLigne of 15 gives 19 and one of 24 stays 24.
std::int32_t TFicheAffichageServiceClasse::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  services_->AppliquerTaille(taille.IndiceLargeur);
  ListeServices->SetDefaultRowHeight(std::max(taille.HauteurLigne, 19));
  return ListeServices->LargeurNecessaire() + 2;
}

void TFicheAffichageServiceClasse::PanelAffichageServiceClassePreResize() {
  const QRect panneau = PanelAffichageServiceClasse->rect();
  services_->AppliquerTaille(Taille().IndiceLargeur);
  const int besoin = ListeServices->LargeurNecessaire();
  // The need is measured on the widths of the current size, and only what is left over is shared
  // among columns "1" to "4": a panel 900 wide with a need of 800 gives them 100. Above index 6
  // nothing is widened.
  if (besoin < panneau.width() && Taille().IndiceLargeur <= 6) {
    TTableElargissementsColonnes e;
    for (const char* nom : {"1", "2", "3", "4"}) e.AjouterColonne(nom, 2, 100000);
    e.Elargir(*ListeServices, panneau.width() - besoin);
  }
  const int w = std::min(ListeServices->LargeurNecessaire(), panneau.width());
  const int h = 22;
  PanelTitreService->setGeometry(0, 0, w, h);
  // The gap under the title is given up when the panel is low: at a height of 400 the list starts
  // at 28 and is 372 high, at 30 it starts at 22 and is 8 high. The height never goes below 0.
  const int haut = panneau.height() > h + 13 ? h + 6 : h;
  ListeServices->setGeometry(0, haut, w, std::max(panneau.height() - haut, 0));
}

namespace FicAffServiceClasse {

// Has to run before a window is built, since the constructor already translates its title. The
// window itself is created later, by the registered function.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicAffServiceClasse);
  // The rows both services displays hold selected name the courses the
  // Extract menu takes from them.
  WinExtra::Services.CoursDesServicesSelectionnes = &WinServi::CoursDesLignesSelectionnees;
  WinArborescenceZEM::EnregistrerFiche(
      "SERV", "CLA", "LISTE",
      {"TFicheAffichageServiceClasse", [] { return new TFicheAffichageServiceClasse; }});
}

}  // namespace FicAffServiceClasse
}  // namespace zem
