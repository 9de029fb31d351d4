// The class councils' delegates: the student delegates' and the parent
// delegates' tables (file layouts by version, keys, setters, checks with
// their corrections, cascades, merge), the convening of a class's delegates
// to a new council, and a base holding them saved and read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace EC = WinEleveConseil;
namespace PC = WinParentDEleveConseil;
namespace CV = WinConvocationConseil;
namespace CC = WinConseilDeClasse;
namespace IP = WinIndisponibiliteParticipantConseil;
namespace PCS = WinParticipantConseil;

// Exercises the student and parent delegate tables through their own functions, on the classes,
// councils and session that the base fixture sets up. Each table has a current record: a creation
// or a successful search moves it, and the "Courant" setters and getters then act on it, so the
// order of calls matters throughout. Delegates are tied to a student or a guardian by record
// number in memory and by identifier in the file. The tests with case tables reset between cases,
// either by emptying the delegate tables or by rebuilding the whole fixture.
class DeleguesConseil : public EcoleConseilsDeTest {
 protected:
  // Gives 0 when the creation is refused, which the tests use as the sign of refusal. On success
  // the new delegate stays current, so a setter called straight after applies to it.
  static std::uint32_t Delegue(const char* nom, std::uint32_t classe) {
    return EC::CreerEleveConseil(nom, classe) ? EC::Unite().NumeroCourant() : 0;
  }
  // Makes a delegate without a guardian; those tied to one go through
  // CreerParentDEleveConseilDeResponsable, which takes the name from the guardian.
  static std::uint32_t Parent(const char* nom) {
    return PC::CreerParentDEleveConseil(nom) ? PC::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t Responsable(const char* nom, const char* prenoms) {
    return WinResponsable::CreerResponsable(nom, prenoms, "", WinCivilite::NumeroCiviliteParDefaut())
               ? WinResponsable::Unite().NumeroCourant()
               : 0;
  }
  // Writes straight into the settings of the current base, so NetBase::BaseCourante must already
  // designate the intended base; the merge test switches back to base 0 before calling it.
  static void GererEleves(bool oui) { WinPreference::InfosBaseCourante().GererEleves = oui ? 1 : 0; }
};

// ---- File layouts

TEST_F(DeleguesConseil, EachStudentDelegateLayoutIsReadAtItsOffsetsAndWrittenInTheCurrentOne) {
  const std::uint32_t eleve = EleveDeTest("Durand", "Léa");
  ASSERT_NE(eleve, 0u);
  // Files hold identifiers while records in memory hold numbers: these are the values to put in
  // the bytes, whereas `eleve` and `classes_[1]` are what reading must turn them into.
  const std::uint32_t identEleve = IdentDans("ELEVE", eleve);
  const std::uint32_t identClasse = IdentDans("CLASSE", classes_[1]);
  struct Cas {
    const char* nom;
    TypeVersion version;
    std::uint32_t taille, nom_, eleve_, classe_;
    const char* nomLu;
  };
  // Each name is two characters shorter than the space up to the next field: 30 characters for the
  // 32 bytes from 4 to 36, 18 for the 20 bytes from 4 to 24. A wrong offset or width would
  // therefore cut the name or run into the student's identifier.
  const Cas cas[] = {
      {"44 bytes", V(11, 0, 5, 0), 44, 4, 36, 40, "Marie-Amélie de La Tour-Dupont"},
      {"32 bytes", V(11, 0, 4, 9), 32, 4, 24, 28, "Marie-Amélie de La"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TDisposition& d = EC::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    f.Entier(0, 12).Texte(c.nom_, c.nomLu).Entier(c.eleve_, identEleve).Entier(c.classe_, identClasse);
    TEleveConseil e{};
    ASSERT_TRUE(EC::Unite().Lire(d, f.data(), &e, 0x30, 0));
    EXPECT_EQ(e.Ident, 12u);
    EXPECT_EQ(e.Nom.str(), c.nomLu);
    EXPECT_EQ(e.Eleve, eleve);
    EXPECT_EQ(e.Classe, classes_[1]);
    // Whatever layout was read, writing gives the 44-byte one: for the 32-byte case the student
    // moves from offset 24 to 36 and the class from 28 to 40. Comparing the whole vector also
    // checks that the bytes after the short name are as in a freshly built record.
    OctetsArticle attendu(44);
    attendu.Entier(0, 12).Texte(4, c.nomLu).Entier(36, identEleve).Entier(40, identClasse);
    std::vector<std::uint8_t> ecrit(44, 0);
    ASSERT_TRUE(EC::Unite().Ecrire(&e, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, attendu.Octets());
    // No student is no student; an unknown student or class refuses the record.
    f.Entier(c.eleve_, 0);
    ASSERT_TRUE(EC::Unite().Lire(d, f.data(), &e, 0, 0));
    EXPECT_EQ(e.Eleve, 0u);
    f.Entier(c.eleve_, 9999);
    EXPECT_FALSE(EC::Unite().Lire(d, f.data(), &e, 0, 0));
    // The student goes back to 0, which is accepted, so that the refusal can only come from the
    // unknown class.
    f.Entier(c.eleve_, 0).Entier(c.classe_, 9999);
    EXPECT_FALSE(EC::Unite().Lire(d, f.data(), &e, 0, 0));
  }
}

TEST_F(DeleguesConseil, EachParentDelegateLayoutIsReadAtItsOffsetsAndWrittenInTheCurrentOne) {
  const std::uint32_t r = Responsable("Durand", "Paul");
  ASSERT_NE(r, 0u);
  const std::uint32_t identR = IdentDans("RESPONSABLE", r);
  // Civility 4 is the one whose text is "Mme"; a number other than 0 is needed to see that the
  // field is really translated.
  const std::uint32_t mme = 4, identMme = IdentDans("CIVILITE", mme);
  struct Cas {
    const char* nom;
    TypeVersion version;
    std::uint32_t taille;
    // Whether this layout has a guardian field, at offset 40; without it, reading must give
    // guardian 0.
    bool responsable;
    const char* nomLu;
  };
  const Cas cas[] = {
      {"44 bytes", V(12, 0, 0, 0), 44, true, "Marie-Amélie de La Tour-Dupont"},
      {"40 bytes", V(11, 9, 9, 9), 40, false, "Marie-Amélie de La Tour-Dupont"},
      {"28 bytes", V(11, 0, 4, 9), 28, false, "Marie-Amélie de La"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TDisposition& d = PC::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    f.Entier(0, 7).Entier(4, identMme).Texte(8, c.nomLu);
    if (c.responsable) f.Entier(40, identR);
    TParentDEleveConseil p{};
    ASSERT_TRUE(PC::Unite().Lire(d, f.data(), &p, 0, 0));
    EXPECT_EQ(p.Civilite, mme);
    EXPECT_EQ(p.Nom.str(), c.nomLu);
    EXPECT_EQ(p.Responsable, c.responsable ? r : 0u);
    OctetsArticle attendu(44);
    attendu.Entier(0, 7).Entier(4, identMme).Texte(8, c.nomLu);
    // For a record read from an older layout the guardian's four bytes stay at zero in the one
    // written.
    if (c.responsable) attendu.Entier(40, identR);
    std::vector<std::uint8_t> ecrit(44, 0);
    ASSERT_TRUE(PC::Unite().Ecrire(&p, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, attendu.Octets());
    // Unlike a student delegate's missing student, a civility that cannot be found refuses the
    // whole record.
    f.Entier(4, 777);
    EXPECT_FALSE(PC::Unite().Lire(d, f.data(), &p, 0, 0));
  }
  // The civility is a known one here, so the unknown guardian 9999 alone causes the refusal.
  OctetsArticle inconnu(44);
  inconnu.Entier(0, 8).Entier(4, identMme).Texte(8, "X").Entier(40, 9999);
  TParentDEleveConseil p{};
  EXPECT_FALSE(PC::Unite().Lire(PC::Unite().DispositionDe(V(12, 0, 9, 2)), inconnu.data(), &p, 0, 0));
}

// ---- Keys and setters

TEST_F(DeleguesConseil, NamesAreUniqueByClassAndByGuardianAndTheSettersKeepTheirCodes) {
  // Must exist before the first change, since it gathers the command codes as changes are made.
  // Prendre hands over the codes gathered so far and starts afresh: the second list below holds
  // none of the first.
  CommandesDesModifications commandes;
  const std::uint32_t a = Delegue("Léa", classes_[0]);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(Delegue("LÉA", classes_[0]), 0u);  // the same name in one class
  EXPECT_NE(Delegue("Léa", classes_[1]), 0u);  // in another class
  // A delegate needs a real class: the default class is refused just like a number that does not
  // exist.
  EXPECT_EQ(Delegue("Zoé", WinClasse::NumeroClasseParDefaut()), 0u);
  EXPECT_EQ(Delegue("Zoé", 9999), 0u);
  ASSERT_TRUE(EC::AllerALEleveConseil(a));
  // A name that is too long is not refused but cut: 40 letters go in, 30 are kept, and the setter
  // still answers true.
  EXPECT_TRUE(EC::ModifierNomEleveConseilCourant(std::string(40, 'b')));
  EXPECT_EQ(EC::NomEleveConseilEnTexte(), std::string(30, 'b'));
  const std::uint32_t eleve = EleveDeTest("Durand", "Léa");
  EXPECT_FALSE(EC::ModifierEleveEleveConseilCourant(9999));
  EXPECT_TRUE(EC::ModifierEleveEleveConseilCourant(eleve));
  // The search must also move the current record: the delegate of classes_[1] was created later,
  // and `a` has to be the one found.
  EXPECT_TRUE(EC::ChercherEleveConseilDEleve(eleve));
  EXPECT_EQ(EC::Unite().NumeroCourant(), a);
  EXPECT_TRUE(EC::ChercherEleveConseil(classes_[1], "léa"));
  // Two creations, the renaming, a 0, then the tie to the student. Refused creations leave no
  // code, so the five attempts above give only two creation codes.
  EXPECT_EQ(commandes.Prendre(),
            (std::vector<std::uint32_t>{0x80240100, 0x80240100, 0x80240200, 0, 0x80240202}));

  const std::uint32_t r1 = Responsable("Martin", "Paul"), r2 = Responsable("Martin", "Anne");
  const std::uint32_t p = Parent("M. Martin");
  ASSERT_NE(p, 0u);
  EXPECT_EQ(Parent("m. martin"), 0u);  // the same name without guardian
  // The name is built from the guardian's, surname first: "Martin" and "Paul" give "Martin Paul".
  ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r1));
  EXPECT_EQ(PC::NomParentEnTexte(), "Martin Paul");
  ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r2));
  // The current delegate is r2's, and r1's already bears this name. The key is the name together
  // with the guardian, so the two can coexist.
  ASSERT_TRUE(PC::ModifierNomParentCourant("Martin Paul"));  // another guardian: allowed
  EXPECT_TRUE(PC::ChercherParentDeResponsable(r2));
  // Guardian 0 means none and is never found, even though "M. Martin" has no guardian at this
  // point.
  EXPECT_FALSE(PC::ChercherParentDeResponsable(0));
  // Makes "M. Martin" current again for the setters that follow; a guardian of 0 in the key
  // selects the delegate without one.
  ASSERT_TRUE(PC::ChercherParentDEleveConseil("M. Martin", 0));
  EXPECT_FALSE(PC::ModifierCiviliteParentCourant(777));
  EXPECT_TRUE(PC::ModifierCiviliteParentCourant(4));
  EXPECT_EQ(PC::CiviliteParentEnTexte(), "Mme");
  EXPECT_FALSE(PC::ModifierResponsableParentCourant(9999));
  // r1 already has a delegate, "Martin Paul"; a second one under another name is accepted, since
  // the key differs.
  EXPECT_TRUE(PC::ModifierResponsableParentCourant(r1));
  // A guardian's delegate has no command of its own.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80340100, 0x80340100, 0x80250100, 0,
                                                             0, 0x80250202, 0x80250200,
                                                             0x80250204}));
  // The genres' layer now names delegates.
  std::string nom;
  PCS::NomParticipantConseil(PCS::GenreEleve, a, nom);
  EXPECT_EQ(nom, std::string(30, 'b'));
  PCS::NomParticipantConseil(PCS::GenreParent, p, nom);
  EXPECT_EQ(nom, "M. Martin");
}

