// The services of the distribution: groups kept whole by the deletions,
// durations carried to the parent, the file layouts, the checks and the dump.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "framework/Times.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace SR = WinServiceRepartition;

// Every test starts on a new base with one subject and one teacher. The services work on the
// current record of their table, so the helpers below move it, and a test must go back to the
// record it wants before calling a function on the current service.
class ServicesRepartition : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Noether", "Emmy"));
    noether_ = WinProfesseur::Unite().NumeroCourant();
  }

  // A parent (or standalone) service with its children of the given
  // durations; the parent's count and sum kept as the distribution keeps them.
  std::uint32_t Groupe(const std::vector<std::int32_t>& durees, std::vector<std::uint32_t>& fils) {
    // The parent comes first because a child is refused when its parent does not exist.
    EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
    const std::uint32_t pere = SR::Unite().NumeroCourant();
    std::int32_t somme = 0;
    for (std::int32_t d : durees) {
      EXPECT_TRUE(SR::CreerServiceRepartition(false, pere, maths_));
      fils.push_back(SR::Unite().NumeroCourant());
      // The duration is put straight into the buffer: the regular setter would also add it to the
      // parent, whose sum is written once at the end.
      SR::Unite().Tampon()->DureeService = d;
      EXPECT_TRUE(Xi::Modifier(SR::Unite().Handle()));
      somme += d;
    }
    // Each creation made the new child current, so the parent must be made current again before
    // its buffer is changed.
    EXPECT_TRUE(SR::Unite().AllerA(pere));
    // For {100, 50} the parent ends with 2 children and a duration of 150.
    SR::Unite().Tampon()->NombreDeFils = static_cast<std::uint32_t>(durees.size());
    SR::Unite().Tampon()->DureeService = somme;
    // Only the parent gets the teacher, which lets a test see when it is handed to a child.
    SR::Unite().Tampon()->Professeur = noether_;
    EXPECT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    return pere;
  }
  // Works on a copy, so the current record need not be this service. When the number is missing
  // the expectation fails and a zeroed record is returned.
  static TServiceRepartition Service(std::uint32_t n) {
    TServiceRepartition s{};
    EXPECT_TRUE(SR::Unite().CopierArticle(n, &s)) << n;
    return s;
  }
  // Deletes one service and hands back the answer of the deletion. The tests mostly look at what
  // is left instead of at this answer.
  static bool SupprimerSeul(std::uint32_t n) {
    EXPECT_TRUE(SR::Unite().AllerA(n));
    return SR::SupprimerServiceRepartitionCourant(nullptr);
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Declared first and so destroyed last: the folder with the test files is still there while the
  // bases are released.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t maths_ = 0, noether_ = 0;
};

TEST_F(ServicesRepartition, DeletingAChildKeepsItsGroupWhole) {
  // One child of one: the whole group goes.
  std::vector<std::uint32_t> fils;
  std::uint32_t pere = Groupe({100}, fils);
  // The answer is false although both child and parent are gone, so it must not be taken to mean
  // that nothing was deleted.
  EXPECT_FALSE(SupprimerSeul(fils[0]));
  EXPECT_FALSE(SR::ExisteServiceRepartition(pere));
  EXPECT_EQ(SR::NombreDeServicesRepartition(), 0u);
  // One child of two: the other is left standalone with the parent's teacher.
  fils.clear();
  pere = Groupe({100, 50}, fils);
  SupprimerSeul(fils[0]);
  EXPECT_FALSE(SR::ExisteServiceRepartition(pere));
  ASSERT_EQ(SR::NombreDeServicesRepartition(), 1u);
  TServiceRepartition reste = Service(fils[1]);
  // A group needs at least two children. The one left becomes a parent that points to itself, as
  // any standalone service does, takes the teacher of the vanished parent and keeps its own 50.
  EXPECT_TRUE(reste.EstPere);
  EXPECT_EQ(reste.ServicePere, fils[1]);
  EXPECT_EQ(reste.Professeur, noether_);
  EXPECT_EQ(reste.DureeService, 50);
  SupprimerSeul(fils[1]);
  // One child of three: the parent loses it once.
  fils.clear();
  pere = Groupe({100, 50, 25}, fils);
  SupprimerSeul(fils[1]);
  EXPECT_EQ(Service(pere).NombreDeFils, 2u);
  // 100+50+25 = 175, less the 50 of the deleted child.
  EXPECT_EQ(Service(pere).DureeService, 125);
  EXPECT_EQ(Service(fils[2]).ServicePere, pere);
  // The parent takes its children.
  SupprimerSeul(pere);
  EXPECT_EQ(SR::NombreDeServicesRepartition(), 0u);
}

