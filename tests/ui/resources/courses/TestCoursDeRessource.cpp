// The courses of the selected resources as a tree: a teacher's rows by
// level (resource, subjects split by their other resources, courses) with
// summed occupations; a class with its parts (the class row and its title
// by the parts selected); a complex course listed by its sessions; the tree
// opened and closed row by row; a teacher's weighting changed only in the
// courses he teaches, on his own link when he shares the course; the
// class-and-parts toggle kept with the base's settings; the edits of a
// course row through the course list's choosers (the weighting through the
// program's weighting chooser), the modality shown by its code; the
// pictures and the period strip of a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinModalite.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/Xi.h"
#include "generateur/Generateur.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"

#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinPonderation.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

namespace zem::tests {
namespace {

namespace CR = WinAffCoursDeRessource;
using TSel = std::vector<CR::TRessourceSelectionnee>;

struct EcoleCours : EcoleGrilles {
  std::uint32_t francais6A = 0, maths1 = 0, maths2 = 0, maths5B = 0, francais5B = 0;
  EcoleCours() {
    francais6A = Cours(Francais, 2, AB, {{L::Classe, c6A}, {L::Professeur, Dupont}});
    maths1 = Cours(Maths, 2, AB, {{L::PartieDeClasse, g1}, {L::Professeur, Martin}});
    maths2 = Cours(Maths, 2, AB, {{L::PartieDeClasse, g2}, {L::Professeur, Martin}});
    maths5B = Cours(Maths, 3, AB, {{L::Classe, c5B}, {L::Professeur, Dupont}});
    francais5B = Cours(Francais, 2, AB,
                       {{L::Classe, c5B}, {L::Professeur, Dupont}, {L::Professeur, Martin}});
    CR::Reglages() = {};
    CR::DefinirNiveau(CR::ListeProfesseurs, 2);
    CR::DefinirNiveau(CR::ListeClasses, 1);
  }
  ~EcoleCours() {
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinParametreUtilisateur::DefinirListeClassesDeployee(false);
    CR::Reglages() = {};
  }

  // The visible rows: kind letter (K class, R resource, M subject, C
  // course), the first column's or subject's text, the weekly minutes.
  static std::vector<std::string> Vues(const TableCoursRessource& t) {
    std::vector<std::string> v;
    for (const std::uint32_t i : CR::LignesVisibles(t)) {
      const LigneCoursRessource& l = t.Lignes[i];
      std::string s = l.EstClasse() ? "K " : l.EstRessource() ? "R " : l.EstMatiere() ? "M " : "C ";
      s += l.EstMatiere() || l.EstCours() ? CR::TexteMatiere(l) : CR::TexteRessource(t, l);
      if (l.EstMatiere()) s += " [" + CR::TexteAutresRessources(l) + "]";
      s += " " + std::to_string(l.OccupationHebdo / 60);
      v.push_back(s);
    }
    return v;
  }
};

TEST(CoursDeRessource, ATeachersRowsByLevelWithTheirOccupations) {
  EcoleCours e;
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
  const std::vector<std::string> niveau2 = {
      "R Dupont L. 210",
      "M Français [6A] 60",
      "M Français [Martin L., 5B] 60",
      "M Mathématiques [5B] 90",
  };
  EXPECT_EQ(EcoleCours::Vues(t), niveau2);
  CR::ChangerNiveau(t, 3);
  EXPECT_EQ(EcoleCours::Vues(t),
            (std::vector<std::string>{"R Dupont L. 210", "M Français [6A] 60", "C Français 60",
                                      "M Français [Martin L., 5B] 60", "C Français 60",
                                      "M Mathématiques [5B] 90", "C Mathématiques 90"}));
  CR::ChangerNiveau(t, 1);
  EXPECT_EQ(EcoleCours::Vues(t), (std::vector<std::string>{"R Dupont L. 210"}));
  // Opened row by row: the resource shows its subjects, a subject its course.
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t), niveau2);
  CR::BasculerLigne(t, CR::LignesVisibles(t)[3]);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 5u);
  EXPECT_EQ(EcoleCours::Vues(t).back(), "C Mathématiques 90");
  // Closing the resource hides its subjects and courses.
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t), (std::vector<std::string>{"R Dupont L. 210"}));
  // A course row neither opens nor closes.
  const std::size_t nombre = t.Lignes.size();
  CR::BasculerLigne(t, static_cast<std::uint32_t>(nombre - 1));
  EXPECT_EQ(EcoleCours::Vues(t).size(), 1u);
}

