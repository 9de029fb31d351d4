// The tables of the parent-teacher meetings: sessions and their classes,
// meetings (wishes, priority, places), unavailable minutes and the parents
// of a meeting; their file records, what a deletion of a session, teacher,
// class, student, subject or parent leaves, and a base with meetings saved
// and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/SallesDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinFusionBases.h"
#include "store/WinFusion.h"
#include "store/NetBases.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RSR = WinSessionRencontre;
namespace RRC = WinRelationClasseSessionRencontre;
namespace RRE = WinRencontre;
namespace RRR = WinRelationRencontreResponsable;
namespace RDR = WinDisponibiliteRencontre;

// Runs the parent-teacher meeting tables against a small school rebuilt for each fixture test,
// from single field changes up to deletions, merges, and saving and reading back. Nearly every
// step works through a current record: a Creer or AllerA call selects it, and the calls ending in
// Courante then read or change it, so the order of calls matters. The numbers kept by the fixture
// name the same records for the whole test. Many tests end with TablesIncorrectes, which must be
// empty, to show that the tables still agree with each other. Tests that loop over cases rebuild
// the school by calling TearDown and SetUp themselves.
TDateTime Jour(int a, int m, int j) { return EncodeDate(a, m, j); }

// A small school with one evening of meetings: teachers Curie and Perrin,
// class 6A with students Eve (two parents) and Paul (one parent), subject
// physics; Curie meets Eve's parents and Paul's parent, Perrin meets Eve's
// parents.
class TablesRencontres : public ::testing::Test {
 protected:
  // Each number is read straight after its creation, while the new record is still the current
  // one. Some tests call this again by hand for each of their cases, so everything it fills must
  // either be overwritten here or, like profs_, which is appended to, be cleared by the caller
  // first.
  void SetUp() override {
    bases_.Nouvelle();
    for (const char* nom : {"Curie", "Perrin"}) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
      profs_.push_back(WinProfesseur::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("PH", "Physique"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    eve_ = EleveDeTest("Curie", "Eve");
    paul_ = EleveDeTest("Langevin", "Paul");
    // One product covers both students: it is zero as soon as either number is 0.
    ASSERT_NE(eve_ * paul_, 0u);
    for (const std::uint32_t e : {eve_, paul_})
      ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe_, e, 2));
    ASSERT_TRUE(WinResponsable::CreerResponsable("Curie", "Marie", "", 4));
    marie_ = WinResponsable::Unite().NumeroCourant();
    ASSERT_TRUE(WinResponsable::CreerResponsable("Curie", "Pierre", "", 2));
    pierre_ = WinResponsable::Unite().NumeroCourant();
    ASSERT_TRUE(WinResponsable::CreerResponsable("Langevin", "Jeanne", "", 4));
    jeanne_ = WinResponsable::Unite().NumeroCourant();
    // The creation makes Eve's row of parents current and the next two calls write into that row,
    // so both of her parents must be set before Paul's row is created. Marie is her first parent
    // and Pierre her second, a rank that later tests rely on.
    ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(eve_));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(marie_));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(pierre_));
    ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(paul_));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(jeanne_));

    // Times are minutes since midnight: the evening starts at 1020 (17h00), lasts 120 minutes and
    // gives its meetings a length of 10. The second session starts at 1080, lasts 60 and gives 5.
    ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée 6e", 17 * 60, 120, Jour(2025, 11, 20), 10,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    soiree_ = RSR::Unite().NumeroCourant();
    ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée 5e", 18 * 60, 60, Jour(2025, 12, 4), 5,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    autre_ = RSR::Unite().NumeroCourant();
    ASSERT_TRUE(RRC::CreerRelationClasseSessionRencontre(classe_, soiree_));
    // These four meetings carry 2 + 1 + 2 + 1 = 6 links to parents, three meetings and five links
    // of them in soiree_. The counts expected after deletions and after reading a file back all
    // start from these figures.
    curieEve_ = Rencontre(soiree_, eve_, profs_[0], {marie_, pierre_});
    curiePaul_ = Rencontre(soiree_, paul_, profs_[0], {jeanne_});
    perrinEve_ = Rencontre(soiree_, eve_, profs_[1], {marie_, pierre_});
    autreRencontre_ = Rencontre(autre_, paul_, profs_[1], {jeanne_});
    // Four records with distinct session, kind and element: the evening itself closed at 17h30,
    // Curie at 17h00, Marie at 18h00, and Perrin at 18h00 in the other session. Three belong to
    // soiree_ and one to autre_.
    RDR::CreerDisponibiliteRencontre(soiree_, soiree_, GenreSession, Minutes({17 * 60 + 30}));
    RDR::CreerDisponibiliteRencontre(soiree_, profs_[0], GenreProfesseur, Minutes({17 * 60}));
    RDR::CreerDisponibiliteRencontre(soiree_, marie_, GenreResponsable, Minutes({18 * 60}));
    RDR::CreerDisponibiliteRencontre(autre_, profs_[1], GenreProfesseur, Minutes({18 * 60}));
    ASSERT_EQ(RDR::NombreDeDisponibilitesRencontre(), 4u);
    const std::uint32_t salle = NouvelleSalle("B12");
    ASSERT_TRUE(
        WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(profs_[0], soiree_, salle));
    ASSERT_TRUE(
        WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(profs_[1], autre_, salle));
  }
  // Also called by hand between the cases of a loop, so a command left behind is reported under
  // the case that left it.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Creates a meeting with its subject and its parents and returns its number. The number is read
  // before anything else can change the current meeting, and the subject goes to that same
  // meeting. EXPECT is used since the ASSERT macros need a function returning void.
  std::uint32_t Rencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t prof,
                          const std::vector<std::uint32_t>& parents) {
    EXPECT_TRUE(RRE::CreerRencontre(session, eleve, prof));
    const std::uint32_t r = RRE::Unite().NumeroCourant();
    EXPECT_TRUE(RRE::ModifierPointeurMatiereRencontreCourante(matiere_));
    for (const std::uint32_t p : parents) EXPECT_TRUE(RRR::CreerRelationRencontreResponsable(r, p));
    return r;
  }
  // Starts from a zeroed set, so the minutes passed in are the ones marked.
  static TMinutesJour Minutes(const std::vector<std::int32_t>& minutes) {
    TMinutesJour m{};
    for (const std::int32_t x : minutes) RDR::AjouterMinute(m, x);
    return m;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Members are destroyed in reverse order, so the folder, declared first, outlives the bases that
  // are saved into it and loaded from it.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> profs_;
  std::uint32_t classe_ = 0, matiere_ = 0, eve_ = 0, paul_ = 0;
  std::uint32_t marie_ = 0, pierre_ = 0, jeanne_ = 0;
  std::uint32_t soiree_ = 0, autre_ = 0;
  std::uint32_t curieEve_ = 0, curiePaul_ = 0, perrinEve_ = 0, autreRencontre_ = 0;
};

