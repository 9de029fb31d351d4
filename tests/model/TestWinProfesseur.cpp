// The teachers: the default and the undesignated teacher, the three file
// layouts, the setters of the work maxima, the texts, the check of the
// default records, the deletion's cascade into the tables built so far, and
// the merge.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ConseilsDeTest.h"
#include "model/councils/WinConseilDeClasse.h"
#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Times.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace P = WinProfesseur;

// Returns a copy of the record, because the table's buffer changes with the next move to another
// teacher. If AppliquerA does not run the function, the copy keeps its zero fields.
TProfesseur Article(std::uint32_t numero) {
  TProfesseur p{};
  P::Unite().AppliquerA(numero, [&] {
    p = *P::Unite().Tampon();
    return true;
  });
  return p;
}

// Gives each test a new base with one teacher, Dupont jean; the lower-case first name matters to
// the labels and to the merge. Members are destroyed in reverse order of declaration, so the bases
// go before the scripted answers and the temporary folder that holds their files.
class Professeurs : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(P::CreerProfesseur("Dupont", "jean"));
    dupont_ = P::Unite().NumeroCourant();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0;
};

TEST_F(Professeurs, ANewBaseHoldsTheDefaultTeacherAndTheUndesignatedOne) {
  // A second new base drops Dupont, so that the count covers just what the base creates by itself.
  bases_.Nouvelle();
  ASSERT_EQ(P::NombreDeProfesseurs(), 2u);
  const std::uint32_t defaut = P::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = P::NumeroProfesseurNonDesigne();
  ASSERT_NE(defaut, 0u);
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(P::NomProfesseur(defaut), "");
  EXPECT_EQ(P::NomProfesseur(nonDesigne), "Non désigné");
  // The undesignated teacher is marked by this count as well as by its name: the setter guards the
  // value and the check restores it.
  EXPECT_EQ(Article(nonDesigne).NombreDOccurences, 30000);
  const TProfesseur d = Article(defaut);
  EXPECT_EQ(d.NombreDOccurences, 1);
  EXPECT_EQ(d.Civilite, WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_EQ(d.Matiere, WinMatiere::NumeroMatiereParDefaut());
  EXPECT_EQ(d.QuotiteService, WinPreference::InfosBaseCourante().ServiceProfesseurParDefaut);
  EXPECT_EQ(d.MaxHeuresServices, 60);
  EXPECT_EQ(d.MaxMatinsTravailles, 8);
  EXPECT_EQ(d.MaxApresMidisTravailles, 8);
  // Only the default teacher is one; the undesignated teacher is told apart
  // by its whole name, and says so in the usage mask.
  ASSERT_TRUE(P::AllerAuProfesseur(nonDesigne));
  EXPECT_FALSE(P::EstProfesseurParDefaut());
  EXPECT_TRUE(P::EstProfesseurNonDesigne());
  EXPECT_TRUE(P::EstProfesseurMultiple());
  // The argument is a mask of the bits asked for, and the answer keeps those that apply: bit 0
  // stands for the default teacher, bit 1 for the undesignated one, and an ordinary teacher gives
  // 0.
  EXPECT_EQ(P::UtilisationsProfesseurCourant(3), 2u);
  ASSERT_TRUE(P::AllerAuProfesseur(defaut));
  EXPECT_TRUE(P::EstProfesseurParDefaut());
  EXPECT_FALSE(P::EstProfesseurNonDesigne());
  EXPECT_EQ(P::UtilisationsProfesseurCourant(3), 1u);
  // Its name is compared whole and letter case counts.
  ASSERT_TRUE(P::CreerProfesseur("NON DÉSIGNÉ", "Paul"));
  EXPECT_FALSE(P::EstProfesseurNonDesigne());
  EXPECT_EQ(P::UtilisationsProfesseurCourant(3), 0u);
  EXPECT_TRUE(P::VerifierTableProfesseur(true, true));
}

TEST_F(Professeurs, TheDefaultTeacherIsProtectedAndTheUndesignatedOneKept) {
  const std::uint32_t defaut = P::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = P::NumeroProfesseurNonDesigne();
  EXPECT_FALSE(P::ModifierNomProfesseur(defaut, "X"));
  EXPECT_FALSE(P::ModifierStatutProfesseur(defaut, 0));
  EXPECT_FALSE(P::SupprimerProfesseur(defaut, false));
  // Its civility, discipline and subject stay settable.
  EXPECT_TRUE(P::ModifierCiviliteProfesseur(defaut, WinCivilite::NumeroCiviliteDIdent(2)));
  EXPECT_TRUE(P::ModifierMatiereProfesseur(defaut, WinMatiere::NumeroMatiereParDefaut()));
  // The undesignated teacher is changed like any teacher but for the count
  // of occurrences that tells it (the check would set it back), and the base
  // must hold it: it is deleted only when forced (the check would miss it),
  // and comes back with the next read of the base.
  EXPECT_FALSE(P::ModifierNombreDOccurencesProfesseur(nonDesigne, 12));
  EXPECT_EQ(Article(nonDesigne).NombreDOccurences, 30000);
  EXPECT_TRUE(P::ModifierNombreDOccurencesProfesseur(nonDesigne, 30000));
  EXPECT_TRUE(
      P::Unite().AppliquerA(nonDesigne, [] { return P::ModifierInfosProfesseurCourant("x"); }));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // The second argument forces the deletion. Without it the teacher stays under the same number;
  // with it the number read back is 0, which means there is none.
  EXPECT_FALSE(P::SupprimerProfesseur(nonDesigne, false));
  EXPECT_EQ(P::NumeroProfesseurNonDesigne(), nonDesigne);
  ASSERT_TRUE(P::SupprimerProfesseur(nonDesigne, true));
  EXPECT_EQ(P::NumeroProfesseurNonDesigne(), 0u);
  // Saving and reading back is what brings the missing teacher in again. PertesLecture stays
  // empty, so the repair does not count as a record lost in reading.
  ASSERT_TRUE(bases_.Enregistrer(Fichier("SansNonDesigne.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("SansNonDesigne.ZEM")));
  ASSERT_NE(P::NumeroProfesseurNonDesigne(), 0u);
  EXPECT_EQ(Article(P::NumeroProfesseurNonDesigne()).NombreDOccurences, 30000);
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  // Two teachers whose names differ only by case cannot both exist.
  EXPECT_FALSE(P::CreerProfesseur("DUPONT", "Jean"));
}

struct CasMaxima {
  const char* nom;
  // A maximum of 0 means no limit, both before and after the setter runs.
  std::int32_t jour, matin, apresMidi;  // before
  int setter;                           // 0 day, 1 morning, 2 afternoon
  std::int32_t valeur;
  std::int32_t jourApres, matinApres, apresMidiApres;
};

// A day maximum other than 0 caps the two half-days, whichever of the three is set. Setting the
// day to 4 brings a morning of 6 down to 4, and a morning of 9 under a day of 6 is stored as 6.
// With a day of 0 the morning of 9 stays.
TEST_F(Professeurs, TheDayMaximumBoundsTheMorningAndTheAfternoon) {
  const CasMaxima cas[] = {
      {"a day below the morning", 0, 6, 0, 0, 4, 4, 4, 0},
      {"no day limit leaves both", 6, 6, 3, 0, 0, 0, 6, 3},
      {"a day above both", 4, 3, 2, 0, 8, 8, 3, 2},
      {"a morning above the day", 6, 0, 0, 1, 9, 6, 6, 0},
      {"a morning without a day limit", 0, 0, 0, 1, 9, 0, 9, 0},
      {"an afternoon above the day", 5, 0, 0, 2, 7, 5, 0, 5},
  };
  for (const CasMaxima& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
    // The starting values are written straight into the buffer and saved with Xi::Modifier, so
    // they do not pass through the setters being tested, which could cap them.
    TProfesseur& p = *P::Unite().Tampon();
    p.MaxHeuresParJour = c.jour;
    p.MaxHeuresMatin = c.matin;
    p.MaxHeuresApresMidi = c.apresMidi;
    ASSERT_TRUE(Xi::Modifier(P::Unite().Handle()));
    const bool ok = c.setter == 0   ? P::ModifierMaxHeuresParJourProfesseur(dupont_, c.valeur)
                    : c.setter == 1 ? P::ModifierMaxHeuresMatinProfesseur(dupont_, c.valeur)
                                    : P::ModifierMaxHeuresApresMidiProfesseur(dupont_, c.valeur);
    EXPECT_TRUE(ok);
    const TProfesseur apres = Article(dupont_);
    EXPECT_EQ(apres.MaxHeuresParJour, c.jourApres);
    EXPECT_EQ(apres.MaxHeuresMatin, c.matinApres);
    EXPECT_EQ(apres.MaxHeuresApresMidi, c.apresMidiApres);
  }
  EXPECT_FALSE(P::ModifierMaxHeuresParJourProfesseur(P::NumeroProfesseurParDefaut(), 3));
}

TEST_F(Professeurs, PlacesReadAsHoursInTheUsersUnit) {
  // With two places to the hour, 6 places are 3 hours and 7 are three and a half, written 3h30 in
  // minutes or 3,50 in hundredths. 0 places reads as a star, for no limit.
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  // The setting is global, so its value is kept and put back. The checks up to that point are
  // EXPECT, which go on after a failure and let the restoring line run.
  const bool minutes = Times::Reglages().SaisieEnMinutes;
  Times::Reglages().SaisieEnMinutes = true;
  EXPECT_EQ(P::TexteNombreDePlaces(0), "*");
  EXPECT_EQ(P::TexteNombreDePlaces(6), "3");
  EXPECT_EQ(P::TexteNombreDePlaces(7), "3h30");
  Times::Reglages().SaisieEnMinutes = false;
  EXPECT_EQ(P::TexteNombreDePlaces(7), "3,50");
  Times::Reglages().SaisieEnMinutes = minutes;
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  ASSERT_TRUE(P::ModifierMaxHeuresParJourProfesseurCourant(6));
  ASSERT_TRUE(P::ModifierMaxMatinsTravaillesProfesseurCourant(3));
  EXPECT_EQ(P::TexteMaxHeuresProfesseurCourant(), "3-*-*");
  EXPECT_EQ(P::TexteMaxDemiJourneesTravailleesProfesseurCourant(), "3-*");
  // A guaranteed number of 0 is shown as 0 and not as a star, because here it is a plain count and
  // not a limit.
  EXPECT_EQ(P::TexteLibresGarantisProfesseurCourant(), "0-0");
}

TEST_F(Professeurs, LabelsInEveryMode) {
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  ASSERT_TRUE(P::ModifierCiviliteProfesseurCourant(WinCivilite::NumeroCiviliteDIdent(2)));
  // The position in the list is the mode passed to LibelleProfesseur: 0 is the last name, 1 the
  // first name, 4 the initials, 7 the civility and last name, 10 the full name with the civility
  // in brackets, and 11 gives an empty text.
  const std::vector<std::string> attendus = {
      "Dupont",      "jean",           "Dupont jean",      "Dupont J.",
      "DJ",          "M. Dupont jean", "M. Dupont J.",     "M. Dupont",
      "jean Dupont", "M. jean Dupont", "Dupont jean (M.)", ""};
  for (int mode = 0; mode < static_cast<int>(attendus.size()); ++mode)
    EXPECT_EQ(P::LibelleProfesseur(dupont_, mode), attendus[static_cast<std::size_t>(mode)])
        << mode;
  // No first name, no civility.
  ASSERT_TRUE(P::CreerProfesseur("martin", ""));
  const std::uint32_t martin = P::Unite().NumeroCourant();
  // This M. is the initial of martin put in upper case, with a full stop because there is no first
  // name; it is not the civility. Modes 3, 9 and 10 leave no stray space or empty brackets.
  EXPECT_EQ(P::LibelleProfesseur(martin, 4), "M.");
  EXPECT_EQ(P::LibelleProfesseur(martin, 3), "martin");
  EXPECT_EQ(P::LibelleProfesseur(martin, 9), "martin");
  EXPECT_EQ(P::LibelleProfesseur(martin, 10), "martin");
  EXPECT_EQ(P::LibelleProfesseur(0, 2), "");
  EXPECT_EQ(P::DecrireProfesseur(99, {0, 3}, "", 2, false, false), "  Professeur N°99 inconnu");
}

// ---- File layouts

// A record of the current layout (648 bytes; 640 without AccepteSMS), built
// from the offsets of the fields.
OctetsArticle ArticleCourant(std::uint32_t taille, std::uint32_t civilite, std::uint32_t matiere) {
  OctetsArticle f(taille);
  // References to other tables are written as idents, as in a file. Integers stand on multiples of
  // 4 and reals on multiples of 8, so some bytes between fields, such as 229 to 231, belong to
  // none. An offset changed here must still agree with the layout declared by the table.
  f.Entier(0, 21)
      .Texte(4, "Durand")
      .Texte(35, "Anne")
      .Texte(52, "ADU")
      .Texte(58, "salle 3")
      .Texte(99, "anne@lycee.fr")
      .Entier(160, 2)
      .Entier(164, civilite)
      .Entier(168, IdentParDefautDe("DISCIPLINE"))
      .Texte(172, "1234567890")
      .Octet(183, 1)
      .Entier(184, 1500)
      .Entier(188, 1080)
      .Entier(192, 8)
      .Entier(196, 4)
      .Entier(200, 5)
      .Entier(204, 120)
      .Entier(208, 3)
      .Entier(212, 4)
      .Entier(216, 1)
      .Entier(220, 2)
      .Entier(224, IdentParDefautDe("STATUT"))
      .Octet(228, 1)
      .Entier(232, 7)
      .Reel(240, 30000.0)
      .Texte(248, "Lyon")
      .Texte(279, "Agrégation")
      .Entier(340, 0)
      .Entier(344, 90)
      .Texte(348, "remarque")
      .Texte(604, "1234567890123")
      .Reel(624, 45000.0)
      .Entier(632, 17)
      .Entier(636, matiere);
  // The flag would fall past the end of a 640-byte record, so the shorter layout goes without it.
  if (taille == 648) f.Octet(640, 1);
  return f;
}

TEST_F(Professeurs, TheCurrentLayoutsAreDecodedAndWrittenAtTheirOffsets) {
  const std::uint32_t civilite = WinCivilite::IdentCivilite(WinCivilite::NumeroCiviliteDIdent(3));
  const std::uint32_t matiere = WinMatiere::IdentMatiere(WinMatiere::NumeroMatiereParDefaut());
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    bool accepteSMS;
  };
  // The version picks the layout: 12.0 gives 648 bytes and 11.5 gives 640. A teacher read from the
  // shorter one has AccepteSMS false.
  for (const Cas& c : {Cas{Version::Creer("ZEM", 12, 0, 0, 0), 648, true},
                       Cas{Version::Creer("ZEM", 11, 5, 0, 0), 640, false}}) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = P::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    const OctetsArticle f = ArticleCourant(c.taille, civilite, matiere);
    TProfesseur p{};
    ASSERT_TRUE(P::Unite().Lire(d, f.data(), &p, 0x400, 0));
    EXPECT_EQ(p.Position, 0x400);
    EXPECT_EQ(p.Ident, 21u);
    EXPECT_EQ(p.Nom.str(), "Durand");
    EXPECT_EQ(p.Prenom.str(), "Anne");
    EXPECT_EQ(p.EMail.str(), "anne@lycee.fr");
    EXPECT_EQ(p.NombreDOccurences, 2);
    EXPECT_EQ(p.Civilite, WinCivilite::NumeroCiviliteDIdent(3));
    EXPECT_EQ(p.NumeroIndividu.str(), "1234567890");
    EXPECT_TRUE(p.TravailEnDemiJournee);
    EXPECT_EQ(p.QuotiteAnnuelle, 1500);
    EXPECT_EQ(p.QuotiteService, 1080);
    EXPECT_EQ(p.MaxHeuresApresMidi, 5);
    EXPECT_EQ(p.MaxHeuresServices, 120);
    EXPECT_EQ(p.DemiJoursLibresGarantis, 2);
    EXPECT_TRUE(p.RemplacantPotentiel);
    EXPECT_EQ(p.NombreHeuresP1, 7);
    EXPECT_EQ(p.DateNaissance, 30000.0);
    EXPECT_EQ(p.Diplome.str(), "Agrégation");
    EXPECT_EQ(p.DureeComplementaireService, 90);
    EXPECT_EQ(p.Commentaire.str(), "remarque");
    EXPECT_EQ(p.NumeroInsee.str(), "1234567890123");
    EXPECT_EQ(p.DateEntreeEchelon, 45000.0);
    EXPECT_EQ(p.NoteInspection, 17);
    EXPECT_EQ(p.Matiere, WinMatiere::NumeroMatiereParDefaut());
    EXPECT_EQ(p.AccepteSMS, c.accepteSMS);
    EXPECT_FALSE(p.EstExtrait);
    // Written back in the current layout: the same bytes (AccepteSMS aside).
    std::vector<std::uint8_t> ecrit(648, 0);
    ASSERT_TRUE(P::Unite().Ecrire(&p, ecrit.data(), 0x500, 1));
    const OctetsArticle attendu = ArticleCourant(648, civilite, matiere);
    std::vector<std::uint8_t> a = attendu.Octets();
    // Whichever layout was read, the record is written in 648 bytes. ArticleCourant sets byte 640
    // to 1, so the expected copy is brought back to 0 for the teacher read without the flag.
    a[640] = c.accepteSMS ? 1 : 0;
    EXPECT_EQ(ecrit, a);
  }
  // A civility that no longer exists: the record is left out.
  const OctetsArticle f = ArticleCourant(648, 99, matiere);
  // Ident 99 matches no civility, so Lire returns false for the whole record and does not fall
  // back on the default civility.
  TProfesseur p{};
  EXPECT_FALSE(P::Unite().Lire(P::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 0, 0)),
                               f.data(), &p, 0, 0));
}