TEST(CoursDeRessource, AClassBringsItsPartsAndTitlesItsRowByThePartsSelected) {
  EcoleCours e;
  const struct {
    const char* cas;
    TSel selection;
    std::vector<std::string> vues;
  } cas[] = {
      {"the class", {{L::Classe, e.c6A}},
       {"K 6A et ses parties 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
      {"the class and one part", {{L::Classe, e.c6A}, {L::PartieDeClasse, e.g1}},
       {"K 6A et G1 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
      {"two parts", {{L::PartieDeClasse, e.g1}, {L::PartieDeClasse, e.g2}},
       {"K 6A et 2 parties 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    TableCoursRessource t;
    CR::ConstruireLignes(c.selection, CR::ListeClasses, t, {}, 0);
    EXPECT_EQ(EcoleCours::Vues(t), c.vues);
  }
  // Parts hidden by the toggle under the class-and-parts setting.
  WinParametreUtilisateur::DefinirListeClassesDeployee(true);
  CR::Reglages().AfficherParties = false;
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Classe, e.c6A}}, CR::ListeClasses, t, {}, 0);
  EXPECT_EQ(EcoleCours::Vues(t), (std::vector<std::string>{"K 6A sans ses parties 60", "R 6A 60"}));
  // Level 0 shows the class rows alone; opening a class shows its resources.
  WinParametreUtilisateur::DefinirListeClassesDeployee(false);
  CR::Reglages() = {};
  CR::ConstruireLignes({{L::Classe, e.c6A}}, CR::ListeClasses, t, {}, 0);
  CR::ChangerNiveau(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 1u);
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 4u);
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 1u);
}

TEST(CoursDeRessource, AComplexCourseIsListedByItsSessions) {
  EcoleCours e;
  const std::uint32_t pere =
      e.Cours(e.Maths, 4, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}});
  const std::uint32_t fils =
      e.Cours(e.Maths, 2, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}});
  EcoleGrilles::Filiation(pere, {{fils, 0}});
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Professeur, e.Bernard}}, CR::ListeProfesseurs, t, {}, 0);
  std::vector<const LigneCoursRessource*> cours;
  for (const LigneCoursRessource& l : t.Lignes)
    if (l.EstCours()) cours.push_back(&l);
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_EQ(cours[0]->Cours, fils);
  EXPECT_TRUE(cours[0]->EstSeance);
  EXPECT_EQ(cours[0]->CoursPere, pere);
}

TEST(CoursDeRessource, ATeachersWeightingChangesOnlyTheCoursesHeTeaches) {
  EcoleCours e;
  ReponsesScriptees reponses;
  if (!WinPonderation::CreerPonderation(1500, false)) {
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  }
  const std::uint32_t p = WinPonderation::Unite().NumeroCourant();
  TSelectionCours& resume = WinRubri::SelectionCourante();
  for (const std::uint32_t c : {e.maths5B, e.maths1, e.francais5B})
    WinRubri::AjouterCoursASelection(c, false, resume, AnneeEntiere);
  reponses.Repondre(mrYes);  // the confirmation of a change of several courses
  EXPECT_EQ(CR::ModifierPonderationProfesseur(e.Dupont, p), 2);
  ASSERT_TRUE(C::AllerAuCours(e.maths5B));
  EXPECT_EQ(C::PonderationDuCoursCourant(), p);
  // Martin's course, selected with them, keeps its weighting.
  ASSERT_TRUE(C::AllerAuCours(e.maths1));
  EXPECT_NE(C::PonderationDuCoursCourant(), p);
  // The shared course: Dupont's link alone.
  ASSERT_TRUE(L::AllerALaRelation(L::Professeur, e.Dupont, e.francais5B));
  EXPECT_EQ(L::Unite().Tampon()->Ponderation, p);
  ASSERT_TRUE(L::AllerALaRelation(L::Professeur, e.Martin, e.francais5B));
  EXPECT_NE(L::Unite().Tampon()->Ponderation, p);
  ASSERT_TRUE(C::AllerAuCours(e.francais5B));
  EXPECT_NE(C::PonderationDuCoursCourant(), p);
  // The weighted occupation of the row follows.
  TableCoursRessource t;
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
  for (const LigneCoursRessource& l : t.Lignes) {
    if (l.Cours == e.maths5B) {
      EXPECT_EQ(l.OccupationPondereeHebdo, l.OccupationHebdo * 3 / 2);
    }
  }
}


