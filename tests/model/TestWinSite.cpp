// The sites and the journeys between them: the default site, the journeys of
// a new site, the deletion of a site, the durations of a merge, the layouts of
// old-format files (a name or a pair given twice reads as the first), the
// checks, the hour sequences, the list of site pairs and the sites of a
// resource in a course.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "SallesDeTest.h"
#include "framework/Times.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace ST = WinSite;
namespace T = WinTrajetSite;

// Gives the tests a fresh base holding just the default site. At the end it checks that no command
// is left in WinTraitement, so a test that leaves one behind fails even when its own assertions
// pass.
class Sites : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  // Counts on CreerSite leaving the new site as the current one: the returned number is read from
  // there, and tests that call CreerTrajetsDuSiteCourant straight afterwards need that same
  // position. The check is not fatal, so after a refused creation the number is that of whichever
  // site is current.
  std::uint32_t NouveauSite(const std::string& nom, std::uint32_t couleur = 0xFF) {
    EXPECT_TRUE(ST::CreerSite(nom, couleur)) << nom;
    return ST::Unite().NumeroCourant();
  }
  // A pair without a journey gives 0xFFFFFFFF, which keeps it apart from a journey of 0 minutes;
  // expecting 0 therefore also proves that the journey exists. A successful search changes the
  // current journey, so a test must find its own journey again after calling this.
  std::uint32_t Duree(std::uint32_t a, std::uint32_t b) {
    return T::AllerAuTrajetSite(a, b) ? T::DureeTrajetTrajetSiteCourant() : 0xFFFFFFFF;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(Sites, ANewBaseHoldsTheDefaultSiteAloneWhichKeepsItsName) {
  EXPECT_EQ(ST::NombreDeSites(), 1u);
  EXPECT_EQ(T::NombreDeTrajetsSites(), 0u);
  const std::uint32_t defaut = ST::NumeroSiteParDefaut();
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(ST::NomSite(defaut), ST::NomSiteParDefaut());
  EXPECT_EQ(ST::CouleurSite(defaut), 0xC0C0C0u);
  // The default site refuses deletion and renaming, but its colour may change.
  EXPECT_FALSE(ST::SupprimerSite(defaut, false));
  EXPECT_FALSE(ST::ModifierNomSite(defaut, "Ailleurs"));
  EXPECT_TRUE(ST::ModifierCouleurSite(defaut, 0x123456));
  // A name is used once, whatever its case; the default site is the one of
  // exactly its name.
  EXPECT_FALSE(ST::CreerSite(ST::NomSiteParDefaut(), 0));
  const std::uint32_t annexe = NouveauSite("Annexe");
  EXPECT_FALSE(ST::CreerSite("ANNEXE", 0));
  EXPECT_FALSE(ST::ModifierNomSite(annexe, ST::NomSiteParDefaut()));
  EXPECT_TRUE(ST::ModifierNomSite(annexe, "Gymnase"));
  EXPECT_TRUE(ST::AllerAuSiteDeNom("gymnase"));
  EXPECT_FALSE(ST::EstSiteParDefaut());
  // The colour is written in hexadecimal, padded on the left to eight characters, hence the six
  // extra spaces before FF. In the next check the fourth argument, 2, shows as two leading spaces,
  // and an unknown number gives a text instead of a failure.
  EXPECT_EQ(ST::DecrireSite(annexe, {0, 3, 4}, "", 0, false, false),
            "Site : N°" + std::to_string(annexe) + "; Nom = 'Gymnase'; Couleur =       FF;");
  EXPECT_EQ(ST::DecrireSite(9, {3}, "", 2, false, false), "  Site N°9 inconnu");
}

// Journeys are ordered pairs, so n sites have n × (n − 1) of them: 3 sites give 6, and a fourth
// brings 6 more, making 12.
TEST_F(Sites, TheJourneysOfANewSiteGoBothWaysAndAreDirected) {
  const std::uint32_t a = NouveauSite("A"), b = NouveauSite("B");
  const std::uint32_t defaut = ST::NumeroSiteParDefaut();
  T::CreerTousLesTrajetsSites();
  EXPECT_EQ(T::NombreDeTrajetsSites(), 6u);
  const std::uint32_t c = NouveauSite("C");
  // Must exist before the journeys are made, since it collects the commands they send: six equal
  // ones are expected, one for each journey added with C.
  CommandesDesModifications commandes;
  T::CreerTrajetsDuSiteCourant();
  EXPECT_EQ(T::NombreDeTrajetsSites(), 12u);
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>(6, 0x802F0100));
  // Running the full creation again adds nothing, because the pairs already there are skipped.
  T::CreerTousLesTrajetsSites();
  EXPECT_EQ(T::NombreDeTrajetsSites(), 12u);
  for (std::uint32_t s : {a, b, defaut}) {
    EXPECT_EQ(Duree(c, s), 0u);
    EXPECT_EQ(Duree(s, c), 0u);
  }
  ASSERT_TRUE(T::AllerAuTrajetSite(a, b));
  EXPECT_TRUE(T::ModifierDureeTrajetSite(T::Unite().NumeroCourant(), 25));
  EXPECT_EQ(Duree(a, b), 25u);
  EXPECT_EQ(Duree(b, a), 0u);
  EXPECT_FALSE(T::CreerTrajetSite(a, b, 10));  // the pair exists
  EXPECT_FALSE(T::CreerTrajetSite(a, a, 10));  // one site
  EXPECT_FALSE(T::CreerTrajetSite(a, 99, 10));
  // Duree(b, a) moved the current journey to the opposite direction, so the one of 25 minutes is
  // found again before its text is read.
  ASSERT_TRUE(T::AllerAuTrajetSite(a, b));
  Times::Reglages().SaisieEnMinutes = true;
  EXPECT_EQ(T::TexteDureeTrajetSiteCourant(), "0h25");
  EXPECT_EQ(T::TexteDureeTrajetSite(999), "");
  // A number without a journey counts as a default journey, while one lasting 25 minutes does not.
  EXPECT_TRUE(T::EstTrajetSiteParDefaut(999u));
  EXPECT_FALSE(T::EstTrajetSiteParDefaut(T::Unite().NumeroCourant()));
}

