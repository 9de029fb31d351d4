// The transfer of the students database's exports into the GEP staging
// tables of a new base: the check that the files are the base's school, the
// establishment's identity, and the reference data found again on a second
// import.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/objectmodel/sconet/ArticlesDbSconetZEM.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "framework/noyau/Patience.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace E = WinEtablissement;

// The base with its choice of files scripted by root element name.
class TBaseZEMDeTest : public TBaseDbXMLSconetZEM {
 public:
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string&) override {
    for (auto& f : fichiers) {
      auto i = Choix.find(f->NoeudRacine);
      if (i == Choix.end()) continue;
      f->Chemin = i->second;
      f->Selectionne = true;
    }
    return true;
  }
  TFenetrePatience* FenetreAttente() override { return &Fenetre; }
  // A failure after the last table, when asked.
  PErreurStatut ApresTransfert() override {
    if (Echec) return std::make_unique<TErreurStatut>("Echec", TErreurStatut::StatutErreur);
    return TBaseDbXMLSconetZEM::ApresTransfert();
  }

  std::map<std::string, std::string> Choix;
  bool Echec = false;
  Patience::TFenetrePatienceSansEcran Fenetre;
};

std::string Fichier(const std::string& racine, const std::string& uaj, const std::string& donnees) {
  return "<?xml version='1.0' encoding='ISO-8859-15'?><" + racine + "><PARAMETRES><UAJ>" + uaj +
         "</UAJ><ANNEE_SCOLAIRE>01/09/2026</ANNEE_SCOLAIRE><DATE_EXPORT>05/09/2026"
         "</DATE_EXPORT></PARAMETRES><DONNEES>" +
         donnees + "</DONNEES></" + racine + ">";
}

// A new base whose main establishment has that RNE.
class TransfertSconet : public ::testing::Test {
 protected:
  void SetUp() override {
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    reponses.ReponseParDefaut(mrOk);
  }
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  void DonnerRNE(const std::string& rne) {
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant(rne));
  }
  // One import of the files given by root element, in a base of its own.
  // With the journal on, the import's lines and failures go to Trace; off,
  // as the import runs for the user, a failure goes to the message box.
  void Importer(const std::map<std::string, std::string>& fichiers, std::uint8_t mode = 0,
                bool journal = true, bool echec = false) {
    TBaseZEMDeTest base;
    base.Echec = echec;
    base.DefinirMode(mode);
    int n = 0;
    for (const auto& [racine, contenu] : fichiers) {
      const std::string chemin = dossier.fichier(racine + std::to_string(++n) + ".xml");
      std::ofstream(chemin, std::ios::binary) << contenu;
      base.Choix[racine] = chemin;
    }
    base.Journal = journal;
    base.Traceur = std::make_unique<TCustomTraceur>();
    bool abandon = false;
    base.Importer(abandon);
    Trace = base.Traceur->TexteMemoire();
    Etablissements = base.Etablissements;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> textes;
    for (const auto& m : reponses.MessagesAffiches()) textes.push_back(m.Texte);
    return textes;
  }

  ReglagesTemporaires reglages;
  DossierTemporaire dossier;
  ReponsesScriptees reponses;
  std::vector<std::uint32_t> Etablissements;
  std::string Trace;  // the import's journal
};

const char* const Refus = "Les fichiers sélectionnés ne concernent pas l'établissement de la base !";

