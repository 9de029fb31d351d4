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
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/Traduction.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinLieu.h"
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
  // Stands in for the choice of files. Each entry is matched by the root element it expects, so a
  // test that scripts only BEE_NOMENCLATURES gives that entry its path and selects it, while an
  // entry with no scripted path is passed over as the import set it. The result is true even when
  // nothing matched.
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
  // The window is a member, so the pointer stays valid as long as this base does and the caller
  // does not own it.
  TFenetrePatience* FenetreAttente() override { return &Fenetre; }
  // A failure after the last table, when asked.
  PErreurStatut ApresTransfert() override {
    // The error takes the place of the inherited step, which is then not run. By this point the
    // tables have been filled, so the import has something to give back.
    if (Echec) return std::make_unique<TErreurStatut>("Echec", TErreurStatut::StatutErreur);
    return TBaseDbXMLSconetZEM::ApresTransfert();
  }

  // Path of the file to import, by root element name; to be filled before the import asks for its
  // files.
  std::map<std::string, std::string> Choix;
  bool Echec = false;
  Patience::TFenetrePatienceSansEcran Fenetre;
};

// Builds a whole export file around the given data. The data are inserted as raw markup with
// nothing escaped, so callers pass well-formed elements. The header declares ISO-8859-15 while the
// string is written byte for byte, so the text given here is kept to plain ASCII, which reads the
// same either way.
std::string Fichier(const std::string& racine, const std::string& uaj, const std::string& donnees) {
  return "<?xml version='1.0' encoding='ISO-8859-15'?><" + racine + "><PARAMETRES><UAJ>" + uaj +
         "</UAJ><ANNEE_SCOLAIRE>01/09/2026</ANNEE_SCOLAIRE><DATE_EXPORT>05/09/2026"
         "</DATE_EXPORT></PARAMETRES><DONNEES>" +
         donnees + "</DONNEES></" + racine + ">";
}

// A new base whose main establishment has that RNE.
class TransfertSconet : public ::testing::Test {
 protected:
  // The table declarations are hooked in before NouvelleBase, so that they are there when the base
  // is created. The default answer lets a message box close without a scripted reply.
  void SetUp() override {
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    reponses.ReponseParDefaut(mrOk);
  }
  // Several tests call TearDown then SetUp at the head of each case to get a new base. Each call
  // here then answers one SetUp: the first frees the base made by the framework, and the framework
  // frees that of the last case. The members of the fixture, such as reponses and dossier, live
  // through these calls.
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  // The setter works on the current establishment, hence the move to the main one first. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void DonnerRNE(const std::string& rne) {
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant(rne));
  }
  // One import of the files given by root element, in a base of its own.
  // With the journal on, the import's lines and failures go to Trace; off,
  // as the import runs for the user, a failure goes to the message box.
  void Importer(const std::map<std::string, std::string>& fichiers, std::uint8_t mode = 0,
                bool journal = true, bool echec = false) {
    // A new import object for each call, so its journal and its list of establishments start
    // afresh, while the open base and its tables carry over from one call to the next. This is
    // what lets a test import twice.
    TBaseZEMDeTest base;
    base.Echec = echec;
    base.DefinirMode(mode);
    // The counter follows the map's order, which is that of the root names: BEE_COMMUN1.xml comes
    // before BEE_GEOGRAPHIQUE2.xml. A second call with the same roots writes over the same files.
    int n = 0;
    for (const auto& [racine, contenu] : fichiers) {
      const std::string chemin = dossier.fichier(racine + std::to_string(++n) + ".xml");
      // The stream is a temporary, closed at the end of this statement, so the content is on disk
      // before the import opens the file. Binary mode keeps the bytes as given.
      std::ofstream(chemin, std::ios::binary) << contenu;
      base.Choix[racine] = chemin;
    }
    base.Journal = journal;
    // The tracer is given even with the journal off, because its text is read after the import in
    // both cases.
    base.Traceur = std::make_unique<TCustomTraceur>();
    bool abandon = false;
    base.Importer(abandon);
    // The journal and the establishments are copied out here because base, which owns them, ends
    // with this function. Each call replaces what the call before it left.
    Trace = base.Traceur->TexteMemoire();
    Etablissements = base.Etablissements;
  }
  // The texts of the message boxes shown since the fixture was built, in order; they are not
  // limited to the last import.
  std::vector<std::string> Messages() const {
    std::vector<std::string> textes;
    for (const auto& m : reponses.MessagesAffiches()) textes.push_back(m.Texte);
    return textes;
  }

  ReglagesTemporaires reglages;
  DossierTemporaire dossier;
  ReponsesScriptees reponses;
  // The establishment numbers noted by the last import, repeats included.
  std::vector<std::uint32_t> Etablissements;
  std::string Trace;  // the import's journal
};

// Compared as a whole text, so a change of wording in the import has to be made here too.
const char* const Refus = "Les fichiers sélectionnés ne concernent pas l'établissement de la base !";