// Durations go up, never down: the first half changes a child and looks at the parent, the second
// changes the parent and looks at the children.
TEST_F(ServicesRepartition, AChildsNewDurationIsCarriedToItsParent) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Groupe({100, 50}, fils);
  ASSERT_TRUE(SR::Unite().AllerA(fils[0]));
  ASSERT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(150));
  // The parent had 150 and gains the difference of 50 between the child's old 100 and its new 150.
  EXPECT_EQ(Service(pere).DureeService, 200);
  ASSERT_TRUE(SR::Unite().AllerA(pere));
  ASSERT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(10));
  // Setting the parent to 10 leaves both children alone, even though the sum no longer matches.
  EXPECT_EQ(Service(fils[0]).DureeService, 150);
  EXPECT_EQ(Service(fils[1]).DureeService, 50);
}

// 0 and an unknown number are not alike: a service may have no subject, but the subject 999 is
// refused. The same holds for the teacher at the end of the test.
TEST_F(ServicesRepartition, CreationIsRefusedForAMissingSubjectOrParent) {
  EXPECT_FALSE(SR::CreerServiceRepartition(true, 0, 999));
  EXPECT_FALSE(SR::CreerServiceRepartition(false, 999, maths_));
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const TServiceRepartition s = Service(SR::Unite().NumeroCourant());
  // Given 0 as its parent, a service created as a parent gets its own number there.
  EXPECT_EQ(s.ServicePere, SR::Unite().NumeroCourant());
  EXPECT_EQ(s.Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  EXPECT_FALSE(SR::ModifierProfesseurServiceRepartitionCourant(999));
  EXPECT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(noether_));
  EXPECT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(0));
}

// Each reference has its own outcome: without its discipline the service takes the default one,
// without its teacher it has none, and without its subject it is deleted.
TEST_F(ServicesRepartition, TheDeletionsOfItsReferencesReachTheServices) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t l1300 = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t s = SR::Unite().NumeroCourant();
  ASSERT_TRUE(SR::ModifierDisciplineServiceRepartitionCourant(l1300));
  ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(noether_));
  ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(noether_));
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  // A service without a subject, which must survive the deletion of MATH.
  const std::uint32_t sansMatiere = SR::Unite().NumeroCourant();

  ASSERT_TRUE(WinDiscipline::Unite().AllerA(l1300));
  // While a service refers to the discipline, bit 3 reports it as used. Bit 20 does the same for
  // the teacher further down.
  EXPECT_NE(WinDiscipline::UtilisationsDisciplineCourante(1u << 3), 0u);
  ASSERT_TRUE(WinDiscipline::Unite().Supprimer(l1300, false));
  EXPECT_EQ(Service(s).Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(noether_));
  EXPECT_NE(WinProfesseur::UtilisationsProfesseurCourant(1u << 20), 0u);
  // One deletion clears two fields, since the same teacher was set both as teacher and as initial
  // teacher.
  ASSERT_TRUE(WinProfesseur::Unite().Supprimer(noether_, false));
  EXPECT_EQ(Service(s).Professeur, 0u);
  EXPECT_EQ(Service(s).ProfInitial, 0u);
  ASSERT_TRUE(WinMatiere::Unite().Supprimer(maths_, false));
  EXPECT_FALSE(SR::ExisteServiceRepartition(s));
  EXPECT_TRUE(SR::ExisteServiceRepartition(sansMatiere));
}

