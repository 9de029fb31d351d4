/*
 * Works out how each item of the menus and toolbars should stand: shown, enabled, ticked,
 * captioned, placed, with which shortcut, Tag and submenu. ContexteCourant gathers the state of
 * the application, the base, the lists and the selected courses into one context; MettreAJour then
 * runs the rules of TRegles over it and leaves the decisions in a TEtatsMenus, without touching a
 * control. Rules read the decisions taken earlier in the same pass, and an item not yet decided
 * counts as shown and enabled, so the order of the steps is part of the logic. Captions are kept
 * as translation keys with a suffix and become text in TexteLegende, from texts that Initialiser
 * registers.
 */
#include "ui/menu/WinMenus.h"

#include <algorithm>
#include <initializer_list>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinOptCn.h"
#include "framework/Registre.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "framework/controles/Saisies.h"
#include "ui/courses/WinAffCours.h"
#include "print/plannings/WinImpression.h"

namespace zem {

// --- The decisions ------------------------------------------------------------------

TEtatElement& TEtatsMenus::operator[](std::string_view nom) {
  // The search is made with the view itself; a std::string key is built just for a name met for
  // the first time. The caller gets a reference into the table and writes its decision there, so
  // reading a state through this operator would create an entry: Trouver is the one to use for
  // reading.
  auto it = etats_.find(nom);
  if (it == etats_.end()) it = etats_.emplace(std::string(nom), TEtatElement{}).first;
  return it->second;
}

// Answers null for an item that has no entry and creates none, which lets Vu and Actif tell an
// undecided item from one decided as hidden or disabled.
const TEtatElement* TEtatsMenus::Trouver(std::string_view nom) const {
  const auto it = etats_.find(nom);
  return it == etats_.end() ? nullptr : &it->second;
}

// Entries stay in the table and lose their decisions field by field. An item that the next pass
// leaves alone therefore ends with no decision at all, and not with the one of the pass before. A
// field added to TEtatElement has to be reset here too, or it would outlive its pass.
void TEtatsMenus::Effacer() {
  for (auto& [nom, etat] : etats_) {
    etat.Visible.reset();
    etat.Actif.reset();
    etat.Coche.reset();
    etat.Legende.reset();
    etat.Raccourci.reset();
    etat.Tag.reset();
    etat.Position.reset();
    etat.SousElements.reset();
  }
  // The order of the moves belongs to one pass, so it starts empty again; the keys it pointed to
  // are still in the table.
  positions_.clear();
}

// Records that an item is to be moved, in the order the rules ask for it. The first line makes
// sure the entry exists, so the search after it cannot end on a missing key.
void TEtatsMenus::NoterPosition(std::string_view nom) {
  (*this)[nom];
  // The address taken is that of the key stored in the table, not of the view received, which may
  // be gone after the call. As a name has one key, comparing addresses is enough to find a
  // duplicate: an item placed twice in a pass keeps its first rank in the list, while its Position
  // holds the last value given.
  const std::string* cle = &etats_.find(nom)->first;
  if (std::find(positions_.begin(), positions_.end(), cle) == positions_.end())
    positions_.push_back(cle);
}

namespace WinMenus {

namespace {

// Keys and French texts of this unit. The rules store the keys alone, so a key misspelt in a rule
// is not caught at compile time. The first text is a format with three places, filled in
// LireContexteDeLaBase with the kind, the name and the number of an establishment. The one-letter
// texts further down are shortcut letters, looked up by key like the captions.
const Traduction::TTexte TextesWinMenus[] = {
    {"WinMenusEtablissement", "%s %s - %s"},
    {"WinMenusTraitementPour2EtabAvecFusion", "Les deux établissements fusionnés"},
    {"WinMenusTousLesEtablissements", "Tous les établissements"},
    {"WinMenusImporterLesNouveauxElevesSTSWEB", "Importer les nouveaux élèves"},
    {"WinMenusImporterElevesSTSWEB", "Importer les élèves"},
    {"WinMenusImporterLesNouveauxEleves", "Importer les nouveaux élèves"},
    {"WinMenusImporterEleves", "Importer les élèves"},
    {"WinMenusTitreClassesEditer", "----- CLASSES -----"},
    {"WinMenusTitreMatieresEditer", "----- MATIERES -----"},
    {"WinMenusTitreMEFEditer", "----- MEF -----"},
    {"WinMenusTitreParentsElevesEditer", "----- PARENTS D'ELEVES -----"},
    {"WinMenusTitreElevesEditer", "----- ELEVES -----"},
    {"WinMenusTitreClassesPrevEditer", "----- CLASSES PREVISIONNELLES -----"},
    {"WinMenusTitreProfesseursEditer", "----- PROFESSEURS -----"},
    {"WinMenusTitreGroupesEditer", "----- GROUPES -----"},
    {"WinMenusTitreSallesEditer", "----- SALLES -----"},
    {"WinMenusSupprimerLiensFacultatifs", "Supprimer les liens facultatifs entre les parties"},
    {"WinMenusRetablirLiensParDefaut", "Rétablir les liens par défaut entre les parties"},
    {"WinMenusSupprimerElevesDesParties", "Supprimer les élèves des parties"},
    {"WinMenusModifierRessourceMEF", "Modifier les MEF sélectionnés"},
    {"WinMenusModifierRessourceClassePrev", "Modifier les classes prévisionnelles sélectionnées"},
    {"WinMenusModifierRessourceMatieres", "Modifier les matières sélectionnées"},
    {"WinMenusModifierRessourceProfesseurs", "Modifier les professeurs sélectionnés"},
    {"WinMenusModifierRessourceClasses", "Modifier les classes sélectionnées"},
    {"WinMenusModifierRessourceEleves", "Modifier les élèves sélectionnés"},
    {"WinMenusModifierRessourceGroupes", "Modifier les groupes sélectionnés"},
    {"WinMenusModifierRessourceSalles", "Modifier les salles sélectionnées"},
    {"WinMenusPersonnaliserListeMatieres", "Personnaliser la liste des matières ..."},
    {"WinMenusPersonnaliserListeMEF", "Personnaliser la liste des MEF ..."},
    {"WinMenusPersonnaliserListeEleve", "Personnaliser la liste des élèves ..."},
    {"WinMenusPersonnaliserListeProfesseurs", "Personnaliser la liste des professeurs ..."},
    {"WinMenusPersonnaliserListeGroupes", "Personnaliser la liste des groupes ..."},
    {"WinMenusPersonnaliserListeClasses", "Personnaliser la liste des classes ..."},
    {"WinMenusPersonnaliserListeSalles", "Personnaliser la liste des salles ..."},
    {"WinMenusPersonnaliserListeCours", "Personnaliser la liste des cours ..."},
    {"WinMenusMenuToutSelectionnerBisRess", "Tout sélectionner sur la grille"},
    {"WinMenusMenuToutSelectionnerBisCours", "Tout sélectionner dans les cours de la ressource"},
    // The letters of the lock shortcuts (Ctrl, or Ctrl+Shift for unlocking).
    {"WinMenusSCCmdVerrouillerSelection", "M"},
    {"WinMenusSCCmdDeverrouillerSelectionMemePlace", "M"},
    {"WinMenusSCCmdTjPlaceSelection", "J"},
    {"WinMenusSCCmdDeverrouillerSelectionTjPlace", "J"},
    {"WinMenusCmdVerrouillerMemePlaceSelection", "M"},
    {"WinMenusSCCmdDeverrouillerMemePlaceSelection", "M"},
    {"WinMenusCmdVerrouillerTjPlaceSelection", "J"},
    {"WinMenusSCCmdDeverrouillerTjPlaceSelection", "J"},
};

using TTouches = TRaccourciMenu::TTouches;
using TGenrePosition = TPositionMenu::TGenre;

// Compares the end of the text with the ending, letter case aside. With "Lycee.ABC" and ".abc",
// the last four characters are lowered and compared one by one, which gives true; an empty ending
// matches any text.
bool FinitParSansCasse(std::string_view texte, std::string_view fin) {
  // Must stay before the comparison: with a text shorter than the ending, the iterator computed
  // below would fall before the beginning of the text.
  if (texte.size() < fin.size()) return false;
  return std::equal(fin.begin(), fin.end(), texte.end() - static_cast<std::ptrdiff_t>(fin.size()),
                    [](char a, char b) {
                      // Lowers A to Z alone, whatever the locale; accented letters are compared as
                      // they are, byte for byte.
                      const auto minuscule = [](char c) {
                        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                      };
                      return minuscule(a) == minuscule(b);
                    });
}

// The rules of one pass: the context's terms (as the rules name them) and
// the decisions they make.
class TRegles {
 public:
  // Computes the terms once for the whole pass. The references are bound first, since L, G, Cat
  // and Montre, used from the first lines on, read the context through c_. The terms are plain
  // bools without initial values, so one that reads another has to come after it: D after C, M
  // after PW, RS after DS, LR, GR and OR.
  TRegles(const TContexteMiseAJourMenus& c, TEtatsMenus& e) : c_(c), e_(e) {
    const WinAffichage::TEtatAffichages& a = c.Affichages;
    W = c.ModificationPermise;
    // The lists whose rows are resources placed in courses: teachers (2), classes (3), groups (5)
    // and rooms (6). Students (4) are kept apart in E and subjects (1) have no term here, which is
    // why many rules spell out R, L(1) and L(4) side by side.
    R = L(2) || L(3) || L(5) || L(6);
    E = L(4);
    // S says that the current list has at least one row selected, S1 exactly one. The modulo keeps
    // the index inside Selections whatever list kind the context carries.
    S = c.Selections[c.GenreListe % NombreGenresListes] > 0;
    S1 = c.Selections[c.GenreListe % NombreGenresListes] == 1;
    C = c.NombreCours > 0;
    D = C || a.CoursDesignes;
    K = a.ConseilsSelectionnes;
    PW = a.PoidsMatieres;
    // In the display of subject weights, the selection is that display's own; elsewhere it is the
    // selection of the subjects list.
    M = PW ? a.PoidsSelectionnes : c.Selections[1] > 0;
    F = c.Selections[8] > 0;
    P = c.Selections[15] > 0;
    OR = c.CheminOnglet == "RENC.RENC";
    OP = c.CheminOnglet == "RENC.PROF";
    OE = c.CheminOnglet == "RENC.PARELE";
    OS = c.CheminOnglet == "RENC.SESS";
    PREV = c.CheminOnglet == "PREV.CLASSEPREV";
    Z = a.GrilleZoom;
    Y = c.AnneeComplete;
    X = c.PeriodeCloturee;
    PL = a.Planning;
    PLc = a.Planning && a.PlanningModeCours;
    CR = a.CoursRessource;
    AL = a.AlignementClasse;
    RP = a.RepartitionParProfesseur;
    RE = a.RepartitionEquipePedagogique;
    DS = a.DesideratasRencontre;
    LR = a.ListeRencontres;
    GR = a.GrilleRencontres;
    TR = a.TableRencontres;
    IP = a.IndispoProfesseursConseils;
    BS = a.BilanSession;
    CG = a.CoursGenantSession;
    IC = a.IndispoConseil;
    PC = a.PlanningConseils;
    AP = a.AutresParticipants;
    AB = a.GrilleAbsences;
    AS = a.CoursAssures;
    AC = a.GrilleActualisee;
    // Until the sessions list chooses one, the councils' work group shows
    // the session ending last.
    Session = a.SessionConseil || (G(7) && WinCalCn::SessionCourante() != 0);
    SessionR = a.SessionRencontre;
    GrilleRencontresChoix = a.SelectionGrilleRencontres;
    // A selection of meetings counts for the display that holds it: a selection made in the grid
    // is ignored while the wishes or the list is shown. In the tab RENC.RENC, either the meetings
    // list or the grid will do.
    RS = (DS && a.SelectionDesiderata) || (LR && a.SelectionListeRencontres) ||
         (GR && a.SelectionGrilleRencontres) ||
         (OR && (c.Selections[12] > 0 || a.SelectionGrilleRencontres));
    RenS = OR && (c.Selections[12] > 0 || a.SelectionGrilleRencontres);
    // The councils and the meetings each have their own list of sessions, kinds 10 and 11; the
    // selection of one does not count in the work group of the other.
    SessionChoisie = (G(7) && c.Selections[10] > 0) || (G(8) && c.Selections[11] > 0);
    // The third display of the subjects tab works on classes although the current list is still
    // the subjects one. Rules about subjects therefore test L(1) together with Mat3.
    Mat3 = Montre("ZEM.MAT", 3);
    ProfDisplay7 = G(3) && Cat(1) && Montre("ZEM.PROF", 7);
    OptionRepartition = a.AfficherRepartitionServices;
    // Suffix added to captions whose command acts on the current period. With the period "Semestre
    // 1" it reads " ( Semestre 1 ) "; with the full year selected it is empty and the caption
    // stands alone.
    Periode = Y ? std::string() : " ( " + c.LibellePeriode + " ) ";
  }

  // --- The steps ---------------------------------------------------------------------

  void MenuDebut() {
    // These need neither a base nor the right to change one, so they are shown even in
    // consultation.
    for (const char* nom :
         {"Fichier1", "Chargerunebase1", "Rechercherunebase", "Quitter1",
          "Recuprerunebasecompacte1", "Assistance1", "TelechargerUneMiseAJour1", "N6"})
      Voir(nom, true);
    Voir("RouvrirUneBaseDebut", c_.BasesRecentes);
    // These create, convert or archive a base, or set up its exchanges, so they follow the right
    // to make changes.
    for (const char* nom :
         {"Nouvellebase1", "Convertirunebase2", "N16", "Archiveretcompacterunebase1", "N12",
          "ParametresConnexion1", "EnvoiBaseAssistance1", "ConstruireBaseDepuisGEP1", "STSWEB"})
      Voir(nom, W);
    // Reads the decision made just above in the loop, so the group's title goes with the item it
    // holds.
    Voir("GEP3", Vu("ConstruireBaseDepuisGEP1"));
    // Viewing an exchange file needs no base: shown wherever the exchanges are.
    Voir("STSWEBVisualiser", Vu("STSWEB"));
    Voir("ConstruireUneBaseDepuisPROSEC1", false);
  }

  // Run before the test on the loaded base in MettreAJour, so the bar of work groups is decided in
  // both cases: disabled without a base, enabled with one.
  void BarreGroupes() { Activer("ControleGroupes", c_.BaseChargee); }

  // The mail-merge buttons: always shown, enabled as the display's actions.
  void BoutonsPublipostage() {
    VoirActiver("BtnCourrier", true, c_.CourrierDisponible);
    VoirActiver("BtnSMS", true, c_.SMSDisponible);
  }