// A file is accepted when the base has no RNE yet, which it then takes from the file, or when both
// are equal without regard to case. The import runs with the journal off, so that a refusal
// reaches the message box.
TEST_F(TransfertSconet, TheFilesMustBeOfTheBasesSchool) {
  struct Cas {
    const char* nom;
    std::string rneBase, uaj;
    bool accepte;
    std::string rneApres;
  };
  // The refused case stands last. The messages belong to the fixture, which TearDown and SetUp do
  // not rebuild, so a case placed after it could not count on an empty list.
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
    // m refers to the unit's own buffer, which is what the insertion stores; initialising it first
    // clears what an earlier record left there.
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Code = "ANCIEN";
    // The establishment is half of the key: the subject is looked up below by establishment and
    // code together.
    m.Etablissement = E::NumeroEtablissementPrincipal();
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    Importer({{"BEE_NOMENCLATURES",
               Fichier("BEE_NOMENCLATURES", c.uaj,
                       "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1"
                       "</CODE_GESTION></MATIERE></MATIERES>")}},
             0, false);
    // The import may leave another establishment current, and the RNE is read from the current
    // one.
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    EXPECT_EQ(std::string(E::NumeroRNEEtablissementCourant()), c.rneApres);
    // An accepted import in mode 0 starts from emptied staging tables, so ANCIEN goes and AGL1
    // comes. A refused one touches neither, so exactly one of the two subjects is found in each
    // case.
    EXPECT_EQ(WinMatiereGEP::AllerALaMatiereGEPDeCode(m.Etablissement, "ANCIEN"), !c.accepte);
    EXPECT_EQ(WinMatiereGEP::AllerALaMatiereGEPDeCode(m.Etablissement, "AGL1"), c.accepte);
    const auto messages = Messages();
    EXPECT_EQ(messages.size(), c.accepte ? 0u : 1u);
    // The second test keeps messages[0] from being read on an empty list when the count above has
    // already failed.
    if (!c.accepte && !messages.empty()) {
      EXPECT_EQ(messages[0], Refus);
    }
  }
}

// An establishment record where only the two address lines and the commune vary. The name,
// telephone and postal code are constants that the test compares literally.
std::string Commun(const std::string& ligne1, const std::string& ligne2,
                   const std::string& commune) {
  return "<UAJ><ETAB_UAJ_ID>0690001A</ETAB_UAJ_ID><DENOM_PRINC>LYCEE DU PARC</DENOM_PRINC>"
         "<LIGNE1_ADRESSE>" +
         ligne1 + "</LIGNE1_ADRESSE><LIGNE2_ADRESSE>" + ligne2 +
         "</LIGNE2_ADRESSE><TELEPHONE>04 72 00 00 00</TELEPHONE><CODE_POSTAL>69006"
         "</CODE_POSTAL><CODE_COMMUNE_INSEE>" +
         commune + "</CODE_COMMUNE_INSEE></UAJ>";
}

// The expected values pin how the fields are put together. The address is the first line, then a
// space and the second line only if there is one: "1 RUE A" and "BP 3" give "1 RUE A BP 3", an
// empty first line leaves " BP 3" with its space, and an empty second line adds nothing. The town
// is the label of the commune in the geography file, so 69386 gives LYON 6E and 99999, which that
// file lacks, gives no town.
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
    // The service is shared by the whole program, so the former one is kept to be called from the
    // new one and put back afterwards. The lambda holds references to locals of this pass of the
    // loop and must not outlive it.
    const auto precedent = UniteTable::Services.SignalerBaseModifiee;
    UniteTable::Services.SignalerBaseModifiee = [&] {
      // The command is read at the moment of the signal, since the current command may have
      // changed once the import returns.
      commandes.push_back(WinTraitement::CommandeCourante());
      if (precedent) precedent();
    };
    // Cleared after DonnerRNE, which edits the base itself, so that the flag found later comes
    // from the import.
    WinFichier::ComposantBaseModifie = false;
    Importer({{"BEE_GEOGRAPHIQUE", geographie},
              {"BEE_COMMUN", Fichier("BEE_COMMUN", "0690001A",
                                     Commun(c.ligne1, c.ligne2, c.commune))}});
    // Put back before the checks: an ASSERT that fails below leaves the test at once, and would
    // otherwise leave the service pointing to locals that are gone.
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
    // The four fields listed receive a non-empty value in each case. The town is not among them,
    // being empty in the third case.
    for (std::uint8_t champ : {E::ChampNom, E::ChampAdresse, E::ChampCP, E::ChampTelSecretariat}) {
      // The expected code holds the table's code shifted by 16 bits and the field in the low byte,
      // with two fixed bits added. A table code of 5 and a field of 3 would give 0x80050203. The
      // table's code is widened to 32 bits before the shift.
      const std::uint32_t code = 0x80000000u | (std::uint32_t{E::CodeTable} << 16) | 0x200u | champ;
      // The code is searched for anywhere in the list, so neither the order of the changes nor
      // other commands in between matter.
      EXPECT_NE(std::find(commandes.begin(), commandes.end(), code), commandes.end())
          << std::hex << code;
    }
    // The common file notes the main establishment once; the geography file adds none.
    EXPECT_EQ(Etablissements, std::vector<std::uint32_t>{E::NumeroEtablissementPrincipal()});
  }
}

// The label goes to both the formation and the subject, so importing again with another label
// shows that the existing records are updated, not just found. The two programmes share formation
// and subject and differ by their mode, x or S, which must make two relations.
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

// With no formation given, the whole MEFS_APPARTENANCE element is left out, not written empty. The
// contract is 10 throughout; the students' nomenclatures declare no such contract, and the journal
// expected there shows no error for it.
std::string Division(const std::string& code, const std::string& rne, const std::string& mef) {
  return "<DIVISION><CODE_STRUCTURE>" + code + "</CODE_STRUCTURE><CODE_CONTRAT>10</CODE_CONTRAT>"
         "<CODE_RNE>" + rne + "</CODE_RNE>" +
         (mef.empty() ? std::string()
                      : "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>" + mef +
                            "</CODE_MEF></MEF_APPARTENANCE></MEFS_APPARTENANCE>") +
         "</DIVISION>";
}

