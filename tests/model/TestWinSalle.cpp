// The rooms: their layouts, the default room, the verdicts on the number of
// occurrences and on the capacity of rooms and room groups, the site carried
// down a group, the deletion of a room group, the usage bits, texts, checks
// and the merge.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "EcoleDeTest.h"
#include "SallesDeTest.h"
#include "framework/Associations.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace S = WinSalle;
namespace RS = WinRelationSalles;

// Returns the record by value, so a test can go on comparing its fields after the table's current
// record has moved elsewhere.
TSalle Salle(std::uint32_t numero) { return CopieArticle(S::Unite(), numero); }

// Each test starts on a new base. TearDown expects no command left in the list of WinTraitement,
// so a test that leaves one pending fails there even when its own expectations held.
class Salles : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Members are destroyed in reverse order of declaration, so the scripted answers outlive the
  // bases declared below them.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(Salles, TheDefaultRoomStandsForNoRoomAndKeepsItsFields) {
  const std::uint32_t defaut = S::NumeroSalleParDefaut();
  ASSERT_NE(defaut, 0u);
  const TSalle d = Salle(defaut);
  EXPECT_EQ(d.Nom.str(), "");
  EXPECT_EQ(d.NombreDOccurences, 1);
  EXPECT_EQ(d.Site, WinSite::NumeroSiteParDefaut());
  // These setters answer false instead of raising a message: no answer has been scripted at this
  // point.
  EXPECT_FALSE(S::ModifierNomSalle(defaut, "X"));
  EXPECT_FALSE(S::ModifierNombreDOccurencesSalle(defaut, 2));
  EXPECT_FALSE(S::ModifierCapaciteSalle(defaut, 10));
  EXPECT_FALSE(S::ModifierInfosSalle(defaut, "X"));
  // The second argument decides here: with false the default room is refused, with true, further
  // down, it goes.
  EXPECT_FALSE(S::SupprimerSalle(defaut, false));
  // Its site and GEP room may change.
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0xFF));
  // CreerSite leaves the new site as the current record of its table, so its number is read from
  // there rather than searched by name.
  EXPECT_TRUE(S::ModifierSiteSalle(defaut, WinSite::Unite().NumeroCourant()));
  EXPECT_TRUE(S::ModifierSalleGEPSalle(defaut, 0));
  // Gone, it comes back with the check that corrects.
  ASSERT_TRUE(S::SupprimerSalle(defaut, true));
  // The answer is queued before the check, because the check shows its message while it runs.
  reponses_.Repondre(mrOk);
  // False means that a fault was found, not that it remains: the room exists again two lines
  // below.
  EXPECT_FALSE(S::VerifierSallesParDefaut(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches().at(0).Texte, "Il manque la Salle par défaut");
  EXPECT_NE(S::NumeroSalleParDefaut(), 0u);
}

// A room record of the file, and what reading it gives.
struct CasDeLecture {
  const char* nom;
  TypeVersion version;
  std::uint32_t taille;
  // When set, 0 is written as the Ident of the site, which the read refuses; a GEP room of 0
  // passes as none.
  bool siteNul;
  std::uint32_t salleGEP;  // an Ident; 0: none
  // The expected answer of Lire. The fields are compared only when it is true.
  bool lu;
};