  void MenuFichier() {
    // The origin of the base's construction decides which exchanges are offered. In the rules
    // below, 2 opens the STSWEB imports and exports, 0 or 1 the import of GEP data, and 1 alone
    // the GEP exports and the second GEP base.
    const std::uint8_t o = c_.Origine;
    for (const char* nom :
         {"FileMenu", "CmdChargerBase", "CmdRechercherBase", "Trait4Fichier", "CmdQuitter",
          "LireuneArchive1", "Assistance2", "CmdTelechargerUneMiseAjour", "N7"})
      Voir(nom, true);
    for (const char* nom :
         {"CmdNouvelleBase", "CmdConvertirunebase", "Trait1Fichier", "CmdEnregistrer",
          "CmdEnregistrerSous", "Enregistrerunearchive1", "CmdParametresConnexion",
          "EnvoiBaseAssistance2", "CmdExporterVersCharlemagne"})
      Voir(nom, W);
    Voir("RouvrirUneBase", c_.BasesRecentes);
    VoirActiver("CmdFusionnerAvec", W, W);
    for (const char* nom : {"CmdChargerNomenclature", "CmdImporterDonneesPROSEC",
                            "CmdCreerDepuisPROSEC", "CmdExporterVersCLOEE"})
      Voir(nom, false);
    VoirActiver("CmdExporterVersPROSEC", false, false);
    Voir("CmdCreerDepuisGEP", W);
    Voir("STSWEBTitre", W);
    const bool eleves = c_.NombreEleves != 0;
    // A second base can be brought in while the base has fewer than two establishments and its
    // single one already holds national data. Both imports of a second base, STSWEB and GEP, share
    // this condition.
    const bool deuxiemeBase =
        c_.NombreEtablissements < 2 && c_.EtablissementUniqueAvecDonneesNationales;
    // The items of this section are decided just when its title is shown. In consultation they get
    // no decision at all, so a later Vu or Actif on one of them would answer true.
    if (Vu("STSWEBTitre")) {
      Voir("STSWEBConstruireBase", W);
      Voir("STSWEBImporter2Base", W && o == 2 && deuxiemeBase);
      Voir("CmdImportSTSVSProf", W && o == 2);
      VoirActiver("CmdImporterElevesSTSWEB", W, W);
      // The caption depends on the base: with students already there the command speaks of new
      // students, with none it speaks of the students.
      Legende("CmdImporterElevesSTSWEB",
              eleves ? "WinMenusImporterLesNouveauxElevesSTSWEB" : "WinMenusImporterElevesSTSWEB");
      // Updating makes sense once there are students to update, so it needs both the import item
      // shown and a base with students.
      Voir("CmdMettreAJourDonneesElevesSTSWEB", Vu("CmdImporterElevesSTSWEB") && eleves);
      Voir("STSWEBEtablirCorrespondances", W);
      // The merged choice is added to this submenu alone; the other submenus of establishments
      // pass false.
      SousMenuEtablissements("STSWEBEtablirCorrespondances", true);
      for (const char* nom : {"ExporteraveclassistantSTSWEB", "ExportersanslassistantSTSWEB"}) {
        Voir(nom, W && o == 2);
        SousMenuEtablissements(nom, false);
      }
      Voir("STSWEBVisualiserXML", true);
    }
    VoirActiver("CmdPreparerBasePourTamrel", W, W);
    Legende("CmdPreparerBasePourTamrel", "FicMenusPreparerPourTamrel");
    SousMenuTamrel();
    VoirActiver("CmdPreparerBasePourTamrelAv5", false, false);
    Voir("CmdImporterDonneesGEP", W && (o == 0 || o == 1));
    SousMenuEtablissements("CmdImporterDonneesGEP", false);
    Voir("CmdImporter2BaseGEP", W && o == 1 && deuxiemeBase);
    Voir("Trait2Fichier", W);
    // Saving needs the right to change the base, a change not saved yet, and a file name without
    // the archive extension. BarreOutils gives the Save button the same condition, so the two stay
    // in step.
    Activer("CmdEnregistrer", W && Enregistrable());
    // The imports and exports of text, but in the services' fourth tab.
    const bool services3 = G(4) && c_.NumeroOnglet == 3;
    Voir("CmdImporterASCII", W);
    // The item remains shown in the fourth tab of the services (tab number 3, counted from 0) and
    // is just disabled there. The clipboard import and the VS589 export read this state back, so
    // they have to come after it.
    Activer("CmdImporterASCII", W && !services3);
    Voir("CmdImporterPressePapier", Vu("CmdImporterASCII"));
    Activer("CmdImporterPressePapier", Actif("CmdImporterASCII") && c_.PressePapierTexte);
    Voir("CmdExporterASCII", W);
    Activer("CmdExporterASCII", W && !services3);
    for (const char* nom : {"CmdExporterAvecAssistant", "CmdExporterSansAssistant"}) {
      Voir(nom, W && o == 1);
      SousMenuEtablissements(nom, false);
    }
    Voir("CmdExporterVersVS589", Vu("CmdExporterASCII"));
    Activer("CmdExporterVersVS589", Actif("CmdExporterASCII"));
    Activer("CmdImprimer1", c_.Affichages.ImpressionAffichage);
    VoirActiver("Imprimerleformatspcial1", L(2), c_.Affichages.ImpressionAutorisee);
    // The timetables of a resource, the councils' planning, the actualised grids.
    bool emploiDuTemps = false;
    // The display number of the timetable differs by category: 4 for teachers, classes and
    // students, 3 for rooms. The category has one value at a time, so at most one of these
    // assignments is made and none undoes another.
    if (Cat(1)) emploiDuTemps = Montre("ZEM.PROF", 4);
    if (Cat(2)) emploiDuTemps = Montre("ZEM.CLA", 4);
    if (Cat(3)) emploiDuTemps = Montre("ZEM.ELEVE", 4);
    if (Cat(5)) emploiDuTemps = Montre("ZEM.SALLE", 3);
    const bool categorie = Cat(1) || Cat(2) || Cat(3) || Cat(5);
    // Publishing is offered in three cases: a timetable or an actualised grid of a resource in
    // group 3, display 5 of the councils, and an actualised grid in group 6. The item that manages
    // the pages takes its visibility from this one, hence the order.
    Voir("CmdPublierPagesHTML", W && ((G(3) && categorie && (AC || emploiDuTemps)) ||
                                      (G(7) && c_.NumeroAffichage == 5) || (G(6) && AC)));
    Voir("CmdGererPagesHTML", Vu("CmdPublierPagesHTML"));
    // The update needs teachers on both sides and links between them: more than two teacher
    // records, records in PROFESSEURGEP, and records in the relation table. One of these counts at
    // zero hides and disables the item.
    const bool vs = W && o != 2 && c_.NombreProfesseurs > 2 && c_.NombreProfesseursGEP != 0 &&
                    c_.NombreRelationsProfesseursGEP != 0;
    VoirActiver("MettrejourlesdonnesenseignantsVS1", vs, vs);
    SousMenuEtablissements("MettrejourlesdonnesenseignantsVS1", false);
    VoirActiver("CmdImporterNouveauxElevesGEP", W, W);
    Legende("CmdImporterNouveauxElevesGEP",
            eleves ? "WinMenusImporterLesNouveauxEleves" : "WinMenusImporterEleves");
    SousMenuEtablissements("CmdImporterNouveauxElevesGEP", false);
    Voir("CmdMAJElevesGEP", Vu("CmdImporterNouveauxElevesGEP") && eleves);
    Activer("CmdMAJElevesGEP", Actif("CmdImporterNouveauxElevesGEP"));
    SousMenuEtablissements("CmdMAJElevesGEP", false);
    // A submenu's title is shown as soon as one of its items is. It has to be decided after them:
    // a name not decided yet counts as shown, and a single one would keep the title visible for
    // good.
    Voir("GEP",
         UnVu({"CmdCreerDepuisGEP", "CmdCreerDepuisPROSEC", "MettrejourlesdonnesenseignantsVS1",
               "CmdImporterNouveauxElevesGEP", "CmdMAJElevesGEP", "CmdImporterDonneesGEP",
               "CmdImporterDonneesPROSEC", "CmdExporterAvecAssistant", "CmdExporterSansAssistant",
               "CmdExporterVersPROSEC"}));
    // Same rule for the text exchanges. The PROSEC and CLOEE items are listed although decided
    // hidden above, so turning one of them on later would be enough to bring the title back.
    Voir("ImportExport1",
         UnVu({"CmdImporterASCII", "CmdImporterDonneesPROSEC", "CmdPreparerBasePourTamrel",
               "CmdExporterVersVS589", "CmdExporterVersPROSEC", "CmdExporterVersCLOEE",
               "CmdExporterASCII"}));
    Voir("CmdMajSMS", W);
  }

  // The order counts. TitresEditer comes first because CoursEditer reads the visibility of the
  // courses' title to decide on the new course. RessourcesEditer shows the "modify resources"
  // title and SousMenuRessources enables it once its items are known; CoursEditer and
  // SousMenuCours share the "modify courses" title in the same way.
  void MenuEditer() {
    TitresEditer();
    RencontresEditer();
    ConseilsEditer();
    RessourcesEditer();
    SousMenuRessources();
    CoursEditer();
    SousMenuCours();
    LegendesSelonPeriode();
    RepartitionEditer();
    AlignementEditer();
  }

  // The Edit menu in modification: the menu's enabling, the captions and the
  // select-all shortcuts.
  void EditerModification() {
    // The display of other participants holds its own list (no list kind).
    const bool actif = (c_.GenreListe != 0 || Affichage("RENC.RENC.PLANNING") || PREV || AP) &&
                       !G(5) &&
                       !RE && !(PLc && c_.Affichages.PlanningSansCours) && !TR &&
                       !Affichage("PREV.CLASSEPREV.TAB");
    // When the menu is disabled its captions are left as MenuEditer decided them, since nobody can
    // open it to read them. The shortcuts further down are set in both cases.
    Activer("Editer1", actif);
    if (actif) {
      Legende("CmdGrilleStandard",
              Cat(2) ? "FicMenusGrilleStandardClasses" : "FicMenusGrilleStandardProfesseurs");
      // In the courses list the command names the exchange of groups alone; in the other lists the
      // caption adds that it works on the selected course.
      Legende("CmdPermuterGroupes", L(7) ? "FicMenusMenuPermuterGroupes"
                                         : "FicMenusMenuPermuterGroupesCoursSelecectionne");
      // Sets the general caption first; the councils then put their own in place just below,
      // except in the display of other participants.
      LegendeSupprimerSelection();
      if (G(7)) {
        Legende("CmdToutSelectionner", AP ? "FicMenusSelectionnerTousLesParticipants"
                                          : "FicMenusSelectionnerTousLesConseils");
        if (!AP) Legende("CmdSupprimerSelection", "FicMenusSupprimerSession");
      } else {
        Legende("CmdToutSelectionner",
                Z ? "FicMenusToutSelectionnerListe" : "FicMenusMenuToutSelectionner");
      }
      if (G(8))
        Legende("CmdSupprimerSelectionPourRencontre",
                OS ? "FicMenusSupprimerSession" : "FicMenusSupprimerRencontres");
    }
    // One item of the menu takes Ctrl+A, whatever its enabling: the list's
    // select-all, the course list's, or the meetings'.
    const TRaccourciMenu toutSelectionner{TTouches::Ctrl, "FicMenusSCCmdToutSelectionner", {}};
    // The tests run one after another and the last that holds wins. In the courses list, category
    // 6, the course item takes Ctrl+A; in the meetings tab of group 8 the meetings item takes it
    // over.
    const char* porteur = "CmdToutSelectionner";
    if (Cat(6)) porteur = "cmdToutslectionnerlistecours";
    if (G(8) && OR) porteur = "CmdSelectionnerRencontres";
    // The two items that do not carry the shortcut receive an empty one. Leaving them undecided
    // would not say that they lose it, and Ctrl+A could then stand on two items when the display
    // changes.
    for (const char* nom :
         {"CmdToutSelectionner", "cmdToutslectionnerlistecours", "CmdSelectionnerRencontres"})
      Raccourci(nom, std::string_view(nom) == porteur ? toutSelectionner : TRaccourciMenu{});
  }

  void EditerConsultation() {
    // Without the right to make changes, the menu is of use where rows can still be selected: the
    // whole of group 3, and a few lists of groups 1, 2 and 4. The alignment display rules it out
    // in all of them.
    const bool actif =
        !AL && ((G(4) && L(2)) || (G(2) && L(1)) || (G(1) && (L(1) || L(2) || L(8))) || G(3));
    Activer("Editer1", actif);
    Legende("CmdToutSelectionner",
            Z ? "FicMenusToutSelectionnerListe" : "FicMenusMenuToutSelectionner");
  }

  // Captions and states of the items that make courses fixed or variable. The captions of the lock
  // items set here are a first version: MenuVerrous, run later in modification, puts its own on
  // those it shares.
  void ProprietesPlacement() {
    Legende("CmdVerrouillerMemePlace", "FicMenusMenuVerrouiller");
    for (const char* nom : {"CmdDeverrouillerMemePlace", "CmdDeverrouillerTjPlace"})
      Legende(nom, "FicMenusMenuDeverrouiller");
    Legende("CmdVerrouillerMemePlaceSelection", "FicMenusMenuVerrouillerCrsSelectionnes");
    for (const char* nom :
         {"CmdDeverrouillerMemePlaceSelection", "CmdDeverrouillerTjPlaceSelection"})
      Legende(nom, "FicMenusMenuDeverrouillerCrsSelectionnes");
    Legende("CmdVerrouillerTjPlace", "FicMenusMenuVerrouillerTjPose");
    Legende("CmdVerrouillerTjPlaceSelection", "FicMenusMenuTjsPoseCrsSelectionnes");
    Legende("TitreProprietesPlacementCours", "FicMenusMenuMenuProprietesPlacement");
    Legende("CmdRendreCoursFixes", "FicMenusMenuRendreCoursFixes");
    for (const char* nom : {"CmdRendreFixeSelection", "CmdRendreVariableSelection"})
      Legende(nom, "FicMenusMenulaSelection");
    Legende("CmdRendreFixesCoursSelectionnes", "FicMenusMenuRendreFixesCoursSelectionnes");
    Legende("CmdRendreCoursVariables", "FicMenusMenuRendreCoursVariables");
    Legende("CmdRendreVariablesCoursSelectionnes", "FicMenusMenuRendreVariablesCoursSelectionnes");
    // Outside the courses list the caption names the courses of the selected teachers, classes or
    // groups. For the other categories the key is null, and the two items keep the caption they
    // have.
    if (const char* cle = L(7) ? "FicMenusMenulesCoursExtraits" : CleCoursDesRessources(nullptr))
      for (const char* nom : {"CmdRendreFixeExtraits", "CmdRendreVariableExtraits"})
        Legende(nom, cle);

    const bool calendriers = c_.NombreCalendriers > 0;
    // Needs calendars in the base, and a display that lists courses: the courses list, or the
    // courses of a resource. The planning is left out because it uses the other pair of items,
    // ruled by selection below.
    const bool rendre = W && calendriers && !PL && (L(7) || ((R || E) && CR));
    for (const char* nom : {"CmdRendreCoursFixes", "CmdRendreCoursVariables"})
      VoirActiver(nom, rendre, rendre);
    Voir("CmdRendreFixeExtraits", Vu("CmdRendreCoursFixes"));
    Activer("CmdRendreFixeExtraits", Vu("CmdRendreFixeExtraits"));
    Voir("CmdRendreFixeSelection", Vu("CmdRendreCoursFixes"));
    // Reads back the visibility given on the line before. The item for the selection also asks for
    // a selected course, while the one for the extracted courses is enabled as soon as it is
    // shown.
    Activer("CmdRendreFixeSelection", Vu("CmdRendreFixeSelection") && C);
    Voir("CmdRendreVariableExtraits", Vu("CmdRendreCoursVariables"));
    Activer("CmdRendreVariableExtraits", Vu("CmdRendreFixeExtraits"));
    Voir("CmdRendreVariableSelection", Vu("CmdRendreCoursVariables"));
    Activer("CmdRendreVariableSelection", Vu("CmdRendreFixeSelection") && C);
    // The counterpart of the pair above for grids and plannings, where courses are picked directly
    // on the display. These items are shown without a selected course and enabled once there is
    // one.
    const bool selection = W && calendriers && (((R || E) && Z) || PL);
    for (const char* nom :
         {"CmdRendreFixesCoursSelectionnes", "CmdRendreVariablesCoursSelectionnes"})
      VoirActiver(nom, selection, selection && C);
    const std::initializer_list<const char*> quatre = {
        "CmdRendreCoursFixes", "CmdRendreCoursVariables", "CmdRendreFixesCoursSelectionnes",
        "CmdRendreVariablesCoursSelectionnes"};
    // The title depends on the four commands decided just before, and the separator on the title,
    // so these lines have to stay at the end of the method.
    Voir("TitreProprietesPlacementCours", W && UnVu(quatre));
    Activer("TitreProprietesPlacementCours", UnActif(quatre));
    Voir("TraitProprietesPlacementCours", Vu("TitreProprietesPlacementCours"));
  }

  void MenuCalcul() {
    // The calculation on courses exists outside groups 4 to 7 and needs at least one course. The
    // councils, group 7, have a calculation of their own that depends on a session instead.
    const bool calcul = c_.AvecCours && !G(4) && !G(5) && !G(6) && !G(7);
    const bool possible = calcul || (G(7) && Session);
    const bool echecs =
        (calcul && c_.EchecsExtraits) ||
        (G(7) && Session &&
         (c_.Affichages.CoursGenantsEnEchec ||
          WinOptCn::NombreEchecsSession(WinCalCn::SessionCourante(), false) > 0));
    const bool ni78 = !G(7) && !G(8);
    // The period's name after the captions, but in the councils.
    const std::string periode = G(7) ? std::string() : Periode;

    // A closed period stops the calculation on courses but not that of the councils. In group 3
    // with courses and a closed period, calcul and X are both true and the item is disabled; in
    // group 7, calcul is false, so the period has no effect and the session alone decides.
    VoirActiver("Lanceruncalcul1", !OP && !OE, possible && !(calcul && X));
    Legende("Lanceruncalcul1", "FicMenusMenuLancerCalcul", periode);
    // The item is moved in both branches. Giving it a place in the councils alone would leave it
    // there when the user goes back to another work group.
    if (G(7))
      Placer("Lanceruncalcul1", TGenrePosition::Apres, "TraitPlacerAmenager");
    else
      Placer("Lanceruncalcul1", TGenrePosition::Dessus, "TraitLancerCalcul", 1);
    VoirActiver("CmdLancermultcalcul", ni78, calcul && !X);
    Legende("CmdLancermultcalcul", "FicMenusMenuLancerMultiCalculs", periode);
    VoirActiver("Rsultats1", ni78, calcul && !X);
    Voir("CmdDiagnosticBase", false);
    Voir("CmdNouveauDiagnosticBase", ni78);
    bool placer = false;
    // Placing needs a block moved by the user in the display shown: the planning's own in a
    // planning, the grid's otherwise. In a closed period it stays false, since nothing may be
    // moved there.
    if (!X && PL) placer = c_.Affichages.BlocPlanningDeplace;
    if (!X && !PL && Z) placer = c_.Affichages.BlocGrilleDeplace;
    VoirActiver("CmdPlacerAmenager", ni78, placer);
    Legende("CmdPlacerAmenager", "FicMenusMenuPlacerAmenager", periode);
    Voir("CmdMontrerCoursGenants", false);
    // In the grid the caption is a text made ready by the display, not a translation key. It is
    // written with an empty key and the text as suffix, which TexteLegende returns as it is.
    if (Z) {
      Activer("CmdMontrerCoursGenants", false);
      e_["CmdMontrerCoursGenants"].Legende =
          TLegendeMenu{{}, std::nullopt, c_.Affichages.LegendeCoursGenants + periode};
    } else {
      Legende("CmdMontrerCoursGenants", "FicMenusMenuMontrerCoursGenants", periode);
    }
    Legende("CmdDepositionner", "FicMenusMenuDepositionner", periode);
    Legende("CmdDepositionnerResPlanning", "FicMenusMenuDeposiCoursSelectionnes", periode);

    // The item is enabled in the meetings without condition; in the councils it needs failures in
    // the session; elsewhere it needs a period that is not closed.
    VoirActiver("CmdResoudreCoursEnEchec", true, G(8) || (G(7) ? echecs : !X));
    Legende("CmdResoudreCoursEnEchec", "FicMenusMenuResoudreEchecs", periode);
    // Looks for a place for one course, so it relies on SolutionCherchable, which
    // CalculerFaitsCours grants to a single selected course that is simple, of teaching and not
    // placed. A course that can no longer change rules it out.
    VoirActiver("CmdTrouverunesolution", ni78,
                (L(7) || (R && (CR || Z))) && c_.Faits.SolutionCherchable && !c_.Faits.CoursFiges);
    Legende("CmdTrouverunesolution", "FicMenusMenuTrouverSolution", periode);
    for (const auto& [nom, cle] :
         {std::pair{"CmdOptimiserZem1", "FicMenusMenuOptimiserZemProfs"},
          std::pair{"CmdOptimiserZem2", "FicMenusMenuOptimiserZemClasses"}}) {
      // Shown wherever courses can be calculated, enabled when some extracted course is not
      // imposed: with nothing but imposed courses there would be nothing to move.
      VoirActiver(nom, calcul, calcul && c_.CoursAOptimiser);
      Legende(nom, cle, Periode);
    }
    for (const char* nom : {"TraitLancerCalcul", "TraitPlacerAmenager"}) Voir(nom, !G(7));
  }

