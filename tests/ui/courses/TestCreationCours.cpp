// Making courses: a course made from a selection of resources, the state of
// the creation window (pre-fill, validate rule, periods, frequency, painting)
// and its copies and merges, on a generated collège saved and reopened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinRessource.h"
#include "ui/lists/WinAffRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCreation.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/courses/WinOccupationCoursFils.h"
#include "ui/courses/WinTraiterCours.h"
#include "ui/courses/WinTrans.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinPreference.h"
#include "ui/courses/WinEdite.h"
#include "ui/courses/WinPreci.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinPonderation.h"

namespace zem::tests {
namespace {

namespace C = WinCours;
namespace R = WinRubri;
namespace RCR = WinRelationCoursRessource;
namespace W = WinCreationCours;
using Traduction::Traduire;

// Returns a detached copy, so two courses can be compared side by side, as the weeks of the copies
// are, without sharing the table's single current buffer.
TCours LireCree(std::uint32_t c) {
  TCours k{};
  C::Unite().CopierArticle(c, &k);
  return k;
}

// The arguments change order on the way: this helper takes course, kind, resource, while the model
// takes kind, resource, course. The count is the greatest over the whole year, so a room taken
// twice by one course gives 2, and a link that lost part of its weeks still gives 1.
std::uint32_t NombreLiens(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  return RCR::NombreMaxLiensRessourceCours(genre, ressource, cours, WinDomaine::AnneeComplete,
                                           false);
}

// The common ground of the creation tests: a generated collège, the whole year displayed and an
// empty creation window. The window's selection, the chosen periods and the displayed weeks are
// global state, not members, which is why they are reset before each test. Tests build a selection
// with Noeud, then create from it through WinAffCours or W::Valider.
class CreationCours : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    // A failure here ends SetUp, and GoogleTest then skips the test body but still runs TearDown.
    ASSERT_TRUE(generateur::College(g_, 120, false, &erreur)) << erreur;
    // The displayed period, its weeks and the current domains are set together: they describe one
    // display, and a leftover from another test would change the weeks that operations work on.
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    WinDomaine::SemainesCloturees.fill({});
    // The chosen periods and the creation calendar are emptied separately from the selection.
    // Tests that call Reinitialiser halfway do so to start a new selection.
    W::Reinitialiser();
    W::PeriodesChoisies().clear();
    W::CalendrierCreation = 0;
  }
  // The window is finalised while the base still exists, and the displayed period goes back to 0
  // so that no number from the freed base stays selected.
  void TearDown() override {
    W::Finaliser();
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
  // A class of the calendar of rank r (0: any).
  std::uint32_t Classe(std::size_t k = 0) const { return g_.Classes.at(k); }
  // at() throws when the generated collège has fewer records than the rank asked, so the test
  // fails there instead of going on with a stray number.
  std::uint32_t Professeur(std::size_t k = 0) const { return g_.Professeurs.at(k); }
  std::uint32_t Matiere(std::size_t k = 0) const { return g_.Matieres.at(k); }
  // A room of one occurrence, and one made of two.
  std::uint32_t SalleSimple() const {
    // The first room that can be used once at a time. Its single occurrence matters to the tests
    // that expect exactly one link.
    for (std::uint32_t s : g_.Salles)
      if (WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, s) == 1) return s;
    // 0 stands for no such room.
    return 0;
  }
  // Changes the base: the first single room is given two occurrences and returned. A later call to
  // SalleSimple in the same test therefore passes over it and finds another.
  std::uint32_t SalleDouble() {
    const std::uint32_t s = SalleSimple();
    WinSalle::ModifierNombreDOccurencesSalle(s, 2);
    return s;
  }
  // Adds one resource to the window's selection, as a choice in the window would. compte is how
  // many times the resource is taken, 2 for both occurrences of a double room.
  void Noeud(std::uint8_t categorie, std::uint32_t numero, std::int32_t compte = 1) {
    R::AjouterNoeud(static_cast<std::int32_t>(numero), 0, compte, categorie, W::Selection());
  }
  generateur::TBaseGeneree g_;
};

// --- The validate button ---------------------------------------------------------------

TEST_F(CreationCours, CreateNeedsExactlyOneSubjectAndOneResource) {
  // How many nodes of each category to put in the selection, and whether validation must then be
  // allowed.
  struct CasCreation {
    const char* Nom;
    int Matieres, Professeurs, Salles;
    bool Attendu;
  };
  const CasCreation cas[] = {
      {"nothing", 0, 0, 0, false},
      {"a subject alone", 1, 0, 0, false},
      {"a teacher alone", 0, 1, 0, false},
      {"a subject and a teacher", 1, 1, 0, true},
      {"a subject and a room", 1, 0, 1, true},
      {"two subjects and a teacher", 2, 1, 0, false},
  };
  // Each case starts from an empty selection; without the reset the subjects of one row would add
  // to those of the next and the counts would no longer be the row's.
  for (const CasCreation& c : cas) {
    W::Reinitialiser();
    // k serves as the rank, so two subjects are two different ones. Teachers and rooms repeat the
    // first of their kind, which is enough since no row asks for more than one.
    for (int k = 0; k < c.Matieres; ++k) Noeud(R::CategorieMatiere, Matiere(static_cast<std::size_t>(k)));
    for (int k = 0; k < c.Professeurs; ++k) Noeud(R::CategorieProfesseur, Professeur());
    for (int k = 0; k < c.Salles; ++k) Noeud(R::CategorieSalle, SalleSimple());
    EXPECT_EQ(W::PeutValider(), c.Attendu) << c.Nom;
  }
}

// --- The pre-fill from the lists -----------------------------------------------------

TEST_F(CreationCours, PreFillTakesWhatTheListKindGives) {
  using E = W::TElementSelectionne;
  // One subject selected in the subject list.
  W::PreRemplir(0, 1, {Matiere(1)}, {});
  // The category itself counts for one node: nothing chosen reads 1, one subject reads 2, and the
  // two teachers further down read 3.
  EXPECT_EQ(W::Selection().NombreParCategorie[R::CategorieMatiere], 2);
  // Two subjects: nothing.
  W::Reinitialiser();
  W::PreRemplir(0, 1, {Matiere(1), Matiere(2)}, {});
  // Six nodes are what an empty selection holds, so this expects that nothing was added, neither
  // of the two subjects.
  EXPECT_EQ(W::Selection().NombreNoeuds, 6);
  // The course list gives nothing.
  W::Reinitialiser();
  // An element is passed on purpose: the selection must stay empty because of the kind of list,
  // not for want of something to take.
  W::PreRemplir(6, 7, {}, {E{Professeur(), 0, Professeur(), 0}});
  EXPECT_EQ(W::Selection().NombreNoeuds, 6);
  // Two teachers of one subject bring it; of two subjects, none.
  W::Reinitialiser();
  const std::uint32_t p1 = Professeur(0), p2 = Professeur(1);
  // The second teacher is given the first one's subject to make them agree whatever the generator
  // chose. His own subject is kept in autre for the opposite case below.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(p2));
  const std::uint32_t autre = WinProfesseur::Unite().Tampon()->Matiere;
  WinProfesseur::Unite().Tampon()->Matiere = WinProfesseur::MatiereProfesseur(p1);
  // The field was changed in the current record's buffer; this call writes it to the table, where
  // the pre-fill will read it.
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  // (A teacher's row names no element of its own.)
  W::PreRemplir(1, 2, {}, {E{p1, 0, 0, 0}, E{p2, 0, 0, 0}});
  EXPECT_EQ(W::Selection().NombreParCategorie[R::CategorieProfesseur], 3);
  // Rank 2 is the first real subject, rank 1 being the category's own node.
  const TNoeudSelection* m = R::NoeudDeCategorie(2, R::CategorieMatiere, W::Selection());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(static_cast<std::uint32_t>(m->Numero), WinProfesseur::MatiereProfesseur(p1));
  // The disagreement can be tested only if the two teachers had different subjects at the start.
  // The first subject is then given back to the second teacher, and the count of 1 means that the
  // teachers bring no subject.
  if (autre != WinProfesseur::MatiereProfesseur(p1)) {
    W::Reinitialiser();
    WinProfesseur::AllerAuProfesseur(p2);
    WinProfesseur::Unite().Tampon()->Matiere = autre;
    Xi::Modifier(WinProfesseur::Unite().Handle());
    W::PreRemplir(1, 2, {}, {E{p1, 0, p1, 0}, E{p2, 0, p2, 0}});
    EXPECT_EQ(W::Selection().NombreParCategorie[R::CategorieMatiere], 1);
  }
  // A room of two occurrences selected three times is taken twice.
  W::Reinitialiser();
  const std::uint32_t salle = SalleDouble();
  // The same row comes three times while the room has two occurrences, so the node's count stops
  // at 2 instead of reaching 3.
  W::PreRemplir(5, 6, {}, {E{salle, 4, salle, 4}, E{salle, 4, salle, 4}, E{salle, 4, salle, 4}});
  EXPECT_EQ(R::ChercherNoeud(static_cast<std::int32_t>(salle), 0, R::CategorieSalle,
                             W::Selection().Noeuds.get())
                ->Compte,
            2);
}