TEST(CoursDeRessource, TheClassAndPartsToggleFollowsTheClassListsSetting) {
  EcoleCours e;
  using B = CR::TEtatBascule;
  const struct {
    const char* cas;
    bool deployee;
    CR::TGenreListe liste;
    TSel selection;
    CR::TReglages bascules;
    B bascule;
    std::vector<std::string> vues;
  } cas[] = {
      {"the classes list folded: no toggle, a class brings its parts", false, CR::ListeClasses,
       {{L::Classe, e.c6A}}, {false, false}, {false, false, ""},
       {"K 6A et ses parties 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
      {"deployed, a class with its parts", true, CR::ListeClasses, {{L::Classe, e.c6A}},
       {true, true}, {true, false, "WinGrLabMasquerParties"},
       {"K 6A et ses parties 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
      {"deployed, a class without its parts", true, CR::ListeClasses, {{L::Classe, e.c6A}},
       {false, true}, {true, true, "WinGrLabAfficherParties"},
       {"K 6A sans ses parties 60", "R 6A 60"}},
      {"deployed, a part with its class", true, CR::ListeClasses, {{L::PartieDeClasse, e.g1}},
       {true, true}, {true, false, "WinGrLabMasquerClasses"},
       {"K 6A et G1 120", "R 6A 60", "R   G1 60"}},
      {"deployed, a part without its class", true, CR::ListeClasses, {{L::PartieDeClasse, e.g1}},
       {true, false}, {true, true, "WinGrLabAfficherClasses"}, {"K G1 60", "R   G1 60"}},
      {"beside the teachers list: no toggle", true, CR::ListeProfesseurs, {{L::Professeur, e.Martin}},
       {false, false}, {false, false, ""}, {"R Martin L. 180"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    WinParametreUtilisateur::DefinirListeClassesDeployee(c.deployee);
    CR::Reglages() = c.bascules;
    CR::DefinirNiveau(c.liste, 1);
    TableCoursRessource t;
    CR::ConstruireLignes(c.selection, c.liste, t, {}, 0);
    EXPECT_EQ(EcoleCours::Vues(t), c.vues);
    const B b = CR::EtatBascule(c.liste, t);
    EXPECT_EQ(b.Visible, c.bascule.Visible);
    EXPECT_EQ(b.CoursSelection, c.bascule.CoursSelection);
    EXPECT_EQ(b.Bulle, c.bascule.Bulle);
  }
  // A click inverts the toggle of the genre listed first, and only it.
  WinParametreUtilisateur::DefinirListeClassesDeployee(true);
  CR::Reglages() = {};
  TableCoursRessource t;
  CR::ConstruireLignes({{L::PartieDeClasse, e.g1}, {L::Classe, e.c5B}}, CR::ListeClasses, t, {}, 0);
  EXPECT_TRUE(CR::BasculerParente(t));
  EXPECT_FALSE(CR::Reglages().AfficherClasses);
  EXPECT_TRUE(CR::Reglages().AfficherParties);
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
  EXPECT_FALSE(CR::BasculerParente(t));
}

TEST(CoursDeRessource, TheClassAndPartsSettingSurvivesSavingAndReopeningTheBase) {
  EcoleCours e;
  DossierTemporaire dossier;
  ASSERT_TRUE(NetBases::DefinirNomFichier(dossier.fichier("College.ZEM")));
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() {
      Version::Services.FournisseurVersion = Ancien;
      NetBases::Initialiser();
    }
  } garde;
  // The file written as the program writes it.
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Classe, e.c6A}}, CR::ListeClasses, t, {}, 0);
  for (const bool deployee : {true, false}) {
    SCOPED_TRACE(deployee ? "deployed" : "folded");
    WinParametreUtilisateur::DefinirListeClassesDeployee(deployee);
    NetConne::EcrireConfigurationBase();
    // Another base's defaults in between: the list folded.
    WinParametreUtilisateur::LireParametresUtilisateur(nullptr);
    EXPECT_FALSE(CR::EtatBascule(CR::ListeClasses, t).Visible);
    NetConne::LireConfigurationBase();
    EXPECT_EQ(WinParametreUtilisateur::ListeClassesDeployee(), deployee);
    EXPECT_EQ(CR::EtatBascule(CR::ListeClasses, t).Visible, deployee);
  }
}

// The course list's choosers answered by script: a row of the list chooser
// whose text begins with the text wanted (its rank for the durations), a
// modality's row in code order.
struct Choix {
  std::string Texte;
  std::uint32_t Rang = 0;
  int Appels = 0;
  std::function<std::uint32_t(const WinAffRessource::TChoixParametre&)> AncienChoisir =
      WinAffRessource::ServicesModification.Choisir;
  decltype(WinAffCoursModification::Services.ChoisirModalite) AncienModalite =
      WinAffCoursModification::Services.ChoisirModalite;
  Choix() {
    WinAffRessource::ServicesModification.Choisir = [this](const WinAffRessource::TChoixParametre& c) {
      ++Appels;
      if (Texte.empty()) return Rang;
      for (std::uint32_t l = 0; l < c.NombreLignes; ++l)
        if (c.Texte(l, 0).rfind(Texte, 0) == 0) return l + 1;
      return 0u;
    };
    WinAffCoursModification::Services.ChoisirModalite =
        [this](const WinAffRessource::TChoixParametre&, WinAffCoursModification::TCaseCoEnseignement&,
               std::uint32_t& ligne) {
          ++Appels;
          ligne = Rang;
          return true;
        };
  }
  ~Choix() {
    WinAffRessource::ServicesModification.Choisir = AncienChoisir;
    WinAffCoursModification::Services.ChoisirModalite = AncienModalite;
  }
};

TEST(CoursDeRessource, ACourseRowsEditsChangeTheSelectedCourses) {
  EcoleCours e;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const bool confirmer = WinParametreUtilisateur::Parametres().Confirmer;
  WinParametreUtilisateur::Parametres().Confirmer = true;
  // Bernard's French placed at the day's start in 5B, Martin's Maths
  // imposed two hours later in the same class; Bernard's unplaced Maths.
  const std::uint32_t x =
      e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c5B}}, 0, C::Pose);
  const std::uint32_t y =
      e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c5B}}, 4, C::Impose);
  const std::uint32_t z = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c6A}});
  // A complex course of Bernard's: its session is a row of its own.
  const std::uint32_t pere = e.Cours(e.Francais, 4, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c6A}});
  const std::uint32_t seance = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c6A}});
  EcoleGrilles::Filiation(pere, {{seance, 0}});
  for (const std::uint32_t c : {x, y, z, pere, seance}) {
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->EstExtrait = true;
    C::Unite().Tampon()->DansDomaine = true;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  ASSERT_TRUE(WinModalite::CreerModalite(0, "AT", "Atelier"));
  const std::uint32_t atelier = WinModalite::Unite().NumeroCourant();
  ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode("Q"));
  const auto duree = [](std::uint32_t c) { return C::Unite().Valeur(c, &TCours::Duree); };
  const auto ligneDe = [](const TableCoursRessource& t, std::uint32_t cours) {
    for (std::uint32_t i = 0; i < t.Lignes.size(); ++i)
      if (t.Lignes[i].Cours == cours) return i;
    return static_cast<std::uint32_t>(t.Lignes.size());
  };
  struct Cas {
    const char* cas;
    std::vector<std::uint32_t> resume;  // the summary before the edit
    std::uint32_t ligne;                // the course of the row edited (0: a subject row)
    CR::TEdition edition;
    std::string texte;
    std::uint32_t rang;
    std::vector<std::int32_t> reponses;
    std::function<bool()> apres;
    std::string message;  // the text told, when one is
  };
  const Cas cas[] = {
      {"one course row, nothing selected: its course alone", {}, x, CR::TEdition::Duree, "", 3, {},
       [&] { return duree(x) == 3 && duree(z) == 2; }, ""},
      {"a row of the selection: every selected course", {x, z}, z, CR::TEdition::Duree, "", 4,
       {mrYes}, [&] { return duree(x) == 4 && duree(z) == 4; }, ""},
      {"the duration the placed course cannot take: refused and told", {x}, x,
       CR::TEdition::Duree, "", 5, {mrOk}, [&] { return duree(x) == 4 && C::Unite().Valeur(x, &TCours::Place) == 0; },
       Traduction::Traduire("WinAffCoursAucunCoursModifie")},
      {"the modality", {z}, z, CR::TEdition::Modalite, "", 0, {},
       [&] { return C::Unite().Valeur(z, &TCours::Modalite) == atelier; }, ""},
      {"the alternation", {z}, z, CR::TEdition::Alternance, "Q =", 0, {},
       [&] {
         const TAlternance* a = WinAlternance::Unite().Vue().Si(C::Unite().Valeur(z, &TCours::Alternance));
         return a && a->Code.str() == "Q";
       },
       ""},
      {"a session row: the session itself, as the course list changes it", {}, seance,
       CR::TEdition::Duree, "", 3, {}, [&] { return duree(seance) == 3 && duree(pere) == 4; }, ""},
      {"a subject row: no chooser, nothing changed", {x}, 0, CR::TEdition::Duree, "", 2, {},
       [&] { return duree(x) == 4; }, ""},
  };
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    Choix choix;
    choix.Texte = c.texte;
    choix.Rang = c.rang;
    if (c.edition == CR::TEdition::Modalite)
      choix.Rang = Xi::RangDe(WinModalite::Unite().Handle(), atelier, WinModalite::IndexCode);
    ReponsesScriptees reponses;
    for (const std::int32_t r : c.reponses) reponses.Repondre(r);
    WinAffCours::SelectionnerCours(c.resume);
    TableCoursRessource t;
    CR::ConstruireLignes({{L::Professeur, e.Bernard}}, CR::ListeProfesseurs, t, {}, 0);
    std::uint32_t i = ligneDe(t, c.ligne);
    if (c.ligne == 0)
      for (i = 0; i < t.Lignes.size() && !t.Lignes[i].EstMatiere(); ++i) {
      }
    ASSERT_LT(i, t.Lignes.size());
    EXPECT_EQ(CR::EditerCellule(t, i, c.edition), c.ligne != 0);
    EXPECT_EQ(choix.Appels, c.ligne != 0 ? 1 : 0);
    EXPECT_TRUE(c.apres());
    const std::vector<MessageRecu> vus = reponses.MessagesAffiches();
    if (c.message.empty()) {
      EXPECT_EQ(vus.size(), c.reponses.size());
    } else {
      ASSERT_FALSE(vus.empty());
      EXPECT_EQ(vus.back().Texte, c.message);
    }
    // The summary the rows reselect still holds the course edited.
    if (c.ligne != 0) {
      const std::vector<std::uint32_t> resume = WinAffCours::CopierSelectionCours();
      EXPECT_NE(std::find(resume.begin(), resume.end(), c.ligne), resume.end());
    }
  }
  WinAffCours::SelectionnerCours({});
  WinParametreUtilisateur::Parametres().Confirmer = confirmer;
}