// In this layout the two quotas and the maximum of services are in hundredths of an hour and
// become minutes when read: 250 gives 250 times 60 over 100, or 150; 150 gives 90 and 100 gives
// 60. The daily maximum, 6, and the counts of half-days pass through unchanged.
TEST_F(Professeurs, TheLayoutBeforeVersionElevenCountsHundredthsOfAnHour) {
  const std::uint32_t civilite = WinCivilite::IdentCivilite(WinCivilite::NumeroCiviliteParDefaut());
  const TDisposition& d = P::Unite().DispositionDe(Version::Creer("ZEM", 10, 9, 0, 0));
  ASSERT_EQ(d.Taille, 232u);
  OctetsArticle f(232);
  f.Entier(0, 8)
      .Texte(4, "Petit")
      .Texte(35, "Luc")
      .Entier(160, 1)
      .Entier(164, civilite)
      .Entier(168, IdentParDefautDe("DISCIPLINE"))
      .Entier(172, 5)  // a GEP teacher
      .Texte(176, "A12")
      .Octet(187, 1)
      .Entier(188, 250)
      .Entier(192, 150)
      .Entier(196, 6)
      .Entier(208, 100)
      .Entier(212, 4)
      .Entier(224, 1)
      .Octet(228, 0)
      .Octet(229, 1);
  TProfesseur p{};
  ASSERT_TRUE(P::Unite().Lire(d, f.data(), &p, 0x40, 0));
  EXPECT_EQ(p.Ident, 8u);
  EXPECT_EQ(p.Nom.str(), "Petit");
  EXPECT_EQ(p.NumeroIndividu.str(), "A12");
  EXPECT_TRUE(p.TravailEnDemiJournee);
  EXPECT_EQ(p.QuotiteAnnuelle, 150);
  EXPECT_EQ(p.QuotiteService, 90);
  EXPECT_EQ(p.MaxHeuresServices, 60);
  EXPECT_EQ(p.MaxHeuresParJour, 6);
  EXPECT_EQ(p.MaxMatinsTravailles, 4);
  EXPECT_EQ(p.DemiJoursLibresGarantis, 1);
  EXPECT_TRUE(p.RemplacantPotentiel);
  // What the layout lacks: the default subject, nothing else.
  EXPECT_EQ(p.Matiere, WinMatiere::NumeroMatiereParDefaut());
  EXPECT_EQ(p.NombreHeuresP1, 0);
  EXPECT_EQ(p.DateNaissance, 0.0);
  EXPECT_FALSE(p.AccepteSMS);
  EXPECT_EQ(p.Statut, UniteTable::NumeroParDefautDe("STATUT"));
}