// The refused second session differs from the first in day and length, and its name differs in
// case: "soirée 6E" against "Soirée 6e". So names are compared without regard to case, and the
// name alone is enough for a refusal.
TEST_F(TablesRencontres, AMeetingTakesTheStudentsClassAndTheSessionsLength) {
  const TRencontre r = Article(RRE::Unite(), curieEve_);
  EXPECT_EQ(r.PointeurClasse, classe_);
  EXPECT_EQ(r.Duree, 10);
  EXPECT_EQ(r.Place, RRE::PasDePlace);
  EXPECT_EQ(r.Etat, NonPlace);
  EXPECT_TRUE(r.EstIndispensable);
  EXPECT_FALSE(r.CreationManuelle);
  // Refused: the default teacher, a student or session that is no record.
  EXPECT_FALSE(RRE::CreerRencontre(soiree_, eve_, WinProfesseur::NumeroProfesseurParDefaut()));
  EXPECT_FALSE(RRE::CreerRencontre(soiree_, 999, profs_[0]));
  EXPECT_FALSE(RRE::CreerRencontre(999, eve_, profs_[0]));
  EXPECT_EQ(RRE::NombreDeRencontresDeLaSession(soiree_), 3u);
  EXPECT_EQ(RRR::NombreDeResponsablesDeLaRencontre(curieEve_), 2u);
  // A second session of the same name, a second link of a meeting to a
  // parent, the default class in a session: refused.
  EXPECT_FALSE(RSR::CreerSessionRencontre("soirée 6E", 1020, 60, Jour(2025, 11, 21), 5,
                                          WinPeriode::NumeroPeriodeAnneeComplete()));
  EXPECT_FALSE(RRR::CreerRelationRencontreResponsable(curieEve_, marie_));
  EXPECT_FALSE(
      RRC::CreerRelationClasseSessionRencontre(WinClasse::NumeroClasseParDefaut(), soiree_));
  // 17h00 to 19h00, minutes 1020 to 1140, makes 2 hours.
  EXPECT_EQ(RSR::NombreDHeuresSessionRencontre(soiree_), 2);
}

// Needs no base, as both functions work from the two wishes alone. Mind the order of arguments:
// the priority call passes the teacher's wish first, the other call passes the student's first.
TEST(PrioritesRencontres, TheWishesGiveThePriorityAndWhetherTheMeetingIsHeld) {
  struct Cas {
    std::uint8_t Professeur, Eleve, Priorite;
    bool NonRequise;
  };
  // The order of the wishes counts: Souhaitee from the teacher with Facultative from the student
  // gives 6, the reverse gives 7. Priority 7 is shared by a meeting that is held and by those that
  // need not be, so the priority alone does not tell whether a meeting takes place.
  const Cas cas[] = {
      {Indispensable, Indispensable, 0, false}, {Indispensable, Souhaitee, 1, false},
      {Souhaitee, Indispensable, 2, false},     {Indispensable, Facultative, 3, false},
      {Facultative, Indispensable, 4, false},   {Souhaitee, Souhaitee, 5, false},
      {Souhaitee, Facultative, 6, false},       {Facultative, Souhaitee, 7, false},
      {Facultative, Facultative, 7, true},      {PasDeRencontre, Indispensable, 7, true},
      {Indispensable, PasDeRencontre, 7, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(RRE::PrioriteRencontre(c.Professeur, c.Eleve), c.Priorite)
        << int(c.Professeur) << "," << int(c.Eleve);
    EXPECT_EQ(RRE::RencontreNonRequise(c.Eleve, c.Professeur), c.NonRequise)
        << int(c.Professeur) << "," << int(c.Eleve);
  }
  EXPECT_EQ(RRE::CouleurVoeu(Souhaitee), 0x5DB9F7u);
  EXPECT_EQ(RRE::CouleurVoeu(9), 0x1FFFFFFFu);
}

TEST_F(TablesRencontres, AWishOfNoMeetingUnplacesItAndTheMeetingComesBackWhenWished) {
  ASSERT_TRUE(RRE::AllerALaRencontre(curieEve_));
  ASSERT_TRUE(RRE::ModifierPlaceRencontreCourante(17 * 60 + 10));
  ASSERT_TRUE(RRE::ModifierEtatRencontreCourante(Pose));
  CommandesDesModifications commandes;
  // The teacher's refusal is enough, whatever the student wishes: the meeting stops being needed,
  // loses its state and place together, and can then no longer be extracted.
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(PasDeRencontre));
  EXPECT_FALSE(RRE::EstIndispensableRencontreCourante());
  EXPECT_EQ(RRE::EtatRencontreCourante(), NonPlace);
  EXPECT_EQ(RRE::PlaceRencontreCourante(), RRE::PasDePlace);
  EXPECT_FALSE(RRE::ModifierEstExtraiteRencontreCourante(true));
  // Two optional wishes still leave the meeting not needed. Raising the student's to Souhaitee
  // brings it back, as in the pair Facultative, Souhaitee of the priority table, but the place it
  // had at 17h10 is not given back.
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(Facultative));
  ASSERT_TRUE(RRE::ModifierVoeuEleveRencontreCourante(Facultative));
  EXPECT_FALSE(RRE::EstIndispensableRencontreCourante());
  ASSERT_TRUE(RRE::ModifierVoeuEleveRencontreCourante(Souhaitee));
  EXPECT_TRUE(RRE::EstIndispensableRencontreCourante());
  EXPECT_EQ(RRE::EtatRencontreCourante(), NonPlace);
  // The wish, the flag that follows it, the state and place given up.
  const std::vector<std::uint32_t> codes = commandes.Prendre();
  for (const std::uint32_t code : {0x802C0212u, 0x802C0216u, 0x802C020Eu, 0x802C0206u})
    EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << std::hex << code;
  // Lengths: 3 to 30; a placed meeting crosses no clock hour.
  EXPECT_FALSE(RRE::ModifierDureeRencontreCourante(2));
  EXPECT_FALSE(RRE::ModifierDureeRencontreCourante(31));
  EXPECT_TRUE(RRE::ModifierDureeRencontreCourante(30));
  // The place is set while the meeting is still unplaced and 30 minutes long, then the length is
  // cut to 10 before the state becomes Impose. From 17h50, 10 minutes end exactly at 18h00, which
  // is accepted; 11 would end at 18h01 and are refused.
  ASSERT_TRUE(RRE::ModifierPlaceRencontreCourante(17 * 60 + 50));
  ASSERT_TRUE(RRE::ModifierDureeRencontreCourante(10));
  ASSERT_TRUE(RRE::ModifierEtatRencontreCourante(Impose));
  EXPECT_FALSE(RRE::ModifierDureeRencontreCourante(11));
}

TEST_F(TablesRencontres, ThePlaceChecksUnplaceAMeetingThatCrossesAnHour) {
  struct Cas {
    std::uint8_t Etat;
    std::int32_t Place, Duree;
    bool Correcte;
    std::uint8_t EtatCorrige;
    std::int32_t PlaceCorrigee;
  };
  // In minutes, 1070 + 10 = 1080 ends on 18h00 and is correct, while 1075 + 10 = 1085 runs past
  // it. 1440, one more than the last minute of a day, means no place. State and place must agree
  // both ways: a placed state without a place falls back to NonPlace, and an unplaced one with a
  // place loses the place. EnEchec keeps its state and loses only the place.
  const Cas cas[] = {
      {Pose, 17 * 60 + 50, 10, true, Pose, 17 * 60 + 50},
      {Pose, 17 * 60 + 55, 10, false, NonPlace, 1440},
      {Impose, 1440, 5, false, NonPlace, 1440},
      {NonPlace, 1440, 5, true, NonPlace, 1440},
      {NonPlace, 17 * 60, 5, false, NonPlace, 1440},
      {EnEchec, 17 * 60, 5, false, EnEchec, 1440},
  };
  reponses_.ReponseParDefaut(mrOk);
  for (const Cas& c : cas) {
    ASSERT_TRUE(RRE::AllerALaRencontre(curiePaul_));
    // The fields are written straight into the buffer, because the functions that change a meeting
    // refuse some of these combinations, such as a length that takes a placed meeting over the
    // hour. The result is then read back from the table instead of from this buffer.
    TRencontre& r = *RRE::Unite().Tampon();
    r.Etat = c.Etat;
    r.Place = c.Place;
    r.Duree = c.Duree;
    ASSERT_TRUE(Xi::Modifier(RRE::Unite().Handle()));
    EXPECT_EQ(RRE::VerifierRencontreCourante(true, false), c.Correcte) << c.Place;
    const TRencontre apres = Article(RRE::Unite(), curiePaul_);
    EXPECT_EQ(apres.Etat, c.EtatCorrige) << c.Place;
    EXPECT_EQ(apres.Place, c.PlaceCorrigee) << c.Place;
  }
}

