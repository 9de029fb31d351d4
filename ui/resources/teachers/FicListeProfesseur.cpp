/*
 * Shows the teachers in a sortable, editable list window with a statistics button, title menus and
 * a docked panel of courses. The columns come from one table and the rows from a source, lignes_,
 * that drawing, entry, sorting and selection consult by row number. Edition edits a text in place,
 * creates a teacher or hands special columns to Entrer. The selection is published to WinAffichage
 * under list kind 2, where the dialogs, the deletion and the docked panel read it. Afficher builds
 * the columns and lends the panel to a display; Masquer drops the rows and takes the panel back.
 */
#include "ui/resources/teachers/FicListeProfesseur.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/Times.h"
#include "ui/controls/SaisieDureeChamp.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "features/councils/ecrans/FicPerCns.h"
#include "model/relations/WinPreference.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"
#include "ui/grids/planning/FicChoixAffichagePlanning.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/DessinsListes.h"
#include "ui/lists/FicListeMatiere.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/PanneauCoursNonPlaces.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace AP = WinAffProfesseur;

namespace FicListeProfesseur {
namespace {

// The name typed in the creation row while its first name is awaited (the
// row shows it meanwhile); empty when no creation is under way.
std::string nomEnCreation;

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicListeProfesseurTitre", "Professeurs"},
    {"FicListeProfesseurTitreLong", "Liste des professeurs"},
    {"FicListeProfesseurNouveauCourt", "Nouveau"},
    {"FicListeProfesseurNouveauLong", "Créer un professeur"},
    {"FicListeProfesseurHintPersonnaliserListe", "Personnaliser la liste des professeurs"},
    {"FicListeProfesseurHintCivilite", "Civilité du professeur"},
    {"FicListeProfesseurHintNom", "Nom du professeur"},
    {"FicListeProfesseurHintFamille", "Familles du professeur"},
    {"FicListeProfesseurHintPrenom", "Prénom du professeur"},
    {"FicListeProfesseurHintAbreviation", "Nom abrégé du professeur"},
    {"FicListeProfesseurHintQuotite", "Apport du professeur"},
    {"FicListeProfesseurHintOccupation", "Occupation du professeur sur la période affichée"},
    {"FicListeProfesseurHintTrousGlobal", "Nombre de trous"},
    {"FicListeProfesseurHintTrousCumul", "Durée cumulée des trous"},
    {"FicListeProfesseurHintTousDemiHeure", "Trous d'une demi-heure"},
    {"FicListeProfesseurHintTrous1h", "Trous d'une heure"},
    {"FicListeProfesseurHintTrousNh", "Trous de plus d'une heure"},
    {"FicListeProfesseurHintCoursIsoles", "Cours isolés"},
    {"FicListeProfesseurHintDemiJour", "Demi-journées travaillées"},
    {"FicListeProfesseurHintOccupationPonderee", "Occupation pondérée"},
    {"FicListeProfesseurHintAHE", "Heures AHE"},
    {"FicListeProfesseurHintDecharge", "Heures de décharge"},
    {"FicListeProfesseurHintHSA", "Heures supplémentaires"},
    {"FicListeProfesseurHintDiscipline", "Discipline du professeur"},
    {"FicListeProfesseurHintMH", "Maximum d'heures par jour, matin et après-midi"},
    {"FicListeProfesseurHintPLG", "Pause déjeuner garantie"},
    {"FicListeProfesseurHintDJT", "Demi-journées travaillées au plus"},
    {"FicListeProfesseurHintTravDemi", "Travail en demi-journées"},
    {"FicListeProfesseurHintStatut", "Statut du professeur"},
    {"FicListeProfesseurHintDJLibre", "Demi-journées d'absence"},
    {"FicListeProfesseurHintCNS", "Conseils de classe de la période choisie"},
    {"FicListeProfesseurHintInfos", "Renseignements sur le professeur"},
    {"FicListeProfesseurHintHSMax", "Heures supplémentaires maximum"},
    {"FicListeProfesseurHintStatutRemplacant", "Remplaçant potentiel"},
    {"FicListeProfesseurHintClasses", "Classes dont il est professeur principal"},
    {"FicListeProfesseurHintMatierePref", "Matière préférentielle"},
    {"FicListeProfesseurHintEmail", "Adresse e-mail du professeur"},
    {"FicListeProfesseurHintTOP", "Taux d'occupation du professeur"},
    {"EcranPriAffichageStat", "Afficher les caractéristiques"},
    {"EcranPriAffichageCaract", "Afficher les statistiques"},
};

// The columns of the window in their order: catalogue index, name, width,
// hint (none for the administrative columns).
struct TColonne {
  // The index of the column in the catalogue, used to find its text, its editing rule and its sort
  // value; it is not its place in the window, which is the order of the table below.
  std::uint8_t Indice;
  const char* Nom;
  int Largeur;
  // Null marks an administrative column, which then gets no editor and a blank hint.
  const char* Bulle;
};
// The order of these entries is the order in which the columns are added. The name must stay
// second and the first name fourth, since DefinirColonnes gives the creation order by those
// positions.
const TColonne Colonnes[] = {
    {AP::ColProfCiv, "ColProfCiv", 42, "FicListeProfesseurHintCivilite"},
    {AP::ColProfNom, "ColProfNom", 92, "FicListeProfesseurHintNom"},
    {AP::ColProfFamille, "ColProfFamille", 92, "FicListeProfesseurHintFamille"},
    {AP::ColProfPrenom, "ColProfPrenom", 92, "FicListeProfesseurHintPrenom"},
    {AP::ColProfAbreviation, "ColProfAbreviation", 92, "FicListeProfesseurHintAbreviation"},
    {AP::ColProfApp, "ColProfApp", 42, "FicListeProfesseurHintQuotite"},
    {AP::ColProfOcc, "ColProfOcc", 42, "FicListeProfesseurHintOccupation"},
    {AP::ColProfTrouGlobal, "ColProfTrouGlobal", 42, "FicListeProfesseurHintTrousGlobal"},
    {AP::ColProfTrouCumul, "ColProfTrouCumul", 42, "FicListeProfesseurHintTrousCumul"},
    {AP::ColProfTrouDemiHeure, "ColProfTrouDemiHeure", 42, "FicListeProfesseurHintTousDemiHeure"},
    {AP::ColProfTrou1h, "ColProfTrou1h", 42, "FicListeProfesseurHintTrous1h"},
    {AP::ColProfTrouNh, "ColProfTrouNh", 42, "FicListeProfesseurHintTrousNh"},
    {AP::ColProfCoursIsoles, "ColProfCoursIsoles", 42, "FicListeProfesseurHintCoursIsoles"},
    {AP::ColProfDemiJour, "ColProfDemiJour", 42, "FicListeProfesseurHintDemiJour"},
    {AP::ColProfPond, "ColProfPond", 42, "FicListeProfesseurHintOccupationPonderee"},
    {AP::ColProfAHE, "ColProfAHE", 42, "FicListeProfesseurHintAHE"},
    {AP::ColProfDecharge, "ColProfDecharge", 42, "FicListeProfesseurHintDecharge"},
    {AP::ColProfHSA, "ColProfHSA", 42, "FicListeProfesseurHintHSA"},
    {AP::ColProfDisci, "ColProfDisci", 92, "FicListeProfesseurHintDiscipline"},
    {AP::ColProfMh, "ColProfMh", 42, "FicListeProfesseurHintMH"},
    {AP::ColProfPLG, "ColProfPLG", 42, "FicListeProfesseurHintPLG"},
    {AP::ColProfDJT, "ColProfDJT", 42, "FicListeProfesseurHintDJT"},
    {AP::ColProfTravDemi, "ColProfTravDemi", 15, "FicListeProfesseurHintTravDemi"},
    {AP::ColProfSta, "ColProfSta", 42, "FicListeProfesseurHintStatut"},
    {AP::ColProfAbs, "ColProfAbs", 42, "FicListeProfesseurHintDJLibre"},
    {AP::ColProfCns, "ColProfCns", 42, "FicListeProfesseurHintCNS"},
    {AP::ColInfosProf, "ColInfosProf", 42, "FicListeProfesseurHintInfos"},
    {AP::ColProfHSMax, "ColProfHSMax", 42, "FicListeProfesseurHintHSMax"},
    {AP::ColProfRempPotentiel, "ColProfRempPotentiel", 42, "FicListeProfesseurHintStatutRemplacant"},
    {AP::ColProfClasses, "ColProfClasses", 42, "FicListeProfesseurHintClasses"},
    {AP::ColProfMatierePref, "ColProfMatierePref", 42, "FicListeProfesseurHintMatierePref"},
    {AP::ColProfEmail, "ColProfEmail", 42, "FicListeProfesseurHintEmail"},
    {AP::ColProfCodeGrade, "ColProfCodeGrade", 42, nullptr},
    {AP::ColProfDateGrade, "ColProfDateGrade", 42, nullptr},
    {AP::ColProfEchelonGrade, "ColProfEchelonGrade", 42, nullptr},
    {AP::ColProfDateEchelon, "ColProfDateEchelon", 42, nullptr},
    {AP::ColProfModAffectatuin, "ColProfModAffectatuin", 42, nullptr},
    {AP::ColProfDateAffectation, "ColProfDateAffectation", 42, nullptr},
    {AP::ColProfModService, "ColProfModService", 42, nullptr},
    {AP::ColProfDateInspection, "ColProfDateInspection", 42, nullptr},
    {AP::ColProfFonction, "ColProfFonction", 42, nullptr},
    {AP::ColProfNatureSupport, "ColProfNatureSupport", 42, nullptr},
    {AP::ColProfSupport, "ColProfSupport", 42, nullptr},
    {AP::ColProfCDS, "ColProfCDS", 42, nullptr},
    {AP::ColProfTOP, "ColProfTOP", 42, "FicListeProfesseurHintTOP"},
};
static_assert(std::size(Colonnes) == 45);

constexpr std::uint8_t GenreProfesseurs = 0;
constexpr std::uint8_t ListeProfesseurs = 1;  // the teachers list's kind of window

// The columns the statistics mode shows, and those it hides.
constexpr const char* ColonnesStatistiques[] = {
    "ColProfTrouGlobal", "ColProfTrouCumul", "ColProfTrouDemiHeure", "ColProfTrou1h",
    "ColProfTrouNh",     "ColProfCoursIsoles", "ColProfDemiJour"};
// A column in neither of the two arrays, such as the name or the occupation, is not named to the
// mode switch. A new column that belongs to one mode has to be added to its array.
constexpr const char* ColonnesCaracteristiques[] = {
    "ColProfAbreviation", "ColProfPond", "ColProfAHE", "ColProfDecharge", "ColProfHSA",
    "ColProfDisci",       "ColProfMh",   "ColProfPLG", "ColProfDJT",      "ColProfTravDemi",
    "ColProfSta",         "ColProfAbs",  "ColProfCns", "ColInfosProf",    "ColProfHSMax",
    "ColProfClasses",     "ColProfEmail", "ColProfMatierePref"};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Professeurs); }