TEST_F(ServicesRepartition, ChecksOfTheReferencesAndDurations) {
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t s = SR::Unite().NumeroCourant();
  // A subject gone without the cascade: two messages, the service deleted.
  SR::Unite().Tampon()->Matiere = 77;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(SR::VerifierServiceRepartitionCourant(true, true));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  // rfind with position 0 matches only at the start, so just the beginning of the message is fixed
  // and the description of the service after it may change.
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte.rfind("NumeroMatiere incorrect pour le "
                                                        "serviceRepartition ",
                                                        0),
            0u);
  EXPECT_FALSE(SR::ExisteServiceRepartition(s));
  // A discipline mended by the default answers false, the service stays.
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t t = SR::Unite().NumeroCourant();
  // Two bad references are put in at once to show that a call mends one and stops. The first mends
  // the discipline, the second the teacher, and the third finds nothing and answers true.
  SR::Unite().Tampon()->Discipline = 88;
  SR::Unite().Tampon()->Professeur = 99;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  EXPECT_FALSE(SR::VerifierServiceRepartitionCourant(true, false));
  EXPECT_EQ(Service(t).Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  EXPECT_FALSE(SR::VerifierServiceRepartitionCourant(true, false));
  EXPECT_EQ(Service(t).Professeur, 0u);
  EXPECT_TRUE(SR::VerifierServiceRepartitionCourant(true, false));
  // A negative duration with no rebuild to ask for (the distribution's own
  // rebuild, installed by the services, is tested with them): the service
  // deleted.
  const auto reconstruire = SR::Liens.Reconstruire;
  SR::Liens.Reconstruire = SR::LiensParDefaut().Reconstruire;
  std::vector<std::uint32_t> fils;
  // One negative duration between two good ones, so that deleting it leaves a valid group of two.
  const std::uint32_t pere = Groupe({100, -1, 20}, fils);
  // With a first argument of false the fault is reported but left in place: the next call still
  // finds it.
  EXPECT_FALSE(SR::VerifierDureesServicesRepartition(false, false));
  // This call corrects, yet answers false because there was something to correct. The last call
  // confirms the result with true.
  EXPECT_FALSE(SR::VerifierDureesServicesRepartition(true, false));
  EXPECT_FALSE(SR::ExisteServiceRepartition(fils[1]));
  EXPECT_EQ(Service(pere).NombreDeFils, 2u);
  EXPECT_TRUE(SR::VerifierDureesServicesRepartition(true, false));
  SR::Liens.Reconstruire = reconstruire;
}

TEST_F(ServicesRepartition, TheDumpShowsTheDurationAsTheUserDoes) {
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  // Durations are stored in hundredths of an hour: 150 is 1.50 hours, shown as 1h30 or as 1,50
  // depending on the setting.
  SR::Unite().Tampon()->DureeService = 150;
  SR::Unite().Tampon()->EtatService = SR::EnEchecRepart;
  SR::Unite().Tampon()->CauseEchec = 8;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  const std::uint32_t n = SR::Unite().NumeroCourant();
  Times::Reglages().SaisieEnMinutes = true;
  // The state and the cause of the failure appear by name, not by number, so renaming one changes
  // this text.
  EXPECT_EQ(SR::DecrireServiceRepartitionCourant({0, 12, 13, 14}, "", 0, false, false),
            "ServiceRepartition : N°" + std::to_string(n) +
                "; DureeService = 1h30; EtatService = EnEchecRepart; CauseEchec = "
                "HSMaxProfAtteint;");
  // The setting is global. It is put back for the following tests, and also for the next line,
  // which expects the decimal form.
  Times::Reglages().SaisieEnMinutes = false;
  EXPECT_EQ(SR::TexteDureeServiceServiceRepartitionCourant(), "1,50");
  // The fourth argument indents the text, here by two spaces, even when the service is unknown.
  EXPECT_EQ(SR::DecrireServiceRepartition(999, {0}, "", 2, false, false),
            "  ServiceRepartition N°999 inconnu");
}