// ---- Checks

TEST_F(Professeurs, TheDefaultRecordsAreCheckedAndRepaired) {
  const std::uint32_t nonDesigne = P::NumeroProfesseurNonDesigne();
  ASSERT_TRUE(P::AllerAuProfesseur(nonDesigne));
  // The count is damaged through the buffer because ModifierNombreDOccurencesProfesseur refuses to
  // change it for this teacher.
  P::Unite().Tampon()->NombreDOccurences = 5;
  P::Unite().Tampon()->EstExtrait = true;
  ASSERT_TRUE(Xi::Modifier(P::Unite().Handle()));
  // Told and left as it is.
  reponses_.Repondre(mrOk);
  // The first argument asks for repair, the second for messages. Without repair the check stops at
  // the first fault: there is one message for two wrong fields, and the count stays at 5.
  EXPECT_FALSE(P::VerifierProfesseursParDefaut(false, true));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Le professeur non désigné n'a pas le bon nombre d'occurences");
  EXPECT_EQ(Article(nonDesigne).NombreDOccurences, 5);
  // Repaired, one item after the other.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  // Repairing lets the check go on to the next item, hence two answers. It still returns false,
  // since faults were found; the pass after it returns true.
  EXPECT_FALSE(P::VerifierProfesseursParDefaut(true, true));
  // Messages pile up over the calls: index 0 comes from the first check, 1 and 2 from this one.
  EXPECT_EQ(reponses_.MessagesAffiches()[2].Texte,
            "Erreur : Le professeur non désigné est extrait");
  EXPECT_EQ(Article(nonDesigne).NombreDOccurences, 30000);
  EXPECT_FALSE(Article(nonDesigne).EstExtrait);
  EXPECT_TRUE(P::VerifierProfesseursParDefaut(true, true));
  // Missing: made again.
  ASSERT_TRUE(P::SupprimerProfesseur(nonDesigne, true));
  reponses_.Repondre(mrOk);
  // A missing teacher that is made again also counts as a fault found, so the result is false
  // although the teacher now exists.
  EXPECT_FALSE(P::VerifierProfesseursParDefaut(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Il manque le professeur non désigné");
  EXPECT_NE(P::NumeroProfesseurNonDesigne(), 0u);
}

// Dupont is given an establishment that does not exist. The check names the field, sets it to 0,
// which means no establishment, and returns false; a second check of the same teacher passes with
// no answer prepared.
TEST_F(Professeurs, ABadReferenceOfTheDefaultTeacherCannotBeRepaired) {
  // A subject that disappears under Dupont and the default teacher.
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(P::ModifierMatiereProfesseur(dupont_, maths));
  ASSERT_TRUE(P::ModifierEtablissementVSProfesseur(dupont_, 0));
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  P::Unite().Tampon()->EtablissementVS = 7;  // no such establishment
  ASSERT_TRUE(Xi::Modifier(P::Unite().Handle()));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(
      P::Unite().AppliquerA(dupont_, [] { return P::VerifierProfesseurCourant(true, true); }));
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroEtablissementVS incorrect pour le professeur Professeur : Nom = 'Dupont'; "
            "Prénom = 'jean';");
  EXPECT_EQ(Article(dupont_).EtablissementVS, 0u);
  EXPECT_TRUE(
      P::Unite().AppliquerA(dupont_, [] { return P::VerifierProfesseurCourant(true, true); }));
}

// ---- Deletion

TEST_F(Professeurs, ADeletedTeacherTakesItsDetailsAHEHoursAndMembershipsWithIt) {
  const std::uint32_t ahe = InsererArticleDe("AHE", 4);
  ASSERT_NE(ahe, 0u);
  ASSERT_TRUE(WinInfosProfesseur::CreerInfosProfesseur(dupont_));
  ASSERT_TRUE(WinRelationProfAHE::CreerRelationProfAHE(dupont_, ahe, 90));
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Sciences"));
  const std::uint32_t sciences = WinPoleDisciplinaire::Unite().NumeroCourant();
  ASSERT_TRUE(WinPoleDisciplinaire::ModifierCoordinateurPoleDisciplinaire(sciences, dupont_));
  ASSERT_TRUE(WinPoleDisciplinaire::ModifierCoordinateurPoleDisciplinaire(1, dupont_));
  ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(dupont_, 2));
  // The usage bits of each.
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  // There is one bit for each use made above: 7 for the details, 13 for the AHE hours, 27 for
  // coordinating a pole and 28 for belonging to one. Asking for every bit must give these four and
  // no other.
  const std::uint32_t bits = (1u << 7) | (1u << 13) | (1u << 27) | (1u << 28);
  EXPECT_EQ(P::UtilisationsProfesseurCourant(0xFFFFFFFFu), bits);
  EXPECT_EQ(P::UtilisationsProfesseurCourant(1u << 13), 1u << 13);

  ASSERT_TRUE(P::SupprimerProfesseurCourant(false));
  EXPECT_FALSE(P::ExisteProfesseur(dupont_));
  EXPECT_EQ(WinInfosProfesseur::NombreDeInfosProfesseurs(), 0u);
  EXPECT_EQ(WinRelationProfAHE::NombreDeRelationsProfAHE(), 0u);
  EXPECT_EQ(WinRelationProfPoleDisciplinaire::NombreDeRelationsProfPole(), 0u);
  // The poles it coordinated go to the default teacher and stay.
  EXPECT_EQ(WinPoleDisciplinaire::CoordinateurPoleDisciplinaire(sciences),
            P::NumeroProfesseurParDefaut());
  EXPECT_EQ(WinPoleDisciplinaire::CoordinateurPoleDisciplinaire(1), P::NumeroProfesseurParDefaut());
  // A new base has four poles and Sciences makes five; the deletion replaces the coordinator and
  // removes no pole.
  EXPECT_EQ(WinPoleDisciplinaire::NombreDePolesDisciplinaires(), 5u);
}

