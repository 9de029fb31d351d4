// Reference tables of the courses, the teachers, their absences and the
// councils: course labels, statuses, absence reasons, council presidents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "TablesDeReference.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinCivilite.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Textes = std::vector<std::string>;

// Fixture of the tests below: each starts on a freshly created base, which already holds the
// default labels, statuses and absence reasons. Tests that need a referent table build a second
// BasesDeTest of their own.
class TablesDesCours : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  // Runs after each test, so an edit that leaves an entry in the command list fails the test that
  // made it.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Declared before the bases, hence destroyed after them.
  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

// ---- Course labels

TEST_F(TablesDesCours, ANewBaseHoldsTheThreeDefaultLabels) {
  EXPECT_EQ(LibellesDe(WinLibelleCours::Unite()),
            (Textes{"Enseignement général", "Travaux dirigés", "Travaux pratiques"}));
  for (std::uint32_t n = 1; n <= 3; ++n) EXPECT_EQ(WinLibelleCours::IdentLibelleCours(n), n);
  // The answer is 0 although the three default labels exist, so it cannot serve as the number of a
  // row.
  EXPECT_EQ(WinLibelleCours::NumeroLibelleCoursParDefaut(), 0u);
  // Creating the defaults again must add nothing: the count stays at 3.
  WinLibelleCours::CreerLibellesCoursParDefaut();
  EXPECT_EQ(WinLibelleCours::NombreLibellesCours(), 3u);
}

TEST_F(TablesDesCours, LabelsAreUniqueCutAndTheDefaultOnesKept) {
  // Refused as a duplicate of "Travaux dirigés": the comparison ignores case, accented letters
  // included.
  EXPECT_FALSE(WinLibelleCours::CreerLibelleCours("TRAVAUX DIRIGÉS"));
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("Accompagnement personnalisé"));
  // A label is cut to 20 characters without the creation failing: "Accompagnement" (14), a space,
  // then "perso" (5).
  EXPECT_EQ(WinLibelleCours::LibelleLibelleCoursCourant(), "Accompagnement perso");
  // The label just created is the current one and is no default, so it may be renamed, though not
  // to the name of another row.
  EXPECT_TRUE(WinLibelleCours::ModifierLibelleLibelleCoursCourant("Soutien"));
  EXPECT_FALSE(WinLibelleCours::ModifierLibelleLibelleCoursCourant("travaux pratiques"));
  ASSERT_TRUE(WinLibelleCours::AllerAuLibelleCours("travaux pratiques"));
  EXPECT_TRUE(WinLibelleCours::EstLibelleCoursParDefautCourant());
  EXPECT_FALSE(WinLibelleCours::ModifierLibelleLibelleCoursCourant("TP"));
  EXPECT_FALSE(WinLibelleCours::SupprimerLibelleCoursCourant(false));
  // The results fit a mask of the obstacles to look for: 2 leaves out bit 1, the one a default
  // label raises, and gives 0, while 3 includes it and gives 1.
  EXPECT_EQ(WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(2), 0u);
  EXPECT_EQ(WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(3), 1u);
  EXPECT_EQ(WinLibelleCours::ObstaclesSuppression(), 1u);
  // With true the deletion goes through in spite of the obstacle that stopped it with false. Three
  // defaults plus "Soutien" less this one leaves 3.
  EXPECT_TRUE(WinLibelleCours::SupprimerLibelleCoursCourant(true));
  EXPECT_EQ(WinLibelleCours::NombreLibellesCours(), 3u);
}