// Every teacher while the extraction follows the selection, else the
// extracted ones.
std::uint8_t OptionsLignes() {
  return WinAffichage::ExtractionSuitSelection ? AP::OptionTous : AP::OptionExtraits;
}

}  // namespace

// These columns open a dialog, a menu or a special entry instead of a text editor. The list must
// agree with the cases of Entrer: a column named here but not there would accept the entry and do
// nothing.
bool EntreeParticuliere(std::uint8_t indice) {
  switch (indice) {
    case AP::ColProfCiv: case AP::ColProfApp: case AP::ColProfDisci: case AP::ColProfMh:
    case AP::ColProfAHE: case AP::ColProfDecharge:
    case AP::ColProfPLG: case AP::ColProfDJT: case AP::ColProfTravDemi: case AP::ColProfSta:
    case AP::ColProfHSMax: case AP::ColProfMatierePref:
      return true;
    default:
      return false;
  }
}

namespace {

// The teachers a dialog opened from a row changes: the selection when the
// row is one of it, else the row's teacher alone.
std::vector<WinJoursGarantis::TRessource> RessourcesDeLaLigne(std::uint32_t professeur) {
  // With 12, 15 and 20 selected, an entry on the row of 15 changes all three, while an entry on
  // the row of 30 changes 30 alone. An empty selection gives the row's teacher too.
  std::vector<WinJoursGarantis::TRessource> v;
  bool dedans = false;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) {
    v.push_back({std::uint8_t{0}, s.Valeur(i)});
    dedans = dedans || s.Valeur(i) == professeur;
  }
  if (!dedans) v = {{std::uint8_t{0}, professeur}};
  return v;
}

}  // namespace

