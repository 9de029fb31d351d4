// The classes: the default class, the two layouts from their offsets, the
// limits of a day and its halves, the two principal teachers, the texts,
// the checks and their corrections, the level carried to the groups, the
// deletion of a teacher, the merge with its calendar check, and the
// references of a class read from an old-format base.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Times.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Every test starts with a base holding two teachers and a class "6A". The members keep record
// numbers and not Idents, a difference that matters wherever a file record is built.
class Classes : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    // The teachers come before the class, and each number is read straight after its creation,
    // while the new record is still the current one.
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Lea"));
    martin_ = WinProfesseur::Unite().NumeroCourant();
    defaut_ = WinProfesseur::NumeroProfesseurParDefaut();
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    c6A_ = WinClasse::Unite().NumeroCourant();
  }
  // A command left in WinTraitement fails the test that left it, instead of disturbing a later
  // one.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // The current class's two principal teachers set as they are, past the
  // setters.
  void Principaux(std::uint32_t premier, std::uint32_t second) {
    ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
    WinClasse::Unite().Tampon()->ProfPrincipal = premier;
    WinClasse::Unite().Tampon()->ProfPrincipal2 = second;
    // Until Modifier is called the two values exist in the buffer only. Writing them this way
    // allows states that the setters would rearrange or refuse, such as a second teacher without a
    // first or a number that is no teacher.
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0, martin_ = 0, defaut_ = 0, c6A_ = 0;
};