TEST_F(TablesDesCours, ALabelIsADefaultOneWhileItIsTheTranslationInUse) {
  const std::string langue = dossier_.fichier("langue.txt");
  {
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(langue, TModeFlux::Creation));
    // One entry of a language file: the key, a tab, the text, a newline.
    const std::string ligne = "WinLibelleCoursTDiriges\tTutorial\n";
    f.Ecrire(ligne.data(), ligne.size());
    // Closed before ChargerLangue opens the same path, so that the line is on disk by then.
    f.Fermer();
  }
  // Created while French is in use, thus as an ordinary label. It becomes a default one only
  // through the load that follows, because its text then equals the translation of a default
  // label.
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("Tutorial"));
  ASSERT_EQ(Traduction::ChargerLangue(langue).Textes, 1);
  EXPECT_TRUE(WinLibelleCours::EstLibelleCoursParDefautCourant());
  // Loading a language does not rewrite the stored labels: the row is still found under its French
  // text, but it no longer counts as a default and can be renamed.
  ASSERT_TRUE(WinLibelleCours::AllerAuLibelleCours("Travaux dirigés"));
  EXPECT_FALSE(WinLibelleCours::EstLibelleCoursParDefautCourant());
  EXPECT_TRUE(WinLibelleCours::ModifierLibelleLibelleCoursCourant("TD"));
  // The translation in use is reached through static calls and not held by the fixture, so it is
  // put back for the tests that run after this one.
  Traduction::RevenirAuFrancais();
}

TEST_F(TablesDesCours, TheRankOfATextAmongTheLabels) {
  struct Cas {
    const char* texte;
    std::uint32_t rang;
  };
  // An exact match gives its own rank whatever its case, and another text gives the place where it
  // would sort: "Travaux" comes before "Travaux dirigés", hence 2. The rank never passes the
  // number of labels, so "zzz" gives 3 and not 4.
  const Cas cas[] = {
      {"a", 1}, {"enseignement général", 1}, {"Travaux", 2}, {"TRAVAUX PRATIQUES", 3}, {"zzz", 3}};
  for (const Cas& c : cas) EXPECT_EQ(WinLibelleCours::RangLibelleCours(c.texte), c.rang) << c.texte;
  // A number without a row gives a text instead of a failure, here after the four blanks asked
  // for.
  EXPECT_EQ(WinLibelleCours::DecrireLibelleCours(12, {0, 3}, "", 4, false, false),
            "    LibelleCours N°12 inconnu");
}

TEST_F(TablesDesCours, ALabelThatCoursesCarryHasAnObstacle) {
  // Stands in for the table of the courses. It is built before the local bases, so it is destroyed
  // after them.
  ReferentDeTest cours("LIBELLECOURS", WinLibelleCours::BitCours);
  BasesDeTest bases(false);
  bases.Nouvelle();
  cours.Declarer();
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("Soutien"));
  // Kept because the course refers to the label by number, and the label is made current again by
  // that number.
  const std::uint32_t soutien = WinLibelleCours::Unite().NumeroCourant();
  EXPECT_FALSE(WinLibelleCours::LibelleCoursCourantNonSupprimable());
  ASSERT_NE(cours.Creer(soutien), 0u);
  ASSERT_TRUE(WinLibelleCours::AllerAuLibelleCours(soutien));
  // Mask 2 is enough to see the courses. The label is no default, so bit 1 plays no part here.
  EXPECT_EQ(WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(2), 2u);
  EXPECT_TRUE(WinLibelleCours::LibelleCoursCourantNonSupprimable());
}

// Old labels that differ only by case stand for the first one and are told;
// the reading goes on.
TEST_F(TablesDesCours, OldFormatLabelsRepeatedWhateverTheirCaseStandForTheFirst) {
  // Three records of 21 bytes, starting at 0, 21 and 42. The zero fill ends the short texts.
  std::vector<std::uint8_t> f(3 * 21, 0);
  EcrireTexte(f, 0, "Cours");
  EcrireTexte(f, 21, "COURS");
  EcrireTexte(f, 42, "TP");
  LireAncienFormat(WinLibelleCours::Unite(), V(9, 0, 0, 0), f, 3);
  EXPECT_EQ(LibellesDe(WinLibelleCours::Unite()), (Textes{"Cours", "TP"}));
  // Expected number for each rank in the file. "COURS" takes no row of its own and leads to 1, so
  // "TP", third in the file, becomes number 2. References read later depend on this mapping.
  const std::uint32_t attendus[] = {1, 1, 2};
  for (std::uint32_t rang = 1; rang <= 3; ++rang) {
    // TraduireReference replaces its argument in place, so it works on a copy and the loop counter
    // stays intact.
    std::uint32_t r = rang;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinLibelleCours::Unite().Handle()));
    EXPECT_EQ(r, attendus[rang - 1]) << rang;
  }
  // The loss report holds the text of the record that was dropped, not the one that was kept.
  EXPECT_EQ(NetBase::Courante()->PertesLecture()[0].Doublons, Textes{"COURS"});
}

