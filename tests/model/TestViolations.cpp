// The violations the placement accepted and their courses: the file records
// of both tables, the subject rule kept only where it applies, the default
// violation, what the deletion of a course, a resource or a subject rule
// takes, the checks that clear what they cannot mend, and a merge that
// brings none.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CoursDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinRelationViolationCours.h"
#include "model/relations/WinViolation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace WV = WinViolation;
namespace RVC = WinRelationViolationCours;

// Fixture shared by the tests below: on top of the school with courses it adds a second subject, a
// rule pairing it with maths for class 6A, and a counter of rebuild requests.
class Violations : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    // The lambda captures this fixture while Services outlives it, so TearDown must reset the
    // callback; otherwise a later test could call into a destroyed object.
    WV::Services.DemanderReconstruction = [this] { ++reconstructions_; };
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(e_.c6A, maths_, francais_,
                                                                         2, 0, false, false));
    // The rule just created is the current record, so its number has to be read before anything
    // else moves the current position.
    regle_ = WinContrainteMatiereClasse::Unite().NumeroCourant();
  }
  void TearDown() override {
    WV::Services.DemanderReconstruction = nullptr;
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }

  // A violation of a resource for a code, with a relation of a course.
  std::uint32_t Violation(std::uint8_t genre, std::uint32_t ressource, std::uint8_t type,
                          std::uint32_t cours, std::uint32_t regle = 0) {
    TCleViolationTable cle;
    cle.GenreRessource = genre;
    cle.Ressource = ressource;
    cle.PremierJour = 1;
    cle.DernierJour = 1;
    cle.Plage = 1;
    cle.TypeContrainte = type;
    cle.ContrainteMatiere = regle;
    // EXPECT rather than ASSERT here: the ASSERT macros return without a value, which does not
    // compile in a function returning a number.
    EXPECT_TRUE(WV::CreerViolation(cle, Semaines(3, 5), -1, 0));
    const std::uint32_t v = WV::Unite().NumeroCourant();
    TBlocContribution bloc;
    bloc.DomaineContribution = Semaines(3, 5);
    bloc.Mesure[0] = 2;
    // The relation is created last, so on return it is the current record of its table; two tests
    // rely on this to copy it. Its own weeks (4 to 4) differ from those of its contribution (3 to
    // 5), so a mix-up of the two domains would show.
    EXPECT_TRUE(RVC::CreerRelationViolationCours(cours, v, Semaines(4, 4), bloc));
    return v;
  }
  static std::vector<std::uint8_t> EnFichier(std::uint32_t numero) {
    // The buffer starts at zero and has the full record size, so the tests can read it at fixed
    // offsets.
    std::vector<std::uint8_t> f(WV::TailleFichier, 0);
    TViolation v = CopieArticle(WV::Unite(), numero);
    EXPECT_TRUE(WV::Unite().Ecrire(&v, f.data(), 0, 1));
    return f;
  }

  std::uint32_t francais_ = 0, regle_ = 0;
  int reconstructions_ = 0;
};