TEST_F(CreationCours, GroupsWithoutComponentsAreRefusedOrNoticed) {
  using E = W::TElementSelectionne;
  // avec and sans end as the last group with components and the last one without; 0 means that
  // none was met.
  std::uint32_t avec = 0, sans = 0;
  for (std::uint32_t g : g_.Groupes)
    (WinRelationGroupeComposante::NombreDeComposantesDuGroupe(g) > 0 ? avec : sans) = g;
  ASSERT_NE(avec, 0u);
  // The generator may give components to each group, so an empty one is made when needed. The
  // cases below need one group of each sort.
  if (sans == 0) {
    ASSERT_TRUE(WinGroupe::CreerGroupe("Vide"));
    sans = WinGroupe::Unite().NumeroCourant();
  }
  // Selecting no group at all has the same outcome as selecting one that has no components.
  EXPECT_EQ(W::PreRemplir(4, 4, {}, {}).Issue, W::TIssuePreRemplissage::AucunGroupeAvecComposantes);
  W::Reinitialiser();
  EXPECT_EQ(W::PreRemplir(4, 4, {}, {E{sans, 1, sans, 1}}).Issue,
            W::TIssuePreRemplissage::AucunGroupeAvecComposantes);
  W::Reinitialiser();
  // With a mixed selection the window opens all the same: the flag reports the group left without
  // components, and the other one is found in the selection.
  const W::TPreRemplissage r = W::PreRemplir(4, 4, {}, {E{sans, 1, sans, 1}, E{avec, 1, avec, 1}});
  EXPECT_EQ(r.Issue, W::TIssuePreRemplissage::Ouvrir);
  EXPECT_TRUE(r.GroupesSansComposantes);
  EXPECT_NE(R::ChercherNoeud(static_cast<std::int32_t>(avec), 0, R::CategorieGroupe,
                             W::Selection().Noeuds.get()),
            nullptr);
}

// --- A course from a selection ---------------------------------------------------------

TEST_F(CreationCours, ACourseFromASelectionTakesItsResourcesMarksAndWeekKind) {
  // Message boxes get a scripted reply, so none waits for a user, and those shown are recorded for
  // the last check of the test.
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // The room must have two occurrences for the node's count of 2 to be accepted in full.
  const std::uint32_t salle = SalleDouble();
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieSalle, salle, 2);
  W::ChoisirFrequence(WinFrequence::SemaineA);  // "Q1": a fortnightly course on week 1
  W::TPeinture peinture;
  // Column 1, row 2 of the grid: the second day, third place, both counted from 0. The stroke
  // begins and ends on the same cell, so a single place is marked.
  peinture.Commencer(1, 2, W::Indisponible);
  peinture.Terminer();
  W::Selection().Duree = 2;
  ASSERT_TRUE(WinAffCours::CreerCoursDeSelection(W::Selection(), WinDomaine::AnneeComplete, 0));
  // Creation leaves the new course as the current one, which is how its number is obtained.
  const std::uint32_t cours = C::Unite().NumeroCourant();
  const TCours k = LireCree(cours);
  // The choice of week A is stored in two fields: the fortnightly kind here, and the number of the
  // week, 1, in ChoixSemaine.
  EXPECT_EQ(k.Periode, WinFrequence::SemaineQ);
  EXPECT_EQ(k.ChoixSemaine, 1);
  EXPECT_EQ(k.Etat, C::NonPlace);
  EXPECT_EQ(k.Duree, 2);
  EXPECT_EQ(k.Matiere, Matiere());
  // A course without a parent names itself as its parent, so the field holds its own number and
  // not 0.
  EXPECT_EQ(k.CoursPere, cours);
  EXPECT_EQ(NombreLiens(cours, RCR::Professeur, Professeur()), 1u);
  EXPECT_EQ(NombreLiens(cours, RCR::Salle, salle), 2u);
  // Places are numbered day after day: day × places per day + place in the day. With 20 places a
  // day, the painted cell would be 1 × 20 + 2 = 22.
  const std::uint32_t place = 1 * static_cast<std::uint32_t>(
                                      WinPreference::InfosBaseCourante().PlacesParJour) + 2;
  // The availability functions read the current course, so it is selected first. The place after
  // the painted one must be free, which shows that the mark did not spread.
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_TRUE(WinDisponibilite::EstPlaceIndisponibleDureCoursCourant(place));
  EXPECT_FALSE(WinDisponibilite::EstPlaceIndisponibleDureCoursCourant(place + 1));
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