// The divisions are named by their code alone. An empty list still writes the
// DIVISIONS_APPARTENANCE element, with nothing in it.
std::string Groupe(const std::string& code, const std::string& rne,
                   const std::vector<std::string>& divisions) {
  std::string s = "<GROUPE><CODE_STRUCTURE>" + code + "</CODE_STRUCTURE><CODE_RNE>" + rne +
                  "</CODE_RNE><DIVISIONS_APPARTENANCE>";
  for (const std::string& d : divisions)
    s += "<DIVISION_APPARTENANCE><CODE_STRUCTURE>" + d + "</CODE_STRUCTURE></DIVISION_APPARTENANCE>";
  return s + "</DIVISIONS_APPARTENANCE></GROUPE>";
}

// Mixes two schools. 2A and 2B belong to the base's school, 2B with its RNE in lower case, while
// 3Z and G9 belong to another and must be left out. G1 draws on both classes, which gives it the
// two parts "2A G1" and "2B G1".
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
  // A multiset, so that a record staged twice shows up as a repeated name. It also sorts the
  // names, which makes the order in which the unit is read irrelevant.
  std::multiset<std::string> noms;
  Rec r{};
  for (std::uint32_t n : unite.NumerosDansLOrdre(1))
    if (unite.CopierArticle(n, &r)) noms.insert(r.Nom.str());
  return noms;
}

// Both passes must end in the same counts: the second import has to find each record by its key
// and update it, where inserting again would double it.
TEST_F(TransfertSconet, TheReferenceDataAreFoundAgainOnASecondImport) {
  DonnerRNE("0690001A");
  // Counted before the first import, since a new base may already hold contracts of its own. The
  // file adds one on the first pass and finds it again on the second, hence the same expected
  // total both times.
  const std::uint32_t contratsAvant = WinContrat::NombreDeContrats();
  // The update keeps the staging tables: the second import finds its records again.
  std::uint8_t mode = 0;
  for (const char* libelle : {"SECONDE", "SECONDE GENERALE"}) {
    SCOPED_TRACE(libelle);
    // The mode is passed before it is raised: 0 on the first pass, which starts from empty staging
    // tables, then 1, the update.
    Importer({{"BEE_NOMENCLATURES", Nomenclatures(libelle)}, {"BEE_STRUCTURES", Structures()}},
             mode++);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Trace.find("Erreur lors du transfert"), std::string::npos) << Trace;
    // One subject and one formation, their labels those of the last file.
    ASSERT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 1u);
    // Makes the subject current; the two reads below and its number taken further down depend on
    // this position.
    ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEPDeCode(E::NumeroEtablissementPrincipal(), "AGL1"));
    EXPECT_EQ(std::string(WinMatiereGEP::LibelleLongMatiereGEPCourante()), libelle);
    EXPECT_EQ(std::string(WinMatiereGEP::MatriculeMatiereGEPCourante()), "030201");
    ASSERT_EQ(WinMEFGEP::NombreDeMEFGEP(), 1u);
    ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2NDE", "GT"));
    EXPECT_EQ(std::string(WinMEFGEP::LibelleLongMEFGEPCourant()), libelle);
    EXPECT_EQ(std::string(WinMEFGEP::LibelleMEFGEPCourant()), "2GT");
    // Both numbers are kept now, while the searches above still have these records current, to
    // serve as keys for the relations.
    const std::uint32_t formation = WinMEFGEP::Unite().NumeroCourant();
    const std::uint32_t matiere = WinMatiereGEP::Unite().NumeroCourant();
    // Its two programmes, a mode in lower case standing for none.
    EXPECT_EQ(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 2u);
    // The last argument is the mode as a number: the x of the file gives 0 and S gives 1. In the
    // next test, O gives 2.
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
      // The flag tells the two kinds of division apart: false looks for a whole class such as 2A,
      // true for a part of one such as "2A G1".
      ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(E::NumeroEtablissementPrincipal(), false, nom));
      const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
      EXPECT_EQ(WinDivisionGEP::Unite().Tampon()->Contrat, contrat);
      ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(E::NumeroEtablissementPrincipal(), true,
                                                      std::string(nom) + " G1"));
      const std::uint32_t partie = WinDivisionGEP::Unite().NumeroCourant();
      // The part carries the contract of the class it was cut from, although the group in the file
      // names none.
      EXPECT_EQ(WinDivisionGEP::Unite().Tampon()->Contrat, contrat);
      // The flag says what the first number is: false for a class, true for a group. Each part
      // must be tied to both, or it could not be reached from one of them.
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

// In both files the faulty record comes before a good one: the programme of subject 999999 before
// that of 030201, and class 2A with formation M9 before 2B with M1. Finding the good relation
// therefore proves that the table was read past the failure.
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
  // The warning names the class that handled the record, so this tells a failed programme from a
  // failed formation link, checked next.
  EXPECT_NE(Trace.find("WARNING : TArticleDbSconetBEENomencProgrammeZEM - Erreur lors du "
                       "transfert vers ZEM"),
            std::string::npos)
      << Trace;
  EXPECT_NE(Trace.find("WARNING : TArticleDbSconetBEEStructMEFAppartenanceZEM - Erreur lors du "
                       "transfert vers ZEM"),
            std::string::npos)
      << Trace;
  // Besides the warning for each record, the journal carries a notice about the table as a whole.
  EXPECT_NE(Trace.find("Certaines données de la table"), std::string::npos) << Trace;
  // The file gives this formation no speciality, so it is found under an empty one.
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2NDE", ""));
  const std::uint32_t formation = WinMEFGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEPDeCode(E::NumeroEtablissementPrincipal(), "AGL1"));
  // One relation out of two programmes: the failed one left nothing behind.
  EXPECT_EQ(WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEP(), 1u);
  EXPECT_TRUE(WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(
      WinMatiereGEP::Unite().NumeroCourant(), formation, 2));
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(E::NumeroEtablissementPrincipal(), false, "2B"));
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
  // The link of 2B alone. The class is looked up first so that its number can serve as the key.
  EXPECT_EQ(WinRelationDivisionMEFGEP::NombreDeRelationsDivisionMEFGEP(), 1u);
  EXPECT_TRUE(WinRelationDivisionMEFGEP::AllerALaRelationDivisionMEFGEP(division, formation));
}

