// The teachers' absences: their file layouts (the oldest naming no subject),
// the old format, the setters and their side effects, the checks, the
// grouping of contiguous absences, the walk by calendar weeks, the queries,
// the dating of the course occurrences they cover, and the merge.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/Garde.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace A = WinAbsence;
namespace DM = WinDerniereModifAbsenceCours;
namespace P = WinProfesseur;

// Places are numbered straight through the year, ten to a day and seven days to a week. A week is
// therefore 70 places, and week 2 begins at place 70, which is also Jour(7).
constexpr std::int32_t PlacesParJour = 10, Semaine = 7 * PlacesParJour;

// The first place of a day of the year (0 = the first day, a Monday).
std::int32_t Jour(int jour) { return jour * PlacesParJour; }

// Copies the record out of the table's buffer while AppliquerA has it in hand, so a test can still
// compare its values after later calls refill that buffer. The copy starts zeroed, so a callback
// that is not run gives a blank record and no error.
TAbsence ArticleAbsence(std::uint32_t numero) {
  TAbsence a{};
  A::Unite().AppliquerA(numero, [&] {
    a = *A::Unite().Tampon();
    return true;
  });
  return a;
}

// A grid of ten places a day, Monday to Friday worked.
void Grille(std::int32_t base) {
  // Bound by reference: writing to a copy would leave the settings of the base untouched.
  TypeInfosBase& infos = WinPreference::InfosBase(base);
  infos.PlacesParJour = PlacesParJour;
  infos.PlacesParHeure = 1;
  // Day 0 is Monday, so days 5 and 6 are the rest days. The grouping and merge tests rely on this
  // to skip or drop week ends.
  for (int j = 0; j < 7; ++j) infos.JoursOuvres[j] = j < 5 ? 1 : 0;
}

// Gives a test one new base with two teachers, two absence reasons and a default subject, held by
// record number. The derived fixtures add a course, or a second base to merge from.
class Absences : public ::testing::Test {
 protected:
  void SetUp() override {
    NouvelleBase(0);
    // The lookup makes the record current and NumeroCourant then reads its number. Each number
    // must be read before the next lookup in the same table moves away from it.
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Dupont", "Jean"));
    dupont_ = P::Unite().NumeroCourant();
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Martin", "Lea"));
    martin_ = P::Unite().NumeroCourant();
    // The fixture does not create the two reasons: it counts on the new base holding them already,
    // and stops here if it does not.
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
    motif_ = WinMotifAbsence::Unite().NumeroCourant();
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Stage"));
    stage_ = WinMotifAbsence::Unite().NumeroCourant();
    matiere_ = WinMatiere::NumeroMatiereParDefaut();
  }
  void TearDown() override {
    // The merge fixture works in base 1 during its set-up, so the current base is put back to 0
    // whatever the test did.
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    // A test must not leave a command queued: one left over fails here, in the test that caused
    // it.
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // Fills the base and leaves it current, so the lookups that follow a call search in it. Both
  // bases of a merge test get teachers of the same names, which is how the source's Dupont and the
  // target's can be matched.
  void NouvelleBase(std::int32_t base) {
    bases_.Nouvelle(base);
    Grille(base);
    ASSERT_TRUE(P::CreerProfesseur("Dupont", "Jean"));
    ASSERT_TRUE(P::CreerProfesseur("Martin", "Lea"));
  }
  // Creates an absence of Dupont for the reason "Maladie" and leaves it current. A replacement of
  // 0 means none; -1 and -2 are accepted values that name no teacher. A refused creation fails the
  // test without stopping it, and the number returned is then that of whatever record is current.
  std::uint32_t Creer(std::int32_t debut, std::int32_t fin, std::int32_t remplacant = 0) {
    EXPECT_TRUE(A::CreerAbsence(debut, fin, motif_, dupont_, remplacant, matiere_));
    return A::Unite().NumeroCourant();
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  // These are record numbers of base 0. In the merge tests they therefore describe the target, and
  // must not be used while base 1 is current.
  std::uint32_t dupont_ = 0, martin_ = 0, motif_ = 0, stage_ = 0, matiere_ = 0;
};

// ---- File layouts

TEST_F(Absences, EveryLayoutIsReadAtItsOffsetsAndWrittenInTheCurrentOne) {
  // A subject of record number 1 that is not the default subject: the oldest
  // layout must give the default one.
  NetBase::Courante()->TableParNom("MATIERE")->RecreerStock();
  // Creation order matters here: the first record of the emptied table takes number 1 and the
  // default subject a later one. The fixture's matiere_ was read before the table was emptied, so
  // this test does not use it.
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  ASSERT_EQ(francais, 1u);
  WinMatiere::CreerMatiereParDefaut();
  const std::uint32_t parDefaut = WinMatiere::NumeroMatiereParDefaut();
  ASSERT_NE(parDefaut, francais);

  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    std::uint32_t remplacant;  // as in the file
    std::uint32_t matiere;     // expected
    std::int32_t suivi;        // expected
  };
  // Files refer to records by ident, not by record number. Reading turns one into the other, so
  // the test writes idents and expects numbers.
  const std::uint32_t identMartin = P::IdentProfesseur(martin_);
  // The layouts grow at their end: 24 bytes without a subject, 28 with it, 32 with the follow-up
  // of letters too. The replacement goes through an ident to translate, then 0, 0xFFFFFFFE and
  // 0xFFFFFFFF; the last two are -2 and -1 when read as signed and must come through untranslated.
  for (const Cas& c :
       {Cas{V(12, 0, 2, 0), 32, identMartin, francais, 3}, Cas{V(12, 0, 1, 9), 28, 0, francais, 0},
        Cas{V(11, 0, 0, 0), 28, 0xFFFFFFFEu, francais, 0},
        Cas{V(10, 5, 0, 0), 24, 0xFFFFFFFFu, parDefaut, 0}}) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = A::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    // Offset 0 holds the ident, 4 and 8 the first and last places, 12 the reason, 16 the teacher
    // and 20 the replacement. These six are common to the four layouts.
    f.Entier(0, 7)
        .Entier(4, 100)
        .Entier(8, 130)
        .Entier(12, WinMotifAbsence::IdentMotifAbsence(stage_))
        .Entier(16, P::IdentProfesseur(dupont_))
        .Entier(20, c.remplacant);
    // A field is written just where the layout has room for it, since the buffer is exactly as
    // long as the record.
    if (c.taille >= 28) f.Entier(24, WinMatiere::IdentMatiere(francais));
    if (c.taille >= 32) f.Entier(28, 3);
    TAbsence a{};
    ASSERT_TRUE(A::Unite().Lire(d, f.data(), &a, 0x300, 0));
    EXPECT_EQ(a.Position, 0x300);
    EXPECT_EQ(a.Ident, 7u);
    EXPECT_EQ(a.PlaceDebut, 100);
    EXPECT_EQ(a.PlaceFin, 130);
    EXPECT_EQ(a.Motif, stage_);
    EXPECT_EQ(a.Professeur, dupont_);
    // Martin's ident becomes his record number; 0, -2 and -1 are expected back as they were in the
    // file.
    EXPECT_EQ(a.Remplacant, c.remplacant == identMartin ? martin_ : c.remplacant);
    EXPECT_EQ(a.Matiere, c.matiere);
    EXPECT_EQ(a.SuiviCourrier, c.suivi);
    // Written back: 32 bytes, the replacement's own values as they stand.
    std::vector<std::uint8_t> ecrit(32, 0);
    // Whatever layout was read, 32 bytes are written. The 24-byte case thus gains the ident of the
    // default subject at 24 and a follow-up of 0 at 28.
    ASSERT_TRUE(A::Unite().Ecrire(&a, ecrit.data(), 0, 1));
    OctetsArticle attendu(32);
    attendu.Entier(0, 7)
        .Entier(4, 100)
        .Entier(8, 130)
        .Entier(12, WinMotifAbsence::IdentMotifAbsence(stage_))
        .Entier(16, P::IdentProfesseur(dupont_))
        .Entier(20, c.remplacant)
        .Entier(24, WinMatiere::IdentMatiere(c.matiere))
        .Entier(28, static_cast<std::uint32_t>(c.suivi));
    EXPECT_EQ(ecrit, attendu.Octets());
  }
}

