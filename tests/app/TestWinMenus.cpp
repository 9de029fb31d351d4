// The menus by context, without a screen: the rules as tables over contexts
// (the display, its group and list, the selections, the base, the
// consultation, the establishments, the clipboard) and what they decide of
// the items; and the context gathered from a generated base (the facts of
// the course selection, the relations among the selected classes).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "ui/courses/WinAffCours.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinMenus.h"

namespace zem {
namespace {

using TTouches = TRaccourciMenu::TTouches;

// A base open on a display of the data group: the list of that kind, in that
// tab, showing its display of that number.
TContexteMiseAJourMenus Contexte(std::uint8_t genreListe = 0, const std::string& onglet = {},
                                 std::uint8_t numero = 1, std::uint8_t groupe = 3) {
  static const char* const groupes[] = {"",    "PREV", "PREP", "ZEM",  "SERV",
                                        "GEP", "ABS",  "CONS", "RENC", "COUR"};
  TContexteMiseAJourMenus c;
  c.BaseChargee = true;
  c.Groupe = groupe;
  c.CodeGroupe = groupes[groupe];
  c.GenreListe = genreListe;
  c.Categorie = genreListe >= 1 && genreListe <= 6 ? static_cast<std::uint8_t>(genreListe - 1)
                : genreListe == 7 || genreListe == 10 || genreListe == 13 ? 6
                                                                          : 7;
  c.GenreRessource = genreListe == 2   ? 0
                     : genreListe == 5 ? 1
                     : genreListe == 3 ? 2
                     : genreListe == 6 ? 4
                                       : 255;
  if (!onglet.empty()) {
    c.CheminOnglet = c.CodeGroupe + "." + onglet;
    c.CheminAffichage = c.CheminOnglet + ".X";
  }
  c.NumeroAffichage = numero;
  c.NombreMatieres = 10;
  return c;
}

// The course list with one course selected, which may be changed.
TContexteMiseAJourMenus ListeDesCours() {
  TContexteMiseAJourMenus c = Contexte(7, "COURS");
  c.NombreCours = 1;
  c.Selections[7] = 1;
  c.Faits.CoursFiges = false;
  c.Faits.TousPlaces = true;
  c.Faits.SolutionCherchable = true;
  return c;
}

TEtatsMenus Passe(const TContexteMiseAJourMenus& c) {
  TEtatsMenus e;
  WinMenus::MettreAJour(c, e);
  return e;
}

// A decision of an item ("" when the rules made none).
const TEtatElement& Decision(const TEtatsMenus& e, const char* nom) {
  static const TEtatElement aucune;
  const TEtatElement* d = e.Trouver(nom);
  return d ? *d : aucune;
}
std::string Cle(const TEtatsMenus& e, const char* nom) {
  const auto& l = Decision(e, nom).Legende;
  return l ? std::string(l->Cle) : std::string();
}

// One case: a context, an item, what is expected of it (unset: not checked).
struct TCas {
  const char* Nom;
  std::function<TContexteMiseAJourMenus()> Contexte;
  const char* Element;
  std::optional<bool> Visible;
  std::optional<bool> Actif;
  const char* Cle = nullptr;
};

void Verifier(const std::vector<TCas>& cas) {
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Nom) + " / " + c.Element);
    const TEtatsMenus e = Passe(c.Contexte());
    const TEtatElement& d = Decision(e, c.Element);
    if (c.Visible) {
      EXPECT_EQ(d.Visible, c.Visible);
    }
    if (c.Actif) {
      EXPECT_EQ(d.Actif, c.Actif);
    }
    if (c.Cle) {
      EXPECT_EQ(Cle(e, c.Element), c.Cle);
    }
  }
}

TContexteMiseAJourMenus Avec(TContexteMiseAJourMenus c,
                             const std::function<void(TContexteMiseAJourMenus&)>& regler) {
  regler(c);
  return c;
}

TEST(MenusParContexte, TheStartBarShowsWhatTheProgramModeAllows) {
  const auto sansBase = [](bool consultation, bool recentes) {
    return [=] {
      TContexteMiseAJourMenus c;
      c.ModificationPermise = !consultation;
      c.BasesRecentes = recentes;
      return c;
    };
  };
  Verifier({
      {"new", sansBase(false, false), "Nouvellebase1", true, {}},
      {"new", sansBase(false, false), "GEP3", true, {}},
      {"new", sansBase(false, false), "RouvrirUneBaseDebut", false, {}},
      {"new", sansBase(false, true), "RouvrirUneBaseDebut", true, {}},
      {"new", sansBase(false, false), "STSWEBVisualiser", true, {}},
      {"new", sansBase(false, false), "ConstruireUneBaseDepuisPROSEC1", false, {}},
      // Consultation still set: only opening, searching, recovering and quitting.
      {"consultation", sansBase(true, true), "Nouvellebase1", false, {}},
      {"consultation", sansBase(true, true), "Archiveretcompacterunebase1", false, {}},
      {"consultation", sansBase(true, true), "GEP3", false, {}},
      {"consultation", sansBase(true, true), "STSWEB", false, {}},
      {"consultation", sansBase(true, true), "STSWEBVisualiser", false, {}},
      {"consultation", sansBase(true, true), "Chargerunebase1", true, {}},
      {"consultation", sansBase(true, true), "Recuprerunebasecompacte1", true, {}},
      {"consultation", sansBase(true, true), "RouvrirUneBaseDebut", true, {}},
      {"consultation", sansBase(true, true), "N6", true, {}},
      {"consultation", sansBase(true, true), "Quitter1", true, {}},
  });
  // The bar of the open base is not touched while there is none.
  EXPECT_EQ(Passe(sansBase(false, false)()).Trouver("Editer1"), nullptr);
}

