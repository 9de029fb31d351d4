// What every table shares, tested once on the test tables of persons (which
// refer to the civilities and to each other) and of links (which refer to a
// person or a civility by genre): Idents, default records and their check,
// references, cascades and usage bits, the change protocol, checks, texts
// and dumps, converters, declaration, merge and old-format reading.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "TablePersonnes.h"
#include "framework/Exceptions.h"
#include "framework/Garde.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/RangsIndex.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/resources/WinCivilite.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/PhotoXi.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Personnes::Unite;

class CadreDesTables : public ::testing::Test {
 protected:
  void SetUp() override {
    signalPrecedent_ = UniteTable::Services.SignalerBaseModifiee;
    UniteTable::Services.SignalerBaseModifiee = [this] { ++modifications_; };
    base_ = &bases_.Nouvelle();
    m_ = WinCivilite::NumeroCiviliteDIdent(2);
    mme_ = WinCivilite::NumeroCiviliteDIdent(4);
    dupont_ = Personnes::Creer("Dupont", m_, 0, 40);
    martin_ = Personnes::Creer("Martin", mme_, dupont_, 30);
    ASSERT_NE(martin_, 0u);
    modifications_ = 0;
  }
  void TearDown() override {
    // Give the program's own signal back to the tests that follow.
    UniteTable::Services.SignalerBaseModifiee = signalPrecedent_;
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  std::uint32_t ParDefaut() { return Unite().NumeroParDefaut(); }
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    Unite().Parcourir(0, [&] {
      noms.push_back(Unite().Tampon()->Nom.str());
      return false;
    });
    return noms;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_;
  TNetBase* base_ = nullptr;
  int modifications_ = 0;
  std::function<void()> signalPrecedent_;
  std::uint32_t m_ = 0, mme_ = 0, dupont_ = 0, martin_ = 0;
};

// ---- Idents

TEST_F(CadreDesTables, AnIdentIsNeverGivenTwiceEvenWhenItsNumberIs) {
  EXPECT_EQ(Unite().Ident(martin_), 3u);  // after the default person and Dupont
  ASSERT_TRUE(Unite().Supprimer(martin_, false));
  const std::uint32_t durand = Personnes::Creer("Durand", m_);
  EXPECT_EQ(durand, martin_);  // the free number is taken again
  EXPECT_EQ(Unite().Ident(durand), 4u);
  EXPECT_EQ(Unite().DernierIdent(), 4u);
}

TEST_F(CadreDesTables, SavedAndReadBackIdentsAndReferencesHoldWhileNumbersMove) {
  const std::uint32_t durand = Personnes::Creer("Durand", mme_, martin_);
  ASSERT_TRUE(Unite().Supprimer(dupont_, false));
  ASSERT_EQ(Personnes::Article(martin_).Parrain, 0u);  // Martin's godparent: gone with him
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Idents.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Idents.ZEM")));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "Martin", "Durand"}));
  const std::uint32_t martin = Unite().NumeroDIdent(3), nouveauDurand = Unite().NumeroDIdent(4);
  EXPECT_EQ(martin, 2u);         // was 3
  EXPECT_EQ(nouveauDurand, 3u);  // was 4
  EXPECT_NE(durand, nouveauDurand);
  EXPECT_EQ(Personnes::Article(nouveauDurand).Parrain, martin);
  EXPECT_EQ(Personnes::Article(nouveauDurand).Civilite, WinCivilite::NumeroCiviliteDIdent(4));
  EXPECT_EQ(Personnes::Creer("Petit", m_), 4u);
  EXPECT_EQ(Unite().Ident(4), 5u);
}

TEST_F(CadreDesTables, AStaleCounterInTheFileStillGivesFreshIdents) {
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Compteur.ZEM")));
  // The header of PERSONNE, the last table, with its counter set back to 1.
  std::vector<std::uint8_t> octets = LireOctets(Fichier("Compteur.ZEM"));
  const auto mot = [&](std::size_t p) {
    return octets[p] | octets[p + 1] << 8 | octets[p + 2] << 16;
  };
  const std::size_t entete = 20 + mot(4) + mot(8) + 143 * 208;
  ASSERT_EQ(std::string(reinterpret_cast<const char*>(&octets[entete + 1]), octets[entete]),
            "PERSONNE");
  ASSERT_EQ(octets[entete + 144], 3);
  octets[entete + 144] = 1;
  EcrireOctets(Fichier("Compteur.ZEM"), octets);
  ASSERT_TRUE(bases_.Charger(Fichier("Compteur.ZEM")));
  EXPECT_EQ(Unite().DernierIdent(), 3u);
  EXPECT_EQ(Unite().Ident(Personnes::Creer("Petit", m_)), 4u);
}

// ---- Default records, names, references: changes refused or made

struct CasDeChangement {
  const char* nom;
  // The change, on the records of the fixture (default person, Dupont, Martin).
  bool (*changer)(std::uint32_t parDefaut, std::uint32_t dupont, std::uint32_t martin,
                  std::uint32_t mme);
  bool resultat;
  std::uint32_t commande;  // the command of a change made
};

const CasDeChangement CasDeChangements[] = {
    {"a protected field of the default record",
     [](std::uint32_t d, std::uint32_t, std::uint32_t, std::uint32_t mme) {
       return Unite().Modifier(d, Personnes::ChampCivilite, mme);
     },
     false, 0},
    {"a field still settable on the default record",
     [](std::uint32_t d, std::uint32_t, std::uint32_t, std::uint32_t) {
       return Personnes::ModifierAgePersonne(d, 7);
     },
     true, 0x807E0208},
    {"deleting the default record without force",
     [](std::uint32_t d, std::uint32_t, std::uint32_t, std::uint32_t) {
       return Unite().Supprimer(d, false);
     },
     false, 0},
    {"deleting the default record with force",
     [](std::uint32_t d, std::uint32_t, std::uint32_t, std::uint32_t) {
       return Unite().Supprimer(d, true);
     },
     true, 0x807E0300},
    {"a name that differs from another only by case",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Personnes::ModifierNomPersonne(m, "DUPONT");
     },
     false, 0x807E0202},
    {"a reference to no record",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().Modifier(m, Personnes::ChampCivilite, std::uint32_t{99});
     },
     false, 0x807E0204},
    {"an empty reference where there must be one",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().Modifier(m, Personnes::ChampCivilite, std::uint32_t{0});
     },
     false, 0x807E0204},
    {"an empty reference where there may be none",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().Modifier(m, Personnes::ChampParrain, std::uint32_t{0});
     },
     true, 0x807E0206},
    {"an unchanged value, compared first",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Personnes::ModifierAgePersonne(m, 30);
     },
     false, 0x807E0208},
    {"a new record whose name is taken but for its case",
     [](std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t mme) {
       return Personnes::Creer("dUpOnT", mme) != 0;
     },
     false, 0x807E0100},
};

class Changements : public CadreDesTables, public ::testing::WithParamInterface<CasDeChangement> {};

TEST_P(Changements, AreMadeOrRefusedUnderTheirCommand) {
  const CasDeChangement& c = GetParam();
  const std::uint32_t dernierIdent = Unite().DernierIdent();
  const std::uint32_t nombre = Unite().Nombre();
  const TPersonne martin = Personnes::Article(martin_);
  const std::uint32_t parDefaut = ParDefaut();
  ASSERT_NE(parDefaut, 0u);
  // A change made marks the base modified under its command.
  std::uint32_t vue = 0;
  UniteTable::Services.SignalerBaseModifiee = [&] {
    ++modifications_;
    vue = WinTraitement::CommandeCourante();
  };
  EXPECT_EQ(c.changer(parDefaut, dupont_, martin_, mme_), c.resultat) << c.nom;
  EXPECT_TRUE(WinTraitement::Commandes().empty()) << c.nom;
  if (c.resultat) {
    EXPECT_EQ(modifications_, 1) << c.nom;
    EXPECT_EQ(vue, c.commande) << c.nom;
  } else {
    EXPECT_EQ(modifications_, 0) << c.nom;
    EXPECT_EQ(Unite().DernierIdent(), dernierIdent) << c.nom << ": an Ident spent";
    EXPECT_EQ(Unite().Nombre(), nombre) << c.nom;
    const TPersonne apres = Personnes::Article(martin_);
    EXPECT_EQ(std::memcmp(&apres, &martin, sizeof apres), 0) << c.nom << ": Martin changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Cadre, Changements, ::testing::ValuesIn(CasDeChangements),
                         [](const ::testing::TestParamInfo<CasDeChangement>& i) {
                           return "Cas" + std::to_string(i.index);
                         });

TEST_F(CadreDesTables, ARefusalAfterItsCommandWasPushedPopsIt) {
  // Seen from inside: the reference check runs under the field's command.
  std::vector<std::uint32_t> vues;
  Unite().AppliquerA(martin_, [&] {
    return Unite().ModifierCourant(
        Personnes::ChampAge,
        [&](const void*) {
          vues = WinTraitement::Commandes();
          return false;
        },
        [](void*) {});
  });
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{0x807E0208}));
  // A refusal before anything is touched pushes nothing.
  vues.clear();
  Unite().AppliquerA(ParDefaut(), [&] {
    return Unite().ModifierCourant(
        Personnes::ChampNom,
        [&](const void*) {
          vues.push_back(1);
          return true;
        },
        [](void*) {});
  });
  EXPECT_TRUE(vues.empty());
}