// Goes both ways: bytes to record, then record to the same bytes. The file holds the Idents of the
// discipline, teachers and subject, and reading turns them into numbers; an Ident of 0, as for the
// initial teacher, gives no reference.
TEST_F(ServicesRepartition, TheFileLayoutsOfAService) {
  const std::uint32_t discipline = WinDiscipline::NumeroDisciplineParDefaut();
  const std::uint32_t identDiscipline = WinDiscipline::IdentDiscipline(discipline);
  const std::uint32_t identProf = WinProfesseur::IdentProfesseur(noether_);
  const std::uint32_t identMaths = WinMatiere::IdentMatiere(maths_);
  const OctetsArticle fichier = OctetsArticle(SR::TailleFichier)
                                    .Entier(0, 41)
                                    .Octet(4, 1)
                                    .Octet(5, 1)
                                    .Entier(8, 2)
                                    .Entier(12, identDiscipline)
                                    .Entier(16, identProf)
                                    .Entier(20, 0)
                                    .Entier(24, 3)
                                    .Entier(28, identMaths)
                                    .Entier(32, 0xFFFFFFFF)
                                    .Octet(36, 3)
                                    .Octet(37, 9)
                                    .Octet(38, 1);
  TServiceRepartition s{};
  ASSERT_TRUE(SR::LireServiceRepartition(fichier.data(), &s, 0, 0));
  EXPECT_EQ(s.Ident, 41u);
  EXPECT_TRUE(s.EstPere && s.ProfDeLaDiscipline && s.EstRattache);
  EXPECT_EQ(s.NombreDeFils, 2u);
  EXPECT_EQ(s.ServicePere, 0u);  // not stored
  EXPECT_EQ(s.Discipline, discipline);
  EXPECT_EQ(s.Professeur, noether_);
  EXPECT_EQ(s.ProfInitial, 0u);
  EXPECT_EQ(s.Matiere, maths_);
  // The four bytes 0xFFFFFFFF are read as a signed number, so a negative duration survives the
  // reading and is left to the checks.
  EXPECT_EQ(s.DureeService, -1);
  EXPECT_EQ(s.CauseEchec, 9);
  // The buffer starts at zero like the source bytes, so bytes that the writing leaves untouched
  // compare equal.
  std::vector<std::uint8_t> ecrit(SR::TailleFichier);
  // A value the file has no room for: the comparison below would fail if the writing put it
  // somewhere.
  s.ServicePere = 12;
  ASSERT_TRUE(SR::EcrireServiceRepartition(&s, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, fichier.Octets());
  // A discipline that is not there refuses the record; a teacher too.
  for (const std::size_t decalage : {12u, 16u, 28u}) {
    OctetsArticle faux = fichier;
    faux.Entier(decalage, 4242);
    EXPECT_FALSE(SR::LireServiceRepartition(faux.data(), &s, 0, 0)) << decalage;
  }
}

TEST_F(ServicesRepartition, OldFormatFilesGiveParentsTheirOwnNumber) {
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));  // a service already there
  const std::uint32_t identDiscipline =
      WinDiscipline::IdentDiscipline(WinDiscipline::NumeroDisciplineParDefaut());
  // Version 11: the current layout; the parents point to themselves.
  std::vector<OctetsArticle> v11;
  v11.push_back(
      OctetsArticle(SR::TailleFichier).Entier(0, 50).Octet(4, 1).Entier(12, identDiscipline));
  v11.push_back(
      OctetsArticle(SR::TailleFichier).Entier(0, 51).Octet(4, 1).Entier(12, identDiscipline));
  LireAncienFormat(Fichier("Ancien11.ZEM"), Version::Creer("ZEM", 11, 0, 0, 0), v11,
                   &SR::LireServicesRepartitionAncienFormat);
  for (const std::uint32_t ident : {50u, 51u}) {
    // The numbers given on reading depend on what the table already holds, so the services are
    // looked up by Ident.
    const std::uint32_t n = SR::NumeroServiceRepartitionDIdent(ident);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Service(n).ServicePere, n) << ident;
  }
  // Before version 10: ranks; a child of the service of rank 3 is linked
  // to it and keeps no teacher.
  bases_.Nouvelle();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Noether", "Emmy"));
  // In this layout byte 0 marks a parent, offset 4 holds the number of children and offset 8 the
  // rank of the parent within the file, starting at 1. The first and third records name
  // themselves; the second, a child, names the third.
  std::vector<OctetsArticle> v9;
  v9.push_back(OctetsArticle(SR::TailleFichier).Octet(0, 1).Entier(8, 1));
  v9.push_back(
      OctetsArticle(SR::TailleFichier).Octet(0, 0).Entier(8, 3).Entier(16, 1).Entier(32, 60));
  v9.push_back(
      OctetsArticle(SR::TailleFichier).Octet(0, 1).Entier(4, 1).Entier(8, 3).Entier(32, 60));
  LireAncienFormat(Fichier("Ancien9.ZEM"), Version::Creer("ZEM", 9, 0, 0, 0), v9,
                   &SR::LireServicesRepartitionAncienFormat);
  ASSERT_EQ(SR::NombreDeServicesRepartition(), 3u);
  // The child comes before its parent in the file, so when it is read the parent has no number
  // yet. The links can be made only once all records are in, hence this separate call after the
  // reading.
  SR::RetablirServicesPeresAncienFormat();
  std::uint32_t enfant = 0, parent = 0;
  // Finds the two services by their content, as neither rank nor Ident says which number they got.
  // Answering false lets the walk go on to the end.
  SR::Unite().Parcourir(0, [&] {
    const TServiceRepartition s = *SR::Unite().Tampon();
    if (!s.EstPere) enfant = SR::Unite().NumeroCourant();
    if (s.NombreDeFils == 1) parent = SR::Unite().NumeroCourant();
    return false;
  });
  // The product is 0 as soon as one of the two was not found.
  ASSERT_NE(enfant * parent, 0u);
  EXPECT_EQ(Service(enfant).ServicePere, parent);
  EXPECT_EQ(Service(enfant).Professeur, 0u);
  EXPECT_EQ(Service(parent).ServicePere, parent);
  // The parent is known in two places, the field of the record and the links, and both must agree.
  EXPECT_EQ(SR::Liens.ServicePere(enfant), parent);
  EXPECT_TRUE(SR::VerifierTableServiceRepartition(false, false));
}

