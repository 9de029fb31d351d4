// What the GEP imports share around the staging tables: the format of a
// folder laid out here, the emptying by operation and by establishment, the
// base given back after a failed reading, the work stores, the flagged
// entries, the per-base fields, the source's name and the GEP block of an
// old-format base read from bytes built here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/Exceptions.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/relations/WinReseau.h"
#include "store/Comparai.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests::gepstruc {
namespace {

namespace G = GEPStruc;
namespace E = WinEtablissement;

// ---------------------------------------------------------------------------
// Format of a folder

struct Colonne {
  const char* Nom;
  // The width matters as much as the name: an ALTCOD of 2 and one of 3 give different format codes
  // below.
  std::uint8_t Longueur;
};

// Character columns are enough, as the detection is tested on the columns' names and widths. The
// columns are added between the preparation of the header and the writing, and the file is closed
// so that it can be opened again at once.
void EcrireDBF(const std::string& chemin, const std::vector<Colonne>& colonnes) {
  TFichierDBase f;
  DBase::InitialiserDBase(chemin, f);
  for (const Colonne& c : colonnes) DBase::AjouterChampDBase(c.Nom, gcdCaractere, c.Longueur, 0, f);
  DBase::EcrireDBase(f, nullptr, [](TFichierDBase&) { return true; }, nullptr);
  DBase::FermerDBase(f);
}

// Binary mode keeps the bytes as given; text mode would change line ends on Windows and shift what
// the tests laid out.
void EcrireOctets(const std::string& chemin, const std::string& octets) {
  std::ofstream sortie(chemin, std::ios::binary);
  sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// One folder to lay out, the layout in force when it is examined and what the detection must
// answer.
struct CasFormat {
  const char* Nom;
  std::map<std::string, std::vector<Colonne>> Fichiers;  // an empty list: bytes that are no dBase file
  std::uint8_t Disposition;
  std::uint8_t Code;
  std::size_t Messages;  // open failures shown
};

// The cases show the order of the decisions. Layout 4 gives 6. In layout 2, X_TIH beside X_PRG
// gives 7 before anything is opened, and no X_PRG or F_PRG gives 2. Otherwise PRGELE in the
// subject file gives 5, X_PRG being looked at before F_PRG. Without PRGELE, X_ALT decides: 3 when
// it can be read and its ALTCOD is not 3 wide, else 4.
TEST(FormatGEP, EachFolderGivesItsCode) {
  const std::vector<Colonne> avecPRGELE = {{"MATIMN", 6}, {"PRGELE", 1}};
  const std::vector<Colonne> sansPRGELE = {{"MATIMN", 6}};
  const std::vector<CasFormat> cas = {
      {"nothing", {}, 2, 2, 0},
      {"no subject file", {{"X_ALT.DBF", {{"ALTCOD", 2}}}}, 2, 2, 0},
      {"newest layout, nothing opened", {{"X_TIH.DBF", {}}, {"X_PRG.DBF", {}}}, 2, 7, 0},
      {"X_PRG with PRGELE", {{"X_PRG.DBF", avecPRGELE}}, 2, 5, 0},
      {"F_PRG only with PRGELE", {{"f_prg.dbf", avecPRGELE}}, 2, 5, 0},
      {"F_PRG without PRGELE, no X_ALT", {{"F_PRG.DBF", sansPRGELE}}, 2, 4, 0},
      {"X_PRG first", {{"X_PRG.DBF", sansPRGELE}, {"F_PRG.DBF", avecPRGELE}}, 2, 4, 0},
      {"ALTCOD of 3", {{"X_PRG.DBF", sansPRGELE}, {"X_ALT.DBF", {{"ALTCOD", 3}}}}, 2, 4, 0},
      {"ALTCOD of 2", {{"X_PRG.DBF", sansPRGELE}, {"X_ALT.DBF", {{"ALTCOD", 2}}}}, 2, 3, 0},
      {"no ALTCOD", {{"X_PRG.DBF", sansPRGELE}, {"X_ALT.DBF", {{"ALTLIC", 10}}}}, 2, 3, 0},
      {"unreadable X_ALT", {{"X_PRG.DBF", sansPRGELE}, {"X_ALT.DBF", {}}}, 2, 4, 1},
      {"unreadable X_PRG", {{"X_PRG.DBF", {}}}, 2, 5, 1},
      {"layout 4", {{"X_TIH.DBF", {}}}, 4, 6, 0},
  };
  for (const CasFormat& c : cas) {
    SCOPED_TRACE(c.Nom);
    DossierTemporaire dossier;
    ReponsesScriptees reponses;
    // An answer is prepared just for the cases where a file fails to open and a message is shown.
    if (c.Messages) reponses.Repondre(1);
    for (const auto& [nom, colonnes] : c.Fichiers) {
      if (colonnes.empty())
        EcrireOctets(dossier.fichier(nom), "pas un fichier dBase");
      else
        EcrireDBF(dossier.fichier(nom), colonnes);
    }
    // The layout is a global, so 2 is put back at the end of each turn. The checks in between are
    // EXPECT and not ASSERT, so that a failure still reaches that line.
    G::DispositionGEP = c.Disposition;
    EXPECT_EQ(G::DetecterFormatGEP(dossier.chemin().string()), c.Code);
    EXPECT_EQ(reponses.Messages().size(), c.Messages);
    G::DispositionGEP = 2;
  }
}

// ---------------------------------------------------------------------------
// The staging tables of a base

std::uint32_t Nombre(std::string_view table) {
  // Without a current base or a table of that name the answer is 0, as for an empty table. A test
  // that expects 0 must therefore first know that the table was filled.
  TNetBase* base = NetBase::Courante();
  const TNetXi* t = base ? base->TableParNom(table) : nullptr;
  return t ? t->NombreArticles() : 0;
}

// Creates a record through the table's name and returns its number, or 0 when the table is unknown
// or the creation refused. Rec must be the record type of that table, since the buffer is cast
// without a check. std::uint8_t serves where the caller fills no field.
template <class Rec>
std::uint32_t Creer(std::string_view table, const std::function<void(Rec&)>& remplir) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u) return 0;
  return u->Creer([&](void* a) { remplir(*static_cast<Rec*>(a)); }) ? u->NumeroCourant() : 0;
}