TEST(MenusParContexte, TheFileMenuFollowsTheBaseTheClipboardAndTheEstablishment) {
  const auto base = [](const char* fichier, bool modifiee) {
    return [=] {
      TContexteMiseAJourMenus c = Contexte(2, "PROF");
      c.NomFichierBase = fichier;
      c.BaseModifiee = modifiee;
      return c;
    };
  };
  const auto avec = [](std::function<void(TContexteMiseAJourMenus&)> regler) {
    return [=] { return Avec(Contexte(2, "PROF"), regler); };
  };
  Verifier({
      {"modified", base("Lycee.ZEM", true), "CmdEnregistrer", true, true},
      {"modified", base("Lycee.ZEM", true), "SaveBtn", {}, true},
      {"saved", base("Lycee.ZEM", false), "CmdEnregistrer", true, false},
      // An archive is never saved over, whatever the case of its extension.
      {"archive", base("Lycee.ARCH", true), "CmdEnregistrer", true, false},
      {"archive", base("lycee.Arch", true), "SaveBtn", {}, false},
      {"consultation", avec([](auto& c) { c.ModificationPermise = false; }), "CmdEnregistrer",
       false, false},
      {"clipboard empty", avec([](auto&) {}), "CmdImporterPressePapier", true, false},
      {"clipboard text", avec([](auto& c) { c.PressePapierTexte = true; }),
       "CmdImporterPressePapier", true, true},
      {"services tab 3", avec([](auto& c) {
         c.PressePapierTexte = true;
         c.Groupe = 4;
         c.NumeroOnglet = 3;
       }),
       "CmdImporterPressePapier", true, false},
      {"STS-Web base",
       avec([](auto& c) {
         c.Origine = 2;
         c.NombreEtablissements = 1;
         c.EtablissementUniqueAvecDonneesNationales = true;
       }),
       "STSWEBImporter2Base",
       true,
       {}},
      {"STS-Web base", avec([](auto& c) { c.Origine = 2; }), "CmdImporterDonneesGEP", false, {}},
      {"GEP base",
       avec([](auto& c) {
         c.Origine = 1;
         c.NombreEtablissements = 1;
         c.EtablissementUniqueAvecDonneesNationales = true;
       }),
       "CmdImporter2BaseGEP",
       true,
       {}},
      {"GEP base without files",
       avec([](auto& c) { c.Origine = 1; }),
       "CmdImporter2BaseGEP",
       false,
       {}},
      {"students", avec([](auto& c) { c.NombreEleves = 3; }), "CmdImporterNouveauxElevesGEP", true,
       true, "WinMenusImporterLesNouveauxEleves"},
      {"students", avec([](auto& c) { c.NombreEleves = 3; }), "CmdMAJElevesGEP", true, true},
      {"no student", avec([](auto&) {}), "CmdImporterNouveauxElevesGEP", true, true,
       "WinMenusImporterEleves"},
      {"no student", avec([](auto&) {}), "CmdMAJElevesGEP", false, {}},
      {"GEP teachers", avec([](auto& c) {
         c.NombreProfesseurs = 3;
         c.NombreProfesseursGEP = 1;
         c.NombreRelationsProfesseursGEP = 1;
       }),
       "MettrejourlesdonnesenseignantsVS1", true, true},
      {"two teachers",
       avec([](auto& c) {
         c.NombreProfesseurs = 2;
         c.NombreProfesseursGEP = 1;
         c.NombreRelationsProfesseursGEP = 1;
       }),
       "MettrejourlesdonnesenseignantsVS1",
       false,
       {}},
      {"consultation", avec([](auto& c) { c.ModificationPermise = false; }), "GEP", false, {}},
      {"consultation",
       avec([](auto& c) { c.ModificationPermise = false; }),
       "ImportExport1",
       false,
       {}},
      {"timetable of a teacher",
       [] { return Contexte(2, "PROF", 4); },
       "CmdPublierPagesHTML",
       true,
       {}},
      {"list of the teachers",
       [] { return Contexte(2, "PROF", 1); },
       "CmdPublierPagesHTML",
       false,
       {}},
      {"timetable of a room",
       [] { return Contexte(6, "SALLE", 3); },
       "CmdGererPagesHTML",
       true,
       {}},
      {"never", avec([](auto&) {}), "CmdExporterVersPROSEC", false, false},
      {"never", avec([](auto&) {}), "CmdChargerNomenclature", false, {}},
  });
}