// Starts from a record whose references are good and spoils one at a time, so a refusal can come
// from that reference alone. Offset 20 shows that a replacement other than 0, -1 or -2 must name
// an existing teacher.
TEST_F(Absences, ARecordNamingAMissingRecordIsLeftOut) {
  const TDisposition& d = A::Unite().DispositionDe(V(12, 0, 9, 0));
  struct Cas {
    std::size_t position;
    std::uint32_t valeur;
  };
  for (const Cas& c : {Cas{12, 99}, Cas{16, 99}, Cas{20, 99}, Cas{24, 99}}) {
    SCOPED_TRACE(c.position);
    OctetsArticle f(32);
    // The last call writes over the good value already placed at that offset. For position 20
    // there was none, since no replacement is otherwise given.
    f.Entier(0, 1)
        .Entier(12, WinMotifAbsence::IdentMotifAbsence(motif_))
        .Entier(16, P::IdentProfesseur(dupont_))
        .Entier(24, WinMatiere::IdentMatiere(matiere_))
        .Entier(c.position, c.valeur);
    TAbsence a{};
    EXPECT_FALSE(A::Unite().Lire(d, f.data(), &a, 0, 0));
  }
}

TEST_F(Absences, OldFormatRecordsNameTheTeachersByTheirPlaceInTheOldResourceTable) {
  // Emptied so that the count further down covers nothing but the records read from the old file.
  NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
  WinTranslation::CreerSiAbsent();
  // Old reason 2 becomes "Stage". Old reason 3 is given no counterpart, and that is what makes the
  // fourth record unreadable.
  WinTranslation::MemoriserCorrespondance(WinMotifAbsence::Unite().Handle(), 2, stage_);
  // Old resources 4 and 5 are Dupont and Martin; 6 has no copy.
  P::Services.ProfesseurDeRessourceAncienne = [&](std::uint32_t rang) -> std::uint32_t {
    // Answers 0 for an old resource that has no teacher in the new base. For the absent teacher
    // this drops the record, while for the replacement it just leaves the field at 0.
    return rang == 4 ? dupont_ : rang == 5 ? martin_ : 0;
  };
  // The old record is five integers in another order: teacher, reason, first place, last place,
  // replacement.
  std::vector<OctetsArticle> articles(4, OctetsArticle(20));
  // Traced through: resource 4 gives Dupont, reason 2 gives "Stage", the places are 10 to 19, and
  // resource 5 gives Martin as replacement.
  articles[0].Entier(0, 4).Entier(4, 2).Entier(8, 10).Entier(12, 19).Entier(16, 5);
  articles[1].Entier(0, 4).Entier(4, 2).Entier(8, 30).Entier(12, 39).Entier(16, 6);
  articles[2].Entier(0, 6).Entier(4, 2).Entier(8, 50).Entier(12, 59);  // no teacher
  articles[3].Entier(0, 4).Entier(4, 3).Entier(8, 70).Entier(12, 79);  // no reason
  LireAncienFormat(Fichier("ancien.bin"), V(9, 0, 0, 0), articles, &A::LireAbsencesAncienFormat);
  ASSERT_EQ(A::NombreDAbsences(), 2u);
  // Old records are referred to by rank counted from 1. TraduireReference replaces the rank in the
  // variable itself with the new record number, so both must be translated before they are used to
  // fetch a record.
  std::uint32_t premiere = 1, deuxieme = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(premiere, A::Unite().Handle()));
  ASSERT_TRUE(WinTranslation::TraduireReference(deuxieme, A::Unite().Handle()));
  const TAbsence a = ArticleAbsence(premiere), b = ArticleAbsence(deuxieme);
  EXPECT_EQ(a.Professeur, dupont_);
  EXPECT_EQ(a.Motif, stage_);
  EXPECT_EQ(a.PlaceDebut, 10);
  EXPECT_EQ(a.PlaceFin, 19);
  EXPECT_EQ(a.Remplacant, martin_);
  EXPECT_EQ(a.Matiere, WinMatiere::NumeroMatiereParDefaut());
  EXPECT_EQ(b.Remplacant, 0u);  // a replacement without a copy leaves none
}