TEST_F(TransfertSconet, TheFilesMustBeOfTheBasesSchool) {
  struct Cas {
    const char* nom;
    std::string rneBase, uaj;
    bool accepte;
    std::string rneApres;
  };
  const Cas cas[] = {
      {"base sans RNE", "", "0690001A", true, "0690001A"},
      {"meme RNE", "0690001A", "0690001A", true, "0690001A"},
      {"RNE en minuscules", "0690001A", "0690001a", true, "0690001A"},
      {"autre ecole", "0750001B", "0690001A", false, "0750001B"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    DonnerRNE(c.rneBase);
    // A staging subject of an earlier reading, which a refused import keeps.
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Code = "ANCIEN";
    m.Etablissement = E::NumeroEtablissementPrincipal();
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    Importer({{"BEE_NOMENCLATURES",
               Fichier("BEE_NOMENCLATURES", c.uaj,
                       "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1"
                       "</CODE_GESTION></MATIERE></MATIERES>")}},
             0, false);
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    EXPECT_EQ(std::string(E::NumeroRNEEtablissementCourant()), c.rneApres);
    EXPECT_EQ(WinMatiereGEP::AllerALaMatiereGEPDeCode(m.Etablissement, "ANCIEN"), !c.accepte);
    EXPECT_EQ(WinMatiereGEP::AllerALaMatiereGEPDeCode(m.Etablissement, "AGL1"), c.accepte);
    const auto messages = Messages();
    EXPECT_EQ(messages.size(), c.accepte ? 0u : 1u);
    if (!c.accepte && !messages.empty()) {
      EXPECT_EQ(messages[0], Refus);
    }
  }
}

std::string Commun(const std::string& ligne1, const std::string& ligne2,
                   const std::string& commune) {
  return "<UAJ><ETAB_UAJ_ID>0690001A</ETAB_UAJ_ID><DENOM_PRINC>LYCEE DU PARC</DENOM_PRINC>"
         "<LIGNE1_ADRESSE>" +
         ligne1 + "</LIGNE1_ADRESSE><LIGNE2_ADRESSE>" + ligne2 +
         "</LIGNE2_ADRESSE><TELEPHONE>04 72 00 00 00</TELEPHONE><CODE_POSTAL>69006"
         "</CODE_POSTAL><CODE_COMMUNE_INSEE>" +
         commune + "</CODE_COMMUNE_INSEE></UAJ>";
}

TEST_F(TransfertSconet, TheEstablishmentTakesItsIdentityThroughItsSetters) {
  struct Cas {
    const char* nom;
    std::string ligne1, ligne2, commune;
    std::string adresse, ville;
  };
  const Cas cas[] = {
      {"deux lignes", "1 RUE A", "BP 3", "69386", "1 RUE A BP 3", "LYON 6E"},
      {"premiere ligne vide", "", "BP 3", "69386", " BP 3", "LYON 6E"},
      {"commune inconnue", "1 RUE A", "", "99999", "1 RUE A", ""},
  };
  const std::string geographie = Fichier(
      "BEE_GEOGRAPHIQUE", "0690001A",
      "<COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>69386</CODE_COMMUNE_INSEE>"
      "<LIBELLE_LONG>LYON 6E</LIBELLE_LONG></COMMUNE></COMMUNES>");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    DonnerRNE("0690001A");
    // Each change the base is told of, with the command it was made under.
    std::vector<std::uint32_t> commandes;
    const auto precedent = UniteTable::Services.SignalerBaseModifiee;
    UniteTable::Services.SignalerBaseModifiee = [&] {
      commandes.push_back(WinTraitement::CommandeCourante());
      if (precedent) precedent();
    };
    WinFichier::ComposantBaseModifie = false;
    Importer({{"BEE_GEOGRAPHIQUE", geographie},
              {"BEE_COMMUN", Fichier("BEE_COMMUN", "0690001A",
                                     Commun(c.ligne1, c.ligne2, c.commune))}});
    UniteTable::Services.SignalerBaseModifiee = precedent;
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    EXPECT_EQ(std::string(E::NomEtablissementCourant()), "LYCEE DU PARC");
    EXPECT_EQ(std::string(E::AdresseEtablissementCourant()), c.adresse);
    EXPECT_EQ(std::string(E::CPEtablissementCourant()), "69006");
    EXPECT_EQ(std::string(E::VilleEtablissementCourant()), c.ville);
    EXPECT_EQ(std::string(E::TelSecretariatEtablissementCourant()), "04 72 00 00 00");
    // Each field changed under its own change command, the base marked
    // modified: the user's to save or undo, as an entry of theirs.
    EXPECT_TRUE(WinFichier::ComposantBaseModifie);
    for (std::uint8_t champ : {E::ChampNom, E::ChampAdresse, E::ChampCP, E::ChampTelSecretariat}) {
      const std::uint32_t code = 0x80000000u | (std::uint32_t{E::CodeTable} << 16) | 0x200u | champ;
      EXPECT_NE(std::find(commandes.begin(), commandes.end(), code), commandes.end())
          << std::hex << code;
    }
    EXPECT_EQ(Etablissements, std::vector<std::uint32_t>{E::NumeroEtablissementPrincipal()});
  }
}