  // The Calculation menus themselves, from their items of this pass (the
  // lock items included).
  void MenusCalcul() {
    // Run at the very end of the pass, because Placement reads CmdDepositionner and its
    // neighbours, which MenuVerrous decides. Called earlier, it would find them undecided, take
    // them for shown and enabled, and enable the menu too often.
    const bool rencontres = GR || LR || (OR && !TR);
    const bool groupe = (G(3) || G(7)) && !Cat(7) && !ProfDisplay7 && !AC;
    Voir("Placement", W);
    Activer("Placement",
            G(8) ? rencontres
                 : groupe &&
                       UnActif({"Lanceruncalcul1", "CmdLancermultcalcul", "Rsultats1",
                                "CmdDiagnosticBase", "CmdNouveauDiagnosticBase", "CmdDepositionner",
                                "CmdDepositionnerResPlanning", "CmdPlacerAmenager",
                                "CmdPlacementManuel", "CmdMontrerCoursGenants"}));
    Voir("Resoluteur", W);
    // The meetings do not look at the items: the menu follows the display. In the other groups the
    // menu is enabled when at least one of its commands can be used, which avoids opening a menu
    // with everything greyed out.
    Activer("Resoluteur",
            G(8) ? rencontres
                 : groupe && UnActif({"CmdResoudreCoursEnEchec", "CmdTrouverunesolution"}));
    Voir("Optimiser", W);
    Activer("Optimiser", G(3) && !Cat(7) && !ProfDisplay7 && !AC &&
                             UnActif({"CmdOptimiserZem1", "CmdOptimiserZem2"}));
  }

  void RaccourcisVerrous() {
    // The two tables run in parallel: lock, unlock at the same place, keep placed, unlock from
    // that. The shortcuts r below follow the same order, so a change in one has to be made in all
    // of them.
    const char* selection[] = {"CmdVerrouillerSelection", "CmdDeverrouillerSelectionMemePlace",
                               "CmdTjsPlaceSelection", "CmdDeverrouillerSelectionTjPlace"};
    const char* coursSelectionnes[] = {
        "CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection",
        "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"};
    // The same keys serve two sets of items, and just one set may hold them at a time. Here the
    // items of "the selection" take the keys and the twin items lose them; the branch below does
    // the reverse. For the first row this gives Ctrl+M for locking and Ctrl+Shift+M for unlocking.
    if (L(7) || G(7) || (R && CR)) {
      const TRaccourciMenu r[] = {
          {TTouches::Ctrl, "WinMenusSCCmdVerrouillerSelection", {}},
          {TTouches::CtrlMaj, "WinMenusSCCmdDeverrouillerSelectionMemePlace", {}},
          {TTouches::Ctrl, "WinMenusSCCmdTjPlaceSelection", {}},
          {TTouches::CtrlMaj, "WinMenusSCCmdDeverrouillerSelectionTjPlace", {}}};
      for (int i = 0; i < 4; ++i) {
        Raccourci(selection[i], r[i]);
        Raccourci(coursSelectionnes[i], {});
      }
    } else if ((R && !CR) || PLc) {
      // Case of the grid and of the planning of courses, where the commands about selected courses
      // are the ones shown. In a display that fits neither branch, no shortcut is decided here.
      const TRaccourciMenu r[] = {
          {TTouches::Ctrl, "WinMenusCmdVerrouillerMemePlaceSelection", {}},
          {TTouches::CtrlMaj, "WinMenusSCCmdDeverrouillerMemePlaceSelection", {}},
          {TTouches::Ctrl, "WinMenusCmdVerrouillerTjPlaceSelection", {}},
          {TTouches::CtrlMaj, "WinMenusSCCmdDeverrouillerTjPlaceSelection", {}}};
      for (int i = 0; i < 4; ++i) {
        Raccourci(selection[i], {});
        Raccourci(coursSelectionnes[i], r[i]);
      }
    }
  }

  void MenuOptions() {
    // Each tab's item is ticked while its tab is the settings' current one;
    // the items of the tabs the settings may leave out follow them.
    for (const TOngletParametreMenu& o : OngletsParametresMenu()) {
      // A row without a tab is the title of a group of settings, not a page that can be current,
      // so it has no tick.
      if (o.Onglet.empty()) continue;
      const std::string cle = CleOngletParametre(o.Groupe, o.Onglet);
      const bool courant = c_.OngletParametreCourant == cle;
      const std::string_view e = o.Element;
      if (e == "CmdHoraires" || e == "CmdHorairesImpression") {
        // Two items lead to the same tab, ETAB.HORAIRES, and HorairesImpression tells them apart.
        // With that tab current and HorairesImpression true, CmdHorairesImpression compares true
        // with true and is ticked, while CmdHoraires compares true with false and is not.
        Cocher(e, courant && c_.HorairesImpression == (e == "CmdHorairesImpression"));
      } else if (e == "CmdNiveaux" || e == "CmdModalites" || e == "CmdAbsence" || e == "Eleve1") {
        // These four tabs may be missing from the settings. Their item is then hidden and also
        // loses its tick, so a hidden item never stays marked as the current one.
        const bool offert = c_.OngletsParametres.count(cle) != 0;
        Voir(e, offert);
        Cocher(e, offert && courant);
      } else if (e == "CmdPlacementRencontre") {
        Voir(e, true);
        Cocher(e, courant);
      } else {
        Cocher(e, courant);
      }
    }
    // The holder defines the consultation modes from here, so the command
    // stands whenever the base is open for changes, not only once a mode
    // exists: otherwise no first mode could ever be given.
    VoirActiver("CmdModeConsult", W, W);
    Voir("TraitModeConsult", W);
  }

  void BarreOutils() {
    // Repeats the conditions of the File menu for the buttons. The print item is decided again
    // with the same value as in MenuFichier.
    Activer("SaveBtn", Enregistrable());
    Activer("PrintBtn", c_.Affichages.ImpressionAffichage);
    Activer("CmdImprimer1", c_.Affichages.ImpressionAffichage);
    BoutonsPublipostage();
  }

  void MenuVerrous() {
    // Written as the case where nothing can be locked: one situation among the courses list, a
    // planning, the councils, a resource with its grid or its courses, and a display of meetings
    // is enough to enable the menu. The menu stays visible either way.
    const bool desactive = (!L(7) || (G(3) && Cat(7) && !Montre("ZEM.PROF", 6))) && !PL && !G(7) &&
                           !((R || E) && (Z || CR)) && !GR && !LR && !(OR && !TR);
    VoirActiver("Verrous", true, !desactive);

    // The selection's and the extracted courses' items first: the others read them.
    const bool figes = c_.Faits.CoursFiges;
    // In the courses, unplacing the extracted ones asks for a period that is not closed; in the
    // councils it asks for a session. The four lock items of the extracted courses copy this state
    // in the loop below.
    Activer("CmdDepositionnerExtraits", (!G(7) && !X) || Session);
    for (const char* nom : {"CmdVerrouillerExtraits", "CmdTjsPlaceExtraits",
                            "CmdDeverrouillerExtraitsTjPlace", "CmdDeverrouillerExtraitsMemePlace"})
      Activer(nom, Actif("CmdDepositionnerExtraits"));
    // The councils go by their own selection. For courses there must be one chosen, not all of
    // them may be children of a complex course, and not all may be out of reach of changes.
    Activer("CmdDepositionnerSelection", G(7) ? K : D && !c_.Faits.Enfants && !figes);
    for (const char* nom :
         {"CmdVerrouillerSelection", "CmdTjsPlaceSelection", "CmdDeverrouillerSelectionTjPlace",
          "CmdDeverrouillerSelectionMemePlace"})
      Activer(nom, Actif("CmdDepositionnerSelection"));

    const bool depositionner = (L(7) && !PL) || G(7) || (R && CR);
    Voir("CmdDepositionner", depositionner);
    // The parent item is enabled as soon as one of its two choices is, which is why both are
    // decided before it.
    Activer("CmdDepositionner",
            Actif("CmdDepositionnerSelection") || Actif("CmdDepositionnerExtraits"));
    // These items are for courses picked on a grid or a planning. They ask for courses that all
    // have a place in the week, since there is nothing to lock or to remove for a course without
    // one.
    const bool resPlanning = ((R || E) && (Z || PL)) || PL;
    VoirActiver("CmdDepositionnerResPlanning", resPlanning,
                c_.Faits.TousPlaces && D && !c_.Faits.Enfants && !figes);
    const bool memePlace = (L(7) && !PL) || G(7) || ((R || E) && CR);
    for (const char* nom : {"CmdVerrouillerMemePlace", "CmdDeverrouillerMemePlace"})
      VoirActiver(nom, memePlace, memePlace);
    // The four lock items on selected courses follow the unplacing item decided just above, both
    // for showing and for enabling: the conditions are the same, and a change made there reaches
    // them.
    for (const char* nom :
         {"CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection",
          "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"})
      VoirActiver(nom, Vu("CmdDepositionnerResPlanning"), Actif("CmdDepositionnerResPlanning"));
    const std::initializer_list<const char*> titre = {"CmdVerrouillerMemePlace",
                                                      "CmdDeverrouillerMemePlace",
                                                      "CmdDeverrouillerMemePlaceSelection"};
    // The title reads the items decided above and so comes after them. UnActif wants an item both
    // shown and enabled: a hidden one that is enabled does not open the title.
    Voir("TitreVerrouillage", UnVu(titre));
    Activer("TitreVerrouillage", UnActif(titre));
    for (const char* nom : {"CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace"})
      VoirActiver(nom, Vu("CmdVerrouillerMemePlace") && !G(7),
                  Vu("CmdVerrouillerMemePlace") && !G(7));
    const std::initializer_list<const char*> toujours = {
        "CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace", "CmdVerrouillerTjPlaceSelection",
        "CmdDeverrouillerTjPlaceSelection"};
    Voir("TitreVerrouillageTjPlace", !G(7) && UnVu(toujours));
    Activer("TitreVerrouillageTjPlace", UnActif(toujours));
    // Placing by hand works on one course at a time, in group 3. Besides that, the period must be
    // open and the course still free to change.
    const bool manuel = G(3) && (L(7) || (R && CR));
    VoirActiver("CmdPlacementManuel", manuel, manuel && D && c_.NombreCours == 1 && !X && !figes);

    Voir("TitreVerrousCours", G(7));
    for (const char* nom : {"TraitVerrousCours", "CmdRendreSelectionCoursPrioritaires",
                            "CmdRendreSelectionCoursNonPrioritaires"})
      Voir(nom, Vu("TitreVerrousCours"));
    for (const char* nom :
         {"CmdRendreSelectionCoursPrioritaires", "CmdRendreSelectionCoursNonPrioritaires"})
      Activer(nom, Vu(nom));
    for (const char* nom : {"CmdLesCoursGenantsSelectionnesPrioritaires",
                            "CmdLesCoursGenantsSelectionnesNonPrioritaires"})
      Activer(nom, D);
    for (const char* nom :
         {"CmdLesCoursGenantsSessionPrioritaires", "CmdLesCoursGenantsSessionNonPrioritaires"})
      Activer(nom, Session);

    // The meetings use two sets of items. Where a display lists them, the items with submenus are
    // shown (selection, resources, extraction); in a grid outside the tab RENC.RENC and in the
    // planning of meetings, single items that act on the selection take their place.
    const bool planningRencontres = Affichage("RENC.RENC.PLANNING");
    const bool rencontre = LR || (OR && !planningRencontres);
    for (const char* nom :
         {"CmdVerrouillerRencontre", "CmdDeverrouillerRencontre", "CmdDepositionnerRencontre"})
      VoirActiver(nom, rencontre, rencontre);
    const bool rencontresSelection = (GR && !OR) || planningRencontres;
    for (const char* nom :
         {"CmdVerrouillerRencontreSelection", "CmdDeverrouillerRencontreSelection",
          "CmdDepositionnerRencontresSelectionnees"})
      VoirActiver(nom, rencontresSelection, rencontresSelection && RS);
    // All the submenu items below start from the visibility of their parent, so they disappear
    // with it. They then split by tab: those on the selected resources outside RENC.RENC, those on
    // the extraction inside it.
    const bool sous = Vu("CmdVerrouillerRencontre");
    for (const char* nom :
         {"CmdVerrouillerRencontreLaSelection", "CmdDeverrouillerRencontreLaSelection",
          "CmdDepositionnerRencontreLaSelection"})
      VoirActiver(nom, sous, sous && RS);
    for (const char* nom :
         {"CmdVerrouillerRencontreRessourceSelec", "CmdDeverrouillerRencontreRessourceSelec"})
      VoirActiver(nom, sous && !OR, sous && !OR && RS);
    VoirActiver("CmdDepositionnerRencontreRessourceSelec", sous && !OR, sous && !OR && S);
    VoirActiver("CmdVerouillerRencontreExtraction", sous && OR, sous && OR);
    for (const char* nom :
         {"CmdDeverouillerRencontreExtraction", "CmdDepositionnerRencontreLExtraction"})
      VoirActiver(nom, sous && OR, sous && OR && !TR && c_.Affichages.RencontresDansListe);

    // The handlers of the lock items read their Tags.
    if (G(7)) {
      Voir("TitreVerrouillageTjPlace", false);
      // The same menu item serves councils and courses, and the Tag tells its handler which case
      // and which scope it is in: 4 for the selected councils and 5 for the extracted ones,
      // against 2 and 3 for courses. Both branches write it, so a value from another work group
      // cannot remain.
      Marquer("CmdVerrouillerSelection", 4);
      Marquer("CmdVerrouillerExtraits", 5);
    } else {
      Marquer("CmdVerrouillerSelection", 2);
      Marquer("CmdVerrouillerExtraits", 3);
    }

    for (const char* nom :
         {"CmdDepositionnerSelection", "CmdVerrouillerSelection", "CmdTjsPlaceSelection",
          "CmdDeverrouillerSelectionTjPlace", "CmdDeverrouillerSelectionMemePlace"})
      Legende(nom, "FicMenusMenulaSelection");
    const char* extraits[] = {"CmdDepositionnerExtraits", "CmdVerrouillerExtraits",
                              "CmdTjsPlaceExtraits", "CmdDeverrouillerExtraitsTjPlace",
                              "CmdDeverrouillerExtraitsMemePlace"};
    if (G(7)) {
      for (const char* nom : extraits) Legende(nom, "FicMenusMenuConseilsExtraits");
    } else {
      Legende("CmdDepositionnerExtraits", "FicMenusMenulesCoursExtraits");
      // The scope of "extracted" changes with the display. In the courses list it means the
      // extracted courses; beside a resource, the caption names the courses of the selected
      // teachers, classes or groups, and falls back to the extracted courses for the other lists.
      if (L(7)) {
        for (const char* nom : {"CmdDeverrouillerExtraitsMemePlace", "CmdTjsPlaceExtraits",
                                "CmdDeverrouillerExtraitsTjPlace", "CmdVerrouillerExtraits"})
          Legende(nom, "FicMenusMenulesCoursExtraits");
        Legende("CmdActiverICSelection", "FicMenusActiverICSelection");
        Legende("CmdDeactiverICSelection", "FicMenusDeactiverICSelection");
      } else {
        const char* cle = CleCoursDesRessources("FicMenusMenulesCoursExtraits");
        for (const char* nom : {"CmdVerrouillerExtraits", "CmdDeverrouillerExtraitsMemePlace",
                                "CmdTjsPlaceExtraits", "CmdDeverrouillerExtraitsTjPlace"})
          Legende(nom, cle);
        Legende("CmdActiverICSelection", "FicMenusActiverICSelectionCours");
        Legende("CmdDeactiverICSelection", "FicMenusDeactiverICSelectionCours");
      }
      // Default captions, replaced when the courses of a teacher, a class or a group are shown.
      // Rooms have no caption of their own here and keep the default.
      const char* activer = "FicMenusActiverICExtraits";
      const char* desactiver = "FicMenusDeactiverICExtraits";
      if (R && CR && Cat(1)) {
        activer = "FicMenusActiverICSelectionCoursProf";
        desactiver = "FicMenusDeactiverICSelectionCoursProf";
      } else if (R && CR && Cat(2)) {
        activer = "FicMenusActiverICSelectionCoursClasse";
        desactiver = "FicMenusDeactiverICSelectionCoursClasse";
      } else if (R && CR && Cat(4)) {
        activer = "FicMenusActiverICSelectionCoursGroupe";
        desactiver = "FicMenusDeactiverICSelectionCoursGroupe";
      }
      Legende("CmdActiverICExtraits", activer);
      Legende("CmdDeactiverICExtraits", desactiver);
    }
    if (OP || OE)
      for (const char* nom :
           {"CmdVerrouillerRencontreRessourceSelec", "CmdDeverrouillerRencontreRessourceSelec",
            "CmdDepositionnerRencontreRessourceSelec"})
        Legende(nom, OP ? "FicMenusRencontresProfsSelec" : "FicMenusRencontresElevesSelec");
  }