// The Mod. cell gives the modality's code, as the course list's cell does:
// a course set back to the default modality from the cell shows "CG", and
// each modality keeps a subject row of its own.
TEST(CoursDeRessource, TheModalityCellShowsTheCodeTheCourseListShows) {
  EcoleCours e;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  ASSERT_TRUE(WinModalite::CreerModalite(0, "AT", "Atelier"));
  const std::uint32_t atelier = WinModalite::Unite().NumeroCourant();
  const std::uint32_t cg = WinModalite::NumeroModaliteParDefaut();
  ASSERT_NE(cg, 0u);
  const auto modalite = [](std::uint32_t c) { return C::Unite().Valeur(c, &TCours::Modalite); };
  ASSERT_EQ(modalite(e.maths5B), cg);
  const auto texteCoursListe = [](std::uint32_t c) {
    EXPECT_TRUE(C::AllerAuCours(c));
    return WinAffCoursCellules::CelluleCoursCourant("ColCoursMod", {}).Texte;
  };
  const auto textes = [&] {
    TableCoursRessource t;
    CR::DefinirNiveau(CR::ListeProfesseurs, 3);
    CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
    std::vector<std::string> v;
    for (const std::uint32_t i : CR::LignesVisibles(t)) {
      const LigneCoursRessource& l = t.Lignes[i];
      if (l.EstMatiere() || l.EstCours()) {
        v.push_back((l.EstMatiere() ? "M " : "C ") + CR::TexteMatiere(l) + " " + CR::TexteModalite(l));
      }
      if (l.EstCours()) {
        EXPECT_EQ(CR::TexteModalite(l), texteCoursListe(l.Cours));
      }
    }
    return v;
  };
  // Every subject and course row of the teacher: the French ones keep CG,
  // the Maths ones show the code wanted.
  const auto verifier = [&](const std::string& maths) {
    const std::vector<std::string> v = textes();
    int lignesMaths = 0;
    for (const std::string& x : v) {
      const bool estMaths = x.find("Mathématiques") != std::string::npos;
      lignesMaths += estMaths ? 1 : 0;
      EXPECT_EQ(x.substr(x.size() - 3), " " + (estMaths ? maths : std::string("CG"))) << x;
    }
    EXPECT_EQ(lignesMaths, 2);  // its subject row and its course row
    EXPECT_GE(v.size(), 4u);
  };
  verifier("CG");

  // The Maths of 5B given the workshop, then set back to CG from its cell.
  for (const std::uint32_t voulue : {atelier, cg}) {
    SCOPED_TRACE(WinModalite::CodeModalite(voulue));
    TableCoursRessource t;
    CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
    std::uint32_t i = 0;
    while (i < t.Lignes.size() && t.Lignes[i].Cours != e.maths5B) ++i;
    ASSERT_LT(i, t.Lignes.size());
    WinAffCours::SelectionnerCours({});
    Choix choix;
    choix.Rang = Xi::RangDe(WinModalite::Unite().Handle(), voulue, WinModalite::IndexCode);
    ASSERT_TRUE(CR::EditerCellule(t, i, CR::TEdition::Modalite));
    EXPECT_EQ(modalite(e.maths5B), voulue);
    verifier(WinModalite::CodeModalite(voulue));
  }
  WinAffCours::SelectionnerCours({});
}