// The number of the parent is not in the file layout, so it must be set again after loading: for a
// parent from its own number, for a child from the links.
TEST_F(ServicesRepartition, AfterReadingABaseEveryParentPointsToItself) {
  std::vector<std::uint32_t> fils;
  Groupe({30, 40}, fils);
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Services.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Services.ZEM"), 1));
  // The group counts for three, the parent and its two children, and the standalone service for
  // one.
  EXPECT_EQ(SR::NombreDeServicesRepartition(), 4u);
  SR::Unite().Parcourir(0, [] {
    const TServiceRepartition s = *SR::Unite().Tampon();
    // The children point to the parent their links name.
    EXPECT_EQ(s.ServicePere,
              s.EstPere ? SR::Unite().NumeroCourant() : SR::Liens.ServicePere(SR::Unite().NumeroCourant()));
    EXPECT_NE(s.ServicePere, 0u);
    return false;
  });
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Services2.ZEM")));
  // Saving what was loaded gives the same bytes, so nothing was lost or reordered on the way. The
  // comparison is inside EXPECT_TRUE, which keeps a failure from printing both files.
  EXPECT_TRUE(LireOctets(Fichier("Services.ZEM")) == LireOctets(Fichier("Services2.ZEM")));
}

// The parent has the discipline L1300, Noether as teacher and as initial teacher, and no subject.
// Its children have the subject MATH, and the second also has the initial teacher. The standalone
// service has the subject PHY and the initial teacher alone.
TEST_F(ServicesRepartition, TheWalksOfTheCurrentDisciplineTeacherAndSubject) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t l1300 = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("PHY", "Physique"));
  const std::uint32_t physique = WinMatiere::Unite().NumeroCourant();
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Groupe({100, 50}, fils);
  ASSERT_TRUE(SR::Unite().AllerA(pere));
  ASSERT_TRUE(SR::ModifierDisciplineServiceRepartitionCourant(l1300));
  ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(noether_));
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, physique));
  const std::uint32_t seul = SR::Unite().NumeroCourant();
  ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(noether_));
  ASSERT_TRUE(SR::Unite().AllerA(fils[1]));
  ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(noether_));
  // The walks take no number: they use the current discipline, teacher and subject, so all three
  // must be set before the first one.
  ASSERT_TRUE(WinDiscipline::Unite().AllerA(l1300));
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(noether_));
  ASSERT_TRUE(WinMatiere::Unite().AllerA(maths_));
  using Numeros = std::vector<std::uint32_t>;
  struct Cas {
    const char* nom;
    // Takes the action to run on each service found, which is the current one during the call. The
    // action answers true to stop.
    std::function<bool(const std::function<bool()>&)> parcourir;
    Numeros attendus;
  };
  // The order of the numbers is part of what is expected. In the walk over the parents of the
  // initial teacher, fils[0] comes along with its parent though it lacks that teacher; in the walk
  // over every service of that teacher it is left out.
  const Cas cas[] = {
      {"parents of the discipline, with their children",
       [](const auto& a) { return SR::ParcourirServicesPeresDeLaDisciplineCourante(a, true); },
       {pere, fils[0], fils[1]}},
      {"parents of the discipline",
       [](const auto& a) { return SR::ParcourirServicesPeresDeLaDisciplineCourante(a, false); },
       {pere}},
      {"parents of the teacher",
       [](const auto& a) { return SR::ParcourirServicesPeresDuProfesseurCourant(a, false); },
       {pere}},
      {"parents of the initial teacher, with their children",
       [](const auto& a) { return SR::ParcourirServicesPeresDeProfInitialCourant(a, true); },
       {pere, fils[0], fils[1], seul}},
      {"every service of the initial teacher",
       [](const auto& a) { return SR::ParcourirServicesRepartitionDeProfInitialCourant(a); },
       {pere, fils[1], seul}},
      {"children of the subject, then parents",
       [](const auto& a) { return SR::ParcourirServicesRepartitionDeLaMatiereCourante(a); },
       {fils[0], fils[1]}},
  };
  for (const Cas& c : cas) {
    Numeros vus;
    // A walk that nobody stopped answers false, even when it found services.
    EXPECT_FALSE(c.parcourir([&] {
      vus.push_back(SR::Unite().NumeroCourant());
      return false;
    })) << c.nom;
    EXPECT_EQ(vus, c.attendus) << c.nom;
    // A true answer ends the walk at once and is its answer.
    vus.clear();
    EXPECT_TRUE(c.parcourir([&] {
      vus.push_back(SR::Unite().NumeroCourant());
      return true;
    })) << c.nom;
    EXPECT_EQ(vus.size(), 1u) << c.nom;
  }
}