TEST_F(Sites, AfterADeletionTheJourneysReachEverySiteWhateverItsNumber) {
  // The default site 1, A 2, B 3: A gone, the two sites left are 1 and 3.
  const std::uint32_t a = NouveauSite("A"), b = NouveauSite("B");
  ASSERT_TRUE(ST::SupprimerSite(a, false));
  const std::uint32_t d = ST::NumeroSiteParDefaut();
  // Guards the point of the test: B has number 3 while two sites remain, so a loop from 1 to the
  // number of sites would stop at 2 and never reach B.
  ASSERT_GT(b, ST::NombreDeSites());
  T::CreerTousLesTrajetsSites();
  EXPECT_EQ(Duree(d, b), 0u);
  EXPECT_EQ(Duree(b, d), 0u);
  EXPECT_EQ(T::NombreDeTrajetsSites(), 2u);
  // A new site takes the free number; its journeys reach B too.
  const std::uint32_t c = NouveauSite("C");
  T::CreerTrajetsDuSiteCourant();
  EXPECT_EQ(Duree(c, b), 0u);
  EXPECT_EQ(Duree(b, c), 0u);
  EXPECT_EQ(T::NombreDeTrajetsSites(), 6u);
}

TEST_F(Sites, TheJourneysOfASiteAreWalkedFromItThenToIt) {
  const std::uint32_t a = NouveauSite("A"), b = NouveauSite("B");
  T::CreerTousLesTrajetsSites();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;
  // The action returns false to continue the walk. The pairs come in two runs, first those leaving
  // A and then those arriving at it, each in ascending number of the other site.
  T::ParcourirTrajetsDuSite(a, [&] {
    paires.emplace_back(T::SiteATrajetSiteCourant(), T::SiteBTrajetSiteCourant());
    return false;
  });
  // The default site was made first.
  const std::uint32_t d = ST::NumeroSiteParDefaut();
  ASSERT_LT(d, b);
  EXPECT_EQ(paires,
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{a, d}, {a, b}, {d, a}, {b, a}}));
}