TEST_F(Classes, TheDefaultClassIsAlwaysThereAndProtected) {
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  ASSERT_NE(defaut, 0u);
  const TClasse d = Article(WinClasse::Unite(), defaut);
  // Places without a teacher hold the number of the default teacher and not 0, so "no principal
  // teacher" is always compared with defaut_.
  EXPECT_EQ(d.ProfPrincipal, defaut_);
  EXPECT_EQ(d.ProfPrincipal2, defaut_);
  EXPECT_EQ(d.MaxMatinsTravailles, 8);
  EXPECT_EQ(d.MaxApresMidisTravailles, 8);
  EXPECT_FALSE(WinClasse::ModifierNomClasse(defaut, "X"));
  EXPECT_FALSE(WinClasse::ModifierEffectifClasse(defaut, 3));
  // With false the default class is spared; the same call with true, further down, does remove it.
  EXPECT_FALSE(WinClasse::SupprimerClasse(defaut, false));
  // Its principal teachers and its calendar stay settable.
  EXPECT_TRUE(WinClasse::ModifierProfPrincipalClasse(defaut, dupont_));
  EXPECT_TRUE(WinClasse::ModifierCalendrierClasse(defaut, 0));
  // A name differing only by case is taken.
  EXPECT_FALSE(WinClasse::CreerClasse("6a"));
  ASSERT_TRUE(WinClasse::CreerClasse("5B"));
  EXPECT_TRUE(WinClasse::SupprimerToutesLesClasses());
  // "6A" and "5B" are gone and only the default class remains, so the call succeeds without
  // emptying the table.
  EXPECT_EQ(WinClasse::NombreDeClasses(), 1u);
  EXPECT_TRUE(WinClasse::ExisteClasse(defaut));
  // Missing, it is told and made again.
  ASSERT_TRUE(WinClasse::SupprimerClasse(defaut, true));
  // The answer is queued before the check, because the message it shows waits for one.
  reponses_.Repondre(mrOk);
  // The result is false although the class is made again during the call: it tells what was found,
  // not what was left. The table check at the end then answers true.
  EXPECT_FALSE(WinClasse::VerifierClasseParDefaut(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Il manque la Classe par défaut");
  EXPECT_NE(WinClasse::NumeroClasseParDefaut(), 0u);
  EXPECT_TRUE(WinClasse::VerifierTableClasse(true, true));
}

// A record of the file at its offsets.
OctetsArticle ArticleFichier(std::uint32_t taille, std::uint32_t prof, std::uint32_t prof2,
                             std::uint32_t calendrier, std::uint32_t niveau,
                             std::uint32_t etablissement) {
  OctetsArticle f(taille);
  // Each number takes four bytes. The name has 17 bytes, from 4 to 20, enough for a length and 16
  // characters. The values differ from one field to the next, so that two limits exchanged by a
  // wrong offset would be noticed.
  f.Entier(0, 17)
      .Texte(4, "4C")
      .Texte(21, "option latin")
      .Entier(64, 28)
      .Octet(68, 1)
      .Entier(72, 7)
      .Entier(76, 4)
      .Entier(80, 3)
      .Entier(84, 5)
      .Entier(88, 8)
      .Entier(92, calendrier)
      .Entier(96, niveau)
      .Entier(100, prof)
      .Entier(104, prof2)
      .Entier(108, 0)
      .Texte(112, "4EME C");
  // The larger layout differs by these last four bytes only; for 132 the establishment passed in
  // is not used.
  if (taille == 136) f.Entier(132, etablissement);
  return f;
}

// What a lookup of a class by name leaves: its answer and the store's state.
struct TEtatRecherche {
  // Holds more than the answer because callers may go on from the state of the store: the status,
  // the current number, the place in the name index and the content of the buffer.
  bool Trouvee = false;
  std::int32_t Statut = 0;
  std::uint32_t Numero = 0, Rang = 0;
  std::vector<std::uint8_t> Tampon;
  bool operator==(const TEtatRecherche&) const = default;
};

// Must be called straight after the lookup, since it reads shared state. The values between braces
// are taken from left to right, so the status is saved before the two calls that follow it.
TEtatRecherche EtatRecherche(bool trouvee) {
  void* h = WinClasse::Unite().Tampon();
  const auto* octets = static_cast<const std::uint8_t*>(h);
  return {trouvee, Xi::Statut, Xi::NumeroCourant(h), Xi::RangCourant(h, WinClasse::IndexNom),
          std::vector<std::uint8_t>(octets, octets + sizeof(TClasse))};
}

// The lookup by name against the name index's own search, each name asked
// twice (the second answer may be one kept from the first), with the class
// each must reach where the collation leaves no doubt.
void VerifierRecherchesParNom(const std::vector<std::pair<std::string, std::string>>& cas) {
  for (const auto& [nom, attendue] : cas) {
    // Both rounds must leave the same state; a lookup that answers from memory on the second one
    // must still move the table and fill the buffer.
    for (int fois = 0; fois < 2; ++fois) {
      const TEtatRecherche obtenu = EtatRecherche(WinClasse::AllerALaClasseDeNom(nom));
      // The store's own search, from the buffer the lookup fills.
      TClasse* h = WinClasse::Unite().Tampon();
      // The buffer is part of the comparison, so the fields other than the name have to start from
      // their initial values in the reference search too. After a failure they are what remains
      // there.
      WinClasse::Unite().Initialiser(h);
      h->Nom = nom;
      Xi::Chercher(h, WinClasse::IndexNom);
      const TEtatRecherche cherche = EtatRecherche(Xi::Statut == Xi::StatutTrouve);
      // Applied to failures as well as successes: a lookup that finds nothing must leave the table
      // just where the index search would.
      EXPECT_EQ(obtenu, cherche) << '"' << nom << "\" " << fois;
      // For "?" the agreement with the index is the whole check; no particular class is required.
      if (attendue == "?") continue;
      EXPECT_EQ(obtenu.Trouvee, attendue != "-") << '"' << nom << '"';
      if (obtenu.Trouvee && attendue != "-") {
        // The name compared is the one stored: asking for "6a" must bring the record "6A" with its
        // own spelling.
        EXPECT_EQ(WinClasse::Unite().Tampon()->Nom.str(), attendue) << '"' << nom << '"';
      }
    }
  }
}

TEST_F(Classes, AClassIsFoundByNameAsTheNameIndexFindsIt) {
  // Accents, digits, spaces and a name that fills its 16 characters give the name index different
  // cases to order.
  for (const char* nom : {"6ème B", "Seconde", "TS1", "1ère ES", "Terminale S Euro"})
    ASSERT_TRUE(WinClasse::CreerClasse(nom)) << nom;
  // Expected: the class reached, "-" none, "?" whatever the index finds.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"6A", "6A"},           {"6a", "6A"},         {"6ème B", "6ème B"},
      {"6ÈME B", "6ème B"},   {"6eme b", "?"},      {"seconde", "Seconde"},
      {"SECONDE", "Seconde"}, {"Second", "-"},      {"Secondes", "-"},
      {"ts1", "TS1"},         {"TS1 ", "?"},        {" TS1", "?"},
      {"1ÈRE ES", "1ère ES"}, {"1ere ES", "?"},     {"", ""},
      {"Terminale S Euro", "Terminale S Euro"},     {"terminale s euro 2", "Terminale S Euro"},
      {"Absente", "-"},       {"ZZZ", "-"},         {"0", "-"}};
  // "terminale s euro 2" has 18 characters; cut to the 16 of the field it becomes the stored name,
  // apart from case, and so finds it.
  VerifierRecherchesParNom(cas);
  // Every change of the table holds for the lookups that follow: a name
  // changed, a class made, a class deleted, each between two lookups.
  ASSERT_TRUE(WinClasse::ModifierNomClasse(c6A_, "5A"));
  // "6A" was found a moment ago and must now be missing, while "5a" must reach the renamed class.
  // An answer kept from before the change would show here.
  VerifierRecherchesParNom({{"6A", "-"}, {"6a", "-"}, {"5a", "5A"}, {"Seconde", "Seconde"}});
  ASSERT_TRUE(WinClasse::CreerClasse("6a"));
  // The name "6A" is free since the change, so "6a" could be created; the same question now leads
  // to another record.
  VerifierRecherchesParNom({{"6A", "6a"}, {"5A", "5A"}, {"Absente", "-"}, {"ZZZ", "-"}});
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("Seconde"));
  // The lookup has just made "Seconde" current, which gives the number to delete.
  ASSERT_TRUE(WinClasse::SupprimerClasse(WinClasse::Unite().NumeroCourant(), false));
  VerifierRecherchesParNom({{"seconde", "-"}, {"SECONDE", "-"}, {"TS1", "TS1"}, {"ZZZ", "-"}});
  // Another base's classes, under other numbers, are its own.
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(WinClasse::CreerClasse("TS1"));
  // "TS1" exists in both bases, while "6A" and "6ème B" belong to the first only. An answer
  // carried over from one base to the other would give a wrong number or a class that is not
  // there.
  VerifierRecherchesParNom({{"TS1", "TS1"}, {"ts1", "TS1"}, {"6A", "-"}, {"6ème B", "-"}});
  NetBase::BaseCourante = 0;
  // Back in the first base, what was asked in the second must have changed nothing.
  VerifierRecherchesParNom({{"TS1", "TS1"}, {"6A", "6a"}, {"6ème B", "6ème B"}});
}

