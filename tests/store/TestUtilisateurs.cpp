// Users, groups and their streams: the built-in users and group, the
// questions about the current user, and the streams of each version.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Codage.h"
#include "store/GroupeUtilisateurs.h"
#include "store/NetUser.h"
#include "store/OctetsFichier.h"
#include "store/ProfilServeur.h"
#include "store/Utilisateur.h"
#include "store/VclProtocole.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

using OctetsFlux = std::string;

// The streams store each number as the four bytes that Ecrire32 lays out, so the test data and the
// program share one byte order.
void Entier(OctetsFlux& o, std::uint32_t v) {
  std::uint8_t b[4];
  OctetsFichier::Ecrire32(b, v);
  o.append(reinterpret_cast<const char*>(b), 4);
}

// A text field always takes N + 1 bytes, whatever the length of the text: a name of 32 takes 33.
// This is what gives all the records of a version the same size.
template <std::size_t N>
void Texte(OctetsFlux& o, std::string_view t) {
  std::uint8_t b[N + 1];
  OctetsFichier::EcrireTexte(b, ShortString<N>(t));
  o.append(reinterpret_cast<const char*>(b), N + 1);
}

// The values of a record before encoding. The password is in clear here; Article codes it when it
// writes the record.
struct UtilisateurFlux {
  std::uint32_t Ident;
  std::string Nom, Code, Identifiant, MotDePasse, Categorie;
  std::uint8_t Superviseur = 0, Actif = 1;
};

// A user record of a stream, in the layout of its version.
OctetsFlux Article(const UtilisateurFlux& u, int version) {
  OctetsFlux o;
  Entier(o, u.Ident);
  Texte<32>(o, u.Nom);
  Texte<3>(o, u.Code);
  // Version 1 has neither this field nor the last byte of the record, which makes its records 32
  // bytes shorter than the others.
  if (version != 1) Texte<30>(o, u.Identifiant);
  const std::string code = TMotDePasse::Coder(u.MotDePasse, "");
  // The coded password is appended without a length, so it must have a fixed size. The other
  // fields of a current record add up to 96 bytes, which leaves 16 of the 112 for it.
  o += code;
  o += static_cast<char>(u.Superviseur);
  Texte<20>(o, u.Categorie);
  o += static_cast<char>(u.Actif);
  if (version != 1) o += '\0';
  return o;
}

// Builds a whole stream: version, number of records and last Ident, 12 bytes in all, then the
// records and a closing 666. A nonzero versionArticles gives the records another layout than the
// one the header announces.
OctetsFlux FluxUtilisateurs(int version, std::uint32_t dernier,
                            const std::vector<UtilisateurFlux>& articles, int versionArticles = 0) {
  OctetsFlux o;
  Entier(o, static_cast<std::uint32_t>(version));
  Entier(o, static_cast<std::uint32_t>(articles.size()));
  Entier(o, dernier);
  for (const auto& a : articles) o += Article(a, versionArticles ? versionArticles : version);
  Entier(o, 666);
  return o;
}

class Utilisateurs : public ::testing::Test {
 protected:
  // The tables, counters, hooks and connection state are static and outlive a test, so each test
  // starts from empty tables and from Idents that begin again at 1.
  void SetUp() override {
    Utilisateur::DernierIdent = 0;
    GroupeUtilisateurs::DernierIdent = 0;
    Utilisateur::Services.ApresCreationUtilisateursParDefaut = nullptr;
    GroupeUtilisateurs::Services.ApresCreationGroupesParDefaut = nullptr;
    NetUser::RecreerTablesUtilisateurs("");
  }
  void TearDown() override {
    // Hooks set by a test capture its local variables by reference and must be gone before
    // anything calls them after the test.
    Utilisateur::Services.ApresCreationUtilisateursParDefaut = nullptr;
    GroupeUtilisateurs::Services.ApresCreationGroupesParDefaut = nullptr;
    Utilisateur::CodeUtilisateurConnecte = "";
    Utilisateur::SuperviseurConnecte = 0;
    NetUser::ConnexionEtablie = false;
    NetUser::RecreerTablesUtilisateurs("");
  }