// With several establishments the exchanges are made per establishment: one
// item each (the establishment in its Tag), the correspondences with a merge
// entry, the Tamrel export with "all"; with one, none.
TEST(MenusParContexte, TheEstablishmentsGiveTheirItemsToTheExchanges) {
  TContexteMiseAJourMenus c = Contexte(2, "PROF");
  c.Origine = 1;
  const auto sous = [](const TEtatsMenus& e, const char* nom) {
    std::vector<std::pair<std::string, std::int32_t>> v;
    for (const TSousElementMenu& s : *Decision(e, nom).SousElements)
      v.emplace_back(s.Legende.Cle.empty() ? s.Legende.Suite : std::string(s.Legende.Cle), s.Tag);
    return v;
  };
  c.NombreEtablissements = 3;
  c.Etablissements = {{4, "Lycée A - 1"}, {2, "Collège B - 2"}, {7, "Lycée C - 3"}};
  TEtatsMenus e = Passe(c);
  using V = std::vector<std::pair<std::string, std::int32_t>>;
  EXPECT_EQ(sous(e, "STSWEBEtablirCorrespondances"),
            (V{{"Lycée A - 1", 4},
               {"Collège B - 2", 2},
               {"Lycée C - 3", 7},
               {"WinMenusTraitementPour2EtabAvecFusion", 2147483647}}));
  EXPECT_EQ(sous(e, "CmdPreparerBasePourTamrel"), (V{{"Lycée A - 1", 4},
                                                     {"Collège B - 2", 2},
                                                     {"Lycée C - 3", 7},
                                                     {"WinMenusTousLesEtablissements", -1}}));
  EXPECT_EQ(sous(e, "CmdImporterDonneesGEP"),
            (V{{"Lycée A - 1", 4}, {"Collège B - 2", 2}, {"Lycée C - 3", 7}}));
  // A hidden item is left as it is (GEP exports of an STS-Web base).
  EXPECT_FALSE(Decision(e, "ExporteraveclassistantSTSWEB").SousElements.has_value());
  // Back to one: no item under them.
  c.NombreEtablissements = 1;
  c.Etablissements.clear();
  WinMenus::MettreAJour(c, e);
  for (const char* nom : {"STSWEBEtablirCorrespondances", "CmdPreparerBasePourTamrel",
                          "CmdImporterDonneesGEP", "CmdExporterAvecAssistant"})
    EXPECT_EQ(sous(e, nom), V{}) << nom;
}

TEST(MenusParContexte, TheEditMenuOfTheCourseList) {
  const TEtatsMenus e = Passe(ListeDesCours());
  for (const char* nom :
       {"TitreCoursEditer", "CmdNouveauCours", "CmdDupliquerCours", "CmdTransformerCours",
        "CmdSuprimerCours", "CmdModifierCoursSelectionnes", "cmdToutslectionnerlistecours",
        "CmdpreciserParProfesseur", "cmdEnleverLesProfsDesCours", "CmdRepartirParProfesseur",
        "CmdGenererLesGroupes", "CmdPersonnalisationDesListes", "CmdPersonnaliserLeCours"})
    EXPECT_EQ(Decision(e, nom).Visible, true) << nom;
  // Nothing of the resources, the meetings, the councils, the distribution
  // or the alignment; no internal caption.
  for (const char* nom :
       {"TitreRessourcesEditer", "TitreRessourcesEditer2", "CmdToutSelectionner",
        "CmdGrilleStandard", "CmdModifierRessourcesSelectionnees", "CmdSupprimerSelection",
        "TitreRencontreEditer", "CmdSelectionnerRencontres", "TitreSessionEditer",
        "CmdModifierConseilsSelectionnes", "CmdModifierDuree2", "CmdModifierStatutRemplacant2",
        "CmdAffecterUneDiscipline2", "CmdAffecterHSMax2", "TitreEditerEnseignements",
        "TitreEditerALignement", "cmdToutSelectionnerCours"})
    EXPECT_EQ(Decision(e, nom).Visible, false) << nom;
  EXPECT_EQ(Decision(e, "CmdDupliquerCours").Actif, true);
  EXPECT_EQ(Cle(e, "CmdDupliquerCours"), "FicMenusMenuDupliquer");
  EXPECT_EQ(Cle(e, "CmdModifierCoursSelectionnes"), "FicMenusModifierCoursSelectionnes");
  EXPECT_EQ(Decision(e, "Editer1").Actif, true);
  // The course list takes Ctrl+A; the list's select-all has none.
  EXPECT_EQ(Decision(e, "cmdToutslectionnerlistecours").Raccourci,
            (TRaccourciMenu{TTouches::Ctrl, "FicMenusSCCmdToutSelectionner", {}}));
  EXPECT_EQ(Decision(e, "CmdToutSelectionner").Raccourci, TRaccourciMenu{});
  // The personalisation of the course list goes last.
  ASSERT_TRUE(Decision(e, "CmdPersonnalisationDesListes").Position);
  EXPECT_EQ(Decision(e, "CmdPersonnalisationDesListes").Position->Genre,
            TPositionMenu::TGenre::Dernier);

  // A frozen selection changes nothing of its courses.
  TContexteMiseAJourMenus figee = ListeDesCours();
  figee.Faits.CoursFiges = true;
  const TEtatsMenus f = Passe(figee);
  for (const char* nom : {"CmdDupliquerCours", "cmdEnleverLesProfsDesCours", "CmdModifierDuree",
                          "CmdModifierAlternance", "CmdTrouverunesolution"})
    EXPECT_EQ(Decision(f, nom).Actif, false) << nom;
}