TEST_F(Classes, BothLayoutsAreReadAtTheirOffsetsAndTheCurrentOneWrittenBack) {
  // Reading a class looks its references up, so the calendar and the level have to exist in the
  // base before the record is read.
  const std::uint32_t calendrier = CalendrierDeTest("Annuel", 1);
  const std::uint32_t niveau = WinNiveau::NumeroNiveauDeCode("4");
  const std::uint32_t identNiveau = WinNiveau::IdentNiveau(niveau);
  // The product is zero as soon as one of the two is missing.
  ASSERT_NE(calendrier * niveau, 0u);
  // The file holds Idents and the record in memory holds numbers; both are needed, one to build
  // the bytes and the other to check what was read.
  const std::uint32_t identDupont = WinProfesseur::IdentProfesseur(dupont_);
  const std::uint32_t identDefaut = WinProfesseur::IdentProfesseur(defaut_);
  const std::uint32_t identCalendrier = WinCalendrier::IdentCalendrier(calendrier);
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t identPrincipal = WinEtablissement::IdentEtablissement(principal);
  for (const std::uint32_t taille : {136u, 132u}) {
    SCOPED_TRACE(taille);
    // The version of the base selects the layout: 11.0 gives 136 bytes, 10.5 gives 132.
    const TDisposition& d = WinClasse::Unite().DispositionDe(
        taille == 136 ? Version::Creer("ZEM", 11, 0, 0, 0) : Version::Creer("ZEM", 10, 5, 0, 0));
    ASSERT_EQ(d.Taille, taille);
    const OctetsArticle f = ArticleFichier(taille, identDupont, identDefaut, identCalendrier,
                                           identNiveau, identPrincipal);
    TClasse c{};
    // Lire translates as it copies: the Ident at offset 100 comes out as the number of Dupont in
    // ProfPrincipal, and likewise for the calendar, the level and the establishment.
    ASSERT_TRUE(WinClasse::Unite().Lire(d, f.data(), &c, 0x300, 0));
    EXPECT_EQ(c.Position, 0x300);
    EXPECT_EQ(c.Ident, 17u);
    EXPECT_EQ(c.Nom.str(), "4C");
    EXPECT_EQ(c.Infos.str(), "option latin");
    EXPECT_EQ(c.Effectif, 28);
    EXPECT_TRUE(c.TravailEnDemiJournee);
    EXPECT_EQ(c.MaxHeuresParJour, 7u);
    EXPECT_EQ(c.MaxHeuresMatin, 4u);
    EXPECT_EQ(c.MaxHeuresApresMidi, 3u);
    EXPECT_EQ(c.MaxMatinsTravailles, 5);
    EXPECT_EQ(c.MaxApresMidisTravailles, 8);
    EXPECT_EQ(c.Calendrier, calendrier);
    EXPECT_EQ(c.Niveau, niveau);
    EXPECT_EQ(c.ProfPrincipal, dupont_);
    EXPECT_EQ(c.ProfPrincipal2, defaut_);
    EXPECT_EQ(c.NomDivisionGEP.str(), "4EME C");
    // The older layout names no establishment: the main one.
    EXPECT_EQ(c.Etablissement, principal);
    // Writing uses the current layout in both rounds. A class read from 132 bytes therefore comes
    // out with 136, the last four holding the Ident of the main establishment.
    std::vector<std::uint8_t> ecrit(136, 0);
    ASSERT_TRUE(WinClasse::Unite().Ecrire(&c, ecrit.data(), 0x400, 1));
    EXPECT_EQ(ecrit, ArticleFichier(136, identDupont, identDefaut, identCalendrier, identNiveau,
                                    identPrincipal)
                         .Octets());
  }
  struct Cas {
    const char* nom;
    std::uint32_t prof, prof2, calendrier, niveau, etablissement;
    bool lu;
  };
  // Zero is accepted for the calendar and the level, which a class may lack, but not for a teacher
  // or the establishment, which need an existing record. An Ident that matches nothing, 999 or 77,
  // makes the reading fail wherever it stands.
  const Cas cas[] = {
      {"no calendar, no level", identDupont, identDefaut, 0, 0, identPrincipal, true},
      {"a principal teacher of Ident 0", 0, identDefaut, 0, 0, identPrincipal, false},
      {"a second principal teacher that is gone", identDupont, 999, 0, 0, identPrincipal, false},
      {"a calendar that is gone", identDupont, identDefaut, 77, 0, identPrincipal, false},
      {"a level that is gone", identDupont, identDefaut, 0, 77, identPrincipal, false},
      {"no establishment", identDupont, identDefaut, 0, 0, 0, false},
  };
  const TDisposition& courante = WinClasse::Unite().Description().Dispositions[0];
  for (const Cas& c : cas) {
    TClasse lue{};
    const OctetsArticle f =
        ArticleFichier(136, c.prof, c.prof2, c.calendrier, c.niveau, c.etablissement);
    EXPECT_EQ(WinClasse::Unite().Lire(courante, f.data(), &lue, 0, 0), c.lu) << c.nom;
  }
}