// Every case is created with the same rule, so what differs in the file comes from the kind of
// resource and the code together: a class keeps the rule with code 14 but loses it with code 20,
// and a teacher loses it even with code 21, which a part keeps.
TEST_F(Violations, TheFileRecordKeepsTheSubjectRuleOnlyForTheSubjectCodesOfAClassOrPart) {
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t ressource;
    std::uint8_t type;
    bool regleGardee;
  };
  const Cas cas[] = {
      {"part, code 21", WV::GenrePartieDeClasse, e_.anglais, 21, true},
      {"class, code 14", WV::GenreClasse, e_.c6A, 14, true},
      {"class, code 20", WV::GenreClasse, e_.c6A, 20, false},
      {"teacher, code 21", WV::GenreProfesseur, dupont_, 21, false},
      {"room, code 28", WV::GenreSalle, s1_, 28, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t v = Violation(c.genre, c.ressource, c.type, c1_, regle_);
    const std::vector<std::uint8_t> f = EnFichier(v);
    // The file holds the Ident of the resource, not its number in memory, and the table to search
    // depends on the kind of resource. The class part is the fallback of the chain, so a new kind
    // in the cases needs its own branch here.
    const std::uint32_t identRessource =
        WV::Unite().Ident(v) ? IdentDans(c.genre == WV::GenreProfesseur ? "PROFESSEUR"
                                         : c.genre == WV::GenreClasse   ? "CLASSE"
                                         : c.genre == WV::GenreSalle    ? "SALLE"
                                                                        : "PARTIEDECLASSE",
                                         c.ressource)
                             : 0;
    EXPECT_EQ(OctetsFichier::Lire32(f.data() + 1324), identRessource);
    EXPECT_EQ(f[1320], c.genre);
    EXPECT_EQ(f[1332], c.type);
    EXPECT_EQ(OctetsFichier::Lire32(f.data() + 1336),
              c.regleGardee ? WinContrainteMatiereClasse::Unite().Ident(regle_) : 0u);
    // Measures and counts at their offsets.
    EXPECT_EQ(OctetsFichier::Lire32(f.data() + 1312), 0xFFFFFFFFu);  // no lunch window
    // Reading runs while the violation and its resource still exist, as the Idents of the record
    // must be turned back into numbers.
    TViolation relu{};
    ASSERT_TRUE(WV::Unite().LireCourante(f.data(), &relu, 0x40, 0));
    // A rule left out on writing cannot come back: the field holds 0 after reading, although the
    // violation in memory was created with regle_.
    EXPECT_EQ(relu.ContrainteMatiere, c.regleGardee ? regle_ : 0u);
    EXPECT_EQ(relu.Ressource, c.ressource);
    EXPECT_EQ(relu.DomaineViole, Semaines(3, 5));
    ASSERT_TRUE(WV::SupprimerViolation(v, false));
  }
  // A resource whose Ident is gone: the record is left out.
  const std::uint32_t v = Violation(WV::GenreSalle, s2_, 9, c1_);
  std::vector<std::uint8_t> f = EnFichier(v);
  // The Ident is overwritten in the bytes instead of deleting the room, because deleting a room
  // also takes its violations.
  OctetsFichier::Ecrire32(f.data() + 1324, 999);
  TViolation relu{};
  EXPECT_FALSE(WV::Unite().LireCourante(f.data(), &relu, 0, 0));
}

TEST_F(Violations, ABaseBeforeVersion12KeepsNoViolationAndAsksForThemAgain) {
  const std::uint32_t v = Violation(WV::GenreProfesseur, dupont_, 9, c1_);
  const std::vector<std::uint8_t> f = EnFichier(v);
  TViolation relu{};
  // Only the layout asked for is old; the bytes come from the current writer. The refusal
  // therefore depends on the version, and it is this read that asks for the rebuild.
  EXPECT_FALSE(WV::Unite().Lire(WV::Unite().DispositionDe(V(11, 0, 0, 0)), f.data(), &relu, 0, 0));
  // Checked before the relation is read, so the single request counted is that of the violation.
  EXPECT_EQ(reconstructions_, 1);
  std::vector<std::uint8_t> fr(RVC::TailleFichier, 0);
  TRelationViolationCours r{};
  EXPECT_FALSE(RVC::Unite().Lire(RVC::Unite().DispositionDe(V(11, 0, 0, 0)), fr.data(), &r, 0, 0));
  // The current layout reads the relation, its parents computed.
  TRelationViolationCours rel = CopieArticle(RVC::Unite(), RVC::Unite().NumeroCourant());
  ASSERT_TRUE(RVC::Unite().Ecrire(&rel, fr.data(), 0, 1));
  // Like the resource of a violation, the course and the violation are stored as Idents.
  EXPECT_EQ(OctetsFichier::Lire32(fr.data() + 4), WinCours::IdentCours(c1_));
  EXPECT_EQ(OctetsFichier::Lire32(fr.data() + 8), WV::IdentViolation(v));
  EXPECT_EQ(fr[31], 2);
  ASSERT_TRUE(RVC::Unite().LireCourante(fr.data(), &r, 0, 0));
  // The course of this relation is its own parent, and with no slave accomplice the parent of the
  // slave stays 0.
  EXPECT_EQ(r.NumeroCoursPere, c1_);
  EXPECT_EQ(r.NumeroPereCompliceEsclave, 0u);
  EXPECT_EQ(r.DomaineSiAbsent, Semaines(4, 4));
}

