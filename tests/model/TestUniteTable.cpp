// What every table shares, tested once on the test table of persons (which
// refers to the civilities): Idents, default records, references, the change
// protocol, checks, dumps, converters, declaration and merge.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "TablePersonnes.h"
#include "framework/Exceptions.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/resources/WinCivilite.h"
#include "store/NetBase.h"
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
    signalPrecedent_ = UniteTable::SignalerBaseModifiee;
    UniteTable::SignalerBaseModifiee = [this] { ++modifications_; };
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
    UniteTable::SignalerBaseModifiee = signalPrecedent_;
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
  ASSERT_TRUE(Unite().Supprimer(dupont_, false));  // Martin's godparent: left dangling in memory
  ASSERT_TRUE(Unite().AppliquerA(martin_, [] {
    return Unite().ModifierReferenceCourante(Personnes::ChampParrain, &TPersonne::Parrain, 0);
  }));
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
       return Unite().AppliquerA(d, [&] {
         return Unite().ModifierReferenceCourante(Personnes::ChampCivilite, &TPersonne::Civilite,
                                                  mme);
       });
     },
     false, 0},
    {"a field still settable on the default record",
     [](std::uint32_t d, std::uint32_t, std::uint32_t, std::uint32_t) {
       return Unite().AppliquerA(
           d, [] { return Unite().ModifierChampCourant(Personnes::ChampAge, &TPersonne::Age, 7); });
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
       return Unite().AppliquerA(m, [] {
         return Unite().ModifierChampCourant(Personnes::ChampNom, &TPersonne::Nom,
                                             std::string_view("DUPONT"));
       });
     },
     false, 0x807E0202},
    {"a reference to no record",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().AppliquerA(m, [] {
         return Unite().ModifierReferenceCourante(Personnes::ChampCivilite, &TPersonne::Civilite,
                                                  99);
       });
     },
     false, 0x807E0204},
    {"an empty reference where there must be one",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().AppliquerA(m, [] {
         return Unite().ModifierReferenceCourante(Personnes::ChampCivilite, &TPersonne::Civilite,
                                                  0);
       });
     },
     false, 0x807E0204},
    {"an empty reference where there may be none",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().AppliquerA(m, [] {
         return Unite().ModifierReferenceCourante(Personnes::ChampParrain, &TPersonne::Parrain, 0);
       });
     },
     true, 0x807E0206},
    {"an unchanged value, compared first",
     [](std::uint32_t, std::uint32_t, std::uint32_t m, std::uint32_t) {
       return Unite().AppliquerA(m, [] {
         return Unite().ModifierChampCourant(Personnes::ChampAge, &TPersonne::Age, 30, true);
       });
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
  UniteTable::SignalerBaseModifiee = [&] {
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
  EXPECT_TRUE(Unite().ModifierListe(ages, Personnes::ChampAgeListe, [&] {
    codes = WinTraitement::Commandes();
    return Unite().ModifierChampCourant(Personnes::ChampAge, &TPersonne::Age, 12);
  }));
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{0x807E0209}));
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
  EXPECT_EQ(Unite().ChampDe(b, &TPersonne::Nom).str(), "B");
  EXPECT_EQ(Unite().ChampDe(c, &TPersonne::Age), 0);
  EXPECT_EQ(Unite().ChampDe(martin_, &TPersonne::Age), 30);
  EXPECT_EQ(Unite().ChampDe(a, &TPersonne::Nom).str(), "");
  EXPECT_EQ(Unite().ChampDe(0, &TPersonne::Parrain), 0u);
}

TEST_F(CadreDesTables, UsageBitsAnswerOnlyWhatTheMaskAsks) {
  EXPECT_EQ(Unite().AppliquerA(ParDefaut(), [] { return Unite().Utilisations(0xFFFFFFFF) == 1u; }),
            true);
  Unite().AppliquerA(dupont_, [] { return Unite().Utilisations(0xFFFFFFFF); });
  EXPECT_EQ(Unite().DernieresUtilisations(), 2u);  // Martin's godparent
  Unite().AppliquerA(dupont_, [] { return Unite().Utilisations(1); });
  EXPECT_EQ(Unite().DernieresUtilisations(), 0u);
  Unite().AppliquerA(martin_, [] { return Unite().Utilisations(0xFFFFFFFF); });
  EXPECT_EQ(Unite().DernieresUtilisations(), 0u);
}

// ---- Checks