// The limits before the change, the setter used with its value, then the limits expected. Zero
// stands for no limit.
struct CasMaximaClasse {
  const char* nom;
  std::uint32_t jour, matin, apresMidi;
  int setter;  // 0 day, 1 morning, 2 afternoon
  std::uint32_t valeur;
  std::uint32_t jourApres, matinApres, apresMidiApres;
};

TEST_F(Classes, TheDayMaximumBoundsItsHalves) {
  // In the first case a day of 4 brings the morning from 6 down to 4, while the afternoon, without
  // a limit, stays at 0. In the third, a morning of 9 is accepted but stored as 5, the limit of
  // the day. Without a day limit the same 9 is stored whole.
  const CasMaximaClasse cas[] = {
      {"a day of 4 under a morning of 6", 0, 6, 0, 0, 4, 4, 4, 0},
      {"no day limit leaves both halves", 6, 6, 3, 0, 0, 0, 6, 3},
      {"a morning above the day", 5, 0, 0, 1, 9, 5, 5, 0},
      {"a morning without a day limit", 0, 0, 0, 1, 9, 0, 9, 0},
      {"an afternoon above the day", 5, 0, 2, 2, 7, 5, 0, 5},
  };
  for (const CasMaximaClasse& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
    // The starting limits are written directly in the buffer, so the state before the change owes
    // nothing to the setters being checked.
    TClasse& t = *WinClasse::Unite().Tampon();
    t.MaxHeuresParJour = c.jour;
    t.MaxHeuresMatin = c.matin;
    t.MaxHeuresApresMidi = c.apresMidi;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
    // A value that has to be lowered is not refused: the setters answer true in all the cases.
    const bool ok = c.setter == 0   ? WinClasse::ModifierMaxHeuresParJourClasse(c6A_, c.valeur)
                    : c.setter == 1 ? WinClasse::ModifierMaxHeuresMatinClasse(c6A_, c.valeur)
                                    : WinClasse::ModifierMaxHeuresApresMidiClasse(c6A_, c.valeur);
    EXPECT_TRUE(ok);
    const TClasse apres = Article(WinClasse::Unite(), c6A_);
    EXPECT_EQ(apres.MaxHeuresParJour, c.jourApres);
    EXPECT_EQ(apres.MaxHeuresMatin, c.matinApres);
    EXPECT_EQ(apres.MaxHeuresApresMidi, c.apresMidiApres);
  }
}

// Teachers are given by their place in the profs array and not by record number, so that the cases
// can be written as constants.
struct CasPrincipauxClasse {
  const char* nom;
  int premier, second;  // 0 default teacher, 1 Dupont, 2 Martin
  int setter;           // 1 the first principal teacher, 2 the second
  int valeur;
  int premierApres, secondApres;
};

TEST_F(Classes, TheSecondPrincipalTeacherIsNeverAloneInItsPlace) {
  // With Dupont first and Martin second, clearing the first gives Martin then nobody. Naming
  // Martin as first gives the same result, since one teacher cannot hold both places. A second
  // teacher given to a class without a first takes the first place.
  const CasPrincipauxClasse cas[] = {
      {"a first one given", 0, 0, 1, 1, 1, 0},
      {"the first one cleared hands over to the second", 1, 2, 1, 0, 2, 0},
      {"the first one made the second", 1, 2, 1, 2, 2, 0},
      {"the first one replaced", 1, 0, 1, 2, 2, 0},
      {"a second one without a first goes first", 0, 0, 2, 2, 2, 0},
      {"a second one given", 1, 0, 2, 2, 1, 2},
      {"the second one cleared", 1, 2, 2, 0, 1, 0},
  };
  // The order must follow the codes used in the cases: 0 default, 1 Dupont, 2 Martin.
  const std::uint32_t profs[] = {defaut_, dupont_, martin_};
  const auto prof = [&](int i) { return profs[i]; };
  for (const CasPrincipauxClasse& c : cas) {
    SCOPED_TRACE(c.nom);
    // Going through the setters here could already rearrange the pair, as when a second teacher is
    // set before a first.
    Principaux(prof(c.premier), prof(c.second));
    const bool ok = c.setter == 1 ? WinClasse::ModifierProfPrincipalClasse(c6A_, prof(c.valeur))
                                  : WinClasse::ModifierProfPrincipal2Classe(c6A_, prof(c.valeur));
    EXPECT_TRUE(ok);
    const TClasse apres = Article(WinClasse::Unite(), c6A_);
    EXPECT_EQ(apres.ProfPrincipal, prof(c.premierApres));
    EXPECT_EQ(apres.ProfPrincipal2, prof(c.secondApres));
  }
  // No teacher has the number 99, so the change is refused.
  EXPECT_FALSE(WinClasse::ModifierProfPrincipalClasse(c6A_, 99));
}