TEST_F(Sites, ADeletedSiteTakesItsJourneysAndGivesItsRoomsTheDefaultSite) {
  const std::uint32_t a = NouveauSite("A");
  NouveauSite("B");
  T::CreerTousLesTrajetsSites();
  const std::uint32_t salle = NouvelleSalle("Gymnase");
  ASSERT_TRUE(WinSalle::ModifierSiteSalle(salle, a));
  ASSERT_TRUE(ST::SupprimerSite(a, false));
  // Three sites had 6 journeys; the four that start or end at A go with it, which leaves the two
  // between the default site and B.
  EXPECT_EQ(T::NombreDeTrajetsSites(), 2u);
  EXPECT_EQ(WinSalle::SiteSalle(salle), ST::NumeroSiteParDefaut());
}

// A merged duration by the places per hour of the receiving base.
struct CasDeDuree {
  // Duration in the base being merged, before rounding.
  std::uint32_t minutes;
  // Places per hour of the receiving base; 60 divided by it is the length of a place in minutes.
  std::int32_t placesParHeure;
  std::uint32_t attendu;
};

// The duration goes to the nearest multiple of a place. With 2 places per hour a place lasts 30
// minutes, so 25 rises to 30 and 70 falls to 60; with 4 it lasts 15, so 50 falls to 45. No row
// lies exactly halfway between two multiples, so the table does not settle that case.
TEST_F(Sites, AMergedDurationIsRoundedToTheReceivingBasesPlaces) {
  const CasDeDuree cas[] = {{25, 2, 30}, {70, 2, 60}, {0, 2, 0},   {30, 2, 30},
                            {59, 1, 60}, {61, 1, 60}, {14, 4, 15}, {50, 4, 45}};
  for (const CasDeDuree& c : cas)
    EXPECT_EQ(T::ArrondirDureeAuxPlaces(c.minutes, c.placesParHeure), c.attendu)
        << c.minutes << " " << c.placesParHeure;
}

TEST_F(Sites, AMergeRoundsTheNewJourneysAndKeepsTheDurationsOfThePairsThere) {
  const std::uint32_t a = NouveauSite("A");
  ASSERT_TRUE(T::CreerTrajetSite(a, ST::NumeroSiteParDefaut(), 45));
  bases_.Nouvelle(1);
  // The second base calls its site "a" in lower case. The merge must match it with "A" of the
  // first base, which is why three sites are expected afterwards and not four.
  const std::uint32_t a1 = NouveauSite("a", 0x11), b1 = NouveauSite("B");
  ASSERT_TRUE(T::CreerTrajetSite(a1, ST::NumeroSiteParDefaut(), 10));
  ASSERT_TRUE(T::CreerTrajetSite(a1, b1, 25));
  ASSERT_TRUE(T::CreerTrajetSite(b1, a1, 70));
  // The site and journey functions work on the current base, so the receiving base is made current
  // again before the merge and the checks.
  NetBase::BaseCourante = 0;
  WinPreference::InfosBase(0).PlacesParHeure = 2;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(ST::NombreDeSites(), 3u);
  ASSERT_TRUE(ST::AllerAuSiteDeNom("B"));
  const std::uint32_t b = ST::Unite().NumeroCourant();
  // The pair exists on both sides, with 45 minutes here and 10 in the merged base. 45 stays, and
  // is not rounded either, although a place lasts 30 minutes; only the two new journeys are, from
  // 25 to 30 and from 70 to 60.
  EXPECT_EQ(Duree(a, ST::NumeroSiteParDefaut()), 45u);
  EXPECT_EQ(Duree(a, b), 30u);
  EXPECT_EQ(Duree(b, a), 60u);
  EXPECT_EQ(ST::CouleurSite(a), 0xFFu);  // the receiving site keeps its colour
  WinTranslation::Liberer();
}