  // "Ident:Code:Identifiant:Nom:Actif" per user, in record-number order.
  static std::vector<std::string> Contenu() {
    std::vector<std::string> lignes;
    // The action gets no user as argument: it reads the current record, which the walk has moved
    // to. It answers false so that the walk reaches every user.
    Utilisateur::ParcourirUtilisateurs(
        [&](void*) {
          const TypeUtilisateur& u = *Utilisateur::Utilisateurs;
          lignes.push_back(std::to_string(u.Ident) + ":" + u.Code.str() + ":" +
                           u.Identifiant.str() + ":" + u.Nom.str() + ":" + std::to_string(u.Actif));
          return false;
        },
        nullptr);
    return lignes;
  }

  static void Lire(const OctetsFlux& flux) {
    std::istringstream entree(flux);
    Utilisateur::LireUtilisateurs(entree);
  }
};

TEST_F(Utilisateurs, BuiltInUsersAreCreatedOnceWithoutPassword) {
  int appels = 0;
  Utilisateur::Services.ApresCreationUtilisateursParDefaut = [&] { ++appels; };
  // No user comes from an empty stream, so reading ends by creating the two built-in users and
  // calling the hook once.
  Lire("");  // an empty stream
  EXPECT_EQ(Contenu(), (std::vector<std::string>{"1:SPR:SPR:Superviseur:1", "2:INV:INV:Invité:1"}));
  EXPECT_EQ(appels, 1);
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("SPR"));
  EXPECT_EQ(Utilisateur::Utilisateurs->Superviseur, 1);
  EXPECT_TRUE(Utilisateur::EstSansMotDePasse(Utilisateur::Utilisateurs->MotDePasse->Code()));
  EXPECT_FALSE(Utilisateur::ExisteUtilisateurAvecMotDePasse());
  // Creating the supervisor again fails; the counter has moved on.
  EXPECT_FALSE(Utilisateur::CreerUtilisateur("SPR"));
  // Idents 1 and 2 went to the built-in users and 3 was spent on the refused creation. Idents can
  // therefore have gaps, and the counter is not a number of users.
  EXPECT_EQ(Utilisateur::DernierIdent, 3u);
  // Asked again, they exist: nothing changes, no Ident is spent.
  Utilisateur::CreerUtilisateursParDefaut();
  EXPECT_EQ(Contenu().size(), 2u);
  EXPECT_EQ(Utilisateur::DernierIdent, 3u);
}

TEST_F(Utilisateurs, DefaultPasswordGoesToTheBuiltInUsers) {
  // The text given when the tables are recreated is kept and becomes the password of the built-in
  // users created afterwards.
  NetUser::RecreerTablesUtilisateurs("secret");
  Utilisateur::CreerUtilisateursParDefaut();
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("INV"));
  EXPECT_EQ(Utilisateur::Utilisateurs->MotDePasse->ValeurClaire(), "secret");
  EXPECT_TRUE(Utilisateur::AMotDePassePropreCourant());
  EXPECT_TRUE(Utilisateur::ExisteUtilisateurAvecMotDePasse());
  // The supervisor's own password does not count.
  NetUser::RecreerTablesUtilisateurs("");
  Utilisateur::CreerUtilisateursParDefaut();
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("SPR"));
  TypeUtilisateur u = *Utilisateur::Utilisateurs;
  u.MotDePasse->SetValeurClaire("maitre");
  ASSERT_TRUE(Utilisateur::ModifierUtilisateur(u));
  // The supervisor has just been given a password, yet the answer is false: only the other users
  // count.
  EXPECT_FALSE(Utilisateur::ExisteUtilisateurAvecMotDePasse());
}