// The same import runs twice from the same start, once to its end and once with an error raised
// after the last table. Success must replace the old staging data and failure must bring them
// back, with nothing left of what was staged in between.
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
    // One subject either way, AGL1 after a success and ANCIEN after a failure, so it is the line
    // above that tells which.
    EXPECT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 1u);
    // Four are the classes 2A and 2B and their two parts in G1. After a failure the table is empty
    // again, as it was before the import.
    EXPECT_EQ(WinDivisionGEP::NombreDeDivisionsGEP(), echec ? 0u : 4u);
    EXPECT_EQ(WinMEFGEP::NombreDeMEFGEP(), echec ? 0u : 1u);
  }
}


// --- Students, their structures, options and guardians ----------------------------------

// A student of the students file: its fields as elements, after its identifier.
struct EleveSconet {
  // The students are written below as plain lists of values, so the order of these fields must not
  // change. The dates are day/month/year as the file has them.
  std::string id, national, noet, nom, prenom, naissance;
  std::string champs;  // further elements, written as they are
};

// The address identifier is derived from the student's: student 1 points to E1. The file holds
// only E1 and E2, so students 3 and 4 name an address that is not there, and no error is expected
// for it.
std::string ElementEleve(const EleveSconet& e) {
  return "<ELEVE ELEVE_ID='" + e.id + "'><ID_NATIONAL>" + e.national + "</ID_NATIONAL><ELENOET>" +
         e.noet + "</ELENOET><NOM>" + e.nom + "</NOM><PRENOM>" + e.prenom + "</PRENOM><DATE_NAISS>" +
         e.naissance + "</DATE_NAISS><ADRESSE_ID>E" + e.id + "</ADRESSE_ID>" + e.champs + "</ELEVE>";
}

// Each pair is a structure's code and its type, D for a class and G for a group, as in {"2A", "D"}
// and {"G1", "G"}.
std::string Structure(const std::string& eleve, const std::vector<std::pair<std::string, std::string>>& s) {
  std::string x = "<STRUCTURES_ELEVE ELEVE_ID='" + eleve + "'>";
  for (const auto& [code, type] : s)
    x += "<STRUCTURE><CODE_STRUCTURE>" + code + "</CODE_STRUCTURE><TYPE_STRUCTURE>" + type +
         "</TYPE_STRUCTURE></STRUCTURE>";
  return x + "</STRUCTURES_ELEVE>";
}

// Each pair is a rank and a subject code. The rank is text so that a test can give one that is not
// a number.
std::string Options(const std::string& eleve, const std::vector<std::pair<std::string, std::string>>& o) {
  std::string x = "<OPTION ELEVE_ID='" + eleve + "'>";
  for (const auto& [rang, matiere] : o)
    x += "<OPTIONS_ELEVE><NUM_OPTION>" + rang + "</NUM_OPTION><CODE_MATIERE>" + matiere +
         "</CODE_MATIERE></OPTIONS_ELEVE>";
  return x + "</OPTION>";
}

// The second line and the postal code are the same for every address; only the identifier, the
// first line and the town tell them apart.
std::string Adresse(const std::string& id, const std::string& ligne1, const std::string& ville) {
  return "<ADRESSE ADRESSE_ID='" + id + "'><LIGNE1_ADRESSE>" + ligne1 +
         "</LIGNE1_ADRESSE><LIGNE2_ADRESSE>BAT B</LIGNE2_ADRESSE><CODE_POSTAL>69006</CODE_POSTAL>"
         "<LIBELLE_POSTAL>" + ville + "</LIBELLE_POSTAL></ADRESSE>";
}

// The departments have three digits here, and a leading zero is not shown in a place's label: 075
// gives "PARIS (75)" while 971 gives "BASSE-TERRE (971)". The two countries let the country of
// birth, 100, be told from the nationality, 134.
const std::string GeographieEleves = Fichier(
    "BEE_GEOGRAPHIQUE", "0690001A",
    "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS><LIBELLE_LONG>FRANCE"
    "</LIBELLE_LONG></PAYS_NATIONALITE><PAYS_NATIONALITE><CODE_PAYS>134</CODE_PAYS>"
    "<LIBELLE_LONG>ESPAGNE</LIBELLE_LONG></PAYS_NATIONALITE></PAYS_NATIONALITES>"
    "<DEPARTEMENTS><DEPARTEMENT><CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE>"
    "</DEPARTEMENT><DEPARTEMENT><CODE_DEPARTEMENT_INSEE>971</CODE_DEPARTEMENT_INSEE>"
    "</DEPARTEMENT></DEPARTEMENTS><COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>75056"
    "</CODE_COMMUNE_INSEE><LIBELLE_LONG>PARIS</LIBELLE_LONG></COMMUNE><COMMUNE>"
    "<CODE_COMMUNE_INSEE>97105</CODE_COMMUNE_INSEE><LIBELLE_LONG>BASSE-TERRE</LIBELLE_LONG>"
    "</COMMUNE></COMMUNES>");