TEST_F(Violations, TheDefaultViolationIsMadeOnceAndRefusesChangesUnlessForced) {
  EXPECT_EQ(WV::NumeroViolationParDefaut(), 0u);
  WV::CreerViolationParDefaut();
  // The second call must find the existing record and add nothing, hence the count of 1 below.
  WV::CreerViolationParDefaut();
  ASSERT_EQ(WV::NombreDeViolations(), 1u);
  const std::uint32_t d = WV::NumeroViolationParDefaut();
  ASSERT_NE(d, 0u);
  // The checks and the refused calls that follow act on the current record, so the default
  // violation has to be made current first.
  ASSERT_TRUE(WV::AllerALaViolation(d));
  EXPECT_TRUE(WV::EstViolationParDefaut());
  EXPECT_EQ(WV::Unite().Tampon()->DebutDP, -1);
  EXPECT_EQ(WV::Unite().Tampon()->DernierJour, 6);
  EXPECT_FALSE(WV::ModifierNombresDeCoursViolationCourante({}));
  EXPECT_FALSE(WV::SupprimerViolationCourante(false));
  // Genre 1 takes only resource 0; a resource that is no record is refused.
  TCleViolationTable cle;
  cle.GenreRessource = WV::GenreDefaut;
  cle.Ressource = 3;
  EXPECT_FALSE(WV::CreerViolation(cle, Semaines(1, 1), -1, 0));
  cle.GenreRessource = WV::GenreSalle;
  cle.Ressource = 999;
  EXPECT_FALSE(WV::CreerViolation(cle, Semaines(1, 1), -1, 0));
  // Clearing the whole table removes the default violation too, although its unforced deletion was
  // refused just above.
  WV::SupprimerToutesLesViolations();
  EXPECT_EQ(WV::NombreDeViolations(), 0u);
}