TEST_F(CadreDesTables, ARefusedCreationLeavesTheCurrentRecordForTheChangesThatFollow) {
  ASSERT_TRUE(Personnes::AllerALaPersonne(dupont_));
  EXPECT_EQ(Personnes::Creer("DUPONT", m_), 0u);
  // The record the store refused is not written over Dupont by the next change.
  EXPECT_EQ(Unite().NumeroCourant(), dupont_);
  EXPECT_TRUE(Personnes::ModifierAgePersonneCourante(41));
  EXPECT_EQ(Personnes::Article(dupont_).Nom.str(), "Dupont");
  EXPECT_EQ(Personnes::Article(dupont_).Age, 41);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "Dupont", "Martin"}));
}

TEST_F(CadreDesTables, ListsKeepWhatCouldNotBeDone) {
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  EXPECT_TRUE(Unite().SupprimerListe(liste));  // empty: nothing to do
  for (std::uint32_t n : {ParDefaut(), dupont_, martin_, 77u}) Traces::AjouterEnFin(n, liste);
  EXPECT_TRUE(Unite().SupprimerListe(liste));
  ASSERT_EQ(liste.Nombre, 2u);
  EXPECT_EQ(liste.Valeur(1), ParDefaut());
  EXPECT_EQ(liste.Valeur(2), 77u);
  EXPECT_EQ(Noms(), (std::vector<std::string>{""}));
  EXPECT_EQ(modifications_, 2);
  Traces::LibererListe(liste);

  TListeNumeros ages;
  Traces::InitialiserListe(ages);
  const std::uint32_t a = Personnes::Creer("A", m_), b = Personnes::Creer("B", m_);
  for (std::uint32_t n : {a, 0u, b}) Traces::AjouterEnFin(n, ages);
  std::vector<std::uint32_t> codes;
  UniteTable::Services.SignalerBaseModifiee = [&] { codes = WinTraitement::Commandes(); };
  EXPECT_TRUE(Personnes::ModifierAgePersonnes(ages, 12));
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{0x807E0209, 0x807E0208}));
  ASSERT_EQ(ages.Nombre, 1u);
  EXPECT_EQ(ages.Valeur(1), 0u);
  EXPECT_EQ(Personnes::Article(a).Age, 12);
  EXPECT_EQ(Personnes::Article(b).Age, 12);
  Traces::LibererListe(ages);
}