// A course rebuilt from another selection: its links over the weeks go
// (kept when the free-room search asks), the selection's come, and it takes
// the selection's length unplaced; weeks taken from its links leave the
// others, all of them leave no link but the course its length, and its
// imported correspondence goes each time.
TEST_F(CreationCours, ACourseRebuiltOrStrippedOfWeeksFollowsItsSelection) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  std::vector<std::uint32_t> correspondances;
  // The service is replaced by a recorder of the courses it is called for. The former one is kept
  // because the recorder refers to a vector of this test and must not outlive it.
  const auto gep = WinEdite::Services.SupprimerCorrespondanceGEP;
  WinEdite::Services.SupprimerCorrespondanceGEP = [&](std::uint32_t c) {
    correspondances.push_back(c);
  };
  const std::uint32_t salle = SalleSimple();
  // The same scenario runs twice, first with the old links removed, then with GarderLiens set. The
  // expected numbers below depend on garder alone.
  for (const bool garder : {false, true}) {
    W::Reinitialiser();
    Noeud(R::CategorieMatiere, Matiere());
    Noeud(R::CategorieProfesseur, Professeur(0));
    Noeud(R::CategorieClasse, Classe(0));
    W::Selection().Duree = 1;
    ASSERT_TRUE(WinAffCours::CreerCoursDeSelection(W::Selection(), WinDomaine::AnneeComplete, 0));
    const std::uint32_t cours = C::Unite().NumeroCourant();
    // The second selection has another teacher, a room, another length and no subject: the course
    // must then keep the subject it was created with.
    W::Reinitialiser();
    Noeud(R::CategorieSalle, salle);
    Noeud(R::CategorieProfesseur, Professeur(1));
    W::Selection().Duree = 3;
    // Emptied just before the rebuild, so that what is recorded from here on comes from the
    // rebuild and the two withdrawals of weeks.
    correspondances.clear();
    ASSERT_TRUE(C::AllerAuCours(cours));
    // A global switch read by the rebuild. It is lowered right after the call so that the
    // operations that follow do not inherit it.
    WinAffCours::GarderLiens = garder;
    WinAffCours::MettreAJourCoursDeSelection(W::Selection(), WinDomaine::AnneeComplete);
    WinAffCours::GarderLiens = false;
    EXPECT_EQ(C::Unite().NumeroCourant(), cours);
    const TCours k = LireCree(cours);
    EXPECT_EQ(k.Duree, 3) << garder;
    EXPECT_EQ(k.Etat, C::NonPlace) << garder;
    EXPECT_EQ(k.Matiere, Matiere()) << garder;
    // The first teacher and the class come from the old selection alone, so their links tell
    // whether the old ones were kept: 1 with garder, 0 without.
    EXPECT_EQ(NombreLiens(cours, RCR::Professeur, Professeur(0)), garder ? 1u : 0u) << garder;
    EXPECT_EQ(NombreLiens(cours, RCR::Classe, Classe(0)), garder ? 1u : 0u) << garder;
    EXPECT_EQ(NombreLiens(cours, RCR::Professeur, Professeur(1)), 1u) << garder;
    EXPECT_EQ(NombreLiens(cours, RCR::Salle, salle), 1u) << garder;
    // The correspondence goes once when the links are replaced, and is left alone when they are
    // kept.
    EXPECT_EQ(correspondances, garder ? std::vector<std::uint32_t>{}
                                      : std::vector<std::uint32_t>{cours})
        << garder;

    // Weeks 1 to 10 taken from its links, then all its weeks.
    const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
    ASSERT_TRUE(C::AllerAuCours(cours));
    WinAffCours::RetirerSemainesDesRessourcesCoursCourant(dix);
    // Counted over weeks 1 to 10 the room has no link left, while over the year it still has one,
    // carried by the later weeks.
    EXPECT_EQ(RCR::NombreMaxLiensRessourceCours(RCR::Salle, salle, cours, dix, false), 0u);
    EXPECT_EQ(NombreLiens(cours, RCR::Salle, salle), 1u) << garder;
    ASSERT_TRUE(C::AllerAuCours(cours));
    WinAffCours::RetirerSemainesDesRessourcesCoursCourant(WinDomaine::AnneeComplete);
    for (const std::uint32_t p : {Professeur(0), Professeur(1)})
      EXPECT_EQ(NombreLiens(cours, RCR::Professeur, p), 0u) << garder;
    EXPECT_EQ(NombreLiens(cours, RCR::Salle, salle), 0u) << garder;
    EXPECT_EQ(NombreLiens(cours, RCR::Classe, Classe(0)), 0u) << garder;
    // The course itself survives without any resource and keeps the length of 3 that the rebuild
    // gave it.
    EXPECT_EQ(LireCree(cours).Duree, 3) << garder;
    EXPECT_EQ(C::Unite().NumeroCourant(), cours);
    // Without garder: one call for the rebuild and one for each of the two withdrawals, so 3. With
    // garder the rebuild makes none, so 2.
    EXPECT_EQ(std::count(correspondances.begin(), correspondances.end(), cours),
              garder ? 2 : 3)
        << garder;
  }
  WinEdite::Services.SupprimerCorrespondanceGEP = gep;
}

TEST_F(CreationCours, AResourceWhoseOccurrencesWouldBeExceededIsNamed) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  ASSERT_TRUE(WinAffCours::CreerCoursDeSelection(W::Selection(), WinDomaine::AnneeComplete, 0));
  // The same teacher again on that course: one occurrence, already there.
  const auto refusees =
      WinAffCours::AjouterRessourcesSelectionCoursCourant(W::Selection(), WinDomaine::AnneeComplete);
  // The whole selection is offered again, subject included, but a single refusal is expected, the
  // teacher's.
  ASSERT_EQ(refusees.size(), 1u);
  EXPECT_EQ(refusees[0].Numero, Professeur());
  const std::string texte = WinAffCours::TexteRessourcesRefusees(refusees);
  // The message must hold both the general sentence and the teacher's displayed name; they are
  // searched for separately so that the layout between them stays free.
  EXPECT_NE(texte.find(Traduire("WinAffCoursRessourcesNonAjoutees")), std::string::npos);
  EXPECT_NE(texte.find(WinAffRessource::NomRessource(0, Professeur(), 0, 0)), std::string::npos);
  // The refused addition left the first link as it was and made no second one.
  EXPECT_EQ(NombreLiens(C::Unite().NumeroCourant(), RCR::Professeur, Professeur()), 1u);
}

TEST_F(CreationCours, DisagreeingCalendarsRefuseTheCourse) {
  if (WinCalendrier::CalendriersParRang().empty()) GTEST_SKIP() << "no calendar";
  // Two classes, one taken out of its calendar: the calendars disagree.
  const std::uint32_t a = Classe(0), b = Classe(1);
  // The class is taken out of its calendar directly in the base. Class a is left alone, so the two
  // classes of the selection no longer agree.
  ASSERT_TRUE(WinClasse::AllerALaClasse(b));
  WinClasse::Unite().Tampon()->Calendrier = 0;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieClasse, a);
  Noeud(R::CategorieClasse, b);
  const std::uint32_t avant = C::NombreDeCours();
  EXPECT_FALSE(WinAffCours::CreerCoursDeSelection(W::Selection(), WinDomaine::AnneeComplete, 0));
  // The number of courses shows that the refusal left no half-made course behind.
  EXPECT_EQ(C::NombreDeCours(), avant);
  // Counted before the window's own attempt below, so the single message is that of the direct
  // creation.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, Traduire("WinAffCoursCreationCoursImpossible"));
  // In the window, the copies stop at the refusal: none made.
  W::TValidation v;
  // Five copies are asked so that an empty result shows the refusal ending the whole request.
  v.Exemplaires = 5;
  EXPECT_TRUE(W::Valider(v).empty());
}

// Five copies asked, the third refused by the store: the first two stay,
// alike, and no further copy is tried.
TEST_F(CreationCours, CopiesStopAtTheFirstRefusal) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  const std::uint32_t avant = C::NombreDeCours();
  int creations = 0;
  // The injector is asked about store operations and refuses one by returning true. The order of
  // the tests matters: the counter moves only for operation 'I' on the course table, so links and
  // other tables do not disturb it, and the third such call is refused.
  const auto ancien = Xi::DefinirInjecteur([&creations](char operation, const void* handle) {
    return operation == 'I' && handle == C::Unite().Handle() && ++creations == 3;
  });
  W::TValidation v;
  v.Exemplaires = 5;
  const std::vector<std::uint32_t> faits = W::Valider(v);
  // The former injector is put back before the checks: this one holds a reference to a local
  // counter, and an ASSERT below could leave the test early.
  Xi::DefinirInjecteur(ancien);
  // Exactly 3 attempts: two accepted, one refused. A fourth would mean that the copies went on
  // after the refusal.
  EXPECT_EQ(creations, 3);
  ASSERT_EQ(faits.size(), 2u);
  EXPECT_EQ(C::NombreDeCours(), avant + 2);
  EXPECT_EQ(LireCree(faits[1]).DomainePotentiel, LireCree(faits[0]).DomainePotentiel);
  // The last copy made is a complete one, with its resources, not just a course record.
  EXPECT_EQ(NombreLiens(faits[1], RCR::Professeur, Professeur()), 1u);
}

// The class of a new course gets its pedagogical weight's pair with the
// course's subject, which it did not have.
TEST_F(CreationCours, ANewCourseGivesItsClassTheWeightOfItsSubject) {
  namespace RCM = WinRelationClasseMatiere;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // The generated base may already hold the pair. Finding it also makes it current, so
  // SupprimerCourant removes that very record and the test starts without it.
  if (RCM::AllerALaRelationClasseMatiere(Classe(), Matiere())) {
    ASSERT_TRUE(RCM::Unite().SupprimerCourant(true));
  }
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  W::TValidation v;
  // A validation left at its default values makes one course.
  ASSERT_EQ(W::Valider(v).size(), 1u);
  EXPECT_TRUE(RCM::AllerALaRelationClasseMatiere(Classe(), Matiere()));
}