// Subject 030602 is declared although no student ends up with it: Jean's two failing options name
// it, so they can fail only by their rank and not for want of a subject.
const std::string NomenclaturesEleves = Fichier(
    "BEE_NOMENCLATURES", "0690001A",
    "<MEFS><MEF><CODE_MEF>M1</CODE_MEF><FORMATION>2NDE</FORMATION><SPECIALITE>GT</SPECIALITE>"
    "</MEF></MEFS><MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1"
    "</CODE_GESTION></MATIERE><MATIERE><CODE_MATIERE>030602</CODE_MATIERE><CODE_GESTION>ESP2"
    "</CODE_GESTION></MATIERE></MATIERES><REGIMES><REGIME><CODE_REGIME>2</CODE_REGIME>"
    "<LIBELLE_COURT>DP</LIBELLE_COURT><LIBELLE_LONG>DEMI-PENSIONNAIRE SCONET</LIBELLE_LONG>"
    "</REGIME></REGIMES><LIENS_PARENTE><LIEN_PARENTE><CODE_PARENTE>1</CODE_PARENTE>"
    "</LIEN_PARENTE><LIEN_PARENTE><CODE_PARENTE>2</CODE_PARENTE></LIEN_PARENTE>"
    "</LIENS_PARENTE>");

// G1 draws on 2A alone here, the class that Jean is in.
const std::string StructuresEleves =
    Fichier("BEE_STRUCTURES", "0690001A",
            "<DIVISIONS>" + Division("2A", "0690001A", "") + Division("2B", "0690001A", "") +
                "</DIVISIONS><GROUPES>" + Groupe("G1", "0690001A", {"2A"}) + "</GROUPES>");

// The students: Jean born in Paris, with a class, a group and three options of
// which two are no rank; Paul who left, with all a student can have; Lea born
// in Guadeloupe, Luc born in a commune of no department.
std::string ElevesFichier(const std::string& nomJean, const std::vector<std::pair<std::string, std::string>>& structuresJean) {
  // Each student leaves out different elements to show what the import does without them. Lea and
  // Luc have no formation, and Luc has no sex, repeat mark or department either. Paul has a
  // leaving date, and is also given an option, structures, an address and a guardian so that each
  // of these must be dropped with him.
  const EleveSconet eleves[] = {
      {"1", "N1", "101", nomJean, "Jean", "01/02/2011",
       "<CODE_DEPARTEMENT_NAISS>075</CODE_DEPARTEMENT_NAISS><CODE_COMMUNE_INSEE_NAISS>75056"
       "</CODE_COMMUNE_INSEE_NAISS><CODE_PAYS>100</CODE_PAYS><CODE_PAYS_NAT>134</CODE_PAYS_NAT>"
       "<TEL_PORTABLE>06 12-34.56 78</TEL_PORTABLE><ACCEPTE_SMS>1</ACCEPTE_SMS><CODE_REGIME>2"
       "</CODE_REGIME><CODE_MEF>M1</CODE_MEF><DOUBLEMENT>0</DOUBLEMENT><CODE_SEXE>1</CODE_SEXE>"},
      {"2", "N2", "102", "MARTIN", "Paul", "03/04/2011",
       "<DATE_SORTIE>01/12/2026</DATE_SORTIE><CODE_MEF>M1</CODE_MEF>"},
      {"3", "N3", "103", "DURAND", "Lea", "05/06/2011",
       "<CODE_DEPARTEMENT_NAISS>971</CODE_DEPARTEMENT_NAISS><CODE_COMMUNE_INSEE_NAISS>97105"
       "</CODE_COMMUNE_INSEE_NAISS><CODE_SEXE>2</CODE_SEXE><DOUBLEMENT>1</DOUBLEMENT>"},
      {"4", "N4", "104", "BERNARD", "Luc", "07/08/2011",
       "<CODE_COMMUNE_INSEE_NAISS>75056</CODE_COMMUNE_INSEE_NAISS>"},
  };
  std::string s = "<ELEVES>";
  for (const EleveSconet& e : eleves) s += ElementEleve(e);
  // Of Jean's three options only rank 1 is taken; 13 and A are each reported, which makes the two
  // errors that the tests expect. The first line of address E1 begins with a space on purpose: it
  // must come through unchanged.
  s += "</ELEVES><OPTIONS>" +
       Options("1", {{"1", "030201"}, {"13", "030602"}, {"A", "030602"}}) +
       Options("2", {{"1", "030201"}}) + "</OPTIONS><STRUCTURES>" + Structure("1", structuresJean) +
       Structure("2", {{"2B", "D"}, {"G1", "G"}}) + Structure("3", {{"2B", "D"}}) +
       "</STRUCTURES><ADRESSES>" + Adresse("E1", " 3 RUE DES LILAS", "LYON") +
       Adresse("E2", "1 RUE A", "PARIS") + "</ADRESSES>";
  return Fichier("BEE_ELEVES", "0690001A", s);
}

struct LienSconet {
  // Keys of the student and the person, then the rank as legal guardian, 1 or 2 with 0 for none,
  // and the kinship code that the nomenclatures declare.
  std::string eleve, personne, legal, parente;
};