// The file refers to other records by Ident, while a record in memory holds their number. Each
// case builds the bytes, reads them through the layout chosen for its version and checks that the
// Idents came back as numbers.
TEST_F(Salles, TheLayoutsOfTheFileAreReadWithTheirReferences) {
  const std::uint32_t site = WinSite::IdentSite(WinSite::NumeroSiteParDefaut());
  const std::uint32_t gep = InsererArticleDe("SALLEGEP", 9);
  ASSERT_NE(gep, 0u);
  const std::uint32_t identGEP = IdentDans("SALLEGEP", gep);
  // identGEP + 1 stands for an Ident that no GEP room carries. It is not 0, so it cannot pass for
  // "none" and the whole record is refused.
  const CasDeLecture cas[] = {
      {"current", V(12, 0, 9, 0), 80, false, 0, true},
      {"current with a GEP room", V(12, 0, 9, 0), 80, false, identGEP, true},
      {"before 12", V(11, 0, 5, 0), 36, false, 0, true},
      {"before 12 without site", V(11, 0, 5, 0), 36, true, 0, false},
      {"current with an unknown GEP room", V(12, 0, 0, 0), 80, false, identGEP + 1, false},
  };
  for (const CasDeLecture& c : cas) {
    SCOPED_TRACE(c.nom);
    // The version alone picks the layout: 12.0.9 and 12.0.0 both give 80 bytes, 11.0.5 gives 36.
    const TDisposition& d = S::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    // The first 36 bytes are common to both layouts: Ident at 0, name at 4, occurrences at 20,
    // capacity at 24, site at 28 and GEP room at 32.
    f.Entier(0, 17).Texte(4, "B12").Entier(20, 3).Entier(24, 28).Entier(28, c.siteNul ? 0 : site);
    f.Entier(32, c.salleGEP);
    // The older layout ends at byte 36, just after the GEP room, so writing this text there would
    // run past the record. Its rooms are expected with empty Infos.
    if (c.taille == 80) f.Texte(36, "labo de chimie");
    TSalle s{};
    ASSERT_EQ(S::Unite().Lire(d, f.data(), &s, 0x40, 0), c.lu);
    if (!c.lu) continue;
    EXPECT_EQ(s.Ident, 17u);
    EXPECT_EQ(s.Nom.str(), "B12");
    EXPECT_EQ(s.NombreDOccurences, 3);
    EXPECT_EQ(s.Capacite, 28);
    EXPECT_EQ(s.Site, WinSite::NumeroSiteParDefaut());
    EXPECT_EQ(s.SalleGEP, c.salleGEP ? gep : 0u);
    EXPECT_EQ(s.Infos.str(), c.taille == 80 ? "labo de chimie" : "");
    // The position passed to Lire comes back unchanged in the record.
    EXPECT_EQ(s.Position, 0x40);
  }
}

// A room or group of the fixture of verdicts, by its name.
struct CasDOccurences {
  const char* salle;
  // The number asked for, not the one the room has in the fixture.
  std::int32_t nombre;
  std::int32_t occupation;  // the most courses at one place over the year
  int verdict;
  // The bound that goes with the verdict, or 0 when the verdict has none.
  std::int32_t limite;
  const char* texte;
};