TEST_F(Utilisateurs, QuestionsAboutTheCurrentUser) {
  Utilisateur::CreerUtilisateursParDefaut();
  GroupeUtilisateurs::CreerGroupesParDefaut();
  // The code holds three characters, so this user is stored, and found below, as DUP.
  ASSERT_TRUE(Utilisateur::CreerUtilisateur("DUPont"));
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("DUP"));
  // A four-character code is searched on its first three; case is ignored by
  // the search, not by the supervisor test.
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("sprx"));
  EXPECT_EQ(Utilisateur::Utilisateurs->Code.str(), "SPR");
  EXPECT_TRUE(Utilisateur::EstSuperviseurCourant());
  struct Cas {
    const char* Code;
    bool Superviseur, Invite, Administrateur;
    std::uint8_t Genre;
  };
  // The last column is the kind of the group that the user falls in. The supervisor gets 0, the
  // kind of the built-in administration group; the guest and an ordinary user both get 3.
  const Cas cas[] = {{"SPR", true, false, true, 0},
                     {"INV", false, true, false, 3},
                     {"DUP", false, false, false, 3}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode(c.Code));
    EXPECT_EQ(Utilisateur::EstSuperviseurCourant(), c.Superviseur) << c.Code;
    EXPECT_EQ(Utilisateur::EstInviteCourant(), c.Invite) << c.Code;
    EXPECT_EQ(Utilisateur::EstAdministrateurProfilCourant(), c.Administrateur) << c.Code;
    EXPECT_EQ(Utilisateur::EstAdministrateurDansUnProfil(), c.Superviseur) << c.Code;
    EXPECT_EQ(Utilisateur::GenreGroupeUtilisateurCourant(ProfilServeur::ProfilCourant), c.Genre)
        << c.Code;
  }
  // Without a group of the administration's name, the supervisor has none.
  ASSERT_TRUE(GroupeUtilisateurs::AllerAuGroupeDeNom(GroupeUtilisateurs::NomGroupeAdministration));
  TypeGroupeUtilisateurs g = *GroupeUtilisateurs::Groupes;
  // Only the name changes and the group keeps kind 0, so this shows that the supervisor's group is
  // looked up by name. Once it is not found, the supervisor gets 3 like the others.
  g.Nom = "Administration d'avant";
  ASSERT_TRUE(GroupeUtilisateurs::ModifierGroupe(g));
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("SPR"));
  EXPECT_EQ(Utilisateur::GenreGroupeUtilisateurCourant(0), 3);
}

TEST_F(Utilisateurs, TheConnectedUser) {
  Utilisateur::CreerUtilisateursParDefaut();
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("SPR"));
  NetUser::NoterUtilisateurConnecte();  // nobody connected
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "");
  EXPECT_EQ(Utilisateur::SuperviseurConnecte, 0);
  // The flag alone notes nobody. The call that follows copies the code and the supervisor mark of
  // the current user, so the position must be right beforehand.
  NetUser::ConnexionEtablie = true;
  NetUser::NoterUtilisateurConnecte();
  EXPECT_EQ(Utilisateur::CodeUtilisateurConnecte.str(), "SPR");
  EXPECT_EQ(Utilisateur::SuperviseurConnecte, 1);
  // Moving to the guest makes the two questions below depend on the noted code: answered from the
  // current record, they would be false.
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("INV"));
  const std::uint32_t courant = Xi::NumeroCourant(Utilisateur::Utilisateurs);
  EXPECT_TRUE(Utilisateur::UtilisateurConnecteEstSuperviseur());
  EXPECT_TRUE(Utilisateur::UtilisateurConnecteEstAdministrateur());
  EXPECT_EQ(Xi::NumeroCourant(Utilisateur::Utilisateurs), courant);  // position kept
}

TEST_F(Utilisateurs, UpdatingKeepsTheSupervisorActive) {
  Utilisateur::CreerUtilisateursParDefaut();
  ASSERT_TRUE(Utilisateur::CreerUtilisateur("DUP"));
  for (const char* code : {"SPR", "DUP"}) {
    ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode(code));
    TypeUtilisateur u = *Utilisateur::Utilisateurs;
    u.Actif = 0;
    // The update succeeds for both users. For the supervisor the request to deactivate is dropped
    // without an error, and Actif stays 1.
    ASSERT_TRUE(Utilisateur::ModifierUtilisateur(u));
    // The user is looked up again so that the check reads the table and not the copy that was
    // passed in.
    ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode(code));
    EXPECT_EQ(Utilisateur::Utilisateurs->Actif, std::string(code) == "SPR" ? 1 : 0) << code;
  }
  TypeUtilisateur inconnu{};
  inconnu.Ident = 99;
  // The record to update is found by its Ident, so one that matches no user gives false.
  EXPECT_FALSE(Utilisateur::ModifierUtilisateur(inconnu));
}