// The records of every staging table and of the base's tables that refer to
// them, as bytes, each table's counters with them.
std::map<std::string, std::vector<std::vector<std::uint8_t>>> Instantane() {
  // Two snapshots are equal when the same tables have stores and hold the same bytes in the same
  // order.
  std::map<std::string, std::vector<std::vector<std::uint8_t>>> etat;
  for (TUniteTable* u : UniteTable::Unites()) {
    // A table without a store gets no entry at all, so losing a store changes the result too.
    if (!u->Handle()) continue;
    auto& articles = etat[u->Nom()];
    std::vector<std::uint8_t> a(u->Description().TailleArticle);
    for (std::uint32_t n : u->NumerosDansLOrdre(1))
      if (u->CopierArticle(n, a.data())) articles.push_back(a);
    // One more entry per table, of a single byte: the low byte of the last identifier, so 258 is
    // kept as 2. It also gives an empty table an entry of its own.
    articles.push_back({static_cast<std::uint8_t>(u->DernierIdent())});
  }
  return etat;
}

// What a kept record must not do once tables are emptied: name a record of
// one of them. The kept records that still do, as "TABLE.reference".
std::vector<std::string> ReferencesVers(const std::set<std::string>& videes) {
  // Goes by the tables' descriptions, not by a list of fields written here, so a reference
  // declared later is covered without a change to this function.
  std::vector<std::string> restes;
  for (TUniteTable* u : UniteTable::Unites()) {
    // The emptied tables are left out because the question is about what was kept; tables without
    // a store have nothing to read.
    if (u->Brute() || !u->Handle() || videes.count(u->Nom())) continue;
    std::vector<std::uint8_t> a(u->Description().TailleArticle);
    for (std::uint32_t n : u->NumerosDansLOrdre(1)) {
      if (!u->CopierArticle(n, a.data())) continue;
      for (const TReferenceTable& r : u->Description().References) {
        // The target is asked of the record itself, since one reference may aim at different
        // tables from one record to the next. There may be no target.
        const TUniteTable* c = r.CibleDe(a.data());
        // The reference is read as 32 bits at its offset in the record. A value of 0 names nothing
        // and is not counted.
        if (c && videes.count(c->Nom()) && OctetsFichier::Lire32(a.data() + r.Memoire) != 0)
          restes.push_back(u->Nom() + "." + r.Nom);
      }
    }
  }
  return restes;
}

// Gives each test a new base with its main establishment. Several tests call TearDown and SetUp
// themselves within a loop to start a case on a fresh base, so the two must remain repeatable in
// that order.
class TablesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the base is made, so that the declaration of the tables is in place when
    // NouvelleBase runs.
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    generateur::NouvelleBase(0);
    principal_ = E::NumeroEtablissementPrincipal();
  }
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }

  // One record or more in every staging table, of that establishment; a
  // subject of the base linked to its GEP subject.
  void Remplir(std::uint32_t etablissement, const std::string& suffixe = "") {
    // Records are made before those that name them: subject, division, group, teacher and
    // formation first, then their links, the service and the student. The suffix keeps the codes
    // of two establishments apart, as in "0613A" and "0613B".
    const std::uint32_t matiere = Creer<TMatiereGEP>("MATIEREGEP", [&](TMatiereGEP& m) {
      m.Code = "0613" + suffixe;
      m.Matricule = "0613" + suffixe;
      m.Etablissement = etablissement;
    });
    const std::uint32_t division = Creer<TDivisionGEP>("DIVISIONGEP", [&](TDivisionGEP& d) {
      d.Nom = "2NDE1" + suffixe;
      d.Etablissement = etablissement;
    });
    ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(etablissement, "G1" + suffixe));
    // The creation answers with a bool, so the number is taken from the current record at once,
    // before another creation moves it.
    const std::uint32_t groupe = WinGroupeGEP::Unite().NumeroCourant();
    const std::uint32_t professeur = Creer<TProfesseurGEP>("PROFESSEURGEP", [&](TProfesseurGEP& p) {
      p.NumeroIndividu = "1" + suffixe;
      p.Nom = "DURAND" + suffixe;
      p.Etablissement = etablissement;
    });
    // No establishment is set on a formation. It is tied to one through the division it is linked
    // to below.
    const std::uint32_t mef = Creer<TMEFGEP>("MEFGEP", [&](TMEFGEP& m) {
      m.Code = "2GT" + suffixe;
      m.Code2 = "1";
    });
    ASSERT_TRUE(matiere && division && groupe && professeur && mef);
    ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, mef));
    ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(matiere, mef, 1));
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, groupe, division));
    // substr(0, 0) is always empty, so two establishments both ask for the code "2110". The result
    // is not checked, unlike that of the links above.
    WinMEFStat4GEP::CreerMEFStat4GEP("2110" + suffixe.substr(0, 0));
    WinDisciplineGEP::CreerDisciplineGEP("L1300" + suffixe);
    WinSalleGEP::CreerSalleGEP("S1" + suffixe);
    WinModaliteGEP::CreerModaliteGEP("CG" + suffixe);
    const std::uint32_t modalite = WinModaliteGEP::Unite().NumeroCourant();
    Creer<std::uint8_t>("ALTERNANCEGEP", [](std::uint8_t&) {});
    Creer<std::uint8_t>("CONSTANTEGEP", [](std::uint8_t&) {});
    // The service names the group, subject, modality and teacher made above, which makes it the
    // record most exposed when one of their tables is emptied.
    const std::uint32_t service = Creer<TServiceGEP>("SERVICEGEP", [&](TServiceGEP& s) {
      s.Matricule = "S1" + suffixe;
      s.TypeGroupe = true;
      s.GroupeGEP = groupe;
      s.MatiereGEP = matiere;
      s.ModaliteGEP = modalite;
      s.ProfesseurGEP = professeur;
      s.Etablissement = etablissement;
    });
    ASSERT_NE(service, 0u);
    TEleveGEP* e = WinEleveGEP::Unite().Tampon();
    // The buffer is shared and may still hold an earlier student, so it is initialised before its
    // fields are set. Initialising it later would undo them.
    WinEleveGEP::InitialiserEleveGEP(*e);
    e->Nom = "Martin" + suffixe;
    e->Prenom = "Léa";
    e->Date = EncodeDate(2010, 3, 4);
    ASSERT_TRUE(WinEleveGEP::InsererEleveGEPCourant());
    const std::uint32_t eleve = WinEleveGEP::Unite().NumeroCourant();
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(eleve, groupe));
    ASSERT_TRUE(WinRelationMatiereEleveGEP::CreerRelationMatiereEleveGEP(1, eleve, matiere));
    const std::uint32_t responsable = Creer<std::uint8_t>("RESPONSABLEGEP", [](std::uint8_t&) {});
    ASSERT_TRUE(WinResponsablesEleveGEP::CreerResponsablesEleveGEP(eleve + 100));
    // Acts on the current record, so it must directly follow the creation of the guardians'
    // record.
    ASSERT_TRUE(WinResponsablesEleveGEP::ModifierResponsableGEP1ResponsablesEleveGEPCourant(responsable));
    // The base's subject linked to it.
    ASSERT_TRUE(WinMatiere::CreerMatiere("MATHS" + suffixe, "Mathématiques"));
    ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
        WinMatiere::Unite().NumeroCourant(), matiere, "0613", "0613"));
  }

  // A second establishment (each with its own number), its record number.
  static std::uint32_t SecondEtablissement() {
    // The RNE changes apply to the current establishment: the main one is made current and
    // numbered, then the creation makes the new one current for its own number. Returns 0 if any
    // step fails. The second establishment stays current afterwards, so callers must move if they
    // need the main one.
    if (!E::AllerALEtablissementPrincipal() ||
        !E::ModifierNumeroRNEEtablissementCourant("0750001A") || !E::CreerEtablissement(1) ||
        !E::ModifierNumeroRNEEtablissementCourant("0750002B"))
      return 0;
    return E::NumeroEtablissementCourant();
  }

  std::uint32_t principal_ = 0;
};