std::string Nomenclatures(const std::string& libelle) {
  return Fichier(
      "BEE_NOMENCLATURES", "0690001A",
      "<MEFS><MEF><CODE_MEF>10010012110</CODE_MEF><FORMATION>2NDE</FORMATION>"
      "<SPECIALITE>GT</SPECIALITE><LIBELLE_LONG>" + libelle + "</LIBELLE_LONG>"
      "<LIBELLE_EDITION>2GT</LIBELLE_EDITION></MEF></MEFS>"
      "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1</CODE_GESTION>"
      "<LIBELLE_COURT>ANGLAIS</LIBELLE_COURT><LIBELLE_LONG>" + libelle + "</LIBELLE_LONG>"
      "</MATIERE></MATIERES>"
      "<PROGRAMMES>"
      "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>030201</CODE_MATIERE>"
      "<CODE_MODALITE_ELECT>x</CODE_MODALITE_ELECT><HORAIRE>1.5</HORAIRE></PROGRAMME>"
      "<PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>030201</CODE_MATIERE>"
      "<CODE_MODALITE_ELECT>S</CODE_MODALITE_ELECT><HORAIRE>3</HORAIRE></PROGRAMME>"
      "</PROGRAMMES>"
      "<CONTRATS><CONTRAT><CODE_CONTRAT>10</CODE_CONTRAT><LIBELLE_COURT>PUBLIC</LIBELLE_COURT>"
      "</CONTRAT></CONTRATS>");
}

std::string Division(const std::string& code, const std::string& rne, const std::string& mef) {
  return "<DIVISION><CODE_STRUCTURE>" + code + "</CODE_STRUCTURE><CODE_CONTRAT>10</CODE_CONTRAT>"
         "<CODE_RNE>" + rne + "</CODE_RNE>" +
         (mef.empty() ? std::string()
                      : "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>" + mef +
                            "</CODE_MEF></MEF_APPARTENANCE></MEFS_APPARTENANCE>") +
         "</DIVISION>";
}

std::string Groupe(const std::string& code, const std::string& rne,
                   const std::vector<std::string>& divisions) {
  std::string s = "<GROUPE><CODE_STRUCTURE>" + code + "</CODE_STRUCTURE><CODE_RNE>" + rne +
                  "</CODE_RNE><DIVISIONS_APPARTENANCE>";
  for (const std::string& d : divisions)
    s += "<DIVISION_APPARTENANCE><CODE_STRUCTURE>" + d + "</CODE_STRUCTURE></DIVISION_APPARTENANCE>";
  return s + "</DIVISIONS_APPARTENANCE></GROUPE>";
}

std::string Structures() {
  return Fichier("BEE_STRUCTURES", "0690001A",
                 "<DIVISIONS>" + Division("2A", "0690001A", "10010012110") +
                     Division("2B", "0690001a", "") + Division("3Z", "0750001B", "") +
                     "</DIVISIONS><GROUPES>" + Groupe("G1", "0690001A", {"2A", "2B"}) +
                     Groupe("G9", "0750001B", {}) + "</GROUPES>");
}