TEST_F(Utilisateurs, WalkNotesTheNextUserBeforeTheAction) {
  Utilisateur::CreerUtilisateursParDefaut();
  for (const char* code : {"AAA", "BBB", "CCC"}) ASSERT_TRUE(Utilisateur::CreerUtilisateur(code));
  std::vector<std::string> vus;
  // The action deletes the user it is given; the walk still visits everyone.
  Utilisateur::ParcourirUtilisateurs(
      [&](void*) {
        vus.push_back(Utilisateur::Utilisateurs->Code.str());
        // The record holds its password by pointer. It is freed first, because the pointer goes
        // away with the record.
        delete Utilisateur::Utilisateurs->MotDePasse;
        // The current record disappears during the walk. A walk that looked for the next user only
        // after the action would start from a deleted position.
        Xi::Supprimer(Utilisateur::Utilisateurs);
        return false;
      },
      nullptr);
  EXPECT_EQ(vus, (std::vector<std::string>{"SPR", "INV", "AAA", "BBB", "CCC"}));
  // Stops at the first true answer.
  Utilisateur::CreerUtilisateursParDefaut();
  int appels = 0;
  // The deletions emptied the table, so the two built-in users were created again. The action
  // answers true on the first of them, and the walk returns that answer without visiting the
  // second.
  EXPECT_TRUE(Utilisateur::ParcourirUtilisateurs([&](void*) { return ++appels == 1; }, nullptr));
  EXPECT_EQ(appels, 1);
}

// Users streams of every version the program reads.
TEST_F(Utilisateurs, StreamsOfEachVersionAreRead) {
  // One set of records serves all the versions. A record without an Ident or without a code is
  // skipped, and reading goes on with the next one.
  const std::vector<UtilisateurFlux> articles = {
      {4, "Dupont", "DUP", "jdupont", "motdepasse", "Profs", 0, 1},
      {5, "Martin", "MAR", "mmartin", "", "Vie scolaire", 0, 0},
      {0, "Sans ident", "ZZZ", "z", "", "", 0, 1},  // skipped
      {6, "Sans code", "", "y", "", "", 0, 1},      // skipped
      {7, "Ancien", "SPR", "SPR", "", "", 1, 0},    // the supervisor, renamed and active
  };
  struct Cas {
    int Version;
    std::vector<std::string> Attendu;
  };
  // Version 1 stores no Identifiant, so the code takes its place. The supervisor is recognised by
  // its code: it keeps the Ident 7 of the stream, but its name and its active mark are set again.
  const Cas cas[] = {
      {7,
       {"4:DUP:jdupont:Dupont:1", "5:MAR:mmartin:Martin:0", "7:SPR:SPR:Superviseur:1",
        "8:INV:INV:Invité:1"}},
      {2,
       {"4:DUP:jdupont:Dupont:1", "5:MAR:mmartin:Martin:0", "7:SPR:SPR:Superviseur:1",
        "8:INV:INV:Invité:1"}},
      {1,
       {"4:DUP:DUP:Dupont:1", "5:MAR:MAR:Martin:0", "7:SPR:SPR:Superviseur:1",
        "8:INV:INV:Invité:1"}},
      {3, {"8:SPR:SPR:Superviseur:1", "9:INV:INV:Invité:1"}},  // no record of that version
  };
  for (const Cas& c : cas) {
    NetUser::RecreerTablesUtilisateurs("");
    // The last Ident in the header is 7, so the first user created after reading gets 8. The
    // counter is not reset between versions, so this also shows that the stream's value replaces
    // the one left by the previous pass.
    Lire(FluxUtilisateurs(c.Version, 7, articles, c.Version == 3 ? 7 : 0));
    EXPECT_EQ(Contenu(), c.Attendu) << "version " << c.Version;
    // The version 3 stream yields no user of its own, only its counter, so there is no DUP to look
    // at.
    if (c.Version != 3) {
      ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("DUP"));
      EXPECT_EQ(Utilisateur::Utilisateurs->MotDePasse->ValeurClaire(), "motdepasse");
      EXPECT_EQ(Utilisateur::Utilisateurs->Categorie.str(), "Profs");
    }
  }
}