struct CasVidage {
  const char* Nom;
  std::uint8_t Operation;
  bool AvecEleve;  // the base's ELEVE table holds a student
  std::set<std::string> Videes;
  // Kept tables whose records go with those of the emptied tables they name.
  std::set<std::string> Suivies = {};
};

const std::set<std::string> Toutes(G::TablesGEP().begin(), G::TablesGEP().end());

// Says what an operation keeps, not what it empties, so a new staging table is expected to be
// emptied by default. A name that is not in the list is ignored by erase without a word.
std::set<std::string> Sauf(std::initializer_list<const char*> gardees) {
  std::set<std::string> s = Toutes;
  for (const char* g : gardees) s.erase(g);
  return s;
}

// What operation 16 empties while the base has no student yet. Services and teachers are not in
// it, nor are rooms and constants.
const std::set<std::string> Groupe34 = {
    "RESPONSABLEGEP",  "RESPONSABLESELEVEGEP",      "ELEVEGEP",   "RELATIONMATIEREELEVEGEP",
    "GROUPEGEP",       "RELATIONGROUPEDIVISIONGEP", "MATIEREGEP", "DIVISIONGEP",
    "MEFSTAT4GEP",     "MEFGEP",                    "RELATIONDIVISIONMEFGEP",
    "RELATIONMATIEREMEFGEP"};

TEST_F(TablesGEP, EachOperationEmptiesItsTablesAndKeepsNoReferenceIntoThem) {
  // The list of staging tables is read by this source's statics, which may be
  // made before the library's: it must be whole all the same.
  ASSERT_TRUE(Toutes.count("DISCIPLINEGEP") && Toutes.count("PROFESSEURGEP"));
  const std::vector<CasVidage> cas = {
      {"new base", 1, false, Toutes},
      {"correspondence", 2, false,
       Sauf({"RELATIONGROUPEELEVEGEP", "RESPONSABLEGEP", "RESPONSABLESELEVEGEP", "ELEVEGEP",
             "RELATIONMATIEREELEVEGEP"}),
       {"RELATIONGROUPEELEVEGEP", "RELATIONMATIEREELEVEGEP"}},
      {"forecast", 4, false, Toutes},
      {"teachers", 8, false, {"PROFESSEURGEP"}, {"SERVICEGEP"}},
      {"new students, no student yet", 16, false, Groupe34},
      {"new students, students there", 16, true, {"RESPONSABLEGEP", "RESPONSABLESELEVEGEP"}},
      {"students' data", 32, false, {"RESPONSABLEGEP", "RESPONSABLESELEVEGEP"}},
      {"second establishment", 64, false, Toutes},
  };
  for (const CasVidage& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The emptying changes the base for good, so each case begins on a new one. The first TearDown
    // closes the base made by the framework's own SetUp.
    TearDown();
    SetUp();
    Remplir(principal_);
    // One record in ELEVE is enough to move operation 16 from its long list to the two guardian
    // tables.
    if (c.AvecEleve) {
      ASSERT_NE(Creer<std::uint8_t>("ELEVE", [](std::uint8_t&) {}), 0u);
    }
    std::map<std::string, std::uint32_t> avant;
    for (const std::string& t : G::TablesGEP()) avant[t] = Nombre(t);
    G::ViderTablesGEP(c.Operation);
    for (const std::string& t : G::TablesGEP()) {
      SCOPED_TRACE(t);
      // Listed tables and those that follow them must both end at 0. For operation 16 the
      // remaining counts are not compared here; the test on new students checks what stays.
      if (c.Videes.count(t) || c.Suivies.count(t)) {
        EXPECT_EQ(Nombre(t), 0u);
      } else if (c.Operation != 16) {
        EXPECT_EQ(Nombre(t), avant[t]);
      }
    }
    // Comparing with an empty list, and not testing for emptiness, makes a failure print each
    // table and reference concerned.
    EXPECT_EQ(ReferencesVers(c.Videes), std::vector<std::string>{});
    // An emptied table starts its numbers again: what a kept record named
    // must not become the next record read.
    if (c.Videes.count("GROUPEGEP")) {
      // The new group may take the number of one that was removed. A student link kept with that
      // number would now put the student in "NOUVEAU", so no link may remain.
      ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(principal_, "NOUVEAU"));
      EXPECT_EQ(WinRelationGroupeEleveGEP::Unite().Nombre(), 0u);
    }
  }
}