TEST_F(Sites, AJourneyBetweenOneSiteAndItselfIsReportedAndDeleted) {
  const std::uint32_t a = NouveauSite("A");
  ASSERT_TRUE(T::CreerTrajetSite(a, ST::NumeroSiteParDefaut(), 5));
  const std::uint32_t n = T::Unite().NumeroCourant();
  // CreerTrajetSite refuses a pair made of one site, so the bad record is made by changing the
  // buffer of the current journey and writing it directly.
  T::Unite().Tampon()->SiteB = a;
  ASSERT_TRUE(Xi::Modifier(T::Unite().Handle()));
  // With both flags false the check reports failure through its result and leaves the record in
  // place. With both true it shows two messages, deletes the journey and still returns false for
  // that pass; a later pass over the corrected table returns true.
  EXPECT_FALSE(T::VerifierTableTrajetSite(false, false));
  EXPECT_TRUE(T::ExisteTrajetSite(n));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(T::VerifierTableTrajetSite(true, true));
  const std::string numero = "TrajetSite : N°" + std::to_string(n) + ";";
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroSiteA et NumeroSiteB identiques pour le trajetSite " + numero);
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte,
            "Correction impossible pour le trajetSite " + numero);
  EXPECT_FALSE(T::ExisteTrajetSite(n));
  // A journey whose site is gone: the same, with nothing to fall back on.
  ASSERT_TRUE(T::CreerTrajetSite(a, ST::NumeroSiteParDefaut(), 5));
  const std::uint32_t m = T::Unite().NumeroCourant();
  T::Unite().Tampon()->SiteA = 77;
  ASSERT_TRUE(Xi::Modifier(T::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(T::VerifierTableTrajetSite(true, true));
  // The messages add up over the whole test, so the first one of this second check has index 2.
  EXPECT_EQ(reponses_.MessagesAffiches()[2].Texte,
            "NumeroSiteA incorrect pour le trajetSite TrajetSite : N°" + std::to_string(m) + ";");
  EXPECT_TRUE(T::VerifierTableTrajetSite(true, true));
  EXPECT_EQ(T::DecrireTrajetSite(m, {3, 4, 5}, "", 0, false, false),
            "TrajetSite N°" + std::to_string(m) + " inconnu");
}

TEST_F(Sites, AJourneyOfTheFileNamingNoSiteIsLeftOut) {
  const std::uint32_t a = NouveauSite("A");
  OctetsArticle f(T::TailleFichier);
  // The record holds its own ident at 0, those of the two sites at 4 and 8, and the duration at
  // 12. Reading turns the site idents into site numbers, which is why SiteA is compared with a and
  // not with its ident.
  f.Entier(0, 12).Entier(4, ST::IdentSite(a)).Entier(8, ST::IdentSite(ST::NumeroSiteParDefaut()));
  f.Entier(12, 35);
  TTrajetSite t{};
  ASSERT_TRUE(T::LireTrajetSite(f.data(), &t, 0x10, 0));
  EXPECT_EQ(t.SiteA, a);
  EXPECT_EQ(t.DureeTrajet, 35u);
  f.Entier(8, 444);
  EXPECT_FALSE(T::LireTrajetSite(f.data(), &t, 0x10, 0));
}

// Starts with empty site and journey tables, without even the default site, so the counts are
// exactly what the file supplied. The translation tables must exist before a read, as they link
// the references of the file to the records created.
class SitesAncienFormat : public Sites {
 protected:
  void SetUp() override {
    Sites::SetUp();
    NetBase::Courante()->TableParNom("SITE")->RecreerStock();
    NetBase::Courante()->TableParNom("TRAJETSITE")->RecreerStock();
    WinTranslation::Creer();
  }
  void TearDown() override {
    WinTranslation::Liberer();
    Sites::TearDown();
  }
  // Sites are read before journeys, because a journey can be linked only once the sites it names
  // have been translated.
  void Lire(const TypeVersion& version, const std::vector<OctetsArticle>& sites,
            const std::vector<OctetsArticle>& trajets) {
    LireAncienFormat(dossier_.fichier("sites.bin"), version, sites, &ST::LireSitesAncienFormat);
    LireAncienFormat(dossier_.fichier("trajets.bin"), version, trajets,
                     &T::LireTrajetsSitesAncienFormat);
  }
};

// The sites of an old file by its version: their sizes and colours.
struct CasDeSitesAnciens {
  TypeVersion version;
  // Bytes per site record. At 36 the colour sits at offset 32, after the name; at 31 there is no
  // room for it and the sites come out grey.
  std::uint32_t taille;
  std::uint32_t couleur;  // of the second site
};

TEST_F(SitesAncienFormat, OldLayoutsGiveGreySitesBeforeEightFive) {
  const CasDeSitesAnciens cas[] = {{V(8, 2, 0, 0), 31, 0xC0C0C0}, {V(9, 0, 0, 0), 36, 0x00FF00}};
  for (const CasDeSitesAnciens& c : cas) {
    SCOPED_TRACE(c.taille);
    // Each pass needs empty tables and a new translation; otherwise the names of the first layout
    // would already be there when the second is read.
    NetBase::Courante()->TableParNom("SITE")->RecreerStock();
    NetBase::Courante()->TableParNom("TRAJETSITE")->RecreerStock();
    WinTranslation::Creer();
    std::vector<OctetsArticle> sites(2, OctetsArticle(c.taille));
    sites[0].Texte(0, "Centre");
    sites[1].Texte(0, "Stade");
    if (c.taille == 36) sites[1].Entier(32, 0x00FF00);
    OctetsArticle trajet(12);
    // Reads as from site 2 to site 1 in 20 minutes. Places count from 1, so this is Stade to
    // Centre.
    trajet.Entier(0, 2).Entier(4, 1).Entier(8, 20);
    Lire(c.version, sites, {trajet});
    ASSERT_EQ(ST::NombreDeSites(), 2u);
    ASSERT_TRUE(ST::AllerAuSiteDeNom("Stade"));
    EXPECT_EQ(ST::CouleurSiteCourant(), c.couleur);
    const std::uint32_t stade = ST::Unite().NumeroCourant();
    ASSERT_TRUE(ST::AllerAuSiteDeNom("Centre"));
    const std::uint32_t centre = ST::Unite().NumeroCourant();
    // The journey named the sites by their places in the file.
    EXPECT_EQ(Duree(stade, centre), 20u);
  }
}

// The three site records leave two sites, and place 2 leads to the first Centre. The journeys 2 to
// 3 and 1 to 3 thus become the same pair, of which the first duration, 15, is kept; the one naming
// place 9 is dropped without an exception.
TEST_F(SitesAncienFormat, ANameOrAPairGivenTwiceReadsAsTheFirstAndTheReadGoesOn) {
  std::vector<OctetsArticle> sites(3, OctetsArticle(36));
  sites[0].Texte(0, "Centre").Entier(32, 1);
  sites[1].Texte(0, "CENTRE").Entier(32, 2);
  sites[2].Texte(0, "Stade").Entier(32, 3);
  std::vector<OctetsArticle> trajets(3, OctetsArticle(12));
  trajets[0].Entier(0, 2).Entier(4, 3).Entier(8, 15);  // the second Centre to Stade
  trajets[1].Entier(0, 1).Entier(4, 3).Entier(8, 40);  // the same pair again
  trajets[2].Entier(0, 3).Entier(4, 9).Entier(8, 5);   // a site the file does not have
  EXPECT_NO_THROW(Lire(V(9, 5, 0, 0), sites, trajets));
  EXPECT_EQ(ST::NombreDeSites(), 2u);
  ASSERT_TRUE(ST::AllerAuSiteDeNom("Centre"));
  const std::uint32_t centre = ST::Unite().NumeroCourant();
  EXPECT_EQ(ST::CouleurSiteCourant(), 1u);
  // TraduireReference replaces its argument: the place 2 of the file goes in and the number of the
  // site comes out.
  std::uint32_t deuxieme = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(deuxieme, ST::Unite().Handle()));
  EXPECT_EQ(deuxieme, centre);
  ASSERT_TRUE(ST::AllerAuSiteDeNom("Stade"));
  EXPECT_EQ(T::NombreDeTrajetsSites(), 1u);
  EXPECT_EQ(Duree(centre, ST::Unite().NumeroCourant()), 15u);
}