  void MasquerMenuVerrous() {
    // Used in consultation in place of MenuVerrous. The other lock items get no decision and count
    // as shown and enabled for MenusCalcul; this has no visible effect, since the Placement menu
    // itself is hidden when the base may not be changed.
    VoirActiver("Verrous", false, false);
    for (const char* nom : {"TitreVerrousCours", "TraitVerrousCours"}) Voir(nom, false);
    for (const char* nom :
         {"CmdRendreSelectionCoursPrioritaires", "CmdRendreSelectionCoursNonPrioritaires"})
      VoirActiver(nom, false, false);
  }

  void MenuExtraire() {
    const TRaccourciMenu ctrlU{TTouches::Ctrl, {}, "U"};
    // Ctrl+U goes to one item or the other: extracting the courses of the selection when the list
    // shows resources or subjects, extracting the resources of the selected courses in the other
    // lists. Both are written each time, so the key is not held twice.
    Raccourci("CmdExtraireCoursDeSelection", R || L(1) ? ctrlU : TRaccourciMenu{});
    Raccourci("CmdExtraireRessourcesDeSelection", R || L(1) ? TRaccourciMenu{} : ctrlU);
    // While a cell is edited, Ctrl+X belongs to the cell.
    Raccourci("CmdExtraireSelection", {TTouches::Ctrl, {}, c_.ZoneSaisie ? "" : "X"});

    // An extraction can be defined outside groups 4, 5, 7, 8 and the plannings, with the teachers
    // list of group 4 as the exception, and not for students or subjects. With group 4 and list 2,
    // the first part reads !(true && !true), which is true, so the item is allowed. The last line
    // adds the list of kind 12 when a session of meetings is current.
    const bool definir =
        (!((G(4) || G(5) || G(7) || G(8) || PL) && !(G(4) && L(2))) &&
         !(G(6) && (c_.NumeroOnglet >= 2 || Affichage("ABS.CLA.PLANNING"))) && !L(4) && !L(1)) ||
        (L(12) && SessionR);
    VoirActiver("CmdDefinirExtraction", definir, definir);
    Voir("CmdToutExtraire", Vu("CmdDefinirExtraction") || L(1) || (PL && !PLc) || (L(4) && !OE));
    // Extracting everything is of use while the extraction holds fewer rows than the list has in
    // total; LireContexteDeLaBase compares the two.
    Activer("CmdToutExtraire", c_.ListeExtraitsIncomplete);
    const bool selection = Vu("CmdToutExtraire") || G(7);
    // The selection that counts depends on the list: courses chosen for list 7, rows for resources
    // and students, the kind's own counter for lists 9 and 1. For the councils and the meetings it
    // is the selection of their display that opens the two items.
    const bool regleK = (selection && ((L(7) && D) || ((R || G(6)) && S) || (L(4) && S) ||
                                       (G(5) && L(9) && c_.Selections[9] > 0) ||
                                       (L(1) && !PW && c_.Selections[1] > 0))) ||
                        RenS || (L(10) && (K || RenS));
    for (const char* nom : {"CmdExtraireSelection", "CmdEnleverSelection"})
      VoirActiver(nom, selection, regleK);
    Legende("CmdExtraireSelection",
            G(7) ? "FicMenusMenuExtraireConseilSelectionne" : "FicMenusMenuExtraireSelection");
    Legende("CmdEnleverSelection",
            G(7) ? "FicMenusMenuEnleverConseilSelectionne" : "FicMenusMenuEnleverSelection");
    // Adding to an extraction is shown for courses and for meetings. It becomes active for courses
    // picked in the grid, which may lie outside the current extraction, and for meetings selected
    // in their grid.
    const bool ajouter = Vu("CmdExtraireSelection") && (L(7) || RenS);
    VoirActiver("CmdAjouterSelection", ajouter,
                (ajouter && Z && c_.CoursChoisisDansGrille && D) || (GR && RenS));
    // Disabled when the number of courses in the way of the session equals the number already
    // marked, as there is then no further one to bring in.
    VoirActiver("ExtraireTousLesConseils", G(7),
                Session && c_.Affichages.CoursGenants != c_.Affichages.CoursGenantsMarques);
    VoirActiver("ExtraireLesConseilsDuProfesseur", G(7), G(7) && Session);
    Voir("N2", !(G(4) || G(6) || G(7) || PL));
    VoirActiver("CmdExtraireProfsPrincipaux", G(3) && Cat(1), G(3) && Cat(1));
    for (const char* nom :
         {"CmdExtraireProfsPrincipauxSelection", "CmdExtraireEquipePedagogiqueSelection",
          "CmdExtraireGroupesDeSelection"})
      VoirActiver(nom, G(3) && Cat(2), G(3) && Cat(2) && S);
    // From a list of resources, subjects or students one can go to their courses. For subjects the
    // selection is M, which also covers the display of weights, where the subjects list has no
    // selection to read.
    const bool cours = G(3) && (R || L(1) || L(4));
    for (const char* nom : {"CmdExtraireCoursDeSelection", "CmdAjouterCoursDeSelection"})
      VoirActiver(nom, cours, cours && (S || (L(1) && M)));
    // Also shown in tabs 0 and 2 of group 4, where it works from the courses chosen and not from
    // the rows of the list; its caption follows the same split.
    VoirActiver("CmdEnleverCoursDeSelection",
                cours || (G(4) && (c_.NumeroOnglet == 0 || c_.NumeroOnglet == 2)),
                Actif("CmdExtraireCoursDeSelection") || (G(4) && D));
    Legende("CmdEnleverCoursDeSelection",
            G(4) ? "FicMenusMenuEnleverCoursCorrespondants" : "FicMenusMenuEnleverCoursSelection");
    VoirActiver("CmdExtraireRessourcesDeSelection", L(7), (L(7) || G(4)) && D);
    for (const char* nom : {"Nommerlextraction1", "Choisirlextraction1", "Ajouterlextraction1",
                            "Enleverlextraction1"})
      Voir(nom, L(7));
    for (const char* nom : {"CmdExtraireCoursComplexes", "CmdExtraireCoursAsynchrones",
                            "CmdExtraireCoursCoEnseignement", "CmdExtraireCoursMauvaisePlace",
                            "CmdExtraireCoursAvecProblemeSalle"})
      VoirActiver(nom, L(7), L(7));
    VoirActiver("CmdCrsProblemeSite", L(7) && c_.MultiSite, L(7) && c_.MultiSite);
    VoirActiver("CmdExtraireCoursNonConstantsSurAnnee", L(7) && c_.NombreCalendriers > 0,
                L(7) && c_.NombreCalendriers > 0);
    Voir("CmdChoisirCrsDepositionner", L(7) && W);
    // These three checks on courses cover the full year. When the weeks shown are not the whole
    // year, a mention is added to the suffix so that the user does not read the result as that of
    // the current period.
    for (const auto& [nom, cle] :
         {std::pair{"CmdExtraireCoursNonPlacables", "FicMenusMenuExtraireCoursNonPlacables"},
          std::pair{"CmdExtraireCoursNonExportables", "FicMenusMenuExtraireCoursNonExportables"},
          std::pair{"CmdExtraireCoursMalImprimables", "FicMenusMenuExtraireCoursMalImprimables"}}) {
      VoirActiver(nom, L(7) && W, L(7) && W);
      e_[nom].Legende = TLegendeMenu{cle, std::nullopt, {}};
      if (!Y)
        e_[nom].Legende->Suite.append(" ").append(
            Traduction::Traduire("FicMenusMenuAnneeComplete"));
    }
    VoirActiver("CmdExtraireCoursMEFsNonConformes", L(7) && W,
                L(7) && W && c_.NombreRelationsMatiereMEF != 0);
    // The conformity test is made either against national data or against the base's own. In the
    // first case the caption names the source through its argument, in the second it needs none.
    e_["CmdExtraireCoursMEFsNonConformes"].Legende =
        c_.MEFNationaux
            ? TLegendeMenu{"FicMenusExtraireCoursMEFsNonConformesGEP", c_.SourceNationale, {}}
            : TLegendeMenu{"FicMenusExtraireCoursMEFsNonConformesZem", std::nullopt, {}};
    VoirActiver("CmdExtraireCoursDesServices", G(4) && !L(2), G(4) && D);
    VoirActiver("ExtraireLesCoursSoumisAUneRecreation1", L(7), L(7) && c_.Interclasses);
    for (const char* nom : {"CmdExtraireRencontresDeSelection", "CmdAjouterRencontresDeSelection",
                            "CmdEnleverRencontresDeSelection"})
      VoirActiver(nom, OP || OE, (OP || OE) && S);
    // The names of the families are put in the captions in the courses list, where the commands on
    // named extractions are shown.
    if (L(7)) LegendesFamilles();
    Activer("Extraire1", !ExtractionInterdite());
  }

 private:
  // --- Terms -------------------------------------------------------------------------
  bool G(int n) const { return c_.Groupe == n; }
  // Kinds of lists as the captions of this file bear them out: 1 subjects, 2 teachers, 3 classes,
  // 4 students, 5 groups, 6 rooms, 7 courses, 8 MEF. A category is another numbering, one lower
  // for kinds 1 to 6: the rooms are L(6) but Cat(5).
  bool L(int k) const { return c_.GenreListe == k; }
  bool Cat(int k) const { return c_.Categorie == k; }
  // A tab shows a display: it is the current tab, and that display is shown.
  bool Montre(std::string_view onglet, int numero) const {
    // Both parts are needed, because display numbers start again in each tab: number 4 exists
    // under ZEM.PROF as well as under ZEM.CLA.
    return c_.CheminOnglet == onglet && c_.NumeroAffichage == numero;
  }
  bool Affichage(std::string_view chemin) const { return c_.CheminAffichage == chemin; }
  // An archive is recognised by its extension, letter case aside, and cannot be saved in place
  // even when it was changed.
  bool Enregistrable() const {
    return W && c_.BaseModifiee &&
           !FinitParSansCasse(c_.NomFichierBase, WinFichier::ExtensionArchive);
  }
  // The key given for the list's category (0 subjects, 1 teachers, 2
  // classes, 3 students, 4 groups, 5 rooms, 6 courses), null for none.
  const char* ParCategorie(std::initializer_list<const char*> cles) const {
    // The test on the size lets a rule give fewer keys than there are categories; those beyond the
    // list get null. The pointers returned lead to string literals, so they remain valid once the
    // temporary list is gone.
    return c_.Categorie < cles.size() ? cles.begin()[c_.Categorie] : nullptr;
  }
  // The key given for the genre of the list's resources (teachers, groups,
  // classes, rooms), null for none.
  const char* ParGenreRessource(const char* professeurs, const char* groupes, const char* classes,
                                const char* salles) const {
    // The codes are those of GenreRessourceDuGenre. Code 3, the parts of classes, and 255, for
    // lists without resources, end in the default branch.
    switch (c_.GenreRessource) {
      case 0:
        return professeurs;
      case 1:
        return groupes;
      case 2:
        return classes;
      case 4:
        return salles;
      default:
        return nullptr;
    }
  }
  // The key of the courses of the selected teachers, classes or groups; the
  // one given otherwise.
  const char* CleCoursDesRessources(const char* sinon) const {
    // Keys exist for categories 1, 2 and 4. Subjects and students have a null in their place, and
    // rooms lie past the end of the list; all of them get the key given as fallback, which may
    // itself be null.
    const char* cle =
        ParCategorie({nullptr, "FicMenusCoursProfesseursSelec", "FicMenusCoursClassesSelec",
                      nullptr, "FicMenusCoursGroupesSelec"});
    return cle ? cle : sinon;
  }

  // --- Decisions ---------------------------------------------------------------------
  void Voir(std::string_view nom, bool v) { e_[nom].Visible = v; }
  void Activer(std::string_view nom, bool a) { e_[nom].Actif = a; }
  void VoirActiver(std::string_view nom, bool v, bool a) {
    TEtatElement& e = e_[nom];
    e.Visible = v;
    e.Actif = a;
  }
  void Cocher(std::string_view nom, bool coche) { e_[nom].Coche = coche; }
  void Marquer(std::string_view nom, std::int32_t tag) { e_[nom].Tag = tag; }
  // The key must not be null, since a string cannot be built from a null pointer. Callers whose
  // key may be null, as those going through ParCategorie or ParGenreRessource, test it first. A
  // new caption replaces the whole of the old one, suffix included.
  void Legende(std::string_view nom, const char* cle, const std::string& suite = {}) {
    e_[nom].Legende = TLegendeMenu{cle, std::nullopt, suite};
  }
  // An empty shortcut is a decision like any other: it takes the key away from the item, while an
  // item not written here has no decision about its shortcut.
  void Raccourci(std::string_view nom, const TRaccourciMenu& r) { e_[nom].Raccourci = r; }
  void Placer(std::string_view nom, TGenrePosition genre, std::string_view reference = {},
              int places = 1) {
    // The position is kept with the item, and its rank in a separate list, because a move is
    // relative to another item: the result depends on the order in which the moves are made.
    e_[nom].Position = TPositionMenu{genre, reference, places};
    e_.NoterPosition(nom);
  }
  // What this pass decided so far; an item it left alone keeps the form's
  // state, shown and enabled.
  bool Vu(std::string_view nom) {
    // The test of the pointer comes first, so an item without an entry answers true. An entry that
    // exists but has no visibility decided, for instance one that got just a caption, answers true
    // as well.
    const TEtatElement* e = e_.Trouver(nom);
    return !e || e->Visible.value_or(true);
  }
  bool Actif(std::string_view nom) {
    const TEtatElement* e = e_.Trouver(nom);
    return !e || e->Actif.value_or(true);
  }
  // Answers false for an empty list. A single undecided name makes it true, so the items named
  // have to be decided before the call.
  bool UnVu(std::initializer_list<const char*> noms) {
    return std::any_of(noms.begin(), noms.end(), [this](const char* n) { return Vu(n); });
  }
  // One of them shown and enabled.
  bool UnActif(std::initializer_list<const char*> noms) {
    return std::any_of(noms.begin(), noms.end(),
                       [this](const char* n) { return Vu(n) && Actif(n); });
  }

  void SousMenuEtablissements(std::string_view nom, bool fusion) {
    // Skips hidden items, whose submenu then has no decision. For a shown item the list is written
    // even when it is empty, which says that it has no submenu.
    if (!Vu(nom)) return;
    std::vector<TSousElementMenu> sous;
    // With a single establishment there is nothing to choose, so the item stays a plain command.
    // With more, each line carries the number of its establishment as Tag.
    if (c_.Etablissements.size() > 1) {
      for (const TEtablissementMenu& e : c_.Etablissements)
        sous.push_back({{{}, std::nullopt, e.Libelle}, static_cast<std::int32_t>(e.Numero)});
      // The merged choice takes the largest 32-bit value as Tag, to stand apart from the numbers
      // of the establishments beside it.
      if (fusion)
        sous.push_back({{"WinMenusTraitementPour2EtabAvecFusion", std::nullopt, {}}, 2147483647});
    }
    e_[nom].SousElements = std::move(sous);
  }
  void SousMenuTamrel() {
    if (!Vu("CmdPreparerBasePourTamrel")) return;
    std::vector<TSousElementMenu> sous;
    if (c_.Etablissements.size() > 1) {
      for (const TEtablissementMenu& e : c_.Etablissements)
        sous.push_back({{{}, std::nullopt, e.Libelle}, static_cast<std::int32_t>(e.Numero)});
      // Unlike the other submenus, this one ends with a choice for all establishments together,
      // marked by -1.
      sous.push_back({{"WinMenusTousLesEtablissements", std::nullopt, {}}, -1});
    }
    e_["CmdPreparerBasePourTamrel"].SousElements = std::move(sous);
  }

  // --- The Edit menu -----------------------------------------------------------------
  void TitresEditer() {
    // Shown where the section below it has commands on resources: never in the councils nor in the
    // alignment display, which have titles of their own.
    Voir("TitreRessourcesEditer", W && !G(7) && !AL && (R || L(1) || L(4) || RP || L(8) || PREV));
    const char* titre = nullptr;
    // The tests go from the particular to the general. Lists 1, 4 and 8 and the provisional
    // classes have no genre of resource, so they are named one by one, and the genre settles the
    // rest. When no title fits, the caption is left alone.
    if (L(1))
      titre = Mat3 ? "WinMenusTitreClassesEditer" : "WinMenusTitreMatieresEditer";
    else if (L(8))
      titre = "WinMenusTitreMEFEditer";
    else if (L(4))
      titre = OE ? "WinMenusTitreParentsElevesEditer" : "WinMenusTitreElevesEditer";
    else if (PREV)
      titre = "WinMenusTitreClassesPrevEditer";
    else
      titre = ParGenreRessource("WinMenusTitreProfesseursEditer", "WinMenusTitreGroupesEditer",
                                "WinMenusTitreClassesEditer", "WinMenusTitreSallesEditer");
    if (titre) Legende("TitreRessourcesEditer", titre);
    // The third display of the subjects tab shows classes and subjects together: the first title
    // then reads CLASSES, and this second one appears for the subjects.
    Voir("TitreRessourcesEditer2", Mat3);
    Legende("TitreRessourcesEditer2", "WinMenusTitreMatieresEditer");
    VoirActiver("TitreRencontreEditer", OP || OE, OP || OE);
    Voir("TitreSessionEditer", G(7));
    Voir("TitreConseilEditer", G(7) && Conseils125());
    Voir("TitreParticipantEditer", G(7) && AP);
    // The courses' title stays under its separator, above the select-all
    // items and the commands of its section.
    Voir("TitreCoursEditer", W && G(3) && !L(4) && !RP);
    for (const char* nom : {"TitreEditerEnseignements", "TraitSeparationRepartition1",
                            "TraitSeparationRepartition2", "TraitSeparationRepartition3"})
      Voir(nom, W && RP);
  }
  bool Conseils125() const {
    // The displays of the councils that show the councils themselves, as RegleB uses them too:
    // number 3 lists participants instead.
    return c_.NumeroAffichage == 1 || c_.NumeroAffichage == 2 || c_.NumeroAffichage == 5;
  }