// ---- Changes

TEST_F(Absences, CreationAndSettersRefuseWhatIsNoRecord) {
  // No record bears the number 99. Each of the four references is tried in turn with the others
  // good.
  EXPECT_FALSE(A::CreerAbsence(0, 9, 99, dupont_, 0, matiere_));
  EXPECT_FALSE(A::CreerAbsence(0, 9, motif_, 99, 0, matiere_));
  EXPECT_FALSE(A::CreerAbsence(0, 9, motif_, dupont_, 99, matiere_));
  EXPECT_FALSE(A::CreerAbsence(0, 9, motif_, dupont_, 0, 99));
  const std::uint32_t n = Creer(0, 9);
  // One absence per teacher, reason and first place.
  EXPECT_FALSE(A::CreerAbsence(0, 19, motif_, dupont_, 0, matiere_));
  // The same teacher and first place are accepted because the reason differs: the three together
  // form the key, and the last place has no part in it.
  EXPECT_TRUE(A::CreerAbsence(0, 19, stage_, dupont_, 0, matiere_));
  // The setters act on the current absence, and the creation just above has made another one
  // current.
  ASSERT_TRUE(A::AllerAAbsence(n));
  EXPECT_TRUE(A::ModifierRemplacantAbsenceCourante(-2));
  EXPECT_EQ(A::RemplacantAbsenceCourante(), -2);
  EXPECT_FALSE(A::ModifierRemplacantAbsenceCourante(-3));
  EXPECT_TRUE(A::ModifierRemplacantAbsenceCourante(static_cast<std::int32_t>(martin_)));
  // Deleting the teacher reaches into the absences that name him as replacement. Afterwards
  // martin_ is the number of a missing record, which is why the setter further down refuses it.
  ASSERT_TRUE(P::SupprimerProfesseur(martin_, false));
  ASSERT_TRUE(A::AllerAAbsence(n));
  EXPECT_EQ(A::RemplacantAbsenceCourante(), 0);  // cleared with the teacher
  EXPECT_FALSE(A::ModifierRemplacantAbsenceCourante(static_cast<std::int32_t>(martin_)));
  EXPECT_FALSE(A::ModifierMatiereAbsenceCourante(99));
  // Neither the default teacher nor the undesignated one is absent or
  // replaces: the check would take them away.
  for (const std::uint32_t p : {P::NumeroProfesseurParDefaut(), P::NumeroProfesseurNonDesigne()}) {
    // Makes sure that the refusals below concern existing teachers, and so are not the plain
    // refusal of a missing record.
    ASSERT_TRUE(P::ExisteProfesseur(p));
    EXPECT_FALSE(A::CreerAbsence(0, 29, motif_, p, 0, matiere_)) << p;
    EXPECT_FALSE(A::CreerAbsence(0, 29, motif_, dupont_, static_cast<std::int32_t>(p), matiere_))
        << p;
    ASSERT_TRUE(A::AllerAAbsence(n));
    EXPECT_FALSE(A::ModifierRemplacantAbsenceCourante(static_cast<std::int32_t>(p))) << p;
    EXPECT_EQ(A::RemplacantAbsenceCourante(), 0);
  }
  // After the refusals and the deletion, no table may hold a dangling reference or an unsorted
  // key.
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Absences, EveryChangeIsToldToTheExportAndResetsTheFollowUpOfLetters) {
  std::vector<int> exports;
  // The lambda writes into exports, which is declared before the guard and so is destroyed after
  // it.
  const TGarde<std::function<void(int)>> garde(UniteTable::Services.SignalerModificationExport,
                                               [&](int genre) { exports.push_back(genre); });
  CommandesDesModifications commandes;
  const std::uint32_t n = Creer(0, 9);
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  // Prendre hands over the queued commands and empties the queue. This call drops those of the
  // creations, so that the next one shows the follow-up change alone.
  commandes.Prendre();
  exports.clear();
  // Setting the follow-up queues its own command but is not told to the export. That is why a
  // change that also resets it reports two commands and yet a single export.
  ASSERT_TRUE(A::ModifierSuiviCourrierAbsence(n, 4));
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x800A0206u});
  EXPECT_TRUE(exports.empty());
  ASSERT_TRUE(A::AllerAAbsence(n));
  ASSERT_TRUE(A::ModifierMatiereAbsenceCourante(maths));
  // The follow-up is reset inside the change, before the change is noted.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x800A0206u, 0x8011020Du}));
  EXPECT_EQ(A::SuiviCourrierAbsence(n), 0);
  EXPECT_EQ(exports, std::vector<int>{1});
  struct Cas {
    const char* nom;
    std::function<bool()> changer;
    std::uint32_t code;
  };
  // The cases run on the same absence and build on one another: 0 to 9 becomes 1 to 9, then 1 to
  // 8, then 2 to 7. Each one is thus a real change that keeps the places in order.
  for (const Cas& c :
       {Cas{"début", [] { return A::ModifierPlaceDebutAbsenceCourante(1); }, 0x80110200u},
        Cas{"fin", [] { return A::ModifierPlaceFinAbsenceCourante(8); }, 0x80110202u},
        Cas{"places", [] { return A::ModifierPlacesAbsenceCourante(2, 7); }, 0x8011020Au},
        Cas{"remplaçant", [] { return A::ModifierRemplacantAbsenceCourante(-1); }, 0x80110208u}}) {
    SCOPED_TRACE(c.nom);
    // The follow-up is raised again before each case, since the previous one left it at 0 and a
    // reset would otherwise not show.
    ASSERT_TRUE(A::ModifierSuiviCourrierAbsence(n, 4));
    commandes.Prendre();
    exports.clear();
    ASSERT_TRUE(A::AllerAAbsence(n));
    ASSERT_TRUE(c.changer());
    EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x800A0206u, c.code}));
    EXPECT_EQ(A::SuiviCourrierAbsence(n), 0);
    EXPECT_EQ(exports, std::vector<int>{1});
  }
  exports.clear();
  ASSERT_TRUE(A::SupprimerAbsence(n, false));
  // A deletion queues its own command alone: no follow-up is reset on a record about to go.
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x80110300u});
  EXPECT_EQ(exports, std::vector<int>{1});
}