// The verdict depends on the room's place among the groups, on the number asked for and on the
// occupation. Each case is checked twice: once through the verdict alone, once through the setter
// that must obey it.
TEST_F(Salles, EachNewNumberOfOccurrencesGetsItsVerdict) {
  // S free; G of 3 with three simple members; E of 2 without members; H of 5
  // holding the group K of 2 and the simple room L.
  std::map<std::string, std::uint32_t> n;
  n["S"] = NouvelleSalle("S");
  n["G"] = NouvelleSalle("G", 3);
  for (const char* m : {"M1", "M2", "M3"}) {
    n[m] = NouvelleSalle(m);
    AjouterAuGroupe(n["G"], n[m]);
  }
  n["E"] = NouvelleSalle("E", 2);
  n["H"] = NouvelleSalle("H", 5);
  n["K"] = NouvelleSalle("K", 2);
  n["L"] = NouvelleSalle("L");
  AjouterAuGroupe(n["H"], n["K"]);
  AjouterAuGroupe(n["H"], n["L"]);
  // No room has this number, which leads to the verdict for an unknown room.
  n["?"] = 999;
  // Some limits traced: G cannot go to 2 because its three members need 1+1+1 = 3. With an
  // occupation of 3 the same request gives 7, so the occupation is reported ahead of the members.
  // K cannot go to 5 because H has 5 and L takes 1, which leaves 4 and the text "5-1". H can go
  // down to 3, since K and L need 2+1, but not to 2.
  const CasDOccurences cas[] = {
      {"S", 0, 0, 11, 1, ""},    {"S", 101, 0, 10, 100, ""}, {"?", 2, 0, 6, 0, ""},
      {"S", 1, 0, 0, 0, ""},     {"S", 4, 0, 1, 0, ""},      {"M1", 2, 0, 2, 0, ""},
      {"M1", 1, 0, 0, 0, ""},    {"G", 5, 0, 0, 0, ""},      {"G", 2, 1, 8, 3, ""},
      {"G", 1, 1, 9, 3, ""},     {"G", 2, 3, 7, 3, ""},      {"G", 3, 3, 0, 0, ""},
      {"E", 1, 1, 5, 1, ""},     {"E", 1, 2, 12, 2, ""},     {"K", 3, 0, 3, 0, ""},
      {"K", 5, 0, 13, 4, "5-1"}, {"H", 3, 0, 4, 0, ""},      {"H", 2, 0, 8, 3, ""},
  };
  std::int32_t occupation = 0;
  // The lambda reads the variable by reference, so each case sets the occupation simply by
  // assigning it before asking for the verdict.
  S::Services.OccupationMaximaleSalleCourante = [&] { return occupation; };
  for (const CasDOccurences& c : cas) {
    SCOPED_TRACE(std::string(c.salle) + " " + std::to_string(c.nombre));
    occupation = c.occupation;
    const S::TVerdictOccurences v = S::VerifierNombreDOccurencesSalle(n[c.salle], c.nombre);
    EXPECT_EQ(v.Verdict, c.verdict);
    EXPECT_EQ(v.Limite, c.limite);
    EXPECT_EQ(v.Texte, c.texte);
    // An unknown room has no stored number to change or to put back.
    if (n[c.salle] == 999) continue;
    // The setter follows the verdict.
    const std::int32_t avant = S::NombreDOccurencesSalle(n[c.salle]);
    const bool fait = S::ModifierNombreDOccurencesSalle(n[c.salle], c.nombre);
    EXPECT_EQ(fait, S::VerdictOccurencesPermis(c.verdict));
    if (fait) {
      // The old number is put back so that the cases stay independent. If K kept the 3 of its own
      // case, H's members would need 3+1 places instead of 2+1, and the cases of H would no longer
      // hold.
      ASSERT_TRUE(S::ModifierNombreDOccurencesSalle(n[c.salle], avant));
    }
  }
}

// What counts is crossing the line between 1 and more. From 1 to 4 the room becomes a group and
// its priorities are computed; from 4 to 3 it stays one and nothing is called; from 3 to 1 it
// stops being one and they are deleted.
TEST_F(Salles, AGroupMadeOrUndoneHasItsPrioritiesComputedOrDeleted) {
  std::vector<std::string> appels;
  S::Services.CalculerPrioritesGroupe = [&](std::uint32_t g) {
    appels.push_back("calcul " + S::NomSalle(g));
  };
  S::Services.SupprimerPrioritesGroupe = [&](std::uint32_t g) {
    appels.push_back("suppression " + S::NomSalle(g));
  };
  const std::uint32_t a = NouvelleSalle("A");
  // Set up after the room is made: what it collects is compared with the three changes alone, one
  // command of the same code for each.
  CommandesDesModifications commandes;
  ASSERT_TRUE(S::ModifierNombreDOccurencesSalle(a, 4));
  ASSERT_TRUE(S::ModifierNombreDOccurencesSalle(a, 3));
  ASSERT_TRUE(S::ModifierNombreDOccurencesSalle(a, 1));
  EXPECT_EQ(appels, (std::vector<std::string>{"calcul A", "suppression A"}));
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80180202, 0x80180202, 0x80180202}));
}