// The persons are fixed and only the links vary. P1 has three telephones with different
// punctuation to be removed, P1 and P2 share address R1, and P3 and P4 have none.
std::string ResponsablesFichier(const std::vector<LienSconet>& liens) {
  std::string s =
      "<PERSONNES><PERSONNE PERSONNE_ID='P1'><NOM>DUPONT</NOM><PRENOM>Marc</PRENOM>"
      "<TEL_PERSONNEL>04 72-00.00 01</TEL_PERSONNEL><TEL_PORTABLE>+33 6 00</TEL_PORTABLE>"
      "<TEL_PROFESSIONNEL>(04) 11</TEL_PROFESSIONNEL><ADRESSE_ID>R1</ADRESSE_ID></PERSONNE>"
      "<PERSONNE PERSONNE_ID='P2'><NOM>DUPONT</NOM><PRENOM>Anne</PRENOM><ADRESSE_ID>R1"
      "</ADRESSE_ID></PERSONNE><PERSONNE PERSONNE_ID='P3'><NOM>DURAND</NOM><PRENOM>Eve</PRENOM>"
      "</PERSONNE><PERSONNE PERSONNE_ID='P4'><NOM>DUPONT</NOM><PRENOM>Yvette</PRENOM>"
      "</PERSONNE></PERSONNES><RESPONSABLES>";
  for (const LienSconet& l : liens)
    s += "<RESPONSABLE_ELEVE><ELEVE_ID>" + l.eleve + "</ELEVE_ID><PERSONNE_ID>" + l.personne +
         "</PERSONNE_ID><RESP_LEGAL>" + l.legal + "</RESP_LEGAL><CODE_PARENTE>" + l.parente +
         "</CODE_PARENTE></RESPONSABLE_ELEVE>";
  return Fichier("BEE_RESPONSABLES", "0690001A",
                 s + "</RESPONSABLES><ADRESSES>" + Adresse("R1", "3 RUE DES LILAS", "LYON") +
                     "</ADRESSES>");
}

// Jean's parents, a grandmother who is no legal guardian, Lea's mother
// second alone, and the father of Paul who left.
const std::vector<LienSconet> LiensEleves = {
    {"1", "P1", "1", "1"}, {"1", "P2", "2", "2"}, {"1", "P4", "0", "2"},
    {"3", "P3", "2", "2"}, {"2", "P1", "1", "1"},
};

// By default this is the full first import. The second import test changes only the surname, the
// structures or the links, so that what differs afterwards comes from that one change.
std::map<std::string, std::string> FichiersEleves(
    const std::string& nomJean = "DUPONT",
    const std::vector<std::pair<std::string, std::string>>& structuresJean = {{"2A", "D"}, {"G1", "G"}},
    const std::vector<LienSconet>& liens = LiensEleves) {
  return {{"BEE_GEOGRAPHIQUE", GeographieEleves},
          {"BEE_NOMENCLATURES", NomenclaturesEleves},
          {"BEE_STRUCTURES", StructuresEleves},
          {"BEE_ELEVES", ElevesFichier(nomJean, structuresJean)},
          {"BEE_RESPONSABLES", ResponsablesFichier(liens)}};
}

// The transfer errors of the journal, by the class that reported them.
std::map<std::string, int> ErreursDeTransfert(const std::string& trace) {
  std::map<std::string, int> erreurs;
  // The text starts with the space that follows the class name, so the position found is also the
  // end of that name.
  const std::string suite = " - Erreur lors du transfert";
  for (std::size_t fin = trace.find(suite); fin != std::string::npos; fin = trace.find(suite, fin + 1)) {
    // Goes back to the space before the class name. In "WARNING : TX - Erreur lors du transfert"
    // the suffix is found at 12 and the space at 9, so the name is the 12 - 9 - 1 = 2 characters
    // from 10, "TX". With no space before it, npos + 1 wraps to 0 and the name starts with the
    // text.
    const std::size_t debut = trace.rfind(' ', fin - 1);
    ++erreurs[trace.substr(debut + 1, fin - debut - 1)];
  }
  return erreurs;
}

// The number 0 stands for no place. The search moves the unit's current record, and a number that
// is not found also gives an empty text.
std::string TexteLieu(std::uint32_t lieu) {
  return lieu != 0 && WinLieu::Unite().AllerA(lieu) ? WinLieu::Unite().Tampon()->Libelle.str()
                                                    : std::string();
}

// Same rule as for places: 0 or an unknown number gives an empty name, and the current division is
// moved.
std::string NomDivision(std::uint32_t division) {
  return division != 0 && WinDivisionGEP::Unite().AllerA(division)
             ? WinDivisionGEP::Unite().Tampon()->Nom.str()
             : std::string();
}

// The staged student of that national number, current.
TEleveGEP EleveStage(const std::string& national) {
  // Returned zeroed when there is no such student, so callers test Ident to tell. The result is a
  // copy, which later moves in the unit do not change, but the unit is left on the student and
  // callers read its number right afterwards.
  TEleveGEP e{};
  if (WinEleveGEP::AllerAuEleveGEPDeNumeroNational(national)) e = *WinEleveGEP::Unite().Tampon();
  return e;
}

std::vector<std::string> GroupesDe(std::uint32_t eleve) {
  std::vector<std::string> noms;
  // The walk puts each relation in its unit's buffer, where the group's number is read. The
  // callback returns false so as not to stop at the first one.
  WinRelationGroupeEleveGEP::ParcourirGroupesGEPDEleveGEP(eleve, [&] {
    noms.push_back(WinGroupeGEP::NomGroupeGEP(WinRelationGroupeEleveGEP::Unite().Tampon()->GroupeGEP));
    return false;
  });
  return noms;
}

std::vector<std::pair<int, std::string>> OptionsDe(std::uint32_t eleve) {
  std::vector<std::pair<int, std::string>> options;
  WinRelationMatiereEleveGEP::ParcourirMatieresGEPDEleveGEP(eleve, [&] {
    // The relation is copied before the subject is read, so that the rank and the subject number
    // stay those of this step.
    const TRelationMatiereEleveGEP r = *WinRelationMatiereEleveGEP::Unite().Tampon();
    TMatiereGEP m{};
    WinMatiereGEP::Unite().CopierArticle(r.MatiereGEP, &m);
    options.emplace_back(r.Rang, m.Code.str());
    return false;
  });
  // Sorted by rank, then code, so that the comparison does not depend on the order of the walk.
  std::sort(options.begin(), options.end());
  return options;
}