// ---- Checks

TEST_F(Absences, ChecksReportRepairOrDeleteInTheirOrder) {
  // The description after a message: the first place, the reason and the
  // teacher; with the last place and the subject as the check says.
  const auto decrire = [](const TAbsence& a, bool fin, bool matiere) {
    // Builds the text from the damaged values, so the message must show the faulty number and not
    // the corrected one.
    std::string s = "Absence : PlaceDebut = " + std::to_string(a.PlaceDebut) + ";";
    if (fin) s += " PlaceFin = " + std::to_string(a.PlaceFin) + ";";
    s += " Motif = " + std::to_string(a.Motif) + "; Professeur = " + std::to_string(a.Professeur) +
         ";";
    if (matiere) s += " Matiere = " + std::to_string(a.Matiere) + ";";
    return s;
  };
  // One way to damage an absence and what the checks must make of it. The verifier function is
  // filled in for repaired cases and left empty where the absence is deleted, as there is then no
  // record to look at.
  struct Cas {
    const char* nom;
    std::function<void(TAbsence&)> abimer;
    std::string message;
    bool fin, matiere;  // fields of the description
    bool reparee;       // else deleted
    std::function<void(const TAbsence&)> verifier;
    bool (*seule)(bool, bool);  // the named check that tells it
  };
  const std::uint32_t nonDesigne = P::NumeroProfesseurNonDesigne();
  const std::uint32_t parDefaut = P::NumeroProfesseurParDefaut();
  const Cas cas[] = {
      {"motif",
       [](TAbsence& a) { a.Motif = 99; },
       "NumeroMotif incorrect pour l' absence ",
       false,
       false,
       false,
       {},
       &A::VerifierMotifAbsenceCourante},
      {"professeur non désigné",
       [&](TAbsence& a) { a.Professeur = nonDesigne; },
       "NumeroProfesseur incorrect pour l' absence ",
       false,
       false,
       false,
       {},
       &A::VerifierProfesseurAbsenceCourante},
      {"professeur par défaut",
       [&](TAbsence& a) { a.Professeur = parDefaut; },
       "NumeroProfesseur incorrect pour l' absence ",
       false,
       false,
       false,
       {},
       &A::VerifierProfesseurAbsenceCourante},
      {"remplaçant par défaut", [&](TAbsence& a) { a.Remplacant = parDefaut; },
       "NumeroRemplacant incorrect pour l' absence ", false, false, true,
       [](const TAbsence& a) { EXPECT_EQ(a.Remplacant, 0u); },
       &A::VerifierRemplacantAbsenceCourante},
      {"matière", [](TAbsence& a) { a.Matiere = 99; }, "NumeroMatiere incorrect pour l' absence ",
       false, true, true,
       [](const TAbsence& a) { EXPECT_EQ(a.Matiere, WinMatiere::NumeroMatiereParDefaut()); },
       &A::VerifierMatiereAbsenceCourante},
      {"ordre des places",
       [](TAbsence& a) { a.PlaceFin = 5; },
       "Place début > place fin pour l' absence !!",
       true,
       true,
       false,
       {},
       &A::VerifierOrdrePlacesAbsenceCourante},
  };
  // These are called one by one on each damaged absence. The four that do not concern the fault
  // must answer true and stay silent, which shows that the checks do not overlap.
  bool (*const nommees[])(bool, bool) = {
      &A::VerifierMotifAbsenceCourante, &A::VerifierProfesseurAbsenceCourante,
      &A::VerifierRemplacantAbsenceCourante, &A::VerifierMatiereAbsenceCourante,
      &A::VerifierOrdrePlacesAbsenceCourante};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each pass ends with the absence gone, so the same teacher, reason and first place can be
    // used again in the next one.
    const std::uint32_t n = Creer(10, 19);
    // The damage is written straight into the buffer and saved with Xi::Modifier, because the
    // setters and CreerAbsence would refuse such values. It relies on Creer having left the new
    // absence current.
    c.abimer(*A::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(A::Unite().Handle()));
    // Copied now, as the correcting check further down changes or deletes the record while the
    // expected texts still need the damaged values.
    const TAbsence abimee = ArticleAbsence(n);
    // Each named check on its own: only the one of the fault tells it.
    for (bool (*verifier)(bool, bool) : nommees) {
      const bool sienne = verifier == c.seule;
      // One answer is queued for each message expected, and none for the checks that should keep
      // quiet.
      if (sienne) reponses_.Repondre(mrOk);
      const std::size_t messages = reponses_.MessagesAffiches().size();
      EXPECT_EQ(A::Unite().AppliquerA(n, [&] { return verifier(false, true); }), !sienne);
      ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + (sienne ? 1 : 0));
      if (sienne) {
        EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
                  c.message + decrire(abimee, c.fin, c.matiere));
      }
    }
    const std::size_t avant = reponses_.MessagesAffiches().size();
    // Told, nothing changed.
    reponses_.Repondre(mrOk);
    EXPECT_FALSE(A::Unite().AppliquerA(n, [] { return A::VerifierAbsenceCourante(false, true); }));
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
    EXPECT_EQ(reponses_.MessagesAffiches()[avant].Texte,
              c.message + decrire(abimee, c.fin, c.matiere));
    if (c.reparee) {
      // The correcting check still answers false on the pass that repairs: false means a fault was
      // found, not that it remains. The second call answers true, which proves the repair held.
      reponses_.Repondre(mrOk);
      EXPECT_FALSE(A::Unite().AppliquerA(n, [] { return A::VerifierAbsenceCourante(true, true); }));
      ASSERT_TRUE(A::ExisteAbsence(n));
      c.verifier(ArticleAbsence(n));
      EXPECT_TRUE(A::Unite().AppliquerA(n, [] { return A::VerifierAbsenceCourante(true, true); }));
      ASSERT_TRUE(A::SupprimerAbsence(n, false));
    } else {
      // Two messages come here, the fault and then the failed correction, so two answers are
      // needed. Counting from avant, index 0 is the earlier call without correction, 1 the fault
      // told again and 2 the failed correction.
      reponses_.Repondre(mrOk).Repondre(mrOk);
      EXPECT_FALSE(A::Unite().AppliquerA(n, [] { return A::VerifierAbsenceCourante(true, true); }));
      ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 3);
      // This second text leaves out the last place in every case. For places out of order it keeps
      // the subject, while for a bad reason or teacher it gives neither.
      EXPECT_EQ(
          reponses_.MessagesAffiches()[avant + 2].Texte,
          "Correction impossible pour l' absence " + decrire(abimee, false, c.matiere || c.fin));
      EXPECT_FALSE(A::ExisteAbsence(n));
    }
  }
  // A replacement without a teacher and a sound absence pass.
  Creer(10, 19, -1);
  // No answer is queued and none is needed: a replacement of -1 is a valid value, not a reference
  // to look up.
  EXPECT_TRUE(A::VerifierTableAbsence(true, true));
}