// A capacity of 0 means that none is given, and it neither limits nor is limited. G has 20, M1 has
// 25 and M2 has none.
TEST_F(Salles, TheCapacityOfAMemberIsNotBelowThatOfItsGroups) {
  const std::uint32_t g = NouvelleSalle("G", 2, 20);
  const std::uint32_t m1 = NouvelleSalle("M1", 1, 25);
  const std::uint32_t m2 = NouvelleSalle("M2");
  AjouterAuGroupe(g, m1);
  AjouterAuGroupe(g, m2);
  struct Cas {
    std::uint32_t salle;
    std::int32_t capacite;
    int verdict;
    std::int32_t limite;
  };
  // M1 at 15 is below the 20 of G, so the limit is 20, while exactly 20 passes. G at 30 exceeds
  // the 25 of M1, while 25 passes; M2, without a capacity, does not hold G back.
  const Cas cas[] = {
      {m1, 15, 2, 20}, {m1, 20, 1, 0}, {m1, 0, 1, 0}, {m2, 5, 2, 20},
      {g, 30, 3, 25},  {g, 25, 1, 0},  {g, 0, 1, 0},  {999, 10, 0, 0},
  };
  for (const Cas& c : cas) {
    // Starting from -1 shows that the check writes the limit itself, even when the answer is 0.
    std::int32_t limite = -1;
    EXPECT_EQ(S::VerifierCapaciteSalle(c.salle, c.capacite, limite), c.verdict)
        << c.salle << " " << c.capacite;
    EXPECT_EQ(limite, c.limite) << c.salle << " " << c.capacite;
  }
  // Pending capacities stand in for the stored ones, and record the allowed ones.
  TAssociationCardinalCardinal attente(0, false);
  std::int32_t limite = 0;
  // The same request is made twice on purpose. 12 is refused while G counts for 20; once 10 is
  // pending for G it is allowed, although nothing stored has changed.
  EXPECT_EQ(S::VerifierCapaciteSalle(m1, 12, limite, &attente), 2);
  EXPECT_EQ(S::VerifierCapaciteSalle(g, 10, limite, &attente), 1);
  EXPECT_EQ(S::VerifierCapaciteSalle(m1, 12, limite, &attente), 1);
  EXPECT_EQ(attente.Valeur(m1), 12u);
  // The setter takes only an allowed capacity.
  EXPECT_FALSE(S::ModifierCapaciteSalle(m1, 15));
  EXPECT_EQ(Salle(m1).Capacite, 25);
  // 22 fits under the 25 of M1, and from here on it is the floor for both members.
  EXPECT_TRUE(S::ModifierCapaciteSalle(g, 22));
  TListeNumeros liste;
  Traces::InsererTrie(m1, liste);
  Traces::InsererTrie(m2, liste);
  // 23 is allowed for both rooms, being at least the 22 of G. The rooms dealt with leave the list,
  // hence the count of 0 that follows.
  EXPECT_TRUE(S::ModifierCapaciteSalles(liste, 23));
  EXPECT_EQ(liste.Nombre, 0u);
  EXPECT_EQ(Salle(m2).Capacite, 23);
  Traces::LibererListe(liste);
}

// H holds G and C, and G holds A and B, so the new site has to go down two levels to reach A and
// B.
TEST_F(Salles, TheSiteOfAGroupIsCarriedDownToEveryRoomItHolds) {
  const std::uint32_t h = NouvelleSalle("H", 4);
  const std::uint32_t g = NouvelleSalle("G", 2);
  const std::uint32_t a = NouvelleSalle("A"), b = NouvelleSalle("B"), c = NouvelleSalle("C");
  AjouterAuGroupe(h, g);
  AjouterAuGroupe(g, a);
  AjouterAuGroupe(g, b);
  AjouterAuGroupe(h, c);
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0xFF));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  ASSERT_TRUE(S::ModifierSiteSalle(h, annexe));
  for (std::uint32_t s : {h, g, a, b, c}) EXPECT_EQ(S::SiteSalle(s), annexe) << S::NomSalle(s);
  EXPECT_FALSE(S::ModifierSiteSalle(a, 0));  // 0 is no site
  // 77 is the number of no site, and is refused as 0 is.
  EXPECT_FALSE(S::ModifierSiteSalle(a, 77));
  // The deleted site gives every room the default site again.
  ASSERT_TRUE(WinSite::SupprimerSite(annexe, false));
  for (std::uint32_t s : {h, g, a, b, c})
    EXPECT_EQ(S::SiteSalle(s), WinSite::NumeroSiteParDefaut()) << S::NomSalle(s);
}