// Each way a teacher is used: how it is made, the usage bit that tells it,
// and what the teacher's deletion leaves.
struct Usage {
  const char* nom;
  int bit;  // -1: none
  // Makes one use of professeur. The second teacher is for the uses that take two, such as an
  // absence and its replacement.
  std::function<void(std::uint32_t professeur, std::uint32_t autre)> utiliser;
  std::function<void(std::uint32_t autre)> apres;
};

// Each use is tried on a fresh base: make it, read the bits, delete Dupont, then look at what is
// left and check the tables. The outcomes differ: some records go with the teacher, while others
// stay and name 0, the default teacher or the other teacher instead.
TEST_F(Professeurs, EachUseOfATeacherIsToldByItsBitAndUndoneByItsDeletion) {
  ASSERT_TRUE(P::CreerProfesseur("Martin", "Lea"));
  const std::uint32_t martin = P::Unite().NumeroCourant();
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Stage"));
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
  // The lambda cours captures this by reference and so sees the number assigned again for each
  // base in the loop.
  std::uint32_t ponderation = 0;  // of each base
  // An ASSERT that fails in a lambda leaves the lambda and not the test; the steps after the call
  // still run.
  const auto cours = [&](std::uint8_t statut, std::uint32_t professeur) {
    ASSERT_TRUE(WinCours::CreerCours(statut, matiere, ponderation));
    // Sound, over the year as its links.
    ASSERT_TRUE(CoursSainCourant());
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        WinCours::Unite().NumeroCourant(), professeur, WinRelationCoursRessource::Professeur,
        TypeDomaineHebdomadaire::Intervalle(1, 52)));
    // A course keeps a resource once its teacher is gone.
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        WinCours::Unite().NumeroCourant(), WinClasse::NumeroClasseParDefaut(),
        WinRelationCoursRessource::Classe, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  };
  // Links of teachers alone are counted, because the link to the default class stays in the table
  // when the teacher goes.
  const auto liens = [] {
    std::uint32_t n = 0;
    WinRelationCoursRessource::Unite().Parcourir(0, [&] {
      n += WinRelationCoursRessource::Unite().Tampon()->GenreRessource ==
           WinRelationCoursRessource::Professeur;
      return false;
    });
    return n;
  };
  const Usage usages[] = {
      {"absence", 2,
       [&](std::uint32_t p, std::uint32_t) {
         ASSERT_TRUE(WinAbsence::CreerAbsence(0, 9, motif, p, 0, matiere));
       },
       [](std::uint32_t) { EXPECT_EQ(WinAbsence::NombreDAbsences(), 0u); }},
      {"remplaçant", 3,
       [&](std::uint32_t p, std::uint32_t autre) {
         ASSERT_TRUE(
             WinAbsence::CreerAbsence(0, 9, motif, autre, static_cast<std::int32_t>(p), matiere));
       },
       [](std::uint32_t) {
         // The absence belongs to the other teacher, so it stays and just loses its replacement,
         // which falls to 0.
         ASSERT_EQ(WinAbsence::NombreDAbsences(), 1u);
         EXPECT_EQ(WinAbsence::RemplacantAbsence(1), 0);
       }},
      {"professeur principal", 4,
       [](std::uint32_t p, std::uint32_t) {
         // Dupont is the first head teacher of one class and the second of another, so a single
         // deletion has to clear both fields.
         ASSERT_TRUE(WinClasse::CreerClasse("6A"));
         ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(p));
         ASSERT_TRUE(WinClasse::CreerClasse("6B"));
         ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(p));
       },
       [](std::uint32_t) {
         WinClasse::ParcourirClasses(0, [] {
           if (WinClasse::EstClasseParDefaut()) return false;
           EXPECT_EQ(WinClasse::Unite().ValeurCourante(&TClasse::ProfPrincipal),
                     P::NumeroProfesseurParDefaut());
           EXPECT_EQ(WinClasse::Unite().ValeurCourante(&TClasse::ProfPrincipal2),
                     P::NumeroProfesseurParDefaut());
           return false;
         });
       }},
      {"infos", 7,
       [](std::uint32_t p, std::uint32_t) {
         ASSERT_TRUE(WinInfosProfesseur::CreerInfosProfesseur(p));
       },
       [](std::uint32_t) { EXPECT_EQ(WinInfosProfesseur::NombreDeInfosProfesseurs(), 0u); }},
      {"cours", 10, [&](std::uint32_t p, std::uint32_t) { cours(WinCours::Enseignement, p); },
       [&](std::uint32_t) { EXPECT_EQ(liens(), 0u); }},
      {"conseil", 11,
       [&](std::uint32_t p, std::uint32_t) {
         // The status of the course decides the bit: the same link gives bit 11 for a council and
         // bit 10 for a teaching course.
         cours(WinCours::ConseilDeClasse, p);
         // A council course is the course of a class council.
         const std::uint32_t c = WinCours::Unite().NumeroCourant();
         ASSERT_TRUE(WinConseilDeClasse::CreerConseil(SessionDeTest{}.Creer(), c));
       },
       [&](std::uint32_t) { EXPECT_EQ(liens(), 0u); }},
      {"disponibilité", 5,
       [](std::uint32_t p, std::uint32_t) {
         WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
         ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
             0, p, WinDisponibilite::GD_IndisponibiliteDure, 0, 1,
             TypeDomaineHebdomadaire::Intervalle(1, 52)));
       },
       [](std::uint32_t) { EXPECT_EQ(WinDisponibilite::NombreDeDisponibilites(), 0u); }},
      {"AHE", 13,
       [](std::uint32_t p, std::uint32_t) {
         ASSERT_TRUE(WinRelationProfAHE::CreerRelationProfAHE(p, InsererArticleDe("AHE", 4), 60));
       },
       [](std::uint32_t) { EXPECT_EQ(WinRelationProfAHE::NombreDeRelationsProfAHE(), 0u); }},
      {"groupe de salles", 25,
       [](std::uint32_t p, std::uint32_t) {
         ASSERT_TRUE(WinSalle::CreerSalle("Labos"));
         ASSERT_TRUE(WinPrioriteRessourceGroupeDeSalles::CreerPriorite(
             WinSalle::Unite().NumeroCourant(), p,
             WinPrioriteRessourceGroupeDeSalles::GenreProfesseur, 1));
       },
       [](std::uint32_t) {
         EXPECT_EQ(WinPrioriteRessourceGroupeDeSalles::NombreDePriorites(), 0u);
       }},
      {"coordinateur", 27,
       [](std::uint32_t p, std::uint32_t) {
         ASSERT_TRUE(WinPoleDisciplinaire::ModifierCoordinateurPoleDisciplinaire(2, p));
       },
       [](std::uint32_t) {
         EXPECT_EQ(WinPoleDisciplinaire::CoordinateurPoleDisciplinaire(2),
                   P::NumeroProfesseurParDefaut());
       }},
      {"pôle", 28,
       [](std::uint32_t p, std::uint32_t) {
         ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(p, 2));
       },
       [](std::uint32_t) {
         EXPECT_EQ(WinRelationProfPoleDisciplinaire::NombreDeRelationsProfPole(), 0u);
       }},
      {"modification datée", -1,
       [&](std::uint32_t p, std::uint32_t) {
         cours(WinCours::Enseignement, martin);
         // This use has no bit. The record is memorised with both teachers; after Dupont's
         // deletion it stays and names the remaining one.
         WinDerniereModifAbsenceCours::MemoriserModificationAbsence(
             martin, static_cast<std::int32_t>(p), 1.0, 2.0);
       },
       [](std::uint32_t autre) {
         ASSERT_EQ(WinDerniereModifAbsenceCours::NombreDeDernieresModifsAbsenceCours(), 1u);
         EXPECT_EQ(WinDerniereModifAbsenceCours::ProfesseurDerniereModifAbsenceCours(1), autre);
       }},
  };
  for (const Usage& u : usages) {
    SCOPED_TRACE(u.nom);
    bases_.Nouvelle();
    ponderation = ArticleDe("PONDERATION", 6);
    ASSERT_TRUE(P::CreerProfesseur("Dupont", "Jean"));
    const std::uint32_t dupont = P::Unite().NumeroCourant();
    ASSERT_TRUE(P::CreerProfesseur("Martin", "Lea"));
    // martin, motif and matiere were read in the first base and are used in the later ones, which
    // holds only if a new base gives the same numbers; here this is verified for martin.
    ASSERT_EQ(P::Unite().NumeroCourant(), martin);
    u.utiliser(dupont, martin);
    // The bit asked alone, and within every bit: no other use.
    ASSERT_TRUE(P::AllerAuProfesseur(dupont));
    // Shifting by -1 is undefined in C++, so a use without a bit becomes the mask 0; the next
    // three lines then expect 0 whatever is asked.
    const std::uint32_t bit = u.bit < 0 ? 0u : 1u << u.bit;
    EXPECT_EQ(P::UtilisationsProfesseurCourant(bit), bit);
    EXPECT_EQ(P::UtilisationsProfesseurCourant(0xFFFFFFFFu), bit);
    EXPECT_EQ(P::UtilisationsProfesseurCourant(~bit), 0u);
    ASSERT_TRUE(P::AllerAuProfesseur(martin));
    // The other teacher may have bits too: as the absent one in the second entry it has bit 2, but
    // bit 3, the one asked here, belongs to the replacement.
    EXPECT_EQ(P::UtilisationsProfesseurCourant(bit), 0u);
    ASSERT_TRUE(P::SupprimerProfesseur(dupont, false));
    u.apres(martin);
    // Every table holds only sound records.
    for (TUniteTable* table : UniteTable::Unites()) {
      // Tables marked Brute and those without a handle are skipped; the others are checked without
      // repair, so a record they find wrong after the deletion makes the test fail here.
      if (!table->Brute() && table->Handle()) {
        EXPECT_TRUE(table->VerifierTable(false, true)) << table->Nom();
      }
    }
  }
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  // The default teacher and the undesignated one.
  ASSERT_TRUE(P::AllerAuProfesseurParDefaut());
  EXPECT_EQ(P::UtilisationsProfesseurCourant(3u), 1u);
  ASSERT_TRUE(P::AllerAuProfesseurNonDesigne());
  EXPECT_EQ(P::UtilisationsProfesseurCourant(3u), 2u);
}