// A guardian renamed: its delegate takes the new name.
TEST_F(DeleguesConseil, ADelegateFollowsItsGuardiansName) {
  const std::uint32_t r = Responsable("Martin", "Paul");
  ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r));
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(r));
  ASSERT_TRUE(WinResponsable::ModifierPrenomsResponsableCourant("Jean"));
  // Found through the guardian, because the name is precisely what has changed.
  ASSERT_TRUE(PC::ChercherParentDeResponsable(r));
  EXPECT_EQ(PC::NomParentEnTexte(), "Martin Jean");
}

// The delegates of the guardian and of the student current in their
// tables, each delegate current in turn, the position kept.
TEST_F(DeleguesConseil, TheDelegatesOfTheCurrentGuardianAndOfTheCurrentStudent) {
  GererEleves(true);
  const std::uint32_t martin = Responsable("Martin", "Paul");
  const std::uint32_t durand = Responsable("Durand", "Anne");
  ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(martin));
  const std::uint32_t parent = PC::Unite().NumeroCourant();
  ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(durand));
  const std::uint32_t autreParent = PC::Unite().NumeroCourant();
  const std::uint32_t eleve = EleveDeTest("Martin", "Léa");
  const std::uint32_t delegue = Delegue("Léa Martin", classes_[0]);
  ASSERT_TRUE(EC::ModifierEleveEleveConseilCourant(eleve));
  // Has no student, so it must not turn up among the delegates of the current student.
  Delegue("Jules", classes_[0]);
  // Collects the record current at each call of the action, so `u` must be the table that
  // `parcourir` walks. The action returns false to go on to the next record.
  const auto vus = [](TUniteTable& u, const std::function<bool(const std::function<bool()>&)>& parcourir) {
    std::vector<std::uint32_t> r;
    parcourir([&] {
      r.push_back(u.NumeroCourant());
      return false;
    });
    return r;
  };
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(martin));
  // Placed on the other guardian's delegate, which the walk must not visit: finding it still
  // current afterwards shows that the position was restored.
  ASSERT_TRUE(PC::Unite().AllerA(autreParent));
  EXPECT_EQ(vus(PC::Unite(), [](const auto& a) { return PC::ParcourirParentsDuResponsableCourant(a); }),
            std::vector<std::uint32_t>{parent});
  EXPECT_EQ(PC::Unite().NumeroCourant(), autreParent);
  ASSERT_TRUE(WinEleve::Unite().AllerA(eleve));
  EXPECT_EQ(vus(EC::Unite(), [](const auto& a) { return EC::ParcourirElevesConseilDeLEleveCourant(a); }),
            std::vector<std::uint32_t>{delegue});
}