// A period other than the year is named after the captions of the commands
// that work on it, but the merge's and the new course's.
TEST(MenusParContexte, ThePeriodIsNamedAfterTheCaptions) {
  TContexteMiseAJourMenus c = ListeDesCours();
  c.AnneeComplete = false;
  c.LibellePeriode = "Trimestre 1";
  c.Faits.FusionPermise = true;
  const TEtatsMenus e = Passe(c);
  const auto legende = [&e](const char* nom) { return *Decision(e, nom).Legende; };
  const std::string periode = " ( Trimestre 1 ) ";
  EXPECT_EQ(legende("CmdTransformerCours"),
            (TLegendeMenu{"FicMenusMenuDistribuer", std::nullopt, periode}));
  EXPECT_EQ(legende("CmdFusionnerSelection"),
            (TLegendeMenu{"FicMenusMenuFusionnerSelection", std::nullopt, {}}));
  EXPECT_EQ(Decision(e, "CmdFusionnerSelection").Actif, false);
  EXPECT_EQ(legende("CmdNouveauCours").Suite, "");
  EXPECT_EQ(legende("CmdDupliquerCours").Suite, periode);
  EXPECT_EQ(legende("Lanceruncalcul1"),
            (TLegendeMenu{"FicMenusMenuLancerCalcul", std::nullopt, periode}));
  EXPECT_EQ(legende("CmdOptimiserZem1").Suite, periode);
  EXPECT_EQ(legende("CmdDiagnosticBase").Suite, periode + " ...");
  EXPECT_EQ(legende("CmdExtraireCoursNonPlacables"),
            (TLegendeMenu{"FicMenusMenuExtraireCoursNonPlacables", std::nullopt,
                          " " + Traduction::Traduire("FicMenusMenuAnneeComplete")}));
  // The whole year: no name, and the merge allowed.
  c.AnneeComplete = true;
  const TEtatsMenus annee = Passe(c);
  EXPECT_EQ(Decision(annee, "CmdTransformerCours").Legende->Suite, "");
  EXPECT_EQ(Decision(annee, "CmdExtraireCoursNonPlacables").Legende->Suite, "");
  EXPECT_EQ(Decision(annee, "CmdFusionnerSelection").Actif, true);
  // In the councils the calculation is never named after the period.
  TContexteMiseAJourMenus conseils = Contexte(10, "CONS", 1, 7);
  conseils.AnneeComplete = false;
  conseils.LibellePeriode = "Trimestre 1";
  EXPECT_EQ(Decision(Passe(conseils), "Lanceruncalcul1").Legende->Suite, "");
}

TEST(MenusParContexte, InConsultationTheEditMenuServesOnlyTheDataListsThatMayBeRead) {
  const struct {
    std::uint8_t Groupe, Genre;
    bool Actif;
  } cas[] = {{3, 2, true},   {3, 7, true},   {4, 2, true},   {4, 3, false}, {1, 8, true},
             {7, 10, false}, {7, 13, false}, {8, 12, false}, {8, 2, false}, {6, 2, false}};
  for (const auto& k : cas) {
    TContexteMiseAJourMenus c = Contexte(k.Genre, {}, 1, k.Groupe);
    c.ModificationPermise = false;
    // Whatever is selected.
    c.Selections.fill(3);
    c.NombreCours = 3;
    const TEtatsMenus e = Passe(c);
    EXPECT_EQ(Decision(e, "Editer1").Actif, k.Actif) << int(k.Groupe) << " " << int(k.Genre);
    EXPECT_EQ(Decision(e, "Verrous").Visible, false);
    EXPECT_EQ(Decision(e, "Placement").Visible, false);
  }
}