// Each case builds three violations fed by one course: on a teacher, on a room, and on class 6A
// through a subject rule. It then deletes one object and compares what is left.
TEST_F(Violations, DeletionsReachTheViolations) {
  // Each case on its own teacher, room, course and subject rule.
  struct Objets {
    std::uint32_t professeur, salle, cours, regle;
  };
  struct Cas {
    const char* nom;
    // The action takes the objects as a parameter because the table of cases is built before they
    // exist. A failing ASSERT inside a lambda leaves only the lambda, so the checks after the
    // deletion still run.
    std::function<void(const Objets&)> supprimer;
    // What stays of the violations of the teacher, the room and the rule.
    std::vector<bool> restent;
  };
  const Cas cas[] = {
      {"a course that contributes empties both tables",
       [](const Objets& o) { ASSERT_TRUE(WinCours::SupprimerCours(o.cours, true)); },
       {false, false, false}},
      {"a teacher takes its own",
       [](const Objets& o) { ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(o.professeur, true)); },
       {false, true, true}},
      {"a room takes its own",
       [](const Objets& o) { ASSERT_TRUE(WinSalle::SupprimerSalle(o.salle, true)); },
       {true, false, true}},
      {"a subject rule takes its own",
       [](const Objets& o) {
         ASSERT_TRUE(WinContrainteMatiereClasse::SupprimerContrainteMatiereClasse(o.regle, true));
       },
       {true, true, false}},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string n = std::to_string(++rang);
    // Starting from empty tables lets the relation count at the end of the loop cover this case
    // alone.
    WV::SupprimerToutesLesViolations();
    Objets o{};
    o.professeur = Professeur(("P" + n).c_str());
    o.salle = Salle(("S" + n + "x").c_str());
    o.cours = Cours(WinCours::Enseignement);
    // A fresh subject per case gives each rule its own pair with maths, distinct from the French
    // pair of the fixture and from those of earlier cases.
    ASSERT_TRUE(WinMatiere::CreerMatiere("X" + n, "Matière " + n));
    ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
        e_.c6A, maths_, WinMatiere::Unite().NumeroCourant(), 2, 0, false, false));
    o.regle = WinContrainteMatiereClasse::Unite().NumeroCourant();
    const std::uint32_t a = Violation(WV::GenreProfesseur, o.professeur, 9, o.cours);
    const std::uint32_t b = Violation(WV::GenreSalle, o.salle, 9, o.cours);
    // This violation belongs to the class but names the rule, so it must go with the rule while
    // the class remains.
    const std::uint32_t r = Violation(WV::GenreClasse, e_.c6A, 16, o.cours, o.regle);
    // The resources know they are used by a violation.
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(o.professeur));
    // The constant is a bit position, so it is shifted into a mask that asks about uses by
    // violations only.
    EXPECT_NE(WinProfesseur::UtilisationsProfesseurCourant(1u << WV::BitProfesseur), 0u);
    ASSERT_TRUE(WinSalle::AllerALaSalle(o.salle));
    EXPECT_NE(WinSalle::UtilisationsSalleCourante(1u << WV::BitSalle), 0u);
    // The counter-check: no violation concerns this room, so the same bit must give nothing.
    ASSERT_TRUE(WinSalle::AllerALaSalle(s1_));
    EXPECT_EQ(WinSalle::UtilisationsSalleCourante(1u << WV::BitSalle), 0u);
    c.supprimer(o);
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    EXPECT_EQ(
        (std::vector<bool>{WV::ExisteViolation(a), WV::ExisteViolation(b), WV::ExisteViolation(r)}),
        c.restent);
    // Each violation was given exactly one relation, so the relations left must equal the
    // violations left: {false, true, true} gives 2.
    std::uint32_t relations = 0;
    for (bool reste : c.restent) relations += reste ? 1 : 0;
    EXPECT_EQ(RVC::NombreDeRelationsViolationCours(), relations);
  }
}

TEST_F(Violations, TheChecksDeleteWhatTheyCannotMend) {
  // Without the default violation, a table holding some is emptied.
  Violation(WV::GenreProfesseur, dupont_, 9, c1_);
  EXPECT_FALSE(WV::VerifierTableViolation(true, false));
  EXPECT_EQ(WV::NombreDeViolations(), 0u);
  EXPECT_EQ(RVC::NombreDeRelationsViolationCours(), 0u);
  // With it: a violation without relation fails, and correcting clears all.
  WV::CreerViolationParDefaut();
  const std::uint32_t bonne = Violation(WV::GenreProfesseur, dupont_, 9, c1_);
  // This violation is created directly, not through the helper, so that it has no relation.
  TCleViolationTable cle;
  cle.GenreRessource = WV::GenreSalle;
  cle.Ressource = s1_;
  cle.TypeContrainte = 5;
  ASSERT_TRUE(WV::CreerViolation(cle, Semaines(2, 2), -1, 0));
  // The creation above moved the current record to the faulty violation, and VerifierViolation
  // judges the current one.
  EXPECT_TRUE(WV::AllerALaViolation(bonne));
  EXPECT_TRUE(WV::VerifierViolation(false));
  // The failing one goes, corrected or not; correcting clears everything.
  EXPECT_FALSE(WV::VerifierTableViolation(false, false));
  EXPECT_TRUE(WV::ExisteViolation(bonne));
  // Three violations existed: the default one, the good one and the one without relation. The
  // check without correction still removed the last, leaving 2.
  EXPECT_EQ(WV::NombreDeViolations(), 2u);
  EXPECT_TRUE(WV::VerifierTableViolation(true, false));
  cle.Ressource = s2_;
  ASSERT_TRUE(WV::CreerViolation(cle, Semaines(2, 2), -1, 0));
  // The same fault with correction on empties both tables, the good violation and the default one
  // included, which is why the default is created again below.
  EXPECT_FALSE(WV::VerifierTableViolation(true, false));
  EXPECT_EQ(WV::NombreDeViolations(), 0u);
  EXPECT_EQ(RVC::NombreDeRelationsViolationCours(), 0u);

  // A relation whose parent field is wrong is mended.
  WV::CreerViolationParDefaut();
  Violation(WV::GenreProfesseur, dupont_, 9, c1_);
  TRelationViolationCours r = *RVC::Unite().Tampon();
  // The relation is of course c1_, so c2_ as its parent contradicts the course itself.
  r.NumeroCoursPere = c2_;
  ASSERT_TRUE(RVC::ModifierRelationViolationCoursCourante(r));
  // The check returns false because it found a fault, even though it mends it; the parent is c1_
  // again afterwards and the next check of the table passes without correcting.
  EXPECT_FALSE(RVC::VerifierCoursRelationViolationCoursCourante(true, false));
  EXPECT_EQ(RVC::Unite().Tampon()->NumeroCoursPere, c1_);
  EXPECT_TRUE(RVC::VerifierTableRelationViolationCours(false, false));
}