TEST_F(CadreDesTables, AWalkOfTheRecordsReferringToOneSkipsThoseGoneMeanwhile) {
  const std::uint32_t a = Personnes::Creer("A", m_), b = Personnes::Creer("B", mme_),
                      c = Personnes::Creer("C", m_);
  std::vector<std::string> vus;
  ASSERT_TRUE(Unite().AllerA(martin_));
  // Each visit deletes the next person of civility M.: Dupont, then C (A is gone).
  EXPECT_FALSE(Unite().ParcourirDe(&TPersonne::Civilite, m_, [&] {
    vus.push_back(Unite().Tampon()->Nom.str());
    if (vus.size() == 1) Unite().Supprimer(a, false);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::string>{"Dupont", "C"}));
  EXPECT_EQ(Unite().NumeroCourant(), martin_);  // position kept
  // The first action answering true stops the walk and is its answer.
  vus.clear();
  EXPECT_TRUE(Unite().ParcourirDe(&TPersonne::Civilite, mme_, [&] {
    vus.push_back(Unite().Tampon()->Nom.str());
    return true;
  }));
  EXPECT_EQ(vus, (std::vector<std::string>{"Martin"}));
  // By-number getters: the value, or the empty one for no record.
  EXPECT_EQ(Personnes::NomPersonne(b), "B");
  EXPECT_EQ(Personnes::AgePersonne(c), 0);
  EXPECT_EQ(Personnes::AgePersonne(martin_), 30);
  EXPECT_EQ(Personnes::NomPersonne(a), "");
  EXPECT_EQ(Unite().Valeur(0, &TPersonne::Parrain), 0u);
}

TEST_F(CadreDesTables, TheNumbersOfAnIndexComeInItsOrderAndTheirRanksFromOneWithThem) {
  constexpr std::uint32_t IndexNom = 3;
  const std::uint32_t bernard = Personnes::Creer("Bernard", m_);
  ASSERT_TRUE(Unite().AllerA(martin_));
  const std::vector<std::uint32_t> numeros = Unite().NumerosDansLOrdre(IndexNom);
  EXPECT_EQ(Unite().NumeroCourant(), martin_);  // position kept
  std::vector<std::string> noms;
  for (const std::uint32_t n : numeros) noms.push_back(Personnes::NomPersonne(n));
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
  EXPECT_EQ(numeros.size(), Noms().size());
  const auto place = [&](std::uint32_t n) { return std::find(numeros.begin(), numeros.end(), n) - numeros.begin(); };
  EXPECT_LT(place(bernard), place(dupont_));
  EXPECT_LT(place(dupont_), place(martin_));
  // Ranks from 1 in the same order; 0 for what the index does not hold.
  const TRangsIndex rangs(Unite(), IndexNom);
  for (std::size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(rangs.RangDepuisUn(numeros[i]), i + 1);
  EXPECT_EQ(rangs.RangDepuisUn(0), 0u);
  EXPECT_EQ(rangs.RangDepuisUn(martin_ + 1000), 0u);
  Unite().Supprimer(bernard, false);
  EXPECT_EQ(TRangsIndex(Unite(), IndexNom).RangDepuisUn(bernard), 0u);
}

// What a search of the names leaves: its answer and the store's state.
struct TEtatCle {
  bool Trouvee = false;
  std::int32_t Statut = 0, IndexCourant = 0;
  std::uint32_t Numero = 0, Rang = 0;
  std::vector<std::uint8_t> Tampon;
  bool operator==(const TEtatCle&) const = default;
};

TEtatCle EtatCle(bool trouvee) {
  void* h = Unite().Handle();
  const auto* octets = static_cast<const std::uint8_t*>(h);
  TEtatCle e{trouvee, Xi::Statut, Xi::Entete(h)->IndexCourant, Xi::NumeroCourant(h), 0,
                   std::vector<std::uint8_t>(octets, octets + sizeof(TPersonne))};
  e.Rang = Xi::RangCourant(h, 3);
  return e;
}

// The store's own search of a name on the index of names, from the buffer
// the frame's lookup fills.
TEtatCle CleFraiche(const std::string& nom) {
  TPersonne* h = Unite().Tampon();
  Unite().Initialiser(h);
  h->Nom = nom;
  Xi::Chercher(h, 3);
  return EtatCle(Xi::Statut == Xi::StatutTrouve);
}

// Each name asked twice through the frame (the second answer may be the
// first one kept), from another current record each time, against the
// store's own search; then the default record, position kept.
void VerifierClesCherchees(const std::vector<std::pair<std::string, std::string>>& cas) {
  for (const auto& [nom, attendue] : cas)
    for (int fois = 0; fois < 2; ++fois) {
      SCOPED_TRACE('"' + nom + "\" " + std::to_string(fois));
      Xi::Dernier(Unite().Handle(), 1);
      const std::uint32_t depart = Unite().NumeroCourant();
      const TEtatCle obtenu = EtatCle(Unite().AllerALaCle(3, &TPersonne::Nom, nom));
      Unite().AllerA(depart);
      EXPECT_EQ(obtenu, CleFraiche(nom));
      if (attendue != "?") {
        EXPECT_EQ(obtenu.Trouvee, attendue != "-");
        if (obtenu.Trouvee && attendue != "-") {
          EXPECT_EQ(Unite().Tampon()->Nom.str(), attendue);
        }
      }
      const TEtatCle defaut = CleFraiche("");
      const std::uint32_t parDefaut = defaut.Trouvee ? defaut.Numero : 0;
      Unite().AllerA(depart);
      EXPECT_EQ(Unite().NumeroParDefaut(), parDefaut);
      EXPECT_EQ(Unite().NumeroCourant(), depart);
    }
}

// A key searched from one field: the index's other fields keep a new
// record's defaults, whether the index reads the field alone or not.
TEST_F(CadreDesTables, AKeySearchedFromOneFieldTakesTheOtherFieldsDefaults) {
  const std::uint32_t parDefaut = WinCivilite::NumeroCiviliteParDefaut();
  ASSERT_NE(parDefaut, m_);
  ASSERT_NE(parDefaut, mme_);
  ASSERT_NE(Personnes::Creer("Durand", parDefaut, 0, 20), 0u);
  struct Cas {
    const char* nom;
    std::function<bool()> chercher;
    std::uint32_t civilite;  // of the record found
  };
  const std::vector<Cas> cas = {
      {"the civility index from the age: the default civility",
       [] { return Unite().AllerALaCle(4, &TPersonne::Age, 40); }, parDefaut},
      {"the civility index from itself",
       [&] { return Unite().AllerALaCle(4, &TPersonne::Civilite, mme_); }, mme_},
      {"the name index from the name",
       [] { return Unite().AllerALaCle(3, &TPersonne::Nom, ShortString<10>("dupont")); }, m_},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Xi::Dernier(Unite().Handle(), 1);
    ASSERT_TRUE(k.chercher());
    EXPECT_EQ(Unite().Tampon()->Civilite, k.civilite);
  }
}

TEST_F(CadreDesTables, ARecordFoundByKeyAgainIsTheOneTheStoresOwnSearchFinds) {
  for (const char* nom : {"Élodie", "Zoé", "Bérénice", "Jean-Marc", "Anne-Sophie"})
    ASSERT_NE(Personnes::Creer(nom, m_), 0u) << nom;
  // Expected: the person reached (names cut to 10 characters), "-" none,
  // "?" whatever the index finds.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Dupont", "Dupont"},       {"DUPONT", "Dupont"},       {"dupont", "Dupont"},
      {"Élodie", "Élodie"},       {"ÉLODIE", "Élodie"},       {"Elodie", "?"},
      {"zoé", "Zoé"},             {"Zoe", "?"},               {"Bérénice", "Bérénice"},
      {"Jean-Marc", "Jean-Marc"}, {"jean marc", "?"},         {"Anne-Sophie", "Anne-Sophi"},
      {"Anne-Sophi", "Anne-Sophi"}, {"Anne-Sophie Durand", "Anne-Sophi"},
      {"Anne", "-"},              {"", ""},                   {"Absent", "-"},
      {"AAA", "-"},               {"ZZZZ", "-"},              {"Martine", "-"}};
  VerifierClesCherchees(cas);
  // Each change holds for the lookups that follow: a name changed, a person
  // made, a person deleted, each between two lookups.
  ASSERT_TRUE(Personnes::ModifierNomPersonne(dupont_, "Durand"));
  VerifierClesCherchees({{"Dupont", "-"}, {"DURAND", "Durand"}, {"Martin", "Martin"}});
  ASSERT_NE(Personnes::Creer("dupont", mme_), 0u);
  VerifierClesCherchees({{"Dupont", "dupont"}, {"Durand", "Durand"}, {"Absent", "-"}});
  ASSERT_TRUE(Unite().Supprimer(martin_, false));
  VerifierClesCherchees({{"Martin", "-"}, {"MARTIN", "-"}, {"Zoé", "Zoé"}, {"", ""}});
  // Another base's persons, under other numbers, are its own.
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  ASSERT_NE(Personnes::Creer("Martin", WinCivilite::NumeroCiviliteDIdent(2)), 0u);
  VerifierClesCherchees({{"Martin", "Martin"}, {"martin", "Martin"}, {"Zoé", "-"}, {"", ""}});
  NetBase::BaseCourante = 0;
  VerifierClesCherchees({{"Martin", "-"}, {"Zoé", "Zoé"}, {"Dupont", "dupont"}, {"", ""}});
  // The default record deleted (forced) and made again.
  ASSERT_TRUE(Unite().Supprimer(ParDefaut(), true));
  VerifierClesCherchees({{"", "-"}, {"Zoé", "Zoé"}});
  Unite().CreerParDefaut();
  VerifierClesCherchees({{"", ""}, {"Zoé", "Zoé"}});
}

// A table whose default record is found from its own records keeps the
// number found while the store stays as it is: each call still leaves the
// current record and the buffer as the search does, and a change of the
// store (the default renamed, another made) is seen at the next call.
TEST_F(CadreDesTables, TheDefaultRecordKeptFollowsTheChangesOfItsTable) {
  TTableDe<TCivilite>& c = WinCivilite::Unite();
  const std::uint32_t defaut = c.NumeroParDefaut();
  ASSERT_NE(defaut, 0u);
  ASSERT_TRUE(c.AllerA(mme_));
  const std::string libelle = c.Tampon()->Libelle.str();
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    c.Tampon()->Libelle = "X";  // a buffer changed and not written back
    EXPECT_EQ(c.NumeroParDefaut(), defaut);
    EXPECT_EQ(c.NumeroCourant(), mme_);
    EXPECT_EQ(c.Tampon()->Libelle.str(), libelle);
  }
  // The default record renamed: none is the default any more.
  ASSERT_TRUE(c.AllerA(defaut));
  c.Tampon()->Libelle = "Zz";
  ASSERT_TRUE(Xi::Modifier(c.Handle()));
  EXPECT_EQ(c.NumeroParDefaut(), 0u);
  // Another record made the default one.
  ASSERT_TRUE(WinCivilite::CreerCivilite(""));
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle(""));
  const std::uint32_t nouveau = c.NumeroCourant();
  EXPECT_NE(nouveau, defaut);
  EXPECT_EQ(c.NumeroParDefaut(), nouveau);
  // That one deleted and the first given its name back.
  ASSERT_TRUE(c.AllerA(nouveau));
  ASSERT_TRUE(Xi::Supprimer(c.Handle()));
  EXPECT_EQ(c.NumeroParDefaut(), 0u);
  ASSERT_TRUE(c.AllerA(defaut));
  c.Tampon()->Libelle = "";
  ASSERT_TRUE(Xi::Modifier(c.Handle()));
  EXPECT_EQ(c.NumeroParDefaut(), defaut);
}

// ---- Cascades, usage bits and the registry

TEST_F(CadreDesTables, UsageBitsComeFromTheReferencesThatDeclareThem) {
  // Martin's godparent is Dupont; a link names Martin, another the civility
  // of the same number.
  ASSERT_NE(Liens::Creer(0, martin_), 0u);
  ASSERT_NE(Liens::Creer(1, martin_), 0u);
  struct Cas {
    const char* nom;
    std::uint32_t personne;
    std::uint32_t masque;
    std::uint32_t attendu;
  };
  const Cas cas[] = {
      {"the default person", ParDefaut(), 0xFFFFFFFF, 1u},
      {"a godparent", dupont_, 0xFFFFFFFF, 1u << Personnes::BitParrain},
      {"a godparent, its bit not asked", dupont_, 1u | 1u << Personnes::BitLien, 0u},
      {"a person a link names", martin_, 0xFFFFFFFF, 1u << Personnes::BitLien},
      {"only the bit asked", martin_, 1u << Personnes::BitLien, 1u << Personnes::BitLien},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(Personnes::AllerALaPersonne(c.personne)) << c.nom;
    EXPECT_EQ(Personnes::UtilisationsPersonneCourante(c.masque), c.attendu) << c.nom;
    EXPECT_EQ(Unite().DernieresUtilisations(), c.attendu) << c.nom;
    EXPECT_EQ(Unite().NumeroCourant(), c.personne) << c.nom;
  }
}

TEST_F(CadreDesTables, ADeletionRunsTheStepsTheReferringTablesDeclaredInItsOrder) {
  const std::uint32_t filleul = Personnes::Creer("Filleul", m_, martin_);
  const std::uint32_t lienMartin = Liens::Creer(0, martin_);
  const std::uint32_t lienCivilite = Liens::Creer(1, martin_);
  const std::uint32_t lienDupont = Liens::Creer(0, dupont_);
  std::vector<std::uint32_t> commandes;
  UniteTable::Services.SignalerBaseModifiee = [&] {
    commandes.push_back(WinTraitement::CommandeCourante());
  };
  ASSERT_TRUE(Personnes::SupprimerPersonne(martin_, false));
  // His links first, then his godchildren, then Martin.
  EXPECT_EQ(commandes, (std::vector<std::uint32_t>{0x807D0300, 0x807E0206, 0x807E0300}));
  EXPECT_FALSE(Liens::ExisteLien(lienMartin));
  EXPECT_TRUE(Liens::ExisteLien(lienCivilite));  // a civility of the same number
  EXPECT_TRUE(Liens::ExisteLien(lienDupont));
  EXPECT_EQ(Personnes::Article(filleul).Parrain, 0u);
  EXPECT_EQ(Personnes::Article(dupont_).Nom.str(), "Dupont");
}