  void RencontresEditer() {
    VoirActiver("CmdModifierSalleProfRencontre", OP, c_.Selections[2] > 0);
    VoirActiver("CmdMAJRencontreSession", G(8), G(8) && SessionChoisie);
    VoirActiver("CmdAjoutClasseRencontre", OS, OS && SessionChoisie);
    const auto montre234 = [this](std::string_view onglet) {
      // Displays 2 to 4 of the two tabs that start from a person, teachers or parents, let a
      // meeting be created for that person.
      return Montre(onglet, 2) || Montre(onglet, 3) || Montre(onglet, 4);
    };
    const bool nouvelle = (OP && montre234("RENC.PROF")) || (OE && montre234("RENC.PARELE"));
    VoirActiver("CmdCreerNouvelleRencontre", nouvelle, nouvelle && S);
    // In the session tab, the sessions and the meetings are both deleted through this one item,
    // and what counts as a selection depends on the display. The modification items below read its
    // enabling to know whether a meeting is chosen.
    const bool supprimer = Vu("CmdAjoutClasseRencontre") || Vu("CmdCreerNouvelleRencontre") || OR;
    const WinAffichage::TEtatAffichages& a = c_.Affichages;
    const bool supprimable =
        supprimer ? (DS && a.SelectionDesiderata) || (LR && a.SelectionListeRencontres) ||
                        (GR && GrilleRencontresChoix) ||
                        (OR && ((!Montre("RENC.RENC", 3) && c_.Selections[12] > 0) ||
                                GrilleRencontresChoix || (OS && SessionChoisie)))
                  : OS && SessionChoisie;
    VoirActiver("CmdSupprimerSelectionPourRencontre", supprimer, supprimable);
    const bool selectionner = Vu("CmdCreerNouvelleRencontre") || OR;
    VoirActiver("CmdSelectionnerRencontres", selectionner, selectionner);
    // Built on the item that selects meetings, with the tab of the parents left out. Its enabling
    // is taken from the delete item, so the two come alive together.
    const bool modifier = Vu("CmdSelectionnerRencontres") && !OE;
    for (const char* nom :
         {"CmdModifierRencontre", "CmdModifierMatiereRencontre", "CmdModifierDureeRencontre"})
      VoirActiver(nom, modifier, modifier && Actif("CmdSupprimerSelectionPourRencontre"));
    VoirActiver("CmdModifierPrioriteRencontre", Vu("CmdModifierRencontre") && OR,
                Actif("CmdModifierRencontre"));
    Voir("TraitRencontreEditer1",
         Vu("CmdAjoutClasseRencontre") || Vu("CmdCreerNouvelleRencontre") || OR);
  }

  void ConseilsEditer() {
    VoirActiver("CmdSupprimerLesParticipants", W && G(7) && AP,
                c_.Affichages.ParticipantsSelectionnes);
    Activer("CmdRessourcesConvoquees", W && G(7));
    // The three displays of the councils in which councils can be selected. The display of the
    // teachers' unavailability (IP) is missing on purpose from this term and is added below for
    // the commands that concern the session.
    const bool conseils = W && G(7) && (CG || IC || PC);
    const std::initializer_list<const char*> modifierConseils = {
        "CmdModifierDuree2", "CmdModifierDateCloture", "CmdModifierCouleur"};
    Voir("CmdModifierConseilsSelectionnes", conseils);
    for (const char* nom : modifierConseils) VoirActiver(nom, conseils, conseils && K);
    // Enabled once one of its three commands is, so it has to follow the loop above.
    Activer("CmdModifierConseilsSelectionnes", UnActif(modifierConseils));
    Voir("CmdModifierSessionSelectionnee", W && ((G(7) && (CG || IC || IP || PC)) || OS));
    for (const char* nom : {"CmdModifierDebutSession", "CmdModifierDureeSession"})
      VoirActiver(nom, W, W && SessionChoisie);
    // A different condition from its neighbours: in the tab of sessions it is enabled without a
    // session being selected in the list.
    VoirActiver("CmdModifierDureeRencontres", W && OS, W && OS);
    // In the tab of sessions of the meetings, changing the period asks for more than one period in
    // the base; otherwise there is no other one to choose.
    VoirActiver("CmdModifierPeriodeSession", W,
                W && SessionChoisie && (!OS || c_.NombrePeriodes > 1));
    VoirActiver("CmdModifierNbMaxConseils", W && !OS, W && !OS && SessionChoisie);
    Activer("CmdModifierSessionSelectionnee",
            UnActif({"CmdModifierDebutSession", "CmdModifierDureeSession",
                     "CmdModifierPeriodeSession", "CmdModifierNbMaxConseils"}));
    VoirActiver("CmdAjouterConseil", conseils, conseils && SessionChoisie);
    // Shown in four displays but enabled in three: CmdAjouterConseil is not shown in the display
    // of the teachers' unavailability, and this item reads it. The order of these two lines
    // matters.
    VoirActiver("CmdDupliquerSession", W && G(7) && (CG || IC || IP || PC),
                Vu("CmdAjouterConseil") && SessionChoisie);
    Legende("CmdModifierDureeSession",
            G(7) ? "FicMenusMenuModifierDuree" : "FicMenusMenuModifierDureeSession");
  }

  void RessourcesEditer() {
    const bool grille = W && G(3) && (L(2) || L(3)) && !Cat(7);
    Voir("CmdGrilleStandard", grille);
    Voir("TraitSupprimerSelection", grille);

    Voir("CmdSupprimerSelection", W && !AL && !Cat(7) && !G(6) && !G(8) &&
                                      (R || (L(1) && !Mat3) || L(4) || G(7) || L(8) || PREV));
    // The selection tested changes with the list: courses in 7, rows for resources and students, M
    // for subjects, the session for the councils. The provisional classes have their own
    // selection, P.
    Activer("CmdSupprimerSelection",
            (W && ((L(7) && C) || ((R || L(4)) && S) || (L(1) && M) || (G(7) && Session) ||
                   (PL && c_.Faits.TousPlaces) || (L(8) && F))) ||
                (PREV && P));
    // The item is shared by the resources and the councils and has to move between their two
    // sections. Both branches give a place, so returning from one to the other puts it back.
    if (G(7))
      Placer("CmdSupprimerSelection", TGenrePosition::Apres, "CmdDupliquerSession");
    else
      Placer("CmdSupprimerSelection", TGenrePosition::Apres, "CmdModifierRessourcesSelectionnees");

    VoirActiver("CmdRetablirLiensParDefaut", W && G(3) && L(3),
                W && G(3) && L(3) && c_.ClassesAvecParties);
    // One item for two opposite commands: when there are optional links between the parts it
    // removes them, otherwise it restores the default links.
    Legende("CmdRetablirLiensParDefaut", c_.LiensFacultatifs ? "WinMenusSupprimerLiensFacultatifs"
                                                             : "WinMenusRetablirLiensParDefaut");
    Placer("CmdRetablirLiensParDefaut", TGenrePosition::Apres,
           "CmdModifierRessourcesSelectionnees");
    VoirActiver("CmdSupprimerElevesDesParties", W && G(3) && L(3) && c_.LiensFacultatifs,
                c_.ClassesAvecParties);
    Legende("CmdSupprimerElevesDesParties", "WinMenusSupprimerElevesDesParties");

    const bool toutSelectionner = W && !AL && !BS && !IP && !OS && !OR && !(G(6) && !R && !RP) &&
                                  !(PL && !R) && !L(7) && !((G(1) || G(2)) && L(3));
    // RegleB is asked just when the item is shown; it need not make sense for the displays ruled
    // out above.
    VoirActiver("CmdToutSelectionner", toutSelectionner, toutSelectionner && RegleB());
    if (G(7))
      Placer("CmdToutSelectionner", TGenrePosition::Dessus, "CmdModifierConseilsSelectionnes", 1);
    else
      Placer("CmdToutSelectionner", TGenrePosition::Apres, "TitreRessourcesEditer");

    // Shows the title of the submenu. Its enabling is left to SousMenuRessources, which knows the
    // state of the items inside.
    Voir("CmdModifierRessourcesSelectionnees",
         W && !AL && !AS && !RP && !(G(6) && L(3)) && !G(8) &&
             ((c_.GenreListe >= 1 && c_.GenreListe <= 6) || L(8) || PREV));
    const char* modifier = nullptr;
    // The special lists are tested before the category, as MEF and provisional classes have no key
    // in the table. Category 7, which has no key either, takes the caption of the teachers.
    // Courses, category 6, find none, and the caption is left as it is.
    if (L(8))
      modifier = "WinMenusModifierRessourceMEF";
    else if (PREV)
      modifier = "WinMenusModifierRessourceClassePrev";
    else if (Cat(7))
      modifier = "WinMenusModifierRessourceProfesseurs";
    else
      modifier =
          ParCategorie({"WinMenusModifierRessourceMatieres", "WinMenusModifierRessourceProfesseurs",
                        "WinMenusModifierRessourceClasses", "WinMenusModifierRessourceEleves",
                        "WinMenusModifierRessourceGroupes", "WinMenusModifierRessourceSalles"});
    if (modifier) Legende("CmdModifierRessourcesSelectionnees", modifier);

    // Rule C: the list may be customised (in consultation too).
    const bool personnaliser = (R || (L(1) && !Mat3) || L(4) || L(7) || L(8)) && !G(6) && !G(7) &&
                               !G(8) && !Cat(7) && !(L(3) && (G(1) || G(2))) && !PL && !AL;
    Voir("CmdPersonnalisationDesListes", personnaliser);
    const char* liste = nullptr;
    if (L(1))
      liste = "WinMenusPersonnaliserListeMatieres";
    else if (L(8))
      liste = "WinMenusPersonnaliserListeMEF";
    else if (L(4))
      liste = "WinMenusPersonnaliserListeEleve";
    else if (R)
      liste = ParGenreRessource(
          "WinMenusPersonnaliserListeProfesseurs", "WinMenusPersonnaliserListeGroupes",
          "WinMenusPersonnaliserListeClasses", "WinMenusPersonnaliserListeSalles");
    // With a list of resources, subjects, students or MEF, the item goes under its separator in
    // the section of that list. For courses it goes to the end of the menu, with a separator of
    // its own.
    if (liste) {
      Legende("CmdPersonnalisationDesListes", liste);
      Placer("CmdPersonnalisationDesListes", TGenrePosition::Apres, "TraitPersonnaliserListes");
    } else {
      Legende("CmdPersonnalisationDesListes", "WinMenusPersonnaliserListeCours");
      Placer("CmdPersonnalisationDesListes", TGenrePosition::Dernier);
    }
    // The two separators exclude each other: the first goes with the lists of resources, the
    // second with the courses list, according to the place chosen above.
    Voir("TraitPersonnaliserListes", personnaliser && !L(7));
    Voir("TraitPersonnaliser", personnaliser && L(7));

    // Category 5 within R is the rooms list, kind 6. The three items are shown together and differ
    // by what the selection holds, as CalculerFaitsListe found it.
    const bool salles = W && R && Cat(5);
    VoirActiver("CmdGenererSalles", salles,
                salles && c_.Selections[c_.GenreListe] == 1 && c_.GenerationSallesPossible);
    VoirActiver("CmdRetablirGroupe", salles, salles && S && c_.SalleDansGroupe);
    VoirActiver("CmdLibererSelectionSalle", salles, W && S);
    Voir("TraitGenererSalles", Vu("CmdRetablirGroupe"));
    const bool regleD = W && (L(7) || PL || (R && (CR || Z)));
    // A name is given to the grouping of one course that has none yet, and that involves enough
    // resources by one of the two counts. The next item, which changes the name, is enabled in the
    // opposite case, so the two are not active together.
    VoirActiver("CmdNommerRegroupement", regleD,
                W && C && c_.NombreCours == 1 && !c_.NomRegroupement &&
                    (c_.Regroupements1 > 2 || c_.Regroupements2 >= 2));
    VoirActiver("CmdModifierNomGroupe", regleD, W && C && c_.NomRegroupement);
    VoirActiver("CmdSupprimerNomGroupe", W && R && Cat(4), W && R && Cat(4) && S);
    Voir("TraitSupprimerNomGroupe", Vu("CmdSupprimerNomGroupe"));
  }

  // Rule B: the select-all is enabled while a list concerned has rows left
  // unselected.
  bool RegleB() const {
    const WinAffichage::TEtatAffichages& a = c_.Affichages;
    // The number of records is one more than the rows that can be selected. With 12 records, 10
    // rows selected give 11 < 12 and the item is enabled; 11 rows give 12 < 12, everything is
    // selected and it is disabled. The cases that follow are tested in order and the first that
    // fits answers.
    if (L(1) && !Mat3) return c_.Selections[1] + 1 < c_.NombreMatieres;
    if (L(1) && Mat3) return a.PoidsClassesNonSelectionnees;
    if (R || L(4)) return !c_.ListeEntierementSelectionnee;
    if (G(6) && (c_.NumeroOnglet == 0 || c_.NumeroOnglet == 1)) {
      const std::int64_t ressources =
          static_cast<std::int64_t>(c_.RessourcesDeLaListe) - 1 - (L(2) ? 1 : 0);
      return ressources != c_.Selections[c_.GenreListe];
    }
    if (RP) return a.RepartitionProfesseursNonSelectionnes;
    if (RE) return a.EquipeNonSelectionnes;
    // Kind 0 means that the display has no list of a known kind. The other participants are such a
    // display, and the test on AP after these two lines takes care of it.
    if (G(7) && Conseils125() && c_.GenreListe != 0) return a.ConseilsNonSelectionnes;
    if (G(7) && c_.NumeroAffichage == 3 && c_.GenreListe != 0) return a.ParticipantsNonSelectionnes;
    if (AP) return a.ParticipantsNonSelectionnes;
    return L(8) || PREV;
  }