// ---- Checks

TEST_F(DeleguesConseil, TheChecksCorrectWhatTheyCanAndDeleteTheRest) {
  const std::uint32_t r = Responsable("Martin", "Paul");
  struct Cas {
    const char* nom;
    bool gererEleves;
    std::function<void()> faire;
    // The texts expected in order; their number also tells how many answers to queue.
    std::vector<std::string> messages;
    std::uint32_t eleves, parents, responsable;
  };
  // A wrong link that can be emptied gives one message and the record stays with 0 in that field.
  // Where the link is required, a second message says that correction is impossible and the record
  // is deleted: a parent without guardian when students are managed, or a student delegate without
  // a real class.
  const std::vector<Cas> cas = {
      {"a parent with a guardian, students not managed", false,
       [&] { ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r)); },
       {"NumeroResponsable incorrect pour le parentDEleveConseil ParentDEleveConseil : N°1;"}, 0, 1,
       0},
      {"a parent without guardian, students managed", true,
       [&] { ASSERT_NE(Parent("Anne"), 0u); },
       {"NumeroResponsable incorrect pour le parentDEleveConseil ParentDEleveConseil : N°1;",
        "Correction impossible pour le parentDEleveConseil ParentDEleveConseil : N°1;"},
       0, 0, 0},
      {"a parent of its guardian, students managed", true,
       [&] { ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r)); }, {}, 0, 1, r},
      {"a parent of a wrong civility", false,
       [&] {
         ASSERT_NE(Parent("Anne"), 0u);
         // The setter refuses 777, so the wrong value is put into the record's buffer and saved
         // from there, as with the student and the class in the cases below.
         PC::Unite().Tampon()->Civilite = 777;
         ASSERT_TRUE(Xi::Modifier(PC::Unite().Handle()));
       },
       {"NumeroCivilite incorrect pour le parentDEleveConseil ParentDEleveConseil : N°1;"}, 0, 1, 0},
      {"a student of a student gone", false,
       [&] {
         ASSERT_NE(Delegue("Léa", classes_[0]), 0u);
         EC::Unite().Tampon()->Eleve = 555;
         ASSERT_TRUE(Xi::Modifier(EC::Unite().Handle()));
       },
       {"NumeroEleve incorrect pour l' eleveConseil EleveConseil : N°1;"}, 1, 0, 0},
      {"a student of the default class", false,
       [&] {
         ASSERT_NE(Delegue("Léa", classes_[0]), 0u);
         EC::Unite().Tampon()->Classe = WinClasse::NumeroClasseParDefaut();
         ASSERT_TRUE(Xi::Modifier(EC::Unite().Handle()));
       },
       {"NumeroClasse incorrect pour l' eleveConseil EleveConseil : N°1;",
        "Correction impossible pour l' eleveConseil EleveConseil : N°1;"},
       0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    GererEleves(c.gererEleves);
    c.faire();
    // Each message waits for an answer, so one is queued for each message expected.
    for (std::size_t i = 0; i < c.messages.size(); ++i) reponses_.Repondre(mrOk);
    // The texts shown pile up from case to case; only those added after this count belong to the
    // present one.
    const std::size_t avant = TextesAffiches(reponses_).size();
    EC::VerifierTableEleveConseil(true, true);
    PC::VerifierTableParentDEleveConseil(true, true);
    const std::vector<std::string> textes = TextesAffiches(reponses_);
    EXPECT_EQ(std::vector<std::string>(textes.begin() + static_cast<std::ptrdiff_t>(avant), textes.end()),
              c.messages);
    EXPECT_EQ(EC::NombreDElevesConseil(), c.eleves);
    EXPECT_EQ(PC::NombreDeParentsDEleveConseil(), c.parents);
    if (c.parents) {
      // Record 1 is the case's only parent: the tables are emptied at the end of each case and
      // numbering starts again, which the "N°1" of the messages relies on too.
      EXPECT_EQ(PC::ResponsableParentDEleveConseil(1), c.responsable);
    }
    // Once corrected, every check passes.
    EXPECT_TRUE(EC::VerifierTableEleveConseil(true, true));
    EXPECT_TRUE(PC::VerifierTableParentDEleveConseil(true, true));
    // The guardian `r` stays for the following cases; only the delegates are removed.
    EC::SupprimerTousLesElevesConseil();
    PC::SupprimerTousLesParents();
  }
}