// The codes share the upper half 0x806F. In the lower half, 01 in the first byte is a creation, 02
// a change of one field and 03 a deletion, and the last byte tells the commands of one kind apart.
TEST_F(ServicesRepartition, TheNamesOfTheCommands) {
  const std::pair<std::uint32_t, const char*> cas[] = {
      {0x806F0000, "CM_CREER_SERVICESREPARTITION_PAR_DEFAUT"},
      {0x806F0100, "CM_CREER_SERVICEREPARTITION"},
      {0x806F0202, "CM_MODIFIER_DISCIPLINE_SERVICEREPARTITION"},
      {0x806F0204, "CM_MODIFIER_PROFESSEUR_SERVICEREPARTITION"},
      {0x806F0206, "CM_MODIFIER_PROFINITIAL_SERVICEREPARTITION"},
      {0x806F020C, "CM_MODIFIER_DUREESERVICE_SERVICEREPARTITION"},
      {0x806F0300, "CM_SUPPRIMER_SERVICEREPARTITION"},
      {0x806F0301, "CM_SUPPRIMER_SERVICESREPARTITION_DU_TABLEAU"},
      {0x806F0302, "CM_SUPPRIMER_TOUS_LES_SERVICESREPARTITION"},
  };
  for (const auto& [code, nom] : cas) EXPECT_EQ(WinTraitement::NomCommande(code), nom) << code;
}