// Runs the special entry of a column and tells the caller whether something was changed and
// whether the entry goes on to another cell. The caller, the editor made by Edition, fills the
// rows again afterwards, so nothing here touches the list's rows directly.
AP::TResultatEntree Entrer(TZemCustomList& l, std::uint8_t indice, int col, int ligne,
                           std::uint32_t professeur) {
  switch (indice) {
    case AP::ColProfCiv: return AP::EditerCiviliteProfesseur(professeur);
    case AP::ColProfDisci: {
      const AP::TResultatEntree e = AP::EditerDisciplineProfesseur(professeur);
      // The zoom grids' titles name the teacher's discipline when asked.
      if (e.Modifie && WinPreference::InfosBaseCourante().AfficherDisciplineProfesseur != 0)
        FicChoixAffichagePlanning::ActualiserTitresGrillesZoom();
      return e;
    }
    case AP::ColProfSta: return AP::ModifierStatutProfesseur(professeur);
    case AP::ColProfHSMax: return AP::EditerMaxHeuresServicesProfesseur(professeur);
    case AP::ColProfMatierePref: return AP::EditerMatierePreferentielleProfesseur(professeur);
    case AP::ColProfApp: {
      // The entry starts from the stored value and works on a local copy, so that a cancelled one
      // leaves the teacher as he was.
      std::int32_t minutes = WinProfesseur::Unite().Valeur(professeur, &TProfesseur::QuotiteService);
      if (!SaisieDuree::SaisirDuree(l.viewport(), l.RectangleCellule(col, ligne), true, false,
                                    !Times::Reglages().SaisieEnMinutes, 0, 0, AP::QuotiteMax,
                                    minutes))
        return {};
      return {AP::ModifierQuotiteProfesseur(professeur, minutes), false};
    }
    case AP::ColProfAHE:
    case AP::ColProfDecharge: {
      // The row's teacher's hours in their list editor.
      if (!WinProfesseur::AllerAuProfesseur(professeur)) return {};
      const bool ahe = indice == AP::ColProfAHE;
      if (!(ahe ? FicLstEdition::AffecterAHE(false) : FicLstEdition::AffecterHD(false))) return {};
      const std::uint8_t tri = WinTri::Etat().Reglages.Professeurs[0];
      // Sorting again is needed when the list is sorted on the column just edited, or on
      // ColProfHSA. The |= keeps a request already waiting: sorted by name, an edit here adds none
      // and cancels none.
      WinTri::Etat().ProfesseursATrier |= tri == indice || tri == AP::ColProfHSA;
      WinAffichage::ActualiserAffichage(true, 0, 0, 0);
      return {true, false};
    }
    case AP::ColProfMh:
    case AP::ColProfPLG:
    case AP::ColProfDJT:
    case AP::ColProfTravDemi: {
      // ColProfMh has its own dialog and the three other columns share one. Both may change
      // several teachers, hence the list built from the selection.
      const auto ressources = RessourcesDeLaLigne(professeur);
      const int resultat = indice == AP::ColProfMh ? FicMaxHr::AfficherMaxHeures(ressources)
                                                   : FicJoursGarantis::AfficherJoursGarantis(ressources);
      if (resultat == mrOk)
        WinTri::Etat().ProfesseursATrier |= WinTri::Etat().Reglages.Professeurs[0] == indice;
      // The display is refreshed even after a cancelled dialog; the request for a new sort, on the
      // other hand, waits for OK.
      WinAffichage::ActualiserAffichage(true, 0, 0, 1);
      return {resultat == mrOk, false};
    }
    default:
      return {};
  }
}

// The rank is a place in the menu, counted from 1, and the periods are read again here: their
// order must be the one the menu was filled in. With three periods, rank 2 chooses periodes[1],
// while 0 or 4 gives 0, no period chosen.
void ChoisirPeriodeConseils(int rang) {
  const std::vector<std::uint32_t> periodes = WinPeriodeSessionConseil::PeriodesParLibelle();
  AP::PeriodeConseilsChoisie =
      rang >= 1 && static_cast<std::size_t>(rang) <= periodes.size() ? periodes[rang - 1] : 0;
  // The figures of ColProfCns depend on the period, so a list sorted on that column has to be
  // sorted again.
  WinTri::Etat().ProfesseursATrier |= WinTri::Etat().Reglages.Professeurs[0] == AP::ColProfCns;
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

void AppliquerColonnesStatistiques() {
  // Which columns may show depends on the mode too (the half-hour gaps never
  // with one place an hour, the e-mail in consultation only when allowed):
  // laid out again for the mode before the mode's columns are shown.
  WinColon::AdapterColonnesProfesseurs();
  WinColon::AppliquerModeStatistiques(GenreColonnes(), WinColon::ModeStatistiques(GenreProfesseurs),
                                      ColonnesStatistiques, ColonnesCaracteristiques);
}

void BasculerModeStatistiques() {
  auto& s = WinParametreUtilisateur::Parametres().StatistiquesListes;
  // The mode is kept in the user's parameters; a value other than 0 counts as on and goes back to
  // 0.
  s[GenreProfesseurs] = s[GenreProfesseurs] != 0 ? 0 : 1;
  AppliquerColonnesStatistiques();
}

// Plugs the teachers list into the shared services: texts, the name shown during a creation,
// sorting, the window's factory, the entry of the service share and the menu operations. The hooks
// set in AP, WinTri and WinAffRessource are cleared by Finaliser.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  nomEnCreation.clear();
  // The classes list creates a class from its name alone: only a teacher's
  // creation has a name waiting to be shown.
  WinAffRessource::ServicesDessins.NomEnCreation = [](std::uint8_t genre, std::string& nom) {
    // Returning false leaves nom untouched, and the creation row of another kind of resource, or
    // one with no name waiting, is drawn as usual.
    if (genre != GenreProfesseurs || nomEnCreation.empty()) return false;
    nom = nomEnCreation;
    return true;
  };
  WinTri::Services.TrierListeProfesseurs = WinCustomFicheListe::TriDeLaListe(2);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "PROF", "",
      {"TFicheListeProfesseurs", [] { return std::make_shared<TFicheListeProfesseurs>(); }});
  // The entry box is laid over the right third of the list, in screen coordinates: for a list 300
  // wide it starts at 200 and is 100 wide and 40 high. Without a list on screen the rectangle
  // stays empty.
  AP::Services.SaisirApport = [](std::int32_t& minutes) {
    QRect rect;
    if (const auto l = WinAffichage::InfosListe(2).Liste)
      if (QWidget* w = l->RecupereListe())
        rect = QRect(w->mapToGlobal(QPoint(w->width() * 2 / 3, 0)), QSize(w->width() / 3, 40));
    return FicSaisieNumerique::SaisirNombre(rect, FicSaisieNumerique::OptionApport, minutes) ==
           mrOk;
  };
  WinCommandesMenus::DefinirOperation("WinAffProfesseur.AffecterApport",
                                      [](std::int32_t) { AP::AffecterApportSelection(); });
  WinCommandesMenus::DefinirOperation("WinAffProfesseur.ModifierStatut",
                                      [](std::int32_t) { AP::ModifierStatutSelection(); });
  WinCommandesMenus::DefinirOperation("WinAffProfesseur.ModifierMatierePreferentielle", [](std::int32_t) {
    AP::ModifierMatierePreferentielleSelection();
  });
  WinCommandesMenus::DefinirOperation("WinAffProfesseur.SupprimerSelection", [](std::int32_t) {
    // A menu command can arrive without going through the list's cells, so the consultation mode
    // is tested here as well.
    if (WinFichier::EnConsultation()) return;
    // The numbers are copied before the deletion, which thus does not walk a selection that may
    // change under it.
    std::vector<std::uint32_t> v;
    const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
    AP::SupprimerProfesseurs(v);
  });
}