// Any change of courses brought to the screens brings the weights too: the
// pair of a course's class and subject comes back, no other is made.
TEST_F(CreationCours, CoursesChangedGiveTheirClassesTheWeightsOfTheirSubjectsBack) {
  namespace RCM = WinRelationClasseMatiere;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  W::TValidation v;
  const std::vector<std::uint32_t> faits = W::Valider(v);
  ASSERT_EQ(faits.size(), 1u);
  // Both pairs are removed after the course is made, since its creation brings the first one.
  // Subject 1 is the control: the course does not teach it, so its pair must stay absent.
  for (const std::uint32_t m : {Matiere(), Matiere(1)}) {
    if (RCM::AllerALaRelationClasseMatiere(Classe(), m)) {
      ASSERT_TRUE(RCM::Unite().SupprimerCourant(true));
    }
  }
  // Only the courses are passed; the classes and subjects whose weights come back are found from
  // them.
  WinTraiterCours::ActualiserGrillesPourCours(faits);
  EXPECT_TRUE(RCM::AllerALaRelationClasseMatiere(Classe(), Matiere()));
  EXPECT_FALSE(RCM::AllerALaRelationClasseMatiere(Classe(), Matiere(1)));
}

// --- Copies, merge, and the base saved and reopened ---------------------------------------

TEST_F(CreationCours, CopiesAndAMergeSurviveSaveAndReopen) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  W::TValidation v;
  v.Exemplaires = 3;
  // The length is given through the validation here, not set on the selection as in the tests that
  // call WinAffCours directly.
  v.Duree = 2;
  const std::vector<std::uint32_t> copies = W::Valider(v);
  ASSERT_EQ(copies.size(), 3u);
  for (std::uint32_t c : copies) {
    EXPECT_EQ(LireCree(c).Duree, 2);
    EXPECT_EQ(LireCree(c).DomainePotentiel, LireCree(copies[0]).DomainePotentiel);
    EXPECT_EQ(NombreLiens(c, RCR::Classe, Classe()), 1u);
  }
  // Three courses of 2, 4 and 3 places merged: the longest proposed, the
  // resources of each on the new course, the merged ones gone.
  const std::uint32_t salle = SalleSimple();
  // The copies are alike when made, so they are now told apart: lengths 2, 4 and 3, and a room on
  // the second one alone. Finding that room on the merged course shows that resources are gathered
  // from each course and not just from the first.
  ASSERT_TRUE(C::AllerAuCours(copies[1]));
  C::Unite().Tampon()->Duree = 4;
  Xi::Modifier(C::Unite().Handle());
  ASSERT_TRUE(RCR::CreerRelation(copies[1], salle, RCR::Salle, WinDomaine::AnneeComplete));
  ASSERT_TRUE(C::AllerAuCours(copies[2]));
  C::Unite().Tampon()->Duree = 3;
  Xi::Modifier(C::Unite().Handle());
  // In the first, a second teacher and a second class that the first
  // teacher does not take (a precision): on the merged course he does not
  // take it either.
  const std::uint32_t autre = Classe(1);
  ASSERT_TRUE(RCR::CreerRelation(copies[0], autre, RCR::Classe, WinDomaine::AnneeComplete));
  ASSERT_TRUE(RCR::CreerRelation(copies[0], Professeur(1), RCR::Professeur, WinDomaine::AnneeComplete));
  // The precision hangs on one link, that of the first teacher. The course now has two teacher
  // links, and the filter below drops the one whose resource is not him, leaving his in liens[0].
  std::vector<std::uint32_t> liens = RCR::RelationsDuCours(copies[0], RCR::Professeur);
  ASSERT_EQ(liens.size(), 2u);
  std::erase_if(liens, [this](std::uint32_t l) { return RCR::Unite().Valeur(l, &TRelationCoursRessource::Ressource) != Professeur(); });
  ASSERT_TRUE(WinPrecision::CreerPrecision(liens[0], copies[0], Professeur(), autre, RCR::Classe));
  ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(1));
  // Lists the classes that the first teacher takes on a course over the whole year. The same
  // question is put to the first copy, to the merged course and to the course read back from the
  // file.
  const auto classesDuProfesseur = [this](std::uint32_t cours) {
    TListesRessources r;
    WinPreci::RessourcesAssociees(tiaClasses, cours, Professeur(), 0, WinDomaine::AnneeComplete, r);
    return r.Ressources[RCR::Classe];
  };
  // Checked before the merge, so that a wrong answer later can be blamed on the merge and not on
  // how the precision was set up.
  ASSERT_EQ(classesDuProfesseur(copies[0]), std::vector<std::uint32_t>{Classe()});
  // Identifiers are noted while the courses still exist: once they are merged their records are
  // gone, and the identifier is what proves it.
  std::vector<std::uint32_t> identsFusionnes;
  for (std::uint32_t c : copies) identsFusionnes.push_back(C::Unite().Ident(c));
  W::Reinitialiser();
  // The longest of 2, 4 and 3 is proposed.
  EXPECT_EQ(W::PreparerFusion(copies), 4);
  W::TValidation f;
  f.Fusion = true;
  f.Duree = 4;
  // The validation is told which courses to replace; they are deleted once the new course is made.
  f.Fusionnes = copies;
  const std::vector<std::uint32_t> fusion = W::Valider(f);
  ASSERT_EQ(fusion.size(), 1u);
  const std::uint32_t nouveau = fusion[0];
  const std::uint32_t ident = C::Unite().Ident(nouveau);
  // Looking up an identifier that no longer exists gives 0.
  for (std::uint32_t i : identsFusionnes) EXPECT_EQ(C::Unite().NumeroDIdent(i), 0u) << i;
  EXPECT_EQ(LireCree(nouveau).Duree, 4);
  EXPECT_EQ(LireCree(nouveau).Matiere, Matiere());
  EXPECT_EQ(NombreLiens(nouveau, RCR::Salle, salle), 1u);
  // This class was on all three courses and must be linked once, not three times.
  EXPECT_EQ(NombreLiens(nouveau, RCR::Classe, Classe()), 1u);
  EXPECT_EQ(NombreLiens(nouveau, RCR::Classe, autre), 1u);
  EXPECT_EQ(classesDuProfesseur(nouveau), std::vector<std::uint32_t>{Classe()});

  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Creation.ZEM");
  // Puts the version provider back when the test ends, also when an ASSERT returns before the last
  // line.
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  // The saved file takes its version from this provider, so a fixed one makes the file independent
  // of the program's own.
  Version::Services.FournisseurVersion = [](TypeVersion& ver) { ver = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  // The base in memory is freed first, so what is checked afterwards can come only from the file.
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  // The course is found again by its identifier, taken before saving, rather than by its former
  // record number.
  const std::uint32_t relu = C::Unite().NumeroDIdent(ident);
  ASSERT_NE(relu, 0u);
  EXPECT_EQ(LireCree(relu).Duree, 4);
  EXPECT_EQ(NombreLiens(relu, RCR::Salle, salle), 1u);
  EXPECT_EQ(classesDuProfesseur(relu), std::vector<std::uint32_t>{Classe()});
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CreationCours, AMergeWhoseCourseIsRefusedKeepsTheMergedCourses) {
  if (WinCalendrier::CalendriersParRang().empty()) GTEST_SKIP() << "no calendar";
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  W::TValidation v;
  v.Exemplaires = 2;
  const std::vector<std::uint32_t> copies = W::Valider(v);
  // The two copies must be made while the class still has its calendar. Done the other way round,
  // their own creation would be refused and there would be nothing to merge.
  ASSERT_EQ(copies.size(), 2u);
  // The class taken out of every calendar: the new course is refused.
  ASSERT_TRUE(WinClasse::AllerALaClasse(Classe()));
  WinClasse::Unite().Tampon()->Calendrier = 0;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  W::Reinitialiser();
  W::PreparerFusion(copies);
  W::TValidation f;
  f.Fusion = true;
  f.Fusionnes = copies;
  // The refusal must come before the deletion of the merged courses: the result is empty, and each
  // of the two can still be reached.
  EXPECT_TRUE(W::Valider(f).empty());
  for (std::uint32_t c : copies) EXPECT_TRUE(C::Unite().AllerA(c)) << c;
}