TEST_F(TablesGEP, TheCorrespondenceKeepsTheStudentsLinksOnlyWhileTheirGroupsStay) {
  // Remplir stages one group and one link from the student to it, and also links a subject of the
  // base to the staged one, so each count checked below starts above 0.
  Remplir(principal_);
  G::ViderTablesGEP(G::OperationCorrespondance);
  // The group went: its student link went with it; the subject of the base
  // lost its link to the GEP subject, and keeps its name and code.
  EXPECT_EQ(Nombre("RELATIONGROUPEELEVEGEP"), 0u);
  EXPECT_EQ(Nombre("RELATIONMATIEREMATIEREGEP"), 0u);
  // The base's own subject is no staging record: losing its link must not remove it.
  EXPECT_TRUE(WinMatiere::Unite().Nombre() > 0);
}

TEST_F(TablesGEP, NewStudentsWithStudentsThereKeepTheStagedStudentsWhileAGroupIsStaged) {
  Remplir(principal_);
  // The student in the base's own table is what makes the operation spare the staged students and
  // subjects. The guardians go in both situations.
  ASSERT_NE(Creer<std::uint8_t>("ELEVE", [](std::uint8_t&) {}), 0u);
  G::ViderTablesGEP(G::OperationNouveauxEleves);
  EXPECT_EQ(Nombre("ELEVEGEP"), 1u);
  EXPECT_EQ(Nombre("MATIEREGEP"), 1u);
  EXPECT_EQ(Nombre("RESPONSABLEGEP"), 0u);
  EXPECT_EQ(Nombre("RESPONSABLESELEVEGEP"), 0u);
  // Without a group staged, the staged students go too.
  TearDown();
  SetUp();
  Remplir(principal_);
  // The groups are deleted by hand before the emptying, so that the operation starts with none
  // while the staged student is still there.
  WinGroupeGEP::Unite().Parcourir(1, [] {
    WinGroupeGEP::Unite().SupprimerCourant(true);
    return false;
  });
  // Confirms the starting point: with a group left, the student could stay for the reason tested
  // above.
  ASSERT_EQ(Nombre("GROUPEGEP"), 0u);
  G::ViderTablesGEP(G::OperationEleves);
  EXPECT_EQ(Nombre("ELEVEGEP"), 0u);
}

// Destroying goes further than emptying: the table remains declared in the base but its store is
// gone, so its handle is null. A table of the base that is no staging table keeps its store.
TEST_F(TablesGEP, DestroyingLeavesTheTablesWithoutStores) {
  Remplir(principal_);
  G::DetruireTablesGEP(G::OperationNouvelleBase);
  for (const std::string& t : G::TablesGEP()) {
    SCOPED_TRACE(t);
    EXPECT_EQ(NetBase::Courante()->TableParNom(t)->Handle(), nullptr);
  }
  EXPECT_NE(NetBase::Courante()->TableParNom("MATIERE")->Handle(), nullptr);
}

// ---------------------------------------------------------------------------
// Two establishments

class DeuxEtablissements : public TablesGEP {
 protected:
  // The second establishment exists before any record is staged, and each one gets its own suffix.
  // Each table tested per establishment thus starts with exactly one record for either.
  void SetUp() override {
    TablesGEP::SetUp();
    second_ = SecondEtablissement();
    ASSERT_NE(second_, 0u);
    Remplir(principal_, "A");
    Remplir(second_, "B");
  }
  // The records of a table that belong to the establishment.
  static std::uint32_t De(std::string_view table, std::uint32_t etablissement) {
    // The table must exist, as the pointer is used without a test. Its description finds the
    // reference to the establishment, so one function serves the different record types.
    TUniteTable* u = UniteTable::Trouver(table);
    std::uint32_t n = 0;
    std::vector<std::uint8_t> a(u->Description().TailleArticle);
    for (std::uint32_t k : u->NumerosDansLOrdre(1)) {
      u->CopierArticle(k, a.data());
      // Counts matching references, not records: one with two references to the same establishment
      // would count twice. The tables asked about here give 1 per establishment after Remplir.
      for (const TReferenceTable& r : u->Description().References)
        if (r.PeutViser("ETABLISSEMENT") && OctetsFichier::Lire32(a.data() + r.Memoire) == etablissement)
          ++n;
    }
    return n;
  }
  std::uint32_t second_ = 0;
};