TEST_F(TablesRencontres, DeletingASessionTakesEverythingOfItAndNothingOfAnother) {
  // The evening goes with its three meetings, five links to parents, class link, three records of
  // unavailable minutes and Curie's room. What is counted below belongs to autre_, which had no
  // class linked and so leaves 0 there.
  ASSERT_TRUE(RSR::SupprimerSessionRencontre(soiree_, false));
  EXPECT_EQ(RRE::NombreDeRencontres(), 1u);
  EXPECT_TRUE(RRE::ExisteRencontre(autreRencontre_));
  EXPECT_EQ(RRR::NombreDeRelationsRencontreResponsable(), 1u);
  EXPECT_EQ(RRC::NombreDeRelationsClasseSessionRencontre(), 0u);
  EXPECT_EQ(RDR::NombreDeDisponibilitesRencontre(), 1u);
  EXPECT_EQ(WinRelationSessionRencontreProfSalle::NombreDeRelationsSessionRencontreProfSalle(), 1u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Deleting each resource a meeting names leaves every check passing.
TEST_F(TablesRencontres, DeletingAResourceOfTheMeetingsLeavesEveryCheckPassing) {
  // Rencontres and Liens are what must remain after the deletion, out of 4 meetings and 6 links.
  struct Cas {
    const char* Nom;
    std::function<bool()> Supprimer;
    std::uint32_t Rencontres, Liens;
  };
  // Curie takes two meetings with 2 + 1 links, leaving 2 and 3; Pierre takes only his two links, 6
  // - 2 = 4. The lambdas capture by reference because the school is rebuilt before each one runs,
  // and they must read the numbers of the new records.
  const std::vector<Cas> cas = {
      {"teacher Curie", [&] { return WinProfesseur::SupprimerProfesseur(profs_[0], false); }, 2, 3},
      {"class 6A", [&] { return WinClasse::SupprimerClasse(classe_, false); }, 0, 0},
      {"student Eve", [&] { return WinEleve::SupprimerEleve(eve_, false); }, 2, 2},
      // Its meetings take the default subject.
      {"subject", [&] { return WinMatiere::SupprimerMatiere(matiere_, false); }, 4, 6},
      // Pierre leaves Eve's two meetings; Jeanne was the only parent of
      // Paul's two.
      {"parent Pierre", [&] { return WinResponsable::SupprimerResponsable(pierre_, false); }, 4, 4},
      {"parent Jeanne", [&] { return WinResponsable::SupprimerResponsable(jeanne_, false); }, 2, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Rebuilds the school so that each deletion starts from the full set. profs_ must be emptied
    // first: SetUp appends to it, and profs_[0] would otherwise still be the number from the case
    // before.
    TearDown();
    bases_.Liberer(0);
    profs_.clear();
    SetUp();
    ASSERT_TRUE(c.Supprimer());
    EXPECT_EQ(RRE::NombreDeRencontres(), c.Rencontres);
    EXPECT_EQ(RRR::NombreDeRelationsRencontreResponsable(), c.Liens);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // Read in the school of the last case, where Jeanne was deleted: Eve's meeting with Curie has
  // kept its subject.
  EXPECT_EQ(RRE::PointeurMatiereRencontre(curieEve_), matiere_);
}

// Each call is given a mask of the uses to look for and returns those that were found, so a result
// equal to the mask means that all of them apply.
TEST_F(TablesRencontres, TheUsesOfATeacherClassSubjectAndParentCountTheMeetings) {
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(profs_[0]));
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant((1u << 21) | (1u << 22)),
            (1u << 21) | (1u << 22));
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe_));
  EXPECT_EQ(WinClasse::UtilisationsClasseCourante((1u << 10) | (1u << 17)),
            (1u << 10) | (1u << 17));
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(matiere_));
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(1u << 14), 1u << 14);
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(marie_));
  EXPECT_EQ(WinResponsable::UtilisationsResponsableCourant(0x6), 0x6u);
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(jeanne_));
  // Both mothers have meetings, but Marie also has unavailable minutes in the fixture and Jeanne
  // has none; only Marie gets the 0x2 bit back.
  EXPECT_EQ(WinResponsable::UtilisationsResponsableCourant(0x6), 0x4u);
}

TEST_F(TablesRencontres, UnavailableMinutes) {
  // A second record of the same session, kind and element is refused.
  EXPECT_FALSE(RDR::CreerDisponibiliteRencontre(soiree_, profs_[0], GenreProfesseur, Minutes({1})));
  // The answer tells the reasons apart: 0x20000000 for a minute closed for the person, 0x40000000
  // for one closed for the whole session. Curie gets the first at 17h00 and the second at 17h30,
  // though her own record does not hold 17h30.
  EXPECT_EQ(RDR::RaisonsIndisponibiliteALaMinute(GenreProfesseur, profs_[0], 0, soiree_, 17 * 60),
            0x20000000u);
  EXPECT_EQ(
      RDR::RaisonsIndisponibiliteALaMinute(GenreProfesseur, profs_[0], 0, soiree_, 17 * 60 + 30),
      0x40000000u);
  EXPECT_EQ(RDR::RaisonsIndisponibiliteALaMinute(GenreSession, soiree_, 0, soiree_, 17 * 60 + 30),
            0x40000000u);
  // Pierre is free at 18h00, but Marie, passed as the second person, is not, and her closed minute
  // counts for the pair.
  EXPECT_EQ(
      RDR::RaisonsIndisponibiliteALaMinute(GenreResponsable, pierre_, marie_, soiree_, 18 * 60),
      0x20000000u);
  // Curie's own 17h00 and the session's 17h30 are counted together.
  EXPECT_EQ(RDR::NombreDeMinutesIndisponiblesDansLaSession(GenreProfesseur, profs_[0], soiree_),
            2u);
  // The session moved from 17h00 to 18h00: its own closed minute moves, the
  // teacher's stays.
  RDR::DecalerIndisponibilitesDeLaSession(soiree_, 18 * 60);
  // The shift is the distance between the two starts, 1080 - 1020 = 60 minutes, which takes the
  // closed minute from 17h30 to 18h30.
  EXPECT_EQ(RDR::RaisonsIndisponibiliteALaMinute(GenreSession, soiree_, 0, soiree_, 18 * 60 + 30),
            0x40000000u);
  EXPECT_EQ(RDR::RaisonsIndisponibiliteALaMinute(GenreProfesseur, profs_[0], 0, soiree_, 17 * 60),
            0x20000000u);
  // Shortened to 45 minutes: Marie's 18h00 goes, her record stays empty.
  RDR::RestreindreDisponibilitesAuxHeuresDeSession(soiree_, 45);
  // The range is still counted from 17h00: 1020 + 45 = 1065, so 18h00 (1080) falls outside it
  // while Curie's 17h00 stays inside.
  ASSERT_TRUE(RDR::AllerALaDisponibiliteRencontre(soiree_, GenreResponsable, marie_));
  EXPECT_TRUE(RDR::AucuneMinuteIndisponible(RDR::Unite().Tampon()->MinutesIndisponibles));
  // The teacher's last minute removed: the record goes.
  ASSERT_TRUE(RDR::AllerALaDisponibiliteRencontre(soiree_, GenreProfesseur, profs_[0]));
  // Emptying a record this way deletes it, unlike the restriction above, which leaves an empty
  // one. Code that looks for a record must therefore handle both a missing record and one without
  // any minute.
  ASSERT_TRUE(RDR::RetirerMinuteIndisponible(17 * 60));
  EXPECT_FALSE(RDR::AllerALaDisponibiliteRencontre(soiree_, GenreProfesseur, profs_[0]));
}