  void SousMenuRessources() {
    const bool matieres = L(1) && !Mat3;
    // One command for two kinds of objects: the colour of subjects, and that of councils. Each has
    // its own selection, so a selection of subjects does not enable it in the councils.
    VoirActiver("CmdAffecterCouleur", W && (matieres || G(7)),
                W && ((L(1) && M && !G(7)) || (G(7) && K)));
    const bool salles = W && R && Cat(5);
    Defaut("CmdModifierCapaciteSalle", salles);
    VoirActiver("CmdModifierNombreSalle", salles, salles && c_.SallesMultiples);
    // Relies on CmdModifierNombreSalle, decided on the line before, for the rooms list.
    VoirActiver("CmdModifierSiteSalle", W && R && L(6) && c_.MultiSite,
                Vu("CmdModifierNombreSalle") && S);
    Defaut("CmdAffecterRenseignement", W && G(3) && (L(2) || L(3) || L(6)));
    Defaut("CmdAffecterCivilite", W && R && Cat(1) && !G(6));
    Defaut("CmdAffecterFamille", W && (L(1) || L(2) || L(4)) && !Mat3 && !G(4) && !G(6));
    // An abbreviation belongs to a single teacher, hence S1 here where most of the neighbouring
    // items accept several rows.
    const bool abreviation = W && L(2) && (G(1) || G(3));
    VoirActiver("CmdAffecterAbreviation", abreviation, abreviation && S1);
    const bool g123 = G(1) || G(2) || G(3);
    // The parentheses group the right to make changes with the ordinary lists; the provisional
    // classes are added after them. The enabling has one case per list, since a part alone has no
    // level: a class or a group must be in the selection.
    Voir("CmdAffecterNiveau", (W && (L(3) || L(5) || L(8)) && g123) || PREV);
    Activer("CmdAffecterNiveau",
            F || (L(3) && c_.ClassesParties) || (L(5) && c_.GroupeChoisi) || (PREV && P));
    Voir("CmdAffecterEffectif",
         W && (L(3) || L(5) || L(8) || PREV) && g123 && c_.CheminOnglet != "PREV.CLA");
    Activer("CmdAffecterEffectif", F || (L(3) && S) || (L(5) && c_.GroupeChoisi) || (PREV && P));
    VoirActiver("CmdModifierEffectifParClasseMEF", W && L(8) && G(1), W && L(8) && G(1) && F);
    Defaut("CmdModifierStatutRemplacant", W && G(6) && L(2));
    Defaut("CmdSupprimerAbsenceProfesseur", W && G(6) && L(2) && AB);
    Defaut("CmdModifierStatut", W && L(2) && (G(1) || G(3) || G(4)));
    for (const char* nom :
         {"CmdModifierCodeGrade", "CmdModifierDateGrade", "CmdModifierEchelonGrade",
          "CmdModifierDateEchelon", "CmdModifierModaliteAffectation", "CmdModifierDateAffectation",
          "CmdModifierModaliteService", "CmdModifierDateInspection", "CmdModifierFonction",
          "CmdModifierNatureSupport", "CmdModifierSupport"})
      Defaut(nom, W && G(4) && L(2));
    const bool principal = W && G(3) && L(3);
    VoirActiver("CmdAffecterProfPrincipal", principal, principal && S1 && c_.ClassesParties);
    for (const char* nom : {"CmdAffecterApportSelection", "CmdAffecterAHE", "CmdAffecterHD"})
      Defaut(nom, W && L(2) && (G(1) || G(3) || G(4)));
    Defaut("CmdAffecterUneDiscipline", W && ((L(1) && G(1)) || (L(2) && !G(6))));
    VoirActiver("CmdAffecterPoidsPedagogique", W && L(1) && PW, W && L(1) && PW && M);
    Defaut("CmdAffecterHSMax", W && G(3) && L(2) && OptionRepartition);
    const bool maxHeures = W && G(3) && (L(2) || L(3));
    VoirActiver("CmdAffecterMaxHeures", maxHeures, maxHeures && S && (L(2) || c_.ClassesParties));
    // Assigning an establishment needs a choice, so the item is there from two establishments on.
    const bool etablissement = W && G(3) && L(3) && c_.NombreEtablissements > 1;
    VoirActiver("CmdAffecterEtablissement", etablissement,
                etablissement && S && L(3) && c_.ClassesParties);
    for (const char* nom : {"CmdGarantirJoursLibres", "CmdMaximumDemiJTravail", "CmdDemiJournee"})
      Defaut(nom, W && G(3) && L(2));
    const bool mef = W && g123 && (L(3) || PREV);
    VoirActiver("CmdAffecterMEF", mef, (mef && S && c_.ClassesParties) || (PREV && P));
    for (const char* nom : {"CmdModifierClasse", "CmdModifierRegime", "CmdModifierRegimeSortie"})
      Defaut(nom, W && L(4));
    const bool calendrier = W && (G(2) || G(3)) && L(3) && c_.NombreCalendriers > 1;
    // Offered to classes when the base has more than one calendar and when the weeks shown cover
    // all the periods, as SemainesPeriodesVides tells: changing the calendar under a shorter
    // period would touch weeks the user does not see.
    VoirActiver("CmdModifiercalendrierClasses", calendrier,
                calendrier && c_.ClassesParties && c_.SemainesPeriodesVides);
    // The visibility of CmdAffecterCivilite serves as a test for the teachers list outside group
    // 6, so this line has to stay after that one.
    VoirActiver("CmdModifierMatierePref", W && L(2) && (G(1) || G(3)),
                Vu("CmdAffecterCivilite") && S);
    VoirActiver("CmdModifierElevesParGroupeMatiere", W && L(1) && G(1), W && L(1) && G(1) && M);
    VoirActiver("CmdModifierStatutRemplacant2", false, false);
    for (const char* nom : {"CmdAffecterUneDiscipline2", "CmdAffecterHSMax2"})
      VoirActiver(nom, W && RP, c_.Affichages.RepartitionProfesseursSelectionnes);

    // The title is enabled when at least one of the commands can be used. Every name in this list
    // is decided earlier in the method; one added here without a decision would count as shown and
    // enabled, and would keep the title enabled in all displays.
    Activer("CmdModifierRessourcesSelectionnees", UnActif({"CmdAffecterCouleur",
                                                           "CmdModifierSiteSalle",
                                                           "CmdModifierCapaciteSalle",
                                                           "CmdModifierNombreSalle",
                                                           "CmdAffecterCivilite",
                                                           "CmdAffecterFamille",
                                                           "CmdAffecterAbreviation",
                                                           "CmdAffecterApportSelection",
                                                           "CmdAffecterAHE",
                                                           "CmdAffecterHD",
                                                           "CmdAffecterUneDiscipline",
                                                           "CmdAffecterPoidsPedagogique",
                                                           "CmdAffecterEffectif",
                                                           "CmdAffecterNiveau",
                                                           "CmdAffecterMEF",
                                                           "CmdAffecterMaxHeures",
                                                           "CmdGarantirJoursLibres",
                                                           "CmdMaximumDemiJTravail",
                                                           "CmdDemiJournee",
                                                           "CmdModifierStatut",
                                                           "CmdAffecterProfPrincipal",
                                                           "CmdAffecterRenseignement",
                                                           "CmdAffecterEtablissement",
                                                           "CmdAffecterHSMax",
                                                           "CmdModifierStatutRemplacant",
                                                           "CmdModifierCodeGrade",
                                                           "CmdModifierDateGrade",
                                                           "CmdModifierEchelonGrade",
                                                           "CmdModifierDateEchelon",
                                                           "CmdModifierModaliteAffectation",
                                                           "CmdModifierDateAffectation",
                                                           "CmdModifierModaliteService",
                                                           "CmdModifierDateInspection",
                                                           "CmdModifierFonction",
                                                           "CmdModifierNatureSupport",
                                                           "CmdModifierSupport",
                                                           "CmdModifierClasse",
                                                           "CmdModifierRegime",
                                                           "CmdModifierRegimeSortie",
                                                           "CmdModifiercalendrierClasses",
                                                           "CmdModifierElevesParGroupeMatiere",
                                                           "CmdModifierEffectifParClasseMEF",
                                                           "CmdModifierMatierePref"}));
  }
  // An item shown by its rule, enabled when shown and the list has a selection.
  void Defaut(std::string_view nom, bool visible) { VoirActiver(nom, visible, visible && S); }

  void CoursEditer() {
    const TFaitsCours& f = c_.Faits;
    const bool regleA = W && (L(7) || PL || (R && (Z || CR || PL)));
    for (const char* nom : {"TraitEnleverSalles", "TraitEditerGroupes"}) Voir(nom, regleA);
    // The title of the courses, decided in TitresEditer, tells whether the section exists. The
    // permission comes from CalculerFaitsListe, which withdraws it when the selected classes,
    // parts or groups are related and could not attend the same course as separate resources.
    VoirActiver("CmdNouveauCours", Vu("TitreCoursEditer"),
                Vu("TitreCoursEditer") && c_.NouveauCoursPermis);
    const bool dupliquer = W && (L(7) || (R && (CR || Z || PL)) || PL);
    // Outside the courses list and the courses of a resource, the courses are copied from a grid,
    // and they must all have a place in the week.
    VoirActiver(
        "CmdDupliquerCours", dupliquer,
        W && c_.DuplicationPossible && C && !f.CoursFiges && (L(7) || f.TousPlaces || (R && CR)));
    VoirActiver("CmdPermuterGroupes", dupliquer, c_.NombreCours == 1);
    VoirActiver("CmdTransformerCours", W && ((L(7) && !PL) || (R && CR)),
                W && f.TransformationPermise);
    // Two kinds of objects are deleted here. For courses the selection must be deletable, and
    // either chosen in a list or grid with something still free to change, or fully placed in a
    // planning. For councils, the selected ones are enough.
    VoirActiver("CmdSuprimerCours", W && ((R && (Z || CR)) || L(7) || PL || CG || IC || PC),
                W && ((c_.SuppressionPossible &&
                       (((Z || CR || L(7)) && C && !f.CoursFiges) || (PL && f.TousPlaces))) ||
                      (G(7) && K)));
    if (G(7))
      Placer("CmdSuprimerCours", TGenrePosition::Apres, "CmdModifierConseilsSelectionnes");
    else
      Placer("CmdSuprimerCours", TGenrePosition::Apres, "CmdModifierCoursSelectionnes");
    // Merging is done for the full year, so a shorter period disables it. LegendesSelonPeriode
    // gives this item no period in its caption for the same reason.
    VoirActiver("CmdFusionnerSelection", W && (L(7) || (R && (CR || Z || PL))),
                W && f.FusionPermise && Y);
    const bool listeCours = L(7) && !PL && !G(7);
    VoirActiver("cmdToutslectionnerlistecours", listeCours,
                listeCours && !c_.ListeEntierementSelectionnee);
    // Selecting all the courses of a grid makes sense for one resource or course at a time: with
    // two or more rows selected in the list, the item disappears.
    const bool grille =
        (R && (Z || CR) && c_.Selections[c_.GenreListe] < 2) || (L(7) && Z && c_.Selections[7] < 2);
    VoirActiver("cmdToutSelectionnerCours", grille, grille);
    if (Z)
      Legende("cmdToutSelectionnerCours", "WinMenusMenuToutSelectionnerBisRess");
    else if (CR)
      Legende("cmdToutSelectionnerCours", "WinMenusMenuToutSelectionnerBisCours");
    Voir("CmdModifierCoursSelectionnes", W && ((R && (CR || Z || PL)) || (L(7) && Cat(6)) || PL));
    for (const char* nom : {"cmdEnleverlesSallesDesCours", "cmdEnleverLesProfsDesCours",
                            "cmdEnleverLesClassesDesCours", "cmdEnleverLesPartiesDesCours"})
      VoirActiver(nom, W && (L(7) || PL), W && !f.CoursFiges && C);
    // PrecisionPossible is set for a complex course selected alone, or when the selection holds a
    // simple course with a teacher. The item below adds that fewer than two rows are selected in
    // the current list.
    VoirActiver("CmdpreciserParProfesseur", W && (L(7) || (R && (Z || PL)) || PL),
                W && !f.CoursFiges && f.PrecisionPossible);
    Voir("TraitPreciserCours", Vu("CmdpreciserParProfesseur"));
    // One course whose séances may be personalised (a simple course with a
    // teacher, or a complex course).
    VoirActiver("CmdPersonnaliserLeCours", W && (L(7) || (R && (Z || PL)) || PL),
                W && !f.CoursFiges && f.PrecisionPossible && c_.Selections[c_.GenreListe] < 2);
    // Three items: the parent, the selection and the extraction. The parent is enabled last, from
    // the other two. The selection depends on the courses chosen, the extraction just on the
    // period being open.
    const bool depersonnaliser = W && L(7) && !PL;
    Voir("CmdDepersonnaliserLeCours", depersonnaliser);
    VoirActiver("CmdDepersonnaliserSelection", depersonnaliser,
                !f.CoursFiges && f.AvecModeRepartition);
    VoirActiver("CmdDepersonnaliserExtraction", depersonnaliser, depersonnaliser && !X);
    Activer("CmdDepersonnaliserLeCours",
            UnActif({"CmdDepersonnaliserExtraction", "CmdDepersonnaliserSelection"}));
    const bool repartir = W && L(7);
    VoirActiver("CmdRepartirParProfesseur", repartir, repartir && Y);
    VoirActiver("cmdRepartirSelection", repartir, C && f.AvecModeRepartition);
    VoirActiver("cmdRepartirExtraction", repartir, repartir);
    const bool generer = W && L(7) && !PL;
    VoirActiver("CmdGenererLesGroupes", generer, generer && Y);
    // Hidden, and not just disabled, when the period is not the full year, unlike its parent item,
    // which remains shown.
    VoirActiver("cmdGenererSelection", generer && Y, W && f.PrecisionCoursSimple);
    VoirActiver("cmdGenererExtraction", generer, generer);
    Voir("CmdGenererGroupeTamrel", generer);
  }

  void SousMenuCours() {
    const TFaitsCours& f = c_.Faits;
    const bool regleG = W && (L(7) || PL || (R && (Z || CR)));
    const bool regleI = W && (L(7) || PL || (R && Z) || (R && CR && L(2)));
    const bool regleH = W && C && (L(7) || f.TousPlaces || (R && CR));
    const bool figes = f.CoursFiges;
    VoirActiver("CmdModifierAlternance", regleG, !figes && regleH);
    VoirActiver("CmdModifierPonderation", regleI, !figes && regleH);
    VoirActiver("CmdModifierStatusExportationTamrel", regleI, regleH);
    VoirActiver("CmdModifierModalite", W && (L(7) || PL || (R && CR)) && !(R && PL),
                W && !figes && C && (L(7) || f.TousPlaces || (R && CR)));
    // The same idea as H without the right to make changes, which each rule using it adds by
    // itself.
    const bool selection = (L(7) && C) || (f.TousPlaces && C) || (R && CR && C);
    VoirActiver("CmdModifierDuree", W && (L(7) || (R && (CR || Z)) || PL || G(7)),
                W && !figes && (selection || (G(7) && K)) && !X);
    VoirActiver("CmdModifierPeriodeSiPossible", W && (L(7) || (R && (Z || PL)) || PL),
                !figes && regleH && !X);
    // Changing the weeks needs several periods in the base, a course whose calendar covers the
    // whole year, and a teaching course that is not a child.
    VoirActiver("CmdModifierDomainesSiPossible",
                W && (L(7) || (R && Z) || PL) && c_.NombrePeriodes > 1,
                W && f.CalendrierCouvert && f.DomainesModifiables && selection);
    const bool discipline = W && !figes && ((L(7) && C) || (f.TousPlaces && C));
    VoirActiver("CmdModifierDiscipline", W && OptionRepartition && (L(7) || PL) && !(R && PL),
                discipline);
    VoirActiver("CmdModifierSite", W && (L(7) || (R && (CR || Z)) || PL) && c_.MultiSite && !CR,
                discipline);
    VoirActiver("CmdModifierLibelleCours", W && (L(7) || PL || (R && Z)),
                W && !figes && C && (L(7) || f.TousPlaces));
    // The items about breaks between lessons exist when one of the two breaks is active in the
    // settings. Those on the selection refuse a selection made up of children, the extracted ones
    // need at least one extracted course in the weeks shown.
    const bool ic = W && !G(7) && c_.Interclasses;
    for (const char* nom : {"CmdActiverICSelection", "CmdDeactiverICSelection"})
      VoirActiver(nom, ic, ic && C && !f.Enfants && !figes);
    const bool icExtraits = W && !(R && Z) && !PL && c_.Interclasses;
    for (const char* nom : {"CmdActiverICExtraits", "CmdDeactiverICExtraits"})
      VoirActiver(nom, icExtraits, icExtraits && c_.CoursExtraitsDansDomaine);
    // Closes the submenu: its title has been shown by CoursEditer, and is enabled here because its
    // items are decided in this method.
    Activer("CmdModifierCoursSelectionnes",
            UnActif({"CmdModifierDuree", "CmdModifierPeriodeSiPossible",
                     "CmdModifierDomainesSiPossible", "CmdModifierSite", "CmdModifierDiscipline",
                     "CmdModifierAlternance", "CmdModifierModalite", "CmdModifierPonderation",
                     "CmdModifierLibelleCours", "CmdActiverICSelection", "CmdActiverICExtraits",
                     "CmdDeactiverICSelection", "CmdDeactiverICExtraits",
                     "CmdModifierStatusExportationTamrel"}));
  }

  // Rule F: the captions that name the current period when it is not the year.
  void LegendesSelonPeriode() {
    // Empty for the full year, so the captions that receive it then read without a mention. Adding
    // it to a caption tells the user that the command acts on the current period alone.
    const std::string& p = Periode;
    if (L(7)) {
      Legende("CmdDupliquerCours", "FicMenusMenuDupliquer", p);
      Legende("CmdNouveauCours", "FicMenusMenuNouveauCours");
    } else {
      Legende("CmdDupliquerCours", "FicMenusMenuDupliquerLesCours");
    }
    Legende("CmdFusionnerSelection", "FicMenusMenuFusionnerSelection");
    Legende("CmdTransformerCours", "FicMenusMenuDistribuer", p);
    // Speaks of selected courses when there are some, or when the list holds resources; in the
    // other lists without a selected course it speaks of the extracted ones.
    Legende("CmdModifierCoursSelectionnes",
            C || R ? "FicMenusModifierCoursSelectionnes" : "FicMenusModifierCoursExtraits", p);
    if (G(7))
      Legende("CmdSuprimerCours", "FicMenusSupprimerConseilsSel");
    else
      Legende("CmdSuprimerCours", "FicMenusSuprimerCoursSelectionnes", p);
    for (const auto& [nom, cle] :
         {std::pair{"cmdEnleverlesSallesDesCours", "FicMenusEnleverSallesCrsselectionnes"},
          std::pair{"cmdEnleverLesProfsDesCours", "FicMenusEnleverProfsCrsSelectionnes"},
          std::pair{"cmdEnleverLesClassesDesCours", "FicMenusEnleverClassesCrsSelectionnes"},
          std::pair{"cmdEnleverLesPartiesDesCours", "FicMenusEnleverPartiesCrsSelectionnes"},
          std::pair{"CmdPersonnaliserLeCours", "FicMenusPersonnaliserSeancesDEnseignement"},
          std::pair{"CmdDepersonnaliserLeCours", "FicMenusDepersonnaliserCours"},
          std::pair{"CmdModifierDuree", "FicMenusMenuModifierDureeSipossible"},
          std::pair{"CmdModifierPeriodeSiPossible", "FicMenusMenuModifierFrequenceSiPossible"},
          std::pair{"CmdModifierSite", "FicMenusModifierSite"},
          std::pair{"CmdModifierDiscipline", "FicMenusModifierDiscipline"},
          std::pair{"CmdModifierAlternance", "FicMenusMenuModifierAlternance"},
          std::pair{"CmdModifierModalite", "FicMenusCmdModifierModalite"},
          std::pair{"CmdModifierPonderation", "FicMenusMenuModifierLaPonderation"},
          std::pair{"CmdModifierLibelleCours", "FicMenusCmdModifierLibelle"},
          std::pair{"CmdNouveauDiagnosticBase", "FicMenusMenuLancerAnalyseurContraintes"}})
      Legende(nom, cle, p);
    Legende("CmdpreciserParProfesseur",
            L(7) ? "FicMenusMenuPreciserProfesseur" : "FicMenusMenuPreciserProfesseurLesCours", p);
    Legende("CmdDiagnosticBase", "FicMenusMenuAssistantCalcul", p + " ...");
  }