// With two establishments, the emptying is confined to the current one. The main establishment's
// single record in each table is checked beside the second's, so an emptying that is too wide
// fails as surely as one that is too narrow.
TEST_F(DeuxEtablissements, EachKindDeletesOnlyTheCurrentEstablishmentsRecords) {
  struct Cas {
    const char* Nom;
    std::uint8_t Operation;
    std::vector<const char*> Videes;  // the second establishment's records gone
    std::vector<const char*> Gardees;
  };
  const std::vector<Cas> cas = {
      {"correspondence", 2, {"SERVICEGEP", "GROUPEGEP", "MATIEREGEP", "DIVISIONGEP", "PROFESSEURGEP"}, {}},
      // (the services of a GEP teacher go with him: his table's cascade)
      {"teachers", 8, {"PROFESSEURGEP", "SERVICEGEP"}, {"GROUPEGEP", "MATIEREGEP", "DIVISIONGEP"}},
      {"new students", 16, {}, {"SERVICEGEP", "GROUPEGEP", "MATIEREGEP", "DIVISIONGEP", "PROFESSEURGEP"}},
      {"students' data", 32, {}, {"SERVICEGEP", "GROUPEGEP", "MATIEREGEP", "DIVISIONGEP", "PROFESSEURGEP"}},
      {"new base", 1, {}, {"SERVICEGEP", "GROUPEGEP", "MATIEREGEP", "DIVISIONGEP", "PROFESSEURGEP"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    // Taken after the fresh SetUp and before the emptying, as the numbers the later checks start
    // from.
    const std::uint32_t mefs = Nombre("MEFGEP"), constantes = Nombre("CONSTANTEGEP");
    // Chooses whose records go: ViderTablesGEP is given the operation alone and works on the
    // current establishment.
    ASSERT_TRUE(E::AllerALEtablissement(second_));
    G::ViderTablesGEP(c.Operation);
    for (const char* t : c.Videes) {
      SCOPED_TRACE(t);
      EXPECT_EQ(De(t, second_), 0u);
      EXPECT_EQ(De(t, principal_), 1u);
    }
    for (const char* t : c.Gardees) {
      SCOPED_TRACE(t);
      EXPECT_EQ(De(t, second_), 1u);
      EXPECT_EQ(De(t, principal_), 1u);
    }
    // The formations of the second establishment's divisions went with them;
    // the constants only go with the main establishment's correspondence.
    EXPECT_EQ(Nombre("MEFGEP"), c.Operation == 2 ? mefs - 1 : mefs);
    EXPECT_EQ(Nombre("CONSTANTEGEP"), constantes);
    // Guardians are not kept apart by establishment: both tables end empty although just one
    // establishment is current.
    if (c.Operation == 16 || c.Operation == 32) {
      EXPECT_EQ(Nombre("RESPONSABLEGEP"), 0u);
      EXPECT_EQ(Nombre("RESPONSABLESELEVEGEP"), 0u);
    }
  }
}

TEST_F(DeuxEtablissements, TheMainEstablishmentsCorrespondenceDeletesTheConstants) {
  // The same operation as in the first case above, with the main establishment current: now the
  // constants go, and the service left is the second establishment's.
  ASSERT_TRUE(E::AllerALEtablissement(principal_));
  G::ViderTablesGEP(G::OperationCorrespondance);
  EXPECT_EQ(Nombre("CONSTANTEGEP"), 0u);
  EXPECT_EQ(De("SERVICEGEP", second_), 1u);
  EXPECT_EQ(De("SERVICEGEP", principal_), 0u);
}

// ---------------------------------------------------------------------------
// A reading that fails

TEST_F(TablesGEP, AFailedReadingGivesEveryTableBackAsItWas) {
  // Both situations are tried because the emptying differs: with one establishment whole tables
  // are emptied, with two just the current one's records are deleted.
  for (bool deux : {false, true}) {
    SCOPED_TRACE(deux ? "two establishments" : "one establishment");
    TearDown();
    SetUp();
    Remplir(principal_, "A");
    if (deux) {
      Remplir(SecondEtablissement(), "B");
    }
    const auto avant = Instantane();
    {
      // Must be made before the emptying, since what it can give back is the state it finds at
      // that moment.
      G::TEtatAvantLectureGEP etat;
      G::ViderTablesGEP(G::OperationCorrespondance);
      // What the reading read before it failed.
      WinGroupeGEP::CreerGroupeGEP(principal_, "LU");
      // Gives back the tables while the object is alive; both the deletions and the group "LU"
      // added since must be undone.
      etat.Rendre();
    }
    // The comparison is made inside EXPECT_TRUE, since EXPECT_EQ would print the records' bytes on
    // failure.
    EXPECT_TRUE(Instantane() == avant);
    // The next record of an emptied table takes a number of its own.
    const std::uint32_t dernier = WinGroupeGEP::Unite().DernierIdent();
    // The last identifier is read before the creation, and the new group's must be greater. Going
    // back to the old state must not lead to an identifier being given twice.
    ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(principal_, "APRES"));
    EXPECT_GT(WinGroupeGEP::Unite().Ident(WinGroupeGEP::Unite().NumeroCourant()), dernier);
  }
}

TEST_F(TablesGEP, AReadingThatEndsWellKeepsWhatItRead) {
  Remplir(principal_);
  {
    // Rendre is not called here, so leaving the block must keep what was read: the new group
    // alone, and no subject.
    G::TEtatAvantLectureGEP etat;
    G::ViderTablesGEP(G::OperationNouvelleBase);
    ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(principal_, "LU"));
  }
  EXPECT_EQ(Nombre("GROUPEGEP"), 1u);
  EXPECT_EQ(Nombre("MATIEREGEP"), 0u);
  // The snapshot taken for a possible return must be released with the object, not stay on the
  // base.
  EXPECT_FALSE(NetBase::Courante()->AInstantane());
}

// ---------------------------------------------------------------------------
// Work stores