// ---- Grouping and walks

TEST_F(Absences, AnAbsenceContinuedAfterTheWeekEndIsJoinedToIt) {
  // Friday of week 1 (day 4) whole, then Monday of week 2 (day 7) from its
  // first place; a third one later, apart.
  Creer(Jour(4), Jour(4) + PlacesParJour - 1);
  // The first absence ends at place 49 and this one starts at 70. Places 50 to 69 are Saturday and
  // Sunday, which are not worked, so nothing worked lies between them and they become 40 to 74.
  // The third starts at 90, with worked places 75 to 89 in between, and stays apart.
  Creer(Jour(7), Jour(7) + 4);
  Creer(Jour(9), Jour(9) + 2);
  // Another teacher's absences are left alone.
  ASSERT_TRUE(A::CreerAbsence(Jour(4), Jour(4) + 9, motif_, martin_, 0, matiere_));
  ASSERT_TRUE(A::CreerAbsence(Jour(7), Jour(7) + 9, motif_, martin_, 0, matiere_));
  A::RegrouperAbsencesContinuesProf(dupont_);
  std::vector<std::pair<std::int32_t, std::int32_t>> places;
  A::ParcourirAbsencesDuProfesseur(dupont_, [&] {
    places.emplace_back(A::PlaceDebutAbsenceCourante(), A::PlaceFinAbsenceCourante());
    return false;
  });
  EXPECT_EQ(places, (std::vector<std::pair<std::int32_t, std::int32_t>>{{Jour(4), Jour(7) + 4},
                                                                        {Jour(9), Jour(9) + 2}}));
  // Five absences less the one joined: Martin's two are just as contiguous but were not asked for.
  // Regrouping for all teachers then joins them and leaves three.
  EXPECT_EQ(A::NombreDAbsences(), 4u);
  // A different replacement keeps them apart.
  A::RegrouperToutesLesAbsences();
  EXPECT_EQ(A::NombreDAbsences(), 3u);
  // Places 140 to 149 and 150 to 159 touch, with the same reason and subject. Just the replacement
  // differs, 0 against -1, so both remain and the count goes from three to five.
  Creer(Jour(14), Jour(14) + 9);
  ASSERT_TRUE(A::CreerAbsence(Jour(15), Jour(15) + 9, motif_, dupont_, -1, matiere_));
  A::RegrouperAbsencesContinuesProf(dupont_);
  EXPECT_EQ(A::NombreDAbsences(), 5u);
}

TEST_F(Absences, AnAbsenceWithinTheOneBeforeItDoesNotShortenIt) {
  // Wednesday and Thursday of week 2 whole, then the morning of Thursday.
  Creer(Jour(9), Jour(10) + PlacesParJour - 1);
  // The first absence covers 90 to 109 and this one 100 to 103. Joining must keep the greater last
  // place: taking that of the later absence would cut the result back to 103.
  Creer(Jour(10), Jour(10) + 3);
  A::RegrouperAbsencesContinuesProf(dupont_);
  ASSERT_EQ(A::NombreDAbsences(), 1u);
  // The earlier record is the one extended and kept, so the result is found under number 1, the
  // first given in this new base.
  const TAbsence a = ArticleAbsence(1);
  EXPECT_EQ(a.PlaceDebut, Jour(9));
  EXPECT_EQ(a.PlaceFin, Jour(10) + PlacesParJour - 1);
}