TEST_F(Utilisateurs, StreamWrittenAndReadBackKeepsCodedPasswords) {
  Utilisateur::CreerUtilisateursParDefaut();
  ASSERT_TRUE(Utilisateur::CreerUtilisateur("DUP"));
  // A successful creation leaves the new user current, so no search is needed.
  TypeUtilisateur u = *Utilisateur::Utilisateurs;
  u.Nom = "Dupont";
  u.Categorie = "Profs";
  u.MotDePasse->SetValeurClaire("Très-secret");
  ASSERT_TRUE(Utilisateur::ModifierUtilisateur(u));
  const std::string code = u.MotDePasse->Code();
  std::ostringstream sortie;
  Utilisateur::EcrireUtilisateurs(sortie);
  const std::string flux = sortie.str();
  // 12 bytes of header, three records of 112 and the closing 4 make 352.
  ASSERT_EQ(flux.size(), 12 + 3 * 112 + 4u);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(flux.data())), 7u);
  // The password is in the file in its coded form only.
  EXPECT_EQ(flux.find("Très-secret"), std::string::npos);
  EXPECT_NE(flux.find(code), std::string::npos);
  const auto avant = Contenu();
  const std::uint32_t dernier = Utilisateur::DernierIdent;
  NetUser::RecreerTablesUtilisateurs("");
  // The counter is cleared too, so the value checked after reading can only come from the stream.
  Utilisateur::DernierIdent = 0;
  Lire(flux);
  EXPECT_EQ(Contenu(), avant);
  EXPECT_EQ(Utilisateur::DernierIdent, dernier);
  ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode("DUP"));
  EXPECT_EQ(Utilisateur::Utilisateurs->MotDePasse->Code(), code);
  std::ostringstream encore;
  Utilisateur::EcrireUtilisateurs(encore);
  // Writing again must give the same bytes, which covers the fields that Contenu does not show,
  // such as the category and the supervisor mark.
  EXPECT_EQ(encore.str(), flux);
}

TEST_F(Utilisateurs, DamagedStreamsAreReadAsFarAsTheyGo) {
  const OctetsFlux complet = FluxUtilisateurs(
      7, 9, {{4, "Dupont", "DUP", "d", "", "", 0, 1}, {5, "Martin", "MAR", "m", "", "", 0, 1}});
  // Cut anywhere: what is whole is read, the built-in users are there.
  for (std::size_t n = 0; n <= complet.size(); ++n) {
    NetUser::RecreerTablesUtilisateurs("");
    Lire(complet.substr(0, n));
    const auto contenu = Contenu();
    // A record counts only when all its 112 bytes are there: cut at 235, (235 - 12) / 112 gives 1,
    // so one user is read and two are built in. Lengths under 12 are set apart because the
    // unsigned subtraction would wrap.
    const std::size_t lus = n < 12 ? 0 : std::min<std::size_t>((n - 12) / 112, 2);
    ASSERT_EQ(contenu.size(), lus + 2) << n;
  }
  // A count far beyond what the stream holds allocates nothing and stops at its end.
  OctetsFlux enorme = complet;
  // Offset 4 is the number of records, after the version.
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(enorme.data()) + 4, 0xFFFFFFFF);
  NetUser::RecreerTablesUtilisateurs("");
  Lire(enorme);
  EXPECT_EQ(Contenu().size(), 4u);
  // A counter behind the Idents read does not give an Ident twice.
  OctetsFlux retard = complet;
  // Offset 8 is the last Ident. It says 1 while the records go up to 5, so the counter has to be
  // raised to 5 and the built-in users get 6 and 7.
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(retard.data()) + 8, 1);
  NetUser::RecreerTablesUtilisateurs("");
  Utilisateur::DernierIdent = 0;
  Lire(retard);
  EXPECT_EQ(Contenu(), (std::vector<std::string>{"4:DUP:d:Dupont:1", "5:MAR:m:Martin:1",
                                                 "6:SPR:SPR:Superviseur:1", "7:INV:INV:Invité:1"}));
}