// A name left from an unfinished creation is dropped with the hooks, so that it cannot show up in
// a later session of the list.
void Finaliser() {
  WinAffRessource::ServicesDessins.NomEnCreation = nullptr;
  nomEnCreation.clear();
  AP::Services.SaisirApport = nullptr;
  WinTri::Services.TrierListeProfesseurs = nullptr;
}

}  // namespace FicListeProfesseur

namespace FLP = FicListeProfesseur;

TFicheListeProfesseurs::TFicheListeProfesseurs(QWidget* parent) : TFicheListeDeProfesseurs(parent) {
  setObjectName(QStringLiteral("FicheListeProfesseurs"));
  // This panel, not the window itself, is what gets displayed: Afficher moves it into a display
  // and Masquer brings it back. The title, the list and the docked courses are inside it and
  // travel with it.
  PanelFenetreProfesseurs = new QWidget(this);
  PanelFenetreProfesseurs->setObjectName(QStringLiteral("PanelFenetreProfesseurs"));
  PanelTitreProfesseurs = new TXeSkinPanelTitre(PanelFenetreProfesseurs);
  PanelTitreProfesseurs->setObjectName(QStringLiteral("PanelTitreProfesseurs"));
  PanelTitreProfesseurs->SetTypeTitre(TT_Principal);
  PanelTitreProfesseurs->SetBoutonFermer(false);
  PanelListeProfesseurs = new QWidget(PanelFenetreProfesseurs);
  PanelListeProfesseurs->setObjectName(QStringLiteral("PanelListeProfesseurs"));
  ListeProfesseurs = new TXeSkinListe(PanelListeProfesseurs);
  ListeProfesseurs->setObjectName(QStringLiteral("ListeProfesseurs"));
  ListeProfesseurs->SetXeSkinData(Habillage(1));
  PanelCoursNonPlace = new TPanneauCoursNonPlaces(PanelListeProfesseurs, FLP::ListeProfesseurs);
  // The docked panel shares its space with the list, so a change in its layout has to place both
  // again.
  PanelCoursNonPlace->SurDisposition = [this] { PanelListeProfesseursPreResize(); };

  TitreCourt = Traduction::Traduire("FicListeProfesseurTitre");
  TitreLong = Traduction::Traduire("FicListeProfesseurTitreLong");
  PreparerListeRessources(*ListeProfesseurs, Traduction::Traduire("FicListeProfesseurNouveauCourt"),
                          Traduction::Traduire("FicListeProfesseurNouveauLong"),
                          Traduction::Traduire("FicListeProfesseurHintPersonnaliserListe"));
  // The statistics button, hidden in the work group that does not count them.
  BoutonStatistiques = ListeProfesseurs->AjouterBoutonAscenseur(true, 0);
  BoutonStatistiques->setObjectName(QStringLiteral("BoutonStatistiques"));
  BoutonStatistiques->SetCaption("%");
  connect(BoutonStatistiques, &QAbstractButton::clicked, this, [this] { ListeProfesseursBoutonStatClick(); });

  // While a cell is being edited the selection is published with the flag at false. The panels are
  // then laid out again, since the docked part follows the selection.
  ListeProfesseurs->SurSelection = [this](TZemCustomList&) {
    MemoriserSelectionProfesseurs(!ListeProfesseurs->ListeInterne()->EditionEnCours());
    PanelListeProfesseursPreResize();
  };
  BrancherListeProfesseurs(*ListeProfesseurs);
  BrancherMenusDeTitre(*ListeProfesseurs);
  ListeProfesseurs->SurTerminerEdition = [this](TZemCustomList&) {
    // An entry ended, whatever way: no creation is under way any more.
    FLP::nomEnCreation.clear();
    if (!lignes_) return;
    // Rows just created are released from their special state before the refill, so that they take
    // their normal place in the list.
    lignes_->TerminerNouveaux();
    RemplirControle();
  };
  ListeProfesseurs->SurTrierColonnes = [this](TXeSkinListe&, int) { ListeProfesseursSurTrierColonnes(); };
  PanelFenetreProfesseurs->hide();
}

// The docked courses go with the panel.
TFicheListeProfesseurs::~TFicheListeProfesseurs() = default;

// ---- What every list window of teachers shares

const AP::TLigneProfesseur* TFicheListeDeProfesseurs::LigneDe(int ligne) const {
  // Rows count from 1. The result is null before the rows exist and for 0, which is what the
  // creation row gives, so callers have to test it. The pointer belongs to lignes_ and should not
  // be kept across a refill.
  return lignes_ && ligne >= 1 ? lignes_->Ligne(static_cast<std::uint32_t>(ligne)) : nullptr;
}

// The numbers are inserted in sorted order, so the list does not follow the order of the rows on
// screen. It comes back empty when there are no rows.
void TFicheListeDeProfesseurs::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  if (!lignes_) return;
  const int n = RecupereListe()->NombreLignesSelectionnees();
  for (int i = 1; i <= n; ++i)
    if (const AP::TLigneProfesseur* r = LigneDe(RecupereListe()->LigneSelectionnee(i)))
      Traces::InsererTrie(r->Professeur, liste);
}

// The former selection is replaced, not completed. RangDe gives 0 for a teacher who is not among
// the rows, for instance outside the extraction, and he is skipped.
void TFicheListeDeProfesseurs::AppliquerSelection(const TListeNumeros& liste) {
  RecupereListe()->ViderSelection();
  if (lignes_)
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
      if (const std::uint32_t rang = lignes_->RangDe(liste.Valeur(i)))
        RecupereListe()->SelectionnerLigne(static_cast<int>(rang));
  RecupereListe()->Invalider();
}

// For this list the resource and the element are the same teacher, so both pairs get the same
// values, or zeros when he is not among the rows. On success the teachers table is also moved to
// him, a side effect callers may meet.
bool TFicheListeDeProfesseurs::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                               std::uint32_t& genre, std::uint32_t& numeroElement,
                                               std::uint32_t& genreElement) {
  const bool trouve = lignes_ && lignes_->LigneDe(element) != nullptr;
  numero = numeroElement = trouve ? element : 0;
  genre = genreElement = trouve ? OctetDe(TGenreRessource::Professeur) : 0;
  if (trouve) WinProfesseur::Unite().AllerA(element);
  return trouve;
}