TEST_F(TablesGEP, TheWorkStoresLiveBetweenTheirCreationAndTheirDestruction) {
  // Nothing exists before the creation, so a null here also shows that no earlier test left its
  // stores behind.
  for (std::size_t s = 0; s < G::NombreStocksGEP; ++s)
    EXPECT_EQ(G::StockGEP(static_cast<G::TStockGEP>(s)), nullptr);
  G::CreerStocksTravailGEP();
  for (std::size_t s = 0; s < G::NombreStocksGEP; ++s)
    EXPECT_NE(G::StockGEP(static_cast<G::TStockGEP>(s)), nullptr);
  // One unique key: a second record of the same key is refused.
  void* h = G::StockGEP(G::TStockGEP::HeuresAHEProfesseur);
  auto& heures = *static_cast<G::THeuresAHEProfesseurGEP*>(h);
  // The records {3, 5, 60} and {3, 6, 90} are both taken and {3, 5, 120} is refused. The key is
  // thus made of the first two fields, and the third cannot tell two records apart.
  heures = {3, 5, 60};
  EXPECT_TRUE(Xi::Inserer(h));
  heures = {3, 6, 90};
  EXPECT_TRUE(Xi::Inserer(h));
  heures = {3, 5, 120};
  EXPECT_FALSE(Xi::Inserer(h));
  void* codes = G::StockGEP(G::TStockGEP::ModalitesAffectation);
  auto& modalite = *static_cast<G::TModaliteAffectationGEP*>(codes);
  modalite.Libelle = "TITULAIRE";
  modalite.Code = "TIT";
  EXPECT_TRUE(Xi::Inserer(codes));
  // Only the label changes, and the buffer still holds the code "TIT". The refusal shows that the
  // key is the code and not the label.
  modalite.Libelle = "AUTRE";
  EXPECT_FALSE(Xi::Inserer(codes));
  // Called twice on purpose: destroying stores already destroyed must do nothing, and each pointer
  // must be null again.
  G::DetruireStocksTravailGEP();
  G::DetruireStocksTravailGEP();
  for (std::size_t s = 0; s < G::NombreStocksGEP; ++s)
    EXPECT_EQ(G::StockGEP(static_cast<G::TStockGEP>(s)), nullptr);
}

// The store is sorted with the marked entries first, so their number is also the rank, counted
// from 0, of the first entry without the mark.
TEST(EntreesMarquees, TheRankOfTheFirstEntryWithoutItsFlag) {
  struct Entree {
    std::uint8_t Marque;
    std::uint32_t Numero;
  };
  // None, one, half and all of the 2500 entries: the two ends are where a search for the boundary
  // finds no entry on one of its sides.
  for (std::uint32_t marquees : {0u, 1u, 1250u, 2500u}) {
    SCOPED_TRACE(marquees);
    void* h = nullptr;
    Xi::Creer(h, 0, sizeof(Entree), 1);
    // The segments are declared by the address of each field within the store's own buffer, so
    // this pointer must be the handle itself and not a separate record.
    const auto* e = static_cast<const Entree*>(h);
    Xi::DefinirIndex(h, 1, 2, false);
    // The reversed comparison puts the marked entries first. With the ordinary order the unmarked
    // ones would lead and the rank would count them instead. The number, as second segment, orders
    // the entries within each half.
    Xi::DefinirSegment(h, 1, 1, &e->Marque, 1, Comparai::ComparaisonBooleensInverses);
    Xi::DefinirSegment(h, 1, 2, &e->Numero, 4, Comparai::ComparaisonCardinaux);
    // 7919 shares no factor with 2500, so the remainders run through 0 to 2499 once each. Exactly
    // as many entries as wanted are marked, spread over the insertions: k = 1 gives 419, marked
    // for 1250 but not for 1.
    for (std::uint32_t k = 0; k < 2500; ++k) {
      *static_cast<Entree*>(h) = {static_cast<std::uint8_t>((k * 7919) % 2500 < marquees), k};
      ASSERT_TRUE(Xi::Inserer(h));
    }
    // Stands on an entry chosen before the count, so that the check after it proves the search
    // puts the current record back.
    ASSERT_TRUE(Xi::AllerA(h, 17));
    EXPECT_EQ(G::NombreEntreesMarquees(h), marquees);
    EXPECT_EQ(Xi::NumeroCourant(h), 17u);
    Xi::Detruire(h);
  }
}

// ---------------------------------------------------------------------------
// Per-base fields and the source's name

TEST_F(TablesGEP, TheSourceIsNamedAfterTheMainEstablishmentsOrigin) {
  int menus = 0;
  // The hook captures a local variable by reference, so Services must be cleared before the test
  // ends; a later call would write to a variable that no longer exists.
  G::Services.ActualiserMenus = [&menus] { ++menus; };
  const struct {
    std::uint8_t Origine;
    const char* Nom;
  } cas[] = {{E::OrigineSTS, "SCONET"}, {E::OrigineGEP, "GEP"}, {E::OrigineNouvelleBase, "GEP"},
             {E::OrigineAutre, "GEP"}};
  for (const auto& c : cas) {
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    // Changes the current establishment, which is why the main one is made current first. The name
    // is then read from the main establishment's origin.
    ASSERT_TRUE(E::ModifierOrigineConstructionEtablissementCourant(c.Origine));
    G::DefinirNomSourceGEP();
    EXPECT_EQ(G::NomSourceGEP(), c.Nom);
  }
  // One refresh per call, four in all, although the name stays "GEP" over the last three cases.
  EXPECT_EQ(menus, 4);
  G::RemettreNomSourceGEP();
  EXPECT_EQ(G::NomSourceGEP(), "GEP");
  G::Services = {};
}