TEST_F(Classes, ADeletedTeacherLeavesItsPlaceToTheOtherPrincipalTeacher) {
  Principaux(dupont_, martin_);
  ASSERT_TRUE(WinClasse::CreerClasse("5B"));
  const std::uint32_t c5B = WinClasse::Unite().NumeroCourant();
  // Martin is thus second in "6A" and alone in "5B", the two situations that the deletion has to
  // settle differently.
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(martin_));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(martin_));
  // The argument is a mask of the uses to look for, and the result holds those found; asked for
  // bit 4 alone, the call gives it back while classes name this teacher.
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(1u << 4), 1u << 4);
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseurCourant(false));
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).ProfPrincipal, dupont_);
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).ProfPrincipal2, defaut_);
  EXPECT_EQ(Article(WinClasse::Unite(), c5B).ProfPrincipal, defaut_);
  // Dupont is now the only principal teacher of "6A", so nobody can move up and the place returns
  // to the default teacher.
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(dupont_, false));
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).ProfPrincipal, defaut_);
  EXPECT_TRUE(WinClasse::VerifierTableClasse(true, true));
}

TEST_F(Classes, TheClassesOfADeletedCalendarOrEstablishmentKeepNoReferenceToIt) {
  const std::uint32_t annuel = CalendrierDeTest("Annuel", 1);
  const std::uint32_t annexe = EtablissementDeTest(1);
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(annuel));
  ASSERT_TRUE(WinClasse::ModifierEtablissementClasseCourante(annexe));
  ASSERT_TRUE(WinCalendrier::SupprimerCalendrier(annuel, false));
  ASSERT_TRUE(WinEtablissement::SupprimerEtablissement(annexe, false));
  // The two references end differently: a class may have no calendar, hence 0, but it must have an
  // establishment, so it goes back to the main one.
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).Calendrier, 0u);
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).Etablissement,
            WinEtablissement::NumeroEtablissementPrincipal());
  EXPECT_TRUE(WinClasse::VerifierTableClasse(false, false));
}

TEST_F(Classes, TextsOfTheLimitsAndOfThePrincipalTeachers) {
  // Limits are counted in places and shown in hours. With two places to the hour, 6 gives "3" and
  // 7 gives three and a half.
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  // The setting is shared by the whole program, so its value is saved here and put back once both
  // notations have been checked.
  const bool minutes = Times::Reglages().SaisieEnMinutes;
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  // A limit of zero is shown as a star and not as a figure.
  EXPECT_EQ(WinClasse::TexteMaxHeuresParJourClasseCourante(), "*");
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasseCourante(6));
  EXPECT_EQ(WinClasse::TexteMaxHeuresParJourClasseCourante(), "3");
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasseCourante(7));
  Times::Reglages().SaisieEnMinutes = true;
  // The same 7 places are written "3h30" or "3,50" according to the setting; the stored value does
  // not change.
  EXPECT_EQ(WinClasse::TexteMaxHeuresParJourClasseCourante(), "3h30");
  Times::Reglages().SaisieEnMinutes = false;
  EXPECT_EQ(WinClasse::TexteMaxHeuresParJourClasseCourante(), "3,50");
  Times::Reglages().SaisieEnMinutes = minutes;
  ASSERT_TRUE(WinClasse::ModifierMaxMatinsTravaillesClasseCourante(5));
  EXPECT_EQ(WinClasse::TexteMaxDemiJourneesClasseCourante(), "5-*");
  EXPECT_EQ(WinClasse::TexteEffectifClasseCourante(), "-");
  ASSERT_TRUE(WinClasse::ModifierEffectifClasseCourante(31));
  EXPECT_EQ(WinClasse::TexteEffectifClasseCourante(), "31");
  EXPECT_EQ(WinClasse::NombreDeProfsPrincipauxClasseCourante(), 0);
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(dupont_));
  // The separator appears only between two names, so a single teacher is written without it.
  EXPECT_EQ(WinClasse::ProfsPrincipauxClasseCourante(" / "), "Dupont Jean");
  ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(martin_));
  EXPECT_EQ(WinClasse::ProfsPrincipauxClasseCourante(" / "), "Dupont Jean / Martin Lea");
  EXPECT_EQ(WinClasse::NombreDeProfsPrincipauxClasseCourante(), 2);
  EXPECT_TRUE(WinClasse::EstProfPrincipalDeLaClasse(c6A_, martin_));
  // The default teacher fills an empty place but is never counted as a principal teacher.
  EXPECT_FALSE(WinClasse::EstProfPrincipalDeLaClasse(c6A_, defaut_));
  // The width of 8 applies to the word "Classe", six letters, hence the two spaces; for the
  // unknown class below, 8 spaces are put in front instead.
  EXPECT_EQ(WinClasse::DecrireClasse(c6A_, {3, 5, 9}, "", 8, false, false),
            "  Classe : Nom = '6A'; Effectif = 31; MaxMatinsTravailles = 5;");
  EXPECT_EQ(WinClasse::DecrireClasse(99, {3}, "x", 8, false, false),
            "        Classe N°99 inconnu x");
  // With both last arguments true the reference is given by Ident instead of number, and the
  // description of the teacher follows on a line of its own.
  EXPECT_EQ(WinClasse::DecrireClasse(c6A_, {13}, "", 0, true, true),
            "Classe : ProfPrincipal = " + std::to_string(WinProfesseur::IdentProfesseur(dupont_)) +
                ";\r\nProfesseur : Nom = 'Dupont';");
  TListeNumeros profs;
  // The list is prepared before use and released after; the call adds the principal teachers of
  // the current class to it, two here.
  Traces::InitialiserListe(profs);
  WinClasse::AjouterProfsPrincipauxClasseCourante(profs);
  EXPECT_EQ(profs.Nombre, 2u);
  Traces::LibererListe(profs);
}