TEST_F(CadreDesTables, ABadReferenceIsToldThenRepairedToTheDefaultRecord) {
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
  EXPECT_FALSE(Unite().VerifierTable(true, true));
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
                              2, 0, 0, 0, 0, 0,   0,   0,   0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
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
  EXPECT_EQ(tampon->Extrait, 1);
  EXPECT_EQ(tampon->Calcul, 0);  // never stored: cleared, not left from before
  EXPECT_EQ(Unite().DernierIdent(), 9u);
  // A civility Ident that names no civility: the record is refused.
  fichier[16] = 40;
  EXPECT_FALSE(Unite().TableXi()->SurLire(fichier, tampon, 0x400, 0));
  // Pass 2 does nothing and answers true.
  EXPECT_TRUE(Unite().TableXi()->SurLire(fichier, tampon, 0x400, 2));
}

TEST_F(CadreDesTables, ADeclarationChoosesTheLayoutOfTheVersionAndReplacesTheWholeDescription) {
  TNetXi* avant = Unite().TableXi();
  const std::int32_t place = base_->NombreTables();
  ASSERT_EQ(base_->Table(place), avant);
  EXPECT_EQ(avant->TailleDeclaree(), 32u);
  EXPECT_FALSE(avant->SurApresLectureArticle);

  Version::VersionBase = Version::Creer("ZEM", 10, 9, 9, 9);
  Unite().Declarer();
  TNetXi* ancienne = Unite().TableXi();
  EXPECT_EQ(ancienne, avant);
  EXPECT_EQ(base_->Table(place), ancienne);  // same place in the list
  EXPECT_EQ(ancienne->TailleDeclaree(), 24u);
  ASSERT_TRUE(ancienne->SurApresLectureArticle);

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
  Unite().Declarer();
  EXPECT_EQ(Unite().TableXi()->TailleDeclaree(), 32u);
  EXPECT_FALSE(Unite().TableXi()->SurApresLectureArticle);
  EXPECT_EQ(base_->NombreTables(), place);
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

TEST(DescriptionsDeTables, AFaultInADescriptionIsAFaultOfTheProgram) {
  const auto sansIdent = [] {
    TDescripteur<TPersonne> t("X", 1, "X", "X", "le x");
    t.Disposition(16).Champ(&TPersonne::Nom, 4);
    return std::move(t).Description();
  };
  EXPECT_THROW(TUniteTable u(sansIdent()), std::logic_error);
  const auto superposes = [] {
    TDescripteur<TPersonne> t("X", 1, "X", "X", "le x");
    t.Disposition(16).Champ(&TPersonne::Ident, 0).Champ(&TPersonne::Nom, 2);
    return std::move(t).Description();
  };
  EXPECT_THROW(TUniteTable u(superposes()), std::logic_error);
  const auto horsEnregistrement = [] {
    TDescripteur<TPersonne> t("X", 1, "X", "X", "le x");
    t.Disposition(12).Champ(&TPersonne::Ident, 0).Champ(&TPersonne::Nom, 4);
    return std::move(t).Description();
  };
  EXPECT_THROW(TUniteTable u(horsEnregistrement()), std::logic_error);
  const auto referenceNonDeclaree = [] {
    TDescripteur<TPersonne> t("X", 1, "X", "X", "le x");
    t.Disposition(8).Champ(&TPersonne::Ident, 0).Champ(&TPersonne::Civilite, 4);
    auto d = std::move(t).Description();
    d.Dispositions[0].Champs[1].Genre = TGenreCodec::Reference;
    return d;
  };
  EXPECT_THROW(TUniteTable u(referenceNonDeclaree()), std::logic_error);
  const auto bornesDansLeDesordre = [] {
    TDescripteur<TPersonne> t("X", 1, "X", "X", "le x");
    t.Disposition(8).Champ(&TPersonne::Ident, 0);
    t.Disposition(8, AvantVersion(12)).Champ(&TPersonne::Ident, 0);
    t.Disposition(8, AvantVersion(11)).Champ(&TPersonne::Ident, 0);
    return std::move(t).Description();
  };
  EXPECT_THROW(TUniteTable u(bornesDansLeDesordre()), std::logic_error);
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
    ASSERT_TRUE(Unite().AppliquerA(sourceZoe_, [this] {
      return Unite().ModifierReferenceCourante(Personnes::ChampParrain, &TPersonne::Parrain,
                                               sourceYves_);
    }));
    NetBase::BaseCourante = 0;
    WinTranslation::Creer();
  }
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    CadreDesTables::TearDown();
  }
  std::uint32_t abbe_ = 0, sourceDupont_ = 0, sourceJean_ = 0, sourceZoe_ = 0, sourceYves_ = 0;
};

TEST_F(FusionDesTables, AKeyAlreadyThereStandsForTheSourceRecordAndTheOthersAreCopied) {
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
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
  // The source base is as it was.
  NetBase::BaseCourante = 1;
  EXPECT_EQ(Noms(), (std::vector<std::string>{"", "DUPONT", "Jean", "Zoe", "Yves"}));
  NetBase::BaseCourante = 0;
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