TEST_F(Absences, AnAbsenceOverThreeWeeksIsWalkedInThreePiecesAndPutBack) {
  // Thursday of week 3 to the first place of week 5.
  const std::uint32_t n = Creer(2 * Semaine + Jour(3), 4 * Semaine);
  // A non-zero follow-up is a witness: the ordinary place setters would reset it to 0, so finding
  // 5 again shows that the walk did not go through them.
  ASSERT_TRUE(A::ModifierSuiviCourrierAbsence(n, 5));
  const TAbsence avant = ArticleAbsence(n);
  // Walking changes nothing: no change is told to the export.
  std::vector<int> exports;
  const TGarde<std::function<void(int)>> garde(UniteTable::Services.SignalerModificationExport,
                                               [&](int genre) { exports.push_back(genre); });
  std::vector<std::pair<std::int32_t, std::int32_t>> morceaux;
  // During the walk the current absence shows the places of the piece in hand, so the callback
  // reads them with the usual getters. With places 170 to 280 the pieces are 170 to 209, 210 to
  // 279 and 280 alone.
  EXPECT_TRUE(A::ParcourirAbsencesDuProfesseurParSemaine(dupont_, [&] {
    morceaux.emplace_back(A::PlaceDebutAbsenceCourante(), A::PlaceFinAbsenceCourante());
    // Answers false, false, then true. A false does not stop the walk, and the true of the last
    // call is what the walk returns.
    return morceaux.size() == 3;  // the answer of the last piece decides
  }));
  EXPECT_EQ(morceaux, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                          {2 * Semaine + Jour(3), 3 * Semaine - 1},
                          {3 * Semaine, 4 * Semaine - 1},
                          {4 * Semaine, 4 * Semaine}}));
  const TAbsence apres = ArticleAbsence(n);
  EXPECT_EQ(apres.PlaceDebut, avant.PlaceDebut);
  EXPECT_EQ(apres.PlaceFin, avant.PlaceFin);
  EXPECT_EQ(apres.SuiviCourrier, 5);
  EXPECT_TRUE(exports.empty());
  // A replacement's walk.
  ASSERT_TRUE(A::AllerAAbsence(n));
  // Martin has no absence of his own, so the pieces counted below can be reached through the
  // replacement alone.
  ASSERT_TRUE(A::ModifierRemplacantAbsenceCourante(static_cast<std::int32_t>(martin_)));
  int vus = 0;
  EXPECT_FALSE(A::ParcourirAbsencesDuRemplacantParSemaine(martin_, [&] {
    ++vus;
    return false;
  }));
  EXPECT_EQ(vus, 3);
}

TEST_F(Absences, QueriesAnswerFromTheTeachersAbsencesAndReplacements) {
  Creer(Jour(2), Jour(3) + 4, static_cast<std::int32_t>(martin_));
  EXPECT_TRUE(A::EstProfesseurAbsent(dupont_, Jour(3)));
  // The absence covers places 20 to 34, the last included, so place 35 is the first one free.
  EXPECT_FALSE(A::EstProfesseurAbsent(dupont_, Jour(3) + 5));
  EXPECT_FALSE(A::EstProfesseurAbsent(dupont_, Jour(1)));
  // Replacing someone does not make a teacher absent.
  EXPECT_FALSE(A::EstProfesseurAbsent(martin_, Jour(3)));
  // The next query takes no teacher: it answers for the current one, who must be set first.
  ASSERT_TRUE(P::AllerAuProfesseur(martin_));
  EXPECT_TRUE(A::EstProfesseurCourantRemplacant(Jour(2)));
  EXPECT_FALSE(A::EstProfesseurCourantRemplacant(Jour(4)));
  // Covering means the whole range lies inside the absence: 21 to 30 is within 20 to 34. The range
  // 10 to 30 overlaps it but starts too early, so it is not covered.
  EXPECT_TRUE(A::ExisteAbsenceCouvrant(dupont_, Jour(2) + 1, Jour(3)));
  EXPECT_FALSE(A::ExisteAbsenceCouvrant(dupont_, Jour(1), Jour(3)));
  // Weeks count from 1. The absence lies in week 1, so none is outside weeks 1 to 1, but one is
  // outside weeks 2 to 3.
  EXPECT_FALSE(A::ExisteAbsenceHorsSemaines(1, 1));
  EXPECT_TRUE(A::ExisteAbsenceHorsSemaines(2, 3));
}

// ---- Course occurrences

class OccurrencesAbsentes : public Absences {
 protected:
  // The base fixture must be set up first: the course needs its subject and its teacher.
  void SetUp() override {
    Absences::SetUp();
    // A course of Dupont on Monday places 2 and 3, every week.
    ASSERT_TRUE(
        WinCours::CreerCours(WinCours::Enseignement, matiere_, ArticleDe("PONDERATION", 6)));
    cours_ = WinCours::Unite().NumeroCourant();
    // The fields are set in the table's buffer, on the course just created and still current. They
    // reach the record with Xi::Modifier, before the relation is created.
    TCours& c = *WinCours::Unite().Tampon();
    c.Place = 2;
    c.Duree = 2;
    c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 52);
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    // This relation ties Dupont to the course for weeks 1 to 52. It is through it that his
    // absences concern the course.
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        cours_, dupont_, WinRelationCoursRessource::Professeur,
        TypeDomaineHebdomadaire::Intervalle(1, 52)));
  }
  // Walks in the order course, teacher, date. With a single course the list comes out by teacher
  // and then by date, so the tests can compare it without sorting.
  std::vector<std::pair<std::uint32_t, TDateTime>> Notes() {
    std::vector<std::pair<std::uint32_t, TDateTime>> notes;
    DM::ParcourirDernieresModifsAbsenceCours(DM::IndexCoursProfesseurDate, [&] {
      EXPECT_EQ(DM::CoursDerniereModifAbsenceCoursCourante(), cours_);
      notes.emplace_back(DM::ProfesseurDerniereModifAbsenceCoursCourante(),
                         DM::DateCoursDerniereModifAbsenceCoursCourante());
      return false;
    });
    return notes;
  }
  std::uint32_t cours_ = 0;
};