// The weighting cell of a teacher's course row opens the program's
// weighting chooser, as the course list's cell does, and changes the
// teacher's weighting in the summary's courses he teaches; cancelled, or
// on a class's row, nothing changes.
TEST(CoursDeRessource, TheWeightingCellOpensTheWeightingChooserForATeachersRow) {
  EcoleCours e;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  ReponsesScriptees reponses;
  if (!WinPonderation::CreerPonderation(1500, false)) {
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  }
  const std::uint32_t p = WinPonderation::Unite().NumeroCourant();
  const auto ancien = WinPrApp::Services.ChoisirPonderation;
  int appels = 0;
  bool valider = false;
  WinPrApp::Services.ChoisirPonderation = [&](std::uint32_t& ponderation, bool) {
    ++appels;
    ponderation = p;
    return valider;
  };
  const auto ponderation = [](std::uint32_t c) {
    EXPECT_TRUE(C::AllerAuCours(c));
    return C::PonderationDuCoursCourant();
  };
  const std::uint32_t avant = ponderation(e.maths5B);
  ASSERT_NE(avant, p);
  const auto ligne = [](const TableCoursRessource& t, std::uint32_t cours) {
    std::uint32_t i = 0;
    while (i < t.Lignes.size() && t.Lignes[i].Cours != cours) ++i;
    return i;
  };
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  CR::DefinirNiveau(CR::ListeClasses, 3);
  TableCoursRessource profs, classes;
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, profs, {}, 0);
  CR::ConstruireLignes({{L::Classe, e.c5B}}, CR::ListeClasses, classes, {}, 0);
  ASSERT_LT(ligne(profs, e.maths5B), profs.Lignes.size());
  ASSERT_LT(ligne(classes, e.maths5B), classes.Lignes.size());

  // A class's row: no chooser.
  EXPECT_FALSE(CR::EditerCellule(classes, ligne(classes, e.maths5B), CR::TEdition::Ponderation));
  EXPECT_EQ(appels, 0);
  // Martin's course in the summary; Dupont's row edited but the chooser closed.
  WinAffCours::SelectionnerCours({e.maths1});
  EXPECT_TRUE(CR::EditerCellule(profs, ligne(profs, e.maths5B), CR::TEdition::Ponderation));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(ponderation(e.maths5B), avant);
  // Validated with Martin's course selected beside the row's: the row's
  // course takes it, Martin's keeps its own.
  WinAffCours::SelectionnerCours({e.maths5B, e.maths1});
  valider = true;
  EXPECT_TRUE(CR::EditerCellule(profs, ligne(profs, e.maths5B), CR::TEdition::Ponderation));
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(ponderation(e.maths5B), p);
  EXPECT_NE(ponderation(e.maths1), p);
  TableCoursRessource apres;
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, apres, {}, 0);
  EXPECT_EQ(CR::TextePonderation(apres.Lignes[ligne(apres, e.maths5B)]),
            WinPonderation::TextePonderation(p));
  WinPrApp::Services.ChoisirPonderation = ancien;
  WinAffCours::SelectionnerCours({});
}