TEST_F(ServicesRepartition, TheLastIdentIsSavedAndPutBackPerBase) {
  std::vector<std::uint32_t> fils;
  Groupe({100, 50}, fils);
  const std::uint32_t dernier = SR::Unite().DernierIdent();
  // One parent and two children in a new base use the Idents 1 to 3.
  ASSERT_EQ(dernier, 3u);
  SR::SauverDernierIdentServiceRepartition(0);
  // Another base keeps its own.
  bases_.Nouvelle(1);
  // One service in base 1 gives it a last Ident of 1, different from the 3 of base 0, so mixing up
  // the two saved values would show.
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  SR::SauverDernierIdentServiceRepartition(1);
  // Fresh stores, as a rebuild of the services makes them, start from 0.
  NetBase::BaseCourante = 0;
  // Works on the current base, which is why base 0 was chosen just before.
  SR::DefinirIndexServiceRepartition();
  EXPECT_EQ(SR::Unite().DernierIdent(), 0u);
  SR::RestaurerDernierIdentServiceRepartition(0);
  EXPECT_EQ(SR::Unite().DernierIdent(), dernier);
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  // The next service gets 4. Without the restoring it would start again from 1 and reuse an Ident
  // already given out.
  EXPECT_EQ(SR::Unite().Tampon()->Ident, dernier + 1);
  NetBase::BaseCourante = 1;
  // Raised to 20 to show that restoring puts back the saved 1 as it is, even when that is lower
  // than the present value.
  ASSERT_TRUE(SR::FixerDernierIdentServiceRepartition(20));
  SR::RestaurerDernierIdentServiceRepartition(1);
  EXPECT_EQ(SR::Unite().DernierIdent(), 1u);
  // Outside the open bases nothing is done.
  for (const std::int32_t base : {-1, 40}) {
    SR::SauverDernierIdentServiceRepartition(base);
    SR::RestaurerDernierIdentServiceRepartition(base);
  }
  EXPECT_EQ(SR::Unite().DernierIdent(), 1u);
  NetBase::BaseCourante = 0;
}

// The numbers of the source mean nothing in the target, so parents, children, subject and teacher
// all have to be translated. The test follows each source service to its copy and checks that the
// copies refer to one another.
TEST_F(ServicesRepartition, AMergeKeepsParentsAndGroups) {
  // The target (base 0) holds a service of its own already.
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t existant = SR::Unite().NumeroCourant();
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
  const std::uint32_t mathsSource = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("CHI", "Chimie"));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Noether", "Emmy"));
  const std::uint32_t noetherSource = WinProfesseur::Unite().NumeroCourant();
  // Groupe builds with these two members, and a number is valid in its own base only, so they must
  // now name the subject and teacher of base 1.
  maths_ = mathsSource;
  noether_ = noetherSource;
  // A standalone service first, so that the source numbers differ from the copies'.
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  const std::uint32_t seul = SR::Unite().NumeroCourant();
  ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(noetherSource));
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Groupe({100, 50}, fils);
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // One service of the target, plus the standalone one and the group of three from the source.
  ASSERT_EQ(SR::NombreDeServicesRepartition(), 5u);
  // Uses the correspondences that the merge leaves behind, so it works only until they are
  // released at the end. The number is translated in place, on a copy of the argument.
  const auto copie = [](std::uint32_t source) {
    std::uint32_t n = source;
    EXPECT_TRUE(WinTranslation::TraduireReference(n, SR::Unite().Handle())) << source;
    return n;
  };
  const std::uint32_t copiePere = copie(pere);
  const TServiceRepartition p = Service(copiePere);
  EXPECT_TRUE(p.EstPere);
  EXPECT_EQ(p.ServicePere, copiePere);
  EXPECT_EQ(p.NombreDeFils, 2u);
  EXPECT_EQ(p.DureeService, 150);
  // Compared by name, because the number of the teacher may differ between the two bases.
  EXPECT_EQ(WinProfesseur::NomProfesseur(p.Professeur), "Noether");
  for (std::size_t i = 0; i < fils.size(); ++i) {
    const TServiceRepartition f = Service(copie(fils[i]));
    EXPECT_FALSE(f.EstPere);
    EXPECT_EQ(f.ServicePere, copiePere);
    EXPECT_EQ(WinMatiere::CodeMatiere(f.Matiere), "MATH");
    // The links have to be rebuilt for the copies as well; the field of the record being right
    // does not prove it.
    EXPECT_EQ(SR::Liens.ServicePere(copie(fils[i])), copiePere);
  }
  EXPECT_EQ(SR::Liens.NombreDeFils(copiePere), 2u);
  // A standalone service points to its own copy, not to the number it had in the source.
  EXPECT_EQ(Service(copie(seul)).ServicePere, copie(seul));
  // The service that was there before the merge still points to itself.
  EXPECT_EQ(Service(existant).ServicePere, existant);
  EXPECT_TRUE(SR::VerifierTableServiceRepartition(false, false));
  // Released after the last use of copie, which needs these tables.
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