// The steps of a teacher's deletion come in the order of the tables that
// refer to teachers; a table not built yet has no step.
TEST_F(Professeurs, TheDeletionTakesTheTablesInTheirOrder) {
  // The list also holds tables that may have no step yet. An entry with a field after the dot
  // stands for that one field, so two steps on the same table can be ordered between themselves.
  const std::vector<std::string> ordre = {
      "ABSENCE.NumeroProfesseur",
      "ABSENCE.NumeroRemplacant",
      "CLASSE.NumeroProfPrincipal2",
      "CLASSE.NumeroProfPrincipal",
      "DISPONIBILITE",
      "INDISPONIBILITEPARTICIPANTCONSEIL",
      "INFOSPROFESSEUR",
      "PRECISION",
      "RELATIONALIGNEMENTMATIERE",
      "RELATIONCOURSRESSOURCE",
      "RELATIONFAMILLE",
      "RELATIONPROFAHE",
      "RELATIONPROFNIVEAU",
      "RELATIONPROFMATIERE",
      "RELATIONPROFSINCOMPATIBLES.NumeroProf1",
      "RELATIONPROFSINCOMPATIBLES.NumeroProf2",
      "RELATIONREMPLACANTMATIERE",
      "RELATIONSERVICEREPARTCOURS",
      "SERVICEPREVISIONNEL",
      "SERVICEREPARTITION.NumeroProfesseur",
      "SERVICEREPARTITION.NumeroProfInitial",
      "DISPONIBILITERENCONTRE",
      "RENCONTRE",
      "RELATIONSESSIONRENCONTREPROFSALLE",
      "VIOLATION",
      "COURRIERENVOYE",
      "SMS",
      "PRIORITERESSOURCEGROUPEDESALLES",
      "RELATIONPROFESSEURPROFESSEURGEP",
      "RELATIONPROFPOLE",
      "POLEDISCIPLINAIRE",
      "DERNIEREMODIFABSENCECOURS",
  };
  // The rank of a step: the first of the order that names it (its table, or
  // its table and field).
  const auto rang = [&](std::string etape) {
    // etape is a copy, so it can be changed. The cast to unsigned char is needed because toupper
    // is undefined for a negative char.
    for (char& c : etape) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      std::string o = ordre[i];
      for (char& c : o) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // The dot after the table name keeps DISPONIBILITE from matching DISPONIBILITERENCONTRE,
      // while a step on a field of DISPONIBILITE still matches. No match gives -1, which the loop
      // below refuses.
      if (etape == o || etape.rfind(o + ".", 0) == 0) return static_cast<int>(i);
    }
    return -1;
  };
  int precedent = -1;
  std::size_t nommees = 0;
  for (const TEtapeCascade& e : P::Unite().Description().Cascade) {
    if (e.Effet.empty()) continue;  // the disciplines' post hours, last
    SCOPED_TRACE(e.Effet);
    const int r = rang(e.Effet);
    ASSERT_GE(r, 0);
    // Ranks must rise strictly but may leave gaps: 0, 1, 4 passes, while 4, 2 or the same rank
    // twice fails.
    EXPECT_GT(r, precedent);
    precedent = r;
    ++nommees;
  }
  // This sets a floor on the number of named steps; without it a nearly empty cascade would pass
  // the order check.
  EXPECT_GE(nommees, 17u);
  ASSERT_FALSE(P::Unite().Description().Cascade.empty());
  EXPECT_TRUE(P::Unite().Description().Cascade.back().Effet.empty());
}