// Here a record starts with its ident, and journeys name sites by ident instead of by place. Sites
// 7 and 9 become numbers 1 and 2, so the journey from 9 to 7 is found as 2 to 1.
TEST_F(SitesAncienFormat, FromVersionTenTheRecordsKeepTheirIdents) {
  std::vector<OctetsArticle> sites(2, OctetsArticle(40));
  sites[0].Entier(0, 7).Texte(4, "Centre").Entier(36, 4);
  sites[1].Entier(0, 9).Texte(4, "Stade").Entier(36, 5);
  OctetsArticle trajet(16);
  trajet.Entier(0, 3).Entier(4, 9).Entier(8, 7).Entier(12, 12);
  Lire(V(10, 0, 0, 0), sites, {trajet});
  ASSERT_EQ(ST::NombreDeSites(), 2u);
  EXPECT_EQ(ST::NumeroSiteDIdent(9), 2u);
  EXPECT_EQ(ST::Unite().DernierIdent(), 9u);
  EXPECT_EQ(Duree(2, 1), 12u);
  EXPECT_EQ(T::IdentTrajetSite(1), 3u);
}

TEST_F(Sites, TheHourSequencesTakeTheirDefaultsAndAreReadFromAnOldFile) {
  WinPreference::InfosBaseCourante().HeuresParJour = 3;
  // Makes one sequence for each hour of the day, with an empty label; the labels 1 to 3 and the
  // two display flags come only with InitialiserSequences.
  T::AllouerSequences();
  std::vector<TSequenceHoraire>& sequences = WinPreference::SequencesHoraires(0);
  ASSERT_EQ(sequences.size(), 3u);
  EXPECT_EQ(sequences[2].Libelle.str(), "");
  T::InitialiserSequences();
  EXPECT_EQ(sequences[0].Libelle.str(), "1");
  EXPECT_EQ(sequences[2].Libelle.str(), "3");
  EXPECT_EQ(sequences[2].AfficheEcran, 1);
  EXPECT_EQ(sequences[2].AfficheImpression, 1);
  // An old file: from version 8.0 the block is there, before it the defaults stay.
  std::vector<OctetsArticle> bloc(3, OctetsArticle(6));
  // Six bytes per sequence: the label first, then the screen flag at 4 and the print flag at 5. M2
  // sets just the latter, hence 0 and 1 in the checks after the loop, which rely on version 8.0
  // being read last.
  bloc[0].Texte(0, "M1").Octet(4, 1);
  bloc[1].Texte(0, "M2").Octet(5, 1);
  bloc[2].Texte(0, "S1");
  for (const auto& [version, premier] :
       {std::pair{V(7, 9, 0, 0), "1"}, std::pair{V(8, 0, 0, 0), "M1"}}) {
    // Restores the defaults before each read, so that the label 1 after version 7.9 shows that the
    // block was ignored.
    T::InitialiserSequences();
    LireAncienFormat(
        dossier_.fichier("sequences.bin"), version, bloc,
        [](TFluxFichier& flux, std::uint32_t, bool) { T::LireSequencesAncienFormat(flux); });
    EXPECT_EQ(sequences[0].Libelle.str(), premier);
  }
  EXPECT_EQ(sequences[1].AfficheEcran, 0);
  EXPECT_EQ(sequences[1].AfficheImpression, 1);
  T::LibererSequences();
  EXPECT_TRUE(WinPreference::SequencesHoraires(0).empty());
}