TEST_F(TablesGEP, TheSourceIsChosenAgainAfterTheEstablishmentsAreRead) {
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  ASSERT_TRUE(E::ModifierOrigineConstructionEtablissementCourant(E::OrigineSTS));
  // Puts the name back to "GEP" while the origin says otherwise, so the "SCONET" found afterwards
  // can come only from the reading of the base.
  G::RemettreNomSourceGEP();
  DossierTemporaire dossier;
  ASSERT_TRUE(generateur::RelireBase(dossier.fichier("sts.zem")));
  EXPECT_EQ(G::NomSourceGEP(), "SCONET");
  // The base has been read again, so the number of the main establishment is taken anew.
  principal_ = E::NumeroEtablissementPrincipal();
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  ASSERT_TRUE(E::ModifierOrigineConstructionEtablissementCourant(E::OrigineGEP));
  ASSERT_TRUE(generateur::RelireBase(dossier.fichier("gep.zem")));
  EXPECT_EQ(G::NomSourceGEP(), "GEP");
}

TEST_F(TablesGEP, ANewValueOfBaseIssueDeGEPIsTold) {
  int changements = 0;
  bool calcul = false;
  G::Services.ApresChangementBaseIssueDeGEP = [&] { ++changements; };
  G::Services.CalculMultipleEnCours = [&] { return calcul; };
  // Set directly in the field, without passing through the function, so the test starts from a
  // known value and no change is counted.
  WinPreference::InfosBaseCourante().BaseIssueDeGEP = 0;
  G::DefinirBaseIssueDeGEP(true);
  // The second call brings the value already there: the field stays at 1 and the hook is not
  // called again, so the count remains 1.
  G::DefinirBaseIssueDeGEP(true);
  EXPECT_EQ(WinPreference::InfosBaseCourante().BaseIssueDeGEP, 1);
  EXPECT_EQ(changements, 1);
  // While a multiple computation runs, the new value is refused and no change is told. The same
  // call passes once the computation is over, which brings the count to 2.
  calcul = true;
  G::DefinirBaseIssueDeGEP(false);
  EXPECT_EQ(WinPreference::InfosBaseCourante().BaseIssueDeGEP, 1);
  calcul = false;
  G::DefinirBaseIssueDeGEP(false);
  EXPECT_EQ(WinPreference::InfosBaseCourante().BaseIssueDeGEP, 0);
  EXPECT_EQ(changements, 2);
  G::Services = {};
}

// ---------------------------------------------------------------------------
// The GEP block of the old file format

TypeVersion Version(std::uint32_t v, std::uint32_t s, std::uint32_t r) {
  TypeVersion version{};
  version.Version = v;
  version.SousVersion = s;
  version.Release = r;
  return version;
}

// Reading an old block depends on its version twice: for the width of a count and for the slots
// present. Each case writes a block by hand and checks each slot and the place where the reading
// stops.
TEST(AncienFormatGEP, EachVersionStoresItsCounts) {
  struct Cas {
    TypeVersion Version;
    std::uint32_t Largeur;
    // The slots in the order they stand in the file. Slots not listed take no bytes there.
    std::vector<std::size_t> Places;
  };
  const std::vector<std::size_t> onze = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11};
  // The list is taken by value, so each call extends a copy and the base list of eleven slots
  // stays the same for the next case.
  auto plus = [](std::vector<std::size_t> v, std::initializer_list<std::size_t> p) {
    v.insert(v.end(), p);
    return v;
  };
  // Nothing is stored up to 5.0.8. Then come eleven counts of 16 bits, slots 13 to 15 added by
  // 5.0.15 and slot 16 by 5.1.0. Counts have 32 bits by 7.0.3, slot 12 comes in by 8.1.0 and slots
  // 4 and 17 by 9.0.0.
  const std::vector<Cas> cas = {
      {Version(4, 2, 20), 0, {}},
      {Version(5, 0, 8), 0, {}},
      {Version(5, 0, 12), 2, onze},
      {Version(5, 0, 15), 2, plus(onze, {13, 14, 15})},
      {Version(5, 1, 0), 2, plus(onze, {13, 14, 15, 16})},
      {Version(7, 0, 3), 4, plus(onze, {13, 14, 15, 16})},
      {Version(8, 0, 5), 4, plus(onze, {13, 14, 15, 16})},
      {Version(8, 1, 0), 4, plus(onze, {12, 13, 14, 15, 16})},
      {Version(9, 0, 0), 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
  };
  DossierTemporaire dossier;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Version.Version * 100 + c.Version.SousVersion * 10 + c.Version.Release);
    // Each stored count is its slot + 1000, then a mark the reading must not take.
    std::string octets;
    for (std::size_t p : c.Places) {
      const std::uint32_t n = static_cast<std::uint32_t>(p + 1000);
      // Low byte first: slot 5 is stored as 1005, or 0x03ED, hence the bytes ED 03, followed by
      // two zero bytes when the width is 4.
      for (std::uint32_t b = 0; b < c.Largeur; ++b) octets += static_cast<char>((n >> (8 * b)) & 0xFF);
    }
    octets += "FIN!";
    const std::string chemin = dossier.fichier("compteurs");
    EcrireOctets(chemin, octets);
    TFluxFichier flux;
    ASSERT_TRUE(flux.Ouvrir(chemin, TModeFlux::Lecture));
    G::TCompteursAnciens compteurs;
    // Starts from a value that is neither 0 nor a stored count, so a slot the version lacks must
    // be set to 0 by the reading and not just left alone.
    compteurs.fill(7);
    ASSERT_TRUE(G::LireCompteursAncienFormat(flux, c.Version, compteurs));
    for (std::size_t s = 0; s < G::NombreTablesAnciennes; ++s) {
      const bool stocke = std::find(c.Places.begin(), c.Places.end(), s) != c.Places.end();
      EXPECT_EQ(compteurs[s], stocke ? s + 1000 : 0u) << "slot " << s;
    }
    char fin[4];
    // The next four bytes must be the mark. A count too many would have eaten into it, and one too
    // few would leave its bytes in front.
    ASSERT_TRUE(flux.Lire(fin, 4));
    EXPECT_EQ(std::string(fin, 4), "FIN!");
  }
}