// The name of each record of a staging unit.
template <class Rec>
std::multiset<std::string> Noms(TTableDe<Rec>& unite) {
  std::multiset<std::string> noms;
  Rec r{};
  for (std::uint32_t n : unite.NumerosDansLOrdre(1))
    if (unite.CopierArticle(n, &r)) noms.insert(r.Nom.str());
  return noms;
}

TEST_F(TransfertSconet, TheReferenceDataAreFoundAgainOnASecondImport) {
  DonnerRNE("0690001A");
  const std::uint32_t contratsAvant = WinContrat::NombreDeContrats();
  // The update keeps the staging tables: the second import finds its records again.
  std::uint8_t mode = 0;
  for (const char* libelle : {"SECONDE", "SECONDE GENERALE"}) {
    SCOPED_TRACE(libelle);
    Importer({{"BEE_NOMENCLATURES", Nomenclatures(libelle)}, {"BEE_STRUCTURES", Structures()}},
             mode++);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Trace.find("Erreur lors du transfert"), std::string::npos) << Trace;
    // One subject and one formation, their labels those of the last file.
    ASSERT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 1u);
    ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEPDeCode(E::NumeroEtablissementPrincipal(), "AGL1"));
    EXPECT_EQ(std::string(WinMatiereGEP::LibelleLongMatiereGEPCourante()), libelle);
    EXPECT_EQ(std::string(WinMatiereGEP::MatriculeMatiereGEPCourante()), "030201");
    ASSERT_EQ(WinMEFGEP::NombreDeMEFGEP(), 1u);
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2NDE", "GT"));
    EXPECT_EQ(std::string(WinMEFGEP::LibelleLongMEFGEPCourant()), libelle);
    EXPECT_EQ(std::string(WinMEFGEP::LibelleMEFGEPCourant()), "2GT");
    const std::uint32_t formation = WinMEFGEP::Unite().NumeroCourant();
    const std::uint32_t matiere = WinMatiereGEP::Unite().NumeroCourant();
    // Its two programmes, a mode in lower case standing for none.
    EXPECT_EQ(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 2u);
    EXPECT_TRUE(WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(matiere, formation, 0));
    EXPECT_TRUE(WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(matiere, formation, 1));
    // A contract of two characters is kept by its first one.
    EXPECT_EQ(WinContrat::NombreDeContrats(), contratsAvant + 1);
    EXPECT_TRUE(WinContrat::AllerAuContratDeCode("1"));
    const std::uint32_t contrat = WinContrat::Unite().NumeroCourant();
    // The classes of this school, a part of each in the group; none of the other school.
    EXPECT_EQ(Noms(WinDivisionGEP::Unite()),
              (std::multiset<std::string>{"2A", "2B", "2A G1", "2B G1"}));
    EXPECT_EQ(Noms(WinGroupeGEP::Unite()), std::multiset<std::string>{"G1"});
    ASSERT_TRUE(WinGroupeGEP::AllerAuGroupeGEP(E::NumeroEtablissementPrincipal(), "G1"));
    // Two parts, whatever the parts of the earlier import were.
    EXPECT_EQ(WinGroupeGEP::Unite().Tampon()->NbSousGroupe, 2);
    const std::uint32_t groupe = WinGroupeGEP::Unite().NumeroCourant();
    for (const char* nom : {"2A", "2B"}) {
      SCOPED_TRACE(nom);
      ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(E::NumeroEtablissementPrincipal(), false, nom));
      const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
      EXPECT_EQ(WinDivisionGEP::Unite().Tampon()->Contrat, contrat);
      ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(E::NumeroEtablissementPrincipal(), true,
                                                      std::string(nom) + " G1"));
      const std::uint32_t partie = WinDivisionGEP::Unite().NumeroCourant();
      EXPECT_EQ(WinDivisionGEP::Unite().Tampon()->Contrat, contrat);
      EXPECT_TRUE(WinRelationGroupeDivisionGEP::AllerALaRelationGroupeDivisionGEP(false, division,
                                                                                   partie));
      EXPECT_TRUE(
          WinRelationGroupeDivisionGEP::AllerALaRelationGroupeDivisionGEP(true, groupe, partie));
    }
    // The formation of the class, once; that of the group is not a class's.
    EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(), 1u);
    // Each division and group of the base's school noted; the establishment of no
    // common file is not.
    EXPECT_EQ(Etablissements.size(), 3u);
    for (std::uint32_t e : Etablissements) EXPECT_EQ(e, E::NumeroEtablissementPrincipal());
  }
}