// The names of the two guardians of a student's set ("" for none).
std::pair<std::string, std::string> Responsables(const TEleveGEP& e) {
  TResponsablesEleveGEP p{};
  // A student with no set and a number that leads to no set both give two empty names.
  if (e.ResponsablesEleveGEP == 0 ||
      !WinResponsablesEleveGEP::Unite().CopierArticle(e.ResponsablesEleveGEP, &p))
    return {};
  // A guardian slot counts as empty when its number is 0, when the record is missing or when it
  // has no surname. The two slots keep their places: Lea's mother, second alone, gives {"",
  // "DURAND Eve"}.
  const auto nom = [](std::uint32_t r) {
    TResponsableGEP g{};
    if (r == 0 || !WinResponsableGEP::Unite().CopierArticle(r, &g) || g.Nom.str().empty())
      return std::string();
    return g.Nom.str() + " " + g.Prenoms.str();
  };
  return {nom(p.ResponsableGEP1), nom(p.ResponsableGEP2)};
}

// One full import, read back from the staging tables. The table of cases covers what each student
// gets, then the fields that only Jean, Luc or the guardians show are checked one by one.
TEST_F(TransfertSconet, TheStudentsAreStagedWithTheirPlacesStructuresOptionsAndGuardians) {
  DonnerRNE("0690001A");
  Importer(FichiersEleves());
  // Only the two options that are no rank fail, and the transfer goes on.
  EXPECT_EQ(ErreursDeTransfert(Trace),
            (std::map<std::string, int>{{"TArticleDbSconetBEEEleveOptionEleveZEM", 2}}))
      << Trace;
  // The student who left is staged nowhere, nor its structures, options or links.
  EXPECT_EQ(WinEleveGEP::NombreDElevesGEP(), 3u);
  EXPECT_FALSE(WinEleveGEP::AllerAuEleveGEPDeNumeroNational("N2"));
  // The field fille is compared with Sexe, which is set for code 2 in the file.
  struct Cas {
    const char* national;
    std::string lieu, division;
    std::vector<std::string> groupes;
    std::vector<std::pair<int, std::string>> options;
    std::pair<std::string, std::string> responsables;
    bool fille, redoublant;
  };
  // Luc's line pins the results for absent elements: a place with empty brackets where the
  // department is missing, no division, no set of guardians, and the repeat mark set, since only
  // Jean's explicit 0 gives false.
  const Cas cas[] = {
      {"N1", "PARIS (75)", "2A", {"G1"}, {{1, "AGL1"}}, {"DUPONT Marc", "DUPONT Anne"}, false, false},
      {"N3", "BASSE-TERRE (971)", "2B", {}, {}, {"", "DURAND Eve"}, true, true},
      {"N4", "PARIS ()", "", {}, {}, {}, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.national);
    const TEleveGEP e = EleveStage(c.national);
    // Stops here if the student was not staged, as the checks below would only compare a zeroed
    // record.
    ASSERT_NE(e.Ident, 0u);
    // Taken before the helpers below run; it is the key for groups, options and guardians.
    const std::uint32_t numero = WinEleveGEP::Unite().NumeroCourant();
    EXPECT_EQ(TexteLieu(e.Lieu), c.lieu);
    EXPECT_EQ(NomDivision(e.DivisionGEP), c.division);
    EXPECT_EQ(GroupesDe(numero), c.groupes);
    EXPECT_EQ(OptionsDe(numero), c.options);
    EXPECT_EQ(Responsables(e), c.responsables);
    EXPECT_EQ(e.Sexe, c.fille);
    EXPECT_EQ(e.Redoublant, c.redoublant);
    // A set of guardians is numbered after its student.
    if (e.ResponsablesEleveGEP != 0) {
      ASSERT_TRUE(WinResponsablesEleveGEP::AllerAuResponsablesEleveGEPDeNumeroEREGEP(numero));
      EXPECT_EQ(WinResponsablesEleveGEP::Unite().NumeroCourant(), e.ResponsablesEleveGEP);
    }
  }
  // Jean: the telephone's digits, the address with its town, the regime, the
  // nationality and the formation of the files.
  const TEleveGEP jean = EleveStage("N1");
  // "06 12-34.56 78" in the file: spaces, hyphen and dot are dropped.
  EXPECT_EQ(jean.Telephone.str(), "0612345678");
  EXPECT_TRUE(jean.AvecSMS);
  EXPECT_EQ(jean.Adresse1.str(), " 3 RUE DES LILAS");
  EXPECT_EQ(jean.Adresse2.str(), "BAT B");
  EXPECT_EQ(jean.CodePostal.str(), "69006");
  // The student holds the number of a town record, not its name, so the town is first made current
  // by its label and its number compared. The regime, country and formation below are checked in
  // the same way.
  ASSERT_TRUE(WinVille::AllerALaVilleDeLibelle("LYON"));
  EXPECT_EQ(jean.Ville, WinVille::Unite().NumeroCourant());
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeLibelleLong("DEMI-PENSIONNAIRE SCONET"));
  EXPECT_EQ(jean.Regime, WinRegime::Unite().NumeroCourant());
  EXPECT_EQ(std::string(WinRegime::CodeGEPRegimeCourant()), "2");
  // Jean was given 100, FRANCE, as country and 134, ESPAGNE, as nationality; mixing up the two
  // elements would fail here.
  ASSERT_TRUE(WinPays::AllerAuPaysDeNom("ESPAGNE"));
  EXPECT_EQ(jean.Nationalite, WinPays::Unite().NumeroCourant());
  ASSERT_TRUE(WinMEFGEP::AllerAuMEFGEPDeCode("2NDE", "GT"));
  EXPECT_EQ(jean.MEFGEP, WinMEFGEP::Unite().NumeroCourant());
  // Luc's file record names no formation, and he receives the default one. Looking him up moves
  // the current student, which does not matter to jean, a copy.
  EXPECT_EQ(EleveStage("N4").MEFGEP, WinMEFGEP::NumeroMEFGEPParDefaut());
  // The father: his three telephones as digits, his address, his civility
  // from the kinship; the guardians who are no legal ones are not staged.
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle(Traduction::Traduire("WinCivilite/DefautM")));
  const std::uint32_t monsieur = WinCivilite::Unite().NumeroCourant();
  // A guardian is found by surname, first name, first address line and civility together, so the
  // civility's number is needed first. The file gives only kinship 1, from which the civility is
  // drawn.
  ASSERT_TRUE(WinResponsableGEP::AllerAuResponsableGEPDeNom("DUPONT", "Marc", "3 RUE DES LILAS", monsieur));
  const TResponsableGEP pere = *WinResponsableGEP::Unite().Tampon();
  EXPECT_EQ(pere.Telephone.str(), "0472000001");
  // "+33 6 00" loses its plus sign as well as its spaces, and "(04) 11" below its brackets. The
  // guardian's town is kept as text, where the student's is a number.
  EXPECT_EQ(pere.TelephonePortable.str(), "33600");
  EXPECT_EQ(pere.AutreTelephone.str(), "0411");
  EXPECT_EQ(pere.Ville.str(), "LYON");
  bool grandMere = false;
  // The civility is part of the key, so each one is tried: a search under one civility alone could
  // miss a grandmother staged under another. Her address is empty because P4 has none in the file.
  WinCivilite::ParcourirCivilites(0, [&] {
    grandMere = grandMere || WinResponsableGEP::AllerAuResponsableGEPDeNom(
                                 "DUPONT", "Yvette", "", WinCivilite::Unite().NumeroCourant());
    return false;
  });
  EXPECT_FALSE(grandMere);
}