// ---- Cascades and usage

TEST_F(DeleguesConseil, DeletionsReachTheDelegatesAndTheirConvocationsAndUnavailabilities) {
  struct Cas {
    const char* nom;
    std::function<bool(std::uint32_t delegue, std::uint32_t parent, std::uint32_t eleve,
                       std::uint32_t responsable)>
        supprimer;
    std::uint32_t eleves, parents, convocations, indisponibilites;
    // Whether the student delegate, if it remains, is still tied to its student.
    bool delegueLie;
  };
  // Each case starts with 4 convocations (2 councils, 2 delegates) and 4 unavailabilities (2
  // sessions, 2 delegates). Deleting a delegate takes its 2 of each. Deleting the class takes the
  // student delegate and also the class's council, so of the parent's 2 convocations 1 is left.
  // Deleting the student only unties his delegate, and all 4 of each remain; deleting the guardian
  // takes the parent delegate with it.
  const std::vector<Cas> cas = {
      {"the student delegate", [](std::uint32_t d, auto, auto, auto) { return EC::SupprimerEleveConseil(d, false); }, 0, 1, 2, 2, false},
      {"the parent delegate", [](auto, std::uint32_t p, auto, auto) { return PC::SupprimerParentDEleveConseil(p, false); }, 1, 0, 2, 2, true},
      {"its class", [&](auto, auto, auto, auto) { return WinClasse::SupprimerClasse(classes_[0], false); }, 0, 1, 1, 2, false},
      {"its student", [](auto, auto, std::uint32_t e, auto) { return WinEleve::AllerAuEleve(e) && WinEleve::SupprimerEleveCourant(false, false); }, 1, 1, 4, 4, false},
      {"the guardian", [](auto, auto, auto, std::uint32_t r) { return WinResponsable::SupprimerResponsable(r, false); }, 1, 0, 2, 2, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    GererEleves(true);
    // A second session, so that the cascade has to reach unavailabilities beyond those of a single
    // session.
    const std::uint32_t t2 = Session("T2", JourConseils(2025, 11, 24), JourConseils(2025, 11, 28));
    const std::uint32_t eleve = EleveDeTest("Durand", "Léa");
    const std::uint32_t delegue = Delegue("Léa Durand", classes_[0]);
    ASSERT_TRUE(EC::ModifierEleveEleveConseilCourant(eleve));
    const std::uint32_t responsable = Responsable("Durand", "Paul");
    ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(responsable));
    const std::uint32_t parent = PC::Unite().NumeroCourant();
    for (const std::uint32_t conseil : conseils_) {
      ASSERT_TRUE(CV::CreerConvocation(conseil, PCS::GenreEleve, delegue));
      ASSERT_TRUE(CV::CreerConvocation(conseil, PCS::GenreParent, parent));
    }
    // The same delegate cannot be convened twice to one council; an accepted duplicate would also
    // upset the counts below.
    EXPECT_FALSE(CV::CreerConvocation(conseils_[0], PCS::GenreEleve, delegue));
    for (const std::uint32_t s : {session_, t2}) {
      IP::AjouterIndisponibiliteParticipant(s, PCS::GenreEleve, delegue, 0, 3);
      IP::AjouterIndisponibiliteParticipant(s, PCS::GenreParent, parent, 4, 5);
    }
    ASSERT_TRUE(EC::AllerALEleveConseil(delegue));
    EXPECT_TRUE(EC::EstEleveConseilUtilise());
    ASSERT_TRUE(WinResponsable::AllerAuResponsable(responsable));
    // The mask has only the parent delegates' bit, so a result other than 0 can come from no other
    // use of the guardian.
    EXPECT_NE(WinResponsable::UtilisationsResponsableCourant(1u << WinResponsable::BitParentDEleveConseil), 0u);
    ASSERT_TRUE(c.supprimer(delegue, parent, eleve, responsable));
    EXPECT_EQ(EC::NombreDElevesConseil(), c.eleves);
    EXPECT_EQ(PC::NombreDeParentsDEleveConseil(), c.parents);
    EXPECT_EQ(CV::NombreDeConvocationsConseil(), c.convocations);
    EXPECT_EQ(IP::NombreDIndisponibilitesParticipant(), c.indisponibilites);
    if (c.eleves) {
      EXPECT_EQ(EC::EleveEleveConseil(delegue), c.delegueLie ? eleve : 0u);
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    // The deletions alter the classes and councils themselves, so the whole school is rebuilt. The
    // vectors are cleared before SetUp because the numbers they hold belong to the base just
    // freed.
    TearDown();
    bases_.Liberer(0);
    profs_.clear();
    classes_.clear();
    cours_.clear();
    SetUp();
  }
}

TEST_F(DeleguesConseil, AnUnusedDelegateIsNotUsedAndAnUnavailabilityInTheCurrentSessionUsesIt) {
  const std::uint32_t d = Delegue("Léa", classes_[0]);
  const std::uint32_t p = Parent("Anne");
  ASSERT_TRUE(EC::AllerALEleveConseil(d));
  EXPECT_FALSE(EC::EstEleveConseilUtilise());
  ASSERT_TRUE(PC::AllerAuParentDEleveConseil(p));
  EXPECT_FALSE(PC::EstParentUtilise());
  IP::AjouterIndisponibiliteParticipant(session_, PCS::GenreEleve, d, 0, 1);
  IP::AjouterIndisponibiliteParticipant(session_, PCS::GenreParent, p, 0, 1);
  // The usage looks at the unavailabilities of the current session, so that session is made
  // current first. Of the three bits asked for by the mask 7, only the one worth 4, for
  // unavailability, comes back.
  ASSERT_TRUE(WinSessionConseil::AllerALaSessionConseil(session_));
  ASSERT_TRUE(EC::AllerALEleveConseil(d));
  EXPECT_EQ(EC::UtilisationsEleveConseilCourant(7), 4u);
  ASSERT_TRUE(PC::AllerAuParentDEleveConseil(p));
  EXPECT_EQ(PC::UtilisationsParentDEleveConseilCourant(7), 4u);
}

// A council made for a class convenes the class's student delegates.
TEST_F(DeleguesConseil, ANewCouncilConvenesItsClasssDelegates) {
  const std::uint32_t a = Delegue("Léa", classes_[0]), b = Delegue("Tom", classes_[0]);
  // A delegate of another class, who must not be among those convened.
  ASSERT_NE(Delegue("Zoé", classes_[1]), 0u);
  const std::uint32_t t2 = Session("T2", JourConseils(2025, 11, 24), JourConseils(2025, 11, 28));
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(t2, p));
  ASSERT_EQ(p.ConseilsCrees.size(), 1u);
  std::vector<std::uint32_t> convoques;
  CV::ParcourirConvocationsDuConseil(p.ConseilsCrees[0], [&] {
    EXPECT_EQ(CV::GenreConvoqueConvocationConseilCourante(), PCS::GenreEleve);
    convoques.push_back(CV::RessourceConvoqueeConvocationConseilCourante());
    return false;
  });
  // Both delegates of the class, in the order they were created, and Zoé left out.
  EXPECT_EQ(convoques, (std::vector<std::uint32_t>{a, b}));
}