TEST_F(CadreDesTables, TheRegistrySaysWhatNoDeletionCovers) {
  EXPECT_EQ(UniteTable::VerifierRegistre(), std::vector<std::string>{});
  // Records referring to persons, without a word of the deletion of one;
  // a usage bit persons already give; a cascade step that names nothing; a
  // table nobody declares.
  struct TOrphelin {
    std::int32_t Position;
    std::uint32_t Ident;
    std::uint32_t Personne;
    std::uint32_t Ailleurs;
  };
  TDescripteur<TOrphelin> t("ORPHELIN", 0x70, "Orphelin", "Orphelin", "l'orphelin");
  t.Reference(&TOrphelin::Personne, "NumeroPersonne", "PERSONNE",
              {.Utilisation = Personnes::BitParrain});
  t.Reference(&TOrphelin::Ailleurs, "NumeroNullePart", "NULLEPART", {.PeutEtreVide = true});
  t.Disposition(12)
      .Champ(&TOrphelin::Ident, 0)
      .Champ(&TOrphelin::Personne, 4)
      .Champ(&TOrphelin::Ailleurs, 8);
  t.Cascade("PERSONNE.Inconnue");
  const TUniteTable orphelin(std::move(t).Description());
  const std::vector<std::string> fautes = UniteTable::VerifierRegistre();
  const auto contient = [&](const std::string& texte) {
    for (const std::string& f : fautes)
      if (f.find(texte) != std::string::npos) return true;
    return false;
  };
  EXPECT_EQ(fautes.size(), 4u);
  EXPECT_TRUE(contient(
      "ORPHELIN.NumeroPersonne : la suppression d'un enregistrement de PERSONNE n'en dit rien"));
  EXPECT_TRUE(contient("le bit 1 de PERSONNE est déjà celui de"));
  EXPECT_TRUE(contient("ORPHELIN.NumeroNullePart : aucune table NULLEPART"));
  EXPECT_TRUE(contient("ORPHELIN : l'étape PERSONNE.Inconnue ne nomme aucun effet sur ORPHELIN"));
  // A deletion of a person reaches the tables that say what it does to them
  // and only those: the orphan's records stay.
  EXPECT_TRUE(Personnes::SupprimerPersonne(martin_, false));
}

// ---- Checks

TEST_F(CadreDesTables, ABadReferenceIsToldThenRepairedToTheDefaultRecord) {
  // A civility has no deletion of its own: unless forced, it stays.
  EXPECT_FALSE(WinCivilite::Unite().Supprimer(mme_, false));
  EXPECT_TRUE(WinCivilite::ExisteCivilite(mme_));
  // Mme disappears under Martin.
  ASSERT_TRUE(WinCivilite::Unite().Supprimer(mme_, true));
  modifications_ = 0;
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(Unite().AppliquerA(martin_, [] { return Unite().VerifierCourant(false, true); }));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  const MessageRecu m = reponses_.MessagesAffiches()[0];
  EXPECT_EQ(m.Texte, "NumeroCivilite incorrect pour la personne Personne : Nom = 'Martin';");
  EXPECT_EQ(m.Titre, "");
  EXPECT_EQ(m.Genre, gmMessage);
  EXPECT_EQ(m.Boutons, 8);
  EXPECT_EQ(Personnes::Article(martin_).Civilite, mme_);  // nothing changed
  EXPECT_EQ(modifications_, 0);

  // Corrected, silently: the default civility, and false once more.
  EXPECT_FALSE(Unite().AppliquerA(martin_, [] { return Unite().VerifierCourant(true, false); }));
  EXPECT_EQ(Personnes::Article(martin_).Civilite, WinCivilite::NumeroCiviliteParDefaut());
  EXPECT_TRUE(Unite().AppliquerA(martin_, [] { return Unite().VerifierCourant(true, true); }));
  EXPECT_TRUE(Unite().VerifierTable(true, true));
}

TEST_F(CadreDesTables, ARecordThatCannotBeRepairedIsDeleted) {
  // No default civility to fall back on.
  ASSERT_TRUE(WinCivilite::Unite().Supprimer(WinCivilite::NumeroCiviliteParDefaut(), true));
  ASSERT_TRUE(WinCivilite::Unite().Supprimer(mme_, true));
  reponses_.Repondre(mrOk).Repondre(mrOk).Repondre(mrOk).Repondre(mrOk);
  bool tous = true;
  Personnes::ParcourirPersonnes(0, [&] {
    tous = Personnes::VerifierPersonneCourante(true, true) && tous;
    return false;
  });
  EXPECT_FALSE(tous);
  const auto messages = reponses_.MessagesAffiches();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].Texte, "NumeroCivilite incorrect pour la personne Personne : Nom = '';");
  EXPECT_EQ(messages[1].Texte, "Correction impossible pour la personne Personne : Nom = '';");
  EXPECT_EQ(messages[2].Texte,
            "NumeroCivilite incorrect pour la personne Personne : Nom = 'Martin';");
  EXPECT_EQ(messages[3].Texte, "Correction impossible pour la personne Personne : Nom = 'Martin';");
  // Martin is deleted; the default person is not (its deletion is not forced).
  EXPECT_FALSE(Unite().Existe(martin_));
  EXPECT_TRUE(Unite().Existe(ParDefaut()));
  EXPECT_TRUE(Unite().Existe(dupont_));
}

// Whether a record exists, and a copy of it, are told without the record
// made current: the store is left exactly as going to the record and back to
// the current one leaves it (the buffer given back that record, a change not
// written lost, the status of the return), for a live number, a deleted one,
// one beyond the highest and 0, with a record current, reached by an index,
// or none.
TEST_F(CadreDesTables, ExistenceAndCopyOfARecordLeaveTheStoreAsAVisitAndAReturnDo) {
  const std::uint32_t durand = Personnes::Creer("Durand", m_, martin_, 20);
  const std::uint32_t petit = Personnes::Creer("Petit", mme_, 0, 10);
  ASSERT_TRUE(Unite().Supprimer(durand, false));
  void* h = Unite().Handle();
  const std::function<void()> departs[] = {
      [&] {
        Xi::AllerA(h, martin_);
        Unite().Tampon()->Nom = "Change";  // not written
      },
      [&] { Xi::AllerAuRang(h, 1, 2); },
      [&] { Xi::AllerA(h, 0); }};
  struct TIssue {
    bool Resultat = false;
    TPersonne Copie{};
    std::int32_t Statut = 0;
    PhotoXi Photo;
  };
  for (std::size_t d = 0; d < std::size(departs); ++d)
    for (const std::uint32_t numero : {dupont_, petit, durand, petit + 5, 0u}) {
      SCOPED_TRACE(std::to_string(d) + " " + std::to_string(numero));
      // Going there and back by hand (number 0 is no record: the store is
      // not touched).
      departs[d]();
      Xi::Statut = 99;
      const std::uint32_t courant = Xi::NumeroCourant(h);
      TIssue attendue;
      if (numero != 0) {
        attendue.Resultat = Xi::AllerA(h, numero);
        if (attendue.Resultat) std::memcpy(&attendue.Copie, h, sizeof(TPersonne));
        Xi::AllerA(h, courant);
      }
      attendue.Statut = Xi::Statut;
      attendue.Photo = Photographier(h);

      departs[d]();
      Xi::Statut = 99;
      EXPECT_EQ(Unite().Existe(numero), attendue.Resultat);
      EXPECT_EQ(Xi::Statut, attendue.Statut);
      EXPECT_TRUE(Photographier(h) == attendue.Photo);

      departs[d]();
      Xi::Statut = 99;
      TPersonne copie{};
      EXPECT_EQ(Unite().CopierArticle(numero, &copie), attendue.Resultat);
      if (attendue.Resultat) {
        EXPECT_EQ(std::memcmp(&copie, &attendue.Copie, sizeof copie), 0);
      }
      EXPECT_EQ(Xi::Statut, attendue.Statut);
      EXPECT_TRUE(Photographier(h) == attendue.Photo);
    }
}

TEST_F(CadreDesTables, ALinkWhoseGenreNamesNoTableCannotBeRepaired) {
  const std::uint32_t lien = Liens::Creer(7, 1);
  ASSERT_NE(lien, 0u);
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(Liens::VerifierTableLien(true, true));
  const auto messages = reponses_.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte,
            "NumeroRessource incorrect pour le lien Lien : Ressource = 1; Genre = 7;");
  EXPECT_EQ(messages[1].Texte,
            "Correction impossible pour le lien Lien : Ressource = 1; Genre = 7;");
  EXPECT_FALSE(Liens::ExisteLien(lien));
}

// The check of the default records, in its fixed sequence: each default
// record exists and passes its checks; one repair each.
struct CasParDefaut {
  const char* nom;
  void (*abimer)();  // on the default person (current)
  bool corriger;
  std::vector<std::string> messages;
  bool resultat;
  bool ensuite;  // the next check, with the same flags
};