TEST(MenusParContexte, TheEditMenuOfTheResourceLists) {
  const auto classes = [](std::function<void(TContexteMiseAJourMenus&)> regler) {
    return [=] {
      TContexteMiseAJourMenus c = Contexte(3, "CLA");
      c.Selections[3] = 2;
      regler(c);
      return c;
    };
  };
  Verifier({
      {"classes",
       classes([](auto&) {}),
       "TitreRessourcesEditer",
       true,
       {},
       "WinMenusTitreClassesEditer"},
      {"classes", classes([](auto&) {}), "CmdGrilleStandard", true, {}},
      {"classes", classes([](auto&) {}), "CmdSupprimerSelection", true, true},
      {"classes", classes([](auto&) {}), "CmdNouveauCours", true, true},
      // Rule E: two selected classes related (one part of the other).
      {"related", classes([](auto& c) { c.NouveauCoursPermis = false; }), "CmdNouveauCours", true,
       false},
      {"classes", classes([](auto&) {}), "CmdAffecterProfPrincipal", true, false},
      {"one class", classes([](auto& c) {
         c.Selections[3] = 1;
         c.ClassesParties = true;
       }),
       "CmdAffecterProfPrincipal", true, true},
      {"classes", classes([](auto&) {}), "CmdModifierRessourcesSelectionnees", true, true,
       "WinMenusModifierRessourceClasses"},
      {"no selection", classes([](auto& c) { c.Selections[3] = 0; }),
       "CmdModifierRessourcesSelectionnees", true, false},
      {"teachers",
       [] { return Contexte(2, "PROF"); },
       "TitreRessourcesEditer",
       true,
       {},
       "WinMenusTitreProfesseursEditer"},
      {"rooms", [] { return Contexte(6, "SALLE"); }, "CmdLibererSelectionSalle", true, false},
      {"subject weights",
       [] { return Contexte(1, "MAT", 3); },
       "TitreRessourcesEditer2",
       true,
       {},
       "WinMenusTitreMatieresEditer"},
      {"subject weights",
       [] { return Contexte(1, "MAT", 3); },
       "TitreRessourcesEditer",
       true,
       {},
       "WinMenusTitreClassesEditer"},
      {"subjects", [] { return Contexte(1, "MAT", 1); }, "TitreRessourcesEditer2", false, {}},
      // A subjects list showing the weights elsewhere than in the data group's tab.
      {"forecast subjects",
       [] { return Contexte(1, "MAT", 3, 1); },
       "TitreRessourcesEditer2",
       false,
       {}},
      {"teachers of the distribution",
       [] {
         TContexteMiseAJourMenus c = Contexte(2, "REPAR");
         c.Affichages.RepartitionParProfesseur = true;
         return c;
       },
       "CmdAffecterUneDiscipline2", true, false},
  });
}

TEST(MenusParContexte, TheCalculationAndTheLocksOfTheCouncils) {
  TContexteMiseAJourMenus c = Contexte(10, "CONS", 1, 7);
  c.AvecCours = true;
  c.Affichages.ConseilsSelectionnes = true;  // the councils list has a council selected
  const TEtatsMenus e = Passe(c);
  EXPECT_EQ(Decision(e, "CmdVerrouillerSelection").Tag, 4);
  EXPECT_EQ(Decision(e, "CmdVerrouillerExtraits").Tag, 5);
  EXPECT_EQ(Cle(e, "CmdVerrouillerSelection"), "FicMenusMenulaSelection");
  EXPECT_EQ(Cle(e, "CmdVerrouillerExtraits"), "FicMenusMenuConseilsExtraits");
  for (const char* nom : {"TitreVerrouillageTjPlace", "CmdVerrouillerTjPlace",
                          "CmdDeverrouillerTjPlace", "CmdLancermultcalcul", "Rsultats1"})
    EXPECT_EQ(Decision(e, nom).Visible, false) << nom;
  EXPECT_EQ(Decision(e, "TitreVerrousCours").Visible, true);
  // The Calculation menu is enabled by the unplacing of the selected council,
  // decided in the same pass by the Locks menu.
  EXPECT_EQ(Decision(e, "CmdDepositionner").Actif, true);
  EXPECT_EQ(Decision(e, "Placement").Actif, true);
  c.Affichages.ConseilsSelectionnes = false;
  EXPECT_EQ(Decision(Passe(c), "Placement").Actif, false);
  // Elsewhere the tags of the courses.
  const TEtatsMenus cours = Passe(ListeDesCours());
  EXPECT_EQ(Decision(cours, "CmdVerrouillerSelection").Tag, 2);
  EXPECT_EQ(Decision(cours, "CmdVerrouillerExtraits").Tag, 3);
  EXPECT_EQ(Cle(cours, "CmdVerrouillerExtraits"), "FicMenusMenulesCoursExtraits");
}

// "Extraire tous les conseils de la session" stands on a current session
// whose courses in the way are not all marked priority.
TEST(MenusParContexte, ExtractingAllCouncilsNeedsACourseInTheWayNotMarked) {
  struct TCasSession {
    bool Session;
    std::int32_t Genants, Marques;
    bool Actif;
  };
  for (const TCasSession& k :
       {TCasSession{true, 3, 3, false}, TCasSession{true, 3, 2, true},
        TCasSession{false, 3, 2, false}, TCasSession{true, 0, 0, false}}) {
    TContexteMiseAJourMenus c = Contexte(10, "CONS", 1, 7);
    c.Affichages.SessionConseil = k.Session;
    c.Affichages.CoursGenants = k.Genants;
    c.Affichages.CoursGenantsMarques = k.Marques;
    const TEtatsMenus e = Passe(c);
    EXPECT_TRUE(Decision(e, "ExtraireTousLesConseils").Visible);
    EXPECT_EQ(Decision(e, "ExtraireTousLesConseils").Actif, k.Actif)
        << k.Session << " " << k.Genants << " " << k.Marques;
  }
}