// ---- Merge

TEST_F(DeleguesConseil, MergedDelegatesFollowTheTargetsManagementOfStudents) {
  struct Cas {
    const char* nom;
    bool cibleGere;
    std::uint32_t parents, avecResponsable;
  };
  // The source has two parent delegates, Martin's and Anne. A target that does not manage students
  // keeps both and drops the guardian: 2 parents, 0 tied. One that does keeps only the delegate
  // with a guardian, hence 1 and 1, since Anne has none.
  const Cas cas[] = {
      {"target without students' management", false, 2, 0},
      {"target managing its students", true, 1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The source: a delegate of class 6A, one with a guardian, one without.
    bases_.Nouvelle(1);
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    ASSERT_NE(Delegue("Léa", classe), 0u);
    ASSERT_NE(Delegue("Tom", classe), 0u);
    const std::uint32_t r = Responsable("Martin", "Paul");
    ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r));
    ASSERT_NE(Parent("Anne"), 0u);
    // The source was filled in base 1; the setting and the target's own delegate below must go
    // into base 0.
    NetBase::BaseCourante = 0;
    GererEleves(c.cibleGere);
    ASSERT_NE(Delegue("Léa", classes_[0]), 0u);  // stands for the source's Léa
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
    NetBase::BaseCourante = 0;
    // The source's Léa joins the one already in the target's class and Tom is added: two
    // delegates, not three.
    EXPECT_EQ(EC::NombreDElevesConseil(), 2u);
    EXPECT_TRUE(EC::ChercherEleveConseil(classes_[0], "Tom"));
    EXPECT_EQ(PC::NombreDeParentsDEleveConseil(), c.parents);
    std::uint32_t avec = 0;
    PC::ParcourirParentsDEleveConseil(0, [&] {
      // The comparison counts as 1 or 0, so the sum is the number of parents tied to a guardian.
      avec += PC::ResponsableParentDEleveConseilCourant() != 0;
      return false;
    });
    EXPECT_EQ(avec, c.avecResponsable);
    EXPECT_TRUE(PC::VerifierTableParentDEleveConseil(false, false));
    // The translations made for the merge are released before the source base, then the target is
    // rebuilt so that the next case does not start from merged tables.
    WinTranslation::Liberer();
    bases_.Liberer(1);
    TearDown();
    bases_.Liberer(0);
    profs_.clear();
    classes_.clear();
    cours_.clear();
    SetUp();
  }
}