// The total counts the base and the second figure the rows shown, so the two differ when the list
// is limited to the extracted teachers.
void TFicheListeDeProfesseurs::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                               std::int32_t& selectionnes) {
  total = static_cast<std::int32_t>(AP::TSourceProfesseurs::NombreTotal());
  affiches = lignes_ ? static_cast<std::int32_t>(lignes_->Nombre()) : 0;
  selectionnes = RecupereListe()->NombreLignesSelectionnees();
}

// Gives the teachers of the rows in their present order, after emptying the array; without rows
// the result is 0.
std::int32_t TFicheListeDeProfesseurs::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  if (lignes_)
    for (std::uint32_t n : lignes_->Ordre()) tableau.Ajouter(n);
  return tableau.NombreElements();
}

// Unlike RemplirAvecTout it ignores the rows on screen: a temporary source lists all the teachers
// by name, whatever the sort or the extraction of the window.
std::int32_t TFicheListeDeProfesseurs::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  tableau.Vider();
  AP::TSourceProfesseurs tous(AP::ColProfNom, AP::OptionTous);
  tous.Actualiser();
  for (std::uint32_t n : tous.Ordre()) tableau.Ajouter(n);
  return tableau.NombreElements();
}

void TFicheListeDeProfesseurs::DessinerCellule(TZemCustomList& l, std::uint8_t indice, int ligne,
                                               const QRect& r) {
  const int rang = ligne - l.FixedRows() + 1;
  const AP::TLigneProfesseur* row = LigneDe(rang);
  if (!row) return;
  TCanevas& canevas = l.Canvas();
  const std::uint8_t options = lignes_ ? lignes_->Options() : 0;
  // The secondary background marks greyed columns. It is left out on a selected row, which keeps
  // its selection colour, and in consultation.
  if (!l.EstSelectionnee(rang) && !WinFichier::EnConsultation() &&
      AP::EstColonneProfesseurGrisee(options, indice))
    canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  const AP::TypeColonneProfesseur& col = AP::Colonnes()[indice];
  const std::string& texte = row->Textes[indice];
  // A rate above 100 in red, as priority-1 hours their ranges do not cover.
  if (indice == AP::ColProfTOP && row->ValeurTri != AP::MaxInt && StrToIntDef(texte, 0) > 100)
    canevas.CouleurPolice = clRed;
  if (indice == AP::ColProfHeuresP1 && row->HeuresP1Incompletes) canevas.CouleurPolice = clRed;
  // The title and the name alone go bold, so the other cells of such a row keep their normal
  // weight.
  if ((indice == AP::ColProfCiv || indice == AP::ColProfNom) && EnGras(row->Professeur))
    canevas.Police.setBold(true);
  // A meeting load above 100 in red.
  if (indice == AP::ColProfTOPRencontre && StrToIntDef(texte.substr(0, texte.find('%')), 0) > 100)
    canevas.CouleurPolice = clRed;
  if (indice == AP::ColProfCns) {
    // His councils on the left, right-aligned; the marked ones among them
    // on the right, between brackets, in bold italic blue.
    canevas.RemplirRect(r);
    if (row->Conseils == 0) return;
    // For a cell from 0 to 99 the middle is 50: the count is written over 0 to 49 and the
    // bracketed part over 50 to 99. The background was filled once for both, hence the writing
    // without background.
    const int milieu = r.left() + r.width() / 2;
    canevas.EcrireTexteCelluleSansFond(QRect(r.left(), r.top(), milieu - r.left(), r.height()), 3,
                                       2, IntToStr(row->Conseils), DT_RIGHT);
    canevas.Police.setBold(true);
    canevas.Police.setItalic(true);
    // Blue is not applied to a selected row, which keeps the text colour of the selection.
    if (!l.EstSelectionnee(rang)) canevas.CouleurPolice = clBlue;
    canevas.EcrireTexteCelluleSansFond(QRect(milieu, r.top(), r.right() - milieu + 1, r.height()),
                                       3, 2, "( " + IntToStr(row->ConseilsMarques) + " )", DT_LEFT);
    return;
  }
  const int alignement = col.Alignement == AP::TAlignement::Droite    ? DT_RIGHT
                         : col.Alignement == AP::TAlignement::Centre ? DT_CENTER
                                                                      : DT_LEFT;
  // Written before the check mark, which is drawn over it: the other way round, the cell's
  // background would hide the image.
  canevas.EcrireTexteCellule(r, 3, 2, texte, alignement);
  // The half-day worker and the potential substitute carry the check mark.
  const bool coche =
      (indice == AP::ColProfTravDemi &&
       WinProfesseur::Unite().Valeur(row->Professeur, &TProfesseur::TravailEnDemiJournee)) ||
      (indice == AP::ColProfRempPotentiel &&
       WinProfesseur::Unite().Valeur(row->Professeur, &TProfesseur::RemplacantPotentiel));
  if (coche) {
    // Loaded at the first mark drawn and kept for all the later ones, since this code runs for
    // every visible cell.
    static const QPixmap image = QPixmap::fromImage(
        Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
    // Centred in the cell, at its left or top edge when the cell is smaller.
    const int x = r.left() + std::max(0, (r.width() - image.width()) / 2);
    const int y = r.top() + std::max(0, (r.height() - image.height()) / 2);
    canevas.DessinerImage({x, y}, image);
  }
}

// Two titles are special, the families and the councils: they carry a pencil because a click on
// them opens a menu, and they show the current choice. The others go to the common drawing. Lines
// other than the first are left alone.
void TFicheListeDeProfesseurs::DessinerTitre(TZemCustomList& l, std::uint8_t genreColonnes,
                                            const std::string& nom, int ligne, const QRect& r) {
  const bool famille = nom == "ColProfFamille", conseils = nom == "ColProfCns";
  if (ligne != 0) return;
  if (!famille && !conseils) {
    WinCustomFicheListe::DessinerTitreColonne(l, ligne, genreColonnes, nom, r);
    return;
  }
  TCanevas& c = l.Canvas();
  // Keeps the canvas state for the length of the function, so that the bold and the reduced size
  // set below do not pass to the next title.
  const TEtatCanevas etat(c);
  c.RemplirRect(r);
  c.Police.setBold(true);
  static const QPixmap crayon = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "crayon"));
  c.DessinerImage({r.left() + 1, r.top() + std::max(0, (r.height() - crayon.height()) / 2)}, crayon);
  QRect reste = r.adjusted(crayon.width() + 2, 0, 0, 0);
  if (famille) {
    c.EcrireTexteCelluleSansFond(reste, 3, 2, WinAffFamille::NomFamilleAffichee(), DT_CENTER);
    return;
  }
  // The column's own name serves as its title when the current work group has no such column.
  std::string court = nom;
  if (const TColonneListe* col =
          WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant, genreColonnes, nom))
    court = col->TitreCourt.str();
  const int taille = c.Police.pointSize();
  // One or two points smaller, to leave room for the period: 9 becomes 7, or 8 when the
  // application's font is at 12. A font sized in pixels reports -1 and is left as it is, and sizes
  // of 2 or less are never brought to zero.
  if (taille > 2) c.Police.setPointSize(taille - (QApplication::font().pointSize() == 12 ? 1 : 2));
  // The text's width plus 15. In a title from 0 to 99 with a pencil 10 wide, a text of 20 gives a
  // box from 12 to 46; the white area is then 47 to 99, and 49 to 97 once its margin is taken off.
  const QRect boite(reste.left(), r.top(), c.LargeurTexte(court) + 15, r.height());
  c.EcrireTexteCelluleSansFond(boite, 0, 2, court, DT_CENTER);
  const QRect blanc = QRect(boite.right() + 1, r.top(), r.right() - boite.right(), r.height())
                          .adjusted(2, 2, -2, -2);
  // A column too narrow for the period shows the short title alone.
  if (blanc.width() <= 0) return;
  c.CouleurPinceau = clWhite;
  c.RemplirRect(blanc);
  c.EcrireTexteCelluleSansFond(blanc, 1, 0, AP::LibellePeriodeConseils(), DT_LEFT);
}