TEST_F(Sites, TheListOfSitePairsShowsEachOrderedPairWithItsJourney) {
  const std::uint32_t a = NouveauSite("Annexe");
  NouveauSite("Stade");
  ASSERT_TRUE(T::CreerTrajetSite(a, ST::NumeroSiteParDefaut(), 20));
  EXPECT_EQ(WinParametreEtablissementSites::NombreDeLignesTrajets(), 0u);
  WinParametreEtablissementSites::ConstruireListeTrajets();
  ASSERT_EQ(WinParametreEtablissementSites::NombreDeLignesTrajets(), 6u);
  TLigneTrajet* l = WinParametreEtablissementSites::ListeTrajets();
  std::vector<std::string> lignes;
  // The default site was created first yet comes between Annexe and Stade, so the rows follow the
  // names, departure then arrival, and not the site numbers. The dash marks a pair without a
  // journey, which a plain 0 would not tell apart from a journey of no minutes.
  for (bool ok = Xi::Premier(l, 1); ok; ok = Xi::Suivant(l, 1))
    lignes.push_back(l->NomDepart.str() + ">" + l->NomArrivee.str() + ":" +
                     (l->TrajetExiste ? std::to_string(l->DureeTrajet) : "-"));
  const std::string d = ST::NomSiteParDefaut();
  EXPECT_EQ(lignes,
            (std::vector<std::string>{"Annexe>" + d + ":20", "Annexe>Stade:-", d + ">Annexe:-",
                                      d + ">Stade:-", "Stade>Annexe:-", "Stade>" + d + ":-"}));
  WinParametreEtablissementSites::DetruireListeTrajets();
  EXPECT_EQ(WinParametreEtablissementSites::NombreDeLignesTrajets(), 0u);
  // The defaults of the management of sites.
  TParametresSites p{};
  // A value other than the expected 3, to show that the initialisation overwrites what was there.
  p.MaxChangementsClasses = 9;
  WinParametreEtablissementSites::InitialiserParametresSites(p);
  EXPECT_EQ(p.ModeChangementSite, 0);
  EXPECT_EQ(p.Pauses[0].Active, 1);
  EXPECT_EQ(p.Pauses[0].Place, 1);
  EXPECT_EQ(p.Pauses[1].Active, 0);
  EXPECT_EQ(p.MaxChangementsProfesseurs, 3);
  EXPECT_EQ(p.MaxChangementsClasses, 3);
}