// ---- Save and read back

TEST_F(DeleguesConseil, ABaseWithDelegatesIsSavedAndReadBackToTheSameBytes) {
  GererEleves(true);
  const std::uint32_t eleve = EleveDeTest("Durand", "Léa");
  const std::uint32_t d = Delegue("Léa Durand", classes_[0]);
  ASSERT_TRUE(EC::ModifierEleveEleveConseilCourant(eleve));
  const std::uint32_t r = Responsable("Martin", "Paul");
  ASSERT_TRUE(PC::CreerParentDEleveConseilDeResponsable(r));
  const std::uint32_t p = PC::Unite().NumeroCourant();
  ASSERT_TRUE(CV::CreerConvocation(conseils_[0], PCS::GenreEleve, d));
  ASSERT_TRUE(CV::CreerConvocation(conseils_[0], PCS::GenreParent, p));
  IP::AjouterIndisponibiliteParticipant(session_, PCS::GenreParent, p, 2, 3);
  // A council read is not extracted until the user's settings say so: none
  // is, so that the two files may be the same.
  for (const std::uint32_t c : conseils_) ASSERT_TRUE(CC::ModifierEstExtraitConseil(c, false));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("a.zem")));
  ASSERT_TRUE(bases_.Charger(Fichier("a.zem")));
  EXPECT_EQ(EC::NombreDElevesConseil(), 1u);
  EXPECT_EQ(PC::NombreDeParentsDEleveConseil(), 1u);
  EXPECT_EQ(CV::NombreDeConvocationsConseil(), 2u);
  // After the reading, delegates are looked up by their keys rather than through the numbers `d`
  // and `p` taken before saving.
  ASSERT_TRUE(EC::ChercherEleveConseil(classes_[0], "Léa Durand"));
  EXPECT_NE(EC::EleveEleveConseilCourant(), 0u);
  ASSERT_TRUE(PC::ChercherParentDEleveConseil("Martin Paul", r));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(bases_.Enregistrer(Fichier("b.zem")));
  // Equal bytes show that the reading lost or altered nothing that the writing puts in the file,
  // beyond the few fields checked above.
  EXPECT_EQ(LireOctets(Fichier("a.zem")), LireOctets(Fichier("b.zem")));
}