// ---- Statuses

TEST_F(TablesDesCours, ANewBaseHoldsTheTwoDefaultStatuses) {
  EXPECT_EQ(LibellesDe(WinStatut::Unite()), (Textes{"Titulaire", "Non titulaire"}));
  EXPECT_EQ(WinStatut::NumeroStatutDefinitifParDefaut(), 1u);
  EXPECT_EQ(WinStatut::NumeroStatutProvisoireParDefaut(), 2u);
  EXPECT_EQ(WinStatut::NumeroStatutParDefaut(), 1u);
  // Number 0 passes as definitive and as provisional alike, whereas a real status is one or the
  // other.
  EXPECT_TRUE(WinStatut::EstStatutDefinitif(0));
  EXPECT_TRUE(WinStatut::EstStatutProvisoire(0));
  EXPECT_FALSE(WinStatut::EstStatutProvisoire(1));
  EXPECT_TRUE(WinStatut::EstStatutProvisoire(2));
  WinStatut::CreerStatutsParDefaut();
  EXPECT_EQ(WinStatut::NombreDeStatuts(), 2u);
  ASSERT_TRUE(WinStatut::AllerAuStatut(2));
  // A default status counts as used even with no teacher, which blocks the changes below and the
  // unforced deletion.
  EXPECT_TRUE(WinStatut::EstStatutUtilise());
  EXPECT_FALSE(WinStatut::ModifierLibelleStatutCourant("Contractuel"));
  EXPECT_FALSE(WinStatut::ModifierStatutStatutCourant(WinStatut::StatutDefinitif));
  EXPECT_FALSE(WinStatut::SupprimerStatutCourant(false));
  EXPECT_TRUE(WinStatut::SupprimerStatutCourant(true));
  // Once the provisional default is deleted its number is 0; the remaining status does not take
  // its place.
  EXPECT_EQ(WinStatut::NumeroStatutProvisoireParDefaut(), 0u);
}

TEST_F(TablesDesCours, AnImportedStatusIsAnOrdinaryOne) {
  // The last argument is the default flag, shown as "Faux" below. With false the status can be
  // renamed, change kind and be deleted without forcing.
  ASSERT_TRUE(WinStatut::CreerStatut("Contractuel", WinStatut::StatutDefinitif, false));
  EXPECT_FALSE(WinStatut::CreerStatut("CONTRACTUEL", WinStatut::StatutDefinitif, false));
  EXPECT_FALSE(WinStatut::EstStatutUtilise());
  EXPECT_TRUE(WinStatut::ModifierLibelleStatutCourant("Vacataire"));
  EXPECT_TRUE(WinStatut::ModifierStatutStatutCourant(WinStatut::StatutProvisoire));
  EXPECT_EQ(WinStatut::TexteStatutStatutCourant(), "Non titulaire");
  EXPECT_EQ(WinStatut::TexteDefautStatutCourant(), "Faux");
  // With no field listed, only the table name and the given text appear. The 2 adds no leading
  // blanks here.
  EXPECT_EQ(WinStatut::DecrireStatutCourant({}, "ici", 2, false, false), "Statut ici");
  EXPECT_EQ(WinStatut::DecrireStatutCourant({3, 4, 5}, "", 0, false, false),
            "Statut : Libelle = 'Vacataire'; Statut = 'Non titulaire'; Defaut = 'Faux';");
  EXPECT_TRUE(WinStatut::SupprimerStatutCourant(false));
}