TEST(MenusParContexte, TheStepByStepSolverNeedsOneCourseLeftOffTheGrid) {
  Verifier({
      {"one failed course", [] { return ListeDesCours(); }, "CmdTrouverunesolution", true, true},
      {"two courses",
       [] {
         TContexteMiseAJourMenus c = ListeDesCours();
         c.NombreCours = 2;
         c.Faits.SolutionCherchable = false;
         return c;
       },
       "CmdTrouverunesolution", true, false},
      {"placed",
       [] {
         TContexteMiseAJourMenus c = ListeDesCours();
         c.Faits.SolutionCherchable = false;
         return c;
       },
       "CmdTrouverunesolution", true, false},
      {"the teachers' list", [] { return Contexte(2, "PROF"); }, "CmdTrouverunesolution", true,
       false},
  });
}

TEST(MenusParContexte, TheShortcutsGoWhereTheyAreUsed) {
  TContexteMiseAJourMenus c = ListeDesCours();
  TEtatsMenus e = Passe(c);
  const TRaccourciMenu ctrlU{TTouches::Ctrl, {}, "U"};
  EXPECT_EQ(Decision(e, "CmdExtraireRessourcesDeSelection").Raccourci, ctrlU);
  EXPECT_EQ(Decision(e, "CmdExtraireCoursDeSelection").Raccourci, TRaccourciMenu{});
  EXPECT_EQ(Decision(e, "CmdExtraireSelection").Raccourci,
            (TRaccourciMenu{TTouches::Ctrl, {}, "X"}));
  EXPECT_EQ(Decision(e, "CmdVerrouillerSelection").Raccourci,
            (TRaccourciMenu{TTouches::Ctrl, "WinMenusSCCmdVerrouillerSelection", {}}));
  EXPECT_EQ(Decision(e, "CmdVerrouillerMemePlaceSelection").Raccourci, TRaccourciMenu{});
  // While a cell is edited, Ctrl+X is the cell's.
  c.ZoneSaisie = true;
  e = Passe(c);
  EXPECT_EQ(Decision(e, "CmdExtraireSelection").Raccourci,
            (TRaccourciMenu{TTouches::Ctrl, {}, ""}));
  // The teachers' list: Ctrl+U extracts their courses; the lock shortcuts go
  // to the items of the selected courses.
  e = Passe(Contexte(2, "PROF"));
  EXPECT_EQ(Decision(e, "CmdExtraireCoursDeSelection").Raccourci, ctrlU);
  EXPECT_EQ(Decision(e, "CmdExtraireRessourcesDeSelection").Raccourci, TRaccourciMenu{});
  EXPECT_EQ(Decision(e, "CmdVerrouillerSelection").Raccourci, TRaccourciMenu{});
  EXPECT_EQ(Decision(e, "CmdVerrouillerMemePlaceSelection").Raccourci,
            (TRaccourciMenu{TTouches::Ctrl, "WinMenusCmdVerrouillerMemePlaceSelection", {}}));
}

// A pass decides from its context alone: the same context gives the same
// decisions, whatever the pass before decided.
TEST(MenusParContexte, APassDependsOnItsContextAlone) {
  TEtatsMenus e;
  WinMenus::MettreAJour(ListeDesCours(), e);
  const auto premiere = e.Elements();
  TContexteMiseAJourMenus autre = Contexte(10, "CONS", 5, 7);
  autre.ModificationPermise = false;
  WinMenus::MettreAJour(autre, e);
  WinMenus::MettreAJour(ListeDesCours(), e);
  ASSERT_EQ(e.Elements().size(), premiere.size());
  for (const auto& [nom, etat] : premiere) {
    const TEtatElement& apres = e.Elements().at(nom);
    EXPECT_TRUE(etat.Visible == apres.Visible && etat.Actif == apres.Actif &&
                etat.Legende == apres.Legende && etat.Raccourci == apres.Raccourci &&
                etat.Tag == apres.Tag && etat.Position == apres.Position)
        << nom;
  }
}

// --- The context of a generated base -----------------------------------------------------

class ContexteDeBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    generateur::TTaille t = generateur::College();
    t.Calendriers = 2;
    t.Eleves = 0;
    t.Cours = 80;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(7, t, base_, &erreur)) << erreur;
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::PeriodeSelectionnee = 0;
  }
  void TearDown() override {
    WinAffichage::SelectionCours = {};
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    generateur::LibererBase(0);
    WinBase::Services.DeclarerTables = nullptr;
    Version::VersionBase = TypeVersion{};
  }
  // Simple teaching courses of a calendar left off the grid (n of them).
  std::vector<std::uint32_t> CoursNonPlaces(std::uint32_t calendrier, std::size_t n) {
    std::vector<std::uint32_t> cours;
    for (const std::uint32_t c : base_.Cours) {
      TCours r;
      if (cours.size() < n && WinCours::Unite().CopierArticle(c, &r) &&
          r.Calendrier == calendrier && r.Parente == WinCours::CoursSimple &&
          r.Etat == WinCours::NonPlace && !(r.DomainePotentiel * WinDomaine::AnneeComplete).Vide())
        cours.push_back(c);
    }
    return cours;
  }
  TContexteMiseAJourMenus Faits(const std::vector<std::uint32_t>& cours) {
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    for (const std::uint32_t c : cours)
      WinRubri::AjouterCoursASelection(c, false, WinRubri::SelectionCourante(), WinDomaine::AnneeComplete);
    TContexteMiseAJourMenus c = Contexte(7, "COURS");
    c.NombreCours = static_cast<std::uint32_t>(cours.size());
    WinMenus::CalculerFaitsCours(c);
    return c;
  }
  generateur::TBaseGeneree base_;
};