void Changer(void (*changer)(TPersonne&)) {
  changer(*Unite().Tampon());
  ASSERT_TRUE(Xi::Modifier(Unite().Handle()));
}

const CasParDefaut CasParDefauts[] = {
    {"nothing wrong", [] {}, true, {}, true, true},
    {"missing, told only",
     [] { Unite().SupprimerCourant(true); },
     false,
     {"Il manque la personne par défaut"},
     false,
     false},
    {"missing, created again",
     [] { Unite().SupprimerCourant(true); },
     true,
     {"Il manque la personne par défaut"},
     false,
     true},
    {"extracted, told only",
     [] { Changer([](TPersonne& p) { p.Extrait = 1; }); },
     false,
     {"Erreur : La personne par défaut est extraite"},
     false,
     false},
    {"extracted, repaired in the buffer",
     [] { Changer([](TPersonne& p) { p.Extrait = 1; }); },
     true,
     {"Erreur : La personne par défaut est extraite"},
     false,
     true},
    {"another civility, which its setter refuses to repair",
     [] { Changer([](TPersonne& p) { p.Civilite = WinCivilite::NumeroCiviliteDIdent(4); }); },
     true,
     {"Erreur : La personne par défaut n'a pas la civilité par défaut",
      "Correction impossible pour la personne par défaut"},
     false,
     false},
};

class DefautsVerifies : public CadreDesTables,
                        public ::testing::WithParamInterface<CasParDefaut> {};

TEST_P(DefautsVerifies, AreToldThenRepairedOnceEach) {
  const CasParDefaut& c = GetParam();
  ASSERT_TRUE(Personnes::AllerALaPersonneParDefaut());
  c.abimer();
  ASSERT_TRUE(Personnes::AllerALaPersonne(martin_));
  reponses_.ReponseParDefaut(mrOk);
  EXPECT_EQ(Personnes::VerifierPersonneParDefaut(c.corriger, true), c.resultat) << c.nom;
  std::vector<std::string> textes;
  for (const MessageRecu& m : reponses_.MessagesAffiches()) textes.push_back(m.Texte);
  EXPECT_EQ(textes, c.messages) << c.nom;
  EXPECT_EQ(Unite().NumeroCourant(), martin_) << c.nom << ": position kept";
  EXPECT_EQ(Personnes::VerifierPersonneParDefaut(c.corriger, false), c.ensuite) << c.nom;
  EXPECT_TRUE(WinTraitement::Commandes().empty()) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Cadre, DefautsVerifies, ::testing::ValuesIn(CasParDefauts),
                         [](const ::testing::TestParamInfo<CasParDefaut>& i) {
                           return "Cas" + std::to_string(i.index);
                         });

TEST_F(CadreDesTables, TheTableCheckStopsAtTheDefaultRecords) {
  ASSERT_TRUE(WinCivilite::SupprimerCivilite(mme_, true));  // Martin's civility
  ASSERT_TRUE(Personnes::AllerALaPersonneParDefaut());
  Changer([](TPersonne& p) { p.Extrait = 1; });
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(Personnes::VerifierTablePersonne(false, true));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);  // Martin not checked
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Erreur : La personne par défaut est extraite");
}

// ---- Texts

TEST_F(CadreDesTables, TheTextsOfAFieldComeFromOneHelper) {
  const Times::TReglages reglages = Times::Reglages();
  const std::uint32_t lien = Liens::Creer(1, mme_, false, 90);
  ASSERT_TRUE(Liens::AllerAuLien(lien));
  EXPECT_EQ(Liens::TexteActifLienCourant(), "Faux");
  EXPECT_EQ(Liens::TexteActifLienCourant(), Traduction::Traduire("WinConst/Faux"));
  Times::Reglages().SaisieEnMinutes = true;
  EXPECT_EQ(Liens::TexteDureeLienCourant(), "1h30");
  EXPECT_EQ(Liens::DecrireLien(lien, {3, 4, 5, 6}, "", 0, false, false),
            "Lien : Ressource = 4; Genre = 1; Actif = Faux; Duree = 1h30;");
  Times::Reglages().SaisieEnMinutes = false;
  EXPECT_EQ(Liens::TexteDureeLienCourant(), "1,50");
  Times::Reglages() = reglages;
  ASSERT_TRUE(Liens::AllerAuLien(Liens::Creer(0, martin_)));
  EXPECT_EQ(Liens::TexteActifLienCourant(), "Vrai");
  // A reference shows the label of the record referred to.
  ASSERT_TRUE(Personnes::AllerALaPersonne(martin_));
  EXPECT_EQ(Personnes::TexteCivilitePersonneCourante(), "Mme");
  EXPECT_EQ(Unite().Libelle(dupont_), "Dupont");
  EXPECT_EQ(Unite().Libelle(77), "");
  // Unsigned fields whole, signed ones with their sign, whatever their width.
  const std::uint64_t grand = 0xFFFFFFFFFFFFFFFFull;
  EXPECT_EQ(Unite().TexteValeur(TGenreAffichage::Cardinal, &grand, 0, 8), "18446744073709551615");
  const std::int16_t negatif = -3;
  EXPECT_EQ(Unite().TexteValeur(TGenreAffichage::Entier, &negatif, 0, 2), "-3");
}

// ---- Dumps

struct CasDeDescription {
  const char* nom;
  TEnsembleChamps champs;
  const char* texte;
  int indentation;
  bool enIdents, avecReferences;
  const char* attendu;  // of Martin (Numero 3, Ident 3, civility Mme, godparent Dupont)
};

const CasDeDescription CasDeDescriptions[] = {
    {"header only", {}, "", 0, false, false, "Personne"},
    {"an indent shorter than the word", {}, "", 5, false, false, "Personne"},
    {"a long indent", {}, "", 12, false, false, "    Personne"},
    {"the common fields",
     {0, 1, 2},
     "",
     0,
     false,
     false,
     "Personne : N°3; Position =        0; Ident = 3;"},
    {"the table's own fields",
     {3, 4, 5, 6, 7},
     "",
     2,
     false,
     false,
     "Personne : Nom = 'Martin'; Civilite = 4; Parrain = 2; Age = 30; Extrait = faux;"},
    {"an extra text", {3}, "(copie)", 10, false, false, "  Personne : Nom = 'Martin'; (copie)"},
    {"with the records referred to",
     {3, 4, 5},
     "",
     10,
     false,
     true,
     "  Personne : Nom = 'Martin'; Civilite = 4; Parrain = 2;\r\n"
     "    Civilité : Libelle = 'Mme';\r\n"
     "    Personne : Nom = 'Dupont';"},
};

TEST_F(CadreDesTables, AnEmptyReferenceShowsNoRecordInADump) {
  // Dupont has no godparent: only his civility follows him.
  EXPECT_EQ(Unite().Decrire(dupont_, {3, 4, 5}, "", 10, false, true),
            "  Personne : Nom = 'Dupont'; Civilite = 2; Parrain = 0;\r\n"
            "    Civilité : Libelle = 'M.';");
}

class Descriptions : public CadreDesTables,
                     public ::testing::WithParamInterface<CasDeDescription> {};

TEST_P(Descriptions, ShowTheFieldsAsked) {
  const CasDeDescription& c = GetParam();
  ASSERT_EQ(martin_, 3u);
  const std::string texte =
      Unite().Decrire(martin_, c.champs, c.texte, c.indentation, c.enIdents, c.avecReferences);
  EXPECT_EQ(texte, c.attendu) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Cadre, Descriptions, ::testing::ValuesIn(CasDeDescriptions),
                         [](const ::testing::TestParamInfo<CasDeDescription>& i) {
                           return "Cas" + std::to_string(i.index);
                         });

TEST_F(CadreDesTables, DumpsOfNoRecordAndAfterASave) {
  EXPECT_EQ(Unite().Decrire(9, {0, 3}, "", 3, false, false), "   Personne N°9 inconnu");
  EXPECT_EQ(Unite().Decrire(0, {0}, "vu", 0, false, false), "Personne N°0 inconnu vu");
  // Numbers and Idents part after a deletion; Positions once saved.
  ASSERT_TRUE(Unite().Supprimer(dupont_, false));
  const std::uint32_t durand = Personnes::Creer("Durand", m_, martin_);  // number 2, Ident 4
  const std::uint32_t petit = Personnes::Creer("Petit", m_, durand);     // number 4, Ident 5
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Description.ZEM")));
  const std::string avecIdents = Unite().Decrire(petit, {1, 2, 5}, "", 0, true, false);
  EXPECT_EQ(avecIdents.substr(0, 22), "Personne : Position = ");
  EXPECT_NE(avecIdents.substr(22, 8), "       0");
  EXPECT_EQ(avecIdents.substr(30), "; Ident = 5; Parrain = 4;");
  EXPECT_EQ(Unite().Decrire(petit, {0, 5}, "", 0, false, false), "Personne : N°4; Parrain = 2;");
}