TEST_F(TransfertSconet, ARecordWithoutItsStagedReferencesIsReportedAndTheTableGoesOn) {
  DonnerRNE("0690001A");
  // The first programme names a subject the file lacks; the formation links
  // of a class name a formation the file lacks.
  Importer({{"BEE_NOMENCLATURES",
             Fichier("BEE_NOMENCLATURES", "0690001A",
                     "<MEFS><MEF><CODE_MEF>M1</CODE_MEF><FORMATION>2NDE</FORMATION></MEF></MEFS>"
                     "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1"
                     "</CODE_GESTION></MATIERE></MATIERES><PROGRAMMES>"
                     "<PROGRAMME><CODE_MEF>M1</CODE_MEF><CODE_MATIERE>999999</CODE_MATIERE>"
                     "</PROGRAMME><PROGRAMME><CODE_MEF>M1</CODE_MEF><CODE_MATIERE>030201"
                     "</CODE_MATIERE><CODE_MODALITE_ELECT>O</CODE_MODALITE_ELECT></PROGRAMME>"
                     "</PROGRAMMES>")},
            {"BEE_STRUCTURES",
             Fichier("BEE_STRUCTURES", "0690001A",
                     "<DIVISIONS>" + Division("2A", "0690001A", "M9") +
                         Division("2B", "0690001A", "M1") + "</DIVISIONS>")}});
  EXPECT_NE(Trace.find("WARNING : TArticleDbSconetBEENomencProgrammeZEM - Erreur lors du "
                       "transfert vers ZEM"),
            std::string::npos)
      << Trace;
  EXPECT_NE(Trace.find("WARNING : TArticleDbSconetBEEStructMEFAppartenanceZEM - Erreur lors du "
                       "transfert vers ZEM"),
            std::string::npos)
      << Trace;
  EXPECT_NE(Trace.find("Certaines données de la table"), std::string::npos) << Trace;
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2NDE", ""));
  const std::uint32_t formation = WinMEFGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEPDeCode(E::NumeroEtablissementPrincipal(), "AGL1"));
  EXPECT_EQ(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 1u);
  EXPECT_TRUE(WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(
      WinMatiereGEP::Unite().NumeroCourant(), formation, 2));
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(E::NumeroEtablissementPrincipal(), false, "2B"));
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
  EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(), 1u);
  EXPECT_TRUE(WinRelationDivisionMEFGEP::AllerALaRelationDivisionMEFGEP(division, formation));
}

TEST_F(TransfertSconet, AFailedTransferGivesTheStagingTablesBack) {
  for (bool echec : {false, true}) {
    SCOPED_TRACE(echec ? "echec" : "reussite");
    TearDown();
    SetUp();
    DonnerRNE("0690001A");
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Code = "ANCIEN";
    m.Etablissement = E::NumeroEtablissementPrincipal();
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    Importer({{"BEE_NOMENCLATURES", Nomenclatures("SECONDE")}, {"BEE_STRUCTURES", Structures()}},
             0, true, echec);
    EXPECT_EQ(WinMatiereGEP::AllerALaMatiereGEPDeCode(m.Etablissement, "ANCIEN"), echec);
    EXPECT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 1u);
    EXPECT_EQ(WinDivisionGEP::NombreDeDivisionsGEP(), echec ? 0u : 4u);
    EXPECT_EQ(WinMEFGEP::NombreDeMEFGEP(), echec ? 0u : 1u);
  }
}

}  // namespace
}  // namespace zem::tests