TEST_F(ContexteDeBase, TheFactsOfTheCourseSelection) {
  ASSERT_EQ(base_.Calendriers.size(), 2u);
  const std::vector<std::uint32_t> premiers = CoursNonPlaces(base_.Calendriers[0], 2);
  const std::vector<std::uint32_t> seconds = CoursNonPlaces(base_.Calendriers[1], 1);
  ASSERT_EQ(premiers.size(), 2u);
  ASSERT_EQ(seconds.size(), 1u);

  // Two courses of one calendar, off the grid: they may be merged; no solution
  // is searched for two courses.
  TFaitsCours f = Faits(premiers).Faits;
  EXPECT_TRUE(WinMenus::CalendrierUniqueDesCours(premiers));
  EXPECT_TRUE(f.FusionPermise);
  EXPECT_FALSE(f.TousPlaces);
  EXPECT_TRUE(f.TousNonPlaces);
  EXPECT_FALSE(f.CoursFiges);
  EXPECT_FALSE(f.SolutionCherchable);
  EXPECT_TRUE(f.TransformationPermise);
  // Of two calendars: not, even off the grid.
  const std::vector<std::uint32_t> deux = {premiers[0], seconds[0]};
  EXPECT_FALSE(WinMenus::CalendrierUniqueDesCours(deux));
  EXPECT_FALSE(Faits(deux).Faits.FusionPermise);
  // One course off the grid: a solution may be searched for it; once placed, not.
  f = Faits({premiers[0]}).Faits;
  EXPECT_TRUE(f.SolutionCherchable);
  EXPECT_FALSE(f.FusionPermise);
  ASSERT_TRUE(WinCours::AllerAuCours(premiers[0]));
  WinCours::PlacerCoursCourant(WinCours::Pose, false, WinDomaine::AnneeComplete,
                               WinCours::Unite().Tampon()->Periode, 0);
  f = Faits({premiers[0]}).Faits;
  EXPECT_FALSE(f.SolutionCherchable);
  EXPECT_TRUE(f.TousPlaces);
  EXPECT_FALSE(f.TransformationPermise);
  EXPECT_FALSE(WinMenus::CoursTousNonPlaces);
  EXPECT_TRUE(WinMenus::CoursTousPlaces);
  // A closed period freezes every course.
  TContexteMiseAJourMenus c = Faits(premiers);
  c.PeriodeCloturee = true;
  WinMenus::CalculerFaitsCours(c);
  EXPECT_TRUE(c.Faits.CoursFiges);
  EXPECT_FALSE(c.Faits.TransformationPermise);
  // No course: frozen, nothing else.
  EXPECT_TRUE(Faits({}).Faits.CoursFiges);
}

// A course is frozen for the selected period when that period is not one
// of its calendar's, or is closed; the whole year leaves it free. The
// course list's edits and the menus read the same test.
TEST_F(ContexteDeBase, ACourseIsFrozenForAPeriodOfAnotherCalendarOrAClosedOne) {
  ASSERT_EQ(base_.Calendriers.size(), 2u);
  const std::vector<std::uint32_t> cours = CoursNonPlaces(base_.Calendriers[0], 1);
  ASSERT_EQ(cours.size(), 1u);
  std::uint32_t autre = 0, sienne = 0;
  WinPeriode::ParcourirPeriodesDuCalendrier(
      base_.Calendriers[1],
      [&] {
        const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
        if (autre == 0 && !WinPeriode::PeriodeDansCalendrier(p, base_.Calendriers[0])) autre = p;
        return false;
      },
      false, true);
  WinPeriode::ParcourirPeriodesDuCalendrier(
      base_.Calendriers[0],
      [&] {
        const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
        const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(p);
        TCours k;
        if (sienne == 0 && WinCours::Unite().CopierArticle(cours[0], &k) &&
            !(w * k.DomainePotentiel).Vide() && !WinPeriode::EstPeriodeCloturee(p))
          sienne = p;
        return false;
      },
      false, true);
  ASSERT_NE(autre, 0u);
  ASSERT_NE(sienne, 0u);
  struct Cas {
    const char* Quoi;
    std::uint32_t Periode;
    bool Fige;
  };
  for (const Cas& k : {Cas{"the whole year", 0, false}, Cas{"a period of its calendar", sienne, false},
                       Cas{"a period of the other calendar", autre, true}}) {
    SCOPED_TRACE(k.Quoi);
    WinDomaine::PeriodeSelectionnee = k.Periode;
    WinDomaine::SemainesSelectionnees =
        k.Periode == 0 ? WinDomaine::AnneeComplete : WinPeriode::DomaineDeLaPeriode(k.Periode);
    ASSERT_TRUE(WinCours::AllerAuCours(cours[0]));
    EXPECT_EQ(WinAffCours::CoursCourantFigeDansPeriode(), k.Fige);
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours[0]);
    EXPECT_EQ(Faits(cours).Faits.CoursFiges, k.Fige);
  }
  // Its own period closed: frozen.
  WinDomaine::PeriodeSelectionnee = sienne;
  WinDomaine::SemainesSelectionnees = WinPeriode::DomaineDeLaPeriode(sienne);
  WinAffCours::TCalendriersCours calendriers;
  TCours c;
  ASSERT_TRUE(WinCours::Unite().CopierArticle(cours[0], &c));
  EXPECT_FALSE(WinAffCours::EstCoursFige(cours[0], c, calendriers, false));
  EXPECT_TRUE(WinAffCours::EstCoursFige(cours[0], c, calendriers, true));
  WinDomaine::PeriodeSelectionnee = 0;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
}