// ---- Converters and declarations

TEST_F(CadreDesTables, WritingGivesIdentsAtTheirOffsetsAndNothingElse) {
  ASSERT_TRUE(Unite().AllerA(martin_));
  std::uint8_t fichier[32] = {};
  ASSERT_TRUE(Unite().TableXi()->SurEcrire(Unite().Tampon(), fichier, 0x1234, 1));
  const std::uint8_t attendu[32] = {3, 0, 0, 0, 6, 'M', 'a', 'r', 't', 'i', 'n', 0, 0, 0, 0, 0,
                                    4, 0, 0, 0, 2, 0,   0,   0,   30,  0,   0,   0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(fichier, fichier + 32),
            std::vector<std::uint8_t>(attendu, attendu + 32));
  EXPECT_EQ(Unite().Tampon()->Position, 0x1234);
  // Pass 2 does nothing.
  std::uint8_t rien[32] = {};
  EXPECT_TRUE(Unite().TableXi()->SurEcrire(Unite().Tampon(), rien, 1, 2));
  EXPECT_EQ(std::vector<std::uint8_t>(rien, rien + 32), std::vector<std::uint8_t>(32, 0));
}

TEST_F(CadreDesTables, ReadingStartsEveryRecordFromAClearBuffer) {
  std::uint8_t fichier[32] = {9, 0, 0, 0, 4, 'R', 'o', 'u', 'x',  0,    0,    0,    0, 0, 0, 0,
                              2, 0, 0, 0, 0, 0,   0,   0,   0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0};
  TPersonne* tampon = Unite().Tampon();
  std::memset(static_cast<void*>(tampon), 0xAB, sizeof *tampon);
  ASSERT_TRUE(Unite().TableXi()->SurLire(fichier, tampon, 0x400, 0));
  EXPECT_EQ(tampon->Position, 0x400);
  EXPECT_EQ(tampon->Ident, 9u);
  EXPECT_EQ(tampon->Nom.str(), "Roux");
  EXPECT_EQ(std::string(tampon->Nom.Caracteres + 4, 6), std::string(6, '\0'));
  EXPECT_EQ(tampon->Civilite, m_);
  EXPECT_EQ(tampon->Parrain, 0u);  // none: allowed
  EXPECT_EQ(tampon->Age, -2);
  EXPECT_EQ(tampon->Extrait, 1);  // any byte but 0 is true
  EXPECT_EQ(tampon->Calcul, 0);   // never stored: cleared, not left from before
  EXPECT_EQ(Unite().DernierIdent(), 9u);
  // A civility Ident that names no civility: the record is refused.
  fichier[16] = 40;
  EXPECT_FALSE(Unite().TableXi()->SurLire(fichier, tampon, 0x400, 0));
  // Pass 2 does nothing and answers true.
  EXPECT_TRUE(Unite().TableXi()->SurLire(fichier, tampon, 0x400, 2));
}

// Records of the test tables from the bytes of a file (in the current or the
// older layout) to the record and back to the bytes of the current layout:
// references by Ident, empty or unknown, and by genre, whatever the order of
// the genre and the reference in the file.
struct CasDeLecture {
  const char* nom;
  bool lien;      // a link, else a person
  bool ancienne;  // the layout of the files before version 11
  std::vector<std::uint8_t> fichier;
  bool lu;                            // the record is taken
  std::vector<std::uint8_t> reecrit;  // in the current layout
};