// Links the deletion, the move to the next cell and the hints of a list. The handlers keep
// references to this window and to the list, so both have to live as long as the handlers may be
// called.
void TFicheListeDeProfesseurs::BrancherListeProfesseurs(TXeSkinListe& liste) {
  liste.SurSuppression = [this, &liste](TZemCustomList&) {
    if (!SuppressionDemandee(liste)) return;
    // The teachers' numbers are gathered before anything is deleted, because the deletion may
    // change the rows and the selection.
    std::vector<std::uint32_t> v;
    const int n = liste.NombreLignesSelectionnees();
    for (int i = 1; i <= n; ++i)
      if (const AP::TLigneProfesseur* r = LigneDe(liste.LigneSelectionnee(i)))
        v.push_back(r->Professeur);
    AP::SupprimerProfesseurs(v);
  };
  BrancherSuiteEdition(liste);
  liste.SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    const AP::TLigneProfesseur* r = ligne > 0 ? LigneDe(ligne) : nullptr;
    // The hint repeats the whole text of the cell, useful when the column is too narrow to show
    // it. Index 0 stands for a column that is not in the catalogue and gives no hint.
    const std::uint8_t indice = WinColon::IndiceColonneProfesseur(l.NomColonne(colonne));
    return r && indice != 0 && indice < AP::NombreColonnes ? r->Textes[indice] : std::string();
  };
}

void TFicheListeDeProfesseurs::BrancherSuiteEdition(TXeSkinListe& liste) {
  // After a validated cell the entry goes down to the next row whose cell
  // in that column is empty, past the last row when none is.
  liste.SurContinuerEdition = [this, &liste](TZemCustomList& l, TListCoord cellule,
                                             TypeToucheDeValidation touche, TListCoord& suivant) {
    // The creation row lies among the fixed lines and has no rank in the source: there the default
    // move applies, from the name to the first name.
    if (cellule.Y < l.FixedRows() || !lignes_) {
      vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
      return;
    }
    const std::uint32_t d = static_cast<std::uint32_t>(cellule.Y + 1 - l.FixedRows());
    const std::uint8_t indice =
        WinColon::IndiceColonneProfesseur(liste.NomColonneAffichee(cellule.X + 1));
    suivant.X = 0;
    suivant.Y = static_cast<int>(lignes_->RangSuivantVide(indice, d)) - static_cast<int>(d);
  };
}

// Replaces the row source, so pointers obtained from the former one are no longer valid. The
// extraction is handed over as a function and not as a list: it is read when the source asks for
// it, and a change of extraction needs no new source.
void TFicheListeDeProfesseurs::CreerLignes(std::uint8_t colonneTri, std::uint8_t options) {
  lignes_ = std::make_unique<AP::TSourceProfesseurs>(colonneTri, options, [] {
    std::vector<std::uint32_t> v;
    const TListeNumeros& s = WinAffichage::InfosListe(2).Extraction;
    for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
    return v;
  });
}

void TFicheListeDeProfesseurs::RemplirLignes(TXeSkinListe& liste) {
  if (!lignes_) return;
  // The source is brought up to date before it is counted, because the control asks for rows by
  // number up to the count it is given.
  lignes_->Actualiser();
  liste.InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

// Sorts this window alone: the common setting is not changed, unlike in TrierSelonCurseur. An
// index outside 1 to NombreColonnes - 1 is ignored.
void TFicheListeDeProfesseurs::TrierSelonColonne(std::uint8_t colonne) {
  if (colonne < 1 || colonne >= AP::NombreColonnes || !lignes_ || !RecupereListe()) return;
  lignes_->DefinirColonneTri(colonne);
  RemplirLignes(*RecupereListe());
}

void TFicheListeDeProfesseurs::TrierSelonCurseur(TXeSkinListe& liste) {
  const std::uint8_t indice = WinColon::IndiceColonneProfesseur(liste.GetColonneTri(1));
  if (indice < 1 || indice >= AP::NombreColonnes || !lignes_) return;
  // Kept in the common settings, where Actualiser and DefinirColonnes find it: without this, the
  // next refresh would return to the former sort.
  WinTri::Etat().Reglages.Professeurs[0] = indice;
  // A new sort moves the teachers to other rows, so the selection is held by teacher around the
  // refill and not by row.
  GarderSelection(2, [this, indice, &liste] {
    lignes_->DefinirColonneTri(indice);
    RemplirLignes(liste);
  });
}

// ---- The teachers list

void TFicheListeProfesseurs::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  WinAffichage::TypeListeAffichee = FLP::ListeProfesseurs;
  WinAffichage::GenreRessourceAffichee = FLP::GenreProfesseurs;
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  // Work group 1 has no statistics button, and just groups 1 and 3 may edit the list.
  BoutonStatistiques->setVisible(groupe != 1);
  PanelCoursNonPlace->Demander(PanneauCoursNonPlaces::Demande(RecupereAffichage(), options));
  // Hidden while its columns are rebuilt and its parent changes, so the intermediate states are
  // not seen.
  PanelFenetreProfesseurs->hide();
  ListeProfesseurs->SetEditable(groupe == 1 || groupe == 3);
  DefinirColonnes();
  PanelFenetreProfesseurs->setParent(parent);
  PanelTitreProfesseurs->SetCaption(RecupereTitre(options));
  // Needed even if the panel was visible before: in Qt, changing a widget's parent hides it.
  PanelFenetreProfesseurs->show();
  // Comes after DefinirColonnes, which makes the row source used to find the ranks of the selected
  // teachers.
  AppliquerSelection(WinAffichage::InfosListe(2).Selection);
  SuivreCoursNonPlaces();
}