TEST_F(TablesDesCours, AStatusTeachersHaveIsUsed) {
  ReferentDeTest professeurs("STATUT", WinStatut::BitProfesseurs);
  BasesDeTest bases(false);
  bases.Nouvelle();
  professeurs.Declarer();
  ASSERT_TRUE(WinStatut::CreerStatut("Stagiaire", WinStatut::StatutProvisoire, false));
  const std::uint32_t stagiaire = WinStatut::Unite().NumeroCourant();
  ASSERT_NE(professeurs.Creer(stagiaire), 0u);
  ASSERT_TRUE(WinStatut::AllerAuStatut(stagiaire));
  EXPECT_TRUE(WinStatut::EstStatutUtilise());
  // Mask 3 would also show bit 1. The result is 2 alone, since the status was created without the
  // default flag and is used only through the teacher.
  EXPECT_EQ(WinStatut::UtilisationsStatutCourant(3), 2u);
}

// ---- Absence reasons

TEST_F(TablesDesCours, ANewBaseHoldsTheTenDefaultReasons) {
  const std::uint32_t couleurs[] = {0x0000FFFF, 0x000000FF, 0x00FF8080, 0x00FF0000, 0x0040FF00,
                                    0x00FF80FF, 0x00FFFF00, 0x00808040, 0x000080FF, 0x00008080};
  ASSERT_EQ(WinMotifAbsence::NombreDeMotifsAbsence(), 10u);
  for (std::uint32_t n = 1; n <= 10; ++n) {
    EXPECT_EQ(WinMotifAbsence::CouleurMotifAbsence(n), couleurs[n - 1]) << n;
    // The kind follows the rank: reasons 1 to 5 are personal, 6 to 10 administrative.
    EXPECT_EQ(WinMotifAbsence::LibelleStatutMotifAbsence(n),
              n <= 5 ? "Personnel" : "Administratif");
    EXPECT_EQ(WinMotifAbsence::IdentMotifAbsence(n), n);
    EXPECT_EQ(WinMotifAbsence::LibelleMotifAbsence(n),
              WinMotifAbsence::NomParDefaut(static_cast<int>(n)));
  }
  // 11 is one past the last row and gives a placeholder text.
  EXPECT_EQ(WinMotifAbsence::LibelleStatutMotifAbsence(11), "??");
  // The colour is written in hexadecimal, padded with blanks to eight places: 0x000000FF gives six
  // blanks and "FF".
  EXPECT_EQ(WinMotifAbsence::DecrireMotifAbsence(2, {3, 4, 5}, "", 0, false, false),
            "MotifAbsence : CouleurMotif =       FF; StatutMotif = Personnel; Libelle = '" +
                WinMotifAbsence::NomParDefaut(2) + "';");
}

TEST_F(TablesDesCours, ADefaultReasonKeepsItsNameButChangesItsColourAndKind) {
  int exports = 0;
  // Counts only the signals of kind 1. The lambda holds a reference to the local counter, so the
  // hook must be cleared before the test returns.
  UniteTable::Services.SignalerModificationExport = [&](int genre) { exports += genre == 1; };
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsence(1));
  EXPECT_TRUE(WinMotifAbsence::EstMotifAbsenceParDefaut());
  EXPECT_FALSE(WinMotifAbsence::ModifierLibelleMotifAbsenceCourant("Autre"));
  EXPECT_TRUE(WinMotifAbsence::ModifierCouleurMotifAbsenceCourant(0x123456));
  EXPECT_TRUE(WinMotifAbsence::ModifierStatutMotifAbsenceCourant(WinMotifAbsence::Administratif));
  // The refused rename and the two accepted changes together give a single signal of kind 1.
  EXPECT_EQ(exports, 1);
  EXPECT_EQ(WinTraitement::Commandes().size(), 0u);
  UniteTable::Services.SignalerModificationExport = nullptr;
  // Another case is no default name, and cannot be created beside it.
  const std::string maladie = WinMotifAbsence::NomParDefaut(1);
  std::string majuscules = maladie;
  // The cast to unsigned char is required: toupper is undefined for negative values, which the
  // bytes of accented letters can have.
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_FALSE(WinMotifAbsence::CreerMotifAbsence(0, 0, majuscules));
  ASSERT_TRUE(WinMotifAbsence::CreerMotifAbsence(0, 0, "Grève"));
  EXPECT_FALSE(WinMotifAbsence::EstMotifAbsenceParDefaut());
  EXPECT_TRUE(WinMotifAbsence::ModifierLibelleMotifAbsenceCourant("Grève des transports"));
}