const CasDeLecture CasDeLectures[] = {
    {"a link's reference read after its genre, which comes later in the file",
     true,
     false,
     {5, 0, 0, 0, 4, 0, 0, 0, 1, 1, 0, 0, 90, 0, 0, 0},
     true,
     {5, 0, 0, 0, 4, 0, 0, 0, 1, 1, 0, 0, 90, 0, 0, 0}},
    {"the genre before the reference in the file",
     true,
     true,
     {6, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0},
     true,
     {6, 0, 0, 0, 4, 0, 0, 0, 1, 1, 0, 0, 60, 0, 0, 0}},
    {"a person of a link",
     true,
     false,
     {7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     true,
     {7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"a boolean byte of 2",
     true,
     false,
     {8, 0, 0, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0},
     true,
     {8, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"a person that does not exist",
     true,
     false,
     {9, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     false,
     {}},
    {"a genre that names no table",
     true,
     false,
     {9, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0},
     false,
     {}},
    {"no godparent, allowed",
     false,
     false,
     {9, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      2, 0, 0, 0, 0, 0,   0, 0, 5, 0, 0, 0, 0, 0, 0, 0},
     true,
     {9, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      2, 0, 0, 0, 0, 0,   0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
    {"no civility, refused",
     false,
     false,
     {9, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0,   0, 0, 5, 0, 0, 0, 0, 0, 0, 0},
     false,
     {}},
    {"an unknown godparent, refused",
     false,
     false,
     {9, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      2, 0, 0, 0, 8, 0,   0, 0, 5, 0, 0, 0, 0, 0, 0, 0},
     false,
     {}},
};

class Lectures : public CadreDesTables, public ::testing::WithParamInterface<CasDeLecture> {};

TEST_P(Lectures, GoFromTheFileToTheRecordAndBack) {
  const CasDeLecture& c = GetParam();
  TUniteTable& unite = c.lien ? static_cast<TUniteTable&>(Liens::Unite()) : Unite();
  const TDisposition& disposition = unite.Description().Dispositions[c.ancienne ? 1 : 0];
  ASSERT_EQ(disposition.Taille, c.fichier.size());
  std::vector<std::uint8_t> article(unite.Description().TailleArticle, 0xAB);
  ASSERT_EQ(unite.Lire(disposition, c.fichier.data(), article.data(), 0x20, 0), c.lu) << c.nom;
  if (!c.lu) return;
  std::vector<std::uint8_t> reecrit(unite.Description().Dispositions[0].Taille, 0);
  ASSERT_TRUE(unite.Ecrire(article.data(), reecrit.data(), 0x30, 1));
  EXPECT_EQ(reecrit, c.reecrit) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Cadre, Lectures, ::testing::ValuesIn(CasDeLectures),
                         [](const ::testing::TestParamInfo<CasDeLecture>& i) {
                           return "Cas" + std::to_string(i.index);
                         });

TEST_F(CadreDesTables, AGenreThatNamesNoTableMayLeaveTheReferenceEmpty) {
  TDescripteur<TLien> t("LIENVIDE", 0x71, "Lien", "Lien", "le lien");
  t.ReferenceSelonGenre(&TLien::Ressource, "NumeroRessource", &TLien::Genre,
                        {"PERSONNE", "CIVILITE"}, {.GenreInconnu = TGenreInconnu::Vider});
  t.Disposition(12).Champ(&TLien::Ident, 0).Champ(&TLien::Ressource, 4).Champ(&TLien::Genre, 8);
  TUniteTable unite(std::move(t).Description());
  const std::uint8_t fichier[12] = {3, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0};
  TLien lien{};
  lien.Ressource = 99;
  ASSERT_TRUE(unite.Lire(unite.Description().Dispositions[0], fichier, &lien, 0, 0));
  EXPECT_EQ(lien.Ressource, 0u);
  EXPECT_EQ(lien.Genre, 7);
  std::uint8_t reecrit[12] = {};
  ASSERT_TRUE(unite.Ecrire(&lien, reecrit, 0, 1));
  EXPECT_EQ(std::vector<std::uint8_t>(reecrit, reecrit + 12),
            (std::vector<std::uint8_t>{3, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}));
}

TEST_F(CadreDesTables, ALinkOfAGenreThatNamesNoTableIsWrittenWithoutItsReference) {
  const std::uint32_t lien = Liens::Creer(9, martin_);
  ASSERT_TRUE(Liens::AllerAuLien(lien));
  std::uint8_t fichier[16] = {};
  ASSERT_TRUE(Liens::EcrireLien(Liens::Unite().Tampon(), fichier, 0, 1));
  EXPECT_EQ(std::vector<std::uint8_t>(fichier + 4, fichier + 9),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 9}));
}

TEST_F(CadreDesTables, ADeclarationChoosesTheLayoutOfTheVersionAndReplacesTheWholeDescription) {
  TNetXi* avant = Unite().TableXi();
  std::int32_t place = 0;
  for (std::int32_t i = 1; i <= base_->NombreTables(); ++i)
    if (base_->Table(i) == avant) place = i;
  ASSERT_EQ(place, 144);
  EXPECT_EQ(avant->TailleDeclaree(), 32u);
  EXPECT_FALSE(avant->SurApresLectureArticle);
  // Merge phases added since are kept by a declaration again.
  avant->ModesDeFusion.Inclure(0);

  Version::VersionBase = Version::Creer("ZEM", 10, 9, 9, 9);
  Personnes::DeclarerTablePersonne();
  TNetXi* ancienne = Unite().TableXi();
  EXPECT_EQ(ancienne, avant);
  EXPECT_EQ(base_->Table(place), ancienne);  // same place in the list
  EXPECT_EQ(ancienne->TailleDeclaree(), 24u);
  ASSERT_TRUE(ancienne->SurApresLectureArticle);
  EXPECT_TRUE(ancienne->ModesDeFusion.Contient(0));

  // A file record of that layout: its longer name cut, the age it lacked.
  std::uint8_t fichier[24] = {11,  0,   0,   0,   12,  'B', 'e', 'a', 'u', 'c', 'h', 'a',
                              'm', 'p', 's', 'u', 'r', 0,   0,   0,   4,   0,   0,   0};
  TPersonne* tampon = Unite().Tampon();
  ASSERT_TRUE(ancienne->SurLire(fichier, tampon, 8, 0));
  EXPECT_EQ(tampon->Nom.str(), "Beauchamps");
  EXPECT_EQ(tampon->Civilite, mme_);
  EXPECT_EQ(tampon->Age, 18);
  EXPECT_EQ(tampon->Parrain, 0u);

  // Declared again for the current version: nothing of the old layout left.
  Version::VersionBase = Version::Creer("ZEM", 11, 0, 0, 0);
  Personnes::DeclarerTablePersonne();
  EXPECT_EQ(Unite().TableXi()->TailleDeclaree(), 32u);
  EXPECT_FALSE(Unite().TableXi()->SurApresLectureArticle);
  EXPECT_TRUE(Unite().TableXi()->ModesDeFusion.Contient(0));
  EXPECT_EQ(base_->NombreTables(), 145);
}

TEST_F(CadreDesTables, ARecordReferringToARecordThatIsGoneIsLeftOutOfTheRead) {
  ASSERT_TRUE(WinCivilite::Unite().Supprimer(mme_, true));  // Martin's
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Perdu.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Perdu.ZEM")));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "Dupont"}));
  const auto& pertes = base_->PertesLecture();
  ASSERT_EQ(pertes.size(), 1u);
  EXPECT_EQ(pertes[0].Table, "PERSONNE");
  EXPECT_EQ(pertes[0].Lus, 3u);
  EXPECT_EQ(pertes[0].Inseres, 2u);
}

TEST_F(CadreDesTables, AnOldFormatRecordTakesANewIdentAndRecordsItsPlace) {
  WinTranslation::Creer();
  Unite().Initialiser(Unite().Tampon());
  Unite().Tampon()->Nom = "Ancien";
  Unite().Tampon()->Civilite = m_;
  ASSERT_TRUE(Unite().InsererAncien(7));
  const std::uint32_t ancien = Unite().NumeroCourant();
  EXPECT_EQ(Unite().Ident(ancien), 4u);
  std::uint32_t r = 7;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, Unite().Handle()));
  EXPECT_EQ(r, ancien);
  // The same name again: refused, and the store's status tells the reader to stop.
  Unite().Tampon()->Nom = "ANCIEN";
  EXPECT_FALSE(Unite().InsererAncien(8));
  EXPECT_EQ(Xi::Statut, -2);
  EXPECT_THROW(UniteTable::VerifierLecture(), EReadZemError);
  r = 8;
  EXPECT_FALSE(WinTranslation::TraduireReference(r, Unite().Handle()));
  WinTranslation::Liberer();
}

TEST_F(CadreDesTables, AnOldFormatRecordOfAKeyAlreadyThereCanStandForIt) {
  struct Cas {
    const char* premier;
    const char* second;
    bool versExistant;  // the table's choice
    bool accepte;
    bool memeArticle;
  };
  WinTranslation::Creer();
  std::uint32_t rang = 10;
  for (const Cas& c :
       {Cas{"Alpha", "ALPHA", true, true, true}, Cas{"Beta", "beta", true, true, true},
        Cas{"Gamma", "Delta", true, true, false}, Cas{"Epsilon", "EPSILON", false, false, false}}) {
    SCOPED_TRACE(c.second);
    auto& description = const_cast<TDescriptionTable&>(Unite().Description());
    TGarde<bool> choix(description.DoublonAncienVersExistant, c.versExistant);
    Unite().Initialiser(Unite().Tampon());
    Unite().Tampon()->Nom = c.premier;
    ASSERT_TRUE(Unite().InsererAncien(++rang));
    const std::uint32_t premier = Unite().NumeroCourant();
    const std::uint32_t nombre = Unite().Nombre();
    Unite().Initialiser(Unite().Tampon());
    Unite().Tampon()->Nom = c.second;
    const std::uint32_t second = ++rang;
    EXPECT_EQ(Unite().InsererAncien(second), c.accepte);
    std::uint32_t r = second;
    if (!c.accepte) {
      // The reader stops, and the place stands for nothing.
      EXPECT_THROW(UniteTable::VerifierLecture(), EReadZemError);
      EXPECT_FALSE(WinTranslation::TraduireReference(r, Unite().Handle()));
      continue;
    }
    EXPECT_NO_THROW(UniteTable::VerifierLecture());
    ASSERT_TRUE(WinTranslation::TraduireReference(r, Unite().Handle()));
    EXPECT_EQ(r == premier, c.memeArticle);
    EXPECT_EQ(Unite().Nombre(), nombre + (c.memeArticle ? 0 : 1));
  }
  WinTranslation::Liberer();
}

TEST_F(CadreDesTables, AnOldLayoutTranslatesPlacesAndStandsForSeveralRecords) {
  Version::VersionBase = Version::Creer("ZEM", 9, 5, 0, 0);
  // The old sections read before: the persons (Dupont second, Martin third)
  // and the fixed list of civilities.
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(Unite().Handle(), 2, dupont_);
  WinTranslation::MemoriserCorrespondance(Unite().Handle(), 3, martin_);
  WinCivilite::CreerCivilitesAvantVersion10();
  const std::uint8_t anciens[] = {
      2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,  // Dupont, three times
      9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,  // a person the old file did not hold: left out
      4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,  // the fourth civility, once
  };
  const std::string nom = Fichier("ancien.bin");
  {
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(nom, TModeFlux::Creation));
    f.Ecrire(anciens, sizeof anciens);
    f.Fermer();
  }
  TFluxFichier flux;
  ASSERT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
  Liens::LireLiensAncienFormat(flux, 3, true);
  ASSERT_EQ(Liens::NombreDeLiens(), 4u);
  for (std::uint32_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(Liens::Article(n).Ressource, dupont_);
    EXPECT_EQ(Liens::Article(n).Genre, 0);
    EXPECT_TRUE(Liens::Article(n).Actif);
    EXPECT_EQ(Liens::IdentLien(n), n);
  }
  EXPECT_EQ(Liens::Article(4).Ressource, mme_);
  EXPECT_EQ(Liens::Article(4).Genre, 1);
  // Each place stands for the first record made of it.
  for (const auto& [place, numero] : {std::pair{1u, 1u}, std::pair{3u, 4u}}) {
    std::uint32_t r = place;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, Liens::Unite().Handle()));
    EXPECT_EQ(r, numero);
  }
  // A file that ends in the middle of the table: the read error, naming it.
  try {
    Liens::LireLiensAncienFormat(flux, 1, true);
    ADD_FAILURE() << "no error";
  } catch (const EReadZemError& e) {
    EXPECT_EQ(std::string(e.what()), "Le fichier s'arrête au milieu de la table LIEN.");
  }
  // A record standing for more records than a resource can hold: damaged.
  {
    const std::uint8_t trop[] = {2, 0, 0, 0, 0, 0, 0, 0, 0x31, 0x75, 0, 0};  // 30001
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(Fichier("trop.bin"), TModeFlux::Creation));
    f.Ecrire(trop, sizeof trop);
    f.Fermer();
  }
  TFluxFichier endommage;
  ASSERT_TRUE(endommage.Ouvrir(Fichier("trop.bin"), TModeFlux::Lecture));
  try {
    Liens::LireLiensAncienFormat(endommage, 1, true);
    ADD_FAILURE() << "no error";
  } catch (const EReadZemError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Un enregistrement de la table LIEN tient lieu de 30001 enregistrements : le "
              "fichier est endommagé.");
  }
  EXPECT_EQ(Liens::NombreDeLiens(), 4u);
}