// G sits inside H beside Z, and B is put into G before A. That order differs from the order of
// creation, so the test can tell which of the two the move follows.
TEST_F(Salles, DeletingAGroupMovesItsMembersIntoTheEnclosingGroupOrFreesThem) {
  std::vector<std::string> copies;
  // Records each call as "group>room", which makes both the pairs and their order visible at the
  // end.
  RS::Services.CopierDisponibilitesDuGroupeSurLaSalle = [&](std::uint32_t g, std::uint32_t s) {
    copies.push_back(S::NomSalle(g) + ">" + S::NomSalle(s));
  };
  const std::uint32_t h = NouvelleSalle("H", 6);
  const std::uint32_t z = NouvelleSalle("Z");
  const std::uint32_t g = NouvelleSalle("G", 3);
  const std::uint32_t a = NouvelleSalle("A"), b = NouvelleSalle("B");
  AjouterAuGroupe(h, z);
  AjouterAuGroupe(h, g);
  AjouterAuGroupe(g, b);
  AjouterAuGroupe(g, a);
  ASSERT_TRUE(S::SupprimerSalle(g, false));
  EXPECT_EQ(RS::GroupeDeSallesDeLaSalle(a), h);
  EXPECT_EQ(RS::GroupeDeSallesDeLaSalle(b), h);
  // After H's members, in their order in G.
  ASSERT_TRUE(RS::AllerALaRelationSalles(h, b));
  // Z had rank 1 and G rank 2 in H. B and A come after them with ranks 3 and 4, and the place left
  // by G is not closed up, so the ranks go to 4 while only three relations remain.
  EXPECT_EQ(RS::RangRelationSallesCourante(), 3u);
  ASSERT_TRUE(RS::AllerALaRelationSalles(h, a));
  EXPECT_EQ(RS::RangRelationSallesCourante(), 4u);
  EXPECT_EQ(RS::NombreDeRelationsSalles(), 3u);
  // A top-level group frees its members; a member leaves its group.
  ASSERT_TRUE(S::SupprimerSalle(z, false));
  EXPECT_FALSE(RS::AllerALaRelationSalles(h, z));
  ASSERT_TRUE(S::SupprimerSalle(h, false));
  EXPECT_EQ(RS::NombreDeRelationsSalles(), 0u);
  EXPECT_EQ(RS::GroupeDeSallesDeLaSalle(a), 0u);
  // Each room leaving a group took a copy of its unavailabilities.
  EXPECT_EQ(copies, (std::vector<std::string>{"G>B", "G>A", "H>G", "H>Z", "H>B", "H>A"}));
}

TEST_F(Salles, TheMembershipsOfRoomGroupsCountAmongTheUsesOfARoom) {
  const std::uint32_t h = NouvelleSalle("H", 4);
  const std::uint32_t g = NouvelleSalle("G", 2);
  const std::uint32_t a = NouvelleSalle("A"), libre = NouvelleSalle("Libre");
  const std::uint32_t vide = NouvelleSalle("Vide", 2);
  AjouterAuGroupe(h, g);
  AjouterAuGroupe(g, a);
  // The uses are computed for the current room, so AppliquerA first makes the given one current.
  // The value leaves the lambda through u because its return value is the answer of the call.
  const auto utilisations = [](std::uint32_t s) {
    std::uint32_t u = 0;
    S::Unite().AppliquerA(s, [&] {
      u = S::UtilisationsSalleCourante(0xFFFF);
      return true;
    });
    return u;
  };
  EXPECT_EQ(utilisations(a), 0x20u);  // a simple room in a group
  EXPECT_EQ(utilisations(g), 0x20u);  // a group with members
  EXPECT_EQ(utilisations(h), 0x20u);
  EXPECT_EQ(utilisations(libre), 0u);
  EXPECT_EQ(utilisations(vide), 0u);  // a group without members
  // The default room reports a use of its own, bit 0, without belonging to a group.
  EXPECT_EQ(utilisations(S::NumeroSalleParDefaut()), 1u);
  // Holds the result of the last computation, so this line must directly follow the one on the
  // default room.
  EXPECT_EQ(S::Unite().DernieresUtilisations(), 1u);
}