// --- The grid, the frequency and the periods --------------------------------------------

TEST_F(CreationCours, PaintingFollowsTheRectangleAndErasesFromAMarkedCell) {
  // Cells lie in one array, column after column, with as many rows as there are places in a day.
  const auto parJour = static_cast<std::size_t>(WinPreference::InfosBaseCourante().PlacesParJour);
  // Reads the selection anew at each call, so it sees the effect of the latest stroke. Only the
  // first week's array is looked at.
  auto cellule = [&](std::size_t c, std::size_t l) { return W::Selection().Disponibilites.A[c * parJour + l]; };
  W::TPeinture p;
  // A stroke has three steps: it begins on a cell, moves to the opposite corner as often as
  // needed, and ends. From (0, 0) to (1, 1) it covers four cells.
  p.Commencer(0, 0, W::Voeu);
  p.Deplacer(1, 1);
  p.Terminer();
  for (std::size_t c : {0u, 1u})
    for (std::size_t l : {0u, 1u}) EXPECT_TRUE(cellule(c, l) & W::Voeu) << c << l;
  // An unavailability over a wish replaces it; moving back shrinks the
  // rectangle, the cells left get their wish back.
  p.Commencer(0, 0, W::Indisponible);
  // The rectangle first covers the four cells, then shrinks to one. Only (0, 0) may stay
  // unavailable, so the three others must recover what they held before the stroke.
  p.Deplacer(1, 1);
  p.Deplacer(0, 0);
  p.Terminer();
  EXPECT_EQ(W::DrapeauCouleur(cellule(0, 0)), W::Indisponible);
  EXPECT_EQ(W::DrapeauCouleur(cellule(1, 1)), W::Voeu);
  // A wish painted over the unavailability leaves it.
  p.Commencer(0, 0, W::Voeu);
  p.Terminer();
  EXPECT_EQ(W::DrapeauCouleur(cellule(0, 0)), W::Indisponible);
  // From a cell holding the brush's mark: erasing, over the whole rectangle.
  p.Commencer(1, 1, W::Voeu);
  p.Deplacer(0, 1);
  p.Terminer();
  EXPECT_EQ(W::DrapeauCouleur(cellule(1, 1)), 0u);
  EXPECT_EQ(W::DrapeauCouleur(cellule(0, 1)), 0u);
  EXPECT_EQ(W::DrapeauCouleur(cellule(1, 0)), W::Voeu);
}

TEST_F(CreationCours, FrequencyMarksTheWeekNotConcerned) {
  // A and B tell whether that week must be marked as not concerned, so they read the opposite of
  // the chosen week: choosing week A marks B.
  struct CasCreation {
    std::uint8_t Semaine;
    bool A, B;
    std::uint8_t Choix;
  };
  // The week choice is 1 for A, 2 for B and 3 for both. The order of the rows also tests the way
  // back: after week B has marked A, the AB row requires that mark to be gone.
  const CasCreation cas[] = {{WinFrequence::SemaineA, false, true, 1},
                     {WinFrequence::SemaineB, true, false, 2},
                     {WinFrequence::SemaineAB, false, false, 3},
                     {WinFrequence::SemaineQ, false, false, 3}};
  for (const CasCreation& c : cas) {
    W::ChoisirFrequence(c.Semaine);
    const TOccupation& o = W::Selection().Disponibilites;
    // One cell is sampled in each week, the fourth of A and the last of B; the frequency is
    // expected to mark a week as a whole.
    EXPECT_EQ((o.A[3] & W::NonConcerne) != 0, c.A) << int(c.Semaine);
    EXPECT_EQ((o.B.back() & W::NonConcerne) != 0, c.B) << int(c.Semaine);
    EXPECT_EQ(W::Selection().ChoixSemaine, c.Choix);
  }
}

TEST_F(CreationCours, PeriodsAndTheFullYear) {
  const std::vector<std::uint32_t> calendriers = WinCalendrier::CalendriersParRang();
  if (calendriers.empty()) GTEST_SKIP() << "no calendar";
  const std::uint32_t cal = calendriers.front();
  std::vector<std::uint32_t> periodes;
  // The callback collects each period of the calendar; returning false continues the walk and
  // returning true stops it.
  WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
      cal,
      [&] {
        periodes.push_back(WinPeriode::Unite().NumeroCourant());
        return false;
      },
      false, true);
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // The full-year period is taken out because the loop below clicks the ordinary periods and
  // expects the full year to follow by itself.
  periodes.erase(std::remove(periodes.begin(), periodes.end(), annee), periodes.end());
  // With a single period the first click would already complete the calendar, and the step from
  // incomplete to complete would not be seen.
  ASSERT_GE(periodes.size(), 2u);
  // Each period in turn: the last one also chooses the full year.
  for (std::size_t k = 0; k < periodes.size(); ++k) {
    // With three periods, the first two clicks leave the year incomplete and the third completes
    // it.
    W::CliquerPeriode(cal, periodes[k]);
    EXPECT_EQ(W::AnneeCompleteChoisie(), k + 1 == periodes.size()) << k;
  }
  EXPECT_EQ(W::SemainesChoisies(), WinPeriode::DomaineDeLaPeriode(annee) +
                                       WinPeriode::DomaineDeLaPeriode(periodes[0]));
  // Any period then takes the full year and itself away.
  W::CliquerPeriode(cal, periodes[0]);
  EXPECT_FALSE(W::AnneeCompleteChoisie());
  EXPECT_EQ(W::PeriodesChoisies().size(), periodes.size() - 1);
  // The title: the whole calendar, then nothing; nothing chosen is the whole year.
  W::CliquerTitrePeriodes(cal);
  EXPECT_TRUE(W::AnneeCompleteChoisie());
  W::CliquerTitrePeriodes(cal);
  EXPECT_TRUE(W::PeriodesChoisies().empty());
  EXPECT_EQ(W::SemainesChoisies(), WinDomaine::AnneeComplete);
  // Another calendar: a new choice with only its period.
  if (calendriers.size() > 1) {
    // A period of the first calendar is chosen beforehand, so that the click in the second
    // calendar has something to drop.
    W::CliquerPeriode(cal, periodes[0]);
    std::uint32_t autre = 0;
    WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
        calendriers[1],
        [&] {
          autre = WinPeriode::Unite().NumeroCourant();
          // Stops the walk at the first period: any one of the second calendar will do.
          return true;
        },
        false, true);
    W::CliquerPeriode(calendriers[1], autre);
    EXPECT_EQ(W::CalendrierCreation, calendriers[1]);
    EXPECT_EQ(W::PeriodesChoisies(), std::vector<std::uint32_t>{autre});
  }
}

TEST_F(CreationCours, ShowingTheWholeYearDisplaysTheFullYearPeriodByItsOwnNumber) {
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // The full-year period need not be record 1: a period takes record 1's place.
  std::uint32_t autre = 0;
  // Takes the first period that is not the full year; autre stays 0 while none has been met, and
  // the walk goes on.
  WinPeriode::Unite().Parcourir(0, [&] {
    if (WinPeriode::Unite().NumeroCourant() != annee) autre = WinPeriode::Unite().NumeroCourant();
    return autre != 0;
  });
  ASSERT_NE(autre, 0u);
  // Another period is displayed first, with its own weeks, so that the two checks can pass only if
  // the call changes both the period and the weeks.
  WinDomaine::PeriodeSelectionnee = autre;
  WinDomaine::SemainesSelectionnees = WinPeriode::DomaineDeLaPeriode(autre);
  W::AfficherToutLAnnee();
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, annee);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinDomaine::AnneeComplete);
}

// --- The table of course types, read back and trusted no further than its bytes --------