TEST(CoursDeRessource, ASessionRowShowsItsParentsStateAndItsMark) {
  EcoleCours e;
  namespace K = WinAffCoursCellules;
  // The parent locked in place, its session left off the grid.
  const std::uint32_t pere =
      e.Cours(e.Maths, 4, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}}, 0, C::Impose);
  const std::uint32_t fils =
      e.Cours(e.Maths, 2, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}}, -1, C::NonPlace);
  EcoleGrilles::Filiation(pere, {{fils, 0}});
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Professeur, e.Bernard}, {L::Professeur, e.Dupont}},
                       CR::ListeProfesseurs, t, {}, 0);
  int seances = 0, simples = 0;
  for (const LigneCoursRessource& l : t.Lignes) {
    const CR::TImagesLigne images = CR::ImagesLigne(l);
    if (!l.EstCours()) {
      EXPECT_EQ(images.Etat, K::TImage::Aucune);
      EXPECT_FALSE(images.Seance);
    } else if (l.Cours == fils) {
      ++seances;
      EXPECT_TRUE(images.Seance);
      EXPECT_EQ(images.Etat, K::TImage::VerrouRouge);
    } else {
      ++simples;
      EXPECT_FALSE(images.Seance);
      EXPECT_EQ(images.Etat, K::TImage::EtatNonPlace);
    }
    EXPECT_EQ(images.CoEnseignement, K::TImage::Aucune);
  }
  EXPECT_EQ(seances, 1);
  EXPECT_GT(simples, 0);
}