TEST_F(Sites, TheSiteOfACourseIsItsOwnOrThatOfItsFirstRoomWithOne) {
  const std::uint32_t annexe = NouveauSite("Annexe"), stade = NouveauSite("Stade");
  const std::uint32_t g = NouvelleSalle("G", 2), s1 = NouvelleSalle("S1"), s2 = NouvelleSalle("S2");
  AjouterAuGroupe(g, s1);
  // The site is given to the group G and not to S1, its member; the answers for S1 below show that
  // a room takes the site of its group.
  ASSERT_TRUE(WinSalle::ModifierSiteSalle(g, annexe));
  ASSERT_TRUE(WinSalle::ModifierSiteSalle(s2, stade));
  // A course of no site of its own, in S1 and S2.
  std::uint32_t propre = 0;
  bool simple = true;
  // These functions stand in for the course. They capture the variables by reference, so changing
  // propre or simple later changes the answers without installing them again.
  ST::Services.SiteCoursCourant = [&] { return propre; };
  ST::Services.EstCoursSimpleCourant = [&] { return simple; };
  // Follows the convention of the other walks: an action returning true stops it, and the result
  // tells whether that happened. An empty set of weeks offers no room, which gives site 0 below.
  ST::Services.ParcourirSallesDuCoursCourant = [&](const TypeDomaineHebdomadaire& semaines, bool,
                                                   const std::function<bool()>& action) {
    if (semaines.Vide()) return false;
    for (std::uint32_t s : {s1, s2})
      if (WinSalle::AllerALaSalle(s) && action()) return true;
    return false;
  };
  ST::Services.SitesAssocies = [&](TGenreRessource, std::uint32_t, const TypeDomaineHebdomadaire&,
                                   TListeNumeros& sites) { Traces::InsererTrie(stade, sites); };
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plein();
  // The course has no site of its own, so the first room, S1, decides with Annexe; S2 and its
  // Stade are not considered. Once propre is set, it wins over the rooms.
  EXPECT_EQ(ST::SiteDuCoursCourant(annee), annexe);
  EXPECT_EQ(ST::SiteDuCoursCourant(TypeDomaineHebdomadaire{}), 0u);
  propre = stade;
  EXPECT_EQ(ST::SiteDuCoursCourant(annee), stade);
  propre = 0;
  // The sites a resource brings into the course.
  const auto sitesDe = [](TGenreRessource genre, std::uint32_t n) {
    TListeNumeros l;
    ST::SitesDeLaRessource(genre, n, l);
    std::vector<std::uint32_t> v(l.Elements, l.Elements + l.Nombre);
    Traces::LibererListe(l);
    return v;
  };
  EXPECT_EQ(sitesDe(TGenreRessource::Salle, s1), (std::vector<std::uint32_t>{annexe}));
  EXPECT_EQ(sitesDe(TGenreRessource::Salle, 99), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(sitesDe(TGenreRessource::Professeur, WinProfesseur::NumeroProfesseurParDefaut()),
            (std::vector<std::uint32_t>{stade}));
  // For a simple course the teacher brings just the associated site, Stade. Otherwise the sites of
  // the rooms join in: Annexe through S1 is added, and Stade, also that of S2, appears once.
  simple = false;
  EXPECT_EQ(sitesDe(TGenreRessource::Professeur, WinProfesseur::NumeroProfesseurParDefaut()),
            (std::vector<std::uint32_t>{annexe, stade}));
}

}  // namespace
}  // namespace zem::tests