  void RepartitionEditer() {
    const WinAffichage::TEtatAffichages& a = c_.Affichages;
    // These commands belong to the distribution by teacher. They are shown together, and each
    // takes its enabling from the state of the matching button or selection in the display, so the
    // menu and the buttons agree.
    const bool rp = W && RP;
    for (const char* nom : {"CmdModifierProfesseurSouhaite", "CmdModifierProfesseurPropose",
                            "CmdVerouillerProfs", "CmdAffecterDisciplineRepart"})
      VoirActiver(nom, rp, a.RepartitionRegroupementsSelectionnes);
    for (const char* nom :
         {"CmdMettreLesProfesseursDesCoursDansSouhaites", "CmdEnleverLesProfesseursSouhaites"})
      VoirActiver(nom, rp, rp);
    VoirActiver("CmdRegrouperPourUnProf", rp, a.BoutonRegrouper);
    VoirActiver("CmdRepartirSurPlusieursProfs", rp, a.BoutonRepartir);
    VoirActiver("CmdEnleverDuRegroupement", rp, a.BoutonEnleverRegroupement);
    VoirActiver("CmdLancerSimulationRepartition", rp, a.BoutonSimulation);
    VoirActiver("CmdAffecterProfsProposesAuxCours", rp, a.BoutonAffecterProposes);
  }

  void AlignementEditer() {
    const WinAffichage::TEtatAffichages& a = c_.Affichages;
    for (const char* nom : {"TitreEditerALignement", "CmdSupprimerAlignement", "TraitAlignement",
                            "TraitAlignementAvantCreer", "CmdAlignementCreerCours",
                            "TraitAlignementAvantTrier", "CmdAlignementTrierMatiere"})
      Voir(nom, AL);
    // The display of alignment exists in two forms, services and teachers, and each has its
    // commands. The general ones above are shown in both.
    VoirActiver("CmdAlignerService", AL && a.AlignementServices, a.AlignementPossible);
    for (const char* nom : {"CmdAlignementAffecterProfesseur", "CmdAlignementSupprimerProfesseur"})
      VoirActiver(nom, AL && a.AlignementProfesseurs, a.AlignementSelection);
    Activer("CmdAlignementSupprimerProfesseurSel", a.AlignementSelection);
    Activer("CmdAlignementSupprimerSelectionnes", a.AlignementSelectionUnique);
    for (const char* nom : {"CmdSupprimerAlignementNiveau", "CmdAlignementCreerCoursNiveau"})
      Activer(nom, a.AlignementNiveau);
    // The sort of the subjects: by label (Tag 0), or by each subject family (its number).
    if (AL) {
      // The list starts with the sort by label under Tag 0; each family of subjects follows under
      // its own number.
      std::vector<TSousElementMenu> sous{{{"FicAffPreparationAlignementAlphabétique", std::nullopt, {}}, 0}};
      // Without an open table of families, the submenu is left with the sort by label alone.
      if (WinFamille::Unite().Handle())
        WinFamille::ParcourirFamillesDuGenre(
            WinFamille::FamMatiere,
            [&] {
              sous.push_back({{{}, std::nullopt, std::string(WinFamille::NomFamilleCourante())},
                              static_cast<std::int32_t>(WinFamille::Unite().NumeroCourant())});
              return false;
            },
            true);
      e_["CmdAlignementTrierMatiere"].SousElements = std::move(sous);
    }
  }

  void LegendeSupprimerSelection() {
    const char* cle = nullptr;
    if (PREV)
      cle = "FicMenusSupprimerClassesPrev";
    else if (RP)
      cle = "FicMenusSupprimerProfesseurs";
    else
      cle = ParCategorie(
          {"FicMenusSupprimerMatieres", "FicMenusSupprimerProfesseurs",
           G(1) || G(2) ? "FicMenusSupprimerclasses" : "FicMenusSupprimerclassesetparties",
           "FicMenusSupprimerEleves", "FicMenusSupprimerGroupes", "FicMenusSupprimerSalles"});
    if (L(8)) cle = "FicMenusSupprimerMEF";
    if (G(7)) cle = "FicMenusSupprimerSession";
    if (cle) Legende("CmdSupprimerSelection", cle);
  }

  // --- The Extract menu --------------------------------------------------------------
  void LegendesFamilles() {
    // The first four read "Famille 1 : name", the others "Famille 5 name".
    static constexpr const char* cles[] = {"FicMenusMenuFamille1", "FicMenusMenuFamille2",
                                           "FicMenusMenuFamille3", "FicMenusMenuFamille4",
                                           "FicMenusFamille5",     "FicMenusFamille6",
                                           "FicMenusFamille7"};
    // The items of each family: name, choose, add, remove.
    static const std::array<std::array<std::string, 4>, 7> noms = [] {
      // Built on the first call and kept, as the names do not change. For i = 0 the number is "1",
      // which gives CmdNommerFamille1, CmdChoisirFamille1, CmdAjouterFamille1 and
      // CmdEnleverFamille1.
      std::array<std::array<std::string, 4>, 7> n;
      for (std::size_t i = 0; i < n.size(); ++i) {
        const std::string numero = std::to_string(i + 1);
        n[i] = {std::string("CmdNommerFamille").append(numero),
                std::string("CmdChoisirFamille").append(numero),
                std::string("CmdAjouterFamille").append(numero),
                std::string("CmdEnleverFamille").append(numero)};
      }
      return n;
    }();
    for (std::size_t i = 0; i < noms.size(); ++i) {
      const std::string suite = (i < 4 ? " : " : " ") + c_.NomsFamilles[i];
      for (const std::string& nom : noms[i])
        e_[nom].Legende = TLegendeMenu{cles[i], std::nullopt, suite};
    }
  }

  // Rule J: the cases where nothing is extracted from the current display.
  bool ExtractionInterdite() const {
    // Each test stands for a group of displays and the first that holds disables the whole Extract
    // menu. A new display that has no extraction needs a line here, or the menu will be enabled
    // for it.
    const std::uint8_t onglet = c_.NumeroOnglet;
    if (G(3) && (Montre("ZEM.PROF", 6) || Cat(7))) return true;
    if (L(8) || PREV || PW || ProfDisplay7 || (G(6) && onglet == 0 && c_.NumeroAffichage == 4))
      return true;
    if (G(5) || (PL && PLc) || (G(6) && (onglet >= 2 || Affichage("ABS.CLA.PLANNING"))))
      return true;
    if (G(1) && (c_.CheminOnglet == "PREV.BPREV" || c_.CheminOnglet == "PREV.TRMD" ||
                 c_.CheminOnglet == "PREV.CLA"))
      return true;
    if (G(2) &&
        (AL || c_.Affichages.ServicesPreparation || c_.Affichages.RecapitulatifServicesClasse))
      return true;
    return (G(7) &&
            (c_.NumeroAffichage == 3 || c_.NumeroAffichage == 4 || c_.NumeroAffichage == 6)) ||
           OS || TR || Affichage("RENC.RENC.PLANNING") || Affichage("ZEM.ELEVE.PERMANENCE") ||
           c_.CodeGroupe == "COUR";
  }