// Two selected classes that are parts of one another, or two linked parts,
// are not given one new course; one class is.
TEST_F(ContexteDeBase, NoNewCourseForTwoRelatedClasses) {
  // The items of the classes' list: a class, or a part (genre 3) above 2^24.
  WinAffichage::InfosListe(3).ElementVersRessource =
      [](std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre) {
        genre = element >= (1u << 24) ? 3 : 2;
        numero = element & 0xFFFFFF;
        return true;
      };
  std::uint32_t classe = 0, partie = 0;
  for (const std::uint32_t p : base_.Parties) {
    partie = p;
    classe = WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Classe);
    break;
  }
  ASSERT_NE(classe, 0u);
  std::uint32_t autreClasse = 0;
  for (const std::uint32_t c : base_.Classes)
    if (c != classe && WinPartieDeClasse::NombreDePartiesDeLaClasse(c) == 0) autreClasse = c;
  const auto faits = [](std::vector<std::uint32_t> elements) {
    TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
    Traces::ViderListe(s);
    for (const std::uint32_t e : elements) Traces::AjouterEnFin(e, s);
    TContexteMiseAJourMenus c = Contexte(3, "CLA");
    WinMenus::CalculerFaitsListe(c);
    return c;
  };
  EXPECT_TRUE(faits({classe}).NouveauCoursPermis);
  EXPECT_TRUE(faits({classe}).ClassesParties);
  EXPECT_TRUE(faits({classe}).ClassesAvecParties);
  EXPECT_FALSE(faits({classe, partie | (1u << 24)}).NouveauCoursPermis);
  EXPECT_FALSE(faits({partie | (1u << 24)}).ClassesParties);
  if (autreClasse != 0) {
    EXPECT_TRUE(faits({classe, autreClasse}).NouveauCoursPermis);
    EXPECT_FALSE(faits({autreClasse}).ClassesAvecParties);
  }
  WinAffichage::ViderSelectionListe(3);
  WinAffichage::InfosListe(3).ElementVersRessource = nullptr;
}

// The alignment display's Editer › "Trier les matières": the label order
// (Tag 0), then each subject family by name with its number as Tag; an item
// chosen hands its Tag to the display's sort. Away from that display the
// item is hidden.
TEST_F(ContexteDeBase, TheAlignmentSortSubmenuOffersTheLabelOrderThenEachSubjectFamily) {
  using V = std::vector<std::pair<std::string, std::int32_t>>;
  V attendu{{"FicAffPreparationAlignementAlphabétique", 0}};
  WinFamille::ParcourirFamillesDuGenre(
      WinFamille::FamMatiere,
      [&] {
        attendu.emplace_back(std::string(WinFamille::NomFamilleCourante()),
                             static_cast<std::int32_t>(WinFamille::Unite().NumeroCourant()));
        return false;
      },
      true);
  ASSERT_GE(attendu.size(), 2u);  // the generated subject families
  TContexteMiseAJourMenus c = Contexte(0, "ALIGN", 1, 2);
  c.Affichages.AlignementClasse = true;
  const TEtatsMenus e = Passe(c);
  const TEtatElement& tri = Decision(e, "CmdAlignementTrierMatiere");
  EXPECT_EQ(tri.Visible, true);
  ASSERT_TRUE(tri.SousElements.has_value());
  V sous;
  for (const TSousElementMenu& s : *tri.SousElements)
    sous.emplace_back(s.Legende.Cle.empty() ? s.Legende.Suite : std::string(s.Legende.Cle), s.Tag);
  EXPECT_EQ(sous, attendu);
  // Each item forwards its Tag to the display's sort.
  std::vector<std::int32_t> tries;
  WinCommandesMenus::DefinirOperation("TFicheAlignementClasse.TrierParFamille",
                                      [&tries](std::int32_t famille) { tries.push_back(famille); });
  for (const auto& [texte, tag] : attendu)
    EXPECT_TRUE(WinCommandesMenus::Executer("CmdAlignementTrierMatiereClick", tag)) << texte;
  std::vector<std::int32_t> tags;
  for (const auto& [texte, tag] : attendu) tags.push_back(tag);
  EXPECT_EQ(tries, tags);
  WinCommandesMenus::DefinirOperation("TFicheAlignementClasse.TrierParFamille", nullptr);
  c.Affichages.AlignementClasse = false;
  EXPECT_EQ(Decision(Passe(c), "CmdAlignementTrierMatiere").Visible, false);
}

}  // namespace
}  // namespace zem