// The header is checked by what it leaves in the base: the format, the GEP mark, the last service
// number, and the origin and file date of the main establishment.
TEST_F(TablesGEP, TheOldHeaderGivesTheMainBaseItsGEPFields) {
  struct Cas {
    TypeVersion Version;
    bool EnTete;
    double Date;
    std::uint8_t Format, Issue, Origine;
    double DateLue;
    std::uint32_t Service;
  };
  // Version 5.0.8 has no header, so format 7 is expected by default. In 5.0.9 the date is in the
  // bytes but is not taken. In 9.0.0 a positive date sets the origin to GEP and is kept, while -3
  // leaves both as they were.
  const std::vector<Cas> cas = {
      {Version(5, 0, 8), false, 0, 7, 0, E::OrigineNouvelleBase, 0, 0},
      {Version(5, 0, 9), true, 40000.5, 4, 1, E::OrigineNouvelleBase, 0, 321},
      {Version(9, 0, 0), true, 40000.5, 5, 1, E::OrigineGEP, 40000.5, 321},
      {Version(9, 0, 0), true, -3, 5, 1, E::OrigineNouvelleBase, 0, 321},
  };
  DossierTemporaire dossier;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Version.Version * 100 + c.Version.Release);
    TearDown();
    SetUp();
    std::vector<std::uint8_t> octets;
    if (c.EnTete) {
      // The header takes 64 bytes: the service number in bytes 0 and 1, the GEP mark in 2 and 3,
      // the format in byte 4 and the date in the last eight. The rest stays at 0.
      octets.assign(64, 0);
      OctetsFichier::Ecrire16(octets.data(), 321);
      OctetsFichier::Ecrire16(octets.data() + 2, 1);
      octets[4] = c.Format;
      std::uint64_t bits = 0;
      // Copies the bits of the double into an integer, which is then written as two halves of 32
      // bits, the low one first.
      std::memcpy(&bits, &c.Date, sizeof bits);
      OctetsFichier::Ecrire32(octets.data() + 56, static_cast<std::uint32_t>(bits));
      OctetsFichier::Ecrire32(octets.data() + 60, static_cast<std::uint32_t>(bits >> 32));
    }
    // 72 bytes are 18 counts of 4 bytes, enough for the widest version. With each count at 0, no
    // table record is expected after them.
    octets.resize(octets.size() + 72, 0);  // counts, all 0
    const std::string chemin = dossier.fichier("entete");
    EcrireOctets(chemin, std::string(octets.begin(), octets.end()));
    TFluxFichier flux;
    ASSERT_TRUE(flux.Ouvrir(chemin, TModeFlux::Lecture));
    // Cleared so that the format 7 of the first case can come only from the reading.
    WinPreference::InfosBaseCourante().FormatGEP = 0;
    G::LireEnTeteGEPAncienFormat(flux, c.Version);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    EXPECT_EQ(infos.FormatGEP, c.Format);
    EXPECT_EQ(infos.BaseIssueDeGEP, c.Issue);
    EXPECT_EQ(infos.DernierNumeroServiceGEP, c.Service);
    EXPECT_EQ(E::OrigineConstructionEtablissementPrincipal(), c.Origine);
    // The buffer shows the current establishment, so the main one is made current before its date
    // is read.
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    EXPECT_EQ(E::Unite().Tampon()->DateFichiersGEP, c.DateLue);
  }
}

TEST_F(TablesGEP, TheOldTablesAreReadAfterTheirCounts) {
  // A file of 5.0 release 12: eleven 16-bit counts (slots 0-3, 5-11), the
  // modalities' slot (6) saying two, then their records of the old layout.
  const TypeVersion version = Version(5, 0, 12);
  const TypeVersion avant = Version::VersionBase;
  // The version of the base is a global that is set here beside the one passed as argument; the
  // former value is kept and put back at the end.
  Version::VersionBase = version;
  std::string octets;
  // Each count is two bytes, low byte first: slot 6 gives 02 00 and the ten others 00 00, 22 bytes
  // in all.
  for (std::size_t p : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
    octets += static_cast<char>(p == 6 ? 2 : 0);
    octets += '\0';
  }
  // A record is a length byte, two letters and one more byte. The size 4 is given because the text
  // may contain a zero byte, where the string would otherwise stop. "\x02" stands apart from "CG"
  // because C is a hexadecimal digit and would be taken into the escape.
  const std::string modalites = std::string("\x02" "CG" "\x00", 4) + std::string("\x02" "LV" "\x01", 4);
  DossierTemporaire dossier;
  for (bool entier : {true, false}) {
    SCOPED_TRACE(entier ? "whole" : "cut in a record");
    TearDown();
    SetUp();
    const std::string chemin = dossier.fichier("tables");
    // Six bytes hold the first record and half of the second, so the file ends inside a record
    // that the count of two promised.
    EcrireOctets(chemin, octets + (entier ? modalites + "FIN!" : modalites.substr(0, 6)));
    TFluxFichier flux;
    ASSERT_TRUE(flux.Ouvrir(chemin, TModeFlux::Lecture));
    if (!entier) {
      // A file cut short must raise the reading error and not return with the modalities read so
      // far. The case ends there, since nothing after it applies.
      EXPECT_THROW(G::LireTablesGEPAncienFormat(flux, version), EReadZemError);
      continue;
    }
    G::LireTablesGEPAncienFormat(flux, version);
    EXPECT_EQ(Nombre("MODALITEGEP"), 2u);
    // Finding the second record by its code shows that the reading moved forward by the right size
    // after the first.
    EXPECT_TRUE(WinModaliteGEP::AllerALaModaliteGEPDeCode("LV"));
    char fin[4];
    ASSERT_TRUE(flux.Lire(fin, 4));
    EXPECT_EQ(std::string(fin, 4), "FIN!");
  }
  Version::VersionBase = avant;
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests::gepstruc