// Availabilities and a group's priority lists keep a room from going as
// its memberships do; each is its own bit, and goes with the record.
TEST_F(Salles, TheAvailabilitiesAndPrioritiesOfARoomCountAmongItsUses) {
  const std::uint32_t a = NouvelleSalle("A"), g = NouvelleSalle("G", 2);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Salle, a, 0, 1, 2,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 2)));
  const std::uint32_t dispo = WinDisponibilite::Unite().NumeroCourant();
  // A priority ties a group to a resource, which is why a teacher was created first.
  ASSERT_TRUE(WinPrioriteRessourceGroupeDeSalles::CreerPriorite(g, prof, 0, 1));
  const std::uint32_t priorite = WinPrioriteRessourceGroupeDeSalles::Unite().NumeroCourant();
  const auto utilisations = [](std::uint32_t s, std::uint32_t masque) {
    std::uint32_t u = 0;
    S::Unite().AppliquerA(s, [&] {
      u = S::UtilisationsSalleCourante(masque);
      return true;
    });
    return u;
  };
  // A use left out of the mask is not reported. 0x1FF covers bits 0 to 8, so it stops just short
  // of the 0x200 of the priorities.
  const struct {
    const char* cas;
    std::uint32_t salle, masque, attendu;
  } cas[] = {
      {"availabilities", a, 0xFFFF, 0x2},
      {"availabilities not asked", a, 0xFFFF & ~0x2u, 0},
      {"priorities", g, 0xFFFF, 0x200},
      {"priorities not asked", g, 0x1FF, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(utilisations(c.salle, c.masque), c.attendu) << c.cas;
  // The deletion acts on the current record, so the number kept at creation is used to come back
  // to it.
  ASSERT_TRUE(WinDisponibilite::Unite().AllerA(dispo));
  ASSERT_TRUE(WinDisponibilite::SupprimerDisponibiliteCourante(true));
  ASSERT_TRUE(WinPrioriteRessourceGroupeDeSalles::Unite().AllerA(priorite));
  ASSERT_TRUE(WinPrioriteRessourceGroupeDeSalles::SupprimerPrioriteCourante(true));
  EXPECT_EQ(utilisations(a, 0xFFFF), 0u);
  EXPECT_EQ(utilisations(g, 0xFFFF), 0u);
}

// H holds G and B, G holds A, and Libre is a group without members. This gives a room two levels
// deep, one a single level deep, a nested group and two top-level groups.
TEST_F(Salles, TextsNaturesAndTheDumpOfARoom) {
  const std::uint32_t h = NouvelleSalle("H", 4);
  const std::uint32_t g = NouvelleSalle("G", 2);
  const std::uint32_t a = NouvelleSalle("A", 1, 24), b = NouvelleSalle("B");
  const std::uint32_t libre = NouvelleSalle("Libre", 3);
  AjouterAuGroupe(h, g);
  AjouterAuGroupe(g, a);
  AjouterAuGroupe(h, b);
  struct Cas {
    std::uint32_t salle;
    int nature;
    const char* groupe;
  };
  // The nature depends on the depth as well as on the kind: A, in a group that is itself in a
  // group, gives 13, while B, directly in the top-level H, gives 5. H and Libre both give 2, so
  // having members does not count. An unknown number gives 0.
  for (const Cas& c : {Cas{a, 13, "G"}, Cas{b, 5, "H"}, Cas{g, 6, "H"}, Cas{h, 2, ""},
                       Cas{libre, 2, ""}, Cas{S::NumeroSalleParDefaut(), 1, ""}, Cas{99, 0, ""}}) {
    EXPECT_EQ(S::NatureSalle(c.salle), c.nature) << c.salle;
    EXPECT_EQ(S::LibelleGroupeDeSallesSalle(c.salle, false, false), c.groupe) << c.salle;
  }
  // The second argument adds the brackets and the third a leading space. Without a group the text
  // stays empty, so it can be put after a name as it is.
  EXPECT_EQ(S::LibelleGroupeDeSallesSalle(a, true, false), "(G)");
  EXPECT_EQ(S::LibelleGroupeDeSallesSalle(a, true, true), " (G)");
  EXPECT_EQ(S::LibelleGroupeDeSallesSalle(h, true, true), "");
  EXPECT_EQ(S::TexteCapaciteSalle(a), "24");
  // B was created without a capacity, shown as a dash and not as 0.
  EXPECT_EQ(S::TexteCapaciteSalle(b), "-");
  EXPECT_EQ(S::TexteNombreDOccurencesSalle(h), "4");
  EXPECT_EQ(S::NomSiteSalle(a), WinSite::NomSiteParDefaut());
  ASSERT_TRUE(S::ModifierInfosSalle(a, "au fond"));
  // The list names the fields to show, and those left out do not appear. The description of the
  // site follows on a line of its own.
  EXPECT_EQ(S::DecrireSalle(a, {0, 3, 4, 5, 6, 7, 8, 9, 10}, "", 2, false, true),
            "Salle : N°" + std::to_string(a) +
                "; Nom = 'A'; NombreDOccurences = 1; Capacite = 24; Site = " +
                std::to_string(WinSite::NumeroSiteParDefaut()) +
                "; SalleGEP = 0;  EstExtraite = faux; Infos = au fond;\r\nSite : Nom = '" +
                WinSite::NomSiteParDefaut() + "';");
  EXPECT_EQ(S::DecrireSalle(99, {3}, "", 0, false, false), "Salle N°99 inconnu");
}

TEST_F(Salles, TheCapacitiesOfAWalkAddUpUntilARoomOfNoGivenCapacity) {
  const std::uint32_t a = NouvelleSalle("A", 1, 20), b = NouvelleSalle("B", 1, 25);
  const std::uint32_t c = NouvelleSalle("C");
  // AppliquerA hands back the answer of SommerCapacites, and true ends the loop.
  const auto somme = [](const std::vector<std::uint32_t>& salles) {
    std::int32_t total = 0;
    for (std::uint32_t s : salles)
      if (S::Unite().AppliquerA(s, [&] { return S::SommerCapacites(total); })) break;
    return total;
  };
  EXPECT_EQ(somme({a, b}), 45);
  // C gives no capacity, so the total becomes INT_MAX and the walk stops before B. Going on would
  // add 25 to INT_MAX and overflow.
  EXPECT_EQ(somme({a, c, b}), INT_MAX);
}

TEST_F(Salles, AnExtractedGroupCountsItsRoomsAsExtracted) {
  const std::uint32_t g = NouvelleSalle("G", 2);
  const std::uint32_t a = NouvelleSalle("A");
  // A room outside the group, there to show that it is not counted.
  NouvelleSalle("B");
  AjouterAuGroupe(g, a);
  EXPECT_EQ(S::NombreDeSallesExtraites(), 0u);
  ASSERT_TRUE(S::AllerALaSalle(g));
  S::Unite().Tampon()->EstExtraite = true;
  // Changing the buffer alone does not touch the stored record; this call writes it back.
  ASSERT_TRUE(Xi::Modifier(S::Unite().Handle()));
  // G and A are counted, although the flag was set on G alone.
  EXPECT_EQ(S::NombreDeSallesExtraites(), 2u);
}

TEST_F(Salles, ARoomOfAWrongSiteIsReportedAndGivenTheDefaultSite) {
  const std::uint32_t a = NouvelleSalle("A");
  ASSERT_TRUE(S::AllerALaSalle(a));
  // Written through the buffer because ModifierSiteSalle refuses a number that is no site.
  S::Unite().Tampon()->Site = 55;
  ASSERT_TRUE(Xi::Modifier(S::Unite().Handle()));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(S::VerifierTableSalle(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches().at(0).Texte,
            "NumeroSite incorrect pour la salle Salle : Nom = 'A';");
  EXPECT_EQ(S::SiteSalle(a), WinSite::NumeroSiteParDefaut());
  // No second answer is queued: the corrected table passes without a message.
  EXPECT_TRUE(S::VerifierTableSalle(true, true));
}

// The three rooms receive site numbers as an old file would hold them: 2 has a known counterpart,
// 0 means none and 7 has no counterpart. The first becomes Annexe, the two others fall back on the
// default site.
TEST_F(Salles, TheReferencesOfAnOldFileAreTranslatedOrGiveTheDefaults) {
  const std::uint32_t a = NouvelleSalle("A"), b = NouvelleSalle("B"), c = NouvelleSalle("C");
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0xFF));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  // The correspondences live in tables that must exist before one is recorded, and the test
  // releases them itself at the end.
  WinTranslation::Creer();
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinSite::Unite().Handle(), 2, annexe));
  for (const auto& [salle, site] : {std::pair{a, 2u}, std::pair{b, 0u}, std::pair{c, 7u}}) {
    ASSERT_TRUE(S::AllerALaSalle(salle));
    S::Unite().Tampon()->Site = site;
    ASSERT_TRUE(Xi::Modifier(S::Unite().Handle()));
  }
  S::CorrigerReferencesSalles();
  EXPECT_EQ(S::SiteSalle(a), annexe);
  EXPECT_EQ(S::SiteSalle(b), WinSite::NumeroSiteParDefaut());
  EXPECT_EQ(S::SiteSalle(c), WinSite::NumeroSiteParDefaut());
  WinTranslation::Liberer();
}