TEST_F(Classes, BadReferencesAreToldAndRepaired) {
  // 77 is the number of no teacher, while the second place is valid; the repair then has someone
  // to move up.
  Principaux(77, martin_);
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  reponses_.Repondre(mrOk);
  // The first argument asks for the repair, the second for the message. With false the fault is
  // told but the record must keep its 77.
  EXPECT_FALSE(WinClasse::VerifierClasseCourante(false, true));
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroProfPrincipal incorrect pour la classe Classe : Nom = '6A';");
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).ProfPrincipal, 77u);
  // Repaired through its setter: the second principal teacher moves up.
  reponses_.Repondre(mrOk);
  // The check works on the current class, so the class is chosen again before each call.
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  // Still false, since a wrong reference was found; only the next check, on the repaired class,
  // answers true.
  EXPECT_FALSE(WinClasse::VerifierClasseCourante(true, true));
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).ProfPrincipal, martin_);
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).ProfPrincipal2, defaut_);
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  EXPECT_TRUE(WinClasse::VerifierClasseCourante(true, true));
  // A level that is gone: no level.
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  WinClasse::Unite().Tampon()->Niveau = 44;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinClasse::VerifierTableClasse(true, true));
  // Messages from the two earlier checks are still in the list, so the last one is taken.
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "NumeroNiveau incorrect pour la classe Classe : Nom = '6A';");
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).Niveau, 0u);
  EXPECT_TRUE(WinClasse::VerifierTableClasse(true, true));
}

TEST_F(Classes, ANewLevelGoesToTheGroupsOfTheClassThatHadTheOldOneWhenAsked) {
  // The base is renewed so that the school is built without the class and the teachers that SetUp
  // had made.
  bases_.Nouvelle();
  const std::uint32_t cinquieme = WinNiveau::NumeroNiveauDeCode("5");
  const std::uint32_t sixieme = WinNiveau::NumeroNiveauDeCode("6");
  EcoleDeTest e;
  ASSERT_TRUE(e.Construire());
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e.c6A, sixieme, false));
  // The groups must first share the level of the class: only those that have its old level are
  // meant to follow it.
  for (std::uint32_t g : {e.euro, e.soutien})
    ASSERT_TRUE(WinGroupe::ModifierNiveauGroupe(g, sixieme));
  // Not asked: the groups keep their level.
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e.c6A, cinquieme, false));
  EXPECT_EQ(WinGroupe::Unite().Valeur(e.soutien, &TGroupe::Niveau), sixieme);
  // The class goes back to the level its groups still have, so that the next change starts with
  // all of them equal.
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e.c6A, sixieme, false));
  // Asked: the groups holding the class's parts follow (Euro through
  // Anglais, Soutien through G1).
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e.c6A, cinquieme, true));
  EXPECT_EQ(WinGroupe::Unite().Valeur(e.euro, &TGroupe::Niveau), cinquieme);
  EXPECT_EQ(WinGroupe::Unite().Valeur(e.soutien, &TGroupe::Niveau), cinquieme);
  // An unchanged level writes nothing; a level that is not one is refused.
  EXPECT_TRUE(WinClasse::ModifierNiveauClasse(e.c6A, cinquieme, true));
  // A refused level leaves the class as it was, as the next line confirms.
  EXPECT_FALSE(WinClasse::ModifierNiveauClasse(e.c6A, 999, true));
  EXPECT_EQ(WinClasse::NumeroNiveauClasse(e.c6A), cinquieme);
  // 5B took its level from its name when it was made.
  EXPECT_EQ(WinClasse::NumeroNiveauClasse(e.c5B), cinquieme);
  // The two classes counted are "6A", changed above, and "5B".
  EXPECT_EQ(WinClasse::NombreDeClassesDuNiveau(cinquieme), 2u);
  std::uint32_t plusGrand = 0;
  // The walk passes over the classes while the variable, started at 0, keeps the highest level
  // number met.
  WinClasse::ParcourirClasses(0, [&] { return WinClasse::PlusGrandNiveauDeClasse(plusGrand); });
  EXPECT_EQ(plusGrand, cinquieme);
}