TEST_F(Violations, ABaseGoesThroughSavingAndReadingUnchanged) {
  WV::CreerViolationParDefaut();
  const std::uint32_t a = Violation(WV::GenrePartieDeClasse, e_.anglais, 21, c1_, regle_);
  Violation(WV::GenreProfesseur, dupont_, 12, c2_);
  // A relation of c1_ in which c2_ is the slave accomplice, so that both ways of tying a course to
  // a violation go through the file.
  TBlocContribution esclave;
  esclave.NumeroCompliceEsclave = c2_;
  esclave.NumeroPereCompliceEsclave = c2_;
  esclave.DomaineContribution = Semaines(5, 5);
  ASSERT_TRUE(RVC::CreerRelationViolationCours(c1_, a, Semaines(5, 5), esclave));
  const std::string f1 = dossier_.fichier("V1.ZEM"), f2 = dossier_.fichier("V2.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(f1));
  ASSERT_TRUE(bases_.Charger(f1));
  // Three violations: the default one and the two from the helper. The three relations are one per
  // helper call plus the one with the slave, as the default violation has none.
  EXPECT_EQ(WV::NombreDeViolations(), 3u);
  EXPECT_EQ(RVC::NombreDeRelationsViolationCours(), 3u);
  EXPECT_NE(WV::NumeroViolationParDefaut(), 0u);
  std::vector<std::uint32_t> esclaves;
  // The callback returns false to go on with the walk. It reaches c2_ first through its own
  // relation, with slave 0, then through that of c1_, where c2_ is the slave.
  RVC::ParcourirRelationsDeCours(c2_, [&] {
    esclaves.push_back(RVC::Unite().Tampon()->NumeroCompliceEsclave);
    return false;
  });
  EXPECT_EQ(esclaves, (std::vector<std::uint32_t>{0, c2_}));
  EXPECT_TRUE(WV::VerifierTableViolation(false, false));
  EXPECT_TRUE(RVC::VerifierTableRelationViolationCours(false, false));
  ASSERT_TRUE(bases_.Enregistrer(f2));
  // The first file comes from the base as built, the second from the base as read back, so equal
  // bytes also cover fields that the counts above do not look at.
  EXPECT_EQ(LireOctets(f1), LireOctets(f2));
}

// This reads the declarations of the two tables, whose set of merge modes must be empty; no merge
// is run.
TEST_F(Violations, AMergeBringsNoViolation) {
  EXPECT_TRUE(WV::Unite().Description().ModesDeFusion.Vide());
  EXPECT_TRUE(RVC::Unite().Description().ModesDeFusion.Vide());
}

}  // namespace
}  // namespace zem::tests