TEST_F(TablesDesCours, OldFormatReasonsUnderlineTheirLeadingBlanksAndRepeatsStandForTheFirst) {
  // Records of 32 bytes: the colour in the first four, the kind at offset 4, the text from offset
  // 5. The offsets 32 + 5 and 64 + 5 below follow from this.
  std::vector<std::uint8_t> f(3 * 32, 0);
  OctetsFichier::Ecrire32(&f[0], 0x00ABCDEF);
  f[4] = 1;
  // Two leading blanks, a space and a tab, become two underscores: "__Stage".
  EcrireTexte(f, 5, " \tStage");
  EcrireTexte(f, 32 + 5, "__stage");  // the same once underlined, but for the case
  EcrireTexte(f, 64 + 5, "Grève");
  LireAncienFormat(WinMotifAbsence::Unite(), V(9, 0, 0, 0), f, 3);
  EXPECT_EQ(LibellesDe(WinMotifAbsence::Unite()), (Textes{"__Stage", "Grève"}));
  EXPECT_EQ(WinMotifAbsence::CouleurMotifAbsence(1), 0x00ABCDEFu);
  EXPECT_EQ(WinMotifAbsence::LibelleStatutMotifAbsence(1), "Personnel");
  const std::uint32_t attendus[] = {1, 1, 2};
  for (std::uint32_t rang = 1; rang <= 3; ++rang) {
    std::uint32_t r = rang;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinMotifAbsence::Unite().Handle()));
    EXPECT_EQ(r, attendus[rang - 1]) << rang;
  }
  EXPECT_EQ(NetBase::Courante()->PertesLecture()[0].Doublons, Textes{"__stage"});
}

TEST_F(TablesDesCours, AMergedReasonIsTheOneOfItsNameWhateverItsCase) {
  // Base 1 is the source of the merge. It is filled first, because Nouvelle also makes the new
  // base the current one, and the closing checks must look at base 0.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsence(3));
  ASSERT_TRUE(WinMotifAbsence::ModifierCouleurMotifAbsenceCourant(7));
  ASSERT_TRUE(WinMotifAbsence::CreerMotifAbsence(1, 1, "GRÈVE"));
  bases_.Nouvelle(0);
  ASSERT_TRUE(WinMotifAbsence::CreerMotifAbsence(2, 0, "grève"));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // Ten defaults plus one strike reason: "GRÈVE" joined the "grève" already there instead of
  // becoming a twelfth row.
  EXPECT_EQ(WinMotifAbsence::NombreDeMotifsAbsence(), 11u);
  // On a match the receiving base keeps its own values: reason 3 does not take the colour 7, and
  // reason 11 keeps 2 rather than 1.
  EXPECT_EQ(WinMotifAbsence::CouleurMotifAbsence(3), 0x00FF8080u);
  EXPECT_EQ(WinMotifAbsence::CouleurMotifAbsence(11), 2u);
}

// ---- Council presidents

TEST_F(TablesDesCours, APresidentHasTheDefaultCivilityAndAUniqueName) {
  EXPECT_EQ(WinPresidentConseil::NombreDePresidentsConseil(), 0u);
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
  EXPECT_EQ(WinPresidentConseil::CivilitePresidentConseilCourant(),
            WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_FALSE(WinPresidentConseil::CreerPresidentConseil("DURAND"));
  EXPECT_TRUE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(3));
  EXPECT_EQ(WinPresidentConseil::LibelleCivilitePresidentConseilCourant(), "Mlle");
  // An unknown civility is refused, but 0 is accepted and stands for none.
  EXPECT_FALSE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(99));
  EXPECT_TRUE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(0));
  EXPECT_EQ(WinPresidentConseil::DecrirePresidentConseilCourant({0, 3, 4}, "", 0, false, false),
            "PresidentConseil : N°1; Civilite = 0; Nom = 'Durand';");
}