TEST_F(OccurrencesAbsentes, EachOccurrenceAnAbsenceCoversIsDatedForBothTeachers) {
  // A TDateTime counts in days, so adding 7 moves from the Monday of week 1 to that of week 2.
  const TDateTime lundi2 = WinPreference::InfosBaseCourante().DateDebutAnnee + 7;
  // Monday of week 2, places 0 to 2: the course (2 and 3) is met.
  const TDateTime avant = Now();
  // The absence covers 70 to 72 and the course stands at 72 and 73. One shared place is enough for
  // the occurrence to be dated.
  const std::uint32_t n = Creer(Semaine, Semaine + 2, static_cast<std::int32_t>(martin_));
  EXPECT_EQ(Notes(), (std::vector<std::pair<std::uint32_t, TDateTime>>{{dupont_, lundi2},
                                                                       {martin_, lundi2}}));
  ASSERT_TRUE(DM::AllerADerniereModifAbsenceCours(cours_, dupont_, lundi2));
  EXPECT_GE(DM::DateModifDerniereModifAbsenceCoursCourante(), avant);
  // Moved to week 6 without its replacement: both the occurrence it left
  // and the one it reaches are dated.
  NetBase::Courante()->TableParNom("DerniereModifAbsenceCours")->RecreerStock();
  ASSERT_TRUE(A::AllerAAbsence(n));
  ASSERT_TRUE(A::ModifierRemplacantAbsenceCourante(0));
  // Emptied again, so that what the replacement setter may have dated is not mistaken for the
  // effect of the move.
  NetBase::Courante()->TableParNom("DerniereModifAbsenceCours")->RecreerStock();
  // Places 350 to 352 are the Monday of week 6, four weeks after week 2, hence the date 28 days
  // later. The occurrence left behind is dated too because its teacher is present again.
  ASSERT_TRUE(A::ModifierPlacesAbsenceCourante(5 * Semaine, 5 * Semaine + 2));
  EXPECT_EQ(Notes(), (std::vector<std::pair<std::uint32_t, TDateTime>>{{dupont_, lundi2},
                                                                       {dupont_, lundi2 + 28}}));
  // Monday places 0 and 1 of week 3 do not meet it.
  NetBase::Courante()->TableParNom("DerniereModifAbsenceCours")->RecreerStock();
  // The absence ends at 141 and the course of that week starts at 142: they touch without sharing
  // a place.
  ASSERT_TRUE(A::CreerAbsence(2 * Semaine, 2 * Semaine + 1, stage_, dupont_, 0, matiere_));
  EXPECT_TRUE(Notes().empty());
  // Nor a public holiday: Monday of week 4 is one, that of week 5 is met.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi2 + 14, lundi2 + 14));
  // Places 210 to 289 hold two occurrences, at 212 and 282. The first falls on the holiday, so the
  // Monday of week 5, 21 days after lundi2, is the one dated.
  ASSERT_TRUE(A::CreerAbsence(3 * Semaine, 4 * Semaine + 9, stage_, dupont_, 0, matiere_));
  EXPECT_EQ(Notes(), (std::vector<std::pair<std::uint32_t, TDateTime>>{{dupont_, lundi2 + 21}}));
}

// No setter, named or described, puts the first place after the last: the
// change is refused, the absence unchanged and no occurrence dated. An
// absence read out of order may still be put back in order.
TEST_F(OccurrencesAbsentes, NoSetterPutsTheFirstPlaceAfterTheLast) {
  struct Cas {
    const char* nom;
    std::function<bool()> changer;
  };
  // Each case is tried on an absence of 70 to 72: a first place of 75, a last place of 69, or the
  // pair 73 and 71. Read as unsigned, -1 is 4294967295 and so lies after 72.
  const Cas cas[] = {
      {"first place", [] { return A::ModifierPlaceDebutAbsenceCourante(Semaine + 5); }},
      {"last place", [] { return A::ModifierPlaceFinAbsenceCourante(Semaine - 1); }},
      {"both places", [] { return A::ModifierPlacesAbsenceCourante(Semaine + 3, Semaine + 1); }},
      {"first place, described setter",
       [] { return A::Unite().Modifier(A::ChampPlaceDebut, Semaine + 5); }},
      {"last place, described setter",
       [] { return A::Unite().Modifier(A::ChampPlaceFin, Semaine - 1); }},
      // Compared unsigned, as the check does: a negative place comes last.
      {"a negative first place", [] { return A::ModifierPlaceDebutAbsenceCourante(-1); }},
  };
  const std::uint32_t n = Creer(Semaine, Semaine + 2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The creation dated an occurrence, so the table is emptied before each attempt for the last
    // check of the loop to mean something.
    NetBase::Courante()->TableParNom("DerniereModifAbsenceCours")->RecreerStock();
    ASSERT_TRUE(A::AllerAAbsence(n));
    EXPECT_FALSE(c.changer());
    EXPECT_EQ(ArticleAbsence(n).PlaceDebut, Semaine);
    EXPECT_EQ(ArticleAbsence(n).PlaceFin, Semaine + 2);
    EXPECT_EQ(A::Unite().Tampon()->PlaceDebut, Semaine);  // the buffer as the record
    EXPECT_TRUE(Notes().empty());
  }
  EXPECT_TRUE(A::VerifierTableAbsence(false, false));
  // Equal places are in order.
  ASSERT_TRUE(A::AllerAAbsence(n));
  // Leaves an absence of one place, 72 to 72, the shortest that is still in order.
  EXPECT_TRUE(A::ModifierPlaceDebutAbsenceCourante(Semaine + 2));
  // Out of order as read from a file: its setters may change it.
  A::Unite().Tampon()->PlaceDebut = Semaine + 9;
  ASSERT_TRUE(Xi::Modifier(A::Unite().Handle()));
  // The record now runs from 79 to 72. A last place of 74 is still too early but is accepted,
  // since the absence was already out of order; 79 then puts it right, which the table check
  // confirms.
  EXPECT_TRUE(A::ModifierPlaceFinAbsenceCourante(Semaine + 4));
  EXPECT_TRUE(A::ModifierPlaceFinAbsenceCourante(Semaine + 9));
  EXPECT_TRUE(A::VerifierTableAbsence(false, false));
}