// Base 0 holds Commune. Base 1 holds COMMUNE, which differs by case and capacity, Labo with a
// reference to a GEP room that leads nowhere, and Amphi with nothing wrong. The tests merge base 1
// into base 0.
class FusionDesSalles : public Salles {
 protected:
  void SetUp() override {
    Salles::SetUp();
    commune_ = NouvelleSalle("Commune", 1, 10);
    // From here on the records are created in base 1, which is now the current one.
    bases_.Nouvelle(1);
    NouvelleSalle("COMMUNE", 1, 40);
    gep_ = InsererArticleDe("SALLEGEP", 4);
    NouvelleSalle("Labo", 1, 16);
    // Acts on Labo, which NouvelleSalle has just left as the current room. The sound reference is
    // set first, then spoiled in the record.
    ASSERT_TRUE(S::ModifierSalleGEPSalleCourante(gep_));
    // The GEP room is merged with its room; one that is gone has no copy.
    ASSERT_TRUE(AbimerReference("SALLE", S::Unite().NumeroCourant(),
                                OctetsFichier::Decalage(&TSalle::SalleGEP)));
    NouvelleSalle("Amphi", 1, 120);
    // The tests run from the target, so the names and numbers they look up are those of base 0.
    NetBase::BaseCourante = 0;
  }
  void TearDown() override {
    // The current base is global and must be 0 again for the next test, even when this one stopped
    // halfway.
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    Salles::TearDown();
  }
  std::uint32_t commune_ = 0, gep_ = 0;
};