TEST_F(Classes, TheReferencesOfAnOldFormatBaseAreTranslated) {
  const std::uint32_t calendrier = CalendrierDeTest("Annuel", 1);
  WinTranslation::CreerSiAbsent();
  // Stands for what the reading of the old calendars would have stored: place 2 of the old file is
  // now this calendar.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("CALENDRIER")->Handle(),
                                                      2, calendrier));
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A_));
  TClasse& c = *WinClasse::Unite().Tampon();
  // The fields receive raw values from the old file. The correction turns 2 into the new calendar
  // number through the pair, turns 3 into 0 for want of a pair, and leaves 0 alone.
  c.Calendrier = 2;   // the second calendar of the old file
  c.Niveau = 3;       // a level without a correspondence
  c.DivisionGEP = 0;  // none
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  WinClasse::CorrigerReferencesClasses();
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).Calendrier, calendrier);
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).Niveau, 0u);
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).DivisionGEP, 0u);
  // The pairs are shared, so they are released here and do not reach the next test.
  WinTranslation::Liberer();
}

// ---- Merge

class FusionDesClasses : public Classes {
 protected:
  // Prepares the source in slot 1 beside the target of the base fixture. Both hold a "6A", while
  // "3E" and "2D" exist in the source only, so one merge shows a class that is matched and classes
  // that are copied.
  void SetUp() override {
    Classes::SetUp();
    bases_.Nouvelle(1);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    // This is the number of Dupont in the source; the teacher of the same name in the target has
    // its own, dupont_.
    const std::uint32_t dupont = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    // Marks the "6A" of the source: if it ever replaced that of the target, this text would be
    // seen there.
    ASSERT_TRUE(WinClasse::ModifierInfosClasseCourante("source"));
    ASSERT_TRUE(WinClasse::CreerClasse("3E"));
    ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(dupont));
    ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasseCourante(6));
    // A class of a GEP division the target has no copy of (its establishment
    // is gone).
    division_ = DivisionGEPDeTest("");
    // Spoiling the establishment of the division prevents its copy, which leaves "2D" with a
    // reference that has no counterpart in the target.
    ASSERT_TRUE(AbimerReference("DIVISIONGEP", division_, offsetof(TDivisionGEP, Etablissement)));
    ASSERT_TRUE(WinClasse::CreerClasse("2D"));
    ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division_));
    NetBase::BaseCourante = 0;
  }
  // The target becomes current again even if a test stopped while in the source, and the pairs
  // left by the merge are released before the common check runs.
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    Classes::TearDown();
  }
  std::uint32_t division_ = 0;
};

TEST_F(FusionDesClasses, AClassOfTheSameNameStandsForItsSourceAndTheOthersComeExtracted) {
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // The default class and "6A" were there; "3E" and "2D" are added, and nothing is added for the
  // two classes that already had a counterpart.
  EXPECT_EQ(WinClasse::NombreDeClasses(), 4u);
  // The matched class keeps its own content, so the "source" text is absent, and it is not marked
  // as extracted.
  EXPECT_EQ(Article(WinClasse::Unite(), c6A_).Infos.str(), "");
  EXPECT_FALSE(Article(WinClasse::Unite(), c6A_).EstExtraite);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("3E"));
  const TClasse troisieme = *WinClasse::Unite().Tampon();
  EXPECT_TRUE(troisieme.EstExtraite);
  // The reference was translated on the way: the source's number for Dupont has become the
  // target's.
  EXPECT_EQ(troisieme.ProfPrincipal, dupont_);
  EXPECT_EQ(troisieme.MaxHeuresParJour, 6u);
  // Merging: a GEP division without a copy is taken away.
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("2D"));
  EXPECT_EQ(WinClasse::Unite().Tampon()->DivisionGEP, 0u);
  EXPECT_EQ(WinClasse::Unite().Tampon()->NomDivisionGEP.str(), "");
}

TEST_F(FusionDesClasses, AConversionLeavesOutAClassWhoseGEPDivisionHasNoCopy) {
  // The same bases as above under mode 3: "2D", which mode 1 brought without its division, is now
  // left out altogether.
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, nullptr));
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("3E"));
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("2D"));
}