TEST(DescriptionsDeTables, AFaultInADescriptionIsAFaultOfTheProgram) {
  using TDesc = TDescripteur<TPersonne>;
  const auto essai = [](void (*ecrire)(TDesc&)) {
    TDesc t("X", 1, "X", "X", "le x");
    ecrire(t);
    return std::move(t).Description();
  };
  struct Cas {
    const char* nom;
    void (*ecrire)(TDesc&);
  };
  const Cas cas[] = {
      {"a layout without Ident", [](TDesc& t) { t.Disposition(16).Champ(&TPersonne::Nom, 4); }},
      {"fields over the same bytes",
       [](TDesc& t) { t.Disposition(16).Champ(&TPersonne::Ident, 0).Champ(&TPersonne::Nom, 2); }},
      {"a field past the record",
       [](TDesc& t) { t.Disposition(12).Champ(&TPersonne::Ident, 0).Champ(&TPersonne::Nom, 4); }},
      {"older layouts out of order",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Disposition(8, AvantVersion(12)).Champ(&TPersonne::Ident, 0);
         t.Disposition(8, AvantVersion(11)).Champ(&TPersonne::Ident, 0);
       }},
      {"an index numbered out of its place",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Index(4, true).Segment(&TPersonne::Nom, Comparai::ComparaisonString);
       }},
      {"dump fields with a gap",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Decrire(3, "Nom", &TPersonne::Nom).Decrire(5, "Age", &TPersonne::Age);
       }},
      {"a dump field given twice",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Decrire(3, "Nom", &TPersonne::Nom).Decrire(3, "Age", &TPersonne::Age);
       }},
      {"a setter on the number of another's by-list variant",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Modificateur(2, &TPersonne::Age, TOptionsModificateur{.Liste = true});
         t.Modificateur(3, &TPersonne::Nom);
       }},
      {"a reference emptied where it may not be",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Modificateur(2, &TPersonne::Civilite);
         t.Reference(&TPersonne::Civilite, "NumeroCivilite", "CIVILITE",
                     {.Champ = 2, .Suppression = TSuppression::Vider});
       }},
      {"a reference reset without a setter",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Reference(&TPersonne::Parrain, "NumeroParrain", "PERSONNE",
                     {.PeutEtreVide = true, .Suppression = TSuppression::RetablirParDefaut});
       }},
      {"a field of the old format in a layout of the base file",
       [](TDesc& t) { t.Disposition(8).Champ(&TPersonne::Ident, 0).Repetition(4); }},
      {"a reference by Ident in the old format",
       [](TDesc& t) {
         t.Disposition(8).Champ(&TPersonne::Ident, 0);
         t.Reference(&TPersonne::Parrain, "NumeroParrain", "PERSONNE", {.PeutEtreVide = true});
         t.DispositionAncienFormat(8, AvantVersion(10)).Champ(&TPersonne::Parrain, 0);
         t.DispositionCourante().Champs.back().Genre = TGenreCodec::Reference;
       }},
  };
  for (const Cas& c : cas) EXPECT_THROW(TUniteTable u(essai(c.ecrire)), std::logic_error) << c.nom;
  // A second unit of a name already registered.
  Personnes::Unite();
  EXPECT_THROW(TUniteTable u(DescriptionBrute("personne", 8)), std::logic_error);
}

// ---- Merge

class FusionDesTables : public CadreDesTables {
 protected:
  void SetUp() override {
    CadreDesTables::SetUp();
    // The base merged in, in slot 1: a civility of its own, Dupont again
    // (another case, another age), Zoe whose godparent comes after her.
    bases_.Nouvelle(1);
    ASSERT_TRUE(WinCivilite::CreerCivilite("Abbé"));
    abbe_ = WinCivilite::Unite().NumeroCourant();
    const std::uint32_t mme = WinCivilite::NumeroCiviliteDIdent(4);
    sourceDupont_ = Personnes::Creer("DUPONT", mme, 0, 99);
    sourceJean_ = Personnes::Creer("Jean", abbe_, sourceDupont_, 60);
    sourceZoe_ = Personnes::Creer("Zoe", mme, 0, 10);
    sourceYves_ = Personnes::Creer("Yves", mme, 0, 12);
    ASSERT_TRUE(Unite().Modifier(sourceZoe_, Personnes::ChampParrain, sourceYves_));
    // Links of the abbé, of Jean, and of a genre that names no table.
    sourceLiens_ = {Liens::Creer(1, abbe_), Liens::Creer(0, sourceJean_), Liens::Creer(7, 1)};
    NetBase::BaseCourante = 0;
  }
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    CadreDesTables::TearDown();
  }
  std::uint32_t abbe_ = 0, sourceDupont_ = 0, sourceJean_ = 0, sourceZoe_ = 0, sourceYves_ = 0;
  std::vector<std::uint32_t> sourceLiens_;
};

TEST_F(FusionDesTables, AKeyAlreadyThereStandsForTheSourceRecordAndTheOthersAreCopied) {
  // A pair left from an earlier merge: the merge starts afresh without it.
  WinTranslation::Creer();
  WinTranslation::MemoriserCorrespondance(WinCivilite::Unite().Handle(), 77, 1);
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  std::uint32_t ancienne = 77;
  EXPECT_FALSE(WinTranslation::TraduireReference(ancienne, WinCivilite::Unite().Handle()));
  EXPECT_EQ(NetBase::BaseCourante, 0);
  // The civilities: the five of every base found again, the abbé copied.
  EXPECT_EQ(WinCivilite::NombreDeCivilites(), 6u);
  const std::uint32_t abbe = WinCivilite::NumeroCiviliteDIdent(6);
  EXPECT_EQ(WinCivilite::LibelleCivilite(abbe), "Abbé");
  std::uint32_t r = abbe_;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, WinCivilite::Unite().Handle()));
  EXPECT_EQ(r, abbe);
  r = 4;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, WinCivilite::Unite().Handle()));
  EXPECT_EQ(r, mme_);

  // DUPONT is Dupont, who keeps his own fields; Jean comes with his
  // godparent translated and the extraction mark; Zoe's godparent had no
  // copy yet when her turn came: she is left out; Yves comes.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "Dupont", "Martin", "Jean", "Yves"}));
  const TPersonne dupont = Personnes::Article(dupont_);
  EXPECT_EQ(dupont.Age, 40);
  EXPECT_EQ(dupont.Civilite, m_);
  EXPECT_EQ(dupont.Extrait, 0);
  r = sourceDupont_;
  ASSERT_TRUE(WinTranslation::TraduireReference(r, Unite().Handle()));
  EXPECT_EQ(r, dupont_);
  const std::uint32_t jean = Unite().NumeroDIdent(4);
  const TPersonne j = Personnes::Article(jean);
  EXPECT_EQ(j.Nom.str(), "Jean");
  EXPECT_EQ(j.Parrain, dupont_);
  EXPECT_EQ(j.Civilite, abbe);
  EXPECT_EQ(j.Age, 60);
  EXPECT_EQ(j.Extrait, 1);
  EXPECT_EQ(j.Position, 0);
  r = sourceZoe_;
  EXPECT_FALSE(WinTranslation::TraduireReference(r, Unite().Handle()));
  // The links follow the tables of their genres; the one of a genre that
  // names no table is left out.
  ASSERT_EQ(Liens::NombreDeLiens(), 2u);
  EXPECT_EQ(Liens::Article(1).Genre, 1);
  EXPECT_EQ(Liens::Article(1).Ressource, abbe);
  EXPECT_EQ(Liens::Article(2).Genre, 0);
  EXPECT_EQ(Liens::Article(2).Ressource, jean);
  r = sourceLiens_[2];
  EXPECT_FALSE(WinTranslation::TraduireReference(r, Liens::Unite().Handle()));
  // The source base is as it was.
  NetBase::BaseCourante = 1;
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "DUPONT", "Jean", "Zoe", "Yves"}));
  EXPECT_EQ(Liens::NombreDeLiens(), 3u);
  NetBase::BaseCourante = 0;
}

TEST_F(FusionDesTables, TheCorrespondencesOfAMergeGoWithTheTablesOfTheBase) {
  EXPECT_FALSE(WinTranslation::Existe());
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_TRUE(WinTranslation::Existe());  // for what runs after the merge
  bases_.Nouvelle(0);
  EXPECT_FALSE(WinTranslation::Existe());
}

TEST_F(FusionDesTables, PhaseZeroCopiesNothing) {
  TContexteFusion contexte;
  contexte.BaseSource = 1;
  contexte.BaseCible = 0;
  contexte.ModeDemande = 1;
  contexte.ModeCourant = 0;
  TNetXi& source = *NetBase::Base(1)->TableParNom("PERSONNE");
  TNetXi& cible = *NetBase::Base(0)->TableParNom("PERSONNE");
  EXPECT_TRUE(cible.SurFusionner(source, cible, contexte));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "Dupont", "Martin"}));
}

}  // namespace
}  // namespace zem::tests
