// The work group of the imported data in the tree: its titles by the main
// establishment's origin, its refusal to open before any import, the caption
// of the exported data and the establishments' combo lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "framework/DateHeure.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPreference.h"
#include "support/ReponsesScriptees.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"

namespace zem::tests::wingep {
namespace {

namespace E = WinEtablissement;
namespace G = WinGroupeDeTravailGEP;

class GroupeGEP : public CorrespondancesGEP {
 protected:
  void SetUp() override {
    CorrespondancesGEP::SetUp();
    groupes_ = &TApplicationZem::Instance()->CreerGroupesDeTravail();
    gep_ = dynamic_cast<TGroupeDeTravailGEP*>(groupes_->GroupeDeTravailParNom("GEP"));
    ASSERT_NE(gep_, nullptr);
  }
  void TearDown() override {
    TApplicationZem::Instance()->LibererGroupesDeTravail();
    GEPStruc::RemettreNomSourceGEP();
    CorrespondancesGEP::TearDown();
  }
  TObjetAffichage& Affichage(const char* onglet) {
    return *gep_->Enfants()->ParCode(onglet)->Enfants()->ParCode("LISTE");
  }
  void Origine(std::uint8_t origine) {
    ASSERT_TRUE(E::ModifierOrigineConstructionEtablissement(etab_, origine));
  }
  std::uint32_t SecondEtablissement() {
    EXPECT_TRUE(E::ModifierNumeroRNEEtablissement(etab_, "0690001A"));
    EXPECT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
    const std::uint32_t n = E::NumeroEtablissementCourant();
    EXPECT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690002B"));
    EXPECT_TRUE(E::ModifierNomEtablissementCourant("Annexe"));
    return n;
  }

  TGroupesDeTravailZEM* groupes_ = nullptr;
  TGroupeDeTravailGEP* gep_ = nullptr;
};

// The work group and its four list displays take the source's title from the
// main establishment's origin; the services display keeps its own; all are
// enabled only while a base is loaded, and a second update with nothing new
// tells no change.
TEST_F(GroupeGEP, TitledByTheMainEstablishmentsOriginAndEnabledWithABase) {
  struct Cas {
    bool chargee;
    std::uint8_t origine;
    const char* groupe;
    const char* liste;
  };
  const Cas cas[] = {
      {false, E::OrigineGEP, "GEP / SCONET", "Liste GEP / SCONET"},
      {true, E::OrigineNouvelleBase, "GEP / SCONET", "Liste GEP / SCONET"},
      {true, E::OrigineGEP, "GEP", "Liste GEP"},
      {true, E::OrigineSTS, "SCONET", "Liste SCONET"},
      {true, E::OrigineAutre, "", "Liste "},
  };
  const std::string service = Affichage("SERV").Titre;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.liste);
    Origine(c.origine);
    const TContexteArborescence contexte{c.chargee, false};
    groupes_->Contexte = [&] { return contexte; };
    bool change = false;
    groupes_->MettreAJourArborescence(change);
    EXPECT_EQ(gep_->Titre, c.groupe);
    EXPECT_EQ(gep_->TitreCourt, c.groupe);
    EXPECT_TRUE(gep_->Visible);
    EXPECT_EQ(gep_->Actif, c.chargee);
    for (const char* onglet : {"MAT", "PROF", "CLA", "GROUPE"}) {
      EXPECT_EQ(Affichage(onglet).Titre, c.liste) << onglet;
      EXPECT_EQ(Affichage(onglet).Actif, c.chargee) << onglet;
    }
    EXPECT_EQ(Affichage("SERV").Titre, service);
    EXPECT_FALSE(G::EvaluerTitre(*gep_, contexte));
  }
  // Only a change of state or caption counts as one.
  const TContexteArborescence chargee{true, false};
  Origine(E::OrigineGEP);
  G::EvaluerTitre(*gep_, chargee);
  gep_->Visible = false;
  EXPECT_TRUE(G::EvaluerTitre(*gep_, chargee));
  EXPECT_TRUE(gep_->Visible);
  EXPECT_TRUE(G::EvaluerTitre(*gep_, TContexteArborescence{false, false}));
  Origine(E::OrigineSTS);
  EXPECT_FALSE(G::EvaluerTitre(*gep_, TContexteArborescence{false, false}));
  EXPECT_TRUE(G::EvaluerTitre(*gep_, chargee));
}