  // The context and the states are held by reference: an object of this class lives for one call
  // of MettreAJour and must not be kept beyond it. The terms below are all set in the constructor
  // and not changed afterwards.
  const TContexteMiseAJourMenus& c_;
  TEtatsMenus& e_;
  bool W, R, E, S, S1, C, D, K, M, F, P, RS, OR, OP, OE, OS, PREV, Z, Y, X;
  bool PL, PLc, CR, AL, RP, RE, DS, LR, GR, TR, IP, BS, CG, IC, PC, AP, AB, AS, PW, AC;
  bool Session, SessionR, GrilleRencontresChoix, RenS, SessionChoisie, Mat3, ProfDisplay7;
  bool OptionRepartition;
  std::string Periode;  // " ( name ) " when the period is not the year
};

// --- The context ---------------------------------------------------------------------

// The records of a table of the current base, built or kept as bytes.
std::uint32_t ArticlesDeTable(std::string_view nom) {
  // A table missing from the base, or no base at all, counts as zero records. The rules then take
  // the matching exchange as not possible, without a separate test.
  const TNetBase* base = NetBase::Base(NetBase::BaseCourante);
  const TNetXi* table = base ? base->TableParNom(nom) : nullptr;
  return table ? table->NombreArticles() : 0;
}

// The resource an item of a list kind stands for: through the kind's
// conversion; without one, the item is a record of the kind's own table.
bool RessourceDeLElement(std::uint32_t genreListe, std::uint32_t element, std::uint32_t& numero,
                         std::uint32_t& genre) {
  // Fills in the number and the genre: 0 teacher, 1 group, 2 class, 3 part of a class, 4 room. A
  // conversion is preferred because a list may mix kinds, as the list of classes, where a row can
  // be a class or a part. On false the genre has not been set and must not be read.
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  if (infos.ElementVersRessource) return infos.ElementVersRessource(element, numero, genre);
  numero = element;
  switch (genreListe) {
    case 2:
      genre = 0;
      return true;
    case 5:
      genre = 1;
      return true;
    case 3:
      genre = 2;
      return true;
    case 6:
      genre = 4;
      return true;
    default:
      return false;
  }
}

// The category and the resources' genre of a list kind.
std::uint8_t CategorieDuGenre(std::uint8_t genre) {
  // The kinds 1 to 6 follow the order of the categories with a shift of one: the teachers, kind 2,
  // give category 1. Kind 0 and the kinds not listed end in 7.
  if (genre >= 1 && genre <= 6) return static_cast<std::uint8_t>(genre - 1);
  // The lists of courses: the courses, the councils (class-council sessions
  // are courses) and their sessions.
  return genre == 7 || genre == 10 || genre == 13 ? 6 : 7;
}
std::uint8_t GenreRessourceDuGenre(std::uint8_t genre) {
  // These codes agree with those of RessourceDeLElement and with the cases of ParGenreRessource.
  // 255 stands for a list without such resources.
  switch (genre) {
    case 2:
      return 0;
    case 5:
      return 1;
    case 3:
      return 2;
    case 6:
      return 4;
    default:
      return 255;
  }
}

using WinAffCours::EstCoursFige;
using WinAffCours::SemainesDesPeriodes;
using WinAffCours::TCalendrierCours;
using WinAffCours::TCalendriersCours;

}  // namespace

void CalculerFaitsListe(TContexteMiseAJourMenus& c) {
  // Turns the selected rows of the current list into the facts that the rules need about them.
  // Rows are converted first, and those that do not stand for a resource are dropped. The flags
  // are mostly raised or lowered from their starting values, so the function expects a fresh
  // context, as LireContexteDeLaBase gives it.
  const TListeNumeros& selection = WinAffichage::InfosListe(c.GenreListe).Selection;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ressources;  // (genre, numero)
  // The lists of numbers count from 1, hence a loop that includes the last index.
  for (std::uint32_t i = 1; i <= selection.Nombre; ++i) {
    std::uint32_t numero = 0, genre = 0;
    if (RessourceDeLElement(c.GenreListe, selection.Valeur(i), numero, genre))
      ressources.emplace_back(genre, numero);
  }
  switch (c.GenreListe) {
    case 3: {
      // Each selected item with its parts: a class's, a part itself.
      std::vector<std::vector<std::uint32_t>> parties;
      // One entry is made per row, even when it has no parts: the pairs compared below are pairs
      // of rows, and two parts of the same class must not be opposed to each other when that class
      // was selected as a whole.
      for (const auto& [genre, numero] : ressources) {
        std::vector<std::uint32_t> siennes;
        if (genre == 2) {
          c.ClassesParties = true;
          WinPartieDeClasse::ParcourirPartiesDeLaClasse(numero, [&] {
            siennes.push_back(WinPartieDeClasse::Unite().NumeroCourant());
            return false;
          });
          if (!siennes.empty()) c.ClassesAvecParties = true;
        } else if (genre == 3) {
          c.ClassesAvecParties = true;
          siennes.push_back(numero);
        }
        parties.push_back(std::move(siennes));
      }
      // Rule E: no two of them related (a part within the other, linked parts).
      for (std::size_t i = 0; i < parties.size() && c.NouveauCoursPermis; ++i)
        for (std::size_t j = i + 1; j < parties.size() && c.NouveauCoursPermis; ++j)
          for (const std::uint32_t p : parties[i])
            for (const std::uint32_t q : parties[j])
              if (p == q || WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(p, q) ||
                  WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(q, p))
                c.NouveauCoursPermis = false;
      break;
    }
    case 5:
      for (const auto& [genre, numero] : ressources)
        if (genre == 1) c.GroupeChoisi = true;
      // A group cannot be put in a new course beside a class or a part that it is made of. The
      // test needs at least two resources, one of them a group.
      if (ressources.size() > 1)
        for (const auto& [genre, numero] : ressources)
          if (genre == 1)
            for (const auto& [autreGenre, autre] : ressources)
              if ((autreGenre == 2 || autreGenre == 3) &&
                  WinRelationGroupeComposante::ExisteComposanteDuGroupe(
                      numero, static_cast<std::uint8_t>(autreGenre), autre))
                c.NouveauCoursPermis = false;
      break;
    case 6:
      for (const auto& [genre, numero] : ressources) {
        // A room with several occurrences, or one that belongs to no group, allows its number to
        // be changed; a single room within a group does not.
        if (genre != 4) continue;
        const std::int32_t occurences =
            WinSalle::Unite().Valeur(numero, &TSalle::NombreDOccurences);
        const bool dansGroupe = WinRelationSalles::GroupeDeSallesDeLaSalle(numero) != 0;
        if (occurences > 1 || !dansGroupe) c.SallesMultiples = true;
        if (dansGroupe) c.SalleDansGroupe = true;
        // Generating rooms starts from a single selected one. With 3 occurrences the first test is
        // enough and the group is not read; with exactly 1, the room must be a group whose
        // members, rooms or groups, have occurrences.
        if (ressources.size() == 1)
          c.GenerationSallesPossible =
              occurences != 1 || WinRelationSalles::NombreDOccurencesDesSallesDuGroupe(
                                     numero, WinRelationSalles::MembresSalles |
                                                 WinRelationSalles::MembresGroupes) != 0;
      }
      break;
    default:
      break;
  }
}

std::span<const TOngletParametreMenu> OngletsParametresMenu() {
  // Links each menu item to its settings page. The rows with an empty tab are the titles of
  // groups. ETAB.HORAIRES has two items on purpose, told apart in MenuOptions. The table is
  // static, so the span returned remains valid after the call.
  static constexpr TOngletParametreMenu Onglets[] = {
      {"CmdParamEtablissement", "ETAB", ""},       {"CmdIdentiteEtablissement", "ETAB", "IDENT"},
      {"CmdLogoEtab", "ETAB", "ENTETE"},           {"CmdHoraires", "ETAB", "HORAIRES"},
      {"CmdHorairesImpression", "ETAB", "HORAIRES"}, {"CmdMiJournee", "ETAB", "MIJOURNEE"},
      {"CmdCalendrier", "ETAB", "ANNEESCO"},       {"CmdPeriodes", "ETAB", "PERIODES"},
      {"CmdDemipension", "ETAB", "DEMIPENSION"},   {"CmdInterclasses", "ETAB", "RECRE"},
      {"CmdSitesdistants", "ETAB", "SITE"},        {"Paramtresgeneraux", "GEN", ""},
      {"CmdAlternances", "GEN", "ALT"},            {"CmdPonderations", "GEN", "POND"},
      {"CmdDisciplines", "GEN", "DISC"},           {"CmdNiveaux", "GEN", "NIV"},
      {"CmdModalites", "GEN", "MODALITE"},         {"CmdAbsence", "GEN", "MOTABS"},
      {"CmdLibellesCours", "GEN", "LIBCOURS"},     {"CmdPreferences", "PREF", ""},
      {"CmdGenerales", "PREF", "PAGEGEN"},         {"CmdSauvegardeEtArchivage", "PREF", "SAUVARCH"},
      {"CmdPublicationHTML", "PREF", "HTML"},      {"CmdRessources", "PREF", "PAGERESS"},
      {"CmdPlacement", "PREF", "PLACCOURS"},       {"CmdPlacementRencontre", "PREF", "PLACRENC"},
      {"CmdPreferenceCouleurs", "PREF", "COULEURS"}, {"CmdOptionFamilles", "FAM", ""},
      {"Matires1", "FAM", "FAMMAT"},               {"Professeurs1", "FAM", "FAMPROF"},
      {"Eleve1", "FAM", "FAMELEVE"},
  };
  return Onglets;
}

std::string CleOngletParametre(std::string_view groupe, std::string_view onglet) {
  // "ETAB" and "HORAIRES" give "ETAB.HORAIRES". Both the current page and the set of pages on
  // offer are compared with keys of this form, so the separator has to be the same everywhere.
  std::string cle(groupe);
  cle += '.';
  cle += onglet;
  return cle;
}

void MettreAJour(const TContexteMiseAJourMenus& contexte, TEtatsMenus& etats) {
  // Starts from a blank state: the rules take an undecided item for shown and enabled, and
  // decisions left from an earlier pass would be read as if they had just been made.
  etats.Effacer();
  TRegles r(contexte, etats);
  r.BarreGroupes();
  // Without a base the start menu is decided and nothing else. The rules below depend on the base,
  // which ContexteCourant has not read in this case.
  if (!contexte.BaseChargee) {
    r.MenuDebut();
    r.BoutonsPublipostage();
    return;
  }
  // The order is part of the result. The captions of ProprietesPlacement come before MenuVerrous,
  // which replaces some of them. EditerModification follows MenuEditer, whose delete caption it
  // sets. MenusCalcul is last, as it reads items decided by MenuCalcul and by MenuVerrous.
  r.MenuFichier();
  r.MenuEditer();
  r.ProprietesPlacement();
  r.MenuCalcul();
  r.RaccourcisVerrous();
  r.MenuOptions();
  r.BarreOutils();
  if (!contexte.ModificationPermise) {
    r.EditerConsultation();
    r.MasquerMenuVerrous();
  } else {
    r.EditerModification();
    r.MenuVerrous();
  }
  r.MenuExtraire();
  r.MenusCalcul();
}

bool CalendrierUniqueDesCours(const std::vector<std::uint32_t>& cours) {
  auto& unite = WinCours::Unite();
  // The first course read gives the calendar to compare with. It is optional so that calendar 0
  // counts as a value like another. Calendars 2, 2 and 3 end on false at the third; an empty list,
  // or courses that cannot be read, give true.
  std::optional<std::uint32_t> premier;
  for (const std::uint32_t numero : cours) {
    TCours c;
    if (!unite.CopierArticle(numero, &c)) continue;
    if (!premier)
      premier = c.Calendrier;
    else if (*premier != c.Calendrier)
      return false;
  }
  return true;
}

void CalculerFaitsCours(TContexteMiseAJourMenus& contexte) {
  TFaitsCours f;
  // The selection is copied before the courses are read, so the loop works on a list of its own.
  // With no course selected, or no table of courses open, the context receives facts at their
  // starting values.
  const std::vector<std::uint32_t> selection = WinAffCours::CopierSelectionCours();
  auto& unite = WinCours::Unite();
  if (selection.empty() || !unite.Handle()) {
    contexte.Faits = f;
    return;
  }
  // The loop moves the unit to a child course to compute its place; the guard is taken before the
  // first move and covers the rest of the function.
  TGardePosition garde(unite);
  // Keeps the calendars met during the pass, as many courses share one.
  TCalendriersCours calendriers;
  const bool cloturee = contexte.PeriodeCloturee;
  const std::uint8_t l = contexte.GenreListe;
  const WinAffichage::TEtatAffichages& a = contexte.Affichages;
  const bool ressources = l == 2 || l == 3 || l == 4 || l == 5 || l == 6;
  // The displays in which courses can be worked on. Elsewhere the loop stops early for each
  // course, and the facts about merging, places and transforming stay at their starting values.
  const bool travail = l == 7 || a.Planning || (ressources && (a.GrilleZoom || a.CoursRessource));
  const TypeDomaineHebdomadaire& semaines = WinDomaine::SemainesSelectionnees;
  const std::int32_t horsSemaine = WinCours::PlaceNonPlace();

  // Each fact is settled by its first course; a course is looked into for
  // what is not settled yet.
  bool figes = true, couvert = false, enfants = true, horsPeriodes = false;
  bool fusion = selection.size() > 1, tousPlaces = true, tousNonPlaces = true;
  bool transformation = false;
  for (const std::uint32_t numero : selection) {
    TCours c;
    if (!unite.CopierArticle(numero, &c)) continue;
    // The answer is worked out on the first request and kept for this course, because two tests
    // may ask for it and neither is sure to be reached.
    std::optional<bool> fige;
    const auto estFige = [&] {
      if (!fige) fige = EstCoursFige(numero, c, calendriers, cloturee);
      return *fige;
    };
    if (figes) figes = estFige();
    const TCalendrierCours& calendrier = calendriers.De(c.Calendrier);
    // Subtracts the weeks of the calendar's periods from those of the year: an empty rest means
    // that the calendar covers the whole year. One such course is enough.
    if (!couvert && c.Calendrier != 0 &&
        (WinDomaine::SemainesDeLAnnee - calendrier.Periodes).Vide())
      couvert = true;
    enfants = enfants && c.Parente == WinCours::CoursFils;
    if (!travail) continue;
    // A course whose possible weeks share nothing with the periods of its calendar prevents the
    // merge of the whole selection.
    if (c.Calendrier != 0 && (c.DomainePotentiel * calendrier.Periodes).Vide()) horsPeriodes = true;
    // Merging is for simple teaching courses that have no place yet. One course placed or imposed,
    // complex, or of another kind is enough to refuse it.
    if ((c.Etat >= WinCours::Impose && c.Etat <= WinCours::Pose) ||
        c.Parente != WinCours::CoursSimple || c.StatutCours != WinCours::Enseignement)
      fusion = false;
    // A child's place counts from its parent's.
    std::int32_t place = c.Place;
    // The place of the parent can be added just once the unit stands on the child. If the unit
    // cannot be moved there, the place stored in the child is used.
    if (c.Parente == WinCours::CoursFils && unite.AllerA(numero))
      place = WinCours::PlaceCoursCourant();
    // A place equal to the limit or above it means outside the week. The two facts below are not
    // opposites: a selection with one course placed and one not is neither all placed nor all
    // unplaced.
    const bool dansLaSemaine = place < horsSemaine;
    tousPlaces = tousPlaces && dansLaSemaine;
    tousNonPlaces = tousNonPlaces && !dansLaSemaine;
    if (c.Parente != WinCours::CoursFils && c.ModeRepartition != 0) f.AvecModeRepartition = true;
    if (c.Parente == WinCours::CoursPereDeFils && selection.size() == 1) f.PrecisionPossible = true;
    // A simple course with at least one teacher (genre 0) in the weeks shown. The resources are
    // counted just while the fact is not settled, which spares reading the relations of the other
    // courses.
    if (!f.PrecisionCoursSimple && c.Parente == WinCours::CoursSimple && c.ModeRepartition != 5 &&
        WinRelationCoursRessource::NombreRessourcesDeGenreDuCours(numero, 0, semaines) >= 1)
      f.PrecisionCoursSimple = f.PrecisionPossible = true;
    if (!transformation && (c.Etat == WinCours::EnEchec || c.Etat == WinCours::NonPlace) &&
        c.Parente == WinCours::CoursSimple && !estFige())
      transformation = true;
    if (c.Parente != WinCours::CoursFils && c.StatutCours == WinCours::Enseignement)
      f.DomainesModifiables = true;
  }
  f.CoursFiges = figes;
  f.CalendrierCouvert = couvert;
  f.Enfants = enfants;
  // Read again apart from the loop, since it is needed in any display and concerns a single
  // course: in failure or not placed, of teaching, and simple.
  if (selection.size() == 1) {
    TCours c;
    f.SolutionCherchable = unite.CopierArticle(selection.front(), &c) &&
                           (c.Etat == WinCours::EnEchec || c.Etat == WinCours::NonPlace) &&
                           c.ModeRepartition != 5 && c.StatutCours == WinCours::Enseignement &&
                           c.Parente == WinCours::CoursSimple;
  }
  if (travail) {
    // The calendars are compared last, as this reads all the courses a second time; the two facts
    // before it are already known and often settle the matter.
    f.FusionPermise = fusion && !horsPeriodes && CalendrierUniqueDesCours(selection);
    f.TousPlaces = tousPlaces;
    f.TousNonPlaces = tousNonPlaces;
    f.TransformationPermise = transformation && !cloturee;
    // The same two facts are also kept outside the context, for code that has none at hand. They
    // are updated in the displays that work on courses.
    CoursTousPlaces = f.TousPlaces;
    CoursTousNonPlaces = f.TousNonPlaces;
  }
  contexte.Faits = f;
}

TContexteMiseAJourMenus ContexteCourant(bool pressePapierTexte) {
  // The clipboard state is given by the caller. What follows can be read without a base; the rest
  // is left to LireContexteDeLaBase, called at the end if one is loaded.
  TContexteMiseAJourMenus c;
  const TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  c.BaseChargee = fichiers.BaseChargee(0);
  c.ModificationPermise = !WinFichier::EnConsultation();
  // The command that reopens a base needs a history that is not empty and whose first entry has a
  // name.
  c.BasesRecentes = Registre::NombreBases() > 0 && !Registre::LireBaseRecente(1).empty();
  c.PressePapierTexte = pressePapierTexte;
  c.ZoneSaisie = Saisies::SaisieEnCours();
  c.Affichages = WinAffichage::EtatAffichages;
  // The hook is optional, hence the first test. It can grant printing to the display but does not
  // withdraw it: the value copied from the display's state is kept when the answer is false.
  if (WinAffichage::Services.AffichageImprimable && WinAffichage::Services.AffichageImprimable())
    c.Affichages.ImpressionAffichage = true;
  // The prints the menus reach by keys of their own (the course-start report)
  // follow the base's print right, as the print command does.
  c.Affichages.ImpressionAutorisee = TDefinitionImpression::ImpressionAutorisee();
  if (const TCompositionAffichage* composition = WinAffichage::CompositionCourante()) {
    c.CourrierDisponible = composition->CourrierDisponible();
    c.SMSDisponible = composition->SMSDisponible();
  }
  if (c.BaseChargee) LireContexteDeLaBase(c);
  return c;
}

void LireContexteDeLaBase(TContexteMiseAJourMenus& c) {
  const TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  // The display.
  c.Groupe = WinAffichage::GroupeDeTravailCourant;
  c.GenreListe = WinAffichage::GenreListeCourante();
  c.Categorie = CategorieDuGenre(c.GenreListe);
  c.GenreRessource = GenreRessourceDuGenre(c.GenreListe);
  // Each level may be missing, when the application does not exist or is of another class, or when
  // no display is current. The fields then keep their starting values, and the paths, being empty,
  // match no tab in the rules.
  TApplicationZem* application =
      TApplicationCorvane::Existe()
          ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
          : nullptr;
  if (const TGroupesDeTravailZEM* groupes =
          application ? application->GroupesDeTravail() : nullptr) {
    if (const TGroupeDeTravailZEM* groupe = groupes->GroupeCourant()) c.CodeGroupe = groupe->Code();
    if (const TAffichageZEM* affichage = groupes->AffichageCourant()) {
      c.NumeroAffichage = affichage->NumeroAffichage;
      if (const auto* onglet = dynamic_cast<const TOngletZEM*>(affichage->Onglet()))
        c.NumeroOnglet = onglet->NumeroOnglet;
      // The paths of the current display, with a form or not (the meetings
      // list of the Rencontres tab stands alone, and its rules read the tab).
      c.CheminOnglet = affichage->CheminOnglet();
      c.CheminAffichage = affichage->Chemin();
    }
  }

  // The selections.
  for (std::uint32_t g = 0; g < NombreGenresListes; ++g)
    c.Selections[g] = WinAffichage::InfosListe(g).Selection.Nombre;
  c.ListeEntierementSelectionnee = WinAffichage::ToutEstSelectionne();
  if (const TCompositionAffichage* composition = WinAffichage::CompositionCourante();
      composition && composition->Liste) {
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    // Compares the number of extracted rows with the total of the list, which is the first of the
    // three counters. The conversion to 64 bits keeps the comparison correct between a signed and
    // an unsigned number.
    composition->Liste->RecupereCompteurs(total, affiches, selectionnes);
    c.ListeExtraitsIncomplete =
        static_cast<std::int64_t>(WinAffichage::InfosListe(c.GenreListe).Extraction.Nombre) < total;
  }
  const WinAffichage::TSelectionCours& cours = WinAffichage::SelectionCours;
  c.NombreCours = WinRubri::SelectionCourante().Cours.Nombre;
  c.DuplicationPossible = cours.DuplicationPossible;
  c.SuppressionPossible = cours.SuppressionPossible;
  c.NomRegroupement = cours.NomRegroupement;
  c.Regroupements1 = cours.Regroupements1;
  c.Regroupements2 = cours.Regroupements2;
  c.CoursChoisisDansGrille = cours.ChoisisDansGrille;

  // The base.
  c.BaseModifiee = fichiers.BaseModifiee(0);
  c.NomFichierBase = fichiers.NomFichierBase(0);
  c.Origine = WinEtablissement::OrigineConstructionEtablissementPrincipal();
  c.NombreEtablissements = WinEtablissement::NombreDEtablissements();
  c.EtablissementUniqueAvecDonneesNationales =
      WinEtablissement::EstEtablissementUniqueAvecDateGEP();
  // The labels are made just from two establishments on, because the submenus that use them are
  // empty below that.
  if (c.NombreEtablissements > 1) {
    WinEtablissement::ParcourirEtablissements(WinEtablissement::IndexRang, [&c] {
      c.Etablissements.push_back(
          {WinEtablissement::Unite().NumeroCourant(),
           Traduction::TraduireFormat("WinMenusEtablissement",
                                      WinEtablissement::LibelleGenreDeLEtablissementCourant(),
                                      WinEtablissement::NomEtablissementCourant(),
                                      WinEtablissement::NumeroRNEEtablissementCourant())});
      return false;
    });
  }
  c.NombreEleves = WinEleve::NombreDEleves();
  c.NombreProfesseurs = WinProfesseur::NombreDeProfesseurs();
  c.NombreProfesseursGEP = ArticlesDeTable("PROFESSEURGEP");
  c.NombreRelationsProfesseursGEP = ArticlesDeTable("RELATIONPROFESSEURPROFESSEURGEP");
  c.NombreMatieres = WinMatiere::NombreDeMatieres();
  c.NombreCalendriers = WinCalendrier::NombreDeCalendriers();
  c.NombrePeriodes = WinPeriode::NombreDePeriodes();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  c.MultiSite = infos.ParametresSites.ModeChangementSite != 0;
  c.Interclasses = infos.RecreationActive[0] != 0 || infos.RecreationActive[1] != 0;
  c.MEFNationaux = infos.ConformiteMEF != 0;
  // Depends on MEFNationaux, set on the line before: the relations are counted in the national
  // table or in the base's own, according to the one the conformity test uses.
  c.NombreRelationsMatiereMEF =
      ArticlesDeTable(c.MEFNationaux ? "RELATIONMATIEREMEFGEP" : "RELATIONMATIEREMEF");
  for (std::size_t i = 0; i < c.NomsFamilles.size(); ++i)
    c.NomsFamilles[i] = infos.NomsExtractions[i].str();
  switch (c.GenreListe) {
    case 2:
      c.RessourcesDeLaListe = WinProfesseur::NombreDeProfesseurs();
      break;
    case 3:
      c.RessourcesDeLaListe = WinClasse::NombreDeClasses();
      break;
    case 5:
      c.RessourcesDeLaListe = WinGroupe::NombreDeGroupes();
      break;
    case 6:
      c.RessourcesDeLaListe = WinSalle::NombreDeSalles();
      break;
    default:
      break;
  }
  if (c.GenreListe == 3 && c.NombreCalendriers > 1) {
    // Gathers the weeks of all the periods of all the calendars, the full-year period left out,
    // since it would bring in every week by itself. If nothing remains after the selected weeks
    // are taken away, the periods lie entirely within what is shown.
    TypeDomaineHebdomadaire semaines;
    WinCalendrier::ParcourirCalendriers(1, [&] {
      // The number is read before the periods are walked through and passed to the inner traversal
      // as a plain value.
      const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
      WinPeriode::ParcourirPeriodesDuCalendrier(
          calendrier,
          [&] {
            if (WinPeriode::Unite().NumeroCourant() != WinPeriode::NumeroPeriodeAnneeComplete())
              semaines += WinPeriode::Unite().Tampon()->DomainePeriode;
            return false;
          },
          false, true);
      return false;
    });
    c.SemainesPeriodesVides = (semaines - WinDomaine::SemainesSelectionnees).Vide();
  }

  // The courses.
  if (WinCours::Unite().Handle()) {
    c.AvecCours = WinCours::NombreDeCours() > 0;
    const std::uint32_t extraits = WinCours::NombreCoursExtraitsDansDomaine(false);
    c.CoursExtraitsDansDomaine = extraits > 0;
    c.EchecsExtraits =
        WinCours::NombreCoursDansEtat(WinCours::Enseignement, WinCours::EnEchec, true, true) > 0;
    // True when at least one extracted course is not imposed. With 12 extracted and 12 imposed the
    // comparison fails and there is nothing to optimise; with 11 imposed it holds.
    c.CoursAOptimiser = extraits > WinCours::NombreCoursDansEtat(WinCours::Enseignement,
                                                                 WinCours::Impose, true, true);
  }

  // The courses in the way of the current council session.
  if (const std::uint32_t session = c.Groupe == 7 ? WinCalCn::SessionCourante() : 0; session != 0) {
    c.Affichages.CoursGenants =
        static_cast<std::int32_t>(WinCoursGenantSession::NombreCoursGenants(session));
    c.Affichages.CoursGenantsMarques =
        static_cast<std::int32_t>(WinCoursGenantSession::NombreCoursGenantsMarques(session));
  }

  // The period.
  c.AnneeComplete = WinPeriode::EstDomaineComplet(WinDomaine::SemainesSelectionnees);
  if (const std::uint32_t periode = WinDomaine::PeriodeSelectionnee; periode != 0) {
    c.PeriodeCloturee = WinPeriode::EstPeriodeCloturee(periode);
    c.LibellePeriode = WinPeriode::LibellePeriode(periode);
  }

  // Both come last: they read the list kind, the state of the display and, for the courses,
  // whether the period is closed, all set above.
  CalculerFaitsListe(c);
  CalculerFaitsCours(c);
}

std::string TexteLegende(const TLegendeMenu& legende) {
  std::string texte;
  // A caption without a key is its suffix alone, as for the names of establishments. With a key,
  // the argument, if there is one, is put into the translated text, and the suffix comes after it,
  // such as " ( Semestre 1 ) ".
  if (!legende.Cle.empty())
    texte = legende.Argument ? Traduction::TraduireFormat(legende.Cle, *legende.Argument)
                             : Traduction::Traduire(legende.Cle);
  return texte + legende.Suite;
}

std::span<const Traduction::TTexte> Textes() { return TextesWinMenus; }

void Initialiser() {
  // Has to run before a caption of this unit is asked for, since the rules and the labels of the
  // establishments refer to these texts by key. It also puts the two shared facts back to false,
  // as no course has been examined yet.
  Traduction::AjouterTextes(TextesWinMenus);
  CoursTousPlaces = CoursTousNonPlaces = false;
}

}  // namespace WinMenus
}  // namespace zem