// ---- Merge

class FusionDesProfesseurs : public Professeurs {
 protected:
  // Base 0, the target, has Dupont jean from the parent fixture. Base 1, the source, gets the same
  // teacher in other letter case with a text of its own, a new one, Leroy, and Roux, tied to an
  // establishment. The target is made current again at the end, as the tests start from it.
  void SetUp() override {
    Professeurs::SetUp();
    bases_.Nouvelle(1);
    ASSERT_TRUE(P::CreerProfesseur("DUPONT", "Jean"));
    ASSERT_TRUE(P::ModifierInfosProfesseurCourant("source"));
    ASSERT_TRUE(P::CreerProfesseur("Leroy", "Eva"));
    leroy_ = P::Unite().NumeroCourant();
    ASSERT_TRUE(P::ModifierMaxHeuresParJourProfesseurCourant(6));
    // A teacher naming an establishment the target cannot have a copy of.
    ASSERT_TRUE(P::CreerProfesseur("Roux", ""));
    // (A name: a blank one is refused.)
    ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS("Lycée Hugo"));
    const std::uint32_t etablissement = WinEtablissementVS::Unite().NumeroCourant();
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Roux", ""));
    ASSERT_TRUE(P::ModifierEtablissementVSProfesseurCourant(etablissement));
    // The establishments take no part in this merge: none gets a copy.
    for (std::int32_t b : {0, 1}) NetBase::Base(b)->TableParNom("ETABLISSEMENTVS")->ModesDeFusion = {};
    NetBase::BaseCourante = 0;
  }
  void TearDown() override {
    // A test can stop with another base current, so base 0 is set back before the translations are
    // freed and the parent's check runs.
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    Professeurs::TearDown();
  }
  std::uint32_t leroy_ = 0;
};