// A parent taken from a student who shares it with another child: the
// student's meetings lose it (a meeting of which it was the only parent
// goes), the other child's keep it.
TEST_F(TablesRencontres, AParentTakenFromAStudentLeavesItsMeetings) {
  // Makes Pierre a parent of both children, with a link in Paul's meeting, so that what is taken
  // from Eve can be told from what must stay with Paul.
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(paul_));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(pierre_));
  ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(curiePaul_, pierre_));
  // Perrin already meets Eve in this session, and a second meeting of the same three is accepted.
  // It gets Pierre as its only parent, which makes it the one that must disappear.
  ASSERT_TRUE(RRE::CreerRencontre(soiree_, eve_, profs_[1]));
  const std::uint32_t seule = RRE::Unite().NumeroCourant();
  ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(seule, pierre_));
  ASSERT_TRUE(WinEleve::AllerAuEleve(eve_));
  // Works on the current student, so Eve has to be selected just before. The 2 is the parent's
  // rank: Pierre was set as her second parent.
  WinResponsable::RetirerDeLEleveCourant(2);
  EXPECT_FALSE(RRE::ExisteRencontre(seule));
  EXPECT_FALSE(RRR::ExisteLien(curieEve_, pierre_));
  EXPECT_TRUE(RRR::ExisteLien(curieEve_, marie_));
  EXPECT_TRUE(RRR::ExisteLien(curiePaul_, pierre_));
  // Only the ties to Eve are cut; the parent's own record remains.
  EXPECT_TRUE(WinResponsable::ExisteResponsable(pierre_));
}

// The parents linked to a student's coming meetings are his own: a parent
// too many taken off, a wrong one replaced (the meeting unplaced where the
// right one is not free), a student without parents losing his meetings;
// past sessions untouched; without corrections only said.
TEST_F(TablesRencontres, TheParentsOfAStudentsMeetingsAreHisOwn) {
  // Swaps one parent for another on an existing link, to build a meeting whose parents are not
  // those of the student.
  const auto remplacer = [](std::uint32_t r, std::uint32_t ancien, std::uint32_t nouveau) {
    ASSERT_TRUE(RRR::AllerALaRelationRencontreResponsable(r, ancien));
    ASSERT_TRUE(RRR::ModifierResponsableRelationRencontreResponsableCourante(nouveau));
  };
  const auto retirer = [](std::uint32_t r, std::uint32_t p) {
    ASSERT_TRUE(RRR::AllerALaRelationRencontreResponsable(r, p));
    ASSERT_TRUE(RRR::SupprimerRelationRencontreResponsableCourante(false));
  };
  // Returns the parents of a meeting in ascending order, so the order of the traversal does not
  // matter. A missing meeting gives 999 and not an empty list, which would mean a meeting without
  // parents. The callback returns false to go on to the next parent.
  const auto parents = [](std::uint32_t r) {
    std::vector<std::uint32_t> v;
    if (!RRE::ExisteRencontre(r)) return std::vector<std::uint32_t>{999};
    RRR::ParcourirResponsablesDeLaRencontre(r, [&] {
      v.push_back(WinResponsable::Unite().NumeroCourant());
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  };
  using V = std::vector<std::uint32_t>;
  const V gone{999};
  // Abimer damages a freshly built school, and the four lists give the parents expected afterwards
  // for each meeting of the fixture. Unless a case says otherwise, Perrin's meeting with Eve is
  // expected to be unplaced.
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    bool Corriger;
    std::function<void()> Abimer;
    const char* Message;  // the first message, empty for none
    V CurieEve, PerrinEve, CuriePaul, Autre;
    bool PerrinEvePlacee = false;
  };
  // The sessions are on 20 November and 4 December: on the 1st both are still to come, on the 25th
  // the first is past and the second is not.
  const TDateTime avant = Jour(2025, 11, 1), entre = Jour(2025, 11, 25);
  std::uint32_t zoe = 0, rencontreZoe = 0;
  // The expected lists copy the numbers when this table is built, whereas the lambdas read them
  // later by reference. The lists hold for every case because each rebuilt school gives its
  // records the same numbers. They are written in ascending order, Marie, Pierre, Jeanne, to match
  // the sorted result.
  const std::vector<Cas> cas = {
      {"nothing wrong", avant, true, [] {}, "", {marie_, pierre_}, {marie_, pierre_}, {jeanne_},
       {jeanne_}},
      {"a parent too many for a student with one", avant, true,
       [&] { ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(curiePaul_, marie_)); },
       "Les rencontres de l'élève ont un responsable de trop dans la session",
       {marie_, pierre_}, {marie_, pierre_}, {jeanne_}, {jeanne_}},
      {"only said without corrections", avant, false,
       [&] { ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(curiePaul_, marie_)); },
       "Les rencontres de l'élève ont un responsable de trop dans la session",
       {marie_, pierre_}, {marie_, pierre_}, {marie_, jeanne_}, {jeanne_}},
      {"a third parent", avant, true,
       [&] { ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(curieEve_, jeanne_)); },
       "Les rencontres de l'élève ont un responsable de trop dans la session",
       {marie_, pierre_}, {marie_, pierre_}, {jeanne_}, {jeanne_}},
      {"a wrong parent alone", avant, true,
       [&] {
         // Leaves Jeanne as the only parent in both of Eve's meetings. The correction puts Marie
         // in her place and does not add Pierre: it repairs the wrong parent, not the number of
         // parents.
         for (const std::uint32_t r : {curieEve_, perrinEve_}) {
           retirer(r, pierre_);
           remplacer(r, marie_, jeanne_);
         }
       },
       "Les rencontres de l'élève ont un mauvais responsable dans la session", {marie_},
       {marie_}, {jeanne_}, {jeanne_}},
      {"a wrong second parent, not free at the meeting's place", avant, true,
       [&] {
         // The meeting is placed while Jeanne still stands in for Pierre, so his closed minute is
         // no obstacle yet. It covers 17h40 to 17h50 and he is not free at 17h45; when the
         // correction brings him back, the meeting loses its place.
         for (const std::uint32_t r : {curieEve_, perrinEve_}) remplacer(r, pierre_, jeanne_);
         RDR::CreerDisponibiliteRencontre(soiree_, pierre_, GenreResponsable,
                                          Minutes({17 * 60 + 45}));
         ASSERT_TRUE(RRE::AllerALaRencontre(perrinEve_));
         ASSERT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60 + 40, true));
       },
       "Les rencontres de l'élève ont un mauvais 2ieme responsable dans la session",
       {marie_, pierre_}, {marie_, pierre_}, {jeanne_}, {jeanne_}},
      {"the wrong second parent free: the meeting keeps its place", avant, true,
       [&] {
         // The same swap without a closed minute for Pierre, so the corrected meeting can stay at
         // 17h40.
         for (const std::uint32_t r : {curieEve_, perrinEve_}) remplacer(r, pierre_, jeanne_);
         ASSERT_TRUE(RRE::AllerALaRencontre(perrinEve_));
         ASSERT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60 + 40, true));
       },
       "Les rencontres de l'élève ont un mauvais 2ieme responsable dans la session",
       {marie_, pierre_}, {marie_, pierre_}, {jeanne_}, {jeanne_}, true},
      {"a student without parents", avant, true,
       [&] {
         // Zoe is in the class but has no row of parents, and her meeting has no link. The meeting
         // is removed without a message, so the case is recognised by zoe being set and not by its
         // text.
         zoe = EleveDeTest("Zola", "Zoe");
         ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe_, zoe, 2));
         ASSERT_TRUE(RRE::CreerRencontre(soiree_, zoe, profs_[0]));
         rencontreZoe = RRE::Unite().NumeroCourant();
       },
       "", {marie_, pierre_}, {marie_, pierre_}, {jeanne_}, {jeanne_}},
      {"a past session untouched, a coming one corrected", entre, true,
       [&] {
         // The same extra parent is added on each side of the date. Marie stays in the meeting of
         // 20 November and is taken off the one of 4 December.
         ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(curiePaul_, marie_));
         ASSERT_TRUE(RRR::CreerRelationRencontreResponsable(autreRencontre_, marie_));
       },
       "Les rencontres de l'élève ont un responsable de trop dans la session",
       {marie_, pierre_}, {marie_, pierre_}, {marie_, jeanne_}, {jeanne_}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    bases_.Liberer(0);
    profs_.clear();
    SetUp();
    // The date is fixed for this case only, and after the school is built, since the check
    // compares the sessions with today.
    HorlogeFixe horloge(c.Aujourdhui);
    zoe = rencontreZoe = 0;
    c.Abimer();
    // Zoe's case has an empty message but is still damaged, hence the second condition.
    const bool abime = std::string(c.Message) != "" || zoe != 0;
    reponses_.ReponseParDefaut(mrOk);
    // Messages pile up over all the cases, so the count taken here separates those raised by this
    // check from the earlier ones.
    const std::size_t avantMessages = reponses_.Messages().size();
    // The check returns false when it found something wrong, even if it has just put it right.
    EXPECT_EQ(RRR::Unite().VerifierTable(c.Corriger, true), !abime);
    const std::vector<MessageRecu> recus(reponses_.Messages().begin() + avantMessages,
                                         reponses_.Messages().end());
    if (*c.Message == 0) {
      EXPECT_TRUE(recus.empty()) << recus.front().Texte;
    } else {
      ASSERT_FALSE(recus.empty());
      // A search with rfind from position 0 finds the text only at the very start, so this tests a
      // prefix.
      EXPECT_EQ(recus.front().Texte.rfind(c.Message, 0), 0u) << recus.front().Texte;
      // The student and the session named after the text.
      EXPECT_NE(recus.front().Texte.find(", "), std::string::npos);
      for (const MessageRecu& m : recus)
        EXPECT_EQ(m.Texte.find("Correction impossible"), std::string::npos) << m.Texte;
    }
    EXPECT_EQ(parents(curieEve_), c.CurieEve);
    EXPECT_EQ(parents(perrinEve_), c.PerrinEve);
    EXPECT_EQ(parents(curiePaul_), c.CuriePaul);
    EXPECT_EQ(parents(autreRencontre_), c.Autre);
    EXPECT_EQ(RRE::EstPlacee(RRE::EtatRencontre(perrinEve_)), c.PerrinEvePlacee);
    if (rencontreZoe != 0) {
      EXPECT_FALSE(RRE::ExisteRencontre(rencontreZoe));
    }
    // Corrected, the base passes its check.
    if (c.Corriger) {
      // Without corrections the extra parent is still there, so this is asked only of the
      // corrected cases.
      EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    }
  }
}