void TFicheListeProfesseurs::DefinirColonnes() {
  // isHidden tells the list's own state and not that of the panel around it, which Afficher has
  // just hidden. The same state is given back at the end.
  const bool cachee = ListeProfesseurs->isHidden();
  ListeProfesseurs->hide();
  ListeProfesseurs->SupprimerColonnes();
  for (const FLP::TColonne& c : FLP::Colonnes) {
    const std::uint8_t indice = c.Indice;
    // Captured by value in the drawing method below, which is called long after this loop has
    // ended.
    const std::string nom = c.Nom;
    const bool administrative = c.Bulle == nullptr;
    ListeProfesseurs->AjouterColonne(
        c.Nom, c.Largeur,
        [this, nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerTitre(l, FLP::GenreColonnes(), nom, ligne, r);
        },
        indice == AP::ColProfNom ? TProcDessinColonne(&WinAffRessource::DessinerCreationNom) : nullptr,
        [this, indice](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, indice, ligne, r);
        },
        administrative ? nullptr : Edition(indice, [this] { RemplirControle(); }),
        administrative ? std::string("  ") : Traduction::Traduire(c.Bulle));
  }
  // Applied once the columns are in place, and before RestaurerColonnes lays them out.
  FLP::AppliquerColonnesStatistiques();
  // A creation enters the name, then the first name that creates the teacher.
  ListeProfesseurs->SetOrdreSaisie(2, 1);
  // Position 4 is the first name and 2 the name, in the order of the Colonnes table. These numbers
  // follow any change made to that order.
  ListeProfesseurs->SetOrdreSaisie(4, 2);
  ListeProfesseurs->SetNombreTris(1);
  BrancherListe(*ListeProfesseurs, FLP::GenreColonnes());
  const std::uint8_t tri = WinTri::Etat().Reglages.Professeurs[0];
  // A stored sort column outside 1 to NombreColonnes - 1 falls back on the name. The source has to
  // exist before RestaurerColonnes, which asks it for its sort column.
  CreerLignes(tri >= 1 && tri < AP::NombreColonnes ? tri : std::uint8_t{AP::ColProfNom},
              FLP::OptionsLignes());
  RestaurerColonnes();
  ListeProfesseurs->setVisible(!cachee);
}

void TFicheListeDeProfesseurs::BrancherMenusDeTitre(TXeSkinListe& liste) {
  MenuFamilles = new QMenu(this);
  MenuFamilles->setObjectName(QStringLiteral("PopUpDonnees"));
  MenuPeriodesConseils = new QMenu(this);
  MenuPeriodesConseils->setObjectName(QStringLiteral("PopUpPeriodesConseils"));
  // One handler serves both title menus. The councils' menu is tried first, and the families' one
  // just when the click was not for it. Each menu is filled by the function passed with it.
  liste.OnMouseDown = [this, &liste](TZemCustomList&, Qt::MouseButton b, TShiftState, int x, int y) {
    if (WinCustomFicheListe::MenuDeTitre(liste, b, x, y, "ColProfCns", *MenuPeriodesConseils,
                                         [](QMenu& menu) {
                                           FicPerCns::RemplirMenuPeriodesSession(
                                               menu, &FLP::ChoisirPeriodeConseils);
                                         }))
      return;
    WinCustomFicheListe::MenuDeTitre(liste, b, x, y, "ColProfFamille", *MenuFamilles,
                                     &FicListeMatiere::PreparerMenuFamilles);
  };
}

// Returns null for a column that cannot be edited. Otherwise the method returned deals in turn
// with the special columns, the creation row, the substitute's toggle and plain texts. `remplir`
// is called after a change so that the rows show the new values.
TProcEditionColonne TFicheListeDeProfesseurs::Edition(std::uint8_t indice,
                                                      std::function<void()> remplir) {
  const AP::TypeColonneProfesseur& c = AP::Colonnes()[indice];
  if (indice != AP::ColProfNom && indice != AP::ColProfPrenom &&
      c.GenreEdition != AP::TGenreEdition::Texte && indice != AP::ColProfRempPotentiel &&
      !FLP::EntreeParticuliere(indice))
    return nullptr;
  return [this, indice, remplir](TZemCustomList& l, int col, int ligne, bool& continuer,
                        TypeToucheDeValidation& touche) {
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    const bool creation = ligne == l.FixedRows() - 1;
    if (!creation && FLP::EntreeParticuliere(indice)) {
      const AP::TLigneProfesseur* r = LigneDe(ligne - l.FixedRows() + 1);
      if (!r) return;
      // The row pointer is not used after this call: the entry may refresh the display and with it
      // the rows.
      const AP::TResultatEntree e = FLP::Entrer(l, indice, col, ligne, r->Professeur);
      continuer = e.Continuer;
      // An accepted special entry behaves like Enter in a text cell; a cancelled one counts as no
      // key.
      touche = e.Modifie ? tvRetour : tvAucune;
      remplir();
      return;
    }
    if (creation) {
      // The name typed is kept; the first name creates the teacher.
      std::string& nomCree = FLP::nomEnCreation;
      if (indice != AP::ColProfNom && indice != AP::ColProfPrenom) return;
      std::string texte;
      if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne,
                                            indice == AP::ColProfNom ? 30 : 16, true, true, nullptr,
                                            touche, texte)) {
        // Cancelling either of the two fields gives up the whole creation, and the name typed
        // before is dropped.
        nomCree.clear();
        return;
      }
      if (indice == AP::ColProfNom) {
        nomCree = texte;
        // A name that is not empty leads on to the first name, the second step of the order given
        // in DefinirColonnes. No teacher exists at this stage.
        continuer = !texte.empty();
        return;
      }
      // The result is the new teacher's number, 0 when none was created; just a success lets the
      // entry go on. The waiting name is cleared in both cases, or the creation row would still
      // show it.
      continuer = AP::CreerProfesseurDeLaListe(lignes_.get(), nomCree, texte) != 0;
      nomCree.clear();
      remplir();
      return;
    }
    const AP::TLigneProfesseur* r = LigneDe(ligne - l.FixedRows() + 1);
    if (!r) return;
    // Copied out of the row, since the refill below may rebuild the rows that r points to.
    const std::uint32_t professeur = r->Professeur;
    if (indice == AP::ColProfRempPotentiel) {
      // A click is enough here: the value is turned over at once, without a text editor.
      AP::BasculerRemplacantPotentielProfesseur(professeur);
      remplir();
      return;
    }
    const AP::TypeColonneProfesseur& colonne = AP::Colonnes()[indice];
    std::string texte = r->Textes[indice];
    const bool vide = texte.empty();
    // A column that gives no maximum length is limited to 30 characters. When the entry is
    // abandoned, nothing is written and the rows are not filled again.
    if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne,
                                          colonne.LongueurMax > 0 ? colonne.LongueurMax : 30, true,
                                          colonne.Obligatoire, nullptr, touche, texte))
      return;
    // The entry moves on when the change is accepted and the cell was empty before. Filling blanks
    // thus runs down the column to the next empty cell, while correcting a text already there
    // stops on it.
    continuer = AP::ModifierTexteProfesseur(professeur, indice, texte) && vide;
    remplir();
  };
}