TEST_F(FusionDesProfesseurs, EachTeacherIsMergedOnceEvenWithAPhaseZero) {
  // Whichever phases the table declares, a phase 0 copies nothing.
  NetBase::Courante()->TableParNom("PROFESSEUR")->ModesDeFusion.Inclure(0);
  // Four teachers must remain although phase 0 was declared too: a second copy of Leroy would make
  // five.
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // The default teacher, the undesignated teacher and Dupont are found again;
  // Leroy comes, extracted; Roux is left out.
  ASSERT_EQ(P::NombreDeProfesseurs(), 4u);
  // The source's Dupont carries a text, so an empty one here shows that a teacher found again
  // keeps the target's record.
  EXPECT_EQ(Article(dupont_).Infos.str(), "");
  EXPECT_FALSE(Article(dupont_).EstExtrait);
  ASSERT_TRUE(P::AllerAuProfesseurDeNom("Leroy", "Eva"));
  const TProfesseur leroy = *P::Unite().Tampon();
  const std::uint32_t copie = P::Unite().NumeroCourant();
  EXPECT_TRUE(leroy.EstExtrait);
  EXPECT_EQ(leroy.MaxHeuresParJour, 6);
  std::uint32_t r = leroy_;
  // The reference is rewritten in place: it goes in as Leroy's number in the source and comes out
  // as the number in the target.
  ASSERT_TRUE(WinTranslation::TraduireReference(r, P::Unite().Handle()));
  EXPECT_EQ(r, copie);
  EXPECT_FALSE(P::AllerAuProfesseurDeNom("Roux", ""));
}

// ConvertirMaxHeures changes its first three arguments in place, from the grid of the base given
// fourth to that of the one given last. Both bases are new here, with the same grid, so a value
// passes unchanged unless it exceeds the day: 5 places too many come out as the target's full day.
TEST(ConversionDesMaxima, AGridOfAnotherStepConvertsTheMaximaAndCapsThem) {
  BasesDeTest bases(false);
  bases.Nouvelle(0);
  bases.Nouvelle(1);
  TypeInfosBase& cible = WinPreference::InfosBase(1);
  const TypeInfosBase& source = WinPreference::InfosBase(0);
  std::int32_t jour = 4, matin = 0, apresMidi = 3;
  P::ConvertirMaxHeures(jour, matin, apresMidi, 0, 1);
  // The same grid: unchanged.
  EXPECT_EQ(jour, 4);
  EXPECT_EQ(matin, 0);
  EXPECT_EQ(apresMidi, 3);
  // A day above the target's is capped at it.
  jour = source.PlacesParJour + 5;
  matin = 0;
  apresMidi = 0;
  P::ConvertirMaxHeures(jour, matin, apresMidi, 0, 1);
  EXPECT_EQ(jour, cible.PlacesParJour);
}

}  // namespace
}  // namespace zem::tests