// A student who leaves his class: his delegate of that class goes with the
// cascade, else stays without him; his delegate of another class stays tied.
TEST_F(DeleguesConseil, AStudentLeavingHisClassTakesOrUntiesHisDelegate) {
  for (const bool cascade : {true, false}) {
    SCOPED_TRACE(cascade);
    // The first turn's student stays in the base, so the second turn uses another surname.
    const std::uint32_t eleve = EleveDeTest(cascade ? "Durand" : "Petit", "Léa");
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classes_[0], eleve, 2));
    const std::uint32_t d = Delegue("Léa Durand", classes_[0]);
    ASSERT_TRUE(EC::ModifierEleveEleveConseilCourant(eleve));
    // The same name and the same student as `d`, but in another class: a student may have several
    // delegate records, and only the one of the class he leaves may be touched.
    const std::uint32_t autre = Delegue("Léa Durand", classes_[1]);
    ASSERT_TRUE(EC::ModifierEleveEleveConseilCourant(eleve));
    ASSERT_TRUE(CV::CreerConvocation(conseils_[0], PCS::GenreEleve, d));
    ASSERT_TRUE(WinRelationRessourceEleve::SupprimerRelationRessourceEleve(2, classes_[0], eleve,
                                                                           cascade));
    EXPECT_EQ(EC::ExisteEleveConseil(d), !cascade);
    if (!cascade) {
      EXPECT_EQ(EC::EleveEleveConseil(d), 0u);
    }
    // The convocation follows its delegate: it goes when the delegate is deleted and stays when he
    // is merely untied.
    EXPECT_EQ(CV::NombreDeConvocationsConseil(), cascade ? 0u : 1u);
    EXPECT_EQ(EC::EleveEleveConseil(autre), eleve);
    // Frees the name "Léa Durand" in both classes for the next turn; the convocations are then
    // removed too, so that the count starts from zero again.
    EC::SupprimerTousLesElevesConseil();
    CV::Unite().Parcourir(0, [] {
      CV::SupprimerConvocationConseilCourante(true);
      return false;
    });
  }
}

}  // namespace
}  // namespace zem::tests