// The meetings' extraction kept with the user's settings: read back, an
// entry naming no meeting is passed over, a meeting that need not be held
// stays out, and a set cut short extracts every meeting to be held.
TEST_F(TablesRencontres, TheMeetingsExtractionIsKeptWithTheUsersSettings) {
  // Paul's meeting is taken out before the settings are written, so the saved set holds one
  // meeting marked as not extracted.
  ASSERT_TRUE(RRE::AllerALaRencontre(curiePaul_));
  ASSERT_TRUE(RRE::ModifierEstExtraiteRencontreCourante(false));
  std::ostringstream sortie;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireElementsExtraits(sortie, RRE::NomTable));
  // 8 bytes for the count and 12 for each of the four meetings, 56 in all. The shortened set
  // further down is cut by these same sizes.
  const std::string octets = sortie.str();
  // Each block (the count, then one per meeting) with its length before it.
  ASSERT_EQ(octets.size(), 8u + 12u * 4u);
  // The base changes between writing and reading: one meeting no longer needs to be held, another
  // is deleted and leaves an entry that names nothing. With Paul's meeting saved as left out, only
  // curieEve_ is extracted again.
  ASSERT_TRUE(RRE::AllerALaRencontre(perrinEve_));
  ASSERT_TRUE(RRE::ModifierVoeuEleveRencontreCourante(PasDeRencontre));
  ASSERT_TRUE(RRE::SupprimerRencontre(autreRencontre_, false));
  const auto extraites = [&] {
    std::vector<std::uint32_t> n;
    for (const std::uint32_t r : {curieEve_, curiePaul_, perrinEve_})
      if (RRE::EstExtraiteRencontre(r)) n.push_back(r);
    return n;
  };
  std::istringstream entree(octets);
  ASSERT_TRUE(WinParametreUtilisateur::LireElementsExtraits(entree, RRE::NomTable));
  EXPECT_EQ(extraites(), std::vector<std::uint32_t>{curieEve_});
  // Keeps the count, one whole entry and 5 bytes of the second. The reading fails and does not
  // stay halfway: Paul's meeting comes back too, and perrinEve_ stays out because of the wish set
  // above.
  std::istringstream coupee(octets.substr(0, 8 + 12 + 5));
  EXPECT_FALSE(WinParametreUtilisateur::LireElementsExtraits(coupee, RRE::NomTable));
  EXPECT_EQ(extraites(), (std::vector<std::uint32_t>{curieEve_, curiePaul_}));
}