TEST_F(FusionDesSalles, AMergeTakesTheNewRoomsExtractedAndLosesAGEPRoomWithoutItsCopy) {
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // The default room, Commune, Labo and Amphi: COMMUNE adds no room of its own.
  EXPECT_EQ(S::NombreDeSalles(), 4u);
  // The room of the same name stands for the source's, with its own fields.
  EXPECT_EQ(Salle(commune_).Capacite, 10);
  EXPECT_FALSE(Salle(commune_).EstExtraite);
  ASSERT_TRUE(S::AllerALaSalleDeNom("Labo"));
  EXPECT_TRUE(S::EstExtraiteSalleCourante());
  // In this mode the room is kept and just loses the reference.
  EXPECT_EQ(S::SalleGEPSalleCourante(), 0u);
  EXPECT_EQ(S::SiteSalleCourante(), WinSite::NumeroSiteParDefaut());
}

TEST_F(FusionDesSalles, AConversionLeavesOutARoomWhoseGEPRoomHasNoCopy) {
  // The merge still answers true: the room is dropped alone, and Amphi, read after it, arrives.
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, nullptr));
  EXPECT_FALSE(S::AllerALaSalleDeNom("Labo"));
  EXPECT_TRUE(S::AllerALaSalleDeNom("Amphi"));
}

}  // namespace
}  // namespace zem::tests