TEST_F(CreationCours, TheCourseTypesReadBackAndBadSectionsGiveTheDefaults) {
  WinTrans::InitialiserTableTypes();
  const std::vector<WinTrans::TTypeCours> defauts = WinTrans::TableTypes();
  ASSERT_EQ(defauts.size(), 16u);
  // Two fields are moved away from their defaults. Otherwise a read that merely restored the
  // defaults would pass for a faithful one.
  WinTrans::TableTypes()[3].Coche = 1;
  WinTrans::TableTypes()[3].Nombre = 42;
  const std::vector<std::uint8_t> octets = WinTrans::EcrireTableTypes();
  // A count on 4 bytes, then 16 types of 12 bytes each: 196 bytes.
  ASSERT_EQ(octets.size(), 4u + 16u * 12u);
  const std::vector<WinTrans::TTypeCours> ecrite = WinTrans::TableTypes();
  EXPECT_TRUE(WinTrans::LireTableTypes(octets));
  EXPECT_EQ(WinTrans::TableTypes(), ecrite);
  struct CasSection {
    const char* Nom;
    std::vector<std::uint8_t> Octets;
  };
  // The last 5 bytes are missing: the count still announces 16 types, but 191 bytes cannot hold
  // them.
  std::vector<std::uint8_t> courte(octets.begin(), octets.end() - 5);
  std::vector<std::uint8_t> compte = octets;
  // The count becomes larger than the 16 types that the bytes hold, so trusting it would read past
  // the end.
  compte[0] = 200;
  std::vector<std::uint8_t> duree = octets;
  // The first type starts at byte 4, after the count. Bytes 4, 8 and 12 therefore reach its
  // duration, its number of courses and its kind, and each of the three cases below spoils one
  // field of an otherwise good section.
  duree[4] = 0;  // the first type of no duration
  std::vector<std::uint8_t> nombre = octets;
  // The number has an upper limit: 42 was accepted in the round trip above, while 100 must be
  // refused.
  nombre[8] = 100;  // a hundred courses
  std::vector<std::uint8_t> genre = octets;
  genre[12] = 7;
  const CasSection cas[] = {{"empty", {}},          {"three bytes", {1, 0, 0}},
                            {"cut short", courte},   {"a count beyond the bytes", compte},
                            {"a duration of 0", duree}, {"100 courses", nombre},
                            {"a kind 7", genre}};
  for (const CasSection& c : cas) {
    // The table is altered before each read, so finding the defaults afterwards proves that a
    // refused section resets the table rather than leaving it as it was.
    WinTrans::TableTypes()[0].Coche = 1;
    EXPECT_FALSE(WinTrans::LireTableTypes(c.Octets)) << c.Nom;
    EXPECT_EQ(WinTrans::TableTypes(), defauts) << c.Nom;
  }
}

TEST_F(CreationCours, AnUnplacedCourseBecomesAWeeklyAndAFortnightlyCourse) {
  ReponsesScriptees reponses;
  // The transformation may ask for confirmation, so the default reply is yes here and not OK.
  reponses.ReponseParDefaut(mrYes);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  W::TValidation v;
  // A length of 3 can be shared out as 2 every week plus 2 every other week, the latter counting
  // for half: 2 + 1 = 3. Hence the two courses expected below.
  v.Duree = 3;
  const std::vector<std::uint32_t> cours = W::Valider(v);
  ASSERT_EQ(cours.size(), 1u);
  // Taken before the transformation, which deletes the course.
  const std::uint32_t ident = C::Unite().Ident(cours[0]);
  WinTrans::InitialiserTableTypes();
  for (WinTrans::TTypeCours& t : WinTrans::TableTypes())
    if (t.Duree == 2) t.Coche = 1;
  // The transformation works on the selected courses of the course list, not on an argument, so
  // the selection comes before its preparation.
  WinAffCours::SelectionnerCours(cours);
  std::int32_t avant = 0, apres = 0;
  ASSERT_TRUE(WinTrans::PreparerTransformation(avant, apres));
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(apres, 1);
  const std::vector<std::uint32_t> nouveaux = WinTrans::TransformerCours();
  ASSERT_EQ(nouveaux.size(), 2u);
  // The original is replaced, not kept beside the new ones, and each new course carries its class
  // and its teacher.
  EXPECT_EQ(C::Unite().NumeroDIdent(ident), 0u);
  EXPECT_EQ(LireCree(nouveaux[0]).Periode, WinFrequence::SemaineAB);
  EXPECT_EQ(LireCree(nouveaux[1]).Periode, WinFrequence::SemaineQ);
  for (std::uint32_t c : nouveaux) {
    EXPECT_EQ(LireCree(c).Duree, 2);
    EXPECT_EQ(LireCree(c).Etat, C::NonPlace);
    EXPECT_EQ(NombreLiens(c, RCR::Classe, Classe()), 1u);
    EXPECT_EQ(NombreLiens(c, RCR::Professeur, Professeur()), 1u);
  }
  // The new courses take the place of the old one in the selection, in the order in which they
  // were returned.
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), nouveaux);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// --- A resource added to, replaced in or removed from the selected courses -------------

TEST_F(CreationCours, CoTeachingKeepsTwoTeachersAndACourseItsOnlyResource) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  const std::uint32_t p1 = Professeur(0), p2 = Professeur(1), p3 = Professeur(2);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, p1);
  Noeud(R::CategorieProfesseur, p2);
  Noeud(R::CategorieClasse, Classe());
  // Two teachers from the start: the number that the co-teaching messages give both as the maximum
  // and as the minimum.
  const std::vector<std::uint32_t> co = W::Valider({});
  ASSERT_EQ(co.size(), 1u);
  ASSERT_TRUE(C::AllerAuCours(co[0]));
  // The flag is set after creation, directly on the record.
  C::Unite().Tampon()->CoEnseignement = true;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  W::Reinitialiser();
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, p3);
  const std::vector<std::uint32_t> seul = W::Valider({});
  ASSERT_EQ(seul.size(), 1u);
  // Ancienne and Nouvelle say what is asked: 0 as the old one adds, 0 as the new one removes, and
  // two numbers replace one by the other.
  struct CasEdite {
    const char* Nom;
    std::uint32_t Cours, Ancienne, Nouvelle;
    bool Fait;
    std::string Titre, Texte;
  };
  // The order matters: the refused changes come first and leave the co-taught course with p1 and
  // p2, and the replacement, which does change it, comes last.
  const CasEdite cas[] = {
      {"a third teacher", co[0], 0, p3, false, Traduire("WinEditeAjoutImpossible"),
       Traduction::TraduireFormat("WinEditeCoEnseignementMaxprofs", 2)},
      {"one of two taken away", co[0], p1, 0, false, Traduire("WinEditeRetraitImpossible"),
       Traduction::TraduireFormat("WinEditeCoEnseignementMinprofs", 2)},
      {"the only resource", seul[0], p3, 0, false, Traduire("WinEditeRetraitImpossible"),
       Traduire("WinEditeImpossibleSupprimerUniqueRessource")},
      {"one of two replaced", co[0], p1, p3, true, "", ""},
  };
  for (const CasEdite& c : cas) {
    const std::size_t avant = reponses.MessagesAffiches().size();
    // The kind and the old resource are passed through globals of WinEdite, the course through the
    // current record; only the new resource is an argument.
    WinEdite::GenreEdite = RCR::Professeur;
    WinEdite::RessourceEditee = c.Ancienne;
    ASSERT_TRUE(C::AllerAuCours(c.Cours));
    EXPECT_EQ(WinEdite::ChangerRessourceCoursCourant(c.Nouvelle), c.Fait) << c.Nom;
    // A change that is accepted shows no message. Each refusal must show exactly one more, whose
    // title and text are those of the row.
    if (c.Fait) {
      EXPECT_EQ(reponses.MessagesAffiches().size(), avant) << c.Nom;
      continue;
    }
    ASSERT_EQ(reponses.MessagesAffiches().size(), avant + 1) << c.Nom;
    EXPECT_EQ(reponses.MessagesAffiches().back().Titre, c.Titre) << c.Nom;
    EXPECT_EQ(reponses.MessagesAffiches().back().Texte, c.Texte) << c.Nom;
  }
  // After the replacement p3 is there and p1 is gone, so the course has kept its two teachers
  // throughout.
  EXPECT_EQ(NombreLiens(co[0], RCR::Professeur, p1), 0u);
  EXPECT_EQ(NombreLiens(co[0], RCR::Professeur, p3), 1u);
  // (Co-teaching wants a modality that allows it, which the base does not
  // hold: the flag set by hand goes before the tables are checked.)
  ASSERT_TRUE(C::AllerAuCours(co[0]));
  C::Unite().Tampon()->CoEnseignement = false;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CreationCours, EveryChosenResourceGoesToEverySelectedCourse) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  W::TValidation v;
  v.Exemplaires = 3;
  const std::vector<std::uint32_t> cours = W::Valider(v);
  ASSERT_EQ(cours.size(), 3u);
  std::vector<std::uint32_t> salles;
  // Takes the first two rooms of a single occurrence.
  for (std::uint32_t s : g_.Salles)
    if (WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, s) == 1 && salles.size() < 2)
      salles.push_back(s);
  ASSERT_EQ(salles.size(), 2u);
  WinEdite::GenreEdite = RCR::Salle;
  // No old resource, so the chosen rooms are added and replace nothing.
  WinEdite::RessourceEditee = 0;
  const std::vector<std::uint32_t> changes = WinEdite::AppliquerChoix(cours, salles);
  // The result counts courses, not links: 3 courses for 3 × 2 = 6 new links.
  EXPECT_EQ(changes.size(), 3u);
  for (std::uint32_t c : cours)
    for (std::uint32_t s : salles) EXPECT_EQ(NombreLiens(c, RCR::Salle, s), 1u) << c << " " << s;
}