// Takes over the resets of the users' tests, which also cover the groups' counter and hook.
class Groupes : public Utilisateurs {
 protected:
  static std::vector<std::string> ContenuGroupes() {
    std::vector<std::string> lignes;
    TypeGroupeUtilisateurs* g = GroupeUtilisateurs::Groupes;
    for (bool ok = Xi::Premier(g, 0); ok; ok = Xi::Suivant(g, 0))
      lignes.push_back(std::to_string(g->Ident) + ":" + g->Nom.str() + ":" +
                       std::to_string(g->Genre) + ":" + g->Droits.EnChaine());
    return lignes;
  }
  // A group record takes 72 bytes: 4 for the Ident, 33 for the name, 1 for the kind, 32 for the
  // rights and 2 zeros. The last Ident is always written as 10, so the next group created after
  // reading gets 11.
  static OctetsFlux FluxGroupes(int version, const std::vector<TypeGroupeUtilisateurs>& groupes) {
    OctetsFlux o;
    Entier(o, static_cast<std::uint32_t>(version));
    Entier(o, static_cast<std::uint32_t>(groupes.size()));
    Entier(o, 10);
    for (const auto& g : groupes) {
      Entier(o, g.Ident);
      Texte<32>(o, g.Nom.vue());
      o += static_cast<char>(g.Genre);
      // The rights are a set of 256 bits, one for each value from 0 to 255, stored as they are in
      // memory.
      o.append(reinterpret_cast<const char*>(g.Droits.Octets.data()), 32);
      o += std::string(2, '\0');
    }
    Entier(o, 666);
    return o;
  }
  static TypeGroupeUtilisateurs Groupe(std::uint32_t ident, std::string_view nom,
                                       std::uint8_t genre, TDroitsUtilisateurs droits) {
    TypeGroupeUtilisateurs g{};
    g.Ident = ident;
    g.Nom = nom;
    g.Genre = genre;
    g.Droits = droits;
    return g;
  }
};

TEST_F(Groupes, EmptyStreamGivesTheAdministrationGroupAndCallsTheHook) {
  int appels = 0;
  GroupeUtilisateurs::Services.ApresCreationGroupesParDefaut = [&] { ++appels; };
  std::istringstream vide("");
  GroupeUtilisateurs::LireGroupes(vide, nullptr);
  // The built-in group has every right from 1 up; 0 is not in the set.
  EXPECT_EQ(ContenuGroupes(), (std::vector<std::string>{"1:Administration:0:[1..255]"}));
  EXPECT_EQ(appels, 1);
}

TEST_F(Groupes, StreamsAreReadWithConversionAndTheAdministrationGroupChecked) {
  int appels = 0;
  GroupeUtilisateurs::Services.ApresCreationGroupesParDefaut = [&] { ++appels; };
  // The second group has no Ident and the third no name, so only the first is read, like the users
  // without an Ident or a code.
  const auto groupes = {Groupe(3, "Profs", 1, TDroitsUtilisateurs{2, 4}),
                        Groupe(0, "Sans ident", 1, {}), Groupe(5, "", 1, {})};
  std::vector<std::string> conversions;
  const GroupeUtilisateurs::TConversionDroits conversion = [&](std::int32_t version,
                                                               TDroitsUtilisateurs& droits) {
    conversions.push_back(std::to_string(version));
    // Adds a right that no group in the streams has, so that 200 in a result shows the conversion
    // was applied.
    droits.Inclure(200);
  };
  // Version 5: no conversion; no group of kind 0, so the administration group
  // is created (after the counter read), without the hook.
  std::istringstream v5(FluxGroupes(5, groupes));
  GroupeUtilisateurs::LireGroupes(v5, conversion);
  EXPECT_EQ(ContenuGroupes(),
            (std::vector<std::string>{"3:Profs:1:[2,4]", "11:Administration:0:[1..255]"}));
  EXPECT_TRUE(conversions.empty());
  // The hook goes with the creation of default groups in an empty table. Here a group had been
  // read, and only the missing administration group was added.
  EXPECT_EQ(appels, 0);
  // Another version: converted.
  GroupeUtilisateurs::CreerTableGroupes();
  // Direction has kind 0 and so counts as the administration group whatever its name: no other one
  // is created.
  std::istringstream v4(FluxGroupes(
      4, {Groupe(3, "Profs", 1, TDroitsUtilisateurs{2}), Groupe(4, "Direction", 0, {})}));
  GroupeUtilisateurs::LireGroupes(v4, conversion);
  EXPECT_EQ(ContenuGroupes(),
            (std::vector<std::string>{"3:Profs:1:[2,200]", "4:Direction:0:[200]"}));
  // The conversion runs once for each group and receives the version of the stream.
  EXPECT_EQ(conversions, (std::vector<std::string>{"4", "4"}));
  // Written and read back.
  std::ostringstream sortie;
  GroupeUtilisateurs::EcrireGroupes(sortie);
  ASSERT_EQ(sortie.str().size(), 12 + 2 * 72 + 4u);
  const auto avant = ContenuGroupes();
  GroupeUtilisateurs::CreerTableGroupes();
  std::istringstream relu(sortie.str());
  GroupeUtilisateurs::LireGroupes(relu, conversion);
  EXPECT_EQ(ContenuGroupes(), avant);
  // Still the two calls from before: the stream is written in a version that needs no conversion,
  // so the 200 already added is simply read back.
  EXPECT_EQ(conversions.size(), 2u);
}