TEST(CoursDeRessource, ARowsPeriodStripColoursThePeriodsOfItsOwnWeeks) {
  generateur::TBaseGeneree g;
  std::string erreur;
  ASSERT_TRUE(generateur::College(g, 60, false, &erreur)) << erreur;
  struct Garde {
    ~Garde() { generateur::LibererCollege(); }
  } garde;
  namespace K = WinAffCoursCellules;
  // A course of the whole year in a calendar of several periods.
  std::uint32_t cours = 0;
  std::vector<K::TSuitePeriode> suites;
  for (const std::uint32_t c : g.Cours) {
    TCours k{};
    if (C::Unite().CopierArticle(c, &k) && k.Calendrier != 0 &&
        k.DomainePotentiel == WinDomaine::AnneeComplete && K::SuitesPeriodesDuCours(c, suites) &&
        suites.size() >= 2) {
      cours = c;
      break;
    }
  }
  if (cours == 0) GTEST_SKIP() << "no course in a calendar of several periods";
  LigneCoursRessource l;
  l.Cours = l.CoursPere = cours;
  l.Duree = 3600;
  const struct {
    const char* cas;
    TypeDomaineHebdomadaire semaines;
    std::size_t colorees;  // the boxes coloured, from the first
  } cas[] = {
      {"a link over the whole year", WinDomaine::AnneeComplete, suites.size()},
      {"a link over the first period's weeks", suites[0].Semaines, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    l.Semaines = c.semaines;
    const std::vector<K::TCase> cases = CR::BandePeriodes(l, 0, 0, 101, 16);
    ASSERT_EQ(cases.size(), suites.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
      EXPECT_EQ(cases[i].Couleur, i < c.colorees ? suites[i].Couleur : K::Blanc) << i;
      EXPECT_EQ(cases[i].Gauche, 1 + static_cast<int>(i) * (100 / static_cast<int>(suites.size())));
    }
  }
  // A row without a duration (an aggregate over several periods) is plain.
  l.Duree = 0;
  EXPECT_TRUE(CR::BandePeriodes(l, 0, 0, 101, 16).empty());
}

}  // namespace
}  // namespace zem::tests