// --- A child course's resources within its parent ----------------------------------------

class OccupationFils : public CreationCours {
 protected:
  // A course of the subject with a teacher, of a duration, placed or not;
  // a child of the parent when one is given.
  std::uint32_t Cours(std::int32_t duree, std::int32_t place, std::uint8_t periode,
                      std::uint32_t pere, std::uint32_t professeur) {
    EXPECT_TRUE(C::CreerCours(C::Enseignement, Matiere(), WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = C::Unite().NumeroCourant();
    // A reference to the shared buffer of the current record, good until another course is made
    // current. The fields are therefore written back before the parent is visited.
    TCours& k = *C::Unite().Tampon();
    k.Duree = duree;
    // A negative place stands for not placed, and the state and the weeks follow the same test, so
    // the three fields agree: an unplaced course occupies no week. For a child, the place given is
    // counted from the start of its parent's span.
    k.Place = place < 0 ? C::PlaceNonPlace() : place;
    k.Etat = place < 0 ? C::NonPlace : C::Pose;
    k.Periode = periode;
    k.DomainePotentiel = WinDomaine::AnneeComplete;
    k.DomaineCours = place < 0 ? TypeDomaineHebdomadaire{} : WinDomaine::AnneeComplete;
    // The course is first made as one on its own, its own parent, and attached afterwards if a
    // parent was given.
    k.CoursPere = c;
    Xi::Modifier(C::Unite().Handle());
    if (pere != 0) {
      // Parent and child share one current record, so each is selected again before its Parente
      // field is written. The relation is made between the two, once the parent is marked as
      // having children.
      EXPECT_TRUE(C::AllerAuCours(pere));
      C::Unite().Tampon()->Parente = C::CoursPereDeFils;
      Xi::Modifier(C::Unite().Handle());
      EXPECT_TRUE(WinRelationCours::CreerRelationCours(pere, c));
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->Parente = C::CoursFils;
      Xi::Modifier(C::Unite().Handle());
    }
    if (professeur != 0) {
      // Comes last because it also serves courses without a parent; 0 as the teacher leaves the
      // course without any.
      EXPECT_TRUE(RCR::CreerRelation(c, professeur, RCR::Professeur, WinDomaine::AnneeComplete));
    }
    return c;
  }
  // A teacher without any course.
  std::uint32_t ProfesseurLibre() {
    // A new teacher has no course in the generated collège, so the occupation found comes from the
    // courses made by the test itself.
    EXPECT_TRUE(WinProfesseur::CreerProfesseur("Libre", "Prof"));
    return WinProfesseur::Unite().NumeroCourant();
  }
};

TEST_F(OccupationFils, ASiblingOfTheTeacherTakesItsPlacesOfItsWeek) {
  const std::uint32_t prof = ProfesseurLibre();
  const std::uint32_t pere = Cours(6, -1, WinFrequence::SemaineAB, 0, 0);
  Cours(2, 2, WinFrequence::SemaineA, pere, prof);  // places 2..3 of the span, week A only
  // The course under test is unplaced: what is asked is where it could go within its parent, so it
  // must not occupy anything itself.
  const std::uint32_t fils = Cours(2, -1, WinFrequence::SemaineAB, pere, prof);
  ASSERT_TRUE(C::AllerAuCours(fils));
  TOccupation o;
  WinOccupationCoursFils::OccupationRessourcesCoursFils(o);
  ASSERT_EQ(o.A.size(), 6u);
  // One entry for each place of the parent, which is 6 long and itself unplaced. The sibling
  // starts at 2 for 2 places, so entries 2 and 3 are taken; it is held in week A alone, so week B
  // stays free.
  EXPECT_EQ(o.A, (std::vector<std::uint32_t>{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(o.B, (std::vector<std::uint32_t>(6, 0)));
}

TEST_F(OccupationFils, ACourseOverlappingTheSpanAtItsLastPlaceCountsThereOnly) {
  const std::uint32_t prof = ProfesseurLibre();
  const std::uint32_t pere = Cours(4, 10, WinFrequence::SemaineAB, 0, 0);  // places 10..13
  Cours(3, 13, WinFrequence::SemaineAB, 0, prof);                          // places 13..15
  const std::uint32_t fils = Cours(2, -1, WinFrequence::SemaineAB, pere, prof);
  ASSERT_TRUE(C::AllerAuCours(fils));
  TOccupation o;
  WinOccupationCoursFils::OccupationRessourcesCoursFils(o);
  // Entries are counted from the parent's first place: 13 - 10 = 3, the last entry. Places 14 and
  // 15 of the other course fall outside the span and are dropped. Both weeks are taken since that
  // course is weekly.
  EXPECT_EQ(o.A, (std::vector<std::uint32_t>{0, 0, 0, 1}));
  EXPECT_EQ(o.B, (std::vector<std::uint32_t>{0, 0, 0, 1}));
}

TEST_F(OccupationFils, AResourceOfSeveralOccurrencesIsBusyOnlyBeyondThem) {
  const std::uint32_t prof = ProfesseurLibre();
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(prof));
  WinProfesseur::Unite().Tampon()->NombreDOccurences = 3;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  const std::uint32_t pere = Cours(4, -1, WinFrequence::SemaineAB, 0, 0);
  const std::uint32_t frere = Cours(2, 0, WinFrequence::SemaineAB, pere, prof);
  // A second link of the same teacher to the sibling, so two of his three occurrences are in use
  // on places 0 and 1.
  ASSERT_TRUE(RCR::CreerRelation(frere, prof, RCR::Professeur, WinDomaine::AnneeComplete));  // load 2
  const std::uint32_t fils = Cours(2, -1, WinFrequence::SemaineAB, pere, prof);
  ASSERT_TRUE(C::AllerAuCours(fils));
  TOccupation un;
  WinOccupationCoursFils::OccupationRessourcesCoursFils(un);
  // 2 taken and 1 asked make 3, which the three occurrences cover.
  EXPECT_EQ(un.A, (std::vector<std::uint32_t>(4, 0))) << "3 occurrences, 2 taken, 1 asked";
  // The child now asks for the teacher twice: 2 + 2 = 4 goes beyond 3, so the sibling's two places
  // become busy while places 2 and 3 stay free.
  ASSERT_TRUE(RCR::CreerRelation(fils, prof, RCR::Professeur, WinDomaine::AnneeComplete));
  ASSERT_TRUE(C::AllerAuCours(fils));
  TOccupation deux;
  WinOccupationCoursFils::OccupationRessourcesCoursFils(deux);
  EXPECT_EQ(deux.A, (std::vector<std::uint32_t>{1, 1, 0, 0})) << "2 asked";
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// --- The transformation of courses -------------------------------------------------------

TEST(TransformationTypes, TheForecastServiceCheckStopsWhenNothingFits) {
  // T is the total to check; P, Q and R are the amounts of the service, 0 for one it does not
  // have.
  struct CasTotal {
    std::int64_t T, P, Q, R;
    bool Attendu;
  };
  // The answers follow one rule: T must be a sum of the amounts that are not 0, each used at least
  // once. 11 = 4 + 4 + 3 fits. 9 with 4 and 3 does not, although 3 × 3 = 9, because the 4 has to
  // appear; nor does 13 with 4 and 6, whose sums are even. Without any amount, 0 alone fits.
  const CasTotal cas[] = {
      {8, 4, 0, 0, true},  {6, 4, 0, 0, false}, {4, 4, 0, 0, true},   {0, 4, 0, 0, false},
      {7, 4, 3, 0, true},  {10, 4, 3, 0, true}, {11, 4, 3, 0, true},  {9, 4, 3, 0, false},
      {5, 0, 3, 2, true},  {6, 0, 3, 2, false}, {1000, 7, 5, 1, true}, {13, 4, 6, 0, false},
      {0, 0, 0, 0, true},  {3, 0, 0, 0, false},
  };
  for (const CasTotal& c : cas)
    EXPECT_EQ(WinTrans::TotalConformeAuService(c.T, c.P, c.Q, c.R), c.Attendu)
        << c.T << " " << c.P << " " << c.Q << " " << c.R;
}

// --- The transformation left alone without a ticked type; a forecast service's split ---

TEST_F(CreationCours, WithoutATickedTypeACourseIsLeftWhole) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  Noeud(R::CategorieMatiere, Matiere());
  Noeud(R::CategorieProfesseur, Professeur());
  Noeud(R::CategorieClasse, Classe());
  W::TValidation v;
  v.Duree = 3;
  const std::vector<std::uint32_t> cours = W::Valider(v);
  ASSERT_EQ(cours.size(), 1u);
  WinTrans::InitialiserTableTypes();
  // A period displayed: a ticked type would split the course on it first.
  TypeDomaineHebdomadaire w;
  const TypeDomaineHebdomadaire d = LireCree(cours[0]).DomainePotentiel;
  // Looks for a period that holds part of the course's weeks and leaves others out, since only
  // such a period could split it; w keeps the one that stopped the loop.
  for (const std::uint32_t p : g_.Periodes) {
    w = WinPeriode::DomaineDeLaPeriode(p);
    if (!(d - w).Vide() && !(d * w).Vide()) break;
  }
  ASSERT_FALSE((d - w).Vide());
  // Makes those weeks the displayed ones, on which the transformation would work.
  WinDomaine::DomainesCourants.fill(w);
  const std::uint32_t avant = C::Unite().Nombre();
  ASSERT_TRUE(C::AllerAuCours(cours[0]));
  std::vector<std::uint32_t> nouveaux;
  EXPECT_FALSE(WinTrans::TransformerCoursCourant(nouveaux));
  EXPECT_TRUE(nouveaux.empty());
  // Neither split on its periods nor deleted.
  EXPECT_EQ(C::Unite().Nombre(), avant);
  EXPECT_EQ(LireCree(cours[0]).Duree, 3);
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
}

TEST_F(CreationCours, AForecastServiceSplitIsReadIntoTheTypesAndWrittenBack) {
  namespace SP = WinServicePrevisionnel;
  namespace CP = WinCoursPrevisionnel;
  // The expected amounts are written in places per hour, so they hold whatever grid the generated
  // base uses.
  const std::int32_t parHeure = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  ASSERT_GT(parHeure, 0);
  // The service is filled in through the current buffer and then inserted from it, so the fields
  // have to be set before the insertion.
  TServicePrevisionnel& s = *SP::Unite().Tampon();
  SP::InitialiserServicePrevisionnel(s);
  s.Classe = Classe();
  s.Matiere = Matiere();
  s.DureeClasse = 180;
  s.DureeDedoublee = 60;
  ASSERT_TRUE(SP::InsererServicePrevisionnelCourant());
  const std::uint32_t service = SP::Unite().NumeroCourant();
  ASSERT_TRUE(CP::CreerCoursPrevisionnelDuService(service, 0));
  // The user's own table is put back after the split.
  WinTrans::InitialiserTableTypes();
  // One type is ticked as a mark of the user's table: at the end it tells a restored table from
  // one reset to its defaults.
  WinTrans::TableTypes()[5].Coche = 1;
  const std::vector<WinTrans::TTypeCours> propre = WinTrans::TableTypes();
  // Must come before the table is filled from the service, which overwrites the same global table.
  WinTrans::SauverTableTypes();
  std::vector<std::uint32_t> dedoublements;
  WinTrans::RemplirTableTypesDeService(service, dedoublements);
  std::int64_t cours = 0, temps = 0;
  WinTrans::CalculerTotaux(cours, temps, dedoublements);
  std::int64_t p = 0, q = 0, r = 0;
  WinTrans::MontantsService(service, p, q, r);
  EXPECT_EQ(p, 2 * parHeure);
  EXPECT_EQ(q, 6 * parHeure);
  // The types read from the service add up to a total that fits its own amounts, so the split read
  // back is a valid one.
  EXPECT_TRUE(WinTrans::TotalConformeAuService(temps, p, q, r)) << temps;
  EXPECT_FALSE(dedoublements.empty());
  // Now one fortnightly course of an hour more, written back.
  for (WinTrans::TTypeCours& t : WinTrans::TableTypes())
    if (!t.Coche && t.Genre == WinTrans::Quinzaine && t.Duree == static_cast<std::uint32_t>(parHeure)) {
      // Ticks one fortnightly type of one hour and stops, so that the count of fortnightly courses
      // written back can be checked exactly.
      t.Coche = 1;
      break;
    }
  const std::vector<std::uint32_t> faits = WinTrans::AppliquerAuService(service, dedoublements, false);
  EXPECT_EQ(faits, std::vector<std::uint32_t>{service});
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnelDuService(service));
  // Copied out of the buffer, so that the loop below works on a fixed record.
  const TCoursPrevisionnel k = *CP::Unite().Tampon();
  std::uint32_t quinzaines = 0, dedouble = 0, total = 0;
  // The pieces fill the start of fixed arrays: the first count of 0 ends them, and the array size
  // bounds the walk when they are full.
  for (std::size_t i = 0; i < NombrePiecesCoursPrevisionnel && k.TableNombreCours[i] != 0; ++i) {
    total += k.TableNombreCours[i];
    if (k.TablePeriodeCours[i] == CP::UneSemaineSurDeux) quinzaines += k.TableNombreCours[i];
    if (k.TableGenreDureeCours[i] == 1) dedouble += k.TableNombreCours[i];
  }
  // Exactly one, the type ticked above. The two other counts are lower bounds, since the split of
  // the rest is left open.
  EXPECT_EQ(quinzaines, 1u);
  EXPECT_GE(dedouble, 1u);
  EXPECT_GE(total, 3u);
  WinTrans::RestaurerTableTypes();
  EXPECT_EQ(WinTrans::TableTypes(), propre);
}

}  // namespace
}  // namespace zem::tests