// A merged session whose name the base holds is not copied and stands for
// nothing: the classes linked to it in the other base are left out.
TEST_F(TablesRencontres, AMergedSessionOfANameInUseBringsNothing) {
  // Until BaseCourante is set back to 0, the records below go to base 1. Class 5B is linked to
  // both of its sessions, one with a name that base 0 already has and one with a new name.
  bases_.Nouvelle(1);
  for (const char* nom : {"5B", "6A"}) ASSERT_TRUE(WinClasse::CreerClasse(nom));
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("5B"));
  const std::uint32_t c5B = WinClasse::Unite().NumeroCourant();
  for (const char* nom : {"Soirée 6e", "Soirée 3e"}) {
    ASSERT_TRUE(RSR::CreerSessionRencontre(nom, 17 * 60, 60, Jour(2025, 11, 27), 5,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    ASSERT_TRUE(RRC::CreerRelationClasseSessionRencontre(c5B, RSR::Unite().NumeroCourant()));
  }
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // Two sessions of its own and the new "Soirée 3e". The evening of the shared name keeps its 120
  // minutes and does not take the 60 of the other base.
  EXPECT_EQ(RSR::NombreDeSessionsRencontre(), 3u);
  ASSERT_TRUE(RSR::AllerALaSessionRencontreDeLibelle("Soirée 6e"));
  EXPECT_EQ(RSR::DureeSessionRencontreCourante(), 120);
  std::vector<std::string> liens;
  RRC::Unite().Parcourir(0, [&] {
    const TRelationClasseSessionRencontre& l = *RRC::Unite().Tampon();
    liens.push_back(WinClasse::Unite().Libelle(l.PointeurClasse) + " " +
                    RSR::LibelleSessionRencontre(l.PointeurSessionRencontre));
    return false;
  });
  // The first link was there before the merge. Of the two links of 5B only the one to the new
  // session came over, so 5B is not attached to the existing evening of the same name.
  EXPECT_EQ(liens, (std::vector<std::string>{"6A Soirée 6e", "5B Soirée 3e"}));
  WinTranslation::Liberer();
}

// A merge run offers the other base's meeting sessions of the open base's
// year, by name, and takes those chosen; with matching calendars, every one
// of them; never a session outside the year.
TEST_F(TablesRencontres, AMergeTakesTheMeetingSessionsChosen) {
  namespace F = WinFusion;
  // Two of these sessions fall in the school year set below, and the one of 20 August 2026 comes
  // after its end on 4 July.
  bases_.Nouvelle(1);
  for (const auto& [nom, jour] :
       {std::pair{"Soirée 3e", Jour(2025, 11, 27)}, std::pair{"Soirée 4e", Jour(2025, 10, 9)},
        std::pair{"Soirée d'été", Jour(2026, 8, 20)}})
    ASSERT_TRUE(RSR::CreerSessionRencontre(nom, 17 * 60, 60, jour, 5,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
  const auto annee = [](std::int32_t base, TDateTime debut, TDateTime fin) {
    WinPreference::InfosBase(base).DateDebutAnnee = debut;
    WinPreference::InfosBase(base).DateFinAnnee = fin;
  };
  annee(0, Jour(2025, 9, 1), Jour(2026, 7, 4));
  annee(1, Jour(2025, 9, 1), Jour(2026, 7, 4));
  NetBase::BaseCourante = 0;
  const auto sessions = [] {
    std::vector<std::string> noms;
    RSR::Unite().Parcourir(RSR::IndexLibelle, [&] {
      noms.push_back(RSR::Unite().Tampon()->Libelle.str());
      return false;
    });
    return noms;
  };
  const std::vector<std::string> avant = sessions();
  struct Cas {
    const char* Nom;
    bool AnneesDifferentes;
    std::vector<std::size_t> Choisies;  // ranks in what the dialog offers
    std::vector<std::string> Prises;
  };
  const std::vector<Cas> cas = {
      {"same year: every session of the year", false, {}, {"Soirée 3e", "Soirée 4e"}},
      {"one chosen", true, {1}, {"Soirée 4e"}},
      {"none chosen", true, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Moving the start by one day is enough to make the two calendars differ. Nothing sets it
    // back, so the case with equal years has to come first.
    if (c.AnneesDifferentes) annee(1, Jour(2025, 9, 2), Jour(2026, 7, 4));
    std::vector<std::string> offertes;
    // Replaces the dialog: it notes what is offered, then turns the chosen ranks into session
    // numbers. It holds references to variables of this loop, so it must be set again for each
    // case and cleared after the last one.
    F::Dialogues.ChoisirOptions = [&](const TChoixFusion& choix, TDonneesFusion& o) {
      for (const TSessionFusion& s : choix.SessionsRencontres) offertes.push_back(s.Libelle);
      o.SessionsRencontres.clear();
      for (const std::size_t r : c.Choisies)
        o.SessionsRencontres.push_back(choix.SessionsRencontres[r].Numero);
      return true;
    };
    TDonneesFusion options;
    F::InitialiserOptions(options);
    ASSERT_TRUE(F::Executer(1, 0, 1, options));
    if (c.AnneesDifferentes) {
      // The list is in order of name and not of date: "Soirée 3e" is on 27 November, "Soirée 4e"
      // on 9 October. Rank 1 is therefore "Soirée 4e".
      EXPECT_EQ(offertes, (std::vector<std::string>{"Soirée 3e", "Soirée 4e"}));
    }
    // Expected is what base 0 held before plus what the case takes. Both lists are sorted because
    // merged sessions need not come last by name.
    std::vector<std::string> attendues = avant;
    attendues.insert(attendues.end(), c.Prises.begin(), c.Prises.end());
    std::sort(attendues.begin(), attendues.end());
    std::vector<std::string> obtenues = sessions();
    std::sort(obtenues.begin(), obtenues.end());
    EXPECT_EQ(obtenues, attendues);
    // Back to the base before the merge for the next case.
    for (const std::string& nom : c.Prises) {
      // Without this, the next case would find the name already in use and its merge would not
      // bring the session.
      ASSERT_TRUE(RSR::AllerALaSessionRencontreDeLibelle(nom));
      ASSERT_TRUE(RSR::SupprimerSessionRencontreCourante(false));
    }
    F::LibererOptions(options);
  }
  F::Dialogues = {};
  WinTranslation::Liberer();
}

// A new session takes today within the school year, else the nearer bound.
TEST_F(TablesRencontres, ANewSessionsDayIsTodayOrTheNearerBoundOfTheYear) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DateDebutAnnee = Jour(2025, 9, 1);
  infos.DateFinAnnee = Jour(2026, 7, 4);
  struct Cas {
    TDateTime Aujourdhui, Attendu;
  };
  // 0.75 is three quarters of a day, 18h00: the time is dropped and only the day kept. 15 June
  // 2025 is before the year and gives its first day, 20 August 2026 is after it and gives its
  // last, and both bounds count as inside.
  const Cas cas[] = {
      {Jour(2025, 11, 3) + 0.75, Jour(2025, 11, 3)}, {Jour(2025, 6, 15), Jour(2025, 9, 1)},
      {Jour(2026, 8, 20), Jour(2026, 7, 4)},         {Jour(2025, 9, 1), Jour(2025, 9, 1)},
      {Jour(2026, 7, 4), Jour(2026, 7, 4)},
  };
  for (const Cas& c : cas) {
    HorlogeFixe horloge(c.Aujourdhui);
    TSessionRencontre s{};
    RSR::InitialiserSessionRencontre(s);
    EXPECT_EQ(s.Jour, c.Attendu) << c.Aujourdhui;
  }
}

// Sessions outside new dates go, whatever their record numbers: after a
// deletion the last session's number is above the count of sessions.
TEST_F(TablesRencontres, SessionsOutsideNewDatesGoWhateverTheirNumbers) {
  ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée 4e", 17 * 60, 60, Jour(2026, 8, 30), 5,
                                         WinPeriode::NumeroPeriodeAnneeComplete()));
  const std::uint32_t derniere = RSR::Unite().NumeroCourant();
  ASSERT_TRUE(RSR::SupprimerSessionRencontre(soiree_, false));
  // Makes sure the case is the intended one: with one of three sessions deleted, the last number
  // is above the count, and a loop from 1 to the count would miss that session.
  ASSERT_GT(derniere, RSR::NombreDeSessionsRencontre());
  // Returns how many sessions went: the one of 30 August 2026. The one of 4 December lies within
  // the dates and stays.
  EXPECT_EQ(RSR::SupprimerSessionsRencontreHorsDates(Jour(2025, 9, 1), Jour(2026, 7, 4)), 1u);
  EXPECT_FALSE(RSR::ExisteSessionRencontre(derniere));
  EXPECT_TRUE(RSR::ExisteSessionRencontre(autre_));
}

TEST_F(TablesRencontres, ADeletedPeriodGivesItsSessionsTheFullYear) {
  ASSERT_TRUE(WinPeriode::CreerPeriode("Trimestre 9", TypeDomaineHebdomadaire::Intervalle(1, 12),
                                       CalendrierDeTest("Trimestres", 1)));
  const std::uint32_t periode = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(RSR::AllerALaSessionRencontre(autre_));
  ASSERT_TRUE(RSR::ModifierPeriodeSessionRencontreCourante(periode));
  // A period that does not exist is refused, and the session keeps the one just given to it.
  EXPECT_FALSE(RSR::ModifierPeriodeSessionRencontreCourante(999));
  ASSERT_TRUE(WinPeriode::SupprimerPeriode(periode, false));
  EXPECT_EQ(RSR::PeriodeSessionRencontre(autre_), WinPeriode::NumeroPeriodeAnneeComplete());
}

// Each table's file record: bytes read into a record and written back the
// same; the older layouts give their stated values.
TEST_F(TablesRencontres, TheFileRecordsOfEachTableGoThroughUnchanged) {
  const TypeVersion courante = V(12, 0, 9, 2);
  {
    // The record is laid out by byte position. A reference to another table is stored as that
    // record's identifier, not as its number in the table, so it goes through an Ident call.
    OctetsArticle f(64);
    f.Entier(0, 9).Texte(4, "Soirée").Reel(32, Jour(2025, 11, 20)).Entier(40, 1050);
    f.Entier(44, 90).Entier(48, IdentDans("PERIODE", WinPeriode::NumeroPeriodeAnneeComplete()));
    f.Entier(52, 6).Entier(56, 2).Entier(60, 3);
    TSessionRencontre s{};
    ASSERT_TRUE(RSR::Unite().Lire(RSR::Unite().DispositionDe(courante), f.data(), &s, 0, 0));
    EXPECT_EQ(s.Libelle.str(), "Soirée");
    EXPECT_EQ(s.DebutSession, 1050);
    EXPECT_EQ(s.DureeInterRencontresResponsables, 3);
    // The buffer starts at zero, so the comparison also covers the bytes that Ecrire leaves alone.
    std::vector<std::uint8_t> ecrit(64, 0);
    ASSERT_TRUE(RSR::Unite().Ecrire(&s, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
    // A base of 10.0.4: 56 bytes, both gaps 0.
    const TDisposition& ancienne = RSR::Unite().DispositionDe(V(10, 0, 4, 0));
    // The two gaps lie at positions 56 and 60, beyond the end of this shorter layout. They read as
    // 0 although the bytes passed in hold 2 and 3 there.
    EXPECT_EQ(ancienne.Taille, 56u);
    ASSERT_TRUE(RSR::Unite().Lire(ancienne, f.data(), &s, 0, 0));
    EXPECT_EQ(s.DureeInterRencontresProfesseurs, 0);
    EXPECT_EQ(s.DureeInterRencontresResponsables, 0);
  }
  {
    OctetsArticle f(52);
    f.Entier(0, 40)
        .Entier(4, RSR::IdentSessionRencontre(soiree_))
        .Entier(8, WinEleve::IdentEleve(eve_))
        .Entier(12, WinClasse::IdentClasse(classe_))
        .Entier(16, WinProfesseur::IdentProfesseur(profs_[1]))
        .Entier(24, WinMatiere::IdentMatiere(matiere_))
        .Entier(28, 17 * 60 + 5)
        .Entier(32, 5)
        .Octet(36, Pose)
        .Entier(40, 17 * 60)
        .Entier(44, 0xFFFFFFFE)
        .Octet(48, Indispensable)
        .Octet(49, Facultative)
        .Octet(50, 1)
        .Octet(51, 0);
    TRencontre r{};
    ASSERT_TRUE(RRE::Unite().Lire(RRE::Unite().DispositionDe(courante), f.data(), &r, 0, 0));
    EXPECT_EQ(r.PointeurProfesseur, profs_[1]);
    // The bytes 0xFFFFFFFE must be read as a signed number, giving -2.
    EXPECT_EQ(r.NonUrgence, -2);
    EXPECT_TRUE(r.EstExtraite);
    EXPECT_FALSE(r.CreationManuelle);
    std::vector<std::uint8_t> ecrit(52, 0);
    ASSERT_TRUE(RRE::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
    // A base of major version 10: every meeting was made by hand.
    ASSERT_TRUE(RRE::Unite().Lire(RRE::Unite().DispositionDe(V(10, 0, 6, 0)), f.data(), &r, 0, 0));
    // Byte 51 holds 0 in the data, so the value comes from the version of the layout and not from
    // the record.
    EXPECT_TRUE(r.CreationManuelle);
    // A reference to no record refuses the record.
    for (const std::size_t position : {4u, 8u, 12u, 16u, 24u}) {
      // Works on a copy, so that one reference at a time is wrong and each is shown to be enough
      // for a refusal.
      OctetsArticle faux = f;
      faux.Entier(position, 999);
      EXPECT_FALSE(RRE::Unite().Lire(RRE::Unite().DispositionDe(courante), faux.data(), &r, 0, 0))
          << position;
    }
  }
  {
    // The minutes are one bit each from byte 13 on, lowest bit first. 0x81 there marks minutes 0
    // and 7; byte 192 is the 180th of them, and its top bit is 179 * 8 + 7 = 1439, the last minute
    // of the day.
    OctetsArticle f(196);
    f.Entier(0, 3)
        .Entier(4, RSR::IdentSessionRencontre(autre_))
        .Entier(8, WinResponsable::IdentResponsable(jeanne_))
        .Octet(12, GenreResponsable)
        .Octet(13, 0x81)
        .Octet(192, 0x80);
    TDisponibiliteRencontre d{};
    ASSERT_TRUE(RDR::Unite().Lire(RDR::Unite().DispositionDe(courante), f.data(), &d, 0, 0));
    EXPECT_EQ(d.Element, jeanne_);
    EXPECT_TRUE(RDR::MinuteIndisponible(d.MinutesIndisponibles, 7));
    EXPECT_TRUE(RDR::MinuteIndisponible(d.MinutesIndisponibles, 1439));
    std::vector<std::uint8_t> ecrit(196, 0);
    ASSERT_TRUE(RDR::Unite().Ecrire(&d, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
    OctetsArticle genre = f;
    // A kind of 5 is refused even though the session and the element are still valid.
    genre.Octet(12, 5);
    EXPECT_FALSE(RDR::Unite().Lire(RDR::Unite().DispositionDe(courante), genre.data(), &d, 0, 0));
  }
  struct Lien {
    std::string table;
    std::uint32_t a, b;
  };
  // Both link tables have the same 12 bytes, an identifier and two references, so one loop serves
  // them through the general table interface. The record is held as raw bytes of the size the
  // table declares.
  const Lien liens[] = {
      {RRC::NomTable, WinClasse::IdentClasse(classe_), RSR::IdentSessionRencontre(autre_)},
      {RRR::NomTable, RRE::IdentRencontre(autreRencontre_),
       WinResponsable::IdentResponsable(marie_)}};
  for (const auto& [table, a, b] : liens) {
    TUniteTable* u = UniteTable::Trouver(table);
    ASSERT_NE(u, nullptr);
    OctetsArticle f(12);
    f.Entier(0, 77).Entier(4, a).Entier(8, b);
    std::vector<std::uint8_t> article(u->Description().TailleArticle);
    ASSERT_TRUE(u->Lire(u->DispositionDe(courante), f.data(), article.data(), 0, 0)) << table;
    std::vector<std::uint8_t> ecrit(12, 0);
    ASSERT_TRUE(u->Ecrire(article.data(), ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets()) << table;
  }
}

// A base with sessions, meetings, their parents and unavailable minutes,
// saved, read back and saved again: the same bytes.
TEST_F(TablesRencontres, ABaseWithMeetingsIsReadBackAndWrittenTheSame) {
  // Gives one meeting a place, a lock, a wish and a manual mark before saving, so that losing any
  // of these on the way would show.
  ASSERT_TRUE(RRE::AllerALaRencontre(perrinEve_));
  ASSERT_TRUE(RRE::ModifierPlaceRencontreCourante(17 * 60 + 20));
  ASSERT_TRUE(RRE::ModifierEtatRencontreCourante(ToujoursPose));
  ASSERT_TRUE(RRE::ModifierVoeuEleveRencontreCourante(Indispensable));
  ASSERT_TRUE(RRE::ModifierCreationManuelleRencontreCourante(true));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Rencontres.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Rencontres.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(RSR::NombreDeSessionsRencontre(), 2u);
  EXPECT_EQ(RRE::NombreDeRencontres(), 4u);
  EXPECT_EQ(RRR::NombreDeRelationsRencontreResponsable(), 6u);
  EXPECT_EQ(RDR::NombreDeDisponibilitesRencontre(), 4u);
  EXPECT_EQ(RRC::NombreDeRelationsClasseSessionRencontre(), 1u);
  // The session is found by its name in the base just loaded, and the meeting by session, student
  // and teacher. The student's and teacher's numbers come from the fixture, so reading back must
  // keep them.
  ASSERT_TRUE(RSR::AllerALaSessionRencontreDeLibelle("Soirée 6e"));
  EXPECT_EQ(RSR::DureeRencontreSessionRencontreCourante(), 10);
  EXPECT_EQ(RSR::JourSessionRencontreCourante(), Jour(2025, 11, 20));
  const std::uint32_t soiree = RSR::Unite().NumeroCourant();
  ASSERT_TRUE(RRE::AllerALaRencontre(soiree, eve_, profs_[1]));
  EXPECT_EQ(RRE::PlaceRencontreCourante(), 17 * 60 + 20);
  EXPECT_EQ(RRE::EtatRencontreCourante(), ToujoursPose);
  EXPECT_EQ(RRE::VoeuEleveRencontreCourante(), Indispensable);
  EXPECT_TRUE(RRE::CreationManuelleRencontreCourante());
  EXPECT_EQ(RSR::SessionRencontreCourante(), 1u);
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Rencontres2.ZEM")));
  // Compared inside EXPECT_TRUE, which keeps a failure from printing the contents of both files.
  EXPECT_TRUE(LireOctets(Fichier("Rencontres.ZEM")) == LireOctets(Fichier("Rencontres2.ZEM")));
}

// The base merged with its own saved copy: the copy's sessions bear the
// names of the base's own, so nothing of them comes, and the base's meetings
// keep their places and states, locked or not.
TEST_F(TablesRencontres, ABaseMergedWithItsOwnSavedCopyKeepsItsMeetingsPlaced) {
  WinCalculRencontres::CreerCalculateur();
  struct Placee {
    std::uint32_t Rencontre;
    std::uint8_t Etat;
    std::int32_t Place;
  };
  // The places avoid every closed minute, 17h00 for Curie, 17h30 for the session and 18h00 for
  // Perrin, and Eve's two meetings do not overlap. The three placed states are all represented.
  const std::vector<Placee> placees = {{curieEve_, Pose, 17 * 60 + 10},
                                       {perrinEve_, ToujoursPose, 17 * 60 + 40},
                                       {autreRencontre_, Impose, 18 * 60 + 20}};
  for (const Placee& p : placees) {
    ASSERT_TRUE(RRE::AllerALaRencontre(p.Rencontre));
    ASSERT_TRUE(WinCalculRencontres::PlacerRencontreCourante(p.Etat, p.Place, true));
  }
  const std::uint32_t rencontres = RRE::NombreDeRencontres();
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Copie.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Copie.ZEM"), 1));
  NetBase::BaseCourante = 0;
  // Accepts the options as they are, without choosing any session.
  WinFusion::Dialogues.ChoisirOptions = [](const TChoixFusion&, TDonneesFusion&) { return true; };
  TDonneesFusion options;
  WinFusion::InitialiserOptions(options);
  ASSERT_TRUE(WinFusion::Executer(1, 0, 1, options));
  WinFusion::LibererOptions(options);
  WinFusion::Dialogues = {};
  // The copy is released and base 0 made current again before anything is compared, so the checks
  // below read the base that received the merge.
  bases_.Liberer(1);
  NetBase::BaseCourante = 0;
  EXPECT_EQ(RRE::NombreDeRencontres(), rencontres);
  for (const Placee& p : placees) {
    SCOPED_TRACE(p.Rencontre);
    EXPECT_EQ(RRE::EtatRencontre(p.Rencontre), p.Etat);
    EXPECT_EQ(RRE::PlaceRencontre(p.Rencontre), p.Place);
  }
  EXPECT_EQ(RRE::EtatRencontre(curiePaul_), NonPlace);
  // The calculator still sees the base: a meeting placed by hand after the
  // merge goes where it is free, beside the others.
  ASSERT_TRUE(RRE::AllerALaRencontre(curiePaul_));
  // Ten minutes from 17h50 end exactly at 18h00, and Curie's other meeting ended at 17h20.
  EXPECT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60 + 50, true));
  EXPECT_EQ(RRE::EtatRencontre(curiePaul_), Pose);
  EXPECT_TRUE(TablesIncorrectes().empty());
  WinTranslation::Liberer();
}

// The changes the meeting commands make, saved and read back: a parents'
// "Pas de rencontre", a subject, a duration, a lock and a deletion.
TEST_F(TablesRencontres, TheMeetingCommandsChangesAreSavedAndReadBack) {
  namespace A = WinAffRencontre;
  RSR::SessionRencontreCourante() = soiree_;
  WinCalculRencontres::CreerCalculateur();
  // Answers yes by default to any question a command asks, so none is stopped by a refusal.
  reponses_.ReponseParDefaut(mrYes);
  ASSERT_TRUE(WinMatiere::CreerMatiere("CH", "Chimie"));
  const std::uint32_t chimie = WinMatiere::Unite().NumeroCourant();
  // Selects a single meeting and updates the shared summary of the selection, which the commands
  // without a meeting argument depend on.
  auto selectionner = [](std::uint32_t n) {
    A::PropagerSelectionRencontres({n}, &WinRbRct::ResumeSelectionRencontres());
  };
  // The false picks the parents' side: the refusal is read back below as the student's wish.
  ASSERT_TRUE(A::ModifierVoeuRencontre(curiePaul_, false, PasDeRencontre));
  selectionner(perrinEve_);
  // Stands in for the choice of a subject and is cleared right after use.
  A::Services.ChoisirMatiere = [chimie] { return chimie; };
  A::ModifierMatiereRencontres();
  A::Services = {};
  ASSERT_TRUE(A::EditerDureeRencontre(perrinEve_, 12));
  // Placed with the plain state Pose first, so that the command below has a placed meeting to
  // lock; it must come back as Impose at the same 17h40.
  ASSERT_TRUE(RRE::AllerALaRencontre(curieEve_));
  ASSERT_TRUE(RRE::ModifierPlaceRencontreCourante(17 * 60 + 40));
  ASSERT_TRUE(RRE::ModifierEtatRencontreCourante(Pose));
  selectionner(curieEve_);
  A::ModifierEtatRencontres(1, 1);
  selectionner(autreRencontre_);
  A::SupprimerRencontresSelectionnees();
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Commandes.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Commandes.ZEM"), 1));
  // Four meetings less the deleted one. The refused meeting is still counted: a wish of no meeting
  // keeps the record.
  EXPECT_EQ(RRE::NombreDeRencontres(), 3u);
  ASSERT_TRUE(RRE::AllerALaRencontre(soiree_, paul_, profs_[0]));
  EXPECT_EQ(RRE::VoeuEleveRencontreCourante(), PasDeRencontre);
  EXPECT_FALSE(RRE::EstIndispensableRencontreCourante());
  ASSERT_TRUE(RRE::AllerALaRencontre(soiree_, eve_, profs_[1]));
  EXPECT_EQ(RRE::PointeurMatiereRencontreCourante(), chimie);
  EXPECT_EQ(RRE::DureeRencontreCourante(), 12);
  ASSERT_TRUE(RRE::AllerALaRencontre(soiree_, eve_, profs_[0]));
  EXPECT_EQ(RRE::EtatRencontreCourante(), Impose);
  EXPECT_EQ(RRE::PlaceRencontreCourante(), 17 * 60 + 40);
  EXPECT_FALSE(RRE::AllerALaRencontre(autre_, paul_, profs_[1]));
  EXPECT_TRUE(TablesIncorrectes().empty());
  // The summary is shared beyond this test, so it is emptied here instead of keeping numbers of a
  // base that is about to go.
  WinRbRct::ReinitialiserResume(WinRbRct::ResumeSelectionRencontres(), 0);
}

}  // namespace
}  // namespace zem::tests