// Before any establishment has a date of GEP files the work group refuses to
// open, explaining once per attempt how to import the data; a mere question
// asks nothing; once a date is there it opens.
TEST_F(GroupeGEP, RefusesToOpenUntilDataWereImported) {
  const std::string attendu =
      "Pas de données GEP / SCONET.\r\n\r\n"
      "Pour en obtenir, importez les données de GEP par la commande "
      "'Fichier > GEP > Etablir les correspondances avec GEP'\r\nou\r\n"
      "importez les données de SCONET par les commandes du menu Fichier.";
  const std::uint32_t second = SecondEtablissement();
  struct Cas {
    const char* nom;
    double datePrincipal, dateSecond;
    bool ouvert;
  };
  const Cas cas[] = {{"no date", 0, 0, false},
                     {"a date that is not positive", -3, 0, false},
                     {"the second establishment's", 0, EncodeDate(2026, 3, 15), true},
                     {"the main one's", EncodeDate(2026, 3, 15), 0, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(etab_, c.datePrincipal));
    ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(second, c.dateSecond));
    ReponsesScriptees reponses;
    if (!c.ouvert) reponses.Repondre(mrOk).Repondre(mrOk);
    EXPECT_TRUE(gep_->PeutEtreActive(false));
    EXPECT_EQ(gep_->Activer(), c.ouvert);
    if (!c.ouvert) {
      EXPECT_FALSE(gep_->Activer());
    }
    EXPECT_EQ(gep_->EstCourant(), c.ouvert);
    const std::vector<MessageRecu> messages = reponses.MessagesAffiches();
    ASSERT_EQ(messages.size(), c.ouvert ? 0u : 2u);
    for (const MessageRecu& m : messages) {
      EXPECT_EQ(m.Texte, attendu);
      EXPECT_EQ(m.Genre, gmMessage);
      EXPECT_EQ(m.Boutons, 1u << mdbOk);
    }
  }
}