TEST_F(OccurrencesAbsentes, TheLastChangeOfAnOccurrenceIsKeptOnce) {
  const TDateTime jour = WinPreference::InfosBaseCourante().DateDebutAnnee;
  // MemoriserModificationAbsence is given no course: it works on the current one, which must be
  // set first.
  ASSERT_TRUE(WinCours::AllerAuCours(cours_));
  DM::MemoriserModificationAbsence(dupont_, 0, 100.0, jour);
  // Same course, teacher and day as the call before, so the record is updated from 100 to 200 and
  // not doubled. A replacement of -1 names no teacher and gets no record of its own.
  DM::MemoriserModificationAbsence(dupont_, -1, 200.0, jour);
  ASSERT_EQ(DM::NombreDeDernieresModifsAbsenceCours(), 1u);
  ASSERT_TRUE(DM::AllerADerniereModifAbsenceCours(cours_, dupont_, jour));
  EXPECT_EQ(DM::DateModifDerniereModifAbsenceCoursCourante(), 200.0);
  // Deleting the course takes its records.
  ASSERT_TRUE(WinCours::SupprimerCours(cours_, false));
  EXPECT_EQ(DM::NombreDeDernieresModifsAbsenceCours(), 0u);
}

// ---- Merge

class FusionDesAbsences : public Absences {
 protected:
  void SetUp() override {
    Absences::SetUp();
    // Base 1 becomes current and stays so at the end of the set-up, so a test can fill the source
    // at once.
    NouvelleBase(1);
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Dupont", "Jean"));
    sourceDupont_ = P::Unite().NumeroCourant();
    // Creates in whichever base is current, looking up the reason and subject there because record
    // numbers differ from base to base. It must be called before Fusionner or Cible, which both
    // switch to base 0.
    source_ = [&](std::int32_t debut, std::int32_t fin) {
      ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
      EXPECT_TRUE(A::CreerAbsence(debut, fin, WinMotifAbsence::Unite().NumeroCourant(),
                                  sourceDupont_, 0, WinMatiere::NumeroMatiereParDefaut()));
    };
  }
  // Reads the target under its own number for Dupont, and leaves base 0 current.
  std::vector<std::pair<std::int32_t, std::int32_t>> Cible() {
    NetBase::BaseCourante = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    A::ParcourirAbsencesDuProfesseur(dupont_, [&] {
      places.emplace_back(A::PlaceDebutAbsenceCourante(), A::PlaceFinAbsenceCourante());
      return false;
    });
    return places;
  }
  bool Fusionner(TDonneesFusion& donnees) {
    NetBase::BaseCourante = 0;
    // Base 0 receives and base 1 is the source. The options are passed by address, so the caller's
    // object must live through the call.
    return NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees);
  }
  std::uint32_t sourceDupont_ = 0;
  std::function<void(std::int32_t, std::int32_t)> source_;
};

TEST_F(FusionDesAbsences, OnlyAskedForAndOnlyWhatFallsOnWorkedDays) {
  // A Tuesday, a week end, a Friday to Monday.
  source_(Jour(1) + 3, Jour(1) + 6);
  // Places 50 to 69, Saturday and Sunday: no worked place, so nothing should be merged from it.
  source_(Jour(5), Jour(6) + 9);
  // Places 110 to 144, from a Friday to the Monday after. The week end inside neither cuts nor
  // excludes it, as both ends hold worked places.
  source_(Jour(11), Jour(14) + 4);
  TDonneesFusion sans;
  // With the options left as constructed, the merge succeeds but brings no absence across.
  ASSERT_TRUE(Fusionner(sans));
  EXPECT_TRUE(Cible().empty());
  TDonneesFusion avec;
  avec.FusionAbsences = 1;
  ASSERT_TRUE(Fusionner(avec));
  EXPECT_EQ(Cible(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {Jour(1) + 3, Jour(1) + 6}, {Jour(11), Jour(14) + 4}}));
  // Merged again: the teacher is already absent over them.
  ASSERT_TRUE(Fusionner(avec));
  EXPECT_EQ(Cible().size(), 2u);
}

TEST_F(FusionDesAbsences, AnHourOffsetMovesThePlacesAndTheWeeksOfTheMergeCutTheAbsence) {
  // From Wednesday of week 1 to Tuesday of week 4.
  source_(Jour(2) + 4, 3 * Semaine + Jour(1) + 5);
  TDonneesFusion donnees;
  donnees.FusionAbsences = 1;
  donnees.DecalageHoraire = 2;
  donnees.Options = WinFusion::CalendriersGardes;
  // Week 2, places 70 to 139, is left out, so the absence is cut into 26 to 69 and 140 to 227.
  // Weeks 3 and 4 follow each other and stay in one piece.
  donnees.Semaines = TypeDomaineHebdomadaire{1, 3, 4};
  ASSERT_TRUE(Fusionner(donnees));
  EXPECT_EQ(Cible(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {Jour(2) + 6, Semaine - 1}, {2 * Semaine, 3 * Semaine + Jour(1) + 7}}));
}

}  // namespace
}  // namespace zem::tests