TEST_F(Groupes, GroupsAreFoundByNameAndIdent) {
  ASSERT_TRUE(GroupeUtilisateurs::CreerGroupe("Profs"));
  EXPECT_FALSE(GroupeUtilisateurs::CreerGroupe("PROFS"));  // names compare case ignored
  // As with users, the refused creation has spent an Ident, which is why no group answers to 2
  // below.
  EXPECT_EQ(GroupeUtilisateurs::DernierIdent, 2u);
  EXPECT_TRUE(GroupeUtilisateurs::AllerAuGroupeDeNom("profs"));
  EXPECT_TRUE(GroupeUtilisateurs::AllerAuGroupeDIdent(1));
  // A new group starts with the same rights as the administration group; only its kind sets it
  // apart.
  EXPECT_EQ(GroupeUtilisateurs::Groupes->Droits, TDroitsUtilisateurs::Intervalle(1, 255));
  EXPECT_EQ(GroupeUtilisateurs::Groupes->Genre, GroupeUtilisateurs::GenreOrdinaire);
  EXPECT_FALSE(GroupeUtilisateurs::AllerAuGroupeDIdent(2));
}

// Counts its destructions in a variable of the test, so the test can see when a form really goes
// away. That variable must outlive the form.
struct Fiche {
  explicit Fiche(int* detruites) : detruites_(detruites) {}
  ~Fiche() { ++*detruites_; }
  int* detruites_;
};

TEST(VclProtocole, ReleasedFormsLiveUntilTheNextCreation) {
  int detruites = 0;
  Fiche* premiere = nullptr;
  Fiche* seconde = nullptr;
  // The form is stored in the variable passed by reference, and the other arguments go to its
  // constructor.
  VclProtocole::CreerFiche(premiere, &detruites);
  ASSERT_NE(premiere, nullptr);
  // Releasing only marks the form: it stays alive and its variable stays set. A second release of
  // a marked form answers false and does not count it twice.
  EXPECT_TRUE(VclProtocole::LibererFiche(premiere));
  EXPECT_FALSE(VclProtocole::LibererFiche(premiere));
  EXPECT_NE(premiere, nullptr);
  EXPECT_EQ(detruites, 0);
  VclProtocole::CreerFiche(seconde, &detruites);
  // Creating the second form destroyed the marked one and set its variable to null, although that
  // variable was not passed to the call. A form's variable must therefore still exist when the
  // form is destroyed.
  EXPECT_EQ(premiere, nullptr);
  EXPECT_EQ(detruites, 1);
  EXPECT_TRUE(VclProtocole::LibererFiche(seconde));
  // Destroys the marked forms without waiting for another creation, and clears their variables in
  // the same way.
  VclProtocole::DetruireFichesMarquees();
  EXPECT_EQ(detruites, 2);
  EXPECT_EQ(seconde, nullptr);
}

}  // namespace
}  // namespace zem::tests