// The check the work group held before still has the first word.
TEST_F(GroupeGEP, TheInheritedCheckRunsFirst) {
  TApplicationZem::Instance()->LibererGroupesDeTravail();
  int questions = 0;
  const auto avant = WinArborescenceZEM::Services.CompleterGroupeGEP;
  WinArborescenceZEM::Services.CompleterGroupeGEP = [&](TGroupeDeTravailGEP& g) {
    g.SurDemandeActivation = [&](TObjetAffichage&, bool) {
      ++questions;
      return false;
    };
    avant(g);
  };
  groupes_ = &TApplicationZem::Instance()->CreerGroupesDeTravail();
  WinArborescenceZEM::Services.CompleterGroupeGEP = avant;
  gep_ = dynamic_cast<TGroupeDeTravailGEP*>(groupes_->GroupeDeTravailParNom("GEP"));
  ReponsesScriptees reponses;  // no message: the inherited refusal says nothing
  EXPECT_FALSE(gep_->Activer());
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

// The version of every format code, an unknown one in quotes.
TEST(VersionFormatGEP, EveryCodeAndAnUnknownOne) {
  const std::pair<std::uint8_t, const char*> cas[] = {
      {0, "5"},    {1, "6"},       {2, "7"},     {3, "8"},       {4, "8 NGM"},
      {5, "9.02"}, {6, "'?\?\?'"}, {7, "13.01"}, {8, "'?\?\?'"}, {255, "'?\?\?'"}};
  for (const auto& [code, texte] : cas) EXPECT_EQ(G::VersionFormatGEP(code), texte) << int(code);
}

// The caption of the exported data: the source, the date of the files of the
// work group's establishment, and the GEP version for an establishment built
// from GEP only.
TEST_F(GroupeGEP, TheExportedDataCaption) {
  const std::uint32_t second = SecondEtablissement();
  ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(etab_, EncodeDate(2026, 3, 15)));
  ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(second, EncodeDate(2025, 9, 2)));
  struct Cas {
    std::uint32_t etablissement;
    std::uint8_t origine;
    std::uint8_t format;
    const char* attendu;
  };
  const Cas cas[] = {
      {etab_, E::OrigineGEP, 6, "Données exportées de GEP le 15 mars 2026 (version '?\?\?')"},
      {etab_, E::OrigineGEP, 7, "Données exportées de GEP le 15 mars 2026 (version 13.01)"},
      {etab_, E::OrigineGEP, 4, "Données exportées de GEP le 15 mars 2026 (version 8 NGM)"},
      {etab_, E::OrigineNouvelleBase, 7, "Données exportées de GEP le 15 mars 2026"},
      {second, E::OrigineNouvelleBase, 7, "Données exportées de GEP le 02 septembre 2025"},
      {etab_, E::OrigineSTS, 7, "Données exportées de SCONET le 15 mars 2026"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    gep_->EtablissementGEP = c.etablissement;
    Origine(c.origine);
    GEPStruc::DefinirNomSourceGEP();
    WinPreference::InfosBaseCourante().FormatGEP = c.format;
    EXPECT_EQ(G::EtablissementCourantGEP(), c.etablissement);
    EXPECT_EQ(G::TexteDonneesExportees(), c.attendu);
  }
  // No date: the date is left empty.
  ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(second, 0));
  gep_->EtablissementGEP = second;
  EXPECT_EQ(G::TexteDonneesExportees(), "Données exportées de SCONET le ");
  // Without the work group, the main establishment.
  TApplicationZem::Instance()->LibererGroupesDeTravail();
  EXPECT_EQ(G::EtablissementCourantGEP(), etab_);
}

// One line per establishment, the main one first, and the place of the work
// group's establishment among them (0 when it is none of them); choosing a
// line takes its establishment.
TEST_F(GroupeGEP, TheEstablishmentsComboLinesAndIndex) {
  ASSERT_TRUE(WinGenreEtablissement::AllerAuGenreEtablissementDeLibelle("Collège"));
  const std::uint32_t college = WinGenreEtablissement::Unite().NumeroCourant();
  ASSERT_TRUE(E::ModifierGenreEtablissement(etab_, college));
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(etab_, "0690001A"));
  const std::string principal = "Collège " + E::NomEtablissement(etab_) + " - 0690001A";

  std::vector<std::string> lignes;
  int indice = -1;
  G::RemplirEtablissements(*gep_, lignes, indice);
  EXPECT_EQ(lignes, std::vector<std::string>{principal});
  EXPECT_EQ(indice, 0);

  const std::uint32_t second = SecondEtablissement();
  struct Cas {
    std::uint32_t etablissement;
    int indice;
  };
  for (const Cas& c : {Cas{etab_, 0}, Cas{second, 1}, Cas{999, 0}}) {
    gep_->EtablissementGEP = c.etablissement;
    lignes.clear();
    G::RemplirEtablissements(*gep_, lignes, indice);
    EXPECT_EQ(lignes, (std::vector<std::string>{principal, " Annexe - 0690002B"}));
    EXPECT_EQ(indice, c.indice) << c.etablissement;
  }

  gep_->EtablissementGEP = etab_;
  EXPECT_TRUE(G::ChoisirEtablissement(*gep_, 1));
  EXPECT_EQ(gep_->EtablissementGEP, second);
  EXPECT_FALSE(G::ChoisirEtablissement(*gep_, 1));
  EXPECT_FALSE(G::ChoisirEtablissement(*gep_, 2));
  EXPECT_FALSE(G::ChoisirEtablissement(*gep_, -1));
  EXPECT_EQ(gep_->EtablissementGEP, second);
  EXPECT_TRUE(G::ChoisirEtablissement(*gep_, 0));
  EXPECT_EQ(gep_->EtablissementGEP, etab_);
}

}  // namespace
}  // namespace zem::tests::wingep