// Each case makes a full first import, then a second in update mode with one thing changed, and
// compares Jean's record before and after.
TEST_F(TransfertSconet, ASecondImportUpdatesTheStagedStudents) {
  struct Cas {
    const char* nom;
    std::map<std::string, std::string> fichiers;
    std::string nomJean;
    std::vector<std::string> groupesJean;
    std::pair<std::string, std::string> responsablesJean, responsablesLea;
  };
  const Cas cas[] = {
      {"memes fichiers", FichiersEleves(), "DUPONT", {"G1"}, {"DUPONT Marc", "DUPONT Anne"},
       {"", "DURAND Eve"}},
      // Found by its national number, renamed, in its group only: it keeps its class.
      {"renomme sans classe", FichiersEleves("DUPONT-MOREAU", {{"G1", "G"}}), "DUPONT-MOREAU",
       {"G1"}, {"DUPONT Marc", "DUPONT Anne"}, {"", "DURAND Eve"}},
      // Out of its group; its guardians linked afresh, Lea's gone.
      {"responsables refaits", FichiersEleves("DUPONT", {{"2A", "D"}}, {{"1", "P3", "1", "1"}}),
       "DUPONT", {}, {"DURAND Eve", ""}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    DonnerRNE("0690001A");
    Importer(FichiersEleves());
    // The copy keeps the values of the first import for the comparison at the end; the number must
    // be read next, while the student is still current.
    const TEleveGEP avant = EleveStage("N1");
    const std::uint32_t numero = WinEleveGEP::Unite().NumeroCourant();
    // The places, towns, countries and regimes the students point to, found again.
    const auto references = [] {
      return std::vector<std::uint32_t>{WinLieu::NombreDeLieux(), WinVille::NombreDeVilles(),
                                        WinPays::NombreDePays(), WinRegime::NombreDeRegimes()};
    };
    const std::vector<std::uint32_t> referencesAvant = references();
    // Mode 1, the update: the staged students stay and are found again by national number.
    Importer(c.fichiers, 1);
    EXPECT_EQ(references(), referencesAvant);
    // The same two options fail again. The journal is that of the second import alone, so the
    // count does not grow to 4.
    EXPECT_EQ(ErreursDeTransfert(Trace),
              (std::map<std::string, int>{{"TArticleDbSconetBEEEleveOptionEleveZEM", 2}}))
        << Trace;
    EXPECT_EQ(WinEleveGEP::NombreDElevesGEP(), 3u);
    const TEleveGEP jean = EleveStage("N1");
    // The same record number shows that Jean was updated in place, even under his new surname, and
    // not removed and inserted again.
    EXPECT_EQ(WinEleveGEP::Unite().NumeroCourant(), numero);
    EXPECT_EQ(jean.Nom.str(), c.nomJean);
    // In 2A for all three cases, also where the second file gives him only his group: a class
    // missing from the file does not clear the one already staged, whereas a missing group is
    // removed, as the third case shows.
    EXPECT_EQ(NomDivision(jean.DivisionGEP), "2A");
    EXPECT_EQ(GroupesDe(numero), c.groupesJean);
    // The option is given again by each second import and must not be doubled.
    EXPECT_EQ(OptionsDe(numero), (std::vector<std::pair<int, std::string>>{{1, "AGL1"}}));
    EXPECT_EQ(Responsables(jean), c.responsablesJean);
    EXPECT_EQ(Responsables(EleveStage("N3")), c.responsablesLea);
    // One set per student with guardians, each guardian once.
    EXPECT_EQ(WinResponsablesEleveGEP::NombreDeResponsablesElevesGEP(),
              c.responsablesLea.second.empty() ? 1u : 2u);
    // The student still points to the same town and place records, which the counts alone would
    // not prove.
    EXPECT_EQ(jean.Ville, avant.Ville);
    EXPECT_EQ(jean.Lieu, avant.Lieu);
  }
}

}  // namespace
}  // namespace zem::tests