TEST_F(FusionDesClasses, TheClassesWithoutCalendarTakeTheCalendarTakenOver) {
  // The source's one calendar, given to its class 3E; the target has none.
  NetBase::BaseCourante = 1;
  // Created while slot 1 is current, so the calendar belongs to the source and the target still
  // has none.
  const std::uint32_t annuel = CalendrierDeTest("Annuel", 1);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("3E"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(annuel));
  NetBase::BaseCourante = 0;
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  // The calendar decision made in the early phase is left in the data of the merge, where the
  // classes find it when their turn comes.
  EXPECT_EQ(WinFusion::Options(&donnees), WinFusion::CalendrierRepris);
  const std::uint32_t repris = WinCalendrier::NumeroCalendrierDeRang(1);
  ASSERT_NE(repris, 0u);
  // This class belonged to the target and had no calendar: it receives the one taken over,
  // although it was not copied.
  EXPECT_EQ(WinClasse::CalendrierClasse(c6A_), repris);
  // The default class is the exception and stays without a calendar.
  EXPECT_EQ(WinClasse::CalendrierClasse(WinClasse::NumeroClasseParDefaut()), 0u);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("3E"));
  EXPECT_EQ(WinClasse::CalendrierClasseCourante(), repris);
}

TEST_F(FusionDesClasses, TheCalendarChosenInTheTargetGoesToEveryClassBrought) {
  // The target keeps its calendar (the source has none) and the merge goes
  // into the one chosen.
  const std::uint32_t annuel = CalendrierDeTest("Annuel", 1);
  TDonneesFusion donnees;
  // The choice is given as a record number of the target and travels with the data of the merge.
  donnees.CalendrierCible = annuel;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  ASSERT_EQ(WinFusion::Options(&donnees), WinFusion::CalendriersGardes);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("3E"));
  // "3E" had no calendar in the source; it receives the chosen one because it was brought by the
  // merge.
  EXPECT_EQ(WinClasse::CalendrierClasseCourante(), annuel);
  // The target's own classes keep theirs.
  EXPECT_EQ(WinClasse::CalendrierClasse(c6A_), 0u);
}

TEST_F(FusionDesClasses, AClassOfTheSameNameMustHaveTheCalendarStandingForItsOwn) {
  // The calendars of both bases, and the copy of the source's first one.
  const std::uint32_t cible = CalendrierDeTest("Annuel", 1);
  // A second calendar in the target makes it possible to give "6A" a valid calendar that is still
  // not the right one.
  const std::uint32_t autre = CalendrierDeTest("Stages", 2);
  NetBase::BaseCourante = 1;
  const std::uint32_t source = CalendrierDeTest("Annuel", 1);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(source));
  NetBase::BaseCourante = 0;
  WinTranslation::CreerSiAbsent();
  // No merge has copied the calendars here, so the pair it would have left is stored by hand; the
  // check needs it to compare numbers coming from two bases.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("CALENDRIER")->Handle(),
                                                      source, cible));
  TContexteFusion contexte;
  contexte.BaseSource = 1;
  contexte.BaseCible = 0;
  contexte.ModeDemande = 1;
  TNetXi& tableSource = *NetBase::Base(1)->TableParNom("CLASSE");
  TNetXi& tableCible = *NetBase::Base(0)->TableParNom("CLASSE");
  const auto verifier = [&] {
    // Calls the phase 0 of the classes directly, so the agreement is judged without running the
    // merge of the other tables.
    return WinClasse::Unite().Description().FusionPhase0(tableSource, tableCible, contexte);
  };
  struct Cas {
    const char* nom;
    std::uint32_t calendrierCible;
    bool accord;
  };
  // The class of the source keeps its calendar throughout; only that of the target changes. Having
  // none counts as a disagreement, just like having another.
  for (const Cas& c : {Cas{"the copy of its calendar", cible, true},
                       Cas{"another calendar", autre, false}, Cas{"none", 0, false}}) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(c6A_, c.calendrierCible));
    // Messages add up from one case to the next, so the count before the call shows that exactly
    // one was added.
    const std::size_t avant = reponses_.Messages().size();
    // An answer is queued only when a message is expected, so that none is left over for a later
    // case.
    if (!c.accord) reponses_.Repondre(mrOk);
    EXPECT_EQ(verifier(), c.accord);
    if (!c.accord) {
      ASSERT_EQ(reponses_.Messages().size(), avant + 1);
      EXPECT_EQ(reponses_.Messages().back().Texte,
                "Fusion impossible\r\nUne classe porte le même nom dans les deux bases mais n'y "
                "a pas le même calendrier.");
    }
  }
  // A conversion does not compare.
  contexte.ModeDemande = 3;
  // The last case left "6A" without a calendar, a state refused in mode 1 and accepted here.
  EXPECT_TRUE(verifier());
}

}  // namespace
}  // namespace zem::tests