TEST_F(TablesDesCours, APresidentWithoutCivilityIsGivenTheDefaultOne) {
  // Answers the message that the check displays and records it for the assertions.
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
  ASSERT_TRUE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(0));
  // The check returns false because it found an error, even though it also repairs it. The second
  // call below proves the repair by returning true without changes to make.
  EXPECT_FALSE(WinPresidentConseil::VerifierTablePresidentConseil(true, true));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "NumeroCivilite incorrect pour le presidentConseil PresidentConseil : N°1;");
  EXPECT_EQ(WinPresidentConseil::CivilitePresidentConseil(1),
            WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_TRUE(WinPresidentConseil::VerifierTablePresidentConseil(true, true));
}

TEST_F(TablesDesCours, ThePresidentsRecordBeforeAndFrom11_0_5) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    std::string nom;  // as read
  };
  const std::string long_ = "Monsieur le Principal Adjoint du Collège";
  // Eight bytes come before the name. The older record of 28 bytes leaves 20, for 19 characters
  // and the final zero; the one of 40 leaves 32, for a name of 30. Both cuts fall before the
  // accented letter, so bytes and characters agree. The 30th character is a space, which the
  // reading must keep.
  const Cas cas[] = {{V(11, 0, 4, 9), 28, long_.substr(0, 19)},
                     {V(11, 0, 5, 0), 40, long_.substr(0, 30)}};
  for (const Cas& c : cas) {
    std::vector<std::uint8_t> f(c.taille, 0);
    OctetsFichier::Ecrire32(&f[0], 8);
    // The file holds the identifier of the civility, not its number; Lire turns it back into
    // number 4.
    OctetsFichier::Ecrire32(&f[4], WinCivilite::IdentCivilite(4));
    EcrireTexte(f, 8, c.nom);
    const TDisposition& d = WinPresidentConseil::Unite().DispositionDe(c.version);
    EXPECT_EQ(d.Taille, c.taille);
    TPresidentConseil p{};
    ASSERT_TRUE(WinPresidentConseil::Unite().Lire(d, f.data(), &p, 0, 0));
    EXPECT_EQ(p.Nom.str(), c.nom);
    EXPECT_EQ(p.Civilite, 4u);
    // A civility no longer there: the record is refused.
    OctetsFichier::Ecrire32(&f[4], 99);
    EXPECT_FALSE(WinPresidentConseil::Unite().Lire(d, f.data(), &p, 0, 0));
  }
}

TEST_F(TablesDesCours, UsesOfAPresidentAndTheMergeOfOneWithoutCivility) {
  ReferentDeTest indisponibilites("PRESIDENTCONSEIL", WinPresidentConseil::BitIndisponibilites);
  BasesDeTest bases(false);
  bases.Nouvelle(1);
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Sans"));
  // Creation gives the default civility, so it has to be removed by hand to obtain the row that
  // the merge will leave out.
  ASSERT_TRUE(WinPresidentConseil::ModifierCivilitePresidentConseilCourant(0));
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Avec"));
  bases.Nouvelle(0);
  // Declared once base 0 is current, as the reference is created in that base after the merge.
  indisponibilites.Declarer();
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // "Sans" is dropped for want of a civility, and "Avec", second in base 1, becomes number 1 in
  // base 0.
  EXPECT_EQ(LibellesDe(WinPresidentConseil::Unite()), Textes{"Avec"});
  ASSERT_NE(indisponibilites.Creer(1), 0u);
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseil(1));
  // The unavailability does not make the president used in this sense, yet the detailed query with
  // mask 7 does report it, as 4.
  EXPECT_FALSE(WinPresidentConseil::EstPresidentConseilUtilise());
  EXPECT_EQ(WinPresidentConseil::UtilisationsPresidentConseilCourant(7), 4u);
}

TEST_F(TablesDesCours, ThePresidentsOfAnOldFileWaitForTheParticipantsReader) {
  // Only EReadZemError will do: a normal return or an exception of an unrelated type fails the
  // test.
  EXPECT_THROW(
      LireAncienFormat(WinPresidentConseil::Unite(), V(9, 0, 0, 0), std::vector<std::uint8_t>{}, 1),
      EReadZemError);
}

}  // namespace
}  // namespace zem::tests