void TFicheListeProfesseurs::RestaurerColonnes() {
  const std::span<const char* const> catalogue =
      WinColon::Catalogue(WinColon::TTypeListe::Professeurs);
  // Without a row source the name is taken as the sort column. The index is then turned into a
  // column name through the catalogue, with an empty name when it lies past its end.
  const std::uint8_t tri = lignes_ ? lignes_->ColonneTri() : std::uint8_t{AP::ColProfNom};
  // The maximum of overtime may be shown only while the services
  // distribution's tab is.
  WinColon::DefinirOptionColonne(FLP::GenreColonnes(), "ColProfHSMax",
                                 WinParametreUtilisateur::Parametres().AfficherRepartition,
                                 WinColon::OptionAffichable);
  RestaurerColonnesDuGenre(*ListeProfesseurs, FLP::GenreColonnes(), catalogue[0],
                           tri < catalogue.size() ? catalogue[tri] : "");
  MettreAJourBoutonStatistiques();
}

// The button stays pressed in statistics mode, and its hint announces what a click will show: the
// characteristics when the statistics are displayed, and the reverse.
void TFicheListeProfesseurs::MettreAJourBoutonStatistiques() {
  const bool stat = WinColon::ModeStatistiques(FLP::GenreProfesseurs);
  BoutonStatistiques->SetEnfonce(stat);
  BoutonStatistiques->setToolTip(
      VersQString(Traduction::Traduire(stat ? "EcranPriAffichageStat" : "EcranPriAffichageCaract")));
}

// The mode is changed first, because RestaurerColonnes lays out the columns and updates the button
// according to it. The refresh comes last and fills the list in its new form.
void TFicheListeProfesseurs::ListeProfesseursBoutonStatClick() {
  FLP::BasculerModeStatistiques();
  RestaurerColonnes();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

// The column sizes are dealt with before the panel takes the rectangle's place and size; the inner
// panels are then laid out within that new size.
void TFicheListeProfesseurs::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeProfesseurs, FLP::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreProfesseurs->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreProfesseursPreResize();
}

void TFicheListeProfesseurs::PanelFenetreProfesseursPreResize() {
  // The list's panel starts 5 pixels below the title.
  DisposerPanneaux(*PanelFenetreProfesseurs, *PanelTitreProfesseurs, *PanelListeProfesseurs,
                   *ListeProfesseurs, 5);
  PanelListeProfesseursPreResize();
}

void TFicheListeProfesseurs::PanelListeProfesseursPreResize() {
  // The docked courses and the list divide this panel between them, so the whole width and height
  // are given and the list is not placed separately.
  PanelCoursNonPlace->Disposer(*ListeProfesseurs, PanelListeProfesseurs->width(),
                                  PanelListeProfesseurs->height());
}

// The docked window lists the courses of the designated teacher, and shows
// its multi-selection title while several rows are selected.
void TFicheListeProfesseurs::SuivreCoursNonPlaces() {
  // The teacher comes from the published selection, 0 when it is empty, but the number of rows
  // from the control itself. The selection must therefore be published before this is called.
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  PanelCoursNonPlace->Suivre(FLP::GenreProfesseurs, s.Nombre != 0 ? s.Valeur(1) : 0,
                                ListeProfesseurs->NombreLignesSelectionnees() > 1);
  PanelListeProfesseursPreResize();
}

void TFicheListeProfesseurs::RemplirControle() { RemplirLignes(*ListeProfesseurs); }

void TFicheListeProfesseurs::Actualiser(std::uint8_t mode) {
  // Masquer drops the rows, so a refresh after it has to build the columns and the source again.
  if (!lignes_) DefinirColonnes();
  GarderSelection(2, [this] {
    // The sort may have been changed elsewhere in the common settings. The source is given the new
    // column just when it differs and is valid.
    const std::uint8_t tri = WinTri::Etat().Reglages.Professeurs[0];
    if (tri >= 1 && tri < AP::NombreColonnes && tri != lignes_->ColonneTri())
      lignes_->DefinirColonneTri(tri);
    // The statistics and rates may have moved without a change of the
    // base's counter: every row again.
    lignes_->Invalider();
    RemplirControle();
  });
  PanelFenetreProfesseursPreResize();
  // Published with the flag at false: this is already a refresh and should not ask for another.
  MemoriserSelectionProfesseurs(false);
  (void)mode;
}

void TFicheListeProfesseurs::Masquer() {
  // A display of another list kind that hosted the window gives its panel
  // back all the same: left in the display, it would outlive the window.
  if (WinAffichage::GenreListeCourante() != 2 && PanelFenetreProfesseurs->parent() == this) return;
  // Freed so that a hidden window keeps no rows; the null pointer is also the sign Actualiser uses
  // to build everything again.
  lignes_.reset();
  PanelFenetreProfesseurs->hide();
  PanelCoursNonPlace->Retirer();
  // In Qt a parent destroys its children: left under the display, the panel would be destroyed
  // with it while this window still points to it.
  PanelFenetreProfesseurs->setParent(this);
}

void TFicheListeProfesseurs::ListeProfesseursSurTrierColonnes() {
  TrierSelonCurseur(*ListeProfesseurs);
}

void TFicheListeProfesseurs::MemoriserSelectionProfesseurs(bool actualiser) {
  // The function passed notes the teacher as the current resource, its kind and its number
  // together. The docked courses follow afterwards, because they read the selection published
  // here.
  PublierSelection(2, actualiser, [](std::uint32_t professeur) {
    WinAffichage::GenreRessourceCourante = OctetDe(TGenreRessource::Professeur);
    WinAffichage::NumeroRessourceCourante = professeur;
  });
  SuivreCoursNonPlaces();
}

}  // namespace zem
